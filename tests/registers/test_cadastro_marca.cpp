// The brand register on the shared register frame, driven through its window.

#include "cadastro.h"

#include "registers/brand/ESTOQUE_FRMCADASTRO_MARCA.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;
using Recordset = plataforma::db::Recordset;

namespace {

class CadastroMarca : public cadastro::Teste {
protected:
    ESTOQUE_FRMCADASTRO_MARCA& abrir()
    {
        Registro::telaPorNome("ESTOQUE_FRMCADASTRO_MARCA").Show(true);
        return tela<ESTOQUE_FRMCADASTRO_MARCA>();
    }

    static QStringList botoes(Form& t)
    {
        return visiveis(t, {"BtSalvar", "BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"});
    }

    // Types into a margin box and leaves it.
    static void margem(Form& t, const char* caixa, const char* texto)
    {
        redigitar(t, caixa, texto);
        sairDoCampo(t);
    }
    // Pastes over what a margin box holds and leaves it.
    static void colado(Form& t, const char* caixa, const char* texto)
    {
        t.controleComo<QLineEdit>(caixa)->clear();
        colar(t, caixa, texto);
        sairDoCampo(t);
    }
};

TEST_F(CadastroMarca, ABrandNeedsEveryFieldAPickedManufacturerAndAFreeNameAndKeepsItsMarginsAsNumbers)
{
    auto& t = abrir();
    EXPECT_EQ(t.windowTitle(), "MARCA");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
    escolherTexto(t, "CMBSEL", "IMA01-INCLUIR MARCA");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.legenda("LBLcMAR"), "NOVO");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTDESCRICAO"));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    sairDoCampo(t);
    EXPECT_TRUE(t.visivel("BtSalvar"));  // shown once the name box is left, even empty

    // margins where they are typed: digits and a comma, six characters, shown with two decimals
    // when left; a point or a letter typed is dropped; a seventh key, or a text that is no margin (another shape, a sign, more
    // than six digits), is refused there with the field's message and stays as typed
    const QString REVENDA_INVALIDA = QStringLiteral("O VALOR INFORMADO NO CAMPO L.REVENDA % NÃO E UM NUMERO VALIDO");
    const QString VENDA_INVALIDA = QStringLiteral("O VALOR INFORMADO NO CAMPO L.VENDA % NÃO E UM NUMERO VALIDO");
    struct Margem {
        const char* caixa;
        const char* texto;
        bool colado;
        const char* mostrado;
        int recusas;  // messages while typing and on leaving
    };
    const Margem margens[] = {
        {"TXTLUCROREVDA", "12,5", false, "12,50", 0},
        {"TXTLUCROVDA", "1234", false, "1.234,00", 0},
        {"TXTLUCROVDA", "1.234", false, "1.234,00", 0},
        {"TXTLUCROVDA", "3.x5", false, "35,00", 0},
        {"TXTLUCROREVDA", "0,5.", false, "0,50", 0},
        // twenty typed nines: the seventh and every key after it told, never cut without a word
        {"TXTLUCROREVDA", "99999999999999999999", false, "999.999,00", 14},
        {"TXTLUCROVDA", "12345678", false, "123.456,00", 2},
        {"TXTLUCROVDA", "99999999999999999999", true, "99999999999999999999", 1},
        {"TXTLUCROVDA", "1234567", true, "1234567", 1},
        {"TXTLUCROVDA", "-5", true, "-5", 1},
        {"TXTLUCROVDA", "1e3", true, "1e3", 1},
        {"TXTLUCROVDA", "12.5", true, "12.5", 1},
    };
    for (const Margem& m : margens) {
        SCOPED_TRACE(m.texto);
        const QString aviso = QString::fromLatin1(m.caixa) == "TXTLUCROVDA" ? VENDA_INVALIDA : REVENDA_INVALIDA;
        for (int i = 0; i < m.recusas; ++i) mensagens.esperar(aviso);
        if (m.colado) colado(t, m.caixa, m.texto);
        else margem(t, m.caixa, m.texto);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda(m.caixa), m.mostrado);
        t.controleComo<QLineEdit>(m.caixa)->clear();
        sairDoCampo(t);
    }
    // the line of business and the products: boxes of several lines, the typing stopped at the
    // column's length
    for (auto [caixa, limite] : {std::pair{"TXTRAMO", 100}, std::pair{"TXTPRODUTOS", 255}}) {
        SCOPED_TRACE(caixa);
        auto* linhas = qobject_cast<QPlainTextEdit*>(t.controle(caixa));
        ASSERT_NE(linhas, nullptr);
        redigitar(t, caixa, QString(limite + 5, QLatin1Char('A')));
        EXPECT_EQ(linhas->toPlainText(), QString(limite, QLatin1Char('A')));
        linhas->clear();
    }
    margem(t, "TXTLUCROVDA", "123456");
    teclar(t, "TXTLUCROVDA", 13);
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTLUCROREVDA"));
    teclar(t, "TXTLUCROREVDA", 13);
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTPRODUTOS"));

    // a margin the program itself writes, the focus elsewhere
    auto deCodigo = [&](const char* texto) {
        t.TXTLUCROREVDA->clear();
        sairDoCampo(t);
        t.TXTLUCROREVDA->setText(QString::fromLatin1(texto));
    };
    // each field in turn: the message of the first one missing, the focus on it, nothing saved
    struct Passo {
        std::function<void()> preencher;
        QString mensagem, titulo;
        const char* foco;
    };
    const Passo passos[] = {
        {[] {}, QStringLiteral("É Obrigatório a Descrição do GRUPO !"), QStringLiteral("Atenção"), "TXTDESCRICAO"},
        {[&] { redigitar(t, "TXTDESCRICAO", "nova marca"); }, "POR FAVOR INFORME O FABRICANTE  ", {}, "CMBFABRICANTE"},
        // a manufacturer typed, not in the list
        {[&] { t.CMBFABRICANTE->setTextValue("ACME X"); }, "POR FAVOR INFORME O FABRICANTE  ", {}, "CMBFABRICANTE"},
        {[&] { escolherTexto(t, "CMBFABRICANTE", "ACME"); }, "POR FAVOR INFORME O SITE  DA MARCA  ", {}, "TXTSITE"},
        {[&] { redigitar(t, "TXTSITE", "www.nova.com"); },
         "POR FAVOR INFORME O RAMO DE ATIVIDADE DA MARCA  ",
         {},
         "TXTRAMO"},
        {[&] { redigitar(t, "TXTRAMO", "informatica"); },
         "POR FAVOR INFORME OS PRODUTOS COMERCIALIZADOS DA MARCA  ",
         {},
         "TXTPRODUTOS"},
        {[&] {
             redigitar(t, "TXTPRODUTOS", "monitores");
             redigitar(t, "TXTLUCROREVDA", "");
         },
         "POR FAVOR INFORME O LUCRO DE REVENDA DOS PRODUTOS ",
         {},
         "TXTLUCROREVDA"},
        // the save checks again what a margin holds (a text the program put there)
        {[&] { deCodigo("1,2,3"); },
         QStringLiteral("O VALOR INFORMADO NO CAMPO L.REVENDA % NÃO E UM NUMERO VALIDO"),
         {},
         "TXTLUCROREVDA"},
        {[&] { deCodigo("-5"); },
         QStringLiteral("O VALOR INFORMADO NO CAMPO L.REVENDA % NÃO E UM NUMERO VALIDO"),
         {},
         "TXTLUCROREVDA"},
        {[&] { deCodigo("99999999999999999999"); },
         QStringLiteral("O VALOR INFORMADO NO CAMPO L.REVENDA % NÃO E UM NUMERO VALIDO"),
         {},
         "TXTLUCROREVDA"},
        {[&] {
             margem(t, "TXTLUCROREVDA", "12,5");
             redigitar(t, "TXTDESCRICAO", "ACMEBOOK");
         },
         "POR FAVOR VERIFICAR JA EXISTE ESTA MARCA CADASTRADO COM ESTE NOME",
         {},
         nullptr},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem.toStdString());
        p.preencher();
        const bool simples = !p.foco || p.mensagem.startsWith("O VALOR");
        mensagens.esperar(p.mensagem, simples ? OK_SOMENTE : INFORMACAO, p.titulo);
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
        if (p.foco) {
            EXPECT_EQ(t.controleComFoco(), t.controle(p.foco));
        }
    }
    EXPECT_EQ(contar("sis_produto_fabr_marca", "MARCA = 'NOVA MARCA'"), 0);

    // the name of a deleted brand is free
    redigitar(t, "TXTDESCRICAO", "acme velha");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr_marca WHERE MARCA = 'ACME VELHA' AND SIT_REG = 'E'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_GT(rs["cMAR"].inteiro(), 2404);
    EXPECT_EQ(rs["cFABR"].inteiro(), 2401);
    EXPECT_EQ(rs["SITE"].texto(), "WWW.NOVA.COM");
    EXPECT_EQ(rs["RAMO_ATIVIDADE"].texto(), "INFORMATICA");
    EXPECT_EQ(rs["PRODUTOS"].texto(), "MONITORES");
    EXPECT_EQ(rs["LC_RVDA"].decimal(), Decimal::dePonto("12.5"));
    EXPECT_EQ(rs["LC_VDA"].decimal(), Decimal(123456));
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(t.legenda("LBLcMAR"), "");  // the start empties the fields
    EXPECT_EQ(t.legenda("TXTSITE"), "");
}

TEST_F(CadastroMarca, ABrandIsFoundShownChangedAndDeletedOnlyWhileNoProductCarriesIt)
{
    executar(
        "INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, RAMO_ATIVIDADE, SITE, PRODUTOS, LC_RVDA, LC_VDA, "
        "CUS, SIT_REG) VALUES (4650, NULL, 'ZEBRABOOK', 'LAZER', 'WWW.ZEBRA.COM', 'BICICLETAS', 1234.5, 0.5, 3, 'E')");
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", QStringLiteral("EMA01-MANUTENÇÃO MARCA"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_EQ(t.legenda("CMBOPCAO"), "TEXTO");
    EXPECT_TRUE(t.marcado("OPTQQPARTE"));

    struct Busca {
        const char* opcao;
        const char* texto;
        QStringList codigos;
    };
    const Busca buscas[] = {
        {"OPTQQPARTE", "book", {"2401", "4650"}}, {"OPTCOMECA", "book", {}},
        {"OPTFIM", "book", {"2401", "4650"}},     {"OPTCOMECA", "zeb", {"4650"}},
        {"OPTQQPARTE", "acme", {"2401"}},  // the deleted ACME VELHA is never listed
    };
    for (const Busca& b : buscas) {
        SCOPED_TRACE(std::string(b.opcao) + " " + b.texto);
        clicar(t, b.opcao);
        redigitar(t, "TXTPESQUISA", "");
        digitar(t, "TXTPESQUISA", b.texto);
        teclar(t, "TXTPESQUISA", 13);
        EXPECT_EQ(b.codigos.isEmpty() ? QStringList{} : coluna(t, "GRIDDADOS", 0), b.codigos);
        EXPECT_EQ(t.visivel("LBLITENSELECIONADOS"), !b.codigos.isEmpty());
        if (!b.codigos.isEmpty()) {
            EXPECT_EQ(t.legenda("LBLITENSELECIONADOS"),
                      QString("Foram selecionados >> %1 Items").arg(b.codigos.size()));
        }
    }
    // another search kind shows the other frame and empties the grid
    escolherTexto(t, "CMBOPCAO", "CODIGO");
    EXPECT_FALSE(t.visivel("FRAGRID"));
    EXPECT_TRUE(t.visivel("FRAPESQUISAR"));
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    escolherTexto(t, "CMBOPCAO", "TEXTO");
    digitar(t, "TXTPESQUISA", "zebra");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linha(t, "GRIDDADOS", 0), (QStringList{"CODIGO", "MONE DA MARCA", "RAMO DE ATIVIDADE", "SITE", "PRODUTOS",
                                                     "FABRICANTE", "LC.REVENDA", "LC.VENDA"}));
    clicarGrade(t, "GRIDDADOS", 0, 1);  // the heading chooses nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    clicarGrade(t, "GRIDDADOS", 1, 1);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_FALSE(t.habilitado("FRACADASTRO"));
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "ZEBRABOOK");
    EXPECT_EQ(t.legenda("CMBFABRICANTE"), "");
    EXPECT_EQ(t.legenda("TXTLUCROREVDA"), "1.234,50");
    EXPECT_EQ(t.legenda("TXTLUCROVDA"), "0,50");

    // a change: the name of another active brand is refused, a manufacturer is required
    clicar(t, "BtAlterar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "ALTERAR");
    EXPECT_TRUE(t.habilitado("FRACADASTRO"));
    escolherTexto(t, "CMBFABRICANTE", "ACME");
    redigitar(t, "TXTDESCRICAO", "acmebook");
    mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE ESTA MARCA CADASTRADO COM ESTE NOME");
    clicar(t, "BtSalvar");
    redigitar(t, "TXTDESCRICAO", "zebrabook");  // its own name is free
    margem(t, "TXTLUCROVDA", "7");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_fabr_marca WHERE cMAR = 4650");
    EXPECT_EQ(rs["cFABR"].inteiro(), 2401);
    EXPECT_EQ(rs["LC_VDA"].decimal(), Decimal(7));
    EXPECT_EQ(rs["LC_RVDA"].decimal(), Decimal::dePonto("1234.5"));
    EXPECT_EQ(rs["CUS"].inteiro(), 3);

    // a brand an active product carries: the guard speaks whatever the answer
    auto escolher = [&](const char* nome) {
        escolherTexto(t, "CMBSEL", QStringLiteral("EMA01-MANUTENÇÃO MARCA"));
        digitar(t, "TXTPESQUISA", nome);
        teclar(t, "TXTPESQUISA", 13);
        clicarGrade(t, "GRIDDADOS", 1, 0);
    };
    const QString pergunta = QStringLiteral("DESEJA REALMENTE EXLUIR ESTA MARCA ?");
    const QString emUso = QStringLiteral(
        "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA MARCA ,POR FAVOR "
        "EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA");
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        escolher("acmebook");
        mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO !"), resposta);
        mensagens.esperar(emUso);
        clicar(t, "BtExcluir");
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
        clicar(t, "BTCANCELAR");
    }
    EXPECT_EQ(contar("sis_produto_fabr_marca", "cMAR = 2401 AND SIT_REG = 'E'"), 1);
    escolher("zebra");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(contar("sis_produto_fabr_marca", "cMAR = 4650 AND SIT_REG = 'X'"), 1);
}

}  // namespace
