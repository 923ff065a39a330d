// The report centre as its users go through it on the demo installation: from the supervisor desk's
// launcher to the monthly production report, its filters, the check of the request, the print and
// the export; and the modes the other screens open it in.

#include "support/suporte.h"

#include "reports/KORVANTE_FRMCSTRELEST.h"
#include "reports/KORVANTE_FRMGERENCIADOR.h"
#include "reports/impressos.h"
#include "reports/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"
#include "dialogs/telas.h"
#include "purchasing/telas.h"
#include "receiving/telas.h"
#include "service/telas.h"

#include "platform/globais.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QScopeGuard>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using reports::KORVANTE_FRMCSTRELEST;
using reports::KORVANTE_FRMGERENCIADOR;

namespace {

const QString ATENCAO = QStringLiteral("ATENÇÃO");

class CentroRelatorios : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        reports::REGISTRAR_TELAS();
        purchasing::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        service::REGISTRAR_TELAS();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        carregarDemo();
        janelaPrincipal(QStringLiteral("1"));
        G_DATA_HOJE = QStringLiteral("15/03/2024");
    }
    // the report centre opened by the launcher's button
    KORVANTE_FRMCSTRELEST& pelaGerenciador(const char* botao)
    {
        G_CONTEXTO = QStringLiteral("SUPERVISOR");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMGERENCIADOR")).Show(true);
        clicar(tela<KORVANTE_FRMGERENCIADOR>(), QString::fromUtf8(botao));
        return tela<KORVANTE_FRMCSTRELEST>();
    }
    KORVANTE_FRMCSTRELEST& producaoMensal()
    {
        KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTRELSERVICO");
        escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A01-PRODUÇÃO MENSAL/PERIODO"));
        return t;
    }
    static void mes(KORVANTE_FRMCSTRELEST& t, const char* tipo, const char* data)
    {
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBDATA", QString::fromLatin1(tipo));
        digitar(t, "MSKDATA", QString::fromLatin1(data));
    }
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
};

TEST_F(CentroRelatorios, TheLaunchersServiceReportsListTheMonthlyProduction)
{
    KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTRELSERVICO");
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Relatorio de Serviço"));
    EXPECT_EQ(t.LBLPRC->text(), "90425");
    EXPECT_EQ(t.LBLMDADOS->text(), QString::fromUtf8("RELATORIOS DE SERVIÇO"));
    EXPECT_EQ(t.LBLSELECAO->text(), QString::fromUtf8("RELATORIOS DE SERVIÇO"));
    EXPECT_EQ(G_FORM_ATUAL, QString::fromUtf8("RELATORIO SERVIÇO"));
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_INFORMACAO);
    for (const char* b : {"BTPESQUISAR", "BTIMPRIMIR", "BTEXCEL", "BTCANCELAR"}) EXPECT_FALSE(t.visivel(b)) << b;

    escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
    EXPECT_EQ(t.LBLPSE->text(), "7250");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO").size(), 5);
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A01-PRODUÇÃO MENSAL/PERIODO"));
    EXPECT_EQ(t.LBLcREL->text(), "75");
    EXPECT_EQ(t.LBLPROCESSO->text(), "RELATORIO");
    EXPECT_FALSE(t.CMBOPCAO->isEnabled()) << "the report chosen stays readable";
    EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_OS));
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_TECNICO));
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_SAIDA));
    EXPECT_EQ(t.paineis.CMBFILTRO->text(), "Data Dispo");
    EXPECT_FALSE(t.paineis.CMBFILTRO->isEnabled());
    EXPECT_EQ(itensCombo(t, "CMBRELATORIO"), (QStringList{QString::fromUtf8("PADRÃO"), "FATURAMENTO"}));

    // the search is offered as soon as the report is chosen
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // no date kind: the report's own message
    mensagens.esperar(QStringLiteral("POR FAVOR DEFINA UM PERIODO DE PESQUISA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));

    // a kind chosen and its box left empty: the check's message, or for "DIA/ANO" the day's
    // validator alone; nothing is searched
    const struct {
        const char* tipo;
        const char* mensagem;
        int estilo;
    } vazios[] = {{"ANO", "FAVOR INFORMAR O ANO DA PESQUISA", INFORMACAO},
                  {"DIA/ANO", "O DIA INFORMADO NÃO E VALIDO ", OK_SOMENTE}};
    for (const auto& v : vazios) {
        SCOPED_TRACE(v.tipo);
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBDATA", QString::fromLatin1(v.tipo));
        if (v.estilo == INFORMACAO)
            mensagens.esperar(QString::fromUtf8(v.mensagem), INFORMACAO,
                              QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
        else mensagens.esperar(QString::fromUtf8(v.mensagem));
        clicar(t, "BTPESQUISAR");
        EXPECT_EQ(G_VER, "VER");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    }

    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_RESULTADO);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 23);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"7101", "7102", "7103", "7103"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 18), "NF.SAIDA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 18), "000000555 - 10/03/2024");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 4 Items");
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_TRUE(t.visivel(b)) << b;
    EXPECT_FALSE(t.visivel("BTPESQUISAR")) << "the same search is not run twice";

    // any change of a filter brings the search back and withdraws the result
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_OS);
    escolherTexto(t, "CMBSIT_ITEM", QStringLiteral("PENDENTE"));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    EXPECT_FALSE(t.CHKAGRP_SITITEM->isVisibleTo(t.FRAAGRUPAMENTO));
}

// The first list walked with the arrow keys alone: each arrow chooses the next process and the
// list keeps the keyboard, so the next arrow goes on from there.
TEST_F(CentroRelatorios, TheProcessListIsWalkedWithTheArrowKeysAlone)
{
    KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTRELSERVICO");
    const QStringList processos = itensCombo(t, "CMBSEL");
    ASSERT_GE(processos.size(), 2);
    t.show();
    QApplication::setActiveWindow(&t);
    t.CMBSEL->setFocus();
    ASSERT_TRUE(t.CMBSEL->hasFocus()) << "the test's window takes the keyboard";
    const auto seta = [&t] {
        QWidget* alvo = t.CMBSEL->lineEdit() ? static_cast<QWidget*>(t.CMBSEL->lineEdit()) : t.CMBSEL;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : alvo, &press);
        ui::relancarPendente();
    };
    seta();
    EXPECT_EQ(t.CMBSEL->text(), processos[0]);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.CMBSEL->hasFocus() || (t.CMBSEL->lineEdit() && t.CMBSEL->lineEdit()->hasFocus()))
        << "the list keeps the keyboard after the screen starts again";
    // (the demo has no reports of the second process: its list says so, and the keyboard stays)
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
    seta();
    EXPECT_EQ(t.CMBSEL->text(), processos[1]);
    EXPECT_TRUE(t.CMBSEL->hasFocus() || (t.CMBSEL->lineEdit() && t.CMBSEL->lineEdit()->hasFocus()));
}

// The demo user's road: the main window's supervisor desk, its "Gerenciador", the service reports.
TEST_F(CentroRelatorios, TheDemoUserReachesTheMonthlyProductionFromTheMainWindow)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("BTGERENTE"));
    KORVANTE_FRMGERENCIADOR& g = tela<KORVANTE_FRMGERENCIADOR>();
    EXPECT_EQ(g.windowTitle(), QString::fromUtf8("GERENCIADOR GERAL DE SERVIÇO"));
    clicar(g, QStringLiteral("BTRELSERVICO"));
    KORVANTE_FRMCSTRELEST& t = tela<KORVANTE_FRMCSTRELEST>();
    escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A01-PRODUÇÃO MENSAL/PERIODO"));
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 4 Items");
    clicar(t, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    EXPECT_TRUE(telas.aberturas().back().modal);
}

// The equipment types and their classes the lists offer (and a pick by name takes) each stand
// once by name on the demo: the report's units are of the register's own NOTEBOOK and MONITOR.
TEST_F(CentroRelatorios, TheDemosEquipmentTypesAndClassesEachStandOnceByName)
{
    const char* repetidos[] = {
        "SELECT NOME_EQP AS NOME FROM sis_produto_servico_eqp WHERE SIT_REG = 'E' GROUP BY NOME_EQP HAVING COUNT(*) > 1",
        "SELECT CLASSE_PRODUTO AS NOME FROM sis_produto_servico_eqp_classeprod WHERE SIT_REG = 'E'"
        " GROUP BY EQP, CLASSE_PRODUTO HAVING COUNT(*) > 1"};
    for (const char* sql : repetidos)
        for (auto rs = consultar(sql); !rs.eof(); rs.moveNext()) ADD_FAILURE() << rs["NOME"].texto().toStdString();
}

TEST_F(CentroRelatorios, TheSummedProductionGroupsByDateAndEquipmentAndAnEmptyYearFindsNothing)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    clicar(t, "OPTSINTETICO");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_SINTETICO);
    EXPECT_EQ(t.CMBRELATORIO->text(), "COMODITE");
    for (const char* c : {"CHKAGRP_NFFAT", "CHKAGRP_NFS", "CHKAGRP_SITITEM", "CHKAGRP_STATUS"})
        EXPECT_FALSE(t.visivel(c)) << c;
    clicar(t, "CHKAGRP_DATA");
    clicar(t, "CHKAGRP_PRODUTO_EQP");
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 4);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 3), "EQUIPAMENTO-COMODITY");
    ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 3), "NOTEBOOK");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "2");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 3), "MONITOR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 1), "1") << "the order with two part numbers counted once";
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Registros >> 3");
    EXPECT_EQ(t.estado.CHAVE_SINTETICO, "+DATA+EQP");

    mes(t, "ANO", "2023");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
                      ATENCAO);
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    EXPECT_FALSE(t.visivel("BTPESQUISAR")) << "the same search is not run twice";
    // another year typed into the box is another search
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    teclar(t, "MSKDATA", 8);
    digitar(t, "MSKDATA", QStringLiteral("4"));
    EXPECT_EQ(t.paineis.MSKDATA->text(), "2024");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

TEST_F(CentroRelatorios, ThePartyTheOrderAndTheManufacturerFilters)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    // a headquarters opens the branch picker with the report centre as its caller
    bool seletor = false;
    telas.aoAbrir("SIS_SUBFRMFILIAL", [&](Form&) {
        seletor = true;
        EXPECT_EQ(G_CONTEXTO, QString::fromUtf8("RELATORIO SERVIÇO"));
        EXPECT_EQ(G_PROCESSO, "RELATORIO");
    });
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("MATRIZ PRODUCAO SA"));
    EXPECT_TRUE(seletor);
    EXPECT_EQ(t.LBLIDcRS->text(), "3");

    // a name no party has: the party labels emptied with the list's message
    clicar(t, "LBLRAZAOSOCIAL");
    t.paineis.CMBRAZAOSOCIAL->setTextValue(QStringLiteral("CLIENTE QUE NAO EXISTE"));
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
    t.CMBRAZAOSOCIAL_Click();
    for (Rotulo* r : {t.LBLCRS, t.LBLIDcRS, t.LBLCMZ, t.LBLMATRIZ})
        EXPECT_EQ(r->text(), QString()) << r->objectName().toStdString();
    EXPECT_TRUE(t.paineis.FRARAZAOSOCIAL->isVisibleTo(&t));

    // a plain customer: its code, no headquarters code left from before; the name shown tells how
    // to give it up
    t.LBLCMZ->setText(QStringLiteral("7102"));
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE PRODUCAO LTDA"));
    EXPECT_EQ(t.LBLCRS->text(), "7101");
    EXPECT_EQ(t.LBLCMZ->text(), QString());
    EXPECT_EQ(t.LBLIBM->text(), "N");
    EXPECT_TRUE(t.paineis.FRAMOSTRARRS->isVisibleTo(&t));
    EXPECT_EQ(t.paineis.LBLRAZAOSOCIAL->toolTip(),
              QString::fromUtf8("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));

    // the customer order: its number and validity, and an unknown order empties it all
    digitar(t, "TXTOCC", QStringLiteral("PO-123"));
    sairDoCampo(t);
    EXPECT_EQ(t.LBLNR_OCC->text(), "7101");
    EXPECT_EQ(t.LBLDT_VAL->text(), "20/03/2024 Prazo  5 Dias");
    t.TXTOCC->clear();
    digitar(t, "TXTOCC", QStringLiteral("PO-999"));
    sairDoCampo(t);
    EXPECT_EQ(t.TXTOCC->text(), QString());
    EXPECT_EQ(t.LBLNR_OCC->text(), QString());
    EXPECT_EQ(t.LBLDT_VAL->text(), QString());

    // an NF-e number beyond the book's numbers is never looked up: cleared with the filter's message
    mensagens.esperar(QString::fromUtf8("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    digitar(t, "TXTNR_NFE", QStringLiteral("99999999999"));
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_NFE->text(), QString());

    // a department change empties the sector chosen in the one before
    t.LBLcSetor->setText(QStringLiteral("7182"));
    escolherTexto(t, "CMBNOME_DEPTO", QStringLiteral("DEREC"));
    EXPECT_EQ(t.LBLcDepto->text(), "7181");
    EXPECT_EQ(t.LBLcSetor->text(), QString());
    escolherTexto(t, "CMBNOME_SETOR", QStringLiteral("TRIAGEM"));
    EXPECT_EQ(t.LBLcSetor->text(), "7182");

    // the product found by its customer part number: its grouping box goes, the search is offered
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    digitar(t, "TXTPNCLIENTE", QStringLiteral("PN-7102B"));
    teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "7102");
    EXPECT_EQ(t.painel.LBLPRODUTO->text(), "FONTE PRODUCAO");
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isVisibleTo(t.FRAAGRUPAMENTO));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // a manufacturer without brands
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PRODUTO);
    mensagens.esperar(
        QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"));
    escolherTexto(t, "CMBFABRICANTE", QStringLiteral("FABRICANTE SEM MARCAS"));
    EXPECT_EQ(t.LBLcFABR->text(), "7101");
    EXPECT_FALSE(t.visivel("CMBMARCA"));
}

// The own fiscal document's number: under every kind of party ("TODOS") it is taken unchecked, as
// the NF-e's is; under one kind it is looked up in the fiscal book; and leaving the box offers the
// search again whatever it holds.
TEST_F(CentroRelatorios, TheOwnFiscalDocumentIsTakenUncheckedUnderEveryKindOfParty)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    t.LBLMDF->setText(QStringLiteral("55"));
    t.LBLIDmDF->setText(QStringLiteral("1"));
    t.LBLCRS->clear();

    t.paineis.CMBTIPORAZAO->setTextValue(QStringLiteral("TODOS"));
    t.TXTDOCFISCAL->setText(QStringLiteral("99999999999"));
    t.BTPESQUISAR->hide();
    t.TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(t.TXTDOCFISCAL->text(), "99999999999");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    t.paineis.CMBTIPORAZAO->setTextValue(QStringLiteral("CLIENTE"));
    mensagens.esperar(QString::fromUtf8("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    t.TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(t.TXTDOCFISCAL->text(), QString());

    t.BTPESQUISAR->hide();
    t.TXTDOCFISCAL_LostFocus();
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

// With no kind of party the own fiscal document is looked up by the chosen model's key, as under a
// kind: the fiscal book keeps the model by its key, which is not the model's code.
TEST_F(CentroRelatorios, TheOwnFiscalDocumentWithoutAKindOfPartyIsLookedUpByTheModelsKey)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDmDF, tpNf, SIT_REG) VALUES (8801, 1, 1, 'E')");
    executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF) VALUES (8801, 4242)");
    t.LBLMDF->setText(QStringLiteral("55"));
    t.LBLIDmDF->setText(QStringLiteral("1"));
    t.LBLTpNf->setText(QStringLiteral("1"));
    t.LBLCRS->clear();
    t.paineis.CMBTIPORAZAO->setTextValue(QString());
    t.TXTDOCFISCAL->setText(QStringLiteral("4242"));
    t.TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(t.TXTDOCFISCAL->text(), "4242") << "found in the fiscal book";
}

// The service order's and the internal control's numbers take a full stop, as the Brazilian form
// of a number separates its thousands with it: "7.150" is order 7150, and the box keeps what was
// typed.
TEST_F(CentroRelatorios, AUnitNumberTypedWithAThousandsPointFindsItsOrder)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    executar("INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SIT_REG) VALUES (7150, 7101, 'P007150', 'E')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (7150, 200, 'E')");
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_OS);
    digitar(t, "TXTNR_OS", QStringLiteral("7.150"));
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_OS->text(), "7.150");
    EXPECT_EQ(t.LBLOS->text(), "7150");
    digitar(t, "TXTCTRL_INTERNO", QStringLiteral("7.150"));
    sairDoCampo(t);
    EXPECT_EQ(t.LBLCTRLI->text(), "7150") << "searched as P007150";
}

// A product chosen in the product lookup does here what the panel's own search does: the grouping
// box "PRODUTO" goes (its tick with it), the result shown is withdrawn and the search is offered;
// the summed search keeps to that product, and the eraser gives the box back.
TEST_F(CentroRelatorios, AProductChosenInTheLookupTakesTheGroupingByProductAwayAsTheSearchDoes)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_PRODUTO");
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"PLACA PRODUCAO", "FONTE PRODUCAO"}));

    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    telas.escolherProdutoNaConsulta(QStringLiteral("fonte producao"));
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(G_CONTEXTO, QString::fromUtf8("RELATORIO SERVIÇO"));
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "7102");
    EXPECT_EQ(t.painel.LBLPRODUTO->text(), "FONTE PRODUCAO");
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isVisibleTo(t.FRAAGRUPAMENTO));
    EXPECT_EQ(t.CHKAGRP_PRODUTO->Value(), 0);
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));

    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_SINTETICO);
    clicar(t, "CHKAGRP_PRODUTO_EQP");
    clicar(t, "BTPESQUISAR");
    // the month's one unit of that product, under its equipment
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), QStringList{"MONITOR"});
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"1"});

    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    clicar(t, "BTAPAGADOR");
    EXPECT_EQ(t.painel.LBLCODPROD->text(), QString());
    EXPECT_TRUE(t.CHKAGRP_PRODUTO->isVisibleTo(t.FRAAGRUPAMENTO));
}

TEST_F(CentroRelatorios, ThePrintRunsTheRoutedPrintoutOncePerCopyAndTheExportWritesTheWorkbook)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRIMIR"));

    // a printout registered under the routed name (in place of the built-in one): two copies,
    // two documents
    services::MembroQuadro membro;
    membro.nome = QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_TECNICO");
    membro.erro = QStringLiteral("K-0226-00099");
    membro.nomeGuardado = membro.nome;
    membro.documento = QStringLiteral("0000-TESTE");
    membro.colunas = {{"OS", 1, "OS"}, {"PRODUTO", 20, "PRODUTO"}};
    reports::REGISTRAR_IMPRESSO(membro.nome, &membro);
    impressoras.instalar({"LASER"});
    impressoras.cancelarDialogo();
    clicar(t, "BTIMPRIMIR");
    EXPECT_TRUE(impressoras.documentos().empty()) << "a cancelled dialog prints nothing";
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));

    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BTIMPRIMIR");
    reports::REGISTRAR_IMPRESSO(membro.nome, nullptr);
    EXPECT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_EQ(t.impressoes, 2);
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "GERAL");

    clicar(t, "BTEXCEL");
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx planilha = lerXlsx(documentosAbertos.back());
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos.back()));
    // named after the report it holds: title, sheet and file
    EXPECT_EQ(planilha.texto("B1"), QString::fromUtf8("A01-PRODUÇÃO MENSAL/PERIODO"));
    EXPECT_EQ(planilha.nome, QString::fromUtf8("A01-PRODUÇÃO MENSALPERIODO"));
    EXPECT_TRUE(QFileInfo(documentosAbertos.back()).fileName().contains(QString::fromUtf8("A01-PRODUÇÃO MENSAL")))
        << documentosAbertos.back().toStdString();
    EXPECT_EQ(planilha.texto("A3"), "OS");
    EXPECT_EQ(planilha.texto("A4"), "7101");
    QFile::remove(documentosAbertos.back());
    EXPECT_FALSE(t.visivel("BTEXCEL"));
}

// A report longer than a sheet, as its search left the grid, exported at its button.
TEST_F(CentroRelatorios, AReportLongerThanASheetGoesWholeIntoTwoSheets)
{
    KORVANTE_FRMCSTRELEST& t = producaoMensal();
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    const ListaLonga lista(*t.GRIDDADOS);
    FolhaXlsx inicio;
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("A4"), "7101") << "the search's first row";
    EXPECT_EQ(inicio.nomes, (QStringList{QString::fromUtf8("A01-PRODUÇÃO MENSALPERIODO"),
                                         QString::fromUtf8("A01-PRODUÇÃO MENSALPERIODO (2)")}));
}

// The statistics and the warranty report over the demo's units of March 2024, from the launcher.
TEST_F(CentroRelatorios, TheDemoUserCountsTheMonthsUnitsAndListsTheCustomersWarranty)
{
    KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTRELSERVICO");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A02-PRODUÇÃO O QUE ENTROU NO MES"));
    mes(t, "MES/ANO", "032024");
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Cols(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "ENTRARAM NO MES");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "4");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(4, 0), "FATURADAS");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(4, 1), "1");

    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("A-PRODUÇÃO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("A04-PRODUÇÃO PREVISAO DE SAIR"));
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE PRODUCAO LTDA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "PREVISTAS PARA SAIR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "3");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 1), "2") << "two to dispatch";

    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("G-GARANTIA DE SERVIÇO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("GS01-GARANTIA DE SERVIÇO"));
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE PRODUCAO LTDA"));
    digitar(t, "TXTNR_NFE", QStringLiteral("4801"));
    sairDoCampo(t);
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), "000004801 - 01/03/2024");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 18), "RMX -> 7150");
    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BTIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "+RAZAO+NOTA");

    // a filter the warranty sheet has no layout for: the refusal names the filters it prints by
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("G-GARANTIA DE SERVIÇO"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("GS01-GARANTIA DE SERVIÇO"));
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    t.TXTNR_NFE->selectAll();
    teclar(t, "TXTNR_NFE", 8);
    sairDoCampo(t);
    escolherTexto(t, "CMBDATA", QStringLiteral("ANO"));
    digitar(t, "MSKDATA", QStringLiteral("2024"));
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
    // one box, not two in a row
    mensagens.esperar(
        QString::fromUtf8("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO\nPARA IMPRIMIR A GARANTIA DE SERVIÇO "
                          "PESQUISE POR CLIENTE, NOTA FISCAL OU PRODUTO (SEM OUTROS FILTROS)"));
    clicar(t, "BTIMPRIMIR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(impressoras.documentos().size(), 1u) << "nothing more printed";
}

// The statistics of the launcher: its search has nothing to run yet, says so and stays offered.
TEST_F(CentroRelatorios, TheDemoUsersStatisticsSearchSaysItIsNotThereYet)
{
    KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTESTATISTICA");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("ESTATISTICA DE SERVIÇO"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    mensagens.esperar(QStringLiteral("AGUARDA A RESTRUTURACAO DO RELATORIO PARA A NOVA VERSAO -EM BREVE"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

// The defect-at-entry report over the demo's service records: its lines, then the restructuring notice.
TEST_F(CentroRelatorios, TheDemoUserRunsTheDefectReportOfACustomer)
{
    KORVANTE_FRMCSTRELEST& t = pelaGerenciador("BTRELSERVICO");
    escolherTexto(t, "CMBSEL", QString::fromUtf8("J-DEFEITO DE ENTRADA"));
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("G04-RELATORIO DEFEITO - ENTRADA"));
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE PRODUCAO LTDA"));
    mensagens.esperar(QStringLiteral("AGUARDA A RESTRUTURACAO DO RELATORIO PARA A NOVA VERSAO -EM BREVE"));
    clicar(t, "BTPESQUISAR");
    auto r = consultar("SELECT PARTNUMBER, QTDE, RAZAO_SOCIAL FROM RELATORIO_SERVICO ORDER BY ITEM");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["PARTNUMBER"].texto(), "PN-7101");
    EXPECT_EQ(r["QTDE"].inteiro(), 3);
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE PRODUCAO LTDA");
    r.moveNext();
    EXPECT_EQ(r["PARTNUMBER"].texto(), "PN-7102A");
    EXPECT_EQ(r["QTDE"].inteiro(), 1);
}

// The mode's procedure is shown to the user: its name stands above the lists, on the choice frame's
// title line, through every state the screen goes through as each launcher button opens it.
TEST_F(CentroRelatorios, EachModeShowsItsProcedureAboveItsLists)
{
    struct Caso {
        const char* botao;
        const char* procedimento;
        const char* processo;
        const char* relatorio = nullptr;  // a report of the process, chosen
    };
    const Caso casos[] = {
        {"BTRELSERVICO", "RELATORIOS DE SERVIÇO", "A-PRODUÇÃO", "A01-PRODUÇÃO MENSAL/PERIODO"},
        {"BTRELTEC", "RELATORIO TÉCNICO", "PRODUÇÃO TECNICA"},
        {"BTCSTSERVIÇO", "CONSULTA DE SERVIÇO", "CONSULTAR SERVIÇO"},
        {"BTESTATISTICA", "ESTATISTICA DE SERVIÇO", "ESTATISTICA DE SERVIÇO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        KORVANTE_FRMCSTRELEST& t = pelaGerenciador(c.botao);
        const auto mostrado = [&t, &c](const char* estado) {
            EXPECT_TRUE(t.LBLSELECAO->isVisibleTo(&t)) << estado;
            EXPECT_EQ(t.LBLSELECAO->text(), QString::fromUtf8(c.procedimento)) << estado;
        };
        mostrado("at the start");
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        mostrado("with its process chosen");
        if (c.relatorio) {
            escolherTexto(t, "CMBOPCAO", QString::fromUtf8(c.relatorio));
            mostrado("with its report chosen");
        }
        clicar(t, "BTCANCELAR");
        mostrado("after Cancelar");
        clicar(t, "BtSair");
    }
}

TEST_F(CentroRelatorios, EachOpenerModeAndAModeOutsideTheTable)
{
    struct Caso {
        const char* contexto;
        const char* prc;
        const char* legenda;
        const char* processo;        // a process of the mode, chosen
        const char* palavra;         // the action word it leads to
        bool semRelatorios = false;  // the demo offers no report for the process
    };
    const Caso casos[] = {
        {"CONSULTAR SERVICO", "90302", "Consultar Serviço", "CONSULTAR SERVIÇO", "CONSULTAR"},
        {"CSTA CHAMADO", "90302", "Consultar Serviço", "CONSULTAR SERVIÇO", "CONSULTAR"},
        // the demo offers the technician production report T01 for its process
        {"RELATORIO TECNICO", "90420", "Relatorio Técnico", "PRODUÇÃO TECNICA", "INFORMAR"},
        {"RELATORIO DO TECNICO", "90415", "Relatorio do Técnico", "RELATORIO DO TECNICO", "INICIAR"},
        {"CSTA DO TECNICO", "90320", "Consultar do Técnico", "CONSULTA DO TECNICO", "INICIAR"},
        {"ESTATISTICA", "90501", "Estatística de Serviço", "ESTATISTICA DE SERVIÇO", "CONSULTAR"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contexto);
        G_CONTEXTO = QString::fromUtf8(c.contexto);
        auto& t = static_cast<KORVANTE_FRMCSTRELEST&>(Registro::telaPorNome("KORVANTE_FRMCSTRELEST"));
        EXPECT_EQ(t.LBLPRC->text(), c.prc);
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(c.legenda));
        if (c.semRelatorios)
            mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
        // a mode with no report of this program says so as its process is chosen
        if (QLatin1String(c.palavra) == QLatin1String("INICIAR"))
            mensagens.esperar(QStringLiteral("AGUARDA A RESTRUTURACAO DO RELATORIO PARA A NOVA VERSAO -EM BREVE"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), c.palavra);
        if (QLatin1String(c.prc) == QLatin1String("90302")) {
            EXPECT_EQ(t.LBLcREL->text(), "45") << "the consultation reads the repair report";
            for (const char* o : {"OPTANALITICO", "OPTSINTETICO", "CMBRELATORIO"}) EXPECT_FALSE(t.visivel(o)) << o;
            EXPECT_TRUE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_OS));
        }
        clicar(t, "BtSair");
    }

    G_CONTEXTO = QStringLiteral("OUTRA TELA");
    auto& t = static_cast<KORVANTE_FRMCSTRELEST&>(Registro::telaPorNome("KORVANTE_FRMCSTRELEST"));
    EXPECT_EQ(t.LBLPRC->text(), QString());
    EXPECT_EQ(t.CMBSEL->count(), 0);
    EXPECT_EQ(t.windowTitle(), "CSTA-RELATORIOS-ESTATISTICAS");
    for (const char* b : {"BTPESQUISAR", "BTIMPRIMIR", "BTEXCEL", "BTCANCELAR"}) EXPECT_FALSE(t.visivel(b)) << b;
    for (const char* b : {"BtSair", "BTAJUDA"}) EXPECT_TRUE(t.visivel(b)) << b;
}

}  // namespace
