#pragma once
// The label steps of the NF-e detail screens' record loads: one label filled from one column of
// the record, a code with the text of its code table, a code the screen decodes itself, and the
// emission indicators every NF-e record shows alike.

#include "nfe_proprio_saida.h"

#include <initializer_list>
#include <span>
#include <utility>

namespace fiscal::registro {

// How a label takes its column: plain text, a mask, a date or a time; `nulo` is the text a Null
// gives.
enum class Forma { Texto, Mascara, Data, Hora };
struct Passo {
    const char* rotulo;
    const char* coluna;
    Forma forma = Forma::Texto;
    const char* mascara = "";
    const char* nulo = "";
};

void preencher(const Passo& p, const RegistroNFe& r, RotulosNFe& l);

// A code and the text of its code table. A Null code empties the code label (when there is one)
// and the text label; otherwise the code label shows the code and the text label its text ("" for
// a Null text).
void codigoTexto(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* coluna, const char* rotuloTexto,
                 const char* colunaTexto);

// A code with fixed texts: the code label gets the code, then the text label the text of the
// code just written, compared as text or as a number (a code that is no number keeps the text
// label as it was). A code outside the table leaves the text label as it was; `outro` is the
// text of every other number. A Null code empties the code label, and the text label too unless
// `nuloSoCodigo`.
struct TextoFixo {
    const char* codigo;
    const char* texto;
};
void codigoFixo(const RegistroNFe& r, RotulosNFe& l, const char* coluna, const char* rotulo, const char* rotuloTexto,
                std::span<const TextoFixo> textos, bool numerico, const char* outro = nullptr,
                bool nuloSoCodigo = false);
inline void codigoFixo(const RegistroNFe& r, RotulosNFe& l, const char* coluna, const char* rotulo,
                       const char* rotuloTexto, std::initializer_list<TextoFixo> textos, bool numerico,
                       const char* outro = nullptr, bool nuloSoCodigo = false)
{
    codigoFixo(r, l, coluna, rotulo, rotuloTexto, std::span<const TextoFixo>(textos.begin(), textos.size()), numerico,
               outro, nuloSoCodigo);
}

// A code the screen decodes itself: the text of the caption's code, none for any other.
void decodificar(RotulosNFe& l, const char* rotulo, const char* rotuloTexto,
                 std::initializer_list<std::pair<const char*, const char*>> textos);

// A code label read first, its text decoded from the caption it now shows; both empty for Null.
void codigoDecodificado(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* coluna,
                        const char* rotuloTexto, std::initializer_list<std::pair<const char*, const char*>> textos);

// Environment, presence, emission type, print type, purpose, destination, final consumer and
// emission process. Answers whether the emission-type combo shows its code table's text (and so
// is disabled).
bool indicadoresEmissao(const RegistroNFe& r, RotulosNFe& l);

// The receipt of the goods as every NF-e record of an incoming document shows it: the receipt
// protocol (its number, its user with the fiscal record's creation date and time, its type and the
// protocol's type) and the goods receipt (its date and time, situation, type and note).
void recebimentoMercadoria(const RegistroNFe& r, RotulosNFe& l);

// The totals of an own NF-e (products, the tax bases, the taxes and their shares, each as money,
// "0,00" for a Null) and the sending state's ICMS (ICMS_UF_REMETENTE).
void totaisProprios(const RegistroNFe& r, RotulosNFe& l);

}  // namespace fiscal::registro
