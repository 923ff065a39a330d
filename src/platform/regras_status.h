#pragma once
// The program's next-status rules, each registered beside its own body, so that the status checks
// and the sweeps of tests/roads find every rule through this one list. A rule registers itself
// once, at namespace scope in the file that holds it:
//
//     TALVEXO_REGRA_DE_STATUS("the bench's rule", nullptr, {"service order", "parts order"});
//
// with the name the checks give it, the function whose body decides (nullptr: the whole file), and
// the records of docs/status.md its step writes (every status it answers has its row in one of
// them). A rule whose answers are rows of a table of its own names the function that lists them
// instead of the function that decides:
//
//     TALVEXO_REGRA_DE_STATUS_LISTADA("the supervisor desk's decisions", STATUS_DA_MESA, {"service order"});

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace plataforma::regras_status {

struct Regra {
    QString nome;
    QString arquivo;                        // the source that holds it, as the compiler names it
    QString funcao;                         // the function whose body decides; empty: the whole file
    QStringList registros;                  // the records of docs/status.md its step writes
    std::vector<long long> (*respostas)();  // every status it can answer, where the rule lists them
};

// Every rule the program registered, in the order it registered them.
const std::vector<Regra>& todas();

class Registro {
public:
    Registro(const char* nome, const char* arquivo, const char* funcao, std::initializer_list<const char*> registros,
             std::vector<long long> (*respostas)() = nullptr);
};

}  // namespace plataforma::regras_status

#define TALVEXO_REGRA_DE_STATUS_JUNTAR_(a, b) a##b
#define TALVEXO_REGRA_DE_STATUS_JUNTAR(a, b) TALVEXO_REGRA_DE_STATUS_JUNTAR_(a, b)
#define TALVEXO_REGRA_DE_STATUS(nome, funcao, ...)                                                            \
    [[maybe_unused]] static const ::plataforma::regras_status::Registro TALVEXO_REGRA_DE_STATUS_JUNTAR( \
        regraDeStatus_, __LINE__)(nome, __FILE__, funcao, __VA_ARGS__)
#define TALVEXO_REGRA_DE_STATUS_LISTADA(nome, respostas, ...)                                                 \
    [[maybe_unused]] static const ::plataforma::regras_status::Registro TALVEXO_REGRA_DE_STATUS_JUNTAR( \
        regraDeStatus_, __LINE__)(nome, __FILE__, nullptr, __VA_ARGS__, respostas)
