// The technical documentation library driven as the technician drives it: opened from the bench
// and the main window, the hardware cascade, a model's documents and record consulted, a defect
// and its solution registered, a model's record maintained, and a software's tips and
// observation registered and maintained.

#include "bancada_teste.h"
#include "support/oficina_ficha.h"

#include "service/technical/KORVANTE_FRMDOCTECNICO.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMDOCTECNICO;

namespace {

// Fixture shared by the library tests. Its helpers build on each other: abrir brings the screen up
// from the main window, operacao adds the family and the operation, and modelo walks the search
// page down to one model. The tests then work the controls by name and check both what the screen
// shows and what the tables hold.
class Biblioteca : public bancada::Teste {
protected:
    // Hides the base fixture's abrir, which opens the bench instead. A test that needs the bench
    // has to call bancada::Teste::abrir() by its qualified name, as the first test does.
    KORVANTE_FRMDOCTECNICO& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_BTEC_DOC"));
        return tela<KORVANTE_FRMDOCTECNICO>();
    }

    // The family and the operation chosen.
    KORVANTE_FRMDOCTECNICO& operacao(const char* familia, const QString& operacao)
    {
        KORVANTE_FRMDOCTECNICO& t = abrir();
        // The family goes first because the same operation text leads to a different process for
        // each: CONSULTAR ends in CONSULTA under OPTHARDWARE and in CONSULTA_SOFTWARE under
        // OPTSOFTWARE. familia is the name of the option control, not its caption.
        clicar(t, QString::fromLatin1(familia));
        escolherTexto(t, "CMBOPCAO", operacao);
        return t;
    }

    // Equipment type, maker and model chosen on the search page.
    static void modelo(KORVANTE_FRMDOCTECNICO& t, const char* equipamento, const char* fabricante, const char* nome)
    {
        // The order of these steps matters: the page must be in front, and each choice fills the
        // next list. The maker list is disabled until an equipment type is chosen, and the models
        // depend on the maker.
        escolherAba(t, "TABGERAL", KORVANTE_FRMDOCTECNICO::ABA_PESQUISAR);
        escolherTexto(t, "CMBEQUIPAMENTO", QString::fromUtf8(equipamento));
        escolherTexto(t, "CMBFABRICANTE", QString::fromUtf8(fabricante));
        escolherTexto(t, "CMBPRODUTO", QString::fromUtf8(nome));
    }

    // Returns the entries in list order with duplicates kept, so a comparison with it checks the
    // order and the repetitions as well as the content. An empty combo gives an empty list.
    static QStringList itens(const Combo* c)
    {
        QStringList r;
        for (int i = 0; i < c->ListCount(); ++i) r << c->itemText(i);
        return r;
    }
};

TEST_F(Biblioteca, TheLibraryOpensOnItsInformationPageFromTheBenchAndTheMenu)
{
    auto& b = bancada::Teste::abrir();
    clicar(b, "BTDOCTEC");
    // An ASSERT, so the test stops here if another screen was opened, before the checks below read
    // the wrong one.
    ASSERT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMDOCTECNICO");
    auto& t = tela<KORVANTE_FRMDOCTECNICO>();
    EXPECT_EQ(G_FORM_ATUAL, "DOCTECNICO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLCFS->text(), "81");
    EXPECT_EQ(t.LBLSELECAO->text(), QStringLiteral("DOCUMENTAÇÃO TÉCNICA"));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("Selecione a Opção de Pesquisa do Documento Técnico"));
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMDOCTECNICO::ABA_INFORMACAO);
    // No tab can be picked before a family and an operation are chosen. The index is streamed so
    // that a failure tells which of the eight tabs was showing.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(t.TABGERAL->TabVisible(i)) << i;
    EXPECT_TRUE(t.visivel("BtSair"));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    EXPECT_EQ(itens(t.CMBOPCAO), QStringList({"CONSULTAR", "CADASTRAR", QStringLiteral("MANUTENÇÃO")}));
    clicar(t, "BtSair");

    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_BTEC_DOC"));
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMDOCTECNICO");
    EXPECT_EQ(G_OCIOSO, "NAO");
}

TEST_F(Biblioteca, TheCascadeLeadsFromTheEquipmentTypeToTheModelsDocuments)
{
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTHARDWARE", "CONSULTAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONSULTA");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMDOCTECNICO::ABA_PESQUISAR);
    EXPECT_FALSE(t.visivel("FRAOPCAO"));
    EXPECT_FALSE(t.habilitado("CMBFABRICANTE"));
    EXPECT_FALSE(t.visivel("CMBINFO")) << "offered once a model is chosen";

    escolherTexto(t, "CMBEQUIPAMENTO", "IMPRESSORA");
    EXPECT_EQ(t.LBLEQUIPAMENTO->text(), "1");
    EXPECT_EQ(itens(t.CMBFABRICANTE), QStringList({"FABRICANTE SUL", "FABRICANTE SUL"})) << "linked twice";
    // The expected message is announced before the action that raises it. Here the maker has no
    // model to offer for this equipment type, yet its code is still shown afterwards.
    mensagens.esperar(QStringLiteral("NÃO A DADOS CADASTRADOS"));
    escolherTexto(t, "CMBFABRICANTE", "FABRICANTE SUL");
    EXPECT_EQ(t.LBLCODFABR->text(), "2");

    escolherTexto(t, "CMBEQUIPAMENTO", "NOTEBOOK");
    // Choosing another equipment type replaces the maker list: the doubled entry of IMPRESSORA is
    // gone, and two different makers stand in its place.
    EXPECT_EQ(itens(t.CMBFABRICANTE), QStringList({"FABRICANTE NORTE", "FABRICANTE SUL"}));
    escolherTexto(t, "CMBFABRICANTE", "FABRICANTE NORTE");
    EXPECT_EQ(itens(t.CMBPRODUTO), QStringList({"PLACA DE SERVICO T1", "NOTEBOOK N20"}));
    escolherTexto(t, "CMBPRODUTO", "NOTEBOOK N20");
    EXPECT_EQ(t.LBLCODPRODUTO->text(), "20");
    EXPECT_TRUE(t.visivel("CMBINFO"));

    // the model's technical bits, one of them read, and its record
    escolherAba(t, "TABGERAL", KORVANTE_FRMDOCTECNICO::ABA_BIT);
    // Documents are reached in two steps: the kind fills CMBDICA with the names the model has, and
    // picking a name loads its text, folder, date and check boxes.
    escolherTexto(t, "CMBBITS", QStringLiteral("BIT TÉCNICA"));
    EXPECT_TRUE(t.visivel("FRABITTECNICA"));
    EXPECT_EQ(t.LBLNOMEDOC->text(), "NOME DA BIT");
    EXPECT_EQ(itens(t.CMBDICA), QStringList({"BIT 001"}));
    escolherTexto(t, "CMBDICA", "BIT 001");
    EXPECT_EQ(t.TXTDOCUMENTO->text(), "AJUSTAR A TENSAO DA FONTE");
    EXPECT_EQ(t.TXTOBSERVACAO->text(), "TROCAR A BATERIA ANTES DO TESTE");
    EXPECT_EQ(t.TXTPASTA->text(), "N20");
    EXPECT_EQ(t.LBLDATACADASTRO->text(), "30/11/2026");
    EXPECT_EQ(t.CHKESQUEMA->Value(), 1);
    EXPECT_EQ(t.CHKMNIVEL1->Value(), 0);
    EXPECT_EQ(t.CHKMNIVEL2->Value(), 1) << "only N says there is none";

    // a kind the model has none of
    mensagens.esperar(QStringLiteral(" NÃO HA NENHUM RECALL DISPONIVEL NO SISTEMA PARA ESTE MODELO DE PRODUTO"));
    escolherTexto(t, "CMBBITS", "RECALL");
    // BIT 001 from the kind chosen before must not linger, or a document could be picked under the
    // wrong kind.
    EXPECT_TRUE(itens(t.CMBDICA).isEmpty());
}

TEST_F(Biblioteca, ADefectAndItsSolutionAreRegisteredForTheModel)
{
    // The table starts with documents, as the maintenance test shows with its numbers 7 and 8.
    // Emptying it lets the checks below expect exactly one row, numbered 1.
    executar("DELETE FROM doctecnico");
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTHARDWARE", "CADASTRAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    modelo(t, "NOTEBOOK", "FABRICANTE NORTE", "NOTEBOOK N20");
    escolherTexto(t, "CMBINFO", QStringLiteral("DEFEITOS&SOLUÇOES"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "DEFEITO");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMDOCTECNICO::ABA_DEFEITO);
    EXPECT_TRUE(t.visivel("TXTCADDEFEITO"));
    EXPECT_FALSE(t.visivel("CMBDEFEITO"));
    EXPECT_EQ(t.controleComFoco(), t.TXTCADDEFEITO);

    // The required boxes are checked one at a time, the summary before the detail. A refused save
    // leaves the entry open, so the test fills in the box named by the message and tries again.
    mensagens.esperar("FAVOR INFORMAR O RESUMO DO DEFEITO");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.controleComFoco(), t.TXTCADDEFEITO);
    digitar(t, "TXTCADDEFEITO", "nao carrega");
    mensagens.esperar("FAVOR INFORMAR O DEFEITO DETALHADO");
    clicar(t, "BtSalvar");
    digitar(t, "TXTDESCEDEFEITO", "led de carga apagado");
    digitar(t, "TXTSOLUCAOTEC", "trocar o conector");
    clicar(t, "BtSalvar");

    // The whole table is read, so a count of one also proves that the two refused saves wrote
    // nothing.
    const db::Recordset d = consultar("SELECT * FROM doctecnico");
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d["NR_DOC"].inteiro(), 1);
    EXPECT_EQ(d["INFORMACAO"].texto(), QStringLiteral("DEFEITOS&SOLUÇOES"));
    // The chosen names are stored as codes: NOTEBOOK as 3, FABRICANTE NORTE as 1 and the model as
    // 20, the last one in both CODIGO and CODIGO_MODELO.
    EXPECT_EQ(d["EQP"].inteiro(), 3);
    EXPECT_EQ(d["CFABR"].inteiro(), 1);
    EXPECT_EQ(d["CODIGO"].texto(), "20");
    EXPECT_EQ(d["CODIGO_MODELO"].texto(), "20");
    // The text was typed in lower case and is stored in capitals.
    EXPECT_EQ(d["DEFEITO"].texto(), "NAO CARREGA");
    EXPECT_EQ(d["DETALHE_DEFEITO"].texto(), "LED DE CARGA APAGADO");
    EXPECT_EQ(d["SOLUCAO_TECNICA"].texto(), "TROCAR O CONECTOR");
    // A fixed day is expected, so the date has to come from the test's setup and not from the day
    // the test is run.
    EXPECT_EQ(d["DATA_CADASTRO"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLEQUIPAMENTO->text(), "");
    EXPECT_EQ(t.LBLCODPRODUTO->text(), "20") << "the model code stays";

    // consulted: the defect's summary, its detail and solution
    escolherTexto(t, "CMBOPCAO", "CONSULTAR");
    escolherAba(t, "TABGERAL", KORVANTE_FRMDOCTECNICO::ABA_PESQUISAR);
    escolherTexto(t, "CMBINFO", QStringLiteral("DEFEITOS&SOLUÇOES"));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    EXPECT_EQ(itens(t.CMBDEFEITO), QStringList({"NAO CARREGA"}));
    escolherTexto(t, "CMBDEFEITO", "NAO CARREGA");
    EXPECT_EQ(t.TXTSOLUCAOTEC->text(), "TROCAR O CONECTOR");
}

// The boxes whose columns hold 255 characters take no more: a longer paste is cut where it is
// pasted and the technician told, and the save stores what the box holds (a longer text failed
// the save's statement and ended the program).
TEST_F(Biblioteca, ATextLongerThanItsColumnIsCutWhereItIsPastedAndSaved)
{
    executar("DELETE FROM doctecnico");
    // Capitals are used so that the change to upper case leaves the text as it is. Of the 300
    // characters the first 255 must remain, so 45 are cut.
    const QString longo = QString(300, QChar('C'));
    // The message is checked as consumed right after the paste, which ties the warning to the
    // paste itself and not to the later save. The screen is a parameter because it is opened only
    // after this definition.
    auto colarLongo = [&](KORVANTE_FRMDOCTECNICO& t, const char* caixa) {
        SCOPED_TRACE(caixa);
        mensagens.esperar(ui::mensagemTextoCortado(255), OK_SOMENTE | EXCLAMACAO, TITULO_TEXTO_CORTADO);
        colar(t, QString::fromLatin1(caixa), longo);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda(QString::fromLatin1(caixa)), longo.left(255));
    };

    // a model's defect summary
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTHARDWARE", "CADASTRAR");
    modelo(t, "NOTEBOOK", "FABRICANTE NORTE", "NOTEBOOK N20");
    escolherTexto(t, "CMBINFO", QStringLiteral("DEFEITOS&SOLUÇOES"));
    colarLongo(t, "TXTCADDEFEITO");
    digitar(t, "TXTDESCEDEFEITO", "led de carga apagado");
    digitar(t, "TXTSOLUCAOTEC", "trocar o conector");
    clicar(t, "BtSalvar");
    EXPECT_EQ(consultar("SELECT DEFEITO FROM doctecnico")["DEFEITO"].texto(), longo.left(255));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // a software's code and the name of its new tip
    clicar(t, "OPTSOFTWARE");
    escolherTexto(t, "CMBOPCAO", "CADASTRAR");
    colarLongo(t, "TXTCODSOFTWARE");
    escolherTexto(t, "CMBINF", QStringLiteral("DICAS TÉCNICAS"));
    colarLongo(t, "TXTNOMEINF");
    digitar(t, "TXTDOCDICASOFT", "apagar a pasta temporaria");
    clicar(t, "BtSalvar");
    // One save writes two rows, one in docsoftware and one in dicasoftware, joined by the software
    // code. Both must carry the same cut code, or the tip would not be found under its software.
    EXPECT_EQ(contar("docsoftware", "CODIGO_SOFTWARE = ?", {longo.left(255)}), 1);
    EXPECT_EQ(contar("dicasoftware", "CODIGO_SOFTWARE = ? AND NOME = ?", {longo.left(255), longo.left(255)}), 1);
}

TEST_F(Biblioteca, MaintenanceRewritesThatModelsRecordOnly)
{
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTHARDWARE", QStringLiteral("MANUTENÇÃO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "REPARO");
    EXPECT_TRUE(t.visivel("BtAlterar"));
    EXPECT_FALSE(t.habilitado("FRADOCUMENTO"));
    modelo(t, "NOTEBOOK", "FABRICANTE SUL", "NOTEBOOK S21");
    escolherTexto(t, "CMBINFO", QStringLiteral("OBSERVAÇOES"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "OBS");
    // Saved without touching a field, so every difference found below comes from the save itself.
    clicar(t, "BtSalvar");

    const db::Recordset r = consultar("SELECT * FROM doctecnico ORDER BY NR_DOC");
    ASSERT_EQ(r.recordCount(), 2) << "no new document";
    // A copy is taken because r is const and moveNext changes the position. Document 7 is the
    // control that must stay untouched, and document 8 is the record of the chosen model.
    db::Recordset outro = r;
    EXPECT_EQ(outro["NR_DOC"].inteiro(), 7);
    EXPECT_TRUE(outro["DATA_ALTERACAO"].ehNulo());
    EXPECT_EQ(outro["DATA_CADASTRO"].data(), QDate(2026, 11, 30));
    outro.moveNext();
    EXPECT_EQ(outro["NR_DOC"].inteiro(), 8);
    EXPECT_EQ(outro["DATA_ALTERACAO"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(outro["DATA_CADASTRO"].data(), QDate(2026, 12, 17)) << "rewritten on every save";
    EXPECT_EQ(outro["CODIGO_FUNCALTERACAO"].inteiro(), 7);
    EXPECT_EQ(outro["OBSERVACAO"].texto(), "MODELO S21") << "kept";
}

TEST_F(Biblioteca, ASoftwaresTipsAreNewDocumentsAndItsMaintenanceRewritesItsRecord)
{
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTSOFTWARE", "CADASTRAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR_SOFTWARE");
    EXPECT_TRUE(t.visivel("FRASOFTWARE"));
    EXPECT_TRUE(t.legenda("FRASOFTWARE").startsWith(QStringLiteral("SOFTWARE - INFORME O CODIGO DO SOFTWARE")))
        << "the page says what it waits for: the process frame is hidden";
    EXPECT_FALSE(t.visivel("FRAEQUIPAMENTO"));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // A save ends the operation, so it has to be chosen again for the second pass. The first
        // pass already has it from operacao.
        if (vez) escolherTexto(t, "CMBOPCAO", "CADASTRAR");
        digitar(t, "TXTCODSOFTWARE", vez ? "" : "sw-03");
        escolherTexto(t, "CMBINF", QStringLiteral("DICAS TÉCNICAS"));
        EXPECT_TRUE(t.visivel("TXTNOMEINF"));
        digitar(t, "TXTNOMEINF", "limpar cache");
        // Emptied before typing so that the box holds exactly the typed text, which the count
        // below compares in full.
        t.TXTDOCDICASOFT->clear();
        digitar(t, "TXTDOCDICASOFT", "apagar a pasta temporaria");
        clicar(t, "BtSalvar");
    }
    // Each save adds its own docsoftware row too, even though the code is already there.
    EXPECT_EQ(contar("docsoftware", "CODIGO_SOFTWARE = 'SW-03'"), 2);
    EXPECT_EQ(contar("dicasoftware",
                     "CODIGO_SOFTWARE = 'SW-03' AND NOME = 'LIMPAR CACHE' AND "
                     "DOCUMENTO = 'APAGAR A PASTA TEMPORARIA'"),
              2)
        << "a tip saved twice is two documents";

    // maintenance of SW-02's observation
    escolherTexto(t, "CMBOPCAO", QStringLiteral("MANUTENÇÃO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "REPARO_SOFTWARE");
    t.TXTCODSOFTWARE->clear();
    digitar(t, "TXTCODSOFTWARE", "sw-02");
    // Checked before BtAlterar is clicked: in maintenance the document frame stays locked until
    // that button releases it.
    EXPECT_FALSE(t.habilitado("FRASOFTDOCS"));
    clicar(t, "BtAlterar");
    escolherTexto(t, "CMBINF", QStringLiteral("OBSERVAÇOES"));
    digitar(t, "TXTOBSSOFTWARE", "versao 2");
    clicar(t, "BtSalvar");
    const db::Recordset sw2 = consultar("SELECT * FROM docsoftware WHERE CODIGO_SOFTWARE = 'SW-02'");
    // Still a single row, so the save rewrote the record of SW-02 and did not add another. SW-01,
    // read next, shows that no other software was changed.
    ASSERT_EQ(sw2.recordCount(), 1);
    EXPECT_EQ(sw2["OBSERVACAO"].texto(), "VERSAO 2");
    EXPECT_EQ(sw2["DATA_ALTERACAO"].data(), QDate(2026, 12, 17));
    EXPECT_EQ(sw2["CODIGO_FUNCALTERACAO"].inteiro(), 7);
    const db::Recordset sw1 = consultar("SELECT * FROM docsoftware WHERE CODIGO_SOFTWARE = 'SW-01'");
    EXPECT_EQ(sw1["OBSERVACAO"].texto(), "SISTEMA DE TESTE");
    EXPECT_TRUE(sw1["DATA_ALTERACAO"].ehNulo());
}

TEST_F(Biblioteca, ASoftwaresDocumentsAreConsultedByName)
{
    KORVANTE_FRMDOCTECNICO& t = operacao("OPTSOFTWARE", "CONSULTAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONSULTA_SOFTWARE");
    // The code is typed in lower case and still finds the records of SW-01.
    digitar(t, "TXTCODSOFTWARE", "sw-01");
    escolherTexto(t, "CMBINF", QStringLiteral("DICAS TÉCNICAS"));
    EXPECT_EQ(itens(t.CMBNOME_INF), QStringList({"REINSTALAR"}));
    escolherTexto(t, "CMBNOME_INF", "REINSTALAR");
    EXPECT_EQ(t.TXTDOCDICASOFT->text(), "REINSTALAR O PACOTE DE DRIVERS");
    // Changing the kind is enough to load the observation, since the software code stays in place.
    // In consultation the text can be read but not edited.
    escolherTexto(t, "CMBINF", QStringLiteral("OBSERVAÇOES"));
    EXPECT_EQ(t.TXTOBSSOFTWARE->text(), "SISTEMA DE TESTE");
    EXPECT_TRUE(t.TXTOBSSOFTWARE->isReadOnly());

    // a software without a record
    t.TXTCODSOFTWARE->clear();
    digitar(t, "TXTCODSOFTWARE", "SW-99");
    // Each kind reports a missing software in its own words, so a separate message is announced
    // before each choice.
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO"));
    escolherTexto(t, "CMBINF", QStringLiteral("OBSERVAÇOES"));
    EXPECT_EQ(t.TXTCODSOFTWARE->text(), "");
    mensagens.esperar(QStringLiteral(" NÃO HA NENHUMA DICA DE SOFTWARE CADASTRADA PARA ESTE SOFTWARE"));
    escolherTexto(t, "CMBINF", QStringLiteral("DICAS TÉCNICAS"));
}

}  // namespace
