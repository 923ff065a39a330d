// The scan of the sources for the writers of the record tables, and what the cases of this
// executable run: every function of src/ that updates or deletes rows of a record table is run
// by a case on live rows beside closed ones (fechados.h), and every function a case says it runs
// is one the scan finds.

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

TEST(EscritasDeRegistros, EveryWriterOfARecordTableIsRunOnAClosedRecord)
{
    std::set<std::pair<QString, QString>> cobertas;
    for (const Funcao& f : FUNCOES_COBERTAS())
        cobertas.insert({QString::fromUtf8(f.arquivo), QString::fromUtf8(f.nome)});
    // a function that writes through an owner is a writer, and runs the owner's writers it calls
    std::set<std::pair<QString, QString>> achadas;
    std::set<std::pair<QString, QString>> pelosDonos;
    for (const Delegacao& d : VARREDURA().delegacoes) {
        achadas.insert({d.arquivo, d.funcao});
        if (cobertas.count({d.arquivo, d.funcao})) pelosDonos.insert({d.donoArquivo, d.donoFuncao});
    }
    cobertas.insert(pelosDonos.begin(), pelosDonos.end());
    std::map<std::pair<QString, QString>, QStringList> faltam;
    std::set<QString> tabelas;
    for (const Escrita& e : VARREDURA().escritas) {
        const std::pair<QString, QString> f{e.arquivo, e.funcao};
        achadas.insert(f);
        tabelas.insert(e.tabela);
        if (!cobertas.count(f)) faltam[f] << QStringLiteral("%1 (line %2)").arg(e.tabela).arg(e.linha);
    }
    QStringList texto;
    for (const auto& [f, t] : faltam) texto << f.first + " " + f.second + ": " + t.join(", ");
    EXPECT_TRUE(faltam.empty()) << "writers of record tables that no case runs on a closed record:\n"
                                << texto.join('\n').toStdString();
    QStringList sobram;
    for (const auto& f : cobertas)
        if (!achadas.count(f)) sobram << f.first + " " + f.second;
    EXPECT_TRUE(sobram.isEmpty()) << "functions cases say they run, which write no record table:\n"
                                  << sobram.join('\n').toStdString();
    std::cout << "record tables: " << ESQUEMA().registros.size() << " (of " << ESQUEMA().comSitReg.size()
              << " with SIT_REG); written by src/: " << tabelas.size()
              << "; statements: " << VARREDURA().escritas.size() << "; writer functions: " << achadas.size()
              << "; run by the cases: " << cobertas.size() << "\n";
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
