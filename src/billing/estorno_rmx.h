#pragma once
// The reversal of a shipment protocol the billing screen concluded (processes 9236 and 9233): the
// undo writers beyond the steps every protocol reversal shares (receiving/estorno_rmx.h). For a
// customer's service protocol (kind 1) the units' positions, availability and return ledger go
// back to before the shipment, and the billing and industrialisation are undone; for a stock
// protocol (kind 5) only the billing. Each runs on the caller's unit of work (the reversal's
// guarded step) and opens none; a key that is missing (0) skips its step.

#include <QString>

#include <vector>

namespace billing {

struct EstornoRmx {
    long long RMX = 0;
    long long NR_FISCAL = 0, NR_FAT = 0, NR_RECEITA = 0;
    std::vector<long long> ordens;  // the service orders of the protocol's unit rows, as shown
};

// Each unit's live position back at 450, its workflow row with it.
void ESTORNAR_OS_ARQUIVO_POSICAO(const EstornoRmx& e);
// Each unit's live availability, then any other of the protocol, available for a shipment again
// (not shipped, no protocol, no pre-invoice).
void ESTORNAR_OS_DISPONIVEL(const EstornoRmx& e);
// Each unit's live return-ledger rows, then any other of the pre-invoice, unbilled at 505.
void ESTORNAR_FISCAL_LFRELRETORNO(const EstornoRmx& e);
// The protocol's live workflow row closed by process PSE at the status the protocol ends at (the
// reversal's 900, a refused protocol taken back 915), with its comment, 'X': no step waits for a
// protocol that is gone. Without a live row, the closed row is written (the session's user, today
// and now).
void ENCERRAR_FLUXO_TRABALHO_RMX(long long RMX, long long PSE, long long SPS = 900,
                                 const QString& COMENTARIO = QStringLiteral("PROTOCOLO RMX ESTORNADO"));
// The billed documents of the billing record at 714.
void GRAVAR_FATLOG_ARQRELFAT(long long NR_FAT);
// The billing record and its live links deleted, then the receivable and its live instalments
// (when there is one); run after the billed documents are marked (GRAVAR_FATLOG_ARQRELFAT), which reads the
// links.
void ESTORNAR_FATLOG_FATURAMENTO(const EstornoRmx& e);
// The pre-invoice's live inputs record with its live items and details, and its live labour row
// with its live detail, deleted (each only when a live one is found).
void ESTORNAR_IND_INSUMOS_MAODEOBRA(long long NR_FISCAL);

}  // namespace billing
