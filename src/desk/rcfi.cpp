/*
 * Files, concludes, reads, lists and prints the failure reports of MERIDANO_RCFI, and reads the
 * documentation tree they are placed in. The functions that query open a core::ConexaoDoEscopo
 * first, then put their statement in the shared G_SQL and run it on the shared G_CONEXAO, so what
 * G_SQL held before is lost with each call. Codes typed as text pass through regras before they
 * are bound: codigo for most of those written, chaveDeBusca for those searched. LISTAR_RCFI builds
 * its statement from a fixed select plus conditions, whose markers and values must grow in step.
 * GRAVAR_RCFI_LOG files through INCLUIR_RCFI, and AVISAR_USUARIO_RCFI reads a report back and
 * hands a message to INCLUIR_SIS_CORREIO.
 */
#include "rcfi.h"
#include "folhas.h"

#include "correio.h"

#include "core/conexao.h"
#include "services/relatorio.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;

namespace desk {

namespace regras = plataforma::regras;
using db::Recordset;

namespace {

// The names a connection scope is opened with. The tree functions use MERIDANO_DOC and the report
// functions MERIDANO, but both sides read meridano_doc_ and meridano18_ tables, so either
// connection must reach them.
const QString MERIDANO = QStringLiteral("MERIDANO");
const QString MERIDANO_DOC = QStringLiteral("MERIDANO_DOC");

// Takes one column of the rows in their order. Null values are skipped, so the list may be shorter
// than the result; empty texts and repeated ones stay.
QStringList textos(const Recordset& lidos, const char* coluna)
{
    QStringList r;
    for (Recordset rs = lidos; !rs.eof(); rs.moveNext())
        if (!rs[coluna].ehNulo()) r << rs[coluna].texto();
    return r;
}

// A code label's value, as the statements take it: "" is Null, a whole number that number; any
// other text is refused.
Valor codigo(const QString& texto)
{
    return regras::codigoOuNulo(texto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The documentation tree

QStringList BUSCAR_ASSUNTOS_MODULO(long long CMS)
{
    // The object is not used again, but it needs its name: a nameless temporary would be destroyed
    // at the end of this statement, before the query below runs.
    core::ConexaoDoEscopo conexao(MERIDANO_DOC);
    G_SQL =
        "SELECT A.ASSUNTO FROM meridano_doc_ast A INNER JOIN meridano18_modulo_ast M ON M.AST = A.AST "
        "WHERE A.SIT_REG = 'E' AND M.CMS = ? ORDER BY A.ASSUNTO";
    return textos(G_CONEXAO.consultar(G_SQL, {CMS}), "ASSUNTO");
}

QStringList BUSCAR_TOPICOS_ASSUNTO(const QString& AST)
{
    core::ConexaoDoEscopo conexao(MERIDANO_DOC);
    G_SQL = "SELECT NOME_TOPICO FROM meridano_doc_ast_topico WHERE SIT_REG = 'E' AND AST = ? ORDER BY NOME_TOPICO";
    return textos(G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(AST)}), "NOME_TOPICO");
}

// Two statements share one tail: the topic's value and the ORDER BY are added after the branch, so
// both branches must end with the topic's marker.
QStringList BUSCAR_PROCEDIMENTOS_TOPICO(const QString& TOP, const QString& AST)
{
    core::ConexaoDoEscopo conexao(MERIDANO_DOC);
    Parametros valores;
    // The comparison is on the text as given, so "0975" would take the ordinary branch. That
    // branch ignores AST.
    if (TOP == QLatin1String("975") || TOP == QLatin1String("976") || TOP == QLatin1String("977")) {
        G_SQL =
            "SELECT P.NOME_PROCEDIMENTO FROM meridano_doc_ast_procedimento P "
            "INNER JOIN meridano18_modulo_ast_top_prc L ON L.PRC = P.PRC WHERE P.SIT_REG = 'E'";
        // The subject's marker stands before the topic's, so its value is pushed first. TOP "975"
        // with AST "12" ends in "L.AST = ? AND L.TOP = ?" with 12, 975; with AST empty only L.TOP
        // is left, and 975 is the one value.
        if (!AST.isEmpty()) {
            G_SQL += " AND L.AST = ?";
            valores.push_back(regras::chaveDeBusca(AST));
        }
        G_SQL += " AND L.TOP = ?";
    } else {
        G_SQL = "SELECT P.NOME_PROCEDIMENTO FROM meridano_doc_ast_procedimento P WHERE P.SIT_REG = 'E' AND P.TOP = ?";
    }
    valores.push_back(regras::chaveDeBusca(TOP));
    G_SQL += " ORDER BY P.NOME_PROCEDIMENTO";
    return textos(G_CONEXAO.consultar(G_SQL, valores), "NOME_PROCEDIMENTO");
}

// ---------------------------------------------------------------------------------------------
// Filing and concluding

long long INCLUIR_RCFI(const NovoRcfi& rcfi)
{
    // The values stand in the order of the column list below; a column added there needs its value
    // at the same place here. They are built before the connection scope opens, so a refused code
    // throws with nothing sent to the database.
    const Parametros valores{codigo(rcfi.IDtRCFI),
                             codigo(rcfi.CMS),
                             regras::inteiroOuZero(rcfi.CFS),
                             codigo(rcfi.PSE),
                             rcfi.PRI,
                             regras::textoOuNulo(rcfi.TITULO),
                             regras::textoOuNulo(rcfi.DETALHE),
                             codigo(rcfi.CUS),
                             rcfi.DT_EM,
                             rcfi.HR_EM};
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        "INSERT INTO MERIDANO_RCFI (IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 970, 'E')";
    G_CONEXAO.executar(G_SQL, valores);
    // The key belongs to the last insert of this connection, so it is read inside the same scope,
    // with no other statement between.
    return G_CONEXAO.ultimoIdInserido();
}

long long GRAVAR_RCFI_LOG(const RcfiLog& rcfi)
{
    // The clock is read once and split into date and time. Two readings around midnight could join
    // the old day to a time of the new one.
    const QDateTime agora = sistema::agora();
    NovoRcfi r;
    // NovoRcfi carries its codes as texts, so the kind is turned into text here and back into a
    // number by codigo in INCLUIR_RCFI.
    r.IDtRCFI = TIPO_RCFI_LOG.texto();
    r.CMS = rcfi.CMS;
    r.CFS = rcfi.CFS;
    r.PSE = rcfi.PSE;
    r.PRI = rcfi.PRI;
    r.TITULO = QStringLiteral("LOG ABERTO");
    r.DETALHE = rcfi.DETALHE;
    r.CUS = rcfi.CUS;
    r.DT_EM = agora.date();
    r.HR_EM = agora.time();
    return INCLUIR_RCFI(r);
}

// Only gives the status; CONCLUIR_RCFI does not call it, so a caller has to put the result in
// ConclusaoRcfi::SPS as text for it to be written. "CONCLUIR" with "2" gives 971, with "4"
// nothing; for "SOLICITAR" the position is not looked at.
std::optional<long long> STATUS_RCFI(const QString& PROCESSO, const QString& pTecSis)
{
    if (PROCESSO == QLatin1String("SOLICITAR")) return SPS_RCFI_ABERTO.valor();
    if (PROCESSO != QLatin1String("CONCLUIR")) return std::nullopt;
    if (pTecSis == QLatin1String("1")) return 999;
    if (pTecSis == QLatin1String("2")) return 971;
    if (pTecSis == QLatin1String("3")) return 972;
    return std::nullopt;
}

long long CONCLUIR_RCFI(const ConclusaoRcfi& c)
{
    // The assignments and their values grow together through item, so the nth marker meets the nth
    // value. pTecSis "1", SPS "999" and RCFI "50" give "SET pTecSis = ?, SPS = ?, SIT_REG = 'E'
    // WHERE SIT_REG = 'E' AND RCFI = ?" with 1, 999, 50. An empty field leaves its column as it
    // was, so this function cannot clear one.
    QStringList itens;
    Parametros valores;
    auto item = [&](const char* coluna, const Valor& valor) {
        itens << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
        valores.push_back(valor);
    };
    if (!c.pTecSis.isEmpty()) item("pTecSis", codigo(c.pTecSis));
    if (!c.sTecSis.isEmpty()) item("sTecSis", codigo(c.sTecSis));
    // jRCFI keeps the family's text column; the code is still a number
    if (!c.jRCFI.isEmpty()) item("jRCFI", codigo(c.jRCFI));
    // The untouched mask counts as no date. Anything else must parse in full: "31/02/2024" is no
    // real day and throws before the connection is opened.
    if (!c.DT_FIM.isEmpty() && c.DT_FIM != QLatin1String("__/__/____")) {
        const QDate fim = QDate::fromString(c.DT_FIM, QStringLiteral("dd/MM/yyyy"));
        if (!fim.isValid()) throw regras::ValorRecusado(c.DT_FIM);
        item("DT_FIM", fim);
    }
    if (!c.SOLUCAO.isEmpty()) item("SOLUCAO", c.SOLUCAO);
    if (!c.DESENVOLVEDOR.isEmpty()) item("DESENVOLVEDOR", c.DESENVOLVEDOR);
    if (!c.SPS.isEmpty()) item("SPS", codigo(c.SPS));
    // Keeps the SET list from being empty when no field is filled, which would be a syntax error.
    // It changes nothing in the row, since the WHERE takes active reports alone, and it has no
    // marker, so it adds no value.
    itens << QStringLiteral("SIT_REG = 'E'");
    // The WHERE's marker is the last in the statement, so the key must be pushed after the values
    // of the SET list.
    valores.push_back(regras::chaveDeBusca(c.RCFI));
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("UPDATE MERIDANO_RCFI SET ") + itens.join(QStringLiteral(", ")) +
            QStringLiteral(" WHERE SIT_REG = 'E' AND RCFI = ?");
    return G_CONEXAO.executar(G_SQL, valores);
}

long long AVISAR_USUARIO_RCFI(const QString& RCFI, const QString& NOME_REDATOR, const QString& CUS, const QDate& dia,
                              const QTime& hora)
{
    // Declared outside the braces because the row is still read after them. The braces end the
    // reading scope before INCLUIR_SIS_CORREIO is called, and the code below relies on rs staying
    // readable without it.
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL =
            "SELECT A.RCFI, A.CUS, A.TITULO_RCFI, A.SOLUCAO, A.DESENVOLVEDOR, Z.STATUS FROM MERIDANO_RCFI A "
            "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E' AND A.RCFI = ?";
        rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(RCFI)});
    }
    // No active report and a report without a writer end alike: 0, and no message is written.
    if (rs.eof() || rs["CUS"].ehNulo()) return 0;
    NovaMensagem m;
    // Two users meet here: the row's CUS, who filed the report, receives the message, while the
    // parameter CUS, who answers, becomes its author below.
    m.cUS_Dest = rs["CUS"].texto();
    m.TIPO_REMETENTE = QStringLiteral("USUARIO SELECIONADO");
    m.NOME_REDATOR = NOME_REDATOR;
    m.NOME_EMITENTE = NOME_REDATOR;
    m.ASSUNTO = QStringLiteral("RCFI Nº ") + rs["RCFI"].texto() + QStringLiteral(" - ") + rs["TITULO_RCFI"].texto();
    QStringList texto;
    // A part that is Null or empty is left out before the join, so it leaves no blank line: a
    // status and a developer without a solution make two lines.
    for (const char* c : {"STATUS", "SOLUCAO", "DESENVOLVEDOR"})
        if (!rs[c].ehNulo() && !rs[c].texto().isEmpty()) texto << rs[c].texto();
    m.TEXTO = texto.join('\n');
    m.sMSG = QStringLiteral("1");
    m.CUS = CUS;
    m.SPS = QString::number(*STATUS_DA_ACAO(QStringLiteral("INCLUIR")));
    m.DT_EM = dia;
    m.HR_EM = hora;
    return INCLUIR_SIS_CORREIO(m);
}

// ---------------------------------------------------------------------------------------------
// One report

bool EXISTE_RCFI(const QString& RCFI)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = "SELECT RCFI FROM MERIDANO_RCFI WHERE RCFI = ?";
    // There is no test of SIT_REG, so a true answer does not promise that BUSCAR_RCFI, which takes
    // active reports alone, finds the number.
    return !G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(RCFI)}).eof();
}

// The process of a report: a process code may stand in several procedures, and the report keeps
// only the code, so its process is the code's row in the first procedure that has it (an active
// row before a cancelled one); one row at most, never one line a procedure.
#define PROCESSO_DO_RCFI(P, A)                                           \
    "meridano_doc_pse_processo " P " ON " P ".PSE = " A ".PSE AND " P    \
    ".PRC = "                                                            \
    "(SELECT P0.PRC FROM meridano_doc_pse_processo P0 WHERE P0.PSE = " A \
    ".PSE "                                                              \
    "ORDER BY P0.SIT_REG = 'E' DESC, P0.PRC LIMIT 1) "

std::optional<RcfiMostrado> BUSCAR_RCFI(const QString& RCFI)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The names hang on a chain: process P, its procedure B, then topic C and subject D, and from
    // B's form F the module M. The left joins keep the report when a link is missing and leave
    // Null from there on. PSE is read from P, not from the report, so a code without a process row
    // comes out Null. If a code stands in procedure 3 cancelled and in 5 active, the macro picks
    // 5; with both cancelled it picks 3.
    G_SQL = "SELECT A.IDtRCFI, A1.TIPO_RCFI, A.CMS, M.NOME_MODULO, A.CFS, D.AST, D.ASSUNTO, C.TOP, C.NOME_TOPICO, "
            "B.PRC, B.NOME_PROCEDIMENTO, P.PSE, P.SEL, U.NOME, A.DT_EM, A.HR_EM, A.PRI, A.TITULO_RCFI, "
            "A.DETALHE_RCFI, A.pTecSis, A2.POSICAO_TECNICA, A.sTecSis, A3.SOLUCAO_TECNICA, A.jRCFI, "
            "A4.JUSTIFICATIVA_RCFI, A.DT_FIM, A.SOLUCAO, A.DESENVOLVEDOR, A.SPS, Z.STATUS "
            "FROM MERIDANO_RCFI A "
            "LEFT JOIN meridano_rcfi_idtipo A1 ON A1.IDtRCFI = A.IDtRCFI "
            "LEFT JOIN meridano_rcfi_postecsis A2 ON A2.pTecSis = A.pTecSis "
            "LEFT JOIN meridano_rcfi_soltecsis A3 ON A3.sTecSis = A.sTecSis "
            "LEFT JOIN meridano_rcfi_justificativa A4 ON A4.jRCFI = A.jRCFI "
            "LEFT JOIN " PROCESSO_DO_RCFI("P", "A")
            "LEFT JOIN meridano_doc_ast_procedimento B ON B.PRC = P.PRC "
            "LEFT JOIN meridano_doc_ast_topico C ON C.TOP = B.TOP "
            "LEFT JOIN meridano_doc_ast D ON D.AST = C.AST "
            "LEFT JOIN meridano18_formulario F ON F.CFS = B.CFS "
            "LEFT JOIN meridano18_modulo M ON M.CMS = F.CMS "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
            "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.RCFI = ? LIMIT 1";
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(RCFI)});
    if (rs.eof()) return std::nullopt;
    RcfiMostrado r;
    r.IDtRCFI = rs["IDtRCFI"];
    r.TIPO_RCFI = rs["TIPO_RCFI"];
    r.CMS = rs["CMS"];
    r.NOME_MODULO = rs["NOME_MODULO"];
    r.CFS = rs["CFS"];
    r.AST = rs["AST"];
    r.ASSUNTO = rs["ASSUNTO"];
    r.TOP = rs["TOP"];
    r.NOME_TOPICO = rs["NOME_TOPICO"];
    r.PRC = rs["PRC"];
    r.NOME_PROCEDIMENTO = rs["NOME_PROCEDIMENTO"];
    r.PSE = rs["PSE"];
    r.SEL = rs["SEL"];
    // Each part depends on the one before: without a name the date and time are dropped too, and
    // without a date the time is.
    if (!rs["NOME"].ehNulo()) {
        r.requisitante = rs["NOME"].texto();
        if (!rs["DT_EM"].ehNulo()) {
            r.requisitante += QStringLiteral(" - ") + rs["DT_EM"].data().toString(QStringLiteral("dd/MM/yyyy"));
            if (!rs["HR_EM"].ehNulo())
                r.requisitante += QStringLiteral(" - ") + rs["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss"));
        }
    }
    r.PRI = rs["PRI"];
    r.TITULO_RCFI = rs["TITULO_RCFI"];
    r.DETALHE_RCFI = rs["DETALHE_RCFI"];
    r.pTecSis = rs["pTecSis"];
    r.POSICAO_TECNICA = rs["POSICAO_TECNICA"];
    r.sTecSis = rs["sTecSis"];
    r.SOLUCAO_TECNICA = rs["SOLUCAO_TECNICA"];
    r.jRCFI = rs["jRCFI"];
    r.JUSTIFICATIVA_RCFI = rs["JUSTIFICATIVA_RCFI"];
    r.DT_FIM = rs["DT_FIM"];
    r.SOLUCAO = rs["SOLUCAO"];
    r.DESENVOLVEDOR = rs["DESENVOLVEDOR"];
    r.SPS = rs["SPS"];
    r.STATUS = rs["STATUS"];
    return r;
}

// ---------------------------------------------------------------------------------------------
// The list

namespace {

// The select list names the columns alias by alias; a name twice in it reads its first
// occurrence (CMS and CFS are the report's own, CUS the reporter).
const char* const SELECAO_LISTA =
    "SELECT A.RCFI, A.IDtRCFI, A.CMS, A.CFS, A.PRI, A.TITULO_RCFI, A.DETALHE_RCFI, A.CUS, A.DT_EM, A.HR_EM, A.CUS, "
    "A.SIT_REG, A.SPS, A1.TIPO_RCFI, A2.PSE, A2.IDPSE, A2.PROCESSO, A2.PRC, A2.SEL, A2.NR_DSIC, A2.DATA, "
    "B.NOME_PROCEDIMENTO, B.TOP, B.CFS, C.NOME_TOPICO, C.AST, D.ASSUNTO, F.CMS, F.FORMULARIO, F.DATA_REVISAO, "
    "M.NOME_MODULO, E.STATUS_PROCESSO, U.NOME, Z.STATUS "
    "FROM meridano_rcfi AS A "
    "LEFT JOIN meridano_rcfi_idtipo A1 ON A1.IDtRCFI = A.IDtRCFI "
    "LEFT JOIN " PROCESSO_DO_RCFI("A2", "A")
    "LEFT JOIN meridano_doc_ast_procedimento B ON B.PRC = A2.PRC "
    "LEFT JOIN meridano_doc_ast_topico C ON C.TOP = B.TOP "
    "LEFT JOIN meridano_doc_ast D ON D.AST = C.AST "
    "LEFT JOIN meridano18_formulario F ON F.CFS = B.CFS "
    "LEFT JOIN meridano18_modulo M ON M.CMS = F.CMS "
    "LEFT JOIN meridano_doc_pse_processo_status E ON E.IDPSE = A2.IDPSE "
    "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
    "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E'";

// The report column a date choice refers to; empty for none.
QString colunaDaData(const QString& escolha)
{
    // The answer is put into the statement's text, as a column name cannot be bound, so it must
    // stay one of these literals and not the typed choice. QStringLiteral is used because "ã" is
    // not ASCII and would not compare equal as Latin-1 read from UTF-8 source.
    if (escolha == QStringLiteral("Data Emissão")) return QStringLiteral("A.DT_EM");
    if (escolha == QStringLiteral("Data Fechamento") || escolha == QStringLiteral("Data Posição"))
        return QStringLiteral("A.DT_FIM");
    return {};
}

// A part of a typed date as a number; the search runs only after the period check, so a part
// that is no number is refused rather than searched for.
int parte(const QString& texto, int inicio, int tamanho)
{
    // The part is cut by its place in the mask, and one with a blank in it is refused whatever
    // regras::inteiro makes of it. The exception carries the whole typed text, not just the part.
    const QString p = texto.mid(inicio, tamanho);
    const auto n = regras::inteiro(p);
    if (!n || p.contains(QLatin1Char(' '))) throw regras::ValorRecusado(texto);
    return static_cast<int>(*n);
}

QDate dataTexto(const QString& texto)
{
    // QDate takes year, month, day: "05/03/2024" is cut into 2024 from place 6, 3 from place 3 and
    // 5 from place 0. "31/04/2024" passes as numbers and is stopped by isValid.
    const QDate d(parte(texto, 6, 4), parte(texto, 3, 2), parte(texto, 0, 2));
    if (!d.isValid()) throw regras::ValorRecusado(texto);
    return d;
}

// X among the dates, each bound; no date matches nothing.
void entreDatas(QString& sql, Parametros& valores, const QString& coluna, const std::vector<QDate>& datas)
{
    // An empty "IN ()" is not valid SQL, and leaving the condition out would list every date, so a
    // false condition stands in. "30/02" typed as day and month ends here.
    if (datas.empty()) {
        sql += QStringLiteral(" AND 1 = 0");
        return;
    }
    QStringList marcas;
    for (const QDate& d : datas) {
        marcas << QStringLiteral("?");
        valores.push_back(d);
    }
    sql += QStringLiteral(" AND %1 IN (%2)").arg(coluna, marcas.join(QStringLiteral(", ")));
}

// The years the reports' dates of that column span (the index's ends).
std::pair<int, int> anosDaColuna(const QString& coluna)
{
    // Cuts the two characters of "A.", so "A.DT_EM" becomes "DT_EM"; a longer alias would need
    // another cut. The query runs on the connection the caller has opened.
    const QString c = coluna.mid(2);  // the column without its alias
    const Recordset rs =
        G_CONEXAO.consultar(QStringLiteral("SELECT MIN(%1) AS PRIMEIRA, MAX(%1) AS ULTIMA FROM meridano_rcfi").arg(c));
    // MIN over no dates gives one row with Null. The pair 1, 0 then makes the caller's loop from
    // first to last year run zero times, which ends in the condition that matches nothing.
    if (rs.eof() || rs["PRIMEIRA"].ehNulo()) return {1, 0};
    return {rs["PRIMEIRA"].data().year(), rs["ULTIMA"].data().year()};
}

// The period condition on the chosen date column, each date bound. Every kind is a range or a
// list of days, so the column's index serves it.
void condicaoPeriodo(QString& sql, Parametros& valores, const FiltroRcfi& f)
{
    // With no date column chosen the typed dates are not even checked. In the single-date kinds an
    // untouched mask also adds no condition, and so does an unknown kind.
    const QString coluna = colunaDaData(f.colunaData);
    if (coluna.isEmpty()) return;
    const QString& t = f.data;
    if (f.tipoData == QLatin1String("PERIODO")) {
        // BETWEEN takes in both ends; a start later than the end matches nothing. A refused date
        // throws after the text has grown, which does no harm because the statement is local to
        // LISTAR_RCFI and is dropped with it.
        sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(coluna);
        valores.push_back(dataTexto(f.dataInicio));
        valores.push_back(dataTexto(f.dataFim));
    } else if (f.tipoData == QLatin1String("DIA/MES/ANO")) {
        if (t == QLatin1String("__/__/____")) return;
        sql += QStringLiteral(" AND %1 = ?").arg(coluna);
        valores.push_back(dataTexto(t));
    } else if (f.tipoData == QLatin1String("MES/ANO")) {
        if (t == QLatin1String("__/____")) return;
        const QDate inicio(parte(t, 3, 4), parte(t, 0, 2), 1);
        if (!inicio.isValid()) throw regras::ValorRecusado(t);
        // The end is the first day of the next month and is left out, so no month length is
        // needed: "02/2024" runs from 01/02/2024 up to, but without, 01/03/2024. One arg call
        // fills both places of %1.
        sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(coluna);
        valores.push_back(inicio);
        valores.push_back(inicio.addMonths(1));
    } else if (f.tipoData == QLatin1String("ANO")) {
        if (t == QLatin1String("____")) return;
        const QDate inicio(parte(t, 0, 4), 1, 1);
        // The same half-open range for a year: "2024" takes from 01/01/2024 up to, but without,
        // 01/01/2025.
        sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(coluna);
        valores.push_back(inicio);
        valores.push_back(inicio.addYears(1));
    } else if (f.tipoData == QLatin1String("DIA/ANO")) {
        if (t == QLatin1String("__/____")) return;
        const int dia = parte(t, 0, 2), ano = parte(t, 3, 4);
        std::vector<QDate> datas;
        // Tries the day in the twelve months and keeps the dates that exist: "31/2024" gives
        // seven, for January, March, May, July, August, October and December.
        for (int mes = 1; mes <= 12; ++mes)
            if (QDate d(ano, mes, dia); d.isValid()) datas.push_back(d);
        entreDatas(sql, valores, coluna, datas);
    } else if (f.tipoData == QLatin1String("DIA/MES")) {
        if (t == QLatin1String("__/__")) return;
        const int dia = parte(t, 0, 2), mes = parte(t, 3, 2);
        // A day and month alone name no year, so the column's own span supplies them. With dates
        // from 2019 to 2024, "29/02" gives 29/02/2020 and 29/02/2024. The span also counts
        // cancelled reports, which can only add dates that the list's own conditions filter again.
        const auto [primeiro, ultimo] = anosDaColuna(coluna);
        std::vector<QDate> datas;
        for (int ano = primeiro; ano <= ultimo; ++ano)
            if (QDate d(ano, mes, dia); d.isValid()) datas.push_back(d);
        entreDatas(sql, valores, coluna, datas);
    }
}

// Gives "code-name". The name is not tested here; the callers test for Null first and show an
// empty cell instead.
QString codigoTraco(const Recordset& rs, const char* codigo, const char* nome)
{
    return rs[codigo].texto() + QLatin1Char('-') + rs[nome].texto();
}

}  // namespace

std::vector<LinhaRcfi> LISTAR_RCFI(const FiltroRcfi& f)
{
    // Must be open before the conditions are built, not just before the list is read: a "DIA/MES"
    // period makes anosDaColuna query on it.
    core::ConexaoDoEscopo conexao(MERIDANO);
    QString sql = QString::fromUtf8(SELECAO_LISTA);
    Parametros valores;
    // Adds a text with exactly one marker and its value in the same step. A text with no marker,
    // such as the 970 condition, must go to sql directly.
    auto condicao = [&](const char* texto, const Valor& valor) {
        sql += QString::fromLatin1(texto);
        valores.push_back(valor);
    };
    if (f.posicionar) {
        // The positioning list looks at the kind alone; the search's choices and period are
        // ignored even when filled.
        sql += QStringLiteral(" AND A.SPS = 970");
        std::optional<long long> tipo;
        if (f.tipo == TipoListaRcfi::Ces) tipo = 4;
        if (f.tipo == TipoListaRcfi::Usuario) {
            if (f.subtipo == SubtipoUsuarioRcfi::Corrigir) tipo = 1;
            if (f.subtipo == SubtipoUsuarioRcfi::Implementar) tipo = 2;
            if (f.subtipo == SubtipoUsuarioRcfi::Orientar) tipo = 3;
        }
        if (tipo) condicao(" AND A.IDtRCFI = ?", *tipo);
    } else {
        condicaoPeriodo(sql, valores, f);
        // Subject, topic and procedure are tested on joined tables, so choosing one also drops the
        // reports whose process leads to no procedure.
        if (f.assunto.escolhida()) condicao(" AND C.AST = ?", regras::chaveDeBusca(f.assunto.codigo));
        if (f.topico.escolhida()) condicao(" AND C.TOP = ?", regras::chaveDeBusca(f.topico.codigo));
        if (f.procedimento.escolhida()) condicao(" AND B.PRC = ?", regras::chaveDeBusca(f.procedimento.codigo));
        // The party is matched through its users in a subquery; unlike a further join, it cannot
        // repeat a report's row.
        if (f.razao.escolhida())
            condicao(" AND A.CUS IN (SELECT R.CUS FROM sis_srs_usuario R WHERE R.cRS = ?)",
                     regras::chaveDeBusca(f.razao.codigo));
        if (f.status.escolhida()) condicao(" AND A.SPS = ?", regras::chaveDeBusca(f.status.codigo));
    }
    G_SQL = sql;

    std::vector<LinhaRcfi> linhas;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, valores); !rs.eof(); rs.moveNext()) {
        QStringList l;
        l.reserve(COLUNAS_LISTA_RCFI);
        // The cells are placed by position and must come to COLUNAS_LISTA_RCFI, 13, in the order
        // the list shows; reserve only makes room and does not check the count.
        l << rs["RCFI"].texto() << rs["TIPO_RCFI"].texto() << rs["PRI"].texto() << rs["ASSUNTO"].texto();
        l << (rs["SEL"].ehNulo() ? QString() : codigoTraco(rs, "PSE", "SEL"));
        l << (rs["PRC"].ehNulo() ? QString() : codigoTraco(rs, "PRC", "NOME_PROCEDIMENTO"));
        l << (rs["TOP"].ehNulo() ? QString() : codigoTraco(rs, "TOP", "NOME_TOPICO"));
        l << (rs["AST"].ehNulo() ? QString() : codigoTraco(rs, "AST", "ASSUNTO"));
        // The code is the report's own while the name comes through its process, so the code can
        // stand here with a name that was not found. The form's cell below works the same way.
        l << (rs["CMS"].ehNulo() ? QString() : codigoTraco(rs, "CMS", "NOME_MODULO"));
        l << (rs["CFS"].ehNulo() ? QString() : codigoTraco(rs, "CFS", "FORMULARIO"));
        QString solicitante;
        const Valor& dt = rs["DT_EM"];
        const Valor& hr = rs["HR_EM"];
        // The three parts are needed together, unlike in BUSCAR_RCFI, where the text is only
        // shortened. left(5) cuts the seconds: "14:07:09" becomes "14:07".
        if (!rs["CUS"].ehNulo() && !dt.ehNulo() && !hr.ehNulo())  // the date "dd/mm/yyyy", the time "hh:mm"
            solicitante = rs["NOME"].texto() + QLatin1Char('-') + dt.texto() + QLatin1Char('-') + hr.texto().left(5);
        l << solicitante;
        l << QString();  // the closing date: the list does not read it
        // The thirteenth cell; without the empty one before it the status would move into the
        // closing date's column.
        l << rs["STATUS"].texto();
        linhas.push_back({rs["RCFI"].texto(), l});
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------
// The party of a search

std::optional<ParteRcfi> BUSCAR_PARTE_RCFI(const QString& TIPO, const QString& RAZAO_SOCIAL)
{
    // The table's name goes into the statement's text, so it comes from these two literals and not
    // from TIPO. Another kind returns before a connection is opened.
    QString tabela;
    if (TIPO == QLatin1String("FUNCIONARIO")) tabela = QStringLiteral("SIS_RS_FUNCIONARIO");
    if (TIPO == QLatin1String("CONVIDADO")) tabela = QStringLiteral("SIS_RS_CONVIDADO");
    if (tabela.isEmpty()) return std::nullopt;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // a party without a class is no branch: the name list offers it, so it can be chosen
    G_SQL = QStringLiteral(
                "SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM %1 WHERE SIT_REG = 'E' AND COALESCE(IDcRS, 0) <> 4 "
                "AND RAZAO_SOCIAL = ? LIMIT 1")
                .arg(tabela);
    // COALESCE gives a party without a class the value 0: in SQL, Null <> 4 is not true, and the
    // row would be lost.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RAZAO_SOCIAL});
    if (rs.eof()) return std::nullopt;
    return ParteRcfi{rs["CRS"].texto(), rs["IDtRS"].texto(), rs["IDcRS"].texto(), rs["RAZAO_SOCIAL"].texto()};
}

// ---------------------------------------------------------------------------------------------
// The blank sheet

void RELATORIO_RCFI_OFF()
{
    using impressao::Fim;
    // A reference to the printer, which the separator lines below also draw on without being given
    // it.
    auto& p = folhaArial(impressao::RETRATO, 10);
    p.setFontSize(14);
    p.setFontBold(true);
    // The upper form is printed first, then the lower on the same page. The second heading sets no
    // size of its own and relies on the 14 set near the end of the first pass.
    for (const bool superior : {true, false}) {
        // the header's rules: 129 hyphens, as many as the page's width holds
        const QString regua = services::REGUA_NA_PAGINA(QLatin1Char('-'), 129);
        p.Print({regua});
        p.Print({"   RCFI - Relatorio de Comunicação Falha Interna - MERIDANO  "});
        p.Print({regua});
        // The blank line under the heading takes the height of the current font, so the order
        // matters: size 10 above, size 14 below.
        if (superior) {
            p.setFontSize(10);
            p.Print();
        } else {
            p.Print();
            p.setFontSize(10);
        }
        p.Print({"Usuario >>.:" + QString(64, QLatin1Char('-'))});
        p.Print();
        p.Print({"Data Hora :--------/--------/--------------  HORA :------/-------"});
        p.Print();
        p.setCurrentX(0);
        // Leaves the line open, so the first empty Print after the font change ends this line and
        // the second makes the blank one.
        p.Print({"RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR"}, Fim::Aberta);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(14);
        p.Print();
        p.Print();
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("."));
        // The space for writing: 18 lines in the upper form, 13 in the lower. The cut line follows
        // the upper form alone.
        for (int i = 0; i < (superior ? 18 : 13); ++i) p.Print();
        if (superior) {
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            p.Print();
        }
    }
    // Ends the document once, after both forms, which keeps them in one print job.
    p.EndDoc();
}

}  // namespace desk
