// The report centre's pending lists and technician list as a user goes through them: the service
// consultation of process 675, the repair pendency of process 7252 (this workstation's work rows,
// the fill's failure ending in the error report), the technician production list of process 7670
// over the workshop's pending rows (today 16/03/2026), and the demo user's path from the main
// window.

#include "support/oficina.h"
#include "support/suporte.h"

#include <QSignalBlocker>

#include "oficina_pendencias.h"

#include "reports/KORVANTE_FRMCSTRELEST.h"
#include "reports/KORVANTE_FRMGERENCIADOR.h"
#include "reports/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"
#include "dialogs/telas.h"
#include "purchasing/telas.h"
#include "receiving/telas.h"
#include "service/telas.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/sistema.h"


using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using reports::KORVANTE_FRMCSTRELEST;

namespace {

const QString ATENCAO = QStringLiteral("ATENÇÃO");
const QString NAO_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
const QString SUCESSO = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");

// What the rows of the list print in column `coluna` (its first ten characters: a date), in the
// order printed over the document's pages: a row is a line whose first run, at column 0, is its
// item number.
QStringList colunaImpressa(const ImpressorasTeste::Documento& d, int coluna)
{
    QStringList r;
    for (const auto& p : d.paginas)
        for (int n = 0; n < p.linhas(); ++n) {
            const auto trechos = p.linha(n);
            bool item = false;
            if (trechos.empty() || trechos.front().coluna != 0) continue;
            trechos.front().texto.trimmed().toInt(&item);
            if (!item) continue;
            for (const auto& t : trechos)
                if (t.coluna == coluna) r << t.texto.left(10);
        }
    return r;
}

// The first line of the page that holds `texto` ("" when none).
QString linhaCom(const ImpressorasTeste::Pagina& p, const QString& texto)
{
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).contains(texto)) return p.texto(n);
    return {};
}

void registrar()
{
    core::INSTALAR_RELATORIO_ERROS();
    reports::REGISTRAR_TELAS();
    purchasing::REGISTRAR_TELAS();
    dialogs::REGISTRAR_TELAS();
    service::REGISTRAR_TELAS();
    receiving::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();
}

QStringList coluna(const Grade& g, int c)
{
    QStringList r;
    for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
    return r;
}

class CentroPendencias : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        registrar();
        relatorios::carregarPendencias();
        G_DATA_HOJE = QStringLiteral("16/03/2026");
    }
    static KORVANTE_FRMCSTRELEST& abrir(const char* modo, const char* processo, const char* opcao = nullptr)
    {
        G_CONTEXTO = QString::fromUtf8(modo);
        auto& t = static_cast<KORVANTE_FRMCSTRELEST&>(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCSTRELEST")));
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        if (opcao) escolherTexto(t, "CMBOPCAO", QString::fromUtf8(opcao));
        return t;
    }
    // The technician list of TEC BETO for May 2026, ready to search.
    static KORVANTE_FRMCSTRELEST& listaDoTecnico()
    {
        KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO TECNICO", "PRODUÇÃO TECNICA", "T01-PRODUÇÃO TECNICA");
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBDATA", QStringLiteral("MES/ANO"));
        digitar(t, "MSKDATA", QStringLiteral("052026"));
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_TECNICO);
        escolherTexto(t, "CMBTECNICO", QStringLiteral("TEC BETO"));
        return t;
    }
    static void cliente(KORVANTE_FRMCSTRELEST& t, const char* nome = "CLIENTE ALFA")
    {
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        escolherTexto(t, "CMBRAZAOSOCIAL", QString::fromUtf8(nome));
    }
};

TEST_F(CentroPendencias, TheServiceConsultationListsTheItemsBeingRepaired)
{
    KORVANTE_FRMCSTRELEST& t = abrir("CONSULTAR SERVICO", "CONSULTAR SERVIÇO");
    EXPECT_EQ(t.LBLcREL->text(), "45");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_RESULTADO);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 31);
    const QStringList os = coluna(*t.GRIDDADOS, 1);
    for (const char* n : {"7102", "7103", "7705", "7706"}) EXPECT_EQ(os.count(QString::fromLatin1(n)), 1) << n;
    EXPECT_EQ(os.count(QStringLiteral("7701")), 2) << "one row per part number";
    for (const char* n : {"7702", "7703", "7704", "7101"}) EXPECT_FALSE(os.contains(QString::fromLatin1(n))) << n;
    const int empresa = static_cast<int>(os.indexOf(QStringLiteral("7705"))) + 1;
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(empresa, 5), "EMPRESA");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(empresa, 6), QString::fromUtf8("SERVIÇO INTERNO"));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(os.indexOf(QStringLiteral("7706")) + 1, 6), "ALFA NORTE FILIAL");
    const int alfa = static_cast<int>(os.indexOf(QStringLiteral("7102"))) + 1;
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(alfa, 13), "000004711");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(alfa, 17), "6");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(os.size()));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_TRUE(t.visivel(b)) << b;
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    // the consultation has no total: no "QTDE  TOTAL" caption stands over nothing; the options
    // frame's captionless button, with no action, is not offered
    EXPECT_FALSE(t.visivel("LBLQTDE_REG"));
    EXPECT_FALSE(t.visivel("BTLIMPA_PESQUISA"));

    // a day no order entered on: the message, the result withdrawn
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    escolherTexto(t, "CMBDATA", QStringLiteral("DIA/MES/ANO"));
    digitar(t, "MSKDATA", QStringLiteral("02012026"));
    mensagens.esperar(NAO_LOCALIZADO, EXCLAMACAO, ATENCAO);
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_FALSE(t.visivel(b)) << b;
    EXPECT_FALSE(t.visivel("BTPESQUISAR")) << "the same search is not run twice";
    // another day typed into the box is another search
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    teclar(t, "MSKDATA", 8);
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
}

TEST_F(CentroPendencias, TheRepairPendencyFillsThisWorkstationsRowsAndSumsByProduct)
{
    executar("INSERT INTO relatorio_pdciaservico (NR_OS, QTDE, SIT_REG, COMPUTADOR) VALUES (1, 1, 'E', 'OUTRA')");
    // the code and customer part number are the item's as received, never its product's: one item
    // received with its own, one with neither
    executar("UPDATE fiscal_lfrelretorno SET CODIGO = 'REC-7707', PN_CLIENTE = 'PN-REC' WHERE NR_OS = 7707");
    executar("UPDATE fiscal_lfrelretorno SET CODIGO = NULL, PN_CLIENTE = NULL WHERE NR_OS = 7708");
    KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C06-PENDENCIA CTRLEP");
    EXPECT_EQ(t.LBLcREL->text(), "383");
    cliente(t);
    clicar(t, "BTPESQUISAR");
    const auto semCodigo = consultar("SELECT CODIGO, PN_CLIENTE FROM relatorio_pdciaservico WHERE NR_OS = 7708");
    ASSERT_FALSE(semCodigo.eof());
    EXPECT_TRUE(semCodigo["CODIGO"].ehNulo()) << "not the product's code";
    EXPECT_TRUE(semCodigo["PN_CLIENTE"].ehNulo()) << "not the product's customer part number";
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"7707", "7707", "7708"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), QStringList({"REC-7707", "REC-7707", ""}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 4), QStringList({"PN-REC", "PN-REC", ""}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 27), "RSTR");
    QStringList restricoes = coluna(*t.GRIDDADOS, 27);
    restricoes.sort();
    EXPECT_EQ(restricoes, QStringList({"", "FALTA PECA", "PN DIVERGENTE"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 10), QStringList({"SC-7707", "SC-7707", "SC-7708"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    const QString estacao = sistema::nomeComputador();
    EXPECT_EQ(contar(QStringLiteral("relatorio_pdciaservico"), QStringLiteral("COMPUTADOR = ?"), {estacao}), 2);
    EXPECT_EQ(contar(QStringLiteral("relatorio_pdciaservico"), QStringLiteral("COMPUTADOR = 'OUTRA'")), 1);

    // the summed form by product: the twice-restricted order counted once
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Cols(), 5);
    // (the code shown is the item's as received: none for 7708's product 7150)
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), QStringList({"", "REC-7707"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"1", "1"}));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Registros >> 2");
    EXPECT_EQ(t.estado.CHAVE_SINTETICO, "+PRODUTO");

    // a failure while the rows are written: the error report, the earlier rows kept
    executar(
        "CREATE TRIGGER falha_pdciaservico BEFORE INSERT ON relatorio_pdciaservico FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS falha_pdciaservico"); }
    } remover;
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    clicar(t, "OPTANALITICO");
    mensagens.esperarRelatorioErro(1, "K-0226-00059", "GRAVAR_RELATORIO_PDCIASERVICO");
    EXPECT_THROW(clicar(t, "BTPESQUISAR"), ProgramaEncerrado);
    EXPECT_EQ(contar(QStringLiteral("relatorio_pdciaservico"), QStringLiteral("COMPUTADOR = ?"), {estacao}), 2);
}

TEST_F(CentroPendencias, TheTechnicianListAsksForTheTechnicianAndListsTheMonthsSessions)
{
    KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO TECNICO", "PRODUÇÃO TECNICA", "T01-PRODUÇÃO TECNICA");
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    escolherTexto(t, "CMBDATA", QStringLiteral("MES/ANO"));
    digitar(t, "MSKDATA", QStringLiteral("052026"));
    mensagens.esperar(QString::fromUtf8("Informação Obrigatoria Ausente !! Nome do Técnico !! não Foi Informado * "
                                        "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO,
                      QString::fromUtf8("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));

    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_TECNICO);
    escolherTexto(t, "CMBTECNICO", QStringLiteral("TEC BETO"));
    EXPECT_EQ(t.LBLCF_TEC->text(), "7801");
    for (const char* forma : {"OPTANALITICO", "OPTSINTETICO"}) {
        SCOPED_TRACE(forma);
        escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
        clicar(t, QString::fromLatin1(forma));
        clicar(t, "BTPESQUISAR");
        ASSERT_EQ(t.GRIDDADOS->Cols(), 20);
        EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"7101", "7101"}));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 14), QStringList({"TEC BETO", "TEC BETO"}));
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    }
}

TEST_F(CentroPendencias, TheTechnicianSheetPrintsEachWorkSessionWithItsOwnFinish)
{
    // order 7101's two sessions of May: one printed line each, told apart by the session's finish,
    // in the general layout and in the customer's
    KORVANTE_FRMCSTRELEST& t = listaDoTecnico();
    impressoras.instalar({"LASER"});
    for (bool porCliente : {false, true}) {
        SCOPED_TRACE(porCliente ? "by customer" : "general");
        if (porCliente) cliente(t);
        clicar(t, "BTPESQUISAR");
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(SUCESSO);
        clicar(t, "BTIMPRIMIR");
        const auto& p = impressoras.documentos().back().paginas.at(0);
        QStringList sessoes;
        for (int n = 0; n < p.linhas(); ++n)
            if (p.texto(n).contains(QStringLiteral("6:007101")))
                sessoes << p.texto(n).section(QStringLiteral(" | "), 1);
        ASSERT_EQ(sessoes.size(), 2) << sessoes.join(QLatin1Char('\n')).toStdString();
        EXPECT_NE(sessoes[0], sessoes[1]) << "two sessions, two different lines";
        const QString ambas = sessoes.join(QLatin1Char('\n'));
        for (const char* fim : {"01/05/2026 - 09:30:00", "31/05/2026 - 14:45:00"})
            EXPECT_EQ(ambas.count(QString::fromLatin1(fim)), 1) << fim << "\n" << ambas.toStdString();
    }
}

TEST_F(CentroPendencias, TheLoadersNoControlReachesFillTheGridAndLeaveTheFilters)
{
    KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C02-PENDENCIA DE REPARO");
    cliente(t);
    t.MSKDT_NFE->setTextValue(QStringLiteral("10/03/2026"));
    // the fiscal grid of the consultation's process: 29 columns, or 31 wide; the invoice-date box kept
    t.LBLPSE->setText(QStringLiteral("675"));
    for (const char* grid : {"NORMAL", "DETALHADA"}) {
        SCOPED_TRACE(grid);
        t.CMBGRID->setTextValue(QString::fromLatin1(grid));
        t.GRIDDADOS->setFixedCols(1);
        t.CARREGAR_GRIDPDCIA_FISCAL();
        EXPECT_EQ(t.GRIDDADOS->Cols(), QLatin1String(grid) == QLatin1String("DETALHADA") ? 31 : 29);
        EXPECT_EQ(t.GRIDDADOS->FixedRows(), 1);
        EXPECT_EQ(t.GRIDDADOS->FixedCols(), 0);
        // CLIENTE ALFA's items whose own status is up to 299 (the grid has no invoice filter)
        const QStringList os = coluna(*t.GRIDDADOS, 1);
        EXPECT_EQ(os.size(), 11);
        EXPECT_TRUE(os.contains(QStringLiteral("7709")));
        EXPECT_FALSE(os.contains(QStringLiteral("7101"))) << "at 600";
        EXPECT_EQ(t.MSKDT_NFE->text(), "10/03/2026");
        EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 11 Items");
        EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCSTRELEST::ABA_RESULTADO);
    }
    // the earlier grid of report 45: the items of the invoice date, in the service-order report layout
    t.LBLPSE->setText(QStringLiteral("7252"));
    t.CARREGAR_GRID_PDCIA_SERVICO();
    EXPECT_EQ(t.GRIDDADOS->Cols(), 31);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"7102", "7103"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 13), "000004711");
}

// A loader that fails reports under its code and the name it stores, the leading apostrophe
// (and the trailing blank) included.
TEST_F(CentroPendencias, AFailingListReportsUnderItsStoredName)
{
    enum class Lista { Tecnico, Fiscal, Consulta };
    struct Caso {
        Lista lista;
        const char* tabela;
        const char* codigo;
        const char* nome;
        long long nr;  // the error's number, counted within the screen's procedure
    };
    const Caso casos[] = {
        {Lista::Tecnico, "os_arquivo_servico_relfichatecnica", "K-0226-00059", "'CARREGAR_GRIDFICHATECNICA", 1},
        {Lista::Fiscal, "fiscal_lfrelretorno", "K-0226-00109", "'CARREGAR_GRIDPDCIA_FISCAL", 2},
        {Lista::Consulta, "fiscal_lfrelretorno", "K-0226-00059", "'CARREGAR_GRIDPDCIA_SERVICO_1 ", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        KORVANTE_FRMCSTRELEST& t = c.lista == Lista::Consulta
                                       ? abrir("CONSULTAR SERVICO", "CONSULTAR SERVIÇO")
                                       : abrir("RELATORIO TECNICO", "PRODUÇÃO TECNICA", "T01-PRODUÇÃO TECNICA");
        if (c.lista != Lista::Consulta) {
            escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
            escolherTexto(t, "CMBDATA", QStringLiteral("MES/ANO"));
            digitar(t, "MSKDATA", QStringLiteral("052026"));
            escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_TECNICO);
            escolherTexto(t, "CMBTECNICO", QStringLiteral("TEC BETO"));
        }
        executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QLatin1String(c.tabela)));
        mensagens.esperarRelatorioErro(c.nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        testing::internal::CaptureStderr();
        if (c.lista == Lista::Fiscal) EXPECT_THROW(t.CARREGAR_GRIDPDCIA_FISCAL(), ProgramaEncerrado);
        else EXPECT_THROW(clicar(t, "BTPESQUISAR"), ProgramaEncerrado);
        testing::internal::GetCapturedStderr();
        executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QLatin1String(c.tabela)));
        EXPECT_TRUE(mensagens.consumido());
        Registro::descarregarTudo();
    }
}

TEST_F(CentroPendencias, TheTechnicianSheetPrintsTheListOnALandscapeSheetPerCopy)
{
    // 40 sessions of May: 38 rows on the first page, the others on the second
    executar(
        "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, "
        "TOT_HORA, SIT_REG) SELECT 7101, 7801, '2026-05-02', '08:00:00', '2026-05-02', '08:30:00', 30, 'E' "
        "FROM seq_1_to_38");
    // the order's sessions by their finish: 01/05, the 38 of 02/05, 31/05
    QStringList porFim{QStringLiteral("01/05/2026")};
    for (int i = 0; i < 38; ++i) porFim << QStringLiteral("02/05/2026");
    porFim << QStringLiteral("31/05/2026");
    KORVANTE_FRMCSTRELEST& t = listaDoTecnico();
    clicar(t, "BTPESQUISAR");
    ASSERT_EQ(t.GRIDDADOS->Rows(), 41);

    impressoras.instalar({"LASER"});
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    ASSERT_EQ(impressoras.documentos().size(), 2u) << "one job per copy";
    for (const auto& d : impressoras.documentos()) {
        ASSERT_EQ(d.paginas.size(), 2u);
        const auto& p1 = d.paginas[0];
        EXPECT_EQ(p1.formato.orientacao, impressao::PAISAGEM);
        EXPECT_FALSE(linhaCom(p1, QString::fromUtf8("15:PRODUÇÃO TECNICA")).isEmpty()) << "the process as title";
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("Filtro.: Data Reparo MES/ANO 05/2026")).isEmpty());
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("175:Foram selecionados >> 40 Items")).isEmpty());
        const QString titulos = linhaCom(p1, QStringLiteral("0:Item"));
        EXPECT_TRUE(titulos.contains(QStringLiteral("80:CLIENTE"))) << titulos.toStdString();
        EXPECT_TRUE(titulos.contains(QStringLiteral("175:TECNICO"))) << titulos.toStdString();
        const QString primeira = linhaCom(p1, QStringLiteral("0: 1 "));
        EXPECT_TRUE(primeira.contains(QStringLiteral("6:007101"))) << primeira.toStdString();
        EXPECT_TRUE(primeira.contains(QStringLiteral("175:TEC BETO"))) << primeira.toStdString();
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("0: 38 ")).isEmpty());
        EXPECT_TRUE(linhaCom(p1, QStringLiteral("0: 39 ")).isEmpty());
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("0:11114-ROSFIHCTEC")).isEmpty());
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("Versão.:1.01")).isEmpty());
        EXPECT_FALSE(linhaCom(p1, QStringLiteral("Pág .: 1 ")).isEmpty()) << "each copy from page 1";
        EXPECT_FALSE(linhaCom(d.paginas[1], QStringLiteral("0: 39 ")).isEmpty());
        EXPECT_FALSE(linhaCom(d.paginas[1], QStringLiteral("Pág .: 2 ")).isEmpty());
        EXPECT_EQ(colunaImpressa(d, 190), porFim);
    }

    // with the customer in the filter: the technician where the customer stood, the repair's finish
    cliente(t);
    clicar(t, "BTPESQUISAR");
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    EXPECT_EQ(t.estado.CHAVE_RELATORIO, "+RAZAO");
    const auto& d = impressoras.documentos().back();
    for (const auto& p : d.paginas) {
        const QString titulos = linhaCom(p, QStringLiteral("0:Item"));
        EXPECT_TRUE(titulos.contains(QString::fromUtf8("80:TÉCNICO"))) << titulos.toStdString();
        EXPECT_TRUE(titulos.contains(QStringLiteral("187:DT REPARO"))) << titulos.toStdString();
    }
    EXPECT_FALSE(linhaCom(d.paginas[0], QStringLiteral("RAZAO SOCIAL .:CLIENTE ALFA")).isEmpty());
    const QString primeira = linhaCom(d.paginas[0], QStringLiteral("0: 1 "));
    EXPECT_TRUE(primeira.contains(QStringLiteral("80:TEC BETO"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("187:01/05/2026"))) << primeira.toStdString();
    EXPECT_EQ(colunaImpressa(d, 187), porFim);
}

TEST_F(CentroPendencias, TheConsultationAndTheRepairPendencyPrintTheirLayouts)
{
    // 40 more units of CLIENTE ALFA in repair: the consultation's list takes two pages
    executar(
        "INSERT INTO os (NR_OS, CODPROD, DT_EM, SIT_REG) SELECT 7900 + seq, 7150, '2026-03-01', 'E' FROM seq_1_to_40");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) SELECT 7900 + seq, 250, 'E' FROM seq_1_to_40");
    executar(
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CODPROD, NR_NFE, DT_NFE, QTDE, SIT_REG) "
        "SELECT 7900 + seq, 7900 + seq, 1, 7190, 7150, 4730, '2026-03-02', 1, 'E' FROM seq_1_to_40");
    impressoras.instalar({"LASER"});

    KORVANTE_FRMCSTRELEST& t = abrir("CONSULTAR SERVICO", "CONSULTAR SERVIÇO");
    clicar(t, "BTPESQUISAR");
    ASSERT_GT(t.GRIDDADOS->Rows(), 40);
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(t, "BTIMPRIMIR");
    const auto& d = impressoras.documentos().back();
    ASSERT_GE(d.paginas.size(), 2u);
    EXPECT_FALSE(linhaCom(d.paginas[0], QString::fromUtf8("15:CONSULTAR SERVIÇO")).isEmpty()) << "the process as title";
    EXPECT_TRUE(linhaCom(d.paginas[0], QStringLiteral("0:Item")).contains(QStringLiteral("80:CLIENTE")));
    EXPECT_FALSE(linhaCom(d.paginas[0], QStringLiteral("0: 38 ")).isEmpty());
    EXPECT_TRUE(linhaCom(d.paginas[0], QStringLiteral("0: 39 ")).isEmpty());
    for (const auto& p : d.paginas) {
        const QString rodape = linhaCom(p, QStringLiteral("Pág .:"));
        EXPECT_TRUE(rodape.startsWith(QStringLiteral("0:0054-RDPDFISCALNF"))) << rodape.toStdString();
        EXPECT_TRUE(rodape.contains(QStringLiteral("Versão.:1.01"))) << rodape.toStdString();
    }

    // the repair pendency summed by product, the date box ticked behind the result's back (the
    // user's tick withdraws the result and its print): the summary body reads its cells by
    // heading, the date cells print empty and the program goes on
    t.Unload();
    KORVANTE_FRMCSTRELEST& r = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C02-PENDENCIA DE REPARO");
    cliente(r);
    clicar(r, "OPTSINTETICO");
    clicar(r, "CHKAGRP_PRODUTO");
    clicar(r, "BTPESQUISAR");
    ASSERT_EQ(r.GRIDDADOS->Cols(), 5);
    {
        const QSignalBlocker semAviso(r.CHKAGRP_DATA);
        r.CHKAGRP_DATA->setValue(1);
    }
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(r, "BTIMPRIMIR");
    EXPECT_EQ(r.estado.CHAVE_SINTETICO, "+DATA+PRODUTO");
    const auto& s = impressoras.documentos().back();
    ASSERT_EQ(s.paginas.size(), 1u);
    EXPECT_TRUE(linhaCom(s.paginas[0], QStringLiteral("Pág .:")).startsWith(QStringLiteral("0:0000-RFPS001")));
    EXPECT_TRUE(linhaCom(s.paginas[0], QStringLiteral("160:QTDE")).startsWith(QStringLiteral("0:DIA/MES/ANO")));
    int linhas = 0;
    for (int n = 0; n < s.paginas[0].linhas(); ++n) {
        const QString l = s.paginas[0].texto(n);
        if (!l.contains(QStringLiteral("160:")) || l.contains(QStringLiteral("QTDE"))) continue;
        ++linhas;
        EXPECT_TRUE(l.startsWith(QStringLiteral("160:"))) << "no date printed: " << l.toStdString();
    }
    EXPECT_EQ(linhas, 2) << "one line per product group";

    // the fiscal pendency summed: its own printout on A4, the report line ending in the total
    r.Unload();
    KORVANTE_FRMCSTRELEST& f = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C03-PENDENCIA FISCAL");
    EXPECT_EQ(f.LBLcREL->text(), "46");
    cliente(f);
    clicar(f, "OPTSINTETICO");
    clicar(f, "CHKAGRP_PRODUTO");
    clicar(f, "BTPESQUISAR");
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperar(SUCESSO);
    clicar(f, "BTIMPRIMIR");
    const auto& g = impressoras.documentos().back();
    EXPECT_EQ(g.paginas[0].formato.papel, impressao::PAPEL_A4);
    const QString relatorio = linhaCom(g.paginas[0], QStringLiteral("Relatorio .: "));
    EXPECT_TRUE(relatorio.contains(f.LBLQTDE_REG->text())) << relatorio.toStdString();
    EXPECT_TRUE(f.LBLQTDE_REG->text().startsWith(QStringLiteral("Qtde Total de Registros >> ")));
    EXPECT_TRUE(linhaCom(g.paginas[0], QStringLiteral("Pág .:")).startsWith(QStringLiteral("0:0000-RFPS001")));
}

// The demo user opens the pending lists from the main window's supervisor desk.
class CentroPendenciasDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        registrar();
        carregarDemo();
        janelaPrincipal(QStringLiteral("1"));
        G_DATA_HOJE = QStringLiteral("15/03/2024");
    }

    // The repair pendency (the demo's report 45) of a customer, searched from the supervisor
    // desk's report manager.
    static KORVANTE_FRMCSTRELEST& pendenciaDeReparo(const QString& cliente)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("BTGERENTE"));
        clicar(tela<reports::KORVANTE_FRMGERENCIADOR>(), QStringLiteral("BTRELSERVICO"));
        KORVANTE_FRMCSTRELEST& t = tela<KORVANTE_FRMCSTRELEST>();
        escolherTexto(t, "CMBSEL", QString::fromUtf8("C-PENDENCIA DE REPARO"));
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8("PENDENCIA DE REPARO"));
        EXPECT_EQ(t.LBLcREL->text(), "45");
        escolherTexto(t, "CMBRAZAOSOCIAL", cliente);
        clicar(t, "BTPESQUISAR");
        return t;
    }
};

// The demo's received items carry their own code and customer part number, as their invoices
// gave them: the list shows both for every unit of the demo customer.
TEST_F(CentroPendenciasDemo, TheDemoCustomersPendingUnitsShowTheirCodesAndPartNumbers)
{
    KORVANTE_FRMCSTRELEST& t = pendenciaDeReparo(QStringLiteral("CLIENTE DEMONSTRACAO LTDA"));
    ASSERT_GE(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 2), "CODIGO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "PN CLIENTE");
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) {
        EXPECT_FALSE(t.GRIDDADOS->TextMatrix(l, 2).isEmpty()) << "OS " << t.GRIDDADOS->TextMatrix(l, 1).toStdString();
        EXPECT_FALSE(t.GRIDDADOS->TextMatrix(l, 4).isEmpty()) << "OS " << t.GRIDDADOS->TextMatrix(l, 1).toStdString();
    }
}

TEST_F(CentroPendenciasDemo, TheDemoUserListsThePendingUnitsAndATechniciansSessions)
{
    KORVANTE_FRMCSTRELEST& t = pendenciaDeReparo(QStringLiteral("CLIENTE PRODUCAO LTDA"));
    auto& g = tela<reports::KORVANTE_FRMGERENCIADOR>();
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"7106", "7107"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 13), QStringList({"000004810", "000004810"}));
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    t.Unload();

    // the technician's sessions of March 2024
    clicar(g, QStringLiteral("BTRELTEC"));
    KORVANTE_FRMCSTRELEST& tec = tela<KORVANTE_FRMCSTRELEST>();
    escolherTexto(tec, "CMBSEL", QString::fromUtf8("PRODUÇÃO TECNICA"));
    escolherTexto(tec, "CMBOPCAO", QString::fromUtf8("T01-PRODUÇÃO TECNICA"));
    escolherAba(tec, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    escolherTexto(tec, "CMBDATA", QStringLiteral("MES/ANO"));
    digitar(tec, "MSKDATA", QStringLiteral("032024"));
    escolherAba(tec, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_TECNICO);
    escolherTexto(tec, "CMBTECNICO", QStringLiteral("TEC PRODUCAO"));
    clicar(tec, "BTPESQUISAR");
    EXPECT_EQ(coluna(*tec.GRIDDADOS, 1), QStringList({"7106", "7106"}));
    QStringList minutos = coluna(*tec.GRIDDADOS, 17);
    minutos.sort();
    EXPECT_EQ(minutos, QStringList({"30", "60"})) << "each session with its own minutes";
}

}  // namespace

namespace {

// Each list of the report centre whose read fails is reported under the code and the name the
// error log knows it by, the leading apostrophe and the trailing blank included.
TEST_F(CentroPendencias, AFailingListIsReportedUnderTheNameTheErrorLogKnows)
{
    KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C02-PENDENCIA DE REPARO");
    std::vector<std::pair<QString, QString>> relatados;
    definirRelatorErro([&](Form*, const ErroExecucao&) { relatados.emplace_back(G_COD_ERRO, G_PROCEDIMENTO); });
    const QStringList tabelas = {"fiscal_lfrelretorno", "os_arquivo_posicao", "os_arquivo_servico_relfichatecnica"};
    for (const QString& tabela : tabelas) executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(tabela));
    struct Volta {
        QStringList tabelas;
        ~Volta()
        {
            for (const QString& tabela : tabelas) executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(tabela));
        }
    } volta{tabelas};
    const struct {
        void (KORVANTE_FRMCSTRELEST::*carregar)();
        const char* codigo;
        const char* nome;
    } casos[] = {
        {&KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPDCIA_SERVICO_1, "K-0226-00059", "'CARREGAR_GRIDPDCIA_SERVICO_1 "},
        {&KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPDCIA_FISCAL, "K-0226-00109", "'CARREGAR_GRIDPDCIA_FISCAL"},
        {&KORVANTE_FRMCSTRELEST::CARREGAR_GRIDFICHATECNICA, "K-0226-00059", "'CARREGAR_GRIDFICHATECNICA"},
        {&KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPRODUCAO_SINTETICA, "K-0226-00127", "'CARREGAR_GRIDPDCIA_FISCAL"},
    };
    for (const auto& c : casos) {
        relatados.clear();
        (t.*c.carregar)();
        ASSERT_FALSE(relatados.empty()) << c.nome;
        EXPECT_EQ(relatados.back(), std::make_pair(QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome)));
    }
}

}  // namespace

// A party kept from before (the process chosen again) stays chosen and narrows the search it is
// shown beside: the list's reload emptied the name the search reads, and every party was listed.
TEST_F(CentroPendencias, APartyKeptFromBeforeStillNarrowsTheSearch)
{
    KORVANTE_FRMCSTRELEST& t = abrir("CONSULTAR SERVICO", "CONSULTAR SERVIÇO");
    cliente(t);
    clicar(t, "BTPESQUISAR");
    const QStringList doCliente = coluna(*t.GRIDDADOS, 1);
    escolherTexto(t, "CMBSEL", QStringLiteral("CONSULTAR SERVIÇO"));
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), doCliente);
}
