// The one reading of the sources' SQL that the build's owner check and the scan of the record
// writers share (tools/leitura_sql): which tables each statement writes, wherever they stand in it,
// which it only reads and whether it filters them on their live rows, and the strings of a source
// as the compiler joins them.

#include "leitura_sql.h"

#include <gtest/gtest.h>

namespace {

using namespace leitura_sql;

// A statement's tables, one text each: "NAME" + "=a" altered, "=d" deleted, "=i" inserted into,
// "=r" read; "~" where an unqualified assignment of a statement over several tables wrote it, "+"
// where the statement names its live filter; "?" a table code gives.
QStringList tabelas(const QString& texto)
{
    QStringList v;
    for (const Comando& c : lerComandos(texto))
        for (const Tabela& t : c.tabelas) {
            QString papel;
            if (t.altera) papel += 'a';
            if (t.apaga) papel += 'd';
            if (t.insere) papel += 'i';
            if (papel.isEmpty()) papel = QStringLiteral("r");
            v << (t.dada() ? QStringLiteral("?") : t.nome) + '=' + papel + (t.semQualificar ? "~" : "") +
                     (t.filtroVivo ? "+" : "");
        }
    return v;
}

TEST(LeituraSql, EveryTableOfAStatementAndWhatItDoesToIt)
{
    const struct {
        const char* sql;
        QStringList esperadas;
    } casos[] = {
        // one table, in its spellings
        {"UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'", {"OS_ARQUIVO_POSICAO=a+"}},
        {"update `meridano`.`Os_Disponivel` set SPS = 1", {"OS_DISPONIVEL=a"}},
        {"DELETE FROM `OS_DISPONIVEL` WHERE NR_OS = ?", {"OS_DISPONIVEL=d"}},
        // a table joined after another, written through its alias; the first written too
        {"UPDATE FATLOG_FATFISCAL_RELFAT L JOIN FATLOG_FATFISCAL F ON F.NR_FAT = L.NR_FAT JOIN os_arquivo_posicao P "
         "ON P.NR_OS = L.NR_OS SET L.SIT_REG = 'X', P.SPS = 450 WHERE F.NR_FISCAL = ? AND L.SIT_REG = 'E'",
         {"FATLOG_FATFISCAL_RELFAT=a+", "FATLOG_FATFISCAL=r", "OS_ARQUIVO_POSICAO=a"}},
        // a work table first: the record joined is written, or only read (on its live rows or not)
        {"UPDATE zxtemp_rmx_ctrlepf t JOIN os_ctrlepf c ON c.NR_OS = t.NR_OS SET c.SPS = t.SPS",
         {"ZXTEMP_RMX_CTRLEPF=r", "OS_CTRLEPF=a"}},
        {"UPDATE zxtemp_rmx_ctrlepf t INNER JOIN os_ctrlepf AS c ON c.NR_OS = t.NR_OS SET t.SPS = c.SPS",
         {"ZXTEMP_RMX_CTRLEPF=a", "OS_CTRLEPF=r"}},
        {"UPDATE zxtemp_rmx_ctrlepf t LEFT OUTER JOIN os_ctrlepf c ON c.NR_OS = t.NR_OS AND c.SIT_REG = 'E' "
         "SET t.SPS = c.SPS",
         {"ZXTEMP_RMX_CTRLEPF=a", "OS_CTRLEPF=r+"}},
        // an unqualified assignment (or one code gives) of a statement over several tables writes each
        {"UPDATE zxtemp_rmx t JOIN os_ctrlepf_envio e ON e.NR_ENVIO = t.NR_ENVIO SET SPS = 3",
         {"ZXTEMP_RMX=a~", "OS_CTRLEPF_ENVIO=a~"}},
        {"UPDATE os a, os_arquivo_posicao b SET %1 WHERE b.NR_OS = a.NR_OS", {"OS=a~", "OS_ARQUIVO_POSICAO=a~"}},
        {"UPDATE os a, os_arquivo_posicao b SET a.X = 1 WHERE b.NR_OS = a.NR_OS", {"OS=a", "OS_ARQUIVO_POSICAO=r"}},
        // the multi-table deletes: the aliases deleted
        {"DELETE d FROM OS_DISPONIVEL d WHERE d.NR_OS = ? AND d.SIT_REG = 'F'", {"OS_DISPONIVEL=d+"}},
        {"DELETE t, e FROM zxtemp t JOIN os_ctrlepf_rmt e ON e.NR_RMT = t.NR_RMT", {"ZXTEMP=d", "OS_CTRLEPF_RMT=d"}},
        {"DELETE e.* FROM zxtemp t JOIN os_ctrlepf_rmt e ON e.NR_RMT = t.NR_RMT", {"ZXTEMP=r", "OS_CTRLEPF_RMT=d"}},
        {"DELETE FROM x USING OS_CTRLEPF_ENVIO x JOIN os y ON y.NR_OS = x.NR_OS", {"OS_CTRLEPF_ENVIO=d", "OS=r"}},
        {"DELETE OS_DISPONIVEL FROM OS_DISPONIVEL JOIN os o ON o.NR_OS = OS_DISPONIVEL.NR_OS",
         {"OS_DISPONIVEL=d", "OS=r"}},
        // what the rows are taken from: a subquery, an INSERT … SELECT; the rows an insert replaces
        {"UPDATE os_ctrlepf_envio SET SPS = ? WHERE SIT_REG = 'E' AND NR_ENVIO IN (SELECT NR_ENVIO FROM os_ctrlepf "
         "WHERE NR_RMT = ? AND SIT_REG = 'E')",
         {"OS_CTRLEPF_ENVIO=a+", "OS_CTRLEPF=r+"}},
        {"INSERT INTO zx (NR_OS, SPS) SELECT A.NR_OS, B.SPS FROM fiscal_lfrelretorno AS A LEFT JOIN "
         "os_arquivo_posicao AS B1 ON B1.NR_OS = A.NR_OS WHERE A.SIT_REG = 'E'",
         {"ZX=i", "FISCAL_LFRELRETORNO=r+", "OS_ARQUIVO_POSICAO=r"}},
        {"INSERT INTO os_ctrlepf (NR_OS) VALUES (?) ON DUPLICATE KEY UPDATE SPS = 1", {"OS_CTRLEPF=ai"}},
        {"REPLACE INTO os_disponivel (NR_OS) VALUES (?)", {"OS_DISPONIVEL=di"}},
        // tables code gives
        {"UPDATE %1 SET %2 WHERE %3", {"?=a"}},
        {"DELETE FROM ", {"?=d"}},
        {"UPDATE zxtemp t JOIN ", {"ZXTEMP=a~", "?=a~"}},
        // no statement that writes
        {"SELECT NR_OS FROM os_disponivel WHERE NR_OS = ? FOR UPDATE", {}},
        {"SELECT REPLACE(NOME, ' ', '') FROM os", {}},
        {"O UPDATE DA POSICAO FALHOU", {"DA=a"}},  // a text read as a statement names no table of the schema
    };
    for (const auto& c : casos) EXPECT_EQ(tabelas(QString::fromUtf8(c.sql)), c.esperadas) << c.sql;
}

// Each SELECT's own tables ("NAME" + "+" where it keeps to their live rows, "?" a table code gives)
// and the columns it compares with a bound value ("A.COL", "COL", "%3"), one text a SELECT.
QStringList consultas(const QString& texto)
{
    QStringList v;
    for (const Consulta& c : lerConsultas(texto)) {
        QStringList partes;
        for (const Tabela& t : c.tabelas)
            partes << (t.dada() ? QStringLiteral("?") : t.nome) + (t.filtroVivo ? "+" : "");
        partes << QStringLiteral("|");
        for (const Comparacao& m : c.comparacoes) partes << (m.tabela.isEmpty() ? m.coluna : m.tabela + '.' + m.coluna);
        v << partes.join(' ');
    }
    return v;
}

TEST(LeituraSql, EachSelectWithItsTablesItsLiveFiltersAndTheColumnsItLooksUp)
{
    const struct {
        const char* sql;
        QStringList esperadas;
    } casos[] = {
        {"SELECT CRS FROM SIS_RS_CLIENTE WHERE RAZAO_SOCIAL = ? LIMIT 1", {"SIS_RS_CLIENTE | RAZAO_SOCIAL"}},
        {"SELECT CRS FROM SIS_RS_CLIENTE WHERE SIT_REG = 'E' AND RAZAO_SOCIAL = ?", {"SIS_RS_CLIENTE+ | RAZAO_SOCIAL"}},
        {"SELECT CRS FROM SIS_RS_CLIENTE WHERE COALESCE(SIT_REG, 'E') = 'E' AND RAZAO_SOCIAL LIKE ?",
         {"SIS_RS_CLIENTE+ | RAZAO_SOCIAL"}},
        // by alias: the live filter of the one table the column is of
        {"SELECT A.CODPROD FROM sis_produto A LEFT JOIN sis_produto_pncliente B ON B.CODPROD = A.CODPROD "
         "WHERE A.SIT_REG = 'E' AND B.PN_CLIENTE = ?",
         {"SIS_PRODUTO+ SIS_PRODUTO_PNCLIENTE | B.PN_CLIENTE"}},
        // no equality, or a value written in
        {"SELECT X FROM T WHERE A <> ? AND B >= ? AND C NOT LIKE ? AND D = 'X'", {"T |"}},
        // a table and a column given by code, by its alias or not
        {"SELECT %1 AS V FROM %2 WHERE %3 = ? LIMIT 1", {"? | %3"}},
        {"SELECT A.SPS FROM %3 A WHERE A.%4 = ? AND A.SIT_REG = 'E' FOR UPDATE", {"?+ | A.%4"}},
        // a sub-select apart, with its own table and filter; the parts of a UNION apart
        {"SELECT NR_OS FROM os WHERE CRS IN (SELECT CRS FROM sis_rs_cliente WHERE NOME = ? AND SIT_REG = 'E') "
         "AND NR = ?",
         {"OS | NR", "SIS_RS_CLIENTE+ | NOME"}},
        {"SELECT A FROM t1 WHERE N = ? UNION SELECT A FROM t2 WHERE SIT_REG = 'E' AND N = ?", {"T1 | N", "T2+ | N"}},
        // a FROM inside a function is no table
        {"SELECT EXTRACT(YEAR FROM DT) FROM os WHERE NOME = ?", {"OS | NOME"}},
    };
    for (const auto& c : casos) EXPECT_EQ(consultas(QString::fromUtf8(c.sql)), c.esperadas) << c.sql;
}

// Each compared column with the bound value it meets, counted over the whole text read ("COL:n").
TEST(LeituraSql, EachComparedColumnNamesTheValueItMeets)
{
    const struct {
        const char* sql;
        QStringList esperadas;
    } casos[] = {
        {"SELECT A FROM t WHERE X = ? AND Y > ? AND W LIKE ?", {"X:0 W:2"}},
        // a value written in, or a function's, takes no place of a bound one
        {"SELECT A FROM t WHERE D = 'X' AND E = COALESCE(?, 0) AND F = ?", {"F:1"}},
        // a sub-select's values count where they stand in the text, before and after it
        {"SELECT A FROM t WHERE X = ? AND Y IN (SELECT Y FROM u WHERE Z = ?) AND B.W = ?", {"X:0 B.W:2", "Z:1"}},
        {"SELECT A FROM t1 WHERE N = ? UNION SELECT A FROM t2 WHERE M = ?", {"N:0", "M:1"}},
    };
    for (const auto& c : casos) {
        QStringList v;
        for (const Consulta& q : lerConsultas(QString::fromUtf8(c.sql))) {
            QStringList partes;
            for (const Comparacao& m : q.comparacoes)
                partes << (m.tabela.isEmpty() ? m.coluna : m.tabela + '.' + m.coluna) + ':' + QString::number(m.valor);
            v << partes.join(' ');
        }
        EXPECT_EQ(v, c.esperadas) << c.sql;
    }
}

TEST(LeituraSql, AStatementBuiltOverSeveralLinesOfCodeIsReadWhole)
{
    const QString fonte = QStringLiteral(
        "int f(bool x) {\n"
        "    QString sql = QStringLiteral(\"SELECT CRS FROM \") + tabela + \" WHERE NOME = ?\";\n"
        "    if (x) sql += QStringLiteral(\" AND SIT_REG = 'E'\");\n"
        "}\n"
        "const char* g = \"UM\"; const char* h = \"OUTRO\";\n");
    const Fonte f = lerFonte(fonte);
    const qsizetype fim = fonte.indexOf(QLatin1String("}\n")) + 1;
    const std::vector<Montagem> m = textosMontados(f, {{fonte.indexOf(QLatin1Char('{')), fim}});
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].texto, "SELECT CRS FROM  %0  WHERE NOME = ?  AND SIT_REG = 'E'");
    EXPECT_EQ(m[0].linha, 2);
    EXPECT_EQ(linhaDe(f, naFonte(m[0], m[0].texto.indexOf(QLatin1String("SIT_REG")))), 3);
    EXPECT_EQ(m[1].texto, "UM");  // outside a function, each statement apart
    EXPECT_EQ(consultas(m[0].texto), QStringList{"?+ | NOME"});
}

TEST(LeituraSql, TwoStatementsOfOneTextAndTheAssignmentsEachWrites)
{
    const std::vector<Comando> v = lerComandos(QStringLiteral(
        "UPDATE a SET X = (SELECT MAX(Y) FROM b WHERE b.K = a.K), a.Z = 1; DELETE FROM c WHERE K = ?"));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].verbo, "UPDATE");
    ASSERT_EQ(v[0].tabelas.size(), 2u);
    EXPECT_EQ(v[0].tabelas[0].colunas, (QStringList{"X", "a.Z"}));
    EXPECT_EQ(v[1].verbo, "DELETE");
    EXPECT_EQ(v[1].texto, "DELETE FROM c WHERE K = ?");
}

TEST(LeituraSql, ASourceIsReadAsTheCompilerJoinsItsStrings)
{
    const Fonte f = lerFonte(QStringLiteral(
        "// UPDATE os_ctrlepf SET SPS = 1 in a comment\n"
        "QString a() { return QStringLiteral(\"UPDATE FATLOG_FATFISCAL_RELFAT L \"\n"
        "                     /* the position */ \"JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS \"\n"
        "                     \"SET P.SPS = 450\"); }\n"
        "const char* b = R\"x(DELETE d FROM OS_DISPONIVEL d)x\", *c = \"OS_CTRLEPF\";\n"
        "int d = 1'000; char e = '\"';\n"));
    ASSERT_EQ(f.trechos.size(), 3u);
    EXPECT_EQ(f.trechos[0].texto,
              "UPDATE FATLOG_FATFISCAL_RELFAT L JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS SET P.SPS = 450");
    EXPECT_EQ(f.trechos[0].linha, 2);
    EXPECT_EQ(f.trechos[1].texto, "DELETE d FROM OS_DISPONIVEL d");
    EXPECT_EQ(f.trechos[2].texto, "OS_CTRLEPF");
    // the line that names a table, though its statement starts on another
    const Comando c = lerComandos(f.trechos[0].texto).front();
    EXPECT_EQ(c.tabelas[1].nome, "OS_ARQUIVO_POSICAO");
    EXPECT_EQ(linhaDe(f, naFonte(f.trechos[0], c.inicio + c.tabelas[1].posicao)), 3);
    EXPECT_EQ(textoDaLinha(f, 4), "\"SET P.SPS = 450\"); }");
    // the comment and the literals' insides are no code
    EXPECT_FALSE(f.codigo.contains(QStringLiteral("UPDATE")));
    EXPECT_TRUE(f.codigo.contains(QStringLiteral("QString a()")));
    // a table handed to a function by name
    const Fonte g = lerFonte(QStringLiteral("x = ATUALIZAR_REGISTROS(QStringLiteral(\"os_disponivel\"), \"A = ?\", a);"));
    const std::vector<Entrega> e = tabelasEntregues(g, QStringLiteral("ATUALIZAR_REGISTROS"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].tabela, "OS_DISPONIVEL");
}

}  // namespace
