// The workshop's side screens of the service area: the process catalogue of the service-call hub
// (form 31), the commercial management screen (316), the commission query (298), the internal
// statistics chooser (450) and the contract screen (318); customer contracts and product rows
// for the contract terms. See oficina.h.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

void carregarTelasServico()
{
    using suporte::executar;
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(1622, 16201, 'ICH01-INCLUIR CHAMADO', 'E'), "
        "(2982, 98298, 'PENDENCIA', 'E')");
    // customer 100 has two contracts in progress (7001 every two months, the lower number);
    // customer 200's contract is closed
    executar(
        "INSERT INTO CONTRATO (CRS, RAZAO_SOCIAL, SIT_REG, NR_CONTRATO, VALOR_CONTRATO, TP_CTR, PERIODO, "
        "DIA_VENCIMENTO) VALUES "
        "(100, 'CLIENTE CEM LTDA', 'A', 7002, 900, 'SERVICO REPARO', 'M', 5), "
        "(100, 'CLIENTE CEM LTDA', 'A', 7001, 15000, 'SERVICO MANUTENÇÃO', 'B', 10), "
        "(200, 'CLIENTE DUZENTOS SA', 'X', 7003, 500, 'SERVICO LOCAÇÃO', 'S', 20)");
    executar(
        "INSERT INTO OS_PRODUTO (NOME_PRODUTO, C_PROD, CLPROD) VALUES "
        "('D''AGUA', 'BOMBA-01', NULL), ('FILTRO', 'FLT-02', 4)");
}

}  // namespace oficina
