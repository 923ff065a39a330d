// Service-order stock checks and the technicians' parts-request checks.

#include "support/suporte.h"

#include "services/estoque_os.h"

#include "platform/texto.h"

using namespace services;
using plataforma::Decimal;
using plataforma::ui::INFORMACAO;
using plataforma::ui::OK_SOMENTE;

namespace {

// Loads rows straight into the stock, service-order and parts-request tables, calls one check from
// the services and compares its result with the message box the user would see. A refusal is a
// false, or a 0 for a product lookup, plus one box whose text, buttons and title are registered
// with mensagens before the call. Rows build up within a test, so a later expectation often
// depends on the inserts and updates above it. In SIT_REG the checks count 'E' as live and mostly
// skip 'X', and the tests pin the places where an 'X' row still counts.
class EstoqueOs : public suporte::Teste {};

TEST_F(EstoqueOs, OrderedQuantityAddsTheItemsOfTheLiveOrdersOfTheServiceOrder)
{
    suporte::executar(
        "INSERT INTO OSVDA (OSVDA, NR_OS, SIT_REG) VALUES (1, 50, 'E'), (2, 50, 'E'), (3, 50, 'X'), (4, 51, 'E')");
    // Product 10 under service order 50 gives 2 + 3 = 5: the item's own SIT_REG and SPS do not
    // matter, but the 7 drops out because order 3 is 'X', and the 9 because order 4 belongs to
    // service order 51.
    suporte::executar(
        "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(1, 10, 2, 120, 'E'), (2, 10, 3, 999, 'X'), (3, 10, 7, 120, 'E'), (4, 10, 9, 120, 'E'), "
        "(1, 11, 40000, 120, 'E'), (2, 11, 40000, 120, 'E')");
    EXPECT_EQ(BUSCAR_QTDE_PEDIDO_OS(50, 10), Decimal(5)) << "a cancelled item of a live order counts";
    // A service order with no parts order yields zero rather than an error.
    EXPECT_EQ(BUSCAR_QTDE_PEDIDO_OS(52, 10), Decimal());
    EXPECT_EQ(BUSCAR_QTDE_PEDIDO_OS(50, 11), Decimal(80000)) << "past 16 bits";
    EXPECT_TRUE(G_CONEXAO.nada());
}

// Each step adds just the row the previous refusal asked for, so the codes climb from 111 to 115
// and prove the order in which the conditions are tested. Moving an insert up would skip a
// refusal.
TEST_F(EstoqueOs, RepairSheetRefusalsInOrder)
{
    const QString TITULO = QStringLiteral("Erro de Validação - Anote o Erro .: %1");
    // Product 5 is the part requested and product 100 the one whose repair sheet is consulted. The
    // earlier expectation is cleared first, so each call is held to its own box.
    const auto recusa = [&](int erro, const char* texto) {
        mensagens.limpar();
        mensagens.esperar(QString::fromUtf8(texto), OK_SOMENTE | INFORMACAO, TITULO.arg(erro));
        EXPECT_FALSE(VERIFICAR_FICHA_REPARO(5, 100));
        EXPECT_TRUE(mensagens.consumido());
    };
    recusa(111, "O Produto Não Possui Ficha de Reparo - Informe Ao Supervisor Técnico");
    // A sheet row whose number is NULL counts as no sheet at all, hence 111 again.
    suporte::executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, SIT_REG) VALUES (100, NULL, 'E')");
    recusa(111, "O Produto Não Possui Ficha de Reparo - Informe Ao Supervisor Técnico");
    suporte::executar("UPDATE sis_produto_fichareparo SET NR_FTR = 8");
    // Neither row satisfies sheet 8: the first lists product 5 under sheet 9, the second is on the
    // right sheet but marked 'X'.
    suporte::executar(
        "INSERT INTO sis_produto_fichareparo_reldados (NR_FTR, CODPROD, QTDE, SIT_REG) VALUES "
        "(9, 5, 1, 'E'), (8, 5, 1, 'X')");
    recusa(112, "O Produto Solicitado Não Possui Cadastro na Ficha de Reparo - Informe Ao Supervisor Técnico");
    suporte::executar(
        "INSERT INTO sis_produto_fichareparo_reldados (NR_FTR, CODPROD, QTDE, SIT_REG) VALUES (8, 5, 1, 'E')");
    recusa(113,
           "O Produto Não Possui Cadastro de Insumo Relacionado ao Produto de Serviço - Informe Ao Supervisor "
           "Técnico");
    suporte::executar("INSERT INTO sis_produto_fichareparo_relcodigo (CODPROD, SIT_REG) VALUES (5, 'E')");
    recusa(114, "O Produto Não Possui Cadastro de Valor de Aquisição no Sistema - Informe Ao Supervisor Técnico");
    // A cost row holding NULL is told apart from a missing one: 115 here, 114 just before.
    suporte::executar("INSERT INTO sis_produto_estoque_valor (CODPROD, vAQCPRA, SIT_REG) VALUES (5, NULL, 'E')");
    recusa(115, "O Produto Possui de Valor de Aquisição Nulo no Sistema - Informe Ao Supervisor Técnico");
    suporte::executar("UPDATE sis_produto_estoque_valor SET vAQCPRA = 0");
    mensagens.limpar();
    EXPECT_TRUE(VERIFICAR_FICHA_REPARO(5, 100)) << "a cost of 0 passes";
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(EstoqueOs, ProductByCustomerPartNumber)
{
    // Product 4 differs by its TC and product 5 by being deleted, so a live part-number row is not
    // enough to find either one below.
    suporte::executar(
        "INSERT INTO sis_produto (CODPROD, TC, SIT_REG) VALUES (3, 'S', 'E'), (4, 'E', 'E'), (5, 'S', 'X'), "
        "(6, 'S', 'E')");
    suporte::executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
        "(3, 'PN-3', 'X'), (4, 'PN-4', 'E'), (5, 'PN-5', 'E'), (6, 'O''PN', 'E')");
    EXPECT_EQ(BUSCAR_PRODUTO_POR_PN_CLIENTE("PN-3"), 3) << "a deleted part-number row still finds its product";
    // beside a live row of the part number, the live one's product, though the deleted one's sorts first
    suporte::executar("INSERT INTO sis_produto (CODPROD, TC, SIT_REG) VALUES (2, 'S', 'E'), (7, 'S', 'E')");
    suporte::executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (2, 'PN-7', 'X'), (7, 'PN-7', 'E')");
    EXPECT_EQ(BUSCAR_PRODUTO_POR_PN_CLIENTE("PN-7"), 7);
    // The apostrophe, doubled only in the SQL literal above, must reach the query as plain text
    // for the lookup to match.
    EXPECT_EQ(BUSCAR_PRODUTO_POR_PN_CLIENTE("O'PN"), 6);
    // Three different causes end in the same box and 0: a product with TC 'E', a deleted product,
    // and a part number with no row.
    for (const char* pn : {"PN-4", "PN-5", "NADA"}) {
        SCOPED_TRACE(pn);
        mensagens.limpar();
        mensagens.esperar(QStringLiteral("O PN CLIENTE Divergente Informado Não Possui Cadastro"),
                          OK_SOMENTE | INFORMACAO, "Aviso ao Usuario do Sistema");
        EXPECT_EQ(BUSCAR_PRODUTO_POR_PN_CLIENTE(pn), 0);
    }
}

TEST_F(EstoqueOs, AnOpenRequestOfTheUserForTheProductRefusesANewOne)
{
    // Only request 73 can block user 3: 70 has SPS 999, 71 is deleted and 72 belongs to user 4. It
    // holds just product 11 at first, so product 10 passes.
    suporte::executar(
        "INSERT INTO OSVDA_STP (NR_STP, CUS, SPS, SIT_REG) VALUES "
        "(70, 3, 999, 'E'), (71, 3, 120, 'X'), (72, 4, 120, 'E'), (73, 3, 120, 'E')");
    suporte::executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTDE) VALUES "
        "(70, 1, 10, 1), (71, 1, 10, 1), (72, 1, 10, 1), (73, 1, 11, 1)");
    EXPECT_TRUE(VERIFICAR_STP_PENDENTE("10", 3));
    // A product code that is not a number passes without a box.
    EXPECT_TRUE(VERIFICAR_STP_PENDENTE("abc", 3));
    // Product 10 now sits in open request 73. The quantity 2.5 must appear in the box with a
    // decimal comma, as 2,5.
    suporte::executar("INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTDE) VALUES (73, 2, 10, 2.5)");
    mensagens.esperar(
        QStringLiteral("O SISTEMA DETECTOU QUE VOCE POSSUI UM PEDIDO DE STP ,QUE AINDA NÃO FOI RETIRADO COM A "
                       "QTDE DE 2,5 EM PROCESSO DE STP ,POR FAVOR RETIRE AS PEÇAS PELO PEDIDO STP ,UTILIZE "
                       "SUAS PEÇAS EM STP ,PARA DEPOIS SOLICITAR NOVO PEDIDO-POR FAVOR VERIFIQUE A SITUAÇÃO "
                       "DO PEDIDO -> 73"),
        OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 999999"));
    EXPECT_FALSE(VERIFICAR_STP_PENDENTE("10", 3));
    // This refusal leaves G_VER empty, unlike the one for units not set aside, which sets it to
    // "VER".
    EXPECT_TRUE(G_VER.isEmpty());
}

// Builds the box text for an overdue request. The product code fills both %3 places, so the box
// shows the code twice and not the product's name; the term then takes the remaining %4.
QString mensagemPrazo(const char* stp, const char* qtde, const char* produto, int prazo)
{
    return QStringLiteral(
               "O PEDIDO NÃO PODE SER REALIZADO ,POIS EXISTE PEÇAS EM SEU PODER ,A UM TEMPO MAIOR DO QUE O "
               "PERMITIDO ,POR FAVOR FAÇA O PROCESSO DE DEVOLUÇÃO DAS PEÇAS DO PEDIDO %1 |||||||-QTDE  %2 - %3 "
               "- %3 ||||||| APOS A DEVOLUÇÃO OU O CONSUMO DESTE ITEM ,O SISTEMA LHE IRA PERMITIR RETIRAR "
               "NOVAS PEÇAS EM SEU NOME ,PORTANTO E MUITO IMPORTANTE ,PEDIDOS DE STP PODEM FICAR NO MAXIMO DE "
               "%4 DIAS COM O TECNICO !!!!!!!!!!!!!!!!")
        .arg(stp, qtde, produto)
        .arg(prazo);
}

TEST_F(EstoqueOs, PartsHeldLongerThanTheTermRefuseANewRequest)
{
    const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    suporte::executar("INSERT INTO confmrd_revkorvante (cRSS, PRZ_STP, SIT_REG) VALUES (1, 5, 'E')");
    // The names make product 10 sort before 11, so a check that looked only at the first item by
    // name would miss the overdue one added later.
    suporte::executar("INSERT INTO SIS_PRODUTO (CODPROD, NOME_PRODUTO) VALUES (10, 'A PARAFUSO'), (11, 'Z TELA')");
    // today is 17/12/2026: taken 5 days ago
    suporte::executar(
        "INSERT INTO OSVDA_STP (NR_STP, CUS, DT_EM, SPS, SIT_REG) VALUES "
        "(80, 3, '2026-12-12', 120, 'E'), (81, 3, '2026-12-01', 120, 'X'), (82, 3, '2026-12-11', 120, 'E'), "
        "(83, 3, '2026-12-01', 120, 'E')");
    // the parts delivered to him (112); an item given back (121), or one the central stock has not
    // delivered yet (120), is no part in his hands
    suporte::executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTD_SALDO, SPS, SIT_REG) VALUES "
        "(80, 1, 10, 1, 112, 'E'), (81, 1, 10, 1, 112, 'E'), (83, 1, 10, 4, 121, 'E'), (83, 2, 10, 1, 120, 'E')");
    // Exactly 5 days is still within a term of 5, so request 80 passes. Request 81 is older but
    // deleted, 82 has no items yet, and the items of 83 are not in SPS 112.
    EXPECT_TRUE(VERIFICAR_PRAZO_STP("3"));

    // 6 days ago, and the item is later in name order than the one kept 5 days
    suporte::executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTD_SALDO, SPS, SIT_REG) VALUES "
        "(82, 1, 11, 2, 112, 'E')");
    // Taken on 11/12, request 82 is 6 days old, over the term of 5, and is named although request
    // 80 is also in his hands.
    mensagens.esperar(mensagemPrazo("82", "2", "11", 5), OK_SOMENTE | INFORMACAO, TITULO);
    EXPECT_FALSE(VERIFICAR_PRAZO_STP("3"));
    EXPECT_TRUE(VERIFICAR_PRAZO_STP("4"));
    EXPECT_TRUE(VERIFICAR_PRAZO_STP("x"));

    // without a term every part held a day refuses; the oldest is named
    suporte::executar("UPDATE confmrd_revkorvante SET SIT_REG = 'X'");
    // Request 80 becomes 7 days old against the 6 of request 82, so the box must switch to naming
    // 80.
    suporte::executar("UPDATE OSVDA_STP SET DT_EM = '2026-12-10' WHERE NR_STP = 80");
    // With the configuration row no longer live, the term is taken as 0 and printed as 0 in the
    // box.
    mensagens.esperar(mensagemPrazo("80", "1", "10", 0), OK_SOMENTE | INFORMACAO, TITULO);
    EXPECT_FALSE(VERIFICAR_PRAZO_STP("3"));
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(EstoqueOs, PendingPartsOrdersOfTheServiceOrderHoldTheRepair)
{
    // Empties both tables before inserting order 30 for service order 60, so no case inherits rows
    // from the one before.
    const auto ordem = [](int spsPedido, std::initializer_list<int> itens) {
        suporte::executar("DELETE FROM OSVDA");
        suporte::executar("DELETE FROM OSVDA_ARQPEDIDO");
        suporte::executar("INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (30, 60, ?, 'E')", {spsPedido});
        for (int sps : itens) suporte::executar("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, SPS) VALUES (30, ?)", {sps});
    };
    const QString TEXTO = QStringLiteral(
        "Por Favor Verifique ,Existe Solicitação de Pedido NR >> 30 -> Pendente Seu no Estoque ,Que Não Foi Retirado "
        ",Retire o Pedido do Estoque para prosseguir com o Reparo do Produto,Caso Ja Tenha Retirado Solicite ao "
        "Estoque a "
        "Baixa do Pedido ");
    // In process 5 an order at 131 is held by an item at 120, while an order at 999 passes even
    // with one. In process 10 an item at 131 or 120 holds the repair, and 999 or 121 does not. An
    // order at 120 is refused in every case listed, whatever its items.
    const struct {
        int pedido;
        std::initializer_list<int> itens;
        long long processo;
        bool passa;
    } casos[] = {
        {131, {131, 131}, 5, true},  {131, {131, 131}, 10, false}, {131, {999, 999}, 10, true},
        {131, {131, 120}, 5, false}, {999, {120, 131}, 5, true},   {999, {120}, 10, false},
        {120, {131}, 5, false},      {120, {999}, 10, false},
        // a part returned to stock holds nothing, whatever the process; its order still must stand
        {131, {131, 121}, 5, true},  {131, {999, 121}, 10, true}, {120, {121}, 5, false},
        // a part written off against the sale (the bench's DESCARTE) is settled: its order still must stand
        {131, {131, 999}, 5, true},  {131, {999}, 5, true},       {120, {999}, 5, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.pedido) + " process " + std::to_string(c.processo));
        ordem(c.pedido, c.itens);
        mensagens.limpar();
        // A box is expected only for a refusal, so a case that passes must show none.
        if (!c.passa)
            mensagens.esperar(TEXTO, OK_SOMENTE | INFORMACAO,
                              QStringLiteral("Erro de Validação-Anote o Erro.: 109 - Usuario"));
        EXPECT_EQ(VERIFICAR_PEDIDO_PENDENTE_OS(c.processo, 60), c.passa);
        EXPECT_TRUE(mensagens.consumido());
    }
    // The last case's order 30 is still stored but belongs to service order 60, so 61 has nothing
    // to hold it.
    EXPECT_TRUE(VERIFICAR_PEDIDO_PENDENTE_OS(10, 61)) << "no parts order";
}

TEST_F(EstoqueOs, WithdrawalAgainstARequestNeedsTheUnitsSetAside)
{
    // Each row stands for one unit. Two count for product 10 and request 7; the others fail on SPS
    // 105, on request 8 and on SIT_REG 'F'.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, NR_STP, SPS, SIT_REG) VALUES "
        "(10, 7, 112, 'E'), (10, 7, 112, 'E'), (10, 7, 105, 'E'), (10, 8, 112, 'E'), (10, 7, 112, 'F')");
    // Asking for exactly the 2 units set aside is allowed; the refusals below start just above
    // that.
    EXPECT_TRUE(VERIFICAR_QTDE_STP_DISPONIVEL(10, 2, 7));
    EXPECT_TRUE(G_VER.isEmpty());
    // The fraction shows that the quantity is not cut to a whole number: 2,5 cut to 2 would pass.
    // The box repeats it with its comma.
    for (const char* q : {"3", "2,5"}) {
        SCOPED_TRACE(q);
        mensagens.limpar();
        // Emptied on each round, so the "VER" checked afterwards must come from this call and not
        // from the previous one.
        G_VER.clear();
        mensagens.esperar(
            QStringLiteral("A Qtde de Peça Solicitada Em STP   (( %1 )) E Maior que a Quantidade Disponivel "
                           "Em Estoque(( 2 ))Por Favor Verifique a Quantidade Solicitada ,ou Verifique se O "
                           "Estoque Ja Disponibilizou o Seu Pedido Emitido ,Caso o Produto Apareca no Seu "
                           "Saldo Disponivel-Informe ao Supervisor do Sistema")
                .arg(q),
            OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 201"));
        EXPECT_FALSE(VERIFICAR_QTDE_STP_DISPONIVEL(10, plataforma::texto::numero(q), 7));
        EXPECT_EQ(G_VER, "VER");
    }
    EXPECT_TRUE(G_CONEXAO.nada());
}

}  // namespace
