#pragma once
// A code of the installation's catalogues by its one name and in the type of its kind. A status,
// a process, a procedure, a form, an account, a service and a service status are kinds apart;
// every other catalogue (a situation, a position, a freight mode, a report …) is the plain kind
// `Codigo`. Each area declares its codes once, in its codigos.h (a code two areas decide by, in
// the header both reach):
//
//     inline constexpr plataforma::Status SPS_TECNICO_PAROU{221};
//     inline constexpr plataforma::Processo PSE_RMR_ENVIAR_LABORATORIO{176};
//
// A code that comes from outside the program's text (a row's column, a label, a combo's list) is
// read once, where it comes in, as a `CodigoLido` of its kind: the code it holds, or none. A
// state or a rule's entry holds its codes so, each under its field's name; a screen that decides
// by a label reads the label so where it compares:
//
//     estado.SPS = plataforma::Status::lido(os.SPS);                       // the row's column
//     if (estado.SPS == SPS_TECNICO_PAROU) …
//     if (plataforma::Processo::lido(LBLPSE->text()) == PSE_BANCADA) …     // a label
//     if (plataforma::umDe(estado.CCSP, {CONTA_A, CONTA_B})) …             // codes of one kind
//     LBLsREP->setText(POSICAO_ORCAMENTO_REPROVADO.texto());
//
// A text is read strictly as a whole number (an optional sign, digits, blanks around them, as
// plataforma::regras::inteiro reads): a text that holds no number ("", "X", "1,5") holds no code,
// which equals no code, never 0. Codes compare only within their kind: a status with a process, a
// code with a text or with a bare number, does not compile, and a code does not turn into a number
// by itself. Where a procedure takes the code as a number, the code hands it over (`entregarA`).
//
// A read code compared under its field's name is a comparison the sweeps of the rules see
// (plataforma::sonda): every code a rule compares a field with is in the domain the sweep gives
// that field, whatever form the comparison takes.

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace plataforma {

namespace detalhe {
// A label's text read strictly as a whole number (plataforma::regras::inteiro).
std::optional<long long> numeroDoTexto(const QString& texto);
// A read code compared with a code: kept under the field's name while a sweep collects
// (plataforma::sonda), when the code has one.
bool comparar(const char* campo, const std::optional<long long>& lido, long long codigo);
}  // namespace detalhe

template <class Tipo>
class CodigoLidoDe;

// The text of a code read, for writing it where a text goes: a label's caption, a message, a row's
// text field, a procedure's text parameter take it as a QString. It compares with nothing, and
// holds nothing to read a number from: a rule compares the code with a named code, where the
// sweeps see it (`CS.texto() == "18"` would hide its branch from them).
class TextoDoCodigo {
public:
    operator QString() const { return texto_; }
    template <class T>
    friend bool operator==(const TextoDoCodigo&, const T&) = delete;
    template <class T>
    friend auto operator<=>(const TextoDoCodigo&, const T&) = delete;

private:
    template <class>
    friend class CodigoLidoDe;
    explicit TextoDoCodigo(QString texto) : texto_(std::move(texto)) {}
    QString texto_;
};

template <class TipoDoCodigo>
class CodigoDe {
public:
    using Tipo = TipoDoCodigo;
    constexpr explicit CodigoDe(long long valor) : valor_(valor) {}

    constexpr long long valor() const { return valor_; }
    // The text a label holds for it ("221").
    QString texto() const { return QString::number(valor_); }

    friend constexpr bool operator==(CodigoDe a, CodigoDe b) { return a.valor_ == b.valor_; }

    // A text (a row's column, a label) read as a code of this kind: none when it holds no whole
    // number.
    static CodigoLidoDe<Tipo> lido(const QString& texto);

private:
    long long valor_;
};

using Status = CodigoDe<struct TipoStatus>;              // a status (SPS_)
using Processo = CodigoDe<struct TipoProcesso>;          // a process (PSE_)
using Procedimento = CodigoDe<struct TipoProcedimento>;  // a procedure (PRC_)
using Formulario = CodigoDe<struct TipoFormulario>;      // a form (CFS_)
using Conta = CodigoDe<struct TipoConta>;                // an account (CCSP_, CONTA_)
using Servico = CodigoDe<struct TipoServico>;            // a service (CS, the service of an account)
using SituacaoServico = CodigoDe<struct TipoSituacaoServico>;  // a service status (STS_)
using Codigo = CodigoDe<struct TipoCatalogo>;            // any other catalogue's code

// A code of one kind as it was read: the code, or none. It keeps the name of the field it was
// read into (a state's or a rule entry's field, given where the field is declared):
//
//     plataforma::CodigoLido<plataforma::Status> SPS{"SPS"};
//
// A copy keeps the name; an assignment changes the code and keeps the field's own name (a code
// with none takes the name of the one it is given). It equals a code of its kind only when it
// holds that code; it compares with nothing else.
template <class Tipo>
class CodigoLidoDe {
public:
    constexpr CodigoLidoDe() = default;
    constexpr explicit CodigoLidoDe(const char* campo) : campo_(campo) {}
    constexpr CodigoLidoDe(CodigoDe<Tipo> c) : valor_(c.valor()) {}
    constexpr CodigoLidoDe(const char* campo, CodigoDe<Tipo> c) : campo_(campo), valor_(c.valor()) {}
    constexpr CodigoLidoDe(const CodigoLidoDe&) = default;

    constexpr CodigoLidoDe& operator=(const CodigoLidoDe& o)
    {
        if (!campo_) campo_ = o.campo_;
        valor_ = o.valor_;
        return *this;
    }
    constexpr CodigoLidoDe& operator=(CodigoDe<Tipo> c)
    {
        valor_ = c.valor();
        return *this;
    }

    // The text read as a code of this kind (none for a text that holds no whole number).
    static CodigoLidoDe lido(const QString& texto)
    {
        CodigoLidoDe c;
        c.valor_ = detalhe::numeroDoTexto(texto);
        return c;
    }

    // The same into this field (its name kept): where a code comes in from a row or a control.
    CodigoLidoDe& ler(const QString& texto)
    {
        valor_ = detalhe::numeroDoTexto(texto);
        return *this;
    }

    // whether it holds a code
    constexpr bool vazio() const { return !valor_; }
    // Hands the code's number (0: none) to a procedure that takes the code as a number, as the
    // first of its arguments (a lookup's key, a status strip): procedimento(n, resto...). It is the
    // one way the number leaves the code, and it leads into a function only (a lambda is no
    // function pointer, and does not deduce): whatever decides by the code compares the code with a
    // named code, where the sweeps see it.
    template <class R, class... P, class... A>
    R entregarA(R (*procedimento)(long long, P...), A&&... resto) const
    {
        return procedimento(valor_.value_or(0), std::forward<A>(resto)...);
    }
    // the text a label shows for it ("221"; none: ""), to be written (TextoDoCodigo)
    TextoDoCodigo texto() const { return TextoDoCodigo(valor_ ? QString::number(*valor_) : QString()); }
    // the field it was read into (nullptr: none)
    constexpr const char* campo() const { return campo_; }

    friend bool operator==(const CodigoLidoDe& a, CodigoDe<Tipo> c)
    {
        return detalhe::comparar(a.campo_, a.valor_, c.valor());
    }
    // Two codes read compare as what they hold (none equals none).
    friend constexpr bool operator==(const CodigoLidoDe& a, const CodigoLidoDe& b) { return a.valor_ == b.valor_; }

private:
    const char* campo_ = nullptr;
    std::optional<long long> valor_;
};

// A code read, named by its kind: CodigoLido<Status>.
template <class Codigo>
using CodigoLido = CodigoLidoDe<typename Codigo::Tipo>;

template <class Tipo>
CodigoLidoDe<Tipo> CodigoDe<Tipo>::lido(const QString& texto)
{
    return CodigoLidoDe<Tipo>::lido(texto);
}

// The code read is one of the codes, all of its kind; each comparison is made (and kept, as any).
template <class Tipo>
bool umDe(const CodigoLidoDe<Tipo>& lido, std::initializer_list<CodigoDe<Tipo>> codigos)
{
    bool achado = false;
    for (const CodigoDe<Tipo> c : codigos) achado = (lido == c) || achado;
    return achado;
}

}  // namespace plataforma
