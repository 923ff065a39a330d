#include "familia.h"

#include "suporte.h"

#include "platform/db.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <stdexcept>

namespace suporte {

namespace db = plataforma::db;

namespace {

// The step run on one connection; the message of the statement that failed, none when all ran.
std::optional<QString> rodarPasso(const QString& passo, const ValoresPasso& valores)
{
    const QString caminho = QStringLiteral(TALVEXO_SOURCE_DIR "/db/familia/") + passo + QStringLiteral(".sql");
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw FalhaTeste("no family step " + passo.toStdString() + " in db/familia");
    const QString texto = QString::fromUtf8(f.readAll());

    QSet<QString> dados;
    static const QRegularExpression nomeValido(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    for (const auto& [nome, valor] : valores) {
        if (!nomeValido.match(nome).hasMatch()) throw FalhaTeste("not a step value name: " + nome.toStdString());
        dados.insert(nome);
    }
    static const QRegularExpression variavel(QStringLiteral("@([A-Z][A-Z0-9_]*)"));
    // the values the step's heading names after "-- Optional:" may be left out (they stay Null)
    QSet<QString> opcionais;
    static const QRegularExpression opcional(QStringLiteral("^-- Optional:(.*(?:\n--[^\n]*)*)"),
                                             QRegularExpression::MultilineOption);
    if (const auto m = opcional.match(texto); m.hasMatch())
        for (auto it = variavel.globalMatch(m.captured(1)); it.hasNext();) opcionais.insert(it.next().captured(1));
    for (auto it = variavel.globalMatch(texto); it.hasNext();) {
        const QString nome = it.next().captured(1);
        if (!dados.contains(nome) && !opcionais.contains(nome))
            throw FalhaTeste("the family step " + passo.toStdString() + " needs @" + nome.toStdString());
    }

    // One connection for the whole step: the variables live in its session.
    db::Conexao c = conexao();
    for (const auto& [nome, valor] : valores)
        c.executar(QStringLiteral("SET @") + nome + QStringLiteral(" = ?"), {valor});
    // an optional value left out is Null, whatever an earlier step on the connection set
    for (const QString& nome : opcionais)
        if (!dados.contains(nome)) c.executar(QStringLiteral("SET @") + nome + QStringLiteral(" = NULL"));
    for (const QString& comando : db::dividirScript(texto)) {
        try {
            c.executar(comando);
        } catch (const std::exception& e) {
            c.fechar();
            return QString::fromUtf8(e.what()) + QStringLiteral("\n") + comando.left(300);
        }
    }
    c.fechar();
    return std::nullopt;
}

}  // namespace

void passoFamilia(const QString& passo, const ValoresPasso& valores)
{
    if (const auto falha = rodarPasso(passo, valores)) {
        const std::string msg = "the family step " + passo.toStdString() + " failed: " + falha->toStdString();
        ADD_FAILURE() << msg;
        throw FalhaTeste(msg);
    }
}

QString passoFamiliaRecusado(const QString& passo, const ValoresPasso& valores)
{
    const auto falha = rodarPasso(passo, valores);
    if (!falha) {
        const std::string msg = "the family step " + passo.toStdString() + " ran where it does not apply";
        ADD_FAILURE() << msg;
        throw FalhaTeste(msg);
    }
    return *falha;
}

}  // namespace suporte
