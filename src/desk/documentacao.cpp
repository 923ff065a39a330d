/*
 * Loads the documented processes and the registered forms as rows of text, and counts processes by
 * status. Each database function first opens a connection scope and then overwrites the shared
 * G_SQL. The two loaders go on to let filtrar append conditions to it, while the bound values
 * gather in a local list in the same order. Both counting functions end in
 * EstatisticaProcessos::contar, so one rule decides what a valid status is, whether the codes come
 * grouped from the server or from rows already loaded.
 */
#include "documentacao.h"
#include "banco.h"

#include "core/conexao.h"

#include "platform/decimal.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace desk {

using plataforma::Decimal;

namespace {

QString t(const Recordset& rs, const char* campo)
{
    return rs[campo].texto();
}

// " and <coluna> = ?" with the code bound, when the code is given.
void filtrar(QString& sql, Parametros& valores, const char* coluna, const QString& codigo)
{
    // Text and value are skipped together, so the number of placeholders stays equal to the number
    // of bound values.
    if (codigo.isEmpty()) return;
    sql += QStringLiteral(" and %1 = ?").arg(QLatin1String(coluna));
    valores.push_back(regras::chaveDeBusca(codigo));
}

}  // namespace

QStringList LinhaProcesso::celulas() const
{
    // The raw idpse is left out: it serves the count, and the grid shows the text IDPSE instead.
    return {PSE,         SEL,     PRC,     NOME_PROCEDIMENTO, TOP,          NOME_TOPICO,
            AST,         ASSUNTO, CFS,     FORMULARIO,        DATA_REVISAO, CMS,
            NOME_MODULO, IDPSE,   NR_DSIC, STATUS_PROCESSO};
}

QStringList LinhaFormulario::celulas() const
{
    return {CFS, FORMULARIO, DATA_REVISAO, FORMULARIO_VB, CMS, NOME_MODULO, REV18, REV19, REV20, REV21, REV22, STATUS};
}

std::vector<LinhaProcesso> CARREGAR_PROCESSOS_DOC(const FiltroProcessos& f)
{
    // Declared before the query and alive until the return, so that G_CONEXAO stays on this
    // database while the rows are read.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    // The fixed condition looks at A alone, so the left joins keep a process that lacks any of the
    // joined rows. A filter on a joined column, such as F.CMS, does drop those processes, because
    // a Null column equals no bound value.
    G_SQL = QStringLiteral(
        "select A.PSE,A.IDPSE,A.PROCESSO,A.PRC,A.SEL,A.NR_DSIC,A.DATA,B.NOME_PROCEDIMENTO,B.TOP,B.CFS,"
        "C.NOME_TOPICO,C.AST,D.ASSUNTO,F.CMS,F.FORMULARIO,F.DATA_REVISAO,M.NOME_MODULO,E.STATUS_PROCESSO "
        " from meridano_doc_pse_processo AS A"
        " LEFT JOIN meridano_doc_ast_procedimento AS B ON B.PRC=A.PRC"
        " LEFT JOIN meridano_doc_ast_topico AS C ON C.TOP=B.TOP"
        " LEFT JOIN meridano_doc_ast AS D ON D.AST=C.AST"
        " LEFT JOIN meridano18_formulario AS F ON F.CFS=B.CFS"
        " LEFT JOIN meridano18_modulo AS M ON M.CMS=F.CMS"
        " LEFT JOIN meridano_doc_pse_processo_status AS E ON E.IDPSE=A.IDPSE"
        " WHERE A.SIT_REG ='E'");
    Parametros valores;
    filtrar(G_SQL, valores, "C.AST", f.AST);
    filtrar(G_SQL, valores, "C.TOP", f.TOP);
    filtrar(G_SQL, valores, "A.PRC", f.PRC);
    filtrar(G_SQL, valores, "A.PSE", f.PSE);
    filtrar(G_SQL, valores, "B.CFS", f.CFS);
    filtrar(G_SQL, valores, "F.CMS", f.CMS);
    filtrar(G_SQL, valores, "A.IDPSE", f.IDPSE);
    // The ordering is appended last, since the filters above extend the WHERE clause.
    G_SQL += f.ordem == QLatin1String("NOME") ? QStringLiteral(" Order by A.SEL") : QStringLiteral(" Order by A.PSE");
    Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    std::vector<LinhaProcesso> r;
    r.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        // The values fill LinhaProcesso by position, so this order must follow the field
        // declarations; nearly all are QString, and a swap would compile unnoticed. The last one
        // keeps IDPSE as a Valor, which still tells Null from a text.
        r.push_back({t(rs, "PSE"), t(rs, "SEL"), t(rs, "PRC"), t(rs, "NOME_PROCEDIMENTO"), t(rs, "TOP"),
                     t(rs, "NOME_TOPICO"), t(rs, "AST"), t(rs, "ASSUNTO"), t(rs, "CFS"), t(rs, "FORMULARIO"),
                     t(rs, "DATA_REVISAO"), t(rs, "CMS"), t(rs, "NOME_MODULO"), t(rs, "IDPSE"), t(rs, "NR_DSIC"),
                     t(rs, "STATUS_PROCESSO"), rs["IDPSE"]});
    }
    return r;
}

std::vector<LinhaFormulario> CARREGAR_FORMULARIOS_DOC(const FiltroFormularios& f)
{
    // the status texts are the business database's, reachable under their name here too
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "select "
        "A.CFS,A.FORMULARIO,A.DATA_REVISAO,A.FORMULARIO_VB,A.CMS,A.MRD18,A.REV18,A.REV19,A.REV20,A.REV21,A.REV22,"
        "M.NOME_MODULO, Z.STATUS "
        " from meridano18_formulario AS A "
        " LEFT JOIN meridano18_modulo AS M ON M.CMS=A.CMS"
        " LEFT JOIN ztr_status AS Z ON Z.SPS=A.SPS"
        " WHERE A.SIT_REG ='E'");
    Parametros valores;
    filtrar(G_SQL, valores, "A.CFS", f.CFS);
    filtrar(G_SQL, valores, "A.CMS", f.CMS);
    G_SQL += QStringLiteral(" Order by A.CFS");
    Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    std::vector<LinhaFormulario> r;
    r.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        // Filled by position as well, in the order LinhaFormulario declares its fields.
        r.push_back({t(rs, "CFS"), t(rs, "FORMULARIO"), t(rs, "DATA_REVISAO"), t(rs, "FORMULARIO_VB"), t(rs, "CMS"),
                     t(rs, "NOME_MODULO"), t(rs, "REV18"), t(rs, "REV19"), t(rs, "REV20"), t(rs, "REV21"),
                     t(rs, "REV22"), t(rs, "STATUS")});
    }
    return r;
}

// Adds one process to the total and to exactly one bucket, so total equals the sum of porStatus
// and semStatus.
void EstatisticaProcessos::contar(const Valor& IDPSE)
{
    ++total;
    const std::optional<long long> codigo = IDPSE.ehNulo() ? std::nullopt : regras::inteiro(IDPSE.textoBruto());
    // Code 11 goes to porStatus[11], the last slot of the array; 0, 12, Null or a text that is no
    // integer goes to semStatus. The range test also keeps the index within the array.
    if (codigo && *codigo >= 1 && *codigo <= 11) ++porStatus[static_cast<size_t>(*codigo)];
    else ++semStatus;
}

EstatisticaProcessos CONTAR_STATUS_PROCESSOS()
{
    // one row per status code with its count: the server counts, the rule buckets
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "SELECT IDPSE, COUNT(*) AS QTDE FROM meridano_doc_pse_processo WHERE SIT_REG='E' GROUP BY IDPSE");
    Recordset rs = G_CONEXAO.consultar(G_SQL);
    EstatisticaProcessos e;
    for (; !rs.eof(); rs.moveNext()) {
        const long long n = rs["QTDE"].inteiro();
        // A fresh counter classifies the group's code once, then its single 1 is multiplied by the
        // group size: code 3 with QTDE 40 adds 40 to porStatus[3]. The sums use += because several
        // codes, say 0 and 12, may all land in semStatus.
        EstatisticaProcessos um;
        um.contar(rs["IDPSE"]);
        e.total += n;
        e.semStatus += um.semStatus * n;
        for (size_t i = 1; i < e.porStatus.size(); ++i) e.porStatus[i] += um.porStatus[i] * n;
    }
    return e;
}

EstatisticaProcessos CONTAR_STATUS_LINHAS(const std::vector<LinhaProcesso>& LINHAS)
{
    EstatisticaProcessos e;
    // Counts rows, so a process that the joins repeat in the list counts once per row here, but
    // once in CONTAR_STATUS_PROCESSOS.
    for (const LinhaProcesso& l : LINHAS) e.contar(l.idpse);
    return e;
}

QString PARTE_DO_TOTAL(long long PARTE, long long TOTAL)
{
    // Answers before the division below, which has no result for a zero total.
    if (TOTAL == 0) return QStringLiteral("0,00");
    // Multiplying before dividing leaves a single rounding at the end: 2 of 3 gives 200 / 3, shown
    // as "66,67", and 1 of 800 gives 0.125, shown as "0,13".
    const Decimal parte =
        (Decimal(PARTE) * Decimal(100)).dividido(Decimal(TOTAL), 2, plataforma::Arredondamento::MetadeAcima);
    return plataforma::texto::formatar(parte, QStringLiteral("###,##0.00"));
}

}  // namespace desk
