#pragma once
// The base of the desk's two message screens, the internal mail and the task manager: a message
// to another user written on the pages of TABGERAL, its text in TXTASSUNTO held to what its column
// takes, a check's refusal shown on the page of the control it names, and a new contact with its
// address (the mail's sender, the task's party): the contact's entries, laid out on the frame a
// screen gives, their city's state and area code and their emptying.

#include "processo/TelaProcesso.h"

#include "platform/controles.h"

namespace desk {

class TelaMensagem : public processo::TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;

    plataforma::ui::Abas* TABGERAL = nullptr;
    plataforma::ui::Rotulo* LBLFORMULARIO = nullptr;             // the screen's name, hidden
    plataforma::ui::CaixaTextoMultilinha* TXTASSUNTO = nullptr;  // the message's text
    // the new contact
    plataforma::ui::CaixaTexto *TXTCONTATO = nullptr, *TXTENDERECO = nullptr, *TXTNUMERO = nullptr,
                               *TXTCOMPLEMENTO = nullptr, *TXTBAIRRO = nullptr, *TXTDDD = nullptr, *TXTEMail = nullptr;
    plataforma::ui::Combo* CMBCIDADE = nullptr;
    plataforma::ui::Rotulo* LBLUF = nullptr;
    plataforma::ui::MascaraEdicao *MSKCEP = nullptr, *MSKTEL = nullptr, *MSKFAX = nullptr, *MSKCEL = nullptr;

protected:
    // The screen's load: the window in its place, the context and process it was opened with
    // kept, its name `nome` as the current form, and the screen started at "INICIAR".
    void carregarComo(const QString& nome);
    // The names of the captions each screen gives its own.
    struct LegendasContato {
        const char* contato;
        const char* cep;
        const char* fone;
        const char* fax;
    };
    // The contact's captions and entries on `pai` (the city's caption, or button, is the screen's).
    void criarContatoNovo(QWidget* pai, const LegendasContato& nomes);
    // The state and area code of the city chosen in CMBCIDADE, where it has them.
    void mostrarUfDddDaCidade();
    // The contact's entries empty, its masks back to their empty form.
    void limparContatoNovo();
    // A text box of a TEXT column: typing stops at the column's size and a text set by code is cut
    // to it, as a pasted one is.
    static void limitarAoTexto(plataforma::ui::CaixaTextoMultilinha* caixa);
    // A check's failure: its message, then the control's page and frames brought forward, the
    // focus on it, and G_VER at "VER".
    void recusar(const QString& texto, int estilo, const QString& titulo, QWidget* controle);
};

}  // namespace desk
