// The demo installation's shipment billing: the demo user opens the send from the main window's
// "RMX", chooses the demo customer ready for billing and its incoming invoice, and finds the
// repaired units of that invoice to mark for shipping.

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "billing/etiquetas_rmx.h"
#include "billing/prenota_rmx.h"
#include "billing/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "services/consultas_gerais.h"

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/texto.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <set>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

const QString TITULO_PROTOCOLO = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");

class TelaRmxDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        billing::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("1"));
        // the installation's company key, as the main window reads it from the installation row
        core::Sessao s = core::SESSAO();
        s.cRSS = QStringLiteral("1");
        Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
    }

    FATLOG_FRMFATSERV_RMX& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    // The demo customer's four units 91611 to 91614 shipped (nothing printed); answers the new
    // protocol.
    // The demo customer's four units marked and confirmed: the pre-note shown, on its transport page.
    void confirmarEnvio(FATLOG_FRMFATSERV_RMX& t)
    {
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
        digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
        sairDoCampo(t);
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    }

    long long concluirEnvio(FATLOG_FRMFATSERV_RMX& t)
    {
        confirmarEnvio(t);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                     proximaChave(QStringLiteral("fiscal_arqlf"))));
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                           "INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            SIM_NAO, billing::TITULO_ETIQUETA_RMX, RESP_NAO);
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO RMX"),
            SIM_NAO, TITULO_PROTOCOLO, RESP_NAO);
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_TRUE(mensagens.consumido());
        return consultar("SELECT MAX(RMX) AS R FROM derec_rmx")["R"].inteiro();
    }

    // A concluded protocol shown under one of the reprints.
    void mostrar(FATLOG_FRMFATSERV_RMX& t, const char* processo, long long rmx)
    {
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTRMX"), QString::number(rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
    }
};

TEST_F(TelaRmxDemo, TheDemoCustomerAndItsInvoiceListUnitsToMark)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    EXPECT_TRUE(
        itensCombo(t, QStringLiteral("CMBRAZAOSOCIAL")).contains(QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA")));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
    EXPECT_TRUE(t.FRAMOSTRARRS->isVisibleTo(&t));

    // Enter lists the invoice's units as leaving the box does; the search stays offered
    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
    teclar(t, QStringLiteral("TXTNR_NFE"), 13);
    EXPECT_EQ(t.legenda("LBLDF"), "16001-02/12/2026");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 5);
    EXPECT_TRUE(t.BTPESQUISAR->isVisibleTo(&t));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    EXPECT_TRUE(t.BTPESQUISAR->isVisibleTo(&t));
    QStringList ordens;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) ordens << t.GRIDDADOS->TextMatrix(l, 7);
    ASSERT_EQ(ordens, (QStringList{"91611", "91612", "91613", "91614"}));
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "4");
    EXPECT_EQ(t.TABGERAL->Tab(), FATLOG_FRMFATSERV_RMX::ABA_RESULTADO);

    // every unit is fit to ship with the others: all four are marked
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 0), "SIM") << l;
    EXPECT_EQ(t.legenda("LBLQTDE_SEL"), "4");
    EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));

    // the confirmation shows the pre-note the invoice gives, and the delivery type opens the
    // conclusion
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    EXPECT_EQ(t.legenda("LBLPRNF"), "7");
    EXPECT_EQ(t.legenda("LBLOFE"), "35");
    EXPECT_EQ(t.legenda("LBLCFOPS"), "5.916");
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 5);
    // the return invoice's items: the two NB-100 together, with their totals and terms
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 4);
    EXPECT_EQ(t.legenda("LBLITEMS"), "3");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "4");
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "7.120,50");
    EXPECT_EQ(t.legenda("LBLvTotServ"), "1.400,00");
    EXPECT_EQ(t.legenda("LBLvTotNF"), "8.520,50");
    // the Total Fiscal page explains the note's total: the products and the services the
    // industrialisation return carries
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TOTAL_FISCAL);
    EXPECT_TRUE(t.controleComo<Rotulo>(QStringLiteral("LBLvTotServVdaNF"))->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLvTotServVdaNF"), "1.400,00");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "1.400,00");
    EXPECT_EQ(t.V.FATURAR, QStringLiteral("SIM"));
    EXPECT_EQ(t.V.COBRAR, QStringLiteral("SIM"));
    EXPECT_EQ(t.legenda("LBLinfAdCpl"), "RETORNO MATERIAL REPARADO - PRENOTA -Novo");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "9");
    EXPECT_EQ(t.legenda("LBLTRANSPORTADORA"), "RETIRA NO LOCAL");
    EXPECT_EQ(t.legenda("TXTQTD_VOL"), "4");  // the normal packing: one volume per unit
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
    EXPECT_TRUE(t.BtConcluir->isVisibleTo(&t));
    EXPECT_TRUE(mensagens.consumido());

    // the conclusion writes the protocol and its pre-invoice, then asks for labels and protocol
    // (this test's workstation has no printers of its own)
    const long long antes = contar("derec_rmx");
    // the conclusion names the protocol and the pre-invoice it wrote
    mensagens.esperar(billing::MSG_RMX_CONCLUIDO(proximaChave(QStringLiteral("derec_rmx")),
                                                 proximaChave(QStringLiteral("fiscal_arqlf"))));
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                       "INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO,
        QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS "
                       "ETIQUETAS"),
        RESP_SIM);
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL PARA "
                       "IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
        SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), RESP_SIM);
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // an OK label for each unit with the customer's label text, then the sending protocol
    ASSERT_EQ(impressoras.documentos().size(), 5u);
    const auto textoDe = [](const auto& d) {
        QString r;
        for (const auto& p : d.paginas)
            for (int l = 0; l <= p.linhas(); ++l) r += p.texto(l) + QLatin1Char('/');
        return r;
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(textoDe(impressoras.documentos()[static_cast<std::size_t>(i)])
                        .startsWith(QStringLiteral("/2:EXPEDICAO DEMO | 14:*P09161")))
            << textoDe(impressoras.documentos()[static_cast<std::size_t>(i)]).toStdString();
    EXPECT_TRUE(textoDe(impressoras.ultimo()).contains(QStringLiteral("Cliente >>.:CLIENTE EXPEDIÇÃO DEMO LTDA")));
    EXPECT_TRUE(textoDe(impressoras.ultimo()).contains(QStringLiteral("Total De Items >> 4")));
    EXPECT_EQ(contar("derec_rmx"), antes + 1);
    const long long rmx = consultar("SELECT MAX(RMX) AS R FROM derec_rmx")["R"].inteiro();
    EXPECT_EQ(contar("derec_rmx_reldados", "RMX = ?", {rmx}), 4);
    EXPECT_EQ(contar("fiscal_arqlf_arqsaida", "RMX = ? AND SIT_REG = 'E'", {rmx}), 1);
    EXPECT_EQ(contar("os_disponivel", "NR_OS BETWEEN 91611 AND 91614 AND SRE = 'P' AND RMX = ?", {rmx}), 4);
    EXPECT_EQ(contar("fluxo_trabalho", "CTRL = 'RMX' AND NR_CTRL = ? AND SPS = 474", {rmx}), 1);
    const db::Recordset volume = consultar(
        "SELECT V.QTD_VOL, V.IDtEMB, T.ModFrete FROM fiscal_arqlf_transp_vol V "
        "JOIN fiscal_arqlf_transp T ON T.IDTransp = V.IDtransp "
        "JOIN fiscal_arqlf_arqsaida L ON L.NR_FISCAL = T.NR_FISCAL WHERE L.RMX = ?",
        {rmx});
    ASSERT_EQ(volume.recordCount(), 1);
    EXPECT_EQ(volume["QTD_VOL"].decimal(), Decimal(4));
    EXPECT_EQ(volume["IDtEMB"].inteiro(), 1);
    EXPECT_EQ(volume["ModFrete"].inteiro(), 9);
}

// A search that finds no unit tells the user so and leaves the screen working: it used to end
// the program on the empty list.
TEST_F(TelaRmxDemo, ASearchThatFindsNothingSaysSoAndTheScreenGoesOn)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("999999"));
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(t.legenda("LBLQTDEMBALA"), "0");

    // the screen goes on: back to its start
    clicar(t, QStringLiteral("BTCANCELAR"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
}

// The refused protocols wait in the list of "1221-RMX RECUSADO", whoever sent them (16011 is the
// supervisor's), and a click on one opens it for the decision, as its number typed does: the list
// once stayed at its headings and only a typed number found what waited there.
TEST_F(TelaRmxDemo, TheRefusedProtocolsWaitInTheListAndAClickOpensOne)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    G_CRS_EMPRESA = QStringLiteral("1");  // the main window reads it from the installation row
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1221-RMX RECUSADO"));
    const Grade& g = *t.GRIDDADOS;
    ASSERT_EQ(g.Rows(), 2);
    QStringList linha;
    for (int c = 0; c < g.Cols(); ++c) linha << g.TextMatrix(1, c);
    EXPECT_EQ(linha, (QStringList{"16011", "SUPERVISOR DEMO - 15/12/2026 - 14:00:00", "FATURAMENTO", "16/12/2026", "",
                                  ""}));
    // the count under the list is of the protocols listed, none marked
    EXPECT_EQ(t.legenda("LBLQTDEMBALA") + " " + t.legenda("LBLQTDE_SEL"), "1 0");
    // one the family's packing refuses meanwhile is listed at the next choice, the oldest first
    executar("UPDATE derec_rmx SET SPS = 473, DT_RRNC = '2026-12-17' WHERE RMX = 16010");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1221-RMX RECUSADO"));
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), "16011");
    EXPECT_EQ(g.TextMatrix(2, 0), "16010");
    EXPECT_EQ(t.legenda("LBLQTDEMBALA") + " " + t.legenda("LBLQTDE_SEL"), "2 0");

    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    EXPECT_EQ(t.legenda("LBLRMX"), "16011");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "91621");
    EXPECT_EQ(t.legenda("LBLSTATUS_MERIDANO"), "RMX RECUSADO PELA EMBALAGEM");
    escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
    EXPECT_EQ(t.CMBRECUSA->ListCount(), 2) << "the decision is offered";
    clicar(t, QStringLiteral("BTCANCELAR"));
}

// Under 1221 the incoming invoice lists no send's units: a number typed into its box leaves the
// list of refused protocols as it is, and the refused protocol opened (whose invoice the box then
// holds) searches nothing when the focus leaves the box, as the redraw moves it on.
TEST_F(TelaRmxDemo, TheRefusedProtocolsModeSearchesNoSendByTheInvoiceBox)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    G_CRS_EMPRESA = QStringLiteral("1");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1221-RMX RECUSADO"));
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
    ASSERT_TRUE(t.TXTNR_NFE->isVisibleTo(&t));
    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
    sairDoCampo(t);
    EXPECT_TRUE(t.FRANOTAENTRADA->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLDF"), "");
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "RMX");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "16011");

    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_RESULTADO);
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.legenda("LBLRMX"), "16011");
    EXPECT_EQ(t.legenda("TXTNR_NFE"), "000016001");
    t.moverFoco(t.TXTNR_NFE);
    sairDoCampo(t);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLRMX"), "16011");
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 2);
    // the list under the protocol is still the refused protocols', not the invoice's units
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "RMX");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 2);
}

// The demo's refused protocol taken back: nothing of it stays live to point at what it cancelled,
// and its unit waits again in the send's list of its customer's invoice.
TEST_F(TelaRmxDemo, TheRefusedProtocolTakenBackLeavesItsUnitInTheSendsList)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    G_CRS_EMPRESA = QStringLiteral("1");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1221-RMX RECUSADO"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.legenda("LBLRMX"), "16011");
    escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
    escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("RECEBER RMX-NÃO CONFORME"));
    digitar(t, QStringLiteral("TXTOBS_RECUSA"), QStringLiteral("VOLUME SEM ETIQUETA"));
    mensagens.esperar(QStringLiteral("CONFIRMA O RECEBIMENTO DO RMX RECUSADO ,A SUA RECUSA PROVOCARA  O ESTORNO DO "
                                     "PROTOCOLO RMX-> RMX NR >>>>> 16011 ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("PROTOCOLO RMX NR >>>> 16011 RECEBIDO - STATUS 915-RMX RECUSADO RECEBIDO - "
                                     "PRENOTA FISCAL NR 91621 E SEU FATURAMENTO NR 91661 CANCELADOS - UNIDADES DE "
                                     "VOLTA AO STATUS 450-LIBERADO PARA EXPEDIÇÃO PARA UM NOVO ENVIO"));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    for (const char* vivo : {"SELECT RMX FROM derec_rmx_posicao WHERE RMX = 16011 AND SIT_REG = 'E'",
                             "SELECT RMX FROM derec_rmx_serv WHERE RMX = 16011 AND SIT_REG = 'E'",
                             "SELECT RMX FROM fiscal_arqlf_arqsaida WHERE RMX = 16011 AND SIT_REG = 'E'",
                             "SELECT NR_CTRL FROM fluxo_trabalho WHERE CTRL = 'RMX' AND NR_CTRL = 16011 AND SIT_REG = 'E'",
                             "SELECT NR_FAT FROM fatlog_fatfiscal WHERE NR_FISCAL = 91621 AND SIT_REG = 'E'"})
        EXPECT_TRUE(consultar(QString::fromLatin1(vivo)).eof()) << vivo;

    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"));
    digitar(t, QStringLiteral("TXTNR_NFE"), QStringLiteral("16001"));
    sairDoCampo(t);
    QStringList ordens;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) ordens << t.GRIDDADOS->TextMatrix(l, 7);
    EXPECT_TRUE(ordens.contains(QStringLiteral("91633"))) << ordens.join(' ').toStdString();
}

// The exit nature of the pre-note: on "Prenota Fiscal" its code with its words beside it, and its
// words on the first page, each whole, or cut with the mark and the whole text in the tip, in
// every order of events: a new send, a protocol shown, a long name, a larger font after the text.
TEST_F(TelaRmxDemo, TheExitNatureShowsItsWordsBesideItsCodeWholeOrCutWithTheMark)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    Rotulo& codigo = *t.controleComo<Rotulo>(QStringLiteral("LBLCNOPS"));
    Rotulo& palavras = *t.LBLNATUREZA_SAIDA;
    Rotulo& primeira = *t.controleComo<Rotulo>(QStringLiteral("LBLNATUREZA_OPERACAO"));
    const auto cabe = [](const Rotulo& r) {
        return r.fontMetrics().horizontalAdvance(r.text()) <= r.contentsRect().width();
    };
    const auto naPagina = [&] {
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRENOTA);
        escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL);
        EXPECT_TRUE(codigo.isVisibleTo(&t));
        EXPECT_TRUE(palavras.isVisibleTo(&t));
        // the words beside the code, after it on the same line
        EXPECT_GT(palavras.x(), codigo.geometry().right());
        EXPECT_EQ(palavras.y(), codigo.y());
        EXPECT_TRUE(cabe(codigo) && cabe(palavras) && cabe(primeira));
    };

    // a new send: the nature of the incoming invoice (15) pairs with the exit nature 16
    confirmarEnvio(t);
    naPagina();
    EXPECT_EQ(codigo.text(), "16");
    EXPECT_EQ(palavras.text(), "RETORNO DE CONSERTO");
    EXPECT_EQ(primeira.text(), "RETORNO DE CONSERTO");
    EXPECT_TRUE(palavras.toolTip().isEmpty());
    clicar(t, QStringLiteral("BTCANCELAR"));

    // a protocol shown, its nature's name too long for the page: cut with the mark, whole in the tip
    const QString longa = QStringLiteral("RETORNO DE CONSERTO ") + QString(160, QLatin1Char('X'));
    executar(QStringLiteral("UPDATE fiscalztr_natoperacao SET NATUREZA_OPERACAO = ? WHERE CNOP = 16"), {longa});
    mostrar(t, "3381-REIMPRIMIR PROTOCOLO RMX", 16010);
    naPagina();
    EXPECT_EQ(codigo.text(), "16");
    for (Rotulo* r : {&palavras, &primeira}) {
        EXPECT_TRUE(r->text().startsWith(QStringLiteral("RETORNO DE CONSERTO"))) << r->text().toStdString();
        EXPECT_TRUE(r->text().endsWith(texto::MARCA_CORTE)) << r->text().toStdString();
        EXPECT_EQ(r->toolTip(), longa);
    }
    // the screen's font enlarged after the text: still whole within the label or cut with the mark
    QFont f = t.font();
    f.setPointSizeF(f.pointSizeF() * 2);
    t.setFont(f);
    EXPECT_TRUE(cabe(codigo) && cabe(palavras) && cabe(primeira));
    EXPECT_TRUE(palavras.text().endsWith(texto::MARCA_CORTE));
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaRmxDemo, TheDemoShowsAConcludedProtocolAndARefusedOneToSettle)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    // the start names the actions of the right-click menu
    EXPECT_EQ(t.legenda("LBLAJUDA"), billing::AJUDA_INICIAR_RMX);
    for (const char* acao : {"BOTÃO DIREITO", "ESTORNAR", "REIMPRIMIR", "MANUTENÇÃO"})
        EXPECT_TRUE(t.legenda("LBLAJUDA").contains(QString::fromUtf8(acao))) << acao;

    // the refused protocol, with its pre-invoice and kind, and the page of the decision
    G_CRS_EMPRESA = QStringLiteral("1");  // the main window reads it from the installation row
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1221-RMX RECUSADO"));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("16011"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLRMX"), "16011");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "91621");
    EXPECT_EQ(t.legenda("LBLIDtRMX"), "1");
    // what the user decides on: the protocol's pre-note, its status and the invoice it came with
    for (const auto& [rotulo, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LBLPRNF", "7"},
             {"LBLNOME_PRENOTA", "PRENOTA RETORNO INDUSTRIALIZACAO"},
             {"LBLOFE", "35"},
             {"LBLCFOPS", "5.916"},
             {"LBLNATUREZA_OPERACAO", "RETORNO DE CONSERTO"},
             {"LBLTIPO_RMX", "FATURAMENTO"},
             {"LBLFC_DT_HR_EM_RMX", "SUPERVISOR DEMO - 15/12/2026 - 14:00:00"},
             {"LBLNR_NFE", "000016001"},
             {"LBLDT_NFE", "02/12/2026"},
             {"LBLTIPO_PRENOTA", "SAIDA"},
             {"LBLCNOPS", "16"},
             {"LBLPROTOCOLO", "36-RMX-FATURAMENTO-EMBALAGEM"},
             {"LBLSTATUS_MERIDANO", "RMX RECUSADO PELA EMBALAGEM"},
             {"LBLNR_RMX_PRENOTA", "16011"},
             // its parties and totals on their pages, as the pre-invoice holds them
             {"LBLTIPO_RS_Emit", "EMPRESA"},
             {"LBLEMITENTE", "OFICINA MODELO LTDA"},
             {"LBLTIPO_RS_Dest", "CLIENTE"},
             {"LBLDESTINATARIO", "CLIENTE EXPEDIÇÃO DEMO LTDA"},
             {"LBLvTotPROD", "2.100,00"},
             {"LBLvTotNF", "2.100,00"}})
        EXPECT_EQ(t.legenda(QString::fromLatin1(rotulo)), QString::fromUtf8(valor)) << rotulo;
    // the pre-note's kind is captioned as its kind, not as a pre-note's number (7 is no pre-note's
    // number), and as the remittance's page names it; its fiscal kind apart
    EXPECT_EQ(t.legenda(QStringLiteral("LBLMP_PRNF")), QStringLiteral("TIPO DE PRENOTA"));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLMF_TIPO_PRENOTA")), QStringLiteral("TIPO DE PRENOTA FISCAL"));
    EXPECT_TRUE(t.controleComo<Moldura>(QStringLiteral("FRASTATUS_MERIDANO"))->isVisibleTo(&t));
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 2);
    // the delivery kind it sets reads as the delivery table writes kind 1
    EXPECT_EQ(t.CMBTIPO_ENTREGA->text(), QStringLiteral("1-EM MÃOS"));
    EXPECT_EQ(t.CMBTIPO_ENTREGA->text(),
              consultar("SELECT TIPO_ENTREGA FROM ztr_protocolo_envio_tipoentrega WHERE IDtENTREGA = 1")["TIPO_ENTREGA"]
                  .textoBruto());
    escolherAba(t, QStringLiteral("TABPRENOTA"), FATLOG_FRMFATSERV_RMX::PRENOTA_RMX_RECUSADO);
    escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("RENVIAR RMX "));
    EXPECT_TRUE(t.BtSalvar->isVisibleTo(&t));
    clicar(t, QStringLiteral("BTCANCELAR"));

    // the concluded protocol through the right-click menu's reprint
    menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("3382-REIMPRIMIR ETIQUETAS RMX"));
    // the help line says what to type, then what the reprint prints
    EXPECT_TRUE(t.LBLAJUDA->isVisibleTo(&t));
    EXPECT_TRUE(t.legenda("LBLAJUDA").startsWith(QStringLiteral("INFORME O NUMERO DO RMX E TECLE ENTER")));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("16010"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_TRUE(t.LBLAJUDA->isVisibleTo(&t));
    EXPECT_TRUE(t.legenda("LBLAJUDA").startsWith(QStringLiteral("AS ETIQUETAS MARCADAS NA ABA PRODUTO(S)")));
    EXPECT_EQ(t.legenda("LBLRMX"), "16010");
    EXPECT_EQ(t.legenda("LBLvTotPROD"), "3.700,00");
    EXPECT_EQ(t.legenda("LBLvTotNF"), "3.700,00");
    // no billing record of its services: none in the note, and none of the send shown before
    EXPECT_EQ(t.legenda("LBLvTotServ"), "0,00");
    EXPECT_EQ(t.legenda("LBLvTotServVdaNF"), "0,00");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_RMX"), "USUARIO DEMO - 12/12/2026 - 10:30:00");
    EXPECT_EQ(t.legenda("LBLSTATUS_MERIDANO"), "RMX EMITIDO");
    EXPECT_EQ(t.legenda("TXTNR_NFE"), "000016001");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "CLIENTE EXPEDIÇÃO DEMO LTDA");
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 3);
    // the return status its units were shipped under, on the pre-note's page and beside each unit
    EXPECT_EQ(t.legenda("LBLSTATUS_DEV"), QStringLiteral("DEVOLUÇÃO MATERIAL REPARADO"));
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 28), "GOOD-OK");
    EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
    EXPECT_TRUE(mensagens.consumido());
    // its stored item, and its labels reprinted: one per unit with the unit's control number
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(t.legenda("LBLITEMS"), "1");
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "2");
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - "
                       "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO, billing::TITULO_ETIQUETA_RMX, RESP_SIM);
    mensagens.esperar(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    QStringList barras;
    for (const auto& d : impressoras.documentos())
        for (const auto& r : d.paginas.at(0).trechos)
            if (r.fonte.nome == plataforma::impressao::FONTE_CODIGO_BARRAS) barras << r.texto;
    EXPECT_EQ(barras, QStringList({"*P091631*", "*P091631*", "*P091632*", "*P091632*"}));

    // the sending protocol
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("3381-REIMPRIMIR PROTOCOLO RMX"));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("16010"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLAJUDA"), "TECLE REIMPRIMIR PARA REIMPRIMIR O PROTOCOLO RMX OU CANCELAR PARA SAIR");
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                       "PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
        SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    QString folha;
    for (const auto& p : impressoras.ultimo().paginas)
        for (int l = 0; l <= p.linhas(); ++l) folha += p.texto(l) + QLatin1Char('/');
    EXPECT_TRUE(folha.contains(QStringLiteral("RMX - SERVIÇO -  >>>>>>  16010"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("6:091631 | 15:NOTEBOOK X"))) << folha.toStdString();

    // the reversal offers its reasons for the protocol
    menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_ESTORNAR"));
    clicarFundo(t, 2);
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9236-ESTORNAR RMX"));
    digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("16010"));
    teclar(t, QStringLiteral("TXTRMX"), 13);
    EXPECT_EQ(t.legenda("LBLRMX"), "16010");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBJUSTIFICATIVA")),
              QStringList({QStringLiteral("ENVIO INDEVIDO"), QStringLiteral("SETOR ERRADO")}));
    // the reason and the justification stand under their captions
    EXPECT_EQ(t.legenda("LBLMMOTIVO"), "MOTIVO");
    EXPECT_EQ(t.legenda("LBLMJUSTIFICATIVA"), "JUSTIFICATIVA");
    EXPECT_TRUE(t.visivel(QStringLiteral("LBLMJUSTIFICATIVA")));
    EXPECT_TRUE(mensagens.consumido());
}

// A shipment concluded on the screen and shown again: its pre-note keeps its CFOP and its
// additional data with its number; its unit rows carry each unit's control
// number, serial, purchase order and return status (the demo units have no service order row of
// their own: the availability row holds them), the reprinted labels carry the same barcodes as
// the originals, each marked row shows its mark, and the reprint prints exactly the marked rows.
TEST_F(TelaRmxDemo, AConcludedShipmentKeepsItsPreNoteAndItsReprintsPrintWhatTheOriginalsPrinted)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    const long long rmx = concluirEnvio(t);
    // the pre-invoice header keeps the CFOP the confirmation showed, and its additional data
    // name the pre-note by its number
    const db::Recordset prenota = consultar(
        "SELECT L.NR_FISCAL, F.CFOP, D.infAdCpl FROM fiscal_arqlf_arqsaida L "
        "JOIN fiscal_arqlf F ON F.NR_FISCAL = L.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_dadosad D ON D.NR_FISCAL = L.NR_FISCAL WHERE L.RMX = ?",
        {rmx});
    ASSERT_EQ(prenota.recordCount(), 1);
    const QString nrFiscal = prenota["NR_FISCAL"].textoBruto();
    EXPECT_EQ(prenota["CFOP"].textoBruto(), "5.916");
    EXPECT_EQ(prenota["infAdCpl"].textoBruto(), "RETORNO MATERIAL REPARADO - PRENOTA -" + nrFiscal);
    mostrar(t, "3382-REIMPRIMIR ETIQUETAS RMX", rmx);
    EXPECT_EQ(t.legenda("LBLCFOPS"), "5.916");
    EXPECT_EQ(t.legenda("LBLinfAdCpl"), "RETORNO MATERIAL REPARADO - PRENOTA -" + nrFiscal);
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 5);
    const Grade& g = *t.GRIDRELDADOS;
    const auto coluna = [&g](const char* titulo) { return g.ColunaDoTitulo(QString::fromUtf8(titulo)); };
    EXPECT_EQ(g.TextMatrix(1, coluna("CTRLI")), "P091611");
    EXPECT_EQ(g.TextMatrix(1, coluna("SERIE")), "SN-NB-0001");
    EXPECT_EQ(g.TextMatrix(4, coluna("SERIE")), "SN-DT-0004");
    EXPECT_EQ(g.TextMatrix(1, coluna("ORDEM COMPRA")), "OC-DEMO-16");
    EXPECT_EQ(g.TextMatrix(1, coluna("NR_OCC")), "91601");
    EXPECT_FALSE(g.TextMatrix(1, coluna("STATUS DEVOLUÇÃO")).isEmpty());
    EXPECT_EQ(consultar("SELECT COUNT(*) AS N FROM derec_rmx_reldados WHERE RMX = ? AND NR_OS = OS_ADECLI", {rmx})["N"]
                  .inteiro(),
              4);

    // every row starts marked and shows it; a click takes the mark of row 2 off, and shows that
    const auto marcada = [&t](int linha) {
        t.GRIDRELDADOS->setRow(linha);
        t.GRIDRELDADOS->setCol(3);
        return t.GRIDRELDADOS->CellBackColor() != ModeloGrade::COR_PADRAO;
    };
    for (int l = 1; l <= 4; ++l) EXPECT_TRUE(marcada(l)) << l;
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRODUTOS);
    clicarGrade(t, QStringLiteral("GRIDRELDADOS"), 2, 3);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(2, 34), "");
    EXPECT_FALSE(marcada(2));
    EXPECT_TRUE(marcada(1));
    EXPECT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));

    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA - "
                       "APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
        SIM_NAO, billing::TITULO_ETIQUETA_RMX, RESP_SIM);
    mensagens.esperar(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    // one label per marked unit: both barcodes decode as the unit's control number, and the
    // serial line is there
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    const char* const esperados[] = {"P091611", "P091613", "P091614"};
    const char* const series[] = {"SN-NB-0001", "SN-NB-0003", "SN-DT-0004"};
    for (std::size_t i = 0; i < 3; ++i) {
        QStringList lidos, textos;
        for (const auto& r : impressoras.documentos()[i].paginas.at(0).trechos) {
            if (r.fonte.nome == impressao::FONTE_CODIGO_BARRAS) {
                const auto simbolo = impressao::codigo39(r.texto);
                lidos << (simbolo ? simbolo->dados : QStringLiteral("?") + r.texto);
            }
            textos << r.texto;
        }
        EXPECT_EQ(lidos, QStringList({esperados[i], esperados[i]})) << i;
        EXPECT_TRUE(textos.contains(QStringLiteral("Nr Serie .: ") + series[i])) << textos.join("|").toStdString();
    }

    // the protocol's reprint lists each unit's control number and serial
    impressoras.limpar();
    mostrar(t, "3381-REIMPRIMIR PROTOCOLO RMX", rmx);
    mensagens.esperar(
        QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA IMPRESSÃO DO "
                       "PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RMX"),
        SIM_NAO, TITULO_PROTOCOLO, RESP_SIM);
    mensagens.esperar(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    QString folha;
    for (const auto& p : impressoras.ultimo().paginas)
        for (int l = 0; l <= p.linhas(); ++l) folha += p.texto(l) + QLatin1Char('/');
    EXPECT_TRUE(folha.contains(QStringLiteral("85:P091611 | 95:SN-NB-0001"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("85:P091614 | 95:SN-DT-0004"))) << folha.toStdString();
}

// A concluded protocol shown again shows the transport it stored, not the customer's freight
// defaults of today: its delivery kind, modality, freight account, carrier, exit control, packing
// and volumes, on a panel that cannot be changed.
TEST_F(TelaRmxDemo, AShownProtocolShowsTheTransportItStored)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    const long long rmx = concluirEnvio(t);
    // the rows a shipment sent by a carrier stores (the demo customer's default is "SEM FRETE")
    const QString nrFiscal =
        consultar("SELECT NR_FISCAL FROM fiscal_arqlf_arqsaida WHERE RMX = ?", {rmx})["NR_FISCAL"].textoBruto();
    const long long transporte =
        consultar("SELECT IDTransp FROM fiscal_arqlf_transp WHERE NR_FISCAL = ?", {nrFiscal})["IDTransp"].inteiro();
    executar("UPDATE derec_rmx_posicao SET IDtENTREGA = 2 WHERE RMX = ?", {rmx});
    executar("UPDATE fiscal_arqlf_transp SET ModFrete = 1, cFrete = 3, cTP = 500 WHERE IDTransp = ?", {transporte});
    executar("UPDATE fiscal_arqlf_transp_ctrls SET IDtCTRLS = 2 WHERE IDTransp = ?", {transporte});
    executar("UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 2, QTD_VOL = 3 WHERE IDtransp = ?", {transporte});

    mostrar(t, "3381-REIMPRIMIR PROTOCOLO RMX", rmx);
    EXPECT_EQ(t.CMBTIPO_ENTREGA->text(), "2-ELEVADOR");
    EXPECT_EQ(t.V.CODIGO_TIPO_ENTREGA, 2);
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "1");
    EXPECT_EQ(t.CMBMODALIDADE_FRETE->text(), "POR CONTA DO DESTINATARIO");
    EXPECT_EQ(t.LBLcFRETE->text(), "3");
    EXPECT_EQ(t.CMBNOME_FRETE->text(), "02-TRANSPORTE TERCEIRO");
    EXPECT_EQ(t.LBLcTP->text(), "500");
    EXPECT_EQ(t.LBLTRANSPORTADORA->text(), "TRANSPORTES RAPIDOS");
    EXPECT_EQ(t.CMBTIPO_CTRLS->text(), "EM-ENTREGA MATERIAL");
    EXPECT_EQ(t.CMBTIPO_EMB->text(), "POR NOTA FISCAL");
    EXPECT_EQ(t.TXTQTD_VOL->text(), "3");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    EXPECT_TRUE(t.LBLTRANSPORTADORA->isVisibleTo(&t));
    EXPECT_TRUE(t.CMBNOME_FRETE->isVisibleTo(&t));
    ASSERT_EQ(t.GRIDESPECIEVOL->Rows(), 2);
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(0, 0), "ID-VOL");
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(1, 2), "3");
    EXPECT_FALSE(t.FRATRANSPORTE->isEnabled());
}

// The demo company and the demo customer are both in São Paulo: the pre-invoice of a send is
// issued in the company's state and town, within the state, and references the customer's note
// in the customer's state.
TEST_F(TelaRmxDemo, TheDemoSendIsBilledWithinTheStateOfItsParties)
{
    auto& t = abrir();
    const long long rmx = concluirEnvio(t);
    const db::Recordset nota = consultar(
        "SELECT F.idDest, F.cUF, F.cMunFG, R.UF FROM fiscal_arqlf_arqsaida S "
        "JOIN fiscal_arqlf F ON F.NR_FISCAL = S.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_referencia R ON R.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ?",
        {rmx});
    ASSERT_FALSE(nota.eof());
    EXPECT_EQ(nota["idDest"].textoBruto(), "1");
    EXPECT_EQ(nota["cUF"].textoBruto(), "35");
    EXPECT_EQ(nota["cMunFG"].textoBruto(), "3550308");
    EXPECT_EQ(nota["UF"].textoBruto(), "SP");
}

// The collection kinds of a shipment collected by a carrier read whole in their box.
TEST_F(TelaRmxDemo, EveryCollectionKindReadsWholeInItsBox)
{
    auto& t = abrir();
    confirmarEnvio(t);
    escolherTexto(t, QStringLiteral("CMBMODALIDADE_FRETE"), QStringLiteral("POR CONTA DO DESTINATARIO"));
    escolherTexto(t, QStringLiteral("CMBTIPO_CTRLS"), QStringLiteral("CM-COLETA MATERIAL"));
    Combo& coletas = *t.CMBTIPO_COLETA;
    ASSERT_TRUE(coletas.isVisibleTo(&t));
    ASSERT_EQ(coletas.count(), 3);
    QStyleOptionComboBox opcao;
    opcao.initFrom(&coletas);
    opcao.editable = coletas.isEditable();
    const int campo =
        coletas.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &coletas).width();
    for (int i = 0; i < coletas.count(); ++i) {
        SCOPED_TRACE(coletas.itemText(i).toStdString());
        EXPECT_LE(coletas.fontMetrics().horizontalAdvance(coletas.itemText(i)), campo);
        EXPECT_LE(coletas.geometry().right(), t.FRACOLETA->width()) << "inside its frame";
    }
}

// A shown protocol of a customer with its own process names its first unit's customer process,
// also after a send whose chosen unit had another process list: the issuer and recipient loader
// reads the process again by the protocol's own key.
TEST_F(TelaRmxDemo, AShownProtocolKeepsItsOwnUnitsCustomerProcess)
{
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 1601)");
    executar(
        "INSERT INTO derec_ibm_lstr (LSTR, CP_IBM, SPGIBM, SELS, SIT_REG) VALUES ('L-16010', 71, 'W50', 'N', 'E'), "
        "('L-OUTRO', 72, 'W51', 'S', 'E')");
    executar("INSERT INTO ibm_processos (CP_IBM, PS_IBM) VALUES (71, 'PROCESSO DO PROTOCOLO'), (72, 'OUTRO PROCESSO')");
    executar("UPDATE derec_rmx_reldados SET LSTR = 'L-16010' WHERE RMX = 16010");
    FATLOG_FRMFATSERV_RMX& t = abrir();
    t.LBLLSTR->setText(QStringLiteral("L-OUTRO"));  // as a send's chosen unit leaves it

    mostrar(t, "3381-REIMPRIMIR PROTOCOLO RMX", 16010);
    ASSERT_EQ(t.legenda("LBLRMX"), "16010");
    EXPECT_EQ(t.LBLIBM->text(), "S");
    EXPECT_EQ(t.LBLLSTR->text(), "L-16010");
    EXPECT_EQ(t.legenda("LBLPSIBM"), "PROCESSO DO PROTOCOLO");
    EXPECT_EQ(t.V.CODIGO_PROCESSO_IBM, 71);
}

// In a send the label marks on "Produto(s)" choose the labels the conclusion prints; they offer no
// "Reimprimir", whose click would start the screen again and drop the confirmed send.
TEST_F(TelaRmxDemo, ALabelMarkChangedInASendOffersNoReprint)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    confirmarEnvio(t);
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRODUTOS);
    ASSERT_GT(t.GRIDRELDADOS->Rows(), 2);
    ASSERT_EQ(t.GRIDRELDADOS->TextMatrix(1, 34), "SIM");
    clicarGrade(t, QStringLiteral("GRIDRELDADOS"), 1, 34);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 34), "");  // its label is left out
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(2, 34), "SIM");
    EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
    EXPECT_TRUE(t.BtAbortar->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
}

// The volume count the packing wrote is typed over, not added to: a click into the box takes its
// whole text, and the number typed replaces it.
TEST_F(TelaRmxDemo, ANumberTypedIntoTheVolumeCountReplacesTheCountWritten)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    confirmarEnvio(t);
    ASSERT_EQ(t.TXTQTD_VOL->text(), "4");
    CaixaTexto* caixa = t.TXTQTD_VOL;
    const QPointF meio(caixa->width() - 4, caixa->height() / 2.0);
    QMouseEvent aperto(QEvent::MouseButtonPress, meio, caixa->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &aperto);
    QMouseEvent solto(QEvent::MouseButtonRelease, meio, caixa->mapToGlobal(meio), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(caixa, &solto);
    digitar(t, QStringLiteral("TXTQTD_VOL"), QStringLiteral("1"));
    EXPECT_EQ(t.TXTQTD_VOL->text(), "1");
}

// The confirmed pre-note shows its issuer and recipient on their page and the headings of the
// volume grid and of the inputs' grid on its transport and industrialisation pages (the inputs are listed once the
// conclusion writes them); no page stays an empty frame.
TEST_F(TelaRmxDemo, TheConfirmedPreNoteShowsItsPartiesAndTheInputHeadings)
{
    G_CRS_EMPRESA = QStringLiteral("1");  // the main window reads it from the installation row
    FATLOG_FRMFATSERV_RMX& t = abrir();
    confirmarEnvio(t);
    // the page "RMX" names the protocol to come as the first page does
    EXPECT_EQ(t.legenda("LBLNR_RMX_PRENOTA"), "Novo");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_DEST_EMIT);
    const struct {
        const char* rotulo;
        const char* valor;
    } partes[] = {
        {"LBLTIPO_RS_Emit", "EMPRESA"},
        {"LBLEMITENTE", "OFICINA MODELO LTDA"},
        {"LBLDESTINATARIO", "CLIENTE EXPEDIÇÃO DEMO LTDA"},
        {"LBLTIPO_RS_Dest", "CLIENTE"},
    };
    for (const auto& p : partes) {
        SCOPED_TRACE(p.rotulo);
        QWidget* r = t.controle(QString::fromLatin1(p.rotulo));
        EXPECT_TRUE(t.FRADESTINATARIO->isAncestorOf(r));
        EXPECT_TRUE(r->isVisibleTo(&t));
        EXPECT_EQ(t.legenda(QString::fromLatin1(p.rotulo)), QString::fromUtf8(p.valor));
    }
    // the pre-note's fiscal kind and the customer's incoming invoice, each on its own page
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRENOTA);
    const struct {
        int pagina;
        const char* moldura;
        const char* rotulo;
        const char* valor;
    } paginas[] = {
        {FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL, "FRAPRENOTA_PRENOTAFISCAL", "LBLTIPO_PRENOTA", "SAIDA"},
        {FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL, "FRAPRENOTA_PRENOTAFISCAL", "LBLCNOPS", "16"},
        {FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL, "FRAPRENOTA_PRENOTAFISCAL", "LBLPROTOCOLO",
         "36-RMX-FATURAMENTO-EMBALAGEM"},
        {FATLOG_FRMFATSERV_RMX::PRENOTA_FISCAL, "FRAPRENOTA_PRENOTAFISCAL", "LBLSTATUS_DEV",
         "DEVOLUÇÃO MATERIAL REPARADO"},
        {FATLOG_FRMFATSERV_RMX::PRENOTA_NFE, "FRAPRENOTA_NFE", "LBLNR_NFE", "16001"},
        {FATLOG_FRMFATSERV_RMX::PRENOTA_NFE, "FRAPRENOTA_NFE", "LBLDT_NFE", "02/12/2026"},
    };
    for (const auto& p : paginas) {
        SCOPED_TRACE(p.rotulo);
        escolherAba(t, QStringLiteral("TABPRENOTA"), p.pagina);
        QWidget* r = t.controle(QString::fromLatin1(p.rotulo));
        EXPECT_TRUE(t.controle(QString::fromLatin1(p.moldura))->isAncestorOf(r));
        EXPECT_TRUE(r->isVisibleTo(&t));
        EXPECT_EQ(t.legenda(QString::fromLatin1(p.rotulo)), QString::fromUtf8(p.valor));
    }
    // the customer collects (its default): the volume grid shows its headings, nothing to list
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    EXPECT_EQ(t.legenda("LBLMODFRETE"), "9");
    EXPECT_EQ(t.GRIDESPECIEVOL->Rows(), 1);
    EXPECT_EQ(t.GRIDESPECIEVOL->TextMatrix(0, 0), "ID-VOL");
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_INDUSTRIA);
    EXPECT_TRUE(t.GRIDINSUMO->isVisibleTo(&t));
    EXPECT_EQ(t.GRIDINSUMO->Rows(), 1);
    EXPECT_EQ(t.GRIDINSUMO->TextMatrix(0, 2), "NOME DO PRODUTO");
    EXPECT_FALSE(t.GRIDMAODEOBRA->isVisibleTo(&t));
}

// A protocol shown shows its billing record and receivable on the finance pages, as far as it has
// them: the refused 16011 under 1221 the billing record its send wrote, the demo's concluded 16010
// neither, a shipment concluded now its billing record, and the same once the family's billing
// wrote its invoice and receivable the collection as well.
TEST_F(TelaRmxDemo, AShownProtocolShowsItsBillingOnTheFinancePages)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    const long long rmx = concluirEnvio(t);
    const QString nrFat =
        consultar("SELECT NR_FAT FROM fatlog_fatfiscal WHERE RMX = ? AND SIT_REG = 'E'", {rmx})["NR_FAT"].textoBruto();
    ASSERT_FALSE(nrFat.isEmpty());
    struct Caso {
        const char* nome;
        const char* menu;  // the right-click entry, none for the send procedure's own process
        const char* processo;
        long long rmx;
        bool receita;  // the family's invoice and receivable of the billing written first
        bool financeiro, cobranca;
        QString NR_FAT, vTotFat, vTotServ, nFat, NR_RECEITA, vRECEITA;
    };
    const Caso casos[] = {
        {"the refused protocol's billing record", nullptr, "1221-RMX RECUSADO", 16011, false, true, false, "91661",
         "350,00", "350,00", "", "", "0,00"},
        {"no billing record", "MNU_RMX_REIMPRIMIR", "3381-REIMPRIMIR PROTOCOLO RMX", 16010, false, false, false, "",
         "0,00", "0,00", "", "", "0,00"},
        {"its billing record", "MNU_RMX_REIMPRIMIR", "3381-REIMPRIMIR PROTOCOLO RMX", rmx, false, true, false, nrFat,
         "1.400,00", "1.400,00", "", "", "0,00"},
        {"its billing record and receivable", "MNU_RMX_ESTORNAR", "9236-ESTORNAR RMX", rmx, true, true, true, nrFat,
         "1.400,00", "1.400,00", "7001", "7101", "1.400,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.receita) {
            executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (?, 7001, 'E')", {nrFat});
            executar("INSERT INTO fin_receita (NR_RECEITA, nFAT, vRECEITA, FORMA_OPFI, TIPO_OPFI, OPERACAO_FINANCEIRA, "
                     "Tpar, DT_VCTO, MOEDA_PADRAO, SIT_REG) VALUES (7101, 7001, 1400, 'BOLETO 30 DIAS', 'A PRAZO', "
                     "'VENDA DE SERVIÇO', 1, '2027-01-31', 'R$', 'E')");
        }
        if (c.menu) {
            menus.escolher(QStringLiteral("MNU_RMX"), QString::fromLatin1(c.menu));
            clicarFundo(t, 2);
        }
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(c.processo));
        digitar(t, QStringLiteral("TXTRMX"), QString::number(c.rmx));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        ASSERT_EQ(t.legenda("LBLRMX"), QString::number(c.rmx));
        EXPECT_EQ(t.TABGERAL->TabVisible(FATLOG_FRMFATSERV_RMX::ABA_FINANCEIRO), c.financeiro);
        EXPECT_EQ(t.TABFIN->TabVisible(2), c.cobranca);
        if (c.financeiro) {
            escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_FINANCEIRO);
            escolherAba(t, QStringLiteral("TABFIN"), 0);
            EXPECT_TRUE(t.TABFIN->TabVisible(1));
            for (const char* r : {"LBLNR_FAT", "LBLnFat", "LBLNR_RECEITA", "LBLvTotFat", "LBLvRECEITA"}) {
                QWidget* w = t.controle(QString::fromLatin1(r));
                EXPECT_TRUE(t.FRAFIN_RECEITA->isAncestorOf(w)) << r;
                EXPECT_TRUE(w->isVisibleTo(&t)) << r;
            }
        }
        const std::pair<const char*, QString> valores[] = {
            {"LBLNR_FAT", c.NR_FAT}, {"LBLvTotFat", c.vTotFat},       {"LBLvTotServ", c.vTotServ},
            {"LBLnFat", c.nFat},     {"LBLNR_RECEITA", c.NR_RECEITA}, {"LBLvRECEITA", c.vRECEITA}};
        for (const auto& [rotulo, valor] : valores) EXPECT_EQ(t.legenda(QString::fromLatin1(rotulo)), valor) << rotulo;
        // the collection is the receivable's, none without it (not the customer's rules of today)
        const std::pair<const char*, const char*> cobranca[] = {{"LBLFORMA_OPFI", "BOLETO 30 DIAS"},
                                                                {"LBLTIPO_OPFI", "A PRAZO"},
                                                                {"LBLOPERACAO_FINANCEIRA", "VENDA DE SERVIÇO"},
                                                                {"LBLTPAR", "1"},
                                                                {"LBLDT_VCTO", "31/01/2027"}};
        for (const auto& [rotulo, valor] : cobranca)
            EXPECT_EQ(t.legenda(QString::fromLatin1(rotulo)), c.cobranca ? QString::fromUtf8(valor) : QString())
                << rotulo;
        if (c.cobranca) {
            escolherAba(t, QStringLiteral("TABFIN"), 2);
            EXPECT_TRUE(t.controle(QStringLiteral("LBLDT_VCTO"))->isVisibleTo(&t));
        }
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

// An invoice item clicked on "Produto(s)" is detailed beside the items: its number, code and name,
// its product key and the units' incoming-note relation, each under its caption; Anular puts the
// detail away and leaves the product key.
TEST_F(TelaRmxDemo, AnInvoiceItemClickedIsDetailedBesideTheItems)
{
    FATLOG_FRMFATSERV_RMX& t = abrir();
    confirmarEnvio(t);
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRODUTOS);
    EXPECT_FALSE(t.FRAPRODUTOSEL->isVisibleTo(&t));
    ASSERT_EQ(t.GRIDPEDIDO->TextMatrix(2, 2), "NB-300");
    clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 2, 3);
    ASSERT_TRUE(t.FRAPRODUTOSEL->isVisibleTo(&t));
    EXPECT_EQ(t.FRAPRODUTOSEL->title(), QStringLiteral("DETALHE DO ITEM SELECIONADO"));
    const struct {
        const char* legenda;
        const char* rotulo;
        const char* valor;
    } campos[] = {
        {"ITEM", "LBLITEMSEL", "3"},         {"CODIGO", "LBLCODIGOSEL", "NB-300"},
        {"PRODUTO", "LBLNOMEPRODUTOSEL", "NOTEBOOK Z"}, {"CODPROD", "LBLCODPROD", "5503"},
        {"IDpRNF", "LBLIDpRNF", "91714"},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(c.rotulo);
        QWidget* valor = t.controle(QString::fromLatin1(c.rotulo));
        EXPECT_TRUE(t.FRAPRODUTOSEL->isAncestorOf(valor));
        EXPECT_TRUE(valor->isVisibleTo(&t));
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.rotulo)), QString::fromUtf8(c.valor));
        const auto* legenda = t.FRAPRODUTOSEL->findChild<QLabel*>(QStringLiteral("LBLMSEL_") + c.legenda);
        ASSERT_NE(legenda, nullptr);
        EXPECT_EQ(legenda->text(), QString::fromLatin1(c.legenda));
        EXPECT_TRUE(legenda->isVisibleTo(&t));
    }
    clicar(t, QStringLiteral("BTANULARSEL"));
    EXPECT_FALSE(t.FRAPRODUTOSEL->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLITEMSEL"), "");
    EXPECT_EQ(t.legenda("LBLCODPROD"), "5503");
}

// The exit nature of a shipment swept over the demo customers' incoming invoices, every item
// situation and return status: each nature it gives is named on the pre-note (a unit returned
// without repair, "SEM REPARO", leaves under 18 and used to show "NÃO OBTIDO-STR").
TEST_F(TelaRmxDemo, EveryExitNatureOfTheDemoInvoicesHasItsName)
{
    std::set<QString> naturezas;
    const db::Recordset entradas = consultar(
        "SELECT DISTINCT F.CNOP FROM FISCAL_ARQLF_NFe_TERCEIRO A JOIN FISCAL_ARQLF F ON F.NR_FISCAL = A.NR_FISCAL "
        "WHERE F.CNOP IS NOT NULL");
    const db::Recordset situacoes = consultar("SELECT SIT_ITEM FROM osztr_sititem WHERE SIT_REG = 'E'");
    for (db::Recordset e = entradas; !e.eof(); e.moveNext())
        for (db::Recordset sit = situacoes; !sit.eof(); sit.moveNext())
            for (int stdev = 1; stdev <= 12; ++stdev) {
                billing::EntradaNovoEnvio n;
                n.SIT_ITEM = sit["SIT_ITEM"].textoBruto();
                n.StDev = QString::number(stdev);
                n.UF_Orig = n.UF_Dest = QStringLiteral("SP");
                const billing::DefaultsEnvio d = billing::DEFINIR_DEFAULTS_ENVIO(n, e["CNOP"].textoBruto());
                if (d.CNOPS != QLatin1String("0")) naturezas.insert(d.CNOPS);
            }
    EXPECT_TRUE(naturezas.count(QStringLiteral("18")));
    QStringList semNome;
    for (const QString& n : naturezas)
        if (contar("fiscalztr_natoperacao", "CNOP = ? AND NATUREZA_OPERACAO IS NOT NULL", {n}) == 0) semNome << n;
    EXPECT_TRUE(semNome.isEmpty()) << semNome.join(", ").toStdString();
}

// The status rule swept over every value it compares with (and one it does not): each status it
// gives has an active status row in the demo installation.
TEST_F(TelaRmxDemo, EveryStatusTheShipmentRuleGivesHasItsStatusRow)
{
    std::set<QString> dados;
    billing::EntradaStatus e;
    for (const char* palavra : {"CONCLUIR", "AT.ESPECIFICO", "FATFISCAL", "FATFISCAL_SEMCOBRANCA", "GERAR"})
        for (const char* pse : {"1220", "1221", "9236"})
            for (const char* ccsp : {"25", "19"})
                for (const char* recusa : {"RECEBER RMX-NÃO CONFORME", "RENVIAR RMX ", ""})
                    for (const char* faturar : {"SIM", "NÃO"})
                        for (const char* tfc : {"FOC", "FDC", "FFC", "FCL", "FAP", ""})
                            for (const char* prnf : {"7", "1"})
                                for (const char* ibm : {"S", "N"})
                                    for (const char* ofe : {"30", "35"})
                                        for (long long opfiscal : {4LL, 3LL}) {
                                            e = {QString::fromUtf8(palavra),
                                                 pse,
                                                 ccsp,
                                                 QString::fromUtf8(recusa),
                                                 QString::fromUtf8(faturar),
                                                 tfc,
                                                 prnf,
                                                 ibm,
                                                 ofe,
                                                 opfiscal};
                                            if (const auto s = billing::STATUS_MERIDANO(e)) dados.insert(*s);
                                        }
    EXPECT_EQ(dados.size(), 10u);
    QStringList semLinha;
    for (const QString& sps : dados)
        if (contar("ztr_status", "SPS = ? AND SIT_REG = 'E'", {sps.toLongLong()}) == 0) semLinha << sps;
    EXPECT_TRUE(semLinha.isEmpty()) << semLinha.join(", ").toStdString();
}

// The pre-note of a unit's return swept over the demo's service accounts, every item situation,
// return status and incoming nature the rule tells apart: each pre-note it gives is named (the
// repaired units of account 13 leave under 6 and showed "NOME PRENOTA: NÃO OBTIDO-STR").
TEST_F(TelaRmxDemo, EveryPreNoteTheDemoAccountsReturnUnderHasItsName)
{
    std::set<int> prenotas;
    const db::Recordset contas = consultar("SELECT CCSP FROM osztr_conta WHERE SIT_REG = 'E'");
    const db::Recordset situacoes = consultar("SELECT SIT_ITEM FROM osztr_sititem WHERE SIT_REG = 'E'");
    for (db::Recordset c = contas; !c.eof(); c.moveNext())
        for (db::Recordset sit = situacoes; !sit.eof(); sit.moveNext())
            for (long long stdev = 1; stdev <= 12; ++stdev)
                for (long long natureza : {0LL, 3LL, 15LL})
                    if (const int p = services::BUSCAR_CODIGO_RESULTADO_REPARO(
                            c["CCSP"].inteiro(), sit["SIT_ITEM"].textoBruto(), stdev, natureza))
                        prenotas.insert(p);
    EXPECT_TRUE(prenotas.count(6));
    QStringList semNome;
    for (const int p : prenotas)
        if (contar("ztr_prenota", "PRNF = ? AND NOME_PRENOTA IS NOT NULL", {p}) == 0) semNome << QString::number(p);
    EXPECT_TRUE(semNome.isEmpty()) << semNome.join(", ").toStdString();
}

// A remittance's protocol (88380, of the external repair's concluded remittance) is not
// reprinted here: each reprint names the form that reprints it with the menu path to it, the
// remittance's own maintenance, which the remittance screen's right-click menu offers.
TEST_F(TelaRmxDemo, ARemittancesProtocolNamesWhereItsReprintIs)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    const std::pair<const char*, const char*> casos[] = {
        {"3381-REIMPRIMIR PROTOCOLO RMX", "9663-REIMPRIMIR PROTOCOLO RMX"},
        {"3382-REIMPRIMIR ETIQUETAS RMX", "9664-REIMPRIMIR ETIQUETAS"}};
    for (const auto& [processo, reimpressao] : casos) {
        SCOPED_TRACE(processo);
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        suporte::CaixasGravadas caixas;
        definirProvedorMensagens(&caixas);
        digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("88380"));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        definirProvedorMensagens(&mensagens);
        ASSERT_EQ(caixas.vistas.size(), 1u);
        EXPECT_EQ(caixas.vistas.front().texto,
                  QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA (SUPERVISOR › "
                                 "CTRL EPF › Remessa CTRLEPF › REIMPRIMIR › %1)")
                      .arg(QString::fromUtf8(reimpressao)));
        EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
        clicar(t, QStringLiteral("BTCANCELAR"));
    }
}

}  // namespace
