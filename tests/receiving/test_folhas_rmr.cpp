// The printed sheets of a receipt protocol on the recording printer: the sending sheet with its
// receipt stub, page breaks and closing page, the other sheets of the frame, and the screen's
// print buttons (the cover sheet, the reprint, the stock relation and its sheet).

#include "tela_rmr.h"

#include "receiving/folhas_rmr.h"

#include "platform/impressao.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace tela_rmr;
using receiving::FolhaRmr;
using receiving::IMPRIMIR_FOLHA_RMR;
using receiving::ModeloFolhaRmr;
using suporte::ImpressorasTeste;

namespace {

const QString RECEBIDO = QStringLiteral(
    "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___");
const QString ENTREGA = QStringLiteral("Protocolo de Recebimento-RMR-Entregar ao Destinatario");
const QString NOTA =
    QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta");

QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

bool contem(const QStringList& l, const QString& texto)
{
    return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.contains(texto); });
}

// The run whose text starts so, on any page.
const plataforma::impressao::Trecho* trecho(const ImpressorasTeste::Documento& d, const QString& inicio)
{
    for (const auto& p : d.paginas)
        for (const auto& t : p.trechos)
            if (t.texto.startsWith(inicio)) return &t;
    return nullptr;
}

// The line index of the first line of a page that holds the text (-1: none).
int linhaCom(const ImpressorasTeste::Pagina& p, const QString& texto)
{
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).contains(texto)) return n;
    return -1;
}

// A protocol item: the mark, the item, the order and its texts.
receiving::ItemFolhaRmr item(bool marcado, int n)
{
    return {.marcado = marcado,
            .ITEM = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')),
            .OS = QString::number(5100 + n),
            .NOME_PRODUTO = QStringLiteral("NOTEBOOK X"),
            .PN_CLIENTE = QStringLiteral("PN-100"),
            .CTRL_INTERNO = QStringLiteral("P00%1").arg(5100 + n),
            .SERIE_PECA = QStringLiteral("SN-%1").arg(5100 + n),
            .SERIAL_CLIENTE = QStringLiteral("SC-%1").arg(5100 + n),
            .SIT_ITEM = QStringLiteral("OK")};
}

FolhaRmr folha5001(int marcados, int desmarcados = 0)
{
    FolhaRmr f;
    f.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    f.USUARIO = QStringLiteral("DEMO");
    f.DESTINO = QStringLiteral("10-LABORATORIO");
    f.nENVIO = QStringLiteral("1");
    f.NR_FISCAL = QStringLiteral("9001");
    f.RMR = QStringLiteral("5001");
    f.SETOR = QStringLiteral("LAB NOTEBOOK");
    f.QTDEITENS_SEL = QString::number(marcados);
    f.QTDEITENS = QString::number(marcados + desmarcados);
    f.EMITENTE = QStringLiteral("CLIENTE TESTE LTDA");
    f.NR_NFE = QStringLiteral("000001234");
    f.DT_NFE = QStringLiteral("10/03/2024");
    f.TIPO_RMR = QStringLiteral("SERVIÇO");
    f.TIPO_RMERC = QStringLiteral("REPARO");
    f.EMITIDO = QStringLiteral("DEMO - 10/03/2024 - 09:15:00");
    f.PSE = QStringLiteral("176");
    // the item sheets' rows, the stock relation's and the invoice's, as many of each
    for (int i = 1; i <= marcados + desmarcados; ++i) {
        f.itens.push_back(item(i <= marcados, i));
        f.relacao.push_back({QString::number(57000 + i), "DT-200", "DESKTOP Y", QStringLiteral("P0%1").arg(57000 + i),
                             QStringLiteral("SE-%1").arg(57000 + i)});
        f.notas.push_back({QString::number(i), "5502", "1", "DT-200", "DESKTOP Y", "PN-200"});
    }
    return f;
}

class FolhasRmr : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        impressoras.instalar({"HP_RELATORIO"});
    }
    const ImpressorasTeste::Documento& imprimir(const ModeloFolhaRmr& m, const FolhaRmr& f)
    {
        const size_t antes = impressoras.documentos().size();
        IMPRIMIR_FOLHA_RMR(m, f);
        EXPECT_EQ(impressoras.documentos().size(), antes + 1);
        return impressoras.ultimo();
    }
};

TEST_F(FolhasRmr, TheSendingSheetCarriesTheStubTheProtocolAndTheMarkedItems)
{
    FolhaRmr f = folha5001(3, 1);
    const auto& d = imprimir(receiving::FOLHA_ENVIO_SERV(), f);
    ASSERT_EQ(d.paginas.size(), 1u);
    EXPECT_TRUE(d.encerrado);
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_EQ(l[0], "0:OFICINA MODELO LTDA | 80:MERIDANO18 | 98:17/12/2026  10:00:00");
    EXPECT_TRUE(contem(l, "0:Destino .: 10-LABORATORIO"));
    EXPECT_TRUE(contem(l, "0:" + RECEBIDO));
    EXPECT_TRUE(contem(l,
                       "0:ENVIO .:1 Nr Fiscal .:9001     RMR .: 5001    Setor .: LAB NOTEBOOK    Qtde Items .: 3 "
                       "Data .: 17/12/2026 Hora .: 10:00:00"));
    const auto* titulo = trecho(d, " RMR     Destino -> 10-LABORATORIO Envio .:  1");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->fonte.tamanho, 18);
    EXPECT_TRUE(titulo->fonte.negrito);
    EXPECT_TRUE(contem(l, "0:Cliente >>.:CLIENTE TESTE LTDA"));
    EXPECT_TRUE(contem(l, "0:TIPO DE RMERC : REPARO"));
    EXPECT_TRUE(contem(l,
                       "0:Item | 6:OS | 15:Nome do Produto | 63:PN CLIENTE | 83:CTRLI | 93:Nr Serie | "
                       "107:Serial Cliente | 127:Sit Item | 140:Visto"));
    // the three marked rows, the unmarked one left out
    EXPECT_TRUE(
        contem(l,
               "0: 1  | 6:005101 | 15:NOTEBOOK X | 63:PN-100 | 83:P005101 | 93:SN-5101 | 107:SC-5101 | 127:OK | "
               "140:------"));
    EXPECT_TRUE(contem(l, "0: 3  | 6:005103"));
    EXPECT_FALSE(contem(l, "005104"));
    EXPECT_TRUE(contem(l, "0:Emitido Por .:DEMO - 10/03/2024 - 09:15:00"));
    EXPECT_TRUE(contem(l, "0:Enviado Por .:DEMO-17/12/2026-10:00:00"));
    EXPECT_FALSE(contem(l,
                        "Recebido Por .:___________________________________________________ Data ____/____/____ "
                        "Hora .:___:___ |"));
    EXPECT_EQ(l.back(), QStringLiteral("0:REL_RMR_ENVIO_SERV | 30:Versão.:1.01 | 130:Pág .: 1 "));
    // bold stays on to the end of the sheet
    EXPECT_TRUE(trecho(d, "REL_RMR_ENVIO_SERV")->fonte.negrito);
}

TEST_F(FolhasRmr, RowsBreakThePageAndALongListMovesTheClosingBlock)
{
    impressoras.definirPagina(11906, 60000);  // only the layout's own breaks
    struct Caso {
        int marcados;
        size_t paginas;
        int ultimaLinhaPagina1;  // the last row printed on page 1
        bool fechamentoSozinho;  // the closing block alone on the last page
    };
    for (const Caso c :
         {Caso{56, 1, 56, false}, Caso{57, 2, 57, true}, Caso{66, 2, 66, true}, Caso{67, 2, 66, false}}) {
        SCOPED_TRACE(c.marcados);
        const auto& d = imprimir(receiving::FOLHA_ENVIO_SERV(), folha5001(c.marcados));
        ASSERT_EQ(d.paginas.size(), c.paginas);
        const QStringList p1 = linhas(d.paginas[0]);
        EXPECT_TRUE(contem(p1, QStringLiteral("0: %1  | 6:").arg(c.ultimaLinhaPagina1)));
        EXPECT_FALSE(contem(p1, QStringLiteral("0: %1  | 6:").arg(c.ultimaLinhaPagina1 + 1)));
        if (c.paginas == 1) continue;
        EXPECT_TRUE(contem(p1, "0:RMR_ENVIO_SERV | 30:Versão.:1.01 | 130:Pág .: 1 "));
        const QStringList p2 = linhas(d.paginas[1]);
        EXPECT_EQ(p2.back(), QStringLiteral("0:REL_RMR_ENVIO_SERV | 30:Versão.:1.01 | 130:Pág .: 2 "));
        EXPECT_TRUE(contem(p2, "0:" + NOTA));
        EXPECT_EQ(contem(p2, "0:Item | 6:OS"), !c.fechamentoSozinho);
        // the row that broke the page heads the next one, under the repeated head
        if (c.marcados == 67) {
            EXPECT_EQ(linhaCom(d.paginas[1], "0: 67  | 6:005167"), linhaCom(d.paginas[1], "0:Item") + 2);
        }
    }
}

TEST_F(FolhasRmr, TheReturnSheetKeepsItsOwnFillerBeforeTheFooter)
{
    impressoras.definirPagina(11906, 60000);
    // a list ending at line 70: nine empty lines on the other sheets, eight on the return sheet
    struct Caso {
        const ModeloFolhaRmr* modelo;
        int vazias;
    };
    for (const Caso c : {Caso{&receiving::FOLHA_ENVIO_SERV_DESTINO(), 9}, Caso{&receiving::FOLHA_ENVIO_RMT(), 8}}) {
        const auto& d = imprimir(*c.modelo, folha5001(58));
        ASSERT_EQ(d.paginas.size(), 2u);
        const auto& p = d.paginas[0];
        const int ultima = linhaCom(p, "0: 58  | 6:005158");
        const int rodape = linhaCom(p, "RMR_ENVIO_SERV | 30:Versão.:1.01");
        ASSERT_GE(ultima, 0);
        // the empty line after the list, the filler, the rule and the empty line of the footer
        EXPECT_EQ(rodape - ultima - 4, c.vazias);
    }
}

TEST_F(FolhasRmr, TheReprintOfASendingPrintsEveryRowAndARowWithoutItemOnlyTakesItsNumber)
{
    FolhaRmr f = folha5001(2, 2);
    f.itens[0].ITEM.clear();  // the first marked row has no item
    struct Caso {
        const char* pse;
        QStringList impressos, ausentes;
    };
    for (const Caso& c : {Caso{"176", {"0: 2  | 6:005102"}, {"0: 1  |", "005103"}},
                          Caso{"9410", {"0: 2  | 6:005102", "0: 3  | 6:005103", "0: 4  | 6:005104"}, {"0: 1  |"}}}) {
        f.PSE = QLatin1String(c.pse);
        const QStringList l = linhas(imprimir(receiving::FOLHA_ENVIO_SERV(), f).paginas[0]);
        for (const QString& t : c.impressos) EXPECT_TRUE(contem(l, t)) << c.pse << " " << t.toStdString();
        for (const QString& t : c.ausentes) EXPECT_FALSE(contem(l, t)) << c.pse << " " << t.toStdString();
    }
}

TEST_F(FolhasRmr, TheOtherSheetsOfTheFrame)
{
    struct Caso {
        const ModeloFolhaRmr* modelo;
        QString titulo;
        QStringList com, sem;
    };
    const Caso casos[] = {
        {&receiving::FOLHA_ENVIO_SERV_DESTINO(),
         "        RMR     Destino -> 10-LABORATORIO    Envio .:  1",
         {"0:" + RECEBIDO, "0:Enviado Por .:DEMO", "63:PN CLIENTE"},
         {"ENVIO .:1 Nr Fiscal", "TIPO DE RMERC", ENTREGA}},
        {&receiving::FOLHA_ROSTO(),
         "        RMR     ROSTO RMR .:  5001",
         {"0:" + ENTREGA, "0:" + NOTA},
         {"Enviado Por", "Certifique se o PN CLIENTE", RECEBIDO}},
        {&receiving::FOLHA_ENVIO_RMT(),
         "                         RMR - RETORNO CTRLEPF - CTRLP >>>>>>  5001",
         {"0:Nr Fiscal .:9001     NR ENVIO .: 1    Setor .: LAB NOTEBOOK    Qtde Items .: 4", "73:PN CLIENTE",
          "0:" + RECEBIDO},
         {"Serial Cliente", ENTREGA}},
        {&receiving::FOLHA_ENVIO_RMT_ENTREGA(),
         "                         RMR - RETORNO CTRLEPF - CTRLP >>>>>>  5001",
         {"0:" + ENTREGA, "117:Sit Item"},
         {"Emitido Por", NOTA, RECEBIDO}},
        // the delivery copy of the stock products sheet: the delivery note for the check notes and
        // the signatures
        {&receiving::FOLHA_ENVIO_COM_ENTREGA(),
         "                         RMR - PRODUTOS - ESTOQUE >>>>>>  5001",
         {"0:" + ENTREGA, "93:PN CLIENTE", "0:TIPO DE RMR : SERVIÇO", "0:Destino .: 10-LABORATORIO"},
         {"Emitido Por", "Conferir o CODIGO DO PRODUTO", RECEBIDO}},
        // the delivery copy of the homologation sheet: its marked rows in the narrow columns, the
        // delivery note for the check notes and the signatures
        {&receiving::FOLHA_ENVIO_HOMOLOGACAO_ENTREGA(),
         QStringLiteral("       RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> 5001"),
         {"0:" + ENTREGA, "73:PN CLIENTE", "0: 3  | 6:005103"},
         {"Emitido Por", NOTA, RECEBIDO, "005104"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        const auto& d = imprimir(*c.modelo, folha5001(3, 1));
        ASSERT_EQ(d.paginas.size(), 1u);
        const QStringList l = linhas(d.paginas[0]);
        EXPECT_EQ(l[0], "0:OFICINA MODELO LTDA | 80:MERIDANO18 | 98:17/12/2026  10:00:00");
        EXPECT_TRUE(contem(l, "0:" + c.titulo));
        for (const QString& t : c.com) EXPECT_TRUE(contem(l, t)) << t.toStdString();
        for (const QString& t : c.sem) EXPECT_FALSE(contem(l, t)) << t.toStdString();
        EXPECT_EQ(l.back(), QStringLiteral("0:REL_RMR_ENVIO_SERV | 30:Versão.:1.01 | 130:Pág .: 1 "));
    }
    // the cover sheet's delivery note in the table's font, the return sheet's at 12 points
    EXPECT_EQ(trecho(imprimir(receiving::FOLHA_ROSTO(), folha5001(1)), ENTREGA)->fonte.tamanho, 8);
    EXPECT_EQ(trecho(imprimir(receiving::FOLHA_ENVIO_RMT_ENTREGA(), folha5001(1)), ENTREGA)->fonte.tamanho, 12);
    EXPECT_EQ(trecho(imprimir(receiving::FOLHA_ENVIO_COM_ENTREGA(), folha5001(1)), ENTREGA)->fonte.tamanho, 12);
    EXPECT_EQ(trecho(imprimir(receiving::FOLHA_ENVIO_HOMOLOGACAO_ENTREGA(), folha5001(1)), ENTREGA)->fonte.tamanho, 12);
}

TEST_F(FolhasRmr, OnA4ALongListBreaksWhereThePaperIsFullAndAnErrorEndsTheDocument)
{
    // The first page cannot hold the line count's 66 rows under the stub and the title block's
    // large fonts: the sheet breaks its page where the paper is full (the printer never has to
    // carry a line onto a page of its own), every row once and in order, the footer of each page
    // on that page, and a page broken by the paper has no room left for one more row.
    constexpr double A4 = 16838, LINHA_8 = 8 * 24;  // the recording printer's paper and 8-point line
    const QRegularExpression numero(QStringLiteral("^0: (\\d+) "));
    struct Caso {
        const ModeloFolhaRmr* modelo;
        const char* nome;
        QString fechamento;  // a line of the closing block
    };
    // every length around the first page's foot, and one of three pages
    std::vector<int> comprimentos{150};
    for (int n = 40; n <= 70; ++n) comprimentos.push_back(n);
    const Caso casos[] = {{&receiving::FOLHA_ENVIO_SERV(), "ENVIO_SERV", "0:Emitido Por .:"},
                          {&receiving::FOLHA_ENVIO_CMER(), "ENVIO_CMER", "0:Emitido Por .:"},
                          {&receiving::FOLHA_ENVIO_COM(), "ENVIO_COM", "0:Conferir o CODIGO DO PRODUTO"},
                          {&receiving::FOLHA_REIMPRESSAO_ENVIO_COM(), "REIMPRESSAO_ENVIO_COM", "0:Emitido Por .:"},
                          {&receiving::FOLHA_RELESTOQUE(), "RELESTOQUE", "0:REL_RMR_RELESTQ"}};
    for (const Caso& c : casos) {
        for (int n : comprimentos) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(n));
            const auto& d = imprimir(*c.modelo, folha5001(n));
            QList<int> itens;
            for (size_t k = 0; k < d.paginas.size(); ++k) {
                const auto& pg = d.paginas[k];
                EXPECT_FALSE(pg.continuacao) << "page " << k + 1;
                const QStringList l = linhas(pg);
                int naPagina = 0;
                for (const QString& t : l) {
                    const auto m = numero.match(t);
                    if (m.hasMatch()) {
                        itens << m.captured(1).toInt();
                        ++naPagina;
                    }
                }
                EXPECT_TRUE(l.back().contains(QStringLiteral("Pág .: %1").arg(k + 1))) << l.back().toStdString();
                double fundo = 0;
                for (const auto& t : pg.trechos) fundo = std::max(fundo, t.y + ImpressorasTeste::alturaLinha(t.fonte));
                EXPECT_LE(fundo, A4) << "page " << k + 1;
                // a first page that broke the list short of the line count's 66 rows was stopped
                // by the paper: its footer leaves no room for one more row
                if (k == 0 && naPagina < std::min(n, 66)) {
                    EXPECT_GT(fundo + LINHA_8, A4) << "broken early";
                }
            }
            QList<int> esperados;
            for (int i = 1; i <= n; ++i) esperados << i;
            EXPECT_EQ(itens, esperados);
            EXPECT_TRUE(contem(linhas(d.paginas.back()), c.fechamento));
        }
    }

    // a procedure failing halfway hands over what it printed
    auto& p = plataforma::impressao::Printer();
    EXPECT_THROW(
        {
            plataforma::impressao::TrabalhoImpressao trabalho;
            p.Print({"METADE"});
            throw std::runtime_error("falha");
        },
        std::runtime_error);
    EXPECT_TRUE(impressoras.ultimo().encerrado);
    EXPECT_EQ(impressoras.ultimo().paginas[0].texto(0), "1:METADE");
}

// ---------------------------------------------------------------------------------------------
// The screen's print buttons and stock relation

class TelaFolhasRmr : public TelaRmr {
protected:
    void SetUp() override
    {
        TelaRmr::SetUp();
        // the workstation prints its reports on "RELATORIOS"
        suporte::executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', "
            "'RELATORIOS')");
        impressoras.instalar({"OUTRA", "RELATORIOS"});
    }
};

TEST_F(TelaFolhasRmr, TheCoverSheetPrintsAndTheScreenStartsAgain)
{
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("RC05-IMPRIMIR ROSTO RMR", "5001");
    ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
    const size_t antes = impressoras.documentos().size();
    clicar(t, "BTIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), antes + 1);
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "RELATORIOS");
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_TRUE(contem(l, "0:        RMR     ROSTO RMR .:  5001"));
    EXPECT_TRUE(contem(l, "0:Cliente >>.:CLIENTE TESTE LTDA"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(TelaFolhasRmr, TheReprintPrintsTheSendingSheetOfEveryRowAndSaysSo)
{
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "MNU_REIMPRIMIR");
    opcao(t, "RI01-REIMPRIMIR ENVIO RMR");
    clicarLista(t, 1);
    ASSERT_TRUE(t.visivel("BTREIMPRIMIR"));
    mensagens.esperar("Relatorio Reimpresso Com Sucesso!!!!");
    clicar(t, "BTREIMPRIMIR");
    EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));
    const auto& d = impressoras.ultimo();
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_TRUE(contem(l, "0:ENVIO .:1 Nr Fiscal .:9001     RMR .: 5001"));
    // the sending's one item, unmarked on a reprint, printed all the same; the reprinting user sends
    EXPECT_TRUE(contem(l, "0: 1  | 6:005104"));
    EXPECT_TRUE(contem(l, "0:Enviado Por .:DEMO-17/12/2026-10:00:00"));
    EXPECT_FALSE(contem(l, "REIMPRESSÃO"));
}

TEST_F(TelaFolhasRmr, TheStockRelationOfAPurchaseListsItsBookAndPrintsItsSheet)
{
    oficina::procedimentoRmr(97504);
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "LB04-LIBERAR MATERIAL CTRLQ");
    clicarLista(t, 1);
    ASSERT_EQ(t.LBLRMR->text(), "5007");
    ASSERT_TRUE(t.TABGERAL->TabVisible(8));
    // the live rows of the sales book, by item; a product the register lacks shows no code
    EXPECT_EQ(coluna(*t.GRIDRELESTOQUE, 0), (QStringList{"7002", "57001", "57002"}));
    EXPECT_EQ(coluna(*t.GRIDRELESTOQUE, 1), (QStringList{"NB-100", "DT-200", ""}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    ASSERT_TRUE(t.visivel("BTIMPRELEST"));

    t.TABGERAL->setTab(8);
    clicar(t, "BTIMPRELEST");
    EXPECT_FALSE(t.visivel("BTIMPRELEST"));
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "RELATORIOS");
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_TRUE(contem(l, "0:                         RMR - RELESTQ >>>>>>  5007"));
    EXPECT_TRUE(contem(l, "0:Foram selecionados >> 3 Items"));
    EXPECT_TRUE(
        contem(l, "0:ITEM | 7:IDprod | 16:Codigo | 25:Nome do Produto | 93:CTRL INTERNO | 117:SERIE PECA | 137:Visto"));
    EXPECT_TRUE(contem(l, "0: 2  | 7:57001 | 16:DT-200 | 25:DESKTOP Y | 93:P057001 | 117:SE-57001 | 137:------"));
    // the row without a product code takes its number and prints nothing
    EXPECT_FALSE(contem(l, "57002"));
    EXPECT_EQ(l.back(), QStringLiteral("0:REL_RMR_RELESTQ | 30:Versão.:1.01 | 130:Pág .: 1 "));
    suporte::clicarGrade(t, "GRIDRELESTOQUE", 1, 0);
    EXPECT_TRUE(t.visivel("BTIMPRELEST"));
}

// The stock products sheet's delivery copy prints the protocol the screen shows, on the program's
// current printer, and ends its document.
TEST_F(TelaFolhasRmr, TheStockProductsDeliveryCopyPrintsTheProtocolShown)
{
    oficina::procedimentoRmr(97504);
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "LB04-LIBERAR MATERIAL CTRLQ");
    clicarLista(t, 1);
    ASSERT_EQ(t.LBLRMR->text(), "5007");
    const size_t antes = impressoras.documentos().size();
    t.RELATORIO_REL_RMR_ENVIO_COM_ENTREGA();
    ASSERT_EQ(impressoras.documentos().size(), antes + 1);
    const auto& d = impressoras.ultimo();
    EXPECT_TRUE(d.encerrado);
    const QStringList l = linhas(d.paginas.back());
    EXPECT_TRUE(contem(linhas(d.paginas[0]), "0:                         RMR - PRODUTOS - ESTOQUE >>>>>>  5007"));
    EXPECT_TRUE(contem(l, "0:" + ENTREGA));
    EXPECT_FALSE(contem(l, "0:Emitido Por .:"));
    // the protocol's invoice items, of which the purchase has none: not the stock units its item
    // grid lists, whose key, control number and serial are no code, name and part number
    EXPECT_TRUE(contem(linhas(d.paginas[0]), "Qtde Items .: 0"));
    EXPECT_FALSE(contem(l, "6:7002"));
}

// An acquisition's item grid lists its entry invoice: the cover sheet prints the rows the user
// marked by their name and part number, and the stock products copy every invoice item by its
// code, name, part number and quantity.
TEST_F(TelaFolhasRmr, TheSheetsOfAnAcquisitionPrintItsInvoiceItemsUnderTheirTitles)
{
    // the invoice of protocol 5008 sent to stock with sending 2; no sending held back for its age
    suporte::executar("UPDATE derec_rmr_posicao SET SPS = 110, dPSS = 3, cSetor = 7 WHERE nENVIO = 2");
    suporte::executar("UPDATE confmrd_derec SET DIAS_RMR = '9000'");
    oficina::procedimentoRmr(97503);
    abrir();
    DEREC_FRMPSS_RMR& t = selecionar("LB05-LIBERAR MATERIAL ESTOQUE", "2");
    ASSERT_EQ(t.LBLIDtRMR->text(), "8");
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 11);
    t.TABGERAL->setTab(2);
    suporte::clicarGrade(t, "GRIDRELDADOS", 2, 0);
    ASSERT_EQ(t.GRIDRELDADOS->TextMatrix(2, 0), "SIM");
    struct Caso {
        void (DEREC_FRMPSS_RMR::*imprimir)();
        const char* titulo;
        QStringList impressas;
        int linhas;  // rows printed
    };
    const Caso casos[] = {
        {&DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ROSTO,
         "ROSTO RMR .:  5008",
         {"0: 1  | 15:DESKTOP Y | 63:PN-200 | 140:------"},
         1},
        {&DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM_ENTREGA,
         "RMR - PRODUTOS - ESTOQUE >>>>>>  5008",
         {"0: 1  | 6:DT-200 | 18:DESKTOP Y | 93:PN-200 | 117:2 | 137:------", "Qtde Items .: 10"},
         10},
        {&DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM,
         "RMR - PRODUTOS - ESTOQUE >>>>>>  5008",
         {"0: 1  | 6:DT-200 | 18:DESKTOP Y | 93:PN-200 | 117:2 | 137:------",
          "0:Conferir o CODIGO DO PRODUTO E A QTDE "},
         10},
        // the homologation sheets print the marked row only
        {&DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO,
         "RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> 5008",
         {"0: 1  | 15:DESKTOP Y | 73:PN-200 | 137:------", "0:Certifique A SITUAÇÃO DO PRODUTO"},
         1},
        {&DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ENTREGA,
         "RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> 5008",
         {"0: 1  | 15:DESKTOP Y | 73:PN-200 | 137:------", "0:" + ENTREGA},
         1},
    };
    static const QRegularExpression VISTO(QStringLiteral("\\| 1[34][07]:------$"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        (t.*c.imprimir)();
        QStringList l;
        for (const auto& p : impressoras.ultimo().paginas) l << linhas(p);
        EXPECT_TRUE(contem(l, QString::fromUtf8(c.titulo)));
        for (const QString& x : c.impressas) EXPECT_TRUE(contem(l, x)) << x.toStdString();
        EXPECT_EQ(l.filter(VISTO).size(), c.linhas);
    }
}

TEST_F(TelaFolhasRmr, ThePurchaseTypeChoosesTheStockBook)
{
    struct Caso {
        const char* rmr;
        const char* te;
        std::optional<QStringList> idprod;
    };
    const Caso casos[] = {{"5007", "1", QStringList{"7002", "57001", "57002"}},
                          {"5007", "3", QStringList{"57101"}},
                          {"5012", "1", QStringList{"7001"}},
                          {"5012", "3", QStringList{"57102"}},
                          {"5099", "1", QStringList{}},
                          {"5007", "2", std::nullopt}};
    for (const Caso& c : casos) {
        const auto linhas = receiving::LISTAR_RELACAO_ESTOQUE(c.rmr, c.te);
        ASSERT_EQ(linhas.has_value(), c.idprod.has_value()) << c.rmr << " " << c.te;
        if (!linhas) continue;
        QStringList ids;
        for (const receiving::ItemRelacaoEstoque& l : *linhas) ids << l.IDPROD;
        EXPECT_EQ(ids, *c.idprod) << c.rmr << " " << c.te;
    }
}

}  // namespace

namespace {

// The sheets of a sending's stock products and homologation, and the return sheet's reprint:
// their titles, party blocks, the rows they take, the sender line and the reprint mark.
TEST_F(FolhasRmr, TheStockHomologationAndReturnReprintSheetsTakeTheirRowsAndMarks)
{
    struct Caso {
        const char* nome;
        const ModeloFolhaRmr& modelo;
        bool notaFiscal;  // the rows are the invoice's items
        QStringList linhasEsperadas;
        int itens;  // rows printed
        QString enviado;
        bool marca;  // "REIMPRESSÃO" on every footer
    };
    const Caso casos[] = {
        {"stock products",
         receiving::FOLHA_ENVIO_COM(),
         true,
         {"0:                         RMR - PRODUTOS - ESTOQUE >>>>>>  5001",
          "0:Nr Fiscal .:9001     NR ENVIO .: 1                    Qtde Items .: 4", "0:Destino .: 10-LABORATORIO",
          "0:Item | 6:Codigo | 18:Nome do Produto | 93:PN CLIENTE | 117:Qtde | 137:Visto",
          "0: 1  | 6:DT-200 | 18:DESKTOP Y | 93:PN-200 | 117:2 | 137:------",
          "0:Conferir o CODIGO DO PRODUTO E A QTDE "},
         4,
         "DEMO-17/12/2026-10:00:00",
         false},
        {"homologation",
         receiving::FOLHA_ENVIO_HOMOLOGACAO(),
         false,
         {QStringLiteral("0:       RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> 5001"),
          QStringLiteral("0:Nota Fiscal : 000001234-10/03/2024  Tipo de RMR >>.:SERVIÇO"),
          "0:Nr Fiscal .:9001     NR ENVIO .: 1    Setor .: LAB NOTEBOOK    Qtde Items .: 4",
          "0: 1  | 6:005101 | 15:NOTEBOOK X | 73:PN-100 | 93:P005101 | 103:SN-5101 | 117:OK | 137:------"},
         3,
         "DEMO-17/12/2026-10:00:00",
         false},
        {"return reprint",
         receiving::FOLHA_REIMPRESSAO_ENVIO_RMT(),
         false,
         {"0:                         RMR - RETORNO CTRLEPF - CTRLP >>>>>>  5001",
          QStringLiteral("0:Nota Fiscal : 000001234-10/03/2024   Tipo de RMR >>.:SERVIÇO"),
          "0:Nr Fiscal .:9001  NR ENVIO .: 1    Setor .: LAB NOTEBOOK    Qtde Items .: 4"},
         4,
         "DEMO - 11/03/2024 - 09:30:00",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FolhaRmr f = folha5001(3, 1);
        f.ENVIADO = QStringLiteral("DEMO - 11/03/2024 - 09:30:00");
        f.notas.clear();
        if (c.notaFiscal)
            for (int i = 1; i <= 4; ++i)
                f.notas.push_back({QString::number(i), "5502", "2", "DT-200", "DESKTOP Y", "PN-200"});
        const auto& d = imprimir(c.modelo, f);
        const QStringList l = linhas(d.paginas[0]);
        for (const QString& esperada : c.linhasEsperadas) EXPECT_TRUE(l.contains(esperada)) << esperada.toStdString();
        static const QRegularExpression VISTO(QStringLiteral("\\| 137:------$"));
        EXPECT_EQ(l.filter(VISTO).size(), c.itens);
        EXPECT_TRUE(l.contains("0:Enviado Por .:" + c.enviado));
        EXPECT_EQ(contem(l, QStringLiteral("REIMPRESSÃO")), c.marca);
    }
}

// A stock products sheet whose list ends low on its page closes that page with its own footer.
TEST_F(FolhasRmr, TheStockProductsSheetClosesAFullPageWithItsOwnFooter)
{
    FolhaRmr f = folha5001(0);
    for (int i = 1; i <= 57; ++i) f.notas.push_back({QString::number(i), "5502", "2", "DT-200", "DESKTOP Y", "PN-200"});
    // the checking copy and the delivery copy alike, each with its own closing block on the last page
    const std::pair<const ModeloFolhaRmr*, QString> copias[] = {
        {&receiving::FOLHA_ENVIO_COM(), QStringLiteral("0:Conferir o CODIGO DO PRODUTO E A QTDE ")},
        {&receiving::FOLHA_ENVIO_COM_ENTREGA(), "0:" + ENTREGA}};
    for (const auto& [modelo, fechamento] : copias) {
        SCOPED_TRACE(fechamento.toStdString());
        const auto& d = imprimir(*modelo, f);
        QStringList tudo;
        for (const auto& p : d.paginas) tudo << linhas(p);
        EXPECT_TRUE(contem(tudo, "0:RMR_ENVIO_COM | 30:Versão.:1.01 | 130:Pág .: 1"));
        EXPECT_TRUE(contem(tudo, "0:REL_RMR_ENVIO_SERV | 30:Versão.:1.01 | 130:Pág .: 2"));
        EXPECT_TRUE(contem(linhas(d.paginas.back()), fechamento));
        EXPECT_FALSE(contem(linhas(d.paginas.front()), fechamento));
    }
}

}  // namespace
