// The service-order maintenance: its controls, the frame (opening context, states, process list,
// number entry, buttons), the stage strip and the history grid's layout.

#include "KORVANTE_FRMCMER_SERVICO.h"

#include "service/codigos.h"

#include "busca_os.h"
#include "service/comum/legendado.h"
#include "manutencao_os.h"

#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/grades.h"
#include "services/interno.h"
#include "services/status_fluxo.h"

#include "core/ABERTURA.h"
#include "core/consultas.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The eighteen cells of the strip: left and width (twips), and the caption over the group each
// cell opens (nullptr: the cell sits under the caption before it).
struct Celula {
    // Each cell starts 15 twips before the previous one ends, so neighbouring boxes share one
    // border instead of drawing two side by side: the first ends at 120 + 855 = 975 and the second
    // starts at 960. Keep that overlap when moving or resizing a cell.
    int esquerda, largura;
    const char* legenda;
    // Width of the whole group, not of the cell that opens it. The third cell starts at 1560 and
    // is 375 wide, but its group runs on to 1920 + 495 = 2415, so the caption is 2415 - 1560 = 855
    // wide. It is 0 where there is no caption, and is not read there.
    int larguraLegenda;
};
// Position matters: criarFaixa uses the same index for the geometry here, for the control name in
// services::ESTAGIOS_FAIXA_STATUS and for the slot in LBLMS. Inserting or reordering a cell means
// changing all three together.
constexpr Celula CELULAS[18] = {
    {120, 855, "RECBTO", 855},       {960, 615, "RMR", 615},           {1560, 375, "CTRLP", 855},
    {1920, 495, nullptr, 0},         {2400, 855, "TÉCNICO", 855},      {3240, 735, "S.TÉC", 735},
    {3960, 735, "CTRLQ", 735},       {4680, 855, "CTRLP", 855},        {5520, 495, "RME", 495},
    {6000, 375, "EMBALAGEM", 1215},  {6360, 495, nullptr, 0},          {6840, 375, nullptr, 0},
    {7200, 1095, "EXPEDIÇÃO", 1095}, {8280, 735, "NOTA FISCAL", 2055}, {9000, 615, nullptr, 0},
    {9600, 735, nullptr, 0},         {10320, 495, "CTRLSAIDA", 1215},  {10800, 735, nullptr, 0},
};

}  // namespace

KORVANTE_FRMCMER_SERVICO::KORVANTE_FRMCMER_SERVICO() : TelaProcesso(QStringLiteral("KORVANTE_FRMCMER_SERVICO"))
{
    setWindowTitle(QStringLiteral("CMER-SERVIÇO TÉCNICO-SUPERVISOR TÉCNICO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // Has to come before the assignments below: it creates the controls, and each assignment goes
    // through one of the pointers it fills.
    criarControles();

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    // The key handlers take the key code by reference, so that a handler can change the key or, by
    // setting it to 0 as CMBSEL_KeyPress does, cancel it.
    CMBSEL->KeyPress = [this](int& k) { CMBSEL_KeyPress(k); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    CMBJUSTIFICATIVA->Click = [this] { CMBJUSTIFICATIVA_Click(); };
    CMBJUSTIFICATIVA->KeyPress = [this](int& k) { CMBJUSTIFICATIVA_KeyPress(k); };
    CHKESTORNO->Click = [this] { CHKESTORNO_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BTOS->Click = [this] { BTOS_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTESTORNAR->Click = [this] { BTESTORNAR_Click(); };
    BTREIMPRIMIR->Click = [this] { BTREIMPRIMIR_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
}

// Builds a captioned field as two labels, a title and a sunken value box under it, and returns
// only the value box, the one whose text changes later. The pair takes 225 + 285 = 510 twips in
// height, so callers must step their rows by at least that much.
Rotulo* KORVANTE_FRMCMER_SERVICO::campo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo,
                                        int largura)
{
    // The title's name swaps the three-letter prefix of the field's name for LBLT_, so LBLRMR gets
    // the title LBLT_RMR. The name passed in therefore has to start with a three-letter prefix.
    auto* titulo =
        criar<Rotulo>(QStringLiteral("LBLT_") + QString::fromLatin1(nome).mid(3), esquerda, topo, largura, 225, pai);
    titulo->setText(QString::fromUtf8(legenda));
    titulo->setFontSize(7);
    auto* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 225, largura, 285, pai);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    return r;
}

// Builds the controls from the outside in, because a child needs its parent to exist already. The
// order of the helper calls matters as well: criarPaginaOs copies pointers into camposOs_ that are
// set by the hidden labels and by criarFaixa, so both must come before it.
void KORVANTE_FRMCMER_SERVICO::criarControles()
{
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 5800, 720), "SELECIONE");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 5560, 315, FRAOPCAO);

    FRACONTROLE = criar<Moldura>("FRACONTROLE", 6040, 60, 5840, 720);
    LBLMOSTRA = criar<Rotulo>("LBLMOSTRA", 120, 330, 1800, 285, FRACONTROLE);
    LBLMOSTRA->setText(QStringLiteral("ORDEM DE SERVIÇO"));
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 1980, 300, 1500, 315, FRACONTROLE);
    // the hint takes two lines beside the box
    auto* informe = criar<Rotulo>("LBLINFORME", 3600, 150, 2160, 510, FRACONTROLE);
    informe->setWordWrap(true);
    informe->setText(QStringLiteral("INFORME O NUMERO DA OS  E TECLE ENTER"));

    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 840, 11760, 285);

    // Invisible labels that hold the screen's state as text. LBLPROCESSO holds the current state
    // (INICIAR, INFORMAR, SEL) that eh compares, and LBLPSE holds the process number that processo
    // reads. Some of them, such as LBLSPS and LBLCCSP, also go into camposOs_ and are cleared with
    // the visible fields.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLCMER, "LBLCMER"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLSPS, "LBLSPS"},
                   {&LBLIDtCTRLEPF, "LBLIDtCTRLEPF"},
                   {&LBLCES, "LBLCES"},
                   {&LBLCCSP, "LBLCCSP"},
                   {&LBLCS, "LBLCS"},
                   {&LBLsREP, "LBLsREP"},
                   {&LBLSITOS, "LBLSITOS"},
                   {&LBLSPROD, "LBLSPROD"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLSIT_ITEM_NEW, "LBLSIT_ITEM_NEW"},
                   {&LBLCTRLEESTORNO, "LBLCTRLEESTORNO"},
                   {&LBLNRCTRLESTORNO, "LBLNRCTRLESTORNO"},
                   {&LBLREGESTORNO, "LBLREGESTORNO"},
                   {&LBLCOBRA, "LBLCOBRA"}});

    // Creates LBLSTATUSMERIDANO, which criarPaginaOs puts into camposOs_; called after it, the
    // list would receive a pointer that is not set yet.
    criarFaixa();

    TABGERAL = criar<Abas>("TABGERAL", 120, 2460, 11760, 5760);
    // The pages are reached through the ABA_ constants, here and in MOSTRAR_OBJETOS, so the order
    // of these captions has to agree with their values.
    TABGERAL->criarAbas({QStringLiteral("OS"), QStringLiteral("CTRLEPF"), QStringLiteral("Estornar Por Lote"),
                         QStringLiteral("Estornar")});
    criarPaginaOs();
    criarPaginaCtrlepf();
    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 5200, TABGERAL->pagina(ABA_LOTE));
    GRIDPRODUTOS = criar<Grade>("GRIDPRODUTOS", 120, 300, 11280, 4700, FRAPRODUTOS);
    criarPaginaEstornar();

    // Takes up nearly the same area as TABGERAL (tops at 2640 and 2460), so only one of the two
    // may be visible at a time. MOSTRAR_OBJETOS sees to it: the grid in INICIAR and INFORMAR, the
    // tabs in SEL.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);
    GRIDDADOS->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONALO."));

    // MOSTRAR_BOTOES decides which of these are visible in each state. BTAJUDA is not in its list,
    // so a change of state leaves that button as it is.
    filaDeBotoes(nullptr, {120, 8340, 1560, 480, 1680},
                 {
                     {&BTOS, "BTOS", "&Detalhe", "PERMITI UMA CONSULTA DETALAHADA DA ORDEM DE SERVIÇO"},
                     {&BTCANCELAR, "BTCANCELAR", "&Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                     {&BTESTORNAR, "BTESTORNAR", "Estornar", services::DICA_ESTORNAR},
                     {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir", "REIMPRIMI O DOCUMENTO SELECIONADO"},
                     {&BtSalvar, "BtSalvar", "&Salvar", "SALVA AS INFORMAÇOES DA TELA "},
                     {&BTAJUDA, "BTAJUDA", "&Ajuda", ""},
                     {&BTSAIR, "BTSAIR", "&Sair", ""},
                 });
}

// Lays out the strip in three bands inside the frame: captions from 360 to 600, cells from 600 to
// 885, and the status line from 900. One pass over CELULAS creates a cell and, where a group
// starts, its caption.
void KORVANTE_FRMCMER_SERVICO::criarFaixa()
{
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 1140, 11760, 1260);
    QFont negrito = font();
    negrito.setBold(true);
    for (int i = 0; i < 18; ++i) {
        const Celula& c = CELULAS[i];
        if (c.legenda) {
            // Numbered after the cell and not after the group, so the numbers have gaps: the
            // caption over the third cell is LBLMSG_3, and the next one is LBLMSG_5, because the
            // fourth cell has no caption of its own.
            auto* t = criar<Rotulo>(QStringLiteral("LBLMSG_%1").arg(i + 1), c.esquerda, 360, c.larguraLegenda, 240,
                                    FRAMOSTRA);
            t->setText(QString::fromUtf8(c.legenda));
            t->setFontBold(true);
            t->setFontSize(8.25);
        }
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]), c.esquerda, 600, c.largura,
                                  285, FRAMOSTRA);
        r->setFontBold(true);
        r->setFrameShape(QFrame::Box);
        // Kept in strip order, because MOSTRAR_STATUS hands the whole array over to be painted and
        // the index is all that tells which stage a label stands for.
        LBLMS[static_cast<size_t>(i)] = r;
    }
    // the status line under the strip's cells (600 + 285), clear of them
    criar<Rotulo>("LBLSPS_LEGENDA", 120, 900, 420, 285, FRAMOSTRA)->setText(QStringLiteral("SPS"));
    LBLSTATUSMERIDANO = criar<Rotulo>("LBLSTATUSMERIDANO", 600, 900, 8175, 285, FRAMOSTRA);
    // Ends at 8760 + 2775 = 11535, flush with the right edge of the last cell (10800 + 735).
    LBLSTATUSPARADO = criar<Rotulo>("LBLSTATUSPARADO", 8760, 900, 2775, 285, FRAMOSTRA);
    for (Rotulo* r : {LBLSTATUSMERIDANO, LBLSTATUSPARADO}) {
        r->setFontBold(true);
        r->setFontSize(9.75);
    }
}

// Places the order's fields on a grid of four columns and nine rows, then collects in camposOs_
// the labels that have to be blanked between orders. TABGERAL must already have its tabs, since
// the frame is created inside one of its pages.
void KORVANTE_FRMCMER_SERVICO::criarPaginaOs()
{
    FRAORDEMSERVICO =
        legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 5200, TABGERAL->pagina(ABA_OS)), "DADOS DA OS");
    QWidget* f = FRAORDEMSERVICO;
    // four columns of fields, one row every 540 twips
    const int c1 = 120, c2 = 2400, c3 = 5400, c4 = 8400;
    // Row 0 starts at 200 and row 8 at 200 + 8 * 540 = 4520. A field is 510 high, so the last row
    // ends at 5030, inside the frame's 5200; a tenth row would not fit.
    const auto linha = [](int n) { return 200 + n * 540; };
    LBLOS = campo(f, "LBLOS", "OS", c1, linha(0), 2160);
    LBLRMR = campo(f, "LBLRMR", "RMR", c2, linha(0), 2880);
    LBLNRFENTRADA = campo(f, "LBLNRFENTRADA", "FICHA ENTRADA", c3, linha(0), 2880);
    LBLDIAS = campo(f, "LBLDIAS", "DIAS", c4, linha(0), 1200);
    LBLNFENTRADA = campo(f, "LBLNFENTRADA", "NF ENTRADA", c1, linha(1), 2160);
    LBLDTNFENTRADA = campo(f, "LBLDTNFENTRADA", "DATA NF ENTRADA", c2, linha(1), 2880);
    LBLDATAENTRADA = campo(f, "LBLDATAENTRADA", "DATA ENTRADA", c3, linha(1), 1440);
    // Shares the third column with the date: 1440 for the date, a gap of 60, then 1380 for the
    // hour, which together make the 2880 that a single field takes in that column.
    LBLHORAENTRADA = campo(f, "LBLHORAENTRADA", "HORA", c3 + 1500, linha(1), 1380);
    LBLFUNCIONARIO_RCBTO = campo(f, "LBLFUNCIONARIO_RCBTO", "RECEBIMENTO", c4, linha(1), 3000);
    // Spans the first three columns: 120 + 8160 = 8280, the right edge of the third column (5400 +
    // 2880).
    LBLCLIENTE = campo(f, "LBLCLIENTE", "CLIENTE", c1, linha(2), 8160);
    LBLCODIGO = campo(f, "LBLCODIGO", "CODIGO", c1, linha(3), 2160);
    LBLPARTN = campo(f, "LBLPARTN", "PARTNUMBER", c2, linha(3), 2880);
    LBLPARTNUMBER = campo(f, "LBLPARTNUMBER", "PN CLIENTE", c3, linha(3), 2880);
    LBLSETOR = campo(f, "LBLSETOR", "SETOR", c4, linha(3), 3000);
    LBLNOMEPRODUTO = campo(f, "LBLNOMEPRODUTO", "PRODUTO", c1, linha(4), 8160);
    LBLDM = campo(f, "LBLDM", "DM", c4, linha(4), 1200);
    LBLCTRLINTERNO = campo(f, "LBLCTRLINTERNO", "CTRL INTERNO", c1, linha(5), 2160);
    LBLSERIE = campo(f, "LBLSERIE", "SERIE", c2, linha(5), 2880);
    LBLSERIAL_CLIENTE = campo(f, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE", c3, linha(5), 2880);
    LBLSITITEM = campo(f, "LBLSITITEM", "SITUAÇÃO ITEM", c4, linha(5), 3000);
    LBLNOMECCSP = campo(f, "LBLNOMECCSP", "CONTA SERVIÇO", c1, linha(6), 5160);
    LBLCONTASERVICO = campo(f, "LBLCONTASERVICO", "SERVIÇO", c3, linha(6), 5880);
    LBLSTATUS_PRODUTO = campo(f, "LBLSTATUS_PRODUTO", "SITUAÇÃO PRODUTO", c1, linha(7), 5160);
    LBLSTATUSOS = campo(f, "LBLSTATUSOS", "SITUAÇÃO OS", c3, linha(7), 5880);
    LBLNR_CTRLEPF = campo(f, "LBLNR_CTRLEPF", "CTRLEPF", c1, linha(8), 2160);
    LBLTIPO_CTRLEPF = campo(f, "LBLTIPO_CTRLEPF", "TIPO CTRLEPF", c2, linha(8), 2880);
    // A plain label without a title, so 225 is added by hand to bring it level with the value
    // boxes of the same row.
    LBLMOSTRARPNCORRETO = criar<Rotulo>("LBLMOSTRARPNCORRETO", c3, linha(8) + 225, 3600, 285, f);
    LBLMOSTRARPNCORRETO->setText(QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"));
    LBLMOSTRARPNCORRETO->setForeColor(255);
    LBLPNCORRETO = criar<Rotulo>("LBLPNCORRETO", c3 + 3660, linha(8) + 225, 2280, 285, f);
    // The warning and the part number beside it start hidden. LIMPAR_CAMPOS empties the number but
    // does not touch the visibility of either label, so code that shows them also has to hide
    // them.
    LBLMOSTRARPNCORRETO->hide();
    LBLPNCORRETO->hide();

    // The labels LIMPAR_CAMPOS blanks, hidden ones included, so that nothing from one order is
    // left under the next. LBLOS is not here because that method clears it by name, and
    // LBLMOSTRARPNCORRETO is left out because its text is fixed. A new field that changes with the
    // order belongs in this list.
    camposOs_ = {LBLRMR,
                 LBLNFENTRADA,
                 LBLDTNFENTRADA,
                 LBLCODIGO,
                 LBLPARTN,
                 LBLNOMEPRODUTO,
                 LBLSETOR,
                 LBLCTRLINTERNO,
                 LBLSERIE,
                 LBLCCSP,
                 LBLNOMECCSP,
                 LBLCS,
                 LBLCONTASERVICO,
                 LBLDM,
                 LBLSITITEM,
                 LBLCLIENTE,
                 LBLDATAENTRADA,
                 LBLHORAENTRADA,
                 LBLFUNCIONARIO_RCBTO,
                 LBLSPROD,
                 LBLSTATUS_PRODUTO,
                 LBLSITOS,
                 LBLSTATUSOS,
                 LBLSPS,
                 LBLSTATUSMERIDANO,
                 LBLNRFENTRADA,
                 LBLNR_CTRLEPF,
                 LBLIDtCTRLEPF,
                 LBLTIPO_CTRLEPF,
                 LBLDIAS,
                 LBLPARTNUMBER,
                 LBLSERIAL_CLIENTE,
                 LBLCOBRA,
                 LBLPNCORRETO};
}

// Builds the pages from a table: each entry names its page, and the loop stacks the fields of a
// page in table order. The shipment page holds a second set of tabs, so both tab controls must
// exist before the table is filled, as it takes their page pointers.
void KORVANTE_FRMCMER_SERVICO::criarPaginaCtrlepf()
{
    TABCTRLEPF = criar<Abas>("TABCTRLEPF", 60, 60, 11520, 5200, TABGERAL->pagina(ABA_CTRLEPF));
    TABCTRLEPF->criarAbas({QStringLiteral("Tercerização"), QStringLiteral("Envio "), QStringLiteral("Remessa"),
                           QStringLiteral("Posição Fornecedor"), QStringLiteral("Orcamento"),
                           QStringLiteral("Retorno")});
    // Pages count from 0, so page 2 is the third caption above, "Remessa".
    TABREMESSA = criar<Abas>("TABREMESSA", 60, 60, 11280, 4600, TABCTRLEPF->pagina(2));
    TABREMESSA->criarAbas({QStringLiteral("PRENOTA-RMX"), QStringLiteral("NOTA REMESSA"),
                           QStringLiteral("CTRLS-REMESSA"), QStringLiteral("PROTOCOLO ERM -REMESSA")});

    struct C {
        QWidget* pagina;
        const char* nome;
        const char* legenda;
        bool carregado;  // written by the loader (the others stay empty)
    };
    // Within a page, the order of the entries is the order on screen from top to bottom. Moving an
    // entry also moves its label in camposCtrlepf_, which is filled in the same order.
    const C campos[] = {
        {TABCTRLEPF->pagina(0), "LBLFCDTHR_CTRLEPF", "EMISSÃO", true},
        {TABCTRLEPF->pagina(0), "LBLCONTA_SERFOR", "CONTA SERVIÇO FORNECEDOR", true},
        {TABCTRLEPF->pagina(0), "LBLSTATUS_TERZ", "STATUS", true},
        {TABCTRLEPF->pagina(1), "LBLNR_ENVIO", "ENVIO", true},
        {TABCTRLEPF->pagina(1), "LBLFCDTHR_CTRLEPF_ENVIO", "ENVIO POR", true},
        {TABCTRLEPF->pagina(1), "LBLFORNECEDOR", "FORNECEDOR", true},
        {TABREMESSA->pagina(0), "LBLNR_RMT", "REMESSA", true},
        {TABREMESSA->pagina(0), "LBLFCDTHR_CTRLEPF_REMESSA", "REMESSA POR", true},
        {TABREMESSA->pagina(0), "LBLRMX_RMT", "RMX", true},
        {TABREMESSA->pagina(0), "LBLNR_FISCAL_RMT", "NR FISCAL", true},
        {TABREMESSA->pagina(0), "LBLFCDTHR_RMXEMISSAO_REMESSA", "EMISSÃO RMX", true},
        {TABREMESSA->pagina(0), "LBLFCDTHR_RMXEMBALAGEM_REMESSA", "EMBALAGEM", true},
        {TABREMESSA->pagina(0), "LBLFCDTHR_RMXEMBALAEXP_REMESSA", "EMBALAGEM EXPEDIÇÃO", true},
        {TABREMESSA->pagina(0), "LBLFCDTHR_RMXEXPEDICAO_REMESSA", "EXPEDIÇÃO", false},
        {TABREMESSA->pagina(1), "LBLNOTA_REMESSA", "NOTA REMESSA", true},
        {TABREMESSA->pagina(1), "LBLFCDTHR_NOTAFISCALREMESSA", "EMISSÃO NF", true},
        {TABREMESSA->pagina(1), "LBLFCDTHR_REGISTRONF_REMESSA", "REGISTRO NF", true},
        {TABREMESSA->pagina(1), "LBLFCDTHR_LIBERANF_REMESSA", "LIBERAÇÃO NF", true},
        {TABREMESSA->pagina(2), "LBLNR_CTRLS_RMT", "CTRLS", true},
        {TABREMESSA->pagina(2), "LBLTIPO_CTRLS_RMT", "TIPO CTRLS", true},
        {TABREMESSA->pagina(2), "LBLFCDTHR_CTRLS_RMT", "EMISSÃO CTRLS", true},
        {TABREMESSA->pagina(3), "LBLNR_ERM_RMT", "PROTOCOLO ERM", true},
        {TABREMESSA->pagina(3), "LBLFCDTHR_ERM_RMT", "EMISSÃO ERM", true},
        {TABREMESSA->pagina(3), "LBLDTSAIDA_RMT", "SAIDA", true},
        {TABCTRLEPF->pagina(3), "LBLPOSICAO_REPARO", "POSIÇÃO DO REPARO", true},
        {TABCTRLEPF->pagina(3), "LBLOBSERVACAO_FOR", "OBSERVAÇÃO FORNECEDOR", false},
        {TABCTRLEPF->pagina(4), "LBLSTATUSORCA", "SITUAÇÃO ORÇAMENTO", false},
        {TABCTRLEPF->pagina(4), "LBLVLORCA", "VALOR ORÇAMENTO", false},
        {TABCTRLEPF->pagina(4), "LBLFCDTHR_CTRLEPF_ORCA", "ORÇAMENTO POR", false},
        {TABCTRLEPF->pagina(5), "LBLRMR_NFRMT", "RMR RETORNO", true},
        {TABCTRLEPF->pagina(5), "LBLNOTA_RETORNO", "NOTA RETORNO", true},
        {TABCTRLEPF->pagina(5), "LBLFCDTHR_CTRLEPF_RETORNO", "RETORNO POR", false},
        {TABCTRLEPF->pagina(5), "LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", "RECEBIMENTO DO ENVIO", false},
        {TABCTRLEPF->pagina(5), "LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", "ENVIO AO RECEBIMENTO", false},
    };
    // Next free row of each page. Looking up a page for the first time creates its counter at 0,
    // so no setup is needed when the table names a new page.
    std::map<QWidget*, int> linhas;
    for (const C& c : campos) {
        // A reference, so the increment below is stored in the map. The first field of a page
        // lands at 120, the second at 720 and the third at 1320, whatever other pages come between
        // them in the table.
        int& n = linhas[c.pagina];
        Rotulo* r = campo(c.pagina, c.nome, c.legenda, 120, 120 + n * 600, 10800);
        ++n;
        // Fields that are not loaded are created but not listed, so positions in the list differ
        // from those in the table: LBLFCDTHR_RMXEXPEDICAO_REMESSA is passed over, and
        // LBLNOTA_REMESSA directly follows LBLFCDTHR_RMXEMBALAEXP_REMESSA.
        if (c.carregado) camposCtrlepf_.push_back(r);
    }
}

// The reversal page: the reason from a list, a free-text justification, the fixed warning and the
// box that acknowledges it. MOSTRAR_OBJETOS opens the page only for processes that EH_ESTORNO
// accepts.
void KORVANTE_FRMCMER_SERVICO::criarPaginaEstornar()
{
    FRAESTORNAR = criar<Moldura>("FRAESTORNAR", 60, 60, 11520, 5200, TABGERAL->pagina(ABA_ESTORNAR));
    criar<Rotulo>("LBLT_MOTIVO", 120, 240, 6000, 225, FRAESTORNAR)->setText(QStringLiteral("MOTIVO DO ESTORNO"));
    CMBJUSTIFICATIVA = criar<Combo>("CMBJUSTIFICATIVA", 120, 480, 6000, 315, FRAESTORNAR);
    LBLTIPODEESTORNO = criar<Rotulo>("LBLTIPODEESTORNO", 6240, 480, 5100, 285, FRAESTORNAR);
    criar<Rotulo>("LBLT_JUSTIFICATIVA", 120, 900, 6000, 225, FRAESTORNAR)->setText(QStringLiteral("JUSTIFICATIVA"));
    TXTJUSTIFICATIVA = criar<CaixaTexto>("TXTJUSTIFICATIVA", 120, 1140, 11160, 1600, FRAESTORNAR);
    LBLMSGESTORNO = criar<Rotulo>("LBLMSGESTORNO", 120, 2880, 11160, 1100, FRAESTORNAR);
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setForeColor(255);
    // Fixed text set once here; the label must stay out of the lists that LIMPAR_CAMPOS clears, or
    // the warning would vanish after the first order.
    LBLMSGESTORNO->setText(QString::fromUtf8(services::AVISO_ESTORNO));
    CHKESTORNO = criar<Marcador>("CHKESTORNO", 120, 4200, 6000, 315, FRAESTORNAR);
    CHKESTORNO->setText(QString::fromUtf8(services::CIENCIA_ESTORNO));
}

// Exact, case-sensitive comparison, with no trimming. The screen's state is kept as label text, so
// a state name has to be written the same way wherever it is set and wherever it is tested.
bool KORVANTE_FRMCMER_SERVICO::eh(const QLabel* r, const char* texto)
{
    return r->text() == QString::fromUtf8(texto);
}

// Reads the process number back from the hidden label. Text that yields no whole number gives 0,
// as after LIMPAR_CAMPOS, so callers have to treat 0 as no process.
long long KORVANTE_FRMCMER_SERVICO::processo() const
{
    return plataforma::regras::inteiro(LBLPSE->text()).value_or(0);
}

// Works like processo, on the order field; TXTNUMERO_KeyPress takes 0 or less to mean that no
// order is on screen.
long long KORVANTE_FRMCMER_SERVICO::numeroOs() const
{
    return plataforma::regras::inteiro(LBLOS->text()).value_or(0);
}

// ---------------------------------------------------------------------------------------------
// The frame

void KORVANTE_FRMCMER_SERVICO::Form_Load()
{
    trap("K-0395-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CMER SERVIÇO");
        // Copied before the first state is entered, because IDENTIFICAR_FORMULARIO fills LBLCMER
        // from this copy and not from G_CONTEXTO, so a later change to G_CONTEXTO does not alter
        // the context this screen works with.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCMER_SERVICO::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCMER_SERVICO::INICIAR_TELA()
{
    trap("K-0395-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// The text VER in G_VER marks a refused record. TXTNUMERO_KeyPress and BtSalvar_Click test the
// same value directly, so a change to this convention has to reach them too.
bool KORVANTE_FRMCMER_SERVICO::registroRecusado() const
{
    return G_VER == QLatin1String("VER");
}

void KORVANTE_FRMCMER_SERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0395-000001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_MANUTENCAO_OS.valor());
        // Must precede the combo load below, which receives this label as an argument.
        LBLCMER->setText(G_CONTEXTO_RECEBIDO);
        // Emptied first, so that running this method again does not list the processes twice.
        CMBSEL->Clear();
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLCMER, "PRC", *LBLPRC);
    });
}

// Blanks everything that belongs to one order. LBLPROCESSO, LBLCMER and LBLPRC are left alone on
// purpose of order: they describe the state and context of the screen, not the order shown.
void KORVANTE_FRMCMER_SERVICO::LIMPAR_CAMPOS()
{
    trap("K-0395-00003", "LIMPAR_CAMPOS", [this] {
        // FILTRAR_TECLA_NUMERO works with this value from key to key, so it is reset together with
        // the box it goes with, TXTNUMERO.
        QTDE_P = 0;
        for (Rotulo* r : camposOs_) r->clear();
        for (Rotulo* r : camposCtrlepf_) r->clear();
        for (Rotulo* r : {LBLPSE, LBLOS, LBLCES, LBLsREP, LBLSPS_NEW, LBLSIT_ITEM_NEW, LBLCTRLEESTORNO,
                          LBLNRCTRLESTORNO, LBLTIPODEESTORNO})
            r->clear();
        TXTNUMERO->clear();
        TXTJUSTIFICATIVA->clear();
        CMBJUSTIFICATIVA->Clear();
        CHKESTORNO->setValue(0);
    });
}

void KORVANTE_FRMCMER_SERVICO::CARREGAR_COMBO()
{
    trap("K-0395-00004", "CARREGAR_COMBO", [this] {
        // The reasons depend on the process number, so they are loaded only in SEL; in the other
        // states the method leaves the list as it is.
        if (!eh(LBLPROCESSO, "SEL")) return;
        // each reason keeps its own code
        CMBJUSTIFICATIVA->Clear();
        // Cleared along with the list, so that no reason code from the previous list outlives it.
        LBLCES->clear();
        for (const manutencao::MotivoEstorno& m : manutencao::LISTAR_MOTIVOS_ESTORNO(processo()))
            CMBJUSTIFICATIVA->AddItem(m.STATUS, m.CES);
        services::interno::esvaziarCombo(*CMBJUSTIFICATIVA);
    });
}

void KORVANTE_FRMCMER_SERVICO::MOSTRAR_BOTOES()
{
    trap("K-0395-00005", "MOSTRAR_BOTOES", [this] {
        // Everything is hidden first and each state shows only its own buttons, so nothing carries
        // over from the previous state. A state without a branch below ends with none of these
        // buttons visible. No branch shows BTESTORNAR or BtSalvar.
        for (Botao* b : {BTCANCELAR, BTSAIR, BTESTORNAR, BTREIMPRIMIR, BtSalvar, BTOS}) b->hide();
        if (eh(LBLPROCESSO, "INICIAR")) {
            BTSAIR->show();
            BTOS->show();
        } else if (eh(LBLPROCESSO, "INFORMAR")) {
            BTSAIR->show();
            BTCANCELAR->show();
        } else if (eh(LBLPROCESSO, "SEL")) {
            BTSAIR->show();
            BTCANCELAR->show();
            // Decided by the text of the chosen process, not its number, so rewording an entry in
            // the list can affect whether the button appears.
            if (manutencao::EH_REIMPRESSAO(CMBSEL->text())) BTREIMPRIMIR->show();
        }
    });
}

// Rebuilds the visible screen from the text in LBLPROCESSO: it hides the frames, grid and tabs,
// then shows those the state needs. In SEL it also reads LBLPSE and LBLNR_CTRLEPF, so the order's
// fields must be filled before it runs.
void KORVANTE_FRMCMER_SERVICO::MOSTRAR_OBJETOS()
{
    trap("K-0395-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // The list type is spelled out because the pointers are of different classes, and a bare
        // braced list of mixed types would not compile in a range-for.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRAMOSTRA, TABGERAL, FRACONTROLE, GRIDDADOS,
                                                          TABCTRLEPF, FRAPRODUTOS, FRAESTORNAR})
            w->hide();
        // Relies on the ABA_ constants being consecutive from ABA_OS to ABA_ESTORNAR; a new tab
        // outside that range would not be hidden here.
        for (int aba = ABA_OS; aba <= ABA_ESTORNAR; ++aba) TABGERAL->setTabVisible(aba, false);

        if (eh(LBLPROCESSO, "INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            GRIDDADOS->show();
            CMBSEL->show();
            CMBSEL->setEnabled(true);
            AJUSTAR_GRIDFLUXOTRABALHO();
        } else if (eh(LBLPROCESSO, "INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            // The process stays visible but locked while the number is typed, so the number cannot
            // end up applied to another process. BTCANCELAR leads back to INICIAR, where the list
            // is enabled again.
            CMBSEL->setEnabled(false);
            FRACONTROLE->show();
            FRACONTROLE->setEnabled(true);
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            GRIDDADOS->show();
            TXTNUMERO->show();
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->clear();
            // Done last, once the box is visible and enabled, because Qt gives no keyboard focus
            // to a disabled widget.
            SetFocus(TXTNUMERO);
        } else if (eh(LBLPROCESSO, "SEL")) {
            TABGERAL->show();
            FRAMOSTRA->show();
            // Justification, acknowledgement and reversal type start blank for each order shown,
            // so a box ticked for one order does not count for the next.
            TXTJUSTIFICATIVA->clear();
            CHKESTORNO->setValue(0);
            LBLTIPODEESTORNO->clear();
            TABGERAL->setTabVisible(ABA_OS, true);
            FRAORDEMSERVICO->show();
            const long long pse = processo();
            // Two conditions: the process has to be one that shows this tab, and the order needs a
            // non-zero number in LBLNR_CTRLEPF. An empty label counts as 0 and keeps the tab
            // hidden.
            if (manutencao::MOSTRA_CTRLEPF(pse) &&
                plataforma::regras::inteiro(LBLNR_CTRLEPF->text()).value_or(0) != 0) {
                TABGERAL->setTabVisible(ABA_CTRLEPF, true);
                TABCTRLEPF->show();
                if (LBLIDtCTRLEPF->text().isEmpty()) LBLIDtCTRLEPF->setText(QStringLiteral("0"));
                TABCTRLEPF->setTab(0);
            }
            if (manutencao::EH_ESTORNO(pse)) {
                TABGERAL->setTabVisible(ABA_ESTORNAR, true);
                FRAESTORNAR->show();
            }
            // Selected after the visibility changes, which can themselves move the current tab, so
            // the order's own data is in front whichever optional tabs were opened.
            TABGERAL->setTab(ABA_OS);
        }
    });
}

void KORVANTE_FRMCMER_SERVICO::CMBSEL_Click()
{
    trap("K-0395-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

void KORVANTE_FRMCMER_SERVICO::CMBSEL_KeyPress(int& KeyAscii)
{
    // Setting the code to 0 drops the key, so nothing can be typed into the list and its text
    // stays one of the loaded entries.
    trap("K-0395-00009", "CMBSEL_Click", [&KeyAscii] { KeyAscii = 0; });
}

// Handles typing in the number box. Each key goes through the filter; only when the filter lets it
// through and the text holds a usable number does the record check run, through CONSISTE.
void KORVANTE_FRMCMER_SERVICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("K-0395-00014", "TXTNUMERO_KeyPress", [&] {
        // the kind of number the label names
        const ModoNumero modo = MODO_DA_LEGENDA(LBLMOSTRA->text());
        if (!FILTRAR_TECLA_NUMERO(KeyAscii, QTDE_P, modo)) return;
        if (!NUMERO_INFORMADO(TXTNUMERO->text(), modo)) return;
        escolherRegistro([this] { CONSISTE(); });
        // a process named as a reversal that has none here says so over the order it shows
        if (G_VER == QLatin1String("VER") || !eh(LBLPROCESSO, "SEL") || numeroOs() <= 0) return;
        // Asked only after the check above, because it needs the process and order numbers that
        // are on screen by then. An empty answer means there is nothing to report.
        const QString semEstorno = manutencao::SEM_ESTORNO(processo(), numeroOs());
        if (!semEstorno.isEmpty()) mensagem(semEstorno, INFORMACAO);
    });
}

void KORVANTE_FRMCMER_SERVICO::BTCANCELAR_Click()
{
    // Enters the same state as Form_Load but does not read G_CONTEXTO again, so the context the
    // screen was opened with is kept.
    trap("K-0395-00010", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCMER_SERVICO::BTSAIR_Click()
{
    trap("K-0395-00011", "BtSair_Click", [this] {
        // The opening screen is refreshed while this one is still loaded; Unload comes last.
        tela<core::ABERTURA>().ATUALIZAR_TELAABERTA();
        Unload();
    });
}

void KORVANTE_FRMCMER_SERVICO::BTOS_Click()
{
    trap("K-0395-00033", "BTOS_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO")).Show(true); });
}

void KORVANTE_FRMCMER_SERVICO::BTREIMPRIMIR_Click()
{
    // the reprint of these documents prints nothing on this screen
    trap("K-0395-00031", "BTREIMPRIMIR_Click", [] {});
}

void KORVANTE_FRMCMER_SERVICO::BtSalvar_Click()
{
    // never offered: the maintenance operations change no data
    trap("K-0395-00032", "BtSalvar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("REPARO"));
        CONSISTE();
        // Goes back to INICIAR only if the check did not refuse the record; after a refusal the
        // order stays on screen.
        if (G_VER != QLatin1String("VER")) BTCANCELAR_Click();
    });
}

void KORVANTE_FRMCMER_SERVICO::BTAJUDA_Click()
{
    trap("K-0395-00030", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMCMER_SERVICO::GRIDDADOS_Click()
{
    trap("K-0395-00013", "GRIDDADOS_Click", [] {});
}

// ---------------------------------------------------------------------------------------------
// The history grid and the strip

void KORVANTE_FRMCMER_SERVICO::AJUSTAR_GRIDFLUXOTRABALHO()
{
    trap("K-0395-00023", "AJUSTAR_GRIDFLUXOTRABALHO", [this] {
        using namespace services::grade;
        static constexpr Coluna COLUNAS[] = {
            {"NR", 900, CENTRO},        {"COMENTARIO", 6000, SEM_ALINHAMENTO}, {"DOC", 800, CENTRO},
            {"CONTROLE", 1500, CENTRO}, {"DATA EMISSAO", 1400, CENTRO},        {"STATUS", 1500, ESQUERDA}};
        // The column count has to equal the number of entries in COLUNAS; adding a column means
        // changing both.
        iniciarLayout(*GRIDDADOS, 6);
        disporColunas(*GRIDDADOS, COLUNAS, false);
    });
}

void KORVANTE_FRMCMER_SERVICO::CARREGAR_GRIDFLUXOTRABALHO()
{
    // the grid lists no workflow entries of its own: the layout alone
    trap("K-0395-00022", "CARREGAR_GRIDFLUXOTRABALHO", [this] { AJUSTAR_GRIDFLUXOTRABALHO(); });
}

// Paints the strip from LBLSPS, a hidden label that LIMPAR_CAMPOS empties, so it has to run after
// the order's fields are loaded.
void KORVANTE_FRMCMER_SERVICO::MOSTRAR_STATUS()
{
    // no code of its own: a failure is reported with the order load's
    services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO, LBLSPS->text(), QString());
}

}  // namespace service
