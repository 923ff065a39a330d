#pragma once
// The writers of the record tables, as the sources hold them.
//
// A record table is a table of db/schema with a SIT_REG column whose rows are records of a unit
// or a document over time: a live one ('E') and, beside it, the ones that closed ('F') or were
// cancelled ('X'). The registers, catalogues and settings, where SIT_REG marks the one row of a
// code in force or withdrawn, and the work tables a workstation empties and fills again, are left
// out by name (TABELAS_FORA).
//
// The scan reads every source of src/ and finds each statement that updates or deletes rows of
// a record table, read as every check of the record tables reads them (tools/leitura_sql,
// leitura_sql.h: the statement's whole table list, the table each SET column and each deleted
// alias writes; a work table first hides none of the record tables written through its joins):
// - a statement that names its table ("UPDATE os_ctrlepf …", "DELETE FROM OSVDA_STP …",
//   "UPDATE FATLOG_FATFISCAL_RELFAT L JOIN os_arquivo_posicao P … SET P.SPS = …",
//   "DELETE d FROM OS_DISPONIVEL d …"): one statement for each record table it writes;
// - a statement built for a table it is given ("UPDATE %1 …", "DELETE FROM " + name): where the
//   function that builds it quotes record tables by name (a loop over a list of tables), those
//   are its tables; where it quotes none, it is a helper, and each call of it that names record
//   tables is a statement of the calling function on those tables (followed through helpers
//   that call helpers); failing both, the record tables its file quotes.
// Each statement is told by its file, the line that names its table, the function it is in and its
// table (a statement that writes two record tables is two). A statement
// built for tables the scan cannot tell is reported apart: it must be written so that its tables
// can be told.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace registros {

struct Esquema {
    std::set<QString> tabelas;           // every table, upper case
    std::set<QString> comSitReg;         // the tables with a SIT_REG column
    std::set<QString> registros;         // the record tables
    std::map<QString, QString> arquivo;  // the schema file of each table
    std::map<QString, std::set<QString>> colunas;  // the columns of each table, upper case
    // each table's columns with their type as the schema writes it, upper case ("VARCHAR", "INT")
    std::map<QString, std::map<QString, QString>> tipos;
};
const Esquema& ESQUEMA();

// The tables with SIT_REG that are no record tables, each with the reason.
struct TabelaFora {
    const char* tabelaOuArquivo;  // a table, or a schema file whose every table is left out
    const char* motivo;
};
const std::vector<TabelaFora>& TABELAS_FORA();

// The statements built for a table that a value of another function gives (a catalogue's field, a
// table of the order kinds), which the scan cannot follow: the tables each takes, and where they are
// named.
struct TabelasDeclaradas {
    const char* arquivo;
    const char* funcao;
    std::vector<const char*> tabelas;
    const char* onde;
};
const std::vector<TabelasDeclaradas>& TABELAS_DECLARADAS();

struct Escrita {
    QString arquivo;  // relative to the source tree: "src/service/bench/bancada_registros.cpp"
    int linha = 0;
    QString funcao;  // the function it is in, by its own name ("GRAVAR_OS_ARQUIVO_POSICAO_MASTER")
    QString tabela;  // upper case
    QString texto;   // the statement's text as the source writes it
};

// The record tables that have an owner, one module that alone updates and deletes their rows
// (cmake/donos_de_registros.cmake): each table with its owner's source.
struct Dono {
    QString tabela;   // upper case
    QString arquivo;  // "src/services/posicao_os.cpp"
};
const std::vector<Dono>& DONOS();

// A function that writes a record table through its owner: it calls a writer of the owner
// ("posicao_os::MUDAR_STATUS(…)", the owner's namespace being its file's name), directly or
// through functions of its own file that do.
struct Delegacao {
    QString arquivo;
    QString funcao;
    QString donoArquivo;
    QString donoFuncao;
};

struct Varredura {
    std::vector<Escrita> escritas;
    QStringList semTabela;  // "file:line: text" of statements whose tables the scan cannot tell
    std::vector<Delegacao> delegacoes;
};
// The scan of src/ under the source tree (run once, kept).
const Varredura& VARREDURA();

// The texts the sources of src/ build (leitura_sql::textosMontados, a function's body read as one
// span: a statement built over several lines of code, "sql += …", is read whole), each with its
// file and function; `linha` gives the line of a position of the text.
struct TextoMontado {
    QString arquivo;
    QString funcao;
    QString texto;
    std::function<int(qsizetype)> linha;
};
const std::vector<TextoMontado>& TEXTOS_MONTADOS();

// The calls of a function by its name in src/ (its own definition aside): where each stands, the
// function it is in, and the strings of its arguments, in order.
struct ChamadaNomeada {
    QString arquivo;
    int linha = 0;
    QString funcao;
    QStringList literais;
    QString codigo;  // the call's code, its strings and comments blanked
};
std::vector<ChamadaNomeada> CHAMADAS_DE(const QString& nome);

// Each function of src/ at namespace level (a lambda is part of the function it is written in),
// its code with the comments and the insides of string literals blanked.
struct CorpoDeFuncao {
    QString arquivo;
    QString funcao;
    int linha = 0;   // where its body opens
    QString codigo;  // from its opening brace to its closing one
};
std::vector<CorpoDeFuncao> CORPOS_DAS_FUNCOES();

// The record tables that a function of a file writes, as the scan found them: its own statements
// and those of the owners' writers it calls.
std::set<QString> TABELAS_DA_FUNCAO(const QString& arquivo, const QString& funcao);

}  // namespace registros
