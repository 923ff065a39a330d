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
    executar("INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
             "(16201, 'CHAMADO TECNICO', 31, 11, 'E'), (90330, 'DETALHE DO CHAMADO', 31, 11, 'E'), "
             "(98316, 'GESTAO COMERCIAL SERVIÇO', 316, 11, 'E'), (98298, 'COMISSAO SERVIÇO', 298, 11, 'E'), "
             "(98450, 'SERVIÇO INTERNO', 450, 11, 'E'), (98318, 'CONTRATO SERVIÇO', 318, 11, 'E')");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
             "(1621, 16201, 'CCH01-CONSULTAR CHAMADO', 'E'), (1622, 16201, 'ICH01-INCLUIR CHAMADO', 'E'), "
             "(9033, 90330, 'DCH01-DETALHE DO CHAMADO', 'E'), "
             "(3161, 98316, 'GCS01-PENDENCIA FISCAL', 'E'), (3162, 98316, 'GCS02-GERENCIA FISCAL', 'E'), "
             "(2981, 98298, 'COMISSAO', 'E'), (2982, 98298, 'PENDENCIA', 'E'), "
             "(4501, 98450, 'ESP-CONSUMO PEÇAS', 'E'), (4502, 98450, 'ESR-RECEBIMENTO/DEVOLUÇÃO', 'E'), "
             "(4503, 98450, 'EST-TECNICO', 'E'), (4504, 98450, 'ESQ-CONTROLE DE QUALIDADE-CTRLQ', 'E'), "
             "(4505, 98450, 'ESF-FINANCEIRA', 'E'), (4506, 98450, 'ESG-GLOBAL', 'E'), "
             "(3181, 98318, 'ANDAMENTO', 'E'), (3182, 98318, 'NOVO', 'E')");
    // customer 100 has two contracts in progress (7001 every two months, the lower number);
    // customer 200's contract is closed
    executar("INSERT INTO CONTRATO (CRS, RAZAO_SOCIAL, SIT_REG, NR_CONTRATO, VALOR_CONTRATO, TP_CTR, PERIODO, "
             "DIA_VENCIMENTO) VALUES "
             "(100, 'CLIENTE CEM LTDA', 'A', 7002, 900, 'SERVICO REPARO', 'M', 5), "
             "(100, 'CLIENTE CEM LTDA', 'A', 7001, 15000, 'SERVICO MANUTENÇÃO', 'B', 10), "
             "(200, 'CLIENTE DUZENTOS SA', 'X', 7003, 500, 'SERVICO LOCAÇÃO', 'S', 20)");
    executar("INSERT INTO OS_PRODUTO (NOME_PRODUTO, C_PROD, CLPROD) VALUES "
             "('D''AGUA', 'BOMBA-01', NULL), ('FILTRO', 'FLT-02', 4)");
}

}  // namespace oficina
