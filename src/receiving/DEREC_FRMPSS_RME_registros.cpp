// The writers of the internal transfer screen: the transfer's header, items and position, their
// effects on the service orders and the fiscal stock rows, the abort, what a release writes in the
// stock and quality control, the reversal's log row, and the guarded step the writers of one step
// run in.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "liberacao_rme.h"
#include "passos_rmr.h"

#include "services/grades_itens.h"
#include "services/interno.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

std::vector<ItemRme> DEREC_FRMPSS_RME::itensDaGrade() const
{
    std::vector<ItemRme> itens;
    for (const LinhaMaterialRme& i : itensMostrados)
        itens.push_back({i.CODIGO, i.PN_CLIENTE, i.QTDE, i.CTRL, i.NR_CTRL, i.SERIE, i.CTRLI, i.CODPROD});
    return itens;
}

TransferenciaRme DEREC_FRMPSS_RME::estadoTransferencia() const
{
    TransferenciaRme t;
    t.PRC = LBLPRC->text();
    t.PSE = LBLPSE->text();
    t.RME = LBLRME->text();
    t.SPS = LBLSPS->text();
    t.SPS_NEW = LBLSPS_NEW->text();
    t.IDtRME = LBLIDtRME->text();
    t.IDtPSS = LBLIDtPSS->text();
    t.IDtENVIO = LBLIDtENVIO->text();
    t.IDtENTREGA = LBLIDtENTREGA->text();
    t.QTDE = LBLQTDEITEMS->text();
    t.dPSS = LBLdPSS->text();
    t.cDepto = LBLcDepto->text();
    t.cSetor = LBLcSetor->text();
    t.SIT_RPP = LBLSIT_RPP->text();
    t.SIT_LDP = LBLSIT_LDP->text();
    t.SIT_LNCP = LBLSIT_LNCP->text();
    t.sRNCP = LBLsRNCP->text();
    t.OBS_ENVIO = TXTOBS_ENVIO->text();
    t.OBS_RPP = TXTOBS_RPP->text();
    t.OBS_EPP = TXTOBS_EPP->text();
    t.OBS_LDP = TXTOBS_LDP->text();
    t.OBS_LNCP = TXTOBS_LNCP->text();
    t.OBS_RNCP = TXTOBS_RNCP->text();
    t.itens = itensDaGrade();
    t.ORIGEM = origemMaterial;
    return t;
}

EfeitosRme DEREC_FRMPSS_RME::estadoEfeitos() const
{
    // the transfer in hand and, within a step, whether it stops where the step wrote it
    return {LBLPRC->text(),
            LBLPSE->text(),
            LBLIDtRME->text(),
            LBLSPS_NEW->text(),
            itensDaGrade(),
            plataforma::regras::inteiro(LBLRME->text()).value_or(0),
            spsGravado && RME_PARADA(spsGravado)};
}

bool DEREC_FRMPSS_RME::PASSO_GUARDADO(const std::function<void()>& escritores)
{
    return PASSO_RME(estadoTransferencia(), escritores);
}

// ---------------------------------------------------------------------------------------------
// The transfer's records

void DEREC_FRMPSS_RME::GRAVAR_DEREC_RME()
{
    trap("D-0141-00070", "GRAVAR_DEREC_RME", [this] {
        const TransferenciaRme t = estadoTransferencia();
        RME_INSERIDA = RME_NOVA(t.RME);
        const long long rme = receiving::GRAVAR_DEREC_RME(t);
        if (RME_INSERIDA) LBLRME->setText(QString::number(rme));
    });
}

void DEREC_FRMPSS_RME::GRAVAR_DEREC_RME_RELDADOS()
{
    trap("D-0141-00071", "GRAVAR_DEREC_RME_RELDADOS", [this] {
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (!rme) return;
        const long long escritos = receiving::GRAVAR_DEREC_RME_RELDADOS(estadoTransferencia(), *rme, RME_INSERIDA);
        if (RME_INSERIDA) CONTADOR_ITENS = escritos;
    });
}

void DEREC_FRMPSS_RME::GRAVAR_DEREC_RME_POSICAO()
{
    trap("D-0141-00072", "GRAVAR_DEREC_RME_POSICAO", [this] {
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (!rme) return;
        receiving::GRAVAR_DEREC_RME_POSICAO(estadoTransferencia(), *rme, RME_INSERIDA);
    });
}

// ---------------------------------------------------------------------------------------------
// The effects on the orders and the stock rows

namespace {
// The working fields the effects read and leave on the screen.
struct Trabalho {
    Rotulo* os;
    Rotulo* idprod;
    TrabalhoRme valores;
    Trabalho(Rotulo* o, Rotulo* i) : os(o), idprod(i), valores{o->text(), i->text()} {}
    ~Trabalho()
    {
        os->setText(valores.OS);
        idprod->setText(valores.IDPROD);
    }
};
}  // namespace

void DEREC_FRMPSS_RME::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("D-0141-00073", "GRAVAR_OS_ARQUIVO_POSICAO", [this] {
        Trabalho t(LBLOS, LBLIDPROD);
        receiving::GRAVAR_OS_ARQUIVO_POSICAO(estadoEfeitos(), t.valores);
    });
}

void DEREC_FRMPSS_RME::GRAVAR_OS_DISPONIVEL()
{
    trap("D-0141-00074", "GRAVAR_OS_DISPONIVEL", [this] {
        // the position given for the step: the receipt of a refusal (212) or the packaging receipt (213)
        const QString pse = LBLPSE->text();
        const QString posicao = plataforma::Processo::lido(pse) == PSE_CTRLP_RECEBER_RECUSADO
                                    ? CMBPOSICAO_PSS_LNCP->text()
                                : plataforma::Processo::lido(pse) == PSE_EMBALAGEM_RECEBER ? CMBPOSICAO_RPP->text()
                                                                                           : QString();
        Trabalho t(LBLOS, LBLIDPROD);
        receiving::GRAVAR_OS_DISPONIVEL(estadoEfeitos(), posicao, t.valores);
    });
}

void DEREC_FRMPSS_RME::GRAVAR_FISCAL_LFRELESTQVDA()
{
    trap("D-0141-00075", "GRAVAR_FISCAL_LFRELESTQVDA", [this] {
        Trabalho t(LBLOS, LBLIDPROD);
        receiving::GRAVAR_FISCAL_LFRELESTQVDA(estadoEfeitos(), t.valores);
    });
}

void DEREC_FRMPSS_RME::ATUALIZAR_FISCAL_LFRELESTQVDA_OS()
{
    trap("D-0141-00075", "GRAVAR_FISCAL_LFRELESTQVDA", [this] {
        Trabalho t(LBLOS, LBLIDPROD);
        receiving::ATUALIZAR_FISCAL_LFRELESTQVDA_OS(estadoEfeitos(), t.valores);
    });
}

// ---------------------------------------------------------------------------------------------
// The stock's receipt, quality control's send and the reversal's log

void DEREC_FRMPSS_RME::GRAVAR_ESTOQUE_CENTRAL()
{
    trap("C127058", "GRAVAR_ESTOQUE_CENTRAL", [this] {
        // the movement's key is kept apart: the party class of the search stays as it is
        IDESTQ = GRAVAR_ESTOQUE_CENTRAL_RME(LBLRME->text(), LBLSPS_NEW->text(), LBLIDtRS->text(), LBLCRS->text());
    });
}

void DEREC_FRMPSS_RME::GRAVAR_ESTOQUE_CENTRAL_SAIDA()
{
    trap("E-0135-00063", "GRAVAR_ESTOQUE_CENTRAL_SAIDA",
         [this] { GRAVAR_ESTOQUE_CENTRAL_SAIDA_RME(IDESTQ, LBLRME->text()); });
}

void DEREC_FRMPSS_RME::GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE()
{
    trap("Q696016", "GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE", [this] {
        QString idprod = LBLIDPROD->text();
        receiving::GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE(LBLPSE->text(), LBLSPS_NEW->text(), itensDaGrade(), idprod);
        LBLIDPROD->setText(idprod);
    });
}

void DEREC_FRMPSS_RME::GRAVAR_REG_ESTORNO()
{
    trap("D586061", "GRAVAR_REG_ESTORNO", [this] {
        // the reason chosen, among the process's reasons
        const QString motivo = BUSCAR_MOTIVO_ESTORNO(LBLPSE->text(), CMBJUSTIFICATIVA->text());
        receiving::GRAVAR_REG_ESTORNO(LBLPSE->text(), LBLRME->text(), motivo, TXTJUSTIFICATIVA->text());
    });
}

// ---------------------------------------------------------------------------------------------
// The abort

void DEREC_FRMPSS_RME::ATUALIZAR_NAOCONFORME()
{
    trap("D-0141-00076", "ATUALIZAR_NAOCONFORME", [this] {
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (rme) LBLIDtRME->setText(receiving::ATUALIZAR_NAOCONFORME(*rme, LBLIDtRME->text()));
    });
}

void DEREC_FRMPSS_RME::ABORTAR_RME()
{
    trap("D-0141-00077", "ABORTAR_RME", [this] {
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (rme) LBLIDtRME->setText(receiving::ABORTAR_RME(*rme, LBLIDtRME->text()));
    });
}

}  // namespace receiving
