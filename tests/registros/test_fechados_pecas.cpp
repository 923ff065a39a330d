// A closed record stays as it closed: a request or a unit holds, beside the parts the technician
// still has, items already closed (returned to the stock, 121, or settled, 999) and sales already
// closed. Each writer of the parts documents (every statement of the sources that updates a
// request's or a sale's header or items) is run on the request or the unit, and the closed records
// are read back unchanged. The search of the sources keeps the list whole: a new writer of those
// tables fails the test until it is run here.

#include "bancada_teste.h"

#include "service/codigos.h"
#include "service/parts/devolucao_pecas.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/manutencao_pedidos.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

using namespace plataforma;
using namespace suporte;

namespace {

const QString RAIZ = QStringLiteral(TALVEXO_SOURCE_DIR);

// Technician 7's request 9101: item 91011 all given back (121), item 91012 settled on a unit
// (999), item 91013 still with him (112, two units reserved). His order 1002 has the closed sale
// 9103 (999) and the sale 9102 with item 91021 given back (121) and item 91022 still his (131, its
// unit consumed by the sale).
class PecasFechadas : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        executar(
            "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(9101, 10, 7, '2026-12-15', '09:00:00', 120, 'E'), (9104, 10, 7, '2026-12-10', '09:00:00', 999, 'E')");
        executar(
            "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES "
            "(91011, 9101, 1, 501, 1, 1, 1, 0, 0, 121, 'E'), (91012, 9101, 2, 501, 1, 0, 1, 1, 0, 999, 'E'), "
            "(91013, 9101, 3, 501, 2, 0, 2, 0, 2, 112, 'E'), (91041, 9104, 1, 501, 1, 0, 1, 1, 0, 999, 'E')");
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(501, 9101, 112, 'E', '', 0), (501, 9101, 112, 'E', '', 0), (502, 0, 640, 'E', 'OSVDA', 9102)");
        executar(
            "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(9102, 1002, 9, 9, 7, '2026-12-16', '10:00:00', 131, 'E'), "
            "(9103, 1002, 9, 9, 7, '2026-12-12', '10:00:00', 999, 'E')");
        executar(
            "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES "
            "(91021, 9102, 1, 502, 1, 1, 1, 0, 0, 121, 'E'), (91022, 9102, 2, 502, 1, 0, 1, 0, 0, 131, 'E'), "
            "(91031, 9103, 1, 501, 1, 0, 1, 0, 0, 999, 'E')");
    }

    // The closed records, every column of each, one line a record.
    static QStringList fechados()
    {
        QStringList linhas;
        const auto ler = [&](const QString& sql) {
            for (db::Recordset rs = consultar(sql); !rs.eof(); rs.moveNext()) {
                QStringList campos;
                for (int i = 0; i < rs.colunas().size(); ++i)
                    campos << rs.colunas()[i] + "=" + rs.campo(i).textoBruto();
                linhas << campos.join(' ');
            }
        };
        ler("SELECT * FROM osvda_stp_arqpedido WHERE IDpSTP IN (91011, 91012, 91041) ORDER BY IDpSTP");
        ler("SELECT * FROM osvda_stp WHERE NR_STP = 9104");
        ler("SELECT * FROM osvda_arqpedido WHERE IDpOSVDA IN (91021, 91031) ORDER BY IDpOSVDA");
        ler("SELECT * FROM osvda WHERE OSVDA = 9103");
        return linhas;
    }
};

// Each writer, on the request 9101 or the order 1002, by the key of the live record it is given.
struct Escritor {
    const char* nome;
    std::function<void()> escrever;
};

void PrintTo(const Escritor& e, std::ostream* os)
{
    *os << e.nome;
}

class EscritorPecas : public PecasFechadas, public ::testing::WithParamInterface<Escritor> {};

TEST_P(EscritorPecas, LeavesTheClosedRecordsOfTheRequestAndTheUnitAsTheyClosed)
{
    const QStringList antes = fechados();
    ASSERT_EQ(antes.size(), 7) << "seven closed records";
    {
        db::UnidadeTrabalho unidade;
        GetParam().escrever();
        unidade.commit();
    }
    const QStringList depois = fechados();
    ASSERT_EQ(depois.size(), antes.size());
    QStringList mudados;
    for (qsizetype i = 0; i < antes.size(); ++i)
        if (depois[i] != antes[i]) mudados << "was: " + antes[i] << "now: " + depois[i];
    EXPECT_TRUE(mudados.isEmpty()) << mudados.join('\n').toStdString();
}

using namespace service;

const ProcessoDevolucao& stp()
{
    return *PROCESSO_DEVOLUCAO(PSE_DEVOLUCAO_STP);
}
const ProcessoDevolucao& venda()
{
    return *PROCESSO_DEVOLUCAO(PSE_DEVOLUCAO_VENDA_OS);
}

INSTANTIATE_TEST_SUITE_P(
    Escritores, EscritorPecas,
    ::testing::Values(
        Escritor{"ReturnOfTheRequestsLiveItemConcluded",
                 [] {
                     const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
                     ASSERT_EQ(DEVOLVER_ITEM(stp(), nr, 91013, 501, Decimal(2)), std::nullopt);
                     ASSERT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa, QString());
                 }},
        Escritor{"ReturnOfTheRequestsLiveItemAborted",
                 [] {
                     const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
                     ASSERT_EQ(DEVOLVER_ITEM(stp(), nr, 91013, 501, Decimal(1)), std::nullopt);
                     ABORTAR_DEVOLUCAO(nr);
                 }},
        Escritor{"ReturnOfTheSalesLiveItemConcluded",
                 [] {
                     const long long nr = GRAVAR_ESTOQUE_DEV(9, QStringLiteral("SOBRA"));
                     ASSERT_EQ(DEVOLVER_ITEM(venda(), nr, 91022, 502, Decimal(1)), std::nullopt);
                     ASSERT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa, QString());
                 }},
        Escritor{"SettlementOfAWithdrawalThatSpendsTheLiveItem",
                 [] {
                     ItemCopiado i;
                     i.origem.CODPROD = 501;
                     i.origem.QTDE = 2;
                     i.origem.NR_STP = 9101;
                     i.origem.IDpSTP = 91013;
                     i.chave = 91022;
                     LIQUIDAR_ITENS_STP({i}, 131);
                 }},
        Escritor{"BalanceOfTheLiveItemConsumed", [] { BAIXAR_ITEM_STP(91013, Decimal(1)); }},
        Escritor{"RequestItemAndRequestClosedWhenSpent",
                 [] {
                     executar("UPDATE osvda_stp_arqpedido SET QTD_SALDO = 0, QTD_BAIXA = 2 WHERE IDpSTP = 91013");
                     ENCERRAR_ITEM_STP(91013, PSE_ACESSO_STP);
                     ENCERRAR_PEDIDO_STP(9101);
                 }},
        Escritor{"RequestsCentralStockMovement", [] { GRAVAR_IDESTQ_OSVDA_STP(9101, QStringLiteral("77")); }},
        Escritor{"UnitsFinishClosesItsSales", [] { ENCERRAR_OSVDA_OS(QStringLiteral("1002")); }},
        Escritor{"MaintenanceChangesALiveItemsQuantity",
                 [] {
                     ALTERAR_QTDE_ITEM_PEDIDO(*TIPO_PEDIDO_SERVICO(10), 9101, 501, 3, Decimal(1));
                     ALTERAR_QTDE_ITEM_PEDIDO(*TIPO_PEDIDO_SERVICO(9), 9102, 502, 2, Decimal(1));
                 }}),
    [](const ::testing::TestParamInfo<Escritor>& i) { return std::string(i.param.nome); });

// The writers above are every statement of the sources that updates those tables: by name, or by
// a table a procedure takes from its own catalogue (an "UPDATE %1" in a file that names one of the
// tables: the return's origin items, the maintenance's kinds of order), counted by file.
TEST(PecasFechadasFontes, TheWritersRunAreEveryUpdateOfTheRequestAndSaleTables)
{
    static const QRegularExpression POR_NOME(
        QStringLiteral(R"x(\bUPDATE\s+(OSVDA_STP_ARQPEDIDO|OSVDA_STP|OSVDA_ARQPEDIDO|OSVDA)\b)x"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression NOMEIA(
        QStringLiteral(R"x("(OSVDA_STP_ARQPEDIDO|OSVDA_STP|OSVDA_ARQPEDIDO|OSVDA)")x"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression POR_CATALOGO(QStringLiteral(R"x(\bUPDATE\s+%\d)x"));
    std::map<QString, int> vistos;
    QDirIterator it(RAIZ + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        int n = 0;
        for (auto m = POR_NOME.globalMatch(texto); m.hasNext(); m.next()) ++n;
        if (NOMEIA.match(texto).hasMatch())
            for (auto m = POR_CATALOGO.globalMatch(texto); m.hasNext(); m.next()) ++n;
        if (n > 0) vistos[QString(arquivo).remove(RAIZ + "/")] = n;
    }
    const std::map<QString, int> executados{
        // the finish's items and headers, the request's movement, the item's balance, the item's and
        // the request's close
        {"src/service/parts/documentos_pecas.cpp", 6},
        // the origin item's quantities (return and abort) and its close at the conclusion
        {"src/service/parts/devolucao_pecas.cpp", 2},
        // an item's quantity
        {"src/service/parts/manutencao_pedidos.cpp", 1},
    };
    EXPECT_EQ(vistos, executados) << "a writer of a request's or a sale's records that the test above does not run";
}

}  // namespace
