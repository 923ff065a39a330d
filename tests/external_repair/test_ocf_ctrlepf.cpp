// The purchase order of a dispatch as procedures: the supplier's contract by the account rule,
// the order prepared on the screen's labels, its writers inside the caller's unit of work (the
// number under the lock, the instalments), the dispatch's unit lists and the order sheet.

#include "ctrlepf_teste.h"

#include "support/outra_estacao.h"
#include "support/oficina_ocfepf.h"

#include "external_repair/ocf_ctrlepf.h"

#include "core/conexao.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace suporte;
using namespace external_repair;

namespace {

// Fixture for the order tests. Each one starts from the loaded workshop data with 123 as the last
// order, builds the screen labels with tela(), passes them through PREPARAR_OCF and the writers,
// and compares the labels and the rows read back by linhas(). The labels carry the state:
// preparing fills in the contract, value, terms and forecast number, and the writers read them and
// correct the number and due date.
class Ocf : public ctrlepf::Teste {
protected:
    void SetUp() override
    {
        ctrlepf::Teste::SetUp();
        oficina::carregarOcfEpf();
        // the dispatch is saved on 16/12/2026; the last order written is 123
        G_DATA_HOJE = QStringLiteral("16/12/2026");
        // Clearing the table first leaves 123 as the one row, so the next number is 124 whatever
        // the data loaded before had put there.
        executar("DELETE FROM fin_ocf");
        executar("INSERT INTO fin_ocf (NR_OCF, SIT_REG) VALUES (123, 'E')");
    }

    // The labels of a save of process 651 with the switch on, for supplier `fornecedor` of head
    // office `matriz`.
    static TelaOcf tela(const char* fornecedor, const char* matriz)
    {
        // What preparing works out (value, contract, payment terms, order number) is left unset
        // here, so a test that finds it filled knows the call did it. Changing the switch, the
        // process or the account from these values closes the gate in GERAR_OCF.
        TelaOcf t;
        t.OCF_CONFIGURADO = QStringLiteral("S");
        t.LBLPSE = QStringLiteral("651");
        t.LBLcCSF = QStringLiteral("1");
        t.LBLcFor = QString::fromLatin1(fornecedor);
        t.LBLcMZForn = QString::fromLatin1(matriz);
        t.LBLIDtRSForn = QStringLiteral("4");
        t.LBLMODFRETE = QStringLiteral("1");
        t.LBLcFRETE = QStringLiteral("2");
        t.LBLcTP = QStringLiteral("500");
        t.LBLSPS_NEW = QStringLiteral("770");
        t.LBLNR_ENVIO = QStringLiteral("166");
        return t;
    }

    // A unit of the to-send grid: type, record, customer, order, part number, product, ...
    static UnidadeAEnviar unidade(const char* os, const char* produto)
    {
        // The values go by position, so their order must follow the fields of UnidadeAEnviar. The
        // last one, "OK", has no cell in the list SELECAO_ENVIO makes.
        return {"TERZ", "8311", "CLIENTE", QString::fromLatin1(os), "PN", QString::fromLatin1(produto), "MODULO", "G1",
                "SN",   "SC",   "OK"};
    }

    // the two units marked
    static std::vector<UnidadeAEnviar> duasUnidades() { return {unidade("6311", "26915"), unidade("6312", "26916")}; }

    // Gives one string per row with the fields joined by "|", in the order of the SELECT. An empty
    // field shows as nothing between two bars, and decimals come with a comma, as in
    // "1|13/01/2027||1234,5". Queries that can return several rows need an ORDER BY for the
    // comparison to hold.
    static QStringList linhas(const QString& sql, const Parametros& valores = {})
    {
        QStringList r;
        for (db::Recordset rs = consultar(sql, valores); !rs.eof(); rs.moveNext()) {
            QStringList campos;
            for (int c = 0; c < rs.colunas().size(); ++c) campos << rs.campo(c).texto();
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
};

// --- the contract by the account rule

TEST_F(Ocf, TheContractComesFromTheHeadOfficeWhenThereIsOneElseFromTheSupplier)
{
    // A head office of "0" or "" counts as none, and then the supplier's own contract is used.
    // Supplier 976 shows both ways: contract 91 under head office 975, and its own 93 with "0".
    struct Caso {
        const char* fornecedor;
        const char* matriz;
        long long produto;
        long long contrato;
        int conta;
        const char* preco;
        long long prazo;
    };
    // The account comes out as 1 only when the contract prices the product and is not of account
    // 2; otherwise it is 3. The price does not decide it alone: contract 94 still gives 60 and 10
    // days with account 3, while product 26917 on contract 91 gives 3 with zero price and term.
    const Caso casos[] = {
        {"975", "975", 26915, 91, 1, "120.5", 15},  // the head office itself
        {"976", "975", 26915, 91, 1, "120.5", 15},  // its branch: the head office's, not its own 93
        {"976", "0", 26915, 93, 1, "999", 5},       // the branch as a party of its own
        {"975", "975", 26917, 91, 3, "0", 0},       // a product the contract does not price
        {"977", "", 26915, 92, 1, "50", 0},         // no head office; a price without a term
        {"978", "0", 26915, 94, 3, "60", 10},       // a contract of account 2
        {"974", "0", 26915, 0, 3, "0", 0},          // no contract
    };
    // The two lookups are called directly here, so the test holds the connection for them. The
    // tests that go through PREPARAR_OCF call it without opening one.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.fornecedor, c.matriz).arg(c.produto).toStdString());
        const ContratoFornecedor contrato =
            BUSCAR_CONTRATO_FORNECEDOR(QString::fromLatin1(c.fornecedor), QString::fromLatin1(c.matriz));
        EXPECT_EQ(contrato.NR_CTRATO, c.contrato);
        const ContratoProduto produto = BUSCAR_CONTRATO_PRODUTO(contrato, c.produto);
        EXPECT_EQ(produto.cCSF, c.conta);
        EXPECT_EQ(produto.vSERV, Decimal::dePonto(QString::fromLatin1(c.preco)));
        EXPECT_EQ(produto.PRZe, c.prazo);
    }
}

// --- preparing the order

TEST_F(Ocf, PreparingPricesTheMarkedUnitsOnTheContractAndForecastsTheNextOrder)
{
    // Branch 976 must give the same labels as its head office 975, because contract 91 serves
    // both. Both rounds expect 124, since preparing only forecasts the number and writes no order.
    for (const char* fornecedor : {"975", "976"}) {
        SCOPED_TRACE(fornecedor);
        TelaOcf t = tela(fornecedor, "975");
        PREPARAR_OCF(t, duasUnidades());
        EXPECT_EQ(t.LBLcMO, "1");
        EXPECT_EQ(t.LBLCFMO, "1,00");
        // The value is the sum over the marked units: 120,50 for product 26915 plus 79,50 for
        // 26916 gives 200,00.
        EXPECT_EQ(t.LBLvOCF, "200,00");
        // The order and product labels hold one unit only, and with two marked the last one stays:
        // 6312 and 26916.
        EXPECT_EQ(t.LBLOS, "6312");
        EXPECT_EQ(t.LBLCODPROD, "26916");
        EXPECT_EQ(t.LBLNR_CTRATO, "91");
        EXPECT_EQ(QStringList({t.LBLTOpfi, t.LBLTIPO_OPFI, t.LBLfOpfi, t.LBLFORMA_OPFI, t.LBLOpfi,
                               t.LBLOPERACAO_FINANCEIRA, t.LBLTPAR, t.LBLpOPFI, t.LBLPRAZO_OPFI}),
                  QStringList({"31", "PARCELADO", "1403", "BOLETO 30/60/90", "47", "BOLETO FORNECEDOR", "3", "58",
                               "30/60/90 OCF"}));
        EXPECT_EQ(t.LBLNR_OCF, "124");
        // The text number is "D", the day as year, month and day (261216), then the number filled
        // to six digits (000124). The globals checked next hold the same day in the order day,
        // month, year.
        EXPECT_EQ(t.LBLOCF, "D261216000124");
        EXPECT_EQ(G_DIA + G_MES + G_ANO, "161226");
        EXPECT_TRUE(GERAR_OCF(t));
    }
}

TEST_F(Ocf, PreparingWithoutTheSwitchOrContractKeepsWhatTheRuleLeavesAlone)
{
    const QString antes = QStringLiteral("ANTES");
    struct Caso {
        const char* nome;
        const char* chave;
        const char* conta;
        const char* fornecedor;
        bool contrato;       // the contract labels are set
        bool numero;         // the order number is forecast
        const char* termos;  // the payment labels after the call, joined
    };
    // Three outcomes are told apart. With the switch off or empty nothing is touched, not even the
    // number. With account 3 the contract and terms stay but the number is still forecast. With a
    // contract found, its terms overwrite all nine payment labels, and a missing term becomes
    // empty instead of keeping the old text.
    const Caso casos[] = {
        {"switch off", "N", "1", "975", false, false, "ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES"},
        {"switch never read", "", "1", "975", false, false, "ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES"},
        {"account 3", "S", "3", "975", false, true, "ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES|ANTES"},
        {"contract without terms", "S", "1", "979", true, true, "||||||||"},
        {"terms without a payment form", "S", "1", "978", true, true, "||||47|BOLETO FORNECEDOR|2|59|28 OCF"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaOcf t = tela(c.fornecedor, "0");
        t.OCF_CONFIGURADO = QString::fromLatin1(c.chave);
        t.LBLcCSF = QString::fromLatin1(c.conta);
        // Every label starts with a marker text, because an empty start could not tell a label
        // left alone from one the call had cleared.
        for (QString* l :
             {&t.LBLvOCF, &t.LBLNR_CTRATO, &t.LBLTOpfi, &t.LBLTIPO_OPFI, &t.LBLfOpfi, &t.LBLFORMA_OPFI, &t.LBLOpfi,
              &t.LBLOPERACAO_FINANCEIRA, &t.LBLTPAR, &t.LBLpOPFI, &t.LBLPRAZO_OPFI, &t.LBLNR_OCF, &t.LBLOCF})
            *l = antes;
        PREPARAR_OCF(t, {unidade("6311", "26915")});
        // The quantity labels are filled in every case, even with the switch off, so they do not
        // depend on the contract rule.
        EXPECT_EQ(t.LBLcMO, "1");
        EXPECT_EQ(t.LBLCFMO, "1,00");
        EXPECT_EQ(t.LBLNR_CTRATO == antes, !c.contrato);
        EXPECT_EQ(QStringList({t.LBLTOpfi, t.LBLTIPO_OPFI, t.LBLfOpfi, t.LBLFORMA_OPFI, t.LBLOpfi,
                               t.LBLOPERACAO_FINANCEIRA, t.LBLTPAR, t.LBLpOPFI, t.LBLPRAZO_OPFI})
                      .join(QLatin1Char('|')),
                  QString::fromUtf8(c.termos));
        EXPECT_EQ(t.LBLNR_OCF, c.numero ? "124" : "ANTES");
    }
}

// With no order to count from, the number is 1 and goes into the text unpadded: "D", 261216 and
// "1" give D2612161, not D261216000001. The number returned by the writer and the row stored must
// agree with the forecast.
TEST_F(Ocf, TheFirstOrderOfAnEmptyTableIsNumberOneWithASingleDigit)
{
    executar("DELETE FROM fin_ocf");
    TelaOcf t = tela("975", "975");
    PREPARAR_OCF(t, duasUnidades());
    EXPECT_EQ(t.LBLNR_OCF, "1");
    EXPECT_EQ(t.LBLOCF, "D2612161");
    db::UnidadeTrabalho unidade;
    EXPECT_EQ(GRAVAR_FIN_OCF(t), 1);
    unidade.commit();
    EXPECT_EQ(linhas("SELECT OCF FROM fin_ocf"), QStringList{"D2612161"});
}

TEST_F(Ocf, TheOrderIsMadeOnlyForAWorkshopDispatchWithAContract)
{
    struct Caso {
        const char* pse;
        const char* conta;
        const char* chave;
        const char* contrato;
        bool gera;
    };
    // The first row meets every condition and each later row breaks just one: the process, the
    // account, the switch or the contract. A contract label of "0" and an empty one both mean no
    // contract.
    const Caso casos[] = {{"651", "1", "S", "91", true},  {"650", "1", "S", "91", false},
                          {"651", "3", "S", "91", false}, {"651", "1", "N", "91", false},
                          {"651", "1", "S", "0", false},  {"651", "1", "S", "", false}};
    for (const Caso& c : casos) {
        TelaOcf t;
        t.LBLPSE = QString::fromLatin1(c.pse);
        t.LBLcCSF = QString::fromLatin1(c.conta);
        t.OCF_CONFIGURADO = QString::fromLatin1(c.chave);
        t.LBLNR_CTRATO = QString::fromLatin1(c.contrato);
        EXPECT_EQ(GERAR_OCF(t), c.gera) << c.pse << c.conta << c.chave << c.contrato;
    }
}

// --- the writers

TEST_F(Ocf, ASaveWritesTheOrderItsInstalmentsAndTheLinkInTheCallersUnit)
{
    // Branch and head office differ on purpose: the order must keep 976 as supplier and 975 as
    // head office while its price and terms come from contract 91.
    TelaOcf t = tela("976", "975");
    // The unit is opened and committed by the test, as the writers' caller must do. GRAVAR_OCF
    // works inside it and does not have to commit.
    db::UnidadeTrabalho unidade;
    PREPARAR_OCF(t, duasUnidades());
    ASSERT_TRUE(GERAR_OCF(t));
    EXPECT_EQ(GRAVAR_OCF(t), 124);
    unidade.commit();

    EXPECT_EQ(t.LBLNR_OCF, "124");
    EXPECT_EQ(t.LBLOCF, "D261216000124");
    // 200 over 3 instalments is 66,6667 at four decimal places. The due date label ends on the
    // last instalment, 90 days after 16/12/2026.
    EXPECT_EQ(t.LBLvPARCELA, "66,6667");
    EXPECT_EQ(t.LBLDT_VCTO, "16/03/2027");
    EXPECT_EQ(
        linhas("SELECT OCF, IDtOCF, IDtRS, CRS, CMZ, CCSP, DT_VALOC, OBSERVACAO, vOCF, cMO, CFMO, fOPFI, OPFI, "
               "TPAR, pOPFI, ModFrete, cFRETE, CTP, SPS, CUS, DT_EM, HR_EM, SIT_REG FROM fin_ocf WHERE NR_OCF = 124"),
        // the order's number and terms take the day the program started on; its writing is stamped
        // with the clock's moment (the 17th, 10:00)
        QStringList{"D261216000124|2|4|976|975|2600||ENVIO CTRLEPF|200|1|1|1403|47|3|58|1|2|500|770|7|17/12/2026|"
                    "10:00:00|E"});
    // The term text "30/60/90 OCF" gives one due date per instalment, counted from 16/12/2026: 30
    // days is 15/01/2027, 60 is 14/02/2027 and 90 is 16/03/2027.
    EXPECT_EQ(linhas("SELECT PARCELA, DT_PCX, vPOC, vPRE, vPCX, fOPFI, OPFI, SPS, SIT_REG FROM fin_ocf_previsao "
                     "WHERE NR_OCF = 124 ORDER BY PARCELA"),
              (QStringList{"001/003|15/01/2027|66,6667|0|66,6667|1403|47|770|E",
                           "002/003|14/02/2027|66,6667|0|66,6667|1403|47|770|E",
                           "003/003|16/03/2027|66,6667|0|66,6667|1403|47|770|E"}));
    EXPECT_EQ(linhas("SELECT NR_ENVIO, vOCF, cMO, CFMO, SIT_REG FROM ctrlepf_envio_ocf WHERE NR_OCF = 124"),
              QStringList{"166|200|1|1|E"});
    EXPECT_GT(consultar("SELECT ITEM FROM ctrlepf_envio_ocf WHERE NR_OCF = 124")["ITEM"].inteiro(), 1)
        << "the link's key comes from the insert";
}

// The payment type picks the layout. PARCELADO writes rows numbered "001/003" and takes a count
// that is empty, zero or not a number as one instalment. The other types write a single row
// numbered "1" with vPOC empty.
TEST_F(Ocf, InstalmentsCountAtLeastOneAndSplitTheValueHalfToEven)
{
    struct Caso {
        const char* nome;
        const char* valor;
        const char* parcelas;
        const char* tipo;
        const char* prazo;
        const char* parcela;     // LBLvPARCELA
        const char* vencimento;  // LBLDT_VCTO
        const char* linhas;      // PARCELA|DT_PCX|vPOC|vPCX, rows joined by ";"
    };
    // In the half-to-even case 0,01 over 8 is exactly 0,00125, which goes to the even 0,0012 where
    // rounding half up would give 0,0013. The term text has only three steps, so instalments 4 to
    // 8 fall on the day of the order, 16/12/2026, and the label ends there too.
    const Caso casos[] = {
        {"no count", "200,00", "", "PARCELADO", "30/60/90 OCF", "200", "15/01/2027", "001/001|15/01/2027|200|200"},
        {"count 0", "200,00", "0", "PARCELADO", "30/60/90 OCF", "200", "15/01/2027", "001/001|15/01/2027|200|200"},
        {"count not a number", "200,00", "X", "PARCELADO", "30/60/90 OCF", "200", "15/01/2027",
         "001/001|15/01/2027|200|200"},
        {"half to even", "0,01", "8", "PARCELADO", "30/60/90 OCF", "0,0012", "16/12/2026",
         "001/008|15/01/2027|0,0012|0,0012;002/008|14/02/2027|0,0012|0,0012;003/008|16/03/2027|0,0012|0,0012;"
         "004/008|16/12/2026|0,0012|0,0012;005/008|16/12/2026|0,0012|0,0012;006/008|16/12/2026|0,0012|0,0012;"
         "007/008|16/12/2026|0,0012|0,0012;008/008|16/12/2026|0,0012|0,0012"},
        {"single payment on a term", "1.234,50", "1", "FATURADO OCF", "28 OCF", "1234,5", "13/01/2027",
         "1|13/01/2027||1234,5"},
        {"single payment without a term", "1.234,50", "", "", "", "1234,5", "", "1|||1234,5"},
    };
    long long nr = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaOcf t = tela("975", "975");
        // Each case writes under its own number, from 501 on, so the query below reads back only
        // that case's rows.
        t.LBLNR_OCF = QString::number(++nr);
        t.LBLvOCF = QString::fromUtf8(c.valor);
        t.LBLTPAR = QString::fromLatin1(c.parcelas);
        t.LBLTIPO_OPFI = QString::fromLatin1(c.tipo);
        t.LBLPRAZO_OPFI = QString::fromLatin1(c.prazo);
        t.LBLDT_VCTO = QStringLiteral("01/01/2020");  // left over from an earlier save
        GRAVAR_FIN_OCF_PREVISAO(t);
        EXPECT_EQ(t.LBLvPARCELA, c.parcela);
        // The label was given an old date before the call, so the case without a term proves that
        // it is cleared and not merely left unset.
        EXPECT_EQ(t.LBLDT_VCTO, c.vencimento);
        EXPECT_EQ(
            linhas("SELECT PARCELA, DT_PCX, vPOC, vPCX FROM fin_ocf_previsao WHERE NR_OCF = ? ORDER BY PARCELA", {nr})
                .join(QLatin1Char(';')),
            QString::fromLatin1(c.linhas));
    }
}

TEST_F(Ocf, AFailureInTheInstalmentWriterLeavesNothingOfTheSave)
{
    // The trigger makes the database refuse any instalment row, which fails the save partway
    // through. It is created before the unit of work opens, as MySQL commits an open transaction
    // when it runs such a statement.
    executar(
        "CREATE TRIGGER falha_previsao BEFORE INSERT ON fin_ocf_previsao FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    // The destructor drops the trigger however the test ends, so later tests can write instalments
    // again. Being declared outside the block below, it runs after the unit of work is gone.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS falha_previsao"); }
    } remover;
    TelaOcf t = tela("975", "975");
    // The unit lives inside this block, so the exception destroys it before its commit. The update
    // of os_ctrlepf stands for the dispatch's own writing, which has to be undone together with
    // the order.
    EXPECT_ANY_THROW({
        db::UnidadeTrabalho unidade;
        {
            core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
            G_CONEXAO.executar("UPDATE os_ctrlepf SET SPS = 770, NR_ENVIO = 166 WHERE NR_CTRLEPF = 8106");
        }
        PREPARAR_OCF(t, duasUnidades());
        GRAVAR_OCF(t);
        unidade.commit();
    });
    EXPECT_EQ(contar("fin_ocf", "NR_OCF > 123"), 0);
    EXPECT_EQ(contar("ctrlepf_envio_ocf", "NR_ENVIO = 166"), 0);
    // 382 and 57 are the values the record had before the update to 770 and 166, so finding them
    // shows that the caller's change was undone as well.
    EXPECT_EQ(contar("os_ctrlepf", "NR_CTRLEPF = 8106 AND SPS = 382 AND NR_ENVIO = 57"), 1);
}

TEST_F(Ocf, TwoWorkstationsSavingAtOnceGetTwoOrderNumbers)
{
    // Both sets of labels and both numbers are declared outside the block, because the other
    // station's function fills them by reference and they are read after it has ended.
    TelaOcf outra = tela("975", "975");
    TelaOcf esta = tela("977", "0");
    long long numeroOutra = 0, numeroEsta = 0;
    {
        OutraEstacao estacao([&] {
            PREPARAR_OCF(outra, duasUnidades());
            numeroOutra = GRAVAR_OCF(outra);
        });
        db::UnidadeTrabalho trabalho;
        // This forecast runs while the other station's order 124 is still uncommitted, so both
        // screens show 124. GRAVAR_OCF takes the number again under the lock, gets 125, and
        // rewrites both the number and the text label.
        PREPARAR_OCF(esta, {unidade("6313", "26915")});
        EXPECT_EQ(esta.LBLNR_OCF, "124") << "the forecast does not see the other's uncommitted order";
        numeroEsta = GRAVAR_OCF(esta);
        trabalho.commit();
    }
    EXPECT_EQ(numeroOutra, 124);
    EXPECT_EQ(numeroEsta, 125);
    EXPECT_EQ(esta.LBLOCF, "D261216000125");
    // The rows keep each station's own order apart: 200 for the two units on contract 91, and 50
    // for the single unit of supplier 977.
    EXPECT_EQ(linhas("SELECT NR_OCF, CRS, vOCF FROM fin_ocf WHERE NR_OCF > 123 ORDER BY NR_OCF"),
              (QStringList{"124|975|200", "125|977|50"}));
    // Order 125 has a single row numbered "1", since supplier 977's contract brings no instalment
    // terms, against three for order 124.
    EXPECT_EQ(
        linhas("SELECT NR_OCF, PARCELA FROM fin_ocf_previsao WHERE NR_OCF IN (124, 125) ORDER BY NR_OCF, PARCELA"),
        (QStringList{"124|001/003", "124|002/003", "124|003/003", "125|1"}));
}

// --- the unit lists

TEST_F(Ocf, TheDetailGridListsTheMarkedUnitsAndTheDispatchsLiveRecordsOnceEach)
{
    // The list from the marked units takes its cells straight from the grid and puts a row number,
    // from 1, in front. These rows have eleven cells; the ones read from the saved dispatch have
    // two more, the price and the term.
    QStringList selecao;
    for (const UnidadeDetalheEnvio& u : SELECAO_ENVIO(duasUnidades())) selecao << u.celulas().join(QLatin1Char('|'));
    EXPECT_EQ(selecao, (QStringList{"1|TERZ|8311|CLIENTE|6311|PN|26915|MODULO|G1|SN|SC",
                                    "2|TERZ|8311|CLIENTE|6312|PN|26916|MODULO|G1|SN|SC"}));

    std::vector<QStringList> detalhe;
    for (const UnidadeDetalheEnvio& u : DETALHE_ENVIO(oficina::ENVIO_OCF)) detalhe.push_back(u.celulas());
    // The size is asserted, not just expected, because the checks below index both rows.
    ASSERT_EQ(detalhe.size(), 2u);
    // Cell 3, the customer, is left out of this comparison; the printed sheet's test checks that
    // name.
    EXPECT_EQ(detalhe[0].mid(0, 3) + detalhe[0].mid(4),
              (QStringList{"1", "TERZ", "8311", "6311", "PN-G1", "MG-1", "MODULO GAMA", "G6311", "SN-G6311", "SC-G6311",
                           "120,50", "15 - DIAS"}));
    EXPECT_EQ(detalhe[1].at(0), "2");
    EXPECT_EQ(detalhe[1].at(4), "6312");
    EXPECT_EQ(detalhe[1].at(5), "");
    EXPECT_EQ(detalhe[1].at(11), "79,50");
    // A unit without a term shows this text where the first one shows "15 - DIAS". Its price still
    // counts: 79,50 and 120,50 make up the order's 200,00.
    EXPECT_EQ(detalhe[1].at(12), "Não Informado");
}

// --- the order sheet

class FolhaOcfTeste : public Ocf {
protected:
    // The units come from the saved dispatch, while the totals are plain text set here and do not
    // follow changes to UNIDADES. The carrier is left empty, so a test that wants its line has to
    // set it.
    FolhaOcf folha()
    {
        FolhaOcf f;
        f.LBLOCF = QStringLiteral("D261216000124");
        f.FORNECEDOR = QStringLiteral("OFICINA GAMA");
        f.UNIDADES = DETALHE_ENVIO(oficina::ENVIO_OCF);
        f.LBLvOCF = QStringLiteral("200,00");
        f.LBLITEMS = f.LBLQTD_IPRNF = QStringLiteral("2");
        f.LBLTIPO_OPFI = QStringLiteral("PARCELADO");
        f.LBLFORMA_OPFI = QStringLiteral("BOLETO 30/60/90");
        f.LBLOPERACAO_FINANCEIRA = QStringLiteral("BOLETO FORNECEDOR");
        f.LBLPRAZO_OPFI = QStringLiteral("30/60/90 OCF");
        f.MODALIDADE_FRETE = QStringLiteral("POR CONTA DO DESTINATARIO");
        f.NOME_FRETE = QStringLiteral("FOB");
        return f;
    }

    // Joins a page's lines into one text for substring checks. Each printed piece appears as its
    // column, a colon and the text, with " | " between pieces. The loop includes the index
    // linhas() itself, so the last line is not lost.
    static QString texto(const ImpressorasTeste::Pagina& p)
    {
        QString r;
        for (int l = 0; l <= p.linhas(); ++l) r += p.texto(l) + QLatin1Char('\n');
        return r;
    }
};

TEST_F(FolhaOcfTeste, PrintsTheOrderOnOnePageOnTheReportPrinter)
{
    // Two printers are installed and the second argument names ETIQ-EXP, so finding the sheet on
    // LASER-DEREC shows that the report chose its printer itself.
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"}, QStringLiteral("ETIQ-EXP"));
    FolhaOcf f = folha();
    f.LBLTRANSPORTADORA = QStringLiteral("TRANSPORTES RAPIDOS");
    RELATORIO_ROCFD(f);
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "LASER-DEREC");
    ASSERT_EQ(d.paginas.size(), 1u);
    EXPECT_EQ(d.paginas[0].formato.orientacao, 2);
    const QString folhaTexto = texto(d.paginas[0]);
    // The record is printed with six digits, 8311 as 008311. The second unit has no part number,
    // so its row goes from column 20 straight to column 100, and its long name is cut after 40
    // characters and closed with "…".
    for (const char* esperado :
         {"35:OCF-ORDEM DE COMPRA  | 75:D261216000124", "1:Fornecedor .:OFICINA GAMA",
          "0:TERZ | 9:008311 | 20:MODULO GAMA | 70:PN-G1 | 100:CLIENTE CEM LTDA | 150:6311 | 160:G6311 | "
          "170:SN-G6311 | 190:120,50 | 200:15 - DIAS",
          "20:MODULO GAMA DE NOME LONGO PARA A ORDEM D… | 100:CLIENTE CEM LTDA | 150:6312", "85:TOTAL .:  | 95:200,00",
          "0:Total de Items .: 2Qtde Total de Produtos .: 2", "0:Comprador .: TECNICO SETE",
          "0:TIPO DE PAGAMENTO .:  | 28:PARCELADO | 50:FORMA DE PAGAMENTO .:  | 80:BOLETO 30/60/90 | 110:PAGAMENTO .:  "
          "| 127:BOLETO FORNECEDOR   30/60/90 OCF",
          "0:ModFrete.: POR CONTA DO DESTINATARIO    Frete .: FOB", "0: Transportadora.:  TRANSPORTES RAPIDOS",
          "70:POLITICA DE COMPRA", "0:Item 2.1- Notas Fiscal com dados diferentes da oc ,sera recusada.",
          "0:ROCFD | 30:Versão.:1.01 | 195:Pág .: 1"})
        EXPECT_TRUE(folhaTexto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << folhaTexto.toStdString();
}

// A unit's name and part number longer than their columns: cut there, and the cut marked.
TEST_F(FolhaOcfTeste, ANameAndAPartNumberLongerThanTheirColumnsEndInTheCutsMark)
{
    impressoras.instalar({"LASER-DEREC", "ETIQ-EXP"}, QStringLiteral("ETIQ-EXP"));
    FolhaOcf f = folha();
    // The changes below write to front(), which needs at least one unit in the list.
    ASSERT_FALSE(f.UNIDADES.empty());
    const QString nome = QStringLiteral("MODULO GAMA DE CONTROLE DE POTENCIA TRIFASICA");
    f.UNIDADES.front().NOME_PRODUTO = nome;
    f.UNIDADES.front().PN_CLIENTE = QStringLiteral("PN-GAMA-000000000000000000000000000001");
    RELATORIO_ROCFD(f);
    QString linha;
    const auto& pagina = impressoras.ultimo().paginas.at(0);
    // The loop keeps the last line that contains the record at column 9, so that text has to pick
    // out the front unit's row, the one given the long texts.
    for (int l = 0; l <= pagina.linhas(); ++l)
        if (pagina.texto(l).contains("9:008311")) linha = pagina.texto(l);
    // An empty answer from the helper is the passing result. The name has 45 characters, so it
    // does not fit the 40 it is checked against.
    EXPECT_EQ(corteSemMarca(linha, 20, nome, 40), QString());
    EXPECT_EQ(corteSemMarca(linha, 70, f.UNIDADES.front().PN_CLIENTE, 40), QString());
}

TEST_F(FolhaOcfTeste, FortyFiveUnitsBreakAfterTheFortyFirstAndWithoutCarrierNoCarrierLine)
{
    impressoras.instalar({"LASER-DEREC"});
    FolhaOcf f = folha();
    // The model is a copy, not a reference, because the list it comes from is cleared on the next
    // line.
    const UnidadeDetalheEnvio modelo = f.UNIDADES.front();
    f.UNIDADES.clear();
    for (int i = 1; i <= 45; ++i) {
        UnidadeDetalheEnvio u = modelo;
        // Only the order number differs between the units, from 7001 to 7045, so it tells which
        // rows landed on which page.
        u.NR_OS = QString::number(7000 + i);
        f.UNIDADES.push_back(u);
    }
    RELATORIO_ROCFD(f);
    const auto& d = impressoras.ultimo();
    ASSERT_EQ(d.paginas.size(), 2u);
    const QString primeira = texto(d.paginas[0]), segunda = texto(d.paginas[1]);
    // The 41st unit, 7041, closes page one and 7042 opens page two, which takes the remaining
    // four. The column headings and the page number repeat there, but the title does not.
    EXPECT_TRUE(primeira.contains(QStringLiteral("150:7041 ")));
    EXPECT_FALSE(primeira.contains(QStringLiteral("150:7042 ")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("0:ROCFD | 30:Versão.:1.01 | 195:Pág .: 1")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("150:7042 ")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("150:7045 ")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("0:Ctrlepf | 9:NR CTRL")));
    EXPECT_FALSE(segunda.contains(QStringLiteral("OCF-ORDEM DE COMPRA")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("195:Pág .: 2")));
    // No carrier was set in folha(), so the whole line is left out instead of being printed with
    // an empty name.
    EXPECT_FALSE(segunda.contains(QStringLiteral("Transportadora")));
}

}  // namespace
