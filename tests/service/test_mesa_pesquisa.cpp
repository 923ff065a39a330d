// The supervisor desk's search panel as the supervisor uses it: the party (with the branch
// picker for a headquarters), department and sector, the product and the entry invoice, the clear
// button, the number and serial entries and the service menu; and the technician's launcher panel.

#include "services/listas_relatorio.h"
#include "bancada_teste.h"

#include "support/oficina_buscamesa.h"
#include "support/oficina_mesasupervisor.h"

#include "dialogs/telas.h"
#include "purchasing/telas.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_TECNICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCTRLE_TECNICO;
using service::KORVANTE_FRMSTECNICO;

namespace {

// Expected when a party is chosen and the invoice number is not among that party's; with no party
// the unknown number brings two other messages instead.
const QString NAO_LOCALIZADO_RAZAO = QStringLiteral(
    "NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor Verifique o Numero "
    "Informado ,Se Esta Correto");

// Raised by Enter in the number box when its text cannot name an order. The wording is the
// program's own, so it has to change together with the screen's message.
const QString NAO_LOCALIZADA_OS = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");

// Bench for the desk and launcher tests. Each test gets a fresh SetUp; the helpers then drive the
// desk through its own controls, so a criterion takes effect the way a user's choice would, not by
// writing to its label.
class MesaPesquisa : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarBuscaMesa();
        dialogs::REGISTRAR_TELAS();  // the real branch picker
        // The screens are opened by the tests afterwards, so they come up with user 9 already in
        // session.
        bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
    }

    // The warranty queue chosen on the desk opened from the supervisor menu, on the search page.
    KORVANTE_FRMSTECNICO& garantia()
    {
        // The menu is clicked just when the desk is not loaded yet, so a test may call this again
        // to choose the queue afresh on a screen it already has open.
        if (!Registro::carregada<KORVANTE_FRMSTECNICO>())
            clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
        escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC GARANTIA"));
        // Choosing the queue already fills the list, which is why a test can read a full list
        // before its first search; the page is changed afterwards to reach the criteria.
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
        return m;
    }

    // The orders the list shows.
    static QStringList lista(const KORVANTE_FRMSTECNICO& m)
    {
        QStringList r;
        // Row 0 is the heading, so reading starts at 1 and a grid of one row gives an empty list.
        // Column 1 holds the order number.
        for (int l = 1; l < m.GRIDDADOS->Rows(); ++l) r << m.GRIDDADOS->TextMatrix(l, 1);
        return r;
    }

    // A search, then back to the search page.
    static QStringList pesquisar(KORVANTE_FRMSTECNICO& m)
    {
        clicar(m, QStringLiteral("BTPESQUISAR"));
        // The orders are copied out before the page changes, so what is returned is what this
        // search listed.
        const QStringList r = lista(m);
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
        return r;
    }

    // Tells whether the results page is on offer. A changed criterion takes the page away, so the
    // tests use this to see that an old result is not left standing beside new criteria.
    static bool resultado(const KORVANTE_FRMSTECNICO& m)
    {
        return m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_RESULTADO);
    }

    // A party of the kind chosen from the list.
    void escolherParte(KORVANTE_FRMSTECNICO& m, const QString& nome)
    {
        // The kind goes first, then the name. For a headquarters the name's choice opens the
        // branch picker at once, so a test must register its answer with telas.aoAbrir before
        // calling this.
        escolherTexto(m, QStringLiteral("CMBTIPORAZAO"), QStringLiteral("CLIENTE"));
        escolherTexto(m, QStringLiteral("CMBRAZAOSOCIAL"), nome);
    }

    // The check of a box runs when it is left, so typing alone proves nothing. The focus is put on
    // the box first, to make it the one that sairDoCampo leaves.
    static void sairDe(KORVANTE_FRMSTECNICO& m, QWidget* caixa)
    {
        m.SetFocus(caixa);
        sairDoCampo(m);
    }
};

// Takes one headquarters through the picker twice, confirmed and then cancelled, and searches
// after each to see that the list follows the party shown.
TEST_F(MesaPesquisa, AHeadquartersIsNarrowedThroughTheBranchPicker)
{
    KORVANTE_FRMSTECNICO& m = garantia();
    // The queue without criteria: three orders, the yardstick for the narrowed lists below.
    EXPECT_EQ(lista(m), (QStringList{"28701", "29411", "29412"}));

    // confirming a branch leaves its code, its name and "FILIAL"; the list keeps to that branch
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) {
        escolherTexto(f, QStringLiteral("CMBRAZAO"), QStringLiteral("BUSCA FILIAL LESTE"));
        clicar(f, QStringLiteral("BtConfirma"));
    });
    escolherParte(m, QStringLiteral("REDE BUSCA MATRIZ LTDA"));
    // An ASSERT, because back() on an empty record of openings would be undefined.
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "SUPERVISOR TECNICO");
    // The code is the branch's own, since the search has to run on the branch and not on the
    // headquarters picked in the list.
    EXPECT_EQ(m.LBLCRS->text(), "29402");
    EXPECT_EQ(m.LBLRAZAOSOCIAL->text(), "BUSCA FILIAL LESTE");
    EXPECT_EQ(m.LBLTIPOCST_RS->text(), "FILIAL");
    EXPECT_TRUE(m.visivel(QStringLiteral("FRAMOSTRARRS")));
    EXPECT_FALSE(m.visivel(QStringLiteral("FRARAZAOSOCIAL")));
    EXPECT_TRUE(m.visivel(QStringLiteral("BTCANCELAR")));
    EXPECT_FALSE(resultado(m));
    // Of the three orders just 29411 belongs to the branch.
    EXPECT_EQ(pesquisar(m), QStringList{"29411"});

    // a click on the name goes back to choosing; cancelling the picker empties the party
    clicar(m, QStringLiteral("LBLRAZAOSOCIAL"));
    EXPECT_TRUE(m.LBLCRS->text().isEmpty());
    EXPECT_TRUE(m.visivel(QStringLiteral("FRARAZAOSOCIAL")));
    // A new answer for the same screen: this time the picker is cancelled.
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) { clicar(f, QStringLiteral("BTCANCELA")); });
    escolherParte(m, QStringLiteral("REDE BUSCA MATRIZ LTDA"));
    EXPECT_TRUE(m.LBLCRS->text().isEmpty());
    EXPECT_TRUE(m.LBLRAZAOSOCIAL->text().isEmpty());
    EXPECT_TRUE(m.CMBRAZAOSOCIAL->text().isEmpty());
    EXPECT_TRUE(m.visivel(QStringLiteral("FRARAZAOSOCIAL")));
    EXPECT_FALSE(m.visivel(QStringLiteral("FRAMOSTRARRS")));
    // The full list again shows that the cancelled choice left no hidden filter, which the empty
    // labels alone would not prove.
    EXPECT_EQ(pesquisar(m), (QStringList{"28701", "29411", "29412"}));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(MesaPesquisa, APlainCustomersNameIsSizedByItsLength)
{
    // Lengths on both sides of each step: up to 19 characters 14 points, 20 to 39 give 12, 40 to
    // 49 give 10, and 50 gives 8.
    const struct {
        int tamanho;
        double pontos;
    } casos[] = {{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}};
    KORVANTE_FRMSTECNICO& m = garantia();
    for (const auto& c : casos) {
        // Builds a name of exactly the wanted length: "CLIENTE DUZENTOS" has 16 characters, so 19
        // adds two X and the final Z. A length below 17 would not work, as leftJustified does not
        // shorten the text.
        const QString nome = QStringLiteral("CLIENTE DUZENTOS").leftJustified(c.tamanho - 1, QLatin1Char('X')) + "Z";
        // The customer keeps code 200 and changes name in the database, so each pass meets the
        // same party with a longer name.
        executar("UPDATE sis_rs_cliente SET RAZAO_SOCIAL = ? WHERE CRS = 200", {nome});
        // back to choosing, the list read again
        clicar(m, m.visivel(QStringLiteral("FRAMOSTRARRS")) ? QStringLiteral("LBLRAZAOSOCIAL")
                                                            : QStringLiteral("LBLTIPORS"));
        // On the first pass no party is showing and the click above goes to LBLTIPORS; later
        // passes go back through the name left by the pass before.
        escolherParte(m, nome);
        EXPECT_EQ(m.LBLCRS->text(), "200") << c.tamanho;
        EXPECT_EQ(m.LBLRAZAOSOCIAL->FontSize(), c.pontos) << c.tamanho;
        EXPECT_TRUE(m.visivel(QStringLiteral("BTCANCELAR")));
    }
    EXPECT_EQ(m.LBLIBM->text(), "S") << "the customer-specific flag of the party";
    // Opening the desk may itself be recorded, so the record need not be empty; what matters is
    // that a plain customer did not bring up the branch picker.
    EXPECT_TRUE(telas.aberturas().empty() || telas.aberturas().back().tela != QLatin1String("SIS_SUBFRMFILIAL"));
}

// Each criterion is set, searched and removed before the next, so each list is the work of the
// criteria named just above it.
TEST_F(MesaPesquisa, DepartmentSectorAndProductNarrowTheList)
{
    KORVANTE_FRMSTECNICO& m = garantia();
    escolherTexto(m, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("BUSCA LAB PLACAS"));
    EXPECT_EQ(m.LBLcDepto->text(), "2940");
    // The sector list is filled from the department, so it offers the two sectors of BUSCA LAB
    // PLACAS.
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBNOME_SETOR")), (QStringList{"BUSCA SETOR A", "BUSCA SETOR B"}));
    EXPECT_FALSE(resultado(m));
    EXPECT_EQ(pesquisar(m), QStringList{"29412"});
    escolherTexto(m, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("BUSCA SETOR B"));
    EXPECT_EQ(m.LBLcSetor->text(), "29442");
    EXPECT_FALSE(resultado(m));
    // Sector B has no order in the queue. The empty search speaks up, so the message must be
    // announced before the search runs.
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(pesquisar(m), QStringList{});
    // Clicking a heading label drops its criterion. Both go, otherwise the product searches below
    // would still be limited to this department.
    clicar(m, QStringLiteral("LBLMSETOR"));
    EXPECT_TRUE(m.LBLcSetor->text().isEmpty());
    EXPECT_TRUE(m.CMBNOME_SETOR->text().isEmpty());
    clicar(m, QStringLiteral("LBLMDEPTO"));
    EXPECT_TRUE(m.LBLcDepto->text().isEmpty());

    // the queue starts the product search on service products by customer part number
    EXPECT_TRUE(m.marcado(QStringLiteral("OPTBUSCA_PNCLIENTE")));
    EXPECT_TRUE(m.marcado(QStringLiteral("OPTTIPO_SERVICO")));
    digitar(m, QStringLiteral("TXTPNCLIENTE"), QStringLiteral("PN-T1"));
    // Enter (13) runs the product search. A part number that is found swaps the search frame for
    // the chosen product's frame.
    teclar(m, QStringLiteral("TXTPNCLIENTE"), 13);
    EXPECT_TRUE(m.visivel(QStringLiteral("FRAPRODUTO_SELECIONADO")));
    EXPECT_FALSE(m.visivel(QStringLiteral("FRAPRODUTO")));
    EXPECT_EQ(m.LBLCODPROD->text(), "10");
    EXPECT_TRUE(m.visivel(QStringLiteral("BTPESQUISAR")));
    // Product 10 is on 28701 and 29411; 29412 carries product 29410, which the search by code
    // finds next.
    EXPECT_EQ(pesquisar(m), (QStringList{"28701", "29411"}));

    // by code: "." and "," are dropped
    clicar(m, QStringLiteral("BTAPAGADOR"));
    // The eraser has just dropped the chosen product, so the search can be switched from part
    // number to code.
    clicar(m, QStringLiteral("OPTBUSCA_CODIGO"));
    digitar(m, QStringLiteral("TXTCODPECA"), QStringLiteral("BM.,-1"));
    // Only the dot and the comma go; the hyphen belongs to the code and stays, so "BM.,-1" becomes
    // "BM-1".
    EXPECT_EQ(m.controleComo<CaixaTexto>(QStringLiteral("TXTCODPECA"))->text(), "BM-1");
    teclar(m, QStringLiteral("TXTCODPECA"), 13);
    EXPECT_EQ(m.LBLCODPROD->text(), "29410");
    EXPECT_EQ(m.LBLCODIGO->text(), "BM-1");
    EXPECT_EQ(pesquisar(m), QStringList{"29412"});
}

// Runs a table of numbers through the box, with and without a party, and checks the text kept, the
// messages and whether the old result is withdrawn.
TEST_F(MesaPesquisa, TheEntryInvoiceIsCheckedWhenTheBoxIsLeft)
{
    struct Caso {
        const char* nome;
        const char* parte;  // the customer chosen first (none: no party)
        bool semTipo;       // the party's type emptied, as an order's load can leave it
        const char* numero;
        QStringList mensagens;  // in order
        const char* fica;       // what the box holds afterwards
    };
    // Invoice 12345 belongs to CLIENTE CEM LTDA. It passes for that customer and with no party,
    // and is refused for CLIENTE DUZENTOS SA. The last row repeats that refused pair without the
    // type and passes, which shows that the type decides which check is made.
    const Caso casos[] = {
        {"the customer's invoice", "CLIENTE CEM LTDA", false, "12345", {}, "12345"},
        {"not the customer's", "CLIENTE CEM LTDA", false, "99999", {NAO_LOCALIZADO_RAZAO}, ""},
        {"another customer's", "CLIENTE DUZENTOS SA", false, "12345", {NAO_LOCALIZADO_RAZAO}, ""},
        {"no party, known", nullptr, false, "12345", {}, "12345"},
        {"no party, unknown",
         nullptr,
         false,
         "99999",
         {QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "),
          QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL")},
         ""},
        {"a party without its type is checked as none", "CLIENTE DUZENTOS SA", true, "12345", {}, "12345"},
    };
    KORVANTE_FRMSTECNICO& m = garantia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the party and number of the row before; without this a row with no party would
        // inherit the previous one.
        clicar(m, QStringLiteral("BTLIMPA_PESQUISA"));
        if (c.parte) escolherParte(m, QString::fromUtf8(c.parte));
        // Comes after the party's choice, and leaves its code and name in place: the type alone is
        // missing.
        if (c.semTipo) m.LBLIDtRS->clear();
        // Put up by hand so that its disappearance can be seen; were it hidden from the start, the
        // check below would pass for an accepted number without the screen doing anything.
        m.TABGERAL->setTabVisible(KORVANTE_FRMSTECNICO::ABA_RESULTADO, true);  // as after a search
        for (const QString& t : c.mensagens) mensagens.esperar(t);
        digitar(m, QStringLiteral("TXTNR_NFE"), QString::fromLatin1(c.numero));
        sairDe(m, m.TXTNR_NFE);
        EXPECT_EQ(m.TXTNR_NFE->text(), QString::fromLatin1(c.fica));
        // A refused number leaves the box empty and the page up; an accepted one such as 12345
        // stays in the box and takes the page down.
        EXPECT_EQ(resultado(m), QByteArray(c.fica).isEmpty()) << "a number accepted asks for a new search";
        EXPECT_EQ(m.LBLMDF->text(), "55");
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(MesaPesquisa, InvoiceBoxesTakeDigitsAndAValidDateAndTheClearKeepsTheSortOrder)
{
    KORVANTE_FRMSTECNICO& m = garantia();
    digitar(m, QStringLiteral("TXTNR_NFE"), QStringLiteral("12a34.5678901"));
    // The letter and the dot are dropped, and of the eleven digits left the first nine stay:
    // 12a34.5678901 gives 123456789.
    EXPECT_EQ(m.TXTNR_NFE->text(), "123456789");
    // No party is chosen, so leaving the box with this unknown number brings the two no-party
    // messages, and the box is emptied.
    mensagens.esperar(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    mensagens.esperar(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    sairDe(m, m.TXTNR_NFE);
    EXPECT_TRUE(m.TXTNR_NFE->text().isEmpty());

    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    // 31 February does not exist. The box goes back to its empty mask, while the valid 24022024
    // below is kept, with the slashes supplied by the mask.
    digitar(m, QStringLiteral("MSKDT_NFE"), QStringLiteral("31022024"));
    sairDe(m, m.MSKDT_NFE);
    EXPECT_EQ(m.MSKDT_NFE->text(), "__/__/____");
    digitar(m, QStringLiteral("MSKDT_NFE"), QStringLiteral("24022024"));
    sairDe(m, m.MSKDT_NFE);
    EXPECT_EQ(m.MSKDT_NFE->text(), "24/02/2024");

    // every criterion set, then cleared; the sort order stays
    escolherTexto(m, QStringLiteral("CMBORDENAR"), QStringLiteral("Razão Social"));
    escolherParte(m, QStringLiteral("CLIENTE CEM LTDA"));
    escolherTexto(m, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("BUSCA LAB PLACAS"));
    escolherTexto(m, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("BUSCA SETOR A"));
    digitar(m, QStringLiteral("TXTPNCLIENTE"), QStringLiteral("PN-BM1"));
    teclar(m, QStringLiteral("TXTPNCLIENTE"), 13);
    // 29412 meets these criteria together, which shows they were in force before the clear. The
    // date typed above is also still in its box.
    EXPECT_EQ(pesquisar(m), QStringList{"29412"});
    clicar(m, QStringLiteral("BTLIMPA_PESQUISA"));
    // The object name in the failure text tells which of the labels kept its value.
    for (QLabel* r : {m.LBLCRS, m.LBLRAZAOSOCIAL, m.LBLCODPROD, m.LBLCODIGO, m.LBLcSetor, m.LBLcDepto})
        EXPECT_TRUE(r->text().isEmpty()) << r->objectName().toStdString();
    EXPECT_TRUE(m.TXTNR_NFE->text().isEmpty());
    EXPECT_EQ(m.MSKDT_NFE->text(), "__/__/____");
    EXPECT_TRUE(m.CMBNOME_SETOR->text().isEmpty());
    EXPECT_TRUE(m.CMBNOME_DEPTO->text().isEmpty());
    EXPECT_TRUE(m.visivel(QStringLiteral("FRAPRODUTO")));
    EXPECT_TRUE(m.visivel(QStringLiteral("FRARAZAOSOCIAL")));
    EXPECT_EQ(m.CMBORDENAR->text(), "Razão Social");
    EXPECT_FALSE(resultado(m));
    // The same three orders as an unfiltered queue, but 29412 now comes before 29411: the criteria
    // are gone and the chosen order still applies.
    EXPECT_EQ(pesquisar(m), (QStringList{"28701", "29412", "29411"})) << "by legal name";
}

// Goes through the three entry modes on one screen, first empty, then with a serial, a malformed
// number and a control number.
TEST_F(MesaPesquisa, TheNumberAndSerialEntriesLoadTheirOrder)
{
    // Enter on an empty box: the message of its mode
    const struct {
        const char* opcao;
        const char* caixa;
        const char* mensagem;
    } vazios[] = {{"OPTOS", "TXTNUMERO", "FAVOR INFORMAR O NUMERO DA OS"},
                  {"OPTCTRLI", "TXTNUMERO", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
                  {"OPTSERIE", "TXTLETRAS", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"}};
    KORVANTE_FRMSTECNICO& m = garantia();
    for (const auto& v : vazios) {
        // The option decides which box is shown: order and control numbers share TXTNUMERO, the
        // serial has TXTLETRAS.
        clicar(m, QString::fromLatin1(v.opcao));
        EXPECT_TRUE(m.visivel(QString::fromLatin1(v.caixa))) << v.opcao;
        mensagens.esperar(QString::fromUtf8(v.mensagem));
        teclar(m, QString::fromLatin1(v.caixa), 13);
        EXPECT_TRUE(mensagens.consumido());
    }
    // The last mode tried was the serial, so the number box is hidden and the serial below can be
    // typed without choosing the option again.
    EXPECT_FALSE(m.visivel(QStringLiteral("TXTNUMERO")));

    // a serial typed into the letters box
    digitar(m, QStringLiteral("TXTLETRAS"), QStringLiteral("SN-BM29412"));
    teclar(m, QStringLiteral("TXTLETRAS"), 13);
    EXPECT_EQ(m.LBLOS->text(), "29412");
    EXPECT_EQ(m.LBLPROCESSO->text(), "SEL");

    // a control number typed without its "P"
    clicar(m, QStringLiteral("BTCANCELAR"));
    // After the cancel the queue and the search page are chosen again, so the next entries start
    // from the same place as the first ones.
    garantia();
    // a pasted number that is no whole number: the gate's message, nothing loaded, the text stays
    clicar(m, QStringLiteral("OPTOS"));
    // setText puts the whole text in at once, as a paste does, without going through keystrokes.
    m.TXTNUMERO->setText(QStringLiteral("29,411"));
    mensagens.esperar(NAO_LOCALIZADA_OS, INFORMACAO);
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(m.TXTNUMERO->text(), "29,411");
    EXPECT_EQ(m.LBLPROCESSO->text(), "SEL");
    // The conclude button stays hidden, a further sign that no order was loaded.
    EXPECT_FALSE(m.visivel(QStringLiteral("BtConcluir")));
    clicar(m, QStringLiteral("OPTCTRLI"));
    digitar(m, QStringLiteral("TXTNUMERO"), QStringLiteral("294110"));
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    // 294110 is the control number and 29411 the order it leads to, so the entry was looked up as
    // a control number and not as an order number.
    EXPECT_EQ(m.LBLOS->text(), "29411");
    EXPECT_EQ(m.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(MesaPesquisa, TheServiceMenuOpensTheMaintenanceInItsMode)
{
    const std::pair<const char*, const char*> itens[] = {
        {"MNU_ESTORNAR", "ESTORNAR"}, {"MNU_REPARO", "REPARO"}, {"MNU_REIMPRIMIR", "REIMPRIMIR"}};
    KORVANTE_FRMSTECNICO& m = garantia();
    for (const auto& [item, modo] : itens) {
        // The answer is set before the click because the menu comes up during it.
        menus.escolher(QStringLiteral("MNU_SERV"), QString::fromLatin1(item));
        // Emptied on each pass, so that the opening checked below is this item's and not the
        // previous one's.
        telas.limpar();
        clicarFundo(m, 2);
        ASSERT_FALSE(telas.aberturas().empty());
        EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCMER_SERVICO");
        // The maintenance screen is one and the same for the three items; the context alone tells
        // it which mode to work in.
        EXPECT_EQ(telas.aberturas().back().contexto, modo);
    }
}

// The demo installation: a branch of the demo's headquarters and the demo customer's entry invoice.
class MesaPesquisaDemo : public suporte::Teste {
protected:
    // Stands on the plain support fixture with the demo data instead of the workshop's, so the
    // codes and orders in this test are those of the demo installation.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        dialogs::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(MesaPesquisaDemo, TheDemoUserNarrowsTheWarrantyQueue)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC GARANTIA"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    // Registered ahead of the party's choice below, which opens the picker as soon as the
    // headquarters is selected.
    telas.aoAbrir(QStringLiteral("SIS_SUBFRMFILIAL"), [](Form& f) {
        escolherTexto(f, QStringLiteral("CMBRAZAO"), QStringLiteral("DEMONSTRACAO FILIAL NORTE"));
        clicar(f, QStringLiteral("BtConfirma"));
    });
    escolherTexto(m, QStringLiteral("CMBTIPORAZAO"), QStringLiteral("CLIENTE"));
    escolherTexto(m, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("REDE DEMONSTRACAO SA"));
    clicar(m, QStringLiteral("BTPESQUISAR"));
    // Two rows are the heading and one order. The ASSERT stops the test before a missing row would
    // be read.
    ASSERT_EQ(m.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(m.GRIDDADOS->TextMatrix(1, 1), "88705");

    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    // Goes back to choosing, so the branch no longer filters. The kind is still CLIENTE, so the
    // name alone is picked next.
    clicar(m, QStringLiteral("LBLRAZAOSOCIAL"));
    escolherTexto(m, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE DEMONSTRACAO LTDA"));
    digitar(m, QStringLiteral("TXTNR_NFE"), QStringLiteral("4321"));
    m.SetFocus(m.TXTNR_NFE);
    sairDoCampo(m);
    // The number still being there after the box is left means that the invoice was found for this
    // customer.
    EXPECT_EQ(m.TXTNR_NFE->text(), "4321");
    clicar(m, QStringLiteral("BTPESQUISAR"));
    ASSERT_EQ(m.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(m.GRIDDADOS->TextMatrix(1, 1), "88701");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// ---------------------------------------------------------------------------------------------
// The technician's launcher panel

TEST_F(MesaPesquisa, TheLauncherHandsEachScreenItsContext)
{
    // One row for each button: the screen it must open and the context that screen must find.
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contexto;  // nullptr: the context stays as it was
    };
    const Caso casos[] = {
        {"BTCSTTECNICO", "KORVANTE_FRMCSTRELEST", "CSTA DO TECNICO"},
        {"BTRELATORIODOTECNICO", "KORVANTE_FRMCSTRELEST", "RELATORIO DO TECNICO"},
        {"BTSTP", "KORVANTE_FRMSTPECA", "TECNICO"},
        {"BTREPAROPEDIDO", "KORVANTE_FRMCMER_PECASERVICO_TECNICO", "TECNICO"},
        {"BTSOLCPRA", "COMPRA_FRMSOLICITACOMPRA", "TECNICO"},
        {"BTDETPROD", "KORVANTE_FRMCSTA_FICHAENTRADA", nullptr},
        {"BTCOMISSAO", "KORVANTE_FRMCOMISSAO", nullptr},
        {"BTAJUDA", "SIS_FRMAJUDA", nullptr},
    };
    // the purchase request screen, with a process of the technician's context to offer
    purchasing::REGISTRAR_TELAS();
    Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")).Show(true);
    auto& p = tela<KORVANTE_FRMCTRLE_TECNICO>();
    // The panel announces itself in the global current-form name when it is shown.
    EXPECT_EQ(G_FORM_ATUAL, "CTRLE DO TECNICO");
    EXPECT_EQ(p.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(p.LBLCFS->text(), "163");
    EXPECT_EQ(p.LBLAJUDA->text(), "SELECIONE O RELATORIO QUE DESEJA PESQUISAR");
    for (const char* oculto : {"BtImp", "BTPESQUISAR", "BTCancel", "CMBOPCAO"})
        EXPECT_FALSE(p.visivel(oculto)) << oculto;
    for (const char* botao : {"BTCONSULTAESTOQUE", "BTRELATORIODOTECNICO", "BTCSTTECNICO", "BTDETPROD", "BTSTP",
                              "BTCOMISSAO", "BTREPAROPEDIDO", "BTSOLCPRA", "BtDevolver", "BTAJUDA", "BtSair"})
        EXPECT_TRUE(p.visivel(botao)) << botao;
    EXPECT_EQ(itensCombo(p, QStringLiteral("CMBSEL")), (QStringList{"CONSULTA DO TECNICO", "RELATORIO DO TECNICO"}));
    // the report it names is closed in this program: the choice says so
    mensagens.esperar(services::MSG_REESTRUTURACAO_RELATORIO);
    escolherTexto(p, QStringLiteral("CMBSEL"), QStringLiteral("RELATORIO DO TECNICO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(p.LBLPSE->text(), "16312");
    EXPECT_EQ(p.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(p.TABGERAL->TabVisible(8));
    EXPECT_FALSE(p.TABGERAL->TabVisible(7));
    // A starting value that no row expects, so the first button has to set the context itself to
    // pass.
    G_CONTEXTO = QStringLiteral("ANTERIOR");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        telas.limpar();
        // Read again on each pass, since the rows with nullptr follow others that changed it:
        // BTDETPROD must leave the "TECNICO" set by BTSOLCPRA.
        const QString antes = G_CONTEXTO;
        clicar(p, QString::fromLatin1(c.botao));
        ASSERT_FALSE(telas.aberturas().empty());
        // The first opening is the one the click caused, even if the opened screen brings up
        // another.
        EXPECT_EQ(telas.aberturas().front().tela, c.tela);
        EXPECT_EQ(G_CONTEXTO, c.contexto ? QString::fromLatin1(c.contexto) : antes);
    }

    // the stock window as a repair-stock consultation, without its confirm button
    telas.limpar();
    // The captions and the hidden button are checked inside the callback, while the window is
    // open. The check of the opened screen further down also guards these: if the window never
    // came up, they would not run.
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [](Form& e) {
        EXPECT_EQ(e.legenda(QStringLiteral("LBLENTRFORM")), "CONTROLE TECNICO");
        EXPECT_EQ(e.legenda(QStringLiteral("LBLOPERACAO")), "CONTROLE TECNICO");
        EXPECT_FALSE(e.visivel(QStringLiteral("BTCONFIRMAR")));
        EXPECT_TRUE(e.legenda(QStringLiteral("LBLNRPEDIDO")).isEmpty());
    });
    clicar(p, QStringLiteral("BTCONSULTAESTOQUE"));
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().front().tela, "KORVANTE_FRMACESSO_ESTOQUE");
    EXPECT_EQ(G_CONTEXTO, "CONTROLE TECNICO");
    EXPECT_TRUE(p.visivel(QStringLiteral("BTCONSULTAESTOQUE"))) << "the panel stands as it was";
}

}  // namespace
