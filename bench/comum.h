#pragma once
// What the benchmarks share: the private server scripts/bench.sh starts, the installation folder
// with the connection file of "MERIDANO", and the timing of a program path against its floor
// (the same work done bare), alternated over several rounds and compared by their medians.

#include "platform/db.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace plataforma::ui {
class Form;
}

namespace bench {

// The private server's parameters for `banco` (empty: no schema). Ends the program with status
// 2 when it was not started through scripts/bench.sh.
plataforma::db::ParametrosConexao parametros(const QString& banco);
// The schema scripts/bench.sh filled with the volume data set (TALVEXO_BENCH_BANCO).
QString bancoVolume();
// Writes MERIDANO18.INI for these parameters into `pasta` and makes it the installation folder
// (with `todos`, every connection file of an installation, for the login and the main window).
void prepararInstalacao(const plataforma::db::ParametrosConexao& p, const QString& pasta, bool todos = false);

// The part of a ratio's name asked for: "--only TEXT" on the command line, else the variable
// TALVEXO_BENCH_SO (scripts/bench.sh --only); empty: every ratio.
QString pedido();
// Whether the ratio of that name was asked for (its name holds what was asked; every ratio when
// nothing was).
bool pedida(const QString& nome);

// The median of the values (0 for none).
double mediana(std::vector<double> v);

struct Medida {
    double programa = 0;  // seconds, median of the rounds
    double piso = 0;
    double razao = 0;  // the mean of the middle half of the rounds' program / floor, the two timed side by side
};
// The mean of the middle half of the values (a quarter at either end left out).
double mediaCentral(std::vector<double> v);
// Runs each side once to warm up, then `rodadas` rounds of both (at least 11, and 31 when the
// program takes under 0.1 s), the one that goes first swapping every round; answers the medians
// of the times and the mean of the middle half of the rounds' ratios (a pause of the machine
// falls on one round's pair, not on one side of the whole run, and the rounds it spoiled are
// left out).
Medida medir(const std::function<void()>& programa, const std::function<void()>& piso, int rodadas = 11);
// The same against several floors timed in the same rounds (the sides taking turns at going
// first): one measure per floor. Given each floor's goal (`metas`), the rounds stop after
// RODADAS_MINIMAS once the worst ratio of the middle half of each floor's rounds is within FOLGA
// of its goal (a search far within its goal is not timed over and over to say so again); a ratio
// near its goal takes every round.
constexpr int RODADAS_MINIMAS = 7;
constexpr double FOLGA = 0.9;
std::vector<Medida> medir(const std::vector<std::function<void()>>& pisos, const std::function<void()>& programa,
                          int rodadas = 11, const std::vector<double>& metas = {});
// Prints "ratio NOME: X (goal <= META)" with the absolute figures beside it (times in seconds, or
// in `unidade`); answers whether the ratio is within its goal.
bool relatar(const QString& nome, const Medida& m, double meta, const char* unidade = "s");

// A virtual display of the bench's own (Xvfb -displayfd, 1600x1000, 24 bits), gone with the object;
// `nome` is its display (":n"), empty when none could start.
struct TelaVirtual {
    TelaVirtual();
    ~TelaVirtual();
    TelaVirtual(const TelaVirtual&) = delete;
    TelaVirtual& operator=(const TelaVirtual&) = delete;
    // The program's windows go to it (Qt's X platform), before the QApplication is made; false,
    // with the ratio `nome`'s line saying why, when there is none.
    bool usar(const QString& medida) const;
    pid_t pid = -1;
    std::string nome;
};

// The session of user 1 on this workstation (its code `cCumrd` and its name), as the main window
// publishes it once the user logged in (without the main window's start).
void publicarSessao(const QString& cCumrd, const QString& computador);

// The user chooses the entry of a screen's list that reads the text (false, said on standard error,
// when the list has none).
bool escolher(plataforma::ui::Form& tela, const char* lista, const QString& texto);

// The window's watch: a timer of 5 ms turning with the program's event loop, and the longest time
// between two of its turns while it runs, where it fell (seconds from the start) and how long
// before the watch's end it ended (0: it ran into the end of the work watched).
class Vigia {
public:
    Vigia();
    void comecar();
    void marcar();
    void parar();
    double maior() const { return static_cast<double>(maior_) / 1e9; }
    double onde() const { return static_cast<double>(onde_) / 1e9; }
    double antesDoFim() const { return static_cast<double>(ultimo_ - onde_ - maior_) / 1e9; }
    double agora() const { return static_cast<double>(desde_.nsecsElapsed()) / 1e9; }

private:
    QTimer relogio_;
    QElapsedTimer desde_;
    qint64 ultimo_ = 0, maior_ = 0, onde_ = 0;
};

// For a printout's benchmark (the QApplication made): the documents become PDFs in `pasta`,
// each set aside as it is handed over (deixarDeLado). False, with the ratio's line saying why, when
// a printer is installed (the pages would go to it).
bool impressaoEmPdf(const QString& pasta, const QString& nome);
// A file a side wrote (a document handed over, a floor's own file) set aside at once and removed
// by descartarDeixados(), off the clock and the watch: removing a file of hundreds of megabytes
// holds the thread a few hundredths of a second, which is neither side's work. Set aside, it is
// moved into a hidden folder beside it, out of the folder's files.
void deixarDeLado(const QString& caminho);
void descartarDeixados();

// The statements a path sends to the server, as sent (values in place), in order: the server's
// general log is switched on around `caminho`. A path that fails (a plan that reads so much
// that the read timeout ends it) still gives the statements it sent; `falha` gets why it failed.
QStringList statementsDe(const plataforma::db::ParametrosConexao& p, const std::function<void()>& caminho,
                         QString* falha = nullptr);
// The floor of a search: the statements run through a bare QSqlQuery on a connection kept open,
// each value of each row read as text. The connection is the program's own physical one for the
// same parameters once the program has opened it (the same server session, so a server thread
// placed on a busier core weighs on both sides alike), else one of the floor's own.
class Piso {
public:
    explicit Piso(const plataforma::db::ParametrosConexao& p);
    ~Piso();
    QSqlDatabase bd() const;
    long long rodar(const QStringList& statements) const;  // answers the rows read
    // Each statement's rows, each row its values as text joined by tabs, sorted (the rows a
    // statement gives, whatever order it gives rows of equal sort keys in).
    std::vector<QStringList> linhas(const QStringList& statements) const;

private:
    plataforma::db::ParametrosConexao parametros_;
    QString nome_;
};

}  // namespace bench
