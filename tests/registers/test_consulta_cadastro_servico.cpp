// The registry inquiry of the service products, driven through the window: the process and
// report choice, the filter cascade, the search with its codes and dates, the product panel, the
// printed report and the export.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "registers/registry/SIS_FRMCSTRELEST_CADASTRO_SERVICO.h"
#include "registers/registry/registro_servico.h"
#include "services/listas_relatorio.h"
#include "support/ajuda_relatorios.h"
#include "support/impressao_teste.h"
#include "leitor_xlsx.h"
#include "platform/globais.h"
#include "platform/impressao.h"

#include <QFile>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;

namespace {

using Tela = SIS_FRMCSTRELEST_CADASTRO_SERVICO;

const QString PROCESSO = QStringLiteral("RCS01-RELATORIO CADASTRO SERVIÇO");
const QString CADASTRO = QStringLiteral("CADASTRO DE PRODUTOS SERVIÇO");  // report 370
const QString PENDENCIA_REPARO = QStringLiteral("PENDENCIA DE REPARO");  // report 45, searched at once
// The blank at the end belongs to the expected message text.
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");

// The helpers build on each other: abrir brings the screen up, relatorio takes it to the filters
// of a report, and pesquisar runs the search. Each test opens its own screen over the rows loaded
// in SetUp.
class ConsultaCadastroServico : public cadastro::Teste {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the inquiry's product rows are loaded on top of it.
        cadastro::Teste::SetUp();
        oficina::carregarConsultaProdutos();
    }

    // Both menu entries used here lead to the same Tela type: the default one opens the report
    // mode, "MNUCSTACAD" the consult mode. The reference holds only until the screen is closed
    // with BtSair, so a test that closes it must call this again.
    Tela& abrir(const char* menu = "MNURELCAD")
    {
        clicar(tela<core::ABERTURA>(), menu);
        return tela<Tela>();
    }

    // The report mode at the filters of a report.
    Tela& relatorio(const QString& rel = CADASTRO)
    {
        // The order matters: the report list stays hidden until a process is chosen, and the tabs
        // with the filters appear only after the report.
        auto& t = abrir();
        escolherTexto(t, "CMBSEL", PROCESSO);
        escolherTexto(t, "CMBOPCAO", rel);
        return t;
    }

    // Only this register's service products stay live.
    static void somenteDoRegistro()
    {
        // BETWEEN includes both ends, and TC = 'S' leaves the stock rows as they are. It has to
        // run before the search, because the tests compare exact row counts and product keys.
        executar("UPDATE sis_produto SET SIT_REG = 'X' WHERE TC = 'S' AND CODPROD NOT BETWEEN 7951 AND 7956");
    }

    // The search under the order "Codigo" (choosing it offers the search button again).
    static void pesquisar(Tela& t)
    {
        // The combo already reads "Codigo" when report 370 opens, but the search button comes up
        // only when an order is actually chosen. So the choice is made even though it leaves the
        // text as it was.
        escolherTexto(t, "CMBORDENAR", "Codigo");
        clicar(t, "BTPESQUISAR");
    }

    static QStringList botoes(Form& t)
    {
        // The lists are compared in order, so an expected list must name its buttons in the order
        // given here.
        return visiveis(t, {"BTPESQUISAR", "BtImp", "BTEXCEL", "BTCANCELAR", "BTAJUDA", "BtSair"});
    }

    // Every line of a printed document as "page:line  text".
    // The general registry report's sheet, with no rows yet.
    static FolhaRegistro folhaGeral()
    {
        // The variant and the order given here are the ones a search without groupings prints in
        // its title, "PADRÃO-GERAL". The caller adds the rows.
        FolhaRegistro f;
        f.empresa = "EMPRESA DEMO";
        f.relatorio = CADASTRO;
        f.processo = PROCESSO;
        f.variante = QStringLiteral("PADRÃO");
        f.ordem = "GERAL";
        return f;
    }
    static QStringList linhasImpressas(const ImpressorasTeste::Documento& d)
    {
        // Pages count from 1 and lines from 0, so the third line of the first page starts with
        // "1:2". The text is filled in last, which keeps a percent sign inside it from being taken
        // for a placeholder.
        QStringList r;
        for (size_t p = 0; p < d.paginas.size(); ++p)
            for (int l = 0; l < d.paginas[p].linhas(); ++l)
                r << QStringLiteral("%1:%2  %3").arg(p + 1).arg(l).arg(d.paginas[p].texto(l));
        return r;
    }
    // The page of the first line holding the text (0: none).
    static int pagina(const ImpressorasTeste::Documento& d, const QString& texto)
    {
        // Only the first match counts. A result of 2 therefore also proves that the text is
        // nowhere on page 1, which the page-break checks rely on.
        for (size_t p = 0; p < d.paginas.size(); ++p)
            for (int l = 0; l < d.paginas[p].linhas(); ++l)
                if (d.paginas[p].texto(l).contains(texto)) return static_cast<int>(p) + 1;
        return 0;
    }
};

// Each report's help asks for Pesquisar only where the button is there to press; where it comes
// after a choice, the help says so.
TEST_F(ConsultaCadastroServico, EachReportsHelpAsksForPesquisarOnlyWhereTheButtonIsShown)
{
    conferirAjudaDosRelatorios(abrir(), PROCESSO, mensagens);
}

TEST_F(ConsultaCadastroServico, TheReportModeGoesFromProcessToReportToTheRegistryFilters)
{
    auto& t = abrir();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Relatorio Cadastro Serviço"));
    EXPECT_EQ(t.legenda("LBLMDADOS"), QStringLiteral("RELATORIO DE CADASTRO SERVIÇO"));
    EXPECT_EQ(t.legenda("LBLFORMULARIO"), "RELATORIO CADSERVICO");
    EXPECT_EQ(t.legenda("LBLPRC"), "86502");
    // Before a process is chosen there is nothing to search or cancel, so only the help and the
    // exit are offered.
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_FALSE(t.visivel("CMBOPCAO"));

    escolherTexto(t, "CMBSEL", PROCESSO);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(t.legenda("LBLPSE"), "7940");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{CADASTRO, PENDENCIA_REPARO}));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTAJUDA", "BtSair"}));
    // the report is chosen from the list only
    digitar(t, "CMBOPCAO", "X");
    // The typed letter is dropped and the combo stays empty, so no report can be named that is not
    // in the list.
    EXPECT_EQ(t.legenda("CMBOPCAO"), "");

    escolherTexto(t, "CMBOPCAO", CADASTRO);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "RELATORIO");
    EXPECT_EQ(t.legenda("LBLcREL"), "370");
    EXPECT_TRUE(t.visivel("TABGERAL"));
    const auto* abas = t.TABGERAL;
    EXPECT_EQ(abas->Tab(), Tela::ABA_PESQUISA);
    // the analytic option is applied on entry: the details tab shows only under the synthetic one
    const std::vector<bool> visiveisAbas = {true, true, true, false, false, false};
    // Tabs 0 to 2 are shown and 3 to 5 hidden. The index is added to a failure, since the loop
    // would not otherwise tell which tab was wrong.
    for (int a = 0; a < 6; ++a) EXPECT_EQ(abas->TabVisible(a), visiveisAbas[a]) << a;
    EXPECT_TRUE(t.marcado("OPTANALITICO"));
    for (const char* lista : {"CMBNOME_DEPTO", "CMBPARTN", "CMBFABRICANTE", "CMBMODELO", "CMBEQUIPAMENTO", "CMBCOR",
                              "CMBFOTO", "CMBDEVOLUCAOMATERIAL", "CMBCAIXA", "CMBORIGEMPRODUTO", "CMBTIPOITEM",
                              "CMBCODPOSE", "CMBUNIDADE_TRIB", "CMBUNIDADE"})
        EXPECT_FALSE(itensCombo(t, lista).isEmpty()) << lista;
    // These four texts are preset on entry, so an untouched filter is not necessarily an empty
    // one.
    EXPECT_EQ(t.legenda("CMBDEVOLUCAOMATERIAL"), "RESTRITO");
    EXPECT_EQ(t.legenda("CMBTIPOITEM"), QStringLiteral("09 – Serviços"));
    EXPECT_EQ(t.legenda("CMBUNIDADE_TRIB"), "PECA/PRODUTO");
    EXPECT_EQ(t.legenda("CMBUNIDADE"), "PECA/PRODUTO");
    EXPECT_EQ(itensCombo(t, "CMBORDENAR"), (QStringList{"Data de Cadastro", QStringLiteral("Data de Atualização"),
                                                        "Produto", "Codigo", "PN Cliente"}));
    // The order is preset to "Codigo", yet the search is still not offered below: a preset text
    // does not count as a choice.
    EXPECT_EQ(t.legenda("CMBORDENAR"), "Codigo");
    EXPECT_EQ(t.legenda("CMBFILTRO"), "Data Cadastro");
    EXPECT_EQ(t.legenda("CMBGRID"), "NORMAL");
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), QStringList{});
    // report 370 offers the search once an order is chosen; report 45 at once
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    escolherTexto(t, "CMBORDENAR", "Produto");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // The report is changed without going through Cancelar. The order list of report 370 must be
    // emptied by the change, and the search must be offered without an order.
    escolherTexto(t, "CMBOPCAO", PENDENCIA_REPARO);
    EXPECT_EQ(t.legenda("LBLcREL"), "45");
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(itensCombo(t, "CMBORDENAR"), QStringList{});

    // Cancelar goes back to the process choice; the lists stay
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_FALSE(itensCombo(t, "CMBFABRICANTE").isEmpty());
    // no help of its own: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    clicar(t, "BTAJUDA");
    EXPECT_TRUE(mensagens.consumido());
    clicar(t, "BtSair");
    // Leaving unloads the form, so t must not be used after this point.
    EXPECT_FALSE(Registro::carregada<Tela>());

}

// The consult mode's process leads to the register's list, as the report's does: its filters and
// the search at once, no report to choose; the search lists the register; Cancelar goes back.
TEST_F(ConsultaCadastroServico, TheConsultationListsTheRegisterAsTheReportDoes)
{
    // The register is narrowed before the screen is opened, so the five rows checked below are
    // known exactly.
    somenteDoRegistro();
    auto& c = abrir("MNUCSTACAD");
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Consultar Cadastro Serviço"));
    EXPECT_EQ(c.legenda("LBLMDADOS"), QStringLiteral("CONSULTAR CADASTRO SERVIÇO"));
    EXPECT_EQ(itensCombo(c, "CMBSEL"), QStringList{QStringLiteral("CCS01-CONSULTAR CADASTRO SERVIÇO")});
    escolherTexto(c, "CMBSEL", QStringLiteral("CCS01-CONSULTAR CADASTRO SERVIÇO"));
    EXPECT_EQ(c.legenda("LBLPROCESSO"), "CONSULTAR");
    EXPECT_EQ(botoes(c), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_TRUE(c.visivel("FRAOPCAO"));
    EXPECT_FALSE(c.visivel("CMBOPCAO")) << "one list: no report to choose";
    EXPECT_TRUE(c.visivel("TABGERAL"));
    EXPECT_EQ(c.TABGERAL->Tab(), Tela::ABA_PESQUISA);
    EXPECT_EQ(c.legenda("LBLAJUDA"), services::AJUDA_PESQUISA_RELATORIO(true));
    EXPECT_FALSE(itensCombo(c, "CMBFABRICANTE").isEmpty()) << "the register's filters";
    EXPECT_EQ(c.legenda("CMBORDENAR"), "Codigo");
    clicar(c, "BTPESQUISAR");
    EXPECT_EQ(c.TABGERAL->Tab(), Tela::ABA_RESULTADO);
    // The grid has one row for each part number, not for each product: 7951 has two part numbers
    // and appears twice, so four products give the five rows counted in the caption.
    EXPECT_EQ(coluna(c, "GRIDDADOS", 0), (QStringList{"7951", "7951", "7952", "7953", "7954"}));
    EXPECT_EQ(c.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 5 Items");
    clicar(c, "BTCANCELAR");
    EXPECT_TRUE(c.visivel("FRAOPCAO"));
    EXPECT_FALSE(c.visivel("TABGERAL"));
    // Cancelar takes the step caption from "CONSULTAR" back to "INICIAR", the state in which a
    // process can be chosen again.
    EXPECT_EQ(c.legenda("LBLPROCESSO"), "INICIAR");
}

TEST_F(ConsultaCadastroServico, TheCascadeOffersOnlyTheChosenManufacturersBrandsTypesAndClasses)
{
    auto& t = relatorio();
    // Each level of the cascade stays hidden until the level above it is chosen, so the choices
    // below must follow the order manufacturer, brand, type, class.
    EXPECT_FALSE(t.visivel("CMBMARCA"));
    escolherTexto(t, "CMBFABRICANTE", "ACME REGISTRO");
    EXPECT_EQ(t.legenda("LBLcFABR"), "7901");
    EXPECT_EQ(itensCombo(t, "CMBMARCA"), (QStringList{"ALFA", "OMEGA"}));
    // ACME's "ALFA", not the first brand of that name in the table
    escolherTexto(t, "CMBMARCA", "ALFA");
    // The name "ALFA" exists under both manufacturers. Under ACME (7901) it must resolve to 7911,
    // and further down, under BETA, the same name must give 7921. A lookup by name alone would mix
    // the two up.
    EXPECT_EQ(t.legenda("LBLcMAR"), "7911");
    EXPECT_EQ(itensCombo(t, "CMBEQUIPAMENTO"), (QStringList{"SERVIDOR RACK", "SWITCH GERENCIAVEL"}));
    escolherTexto(t, "CMBEQUIPAMENTO", "SERVIDOR RACK");
    EXPECT_EQ(t.legenda("LBLEQP"), "7931");
    EXPECT_EQ(itensCombo(t, "CMBCLASSE"), (QStringList{"FONTE RACK", "VENTOINHA"}));
    escolherTexto(t, "CMBCLASSE", "VENTOINHA");
    EXPECT_EQ(t.legenda("LBLCLPROD"), "7942");
    // the model group stays hidden after a cascade choice
    EXPECT_FALSE(t.visivel("CMBMODELO"));
    EXPECT_EQ(t.legenda("LBLcMODE"), "");

    // This type has no classes. The message must be queued before the choice that raises it, and
    // afterwards the class list is hidden and the code 7942 of the earlier class is gone, so it
    // cannot go on filtering under another type.
    mensagens.esperar("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO");
    escolherTexto(t, "CMBEQUIPAMENTO", "SWITCH GERENCIAVEL");
    EXPECT_FALSE(t.visivel("CMBCLASSE"));
    EXPECT_EQ(t.legenda("LBLCLPROD"), "");

    // another manufacturer empties the levels under it
    escolherTexto(t, "CMBFABRICANTE", "BETA REGISTRO");
    for (const char* codigo : {"LBLcMAR", "LBLEQP", "LBLCLPROD"}) EXPECT_EQ(t.legenda(codigo), "") << codigo;
    EXPECT_FALSE(t.visivel("CMBEQUIPAMENTO"));
    EXPECT_EQ(itensCombo(t, "CMBMARCA"), QStringList{"ALFA"});
    escolherTexto(t, "CMBMARCA", "ALFA");
    // The same brand name now gives BETA's code, and the type list below it holds BETA's one type
    // instead of ACME's two.
    EXPECT_EQ(t.legenda("LBLcMAR"), "7921");
    EXPECT_EQ(itensCombo(t, "CMBEQUIPAMENTO"), QStringList{"ROTEADOR"});

    // the possession kind 3 asks for the holder's CNPJ, IE and UF
    const QStringList posse = {nomeDaMatriz("LBL", 36), nomeDaMatriz("LBL", 37), nomeDaMatriz("LBL", 38),
                               "TXTCNPJ_POSSE",         "TXTIE_POSSE",           "TXTUF_POSSE"};
    // The possession list is on the fiscal tab, so that tab is brought to the front first. The
    // captions and boxes gathered above appear and disappear as one group with the chosen kind.
    escolherAba(t, "TABGERAL", Tela::ABA_FISCAL);
    escolherTexto(t, "CMBCODPOSE", "EM PODER DE TERCEIROS");
    EXPECT_EQ(t.legenda("LBLCODPOSSE"), "3");
    for (const QString& c : posse) EXPECT_TRUE(t.visivel(c)) << c.toStdString();
    // The focus moves to the first box to be filled in, the CNPJ.
    EXPECT_EQ(t.controleComFoco(), t.TXTCNPJ_POSSE);
    escolherTexto(t, "CMBCODPOSE", "PROPRIO");
    // A kind without a third party hides the whole group again, captions included.
    for (const QString& c : posse) EXPECT_FALSE(t.visivel(c)) << c.toStdString();
}

TEST_F(ConsultaCadastroServico, TheSearchListsEachServiceProductOncePerPartNumberUnderItsFilters)
{
    somenteDoRegistro();
    auto& t = relatorio();
    pesquisar(t);
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 5 Items");
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_RESULTADO);
    // After a search the button for it gives way to print and export, which work on the rows just
    // found.
    EXPECT_EQ(botoes(t), (QStringList{"BtImp", "BTEXCEL", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    // "Codigo" orders by the key: 7951 (code 9951) before 7954 (code 1954)
    EXPECT_EQ(coluna(t, "GRIDDADOS", 0), (QStringList{"7951", "7951", "7952", "7953", "7954"}));
    // Only the order of the products is fixed by the search. The two part numbers of 7951 may come
    // either way round, so the first two entries are sorted before comparing.
    QStringList pns = coluna(t, "GRIDDADOS", 3);
    std::sort(pns.begin(), pns.begin() + 2);  // one product's part numbers in the database's order
    EXPECT_EQ(pns, (QStringList{"PN-7951A", "PN-7951B", "PN-7952", "", "PN-7954"}));
    // Row 0 of the grid holds the column headings; the found rows start at 1.
    EXPECT_EQ(linha(t, "GRIDDADOS", 0),
              (QStringList{"CODPROD", "CODIGO", QStringLiteral("DESCRIÇÃO DO PRODUTO"), "PN CLIENTE", "EQUIPAMENTO",
                           "CLASSE DO PRODUT0", "FABRICANTE", "MARCA", "DM", "Departamento", "Setor", "NCM"}));
    QStringList primeira = linha(t, "GRIDDADOS", 1);
    // Which part number comes first is up to the database, so the last letter is cut off: both
    // "PN-7951A" and "PN-7951B" become "PN-7951".
    primeira[3] = primeira[3].left(7);
    EXPECT_EQ(primeira, (QStringList{"7951", "9951", "SERVIDOR ACME FONTE REDUNDANTE DE ALTA POTENCIA", "PN-7951",
                                     "SERVIDOR RACK", "FONTE RACK", "ACME REGISTRO", "ALFA", "N", "LABORATORIO",
                                     "LAB NOTEBOOK", "84715010"}));
    // without a service row: no type, class or rule; a Null class keeps the part number
    EXPECT_EQ(linha(t, "GRIDDADOS", 4).mid(3, 6), (QStringList{"", "", "", "ACME REGISTRO", "OMEGA", ""}));
    // mid(3, 3) takes the columns 3 to 5: part number, type and class. Product 7952 has a type but
    // no class, and must still be listed with its part number.
    EXPECT_EQ(linha(t, "GRIDDADOS", 3).mid(3, 3), (QStringList{"PN-7952", "ROTEADOR", ""}));

    // a filter ends the finished search
    escolherAba(t, "TABGERAL", Tela::ABA_PESQUISA);
    escolherTexto(t, "CMBFABRICANTE", "ACME REGISTRO");
    // Print and export go away and the result tab is hidden, so rows found under the earlier
    // filters can no longer be printed or exported as if they matched the new ones.
    EXPECT_EQ(botoes(t), (QStringList{"BTPESQUISAR", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_RESULTADO));
    // The screen is closed so that each case below starts on a new one, without filters left over
    // from this part.
    clicar(t, "BtSair");

    // One search of the table below. The name appears in the trace of a failure, filtrar runs
    // between the opening of the report and the search, and produtos holds the expected keys in
    // grid order, with a key repeated for each part number listed.
    struct Caso {
        const char* nome;
        std::function<void(Tela&)> filtrar;
        QStringList produtos;  // empty: nothing found, with the message
    };
    auto data = [](const char* filtro, const char* tipo, const char* texto) {
        // The inner function runs long after data has returned, so it must hold its own copies of
        // the three pointers; references to the parameters would dangle. What they point to are
        // literals, which last for the whole run.
        return [=](Tela& t) {
            escolherAba(t, "TABGERAL", Tela::ABA_PESQUISA);
            escolherTexto(t, "CMBFILTRO", filtro);
            // The kind is chosen before the digits are typed, because it decides how they are
            // read: "0204" under DIA/MES is 2 April, "032021" under MES/ANO is March 2021.
            escolherTexto(t, "CMBDATA", tipo);
            digitar(t, "MSKDATA", texto);
        };
    };
    // The filters work on rows, not on products: the rule "ESPECIAL" keeps only one of the two
    // rows of 7951. In the date cases an empty box filters nothing and lists all five rows, while
    // an impossible date (31/02/2021) or an incomplete one (1503) finds nothing instead of being
    // ignored.
    const Caso casos[] = {
        {"ACME's brand ALFA",
         [](Tela& t) {
             escolherTexto(t, "CMBFABRICANTE", "ACME REGISTRO");
             escolherTexto(t, "CMBMARCA", "ALFA");
         },
         {"7951", "7951", "7954"}},
        {"ACME's type and class",
         [](Tela& t) {
             // The four choices must go from the top level down, since each list is filled by the
             // choice above it. The class is what drops 7954 from the result of the brand case.
             escolherTexto(t, "CMBFABRICANTE", "ACME REGISTRO");
             escolherTexto(t, "CMBMARCA", "ALFA");
             escolherTexto(t, "CMBEQUIPAMENTO", "SERVIDOR RACK");
             escolherTexto(t, "CMBCLASSE", "FONTE RACK");
         },
         {"7951", "7951"}},
        {"the part-number rule", [](Tela& t) { escolherTexto(t, "CMBPARTN", "ESPECIAL"); }, {"7951", "7954"}},
        {"the product's model", [](Tela& t) { escolherTexto(t, "CMBMODELO", "MODELO REGISTRO"); }, {"7954"}},
        {"an untouched date box", data("Data Cadastro", "DIA/MES/ANO", ""), {"7951", "7951", "7952", "7953", "7954"}},
        {"registered in March 2021", data("Data Cadastro", "MES/ANO", "032021"), {"7952"}},
        {"registered in 2021", data("Data Cadastro", "ANO", "2021"), {"7952", "7954"}},
        {"updated in 2025", data("Data Atualiz", "ANO", "2025"), {"7951", "7951"}},
        {"registered on day 15", data("Data Cadastro", "DIA", "15"), {"7952"}},
        {"registered on 02/04", data("Data Cadastro", "DIA/MES", "0204"), {"7954"}},
        {"registered on 15/03/2021", data("Data Cadastro", "DIA/MES/ANO", "15032021"), {"7952"}},
        {"a date that does not exist", data("Data Cadastro", "DIA/MES/ANO", "31022021"), {}},
        {"a partly typed date", data("Data Cadastro", "DIA/MES/ANO", "1503"), {}},
        {"a period",
         [](Tela& t) {
             // CMBFILTRO is left at its preset, so the period applies to the registration date.
             // 7952 (15/03/2021) and 7954 (02/04/2021) lie before 01/01/2022 and drop out, while
             // 7951 stays although it was updated in 2025.
             escolherAba(t, "TABGERAL", Tela::ABA_PESQUISA);
             escolherTexto(t, "CMBDATA", "PERIODO");
             // A period is typed in two boxes of its own, so the box for a single date must give
             // way.
             EXPECT_FALSE(t.visivel("MSKDATA"));
             digitar(t, "MSKDATAINICIO", "01012022");
             digitar(t, "MSKDATAFIM", "31122024");
         },
         {"7951", "7951", "7953"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& u = relatorio();
        c.filtrar(u);
        // The message comes up while the search runs, so it has to be queued before the click.
        if (c.produtos.isEmpty()) mensagens.esperar(NADA);
        pesquisar(u);
        if (c.produtos.isEmpty()) {
            // The one row left is the heading: an empty result clears the rows of the grid and
            // offers nothing to print.
            EXPECT_EQ(linhas(u, "GRIDDADOS"), 1);
            EXPECT_FALSE(u.visivel("BtImp"));
        } else {
            EXPECT_EQ(coluna(u, "GRIDDADOS", 0), c.produtos);
            EXPECT_EQ(u.legenda("LBLITENSELECIONADOS"),
                      QStringLiteral("Foram selecionados >> %1 Items").arg(c.produtos.size()));
        }
        // The wait cursor must be released on both paths, also when nothing was found.
        EXPECT_EQ(ui::CursorEspera::ativos(), 0);
        clicar(u, "BtSair");
    }
}

TEST_F(ConsultaCadastroServico, ThePanelShowsTheProductFoundOrTheOneConfirmedInTheLookup)
{
    auto& t = relatorio();
    auto& p = t.painel;
    EXPECT_EQ(t.legenda("FRAPRODUTO"), "ESTOQUE");
    // the panel opens in its search by code: the code box alone, no name box or caption over it
    EXPECT_TRUE(t.visivel("TXTCODPECA") && t.visivel("LBLMCSTCODIGO"));
    EXPECT_FALSE(t.visivel("TXTPNCLIENTE") || t.visivel("LBLMCSTPNPRODUTO"));
    // The kind of product changes the caption of the frame and decides which products the panel
    // can find. It is set to service before the part number is searched.
    clicar(t, "OPTTIPO_SERVICO");
    EXPECT_EQ(t.legenda("FRAPRODUTO"), "PRODUTO");
    clicar(t, "OPTBUSCA_PNCLIENTE");
    EXPECT_EQ(t.legenda("LBLMCSTPNPRODUTO"), "PN CLIENTE");
    // the full stop stays in a part number, the comma goes; what is typed arrives in upper case
    digitar(t, "TXTPNCLIENTE", "pn-79,52.");
    EXPECT_EQ(t.legenda("TXTPNCLIENTE"), "PN-7952.");
    // The full stop kept by the box would make this a different part number, so the text is typed
    // afresh before the search.
    redigitar(t, "TXTPNCLIENTE", "pn-7952");
    // 13 is the Enter key, which starts the search for what was typed.
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_TRUE(p.escolhido());
    EXPECT_EQ(t.legenda("LBLCODPROD"), "7952");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "7952");
    EXPECT_EQ(t.legenda("LBLPRODUTO"), "ROTEADOR BETA");
    EXPECT_EQ(p.LBLPRODUTO->FontSize(), 20);    // 13 characters
    EXPECT_EQ(p.LBLPNCLIENTE->FontSize(), 24);  // 7 characters
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // a stock product is no service product
    clicar(t, "BTAPAGADOR");
    // The eraser empties the panel, so the failed search that follows cannot pass on the product
    // found before.
    EXPECT_EQ(t.legenda("LBLCODPROD"), "");
    clicar(t, "OPTBUSCA_CODIGO");
    mensagens.esperar("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS");
    digitar(t, "TXTCODPECA", "7955");
    teclar(t, "TXTCODPECA", 13);
    EXPECT_FALSE(p.escolhido());

    // the lookup's confirmed product fills the panel
    telas.aoAbrir("SIS_FRMACESSO_CSTPRODUTO", [](Form& f) {
        // The handler is registered before the button is clicked, because it has to act on the
        // lookup while that click is still running. The cast relies on the form name given to
        // aoAbrir belonging to this dialog class.
        auto& d = static_cast<dialogs::SIS_FRMACESSO_CSTPRODUTO&>(f);
        digitar(d, "TXTPESQUISA", "servidor acme ventoinha");
        teclar(d, "TXTPESQUISA", 13);
        clicarGrade(d, "GRIDESTOQUE", 1, 3);
        clicar(d, "BTCONFIRMAR");
    });
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(G_CONTEXTO, "RELATORIO CADSERVICO");
    // The key and the code differ for this product (7954 and 1954), which shows that each caption
    // gets its own value.
    EXPECT_EQ(t.legenda("LBLCODPROD"), "7954");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "1954");
    EXPECT_TRUE(p.escolhido());
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

// The error log knows the panel's steps on this screen by the names this screen stores: the
// clearing of the code box by "LBLMCSTCODIGO_Click " with its trailing blank.
TEST_F(ConsultaCadastroServico, AFailureEmptyingTheCodeBoxIsReportedUnderTheRegistrysStoredName)
{
    auto& t = relatorio();
    // The box needs a text to lose: Qt emits textChanged only when the text really changes. It is
    // typed before the failing slot is connected, since the typing would otherwise set the failure
    // off itself.
    digitar(t, "TXTCODPECA", "7952");
    std::vector<std::pair<QString, QString>> relatados;
    // What is recorded is the code and the procedure name held in the globals at the moment of the
    // report, not the exception, since those two are what the log would store.
    definirRelatorErro([&](Form*, const ErroExecucao&) { relatados.emplace_back(G_COD_ERRO, G_PROCEDIMENTO); });
    // the box fails as its text is emptied, straight from its signal (its Change event has a
    // boundary of its own)
    QObject::connect(t.painel.TXTCODPECA, &QLineEdit::textChanged, t.painel.TXTCODPECA,
                     [] { throw std::runtime_error("falha ao esvaziar"); });
    clicar(t, "LBLMCSTCODIGO");
    // The whole list is compared, so the failure must be reported exactly once.
    EXPECT_EQ(relatados, (std::vector<std::pair<QString, QString>>{
                             {QStringLiteral("S-0207-00010"), QStringLiteral("LBLMCSTCODIGO_Click ")}}));
}

TEST_F(ConsultaCadastroServico, ThePrintedReportIsOneLandscapeJobPerCopyWithItsTitleRowsAndFooters)
{
    // The five rows of the register and the 52 inserted below make 57, one more than the 56 that
    // fit on the first page. The numbers are padded to two digits, from PN-X01 to PN-X52.
    somenteDoRegistro();
    // 52 more part numbers of 7954: 57 rows
    for (int i = 1; i <= 52; ++i)
        executar(QStringLiteral("INSERT INTO sis_produto_pncliente (CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) "
                                "VALUES (7954, 'S', 2, 'PN-X%1', 'E')")
                     .arg(i, 2, 10, QChar('0')));
    impressoras.instalar({"LASER"});
    auto& t = relatorio();
    pesquisar(t);
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 57 Items");
    // the part numbers of rows 56 and 57, both of 7954 (a product's part numbers come in the
    // database's order)
    const QString pn56 = t.GRIDDADOS->TextMatrix(56, 3) + " | ", pn57 = t.GRIDDADOS->TextMatrix(57, 3) + " | ";
    // Product 7954 is last in the order by key and fills rows 5 to 57 with its 53 part numbers.
    // The checks on the page break are built on this, so the test stops here if it does not hold.
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(56, 0), "7954");
    ASSERT_EQ(t.GRIDDADOS->TextMatrix(57, 0), "7954");

    // a cancelled dialog prints nothing and says nothing
    impressoras.cancelarDialogo();
    clicar(t, "BtImp");
    EXPECT_TRUE(impressoras.documentos().empty());
    // The button stays after a cancelled dialog, so the user can try again without another search.
    EXPECT_TRUE(t.visivel("BtImp"));

    // Two copies are asked for, and they must come out as two separate jobs, each complete with
    // both pages, not as one job with a copy count.
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar("Relatorios Impressos Com Sucesso !!!!");
    clicar(t, "BtImp");
    // A finished print takes its button away, unlike the cancelled one above.
    EXPECT_FALSE(t.visivel("BtImp"));
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        EXPECT_TRUE(d.encerrado);
        ASSERT_EQ(d.paginas.size(), 2u);
        EXPECT_EQ(d.paginas[0].formato.orientacao, impressao::PAISAGEM);
        const QStringList l = linhasImpressas(d);
        // A printed line reads as pieces of the form "column:text" joined by " | ", so the numbers
        // in these texts check the position of each piece as well.
        EXPECT_TRUE(d.paginas[0].texto(0).contains("135:MERIDANO18 | 150:17/12/2026  10:00:00"))
            << d.paginas[0].texto(0).toStdString();
        // The lines of both pages are searched together, so a count of 1 means that the title line
        // is not repeated on the second page.
        EXPECT_EQ(l.filter(QStringLiteral("RCS01-RELATORIO CADASTRO SERVIÇO    Relatorio .: PADRÃO-GERAL - Ordenadas "
                                          "Por .: Codigo | 175:Foram selecionados >> 57 Items"))
                      .size(),
                  1)
            << l.join('\n').toStdString();
        EXPECT_EQ(l.filter("0051-RDPDFISCALRSNF").size(), 2);
        EXPECT_EQ(pagina(d, "Pág .: 1"), 1);
        EXPECT_EQ(pagina(d, "Pág .: 2"), 2);
        // rows 56 and 57 on either side of the page break; codes padded to six digits
        EXPECT_EQ(pagina(d, "6:001954 | 15:SERVIDOR ACME VENTOINHA | 60:" + pn56), 1);
        // Page 2 as the first match proves that row 57 is not on page 1 as well. The separator at
        // the end of pn57 makes sure that the whole part number was printed.
        EXPECT_EQ(pagina(d, "6:001954 | 15:SERVIDOR ACME VENTOINHA | 60:" + pn57), 2);
        // The name is cut after 30 characters and marked: "SERVIDOR ACME FONTE REDUNDANTE" is
        // exactly 30 long. "SERVIDOR ACME VENTOINHA" above has 23 and is printed whole.
        EXPECT_EQ(pagina(d, "6:009951 | 15:SERVIDOR ACME FONTE REDUNDANTE… | 60:PN-7951A | 76:N"), 1);
    }

    // the synthetic option prints nothing: its print button is not offered
    escolherAba(t, "TABGERAL", Tela::ABA_PESQUISA);
    clicar(t, "OPTSINTETICO");
    EXPECT_FALSE(t.visivel("BtImp"));
}

TEST_F(ConsultaCadastroServico, TheTitleNamesWhatWasChosenAndTheSyntheticSearchNeedsAGrouping)
{
    struct Caso {
        bool produto, setor, status;
        const char* ordem;
    };
    // Each chosen grouping adds its name after a plus sign, always in the order product, sector,
    // status. With none chosen the text is "GERAL" instead of an empty one.
    for (const Caso& c : {Caso{false, false, false, "GERAL"}, Caso{true, false, true, "+PRODUTO+STATUS"},
                          Caso{true, true, true, "+PRODUTO+SETOR+STATUS"}, Caso{false, true, false, "+SETOR"}})
        EXPECT_EQ(ORDEM_RELATORIO(c.produto, c.setor, c.status), c.ordem);

    auto& t = relatorio();
    clicar(t, "OPTSINTETICO");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_INFORMACOES));
    mensagens.esperar(
        "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU "
        "NOTA FISCAL OU STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA");
    pesquisar(t);
    EXPECT_EQ(G_VER, "VER");
    // The refused search keeps its button, so the user can mark a grouping and go on from there.
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    escolherAba(t, "TABGERAL", Tela::ABA_SINTETICO);
    clicar(t, "CHKAGRP_RAZAO");
    // The button is clicked directly, as the order was chosen in the first attempt and the search
    // is still on offer. Now it disappears, which tells the accepted search from the refused one.
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("BtImp"));
}

TEST_F(ConsultaCadastroServico, TheExportIsAWorkbookOfTheGridUnderItsTitle)
{
    somenteDoRegistro();
    auto& t = relatorio();
    pesquisar(t);
    clicar(t, "BTEXCEL");
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    // The export must have opened exactly one file; the test stops here otherwise, since the lines
    // below read the first entry.
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx f = lerXlsx(documentosAbertos[0]);
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    EXPECT_EQ(f.texto("B1"), "RELATORIO DEREC");
    // The headings are in row 3 of the sheet, so grid row n goes to sheet row n + 3. The five
    // found rows fill rows 4 to 8, and row 9 must be empty.
    EXPECT_EQ(f.texto("A3"), "CODPROD");
    EXPECT_EQ(f.texto("L3"), "NCM");
    EXPECT_EQ(f.texto("A4"), "7951");
    // Compared as a set, because the two part numbers of 7951 may come in either order.
    EXPECT_EQ((QSet<QString>{f.texto("D4"), f.texto("D5")}), (QSet<QString>{"PN-7951A", "PN-7951B"}));
    EXPECT_EQ(f.texto("A8"), "7954");
    EXPECT_EQ(f.texto("A9"), "");
    QFile::remove(documentosAbertos[0]);
}

// The register's list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(ConsultaCadastroServico, AListLongerThanASheetGoesWholeIntoTwoSheets)
{
    somenteDoRegistro();
    auto& t = relatorio();
    pesquisar(t);
    // It is built from the grid only after the search has filled it, so it works on rows of the
    // real shape.
    const ListaLonga lista(*t.GRIDDADOS);
    FolhaXlsx inicio;
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("A4"), "7951") << "the search's first row";
}

TEST_F(ConsultaCadastroServico, TheReportOnTheSystemPrintersIsAPdfWithASecondPageFromRow57)
{
    SistemaSemImpressoras sistema;
    // The provider is set by address and sistema is a local, so it has to be replaced before the
    // test ends. That is done ahead of the assertions below: a failing ASSERT returns at once and
    // would leave a pointer to a destroyed object.
    impressao::definirProvedor(&sistema);
    FolhaRegistro f = folhaGeral();
    // The first document gets 57 rows and the second, after pop_back, 56. Together they pin the
    // page break down to the exact row.
    for (int i = 1; i <= 57; ++i)
        f.linhas.push_back({QString::number(i), QString::number(i), "PRODUTO", "PN", "EQP", "CLASSE", "FABR", "MARCA",
                            "N", "DEPTO", "SETOR", "NCM"});
    RELATORIO_PDCIAFISCALSAIDA_RSNF(f);
    f.linhas.pop_back();
    RELATORIO_PDCIAFISCALSAIDA_RSNF(f);
    // Back to the test printers before anything is asserted.
    impressao::definirProvedor(&impressoras);
    ASSERT_EQ(documentosAbertos.size(), 2u);
    EXPECT_EQ(paginasPdf(documentosAbertos[0]), 2);
    EXPECT_EQ(paginasPdf(documentosAbertos[1]), 1);
    for (const QString& d : documentosAbertos) QFile::remove(d);
}

// A product whose texts are all longer than their columns: each cut column ends in the cut's mark.
TEST_F(ConsultaCadastroServico, EachColumnCutsAValueLongerThanItsCutWithTheMark)
{
    impressoras.instalar({"LASER"});
    // campo points to the text member of the row, tab is the position where its column is printed,
    // and corte is the number of characters that fit before the cut.
    struct Coluna {
        QString ProdutoRegistro::*campo;
        int tab, corte;
    };
    const Coluna colunas[] = {{&ProdutoRegistro::NOME_PRODUTO, 15, 30}, {&ProdutoRegistro::PN_CLIENTE, 60, 25},
                              {&ProdutoRegistro::FABRICANTE, 80, 30},   {&ProdutoRegistro::MARCA, 120, 30},
                              {&ProdutoRegistro::NOME_EQP, 160, 30},    {&ProdutoRegistro::CLASSE_PRODUTO, 190, 30},
                              {&ProdutoRegistro::NOME_DEPTO, 230, 9}};
    ProdutoRegistro r{"9951", "9951", {}, {}, {}, {}, {}, {}, "N", {}, "SETOR", "NCM"};
    // The tab in the text makes each value different, so a value printed in the wrong column would
    // be noticed. At 45 or 46 characters each is longer than the widest cut, 30. The expression
    // reads as r.*(c.campo), since the plain dot binds first.
    for (const Coluna& c : colunas)
        r.*c.campo = QStringLiteral("TEXTO DA COLUNA %1 MAIS LONGO QUE O SEU CORTE").arg(c.tab);
    FolhaRegistro f = folhaGeral();
    f.linhas.push_back(r);
    RELATORIO_PDCIAFISCALSAIDA_RSNF(f);
    QString linha;
    for (const QString& l : linhasImpressas(impressoras.ultimo()))
        if (l.contains("6:009951")) linha = l;
    // Without the row there is nothing to compare, so the test stops here instead of reporting a
    // failure for every column.
    ASSERT_FALSE(linha.isEmpty());
    // An empty answer means that the column was cut at its width and carries the mark; the
    // expected values come from the same table that filled the row.
    for (const Coluna& c : colunas)
        EXPECT_EQ(corteSemMarca(linha, c.tab, r.*c.campo, c.corte), QString()) << linha.toStdString();
}

// The demo installation: the menu entry opens the inquiry on the demo's rows.
class ConsultaCadastroServicoDemo : public cadastro::TesteDemo {};

TEST_F(ConsultaCadastroServicoDemo, TheMenuListsPrintsAndExportsTheDemoRegister)
{
    // The steps are written out because the helpers of the other fixture are not available in this
    // class.
    clicar(tela<core::ABERTURA>(), "MNURELCAD");
    auto& t = tela<Tela>();
    escolherTexto(t, "CMBSEL", PROCESSO);
    escolherTexto(t, "CMBOPCAO", CADASTRO);
    escolherTexto(t, "CMBFABRICANTE", "ACME");
    EXPECT_EQ(itensCombo(t, "CMBMARCA"), (QStringList{"ALFA", "OMEGA"}));
    escolherTexto(t, "CMBMARCA", "ALFA");
    // No order is chosen before this search, so it runs with the one preset on entry.
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"), "Foram selecionados >> 3 Items");
    // The heading row counts too: three found rows make four.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar("Relatorios Impressos Com Sucesso !!!!");
    clicar(t, "BtImp");
    EXPECT_EQ(impressoras.documentos().size(), 1u);
    // The export is still available after a print, since printing takes only its own button away.
    clicar(t, "BTEXCEL");
    ASSERT_EQ(documentosAbertos.size(), 1u);
    QFile::remove(documentosAbertos[0]);
}

}  // namespace
