// The CT-e third-party and the NFC-e own-issue and third-party details as a user reaches them: over
// the fiscal document search holding a number, and from the main window's menu with the entry
// band; a document on every page, the numbers refused, a new document on a clean screen, the
// relation layouts, the item selection, the product report and each screen's error codes.

#include "detalhe_numero.h"
#include "support/grade_que_falha.h"

#include "fiscal_detail/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "fiscal_detail/FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "fiscal_detail/FISCAL_SUBFRMNFCe_TERCERO_DETALHE.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"

#include "platform/erro.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::TelaDocumentoNumero;
using suporte::clicar;

namespace {

const QString NAO_LOCALIZADO = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
const QString SEM_DADOS = QStringLiteral("NAO HA DADOS NA TABELA !");

struct Tela {
    const char* menu;
    const char* nome;
    long long modelo;  // the documents the screen looks up by number
};
constexpr Tela CTE_TERCEIRO{"MNU_DOCFISCAL_CTE_TERCEIRO", "FISCAL_SUBFRMCTe_TERCERO_DETALHE", 57};
constexpr Tela NFCE_PROPRIO{"MNU_DOCFISCAL_NFCE_PROPRIO", "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", 65};
constexpr Tela NFCE_TERCEIRO{"MNU_DOCFISCAL_NFCE_TERCEIRO", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", 65};
constexpr Tela TELAS[] = {CTE_TERCEIRO, NFCE_PROPRIO, NFCE_TERCEIRO};

QStringList visiveis(const Abas& a)
{
    QStringList r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << a.TabCaption(i);
    return r;
}

class DetalhePorNumero : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        docfiscal::Teste::SetUp();
        detalhe_numero::carregar();
    }

    // The screen as the main window's menu opens it.
    // The screen from its menu, the fixture's documents of its model (a CT-e screen finds CT-e).
    static TelaDocumentoNumero& peloMenu(const Tela& t)
    {
        suporte::executar("UPDATE fiscal_arqlf SET IDmDF = ? WHERE IDmDF IN (55, 57, 65)", {t.modelo});
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(t.menu));
        return static_cast<TelaDocumentoNumero&>(*Registro::porNome(QString::fromLatin1(t.nome)));
    }

    // The screen opened over the fiscal document search, which holds the number `nr`; the
    // fixture's documents of the screen's model (the screen shows its own model's documents).
    static TelaDocumentoNumero& sobreABusca(const Tela& t, const QString& nr)
    {
        suporte::executar("UPDATE fiscal_arqlf SET IDmDF = ? WHERE IDmDF IN (55, 57, 65)", {t.modelo});
        buscaCom(nr);
        G_CONTEXTO = QStringLiteral("DETALHE DOC FISCAL");
        return static_cast<TelaDocumentoNumero&>(Registro::telaPorNome(QString::fromLatin1(t.nome)));
    }

    static void buscaCom(const QString& nr)
    {
        Registro::telaPorNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"))
            .definirLegenda(QStringLiteral("LBLNR_DF"), nr);
    }

    static void numero(TelaDocumentoNumero& t, const QString& n)
    {
        t.TXTNUMERO->setText(QString());
        suporte::digitar(t, "TXTNUMERO", n);
        suporte::teclar(t, "TXTNUMERO", 13);
    }

    // The buttons of the row the user sees.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* n : {"BtCancelar", "BTPDF", "BTRPROD", "BTDANFE", "BTXML", "BTAJUDA", "BtSair"})
            if (t.temControle(QString::fromLatin1(n)) && !t.controle(QString::fromLatin1(n))->isHidden())
                r << QString::fromLatin1(n);
        return r;
    }

    static bool aparece(const TelaDocumentoNumero& t, const char* moldura)
    {
        return !t.molduras.at(QString::fromLatin1(moldura))->isHidden();
    }

    static void conferir(const Form& t, std::initializer_list<std::pair<const char*, const char*>> esperados)
    {
        for (auto [rotulo, texto] : esperados)
            EXPECT_EQ(t.legenda(QString::fromLatin1(rotulo)), QString::fromUtf8(texto)) << rotulo;
    }
};

TEST_F(DetalhePorNumero, TheCteDetailOverTheSearchShowsTheDocumentWithItsProcessAndPrintsTheShippedItems)
{
    impressoras.instalar({"LASER"}, "LASER");
    auto& t = static_cast<fiscal_detail::FISCAL_SUBFRMCTe_TERCERO_DETALHE&>(sobreABusca(CTE_TERCEIRO, "1234"));
    EXPECT_EQ(t.windowTitle(), "CONSULTA - NOTA FISCAL");
    // the two rules across the window: its top edge and under the button row
    for (auto [nome, y] : {std::pair{"Line1", 0}, {"Line2", 1080}}) {
        const QRect r = t.controle(QString::fromLatin1(nome))->geometry();
        EXPECT_EQ(r.y(), px(y)) << nome;
        EXPECT_EQ(r.width(), px(11865)) << nome;
    }
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLPSE->text(), "879");
    EXPECT_EQ(botoes(t), (QStringList{"BtCancelar", "BTPDF", "BTRPROD", "BTDANFE", "BTXML", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(visiveis(*t.TABGERAL), (QStringList{"Nota Fiscal", "PreNota", "Dest/Emit", "Produto(S)", "Total Fiscal",
                                                  "Financeiro", "Transporte ", " Dados AD", "CTe"}));
    EXPECT_EQ(visiveis(*t.TABPRENOTA), (QStringList{"Prenota Fiscal", "RMX", "ArqLF"}));
    EXPECT_TRUE(aparece(t, "FRASTATUS_MERIDANO"));
    EXPECT_FALSE(aparece(t, "FRAOPCAO"));
    EXPECT_TRUE(aparece(t, "FRAPRENOTA_RMX"));
    EXPECT_FALSE(aparece(t, "FRAPRENOTA_RMR"));
    conferir(t, {
                    {"LBLNR_DF", "001234"},
                    {"LBLSERIE_NF", "1"},
                    // the document's direction: its code and the word beside it
                    {"LBLtpNF", "1"},
                    {"LBLTIPO_NF", "1-Saida"},
                    {"CMBTIPODE_EMISSAONFe", "1-normal"},
                    {"LBLTIPO_IMPRESSAO", "1-RETRATO"},
                    {"LBLAMBIENTE", " 2-HOMOLOGAÇÃO"},
                    {"LBLINDICADOR_PRESENCA", "1-OPERAÇÃO PRESENCIAL"},
                    {"LBLMODELO_FISCAL", "Conhecimento de Transporte Eletrônico-CTe"},
                    {"LBLNATUREZA_OPERACAO", "REMESSA PARA CONSERTO"},
                    {"LBLTIPO_PRENOTA", "PRENOTA DE SERVIÇO SAIDA"},
                    {"LBLFC_DT_HR_EM_RMX", "SUP ANA-10/12/2026-08:00:00"},
                    {"LBLSTATUS_MERIDANO", "NF-e AUTORIZADA"},
                    {"LBLTIPO_RS_Emit", "EMPRESA"},
                    {"LBLEMITENTE", "OFICINA MODELO LTDA"},
                    {"LBLCNPJ_EMIT", "11.222.333/0001-81"},
                    {"LBLIE_EMIT", "111.222.333.444"},
                    {"LBLUF_Orig", "SP"},
                    {"LBLcUF_Emit", "35"},
                    {"LBLcMunFG", "3550308"},
                    {"LBLTIPO_RS_Dest", "CLIENTE"},
                    {"LBLDESTINATARIO", "FILIAL NORTE"},
                    {"LBLvTotNF", "1.600,00"},
                    {"LBLvTotFCP", "0,00"},
                    {"LBLvRECEITA", "1.500,00"},
                    {"LBLITEM", "3"},
                    {"LBLQTDEITEM", "5"},
                });
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELNOTA, 0), (QStringList{"1", "2", "3"}));
    // the counts as designed: the quantity on yellow, the item count and the captions plain
    EXPECT_EQ(t.rotulo("LBLQTDEITEM")->BackColor(), 0x00FFFF);
    EXPECT_EQ(t.rotulo("LBLITEM")->BackColor(), Rotulo().BackColor());
    EXPECT_EQ(t.rotulo("LBLMITEM")->BackColor(), Rotulo().BackColor());
    EXPECT_FALSE(t.rotulo("LBLMITEMSEL")->font().bold());
    ASSERT_EQ(t.GRIDRELDADOS->Cols(), 17);
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 7), (QStringList{"SER-5001", "SER-5002", ""}));
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 10), (QStringList{"", "SER-5002", ""}));

    // the help opens the help dialog on the installation's help processes; the report prints the
    // shipped items of the grid, nothing when the printer dialog is cancelled
    clicar(t, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    impressoras.cancelarDialogo();
    clicar(t, "BTRPROD");
    EXPECT_TRUE(impressoras.documentos().empty());
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
    clicar(t, "BTRPROD");
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    QStringList linhas;
    for (const auto& p : impressoras.documentos()[0].paginas)
        for (int i = 0; i < p.linhas(); ++i) linhas << p.texto(i);
    EXPECT_EQ(linhas.filter("Nota Fiscal : 000001234-10/12/2026").size(), 1);
    EXPECT_EQ(linhas.filter("6:005001").size(), 1);

    // Cancel goes back through the start and shows what the search holds now
    buscaCom(QStringLiteral("1240"));
    clicar(t, "BtCancelar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.legenda("LBLNR_DF"), "001240");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "CLIENTE ALFA S/A");
}

// From the menu: the entry band, the refused numbers, a document, and after Cancel a document
// whose header is cancelled on a clean screen.
TEST_F(DetalhePorNumero, TheCteDetailFromTheMenuChecksTheNumberAndStartsEachDocumentClean)
{
    auto& t = static_cast<fiscal_detail::FISCAL_SUBFRMCTe_TERCERO_DETALHE&>(peloMenu(CTE_TERCEIRO));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLSELECAO->text(), "DETALHE CTe TERCEIRO");
    EXPECT_EQ(t.LBLPRC->text(), "47101");
    EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BtSair"}));
    EXPECT_TRUE(t.TABGERAL->isHidden());
    EXPECT_TRUE(aparece(t, "FRAOPCAO"));
    EXPECT_EQ(suporte::itensCombo(t, "CMBOPCAO"), (QStringList{"EMISSÃO PROPRIA", "EMISSÃO TERCEIRO"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "EMISSÃO PROPRIA");

    mensagens.esperar(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"));
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(mensagens.consumido());
    // letters are not typed; an unknown number and a received one are not found
    for (const char* n : {"5555", "4321"}) {
        mensagens.esperar(NAO_LOCALIZADO);
        numero(t, QString::fromLatin1(n));
        EXPECT_TRUE(mensagens.consumido()) << n;
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR") << n;
        EXPECT_TRUE(t.TABGERAL->isHidden()) << n;
        EXPECT_EQ(botoes(t), (QStringList{"BTAJUDA", "BtSair"})) << n;
    }
    t.TXTNUMERO->setText(QString());
    suporte::digitar(t, "TXTNUMERO", "12A");
    EXPECT_EQ(t.TXTNUMERO->text(), "12");

    numero(t, QStringLiteral("1234"));
    ASSERT_EQ(t.legenda("LBLNR_DF"), "001234");
    clicar(t, "BtCancelar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    // 1237 is known, its header cancelled: the screen shows it empty
    numero(t, QStringLiteral("1237"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    conferir(t, {{"LBLNR_FISCAL", ""},
                 {"CMBTIPODE_EMISSAONFe", ""},
                 {"LBLvTotNF", ""},
                 {"LBLEMITENTE", ""},
                 {"LBLDESTINATARIO", ""},
                 {"LBLCNPJ_EMIT", ""},
                 {"LBLRMX", ""},
                 {"LBLITEM", ""},
                 {"LBLQTDEITEM", ""},
                 {"LBLSTATUS_MERIDANO", ""},
                 {"LBLCHAVE", ""},
                 {"LBLvRECEITA", ""}});
    EXPECT_EQ(t.GRIDRELNOTA->Rows(), 1);
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 1);
}

// One number carried by an own NF-e, CT-e and NFC-e: each screen's lookup finds its own model's
// and shows that document, its fiscal number and its items, not the NF-e of the same number.
TEST_F(DetalhePorNumero, EachScreenShowsTheDocumentOfItsOwnModelAmongThoseOfOneNumber)
{
    for (const Tela& tela : TELAS) {
        auto& t = peloMenu(tela);
        suporte::executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, SIT_REG) VALUES "
                          "(9101, 1, 0, 55, 1, 100, 'E'), (9102, 1, 0, 57, 1, 100, 'E'), (9103, 1, 0, 65, 1, 100, 'E')");
        suporte::executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES "
                          "(9101, 8800, 'E'), (9102, 8800, 'E'), (9103, 8800, 'E')");
        suporte::executar("INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
                          "(9101, '1', 9001, 4, 'E')");
        numero(t, QStringLiteral("8800"));
        ASSERT_EQ(t.LBLPROCESSO->text(), "SEL") << tela.nome;
        EXPECT_EQ(t.legenda("LBLNR_DF"), "008800") << tela.nome;
        EXPECT_EQ(t.legenda("LBLNR_FISCAL"), tela.modelo == 57 ? "9102" : "9103") << tela.nome;
        EXPECT_EQ(t.legenda("LBLITEM"), "") << tela.nome;
        // the NF-e's item is not listed (the CT-e lists its items on GRIDRELNOTA, the NFC-e on GRIDPEDIDO)
        const auto* itens = dynamic_cast<const Grade*>(t.controle(QString::fromLatin1(tela.modelo == 57 ? "GRIDRELNOTA" : "GRIDPEDIDO")));
        ASSERT_NE(itens, nullptr) << tela.nome;
        EXPECT_EQ(itens->Rows(), 1) << tela.nome;
        clicar(t, "BtSair");
        suporte::executar("DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL BETWEEN 9101 AND 9103");
        suporte::executar("DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL BETWEEN 9101 AND 9103");
        suporte::executar("DELETE FROM fiscal_arqlf WHERE NR_FISCAL BETWEEN 9101 AND 9103");
        Registro::descarregarTudo();
    }
}

// On each screen: a service protocol in 17 columns with both service orders, a sales protocol in 8
// with its stock units, a protocol without rows says so, and a type no layout reads leaves the
// grid empty after a document that had rows.
TEST_F(DetalhePorNumero, EachScreenListsTheShippedItemsByTheProtocolsType)
{
    struct Caso {
        const char* numero;
        int colunas, linhas;
        int coluna;
        QStringList textos;
        bool semItens = false;
    };
    const Caso casos[] = {
        {"1234", 17, 4, 10, {"", "SER-5002", ""}},
        {"1245", -1, 1, 0, {}},
        {"1240", 8, 3, 6, {"S-1", "S-2"}},
        {"1242", 17, 1, 0, {}, true},
    };
    for (const Tela& tela : TELAS) {
        auto& t = peloMenu(tela);
        for (const Caso& c : casos) {
            if (c.semItens) mensagens.esperar(SEM_ITENS);
            numero(t, QString::fromLatin1(c.numero));
            if (c.semItens) {
                EXPECT_TRUE(mensagens.consumido()) << tela.nome << " " << c.numero;
            }
            ASSERT_EQ(t.LBLPROCESSO->text(), "SEL") << tela.nome << " " << c.numero;
            if (c.colunas > 0) {
                EXPECT_EQ(t.GRIDRELDADOS->Cols(), c.colunas) << tela.nome << " " << c.numero;
            }
            EXPECT_EQ(t.GRIDRELDADOS->Rows(), c.linhas) << tela.nome << " " << c.numero;
            if (!c.textos.isEmpty()) {
                EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, c.coluna), c.textos)
                    << tela.nome << " " << c.numero;
            }
            clicar(t, "BtCancelar");
        }
        clicar(t, "BtSair");
    }
}

TEST_F(DetalhePorNumero, TheNfceOwnIssueDetailShowsItsLabelsAndAnItemIsSelected)
{
    auto& t = static_cast<fiscal_detail::FISCAL_SUBFRMNFCe_PROPRIO_DETALHE&>(sobreABusca(NFCE_PROPRIO, "1234"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLPSE->text(), "");
    EXPECT_EQ(botoes(t), (QStringList{"BtCancelar", "BtSair"}));
    EXPECT_EQ(visiveis(*t.TABGERAL), (QStringList{"Nota Fiscal", "PreNota", "Consumidor", "Produto(s)", "Total Fiscal",
                                                  "Financeiro", "Pedido", "Transporte", "Dados AD"}));
    EXPECT_TRUE(aparece(t, "FRASTATUS_MERIDANO"));
    EXPECT_TRUE(aparece(t, "FRAPRENOTA_RMX"));
    conferir(t, {{"LBLSERIE", "1"},
                 {"LBLNOME_PRENOTA", "PRENOTA DE SERVIÇO SAIDA"},
                 {"LBLTIPO_PRENOTA", ""},
                 {"LBLTIPO_RS_EMIT", "EMPRESA"},
                 {"LBLEMITENTE", "OFICINA MODELO LTDA"},
                 {"LBLDESTINATARIO", "FILIAL NORTE"},
                 {"LBLSTATUS_MERIDANO", "NF-e AUTORIZADA"}});
    EXPECT_FALSE(t.temControle(QStringLiteral("LBLCNPJ_EMIT")));
    EXPECT_FALSE(t.temControle(QStringLiteral("LBLSERIE_NF")));
    // the twin's frame: its two rules
    EXPECT_TRUE(t.temControle(QStringLiteral("Line1")) && t.temControle(QStringLiteral("Line2")));
    // the shipped items directly below the items, at the design's place and size
    EXPECT_EQ(t.controle(QStringLiteral("GRIDPEDIDO"))->geometry(), QRect(px(120), px(1200), px(10935), px(1815)));
    EXPECT_EQ(t.controle(QStringLiteral("GRIDRELDADOS"))->geometry(), QRect(px(120), px(3000), px(10935), px(1695)));

    // an item click fills the selected-item frame; the title row selects nothing; its cancel hides it
    suporte::escolherAba(t, "TABGERAL", 3);
    suporte::clicarGrade(t, "GRIDPEDIDO", 0, 0);
    EXPECT_FALSE(aparece(t, "FRAPRODUTOSEL"));
    suporte::clicarGrade(t, "GRIDPEDIDO", 2, 0);
    ASSERT_TRUE(aparece(t, "FRAPRODUTOSEL"));
    conferir(t, {{"LBLITEMSEL", "2"}, {"LBLCODIGOSEL", "NB-100"}, {"LBLNOMEPRODUTOSEL", "NOTEBOOK NB-100"}});
    const QString chave = t.legenda(QStringLiteral("LBLIDpRNF"));
    EXPECT_FALSE(chave.isEmpty());
    // the item detail is another program's: the button keeps its context, opens nothing and says
    // the function is not in this version
    mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
    clicar(t, "BTDETALHAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_CONTEXTO, "NFe-DETALHE");
    // the box's buttons say what they do
    EXPECT_EQ(t.controleComo<Botao>(QStringLiteral("BTANULARSEL"))->text(), "Anular");
    EXPECT_EQ(t.controleComo<Botao>(QStringLiteral("BTDETALHAR"))->text(), "Detalhar");
    clicar(t, "BTANULARSEL");
    EXPECT_FALSE(aparece(t, "FRAPRODUTOSEL"));
    conferir(t, {{"LBLITEMSEL", ""}, {"LBLCODIGOSEL", ""}});
    EXPECT_EQ(t.legenda(QStringLiteral("LBLIDpRNF")), chave);

    // an own incoming document shows no protocol frame
    buscaCom(QStringLiteral("2001"));
    clicar(t, "BtCancelar");
    EXPECT_EQ(t.legenda("LBLNR_DF"), "002001");
    EXPECT_FALSE(aparece(t, "FRAPRENOTA_RMX"));
    EXPECT_EQ(visiveis(*t.TABPRENOTA), (QStringList{"Prenota Fiscal", "ArqLF"}));
}

TEST_F(DetalhePorNumero, TheNfceThirdPartyDetailShowsTheIssuerItsItemsAndTheCompanyAsRecipient)
{
    auto& t = static_cast<fiscal_detail::FISCAL_SUBFRMNFCe_TERCERO_DETALHE&>(sobreABusca(NFCE_TERCEIRO, "123"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_FALSE(t.temControle(QStringLiteral("Line1")));  // its design names no rules
    EXPECT_EQ(botoes(t), (QStringList{"BtCancelar", "BtSair"}));
    EXPECT_EQ(visiveis(*t.TABGERAL), (QStringList{"Nota Fiscal", "PreNota", "Consumidor", "Produto(s)", "Total Fiscal",
                                                  "Financeiro", "Transporte", "Dados AD"}));
    EXPECT_FALSE(aparece(t, "FRASTATUS_MERIDANO"));
    conferir(t, {{"LBLNR_DF", "000123"},
                 {"LBLIDENTIFICA_EMITENTE", "1- Terceiros"},
                 {"LBLvTotPROD", "1.234,50"},
                 {"LBLvTotNF", "0,00"},
                 {"LBLTIPO_RS_EMIT", "CLIENTE"},
                 {"LBLEMITENTE", "CLIENTE CEM LTDA"},
                 {"LBLTIPO_RS_Dest", "EMPRESA"},
                 {"LBLDESTINATARIO", "OFICINA MODELO LTDA"},
                 {"LBLITEM", "3"},
                 {"LBLQTDEITEM", "13"}});
    EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDPEDIDO, 0), (QStringList{"1", "2", "10"}));

    struct Caso {
        const char* numero;
        const char* mensagem;
        const char* tipoEmitente;
        const char* emitente;
        const char* destinatario;
    };
    const Caso casos[] = {
        // the branch by its branch name
        {"124", nullptr, "CLIENTE", "FILIAL CENTO E UM", "OFICINA MODELO LTDA"},
        // a party type without a table: not found, the company still the issuer
        {"1243", "NAO HA DADOS NA TABELA !", "EMPRESA", "OFICINA MODELO LTDA", ""},
        // no number in the search: nothing is read, nothing is said
        {"", nullptr, "", "", ""},
    };
    for (const Caso& c : casos) {
        buscaCom(QString::fromLatin1(c.numero));
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem));
        clicar(t, "BtCancelar");
        if (c.mensagem) {
            EXPECT_TRUE(mensagens.consumido()) << c.numero;
        }
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << c.numero;
        EXPECT_EQ(t.legenda("LBLTIPO_RS_EMIT"), QString::fromUtf8(c.tipoEmitente)) << c.numero;
        EXPECT_EQ(t.legenda("LBLEMITENTE"), QString::fromUtf8(c.emitente)) << c.numero;
        EXPECT_EQ(t.legenda("LBLDESTINATARIO"), QString::fromUtf8(c.destinatario)) << c.numero;
    }
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 1);
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "");
    clicar(t, "BtSair");

    // from the menu: the entry band and the exit only
    auto& u = peloMenu(NFCE_TERCEIRO);
    EXPECT_EQ(u.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(botoes(u), QStringList{"BtSair"});
    EXPECT_TRUE(aparece(u, "FRAOPCAO"));
    EXPECT_TRUE(u.TABGERAL->isHidden());
}

// A runtime error in a step reaches the error report under each screen's own code and name.
TEST_F(DetalhePorNumero, AFailingStepReportsEachScreensOwnCode)
{
    struct Caso {
        const char* tabela;
        const char* numero;  // nullptr: the failure comes at the opening
        const char* codigos[3];
        const char* nome;
    };
    const Caso casos[] = {
        {"meridano_doc_ast_procedimento",
         nullptr,
         {"T-0471-00001", "T-0465-00001", "T-0466-00001"},
         "IDENTIFICAR_FORMULARIO"},
        {"fiscal_arqlf_nfe_proprio", "1234", {"T-0471-00007", "T-0465-00007", "T-0466-00007"}, "CONSISTE"},
        {"fiscal_arqlf_nfe_proprio_chave", "1234", {"T-0471-00011", "T-0465-00012", "T-0466-00012"}, "MOSTRAR_DADOS"},
        {"sis_rs_idcadastro", "1234", {"T-0471-00016", "T-0465-00017", "T-0466-00016"}, "MOSTRAR_RAZAO"},
        {"fiscal_arqlf_relnota", "1234", {"T-0471-00018", "T-0465-00019", "T-0466-00018"}, "CARREGAR_GRIDPEDIDO"},
        {"derec_rmx_reldados",
         "1234",
         {"T-0471-00021", "T-0465-00022", "T-0466-00021"},
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        {"fiscal_lfrelestqvda",
         "1240",
         {"T-0471-00020", "T-0465-00021", "T-0466-00020"},
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i) {
            const Tela& tela = TELAS[i];
            const QString fora = QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QLatin1String(c.tabela));
            const QString volta = QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QLatin1String(c.tabela));
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigos[i]), QString::fromLatin1(c.nome));
            if (!c.numero) {
                suporte::executar(fora);
                EXPECT_THROW(peloMenu(tela), plataforma::ProgramaEncerrado) << c.codigos[i];
            } else {
                auto& t = peloMenu(tela);
                suporte::executar(fora);
                EXPECT_THROW(numero(t, QString::fromLatin1(c.numero)), plataforma::ProgramaEncerrado) << c.codigos[i];
            }
            suporte::executar(volta);
            Registro::descarregarTudo();
        }
    }
}

}  // namespace

namespace {

// A relation loader lays its grid out first: a layout that fails is reported under each screen's
// own layout code, not under the loader's (1234 carries a service protocol, 1240 a sales one).
TEST_F(DetalhePorNumero, AFailingRelationLayoutReportsTheLayoutsOwnCode)
{
    struct Caso {
        const char* numero;
        const char* codigos[3];
        const char* nome;
    };
    const Caso casos[] = {
        {"1234", {"T-0471-00022", "T-0465-00023", "T-0466-00022"}, "AJUSTAR_GRIDRELDADOS_SERVICO"},
        {"1240", {"T-0471-00019", "T-0465-00020", "T-0466-00019"}, "AJUSTAR_GRIDRELDADOS_COMERCIO"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i) {
            auto& t = peloMenu(TELAS[i]);
            suporte::GradeDeTelaQueFalha falha;
            plataforma::ui::Grade* propria = t.GRIDRELDADOS;
            t.GRIDRELDADOS = &falha;
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigos[i]), QString::fromLatin1(c.nome));
            EXPECT_THROW(numero(t, QString::fromLatin1(c.numero)), plataforma::ProgramaEncerrado) << c.codigos[i];
            t.GRIDRELDADOS = propria;
            Registro::descarregarTudo();
        }
    }
}

}  // namespace
