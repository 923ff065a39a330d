// The budget bench's steps: the next-status rule on its labels, the start or restart, the stop,
// the withdrawal mode and its abort, the buttons that open the budget or the repair's finish, the
// save, and the writers of a step, each taking the screen's values into the record writers of
// bancada_registros and orcamento_tecnico.
//
// The start, the stop and the save run their check (and the stop its question) first and then all
// of their writers as one guarded step of the loaded order: its position must still stand at the
// status the screen loaded, every writer joins one unit of work, and a failure leaves none of the
// step's rows.

#include "KORVANTE_FRMORCA_TECNICO.h"
#include "service/codigos.h"

#include "service/bench/bancada_registros.h"
#include "service/comum/mensagem_os.h"
#include "orcamento_tecnico.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "services/interno.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

bool repara(const QString& acao)
{
    return plataforma::texto::umDe(acao, {"INICIAR_REPARO", "REINICIAR_REPARO"});
}

}  // namespace

void KORVANTE_FRMORCA_TECNICO::calcularProximoStatus()
{
    // "unchanged" is the order's own status, whatever an earlier step left
    LBLSPS_NEW->setText(LBLSPS->text());
    ATUALIZAR_STATUSMERIDANO();
}

void KORVANTE_FRMORCA_TECNICO::ATUALIZAR_STATUSMERIDANO()
{
    trap("K-0544-00036", "ATUALIZAR_STATUSMERIDANO", [this] {
        const auto proximo = PROXIMO_STATUS_ORCAMENTO({acao(), LBLpOTec->text(), LBLSTS->text()});
        if (proximo) LBLSPS_NEW->setText(QString::number(*proximo));
    });
}

void KORVANTE_FRMORCA_TECNICO::gravarEAvisar(const std::function<void(bool notas)>& escritores)
{
    QString os, sps, novo;
    const bool gravado = gravarPasso([&](bool notas) {
        escritores(notas);
        os = LBLOS->text();
        sps = LBLSPS->text();
        novo = LBLSPS_NEW->text();
    });
    if (gravado) mensagem(registros::mensagemOsGravada(os, "GRAVADA", novo, sps), INFORMACAO);
}

// ---------------------------------------------------------------------------------------------
// Start, stop, withdrawal

void KORVANTE_FRMORCA_TECNICO::BTINICIAR_Click()
{
    trap("K-0544-00047", "BtSalvar_Click", [this] {
        LBLPSE->setText(PSE_BANCADA_INICIO.texto());
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        gravarEAvisar([this](bool notas) {
            calcularProximoStatus();
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ORCA_POSICAO();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            if (repara(acao())) GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            GRAVAR_FLUXO_TRABALHO();
            if (notas) GRAVAR_OS_INFOSERVICE();
        });
    });
}

void KORVANTE_FRMORCA_TECNICO::BTPARAR_Click()
{
    trap("K-0544-00045", "BTPARAR_Click", [this] {
        LBLPSE->setText(PSE_BANCADA_PARAR.texto());
        if (plataforma::Status::lido(LBLSPS->text()) == SPS_ORCAMENTO_EM_ANDAMENTO)
            LBLPROCESSO->setText(QStringLiteral("PARAR ORCATEC"));
        else if (plataforma::Status::lido(LBLSPS->text()) == SPS_REPARO_ORCAMENTO)
            LBLPROCESSO->setText(QStringLiteral("PARAR REPARORCA"));
        calcularProximoStatus();
        QString pergunta;
        if (eh(acao(), "PARAR ORCATEC"))
            pergunta = QStringLiteral(
                "CONFIRMA O STOP DO ORÇAMENTO TECNICO - AO CONFIRMAR O ORÇAMENTO TECNICO FICARA EM "
                "STOP ,LIVRE PARA OUTRO TECNICO REINICIAR O ORÇAMENTO TECNICO ?");
        else if (eh(acao(), "PARAR REPARORCA"))
            pergunta = QStringLiteral(
                "CONFIRMA O STOP DO TRABALHO DE REPARO TECNICO DO ORÇAMENTO - AO CONFIRMAR A OS FICARA "
                "LIVRE PARA OUTRO TECNICO FINALIZAR O SERVIÇO ?");
        else return;
        if (mensagem(pergunta, SIM_NAO, QStringLiteral("Atenção")) != RESP_SIM) return;
        gravarEAvisar([this](bool notas) {
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            if (eh(acao(), "PARAR REPARORCA")) GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            if (notas) GRAVAR_OS_INFOSERVICE();
            GRAVAR_FLUXO_TRABALHO();
        });
    });
}

void KORVANTE_FRMORCA_TECNICO::BtRetirar_Click()
{
    trap("K-0544-00057", "BtRetirar_Click", [this] {
        LBLPSE->setText(PSE_BANCADA_RETIRAR.texto());
        LBLPROCESSO->setText(QStringLiteral("RETIRAR"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void KORVANTE_FRMORCA_TECNICO::BtAbortar_Click()
{
    trap("K-0544-00005", "BtAbortar_Click", [this] {
        // nothing was taken in the withdrawal mode; the repair of a budget the customer approved
        // keeps its budget, so there is nothing to ask nor to delete
        if (plataforma::Status::lido(LBLSPS->text()) != SPS_ORCAMENTO_EM_ANDAMENTO) {
            if (plataforma::Status::lido(LBLSPS->text()) == SPS_REPARO_ORCAMENTO)
                mensagem(QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 - O ORÇAMENTO APROVADO PELO CLIENTE FICA COMO "
                                        "ESTÁ: ABORTAR SÓ EXCLUI UM ORÇAMENTO EM ANDAMENTO - NENHUMA PEÇA FOI "
                                        "RETIRADA E NADA FOI GRAVADO")
                             .arg(LBLOS->text()),
                         INFORMACAO);
            irPara("INICIAR");
            return;
        }
        if (mensagem(QStringLiteral("ATENÇÃO O SEU ORÇAMENTO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        // the budget under way is deleted and the order waits again for a technician's budget
        const QString os = LBLOS->text();
        const QString sps = LBLSPS->text();
        const bool gravado = gravarPasso([this](bool) { EXCLUIR_ORCAMENTO_EM_ANDAMENTO(numero(LBLOS)); });
        if (gravado)
            mensagem(registros::mensagemOsGravada(os, "ORÇAMENTO EXCLUIDO", SPS_AGUARDA_ORCAMENTO.texto(), sps),
                     INFORMACAO);
    });
}

// ---------------------------------------------------------------------------------------------
// The budget and the repair's finish

void KORVANTE_FRMORCA_TECNICO::BTREPARO_Click()
{
    trap("K-0544-00022", "BTREPARO_Click", [this] {
        if (plataforma::Status::lido(LBLSPS->text()) == SPS_ORCAMENTO_EM_ANDAMENTO) irPara("ORCATEC");
        else if (plataforma::Status::lido(LBLSPS->text()) == SPS_REPARO_ORCAMENTO) irPara("FINALIZAR");
        else
            INICIAR_TELA();  // any other status: the screen started again for the word it holds
    });
}

void KORVANTE_FRMORCA_TECNICO::BtSalvar_Click()
{
    trap("K-0544-00103", "BtSalvar_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        gravarEAvisar([this](bool notas) {
            calcularProximoStatus();
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            GRAVAR_OS_ORCA();
            GRAVAR_OS_ORCA_POSICAO();
            if (plataforma::Codigo::lido(LBLpOTec->text()) == POTEC_SEM_REPARO) GRAVAR_OS_LAUDOTECNICO();
            if (eh(acao(), "FINALIZAR")) {
                GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
                GRAVAR_OS_ARQUIVO_SERVICO();
            }
            GRAVAR_FLUXO_TRABALHO();
            if (notas) GRAVAR_OS_INFOSERVICE();
        });
    });
}

// ---------------------------------------------------------------------------------------------
// Writers of a step

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("K-0544-00034", "GRAVAR_OS_ARQUIVO_POSICAO", [this] {
        PosicaoOs p;
        p.PROCESSO = acao();
        p.NR_OS = LBLOS->text();
        p.SPS = LBLSPS->text();
        p.SPS_NEW = LBLSPS_NEW->text();
        p.CODTEC = core::SESSAO().CUS;
        p.ORCAMENTO = true;
        service::GRAVAR_OS_ARQUIVO_POSICAO(p);
    });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0544-00044", "GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE",
         [this] { service::GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(historicoDaTela()); });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ORCA()
{
    trap("K-0544-00029", "GRAVAR_OS_ORCA", [this] {
        OrcamentoOs o;
        o.PROCESSO = acao();
        o.NR_OS = LBLOS->text();
        o.DEFEITO_TECNICO = TXTDEFEITO->text();
        o.DETALHE_TECNICO = TXTDETALHE_TECNICO->text();
        o.DESCRICAO_SERVTEC = TXTDESCRICAO_SERVTEC->text();
        o.pOTec = LBLpOTec->text();
        o.HR_TPRV = MSKHRT->text();
        o.DIVERGE = OPTDIV->Value();
        o.OBS_DIVERGE = TXTDIVERGENCIA->text();
        o.SPS_NEW = LBLSPS_NEW->text();
        service::GRAVAR_OS_ORCA(o);
    });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ORCA_POSICAO()
{
    trap("K-0544-00041", "GRAVAR_OS_ORCA_POSICAO", [this] { service::GRAVAR_OS_ORCA_POSICAO(acao(), LBLOS->text()); });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_LAUDOTECNICO()
{
    trap("K-0544-00056", "GRAVAR_OS_LAUDOTECNICO",
         [this] { service::GRAVAR_OS_LAUDOTECNICO(laudoDaTela(core::SESSAO().CUS)); });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0544-00046", "GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        if (repara(acao())) LBLSPR->setText(SPR_PERIODO_ABERTO.texto());
        // a stopped period keeps the repair situation it was opened with
        const QString spr = eh(acao(), "PARAR REPARORCA") ? SPR_PERIODO_ABERTO.texto() : LBLSPR->text();
        const long long minutos = service::GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(
            FichaTecnicaOs{acao(), LBLOS->text(), core::SESSAO().CUS, spr});
        if (!repara(acao())) MINUTOS_PERIODO = minutos;
    });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_ARQUIVO_SERVICO()
{
    trap("K-0544-00045", "GRAVAR_OS_ARQUIVO_SERVICO",
         [this] { service::GRAVAR_OS_ARQUIVO_SERVICO(servicoDaTela(MINUTOS_PERIODO)); });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_FLUXO_TRABALHO()
{
    trap("K-0544-00035", "GRAVAR_FLUXO_TRABALHO", [this] {
        PassoFluxoOs f;
        f.NR_OS = LBLOS->text();
        f.SPS = LBLSPS->text();
        f.SPS_NEW = LBLSPS_NEW->text();
        f.CFS = LBLCFS->text();
        f.COMENTARIO_NOVO = COMENTARIO_NOVO_FLUXO_ORCAMENTO(acao());
        f.COMENTARIO = COMENTARIO_FLUXO_ORCAMENTO(acao(), LBLCS->text());
        // the row keeps the user of the desk that wrote it
        f.USUARIO = false;
        LBLPSE->setText(QString::number(GRAVAR_PASSO_FLUXO_TRABALHO(f)));
    });
}

void KORVANTE_FRMORCA_TECNICO::GRAVAR_OS_INFOSERVICE()
{
    trap("K-0544-00033", "GRAVAR_OS_INFOSERVICE", [this] {
        GRAVAR_NOTA_INFOSERVICE(LBLOS->text(), TEXTOS_INFOSERVICE_ORCAMENTO(acao(), LBLSPR->text(), LBLCCSP->text()));
    });
}

}  // namespace service
