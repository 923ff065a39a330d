// The writing commands of the receipt protocol screen: "Concluir" (the send, and the taking back
// of a refused sending), "Liberar", "Recusar" and "Estornar". Each checks what the user entered,
// reads the screen into the state of its step, runs the step (one guarded unit of work: all of
// it or nothing, and nothing when another workstation moved the record meanwhile) and restarts
// the screen. The sending sheet is printed once the send has been committed.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "services/grades.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {
const QString SIM = QStringLiteral("SIM");
}  // namespace

bool DEREC_FRMPSS_RMR::modoEstorno() const
{
    return plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RMR_MANUTENCAO &&
           LBLCMER->text() == QLatin1String("ESTORNAR");
}

std::vector<MarcadoRmr> DEREC_FRMPSS_RMR::itensMarcados() const
{
    std::vector<MarcadoRmr> marcados;
    for (const ItemRmr& i : services::grade::marcadas(itensMostrados, *GRIDRELDADOS, 0, SIM, GRIDRELDADOS->FixedRows()))
        marcados.push_back(i.marcado());
    return marcados;
}

ComandoRmr DEREC_FRMPSS_RMR::estadoComando() const
{
    ComandoRmr c = comandoDoProtocolo();
    c.dPSS = LBLdPSS->text();
    c.cSetor = LBLcSetor->text();
    c.IDtENTREGA = LBLIDtENTREGA->text();
    c.IDtENVIO = LBLIDtENVIO->text();
    c.SIT_LDP = LBLSIT_LDP->text();
    c.SIT_RNCP = LBLSIT_RNCP->text();
    c.sRNCP = LBLsRNCP->text();
    c.nDevMerc = LBLnDevMerc->text();
    c.TE = LBLTE->text();
    c.NR_FISCAL = LBLNR_FISCAL->text();
    c.IDtRS = LBLIDtRS->text();
    c.CRS = LBLCRS->text();
    c.CMZ = LBLCMZ->text();
    c.OBS_EVP = TXTOBS_ENVIO->text();
    c.OBS_LDP = TXTOBS_LDP->text();
    c.OBS_RNCP = TXTOBS_RNCP->text();
    c.OBS_LNCP = TXTOBS_LRCNP->text();
    c.marcados = itensMarcados();
    // the entry invoice's items of a type-8 protocol carry no marks: they all go
    c.QTDE = plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_AQUISICAO
                 ? GRIDRELDADOS->Rows() - GRIDRELDADOS->FixedRows()
                 : c.marcados.size();
    return c;
}

void DEREC_FRMPSS_RMR::iniciarComando(const char* processo)
{
    // each command computes its statuses afresh
    LBLSPS_NEW->clear();
    LBLCCSP->clear();
    SREP_CTRLEPF = 0;
    if (processo) LBLPROCESSO->setText(QLatin1String(processo));
}

void DEREC_FRMPSS_RMR::concluirComando(const ResultadoRmr& resultado, const char* processo)
{
    // a step the status rule has nothing to go on with wrote nothing: the user reads why
    if (!resultado.recusa.isEmpty()) mensagem(resultado.recusa, EXCLAMACAO);
    if (resultado.SPS_NEW) LBLSPS_NEW->setText(QString::number(*resultado.SPS_NEW));
    LBLPROCESSO->setText(QLatin1String(processo));
    INICIAR_TELA();
}

void DEREC_FRMPSS_RMR::BtConcluir_Click()
{
    trap("D-0144-00109", "BtConcluir_Click", [this] {
        if (!concluiPasso()) return;
        iniciarComando(nullptr);
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const ResultadoRmr r = ENVIAR_RMR(estadoComando());
        if (r.nENVIO) {
            LBLnENVIO->setText(QString::number(r.nENVIO));
            LBLNRCTRL->setText(LBLnENVIO->text());
            LBLCTRL->setText("ENVIO");
            // the sheet of a sending that is in the database
            IMPRESSAO();
            mensagem(MSG_PASSO_RMR(r, r.nENVIO, false));
        }
        concluirComando(r, "INFORMAR");
    });
}

void DEREC_FRMPSS_RMR::BTLIBERAR_Click()
{
    trap("D-0144-00153", "BTLIBERAR_Click", [this] {
        iniciarComando("LIBERAR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CONSISTE_ACESSO();
        if (G_VER == QLatin1String("VER")) return;
        const ResultadoRmr r = LIBERAR_ENVIO_RMR(estadoComando());
        if (!r.recusa.isEmpty()) {
            mensagem(r.recusa);
            return;
        }
        if (r.IDestq) LBLIDEstq->setText(QString::number(r.IDestq));
        if (r.gravado) mensagem(MSG_PASSO_RMR(r, plataforma::regras::inteiro(LBLnENVIO->text()).value_or(0), true));
        concluirComando(r, "INFORMAR");
    });
}

void DEREC_FRMPSS_RMR::BTRECUSAR_Click()
{
    trap("D-0144-00133", "BTRECUSAR_Click", [this] {
        iniciarComando("RECUSAR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // refusing is the destination's decision as releasing is
        CONSISTE_ACESSO();
        if (G_VER == QLatin1String("VER")) return;
        const ComandoRmr c = estadoComando();
        const ResultadoRmr r = RECUSAR_ENVIO_RMR(c);
        if (!r.recusa.isEmpty()) {
            mensagem(r.recusa);
            return;
        }
        // the refusal says what it wrote, as a release does
        if (r.gravado)
            mensagem(MSG_RECUSA_RMR(r, plataforma::regras::inteiro(c.nENVIO).value_or(0),
                                    plataforma::regras::inteiro(c.RMR).value_or(0)));
        concluirComando(r, "INICIAR");
    });
}

void DEREC_FRMPSS_RMR::BTESTORNAR_Click()
{
    trap("D-0479-00002", "BTESTORNAR_Click", [this] {
        iniciarComando("CONCLUIR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // a reversal that would be refused is not offered for confirmation
        if (const QString recusa = RECUSA_ESTORNO_RMR(estadoComando()); !recusa.isEmpty()) {
            mensagem(recusa, EXCLAMACAO);
        } else if (confirmarEstornoRmr()) {
            const ResultadoRmr r = ESTORNAR_RMR(estadoComando(), LBLCES->text(), TXTJUSTIFICATIVA->text());
            if (!r.recusa.isEmpty()) mensagem(r.recusa, EXCLAMACAO);
            else if (r.gravado)
                mensagem(MSG_ESTORNO_RMR(r, plataforma::regras::inteiro(LBLnENVIO->text()).value_or(0)));
            if (r.SPS_NEW) LBLSPS_NEW->setText(QString::number(*r.SPS_NEW));
        }
        BTCANCELAR_Click();
    });
}

void DEREC_FRMPSS_RMR::BtAbortar_Click()
{
    // the button "ABORTAR" has no action
}

void DEREC_FRMPSS_RMR::CHKESTORNO_Click()
{
    trap("D-0479-00028", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void DEREC_FRMPSS_RMR::CMBJUSTIFICATIVA_Click()
{
    trap("D-0479-00029", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        LBLCES->setText(BUSCAR_MOTIVO_ESTORNO(LBLPSE->text(), CMBJUSTIFICATIVA->text()));
    });
}

}  // namespace receiving
