// The receipt protocol screen showing a protocol or sending: its data and parties, its items and
// marks, the destination and sector of a new sending, the history in detail, and the choices of
// a release.

#include "tela_rmr.h"

using namespace tela_rmr;

namespace {

const QString SIM = QStringLiteral("SIM");

class TelaRmrDados : public TelaRmr {
protected:
    // The option chosen and a protocol number typed.
    DEREC_FRMPSS_RMR& protocolo(const QString& legenda, const QString& rmr) { return selecionar(legenda, rmr); }
    // The option chosen and the first sending of its list clicked.
    DEREC_FRMPSS_RMR& envio(const QString& legenda)
    {
        DEREC_FRMPSS_RMR& t = static_cast<DEREC_FRMPSS_RMR&>(Registro::telaPorNome("DEREC_FRMPSS_RMR"));
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        opcao(t, legenda);
        clicarLista(t, 1);
        return t;
    }
    static QString l(const DEREC_FRMPSS_RMR& t, const char* controle) { return t.legenda(controle); }
};

TEST_F(TelaRmrDados, AProtocolShowsItsDocumentAndPartiesAndLeavesNothingForTheNext)
{
    abrir();
    DEREC_FRMPSS_RMR& t = protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    EXPECT_EQ(l(t, "LBLTIPO_RMR"), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(l(t, "LBLTIPO_RMERC"), QStringLiteral("RMERC DE SERVIÇO"));
    EXPECT_EQ(l(t, "LBLSTATUS_MERIDANO"), "AGUARDANDO ENVIO");
    EXPECT_EQ(l(t, "LBLFC_DT_HR_EM_RMR"), "DEMO - 10/03/2024 - 09:15:00");
    EXPECT_EQ(l(t, "LBLFC_DT_HR_XML"), "DEMO-10/03/2024-09:20:00");
    EXPECT_EQ(l(t, "LBLNR_NFE"), "000001234");
    EXPECT_EQ(l(t, "LBLDT_NFE"), "10/03/2024");
    EXPECT_EQ(l(t, "LBLEMITENTE"), "CLIENTE TESTE LTDA");
    EXPECT_EQ(l(t, "LBLTIPO_RS_EMIT"), "CLIENTE");
    EXPECT_EQ(l(t, "LBLTIPO_RS_Dest"), "EMPRESA");
    EXPECT_EQ(l(t, "LBLDESTINATARIO"), "OFICINA MODELO LTDA");
    EXPECT_FALSE(t.TABFISCAL->TabVisible(1));  // no own-issue record

    // the own-issue protocol on the same screen
    protocolo("RC03-ENVIAR MATERIAL CTRLQ", "5020");
    EXPECT_EQ(l(t, "LBLRMR"), "5020");
    EXPECT_EQ(l(t, "LBLNR_NFE"), "");
    EXPECT_EQ(l(t, "LBLDT_NFE"), "");
    EXPECT_EQ(l(t, "LBLTIPO_RS_EMIT"), "EMPRESA");
    EXPECT_EQ(l(t, "LBLEMITENTE"), "OFICINA MODELO LTDA");
    EXPECT_EQ(l(t, "LBLDESTINATARIO"), "CLIENTE TESTE LTDA");
    EXPECT_EQ(l(t, "LBLDATA_EMISSAO"), "15/03/2024");
    EXPECT_TRUE(t.TABFISCAL->TabVisible(1));

    // and one without a fiscal link: nothing of the previous one stays
    protocolo("RC03-ENVIAR MATERIAL CTRLQ", "5021");
    for (const char* c : {"LBLNR_FISCAL", "LBLNR_NFE", "LBLDT_NFE", "LBLIDF_EM", "LBLEMITENTE", "LBLDESTINATARIO",
                          "LBLTIPO_RS_EMIT", "LBLTIPO_RS_Dest", "LBLDATA_EMISSAO", "LBLNATUREZA_OPERACAO", "LBLVNRXML",
                          "LBLFC_DT_HR_XML", "LBLMODELO_FISCAL", "LBLTRANSPORTADORA", "LBLTE"})
        EXPECT_EQ(l(t, c), "") << c;
    EXPECT_EQ(l(t, "LBLTIPO_RMR"), "GARANTIA");

    // cancelled, and another option chosen: its list, and no status of a protocol shown before
    protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    ASSERT_EQ(l(t, "LBLSPS"), "49");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(l(t, "LBLSPS"), "");
    opcao(t, "RC03-ENVIAR MATERIAL CTRLQ");
    EXPECT_EQ(l(t, "LBLSPS"), "");
    EXPECT_EQ(l(t, "LBLSTATUS_MERIDANO"), "");
}

TEST_F(TelaRmrDados, ASendingShowsItsDestinationAndTheProtocolTypesTheirBlocks)
{
    oficina::procedimentoRmr(97505);
    abrir();
    DEREC_FRMPSS_RMR& t = envio("LB02-LIBERAR MATERIAL LABORATORIO");
    EXPECT_EQ(l(t, "LBLSPS"), "200");
    EXPECT_EQ(l(t, "LBLSTATUS_MERIDANO"), "ENVIADO AO LABORATORIO");
    EXPECT_EQ(t.CMBTIPO_ENTREGA->currentText(), "2-ELEVADOR");
    EXPECT_EQ(t.CMBTIPO_ENVIO->currentText(), "1-NORMAL");
    EXPECT_EQ(t.CMBDESTINO_PSS->currentText(), "10-LABORATORIO");
    EXPECT_EQ(t.CMBNOME_SETOR->currentText(), "LAB NOTEBOOK");
    EXPECT_EQ(t.CMBNOME_DEPTO->currentText(), "LABORATORIO");
    EXPECT_EQ(l(t, "LBLFC_DT_HR_ENVIO"), "DEMO - 11/03/2024 - 09:30:00");
    // the sending's own items, with the sending in the first column
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 3), "5104");
    EXPECT_FALSE(t.visivel("BtConcluir"));
}

TEST_F(TelaRmrDados, AProtocolOfAPurchaseShowsItsStockType)
{
    oficina::procedimentoRmr(97504);
    abrir();
    DEREC_FRMPSS_RMR& t = envio("LB04-LIBERAR MATERIAL CTRLQ");
    EXPECT_EQ(l(t, "LBLIDtRMR"), "5");
    EXPECT_EQ(l(t, "LBLTE"), "1");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 3), "IDPROD");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 3), "7002");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 7), "");  // no item situation for a stock item
    suporte::executar("DELETE FROM COMPRA");
    envio("LB04-LIBERAR MATERIAL CTRLQ");
    EXPECT_EQ(l(t, "LBLTE"), "0");
}

TEST_F(TelaRmrDados, AGoodsReturnAndAPartyMissingFromItsTable)
{
    abrir();
    DEREC_FRMPSS_RMR& t = envio("RC06-RECEBER RMR RECUSADO");
    EXPECT_EQ(l(t, "LBLnDevMerc"), "1");
    EXPECT_EQ(l(t, "LBLTIPO_DEVMERC"), QStringLiteral("DEVOLUÇÃO TOTAL"));
    EXPECT_EQ(l(t, "LBLACAO_DevMerc"), "RETORNAR AO ESTOQUE");
    EXPECT_TRUE(t.TABGERAL->TabVisible(9));
    EXPECT_TRUE(t.TABGERAL->TabVisible(8));

    suporte::executar("DELETE FROM sis_rs_cliente WHERE CRS = 300");
    mensagens.esperar("NAO HA DADOS NA TABELA !");
    protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    EXPECT_EQ(l(t, "LBLEMITENTE"), "");
}

TEST_F(TelaRmrDados, ItemsAreMarkedAndColouredByTheirMark)
{
    abrir();
    DEREC_FRMPSS_RMR& t = protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    Grade& g = *t.GRIDRELDADOS;
    EXPECT_EQ(coluna(g, 0), (QStringList{SIM, SIM, SIM}));
    EXPECT_EQ(coluna(g, 3), (QStringList{"5101", "5102", "5103"}));
    EXPECT_EQ(l(t, "LBLQTDEITENS"), "3");
    EXPECT_EQ(l(t, "LBLQTDEITENS_SEL"), "3");
    t.TABGERAL->setTab(2);
    suporte::clicarGrade(t, "GRIDRELDADOS", 2, 1);
    EXPECT_EQ(coluna(g, 0), (QStringList{SIM, "", SIM}));
    EXPECT_EQ(l(t, "LBLQTDEITENS_SEL"), "2");
    suporte::clicarGrade(t, "GRIDRELDADOS", 0, 1);  // the header row marks nothing
    EXPECT_EQ(coluna(g, 0), (QStringList{SIM, "", SIM}));
    clicar(t, "BTDESMARCAR");
    EXPECT_EQ(coluna(g, 0), (QStringList{"", "", ""}));
    EXPECT_EQ(l(t, "LBLQTDEITENS_SEL"), "0");
    EXPECT_EQ(t.BTDESMARCAR->text(), "Marcar Todos");

    // the colour switch recolours nothing by itself; the next click does
    clicar(t, "LBLGRIDSEL");
    EXPECT_EQ(t.LBLGRIDSEL->BackColor(), 0xFF00);
    auto fundo = [&](int linha, int coluna) {
        g.setRow(linha);
        g.setCol(coluna);
        return g.CellBackColor();
    };
    EXPECT_EQ(fundo(1, 5), Grade::COR_PADRAO);
    suporte::clicarGrade(t, "GRIDRELDADOS", 1, 2);
    for (int c : {0, 5, 13}) {
        EXPECT_EQ(fundo(1, c), 0xFF00) << c;
        EXPECT_EQ(fundo(2, c), 0xC0C0FF) << c;
    }
    clicar(t, "LBLGRIDSEL");
    EXPECT_EQ(t.LBLGRIDSEL->BackColor(), 0xFFFFC0);
    EXPECT_EQ(fundo(2, 5), 0xC0C0FF);  // kept until the grid is laid out again

    // the customer part number filter
    digitar(t, "TXTPARTNUMBER", "PN-1,0.0");
    EXPECT_EQ(t.TXTPARTNUMBER->text(), "PN-100");
    teclar(t, "TXTPARTNUMBER", 13);
    EXPECT_EQ(coluna(g, 3), (QStringList{"5101", "5102"}));
    clicar(t, "LBLMFILTROPNCLIENTE");
    EXPECT_EQ(g.Rows(), 4);
}

TEST_F(TelaRmrDados, TheSectorOfTheItemsDecidesTheSending)
{
    abrir();
    DEREC_FRMPSS_RMR& t = protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5001");
    EXPECT_EQ(t.CMBNOME_DEPTO->currentText(), "LABORATORIO");
    EXPECT_EQ(t.CMBNOME_SETOR->currentText(), "LAB NOTEBOOK");
    EXPECT_FALSE(t.CMBNOME_SETOR->isEnabled());
    EXPECT_EQ(l(t, "LBLcSetor"), "21");
    EXPECT_TRUE(t.visivel("BtConcluir"));
    EXPECT_EQ(t.TABGERAL->Tab(), 3);

    // two sectors: the user chooses one, and the items follow it
    protocolo("RC00-ENVIAR MATERIAL LABORATORIO", "5002");
    EXPECT_FALSE(t.visivel("BtConcluir"));
    EXPECT_TRUE(t.CMBNOME_SETOR->isEnabled());
    EXPECT_EQ(l(t, "LBLcSetor"), "");
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 3), (QStringList{"5201", "5202"}));
    EXPECT_EQ(itens(*t.CMBNOME_SETOR), (QStringList{"LAB DESKTOP", "LAB NOTEBOOK"}));
    t.TABGERAL->setTab(3);
    escolherTexto(t, "CMBNOME_SETOR", "LAB NOTEBOOK");
    EXPECT_EQ(l(t, "LBLcSetor"), "21");
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 3), QStringList{"5201"});
    EXPECT_TRUE(t.visivel("BtConcluir"));

    // options that send nothing never offer it, whatever the type
    for (const char* legenda : {"RC05-IMPRIMIR ROSTO RMR"}) {
        protocolo(legenda, "5020");
        EXPECT_EQ(l(t, "LBLIDtRMR"), "2");
        EXPECT_FALSE(t.visivel("BtConcluir")) << legenda;
    }
    clicar(t, "BTCANCELAR");
    clicar(t, "MNU_ESTORNAR");
    protocolo("ES01-ESTORNAR ENVIO RMR", "5020");
    EXPECT_FALSE(t.visivel("BtConcluir"));
}

TEST_F(TelaRmrDados, AReleasePositionLeadsToTheReleaseOrTheRefusal)
{
    oficina::procedimentoRmr(97505);
    abrir();
    DEREC_FRMPSS_RMR& t = envio("LB02-LIBERAR MATERIAL LABORATORIO");
    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(l(t, "LBLSIT_LDP"), "2");
    EXPECT_EQ(t.TABGERAL->Tab(), 5);
    EXPECT_EQ(t.TABGERAL->TabCaption(5), "Recusa");
    EXPECT_EQ(itens(*t.CMBRECUSA), (QStringList{"MATERIAL AVARIADO", "MATERIAL DIVERGENTE"}));
    EXPECT_EQ(l(t, "LBLFC_DT_HR_RNCP"), "DEMO - 17/12/2026 - 10:00:00");
    EXPECT_FALSE(t.visivel("BTRECUSAR"));
    escolherTexto(t, "CMBRECUSA", "MATERIAL DIVERGENTE");
    EXPECT_EQ(l(t, "LBLsRNCP"), "1");
    EXPECT_TRUE(t.visivel("BTRECUSAR"));
    EXPECT_EQ(t.BTRECUSAR->text(), "Recusar");

    t.TABGERAL->setTab(4);
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));

    // the release permission of the user
    core::Sessao s = core::SESSAO();
    s.CUS = "2";
    core::DEFINIR_SESSAO(s);
    mensagens.esperar(QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR"));
    t.CONSISTE_ACESSO();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(l(t, "LBLcSetor"), "21");
}

// Production control takes its material from a user of any sector: the sending's sector as the
// screen shows it is its department's, whatever the sector is called.
TEST_F(TelaRmrDados, ProductionControlReleasesForAUserOfAnySector)
{
    oficina::procedimentoRmr(97502);
    abrir();
    DEREC_FRMPSS_RMR& t = envio("LB01-LIBERAR MATERIAL CTRLP");
    ASSERT_EQ(l(t, "LBLRMR"), "5008");
    EXPECT_EQ(l(t, "CMBNOME_DEPTO"), QStringLiteral("CTRL PRODUÇÃO"));
    EXPECT_EQ(l(t, "CMBNOME_SETOR"), "CTRL PRODUCAO");
    core::Sessao s = core::SESSAO();
    s.CUS = "3";  // restricted with the right, employee of quality control
    core::DEFINIR_SESSAO(s);
    t.CONSISTE_ACESSO();
    EXPECT_EQ(G_VER, "");
    s.CUS = "2";  // restricted without the right
    core::DEFINIR_SESSAO(s);
    mensagens.esperar(QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR"));
    t.CONSISTE_ACESSO();
    EXPECT_EQ(G_VER, "VER");
}

TEST_F(TelaRmrDados, TheDetailShowsTheSendingHistory)
{
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET QTDE = NULL WHERE nENVIO = 1");
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "BTCSTAR_RMR");
    opcao(t, "DT01-DETALHAR RMR");
    numero(t, "5001");
    EXPECT_EQ(l(t, "LBLPROCESSO"), "SEL_DET");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.TABGERAL->TabVisible(3));
    t.TABGERAL->setTab(3);
    EXPECT_TRUE(t.GRIDPOSICAO->isVisibleTo(&t));
    EXPECT_EQ(coluna(*t.GRIDPOSICAO, 0), QStringList{"1"});  // not the cancelled sending
    EXPECT_EQ(t.GRIDPOSICAO->TextMatrix(1, 4), "1");
    EXPECT_EQ(t.GRIDPOSICAO->TextMatrix(0, 3), "FUNCIONARIO DO ENVIO-DATA/HORA");
    // back to the start of the detail mode, whose button closes the detail on the sendings
    clicar(t, "BTCANCELAR");
    clicar(t, "BTFECHAR");
    EXPECT_EQ(l(t, "LBLPROCESSO"), "FECHAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    EXPECT_EQ(coluna(*t.GRIDPOSICAO, 0), QStringList{"1"});
}

// The history loaded by the detail belongs to the protocol it showed: a protocol picked afterwards
// for a step (the maintenance mode here) shows the sending it prepares or shows, never the sendings
// of the protocol shown before (they stood under "ENVIOS DO PROTOCOLO" as if they were its own).
TEST_F(TelaRmrDados, AProtocolPickedAfterTheDetailShowsNoneOfItsSendings)
{
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "BTCSTAR_RMR");
    opcao(t, "DT01-DETALHAR RMR");
    numero(t, "5001");
    ASSERT_TRUE(t.visivel("FRAENVIO"));
    ASSERT_EQ(coluna(*t.GRIDPOSICAO, 1), QStringList{"5001"});
    clicar(t, "MNU_ESTORNAR");
    protocolo("ES01-ESTORNAR ENVIO RMR", "5020");
    ASSERT_EQ(l(t, "LBLRMR"), "5020");
    EXPECT_TRUE(t.TABGERAL->TabVisible(3));
    EXPECT_TRUE(t.visivel("FRAENVIO_DETALHE"));
    EXPECT_FALSE(t.visivel("FRAENVIO"));
    // the detail shows the history again, of the protocol it shows
    clicar(t, "BTCANCELAR");
    clicar(t, "BTCSTAR_RMR");
    opcao(t, "DT01-DETALHAR RMR");
    numero(t, "5001");
    EXPECT_TRUE(t.visivel("FRAENVIO"));
}

TEST_F(TelaRmrDados, AProtocolOfAnEntryInvoiceListsTheInvoicesItems)
{
    oficina::procedimentoRmr(97502);
    abrir();
    DEREC_FRMPSS_RMR& t = envio("LB01-LIBERAR MATERIAL CTRLP");
    EXPECT_EQ(l(t, "LBLIDtRMR"), "8");
    EXPECT_EQ(t.GRIDRELDADOS->Cols(), 6);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 5), "PARTNUMBER");
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(l(t, "LBLQTDEITENS"), "10");
    EXPECT_EQ(l(t, "LBLQTDEITENS_SEL"), "10");
}

TEST_F(TelaRmrDados, TheSearchOpensTheProductLookupAndTheBranchPicker)
{
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(302, 1, 3, 302, 'CLIENTE MATRIZ SA', 'E')");
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC07-CONSULTAR ENVIOS RMR");
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMACESSO_CSTPRODUTO");
    EXPECT_EQ(telas.aberturas().back().contexto, "RMR RECBTO");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE MATRIZ SA");
    EXPECT_EQ(l(t, "LBLCRS"), "302");
    EXPECT_EQ(l(t, "LBLIDtRS"), "1");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    // a party with no branches opens nothing
    const size_t aberturas = telas.aberturas().size();
    clicar(t, "LBLRAZAOSOCIAL");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE TESTE LTDA");
    EXPECT_EQ(l(t, "LBLCRS"), "300");
    EXPECT_EQ(telas.aberturas().size(), aberturas);
}

}  // namespace
