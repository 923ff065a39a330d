/*
 * Reads the documentation tree, the reports of a process and the update figures of the forms. Each
 * read opens its own connection for the length of the call and returns plain values, so nothing
 * stays open between calls. The tree is walked from above: the code of the entry chosen at one
 * level is the argument of the next, from subject to topic, procedure, process and report. The
 * code and name lists share one helper; the print definitions and the statistics run their own
 * statements.
 */
#include "manual_processo.h"
#include "banco.h"

#include "core/conexao.h"

#include "platform/decimal.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace desk {

using plataforma::Decimal;

namespace {

// The entries of one list: code and name columns of the statement's rows.
std::vector<ItemDoc> itens(const QString& sql, const Parametros& valores = {})
{
    // Columns are taken by position, so each statement passed in must select the code first and
    // the name second.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = sql;
    Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    std::vector<ItemDoc> r;
    for (; !rs.eof(); rs.moveNext()) r.push_back({rs.campo(0).inteiro(), rs.campo(1).texto()});
    return r;
}

}  // namespace

std::vector<ItemDoc> ASSUNTOS_DOC()
{
    return itens(
        QStringLiteral("SELECT AST, ASSUNTO FROM meridano_doc_ast WHERE SIT_REG = 'E' AND ASSUNTO IS NOT NULL "
                       "ORDER BY ASSUNTO"));
}

std::vector<ItemDoc> TOPICOS_DO_ASSUNTO(long long AST)
{
    return itens(QStringLiteral("SELECT TOP, NOME_TOPICO FROM meridano_doc_ast_topico WHERE SIT_REG = 'E' AND AST = ? "
                                "AND NOME_TOPICO IS NOT NULL ORDER BY NOME_TOPICO"),
                 {AST});
}

std::vector<ItemDoc> PROCEDIMENTOS_DO_TOPICO(long long TOP)
{
    // The topic's code is the only link to the level above; the subject is not part of the
    // condition, so TOP must be unique across subjects.
    return itens(QStringLiteral("SELECT PRC, NOME_PROCEDIMENTO FROM meridano_doc_ast_procedimento WHERE SIT_REG = 'E' "
                                "AND TOP = ? AND NOME_PROCEDIMENTO IS NOT NULL ORDER BY NOME_PROCEDIMENTO"),
                 {TOP});
}

std::vector<ItemDoc> PROCESSOS_DO_PROCEDIMENTO(long long PRC)
{
    return itens(QStringLiteral("SELECT PSE, SEL FROM meridano_doc_pse_processo WHERE SIT_REG = 'E' AND PRC = ? "
                                "AND SEL IS NOT NULL ORDER BY SEL"),
                 {PRC});
}

std::vector<ItemDoc> RELATORIOS_DO_PROCESSO(long long PSE)
{
    // The left join keeps a link whose report is gone. A live report gives its code and name, a
    // cancelled one 0 with its name, a missing one 0 without a name, since a Null SIT_REG fails
    // the test. Ordering by the link's own column keeps the rows given 0 in their places.
    return itens(
        QStringLiteral("SELECT IF(B.SIT_REG = 'E', A.cREL, 0) AS cREL, B.RELATORIO FROM meridano_doc_relatorio_pse "
                       "AS A LEFT JOIN meridano_doc_relatorio AS B ON B.cREL = A.cREL WHERE A.SIT_REG = 'E' "
                       "AND A.PSE = ? ORDER BY A.cREL"),
        {PSE});
}

std::vector<QString> ESPECIFICACOES_DO_RELATORIO(long long cREL)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "SELECT PRINT FROM meridano_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ? "
        "AND PRINT IS NOT NULL ORDER BY dRS");
    Recordset rs = G_CONEXAO.consultar(G_SQL, {cREL});
    std::vector<QString> r;
    for (; !rs.eof(); rs.moveNext()) r.push_back(rs["PRINT"].texto());
    return r;
}

std::optional<QString> BUSCAR_ESPECIFICACAO(long long cREL, const QString& PRINT)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    // If several live definitions share the name, the ordering makes the first row the one with
    // the lowest dRS.
    G_SQL = QStringLiteral(
        "SELECT dRS FROM meridano_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ? AND PRINT = ? "
        "ORDER BY dRS");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {cREL, PRINT});
    if (rs.eof()) return std::nullopt;
    return rs["dRS"].texto();
}

EstatisticaMeridano18 ESTATISTICA_MERIDANO18()
{
    // one read: the server counts the forms of each module and mark, the marks kept byte for byte
    // (the program decides which one is exactly "OK"); compared in the column's own character set
    // with no padding, which tells "OK" from "ok" and "OK " as a binary comparison does without
    // converting every value
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "SELECT CMS, REV19, COUNT(*) AS QTDE FROM meridano18_formulario WHERE SIT_REG='E' "
        "GROUP BY CMS, REV19 COLLATE utf8mb4_nopad_bin");
    Recordset rs = G_CONEXAO.consultar(G_SQL);
    EstatisticaMeridano18 e;
    for (; !rs.eof(); rs.moveNext()) {
        const plataforma::Valor& cms = rs["CMS"];
        // Forms without a module are left out of the totals too, as those are summed from the
        // arrays.
        if (cms.ehNulo()) continue;
        bool ok = false;
        const int k = cms.textoBruto().toInt(&ok);
        // The range test protects the array index below. The comparison with the number written
        // back refuses texts that convert but are not the plain code, such as "01" or "+1".
        if (!ok || k < 1 || k > 18 || cms.textoBruto() != QString::number(k)) continue;
        const long long n = rs["QTDE"].inteiro();
        // A module arrives as one row per mark, so the counts are added up: module 3 with 5 forms
        // marked "OK" and 2 without a mark gives 7 forms and 5 updated.
        e.formularios[static_cast<size_t>(k)] += n;
        // only the exact mark counts as updated
        if (!rs["REV19"].ehNulo() && rs["REV19"].textoBruto() == QLatin1String("OK"))
            e.atualizados[static_cast<size_t>(k)] += n;
    }
    // Slot 0 is never filled; the modules use their own number as index.
    for (size_t k = 1; k <= 18; ++k) {
        e.totalFormularios += e.formularios[k];
        e.totalAtualizados += e.atualizados[k];
    }
    return e;
}

QString PERCENTUAL_MERIDANO18(long long PARTE, long long DIVISOR)
{
    const Decimal divisor(DIVISOR == 0 ? 1LL : DIVISOR);
    // Multiplying first leaves a single rounding at the end: 2 of 3 is 200 / 3 = 66.67, while a
    // quotient already rounded to 0.67 would give 67.00. With a divisor of 0, a part of 0 gives
    // 0.00.
    const Decimal p = (Decimal(PARTE) * Decimal(100)).dividido(divisor, 2, plataforma::Arredondamento::MetadeAcima);
    return plataforma::texto::formatar(p, QStringLiteral("###,##0.00"));
}

std::map<long long, QString> NOMES_MODULOS()
{
    std::map<long long, QString> r;
    // For a module number found twice emplace keeps the first row read and ignores the rest.
    for (const ItemDoc& m : itens(QStringLiteral("SELECT CMS, NOME_MODULO FROM meridano18_modulo WHERE SIT_REG = 'E' "
                                                 "AND CMS IS NOT NULL ORDER BY CMS")))
        r.emplace(m.codigo, m.nome);
    return r;
}

}  // namespace desk
