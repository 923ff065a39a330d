#pragma once
// A code of the installation's catalogues by its one name and in the type of its kind. A status,
// a process, a procedure, a form, an account and a service are kinds apart; every other catalogue
// (a situation, a position, a freight mode, a report …) is the plain kind `Codigo`. Each area
// declares its codes once, in its codigos.h (a code two areas decide by, in the header both reach):
//
//     inline constexpr plataforma::Status SPS_TECNICO_PAROU{221};
//     inline constexpr plataforma::Processo PSE_RMR_ENVIAR_LABORATORIO{176};
//
// and every screen compares and writes codes through those names:
//
//     if (LBLSPS->text() == SPS_TECNICO_PAROU) …          // the label read strictly as a number
//     if (umDe(LBLCCSP->text(), {CONTA_A, CONTA_B})) …    // codes of one kind
//     LBLsREP->setText(POSICAO_ORCAMENTO_REPROVADO.texto());
//
// A label holds a code as text; it equals a code only when its text is that whole number (an
// optional sign, digits, blanks around them, as plataforma::regras::inteiro reads): a label that
// holds no number ("", "X", "1,5") equals no code, never 0. Two codes compare only within their
// kind: a status with a process, or a code with a bare number, does not compile, and a code does
// not turn into a number by itself. Where a procedure takes the code as a number, it asks for
// `valor()`.

#include <QString>

#include <initializer_list>
#include <optional>

namespace plataforma {

namespace detalhe {
// A label's text read strictly as a whole number (plataforma::regras::inteiro).
std::optional<long long> numeroDoTexto(const QString& texto);
}  // namespace detalhe

template <class Tipo>
class CodigoDe {
public:
    constexpr explicit CodigoDe(long long valor) : valor_(valor) {}

    constexpr long long valor() const { return valor_; }
    // The text a label holds for it ("221").
    QString texto() const { return QString::number(valor_); }

    friend constexpr bool operator==(CodigoDe a, CodigoDe b) { return a.valor_ == b.valor_; }
    // A label's text is the code: read strictly as a whole number.
    friend bool operator==(const QString& texto, CodigoDe c)
    {
        const auto n = detalhe::numeroDoTexto(texto);
        return n && *n == c.valor_;
    }

private:
    long long valor_;
};

using Status = CodigoDe<struct TipoStatus>;              // a status (SPS_)
using Processo = CodigoDe<struct TipoProcesso>;          // a process (PSE_)
using Procedimento = CodigoDe<struct TipoProcedimento>;  // a procedure (PRC_)
using Formulario = CodigoDe<struct TipoFormulario>;      // a form (CFS_)
using Conta = CodigoDe<struct TipoConta>;                // an account (CCSP_, CONTA_)
using Servico = CodigoDe<struct TipoServico>;            // a service status (STS_)
using Codigo = CodigoDe<struct TipoCatalogo>;            // any other catalogue's code

// The text is one of the codes, all of one kind, each read as a code's equality reads it.
template <class Tipo>
bool umDe(const QString& texto, std::initializer_list<CodigoDe<Tipo>> codigos)
{
    const auto n = detalhe::numeroDoTexto(texto);
    if (!n) return false;
    for (const CodigoDe<Tipo> c : codigos)
        if (*n == c.valor()) return true;
    return false;
}

}  // namespace plataforma
