/*
 * Fills the database with the workshop's shared rows and opens the session that the tests run
 * under. carregar hands the row loader to the tier mechanism, which runs it or restores its
 * snapshot, and then sets the session itself. The loader writes the base registers first, then
 * orders, protocols, the pre-note and tax tables, and ends with the loaders of the other areas.
 * Rows refer to each other by literal numbers, so a changed key has to be followed through the
 * later statements. The two status helpers work on the status table separately from that load.
 */
#include "oficina.h"

#include "oficina_acesso.h"
#include "oficina_cmerservico.h"
#include "oficina_ficha.h"
#include "oficina_orcamento.h"
#include "oficina_mesasupervisor.h"
#include "oficina_buscamesa.h"
#include "oficina_orcasupervisor.h"
#include "oficina_produtos.h"
#include "suporte.h"
#include "niveis.h"

#include "core/sessao.h"

#include <QStringList>

namespace oficina {

// These loaders are defined in the files named beside them and are not in oficina.h. The
// declarations must stay outside the unnamed namespace below, or they would name internal
// functions that have no definition.
void carregarGrades();                  // oficina_grades.cpp
void carregarBancada();                 // oficina_bancada.cpp
void carregarTransferencias();          // oficina_transferencia.cpp
void carregarMaterialTransferencias();  // oficina_material_rme.cpp
void carregarPassosTransferencias();    // oficina_rme_passos.cpp
void carregarManutencaoPedidos();       // oficina_manutpedido.cpp
void carregarFolhasRmr();               // oficina_folhasrmr.cpp
void carregarConsultaOs();              // oficina_consultaos.cpp
void carregarManutencaoEnvio();         // oficina_cmerrmr.cpp
void carregarLaudo();                   // oficina_laudo.cpp
void carregarPosicaoOs();               // oficina_posicaoos.cpp
void carregarGerenciador();             // oficina_posicaoos.cpp
void carregarCentroRelatorios();        // oficina_posicaoos.cpp
void carregarConsultaProtocolos();      // oficina_consultaprot.cpp
void carregarFichaConsulta();           // oficina_fichaconsulta.cpp

namespace {

// The workshop's rows (the tier "oficina").
void linhas()
{
    using suporte::executar;
    carregarGrades();
    executar(
        "INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7, 'TECNICO SETE', 'E'), (8, 'TECNICO OITO', 'E')");
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(100, 1, 'CLIENTE CEM LTDA', 'E'), (200, 1, 'CLIENTE DUZENTOS SA', 'E')");
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 200)");
    // Product 11 has no family (NULL), while parts 501 and 502 share family 5. Order 1006 and its
    // restriction rely on 11 being a different product from 10.
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, DESCRICAO_PRODUTO, cFamProd, SIT_REG) VALUES "
        "(10, 'PN-T1', 'PN-T1', 'PLACA DE SERVICO T1', 3, 'E'), (11, 'PN-X9', 'PN-X9', 'PLACA X9', NULL, 'E'), "
        "(501, 'PC-501', 'PC-501', 'PECA 501', 5, 'E'), (502, 'PC-502', 'PC-502', 'PECA 502', 5, 'E')");
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, CHKLIST, SIT_REG) VALUES "
        "(10, 'PN-T1', 'N', 'E'), (11, 'PN-X9', 'S', 'E')");
    executar(
        "INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (19, 'GARANTIA', '2', 'E'), "
        "(26, 'FORA DE GARANTIA', '2', 'E'), (10, 'ORDEM INTERNA', '10', 'E'), (45, 'CONTRATO', '4', 'E')");
    executar(
        "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, TPD) VALUES (19, 'GARANTIA', 1), "
        "(26, 'FORA DE GARANTIA', 1), (10, 'ORDEM INTERNA', 2), (45, 'CONTRATO', 1)");
    // REPLACE overwrites the text of a code that is already there, where a plain INSERT would stop
    // on the duplicate key. Codes 201, 215, 451 and 510 are used by rows below but get no text
    // from this statement.
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(210, 'AGUARDANDO ORCAMENTO', 'E'), "
        "(221, 'AGUARDANDO PECAS', 'E'), (225, 'OIP EM ANDAMENTO', 'E'), (600, 'ENCERRADA', 'E'), "
        "(144, 'RECEBER NO ESTOQUE', 'E'), (470, 'AGUARDA EMBALAGEM', 'E'), "
        "(475, 'AGUARDA ENVIO', 'E'), (500, 'ENVIADO EXPEDICAO', 'E'), (502, 'ESTOQUE EXPEDICAO', 'E')");

    // One entry feeds up to three tables: the order, its position and its return-note item.
    struct Ordem {
        long long nr;
        const char* ctrl;
        long long ccsp;
        const char* item;
        const char* sitReg;
        long long sps;  // 0: no position row
    };
    // The entries vary one trait at a time around an order of account 19 with item OK: the status,
    // a divergent item (1006), the internal account (1007), cancellation (1009) or a missing
    // position (1010).
    const Ordem ordens[] = {
        {1001, "P004711", 19, "OK", "E", 201}, {1002, "P004712", 19, "OK", "E", 215},
        {1003, "P004713", 19, "OK", "E", 221}, {1004, "P004714", 19, "OK", "E", 210},
        {1005, "P004715", 19, "OK", "E", 600}, {1006, "P004716", 19, "DIVERGENTE", "E", 201},
        {1007, "P004717", 10, "OK", "E", 201}, {1008, "P004718", 19, "OK", "E", 225},
        {1009, "P004719", 19, "OK", "X", 201}, {1010, "P004720", 19, "OK", "E", 0},
    };
    for (const Ordem& o : ordens) {
        // The serial counts from 1: order 1001 gives SN-A1 and 1010 gives SN-A10. The same value
        // goes into the return-note item below, so the two tables agree.
        const QString serie = QStringLiteral("SN-A%1").arg(o.nr - 1000);
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
            "SIT_REG, CRS, DT_EM) VALUES (?, 900, 10, ?, ?, ?, ?, 'N', ?, ?, 100, '2026-12-01')",
            {o.nr, o.ctrl, serie, QStringLiteral("SC-%1").arg(o.nr), o.ccsp, o.item, o.sitReg});
        // Order 1010 has status 0 and is skipped here. Only 1001 gets OK in CHK; the other orders
        // get an empty value.
        if (o.sps)
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG, CHK) VALUES (?, 900, ?, 'E', ?)",
                     {o.nr, o.sps, o.nr == 1001 ? plataforma::Valor("OK") : plataforma::Valor()});
        // Each order gets this item, 1009 too: there the order is 'X' while its item stays 'E'.
        // The note number 0 is the same for all of them.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, "
            "CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES (?, 0, 100, NULL, 1, 10, ?, ?, ?, ?, 900, 'E')",
            {o.nr, o.ccsp, serie, o.ctrl, o.item});
    }
    // Runs after the loop because it changes a row inserted there. The link between 1008 and 1007
    // is stored twice, in OS and in os_rel_oip, and both must name the same pair.
    executar("UPDATE OS SET OSM = 'S', NR_OIP = 1007 WHERE NR_OS = 1008");
    executar("INSERT INTO os_rel_oip (NR_OIP, NR_OS, SIT_REG, CCSP, CODPROD) VALUES (1007, 1008, 'E', 10, 10)");
    // The restriction names product 11 while order 1006 is for product 10, and its item state
    // repeats the DIVERGENTE of the order.
    executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, CODPROD_DIV, DT_RSTR, SIT_ITEM, SIT_REG) "
        "VALUES (1, 1006, 'PN-X9', 11, '2026-12-10', 'DIVERGENTE', 'E')");

    // The limits belong to company 1, the session's cRSS. With 17 December as today, protocol 3001
    // is three calendar days old against a DIAS_RMX of 2, and 3004 is exactly two.
    executar(
        "INSERT INTO CONFMRD_DEREC (DIAS_RMR, DIAS_RME, DIAS_RMX, DIAS_PRNF, cRSS, SIT_REG) "
        "VALUES ('2', '3', '2', '1', 1, 'E')");
    // the sending and delivery kinds are those of the receipt protocols (oficina_recepcao.cpp)

    // shipment protocols
    executar(
        "INSERT INTO DEREC_RMX_IDTIPO (IDtRMX, TIPO_RMX) VALUES (1, 'FATURAMENTO'), (2, 'FATURAMENTO SERVICO'), "
        "(3, 'REMESSA CTRLEPF'), (5, 'ESTOQUE')");
    executar(
        "INSERT INTO DEREC_RMX (RMX, IDtRMX, QTD_I, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(3001, 1, 3, 7, '2026-12-14', '08:00:00', 470, 'E'), (3002, 1, 1, 7, '2026-12-17', '08:30:00', 470, 'E'), "
        "(3003, 3, 1, 8, '2026-12-16', '09:00:00', 475, 'E'), (3004, 5, 1, 8, '2026-12-15', '09:30:00', 502, 'E')");
    executar(
        "INSERT INTO derec_rmx_posicao (RMX, IDtENVIO, IDtENTREGA, CF_EVP, DT_EVP, SIT_REG) VALUES "
        "(3001, 1, 1, 7, '2026-12-14', 'E'), (3002, 1, 1, 7, '2026-12-17', 'E'), (3003, 1, 1, 8, '2026-12-16', 'E'), "
        "(3004, 1, 1, 8, '2026-12-15', 'E')");
    // Product 10 is split over two fractional rows that add up to 0.8, so rounding each row first
    // would lose them. The row of 5 is cancelled; counting it would give product 11 a total of 7
    // instead of 2.
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, CODPROD, QTDE, SIT_REG) VALUES "
        "(3001, 1, 10, 0.4, 'E'), (3001, 2, 10, 0.4, 'E'), (3001, 3, 11, 2, 'E'), (3001, 4, 11, 5, 'X')");

    // internal transfer protocols
    executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG, CF_RRME, DT_RRME, HR_RRME, "
        "CF_LRME, DT_LRME, HR_LRME) VALUES "
        "(4001, 2, 1, 7, '2026-12-13', '08:00:00', 451, 'E', NULL, NULL, NULL, NULL, NULL, NULL), "
        "(4002, 4, 1, 7, '2026-12-16', '08:00:00', 500, 'E', 8, '2026-12-16', '09:10:00', 7, '2026-12-16', "
        "'11:20:00'), "
        "(4003, 6, 1, 7, '2026-12-17', '08:00:00', 144, 'E', NULL, NULL, NULL, NULL, NULL, NULL)");
    // The DT_LRME of 4002 repeats the date in DEREC_RME and is NULL for the other two, as there.
    // Change both tables together.
    executar(
        "INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, CF_EVP, DT_EVP, DT_LRME, SIT_REG) VALUES "
        "(4001, 1, 1, 7, '2026-12-13', NULL, 'E'), (4002, 1, 1, 7, '2026-12-16', '2026-12-16', 'E'), "
        "(4003, 1, 1, 7, '2026-12-17', NULL, 'E')");

    // the pre-note of RMX 3001
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, QTD_IPRNF, OFE, IDtRS, CRS, tpNF, IDF_EM, IDmDF, CNOP, DT_EM, "
        "SPS, SIT_REG) VALUES (5001, 2, 2, 30, 1, 100, 1, 0, 55, '56', '2026-12-17', 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (3001, 5001, 'E')");
    // The first two quantities match the live items of RMX 3001: 0.4 + 0.4 = 0.8 and 2. The note's
    // QTD_IPRNF of 2 counts these two lines and leaves out the service line.
    executar(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, OP_CTRL, SPS, SIT_REG) VALUES "
        "(5001, '1', '10', 0.8, 'RETORNO', 510, 'E'), (5001, '2', '11', 2, 'RETORNO', 510, 'E'), "
        "(5001, '3', '501', 1, 'SERVIÇO', 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, SIT_REG) VALUES (1, 5001, 'E')");
    // The type 2 row is inserted first, so code that takes the first row found instead of choosing
    // by type would likely show 9 volumes, not 2.
    executar(
        "INSERT INTO fiscal_arqlf_transp_vol (IDtransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (1, 2, 9, 'E'), (1, 1, 2, "
        "'E')");

    // tax tables
    executar(
        "INSERT INTO confmrd_fiscal_rn_tributos (cTF, cRSS, pPIS, pCOFINS, SIT_REG) VALUES (1, 1, 1.65, 7.6, 'E')");
    // Both tax tables use cTF 1 for company 1, so the number alone does not tell which regime is
    // meant; PIS is 1.65 in one and 0.65 in the other.
    executar(
        "INSERT INTO CONFMRD_FISCAL_SN_TRIBUTOS (TFA_SN, cTF, cRSS, pSN, pICMS, pPIS, pCOFINS, SIT_REG) VALUES "
        "('A1', 1, 1, 6, 1.25, 0.65, 3, 'E')");
    executar(
        "INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES "
        "(1, '84713012', 'SP', 'SP', 'E'), (2, '84713012', 'SP', 'RJ', 'E')");
    executar("INSERT INTO FISCAL_RF_ICMS_ALQI (NR_RF, pICMS_ORIG, pICMS_DEST) VALUES (1, 18, NULL), (2, 12, 12)");
    // Each rule has the reduction on one side only: the side marked 'N' has a NULL percentage, so
    // readers of these rows meet both cases.
    executar(
        "INSERT INTO FISCAL_RF_ICMS_RBC (NR_RF, RBC_NV, pRedBC_ICMS_NV, RBC_UD, pRedBC_ICMS_UD) VALUES "
        "(1, 'S', 33.33, 'N', NULL), (2, 'N', NULL, 'S', 41.67)");
    // Nature 56 points to 57 through cNOP_S. Nature 57 ends the chain with 0 and has no CFOPR_I.
    executar(
        "INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, CFOPR_E, CFOPR_I, cNOP_S, SIT_REG) VALUES "
        "('56', 'RETORNO DE CONSERTO', '5916', '6916', 57, 'E'), ('57', 'OUTRAS SAIDAS', '5949', NULL, 0, 'E')");

    // These run inside the same tier, so their rows enter the same snapshot and they may only
    // write rows, keeping nothing in memory. carregarConsultaProdutos is left out because its
    // registers would change lists that other tests read whole.
    carregarProdutos();
    carregarRecepcao();
    carregarFolhasRmr();
    carregarManutencaoEnvio();
    carregarCadastroProdutos();
    carregarTelasServico();
    carregarCadastros();
    carregarTransferencias();
    carregarMaterialTransferencias();
    carregarPassosTransferencias();
    carregarPartn();
    carregarConsultaOs();
    carregarConsultaProtocolos();
    carregarBancada();
    carregarAcesso();
    carregarFicha();
    carregarFichaConsulta();
    carregarOrcamento();
    carregarManutencaoPedidos();
    carregarOrcaSupervisor();
    carregarMesaSupervisor();
    carregarLancadorTecnico();
    carregarLaudo();
    carregarManutencaoOs();
    carregarPosicaoOs();
    carregarGerenciador();
    carregarCentroRelatorios();
}

}  // namespace

void carregar()
{
    // The loader does not run on every call: once the snapshot exists, the tables are restored
    // from it instead.
    suporte::nivel(QStringLiteral("oficina"), linhas);
    // The session lives in memory and no snapshot brings it back, so it is set on each call,
    // outside the loader. CUS and USUARIO must match user 7 as inserted above, and cRSS the
    // company of the limits and tax tables.
    core::Sessao sessao;
    sessao.CUS = QStringLiteral("7");
    sessao.USUARIO = QStringLiteral("TECNICO SETE");
    sessao.CMS = QStringLiteral("11");
    sessao.COMPUTADOR = QStringLiteral("ESTACAO01");
    sessao.cCUMRD = QStringLiteral("0");
    sessao.cRSS = QStringLiteral("1");
    core::DEFINIR_SESSAO(sessao);
}

void textosDeStatus()
{
    QStringList linhas;
    // Both markers take the same number, so 215 gives (215, 'S215').
    for (int s = 1; s <= 999; ++s) linhas << QStringLiteral("(%1, 'S%1')").arg(s);
    // IGNORE skips codes that already have a row, so 210 keeps AGUARDANDO ORCAMENTO. One statement
    // carries all 999 rows.
    suporte::executar("INSERT IGNORE INTO ztr_status (SPS, STATUS) VALUES " + linhas.join(','));
}

QString textoStatus(long long sps)
{
    return suporte::consultar("SELECT STATUS FROM ztr_status WHERE SPS = ?", {sps})["STATUS"].texto();
}

}  // namespace oficina
