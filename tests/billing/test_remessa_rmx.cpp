// The procedures of a send against the real server: the refused protocol that blocks a send, the
// party's billing settings, the incoming invoice in the entry book and the available material
// with its filters, one row per unit.

#include "billing/remessa_rmx.h"

#include "support/suporte.h"

#include "platform/sistema.h"

#include <gtest/gtest.h>

#include <optional>

using namespace billing;
using suporte::executar;

namespace {

class RemessaRmx : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, SIT_REG) VALUES "
            "(300, 1, 1, NULL, 'CLIENTE ALFA S/A', 'ALFA', 'E'), (301, 1, 3, 301, 'REDE MATRIZ SA', NULL, 'E'), "
            "(302, 1, 4, 301, 'REDE MATRIZ SA', NULL, 'E')");
        executar("UPDATE sis_rs_cliente SET NOME_FILIAL = 'FILIAL NORTE' WHERE CRS = 302");
        executar("INSERT INTO sis_rs_cliente_fiscal (cRS, TENF) VALUES (300, 'F')");
        executar("INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (300, 3, 2)");
        executar(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor) VALUES (10, 'T1', 'NOTEBOOK', 21), "
            "(11, 'X9', 'MONITOR', 22)");
        // units of customer 300 on its invoice 1234; 6002 has two order items, 6003 two
        // return-note items; 6005 of the branch 302; 6006 not released; 6007 at another position
        struct U {
            int os;
            int crs;
            const char* sre;
            int sps;
            const char* ctrli;
            int idtrs;
        };
        const U unidades[] = {{6001, 300, "S", 450, "P000001", 1}, {6002, 300, "S", 450, "P000002", 1},
                              {6003, 300, "S", 450, "P000003", 1}, {6004, 300, "S", 450, "P000004", 1},
                              {6005, 302, "S", 450, "P000005", 1}, {6006, 300, "N", 450, "P000006", 1},
                              {6007, 300, "S", 451, "P000007", 1}, {6008, 1, "S", 450, "P000008", 10}};
        for (const U& u : unidades) {
            executar(
                "INSERT INTO OS_DISPONIVEL (NR_OS, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, "
                "SERIE_PECA, NR_NFE, SIT_ITEM, SRE, SIT_REG) VALUES (?, ?, ?, ?, 19, 10, 'PN-T1', ?, ?, 1234, "
                "'OK', ?, 'E')",
                {u.os, u.idtrs, u.crs, u.crs == 302 ? 301 : u.crs, u.ctrli, QStringLiteral("SN-%1").arg(u.os), u.sre});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV) VALUES (?, ?, 1)", {u.os, u.sps});
            executar(
                "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, IDpRnf, NR_NFE, DT_NFE, vNFE) "
                "VALUES (?, 1, ?, 1234, '2026-12-01', 1234.5)",
                {u.os, u.os + 100});
        }
        executar("INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, IDpRnf, NR_NFE) VALUES (6003, 2, 9999, 1234)");
        executar("INSERT INTO fin_occ (NR_OCC, OCC) VALUES (71, 'OC-A'), (72, 'OC-B')");
        executar(
            "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, ITEM, LSTR) VALUES (72, 6002, 2, NULL), "
            "(71, 6002, 1, NULL)");
    }

    // The service shipment's filter of customer 300 (a headquarters).
    static FiltroMaterial doCliente()
    {
        FiltroMaterial f;
        f.IDtRMX = "1";
        f.IDtRS = "1";
        f.CRS = "300";
        f.IDcRS = 1;
        return f;
    }

    static QStringList coluna(const LinhasRmx& linhas, int c)
    {
        QStringList r;
        for (const LinhaRmx& l : linhas) r << l.celula(c);
        return r;
    }
};

TEST_F(RemessaRmx, TheOldestRefusalOfTheUserDecides)
{
    const QDate hoje = plataforma::sistema::hoje();
    struct Caso {
        const char* nome;
        std::vector<std::tuple<int, int, int, QDate>> protocolos;  // RMX, user, status, refused on
        long long esperado;                                        // 0: none
        QDate data;
    };
    const Caso casos[] = {
        {"refused today listed first, yesterday's decides",
         {{811, 7, 473, hoje}, {810, 7, 473, hoje.addDays(-1)}},
         810,
         hoje.addDays(-1)},
        {"only today's", {{811, 7, 473, hoje}}, 811, hoje},
        {"an older refusal under a higher number",
         {{820, 7, 473, hoje}, {821, 7, 473, hoje.addDays(-3)}},
         821,
         hoje.addDays(-3)},
        {"same day: the lower number", {{813, 7, 473, hoje}, {812, 7, 473, hoje}}, 812, hoje},
        {"another user's or another status", {{814, 8, 473, hoje}, {815, 7, 470, hoje}}, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM DEREC_RMX");
        for (const auto& [rmx, cus, sps, data] : c.protocolos)
            executar("INSERT INTO DEREC_RMX (RMX, CUS, SPS, DT_RRNC, SIT_REG) VALUES (?, ?, ?, ?, 'E')",
                     {rmx, cus, sps, data});
        const auto r = BUSCAR_RMX_RECUSADO(7);
        ASSERT_EQ(r.has_value(), c.esperado != 0);
        if (r) {
            EXPECT_EQ(r->RMX, c.esperado);
            EXPECT_EQ(r->DT_RRNC, c.data);
        }
    }
}

TEST_F(RemessaRmx, TheMaterialListHasOneRowPerUnitWithItsFirstJoinedRows)
{
    FiltroMaterial f = doCliente();
    f.NR_NFE = "1234";
    f.SIT_ITEM = "OK";
    f.ORDENAR = QStringLiteral("Ordem de Serviço");
    const auto linhas = LISTAR_MATERIAL(f);
    EXPECT_EQ(coluna(linhas, 7), (QStringList{"6001", "6002", "6003", "6004"}));
    ASSERT_EQ(linhas.size(), 4u);
    const QStringList& u6002 = linhas[1].celulas();
    EXPECT_EQ(u6002.size(), 37);
    EXPECT_EQ(u6002[25], "OC-A");  // its first order item
    EXPECT_EQ(u6002[26], "71");
    EXPECT_EQ(linhas[2].celula(21), "6103");  // 6003's first return-note item
    EXPECT_EQ(u6002[1], "1234");
    EXPECT_EQ(u6002[5], "1");
    EXPECT_EQ(u6002[6], "OS");
    EXPECT_EQ(u6002[15], "CLIENTE");
    EXPECT_EQ(u6002[16], "CLIENTE ALFA S/A");
    EXPECT_EQ(u6002[23], "01/12/2026");
    EXPECT_EQ(u6002[24], "1.234,50");
    EXPECT_EQ(u6002[36], QStringLiteral("LIBERADO PARA EXPEDIÇÃO"));
}

TEST_F(RemessaRmx, EachFilterNarrowsTheList)
{
    struct Caso {
        const char* nome;
        FiltroMaterial filtro;
        QStringList ordens;
    };
    auto cliente = [](const char* crs, long long idcrs, const char* cmz = "") {
        FiltroMaterial f;
        f.IDtRMX = "1";
        f.IDtRS = "1";
        f.CRS = crs;
        f.CMZ = cmz;
        f.IDcRS = idcrs;
        f.ORDENAR = QStringLiteral("Ordem de Serviço");
        return f;
    };
    FiltroMaterial ctrli = cliente("300", 1);
    ctrli.CTRL_INTERNO = "P000003";
    FiltroMaterial naoNumero = cliente("300", 1);
    naoNumero.NR_NFE = "12A4";
    FiltroMaterial empresa;
    empresa.IDtRMX = "2";
    empresa.IDtRS = "10";
    empresa.CRS = "1";
    FiltroMaterial setor = cliente("300", 1);
    setor.cSetor = "22";
    FiltroMaterial semClasse = cliente("300", 0);
    const Caso casos[] = {
        {"customer", cliente("300", 1), {"6001", "6002", "6003", "6004"}},
        {"a chosen customer filters whatever its class", semClasse, {"6001", "6002", "6003", "6004"}},
        {"branch by its headquarters", cliente("302", 4, "301"), {"6005"}},
        {"internal control number", ctrli, {"6003"}},
        {"invoice number that is no number", naoNumero, {}},
        {"own company", empresa, {"6008"}},
        {"sector of the product", setor, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(coluna(LISTAR_MATERIAL(c.filtro), 7), c.ordens);
    }
}

// The list takes a unit released for shipping by quality control (450) and a unit its finish
// released while quality control is switched off (273); one still waiting for quality control, or
// one shipped, is no material to send.
TEST_F(RemessaRmx, TheListTakesTheUnitsReleasedForShippingWithOrWithoutQualityControl)
{
    FiltroMaterial f = doCliente();
    f.CTRL_INTERNO = "P000001";
    const std::pair<long long, QStringList> casos[] = {
        {450, {"6001"}}, {273, {"6001"}}, {400, {}}, {272, {}}, {474, {}},
    };
    for (const auto& [sps, ordens] : casos) {
        SCOPED_TRACE(sps);
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = 6001", {sps});
        EXPECT_EQ(coluna(LISTAR_MATERIAL(f), 7), ordens);
    }
}

// The units of a customer's invoice still in work, which a full invoice waits for: a live order of
// the invoice's account, of the marked units' return status or none given yet, open (below 600, or
// 910 and 911) and not available to leave. One released or shipped (its availability row), of
// another account or return status, scrapped, closed, of another invoice or customer, is none.
TEST_F(RemessaRmx, TheUnitsOfAFullInvoiceStillInWorkAreTheOpenOnesNotAvailable)
{
    struct U {
        int os;
        int ccsp;
        std::optional<int> stdev;
        int sps;
        int nfe;
        int crs;
        bool naoLiberada;
    };
    const U unidades[] = {
        {6101, 19, 1, 211, 1234, 300, true},          // at the bench
        {6102, 19, std::nullopt, 400, 1234, 300, true},  // waiting for quality control, no return status yet
        {6103, 19, 1, 911, 1234, 300, true},          // waiting for production control's send
        {6104, 26, 1, 211, 1234, 300, false},         // another account
        {6105, 19, 6, 211, 1234, 300, false},         // another return status
        {6106, 19, 1, 909, 1234, 300, false},         // scrapped
        {6107, 19, 1, 999, 1234, 300, false},         // closed
        {6108, 19, 1, 211, 1235, 300, false},         // another invoice
        {6109, 19, 1, 211, 1234, 301, false},         // another customer
    };
    for (const U& u : unidades) {
        executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, CCSP, SIT_REG) VALUES (?, ?, ?, 'E')",
                 {u.os, QStringLiteral("P00%1").arg(u.os), u.ccsp});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV, SIT_REG) VALUES (?, ?, ?, 'E')",
                 {u.os, u.sps, u.stdev ? plataforma::Valor(*u.stdev) : plataforma::Valor()});
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, NR_NFE, IDtRS, CRS, CMZ, SIT_REG) VALUES (?, 1, ?, 1, ?, ?, "
            "'E')",
            {u.os, u.nfe, u.crs, u.crs});
    }
    // units with an order of their own: the released and shipped ones of the fixture are not in work
    executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, CCSP, SIT_REG) VALUES (6001, 'P000001', 19, 'E'), "
             "(6006, 'P000006', 19, 'E')");
    executar("UPDATE fiscal_lfrelretorno SET IDtRS = 1, CRS = 300, CMZ = 300, SIT_REG = 'E' WHERE NR_OS IN (6001, 6006)");
    // a closed order of the invoice is none either
    executar("INSERT INTO OS (NR_OS, CTRL_INTERNO, CCSP, SIT_REG) VALUES (6110, 'P006110', 19, 'F')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV, SIT_REG) VALUES (6110, 211, 1, 'E')");
    executar("INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, NR_NFE, IDtRS, CRS, SIT_REG) VALUES (6110, 1, 1234, 1, 300, "
             "'E')");
    FiltroMaterial f = doCliente();
    f.NR_NFE = "1234";
    QStringList ordens, textos;
    for (const UnidadeNaoLiberada& u : UNIDADES_DA_NOTA_NAO_LIBERADAS(f, "19", "1")) {
        ordens << u.NR_OS;
        textos << u.CTRL_INTERNO + " " + u.STATUS;
    }
    EXPECT_EQ(ordens, (QStringList{"6101", "6102", "6103"}));
    EXPECT_TRUE(textos.front().startsWith(QStringLiteral("P006101 211"))) << textos.join('|').toStdString();
    // an invoice number that is no number, or no account, names none
    f.NR_NFE = "12A4";
    EXPECT_TRUE(UNIDADES_DA_NOTA_NAO_LIBERADAS(f, "19", "1").empty());
    f.NR_NFE = "1234";
    EXPECT_TRUE(UNIDADES_DA_NOTA_NAO_LIBERADAS(f, "", "1").empty());
}

TEST_F(RemessaRmx, TheCustomerSettingsAndTheIncomingInvoice)
{
    const auto alfa = LER_CONFIGURACAO_CLIENTE(300, 1, 0);
    ASSERT_TRUE(alfa);
    EXPECT_EQ(alfa->TENF, "F");
    EXPECT_EQ(alfa->TFC, 2);
    EXPECT_EQ(alfa->OPFISCAL, 3);
    const auto filial = LER_CONFIGURACAO_CLIENTE(302, 4, 301);  // no fiscal or billing rows
    ASSERT_TRUE(filial);
    EXPECT_EQ(filial->TENF, "");
    EXPECT_EQ(filial->TFC, 0);
    EXPECT_FALSE(LER_CONFIGURACAO_CLIENTE(302, 4, 999));

    const auto escolhida = LER_RAZAO_SOCIAL("CLIENTE", "REDE MATRIZ SA");  // not the branch row
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->CRS, "301");
    EXPECT_EQ(escolhida->IDcRS, 3);

    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, IDmDF, CNOP, IDF_EM, TLDF) VALUES "
        "(900, 1, 300, 55, 19, 1, 0), (901, 1, 300, 55, 19, 1, 1)");
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(900, 1234, '2026-12-01', 'E'), (901, 4321, '2026-12-02', 'E')");
    struct Caso {
        long long nr;
        long long crs;
        bool achada;
    };
    for (const Caso& c : {Caso{1234, 300, true}, Caso{1234, 0, true}, Caso{1234, 301, false}, Caso{4321, 300, false}}) {
        SCOPED_TRACE(c.nr);
        const auto nota = BUSCAR_NOTA_ENTRADA(c.nr, 1, c.crs);
        ASSERT_EQ(nota.has_value(), c.achada);
        if (nota) {
            EXPECT_EQ(nota->DT_DF, "01/12/2026");
            EXPECT_EQ(nota->CNOP, "19");
        }
    }
}

// The recipient's fiscal register a pre-note needs, refused at the customer's choice: the person
// class ("F" a person, "J" a company) and its tax number (the CPF, the CNPJ). The message names what
// the register lacks and the register to fill.
TEST_F(RemessaRmx, ACustomerWithoutItsPersonClassOrTaxNumberIsRefusedForThePreNote)
{
    const QString PROVIDENCIE = QStringLiteral(
        "POR FAVOR PROVIDENCIE NO CADASTRO DE CLIENTES O CADASTRO FISCAL DO CLIENTE (CLASSE F-FISICA OU "
        "J-JURIDICA, CNPJ/CPF E IE/RG) PARA PROSSEGUIR COM O FATURAMENTO");
    struct Caso {
        const char* nome;
        const char *classe, *cnpj, *cpf;  // nullptr: Null
        QString recusa;                   // "" taken
    };
    const std::vector<Caso> casos = {
        {"a company with its CNPJ", "J", "12.345.678/0001-90", nullptr, ""},
        {"a person with its CPF", "F", nullptr, "123.456.789-09", ""},
        {"no class", nullptr, "12.345.678/0001-90", nullptr,
         QStringLiteral("O CLIENTE NÃO TEM CLASSE DE PESSOA: A PRENOTA SAIRIA SEM CNPJ/CPF E SEM IE - ") + PROVIDENCIE},
        {"an empty class", "", nullptr, nullptr,
         QStringLiteral("O CLIENTE NÃO TEM CLASSE DE PESSOA: A PRENOTA SAIRIA SEM CNPJ/CPF E SEM IE - ") + PROVIDENCIE},
        {"a class of no kind", "X", "12.345.678/0001-90", "123.456.789-09",
         QStringLiteral("O CLIENTE TEM A CLASSE DE PESSOA \"X\", QUE NÃO É F NEM J: A PRENOTA SAIRIA SEM CNPJ/CPF E "
                        "SEM IE - ") +
             PROVIDENCIE},
        {"a company without its CNPJ", "J", "", "123.456.789-09",
         QStringLiteral("O CLIENTE (CLASSE J-JURIDICA) NÃO TEM CNPJ: A PRENOTA SAIRIA SEM O DOCUMENTO DO "
                        "DESTINATARIO - ") +
             PROVIDENCIE},
        {"a person without its CPF", "F", "12.345.678/0001-90", nullptr,
         QStringLiteral("O CLIENTE (CLASSE F-FISICA) NÃO TEM CPF: A PRENOTA SAIRIA SEM O DOCUMENTO DO "
                        "DESTINATARIO - ") +
             PROVIDENCIE},
    };
    const auto valor = [](const char* t) { return t ? plataforma::Valor(t) : plataforma::Valor(); };
    for (const Caso& c : casos) {
        executar("UPDATE sis_rs_cliente SET CLASSE = ?, CNPJ = ?, CPF = ? WHERE CRS = 300",
                 {valor(c.classe), valor(c.cnpj), valor(c.cpf)});
        EXPECT_EQ(RECUSA_DOCUMENTO_DESTINATARIO(300), c.recusa) << c.nome;
    }
}

TEST_F(RemessaRmx, TheUnitsOfARecordedProtocolInTheServiceAndNormalLayouts)
{
    executar(
        "INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, RMR) VALUES "
        "(6001, 'P000001', 'SN-6001', 'SC-1', 19, 77)");
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS) VALUES (950, 1, 302)");
    executar("INSERT INTO FISCAL_ARQLF_ARQSAIDA (RMX, NR_FISCAL) VALUES (3100, 950)");
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, NR_NFE, DT_NFE, vNFE, CODPROD, PN_CLIENTE, QTDE, OS_ADECLI, "
        "SIT_ITEM) VALUES (3100, 2, 1234, NULL, NULL, 11, 'PN-X9', 1, 6002, 'OK'), "
        "(3100, 1, 1234, '2026-12-01', 1234.5, 10, 'PN-T1', 1, 6001, 'OK')");
    const auto servico = LISTAR_UNIDADES_RMX_SERVICO(3100);
    ASSERT_EQ(servico.size(), 2u);
    EXPECT_EQ(coluna(servico, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(servico, 7), (QStringList{"6001", "6002"}));
    const QStringList& primeiro = servico[0].celulas();
    EXPECT_EQ(primeiro.size(), 37);
    EXPECT_EQ(primeiro[3], "NOTEBOOK");
    EXPECT_EQ(primeiro[9], "P000001");
    EXPECT_EQ(primeiro[15], "CLIENTE");
    EXPECT_EQ(primeiro[16], "FILIAL NORTE");  // a branch shows its branch name
    EXPECT_EQ(primeiro[23], "01/12/2026");
    EXPECT_EQ(primeiro[24], "1.234,50");
    EXPECT_EQ(primeiro[34], "SIM");
    EXPECT_TRUE(servico[1].celula(23).isEmpty());
    EXPECT_TRUE(servico[1].celula(24).isEmpty());
    // no service order 6002 in OS: its availability row gives the control number, and its first
    // order item the purchase order
    EXPECT_EQ(servico[1].celula(9), "P000002");
    EXPECT_EQ(servico[1].celula(25), "OC-A");
    EXPECT_EQ(servico[1].celula(26), "71");

    struct Caso {
        long long tipo;
        QString ctrli;
    };
    for (const Caso& c : {Caso{6, "P000001"}, Caso{1, "P000001"}, Caso{3, ""}}) {
        SCOPED_TRACE(c.tipo);
        const auto normal = LISTAR_UNIDADES_RMX_NORMAL(3100, c.tipo);
        ASSERT_EQ(normal.size(), 2u);
        EXPECT_EQ(normal[0].celulas().mid(0, 6), (QStringList{"1", "", "10", "NOTEBOOK", "PN-T1", "6001"}));
        EXPECT_EQ(normal[0].celula(6), c.ctrli);
    }
    EXPECT_TRUE(LISTAR_UNIDADES_RMX_SERVICO(3199).empty());
}

TEST(RemessaRmxTexto, InternalControlNumbersAndNameSizes)
{
    for (const auto& [digitado, formatado] : std::vector<std::pair<QString, QString>>{
             {"45", "P000045"}, {"P45", "P45"}, {"1234567", "P1234567"}, {"", ""}, {"4A", "4A"}})
        EXPECT_EQ(FORMATAR_CTRL_INTERNO(digitado), formatado) << digitado.toStdString();
    for (const auto& [tamanho, pontos] :
         std::vector<std::pair<int, int>>{{19, 14}, {20, 12}, {39, 12}, {40, 10}, {49, 10}, {50, 8}})
        EXPECT_EQ(TAMANHO_FONTE_RAZAO(QString(tamanho, QLatin1Char('A'))), pontos) << tamanho;
}

}  // namespace
