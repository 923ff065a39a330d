// The supervisor's budget: the load of an order (its data, the technician's budget, the external
// repair, the budget's parts and their value, the status text and the stage strip), the grids'
// layouts, and the conclusion's next status and writers.

#include "KORVANTE_FRMORCA_SUPERVISORTEC.h"

#include "service/bench/bancada_registros.h"
#include "service/comum/carga_controles.h"
#include "service/comum/linhas_grade.h"
#include "service/parts/grades_pecas.h"
#include "orcamento_tecnico.h"

#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/consultas_gerais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void KORVANTE_FRMORCA_SUPERVISORTEC::MOSTRAR_DADOS()
{
    trap("K-0084-00032", "MOSTRAR_DADOS", [this] {
        OsOrcamento os;
        if (!lerOrdem(os)) return;
        carimboOrcamento_ = CARIMBO_ORCAMENTO(LBLOS->text());
        // the technician's budget and the external repair, each from this order alone
        carga::encher(os, {
                              {&OsOrcamento::CF_TEC, LBLCODTEC},
                              {&OsOrcamento::NOME_TECNICO, LBLTECNICO},
                              {&OsOrcamento::DEFEITO_TECNICO, TXTDEFEITO},
                              {&OsOrcamento::DETALHE_TECNICO, TXTDETTECNICO},
                              {&OsOrcamento::DESCRICAO_SERVTEC, TXTDESCRSERVTECNICO},
                              {&OsOrcamento::pOTec, LBLpOTec},
                              {&OsOrcamento::POSICAO_ORCA, LBLPOSICAO_ORCA},
                              {&OsOrcamento::CTRLEPF, LBLCTRLEPF},
                              {&OsOrcamento::NR_CTRLEPF, LBLNR_CTRLEPF, "0"},
                          });
        // the supervisor's description starts as the technician's, also when both orders hold the same
        TXTDESCRSERVICO->setText(TXTDESCRSERVTECNICO->text());
        MSKHRT->setMaskValue(MSKHRT->Mask());
        if (os.HR_TPRV) MSKHRT->setTextValue(*os.HR_TPRV);

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        CARREGAR_GRIDPEDIDO();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::MOSTRAR_STATUS()
{
    trap("K-0084-00041", "MOSTRAR_STATUS", [this] {
        if (LBLSPS->text().isEmpty()) return;
        LBLSTATUSMERIDANO->setText(services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), numero(LBLSPS)));
        G_AUX_INTEIRO = LBLSTATUSMERIDANO->text().size();
        mostrarFaixa();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0084-00037", "AJUSTAR_GRIDPEDIDO", [this] {
        AJUSTAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO);
        pecas_.clear();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CARREGAR_GRIDPEDIDO()
{
    trap("K-0084-00036", "CARREGAR_GRIDPEDIDO", [this] {
        // the budget's live part lines, and their value in the parts label the calculation reads
        AJUSTAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO);
        const PecasOrcamento p = LER_ORCA_ARQRELPECA(numero(LBLOS));
        pecas_ = p.linhas;
        linhas::preencher(*GRIDPEDIDO, pecas_);
        // the parts' value shown under "PEÇAS" as soon as the parts are listed, before any labour
        // is typed (the calculation shows it again in its mask)
        for (Rotulo* r : {LBLvPECA, LBLVLPECA})
            r->setText(texto::formatar(p.totais.valor, QStringLiteral("###,###,##0.00")));
    });
}

// ---------------------------------------------------------------------------------------------
// The conclusion

void KORVANTE_FRMORCA_SUPERVISORTEC::ATUALIZAR_STATUSMERIDANO()
{
    trap("K-0084-00040", "ATUALIZAR_STATUSMERIDANO", [this] {
        // "unchanged" is the order's own status, whatever an earlier save left
        LBLSPS_NEW->setText(LBLSPS->text());
        if (acao() != QLatin1String("CONCLUIR")) return;
        if (const auto proximo = PROXIMO_STATUS_SUPERVISOR(LBLCCSP->text()))
            LBLSPS_NEW->setText(QString::number(*proximo));
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRAVAR_OS_ORCA()
{
    trap("K-0084-00034", "GRAVAR_OS_ORCA", [this] {
        ConclusaoOrcamento c;
        c.NR_OS = LBLOS->text();
        c.DEFEITO_TECNICO = TXTDEFEITO->text();
        c.DETALHE_TECNICO = TXTDETTECNICO->text();
        c.DESCRICAO_SERVTEC = TXTDESCRSERVTECNICO->text();
        c.DESCRICAO_SERVICO = TXTDESCRSERVICO->text();
        c.HR_TPRV = MSKHRT->text();
        c.vSERV = calculo_.SERVICO;
        c.vDESC = calculo_.DESCONTO;
        if (!LBLVLTERCERIZACAO->text().isEmpty()) c.vTERZ = calculo_.TERCEIRIZACAO;
        c.vPECA = calculo_.PECAS;
        c.vFAT = calculo_.TOTAL;
        c.PrzE = LBLPrzE->text();
        c.fOPFI = LBLfOpfi->text();
        c.OPFI = LBLOpfi->text();
        c.pOPFI = LBLpOPFI->text();
        c.Tpar = LBLTPAR->text();
        c.DT_VCTO = MSKDT_VCTO->text();
        c.CARIMBO = carimboOrcamento_;
        GRAVAR_OS_ORCA_SUPERVISOR(c);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRAVAR_OS_ORCA_POSICAO()
{
    trap("K-0084-00049", "GRAVAR_OS_ORCA_POSICAO", [this] { GRAVAR_OS_ORCA_POSICAO_SUPERVISOR(LBLOS->text()); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("K-0084-00039", "GRAVAR_OS_ARQUIVO_POSICAO", [this] {
        PosicaoOs p;
        p.PROCESSO = acao();
        p.NR_OS = LBLOS->text();
        p.SPS = LBLSPS->text();
        p.SPS_NEW = LBLSPS_NEW->text();
        service::GRAVAR_OS_ARQUIVO_POSICAO(p);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::GRAVAR_FLUXO_TRABALHO()
{
    trap("K-0084-00048", "GRAVAR_FLUXO_TRABALHO", [this] {
        PassoFluxoOs f;
        f.NR_OS = LBLOS->text();
        f.SPS = LBLSPS->text();
        f.SPS_NEW = LBLSPS_NEW->text();
        f.CFS = LBLCFS->text();
        f.COMENTARIO = ComentarioFluxo{QStringLiteral("ORCA PRONTO -AG INFORMAR")};
        f.USUARIO = false;
        LBLPSE->setText(QString::number(GRAVAR_PASSO_FLUXO_TRABALHO(f)));
    });
}

}  // namespace service
