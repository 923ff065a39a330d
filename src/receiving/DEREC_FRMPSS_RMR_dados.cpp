// The display of a protocol or sending on the receipt protocol screen: its data, parties,
// items and sending history, and the destination and sector choices of a new sending.

#include "DEREC_FRMPSS_RMR.h"

namespace receiving {

void DEREC_FRMPSS_RMR::MOSTRAR_DADOS()
{
    trap("Y-200-00012", "MOSTRAR_DADOS", [] {});
}

void DEREC_FRMPSS_RMR::CMBDESTINO_PSS_Click()
{
    trap("D-0144-00060", "CMBDESTINO_PSS_Click", [] {});
}

void DEREC_FRMPSS_RMR::VERIFICAR_RMR()
{
    trap("D-0144-00061", "VERIFICAR_RMR", [] {});
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRELRMR()
{
    trap("D-0144-00028", "CARREGAR_GRIDRELRMR", [] {});
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDLFPEDIDO()
{
    trap("D-0144-00029", "CARREGAR_GRIDLFPEDIDO", [] {});
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRMR_POSICAO()
{
    trap("D-0144-00030", "CARREGAR_GRIDRMR_POSICAO", [] {});
}

void DEREC_FRMPSS_RMR::CMBRAZAOSOCIAL_Click()
{
    trap("D-0144-00045", "CMBRAZAOSOCIAL_Click", [] {});
}

// The stock relation of the protocol and the printed sending sheet belong to the receipt
// protocol reports, which fill these two.
void DEREC_FRMPSS_RMR::CARREGAR_GRIDRELESTOQUE()
{
    trap("D-0144-00090", "CARREGAR_GRIDRELESTOQUE", [] {});
}

void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_SERV()
{
    trap("D-0144-00088", "RELATORIO_REL_RMR_ENVIO_SERV", [] {});
}

}  // namespace receiving
