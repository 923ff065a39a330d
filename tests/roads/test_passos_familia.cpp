// The steps of the family's other programs (db/familia) over the demo installation, played where
// they do not apply: each refuses with a message that names the step and writes nothing (the
// tables it writes are as they were), so scripts/familia.sh never says "done" for a step that
// changed nothing. Every step file has its case here.

#include "support/familia.h"
#include "support/suporte.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

#include <map>
#include <set>

using namespace suporte;
using plataforma::Valor;

namespace {

const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);

// The tables a step file writes.
std::set<QString> tabelasEscritas(const QString& passo)
{
    QFile f(RAIZ + "/db/familia/" + passo + ".sql");
    if (!f.open(QIODevice::ReadOnly)) throw FalhaTeste("no step file " + passo.toStdString());
    static const QRegularExpression ESCRITA(QStringLiteral(R"(\b(?:INSERT\s+INTO|UPDATE)\s+([A-Za-z_][A-Za-z0-9_]*))"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::set<QString> tabelas;
    for (auto m = ESCRITA.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
        tabelas.insert(m.next().captured(1).toLower());
    return tabelas;
}

// A checksum of each table's rows.
std::map<QString, QString> somas(const std::set<QString>& tabelas)
{
    std::map<QString, QString> s;
    for (const QString& t : tabelas) s[t] = consultar("CHECKSUM TABLE " + t)["Checksum"].texto();
    return s;
}

class PassosFamilia : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
    }
};

TEST_F(PassosFamilia, AStepThatDoesNotApplySaysSoAndWritesNothing)
{
    struct Caso {
        const char* passo;
        ValoresPasso valores;
        const char* mensagem;  // what the refusal says
    };
    const Caso casos[] = {
        // the demo's unit at the technician (201) is not waiting for quality control
        {"passar_ctrlq",
         {{"OS", Valor(88001)}, {"AUDITOR", Valor(1)}},
         "passar_ctrlq: the service order 88001 is not waiting for quality control"},
        {"reprovar_ctrlq",
         {{"OS", Valor(88001)}, {"AUDITOR", Valor(1)}},
         "reprovar_ctrlq: the service order 88001 is not waiting for quality control"},
        // the budget road's unit waits for its budget (203), not for the customer's answer
        {"aprovar_orcamento",
         {{"OS", Valor(88601)}},
         "aprovar_orcamento: the service order 88601 has no concluded budget"},
        {"recusar_orcamento",
         {{"OS", Valor(88601)}},
         "recusar_orcamento: the service order 88601 has no concluded budget"},
        {"recusar_rmx", {{"RMX", Valor(999999)}}, "recusar_rmx: the shipment protocol 999999 is not sent to packing"},
        // packing and the expedition take on only the protocol the step before left
        {"receber_rmx",
         {{"RMX", Valor(999999)}, {"USUARIO", Valor(1)}},
         "receber_rmx: the shipment protocol 999999 is not sent to packing (470)"},
        {"expedir_rmx",
         {{"RMX", Valor(999999)}, {"USUARIO", Valor(1)}},
         "expedir_rmx: the shipment protocol 999999 is not received by packing (475)"},
        {"receber_rmx_expedicao",
         {{"RMX", Valor(999999)}, {"USUARIO", Valor(1)}},
         "receber_rmx_expedicao: the shipment protocol 999999 is not sent to the expedition (501)"},
        {"emitir_nfe_rmx",
         {{"RMX", Valor(999999)}, {"NFE", Valor(5501)}},
         "emitir_nfe_rmx: the shipment protocol 999999 has no live pre-note"},
        {"entregar_pecas", {{"STP", Valor(999999)}}, "entregar_pecas: the parts request 999999 has no item waiting"},
        // the demo's unit at the technician took no part from the central stock
        {"entregar_pecas_os",
         {{"OS", Valor(88003)}},
         "entregar_pecas_os: the service order 88003 has no parts sale waiting to be delivered"},
        {"emitir_nfe_remessa",
         {{"RMX", Valor(999999)}, {"NFE", Valor(5501)}},
         "emitir_nfe_remessa: the shipment protocol 999999 has no pre-note"},
        {"receber_unidade",
         {{"RMR", Valor(999901)},
          {"OS", Valor(88001)},
          {"NFE", Valor(999901)},
          {"CLIENTE", Valor(88100)},
          {"PRODUTO", Valor(88010)},
          {"VALOR", Valor(100)},
          {"CONTA", Valor(19)}},
         "receber_unidade: the service order 88001 exists already"},
        {"receber_unidade",
         {{"RMR", Valor(999901)},
          {"OS", Valor(999901)},
          {"NFE", Valor(999901)},
          {"CLIENTE", Valor(999999)},
          {"PRODUTO", Valor(88010)},
          {"VALOR", Valor(100)},
          {"CONTA", Valor(19)}},
         "receber_unidade: no customer 999999"},
        {"retorno_fornecedor",
         {{"RMR", Valor(999901)},
          {"OS", Valor(88001)},
          {"NFE", Valor(999901)},
          {"FORNECEDOR", Valor(88970)},
          {"VALOR", Valor(100)}},
         "retorno_fornecedor: the service order 88001 has no live external-repair record"},
        {"valorar_servico",
         {{"OS", Valor(999999)}, {"VALOR", Valor(100)}},
         "valorar_servico: no live service order 999999"},
        // a service valued at nothing is refused: the pre-note that bills it would refuse the unit
        {"valorar_servico",
         {{"OS", Valor(88001)}, {"VALOR", Valor(0)}},
         "valorar_servico: the service of the order 88001 cannot be valued at 0: the value must be more than zero"},
        // the demo's unit at the technician waits neither for production control's report nor for
        // quality control's visual inspection
        {"informar_laudo",
         {{"OS", Valor(88001)}},
         "informar_laudo: the service order 88001 is not waiting for production control's technical report"},
        {"inspecao_visual",
         {{"OS", Valor(88001)}, {"AUDITOR", Valor(1)}},
         "inspecao_visual: the service order 88001 is not waiting for the visual inspection (430)"},
        {"remeter_ordem_compra",
         {{"ENVIO", Valor(999999)}},
         "remeter_ordem_compra: the dispatch 999999 has no purchase order"},
    };
    std::set<QString> vistos;
    for (const Caso& c : casos) {
        const QString passo = QString::fromLatin1(c.passo);
        SCOPED_TRACE(c.passo);
        vistos.insert(passo);
        const std::set<QString> tabelas = tabelasEscritas(passo);
        ASSERT_FALSE(tabelas.empty());
        const auto antes = somas(tabelas);
        const QString mensagem = passoFamiliaRecusado(passo, c.valores);
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(c.mensagem))) << mensagem.toStdString();
        EXPECT_EQ(somas(tabelas), antes) << "the refused step wrote rows";
    }

    // every step of the family has its case
    for (const QString& arquivo : QDir(RAIZ + "/db/familia").entryList({"*.sql"}, QDir::Files))
        EXPECT_TRUE(vistos.count(QString(arquivo).chopped(4))) << arquivo.toStdString() << " has no case";
}

// The central stock hands over no part it does not have: a request asking for more fuses than the
// repair stock holds free is refused whole, naming the part, and nothing is written.
TEST_F(PassosFamilia, TheCentralStockDeliversNoMoreUnitsThanItHasFree)
{
    executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(88792, 10, 1, '2026-12-20', '10:00:00', 120, 'E')");
    executar(
        "INSERT INTO osvda_stp_arqpedido (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, "
        "SIT_REG) VALUES (88792, 1, 88501, 1, 0, 0, 0, 0, 120, 'E'), (88792, 2, 88502, 21, 0, 0, 0, 0, 120, 'E')");
    ASSERT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SPS = 105 AND SIT_REG = 'E'"), 20);
    const std::set<QString> tabelas = tabelasEscritas(QStringLiteral("entregar_pecas"));
    const auto antes = somas(tabelas);
    const QString mensagem = passoFamiliaRecusado(QStringLiteral("entregar_pecas"), {{"STP", Valor(88792)}});
    EXPECT_TRUE(mensagem.contains(QStringLiteral(
        "entregar_pecas: the parts request 88792 asks for 21 of the part 88502 and the service stock has 20 free")))
        << mensagem.toStdString();
    EXPECT_EQ(somas(tabelas), antes) << "the refused step wrote rows";
}

// A step that applies writes what it says and the same step played again refuses: quality control
// passes a unit once.
TEST_F(PassosFamilia, QualityControlPassesAUnitOnce)
{
    passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(91801)}, {"AUDITOR", Valor(1)}});
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 91801")["SPS"].inteiro(), 450);
    EXPECT_TRUE(passoFamiliaRecusado(QStringLiteral("passar_ctrlq"), {{"OS", Valor(91801)}, {"AUDITOR", Valor(1)}})
                    .contains(QStringLiteral("is not waiting for quality control")));
    EXPECT_EQ(contar("os_disponivel", "NR_OS = 91801 AND SIT_REG = 'E'"), 1);
}

// Quality control passing a repaired unit gives it the return status of a repaired unit where its
// position holds none (a desk reversal clears it): "OK" 1, "DIVERGENTE" 7; a return status the
// unit holds (the receiving program's, a desk decision's) is kept, and a desk decision waiting for
// quality control (402) gets none of a repair's. The shipment refuses a unit without one.
TEST_F(PassosFamilia, QualityControlGivesARepairedUnitItsReturnStatus)
{
    struct Caso {
        const char* nome;
        long long sps;
        const char* sitItem;
        std::optional<long long> antes, depois;
    };
    const Caso casos[] = {
        {"repaired, none held", 400, "OK", std::nullopt, 1},
        {"divergent repaired, none held", 405, "DIVERGENTE", std::nullopt, 7},
        {"contract ready, none held", 406, "OK", std::nullopt, 1},
        {"back from the outside repair, none held", 425, "OK", std::nullopt, 1},
        {"held by the receiving program", 400, "OK", 1, 1},
        {"held from a desk decision", 400, "OK", 4, 4},
        {"the desk's 'no defect', none held", 402, "OK", std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM os_disponivel WHERE NR_OS = 91801");
        executar("UPDATE os SET SIT_ITEM = ? WHERE NR_OS = 91801", {QString::fromLatin1(c.sitItem)});
        executar("UPDATE os_arquivo_posicao SET SPS = ?, StDEV = ? WHERE NR_OS = 91801 AND SIT_REG = 'E'",
                 {c.sps, c.antes ? Valor(*c.antes) : Valor()});
        passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(91801)}, {"AUDITOR", Valor(1)}});
        const Valor stdev = consultar("SELECT StDEV FROM os_arquivo_posicao WHERE NR_OS = 91801")["StDEV"];
        EXPECT_EQ(stdev.ehNulo() ? std::nullopt : std::optional<long long>(stdev.inteiro()), c.depois);
    }
}

// The customer's refusal of a concluded budget hands the unit back to the supervisor desk's budget
// queue: its position at 238, its budget refused (situation 3) and its workflow row waiting at the
// queue that lists 238; the same refusal played again refuses.
TEST_F(PassosFamilia, TheCustomersRefusalHandsTheBudgetBackToTheDesk)
{
    executar("UPDATE os_arquivo_posicao SET SPS = 374 WHERE NR_OS = 88601");
    executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, SIT_REG) VALUES (88601, 1, 'E')");
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, COMENTARIO, PSE, SPS, SIT_REG) "
        "VALUES ('OS', 88601, 'ORCA PRONTO -AG INFORMAR', 638, 374, 'E')");
    passoFamilia(QStringLiteral("recusar_orcamento"), {{"OS", Valor(88601)}});
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 88601")["SPS"].inteiro(), 238);
    EXPECT_EQ(consultar("SELECT SIT_ORCA FROM os_orca_posicao WHERE NR_OS = 88601")["SIT_ORCA"].inteiro(), 3);
    const auto fluxo = consultar("SELECT PSE, SPS FROM fluxo_trabalho WHERE CTRL = 'OS' AND NR_CTRL = 88601");
    EXPECT_EQ(fluxo["PSE"].inteiro(), 2073);
    EXPECT_EQ(fluxo["SPS"].inteiro(), 238);
    EXPECT_TRUE(passoFamiliaRecusado(QStringLiteral("recusar_orcamento"), {{"OS", Valor(88601)}})
                    .contains(QStringLiteral("has no concluded budget waiting for the customer (374)")));
}

}  // namespace
