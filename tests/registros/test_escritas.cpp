// The scan of the sources for the writers of the record tables, and what the cases of this
// executable prove: every function of src/ that updates or deletes rows of a record table is run,
// for each record table it writes, by a case on live rows of that table beside closed ones
// (fechados.h), and every function a case says it runs is one the scan finds.

#include "escritas.h"
#include "fechados.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace registros;

TEST(EscritasDeRegistros, EveryStatementNamesTablesTheScanCanTell)
{
    EXPECT_TRUE(VARREDURA().semTabela.isEmpty()) << "statements built for tables the scan cannot tell:\n"
                                                 << VARREDURA().semTabela.join('\n').toStdString();
}

TEST(EscritasDeRegistros, TheSchemaHasRecordTablesAndTheScanFindsTheirWriters)
{
    // the scan stands on the schema and the sources: a path or a pattern gone wrong finds nothing
    EXPECT_GT(ESQUEMA().registros.size(), 100u);
    EXPECT_TRUE(ESQUEMA().registros.count(QStringLiteral("OS_ARQUIVO_POSICAO")));
    EXPECT_FALSE(ESQUEMA().registros.count(QStringLiteral("SIS_PRODUTO")));
    EXPECT_GT(VARREDURA().escritas.size(), 100u);
    for (const TabelaFora& f : TABELAS_FORA()) {
        const QString chave = QString::fromUtf8(f.tabelaOuArquivo);
        const bool existe = chave.endsWith(QLatin1String(".sql"))
                                ? std::any_of(ESQUEMA().arquivo.begin(), ESQUEMA().arquivo.end(),
                                              [&](const auto& a) { return a.second == chave; })
                                : ESQUEMA().comSitReg.count(chave.toUpper()) > 0;
        EXPECT_TRUE(existe) << f.tabelaOuArquivo << ": left out, but the schema has no such table with SIT_REG";
    }
}

TEST(EscritasDeRegistros, EveryWriterOfARecordTableIsRunOnAClosedRecordOfEachTableItWrites)
{
    // what the cases prove: each function they run with each table they prove of it; a function that
    // writes through an owner proves, for those tables, the owner's writers it calls
    using Par = std::pair<QString, QString>;  // file, function
    // (a table a case names is proved of those of its functions that write it: fechados.cpp's rodar
    // refuses a case that names a table none of its functions writes)
    std::map<Par, std::set<QString>> provadas;
    for (const Cobertura& c : COBERTURAS()) {
        const Par f{QString::fromUtf8(c.funcao.arquivo), QString::fromUtf8(c.funcao.nome)};
        const std::set<QString> escreve = TABELAS_DA_FUNCAO(f.first, f.second);
        std::set<QString> tabelas;
        for (const char* t : c.tabelas)
            if (escreve.count(QString::fromLatin1(t))) tabelas.insert(QString::fromLatin1(t));
        if (c.tabelas.empty()) tabelas = escreve;
        provadas[f].insert(tabelas.begin(), tabelas.end());
        for (const Delegacao& d : VARREDURA().delegacoes) {
            if (d.arquivo != f.first || d.funcao != f.second) continue;
            for (const QString& t : TABELAS_DA_FUNCAO(d.donoArquivo, d.donoFuncao))
                if (tabelas.count(t)) provadas[{d.donoArquivo, d.donoFuncao}].insert(t);
        }
    }
    std::set<Par> achadas;
    for (const Delegacao& d : VARREDURA().delegacoes) achadas.insert({d.arquivo, d.funcao});
    std::map<Par, QStringList> faltam;
    std::set<QString> tabelas;
    std::set<std::pair<Par, QString>> pares;
    for (const Escrita& e : VARREDURA().escritas) {
        const Par f{e.arquivo, e.funcao};
        achadas.insert(f);
        tabelas.insert(e.tabela);
        pares.insert({f, e.tabela});
        const auto p = provadas.find(f);
        if (p == provadas.end() || !p->second.count(e.tabela))
            faltam[f] << QStringLiteral("%1 (line %2)").arg(e.tabela).arg(e.linha);
    }
    QStringList texto;
    for (const auto& [f, t] : faltam) texto << f.first + " " + f.second + ": " + t.join(", ");
    EXPECT_TRUE(faltam.empty()) << "writers of record tables that no case runs on a closed record of the table (a "
                                   "case proves a table of a writer it runs when it moves a live row of it beside "
                                   "the closed twins; add the table's live row to the fixture of the writer's case, "
                                   "or a case):\n"
                                << texto.join('\n').toStdString();
    QStringList sobram;
    for (const auto& [f, t] : provadas)
        if (!achadas.count(f)) sobram << f.first + " " + f.second;
    EXPECT_TRUE(sobram.isEmpty()) << "functions cases say they run, which write no record table:\n"
                                  << sobram.join('\n').toStdString();
    std::size_t provados = 0;
    for (const auto& par : pares)
        if (provadas.count(par.first) && provadas[par.first].count(par.second)) ++provados;
    std::cout << "record tables: " << ESQUEMA().registros.size() << " (of " << ESQUEMA().comSitReg.size()
              << " with SIT_REG); written by src/: " << tabelas.size()
              << "; statements: " << VARREDURA().escritas.size() << "; writer functions: " << achadas.size()
              << "; writer x table: " << pares.size() << ", proved by the cases: " << provados << "\n";
}

TEST(EscritasDeRegistros, AnOwnedTableIsWrittenByItsOwnerAlone)
{
    ASSERT_FALSE(DONOS().empty()) << "cmake/donos_de_registros.cmake names no owner";
    std::map<QString, QString> donoDe;
    for (const Dono& d : DONOS()) {
        EXPECT_TRUE(ESQUEMA().registros.count(d.tabela)) << d.tabela.toStdString() << ": no record table of the schema";
        EXPECT_TRUE(donoDe.insert({d.tabela, d.arquivo}).second) << d.tabela.toStdString() << ": two owners";
    }
    std::set<QString> escritas;
    QStringList fora;
    for (const Escrita& e : VARREDURA().escritas) {
        const auto d = donoDe.find(e.tabela);
        if (d == donoDe.end()) continue;
        if (e.arquivo == d->second) escritas.insert(e.tabela);
        else fora << QStringLiteral("%1:%2 %3: %4").arg(e.arquivo).arg(e.linha).arg(e.funcao, e.tabela);
    }
    EXPECT_TRUE(fora.isEmpty()) << "statements on owned tables outside their owner:\n" << fora.join('\n').toStdString();
    // an owner that writes none of its tables is a name gone stale
    for (const auto& [tabela, arquivo] : donoDe)
        EXPECT_TRUE(escritas.count(tabela)) << arquivo.toStdString() << " writes no row of " << tabela.toStdString();
}

}  // namespace
