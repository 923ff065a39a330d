// The external-repair screen: the key kinds and the number box, the unit's service order, its
// external-repair record and the dispatch-detail grid.

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "ctrlepf.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "service/orders/busca_os.h"
#include "services/interno.h"
#include "services/portao_os.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// ---------------------------------------------------------------------------------------------
// Key kinds and the number box

void CTRLEPROD_FRMCTRLEPF::escolherChave(const char* legenda, long long cor, bool esvaziar, bool focar)
{
    // This caption is more than display: TXTNUMERO_KeyPress compares it to find the key kind and
    // CONSISTE passes it to the order lookup, so the texts must match exactly, accents included.
    LBLMOSTRAOS->setText(QString::fromUtf8(legenda));
    LBLMOSTRAOS->setBackColor(cor);
    TXTNUMERO->setVisible(true);
    if (esvaziar) TXTNUMERO->clear();
    if (focar) SetFocus(TXTNUMERO);
}

// Focus moves to the number box unless the current action is ABERTURA or INICIAR.
void CTRLEPROD_FRMCTRLEPF::OPTOS_Click()
{
    escolherChave("ORDEM DE SERVIÇO", 0xC0FFFF, true, !acaoEh("ABERTURA") && !acaoEh("INICIAR"));
}

void CTRLEPROD_FRMCTRLEPF::OPTCTRLI_Click()
{
    escolherChave("CONTROLE INTERNO", 0xC0FFC0, true, false);
}

// Unlike the other two kinds, a number already typed is kept when this one is chosen.
void CTRLEPROD_FRMCTRLEPF::OPTSERIE_Click()
{
    escolherChave("NUMERO DE SERIE", 0xFFFFC0, false, !acaoEh("INICIAR"));
}

// Filters each key by the kind of number. When the filter returns true, the number is looked up as
// a SEL action.
void CTRLEPROD_FRMCTRLEPF::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("Y-0089-00044", "TXTNUMERO_KeyPress", [&] {
        const QString chave = LBLMOSTRAOS->text();
        // A caption that matches none of the three falls to OUTRO.
        const service::ModoNumero modo = chave == QStringLiteral("ORDEM DE SERVIÇO")  ? service::ModoNumero::OS
                                         : chave == QLatin1String("CONTROLE INTERNO") ? service::ModoNumero::CTRLI
                                         : chave == QLatin1String("NUMERO DE SERIE")  ? service::ModoNumero::SERIE
                                                                                      : service::ModoNumero::OUTRO;
        // the internal control number takes its "P" only as its first character
        const bool pForaDoInicio =
            KeyAscii == 'P' && (TXTNUMERO->cursorPosition() != 0 || TXTNUMERO->text().contains(QLatin1Char('P')));
        if (!service::FILTRAR_TECLA_CHAVE_OS(KeyAscii, modo)) {
            // Drops a P typed after other characters, and also a second P typed in front of an
            // existing one.
            if (pForaDoInicio) KeyAscii = 0;
            return;
        }
        if (TXTNUMERO->text().isEmpty()) {
            service::AVISAR_NUMERO_AUSENTE(modo);
            return;
        }
        // Set before CONSISTE, which chooses its branch by the action. The screen is then
        // restarted only if the check did not leave VER in G_VER.
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The unit

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_DADOS()
{
    trap("Y-0089-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        // The external-repair record is shown only after the service order itself could be shown.
        if (!exibirOrdem(numeroOs())) return;
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0089-00085", "MOSTRAR_DADOS_CTRLEPF",
         [this] { exibirRegistro(numeroOs(), QStringLiteral(" DIAS")); });
}

// ---------------------------------------------------------------------------------------------
// Dispatch-detail grid

void CTRLEPROD_FRMCTRLEPF::AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE()
{
    trap("Y-0089-00075", "AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE", [this] { ajustarGradeEnvio(); });
}

void CTRLEPROD_FRMCTRLEPF::CARREGAR_GRIDCTRLEPFENVIO_DETALHE()
{
    // the layout is a step of its own, so that a layout that fails is reported as the layout's
    trap("Y-0089-00076", "CARREGAR_GRIDCTRLEPFENVIO_DETALHE", [this] {
        AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE();
        escreverUnidadesDoEnvio(LBLNR_ENVIO->text().toLongLong());
    });
}

// An empty or non-numeric label gives 0. CONSISTE also writes 0 when the lookup finds no order, so
// both cases read alike as no order.
long long CTRLEPROD_FRMCTRLEPF::numeroOs() const
{
    return plataforma::regras::inteiro(LBLOS->text()).value_or(0);
}

}  // namespace external_repair
