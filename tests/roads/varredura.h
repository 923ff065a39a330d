#pragma once
// A next-status rule swept over its whole domain. A sweep evaluates the rule once for every
// combination of the codes the installation's catalogues hold (service account × service code ×
// situation × the statuses that stand before it …), generated from the catalogue rows, and checks
// each outcome against docs/status.md. An outcome is one of two:
// - a status the record takes, which has its row in docs/status.md for a record the rule's step
//   writes, with a way on (a step a screen offers, a program of the family, or a named end) and no
//   "stranded" or "unwritten" gap, and which is not the status the record stood at;
// - a refusal, the message the user reads, with nothing written.
// "Saved, and the status unchanged" is never an outcome, nor is an answer of neither kind.

#include "tabela_status.h"

#include "support/suporte.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace estradas::varredura {

// What the rule answered for one combination.
struct Desfecho {
    std::optional<long long> status;  // the status the record takes
    QString recusa;                   // or the refusal's message (nothing written)
};

class Varredura {
public:
    // `regra` names the rule in the faults; `registros` are the records of docs/status.md that
    // the rule's step writes (a status answered must have its row in one of them).
    Varredura(QString regra, QStringList registros);
    // The same against a table of the test's own.
    Varredura(QString regra, QStringList registros, tabela::Tabela tabela);

    // One combination: `caso` says what it is ("account 19, service 1, status 384"), `antes` the
    // status the record stood at when the step began.
    void conferir(const QString& caso, std::optional<long long> antes, const Desfecho& d);

    int casos() const { return casos_; }
    // The faults found, one line each: the same fault over several combinations is named once, with
    // how many combinations and the first of them.
    QStringList faltas() const;
    // What the sweep saw: every status answered and every refusal, with how many combinations each.
    const std::map<QString, int>& desfechos() const { return desfechos_; }

private:
    QString regra_;
    QStringList registros_;
    tabela::Tabela tabela_;
    int casos_ = 0;
    struct Falta {
        int vezes = 0;
        QString primeiro;
    };
    std::map<QString, Falta> faltas_;
    std::map<QString, int> desfechos_;
};

// A sweep over the demo installation's rows: the code tables and types the family's programs
// fill, as an installation has them, and the installation's catalogue.
class SobreODemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
    }
};

// A screen's step checked record by record: the outcome against the record's sweep, and a status
// answered must be written by that very process (the record's row of that status names the
// process among its writers on the screen). The writers' faults are named once each, with how
// many combinations and the first of them.
class Escritos {
public:
    // `tela` is the screen the steps are saved on; `regra` names the rule in the faults.
    Escritos(QString tela, QString regra);

    // One record a step of process `pse` writes in combination `caso`: `antes` the status it
    // stood at, `recusa` the step's refusal (empty: none), else `status` the one it takes.
    void conferir(Varredura& v, const QString& registro, const QString& pse, const QString& caso,
                  std::optional<long long> antes, const QString& recusa, std::optional<long long> status);
    QStringList faltas() const;

private:
    QString tela_, regra_;
    tabela::Tabela tabela_;
    struct Falta {
        int vezes = 0;
        QString primeiro;
    };
    std::map<QString, Falta> semEscritor_;
};

// What a step run case by case on the demo's rows found: the outcome of each case ("refused", or
// the status the unit took) and the faults, each named once with how many cases and the first.
class Achados {
public:
    void caso() { ++casos_; }
    void desfecho(const QString& d) { ++desfechos_[d]; }
    void falta(const QString& texto, const QString& caso);
    int casos() const { return casos_; }
    const std::map<QString, int>& desfechos() const { return desfechos_; }
    QStringList faltas() const;

private:
    int casos_ = 0;
    std::map<QString, int> desfechos_;
    std::map<QString, std::pair<int, QString>> faltas_;
};

// Every combination of the domains, one value of each, in order (the first domain varies
// slowest). An empty domain gives no combination: a catalogue read empty is a fault of the sweep,
// which the caller checks.
void combinar(const std::vector<QStringList>& dominios, const std::function<void(const QStringList&)>& caso);

// The distinct values of the first column of a statement on the installation's rows, as text
// (Null as ""), in the order the statement gives.
QStringList valores(const QString& sql);

// An entry of a rule as the sweep builds it: the entry fields and their values (a field left out
// holds none of the values the rule names).
using Entrada = std::map<QString, QString>;

// The codes the installation's rows hold, by the entry field that holds them.
using Codigos = std::map<QString, QStringList>;

// The entries of a rule that reach each of its branches, from the codes, words and switches the
// rule itself names (plataforma::sonda): from `inicio`, each field the rule compares and the entry
// leaves out is set in turn to each value the rule compared it with, until no evaluation names a
// new one. Besides, each entry so reached is given, one field at a time, every code `codigos`
// holds for a field `inicio` does not fix (and is explored in turn for what it names): a branch
// on a code the rule compares in a form the probe does not see (a code read from a text, the
// code's text, its number handed to a function) is reached all the same. `avaliar` evaluates the
// rule on an entry; the comparisons are collected around it.
std::vector<Entrada> explorar(const std::function<void(const Entrada&)>& avaliar, const Entrada& inicio = {},
                              const Codigos& codigos = {});

// The installation's codes of each of the code fields named (CS, CCSP, cCSF, STS, SPR, PSE, sREP,
// SITORCA), each
// from its catalogue; a field of no catalogue, or one read empty, is a fault of the sweep.
Codigos codigosDaInstalacao(const QStringList& campos);

// The values the rule compares the field with, evaluated on the entries given.
QStringList comparados(const std::function<void(const Entrada&)>& avaliar, const std::vector<Entrada>& entradas,
                       const QString& campo);

}  // namespace estradas::varredura
