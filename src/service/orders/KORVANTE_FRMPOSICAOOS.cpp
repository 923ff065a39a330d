/*
 * Lists the orders that qualify for a chosen process and acts on the one clicked: it marks the
 * row, opens the order or its report, or ties the unit to a fiscal pending item. CARREGAR_GRIDOS
 * fills candidatos_ and GRIDDADOS together, and GRIDDADOS_Click turns a row back into its
 * candidate and picks the action from the process code or the selected caption. Grid row n is
 * candidatos_[n - 1], so list and grid must change together. MOSTRAR_DADOS leaves its outcome in
 * mostrado_, which is checked before a unit is opened. LBLPROCESSO and the global G_VER carry the
 * current mode between the steps.
 */
#include "KORVANTE_FRMPOSICAOOS.h"

#include "service/codigos.h"

#include "service/technical/laudo_tecnico.h"
#include "service/comum/legendado.h"
#include "service/comum/linhas_grade.h"
#include "posicao_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const services::grade::Coluna COLUNAS_PENDENTE[] = {
    {"OS", 1000, services::grade::ESQUERDA},           {"CTRL INTERNO", 1500, services::grade::ESQUERDA},
    {"SERIE", 2000, services::grade::ESQUERDA},        {"NOTA ENTRADA", 2000, services::grade::ESQUERDA},
    {"RAZAO SOCIAL", 5000, services::grade::ESQUERDA},
};

// The column of the action word or mark (LinhaCandidato's cells).
constexpr int COL_ACAO = 2;

}  // namespace

// The table ties method names to message codes. Four codes stand under two names each
// (K-0599-00003 to K-0599-00006), so a code alone does not tell which method it came from.
KORVANTE_FRMPOSICAOOS::KORVANTE_FRMPOSICAOOS()
    : TelaLaudoOs(QStringLiteral("KORVANTE_FRMPOSICAOOS"), QStringLiteral("POSICAO DA ORDEM DE SERVIÇO"),
                  QStringLiteral("POSICAO OS"), CFS_POSICAO_OS.valor(),
                  {
                      {"Form_Load", "K-0599-00000", nullptr},
                      {"IDENTIFICAR_FORMULARIO", "K-0599-00001", nullptr},
                      {"INICIAR_TELA", "K-0599-00002", nullptr},
                      {"LIMPAR_CAMPOS", "K-0599-00003", nullptr},
                      {"CARREGAR_COMBO", "K-0599-00004", nullptr},
                      {"MOSTRAR_BOTOES", "K-0599-00005", nullptr},
                      {"MOSTRAR_OBJETOS", "K-0599-00006", nullptr},
                      {"CONSISTE", "K-0599-00007", nullptr},
                      {"CMBOPCAO_Click", "K-0599-00005", nullptr},
                      {"BTCANCELAR_Click", "K-0599-00006", nullptr},
                      {"CMBSEL_Click", "K-0599-00011", nullptr},
                      {"BTSAIR_Click", "K-0599-00102", nullptr},
                      {"BTCONFIRMAR_Click", "K-0599-00003", nullptr},
                      {"BtImp_Click", "K-0599-00004", nullptr},
                      {"AJUSTAR_GRIDOS", "K-0599-00020", nullptr},
                      {"TXTNUMERO_LostFocus", "K-0599-00022", nullptr},
                      {"CMBOPCAO_KeyPress", "K-0599-00023", "CMBOPCAO_Click"},
                      {"CMBSEL_KeyPress", "K-0599-00024", nullptr},
                      {"RELATORIO_LD_SEMCONSERTO", "K-0599-00032", nullptr},
                  })
{
    GRIDDADOS->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));
    BtSalvar = legendado(criar<Botao>("BtSalvar", 4320, 8340, 1000, 480), "&Salvar");
    BtSalvar->hide();
    // Holds the status worked out by ATUALIZAR_STATUS_MERIDANO; it is storage, not something the
    // user sees.
    LBLSPS_NEW = criarOculto<Rotulo>("LBLSPS_NEW", FRAOPCAO);

    // the report page keeps room under the observation for the pending return items
    TXTLAUDO->setGeometry(TXTLAUDO->x(), TXTLAUDO->y(), TXTLAUDO->width(), px(840));
    FRAPENDENTE = legendado(criar<Moldura>("FRAPENDENTE", 60, 2700, 11460, 1260, FRALAUDO), "PENDENCIA FISCAL");
    GRIDPENDENTE = criar<Grade>("GRIDPENDENTE", 60, 240, 10200, 960, FRAPENDENTE);
    BTASSOCIAR = legendado(criar<Botao>("BTASSOCIAR", 10320, 240, 1080, 480, FRAPENDENTE), "Relacionar");
    BTASSOCIAR->setToolTip(QStringLiteral("PERMITE RELACIONAR UMA PENDENCIA"));
    // These two hidden labels carry the clicked unit's part number and TIPO_RS from
    // relacionarPendencia to the search in CARREGAR_GRIDPENDENTE.
    LBLPN_PENDENTE = criarOculto<Rotulo>("LBLPN_PENDENTE", FRAPENDENTE);
    LBLTIPO_RS_PENDENTE = criarOculto<Rotulo>("LBLTIPO_RS_PENDENTE", FRAPENDENTE);
    // Stays hidden until MOSTRAR_OBJETOS finds the mode "SEL" together with the process that
    // relates a return.
    FRAPENDENTE->hide();

    legendado(criar<Rotulo>("LBLMRESTRICAO", 120, 2280, 4000, 240, FRAINFORMACAO), "RESTRIÇÃO");
    LSTRESTRICAO = criar<Combo>("LSTRESTRICAO", 120, 2520, 7000, 330, FRAINFORMACAO);
    // The user can only pick a listed name; relacionarDevolucao fills the list.
    LSTRESTRICAO->setEditable(false);
}

// Processes not named here get an empty value. Issuing and viewing a report are among them: their
// pages are opened from the click on the grid, through abrirUnidade.
TelaLaudoOs::Paginas KORVANTE_FRMPOSICAOOS::paginasDoProcesso(const QString& pse) const
{
    if (plataforma::Processo::lido(pse) == PSE_LAUDO_IMPRESSAO) return {{ABA_ORDEM, ABA_LAUDO}, ABA_ORDEM};
    if (plataforma::Processo::lido(pse) == PSE_POSICAO_RELACIONAR_DEVOLUCAO) return {{ABA_LAUDO}, ABA_LAUDO, true};
    if (plataforma::Processo::lido(pse) == PSE_POSICAO_BLOQUEAR) return {{ABA_ORDEM}, ABA_ORDEM};
    return {};
}

void KORVANTE_FRMPOSICAOOS::MOSTRAR_OBJETOS()
{
    // The base layout goes first so that the settings below have the last word.
    TelaLaudoOs::MOSTRAR_OBJETOS();
    rodar("MOSTRAR_OBJETOS", [this] {
        // a report opened read-only (process 326) is enabled again by the next layout
        FRALAUDO->setEnabled(true);
        const QString modo = LBLPROCESSO->text();
        // Going back to either starting mode ends the marking, so a click no longer toggles
        // "EMITIR" until CARREGAR_GRIDOS turns it on again.
        if (modo == QLatin1String("INICIAR") || modo == QLatin1String("INFORMAR")) marcando_ = false;
        FRAPENDENTE->setVisible(modo == QLatin1String("SEL") &&
                                plataforma::Processo::lido(LBLPSE->text()) == PSE_POSICAO_RELACIONAR_DEVOLUCAO);
    });
}

void KORVANTE_FRMPOSICAOOS::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0599-00029", "TXTNUMERO_KeyPress", [&] {
        // Enter is remembered before filtrarNumero gets the key, so the test below does not depend
        // on what the filter leaves in KeyAscii.
        const bool enter = KeyAscii == 13;
        filtrarNumero(KeyAscii);
        // a process named as a reversal says, over the order it shows, that nothing is reversed here
        if (!enter || G_VER == QLatin1String("VER") || LBLPROCESSO->text() != QLatin1String("SEL") || !mostrado_) return;
        const auto nrOs = plataforma::regras::inteiro(LBLOS->text());
        if (!nrOs) return;
        const QString semEstorno = SEM_ESTORNO_NA_POSICAO(CMBSEL->text(), *nrOs);
        if (!semEstorno.isEmpty()) mensagem(semEstorno, INFORMACAO);
    });
}

void KORVANTE_FRMPOSICAOOS::MOSTRAR_DADOS()
{
    trap("K-0599-00013", "MOSTRAR_DADOS", [this] {
        // days from the entry; a closed order without an entry date counts from today
        mostrado_ = mostrarOs([](const QString& sps, const QString& entrada, const QString&) {
            return DIAS_DESDE_ENTRADA(sps, entrada, G_DATA_HOJE);
        });
    });
}

// The branches are tried in order and the first match wins, so a process code in an earlier branch
// takes precedence over a caption tested later. LBLOS is set before the choice because the actions
// read the order from it.
void KORVANTE_FRMPOSICAOOS::GRIDDADOS_Click()
{
    trap("K-0599-00010", "GRIDDADOS_Click", [this] {
        // a click on the header row takes its caption ("OS"), which no action takes as an order
        const int linha = GRIDDADOS->MouseRow() < GRIDDADOS->FixedRows() ? 0 : GRIDDADOS->Row();
        const LinhaCandidato* unidade = linhas::daLinha(candidatos_, linha);
        LBLOS->setText(unidade ? unidade->unidade.NR_OS : QStringLiteral("OS"));
        // A label without a number counts as process 0, leaving the choice to the caption.
        const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
        // Captions with accents are compared through QStringLiteral, since QLatin1String would
        // read each UTF-8 byte as a separate character and not match.
        const QString sel = CMBSEL->text();
        if (pse == PSE_POSICAO_RELACIONAR_DEVOLUCAO.valor()) relacionarPendencia(linha);
        else if (pse == PSE_POSICAO_EMITIR.valor() || sel == QLatin1String("06-ESTORNAR")) {
            // While marking, a click only toggles the row; otherwise the same process opens the
            // order for inclusion.
            if (marcando_) marcarEmissao(linha);
            else abrirParaAcao(pse == PSE_POSICAO_EMITIR.valor() ? "INCLUIR" : "ESTORNAR");
        } else if (pse == PSE_POSICAO_BLOQUEAR.valor() || sel == QLatin1String("SOLICITACAO DEVOLUCAO CLIENTE"))
            abrirParaAcao(nullptr);
        else if (sel == QStringLiteral("ESTORNAR RESTRIÇÃO")) return;
        else if (sel == QStringLiteral("RELACIONAR DEVOLUÇÃO SEM REPARO")) relacionarDevolucao(linha);
        else if (pse == PSE_POSICAO_VER_LAUDO.valor() && linha > 0) {
            MOSTRAR_DADOS();
            if (!mostrado_) return;
            abrirUnidade({ABA_LAUDO}, ABA_LAUDO);
            // Makes the report read-only, children included. It comes after abrirUnidade because
            // MOSTRAR_OBJETOS enables the frame again.
            FRALAUDO->setEnabled(false);
        }
    });
}

// The customer and part labels must be filled before CARREGAR_GRIDPENDENTE, which takes its search
// values from them. The header's "OS" gives no number and ends the method.
void KORVANTE_FRMPOSICAOOS::relacionarPendencia(int linha)
{
    const auto nrOs = plataforma::regras::inteiro(LBLOS->text());
    if (!nrOs) return;
    if (const std::optional<ClienteOs> cliente = CLIENTE_DA_OS(*nrOs)) {
        LBLCRS->setText(cliente->CRS);
        LBLCMZ->setText(cliente->CMZ);
        LBLTIPO_RS_PENDENTE->setText(cliente->TIPO_RS);
    }
    const LinhaCandidato* unidade = linhas::daLinha(candidatos_, linha);
    LBLPN_PENDENTE->setText(unidade ? unidade->unidade.PARTNUMBER : QString());
    CARREGAR_GRIDPENDENTE();
    // CARREGAR_GRIDPENDENTE sets "VER" when it found nothing to relate, so the screen does not
    // move on to the selection.
    if (G_VER == QLatin1String("VER")) return;
    irPara("SEL");
}

void KORVANTE_FRMPOSICAOOS::marcarEmissao(int linha)
{
    if (linha > 0) marcar(linha, QStringLiteral("EMITIR"));
    // Hidden first, then shown if any candidate still carries the mark. Clicking an unmarked row 2
    // shows the button; clicking it again hides it, unless another row is marked.
    BTCONFIRMAR->hide();
    for (const LinhaCandidato& c : candidatos_)
        if (c.acao == QLatin1String("EMITIR")) BTCONFIRMAR->show();
}

// Toggles a mark in both candidatos_ and the grid, and returns whether the row is marked
// afterwards. A different mark already there is replaced, not cleared.
bool KORVANTE_FRMPOSICAOOS::marcar(int linha, const QString& marca)
{
    const auto i = static_cast<size_t>(linha - 1);
    // Row 3 is index 2. Row 0 would wrap to a huge index, so the range is checked before the list
    // is touched.
    if (linha < 1 || i >= candidatos_.size()) return false;
    QString& acao = candidatos_[i].acao;
    acao = acao == marca ? QString() : marca;
    GRIDDADOS->setTextMatrix(linha, COL_ACAO, acao);
    return !acao.isEmpty();
}

void KORVANTE_FRMPOSICAOOS::abrirParaAcao(const char* acao)
{
    if (LBLOS->text().isEmpty() || LBLOS->text() == QLatin1String("OS")) return;
    // A null action keeps the current LBLPROCESSO. It has to be tested first, because qstrcmp with
    // null is not 0 and the last branch would set "INCLUIR".
    if (!acao) {
        BtSalvar->show();
    } else if (qstrcmp(acao, "ESTORNAR") == 0) {
        BTCONFIRMAR->show();
        LBLPROCESSO->setText(QStringLiteral("ESTORNAR"));
    } else {
        BtSalvar->show();
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
    }
    BTCANCELAR->show();
    MOSTRAR_DADOS();
    if (mostrado_) abrirUnidade({ABA_ORDEM}, ABA_ORDEM);
}

void KORVANTE_FRMPOSICAOOS::relacionarDevolucao(int linha)
{
    if (linha == 0) return;
    BTCANCELAR->show();
    MOSTRAR_DADOS();
    if (!mostrado_) return;
    abrirUnidade({ABA_ORDEM, ABA_INFORMACAO}, ABA_INFORMACAO);
    // Replaces the situation that MOSTRAR_DADOS just wrote, so it must come after it; the
    // restriction names below are looked up by this text.
    LBLSITITEM->setText(QStringLiteral("SEM REPARO"));
    // Emptied first, or a second click would add the same names again.
    LSTRESTRICAO->Clear();
    for (const QString& nome : NOMES_RESTRICAO(LBLSITITEM->text())) LSTRESTRICAO->AddItem(nome);
    // the unit's mark: a marked unit is released, another one marked
    BTCONFIRMAR->setVisible(marcar(linha, QStringLiteral("SIM")));
}

void KORVANTE_FRMPOSICAOOS::AJUSTAR_GRIDPENDENTE()
{
    trap("K-0599-00008", "AJUSTAR_GRIDPENDENTE", [this] {
        // The 5 has to match the number of entries in COLUNAS_PENDENTE.
        services::grade::iniciarLayout(*GRIDPENDENTE, 5, false);
        services::grade::disporColunas(*GRIDPENDENTE, COLUNAS_PENDENTE, false);
    });
}

void KORVANTE_FRMPOSICAOOS::CARREGAR_GRIDPENDENTE()
{
    trap("K-0599-00009", "CARREGAR_GRIDPENDENTE", [this] {
        AJUSTAR_GRIDPENDENTE();
        // G_VER is how the result reaches relacionarPendencia: cleared means items were found,
        // "VER" means none. Clearing it first keeps an earlier "VER" from blocking this search.
        G_VER.clear();
        const std::vector<PendenciaFiscal> pendencias =
            PENDENCIAS_FISCAIS(LBLPN_PENDENTE->text(), LBLTIPO_RS_PENDENTE->text(), LBLCMZ->text(), LBLCRS->text());
        if (pendencias.empty()) {
            mensagem(
                QStringLiteral("NÃO ENCONTRADO NENHUMA PENDENCIA FISCAL QUE POSSA ASSOCIAR A ESTA UN SEM CONSERTO "));
            G_VER = QStringLiteral("VER");
            return;
        }
        // Writing starts at Rows(), right after the rows the layout leaves in the grid.
        linhas::escrever(*GRIDPENDENTE, GRIDPENDENTE->Rows(), pendencias);
    });
}

void KORVANTE_FRMPOSICAOOS::CARREGAR_GRIDOS()
{
    trap("K-0599-00019", "CARREGAR_GRIDOS", [this] {
        AJUSTAR_GRIDOS();
        const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
        const auto candidatos = CANDIDATOS_POSICAO(pse);
        // No value and an empty list differ: the first ends without a word, the second tells the
        // user that nothing was selected.
        if (!candidatos) return;
        if (candidatos->empty()) {
            mensagem(QStringLiteral("Não ocorreu Seleção de Dados !"), OK_SOMENTE | EXCLAMACAO,
                     QStringLiteral("ATENÇÃO"));
            return;
        }
        const QString acao = ACAO_CANDIDATO(pse, CMBSEL->text());
        const bool comRmr = CMBSEL->text() != QStringLiteral("03-RELACIONAR DEVOLUÇÃO DE MATERIAL NÃO REPARADO");
        std::vector<LinhaCandidato> unidades;
        // Every candidate starts with the same action word; comRmr is false only for the caption
        // tested above.
        for (const CandidatoPosicao& c : *candidatos) unidades.push_back({c, acao, comRmr});
        mostrarCandidatos(std::move(unidades));
        GRIDDADOS->setEnabled(true);
        marcando_ = pse == PSE_POSICAO_EMITIR.valor();
    });
}

// Cutting the grid to 1 row keeps the header and drops the old candidates. Writing from row 1 then
// gives the match of row n to candidatos_[n - 1] that marcar relies on.
void KORVANTE_FRMPOSICAOOS::mostrarCandidatos(std::vector<LinhaCandidato> unidades)
{
    GRIDDADOS->setRows(1);
    candidatos_ = std::move(unidades);
    linhas::escrever(*GRIDDADOS, 1, candidatos_);
}

void KORVANTE_FRMPOSICAOOS::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0599-00021", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
        // Only issuing works out a new status; for other processes LBLSPS_NEW is left as it is.
        if (pse != PSE_POSICAO_EMITIR.valor()) return;
        // "unchanged" is the order's own status
        LBLSPS_NEW->setText(
            PROXIMO_STATUS_POSICAO(pse, LBLIBM->text(), LBLSITITEM->text(), LBLRSTR->text(), LBLSPS->text()));
    });
}

}  // namespace service
