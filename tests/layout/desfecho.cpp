/*
 * Runs one action on a screen and works out what came of it by comparing the state before with the
 * state after. The screen is written out as text, a line for its title and one for each control in
 * sight, with a grid shortened to a digest, so that a plain string comparison finds a change.
 * Boxes, opened screens, printouts, commits and outside effects are kept as running totals or
 * growing lists: their values are noted before the action and the difference is taken afterwards.
 */
#include "desfecho.h"

#include "verificacao.h"

#include "platform/controle_grade.h"
#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace plataforma;
using namespace plataforma::ui;

namespace layout {

namespace {

// A grid's rows as a digest: its size, its current cell and every cell (of a long list, the first
// and last thousand rows).
QString retratoDaGrade(const Grade& g)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    const auto linha = [&](int r) {
        for (int c = 0; c < g.Cols(); ++c) {
            // The tab and the newline below keep the cell borders in the digest: "ab", "c" and
            // "a", "bc" give different input.
            h.addData(g.TextMatrix(r, c).toUtf8());
            h.addData(QByteArrayView("\t"));
        }
        h.addData(QByteArrayView("\n"));
    };
    if (g.Rows() <= 2000) {
        for (int r = 0; r < g.Rows(); ++r) linha(r);
    } else {
        // With 2001 rows these loops take 0 to 999 and 1001 to 2000, so a new text in row 1000
        // alone leaves the digest as it was.
        for (int r = 0; r < 1000; ++r) linha(r);
        for (int r = g.Rows() - 1000; r < g.Rows(); ++r) linha(r);
    }
    return QStringLiteral(" %1x%2 @%3,%4 ").arg(g.Rows()).arg(g.Cols()).arg(g.Row()).arg(g.Col()) +
           QString::fromLatin1(h.result().toHex());
}

}  // namespace

QString retratoDaTela(QWidget& janela, const QWidget* fora)
{
    QStringList r{janela.windowTitle()};
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        // isVisibleTo does not ask whether the window itself is shown; the first test leaves out
        // children that are windows of their own.
        if (w->window() != &janela || !w->isVisibleTo(&janela)) continue;
        if (fora && (w == fora || fora->isAncestorOf(w))) continue;
        QString l = nomeControle(*w) + (w->isEnabled() ? QString() : QStringLiteral(" [desabilitado]"));
        // its colours as it draws them (a key that lights up, a field that turns red)
        const QPalette& p = w->palette();
        for (const QPalette::ColorRole papel : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                                QPalette::ButtonText, QPalette::Base, QPalette::Text})
            l += QLatin1Char(' ') + p.color(papel).name();
        if (!w->styleSheet().isEmpty()) l += QLatin1Char(' ') + w->styleSheet();
        if (auto* g = qobject_cast<Grade*>(w)) {
            l += retratoDaGrade(*g);
        } else if (auto* x = qobject_cast<QLabel*>(w)) {
            l += QLatin1Char(' ') + x->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            l += QLatin1Char(' ') + b->text();
            if (b->isCheckable()) l += b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            l += QLatin1Char(' ') + e->text();
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            l += QLatin1Char(' ') + p->toPlainText();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            l += QStringLiteral(" %1 (%2 entradas)").arg(c->currentText()).arg(c->count());
        } else if (auto* m = qobject_cast<QGroupBox*>(w)) {
            l += QLatin1Char(' ') + m->title();
        } else if (auto* a = qobject_cast<QTabWidget*>(w)) {
            l += QStringLiteral(" aba %1").arg(a->currentIndex());
        }
        r << l;
    }
    return r.join(QLatin1Char('\n'));
}

Desfecho Observador::observar(Form& tela, const std::function<void(Form&)>& acao, const QWidget* fora)
{
    QApplication::processEvents();
    const QString nome = tela.nomeTela();
    // The action may destroy this list; the pointer then turns null and the second picture leaves
    // nothing out.
    QPointer<const QWidget> lista(fora);
    const QString antes = retratoDaTela(tela, fora);
    const long long gravacoes = db::gravacoesConfirmadas();
    const long long efeitos = sistema::efeitosExternos();
    const size_t caixas = respostas_.textos.size();
    const size_t telas = telas_.aberturas().size();
    // a printer dialog the action opens is cancelled, as a careful user does (it is shown: a window)
    impressoras_.limpar();
    for (int i = 0; i < 3; ++i) impressoras_.cancelarDialogo();
    const int dialogos = impressoras_.dialogosMostrados();
    const size_t documentos = impressoras_.documentos().size();
    Desfecho d;
    QPointer<Form> t(&tela);
    try {
        acao(tela);
        // An error held back while the action ran surfaces here, inside the try, and is counted as
        // this action's.
        ui::relancarPendente();
    } catch (const ProgramaEncerrado&) {
        d.encerrou = true;
    } catch (const std::exception&) {
        d.falhou = true;
        try {
            // Drains what is still pending, so that it does not surface during the next action.
            ui::relancarPendente();
        } catch (...) {
        }
    }
    QApplication::processEvents();
    d.gravacoes = db::gravacoesConfirmadas() - gravacoes;
    d.efeitos = sistema::efeitosExternos() - efeitos;
    // With 2 texts before and 5 now, indices 2 to 4 are the new ones.
    for (size_t i = caixas; i < respostas_.textos.size(); ++i) d.caixas << respostas_.textos[i];
    for (size_t i = telas; i < telas_.aberturas().size(); ++i) d.telas << telas_.aberturas()[i].tela;
    d.documentos = static_cast<int>(impressoras_.documentos().size() - documentos) +
                   (impressoras_.dialogosMostrados() - dialogos);
    d.ocioso = G_OCIOSO;
    Form* depois = Registro::porNome(nome);
    // The registry must still hold this same object: another instance loaded under the same name
    // does not count.
    d.carregada = t && t->carregada() && depois == t;
    // A screen hidden but kept has both carregada and fechou true; t is dereferenced only once
    // carregada has shown it is not null.
    d.fechou = !d.carregada || !t->isVisible();
    if (!d.fechou) d.telaMudou = retratoDaTela(*t, lista.data()) != antes;
    return d;
}

}  // namespace layout
