#include "telas.h"

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"

#include "core/TelaPendente.h"

using namespace plataforma::ui;

namespace external_repair {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF"), [] { return new CTRLEPROD_FRMCTRLEPF; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CMER"), [] { return new CTRLEPROD_FRMCTRLEPF_CMER; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_REMESSA"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_REMESSA; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTA"), [] { return new CTRLEPROD_FRMCTRLEPF_CSTA; });
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTRELEST"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_CSTRELEST; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_ENVIO"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_ENVIO; });

    // the freight sub-form: for the remittance and the dispatch it starts from the opener's freight
    // data and its confirmation writes the carrier's name and code back (shown on the dispatch)
    core::DescricaoTelaPendente frete;
    frete.nome = QStringLiteral("FINANCEIRO_SUBFRMFRETE");
    frete.formulario = QStringLiteral("FRETE");
    frete.guardaContexto = true;
    frete.rotulos = {QStringLiteral("LBLMODFRETE"), QStringLiteral("LBLcFRETE"), QStringLiteral("LBLTRANSPORTADORA"),
                     QStringLiteral("LBLcTP"), QStringLiteral("LBLMODALIDADE_FRETE"), QStringLiteral("LBLNOME_FRETE")};
    const QString tituloFrete = QStringLiteral("FRETE - TRANSPORTADORA DA REMESSA CTRLEPF");
    const QString tituloFreteEnvio = QStringLiteral("FRETE - TRANSPORTADORA DO ENVIO CTRLEPF");
    frete.identidades = {{QStringLiteral("REMESSA CTRLEPF"), QString(), tituloFrete},
                         {QStringLiteral("CTRL EPF -ENVIO"), QString(), tituloFreteEnvio}};
    frete.tituloDevolucao = tituloFrete;
    frete.tituloDevolucaoVisivel = tituloFreteEnvio;
    frete.devolucao = {{QStringLiteral("LBLTRANSPORTADORA"), QStringLiteral("LBLTRANSPORTADORA")},
                       {QStringLiteral("LBLcTP"), QStringLiteral("LBLcTP")}};
    core::REGISTRAR_TELA_PENDENTE(frete);
}

}  // namespace external_repair
