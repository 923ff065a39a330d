// The goods-in ticket's controls: the process frame with the search, the stage strip, the
// workflow grid, the tabs of the order, the ticket (defect, serials and checklist, customer's
// labels, observation, information, scheduling) and the photo, and the buttons.

#include "DEREC_FRMFICHA_ENTRADA.h"

#include "services/status_fluxo.h"
#include "service/comum/legendado.h"
#include "processo/ligacoes.h"

#include <cstring>
#include <iterator>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The groups of the strip's stages: caption and how many stages it spans.
const std::pair<const char*, int> GRUPOS_ESTAGIOS[] = {
    {"RECBTO", 1}, {"RMR", 1}, {"CTRLP", 2},     {"TÉCNICO", 1},   {"S.TÉC", 1},       {"CTRLQ", 1},
    {"CTRLP", 1},  {"RME", 1}, {"EMBALAGEM", 3}, {"EXPEDIÇÃO", 1}, {"NOTA FISCAL", 3}, {"CTRLSAIDA", 2},
};

}  // namespace

// The ticket's own identity: its name, the prefix of its error codes and its form code. A derived
// screen passes its own values to the protected constructor instead.
DEREC_FRMFICHA_ENTRADA::DEREC_FRMFICHA_ENTRADA()
    : DEREC_FRMFICHA_ENTRADA(QStringLiteral("DEREC_FRMFICHA_ENTRADA"), "D-0593-", "FICHA ENTRADA OS", 593)
{
}

// All controls are created here, so the body of a derived constructor already finds them and can
// move or hide them. criarControles is not virtual: a derived class changes the layout afterwards,
// not during the build.
DEREC_FRMFICHA_ENTRADA::DEREC_FRMFICHA_ENTRADA(const QString& nome, const char* prefixoErro, const char* formulario,
                                               long long cfs)
    : TelaDeProcessos(nome),
      prefixoErro_(QString::fromLatin1(prefixoErro)),
      formulario_(QString::fromLatin1(formulario)),
      cfs_(cfs)
{
    setWindowTitle(QStringLiteral("FICHA DE ENTRADA - ORDEM DE SERVIÇO"));
    // Measures are in twips, 1440 to the inch: at 96 dots per inch 12000 by 9000 is 800 by 600
    // pixels.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
}

// Parents are built before their children, and the events are connected last. The member pointers
// have no initial value, so a control used as a parent or put in an event table before its
// creation would pass on a garbage pointer.
void DEREC_FRMFICHA_ENTRADA::criarControles()
{
    // --- the process frame, with the search
    criarQuadroProcessos("FRAOPCAO", "FICHA DE ENTRADA", 120, 60,
                         {{&LBLCODCLASSPROD, "LBLCODCLASSPROD"},
                          {&LBLIBM, "LBLIBM"},
                          {&LBLCMZ, "LBLCMZ"},
                          {&LBLCCSP, "LBLCCSP"},
                          {&LBLCS, "LBLCS"},
                          {&LBLcSetor, "LBLcSetor"},
                          {&LBLSPROD, "LBLSPROD"},
                          {&LBLSITOS, "LBLSITOS"},
                          {&LBLSPS, "LBLSPS"},
                          {&LBLCTRL, "LBLCTRL"},
                          {&LBLFORMULARIO, "LBLFORMULARIO"}});
    // The frame ends at 60 + 1860 = 1920, where criarFaixa places the stage strip. A change of
    // height here has to be carried over to the strip, the grid and the tabs below.
    FRAOPCAO->setGeometry(px(120), px(60), px(11760), px(1860));
    // An entry with nullptr creates a caption that no member keeps, since nothing changes it
    // later. It ends at 5040 + 2400 = 7440, exactly where the value beside it begins.
    tabela<Rotulo>(FRAOPCAO, {{nullptr, "LBLMOPSELECIONADA", 5040, 300, 2400, 285, "OPÇÃO SELECIONADA -.:"},
                              {&LBLOPSELECIONADA, "LBLOPSELECIONADA", 7440, 300, 4200, 285}});
    LBLOPSELECIONADA->setFontBold(true);
    // Placed relative to FRAOPCAO, not to the form: it ends at 1020 + 780 = 1800, inside the 1860
    // of its parent.
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 120, 1020, 11520, 780, FRAOPCAO);
    // the help line stands over the number frame when a process waits for its number: it ends
    // where the frame begins (the base's line is 400 twips high, 40 more than the room above it)
    LBLAJUDA->resize(LBLAJUDA->width(), px(1020 - 660));
    tabela<Opcao>(FRACONTROLE, {{&OPTCTRLI, "OPTCTRLI", 120, 300, 1800, 300, "CTRL INTERNO"},
                                {&OPTSERIE, "OPTSERIE", 1980, 300, 1500, 300, "NR.SERIE"},
                                {&OPTOS, "OPTOS", 3540, 300, 900, 300, "OS"}});
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 4560, 300, 2400, 330, FRACONTROLE);
    LBLMOSTRAOS->setAlignment(Qt::AlignCenter);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 7080, 285, 3600, 360, FRACONTROLE);

    criarFaixa();

    // The grid takes the same corner as the tabs, 120 by 2640, and is created before them, so that
    // they lie above it when both are shown.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5160);
    GRIDDADOS->hide();

    // --- the tabs
    // the unit's pages cover the workflow grid, which stays shown under them
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11760, 5220);
    // A plain Qt child widget does not paint its own background; without this the grid underneath
    // could show through the pages.
    TABGERAL->setAutoFillBackground(true);
    // The order of these three calls gives the pages their numbers and must agree with ABA_ORDEM,
    // ABA_FICHA and ABA_FOTO (0, 1, 2), which the handlers pass to setTab. A page put in between
    // would send a refusal to the wrong tab.
    QWidget* ordem = TABGERAL->acrescentarAba(QStringLiteral("Ordem Serviço"));
    QWidget* ficha = TABGERAL->acrescentarAba(QStringLiteral(" Ficha de Entrada"));
    QWidget* foto = TABGERAL->acrescentarAba(QStringLiteral("Foto"));
    criarAbaOrdem(ordem);
    criarAbaFicha(ficha);
    FRAFOTO = legendado(criar<Moldura>("FRAFOTO", 60, 60, 11580, 4440, foto), "FOTO DO PRODUTO");
    // Two pictures of equal size side by side: the first ends at 120 + 5600 = 5720, and the second
    // runs from 5860 to 11460, inside the frame's 11580.
    tabela<Figura>(FRAFOTO, {{&PCTPRODUTO, "PCTPRODUTO", 120, 300, 5600, 4000},
                             {&PCTPRODUTOA, "PCTPRODUTOA", 5860, 300, 5600, 4000}});

    // --- buttons
    criarBotoes({{&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSair, "BtSair", "&Sair"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BTCANCELAR, "BTCANCELAR", "Cancelar"}},
                120, 7920);

    // --- events
    using Tela = DEREC_FRMFICHA_ENTRADA;
    // The handlers are given as pointers to members. For a virtual one, such as CMBSEL_Click or
    // OPTSERIE_Click, a call through the pointer reaches the derived class's override, so an
    // overriding screen needs no wiring of its own. A new control with a click handler has to be
    // added to this table, or its handler stays silent.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {OPTOS, &Tela::OPTOS_Click},
                     {BTDEF, &Tela::BTDEF_Click},
                     {BTDEF1, &Tela::BTDEF1_Click},
                     {BTMOSTRAR52S, &Tela::BTMOSTRAR52S_Click},
                     {BTAGENDADO, &Tela::BTAGENDADO_Click},
                     {CMBDEFEITO, &Tela::CMBDEFEITO_Click},
                     {CMBTIPOSERV, &Tela::CMBTIPOSERV_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BtAlterar, &Tela::BtAlterar_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click}});
    // These handlers receive the key by reference and may set it to 0 to discard it, so they need
    // this table and not the one for clicks.
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {MSKBOD, &Tela::MSKBOD_KeyPress},
                                 {MSKLCD, &Tela::MSKLCD_KeyPress},
                                 {TXT52S, &Tela::TXT52S_KeyPress}});
    // The lambda calls through this object, so an override of the virtual TXT52S_LostFocus is the
    // one that runs.
    TXT52S->LostFocus = [this] { TXT52S_LostFocus(); };
    CALEND->DateClick = [this](const QDate& d) { CALEND_DateClick(d); };
}

// Builds two rows over one grid of columns: the group captions above and the eighteen stages
// below. Each column takes 640 twips, 600 of label and 40 of gap, starting at 120, so the last one
// ends at 120 + 17 * 640 + 600 = 11600, within the frame's 11760. The spans in GRUPOS_ESTAGIOS
// must add up to 18, or the captions no longer stand over their stages.
void DEREC_FRMFICHA_ENTRADA::criarFaixa()
{
    // the strip ends where the workflow grid and the unit's pages begin
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 1920, 11760, 720);
    // "EXPEDIÇÃO" heads one stage only and is wider than its cell at the strip's type: its
    // caption takes a little room from the wide captions of the groups on either side
    const auto largo = [](const char* legenda) { return std::strcmp(legenda, "EXPEDIÇÃO") == 0; };
    constexpr int FOLGA = 120;
    const int grupos = static_cast<int>(std::size(GRUPOS_ESTAGIOS));
    // estagio counts the columns already covered and gives the left edge; grupo counts the
    // captions and is used to look at the neighbours.
    int estagio = 0, grupo = 0;
    for (const auto& [legenda, quantos] : GRUPOS_ESTAGIOS) {
        int esquerda = 120 + estagio * 640, largura = quantos * 640 - 40;
        // The wide caption grows by FOLGA on both sides: at column 12 it would run from 7800 to
        // 8400, and now runs from 7680 to 8520.
        if (largo(legenda)) {
            esquerda -= FOLGA;
            largura += 2 * FOLGA;
        }
        // The group after it gives way on the left only: its edge moves right and its width
        // shrinks by the same amount, so its right end stays. NOTA FISCAL goes from 8440 to 8560
        // and still ends at 10320.
        if (grupo > 0 && largo(GRUPOS_ESTAGIOS[grupo - 1].first)) {
            esquerda += FOLGA;
            largura -= FOLGA;
        }
        // The group before it gives way on the right, so only the width changes: EMBALAGEM starts
        // at 5880 and ends at 7640 instead of 7760. The gap of 40 to the wide caption is kept on
        // both sides.
        if (grupo + 1 < grupos && largo(GRUPOS_ESTAGIOS[grupo + 1].first)) largura -= FOLGA;
        // grupo is raised here, inside the name, so both neighbour tests have to stand above this
        // line. The names run from LBLMGRUPO0.
        auto* g = criar<Rotulo>(QStringLiteral("LBLMGRUPO%1").arg(grupo++), esquerda, 60, largura, 200, FRAMOSTRA);
        // The captions hold accented letters in UTF-8; read as Latin-1, the É of TÉCNICO would
        // turn into two wrong characters.
        g->setText(QString::fromUtf8(legenda));
        g->setAlignment(Qt::AlignCenter);
        g->setFontSize(6);
        estagio += quantos;
    }
    // LBLMS[i] belongs to ESTAGIOS_FAIXA_STATUS[i], and the label also takes its object name from
    // there. The labels are appended, so this must run once per screen; a second run would leave
    // 36 entries.
    for (int i = 0; i < 18; ++i) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]), 120 + i * 640, 260, 600, 200,
                                  FRAMOSTRA);
        r->setFrameShape(QFrame::Box);
        LBLMS.push_back(r);
    }
    // The third row holds the status texts: the first ends at 660 + 6000 = 6660, and the second
    // runs from 6780 to 11640. At 470 + 240 = 710 they just fit in the strip's height of 720.
    tabela<Rotulo>(FRAMOSTRA, {{nullptr, "LBLMSPS", 120, 480, 480, 220, "SPS"},
                               {&LBLSTATUSMERIDANO, "LBLSTATUSMERIDANO", 660, 470, 6000, 240},
                               {&LBLSTATUSPARADO, "LBLSTATUSPARADO", 6780, 470, 4860, 240}});
    // The labels are 240 twips high, which is 12 points, so type of 9.75 points still fits; a much
    // larger one would be cut.
    for (Rotulo* r : {LBLSTATUSMERIDANO, LBLSTATUSPARADO}) {
        r->setFontSize(9.75);
        r->setFontBold(true);
    }
}

// Builds the page of the unit's data, made only of labels, so nothing can be typed here. The table
// below fixes the reading order: an entry put in the middle pushes all later ones along. The 29
// values make seven full lines and an eighth with LBLNRFENTRADA alone, so three more fit before a
// ninth line is needed.
void DEREC_FRMFICHA_ENTRADA::criarAbaOrdem(QWidget* pagina)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11580, 4440, pagina), "DADOS DA OS");
    FRAPRODUTOSERV = criar<Moldura>("FRAPRODUTOSERV", 60, 240, 11460, 4140, FRAORDEMSERVICO);
    // caption and value, left to right, four to a line
    const auto valores = camposLegendados(FRAPRODUTOSERV, {120, 120, 2830, 500, 2780, 220, 260},
                                          {{&LBLOS, "LBLOS", "ORDEM DE SERVIÇO"},
                                           {&LBLRMR, "LBLRMR", "RMR"},
                                           {&LBLNR_NFE, "LBLNR_NFE", "NOTA FISCAL"},
                                           {&LBLDT_NFE, "LBLDT_NFE", "DATA NOTA FISCAL"},
                                           {&LBLDIAS, "LBLDIAS", "DIAS"},
                                           {&LBLDATAENTRADA, "LBLDATAENTRADA", "DATA ENTRADA"},
                                           {&LBLHORAENTRADA, "LBLHORAENTRADA", "HORA ENTRADA"},
                                           {&LBLFUNCIONARIO_RCBTO, "LBLFUNCIONARIO_RCBTO", "RECEBIDO POR"},
                                           {&LBLCODPROD, "LBLCODPROD", "CODPROD"},
                                           {&LBLcPROD, "LBLcPROD", "CODIGO"},
                                           {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", "PRODUTO"},
                                           {&LBLTIPOEQUIPA, "LBLTIPOEQUIPA", "EQUIPAMENTO"},
                                           {&LBLPN_CLIENTE, "LBLPN_CLIENTE", "PN CLIENTE"},
                                           {&LBLPARTN, "LBLPARTN", "PARTNUMBER"},
                                           {&LBLSETOR, "LBLSETOR", "SETOR"},
                                           {&LBLCTRLINTERNO, "LBLCTRLINTERNO", "CTRL INTERNO"},
                                           {&LBLSERIE, "LBLSERIE", "SERIE"},
                                           {&LBLSERIAL_CLIENTE, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE"},
                                           {&LBLNOMECCSP, "LBLNOMECCSP", "CONTA SERVIÇO"},
                                           {&LBLCONTASERVICO, "LBLCONTASERVICO", "SERVIÇO"},
                                           {&LBLDM, "LBLDM", "DM"},
                                           {&LBLSITITEM, "LBLSITITEM", "SITUAÇÃO DO ITEM"},
                                           {&LBLTIPO_RS, "LBLTIPO_RS", "TIPO"},
                                           {&LBLCRS, "LBLCRS", "CODIGO CLIENTE"},
                                           {&LBLCLIENTE, "LBLCLIENTE", "RAZÃO SOCIAL"},
                                           {&LBLCOBRA, "LBLCOBRA", "COBRA"},
                                           {&LBLSTATUS_PRODUTO, "LBLSTATUS_PRODUTO", "SITUAÇÃO DO PRODUTO"},
                                           {&LBLSTATUSOS, "LBLSTATUSOS", "SITUAÇÃO DA OS"},
                                           {&LBLNRFENTRADA, "LBLNRFENTRADA", "FICHA DE ENTRADA"}});
    // camposLegendados hands back the value labels, so the border goes round the values and not
    // round their captions.
    for (Rotulo* r : valores) r->setFrameShape(QFrame::Panel);
    // A Qt label does not fill its background unless told to; with this a background colour given
    // to the item's situation can be seen.
    LBLSITITEM->setAutoFillBackground(true);
}

// Builds the ticket's inner tabs. Most controls that the clerk edits are here, each in a frame of
// its own, so that a whole group can be shown, hidden or locked through its frame.
void DEREC_FRMFICHA_ENTRADA::criarAbaFicha(QWidget* pagina)
{
    TABOS = criar<Abas>("TABOS", 60, 60, 11580, 4440, pagina);
    // As with the outer tabs, the order of the calls is the numbering: these six must follow
    // ABA_DEFEITO to ABA_AGENDAMENTO, 0 to 5. CONSISTE_ENTRADA relies on it when it brings
    // ABA_PRODUTO forward.
    QWidget* defeito = TABOS->acrescentarAba(QStringLiteral("Defeito Informado"));
    QWidget* produto = TABOS->acrescentarAba(QStringLiteral(" Ficha do Produto"));
    QWidget* etiqueta = TABOS->acrescentarAba(QStringLiteral(" Etiqueta Cliente"));
    QWidget* observacao = TABOS->acrescentarAba(QStringLiteral("Observação"));
    QWidget* informacao = TABOS->acrescentarAba(QStringLiteral("Informação"));
    QWidget* agendamento = TABOS->acrescentarAba(QStringLiteral("Agendamento"));

    // the defect chosen from the register, and the defect as the customer stated it
    FRADEFEITO = legendado(criar<Moldura>("FRADEFEITO", 60, 60, 11400, 1200, defeito), "DEFEITO");
    CMBDEFEITO = criar<Combo>("CMBDEFEITO", 120, 360, 6000, 330, FRADEFEITO);
    // Only a listed defect can be chosen. CMBDEFEITO_Click finds the code by the exact text, so
    // free typing would give it names that the register does not hold.
    CMBDEFEITO->setEditable(false);
    LBLCODIGODEFEITO = criar<Rotulo>("LBLCODIGODEFEITO", 6240, 380, 1200, 285, FRADEFEITO);
    BTDEF1 = legendado(criar<Botao>("BTDEF1", 7560, 300, 1800, 420, FRADEFEITO), "MENCIONADO");
    FRADEFEITOMENCIONADO =
        legendado(criar<Moldura>("FRADEFEITOMENCIONADO", 60, 1380, 11400, 1500, defeito), "DEFEITO MENCIONADO");
    TXTDEFEITOMENCIONADO = criar<CaixaTexto>("TXTDEFEITOMENCIONADO", 120, 360, 11100, 360, FRADEFEITOMENCIONADO);
    // Both options have the same parent frame, which makes them one group: choosing one clears the
    // other.
    tabela<Opcao>(FRADEFEITOMENCIONADO, {{&OPTINTERMITENTE, "OPTINTERMITENTE", 120, 840, 2400, 300, "INTERMITENTE"},
                                         {&OPTFIXO, "OPTFIXO", 2640, 840, 2400, 300, "FIXO (SOLIDO)"}});
    BTDEF = legendado(criar<Botao>("BTDEF", 7560, 780, 1800, 420, FRADEFEITOMENCIONADO), "DEFEITO");

    // the serials and the accessory checklist
    FRAFICHAENTRADA = legendado(criar<Moldura>("FRAFICHAENTRADA", 60, 60, 11400, 3960, produto), "FICHA DO PRODUTO");
    legendado(criar<Rotulo>("LBLMNOVASERIE", 120, 240, 3000, 240, FRAFICHAENTRADA), "NOVA SERIE");
    TXTSERIE = criar<CaixaTexto>("TXTSERIE", 120, 480, 3000, 360, FRAFICHAENTRADA);
    legendado(criar<Rotulo>("LBLMNOVOSERIAL", 3240, 240, 3000, 240, FRAFICHAENTRADA), "NOVO SERIAL CLIENTE");
    TXTSERIAL_CLIENTE = criar<CaixaTexto>("TXTSERIAL_CLIENTE", 3240, 480, 3000, 360, FRAFICHAENTRADA);
    // the serials' columns hold 255 characters
    for (CaixaTexto* c : {TXTSERIE, TXTSERIAL_CLIENTE}) c->setMaxLength(255);
    FRAENTRADA = criar<Moldura>("FRAENTRADA", 120, 960, 11160, 2880, FRAFICHAENTRADA);
    // Stays hidden until CARREGAR_CLASSEPRODUTO shows it with the rows of the unit's class.
    FRAENTRADA->hide();
    LBLMENTRADA = criar<Rotulo>("LBLMENTRADA", 120, 120, 6000, 285, FRAENTRADA);
    LBLMENTRADA->setFontBold(true);
    // Creates every row the checklist can have; CARREGAR_CLASSEPRODUTO later decides which are
    // seen. Rows run down four at a time and then start a second column: i = 5 is column 1, row 1,
    // at left 5640 and top 1080. A ninth row would start at 11160, the frame's full width, and so
    // fall outside it.
    for (int i = 0; i < ficha::LINHAS_CHECKLIST; ++i) {
        const int esquerda = 120 + (i / 4) * 5520, topo = 540 + (i % 4) * 540;
        // The object names count from 1 and the arrays from 0: LBLME6 and CMBE6 are at index 5.
        LBLME[static_cast<size_t>(i)] =
            criar<Rotulo>(QStringLiteral("LBLME%1").arg(i + 1), esquerda, topo + 30, 2400, 285, FRAENTRADA);
        Combo* c = criar<Combo>(QStringLiteral("CMBE%1").arg(i + 1), esquerda + 2520, topo, 1500, 330, FRAENTRADA);
        c->setEditable(false);
        CMBE[static_cast<size_t>(i)] = c;
    }

    criarEtiquetaCliente(etiqueta);

    FRAOBSERVACAO_ENTRADA = legendado(criar<Moldura>("FRAOBSERVACAO_ENTRADA", 60, 60, 11400, 1200, observacao),
                                      "OBSERVAÇÕES DE ENTRADA-maximo de 255 caracters");
    TXTOBSERVENTRADA = criar<CaixaTexto>("TXTOBSERVENTRADA", 120, 360, 11100, 360, FRAOBSERVACAO_ENTRADA);
    // The frame's title tells the clerk this same limit of 255, so the two have to change
    // together.
    TXTOBSERVENTRADA->setMaxLength(255);

    FRAINFORMACAO = legendado(criar<Moldura>("FRAINFORMACAO", 60, 60, 11400, 1200, informacao), "INFORMAÇÃO");
    legendado(criar<Rotulo>("LBLMINFORMACAO", 120, 360, 11100, 600, FRAINFORMACAO),
              "A FICHA DE ENTRADA REGISTRA O QUE CHEGOU COM A UNIDADE: SERIE, DEFEITO INFORMADO PELO CLIENTE, "
              "ACESSORIOS, ETIQUETAS DO CLIENTE E O AGENDAMENTO DO SERVIÇO.")
        ->setWordWrap(true);

    FRAAGENDAMENTO = legendado(criar<Moldura>("FRAAGENDAMENTO", 60, 60, 11400, 3960, agendamento), "AGENDAMENTO");
    FRADETALHESERV =
        legendado(criar<Moldura>("FRADETALHESERV", 120, 240, 11160, 3600, FRAAGENDAMENTO), "DETALHES DO SERVIÇO");
    legendado(criar<Rotulo>("LBLMTIPOSERV", 120, 300, 2400, 240, FRADETALHESERV), "TIPO DE SERVIÇO");
    CMBTIPOSERV = criar<Combo>("CMBTIPOSERV", 120, 540, 2400, 330, FRADETALHESERV);
    CMBTIPOSERV->setEditable(false);
    BTAGENDADO = legendado(criar<Botao>("BTAGENDADO", 2640, 500, 1500, 420, FRADETALHESERV), "AGENDAR");
    // CMBTIPOSERV_Click shows the button for the type AGENDADO and hides it again for another.
    BTAGENDADO->hide();
    legendado(criar<Rotulo>("LBLMDATAENTREGA", 120, 1020, 2400, 240, FRADETALHESERV), "DATA DO SERVIÇO");
    MSKDATAENTREGA = criar<MascaraEdicao>("MSKDATAENTREGA", 120, 1260, 1500, 330, FRADETALHESERV);
    // CALEND_DateClick and CMBTIPOSERV_Click write dates as dd/MM/yyyy to fill this mask, 5 March
    // 2024 as 05/03/2024. A different mask needs a different format in both.
    MSKDATAENTREGA->setMaskValue(QStringLiteral("##/##/####"));
    // Opens to the right of the fields, which end at 4140 with the button, so the clerk still sees
    // the type and the date. It is hidden until BTAGENDADO is clicked, and picking a day hides it
    // again.
    CALEND = criar<Calendario>("CALEND", 5400, 240, 5600, 3240, FRADETALHESERV);
    CALEND->hide();
}

// Builds the customers' label frames in two columns: the left one from 60 to 2940 and FRAIBM from
// 3000 to 11460. Widening one side has to be taken from the other.
void DEREC_FRMFICHA_ENTRADA::criarEtiquetaCliente(QWidget* pagina)
{
    // The labels' frame on the right is wider than the design gives it, so that the 52S frame's
    // title and the battery frame's stand whole side by side at the forms' font; the frames on the
    // left give up the room.
    FRAITAUTEC = legendado(criar<Moldura>("FRAITAUTEC", 60, 60, 2880, 1440, pagina), "ITAUTEC");
    legendado(criar<Rotulo>("LBLMFILIALITAUTEC", 120, 240, 2640, 220, FRAITAUTEC), "FILIAL");
    TXTFILIALITAUTEC = criar<CaixaTexto>("TXTFILIALITAUTEC", 120, 460, 2640, 330, FRAITAUTEC);
    legendado(criar<Rotulo>("LBLMCLIITAUTEC", 120, 820, 2640, 220, FRAITAUTEC), "CLIENTE");
    TXTCLIITAUTEC = criar<CaixaTexto>("TXTCLIITAUTEC", 120, 1040, 2640, 330, FRAITAUTEC);
    for (CaixaTexto* c : {TXTFILIALITAUTEC, TXTCLIITAUTEC}) c->setMaxLength(255);
    FRAPROCOMP = legendado(criar<Moldura>("FRAPROCOMP", 60, 1560, 2880, 720, pagina), "DIEBOLD");
    // the caption runs over two lines: the left column of frames cannot hold it on one
    legendado(criar<Rotulo>("LBLMPROCOMP", 120, 250, 2640, 430, FRAPROCOMP), "UNIDADE DE PARTNUMBER DIEBOLD")
        ->setWordWrap(true);
    FRAETIQUETAIBMIN =
        legendado(criar<Moldura>("FRAETIQUETAIBMIN", 60, 2400, 2880, 720, pagina), "ETIQUETA AMARELA IBM");
    tabela<Rotulo>(FRAETIQUETAIBMIN, {{nullptr, "LBLMCDI_BOA", 120, 300, 600, 285, "BOA"},
                                      {&LBLCDI_BOA, "LBLCDI_BOA", 780, 300, 400, 285},
                                      {nullptr, "LBLMCDI_RUIM", 1320, 300, 600, 285, "RUIM"},
                                      {&LBLCDI_RUIM, "LBLCDI_RUIM", 1980, 300, 400, 285}});
    // Hidden at the start, like the checklist's frame, so it does not appear before a unit calls
    // for it.
    FRAETIQUETAIBMIN->hide();

    // The battery, 52S and return frames and BTMOSTRAR52S are all children of this frame, so
    // hiding it hides them together, whatever their own setting.
    FRAIBM = criar<Moldura>("FRAIBM", 3000, 60, 8460, 3960, pagina);
    // the battery's two dates one under the other, so that the 52S frame beside holds its title
    FRABATERY = legendado(criar<Moldura>("FRABATERY", 60, 120, 1920, 1680, FRAIBM), "ETIQUETA DE BATERIA");
    legendado(criar<Rotulo>("LBLMBOD", 120, 300, 1300, 240, FRABATERY), "Born-on");
    MSKBOD = criar<MascaraEdicao>("MSKBOD", 120, 540, 1300, 330, FRABATERY);
    legendado(criar<Rotulo>("LBLMLCD", 120, 960, 1300, 240, FRABATERY), "Last Charge");
    MSKLCD = criar<MascaraEdicao>("MSKLCD", 120, 1200, 1300, 330, FRABATERY);
    // Both dates share one mask of digits and a slash, so neither needs a comma or a point, which
    // their key handlers drop.
    for (MascaraEdicao* m : {MSKBOD, MSKLCD}) m->setMaskValue(QStringLiteral("####/##"));

    FRAIBM52S = legendado(criar<Moldura>("FRAIBM52S", 2040, 120, 6300, 2040, FRAIBM),
                          "ENTRADA DE PRODUTOS IBM -         FAÇA A LEITURA DA ETIQUETA IBM52S");
    TXT52S = criar<CaixaTexto>("TXT52S", 120, 300, 3000, 360, FRAIBM52S);
    TXT52S->setToolTip(QStringLiteral("Faca a leitura da etiqueta - IBM 52S"));
    TXT52S->setMaxLength(255);
    // Filled by TXT52S_LostFocus with the part number found in the label; the border keeps the
    // place visible while it is empty.
    LBLPNIBM = criar<Rotulo>("LBLPNIBM", 3240, 330, 1260, 285, FRAIBM52S);
    LBLPNIBM->setFrameShape(QFrame::Panel);
    // One parent makes these four a single choice. TXT52S_LostFocus asks only for the last two,
    // which select a different check of the label.
    tabela<Opcao>(FRAIBM52S, {{&OPTOK, "OPTOK", 120, 780, 2160, 300, "ETIQUETA OK"},
                              {&OPTAUSENTE, "OPTAUSENTE", 2340, 780, 2160, 300, "ETIQUETA AUSENTE"},
                              {&OPTOUTROFOR, "OPTOUTROFOR", 120, 1140, 4380, 300, "ETIQUETA 52S DE OUTRO FORNECEDOR"},
                              {&OPTPNNF52S, "OPTPNNF52S", 120, 1500, 4380, 300, "PARTNUMBER IBM52S # NOTA FISCAL"}});
    // Until the clerk chooses otherwise the standard check applies, since neither special option
    // is set.
    OPTOK->setValue(true);

    FRACTRLDEVIBM =
        legendado(criar<Moldura>("FRACTRLDEVIBM", 60, 2220, 7680, 1680, FRAIBM), "IBM-controle de Devolução de Peças");
    // membro is the address of the class's pointer, so one loop can create each box and store it
    // in the right member.
    struct Caixa {
        CaixaTexto** membro;
        const char* nome;
        const char* legenda;
        int esquerda, largura, limite;
    };
    // These are the four fields that CONSISTE_ETIQUETAAMARELA demands, in the same order. Boxes
    // stand 120 apart, and the last ends at 4980 + 2580 = 7560, inside the frame's 7680. The last
    // number is the longest text accepted.
    const Caixa caixas[] = {{&TXTREF, "TXTREF", "REF.", 120, 1500, 20},
                            {&TXTFIL, "TXTFIL", "FIL/PC", 1740, 1500, 20},
                            {&TXTMATRICULAIBM, "TXTMATRICULAIBM", "Matricula", 3360, 1500, 20},
                            {&TXTDEFEITOIBM, "TXTDEFEITOIBM", "Descrição/codigo do defeito", 4980, 2580, 255}};
    for (const Caixa& c : caixas) {
        legendaDe(c.nome, c.legenda, c.esquerda, 240, c.largura, 220, FRACTRLDEVIBM);
        *c.membro = criar<CaixaTexto>(QString::fromLatin1(c.nome), c.esquerda, 460, c.largura, 330, FRACTRLDEVIBM);
        (*c.membro)->setMaxLength(c.limite);
    }
    tabela<Opcao>(FRACTRLDEVIBM, {{&OPTBOA, "OPTBOA", 120, 900, 1000, 300, "Boa"},
                                  {&OPTRUIM, "OPTRUIM", 1200, 900, 1000, 300, "Ruim"}});
    // The part counts as bad unless the clerk marks it good, so one of the two is set from the
    // start.
    OPTRUIM->setValue(true);
    // Unlike the pair above, these marks are independent, and several can be set at once.
    tabela<Marcador>(FRACTRLDEVIBM,
                     {{&CHKRECEBIDA, "CHKRECEBIDA", 2400, 900, 3300, 300, "Recebida do estoque com defeito"},
                      {&CHKDIVERGENTE, "CHKDIVERGENTE", 5820, 900, 1800, 300, "Divergente"},
                      {&CHKSOLIDO, "CHKSOLIDO", 2400, 1260, 1600, 300, "Solido"},
                      {&CHKINTERMITENTE, "CHKINTERMITENTE", 4080, 1260, 1800, 300, "Intermitente"}});
    // in the 52S frame's place, which it stands for while that frame is hidden
    BTMOSTRAR52S = legendado(criar<Botao>("BTMOSTRAR52S", 2160, 1440, 2900, 420, FRAIBM), "ETIQUETA IBM 52S");
    // Button and 52S frame take turns: the frame is visible at first, so the button starts hidden,
    // and BTMOSTRAR52S_Click reverses the two. Shown together, the button would cover OPTPNNF52S,
    // as both begin at 2160 across and overlap in height.
    BTMOSTRAR52S->hide();
}

}  // namespace service
