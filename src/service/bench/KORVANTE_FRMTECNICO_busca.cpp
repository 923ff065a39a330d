// The technician bench's search: the key-kind options, the key filter of the number field, the
// search started by Enter or by a click on the work list, and the work list itself.

#include "KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"

#include "bancada_fluxo.h"
#include "service/comum/linhas_grade.h"
#include "service/orders/busca_os.h"

#include "core/sessao.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Turns a chosen key kind, typed keys or a clicked work-list line into one search. Each option
// hands its settings to escolherModo, which stores the kind in estado_.CTRL; modoNumero translates
// that word for the key filter and the number test, so the kind must be set before a number is
// searched. Typing and the list click both end in pesquisar, which sets the step and runs
// CONSISTE. The click finds its order through fluxo_, so those lines and the ones shown in
// GRIDDADOS have to change together.
struct ModoBusca {
    const char* ctrl;
    const char* ajuda;
    const char* legenda;
    long long cor;
    bool limpa;
    // the action words at which the number field does not take the focus
    const char* semFoco[2];
};

}  // namespace

static void escolherModo(KORVANTE_FRMTECNICO& t, const ModoBusca& m)
{
    t.estado().CTRL = QString::fromLatin1(m.ctrl);
    t.mostrarEstado();
    t.LBLAJUDA->setText(QString::fromUtf8(m.ajuda));
    t.LBLMOSTRAOS->setText(QString::fromUtf8(m.legenda));
    t.LBLMOSTRAOS->setBackColor(m.cor);
    t.TXTNUMERO->setVisible(true);
    t.TXTNUMERO->setEnabled(true);
    // Only the OS and CTRLI kinds ask for this; switching to SERIE or OP keeps the number already
    // typed.
    if (m.limpa) t.TXTNUMERO->clear();
    // The field is already visible and enabled here, so a match withholds the focus and nothing
    // else. With acao "ABERTURA", choosing OS stops here while choosing CTRLI still moves the
    // focus. The null test covers kinds that name a single word.
    for (const char* palavra : m.semFoco)
        if (palavra && t.estado().acao == QLatin1String(palavra)) return;
    t.SetFocus(t.TXTNUMERO);
}

void KORVANTE_FRMTECNICO::OPTOS_Click()
{
    trap("K-0088-05022", "OPTOS_Click", [this] {
        escolherModo(*this, {"OS",
                             "INFORME O NUMERO DA ORDEM DE SERVIÇO E E TECLE ENTER",
                             "ORDEM DE SERVIÇO",
                             0xC0FFFF,
                             true,
                             {"ABERTURA", "INICIAR"}});
    });
}

void KORVANTE_FRMTECNICO::OPTCTRLI_Click()
{
    trap("K-0088-05021", "OPTCTRLI_Click", [this] {
        escolherModo(*this, {"CTRLI",
                             "INFORME O NUMERO DO CTRL INTERNO PXXXXXX , TECLE ENTER",
                             "CONTROLE INTERNO",
                             0xC0FFC0,
                             true,
                             {"INICIAR", "REINICIAR"}});
    });
}

void KORVANTE_FRMTECNICO::OPTSERIE_Click()
{
    trap("K-0088-05020", "OPTSERIE_Click", [this] {
        escolherModo(*this, {"SERIE",
                             "INFORME O NUMERO DE SERIE DO PRODUTO E TECLE ENTER",
                             "NUMERO DE SERIE",
                             0xFFFFC0,
                             false,
                             {"INICIAR", nullptr}});
    });
}

void KORVANTE_FRMTECNICO::OPTORDEMPRODUCAO_Click()
{
    trap("K-0088-05019", "OPTORDEMPRODUCAO_Click", [this] {
        escolherModo(*this, {"OP",
                             "INFORME O NUMERO DA ORDEM DE PRODUÇÃO  E TECLE ENTER",
                             "ORDEM DE PRODUÇÃO",
                             0xFFFFC0,
                             false,
                             {"INICIAR", nullptr}});
    });
}

void KORVANTE_FRMTECNICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0088-00520", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        // KeyAscii goes in by reference, so the filter can change the key the field receives as
        // well as say when to search.
        if (FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, modoNumero())) pesquisar();
    });
}

ModoNumero KORVANTE_FRMTECNICO::modoNumero() const
{
    const QString& ctrl = estado_.CTRL;
    if (ctrl == QLatin1String("OS")) return ModoNumero::OS;
    if (ctrl == QLatin1String("CTRLI")) return ModoNumero::CTRLI;
    if (ctrl == QLatin1String("SERIE")) return ModoNumero::SERIE;
    // OP ends here, as does a CTRL that is still empty.
    return ModoNumero::OUTRO;
}

void KORVANTE_FRMTECNICO::pesquisar()
{
    // Leaving before any assignment keeps the current step and state intact when there is no
    // number to search.
    if (!NUMERO_INFORMADO(TXTNUMERO->text(), modoNumero())) return;
    estado_.PSE = PSE_BANCADA;
    emPasso(QStringLiteral("SEL"));
    CONTADOR_OCIOSO = 0;
    // CONSISTE picks its branch by the action word, so the step comes first. It returns nothing
    // and leaves its answer in G_VER, so the follow-up has to come after it.
    CONSISTE();
    seguirConsistencia(TXTNUMERO);
}

void KORVANTE_FRMTECNICO::GRIDDADOS_Click()
{
    trap("K-0088-00852", "GRIDDADOS_Click", [this] {
        // the line the list's current row stands on (a list without lines opens nothing)
        const LinhaFluxoTrabalho* linha = linhas::daLinha(fluxo_, GRIDDADOS->Row());
        if (!linha) return;
        const QString numero = linha->NR_OS;
        // The number is an order number, so the kind must be OS before the search. OPTOS_Click
        // also clears TXTNUMERO, which is why the text is written only afterwards.
        if (OPTOS->Value()) OPTOS_Click();
        else OPTOS->setValue(true);
        estado_.PSE = PSE_BANCADA;
        mostrarEstado();
        TXTNUMERO->setText(numero);
        pesquisar();
    });
}

void KORVANTE_FRMTECNICO::CHKTECNICO_Click()
{
    trap("K-0088-05023", "CHKTECNICO_Click", [this] { BTINICIAR->setVisible(CHKTECNICO->Value() == 1); });
}

void KORVANTE_FRMTECNICO::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0088-00804", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS);
        // Emptied with the grid, so a later click cannot open an order that is no longer listed.
        fluxo_.clear();
    });
}

void KORVANTE_FRMTECNICO::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("K-0088-00805", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS);
        fluxo_ = LER_FLUXO_TRABALHO(core::SESSAO().cus());
        linhas::preencher(*GRIDDADOS, fluxo_);
        // An empty list leaves the visibility of GRIDRELSERVICO as it was; it does not hide it.
        if (!fluxo_.empty()) GRIDRELSERVICO->setVisible(true);
    });
}

}  // namespace service
