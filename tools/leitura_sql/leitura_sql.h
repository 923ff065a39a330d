#pragma once
// The one reading of the SQL a source holds, for every check that asks which tables a statement
// writes: the build's check of the owned record tables (escritas_nos_donos.cpp, run before each
// area compiles) and the scan of the record writers (tests/registros), whose closed-record cases
// and coverage stand on it.
//
// A source is read as the compiler reads its strings: comments left out, adjacent string literals
// joined into one text ("UPDATE a L JOIN " "os_ctrlepf C …" is one statement), raw strings taken
// whole. Each text is then read for the statements that write:
// - UPDATE: every table of its table list (UPDATE a JOIN b ON … JOIN c, UPDATE a, b), and which of
//   them each SET column writes: a column qualified by its table's alias or name (P.SPS) writes that
//   table; an unqualified column, or assignments a placeholder stands for (SET %1), in a statement
//   over several tables writes every table of the list (qualify it to say which);
// - DELETE: the table of DELETE FROM t, and in the multi-table forms (DELETE d FROM t d JOIN …,
//   DELETE FROM d USING t d JOIN …) the tables each deleted alias names;
// - INSERT and REPLACE: the table they insert into; a REPLACE deletes the rows of the same key, an
//   ON DUPLICATE KEY UPDATE updates them;
// and every table any of them reads (the other tables of the list, the FROM and JOIN of a subquery or
// of an INSERT … SELECT), each with whether the statement filters it on its live rows (names its
// SIT_REG). A table the text does not name (UPDATE %1, or a text that ends where code gives the
// table: "DELETE FROM " + tabela) is read as such, for the scan to follow.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace leitura_sql {

// One string of a source, adjacent literals joined.
struct Trecho {
    qsizetype inicio = 0;  // where its first literal starts in the source (its quote, a raw one's R)
    qsizetype fim = 0;     // just past its last literal's closing quote
    int linha = 0;         // the line of its first literal, from 1
    QString texto;         // the text between the quotes, escapes as written
    // each literal joined: where its text starts in `texto`, and where in the source
    std::vector<std::pair<qsizetype, qsizetype>> pedacos;
};

struct Fonte {
    QString original;
    // the source with its comments and the insides of its string and character literals blanked
    // (line breaks kept): braces, parentheses and words in texts and comments count for nothing
    QString codigo;
    std::vector<Trecho> trechos;
};
Fonte lerFonte(const QString& texto);
// the line (from 1) of a position of the source
int linhaDe(const Fonte& f, qsizetype posicao);
// the position in the source of a position in a string's text
qsizetype naFonte(const Trecho& t, qsizetype posicaoNoTexto);
// the line's text, as the source writes it, without the white space around it
QString textoDaLinha(const Fonte& f, int linha);

// A table as a statement names it.
struct Tabela {
    QString nome;     // upper case, without quotes; "%1" a placeholder; "" a table the text leaves to code
    QString apelido;  // upper case; "" without one
    qsizetype posicao = 0;   // where it is named in the statement's text
    bool altera = false;     // its rows are updated (SET, ON DUPLICATE KEY UPDATE)
    bool apaga = false;      // its rows are deleted (DELETE, REPLACE)
    bool insere = false;     // rows are inserted into it
    QStringList colunas;     // the assignments that write it, as written ("P.SPS", "SPS", "%1")
    bool semQualificar = false;  // written by an unqualified assignment of a statement over several tables
    bool filtroVivo = false;     // the statement names its SIT_REG (its alias's, or its own where it is alone)
    bool escreve() const { return altera || apaga; }  // rows that stood before are changed
    bool lida() const { return !altera && !apaga && !insere; }
    bool dada() const { return nome.isEmpty() || nome.startsWith(QLatin1Char('%')); }  // named by code
};

struct Comando {
    QString verbo;          // UPDATE, DELETE, INSERT, REPLACE
    qsizetype inicio = 0;   // in the text read
    QString texto;          // the statement's text, from its verb to its end
    std::vector<Tabela> tabelas;  // every table it names, as written
};

// The statements that write, in a text (one string of a source, or a statement as it is run).
std::vector<Comando> lerComandos(const QString& texto);

// A column compared with a value the statement binds: "RAZAO_SOCIAL = ?", "C.RAZAO_SOCIAL LIKE ?",
// "%3 = ?" (a column code gives).
struct Comparacao {
    QString tabela;  // the alias or table that qualifies it, upper case; "" unqualified
    QString coluna;  // upper case, without quotes; "%3" a placeholder
    qsizetype posicao = 0;
    int valor = -1;  // which bound value it is compared with: the "?" of the text read, from 0
};

// A SELECT (each sub-select apart): the tables of its own FROM and JOINs, each with whether the
// SELECT filters it on its live rows, and the columns its own conditions compare with a bound value.
struct Consulta {
    qsizetype inicio = 0;  // in the text read
    QString texto;         // from its SELECT to its end
    std::vector<Tabela> tabelas;
    std::vector<Comparacao> comparacoes;
};
// Every SELECT of a text, sub-selects and the parts of a UNION each apart.
std::vector<Consulta> lerConsultas(const QString& texto);

// The texts a source builds, as a scan of its statements reads them: each string of one C++
// statement, and of a statement built over several ("sql += …"), the strings of its span joined by
// a blank; where code stands between two strings ("FROM " + tabela + " WHERE"), a placeholder
// "%0" for what it gives. A span is a function's body, or a statement outside any function.
struct Montagem {
    qsizetype inicio = 0;  // where its first string starts in the source
    int linha = 0;         // that string's line
    QString texto;
    std::vector<std::pair<qsizetype, qsizetype>> pedacos;  // each string: where in `texto`, where in the source
};
// `limites`: the spans ([start, end) in the source) read as one each, the functions' bodies
std::vector<Montagem> textosMontados(const Fonte& f, const std::vector<std::pair<qsizetype, qsizetype>>& limites);
// the position in the source of a position in a built text
qsizetype naFonte(const Montagem& m, qsizetype posicaoNoTexto);

// The tables handed by name as the first argument of a call of the function (the record tables'
// owners' update, ATUALIZAR_REGISTROS("os_disponivel", …)): where each call's text starts, and the
// table, upper case.
struct Entrega {
    qsizetype posicao = 0;
    QString tabela;
};
std::vector<Entrega> tabelasEntregues(const Fonte& f, const QString& funcao);

// The record tables that have an owner (cmake/donos_de_registros.cmake): each table, upper case,
// with its owner's source ("src/services/posicao_os.cpp").
struct Dono {
    QString tabela;
    QString arquivo;
};
std::vector<Dono> lerDonos(const QString& textoDaLista);

}  // namespace leitura_sql
