// The purchase request's stock lookup as its user goes through it on the demo installation, opened
// over request 5001: the register lookup of the "DG-" kinds and its hand-back, the search frames
// of each query kind, the stock grid with its options, the picked product's detail, and the
// refusal of a part that a request raised from service already asks for.

#include <QLabel>
#include "tela_solicitacao_teste.h"

namespace {

const QString NENHUM_REGISTRO = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");

class EstoqueSolcpra : public TelaSolicitacao {
protected:
    void SetUp() override
    {
        TelaSolicitacao::SetUp();
        entrar("1", "USUARIO DEMO", "2");  // who raised 5001, the request the lookup opens over
    }
    static void consulta(ESTOQUE_FRMACESSO_SOLCPRA& e, const char* kind)
    {
        escolherTexto(e, QStringLiteral("CMBCSTESTOQUE"), QString::fromUtf8(kind));
    }
    static QStringList linha(const ESTOQUE_FRMACESSO_SOLCPRA& e, int r)
    {
        QStringList celulas;
        for (int c = 0; c < e.GRIDESTOQUE->Cols(); ++c) celulas << e.GRIDESTOQUE->TextMatrix(r, c);
        return celulas;
    }
};

// A "DG-" kind searches its register by the name typed and the match position, lists its entries
// as register rows, and a click on one lists the stock of that entry's code; a name no entry has
// says so and leaves the register layout with its header only.
TEST_F(EstoqueSolcpra, TheRegisterLookupListsOneEntrysProductsAndNoneForANameNothingHas)
{
    const QStringList linhaTitulo{service::MARCA_OPCAO, "TITULO", "9601", "PLACAS DE REPARO"};
    struct Caso {
        const char* kind;
        const char* opcao;  // the match position
        const char* nome;
        QStringList entradas;  // the register rows' codes, in the grid
        QStringList produtos;  // the stock of the first entry, when there is one
    };
    const Caso casos[] = {
        {"DG-TITULO", "OPTQQPARTE", "REPARO", {"9601"}, {"PC-602", "PC-601"}},
        {"DG-TITULO", "OPTCOMECA", "PLACAS DE R", {"9601"}, {"PC-602", "PC-601"}},
        {"DG-TITULO", "OPTCOMECA", "REPARO", {}, {}},
        {"DG-TITULO", "OPTFIM", "VIDEO", {"1"}, {}},  // the video boards are of another production kind
        {"DG-TITULO", "OPTQQPARTE", "XYZNADA", {}, {}},
        {"DG-GRUPO", "OPTQQPARTE", "FONTES", {"2"}, {"PC-601"}},
        {"DG-MARCA", "OPTFIM", "BETA", {"2"}, {"RS-100"}},
    };
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.kind) + " " + c.opcao + " " + c.nome);
            consulta(e, c.kind);
            ASSERT_TRUE(e.visivel(QStringLiteral("FRAGRID")));
            clicar(e, QString::fromLatin1(c.opcao));
            digitar(e, QStringLiteral("TXTPESQUISA"), QString::fromLatin1(c.nome));
            if (c.entradas.isEmpty()) mensagens.esperar(NENHUM_REGISTRO, INFORMACAO, TITULO_AVISO);
            teclar(e, QStringLiteral("TXTPESQUISA"), 13);
            EXPECT_TRUE(mensagens.consumido());
            ASSERT_EQ(e.GRIDESTOQUE->Cols(), 4);
            EXPECT_EQ(e.GRIDESTOQUE->TextMatrix(0, 0), "PESQUISAR");
            QStringList entradas;
            for (int r = 1; r < e.GRIDESTOQUE->Rows(); ++r) entradas << e.GRIDESTOQUE->TextMatrix(r, 2);
            EXPECT_EQ(entradas, c.entradas);
            if (c.entradas == QStringList{"9601"}) {
                EXPECT_EQ(linha(e, 1), linhaTitulo);
            }
            if (c.entradas.isEmpty()) continue;
            // the entry's code handed back: its products
            if (c.produtos.isEmpty()) mensagens.esperar(NENHUM_REGISTRO, INFORMACAO, TITULO_AVISO);
            suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), 1, 1);
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(e.LBLCODPROCURA->text(), c.entradas.first());
            EXPECT_EQ(e.GRIDESTOQUE->Cols(), 16);
            EXPECT_EQ(codigosDaGrade(e), c.produtos);
            EXPECT_EQ(e.LBLPROCESSO->text(), "INICIAR") << "a register row picks no product";
        }
    });
}

// Each query kind shows its own search frame with its caption (a register's names to pick, a code
// box of the kind's width, the name with its match position, the part-number rules of the party),
// and finds its parts by its own rule.
TEST_F(EstoqueSolcpra, EachKindShowsItsSearchFrameAndFindsItsPartsByItsRule)
{
    struct Caso {
        const char* kind;
        const char* quadro;   // the frame shown
        const char* legenda;  // its caption (for a name, the name's prompt)
        std::function<void(ESTOQUE_FRMACESSO_SOLCPRA&)> busca;
        QStringList produtos;  // empty: the search says nothing was found
    };
    const auto escolherNome = [](const char* nome) {
        return [nome](ESTOQUE_FRMACESSO_SOLCPRA& e) {
            escolherTexto(e, QStringLiteral("CMBPROCURAR"), QString::fromUtf8(nome));
        };
    };
    const auto codigo = [](const char* texto) {
        return [texto](ESTOQUE_FRMACESSO_SOLCPRA& e) {
            digitar(e, QStringLiteral("TXTCODIGOESTOQUE"), QString::fromLatin1(texto));
            teclar(e, QStringLiteral("TXTCODIGOESTOQUE"), 13);
        };
    };
    const auto partNumber = [](const char* regra, const char* pn) {
        return [regra, pn](ESTOQUE_FRMACESSO_SOLCPRA& e) {
            escolherTexto(e, QStringLiteral("CMBPARTN"), QString::fromLatin1(regra));
            digitar(e, QStringLiteral("TXTPNCLIENTE"), QString::fromLatin1(pn));
            teclar(e, QStringLiteral("TXTPNCLIENTE"), 13);
        };
    };
    const QStringList todas{"PC-88376", "PC-88501", "PC-88502", "PC-602", "PC-601", "PC-88503", "RS-100"};
    const Caso casos[] = {
        {"GRUPO", "FRAPROCURA", "INFORME O GRUPO", escolherNome("FONTES"), {"PC-601"}},
        {"TITULO", "FRAPROCURA", "INFORME O TITULO", escolherNome("PLACAS DE REPARO"), {"PC-602", "PC-601"}},
        {"CATEGORIA", "FRAPROCURA", "INFORME A CATEGORIA", escolherNome("PEÇAS DE REPARO"), todas},
        {"FABRICANTE", "FRAPROCURA", "INFORME O FABRICANTE", escolherNome("ALFA ELETRONICA"), {"PC-602", "PC-601"}},
        {"MARCA", "FRAPROCURA", "INFORME A MARCA", escolherNome("BETA"), {"RS-100"}},
        {"CODIGO", "FRACODIGOPECA", "INFORME O CODIGO E TECLE ENTER ", codigo("PC-602"), {"PC-602"}},
        // a code the stock part register lacks, though a product has it
        {"CODIGO", "FRACODIGOPECA", "INFORME O CODIGO E TECLE ENTER ", codigo("PC-88501"), {}},
        {"CODPROD", "FRACODIGOPECA", "INFORME O CODIGO E TECLE ENTER ", codigo("96003"), {"RS-100"}},
        {"PARTNUMBER", "FRACODIGOPECA", "INFORME O PARTNUMBER E TECLE ENTER", codigo("PN-601-12V"), {"PC-601"}},
        // neither a point nor a comma is typed into a part number
        {"PN CLIENTE", "FRAPNCLIENTE", "PARTNUMBER DO CLIENTE", partNumber("IBM", "IBM-6.0,1"), {"PC-601"}},
        // a customer's part number is found under its own rule only
        {"PN CLIENTE", "FRAPNCLIENTE", "PARTNUMBER DO CLIENTE", partNumber("CLIENTE VAREJO", "IBM-601"), {}},
        {"PN CLIENTE", "FRAPNCLIENTE", "PARTNUMBER DO CLIENTE", partNumber("CLIENTE VAREJO", "VR-602"), {"PC-602"}},
        {"PN CLIENTE", "FRAPNCLIENTE", "PARTNUMBER DO CLIENTE", partNumber("IBM", "AD-602"), {}},
        {"PN FORNECEDOR",
         "FRAPNCLIENTE",
         "PARTNUMBER DO CLIENTE",
         partNumber("ALFA DISTRIBUIDORA", "AD-602"),
         {"PC-602"}},
        {"DIRETO GRID",
         "FRAGRID",
         "NOME DO PRODUTO",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) { pesquisar(e, "RESISTOR"); },
         {"PC-88503", "RS-100"}},
    };
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.kind);
            consulta(e, c.kind);
            for (const char* q : {"FRAPROCURA", "FRACODIGOPECA", "FRAPNCLIENTE", "FRAGRID"})
                EXPECT_EQ(e.visivel(QString::fromLatin1(q)), QLatin1String(q) == QLatin1String(c.quadro)) << q;
            const QString quadro = QString::fromLatin1(c.quadro);
            EXPECT_EQ(quadro == QLatin1String("FRAGRID") ? e.LBLMNOME->text() : e.findChild<Moldura*>(quadro)->title(),
                      QString::fromUtf8(c.legenda));
            if (quadro == QLatin1String("FRACODIGOPECA")) {
                EXPECT_EQ(e.LBLMCODIGO->text(), QString::fromLatin1(c.kind));
                EXPECT_EQ(e.TXTCODIGOESTOQUE->width(),
                          plataforma::ui::px(QLatin1String(c.kind) == QLatin1String("PARTNUMBER") ? 3375 : 1215));
            }
            if (c.produtos.isEmpty()) mensagens.esperar(NENHUM_REGISTRO, INFORMACAO, TITULO_AVISO);
            c.busca(e);
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(e.GRIDESTOQUE->Cols(), 16);
            EXPECT_EQ(codigosDaGrade(e), c.produtos);
        }

        // the part-number search asks for what it lacks
        consulta(e, "PN CLIENTE");
        EXPECT_EQ(suporte::itensCombo(e, QStringLiteral("CMBPARTN")), (QStringList{"CLIENTE VAREJO", "IBM"}))
            << "the customers' rules";
        mensagens.esperar(QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"));
        teclar(e, QStringLiteral("TXTPNCLIENTE"), 13);
        digitar(e, QStringLiteral("TXTPNCLIENTE"), QStringLiteral("IBM-601"));
        mensagens.esperar(QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"));
        teclar(e, QStringLiteral("TXTPNCLIENTE"), 13);
        EXPECT_TRUE(mensagens.consumido());
        // a new kind starts afresh: the part number typed and the code found are gone
        consulta(e, "PN FORNECEDOR");
        EXPECT_EQ(e.TXTPNCLIENTE->text(), QString());
        EXPECT_EQ(e.GRIDESTOQUE->Rows(), 1);
    });
}

// The name search at every change of the text: the frame's label switches the mode, each change
// searches, and emptying the text (or "LIMPAR PESQUISA") searches nothing and keeps the rows.
TEST_F(EstoqueSolcpra, TheNameSearchesAsTypedOnceItsLabelSwitchesIt)
{
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        EXPECT_EQ(e.FRAGRID->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        digitar(e, QStringLiteral("TXTPESQUISA"), QStringLiteral("PLACA"));
        EXPECT_EQ(e.GRIDESTOQUE->Rows(), 1) << "typing alone searches nothing until Enter";
        clicar(e, QStringLiteral("LBLLIMPARPESQUISA"));
        clicar(e, QStringLiteral("LBLMNOME"));
        EXPECT_EQ(e.FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        digitar(e, QStringLiteral("TXTPESQUISA"), QStringLiteral("PLACA F"));
        EXPECT_EQ(codigosDaGrade(e), QStringList{"PC-601"});
        clicar(e, QStringLiteral("LBLLIMPARPESQUISA"));
        EXPECT_EQ(e.TXTPESQUISA->text(), QString());
        EXPECT_EQ(codigosDaGrade(e), QStringList{"PC-601"}) << "emptied, nothing searched";
        // the code frame's label switches the name search back
        consulta(e, "CODIGO");
        clicar(e, QStringLiteral("LBLMCODIGO"));
        consulta(e, "DIRETO GRID");
        EXPECT_EQ(e.FRAGRID->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
    });
}

// A fresh start (Cancelar) empties the search: the register name chosen before is not searched
// again under its kind while the lists are loaded, so nothing says that a search the user did
// not ask for found nothing.
TEST_F(EstoqueSolcpra, AFreshStartSearchesNothingLeftFromBefore)
{
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        consulta(e, "GRUPO");
        escolherTexto(e, QStringLiteral("CMBPROCURAR"), QStringLiteral("FONTES"));
        clicarCodigo(e, QStringLiteral("PC-601"));
        ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
        // meanwhile the part moves to another group: the group chosen holds none now
        suporte::executar("UPDATE sis_produto_estoque SET cGRP = 1 WHERE CODPROD = 96001");
        clicar(e, QStringLiteral("BTCANCELAR"));
        EXPECT_EQ(e.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(e.CMBCSTESTOQUE->text(), "DIRETO GRID");
        EXPECT_EQ(e.CMBPROCURAR->text(), QString());
        EXPECT_EQ(e.GRIDESTOQUE->Rows(), 1) << "an empty grid for the next search";
    });
}

// The stock grid: its sixteen columns from the product's stock attributes, counters, prices and
// code tables; "Atual" and "Geral" list the search in force again at once, with the balance as it
// stands now; an ordering lists a register search again.
TEST_F(EstoqueSolcpra, TheStockGridShowsEveryColumnAndItsOptionsListAgain)
{
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        pesquisar(e, "PLACA");
        ASSERT_EQ(e.GRIDESTOQUE->Cols(), 16);
        EXPECT_EQ(linha(e, 0), (QStringList{"CÓDIGO", "DESCRIÇÃO DA PEÇA", "VENDA", "REVENDA", "DISPONIVEL", "PEDIDO",
                                            "ESTOQUE", "GARANTIA", "PRODUÇÃO", "PART.NUMBER", "PN IBM", "FABRICANTE",
                                            "RSVA", "MTGE", "CTVAL", "CODPROD"}));
        ASSERT_EQ(codigosDaGrade(e), (QStringList{"PC-602", "PC-601"}));
        EXPECT_EQ(linha(e, 2), (QStringList{"PC-601", "PLACA FONTE 12V", "85,00", "", "4", "0", "4", "FABRICACAO",
                                            "NORMAL", "PN-601-12V", "", "ALFA ELETRONICA", "1", "2", "", "96001"}));

        // the shelf changes meanwhile: "Atual" lists what has a balance now
        suporte::executar("UPDATE sis_produto_estoque_qtde SET QTD_ER = 7 WHERE CODPROD = 96001");
        suporte::executar("UPDATE sis_produto_estoque_qtde SET QTD_ER = 0 WHERE CODPROD = 96002");
        clicar(e, QStringLiteral("OPTATUAL"));
        ASSERT_EQ(codigosDaGrade(e), QStringList{"PC-601"});
        EXPECT_EQ(e.GRIDESTOQUE->TextMatrix(1, 4), "7");
        clicar(e, QStringLiteral("OPTGERAL"));
        EXPECT_EQ(codigosDaGrade(e), (QStringList{"PC-602", "PC-601"}));

        // a part without warranty or manufacturer rows says so
        suporte::executar("UPDATE sis_produto SET cFABR = 7777 WHERE CODPROD = 96003");
        consulta(e, "CATEGORIA");
        escolherTexto(e, QStringLiteral("CMBPROCURAR"), QStringLiteral("PEÇAS DE REPARO"));
        escolherTexto(e, QStringLiteral("CMBORDEM"), QStringLiteral("ESTOQUE MAIOR"));
        const QStringList maior = codigosDaGrade(e);
        ASSERT_EQ(maior.size(), 7);
        EXPECT_EQ(maior.mid(0, 3), (QStringList{"RS-100", "PC-88502", "PC-602"})) << "the largest stock first";
        EXPECT_EQ(e.GRIDESTOQUE->TextMatrix(1, 7), "Descadastrado");
        EXPECT_EQ(e.GRIDESTOQUE->TextMatrix(1, 11), "Descadastrado");
        escolherTexto(e, QStringLiteral("CMBORDEM"), QStringLiteral("ESTOQUE MENOR"));
        EXPECT_EQ(codigosDaGrade(e).last(), "RS-100");
        // an option under a kind it does not list again for keeps the grid as it is
        clicar(e, QStringLiteral("OPTATUAL"));
        EXPECT_EQ(codigosDaGrade(e).size(), 7) << "CATEGORIA lists again at the next search";
    });
}

// A product picked shows its detail on the "Estoque" tab: code, description (at the size of its
// name), unit, fiscal class, part number, warranty, situation and the five counters each under its
// heading (the quantity on order among them), "0" where a counter holds nothing.
TEST_F(EstoqueSolcpra, ThePickedProductShowsItsDetailAndCounters)
{
    struct Caso {
        const char* codigo;
        QStringList rotulos;  // LBLCODIGO … LBLQTDSALDO
    };
    const Caso casos[] = {
        {"PC-601",
         {"PC-601", "PLACA FONTE CHAVEADA 12V 5A DA BANCADA", "88373", "PC", "85044090", "PN-601-12V", "88376",
          "FABRICACAO", "EM LINHA", "4", "3", "1", "2", "4"}},
        {"RS-100",
         {"RS-100", "RESISTOR DE FILME 10K 1/4W", "88373", "UN", "85332100", "", "", "", "EM LINHA", "50", "0", "0",
          "0", "50"}},
    };
    // three units of PC-601 on order
    suporte::executar("UPDATE sis_produto_estoque_qtde SET QTD_PEDIDO = 3 WHERE CODPROD = "
                      "(SELECT CODPROD FROM SIS_PRODUTO WHERE CODIGO = 'PC-601')");
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo);
            suporte::escolherAba(e, QStringLiteral("TABGERAL"), 0);
            consulta(e, "DIRETO GRID");
            pesquisar(e, c.codigo[0] == 'P' ? "PLACA" : "RESISTOR");
            clicarCodigo(e, QString::fromLatin1(c.codigo));
            ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
            EXPECT_TRUE(e.visivel(QStringLiteral("FRADADOS")));
            QStringList rotulos;
            for (Rotulo* r :
                 {e.LBLCODIGO, e.LBLDESCRPECA, e.LBLCPE, e.LBLuCOM, e.LBLCLASSEFISCAL, e.LBLPARTNUMBER, e.LBLCG,
                  e.LBLGARANTIA, e.LBLSITUACAO_PECA, e.LBLQTDESTOQUE, e.LBLQTDPEDIDO, e.LBLQTDRSVDA, e.LBLQTDMTGE,
                  e.LBLQTDSALDO})
                rotulos << r->text();
            EXPECT_EQ(rotulos, c.rotulos);
            EXPECT_EQ(e.LBLDESCRPECA->FontSize(), 18.0) << "a name of up to 30 characters";
            // each figure and text of the warranty and the counters stands under a word of its own
            const std::pair<const char*, const char*> cabecalhos[] = {
                {"LBLCG", "CODIGO"},          {"LBLGARANTIA", "GARANTIA"},   {"LBLQTDESTOQUE", "ESTOQUE"},
                {"LBLQTDPEDIDO", "PEDIDO"},   {"LBLQTDRSVDA", "RESERVA"},     {"LBLQTDMTGE", "MONTAGEM"},
                {"LBLQTDSALDO", "SALDO ATUAL"}};
            for (const auto& [valor, palavra] : cabecalhos) {
                const QWidget* v = e.controle(QString::fromLatin1(valor));
                // the nearest label above it, starting where it starts
                const QLabel* acima = nullptr;
                for (const QLabel* l : e.FRADADOS->findChildren<QLabel*>())
                    if (l != v && l->geometry().left() == v->geometry().left() &&
                        l->geometry().bottom() < v->geometry().top() &&
                        (!acima || l->geometry().bottom() > acima->geometry().bottom()))
                        acima = l;
                ASSERT_NE(acima, nullptr) << valor;
                EXPECT_EQ(acima->text(), QString::fromLatin1(palavra)) << valor;
            }
        }
    });
}

// A part that a request raised from service (the bench's, for a unit waiting for parts) still
// asks for is refused with that request's number, and nothing is written; once that item is
// finished the part is added. A part outside the register is matched by its name.
TEST_F(EstoqueSolcpra, APartAnOpenRequestFromServiceAsksForIsNotAskedForAgain)
{
    suporte::executar(
        "INSERT INTO estoque_scpra_pedido (NR_SCPRA, ITEM, NOME_PECA, SIT_SCPRA, SIT_REG) VALUES "
        "(7002, 1, 'FONTE ATX 500W', 'I', 'E')");
    const auto itens = [](const char* onde) {
        return suporte::contar("COMPRA_SCPRA_ARQPEDIDO", QStringLiteral("NR_SCPRA = 5001 AND ") + onde);
    };
    struct Caso {
        const char* nome;
        std::function<void(ESTOQUE_FRMACESSO_SOLCPRA&)> escolher;
        const char* onde;    // the item it would write
        const char* fechar;  // the statement that finishes the open item
        const char* numero;  // the open request named
        const char* escrito;  // what the confirmation says it wrote once the item is finished
    };
    const Caso casos[] = {
        {"a part of the register",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             pesquisar(e, "RESISTOR");
             clicarCodigo(e, QStringLiteral("RS-100"));
         },
         "CODPROD = 96003", "UPDATE estoque_scpra_pedido SET SIT_REG = 'F' WHERE C_PECA = 'RS-100'", "7001",
         "ITEM 3 INCLUIDO NA SOLICITAÇÃO DE COMPRA NR 5001: RS-100 - RESISTOR 10K - QTDE 3 - STATUS >> 150-SCPRA "
         "AGUARDANDO ANALISE DO SUPERVISOR"},
        {"a part outside the register",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             consulta(e, "CODIGO");
             digitar(e, QStringLiteral("TXTCODIGOESTOQUE"), QStringLiteral("999999"));
             teclar(e, QStringLiteral("TXTCODIGOESTOQUE"), 13);
             digitar(e, QStringLiteral("TXTCADASTRAR"), QStringLiteral("FONTE ATX 500W"));
             clicar(e, QStringLiteral("BTCADE"));
         },
         "NOME_PECA = 'FONTE ATX 500W'",
         "UPDATE estoque_scpra_pedido SET SIT_SCPRA = 'F' WHERE NOME_PECA = 'FONTE ATX 500W'", "7002",
         "ITEM 4 INCLUIDO NA SOLICITAÇÃO DE COMPRA NR 5001: 999999 - FONTE ATX 500W - QTDE 3 - STATUS >> 150-SCPRA "
         "AGUARDANDO ANALISE DO SUPERVISOR"},
    };
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            c.escolher(e);
            ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
            digitar(e, QStringLiteral("TXTQTDE"), QStringLiteral("3"));
            mensagens.esperar(
                QStringLiteral("POR FAVOR VERIFIQUE ,JA EXITE UMA SOLICITAÇÃO DE COMPRA DESTE PRODUTO -NR SCPRA >>") +
                QString::fromLatin1(c.numero));
            clicar(e, QStringLiteral("BTCONFIRMAR"));
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(itens(c.onde), 0);
            EXPECT_EQ(e.LBLPROCESSO->text(), "SEL") << "the pick and the quantity stay";
            suporte::executar(QString::fromLatin1(c.fechar));
            mensagens.esperar(QString::fromUtf8(c.escrito), INFORMACAO, TITULO_AVISO);
            clicar(e, QStringLiteral("BTCONFIRMAR"));
            EXPECT_TRUE(mensagens.consumido()) << "the item was written without a word";
            EXPECT_EQ(itens(c.onde), 1) << "the item it finished no longer stands in the way";
            EXPECT_EQ(e.LBLPROCESSO->text(), "INICIAR");
        }
    });
}


// A product withdrawn from the register after the list was read is not picked: the detail stays
// as it was, and so does the pick, so that a confirmation writes the part the detail shows (with
// nothing shown before, nothing at all), never another part under the shown part's code and name.
TEST_F(EstoqueSolcpra, APickOfAProductWithdrawnMeanwhileKeepsThePartTheDetailShows)
{
    // the request's item of the part holds that quantity
    const auto tem = [](long long codprod, int qtde) {
        return suporte::contar("COMPRA_SCPRA_ARQPEDIDO", QStringLiteral("NR_SCPRA = 5001 AND CODPROD = %1 AND "
                                                                        "QTDE_SOL = %2 AND QTDE_SCPRA = %2")
                                                             .arg(codprod)
                                                             .arg(qtde)) == 1;
    };
    naConsultaDe5001([&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        consulta(e, "DIRETO GRID");
        pesquisar(e, "PLACA");
        clicarCodigo(e, QStringLiteral("PC-601"));
        ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
        suporte::executar("UPDATE sis_produto SET SIT_REG = 'X' WHERE CODPROD = 96002");
        suporte::escolherAba(e, QStringLiteral("TABGERAL"), 0);
        clicarCodigo(e, QStringLiteral("PC-602"));
        EXPECT_EQ(e.LBLCODIGO->text(), "PC-601") << "the detail as it was";
        EXPECT_EQ(e.LBLCODPROD->text(), "96001") << "the pick is the part the detail shows";
        digitar(e, QStringLiteral("TXTQTDE"), QStringLiteral("3"));
        mensagens.esperar(QStringLiteral("ITEM 1 DA SOLICITAÇÃO DE COMPRA NR 5001 (PC-601 - PLACA FONTE 12V) "
                                         "ALTERADO: QUANTIDADE DE 5 PARA 8"),
                          INFORMACAO, TITULO_AVISO);
        clicar(e, QStringLiteral("BTCONFIRMAR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(tem(96001, 8));
        EXPECT_TRUE(tem(96002, 2)) << "the withdrawn part's item as it stood";

        // with no part shown since the fresh start, the pick stays empty and is refused
        suporte::executar("UPDATE sis_produto SET SIT_REG = 'E' WHERE CODPROD = 96002");
        pesquisar(e, "PLACA");
        suporte::executar("UPDATE sis_produto SET SIT_REG = 'X' WHERE CODPROD = 96002");
        clicarCodigo(e, QStringLiteral("PC-602"));
        ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
        digitar(e, QStringLiteral("TXTQTDE"), QStringLiteral("3"));
        mensagens.esperar(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), INFORMACAO, TITULO_AVISO);
        clicar(e, QStringLiteral("BTCONFIRMAR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(tem(96002, 2));
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = 5001"), 2) << "no item was added";
    });
}

}  // namespace
