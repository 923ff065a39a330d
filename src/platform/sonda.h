#pragma once
// What a decision rule compares its entries with. A rule compares each entry field with the codes,
// words and switches it names through `igual` (or `umDe`); while a `Coleta` lives on the thread,
// each comparison is kept, in the order the rule made it: the sweeps of the rules give a rule
// every value it names, and so reach every branch, whatever codes an installation holds. Without a
// `Coleta` the comparison is a plain one.

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace plataforma::sonda {

// One comparison: the entry field and the value the rule compared it with.
struct Comparacao {
    QString campo, valor;
    bool operator==(const Comparacao&) const = default;
};

class Coleta {
public:
    Coleta();
    ~Coleta();
    Coleta(const Coleta&) = delete;
    Coleta& operator=(const Coleta&) = delete;

    // every comparison since the collection began (or was emptied), in order
    const std::vector<Comparacao>& comparacoes() const { return comparacoes_; }
    void limpar() { comparacoes_.clear(); }
    void anotar(const QString& campo, const QString& valor);

private:
    std::vector<Comparacao> comparacoes_;
    Coleta* anterior_ = nullptr;
};

// Whether the entry field `campo`, holding `atual`, is `valor`; the comparison is kept.
bool igual(const char* campo, const QString& atual, const QString& valor);
// Whether it is one of `valores`; each comparison is kept.
bool umDe(const char* campo, const QString& atual, std::initializer_list<QString> valores);
// The comparison of a code the rule holds as a number (`atual` none when the field holds no whole
// number), kept as the number's text.
bool igual(const char* campo, const std::optional<long long>& atual, long long valor);

}  // namespace plataforma::sonda
