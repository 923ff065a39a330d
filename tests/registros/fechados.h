#pragma once
// A closed record stays closed. Each writer that the scan of the sources finds (escritas.h) is
// run on live rows that have closed records beside them: before it runs, every live row ('E' or
// no SIT_REG) of each record table the writer's functions write gets a closed twin ('F'), the
// same in every column but its keys, which sort before the live row's (a negative number, a text
// with a mark); in a table without a key, the twin is stored before the live row. So a statement
// that finds its rows by the order, the request or the sending alone, without the live filter,
// reaches the twin. After the writer, every closed or cancelled row of those tables is still
// there, column for column, and a live row of each table the case proves moved (else the case
// proves nothing of that table).
//
// The cases say which functions of which files they run, and so which tables they prove: those the
// scan finds the functions write, or the ones a case names where it runs only some of a function's
// statements. The scan's test (test_escritas.cpp) requires every function that writes a record
// table to be run, for each table it writes, by a case that proves that table.

#include <QString>

#include <functional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace registros {

// A function of a source file, by its own name.
struct Funcao {
    const char* arquivo;
    const char* nome;
};

// What a case proves of a function it runs: the record tables named (upper case), or, none named,
// every record table the scan finds the function writes.
struct Cobertura {
    Funcao funcao;
    std::vector<const char*> tabelas;
};
// What the cases of the executable prove, gathered as they are declared.
const std::vector<Cobertura>& COBERTURAS();

// One case: the functions it runs, the live rows it lays (its fixture) and the writer.
struct Caso {
    const char* nome;
    std::vector<Funcao> funcoes;
    std::function<void()> preparar;
    std::function<void()> escrever;
    // tables it writes besides those of its functions (a family's step names no function)
    std::vector<const char*> tabelas = {};
    // the tables of its functions it proves, where it runs only some of their statements (a branch
    // of a writer, another case running the others); none named: every table of its functions
    std::vector<const char*> provadas = {};
};
void PrintTo(const Caso& caso, std::ostream* os);

// Declares what the cases prove (COBERTURAS) and answers the cases, for a static table of them.
std::vector<Caso> declarar(std::vector<Caso> casos);

// The closed twins of the live rows of a table (see above).
void gemeosFechados(const QString& tabela);
// The closed and cancelled rows of a table, every column of each, one text a row, sorted.
QStringList linhasFechadas(const QString& tabela);
// The live rows of a table, likewise.
QStringList linhasVivas(const QString& tabela);

// Runs a case on the fixture the test stands on: prepares, twins, writes and checks (gtest
// expectations).
void rodar(const Caso& caso);

}  // namespace registros
