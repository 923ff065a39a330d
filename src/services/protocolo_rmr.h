#pragma once
// The receipt protocol (RMR): the step gate of a protocol, the gate of one of its sends, the
// summaries of its items and two values that hang on it. Each opens and closes the shared
// connection itself; none writes.

#include <QString>

namespace services {

// Whether the step PSE (compared as text: "107", "176" …) may be applied to protocol RMR now:
// the sector sends (176 to 180) and their ageing, receiving a refused protocol (182), the
// releases (185 to 190) and their ageing, the fiscal entry, note, stock-entry, audit, reprint
// and reversal rules. A refusal shows one message and answers false; a protocol not found,
// and the note steps 192 to 195 and 200, also set G_VER to "VER".
bool VALIDAR_RMR_PROCESSO(const QString& PSE, long long RMR);

// The status a protocol of type IDtRMR must stand at to be sent by option PSE (176 to 180), as
// the send's gate requires it; 0 where any status goes (or for another option or type).
long long STATUS_PARA_ENVIO_RMR(long long IDtRMR, long long PSE);

// Whether the release or receive step PSE ("182", "185" to "190") may be applied to send
// nENVIO now: ageing of the waiting sends, destination flag and status. A send not found sets
// G_VER to "VER"; any other process code passes once the send exists.
bool VALIDAR_RMR_ENVIO(const QString& PSE, long long nENVIO);

// What both gates show for a number that names no protocol or sending ("PROTOCOLO RMR NÃO
// LOCALIZADO"), with G_VER "VER"; for a typed number that is no number or does not fit a
// protocol number. Answers false.
bool AVISAR_RMR_NAO_LOCALIZADO();

// "S" when every item of the protocol that is not reversed is finished (421, 999) /
// processed by its sector (110, 200, 299, 300, 353, 421, 999); an item without status counts as
// either; "N" otherwise.
QString VERIFICAR_ITENS_RMR_FINALIZADOS(long long RMR);
QString VERIFICAR_ITENS_RMR_PROCESSADOS(long long RMR);

// The TE code of the purchase of the protocol that is not reversed; 0 when there is none.
long long BUSCAR_TIPO_COMPRA_RMR(long long RMR);

// The nature of operation (CNOP) of the protocol's live fiscal entry; "" when there is none or
// the text is not a protocol number.
QString BUSCAR_NATUREZA_OPERACAO_RMR(const QString& RMR);

}  // namespace services
