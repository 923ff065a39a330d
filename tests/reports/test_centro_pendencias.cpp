// The report centre's pending lists and technician list as a user goes through them: the service
// consultation of process 675, the repair pendency of process 7252 (this workstation's work rows,
// the fill's failure ending in the error report), the technician production list of process 7670
// over the workshop's pending rows (today 16/03/2026), and the demo user's path from the main
// window.

#include "support/oficina.h"
#include "support/suporte.h"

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
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using reports::KORVANTE_FRMCSTRELEST;

namespace {

const QString ATENCAO = QStringLiteral("ATENÇÃO");
const QString NAO_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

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

    // a day no order entered on: the message, the result withdrawn
    escolherAba(t, "TABGERAL", KORVANTE_FRMCSTRELEST::ABA_PESQUISA);
    escolherTexto(t, "CMBDATA", QStringLiteral("DIA/MES/ANO"));
    digitar(t, "MSKDATA", QStringLiteral("02012026"));
    mensagens.esperar(NAO_LOCALIZADO, EXCLAMACAO, ATENCAO);
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(KORVANTE_FRMCSTRELEST::ABA_RESULTADO));
    for (const char* b : {"BTIMPRIMIR", "BTEXCEL", "LBLITENSELECIONADOS"}) EXPECT_FALSE(t.visivel(b)) << b;
}

TEST_F(CentroPendencias, TheRepairPendencyFillsThisWorkstationsRowsAndSumsByProduct)
{
    executar("INSERT INTO relatorio_pdciaservico (NR_OS, QTDE, SIT_REG, COMPUTADOR) VALUES (1, 1, 'E', 'OUTRA')");
    KORVANTE_FRMCSTRELEST& t = abrir("RELATORIO SERVICO", "C-PENDENCIA DE REPARO", "C06-PENDENCIA CTRLEP");
    EXPECT_EQ(t.LBLcREL->text(), "383");
    cliente(t);
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"7707", "7707", "7708"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 27), "RSTR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 27), QStringList({"FALTA PECA", "PN DIVERGENTE", ""}));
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
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), QStringList({"P7150", "P7151"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"1", "1"}));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Registros >> 2");
    EXPECT_EQ(t.estado.CHAVE_SINTETICO, "+PRODUTO");

    // a failure while the rows are written: the error report, the earlier rows kept
    executar("CREATE TRIGGER falha_pdciaservico BEFORE INSERT ON relatorio_pdciaservico FOR EACH ROW "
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
};

TEST_F(CentroPendenciasDemo, TheDemoUserListsThePendingUnitsAndATechniciansSessions)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("BTGERENTE"));
    auto& g = tela<reports::KORVANTE_FRMGERENCIADOR>();
    clicar(g, QStringLiteral("BTRELSERVICO"));
    KORVANTE_FRMCSTRELEST& t = tela<KORVANTE_FRMCSTRELEST>();
    escolherTexto(t, "CMBSEL", QString::fromUtf8("C-PENDENCIA DE REPARO"));
    // the demo's report 45 of the repair pendency
    escolherTexto(t, "CMBOPCAO", QString::fromUtf8("LISTAGEM DE PRODUTOS SERVIÇO"));
    EXPECT_EQ(t.LBLcREL->text(), "45");
    escolherTexto(t, "CMBRAZAOSOCIAL", QStringLiteral("CLIENTE PRODUCAO LTDA"));
    clicar(t, "BTPESQUISAR");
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
