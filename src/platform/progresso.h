#pragma once
// Long work of one action of the user's (a whole list exported to a workbook or printed) shown as it
// goes: a bar of how far it has got under the work's text, and "Cancelar". The program's windows
// answer meanwhile: they repaint, and the bar's window stands modal over them, so the user's input
// goes to it and no other action starts. Cancelar (or Esc) stops the work: the next step it tells
// throws Cancelado, which every error trap lets pass and the handler's boundary ends quietly (an
// AcaoInterrompida); what the work was writing is dropped on the way (the workbook's and the PDF's
// files removed, nothing handed over), so no file is left that claims to be whole and no success
// is said.
//
// A work tells how far it got (Trabalho::avancar) as often as it likes, every row if it will: the
// bar and the windows are served at most every few hundredths of a second, and the bar comes up
// only once the work has lasted a moment. Work that does not know its whole (the printer's lines)
// serves them with pulsar(). Works nest: the outermost one's bar is the one shown, and an inner
// one's steps serve it. Tests install a recorder (definirMostrador) that sees every step and may
// stop the work at one.

#include "erro.h"

#include <QString>

namespace plataforma::progresso {

// The user stopped the work (Cancelar, Esc).
class Cancelado : public AcaoInterrompida {
public:
    Cancelado() : AcaoInterrompida("the user stopped the work") {}
};

// How the work is shown: production a bar over the program's windows; tests a recorder.
class Mostrador {
public:
    virtual ~Mostrador() = default;
    // The outermost work begins: its text and how many steps it takes (0: not known yet).
    virtual void abrir(const QString& texto, long long total) = 0;
    // How far it has got (the windows answer here); false once the user asked it to stop.
    virtual bool mostrar(const QString& texto, long long feitos, long long total) = 0;
    // It ended (done, failed or stopped).
    virtual void fechar() = 0;
};
// nullptr: the program's bar.
void definirMostrador(Mostrador* mostrador);

class Trabalho {
public:
    explicit Trabalho(const QString& texto, long long total = 0);
    ~Trabalho();
    Trabalho(const Trabalho&) = delete;
    Trabalho& operator=(const Trabalho&) = delete;

    // `feitos` of its steps are done. Throws Cancelado when the user has stopped the work.
    void avancar(long long feitos);
    // The next part of the work: its text and its steps, counted from 0 again.
    void definir(const QString& texto, long long total);
    const QString& texto() const { return texto_; }
    long long feitos() const { return feitos_; }
    long long total() const { return total_; }
    // Whether the user asked the work to stop (a part of it running off the program's thread reads
    // it through its own flag: see Planilha).
    bool cancelado() const;

private:
    QString texto_;
    long long feitos_ = 0;
    long long total_ = 0;
    Trabalho* anterior_;
};

// The innermost work open on this thread (nullptr: none).
Trabalho* atual();
// Deep code that takes long serves the windows through the innermost work, at the step it stands
// at: nothing when no work is open. Throws Cancelado when the user has stopped it.
void pulsar();
// A stop is on its way out of a work (Cancelado thrown and its outermost work not yet closed):
// what is being written is dropped, never ended and handed over.
bool cancelando();
// The windows are being served from a work's step (the program is not waiting for the user: what
// waits for "the next turn of the event loop" as the user's action's end waits on).
bool servindo();

}  // namespace plataforma::progresso
