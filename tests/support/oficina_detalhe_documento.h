#pragma once
// The own NF-e lookup by number: rows on top of the fiscal lookups' (oficina_docfiscal.h, loaded
// first).
//
// The catalogue of form 469 (procedure 46901 "DETALHE CTe PROPRIO", processes 879 "NFe",
// 880 "NFCe", 881 "PRENOTA FISCAL").
// NF-e 1234 (fiscal 567) now names the branch 303 "FILIAL NORTE" of the headquarters 302: series
//   "1", environment 2, emission type "1", print 1, purpose 1, final 0, presence 1 "1-OPERAÇÃO
//   PRESENCIAL", process 0, issued by user 8 "SUP ANA" on 10/12/2026 09:08:07, released by user 8
//   without a date; totals vTotProd 1500.50 and vTotNF 1600 (the others Null); receivable 9301 of
//   1500.00 with three instalments (1 of 500.00 due 10/01/2027, paid; 2 with a Null value; 3);
//   shipment protocol 7301 of type 1 "REMESSA CONSERTO" whose relation rows are stored as items
//   3, 1, 2 (orders 5001 and 5002 as ADECLI, 5002 as UTIL of item 2, the missing order 5999 as
//   ADECLI of item 3); items 3, 1, 2 (quantities 2, 3 and Null) of product 9001 "NOTEBOOK NB-100"
//   with two live customer part numbers ("PN-A", "PN-B") and one cancelled, and of product 9002,
//   missing from the products; status 540.
// NF-e 1240 (fiscal 575) of customer 300: protocol 7302 of type 5, whose item 1 carries sale 8801
//   with two stock units (serials "S-1", "S-2") and item 2 sale 8802 without stock units.
// NF-e 1241 (fiscal 576) of customer 300: protocol 7303 of type 2, one row with orders 5001 and 5002.
// NF-e 1242 (fiscal 577) of customer 300: protocol 7304 of type 1 without relation rows.
// NF-e 1243 (fiscal 578): a party type 7 without a table, party code 9.
// NF-e 1244 (fiscal 579): customer 399, missing from the customers.
// Service orders 5001 (CTRLI "C-5001", serial "SER-5001") and 5002 ("C-5002", "SER-5002").

namespace oficina {

void carregarDetalheDocumento();

}  // namespace oficina
