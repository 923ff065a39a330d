// talvexo18-ini: writes the connection files of an installation folder.
//
//   talvexo18-ini PASTA SERVIDOR USUARIO BANCO PASTA_DADOS  < senha
//
// The password is read from standard input (never from the command line) and stored
// scrambled. The files are readable by their owner only. Every file ends with the folder
// line PASTA_DADOS, as the program expects.

#include "core/conexao.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6) {
        std::fprintf(stderr, "usage: talvexo18-ini FOLDER SERVER USER DATABASE DATA_FOLDER < password\n");
        return 2;
    }
    const QString pasta = a[1], servidor = a[2], usuario = a[3], banco = a[4], dados = a[5];
    QTextStream in(stdin);
    QString senha = in.readLine();
    const QString embaralhada = core::EMBARALHAR_SENHA(senha);

    QByteArray corpo;
    auto linha = [&](const QString& l) {
        for (QChar ch : l) corpo += static_cast<char>(plataforma::cp1252::codigo(ch));
        corpo += "\r\n";
    };
    linha("Servidor = " + servidor);
    linha("usuario=" + usuario);
    linha("Senha =" + embaralhada);
    linha("Banco =" + banco);
    linha(dados);

    QDir().mkpath(pasta);
    for (const char* nome :
         {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI", "MERIDANO18_CONFMRD.INI", "MERIDANO18_IMPR.INI",
          "MERIDANO18_CEP.INI", "MERIDANO18_SPED.INI", "MERIDANO18_ZTR.INI", "FINANCEIRO.INI"}) {
        QFile f(QDir(pasta).filePath(nome));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || f.write(corpo) != corpo.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            return 1;
        }
    }
    return 0;
}
