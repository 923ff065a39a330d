// The detailed search of the receipt protocol screen as the user drives it: the party, date,
// product and fiscal-document filters, and what the lists then hold.

#include "tela_rmr.h"

#include "receiving/filtros_rmr.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace tela_rmr;
using suporte::executar;

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString CORRETA = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");
const QString NAO_LOCALIZADO = QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");

class FiltrosRmr : public TelaRmr {
protected:
    void SetUp() override
    {
        TelaRmr::SetUp();
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(302, 1, 3, 302, 'CLIENTE MATRIZ SA', 'E'), (303, 1, 1, NULL, 'CLIENTE SEM MATRIZ', 'E')");
    }
    // The sending list of the consultation option.
    DEREC_FRMPSS_RMR& envios()
    {
        DEREC_FRMPSS_RMR& t = abrir();
        opcao(t, "RC07-CONSULTAR ENVIOS RMR");
        return t;
    }
    static bool foco(const DEREC_FRMPSS_RMR& t, const QWidget* w) { return t.controleComFoco() == w; }
};

TEST_F(FiltrosRmr, APartyIsChosenByItsKindAndNoEarlierHeadquartersNarrowsTheNext)
{
    DEREC_FRMPSS_RMR& t = envios();
    EXPECT_EQ(t.CMBTIPORAZAO->text(), "CLIENTE");
    t.BTPESQUISAR->hide();
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.LBLCRS->text(), "300");
    EXPECT_EQ(t.LBLCMZ->text(), "300");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // a headquarters opens the branch picker, which writes its choice back
    clicar(t, "LBLRAZAOSOCIAL");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE MATRIZ SA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "RMR RECBTO");
    EXPECT_EQ(t.LBLMATRIZ->text(), "CLIENTE MATRIZ SA");
    t.LBLTIPOCST_RS->setText("MATRIZ + FILIAL");

    // another party, without a headquarters code: nothing of the one before stays
    clicar(t, "LBLTIPORS");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE SEM MATRIZ");
    EXPECT_EQ(t.LBLCRS->text(), "303");
    EXPECT_EQ(t.LBLCMZ->text(), "");
    EXPECT_EQ(t.LBLTIPOCST_RS->text(), "");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);
    // a headquarters code already written (by the branch picker or a protocol shown) is replaced
    // only by a party that has one of its own
    clicar(t, "LBLTIPORS");
    t.LBLCMZ->setText("777");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE SEM MATRIZ");
    EXPECT_EQ(t.LBLCRS->text(), "303");
    EXPECT_EQ(t.LBLCMZ->text(), "777");
    clicar(t, "LBLTIPORS");
    t.LBLCMZ->setText("777");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.LBLCMZ->text(), "300");

    // the kind chooses the party table: a company by its trade name, among the active rows only
    EXPECT_EQ(receiving::BUSCAR_PARTE_DO_FILTRO("FORNECEDOR", "CLIENTE TESTE LTDA").encontrada, false);
    executar(
        "INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
        "(771, 10, 1, 'OFICINA ANTIGA LTDA', 'OFICINA FILTRO', 'X'), "
        "(772, 10, 1, 'OFICINA NOVA LTDA', 'OFICINA FILTRO', 'E'), "
        "(773, 10, 4, 'OFICINA NOVA FILIAL', 'OFICINA SO FILIAL', 'E')");
    const receiving::ParteEscolhida empresa = receiving::BUSCAR_PARTE_DO_FILTRO("EMPRESA", "OFICINA FILTRO");
    EXPECT_EQ(empresa.CRS, "772");
    EXPECT_EQ(empresa.RAZAO_SOCIAL, "OFICINA NOVA LTDA");
    EXPECT_EQ(receiving::BUSCAR_PARTE_DO_FILTRO("EMPRESA", "OFICINA SO FILIAL").CRS, "773");     // branches too
    EXPECT_FALSE(receiving::BUSCAR_PARTE_DO_FILTRO("EMPRESA", "OFICINA NOVA LTDA").encontrada);  // not by legal name
    EXPECT_EQ(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(20), 12);
    EXPECT_EQ(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(49), 10);
    EXPECT_EQ(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(50), 8);
}

TEST_F(FiltrosRmr, TheDateModesSetUpTheirBoxesAndCheckWhatIsLeftInThem)
{
    DEREC_FRMPSS_RMR& t = envios();
    EXPECT_EQ(itens(*t.CMBDATA), (QStringList{"ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"}));
    EXPECT_EQ(t.CMBDATA->text(), "");
    for (const char* c : {"MSKDATA", "MSKDATAINICIO", "MSKDATAFIM"}) EXPECT_FALSE(t.visivel(c)) << c;

    escolherTexto(t, "CMBDATA", "DIA/MES");
    EXPECT_EQ(t.MSKDATA->Mask(), "##/##");
    EXPECT_EQ(t.MSKDATA->text(), "__/__");
    EXPECT_EQ(t.LBLMDATA->text(), "DIA/MES");
    EXPECT_TRUE(t.visivel("MSKDATA"));
    EXPECT_TRUE(foco(t, t.MSKDATA));

    escolherTexto(t, "CMBDATA", "PERIODO");
    EXPECT_FALSE(t.visivel("MSKDATA"));
    EXPECT_TRUE(t.visivel("MSKDATAINICIO"));
    EXPECT_TRUE(t.visivel("MSKDATAFIM"));
    EXPECT_TRUE(foco(t, t.MSKDATAINICIO));
    // keys: Enter goes to the last box, a letter or a point is dropped
    digitar(t, "MSKDATAINICIO", "31.02a2024");
    EXPECT_EQ(t.MSKDATAINICIO->text(), "31/02/2024");
    // a wrong day left in the period's box: the check's message, then the screen's, the box emptied
    mensagens.esperar("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    mensagens.esperar(CORRETA);
    teclar(t, "MSKDATAINICIO", 13);
    EXPECT_TRUE(foco(t, t.MSKDATAFIM));
    EXPECT_EQ(t.MSKDATAINICIO->text(), "__/__/____");

    // in a single-box mode the text stays; the mode's own check runs
    struct Caso {
        const char* modo;
        const char* digitado;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"DIA/MES/ANO", "31022024", "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"},
                          Caso{"MES/ANO", "132024", "O MES INFORMADO NÃO E VALIDO "},
                          Caso{"ANO", "1999", "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"}}) {
        escolherTexto(t, "CMBDATA", c.modo);
        digitar(t, "MSKDATA", c.digitado);
        const QString texto = t.MSKDATA->text();
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        mensagens.esperar(CORRETA);
        suporte::sairDoCampo(t);
        EXPECT_EQ(t.MSKDATA->text(), texto) << c.modo;
    }
    // "Filtrar Por Data" clears the mode
    clicar(t, "LBLMFILTRAR");
    EXPECT_EQ(t.CMBDATA->text(), "");
    EXPECT_FALSE(t.visivel("MSKDATA"));
}

TEST_F(FiltrosRmr, AnIncompleteDateFilterStopsTheSendingSearch)
{
    DEREC_FRMPSS_RMR& t = envios();
    struct Caso {
        const char* modo;
        const char* mensagem;
        const char* caixa;
    };
    for (const Caso& c : {Caso{"PERIODO", "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", "MSKDATAINICIO"},
                          Caso{"DIA/ANO", "FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO", "MSKDATA"},
                          Caso{"DIA/MES", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", "MSKDATA"}}) {
        escolherTexto(t, "CMBDATA", c.modo);
        mensagens.esperar(QString::fromUtf8(c.mensagem), INFORMACAO, TITULO);
        clicar(t, "BTPESQUISAR");
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1) << c.modo;  // the list as it was
        EXPECT_TRUE(t.visivel("BTPESQUISAR"));
        EXPECT_TRUE(foco(t, t.controle(c.caixa))) << c.modo;
    }
    escolherTexto(t, "CMBDATA", "PERIODO");
    digitar(t, "MSKDATAINICIO", "01032024");
    mensagens.esperar("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", INFORMACAO, TITULO);
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    digitar(t, "MSKDATAFIM", "31032024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"1"});
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
}

TEST_F(FiltrosRmr, AProductFoundNarrowsTheSendingsToItsOwn)
{
    DEREC_FRMPSS_RMR& t = envios();
    // the filter starts on service products searched by customer part number
    EXPECT_EQ(t.FRAPRODUTO->title(), "PRODUTO");
    EXPECT_TRUE(t.visivel("TXTPNCLIENTE"));
    EXPECT_FALSE(t.visivel("TXTCODPECA"));
    t.BTPESQUISAR->hide();
    // the full stop stays in a part number here, the comma goes
    digitar(t, "TXTPNCLIENTE", "PN-2,0.");
    EXPECT_EQ(t.legenda("TXTPNCLIENTE"), "PN-20.");
    t.controleComo<QLineEdit>(QStringLiteral("TXTPNCLIENTE"))->clear();
    digitar(t, "TXTPNCLIENTE", "PN-200");
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(t.LBLCODPROD->text(), "5502");
    EXPECT_EQ(t.LBLCODIGO->text(), "DT-200");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    // the sendings of protocols 5006 (an order) and 5012 (a stock item) carry an item of it
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5", "6"}));

    // the screen shown afresh has no product left
    clicar(t, "BTCANCELAR");
    opcao(t, "RC07-CONSULTAR ENVIOS RMR");
    EXPECT_EQ(t.LBLCODPROD->text(), "");
    EXPECT_EQ(t.LBLPRODUTO->text(), "");
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    EXPECT_FALSE(t.visivel("FRAPRODUTO_SELECIONADO"));
}

TEST_F(FiltrosRmr, AFiscalDocumentNumberIsLookedUpWhenTheBoxIsLeft)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    ASSERT_EQ(t.LBLMSELECAO->text(), "RMR");
    // the customer's NF-e: the protocol list then holds its protocol only
    t.BTPESQUISAR->hide();
    digitar(t, "TXTNR_NFE", "12a34");
    EXPECT_EQ(t.TXTNR_NFE->text(), "1234");
    t.SetFocus(t.TXTNR_NFE);
    suporte::sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_NFE->text(), "1234");
    EXPECT_EQ(t.legenda("LBLMDF"), "55");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"5001"});

    // numbers the book does not hold, or that are no number of it, never stay
    struct Caso {
        const char* numero;
        QStringList mensagens;
    };
    for (const Caso& c : {Caso{"4321", {"Documento Fiscal Não Localizado nos Arquivos Fiscais ", NAO_LOCALIZADO}},
                          Caso{"99999999999", {NAO_LOCALIZADO}}}) {
        t.TXTNR_NFE->setText(QLatin1String(c.numero));
        t.SetFocus(t.TXTNR_NFE);
        for (const QString& m : c.mensagens) mensagens.esperar(m);
        suporte::sairDoCampo(t);
        EXPECT_EQ(t.TXTNR_NFE->text(), "") << c.numero;
    }
    // with a customer chosen, only its own documents count: the lookup's message alone
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE SEM MATRIZ");
    t.TXTNR_NFE->setText("1234");
    t.SetFocus(t.TXTNR_NFE);
    mensagens.esperar(
        QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                       "Por Favor Verifique o Numero Informado ,Se Esta Correto"));
    suporte::sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_NFE->text(), "");

    // a click on the caption clears the filter
    t.TXTNR_NFE->setText("1");
    clicar(t, "LBLMDOCTERCEIRO");
    EXPECT_EQ(t.TXTNR_NFE->text(), "");
    EXPECT_EQ(t.MSKDT_NFE->text(), "__/__/____");
    EXPECT_TRUE(foco(t, t.TXTNR_NFE));
}

}  // namespace
