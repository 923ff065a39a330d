// The own NF-e lookup by number as a user reaches it from the main window's menu: the process
// list, the entry band, a document shown on every page, the numbers refused, a new document on a
// clean screen, the relation layouts, the product report and the error codes of the screen.

#include "docfiscal.h"

#include "support/oficina_detalhe_documento.h"

#include "fiscal_detail/FISCAL_FRMCTe_PROPRIO_DETALHE.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_FRMCTe_PROPRIO_DETALHE;
using suporte::clicar;
using suporte::escolherTexto;

namespace {

// Drives the document screen as a user does, from the menu through process, emission kind and
// number to Enter, then reads its labels, tabs and grids. The fixture's helpers build on each
// other: entrada() calls abrir(), and numero() needs the entry band that entrada() reaches.
// Expected messages, dialog answers and error reports are registered before the action that brings
// them up. To make a step fail, a test renames a table the step reads, then restores the name and
// unloads the screens before the next case.
const QString NAO_LOCALIZADO = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");

// Gives the captions of the visible tabs in tab order, so one comparison checks both which pages
// show and how they are ordered.
QStringList visiveis(const Abas& a)
{
    QStringList r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << a.TabCaption(i);
    return r;
}

// The helpers abrir() and numero() hide those of docfiscal::Teste, which open and drive another
// screen. The base's coluna() is still used, under its qualified name.
class CteProprioDetalhe : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        // The base goes first: it registers the screens and loads the lookup rows on which the
        // document rows are laid.
        docfiscal::Teste::SetUp();
        oficina::carregarDetalheDocumento();
    }

    // The screen as the menu opens it.
    static FISCAL_FRMCTe_PROPRIO_DETALHE& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_DOCFISCAL_CTE_PROPRIO"));
        return tela<FISCAL_FRMCTe_PROPRIO_DETALHE>();
    }

    static void numero(FISCAL_FRMCTe_PROPRIO_DETALHE& t, const QString& n)
    {
        // The box is emptied first, so that a number refused before does not run into the next one
        // when a test enters several in a row.
        t.TXTNUMERO->setText(QString());
        suporte::digitar(t, "TXTNUMERO", n);
        // Key 13 is Enter; typing alone does not start the lookup.
        suporte::teclar(t, "TXTNUMERO", 13);
    }

    // The screen at the entry band of process "NFe" with the emission kind chosen.
    static FISCAL_FRMCTe_PROPRIO_DETALHE& entrada(const QString& emissao = QStringLiteral("EMISSÃO PROPRIA"))
    {
        auto& t = abrir();
        // The process comes before the emission kind, because CMBOPCAO belongs to the entry band
        // that choosing "NFe" opens.
        escolherTexto(t, "CMBSEL", QStringLiteral("NFe"));
        escolherTexto(t, "CMBOPCAO", emissao);
        return t;
    }

    static QStringList botoes(const FISCAL_FRMCTe_PROPRIO_DETALHE& t)
    {
        QStringList r;
        // isHidden() reads the button's own flag and not that of its parents, so the result does
        // not depend on the window being on screen. The names come in the order of this list, not
        // in that of the layout.
        for (Botao* b : {t.BtCancelar, t.BTRPROD, t.BTDANFE, t.BTXML, t.BTPDF, t.BtSair})
            if (!b->isHidden()) r << b->objectName();
        return r;
    }
};

TEST_F(CteProprioDetalhe, TheMenuOpensTheProcessListAndTheNumberShowsTheDocument)
{
    auto& t = abrir();
    EXPECT_EQ(t.windowTitle(), "CONSULTA - NOTA FISCAL");
    // the window's two rules: along its top edge and under the button row
    for (auto [nome, y] : {std::pair{"Line1", 0}, {"Line5", 1080}}) {
        // ASSERT ends the test here if the rule is missing, before controle() is used to reach its
        // geometry.
        ASSERT_TRUE(t.temControle(QString::fromLatin1(nome))) << nome;
        const QRect r = t.controle(QString::fromLatin1(nome))->geometry();
        // 1080 is in the form's units, while the Qt geometry is in pixels, hence px().
        EXPECT_EQ(r.y(), px(y)) << nome;
        EXPECT_EQ(r.x(), 0) << nome;
        EXPECT_EQ(r.width(), t.width()) << nome;
        EXPECT_TRUE(t.visivel(nome)) << nome;
    }
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(suporte::itensCombo(t, "CMBSEL"), (QStringList{"NFCe", "NFe", "PRENOTA FISCAL"}));
    EXPECT_EQ(botoes(t), (QStringList{"BtSair"}));
    EXPECT_FALSE(t.GRIDDADOS->isHidden());
    EXPECT_EQ(t.GRIDDADOS->Cols(), 16);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "PROTOCOLO COLETA ");

    // The message comes up while the choice is being handled, so it has to be announced
    // beforehand; consumido() then shows that it really appeared.
    mensagens.esperar(QStringLiteral("CONSULTA NÃO DISPONIVEL - NESTA VERSAO"));
    escolherTexto(t, "CMBSEL", QStringLiteral("NFCe"));
    EXPECT_TRUE(mensagens.consumido());
    // The refused NFCe does not block the list: another process can be chosen straight away,
    // without Cancel.
    escolherTexto(t, "CMBSEL", QStringLiteral("NFe"));
    EXPECT_EQ(t.LBLPSE->text(), "879");
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "INFORME A NFe E TECLE ENTER");
    EXPECT_EQ(suporte::itensCombo(t, "CMBOPCAO"), (QStringList{"EMISSÃO PROPRIA", "EMISSÃO TERCEIRO"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "EMISSÃO PROPRIA");
    EXPECT_EQ(botoes(t), (QStringList{"BtCancelar", "BtSair"}));

    numero(t, QStringLiteral("1234"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(botoes(t), (QStringList{"BtCancelar", "BTRPROD", "BTDANFE", "BTXML", "BTPDF", "BtSair"}));
    EXPECT_EQ(visiveis(*t.TABGERAL), (QStringList{"NOTA FISCAL", "CTRL E/S", "PRODUTOS ", "RAZÃO SOCIAL", "FISCAL",
                                                  "FAT/FIN", "TRANSPORTE", "+DETALHES"}));
    EXPECT_EQ(visiveis(*t.TABNOTA), (QStringList{"EMISSÃO", "PRENOTA", "RMX", "+DETALHES"}));
    EXPECT_EQ(visiveis(*t.TABDETALHES), (QStringList{"DADOS ADICIONAIS"}));
    // Captions are compared as displayed: the number is padded to six digits, so 1234 reads
    // "001234", amounts use the decimal comma, and the environment keeps its leading space.
    const std::pair<const char*, const char*> esperados[] = {
        {"LBLNR_DF", "001234"},
        {"LBLTPEMISSAO", "1-normal"},
        {"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"},
        {"LBLvTotIPI", "0,00"},
        {"LBLvRECEITA", "1.500,00"},
        {"LBLDESTINATARIO", "FILIAL NORTE"},
        {"LBLTPRS_EMITENTE", "EMPRESA"},
        {"LBLEMITENTE", "OFICINA MODELO LTDA"},
        {"LBLSTATUSMERIDANO", "NF-e AUTORIZADA"},
        {"LBLITEM", "3"},
        {"LBLQTDEITEM", "5"},
    };
    for (auto [rotulo, texto] : esperados) EXPECT_EQ(t.legenda(rotulo), QString::fromUtf8(texto)) << rotulo;
    // the issuer's state and its code stand on the party page, for the user to read
    for (auto [rotulo, texto] : {std::pair{"LBLUFE", "SP"}, std::pair{"LBLcUFE", "35"}}) {
        EXPECT_EQ(t.legenda(rotulo), QString::fromUtf8(texto)) << rotulo;
        EXPECT_TRUE(t.visivel(QString::fromLatin1(rotulo))) << rotulo;
    }
    // status 540 is outside the repair flow: every stage is still to do (red)
    for (const char* n : {"LBLMS_EXPEDICAO", "LBLMS_NF_REGISTRO", "LBLMS_NF_LIBERAR", "LBLMS_CTRLSAIDA_COL_ENTREGA",
                          "LBLMS_NF_CTRLSAIDA"})
        EXPECT_EQ(t.rotulo(n)->BackColor(), 255) << n;
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDPEDIDO, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 0), (QStringList{"1", "2", "3"}));
    // The third row has no serial and must still be listed, with an empty cell.
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 7), (QStringList{"SER-5001", "SER-5002", ""}));
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDFATURA, 0), (QStringList{"1", "2", "3"}));
    // the area beyond the cells: the items' light pink, the relation's bright green
    EXPECT_EQ(t.GRIDPEDIDO->BackColorBkg(), 0xFFC0FF);
    // In these colour values red is the low byte and blue the high one, which is why the 255 of
    // the stage labels above is red.
    EXPECT_EQ(t.GRIDRELDADOS->BackColorBkg(), 0x00FF00);

    // an item click fills the selected-item frame, its cancel hides it again
    suporte::escolherAba(t, "TABGERAL", 2);
    // Row 0 holds the titles, so row 2 is item 2.
    suporte::clicarGrade(t, "GRIDPEDIDO", 2, 0);
    EXPECT_FALSE(t.molduras.at("FRAPRODUTOSEL")->isHidden());
    EXPECT_EQ(t.legenda("LBLITEMSEL") + "/" + t.legenda("LBLCODIGOSEL"), "2/NB-100");
    clicar(t, "BTANULARSEL");
    EXPECT_TRUE(t.molduras.at("FRAPRODUTOSEL")->isHidden());
    // Cancelling also empties the caption, so the item cannot linger in the hidden frame.
    EXPECT_EQ(t.legenda("LBLITEMSEL"), "");
}

// A refused number leaves the screen as it was; after Cancel another document shows on a clean
// screen, with nothing of the one before.
TEST_F(CteProprioDetalhe, RefusedNumbersChangeNothingAndANewDocumentStartsClean)
{
    auto& t = entrada();
    // Three ways to fail share one message: "P12" is not a number, "9999999999" is beyond a 32-bit
    // integer (at most 2147483647), and "5555" is a plain number that is not found.
    for (const char* n : {"P12", "9999999999", "5555"}) {
        mensagens.esperar(NAO_LOCALIZADO);
        numero(t, QString::fromLatin1(n));
        EXPECT_TRUE(mensagens.consumido()) << n;
        // The search frame stays and the pages remain hidden, so the next number can be typed at
        // once.
        EXPECT_FALSE(t.molduras.at("FRAPESQUISA")->isHidden()) << n;
        EXPECT_TRUE(t.TABGERAL->isHidden()) << n;
    }
    numero(t, QStringLiteral("1234"));
    ASSERT_EQ(t.legenda("LBLNR_DF"), "001234");
    // Cancel goes back to the start of the screen, so process and emission kind have to be chosen
    // again.
    clicar(t, "BtCancelar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    escolherTexto(t, "CMBSEL", QStringLiteral("NFe"));
    escolherTexto(t, "CMBOPCAO", QStringLiteral("EMISSÃO TERCEIRO"));
    // The label carries the chosen emission kind as its code; 1 is another party's issue.
    EXPECT_EQ(t.LBLIDF_EM->text(), "1");
    // known among other parties' documents only: it passes the check, and no own document shows
    numero(t, QStringLiteral("4321"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    for (const char* n : {"LBLNR_FISCAL", "LBLTPEMISSAO", "LBLvTotNF", "LBLDESTINATARIO", "LBLRMX", "LBLITEM",
                          "LBLQTDEITEM", "LBLSTATUSMERIDANO", "LBLCHAVE"})
        EXPECT_EQ(t.legenda(n), "") << n;
    // One row is the title row alone: the items of 1234 shown before Cancel are gone.
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 1);
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 1);
    EXPECT_EQ(t.GRIDFATURA->Rows(), 1);
}

TEST_F(CteProprioDetalhe, TheShipmentTypeChoosesTheRelationLayout)
{
    struct Caso {
        const char* numero;
        int colunas;
        QStringList coluna6, coluna9;
    };
    // Document 1240 gets the layout of 8 columns with its serials in column 6. Document 1241 gets
    // the one of 17 columns, which fills columns 6 and 9 from a single row.
    const Caso casos[] = {
        {"1240", 8, {"S-1", "S-2"}, {}},
        {"1241", 17, {"C-5001"}, {"C-5002"}},
    };
    for (const Caso& c : casos) {
        auto& t = entrada();
        numero(t, QString::fromLatin1(c.numero));
        EXPECT_EQ(t.GRIDRELDADOS->Cols(), c.colunas) << c.numero;
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 6), c.coluna6) << c.numero;
        // The narrow layout ends at column 7, so column 9 is read in the wide one only.
        if (c.colunas == 17) {
            EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 9), c.coluna9) << c.numero;
        }
        // Leaving the screen lets the next round come in through the menu again.
        clicar(t, "BtSair");
    }
}

TEST_F(CteProprioDetalhe, RprodPrintsOneJobPerCopyAndACancelledDialogNothing)
{
    impressoras.instalar({"LASER"}, "LASER");
    auto& t = entrada();
    numero(t, QStringLiteral("1234"));
    // The answer to the print dialog is set before the click, because the dialog opens while the
    // click is handled.
    impressoras.cancelarDialogo();
    clicar(t, "BTRPROD");
    EXPECT_TRUE(impressoras.documentos().empty());
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
    clicar(t, "BTRPROD");
    EXPECT_TRUE(mensagens.consumido());
    // Two copies make two separate documents. ASSERT matters here, since the loop below would
    // check nothing on an empty list.
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        QStringList l;
        // The lines of the pages are joined first, so the checks do not depend on where a page
        // breaks.
        for (const auto& p : d.paginas)
            for (int i = 0; i < p.linhas(); ++i) l << p.texto(i);
        EXPECT_TRUE(d.encerrado);
        // filter() keeps the lines that contain the text, so a size of 1 means the heading is
        // printed once per job. The number is padded to nine digits here, not to six as on the
        // screen.
        EXPECT_EQ(l.filter("Nota Fiscal : 000001234-10/12/2026").size(), 1);
        EXPECT_EQ(l.filter("6:005001").size(), 1);
        EXPECT_EQ(l.filter("RELPROD").size(), 1);
    }
}

// A runtime error in a step reaches the error report under the screen's own code and name.
TEST_F(CteProprioDetalhe, AFailingStepReportsTheScreensCode)
{
    struct Caso {
        const char* tabela;
        const char* codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {"fiscal_arqlf_nfe_proprio_chave", "T-0469-00014", "MOSTRAR_DADOS"},
        {"sis_rs_idcadastro", "T-0469-00035", "MOSTRAR_RAZAO"},
        {"fiscal_arqlf_relnota", "T-0469-00038", "CARREGAR_GRIDRELDADOS"},
        {"derec_rmx_reldados", "T-0469-00041", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        {"fin_receita_relcredito", "T-0469-00029", "CARREGAR_GRIDFATURA"},
    };
    // The report has to be installed before the first failure; it is what turns a failing step
    // into a numbered report.
    core::INSTALAR_RELATORIO_ERROS();
    // Report numbers run on across the cases, from 1 to 5, so a case that reported twice would
    // break the one after it.
    long long nr = 0;
    for (const Caso& c : casos) {
        auto& t = entrada();
        // The table goes away after the screen is open, so the failure falls into the steps that
        // the number starts.
        suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QLatin1String(c.tabela)));
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        EXPECT_THROW(numero(t, QStringLiteral("1234")), plataforma::ProgramaEncerrado) << c.codigo;
        // The name is restored before the next case, which has to get past this table to reach its
        // own failing step.
        suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QLatin1String(c.tabela)));
        // The exception leaves the screen half filled; unloading it gives the next entrada() a
        // fresh one.
        Registro::descarregarTudo();
    }
}

// The lists and the configuration no step runs, on the shown document's labels: the invoice
// body and the pre-invoice lines of its fiscal number, the entry book of the typed number and the
// company's NF-e settings; each failing one reports its own code.
TEST_F(CteProprioDetalhe, TheUnwiredListsReadTheShownDocumentAndReportTheirCodes)
{
    // The items go in as 2, 1 and are expected as C-1, C-2, so the grid must sort them itself. 567
    // is the fiscal number of document 1234.
    suporte::executar(
        "INSERT INTO relnota (NR_FISCAL, ITEM, CODIGO, ORIG, CST_ICMS, vUNITARIO) VALUES "
        "(567, 2, 'C-2', '0', '00', 10), (567, 1, 'C-1', '0', '40', 1234.5)");
    suporte::executar("INSERT INTO relprenotadetalhe (NR_FISCAL, CODIGO, RMD, OS_UTIL) VALUES (567, 'X-1', 3, '5001')");
    // The company may already have its row; the update then sets the same regime and the idFISCAL
    // 10 that the next insert relies on.
    suporte::executar(
        "INSERT INTO confmrd_fiscal (cRSS, cRT, idFISCAL, SIT_REG) VALUES (1, 3, 10, 'E') "
        "ON DUPLICATE KEY UPDATE cRT = 3, idFISCAL = 10");
    suporte::executar(
        "INSERT INTO confmrd_fiscal_nfe (idFISCAL, IDmDF, tpAmb, procEmi, F_DFENFe, verProc, serie) "
        "VALUES (10, 55, '1', '0', '2', '4.01', '7')");
    // This is a copy of the session: the new company takes effect through DEFINIR_SESSAO, and it
    // must match the cRSS 1 configured above.
    core::Sessao sessao = core::SESSAO();
    sessao.cRSS = QStringLiteral("1");
    core::DEFINIR_SESSAO(sessao);
    auto& t = entrada();
    numero(t, QStringLiteral("1234"));
    // The step is called directly and takes the fiscal number from the labels, so the document has
    // to be on the screen first.
    t.CARREGAR_GRIDCORPONF();
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDCORPONF, 1), (QStringList{"C-1", "C-2"}));
    // The cell joins the origin "0" and the tax code "40" of item 1.
    EXPECT_EQ(t.GRIDCORPONF->TextMatrix(1, 4), "040");
    t.CARREGAR_GRIDRELPRENOTADETALHE();
    EXPECT_EQ(t.GRIDRELPRENOTADETALHE->Rows(), 2);
    EXPECT_EQ(t.GRIDRELPRENOTADETALHE->TextMatrix(1, 8), QStringLiteral("DEVOLUÇÃO MATERIAL BACKUP"));
    EXPECT_EQ(t.GRIDRELPRENOTADETALHE->TextMatrix(1, 10), "SER-5001");
    t.MOSTRAR_DADOS_FISCAIS();
    // The configured tpAmb 1 replaces the environment shown from the document, which was 2.
    EXPECT_EQ(t.legenda("LBLAMBIENTENFe"), QStringLiteral(" 1-PRODUÇÃO"));
    EXPECT_EQ(t.legenda("LBLFORMATOIMPDANFE"), "2-PAISSAGEM");
    EXPECT_EQ(t.legenda("LBLSERIE"), "7");
    EXPECT_EQ(t.legenda("LBLCRT"), "3");
    // the entry book of the number in the box, then the items of the protocol in LBLRMR
    suporte::executar("UPDATE fiscal_arqlf SET NR_DF = 1234, RMR = 7701 WHERE NR_FISCAL = 567");
    suporte::executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, RMR, ITEM, CODIGO) VALUES (567, 7701, '1', 'K-1')");
    t.TXTNUMERO->setText(QStringLiteral("1234"));
    t.CARREGAR_GRIDLFENTRADA();
    // Both entry lists load into GRIDDADOS, the grid that had 16 columns on opening, so each call
    // replaces what the grid held.
    EXPECT_EQ(t.GRIDDADOS->Cols(), 7);
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDDADOS, 2), QStringList{"7701"});
    t.definirLegenda(QStringLiteral("LBLRMR"), QStringLiteral("7701"));
    t.CARREGAR_GRIDRELLFENTRADA();
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDDADOS, 1), QStringList{"K-1"});
    clicar(t, "BtSair");

    struct Caso {
        const char* tabela;
        const char* codigo;
        const char* nome;
        // A pointer to the member function lets each case name the step to run, since no control
        // of the screen calls it.
        void (FISCAL_FRMCTe_PROPRIO_DETALHE::*passo)();
    };
    const Caso casos[] = {
        {"relnota", "T-0469-00022", "CARREGAR_GRIDCORPONF", &FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDCORPONF},
        {"relprenotadetalhe", "T-0469-00019", "CARREGAR_GRIDRELPRENOTADETALHE",
         &FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELPRENOTADETALHE},
        {"fiscal_arqlf_relnota", "T-0469-00032", "CARREGAR_GRIDRELLFENTRADA",
         &FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELLFENTRADA},
        {"fiscalztr_crt", "T-0469-00034", "MOSTRAR_DADOS_FISCAIS",
         &FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_DADOS_FISCAIS},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        auto& u = entrada();
        numero(u, QStringLiteral("1234"));
        u.definirLegenda(QStringLiteral("LBLRMR"), QStringLiteral("7701"));
        // The rename waits until the document is shown: showing it also reads
        // fiscal_arqlf_relnota, and an earlier rename would fail there with code T-0469-00038
        // instead of the expected T-0469-00032.
        suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QLatin1String(c.tabela)));
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        EXPECT_THROW((u.*c.passo)(), plataforma::ProgramaEncerrado) << c.codigo;
        suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QLatin1String(c.tabela)));
        Registro::descarregarTudo();
    }
}

}  // namespace
