#include "liberacao_rme.h"

#include "comum.h"
#include "passos_rmr.h"

#include "services/controle_qualidade.h"
#include "services/estoque_central.h"
#include "services/interno.h"

namespace receiving {

using plataforma::Valor;
using services::interno::chaveDoTexto;
using services::interno::codigoDoTexto;

long long GRAVAR_ESTOQUE_CENTRAL_RME(const QString& RME, const QString& SPS_NEW, const QString& IDtRS, const QString& CRS)
{
    services::MovimentoEstoqueCentral movimento;
    movimento.cMIOE = 7;
    movimento.TE = 1;
    movimento.IDtRS = chaveDoTexto(IDtRS);
    movimento.CRS = chaveDoTexto(CRS);
    movimento.CTRL = QStringLiteral("RME");
    movimento.NR_CTRL = chaveDoTexto(RME);
    movimento.SPS = chaveDoTexto(SPS_NEW);
    return services::GRAVAR_ESTOQUE_CENTRAL(movimento);
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA_RME(long long IDestq, const QString& RME)
{
    services::GRAVAR_ESTOQUE_CENTRAL_ENTRADA(IDestq ? Valor(IDestq) : Valor(), Valor(), chaveDoTexto(RME));
}

void GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE(const QString& PSE, const QString& SPS_NEW, const std::vector<ItemRme>& itens,
                                        QString& IDPROD)
{
    // as everywhere on the screen, an empty next status changes no status
    const auto sps = codigoDoTexto(SPS_NEW);
    const bool tomaItem = comum::um(PSE, {"5952", "5954"});
    for (const ItemRme& item : itens) {
        if (tomaItem) IDPROD = item.NR_CTRL;
        const auto idprod = codigoDoTexto(IDPROD);
        if (sps && idprod && *idprod != 0) services::ATUALIZAR_STATUS_ITEM_CTRLQ(*idprod, *sps);
    }
}

long long GRAVAR_REG_ESTORNO(const QString& PSE, const QString& RME, const QString& CES, const QString& JUSTIFICATIVA)
{
    return GRAVAR_SIS_REG_ESTORNO(PSE, QStringLiteral("RME"), chaveDoTexto(RME), CES, JUSTIFICATIVA);
}

}  // namespace receiving
