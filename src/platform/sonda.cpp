/*
 * Compares values for the rules and, while a Coleta lives on the thread, notes in the innermost
 * one what was compared.
 */
#include "sonda.h"

#include <optional>

namespace plataforma::sonda {

namespace {
thread_local Coleta* atual_ = nullptr;
}

Coleta::Coleta() : anterior_(atual_)
{
    atual_ = this;
}

Coleta::~Coleta()
{
    // Collections nest like a stack, so they must end in reverse order, on their own thread.
    atual_ = anterior_;
}

void Coleta::anotar(const QString& campo, const QString& valor)
{
    const Comparacao c{campo, valor};
    // A repeated pair keeps its first place.
    for (const Comparacao& x : comparacoes_)
        if (x == c) return;
    comparacoes_.push_back(c);
}

bool igual(const char* campo, const QString& atual, const QString& valor)
{
    if (atual_) atual_->anotar(QString::fromLatin1(campo), valor);
    return atual == valor;
}

bool umDe(const char* campo, const QString& atual, std::initializer_list<QString> valores)
{
    bool achado = false;
    // igual stands before || so a match doesn't stop later values being noted.
    for (const QString& v : valores) achado = igual(campo, atual, v) || achado;
    return achado;
}

bool igual(const char* campo, const std::optional<long long>& atual, long long valor)
{
    if (atual_) atual_->anotar(QString::fromLatin1(campo), QString::number(valor));
    return atual && *atual == valor;
}

}  // namespace plataforma::sonda
