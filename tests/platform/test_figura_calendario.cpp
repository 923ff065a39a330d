// The picture box, the month calendar, the files named from outside the program and the small
// files read afresh when they change.

#include "support/suporte.h"

#include "platform/sistema.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

TEST(Figura, APictureIsShownAndAFileWithoutOneIsReportedNotRaised)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString boa = pasta.filePath("boa.png"), ruim = pasta.filePath("ruim.png");
    QImage imagem(8, 4, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(boa));
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nao e imagem");
    f.close();

    Figura figura;
    figura.resize(40, 20);
    EXPECT_TRUE(figura.carregarImagem(boa));
    EXPECT_EQ(figura.arquivo(), boa);
    EXPECT_FALSE(figura.pixmap().isNull());
    for (const QString& caminho : {ruim, pasta.filePath("falta.png")}) {
        EXPECT_FALSE(figura.carregarImagem(caminho));
        EXPECT_EQ(figura.arquivo(), "");
        EXPECT_TRUE(figura.pixmap().isNull()) << "nothing of the picture shown before";
    }
}

TEST(Calendario, OnlyTheUsersClickOnADayRunsDateClick)
{
    Calendario calendario;
    QList<QDate> clicadas;
    calendario.DateClick = [&](const QDate& d) { clicadas << d; };
    calendario.setValue(QDate(2026, 12, 17));
    EXPECT_TRUE(clicadas.isEmpty());
    calendario.clicarData(QDate(2026, 12, 28));
    EXPECT_EQ(calendario.Value(), QDate(2026, 12, 28));
    EXPECT_EQ(clicadas, QList<QDate>({QDate(2026, 12, 28)}));
}

TEST(ArquivoNaPasta, ANameFromOutsideStaysInsideItsFolder)
{
    const QString pasta = QStringLiteral("/kaldo/dados/FOTOS/PRODUTO");
    struct Caso {
        const char* nome;
        const char* caminho;  // nullptr: refused
    };
    const Caso casos[] = {
        {"FOTO.PNG", "/kaldo/dados/FOTOS/PRODUTO/FOTO.PNG"},
        {"A/FOTO.PNG", "/kaldo/dados/FOTOS/PRODUTO/A/FOTO.PNG"},
        {"A\\FOTO.PNG", "/kaldo/dados/FOTOS/PRODUTO/A/FOTO.PNG"},
        {"A/../FOTO.PNG", "/kaldo/dados/FOTOS/PRODUTO/FOTO.PNG"},
        {"../FOTO.PNG", nullptr},
        {"..\\..\\MERIDANO18.INI", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\SERVIDOR\\FOTO.PNG", nullptr},
        {"C:\\FOTO.PNG", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = sistema::arquivoNaPasta(pasta, QString::fromLatin1(c.nome));
        EXPECT_EQ(r.has_value(), c.caminho != nullptr);
        if (r && c.caminho) {
            EXPECT_EQ(*r, QDir::toNativeSeparators(QString::fromLatin1(c.caminho)));
        }
    }
    EXPECT_FALSE(sistema::arquivoNaPasta(QString(), QStringLiteral("FOTO.PNG"))) << "no folder";
}

// A connection file read again and again: every change shows on the next reading, whether it
// comes at once (within the file system's timestamp grain), after the file stood still for a while
// (when its bytes are kept), by a new file renamed over it, or by its removal.
TEST(ArquivoAtual, EveryChangeShowsOnTheNextReading)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath("MERIDANO18.INI");
    const auto escrever = [](const QString& arquivo, const QByteArray& bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    EXPECT_FALSE(sistema::lerArquivoAtual(caminho)) << "no file yet";

    escrever(caminho, "Banco: A\n");
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: A\n"));
    // rewritten at once with the same size
    escrever(caminho, "Banco: B\n");
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: B\n"));

    // stood still past the grain: read once more and kept, then changed in place
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: B\n"));
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: B\n"));
    escrever(caminho, "Banco: C\n");
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: C\n"));

    // another file renamed over it
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: C\n"));
    const QString novo = pasta.filePath("novo.ini");
    escrever(novo, "Banco: D\n");
    ASSERT_EQ(::rename(QFile::encodeName(novo).constData(), QFile::encodeName(caminho).constData()), 0);
    EXPECT_EQ(sistema::lerArquivoAtual(caminho), QByteArray("Banco: D\n"));

    // removed, and a folder in its place
    ASSERT_TRUE(QFile::remove(caminho));
    EXPECT_FALSE(sistema::lerArquivoAtual(caminho));
    ASSERT_TRUE(QDir(pasta.path()).mkdir("MERIDANO18.INI"));
    EXPECT_FALSE(sistema::lerArquivoAtual(caminho));
}

}  // namespace
