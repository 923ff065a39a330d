// The records of a shipment as the billing staff conclude it: the protocol with its units and
// items, the pre-invoice with its references and transport group, the billing record, the
// ledgers, the units' positions and availability, the labour or inputs of an industrialisation
// return and the workflow row, all or nothing; and the decision on a refused protocol.

#include "rmx_teste.h"

#include "billing/conclusao_rmx.h"
#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/industrializacao_rmx.h"
#include "billing/lancamentos_rmx.h"
#include "billing/prenota_envio_rmx.h"
#include "billing/registros_rmx.h"

#include "core/ABERTURA.h"
#include "support/outra_estacao.h"
#include "core/passo_guardado.h"
#include "dialogs/FINANCEIRO_SUBFRMFRETE.h"
#include "dialogs/telas.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/meridano.h"

#include <utility>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

Decimal dec(const char* t)
{
    return Decimal::dePonto(QString::fromLatin1(t));
}

// Customer 300's invoice 1234 ready to ship as the conclusion tests have it (pre-note 7, OFE 35),
// the units' inbound items (product 10 at 100,00 each), their billed documents 51 and 52, the
// transport code tables (the exit controls are the installation's), carrier 40 and the
// workstation's printers.
class GravacaoRmx : public rmx::Teste {
protected:
    void SetUp() override
    {
        rmx::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
        executar(
            "UPDATE FISCAL_ARQLF SET CNOP = 15, OFE = '35', CFOP = '1.916', IDmDF = 55, TLDF = 0, IDF_EM = 1, "
            "SERIE = '2', nAEF = 12 WHERE NR_FISCAL = 900");
        executar("UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET IDdDFe = 50 WHERE NR_FISCAL = 900");
        executar("INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES (50, '3526', 7)");
        executar("INSERT INTO fiscal_arqsf_aef (nAEF, AAMM) VALUES (12, '2612')");
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (77, 900, 'E')");
        executar("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (5500, 77, 10, 'E')");
        executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) VALUES (10, 3, 'N', 'E')");
        executar("UPDATE fiscal_lfrelretorno SET SPS = 505, SIT_REG = 'E', CTRL_INTERNO = CONCAT('P00', NR_OS)");
        executar("UPDATE os_arquivo_posicao SET SIT_REG = 'E'");
        executar("UPDATE fin_occ_arqpedido_detalhe SET SIT_REG = 'E', SPS = 736");
        executar("UPDATE sis_rs_cliente_fiscal SET TENF = 'N' WHERE cRS = 300");
        executar(
            "UPDATE sis_rs_cliente SET IDcep = 100, CLASSE = 'J', CNPJ = '12.345.678/0001-90', IE = '111' "
            "WHERE CRS = 300");
        executar(
            "INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, CFOPR_E, CFOPR_I, cNOP_S) VALUES "
            "('15', 'RETORNO INDUSTRIALIZACAO', '5.916', '6.916', 16), ('16', 'RETORNO CONSERTO', NULL, NULL, NULL)");
        executar(
            "INSERT INTO CONFMRD_FISCAL (cRSS, cRT, idFISCAL, SIT_REG, cTF, UF_Orig, cMunFG) VALUES "
            "(0, 1, 10, 'E', 7, 'SP', 3550308)");
        executar("INSERT INTO ZTR_UF (cUF, UF) VALUES (35, 'SP')");
        executar("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (1, 'SAO PAULO', 35)");
        executar("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (1, 'CENTRO', 1)");
        executar("INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO, ENDERECO) VALUES (100, '01000-000', 1, 'RUA DAS CARGAS')");
        executar(
            "INSERT INTO sis_transporte_modfrete (MODFRETE, MODALIDADE_FRETE, SIT_REG) VALUES "
            "(0, '0-POR CONTA DO EMITENTE', 'E'), (1, '1-POR CONTA DO DESTINATARIO', 'E'), (9, '9-SEM FRETE', 'E')");
        executar(
            "INSERT INTO sis_transporte_frete (cFRETE, NOME_FRETE, SIT_REG) VALUES (1, '01-TRANSPORTE PROPRIO', 'E'), "
            "(2, '02-TRANSPORTE TERCEIRO', 'E'), (5, '05-TRANSPORTADORA', 'E')");
        executar(
            "INSERT INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES (1, '01-NORMAL', 'E'), "
            "(2, '02-AGRUPADA', 'E')");
        executar(
            "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, CNPJ, IE, IDcep, FFRETE, cFRETE, SIT_REG) VALUES "
            "(40, 'TRANSLOG D''OESTE LTDA', '98765432000110', '222', 100, 'S', 2, 'E')");
        executar("INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (300, 9, 1)");
        executar(
            "INSERT INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES "
            "(1, '1-EM MÃOS', 'E'), (2, '2-TRANSPORTADORA', 'E')");
        executar(
            "REPLACE INTO ZTR_STATUS (SPS, STATUS, OUT_PSE, SIT_REG) VALUES (474, 'ENVIADO', 1222, 'E'), "
            "(470, 'RMX EMITIDO', 1222, 'E')");
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, DEVICE_ETIQUETA, DEVICE_RELATORIO, SIT_REG) VALUES "
            "(3, 'ZEBRA-EXP', 'LASER-DEREC', 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, CODPROD, CFOP, uCOM, uTRIB, qCom, qTrib, vUnCom, "
            "vNF, NCM) VALUES (6101, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100, '84713012'), "
            "(6102, 900, '10', '5.915', 'UN', 'UN', 1, 1, 100, 100, '84713012')");
        executar(
            "INSERT INTO fatlog_arqrelfat (IDFat, vFat, vFRETE, SIT_REG) VALUES (51, 150, 10, 'E'), (52, 50, NULL, "
            "'E')");
        executar("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (51, 6001, 'E'), (52, 6002, 'E')");
    }

    FATLOG_FRMFATSERV_RMX& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    static int linhaDaOs(const FATLOG_FRMFATSERV_RMX& t, const char* os)
    {
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
            if (t.GRIDDADOS->TextMatrix(r, 7) == QLatin1String(os)) return r;
        ADD_FAILURE() << "unit not listed: " << os;
        return 0;
    }

    // The shipment's list of the customer's invoice, the units not yet marked.
    FATLOG_FRMFATSERV_RMX& listaDoEnvio()
    {
        FATLOG_FRMFATSERV_RMX& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::ENVIO));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE ALFA S/A"));
        digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("1234"));
        sairDoCampo(t);
        return t;
    }

    // Units 6001 and 6002 confirmed, then the transport as the user chooses it: the sender pays,
    // delivery by a third party's transport with carrier 40 from the freight dialog, grouped
    // packing in three volumes, delivery by carrier.
    FATLOG_FRMFATSERV_RMX& prontoParaConcluir(const QString& modalidade = QStringLiteral("0-POR CONTA DO EMITENTE"))
    {
        FATLOG_FRMFATSERV_RMX& t = listaDoEnvio();
        for (const char* os : {"6001", "6002"}) clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, os), 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), modalidade);
        escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("EM-ENTREGA MATERIAL"));
        escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("02-TRANSPORTE TERCEIRO"));
        auto* frete =
            static_cast<dialogs::FINANCEIRO_SUBFRMFRETE*>(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")));
        if (!frete) throw FalhaTeste("the freight dialog is not open");
        escolherTexto(*frete, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("TRANSLOG D'OESTE LTDA"));
        clicar(*frete, QStringLiteral("BtConfirmar"));
        escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("02-AGRUPADA"));
        digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("3"));
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("2-TRANSPORTADORA"));
        return t;
    }

    // Concluir pressed once, its message and print questions answered: the live pre-invoice the
    // conclusion wrote, with its protocol (PROTOCOLO).
    db::Recordset concluirPrenota(FATLOG_FRMFATSERV_RMX& t)
    {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                     proximaChave(QStringLiteral("fiscal_arqlf"))));
        esperarPerguntasImpressao();
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        return consultar(
            "SELECT A.*, L.RMX AS PROTOCOLO FROM FISCAL_ARQLF A JOIN fiscal_arqlf_arqsaida L ON L.NR_FISCAL = "
            "A.NR_FISCAL JOIN DEREC_RMX R ON R.RMX = L.RMX WHERE R.CUS = 7 AND R.SIT_REG = 'E'");
    }

    static const char* const* TABELAS()
    {
        static const char* const t[] = {"derec_rmx",
                                        "derec_rmx_arqpedido",
                                        "derec_rmx_reldados",
                                        "derec_rmx_serv",
                                        "derec_rmx_posicao",
                                        "fiscal_arqlf_arqsaida",
                                        "fiscal_arqlf_ref_prnf",
                                        "fiscal_arqlf_referencia",
                                        "fiscal_arqlf_transp",
                                        "fiscal_arqlf_transp_ctrls",
                                        "fiscal_arqlf_transp_portador",
                                        "fiscal_arqlf_transp_vol",
                                        "fiscal_arqlf_transp_vol_lacres",
                                        "fatlog_fatfiscal",
                                        "fatlog_fatfiscal_relfat",
                                        "ind_maodeobra",
                                        "ind_maodeobra_detalhe",
                                        "fluxo_trabalho",
                                        nullptr};
        return t;
    }
};

TEST_F(GravacaoRmx, TheConclusionWritesTheShipmentsRecordsThenAsksForItsPrints)
{
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
    EXPECT_EQ(t.CMBMODALIDADE_FRETE->text(), "0-POR CONTA DO EMITENTE");
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "0");
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "2");
    EXPECT_EQ(t.legenda("LBLcFRETE"), "2");
    EXPECT_EQ(t.legenda("LBLcTP"), "40");
    EXPECT_EQ(t.legenda("LBLIDtEMB"), "2");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "2");
    // the conclusion names the protocol and the pre-invoice it wrote
    mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                 proximaChave(QStringLiteral("fiscal_arqlf"))));
    esperarPerguntasImpressao();
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    // the protocol: header, its copy of the staged item, one row per unit, service row, position
    db::Recordset p = consultar("SELECT * FROM DEREC_RMX WHERE SIT_REG = 'E' AND CUS = 7");
    ASSERT_EQ(p.recordCount(), 1);
    const long long rmx = p["RMX"].inteiro();
    EXPECT_EQ(p["SPS"].inteiro(), 470);
    EXPECT_EQ(p["QTD_I"].inteiro(), 1);
    EXPECT_EQ(p["QTD_TotI"].decimal(), Decimal(2));
    EXPECT_EQ(p["IDtRMX"].inteiro(), 1);
    EXPECT_EQ(p["IDtPSS"].inteiro(), 36);
    EXPECT_EQ(contar("derec_rmx_arqpedido", "RMX = ? AND qCom = 2 AND SPS = 470", {rmx}), 1);
    EXPECT_EQ(contar("derec_rmx_reldados",
                     "RMX = ? AND VOL_TOTAL = 2 AND RE = 2 AND DT_NFE = '2026-12-01' AND "
                     "NR_NFE = 1234 AND SPS = 470",
                     {rmx}),
              2);
    EXPECT_EQ(contar("derec_rmx_reldados", "RMX = ? AND ITEM = 2 AND VOL_NF = 2 AND OS_UTIL = 6002", {rmx}), 1);
    EXPECT_EQ(contar("derec_rmx_serv", "RMX = ? AND StDEV = 1 AND SIT_ITEM = 'OK'", {rmx}), 1);
    EXPECT_EQ(contar("derec_rmx_posicao", "RMX = ? AND IDtENTREGA = 2 AND IDtENVIO = 1 AND CF_EVP = 7", {rmx}), 1);

    // the pre-invoice, linked to the protocol, with the references and the transport group
    db::Recordset f = consultar(
        "SELECT A.* FROM FISCAL_ARQLF A JOIN fiscal_arqlf_arqsaida L ON L.NR_FISCAL = A.NR_FISCAL "
        "WHERE L.RMX = ? AND L.SIT_REG = 'E'",
        {rmx});
    ASSERT_EQ(f.recordCount(), 1);
    const long long nf = f["NR_FISCAL"].inteiro();
    EXPECT_EQ(f["id"].textoBruto(), "NFe");
    EXPECT_EQ(f["Versao"].textoBruto(), "4.00");
    EXPECT_EQ(f["PRNF"].inteiro(), 7);
    EXPECT_EQ(f["DT_VDF"].data(), QDate(2026, 12, 17).addDays(1830));
    EXPECT_EQ(f["vTotProd"].decimal(), Decimal(200));
    // the sender pays: no freight on the invoice, nor in its total
    EXPECT_EQ(f["vTotNF"].decimal(), Decimal(200));
    EXPECT_TRUE(f["vTotFRETE"].ehNulo());
    EXPECT_TRUE(f["vTotIPI"].ehNulo());
    EXPECT_EQ(f["vTotFCP"].decimal(), Decimal(0));
    EXPECT_EQ(f["vTotICMSUF_Remet"].decimal(), Decimal(0));
    EXPECT_EQ(f["SPS"].inteiro(), 470);
    EXPECT_EQ(f["indPag"].textoBruto(), "1");
    EXPECT_EQ(f["idDest"].inteiro(), 1);
    EXPECT_EQ(f["NF_SF"].textoBruto(), "N");
    EXPECT_EQ(f["refNfe"].textoBruto(), "S");
    EXPECT_EQ(f["CNOP"].textoBruto(), "16");
    EXPECT_EQ(contar("fiscal_arqlf_ref_prnf",
                     "NR_FISCAL = ? AND CTRL = 'NR NFE' AND NR_CTRL = 1234 AND DT_CTRL = "
                     "'2026-12-01' AND ORDEM_COMPRA = 'OC-A'",
                     {nf}),
              1);
    EXPECT_EQ(contar("fiscal_arqlf_referencia",
                     "NR_FISCAL = ? AND CHAVE = '3526' AND cDV = 7 AND AAMM = '2612' AND "
                     "SERIE = '2' AND CNPJ = '12345678000190' AND mDF = '55' AND ITEM = 0",
                     {nf}),
              1);
    db::Recordset tr = consultar("SELECT * FROM FISCAL_ARQLF_TRANSP WHERE NR_FISCAL = ?", {nf});
    ASSERT_EQ(tr.recordCount(), 1);
    const long long transp = tr["IDTransp"].inteiro();
    EXPECT_EQ(tr["ModFrete"].inteiro(), 0);
    EXPECT_EQ(tr["cTP"].inteiro(), 40);
    EXPECT_EQ(tr["cFrete"].inteiro(), 2);
    EXPECT_EQ(t.legenda("LBLIDtransp"), "");  // the screen starts again for the next shipment
    EXPECT_EQ(contar("fiscal_arqlf_transp_ctrls", "IDTransp = ? AND IDtCTRLS = 2", {transp}), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_portador",
                     "IDTransp = ? AND TRANSPORTADOR = 'TRANSLOG D''OESTE LTDA' AND "
                     "ENDERECO = 'RUA DAS CARGAS' AND UF = 'SP' AND cMun = 1",
                     {transp}),
              1);
    db::Recordset v = consultar("SELECT * FROM FISCAL_ARQLF_TRANSP_VOL WHERE IDtransp = ?", {transp});
    ASSERT_EQ(v.recordCount(), 1);
    EXPECT_EQ(v["QTD_VOL"].decimal(), Decimal(3));
    EXPECT_EQ(v["IDtEMB"].inteiro(), 2);
    db::Recordset l = consultar(
        "SELECT VOL_NF, VOL_TOTAL FROM FISCAL_ARQLF_TRANSP_VOL_LACRES WHERE IDvolume = ? "
        "ORDER BY NR_VOL",
        {v["IDvolume"].inteiro()});
    QStringList volumes;
    for (l.moveFirst(); !l.eof(); l.moveNext()) volumes << l["VOL_NF"].textoBruto() + "/" + l["VOL_TOTAL"].textoBruto();
    EXPECT_EQ(volumes, (QStringList{"001/003", "002/003", "003/003"}));

    // the billing record linked to both billed documents
    db::Recordset b = consultar("SELECT * FROM FATLOG_FATFISCAL WHERE NR_FISCAL = ?", {nf});
    ASSERT_EQ(b.recordCount(), 1);
    EXPECT_EQ(b["IDtFat"].inteiro(), 2);
    EXPECT_EQ(b["RMX"].inteiro(), rmx);
    EXPECT_EQ(b["vTotFat"].decimal(), Decimal(200));
    EXPECT_EQ(b["vTotReceita"].decimal(), Decimal(200));
    EXPECT_EQ(b["DT_NFE"].data(), QDate(2026, 12, 1));
    EXPECT_EQ(b["SPS"].inteiro(), 719);
    EXPECT_EQ(contar("fatlog_fatfiscal_relfat", "NR_FAT = ? AND IDFat IN (51, 52)", {b["NR_FAT"].inteiro()}), 2);

    // the units shipped, the ledger billed, the order items served and the order recomputed
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS IN (6001, 6002) AND SPS = 474"), 2);
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS = 6003 AND SPS = 450"), 1);
    EXPECT_EQ(contar("OS_DISPONIVEL",
                     "NR_OS IN (6001, 6002) AND SRE = 'P' AND SDISP = 'F' AND SIT_FAT = 'P' AND "
                     "SE = 'N' AND RMX = ?",
                     {rmx}),
              2);
    EXPECT_EQ(
        contar("fiscal_lfrelretorno", "NR_OS IN (6001, 6002) AND SIT_FAT = 'P' AND SPS = 474 AND NR_FISCAL = ?", {nf}),
        2);
    EXPECT_EQ(contar("fin_occ_arqpedido_detalhe",
                     "NR_OCC = 71 AND SPS = 740 AND NR_FISCAL = ? AND PN_CLIENTE = 'PN-T1'", {nf}),
              2);
    EXPECT_EQ(contar("fin_occ", "NR_OCC = 71 AND QTDE_ATDE = 2 AND QTDE_PDTE = 1 AND SPS = 921"), 1);

    // pre-note 7 without parts orders: the whole revenue is labour, over the two units
    db::Recordset m = consultar("SELECT * FROM ind_maodeobra WHERE NR_FISCAL = ?", {nf});
    ASSERT_EQ(m.recordCount(), 1);
    EXPECT_EQ(m["vTotMaoObra"].decimal(), Decimal(200));
    EXPECT_EQ(m["vUnCom"].decimal(), Decimal(100));
    EXPECT_EQ(m["vTotICMS"].decimal(), Decimal(36));
    EXPECT_EQ(m["NR_OP"].inteiro(), 5500);
    EXPECT_EQ(m["CFMO"].textoBruto(), "1");
    EXPECT_EQ(contar("ind_maodeobra_detalhe", "NR_IMO = ? AND NR_OS IN (6001, 6002)", {m["NR_IMO"].inteiro()}), 2);

    // one workflow row, and the step log closed with the protocol
    EXPECT_EQ(contar("fluxo_trabalho",
                     "CTRL = 'RMX' AND NR_CTRL = ? AND SPS = 474 AND PSE = 1222 AND CFS = 243 AND "
                     "COMENTARIO = 'EMBALAGEM - RECEBER O PROTOCOLO RMX'",
                     {rmx}),
              1);
    EXPECT_EQ(contar("zxtemp_log_pse_rmx", "SIT_REG = 'F' AND RMX = ?", {rmx}), 1);
}

// A customer who takes each invoice back whole: the units of the invoice that could not leave
// with the marked ones (6003 of another account, 6004 without the purchase order the billing type
// asks for) still wait, released, for a protocol of their own; the conclusion names them.
TEST_F(GravacaoRmx, AWholeInvoicesConclusionNamesItsUnitsThatWaitForTheirOwnProtocol)
{
    executar("UPDATE sis_rs_cliente_fiscal SET TENF = 'F' WHERE cRS = 300");
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
    mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                 proximaChave(QStringLiteral("fiscal_arqlf"))) +
                      QStringLiteral(" - A NOTA FISCAL DE ENTRADA NR >> 1234 (F=NOTA CHEIA) AINDA TEM A(S) ORDEM(NS) DE "
                                     "SERVIÇO NR >> 6003 (CTRL INTERNO >> P006003 - CONTA DE SERVIÇO >> 26 - STATUS DE "
                                     "DEVOLUÇÃO >> 1 - SIT ITEM >> OK), 6004 (CTRL INTERNO >> P006004 - CONTA DE SERVIÇO "
                                     ">> 19 - STATUS DE DEVOLUÇÃO >> 1 - SIT ITEM >> OK) LIBERADA(S) PARA EXPEDIÇÃO, QUE "
                                     "NÃO PODIA(M) SEGUIR NESTE PROTOCOLO: ENVIE-A(S) EM SEU PROPRIO PROTOCOLO RMX, COM "
                                     "O SIT ITEM DE CADA UMA NA PESQUISA"));
    esperarPerguntasImpressao();
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS IN (6003, 6004) AND SRE = 'S'"), 2) << "they wait, released";
}

TEST_F(GravacaoRmx, AModalityChosenAfterTheConfirmationTakesTheBilledFreightOntoTheNote)
{
    // the items were staged under the customer's default (the customer collects: no freight); the
    // recipient then pays the freight on the invoice
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir(QStringLiteral("1-POR CONTA DO DESTINATARIO"));
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "1");
    EXPECT_EQ(t.legenda("LBLcFRETE"), "2");
    db::Recordset f = concluirPrenota(t);
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_EQ(f["vTotFRETE"].decimal(), Decimal(10));
    EXPECT_EQ(f["vTotNF"].decimal(), Decimal(210));
    EXPECT_EQ(contar("derec_rmx_arqpedido", "RMX = ? AND vFrete = 10 AND vNF = 210", {f["PROTOCOLO"].inteiro()}), 1);
    EXPECT_EQ(contar("FATLOG_FATFISCAL", "NR_FISCAL = ? AND vTotFrete = 10 AND vTotReceita = 210",
                     {f["NR_FISCAL"].inteiro()}),
              1);
}

TEST_F(GravacaoRmx, TheFreightAccountChosenAfterTheConfirmationStagesTheItemsAgainAtOnce)
{
    // a carrier of the freight account 5
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, CNPJ, IE, IDcep, FFRETE, cFRETE, SIT_REG) VALUES "
        "(41, 'CARGAS CINCO LTDA', '98765432000291', '333', 100, 'S', 5, 'E')");
    // staged under the customer's default (the customer collects: no freight on the note)
    FATLOG_FRMFATSERV_RMX& t = listaDoEnvio();
    for (const char* os : {"6001", "6002"}) clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, os), 0);
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    const auto frete = [&t] { return std::make_pair(t.legenda("LBLvTotFRETE"), t.legenda("LBLvTotNF")); };
    const auto transportadora = [&t] {
        auto* f = static_cast<dialogs::FINANCEIRO_SUBFRMFRETE*>(
            Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")));
        if (!f) throw FalhaTeste("the freight dialog is not open");
        escolherTexto(*f, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("CARGAS CINCO LTDA"));
        clicar(*f, QStringLiteral("BtConfirmar"));
    };
    // the recipient pays: the billed freight goes on the note
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("1-POR CONTA DO DESTINATARIO"));
    EXPECT_EQ(frete(), std::make_pair(QStringLiteral("10,00"), QStringLiteral("210,00")));
    // through the recipient's carrier: off the note, shown so before Concluir
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("CM-COLETA MATERIAL"));
    escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("05-TRANSPORTADORA"));
    transportadora();
    EXPECT_EQ(t.legenda("LBLcFRETE"), "5");
    EXPECT_EQ(frete(), std::make_pair(QStringLiteral("0,00"), QStringLiteral("200,00")));
    // another exit empties the freight account: the freight is on the note again until an
    // account that keeps it off is chosen
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("EM-ENTREGA MATERIAL"));
    EXPECT_EQ(frete(), std::make_pair(QStringLiteral("10,00"), QStringLiteral("210,00")));
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("CM-COLETA MATERIAL"));
    escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("05-TRANSPORTADORA"));
    transportadora();
    EXPECT_EQ(frete(), std::make_pair(QStringLiteral("0,00"), QStringLiteral("200,00")));

    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("02-AGRUPADA"));
    digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("3"));
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("2-TRANSPORTADORA"));
    // Concluir writes at once what the screen shows: no second press after a restaging
    db::Recordset f = concluirPrenota(t);
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_TRUE(f["vTotFRETE"].ehNulo());
    EXPECT_EQ(f["vTotNF"].decimal(), Decimal(200));
}

TEST_F(GravacaoRmx, AFailingWriterLeavesNoRecordAndAnotherWorkstationsUnitsAreNotShippedTwice)
{
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
    executar(
        "CREATE TRIGGER falha_fluxo BEFORE INSERT ON fluxo_trabalho FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fluxo recusado'");
    core::INSTALAR_RELATORIO_ERROS();
    mensagens.esperarRelatorioErro(1, "L-0243-00443", "GRAVAR_FLUXO_TRABALHO");
    EXPECT_THROW(clicar(t, QStringLiteral("BtConcluir")), ProgramaEncerrado);
    executar("DROP TRIGGER falha_fluxo");
    EXPECT_TRUE(mensagens.consumido());  // no print question
    for (const char* const* tabela = TABELAS(); *tabela; ++tabela) EXPECT_EQ(contar(*tabela), 0) << *tabela;
    EXPECT_EQ(contar("fiscal_arqlf"), 1);  // the customer's invoice alone
    EXPECT_EQ(contar("OS_DISPONIVEL", "SRE = 'S'"), 4);
    EXPECT_EQ(contar("fiscal_lfrelretorno", "SPS = 505"), 4);
}

TEST_F(GravacaoRmx, AUnitShippedByAnotherWorkstationMeanwhileStopsTheWholeConclusion)
{
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
    // another workstation concluded 6002 meanwhile
    executar("UPDATE OS_DISPONIVEL SET SRE = 'P' WHERE NR_OS = 6002");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    for (const char* const* tabela = TABELAS(); *tabela; ++tabela) EXPECT_EQ(contar(*tabela), 0) << *tabela;
    EXPECT_EQ(t.legenda("LBLRMX"), "Novo");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "Novo");

    // the writers' own guard: a unit no longer released is not shipped, inside any step
    billing::EnvioRmx e;
    e.PSE = QStringLiteral("1220");
    e.RMX = QStringLiteral("999");
    billing::UnidadeEnvio u;
    u.NR_OS = QStringLiteral("6002");
    e.unidades = {u};
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(core::PASSO_GUARDADO([&] { billing::GRAVAR_OS_DISPONIVEL(e); }));
    executar("UPDATE fiscal_lfrelretorno SET SPS = 474 WHERE NR_OS = 6002");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(core::PASSO_GUARDADO([&] { billing::GRAVAR_FISCAL_LFRELRETORNO(e); }));
    EXPECT_EQ(contar("OS_DISPONIVEL", "RMX = 999"), 0);
}

// Another workstation's shipment of the units 6001 and 6002, as its conclusion runs it: the units
// guarded, then released from billing and their ledger rows billed.
void outraEstacaoExpede()
{
    billing::EnvioRmx e;
    e.PSE = QStringLiteral("1220");
    e.RMX = QStringLiteral("999");
    e.SPS_NEW = QStringLiteral("474");
    for (const char* os : {"6002", "6001"}) {
        billing::UnidadeEnvio u;
        u.NR_OS = QLatin1String(os);
        e.unidades.push_back(u);
    }
    ASSERT_TRUE(core::PASSO_GUARDADO([&] {
        billing::EXIGIR_UNIDADES_PARA_ENVIO({QStringLiteral("6002"), QStringLiteral("6001")});
        billing::GRAVAR_OS_DISPONIVEL(e);
        billing::GRAVAR_FISCAL_LFRELRETORNO(e);
    }));
}

// A unit may hold a closed availability of an earlier road (a transfer's, not released) recorded
// before its live one: the conclusion's guard reads the live one, released, and lets it leave.
TEST_F(GravacaoRmx, TheConclusionsGuardReadsTheUnitsLiveAvailabilityNotAClosedOne)
{
    executar("UPDATE OS_DISPONIVEL SET SRE = 'S', RMX = NULL WHERE NR_OS = 6001");
    executar("UPDATE fiscal_lfrelretorno SET SPS = 505 WHERE NR_OS = 6001");
    executar("CREATE TEMPORARY TABLE disponivel_viva AS SELECT * FROM OS_DISPONIVEL WHERE NR_OS = 6001");
    executar("DELETE FROM OS_DISPONIVEL WHERE NR_OS = 6001");
    executar("INSERT INTO OS_DISPONIVEL SELECT * FROM disponivel_viva");
    executar("UPDATE OS_DISPONIVEL SET SRE = 'N', SIT_REG = 'F' WHERE NR_OS = 6001");
    executar("INSERT INTO OS_DISPONIVEL SELECT * FROM disponivel_viva");
    executar("DROP TEMPORARY TABLE disponivel_viva");
    EXPECT_TRUE(core::PASSO_GUARDADO([] { billing::EXIGIR_UNIDADES_PARA_ENVIO({QStringLiteral("6001")}); }));
    EXPECT_TRUE(mensagens.consumido());
}

// What a loser of the shipment of the same units reads: the units another workstation shipped,
// each with its protocol.
QString enviadas(const char* unidades)
{
    return QStringLiteral(
               "A(S) ORDEM(NS) DE SERVIÇO NR >> %1 JÁ FOI(RAM) ENVIADA(S) PARA A EMBALAGEM EM OUTRA ESTAÇÃO NO(S) "
               "PROTOCOLO(S) RMX INDICADO(S) ,NADA FOI GRAVADO NESTA ESTAÇÃO: TECLE CANCELAR E SELECIONE AS UNIDADES "
               "DE NOVO")
        .arg(QLatin1String(unidades));
}

// A list shown before another workstation shipped its marked units: Confirmar says so and stages
// nothing.
TEST_F(GravacaoRmx, AStaleListsConfirmationNamesTheUnitsAnotherWorkstationShipped)
{
    FATLOG_FRMFATSERV_RMX& t = listaDoEnvio();
    for (const char* os : {"6001", "6002"}) clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, os), 0);
    outraEstacaoExpede();
    const long long preparados = contar("zxtemp_rmx");
    mensagens.esperar(enviadas("6001 (RMX 999), 6002 (RMX 999)"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_NE(t.legenda("LBLPROCESSO"), "GERAR") << "nothing staged";
    EXPECT_EQ(contar("zxtemp_rmx"), preparados);
}

TEST_F(GravacaoRmx, UnitsAnotherWorkstationShipsAfterTheyWereListedAreNotShippedTwice)
{
    // the other workstation concludes between this one's list and its conclusion: already
    // committed, or still writing while this one concludes; each way, round after round
    suporte::emRodadas(3, [&](int, bool aoMesmoTempo) {
        executar("UPDATE OS_DISPONIVEL SET SRE = 'S', RMX = NULL WHERE NR_OS IN (6001, 6002)");
        executar("UPDATE fiscal_lfrelretorno SET SPS = 505 WHERE NR_OS IN (6001, 6002)");
        FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
        // the conclusion's check still reads what was committed, and its guard waits for the other
        // workstation and finds the first unit gone; or the check already finds both units shipped:
        // each way the loser reads that another workstation shipped them, and in which protocol
        mensagens.esperar(enviadas(aoMesmoTempo ? "6001 (RMX 999)" : "6001 (RMX 999), 6002 (RMX 999)"), EXCLAMACAO,
                          QStringLiteral("ATENÇÃO"));
        suporte::aoRedor(aoMesmoTempo, outraEstacaoExpede, [&] { clicar(t, QStringLiteral("BtConcluir")); });
        EXPECT_TRUE(mensagens.consumido());
        // and again at a second Concluir, never as a broken emission rule
        mensagens.esperar(enviadas("6001 (RMX 999), 6002 (RMX 999)"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        for (const char* const* tabela = TABELAS(); *tabela; ++tabela) EXPECT_EQ(contar(*tabela), 0) << *tabela;
        EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS IN (6001, 6002) AND SRE = 'P' AND RMX = 999"), 2);
        EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS IN (6001, 6002) AND SPS = 474"), 2);
        clicar(t, QStringLiteral("BTCANCELAR"));
    });
}

// ---------------------------------------------------------------------------------------------
// The units' billed values between the staging and the conclusion

// The rows of the billed documents 51 (6001: 150,00 with 10,00 freight) and 52 (6002: 50,00) as
// the fixture writes them, and the changes another workstation's service billing makes to them.
void valoresDoFixture()
{
    executar(
        "UPDATE fatlog_arqrelfat SET vFat = IF(IDFat = 51, 150, 50), vFRETE = IF(IDFat = 51, 10, NULL), "
        "SIT_REG = 'E' WHERE IDFat IN (51, 52)");
    executar("UPDATE fatlog_arqrelfat_serv SET SIT_REG = 'E' WHERE IDFat IN (51, 52)");
}

void outraEstacaoGrava(const char* sql)
{
    services::executarMeridano(QString::fromLatin1(sql), {});
}

// The conclusion's unit of work reads each unit's billed values again with its billed document
// locked: a revaluation another workstation is still writing is waited for, and every unit whose
// values then differ from those the items were priced from is named; one written again as it was
// is not.
TEST_F(GravacaoRmx, TheConclusionReadsTheUnitsBilledValuesAgainUnderTheirLock)
{
    struct Caso {
        const char* oQue;
        const char* antesDoPreparo;  // the unit's value before the staging, when not the fixture's
        const char* daOutra;
        QStringList nomeadas;
    };
    const Caso casos[] = {
        {"valued otherwise", nullptr, "UPDATE fatlog_arqrelfat SET vFat = 80 WHERE IDFat = 52", {"6002"}},
        {"its freight billed otherwise", nullptr, "UPDATE fatlog_arqrelfat SET vFRETE = 12 WHERE IDFat = 51", {"6001"}},
        {"its billed document cancelled", nullptr, "UPDATE fatlog_arqrelfat SET SIT_REG = 'X' WHERE IDFat = 51",
         {"6001"}},
        {"its billed document taken off the unit", nullptr,
         "UPDATE fatlog_arqrelfat_serv SET SIT_REG = 'X' WHERE IDFat = 52", {"6002"}},
        {"valued since", "UPDATE fatlog_arqrelfat_serv SET SIT_REG = 'X' WHERE IDFat = 52",
         "UPDATE fatlog_arqrelfat_serv SET SIT_REG = 'E' WHERE IDFat = 52", {"6002"}},
        {"both valued otherwise", nullptr, "UPDATE fatlog_arqrelfat SET vFat = vFat + 1 WHERE IDFat IN (51, 52)",
         {"6001", "6002"}},
        {"written again as it was", nullptr, "UPDATE fatlog_arqrelfat SET vFat = 50 WHERE IDFat = 52", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        valoresDoFixture();
        if (c.antesDoPreparo) executar(QString::fromLatin1(c.antesDoPreparo));
        const std::vector<billing::FaturamentoUnidade> preparo =
            billing::FATURAMENTO_DAS_UNIDADES({QStringLiteral("6001"), QStringLiteral("6002")}, false);
        QStringList nomeadas;
        {
            suporte::OutraEstacao outra([&] { outraEstacaoGrava(c.daOutra); });
            try {
                EXPECT_TRUE(core::PASSO_GUARDADO([&] { billing::EXIGIR_VALORES_DO_PREPARO(preparo); }));
            } catch (const billing::PrenotaDesatualizada& e) {
                nomeadas = e.ordens();
            }
        }
        EXPECT_EQ(nomeadas, c.nomeadas);
    }
    EXPECT_TRUE(mensagens.consumido());
}

// Another workstation values a staged unit otherwise, or cancels its value, after the screen
// staged the items: committed before Concluir, or still being written while it runs. The
// conclusion writes nothing, stages the items again and shows their new totals as it says; the
// next Concluir writes them. A value written again as it was concludes at once.
struct CasoRevalorado {
    const char* nome;
    const char* daOutra;
    const char* totalNovo;  // the billed total shown once staged again; nullptr: concluded at once
    const char* gravado;    // what the conclusion that follows writes (FATLOG_FATFISCAL)
};

void PrintTo(const CasoRevalorado& c, std::ostream* os)
{
    *os << c.nome;
}

class RevaloradoNaConclusao : public GravacaoRmx,
                              public ::testing::WithParamInterface<std::tuple<CasoRevalorado, bool>> {};

TEST_P(RevaloradoNaConclusao, TheConclusionRefusesAsItSaysAndWritesNothing)
{
    const auto& [caso, aoMesmoTempo] = GetParam();
    FATLOG_FRMFATSERV_RMX& t = prontoParaConcluir();
    ASSERT_EQ(t.legenda("LBLvTotFat"), "200,00");
    const auto concluido = [&] {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                     proximaChave(QStringLiteral("fiscal_arqlf"))));
        esperarPerguntasImpressao();
    };
    if (caso.totalNovo) mensagens.esperar(billing::MSG_PRENOTA_ATUALIZADA, OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
    else concluido();
    suporte::aoRedor(aoMesmoTempo, [&] { outraEstacaoGrava(caso.daOutra); },
                     [&] { clicar(t, QStringLiteral("BtConcluir")); });
    EXPECT_TRUE(mensagens.consumido());
    if (caso.totalNovo) {
        for (const char* const* tabela = TABELAS(); *tabela; ++tabela) EXPECT_EQ(contar(*tabela), 0) << *tabela;
        EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS IN (6001, 6002) AND SRE = 'S'"), 2);
        EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS IN (6001, 6002) AND SPS = 505"), 2);
        EXPECT_EQ(t.legenda("LBLRMX"), "Novo");
        EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_TOTAL_FISCAL);
        EXPECT_EQ(t.legenda("LBLvTotFat"), caso.totalNovo);
        if (!caso.gravado) return;
        concluido();
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
    }
    EXPECT_EQ(contar("FATLOG_FATFISCAL", caso.gravado), 1) << caso.gravado;
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS IN (6001, 6002) AND SRE = 'P'"), 2);
}

const CasoRevalorado REVALORADOS[] = {
    {"ValuedOtherwise", "UPDATE fatlog_arqrelfat SET vFat = 80 WHERE IDFat = 52", "230,00", "vTotFat = 230"},
    // the next Concluir is the refusal of a unit whose service is not valued
    {"NoLongerValued", "UPDATE fatlog_arqrelfat SET SIT_REG = 'X' WHERE IDFat = 52", "150,00", nullptr},
    {"WrittenAgainAsItWas", "UPDATE fatlog_arqrelfat SET vFat = 50 WHERE IDFat = 52", nullptr, "vTotFat = 200"},
};

INSTANTIATE_TEST_SUITE_P(OutraEstacao, RevaloradoNaConclusao,
                         ::testing::Combine(::testing::ValuesIn(REVALORADOS), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<CasoRevalorado, bool>>& i) {
                             return std::string(std::get<0>(i.param).nome) +
                                    (std::get<1>(i.param) ? "_StillBeingWritten" : "_CommittedBefore");
                         });

TEST_F(GravacaoRmx, TheTransportPanelFollowsTheModalityAndTheExitControl)
{
    FATLOG_FRMFATSERV_RMX& t = listaDoEnvio();
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaOs(t, "6001"), 0);
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    // the customer collects (its default): no freight, no carrier to choose
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "9");
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "RETIRA NO LOCAL");
    EXPECT_EQ(t.legenda("LBLvTotFRETE"), "0,00");
    EXPECT_EQ(t.legenda("LBLvTotSEGURO"), "0,00");
    EXPECT_FALSE(t.visivel(QStringLiteral("CMBNOME_FRETE")));
    EXPECT_EQ(t.legenda("TXTQTD_VOL"), "1");  // normal packing: one volume per unit

    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("0-POR CONTA DO EMITENTE"));
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBTIPO_CTRLS")),
              (QStringList{"EM-ENTREGA MATERIAL", "CM-COLETA MATERIAL"}));
    EXPECT_TRUE(t.visivel(QStringLiteral("CMBNOME_FRETE")));
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("CM-COLETA MATERIAL"));
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "3");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBNOME_FRETE")),
              (QStringList{"02-TRANSPORTE TERCEIRO", "05-TRANSPORTADORA"}));
    EXPECT_EQ(t.CMBNOME_FRETE->text(), "");  // no account until the user chooses one
    EXPECT_TRUE(t.visivel(QStringLiteral("FRACOLETA")));
    // a text outside a list cannot be chosen
    EXPECT_FALSE(t.CMBNOME_FRETE->isEditable());
    EXPECT_THROW(escolherTexto(t, QStringLiteral("CMBNOME_FRETE"), QStringLiteral("99-DIGITADO")), FalhaTeste);

    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("9-SEM FRETE"));
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "CLIENTE RETIRA");
    EXPECT_EQ(t.FRATRANSPORTADORA->title(), "CLIENTE RETIRA");
    EXPECT_EQ(t.CMBTIPO_CTRLS->text(), "CR-CLIENTE RETIRA");
    EXPECT_EQ(t.legenda("LBLIDtCTRLS"), "1");
    EXPECT_EQ(t.legenda("LBLcTP"), "");

    // the packing: the grouped one asks for its volumes, digits only
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("02-AGRUPADA"));
    EXPECT_EQ(t.legenda("TXTQTD_VOL"), "");
    digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("1,5a"));
    EXPECT_EQ(t.legenda("TXTQTD_VOL"), "15");
}

// ---------------------------------------------------------------------------------------------
// The refused protocol

class RecusadoRmx : public GravacaoRmx {
protected:
    void SetUp() override
    {
        GravacaoRmx::SetUp();
        executar("UPDATE ZTR_STATUS SET OUT_PSE = 1220 WHERE SPS = 450");
        executar("REPLACE INTO ZTR_STATUS (SPS, STATUS, SIT_REG) VALUES (915, 'RECEBIDO', 'E')");
        // protocol 704 refused by packing, with its pre-invoice 950 and its two units shipped
        executar(
            "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
            "(704, 1, '2026-12-16', '08:00:00', 8, 473, 'E')");
        executar("INSERT INTO DEREC_RMX_POSICAO (RMX, SPS, SIT_REG, OBS_LNCP) VALUES (704, 473, 'E', 'ANTERIOR')");
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (704, 950, 'E')");
        executar("INSERT INTO DEREC_RMX_SERV (RMX, StDEV, SIT_ITEM, SIT_REG) VALUES (704, 1, 'OK', 'E')");
        // the send's workflow row, which packing's refusal leaves where the send put it
        executar(
            "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG) VALUES "
            "('RMX', 704, 'EMBALAGEM - RECEBER O PROTOCOLO RMX', 1222, 470, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, OFE, IDtRS, CRS, SPS, SIT_REG) VALUES "
            "(950, 7, '35', 1, 300, 470, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, Item, SPS, SIT_REG) VALUES "
            "(9501, 950, '1', 470, 'E'), (9502, 950, '2', 470, 'X')");
        executar(
            "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, OS_UTIL, NR_NFE, SIT_ITEM, SPS, SIT_REG) VALUES "
            "(704, 1, 6001, 6001, 1234, 'OK', 473, 'E'), (704, 2, 6002, 6002, 1234, 'OK', 473, 'E')");
        executar(
            "UPDATE OS_DISPONIVEL SET SRE = 'P', SDISP = 'F', SIT_FAT = 'P', RMX = 704, NR_FISCAL = 950 "
            "WHERE NR_OS IN (6001, 6002)");
        executar("UPDATE os_arquivo_posicao SET SPS = 474 WHERE NR_OS IN (6001, 6002)");
        executar(
            "UPDATE fiscal_lfrelretorno SET SPS = 474, SIT_FAT = 'P', NR_FISCAL = 950 WHERE NR_OS IN (6001, 6002)");
        // the pre-invoice's billing record, linked to the units' billed services; and another
        // pre-invoice's, which stays as it is
        executar(
            "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, RMX, vTotServ, SPS, SIT_REG) VALUES "
            "(62, 950, 704, 250, 719, 'E'), (63, 960, 705, 90, 719, 'E')");
        executar(
            "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (62, 51, 'E'), (62, 52, 'E'), "
            "(63, 53, 'E')");
    }

    // The pre-invoice's billing records with their links, as "NR_FAT:SPS:SIT_REG/links".
    static QString faturamento()
    {
        return consultar(
                   "SELECT GROUP_CONCAT(F.NR_FAT, ':', F.SPS, ':', F.SIT_REG, '/', "
                   "(SELECT GROUP_CONCAT(L.SIT_REG ORDER BY L.IDFat SEPARATOR '') FROM fatlog_fatfiscal_relfat L "
                   "WHERE L.NR_FAT = F.NR_FAT) ORDER BY F.NR_FAT) AS F FROM fatlog_fatfiscal F")["F"]
            .textoBruto();
    }

    FATLOG_FRMFATSERV_RMX& decidir(const QString& decisao, int resposta)
    {
        FATLOG_FRMFATSERV_RMX& t = abrir();
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(rmx::RECUSADO));
        digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("704"));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
        escolherTexto(t, QStringLiteral("CMBRECUSA"), decisao);
        digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("CAIXA D'AGUA AMASSADA"));
        const QString confirma =
            decisao == billing::RECUSA_RENVIAR
                ? QStringLiteral(
                      "CONFIRMA O REENVIO DO RMX RECUSADO ,RMX-> RMX NR >>>>> 704 ATENÇÃO CONFIRA O NUMERO DO "
                      "PROTOCOLO ")
                : QStringLiteral(
                      "CONFIRMA O RECEBIMENTO DO RMX RECUSADO ,A SUA RECUSA PROVOCARA  O ESTORNO DO PROTOCOLO "
                      "RMX-> RMX NR >>>>> 704 ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO ");
        mensagens.esperar(confirma, SIM_NAO, QStringLiteral("ATENÇÃO"), resposta);
        if (decisao == billing::RECUSA_RENVIAR && resposta == RESP_SIM) esperarPerguntasImpressao();
        if (decisao == billing::RECUSA_RECEBER && resposta == RESP_SIM)
            mensagens.esperar(QStringLiteral(
                "PROTOCOLO RMX NR >>>> 704 RECEBIDO - STATUS 915-RECEBIDO - PRENOTA FISCAL NR 950 E SEU "
                "FATURAMENTO NR 62 CANCELADOS - UNIDADES DE VOLTA AO STATUS 450-LIBERADO PARA EXPEDIÇÃO PARA UM "
                "NOVO ENVIO"));
        clicar(t, QStringLiteral("BtSalvar"));
        EXPECT_TRUE(mensagens.consumido());
        return t;
    }
};

TEST_F(RecusadoRmx, AReceiptTakesTheProtocolBackCancelsItsPreInvoiceAndFreesTheUnits)
{
    decidir(billing::RECUSA_RECEBER, RESP_SIM);
    EXPECT_EQ(contar("DEREC_RMX", "RMX = 704 AND SPS = 915 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("DEREC_RMX_POSICAO",
                     "RMX = 704 AND SIT_REG = 'X' AND SPS = 473 AND CF_LNCP = 7 AND "
                     "OBS_LNCP = 'CAIXA D''AGUA AMASSADA' AND DT_LNCP = '2026-12-17'"),
              1);
    EXPECT_EQ(contar("DEREC_RMX_RELDADOS", "RMX = 704"), 0);
    EXPECT_EQ(contar("FISCAL_ARQLF", "NR_FISCAL = 950 AND SPS = 915 AND SIT_REG = 'X'"), 1);
    // every live item; the one cancelled before stays as it was
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "NR_FISCAL = 950 AND SPS = 915 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "NR_FISCAL = 950 AND SPS = 470 AND SIT_REG = 'X'"), 1);
    // nothing of the protocol stays live to point at what it cancelled: its service row and its
    // pre-note's link go as they go with a reversal
    EXPECT_EQ(contar("fiscal_arqlf_arqsaida", "RMX = 704 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("DEREC_RMX_SERV", "RMX = 704 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("OS_DISPONIVEL",
                     "NR_OS IN (6001, 6002) AND SRE = 'S' AND SDISP = 'E' AND SIT_OS = '7' AND "
                     "RMX IS NULL AND NR_FISCAL = 0"),
              2);
    EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS IN (6001, 6002) AND SPS = 505 AND SIT_FAT = 'E' AND NR_FISCAL = 0"),
              2);
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS IN (6001, 6002) AND SPS = 450"), 2);
    // the pre-invoice's billing record cancelled with it: a new send bills the service once
    EXPECT_EQ(faturamento(), "62:915:X/XX,63:719:E/E");
    // the reversal log lists the units the protocol carried, written before their rows went
    db::Recordset r = consultar("SELECT * FROM SIS_REG_ESTORNO WHERE CTRL = 'RMX' AND NR_CTRL = 704");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["PSE"].inteiro(), 1221);
    EXPECT_EQ(r["CES"].inteiro(), 0);
    EXPECT_TRUE(r["JUSTIFICATIVA"].ehNulo());
    EXPECT_EQ(contar("SIS_REG_ESTORNO_DETALHE",
                     "NR_REGEST = ? AND TABELA = 'DEREC_RMX_RELDADOS' AND CAMPO = 'NR_OS' AND "
                     "INFORMACAO IN ('6001', '6002')",
                     {r["NR_REGEST"].inteiro()}),
              2);
    // the protocol's workflow row closes at the protocol's 915 under 1221: no list waits for it
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMX' AND NR_CTRL = 704"), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMX' AND NR_CTRL = 704 AND SPS = 915 AND PSE = 1221 AND "
                                       "SIT_REG = 'X' AND COMENTARIO = 'PROTOCOLO RMX RECUSADO RECEBIDO'"),
              1);
}

TEST_F(RecusadoRmx, ASendAgainReopensTheProtocolAndKeepsItsUnits)
{
    decidir(billing::RECUSA_RENVIAR, RESP_SIM);
    EXPECT_EQ(contar("DEREC_RMX", "RMX = 704 AND SPS = 470 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("DEREC_RMX_RELDADOS", "RMX = 704 AND SPS = 470"), 2);
    EXPECT_EQ(contar("FISCAL_ARQLF", "NR_FISCAL = 950 AND SPS = 470 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS IN (6001, 6002) AND SPS = 470"), 2);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS IN (6001, 6002) AND SRE = 'P'"), 2);
    EXPECT_EQ(contar("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(faturamento(), "62:719:E/EE,63:719:E/E") << "the protocol goes on with its billing";
    EXPECT_EQ(contar("fiscal_arqlf_arqsaida", "RMX = 704 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("DEREC_RMX_SERV", "RMX = 704 AND SIT_REG = 'E'"), 1);
    // the protocol's workflow row follows, with the process that follows its status
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMX' AND NR_CTRL = 704"), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO",
                     "NR_CTRL = 704 AND SPS = 470 AND PSE = 1222 AND "
                     "COMENTARIO = 'EMBALAGEM - RECEBER O PROTOCOLO RMX'"),
              1);
}

// ---------------------------------------------------------------------------------------------
// The writers' rules, one by one

class EscritoresRmx : public GravacaoRmx {
protected:
    static billing::EnvioRmx envio()
    {
        billing::EnvioRmx e;
        e.PSE = QStringLiteral("1220");
        e.SPS_NEW = QStringLiteral("470");
        e.CUS = 7;
        e.PRNF = QStringLiteral("7");
        e.QTD_IPRNF = QStringLiteral("3");
        e.UF_Orig = e.UF_Dest = QStringLiteral("SP");
        return e;
    }
    template <class F>
    static void naUnidade(F f)
    {
        db::UnidadeTrabalho u;
        f();
        u.commit();
    }
};

TEST_F(EscritoresRmx, TheHeadersPaymentStateAndTotalsByTheirRules)
{
    struct Caso {
        const char *prnf, *tipo, *ufDest, *indPag;
        int idDest;
    };
    const Caso casos[] = {{"20", "A VISTA", "SP", "0", 1},
                          {"7", "A VISTA", "RJ", "0", 2},
                          {"20", "A PRAZO", "SP", "1", 1},
                          {"20", "", "SP", "1", 1},
                          {"2", "A VISTA", "SP", "1", 1}};
    for (const Caso& c : casos) {
        billing::EnvioRmx e = envio();
        e.PRNF = QString::fromLatin1(c.prnf);
        e.TIPO_OPFI = QString::fromLatin1(c.tipo);
        e.UF_Dest = QString::fromLatin1(c.ufDest);
        e.totais["LBLvTotPROD"] = QStringLiteral("1.234,50");
        e.totais["LBLvTotNF"] = QStringLiteral("0,00");
        long long nf = 0;
        naUnidade([&] { nf = billing::GRAVAR_FISCAL_ARQLF(e); });
        db::Recordset f = consultar("SELECT * FROM FISCAL_ARQLF WHERE NR_FISCAL = ?", {nf});
        EXPECT_EQ(f["indPag"].textoBruto(), QString::fromLatin1(c.indPag)) << c.prnf << " " << c.tipo;
        EXPECT_EQ(f["idDest"].inteiro(), c.idDest) << c.ufDest;
        EXPECT_EQ(f["vTotProd"].decimal(), dec("1234.5"));
        EXPECT_TRUE(f["vTotNF"].ehNulo());
        EXPECT_TRUE(f["IDcRS"].ehNulo());
        EXPECT_EQ(f["cPART"].textoBruto(), "0");
    }

    // a refused protocol's pre-invoice: an empty status leaves the status as it was
    billing::EnvioRmx r = envio();
    r.PSE = QStringLiteral("1221");
    r.SPS_NEW.clear();
    r.RECUSA = billing::RECUSA_RECEBER;
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (960, 470, 'E')");
    r.NR_FISCAL = QStringLiteral("960");
    naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF(r); });
    EXPECT_EQ(contar("FISCAL_ARQLF", "NR_FISCAL = 960 AND SPS = 470 AND SIT_REG = 'X'"), 1);
}

// A quantity or an amount the screen hands over that is no number ("3a", or "10.5" with the point
// where the comma goes, which used to be stored as 105) is refused with the rule's error, and the
// writer leaves no row; a well-formed one is stored as it reads.
TEST_F(EscritoresRmx, ANonNumberInAnAmountOrQuantityIsRefusedAndNothingIsWritten)
{
    struct Caso {
        const char* campo;
        const char* texto;
        const char* tabela;
        std::function<void(billing::EnvioRmx&)> preparar;
        std::function<void(const billing::EnvioRmx&)> gravar;
    };
    const auto quantidade = [](const char* t) {
        return [t](billing::EnvioRmx& e) { e.QTD_IPRNF = QString::fromLatin1(t); };
    };
    const auto totalDe = [](const char* rotulo, const char* t) {
        return [rotulo, t](billing::EnvioRmx& e) { e.totais[QString::fromLatin1(rotulo)] = QString::fromLatin1(t); };
    };
    const auto valorDaUnidade = [](const char* t) {
        return [t](billing::EnvioRmx& e) {
            billing::UnidadeEnvio u;
            u.NR_OS = QStringLiteral("5104");
            u.vNFE = QString::fromLatin1(t);
            e.RMX = QStringLiteral("880");
            e.unidades = {u};
        };
    };
    const auto protocolo = [](const billing::EnvioRmx& e) { billing::GRAVAR_DEREC_RMX(e); };
    const auto unidades = [](const billing::EnvioRmx& e) { billing::GRAVAR_DEREC_RMX_RELDADOS(e); };
    const auto faturamento = [](const billing::EnvioRmx& e) { billing::GRAVAR_FATLOG_FATFISCAL(e); };
    const auto prenota = [](const billing::EnvioRmx& e) { billing::GRAVAR_FISCAL_ARQLF(e); };
    const Caso casos[] = {
        {"QTD_IPRNF", "3a", "DEREC_RMX", quantidade("3a"), protocolo},
        {"QTD_IPRNF", "10.5", "DEREC_RMX", quantidade("10.5"), protocolo},
        {"vNFE", "1O0,00", "DEREC_RMX_RELDADOS", valorDaUnidade("1O0,00"), unidades},
        {"QTD_IPRNF", "3 itens", "FATLOG_FATFISCAL", quantidade("3 itens"), faturamento},
        {"LBLvTotFRETE", "12,5x", "FATLOG_FATFISCAL", totalDe("LBLvTotFRETE", "12,5x"), faturamento},
        {"LBLvTotPROD", "1.2,50", "FISCAL_ARQLF", totalDe("LBLvTotPROD", "1.2,50"), prenota},
    };
    for (const Caso& c : casos) {
        billing::EnvioRmx e = envio();
        c.preparar(e);
        const long long antes = contar(c.tabela, "1 = 1");
        EXPECT_THROW(naUnidade([&] { c.gravar(e); }), plataforma::regras::ValorRecusado)
            << c.campo << " \"" << c.texto << "\"";
        EXPECT_EQ(contar(c.tabela, "1 = 1"), antes) << c.campo << " \"" << c.texto << "\"";
    }

    // the same fields well formed are stored as they read
    billing::EnvioRmx e = envio();
    e.QTD_IPRNF = QStringLiteral("12");
    e.totais["LBLvTotFRETE"] = QStringLiteral("1.012,50");
    long long fat = 0;
    naUnidade([&] { fat = billing::GRAVAR_FATLOG_FATFISCAL(e); });
    db::Recordset f = consultar("SELECT QTD_ITEM, vTotFrete FROM FATLOG_FATFISCAL WHERE NR_FAT = ?", {fat});
    EXPECT_EQ(f["QTD_ITEM"].decimal(), dec("12"));
    EXPECT_EQ(f["vTotFrete"].decimal(), dec("1012.5"));
}

TEST_F(EscritoresRmx, TheTransportWritersTakeOverThePreInvoicesGroupAndTheReferenceIsUpdated)
{
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG) VALUES (970, 'E')");
    billing::EnvioRmx e = envio();
    e.NR_FISCAL = QStringLiteral("970");
    e.MODFRETE = QStringLiteral("9");
    e.IDtCTRLS = QStringLiteral("1");
    e.IDtEMB = QStringLiteral("2");
    e.QTD_VOL = QStringLiteral("2");
    QStringList avisos;
    const auto gravar = [&] {
        naUnidade([&] {
            e.IDtransp = QString::number(billing::GRAVAR_FISCAL_ARQLF_TRANSP(e));
            billing::GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(e);
            billing::GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(e);
            e.IDVolume = QString::number(billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL(e, avisos));
            billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(e, avisos);
        });
    };
    gravar();
    e.QTD_VOL = QStringLiteral("5");
    gravar();  // again for the same pre-invoice: nothing doubled, the volume count rewritten
    EXPECT_EQ(contar("fiscal_arqlf_transp", "NR_FISCAL = 970 AND ModFrete = 9 AND cTP IS NULL"), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_ctrls", "IDTransp = ? AND IDtCTRLS = 1", {e.IDtransp.toLongLong()}), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_portador"), 0);
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol", "IDtransp = ? AND QTD_VOL = 5", {e.IDtransp.toLongLong()}), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp_vol_lacres", "IDvolume = ?", {e.IDVolume.toLongLong()}), 2);
    EXPECT_TRUE(avisos.isEmpty());
    billing::EnvioRmx semGrupo = e;
    semGrupo.IDtransp.clear();
    naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL(semGrupo, avisos); });
    EXPECT_EQ(avisos, QStringList{billing::MSG_PRENOTA_SEM_TRANSPORTE});

    // the NF-e reference: new, then the live one updated with the tax number's digits
    e.NR_FISCAL_ENTRADA = 900;
    e.UF_Dest = QStringLiteral("SP");
    e.CNPJCPF_Dest = QStringLiteral("12.345.678/0001-90");
    naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_REFERENCIA(e); });
    e.CNPJCPF_Dest = QStringLiteral("98.765.432/0001-10");
    e.IERG_Dest.clear();
    naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_REFERENCIA(e); });
    EXPECT_EQ(contar("fiscal_arqlf_referencia", "NR_FISCAL = 970"), 1);
    EXPECT_EQ(contar("fiscal_arqlf_referencia", "NR_FISCAL = 970 AND CNPJ = '98765432000110' AND CHAVE = '3526'"), 1);
    e.NR_FISCAL_ENTRADA = 12345;  // no live incoming invoice: no reference
    e.NR_FISCAL = QStringLiteral("971");
    naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_REFERENCIA(e); });
    EXPECT_EQ(contar("fiscal_arqlf_referencia", "NR_FISCAL = 971"), 0);
}

// The volume count is typed by the user: a text that is no whole number ("2a", a fraction, a word)
// is refused with the rule's error, and neither the volume row nor its numbered volumes are
// written; it used to be stored as Null and numbered from its leading digits.
TEST_F(EscritoresRmx, ATypedVolumeCountThatIsNoWholeNumberIsRefusedAndNoVolumeIsWritten)
{
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG) VALUES (972, 'E')");
    billing::EnvioRmx e = envio();
    e.NR_FISCAL = QStringLiteral("972");
    e.MODFRETE = QStringLiteral("9");
    e.IDtEMB = QStringLiteral("2");
    e.QTD_VOL = QStringLiteral("3");
    QStringList avisos;
    naUnidade([&] {
        e.IDtransp = QString::number(billing::GRAVAR_FISCAL_ARQLF_TRANSP(e));
        e.IDVolume = QString::number(billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL(e, avisos));
        billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(e, avisos);
    });
    const auto volumes = [&] { return contar("fiscal_arqlf_transp_vol", "IDtransp = ?", {e.IDtransp.toLongLong()}); };
    const auto lacres = [&] {
        return contar("fiscal_arqlf_transp_vol_lacres", "IDvolume = ?", {e.IDVolume.toLongLong()});
    };
    ASSERT_EQ(volumes(), 1);
    ASSERT_EQ(lacres(), 3);

    for (const char* texto : {"2a", "1,5", "dois", "4.000"}) {
        billing::EnvioRmx r = e;
        r.QTD_VOL = QString::fromLatin1(texto);
        EXPECT_THROW(naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL(r, avisos); }),
                     plataforma::regras::ValorRecusado)
            << texto;
        EXPECT_THROW(naUnidade([&] { billing::GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(r, avisos); }),
                     plataforma::regras::ValorRecusado)
            << texto;
        EXPECT_EQ(volumes(), 1) << texto;
        EXPECT_EQ(contar("fiscal_arqlf_transp_vol", "IDtransp = ? AND QTD_VOL = 3", {e.IDtransp.toLongLong()}), 1)
            << texto;
        EXPECT_EQ(lacres(), 3) << texto;
    }
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(EscritoresRmx, AnIndustrialisationBillsTheInputsOfThePartsSalesAndTheRestAsLabour)
{
    // parts sale 880 on unit 6001: two parts standing for input product 9000, one without input
    executar("INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (880, 6001, 999, 'E')");
    executar(
        "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, vUnCom) VALUES (880, 1, 500, 1, 15), "
        "(880, 2, 501, 2, 10), (880, 3, 502, 1, 99)");
    executar("INSERT INTO sis_produto_fichareparo_relcodigo (CODPROD, CODINS) VALUES (500, 9000), (501, 9000)");
    executar(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, ORIG, IduCOM, iDuTRIB) VALUES "
        "(9000, 'INS-1', 'KIT DE REPARO', '85049040', '0', 1, 1)");
    executar("INSERT INTO fiscalztr_unidade_comercial (IDuCom, uCom) VALUES (1, 'PC')");
    executar("INSERT INTO fiscalztr_unidade_tributaria (IDuTrib, uTrib) VALUES (1, 'PC')");
    executar("INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES (1, '84713012', 'SP', 'SP', 'E')");
    executar("INSERT INTO FISCAL_RF_ICMS_alqi (NR_RF, pICMS_ORIG, pICMS_DEST) VALUES (1, 18, 12)");
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG) VALUES (980, 'E')");
    billing::EnvioRmx e = envio();
    e.NR_FISCAL = QStringLiteral("980");
    e.NR_OP = 5500;
    e.cRT = QStringLiteral("3");
    e.pPIS = dec("1.65");
    e.pCOFINS = dec("7.6");
    billing::UnidadeEnvio u;
    u.NR_OS = QStringLiteral("6001");
    u.NCM = QStringLiteral("84713012");
    e.unidades = {u};
    QStringList avisos;
    billing::InsumosGravados g;
    billing::InsumosCarregados c;
    naUnidade([&] {
        g = billing::GRAVAR_IND_INSUMOS(e, avisos);
        c = billing::CARREGAR_GRIDPEDIDO_IND(g.NR_INS, QStringLiteral("1.000,00"), QStringLiteral("3"));
    });
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(g.pIcms, QStringLiteral("18"));
    EXPECT_EQ(contar("ind_insumos", "NR_INS = ? AND NR_FISCAL = 980 AND NR_OP = 5500 AND vTotNF = 35 AND vTotVDA = 15",
                     {g.NR_INS}),
              1);
    EXPECT_EQ(contar("ind_insumos_arqpedido_detalhe", "NR_INS = ? AND OSVDA = 880", {g.NR_INS}), 1);
    db::Recordset i = consultar("SELECT * FROM ind_insumos_arqpedido WHERE NR_INS = ?", {g.NR_INS});
    ASSERT_EQ(i.recordCount(), 1);  // the part without an input product adds no item
    EXPECT_EQ(i["Item"].textoBruto(), "3");
    EXPECT_EQ(i["CFOP"].textoBruto(), "5.124");
    EXPECT_EQ(i["CODPROD"].textoBruto(), "9000");
    EXPECT_EQ(i["qCom"].decimal(), Decimal(3));
    EXPECT_EQ(i["qTrib"].decimal(), Decimal(3));
    EXPECT_EQ(i["vUnCom"].decimal(), Decimal(15));  // the first part's
    EXPECT_EQ(i["vProd"].decimal(), Decimal(35));
    EXPECT_EQ(i["pICMS"].decimal(), Decimal(18));
    EXPECT_EQ(i["vICMS"].decimal(), dec("6.3"));
    EXPECT_EQ(i["vPIS"].decimal(), dec("0.5775"));
    EXPECT_EQ(i["vCOFINS"].decimal(), dec("2.66"));
    EXPECT_EQ(i["uCOM"].textoBruto(), "PC");
    ASSERT_EQ(c.linhas.size(), 1u);
    EXPECT_EQ(c.linhas[0].celulas().size(), 43);
    EXPECT_EQ(c.linhas[0].celula(1), "INS-1");
    EXPECT_EQ(c.linhas[0].celula(42), "35,00");
    EXPECT_FALSE(c.escalado);
    EXPECT_EQ(c.maoDeObra, Decimal(965));
    EXPECT_EQ(c.unitario, dec("321.6667"));

    // the labour line of that split
    e.vTotMaoObra = c.maoDeObra;
    e.vUnMaoObra = c.unitario;
    e.cMO = QStringLiteral("1");
    e.CFMO = QStringLiteral("1,00");
    long long imo = 0;
    naUnidade([&] { imo = billing::GRAVAR_IND_MAODEOBRA(e); });
    db::Recordset m = consultar("SELECT * FROM ind_maodeobra WHERE NR_IMO = ?", {imo});
    EXPECT_EQ(m["vTotMaoObra"].decimal(), Decimal(965));
    EXPECT_EQ(m["vUnCom"].decimal(), dec("321.6667"));
    EXPECT_EQ(m["qCom"].decimal(), Decimal(3));
    EXPECT_EQ(m["vTotICMS"].decimal(), dec("173.7"));
    EXPECT_EQ(m["vTotPIS"].decimal(), dec("15.9225"));
    EXPECT_EQ(m["vTotCOFINS"].decimal(), dec("73.34"));
    EXPECT_EQ(m["cMO"].inteiro(), 1);
    EXPECT_EQ(m["CFMO"].textoBruto(), "1");
    EXPECT_EQ(contar("ind_maodeobra_detalhe", "NR_IMO = ? AND NR_OS = 6001 AND NR_OP = 5500", {imo}), 1);

    // inputs of 1.500,00 against a revenue of 1.000,00: labour 100,00 and the inputs scaled to 90 %
    executar("UPDATE OSVDA_ARQPEDIDO SET vUnCom = 500, QTDE = 3 WHERE OSVDA = 880 AND ITEM = 1");
    executar("DELETE FROM OSVDA_ARQPEDIDO WHERE OSVDA = 880 AND ITEM = 2");
    naUnidade([&] {
        g = billing::GRAVAR_IND_INSUMOS(e, avisos);
        c = billing::CARREGAR_GRIDPEDIDO_IND(g.NR_INS, QStringLiteral("1.000,00"), QStringLiteral("0"));
    });
    EXPECT_TRUE(c.escalado);
    EXPECT_EQ(c.maoDeObra, Decimal(100));
    EXPECT_EQ(c.unitario, Decimal(100));  // no quantity to share it
    db::Recordset s = consultar("SELECT * FROM ind_insumos_arqpedido WHERE NR_INS = ?", {g.NR_INS});
    EXPECT_EQ(s["vNF"].decimal(), Decimal(900));
    EXPECT_EQ(s["vBC_ICMS"].decimal(), Decimal(900));
    EXPECT_EQ(s["vICMS"].decimal(), dec("162"));
    EXPECT_EQ(s["vDesc"].decimal(), Decimal(600));
    EXPECT_EQ(s["vProd"].decimal(), Decimal(1500));
    EXPECT_EQ(contar("ind_insumos", "NR_INS = ? AND vTotNF = 900 AND vTotDesc = 600", {g.NR_INS}), 1);

    // no inputs and no revenue: nothing to scale, no labour
    const billing::InsumosCarregados vazio = billing::CARREGAR_GRIDPEDIDO_IND(999999, QString(), QStringLiteral("1"));
    EXPECT_FALSE(vazio.escalado);
    EXPECT_EQ(vazio.maoDeObra, Decimal(0));

    // no quantity on the part: taken as one, told twice; no NCM on the unit: told once
    executar("UPDATE OSVDA_ARQPEDIDO SET QTDE = NULL WHERE OSVDA = 880");
    e.unidades[0].NCM.clear();
    avisos.clear();
    naUnidade([&] { g = billing::GRAVAR_IND_INSUMOS(e, avisos); });
    EXPECT_EQ(avisos, (QStringList{billing::MSG_PRODUTO_SEM_NCM, billing::MSG_INSUMO_SEM_QUANTIDADE,
                                   billing::MSG_INSUMO_SEM_QUANTIDADE}));
    EXPECT_EQ(contar("ind_insumos_arqpedido", "NR_INS = ? AND qCom = 1", {g.NR_INS}), 1);
}

// A part the technician gave back to the stock after the withdrawal (its sale item keeps the
// quantity taken and raises the quantity returned; the finish closes it at 999 like the others)
// went into no repair: the input item bills what stayed in the unit, and a part given back whole
// bills nothing, though its sale still counts among the inputs' sales.
TEST_F(EscritoresRmx, APartGivenBackToTheStockIsNotBilledAsAnInput)
{
    // sale 881 on unit 6001: part 500 (2 at 15,00) and part 501 (1 at 10,00), both for input 9000
    executar("INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (881, 6001, 999, 'E')");
    executar("INSERT INTO sis_produto_fichareparo_relcodigo (CODPROD, CODINS) VALUES (500, 9000), (501, 9000)");
    executar("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM) VALUES (9000, 'INS-1', 'KIT', '85049040')");
    billing::EnvioRmx e = envio();
    e.NR_FISCAL = QStringLiteral("981");
    billing::UnidadeEnvio u;
    u.NR_OS = QStringLiteral("6001");
    u.NCM = QStringLiteral("84713012");
    e.unidades = {u};

    struct Caso {
        const char* nome;
        const char *devolvida500, *devolvida501;  // QTD_DEV of each part ("NULL" as stored by older rows)
        int itens;                                // input items written
        const char *qCom, *vProd, *vUnCom;        // of the one item, when written
    };
    const Caso casos[] = {
        {"nothing returned", "0", "0", 1, "3", "40", "15"},
        {"a returned quantity never stored", "NULL", "NULL", 1, "3", "40", "15"},
        {"one of the two fuses returned", "1", "0", 1, "2", "25", "15"},
        {"the first part returned whole: the item starts with the second", "2", "0", 1, "1", "10", "10"},
        {"everything returned", "2", "1", 0, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM OSVDA_ARQPEDIDO WHERE OSVDA = 881");
        executar(QStringLiteral("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, vUnCom, SPS, SIT_REG) "
                                "VALUES (881, 1, 500, 2, %1, 15, 999, 'E'), (881, 2, 501, 1, %2, 10, 999, 'E')")
                     .arg(QString::fromLatin1(c.devolvida500), QString::fromLatin1(c.devolvida501)));
        QStringList avisos;
        billing::InsumosGravados g;
        naUnidade([&] { g = billing::GRAVAR_IND_INSUMOS(e, avisos); });
        EXPECT_TRUE(avisos.isEmpty());
        EXPECT_EQ(contar("ind_insumos_arqpedido_detalhe", "NR_INS = ? AND OSVDA = 881", {g.NR_INS}), 1);
        db::Recordset i = consultar("SELECT * FROM ind_insumos_arqpedido WHERE NR_INS = ?", {g.NR_INS});
        ASSERT_EQ(i.recordCount(), c.itens);
        if (c.itens == 0) continue;
        EXPECT_EQ(i["qCom"].decimal(), dec(c.qCom));
        EXPECT_EQ(i["vProd"].decimal(), dec(c.vProd));
        EXPECT_EQ(i["vNF"].decimal(), dec(c.vProd));
        EXPECT_EQ(i["vUnCom"].decimal(), dec(c.vUnCom));
    }
}

}  // namespace
