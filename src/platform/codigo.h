#pragma once
// A code of the installation's catalogues (a form, a procedure, a process, a status, an account,
// a situation …) by its one name and in one type. Each area declares its codes once, in its
// codigos.h (a code two areas decide by, in the header both reach):
//
//     inline constexpr plataforma::Codigo SPS_TECNICO_PAROU{221};
//
// and every screen compares and writes codes through those names:
//
//     if (LBLSPS->text() == SPS_TECNICO_PAROU) …          // the label read strictly as a number
//     if (umDe(LBLCCSP->text(), {CONTA_A, CONTA_B})) …
//     LBLsREP->setText(POSICAO_ORCAMENTO_REPROVADO.texto());
//
// A label holds a code as text; it equals a code only when its text is that whole number (an
// optional sign, digits, blanks around them, as plataforma::regras::inteiro reads): a label that
// holds no number ("", "X", "1,5") equals no code, never 0. Where a procedure takes the code as a
// number, it converts to its value.

#include <QString>

#include <initializer_list>

namespace plataforma {

class Codigo {
public:
    constexpr explicit Codigo(long long valor) : valor_(valor) {}

    constexpr long long valor() const { return valor_; }
    constexpr operator long long() const { return valor_; }
    // The text a label holds for it ("221").
    QString texto() const { return QString::number(valor_); }

    friend constexpr bool operator==(Codigo a, Codigo b) { return a.valor_ == b.valor_; }
    // A label's text is the code: read strictly as a whole number.
    friend bool operator==(const QString& texto, Codigo c) { return e(texto, c); }

private:
    static bool e(const QString& texto, Codigo c);
    long long valor_;
};

// The text is one of the codes, each read as Codigo's equality reads it.
bool umDe(const QString& texto, std::initializer_list<Codigo> codigos);

}  // namespace plataforma
