// The help dialog, the documentation browser and the forms launcher as a user goes through them:
// the dialog's topic and buttons, the status lookup by type and by number, the browser's modes
// with its tree, filters, counts, search, printed lists, choice sheet and export, and each
// launcher button with what it opens.

#include "ajuda_teste.h"

#include "desk/SIS_FRMAJUDA.h"
#include "desk/SIS_FRMAJUDA_CSTA_PSEPRC.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

#include "platform/controle_grade.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMAJUDA;
using desk::SIS_FRMAJUDA_CSTA_PSEPRC;

namespace {

const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

QStringList visiveis(const Form& t, std::initializer_list<const char*> nomes)
{
    QStringList r;
    for (const char* n : nomes)
        if (t.controle(n)->isVisibleTo(&t)) r << n;
    return r;
}

QList<int> abasVisiveis(const Abas& a)
{
    QList<int> r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << i;
    return r;
}

class TelaAjuda : public ajuda_teste::Ajuda {
protected:
    void SetUp() override
    {
        ajuda_teste::Ajuda::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // The dialog as the main window's help menu shows it.
    SIS_FRMAJUDA& peloMenu()
    {
        janelaPrincipal(core::SESSAO().CUS);
        clicar(tela<core::ABERTURA>(), "MNU_AJUDA");
        return static_cast<SIS_FRMAJUDA&>(*Registro::porNome("SIS_FRMAJUDA"));
    }

    static const std::initializer_list<const char*> BOTOES;
};

const std::initializer_list<const char*> TelaAjuda::BOTOES = {
    "BTMANUALCONSULTARAPIDA", "BTMANUALOPERACAO", "BTSUPORTETECNICO", "BTDSIC", "BTFALECONOSCO", "BTCANCELAR",
    "BTSAIR"};

TEST_F(TelaAjuda, TheHelpMenuOpensTheDialogOnItsTopicWithTheButtonsOfTheUsersLevel)
{
    G_CONTEXTO_RECEBIDO = QString();
    SIS_FRMAJUDA& t = peloMenu();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.windowTitle(), "AJUDA SISTEMA MERIDANO 18.0");
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA MERIDANO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLSELECAO->text(), "AJUDA DO SISTEMA");
    EXPECT_EQ(t.LBLPRC->text(), "98012");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"OUTRA AJUDA", "STATUS DO SISTEMA"}));
    EXPECT_EQ(t.LBLAJUDA->text(),
              QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES"));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{0});
    EXPECT_EQ(t.TABGERAL->TabCaption(0), QStringLiteral("Informação"));
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLINFORMACAO(4)"), "5-PERMITE CONSULTA DETALAHAD POR PRODUTO");
    // user 11 has level 5: the correction register is offered
    EXPECT_EQ(t.LBLSHNA->text(), "5");
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTMANUALCONSULTARAPIDA", "BTMANUALOPERACAO", "BTSUPORTETECNICO",
                                                "BTDSIC", "BTFALECONOSCO", "BTSAIR"}));
    EXPECT_EQ(t.legenda("BTMANUALOPERACAO"), QStringLiteral("Manual Operaçâo"));
    // "Fale Conosco" does nothing; "SAIR" closes it and leaves the globals as the load set them
    clicar(t, "BTFALECONOSCO");
    EXPECT_EQ(telas.aberturas().size(), 1u);
    clicar(t, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("SIS_FRMAJUDA"));
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA MERIDANO");
}

TEST_F(TelaAjuda, TheTopicFollowsTheContextReceivedAndTheCallersContextIsReplaced)
{
    struct Caso { const char* recebido; const char* texto; };
    const Caso casos[] = {{"RECEITAS", "AJUDA CONTROLE RECEITA"},
                          {"receitas", "SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES"},
                          {"CONSULTA FISCAL", "AJUDA CONSULTA FISCAL"}};
    for (const Caso& c : casos) {
        G_CONTEXTO_RECEBIDO = QString::fromUtf8(c.recebido);
        G_CONTEXTO = QStringLiteral("CADASTRO CLIENTE");  // what the caller left in the other global
        SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
        EXPECT_EQ(t.LBLAJUDA->text(), QString::fromUtf8(c.texto)) << c.recebido;
        EXPECT_EQ(G_CONTEXTO, QString::fromUtf8(c.recebido));
        EXPECT_EQ(G_CONTEXTO_RECEBIDO, QString::fromUtf8(c.recebido));
        clicar(t, "BTSAIR");
    }
}

TEST_F(TelaAjuda, OnlyAccessLevelFiveIsOfferedTheCorrectionRegister)
{
    struct Caso { const char* sql; bool dsic; };
    const Caso casos[] = {{"UPDATE sisini_acesso SET NA_SHA = 4 WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 50 WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 5, SIT_REG = 'X' WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 5, SIT_REG = 'E' WHERE CUS = 11", true}};
    for (const Caso& c : casos) {
        executar(c.sql);
        SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
        EXPECT_EQ(t.BTDSIC->isVisibleTo(&t), c.dsic) << c.sql;
        clicar(t, "BTSAIR");
    }
    sessao(QStringLiteral("12"), QStringLiteral("TEC BRUNO"));
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    EXPECT_EQ(t.LBLSHNA->text(), "1");
    EXPECT_FALSE(t.BTDSIC->isVisibleTo(&t));
}

TEST_F(TelaAjuda, TheButtonsShowTheirScreensModallyAndTheDialogStaysAsItWas)
{
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    struct Caso { const char* botao; const char* tela; const char* ocioso; const char* formAtual; };
    const Caso casos[] = {{"BTMANUALCONSULTARAPIDA", "SIS_FRMAJUDA_CSTA_PSEPRC", "NAO", "AJUDA M.PROCESSO"},
                          {"BTMANUALOPERACAO", "SIS_FRMAJUDA_MANUAL_PROCESSO", "NAO", "AJUDA M.PROCESSO"},
                          {"BTSUPORTETECNICO", "SIS_FRMRCFI", "NÃO", nullptr},
                          {"BTDSIC", "SIS_FRMDSIC", "NAO", "DSIC"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        telas.limpar();
        G_OCIOSO = QStringLiteral("SIM");
        G_FORM_ATUAL = QStringLiteral("AJUDA MERIDANO");
        QString formAtual;
        telas.aoAbrir(c.tela, [&](Form&) { formAtual = G_FORM_ATUAL; });
        clicar(t, c.botao);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, c.tela);
        EXPECT_TRUE(telas.aberturas()[0].modal);
        EXPECT_EQ(telas.aberturas()[0].ocioso, QString::fromUtf8(c.ocioso));
        EXPECT_EQ(formAtual, c.formAtual ? QString::fromUtf8(c.formAtual) : QStringLiteral("AJUDA MERIDANO"));
        Registro::porNome(c.tela)->Unload();
        // back in the dialog, as it was
        EXPECT_TRUE(Registro::carregada(&t));
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    }
}

TEST_F(TelaAjuda, TheStatusLookupFindsAStatusByTypeAndNameOrByItsOwnNumber)
{
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    escolherTexto(t, "CMBSEL", "STATUS DO SISTEMA");
    EXPECT_EQ(t.LBLPSE->text(), "9989");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SPS");
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ");
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{1});
    EXPECT_EQ(itensCombo(t, "CMBTIPODESPS"), QStringList({QStringLiteral("SERVIÇO"), "SISTEMA"}));
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));

    // a type: its active statuses and the legend
    escolherTexto(t, "CMBTIPODESPS", QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.LBLIDsps->text(), "6");
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), QStringList({"AGUARDA PECA", "EM REPARO", "EM REPARO"}));
    EXPECT_EQ(visiveis(t, {"CMBSTATUS", "FRASPS", "FRAMOSTRAR"}), QStringList({"CMBSTATUS", "FRAMOSTRAR"}));
    EXPECT_EQ(t.legenda("LBLAREA(5)"), QStringLiteral("06-SERVIÇO"));
    EXPECT_EQ(t.legenda("LBLFAIXA(5)"), "200-299");

    // a status by its text: the first row of that text, with its exit process
    escolherTexto(t, "CMBSTATUS", "EM REPARO");
    EXPECT_EQ(visiveis(t, {"FRASPS", "FRAMOSTRAR", "LBLSPS"}), QStringList({"FRASPS", "LBLSPS"}));
    EXPECT_EQ(QStringList({t.LBLSPS->text(), t.LBLSTATUS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({"250", "EM REPARO", "O TECNICO REPARA O EQUIPAMENTO", "7001", "REPARAR EQUIPAMENTO"}));

    // a number typed: its own row, also when another status shares its text; keys other than
    // digits never reach the box
    digitar(t, "TXTNUMERO", "2a5-1,.");
    EXPECT_EQ(t.TXTNUMERO->text(), "251");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(QStringList({t.LBLSPS->text(), t.CMBSTATUS->Text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({"251", "EM REPARO", "REPARO NO FORNECEDOR", "7002", ""}));

    // an inactive status is found by its number; a leading zero is read away
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "0252");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "252");
    EXPECT_EQ(t.LBLSTATUS->text(), "REPARO ANTIGO");

    // a number without a status: the not-found text, code 0 and nothing of the last status
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "777");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(QStringList({t.CMBSTATUS->Text(), t.LBLSPS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({QStringLiteral("NÃO OBTIDO-STR"), "0", "", "", ""}));

    // beyond 999: refused, the panel stays as it was
    teclar(t, "TXTNUMERO", 8);
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "250");
    teclar(t, "TXTNUMERO", 13);
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "1000");
    mensagens.esperar(QStringLiteral("O NUMERO INFORMADO E INVALIDO"));
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "250");
    EXPECT_EQ(t.LBLOUTPSE->text(), "7001");
    // Enter on an empty box does nothing
    t.TXTNUMERO->clear();
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "250");

    // what is typed in the dialog arrives in upper case
    digitar(t, "CMBSTATUS", "em");
    EXPECT_TRUE(t.CMBSTATUS->Text().endsWith("EM")) << t.CMBSTATUS->Text().toStdString();

    // CANCELAR, and any process chosen, return the lookup to its first view
    escolherTexto(t, "CMBSEL", "OUTRA AJUDA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SPS");
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));
    escolherTexto(t, "CMBTIPODESPS", "SISTEMA");
    digitar(t, "TXTNUMERO", "9");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    EXPECT_EQ(t.CMBTIPODESPS->Text(), "");
}

TEST_F(TelaAjuda, WithoutItsProcedureTheDialogStillOpensOnItsStart)
{
    executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 12");
    mensagens.esperar(NADA_LOCALIZADO);
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    EXPECT_EQ(t.LBLSELECAO->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(t.LBLPRC->text(), "0");
    EXPECT_TRUE(itensCombo(t, "CMBSEL").isEmpty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.BTSAIR->isVisibleTo(&t));
}

}  // namespace
