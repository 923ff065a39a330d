#include "exibicao_ctrlepf.h"

#include "ctrlepf.h"

#include "platform/texto.h"

using plataforma::db::Recordset;

namespace external_repair {

QString TEXTO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.texto();
}

QString DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

QString CAIXA_DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? DATA_VAZIA : DATA_COLUNA(rs, coluna);
}

QString CAIXA_HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? HORA_VAZIA : HORA_COLUNA(rs, coluna);
}

QString DINHEIRO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
}

QString DIAS_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? QString() : TEXTO_COLUNA(rs, coluna) + QStringLiteral(" DIAS");
}

QString QUEM_QUANDO(const Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[codigoUsuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral(" - ") + DATA_COLUNA(rs, data) + QStringLiteral("-") +
           HORA_COLUNA(rs, hora);
}

QString QUEM_QUANDO_NOMEADO(const Recordset& rs, const char* usuario, const char* data, const char* hora)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[usuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral("-") + DATA_COLUNA(rs, data) + QStringLiteral(" - ") +
           HORA_COLUNA(rs, hora);
}

}  // namespace external_repair
