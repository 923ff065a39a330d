/*
 * Builds a part request against the repair stock. Saving opens a temporary order, the stock access
 * window picks parts into it, and the user then either concludes it, which copies the picks into a
 * numbered request with its central-stock movement, or aborts it, which gives them back. The
 * action word in LBLPROCESSO decides which controls are shown, what CONSISTE checks and which half
 * of the request writer runs. Labels carry the keys from one step to the next, so the writers
 * depend on their order: each reads numbers that an earlier one left behind. emMontagem_ holds the
 * temporary order while it is being built and is released on leaving it.
 */
#include "KORVANTE_FRMSTPECA.h"

#include "totais_pedido.h"

#include "service/codigos.h"

#include "documentos_pecas.h"
#include "grades_pecas.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Shown both while the note is typed and during the picking, because NOVO and INCLUIR lay out the
// request page through the same lambda.
const QString AJUDA_NOVO = QStringLiteral("INFORME OS DADOS BASICO PARA INICIAR A SOLICITAÇÃO DE PEÇA.");

// Text that is not an integer gives 0, so an empty label and the placeholder "NOVO" look the same
// as a real zero. Where the difference matters, the callers test the text first, as abortarPedido
// does with LBLPedSERV.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

}  // namespace

// Creates the controls and wires the clicks once. What is visible at a given moment is left to
// MOSTRAR_OBJETOS, so a control added here must also join its hide list, or MOSTRAR_BOTOES's for a
// button, to follow the action word.
KORVANTE_FRMSTPECA::KORVANTE_FRMSTPECA() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMSTPECA"))
{
    setWindowTitle(QStringLiteral("STP - SOLICITAÇÃO TECNICA PEÇA "));
    setFixedSize(px(12000), px(9000));
    // Form_KeyPress upper-cases what is typed in the fields, and it is this setting that brings
    // the form the keys meant for its controls.
    keyPreview = true;
    criarBotoes({{&BtSalvar, "BtSalvar", "SALVAR"},
                 {&BtConcluir, "BtConcluir", "CONCLUIR"},
                 {&BtAbortar, "BtAbortar", "ABORTAR"},
                 {&BTPECA, "BTPECA", "ESTOQUE"},
                 {&BTIMPRIMIR, "BTIMPRIMIR", "IMPRIMIR"},
                 {&BTCANCELAR, "BTCANCELAR", "Cancelar"},
                 {&BTSAIR, "BTSAIR", "&Sair"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"}});
    criarQuadroProcessos(QStringLiteral("FRAOPCAO"), QStringLiteral("SELECIONE"), 120, 1140);
    // These labels work as variables of the screen: LBLPedSERV keeps the temporary order's number,
    // LBLIDEstq the central-stock movement's and LBLSPS_NEW the status to be stored. The writers
    // read their text, so clearing one in the middle of a conclusion changes what is written.
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLPedSERV, "LBLPedSERV"},
                   {&LBLIDEstq, "LBLIDEstq"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"}});

    // MOSTRAR_OBJETOS hides tabs 0 to 2 before each layout. A fourth tab would stay visible in
    // every action until that loop is widened.
    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    QWidget* pedido = TABGERAL->acrescentarAba(QStringLiteral("Pedido"));
    QWidget* produtos = TABGERAL->acrescentarAba(QStringLiteral("Produto(s)"));
    QWidget* item = TABGERAL->acrescentarAba(QStringLiteral(" Item Selecionado"));

    FRAPEDIDO = criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 6000, pedido);
    FRAPEDIDO->setTitle(QStringLiteral("PEDIDO "));
    // Places a label of fixed height inside FRAPEDIDO. The result is kept only for labels that
    // receive a value later; captions are created and forgotten.
    auto rotulo = [this](const char* nome, const QString& legenda, int esquerda, int topo, int largura) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo, largura, 285, FRAPEDIDO);
        r->setText(legenda);
        return r;
    };
    rotulo("LBLMNR_STP", QStringLiteral("NR STP"), 120, 300, 1500);
    LBLNR_STP = rotulo("LBLNR_STP", {}, 1680, 300, 2000);
    rotulo("LBLMVENDA", QStringLiteral("ESPÉCIE"), 120, 720, 1500);
    LBLIDeVDA = rotulo("LBLIDeVDA", {}, 1680, 720, 600);
    LBLVENDA = rotulo("LBLVENDA", {}, 2400, 720, 5000);
    rotulo("LBLMTIPOESTOQUE", QStringLiteral("ESTOQUE"), 120, 1140, 1500);
    LBLTE = rotulo("LBLTE", {}, 1680, 1140, 600);
    LBLTIPOESTOQUE = rotulo("LBLTIPOESTOQUE", {}, 2400, 1140, 6000);
    rotulo("LBLMOBSERVACAO", QStringLiteral("OBSERVAÇÃO DO PEDIDO-255 caracteres"), 120, 1560, 6000);
    TXTOBSESRVACAO = criar<CaixaTextoMultilinha>("TXTOBSESRVACAO", 120, 1860, 11200, 1200, FRAPEDIDO);
    TXTOBSESRVACAO->setLimiteDigitacao(255);

    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6000, produtos);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 240, 11280, 4800, FRAPRODUTOS);
    GRIDPEDIDO->setFixedCols(1);
    GRIDPEDIDO->setBackColorBkg(0x80FF80);
    criar<Rotulo>("LBLMITEM", 120, 5160, 1500, 285, FRAPRODUTOS)->setText(QStringLiteral("QTDE ITEMS"));
    LBLITEM = criar<Rotulo>("LBLITEM", 1680, 5160, 1000, 285, FRAPRODUTOS);
    criar<Rotulo>("LBLMQTDEITEM", 3000, 5160, 1800, 285, FRAPRODUTOS)->setText(QStringLiteral("TOTAL DE ITEMS"));
    LBLQTDEITEM = criar<Rotulo>("LBLQTDEITEM", 4860, 5160, 1000, 285, FRAPRODUTOS);
    FRAREPARO = criar<Moldura>("FRAREPARO", 6000, 5040, 5400, 600, produtos);

    FRAMANUTENCAO = criar<Moldura>("FRAMANUTENCAO", 60, 60, 11520, 6000, item);
    // abortarPedido writes the quantity and product code of each item it gives back into these two
    // controls.
    TXTQTDE = criar<CaixaTexto>("TXTQTDE", 120, 300, 1500, 330, FRAMANUTENCAO);
    LBLCODPROD = criar<Rotulo>("LBLCODPROD", 1800, 300, 1500, 285, FRAMANUTENCAO);

    // Shares its area with TABGERAL: the tabs span 2340 to 8820 vertically and this grid 2640 to
    // 8295. MOSTRAR_OBJETOS therefore shows one or the other, the grid for INICIAR and CONSULTAR,
    // the tabs for NOVO and INCLUIR.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);
    GRIDDADOS->setFixedCols(1);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BTPECA->Click = [this] { BTPECA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMSTPECA::Form_KeyPress(int& KeyAscii)
{
    // The key is changed through the reference, using code page 1252, so accented letters are
    // covered as well as A to Z.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMSTPECA::Form_Load()
{
    trap("K-0162-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("STP SOLICITA PECA");
        // More than a title: BTPECA_Click hands this text to the stock access window as the name
        // of the calling form, so it must be set before any request can start.
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

// The abort button, not the action word, tells that a request is being built, since BTPECA_Click
// has already set the word to INICIAR by the time parts are picked. LBLPedSERV alone would not do
// either, because LIMPAR_CAMPOS leaves an old number in it. isVisibleTo asks about the button
// relative to this form, so the answer does not depend on the form itself being on screen.
void KORVANTE_FRMSTPECA::Form_Unload(int& Cancel)
{
    trap("K-0162-00104", "Form_Unload", [&] {
        // a request being built (the picking's layout, whose only ways out are its conclusion and
        // its abort) is not left with its picks counted as ordered
        if (!BtAbortar->isVisibleTo(this) || LBLPedSERV->text().isEmpty()) return;
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK) {
            // A non-zero Cancel keeps the window open, with the temporary order and its hold
            // untouched.
            Cancel = 1;
            return;
        }
        abortarPedido();
        emMontagem_.reset();
    });
}

void KORVANTE_FRMSTPECA::INICIAR_TELA()
{
    trap("K-0162-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// The request's number is dropped only on the way back to INICIAR. It has to outlive the
// conclusion, whose writers and final message read it.
void KORVANTE_FRMSTPECA::LIMPAR_CAMPOS()
{
    trap("K-0162-00003", "LIMPAR_CAMPOS", [this] {
        if (acao() == QLatin1String("INICIAR")) LBLNR_STP->clear();
    });
}

void KORVANTE_FRMSTPECA::IDENTIFICAR_FORMULARIO()
{
    trap("K-0162-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_STPECA.valor()); });
}

void KORVANTE_FRMSTPECA::CARREGAR_COMBO()
{
    trap("K-0162-00004", "CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMSTPECA::CMBSEL_Click()
{
    trap("K-0162-00009", "CMBSEL_Click", [this] {
        // A refused choice stops here, before the hold on the current request is released. LBLPSE
        // is read only after the choice has been stored.
        if (!guardarProcessoEscolhido()) return;
        // a request left by choosing another process is no longer built here
        emMontagem_.reset();
        const long long pse = numeroDe(LBLPSE);
        // another process keeps the action word it found
        if (pse == PSE_STP_NOVO.valor()) irPara("NOVO");
        else if (pse == PSE_STP_CONSULTAR.valor()) irPara("CONSULTAR");
        else INICIAR_TELA();
    });
}

// Hides every button first, so an action word without a branch, such as CONCLUIR, leaves none of
// them visible. INCLUIR offers neither exit nor cancel: once a temporary order exists, it must be
// concluded or aborted.
void KORVANTE_FRMSTPECA::MOSTRAR_BOTOES()
{
    trap("K-0162-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtAbortar, BTCANCELAR, BTPECA, BtConcluir, BTIMPRIMIR, BTSAIR, BtSalvar}) b->hide();
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            BTSAIR->show();
        } else if (a == QLatin1String("NOVO")) {
            for (Botao* b : {BTSAIR, BTCANCELAR, BtSalvar}) b->show();
        } else if (a == QLatin1String("CONSULTAR")) {
            for (Botao* b : {BTCANCELAR, BTSAIR}) b->show();
        } else if (a == QLatin1String("INCLUIR")) {
            // "CONCLUIR" comes with the first part the stock access screen files
            for (Botao* b : {BtAbortar, BTPECA}) b->show();
        }
    });
}

void KORVANTE_FRMSTPECA::MOSTRAR_OBJETOS()
{
    trap("K-0162-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRAMANUTENCAO, GRIDDADOS,
                                                          GRIDPEDIDO, TABGERAL, FRAPEDIDO, FRAPRODUTOS, FRAREPARO})
            w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);

        // A copy of the word, because the INCLUIR branch calls BTPECA_Click, which overwrites
        // LBLPROCESSO while this method is still running.
        const QString a = acao();
        // the request's page, its note open to typing or not
        auto pedido = [this](bool editavel) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(AJUDA_NOVO);
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            FRAPEDIDO->show();
            FRAPEDIDO->setEnabled(editavel);
        };
        auto grade = [this] {
            GRIDDADOS->show();
            // setGeometry takes pixels: x() and width() already are, while the top and height are
            // in form units and go through px().
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
        };
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE SELEÇÃO"));
            // Only the column layout is prepared here; the rows are loaded under CONSULTAR.
            AJUSTAR_GRIDESTOQUE();
            grade();
        } else if (a == QLatin1String("CONSULTAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            grade();
            CARREGAR_GRIDESTOQUE();
        } else if (a == QLatin1String("NOVO")) {
            pedido(true);
            // A placeholder until GRAVAR_OSVDA_STP stores the real number. CARREGAR_GRIDPEDIDO
            // treats it as no request at all.
            LBLNR_STP->setText(QStringLiteral("NOVO"));
            // Must be filled before the next statement, which looks up the description by the code
            // in this label.
            LBLIDeVDA->setText(IDEVDA_PEDIDO_STP.texto());
            LBLVENDA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLIDeVDA, QStringLiteral("vendaztr_idespecie"),
                                                            QStringLiteral("IDeVDA"), QStringLiteral("ESPECIE_VDA")));
            // Not just for display: abortarPedido passes this text as the stock type when it
            // returns the picks.
            LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
            LBLTIPOESTOQUE->setText(QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO"));
            TABGERAL->setTab(ABA_PEDIDO);
            setTabIndex(TXTOBSESRVACAO, 0);
        } else if (a == QLatin1String("INCLUIR")) {
            // the note can no longer be changed
            pedido(false);
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            // Opens the stock access window as part of entering INCLUIR, so saving leads straight
            // to the picking. The ESTOQUE button reopens it for further parts.
            BTPECA_Click();
            TABGERAL->setTab(ABA_PEDIDO);
        }
    });
}

// Reports through the global G_VER: empty lets the caller go on, "VER" stops it. The deadline is
// checked only under NOVO, so the caller has to set the action word first; under CONCLUIR this
// always passes.
void KORVANTE_FRMSTPECA::CONSISTE()
{
    trap("K-0162-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (acao() == QLatin1String("NOVO") && !services::VERIFICAR_PRAZO_STP(core::SESSAO().CUS))
            G_VER = QStringLiteral("VER");
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void KORVANTE_FRMSTPECA::BtSalvar_Click()
{
    trap("K-0162-00103", "BtSalvar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("NOVO"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // a request of his own left being built (the program ended, the screen closed, a process
        // chosen while picking) is taken up again: its picks are still counted as ordered
        if (const auto deixado = PEDIDO_STP_DEIXADO(plataforma::regras::inteiro(core::SESSAO().CUS).value_or(0))) {
            mensagem(MSG_PEDIDO_STP_RETOMADO(*deixado), INFORMACAO);
            // From here a resumed order follows the same path as a new one: only its number
            // differs, and GRAVAR_OSVDA is skipped so that no second temporary order is opened.
            LBLPedSERV->setText(QString::number(deixado->PedServ));
        } else {
            GRAVAR_OSVDA();
        }
        // Either branch has filled LBLPedSERV by now. The hold is taken before irPara because
        // INCLUIR opens the stock window at once, and the order should already be held when
        // picking begins.
        emMontagem_ = SEGURAR_PEDIDO_STP(numeroDe(LBLPedSERV));
        irPara("INCLUIR");
    });
}

// Hands the temporary order to the stock access window, with this screen as the caller to report
// back to. The delivery is prepared before Show, so the window opens already knowing which order
// it serves.
void KORVANTE_FRMSTPECA::BTPECA_Click()
{
    trap("K-0162-00007", "BTPECA_Click", [this] {
        G_CONTEXTO = LBLFORMULARIO->text();
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = LBLFORMULARIO->text();
        entrega.cVDA = TIPO_PEDIDO_STP.texto();
        entrega.NRPEDIDO = LBLPedSERV->text();
        entrega.chamador = this;
        auto& estoque = Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>();
        estoque.prepararAbertura(entrega);
        estoque.Show(true);
    });
}

void KORVANTE_FRMSTPECA::BtConcluir_Click()
{
    trap("K-0162-00003", "BtConcluir_Click", [this] {
        // GRAVAR_OSVDA_STP creates the request only under this exact word; with any other it
        // updates an existing one.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // the request, its items and its movement are written together or not at all, while its
        // temporary order is still being built (not concluded or aborted on another workstation)
        const long long pedido = numeroDe(LBLPedSERV);
        const bool gravado = core::PASSO_GUARDADO([&] {
            EXIGIR_PEDIDO_STP_EM_CONSTRUCAO(pedido);
            // Goes first because it puts the new number in LBLNR_STP, which the next three writers
            // read to attach the items and the movement.
            GRAVAR_OSVDA_STP();
            GRAVAR_OSVDA_ARQPEDIDO();
            // Leaves the movement's number in LBLIDEstq, needed by the exit lines that follow and
            // by the second GRAVAR_OSVDA_STP.
            GRAVAR_ESTOQUE_CENTRAL();
            GRAVAR_ESTOQUE_CENTRAL_SAIDA();
            // Changing the word turns the next GRAVAR_OSVDA_STP into an update that writes
            // LBLIDEstq onto the request. Two passes are needed because request and movement refer
            // to each other, and the movement's number does not exist when the request is created.
            LBLPROCESSO->setText(QStringLiteral("AT.ESTQ.CENTRAL"));
            GRAVAR_OSVDA_STP();
        });
        // the number the request is stored under, which its delivery and withdrawal name
        if (gravado) mensagem(MSG_STP_GRAVADO(numeroDe(LBLNR_STP), SPS_PEDIDO_GRAVADO.valor()));
        // Runs whether or not the step was written. It has to follow the message, since returning
        // to INICIAR clears the number the message shows.
        BTCANCELAR_Click();
    });
}

// Returns true when there is no temporary order to undo, otherwise the outcome of the guarded
// step. It asks nothing, so both callers confirm with the user first.
bool KORVANTE_FRMSTPECA::abortarPedido()
{
    int falhas = 0;
    bool abortado = true;
    if (!LBLPedSERV->text().isEmpty()) {
        // what the database holds for the order is given back, exactly as the picking took it, and
        // the order goes: left, its picks were counted as ordered again at the next rebuild. Run
        // again after a deadlock, it counts nothing twice.
        const long long pedido = numeroDe(LBLPedSERV);
        abortado = core::PASSO_GUARDADO([&] {
            // The step may run more than once, so the count restarts with each run. If a first run
            // counted 2 failures and the repeated one counts 1, the user is told of 1, not 3.
            falhas = 0;
            EXIGIR_PEDIDO_STP_EM_CONSTRUCAO(pedido);
            for (const ItemPedidoTemp& item : ITENS_VIGENTES_ZXTEMP_OSVDA(pedido)) {
                TXTQTDE->setText(item.QTDE.texto());
                LBLCODPROD->setText(item.CODPROD.texto());
                if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(
                        QStringLiteral("ESTORNAR_PEDIDO"), LBLTE->text(), item.CODPROD.inteiro(), item.QTDE.decimal(),
                        51, 99, QStringLiteral("S/N"), QStringLiteral("S/N"), 999999, QStringLiteral("STP"), pedido))
                    ++falhas;
            }
            // Comes after the loop, which reads its items from this same order, and inside the
            // same step, so the returns and the removal stand or fall together.
            EXCLUIR_ZXTEMP_OSVDA(pedido, true);
        });
    }
    // The messages wait until the step has ended, so no dialog keeps it open. There is one for
    // each failed item: three failures show the same text three times.
    for (int i = 0; i < falhas; ++i)
        mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE ,POR FAVOR VERIFIQUE "));
    return abortado;
}

void KORVANTE_FRMSTPECA::BtAbortar_Click()
{
    trap("K-0162-00013", "BtAbortar_Click", [this] {
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        abortarPedido();
        BTCANCELAR_Click();
    });
}

// The common way back to the start after a conclusion, an abort or a cancel. It releases the hold
// but leaves the temporary order alone, which is why BtAbortar_Click calls abortarPedido
// beforehand.
void KORVANTE_FRMSTPECA::BTCANCELAR_Click()
{
    trap("K-0162-00101", "BTCANCELAR_Click", [this] {
        emMontagem_.reset();
        irPara("INICIAR");
    });
}

void KORVANTE_FRMSTPECA::BTSAIR_Click()
{
    trap("K-0162-00102", "BtSair_Click", [this] { Unload(); });
}

void KORVANTE_FRMSTPECA::BTAJUDA_Click()
{
    trap("K-0162-00100", "BTAJUDA_Click ", [] { plataforma::ui::avisarNaoDisponivel(); });
}

// ---------------------------------------------------------------------------------------------
// Grids

void KORVANTE_FRMSTPECA::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0162-00011", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_ITENS_STP(*GRIDPEDIDO); });
}

void KORVANTE_FRMSTPECA::CARREGAR_GRIDPEDIDO()
{
    trap("K-0162-00012", "CARREGAR_GRIDPEDIDO", [this] {
        // Without a stored number there is nothing to list, and the grid and its totals stay as
        // they are.
        if (LBLNR_STP->text().isEmpty() || LBLNR_STP->text() == QLatin1String("NOVO")) return;
        AJUSTAR_GRIDPEDIDO();
        // the items of a request are listed for the new-request process only
        const TotaisPedidoOs totais = numeroDe(LBLPSE) == PSE_STP_NOVO.valor()
                                          ? CARREGAR_GRADE_ITENS_STP(*GRIDPEDIDO, numeroDe(LBLNR_STP))
                                          : TotaisPedidoOs{};
        // An empty listing also withdraws the conclude button, so a request without items cannot
        // be concluded from here.
        if (totais.linhas == 0) {
            TABGERAL->setTabVisible(ABA_PRODUTOS, false);
            FRAPRODUTOS->hide();
            LBLQTDEITEM->clear();
            LBLITEM->clear();
            BtConcluir->hide();
            return;
        }
        GRIDPEDIDO->show();
        TABGERAL->setTabVisible(ABA_PRODUTOS, true);
        FRAPRODUTOS->show();
        // Two figures that are easily swapped: LBLQTDEITEM takes the total quantity, LBLITEM the
        // number of lines.
        LBLQTDEITEM->setText(texto::textoNumero(totais.quantidade));
        LBLITEM->setText(QString::number(totais.linhas));
        BtConcluir->show();
    });
}

// Hides the products tab along with resetting the grid; CARREGAR_GRIDOPEDIDO_TEMP shows it again
// only when there are totals to display.
void KORVANTE_FRMSTPECA::AJUSTAR_GRIDOSVDA_TEMP()
{
    trap("K088059", "AJUSTAR_GRIDOSVDA_PEDIDO", [this] {
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, false);
    });
}

void KORVANTE_FRMSTPECA::CARREGAR_GRIDOPEDIDO_TEMP()
{
    trap("K088060", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this] {
        AJUSTAR_GRIDOSVDA_TEMP();
        if (LBLPedSERV->text().isEmpty()) return;  // no order opened: the layout only
        const TotaisPedidoOs totais = CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, numeroDe(LBLPedSERV), false);
        // The conclude button, hidden on entering INCLUIR, is revealed only beyond this test, once
        // the temporary order has something to show.
        if (!mostrarTotaisPedido(totais, *TABGERAL, ABA_PRODUTOS, *LBLQTDEITEM, *LBLITEM, *GRIDPEDIDO)) return;
        BtConcluir->show();
        FRAPEDIDO->show();
        TABGERAL->setTabVisible(ABA_PRODUTOS, true);
    });
}

void KORVANTE_FRMSTPECA::AJUSTAR_GRIDESTOQUE()
{
    trap("K-0162-00018", "AJUSTAR_GRIDESTOQUE", [this] { AJUSTAR_GRADE_ESTOQUE_STP(*GRIDDADOS); });
}

void KORVANTE_FRMSTPECA::CARREGAR_GRIDESTOQUE()
{
    trap("K-0162-00019", "CARREGAR_GRIDESTOQUE", [this] {
        // Lists by the session's user number, taken as 0 when it does not parse.
        CARREGAR_GRADE_ESTOQUE_STP(*GRIDDADOS, plataforma::regras::inteiro(core::SESSAO().CUS).value_or(0));
        GRIDDADOS->setEnabled(true);
    });
}

// ---------------------------------------------------------------------------------------------
// Writers

void KORVANTE_FRMSTPECA::GRAVAR_OSVDA()
{
    trap("K088018", "GRAVAR_OSVDA", [this] {
        LBLPedSERV->setText(
            QString::number(service::GRAVAR_ZXTEMP_OSVDA({}, TIPO_PEDIDO_STP.valor(), core::SESSAO().CUS)));
    });
}

// Touches only the label, not the database. The status reaches storage through the writers that
// read LBLSPS_NEW, so they call this first.
void KORVANTE_FRMSTPECA::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0162-00017", "ATUALIZAR_STATUS_MERIDANO", [this] { LBLSPS_NEW->setText(SPS_PEDIDO_GRAVADO.texto()); });
}

void KORVANTE_FRMSTPECA::GRAVAR_OSVDA_STP()
{
    trap("K-0162-00016", "GRAVAR_OSVDA_STP", [this] {
        if (acao() == QLatin1String("CONCLUIR")) {
            ATUALIZAR_STATUS_MERIDANO();
            // The service:: prefix is required here: without it the name would resolve to this
            // method itself, whose parameters do not match. The same holds for the two
            // central-stock writers below.
            LBLNR_STP->setText(QString::number(service::GRAVAR_OSVDA_STP(TXTOBSESRVACAO->text(), LBLSPS_NEW->text())));
        } else {
            GRAVAR_IDESTQ_OSVDA_STP(numeroDe(LBLNR_STP), LBLIDEstq->text());
        }
    });
}

void KORVANTE_FRMSTPECA::GRAVAR_OSVDA_ARQPEDIDO()
{
    trap("K373021", "GRAVAR_OSVDA_ARQPEDIDO", [this] {
        ATUALIZAR_STATUS_MERIDANO();
        // The copy comes before the temporary items are closed, while they are still the order's
        // current ones. The request's number must already be in LBLNR_STP.
        COPIAR_ITENS_ZXTEMP_OSVDA(numeroDe(LBLPedSERV), DocumentoPecas::PEDIDO_STP,
                                  plataforma::regras::chaveDeBusca(LBLNR_STP->text()),
                                  plataforma::regras::chaveDeBusca(LBLSPS_NEW->text()));
        // the picks are the request's now: the temporary order (left open) holds them no more
        ENCERRAR_ITENS_ZXTEMP_OSVDA(numeroDe(LBLPedSERV));
    });
}

void KORVANTE_FRMSTPECA::GRAVAR_ESTOQUE_CENTRAL()
{
    trap("K-0162-00020", "GRAVAR_ESTOQUE_CENTRAL", [this] {
        LBLIDEstq->setText(QString::number(
            service::GRAVAR_ESTOQUE_CENTRAL(DocumentoEstoque::PEDIDO_STP, core::SESSAO().CUS, LBLNR_STP->text())));
    });
}

// Needs both numbers in place, the movement's from GRAVAR_ESTOQUE_CENTRAL and the request's from
// GRAVAR_OSVDA_STP.
void KORVANTE_FRMSTPECA::GRAVAR_ESTOQUE_CENTRAL_SAIDA()
{
    trap("K-0162-00021", "GRAVAR_ESTOQUE_CENTRAL_SAIDA", [this] {
        service::GRAVAR_ESTOQUE_CENTRAL_SAIDA(DocumentoEstoque::PEDIDO_STP, LBLIDEstq->text(), LBLNR_STP->text());
    });
}

}  // namespace service
