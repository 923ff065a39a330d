// The demo installation's status texts: the files of db/install and db/demo each add the statuses
// their screens need, and a status they share must read the same in every file (the first file
// loaded would otherwise decide, silently, which text the user sees).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace {

TEST(DemoStatus, EveryStatusTheDemoFilesAddHasOneText)
{
    // in the order the demo loads them: the installation's files, then the demo's
    QStringList arquivos;
    for (const char* pasta : {"install", "demo"})
        for (const QString& nome : QDir(QStringLiteral(TALVEXO_SOURCE_DIR "/db/") + QLatin1String(pasta))
                                       .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            arquivos << QLatin1String(pasta) + QLatin1Char('/') + nome;
    ASSERT_FALSE(arquivos.isEmpty());
    const QDir pasta(QStringLiteral(TALVEXO_SOURCE_DIR "/db"));
    // the rows of the statements that add statuses: (SPS, 'STATUS', 'E')
    const QRegularExpression insercao(
        QStringLiteral(R"(INSERT\s+(IGNORE\s+)?INTO\s+ztr_status\s*\(SPS,\s*STATUS,\s*SIT_REG\)\s*VALUES([^;]*);)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression linha(QStringLiteral(R"(\(\s*(\d+)\s*,\s*'([^']*)')"));
    std::map<int, std::pair<QString, QString>> textos;  // status: text and the file that gave it
    int achados = 0;
    for (const QString& nome : arquivos) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString sql = QString::fromUtf8(f.readAll());
        for (auto m = insercao.globalMatch(sql); m.hasNext();) {
            const QString valores = m.next().captured(2);
            for (auto l = linha.globalMatch(valores); l.hasNext();) {
                const auto r = l.next();
                ++achados;
                const int sps = r.captured(1).toInt();
                const auto [it, novo] = textos.emplace(sps, std::pair{r.captured(2), nome});
                if (!novo) {
                    EXPECT_EQ(it->second.first, r.captured(2))
                        << "status " << sps << " in " << it->second.second.toStdString() << " and "
                        << nome.toStdString();
                }
            }
        }
    }
    EXPECT_GT(achados, 10);
}

}  // namespace
