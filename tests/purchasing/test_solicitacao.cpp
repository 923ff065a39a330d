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

#include <functional>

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
    // 31 (BRUNO) made the supervisor of department 7, whose requests the fixture raises
    static void supervisorDo7()
    {
        suporte::executar("UPDATE SIS_SRS_USUARIO SET cRS = 310, IDtRS = 3 WHERE CUS = 31");
        suporte::executar("INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (310, 'E')");
        suporte::executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
            "('71', 'BANCADA', '7', 'E')");
        suporte::executar("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (310, '71', 'E')");
    }
    // A request under analysis whose two items (601, 602) the supervisor 31 approved.
    static long long pedidoAprovado()
    {
        const long long nr = pedido();
        itens(nr, {{601, "151"}, {602, "151"}});
        suporte::executar(
            "UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 31 WHERE NR_SCPRA = ?", {nr});
        return nr;
    }
    // `passo` run as the user `cus` (of level `nivel`), the session then given back to 21
    static void como(const char* cus, const char* nivel, const std::function<void()>& passo)
    {
        sessao(cus, nivel);
        passo();
        sessao("21", "2");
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

// The supervisor's conclusion is offered once every live item of the request is positioned: an
// earlier item still undecided keeps it back whatever the last item holds, and a cancelled item
// does not.
TEST_F(Solicitacao, TheConclusionWaitsForEveryLiveItem)
{
    struct Caso {
        const char* posicoes[2];  // POSICAO_SCPRA of items 1 and 2 ("" none, "X" cancelled undecided)
        bool decididos;
    };
    const Caso casos[] = {{{"", "APROVADA"}, false},          {{"APROVADA", ""}, false},
                          {{"", "REPROVADA"}, false},         {{"APROVADA", "REPROVADA"}, true},
                          {{"X", "APROVADA"}, true},          {{"", ""}, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.posicoes[0]) + "/" + c.posicoes[1]);
        const long long nr = pedido();
        itens(nr, {{601, "150"}, {602, "150"}});
        for (int k = 0; k < 2; ++k) {
            const QString p = QString::fromLatin1(c.posicoes[k]);
            if (p == QLatin1String("X"))
                suporte::executar("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = ? AND ITEM = ?",
                                  {nr, k + 1});
            else if (!p.isEmpty())
                suporte::executar("UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = ? WHERE NR_SCPRA = ? AND ITEM = ?",
                                  {p, nr, k + 1});
        }
        EXPECT_EQ(ITENS_DECIDIDOS(BUSCAR_ITENS_SOLICITACAO(nr)), c.decididos);
    }
}

TEST_F(Solicitacao, ApprovalIsAGuardedStep)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}, {602, "150"}});
    supervisorDo7();
    sessao("31", "3");
    const auto lidos = BUSCAR_ITENS_SOLICITACAO(nr);
    PosicaoItem aprovar{lidos[0], true, Decimal(3), "URGENTISSIMO", SPS_APROVADA.valor()};
    EXPECT_TRUE(POSICIONAR_ITEM_SOLICITACAO(aprovar));
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ?", {lidos[0].IDSCPRA});
    EXPECT_EQ(rs["POSICAO_SCPRA"].texto(), "APROVADA");
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "3");
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "5") << "the requested quantity stays";
    EXPECT_EQ(rs["CF_PSCPRA"].inteiro(), 31);
    EXPECT_EQ(rs["STATUS_SCPRA"].texto(), "URGENTISSIMO");

    // the same decision from a screen that loaded the item before it
    mensagens.esperar(QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR %1 FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE "
                                     "FOI CONSULTADO NESTA TELA: STATUS >> 150-AGUARDA SUPERVISOR PASSOU A "
                                     "151-APROVADA. NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.")
                          .arg(nr),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    PosicaoItem reprovar{lidos[0], false, std::nullopt, "", SPS_REPROVADA.valor()};
    EXPECT_FALSE(POSICIONAR_ITEM_SOLICITACAO(reprovar));
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ?", {lidos[0].IDSCPRA})["SPS"]
                  .inteiro(),
              151);

    EXPECT_FALSE(ITENS_DECIDIDOS(BUSCAR_ITENS_SOLICITACAO(nr)));
    EXPECT_TRUE(POSICIONAR_ITEM_SOLICITACAO({lidos[1], false, std::nullopt, "", SPS_REPROVADA.valor()}));
    EXPECT_TRUE(ITENS_DECIDIDOS(BUSCAR_ITENS_SOLICITACAO(nr)));
    EXPECT_EQ(ATUALIZAR_STATUS_MERIDANO("706", "CONCLUIR", "0", nr, ""), "990");
    EXPECT_TRUE(CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_CONCLUIDA.valor(), "150", BUSCAR_ITENS_SOLICITACAO(nr)));
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(CONCLUIR_SOLICITACAO(nr, "DE NOVO", SPS_APROVADA.valor(), "150", BUSCAR_ITENS_SOLICITACAO(nr)));
    rs = suporte::consultar("SELECT JUSTIFICATIVA, SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(rs["SPS"].inteiro(), 990);
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "ANALISADO");

    // a conclusion without a status from its rule writes the justification and keeps the status
    EXPECT_TRUE(CONCLUIR_SOLICITACAO(nr, "SO A JUSTIFICATIVA", std::nullopt, "990", BUSCAR_ITENS_SOLICITACAO(nr)));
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
    // supervisors whose rows are two: 40 a sector of 7 and one of 8, 41 the same written the other
    // way round; 42 a sector row of 8 cancelled and replaced by one of 7; 43 his supervisor row
    // cancelled and replaced; 44 a sector of two live department rows (7 and 8); 45 a sector whose
    // row of 8 was replaced by one of 7
    suporte::executar(
        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (40, 'KLEBER', 400, 3, 'E'), "
        "(41, 'LUANA', 410, 3, 'E'), (42, 'MARCOS', 420, 3, 'E'), (43, 'NADIA', 430, 3, 'E'), "
        "(44, 'OTAVIO', 440, 3, 'E'), (45, 'PAULA', 450, 3, 'E')");
    suporte::executar(
        "INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (400, 'E'), (410, 'E'), (420, 'E'), (430, 'X'), "
        "(430, 'E'), (440, 'E'), (450, 'E')");
    suporte::executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
        "('73', 'BANCADA E EXPEDICAO', '7', 'E'), ('73', 'BANCADA E EXPEDICAO', '8', 'E'), "
        "('74', 'BANCADA NOVA', '8', 'X'), ('74', 'BANCADA NOVA', '7', 'E')");
    suporte::executar(
        "INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (400, '71', 'E'), (400, '81', 'E'), "
        "(410, '81', 'E'), (410, '71', 'E'), (420, '81', 'X'), (420, '71', 'E'), (430, '71', 'E'), "
        "(440, '73', 'E'), (450, '74', 'E')");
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
        {40, nr, DEPARTAMENTO},             // a second sector row of another department, in either order
        {41, nr, DEPARTAMENTO},
        {40, outro, DEPARTAMENTO},
        {41, outro, DEPARTAMENTO},
        {42, nr, nullptr},                  // the other department's row cancelled and replaced
        {42, outro, DEPARTAMENTO},
        {43, nr, nullptr},                  // his supervisor row replaced
        {44, nr, DEPARTAMENTO},             // his sector belongs to two departments
        {45, nr, nullptr},                  // his sector's department row replaced
        {45, outro, DEPARTAMENTO},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RECUSA_ANALISE_SOLICITACAO(c.cus, c.pedido), c.motivo ? recusa(c.pedido, c.motivo) : QString())
            << c.cus << " " << c.pedido;
}

TEST_F(Solicitacao, AChangeWritesQuantitiesAndPriorityOnly)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}});
    const AlteracaoItem a = ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(4), "URGENTE", BUSCAR_ITENS_SOLICITACAO(nr).at(0));
    EXPECT_EQ(a.linhas, 1);
    EXPECT_EQ(a.recusa, "");
    EXPECT_FALSE(a.posicaoDesfeita.has_value());
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?", {nr});
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "4");
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "4");
    EXPECT_EQ(rs["STATUS_SCPRA"].texto(), "URGENTE");
    EXPECT_EQ(rs["SPS"].inteiro(), 150);
    EXPECT_TRUE(rs["POSICAO_SCPRA"].ehNulo());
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
             como("31", "3", [&] { EXPECT_TRUE(POSICIONAR_ITEM_SOLICITACAO({item, true, Decimal(3), "", 151})); });
         },
         "STATUS >> 150-AGUARDA SUPERVISOR PASSOU A 151-APROVADA", "5", 151},
    };
    supervisorDo7();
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
                        recusa = EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, listado);
                    } else {
                        const AlteracaoItem a = ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(9), "URGENTE", listado);
                        EXPECT_EQ(a.linhas, 0);
                        recusa = a.recusa;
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
    const AlteracaoItem a = ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(9), "URGENTE", listado);
    EXPECT_EQ(a.linhas, 1);
    EXPECT_EQ(a.recusa, "");
    EXPECT_EQ(EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, BUSCAR_ITENS_SOLICITACAO(nr).at(0)), "");
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ?", {nr}), 0);
}

TEST_F(Solicitacao, ADeletionTakesTheItemOfRequestProductAndNumberOnly)
{
    const long long nr = pedido();
    itens(nr, {{601, "150"}, {602, "150"}, {601, "150"}});
    const long long outro = pedido();
    itens(outro, {{601, "150"}});
    // a key that matches no row in all three parts takes nothing
    const auto listados = BUSCAR_ITENS_SOLICITACAO(nr);
    EXCLUIR_ITEM_SOLICITACAO(nr, 602, 1, listados.at(0));
    EXCLUIR_ITEM_SOLICITACAO(nr, 601, 2, listados.at(1));
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA IN (?, ?)", {nr, outro}), 4);
    EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, listados.at(0));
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

    // the header's issued-by line: the request's own user, date and time
    const struct {
        long long nr;
        const char* linha;
    } emitidas[] = {{5001, "ANA - 10/12/2026 - 09:15:00"},
                    {5002, "ANA - 10/12/2026"},
                    {5004, ""},
                    {5005, "ANA"}};
    for (const auto& e : emitidas) {
        const auto lida = BUSCAR_SOLICITACAO(e.nr);
        ASSERT_TRUE(lida.has_value()) << e.nr;
        EXPECT_EQ(lida->EMITIDA_POR, e.linha) << e.nr;
    }
}

// The people of the maintenance's cases: 21 (ANA) the requester, 22 her second code, 31 (BRUNO)
// the supervisor of department 7, 32 (CARLA) the supervisor of department 8, 33 (DIEGO) a
// technician of level 1.
void pessoas()
{
    suporte::executar("UPDATE SIS_SRS_USUARIO SET cRS = CUS * 10, IDtRS = 3");
    suporte::executar(
        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (22, 'ANA, SEGUNDO CODIGO', 210, 3, 'E'), "
        "(32, 'CARLA', 320, 3, 'E'), (33, 'DIEGO', 330, 3, 'E')");
    suporte::executar("INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (320, 'E')");
    suporte::executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
        "('81', 'EXPEDICAO', '8', 'E')");
    suporte::executar("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (320, '81', 'E')");
}

// Every column of the request's header, items and workflow rows, one text: what a refused step
// must leave as it was.
QStringList retrato(long long nr)
{
    QStringList r;
    for (const char* sql : {"SELECT * FROM COMPRA_SCPRA WHERE NR_SCPRA = ?",
                            "SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? ORDER BY IDSCPRA",
                            "SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = ? ORDER BY NR_FLUXO"}) {
        for (auto rs = suporte::consultar(QString::fromLatin1(sql), {nr}); !rs.eof(); rs.moveNext()) {
            QStringList linha;
            for (int i = 0; i < rs.colunas().size(); ++i)
                linha << (rs.campo(i).ehNulo() ? QStringLiteral("<nulo>") : rs.campo(i).textoBruto());
            r << linha.join(QLatin1Char('|'));
        }
    }
    return r;
}

// Who maintains a request (changes or deletes its items, adds items from stock, closes it, aborts
// it): its requester under any of his codes, on a live request; nobody else, the requesting
// department's supervisor included (his step is the analysis). Before, any user the menu reached
// changed and deleted the items of another user's request.
TEST_F(Solicitacao, OnlyTheRequesterMaintainsARequest)
{
    supervisorDo7();
    pessoas();
    const QString dono = QStringLiteral(
        "A MANUTENÇÃO DA SOLICITAÇÃO DE COMPRA NR %1 CABE AO SEU SOLICITANTE: ELA FOI FEITA POR 21-ANA. NADA FOI "
        "GRAVADO");
    const QString cancelada = QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 ESTÁ CANCELADA. NADA FOI GRAVADO");
    const QString ausente = QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 NÃO FOI LOCALIZADA. NADA FOI GRAVADO");
    struct Caso {
        const char* linha;  // the request: "viva", "cancelada", "excluida", "substituida" (her user record
                            // cancelled and a new code 23 of her party given her)
        long long cus;
        const QString* recusa;  // nothing: he may
    };
    const Caso casos[] = {
        {"viva", 21, nullptr},          {"viva", 22, nullptr},         {"viva", 31, &dono},
        {"viva", 32, &dono},            {"viva", 33, &dono},           {"cancelada", 21, &cancelada},
        {"cancelada", 22, &cancelada},  {"cancelada", 33, &cancelada}, {"excluida", 21, &ausente},
        {"excluida", 33, &ausente},     {"substituida", 23, nullptr},  {"substituida", 21, nullptr},
        {"substituida", 31, &dono},     {"substituida", 33, &dono},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.linha) + " " + std::to_string(c.cus));
        suporte::executar("DELETE FROM SIS_SRS_USUARIO WHERE CUS = 23");
        suporte::executar("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = 21");
        long long nr = pedido();
        const std::string linha = c.linha;
        if (linha == "cancelada") suporte::executar("UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = ?", {nr});
        if (linha == "excluida") nr = 987654;
        if (linha == "substituida") {
            suporte::executar("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = 21");
            suporte::executar(
                "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (23, 'ANA, NOVO CODIGO', 210, 3, "
                "'E')");
        }
        EXPECT_EQ(RECUSA_MANUTENCAO_SOLICITACAO(c.cus, nr), c.recusa ? c.recusa->arg(nr) : QString());
    }
}

// Each writer of the maintenance asks the requester's gate itself, so that no caller skips it: run
// by another user on a request he did not raise, it writes nothing and says why; run by the
// requester's second code, it writes.
TEST_F(Solicitacao, EveryMaintenanceWriterAsksTheRequestersGate)
{
    supervisorDo7();
    pessoas();
    const QString dono = QStringLiteral(
        "A MANUTENÇÃO DA SOLICITAÇÃO DE COMPRA NR %1 CABE AO SEU SOLICITANTE: ELA FOI FEITA POR 21-ANA. NADA FOI "
        "GRAVADO");
    struct Escritor {
        const char* nome;
        // runs the step on request nr (its items 601 and 602 pending); answers its refusal
        std::function<QString(long long nr)> rodar;
    };
    const Escritor escritores[] = {
        {"the item change",
         [](long long nr) {
             return ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(7), "URGENTE", BUSCAR_ITENS_SOLICITACAO(nr).at(0)).recusa;
         }},
        {"the item deletion",
         [](long long nr) { return EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, BUSCAR_ITENS_SOLICITACAO(nr).at(0)); }},
        {"the stock lookup's growth of an item",
         [](long long nr) {
             QString recusa;
             GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 601, QString(), Decimal(3), "NORMAL", SPS_AGUARDA.valor()}, nullptr,
                                         nullptr, &recusa);
             return recusa;
         }},
        {"the stock lookup's new item",
         [](long long nr) {
             QString recusa;
             GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 999999, "CABO", Decimal(1), "NORMAL", SPS_AGUARDA.valor()}, nullptr,
                                         nullptr, &recusa);
             return recusa;
         }},
        {"the close",
         [](long long nr) {
             QString recusa;
             GRAVAR_FLUXO_TRABALHO({nr, "150", "30", "SOLICITA COMPRA", "TECNICO"}, &recusa);
             return recusa;
         }},
    };
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.nome);
        const long long nr = pedido();
        itens(nr, {{601, "150"}, {602, "150"}});
        const QStringList antes = retrato(nr);
        como("33", "1", [&] { EXPECT_EQ(e.rodar(nr), dono.arg(nr)); });
        EXPECT_EQ(retrato(nr), antes) << "nothing written";
        como("22", "2", [&] { EXPECT_EQ(e.rodar(nr), ""); });
        EXPECT_NE(retrato(nr), antes) << "the requester's second code writes";
    }
    // the abort: its guarded step says why
    const long long nr = pedido();
    itens(nr, {{601, "150"}});
    const QStringList antes = retrato(nr);
    como("31", "3", [&] {
        mensagens.esperar(dono.arg(nr), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        EXPECT_FALSE(ABORTAR_SOLICITACAO(nr, "150"));
    });
    EXPECT_EQ(retrato(nr), antes);
    como("22", "2", [&] { EXPECT_TRUE(ABORTAR_SOLICITACAO(nr, "150")); });
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND SIT_REG = 'X'", {nr}), 1);
}

// What the requester's step does with an item the supervisor decided: while the request is under
// analysis a change (or the stock lookup's growth of the same part) takes the item back to the
// analysis, its position cleared, and says so; once the analysis was concluded, or purchasing
// positioned the item, the change, the deletion and the abort are refused with nothing written. An
// item he approved himself (above level 2, at once) keeps his approval. Before, the change kept the
// supervisor's approval over a quantity he never saw.
TEST_F(Solicitacao, AnItemsPositionDecidesWhatTheRequestersStepsDo)
{
    supervisorDo7();
    const char* VOLTA = "VOLTA";  // written, the position undone
    const char* GRAVA = "GRAVA";  // written, the position as it was
    struct Caso {
        const char* nome;
        const char* cabecalho;  // the request's status
        const char* item;       // assignments of item 1 (its pending state otherwise)
        const char* alterar;    // VOLTA, GRAVA, or the refusal's words
        const char* crescer;    // the same for the stock lookup's growth of the part
        bool excluir, abortar;  // whether the deletion and the abort write
    };
    const char* CONCLUIDA = "NA ANÁLISE DO SUPERVISOR, JÁ CONCLUIDA";
    const char* COMPRAS = "JÁ TEM A POSIÇÃO DE COMPRAS";
    const char* CANCELADO = "ESTÁ CANCELADO";
    const Caso casos[] = {
        {"pending", "150", "SPS = 150", GRAVA, GRAVA, true, true},
        {"approved by the supervisor, in analysis", "150", "POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 31, SPS = 151",
         VOLTA, VOLTA, true, true},
        {"rejected by the supervisor, in analysis", "150", "POSICAO_SCPRA = 'REPROVADA', CF_PSCPRA = 31, SPS = 163",
         VOLTA, VOLTA, true, true},
        {"approved by status alone, in analysis", "150", "SPS = 151", VOLTA, VOLTA, true, true},
        {"approved, the analysis concluded", "151", "POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 31, SPS = 151", CONCLUIDA,
         CONCLUIDA, false, false},
        {"rejected, the analysis concluded", "990", "POSICAO_SCPRA = 'REPROVADA', CF_PSCPRA = 31, SPS = 163",
         CONCLUIDA, CONCLUIDA, false, false},
        {"approved by status alone, concluded", "151", "SPS = 151", CONCLUIDA, CONCLUIDA, false, false},
        {"approved at once by the requester", "151", "POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 21, SPS = 151", GRAVA,
         GRAVA, true, true},
        {"positioned by purchasing", "151",
         "POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 21, SPS = 151, POSICAO_CPRA = 'COTACAO'", COMPRAS, COMPRAS, false,
         false},
        {"bought in part", "150", "QTDE_CPRA = 2", COMPRAS, COMPRAS, false, false},
        {"cancelled", "150", "SIT_REG = 'X'", CANCELADO, nullptr, false, true},
    };
    const auto estado = [](long long nr) {
        const auto rs = suporte::consultar(
            "SELECT QTDE_SOL, QTDE_SCPRA, SPS, POSICAO_SCPRA, CF_PSCPRA FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? "
            "AND ITEM = 1",
            {nr});
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(rs["QTDE_SOL"].texto(), rs["QTDE_SCPRA"].texto(), rs["SPS"].texto(), rs["POSICAO_SCPRA"].texto(),
                 rs["CF_PSCPRA"].texto());
    };
    for (const Caso& c : casos) {
        for (const bool crescer : {false, true}) {
            const char* esperado = crescer ? c.crescer : c.alterar;
            if (!esperado) continue;  // a cancelled item does not grow: the lookup adds the part anew
            SCOPED_TRACE(std::string(c.nome) + (crescer ? ", grown by the stock lookup" : ", changed"));
            const long long nr = pedido(c.cabecalho);
            itens(nr, {{601, "150"}, {602, "150"}});
            suporte::executar(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET %1 WHERE NR_SCPRA = ? AND ITEM = 1")
                                  .arg(QString::fromLatin1(c.item)),
                              {nr});
            const ItemSolicitacao listado = BUSCAR_ITENS_SOLICITACAO(nr).at(0);
            const QString antes = estado(nr);
            QString recusa;
            std::optional<QString> desfeita;
            if (crescer) {
                ItemGravado gravado;
                GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 601, QString(), Decimal(2), "NORMAL", SPS_AGUARDA.valor()}, nullptr,
                                            &gravado, &recusa);
                desfeita = gravado.POSICAO_DESFEITA;
            } else {
                const AlteracaoItem a = ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(7), "", listado);
                recusa = a.recusa;
                desfeita = a.posicaoDesfeita;
            }
            const QString qtde = QStringLiteral("7");  // 5 changed to 7, or grown by 2
            if (esperado == VOLTA) {
                EXPECT_EQ(recusa, "");
                EXPECT_EQ(estado(nr), qtde + "/" + qtde + "/150//") << "back to the analysis";
                ASSERT_TRUE(desfeita.has_value());
                EXPECT_TRUE(listado.celulas[7].isEmpty() ? desfeita->startsWith("STATUS >> 151")
                                                         : *desfeita == listado.celulas[7]);
            } else if (esperado == GRAVA) {
                EXPECT_EQ(recusa, "");
                EXPECT_FALSE(desfeita.has_value());
                EXPECT_TRUE(estado(nr).startsWith(qtde + "/" + qtde + "/")) << estado(nr).toStdString();
                EXPECT_EQ(estado(nr).section('/', 2), antes.section('/', 2)) << "the position as it was";
            } else {
                EXPECT_TRUE(recusa.contains(QString::fromUtf8(esperado))) << recusa.toStdString();
                EXPECT_TRUE(recusa.endsWith("NADA FOI GRAVADO")) << recusa.toStdString();
                EXPECT_EQ(estado(nr), antes) << "nothing written";
            }
        }
        SCOPED_TRACE(std::string(c.nome) + ", deleted and aborted");
        const long long nr = pedido(c.cabecalho);
        itens(nr, {{601, "150"}, {602, "150"}});
        suporte::executar(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET %1 WHERE NR_SCPRA = ? AND ITEM = 1")
                              .arg(QString::fromLatin1(c.item)),
                          {nr});
        const QStringList antes = retrato(nr);
        const QString excluida = EXCLUIR_ITEM_SOLICITACAO(nr, 601, 1, BUSCAR_ITENS_SOLICITACAO(nr).at(0));
        EXPECT_EQ(excluida.isEmpty(), c.excluir) << excluida.toStdString();
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND ITEM = 1", {nr}), c.excluir ? 0 : 1);
        if (c.excluir) continue;
        EXPECT_EQ(retrato(nr), antes);
        if (!c.abortar)
            mensagens.esperar(QString(excluida).replace(QStringLiteral("O ITEM NÃO PODE MAIS SER EXCLUIDO"),
                                                        QStringLiteral("A SOLICITAÇÃO NÃO PODE MAIS SER CANCELADA")),
                              OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(ABORTAR_SOLICITACAO(nr, QString::fromLatin1(c.cabecalho)), c.abortar);
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA", "NR_SCPRA = ? AND SIT_REG = 'X'", {nr}), c.abortar ? 1 : 0);
    }
}

// The supervisor approves (or rejects) what his position page showed: a quantity the requester
// changed meanwhile on another workstation (his change, or the stock lookup's growth of the part),
// committed first or still writing, refuses the position with nothing written and names the change.
// Before, the position compared the status alone (which a pending item's change leaves as it was),
// and the approval wrote the quantity its page showed beside the requester's new one.
TEST_F(Solicitacao, ThePositionStandsOnTheQuantityItsPageShowed)
{
    supervisorDo7();
    struct Caso {
        const char* nome;
        std::function<void(long long nr)> solicitante;  // run as 21, the requester
    };
    const Caso casos[] = {
        {"the requester's change",
         [](long long nr) {
             EXPECT_EQ(ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(10), "", BUSCAR_ITENS_SOLICITACAO(nr).at(0)).linhas,
                       1);
         }},
        {"the stock lookup's growth",
         [](long long nr) {
             EXPECT_EQ(GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 601, QString(), Decimal(5), "NORMAL", SPS_AGUARDA.valor()}), 1);
         }},
    };
    suporte::emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const Caso& c : casos) {
            for (const bool aprovar : {true, false}) {
                SCOPED_TRACE(std::string(c.nome) + (aprovar ? ", approved" : ", rejected"));
                const long long nr = pedido();
                itens(nr, {{601, "150"}, {602, "150"}});
                const ItemSolicitacao painel = BUSCAR_ITENS_SOLICITACAO(nr).at(0);  // "QTDE-SCPRA 5"
                mensagens.esperar(QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR %1 FOI ALTERADO EM OUTRA "
                                                 "ESTAÇÃO DESDE QUE FOI CONSULTADO NESTA TELA: QTDE SOL >> 5 PASSOU A "
                                                 "10. NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.")
                                      .arg(nr),
                                  OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
                bool gravado = true;
                suporte::aoRedor(aoMesmoTempo, [&] { c.solicitante(nr); }, [&] {
                    como("31", "3", [&] {
                        gravado = POSICIONAR_ITEM_SOLICITACAO(
                            {painel, aprovar, aprovar ? std::optional<Decimal>(Decimal(5)) : std::nullopt, "",
                             (aprovar ? SPS_APROVADA : SPS_REPROVADA).valor()});
                    });
                });
                EXPECT_FALSE(gravado);
                EXPECT_TRUE(mensagens.consumido());
                const auto rs = suporte::consultar(
                    "SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = 1", {nr});
                EXPECT_EQ(rs["QTDE_SOL"].texto(), "10");
                EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "10") << "no quantity written beside the requester's";
                EXPECT_EQ(rs["SPS"].inteiro(), 150);
                EXPECT_TRUE(rs["POSICAO_SCPRA"].ehNulo());
                EXPECT_TRUE(rs["CF_PSCPRA"].ehNulo()) << "nobody's approval over a quantity he did not see";
            }
        }
    });
}

// The conclusion stands on the items its list showed, every one decided: an item the requester
// took back to the analysis meanwhile (his change), one he deleted or a part he added refuses it,
// with nothing written and the change named. Before, the conclusion gave the request 151 over an
// item nobody decided.
TEST_F(Solicitacao, TheConclusionStandsOnTheItemsItsListShowed)
{
    supervisorDo7();
    struct Caso {
        const char* nome;
        std::function<void(long long nr)> solicitante;  // run as 21, the requester
        QString recusa;                                 // %1: the request
    };
    const QString consulte = QStringLiteral(" NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.");
    const Caso casos[] = {
        {"an approved item changed, back to the analysis",
         [](long long nr) {
             EXPECT_EQ(
                 ALTERAR_ITEM_SOLICITACAO(nr, 601, 1, Decimal(7), "", BUSCAR_ITENS_SOLICITACAO(nr).at(0)).posicaoDesfeita,
                 std::optional<QString>(QStringLiteral("APROVADA")));
         },
         QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR %1 FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO "
                        "NESTA TELA: QTDE SOL >> 5 PASSOU A 7 ; STATUS >> 151-APROVADA PASSOU A 150-AGUARDA "
                        "SUPERVISOR.") +
             consulte},
        {"an approved item deleted",
         [](long long nr) { EXPECT_EQ(EXCLUIR_ITEM_SOLICITACAO(nr, 602, 2, BUSCAR_ITENS_SOLICITACAO(nr).at(1)), ""); },
         QStringLiteral("O ITEM 2 DA SOLICITAÇÃO DE COMPRA NR %1 FOI EXCLUIDO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO "
                        "NESTA TELA.") +
             consulte},
        {"a part added",
         [](long long nr) {
             EXPECT_EQ(GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 999999, "CABO", Decimal(1), "NORMAL", SPS_AGUARDA.valor()}), 3);
         },
         QStringLiteral("O ITEM 3 FOI INCLUIDO NA SOLICITAÇÃO DE COMPRA NR %1 EM OUTRA ESTAÇÃO DESDE QUE FOI "
                        "CONSULTADA NESTA TELA.") +
             consulte},
    };
    suporte::emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            const long long nr = pedidoAprovado();
            const auto lista = BUSCAR_ITENS_SOLICITACAO(nr);
            ASSERT_TRUE(ITENS_DECIDIDOS(lista));
            mensagens.esperar(c.recusa.arg(nr), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            bool gravado = true;
            suporte::aoRedor(aoMesmoTempo, [&] { c.solicitante(nr); }, [&] {
                como("31", "3", [&] {
                    gravado = CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_APROVADA.valor(), "150", lista);
                });
            });
            EXPECT_FALSE(gravado);
            EXPECT_TRUE(mensagens.consumido());
            const auto rs = suporte::consultar("SELECT SPS, JUSTIFICATIVA FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {nr});
            EXPECT_EQ(rs["SPS"].inteiro(), 150) << "still under analysis";
            EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "PLACAS");
        }
    });
    // a second caller with an undecided item in its list is refused by the conclusion itself
    const long long nr = pedido();
    itens(nr, {{601, "151"}, {602, "150"}});
    mensagens.esperar(QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 TEM ITEM AINDA NÃO POSICIONADO PELO SUPERVISOR: "
                                     "APROVE OU REPROVE CADA ITEM ANTES DE CONCLUIR. NADA FOI GRAVADO")
                          .arg(nr),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    como("31", "3", [&] {
        EXPECT_FALSE(CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_APROVADA.valor(), "150", BUSCAR_ITENS_SOLICITACAO(nr)));
    });
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?", {nr})["SPS"].inteiro(), 150);
    // and the analysis's gate is asked by the writers themselves: the requester calling them directly
    const QString proprio = RECUSA_ANALISE_SOLICITACAO(21, nr);
    ASSERT_NE(proprio, "");
    mensagens.esperar(proprio, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(POSICIONAR_ITEM_SOLICITACAO(
        {BUSCAR_ITENS_SOLICITACAO(nr).at(1), true, Decimal(5), "", SPS_APROVADA.valor()}));
    mensagens.esperar(proprio, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_APROVADA.valor(), "150", BUSCAR_ITENS_SOLICITACAO(nr)));
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND CF_PSCPRA IS NOT NULL", {nr}), 0);
}

// A position from a page loaded before another step took the request out of the analysis (another
// workstation's conclusion, the requester's abort), committed first or still writing, is refused
// with nothing written. Before, the item still stood at the status the page loaded, and the
// position wrote into a concluded or cancelled request.
TEST_F(Solicitacao, APositionAfterTheRequestLeftTheAnalysisWritesNothing)
{
    supervisorDo7();
    struct Caso {
        const char* nome;
        std::function<void(long long nr)> outra;
        QString recusa;  // %1: the request
    };
    const Caso casos[] = {
        {"concluded by the supervisor on another workstation",
         [](long long nr) {
             como("31", "3", [nr] {
                 EXPECT_TRUE(
                     CONCLUIR_SOLICITACAO(nr, "ANALISADO", SPS_APROVADA.valor(), "150", BUSCAR_ITENS_SOLICITACAO(nr)));
             });
         },
         QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 NÃO ESTÁ MAIS EM ANÁLISE (STATUS >> 151-APROVADA): SUA ANÁLISE "
                        "JÁ FOI CONCLUIDA. NADA FOI GRAVADO")},
        {"aborted by the requester",
         [](long long nr) { EXPECT_TRUE(ABORTAR_SOLICITACAO(nr, "150")); },
         QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 FOI CANCELADA (OU EXCLUIDA) EM OUTRA ESTAÇÃO DESDE QUE FOI "
                        "CONSULTADA NESTA TELA. NADA FOI GRAVADO")},
    };
    suporte::emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            const long long nr = pedidoAprovado();
            const ItemSolicitacao painel = BUSCAR_ITENS_SOLICITACAO(nr).at(1);
            mensagens.esperar(c.recusa.arg(nr), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            bool gravado = true;
            suporte::aoRedor(aoMesmoTempo, [&] { c.outra(nr); }, [&] {
                como("31", "3", [&] {
                    gravado = POSICIONAR_ITEM_SOLICITACAO({painel, false, std::nullopt, "", SPS_REPROVADA.valor()});
                });
            });
            EXPECT_FALSE(gravado);
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND SPS = 163", {nr}), 0);
        }
    });
}

// A new item waits for the analysis (a requester of level 2 or less): once the request's analysis
// was concluded there is none to wait for, and the item is refused; one approved at once in the
// requester's name (above level 2) is written.
TEST_F(Solicitacao, ANewItemToAnalyseNeedsTheAnalysisStillOpen)
{
    const struct {
        const char* cabecalho;
        long long sps;  // the new item's, from the requester's level
        long long item; // 0: refused
    } casos[] = {{"150", 150, 2}, {"150", 151, 2}, {"151", 150, 0}, {"990", 150, 0}, {"151", 151, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cabecalho) + " " + std::to_string(c.sps));
        const long long nr = pedido(c.cabecalho);
        itens(nr, {{601, "151"}});
        QString recusa;
        EXPECT_EQ(GRAVAR_ITEM_ESTOQUE_SOLCPRA({nr, 602, QString(), Decimal(2), "NORMAL", c.sps}, nullptr, nullptr,
                                              &recusa),
                  c.item);
        EXPECT_EQ(recusa.isEmpty(), c.item != 0) << recusa.toStdString();
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ?", {nr}), c.item ? 2 : 1);
    }
}

}  // namespace
