#pragma once
// A database server of a test's own (the harness's serves every test executable at once), so
// that it can be frozen as a hung server is (it takes connections and answers nothing), or killed
// as a crash kills it and started again.

#include "platform/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <stdexcept>

#include <signal.h>
#include <sys/types.h>

namespace suporte {

class ServidorProprio {
public:
    // `duravel`: every commit reaches the disk before it answers (the server's default), so that one
    // killed keeps what it answered it had committed, as a server that crashes does; else the tests'
    // quick server, which may lose the last second of commits to a kill.
    explicit ServidorProprio(bool duravel = false)
        : pasta_(QDir::temp().filePath(QStringLiteral("talvexo-congelado-XXXXXX"))), duravel_(duravel)
    {
        pasta_.setAutoRemove(true);
        if (!pasta_.isValid()) return;
        if (!iniciar()) return;
        QFile credenciais(pasta_.filePath(QStringLiteral("credentials")));
        if (!credenciais.open(QIODevice::ReadOnly)) {
            pid_ = 0;
            return;
        }
        parametros_ = {pasta_.filePath(QStringLiteral("mysqld.sock")), QStringLiteral("talvexo"),
                       QString::fromLatin1(credenciais.readAll().trimmed()), QString()};
    }
    ~ServidorProprio()
    {
        if (pid_ <= 0) return;
        descongelar();
        std::system(QStringLiteral("'%1' stop '%2' >/dev/null 2>&1")
                        .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/db.sh"), pasta_.path())
                        .toLocal8Bit());
    }
    bool iniciado() const { return pid_ > 0; }
    // Its folder (scripts/db.sh's, for loading a schema into it) and its process.
    QString pasta() const { return pasta_.path(); }
    pid_t pid() const { return pid_; }
    const plataforma::db::ParametrosConexao& parametros() const { return parametros_; }
    // Stops the server and waits until every thread of it stands stopped: a stop takes each thread
    // as it next runs, which on a loaded machine can come after it served the next statement (a
    // test that went on at once met a server still answering, or one stopped halfway through it).
    // A thread inside a disk write (a log flushed) stops only once the disk is done with it, which
    // on a machine loaded with other builds took more than ten seconds: the wait is for the stop
    // itself, as long as that takes, bounded only far beyond any load (a server that never stops
    // is a broken machine, not a slow one).
    bool congelar()
    {
        ::kill(pid_, SIGSTOP);
        QElapsedTimer espera;
        espera.start();
        while (!parado()) {
            if (espera.elapsed() > 300000) return false;
            QThread::msleep(5);
        }
        return true;
    }
    // The same for a test that cannot go on without the stop: a server that did not stop ends the
    // test (or its case) there, since what follows would meet a live server.
    void exigirCongelado()
    {
        if (!congelar()) throw std::runtime_error("the server did not stop");
    }
    void descongelar() { ::kill(pid_, SIGCONT); }
    // Kills the server as a crash does (SIGKILL: no session is told, nothing is flushed) and waits
    // until the process is gone.
    bool matar()
    {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        QElapsedTimer espera;
        espera.start();
        while (QDir(QStringLiteral("/proc/%1").arg(pid_)).exists() && estado() != 'Z') {
            if (espera.elapsed() > 60000) return false;
            QThread::msleep(5);
        }
        return true;
    }
    // Starts the killed server again on its folder (the same socket, the same rows), as after a
    // crash: answers once it takes connections.
    bool reiniciar() { return iniciar(); }
    // Loads SQL files into a database of the server (created when missing).
    bool carregar(const QString& banco, const QStringList& arquivos) const
    {
        QStringList citados;
        for (const QString& a : arquivos) citados << QStringLiteral("'%1'").arg(a);
        return std::system(QStringLiteral("'%1' load '%2' '%3' %4 >/dev/null 2>&1")
                               .arg(QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/db.sh"), pasta_.path(), banco,
                                    citados.join(QLatin1Char(' ')))
                               .toLocal8Bit()) == 0;
    }
    // Sends the stopped server on and waits until it answers a session of its own again, however
    // long a loaded machine takes to give it back the time for the sessions it left waiting: the
    // program's own wait (a few seconds in the test) is then for an answering server.
    bool descongelarEEsperar()
    {
        descongelar();
        QElapsedTimer espera;
        espera.start();
        while (espera.elapsed() < 300000) {
            bool responde = false;
            if (plataforma::db::perguntarSeResponde(parametros_, [&responde](bool r) { responde = r; })) {
                plataforma::db::esperarPergunta();
                QCoreApplication::processEvents();  // its answer
            }
            if (responde) return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Whether every thread of the server is stopped (its state in /proc, after its name).
    bool parado() const
    {
        const QDir tarefas(QStringLiteral("/proc/%1/task").arg(pid_));
        const QStringList ids = tarefas.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (ids.isEmpty()) return false;
        for (const QString& id : ids) {
            QFile estado(tarefas.filePath(id + QStringLiteral("/stat")));
            if (!estado.open(QIODevice::ReadOnly)) return false;
            const QByteArray t = estado.readAll();
            const qsizetype nome = t.lastIndexOf(')');
            if (nome < 0 || nome + 2 >= t.size() || (t[nome + 2] != 'T' && t[nome + 2] != 't')) return false;
        }
        return true;
    }

private:
    bool iniciar()
    {
        const QString script = QStringLiteral(TALVEXO_SOURCE_DIR "/scripts/db.sh");
        if (std::system(QStringLiteral("'%1' start '%2'%3 >/dev/null 2>&1")
                            .arg(script, pasta_.path(), duravel_ ? QString() : QStringLiteral(" --fast"))
                            .toLocal8Bit()) != 0)
            return false;
        QFile pid(pasta_.filePath(QStringLiteral("mysqld.pid")));
        if (!pid.open(QIODevice::ReadOnly)) return false;
        pid_ = pid.readAll().trimmed().toInt();
        return pid_ > 0;
    }
    // The process's state letter in /proc (a zombie, 'Z', is gone as a server).
    char estado() const
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid_));
        if (!f.open(QIODevice::ReadOnly)) return 'X';
        const QByteArray t = f.readAll();
        const qsizetype nome = t.lastIndexOf(')');
        return nome < 0 || nome + 2 >= t.size() ? 'X' : t[nome + 2];
    }
    QTemporaryDir pasta_;
    bool duravel_ = false;
    pid_t pid_ = 0;
    plataforma::db::ParametrosConexao parametros_;
};

}  // namespace suporte
