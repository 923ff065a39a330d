// The system information window, opened from the main window's version button.

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "core/KORVANTE_FRMINFO.h"
#include "core/conexao.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"
#include "desk/SIS_FRMRCFI_LOG.h"
#include "desk/telas.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

// Checks what the window shows against rows seeded for the running build's version. The fixture
// registers the screens, fills the tables, logs in through the real login screen and leaves the
// main window loaded; from there abrir() clicks the version button and hands back the loaded
// window, whose captions the tests read by control name. Session, settings and table rows are read
// as the window opens, so a test changes them first and closes the window before its next case.
// The duration formatting alone is tested by a direct call.
const QString INFO = "KORVANTE_FRMINFO";

// GoogleTest builds a new fixture for each test, so each one starts from its own login and its own
// open session row.
class Info : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::INSTALAR_RELATORIO_ERROS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        QString senha = "segredo";
        executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SERV) "
            "VALUES (7, 'joao', ?, 2, '2026-12-10', 'E', 'S')",
            {core::EMBARALHAR_SENHA(senha)});
        // cTIME 0 matters: with 1 the login shows ABERTURA_FIGURA before the main window.
        executar(
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES (7, 'JOAO DA SILVA', 70, 3, 0, "
            "'E')");
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES (1, 'OFICINA DEMO', 'N', "
            "'E')");
        // Registers the name the test runs under as workstation 21. The session takes its code
        // from here, and the update row for 21 below is found through it.
        executar("INSERT INTO MERIDANO_COMPUTADOR (cCUMRD, COMPUTADOR, SIT_REG) VALUES (21, 'ESTACAO01', 'E')");
        executar("INSERT INTO CONFMRD_GERAL (HV, UTC, cRSS, SIT_REG) VALUES ('N', 'ADT', 1, 'E')");
        // form 595 under the test's own procedure, in place of the installation's
        executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 595");
        // These values come back in the identity captions: 595 in LBLCFS, 59501 in LBLPRC and the
        // name in LBLSELECAO.
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) "
            "VALUES (59501, 'Informações do Sistema', 595, 'E')");
        // This version, installed for the module and on this workstation; rows of other
        // versions, modules and workstations around it.
        const Valor maior = sistema::versaoMajor(), menor = sistema::versaoMinor(), rev = sistema::versaoRevisao();
        // The nine values fill three rows with the same version, so only module and state tell
        // them apart. Just the first is both module 11 and 'E'; a lookup that ignored the state
        // could show 01/10/2026, and one that ignored the module 01/09/2026.
        executar(
            "INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG) VALUES "
            "(11, ?, ?, ?, '2026-11-30', '14:05:09', 'E'), (11, ?, ?, ?, '2026-10-01', '09:00:00', 'F'), "
            "(12, ?, ?, ?, '2026-09-01', '09:00:00', 'E')",
            {maior, menor, rev, maior, menor, rev, maior, menor, rev});
        // Workstations 21 and 22 get different dates, so a caption taken from the wrong
        // workstation's row shows up as a wrong date.
        executar(
            "INSERT INTO meridano_computador_renovadr (MAIOR, MENOR, REV, CMS, cCUMRD, DT_ATUA, HR_ATUA, SIT_REG) "
            "VALUES (?, ?, ?, 11, 21, '2026-12-01', '08:30:00', 'E'), (?, ?, ?, 11, 22, '2026-12-02', '08:00:00', 'E')",
            {maior, menor, rev, maior, menor, rev});

        Form& l = Registro::telaPorNome("ABERTURA_SENHA");
        digitar(l, "TXTUSUARIO", "joao");
        digitar(l, "TXTSENHA", "segredo");
        clicar(l, "BTOK");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a main window.
        ASSERT_TRUE(Registro::carregada<core::ABERTURA>());
        // Drops the openings recorded during the login, so the record starts with what the test
        // itself opens.
        telas.limpar();
    }

    core::ABERTURA& principal() { return tela<core::ABERTURA>(); }

    // Uses EXPECT because ASSERT macros return without a value and cannot stand in a function that
    // returns a reference. The reference holds only while the window is loaded: after BTOK or
    // close() the registry no longer finds it.
    core::KORVANTE_FRMINFO& abrir()
    {
        clicar(principal(), "BTVERSAO");
        EXPECT_EQ(telas.aberturas().back().tela, INFO);
        EXPECT_TRUE(telas.aberturas().back().modal);
        return *static_cast<core::KORVANTE_FRMINFO*>(Registro::porNome(INFO));
    }

    static QTabWidget* abas(Form& f) { return f.controleComo<QTabWidget>("TABINFO"); }
};

TEST_F(Info, TheWindowShowsTheVersionTheWorkstationAndWhenThisVersionWasInstalled)
{
    // Counted after the login has written its row and before the window opens, so an equal count
    // at the end shows that opening it added none.
    const long long sessoes = contar("MERIDANO_LOG");
    core::KORVANTE_FRMINFO& i = abrir();
    EXPECT_EQ(i.windowTitle(), QString("INFORMAÇOES DO SISTEMA MERIDANO"));
    EXPECT_EQ(G_FORM_ATUAL, "INFO");
    EXPECT_EQ(G_OCIOSO, "SIM");  // the idle count of the main window keeps running

    // Pairs of control name and expected caption. Dates are stored as ISO and shown day first:
    // 2026-11-30 with 14:05:09 becomes "30/11/2026 - 14:05:09".
    const std::pair<const char*, QString> valores[] = {
        {"LBLMAJOR", QString::number(sistema::versaoMajor())},
        {"LBLMINOR", QString::number(sistema::versaoMinor())},
        {"LBLREVISION", QString::number(sistema::versaoRevisao())},
        {"LBLINFOSISTEMA", sistema::versaoComentario()},
        {"LBLTIPO", "LOCAL"},
        {"LBLUTC", "2026-12-17T10:00:00-03:00"},
        {"LBLCOMPUTADOR", "ESTACAO01"},
        {"LBLVERSAOSIS", "Versão MERIDANO18"},
        {"LBLDATAHORA_ATUALIZAÇÃO_SISTEMA", "30/11/2026 - 14:05:09"},
        {"LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC", "01/12/2026 - 08:30:00"},
        // identity
        {"LBLCFS", "595"},
        {"LBLCMS", "11"},
        {"LBLSELECAO", "Informações do Sistema"},
        {"LBLPRC", "59501"},
        {"LBLPSE", ""},
        {"LBLPROCESSO", "INICIAR"},
        // shown empty
        {"LBLSISTEMAOPERACIONAL", ""},
        {"LBLUSUARIOPC", ""},
        {"LBLCOMPANY", ""},
        {"LBLRAM", ""},
        {"LBLTotalRegs", ""},
        {"LBLTotalLogs", ""},
        {"LBLDATAHORA_ATUALIZAÇÃO_BCO", ""},
        {"LBLDATAHORA_ATUALIZAÇÃO_BCOPC", ""},
        {"LBLDATAHORA_ATUALIZAÇÃO_RELATORIO", ""},
        {"LBLDATAHORA_ATUALIZAÇÃO_RELATORIOPC", ""},
    };
    for (const auto& [rotulo, esperado] : valores) EXPECT_EQ(i.legenda(rotulo), esperado) << rotulo;
    // The loop compares this caption with versaoComentario(), which would also match if both were
    // empty; this line rules that out.
    EXPECT_FALSE(i.legenda("LBLINFOSISTEMA").isEmpty());

    // the durations: hours, minutes and seconds; the load time in milliseconds
    EXPECT_TRUE(QRegularExpression("^Computador ligado há: \\d{2,}:[0-5]\\d:[0-5]\\d$")
                    .match(i.legenda("LBLPcTime"))
                    .hasMatch())
        << i.legenda("LBLPcTime").toStdString();
    // Hours may take more than two digits, while minutes and seconds stay within 00 to 59.
    EXPECT_TRUE(QRegularExpression("^Programa executando há: \\d{2,}:[0-5]\\d:[0-5]\\d$")
                    .match(i.legenda("LBLSysTime"))
                    .hasMatch())
        << i.legenda("LBLSysTime").toStdString();
    EXPECT_TRUE(QRegularExpression("^Tempo de carregamento: \\d+ts$").match(i.legenda("LBLLoadTime")).hasMatch())
        << i.legenda("LBLLoadTime").toStdString();
    // The machine cannot have been up for less time than a program running on it.
    EXPECT_GE(sistema::segundosLigado(), sistema::segundosExecutando());

    QTabWidget* t = abas(i);
    ASSERT_EQ(t->count(), 4);
    EXPECT_EQ(t->currentIndex(), 0);
    const char* legendas[] = {"MERIDANO18", "Sis Operacional", "Atualização", "+Detalhes"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t->tabText(k), QString(legendas[k]));
    QStringList textos;
    // findChildren searches the whole tree, so labels on tabs not in front are included.
    // contains() compares whole strings, so the leading and trailing spaces in the list count.
    for (QLabel* l : i.findChildren<QLabel*>()) textos << l->text();
    for (const char* fixo :
         {"  Banco Dados -MYSQL", "5.5-025", "Relatorios ", "30", "Versão do Sistema ",
          "DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS", "Para Mais Informaçoes - Consulte o Painel de AJUDA "})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(fixo))) << fixo;

    EXPECT_EQ(contar("MERIDANO_LOG"), sessoes);  // it writes nothing
}

TEST_F(Info, TheWorkstationsDateNeedsAnActiveRowOfThisVersionForThisWorkstation)
{
    // computador is the session's workstation code, not its name; sql runs before the window
    // opens, nullptr for none; modulo and estacao are the two captions expected.
    struct Caso {
        const char* computador;
        const char* sql;
        const char* modulo;
        const char* estacao;
    };
    // Updates stay in place for the cases after them, so order matters: both workstations' dates
    // are checked before any update. The last one closes the module's rows too, which empties both
    // captions.
    const Caso casos[] = {
        {"21", nullptr, "30/11/2026 - 14:05:09", "01/12/2026 - 08:30:00"},
        {"22", nullptr, "30/11/2026 - 14:05:09", "02/12/2026 - 08:00:00"},
        {"0", nullptr, "30/11/2026 - 14:05:09", ""},  // not registered
        {"21", "UPDATE meridano_computador_renovadr SET SIT_REG = 'F' WHERE cCUMRD = 21", "30/11/2026 - 14:05:09", ""},
        {"22", "UPDATE meridano_computador_renovadr SET REV = REV - 1 WHERE cCUMRD = 22", "30/11/2026 - 14:05:09", ""},
        {"22", "UPDATE meridano_computador_renovadr SET CMS = 10", "30/11/2026 - 14:05:09", ""},
        {"22", "UPDATE meridano18_modulo_renovadr SET SIT_REG = 'F'", "", ""},
    };
    for (const Caso& c : casos) {
        // The null check is needed because appending a null char pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string(c.computador) + " " + (c.sql ? c.sql : ""));
        if (c.sql) executar(c.sql);
        // Publishes a copy of the session with only the workstation code changed, which puts the
        // window on another workstation without a new login.
        core::Sessao sessao = core::SESSAO();
        sessao.cCUMRD = c.computador;
        principal().publicarSessao(sessao);
        core::KORVANTE_FRMINFO& i = abrir();
        EXPECT_EQ(i.legenda("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA"), QString(c.modulo));
        EXPECT_EQ(i.legenda("LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC"), QString(c.estacao));
        clicar(i, "BTOK");
    }
}

TEST_F(Info, TheVersionLineJoinsTheProgramsSettings)
{
    struct Caso {
        const char* nome;
        const char* versao;
        const char* linha;
    };
    // The parts are joined with no separator, so the settings carry their own spaces: "TALVEXO18 "
    // + "Versão MERIDANO18" + " 18.0.7". A nullptr setting is not written.
    const Caso casos[] = {
        {nullptr, nullptr, "Versão MERIDANO18"},
        {"TALVEXO18 ", nullptr, "TALVEXO18 Versão MERIDANO18"},
        {nullptr, " 18.0.7", "Versão MERIDANO18 18.0.7"},
        {"TALVEXO18 ", " 18.0.7", "TALVEXO18 Versão MERIDANO18 18.0.7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        if (c.nome) sistema::gravarConfiguracao("Reg", "ProgName", c.nome);
        if (c.versao) sistema::gravarConfiguracao("Reg", "Version", c.versao);
        core::KORVANTE_FRMINFO& i = abrir();
        EXPECT_EQ(i.legenda("LBLVERSAOSIS"), QString(c.linha));
        clicar(i, "BTOK");
        // Clears both settings so that they don't reach the next case: the third expects no
        // program name although the second wrote one.
        sistema::gravarConfiguracao("Reg", "ProgName", QString());
        sistema::gravarConfiguracao("Reg", "Version", QString());
    }
}

TEST_F(Info, OkClosesTheWindowAndItAlwaysOpensOnItsFirstTab)
{
    core::KORVANTE_FRMINFO& i = abrir();
    clicar(i, "BTOK");
    EXPECT_FALSE(Registro::porNome(INFO));
    EXPECT_TRUE(Registro::carregada<core::ABERTURA>());  // the main window, unchanged
    // Still one open session row, the login's: closing this window does not end the session.
    EXPECT_EQ(contar("MERIDANO_LOG", "SIT_REG = 'E'"), 1);

    // left on another tab (OK stands on the first one), it comes back on the first
    core::KORVANTE_FRMINFO& j = abrir();
    // Index 3 is the last of the four tabs, so a remembered position could not pass for the first.
    abas(j)->setCurrentIndex(3);
    j.close();
    EXPECT_FALSE(Registro::porNome(INFO));
    EXPECT_EQ(abas(abrir())->currentIndex(), 0);
}

TEST_F(Info, DurationsReadAsHoursMinutesAndSeconds)
{
    // 3661 is 3600 + 60 + 1, hence 01:01:01. 360000 / 3600 gives 100 hours, which are not turned
    // into days, and a negative duration reads as zero.
    const std::pair<qint64, const char*> casos[] = {{0, "00:00:00"},     {59, "00:00:59"},      {3661, "01:01:01"},
                                                    {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const auto& [segundos, texto] : casos) EXPECT_EQ(core::KORVANTE_FRMINFO::DURACAO(segundos), texto) << segundos;
}

}  // namespace
