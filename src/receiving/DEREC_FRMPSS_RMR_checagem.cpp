// The checks of each step of the receipt protocol screen and its next status.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "passos_rmr.h"

#include "services/combos.h"
#include "services/protocolo_rmr.h"

#include "core/consultas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// Checks what the step named in LBLPROCESSO needs and answers through the global G_VER: empty lets
// the step go on, VER stops it. The checks run in order and the first failure returns, so the user
// deals with one message at a time. A process with no branch here passes.
void DEREC_FRMPSS_RMR::CONSISTE()
{
    trap("D-0144-00007", "CONSISTE", [this] {
        // Emptied first, so that a refusal left by an earlier check does not stop this one.
        G_VER.clear();
        // a new sending takes the marked items; a purchase, an entry invoice or a material protocol
        // goes without them
        const auto semItemParaEnviar = [this] {
            // False means the sending may go on. The marks are not looked at for the types that go
            // without them; for the others one marked item is enough.
            if (ENVIO_SEM_MARCAS(LBLIDtRMR->text()) || !itensMarcados().empty()) return false;
            mensagem(QStringLiteral("NENHUM ITEM SELECIONADO PARA ENVIO"));
            return true;
        };
        // Marks the failure and leads the user to it. The default -1 leaves the page as it is,
        // since 0 is a page too. The page is turned before the focus is set, so that the control
        // is in view when it gets it.
        const auto falhar = [this](int aba = -1, QWidget* foco = nullptr) {
            if (aba >= 0) TABGERAL->setTab(aba);
            if (foco) SetFocus(foco);
            G_VER = QStringLiteral("VER");
        };
        const QString processo = LBLPROCESSO->text();

        if (processo == QLatin1String("SEL")) {
            if (TXTNUMERO->text().isEmpty()) return falhar();
            // The number typed is resolved as a protocol or a sending according to LBLMSELECAO,
            // and the labels for both numbers are handed over for the result.
            if (!escolherRmrOuEnvio(LBLMSELECAO->text(), TXTNUMERO->text(), *LBLRMR, *LBLnENVIO)) falhar();
            return;
        }

        if (processo == QLatin1String("ENVIAR")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*LBLIDtRMR, "Tipo de RMR")) {
                setTabIndex(CMBTIPO_RMR, 0);
                return falhar(3);
            }
            const struct {
                Combo* combo;
                Rotulo* codigo;
                const char* campo;
            } listas[] = {{CMBTIPO_ENTREGA, LBLIDtENTREGA, "Tipo de Entrega da Mercadoria"},
                          {CMBTIPO_ENVIO, LBLIDtENVIO, "Tipo de Envio da Mercadoria"},
                          {CMBDESTINO_PSS, LBLdPSS, "Destino do Protocolo"}};
            // Each list is checked together with the label that holds its code, and a failure
            // turns to page 3 with the focus on the list at fault.
            for (const auto& l : listas)
                if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*l.combo, *l.codigo, QString::fromUtf8(l.campo)))
                    return falhar(3, l.combo);
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBNOME_SETOR, *LBLcSetor, "Qual o Setor Deseja Enviar")) {
                // VERIFICAR_RMR may have locked the sector, so it is unlocked here; otherwise the
                // user could not supply what the message asks for.
                CMBNOME_SETOR->setTextValue({});
                CMBNOME_SETOR->setEnabled(true);
                setTabIndex(CMBNOME_SETOR, 0);
                return falhar();
            }
            if (CMBNOME_SETOR->text() == QLatin1String("TODOS")) {
                mensagem(QStringLiteral("Informação Obrigatoria Ausente !!  Selecione Um Setor  !! não Foi Informado * "
                                        "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                         EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
                return falhar(-1, CMBNOME_SETOR);
            }
            // Page 2 holds the item grid, where the marks are set.
            if (semItemParaEnviar()) return falhar(2);
            return;
        }

        if (processo == QLatin1String("LIBERAR RECUSA")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBPOSICAO_PSS_RNCP, *LBLSIT_RNCP,
                                                          QStringLiteral("Posição do Recebimento"))) {
                // Text and code are emptied together, so that no code stays behind without the
                // text it belongs to.
                CMBPOSICAO_PSS_RNCP->setTextValue({});
                LBLSIT_RNCP->clear();
                setTabIndex(CMBPOSICAO_PSS_RNCP, 0);
                return falhar();
            }
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTOBS_LRCNP, QStringLiteral("Observação de Recusa"))) {
                setTabIndex(TXTOBS_LRCNP, 0);
                return falhar();
            }
            // sent again, it takes the items marked
            if (plataforma::Codigo::lido(LBLSIT_RNCP->text()) == SIT_RNCP_REENVIAR && semItemParaEnviar())
                return falhar(2);
            return;
        }

        if (processo == QLatin1String("LIBERAR")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBPOSICAO_LDP, *LBLSIT_LDP,
                                                          QStringLiteral("Posição do Material")))
                return falhar(2, CMBPOSICAO_LDP);
            // A reason is asked for just when the material is refused. The test goes by the text
            // shown, whereas CMBPOSICAO_LDP_Click goes by the code, so the wording must match the
            // entry in the list.
            if (CMBPOSICAO_LDP->text() != QStringLiteral("NÃO CONFORME")) return;
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBRECUSA, *LBLsRNCP, "Motivo da Recusa"))
                return falhar(2, CMBRECUSA);
            return;
        }

        if (processo == QLatin1String("RECUSAR")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBRECUSA, QStringLiteral("Situação do Material"))) {
                setTabIndex(CMBRECUSA, 0);
                return falhar(2);
            }
            if (CMBPOSICAO_LDP->text() != QStringLiteral("NÃO CONFORME")) return;
            // The test runs the other way round from those above: success returns here, and
            // failure falls through to a further message.
            if (services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBRECUSA, *LBLsRNCP, "Motivo da Recusa")) return;
            mensagem(QStringLiteral("FAVOR INFORMAR O MOTIVO DA RECUSA DO RMR "), INFORMACAO,
                     QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-INFORMAÇÃO OBRIGATORIA AUSENTE"));
            return falhar(2, CMBRECUSA);
        }

        if (processo == QLatin1String("CONCLUIR")) {
            // the reversal: a reason of the process, as the list holds it, and a justification
            const QString motivo = QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO");
            if (CMBJUSTIFICATIVA->text().isEmpty()) {
                mensagem(motivo);
                return falhar();
            }
            // The reason is looked up by the process option and the text. A text that finds no
            // code leaves LBLCES empty and is refused like a missing one.
            LBLCES->setText(BUSCAR_MOTIVO_ESTORNO(LBLPSE->text(), CMBJUSTIFICATIVA->text()));
            if (LBLCES->text().isEmpty()) {
                mensagem(motivo);
                return falhar(-1, CMBJUSTIFICATIVA);
            }
            if (TXTJUSTIFICATIVA->text().isEmpty()) {
                mensagem(QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"));
                return falhar(-1, TXTJUSTIFICATIVA);
            }
        }
    });
}

// Gathers the state of the step from the labels and lets PROXIMO_STATUS_RMR choose the status. The
// codes are taken as they stand, so the choices that fill LBLdPSS, LBLSIT_LDP and LBLSIT_RNCP must
// have been made before the call.
void DEREC_FRMPSS_RMR::ATUALIZAR_STATUS_MERIDANO()
{
    trap("D-0144-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        EstadoStatusRmr e;
        e.PRC = LBLPRC->text();
        e.PROCESSO = LBLPROCESSO->text();
        e.PSE = LBLPSE->text();
        e.IDtRMR = LBLIDtRMR->text();
        e.dPSS = LBLdPSS->text();
        e.SIT_LDP = LBLSIT_LDP->text();
        e.SIT_RNCP = LBLSIT_RNCP->text();
        e.CCSP = LBLCCSP->text();
        e.SREP_CTRLEPF = SREP_CTRLEPF;
        // When no next status comes back, LBLSPS_NEW keeps the one it had.
        if (const auto sps = PROXIMO_STATUS_RMR(e)) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

}  // namespace receiving
