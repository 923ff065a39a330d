// A closed external-repair record stays as it closed. Order 6201 of the workshop has a live
// record (8101, in dispatch 57 and remittance 71, repaired under contract: 399) and the record of
// its earlier trip, which the supplier could not repair, closed by the laboratory's release
// (8100, 953 'F', with its own dispatch 56 and remittance 70). Every
// writer of the program that updates external-repair records, dispatches or remittances (every
// UPDATE of OS_CTRLEPF, OS_CTRLEPF_ENVIO and OS_CTRLEPF_RMT in the sources, and the family's
// steps that write them) runs on the order: the live record, its dispatch or its remittance
// moves, and the closed ones keep every column.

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
constexpr long long FECHADO = 8100, VIVO = 8101;
constexpr long long ENVIO_FECHADO = 56, ENVIO_VIVO = oficina::ENVIO_CTRLEPF;
constexpr long long RMT_FECHADA = 70, RMT_VIVA = 71;

struct Escritor {
    const char* nome;
    std::function<void()> escrever;
    std::function<void()> preparar = [] {};  // what the live record needs for the writer to run
};

void PrintTo(const Escritor& e, std::ostream* os)
{
    *os << e.nome;
}

// Every column of the rows of a table by a key, in one text.
QString linhas(const char* tabela, const char* chave, long long valor)
{
    return core::CARIMBO_REGISTRO(QLatin1String(tabela), QLatin1String(chave), valor);
}

QString fechados()
{
    return linhas("os_ctrlepf", "NR_CTRLEPF", FECHADO) + linhas("os_ctrlepf_envio", "NR_ENVIO", ENVIO_FECHADO) +
           linhas("os_ctrlepf_rmt", "NR_RMT", RMT_FECHADA);
}

QString vivos()
{
    return linhas("os_ctrlepf", "NR_CTRLEPF", VIVO) + linhas("os_ctrlepf_envio", "NR_ENVIO", ENVIO_VIVO) +
           linhas("os_ctrlepf_rmt", "NR_RMT", RMT_VIVA);
}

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

class RegistroFechado : public ctrlepf::TesteDeRegistros, public ::testing::WithParamInterface<Escritor> {
protected:
    void SetUp() override
    {
        ctrlepf::TesteDeRegistros::SetUp();
        // the earlier trip, closed as the laboratory's release closes it: not repaired, nothing to
        // charge, in its own dispatch and remittance, back on its own receipt protocol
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
        // the live trip: the supplier repaired the unit under its contract
        executar(
            "UPDATE os_ctrlepf SET SPS = 399, sREP = 1, SIT_PAG = 1, vSERV = 150, vFATURA = 150, "
            "FORNECEDOR_INFORMOU = 'JOAO' WHERE NR_CTRLEPF = 8101");
        // the live record's remittance lists it (as the conclusion lists its records)
        executar(
            "INSERT INTO os_ctrlepf_rmt_pedido_reldados (NR_RMT, NR_ENVIO, NR_CTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, "
            "NR_OS) VALUES (71, 57, 8101, 'TERZ', 'OS', 6201, 6201)");
        executar("INSERT INTO os_ctrlepf_envio_detalhe (NR_ENVIO, NR_CTRLEPF) VALUES (57, 8101)");
    }
};

TEST_P(RegistroFechado, TheWriterMovesTheLiveRecordAndLeavesTheClosedOneAsItClosed)
{
    GetParam().preparar();
    const QString fechadosAntes = fechados();
    const QString vivosAntes = vivos();
    ASSERT_FALSE(linhas("os_ctrlepf", "NR_CTRLEPF", FECHADO).isEmpty());
    GetParam().escrever();
    EXPECT_NE(vivos(), vivosAntes) << "the writer moved nothing of the live record: the case proves nothing";
    EXPECT_EQ(fechados(), fechadosAntes) << "the closed record, its dispatch or its remittance moved";
}

const Escritor ESCRITORES[] = {
    // the external-repair screen's steps
    {"the supplier's position (652)",
     [] { external_repair::GRAVAR_OS_CTRLEPF(passo("POSICAO REPARO", "3", "390")); }},
    {"the supplier's budget (652)", [] { external_repair::GRAVAR_OS_CTRLEPF(passo("ORCAMENTO", "6", "385")); }},
    {"the customer's refusal (652)",
     [] { external_repair::GRAVAR_OS_CTRLEPF(passo("POSICAO CLIENTE", "10", "389")); }},
    {"the maintenance's alteration of the position (9654)",
     [] { external_repair::GRAVAR_OS_CTRLEPF(passo("ALTERAR", "2", "")); }},
    // the dispatch and the remittance
    {"the dispatch (651)",
     [] {
         external_repair::EnvioCtrlepf e;
         e.lote.CRS = QStringLiteral("900");
         e.lote.CMZ = QStringLiteral("0");
         e.lote.SPS = QStringLiteral("382");
         e.unidades.push_back({VIVO, OS, 10});
         external_repair::GRAVAR_OS_CTRLEPF_ENVIADOS(e, 59);
     }},
    {"the remittance's conclusion (653)", [] { external_repair::GRAVAR_ENVIO_REMETIDO(ENVIO_VIVO, 72, "383"); }},
    // the reversals
    {"the budget reversal (9658)", [] { external_repair::ESTORNAR_ORCAMENTO(OS, QStringLiteral("384")); }},
    {"the position reversal (9659)", [] { external_repair::ESTORNAR_POSICAO_REPARO(OS, QStringLiteral("384")); }},
    {"the customer's decision reversal (9660)",
     [] { external_repair::ESTORNAR_POSICAO_ORCA(OS, QStringLiteral("385")); }},
    {"the dispatch reversal (9657)", [] { external_repair::ESTORNAR_ENVIO(ENVIO_VIVO, QStringLiteral("380")); }},
    {"the remittance record's cancellation", [] { external_repair::ESTORNAR_OS_CTRLEPF_RMT(RMT_VIVA); }},
    {"the remittance reversal (9665)",
     [] {
         external_repair::EstornoRemessa e;
         e.PSE = QStringLiteral("9665");
         e.IDtRMX = QStringLiteral("3");
         e.SPS = QStringLiteral("475");  // the live remittance's protocol as the screen read it
         e.RMX = 3003;
         e.NR_RMT = RMT_VIVA;
         e.ordens = {OS};
         EXPECT_TRUE(core::PASSO_GUARDADO([&] { external_repair::ESTORNAR_REMESSA(e); }));
     }},
    {"the transfer's undo of a remittance", [] { services::ESTORNAR_RMT_CTRLEPF(RMT_VIVA, 0); }},
    {"the dispatch maintenance's removal of a unit (M01)",
     [] { services::EXCLUIR_ENVIO_CTRLEPF(QStringLiteral("M01-ALTERAR ENVIO"), VIVO); }},
    // the receiving screens
    {"the laboratory's send to production control (226, type 25)",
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
     }},
    {"the receipt protocol's send to the laboratory (176, type 3)",
     [] {
         receiving::ComandoRmr c;
         c.IDtRMR = QStringLiteral("3");
         c.RMR = QStringLiteral("3601");
         c.marcados = {QString::number(OS)};
         receiving::GRAVAR_DEREC_RMR_RELDADOS(c, 91, 200);
     }},
    {"the laboratory's release of a unit back from the workshop (186)",
     [] {
         // the release goes on by the live record's position, and closes it by its payment
         EXPECT_EQ(receiving::ATUALIZAR_STATUS_CTRLEPF(OS), std::optional<long long>(1));
         EXPECT_EQ(consultar("SELECT CONCAT(SPS, SIT_REG) AS R FROM os_ctrlepf WHERE NR_CTRLEPF = 8101")["R"].texto(),
                   "952F");
     }},
    // the family's steps
    {"the fiscal program's invoice of the remittance",
     [] { passoFamilia(QStringLiteral("emitir_nfe_remessa"), {{"RMX", Valor(3003)}, {"NFE", Valor(7101)}}); },
     [] {
         executar("UPDATE os_ctrlepf SET SPS = 383 WHERE NR_CTRLEPF = 8101");
         executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (3003, 9971, 'E')");
     }},
    {"the receiving program's return from the supplier",
     [] {
         passoFamilia(QStringLiteral("retorno_fornecedor"), {{"RMR", Valor(3602)},
                                                             {"OS", Valor(OS)},
                                                             {"NFE", Valor(7102)},
                                                             {"FORNECEDOR", Valor(oficina::FORNECEDOR_CTRLEPF)},
                                                             {"VALOR", Valor(150)}});
     }},
};

INSTANTIATE_TEST_SUITE_P(Escritores, RegistroFechado, ::testing::ValuesIn(ESCRITORES),
                         [](const ::testing::TestParamInfo<Escritor>& i) {
                             return "writer" + std::to_string(i.index);
                         });

}  // namespace
