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

void KORVANTE_FRMSTECNICO::tomarEscolhas()
{
    DecisaoMesa& d = estado_.decisao;
    d.PSE.ler(fila());
    d.CFS = LBLCFS->text();
    d.FILA = CMBSEL->text();
    d.SIT_ITEM = CMBSITITEMSEL->text();
    d.ACAO = CMBACAO->text();
    d.OBSERVACAO = TXTOBSERVSUPERVISOR->text();
    d.AVALIACAO = CMBAVALIACAOTECNICA->isVisibleTo(this) ? CMBAVALIACAOTECNICA->text() : QString();
    d.OBS_ENVIOSTEC = TXTOBS_ENVIOSTEC->text();
}

void KORVANTE_FRMSTECNICO::mostrarEstado()
{
    const EstadoMesa& e = estado_;
    const DecisaoMesa& d = e.decisao;
    const std::pair<Rotulo*, const QString*> rotulos[] = {
        {LBLOS, &d.NR_OS},
        {LBLSITOS, &d.SITOS},
        {LBLSPROD, &d.SPROD},
        {LBLStDev, &d.StDev},
        {LBLDM, &d.DM},
        {LBLIBM, &d.IBM},
        {LBLCODSTEC, &d.CODSTEC},
        {LBLPROCESSOSTEC, &e.PROCESSOSTEC},
        {LBLSTS, &e.STS},
        {LBLCTRLS, &d.CTRLS},
        {LBLIDtCTRLEPF, &d.IDtCTRLEPF},
        {LBLNR_CTRLEPF, &e.NR_CTRLEPF},
        {LBLNR_ENVIO, &e.NR_ENVIO},
        {LBLTIPO_RS, &e.TIPO_RS},
        {LBLMOSTRAOS, &e.BUSCA},
    };
    for (const auto& [rotulo, valor] : rotulos) rotulo->setText(*valor);
    // the codes, as their text ("" for none)
    LBLSPS->setText(d.SPS.texto());
    LBLSPS_NEW->setText(d.SPS_NEW.texto());
    LBLCCSP->setText(d.CCSP.texto());
    LBLCS->setText(d.CS.texto());
}

DecisaoMesa KORVANTE_FRMSTECNICO::decisaoDaTela()
{
    tomarEscolhas();
    return estado_.decisao;
}

void KORVANTE_FRMSTECNICO::BtSalvar_Click()
{
    trap("K-0087-00103", "BtSalvar_Click", [this] { gravar(estado()); });
}

void KORVANTE_FRMSTECNICO::gravar(const QString& palavra)
{
    CONSISTE();
    if (G_VER == QLatin1String("VER")) return;
    // a return status the user cannot see is none
    if (!CMBSITITEMSEL->isVisibleTo(this)) CMBSITITEMSEL->setTextValue(QString());
    tomarEscolhas();
    estado_.acao = palavra;
    // the order's codes as loaded, which a refused decision leaves as they were
    const EstadoMesa carregado = estado_;
    ATUALIZAR_STATUS_MERIDANO();
    // a decision that would leave the unit where it stands writes nothing
    {
        Decisao d;
        d.PSE = estado_.decisao.PSE;
        d.SPS = estado_.decisao.SPS;
        d.SPS_NEW = estado_.decisao.SPS_NEW;
        if (const auto recusa = RECUSA_SEM_PROXIMO_STATUS(d, estado_.decisao.ACAO)) {
            estado_ = carregado;
            mostrarEstado();
            CMBSITITEMSEL->setTextValue(carregado.decisao.SIT_ITEM);
            mensagem(*recusa, EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
            return;
        }
    }

    const QString pse = estado_.decisao.PSE.texto();
    const QString processo = estado_.PROCESSOSTEC;
    const bool conclui = palavra == QLatin1String("CONCLUIR");
    const bool terceiriza = conclui && !FILA_PROPRIA(pse) && processo == QStringLiteral("08-TERCERIZAR SERVIÇO");
    if (terceiriza) {
        // the external repair's kind: an outsourcing, or an RMA to the supplier
        PREPARAR_REGISTRO_EXTERNO(estado_, TERCEIRIZACAO_RMA(estado_.decisao.CCSP.texto()));
        mostrarEstado();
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
                            plataforma::regras::chaveDeBusca(estado_.decisao.NR_OS), QStringLiteral("SPS"),
                            Valor(estado_.decisao.SPS.texto()));
        DecisaoMesa d = estado_.decisao;
        posicao = d;
        passo("K-0087-04101", "GRAVAR_OS_ARQUIVO_POSICAO", [&] { GRAVAR_OS_ARQUIVO_POSICAO_MESA(d); });
        passo("K-0087-04102", "GRAVAR_OS_ARQUIVO_POSICAO_STEC", [&] { GRAVAR_OS_ARQUIVO_POSICAO_STEC(d); });
        passo("K-0087-04084", "GRAVAR_FLUXO_TRABALHO", [&] { GRAVAR_FLUXO_TRABALHO_OS(d); });
        if (conclui) {
            const bool nega = plataforma::texto::umDe(processo, {"06-NEGAR GARANTIA GVDA", "05-NEGAR GARANTIA GSA"});
            if (plataforma::Processo::lido(pse) == PSE_STEC_GARANTIA) {
                passo("K-0087-04100", "GRAVAR_OS", [&] { GRAVAR_OS_MESA(d); });
                passo("K-0087-04021", "GRAVAR_FISCAL_LFRELRETORNO", [&] { GRAVAR_FISCAL_LFRELRETORNO(d); });
                if (nega) {
                    passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
                    passo("K-0087-04104", "GRAVAR_OS_ARQUIVO_RESTRICAO", [&] { GRAVAR_OS_ARQUIVO_RESTRICAO(d); });
                    passo("K-0087-04105", "GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO",
                          [&] { GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(d); });
                }
            } else if (plataforma::Processo::lido(pse) == PSE_STEC_RMA) {
                passo("K-0087-40147", "GRAVAR_DEREC_RMR_RELDADOS", [&] { GRAVAR_DEREC_RMR_RELDADOS(d); });
                if (plataforma::Codigo::lido(d.CODSTEC) == STEC_RMA_FORNECEDOR) {
                    // the RMA's kind: a second RMA within the warranty of an earlier return is
                    // "GRMA"; the record is of the RMA type and no dispatch yet; its status is
                    // the rule's for the word "INCLUIR_RMA"
                    PREPARAR_REGISTRO_EXTERNO(estado_, true);
                    estado_.acao = QStringLiteral("INCLUIR_RMA");
                    LBLPROCESSO->setText(estado_.acao);
                    ATUALIZAR_STATUS_MERIDANO();
                    d = estado_.decisao;
                    passo("K-0087-04117", "GRAVAR_OS_CTRLEPF", [&] {
                        estado_.NR_CTRLEPF = QString::number(GRAVAR_OS_CTRLEPF(d));
                        mostrarEstado();
                    });
                    registroCriado = true;
                }
            } else if (plataforma::Processo::lido(pse) == PSE_STEC_SUPORTE) {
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
                if (d.IBM == QLatin1String("S") || d.SPS_NEW == SPS_LIBERADO_EXPEDICAO)
                    passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
            } else if (nega) {
                passo("K-0087-04127", "GRAVAR_OS_DISPONIVEL", [&] { GRAVAR_OS_DISPONIVEL(d); });
            } else if (terceiriza) {
                // no dispatch row: the supplier is chosen later, on the dispatch
                passo("K-0087-04117", "GRAVAR_OS_CTRLEPF", [&] {
                    estado_.NR_CTRLEPF = QString::number(GRAVAR_OS_CTRLEPF(d));
                    mostrarEstado();
                });
                registroCriado = true;
            }
            // a discard of an internal order writes nothing more
        }
        passo("K-0087-04127", "RETIRAR_OS_DISPONIVEL", [&] { RETIRAR_OS_DISPONIVEL(d); });
        if (notas) passo("K-0087-04131", "GRAVAR_OS_INFOSERVICE", [&] { GRAVAR_OS_INFOSERVICE(d); });
        passo("K-0087-04084", "GRAVAR_FLUXO_TRABALHO", [&] { pseSeguinte = GRAVAR_FLUXO_TRABALHO_RMR(d); });
    });
    if (!gravado) {
        voltarAoInicio();
        return;
    }
    const QString gravada = MSG_DECISAO_GRAVADA(posicao);
    // the protocol of the new record, once it is saved
    if (plataforma::Processo::lido(pse) == PSE_STEC_TERCERIZAR && registroCriado && CHKPRINTER_PRTTERZ->Value())
        DOCIMPR_PROTOCOLO_CTRLEPF_();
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
        const EstadoMesa& e = estado_;
        const auto t = [](const std::optional<QString>& v) { return v.value_or(QString()); };
        ProtocoloCtrlepf p;
        p.EMPRESA = core::SESSAO().EMPRESA;
        p.NR_CTRLEPF = e.NR_CTRLEPF;
        p.IDtCTRLEPF = e.decisao.IDtCTRLEPF;
        p.NR_OS = e.decisao.NR_OS;
        p.CLIENTE = t(e.os.RAZAO_SOCIAL);
        // the product's code and name as the order shows them: none without a product
        p.CODIGO = e.os.CODPROD ? t(e.os.CODIGO) : QString();
        p.NOME_PRODUTO = e.os.CODPROD ? t(e.os.NOME_PRODUTO) : QString();
        p.PN_CLIENTE = e.decisao.PN_CLIENTE;
        p.CTRL_INTERNO = e.decisao.CTRL_INTERNO;
        p.SERIE = e.decisao.SERIE;
        p.SERIAL_CLIENTE = t(e.os.SERIAL_CLIENTE);
        p.CCSP = e.decisao.CCSP.texto();
        p.NOME_CCSP = e.os.CCSP ? t(e.os.NOME_CCSP) : QString();
        p.SIT_ITEM = t(e.os.SIT_ITEM);
        DOCIMPR_PROTOCOLO_CTRLEPF(p);
    });
}

void KORVANTE_FRMSTECNICO::BtTerceriz_Click()
{
    trap("K-0087-01072", "BtTerceriz_Click", [this] {
        LBLPSE->setText(PSE_STEC_TERCERIZAR.texto());
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CMBACAO->setTextValue(QStringLiteral("TERCERIZAR SERVIÇO"));
        estado_.PROCESSOSTEC = QStringLiteral("08-TERCERIZAR SERVIÇO");
        if (const auto codigo = STEC_DA_TERCEIRIZACAO(estado_.decisao.CCSP.texto())) estado_.decisao.CODSTEC = *codigo;
        mostrarEstado();
        gravar(QStringLiteral("CONCLUIR"));
    });
}

void KORVANTE_FRMSTECNICO::BtRMA_Click()
{
    trap("K-0087-01073", "BtRMA_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CMBACAO->setTextValue(QStringLiteral("ENVIAR RMA"));
        // the catalogue's codes of the action, as a choice of it gives them
        if (const auto a = BUSCAR_ACAO_STEC(CMBACAO->text())) {
            estado_.decisao.CODSTEC = a->STEC;
            estado_.PROCESSOSTEC = a->PROCESSO;
        } else {
            estado_.decisao.CODSTEC = STEC_ENVIAR_RMA.texto();
            estado_.PROCESSOSTEC.clear();
        }
        mostrarEstado();
        gravar(QStringLiteral("CONCLUIR"));
    });
}

}  // namespace service
