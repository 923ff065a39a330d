// The parts write-off window: the bench's "DESCARTE" opens it on the order's parts sale, the
// technician lists his open request items, sees one with its order and sale, and writes a
// quantity of it off: a consumed sale item, the request item's balance, their link, the units of
// the request and the closings, all or nothing.

#include "bancada_teste.h"

#include "service/parts/KORVANTE_FRMACESSO_DESCARTE.h"
#include "service/parts/acesso_descarte.h"
#include "service/parts/documentos_pecas.h"
#include "support/oficina_acesso.h"

#include "support/outra_estacao.h"

#include "dialogs/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMACESSO_DESCARTE;
using service::KORVANTE_FRMTECNICO;

namespace {

const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
const QString FALHA_ESTOQUE =
    QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR ,O ITEM VAI SER EXCLUIDO");

class Descarte : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();  // the supervisor's release
        executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1001");
    }

    // The window as the bench opens it for order 1001 and its sale 3790.
    static KORVANTE_FRMACESSO_DESCARTE& abrirDescarte()
    {
        G_CONTEXTO = "TECNICO";
        auto& d = tela<KORVANTE_FRMACESSO_DESCARTE>();
        d.LBLOS->setText("1001");
        d.LBLNRPEDIDO->setText("3790");
        return d;
    }

    // The technician's open request items listed (any name typed), and the one of `linha` clicked.
    static void escolherItem(KORVANTE_FRMACESSO_DESCARTE& d, int linha)
    {
        digitar(d, "TXTPESQUISA", "PECA");
        teclar(d, "TXTPESQUISA", 13);
        ASSERT_GT(d.GRIDESTOQUE->Rows(), linha);
        clicarGrade(d, "GRIDESTOQUE", linha, 2);
        ASSERT_EQ(d.LBLPROCESSO->text(), "SEL");
    }

    // The item of `linha` written off: the quantity of an earlier write-off still stands in the box
    // and is typed over.
    static void baixar(KORVANTE_FRMACESSO_DESCARTE& d, int linha, const QString& qtde)
    {
        escolherItem(d, linha);
        d.TXTQTDE->clear();
        digitar(d, "TXTQTDE", qtde);
        clicar(d, "BTCONFIRMAR");
    }

    // What a write-off against sale 3790 of order 1001 says it wrote: the sale item (its number and
    // part) and the request item of request 700 (the request's status, the item's number, the
    // pieces left with the technician and its status).
    static QString gravado(int item, const QString& peca, const QString& pedido, int itemStp, int saldo,
                           const QString& status, int pecas = 1)
    {
        return QStringLiteral("DESCARTE GRAVADO COM SUCESSO NO PEDIDO DE PEÇAS NR >>>> 3790 DA ORDEM DE SERVIÇO 1001 "
                              "- ITEM %1 >> %2 (%7 PCS) - STATUS >> 999-ENCERRADO ; PEDIDO STP NR >> 700 (STATUS >> "
                              "%3) ITEM %4 - COM O TECNICO >> %5 PCS - STATUS >> %6")
            .arg(item)
            .arg(peca, pedido)
            .arg(itemStp)
            .arg(saldo)
            .arg(status)
            .arg(pecas);
    }
    // The technical supervisor's release, when the write-off asks for it: a login typed in the
    // authorisation dialog (nullptr: the dialog cancelled).
    void liberar(const char* usuario, const char* senha)
    {
        telas.aoAbrir("SIS_FRMAUTORIZACAO", [usuario, senha](Form& f) {
            if (!usuario) return clicar(f, "BTCANCELAR");
            digitar(f, "TXTUSUARIO", QString::fromLatin1(usuario));
            digitar(f, "TXTSENHA", QString::fromLatin1(senha));
            clicar(f, "BTCONFIRMAR");
        });
    }
    static inline const QString ABERTO = QStringLiteral("120-PEDIDO GRAVADO");
    static inline const QString COM_TECNICO = QStringLiteral("112-ITEM COM O TECNICO");
    static inline const QString ENCERRADO = QStringLiteral("999-ENCERRADO");
    static inline const QString PECA_501 = QStringLiteral("PC-501 PECA 501");

    long long aberturasDe(const QString& nome) const
    {
        long long n = 0;
        for (const auto& a : telas.aberturas()) n += a.tela == nome;
        return n;
    }

    // The units of a part that stand for request 700 with a status.
    static long long unidades(long long codprod, long long sps)
    {
        return contar("fiscal_lfrelestqserv", "CODPROD = ? AND NR_STP = 700 AND SPS = ?", {codprod, sps});
    }
};

TEST_F(Descarte, TheBenchOpensItOnTheOrdersSaleWithTheTechniciansOpenItemsOnly)
{
    // a cancelled item of request 700 at 112 is no item to write off
    executar(
        "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES (7009, 700, 9, 501, 1, 0, 1, 0, 1, 112, 'X')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004711");
    clicar(b, "BtRetirar");
    ASSERT_TRUE(b.visivel("BTDESCARTE"));
    telas.aoAbrir("KORVANTE_FRMACESSO_DESCARTE", [this](Form& f) {
        auto& d = static_cast<KORVANTE_FRMACESSO_DESCARTE&>(f);
        EXPECT_EQ(G_FORM_ATUAL, "ACESSO DESCARTE");
        EXPECT_EQ(d.LBLENTRFORM->text(), "TECNICO");
        EXPECT_EQ(d.LBLOS->text(), "1001");
        EXPECT_EQ(d.LBLNRPEDIDO->text(), "3790");
        EXPECT_EQ(d.LBLMPEDIDO->text(), "NR OSVDA >>");
        EXPECT_EQ(d.BTVOLTAR->text(), QStringLiteral("TÉCNICO"));
        EXPECT_EQ(d.LBLPSE->text(), "1642");
        EXPECT_EQ(d.LBLPRC->text(), "59701");
        EXPECT_EQ(d.LBLCOLORVIEW->BackColor(), 255);
        EXPECT_EQ(d.CMBCSTESTOQUE->text(), "DIRETO GRID");
        EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1);
        EXPECT_EQ(d.GRIDESTOQUE->Cols(), 11);
        digitar(d, "TXTPESQUISA", "QUALQUER");
        teclar(d, "TXTPESQUISA", 13);
        ASSERT_EQ(d.GRIDESTOQUE->Rows(), 3) << "request 700's items at 112, whatever was typed";
        const QStringList primeira = {"501", "PC-501", "PECA 501",          "700", "10", "3", "0", "0",
                                      "3",   "7001",   "ITEM COM O TECNICO"};
        for (int c = 0; c < primeira.size(); ++c) EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(1, c), primeira[c]) << c;
        EXPECT_EQ(d.GRIDESTOQUE->TextMatrix(2, 9), "7002");
        clicarGrade(d, "GRIDESTOQUE", 0, 2);
        EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR") << "the caption row chooses nothing";
        mensagens.esperar(gravado(1, PECA_501, ABERTO, 1, 2, COM_TECNICO), INFORMACAO);
        baixar(d, 1, "1");
        clicar(d, "BTVOLTAR");
    });
    clicar(b, "BTDESCARTE");
    EXPECT_FALSE(tela<KORVANTE_FRMACESSO_DESCARTE>().isVisible());
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 2) << "the bench's parts grid shows the new item";
    EXPECT_EQ(b.GRIDPEDIDO->Cols(), 12);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 1), "501");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 9), "700");
    EXPECT_EQ(b.LBLvPECA->text(), "8,00") << "the part's unit cost";
}

// A part written off against the unit's sale is settled: the sale waits for nothing more, and the
// unit is finished.
TEST_F(Descarte, AUnitWhosePartWasWrittenOffIsFinished)
{
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    executar("UPDATE osvda SET NR_OS = 1002 WHERE OSVDA = 3790");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    telas.aoAbrir("KORVANTE_FRMACESSO_DESCARTE", [this](Form& f) {
        auto& d = static_cast<KORVANTE_FRMACESSO_DESCARTE&>(f);
        mensagens.esperar(QStringLiteral("DESCARTE GRAVADO COM SUCESSO NO PEDIDO DE PEÇAS NR >>>> 3790 DA ORDEM DE "
                                         "SERVIÇO 1002 - ITEM 1 >> PC-501 PECA 501 (1 PCS) - STATUS >> 999-ENCERRADO ; "
                                         "PEDIDO STP NR >> 700 (STATUS >> 120-PEDIDO GRAVADO) ITEM 1 - COM O TECNICO "
                                         ">> 2 PCS - STATUS >> 112-ITEM COM O TECNICO"),
                          INFORMACAO);
        baixar(d, 1, "1");
        clicar(d, "BTVOLTAR");
    });
    clicar(b, "BTDESCARTE");
    ASSERT_TRUE(mensagens.consumido());
    ASSERT_EQ(contar("osvda_arqpedido", "OSVDA = 3790 AND SPS = 999"), 1);
    // the withdrawal picked nothing from the stock: its abort gives nothing back, and says it ends
    // the temporary order while the write-off stays
    const long long pedido = linha("SELECT MAX(PedServ) AS P FROM zxtemp_osvda WHERE NR_OS = 1002")["P"].inteiro();
    mensagens.esperar(service::MSG_ABORTAR_SEM_PECAS(pedido, true), OK_CANCELAR, "ATENÇÃO", RESP_OK);
    clicar(b, "BtAbortar");

    pesquisar(b, "P004712");
    finalizar(b);
    escolherTexto(b, QStringLiteral("CMBSOLUCAO"), QStringLiteral("TROCA DE CAPACITOR"));
    b.estado().CTR = "11";
    b.TXTDEFEITOENCONTRADO->setText("CAPACITOR ESTUFADO");
    b.TXTOBS_CONCLUIR->setText("CAPACITOR C12 SUBSTITUIDO");
    esperarGravada(1002, 400);
    clicar(b, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 1002 AND SIT_REG = 'E'")["SPS"].inteiro(), 400);
    EXPECT_EQ(linha("SELECT SPS FROM osvda WHERE OSVDA = 3790")["SPS"].inteiro(), 999) << "the finish closes the sale";
}

TEST_F(Descarte, AnOrderWithoutAPartsSaleOpensNothing)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    mensagens.esperar(
        QStringLiteral("NÃO EXISTE PEDIDO DE PEÇAS (OSVDA) PARA ESTA ORDEM DE SERVIÇO ,NÃO E POSSIVEL "
                       "REALIZAR O DESCARTE DE PEÇAS"));
    clicar(b, "BTDESCARTE");
    EXPECT_TRUE(mensagens.consumido());
    for (const auto& a : telas.aberturas()) EXPECT_NE(a.tela, "KORVANTE_FRMACESSO_DESCARTE");
}

TEST_F(Descarte, AnItemShowsItsPartItsOrderItsSaleAndWhatTheOrderMayTake)
{
    KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
    escolherItem(d, 1);
    const std::pair<const char*, const char*> esperados[] = {{"LBLIDpSTP", "7001"},
                                                             {"LBLNR_STP", "700"},
                                                             {"LBLCODIGO", "PC-501"},
                                                             {"LBLDESCRPECA", "PECA 501"},
                                                             {"LBLCODPROD", "501"},
                                                             {"LBLCLASSEFISCAL", "85322200"},
                                                             {"LBLCG", "5"},
                                                             {"LBLDISPONIVEL", "3"},
                                                             {"LBLvPECAMO", "10,00"},
                                                             {"LBLvAQCPRA", "8,00"},
                                                             {"LBLTE", "3"},
                                                             {"LBLOS", "1001"},
                                                             {"LBLCTRLINTERNO", "P004711"},
                                                             {"LBLCLIENTE", "CLIENTE CEM LTDA"},
                                                             {"LBLcPROD", "PN-T1"},
                                                             {"LBLcVDA", "9"},
                                                             {"LBLVENDA", "VENDA PEÇAS OS"},
                                                             {"LBLEMITENTE", "TECNICO SETE"},
                                                             {"LBLDT_EMISSAO", "16/12/2026"},
                                                             {"LBLHR_EMISSAO", "14:00:00"},
                                                             {"LBLQTDDISPOQES", "2"}};
    for (auto [rotulo, valor] : esperados) EXPECT_EQ(d.legenda(rotulo), QString::fromUtf8(valor)) << rotulo;
    EXPECT_TRUE(d.visivel("BTCONFIRMAR"));
    EXPECT_TRUE(d.visivel("FRAORDEMSERVICO"));

    // a box that reads 0 asks for the quantity; what is no count of whole parts is named
    const auto naoContagem = [](const char* t) {
        return QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO "
                              "INTEIRO DE 1 EM DIANTE")
            .arg(QString::fromUtf8(t));
    };
    const std::pair<const char*, QString> recusadas[] = {{"0", QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO")},
                                                         {"00", QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO")},
                                                         {"0,5", naoContagem("0,5")},
                                                         {"12a", naoContagem("12a")}};
    for (const auto& [recusada, texto] : recusadas) {
        SCOPED_TRACE(recusada);
        mensagens.esperar(texto, OK_SOMENTE | INFORMACAO, "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
        informarNumero(d, "TXTQTDE", recusada);
        clicar(d, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(d.TXTQTDE->text(), "");
    }
    // the quantity typed and the item's balance the panel shows
    mensagens.esperar(
        QStringLiteral("NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA: A QTDE INFORMADA >> 4 E MAIOR QUE O SALDO DO ITEM >> 3"));
    digitar(d, "TXTQTDE", "4");
    clicar(d, "BTCONFIRMAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(d.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3790"), 0);

    // cancelling goes back to the search with the quantity emptied
    clicar(d, "BTCANCELAR");
    EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(d.TXTQTDE->text(), "");
    EXPECT_TRUE(d.TABGERAL->TabVisible(KORVANTE_FRMACESSO_DESCARTE::ABA_PESQUISA));
    EXPECT_FALSE(d.TABGERAL->TabVisible(KORVANTE_FRMACESSO_DESCARTE::ABA_PEDIDO));
}

// A request item names its part whatever state the product stands in: a product withdrawn from
// the register since the request still shows its own code and name, not those of the part shown
// before it.
TEST_F(Descarte, AnItemOfAWithdrawnProductShowsItsOwnPart)
{
    executar("UPDATE sis_produto SET SIT_REG = 'C' WHERE CODPROD = 502");
    executar("UPDATE sis_produto_estoque SET CG = NULL WHERE CODPROD = 502");
    const auto esperado = linha("SELECT CODIGO, NOME_PRODUTO FROM sis_produto WHERE CODPROD = 502");
    KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
    escolherItem(d, 1);
    ASSERT_EQ(d.LBLIDpSTP->text(), "7001");
    ASSERT_EQ(d.LBLCG->text(), "5");
    clicar(d, "BTCANCELAR");
    escolherItem(d, 2);
    ASSERT_EQ(d.LBLIDpSTP->text(), "7002");
    EXPECT_EQ(d.LBLCODPROD->text(), "502");
    EXPECT_EQ(d.LBLCODIGO->text(), esperado["CODIGO"].texto());
    EXPECT_EQ(d.LBLDESCRPECA->text(), esperado["NOME_PRODUTO"].texto());
    EXPECT_EQ(d.LBLCG->text(), "0") << "no warranty code";
    EXPECT_EQ(d.LBLDISPONIVEL->text(), "1");
}

// Opened under another context than the bench's, the window keeps what its design lays out.
TEST_F(Descarte, AnOpeningOutsideTheBenchKeepsTheDesignsCaptions)
{
    G_CONTEXTO = "CONSULTA";
    auto& d = tela<KORVANTE_FRMACESSO_DESCARTE>();
    EXPECT_EQ(d.LBLENTRFORM->text(), "CONSULTA");
    EXPECT_EQ(d.BTVOLTAR->text(), QStringLiteral("Técnico"));
    EXPECT_EQ(d.LBLcVDA->text(), "");
    EXPECT_EQ(d.LBLPSE->text(), "1642");
}

TEST_F(Descarte, WritingOffRecordsTheConsumedItemAndClosesTheItemAndThenTheRequestWhenSpent)
{
    const Decimal stp = contador(501, "QTD_STP");
    KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
    // once committed, what was written: the consumed sale item and what is left of the request item
    mensagens.esperar(gravado(1, PECA_501, ABERTO, 1, 2, COM_TECNICO), INFORMACAO);
    baixar(d, 1, "1");
    ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(mensagens.mostradas().size(), 1u);
    EXPECT_EQ(d.TXTQTDE->text(), "1") << "only a cancel empties the quantity";

    auto venda = consultar("SELECT * FROM osvda_arqpedido WHERE OSVDA = 3790");
    ASSERT_EQ(venda.recordCount(), 1);
    EXPECT_EQ(venda["IDpOSVDA"].inteiro(), d.LBLIDpOSVDA->text().toLongLong());
    EXPECT_EQ(venda["ITEM"].inteiro(), 1);
    EXPECT_EQ(venda["CODPROD"].inteiro(), 501);
    for (const char* c : {"QTDE", "QTD_SPE", "QTD_BAIXA"}) EXPECT_EQ(venda[c].decimal(), Decimal(1)) << c;
    EXPECT_EQ(venda["QTD_DEV"].decimal(), Decimal());
    EXPECT_EQ(venda["QTD_SALDO"].decimal(), Decimal());
    EXPECT_EQ(venda["vCPECA"].decimal(), Decimal(8));
    EXPECT_EQ(venda["SPS"].inteiro(), 999);
    auto item = linha("SELECT * FROM osvda_stp_arqpedido WHERE IDpSTP = 7001");
    EXPECT_EQ(item["QTD_SALDO"].decimal(), Decimal(2));
    EXPECT_EQ(item["QTD_BAIXA"].decimal(), Decimal(1));
    EXPECT_EQ(item["SPS"].inteiro(), 112);
    auto ligacao = linha("SELECT * FROM osvda_stp_arqpedido_reldados WHERE IDpOSVDA = ?", {venda["IDpOSVDA"]});
    EXPECT_EQ(ligacao["IDpSTP"].inteiro(), 7001);
    EXPECT_EQ(ligacao["QTDE"].decimal(), Decimal(1));
    EXPECT_EQ(ligacao["QTD_SPE"].decimal(), Decimal(1));
    EXPECT_EQ(ligacao["QTD_DEV"].decimal(), Decimal());
    EXPECT_EQ(ligacao["SPS"].inteiro(), 999);
    EXPECT_EQ(unidades(501, 112), 0);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 501 AND NR_STP = 700 AND SPS = 639 AND NR_CTRLS = 3790"), 1);
    EXPECT_LT(contador(501, "QTD_STP"), stp);

    // the sale's items with the request each came from
    EXPECT_TRUE(d.TABGERAL->TabVisible(KORVANTE_FRMACESSO_DESCARTE::ABA_PRODUTOS));
    EXPECT_EQ(d.TABGERAL->Tab(), KORVANTE_FRMACESSO_DESCARTE::ABA_PESQUISA);
    ASSERT_EQ(d.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(1, 9), "700");
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(1, 10), "7001");
    EXPECT_EQ(d.LBLITEM->text(), "1");
    EXPECT_EQ(d.LBLQTDEITEM->text(), "1");
    d.CARREGAR_GRIDPEDIDO();
    EXPECT_EQ(d.GRIDPEDIDO->Cols(), 6);
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(1, 0), "3790");
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(1, 5), "700");

    // the rest of the part, one by one: the last asks for the supervisor, who lets it go; the
    // question names the quantity the part's technical control permits (2)
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE CODPROD = 501 AND NR_STP = 700 AND NR_CTRLS = 0");
    mensagens.esperar(gravado(2, PECA_501, ABERTO, 1, 1, COM_TECNICO), INFORMACAO);
    baixar(d, 1, "1");
    ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_EQ(d.LBLQMS->text(), "2");
    mensagens.esperar(
        "NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS 2  QTDE PERMITIDA (QES) >> 2 "
        "SENDO QUE O MAXIMO DO CONTROLE TECNICO (QMS) E >> 2 E A JA SOLICITADA E >> 2 ,DESEJA MESMO SOLICITAR "
        "ESTA QTDE DE PEÇA ?",
        SIM_NAO, TITULO_SUPERVISOR, RESP_SIM);
    liberar("supman", "sup3402");
    // the item spent is closed
    mensagens.esperar(gravado(3, PECA_501, ABERTO, 1, 0, ENCERRADO), INFORMACAO);
    baixar(d, 1, "1");
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7001")["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 700")["SPS"].inteiro(), 120) << "502 is still held";
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3790 AND SPS = 999"), 3);
    EXPECT_EQ(linha("SELECT MAX(ITEM) AS M FROM osvda_arqpedido WHERE OSVDA = 3790")["M"].inteiro(), 3);

    // part 502: its item and the request close
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE CODPROD = 502 AND NR_STP = 700");
    escolherItem(d, 1);
    ASSERT_EQ(d.LBLIDpSTP->text(), "7002");
    // the last item spent closes its request
    mensagens.esperar(gravado(4, QStringLiteral("PC-502 PECA 502"), ENCERRADO, 2, 0, ENCERRADO), INFORMACAO);
    clicar(d, "BTCONFIRMAR");
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7002")["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 700")["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 702")["SPS"].inteiro(), 120) << "another user's request";
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7021")["SPS"].inteiro(), 112);
    digitar(d, "TXTPESQUISA", "PECA");
    teclar(d, "TXTPESQUISA", 13);
    EXPECT_EQ(d.GRIDESTOQUE->Rows(), 1) << "nothing of request 700 is left to write off";
}

TEST_F(Descarte, WithoutAUnitOfTheRequestNothingIsWrittenAndConfirmingAgainWritesNothingTwice)
{
    const Decimal stp = contador(502, "QTD_STP");
    KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
    escolherItem(d, 2);
    ASSERT_EQ(d.LBLIDpSTP->text(), "7002");
    digitar(d, "TXTQTDE", "1");
    for (int vez = 0; vez < 2; ++vez) {
        mensagens.esperar(FALHA_ESTOQUE);
        clicar(d, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(d.LBLPROCESSO->text(), "INCLUIR");
        EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3790"), 0);
        EXPECT_EQ(contar("osvda_stp_arqpedido_reldados", "IDpSTP = 7002"), 0);
        auto item = linha("SELECT QTD_SALDO, QTD_BAIXA, SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7002");
        EXPECT_EQ(item["QTD_SALDO"].decimal(), Decimal(1));
        EXPECT_EQ(item["QTD_BAIXA"].decimal(), Decimal());
        EXPECT_EQ(contador(502, "QTD_STP"), stp);
        EXPECT_EQ(unidades(502, 639), 1);
    }
}

// Two workstations writing off against the same sale at once: each write-off takes its own item
// number, and the second one sees the balance the first one left.
TEST_F(Descarte, TwoWorkstationsWritingOffAtOnceTakeTheirOwnItemsAndTheBalanceAsItStands)
{
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE NR_STP = 700");
    struct Caso {
        const char* nome;
        long long IDpSTP;
        service::ResultadoDescarte segunda;
        const char* saldo;
    };
    const Caso casos[] = {
        {"balance 3: both written", 7001, service::ResultadoDescarte::GRAVADO, "1"},
        {"balance 1: the second finds the item closed", 7002, service::ResultadoDescarte::RECUSADO, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3790");
        service::Descarte d;
        d.OSVDA = 3790;
        d.IDpSTP = c.IDpSTP;
        d.QTDE = Decimal(1);
        d.SPS = 999;
        d.TE = "3";
        d.cVDA = 9;
        service::ResultadoDescarte primeira{}, segunda{};
        {
            OutraEstacao outra([&] { primeira = service::GRAVAR_DESCARTE(d); });
            segunda = service::GRAVAR_DESCARTE(d);
        }
        EXPECT_EQ(primeira, service::ResultadoDescarte::GRAVADO);
        EXPECT_EQ(segunda, c.segunda);
        const long long gravadas = c.segunda == service::ResultadoDescarte::GRAVADO ? 2 : 1;
        EXPECT_EQ(linha("SELECT COUNT(DISTINCT ITEM) AS N FROM osvda_arqpedido WHERE OSVDA = 3790")["N"].inteiro(),
                  gravadas);
        EXPECT_EQ(contar("osvda_stp_arqpedido_reldados", "IDpSTP = ?", {c.IDpSTP}), gravadas);
        EXPECT_EQ(
            linha("SELECT QTD_SALDO FROM osvda_stp_arqpedido WHERE IDpSTP = ?", {c.IDpSTP})["QTD_SALDO"].decimal(),
            Decimal::dePonto(c.saldo));
    }
}

// What the order may still take past the permitted quantity is asked for, as the questions' title
// says, of the technical supervisor: Sim opens his release, and only a release writes the
// write-off. The questions name the quantity the part's technical control permits (2).
TEST_F(Descarte, WhatTheOrderMayStillTakeIsAskedOfTheSupervisor)
{
    struct Caso {
        const char* nome;
        const char* jaNaVenda;  // 501 already on the order's sales
        const char* qtde;
        int resposta;
        const char* usuario;  // who releases it in the authorisation dialog (nullptr: cancelled)
        const char* senha;
        QString pergunta;
        bool grava;
    };
    const QString fim = QStringLiteral(
        " SENDO QUE O MAXIMO DO CONTROLE TECNICO (QMS) E >> 2 E A JA SOLICITADA E >> %1 ,DESEJA MESMO SOLICITAR "
        "ESTA QTDE DE PEÇA ?");
    const QString nadaResta =
        "NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS 2  QTDE PERMITIDA (QES) >> 2" +
        fim.arg(2);
    const QString maisQueResta = "A QTDE SOLICITADA >> 2  E MAIOR QUE A  QTDE AUTORIZADA >> 1" + fim.arg(1);
    const Caso casos[] = {
        {"nothing left, No", "2", "1", RESP_NAO, nullptr, nullptr, nadaResta, false},
        {"nothing left, Yes, the release cancelled", "2", "1", RESP_SIM, nullptr, nullptr, nadaResta, false},
        {"nothing left, Yes, the supervisor releases it", "2", "1", RESP_SIM, "supman", "sup3402", nadaResta, true},
        {"more than what is left, No", "1", "2", RESP_NAO, nullptr, nullptr, maisQueResta, false},
        {"more than what is left, Yes, the supervisor releases it", "1", "2", RESP_SIM, "supman", "sup3402",
         maisQueResta, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3790");
        executar(
            "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3790, 9, 501, ?, 131, 'E')",
            {Decimal::dePonto(c.jaNaVenda)});
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE CODPROD = 501 AND NR_STP = 700");
        KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
        escolherItem(d, 1);
        mensagens.esperar(c.pergunta, SIM_NAO, TITULO_SUPERVISOR, c.resposta);
        // the cases go on from what the one before wrote off: the item of 3 keeps 2 after the
        // first release, and the second one's two pieces spend it
        const bool dois = QLatin1String(c.qtde) == QLatin1String("2");
        if (c.grava)
            mensagens.esperar(dois ? gravado(10, PECA_501, ABERTO, 1, 0, ENCERRADO, 2)
                                   : gravado(10, PECA_501, ABERTO, 1, 2, COM_TECNICO),
                              INFORMACAO);
        liberar(c.usuario, c.senha);
        const long long pedidas = aberturasDe("SIS_FRMAUTORIZACAO");
        digitar(d, "TXTQTDE", c.qtde);
        clicar(d, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(aberturasDe("SIS_FRMAUTORIZACAO") - pedidas, c.resposta == RESP_SIM ? 1 : 0);
        EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3790 AND SPS = 999"), c.grava ? 1 : 0);
        clicar(d, "BTVOLTAR");
    }
}

// A write-off is one unit of work, yet a failure in it is reported under the code of the writer
// it came from, as support looks the writer up by it; nothing of the write-off stays.
struct FalhaDescarte {
    const char* nome;
    const char* gatilho;  // the trigger's timing, table and condition
    int linha;            // the balance grid's row written off: 1 the item of 3, 2 the item of 1
    const char* codigo;
    const char* procedimento;
};

void PrintTo(const FalhaDescarte& c, std::ostream* os)
{
    *os << c.nome;
}

class FalhaNoDescarte : public Descarte, public ::testing::WithParamInterface<FalhaDescarte> {};

TEST_P(FalhaNoDescarte, IsReportedUnderTheFailingWritersCode)
{
    const FalhaDescarte& c = GetParam();
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE NR_STP = 700");
    const auto saldo = [](long long id) {
        auto i = linha("SELECT QTD_SALDO, SPS FROM osvda_stp_arqpedido WHERE IDpSTP = ?", {id});
        return std::make_pair(i["QTD_SALDO"].texto(), i["SPS"].texto());
    };
    const auto antes = std::make_pair(saldo(7001), saldo(7002));
    const long long comTecnico = unidades(501, 112) + unidades(502, 112);
    KORVANTE_FRMACESSO_DESCARTE& d = abrirDescarte();
    escolherItem(d, c.linha);
    digitar(d, "TXTQTDE", "1");
    executar(QStringLiteral("CREATE TRIGGER descarte_preso %1 FOR EACH ROW BEGIN %2 END")
                 .arg(QString::fromLatin1(c.gatilho).section(QLatin1Char('|'), 0, 0),
                      QString::fromLatin1(c.gatilho).section(QLatin1Char('|'), 1, 1)));
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS descarte_preso"); }
    } remover;
    mensagens.esperarRelatorioErro(1, c.codigo, c.procedimento);
    EXPECT_THROW(clicar(d, "BTCONFIRMAR"), ProgramaEncerrado);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3790"), 0);
    EXPECT_EQ(contar("osvda_stp_arqpedido_reldados", "IDpSTP IN (7001, 7002)"), 0);
    EXPECT_EQ(std::make_pair(saldo(7001), saldo(7002)), antes);
    EXPECT_EQ(unidades(501, 112) + unidades(502, 112), comTecnico) << "the units stay with the technician";
}

INSTANTIATE_TEST_SUITE_P(
    Escritores, FalhaNoDescarte,
    ::testing::Values(
        FalhaDescarte{"SaleItem", "BEFORE INSERT ON osvda_arqpedido|SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'x';", 1,
                      "K-0597-00024", "GRAVAR_OSVDA_ARQPEDIDO"},
        FalhaDescarte{"StockMovement",
                      "BEFORE UPDATE ON fiscal_lfrelestqserv|SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'x';", 1,
                      "K-0597-00111", "BTCONFIRMAR_Click"},
        FalhaDescarte{"RequestBalance",
                      "BEFORE UPDATE ON osvda_stp_arqpedido|IF NOT (NEW.QTD_SALDO <=> OLD.QTD_SALDO) THEN SIGNAL "
                      "SQLSTATE '45000' SET MESSAGE_TEXT = 'x'; END IF;",
                      1, "K-0597-00013", "GRAVAR_OSVDA_STP_ARQPEDIDO"},
        FalhaDescarte{"LinkRow",
                      "BEFORE INSERT ON osvda_stp_arqpedido_reldados|SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'x';",
                      1, "K-0597-00014", "GRAVAR_OSVDA_STP_ARQPEDIDO_RELDADOS"},
        FalhaDescarte{"ItemClose",
                      "BEFORE UPDATE ON osvda_stp_arqpedido|IF NEW.SPS = 999 THEN SIGNAL SQLSTATE '45000' SET "
                      "MESSAGE_TEXT = 'x'; END IF;",
                      2, "K-0597-00805", "GRAVAR_STP"}),
    [](const ::testing::TestParamInfo<FalhaDescarte>& i) { return std::string(i.param.nome); });

}  // namespace
