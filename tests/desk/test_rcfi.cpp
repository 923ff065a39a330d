// The failure reports' procedures: the status rule, the writers, one report as shown, the
// documentation tree, the list with its search conditions and the blank sheet.

#include "rcfi_teste.h"

#include "desk/rcfi.h"

#include "platform/impressao.h"
#include "platform/regras.h"

#include <set>

using namespace plataforma;
using namespace suporte;
using namespace desk;

namespace {

// Takes failure reports through filing, conclusion, display, listing and the blank printed sheet,
// starting from the fixture's six reports, 87 to 92. Report 89 is concluded and 91 cancelled,
// which explains why they are missing from many of the expected results. What the writers store is
// read back with plain SQL, not through the module's own readers. The status code links the parts:
// a filed report stands at 970, and the technical position given on conclusion may move it to 971,
// 972 or 999. Several tests change a row and read it again, so their statements depend on the
// order they stand in.
class RcfiProcedimentos : public rcfi_teste::Rcfi {};

// A set drops order and repeats, so the tests that compare through it check which reports are
// listed, not their sequence or whether one is listed twice.
std::set<QString> numeros(const std::vector<LinhaRcfi>& linhas)
{
    std::set<QString> r;
    for (const LinhaRcfi& l : linhas) r.insert(l.RCFI);
    return r;
}

TEST_F(RcfiProcedimentos, TheStatusOfAConclusionComesFromTheTechnicalPosition)
{
    struct Caso {
        const char* processo;
        const char* posicao;
        std::optional<long long> sps;
    };
    // A request gets 970 whatever the position. A conclusion maps positions 1, 2 and 3 to 999, 971
    // and 972. Anything else gives no value, meaning no status to write, and the position is
    // matched as it stands: " 1" with a space is not 1.
    const Caso casos[] = {
        {"SOLICITAR", "", 970}, {"SOLICITAR", "2", 970},  {"CONCLUIR", "1", 999}, {"CONCLUIR", "2", 971},
        {"CONCLUIR", "3", 972}, {"CONCLUIR", "4", {}},    {"CONCLUIR", "", {}},   {"CONCLUIR", " 1", {}},
        {"INICIAR", "1", {}},   {"SEL_POSICAO", "2", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + "/" + c.posicao);
        EXPECT_EQ(STATUS_RCFI(QString::fromLatin1(c.processo), QString::fromLatin1(c.posicao)), c.sps);
    }
}

TEST_F(RcfiProcedimentos, AFiledReportIsStoredAsTypedWithTheNumberOfItsOwnInsert)
{
    NovoRcfi r;
    r.IDtRCFI = "1";
    r.CMS = "11";
    r.CFS = "224";
    r.PSE = "";  // no process: Null, not 0
    r.PRI = PRI_SUPERALTA;
    // The apostrophe here and the quotes and line break in the detail must come back unchanged. In
    // SQL pasted together from text the apostrophe would end the string early.
    r.TITULO = "O CAMPO D'ÁGUA";
    r.DETALHE = "linha 1\nlinha 2 'entre aspas'";
    r.CUS = "12";
    r.DT_EM = QDate(2026, 12, 16);
    r.HR_EM = QTime(9, 30, 5);
    const long long primeiro = INCLUIR_RCFI(r);
    // The same report is filed again with a process this time, so the two rows differ in PSE and
    // in their number.
    r.PSE = "5001";
    const long long segundo = INCLUIR_RCFI(r);
    EXPECT_EQ(primeiro, 93);  // after the fixture's 92
    EXPECT_EQ(segundo, primeiro + 1);
    db::Recordset rs = consultar("SELECT * FROM MERIDANO_RCFI WHERE RCFI = ?", {primeiro});
    EXPECT_EQ(rs["IDtRCFI"].inteiro(), 1);
    EXPECT_TRUE(rs["PSE"].ehNulo());
    EXPECT_EQ(rs["PRI"].texto(), "SUPER ALTA");
    EXPECT_EQ(rs["TITULO_RCFI"].texto(), QStringLiteral("O CAMPO D'ÁGUA"));
    EXPECT_EQ(rs["DETALHE_RCFI"].texto(), "linha 1\nlinha 2 'entre aspas'");
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(rs["HR_EM"].hora(), QTime(9, 30, 5));
    EXPECT_EQ(rs["SPS"].inteiro(), 970);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_EQ(contar("MERIDANO_RCFI", "RCFI = ? AND PSE = 5001", {segundo}), 1);

    // a code that is no number is refused, never stored as 0 or Null
    r.PSE = "50O1";
    EXPECT_THROW(INCLUIR_RCFI(r), regras::ValorRecusado);
    // The fixture's six reports and the two stored above: the refused one left no row behind.
    EXPECT_EQ(contar("MERIDANO_RCFI"), 8);
}

TEST_F(RcfiProcedimentos, TheSessionReleaseFilesItsOwnKindOfReportThroughTheSameWriter)
{
    // Only codes, a priority and the user go in. The kind 4, the title LOG ABERTO, the status 970
    // and the date and time are filled in by the procedure, and the empty process is stored as
    // Null.
    const long long n = GRAVAR_RCFI_LOG({"11", "483", "", "BAIXA", "", "12"});
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "RCFI = ? AND IDtRCFI = 4 AND CMS = 11 AND CFS = 483 AND PSE IS NULL AND "
                     "TITULO_RCFI = 'LOG ABERTO' AND DETALHE_RCFI IS NULL AND CUS = 12 AND "
                     "DT_EM = '2026-12-16' AND HR_EM = '09:30:00' AND SPS = 970 AND SIT_REG = 'E'",
                     {n}),
              1);
}

TEST_F(RcfiProcedimentos, AConclusionWritesOnlyWhatItHolds)
{
    struct Caso {
        const char* nome;
        ConclusaoRcfi c;
        const char* esperado;  // condition on report 87 afterwards
    };
    const Caso casos[] = {
        {"everything",
         {"87", "2", "20", "200", "05/03/2024", "PROGRAMADO", "NOTA", "971"},
         "pTecSis = 2 AND sTecSis = 20 AND jRCFI = '200' AND DT_FIM = '2024-03-05' AND SOLUCAO = 'PROGRAMADO' AND "
         "DESENVOLVEDOR = 'NOTA' AND SPS = 971"},
        // nothing but the position: the status stays, nothing else is set
        {"a position alone",
         {"87", "4", "", "", "__/__/____", "", "", ""},
         "pTecSis = 4 AND sTecSis IS NULL AND jRCFI IS NULL AND DT_FIM IS NULL AND SOLUCAO IS NULL AND SPS = 970"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts report 87 back to unanswered before each case. Without this the values written by
        // the first case would still be there when the second one expects Null.
        executar(
            "UPDATE MERIDANO_RCFI SET pTecSis = NULL, sTecSis = NULL, jRCFI = NULL, DT_FIM = NULL, SOLUCAO = NULL, "
            "DESENVOLVEDOR = NULL, SPS = 970 WHERE RCFI = 87");
        // The result is the number of reports written: 1 here, 0 for the cancelled report further
        // down.
        EXPECT_EQ(CONCLUIR_RCFI(c.c), 1);
        EXPECT_EQ(contar("MERIDANO_RCFI", QString("RCFI = 87 AND SIT_REG = 'E' AND ") + c.esperado), 1);
        // what was filed is never changed
        EXPECT_EQ(
            contar("MERIDANO_RCFI", "RCFI = 87 AND TITULO_RCFI = 'TELA TRAVOU' AND CUS = 12 AND PRI = 'SUPER ALTA'"),
            1);
    }
    // an earlier answer is kept where the new one is empty
    CONCLUIR_RCFI({"89", "", "", "", "__/__/____", "", "", ""});
    EXPECT_EQ(contar("MERIDANO_RCFI",
                     "RCFI = 89 AND pTecSis = 1 AND DT_FIM = '2026-12-05' AND SOLUCAO = 'CORRIGIDO' "
                     "AND SPS = 999"),
              1);
    // a cancelled report is not answered; an impossible date is refused before anything is written
    EXPECT_EQ(CONCLUIR_RCFI({"91", "1", "", "", "", "", "", "999"}), 0);
    // The position 1 and the status 999 in the same call are valid. The date must be checked
    // before the update, or the report would be left half answered.
    EXPECT_THROW(CONCLUIR_RCFI({"87", "1", "", "", "31/02/2024", "", "", "999"}), regras::ValorRecusado);
    // Position 4 comes from the last case of the loop above. Finding it still there with status
    // 970 shows that the refused call wrote nothing.
    EXPECT_EQ(contar("MERIDANO_RCFI", "RCFI = 87 AND SPS = 970 AND pTecSis = 4"), 1);
}

TEST_F(RcfiProcedimentos, TheGatheringTopicsListTheProceduresOfTheLinkTable)
{
    EXPECT_EQ(BUSCAR_ASSUNTOS_MODULO(11), QStringList({"CADASTROS", QStringLiteral("ORDEM DE SERVIÇO")}));
    EXPECT_EQ(BUSCAR_TOPICOS_ASSUNTO("1"), QStringList({"ABERTURA", "FECHAMENTO"}));
    // A subject code that matches nothing gives an empty list, not an error.
    EXPECT_EQ(BUSCAR_TOPICOS_ASSUNTO("0"), QStringList());
    struct Caso {
        const char* top;
        const char* ast;
        QStringList procedimentos;
    };
    // Leaving the subject empty widens the result instead of emptying it: topic 975 gives one
    // procedure under subject 2 and two without a subject. Topic 976 shows that a topic without
    // matching links gives an empty list.
    const Caso casos[] = {
        {"10", "1", {"ABRIR OS", "SEM PROCESSO"}},  // its own topic's procedures
        {"975", "2", {"CONSULTAR OS"}},             // the links of the subject, not the procedures' own topic
        {"975", "", {"ABRIR OS", "CONSULTAR OS"}},  // without a subject, every link of the topic
        {"976", "2", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.top) + "/" + c.ast);
        EXPECT_EQ(BUSCAR_PROCEDIMENTOS_TOPICO(QString::fromLatin1(c.top), QString::fromLatin1(c.ast)), c.procedimentos);
    }
}

TEST_F(RcfiProcedimentos, AReportIsShownWithTheTextsOfItsCodesAndItsPlaceInTheTree)
{
    // Report 87 has process 5001, and the procedure, topic, subject and module names all come
    // through that process.
    const auto r = BUSCAR_RCFI("87");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TIPO_RCFI.texto(), "CORRIGIR");
    EXPECT_EQ(r->CMS.texto(), "11");
    EXPECT_EQ(r->NOME_MODULO.texto(), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(r->ASSUNTO.texto(), QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_EQ(r->NOME_TOPICO.texto(), "ABERTURA");
    EXPECT_EQ(r->NOME_PROCEDIMENTO.texto(), "ABRIR OS");
    EXPECT_EQ(r->PSE.texto(), "5001");
    EXPECT_EQ(r->SEL.texto(), "ABRIR OS BALCAO");
    // Here the line has spaces around the hyphens and the seconds of the time. The list below
    // shows the same data as "TEC BRUNO-10/12/2026-14:05".
    EXPECT_EQ(r->requisitante, "TEC BRUNO - 10/12/2026 - 14:05:09");
    EXPECT_TRUE(r->pTecSis.ehNulo());
    EXPECT_EQ(r->STATUS.texto(), "RCFI REGISTRADA");

    const auto concluido = BUSCAR_RCFI("89");
    ASSERT_TRUE(concluido);
    EXPECT_EQ(concluido->POSICAO_TECNICA.texto(), "RESOLVIDO");
    EXPECT_EQ(concluido->SOLUCAO_TECNICA.texto(), "CORRIGIDO NA VERSAO");
    EXPECT_EQ(concluido->JUSTIFICATIVA_RCFI.texto(), "ERRO CONFIRMADO");
    EXPECT_EQ(concluido->DT_FIM.data(), QDate(2026, 12, 5));

    // without a process the tree is empty and the module code is the report's own
    const auto semProcesso = BUSCAR_RCFI("90");
    // The next line reads through the result, so the test has to stop here if no report came back.
    ASSERT_TRUE(semProcesso);
    EXPECT_TRUE(semProcesso->PSE.ehNulo() && semProcesso->AST.ehNulo() && semProcesso->NOME_MODULO.ehNulo());
    EXPECT_EQ(semProcesso->CMS.texto(), "11");

    // the requester line loses the parts that are missing
    executar("UPDATE MERIDANO_RCFI SET HR_EM = NULL WHERE RCFI = 87");
    EXPECT_EQ(BUSCAR_RCFI("87")->requisitante, "TEC BRUNO - 10/12/2026");
    // The time is already Null at this point but the date is still set. An unknown user empties
    // the whole requester line, date included.
    executar("UPDATE MERIDANO_RCFI SET CUS = 99 WHERE RCFI = 87");
    EXPECT_EQ(BUSCAR_RCFI("87")->requisitante, "");

    // A cancelled report, an unknown number, a text that is no number and an empty text all give
    // no result, and none of them throws.
    for (const char* n : {"91", "999999", "8a", ""}) EXPECT_FALSE(BUSCAR_RCFI(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(EXISTE_RCFI("91"));  // a number is found whatever its state
    EXPECT_FALSE(EXISTE_RCFI("8a"));
}

TEST_F(RcfiProcedimentos, ThePositioningListShowsTheOpenReportsOfTheChosenType)
{
    using T = TipoListaRcfi;
    using S = SubtipoUsuarioRcfi;
    struct Caso {
        T tipo;
        S subtipo;
        std::set<QString> rcfi;
    };
    const Caso casos[] = {
        {T::Usuario, S::Corrigir, {"87"}},
        {T::Usuario, S::Implementar, {"88"}},
        {T::Usuario, S::Orientar, {"92"}},
        {T::Usuario, S::Todos, {"87", "88", "90", "92"}},
        {T::Todos, S::Corrigir, {"87", "88", "90", "92"}},
        {T::Ces, S::Corrigir, {"90"}},
    };
    for (const Caso& c : casos) {
        // Type and subtype make one number for the trace, so a failure tells which pair it came
        // from.
        SCOPED_TRACE(int(c.tipo) * 10 + int(c.subtipo));
        FiltroRcfi f;
        f.posicionar = true;
        f.tipo = c.tipo;
        f.subtipo = c.subtipo;
        // the search's filters do not narrow the positioning list
        f.razao = {"EQUIPE TECNICA", "700"};
        EXPECT_EQ(numeros(LISTAR_RCFI(f)), c.rcfi);
    }
}

TEST_F(RcfiProcedimentos, AListRowShowsTheReportWithItsPlaceInTheTree)
{
    // Type and subtype are left at their defaults, which give the same single row, 87, as Usuario
    // with Corrigir.
    FiltroRcfi f;
    f.posicionar = true;
    const auto linhas = LISTAR_RCFI(f);
    ASSERT_EQ(linhas.size(), 1u);
    // Codes and names are joined with a hyphen, from the process up to the module, followed by the
    // form. The empty cell before the status belongs to a report that has not been answered.
    EXPECT_EQ(
        linhas[0].celulas,
        QStringList({"87", "CORRIGIR", "SUPER ALTA", QStringLiteral("ORDEM DE SERVIÇO"), "5001-ABRIR OS BALCAO",
                     "101-ABRIR OS", "10-ABERTURA", QStringLiteral("1-ORDEM DE SERVIÇO"), QStringLiteral("11-SERVIÇO"),
                     "224-ABERTURA DE OS", "TEC BRUNO-10/12/2026-14:05", "", "RCFI REGISTRADA"}));
    // without its process: the report's own module and form codes with an empty name; a reporter
    // without a user row still shows the date and time
    executar("UPDATE MERIDANO_RCFI SET CUS = 99 WHERE RCFI = 90");
    f.tipo = TipoListaRcfi::Ces;
    const auto log = LISTAR_RCFI(f);
    ASSERT_EQ(log.size(), 1u);
    // The cells of the tree are quite empty when there is no process, but module and form keep
    // their code and hyphen, "11-" and "483-". The missing user leaves the hyphen before the date.
    EXPECT_EQ(log[0].celulas, QStringList({"90", "LOG ABERTO", "BAIXA", "", "", "", "", "", "11-", "483-",
                                           "-03/12/2025-07:30", "", "RCFI REGISTRADA"}));
}

TEST_F(RcfiProcedimentos, TheSearchNarrowsByPeriodTreePartyAndStatus)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroRcfi&)> filtro;
        std::set<QString> rcfi;
    };
    // Builds a filter step out of a column, a date kind and the typed text. The inner lambda
    // outlives this call, so it copies the three pointers, which point to string literals.
    auto data = [](const char* coluna, const char* tipo, const char* texto) {
        return [=](FiltroRcfi& f) {
            f.colunaData = QString::fromUtf8(coluna);
            f.tipoData = QString::fromLatin1(tipo);
            f.data = QString::fromLatin1(texto);
        };
    };
    // The dates follow from the cases together: 92 was issued on 03/12/2026 and 90 a year earlier
    // to the day. So "03/12" without a year finds both, while "12/2026" finds 92 and leaves 90
    // out.
    const Caso casos[] = {
        {"nothing", [](FiltroRcfi&) {}, {"87", "88", "89", "90", "92"}},
        {"issued in a month", data("Data Emissão", "MES/ANO", "12/2026"), {"87", "89", "92"}},
        {"issued in a year", data("Data Emissão", "ANO", "2025"), {"90"}},
        {"issued on a day", data("Data Emissão", "DIA/MES/ANO", "10/12/2026"), {"87"}},
        {"issued on a day of a month, any year", data("Data Emissão", "DIA/MES", "03/12"), {"90", "92"}},
        {"issued on a day of any month of a year", data("Data Emissão", "DIA/ANO", "20/2026"), {"88"}},
        {"the empty mask filters nothing", data("Data Emissão", "MES/ANO", "__/____"), {"87", "88", "89", "90", "92"}},
        {"closed on a day", data("Data Fechamento", "DIA/MES/ANO", "05/12/2026"), {"89"}},
        {"the position's date is the closing date", data("Data Posição", "MES/ANO", "12/2026"), {"89"}},
        {"a period",
         [](FiltroRcfi& f) {
             // Both ends of the period count. Report 88 was issued on its first day, 20/11/2026,
             // and 92 on its last, 03/12/2026.
             f.colunaData = QStringLiteral("Data Emissão");
             f.tipoData = "PERIODO";
             f.dataInicio = "20/11/2026";
             f.dataFim = "03/12/2026";
         },
         {"88", "89", "92"}},
        {"a subject",
         [](FiltroRcfi& f) {
             // A choice holds the text first and the code second, and both must be filled for it
             // to narrow the list.
             f.assunto = {QStringLiteral("ORDEM DE SERVIÇO"), "1"};
         },
         {"87", "88", "89", "92"}},
        {"a topic",
         [](FiltroRcfi& f) {
             f.topico = {"FECHAMENTO", "11"};
         },
         {"88", "89"}},
        {"a procedure",
         [](FiltroRcfi& f) {
             f.procedimento = {"ABRIR OS", "101"};
         },
         {"87", "92"}},
        {"a code without its text narrows nothing",
         [](FiltroRcfi& f) {
             f.procedimento = {"", "101"};
         },
         {"87", "88", "89", "90", "92"}},
        {"the reports of the users of a party",
         [](FiltroRcfi& f) {
             f.razao = {"EQUIPE TECNICA", "700"};
         },
         {"87", "90", "92"}},
        {"a status",
         [](FiltroRcfi& f) {
             f.status = {"RCFI CONCLUIDA", "999"};
         },
         {"89"}},
        {"a month and a party",
         [&](FiltroRcfi& f) {
             // The filters work together: December 2026 gives 87, 89 and 92, the party gives 87,
             // 90 and 92, and what they share is 87 and 92.
             data("Data Emissão", "MES/ANO", "12/2026")(f);
             f.razao = {"EQUIPE TECNICA", "700"};
         },
         {"87", "92"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new filter for each case, so that no condition is carried over to the next.
        FiltroRcfi f;
        c.filtro(f);
        EXPECT_EQ(numeros(LISTAR_RCFI(f)), c.rcfi);
    }
    // a half-typed date the period check let through is refused, never searched for another one
    FiltroRcfi f;
    // One digit is typed, so this is not the empty mask, which filters nothing, and not a whole
    // month either.
    data("Data Emissão", "MES/ANO", "1_/2026")(f);
    EXPECT_THROW(LISTAR_RCFI(f), regras::ValorRecusado);
}

TEST_F(RcfiProcedimentos, ThePartyOfASearchIsAnActiveNonBranchOfItsKind)
{
    // One row for each reason to be left out or kept: 701 is a branch (class 4), 702 is cancelled
    // and 703 has no class. In SQL a Null class compared with "not 4" is not true, so a plain
    // comparison would lose 703.
    executar(
        "INSERT INTO sis_rs_funcionario (cRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(701, 'FILIAL TECNICA', 3, 4, 'E'), (702, 'ANTIGA', 3, 1, 'X'), (703, 'SEM CLASSE', 3, NULL, 'E')");
    const auto equipe = BUSCAR_PARTE_RCFI("FUNCIONARIO", "EQUIPE TECNICA");
    ASSERT_TRUE(equipe);
    EXPECT_EQ(equipe->CRS, "700");
    EXPECT_EQ(equipe->IDtRS, "3");
    EXPECT_EQ(equipe->IDcRS, "1");
    EXPECT_EQ(BUSCAR_PARTE_RCFI("CONVIDADO", "VISITANTE ALFA")->CRS, "800");
    EXPECT_EQ(BUSCAR_PARTE_RCFI("FUNCIONARIO", "SEM CLASSE")->CRS, "703");  // listed, so it can be chosen
    EXPECT_FALSE(BUSCAR_PARTE_RCFI("FUNCIONARIO", "FILIAL TECNICA"));
    EXPECT_FALSE(BUSCAR_PARTE_RCFI("FUNCIONARIO", "ANTIGA"));
    // The name exists, but under another kind: both must match.
    EXPECT_FALSE(BUSCAR_PARTE_RCFI("CONVIDADO", "EQUIPE TECNICA"));
    EXPECT_FALSE(BUSCAR_PARTE_RCFI("CLIENTE", "EQUIPE TECNICA"));
}

TEST_F(RcfiProcedimentos, TheBlankSheetIsTwoFormsOnOnePortraitPageOfTheCurrentPrinter)
{
    // Two printers are installed and the second is made current, so a sheet sent to the first one
    // would be noticed.
    impressoras.instalar({"LASER SALA", "LASER SUPORTE"});
    impressao::definirImpressoraAtual("LASER SUPORTE");
    // Printed twice on purpose: the first document is examined and the second is compared with it
    // at the end.
    RELATORIO_RCFI_OFF();
    RELATORIO_RCFI_OFF();
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    const auto& d = impressoras.documentos()[0];
    EXPECT_EQ(d.impressora, "LASER SUPORTE");
    ASSERT_EQ(d.paginas.size(), 1u);
    const auto& p = d.paginas[0];
    EXPECT_EQ(p.formato.orientacao, impressao::RETRATO);
    // every line in bold; the header at 14 points, the form's lines at 10
    for (const auto& t : p.trechos) EXPECT_TRUE(t.fonte.negrito) << t.texto.toStdString();
    QStringList linhas;
    for (int i = 0; i < p.linhas(); ++i) linhas << p.texto(i);
    const QString titulo = "1:   RCFI - Relatorio de Comunicação Falha Interna - MERIDANO  ";
    EXPECT_EQ(linhas.count(titulo), 2);
    // With exactly two titles on the page, the first and the last match are the upper and the
    // lower form.
    const int superior = linhas.indexOf(titulo), inferior = linhas.lastIndexOf(titulo);
    // All places are counted from the form's title: the rule one line above, the user 3 below,
    // date and time 5, the kind of request 7 and the first line to write on 9.
    for (int base : {superior, inferior}) {
        EXPECT_TRUE(linhas[base - 1].startsWith("1:-----")) << base;
        EXPECT_EQ(linhas[base + 3], "1:Usuario >>.:" + QString(64, '-'));
        EXPECT_EQ(linhas[base + 5], "1:Data Hora :--------/--------/--------------  HORA :------/-------");
        EXPECT_EQ(linhas[base + 7],
                  QStringLiteral("1:RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR"));
        EXPECT_TRUE(linhas[base + 9].startsWith("1:....")) << base;
    }
    EXPECT_EQ(p.linha(superior).front().fonte.tamanho, 14);
    EXPECT_EQ(p.linha(superior + 3).front().fonte.tamanho, 10);
    // the cut line between the copies: 17 lines to write on, then the dashes
    EXPECT_TRUE(linhas[superior + 9 + 18].startsWith("1:-----"));
    // The cut line is 27 lines below the upper title. The lower form's own rule follows it, and
    // its title comes next, 29 lines below the upper one.
    EXPECT_EQ(inferior, superior + 9 + 18 + 2);
    // the same sheet every time
    const auto& outra = impressoras.documentos()[1].paginas;
    ASSERT_EQ(outra.size(), 1u);
    for (int i = 0; i < p.linhas(); ++i) EXPECT_EQ(outra[0].texto(i), p.texto(i));
}

}  // namespace
