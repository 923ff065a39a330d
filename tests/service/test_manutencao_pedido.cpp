// The parts order maintenance screen, both variants: the kinds and their open orders, an order's
// items, the change check of an item with the supervisor's authorisation, the item commands and
// the order's close, abort and deletion.

#include "bancada_teste.h"

#include "service/supervisor/KORVANTE_FRMCTRLE_TECNICO.h"
#include "service/parts/KORVANTE_FRMCMER_PECASERVICO.h"
#include "service/bench/bancada_telas_pendentes.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/passo_guardado.h"
#include "dialogs/telas.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMCMER_PECASERVICO;

namespace {

const QString SUPERVISOR = QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO");
const QString TECNICO = QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_TECNICO");
const QString AUTORIZACAO = QStringLiteral("SIS_FRMAUTORIZACAO");
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
const QString SEM_QUANTIDADE = QStringLiteral("FAVOR INFORMAR A QUANTIDADE !");
const QString CONFIRMA_EXCLUSAO = QStringLiteral("CONFIRMA A EXCLUSÃO DESSE PEDIDO ?");
const QString DIGITOS = QStringLiteral(
    "SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
    "SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL "
    "SELECT 8 UNION ALL SELECT 9");
const QString ABORTAR = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");

const char* const BOTOES[] = {"BTSAIR",        "BTCANCELAR",       "BTPESQUISAR", "BtAlterar",   "BtExcluir",
                              "BTESTOQUE",     "BTENCERRARPEDIDO", "BtAbortar",   "BTCONFIRMAR", "BTANULAR",
                              "BTALTERARITEM", "BTEXLUIRITEM",     "BtImp",       "BTDESCARTE",  "BTSTP"};

class ManutencaoPedido : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        bancada::abrirSessao(QStringLiteral("3401"), QStringLiteral("TECNICO MANUTENCAO"));
        dialogs::REGISTRAR_TELAS();
        oficina::textosDeStatus();
    }

    // The screen as its opener shows it: the supervisor's parts control or the technician's panel.
    static KORVANTE_FRMCMER_PECASERVICO& abrir(const QString& nome = TECNICO)
    {
        G_CONTEXTO = nome == SUPERVISOR ? QStringLiteral("SUPERVISOR TECNICO") : QStringLiteral("TECNICO");
        return static_cast<KORVANTE_FRMCMER_PECASERVICO&>(Registro::telaPorNome(nome));
    }

    static QStringList botoes(const KORVANTE_FRMCMER_PECASERVICO& t)
    {
        QStringList r;
        for (const char* b : BOTOES)
            if (t.controle(QString::fromLatin1(b))->isVisibleTo(const_cast<KORVANTE_FRMCMER_PECASERVICO*>(&t)))
                r << QString::fromLatin1(b);
        return r;
    }

    static int linhaCom(const ModeloGrade& g, int coluna, const QString& texto)
    {
        for (int l = 1; l < g.Rows(); ++l)
            if (g.TextMatrix(l, coluna) == texto) return l;
        return -1;
    }

    // The kind chosen and its open orders listed.
    static void listar(KORVANTE_FRMCMER_PECASERVICO& t, const QString& tipo)
    {
        escolherTexto(t, "CMBSEL", tipo);
        clicar(t, "BTPESQUISAR");
    }

    // The order chosen from its kind's list, and (alterar) taken up for a change.
    static void escolherPedido(KORVANTE_FRMCMER_PECASERVICO& t, const QString& tipo, const QString& pedido,
                               bool alterar = true)
    {
        listar(t, tipo);
        const int linha = linhaCom(*t.GRIDDADOS, 1, pedido);
        ASSERT_GT(linha, 0) << pedido.toStdString();
        clicarGrade(t, "GRIDDADOS", linha, 1);
        ASSERT_EQ(t.LBLPROCESSO->text(), "MOSTRAR");
        if (alterar) clicar(t, "BtAlterar");
    }

    // The item of that row picked and its quantity replaced; Confirmar.
    static void alterarItem(KORVANTE_FRMCMER_PECASERVICO& t, int linha, const QString& qtde)
    {
        clicarGrade(t, "GRIDPEDIDO", linha, 2);
        clicar(t, "BTALTERARITEM");
        t.TXTQTDE->clear();
        if (!qtde.isEmpty()) digitar(t, "TXTQTDE", qtde);
        clicar(t, "BTCONFIRMAR");
    }

    // The authorisation dialog answered with a login, or cancelled (empty login name).
    void responderAutorizacao(const QString& usuario, const QString& senha = {})
    {
        telas.aoAbrir(AUTORIZACAO, [usuario, senha](Form& f) {
            if (usuario.isEmpty()) {
                clicar(f, "BTCANCELAR");
                return;
            }
            digitar(f, "TXTUSUARIO", usuario);
            digitar(f, "TXTSENHA", senha);
            clicar(f, "BTCONFIRMAR");
        });
    }

    long long aberturas(const QString& tela) const
    {
        long long n = 0;
        for (const auto& a : telas.aberturas()) n += a.tela == tela;
        return n;
    }

    static QString qtde(const QString& tabela, const QString& condicao)
    {
        const db::Recordset rs = consultar("SELECT QTDE FROM " + tabela + " WHERE " + condicao);
        return rs.eof() ? QStringLiteral("(none)") : rs["QTDE"].texto();
    }
};

TEST_F(ManutencaoPedido, BothVariantsStartWithExitAndTheKindChoice)
{
    struct Caso {
        QString tela, contexto, formAtual;
    } const casos[] = {
        {TECNICO, "TECNICO", "CMER PECA SERVIÇO TECNICO"},
        {SUPERVISOR, "SUPERVISOR TECNICO", "CMER PECA SERVIÇO S.TECNICO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela.toStdString());
        auto& t = abrir(c.tela);
        EXPECT_EQ(G_FORM_ATUAL, c.formAtual);
        EXPECT_EQ(t.LBLFORMULARIO->text(), c.contexto);
        EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
        EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES DE SELEÇÃO"));
        EXPECT_EQ(itensCombo(t, "CMBSEL"),
                  (QStringList{"M01-VENDA DIRETA", "M09-VENDA REPARO", "M10-VENDA STP", "M99-OUTRAS SAIDAS"}));
        EXPECT_TRUE(t.GRIDDADOS->isVisibleTo(&t));
        EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 5), "STATUS");

        // each kind: its code, the number search on the internal control number, the list on request
        const std::pair<const char*, const char*> tipos[] = {
            {"M09-VENDA REPARO", "9"}, {"M10-VENDA STP", "10"}, {"M01-VENDA DIRETA", "1"}, {"M99-OUTRAS SAIDAS", "99"}};
        for (auto [tipo, codigo] : tipos) {
            escolherTexto(t, "CMBSEL", tipo);
            EXPECT_EQ(t.LBLTIPOPEDIDO->text(), codigo);
            EXPECT_NE(t.LBLPSE->text(), "0");
            EXPECT_FALSE(t.CMBSEL->isEnabled());
            EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
            EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
            EXPECT_EQ(t.TabIndex("TXTNUMERO"), 0);
            EXPECT_EQ(botoes(t), (QStringList{"BTSAIR", "BTCANCELAR", "BTPESQUISAR"}));
            clicar(t, "BTCANCELAR");
            EXPECT_TRUE(t.CMBSEL->isEnabled());
        }
        clicar(t, "BTSAIR");
        EXPECT_EQ(Registro::porNome(c.tela), nullptr);
    }
}

TEST_F(ManutencaoPedido, EachKindListsItsOpenOrdersWithSellerAndStatus)
{
    // exits of a seller without a user row and of none
    executar(
        "INSERT INTO estoque_ospe (NR_OSPE, DT_EM, CF_VDA, SIT_REG, SPS) VALUES "
        "(13, '2026-12-13', 3499, 'E', 120), (14, '2026-12-13', NULL, 'E', 120)");
    struct Caso {
        long long cus;
        QString tipo, pedido, cliente, vendedor, status;  // pedido empty: nothing listed
    } const casos[] = {
        // the requests and parts sales of the user alone
        {3401, "M10-VENDA STP", "000000901", "TECNICO", "TECNICO MANUTENCAO", oficina::textoStatus(120)},
        {3401, "M09-VENDA REPARO", "000003491", "CLIENTE MANUTENCAO LTDA", "TECNICO MANUTENCAO",
         oficina::textoStatus(120)},
        {3402, "M09-VENDA REPARO", {}, {}, {}, {}},
        // direct sales and other exits of every user
        {3401, "M01-VENDA DIRETA", "000005001", "CLIENTE BALCAO LTDA", "VENDEDOR BALCAO", oficina::textoStatus(115)},
        {3401, "M99-OUTRAS SAIDAS", "000000012", "SUPERVISOR TECNICO", "SUPERVISOR MANUTENCAO",
         oficina::textoStatus(120)},
        {3401, "M99-OUTRAS SAIDAS", "000000013", "SUPERVISOR TECNICO", "NÃO IDENTIFICADO", oficina::textoStatus(120)},
        {3401, "M99-OUTRAS SAIDAS", "000000014", "SUPERVISOR TECNICO", "", oficina::textoStatus(120)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tipo + " " + QString::number(c.cus)).toStdString());
        bancada::abrirSessao(QString::number(c.cus), QStringLiteral("USUARIO"));
        auto& t = abrir();
        if (c.pedido.isEmpty())
            mensagens.esperar("NÃO FOI SELECIONADO NENHUM REGISTRO !", OK_SOMENTE | INFORMACAO, TITULO_AVISO);
        listar(t, c.tipo);
        EXPECT_TRUE(mensagens.consumido());
        if (c.pedido.isEmpty()) {
            EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
            EXPECT_FALSE(t.BtImp->isVisibleTo(&t));
        } else {
            const int linha = linhaCom(*t.GRIDDADOS, 1, c.pedido);
            ASSERT_GT(linha, 0);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 0), QString::number(linha));
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 3), c.cliente);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 4), c.vendedor);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 5), c.status);
            // a second search numbers from 1 again
            clicar(t, "BTPESQUISAR");
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
        }
        clicar(t, "BTSAIR");
    }
    // another user's request is not the technician's to maintain
    bancada::abrirSessao(QStringLiteral("3402"), QStringLiteral("SUPERVISOR"));
    auto& t = abrir();
    mensagens.esperar("NÃO FOI SELECIONADO NENHUM REGISTRO !", OK_SOMENTE | INFORMACAO, TITULO_AVISO);
    listar(t, "M10-VENDA STP");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
}

TEST_F(ManutencaoPedido, TheListStopsAt2000OrdersAndSaysSoOnlyWhenMoreAreWaiting)
{
    const std::pair<int, bool> casos[] = {{2000, false}, {2001, true}};
    for (auto [pedidos, aviso] : casos) {
        SCOPED_TRACE(pedidos);
        executar("DELETE FROM estoque_ospe WHERE NR_OSPE >= 100000");
        // with order 12, as many open exits as the case asks
        executar(
            "INSERT INTO estoque_ospe (NR_OSPE, DT_EM, CF_VDA, SIT_REG, SPS) "
            "SELECT 100000 + n, '2026-12-01', 3402, 'E', 120 FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d AS n "
            "FROM (" +
                DIGITOS + ") a, (" + DIGITOS + ") b, (" + DIGITOS + ") c, (" + DIGITOS + ") e) x WHERE n < ?",
            {pedidos - 1});
        auto& t = abrir();
        if (aviso)
            mensagens.esperar(
                "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS "
                "FORMAS DE CONSULTA PARA ESTES ITEM");
        listar(t, "M99-OUTRAS SAIDAS");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.GRIDDADOS->Rows(), 2001);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(2000, 0), "2000");
        clicar(t, "BTSAIR");
    }
}

TEST_F(ManutencaoPedido, AnOrdersItemsShowTheirValuesReadOnly)
{
    struct Caso {
        QString tipo, pedido, numero, codigo, qtde, unitario, total;
    } const casos[] = {
        {"M01-VENDA DIRETA", "000005001", "5001", "P601", "3", "12,50", "37,50"},
        {"M09-VENDA REPARO", "000003491", "3491", "P601", "2", "12,50", "25,00"},
        // the request's items keep no part code of their own and no value
        {"M10-VENDA STP", "000000901", "901", "P601", "3", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        auto& t = abrir();
        escolherPedido(t, c.tipo, c.pedido, false);
        EXPECT_EQ(t.LBLNUMEROPEDIDO->text(), c.pedido);
        EXPECT_EQ(botoes(t), (QStringList{"BTSAIR", "BTCANCELAR", "BtAlterar", "BtExcluir"}));
        EXPECT_FALSE(t.GRIDPEDIDO->isEnabled());
        EXPECT_TRUE(t.GRIDPEDIDO->isVisibleTo(&t));
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 0), "1");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 1), c.numero);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), c.codigo);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "601");
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), c.qtde);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 5), c.unitario);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 6), c.total);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 7), oficina::textoStatus(c.tipo == "M01-VENDA DIRETA" ? 115 : 120));
        clicar(t, "BTSAIR");
    }
}

TEST_F(ManutencaoPedido, AQuantityChangeIsCheckedBeforeAnythingIsStored)
{
    struct Caso {
        QString qtde, mensagem;
        int estilo;
        QString titulo;
    } const casos[] = {
        {"", SEM_QUANTIDADE, OK_SOMENTE | INFORMACAO, TITULO_AVISO},
        {"0", SEM_QUANTIDADE, OK_SOMENTE | INFORMACAO, TITULO_AVISO},
        {"1,5", SEM_QUANTIDADE, OK_SOMENTE | INFORMACAO, TITULO_AVISO},
        {"2147483648", SEM_QUANTIDADE, OK_SOMENTE | INFORMACAO, TITULO_AVISO},
        // six more than the five units of the repair stock
        {"8", "NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO ", OK_SOMENTE, {}},
    };
    auto& t = abrir();
    escolherPedido(t, "M09-VENDA REPARO", "000003491");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.qtde.toStdString());
        mensagens.esperar(c.mensagem, c.estilo, c.titulo);
        alterarItem(t, 1, c.qtde);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_TRUE(t.BTCONFIRMAR->isVisibleTo(&t));  // the item stays open for a correction
        clicar(t, "BTANULAR");
    }
    EXPECT_EQ(qtde("osvda_arqpedido", "OSVDA = 3491 AND ITEM = 1"), "2");
    EXPECT_EQ(aberturas(AUTORIZACAO), 0);
}

TEST_F(ManutencaoPedido, MoreThanThePermittedQuantityNeedsTheSupervisor)
{
    // two of the permitted one already asked for: four is over the permitted quantity
    const QString pergunta = QStringLiteral(
        "A QTDE SOLICITADA >> 4  E MAIOR QUE A  DISPONIVEL PARA RETIRAR EM SERVIÇO QES >> "
        "-1 SENDO QUE A PERMITIDA E >> 1 E A JA SOLICITADA E >> 2 ,DESEJA MESMO "
        "SOLICITAR ESTA QTDE DE PEÇA ?");
    struct Caso {
        const char* nome;
        int resposta;
        QString usuario, senha, recusa;  // recusa: the dialog's message
        int estiloRecusa;
        QString tituloRecusa;
        QString qtde;  // stored afterwards
    } const casos[] = {
        {"no", RESP_NAO, {}, {}, {}, 0, {}, "2"},
        {"cancelled", RESP_SIM, {}, {}, {}, 0, {}, "2"},
        {"wrong password", RESP_SIM, "supman", "errada",
         QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"),
         OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"), "2"},
        {"technician", RESP_SIM, "tecman", "tec3401", core::MSG_SEM_CADASTRO_SUPERVISOR, OK_SOMENTE, {}, "2"},
        {"supervisor", RESP_SIM, "supman", "sup3402", {}, 0, {}, "4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = abrir();
        escolherPedido(t, "M09-VENDA REPARO", "000003491");
        mensagens.esperar(pergunta, SIM_NAO, TITULO_SUPERVISOR, c.resposta);
        if (!c.recusa.isEmpty()) mensagens.esperar(c.recusa, c.estiloRecusa, c.tituloRecusa);
        const long long antes = aberturas(AUTORIZACAO);
        responderAutorizacao(c.usuario, c.senha);
        alterarItem(t, 1, "4");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(aberturas(AUTORIZACAO) - antes, c.resposta == RESP_SIM ? 1 : 0);
        EXPECT_EQ(G_NIVEL_AUTORIZACAO, c.resposta == RESP_SIM ? "SUPERVISOR" : "");
        EXPECT_EQ(qtde("osvda_arqpedido", "OSVDA = 3491 AND ITEM = 1"), c.qtde);
        clicar(t, c.qtde == "4" ? "BTENCERRARPEDIDO" : "BTANULAR");
        if (c.qtde != "4") clicar(t, "BTENCERRARPEDIDO");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        G_NIVEL_AUTORIZACAO.clear();
        clicar(t, "BTSAIR");
    }
}

TEST_F(ManutencaoPedido, ItemCommandsActOnTheClickedItemOnly)
{
    auto& t = abrir();
    escolherPedido(t, "M10-VENDA STP", "000000901");
    // lowering the second of two items of the same part
    alterarItem(t, 2, "2");
    EXPECT_EQ(qtde("osvda_stp_arqpedido", "NR_STP = 901 AND ITEM = 1"), "3");
    EXPECT_EQ(qtde("osvda_stp_arqpedido", "NR_STP = 901 AND ITEM = 2"), "2");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(2, 4), "2");
    EXPECT_EQ(botoes(t), (QStringList{"BTENCERRARPEDIDO", "BtAbortar"}));

    // deleting: No keeps both, Yes removes the clicked one
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        clicarGrade(t, "GRIDPEDIDO", 1, 2);
        EXPECT_EQ(t.LBLAJUDA->text(), "TECLE EXCLUIR ITEM PARA EXCLUIR O ITEM ,TECLE ALTERAR ITEM PARA ALTERAR O ITEM");
        mensagens.esperar("Confirma a Exclusão do item do Pedido?", SIM_NAO, QStringLiteral("ATENÇÃO"), resposta);
        clicar(t, "BTEXLUIRITEM");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("osvda_stp_arqpedido", "NR_STP = 901"), resposta == RESP_SIM ? 1 : 2);
        EXPECT_TRUE(t.GRIDPEDIDO->isVisibleTo(&t));
    }
    EXPECT_EQ(qtde("osvda_stp_arqpedido", "NR_STP = 901 AND ITEM = 2"), "2");
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 2);

    // the only item left is not offered for deletion; a click on the caption row picks nothing
    clicarGrade(t, "GRIDPEDIDO", 0, 2);
    EXPECT_FALSE(t.BTALTERARITEM->isVisibleTo(&t));
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    EXPECT_EQ(botoes(t), (QStringList{"BtAbortar", "BTANULAR", "BTALTERARITEM"}));
    EXPECT_EQ(t.LBLAJUDA->text(), "TECLE ALTERAR ITEM PARA ALTERAR O ITEM");
}

TEST_F(ManutencaoPedido, AnOrderIsDeletedWholeOnlyWithTheAuthorisation)
{
    struct Caso {
        const char* nome;
        int resposta;
        QString usuario, senha;  // empty: the dialog is cancelled
        bool excluido;
    } const casos[] = {
        {"no", RESP_NAO, {}, {}, false},
        {"refused", RESP_SIM, {}, {}, false},
        {"authorised", RESP_SIM, "tecman", "tec3401", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = abrir(SUPERVISOR);
        escolherPedido(t, "M99-OUTRAS SAIDAS", "000000012", false);
        mensagens.esperar(CONFIRMA_EXCLUSAO, SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        responderAutorizacao(c.usuario, c.senha);
        G_AUTORIZADO = QStringLiteral("S");  // an earlier answer never carries over
        clicar(t, "BtExcluir");
        EXPECT_TRUE(mensagens.consumido());
        const long long resta = c.excluido ? 0 : 1;
        EXPECT_EQ(contar("estoque_ospe", "NR_OSPE = 12"), resta);
        EXPECT_EQ(contar("estoque_ospe_pedido", "NR_OSPE = 12"), resta);
        EXPECT_EQ(contar("estoque_ospe_pedido_reldados", "NR_OSPE = 12"), resta);
        EXPECT_EQ(t.LBLPROCESSO->text(), c.excluido ? "INICIAR" : "EXCLUIR");
        EXPECT_EQ(G_VER, "");
        clicar(t, c.excluido ? "BTSAIR" : "BTCANCELAR");
        if (!c.excluido) clicar(t, "BTSAIR");
    }
    // no stock comes back for an exit
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 601 AND SPS = 105"), 5);
}

TEST_F(ManutencaoPedido, ADeletionThatFailsHalfwayLeavesTheOrderWhole)
{
    auto& t = abrir(SUPERVISOR);
    escolherPedido(t, "M99-OUTRAS SAIDAS", "000000012", false);
    executar(
        "CREATE TRIGGER falha_ligacao BEFORE DELETE ON estoque_ospe_pedido_reldados FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ligacao presa'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS falha_ligacao"); }
    } remover;
    mensagens.esperar(CONFIRMA_EXCLUSAO, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    responderAutorizacao("supman", "sup3402");
    mensagens.esperarRelatorioErro(1, "K-0372-00105", "BTEXCLUIR_Click");
    EXPECT_THROW(clicar(t, "BtExcluir"), ProgramaEncerrado);
    EXPECT_EQ(contar("estoque_ospe", "NR_OSPE = 12"), 1);
    EXPECT_EQ(contar("estoque_ospe_pedido", "NR_OSPE = 12"), 1);
    EXPECT_EQ(contar("estoque_ospe_pedido_reldados", "NR_OSPE = 12"), 1);
}

TEST_F(ManutencaoPedido, AbortingIsTheDeletionWithItsQuestionFirst)
{
    struct Caso {
        const char* nome;
        int resposta;
        QString usuario, senha;
        bool excluido;
    } const casos[] = {
        {"cancel", RESP_CANCELAR, {}, {}, false},
        {"refused", RESP_OK, {}, {}, false},
        {"authorised", RESP_OK, "supman", "sup3402", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& t = abrir(SUPERVISOR);
        escolherPedido(t, "M09-VENDA REPARO", "000003491");
        mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), c.resposta);
        responderAutorizacao(c.usuario, c.senha);
        clicar(t, "BtAbortar");
        EXPECT_TRUE(mensagens.consumido());
        const long long resta = c.excluido ? 0 : 1;
        EXPECT_EQ(contar("osvda", "OSVDA = 3491"), resta);
        EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = 3491"), resta);
        EXPECT_EQ(contar("osvda_arqpedido_reldados", "OSVDA = 3491"), resta);
        if (c.excluido) {
            EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
            EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
        } else {
            // still being changed: its checks still apply
            EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
            EXPECT_EQ(botoes(t), (QStringList{"BTENCERRARPEDIDO", "BtAbortar"}));
            clicar(t, "BTENCERRARPEDIDO");
        }
        clicar(t, "BTSAIR");
    }
}

TEST_F(ManutencaoPedido, ClosingADirectSaleStampsItAndAVanishedSaleIsSkipped)
{
    auto& t = abrir();
    escolherPedido(t, "M01-VENDA DIRETA", "000005001");
    // the item is read again from the stored sale, and a direct sale's items are not deleted here
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    EXPECT_EQ(t.LBLDESCRPECA->text(), "PECA MANUTENCAO");
    EXPECT_EQ(t.LBLQTDE->text(), "3");
    EXPECT_FALSE(t.BTEXLUIRITEM->isVisibleTo(&t));
    clicar(t, "BTANULAR");
    clicar(t, "BTENCERRARPEDIDO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    const db::Recordset venda = consultar("SELECT SIT_REG, DT_AR, CF_AR, DIR, SPS FROM venda WHERE nVDA = 5001");
    ASSERT_FALSE(venda.eof());
    EXPECT_EQ(venda["SIT_REG"].texto(), "E");
    EXPECT_EQ(venda["DT_AR"].texto(), "17/12/2026");
    EXPECT_EQ(venda["CF_AR"].texto(), "3401");
    EXPECT_EQ(venda["DIR"].texto(), "17/12/2026-10:00:00");
    EXPECT_EQ(venda["SPS"].texto(), "115");

    escolherPedido(t, "M01-VENDA DIRETA", "000005001");
    executar("DELETE FROM venda WHERE nVDA = 5001");
    clicar(t, "BTENCERRARPEDIDO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(contar("venda", "nVDA = 5001"), 0);
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(ManutencaoPedido, AChangeOfAnOrderAnotherStationClosedIsNotStored)
{
    auto& t = abrir();
    escolherPedido(t, "M10-VENDA STP", "000000901");
    executar("UPDATE osvda_stp SET SPS = 999 WHERE NR_STP = 901");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    alterarItem(t, 1, "1");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(qtde("osvda_stp_arqpedido", "NR_STP = 901 AND ITEM = 1"), "3");
}

TEST_F(ManutencaoPedido, TheNumberSearchFiltersItsKeysAndGoesThroughTheStepGate)
{
    auto& t = abrir();
    escolherTexto(t, "CMBSEL", "M09-VENDA REPARO");
    // what each key kind takes, and the message of an empty number
    struct Caso {
        const char* opcao;
        QString digitado, fica, vazio;
    } const casos[] = {
        {"OPTCTRLI", "P0,.4p7x1", "P0471", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        {"OPTOS", "10P,.0x3", "1003", "FAVOR INFORMAR O NUMERO DA OS"},
        {"OPTSERIE", "SN-A1,x", "SNA1x", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        clicar(t, c.opcao);
        EXPECT_TRUE(t.TXTNUMERO->text().isEmpty() || QLatin1String(c.opcao) == QLatin1String("OPTSERIE"));
        t.TXTNUMERO->clear();
        mensagens.esperar(c.vazio);
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
        digitar(t, "TXTNUMERO", c.digitado);
        EXPECT_EQ(t.TXTNUMERO->text(), c.fica);
    }
    // switching to the serial keeps the number, to the other kinds empties it
    clicar(t, "OPTSERIE");
    EXPECT_EQ(t.TXTNUMERO->text(), "SNA1x");
    clicar(t, "OPTOS");
    EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());

    // an internal control number no open order has: the gate's refusal, the layout stays
    clicar(t, "OPTCTRLI");
    digitar(t, "TXTNUMERO", "P999999");
    mensagens.esperar(
        "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS "
        "INFORMADOS - POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO "
        "SEU SUPERVISOR , SE FOR ORDEM DE SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A "
        "EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)",
        OK_SOMENTE | INFORMACAO);
    teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.LBLOS->text(), "0");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(t.FRAOS->isVisibleTo(&t));

    // corrected, Enter again: the unit's order, and the screen shows it
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "P004711");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(t.LBLOS->text(), QString::number(oficina::OS_PRONTA));
    EXPECT_FALSE(t.FRAOS->isVisibleTo(&t));
    EXPECT_TRUE(t.TABGERAL->isVisibleTo(&t));
    EXPECT_EQ(t.LBLORDEMSERVICO->text(), QString::number(oficina::OS_PRONTA));
    EXPECT_EQ(botoes(t), (QStringList{"BTSAIR", "BTCANCELAR"}));
}

TEST_F(ManutencaoPedido, APartsSaleItemMeetsTheTechniciansPartRules)
{
    struct Caso {
        const char* nome;
        QString controle;  // the part's technical control row (BSTP, CPPN), empty: none
        QString qtde, mensagem;
        int estilo;
        QString titulo;
    } const casos[] = {
        // the technician still holds request 901 of the part
        {"pending request", "('NAO', 'N')", "3",
         "O SISTEMA DETECTOU QUE VOCE POSSUI UM PEDIDO DE STP ,QUE AINDA NÃO FOI RETIRADO COM A QTDE DE 3 EM PROCESSO "
         "DE "
         "STP ,POR FAVOR RETIRE AS PEÇAS PELO PEDIDO STP ,UTILIZE SUAS PEÇAS EM STP ,PARA DEPOIS SOLICITAR NOVO "
         "PEDIDO-POR FAVOR VERIFIQUE A SITUAÇÃO DO PEDIDO -> 901",
         OK_SOMENTE | INFORMACAO, "Erro de Validação - Anote o Erro .: 999999"},
        // a controlled part and no list row for the unit's product
        {"part access",
         "('SIM', 'S')",
         "3",
         "ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR VERIFIQUE COM O SEU SUPERVISOR A "
         "POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI "
         "CONTROLE DE ACESSO A PEÇA - CPPM",
         OK_SOMENTE,
         {}},
        // down to one while the order already has more than the permitted one: the question, No
        {"one already asked",
         {},
         "1",
         "ESTA PEÇA JA FOI SOLICITADA NESTA ORDEM DE SERVIÇO VOCE TEM >>(-1)PCS  DISPONIVEL PARA RETIRAR ,VOCE  "
         "SOLICITOU "
         ">>(1 )PCS ,MAIS VOCE JA TEM SOLICITADO EM OUTROS PEDIDO >> (2 )PCS ,E O MAXIMO PERMITIDO PARA ESTA PEÇA E "
         ">>(1 )PCS,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?",
         SIM_NAO,
         TITULO_SUPERVISOR},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM sis_produto_estoque_ctrltec WHERE CODPROD = 601");
        if (!c.controle.isEmpty())
            executar("INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN) VALUES (601, " +
                     c.controle.mid(1, c.controle.size() - 2) + ")");
        auto& t = abrir();
        escolherPedido(t, "M09-VENDA REPARO", "000003491");
        mensagens.esperar(c.mensagem, c.estilo, c.titulo, c.estilo == SIM_NAO ? RESP_NAO : -1);
        alterarItem(t, 1, c.qtde);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(qtde("osvda_arqpedido", "OSVDA = 3491 AND ITEM = 1"), "2");
        clicar(t, "BTANULAR");
        clicar(t, "BTENCERRARPEDIDO");
        clicar(t, "BTSAIR");
    }
    EXPECT_EQ(aberturas(AUTORIZACAO), 0);
}

TEST_F(ManutencaoPedido, AFormWithoutItsProcessesCannotLeaveTheStart)
{
    executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 300");
    mensagens.esperar("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");
    auto& t = abrir();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLSELECAO->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(t.CMBSEL->ListCount(), 0);
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
}

}  // namespace

TEST_F(ManutencaoPedido, TheTechniciansPanelOpensTheTechnicianVariant)
{
    clicar(tela<service::KORVANTE_FRMCTRLE_TECNICO>(), "BTREPAROPEDIDO");
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCMER_PECASERVICO_TECNICO");
    EXPECT_EQ(telas.aberturas().back().contexto, "TECNICO");
    EXPECT_TRUE(telas.aberturas().back().modal);
}
