// The writers of the service area (the bench, the supervisor desk, the budgets, the parts of a
// service order, the service-order maintenance, the goods-in ticket and the production sheet), each
// run on the workshop's units with a closed record beside each live one (fechados.h).

#include "fechados.h"

#include "support/oficina.h"
#include "support/oficina_ctrlepf.h"
#include "support/suporte.h"

#include "external_repair/conclusao_remessa.h"
#include "service/bench/bancada_registros.h"
#include "service/parts/pecas_stec.h"
#include "service/supervisor/mesa_registros.h"

#include "platform/db.h"

using namespace suporte;
using registros::Caso;

namespace {

class EscritorServico : public oficina::Teste, public ::testing::WithParamInterface<Caso> {};

TEST_P(EscritorServico, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

const char* const REGISTROS_BANCADA = "src/service/bench/bancada_registros.cpp";

const std::vector<Caso> CASOS = registros::declarar({
    {"the finish's master adjustment",
     {{REGISTROS_BANCADA, "GRAVAR_OS_ARQUIVO_POSICAO_MASTER"}},
     [] {},
     [] { service::GRAVAR_OS_ARQUIVO_POSICAO_MASTER(QString::number(oficina::OS_MESTRE), QStringLiteral("215")); }},
    {"the production sheet's close at the finish",
     {{REGISTROS_BANCADA, "GRAVAR_OS_FICHAPRODUCAO"}},
     [] {
         executar("INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, SPS, SIT_REG) VALUES (71, 1001, 100, 'E')");
     },
     [] { service::GRAVAR_OS_FICHAPRODUCAO(QStringLiteral("1001")); }},
    {"the call card of the finish",
     {{REGISTROS_BANCADA, "GRAVAR_OS_FICHACLIENTE"}},
     [] { executar("INSERT INTO os_fichacliente (NR_OS, TPPROD, USO_REP, SIT_REG) VALUES (1001, 'MICRO', 'OUTROS', 'E')"); },
     [] {
         service::FichaClienteOs f;
         f.NR_OS = QStringLiteral("1001");
         f.TPPROD = QStringLiteral("ATM");
         f.USO_REP = QStringLiteral("REPARADO");
         f.DATA = QStringLiteral("17/12/2026");
         service::GRAVAR_OS_FICHACLIENTE(f);
     }},
    {"the supervisor's support answer",
     {{"src/service/supervisor/mesa_registros.cpp", "ATUALIZAR_OS_STEC_SUPORTE_TECNICO"}},
     [] {
         executar(
             "INSERT INTO os_stec_suporte_tecnico (NR_OS, STS, SIT_REG) VALUES (1001, NULL, 'E')");
     },
     [] {
         service::DecisaoMesa d;
         d.NR_OS = QStringLiteral("1001");
         d.CODSTEC = QStringLiteral("29");
         service::ATUALIZAR_OS_STEC_SUPORTE_TECNICO(d);
     }},
    {"a part added to the unit's budget",
     {{"src/service/parts/pecas_stec.cpp", "GRAVAR_OS_ORCA_RELPECA"}},
     [] {
         executar(
             "INSERT INTO os_orca_arqrelpeca (ITEM, NR_OS, TC, CODIGO, QTDE, SIT_REG) VALUES "
             "(1, 1004, 'E', 'PC-501', 1, 'E')");
     },
     [] {
         service::PecaOrcamento p;
         p.ITEM = plataforma::Valor(1);
         p.NR_OS = 1004;
         p.CODIGO = QStringLiteral("PC-501");
         p.QTDE = QStringLiteral("2");
         service::GRAVAR_OS_ORCA_RELPECA(p);
     }},
    {"the remittance's conclusion: a dispatch remitted",
     {{"src/external_repair/conclusao_remessa.cpp", "GRAVAR_ENVIO_REMETIDO"}},
     [] { oficina::carregarCtrlepf(); },
     [] {
         plataforma::db::UnidadeTrabalho unidade;
         external_repair::GRAVAR_ENVIO_REMETIDO(oficina::ENVIO_CTRLEPF, 72, QStringLiteral("383"));
         unidade.commit();
     }},
});

INSTANTIATE_TEST_SUITE_P(Escritores, EscritorServico, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
