// The service contract screen: what its launcher opens, and its contract procedures driven
// directly (no step of the screen offers them yet).

#include "support/oficina.h"
#include "support/suporte.h"

#include "core/telas.h"
#include "service/side/KORVANTE_FRMCONTRATO.h"
#include "service/side/contrato.h"
#include "reports/telas.h"
#include "service/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCONTRATO;

namespace {

// Window title expected with the missing-reference warning; the due-date warnings further down are
// expected by their text alone.
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Gives each test a session with the three screen sets registered, the workshop rows loaded and a
// main window open. The tests reach the contract screen through abrir(), then mostly set labels
// and fields themselves and call the handlers.
class Contrato : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        reports::REGISTRAR_TELAS();
        service::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        janelaPrincipal("7");
        // The years span the dates used below: 2024 in the refused due date, 2026 as today and
        // 2027 in the accepted due dates.
        for (int ano : {2024, 2025, 2026, 2027})
            executar("INSERT INTO MERIDANO_ANOS (ANO, SIT_REG) VALUES (?, 'E')", {ano});
        // The saved invoice takes its issue date from this day, and both of its currency columns
        // from the default currency below, so the save test's expected row depends on these two
        // lines.
        G_DATA_HOJE = "17/12/2026";
        G_MOEDA_PADRAO = "REAL";
    }

    // Goes through the manager's menu entry instead of building the screen, so a broken launcher
    // link shows up in each test that calls this.
    KORVANTE_FRMCONTRATO& abrir()
    {
        clicar(Registro::telaPorNome("KORVANTE_FRMGERENCIADOR"), QStringLiteral("MNU_CMESERVIÇO_CONTRATO"));
        return tela<KORVANTE_FRMCONTRATO>();
    }

    // Returns the entries in display order with repeats kept, so a comparison also catches a wrong
    // order or a doubled entry.
    static QStringList itens(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }

    // The billing entries of an invoice, as the contract page would hold them.
    static void preencherFatura(KORVANTE_FRMCONTRATO& t, const QString& vencimento)
    {
        // The save test never calls MOSTRAR_DADOS, which fills the reference list, so the texts
        // are set directly. In the saved row CMBTIPOCOBRANCA ends up in TIPO_OPFI and CMBCOBRANCA
        // in OPERACAO_FINANCEIRA.
        t.CMBREFERENCIA->setTextValue("1 BIMESTRE");
        t.CMBTIPOCOBRANCA->setTextValue("BOLETO");
        t.CMBFORMACOBRANCA->setTextValue("BANCARIA");
        t.CMBCOBRANCA->setTextValue("CARTEIRA");
        t.MSKVENCIMENTO->setTextValue(vencimento);
    }
};

TEST_F(Contrato, TheLauncherOpensTheContractScreenAtItsStart)
{
    auto& t = abrir();
    // Stops the test here when nothing was opened, as back() on an empty list is undefined.
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCONTRATO");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CONTRATO DE PRESTAÇÃO DE SERVIÇOS"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(itens(t.CMBSEL), (QStringList{"ANDAMENTO", "NOVO"}));
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA AS INSTRUÇOES"));
    QStringList visiveis;
    // The visible names are gathered in the order of this list, so one comparison proves both
    // which buttons show and that the other six are hidden.
    for (const char* b : {"BTSALVAR", "BtConcluir", "BTINCLUIR", "BtImp", "BtSair", "BtLocal", "BTAJUDA", "BTCANCELAR"})
        if (t.visivel(b)) visiveis << b;
    EXPECT_EQ(visiveis, (QStringList{"BtSair", "BTAJUDA"}));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_FALSE(t.visivel("CMBOPCAO"));
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("CONTRATO SERVIÇO"));

    // no step of the process is in this program: the choice says so
    mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
    // Index 1 is NOVO. The message is raised during this call, so its expectation has to be queued
    // before it.
    escolher(t, "CMBSEL", 1);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPSE"), "3182");
    clicar(t, "BTAJUDA");  // nothing behind it
    clicar(t, "BtSair");
    // Leaving takes the screen out of the registry, so the reference t must not be used from here
    // on.
    EXPECT_FALSE(Registro::porNome("KORVANTE_FRMCONTRATO"));
}

TEST_F(Contrato, BillingListsTheContractsInProgressAndShowsAPartysContract)
{
    auto& t = abrir();
    // CMBOPCAO is hidden when the screen opens, so the texts are set and the handler is called
    // directly instead of being clicked.
    t.CMBSEL->setTextValue("ANDAMENTO");
    t.CMBOPCAO->setTextValue("FATURAMENTO");
    t.CMBOPCAO_Click();
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "FATURAR");
    // The same name stands twice because the list is not reduced to distinct parties.
    EXPECT_EQ(itens(t.CMBCONTRATOPARTE), (QStringList{"CLIENTE CEM LTDA", "CLIENTE CEM LTDA"}));
    EXPECT_EQ(t.GRIDDADOS->y(), px(3120));

    // With each contract marked 'E' none counts as in progress. The second call must then empty
    // the list rather than keep the two old names, while the process stays at FATURAR.
    executar("UPDATE CONTRATO SET SIT_REG = 'E'");
    mensagens.esperar(QStringLiteral("NÃO HA CONTRATOS EM ANDAMENTO"));
    t.CMBOPCAO_Click();
    EXPECT_EQ(t.CMBCONTRATOPARTE->count(), 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "FATURAR");

    // the party's contract with the lower number, its period's references
    t.LBLCRS->setText("100");
    // The party code is read from LBLCRS. The contracts were all marked 'E' above and are still
    // found here, so this lookup does not share the in-progress condition of the billing list.
    t.MOSTRAR_DADOS();
    EXPECT_EQ(t.legenda("LBLNRCONTRATO"), "7001");
    EXPECT_EQ(t.CONTRATO_ATUAL, "7001");
    EXPECT_EQ(t.legenda("LBLVLCONTRATO"), "15.000,00");
    EXPECT_EQ(t.legenda("LBLTIPOCONTRATO"), QStringLiteral("SERVICO MANUTENÇÃO"));
    EXPECT_EQ(t.legenda("LBLPERIODO"), "BIMESTRAL");
    EXPECT_EQ(t.legenda("LBLDIA"), "10");
    EXPECT_EQ(itens(t.CMBREFERENCIA), (QStringList{"1 BIMESTRE", "2 BIMESTRE", "3 BIMESTRE", "4 BIMESTRE"}));
    EXPECT_EQ(itens(t.CMBCONDPAGTO), (QStringList{"A VISTA", "A PRAZO"}));

    // a period letter that means nothing leaves the period shown before
    executar("UPDATE CONTRATO SET PERIODO = 'Q' WHERE NR_CONTRATO = 7001");
    t.MOSTRAR_DADOS();
    EXPECT_EQ(t.legenda("LBLPERIODO"), "BIMESTRAL");
    // a party code that is no number finds no contract
    t.LBLCRS->setText("1 OR 1=1");
    // The earlier call left 7001 in this label. Clearing it first means that an empty label
    // afterwards proves no contract was loaded for the text.
    t.LBLNRCONTRATO->clear();
    t.MOSTRAR_DADOS();
    EXPECT_EQ(t.legenda("LBLNRCONTRATO"), "");

    // A period without references, ANUAL or an empty text here, gives an empty list, so code using
    // the list must cope with no entries.
    const struct {
        const char* periodo;
        int entradas;
    } periodos[] = {{"MENSAL", 12}, {"BIMESTRAL", 4}, {"SEMESTRAL", 2}, {"ANUAL", 0}, {"", 0}};
    for (const auto& p : periodos)
        EXPECT_EQ(service::REFERENCIAS_DO_PERIODO(p.periodo).size(), p.entradas) << p.periodo;
}

TEST_F(Contrato, AProductForTheTermsAndItsEquipmentRow)
{
    auto& t = abrir();
    // The apostrophe is deliberate: the name has to reach the product query as plain data, or the
    // quote would end the text early.
    t.CMBPRODUTO->setTextValue("D'AGUA");
    t.CMBPRODUTO_Click();
    EXPECT_EQ(t.legenda("LBLCODPROD"), "BOMBA-01");
    // The class label tells three outcomes apart in this test: "0" for this product, "4" for
    // FILTRO and an empty text for a name that is not found.
    EXPECT_EQ(t.legenda("LBLCODCLASSPROD"), "0");
    EXPECT_TRUE(t.visivel("BTINCLUIR"));

    t.TXTVLCONTRATO->setText("1500,5");
    t.TXTOBS->setText("BOMBA DO POÇO");
    // Clicking twice adds the same product twice: equal rows are not merged, and each gets the
    // next item number. Three rows are the header plus these two.
    clicar(t, "BTINCLUIR");
    clicar(t, "BTINCLUIR");
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "2");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "D'AGUA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 4), "BOMBA-01");
    // The typed "1500,5" is read with a decimal comma and shown again with a thousands point and
    // two decimals.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 5), "1.500,50");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), QStringLiteral("BOMBA DO POÇO"));
    t.AJUSTAR_GRIDDADOS();
    clicar(t, "BTINCLUIR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");

    t.CMBPRODUTO->setTextValue("FILTRO");
    t.CMBPRODUTO_Click();
    EXPECT_EQ(t.legenda("LBLCODCLASSPROD"), "4");
    // An unknown name empties the class but leaves the code of the product found before, so the
    // two labels can then belong to different lookups.
    t.CMBPRODUTO->setTextValue("INEXISTENTE");
    t.CMBPRODUTO_Click();
    EXPECT_EQ(t.legenda("LBLCODPROD"), "FLT-02");  // kept
    EXPECT_EQ(t.legenda("LBLCODCLASSPROD"), "");
}

TEST_F(Contrato, SavingAnInvoiceChecksItsEntriesAndWritesOneRowPerKey)
{
    auto& t = abrir();
    // The save depends on this label. The first refused attempt turns it to INCLUIR, from which
    // the next attempts go on, and a successful save returns it to INICIAR.
    t.LBLPROCESSO->setText("FATURAR");
    t.CHAVE_FATURA = Valor("OC-77");
    t.NUMERO_FATURA = Valor(55);
    t.G_VALOR_FATURA = Valor(Decimal::dePonto("1500.50"));
    t.CONTRATO_ATUAL = "7001";

    // Reference and due date are both missing at this point, yet one warning is expected: the
    // reference is checked first and the save stops there.
    mensagens.esperar("FAVOR INFORMAR O PERIODO DE REFERENCIA !", INFORMACAO, ATENCAO);
    t.BTSALVAR_Click();
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(contar("RELCONTRATOFAT"), 0);

    // The untouched mask counts as a missing due date, not as an invalid one.
    preencherFatura(t, "__/__/____");
    mensagens.esperar("FAVOR INFORMAR O VENCIMENTO ");
    t.BTSALVAR_Click();
    // This text fits the mask but names no real day, even though 2024 is a leap year, so it gets
    // its own message.
    preencherFatura(t, "31/02/2024");
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    t.BTSALVAR_Click();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(contar("RELCONTRATOFAT"), 0);

    preencherFatura(t, "10/01/2027");
    t.BTSALVAR_Click();
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    db::Recordset r = consultar("SELECT * FROM RELCONTRATOFAT");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["OC_CTS"].texto(), "OC-77");
    EXPECT_EQ(r["NR_FAT"].inteiro(), 55);
    // The raw text is compared because the stored value ends in a blank that belongs to it.
    EXPECT_EQ(r["NR_PAR"].textoBruto(), "1 / 1 ");
    EXPECT_EQ(r["DT_EM"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(r["DT_VCTO"].data(), QDate(2027, 1, 10));
    // Original and default currency are both REAL, so the two value columns carry the same amount,
    // with no conversion between them.
    EXPECT_EQ(r["vFATURAMO"].decimal(), Decimal::dePonto("1500.5"));
    EXPECT_EQ(r["vFATURA"].decimal(), Decimal::dePonto("1500.5"));
    EXPECT_EQ(r["MOEDA_ORIGINAL"].texto(), "REAL");
    EXPECT_EQ(r["MOEDA_PADRAO"].texto(), "REAL");
    // The column must hold an empty text and not NULL, which the next check alone might not tell
    // apart.
    EXPECT_FALSE(r["CFMO"].ehNulo());
    EXPECT_EQ(r["CFMO"].texto(), "");
    EXPECT_EQ(r["NR_CONTRATO"].inteiro(), 7001);
    EXPECT_EQ(r["TIPO_OPFI"].texto(), "BOLETO");
    EXPECT_EQ(r["OPERACAO_FINANCEIRA"].texto(), "CARTEIRA");
    EXPECT_EQ(r["SIT_TITULO"].texto(), "A");
    EXPECT_EQ(r["SIT_REG"].texto(), "E");

    // the same key again: the row is written over
    t.LBLPROCESSO->setText("INCLUIR");
    // Invoice key and number stay as they were and only value and due date change, so a count of
    // one afterwards proves an update instead of a second row.
    t.G_VALOR_FATURA = Valor(Decimal(2000));
    preencherFatura(t, "10/02/2027");
    t.BTSALVAR_Click();
    r = consultar("SELECT vFATURA, DT_VCTO FROM RELCONTRATOFAT");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["vFATURA"].decimal(), Decimal(2000));
    EXPECT_EQ(r["DT_VCTO"].data(), QDate(2027, 2, 10));

    // a change writes over an existing row only
    service::FaturaContrato f;
    f.OC_CTS = Valor("OC-88");
    // With false as second argument a key that has no row is not inserted: the call reports false
    // and the table keeps its single row.
    EXPECT_FALSE(service::GRAVAR_RELCONTRATOFAT(f, false));
    EXPECT_EQ(contar("RELCONTRATOFAT"), 1);
}

}  // namespace
