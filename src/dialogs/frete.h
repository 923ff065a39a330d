#pragma once
// The freight dialog's rules: which screen each opening context addresses and what passes
// between them, the carrier looked up by its name, the modality's explanation, the amounts and
// their total, and the comma rule of the freight box. None shows a message or touches a
// control; the dialog applies what they answer.

#include "platform/decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace dialogs {

// --- the screens that open the dialog
// One row per opening context of this program: the screen it addresses, whether the screen's
// modality and freight payer are copied into the dialog at opening, and which of the screen's
// carrier labels a confirmation makes visible (both are always written, name first). A cancel
// leaves every one of these screens as it was.
struct ChamadorFrete {
    const char* contexto;
    const char* tela;
    bool copiaNaAbertura;
    bool mostraTransportadora;
    bool mostraCodigo;  // false: the screen decides whether LBLcTP is seen
};
// The row of a context, compared exactly; nothing for a context of no screen of this program.
const ChamadorFrete* CHAMADOR_FRETE(const QString& contexto);
const std::vector<ChamadorFrete>& CHAMADORES_FRETE();

// The caller controls copied at opening, in this order, into the dialog's controls of the same
// names (combos by their text, labels by their caption).
inline const char* const COPIA_ABERTURA[] = {"CMBMODALIDADE_FRETE", "LBLMODFRETE", "CMBNOME_FRETE", "LBLcFRETE"};

// --- carrier
// The carrier of that name (bound): its code and its freight setting (empty when Null).
struct TransportadoraFrete {
    QString CRS;
    std::optional<QString> FFRETE;
};
std::optional<TransportadoraFrete> BUSCAR_TRANSPORTADORA_FRETE(const QString& RAZAO_SOCIAL);

// The explanation of the modality for the carrier's choice: modality 0, or 1 by the freight
// payer (5: freight included in the invoice); nothing for any other modality, nor for a label
// that holds no whole number (the explanation keeps its text).
std::optional<QString> EXPLICAR_MODALIDADE(const QString& LBLMODFRETE, const QString& LBLcFRETE);

// Whether the freight is settled between the carrier and the customer (modality 1 with a freight
// payer other than 5, the explanation's last case): nothing is billed nor paid by the company,
// so the dialog asks no amount and generates no expense.
bool FRETE_ENTRE_TRANSPORTADORA_E_CLIENTE(const QString& LBLMODFRETE, const QString& LBLcFRETE);

// A code label read as a whole number; nothing for an empty or non-number text.
std::optional<long long> CODIGO_FRETE(const QString& rotulo);

// --- amounts
// The four amounts as typed and what they become: each read as a typed amount (an empty box
// is 0), written back with "##,###,##0.00"; the total is freight + insurance + delivery (the
// insured value is shown, not added).
struct ValoresFrete {
    plataforma::Decimal VL_FRETE, VL_SEGURADO, VL_SEGURO, VL_ENTREGA, VL_TOTAL;
    QString TXTFRETE, TXTSEGURADO, TXTSEGURO, TXTENTREGA, LBLVLTRANSPORTE;
};
ValoresFrete CALCULAR_VALORES_FRETE(const QString& frete, const QString& segurado, const QString& seguro,
                                    const QString& entrega);
// What an amount box may hold for that reading: nothing, or digits with commas and points (the
// typed-amount reading takes its digits as cents where the text is no plain number, so a number
// typed after the "0,00" shown still reads as typed), reading as no more than the freight columns
// hold (DECIMAL(19,4): twenty nines are none); a letter or any other character is no amount.
bool VALOR_FRETE_LEGIVEL(const QString& texto);

// The key typed into an amount box (Windows-1252 code) and what follows.
enum class DestinoTecla { Passa, Descarta, Enter, VirgulaDupla };
struct TeclaValor {
    DestinoTecla destino = DestinoTecla::Passa;
    bool esvaziar = false;  // the box is emptied before the key
};
// The freight box counts the commas typed since it was found empty (`virgulas`, kept by the
// dialog): the second gives VirgulaDupla (the box emptied, the comma discarded).
TeclaValor TECLA_FRETE(const QString& texto, int tecla, int& virgulas);
// The insured value, insurance and delivery boxes: a lone "," or ",," is emptied first.
TeclaValor TECLA_VALOR(const QString& texto, int tecla);

// --- error traps
// Each procedure's error code and stored name for the error report. Two codes serve two
// procedures each, and the confirm's write-back reports under the confirm's name, as the
// family's error statistics expect them.
struct ArmadilhaFrete {
    const char* procedimento;
    const char* codigo;
    const char* nome;
};
const std::vector<ArmadilhaFrete>& ARMADILHAS_FRETE();
// The row of a procedure; an unknown one is a programming error (std::logic_error).
const ArmadilhaFrete& ARMADILHA_FRETE(const char* procedimento);

}  // namespace dialogs
