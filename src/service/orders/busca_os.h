#pragma once
// What the screens that find a service order by its number, its internal control number or its
// serial share: the key filter of the number field and the message of an empty field.

#include <QString>

namespace service {

enum class ModoNumero { OS, CTRLI, SERIE, OUTRO };

// The key filter of the number field (keys arrive upper-cased by the screen): digits always pass;
// comma and full stop are dropped; Backspace restarts the count of P letters; a P is counted and
// passes in the serial mode (a scanned serial may carry it) and, in the internal-control mode,
// only as the first since the count restarted; any other key passes only in the serial mode.
// True for Enter, which passes.
bool FILTRAR_TECLA_NUMERO(int& KeyAscii, int& CONTADOR_P, ModoNumero modo);

// The stricter filter of the option-and-number block of the parts screens: Backspace and digits
// pass; an upper-case P passes in the internal-control mode only (as often as typed); every other
// key is dropped. True for Enter, which passes.
bool FILTRAR_TECLA_CHAVE_OS(int& KeyAscii, ModoNumero modo);

// Enter on an empty number field: the message of the key kind ("OS", "CTRLI", "SERIE"); none for
// any other kind.
void AVISAR_NUMERO_AUSENTE(ModoNumero modo);
// The order not found in its position table: "NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS -
// FAVOR INFORMAR AO SUPERVISOR" and G_VER "VER", so the step stops.
void RECUSAR_OS_AUSENTE();
// Enter on the number field: true when a number was typed; on an empty field that message and
// false.
bool NUMERO_INFORMADO(const QString& numero, ModoNumero modo);
// The key kind the caption over the number field names ("ORDEM DE SERVIÇO", "CONTROLE INTERNO",
// "NUMERO DE SERIE"); OUTRO for any other caption.
ModoNumero MODO_DA_LEGENDA(const QString& legenda);

// The key kinds of the option-and-number block: the kind handed to the gate ("OS", "CTRLI",
// "SERIE"), the caption of the block's label and its colour.
struct ChaveOs {
    ModoNumero modo;
    const char* ctrl;
    const char* legenda;
    long long cor;
};
// The kind of a mode; nullptr for OUTRO.
const ChaveOs* CHAVE_OS(ModoNumero modo);
// The mode of the kind handed to the gate; OUTRO for any other text.
ModoNumero MODO_CHAVE_OS(const QString& ctrl);

}  // namespace service
