#pragma once
// A step a procedure runs under its own error code and name, though the error trap that catches
// its failure belongs to the screen step that called it (a writer of a conclusion, the layout of a
// grid its loader lays out first): the trap reports that failure under the code and name of the
// innermost such step it came through, the error itself unchanged (a database error stays one).

#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace plataforma {

// The code and name a failing step marked its failure with.
struct CodigoDoPasso {
    QString codigo;
    QString procedimento;
};

// Marks the failure being thrown with the step's code and name, unless a step inside it marked it
// already (for the catch block of passoComCodigo).
void marcarFalhaDoPasso(const char* codigo, const char* procedimento);

// The code and name the failure being handled was marked with, if it was (for the error trap, in
// its catch block); the mark is taken away.
std::optional<CodigoDoPasso> retirarCodigoDoPasso();

// Runs the step; a failure in it leaves it marked with the step's code and name.
template <class Corpo>
auto passoComCodigo(const char* codigo, const char* procedimento, Corpo&& corpo) -> decltype(corpo())
{
    try {
        return std::forward<Corpo>(corpo)();
    } catch (...) {
        marcarFalhaDoPasso(codigo, procedimento);
        throw;
    }
}

}  // namespace plataforma
