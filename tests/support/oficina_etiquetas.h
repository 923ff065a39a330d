#pragma once
// The label screen's rows (oficina_etiquetas.cpp), loaded by the label tests after the workshop:
// the catalogue of form 268 (procedure 26800 with the processes 3392 "ET01-ETIQUETA NOTA
// FISCAL", 3393 "ET02-ETIQUETA IBM 52S", 3394 "ET03-ETIQUETA VOLUMES", 3395 "ET04-ETIQUETA NF
// AVULSA", 3397 "ET06-ETIQUETA CONTROLE INTERNO"); workstation 268 with the label printer
// "ZEBRA_ETQ" (workstation 269 has no printer row); the company's tax regime 3; the carrier
// 26801 "TRANSPORTADORA ETIQUETA LTDA"; the customers 26810 "CLIENTE ALFA S/A" (class J, CNPJ
// and IE, CEP 2401) and 26811 "CLIENTE BETA 52S LTDA" (52S flag "S", class F), the supplier
// 26820 "FORNECEDOR GAMA LTDA" and the company 26830 (trade name "EMPRESA DELTA"). Documents:
//   566  an own ENTRY NF-e 1234 of customer BETA (7 volumes) — the same number as 567
//   567  own exit NF-e 1234 of 15/12/2026 to ALFA, pre-note 16, carrier 26801, packing type 2
//        with 3 volumes: numbered volumes 1/3 to 3/3 and a cancelled one; shipment 26850 (type
//        1) with items 1 (product 10, qCom 2, vUnCom 12,3456789, vProd 1234,5, ICMS 1) and 2
//        (product 11), and a live item row for order 5001 situation "OK"
//   569  own exit NF-e 2468 to BETA, pre-note 16, packing type 1, shipment 26851 (type 1)
//        with the live rows of orders 5001 and 5002 ("OK") and a cancelled one of 5003
// Checklist lines: order 5001 "1234567", 24, "12", "C", 1 (and a cancelled line); order 5002
// "PN_9", 24, "13", "D", 2.

namespace oficina {

inline constexpr long long ETQ_ESTACAO = 268;
inline constexpr long long ETQ_ESTACAO_SEM_IMPRESSORA = 269;
inline constexpr long long ETQ_NOTA_ALFA = 567;
inline constexpr long long ETQ_NOTA_ENTRADA = 566;
inline constexpr long long ETQ_NOTA_52S = 569;
inline constexpr long long ETQ_CLIENTE_ALFA = 26810;
inline constexpr long long ETQ_CLIENTE_52S = 26811;

// Loads the rows above and sets the session's workstation to ETQ_ESTACAO.
void carregarEtiquetas();

}  // namespace oficina
