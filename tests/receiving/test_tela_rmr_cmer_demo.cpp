// The demo installation's dispatch maintenance: from the main window's entry the demo user
// reprints the sheet of the production-control sending and reverses a laboratory's release (one
// that has not happened is refused).

#include "telas_teste.h"

#include "receiving/DEREC_FRMPSS_RMR.h"
#include "receiving/DEREC_FRMPSS_RMR_CMER.h"
#include "receiving/DEREC_FRMPSS_RMR_DETALHE.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_CMER;
using telas_teste::escolherTexto;

namespace {

class TelaRmrCmerDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
        core::Sessao s = core::SESSAO();
        s.USUARIO = "USUARIO DEMO";
        core::DEFINIR_SESSAO(s);
        impressoras.instalar({"RELATORIOS"});
    }
    DEREC_FRMPSS_RMR_CMER& abrir(const char* entrada, const char* processo, const QString& envio)
    {
        suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR_CMER_") + QLatin1String(entrada));
        auto& t = static_cast<DEREC_FRMPSS_RMR_CMER&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_CMER"));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        EXPECT_GT(t.GRIDDADOS->Rows(), 1);
        suporte::digitar(t, "TXTNUMERO", envio);
        suporte::teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        return t;
    }
    static QString envioDe(int rmr)
    {
        return suporte::consultar("SELECT MAX(nENVIO) FROM derec_rmr_posicao WHERE RMR = ?", {rmr}).campo(0).texto();
    }
};

TEST_F(TelaRmrCmerDemo, TheProductionControlSendingIsReprintedAndALaboratoryReleaseReversed)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO", envioDe(5010));
    EXPECT_EQ(t.LBLRMR->text(), "5010");
    // only the reprint this screen prints is offered (the receipt screen's RI01 and RI02 are not)
    EXPECT_EQ(telas_teste::itens(*t.CMBSEL), QStringList{"RI03-REIMPRIMIR PROTOCOLO DE ENVIO"});
    mensagens.esperar("Relatorio Reimpresso Com Sucesso!!!!");
    suporte::clicar(t, "BTREIMPRIMIR");
    EXPECT_EQ(impressoras.ultimo().impressora, "RELATORIOS");
    suporte::clicar(t, "BtSair");

    // the laboratory's sending still waits for its release: there is no release to reverse
    DEREC_FRMPSS_RMR_CMER& e = abrir("ESTORNAR", "ES02-ESTORNAR LIBERACAO LABORATORIO", envioDe(5009));
    e.TABGERAL->setTab(10);
    suporte::clicar(e, "CHKESTORNO");
    escolherTexto(e, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    suporte::digitar(e, "TXTJUSTIFICATIVA", "LIBERADO POR ENGANO");
    mensagens.esperar(QStringLiteral("O ENVIO NR ") + e.LBLnENVIO->text() +
                          QStringLiteral(" AINDA NÃO FOI LIBERADO PELO LABORATORIO: NADA FOI GRAVADO - O ESTORNO DA "
                                         "LIBERAÇÃO (ES02) SÓ DESFAZ UMA LIBERAÇÃO DO LABORATORIO CUJAS UNIDADES "
                                         "NINGUÉM MOVEU AINDA - UM ENVIO QUE AGUARDA O LABORATORIO SE ESTORNA PELA "
                                         "ES01-ESTORNAR ENVIO RMR"),
                      EXCLAMACAO);
    suporte::clicar(e, "BTESTORNAR");
    EXPECT_EQ(suporte::contar("sis_reg_estorno"), 0);
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM derec_rmr_posicao WHERE RMR = 5009").campo(0).texto(), "200");
}

TEST_F(TelaRmrCmerDemo, TheServiceSheetIsReprintedThePurchasesUnitsPrintedAndItsReleaseReversed)
{
    // the sending protocol sheet of a service protocol
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO", envioDe(54001));
    EXPECT_EQ(t.LBLQTDEITENS_SEL->text(), "3");
    mensagens.esperar("Relatorio Reimpresso Com Sucesso!!!!");
    suporte::clicar(t, "BTREIMPRIMIR");
    EXPECT_EQ(impressoras.ultimo().impressora, "RELATORIOS");

    // a purchase's stock units and their report
    suporte::clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
    suporte::digitar(t, "TXTNUMERO", envioDe(54002));
    suporte::teclar(t, "TXTNUMERO", 13);
    ASSERT_TRUE(t.TABGERAL->TabVisible(8));
    EXPECT_EQ(t.GRIDRELESTOQUE->Rows(), 3);
    const size_t antes = impressoras.documentos().size();
    suporte::clicar(t, "BTIMPRELEST");
    EXPECT_EQ(impressoras.documentos().size(), antes + 1);
    suporte::clicar(t, "BtSair");

    // the laboratory's release of the third protocol reversed
    DEREC_FRMPSS_RMR_CMER& e = abrir("ESTORNAR", "ES02-ESTORNAR LIBERACAO LABORATORIO", envioDe(54003));
    e.TABGERAL->setTab(10);
    suporte::clicar(e, "CHKESTORNO");
    escolherTexto(e, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    suporte::digitar(e, "TXTJUSTIFICATIVA", "LIBERADO POR ENGANO");
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? "),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + e.LBLnENVIO->text() +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO"));
    suporte::clicar(e, "BTESTORNAR");
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM derec_rmr_posicao WHERE RMR = 54003").campo(0).texto(), "200");
}

// The service protocol's sending still waits at the laboratory with its units where the send put
// them: ES01 undoes it, its units back to wait for a sending.
TEST_F(TelaRmrCmerDemo, TheServiceSendingWaitingForTheLaboratoryIsReversed)
{
    DEREC_FRMPSS_RMR_CMER& e = abrir("ESTORNAR", "ES01-ESTORNAR ENVIO RMR", envioDe(54001));
    e.TABGERAL->setTab(10);
    suporte::clicar(e, "CHKESTORNO");
    escolherTexto(e, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    suporte::digitar(e, "TXTJUSTIFICATIVA", "ENVIADO POR ENGANO");
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RMR ? "), SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + e.LBLnENVIO->text() +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO - OS 54201 >> 49-AGUARDANDO "
                                     "ENVIO - OS 54202 >> 49-AGUARDANDO ENVIO - OS 54203 >> 49-AGUARDANDO ENVIO"));
    suporte::clicar(e, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(suporte::contar("os_arquivo_posicao", "NR_OS IN (54201, 54202, 54203) AND SPS = 49"), 3);
}

// The reversal of a release shows whose release it undoes: the destination page names who released
// the sending and when, under its caption; a sending not yet released shows no one (nothing of the
// sending shown before stays).
TEST_F(TelaRmrCmerDemo, TheDestinationPageShowsWhoReleasedTheSending)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR", "ES02-ESTORNAR LIBERACAO LABORATORIO", envioDe(54003));
    ASSERT_TRUE(t.TABGERAL->TabVisible(4));
    EXPECT_EQ(t.legenda("LBLMFC_DT_HR_EM_LDP"), "LIBERADO POR - DATA - HORA");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_LDP"), "USUARIO DEMO - 14/06/2024 - 10:00:00");
    EXPECT_EQ(t.legenda("CMBPOSICAO_LDP"), "LIBERADO");

    suporte::clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "ES01-ESTORNAR ENVIO RMR");
    suporte::digitar(t, "TXTNUMERO", envioDe(5009));
    suporte::teclar(t, "TXTNUMERO", 13);
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_EM_LDP"), "");
    EXPECT_EQ(t.legenda("CMBPOSICAO_LDP"), "");
}

// The receipt screen's laboratory release lists the demo's sendings each with its customer, and its
// foot names what each count counts: the sendings listed and the units they carry.
TEST_F(TelaRmrCmerDemo, TheLaboratoryReleaseListsEachSendingsCustomerAndNamesItsCounts)
{
    suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
    auto& t = static_cast<receiving::DEREC_FRMPSS_RMR&>(Registro::telaPorNome("DEREC_FRMPSS_RMR"));
    escolherTexto(t, "CMBSEL", QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"));
    Grade* g = t.GRIDDADOS;
    ASSERT_GT(g->Rows(), 1);
    const int razao = g->ColunaDoTitulo(QStringLiteral("RAZAO SOCIAL"));
    ASSERT_GE(razao, 0);
    long long unidades = 0;
    for (int l = 1; l < g->Rows(); ++l) {
        EXPECT_FALSE(g->TextMatrix(l, razao).isEmpty()) << "sending " << g->TextMatrix(l, 0).toStdString();
        unidades += suporte::consultar("SELECT QTDE FROM derec_rmr_posicao WHERE nENVIO = ?",
                                       {g->TextMatrix(l, 0).toLongLong()})["QTDE"]
                        .inteiro();
    }
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(g->Rows() - 1));
    EXPECT_EQ(t.LBLQTDE_REG->text(), QStringLiteral("Qtde Total de Unidades >> %1").arg(unidades));
}

// The lists of the dispatch screens wait for a number or a search, and their Pesquisar shows
// only once a filter of the search page is chosen: the help line says when it comes instead of
// asking for it, and a date mode chosen brings it.
TEST_F(TelaRmrCmerDemo, TheListsHelpSaysWhenPesquisarComes)
{
    const struct {
        const char* tela;
        std::function<Form&()> abrir;
        const char* inicio;
    } casos[] = {
        {"DEREC_FRMPSS_RMR, LB02",
         [] {
             suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
             Form& t = Registro::telaPorNome("DEREC_FRMPSS_RMR");
             escolherTexto(t, "CMBSEL", QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"));
             return std::ref(t);
         },
         "De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou Utilize a ABA "
         "PESQUISA ,INFORME O NUMERO TECLE ENTER"},
        {"DEREC_FRMPSS_RMR_CMER, RI03",
         [] {
             suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR_CMER_REIMPRIMIR"));
             Form& t = Registro::telaPorNome("DEREC_FRMPSS_RMR_CMER");
             escolherTexto(t, "CMBSEL", QStringLiteral("RI03-REIMPRIMIR PROTOCOLO DE ENVIO"));
             return std::ref(t);
         },
         "INFORME O NUMERO DO ENVIO  E TECLE ENTER"},
        {"DEREC_FRMPSS_RMR_DETALHE, CST00", [] { return std::ref(Registro::telaPorNome("DEREC_FRMPSS_RMR_DETALHE")); },
         "De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou Utilize a ABA "
         "PESQUISA ,INFORME O NUMERO TECLE ENTER"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        Form& t = c.abrir();
        ASSERT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
        EXPECT_TRUE(t.controle(QStringLiteral("LBLAJUDA"))->isVisibleTo(&t));
        EXPECT_EQ(t.legenda("LBLAJUDA"),
                  QString::fromUtf8(c.inicio) + QStringLiteral(" OU UTILIZE NOVAS OPÇOES DE FILTRO - O BOTÃO PESQUISAR "
                                                               "APARECE APOS A ESCOLHA DE UM FILTRO"));
        QWidget* pesquisar = t.controle(QStringLiteral("BTPESQUISAR"));
        EXPECT_FALSE(pesquisar->isVisibleTo(&t));
        // the search's first date mode
        ASSERT_GT(t.controleComo<Combo>(QStringLiteral("CMBDATA"))->count(), 0);
        suporte::escolher(t, QStringLiteral("CMBDATA"), 0);
        EXPECT_TRUE(pesquisar->isVisibleTo(&t)) << "the filter chosen";
        t.Unload();
    }
}

}  // namespace
