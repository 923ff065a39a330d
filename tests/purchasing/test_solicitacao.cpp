// Purchase requests at the procedure: the next-status rule, typed numbers and quantities, the
// header and item writers (own keys, guarded steps, all-or-nothing), the workflow row and the
// print hand-over pair.

#include "support/suporte.h"
#include "support/outra_estacao.h"

#include "services/portoes.h"
#include "purchasing/solicitacao.h"
#include "service/parts/documentos_pecas.h"

#include "core/alteracao_acesso.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace purchasing;
using plataforma::Decimal;
using plataforma::ui::EXCLAMACAO;
using plataforma::ui::OK_SOMENTE;

namespace {

class Solicitacao : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        sessao("21", "2");
        suporte::executar(
            "REPLACE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES "
            "(150, 'AGUARDA SUPERVISOR', 706, 'E'), (151, 'APROVADA', 707, 'E'), (163, 'REPROVADA', NULL, 'E')");
        suporte::executar(
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (21, 'ANA', 'E'), (31, 'BRUNO', 'E')");
        suporte::executar(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES "
            "(601, 'PC-601', 'PLACA FONTE', 'E'), (602, 'PC-602', 'PLACA CONTROLADORA', 'E'), "
            "(999999, '999999', 'PRODUTO LIVRE', 'E')");
    }
    static void sessao(const char* cus, const char* nivel)
    {
        core::Sessao s;
        s.CUS = QString::fromLatin1(cus);
        s.NASHA = QString::fromLatin1(nivel);
        s.CMS = QStringLiteral("11");
        core::DEFINIR_SESSAO(s);
    }
    static long long pedido(const char* sps = "150")
    {
        return GRAVAR_COMPRA_SCPRA({"3", "3", "7", "NORMAL", "PLACAS", QString::fromLatin1(sps)});
    }
    static void itens(long long nr, std::initializer_list<std::pair<long long, const char*>> linhas)
    {
        long long item = 0;
        for (const auto& [codprod, sps] : linhas)
            suporte::executar(
                "INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, SPS, "
                "SIT_REG) VALUES (?, ?, ?, 5, 5, ?, 'E')",
                {nr, ++item, codprod, sps ? plataforma::Valor(QString::fromLatin1(sps)) : plataforma::Valor()});
    }
};

TEST_F(Solicitacao, NextStatusOfEachStep)
{
    const long long comReprovado = pedido();
    itens(comReprovado, {{601, "151"}, {602, "163"}});
    const long long aprovado = pedido();
    itens(aprovado, {{601, "151"}, {602, nullptr}});
    const long long vazio = pedido();
    const struct {
        const char *pse, *processo, *nivel;
        long long nr;
        const char* esperado;
    } casos[] = {
        {"705", "NOVO", "3", 0, "151"},
        {"705", "NOVO", "2", 0, "150"},
        {"705", "NOVO", "ADM", 0, "150"},
        {"706", "APROVAR", "0", 0, "151"},
        {"706", "REPROVAR", "0", 0, "163"},
        {"706", "CONCLUIR", "0", comReprovado, "990"},
        {"706", "CONCLUIR", "0", aprovado, "151"},
        {"706", "CONCLUIR", "0", vazio, "151"},
        {"706", "SEL", "0", 0, "ANTES"},
        {"707", "APROVAR", "9", 0, "ANTES"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pse) + " " + c.processo + " " + c.nivel);
        EXPECT_EQ(ATUALIZAR_STATUS_MERIDANO(c.pse, c.processo, c.nivel, c.nr, "ANTES"), c.esperado);
    }
}

TEST_F(Solicitacao, TypedNumbersAndQuantities)
{
    // `digitado`: the key number an order or supplier order is typed as, 0 included
    const struct {
        const char* texto;
        std::optional<long long> numero, quantidade, digitado;
    } casos[] = {{"5001", 5001, 5001, 5001},
                 {"2", 2, 2, 2},
                 {" 7 ", 7, 7, 7},
                 {"99999999999", std::nullopt, 99999999999LL, std::nullopt},
                 {"2,5", std::nullopt, std::nullopt, std::nullopt},
                 {"0", std::nullopt, std::nullopt, 0},
                 {"", std::nullopt, std::nullopt, std::nullopt},
                 {"12A", std::nullopt, std::nullopt, std::nullopt},
                 {"+4", std::nullopt, 4, std::nullopt},
                 {"-3", std::nullopt, std::nullopt, std::nullopt}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(NUMERO_SOLICITACAO(c.texto), c.numero);
        EXPECT_EQ(services::portoes::NUMERO_DIGITADO(c.texto), c.digitado);
        const auto q = QUANTIDADE_PEDIDA(c.texto);
        EXPECT_EQ(q.has_value(), c.quantidade.has_value());
        if (q && c.quantidade) {
            EXPECT_EQ(*q, Decimal(*c.quantidade));
        }
    }
}

TEST_F(Solicitacao, EachHeaderGetsItsOwnKey)
{
    const long long primeiro = GRAVAR_COMPRA_SCPRA({"3", "", "7", "URGENTE", "PEÇA D'ÁGUA", "150"});
    // another workstation's request lands in between
    suporte::executar("INSERT INTO COMPRA_SCPRA (JUSTIFICATIVA, SIT_REG) VALUES ('OUTRA ESTAÇÃO', 'E')");
    const long long segundo = GRAVAR_COMPRA_SCPRA({"3", "3", "7", "NORMAL", "SEGUNDO", "151"});
    ASSERT_NE(primeiro, segundo);
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {primeiro});
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "PEÇA D'ÁGUA") << "a quote is stored as typed";
    EXPECT_EQ(rs["TE"].inteiro(), 0) << "no stock kind: 0";
    EXPECT_EQ(rs["DOE"].texto(), "7");
    EXPECT_EQ(rs["CUS"].inteiro(), 21);
    EXPECT_EQ(rs["SPS"].inteiro(), 150);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_EQ(
        suporte::consultar("SELECT JUSTIFICATIVA FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {segundo})["JUSTIFICATIVA"]
            .texto(),
        "SEGUNDO");
}

TEST_F(Solicitacao, TheLookupAddsToTheSameProductOrTakesTheNextItem)
{
    const long long nr = pedido();
    const struct {
        long long codprod;
        const char* nome;
        int qtde;
        long long sps;
        long long item;
        const char* total;
    } passos[] = {{601, "", 2, 150, 1, "2"},
                  {601, "", 3, 150, 1, "5"},
                  {602, "", 1, 151, 2, "1"},
                  {999999, "CABO ESPECIAL", 4, 150, 3, "4"},
                  {999999, "FUSIVEL 2A", 1, 150, 4, "1"},
                  {999999, "CABO ESPECIAL", 1, 150, 3, "5"}};
    for (const auto& p : passos) {
        SCOPED_TRACE(std::to_string(p.codprod) + p.nome);
        EXPECT_EQ(
            GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, p.codprod, QString::fromUtf8(p.nome), Decimal(p.qtde), "URGENTE", p.sps}),
            p.item);
        EXPECT_EQ(suporte::consultar("SELECT QTDE_SOL FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = ?",
                                     {nr, p.item})["QTDE_SOL"]
                      .texto(),
                  p.total);
    }
    auto rs = suporte::consultar(
        "SELECT SPS, POSICAO_SCPRA FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = 2", {nr});
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["POSICAO_SCPRA"].texto(), "APROVADA");
    const auto lidos = BUSCAR_ITENS_SOLICITACAO(nr);
    ASSERT_EQ(lidos.size(), 4u);
    EXPECT_EQ(lidos[2].celulas[4], "CABO ESPECIAL") << "a free product shows its typed name";
    EXPECT_EQ(lidos[0].celulas[4], "PLACA FONTE");
    const TotaisItens t = TOTALIZAR_ITENS(lidos);
    EXPECT_EQ(t.ITEMS, 4);
    EXPECT_EQ(t.QTDE, Decimal(12));
}

// The bench raises an urgent request for a part from service (its parts written under the lock of
// the requests from service) while this workstation adds the same part to a purchase request: the
// item waits for the lock, finds the open request and is not written; another part is.
TEST_F(Solicitacao, AnItemOfAPartTheServiceAsksForMeanwhileIsNotWritten)
{
    const long long nr = pedido();
    suporte::executar(
        "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (97001, 1, 601, 1, 120, 'E')");
    const struct {
        long long codprod;
        const char* codigo;
        long long item;      // the item written (0: none)
        const char* aberta;  // the open request named
    } casos[] = {{601, "PC-601", 0, "97002"}, {602, "PC-602", 1, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        suporte::executar("DELETE FROM ESTOQUE_SCPRA_PEDIDO WHERE NR_SCPRA = 97002");
        QString aberta;
        long long item = -1;
        {
            suporte::OutraEstacao estacao([] { service::GRAVAR_ESTOQUE_SCPRA_PEDIDO(97002, QStringLiteral("97001")); });
            NovoItem novo{nr, c.codprod, QString(), Decimal(2), "NORMAL", SPS_AGUARDA.valor(), QString::fromLatin1(c.codigo)};
            item = GRAVAR_ITEM_ESTOQUE_SOLCPRA(novo, &aberta);
        }
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(aberta, QString::fromLatin1(c.aberta));
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND CODPROD = ?", {nr, c.codprod}), c.item);
    }
}

TEST_F(Solicitacao, TwoWorkstationsAddingAtOnceTakeTwoItemsOrGrowTheSameOne)
{
    // the other workstation adds its part and holds its unit of work open a moment, while this
    // one adds another part, then the same part
    const struct {
        long long nossa;
        std::vector<std::pair<long long, const char*>> itens;  // (product, quantity) by ITEM
    } casos[] = {{601, {{602, "1"}, {601, "2"}}}, {602, {{602, "3"}}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nossa);
        const long long nr = pedido();
        {
            suporte::OutraEstacao estacao([nr] {
                GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 602, QString(), Decimal(1), "NORMAL", SPS_AGUARDA.valor()});
            });
            GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, c.nossa, QString(), Decimal(2), "NORMAL", SPS_AGUARDA.valor()});
        }
        auto rs = suporte::consultar(
            "SELECT ITEM, CODPROD, QTDE_SOL FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? ORDER BY ITEM", {nr});
        ASSERT_EQ(rs.recordCount(), static_cast<long long>(c.itens.size()));
        long long item = 0;
        for (const auto& [codprod, qtde] : c.itens) {
            EXPECT_EQ(rs["ITEM"].inteiro(), ++item);
            EXPECT_EQ(rs["CODPROD"].inteiro(), codprod);
            EXPECT_EQ(rs["QTDE_SOL"].texto(), qtde);
            rs.moveNext();
        }
    }
}

TEST_F(Solicitacao, ApprovalIsAGuardedStep)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}, {602, "150"}});
    const auto lidos = BUSCAR_ITENS_SOLICITACAO(nr);
    PosicaoItem aprovar{lidos[0].IDSCPRA, lidos[0].SPS, true, Decimal(3), "URGENTISSIMO", SPS_APROVADA.valor()};
    EXPECT_TRUE(POSICIONAR_ITEM_SOLICITACAO(aprovar));
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ?", {lidos[0].IDSCPRA});
    EXPECT_EQ(rs["POSICAO_SCPRA"].texto(), "APROVADA");
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "3");
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "5") << "the requested quantity stays";
    EXPECT_EQ(rs["CF_PSCPRA"].inteiro(), 21);
    EXPECT_EQ(rs["STATUS_SCPRA"].texto(), "URGENTISSIMO");

    // the same decision from a screen that loaded the item before it
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    PosicaoItem reprovar{lidos[0].IDSCPRA, lidos[0].SPS, false, std::nullopt, "", SPS_REPROVADA.valor()};
    EXPECT_FALSE(POSICIONAR_ITEM_SOLICITACAO(reprovar));
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ?", {lidos[0].IDSCPRA})["SPS"]
                  .inteiro(),
              151);

    EXPECT_FALSE(ITENS_DECIDIDOS(BUSCAR_ITENS_SOLICITACAO(nr)));
    EXPECT_TRUE(
        POSICIONAR_ITEM_SOLICITACAO({lidos[1].IDSCPRA, lidos[1].SPS, false, std::nullopt, "", SPS_REPROVADA.valor()}));
    EXPECT_TRUE(ITENS_DECIDIDOS(BUSCAR_ITENS_SOLICITACAO(nr)));
    EXPECT_EQ(ATUALIZAR_STATUS_MERIDANO("706", "CONCLUIR", "0", nr, ""), "990");
    EXPECT_TRUE(CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_CONCLUIDA.valor(), "150"));
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(CONCLUIR_SOLICITACAO(nr, "DE NOVO", SPS_APROVADA.valor(), "150"));
    rs = suporte::consultar("SELECT JUSTIFICATIVA, SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(rs["SPS"].inteiro(), 990);
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "ANALISADO");

    // a conclusion without a status from its rule writes the justification and keeps the status
    EXPECT_TRUE(CONCLUIR_SOLICITACAO(nr, "SO A JUSTIFICATIVA", std::nullopt, "990"));
    rs = suporte::consultar("SELECT JUSTIFICATIVA, SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(rs["SPS"].inteiro(), 990);
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "SO A JUSTIFICATIVA");
}

// Who takes the analysis of a request: a supervisor of the requesting department (his employee
// sector's department, as the login reads it), never the requester under any of his codes.
TEST_F(Solicitacao, OnlyTheRequestingDepartmentsSupervisorAnalysesARequest)
{
    const long long nr = pedido();  // raised by 21 for department 7
    sessao("32", "1");
    const long long outro = GRAVAR_COMPRA_SCPRA({"3", "3", "8", "NORMAL", "OUTRO", "150"});  // by 32, department 8
    suporte::executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
        "('71', 'BANCADA', '7', 'E'), ('81', 'EXPEDICAO', '8', 'E'), ('72', 'BANCADA ANTIGA', '7', 'X')");
    // users by their party: 21 the requester, a supervisor of department 7 herself; 22 her second
    // code; 31 a supervisor of 7; 32 a supervisor of 8; 33 an employee of 7 without the supervisor
    // row; 34 a supervisor without a sector; 35 a supervisor party that is no employee; 36 a
    // cancelled supervisor row; 37 a supervisor whose sector row of 7 is cancelled; 38 a
    // supervisor of a cancelled sector; 39 no party at all
    suporte::executar("UPDATE SIS_SRS_USUARIO SET cRS = CUS * 10, IDtRS = 3");
    suporte::executar(
        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (22, 'ANA, SEGUNDO CODIGO', 210, 3, 'E'), "
        "(32, 'CARLA', 320, 3, 'E'), (33, 'DIEGO', 330, 3, 'E'), (34, 'ELISA', 340, 3, 'E'), "
        "(35, 'FORNECEDOR', 350, 2, 'E'), (36, 'GUSTAVO', 360, 3, 'E'), (37, 'HELENA', 370, 3, 'E'), "
        "(38, 'IVO', 380, 3, 'E'), (39, 'JOANA', NULL, NULL, 'E')");
    suporte::executar(
        "INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (210, 'E'), (310, 'E'), (320, 'E'), (340, 'E'), "
        "(350, 'E'), (360, 'X'), (370, 'E'), (380, 'E')");
    suporte::executar(
        "INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (210, '71', 'E'), (310, '71', 'E'), "
        "(320, '81', 'E'), (330, '71', 'E'), (350, '71', 'E'), (360, '71', 'E'), (370, '71', 'X'), "
        "(380, '72', 'E')");
    const auto recusa = [](long long pedido, const char* motivo) {
        return QStringLiteral(
                   "A ANÁLISE DA SOLICITAÇÃO DE COMPRA NR %1 CABE AO SUPERVISOR DO DEPARTAMENTO "
                   "SOLICITANTE: %2. NADA FOI GRAVADO")
            .arg(pedido)
            .arg(QString::fromUtf8(motivo));
    };
    const char* SOLICITANTE = "O SOLICITANTE NÃO ANALISA A PROPRIA SOLICITAÇÃO";
    const char* DEPARTAMENTO = "O SEU DEPARTAMENTO NÃO É O DEPARTAMENTO SOLICITANTE";
    const QByteArray supervisor = core::MSG_SEM_CADASTRO_SUPERVISOR.toUtf8();
    const QByteArray funcionario = core::MSG_NAO_FUNCIONARIO.toUtf8();
    struct Caso {
        long long cus, pedido;
        const char* motivo;  // nothing: he may
    };
    const Caso casos[] = {
        {31, nr, nullptr},       // the department's supervisor
        {21, nr, SOLICITANTE},   // the requester, supervisor of the department as she is
        {22, nr, SOLICITANTE},   // her second code
        {32, nr, DEPARTAMENTO},  // a supervisor of another department
        {32, outro, SOLICITANTE},
        {31, outro, DEPARTAMENTO},
        {21, outro, DEPARTAMENTO},
        {33, nr, supervisor.constData()},  // an employee of the department
        {34, nr, DEPARTAMENTO},            // no sector
        {35, nr, funcionario.constData()},
        {36, nr, supervisor.constData()},   // a cancelled supervisor row
        {37, nr, DEPARTAMENTO},             // a cancelled sector row of his
        {38, nr, DEPARTAMENTO},             // a cancelled sector
        {39, nr, funcionario.constData()},  // no party, level 1: the menu reached him
        {99, nr, funcionario.constData()},  // no user record
        {31, 987654, DEPARTAMENTO},         // no such request
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RECUSA_ANALISE_SOLICITACAO(c.cus, c.pedido), c.motivo ? recusa(c.pedido, c.motivo) : QString())
            << c.cus << " " << c.pedido;
}

TEST_F(Solicitacao, AChangeWritesQuantitiesAndPriorityOnly)
{
    const long long nr = pedido();
    itens(nr, {{601, "151"}});
    suporte::executar("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA' WHERE NR_SCPRA = ?", {nr});
    ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(4), "URGENTE");
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "4");
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "4");
    EXPECT_EQ(rs["STATUS_SCPRA"].texto(), "URGENTE");
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["POSICAO_SCPRA"].texto(), "APROVADA");
}

// The item change and deletion carry the item as the request's grid listed it: another
// workstation's write in between (its stock lookup adding the same part, committed first or still
// writing; the supervisor's position on it) stays, and this one writes nothing and says what
// changed. Before, the change wrote its quantity over the part added and over an approval, and the
// deletion took both with it.
TEST_F(Solicitacao, AChangeOrADeletionOfAnItemAnotherWorkstationWroteMeanwhileWritesNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(long long nr)> outraEstacao;
        QString mudanca;  // what the refusal names
        const char* qtde;
        long long sps;  // the item as the other workstation left it
    };
    const Caso casos[] = {
        {"a part added by the stock lookup",
         [](long long nr) {
             NovoItem i;
             i.NR_SCPRA = nr;
             i.CODPROD = 601;
             i.QTDE = Decimal(2);
             i.SPS = 150;
             i.C_PECA = QStringLiteral("PC-601");
             EXPECT_EQ(GRAVAR_ITEM_ESTOQUE_SOLCPRA(i), 1);
         },
         "QTDE SOL >> 5 PASSOU A 7", "7", 150},
        {"the supervisor's approval",
         [](long long nr) {
             const ItemSolicitacao item = BUSCAR_ITENS_SOLICITACAO(nr).at(0);
             EXPECT_TRUE(POSICIONAR_ITEM_SOLICITACAO({item.IDSCPRA, item.SPS, true, Decimal(3), "", 151}));
         },
         "STATUS >> 150-AGUARDA SUPERVISOR PASSOU A 151-APROVADA", "5", 151},
    };
    suporte::emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const Caso& c : casos) {
            for (const bool excluir : {false, true}) {
                SCOPED_TRACE(std::string(c.nome) + (excluir ? ", deleted" : ", changed"));
                const long long nr = pedido();
                itens(nr, {{601, "150"}, {602, "150"}});
                suporte::executar("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SPS = 150 WHERE NR_SCPRA = ?", {nr});
                // the grid as the screen listed it
                const ItemSolicitacao listado = BUSCAR_ITENS_SOLICITACAO(nr).at(0);
                const QString esperada = QStringLiteral(
                                             "O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR %1 FOI ALTERADO EM OUTRA ESTAÇÃO "
                                             "DESDE QUE FOI CONSULTADO NESTA TELA: %2. NADA FOI GRAVADO: CONSULTE O "
                                             "REGISTRO NOVAMENTE.")
                                             .arg(nr)
                                             .arg(c.mudanca);
                QString recusa;
                suporte::aoRedor(aoMesmoTempo, [&] { c.outraEstacao(nr); }, [&] {
                    if (excluir) {
                        recusa = EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, &listado);
                    } else {
                        EXPECT_EQ(ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(9), "URGENTE", &listado, &recusa), 0);
                    }
                });
                EXPECT_EQ(recusa, esperada);
                const auto rs =
                    suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = 1", {nr});
                ASSERT_FALSE(rs.eof()) << "not deleted";
                EXPECT_EQ(rs["QTDE_SOL"].texto(), c.qtde);
                EXPECT_EQ(rs["SPS"].inteiro(), c.sps);
                EXPECT_TRUE(rs["STATUS_SCPRA"].ehNulo() || rs["STATUS_SCPRA"].texto() != "URGENTE");
            }
        }
    });
    // the item as listed is written as before
    const long long nr = pedido();
    itens(nr, {{601, "150"}});
    const ItemSolicitacao listado = BUSCAR_ITENS_SOLICITACAO(nr).at(0);
    QString recusa;
    EXPECT_EQ(ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(9), "URGENTE", &listado, &recusa), 1);
    EXPECT_EQ(recusa, "");
    EXPECT_EQ(EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, &BUSCAR_ITENS_SOLICITACAO(nr).at(0)), "");
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ?", {nr}), 0);
}

TEST_F(Solicitacao, ADeletionTakesTheItemOfRequestProductAndNumberOnly)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}, {602, "150"}, {601, "150"}});
    const long long outro = pedido();
    itens(outro, {{601, "150"}});
    // a key that matches no row in all three parts takes nothing
    EXCLUIR_ITEM_SOLICITACAO(nr, 602, 1);
    EXCLUIR_ITEM_SOLICITACAO(nr, 601, 2);
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA IN (?, ?)", {nr, outro}), 4);
    EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1);
    auto rs = suporte::consultar(
        "SELECT NR_SCPRA, ITEM, CODPROD FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA IN (?, ?) ORDER BY NR_SCPRA, ITEM",
        {nr, outro});
    QStringList ficaram;
    for (; !rs.eof(); rs.moveNext())
        ficaram << QStringLiteral("%1/%2/%3")
                       .arg(rs["NR_SCPRA"].inteiro() == nr ? "nr" : "outro", rs["ITEM"].texto(), rs["CODPROD"].texto());
    EXPECT_EQ(ficaram, QStringList({"nr/2/602", "nr/3/601", "outro/1/601"}));
}

TEST_F(Solicitacao, AbortIsAllOrNothing)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}, {602, "150"}});
    suporte::executar(
        "CREATE TRIGGER falha_scpra BEFORE UPDATE ON compra_scpra_arqpedido FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    EXPECT_THROW(ABORTAR_SOLICITACAO(nr, "150"), plataforma::ErroBanco);
    suporte::executar("DROP TRIGGER falha_scpra");
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA", "SIT_REG = 'X'"), 0);
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "SIT_REG = 'X'"), 0);

    EXPECT_TRUE(ABORTAR_SOLICITACAO(nr, "150"));
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA", "SIT_REG = 'X' AND NR_SCPRA = ?", {nr}), 1);
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "SIT_REG = 'X' AND NR_SCPRA = ?", {nr}), 2);
    EXPECT_FALSE(BUSCAR_SOLICITACAO(nr).has_value()) << "a cancelled request is not found";
}

TEST_F(Solicitacao, OneWorkflowRowPerRequest)
{
    const long long nr = pedido();
    EXPECT_EQ(GRAVAR_FLUXO_TRABALHO({nr, "150", "30", "SOLICITA COMPRA", "TECNICO"}), 706);
    auto rs = suporte::consultar("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["NR_CTRL"].inteiro(), nr);
    EXPECT_EQ(rs["PSE"].inteiro(), 706);
    EXPECT_EQ(rs["SPS"].inteiro(), 150);
    EXPECT_EQ(rs["CFS"].inteiro(), 30);
    EXPECT_EQ(rs["IDflx"].inteiro(), 9);
    EXPECT_EQ(rs["COMENTARIO"].texto(), "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR");

    // closed again without a save: the request's own stored status
    suporte::executar("UPDATE COMPRA_SCPRA SET SPS = 151 WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(GRAVAR_FLUXO_TRABALHO({nr, "", "30", "SOLICITA COMPRA", "TECNICO"}), 707);
    rs = suporte::consultar("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["PSE"].inteiro(), 707);
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["COMENTARIO"].texto(), "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR") << "kept outside 706";

    const struct {
        long long pse;
        const char *form, *contexto;
        std::optional<const char*> comentario;
    } casos[] = {{706, "SOLICITA COMPRA", "SOLICITA COMPRA", "SCPRA - AGUARDA SUPERVISOR - POSICIONAR"},
                 {706, "SOLICITA COMPRA", "DEREC", "SCPRA - AGUARDA SUPERVISOR DEREC - POSICIONAR"},
                 {706, "SOLICITA COMPRA", "SUPERVISOR TECNICO", std::nullopt},
                 {707, "SOLICITA COMPRA", "TECNICO", "SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA"},
                 {0, "SOLICITA COMPRA", "TECNICO", std::nullopt}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contexto);
        const auto comentario = COMENTARIO_FLUXO_SCPRA(c.pse, c.form, c.contexto);
        EXPECT_EQ(comentario.has_value(), c.comentario.has_value());
        if (comentario && c.comentario) {
            EXPECT_EQ(*comentario, QString::fromUtf8(*c.comentario));
        }
    }
}

TEST_F(Solicitacao, APrintReplacesTheSheet)
{
    G_DATA_HOJE = QStringLiteral("18/12/2026");
    const long long primeiro = pedido();
    itens(primeiro, {{601, "150"}, {602, "150"}, {601, "150"}});
    GRAVAR_IMPRESSAO_SCPRA({primeiro, "TECNICO", "21", "NORMAL", "3", "", "DEREC"}, BUSCAR_ITENS_SOLICITACAO(primeiro));
    const long long segundo = pedido();
    itens(segundo, {{602, "151"}});
    suporte::executar("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 31 WHERE NR_SCPRA = ?",
                      {segundo});
    GRAVAR_IMPRESSAO_SCPRA({segundo, "TECNICO", "21", "", "3", "TROCA", ""}, BUSCAR_ITENS_SOLICITACAO(segundo));

    auto cab = suporte::consultar("SELECT * FROM ESTOQUEIMPR_SCPRA");
    ASSERT_EQ(cab.recordCount(), 1);
    EXPECT_EQ(cab["NR_CTRLE"].inteiro(), segundo);
    EXPECT_EQ(cab["DATA_EMISSAO"].texto(), "18/12/2026");
    EXPECT_TRUE(cab["STATUS_PEDIDO"].ehNulo());
    EXPECT_TRUE(cab["NOME_DEPTO"].ehNulo());
    EXPECT_EQ(cab["JUSTIFICATIVA"].texto(), "TROCA");
    EXPECT_FALSE(cab["DT_ESCPRA"].ehNulo());
    auto linhas = suporte::consultar("SELECT * FROM ESTOQUEIMPR_SCPRA_DETALHES");
    ASSERT_EQ(linhas.recordCount(), 1);
    EXPECT_EQ(linhas["NR_CTRLE"].inteiro(), segundo);
    EXPECT_EQ(linhas["ITEM"].texto(), "1");
    EXPECT_EQ(linhas["C_PECA"].texto(), "PC-602");
    EXPECT_EQ(linhas["NOME_PECA"].texto(), "PLACA CONTROLADORA");
    EXPECT_EQ(linhas["QTD_PEDIDO"].texto(), "5");
    EXPECT_EQ(linhas["POSICAO_SCPRA"].texto(), "APROVADA");
    EXPECT_EQ(linhas["FUNCIONARIO_PSCPRA"].texto(), "BRUNO");
    EXPECT_EQ(linhas["TIPO_SCPRA"].texto(), "TECNICO");
}

TEST_F(Solicitacao, TheSupervisorsListAndTheHeader)
{
    suporte::executar("INSERT INTO COMPRA_SCPRA_IDTIPO (IDtSCPRA, TIPO_SCPRA) VALUES (3, 'TECNICO'), (4, 'COMPRAS')");
    suporte::executar(
        "INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, CUS, DT_EM, HR_EM, SPS, STATUS_PEDIDO, SIT_REG) VALUES "
        "(5001, 3, 21, '2026-12-10', '09:15:00', 150, 'URGENTE', 'E'), "
        "(5002, 3, 21, '2026-12-10', NULL, 151, 'NORMAL', 'E'), (5003, 3, 21, NULL, NULL, 150, 'NORMAL', 'X'), "
        "(5004, 3, NULL, '2026-12-11', '10:00:00', 150, 'NORMAL', 'E'), (5005, 4, 21, NULL, NULL, 150, NULL, 'E')");
    const auto numeros = [](const std::vector<LinhaSolicitacao>& l) {
        QStringList r;
        for (const auto& x : l) r << x.celulas[0];
        return r;
    };
    EXPECT_EQ(numeros(BUSCAR_SOLICITACOES(std::nullopt, 3, true)), (QStringList{"5001", "5004"}));
    EXPECT_EQ(numeros(BUSCAR_SOLICITACOES(std::nullopt, 3, false)), (QStringList{"5001", "5002", "5004"}));
    EXPECT_EQ(numeros(BUSCAR_SOLICITACOES(std::nullopt, std::nullopt, true)), (QStringList{"5001", "5004", "5005"}));
    EXPECT_EQ(numeros(BUSCAR_SOLICITACOES(5002, std::nullopt, false)), (QStringList{"5002"}));
    const auto lista = BUSCAR_SOLICITACOES(std::nullopt, 3, false);
    EXPECT_EQ(lista[0].celulas[2], "10/12/2026 - 09:15");
    EXPECT_EQ(lista[1].celulas[2], "10/12/2026 - ");
    EXPECT_EQ(lista[0].celulas[3], "ANA");
    EXPECT_EQ(lista[2].celulas[3], "");
    EXPECT_EQ(lista[0].celulas[8], "AGUARDA SUPERVISOR");
    EXPECT_EQ(IDTIPO_DO_CONTEXTO("SUPERVISOR TECNICO"), 3);
    EXPECT_EQ(IDTIPO_DO_CONTEXTO("CTRL QUALIDADE"), 17);
    EXPECT_EQ(IDTIPO_DO_CONTEXTO("SCPRA"), std::nullopt);

    const auto s = BUSCAR_SOLICITACAO(5004);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->CUS.has_value()) << "no user: the pair is left as it was";
    EXPECT_EQ(s->TIPO_SCPRA, "TECNICO");
    EXPECT_FALSE(BUSCAR_SOLICITACAO(5003).has_value());
}

}  // namespace
