/*
 * Writes central-stock movements in two steps: the header goes in as a NovaLinha row, and its
 * entry or exit link follows through a bound INSERT. The key returned by the header insert is the
 * IDestq the link writers store, so the header has to be written first.
 */
#include "estoque_central.h"

#include "services/meridano.h"

#include "interno.h"

#include "core/conexao.h"
#include "core/sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"
#include "platform/sistema.h"

namespace services {

using plataforma::Valor;
using plataforma::db::NovaLinha;

long long GRAVAR_ESTOQUE_CENTRAL(const MovimentoEstoqueCentral& m)
{
    // Read once, so that DT_EM and HR_EM describe the same instant; two separate readings could
    // fall on either side of midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    NovaLinha movimento(QStringLiteral("ESTOQUE_CENTRAL"));
    movimento["cMIOE"] = m.cMIOE;
    movimento["NR_FISCAL"] = m.NR_FISCAL;
    movimento["TE"] = m.TE;
    movimento["CE"] = plataforma::regras::chaveDeBusca(G_CRS_EMPRESA);
    movimento["IDtRS"] = m.IDtRS;
    movimento["CRS"] = m.CRS;
    movimento["cMZ"] = m.cMZ;
    // An empty document kind is stored as Null, not as empty text.
    movimento["CTRL"] = m.CTRL.isEmpty() ? Valor() : Valor(m.CTRL);
    movimento["NR_CTRL"] = m.NR_CTRL;
    movimento["PEDIDO_CLIENTE"] = Valor();
    movimento["CF_CPRA"] = Valor();
    movimento["CUS"] = plataforma::regras::chaveDeBusca(core::SESSAO().CUS);
    movimento["DT_EM"] = momento.data;
    movimento["HR_EM"] = momento.horaTexto();
    movimento["SPS"] = m.SPS;
    movimento["SIT_REG"] = "E";
    return movimento.gravar(G_CONEXAO);
}

void GRAVAR_ESTOQUE_CENTRAL_ENTRADA(const Valor& IDestq, const Valor& RMR, const Valor& RME)
{
    services::executarMeridano(
        QStringLiteral("INSERT INTO estoque_central_entrada (IDestq, RMR, RME, SIT_REG) VALUES (?, ?, ?, 'E')"),
        {IDestq, RMR, RME});
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA(const Valor& IDestq, const QString& COLUNA, const Valor& NUMERO)
{
    // A column name cannot be a bound parameter, so it is placed in the text through
    // identificador, while both values stay bound.
    services::executarMeridano(
        QStringLiteral("INSERT INTO ESTOQUE_CENTRAL_SAIDA (IDestq, %1, SIT_REG) VALUES (?, ?, 'E')")
            .arg(plataforma::db::identificador(COLUNA)),
        {IDestq, NUMERO});
}

}  // namespace services
