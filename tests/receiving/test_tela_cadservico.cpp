// The pending-items inquiry as the user drives it: opened from the main window's menu, a process
// and a report chosen, the product and date criteria, the item-by-item list, the grouped list by
// party or status, the print and the export, on the pending items of the workshop
// (support/oficina_relderec.cpp and support/oficina_cadservico.cpp), today 15/03/2024.

#include "leitor_xlsx.h"
#include "support/oficina.h"
#include "support/ajuda_relatorios.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include "receiving/SIS_FRMCSTA_CADASTRO_SERVICO.h"
#include "receiving/telas.h"

#include "dialogs/SIS_FRMACESSO_CSTPRODUTO.h"
#include "dialogs/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <thread>

namespace oficina {
void carregarRelatoriosDerec();  // support/oficina_relderec.cpp
void carregarCadServico();       // support/oficina_cadservico.cpp
}  // namespace oficina

using namespace plataforma;
using namespace plataforma::ui;
using receiving::SIS_FRMCSTA_CADASTRO_SERVICO;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherAba;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

const QString PROCESSO = QStringLiteral("D-PENDENCIA DE CLIENTE");
const QString REPARO = QStringLiteral("PENDENCIA DE REPARO");        // 45
const QString ENTRADA = QStringLiteral("PENDENCIA FISCAL ENTRADA");  // 46
const QString SAIDA = QStringLiteral("PENDENCIA FISCAL SAIDA");      // 47
const QString GERAL = QStringLiteral("PENDENCIA GERAL");             // 48
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

class TelaCadServico : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        oficina::carregarRelatoriosDerec();
        oficina::carregarCadServico();
        suporte::janelaPrincipal("1");
        G_DATA_HOJE = QStringLiteral("15/03/2024");
    }
    void TearDown() override
    {
        G_DATA_HOJE.clear();
        suporte::Teste::TearDown();
    }
    static SIS_FRMCSTA_CADASTRO_SERVICO& abrir()
    {
        return static_cast<SIS_FRMCSTA_CADASTRO_SERVICO&>(Registro::telaPorNome("SIS_FRMCSTA_CADASTRO_SERVICO"));
    }
    static SIS_FRMCSTA_CADASTRO_SERVICO& relatorio(const QString& nome)
    {
        SIS_FRMCSTA_CADASTRO_SERVICO& t = abrir();
        escolherTexto(t, "CMBSEL", PROCESSO);
        escolherTexto(t, "CMBOPCAO", nome);
        return t;
    }
    // The inbound list ordered by time, searched.
    static SIS_FRMCSTA_CADASTRO_SERVICO& entradaPesquisada()
    {
        SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
        escolherTexto(t, "CMBORDENAR", "TEMPO");
        clicar(t, "BTPESQUISAR");
        return t;
    }
    // The grouped inbound list by the boxes given.
    static SIS_FRMCSTA_CADASTRO_SERVICO& agrupada(std::initializer_list<const char*> caixas)
    {
        SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
        clicar(t, "OPTSINTETICO");
        for (const char* c : caixas) clicar(t, c);
        escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_PESQUISA);
        escolherTexto(t, "CMBORDENAR", "TEMPO");
        return t;
    }
    static QStringList cabecalho(const Grade& g)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(0, c);
        return r;
    }
    static QStringList linha(const Grade& g, int l)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(l, c);
        return r;
    }
};

}  // namespace

TEST_F(TelaCadServico, TheServiceMenuOpensItAtTheTopLeftOnItsProcesses)
{
    clicar(tela<core::ABERTURA>(), "MNU_RELCADSERV");
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMCSTA_CADASTRO_SERVICO");
    EXPECT_TRUE(telas.aberturas().back().modal);
    SIS_FRMCSTA_CADASTRO_SERVICO& t = abrir();
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.windowTitle(), "RELATORIOS CADASTRO SERVICO");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"));
    EXPECT_EQ(t.LBLFORMULARIO->text(), "CONSULTA CADSERVICO");
    EXPECT_EQ(t.LBLCFS->text(), "726");
    EXPECT_EQ(t.LBLPRC->text(), "72601");
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"A-PRENOTA", "B-EMBALAGEM", PROCESSO}));
    EXPECT_FALSE(t.TABGERAL->isVisibleTo(&t));
    EXPECT_TRUE(t.visivel("FRADADOS"));
    for (const char* b : {"BtSair", "BTAJUDA"}) EXPECT_TRUE(t.visivel(b)) << b;
    for (const char* b : {"BTCANCELAR", "BTPESQUISAR", "BtImp", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    // no help of its own here: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    clicar(t, "BTAJUDA");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMCSTA_CADASTRO_SERVICO");
}

TEST_F(TelaCadServico, AProcessListsItsReportsAndAReportItsPagesAndSearchButton)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = abrir();
    escolherTexto(t, "CMBSEL", PROCESSO);
    EXPECT_EQ(t.LBLPSE->text(), "2804");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    QStringList relatorios = itens(*t.CMBOPCAO);
    relatorios.sort();
    EXPECT_EQ(relatorios, (QStringList{REPARO, ENTRADA, SAIDA, GERAL}));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
    // the report list is chosen from only
    digitar(t, "CMBOPCAO", "x");
    EXPECT_EQ(t.LBLcREL->text(), "");

    escolherTexto(t, "CMBOPCAO", ENTRADA);
    EXPECT_EQ(t.LBLcREL->text(), "46");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1}));
    EXPECT_EQ(t.TABGERAL->TabCaption(0), " Pesquisa Relestq");
    EXPECT_EQ(t.TABGERAL->TabCaption(1), " Filtrar Detalhes");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.OPTANALITICO->Value());
    EXPECT_TRUE(t.visivel("BTPESQUISAR")) << "a filled screen offers the search at once";
    EXPECT_EQ(itens(*t.CMBORDENAR), (QStringList{"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS",
                                                 QStringLiteral("DT EMISSÃO"), QStringLiteral("RAZÃO SOCIAL")}));
    EXPECT_EQ(itens(*t.CMBRELATORIO), QStringList{QStringLiteral("PADRÃO")});
    EXPECT_EQ(itens(*t.paineis.CMBFILTRO), (QStringList{QStringLiteral("EMISSÃO"), "NF ENTRADA"}));
    EXPECT_EQ(itens(*t.paineis.CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));
    // the ordering is chosen from only; choosing one offers the search
    digitar(t, "CMBORDENAR", "x");
    EXPECT_EQ(t.CMBORDENAR->text(), "TEMPO");
    escolherTexto(t, "CMBORDENAR", "PRODUTO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // the repair report offers the search at once; the general one its outbound type
    escolherTexto(t, "CMBOPCAO", REPARO);
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_TRUE(itens(*t.CMBORDENAR).isEmpty());
    EXPECT_EQ(t.CMBORDENAR->text(), "TEMPO");
    escolherTexto(t, "CMBOPCAO", GERAL);
    EXPECT_EQ(itens(*t.CMBRELATORIO), (QStringList{QStringLiteral("PADRÃO"), "SAIDA"}));

    // cancel goes back to the start
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_FALSE(t.TABGERAL->isVisibleTo(&t));
    EXPECT_TRUE(t.visivel("FRADADOS"));
}

// Each report's help asks for Pesquisar only where the button is there to press; where it comes
// after a choice, the help says so.
TEST_F(TelaCadServico, EachReportsHelpAsksForPesquisarOnlyWhereTheButtonIsShown)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = abrir();
    suporte::conferirAjudaDosRelatorios(t, PROCESSO, mensagens);
}

TEST_F(TelaCadServico, AReportOnTheIssueDateTakesThatColumnAloneAndAnotherProcessListsNothing)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = abrir();
    escolherTexto(t, "CMBSEL", "A-PRENOTA");
    escolherTexto(t, "CMBOPCAO", "A05-PRENOTAS EMITIDAS-ANALITICO");
    EXPECT_EQ(itens(*t.paineis.CMBFILTRO), QStringList{QStringLiteral("DATA EMISSÃO")});
    EXPECT_FALSE(t.paineis.CMBFILTRO->isEnabled());
    EXPECT_FALSE(t.visivel("FRASETOR"));
    escolherTexto(t, "CMBSEL", "B-EMBALAGEM");
    escolherTexto(t, "CMBOPCAO", "B05-CONTROLE DE RME");
    EXPECT_FALSE(t.paineis.CMBFILTRO->isEnabled());
    // the pending items are the pending process's: a product found offers the search, which
    // lists nothing here
    clicar(t, "OPTTIPO_SERVICO");
    digitar(t, "TXTCODPECA", "7181");
    suporte::teclar(t, "TXTCODPECA", 13);
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    mensagens.esperar(NADA, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
    EXPECT_FALSE(t.visivel("BTEXCEL"));
}

TEST_F(TelaCadServico, TheInboundListShowsEachUnitOnceWithItsDaysAndDocuments)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = entradaPesquisada();
    const Grade& g = *t.GRIDDADOS;
    EXPECT_EQ(t.TABGERAL->Tab(), SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO);
    ASSERT_EQ(g.Cols(), 28);
    EXPECT_EQ(g.TextMatrix(0, 18), "RMX/RME");
    EXPECT_EQ(g.TextMatrix(0, 27), "STATUS DO PROCESSO");
    // the item of a product with two customer part numbers is one line, counted once, as the
    // statistics count it
    EXPECT_EQ(coluna(g, 0), (QStringList{"7181", "7182", "7183", "7184", "7186", "7187", "7261", "7262"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 8 Items");
    EXPECT_EQ(g.TextMatrix(1, 9), "000004711 - 01/03/2024");
    EXPECT_EQ(g.TextMatrix(1, 17), "14");
    EXPECT_EQ(g.TextMatrix(1, 25), "01/03/2024");
    EXPECT_EQ(g.TextMatrix(1, 26), "");  // no exit protocol: no SLA
    EXPECT_EQ(g.TextMatrix(7, 9), "000001234 - 20/02/2024");
    EXPECT_EQ(g.TextMatrix(7, 10), "D'ORO SERVIÇOS LTDA");
    EXPECT_EQ(g.TextMatrix(7, 18), "RMX -> 7261");
    EXPECT_EQ(g.TextMatrix(8, 18), "RME -> 7262");
    EXPECT_EQ(g.TextMatrix(1, 18), "");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    EXPECT_TRUE(t.visivel("BtImp"));
    EXPECT_TRUE(t.visivel("BTEXCEL"));

    // a second search counts again from nothing
    escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_PESQUISA);
    escolherTexto(t, "CMBORDENAR", "PRODUTO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 8 Items");
}

TEST_F(TelaCadServico, TheReportsCeilingsAndTheCriteriaNarrowTheList)
{
    struct Caso {
        const char* nome;
        const QString* relatorio;
        std::function<void(SIS_FRMCSTA_CADASTRO_SERVICO&)> criterio;
        QStringList ids;
    };
    const std::vector<Caso> casos = {
        {"repair: an item whose order has no position is left out", &REPARO, [](auto&) {}, {"7181"}},
        {"a product found by its code",
         &ENTRADA,
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             clicar(t, "OPTTIPO_SERVICO");
             digitar(t, "TXTCODPECA", "7182");
             suporte::teclar(t, "TXTCODPECA", 13);
         },
         {"7183", "7184", "7186", "7187", "7262"}},
        {"the inbound note's month",
         &ENTRADA,
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             escolherTexto(t, "CMBFILTRO", "NF ENTRADA");
             escolherTexto(t, "CMBDATA", "MES/ANO");
             digitar(t, "MSKDATA", "032024");
         },
         {"7181", "7182", "7184", "7186", "7187"}},
        {"the order's period",
         &ENTRADA,
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             escolherTexto(t, "CMBDATA", "PERIODO");
             digitar(t, "MSKDATAINICIO", "04032024");
             digitar(t, "MSKDATAFIM", "05032024");
         },
         {"7182", "7186", "7187"}},
        {"the general report of a product",
         &GERAL,
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             clicar(t, "OPTTIPO_SERVICO");
             digitar(t, "TXTCODPECA", "7181");
             suporte::teclar(t, "TXTCODPECA", 13);
         },
         {"7181", "7261"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(*c.relatorio);
        c.criterio(t);
        if (!t.visivel("BTPESQUISAR")) escolherTexto(t, "CMBORDENAR", "TEMPO");
        clicar(t, "BTPESQUISAR");
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), c.ids);
        clicar(t, "BtSair");
    }
}

// Every criterion the printout and the export read, changed after a search, withdraws the result
// and offers the search again: the printout heads the list with the criteria as they stand.
TEST_F(TelaCadServico, ACriterionChangedAfterASearchWithdrawsItsResult)
{
    using Passo = std::function<void(SIS_FRMCSTA_CADASTRO_SERVICO&)>;
    const auto produto = [](const char* codigo) {
        return [codigo](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
            clicar(t, "OPTTIPO_SERVICO");
            digitar(t, "TXTCODPECA", QLatin1String(codigo));
            suporte::teclar(t, "TXTCODPECA", 13);
        };
    };
    struct Caso {
        const char* nome;
        Passo antes, depois;
    };
    const std::vector<Caso> casos = {
        {"another ordering", [](auto&) {}, [](auto& t) { escolherTexto(t, "CMBORDENAR", "PRODUTO"); }},
        {"another date column", [](auto&) {}, [](auto& t) { escolherTexto(t, "CMBFILTRO", "NF ENTRADA"); }},
        {"another month typed",
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             escolherTexto(t, "CMBFILTRO", "NF ENTRADA");
             escolherTexto(t, "CMBDATA", "MES/ANO");
             digitar(t, "MSKDATA", "032024");
         },
         [](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             // the cursor back at the month, the month typed over
             t.paineis.MSKDATA->setCursorPosition(0);
             digitar(t, "MSKDATA", "02");
             ASSERT_EQ(t.paineis.MSKDATA->text(), "02/2024");
         }},
        {"a product found by its code", [](auto&) {}, produto("7182")},
        {"a product picked in the lookup", [](auto&) {},
         [this](SIS_FRMCSTA_CADASTRO_SERVICO& t) {
             clicar(t, "OPTTIPO_SERVICO");
             telas.escolherProdutoNaConsulta("placa pendente");
             clicar(t, "BTCSTPRODUTO");
         }},
        {"the product erased", produto("7182"), [](auto& t) { clicar(t, "BTAPAGADOR"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
        c.antes(t);
        escolherTexto(t, "CMBORDENAR", "TEMPO");
        clicar(t, "BTPESQUISAR");
        ASSERT_TRUE(t.visivel("BtImp"));
        ASSERT_TRUE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
        escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_PESQUISA);
        c.depois(t);
        for (const char* b : {"BtImp", "BTEXCEL"}) EXPECT_FALSE(t.visivel(QLatin1String(b))) << b;
        EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
        EXPECT_TRUE(t.visivel("BTPESQUISAR"));
        clicar(t, "BtSair");
    }
}

TEST_F(TelaCadServico, TheChecksBeforeASearch)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
    escolherTexto(t, "CMBORDENAR", "TEMPO");
    // a month that is none; typed lower case arrives upper case
    escolherTexto(t, "CMBDATA", "MES/ANO");
    EXPECT_EQ(t.paineis.MSKDATA->Mask(), "##/####");
    EXPECT_EQ(t.paineis.LBLMDATA->text(), "MES/ANO");
    digitar(t, "MSKDATA", "132021");
    mensagens.esperar(QStringLiteral("O MES INFORMADO NÃO E VALIDO "));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
    clicar(t, "OPTBUSCA_NOME");
    digitar(t, "TXTPNCLIENTE", "placa");
    EXPECT_EQ(t.painel.TXTPNCLIENTE->text(), "PLACA");

    // the general report asks for a product; the grouped list for a grouping that counts
    escolherTexto(t, "CMBOPCAO", GERAL);
    escolherTexto(t, "CMBORDENAR", "TEMPO");
    mensagens.esperar(QStringLiteral("SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"));
    clicar(t, "BTPESQUISAR");
    escolherTexto(t, "CMBOPCAO", ENTRADA);
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_UF");
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBORDENAR", "TEMPO");
    mensagens.esperar(
        QStringLiteral("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO "
                       "OU NOTA FISCAL OU "
                       "STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

// The date part has one caption, over the column list: a click on it drops the mode chosen
// (the modes stay offered), hides the date boxes and offers the search again.
TEST_F(TelaCadServico, TheDateCaptionDropsTheModeChosenAndOffersTheSearchAgain)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
    ASSERT_NE(t.paineis.FRADATAS->findChild<QWidget*>(QStringLiteral("LBLMSELFILTRO")), nullptr);
    EXPECT_EQ(t.legenda("LBLMSELFILTRO"), QString::fromUtf8("OPÇÃO DE FILTRO"));
    for (const char* outra : {"LBLMFILTRAR", "LBLMSEL"})
        EXPECT_EQ(t.findChild<QWidget*>(QLatin1String(outra)), nullptr) << outra;

    for (const char* modo : {"PERIODO", "MES/ANO"}) {
        SCOPED_TRACE(modo);
        escolherTexto(t, "CMBDATA", QLatin1String(modo));
        t.definirVisivel("BTPESQUISAR", false);  // as a search leaves it
        clicar(t, "LBLMSELFILTRO");
        EXPECT_EQ(t.paineis.CMBDATA->text(), "");
        EXPECT_EQ(t.paineis.CMBDATA->ListCount(), 3);
        for (const char* caixa : {"MSKDATA", "MSKDATAINICIO", "MSKDATAFIM", "LBLMDATA", "LBLINICIO", "LBLFIM"})
            EXPECT_FALSE(t.visivel(QLatin1String(caixa))) << caixa;
        EXPECT_TRUE(t.visivel("BTPESQUISAR"));
        EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
    }
}

TEST_F(TelaCadServico, NothingFoundSaysSoAndHidesTheResult)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = entradaPesquisada();
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBDATA", "DIA/MES/ANO");
    EXPECT_FALSE(t.visivel("BtImp"));  // a criterion changed: the last result is withdrawn
    digitar(t, "MSKDATA", "02012024");
    mensagens.esperar(NADA, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    for (const char* b : {"BtImp", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_FALSE(t.visivel(b)) << b;
}

// A table held by another session (LOCK TABLES … WRITE) for the length of a scope, so that a read
// of it waits with no answer.
class TabelaPresa {
public:
    explicit TabelaPresa(const QString& tabela)
        : fio_([this, tabela] {
              db::Conexao c = suporte::conexao();
              c.executar("LOCK TABLES " + tabela + " WRITE");
              presa_ = true;
              while (!soltar_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
              c.executar(QStringLiteral("UNLOCK TABLES"));
              db::liberarTudo();
          })
    {
        while (!presa_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~TabelaPresa()
    {
        soltar_ = true;
        fio_.join();
    }

private:
    std::atomic<bool> presa_{false}, soltar_{false};
    std::thread fio_;
};

// The list's load that fails is reported under its own name; one the server stops answering is
// reported, the screen stays, and its count says the list was interrupted, never as an answer of
// no item.
TEST_F(TelaCadServico, AListThatFailsSaysItsNameAndAnInterruptedOneSaysSoInItsCount)
{
    core::INSTALAR_RELATORIO_ERROS();
    {
        SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
        escolherTexto(t, "CMBORDENAR", "TEMPO");
        sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 1);
        db::liberarTudo();
        const auto restaurar = qScopeGuard([] {
            sistema::gravarConfiguracao("Banco", "SegundosSemResposta", 30);
            db::liberarTudo();
        });
        const TabelaPresa presa(QStringLiteral("fiscal_lfrelretorno"));
        const QString silencio = QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 1 SEGUNDOS");
        mensagens.esperar(core::MENSAGEM_ACAO_INTERROMPIDA(
                              silencio, QStringLiteral("1 CODIGO S-0726-00061 -'CARREGAR_GRIDPENDENCIA"), true),
                          OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(clicar(t, "BTPESQUISAR"));
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "PESQUISA INTERROMPIDA >> 0 Items lidos");
    }
    Registro::descarregarTudo();
    mensagens.limpar();

    SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
    escolherTexto(t, "CMBORDENAR", "TEMPO");
    suporte::executar("RENAME TABLE fiscal_lfrelretorno TO fiscal_lfrelretorno_fora");
    struct Volta {
        ~Volta() { suporte::executar("RENAME TABLE fiscal_lfrelretorno_fora TO fiscal_lfrelretorno"); }
    } volta;
    mensagens.esperarRelatorioErro(1, "S-0726-00061", "'CARREGAR_GRIDPENDENCIA");
    testing::internal::CaptureStderr();
    EXPECT_THROW(clicar(t, "BTPESQUISAR"), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
}

TEST_F(TelaCadServico, AProductPickedInTheLookupComesBackIntoTheScreen)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(ENTRADA);
    clicar(t, "OPTTIPO_SERVICO");
    telas.escolherProdutoNaConsulta("placa pendente");
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(G_CONTEXTO, "CONSULTA CADSERVICO");
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "7181");
    EXPECT_EQ(t.painel.LBLCODIGO->text(), "7181");
    EXPECT_EQ(t.painel.LBLPRODUTO->text(), "PLACA PENDENTE");
    EXPECT_EQ(t.painel.LBLPNCLIENTE->text(), "PN-501");
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"7181", "7261"}));
}

TEST_F(TelaCadServico, TheGroupedListByPartyCountsEachItemOnceInItsOwnColumns)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = agrupada({"CHKAGRP_RAZAO"});
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 3, 4}));
    EXPECT_EQ(itens(*t.CMBSTATUS), (QStringList{"AGUARDANDO NF", "EM REPARO"}));
    clicar(t, "BTPESQUISAR");
    const Grade& g = *t.GRIDDADOS;
    EXPECT_EQ(cabecalho(g), (QStringList{"ITEM", "QTDE", "UF", QStringLiteral("RAZÃO SOCIAL")}));
    EXPECT_EQ(g.ColWidth(2), 800);
    EXPECT_EQ(g.ColWidth(3), 3000);
    // the item of two customer part numbers counts once for its customer
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(linha(g, 1), (QStringList{"1", "4", "", "CLIENTE PENDENTE LTDA"}));
    EXPECT_EQ(linha(g, 2), (QStringList{"2", "1", "", "MATRIZ PENDENTE SA"}));
    EXPECT_EQ(linha(g, 3), (QStringList{"3", "1", "", "FILIAL PENDENTE SA"}));
    EXPECT_EQ(linha(g, 4), (QStringList{"4", "2", "SP", "D'ORO SERVIÇOS LTDA"}));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Registros >> 8");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 4 Items");
    // this workstation's rows, the name stored as it is
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO01'"), 4);
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO01' AND RAZAO_SOCIAL = 'D''ORO SERVIÇOS LTDA'"),
              1);
    // both layouts print the item list: the grouped one is exported only
    EXPECT_FALSE(t.visivel("BtImp"));
    EXPECT_TRUE(t.visivel("BTEXCEL"));
}

// A grouped list that the server refuses is reported by the step that failed, each under the stored
// name the error log knows (the leading apostrophe and trailing blank included): the collection,
// then the read-back of the grouped load, both with the load's code.
TEST_F(TelaCadServico, AFailingGroupedLoadIsReportedUnderTheNamesTheErrorLogKnows)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = agrupada({"CHKAGRP_RAZAO"});
    std::vector<std::pair<QString, QString>> relatados;
    plataforma::ui::definirRelatorErro([&](plataforma::ui::Form*, const plataforma::ErroExecucao&) {
        relatados.emplace_back(G_COD_ERRO, G_PROCEDIMENTO);
    });
    suporte::executar("RENAME TABLE zxtemp_relderec TO zxtemp_relderec_fora");
    struct Restaurar {
        ~Restaurar() { suporte::executar("RENAME TABLE zxtemp_relderec_fora TO zxtemp_relderec"); }
    } restaurar;
    t.CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    EXPECT_EQ(relatados, (std::vector<std::pair<QString, QString>>{
                             {QStringLiteral("S-0726-00168"), QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL")},
                             {QStringLiteral("S-0726-00168"), QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ")}}));
}

TEST_F(TelaCadServico, AStatusChosenNarrowsTheGroupsAndAStatusGroupingHasItsColumn)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = agrupada({"CHKAGRP_RAZAO"});
    escolherAba(t, "TABGERAL", SIS_FRMCSTA_CADASTRO_SERVICO::ABA_INFORMACOES);
    escolherTexto(t, "CMBSTATUS", "EM REPARO");
    EXPECT_EQ(t.LBLSPS->text(), "200");
    EXPECT_FALSE(t.CHKAGRP_STATUS->isVisibleTo(&t));
    clicar(t, "BTPESQUISAR");
    // only the item whose order stands at that position
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(linha(*t.GRIDDADOS, 1), (QStringList{"1", "1", "", "CLIENTE PENDENTE LTDA"}));

    // back to the item list: the grouped result withdrawn, the status filter taken away
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTANALITICO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_RESULTADO));
    EXPECT_EQ(t.LBLSPS->text(), "");
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_INFORMACOES));
    EXPECT_FALSE(t.TABGERAL->TabVisible(SIS_FRMCSTA_CADASTRO_SERVICO::ABA_AGRUPAMENTO));

    // grouped by status alone: its column, never under a stale heading
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_RAZAO");
    clicar(t, "CHKAGRP_STATUS");
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBORDENAR", "TEMPO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(cabecalho(*t.GRIDDADOS), (QStringList{"ITEM", "QTDE", "STATUS DO PROCESSO"}));
    EXPECT_EQ(t.GRIDDADOS->ColWidth(2), 10000);
    // an item whose order has no position is a group of its own
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"1", "6", "1"}));
}

TEST_F(TelaCadServico, TwoWorkstationsCollectingAtOnceEachReadBackTheirOwnGroups)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = agrupada({"CHKAGRP_RAZAO"});
    // another workstation's collection, written in between
    suporte::executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, RAZAO_SOCIAL, QTDE, SIT_REG, COMPUTADOR) VALUES "
        "(1, 7181, 'OUTRA ESTACAO', 9, 'E', 'ESTACAO02')");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 5);
    EXPECT_FALSE(coluna(*t.GRIDDADOS, 3).contains("OUTRA ESTACAO"));
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO02'"), 1);
}

// The lines of a printed page that hold a text.
static QStringList linhasCom(const suporte::ImpressorasTeste::Pagina& p, const QString& texto)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).contains(texto)) r << p.texto(n);
    return r;
}

TEST_F(TelaCadServico, ThePrintOnTheReportPrinterInCopiesAndTheExportOncePerSearch)
{
    // thirty-one more pending items: 39 lines, one more than the first page takes
    QStringList itens;
    for (int i = 7301; i <= 7331; ++i) itens << QStringLiteral("(%1, %1, 1, 7181, 7182, 400, 'E')").arg(i);
    suporte::executar("INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CODPROD, SPS, SIT_REG) VALUES " +
                      itens.join(','));
    suporte::executar(
        "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', 'HP_REL')");
    impressoras.instalar({"LASER", "HP_REL"});
    SIS_FRMCSTA_CADASTRO_SERVICO& t = entradaPesquisada();
    ASSERT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 39 Items");

    // a cancelled dialog prints nothing and keeps the print offered
    impressoras.cancelarDialogo();
    clicar(t, "BtImp");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_TRUE(t.visivel("BtImp"));

    impressoras.responderDialogo("HP_REL", 2);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BtImp");
    EXPECT_EQ(t.LBLPRINT->text(), "HP_REL");
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAREPARO");
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        EXPECT_EQ(d.impressora, "HP_REL");
        EXPECT_TRUE(d.encerrado);
        ASSERT_EQ(d.paginas.size(), 2u);
        const auto& p1 = d.paginas[0];
        EXPECT_EQ(p1.formato.orientacao, impressao::PAISAGEM);
        EXPECT_EQ(linhasCom(p1, "Relatorio .:"),
                  QStringList{QStringLiteral("0:D-PENDENCIA DE CLIENTE    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: "
                                             "TEMPO | 175:Foram selecionados >> 39 Items")});
        EXPECT_EQ(linhasCom(p1, "0057-RDPDREPARO").size(), 1u);
        EXPECT_EQ(linhasCom(p1, "0: 38 ").size(), 1u);  // the 38th row on page 1
        EXPECT_EQ(linhasCom(d.paginas[1], "0: 39 ").size(), 1u);
        EXPECT_EQ(linhasCom(d.paginas[1], QStringLiteral("Pág .: 2")).size(), 1u);
    }
    EXPECT_FALSE(t.visivel("BtImp"));

    clicar(t, "BTEXCEL");
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const suporte::FolhaXlsx f = suporte::lerXlsx(documentosAbertos[0]);
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    EXPECT_EQ(f.texto("B1"), "RELATORIO DEREC");
    EXPECT_EQ(f.texto("A3"), "ID");
    EXPECT_EQ(f.texto("A4"), "7181");
    QFile::remove(documentosAbertos[0]);
}

// The inbound list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(TelaCadServico, TheInboundListLongerThanASheetGoesWholeIntoTwoSheets)
{
    SIS_FRMCSTA_CADASTRO_SERVICO& t = entradaPesquisada();
    const suporte::ListaLonga lista(*t.GRIDDADOS);
    suporte::FolhaXlsx inicio;
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("A4"), "7181") << "the search's first row";
}

TEST_F(TelaCadServico, TheOutboundReportPrintsTheListByPartyAndInvoice)
{
    impressoras.instalar({"LASER"});
    SIS_FRMCSTA_CADASTRO_SERVICO& t = relatorio(SAIDA);
    // the outbound list has no ordering to choose: a product found offers the search
    clicar(t, "OPTTIPO_SERVICO");
    digitar(t, "TXTCODPECA", "7181");
    suporte::teclar(t, "TXTCODPECA", 13);
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"7181", "7261"}));
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BtImp");
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCALSAIDA_RSNF");
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& p = impressoras.ultimo().paginas.at(0);
    EXPECT_EQ(linhasCom(p, "0051-RDPDFISCALRSNF").size(), 1u);
    // no party or invoice entry on this screen: the two lines with their labels alone
    EXPECT_EQ(linhasCom(p, "RAZAO SOCIAL .:"), QStringList{"1:RAZAO SOCIAL .:"});
    EXPECT_EQ(linhasCom(p, "NOTA FISCAL .:"), QStringList{"1:NOTA FISCAL .:"});
    EXPECT_EQ(linhasCom(p, "Relatorio .:"),
              QStringList{QStringLiteral("0:D-PENDENCIA DE CLIENTE    Relatorio .: PADRÃO-+PRODUTO - Ordenadas Por .: "
                                         "TEMPO | 175:Foram selecionados >> 2 Items")});
}
