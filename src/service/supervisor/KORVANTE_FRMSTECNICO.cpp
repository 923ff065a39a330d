// The supervisor desk: its controls, its tabs and frames, the toolbar and the right-click menu.

#include "KORVANTE_FRMSTECNICO.h"

#include "service/comum/legendado.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The product filter's error codes, by the panel's sequence numbers.
QString codigoPainel(int sequencia)
{
    // The general rule would give "K-0087-00579" for 38, with five digits at the end; this one
    // code has six, so it is written out in full.
    if (sequencia == 38) return QStringLiteral("K-0087-000579");
    // Adds the sequence number to 541 and pads with zeros to five digits: 1 gives 542 and so
    // "K-0087-00542".
    return QStringLiteral("K-0087-%1").arg(541 + sequencia, 5, 10, QLatin1Char('0'));
}

// The toolbar: slot (Left in twips), buttons sharing the slot (the state decides which shows).
struct BotaoTopo {
    // A pointer to the class member that will hold the button, not the button itself. It lets one
    // constant table serve the class before any instance exists; criarBarraSuperior applies it to
    // the current object.
    Botao* KORVANTE_FRMSTECNICO::*membro;
    const char* nome;
    const char* legenda;
    int esquerda;
};
// Slots are 1080 twips apart. Entries with the same left position lie exactly on top of one
// another, such as BtTerceriz, BTGERENTE and BtConcluir at 7560, so no more than one of them
// should be visible at a time. A new button needs a row here and a matching member.
const BotaoTopo BARRA[] = {
    {&KORVANTE_FRMSTECNICO::BTORCA, "BTORCA", "&Orçamento", 0},
    {&KORVANTE_FRMSTECNICO::BTCTRLSAIDA, "BTCTRLSAIDA", "CTRL EPF", 1080},
    {&KORVANTE_FRMSTECNICO::BtAguarda, "BtAguarda", "CTRL Peça Supervisor", 2160},
    {&KORVANTE_FRMSTECNICO::BTRMA, "BTRMA", "RMA", 2160},
    {&KORVANTE_FRMSTECNICO::BTCONFIRMAR, "BTCONFIRMAR", "Confirmar", 2160},
    {&KORVANTE_FRMSTECNICO::BTBACKUP, "BTBACKUP", "&Backup", 3240},
    {&KORVANTE_FRMSTECNICO::BTCANCELAR, "BTCANCELAR", "&Cancelar", 4320},
    // shown with "&Cancelar" at the start, so it takes the slot the search button leaves free then
    {&KORVANTE_FRMSTECNICO::BTLAUDO, "BTLAUDO", "Laudo Tecnico", 8640},
    {&KORVANTE_FRMSTECNICO::BTPRODUCAO, "BTPRODUCAO", "Ficha Produção", 5400},
    {&KORVANTE_FRMSTECNICO::BtAlterar, "BtAlterar", "&Alterar", 5400},
    {&KORVANTE_FRMSTECNICO::BTDETPROD, "BTDETPROD", "Ficha de Entrada", 6480},
    {&KORVANTE_FRMSTECNICO::BtSalvar, "BtSalvar", "&Salvar", 6480},
    {&KORVANTE_FRMSTECNICO::BtTerceriz, "BtTerceriz", "Terceriza", 7560},
    {&KORVANTE_FRMSTECNICO::BTGERENTE, "BTGERENTE", "Gerenciador", 7560},
    {&KORVANTE_FRMSTECNICO::BtConcluir, "BtConcluir", "Conclui&r", 7560},
    {&KORVANTE_FRMSTECNICO::BTPESQUISAR, "BTPESQUISAR", "&Pesquisar", 8640},
    {&KORVANTE_FRMSTECNICO::BTAJUDA, "BTAJUDA", "Ajuda", 9720},
    // Alt+S is the save's, shown beside the exit while a decision is made
    {&KORVANTE_FRMSTECNICO::BtSair, "BtSair", "Sa&ir", 10800},
};

}  // namespace

// The product panel is constructed in the initializer list, before the body runs, because
// criarControles reaches criarAbaPesquisa, which builds the panel's controls and copies its
// pointers.
KORVANTE_FRMSTECNICO::KORVANTE_FRMSTECNICO()
    : TelaBancada(QStringLiteral("KORVANTE_FRMSTECNICO")),
      painel(*this, codigoPainel, {"FRATIPODEESTOQUE", false, registers::LeituraProduto::Produto, true})
{
    setWindowTitle(QStringLiteral("SUPERVISOR  TECNICO"));
    setFixedSize(px(12000), px(9000));
    criarControles();
}

// Creates a value box with its caption above it and returns the box. The caption occupies 240
// twips from topo and the box the next 285, so topo 240 puts the box at 480 to 765, and rows 600
// apart leave a gap of 75. A larguraLegenda of zero or less gives the caption the width of the
// box.
Rotulo* KORVANTE_FRMSTECNICO::valor(const char* nome, const char* legenda, int esquerda, int topo, int largura,
                                    QWidget* pai, int larguraLegenda)
{
    // An empty caption creates no caption label, yet the box is still lowered by 240. That keeps a
    // name box level with the code box beside it.
    if (*legenda) legendaDe(nome, legenda, esquerda, topo, larguraLegenda > 0 ? larguraLegenda : largura, 240, pai);
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 240, largura, 285, pai);
    r->setFrameShape(QFrame::Panel);
    return r;
}

// Builds the whole screen in a fixed order: hidden labels, toolbar, frames and tab pages, menus,
// and the event wiring last. Later steps use pointers filled by earlier ones, so moving a step can
// leave it reading a pointer that is not yet set.
void KORVANTE_FRMSTECNICO::criarControles()
{
    // These labels come first because one of them, LBLRAZAOSOCIAL, is later moved into a visible
    // frame by criarAbaPesquisa and must exist by then.
    criarOcultosDaBancada({
        {&LBLOS, "LBLOS"},
        {&LBLcSetor, "LBLcSetor"},
        {&LBLcDepto, "LBLcDepto"},
        {&LBLCRS, "LBLCRS"},
        {&LBLCMZ, "LBLCMZ"},
        {&LBLIDtRS, "LBLIDtRS"},
        {&LBLTIPO_RS, "LBLTIPO_RS"},
        {&LBLDM, "LBLDM"},
        {&LBLIBM, "LBLIBM"},
        {&LBLCLASSE, "LBLCLASSE"},
        {&LBLStDev, "LBLStDev"},
        {&LBLMATRIZ, "LBLMATRIZ"},
        {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL"},
        {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
        {&LBLIDcRS, "LBLIDcRS"},
        {&LBLCTRLS, "LBLCTRLS"},
        {&LBLNDF, "LBLNDF"},

    });
    criarBarraSuperior();

    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 1080, 11760, 780), "SELECIONE");
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 5400, 330}, {&CMBOPCAO, "CMBOPCAO", 5640, 300, 2400, 330}});
    // CMBOPCAO starts hidden because LBLAJUDA, created next, begins at the same left position in
    // this frame and would overlap it.
    CMBOPCAO->setVisible(false);
    // the help runs over two lines where its place cannot hold it on one
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 5640, 240, 6000, 480, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // the reversals have no button: the help line names where they are
    LBLAJUDA->setToolTip(QStringLiteral("ESTORNAR PROCESSOS: CLIQUE COM O BOTÃO DIREITO DO MOUSE SOBRE A TELA"));

    // Takes exactly the same rectangle as FRAOPCAO, so the two frames are alternatives: with both
    // visible, one would cover the other.
    FRASTATUS_MERIDANO = legendado(criar<Moldura>("FRASTATUS_MERIDANO", 120, 1080, 11760, 780), "STATUS MERIDANO");
    LBLSPS = criar<Rotulo>("LBLSPS", 120, 300, 800, 330, FRASTATUS_MERIDANO);
    LBLSPS->setFrameShape(QFrame::Panel);
    LBLSTATUS_MERIDANO = criar<Rotulo>("LBLSTATUS_MERIDANO", 1020, 300, 8000, 330, FRASTATUS_MERIDANO);
    LBLSTATUS_MERIDANO->setFrameShape(QFrame::Panel);
    LBLSPS_NEW = criar<Rotulo>("LBLSPS_NEW", 9120, 300, 800, 330, FRASTATUS_MERIDANO);
    LBLSPS_NEW->setFrameShape(QFrame::Panel);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1920, 11760, 6960);
    // The order of these captions decides the page numbers, so it has to agree with the ABA_
    // constants used in the pagina calls below. Inserting a caption in the middle shifts the pages
    // after it.
    TABGERAL->criarAbas({QStringLiteral("OS"), QStringLiteral("CTRLEPF"), QStringLiteral("Técnico"),
                         QStringLiteral("Laudo Técnico"), QStringLiteral("Avaliação Téc"), QStringLiteral("Supervisor"),
                         QStringLiteral("Pesquisar"), QStringLiteral("Resultado"), QStringLiteral("Informação")});
    criarAbaOrdem(TABGERAL->pagina(ABA_OS));
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF));
    criarAbaTecnico(TABGERAL->pagina(ABA_TECNICO));
    criarAbaLaudo(TABGERAL->pagina(ABA_LAUDO));
    // Only the bare frame is created for this page, and likewise for FRADADOS below; neither
    // receives child controls in this method.
    FRAAVALIACAO = criar<Moldura>("FRAAVALIACAO", 60, 60, 11520, 6360, TABGERAL->pagina(ABA_AVALIACAO));
    criarAbaSupervisor(TABGERAL->pagina(ABA_SUPERVISOR));
    criarAbaPesquisa(TABGERAL->pagina(ABA_PESQUISAR));
    criarAbaResultado(TABGERAL->pagina(ABA_RESULTADO));
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6360, TABGERAL->pagina(ABA_INFORMACAO));

    // The pop-up menu is created before its three entries because each of them takes it as parent.
    MNU_SERV = menuSuspenso("MNU_SERV", "MENUSERVIÇO");
    MNU_ESTORNAR = menu("MNU_ESTORNAR", "ESTORNAR PROCESSOS", MNU_SERV);
    MNU_REPARO = menu("MNU_REPARO", "MANUTENÇÃO DE PROCESSOS", MNU_SERV);
    MNU_REIMPRIMIR = menu("MNU_REIMPRIMIR", "REIMPRIMIR", MNU_SERV);

    // events
    using Tela = KORVANTE_FRMSTECNICO;
    // Each pair connects one control to one handler, using the pointer's value at this moment, so
    // the controls must all have been created above. Some captions, such as LBLMORDENAR and
    // LBLMSETOR, are wired as well as the combos beside them, which is why they are kept as
    // members.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {BTLIMPA_PESQUISA, &Tela::BTLIMPA_PESQUISA_Click},
                     {OPTOS, &Tela::OPTOS_Click},
                     {OPTCTRLI, &Tela::OPTCTRLI_Click},
                     {OPTSERIE, &Tela::OPTSERIE_Click},
                     {CMBACAO, &Tela::CMBACAO_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtTerceriz, &Tela::BtTerceriz_Click},
                     {BTRMA, &Tela::BtRMA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTORCA, &Tela::BTORCA_Click},
                     {BTPRODUCAO, &Tela::BTPRODUCAO_Click},
                     {BTLAUDOTECNICO, &Tela::BTLAUDOTECNICO_Click},
                     {BTLAUDO, &Tela::BTLAUDO_Click},
                     {BTCTRLSAIDA, &Tela::BTCTRLSAIDA_Click},
                     {BtAguarda, &Tela::BtAguarda_Click},
                     {BTDETPROD, &Tela::BTDETPROD_Click},
                     {BTGERENTE, &Tela::BTGERENTE_Click},
                     {MNU_ESTORNAR, &Tela::MNU_ESTORNAR_Click},
                     {MNU_REPARO, &Tela::MNU_REPARO_Click},
                     {MNU_REIMPRIMIR, &Tela::MNU_REIMPRIMIR_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {LBLMORDENAR, &Tela::LBLMORDENAR_Click},
                     {CMBGRID, &Tela::CMBGRID_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {LBLTIPORS, &Tela::LBLTIPORS_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {CMBNOME_DEPTO, &Tela::CMBNOME_DEPTO_Click},
                     {LBLMDEPTO, &Tela::LBLMDEPTO_Click},
                     {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_Click},
                     {LBLMSETOR, &Tela::LBLMSETOR_Click},
                     {LBLMDOCTERCEIRO, &Tela::LBLMDOCTERCEIRO_Click}});
    // Key handlers are connected apart from clicks, so a control may appear in both lists, as
    // CMBTIPORAZAO and CMBNOME_SETOR do.
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_KeyPress},
                                 {TXTLETRAS, &Tela::TXTLETRAS_KeyPress},
                                 {CMBNOME_SETOR, &Tela::CMBNOME_SETOR_KeyPress},
                                 {TXTNR_NFE, &Tela::TXTNR_NFE_KeyPress},
                                 {MSKDT_NFE, &Tela::MSKDT_NFE_KeyPress}});
    // The invoice number and date have handlers for key presses and also for losing focus, so
    // leaving the field with the mouse is noticed too.
    processo::ligar(this, &Eventos::LostFocus,
                    {{TXTNR_NFE, &Tela::TXTNR_NFE_LostFocus}, {MSKDT_NFE, &Tela::MSKDT_NFE_LostFocus}});
}

// Creates every button in BARRA, overlapping ones included, and leaves visibility to the screen's
// states. With a width of 1000 in slots of 1080, neighbours are 80 twips apart, and the last
// button ends at 11800, inside the 12000 of the window.
void KORVANTE_FRMSTECNICO::criarBarraSuperior()
{
    for (const BotaoTopo& b : BARRA) {
        Botao* botao = criar<Botao>(QString::fromLatin1(b.nome), b.esquerda, 0, 1000, 1000);
        // Captions are decoded as UTF-8 because some contain accented letters, as in "&Orçamento";
        // the control names are plain ASCII, for which Latin-1 is enough.
        botao->setText(QString::fromUtf8(b.legenda));
        // Stores the button in the member named by the table row. The click wiring in
        // criarControles reads these members, so this loop must have run before it.
        this->*(b.membro) = botao;
    }
}

// Lays the order's data out in five rows, with topo running from 240 to 2640 in steps of 600.
// Where a code has a name next to it, the name box has an empty caption and starts 120 twips after
// the code box: LBLCCSP ends at 920 and LBLNOMECCSP begins at 1040.
void KORVANTE_FRMSTECNICO::criarAbaOrdem(QWidget* pagina)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 6360, pagina), "DADOS DA OS");
    auto* f = FRAORDEMSERVICO;
    LBLRMR = valor("LBLRMR", "RMR .:", 120, 240, 1500, f);
    LBLNRFENTRADA = valor("LBLNRFENTRADA", "FICHA ENTRADA .:", 1740, 240, 1500, f);
    LBLNR_NFE = valor("LBLNR_NFE", "NF-e", 3360, 240, 1500, f);
    LBLDT_NFE = valor("LBLDT_NFE", "DATA", 4980, 240, 1300, f);
    LBLCTRLINTERNO = valor("LBLCTRLINTERNO", "CTRL INTERNO", 6400, 240, 1500, f);
    LBLSERIE = valor("LBLSERIE", "SERIE PECA", 8020, 240, 1600, f);
    LBLSERIAL_CLIENTE = valor("LBLSERIAL_CLIENTE", "SERIAL CLIENTE", 9740, 240, 1660, f);
    LBLPARTN = valor("LBLPARTN", "PARTN", 120, 840, 1500, f);
    LBLPN_CLIENTE = valor("LBLPN_CLIENTE", "PN CLIENTE", 1740, 840, 2000, f);
    // the equipment type shows its code and its name ("7-PLACA ELETRONICA"): it takes room of the
    // product's name
    LBLNOMEPRODUTO = valor("LBLNOMEPRODUTO", "PRODUTO", 3860, 840, 3400, f);
    LBLTIPOEQUIPA = valor("LBLTIPOEQUIPA", "EQUIPAMENTO", 7380, 840, 2200, f);
    // the caption's name is the search panel's sector caption: this one goes by another
    criar<Rotulo>(QStringLiteral("LBLMSETOR_OS"), 9700, 840, 1700, 240, f)->setText(QStringLiteral("SETOR"));
    // The empty caption stops valor from creating one, since the "SETOR" label above was placed by
    // hand. Both use topo 840, so the box still lands directly beneath that label.
    LBLSETOR = valor("LBLSETOR", "", 9700, 840, 1700, f);
    LBLCCSP = valor("LBLCCSP", "CCSP .:", 120, 1440, 800, f);
    LBLNOMECCSP = valor("LBLNOMECCSP", "", 1040, 1440, 2800, f);
    LBLCS = valor("LBLCS", "SERVIÇO", 3960, 1440, 800, f);
    LBLCONTASERVICO = valor("LBLCONTASERVICO", "", 4880, 1440, 2800, f);
    LBLSITITEM = valor("LBLSITITEM", "SITUAÇÃO DO ITEM .:", 7800, 1440, 3600, f);
    LBLSITOS = valor("LBLSITOS", "SITOS .:", 120, 2040, 800, f);
    LBLSTATUSOS = valor("LBLSTATUSOS", "", 1040, 2040, 2800, f);
    LBLSPROD = valor("LBLSPROD", "Sprod .:", 3960, 2040, 800, f);
    LBLSTATUS_PRODUTO = valor("LBLSTATUS_PRODUTO", "", 4880, 2040, 3160, f);
    LBLCOBRA = valor("LBLCOBRA", "COBRA", 8160, 2040, 800, f);
    LBLCLIENTE = valor("LBLCLIENTE", "RAZÃO SOCIAL", 120, 2640, 5400, f);
    LBLDATAENTRADA = valor("LBLDATAENTRADA", "ENTRADA", 5640, 2640, 1300, f);
    LBLHORAENTRADA = valor("LBLHORAENTRADA", "HORA", 7060, 2640, 1100, f);
    LBLFUNCIONARIO_RCBTO = valor("LBLFUNCIONARIO_RCBTO", "RECEBIDO POR", 8280, 2640, 2060, f);
    LBLDIAS = valor("LBLDIAS", "DIAS", 10460, 2640, 940, f);
    // Qt does not necessarily paint a plain label's background; this makes the label fill it, so
    // that a background colour can be seen.
    LBLSITITEM->setAutoFillBackground(true);
    // Keeps the colour the label has at creation. The reading must stay ahead of any code that
    // recolours the label, or the wrong colour would be remembered.
    corSituacaoItem_ = LBLSITITEM->BackColor();
    tabela<Rotulo>(f, {{&LBLMOSTRARPNCORRETO, "LBLMOSTRARPNCORRETO", 120, 3360, 5000, 285,
                        "ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"},
                       {&LBLPNCORRETO, "LBLPNCORRETO", 5240, 3360, 3000, 285}});
    // The divergence warning and the part number beside it start hidden, as a pair: the warning's
    // text leads into the value, so one without the other would make no sense.
    LBLMOSTRARPNCORRETO->setVisible(false);
    LBLPNCORRETO->setVisible(false);
}

// Builds a tab set inside the page, with a second tab set nested in its "Remessa" page. Frames
// come first, then a table describes the labels in each frame, and one loop creates them.
void KORVANTE_FRMSTECNICO::criarAbaCtrlepf(QWidget* pagina)
{
    TABCTRLEPF = criar<Abas>("TABCTRLEPF", 60, 60, 11520, 6360, pagina);
    TABCTRLEPF->criarAbas({QStringLiteral("Tercerização"), QStringLiteral("Envio "), QStringLiteral("Remessa"),
                           QStringLiteral("Posição Fornecedor"), QStringLiteral("Orcamento"),
                           QStringLiteral("Retorno")});
    // The default size suits the pages of TABCTRLEPF. Frames inside TABREMESSA sit one tab set
    // deeper and pass 11040 by 5300 instead, 240 narrower and 500 shorter.
    auto moldura = [this](const char* nome, QWidget* pai, int largura = 11280, int altura = 5800) {
        return criar<Moldura>(QString::fromLatin1(nome), 60, 60, largura, altura, pai);
    };
    FRACTRELPF_TERZ = moldura("FRACTRELPF_TERZ", TABCTRLEPF->pagina(0));
    FRACTRELPF_ENVIO = moldura("FRACTRELPF_ENVIO", TABCTRLEPF->pagina(1));
    TABREMESSA = criar<Abas>("TABREMESSA", 60, 60, 11280, 5800, TABCTRLEPF->pagina(2));
    TABREMESSA->criarAbas({QStringLiteral("Prenota-RMX"), QStringLiteral("Nota Remessa"), QStringLiteral("CTRLS"),
                           QStringLiteral("Protocolo ERM")});
    FRACTRELPF_POSICAOFOR = moldura("FRACTRELPF_POSICAOFOR", TABCTRLEPF->pagina(3));
    FRACTRELPF_ORCA = moldura("FRACTRELPF_ORCA", TABCTRLEPF->pagina(4));
    FRACTRELPF_RETORNO = moldura("FRACTRELPF_RETORNO", TABCTRLEPF->pagina(5));
    // the remittance's frames within the pages of its own tab set
    FRACTRELPF_REMESSA_PRENOTA = moldura("FRACTRELPF_REMESSA_PRENOTA", TABREMESSA->pagina(0), 11040, 5300);
    FRACTRELPF_REMESSA_NOTAREMESSA = moldura("FRACTRELPF_REMESSA_NOTAREMESSA", TABREMESSA->pagina(1), 11040, 5300);
    FRACTRELPF_REMESSA_CTRLSRMT = moldura("FRACTRELPF_REMESSA_CTRLSRMT", TABREMESSA->pagina(2), 11040, 5300);
    FRACTRELPF_REMESSA_PRC_ERM = moldura("FRACTRELPF_REMESSA_PRC_ERM", TABREMESSA->pagina(3), 11040, 5300);

    // the record's history, frame by frame: each value label with its caption
    struct Quadro {
        // Holds the frame pointer by value, so the quadros table can only be filled after the
        // frames above have been created. Its label lists are local to this method and must not be
        // kept beyond it.
        Moldura* moldura;
        std::initializer_list<std::pair<const char*, const char*>> rotulos;
    };
    const Quadro quadros[] = {
        {FRACTRELPF_TERZ,
         {{"LBLNR_CTRLEPF", "CTRLEPF"},
          {"LBLIDtCTRLEPF", "TIPO"},
          {"LBLTIPO_CTRLEPF", ""},
          {"LBLFCDTHR_CTRLEPF", "EMITIDO POR"},
          {"LBLcCSF", "CONTA FORNECEDOR"},
          {"LBLCONTA_SERFOR", ""},
          {"LBLSPS_TERZ", "STATUS"},
          {"LBLSTATUS_TERZ", ""}}},
        {FRACTRELPF_ENVIO,
         {{"LBLNR_ENVIO", "ENVIO"},
          {"LBLFCDTHR_CTRLEPF_ENVIO", "ENVIADO POR"},
          {"LBLcFor", "FORNECEDOR"},
          {"LBLFORNECEDOR", ""}}},
        {FRACTRELPF_REMESSA_PRENOTA,
         {{"LBLNR_RMT", "REMESSA"},
          {"LBLFCDTHR_CTRLEPF_REMESSA", "EMITIDO POR"},
          {"LBLRMX_RMT", "RMX"},
          {"LBLNR_FISCAL_RMT", "NR FISCAL"},
          {"LBLFCDTHR_RMXEMISSAO_REMESSA", "EMISSÃO RMX"},
          {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", "EMBALAGEM"},
          {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", "EXPEDIÇÃO"}}},
        {FRACTRELPF_REMESSA_NOTAREMESSA,
         {{"LBLNOTA_REMESSA", "NOTA REMESSA"},
          {"LBLFCDTHR_NOTAFISCALREMESSA", "EMITIDA POR"},
          {"LBLFCDTHR_REGISTRONF_REMESSA", "REGISTRADA POR"},
          {"LBLFCDTHR_LIBERANF_REMESSA", "LIBERADA POR"}}},
        {FRACTRELPF_REMESSA_CTRLSRMT,
         {{"LBLNR_CTRLS_RMT", "CTRLS"}, {"LBLTIPO_CTRLS_RMT", "TIPO"}, {"LBLFCDTHR_CTRLS_RMT", "EMITIDO POR"}}},
        {FRACTRELPF_REMESSA_PRC_ERM,
         {{"LBLNR_ERM_RMT", "ERM"}, {"LBLFCDTHR_ERM_RMT", "EMITIDO POR"}, {"LBLDTSAIDA_RMT", "SAIDA"}}},
        {FRACTRELPF_POSICAOFOR, {{"LBLsREP", "POSIÇÃO"}, {"LBLPOSICAO_REPARO", ""}}},
        {FRACTRELPF_ORCA,
         {{"LBLVLORCA", "VALOR DO ORÇAMENTO"},
          {"LBLSTATUSORCA", "SITUAÇÃO DO ORÇAMENTO"},
          {"LBLFCDTHR_CTRLEPF_ORCA", "INFORMADO POR"}}},
        {FRACTRELPF_RETORNO, {{"LBLRMR_NFRMT", "RMR"}, {"LBLNOTA_RETORNO", "NOTA RETORNO"}}},
    };
    // Each frame starts again at 240 and goes down 600 per label, empty captions included. The
    // longest list, with eight labels in FRACTRELPF_TERZ, has its last row at 240 + 7 × 600 = 4440
    // and its box ends at 4965, within the frame's 5800.
    for (const Quadro& q : quadros) {
        int topo = 240;
        for (const auto& [nome, legenda] : q.rotulos) {
            // The returned pointer is dropped: these labels have no member filled here and are
            // found again by name, so a name in the table is also the key to its label.
            valor(nome, legenda, 120, topo, 6000, q.moldura);
            topo += 600;
        }
    }
    // Three of the labels are also kept as members. They are fetched by name after the loop has
    // created them, so these strings must match the ones in the table; renaming a label means
    // changing both.
    LBLNR_CTRLEPF = controleComo<Rotulo>(QStringLiteral("LBLNR_CTRLEPF"));
    LBLIDtCTRLEPF = controleComo<Rotulo>(QStringLiteral("LBLIDtCTRLEPF"));
    LBLNR_ENVIO = controleComo<Rotulo>(QStringLiteral("LBLNR_ENVIO"));
}

// Stacks the page from top to bottom inside FRAFIM: the technician's frame down to 2400, the
// service grid from 2520 to 4320, the technical sheet grid from 4380 to 5680, then the row of
// buttons. Making one taller means moving those below it.
void KORVANTE_FRMSTECNICO::criarAbaTecnico(QWidget* pagina)
{
    FRAFIM = legendado(criar<Moldura>("FRAFIM", 60, 60, 11520, 6360, pagina), "DADOS DE FECHAMENTO");
    FRACONCLUSAOTECNICA =
        legendado(criar<Moldura>("FRACONCLUSAOTECNICA", 120, 240, 11280, 2160, FRAFIM), "INFORMAÇÃO DO TECNICO");
    auto* f = FRACONCLUSAOTECNICA;
    LBLDEFEITO_ENCONTRADO = valor("LBLDEFEITO_ENCONTRADO", "DEFEITO ENCONTRADO", 120, 240, 5400, f);
    LBLTDA = valor("LBLTDA", "DEFEITO", 5640, 240, 1500, f);
    // these two headings are wider than their values: they run over the next value's place,
    // which has no heading of its own
    LBLCODTEC = valor("LBLCODTEC", "TÉCNICO", 7260, 240, 700, f, 820);
    LBLNOMETECNICO = valor("LBLNOMETECNICO", "", 8080, 240, 3080, f);
    LBLCTR = valor("LBLCTR", "SOLUÇÃO", 120, 840, 700, f, 820);
    LBLSOLUCAO = valor("LBLSOLUCAO", "", 940, 840, 4580, f);
    LBLSTS = valor("LBLSTS", "STS", 5640, 840, 700, f);
    LBLNOME_STS = valor("LBLNOME_STS", "", 6460, 840, 3500, f);
    LBLNRPEDIDO = valor("LBLNRPEDIDO", "PEDIDO", 10080, 840, 1080, f);
    LBLOBS_CONCLUIR = valor("LBLOBS_CONCLUIR", "OBSERVAÇÃO", 120, 1440, 11040, f);
    tabela<Grade>(FRAFIM, {{&GRIDRELSERVICO, "GRIDRELSERVICO", 120, 2520, 11280, 1800},
                           {&GRIDFICHATEC, "GRIDFICHATEC", 120, 4380, 11280, 1300}});
    filaDeBotoes(FRAFIM, {120, 5760, 2700, 420, 2820},
                 {{&BTCHK, "BTCHK", "CHECKLIST TECNICO"},
                  {&BTLAUDOTECNICO, "BTLAUDOTECNICO", "LAUDO TECNICO"},
                  {&BTCONSUMO, "BTCONSUMO", "CONSUMO DE PECAS"},
                  {&BTFICHACLIENTE, "BTFICHACLIENTE", "FICHA DO CLIENTE"}});
}

void KORVANTE_FRMSTECNICO::criarAbaLaudo(QWidget* pagina)
{
    FRALAUDO = legendado(criar<Moldura>("FRALAUDO", 60, 60, 11520, 6360, pagina), "LAUDO TECNICO");
    LBLOSSC = valor("LBLOSSC", "OS", 120, 240, 1500, FRALAUDO);
    LBLTECNICO = valor("LBLTECNICO", "TÉCNICO", 1740, 240, 4000, FRALAUDO);
    LBLDATALAUDO = valor("LBLDATALAUDO", "DATA", 5860, 240, 2400, FRALAUDO);
    criar<Rotulo>("LBLMSEMCONSERTO", 120, 840, 5000, 240, FRALAUDO)->setText(QStringLiteral("MOTIVO"));
    CMBSEMCONSERTO = criar<Combo>("CMBSEMCONSERTO", 120, 1080, 11160, 330, FRALAUDO);
    TXTLAUDO = criar<CaixaTexto>("TXTLAUDO", 120, 1560, 11160, 2400, FRALAUDO);
    const char* marcas[4] = {"Peça(s) Ausente(s)", "Quebrado(s)", "Carbonizado", "Varias avarias"};
    // Holds the addresses of the four member pointers, so the loop can assign the members
    // themselves. It runs parallel to marcas: entry i of one belongs to entry i of the other.
    Marcador** chk[4] = {&CHK1, &CHK2, &CHK3, &CHK4};
    // Names count from 1 while the index counts from 0: i = 2 creates CHK3 at 120 + 2 × 2800 =
    // 5720, with the caption "Carbonizado". The fourth mark ends at 11220, inside the frame's
    // 11520.
    for (int i = 0; i < 4; ++i) {
        *chk[i] = legendado(
            criar<Marcador>(QStringLiteral("CHK%1").arg(i + 1), 120 + i * 2800, 4080, 2700, 330, FRALAUDO), marcas[i]);
        (*chk[i])->setEnabled(false);  // the report's marks, shown only
    }
}

// Splits the page into two separate frames, the decision above, ending at 4260, and the
// outsourcing data from 4320 down. As siblings they can be shown or hidden independently of each
// other.
void KORVANTE_FRMSTECNICO::criarAbaSupervisor(QWidget* pagina)
{
    FRASTEC = legendado(criar<Moldura>("FRASTEC", 60, 60, 11520, 4200, pagina), "SUPERVISOR");
    criar<Rotulo>("LBLMACAO", 120, 240, 5000, 240, FRASTEC)->setText(QStringLiteral("AÇÃO A SER TOMADA"));
    CMBACAO = criar<Combo>("CMBACAO", 120, 480, 6000, 330, FRASTEC);
    tabela<Rotulo>(FRASTEC, {{&LBLPROCESSOSTEC, "LBLPROCESSOSTEC", 6240, 480, 3600, 330},
                             {&LBLCODSTEC, "LBLCODSTEC", 9960, 480, 1200, 330}});
    // Groups the return status and the evaluation in a frame of their own, so hiding it takes both
    // combos and their heading away in one step.
    FRASTEC_AVALIACAO =
        legendado(criar<Moldura>("FRASTEC_AVALIACAO", 120, 960, 11280, 1020, FRASTEC), "AVALIAÇÃO TECNICA");
    LBLMSITITEMSEL = criar<Rotulo>("LBLMSITITEMSEL", 120, 240, 3000, 240, FRASTEC_AVALIACAO);
    LBLMSITITEMSEL->setText(QStringLiteral("STATUS DE DEVOLUÇÃO"));
    tabela<Combo>(FRASTEC_AVALIACAO, {{&CMBSITITEMSEL, "CMBSITITEMSEL", 120, 480, 3000, 330},
                                      {&CMBAVALIACAOTECNICA, "CMBAVALIACAOTECNICA", 3240, 480, 5000, 330}});
    TXTOBSERVSUPERVISOR = criar<CaixaTexto>("TXTOBSERVSUPERVISOR", 120, 2100, 11280, 1200, FRASTEC);
    LBLMSG = criar<Rotulo>("LBLMSG", 120, 3420, 11280, 600, FRASTEC);
    FRASTEC_TERZ = legendado(criar<Moldura>("FRASTEC_TERZ", 60, 4320, 11520, 1980, pagina), "TERCERIZAÇÃO");
    criar<Rotulo>("LBLMOBS_ENVIOSTEC", 120, 240, 11280, 240, FRASTEC_TERZ)
        ->setText(QStringLiteral("OBSERVAÇÃO DO PRODUTO PARA ENVIO DO FORNECEDOR"));
    TXTOBS_ENVIOSTEC = criar<CaixaTexto>("TXTOBS_ENVIOSTEC", 120, 480, 11280, 960, FRASTEC_TERZ);
    CHKPRINTER_PRTTERZ =
        legendado(criar<Marcador>("CHKPRINTER_PRTTERZ", 120, 1560, 7200, 330, FRASTEC_TERZ),
                  "IMPRIMIR O PROTOCOLO DE CONTROLE DE TERCERIZAÇÃO");
}

// Builds the search page: options and department on top, invoice and company below them, then the
// number search, and the product panel across the full width. Relies on the hidden labels and the
// toolbar having been created already.
void KORVANTE_FRMSTECNICO::criarAbaPesquisa(QWidget* pagina)
{
    FRAPESQUISA = legendado(criar<Moldura>("FRAPESQUISA", 60, 60, 11520, 6360, pagina), "PESQUISA DETALHADA");
    auto* p = FRAPESQUISA;
    // Makes a caption alone, unlike valor, which pairs it with a value box. It returns the label
    // because callers keep it in a member, and several of those labels are connected to click
    // handlers.
    auto rotulo = [this](const char* nome, const char* legenda, int esquerda, int topo, int largura, QWidget* pai) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo, largura, 240, pai);
        r->setText(QString::fromUtf8(legenda));
        return r;
    };
    FRARELATORIO = legendado(criar<Moldura>("FRARELATORIO", 120, 240, 5580, 1320, p), "Opçoes de Consulta");
    LBLGRIDSEL = rotulo("LBLGRIDSEL", "Grid Sel", 120, 240, 2000, FRARELATORIO);
    CMBGRID = criar<Combo>("CMBGRID", 120, 480, 2000, 330, FRARELATORIO);
    LBLMORDENAR = rotulo("LBLMORDENAR", "Ordenar Por.:", 2240, 240, 2400, FRARELATORIO);
    CMBORDENAR = criar<Combo>("CMBORDENAR", 2240, 480, 2400, 330, FRARELATORIO);
    BTLIMPA_PESQUISA = criar<Botao>("BTLIMPA_PESQUISA", 120, 860, 2000, 380, FRARELATORIO);
    BTLIMPA_PESQUISA->setText(QStringLiteral("Limpar"));
    FRADEPTO_SETOR = legendado(criar<Moldura>("FRADEPTO_SETOR", 5820, 240, 5580, 1320, p), "Depto/Setor");
    LBLMDEPTO = rotulo("LBLMDEPTO", "Departamento", 120, 240, 1400, FRADEPTO_SETOR);
    CMBNOME_DEPTO = criar<Combo>("CMBNOME_DEPTO", 1560, 240, 3900, 330, FRADEPTO_SETOR);
    LBLMSETOR = rotulo("LBLMSETOR", "Setor", 120, 720, 1400, FRADEPTO_SETOR);
    CMBNOME_SETOR = criar<Combo>("CMBNOME_SETOR", 1560, 720, 3900, 330, FRADEPTO_SETOR);
    FRANOTAENTRADA = criar<Moldura>("FRANOTAENTRADA", 120, 1680, 5580, 900, p);
    LBLMDOCTERCEIRO =
        rotulo("LBLMDOCTERCEIRO", "NFE-Nota de Entrada- NFe Saida-Terceiros", 120, 120, 5300, FRANOTAENTRADA);
    TXTNR_NFE = criar<CaixaTexto>("TXTNR_NFE", 120, 420, 2400, 360, FRANOTAENTRADA);
    TXTNR_NFE->setLimiteDigitacao(9);
    MSKDT_NFE = criar<MascaraEdicao>("MSKDT_NFE", 2640, 420, 1600, 360, FRANOTAENTRADA);
    // The mask fixes the two slashes and leaves eight places to fill, grouped two, two and four.
    MSKDT_NFE->setMaskValue(QStringLiteral("##/##/####"));
    ocultos(FRANOTAENTRADA, {{&LBLIDF_EM, "LBLIDF_EM"}, {&LBLTpNf, "LBLTpNf"}, {&LBLMDF, "LBLMDF"}});
    FRARAZAOSOCIAL = legendado(criar<Moldura>("FRARAZAOSOCIAL", 5820, 1680, 5580, 900, p), "SELECIONE A RAZÃO SOCIAL");
    LBLTIPORS = rotulo("LBLTIPORS", "TIPO RS :", 120, 240, 1600, FRARAZAOSOCIAL);
    tabela<Combo>(FRARAZAOSOCIAL, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 120, 480, 1600, 330},
                                   {&CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL", 1840, 480, 3600, 330}});
    // Lies on the same rectangle as FRARAZAOSOCIAL: one frame is for choosing the company, the
    // other for displaying the chosen one, and they are meant to take turns.
    FRAMOSTRARRS = legendado(criar<Moldura>("FRAMOSTRARRS", 5820, 1680, 5580, 900, p), "RAZAO SOCIAL SELECIONADA");
    // Moves the hidden label created at the start of criarControles instead of making a second
    // one, so code that writes to LBLRAZAOSOCIAL updates what is seen here.
    LBLRAZAOSOCIAL->setParent(FRAMOSTRARRS);
    // Calling Qt directly needs pixels, hence px around each value; criar takes the same kind of
    // measurements in twips without it. The geometry is set after setParent because positions are
    // relative to the new parent.
    LBLRAZAOSOCIAL->setGeometry(px(120), px(240), px(5340), px(600));
    LBLRAZAOSOCIAL->setWordWrap(true);
    // Needed because setParent leaves a widget hidden in Qt, and this one was created as a hidden
    // label in any case. It has to follow the change of parent.
    LBLRAZAOSOCIAL->show();
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 120, 2700, 5580, 1320, p);
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 120, 300, 3000, 330, FRACONTROLE);
    LBLMOSTRAOS->setAlignment(Qt::AlignCenter);
    // wide enough for "CTRL INTERNO" at the forms' font
    tabela<Opcao>(FRACONTROLE, {{&OPTOS, "OPTOS", 3240, 300, 1700, 300, "OS"},
                                {&OPTCTRLI, "OPTCTRLI", 3240, 620, 1700, 300, "CTRL INTERNO"},
                                {&OPTSERIE, "OPTSERIE", 3240, 940, 1700, 300, "NR.SERIE"}});
    // Both text boxes occupy the same place, one for numbers and one for letters, so only one may
    // be visible. The numeric one is in front at the start because TXTLETRAS is hidden just below.
    tabela<CaixaTexto>(
        FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 120, 760, 3000, 360}, {&TXTLETRAS, "TXTLETRAS", 120, 760, 3000, 360}});
    TXTLETRAS->setVisible(false);
    // Creates the panel's controls. It has to precede the copies below, which would otherwise pick
    // up pointers that have not been set.
    painel.criar(p, 120, 4140, 11280);
    // Once a product has been chosen in the panel, the search button becomes visible. The button
    // comes from the toolbar, built earlier; the callback captures the screen itself, of which the
    // panel is a member.
    painel.aoEscolher = [this] { BTPESQUISAR->setVisible(true); };
    // These four members are second names for the panel's own controls, not new ones: changing a
    // control through either name affects the same object.
    FRAPRODUTO = painel.FRAPRODUTO;
    FRAPRODUTO_SELECIONADO = painel.FRAPRODUTO_SELECIONADO;
    LBLCODPROD = painel.LBLCODPROD;
    LBLCODIGO = painel.LBLCODIGO;
}

// The grid fills the frame down to 5760 and the two counters sit beneath it from 5880 to 6210,
// within the frame's height of 6360. Enlarging the grid would cover them.
void KORVANTE_FRMSTECNICO::criarAbaResultado(QWidget* pagina)
{
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6360, pagina);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 60, 11400, 5700, FRARESULTADO);
    GRIDDADOS->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 60, 5880, 5000, 330},
                                  {&LBLQTDE_REG, "LBLQTDE_REG", 6000, 5880, 2000, 330}});
}

}  // namespace service
