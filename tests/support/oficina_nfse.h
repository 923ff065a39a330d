#pragma once
// The service invoices' details: rows on top of the fiscal lookups' (oficina_docfiscal.h).
//
// Own service invoices (fiscal_arqlf_nfse):
//   pre-invoice 81 (NFS-e 345 of 02/12/2026, RPS "61" of type 1 "RPS-MISTO", series "A1", the
//     description "TROCA DE TELA D'AGUA", nature 7 "TRIBUTACAO NO MUNICIPIO", status 526
//     "NFSE EMITIDA"), issued by user 8 "SUP ANA" on 01/12/2026 10:11:12, billing document 8100:
//     billing note 123, totals 1234.50, receivable 9100 of customer 300 in 4 instalments, currency
//     1 without symbol, paid 1234.50, change 1234.50. The billing document links record 900 (live;
//     fiscal 567, one billed item 5001 of service order 7001, whose return-note item is of
//     customer 300) and 901 (cancelled link). The
//     receivable's instalments 7701, 7702, 7703, 7705 (live, 7701 of 411.50 due 15/01/2027) and
//     7704 (cancelled).
//   pre-invoice 82 (NFS-e 346), billing document 8200 whose only link (8201) is cancelled.
//   pre-invoice 99: cancelled.
// The supplier's service invoice, entry 92 (NFS-e 4455 of 01/12/2026, supplier 402 "OFICINA
//   BETA" of type 4, entered by user 8 on 01/12/2026 10:11:12, net 1410.00), booked as expense
//   entry 92 and payable 920: duplicates 7201 (two card records), 7202 (live) and 7203
//   (cancelled); the payable pays the external-repair record 3101 of service order 5001, the
//   missing record 99999 and (cancelled relation) record 3102.

namespace oficina {

void carregarNfse();

}  // namespace oficina
