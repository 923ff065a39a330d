// The workshop's open parts orders for the order maintenance screen: its process catalogue
// (procedures 37201 of form 372 and 30001 of form 300, each with the four kinds), technician 3401
// and supervisor 3402 with their logins, seller 3403, part 601 ("P601") with five units in the
// repair stock, and one open order of each kind:
//   parts sale 3491 of order 3490 (no order row) (technician 3401), part 601 × 2 at 12,50
//   parts request 901 of technician 3401, two items of part 601 × 3
//   direct sale 5001 of seller 3403, part 601 × 3 at 12,50
//   other stock exit 12 of the supervisor, part 601 × 1 with its link row

#include "suporte.h"

#include "core/conexao.h"

namespace oficina {

void carregarManutencaoPedidos()
{
    using suporte::executar;
    // the four kinds of order under the fixture's own process codes, in place of the installation's
    executar("DELETE FROM meridano_doc_pse_processo WHERE PRC IN (37201, 30001)");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
        "(34901, 37201, 'M01-VENDA DIRETA', NULL, 'E'), (34909, 37201, 'M09-VENDA REPARO', NULL, 'E'), "
        "(34910, 37201, 'M10-VENDA STP', NULL, 'E'), (34999, 37201, 'M99-OUTRAS SAIDAS', NULL, 'E'), "
        "(34911, 30001, 'M01-VENDA DIRETA', NULL, 'E'), (34919, 30001, 'M09-VENDA REPARO', NULL, 'E'), "
        "(34920, 30001, 'M10-VENDA STP', NULL, 'E'), (34929, 30001, 'M99-OUTRAS SAIDAS', NULL, 'E')");

    executar(
        "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES "
        "(3401, 'TECNICO MANUTENCAO', 3401, 3, 'E'), (3402, 'SUPERVISOR MANUTENCAO', 3402, 3, 'E'), "
        "(3403, 'VENDEDOR BALCAO', 3403, 3, 'E')");
    executar("INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (3402, 'E')");
    const struct {
        long long cus;
        const char *usuario, *senha;
    } contas[] = {{3401, "tecman", "tec3401"}, {3402, "supman", "sup3402"}};
    for (const auto& c : contas) {
        QString senha = QString::fromLatin1(c.senha);
        executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG, P_SERV) VALUES (?, ?, ?, 3, 'E', 'S')",
            {c.cus, QString::fromLatin1(c.usuario), core::EMBARALHAR_SENHA(senha)});
    }

    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(601, 'P601', 'PECA MANUTENCAO', 'E', 'E')");
    executar("INSERT INTO sis_produto_estoque (CODPROD, ER, TE, SIT_REG) VALUES (601, 'S', 3, 'E')");
    for (int i = 0; i < 5; ++i)
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(601, 0, 105, 'E', '', 0)");

    executar(
        "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, CF_VDA, CF_TEC, DT_EM, HR_EM, SPS, SIT_REG, TIPO_RS, "
        "RAZAO_SOCIAL) VALUES (3491, 3490, 9, 9, 3401, 3401, 3401, '2026-12-15', '11:00:00', 120, 'E', 'J', "
        "'CLIENTE MANUTENCAO LTDA')");
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, vCPECA, SPS, SIT_REG, C_PECA) VALUES "
        "(3491, 1, 601, 2, 12.5, 120, 'E', 'P601')");
    executar("INSERT INTO osvda_arqpedido_reldados (OSVDA, CODPROD, ITEM, QTDE) VALUES (3491, 601, 1, 2)");

    executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, OBSERVACAO, CUS, CF_VDA, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(901, 10, 'BANCADA 34', 3401, 3401, '2026-12-16', '09:30:00', 120, 'E')");
    executar(
        "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(9011, 901, 1, 601, 3, 120, 'E'), (9012, 901, 2, 601, 3, 120, 'E')");

    executar(
        "INSERT INTO venda (nVDA, SIT_REG, SPS, DT_EM, CF_VDA, TIPO_RS, RAZAO_SOCIAL) VALUES "
        "(5001, 'E', 115, '2026-12-14', 3403, 'J', 'CLIENTE BALCAO LTDA')");
    executar(
        "INSERT INTO venda_pedido (nVDA, ITEM, C_PECA, NOME_PECA, QTDE, CODPROD, vVDAMO, SPS) VALUES "
        "(5001, 1, 'P601', 'PECA MANUTENCAO', 3, 601, 12.5, 115)");

    executar(
        "INSERT INTO estoque_ospe (NR_OSPE, TIPO_OSPE, DT_EM, HR_EM, CF_VDA, SIT_REG, SPS) VALUES "
        "(12, 'CONSUMO', '2026-12-13', '08:00:00', 3402, 'E', 120)");
    executar(
        "INSERT INTO estoque_ospe_pedido (NR_OSPE, CODPROD, ITEM, QTDE, C_PECA, VCPECA, SPS, SIT_REG) VALUES "
        "(12, 601, 1, 1, 'P601', 10, 120, 'E')");
    executar(
        "INSERT INTO estoque_ospe_pedido_reldados (NR_OSPE, ITEM, C_PECA, QTDE, SPS, SIT_REG, CODPROD) VALUES "
        "(12, 1, 'P601', 1, 120, 'E', 601)");
}

}  // namespace oficina
