// The receiving pending reports screen as the user drives it: opened from the forms launcher, a
// process and report chosen, the filters set, the item-by-item search, its print and export, on
// the orders 7181 to 7187 of the workshop (support/oficina_relderec.cpp), today 15/03/2024.

#include "leitor_xlsx.h"
#include "support/oficina.h"
#include "support/ajuda_relatorios.h"
#include "support/suporte.h"

#include "tela_relatorios_derec.h"
#include "telas_teste.h"

#include "receiving/DEREC_FRMRELATORIOS.h"
#include "receiving/telas.h"

#include "dialogs/telas.h"

#include "desk/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/pesquisa_tela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMRELATORIOS;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherAba;
using suporte::sairDoCampo;
using telas_teste::abasVisiveis;
using telas_teste::coluna;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

using tela_relatorios_derec::PROCESSO;
const QString REPARO = QStringLiteral("PENDENCIA DE REPARO");
const QString ENTRADA = QStringLiteral("PENDENCIA FISCAL ENTRADA");
const QString GERAL = QStringLiteral("PENDENCIA GERAL");
const QString NAO_LOCALIZADA = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");
const QString NAO_LOCALIZADO_LIVRO = QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");

class TelaRelatoriosDerec : public tela_relatorios_derec::Fixture {};

}  // namespace

TEST_F(TelaRelatoriosDerec, TheLauncherOpensItOnTheInformationPage)
{
    Form& lancador = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"));
    clicar(lancador, "BTRELATORIOSERV");
    EXPECT_FALSE(lancador.isVisible());
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "DEREC_FRMRELATORIOS");
    EXPECT_TRUE(telas.aberturas().back().modal);

    DEREC_FRMRELATORIOS& t = abrir();
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{6});
    EXPECT_EQ(t.TABGERAL->TabCaption(6), QStringLiteral("Informação"));
    for (const char* b : {"BtSair", "BTAJUDA", "BTESTATISTICA"}) EXPECT_TRUE(t.visivel(b)) << b;
    for (const char* b : {"BTCANCELAR", "BTPESQUISAR", "BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    EXPECT_EQ(t.BTESTATISTICA->text(), "Estatistica Derec");
    // offered before a report is chosen, it says what it waits for and changes nothing
    mensagens.esperar(receiving::MSG_ESTATISTICA_SEM_RELATORIO, OK_SOMENTE | INFORMACAO);
    clicar(t, "BTESTATISTICA");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{6});
    EXPECT_EQ(t.LBLCFS->text(), "147");
    EXPECT_EQ(t.LBLPRC->text(), "71470");
    // "Saida" is shown chosen, and its codes stand with it
    EXPECT_TRUE(t.OPTNF_SAIDA->Value());
    EXPECT_EQ(t.LBLTpNf->text(), "1");
    EXPECT_EQ(t.LBLIDF_EM->text(), "0");
}

TEST_F(TelaRelatoriosDerec, AProcessListsItsReportsAndAReportItsFilterPages)
{
    DEREC_FRMRELATORIOS& t = abrir();
    escolherTexto(t, "CMBSEL", PROCESSO);
    EXPECT_EQ(t.LBLPSE->text(), "7804");
    QStringList relatorios = itens(*t.CMBOPCAO);
    relatorios.sort();
    EXPECT_EQ(relatorios, (QStringList{REPARO, ENTRADA, "PENDENCIA FISCAL SAIDA", GERAL}));
    EXPECT_TRUE(t.visivel("BTCANCELAR"));
    // the report list is chosen from only
    digitar(t, "CMBOPCAO", "x");
    EXPECT_EQ(t.LBLcREL->text(), "");

    escolherTexto(t, "CMBOPCAO", REPARO);
    EXPECT_EQ(t.LBLcREL->text(), "45");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_TRUE(t.OPTANALITICO->Value());
    EXPECT_EQ(itens(*t.CMBGRID), (QStringList{"NORMAL", "DETALHADA"}));
    EXPECT_EQ(t.CMBORDENAR->text(), "TEMPO");
    EXPECT_EQ(t.LBLIDtRS->text(), "1");  // customers, as the kind chosen says
    // the chosen note's frame stands beside the other party's NF-e, with its label, shown in no mode
    auto* nota = t.findChild<Moldura*>(QStringLiteral("FRANOTAENTRADA_SELECIONADA"));
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->title(), "Nota Fiscal de Entrada Selecionada");
    EXPECT_NE(nota->findChild<QWidget*>(QStringLiteral("LBLDF")), nullptr);
    EXPECT_FALSE(t.visivel("FRANOTAENTRADA_SELECIONADA"));

    // typed text turns upper case
    escolherAba(t, "TABGERAL", 1);
    digitar(t, "TXTSERIAL_CLIENTE", "sc-1");
    EXPECT_EQ(t.TXTSERIAL_CLIENTE->text(), "SC-1");

    // the inbound fiscal list comes up filled (its ordering, variant and date column at their
    // defaults): the search is offered at once (leaving the serial asks the gate for its unit,
    // which is none)
    mensagens.esperar(NAO_LOCALIZADA, INFORMACAO);
    escolherTexto(t, "CMBOPCAO", ENTRADA);
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_EQ(itens(*t.CMBRELATORIO), (QStringList{QStringLiteral("PADRÃO"), "SAIDA", "EQUIPAMENTO"}));
    EXPECT_EQ(t.TXTSERIAL_CLIENTE->text(), "SC-1");
    escolherAba(t, "TABGERAL", 5);
    escolherTexto(t, "CMBSTATUS", "AGUARDANDO NF");
    EXPECT_EQ(t.LBLSPS->text(), "400");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.CHKAGRP_STATUS->isVisibleTo(&t));

    // a reloaded list shows its kept code's name again; cancel goes back to the start
    escolherTexto(t, "CMBOPCAO", GERAL);
    EXPECT_EQ(t.CMBSTATUS->text(), "AGUARDANDO NF");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{6});
}

// Each report's help asks for Pesquisar only where the button is there to press; where it comes
// after a choice, the help says so.
TEST_F(TelaRelatoriosDerec, EachReportsHelpAsksForPesquisarOnlyWhereTheButtonIsShown)
{
    DEREC_FRMRELATORIOS& t = abrir();
    suporte::conferirAjudaDosRelatorios(t, PROCESSO, mensagens);
}

TEST_F(TelaRelatoriosDerec, TheRepairListItsPrintAndItsExport)
{
    DEREC_FRMRELATORIOS& t = relatorio(REPARO);
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7181"});
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 9), "NOTA ENTRADA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 9), "000004711 - 01/03/2024");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 17), "14");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    EXPECT_TRUE(t.visivel("BTEXCEL"));

    // a cancelled printer dialog prints nothing and keeps the print offered
    impressoras.instalar({"LASER"});
    impressoras.cancelarDialogo();
    clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.impressoes, 0);
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    // two copies run the dispatch twice: two documents, each from page 1
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.CHAVE_RELATORIO, "GERAL");
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAREPARO");
    EXPECT_EQ(t.impressoes, 2);
    EXPECT_EQ(t.paginasImpressas, 2);
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) EXPECT_EQ(d.paginas.size(), 1u);
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    // a printout this version has no layout for prints nothing and is not reported as printed
    escolherAba(t, "TABGERAL", 5);
    escolherTexto(t, "CMBSTATUS", "EM REPARO");
    clicar(t, "BTPESQUISAR");
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(QStringLiteral("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO"));
    clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.ultimaImpressao, "");
    EXPECT_EQ(impressoras.documentos().size(), 2u);
    escolherAba(t, "TABGERAL", 0);

    clicar(t, "BTEXCEL");
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const suporte::FolhaXlsx f = suporte::lerXlsx(documentosAbertos[0]);
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    EXPECT_EQ(f.texto("B1"), "RELATORIO DEREC");
    EXPECT_EQ(f.texto("A3"), "ID");
    EXPECT_EQ(f.texto("B4"), "7181");
    QFile::remove(documentosAbertos[0]);

    // a filter change offers the search again and withdraws the result
    escolherAba(t, "TABGERAL", 3);
    escolherTexto(t, "CMBSIT_ITEM", "PENDENTE");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
}

// The repair list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(TelaRelatoriosDerec, TheRepairListLongerThanASheetGoesWholeIntoTwoSheets)
{
    DEREC_FRMRELATORIOS& t = relatorio(REPARO);
    clicar(t, "BTPESQUISAR");
    const suporte::ListaLonga lista(*t.GRIDDADOS);
    suporte::FolhaXlsx inicio;
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("B4"), "7181") << "the search's first row";
}

namespace {

// Twenty thousand items in repair besides the workshop's (orders 900001 to 920000).
void vinteMilItens()
{
    suporte::executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_OS, S_PROD, StDEV, SIT_REG) "
                      "SELECT 900000 + seq, 200, 1, 1, 0, 'E' FROM seq_1_to_20000");
    suporte::executar(
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CODPROD, NR_NFE, DT_NFE, SIT_ITEM, SPS, DT_EM, "
        "SIT_REG) SELECT 900000 + seq, 900000 + seq, 5181, 1, 7181, 7181, 4711, '2024-03-01', 'PENDENTE', 200, "
        "'2024-03-01', 'E' FROM seq_1_to_20000");
}

}  // namespace

// A long list shows its first rows while the rest arrives, with the strip of the long search over
// it; Cancelar stops it on the server keeping the rows read and saying how many, and the next
// search answers whole.
TEST_F(TelaRelatoriosDerec, ALongSearchStoppedByCancelarKeepsItsRowsAndTheNextOneAnswers)
{
    vinteMilItens();
    const QString marca = QStringLiteral("Order by A.NR_OS");
    const auto emCurso = [&] {
        return suporte::consultar("SELECT COUNT(*) AS N FROM information_schema.PROCESSLIST WHERE INFO LIKE ? AND "
                                  "INFO LIKE '%fiscal_lfrelretorno%' AND ID <> CONNECTION_ID()",
                                  {QStringLiteral("%") + marca})
            .campo(0)
            .inteiro();
    };
    DEREC_FRMRELATORIOS& t = relatorio(REPARO);
    int vistas = -1;
    auto* relogio = new QTimer(&t);
    QObject::connect(relogio, &QTimer::timeout, &t, [&] {
        const int linhas = t.GRIDDADOS->Rows() - 1;
        if (linhas < 30) return;
        relogio->stop();
        // the list and its count show while the rows come
        EXPECT_EQ(t.TABGERAL->Tab(), 7);
        EXPECT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(linhas));
        clicar(t, "BTCANCELARPESQUISA");
        vistas = t.GRIDDADOS->Rows() - 1;
        mensagens.esperar(mensagemPesquisaCancelada(vistas), OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
    });
    relogio->start(2);
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(mensagens.consumido());
    ASSERT_GE(vistas, 30) << "rows " << t.GRIDDADOS->Rows();
    EXPECT_LT(vistas, 20001) << "the search was not stopped";
    EXPECT_EQ(t.GRIDDADOS->Rows() - 1, vistas) << "rows came after Cancelar";
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(vistas));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "7181");
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    // the totals count the rows kept
    EXPECT_TRUE(t.LBLQTDE_REG->text().endsWith(QStringLiteral(" em %1 Item(ns)").arg(vistas)))
        << t.LBLQTDE_REG->text().toStdString();
    EXPECT_TRUE(suporte::ateQue([&] { return emCurso() == 0; })) << "the statement goes on on the server";

    // the next search answers, whole
    escolherAba(t, "TABGERAL", 3);
    escolherTexto(t, "CMBSIT_ITEM", "PENDENTE");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows() - 1, 20001);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(20001, 1), "920000");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 20001 Items");
    EXPECT_TRUE(t.LBLQTDE_REG->text().endsWith(QStringLiteral(" em 20001 Item(ns)")))
        << t.LBLQTDE_REG->text().toStdString();
}

// The export and the printout of a long list show how far they have got; Cancelar at any part of
// the work stops it with nothing said and no file left in the temporary folder, the button still
// offered; the whole work fills its bar and then hands over its file.
TEST_F(TelaRelatoriosDerec, ALongListsExportAndPrintoutShowTheirProgressAndCancelarLeavesNoFile)
{
    vinteMilItens();
    QTemporaryDir temporaria;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    const auto restaurar = qScopeGuard([&] { qputenv("TMPDIR", tmpAntes); });
    const auto arquivos = [&] { return QDir(temporaria.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); };
    // the steps told go forward, to the whole when it ended
    const auto emOrdem = [&] {
        for (std::size_t i = 1; i < progresso.passos.size(); ++i)
            if (progresso.passos[i].feitos < progresso.passos[i - 1].feitos) return false;
        return true;
    };
    DEREC_FRMRELATORIOS& t = relatorio(REPARO);
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Rows() - 1, 20001);

    // Cancelar while the cells are read, while they are written, while the file is compressed
    const struct {
        const char* parte;
        long long em;  // the bar's step (of 1000)
    } exportacoes[] = {{"read", 50}, {"written", 300}, {"compressed", 700}};
    for (const auto& c : exportacoes) {
        SCOPED_TRACE(c.parte);
        progresso.limpar();
        progresso.cancelarQuando([&c](const suporte::ProgressoTeste::Passo& p) { return p.feitos >= c.em; });
        clicar(t, "BTEXCEL");
        EXPECT_TRUE(documentosAbertos.empty());
        EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(", ").toStdString();
        EXPECT_TRUE(t.visivel("BTEXCEL"));
        ASSERT_FALSE(progresso.passos.empty());
        EXPECT_GE(progresso.passos.back().feitos, c.em);
        EXPECT_LT(progresso.passos.back().feitos, 1000) << "the work went on to its end";
        EXPECT_EQ(progresso.fechados, 1);
    }
    progresso.limpar();
    clicar(t, "BTEXCEL");
    EXPECT_EQ(progresso.abertos, std::vector<QString>{"GRAVANDO A PLANILHA"});
    ASSERT_GT(progresso.passos.size(), 10u);
    EXPECT_TRUE(emOrdem());
    EXPECT_EQ(progresso.passos.back().feitos, 1000);
    EXPECT_EQ(progresso.passos.back().total, 1000);
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(arquivos(), QStringList{QFileInfo(documentosAbertos[0]).fileName()});
    const suporte::FolhaXlsx f = suporte::lerXlsx(documentosAbertos[0]);
    EXPECT_EQ(f.texto("B4"), "7181");
    EXPECT_EQ(f.texto("B20004"), "920000");
    QFile::remove(documentosAbertos[0]);
    documentosAbertos.clear();

    // the printout, on a workstation without a printer: a PDF
    suporte::SistemaSemImpressoras sistema;
    impressao::definirProvedor(&sistema);
    const auto provedor = qScopeGuard([&] { impressao::definirProvedor(&impressoras); });
    progresso.limpar();
    progresso.cancelarQuando([](const suporte::ProgressoTeste::Passo& p) { return p.feitos >= 10000; });
    clicar(t, "BTIMPRIMIR");
    EXPECT_TRUE(documentosAbertos.empty());
    EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(", ").toStdString();
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(progresso.abertos, std::vector<QString>{QStringLiteral("IMPRIMINDO O RELATÓRIO")});
    ASSERT_FALSE(progresso.passos.empty());
    EXPECT_LT(progresso.passos.back().feitos, 10100) << "the printout went on after Cancelar";
    progresso.limpar();
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BTIMPRIMIR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(emOrdem());
    ASSERT_FALSE(progresso.passos.empty());
    EXPECT_EQ(progresso.passos.back().feitos, 20001);
    EXPECT_EQ(progresso.passos.back().total, 20001);
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(arquivos(), QStringList{QFileInfo(documentosAbertos[0]).fileName()});
    EXPECT_GT(suporte::paginasPdf(documentosAbertos[0]), 300);
    QFile::remove(documentosAbertos[0]);
}

TEST_F(TelaRelatoriosDerec, ASearchRefusedOrFindingNothing)
{
    DEREC_FRMRELATORIOS& t = relatorio(GERAL);
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA");
    EXPECT_EQ(t.LBLCRS->text(), "7181");
    ASSERT_TRUE(t.visivel("BTPESQUISAR"));
    mensagens.esperar(
        QStringLiteral("Selecione o Periodo Que Deseja Pesquisar ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));

    EXPECT_EQ(itens(*t.paineis.CMBDATA).last(), "DIA");
    // a day that the month does not have: the date check refuses, no search
    escolherTexto(t, "CMBDATA", "DIA/MES");
    t.paineis.MSKDATA->setTextValue("31/04");
    // leaving the box says so first, the search's check again
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(G_VER, "VER");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));

    // the party's items under the repair ceiling, none of them of this purchase order text
    DEREC_FRMRELATORIOS& r = relatorio(REPARO);
    escolherAba(r, "TABGERAL", 3);
    escolherTexto(r, "CMBSIT_ITEM", "DEVOLVIDO");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    clicar(r, "BTPESQUISAR");
    EXPECT_FALSE(r.TABGERAL->TabVisible(7));
    EXPECT_FALSE(r.visivel("BTIMPRIMIR"));
}

// The date handlers of a screen that stores their own names report under them; the shared
// panel otherwise keeps the dispatch maintenance's ("LBLINICIO_Click " with its blank).
TEST_F(TelaRelatoriosDerec, TheDateHandlersReportUnderTheNamesTheirScreenStores)
{
    for (const bool proprios : {false, true}) {
        SCOPED_TRACE(proprios);
        core::INSTALAR_RELATORIO_ERROS();
        Form tela(QStringLiteral("TELA_DATAS"));
        auto opcoes = receiving::OPCOES_PAINEIS_MANUTENCAO(
            [] { throw ErroExecucao(5, QStringLiteral("Invalid procedure call or argument")); });
        opcoes.nomesProprios = proprios;
        receiving::PaineisPesquisaRmr paineis(tela, opcoes);
        paineis.criarDatas(&tela, 120, 120);
        mensagens.esperarRelatorioErro(1, QStringLiteral("F-0248-00542"),
                                       proprios ? QStringLiteral("LBLINICIO_Click") : QStringLiteral("LBLINICIO_Click "));
        testing::internal::CaptureStderr();
        EXPECT_THROW(paineis.LBLINICIO_Click(), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(mensagens.consumido());
    }
}

// A date mode chosen and left empty stops the search with the mode's own message; the day and
// year box asks for "O DIA E O MES", as this screen words it.
TEST_F(TelaRelatoriosDerec, AnEmptyDateBoxStopsTheSearchWithItsModesMessage)
{
    DEREC_FRMRELATORIOS& t = relatorio(GERAL);
    const struct {
        const char *modo, *mensagem;
    } casos[] = {{"ANO", "FAVOR INFORMAR O ANO DA PESQUISA"},
                 {"DIA/MES", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
                 {"DIA/ANO", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
                 {"MES/ANO", "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        escolherTexto(t, "CMBDATA", QLatin1String(c.modo));
        mensagens.esperar(QString::fromUtf8(c.mensagem), INFORMACAO,
                          QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
        clicar(t, "BTPESQUISAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(t.controleComFoco(), t.paineis.MSKDATA);
        EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    }
}

// The date filter's checks report under this screen's own codes, not the shared panel's: a box
// that fails as it is shown (the first message of the check) is reported under the check's code.
TEST_F(TelaRelatoriosDerec, TheDateChecksReportUnderTheScreensOwnCodes)
{
    struct CaixaQueFalha : plataforma::ui::ProvedorMensagens {
        plataforma::ui::ProvedorMensagens* resto = nullptr;
        bool falhar = true;
        int mostrar(const plataforma::ui::CaixaMensagem& c) override
        {
            if (!falhar) return resto->mostrar(c);
            falhar = false;
            throw plataforma::ErroExecucao(5, QStringLiteral("Invalid procedure call or argument"));
        }
    };
    DEREC_FRMRELATORIOS& t = relatorio(GERAL);
    core::INSTALAR_RELATORIO_ERROS();
    struct Caso {
        const char* modo;
        MascaraEdicao* caixa;
        const char* codigo;
        const char* nome;
    } casos[] = {
        {"DIA/MES/ANO", t.paineis.MSKDATA, "K-0151-00545", "MSKDATA_LostFocus"},
        {"PERIODO", t.paineis.MSKDATAINICIO, "K-0151-00547", "MSKDATAINICIO_LostFocus"},
        {"PERIODO", t.paineis.MSKDATAFIM, "K-0151-00549", "MSKDATAFIM_LostFocus"},
    };
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escolherTexto(t, "CMBDATA", QLatin1String(c.modo));
        c.caixa->setTextValue(QStringLiteral("31/04/2024"));
        CaixaQueFalha falha;
        falha.resto = &mensagens;
        plataforma::ui::definirProvedorMensagens(&falha);
        mensagens.esperarRelatorioErro(++nr, QLatin1String(c.codigo), QLatin1String(c.nome));
        testing::internal::CaptureStderr();
        EXPECT_THROW(c.caixa->LostFocus(), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        plataforma::ui::definirProvedorMensagens(&mensagens);
        EXPECT_TRUE(mensagens.consumido());
        receiving::PaineisPesquisaRmr::esvaziar(*c.caixa);  // the next mode's choice leaves it
    }
}

// The party filter. The kind "EMPRESA" lists the own company's establishments (the class-4 rows),
// not the group's other companies, and one chosen narrows the search to its items; a customer
// chosen by its name is its live row, even beside a withdrawn row of the same name and a lower
// code.
TEST_F(TelaRelatoriosDerec, ThePartyFilterFindsTheOwnEstablishmentsAndTheLiveCustomer)
{
    suporte::executar(
        "INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis, SIT_REG) "
        "VALUES (7191, 10, 4, 7190, 'OFICINA PENDENTE LTDA', 'OFICINA PENDENTE CENTRO', 'CENTRO', 'S', 'E'), "
        "(7192, 10, 3, 7192, 'EMPRESA DO GRUPO SA', 'EMPRESA DO GRUPO', NULL, 'N', 'E')");
    suporte::executar("UPDATE fiscal_lfrelretorno SET IDtRS = 10, CRS = 7191, CMZ = 7190 WHERE NR_OS = 7183");
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(7170, 1, 1, NULL, 'CLIENTE PENDENTE LTDA', 'X')");

    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    escolherTexto(t, "CMBTIPORAZAO", "EMPRESA");
    EXPECT_EQ(itens(*t.paineis.CMBRAZAOSOCIAL), QStringList{"OFICINA PENDENTE CENTRO"});
    escolherTexto(t, "CMBRAZAOSOCIAL", "OFICINA PENDENTE CENTRO");
    EXPECT_EQ(t.LBLCRS->text(), "7191");
    EXPECT_EQ(t.LBLIDtRS->text(), "10");
    EXPECT_EQ(t.paineis.LBLRAZAOSOCIAL->text(), "OFICINA PENDENTE LTDA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7183"});

    // back to the choice, a customer
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "LBLRAZAOSOCIAL");
    escolherTexto(t, "CMBTIPORAZAO", "CLIENTE");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA");
    EXPECT_EQ(t.LBLCRS->text(), "7181") << "the live customer, not its withdrawn twin";
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"7181", "7182"})) << "its items, 7183 being the establishment's";
}

TEST_F(TelaRelatoriosDerec, TheFiltersOfTheInboundList)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    // the sector of the chosen department (another department has a sector "GERAL" too)
    escolherTexto(t, "CMBNOME_DEPTO", "DEREC");
    EXPECT_EQ(itens(*t.CMBNOME_SETOR), (QStringList{"GERAL", "TRIAGEM"}));
    escolherTexto(t, "CMBNOME_SETOR", "GERAL");
    EXPECT_EQ(t.LBLcSetor->text(), "7181");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7181"});
    // a department change empties the sector
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBNOME_DEPTO", "DEREC");
    EXPECT_EQ(t.LBLcSetor->text(), "");

    // the purchase order, found by its text, with its validity
    digitar(t, "TXTOCC", "oc-7181");
    sairDoCampo(t);
    EXPECT_EQ(t.LBLNR_OCC->text(), "7181");
    EXPECT_EQ(t.LBLDT_VAL->text(), "20/03/2024 Prazo  5 Dias");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"7182"}));
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "LBLMPESQUISA_OCC");

    // the internal control typed as digits
    escolherAba(t, "TABGERAL", 1);
    digitar(t, "TXTCTRL_INTERNO", "123");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTCTRL_INTERNO->text(), "P000123");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"7182"}));
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLMCTRLI");
    EXPECT_EQ(t.TXTCTRL_INTERNO->text(), "");

    // the order number found by the gate, its thousands point dropped; one beyond the stored
    // range is cleared after the gate's message
    digitar(t, "TXTNR_OS", "7.183");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_OS->text(), "7183");
    EXPECT_EQ(t.LBLOS->text(), "7183");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7183"});
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLMOS");
    digitar(t, "TXTNR_OS", "99999999999");
    mensagens.esperar(NAO_LOCALIZADA, INFORMACAO);
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_OS->text(), "");
    EXPECT_EQ(t.LBLOS->text(), "0");
    clicar(t, "LBLMOS");

    // the product found by its customer part number
    escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTPNCLIENTE", "pn-501");
    suporte::teclar(t, "TXTPNCLIENTE", 13);
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "7181");
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isVisibleTo(&t));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList{"7181"});
}

TEST_F(TelaRelatoriosDerec, TheOwnDocumentTheNfeAndTheManufacturerChecks)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    escolherAba(t, "TABGERAL", 3);
    // the own document's frame under its caption, the label that clears it under its own
    auto* proprio = t.findChild<Moldura*>(QStringLiteral("FRADOC_PROPRIO"));
    ASSERT_NE(proprio, nullptr);
    EXPECT_EQ(proprio->title(), "Documento Fiscal Proprio");
    EXPECT_EQ(t.LBLMDOCFISCAL->text(), "DOCUMENTO FISCAL - PROPRIO");
    digitar(t, "TXTDOCFISCAL", "123");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTDOCFISCAL->text(), "123");
    t.TXTDOCFISCAL->clear();
    digitar(t, "TXTDOCFISCAL", "99999999999");
    mensagens.esperar(NAO_LOCALIZADO_LIVRO);
    sairDoCampo(t);
    EXPECT_EQ(t.TXTDOCFISCAL->text(), "");

    // the NF-e of another party out of range: the filter's own message, the field cleared
    escolherAba(t, "TABGERAL", 0);
    digitar(t, "TXTNR_NFE", "99999999999");
    mensagens.esperar(NAO_LOCALIZADO_LIVRO);
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNR_NFE->text(), "");
    EXPECT_EQ(t.LBLTpNf->text(), "1");

    escolherAba(t, "TABGERAL", 2);
    mensagens.esperar(
        QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"));
    escolherTexto(t, "CMBFABRICANTE", "SEM MARCAS");
    EXPECT_FALSE(t.CMBMARCA->isVisibleTo(&t));
}

// The product's eraser empties the chosen product and what was typed to find it, and gives the
// grouping by product back (unticked, as the choice left it); the result shown is withdrawn, as
// after a choice.
TEST_F(TelaRelatoriosDerec, TheProductsEraserEmptiesTheSearchAndGivesTheGroupingByProductBack)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    escolherAba(t, "TABGERAL", 2);
    // the product kinds stand in the frame the screen names FRATIPODEESTOQUE
    auto* tipos = t.findChild<QWidget*>(QStringLiteral("FRATIPODEESTOQUE"));
    ASSERT_NE(tipos, nullptr);
    EXPECT_EQ(t.painel.OPTTIPO_SERVICO->parentWidget(), tipos);
    digitar(t, "TXTPNCLIENTE", "pn-501");
    suporte::teclar(t, "TXTPNCLIENTE", 13);
    ASSERT_EQ(t.painel.LBLCODPROD->text(), "7181");
    EXPECT_TRUE(t.CHKAGRP_PRODUTO->isHidden());
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.TABGERAL->TabVisible(7));

    escolherAba(t, "TABGERAL", 2);
    clicar(t, "BTAPAGADOR");
    for (QLabel* r : {t.painel.LBLCODPROD, t.painel.LBLCODIGO, t.painel.LBLPNCLIENTE, t.painel.LBLPRODUTO})
        EXPECT_EQ(r->text(), QString()) << r->objectName().toStdString();
    EXPECT_EQ(t.painel.TXTPNCLIENTE->text(), "");
    EXPECT_EQ(t.painel.TXTCODPECA->text(), "");
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isHidden()) << "the grouping by product is offered again";
    EXPECT_EQ(t.CHKAGRP_PRODUTO->Value(), 0);
    // the list searched for the product is withdrawn: printed now, it would head the product's
    // items as every product's
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;

    // a product found after a search withdraws the list of every product the same way
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.TABGERAL->TabVisible(7));
    ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
    escolherAba(t, "TABGERAL", 2);
    digitar(t, "TXTPNCLIENTE", "pn-501");
    suporte::teclar(t, "TXTPNCLIENTE", 13);
    ASSERT_EQ(t.painel.LBLCODPROD->text(), "7181");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
    clicar(t, "BTAPAGADOR");

    // and it stays offered on the summed page, through a cancel and a new report
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", PROCESSO);
    escolherTexto(t, "CMBOPCAO", ENTRADA);
    clicar(t, "OPTSINTETICO");
    EXPECT_TRUE(t.visivel("CHKAGRP_PRODUTO"));
}

// Whatever changes a filter after a search withdraws the list found and offers the search again,
// the clear labels and the equipment cascade included: the printout builds its report key and its
// heading from the filters standing when Imprimir is pressed ("+STATUS", "+OCC", the party, the
// dates), so the list of one status, order or party, printed after its clear, came out under
// another layout and heading than the one it was searched by.
TEST_F(TelaRelatoriosDerec, EveryChangeOfAFilterAfterASearchWithdrawsTheListFound)
{
    suporte::executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
    using Passo = std::function<void(DEREC_FRMRELATORIOS&)>;
    const auto legenda = [](const char* nome) {
        return [nome](DEREC_FRMRELATORIOS& t) {
            // the page that holds the clear label in front, as the user sees it
            auto* l = t.findChild<QWidget*>(QString::fromUtf8(nome));
            ASSERT_NE(l, nullptr) << nome;
            for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
                if (t.TABGERAL->pagina(i)->isAncestorOf(l)) escolherAba(t, "TABGERAL", i);
            clicar(t, l->objectName());
        };
    };
    struct Caso {
        const char* nome;
        Passo antes, depois;
    };
    const Passo nada = [](DEREC_FRMRELATORIOS&) {};
    std::vector<Caso> casos;
    for (const char* l : {"LBLMDEPTO", "LBLMSETOR", "LBLMCCSP", "LBLMSPS", "LBLMPESQUISA_OCC",
                          "LBLMSITITEM", "LBLMStDEV", "LBLMSITPROD", "LBLMDM", "LBLMSIT_OS", "LBLMOS", "LBLMCTRLI",
                          "LBLMSERIE", "LBLMSERIALCLI", "LBLMDOCUMENTO"})
        casos.push_back({l, nada, legenda(l)});
    casos.push_back({"LBLMSERVIÇO", nada, [](DEREC_FRMRELATORIOS& t) {
                         escolherAba(t, "TABGERAL", 1);
                         clicar(t, t.LBLMSERVICO->objectName());
                     }});
    casos.push_back({"the party dropped by a click on its name",
                     [](DEREC_FRMRELATORIOS& t) {
                         escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA");
                         ASSERT_EQ(t.LBLCRS->text(), "7181");
                     },
                     [](DEREC_FRMRELATORIOS& t) {
                         escolherAba(t, "TABGERAL", 0);
                         clicar(t, "LBLRAZAOSOCIAL");
                         EXPECT_EQ(t.LBLCRS->text(), "");
                     }});
    casos.push_back({"another month typed",
                     [](DEREC_FRMRELATORIOS& t) {
                         escolherTexto(t, "CMBFILTRO", "NF ENTRADA");
                         escolherTexto(t, "CMBDATA", "MES/ANO");
                         digitar(t, "MSKDATA", "032024");
                     },
                     [](DEREC_FRMRELATORIOS& t) {
                         escolherAba(t, "TABGERAL", 0);
                         t.paineis.MSKDATA->setCursorPosition(0);
                         digitar(t, "MSKDATA", "02");
                         ASSERT_EQ(t.paineis.MSKDATA->text(), "02/2024");
                     }});
    casos.push_back({"a manufacturer chosen", nada, [this](DEREC_FRMRELATORIOS& t) {
                         escolherAba(t, "TABGERAL", 2);
                         mensagens.esperar(QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM "
                                                          "CADASTRO DE FABRICANTES MARCA"));
                         escolherTexto(t, "CMBFABRICANTE", "SEM MARCAS");
                     }});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
        c.antes(t);
        clicar(t, "BTPESQUISAR");
        ASSERT_TRUE(t.TABGERAL->TabVisible(7));
        ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
        c.depois(t);
        EXPECT_FALSE(t.TABGERAL->TabVisible(7));
        EXPECT_TRUE(t.visivel("BTPESQUISAR"));
        for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;
        Registro::descarregarTudo();
    }
}

// A product chosen in the product lookup comes back as the lookup writes it for this screen: the
// four labels and the chosen frame, and the search offered again in place of the result shown
// (its print and export go). The grouping box "PRODUTO" keeps its place and its tick (only the
// panel's own search takes it away); the next summed search keeps to that product, and the eraser
// brings the entry back with the box where it was.
TEST_F(TelaRelatoriosDerec, AProductChosenInTheLookupFiltersTheReportAndLeavesTheGroupingBox)
{
    dialogs::REGISTRAR_TELAS();
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "BTPESQUISAR");
    const QStringList todos = coluna(*t.GRIDDADOS, 3);
    ASSERT_GT(todos.size(), 1);
    ASSERT_FALSE(t.visivel("BTPESQUISAR"));

    escolherAba(t, "TABGERAL", 2);
    telas.escolherProdutoNaConsulta("placa pendente");
    clicar(t, "BTCSTPRODUTO");
    EXPECT_EQ(G_CONTEXTO, "RELATORIO DEREC");
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "7181");
    EXPECT_EQ(t.painel.LBLCODIGO->text(), "7181");
    EXPECT_EQ(t.painel.LBLPRODUTO->text(), "PLACA PENDENTE");
    EXPECT_EQ(t.painel.LBLPNCLIENTE->text(), "PN-501");
    EXPECT_FALSE(t.visivel("FRAPRODUTO"));
    EXPECT_TRUE(t.visivel("FRAPRODUTO_SELECIONADO"));
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isHidden());
    EXPECT_EQ(t.CHKAGRP_PRODUTO->Value(), 1);
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(7)) << "the summed list of every product is withdrawn";
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL"}) EXPECT_FALSE(t.visivel(b)) << b;

    // a box changed on the grouping page offers the search again
    escolherAba(t, "TABGERAL", 8);
    clicar(t, "CHKAGRP_DATA");
    clicar(t, "CHKAGRP_DATA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), QStringList{"PLACA PENDENTE"});

    escolherAba(t, "TABGERAL", 2);
    clicar(t, "BTAPAGADOR");
    EXPECT_EQ(t.painel.LBLCODPROD->text(), "");
    EXPECT_TRUE(t.visivel("FRAPRODUTO"));
    EXPECT_FALSE(t.CHKAGRP_PRODUTO->isHidden());
    EXPECT_EQ(t.CHKAGRP_PRODUTO->Value(), 1);
}

// The other party's NF-e: Enter in the number or the date offers the search again and keeps the
// key; a number box left empty withdraws nothing; the caption clears both, offers the search and
// puts the cursor back in the number; the handlers report under their own codes.
TEST_F(TelaRelatoriosDerec, TheOtherPartysNfeKeysLeavingAndClearing)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    const auto pesquisar = [&t] {
        clicar(t, "BTPESQUISAR");
        ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
        escolherAba(t, "TABGERAL", 0);
    };
    pesquisar();
    t.moverFoco(t.TXTNR_NFE);
    sairDoCampo(t);
    EXPECT_TRUE(t.visivel("BTIMPRIMIR")) << "an empty number withdraws nothing";

    struct Tecla {
        const char* caixa;
        int tecla;
        bool passa;
        bool retira;
    };
    const Tecla teclas[] = {
        {"TXTNR_NFE", '7', true, false}, {"TXTNR_NFE", ',', false, false}, {"TXTNR_NFE", 'a', false, false},
        {"TXTNR_NFE", 13, true, true},   {"MSKDT_NFE", '1', true, false},  {"MSKDT_NFE", '.', false, false},
        {"MSKDT_NFE", 13, true, true},
    };
    for (const Tecla& c : teclas) {
        SCOPED_TRACE(std::string(c.caixa) + " " + std::to_string(c.tecla));
        if (!t.visivel("BTIMPRIMIR")) pesquisar();
        int k = c.tecla;
        if (QLatin1String(c.caixa) == "TXTNR_NFE") t.TXTNR_NFE->KeyPress(k);
        else t.MSKDT_NFE->KeyPress(k);
        EXPECT_EQ(k != 0, c.passa);
        EXPECT_EQ(!t.visivel("BTIMPRIMIR"), c.retira);
    }
    // the sector list takes no key
    int k = 'G';
    t.CMBNOME_SETOR->KeyPress(k);
    EXPECT_EQ(k, 0);

    // the caption clears number and date and offers the search, the cursor in the number
    pesquisar();
    t.TXTNR_NFE->setText(QStringLiteral("123"));
    t.MSKDT_NFE->setTextValue(QStringLiteral("01/03/2024"));
    clicar(t, "LBLMDOCTERCEIRO");
    EXPECT_EQ(t.TXTNR_NFE->text(), "");
    EXPECT_EQ(t.MSKDT_NFE->text(), "__/__/____");
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.controleComFoco(), t.TXTNR_NFE);

    // a failure of the number's check is reported under its own code
    core::INSTALAR_RELATORIO_ERROS();
    suporte::executar("RENAME TABLE FISCAL_ARQLF_NFE_TERCEIRO TO fiscal_nfe_terceiro_fora");
    struct Volta {
        ~Volta() { suporte::executar("RENAME TABLE fiscal_nfe_terceiro_fora TO FISCAL_ARQLF_NFE_TERCEIRO"); }
    } volta;
    digitar(t, "TXTNR_NFE", "123");
    mensagens.esperarRelatorioErro(1, "L-0523-05061", "TXTNR_NFE_LostFocus");
    testing::internal::CaptureStderr();
    EXPECT_THROW(sairDoCampo(t), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
}

// A statistics load that the server refuses is reported under the load's code and the name the
// error log knows it by (its leading apostrophe and trailing blank included).
TEST_F(TelaRelatoriosDerec, AFailingStatisticsLoadIsReportedUnderItsOwnCodeAndStoredName)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    escolherAba(t, "TABGERAL", 5);
    escolherTexto(t, "CMBSTATUS", "AGUARDANDO NF");
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_PRODUTO");
    std::pair<QString, QString> relatado;
    plataforma::ui::definirRelatorErro(
        [&](plataforma::ui::Form*, const plataforma::ErroExecucao&) { relatado = {G_COD_ERRO, G_PROCEDIMENTO}; });
    suporte::executar("RENAME TABLE zxtemp_relderec TO zxtemp_relderec_fora");
    struct Restaurar {
        ~Restaurar() { suporte::executar("RENAME TABLE zxtemp_relderec_fora TO zxtemp_relderec"); }
    } restaurar;
    clicar(t, "BTESTATISTICA");
    EXPECT_EQ(relatado, (std::pair<QString, QString>{QStringLiteral("D-0147-00126"),
                                                     QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ")}));
}

TEST_F(TelaRelatoriosDerec, TheSummedSearchGroupsTheItemsOfTheTickedBoxes)
{
    suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = IF(IDRNF = 7182, 2, 1)");
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    t.show();  // on the screen: how far the result grid is scrolled sideways is seen
    escolherAba(t, "TABGERAL", 5);
    escolherTexto(t, "CMBSTATUS", "AGUARDANDO NF");
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTSINTETICO");
    EXPECT_EQ(t.TABGERAL->Tab(), 8);
    // no box ticked: the grouping is asked for
    mensagens.esperar(
        QStringLiteral("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO "
                       "OU NOTA FISCAL OU "
                       "STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));

    // the awaiting items of product 7182 (three) and 7183 (one of quantity 2, with two customer part
    // numbers)
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"3", "2"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"FONTE PENDENTE", "MODULO PENDENTE"}));
    // what it counts: two groups, holding five pieces on four units
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Grupos");
    EXPECT_EQ(t.LBLQTDE_REG->text(), QString::fromUtf8("Quantidade Total >> 5 Peça(s) em 4 Item(ns)"));
    EXPECT_TRUE(t.visivel("LBLQTDE_REG"));
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));

    // a box changed on the grouping page offers the search again and withdraws the result, which
    // no longer belongs to the boxes shown
    escolherAba(t, "TABGERAL", 8);
    clicar(t, "CHKAGRP_DATA");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    clicar(t, "CHKAGRP_DATA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"3", "2"}));

    // the statistics of the same choice: this workstation's groups, in order of first appearance,
    // another workstation's rows kept and not shown
    suporte::executar(
        "INSERT INTO zxtemp_relderec (ITEM, CODPROD, QTDE, SIT_REG, COMPUTADOR) VALUES "
        "(1, 7181, 9, 'E', 'ESTACAO02')");
    ASSERT_TRUE(t.visivel("BTESTATISTICA"));
    clicar(t, "BTESTATISTICA");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 5);
    // they come up showing their first columns: the quantity right beside the group number
    EXPECT_EQ(t.GRIDDADOS->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(t.GRIDDADOS->columnViewportPosition(1), t.GRIDDADOS->larguraFixas());
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"1", "3"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"MODULO PENDENTE", "FONTE PENDENTE"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 4), (QStringList{"PN-503", "PN-502"}));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Registros >> 4");
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO01'"), 2);
    EXPECT_EQ(suporte::contar("zxtemp_relderec", "COMPUTADOR = 'ESTACAO02'"), 1);
    {
        // a fill the server refuses is reported under the fill's own code, not the load's
        core::INSTALAR_RELATORIO_ERROS();
        suporte::executar("RENAME TABLE zxtemp_relderec TO zxtemp_relderec_fora");
        struct Volta {
            ~Volta() { suporte::executar("RENAME TABLE zxtemp_relderec_fora TO zxtemp_relderec"); }
        } volta;
        mensagens.esperarRelatorioErro(1, "D-0147-00127", "'CARREGAR_GRIDPDCIA_FISCAL");
        testing::internal::CaptureStderr();
        EXPECT_THROW(clicar(t, "BTESTATISTICA"), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
    }

    // the item-by-item search of the same choice lists those four units, one line each, and tells
    // the same totals
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTANALITICO");
    // the summed list found before is withdrawn: the item list's print would read it as no item
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_FALSE(t.visivel("BTEXCEL"));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.TABGERAL->TabVisible(7));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 4 Items");
    EXPECT_EQ(t.LBLQTDE_REG->text(), QString::fromUtf8("Quantidade Total >> 5 Peça(s) em 4 Item(ns)"));
    EXPECT_TRUE(t.visivel("LBLQTDE_REG"));
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTSINTETICO");
    // and so is the item list, under the summed mode, whose search is offered
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // the own fiscal document and the exit-control protocol narrow the summed search: the own
    // NF-e 123 took out item 7182; protocol 91 holds the fiscal document of item 7182
    escolherAba(t, "TABGERAL", 3);
    digitar(t, "TXTDOCFISCAL", "123");
    sairDoCampo(t);
    ASSERT_EQ(t.TXTDOCFISCAL->text(), "123");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"MODULO PENDENTE"}));
    escolherAba(t, "TABGERAL", 3);
    t.TXTDOCFISCAL->clear();
    suporte::executar("INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (81, 7181)");
    suporte::executar("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM) VALUES (81, 91)");
    suporte::executar("INSERT INTO derec_ctrls_protocolo (NR_ERM) VALUES (91)");
    digitar(t, "TXTNR_ERM", "91");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"MODULO PENDENTE"}));
    escolherAba(t, "TABGERAL", 3);
    t.TXTNR_ERM->clear();

    // nothing found (the items settled meanwhile): the result page goes
    suporte::executar("UPDATE fiscal_lfrelretorno SET SIT_REG = 'X'");
    t.ATUALIZAR_PESQUISA();
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_FALSE(t.visivel("LBLQTDE_REG"));

    // statistics that count nothing leave the grid in their own layout (the group number 900
    // wide, the quantity 1000), not in the summed search's (1500 and 1200)
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    clicar(t, "BTESTATISTICA");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_EQ(t.GRIDDADOS->Cols(), 5);
    EXPECT_EQ(t.GRIDDADOS->ColWidth(0), 900);
    EXPECT_EQ(t.GRIDDADOS->ColWidth(1), 1000);
    EXPECT_EQ(t.CONTADOR_ITENS, 0);
}

namespace {

// The fiscal pending lists whose read fails are reported under the names the error log knows,
// the leading apostrophe and the trailing blank included.
TEST_F(TelaRelatoriosDerec, AFailingFiscalListIsReportedUnderTheNameTheErrorLogKnows)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    std::vector<std::pair<QString, QString>> relatados;
    definirRelatorErro([&](Form*, const ErroExecucao&) { relatados.emplace_back(G_COD_ERRO, G_PROCEDIMENTO); });
    suporte::executar("RENAME TABLE fiscal_lfrelretorno TO fiscal_lfrelretorno_fora");
    const auto volta =
        qScopeGuard([] { suporte::executar("RENAME TABLE fiscal_lfrelretorno_fora TO fiscal_lfrelretorno"); });
    t.CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    ASSERT_FALSE(relatados.empty());
    EXPECT_EQ(relatados.back(), std::make_pair(QStringLiteral("D-0147-00059"),
                                               QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL_DETALHADA ")));
    relatados.clear();
    t.CARREGAR_GRIDPDCIA_FISCAL();
    ASSERT_FALSE(relatados.empty());
    EXPECT_EQ(relatados.back(), std::make_pair(QStringLiteral("D-0147-00109"), QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL")));
}

}  // namespace

// Another report starts with no party chosen: the party list is reloaded empty, and a party
// kept from the report before would head its printout while its search lists every party's items.
TEST_F(TelaRelatoriosDerec, AnotherReportStartsWithNoPartyChosen)
{
    DEREC_FRMRELATORIOS& t = relatorio(ENTRADA);
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"7181", "7182", "7183"}));

    escolherTexto(t, "CMBOPCAO", REPARO);
    escolherTexto(t, "CMBOPCAO", ENTRADA);
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_FALSE(t.visivel("FRAMOSTRARRS"));
    for (const QLabel* r : {t.LBLCRS, t.LBLCMZ, t.LBLTIPOCST_RS, t.paineis.LBLRAZAOSOCIAL})
        EXPECT_EQ(r->text(), QString()) << r->objectName().toStdString();
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), (QStringList{"7181", "7182", "7183", "7186", "7187"}));
}
