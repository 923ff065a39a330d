// Purchase-request quantities and gate, customer purchase orders, and the gates on parties and
// supplier orders.

#include "support/suporte.h"

#include "services/compras.h"
#include "services/ordem_compra_cliente.h"
#include "services/portoes_cadastro.h"

using namespace services;
using plataforma::ui::INFORMACAO;
using plataforma::ui::OK_SOMENTE;

namespace {

// Runs the purchasing services on rows inserted into the test database and compares the stored
// quantities, the returned texts and the messages shown. The updates and lookups come first, then
// the gates, which answer true silently or show one message and answer false. Gate tests with many
// cases keep them in a table in which a missing message means the case passes, so message and
// result cannot disagree. Expectations are queued before each call. The services also work through
// globals such as G_SQL, G_VER and G_DATA_HOJE, which some tests set or inspect.
class Compras : public suporte::Teste {};

TEST_F(Compras, PurchaseRequestGrowsByWhatStockDoesNotCover)
{
    // The purchase quantity starts at 10 and changes by nova - anterior - disponivel: 8-5-1 gives
    // 12, 8-5-4 gives 9, 3-5-0 gives 8. Where the new quantity is larger than the former, QTD_CAT
    // ends 2 lower, by QTD_DEV (10 and 7); where it is smaller, QTD_CAT equals the purchase
    // quantity (8).
    const struct {
        int nova, anterior, disponivel;
        const char *cpra, *cat;
    } casos[] = {{8, 5, 1, "12", "10"}, {8, 5, 4, "9", "7"}, {3, 5, 0, "10", "8"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.nova) + "/" + std::to_string(c.disponivel));
        // Every case starts again from the same three rows; otherwise the quantities left by the
        // case before would add up.
        suporte::executar("DELETE FROM COMPRA_SCPRA_PEDIDO");
        // Request 60 has two identical rows and 61 one, so a change that reached a second row of
        // the request, or another request, would show in the count of rows still at QTD_CAT = 0.
        suporte::executar(
            "INSERT INTO COMPRA_SCPRA_PEDIDO (NR_SCPRA, QTD_CPRA, QTD_PDTE, QTD_CAT, QTD_DEV) VALUES "
            "(60, 10, 10, 0, 2), (60, 10, 10, 0, 2), (61, 10, 10, 0, 2)");
        ATUALIZAR_QTDE_SOLICITACAO_COMPRA(60, 1, c.nova, c.anterior, c.disponivel, "10");
        // The fields are read from the first row returned, which is expected to be the row that
        // was changed.
        const auto rs = suporte::consultar("SELECT QTD_CPRA, QTD_PDTE, QTD_CAT FROM COMPRA_SCPRA_PEDIDO");
        EXPECT_EQ(rs.campo("QTD_CPRA").texto(), c.cpra);
        EXPECT_EQ(rs.campo("QTD_PDTE").texto(), c.cpra);
        EXPECT_EQ(rs.campo("QTD_CAT").texto(), c.cat);
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_PEDIDO", "QTD_CAT = 0"), 2)
            << "only the first row of the request changes";
    }
    // A marker text: it survives only if the call leaves before composing a statement in G_SQL.
    G_SQL = "antes";
    ATUALIZAR_QTDE_SOLICITACAO_COMPRA(0, 1, 8, 5, 1, "10");
    EXPECT_EQ(G_SQL, "antes") << "request 0: nothing is done";
}

TEST_F(Compras, PurchaseRequestGate)
{
    // REPLACE rather than INSERT, so the test sets these texts even if rows with the same keys are
    // already there.
    suporte::executar("REPLACE INTO ztr_status (SPS, STATUS) VALUES (150, 'AGUARDA APROVAÇÃO'), (151, 'APROVADA')");
    suporte::executar(
        "INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, SPS, SIT_REG) VALUES (5, 2, 151, 'E'), (6, 2, 150, 'X')");
    const QString NAO_LOCALIZADO = QStringLiteral("Solicitação de Compra não Localizado");
    // Request 5 is of type 2, yet 9999 finds it while type 3 below does not: 9999 accepts a
    // request of any type.
    EXPECT_TRUE(VERIFICAR_SOLICITACAO_COMPRA(707, 9999, 5));
    EXPECT_TRUE(VERIFICAR_SOLICITACAO_COMPRA(700, 2, 5));
    mensagens.esperar(QStringLiteral("Por Favor Verificar o Processo ,status >>APROVADA"));
    // The same request passes under process 707 and is refused under 706, so the process decides
    // which status is acceptable. The message ends with the status text looked up in ztr_status.
    EXPECT_FALSE(VERIFICAR_SOLICITACAO_COMPRA(706, 9999, 5));
    mensagens.esperar(NAO_LOCALIZADO);
    EXPECT_FALSE(VERIFICAR_SOLICITACAO_COMPRA(707, 3, 5)) << "a request of another type";
    mensagens.esperar(NAO_LOCALIZADO);
    EXPECT_FALSE(VERIFICAR_SOLICITACAO_COMPRA(706, 9999, 6)) << "a cancelled request";
    // G_VER is shared, so it has to be empty again even though the last call ended in a refusal.
    EXPECT_TRUE(G_VER.isEmpty());
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Compras, CustomerOrderByNumberAndItsValidity)
{
    // The due dates lie on, one day after and one day before 17/12/2026, the day the fixture takes
    // as today. Order 4 has no date, 5 is marked 'X' and 6 has no number.
    suporte::executar(
        "INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG) VALUES "
        "(1, 'OC-1', '2026-12-17', 'E'), (2, 'OC-2', '2026-12-18', 'E'), (3, 'OC-3', '2026-12-16', 'E'), "
        "(4, 'OC-4', NULL, 'E'), (5, 'OC-5', '2026-12-20', 'X'), (NULL, 'OC-6', NULL, 'E')");
    EXPECT_EQ(BUSCAR_NUMERO_OCC("OC-2"), 2);
    // 0 covers several outcomes alike: a cancelled order, one whose number is NULL, and a text
    // that matches nothing, apostrophe included.
    EXPECT_EQ(BUSCAR_NUMERO_OCC("OC-5"), 0);
    EXPECT_EQ(BUSCAR_NUMERO_OCC("OC-6"), 0);
    EXPECT_EQ(BUSCAR_NUMERO_OCC("OC-9'"), 0);
    // The day count is the due date less today: 0 gives Vencendo Hoje, 1 gives Prazo and -1 gives
    // Atrazada with its sign. The spacing is part of the compared text.
    EXPECT_EQ(DESCREVER_PRAZO_OCC(1), "17/12/2026 Vencendo Hoje");
    EXPECT_EQ(DESCREVER_PRAZO_OCC(2), "18/12/2026 Prazo  1 Dias");
    EXPECT_EQ(DESCREVER_PRAZO_OCC(3), "16/12/2026 Atrazada -1 Dias");
    // An order without a date gives the zero date, whereas a cancelled order gives an empty text,
    // so a caller can tell the two apart.
    EXPECT_EQ(DESCREVER_PRAZO_OCC(4), "00/00/0000");
    EXPECT_EQ(DESCREVER_PRAZO_OCC(5), "");
    // Today is read from the global at each call, so changing it moves the same order from due
    // today to 16 days left (17 - 1).
    G_DATA_HOJE = "01/12/2026";
    EXPECT_EQ(DESCREVER_PRAZO_OCC(1), "17/12/2026 Prazo  16 Dias");
}

TEST_F(Compras, CustomerOrderTotalsFromItsItemRows)
{
    suporte::executar("INSERT INTO fin_occ (NR_OCC, QTDE, SPS, SIT_REG) VALUES (1, 0, 920, 'E'), (2, 9, 920, 'E')");
    // The total of 4 counts every row of order 1, the one marked 'X' included; the row with a NULL
    // number belongs to no order. Attended 2 and pending 1 add up to 3, so the total has to be
    // counted on its own and not summed from those two.
    suporte::executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, SPS, SIT_REG) VALUES "
        "(1, 736, 'E'), (1, 740, 'X'), (1, 923, 'E'), (1, 730, 'E'), (NULL, 736, 'E')");
    ATUALIZAR_SALDO_OCC(1);
    auto rs = suporte::consultar("SELECT QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG FROM fin_occ WHERE NR_OCC = 1");
    EXPECT_EQ(rs.campo("QTDE").texto(), "4");
    EXPECT_EQ(rs.campo("QTDE_ATDE").texto(), "2");
    EXPECT_EQ(rs.campo("QTDE_PDTE").texto(), "1");
    EXPECT_EQ(rs.campo("SPS").inteiro(), 921);
    EXPECT_EQ(rs.campo("SIT_REG").texto(), "E");
    // Moving the row at 736 to 740 is enough to take the order from 921 to 922, even though the
    // row at 730 is still there.
    suporte::executar("UPDATE fin_occ_arqpedido_detalhe SET SPS = 740 WHERE SPS = 736");
    ATUALIZAR_SALDO_OCC(1);
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM fin_occ WHERE NR_OCC = 1").campo(0).inteiro(), 922);
    // Order 2 starts at QTDE 9 without item rows, so a recalculation from nothing would show as 0.
    ATUALIZAR_SALDO_OCC(2);
    EXPECT_EQ(suporte::contar("fin_occ", "NR_OCC = 2 AND QTDE = 9 AND SPS = 920"), 1) << "no item rows: unchanged";
}

TEST_F(Compras, NoUnitsNoCustomerOrderRows)
{
    // The fourth argument is the number of units. With 0 no row is written; with 2 there are two
    // rows of QTDE 1, one for each unit, not one row of 2.
    ATUALIZAR_ITEM_ORDEM_COMPRA_CLIENTE("OC-1", 20, 1, 0, "10");
    EXPECT_EQ(suporte::contar("fin_occ_arqpedido_detalhe"), 0);
    // without the reservation item the rows carry no value or product
    ATUALIZAR_ITEM_ORDEM_COMPRA_CLIENTE("OC-1", 20, 1, 2, "10");
    EXPECT_EQ(suporte::contar("fin_occ_arqpedido_detalhe", "vOC IS NULL AND CODIGO IS NULL AND QTDE = 1 AND SPS = 730"),
              2);
}

// ---------------------------------------------------------------------------------------------
// Gates

const QString ATENCAO = QStringLiteral("Atenção !");

TEST_F(Compras, CustomerBillingGate)
{
    // Only 840 and 820 get a text. The message for customer 3 (840) quotes its text, while the one
    // for customer 2 (820) is fixed and does not contain NOVO.
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS) VALUES (840, 'FORNECEDOR ATIVO'), (820, 'NOVO')");
    // Almost every customer stands for one status. Customer 4 has a row without a status and 6 is
    // marked 'X'; they get different messages, since only the second counts as not found.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, SPS, SIT_REG) VALUES (1, 825, 'E'), (2, 820, 'E'), (3, 840, 'E'), "
        "(4, NULL, 'E'), (5, 8250, 'E'), (6, 825, 'X'), (7, 832, 'E'), (8, 823, 'E'), (9, 830, 'E'), "
        "(10, 831, 'E'), (11, 822, 'E'), (12, 821, 'E')");
    const struct {
        long long crs;
        const char* mensagem;  // nullptr: passes silently
        // Refusals with a wording of their own come with the information icon and the ATENCAO
        // title; the general status message, the missing status and the customer not found use a
        // plain box without a title.
        int estilo;
        QString titulo;
    } casos[] = {
        {1, nullptr, 0, {}},
        {5, nullptr, 0, {}},
        {8, nullptr, 0, {}},
        {9, nullptr, 0, {}},
        {2, "POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM O FATURAMENTO ",
         OK_SOMENTE | INFORMACAO, ATENCAO},
        {12, "POR FAVOR PROVIDENCIE O CADASTRO FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM O FATURAMENTO ",
         OK_SOMENTE | INFORMACAO, ATENCAO},
        {11, "CLIENTE COM RESTRIÇÃO FISCAL-AGUARDE A LIBERAÇÃO DO FISCAL PARA PODER PROSSEGUIR COM O FATURAMENTO ",
         OK_SOMENTE | INFORMACAO, ATENCAO},
        {10, "CLIENTE DESATIVADO,SOLICITE A ATIVAÇÃO DO MESMO PARA REALIZAR O FATURAMENTO ", OK_SOMENTE | INFORMACAO,
         ATENCAO},
        {7, "CLIENTE EXCLUIDO-FAVOR VERIFICAR COM O SEU SUPERVISOR  ", OK_SOMENTE | INFORMACAO, ATENCAO},
        {3, "POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->FORNECEDOR ATIVOE INFORME AO SUPERVISOR", OK_SOMENTE, {}},
        {4,
         "POR FAVOR ATUALIZE O CADASTRO DO CLIENTE POIS NÃO HA INFORMAÇÃO CADASTRAL ATUALIZADA DO FISCAL E FINANCEIRO "
         ",SOMENTE APOS ESTA ETAPA O SISTEMA LIBERA O CLIENTE PARA O FATURAMENTO ->E INFORME AO SUPERVISOR",
         OK_SOMENTE,
         {}},
        {6, "POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO", OK_SOMENTE, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.crs);
        // Clears what an earlier case left behind, so a failure in one case does not spill over
        // into the next.
        mensagens.limpar();
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem), c.estilo, c.titulo);
        EXPECT_EQ(VERIFICAR_CADASTRO_CLIENTE_FATURAMENTO(c.crs), c.mensagem == nullptr);
        EXPECT_TRUE(mensagens.consumido());
    }
    EXPECT_TRUE(G_VER.isEmpty());
}

TEST_F(Compras, SupplierPurchaseRegistrationGate)
{
    suporte::executar(
        "INSERT INTO ztr_status (SPS, STATUS) VALUES (835, 'EM ANALISE'), (837, 'NOTIFICADO'), (840, 'APTO')");
    // Supplier 4 is marked 'X' but has a purchase registration like the others, which separates
    // "no active supplier" from "no registration", the case of supplier 9.
    suporte::executar(
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, SPS, SIT_REG) VALUES (1, 840, 'E'), (2, 837, 'E'), (3, 835, 'E'), "
        "(4, 840, 'X')");
    suporte::executar("INSERT INTO SIS_RS_FORNECEDOR_CPRA (CRS) VALUES (1), (2), (3), (4)");
    const QString ja =
        QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ");
    const QString notificado = QStringLiteral(
        "ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR "
        "FAVOR VERIFIQUE O STATUS DO PROCESSO ");
    const QString desnotificar = QStringLiteral(
        "ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA "
        "NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO ");
    // The process picks the rule, so the same supplier passes one and fails another: supplier 2,
    // at 837, is refused by 1333 and accepted by 1334, and supplier 1, at 840, the other way
    // round. Process 1 lets supplier 3 through although 1025, 1333 and 152 refuse it.
    const struct {
        long long crs, pse;
        QString mensagem;  // empty: passes
        // Chooses both the icon and the title, which go together in these messages.
        bool atencao;
    } casos[] = {
        {9, 1330, {}, false},  // no purchase registration
        {4, 1330, {}, false},  // no active supplier row
        {1, 1330, ja, true},
        {3, 1332, {}, false},
        {2, 1332, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> NOTIFICADO<- INFORME AO SUPERVISOR"),
         false},
        {1, 1025, {}, false},
        {3, 1025,
         QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> EM ANALISE<- INFORME AO SUPERVISOR-FORNECEDOR NÃO "
                        "ESTA HABILITADO A FORNECER COTAÇÃO."),
         false},
        {1, 1333, {}, false},
        {2, 1333, notificado, true},
        {3, 1333, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> EM ANALISEE INFORME AO SUPERVISOR"),
         false},
        {2, 1334, {}, false},
        {1, 1334, desnotificar, true},
        {1, 152, {}, false},
        {3, 152, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> EM ANALISE<- INFORME AO SUPERVISOR"),
         false},
        {3, 1, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.crs) + " / " + std::to_string(c.pse));
        mensagens.limpar();
        if (!c.mensagem.isEmpty())
            mensagens.esperar(c.mensagem, c.atencao ? OK_SOMENTE | INFORMACAO : OK_SOMENTE,
                              c.atencao ? ATENCAO : QString());
        EXPECT_EQ(VERIFICAR_CADASTRO_FORNECEDOR_COMPRA(c.crs, c.pse), c.mensagem.isEmpty());
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(Compras, SupplierOrderGate)
{
    suporte::executar(
        "REPLACE INTO ztr_status (SPS, STATUS) VALUES (770, 'ABERTA'), (774, 'APROVADA'), (554, 'RMERC'), "
        "(935, 'ENCERRADA'), (776, 'ENTRADA')");
    // 'X' and 'Z' give different refusals, excluded and reversed. Order 9 of the cases is inserted
    // nowhere.
    suporte::executar(
        "INSERT INTO FIN_OCF (NR_OCF, SIT_REG) VALUES (1, 'E'), (2, 'X'), (3, 'Z'), (4, 'E'), (5, 'E'), "
        "(6, 'E'), (7, 'E'), (8, 'E')");
    // Order 8 is left out on purpose: it exists but has no status, so its message ends in "-> <-"
    // with nothing between the arrows.
    suporte::executar(
        "INSERT INTO COMPRA_PCFOR_OCF (NR_OCF, SPS) VALUES (1, 770), (2, 770), (3, 774), (4, 774), (5, 554), "
        "(6, 935), (7, 776)");
    const QString V = QStringLiteral("POR FAVOR VERIFIQUE ,");
    // Orders 2 and 3 are refused by their SIT_REG, whatever their status. For the others the
    // process decides: 1353 accepts order 1 (770) and refuses 4 (774), while 1357 does the
    // reverse. Order 5 (554) is refused by both, each with its own wording, and order 6 (935)
    // passes under 1355 but not under 1359.
    const struct {
        long long ocf, pse;
        QString mensagem;  // empty: passes; otherwise followed by the status text and "<-"
        // True for the order that is not found, whose box has no icon; the other refusals here
        // carry the information icon.
        bool caixaSimples;
    } casos[] = {
        {9, 1355, QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), true},
        {2, 1355,
         V + "ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ABERTA<-",
         false},
        {3, 1359,
         V + "ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> APROVADA<-",
         false},
        {1, 1359, {}, false},
        {1, 1353, {}, false},
        {1, 1357, V + "O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ABERTA<-", false},
        {4, 1357, {}, false},
        {5, 1357,
         V + "PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> RMERC<-",
         false},
        {4, 1353,
         V + "ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR "
             "FAVOR VERIFIQUE O STATUS DO PROCESSO -> APROVADA<-",
         false},
        {5, 1353,
         V + "ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> RMERC<-",
         false},
        {4, 1356,
         V + "ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO "
             "DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> APROVADA<-",
         false},
        {8, 1354,
         V + "ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> <-",
         false},
        {1, 1354, {}, false},
        {6, 1359, V + "ESTA ORDEM DE COMPRA ESTA ENCERRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ENCERRADA<-",
         false},
        {7, 1359,
         QStringLiteral("POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,POR FAVOR VERIFIQUE O "
                        "STATUS DO PROCESSO -> ENTRADA<-"),
         false},
        {6, 1355, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ocf) + " / " + std::to_string(c.pse));
        mensagens.limpar();
        if (!c.mensagem.isEmpty()) mensagens.esperar(c.mensagem, c.caixaSimples ? OK_SOMENTE : OK_SOMENTE | INFORMACAO);
        EXPECT_EQ(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(c.ocf, c.pse), c.mensagem.isEmpty());
        EXPECT_TRUE(mensagens.consumido());
        // Checked inside the loop because each refusal leaves the function by its own path, and
        // the connection must be released on every one of them.
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

}  // namespace
