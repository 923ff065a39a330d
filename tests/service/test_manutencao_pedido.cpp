// The parts order maintenance screen, both variants: the kinds and their open orders, an order's
// items, the change check of an item with the supervisor's authorisation, the item commands and
// the order's close, abort and deletion.

#include "bancada_teste.h"

#include "service/supervisor/KORVANTE_FRMCTRLE_TECNICO.h"
#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/parts/KORVANTE_FRMCMER_PECASERVICO.h"
#include "service/bench/bancada_telas_pendentes.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/passo_guardado.h"
#include "dialogs/telas.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "services/estoque.h"
#include "service/parts/manutencao_pedidos.h"
#include "service/parts/retirada_stp.h"
#include "services/estoque.h"
#include "support/familia.h"
#include "support/outra_estacao.h"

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
// The customer of the workshop's order 1001 (P004711), by its inbound document.
const QString CLIENTE_OS_PRONTA = QStringLiteral("CLIENTE CEM LTDA");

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

    // An open parts sale of technician 3401 for order 1001 (P004711), as the stock access window
    // writes one: no party of its own.
    static void vendaDaOsPronta(long long osvda, const char* data)
    {
        executar(
            "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, CF_VDA, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(?, 1001, 9, 9, 3401, 3401, ?, '10:00:00', 120, 'E')",
            {osvda, QString::fromLatin1(data)});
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

    // The order chosen from its kind's list and deleted whole: the question answered Yes and the
    // supervisor's authorisation given.
    void excluirComAutorizacao(KORVANTE_FRMCMER_PECASERVICO& t, const QString& tipo, const QString& pedido)
    {
        escolherPedido(t, tipo, pedido, false);
        mensagens.esperar(CONFIRMA_EXCLUSAO, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        responderAutorizacao("supman", "sup3402");
        clicar(t, "BtExcluir");
        EXPECT_TRUE(mensagens.consumido());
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
    // a parts sale as the stock access window writes it, naming no party: its service order's
    // customer is the one listed
    vendaDaOsPronta(3496, "2026-12-16");
    struct Caso {
        long long cus;
        QString tipo, pedido, cliente, vendedor, status;  // pedido empty: nothing listed
    } const casos[] = {
        // the requests and parts sales of the user alone
        {3401, "M10-VENDA STP", "000000901", "TECNICO", "TECNICO MANUTENCAO", oficina::textoStatus(120)},
        {3401, "M09-VENDA REPARO", "000003491", "CLIENTE MANUTENCAO LTDA", "TECNICO MANUTENCAO",
         oficina::textoStatus(120)},
        {3401, "M09-VENDA REPARO", "000003496", CLIENTE_OS_PRONTA, "TECNICO MANUTENCAO", oficina::textoStatus(120)},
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
    const QString reparo = QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO");
    struct Caso {
        QString tipo, pedido, numero, codigo, qtde, unitario, total;
        // the header: time, stock, sale, service order, serial, internal control, technician
        QStringList cabecalho;
    } const casos[] = {
        {"M01-VENDA DIRETA", "000005001", "5001", "P601", "3", "12,50", "37,50", {"", "", "", "", "", "", ""}},
        // the parts sale's unit
        {"M09-VENDA REPARO",
         "000003491",
         "3491",
         "P601",
         "2",
         "12,50",
         "25,00",
         {"11:00:00", reparo, QStringLiteral("VENDA PEÇAS OS"), "3490", "S3490", "P003490", "TECNICO MANUTENCAO"}},
        // the request's items keep no part code of their own and no value
        {"M10-VENDA STP",
         "000000901",
         "901",
         "P601",
         "3",
         "0",
         "0",
         {"09:30:00", reparo, QStringLiteral("SOLICITACAO TECNICA PEÇA"), "", "", "", "TECNICO MANUTENCAO"}},
    };
    executar("INSERT INTO os (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (3490, 'P003490', 'S3490', 'E')");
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
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "PECA MANUTENCAO") << "the part's name, not its key";
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), c.qtde);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 5), c.unitario);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 6), c.total);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 7), oficina::textoStatus(c.tipo == "M01-VENDA DIRETA" ? 115 : 120));
        EXPECT_EQ(QStringList({t.LBLHORA->text(), t.LBLTIPOESTOQUE->text(), t.LBLTIPOVENDA->text(),
                               t.LBLORDEMSERVICO->text(), t.LBLSERIEPECA->text(), t.LBLCTRLINTERNO->text(),
                               t.LBLTECNICO->text()}),
                  c.cabecalho);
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
        // six more than the five units of the repair stock: the refusal names the three figures
        {"8",
         QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> 8 "
                        "PEDE MAIS 6 PCS E O SALDO DISPONIVEL E >> 5 ,POR FAVOR SOLICITE A QTDE CORRETA !!!!"),
         OK_SOMENTE,
         {}},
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
    // five more free units of 601 on the shelf: the workshop's five are all ordered by its open
    // sale and request, and a rise takes from what is free
    for (int i = 0; i < 5; ++i)
        executar("INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) "
                 "VALUES (601, 0, 105, 'E', '', 0)");
    services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("601"));
    // two of the permitted one already asked for: four is over the permitted quantity
    const QString pergunta = QStringLiteral(
        "A QTDE SOLICITADA >> 4  E MAIOR QUE A  DISPONIVEL PARA RETIRAR EM SERVIÇO >> "
        "-1 SENDO QUE A QTDE PERMITIDA (QES) >> 1 E A JA SOLICITADA E >> 2 ,DESEJA MESMO "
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
        // the close says what the change wrote: the rise, or, refused or annulled, nothing
        EXPECT_EQ(t.LBLAJUDA->text(), service::MSG_MANUTENCAO_ENCERRADA(3491, c.qtde == "4"));
        EXPECT_TRUE(t.LBLAJUDA->text().contains(c.qtde == "4" ? QStringLiteral("AS ALTERAÇÕES JA ESTAVAM GRAVADAS")
                                                              : QStringLiteral("NENHUMA ALTERAÇÃO FOI GRAVADA")));
        G_NIVEL_AUTORIZACAO.clear();
        clicar(t, "BTSAIR");
    }
}

// The help line names what the screen offers at each step of an item: the item's commands while it
// is picked, the order's own once the item step is left (Alterar Item is gone with it).
TEST_F(ManutencaoPedido, TheHelpLineFollowsTheItemStep)
{
    auto& t = abrir();
    escolherPedido(t, "M09-VENDA REPARO", "000003491");
    const QString alterar = t.LBLAJUDA->text();
    EXPECT_TRUE(alterar.startsWith("TECLE ESTOQUE PARA INSERIR ITEMS AO PEDIDO"));
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    EXPECT_EQ(t.LBLAJUDA->text(), "TECLE ALTERAR ITEM PARA ALTERAR O ITEM");
    EXPECT_TRUE(t.visivel("BTALTERARITEM"));
    clicar(t, "BTANULAR");
    EXPECT_FALSE(t.visivel("BTALTERARITEM"));
    EXPECT_EQ(t.LBLAJUDA->text(), alterar) << "the help still named Alterar Item";
    EXPECT_EQ(t.TABGERAL->Tab(), KORVANTE_FRMCMER_PECASERVICO::ABA_PRODUTOS);
    EXPECT_TRUE(t.visivel("BTESTOQUE"));
    EXPECT_TRUE(t.visivel("BTENCERRARPEDIDO"));
}

// Changing an item's quantity hides Alterar Item and Excluir Item: the help then names what the
// step offers, for every kind.
TEST_F(ManutencaoPedido, TheQuantityStepsHelpNamesNoButtonItHid)
{
    const QString comEstoque = QStringLiteral(
        "AS ALTERAÇOES POSIVEIS SAO DE INCLUIR NOVOS ITEMS AO PEDIDO , OU ALTERAR A QTDE DE ITEMS EXISTENTES");
    const QString semEstoque = QStringLiteral(
        "INFORME A NOVA QTDE DO ITEM E TECLE CONFIRMAR ,OU TECLE ANULAR PARA VOLTAR AOS ITEMS DO PEDIDO");
    const std::pair<const char*, const char*> pedidos[] = {{"M09-VENDA REPARO", "000003491"},
                                                           {"M10-VENDA STP", "000000901"},
                                                           {"M01-VENDA DIRETA", "000005001"},
                                                           {"M99-OUTRAS SAIDAS", "000000012"}};
    for (auto [tipo, pedido] : pedidos) {
        SCOPED_TRACE(tipo);
        auto& t = abrir();
        escolherPedido(t, tipo, pedido);
        clicarGrade(t, "GRIDPEDIDO", 1, 2);
        clicar(t, "BTALTERARITEM");
        EXPECT_FALSE(t.visivel("BTALTERARITEM"));
        EXPECT_FALSE(t.visivel("BTEXLUIRITEM"));
        EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
        EXPECT_EQ(t.LBLAJUDA->text(),
                  QLatin1String(tipo) == QLatin1String("M09-VENDA REPARO") ||
                          QLatin1String(tipo) == QLatin1String("M10-VENDA STP")
                      ? comEstoque
                      : semEstoque);
        clicar(t, "BTANULAR");
        clicar(t, "BTENCERRARPEDIDO");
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
    EXPECT_EQ(botoes(t), (QStringList{"BTESTOQUE", "BTENCERRARPEDIDO", "BtAbortar"}));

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

// The deletion names no level, and still asks a superior: a supervisor other than the user logged in.
TEST_F(ManutencaoPedido, AnOrderIsDeletedWholeOnlyWithTheAuthorisation)
{
    struct Caso {
        const char* nome;
        const char* sessao;  // the user logged in
        int resposta;
        QString usuario, senha;  // empty: the dialog is cancelled
        QString recusa;          // the dialog's message
        bool excluido;
    } const casos[] = {
        {"no", "3401", RESP_NAO, {}, {}, {}, false},
        {"refused", "3401", RESP_SIM, {}, {}, {}, false},
        {"the requester himself, no supervisor", "3401", RESP_SIM, "tecman", "tec3401",
         core::MSG_SEM_CADASTRO_SUPERVISOR, false},
        {"a supervisor logged in, by himself", "3402", RESP_SIM, "supman", "sup3402", core::MSG_AUTORIZACAO_PROPRIA,
         false},
        {"the supervisor logged in under a second code, by himself", "3404", RESP_SIM, "supman", "sup3402",
         core::MSG_AUTORIZACAO_PROPRIA, false},
        {"another user's supervisor", "3401", RESP_SIM, "supman", "sup3402", {}, true},
    };
    // a second user code of the supervisor's own party
    executar(
        "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, SIT_REG) VALUES (3404, 'SUPERVISOR (2)', 3402, 3, 'E')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        core::Sessao sessao = core::SESSAO();
        sessao.CUS = QString::fromLatin1(c.sessao);
        core::DEFINIR_SESSAO(sessao);
        auto& t = abrir(SUPERVISOR);
        escolherPedido(t, "M99-OUTRAS SAIDAS", "000000012", false);
        mensagens.esperar(CONFIRMA_EXCLUSAO, SIM_NAO, QStringLiteral("ATENÇÃO"), c.resposta);
        if (!c.recusa.isEmpty()) mensagens.esperar(c.recusa);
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
            EXPECT_EQ(botoes(t), (QStringList{"BTESTOQUE", "BTENCERRARPEDIDO", "BtAbortar"}));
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
    EXPECT_EQ(t.LBLAJUDA->text(), "VENDA DIRETA NR >> 5001 ENCERRADA - O ENCERRAMENTO FOI GRAVADO NA VENDA")
        << "the close says what it did";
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

TEST_F(ManutencaoPedido, ADirectSaleClosedPastMidnightIsStampedWithTheNewDaysDateAndItsTime)
{
    auto& t = abrir();
    // the program took its day at the start, the 17th; the clock has gone on past midnight
    G_DATA_HOJE = QStringLiteral("17/12/2026");
    G_DATA_HOJE_ISO = QStringLiteral("2026-12-17");
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 18), QTime(0, 0, 5)));
    escolherPedido(t, "M01-VENDA DIRETA", "000005001");
    clicar(t, "BTENCERRARPEDIDO");
    const db::Recordset venda = consultar("SELECT DT_AR, DIR FROM venda WHERE nVDA = 5001");
    ASSERT_FALSE(venda.eof());
    EXPECT_EQ(venda["DT_AR"].texto(), "18/12/2026");
    EXPECT_EQ(venda["DIR"].texto(), "18/12/2026-00:00:05");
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
        // a serial as the units carry it, signs and all
        {"OPTSERIE", "SN-A1,x.", "SN-A1x", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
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
    EXPECT_EQ(t.TXTNUMERO->text(), "SN-A1x");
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

    // corrected, Enter again: the unit's order is found, and it has no open parts sale of the
    // technician's: he is told so, and the search stays
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "P004711");
    mensagens.esperar("NÃO HA PEDIDO M09-VENDA REPARO EM ABERTO PARA A ORDEM DE SERVIÇO 1001", OK_SOMENTE | INFORMACAO,
                      TITULO_AVISO);
    teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(t.LBLOS->text(), QString::number(oficina::OS_PRONTA));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.FRAOS->isVisibleTo(&t));
}

// The number search leads to the unit's open order of the kind as a pick in the list does: its
// header and items, and the order's commands; of several orders the list shows them to pick
// from; a kind whose orders keep no service order says the list is the way to them.
TEST_F(ManutencaoPedido, TheNumberSearchShowsTheUnitsOpenOrderOfTheKind)
{
    vendaDaOsPronta(3496, "2026-12-16");
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, vCPECA, SPS, SIT_REG, C_PECA) VALUES "
        "(3496, 1, 601, 1, 12.5, 120, 'E', 'P601')");
    auto buscar = [](KORVANTE_FRMCMER_PECASERVICO& t, const char* tipo) {
        escolherTexto(t, "CMBSEL", QString::fromLatin1(tipo));
        digitar(t, "TXTNUMERO", "P004711");
        teclar(t, "TXTNUMERO", 13);
    };
    {
        auto& t = abrir();
        buscar(t, "M09-VENDA REPARO");
        ASSERT_EQ(t.LBLPROCESSO->text(), "MOSTRAR");
        EXPECT_EQ(t.LBLNUMEROPEDIDO->text(), "000003496");
        EXPECT_EQ(t.LBLORDEMSERVICO->text(), "1001");
        EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P004711");
        EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), CLIENTE_OS_PRONTA);
        EXPECT_EQ(t.LBLEMITENTE->text(), "TECNICO MANUTENCAO");
        ASSERT_EQ(t.GRIDPEDIDO->Rows(), 2);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), "P601");
        EXPECT_EQ(botoes(t), (QStringList{"BTSAIR", "BTCANCELAR", "BtAlterar", "BtExcluir"}));
        clicar(t, "BTSAIR");
    }
    // a second open sale of the unit: both listed to pick from
    vendaDaOsPronta(3497, "2026-12-17");
    {
        auto& t = abrir();
        mensagens.esperar("A ORDEM DE SERVIÇO 1001 TEM 2 PEDIDOS M09-VENDA REPARO EM ABERTO - DE UM CLICK NO PEDIDO "
                          "DESEJADO NA LISTA",
                          OK_SOMENTE | INFORMACAO, TITULO_AVISO);
        buscar(t, "M09-VENDA REPARO");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
        ASSERT_EQ(t.GRIDDADOS->Rows(), 3);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "000003496");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 1), "000003497");
        clicarGrade(t, "GRIDDADOS", 2, 1);
        EXPECT_EQ(t.LBLPROCESSO->text(), "MOSTRAR");
        EXPECT_EQ(t.LBLNUMEROPEDIDO->text(), "000003497");
        clicar(t, "BTSAIR");
    }
    auto& t = abrir();
    mensagens.esperar("OS PEDIDOS M10-VENDA STP NÃO SÃO LIGADOS A UMA ORDEM DE SERVIÇO - TECLE Pesquisar PARA LISTAR OS "
                      "PEDIDOS EM ABERTO",
                      OK_SOMENTE | INFORMACAO, TITULO_AVISO);
    buscar(t, "M10-VENDA STP");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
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
         ">>(1 )PCS ,MAIS VOCE JA TEM SOLICITADO EM OUTROS PEDIDO >> (2 )PCS ,E A QTDE PERMITIDA (QES) >> 1 PCS "
         "PARA ESTA PEÇA,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?",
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

// --- a technician's parts request and the parts it delivered

// Technician 3401's request 902, the only order of part 601: its items (their quantities), the
// pick's counters of the part over its five units on the shelf (QPER, QTD_PEDIDO and QTD_STP raised
// by the pick), and the central stock's delivery of the first `entregues` items.
void pedidoStp(std::initializer_list<int> quantidades, int entregues)
{
    executar("DELETE FROM osvda_stp_arqpedido WHERE NR_STP = 901");
    executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3491");
    executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, OBSERVACAO, CUS, CF_VDA, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(902, 10, 'BANCADA 34', 3401, 3401, '2026-12-16', '10:00:00', 120, 'E')");
    int item = 0, total = 0;
    for (int q : quantidades) {
        ++item;
        total += q;
        executar(
            "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES (?, 902, ?, 601, ?, 0, 0, 0, 0, ?, 'E')",
            {9020 + item, item, q, item <= entregues ? 120 : 119});
    }
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_RSVA, QTD_STP, "
        "QTD_SALDO, SIT_REG) VALUES (601, 5, 5, ?, ?, 0, ?, ?, 'E')",
        {total, total, total, 5 - total});
    if (entregues > 0) suporte::passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", Valor(902)}});
    executar("UPDATE osvda_stp_arqpedido SET SPS = 120 WHERE NR_STP = 902 AND SPS = 119");
}

// The part's counters and where its units are: "QPER,QTD_PEDIDO,QTD_STP,QTD_ER | shelf,with 902".
QString estoque601()
{
    const db::Recordset c =
        consultar("SELECT QPER, QTD_PEDIDO, QTD_STP, QTD_ER FROM sis_produto_estoque_qtde WHERE CODPROD = 601");
    return QStringList{c["QPER"].texto(), c["QTD_PEDIDO"].texto(), c["QTD_STP"].texto(), c["QTD_ER"].texto()}.join(
               ',') +
           " | " + QString::number(contar("fiscal_lfrelestqserv", "CODPROD = 601 AND SPS = 105 AND NR_STP = 0")) + "," +
           QString::number(contar("fiscal_lfrelestqserv", "CODPROD = 601 AND SPS = 112 AND NR_STP = 902"));
}

// The same after the part's counters are worked out again from its orders and units.
QString estoque601Recalculado()
{
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        services::RECALCULAR_SALDO_ESTOQUE(QStringLiteral("601"));
    }
    return estoque601();
}

// The request's rows: "header status | item:status ...", "(none)" for a header gone.
QString pedido902()
{
    const db::Recordset h = consultar("SELECT SPS FROM osvda_stp WHERE NR_STP = 902");
    QStringList itens;
    for (db::Recordset i = consultar("SELECT ITEM, SPS FROM osvda_stp_arqpedido WHERE NR_STP = 902 ORDER BY ITEM");
         !i.eof(); i.moveNext())
        itens << i["ITEM"].texto() + ":" + i["SPS"].texto();
    return (h.eof() ? QStringLiteral("(none)") : h["SPS"].texto()) + " | " + itens.join(' ');
}

const QString COM_O_TECNICO = QStringLiteral(
    " ,AS PEÇAS ENTREGUES AO TECNICO AINDA ESTÃO COM ELE >> P601 PECA MANUTENCAO (2 PCS) ,DEVOLVA AS PEÇAS AO "
    "ESTOQUE (DEVOLVER PEÇA STP) OU RETIRE-AS PARA A ORDEM DE SERVIÇO ANTES DE EXCLUIR ");

TEST_F(ManutencaoPedido, TheSupervisorListsEveryTechniciansRequestsAndSalesTheTechnicianHisOwn)
{
    struct Caso {
        QString tela;
        long long cus;
        QString tipo, pedido;  // empty: nothing listed
    } const casos[] = {
        {SUPERVISOR, 3402, "M10-VENDA STP", "000000901"},
        {SUPERVISOR, 3402, "M09-VENDA REPARO", "000003491"},
        {TECNICO, 3402, "M10-VENDA STP", {}},
        {TECNICO, 3402, "M09-VENDA REPARO", {}},
        {TECNICO, 3401, "M10-VENDA STP", "000000901"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tela + " " + QString::number(c.cus) + " " + c.tipo).toStdString());
        bancada::abrirSessao(QString::number(c.cus), QStringLiteral("USUARIO"));
        auto& t = abrir(c.tela);
        if (c.pedido.isEmpty())
            mensagens.esperar("NÃO FOI SELECIONADO NENHUM REGISTRO !", OK_SOMENTE | INFORMACAO, TITULO_AVISO);
        listar(t, c.tipo);
        EXPECT_TRUE(mensagens.consumido());
        if (!c.pedido.isEmpty()) {
            const int linha = linhaCom(*t.GRIDDADOS, 1, c.pedido);
            ASSERT_GT(linha, 0);
            EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 4), "TECNICO MANUTENCAO") << "the technician's order";
        }
        clicar(t, "BTSAIR");
    }
}

// Parts the central stock delivered are with the technician: the request is not deleted (nor
// aborted), the message names them and how to give them back, and nothing moves.
TEST_F(ManutencaoPedido, ARequestWhosePartsAreWithTheTechnicianIsNotDeletedAndNamesThem)
{
    struct Caso {
        const char* nome;
        QString tela;
        long long cus;
        const char* comando;  // BtExcluir from the order shown, BtAbortar from the order being changed
    } const casos[] = {
        {"the technician deletes", TECNICO, 3401, "BtExcluir"},
        {"the technician aborts", TECNICO, 3401, "BtAbortar"},
        {"the supervisor deletes", SUPERVISOR, 3402, "BtExcluir"},
    };
    pedidoStp({2}, 1);
    const QString estoque = estoque601(), pedido = pedido902();
    ASSERT_EQ(estoque, "0,0,2,3 | 3,2");
    ASSERT_EQ(pedido, "120 | 1:112");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bancada::abrirSessao(QString::number(c.cus), QStringLiteral("USUARIO"));
        auto& t = abrir(c.tela);
        const bool abortar = QLatin1String(c.comando) == QLatin1String("BtAbortar");
        escolherPedido(t, "M10-VENDA STP", "000000902", abortar);
        if (abortar) mensagens.esperar(ABORTAR, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
        mensagens.esperar("NÃO E POSSIVEL EXCLUIR O PEDIDO STP 902" + COM_O_TECNICO + "O PEDIDO");
        clicar(t, QString::fromLatin1(c.comando));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(aberturas(AUTORIZACAO), 0) << "no authorisation is asked for a refused deletion";
        EXPECT_EQ(estoque601(), estoque);
        EXPECT_EQ(pedido902(), pedido);
        EXPECT_EQ(contar("osvda_stp_arqpedido", "NR_STP = 902 AND QTD_SALDO = 2"), 1);
        if (abortar) clicar(t, "BTENCERRARPEDIDO");
        else clicar(t, "BTCANCELAR");
        clicar(t, "BTSAIR");
    }
    // the same refusal when the parts were delivered after the order was shown
    EXPECT_EQ(service::EXCLUIR_PEDIDO_STP(902), "NÃO E POSSIVEL EXCLUIR O PEDIDO STP 902" + COM_O_TECNICO + "O PEDIDO");
    EXPECT_EQ(estoque601(), estoque);
    EXPECT_EQ(pedido902(), pedido);
}

// The parts of the request a bench took into a withdrawal it has not closed yet are in that
// withdrawal, not with the technician: the deletion of the request or of the item names the
// withdrawal and the unit it is for, and what to do with it; nothing moves.
TEST_F(ManutencaoPedido, ARequestWhosePartsAnOpenWithdrawalHoldsNamesTheWithdrawal)
{
    pedidoStp({2}, 1);
    const long long retirada = service::GRAVAR_ZXTEMP_OSVDA(QStringLiteral("1002"), 9, QStringLiteral("3401"));
    service::RetiradaStp r;
    r.PedServ = retirada;
    r.NR_STP = 902;
    r.IDpSTP = 9021;
    r.CODPROD = 601;
    r.QTDE = Decimal(2);
    r.SPS = 999;
    r.TE = QStringLiteral("3");
    r.cVDA = 9;
    ASSERT_EQ(service::GRAVAR_RETIRADA_STP(r), service::ResultadoRetirada::GRAVADA);
    const QString pedido = pedido902();
    const QString naRetirada =
        QStringLiteral(" ,AS PEÇAS ESTÃO NA RETIRADA DE PEÇAS NR >> %1 DA OS 1002 >> P601 PECA MANUTENCAO (2 PCS) ,QUE "
                       "AINDA NÃO FOI ENCERRADA: NA BANCADA (RETIRAR PEÇA) ENCERRE O PEDIDO OU DEVOLVA AS PEÇAS ANTES "
                       "DE EXCLUIR ")
            .arg(retirada);
    EXPECT_EQ(service::EXCLUIR_PEDIDO_STP(902), "NÃO E POSSIVEL EXCLUIR O PEDIDO STP 902" + naRetirada + "O PEDIDO");
    EXPECT_EQ(service::EXCLUIR_ITEM_STP(902, 601, 1),
              "NÃO E POSSIVEL EXCLUIR O ITEM 1 DO PEDIDO STP 902" + naRetirada + "O ITEM");
    EXPECT_EQ(pedido902(), pedido);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 601 AND NR_STP = 902 AND SPS = 639 AND NR_CTRLS = ?", {retirada}),
              2);
}

// Nothing of the request is with the technician: its items waiting for delivery go, with what
// their pick counted; an item that was given back (or settled) stays as it closed, and the
// request then closes.
TEST_F(ManutencaoPedido, ARequestNothingOfWhichIsWithTheTechnicianIsDeletedAndGivesBackItsPick)
{
    struct Caso {
        const char* nome;
        bool devolvido;  // item 1 was delivered and given back whole
        const char *pedido, *estoque;
    } const casos[] = {
        {"nothing delivered", false, "(none) | ", "0,0,0,5 | 5,0"},
        {"one item given back, one waiting", true, "999 | 1:121", "0,0,0,5 | 5,0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.devolvido) {
            pedidoStp({1, 2}, 0);
            // item 1 delivered and given back: its unit is on the shelf again and out of the request
            executar(
                "UPDATE osvda_stp_arqpedido SET QTD_SPE = 1, QTD_DEV = 1, QTD_SALDO = 0, SPS = 121 WHERE ITEM = 1");
            executar("UPDATE sis_produto_estoque_qtde SET QPER = 2, QTD_PEDIDO = 2, QTD_STP = 2");
        } else {
            pedidoStp({2, 1}, 0);
        }
        auto& t = abrir(SUPERVISOR);
        escolherPedido(t, "M10-VENDA STP", "000000902", false);
        mensagens.esperar(CONFIRMA_EXCLUSAO, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        responderAutorizacao("supman", "sup3402");
        clicar(t, "BtExcluir");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(pedido902(), c.pedido);
        EXPECT_EQ(estoque601(), c.estoque);
        EXPECT_EQ(estoque601Recalculado(), c.estoque) << "the counters the part's orders and units give";
        clicar(t, "BTSAIR");
        executar("DELETE FROM osvda_stp WHERE NR_STP = 902");
        executar("DELETE FROM osvda_stp_arqpedido WHERE NR_STP = 902");
        executar("DELETE FROM sis_produto_estoque_qtde WHERE CODPROD = 601");
    }
}

// An item whose parts are with the technician is not deleted, and says so before asking; an item
// waiting for delivery goes with what its pick counted.
TEST_F(ManutencaoPedido, AnItemWhosePartsAreWithTheTechnicianIsNotDeletedAWaitingOneGivesBackItsPick)
{
    pedidoStp({2, 1}, 1);
    ASSERT_EQ(pedido902(), "120 | 1:112 2:120");
    ASSERT_EQ(estoque601(), "1,1,3,3 | 3,2");
    auto& t = abrir();
    escolherPedido(t, "M10-VENDA STP", "000000902");
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    mensagens.esperar("NÃO E POSSIVEL EXCLUIR O ITEM 1 DO PEDIDO STP 902" + COM_O_TECNICO + "O ITEM");
    clicar(t, "BTEXLUIRITEM");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(pedido902(), "120 | 1:112 2:120");
    EXPECT_EQ(estoque601(), "1,1,3,3 | 3,2");

    clicarGrade(t, "GRIDPEDIDO", 2, 2);
    mensagens.esperar("Confirma a Exclusão do item do Pedido?", SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    clicar(t, "BTEXLUIRITEM");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(pedido902(), "120 | 1:112");
    EXPECT_EQ(estoque601(), "0,0,2,3 | 3,2") << "the waiting item's pick given back, the delivered item's units kept";
    EXPECT_EQ(estoque601Recalculado(), "0,0,2,3 | 3,2");
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 2);
}

// --- parts from the stock

// The stock access window of an order under maintenance: the hand-over it shows and the part found
// by its name, clicked and confirmed with a quantity; the order's items it lists afterwards, and back.
struct AcrescimoEstoque {
    QString pedido, tipo, os, peca, qtde;
    QStringList itens;  // the order's items the window lists after the pick, column 2 of its grid
};

// Part 602, a second part of the repair stock with five free units that no request waits for,
// and the repair stock's units and counters of part 601 (ten more free units).
void pecasDoEstoque()
{
    executar("UPDATE sis_produto SET NCM = '85322200' WHERE CODPROD = 601");
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, SIT_REG) VALUES "
        "(602, 'P602', 'PECA NOVA MANUTENCAO', 'E', '85322200', 'E')");
    executar("INSERT INTO sis_produto_estoque (CODPROD, ER, TE, SIT_REG) VALUES (602, 'S', 3, 'E')");
    executar("UPDATE sis_produto_estoque SET cPE = 3710 WHERE CODPROD IN (601, 602)");
    executar("INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES (602, 'NAO', 'N', 5)");
    executar(
        "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, SIT_REG) VALUES "
        "(601, 15, 12, 1, 'E'), (602, 9, 6, 1, 'E')");
    for (int i = 0; i < 10; ++i)
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(?, 0, 105, 'E', '', 0)",
            {i < 5 ? 602 : 601});
    for (int i = 0; i < 5; ++i)
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(601, 0, 105, 'E', '', 0)");
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_RSVA, QTD_STP, "
        "QTD_SALDO, SIT_REG) VALUES (601, 15, 15, 8, 8, 0, 6, 7, 'E'), (602, 5, 5, 0, 0, 0, 0, 5, 'E')");
    // the unit of parts sale 3491's service order, which takes up to five of part 601
    executar("INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (3490, 602, 'P003490', 'S3490', 'E')");
    executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (601, '602', 5, 'E')");
}

// The part's counters: "QPER,QTD_PEDIDO,QTD_STP".
QString pedidos(long long codprod)
{
    const db::Recordset c =
        consultar("SELECT QPER, QTD_PEDIDO, QTD_STP FROM sis_produto_estoque_qtde WHERE CODPROD = ?", {codprod});
    return QStringList{c["QPER"].texto(), c["QTD_PEDIDO"].texto(), c["QTD_STP"].texto()}.join(',');
}

// The order's items: "item:part:quantity:status ..." (the values of a sale's items after a bar).
QString itensDoPedido(const QString& tabela, const QString& chave, long long numero)
{
    const bool venda = tabela == "osvda_arqpedido";
    QStringList r;
    for (db::Recordset i = consultar("SELECT * FROM " + tabela + " WHERE " + chave + " = ? ORDER BY ITEM", {numero});
         !i.eof(); i.moveNext())
        r << i["ITEM"].texto() + ":" + i["CODPROD"].texto() + ":" + i["QTDE"].texto() + ":" + i["SPS"].texto() +
                 (venda ? "|" + i["vCPECA"].texto() + "|" + i["vUnCom"].texto() : QString());
    return r.join(' ');
}

TEST_F(ManutencaoPedido, EstoqueAddsPartsFromTheStockToAPartsSaleOrARequest)
{
    pecasDoEstoque();
    struct Caso {
        const char* nome;
        QString tela, tipo, pedido;
        const char* preparo;  // what the order holds besides the fixture's (empty: nothing)
        QString peca, qtde;
        QString os;  // the service order the window shows the parts for
        QString tabela, chave;
        long long numero, codprod;
        QString itens, contadores;
    } const casos[] = {
        // the sale's waiting item of the part takes the quantity
        {"a waiting item of a parts sale", TECNICO, "M09-VENDA REPARO", "000003491", "", "PECA MANUTENCAO", "2",
         "3490", "osvda_arqpedido", "OSVDA", 3491, 601, "1:601:4:120|12,5|", "10,10,6"},
        // an item closed stays as it closed: the part takes a new item, valued as the stock window does
        {"a parts sale whose item of the part closed", SUPERVISOR, "M09-VENDA REPARO", "000003491",
         "UPDATE osvda_arqpedido SET SPS = 999 WHERE OSVDA = 3491", "PECA MANUTENCAO", "1", "3490", "osvda_arqpedido",
         "OSVDA", 3491, 601, "1:601:2:999|12,5| 2:601:1:120|12|12", "7,7,6"},
        // a request takes a new item waiting for the central stock's delivery, held for it
        {"a technician's request", TECNICO, "M10-VENDA STP", "000000901", "", "PECA NOVA MANUTENCAO", "2", "",
         "osvda_stp_arqpedido", "NR_STP", 901, 602, "1:601:3:120 2:601:3:120 3:602:2:120", "2,2,2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // each case from the fixture's orders and counters
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3491 AND ITEM > 1");
        executar("UPDATE osvda_arqpedido SET QTDE = 2, SPS = 120 WHERE OSVDA = 3491");
        executar("UPDATE sis_produto_estoque_qtde SET QPER = 8, QTD_PEDIDO = 8, QTD_STP = 6 WHERE CODPROD = 601");
        if (*c.preparo) executar(QString::fromLatin1(c.preparo));
        const QString antes = pedidos(c.codprod);
        auto& t = abrir(c.tela);
        escolherPedido(t, c.tipo, c.pedido);
        EXPECT_TRUE(t.LBLAJUDA->text().startsWith("TECLE ESTOQUE PARA INSERIR ITEMS AO PEDIDO"));
        EXPECT_EQ(botoes(t), (QStringList{"BTESTOQUE", "BTENCERRARPEDIDO", "BtAbortar"}));
        QStringList listados;
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
            auto& j = static_cast<service::KORVANTE_FRMACESSO_ESTOQUE&>(f);
            EXPECT_EQ(G_CONTEXTO, QStringLiteral("MANUTENÇÃO PEDIDO"));
            EXPECT_EQ(j.LBLENTRFORM->text(), QStringLiteral("MANUTENÇÃO PEDIDO"));
            EXPECT_EQ(j.LBLcVDA->text(), c.tipo == "M10-VENDA STP" ? "10" : "9");
            EXPECT_EQ(j.LBLNRPEDIDO->text(), QString::number(c.numero));
            EXPECT_TRUE(j.visivel("LBLNRPEDIDO"));
            EXPECT_EQ(j.LBLMPEDIDO->text(), "NR PEDIDO >>");
            EXPECT_EQ(j.BTVOLTAR->text(), "VOLTAR");
            EXPECT_EQ(j.LBLOS->text(), c.os);
            digitar(j, "TXTPESQUISA", c.peca);
            teclar(j, "TXTPESQUISA", 13);
            ASSERT_GE(j.GRIDESTOQUE->Rows(), 2);
            ASSERT_EQ(j.GRIDESTOQUE->TextMatrix(1, 1), c.peca);
            clicarGrade(j, "GRIDESTOQUE", 1, 1);
            ASSERT_EQ(j.LBLPROCESSO->text(), "SEL");
            digitar(j, "TXTQTDE", c.qtde);
            clicar(j, "BTCONFIRMAR");
            EXPECT_EQ(j.LBLPROCESSO->text(), "ADICIONAR");
            for (int l = 1; l < j.GRIDPEDIDO->Rows(); ++l) listados << j.GRIDPEDIDO->TextMatrix(l, 2);
            clicar(j, "BTVOLTAR");
        });
        clicar(t, "BTESTOQUE");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(itensDoPedido(c.tabela, c.chave, c.numero), c.itens);
        EXPECT_EQ(pedidos(c.codprod), c.contadores) << "the pick counted as ordered, from " << antes.toStdString();
        {
            // as the part's orders and units count it
            core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
            services::RECALCULAR_SALDO_ESTOQUE(QString::number(c.codprod));
        }
        EXPECT_EQ(pedidos(c.codprod), c.contadores) << "the counters the part's orders give";
        EXPECT_EQ(listados.size(), c.itens.count(' ') + 1) << "the window lists the order's items";
        // back on the order being changed: its items as stored, left only by the close or the abort
        EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
        EXPECT_EQ(t.GRIDPEDIDO->Rows() - 1, c.itens.count(' ') + 1) << "the item grid reloaded";
        EXPECT_EQ(botoes(t), (QStringList{"BTESTOQUE", "BTENCERRARPEDIDO", "BtAbortar"}));
        // a later change of an item keeps its check
        mensagens.esperar(SEM_QUANTIDADE, OK_SOMENTE | INFORMACAO, TITULO_AVISO);
        alterarItem(t, 1, "0");
        EXPECT_TRUE(mensagens.consumido());
        clicar(t, "BTANULAR");
        clicar(t, "BTENCERRARPEDIDO");
        clicar(t, "BTSAIR");
    }
}

// Closed on another workstation while the part was chosen: nothing is added, and the window says so.
TEST_F(ManutencaoPedido, APartIsNotAddedToAnOrderClosedMeanwhile)
{
    pecasDoEstoque();
    const QString antes = pedidos(602);
    auto& t = abrir();
    escolherPedido(t, "M10-VENDA STP", "000000901");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
        auto& j = static_cast<service::KORVANTE_FRMACESSO_ESTOQUE&>(f);
        digitar(j, "TXTPESQUISA", "PECA NOVA MANUTENCAO");
        teclar(j, "TXTPESQUISA", 13);
        clicarGrade(j, "GRIDESTOQUE", 1, 1);
        digitar(j, "TXTQTDE", "1");
        executar("UPDATE osvda_stp SET SPS = 999 WHERE NR_STP = 901");
        mensagens.esperar("O PEDIDO NR >> 901 NÃO ESTA MAIS EM ABERTO ,NÃO E POSSIVEL INCLUIR PEÇAS NELE");
        clicar(j, "BTCONFIRMAR");
        EXPECT_EQ(j.LBLPROCESSO->text(), "SEL");
        clicar(j, "BTVOLTAR");
    });
    clicar(t, "BTESTOQUE");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(itensDoPedido("osvda_stp_arqpedido", "NR_STP", 901), "1:601:3:120 2:601:3:120");
    EXPECT_EQ(pedidos(602), antes);
}

// --- what one workstation writes, another's save from its screen does not undo

// Parts sale 3491 as the issue found it: item 1 of part 601 × 2 and item 2 of part 602 × 1, both
// waiting for their parts (120) at 12,50 and 6,00, its header summing them; the parts' counters
// count both as ordered over the stock of pecasDoEstoque.
void vendaDeDoisItens()
{
    pecasDoEstoque();
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, vCPECA, vUnCom, SPS, SIT_REG, C_PECA) VALUES "
        "(3491, 2, 602, 1, 6, 7.8, 120, 'E', 'P602')");
    executar("UPDATE osvda_arqpedido SET vUnCom = 16.25 WHERE OSVDA = 3491 AND ITEM = 1");
    executar("UPDATE osvda SET vTotCPECA = 31, vTotPROD = 40.3 WHERE OSVDA = 3491");
    executar("UPDATE sis_produto_estoque_qtde SET QPER = 1, QTD_PEDIDO = 1, QTD_SALDO = 4 WHERE CODPROD = 602");
}

// Another workstation's pick of `qtde` of a part into the parts sale 3491, as the stock window
// writes it from the maintenance.
void escolherNaVenda(long long codprod, int qtde)
{
    service::EscolhaPeca e;
    e.PedServ = 3491;
    e.CODPROD = codprod;
    e.QTDE = Decimal(qtde);
    e.vCPECA = Decimal(12);
    e.vUnCom = Decimal(12);
    e.SPS = 120;
    e.TE = QStringLiteral("3");
    e.cVDA = 9;
    EXPECT_EQ(service::GRAVAR_ESCOLHA_PEDIDO_SERVICO(e), service::ResultadoEscolha::GRAVADA);
}

// The item change and the item deletion hand their writer the item as the grid showed it; another
// workstation's pick into it in between (committed before the save, or still writing during it)
// stays, and the save says what changed and writes nothing: before, the change wrote the quantity
// typed over the pick and the deletion took the pick with it, and no one was told.
TEST_F(ManutencaoPedido, AnItemAnotherWorkstationPickedIntoMeanwhileIsNeitherChangedNorDeleted)
{
    const QString recusa = QStringLiteral(
        "O ITEM 1 DO PEDIDO NR >> 3491 (P601 PECA MANUTENCAO) FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO "
        "NESTA TELA: QTDE >> 2 PASSOU A 4. NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.");
    vendaDeDoisItens();
    emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const bool excluir : {false, true}) {
            SCOPED_TRACE(excluir ? "Excluir Item Pedido" : "ALTERAR");
            executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3491 AND ITEM > 2");
            executar("UPDATE osvda_arqpedido SET QTDE = 2 WHERE OSVDA = 3491 AND ITEM = 1");
            executar("UPDATE sis_produto_estoque_qtde SET QPER = 8, QTD_PEDIDO = 8, QTD_SALDO = 7 WHERE CODPROD = 601");
            auto& t = abrir();
            escolherPedido(t, "M09-VENDA REPARO", "000003491");
            clicarGrade(t, "GRIDPEDIDO", 1, 2);
            if (!excluir) {
                clicar(t, "BTALTERARITEM");
                t.TXTQTDE->clear();
                digitar(t, "TXTQTDE", "3");
            }
            // A picks two more of the part into the item B has on screen at 2
            aoRedor(
                aoMesmoTempo, [] { escolherNaVenda(601, 2); },
                [&] {
                    if (excluir) {
                        mensagens.esperar("Confirma a Exclusão do item do Pedido?", SIM_NAO, QStringLiteral("ATENÇÃO"),
                                          RESP_SIM);
                        mensagens.esperar(recusa);
                        clicar(t, "BTEXLUIRITEM");
                    } else {
                        mensagens.esperar(recusa, OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO"));
                        clicar(t, "BTCONFIRMAR");
                    }
                });
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(itensDoPedido("osvda_arqpedido", "OSVDA", 3491), "1:601:4:120|12,5|16,25 2:602:1:120|6|7,8");
            EXPECT_EQ(pedidos(601), "10,10,6") << "A's pick counted, nothing of B's";
            // the grid shows the item as it stands now
            EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), "4");
            clicar(t, "BTENCERRARPEDIDO");
            clicar(t, "BTSAIR");
        }
    });
}

// A deleted item of a parts sale gives back what its pick counted as ordered, and the sale's
// totals follow the items left; deleting the whole sale gives back every waiting item's pick.
TEST_F(ManutencaoPedido, AnItemDeletedFromAPartsSaleTakesItsTotalsAndItsCountersWithIt)
{
    vendaDeDoisItens();
    const auto saldo = [](long long codprod) {
        return consultar("SELECT QTD_SALDO FROM sis_produto_estoque_qtde WHERE CODPROD = ?", {codprod})["QTD_SALDO"]
            .texto();
    };
    auto& t = abrir();
    escolherPedido(t, "M09-VENDA REPARO", "000003491");
    clicarGrade(t, "GRIDPEDIDO", 2, 2);
    mensagens.esperar("Confirma a Exclusão do item do Pedido?", SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    clicar(t, "BTEXLUIRITEM");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(itensDoPedido("osvda_arqpedido", "OSVDA", 3491), "1:601:2:120|12,5|16,25");
    const db::Recordset h = consultar("SELECT vTotCPECA, vTotPROD FROM osvda WHERE OSVDA = 3491");
    EXPECT_EQ(h["vTotCPECA"].texto(), "25");
    EXPECT_EQ(h["vTotPROD"].texto(), "32,5");
    EXPECT_EQ(pedidos(602), "0,0,0");
    EXPECT_EQ(saldo(602), "5");
    EXPECT_EQ(pedidos(601), "8,8,6") << "the other item's part stays ordered";

    // the whole sale: its waiting item's pick comes back too
    clicar(t, "BTENCERRARPEDIDO");
    excluirComAutorizacao(t, "M09-VENDA REPARO", "000003491");
    EXPECT_EQ(contar("osvda", "OSVDA = 3491"), 0);
    EXPECT_EQ(pedidos(601), "6,6,6");
    {
        // the counters as the part's orders and units count them
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        services::RECALCULAR_SALDO_ESTOQUE(QStringLiteral("601"));
        services::RECALCULAR_SALDO_ESTOQUE(QStringLiteral("602"));
    }
    EXPECT_EQ(pedidos(602), "0,0,0");
    EXPECT_EQ(saldo(602), "5");
}

// A direct sale deleted takes the items its order lists (VENDA_PEDIDO) with its header and detail
// rows: another workstation's maintenance lists none of them afterwards. Before, the sale was gone
// and its item still listed.
TEST_F(ManutencaoPedido, ADirectSaleDeletedTakesTheItemsItsOrderListed)
{
    auto& t = abrir(SUPERVISOR);
    excluirComAutorizacao(t, "M01-VENDA DIRETA", "000005001");
    EXPECT_EQ(contar("venda", "nVDA = 5001"), 0);
    EXPECT_EQ(contar("venda_pedido", "nVDA = 5001"), 0);
    std::size_t listados = 1;
    {
        OutraEstacao outra(
            [&] { listados = service::ITENS_PEDIDO_SERVICO(*service::TIPO_PEDIDO_SERVICO(1), 5001).size(); });
    }
    EXPECT_EQ(listados, 0u);
}

// A rise refused for the balance names the quantity typed, as the change check's own message
// does: 3 typed over an item of 2 reads "A QTDE INFORMADA >> 3", not the rise of 1.
TEST_F(ManutencaoPedido, ARefusedRiseNamesTheQuantityTyped)
{
    vendaDeDoisItens();
    // the part's last free unit taken meanwhile: the writer's balance under its lock is 0
    executar("UPDATE sis_produto_estoque_qtde SET QTD_ATUAL = 8, QTD_SALDO = 0 WHERE CODPROD = 601");
    const auto& tipo = *service::TIPO_PEDIDO_SERVICO(9);
    const service::ItemMostrado item = service::ITENS_PEDIDO_SERVICO(tipo, 3491).at(0).mostrado;
    // the figures the change's check names: the quantity typed, the rise and the balance
    EXPECT_EQ(service::ALTERAR_QTDE_ITEM_PEDIDO(tipo, 3491, item, Decimal(3)),
              QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> "
                             "3 PEDE MAIS 1 PCS E O SALDO DISPONIVEL E >> 0 ,POR FAVOR SOLICITE A QTDE CORRETA !!!!"));
    EXPECT_EQ(qtde("osvda_arqpedido", "OSVDA = 3491 AND ITEM = 1"), "2");
}

// A direct sale and an exit order take no parts from the stock window: no Estoque, nor its hint.
TEST_F(ManutencaoPedido, DirectSalesAndExitOrdersOfferNoStock)
{
    const std::pair<const char*, const char*> casos[] = {{"M01-VENDA DIRETA", "000005001"},
                                                         {"M99-OUTRAS SAIDAS", "000000012"}};
    for (auto [tipo, pedido] : casos) {
        SCOPED_TRACE(tipo);
        auto& t = abrir();
        escolherPedido(t, tipo, pedido);
        EXPECT_EQ(botoes(t), (QStringList{"BTENCERRARPEDIDO", "BtAbortar"}));
        EXPECT_TRUE(t.LBLAJUDA->text().startsWith("DE UM DUPLO CLICK NO ITEM DA GRID"));
        clicarGrade(t, "GRIDPEDIDO", 1, 2);
        clicar(t, "BTANULAR");
        EXPECT_FALSE(t.BTESTOQUE->isVisibleTo(&t));
        clicar(t, "BTENCERRARPEDIDO");
        clicar(t, "BTSAIR");
    }
}

// The stock label of the picked item shows the part's counters and hides them again.
TEST_F(ManutencaoPedido, TheStockLabelTogglesThePartsStockDetail)
{
    pecasDoEstoque();
    auto& t = abrir();
    escolherPedido(t, "M09-VENDA REPARO", "000003491");
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    ASSERT_TRUE(t.LBLMESTOQUE->isVisibleTo(&t));
    EXPECT_EQ(t.LBLMESTOQUE->text(), "ESTOQUE");
    EXPECT_FALSE(t.FRAESTOQUE->isVisibleTo(&t));
    clicar(t, "LBLMESTOQUE");
    EXPECT_EQ(t.LBLMESTOQUE->text(), "ESTQ.DET");
    EXPECT_TRUE(t.FRAESTOQUE->isVisibleTo(&t));
    EXPECT_EQ(QStringList({t.LBLESTOQUETOTAL->text(), t.LBLESTOQUEREPARO->text(), t.LBLESTOQUEPEDIDO->text(),
                           t.LBLESTOQUESTP->text(), t.LBLESTOQUESALDO->text()}),
              QStringList({"15", "15", "8", "6", "7"}));
    clicar(t, "LBLMESTOQUE");
    EXPECT_EQ(t.LBLMESTOQUE->text(), "ESTOQUE");
    EXPECT_FALSE(t.FRAESTOQUE->isVisibleTo(&t));
    // another item picked starts from the label, its detail hidden
    clicar(t, "LBLMESTOQUE");
    clicar(t, "BTANULAR");
    clicarGrade(t, "GRIDPEDIDO", 1, 2);
    EXPECT_EQ(t.LBLMESTOQUE->text(), "ESTOQUE");
    EXPECT_FALSE(t.FRAESTOQUE->isVisibleTo(&t));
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

// A withdrawn process of the same caption, read before the live one, never hands its code to the
// search: both variants take the live process of the kind chosen.
TEST_F(ManutencaoPedido, AKindTakesTheLiveProcessOfItsCaption)
{
    executar("DELETE FROM meridano_doc_pse_processo WHERE SEL = 'M09-VENDA REPARO'");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
        "(34808, 37201, 'M09-VENDA REPARO', NULL, 'X')");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
        "(34909, 37201, 'M09-VENDA REPARO', NULL, 'E'), (34919, 30001, 'M09-VENDA REPARO', NULL, 'E')");
    for (const QString& nome : {SUPERVISOR, TECNICO}) {
        SCOPED_TRACE(nome.toStdString());
        auto& t = abrir(nome);
        escolherTexto(t, "CMBSEL", "M09-VENDA REPARO");
        EXPECT_EQ(t.LBLPSE->text(), "34909");
        clicar(t, "BTSAIR");
    }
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
