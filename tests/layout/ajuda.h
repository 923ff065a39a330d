#pragma once
// The help lines of a window as it stands: every visible label that tells the user to press a
// control ("TECLE ALTERAR ITEM PARA ALTERAR O ITEM", "Tecle Etiqueta Para Imprimir a Etiqueta")
// names one the user can press at that moment, or, for a press the help puts after a step of the
// user's ("INFORME OS DADOS E TECLE SALVAR"), one the window holds. A control a help line names is
// found by its caption (a button's, an option's, a check box's, a tab's; a button with a picture
// only, by its name without the "BT" before it), letters compared without case, accents or the
// "&" of the Alt key. Each finding is of the kind `ajuda`, its control the help label and the name it gives
// ("LBLAJUDA > ALTERAR ITEM"), its detail what stands in the way: the control hidden, disabled,
// its tab hidden, or no control of the window with that caption. An empty help line where the
// window offers a step of the work is a finding too ("LBLAJUDA > (vazia)").

#include "verificacao.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace layout {

inline const QString AJUDA = QStringLiteral("ajuda");  // a help line that names what cannot be pressed

// The findings of the window's help lines as it stands: a name the user cannot press there; and
// an empty help line (LBLAJUDA shown with no text) where the window offers a step of the work
// (a button that is not its exit, its help or its Cancelar), so the user is told nothing of what
// the screen waits for. A name the help puts after a step of the user's ("INFORME OS DADOS E
// TECLE SALVAR") that cannot be pressed yet is no finding here: it goes into `depois`, when given,
// for a walk to check that some state of the same process offers it (ajudas).
std::vector<Achado> verificarAjuda(QWidget& janela, const QString& tela, const QString& estado,
                                   std::vector<Achado>* depois = nullptr);

// The names the user can press in the window now (each as palavrasAjuda joins its caption's
// words), as the help check compares them.
QStringList pressionaveis(QWidget& janela);

// The words of a text as the check compares them: upper case, no accents, no "&" of an Alt key,
// each run of signs between them one blank; a sign that ends a phrase (",", "-", ";", ":", "(",
// ")", "/", ">") a word "|" of its own, the end of a sentence a word ".".
QStringList palavrasAjuda(const QString& texto);

// The names a help text gives: after each "TECLE" (the words that lead to it, "O BOTAO", "SOBRE",
// "NO BOTAO DE", left out) the words up to the first that ends the phrase (PARA, E, OU, an
// article, a sign), and after an "OU" of the same sentence the words that name a control of
// `legendas` ("… OU SAIR PARA SAIR"); nothing where the press is of a key or of a message box's
// answer rather than of a control (ENTER, ESC, a function key, SIM, "QUALQUER TECLA", "SOBRE O
// LABEL", "ESTE BOTAO"). A name is `conhecido` where a caption of `legendas` is it or begins with
// it ("ENCERRAR" for "Encerrar Pedido"); `depois` where the help asks for a step of the user's
// before that press in the same clause ("INFORME OS DADOS E TECLE SALVAR", "APOS FEITO ISTO
// TECLE PESQUISAR"): the screen shows that control once the step is done, so the check asks only
// that the window hold it (and, where the step is a choice, that a walk of the process offers it).
struct NomeAjuda {
    QString nome;
    bool conhecido = false;
    bool depois = false;
    bool escolha = false;  // that step is a choice among what the screen offers (SELECIONE, UTILIZE …)
};
std::vector<NomeAjuda> nomesDaAjuda(const QString& texto, const QStringList& legendas);

}  // namespace layout
