#include "fechados.h"

#include "escritas.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace registros {

using plataforma::Parametros;
using plataforma::Valor;
using suporte::consultar;
using suporte::executar;

namespace {

std::vector<Cobertura>& coberturas()
{
    static std::vector<Cobertura> v;
    return v;
}

// A table's columns, which are keys (and which of those are numbers), as the schema has them.
struct Forma {
    QStringList colunas;
    std::set<QString> numericas;
    std::vector<QStringList> chaves;  // each unique index, its columns in order
};

Forma forma(const QString& tabela)
{
    Forma f;
    // the columns a row is written with (a generated column is the server's, and so is an invisible
    // one: the surrogate key of a table whose own columns have none)
    for (auto rs = consultar(QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE FROM information_schema.COLUMNS "
                                            "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? AND EXTRA NOT LIKE '%GENERATED%' "
                                            "AND EXTRA NOT LIKE '%INVISIBLE%' ORDER BY ORDINAL_POSITION"),
                             {suporte::schema(), tabela.toLower()});
         !rs.eof(); rs.moveNext()) {
        const QString coluna = rs.campo(0).texto();
        f.colunas << coluna;
        const QString tipo = rs.campo(1).texto().toLower();
        if (tipo.contains(QLatin1String("int")) || tipo == QLatin1String("decimal") || tipo == QLatin1String("double"))
            f.numericas.insert(coluna.toUpper());
    }
    std::map<QString, QStringList> indices;
    for (auto rs = consultar(QStringLiteral("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS "
                                            "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? AND NON_UNIQUE = 0 "
                                            "ORDER BY INDEX_NAME, SEQ_IN_INDEX"),
                             {suporte::schema(), tabela.toLower()});
         !rs.eof(); rs.moveNext())
        if (f.colunas.contains(rs.campo(1).texto(), Qt::CaseInsensitive)) indices[rs.campo(0).texto()] << rs.campo(1).texto();
    for (auto& [nome, colunas] : indices) f.chaves.push_back(colunas);
    return f;
}

QString identificador(const QString& nome)
{
    return QLatin1Char('`') + nome + QLatin1Char('`');
}

const QString VIVA = QStringLiteral("(SIT_REG = 'E' OR SIT_REG IS NULL)");

QStringList linhas(const QString& tabela, const QString& condicao)
{
    QStringList v;
    for (auto rs = consultar(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(identificador(tabela), condicao));
         !rs.eof(); rs.moveNext()) {
        QStringList c;
        for (int i = 0; i < rs.colunas().size(); ++i) c << rs.colunas()[i] + "=" + rs.campo(i).textoBruto();
        v << c.join(' ');
    }
    v.sort();
    return v;
}

}  // namespace

const std::vector<Cobertura>& COBERTURAS()
{
    return coberturas();
}

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

std::vector<Caso> declarar(std::vector<Caso> casos)
{
    for (const Caso& c : casos)
        for (const Funcao& f : c.funcoes) coberturas().push_back({f, c.provadas});
    return casos;
}

void gemeosFechados(const QString& tabela)
{
    const Forma f = forma(tabela);
    if (f.colunas.isEmpty()) return;
    // the key column the twin changes, of each unique index: its item number where it has one (the
    // same document, another item), else its first column (a sheet of the same order, another
    // record of its own key)
    std::set<QString> trocar;
    for (const QStringList& chave : f.chaves) {
        QString escolhida = chave.first();
        for (const QString& c : chave)
            if (c.compare(QLatin1String("ITEM"), Qt::CaseInsensitive) == 0) escolhida = c;
        trocar.insert(escolhida.toUpper());
    }
    QStringList colunas, valores;
    for (const QString& c : f.colunas) {
        colunas << identificador(c);
        const QString u = c.toUpper();
        if (u == QLatin1String("SIT_REG")) valores << QStringLiteral("'F'");
        else if (trocar.count(u) && f.numericas.count(u))
            valores
                << QStringLiteral("CASE WHEN %1 > 0 THEN -%1 ELSE COALESCE(%1, 0) - 1000000 END").arg(identificador(c));
        else if (trocar.count(u)) valores << QStringLiteral("CONCAT(COALESCE(%1, ''), '~F')").arg(identificador(c));
        else valores << identificador(c);
    }
    // the live rows, as they are, to be stored again after their twins where no key orders them
    std::vector<Parametros> vivas;
    if (f.chaves.empty()) {
        for (auto rs = consultar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                     .arg(colunas.join(QStringLiteral(", ")), identificador(tabela), VIVA));
             !rs.eof(); rs.moveNext()) {
            Parametros p;
            for (int i = 0; i < rs.colunas().size(); ++i) p.push_back(rs.campo(i));
            vivas.push_back(p);
        }
    }
    executar(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
            .arg(identificador(tabela), colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), VIVA));
    if (!vivas.empty()) {
        executar(QStringLiteral("DELETE FROM %1 WHERE %2").arg(identificador(tabela), VIVA));
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
        for (const Parametros& p : vivas)
            executar(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(identificador(tabela), colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                p);
    }
}

QStringList linhasFechadas(const QString& tabela)
{
    return linhas(tabela, QStringLiteral("NOT %1").arg(VIVA));
}

QStringList linhasVivas(const QString& tabela)
{
    return linhas(tabela, VIVA);
}

void rodar(const Caso& caso)
{
    caso.preparar();
    // the tables twinned: every record table the functions write; the tables proved: those the
    // case names of them, or all
    std::set<QString> tabelas, provadas;
    for (const Funcao& f : caso.funcoes) {
        const auto t = TABELAS_DA_FUNCAO(QString::fromUtf8(f.arquivo), QString::fromUtf8(f.nome));
        ASSERT_FALSE(t.empty()) << f.arquivo << " " << f.nome << ": the scan finds no record table it writes";
        tabelas.insert(t.begin(), t.end());
    }
    for (const char* t : caso.provadas) {
        ASSERT_TRUE(tabelas.count(QString::fromLatin1(t)))
            << t << ": the case proves it, but the scan finds none of its functions writes it";
        provadas.insert(QString::fromLatin1(t));
    }
    if (provadas.empty()) provadas = tabelas;
    for (const char* t : caso.tabelas) tabelas.insert(QString::fromLatin1(t));
    ASSERT_FALSE(tabelas.empty()) << "the case names no table it writes";
    std::map<QString, QStringList> fechadas, vivas;
    for (const QString& t : tabelas) {
        gemeosFechados(t);
        fechadas[t] = linhasFechadas(t);
        vivas[t] = linhasVivas(t);
    }
    caso.escrever();
    if (::testing::Test::HasFatalFailure()) return;
    std::set<QString> moveram;
    for (const QString& t : tabelas) {
        QStringList depois = linhasFechadas(t);
        QStringList perdidas;
        for (const QString& l : fechadas[t]) {
            const qsizetype i = depois.indexOf(l);
            if (i < 0) perdidas << l;
            else depois.removeAt(i);
        }
        // what stands now in their place: the closed rows that were not there before
        EXPECT_TRUE(perdidas.isEmpty()) << t.toStdString() << ": closed rows the writer changed or deleted:\n"
                                        << perdidas.join('\n').toStdString() << "\nclosed rows that were not there:\n"
                                        << depois.join('\n').toStdString();
        if (linhasVivas(t) != vivas[t]) moveram.insert(t);
    }
    if (caso.funcoes.empty()) {
        EXPECT_FALSE(moveram.empty()) << "the writer moved no live row of the tables it writes: the case proves nothing";
        return;
    }
    // each table proved: a statement of the functions on it met the closed twins and moved the live row
    for (const QString& t : provadas)
        EXPECT_TRUE(moveram.count(t))
            << t.toStdString()
            << ": the writer moved no live row of it, so the case proves nothing of its statements on it: lay a live "
               "row of it that the writer moves in the case's fixture, or, where the case runs only a branch of the "
               "writer, name the tables it proves (Caso::provadas) and run the others in a case of their own";
}

}  // namespace registros
