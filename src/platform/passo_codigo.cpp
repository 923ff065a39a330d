#include "passo_codigo.h"

#include "erro.h"

namespace plataforma {

namespace {

// The failure marked and its mark; one failure travels at a time.
thread_local std::exception_ptr falhaMarcada;
thread_local CodigoDoPasso marca;

}  // namespace

void marcarFalhaDoPasso(const char* codigo, const char* procedimento)
{
    const std::exception_ptr atual = std::current_exception();
    if (!atual || atual == falhaMarcada) return;
    try {
        std::rethrow_exception(atual);
    } catch (const Escape&) {
        return;  // the program's end and the platform's own stops are no step's failure
    } catch (...) {
    }
    falhaMarcada = atual;
    marca = {QString::fromUtf8(codigo), QString::fromUtf8(procedimento)};
}

std::optional<CodigoDoPasso> retirarCodigoDoPasso()
{
    const std::exception_ptr atual = std::current_exception();
    if (!atual || atual != falhaMarcada) return std::nullopt;
    falhaMarcada = nullptr;
    return std::move(marca);
}

}  // namespace plataforma
