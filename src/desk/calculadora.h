#pragma once
// The desk calculator's arithmetic: an adding machine with decimal entries (the point key starts
// the entry's decimal part, shown with the decimal comma), a running
// subtotal, a total and a paper tape. An operation key applies its own operation, at once, to the
// entry typed before it against the value accumulated so far; the first operation key of a
// calculation only records its entry as the first operand; "=" applies the operation chosen last
// to the final entry and shows the total. A running value of exactly zero counts as none (the next
// key starts again from the first operand). While a total is shown, an operation key other than
// "%" carries the total on as the running value. Numbers are shown in the general format with the
// decimal comma (plataforma::texto::textoGeral).
//
// An entry beyond the first operand's range (±922 337 203 685 477,5807), or a running value or
// total beyond a double's, puts the machine in error: the entry shows "ERRO" and every key but
// LIMPA and CE is ignored until one of them.
//
// A division by a typed zero (the "/" key, or "=" while dividing, after an entry that reads zero
// with a value to divide) is refused: nothing is computed or written to the tape, the entry is
// emptied for another divisor and the division stays chosen; the key answers the notice
// AVISO_DIVISAO_POR_ZERO. An empty entry is no divisor: "=" then shows the running value.

#include <QString>
#include <QStringList>

#include <functional>

namespace desk {

enum class TeclaCalculadora {
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    Somar,
    Subtrair,
    Multiplicar,
    Dividir,
    Porcentagem,
    Igual,
    Ponto,
    Ce,
    Limpa
};

class Calculadora {
public:
    // The tape's rule under a subtotal: eighteen hyphens.
    static inline const QString REGUA = QStringLiteral("------------------");

    // What the screen shows.
    QString entrada;         // the entry display: the digits typed since the last operation
    QString subtotal;        // the subtotal display (blank: no running value)
    QString total;           // the total display
    QString operacao;        // the chosen operation's text ("SOMANDO VALORES", …), empty: none
    QString legendaEntrada;  // the entry panel's caption ("SOMAR", …)
    bool resultado = false;  // the result panel is shown over the entry and subtotal panels
    bool imprimir = false;   // "Im&primir" shown (from the first total on)
    bool erro = false;       // "ERRO" shown in the entry display
    QStringList fita;        // the paper tape, line by line

    // A key pressed. Answers true when the screen is to show "PARA INICIAR UM NOVO CALCULO TECLE
    // LIMPAR" first (the keys 1 to 7 while a total is shown).
    bool teclar(TeclaCalculadora tecla);
    // The last key was a division by zero, refused: the screen shows AVISO_DIVISAO_POR_ZERO.
    bool divisaoPorZero = false;

    // The error trap the subtotal and the total run in, each under its own code and name
    // ("S-0097-00017" "CALCULAR_SUBTOTAL ", "S-0097-00018" "CALCULAR_TOTAL "): the screen's, so
    // that a failure there is logged under the computation, not the key. Without one the
    // computation runs bare.
    std::function<void(const char* codigo, const char* nome, const std::function<void()>& corpo)> protecao;

    // The start and LIMPA's clearing of the displays: the total and entry values to zero, the
    // entry, total, subtotal and operation emptied; the first operand, the tape and the entry
    // panel's caption stay.
    void LIMPAR_CAMPOS();
    // The screen's start: the entry panel shown, the values to zero.
    void iniciar();

private:
    void operar(TeclaCalculadora tecla);
    void CALCULAR_SUBTOTAL(TeclaCalculadora tecla);
    void CALCULAR_TOTAL();
    void subtotalDe(TeclaCalculadora tecla);
    void totalDe();
    void protegido(const char* codigo, const char* nome, const std::function<void()>& corpo);
    void limpa();
    void ce();
    // The entry read as a number; false (and the machine in error) when it is beyond the first
    // operand's range.
    bool lerEntrada(double& valor);
    // A division by the entry would be by zero: the entry was typed, reads zero and there is a
    // value (running value or first operand) to divide. The refusal empties the entry.
    bool recusarDivisaoPorZero();
    // A running value or total beyond a double's range puts the machine in error.
    bool cabe(double valor);
    double lerSubtotal() const;

    double valorTotal_ = 0;
    double valorEntrada_ = 0;
    // Kept to four decimal places, within the fixed-point range.
    double primeiroOperando_ = 0;
    // The running value (or first operand) the last percentage was taken of.
    double basePorcentagem_ = 0;
};

inline constexpr const char* AVISO_DIVISAO_POR_ZERO = "NÃO É POSSÍVEL DIVIDIR POR ZERO - INFORME OUTRO DIVISOR";

// The "SOM" and "VOZ" keys' colour after a press: light green (192, 255, 192) turns light red
// (255, 192, 192), any other colour light green. Both keys start light red.
inline constexpr long long COR_TECLA_LIGADA = 192 + 256 * 255 + 65536 * 192;
inline constexpr long long COR_TECLA_DESLIGADA = 255 + 256 * 192 + 65536 * 192;
long long ALTERNAR_COR_TECLA(long long cor);

}  // namespace desk
