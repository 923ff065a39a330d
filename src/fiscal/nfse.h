#pragma once
// The gates of service invoices (NFS-e): whether a step may go on by the existence and status
// of the invoice. Each opens and closes the shared connection, shows its own message when it
// refuses and answers false; none touches G_VER.

#include <QString>

namespace fiscal {

// The centre's service pre-invoice PR_NFSe / a received service invoice's entry NR_LCDF must
// exist ("PRNFSE NÃO FOI LOCALIZADO …"); then process 1522 needs status 512, 528 or 999, 1532
// needs 512, 3065 refuses 512 and 1531 needs 1512. An empty status never refuses.
bool VERIFICAR_STATUS_NFSE_PROPRIA(long long PSE, long long PR_NFSe);
bool VERIFICAR_STATUS_NFSE_TERCEIRO(long long PSE, long long NR_LCDF);

// Model 99: the live NFS-e with that number (own: "EMISSÃO PROPRIA" or "DOCUMENTO FISCAL -
// PROPRIO"; received: "EMISSÃO TERCEIRO" or "DOCUMENTO FISCAL - TERCEIROS"): process 1532 wants
// it not yet on file, 9248 (cancellation) wants it not cancelled and in status 528, any other
// process wants it on file. Other models: the NF-e with that number (emission also "0" / "1"),
// process 883 refusing a status above 530 and 884 any status but 504. An empty direction
// answers false at once; an emission outside the lists finds nothing.
bool VALIDAR_NFSE_PROCESSO(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NUMERO,
                           long long PSE);

}  // namespace fiscal
