// The writers of the external-repair records, their dispatches and remittances (and the family's
// steps that write them), each run on order 6201 of the workshop (fechados.h): beside its live
// record (8101, in dispatch 57 and remittance 71, repaired under contract: 399) it holds the record
// of its earlier trip, which the supplier could not repair, closed by the laboratory's release
// (8100, 953 'F', with its own dispatch 56 and remittance 70), and every live row of the tables a
// writer writes gets its closed twin.

#include "fechados.h"
#include "registros_teste.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "external_repair/conclusao_remessa.h"
#include "external_repair/ctrlepf.h"
#include "external_repair/envio_ctrlepf.h"
#include "external_repair/estornos_ctrlepf.h"
#include "external_repair/manutencao_remessa.h"
#include "receiving/efeitos_rme.h"
#include "receiving/passos_rmr.h"
#include "services/reparo_externo.h"

#include "core/passo_guardado.h"
#include "platform/db.h"
#include "platform/globais.h"

#include <functional>

using namespace plataforma;
using namespace suporte;

namespace {

constexpr long long OS = oficina::OS_CTRLEPF_REPARO;
constexpr long long VIVO = 8101;
constexpr long long ENVIO_VIVO = oficina::ENVIO_CTRLEPF;
constexpr long long RMT_VIVA = 71;

external_repair::PassoCtrlepf passo(const char* processo, const char* sREP, const char* sps)
{
    external_repair::PassoCtrlepf p = ctrlepf::passoDoFornecedor(processo, OS, sREP);
    p.SIT_ORCA = QStringLiteral("3");
    p.vSERV = QStringLiteral("150,00");
    p.CLIENTE_INFORMOU = QStringLiteral("ANA");
    p.DT_PCLI = QStringLiteral("16/12/2026");
    p.HR_PCLI = QStringLiteral("10:00:00");
    p.SPS_NEW = QString::fromLatin1(sps);
    return p;
}

// The earlier trip, closed as the laboratory's release closes it: not repaired, nothing to charge,
// in its own dispatch and remittance, back on its own receipt protocol; the live trip repaired
// under the supplier's contract, listed by its remittance.
void viagens()
{
    executar(
        "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, NR_RMT, SIT_REG) "
        "VALUES (56, 1, 4, 900, 8, '2026-10-02', '08:00:00', 383, 70, 'E')");
    executar(
        "INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(70, 3002, 8, '2026-10-03', '09:00:00', 383, 'E')");
    executar(
        "UPDATE os_ctrlepf SET SPS = 953, NR_ENVIO = 56, NR_RMT = 70, sREP = 2, SIT_PAG = 9, vSERV = 0, "
        "vFATURA = 0, FORNECEDOR_INFORMOU = 'PEDRO', RMR = 3501, NR_NFR = 501, DT_NFR = '2026-10-20' "
        "WHERE NR_CTRLEPF = 8100");
    executar(
        "UPDATE os_ctrlepf SET SPS = 399, sREP = 1, SIT_PAG = 1, vSERV = 150, vFATURA = 150, "
        "FORNECEDOR_INFORMOU = 'JOAO' WHERE NR_CTRLEPF = 8101");
    executar(
        "INSERT INTO os_ctrlepf_rmt_pedido_reldados (NR_RMT, NR_ENVIO, NR_CTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, "
        "NR_OS) VALUES (71, 57, 8101, 'TERZ', 'OS', 6201, 6201)");
    executar("INSERT INTO os_ctrlepf_envio_detalhe (NR_ENVIO, NR_CTRLEPF) VALUES (57, 8101)");
}

// A case on the two trips: its own rows laid after them; it proves the tables named (none: every
// table of its functions).
registros::Caso caso(
    const char* nome, std::vector<registros::Funcao> funcoes, std::function<void()> escrever,
    std::function<void()> preparar = [] {}, std::vector<const char*> provadas = {})
{
    return {nome,
            std::move(funcoes),
            [preparar] {
                viagens();
                preparar();
            },
            std::move(escrever),
            {},
            std::move(provadas)};
}

// The budget received from the supplier (385), which a reversal takes back.
void noOrcamento()
{
    executar("UPDATE os_arquivo_posicao SET SPS = 385 WHERE NR_OS = 6201");
}

// The live trip of a third party's repair (TERZ) sent to the supplier (383): the order's rows in
// every table the undo of a dispatch or a remittance moves.
void noServico()
{
    executar("UPDATE os_ctrlepf SET CTRLEPF = 'TERZ', CTRLE = 'OS', NR_CTRLE = 6201 WHERE NR_CTRLEPF = 8101");
    executar("UPDATE OS SET SPS = 383 WHERE NR_OS = 6201");
    executar("UPDATE os_arquivo_posicao SET SPS = 383 WHERE NR_OS = 6201");
    executar("INSERT INTO os_disponivel (NR_OS, SPS, SIT_REG) VALUES (6201, 383, 'E')");
    executar("INSERT INTO os_arquivo_servico (NR_OS, SPS, SIT_REG) VALUES (6201, 383, 'E')");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, SPS, SIT_REG) VALUES (61, 6201, 383, 'E')");
}

// The tables the family's steps write, which no function of this program names.
const std::vector<const char*> TABELAS_DA_FAMILIA{"OS_CTRLEPF", "OS_CTRLEPF_ENVIO", "OS_CTRLEPF_RMT",
                                                  "OS_ARQUIVO_POSICAO"};

class RegistroFechado : public ctrlepf::TesteDeRegistros, public ::testing::WithParamInterface<registros::Caso> {};

TEST_P(RegistroFechado, TheWriterMovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

const char* const CTRLEPF = "src/external_repair/ctrlepf.cpp";
const char* const ESTORNOS = "src/external_repair/estornos_ctrlepf.cpp";
const char* const REPARO_EXTERNO = "src/services/reparo_externo.cpp";

const std::vector<registros::Caso> CASOS = registros::declarar({
    // the external-repair screen's steps
    caso("the supplier's position (652)", {{CTRLEPF, "GRAVAR_OS_CTRLEPF"}},
         [] { external_repair::GRAVAR_OS_CTRLEPF(passo("POSICAO REPARO", "3", "390")); }),
    caso("the supplier's budget (652)", {{CTRLEPF, "GRAVAR_OS_CTRLEPF"}},
         [] { external_repair::GRAVAR_OS_CTRLEPF(passo("ORCAMENTO", "6", "385")); }),
    caso("the customer's refusal (652)", {{CTRLEPF, "GRAVAR_OS_CTRLEPF"}},
         [] { external_repair::GRAVAR_OS_CTRLEPF(passo("POSICAO CLIENTE", "10", "389")); }),
    caso("the maintenance's alteration of the position (9654)", {{CTRLEPF, "GRAVAR_OS_CTRLEPF"}},
         [] { external_repair::GRAVAR_OS_CTRLEPF(passo("ALTERAR", "2", "")); }),
    caso("a step's position of the unit (652)", {{CTRLEPF, "GRAVAR_OS_ARQUIVO_POSICAO"}},
         [] { external_repair::GRAVAR_OS_ARQUIVO_POSICAO(OS, QStringLiteral("390")); }),
    // the dispatch and the remittance
    caso("the dispatch (651)", {{"src/external_repair/envio_ctrlepf.cpp", "GRAVAR_OS_CTRLEPF_ENVIADOS"}},
         [] {
             external_repair::EnvioCtrlepf e;
             e.lote.CRS = QStringLiteral("900");
             e.lote.CMZ = QStringLiteral("0");
             e.lote.SPS = QStringLiteral("382");
             e.unidades.push_back({VIVO, OS, 10});
             external_repair::GRAVAR_OS_CTRLEPF_ENVIADOS(e, 59);
         }),
    caso("the remittance's conclusion (653)", {{"src/external_repair/conclusao_remessa.cpp", "GRAVAR_ENVIO_REMETIDO"}},
         [] { external_repair::GRAVAR_ENVIO_REMETIDO(ENVIO_VIVO, 72, "383"); }),
    // the reversals
    caso("the budget reversal (9658)", {{ESTORNOS, "registros"}, {ESTORNOS, "posicao"}},
         [] { external_repair::ESTORNAR_ORCAMENTO(OS, QStringLiteral("384")); }, noOrcamento),
    caso("the position reversal (9659)", {{ESTORNOS, "registros"}, {ESTORNOS, "posicao"}},
         [] { external_repair::ESTORNAR_POSICAO_REPARO(OS, QStringLiteral("384")); }, noOrcamento),
    caso("the customer's decision reversal (9660)", {{ESTORNOS, "restaurarValoresRecusados"}},
         [] { external_repair::ESTORNAR_POSICAO_ORCA(OS, QStringLiteral("385")); },
         [] {
             // the customer refused: the supplier's values zeroed on the live record, kept in the
             // refusal's log
             executar(
                 "UPDATE os_ctrlepf SET SIT_PAG = '9', vSERV = 0, vDESCONTO = 0, vTERZ = 0, vFRETE = 0, "
                 "vOUTROS = 0, vDESC = 0, vFATURA = 0 WHERE NR_CTRLEPF = 8101");
             executar(
                 "INSERT INTO os_ctrlepf_recusa (NR_CTRLEPF, NR_OS, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, "
                 "vFATURA, SIT_PAG, SIT_REG) VALUES (8101, 6201, 150, 0, 0, 0, 0, 0, 150, '1', 'E')");
         }),
    caso("the dispatch reversal (9657)", {{ESTORNOS, "ESTORNAR_ENVIO"}, {REPARO_EXTERNO, "ENCERRAR_ENVIO_VAZIO"}},
         [] { external_repair::ESTORNAR_ENVIO(ENVIO_VIVO, QStringLiteral("380")); }),
    caso("the remittance record's cancellation", {{ESTORNOS, "ESTORNAR_OS_CTRLEPF_RMT"}},
         [] { external_repair::ESTORNAR_OS_CTRLEPF_RMT(RMT_VIVA); }),
    caso("the remittance reversal (9665)", {{"src/external_repair/manutencao_remessa.cpp", "ESTORNAR_REMESSA"}},
         [] {
             external_repair::EstornoRemessa e;
             e.PSE = QStringLiteral("9665");
             e.IDtRMX = QStringLiteral("3");
             e.SPS = QStringLiteral("475");  // the live remittance's protocol as the screen read it
             e.RMX = 3003;
             e.NR_RMT = RMT_VIVA;
             e.ordens = {OS};
             EXPECT_TRUE(core::PASSO_GUARDADO([&] { external_repair::ESTORNAR_REMESSA(e); }));
         },
         // the remittance's dispatch remitted with it, its record with the supplier and no position
         // of the supplier's yet (nothing acted on the remittance since)
         [] {
             executar("UPDATE os_ctrlepf_envio SET SPS = 383 WHERE NR_ENVIO = 57");
             executar(
                 "UPDATE os_ctrlepf SET SPS = 383, sREP = NULL, SIT_PAG = NULL, vSERV = NULL, vFATURA = NULL, "
                 "FORNECEDOR_INFORMOU = NULL WHERE NR_CTRLEPF = 8101");
         }),
    caso("the transfer's undo of a remittance", {{REPARO_EXTERNO, "ESTORNAR_RMT_CTRLEPF"}},
         [] { services::ESTORNAR_RMT_CTRLEPF(RMT_VIVA, 4191); },
         [] {
             // the unit on its way to the supplier, available, with the remittance's transfer
             noServico();
             executar("INSERT INTO derec_rme (RME, IDtRME, SPS, SIT_REG) VALUES (4191, 25, 383, 'E')");
             executar("INSERT INTO derec_rme_reldados (RME, ITEM, NR_OS, SPS, SIT_REG) VALUES (4191, 1, 6201, 383, 'E')");
         }),
    caso("the dispatch maintenance's removal of a unit (M01)",
         {{REPARO_EXTERNO, "EXCLUIR_ENVIO_CTRLEPF"}, {REPARO_EXTERNO, "estornarPosicao"}},
         [] { services::EXCLUIR_ENVIO_CTRLEPF(QStringLiteral("M01-ALTERAR ENVIO"), VIVO); },
         [] {
             // the live trip still in its dispatch, without purchase order, waiting for a remittance:
             // what the removal takes back (a record with the supplier is refused)
             noServico();
             executar("UPDATE os_ctrlepf SET SPS = 382, NR_RMT = NULL, sREP = NULL, SIT_PAG = NULL, vSERV = NULL, "
                      "vFATURA = NULL, FORNECEDOR_INFORMOU = NULL WHERE NR_CTRLEPF = 8101");
             executar("DELETE FROM ctrlepf_envio_ocf WHERE NR_ENVIO = 57 AND SIT_REG = 'E'");
             // packed one volume per unit: the unit's volume leaves the dispatch with it
             executar("UPDATE os_ctrlepf_envio SET IDtEMB = 1, QTD_VOL = 2 WHERE NR_ENVIO = 57");
         }),
    // the receiving screens
    caso("the laboratory's send to production control (226, type 25)",
         {{"src/receiving/efeitos_rme.cpp", "GRAVAR_OS_ARQUIVO_POSICAO"},
          {REPARO_EXTERNO, "ATUALIZAR_STATUS_CTRLEPF_VIVO"}},
         [] {
             receiving::EfeitosRme e;
             e.IDtRME = QStringLiteral("25");
             e.SPS_NEW = QStringLiteral("350");
             receiving::ItemRme item;
             item.CTRL = QStringLiteral("OS");
             item.NR_CTRL = QString::number(OS);
             e.itens.push_back(item);
             receiving::TrabalhoRme t;
             receiving::GRAVAR_OS_ARQUIVO_POSICAO(e, t);
         },
         // the unit's availability row, which goes with its position
         [] { executar("INSERT INTO os_disponivel (NR_OS, SPS, SIT_REG) VALUES (6201, 256, 'E')"); }),
    caso("the receipt protocol's send to the laboratory (176, type 3)",
         {{"src/receiving/passos_rmr.cpp", "ligarItensEnvio"}, {REPARO_EXTERNO, "ATUALIZAR_STATUS_CTRLEPF_VIVO"}},
         [] {
             receiving::ComandoRmr c;
             c.IDtRMR = QStringLiteral("3");
             c.RMR = QStringLiteral("3601");
             c.marcados = {receiving::MarcadoRmr{QString::number(OS)}};
             receiving::GRAVAR_DEREC_RMR_RELDADOS(c, 91, 200);
         },
         [] {},
         // the protocol's items and the unit's position: the receipt protocol's own cases
         {"OS_CTRLEPF"}),
    caso("the laboratory's release of a unit back from the workshop (186)",
         {{"src/receiving/passos_rmr.cpp", "fecharCtrlepf"}},
         [] {
             // the release goes on by the live record's position, and closes it by its payment
             EXPECT_EQ(receiving::ATUALIZAR_STATUS_CTRLEPF(OS), std::optional<long long>(1));
             EXPECT_EQ(
                 consultar("SELECT CONCAT(SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_CTRLEPF = 8101")["R"].texto(),
                 "952F");
         },
         // the unit is the last of its trip, which closes with it: the dispatch's other two units
         // went out in a dispatch of their own
         [] { executar("UPDATE os_ctrlepf SET NR_ENVIO = 58 WHERE NR_CTRLEPF IN (8106, 8107)"); }),
    // the family's steps
    {"the fiscal program's invoice of the remittance",
     {},
     [] {
         viagens();
         executar("UPDATE os_ctrlepf SET SPS = 383 WHERE NR_CTRLEPF = 8101");
         executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (3003, 9971, 'E')");
     },
     [] {
         passoFamilia(QStringLiteral("emitir_nfe_remessa"), {{"RMX", Valor(3003)}, {"NFE", Valor(7101)}});
     },
     TABELAS_DA_FAMILIA},
    {"the receiving program's return from the supplier",
     {},
     viagens,
     [] {
         passoFamilia(QStringLiteral("retorno_fornecedor"), {{"RMR", Valor(3602)},
                                                             {"OS", Valor(OS)},
                                                             {"NFE", Valor(7102)},
                                                             {"FORNECEDOR", Valor(oficina::FORNECEDOR_CTRLEPF)},
                                                             {"VALOR", Valor(150)}});
     },
     TABELAS_DA_FAMILIA},
});

INSTANTIATE_TEST_SUITE_P(Escritores, RegistroFechado, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<registros::Caso>& i) {
                             return "writer" + std::to_string(i.index);
                         });

}  // namespace
