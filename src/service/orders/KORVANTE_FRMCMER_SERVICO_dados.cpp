// The service-order maintenance: the loaders of the order and of its external-repair record, the
// number check, the next-status rule and the reversal with its log row and writers.

#include "KORVANTE_FRMCMER_SERVICO.h"

#include "service/codigos.h"

#include "manutencao_os.h"

#include "receiving/passos_rmr.h"
#include "receiving/TelaProtocolo.h"

#include "services/interno.h"
#include "services/portao_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Colours are packed with red in the lowest byte, then green, then blue: 255 is red alone, and
// 12648384 below is 192 + 255 * 256 + 192 * 65536.
constexpr long long COR_VERMELHO = 255;
constexpr long long COR_VERDE_CLARO = 12648384;  // 192, 255, 192
constexpr long long COR_FUNDO = 0x8000000F;      // the labels' own colour

}  // namespace

// ---------------------------------------------------------------------------------------------
// The order

void KORVANTE_FRMCMER_SERVICO::MOSTRAR_OS_ARQUIVO_POSICAO()
{
    trap("K-0395-00029", "MOSTRAR_OS_ARQUIVO_POSICAO", [this] {
        // Without a number in LBLOS the load stops before anything is cleared, so the texts on the
        // screen stay as they are.
        if (LBLOS->text().isEmpty()) return;
        // nothing of an order shown before stays
        for (Rotulo* r : camposOs_) r->clear();
        // Further down just DIVERGENTE and OK set a colour. Without this reset an item in another
        // situation would keep the colour of the order shown before.
        LBLSITITEM->setBackColor(COR_FUNDO);
        LBLMOSTRARPNCORRETO->hide();
        LBLPNCORRETO->hide();

        // The number can still be read after the clearing above because LBLOS is not among
        // camposOs_.
        const auto os = manutencao::CARREGAR_OS_POSICAO(numeroOs());
        if (!os) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        using O = manutencao::OsPosicao;
        // Each row pairs a label with the member of OsPosicao it shows, so one loop writes them
        // all. A member listed here must be a QString; values that need a rule, such as CMZ and
        // the entry date, are handled after the loop.
        const std::pair<Rotulo*, QString O::*> campos[] = {
            {LBLOS, &O::NR_OS},
            {LBLRMR, &O::RMR},
            {LBLNFENTRADA, &O::NR_DF},
            {LBLCODIGO, &O::CODIGO},
            {LBLPARTN, &O::PARTN},
            {LBLNOMEPRODUTO, &O::NOME_PRODUTO},
            {LBLSETOR, &O::NOME_SETOR},
            {LBLCTRLINTERNO, &O::CTRL_INTERNO},
            {LBLSERIE, &O::SERIE_PECA},
            {LBLCCSP, &O::CCSP},
            {LBLNOMECCSP, &O::NOME_CCSP},
            {LBLCS, &O::CS},
            {LBLCONTASERVICO, &O::NOME_SERVICO},
            {LBLDM, &O::DM},
            {LBLSITITEM, &O::SIT_ITEM},
            {LBLCLIENTE, &O::RAZAO_SOCIAL},
            {LBLFUNCIONARIO_RCBTO, &O::USUARIO},
            {LBLSPROD, &O::S_PROD},
            {LBLSTATUS_PRODUTO, &O::SITPROD},
            {LBLSITOS, &O::SIT_OS},
            {LBLSTATUSOS, &O::SITOS},
            {LBLSPS, &O::SPS},
            {LBLSTATUSMERIDANO, &O::STATUS},
            {LBLNRFENTRADA, &O::NRFE},
            {LBLTIPO_CTRLEPF, &O::TIPO_CTRLEPF},
            {LBLPARTNUMBER, &O::PN_CLIENTE},
            {LBLSERIAL_CLIENTE, &O::SERIAL_CLIENTE},
            {LBLPNCORRETO, &O::PN_DIVERGE},
            {LBLDTNFENTRADA, &O::DT_DF},
            {LBLDATAENTRADA, &O::DT_EM},
            {LBLHORAENTRADA, &O::HR_EM},
            {LBLNR_CTRLEPF, &O::NR_CTRLEPF},
            {LBLIDtCTRLEPF, &O::IDtCTRLEPF},
        };
        for (const auto& [r, m] : campos) r->setText((*os).*m);
        // CMZ may be absent. LBLCOBRA is then not written and stays blank, which is different from
        // NÃO.
        if (os->CMZ)
            LBLCOBRA->setText(*os->CMZ == CMZ_COBRA_FICHA_CLIENTE.valor() ? QStringLiteral("SIM")
                                                                          : QStringLiteral("NÃO"));

        // the item's situation
        const bool divergente = eh(LBLSITITEM, "DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);
        // The warning and the correct part number appear and disappear together, both decided by
        // the same test as the red background.
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // days since the entry (an order without its date entered today)
        const QDate entrada = os->ENTRADA.value_or(plataforma::regras::hoje());
        // An order that entered on the 1st and is opened on the 11th counts 10 days; one without
        // an entry date counts 0.
        G_DIAS_DECORRIDOS = entrada.daysTo(plataforma::regras::hoje());
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        // This has to come after the table above: both write the external-repair number and type,
        // and the values of the repair record must win when there is one.
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void KORVANTE_FRMCMER_SERVICO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("K023024", "MOSTRAR_DADOS_CTRLEPF", [this] {
        // The record is read first and the fields are cleared afterwards, whether or not one was
        // found, so nothing of another order's repair stays on the page.
        const auto rep = manutencao::CARREGAR_CTRLEPF(numeroOs());
        // without a live record the number and type stay as the order's load left them
        for (Rotulo* r : camposCtrlepf_) r->clear();
        // LBLsREP is also an input of the next-status rule, so a code left from an earlier order
        // would influence the reversal of this one.
        LBLsREP->clear();
        if (!rep) return;

        LBLNR_CTRLEPF->setText(rep->NR_CTRLEPF);
        if (rep->temTipo) {
            LBLIDtCTRLEPF->setText(rep->IDtCTRLEPF);
            LBLTIPO_CTRLEPF->setText(rep->TIPO_CTRLEPF);
        }
        LBLsREP->setText(rep->sREP);
        using C = manutencao::CtrlepfOs;
        // These captions are addressed by control name, not by pointer. The compiler does not
        // check the names, so renaming a control means changing its row here too.
        const std::pair<const char*, QString C::*> legendas[] = {
            {"LBLFCDTHR_CTRLEPF", &C::ETAPA_CTRLEPF},
            {"LBLCONTA_SERFOR", &C::CONTA_SERFOR},
            {"LBLSTATUS_TERZ", &C::STATUS},
            {"LBLNR_ENVIO", &C::NR_ENVIO},
            {"LBLFCDTHR_CTRLEPF_ENVIO", &C::ETAPA_ENVIO},
            {"LBLFORNECEDOR", &C::FORNECEDOR},
            {"LBLNR_RMT", &C::NR_RMT},
            {"LBLFCDTHR_CTRLEPF_REMESSA", &C::ETAPA_RMT},
            {"LBLRMX_RMT", &C::RMX},
            {"LBLNR_FISCAL_RMT", &C::NR_FISCAL},
            {"LBLFCDTHR_RMXEMISSAO_REMESSA", &C::ETAPA_RMX},
            {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", &C::ETAPA_RPP},
            {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", &C::ETAPA_EPP},
            {"LBLNOTA_REMESSA", &C::NOTA_REMESSA},
            {"LBLFCDTHR_NOTAFISCALREMESSA", &C::ETAPA_NFE},
            {"LBLFCDTHR_REGISTRONF_REMESSA", &C::ETAPA_RNF},
            {"LBLFCDTHR_LIBERANF_REMESSA", &C::ETAPA_LNF},
            {"LBLNR_CTRLS_RMT", &C::NR_CTRLS},
            {"LBLTIPO_CTRLS_RMT", &C::TIPO_CTRLS},
            {"LBLFCDTHR_CTRLS_RMT", &C::ETAPA_CTRLS},
            {"LBLNR_ERM_RMT", &C::NR_ERM},
            {"LBLFCDTHR_ERM_RMT", &C::ETAPA_ERM},
            {"LBLDTSAIDA_RMT", &C::SAIDA},
            {"LBLPOSICAO_REPARO", &C::POSICAO_REPARO},
            {"LBLRMR_NFRMT", &C::RMR},
            {"LBLNOTA_RETORNO", &C::NOTA_RETORNO},
        };
        for (const auto& [nome, m] : legendas) definirLegenda(QString::fromLatin1(nome), (*rep).*m);
    });
}

// ---------------------------------------------------------------------------------------------
// The check

void KORVANTE_FRMCMER_SERVICO::CONSISTE()
{
    // The text of LBLPROCESSO picks the check: SEL examines the typed number, CONCLUIR the reason
    // of the reversal. The answer is left in G_VER, where "VER" means refused.
    trap("K-0395-00007", "CONSISTE", [this] {
        G_VER.clear();
        const auto falhar = [] { G_VER = QStringLiteral("VER"); };
        if (eh(LBLPROCESSO, "SEL")) {
            if (TXTNUMERO->text().isEmpty()) {
                mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO DA PRENOTA"));
                return falhar();
            }
            // the order is resolved afresh from the typed number at every Enter
            LBLOS->clear();
            const long long pse = processo();
            // This exit leaves G_VER empty and LBLOS blank, so an empty G_VER alone does not mean
            // that an order was found.
            if (!manutencao::RESOLVE_ORDEM(pse)) return;
            QString numero = TXTNUMERO->text();
            LBLOS->setText(QString::number(services::VALIDAR_OS_PROCESSO(pse, LBLMOSTRA->text(), numero)));
            // Just these two processes look for an active restriction. numeroOs() reads the label
            // written one step earlier, so a validation that gave no number above zero skips the
            // query.
            if ((pse == PSE_ESTORNO_LANCAMENTO_TECNICO.valor() || pse == PSE_ESTORNO_ORCAMENTO_TECNICO.valor()) &&
                numeroOs() > 0) {
                if (const auto restrita = manutencao::BUSCAR_RESTRICAO_ATIVA(numeroOs())) {
                    mensagem(QStringLiteral("EXISTE UMA RESTRIÇÃO ASSOCIADA A ESTA  ORDEM DE SERVIÇO OS>>") +
                                 QString::number(*restrita) +
                                 QStringLiteral("POR FAVOR ESTORNE PRIMEIRO A RESTRIÇÃO,PARA DEPOIS ESTORNAR O "
                                                "LANÇAMENTO TECNICO ,POR FAVOR VERIFICAR !"),
                             INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
                    falhar();
                }
            }
            return;
        }
        // a reason without a code of its own is no reason
        if (eh(LBLPROCESSO, "CONCLUIR") &&
            !receiving::CONSISTIR_ESTORNO(*this, *CMBJUSTIFICATIVA,
                                          !LBLCES->text().isEmpty() && LBLCES->text() != QLatin1String("0"),
                                          *TXTJUSTIFICATIVA))
            falhar();
    });
}

// Stores the code behind the chosen row in LBLCES, which CONSISTE tests and GRAVAR_REG_ESTORNO
// writes to the log. A text that matches no row (index below 0) leaves the code as it was.
void KORVANTE_FRMCMER_SERVICO::CMBJUSTIFICATIVA_Click()
{
    trap("K-0395-00006", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty() || CMBJUSTIFICATIVA->ListIndex() < 0) return;
        LBLCES->setText(QString::number(CMBJUSTIFICATIVA->ItemData(CMBJUSTIFICATIVA->ListIndex())));
    });
}

// Setting the key to 0 discards it, so the reason is picked from the list and its code always has
// a row behind it.
void KORVANTE_FRMCMER_SERVICO::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    trap("K-0395-00007", "CMBJUSTIFICATIVA_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMCMER_SERVICO::CHKESTORNO_Click()
{
    trap("K-0395-00005", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

// ---------------------------------------------------------------------------------------------
// The reversal

void KORVANTE_FRMCMER_SERVICO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0395-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // every reversal starts from what it computes itself
        LBLSPS_NEW->clear();
        LBLSIT_ITEM_NEW->clear();
        // The qualified name calls the rule in manutencao, not this method. Its inputs are read
        // here, before LBLSITOS, LBLSPROD and LBLCCSP are overwritten below with the new codes.
        const manutencao::ProximoEstado p =
            manutencao::ATUALIZAR_STATUS_MERIDANO(processo(), {LBLCCSP->text(), LBLCS->text(), LBLsREP->text(),
                                                               LBLSITOS->text(), LBLSPROD->text(), LBLSPS->text()});
        // a reversal with no status to give the order back is refused, nothing written
        recusaEstorno = p.recusa;
        // On a refusal the two new-code labels stay blank and the order's own codes keep their
        // loaded values. BTESTORNAR_Click reads recusaEstorno to decide whether to write.
        if (!p.recusa.isEmpty()) return;
        // The new status gets a label of its own because the closing message quotes both it and
        // the old one, still in LBLSPS.
        LBLSPS_NEW->setText(p.SPS_NEW);
        LBLSITOS->setText(p.SITOS);
        LBLSPROD->setText(p.SPROD);
        LBLSIT_ITEM_NEW->setText(p.SIT_ITEM_NEW);
        LBLCCSP->setText(p.CCSP);
    });
}

// Writes the log row of the reversal and keeps its number in LBLREGESTORNO. It opens no unit of
// work itself; it relies on the one held by BTESTORNAR_Click.
void KORVANTE_FRMCMER_SERVICO::GRAVAR_REG_ESTORNO()
{
    trap("K-0395-00024", "GRAVAR_REG_ESTORNO", [this] {
        // every reversal of this screen names the order
        LBLCTRLEESTORNO->setText(QStringLiteral("OS"));
        LBLNRCTRLESTORNO->setText(LBLOS->text());
        const long long registro = receiving::GRAVAR_SIS_REG_ESTORNO(
            LBLPSE->text(), LBLCTRLEESTORNO->text(), plataforma::regras::chaveDeBusca(LBLNRCTRLESTORNO->text()),
            LBLCES->text(), TXTJUSTIFICATIVA->text());
        LBLREGESTORNO->setText(QString::number(registro));
    });
}

namespace {

// Collects the codes that ATUALIZAR_STATUS_MERIDANO left in the labels, so it is meaningful just
// after that call has succeeded. The values are matched by position and must follow the member
// order of ProximoEstado.
manutencao::ProximoEstado proximo(const KORVANTE_FRMCMER_SERVICO& t)
{
    return {t.LBLSPS_NEW->text(), t.LBLSITOS->text(), t.LBLSPROD->text(), t.LBLSIT_ITEM_NEW->text(), t.LBLCCSP->text()};
}

}  // namespace

void KORVANTE_FRMCMER_SERVICO::BTESTORNAR_Click()
{
    trap("K-0395-00002", "BTESTORNAR_Click", [this] {
        // This must precede CONSISTE, which would otherwise not run its check of the reason.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const long long pse = processo();
        if (!manutencao::EH_ESTORNO(pse)) return;
        const QString pergunta = manutencao::PERGUNTA_ESTORNO(pse) + TXTNUMERO->text() +
                                 QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO");
        // Filled inside the unit of work but shown after it has ended, so no transaction stays
        // open while the user reads the message.
        QString estornado;
        if (mensagem(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO")) == RESP_SIM) {
            // the re-check, the next codes, the log row and the writer: all of it or nothing
            db::UnidadeTrabalho unidade;
            // The order is confirmed again because it may have changed while the question was on
            // the screen. If it no longer qualifies, nothing below runs.
            if (manutencao::CONFIRMAR_PASSO(pse, LBLMOSTRA->text(), numeroOs())) {
                ATUALIZAR_STATUS_MERIDANO();
                if (recusaEstorno.isEmpty()) {
                    GRAVAR_REG_ESTORNO();
                    manutencao::ESTORNAR_OS(pse, numeroOs(), proximo(*this));
                    // Reached when the log row and the writer have both gone through. The paths
                    // that skip it leave the block without a commit.
                    unidade.commit();
                    estornado = manutencao::MSG_ESTORNO_GRAVADO(numeroOs(), LBLSPS_NEW->text(), LBLSPS->text());
                }
            }
        }
        if (!recusaEstorno.isEmpty()) mensagem(recusaEstorno, INFORMACAO);
        if (!estornado.isEmpty()) mensagem(estornado, INFORMACAO);
        // Answering no skips the status rule, which is what resets this text. A refusal left here
        // would then be shown again at the next reversal.
        recusaEstorno.clear();
        // The screen is reset after a reversal, a refusal and a no alike, which also drops the
        // codes the status rule wrote into the labels.
        BTCANCELAR_Click();
    });
}

}  // namespace service
