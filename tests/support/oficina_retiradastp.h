#pragma once
// The rows of the parts withdrawal window's tests (loaded by their own set-up, not by
// oficina::carregar(), so that no other test sees them):
//
// Parts 3961 "BATERIA B100" (code B100, cost 10 in the installation's currency, category 3701 of a
// 25 % margin) and 3962 "CABO DE FORCA C200" (code C200, cost 4), stock products of the repair
// stock; 3961 is authorised twice per service for product 10.
// Technician 7's request 3960 (120) with items at 112: 39601 of 3961 (2, balance 2), 39602 of 3962
// (1, balance 1) and 39603 of 3961 (1, balance 1); four units of 3961 and one of 3962 reserved for
// it (112); 3961's committed quantity 4. Technician 8's request 3969 with item 39691 of 3962.
// Temporary order 3977 of order 1001, open (129), sale type 10, by technician 7 on 16/12/2026 at
// 15:30:00, without items.

namespace oficina {

inline constexpr long long RETIRADA_BATERIA = 3961;
inline constexpr long long RETIRADA_CABO = 3962;
inline constexpr long long RETIRADA_STP = 3960;
inline constexpr long long RETIRADA_PEDIDO_TEMP = 3977;

void carregarRetiradaStp();

}  // namespace oficina
