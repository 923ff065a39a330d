#include "telas.h"

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"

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

    // the freight sub-form: for the remittance it starts from the remittance's freight data and its
    // confirmation writes the carrier's name and code back
    core::DescricaoTelaPendente frete;
    frete.nome = QStringLiteral("FINANCEIRO_SUBFRMFRETE");
    frete.formulario = QStringLiteral("FRETE");
    frete.guardaContexto = true;
    frete.rotulos = {QStringLiteral("LBLMODFRETE"), QStringLiteral("LBLcFRETE"), QStringLiteral("LBLTRANSPORTADORA"),
                     QStringLiteral("LBLcTP")};
    const QString tituloFrete = QStringLiteral("FRETE - TRANSPORTADORA DA REMESSA CTRLEPF");
    frete.identidades = {{QStringLiteral("REMESSA CTRLEPF"), QString(), tituloFrete}};
    frete.tituloDevolucao = tituloFrete;
    frete.devolucao = {{QStringLiteral("LBLTRANSPORTADORA"), QStringLiteral("LBLTRANSPORTADORA")},
                       {QStringLiteral("LBLcTP"), QStringLiteral("LBLcTP")}};
    core::REGISTRAR_TELA_PENDENTE(frete);

    // the reports, or the inquiry of the records (procedure 88296, form 302) for "CSTA CTRLEPF"
    core::DescricaoTelaPendente relatorios;
    relatorios.nome = QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTRELEST");
    relatorios.formulario = QStringLiteral("RELATORIO CTRLEPF");
    relatorios.guardaContexto = true;
    relatorios.rotuloContexto = QStringLiteral("LBLOUTROFORM");
    relatorios.identidades = {
        {QStringLiteral("CSTA CTRLEPF"), QStringLiteral("88296"),
         QStringLiteral("Consultar Ctrle de produtos em Fornecedor")},
    };
    core::REGISTRAR_TELA_PENDENTE(relatorios);

    // the dispatch of units to a supplier (procedure 30102 for "ENVIO")
    core::DescricaoTelaPendente envio;
    envio.nome = QStringLiteral("CTRLEPROD_FRMCTRLEPF_ENVIO");
    envio.formulario = QStringLiteral("CTRL EPF -ENVIO");
    envio.guardaContexto = true;
    envio.rotuloContexto = QStringLiteral("LBLOUTROFORM");
    envio.identidades = {{QStringLiteral("ENVIO"), QStringLiteral("30102"), QString()}};
    core::REGISTRAR_TELA_PENDENTE(envio);
}

}  // namespace external_repair
