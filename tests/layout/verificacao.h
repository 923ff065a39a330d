#pragma once
// The layout check of one window as it stands: every visible caption that does not fit its
// control at the program's font (label, button, check box, option, frame title, tab, grid column
// heading, menu-bar item behind the chevron), two visible sibling controls that overlap (a
// container and its children excepted), a visible control that stands outside its window
// or its container, and visible controls of the window that share one Alt key (the letter
// marked with "&" in their captions), each help line that names a control the user cannot
// press at that moment (ajuda.h), and the waiting bar (platform/db_barra.h) where it would stand on
// the window as it is: over a visible control or across a frame's edge, or its words not held by
// the room it gives them.

#include <QString>
#include <QWidget>

#include <functional>
#include <set>
#include <vector>

namespace layout {

// Kinds of finding.
inline const QString CORTADO = QStringLiteral("cortado");        // a caption that does not fit
inline const QString SOBREPOSTO = QStringLiteral("sobreposto");  // two controls over each other
inline const QString FORA = QStringLiteral("fora");              // outside its window or container
inline const QString IMPRESSO = QStringLiteral("impresso");      // printed outside the printable area
inline const QString VALOR = QStringLiteral("valor");            // a printed value cut or run into the next
inline const QString ERRO = QStringLiteral("erro");              // a screen state that raised an error
inline const QString ATALHO = QStringLiteral("atalho");          // two controls under one Alt key
inline const QString BARRA = QStringLiteral("barra");            // the waiting bar over a control, or its words cut

struct Achado {
    QString tipo;
    QString tela;      // the screen (or the printed layout)
    QString controle;  // the control (two for an overlap, "A | B", all for a shared Alt key), or the printed text's place
    QString detalhe;   // what was measured
    QString estado;    // the state it was seen in
    // What identifies the finding in the allow-lists: kind, screen and control.
    QString chave() const { return tipo + QLatin1Char(' ') + tela + QLatin1Char(' ') + controle; }
};

// The findings on `janela` in its present state (named `estado` in them).
std::vector<Achado> verificarJanela(QWidget& janela, const QString& tela, const QString& estado);

// A control's name in the findings: its objectName, or its kind and place under the nearest
// named container ("FRAOPCAO/QLabel#2").
QString nomeControle(const QWidget& w);

// Each page of every visible tab strip of `janela` brought forward in turn, and the strips a page
// shows within it likewise (each strip once, `vistas` holding those walked): `mostrar` brings a
// page forward under the state's name (false: it could not be shown, the page is skipped), `ver`
// checks the window under that name. Each strip is given back the page it showed at its end
// (`restaurar`).
void percorrerAbas(QWidget& janela, const QString& estado, std::set<QObject*>& vistas,
                   const std::function<bool(QWidget& abas, int pagina, const QString& estado)>& mostrar,
                   const std::function<void(QWidget& abas, int pagina)>& restaurar,
                   const std::function<void(const QString& estado)>& ver);

}  // namespace layout
