// The supervisor desk's save: the decision checked and computed, then the writers of the queue and
// action in one unit of work on the order still at the status it was loaded with, the hand-over
// protocol after the commit, and the screen back at its start. The two shortcuts that decide and
// save at once.

#include "KORVANTE_FRMSTECNICO.h"

#include "service/codigos.h"

#include "mesa_protocolo.h"
#include "mesa_registros.h"
#include "mesa_supervisor.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/relatorio.h"
#include "services/verificacoes_os.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

DecisaoMesa KORVANTE_FRMSTECNICO::decisaoDaTela() const
{
    DecisaoMesa d;
    d.NR_OS = LBLOS->text();
    d.RMR = LBLRMR->text();
    d.NR_NFE = LBLNR_NFE->text();
    d.DT_NFE = LBLDT_NFE->text();
    d.IDtRS = LBLIDtRS->text();
    d.CRS = LBLCRS->text();
    d.CMZ = LBLCMZ->text();
    d.CS = LBLCS->text();
    d.CODPROD = LBLCODPROD->text();
    d.PN_CLIENTE = LBLPN_CLIENTE->text();
    d.CTRL_INTERNO = LBLCTRLINTERNO->text();
    d.SERIE = LBLSERIE->text();
    d.IBM = LBLIBM->text();
    d.SPS = LBLSPS->text();
    d.PSE = LBLPSE->text();
    d.SPS_NEW = LBLSPS_NEW->text();
    d.SITOS = LBLSITOS->text();
    d.SPROD = LBLSPROD->text();
    d.StDev = LBLStDev->text();
    d.DM = LBLDM->text();
    d.CCSP = LBLCCSP->text();
    d.SIT_ITEM = CMBSITITEMSEL->text();
    d.CODSTEC = LBLCODSTEC->text();
    d.ACAO = CMBACAO->text();
    d.OBSERVACAO = TXTOBSERVSUPERVISOR->text();
    d.AVALIACAO = CMBAVALIACAOTECNICA->isVisibleTo(this) ? CMBAVALIACAOTECNICA->text() : QString();
    d.CFS = LBLCFS->text();
    d.FILA = CMBSEL->text();
    d.IDtCTRLEPF = LBLIDtCTRLEPF->text();
    d.CTRLS = LBLCTRLS->text();
    d.OBS_ENVIOSTEC = TXTOBS_ENVIOSTEC->text();
    return d;
}

void KORVANTE_FRMSTECNICO::BtSalvar_Click()
{
    trap("K-0087-00103", "BtSalvar_Click", [this] { gravar(); });
}

void KORVANTE_FRMSTECNICO::gravar()
{
    CONSISTE();
    if (G_VER == QLatin1String("VER")) return;
    // a return status the user cannot see is none
    if (!CMBSITITEMSEL->isVisibleTo(this)) CMBSITITEMSEL->setTextValue(QString());
    // the order's codes as loaded, which a refused decision leaves as they were
    const DecisaoMesa carregada = decisaoDaTela();
    ATUALIZAR_STATUS_MERIDANO();
    // a decision that would leave the unit where it stands writes nothing
    {
        Decisao d;
        d.PSE = fila();
        d.SPS = LBLSPS->text();
        d.SPS_NEW = LBLSPS_NEW->text();
        if (const auto recusa = RECUSA_SEM_PROXIMO_STATUS(d, CMBACAO->text())) {
            LBLSPS_NEW->setText(carregada.SPS_NEW);
            LBLSITOS->setText(carregada.SITOS);
            LBLSPROD->setText(carregada.SPROD);
            LBLStDev->setText(carregada.StDev);
            LBLDM->setText(carregada.DM);
            LBLCCSP->setText(carregada.CCSP);
            CMBSITITEMSEL->setTextValue(carregada.SIT_ITEM);
            mensagem(*recusa, EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            return;
        }
    }

    const QString pse = fila();
    const QString processo = LBLPROCESSOSTEC->text();
    const bool conclui = estadoEh("CONCLUIR");
    const bool terceiriza = conclui && !FILA_PROPRIA(pse) && processo == QStringLiteral("08-TERCERIZAR SERVIÇO");
    if (terceiriza) {
        // the external repair's kind: an outsourcing, or an RMA to the supplier
        const bool rma = TERCEIRIZACAO_RMA(LBLCCSP->text());
        LBLCTRLS->setText(
            services::DEFINIR_TIPO_CTRLS_SERIE(rma ? QStringLiteral("RMA") : QStringLiteral("TERZ"), LBLSERIE->text()));
        LBLIDtCTRLEPF->setText(TIPO_CTRLEPF_DA_TERCEIRIZACAO(rma, LBLCTRLS->text()));
        LBLNR_ENVIO->setText(QStringLiteral("0"));
    }
    const bool notas =
        core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("INFOSERVICE"),
                                        core::SESSAO().crss()) == QLatin1String("S");
    // each writer in its own trap, so a failure names the writer (and rolls the unit back)
    auto passo = [this](const char* codigo, const char* nome, const std::function<void()>& escritor) {
        trap(codigo, nome, escritor);
    };
    long long pseSeguinte = 0;
    bool registroCriado = false;
    DecisaoMesa posicao;  // the decision as the order's position took it
    const bool gravado = core::PASSO_GUARDADO([&] {
        core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"),
                            plataforma::regras::chaveDeBusca(LBLOS->text()), QStringLiteral("SPS"),
                            Valor(LBLSPS->text()));
        DecisaoMesa d = decisaoDaTela();
        posicao = d;
        passo("K-0087-04101", "GRAVAR_OS_ARQUIVO_POSICAO", [&] { GRAVAR_OS_ARQUIVO_POSICAO_MESA(d); });
        passo("K-0087-04102", "GRAVAR_OS_ARQUIVO_POSICAO_STEC", [&] { GRAVAR_OS_ARQUIVO_POSICAO_STEC(d); });
        if (conclui) {
            const bool nega = plataforma::texto::umDe(processo, {"06-NEGAR GARANTIA GVDA", "05-NEGAR GARANTIA GSA"});
            if (pse == PSE_STEC_GARANTIA) {
                passo("K-0087-04100", "GRAVAR_OS", [&] { GRAVAR_OS_MESA(d); });
                passo("K-0087-04021", "GRAVAR_FISCAL_LFRELRETORNO", [&] { GRAVAR_FISCAL_LFRELRETORNO(d); });
                if (nega) {
                    passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
                    passo("K-0087-04104", "GRAVAR_OS_ARQUIVO_RESTRICAO", [&] { GRAVAR_OS_ARQUIVO_RESTRICAO(d); });
                    passo("K-0087-04105", "GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO",
                          [&] { GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(d); });
                }
            } else if (pse == PSE_STEC_RMA) {
                passo("K-0087-40147", "GRAVAR_DEREC_RMR_RELDADOS", [&] { GRAVAR_DEREC_RMR_RELDADOS(d); });
                if (LBLCODSTEC->text() == STEC_RMA_FORNECEDOR) {
                    // the RMA's kind: a second RMA within the warranty of an earlier return is
                    // "GRMA"; the record is of the RMA type and no dispatch yet
                    LBLCTRLS->setText(services::DEFINIR_TIPO_CTRLS_SERIE(QStringLiteral("RMA"), LBLSERIE->text()));
                    LBLIDtCTRLEPF->setText(TIPO_CTRLEPF_DA_TERCEIRIZACAO(true, LBLCTRLS->text()));
                    LBLNR_ENVIO->setText(QStringLiteral("0"));
                    LBLPROCESSO->setText(QStringLiteral("INCLUIR_RMA"));
                    ATUALIZAR_STATUS_MERIDANO();
                    d = decisaoDaTela();
                    passo("K-0087-04117", "GRAVAR_OS_CTRLEPF",
                          [&] { LBLNR_CTRLEPF->setText(QString::number(GRAVAR_OS_CTRLEPF(d))); });
                    registroCriado = true;
                }
            } else if (pse == PSE_STEC_SUPORTE) {
                passo("K-0087-40156", "ATUALIZAR_OS_STEC_SUPORTE_TECNICO",
                      [&] { ATUALIZAR_OS_STEC_SUPORTE_TECNICO(d); });
            } else if (plataforma::texto::umDe(
                           processo, {"11-DEVOLVER SEM REPARO", "10-DEVOLVER S/C REPARO", "02-DEVOLVER S/CONSERTO"})) {
                passo("K-0087-04104", "GRAVAR_OS_ARQUIVO_RESTRICAO", [&] { GRAVAR_OS_ARQUIVO_RESTRICAO(d); });
                passo("K-0087-04105", "GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO",
                      [&] { GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(d); });
                passo("K-0087-04100", "GRAVAR_OS", [&] { GRAVAR_OS_MESA(d); });
                passo("K-0087-04021", "GRAVAR_FISCAL_LFRELRETORNO", [&] { GRAVAR_FISCAL_LFRELRETORNO(d); });
                // a unit released for shipping (450) is available to leave, whoever its customer:
                // the shipment billing lists only available units
                if (LBLIBM->text() == QLatin1String("S") || d.SPS_NEW == SPS_LIBERADO_EXPEDICAO)
                    passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
            } else if (nega) {
                passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
            } else if (terceiriza) {
                // no dispatch row: the supplier is chosen later, on the dispatch
                passo("K-0087-04117", "GRAVAR_OS_CTRLEPF",
                      [&] { LBLNR_CTRLEPF->setText(QString::number(GRAVAR_OS_CTRLEPF(d))); });
                registroCriado = true;
            }
            // a discard of an internal order writes nothing more
        }
        if (notas) passo("K-0087-04131", "GRAVAR_OS_INFOSERVICE", [&] { GRAVAR_OS_INFOSERVICE(d); });
        passo("K-0087-04084", "GRAVAR_FLUXO_TRABALHO", [&] { pseSeguinte = GRAVAR_FLUXO_TRABALHO_RMR(d); });
    });
    if (!gravado) {
        voltarAoInicio();
        return;
    }
    const QString gravada = MSG_DECISAO_GRAVADA(posicao);
    // the protocol of the new record, once it is saved
    if (pse == PSE_STEC_TERCERIZAR && registroCriado && CHKPRINTER_PRTTERZ->Value()) DOCIMPR_PROTOCOLO_CTRLEPF_();
    mensagem(gravada, INFORMACAO);
    LBLPSE->setText(QString::number(pseSeguinte));
    voltarAoInicio();
}

void KORVANTE_FRMSTECNICO::DOCIMPR_PROTOCOLO_CTRLEPF_()
{
    trap("K-0087-00909", "DOCIMPR_PROTOCOLO_CTRLEPF", [this] {
        // the workstation's report printer, when it has one
        const QString impressora =
            services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), core::SESSAO().ccumrd());
        if (impressora != QLatin1String("INDISPONIVEL")) services::SELECIONAR_IMPRESSORA(impressora);
        ProtocoloCtrlepf p;
        p.EMPRESA = core::SESSAO().EMPRESA;
        p.NR_CTRLEPF = LBLNR_CTRLEPF->text();
        p.IDtCTRLEPF = LBLIDtCTRLEPF->text();
        p.NR_OS = LBLOS->text();
        p.CLIENTE = LBLCLIENTE->text();
        p.CODIGO = LBLCODIGO->text();
        p.NOME_PRODUTO = LBLNOMEPRODUTO->text();
        p.PN_CLIENTE = LBLPN_CLIENTE->text();
        p.CTRL_INTERNO = LBLCTRLINTERNO->text();
        p.SERIE = LBLSERIE->text();
        p.SERIAL_CLIENTE = LBLSERIAL_CLIENTE->text();
        p.CCSP = LBLCCSP->text();
        p.NOME_CCSP = LBLNOMECCSP->text();
        p.SIT_ITEM = LBLSITITEM->text();
        DOCIMPR_PROTOCOLO_CTRLEPF(p);
    });
}

void KORVANTE_FRMSTECNICO::BtTerceriz_Click()
{
    trap("K-0087-01072", "BtTerceriz_Click", [this] {
        LBLPSE->setText(PSE_STEC_TERCERIZAR.texto());
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CMBACAO->setTextValue(QStringLiteral("TERCERIZAR SERVIÇO"));
        LBLPROCESSOSTEC->setText(QStringLiteral("08-TERCERIZAR SERVIÇO"));
        if (const auto codigo = STEC_DA_TERCEIRIZACAO(LBLCCSP->text())) LBLCODSTEC->setText(*codigo);
        gravar();
    });
}

void KORVANTE_FRMSTECNICO::BtRMA_Click()
{
    trap("K-0087-01073", "BtRMA_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CMBACAO->setTextValue(QStringLiteral("ENVIAR RMA"));
        // the catalogue's codes of the action, as a choice of it gives them
        if (const auto a = BUSCAR_ACAO_STEC(CMBACAO->text())) {
            LBLCODSTEC->setText(a->STEC);
            LBLPROCESSOSTEC->setText(a->PROCESSO);
        } else {
            LBLCODSTEC->setText(STEC_ENVIAR_RMA.texto());
            LBLPROCESSOSTEC->clear();
        }
        gravar();
    });
}

}  // namespace service
