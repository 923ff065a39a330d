// The purchase request screen: the checks of each action word and the next-status rule.

#include "COMPRA_FRMSOLICITACOMPRA.h"

#include "purchasing/codigos.h"

#include "services/combos.h"
#include "services/compras.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

// ---------------------------------------------------------------------------------------------
// checks and status

void COMPRA_FRMSOLICITACOMPRA::CONSISTE()
{
    // The verdict travels in G_VER: it is emptied here and becomes "VER" on a refusal, so callers
    // test it right after the call. An action word with no branch below passes unchecked.
    trap("P-0030-00007", "CONSISTE", [this] {
        G_VER.clear();
        // a required entry: the shared warning, and the focus where the entry can take it
        const auto exigir = [this](QWidget* controle, const char* campo) {
            if (services::AVISAR_CAMPO_OBRIGATORIO(*controle, QString::fromUtf8(campo))) return true;
            G_VER = QStringLiteral("VER");
            SetFocus(controle);
            return false;
        };
        const QString a = acao();
        if (a == QLatin1String("SEL")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*TXTNUMERO, QStringLiteral("Numero da Solicitação de Compra"))) {
                G_VER = QStringLiteral("VER");
                return;
            }
            // The label carries the number from here on: MOSTRAR_DADOS and the grid loaders read
            // LBLnScpra, not the box.
            LBLnScpra->setText(TXTNUMERO->text());
            // a number beyond a request key names no request
            const auto numero = NUMERO_SOLICITACAO(TXTNUMERO->text());
            if (!numero) {
                mensagem(QStringLiteral("Solicitação de Compra não Localizado"));
                G_VER = QStringLiteral("VER");
                return;
            }
            if (!services::VERIFICAR_SOLICITACAO_COMPRA(LBLPSE->text().toLongLong(), LBLIDtSCPRA->text().toLongLong(),
                                                        *numero))
                G_VER = QStringLiteral("VER");
        } else if (a == QLatin1String("NOVO")) {
            // Each refusal returns at once, so the user gets one warning at a time, with the focus
            // on the entry it names.
            if (!exigir(CMBSTATUSSCPRA, "Status do Pedido")) return;
            if (!exigir(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra")) return;
            // the type list stays hidden: the type preset from the department stands for it
            const QString campo = QStringLiteral("Tipo de Solicitação de Compra");
            // isHidden() looks at the list's own flag; isVisible() would also be false while a
            // parent or its tab is not shown, and would pick the wrong check.
            const bool tipo = CMBTIPOSCPRA->isHidden()
                                  ? services::AVISAR_CAMPO_OBRIGATORIO(*LBLIDtSCPRA, campo)
                                  : services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBTIPOSCPRA, *LBLIDtSCPRA, campo);
            if (!tipo) {
                G_VER = QStringLiteral("VER");
                SetFocus(CMBTIPOSCPRA);
            }
        } else if (a == QLatin1String("APROVAR")) {
            if (!exigir(TXTQTDE, "Quantidade do Pedido")) return;
            exigir(CMBSTATUS, "Status do Pedido");
        } else if (a == QLatin1String("INCLUIR")) {
            exigir(TXTQTDE, "Quantidade do Pedido");
        } else if (a == QLatin1String("ALTERAR")) {
            // A change is judged on TXTQTDENOVA, while approval and inclusion are judged on
            // TXTQTDE.
            exigir(TXTQTDENOVA, "Quantidade do Pedido");
        } else if (a == QLatin1String("ENCERRAR") || a == QLatin1String("CONCLUIR")) {
            exigir(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra");
        }
    });
}

// Turns the action word into the next status and leaves it in LBLSPS_NEW, where the writers pick
// it up. It must therefore run after the word is set and before the write.
void COMPRA_FRMSOLICITACOMPRA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("P-0030-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        // The qualifier is needed: inside the class the bare name finds this method, which takes
        // no arguments. A label without a valid number is passed as 0.
        LBLSPS_NEW->setText(purchasing::ATUALIZAR_STATUS_MERIDANO(LBLPSE->text(), acao(), core::SESSAO().NASHA,
                                                                  numero.value_or(0), LBLSPS_NEW->text()));
    });
}

}  // namespace purchasing
