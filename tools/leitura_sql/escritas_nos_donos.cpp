// Run by the build of each area before it compiles: no source or header of the area updates or
// deletes rows of a record table that has an owner (cmake/donos_de_registros.cmake) unless it is
// that owner.
//
// The statements are read as leitura_sql reads them for every check: each table of the statement's
// whole table list, with the table each SET column and each deleted alias writes, in whichever
// place of the statement the owned table stands (UPDATE a JOIN os_ctrlepf C … SET C.SPS,
// DELETE d FROM OS_DISPONIVEL d, a work table first). A table handed to the owners' update by name
// (ATUALIZAR_REGISTROS("os_disponivel", …)) is a write of it too. The other forms (a table held in
// a variable) are found by the scan of the record writers (tests/registros).
//
//   talvexo_escritas_nos_donos <list of the area's files> <the owners' list> <source root> <stamp>
//
// Each finding is printed with its file, line and text; then it answers 1 and touches no stamp.

#include "leitura_sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <map>

namespace {

QString ler(const QString& caminho, bool* ok = nullptr)
{
    QFile f(caminho);
    const bool aberto = f.open(QIODevice::ReadOnly);
    if (ok) *ok = aberto;
    return aberto ? QString::fromUtf8(f.readAll()) : QString();
}

void dizer(const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        dizer(QStringLiteral("usage: %1 <list of files> <owners' list> <source root> <stamp>\n").arg(a.value(0)));
        return 2;
    }
    bool ok = false;
    const QString lista = ler(a[1], &ok);
    if (!ok) {
        dizer(QStringLiteral("the list of the area's files %1 cannot be read\n").arg(a[1]));
        return 2;
    }
    const std::vector<leitura_sql::Dono> donos = leitura_sql::lerDonos(ler(a[2], &ok));
    if (!ok || donos.empty()) {
        dizer(QStringLiteral("the owners' list %1 names no owner\n").arg(a[2]));
        return 2;
    }
    const QString raiz = QDir::cleanPath(a[3]);
    std::map<QString, QString> donoDe;
    for (const auto& d : donos) donoDe[d.tabela] = QDir::cleanPath(raiz + QLatin1Char('/') + d.arquivo);

    // each table's findings, in the order of the files
    std::map<QString, QStringList> escritas;
    for (const QString& arquivo : lista.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString caminho = QDir::cleanPath(arquivo.trimmed());
        const QString texto = ler(caminho, &ok);
        if (!ok) continue;
        const leitura_sql::Fonte f = leitura_sql::lerFonte(texto);
        const auto onde = [&](qsizetype posicao) {
            const int linha = leitura_sql::linhaDe(f, posicao);
            return QStringLiteral("\n  %1:%2: %3").arg(caminho).arg(linha).arg(leitura_sql::textoDaLinha(f, linha));
        };
        const auto deOutro = [&](const QString& tabela) {
            const auto d = donoDe.find(tabela);
            return d != donoDe.end() && d->second != caminho;
        };
        for (const leitura_sql::Trecho& t : f.trechos) {
            for (const leitura_sql::Comando& c : leitura_sql::lerComandos(t.texto)) {
                for (const leitura_sql::Tabela& x : c.tabelas) {
                    if (x.dada() || !x.escreve() || !deOutro(x.nome)) continue;
                    QStringList o_que;
                    if (x.apaga) o_que << QStringLiteral("deletes its rows");
                    if (x.altera) o_que << QStringLiteral("sets %1").arg(x.colunas.join(QStringLiteral(", ")));
                    QString nota;
                    if (x.semQualificar)
                        nota = QStringLiteral(" (an unqualified assignment of a statement over several tables is "
                                              "read as writing each of them: qualify each column with its table's "
                                              "alias)");
                    escritas[x.nome] << onde(leitura_sql::naFonte(t, c.inicio + x.posicao)) +
                                            QStringLiteral("\n      the statement names %1%2 and %3%4")
                                                .arg(x.nome,
                                                     x.apelido.isEmpty() ? QString()
                                                                         : QStringLiteral(" as %1").arg(x.apelido),
                                                     o_que.join(QStringLiteral(" and ")), nota);
                }
            }
        }
        for (const leitura_sql::Entrega& e : leitura_sql::tabelasEntregues(f, QStringLiteral("ATUALIZAR_REGISTROS")))
            if (deOutro(e.tabela))
                escritas[e.tabela] << onde(e.posicao) +
                                          QStringLiteral("\n      %1 is handed to the owners' update").arg(e.tabela);
    }
    QString achados;
    for (const auto& [tabela, linhas] : escritas)
        achados += QStringLiteral("\n %1 (its owner: %2):%3")
                       .arg(tabela, QDir(raiz).relativeFilePath(donoDe[tabela]), linhas.join(QString()));
    if (!achados.isEmpty()) {
        achados.prepend(QStringLiteral(
            "a record table with an owner is updated and deleted by its owner alone: call the owner's writer, which "
            "keeps to the live record (docs/areas/services.md, \"The owners of the record tables\"):"));
        dizer(achados + QLatin1Char('\n'));
        return 1;
    }
    QFile carimbo(a[4]);
    if (!carimbo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        dizer(QStringLiteral("the stamp %1 cannot be written\n").arg(a[4]));
        return 2;
    }
    return 0;
}
