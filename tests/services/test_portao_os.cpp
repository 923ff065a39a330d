// The service-order step gate: finding the order by its key kinds, the process rules with their
// exact messages, the VEN ageing check and the billing-value audits, on the workshop's orders.

#include "support/caixa.h"
#include "support/caixas_gravadas.h"
#include "support/oficina.h"
#include "support/suporte.h"

#include "services/passos_posteriores.h"
#include "services/portao_os.h"

#include <optional>

using namespace services;
using plataforma::Valor;
using namespace plataforma::ui;
using suporte::Caixa;

namespace {

const QString VER_PROCESSO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO");
const QString NAO_LOCALIZADA = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");
const QString CTRL_PENDENTE = QStringLiteral(
    "ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE "
    "NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> ");

const auto titulo = suporte::tituloErro;

class PortaoOs : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        // every status has a text ("S<code>") unless the workshop gave it one
        oficina::textosDeStatus();
    }

    static QString st(long long sps) { return oficina::textoStatus(sps); }

    // Puts order 1002 at a status, with an item situation and an account (Null when empty).
    static void ordem(long long sps, const char* item = "OK", const char* ccsp = "19")
    {
        suporte::executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = 1002", {sps});
        suporte::executar("UPDATE OS SET SIT_ITEM = ?, CCSP = ? WHERE NR_OS = 1002",
                          {Valor(item), *ccsp ? Valor(QString::fromUtf8(ccsp).toLongLong()) : Valor()});
    }

    // Runs the gate on a key and checks its answer, its box (none: admitted) and G_VER.
    void validar(long long pse, const QString& tipo, QString numero, long long esperado,
                 const std::optional<Caixa>& caixa = std::nullopt)
    {
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_OS_PROCESSO(pse, tipo, numero); }, caixa, caixa.has_value()),
                  esperado);
    }
    void validarOs(long long pse, long long nr, const std::optional<Caixa>& caixa = std::nullopt)
    {
        validar(pse, "OS", QString::number(nr), caixa ? 0 : nr, caixa);
    }
};

TEST_F(PortaoOs, TechnicianLaunchByControlNumberRewritesTheCallersNumber)
{
    QString numero = "4711";
    EXPECT_EQ(VALIDAR_OS_PROCESSO(175, "CTRLI", numero), oficina::OS_PRONTA);
    EXPECT_EQ(numero, "P004711");
    EXPECT_TRUE(G_VER.isEmpty());
    EXPECT_TRUE(G_CONEXAO.nada());

    numero = "P004711";  // already written with the letter: kept
    EXPECT_EQ(VALIDAR_OS_PROCESSO(175, "CONTROLE INTERNO", numero), oficina::OS_PRONTA);
    EXPECT_EQ(numero, "P004711");
}

TEST_F(PortaoOs, BudgetStatusIsSentToTheBudgetScreen)
{
    validarOs(175, oficina::OS_ORCAMENTO,
              Caixa{"POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO "});
}

TEST_F(PortaoOs, FinishedCancelledAndPositionlessOrdersAreNotFoundByMostProcesses)
{
    const Caixa naoLocalizada{NAO_LOCALIZADA, INFORMACAO};
    validarOs(175, oficina::OS_ENCERRADA, naoLocalizada);
    validarOs(175, oficina::OS_CANCELADA, naoLocalizada);
    validarOs(175, oficina::OS_SEM_POSICAO, naoLocalizada);
    // the processes that see closed orders find them
    validarOs(0, oficina::OS_CANCELADA);
    validarOs(0, oficina::OS_ENCERRADA);
    validarOs(4495, oficina::OS_SEM_POSICAO);  // no status: nothing refuses
    validarOs(486, oficina::OS_ENCERRADA);     // 600 is not above 600
}

// From 600 on an order is closed, except the internal production orders the bench hands to
// production control, which still wait for its sends (the scrapped and discarded ones leave).
TEST_F(PortaoOs, InternalOrdersWaitingForProductionControlAreStillOpen)
{
    const Caixa naoLocalizada{NAO_LOCALIZADA, INFORMACAO};
    const struct {
        long long sps;
        bool aberta;
    } casos[] = {{910, true}, {911, true}, {909, false}, {912, false}, {600, false}, {601, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sps);
        ordem(c.sps, "OK", "10");
        validarOs(209, 1002, c.aberta ? std::nullopt : std::optional<Caixa>(naoLocalizada));
    }
}

TEST_F(PortaoOs, KeyKinds)
{
    suporte::executar(
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, CTRLEPF, NR_CTRLEPF, CTRLS, SIT_REG) VALUES "
        "(1002, 'TERZ', 55, 'TERZ', 'E'), (1003, 'RMA', 56, 'RMA', 'E')");
    struct Caso {
        const char* tipo;
        const char* numero;
        long long os;  // 0: not found
    } casos[] = {
        {"OS", "1001", 1001},
        {"ORDEM DE SERVIÇO", "1002", 1002},
        {"ORDEN DE SERVIÇO", " 01003 ", 1003},
        {"OS", "1001,5", 0},  // not a whole number
        {"OS", "abc", 0},
        {"SERIE", "SN-A4", 1004},
        {"NUMERO DE SERIE", "SN-A2", 1002},
        {"SERIAL", "SC-1003", 1003},
        {"TERCERIZAÇÃO", "55", 1002},
        {"TERCERIZAÇÃO", "56", 0},  // 56 is an RMA
        {"RMA", "56", 1003},
        {"CTRLI", "P004712", 1002},
        {"CTRLI", "X-12", 0},  // neither P nor a number: looked up as typed
        {"Os", "1001", 0},     // kinds compare exactly
        {"PEDIDO", "1001", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.numero);
        if (c.os) validar(0, QString::fromUtf8(c.tipo), QString::fromUtf8(c.numero), c.os);
        else validar(0, QString::fromUtf8(c.tipo), QString::fromUtf8(c.numero), 0, Caixa{NAO_LOCALIZADA, INFORMACAO});
    }
}

TEST_F(PortaoOs, ControlNumberProcessesWantAFreeNumber)
{
    for (long long pse : {233LL, 234LL, 247LL, 777LL, 778LL}) {
        SCOPED_TRACE(pse);
        QString livre = "123";
        mensagens.limpar();
        G_VER.clear();
        EXPECT_EQ(VALIDAR_OS_PROCESSO(pse, "CTRLI", livre), -1);
        EXPECT_EQ(livre, "P000123");
        EXPECT_TRUE(G_VER.isEmpty());
        EXPECT_TRUE(mensagens.mostradas().empty());
        validar(pse, "CTRLI", "4712", 0, Caixa{CTRL_PENDENTE + "1002"});
    }
    // a cancelled order does not hold its number
    QString cancelado = "P004719";
    EXPECT_EQ(VALIDAR_OS_PROCESSO(234, "CTRLI", cancelado), -1);
    validar(1500, "OS", "1002", 1002);  // 215 is not above 230
}

TEST_F(PortaoOs, TheFirstRowIsTheLiveOneWithTheLowestKey)
{
    // two open orders share a serial: the lower number; a cancelled one comes after the live
    suporte::executar("UPDATE OS SET SERIAL_CLIENTE = 'SC-DUPLO' WHERE NR_OS IN (1003, 1002)");
    validar(0, "SERIAL", "SC-DUPLO", 1002);
    suporte::executar("UPDATE OS SET SERIAL_CLIENTE = 'SC-1009' WHERE NR_OS = 1008");
    suporte::executar("UPDATE OS SET NR_OS = 999 WHERE NR_OS = 1009");  // the cancelled one now has the lower key
    suporte::executar("UPDATE OS SET SERIAL_CLIENTE = 'SC-1009' WHERE NR_OS = 999");
    validar(0, "SERIAL", "SC-1009", 1008);

    // a cancelled restriction row, stored first and with the lower key, never hides the live one
    suporte::executar("DELETE FROM os_arquivo_restricao");
    suporte::executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CODPROD_DIV, SIT_REG) VALUES "
        "(0, 1006, 502, 'X'), (1, 1006, 11, 'E')");
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 400 WHERE NR_OS = 1006");
    suporte::executar("UPDATE fiscal_lfrelretorno SET CMZ = 5 WHERE NR_OS = 1006");
    suporte::executar("UPDATE OS SET CCSP = 11 WHERE NR_OS = 1006");
    suporte::executar("INSERT INTO osztr_conta (CCSP, CS, SIT_REG) VALUES (11, '2', 'E')");
    suporte::executar("INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES (11, 11, 35, 'E')");
    validarOs(1186, 1006);  // priced for product 11 of the live restriction, not 502
}

TEST_F(PortaoOs, ForwardStepRules)
{
    const QString textoTecnico = "POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , ";
    const QString naoApta = " ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO";
    const QString orcamento = "POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ";
    const QString garantia =
        "Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor "
        "Verifique o Status Do Processo >> ";
    const auto aviso003 = [](long long sps) {
        return Caixa{
            "O Status do Processo Atual (STATUS)>>" + st(sps) +
                "  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status da - OS>> " +
                st(sps) + "- ",
            EXCLAMACAO, titulo("003 - Usuario")};
    };
    struct Caso {
        long long pse, sps;
        const char* item;
        const char* ccsp;
        std::optional<Caixa> caixa;
    };
    const Caso casos[] = {
        {175, 237, "OK", "19", Caixa{orcamento}},  // the budget test comes before "above 235"
        {175, 220, "OK", "19", Caixa{orcamento}},
        {175, 236, "OK", "19",
         Caixa{"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , " + st(236) +
               naoApta}},
        {175, 235, "OK", "19", std::nullopt},
        // the unit the support answer released goes back to the bench; the one handed to the RMA
        // does not
        {175, 266, "OK", "19", std::nullopt},
        {175, 267, "OK", "19",
         Caixa{"POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , " + st(267) +
               naoApta}},
        {175, 266, "PENDENTE", "19",
         Caixa{"POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO "
               "TECNICO"}},
        {175, 205, "DIVERGENTE", "19", std::nullopt},
        {175, 205, "PENDENTE", "19",
         Caixa{"POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO "
               "TECNICO"}},
        {175, 200, "OK", "19", Caixa{textoTecnico + st(200) + naoApta}},
        {175, 350, "OK", "19",
         Caixa{textoTecnico + st(350) +
               "ESTA UNIDADE ESTA NO CTRLP AGUARDA O RECEBIMENTO DO "
               "PROTOCOLO RMR "}},
        {192, 590, "OK", "19",
         Caixa{"A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o Ctrle "
               "de Saida - POR FAVOR VERIFIQUE O STATUS >> " +
                   st(590),
               INFORMACAO, titulo("202 - Usuario")}},
        {192, 400, "OK", "19", aviso003(400)},
        {192, 650, "OK", "19", std::nullopt},  // finished orders are found and pass
        {198, 331, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - LIBERAR RESTRIÇÃO - POR FAVOR VERIFIQUE O STATUS >> " + st(331), INFORMACAO,
               VER_PROCESSO}},
        {318, 451, "OK", "19",
         Caixa{"Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> " + st(451),
               INFORMACAO, titulo("172")}},
        {318, 452, "OK", "19", std::nullopt},
        {318, 458, "OK", "19", std::nullopt},
        {322, 234, "OK", "26", std::nullopt},
        {322, 234, "DIVERGENTE", "19", Caixa{garantia + st(234), INFORMACAO, titulo("9999999999999")}},
        {322, 234, "OK", "", std::nullopt},  // no account: the account test does not hold
        {330, 306, "OK", "19", std::nullopt},
        {330, 306, "OK", "26", Caixa{garantia + st(306), INFORMACAO, titulo("9999999999999")}},
        {334, 302, "OK", "19", std::nullopt},
        {334, 303, "OK", "19", aviso003(303)},
        {486, 599, "OK", "19", std::nullopt},
        {486, 601, "OK", "19", Caixa{"ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA"}},
        {493, 502, "OK", "19", std::nullopt},
        {493, 503, "OK", "19",
         Caixa{"Esta Ordem de Serviço -> OS >> 1002 Não pode Ser Separada,Por Favor Verifique o "
               "Status do Processo  > " +
                   st(503),
               INFORMACAO, titulo("173")}},
        {501, 270, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> " + st(270), INFORMACAO, VER_PROCESSO}},
        {501, 271, "OK", "19", std::nullopt},
        {501, 298, "OK", "19", std::nullopt},
        {501, 299, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> " + st(299), INFORMACAO, VER_PROCESSO}},
        {637, 230, "OK", "19", std::nullopt},
        {637, 260, "OK", "19",
         Caixa{"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 1002 POR "
               "FAVOR VERIFIQUE O STATUS > " +
               st(260)}},
        {638, 260, "OK", "19", std::nullopt},
        {638, 264, "OK", "19", std::nullopt},  // the budget of a board swap, priced as any other
        {638, 239, "OK", "19",
         Caixa{"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 1002 POR "
               "FAVOR VERIFIQUE O STATUS > " +
               st(239)}},
        // the report queue takes each finish of the bench without repair
        {2071, 247, "OK", "19", std::nullopt},
        {2071, 250, "OK", "19", std::nullopt},
        {2071, 415, "OK", "19", std::nullopt},
        {2071, 248, "OK", "19", std::nullopt},
        {2071, 262, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> " + st(262),
               INFORMACAO, VER_PROCESSO}},
        // the outsourcing's refusal names the statuses it takes
        {2072, 245, "OK", "19", std::nullopt},
        {2072, 250, "OK", "19",
         Caixa{"Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta Disponivel para "
               "Tercerizar- Por Favor Verifique o Status >> " +
                   st(250) +
                   " - TERCERIZA SOMENTE ORDEM DE SERVIÇO NOS STATUS 201-AGUARDANDO TECNICO, 202, 221, 224, 244, "
                   "245-LAUDO TECNICO LANÇADO OU 330",
               INFORMACAO, titulo("171")}},
        {2300, 597, "OK", "19", Caixa{"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO"}},
        {2300, 430, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - UTILIZE A "
               "ISNPEÇÃO VISUAL NA ANALISE DE FALHA"}},
        {2300, 431, "OK", "19", std::nullopt},
        {2305, 596, "OK", "19",
         Caixa{"ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O "
               "STATUS > " +
               st(596)}},
        {2305, 318, "OK", "19", std::nullopt},
        {2305, 597, "OK", "19", Caixa{"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES"}},
        {455, 10, "XX", "19", std::nullopt},   // admitted without a test
        {8888, 10, "XX", "19", std::nullopt},  // a process no table lists
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " status " << c.sps << " " << c.item << " "
                                        << c.ccsp);
        ordem(c.sps, c.item, c.ccsp);
        validarOs(c.pse, oficina::OS_MANUTENCAO, c.caixa);
    }
}

TEST_F(PortaoOs, ReversalAndReprintRules)
{
    const QString tecnico = "ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> ";
    const QString supervisor = "ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> ";
    const QString restricao =
        "ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > ";
    const QString naoOrcamento =
        "ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE "
        "ESTORNO";
    // a position of the desk reversed once the unit has left the status the decision gave it
    // (the statuses it left the unit at each with its words)
    const auto seguiu = [](const char* posicao, std::initializer_list<long long> deixou, long long sps) {
        QStringList deixados;
        for (long long d : deixou) deixados << QString::number(d) + "-" + st(d);
        return QStringLiteral("ORDEM DE SERVIÇO NR >>>> 1002 - NÃO PODE SER ESTORNADA %1: O ESTORNO SÓ DESFAZ A DECISÃO "
                              "ENQUANTO A UNIDADE ESTÁ NO STATUS EM QUE ELA A DEIXOU (%2) - %3 - NADA FOI GRAVADO - "
                              "STATUS >> %4")
            .arg(QString::fromUtf8(posicao), deixados.join(" OU "), services::posteriores::SEGUE_PELO_PROCESSO(sps),
                 st(sps));
    };
    struct Caso {
        long long pse, sps;
        const char* ccsp;
        std::optional<Caixa> caixa;
    };
    const Caso casos[] = {
        {9600, 203, "19", std::nullopt},
        {9600, 229, "19", std::nullopt},
        {9600, 262, "19", std::nullopt},
        {9600, 202, "19", Caixa{tecnico + st(202), INFORMACAO, VER_PROCESSO}},
        {9600, 230, "19", Caixa{tecnico + st(230), INFORMACAO, VER_PROCESSO}},
        {9600, 402, "19",
         Caixa{"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE "
               "UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> " +
                   st(402),
               INFORMACAO, VER_PROCESSO}},
        // the report's position while the unit stands where the desk's return without repair left it
        {9601, 257, "519", std::nullopt},
        {9601, 250, "519", Caixa{seguiu("A POSIÇÃO DO LAUDO TECNICO", {257}, 250), INFORMACAO, VER_PROCESSO}},
        {9601, 474, "519", Caixa{seguiu("A POSIÇÃO DO LAUDO TECNICO", {257}, 474), INFORMACAO, VER_PROCESSO}},
        {9601, 250, "716",
         Caixa{"Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno Correto "
               "-Estorno de Posição de Garantia - Status Meridano >> " +
                   st(250),
               INFORMACAO, titulo("158")}},
        {9601, 250, "26",
         Caixa{"Ordem de Serviço - Não Pode Ser Estornada , Status Meridano >> " + st(250), INFORMACAO, titulo("159")}},
        {9601, 250, "", Caixa{supervisor + st(250), INFORMACAO, VER_PROCESSO}},
        {9602, 402, "", std::nullopt},
        {9602, 250, "", Caixa{supervisor + st(250), INFORMACAO, VER_PROCESSO}},
        {9602, 318, "519", std::nullopt},  // the status test comes before the account test
        // the warranty's position while the unit stands where the desk's decision left it
        {9602, 402, "416", std::nullopt},
        {9602, 250, "416", Caixa{seguiu("A POSIÇÃO DE GARANTIA", {402}, 250), INFORMACAO, VER_PROCESSO}},
        {9602, 262, "716", std::nullopt},
        {9602, 450, "716", std::nullopt},
        {9602, 474, "716", Caixa{seguiu("A POSIÇÃO DE GARANTIA", {262, 450}, 474), INFORMACAO, VER_PROCESSO}},
        {9602, 250, "519",
         Caixa{"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO DE "
               "LAUDO TECNICO >> " +
                   st(250),
               INFORMACAO, VER_PROCESSO}},
        {9602, 250, "26", Caixa{supervisor + st(250), INFORMACAO, VER_PROCESSO}},
        // the technician's budget while it is his and undecided; not once the customer decided on it,
        // nor before it was started or after the unit left the budget bench
        {9603, 210, "19", std::nullopt},
        {9603, 374, "19", std::nullopt},
        {9603, 203, "19", Caixa{"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADO O ORÇAMENTO TECNICO >> " + st(203),
                                INFORMACAO, VER_PROCESSO}},
        {9603, 220, "19", Caixa{"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADO O ORÇAMENTO TECNICO >> " + st(220),
                                INFORMACAO, VER_PROCESSO}},
        {9603, 450, "19", Caixa{"ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADO O ORÇAMENTO TECNICO >> " + st(450),
                                INFORMACAO, VER_PROCESSO}},
        {9342, 450, "319", std::nullopt},
        {9342, 450, "26", Caixa{restricao + st(450)}},
        {9342, 278, "26", std::nullopt},
        {9342, 279, "19", Caixa{restricao + st(279)}},
        {9359, 596, "19", std::nullopt},
        {9359, 597, "19", Caixa{"ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN"}},
        {9358, 361, "19",
         Caixa{"ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM - OS>> 1002 POR "
               "FAVOR VERIFIQUE O STATUS > " +
               st(361)}},
        {9660, 385, "19",
         Caixa{"ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O "
               "PROCESSO CORRETO"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " status " << c.sps << " account " << c.ccsp);
        ordem(c.sps, "OK", c.ccsp);
        validarOs(c.pse, oficina::OS_MANUTENCAO, c.caixa);
    }

    // budget reversals need a budget-type external repair
    ordem(385);
    validarOs(9658, oficina::OS_MANUTENCAO);  // no external-repair control: no supplier account
    suporte::executar("INSERT INTO OS_CTRLEPF (NR_OS, cCSF, SIT_REG) VALUES (1002, 1, 'E')");
    validarOs(9658, oficina::OS_MANUTENCAO, Caixa{naoOrcamento});
    suporte::executar("UPDATE OS_CTRLEPF SET cCSF = 3 WHERE NR_OS = 1002");
    validarOs(9658, oficina::OS_MANUTENCAO);
    ordem(388);
    validarOs(9658, oficina::OS_MANUTENCAO,
              Caixa{"ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO PRIMEIRO ESTORNE A "
                    "POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE A ESTE PROCESSO"});
    validarOs(9660, oficina::OS_MANUTENCAO);

    // quality reversal: class "10" needed, a supervisor's availability refused
    const QString naoAnalise =
        "Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por Favor Utilize o "
        "Processo Correto P/Estornar - Analise de Falha";
    ordem(450);
    validarOs(9305, oficina::OS_MANUTENCAO, Caixa{naoAnalise});  // account 19 is class "2"
    suporte::executar("UPDATE OS SET CCSP = 10 WHERE NR_OS = 1002");
    suporte::executar("INSERT INTO os_disponivel (NR_OS, PSE, SIT_REG) VALUES (1002, 204, 'E')");
    validarOs(9305, oficina::OS_MANUTENCAO);
    suporte::executar("UPDATE os_disponivel SET PSE = 2070 WHERE NR_OS = 1002");
    validarOs(9305, oficina::OS_MANUTENCAO,
              Caixa{"Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor Utilize o Processo "
                    "Correto P/Estornar - Analise de Falha"});
    suporte::executar("UPDATE OS SET CCSP = 99 WHERE NR_OS = 1002");  // an account without a class
    validarOs(9305, oficina::OS_MANUTENCAO, Caixa{naoAnalise});
}

TEST_F(PortaoOs, BatchAuditsNeedAStatusABillingValueAndNoIndividualChecklist)
{
    const QString semValor =
        "ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP "
        "E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> ";
    const QString semValorFaturamento =
        "ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM "
        "RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> "
        "CADASTRO VALORES CONTRATO ";
    suporte::executar("INSERT INTO osztr_conta (CCSP, CS, SIT_REG) VALUES (11, '2', 'E'), (17, '2', 'E')");

    ordem(450, "OK", "11");
    validarOs(1186, 1002,
              Caixa{"Status do Processo->> " + st(450) + ", Por Favor Verifique Ordem de Serviço ja Foi Auditada",
                    INFORMACAO, VER_PROCESSO});
    ordem(426, "OK", "11");
    validarOs(1187, 1002,
              Caixa{"Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO DE CTRLEPF-ORDEM DE SERVIÇO - "
                    "NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> " +
                        st(426),
                    INFORMACAO, VER_PROCESSO});
    ordem(430, "OK", "11");
    validarOs(1186, 1002,
              Caixa{"ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> " + st(430),
                    INFORMACAO, VER_PROCESSO});

    // no customer code: the general price table of account 11
    ordem(400, "OK", "11");
    validarOs(1186, 1002, Caixa{semValor, INFORMACAO, VER_PROCESSO});
    suporte::executar("INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES (11, 10, 42.5, 'E')");
    validarOs(1186, 1002);
    // a stored value of 0 reads "0": no price
    suporte::executar("UPDATE FIN_TABVALSERV SET vSERV = 0");
    validarOs(1186, 1002, Caixa{semValor, INFORMACAO, VER_PROCESSO});
    // an empty stored value does not refuse
    suporte::executar("UPDATE FIN_TABVALSERV SET vSERV = NULL");
    validarOs(1186, 1002);
    // no return-note item: no customer, no value
    suporte::executar("DELETE FROM FIN_TABVALSERV");
    suporte::executar("DELETE FROM fiscal_lfrelretorno WHERE NR_OS = 1002");
    validarOs(1186, 1002, Caixa{semValor, INFORMACAO, VER_PROCESSO});

    // with a customer code: a customer billed by family needs the product's family
    suporte::executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, CRS, CMZ, IDtRS, SIT_REG) VALUES (1002, 100, 7, 1, 'E')");
    suporte::executar("INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, TFOP) VALUES (100, '2')");
    suporte::executar("UPDATE OS SET CODPROD = 11 WHERE NR_OS = 1002");
    validarOs(1186, 1002,
              Caixa{"O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO "
                    "PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA"});
    suporte::executar("UPDATE OS SET CODPROD = 10 WHERE NR_OS = 1002");
    validarOs(1186, 1002, Caixa{semValorFaturamento, INFORMACAO, VER_PROCESSO});
    // account 17 prices by the contract of the customer code
    ordem(400, "OK", "17");
    suporte::executar(
        "INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, CMZ, CCSP, SIT_REG) VALUES (600, 999, 4, 7, 17, 'E')");
    suporte::executar(
        "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, CCSP, vSERV, SIT_REG) VALUES "
        "(600, 10, 17, 80, 'E')");
    validarOs(1187, 1002);

    // a divergent item is priced for the divergent product, which must be recorded
    ordem(400, "DIVERGENTE", "17");
    suporte::executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CODPROD_DIV, SIT_REG) VALUES (5, 1002, NULL, 'E')");
    validarOs(1186, 1002,
              Caixa{"ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR VERIFIQUE "
                    "OS PSE >> RESTRIÇÃO ",
                    INFORMACAO, VER_PROCESSO});
    suporte::executar("UPDATE os_arquivo_restricao SET CODPROD_DIV = 502 WHERE NR_OS = 1002");
    validarOs(1186, 1002, Caixa{semValorFaturamento, INFORMACAO, VER_PROCESSO});
    suporte::executar(
        "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, CCSP, vSERV, SIT_REG) VALUES "
        "(600, 502, 17, 15, 'E')");
    validarOs(1186, 1002);

    // an excluded class skips the value; the individual checklist refuses a batch audit
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 404 WHERE NR_OS = 1007");
    validarOs(1187, oficina::OS_OIP);
    suporte::executar("UPDATE sis_produto_pncliente SET CHKLIST = 'S' WHERE CODPROD = 10");
    validarOs(1187, oficina::OS_OIP,
              Caixa{"ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO "
                    "DE AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST "
                    "INDIVIDUAL ,POR FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL ",
                    INFORMACAO, VER_PROCESSO});
}

TEST_F(PortaoOs, ExternalRepairAuditChecksTheStatusOnly)
{
    ordem(449);
    validarOs(1189, 1002);
    ordem(402);
    validarOs(1189, 1002,
              Caixa{"POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER AUDITORIA POR "
                    "FAVOR VERIFIQUE O STATUS >> " +
                        st(402),
                    INFORMACAO, VER_PROCESSO});
    ordem(410);
    validarOs(1189, 1002,
              Caixa{"ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> " + st(410),
                    INFORMACAO, VER_PROCESSO});
}

// The outsourcing (9606) is reversed while its record waits for its dispatch, and refused while the
// record is in a live remittance; the number of a remittance reversed since stays on its records,
// and holds none of them.
TEST_F(PortaoOs, TheOutsourcingIsReversedOnceItsRemittanceWasReversedAndRefusedWhileItLives)
{
    ordem(380);
    suporte::executar("INSERT INTO os_ctrlepf_rmt (NR_RMT, SPS, SIT_REG) VALUES (77, 900, 'X')");
    suporte::executar(
        "INSERT INTO os_ctrlepf (NR_OS, CTRLEPF, cCSF, SPS, NR_RMT, SIT_REG) VALUES (1002, 'TERZ', 1, 380, 77, 'E')");
    const struct {
        const char* remessa;  // the remittance's state (SPS, SIT_REG)
        const char* registro;  // the record's status
        bool admitido;
    } casos[] = {
        {"900, 'X'", "380", true},   // the remittance reversed, then the dispatch: waiting for its dispatch
        {"383, 'E'", "380", false},  // a live remittance still holds it
        {"383, 'E'", "383", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "remittance " << c.remessa << ", record at " << c.registro);
        suporte::executar(QStringLiteral("UPDATE os_ctrlepf_rmt SET SPS = %1, SIT_REG = %2 WHERE NR_RMT = 77")
                              .arg(QString::fromLatin1(c.remessa).section(',', 0, 0),
                                   QString::fromLatin1(c.remessa).section(',', 1).trimmed()));
        suporte::executar("UPDATE os_ctrlepf SET SPS = ? WHERE NR_OS = 1002", {QString::fromLatin1(c.registro)});
        suporte::CaixasGravadas caixas;
        definirProvedorMensagens(&caixas);
        QString numero = QStringLiteral("1002");
        const long long achada = VALIDAR_OS_PROCESSO(9606, QStringLiteral("OS"), numero);
        definirProvedorMensagens(&mensagens);
        G_VER.clear();
        if (c.admitido) {
            EXPECT_EQ(achada, 1002);
            EXPECT_TRUE(caixas.vistas.empty()) << caixas.vistas.front().texto.toStdString();
        } else {
            EXPECT_EQ(achada, 0);
            ASSERT_EQ(caixas.vistas.size(), 1u);
            EXPECT_TRUE(caixas.vistas.front().texto.contains(QStringLiteral("ESTÁ NA REMESSA NR 77")))
                << caixas.vistas.front().texto.toStdString();
        }
    }
}

// The customer's answer to a budget is the sales program's to take back: a reversal from before
// it refuses once it was given, by the situation the answer writes or by the answer's road the unit
// stands on while its budget lives (the approved budget's repair, 220 to 230; the refused budget
// back at the desk, 238), whatever the situation reads; and the refusal says so and names the
// answer by its own text, never the situation's stale one.
TEST_F(PortaoOs, AReversalFromBeforeTheCustomersAnswerRefusesOnceItIsGiven)
{
    suporte::executar("INSERT INTO os_orca_sitorca (SIT_ORCA, SITUACAO) VALUES (1, 'ORÇAMENTO EM ANDAMENTO'), "
                      "(2, 'ORÇAMENTO APROVADO PELO CLIENTE'), (3, 'ORÇAMENTO REPROVADO PELO CLIENTE')");
    const auto decidido = [](const char* resposta, long long sps) {
        return Caixa{QStringLiteral("ORDEM DE SERVIÇO NR >>>> 1002 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE "
                                    "TOCOU: O ORÇAMENTO DA UNIDADE JÁ FOI DECIDIDO PELO CLIENTE (%1) - NENHUM ESTORNO "
                                    "DESTE PROGRAMA DESFAZ A DECISÃO DO CLIENTE: SÓ O PROGRAMA DE VENDAS A DESFAZ - %2 - "
                                    "NADA FOI GRAVADO")
                         .arg(QString::fromUtf8(resposta), services::posteriores::SEGUE_PELO_PROCESSO(sps)),
                     INFORMACAO, VER_PROCESSO};
    };
    const char* APROVADO = "ORÇAMENTO APROVADO PELO CLIENTE";
    const char* REPROVADO = "ORÇAMENTO REPROVADO PELO CLIENTE";
    struct Caso {
        long long pse, sps;
        const char* orcamento;  // the budget's rows: "posicao" (its position), "orca" (the budget alone), "" none
        long long situacao;     // the position's SIT_ORCA
        const char* sitReg;     // the position's SIT_REG
        std::optional<Caixa> caixa;
    };
    const Caso casos[] = {
        // the approval recorded by its road alone, as the demo's unit at 220 holds it
        {9600, 220, "posicao", 1, "E", decidido(APROVADO, 220)},
        {9600, 229, "posicao", 1, "E", decidido(APROVADO, 229)},
        {9600, 223, "orca", 0, "", decidido(APROVADO, 223)},
        // by the situation the answer writes, wherever the unit stands
        {9600, 203, "posicao", 2, "E", decidido(APROVADO, 203)},
        {9600, 210, "posicao", 3, "E", decidido(REPROVADO, 210)},
        {9603, 210, "posicao", 2, "E", decidido(APROVADO, 210)},
        // the refused budget back at the desk: the answer, not the status, refuses
        {9603, 238, "posicao", 1, "E", decidido(REPROVADO, 238)},
        // no answer: a budget under way, a status of the road with no budget, a decision closed
        {9600, 210, "posicao", 1, "E", std::nullopt},
        {9600, 220, "", 0, "", std::nullopt},
        {9600, 203, "posicao", 2, "X", std::nullopt},
        {9603, 213, "posicao", 1, "E", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " at " << c.sps << ", budget " << c.orcamento
                                        << " situation " << c.situacao << " " << c.sitReg);
        suporte::executar("DELETE FROM os_orca_posicao WHERE NR_OS = 1002");
        suporte::executar("DELETE FROM os_orca WHERE NR_OS = 1002");
        if (QLatin1String(c.orcamento) == QLatin1String("posicao"))
            suporte::executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, SIT_REG) VALUES (1002, ?, 1, ?)",
                              {c.situacao, QString::fromLatin1(c.sitReg)});
        if (QLatin1String(c.orcamento) == QLatin1String("orca"))
            suporte::executar("INSERT INTO os_orca (NR_OS, vSERV, SIT_REG) VALUES (1002, 80, 'E')");
        ordem(c.sps);
        validarOs(c.pse, oficina::OS_MANUTENCAO, c.caixa);
    }
}

TEST_F(PortaoOs, VenStepsWaitForOlderOrders)
{
    // order 1003 waits for the VEN request since its NF-e of 11/12 (6 days)
    suporte::executar("INSERT INTO confmrd_ctrlprod (Dias_Svem, Dias_Ivem) VALUES (5, 5)");
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = 328 WHERE NR_OS IN (1002, 1003)");
    suporte::executar("UPDATE fiscal_lfrelretorno SET NR_FISCAL = 71 WHERE NR_OS = 1003");
    suporte::executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
        "(71, 5501, '2026-12-12', 'E')");
    validarOs(347, 1002);  // 5 days: not above the limit

    suporte::executar("UPDATE fiscal_arqlf_nfe_proprio SET DT_EM = '2026-12-11' WHERE NR_FISCAL = 71");
    const Caixa pendente{
        "Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando o Solicitar o VEN "
        ",Libere o PROTOCOLO Nr >>>> 1003  NF 5501-11/12/2026  Para Poder Prosseguir Liberando os "
        "Demais ",
        INFORMACAO, titulo("000205-Usuario")};
    validarOs(347, 1002, pendente);
    // by another key kind the number never names the order: its own overdue row refuses it
    validar(347, "CTRLI", "P004713", 0, pendente);

    // the order's own overdue row is met first: its step goes on to the status rule
    validarOs(347, 1003);
    validar(347, "OS", "001003", 1003);  // the typed number is compared as a number
    // 348 reads only the orders waiting at 329
    validarOs(348, 1002,
              Caixa{"O Status do Processo Atual (STATUS)>>" + st(328) +
                        "  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status da "
                        "- OS>> " +
                        st(328) + "- ",
                    EXCLAMACAO, titulo("003 - Usuario")});
    // a waiting row without an NF-e date has no age
    suporte::executar("UPDATE fiscal_lfrelretorno SET NR_FISCAL = 72 WHERE NR_OS = 1003");
    validarOs(347, 1002);
}

}  // namespace
