#pragma once
// The desktop's opener of the workstation played by a script of a temporary folder (first on the
// PATH, which is also the temporary folder where the PDFs are written), gone with the object; and
// the wait for what the opener did, with the program's events served meanwhile.

#include "platform/sistema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace suporte {

struct AbridorFalso {
    explicit AbridorFalso(const QByteArray& corpo)
    {
        EXPECT_TRUE(pasta.isValid());
        QFile abridor(pasta.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(abridor.open(QIODevice::WriteOnly));
        abridor.write("#!/bin/sh\n" + corpo);
        abridor.close();
        abridor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", pasta.path().toLocal8Bit() + ':' + caminhos);
        qputenv("TMPDIR", pasta.path().toLocal8Bit());
        plataforma::sistema::definirAbridorDocumentos(nullptr);
    }
    ~AbridorFalso()
    {
        qputenv("PATH", caminhos);
        qputenv("TMPDIR", temporaria);
    }
    AbridorFalso(const AbridorFalso&) = delete;
    AbridorFalso& operator=(const AbridorFalso&) = delete;
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }
    QStringList pdfs() const { return QDir(pasta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    QTemporaryDir pasta;
    const QByteArray caminhos = qgetenv("PATH"), temporaria = qgetenv("TMPDIR");
};

// Runs the program's events until the condition holds, ten seconds at most.
template <typename Condicao>
bool esperarAte(Condicao condicao)
{
    for (QDeadlineTimer limite(10000); !condicao() && !limite.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condicao();
}

}  // namespace suporte
