#pragma once
// Status strips and the generic status write.
//
// Stage letters: "A" a stage already passed, "L" the stage where the record stands, "E" a stage
// still ahead. The screens colour each stage label by its letter and show the caption that
// follows the letters (a caption may end with a blank, which belongs to it).

#include "platform/codigo.h"

#include <QString>

#include <span>

namespace plataforma::ui {
class Rotulo;
}

namespace services {

// 18 letters, one per stage of the repair flow from receipt to exit control, then the caption
// of the status: 211 gives "AAAAL" + 13 × "E" + "TEC REPARANDO OS"; 985 to 999 all "A" and
// "ENECERRADO"; a code not in the flow all "E" and no caption.
QString DESCREVER_STATUS_FLUXO(long long SPS);

// The names of the 18 stage cells of a status strip, in the order of the stages (and of the
// letters of DESCREVER_STATUS_FLUXO).
inline constexpr const char* ESTAGIOS_FAIXA_STATUS[18] = {
    "LBLMS_RECBTO",
    "LBLMS_RMR",
    "LBLMS_CTRLP_RMR",
    "LBLMS_CTRLP_INSP",
    "LBLMS_TECNICO",
    "LBLMS_STEC",
    "LBLMS_CTRLQ",
    "LBLMS_CTRLP_RME",
    "LBLMS_RME",
    "LBLMS_EMBALAGEM_RME",
    "LBLMS_EMBALAGEM_EMBALAR",
    "LBLMS_EMBALAGEM_ENVIARRME",
    "LBLMS_EXPEDICAO",
    "LBLMS_NF_EMISSAO",
    "LBLMS_NF_REGISTRO",
    "LBLMS_NF_LIBERAR",
    "LBLMS_CTRLSAIDA_COL_ENTREGA",
    "LBLMS_NF_CTRLSAIDA",
};

// The back colours of a stage cell by its letter: "A" green, "L" orange, "E" red.
inline constexpr long long COR_ESTAGIO_A = 49152;
inline constexpr long long COR_ESTAGIO_L = 33023;
inline constexpr long long COR_ESTAGIO_E = 255;

// Each stage cell (nullptr: a strip without that cell) takes the back colour of its letter in
// LETRAS, in order; another letter, or a cell past the letters, keeps its colour.
void COLORIR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, const QString& LETRAS);

// The status strip of a screen shown for status SPS: each of the 18 stage cells (a strip without
// a cell for a stage passes nullptr there) takes the back
// colour of its letter ("A" green 49152, "L" orange 33023, "E" red 255; another letter leaves the
// cell as it was), the waiting label PARADO (on the screens that have one; nullptr otherwise) the
// caption that follows the letters (40 characters at the most) and 8 points when it is longer than
// 20 characters (else its size stays), cut to the label's width with the cut's mark where even
// that does not fit (Rotulo::setTextNaLargura), STATUS 10 points when its text is shorter than 55
// characters, else 8. The screens that show a service order's stages (the benches, the budget
// screens, the goods-in ticket, the order inquiry) colour their strips with it.
void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, long long SPS);
// The same for the status code a screen shows as text (its LBLSPS): a text that is not a whole
// number is runtime error 13 (a code past 16 bits is a code like any other, all red), reported with the caller's error
// code COD_ERRO when it gives one (the screens whose strip has no code of its own pass an empty one: the code their
// running procedure left stands).
void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, const QString& SPS, const QString& COD_ERRO);
// The same for a status code read (none: 0, a code not in the flow).
void MOSTRAR_FAIXA_STATUS(std::span<plataforma::ui::Rotulo* const> ESTAGIOS, plataforma::ui::Rotulo* PARADO,
                          plataforma::ui::Rotulo& STATUS, const plataforma::CodigoLido<plataforma::Status>& SPS);

// 8 letters of the registration stages of a party (statuses 820 to 832), then the caption; any
// other code "EEEEEEEE" and no caption.
QString DESCREVER_STATUS_CADASTRO(long long SPS);

// Sets column SPS of the live rows (SIT_REG 'E' or none) of TABELA ("MERIDANO") whose CAMPO_CHAVE
// is CHAVE: a record of the same key that closed or was cancelled stays as it was. Opens and closes
// the shared connection.
void ATUALIZAR_STATUS_REGISTRO(const QString& TABELA, const QString& CAMPO_CHAVE, long long CHAVE, long long SPS);

}  // namespace services
