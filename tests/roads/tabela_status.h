#pragma once
// docs/status.md read as its tables: the records and their tables, how a user opens each screen,
// one row per status with its writers, what takes it on and its gaps, and the roads. The status
// chain test checks the rows against the installation and the sources; the next-status sweeps
// check every answer of a rule against them.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace estradas::tabela {

// The source tree, as the build names it.
extern const QString RAIZ;
// The " › " between the captions of a menu path.
extern const QString SETA;

QString lerArquivo(const QString& caminho);
// An empty cell ("" or "—").
bool vazio(const QString& celula);

// One entry of a "written by" or "waited for by" cell: a step of a screen of this program, or,
// in a "waited for by" cell only, a program of the family that takes the record on
// ("quality-control program [passar_ctrlq]", with the processes of the family program that take
// it where the status names one: "quality-control program [passar_ctrlq] (1186)") or the end of
// the road, where the unit leaves this program, with its kind ("end (shipped): …").
struct Passo {
    QString tela;
    QStringList codigos;  // the processes of the step (of the family program's step)
    bool doCatalogo = false;  // "(…)": processes the screen offers from the catalogue
    QStringList de;           // "< …": the statuses the step moves the record from
    QString familia, passoFamilia;
    QString fim;              // what becomes of the unit where its road ends
    QString tipoFim;          // the end's kind, as its mark names it ("shipped", "family: the stock program")
};

// The kinds of end: the unit shipped, its record closed or cancelled while the unit goes on under
// records of its own, or kept by a program of the family that README.md names and that never hands
// it back ("family: the stock program").
extern const QStringList TIPOS_FIM;
// Why an end of the road is no end: a mark of no kind or of a kind the table does not know, a
// family program README.md does not name, or a text that says nothing moves the unit on (it
// waits for ever). Empty for an end.
QString fimFalso(const Passo& p);
// Whether a "waited for by" entry takes the record on: a step of a screen, a family program, or
// an end that is one.
bool levaAdiante(const Passo& p);

struct Linha {
    int numero = 0;  // line of docs/status.md
    QString status, registro, texto;
    std::vector<Passo> escritores, esperas;
    // the programs of the family that write it ("family program": entries separated by "; ")
    std::vector<Passo> familias;
    std::map<QString, QString> lacunas;  // kind -> reason

    QString nome() const { return status + " (" + registro + ", line " + QString::number(numero) + ")"; }
};

// One way a user opens a screen: the captions of the main window's menus that open it, or that
// open the screen whose buttons lead on to it ("TECNICO › Retirar"), with the context it is
// opened with ("—": none of its own).
struct Abertura {
    int numero = 0;
    QString tela, caminho, contexto;
};

// One step of a road: what the user does (the menu path), the step of the status table that
// writes it (a screen's step as the "written by" cell names it, or a family program's), and the
// record's status before and after.
struct PassoEstrada {
    int numero = 0;
    QString passo, caminho, escritor, registro, de, para;
};

struct Estrada {
    QString titulo;
    std::vector<PassoEstrada> passos;
};

struct Tabela {
    std::vector<Linha> linhas;
    std::map<QString, QString> registroDaTabela;  // upper-case table name -> record
    std::vector<Abertura> aberturas;
    std::vector<Estrada> estradas;
    QStringList erros;  // what could not be read
};

// The steps of a "written by" cell, or of a "waited for by" cell (`adiante`: family programs and
// ends of the road too); what cannot be read goes to `erros`.
std::vector<Passo> lerPassos(const QString& celula, int numero, QStringList& erros, bool adiante = false);
// The tables of a text in the shape of docs/status.md.
Tabela lerTabela(const QString& texto);
// docs/status.md itself; a test fails on what cannot be read.
Tabela tabelaDoProjeto();

}  // namespace estradas::tabela
