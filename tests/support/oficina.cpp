#include "oficina.h"

#include "oficina_produtos.h"
#include "suporte.h"

namespace oficina {

void carregar()
{
    using suporte::executar;
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7, 'TECNICO SETE', 'E'), (8, 'TECNICO OITO', 'E')");
    executar("INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES "
             "(100, 1, 'CLIENTE CEM LTDA', 'E'), (200, 1, 'CLIENTE DUZENTOS SA', 'E')");
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 200)");
    executar("INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, DESCRICAO_PRODUTO, cFamProd, SIT_REG) VALUES "
             "(10, 'PN-T1', 'PN-T1', 'PLACA DE SERVICO T1', 3, 'E'), (11, 'PN-X9', 'PN-X9', 'PLACA X9', NULL, 'E'), "
             "(501, 'PC-501', 'PC-501', 'PECA 501', 5, 'E'), (502, 'PC-502', 'PC-502', 'PECA 502', 5, 'E')");
    executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, CHKLIST, SIT_REG) VALUES "
             "(10, 'PN-T1', 'N', 'E'), (11, 'PN-X9', 'S', 'E')");
    executar("INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (19, 'GARANTIA', '2', 'E'), "
             "(26, 'FORA DE GARANTIA', '2', 'E'), (10, 'ORDEM INTERNA', '10', 'E'), (45, 'CONTRATO', '4', 'E')");
    executar("INSERT INTO adm_estatistica (CCSP, NOME_CCSP, TPD) VALUES (19, 'GARANTIA', 1), "
             "(26, 'FORA DE GARANTIA', 1), (10, 'ORDEM INTERNA', 2), (45, 'CONTRATO', 1)");
    executar("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
             "(201, 'AGUARDANDO TECNICO', 'E'), (210, 'AGUARDANDO ORCAMENTO', 'E'), (215, 'EM MANUTENCAO', 'E'), "
             "(221, 'AGUARDANDO PECAS', 'E'), (225, 'OIP EM ANDAMENTO', 'E'), (600, 'ENCERRADA', 'E')");

    struct Ordem {
        long long nr;
        const char* ctrl;
        long long ccsp;
        const char* item;
        const char* sitReg;
        long long sps;   // 0: no position row
    };
    const Ordem ordens[] = {
        {1001, "P004711", 19, "OK", "E", 201}, {1002, "P004712", 19, "OK", "E", 215},
        {1003, "P004713", 19, "OK", "E", 221}, {1004, "P004714", 19, "OK", "E", 210},
        {1005, "P004715", 19, "OK", "E", 600}, {1006, "P004716", 19, "DIVERGENTE", "E", 201},
        {1007, "P004717", 10, "OK", "E", 201}, {1008, "P004718", 19, "OK", "E", 225},
        {1009, "P004719", 19, "OK", "X", 201}, {1010, "P004720", 19, "OK", "E", 0},
    };
    for (const Ordem& o : ordens) {
        const QString serie = QStringLiteral("SN-A%1").arg(o.nr - 1000);
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                 "SIT_REG, CRS, DT_EM) VALUES (?, 900, 10, ?, ?, ?, ?, 'N', ?, ?, 100, '2026-12-01')",
                 {o.nr, o.ctrl, serie, QStringLiteral("SC-%1").arg(o.nr), o.ccsp, o.item, o.sitReg});
        if (o.sps)
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG, CHK) VALUES (?, 900, ?, 'E', ?)",
                     {o.nr, o.sps, o.nr == 1001 ? plataforma::Valor("OK") : plataforma::Valor()});
        executar("INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, "
                 "CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES (?, 0, 100, NULL, 1, 10, ?, ?, ?, ?, 900, 'E')",
                 {o.nr, o.ccsp, serie, o.ctrl, o.item});
    }
    executar("UPDATE OS SET OSM = 'S', NR_OIP = 1007 WHERE NR_OS = 1008");
    executar("INSERT INTO os_rel_oip (NR_OIP, NR_OS, SIT_REG, CCSP, CODPROD) VALUES (1007, 1008, 'E', 10, 10)");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, CODPROD_DIV, DT_RSTR, SIT_ITEM, SIT_REG) "
             "VALUES (1, 1006, 'PN-X9', 11, '2026-12-10', 'DIVERGENTE', 'E')");
    carregarProdutos();
}

}  // namespace oficina
