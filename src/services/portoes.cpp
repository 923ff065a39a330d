#include "portoes.h"

#include <limits>

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace services::portoes {

QString tituloErro(const QString& numero)
{
    return QStringLiteral("Erro de Validação - Anote o Erro .: ") + numero;
}

QString naoLocalizado(const QString& documento)
{
    return documento + QStringLiteral(
                           " NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
                           "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");
}

long long diasPrimeiraLinhaDerec(const QString& campo)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
    G_SQL = QStringLiteral("SELECT %1 FROM CONFMRD_DEREC LIMIT 1").arg(plataforma::db::identificador(campo));
    const auto rs = G_CONEXAO.consultar(G_SQL);
    if (rs.eof()) return 0;
    const plataforma::Valor& v = rs.campo(campo);
    if (v.ehNulo() || v.textoBruto().trimmed().isEmpty()) return 0;
    return v.inteiro();
}

std::optional<long long> inteiro32(const QString& texto)
{
    const auto n = plataforma::regras::inteiro(texto);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return n;
}

std::optional<long long> NUMERO_DIGITADO(const QString& texto, long long minimo, long long maximo)
{
    const QString s = texto.trimmed();
    if (s.isEmpty()) return std::nullopt;
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const long long n = s.toLongLong(&ok);
    if (!ok || n < minimo || n > maximo) return std::nullopt;
    return n;
}

std::optional<long long> diasDesde(const plataforma::Valor& data, const QDate& ate)
{
    if (data.ehNulo()) return std::nullopt;
    const QDate d = data.data();
    if (!d.isValid()) return std::nullopt;
    return d.daysTo(ate);
}

QString textoData(const plataforma::Valor& data)
{
    if (data.ehNulo()) return {};
    const QDate d = data.data();
    return plataforma::texto::data(d);
}

}  // namespace services::portoes
