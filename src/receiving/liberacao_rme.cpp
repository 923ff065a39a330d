/*
 * Turns the texts the transfer screen holds into keys and passes them to the shared services,
 * which do the writing. A stock receipt takes two calls in order: the first answers the key of the
 * new movement, and the second needs that key to tie the movement to the transfer.
 */
#include "liberacao_rme.h"

#include "comum.h"
#include "passos_rmr.h"

#include "services/controle_qualidade.h"
#include "services/estoque_central.h"
#include "services/interno.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace receiving {

using plataforma::Valor;
using plataforma::regras::chaveDeBusca;
using plataforma::regras::inteiro;

long long GRAVAR_ESTOQUE_CENTRAL_RME(const QString& RME, const QString& SPS_NEW, const QString& IDtRS,
                                     const QString& CRS)
{
    services::MovimentoEstoqueCentral movimento;
    movimento.cMIOE = 7;
    movimento.TE = 1;
    movimento.IDtRS = plataforma::regras::chaveDeBusca(IDtRS);
    movimento.CRS = plataforma::regras::chaveDeBusca(CRS);
    movimento.CTRL = QStringLiteral("RME");
    movimento.NR_CTRL = plataforma::regras::chaveDeBusca(RME);
    movimento.SPS = plataforma::regras::chaveDeBusca(SPS_NEW);
    return services::GRAVAR_ESTOQUE_CENTRAL(movimento);
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA_RME(long long IDestq, const QString& RME)
{
    // A key of 0 goes as Null, so no movement is addressed by number 0.
    services::GRAVAR_ESTOQUE_CENTRAL_ENTRADA(IDestq ? Valor(IDestq) : Valor(), Valor(),
                                             plataforma::regras::chaveDeBusca(RME));
}

void GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE(const QString& PSE, const QString& SPS_NEW, const std::vector<ItemRme>& itens,
                                        QString& IDPROD)
{
    // as everywhere on the screen, an empty next status changes no status
    const auto sps = plataforma::regras::inteiro(SPS_NEW);
    const bool tomaItem = plataforma::texto::umDe(PSE, {"5952", "5954"});
    for (const ItemRme& item : itens) {
        // IDPROD is the caller's own variable: it moves on even when the next status is empty, and
        // an item with an empty control number empties it. Under the other processes it stays put,
        // so with IDPROD "88" and three items the row of 88 takes the same status three times.
        if (tomaItem) IDPROD = item.NR_CTRL;
        const auto idprod = plataforma::regras::inteiro(IDPROD);
        if (sps && idprod && *idprod != 0) services::ATUALIZAR_STATUS_ITEM_CTRLQ(*idprod, *sps);
    }
}

long long GRAVAR_REG_ESTORNO(const QString& PSE, const QString& RME, const QString& CES, const QString& JUSTIFICATIVA)
{
    return GRAVAR_SIS_REG_ESTORNO(PSE, QStringLiteral("RME"), plataforma::regras::chaveDeBusca(RME), CES,
                                  JUSTIFICATIVA);
}

}  // namespace receiving
