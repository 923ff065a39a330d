// The pre-note of a shipment against the real server: the issuer's configuration and rates,
// the recipient by its party type and class, the defaults a new shipment takes from its incoming
// invoice, and a concluded protocol with its first unit.

#include "billing/prenota_rmx.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

using namespace billing;
using plataforma::Decimal;
using suporte::executar;

namespace {

// The exit-control types are the installation's. Installation 1 (Simples bracket 4, own company 1 in SP), customer 300
// in SP with its fiscal, billing and freight rows, customer 301 (a person, a branch) in RJ, own company 2 as recipient.
class PrenotaRmx : public suporte::Teste {
protected:
    // GoogleTest runs this before each test of the fixture. Some tests then change what is
    // inserted here (the regime to 3, the NF-e row deleted), so their later expectations follow
    // from their own statements and not from these values alone.
    void SetUp() override
    {
        // The base set-up comes first because this override replaces it and the inserts below rely
        // on what it prepares.
        suporte::Teste::SetUp();
        // This row is the hub of the issuer's data: idFISCAL 10 leads to the NF-e row, cTF 7 to
        // the normal-regime rates, and cRT 1 makes the Simples rates apply.
        executar(
            "INSERT INTO CONFMRD_FISCAL (cRSS, cRT, idFISCAL, SIT_REG, cTF, cMunFG, UF_Orig) VALUES "
            "(1, 1, 10, 'E', 7, 3550308, 'SP')");
        // Series 2 and version 4.01 differ from the "1" and "1" expected once this row is deleted,
        // so a stored value can't be mistaken for a default.
        executar("INSERT INTO CONFMRD_FISCAL_NFe (idFISCAL, cUF, SERIE, verProc) VALUES (10, 35, '2', '4.01')");
        executar("INSERT INTO CONFMRD_FISCAL_SN (cRSS, TFA_SN, SIT_REG) VALUES (1, 4, 'E')");
        // The COFINS rate carries four decimals on purpose: 3.0049 must come out as 3.00, which a
        // rate such as 3.0000 could not show.
        executar(
            "INSERT INTO CONFMRD_FISCAL_SN_TRIBUTOS (TFA_SN, pPIS, pCofins, SIT_REG) VALUES (4, 0.6500, 3.0049, 'E')");
        executar(
            "INSERT INTO confmrd_fiscal_rn_tributos (cTF, pPIS, pCOFINS, SIT_REG) VALUES (7, 1.6500, 7.6000, 'E')");
        // The party rows below hold no state, only an IDcep, and the state is reached through
        // these four tables: CEP 200 is in district 2, that in city 3304557, that in cUF 33, hence
        // RJ. CEP 100 leads to SP in the same way.
        executar("INSERT INTO ZTR_UF (cUF, UF) VALUES (35, 'SP'), (33, 'RJ')");
        executar("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35), (3304557, 'RIO', 33)");
        executar("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (1, 'CENTRO', 3550308), (2, 'LAPA', 3304557)");
        executar("INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (100, '01000-000', 1), (200, '20000-000', 2)");
        executar("INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (10, 'EMPRESA')");
        executar("INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (1, 'MATRIZ'), (4, 'FILIAL')");
        executar(
            "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, IDcep, CLASSE, CNPJ, IE) VALUES "
            "(1, 10, 1, 'OFICINA MODELO LTDA', 100, 'J', '11', 'IE-1'), "
            "(2, 10, 1, 'OFICINA NORTE LTDA', 200, 'J', '22', 'IE-2')");
        // Each row isolates one rule. 300 is a company with CNPJ and IE; 301 is a person holding
        // only CPF and RG, so reading the wrong pair gives Null; 302 has a branch name but a Null
        // corporate name.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, IDcep, CLASSE, CNPJ, IE, CPF, "
            "RG, ETIQUETA) VALUES (300, 1, 1, 'CLIENTE ALFA S/A', NULL, 100, 'J', '33', 'IE-3', NULL, NULL, 'ZEBRA'), "
            "(301, 1, 4, 'REDE SA', 'FILIAL RIO', 200, 'F', NULL, NULL, '123', 'RG-9', NULL), "
            "(302, 1, 4, NULL, 'FILIAL SEM RAZAO', 200, 'J', '44', 'IE-4', NULL, NULL, NULL)");
        executar("INSERT INTO sis_rs_cliente_especifico_ibm (CRS, IBM) VALUES (300, 'S')");
        executar(
            "INSERT INTO sis_rs_cliente_fiscal (CRS, PARTCOD, TENF, SerialPROD, IDtSerialPROD) VALUES "
            "(300, 'S', 'F', NULL, '2')");
        // The service and commerce rows of customer 300 differ in cTFC (3 and 4) and OPFI (11 and
        // 12), so reading the wrong table shows up as FCL instead of FOC. They share form 2, which
        // leads to BOLETO and, by tOPFI 1, to A PRAZO.
        executar(
            "INSERT INTO sis_rs_cliente_financeiro_FATSERV (cRS, cTFC, OPFI, fOPFI, Tpar) VALUES (300, 3, '11', '2', "
            "'P')");
        executar(
            "INSERT INTO sis_rs_cliente_financeiro_CREDCOM (cRS, cTFC, OPFI, fOPFI, Tpar) VALUES (300, 4, '12', '2', "
            "'C')");
        executar("INSERT INTO finztr_fat_tfc (cTFC, TFC) VALUES (3, 'FOC'), (4, 'FCL')");
        executar("INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA) VALUES ('11', 'SERVICO'), ('12', 'COMERCIO')");
        executar("INSERT INTO finztr_opfi_FORMA (fOPFI, FORMA_OPFI, tOPFI) VALUES ('2', 'BOLETO', '1')");
        executar("INSERT INTO finztr_opfi_TIPO (tOPFI, TIPO_OPFI) VALUES ('1', 'A PRAZO')");
        executar(
            "INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS, cFRETE, CTP, TTCM) VALUES "
            "(300, 0, 2, 5, 40, NULL)");
        executar(
            "INSERT INTO sis_rs_cliente_fiscal_FRETE_COM (CRS, MODFRETE, IDtCTRLS, cFRETE, CTP, TTCM) VALUES "
            "(300, 9, NULL, NULL, NULL, NULL)");
        executar(
            "INSERT INTO sis_transporte_modfrete (MODFRETE, MODALIDADE_FRETE) VALUES "
            "(0, '0-POR CONTA DO EMITENTE'), (9, '9-SEM FRETE')");
        executar("INSERT INTO sis_transporte_frete (cFRETE, NOME_FRETE) VALUES (5, 'ENTREGA C/FRETE-TRANSPORTADORA')");
        executar("INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL) VALUES (40, 'TRANSLOG LTDA')");
        executar(
            "INSERT INTO derec_ibm_lstr (LSTR, CP_IBM, SPGIBM, SELS, SIT_REG) VALUES ('L1', '12', 'W49', 'S', 'E'), "
            "('L2', '13', NULL, NULL, 'X')");
        executar("INSERT INTO ibm_processos (CP_IBM, PS_IBM) VALUES ('12', 'PROC-12')");
    }

    // The values are positional, so their order must follow the members of EntradaPartes. Tests
    // vary the party type and code through the parameters and change any other field on the
    // returned object.
    static EntradaPartes partes(const char* idtrs, const char* crs)
    {
        return {"7", 1, "1", QString::fromLatin1(idtrs), QString::fromLatin1(crs), "", "", "19"};
    }
};

// What each pre-note kind shows: the restriction only for a unit not repaired or divergent, the
// customer-process mark for those and a unit returned without repair, the industry page only for
// an industrialisation return whose operation carries revenue.
TEST(PaginasPrenotaRmx, EachKindShowsItsOwnPages)
{
    // The codes are compared as text: "4" opens the restriction page but "04" opens nothing. For
    // pre-note 7 an empty operation still shows the industry page, as 35 does, while 30 hides it.
    const struct {
        const char *prnf, *ofe;
        bool restricao, vemIbm, industria;
    } casos[] = {
        {"1", "35", false, false, false},  {"2", "35", true, true, false},   {"3", "35", true, true, false},
        {"4", "35", true, true, false},    {"11", "35", false, true, false}, {"7", "35", false, false, true},
        {"7", "30", false, false, false},  {"7", "", false, false, true},    {"", "", false, false, false},
        {"12", "35", false, false, false}, {"04", "35", false, false, false},
    };
    for (const auto& c : casos) {
        // The trace names the kind and operation of a failing row. The checks are EXPECT, so one
        // bad row does not stop the rest of the table.
        SCOPED_TRACE(std::string(c.prnf) + "/" + c.ofe);
        const PaginasPrenotaRmx p = PAGINAS_PRENOTA_RMX(QString::fromLatin1(c.prnf), QString::fromLatin1(c.ofe));
        EXPECT_EQ(p.restricao, c.restricao);
        EXPECT_EQ(p.vemIbm, c.vemIbm);
        EXPECT_EQ(p.industria, c.industria);
    }
}

TEST_F(PrenotaRmx, TheIssuerTakesItsConfigurationAndRatesByRegime)
{
    DadosPartes d = LER_EMITENTE_DESTINATARIO(partes("1", "300"));
    // The configuration is optional and is dereferenced from here on, so a missing one must end
    // the test at this point.
    ASSERT_TRUE(d.configuracao);
    EXPECT_EQ(d.configuracao->cRT, "1");
    EXPECT_EQ(d.configuracao->UF_Orig, "SP");
    EXPECT_EQ(d.configuracao->SERIE_NFE, "2");
    EXPECT_EQ(d.configuracao->CUF_EMITENTE, 35);
    EXPECT_EQ(d.configuracao->VERPROC_NFE, "4.01");
    // Simples Nacional: the bracket's rates in two places
    EXPECT_EQ(d.ALIQUOTA_PIS, Decimal::dePonto("0.65"));
    EXPECT_EQ(d.ALIQUOTA_COFINS, Decimal::dePonto("3.00"));
    EXPECT_EQ(d.EMITENTE.value_or(""), "OFICINA MODELO LTDA");

    // With regime 3 the rates move from the Simples bracket to the row that cTF 7 points to: 0.65
    // becomes 1.65 and 3.00 becomes 7.6.
    executar("UPDATE CONFMRD_FISCAL SET cRT = 3");
    executar("DELETE FROM CONFMRD_FISCAL_NFe");
    d = LER_EMITENTE_DESTINATARIO(partes("1", "300"));
    EXPECT_EQ(d.ALIQUOTA_PIS, Decimal::dePonto("1.65"));
    EXPECT_EQ(d.ALIQUOTA_COFINS, Decimal::dePonto("7.6"));
    EXPECT_EQ(d.configuracao->SERIE_NFE, "1");
    EXPECT_EQ(d.configuracao->VERPROC_NFE, "1");
    // The numeric state code comes from the NF-e row alone: without that row it is 0, although the
    // configuration still has UF_Orig SP.
    EXPECT_EQ(d.configuracao->CUF_EMITENTE, 0);

    EntradaPartes semPrenota = partes("1", "300");
    // An empty pre-note ends the reading early: semPrenota is set and both optionals stay empty,
    // so a caller has to test the flag before using either.
    semPrenota.PRNF.clear();
    d = LER_EMITENTE_DESTINATARIO(semPrenota);
    EXPECT_TRUE(d.semPrenota);
    EXPECT_FALSE(d.configuracao);
    EXPECT_FALSE(d.destinatario);
}

TEST_F(PrenotaRmx, TheRecipientByPartyTypeClassAndPreNote)
{
    // a customer company: the service settings, freight and carrier
    DadosPartes d = LER_EMITENTE_DESTINATARIO(partes("1", "300"));
    ASSERT_TRUE(d.destinatario && d.cliente);
    EXPECT_EQ(d.destinatario->TIPO_RS, "CLIENTE");
    EXPECT_EQ(d.destinatario->DESTINATARIO, "CLIENTE ALFA S/A");
    EXPECT_EQ(d.destinatario->UF, "SP");
    EXPECT_EQ(d.destinatario->IERG.value_or("-"), "IE-3");
    EXPECT_EQ(d.destinatario->CNPJCPF.value_or("-"), "33");
    EXPECT_EQ(d.destinatario->ETIQUETA, "ZEBRA");
    // This reference points into d, which is assigned again further down, so it is used only
    // within this block.
    const DadosCliente& c = *d.cliente;
    EXPECT_EQ(c.SIGLA_TFC, "FOC");
    EXPECT_EQ(c.OPERACAO_FINANCEIRA, "SERVICO");
    EXPECT_EQ(c.FORMA_OPFI, "BOLETO");
    EXPECT_EQ(c.TIPO_OPFI, "A PRAZO");
    EXPECT_EQ(c.IBM, "S");
    // Four one-letter settings are checked in one string: S, F, N and 2. The N stands for a
    // SerialPROD stored as Null.
    EXPECT_EQ(c.PARTCOD + c.TENF + c.SERIALPROD + c.IDtSERIALPROD, "SFN2");
    EXPECT_EQ(c.MODFRETE + "|" + c.MODALIDADE_FRETE, "0|0-POR CONTA DO EMITENTE");
    EXPECT_EQ(c.cTP + "|" + c.TRANSPORTADORA, "40|TRANSLOG LTDA");
    // TTCM is Null in the freight row, so it and the collection type read as empty text and only
    // the separator is left.
    EXPECT_EQ(c.TTCM + "|" + c.TIPO_COLETA, "|");

    // pre-note 20 reads the commerce rows
    EntradaPartes comercio = partes("1", "300");
    // Only the pre-note changes; the customer is the same. Code 20 turns both the billing and the
    // freight reading to the commerce tables, where the carrier is Null and so comes back empty.
    comercio.PRNF = "20";
    d = LER_EMITENTE_DESTINATARIO(comercio);
    EXPECT_EQ(d.cliente->SIGLA_TFC, "FCL");
    EXPECT_EQ(d.cliente->MODFRETE + "|" + d.cliente->MODALIDADE_FRETE, "9|9-SEM FRETE");
    EXPECT_EQ(d.cliente->cTP, "");

    // a person at a branch in another state
    d = LER_EMITENTE_DESTINATARIO(partes("1", "301"));
    // For a branch (IDcRS 4) the name shown is NOME_FILIAL, not the corporate name REDE SA. Its
    // class F then selects the RG and CPF instead of the IE and CNPJ.
    EXPECT_EQ(d.destinatario->DESTINATARIO, "FILIAL RIO");
    EXPECT_EQ(d.destinatario->UF, "RJ");
    EXPECT_EQ(d.destinatario->IERG.value_or("-"), "RG-9");
    EXPECT_EQ(d.destinatario->CNPJCPF.value_or("-"), "123");
    EXPECT_EQ(d.cliente->PARTCOD, "N");  // no fiscal row: the missing values

    // a branch row without its corporate name names no recipient, its branch name neither
    d = LER_EMITENTE_DESTINATARIO(partes("1", "302"));
    // The recipient is present even though its name is empty, so a caller can't take a filled
    // optional as proof of a name. The state is still resolved.
    ASSERT_TRUE(d.destinatario);
    EXPECT_EQ(d.destinatario->DESTINATARIO, "");
    EXPECT_EQ(d.destinatario->UF, "RJ");

    // an own company takes none of a customer's settings
    d = LER_EMITENTE_DESTINATARIO(partes("10", "2"));
    EXPECT_EQ(d.destinatario->DESTINATARIO, "OFICINA NORTE LTDA");
    ASSERT_TRUE(d.cliente);
    // The concatenation is empty only if all four fields are, so a single comparison covers them.
    // The cliente optional itself is filled, just with blank settings.
    EXPECT_EQ(d.cliente->IBM + d.cliente->MODFRETE + d.cliente->cTP + d.cliente->TENF, "");
}

TEST_F(PrenotaRmx, TheIbmProcessOfTheUnitUnlessItsAccountIsExempt)
{
    // L1 leads to process 12 and so to PROC-12, but accounts 26 and 37 suppress it. No process is
    // reported as nullopt, which is distinct from an empty text.
    struct Caso {
        const char *lstr, *ccsp;
        std::optional<QString> ps;
    } casos[] = {{"L1", "19", QStringLiteral("PROC-12")},
                 {"L1", "26", std::nullopt},
                 {"L1", "37", std::nullopt},
                 {"L2", "19", std::nullopt},
                 {"", "19", std::nullopt}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lstr) + "/" + c.ccsp);
        EntradaPartes e = partes("1", "300");
        e.LSTR = c.lstr;
        e.CCSP = c.ccsp;
        EXPECT_EQ(LER_EMITENTE_DESTINATARIO(e).PSIBM, c.ps);
    }
    // This lookup takes no account, so the exemption of accounts 26 and 37 belongs to
    // LER_EMITENTE_DESTINATARIO and a direct caller does not get it.
    const auto p = LER_PROCESSO_IBM("L1");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PSIBM, "PROC-12");
    EXPECT_EQ(p->SEMANA, "W49");
    EXPECT_EQ(p->CODIGO_PROCESSO_IBM, 12);
    EXPECT_EQ(p->SELS, "S");
    EXPECT_FALSE(LER_PROCESSO_IBM("L2"));  // not active
}

TEST_F(PrenotaRmx, TheExitNatureCfopAndKindsOfANewShipment)
{
    // CFOPR_E serves a shipment within the state and CFOPR_I one that leaves it: nature 15 gives
    // 5.916 from SP to SP and 6.916 from SP to RJ. Nature 19 leaves CFOPR_E and cNOP_S Null to
    // exercise the "0" fallback.
    executar(
        "INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, CFOPR_E, CFOPR_I, cNOP_S) VALUES "
        "('15', 'RETORNO CONSERTO', '5.916', '6.916', 16), ('19', 'OUTRA', NULL, '6.949', NULL)");
    struct Caso {
        const char *situacao, *stdev, *cnop, *ufDest, *contexto, *prnf;
        const char *cfop, *cnops, *pss;
        std::optional<QString> ofe;
    };
    // For nature 15, a unit that is neither OK nor of StDev 7 gets 5.903 and 18 in place of the
    // registered 5.916 and 16; nature 19 gets no such change. IDtPSS follows the context: 31 for
    // production control, 35 for service, 36 for the others listed. A Null CFOP column gives "0",
    // whereas an unregistered nature gives an empty CFOP.
    const Caso casos[] = {
        {"OK", "1", "15", "SP", "FATSERV-RMX", "7", "5.916", "16", "36", QStringLiteral("35")},
        {"OK", "1", "15", "RJ", "FATLOG", "7", "6.916", "16", "36", QStringLiteral("35")},
        {"DIVERGENTE", "7", "15", "SP", "", "4", "5.916", "16", "36", QStringLiteral("30")},
        {"DIVERGENTE", "1", "15", "SP", "CTRLE DE PRODUÇÃO", "4", "5.903", "18", "31", QStringLiteral("0")},
        {"", "1", "15", "SP", "SERVIÇO", "2", "5.903", "18", "35", QStringLiteral("36")},
        {"DIVERGENTE", "1", "19", "SP", "", "4", "0", "0", "36", QStringLiteral("0")},
        {"OK", "1", "19", "SP", "", "", "0", "0", "36", std::nullopt},  // no pre-note: the OFE stays
        {"OK", "1", "77", "SP", "", "7", "", "0", "36", std::nullopt},  // nature not registered: no CFOP
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + "/" + c.stdev + "/" + c.cnop + "/" + c.ufDest);
        EntradaNovoEnvio e;
        e.SIT_ITEM = c.situacao;
        e.StDev = c.stdev;
        e.PRNF = c.prnf;
        e.UF_Orig = "SP";
        e.UF_Dest = c.ufDest;
        // The context literals hold accented letters, which are several bytes each in UTF-8; a
        // Latin-1 conversion would break them and the context would no longer match.
        e.CONTEXTO = QString::fromUtf8(c.contexto);
        const DefaultsEnvio d = DEFINIR_DEFAULTS_ENVIO(e, c.cnop);
        EXPECT_EQ(d.CFOPS, c.cfop);
        EXPECT_EQ(d.CNOPS, c.cnops);
        EXPECT_EQ(d.IDtPSS, c.pss);
        EXPECT_EQ(d.OFE, c.ofe);
    }
    // Party type 1 maps to shipment type 1 and party type 10 to 2, the CLIENTE and EMPRESA types;
    // another party type yields no value, not a default.
    EXPECT_EQ(TIPO_RMX_DA_RAZAO("1"), QStringLiteral("1"));
    EXPECT_EQ(TIPO_RMX_DA_RAZAO("10"), QStringLiteral("2"));
    EXPECT_FALSE(TIPO_RMX_DA_RAZAO("3"));
}

TEST_F(PrenotaRmx, AConcludedProtocolWithItsTotalsCreatorAndFirstUnit)
{
    executar("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'ANA')");
    executar("INSERT INTO DEREC_RMX_IDTIPO (IDtRMX, TIPO_RMX) VALUES (1, 'CLIENTE'), (2, 'EMPRESA')");
    // REPLACE is used because status 470 may already be in the table, where a plain INSERT would
    // fail on the duplicate key.
    executar("REPLACE INTO ZTR_STATUS (SPS, STATUS) VALUES (470, 'RMX CONCLUIDO')");
    // 820 is complete, 821 lacks the time, 822 names user 99 who has no row, and 823 is inactive.
    // 824, read further down, is never inserted, so an inactive protocol and an absent one must
    // give the same empty result.
    executar(
        "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
        "(820, 1, '2026-12-10', '09:15:00', 7, 470, 'E'), (821, 2, '2026-12-10', NULL, 7, 470, 'E'), "
        "(822, 1, NULL, NULL, 99, 470, 'E'), (823, 1, NULL, NULL, 7, 470, 'X')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (820, 950)");
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, OFE, IDtRS, CRS, CNOP, vTotProd, vTotNF, cPART) VALUES "
        "(950, 7, '35', 1, 300, NULL, 1234.5, 1300, 88)");
    executar("INSERT INTO fatlog_fatfiscal (NR_FISCAL, NR_FAT) VALUES (950, 61)");
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, NR_NFE, DT_NFE, SIT_ITEM, NR_OCC, SIT_REG) VALUES "
        "(820, 1, 6001, 1234, '2026-12-01', 'OK', 71, 'E'), (820, 2, 6002, 999, '2026-12-02', 'OK', NULL, 'E')");
    executar("INSERT INTO fin_occ (NR_OCC, OCC) VALUES (71, 'OC-A')");
    // The order item (4) deliberately differs from the protocol item (1), so ITEM_OCC "004" proves
    // that it comes from the purchase order, matched by order 71 and service order 6001.
    executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, ITEM, vVDA, vServ) VALUES (71, 6001, 4, 10.5, NULL)");

    const auto p = LER_PROTOCOLO_RMX(820);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->CRIADOR.value_or("-"), "ANA - 10/12/2026 - 09:15:00");
    EXPECT_EQ(p->TIPO_RMX, "CLIENTE");
    EXPECT_EQ(p->NR_FISCAL, "950");
    EXPECT_EQ(p->NR_FAT, "61");
    EXPECT_EQ(p->PRNF + "/" + p->OFE, "7/35");
    EXPECT_EQ(p->CODIGO_PARTICIPANTE, 88);
    EXPECT_FALSE(p->CNOP);
    EXPECT_EQ(p->STATUS, "RMX CONCLUIDO");
    // The totals run parallel to TOTAIS_RMX(), one text per entry in the same order. The size is
    // asserted before the indexing below, which would otherwise read past the end.
    ASSERT_EQ(p->totais.size(), TOTAIS_RMX().size());
    EXPECT_EQ(p->totais[0], "1.234,50");
    EXPECT_EQ(p->totais[1], "1.300,00");
    // This total was not given in the insert, and a missing amount is shown as "0,00", not as
    // blank.
    EXPECT_EQ(p->totais[2], "0,00");
    EXPECT_EQ(p->vRECEITA, "0,00");
    // Without a time the caption ends at the date, with no trailing separator.
    EXPECT_EQ(LER_PROTOCOLO_RMX(821)->CRIADOR.value_or("-"), "ANA - 10/12/2026");
    EXPECT_FALSE(LER_PROTOCOLO_RMX(822)->CRIADOR);  // a creator without a user row: the caption stays
    EXPECT_FALSE(LER_PROTOCOLO_RMX(823));
    EXPECT_FALSE(LER_PROTOCOLO_RMX(824));

    const auto u = LER_PRIMEIRA_UNIDADE_RMX(820);
    ASSERT_TRUE(u);
    // The first unit is item 1, so invoice 1234 is expected and not 999 of item 2. The number is
    // padded to nine digits and the order item to three.
    EXPECT_EQ(u->NR_NFE, "000001234");
    EXPECT_EQ(u->DT_NFE, "01/12/2026");
    EXPECT_EQ(u->OCC, "OC-A");
    EXPECT_EQ(u->ITEM_OCC, "004");
    EXPECT_EQ(u->vVda, "10,50");
    // A Null vServ gives a bare "0" here, unlike the "0,00" of the protocol's totals, so the two
    // formats can't be compared as text.
    EXPECT_EQ(u->vSERV, "0");
}

}  // namespace
