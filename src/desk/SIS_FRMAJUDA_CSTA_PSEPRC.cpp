/*
 * Runs a query screen whose mode is the process code in the hidden label LBLPSE:
 * PSE_CONSULTA_PROCESSOS searches the documented processes, PSE_CONSULTA_FORMULARIOS the forms
 * registry. Choosing in a filter combo looks up the code of the chosen text and puts it in a
 * label; in the tree and the module lists that code then filters the next combo. BTPESQUISAR
 * gathers these pairs of combo and label into a filter, and both searches fill the one grid
 * GRIDDADOS on tab 7. Printing and export receive that grid, so their buttons appear once a search
 * has found rows.
 */
#include "SIS_FRMAJUDA_CSTA_PSEPRC.h"

#include "codigos.h"
#include "comum.h"

#include "capas_documentacao.h"
#include "documentacao.h"
#include "impressos_documentacao.h"

#include "processo/linhas.h"
#include "services/grades.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "processo/ligacoes.h"

#include <QMouseEvent>
#include <QTabBar>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// A colour given as red, green and blue (0xRRGGBB) as a Windows colour value.
constexpr long long rgb(long long c)
{
    // Red lands in the lowest byte and blue in the highest: 0xFF8080 gives 255 + 128 * 256 + 128 *
    // 65536 = 8421631, which is 0x8080FF. A value whose red and blue are equal, such as 0xC0FFC0,
    // comes out unchanged, so it reads the same with or without this conversion.
    return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) * 256 + (c & 0xFF) * 65536;
}

// The rows of the count by documentation status: the fixed text and its background.
const struct {
    // The position carries the meaning: entry k - 1 is the text beside the counters of status k,
    // so inserting or reordering entries would put texts next to the wrong counts.
    // criarEstatistica reads 11 entries.
    const char* texto;
    // Held as 0xRRGGBB, so it must go through rgb before it reaches setBackColor.
    long long fundo;
} LINHAS_STATUS[] = {
    {"00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR", 0xC00000},
    {"10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES", 0xFF0000},
    {"20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO", 0xFF8080},
    {"30%-IJ-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZANDO", 0xFFC0C0},
    {"40%-IK-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZADO-AG TESTES", 0xFFFFC0},
    {"50%-IS-IMPLANTADO PARCIAL-FALTA TERMINO DE ROTINAS", 0xFFFF80},
    {"60%-AT-AGUARDA TESTES DO PRC-PSE ", 0xFFFF00},
    {"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO", 0x80FF80},
    {"80%-HA-HOMOLOGADO-AGUARDA IMPLEMENTAR DOCUMENTAÇÃO", 0x00FF00},
    {"90%-HI-HOMOLOGADO-IMPLEMENTANDO DOCUMENTAÇÃO", 0x00C000},
    {"100%-HD-HOMOLOGADO-DOCUMENTADO-OK", 0x008000},
};

// The grids' columns: heading, width in twips and alignment.
using services::grade::CENTRO;
using services::grade::ESQUERDA;
// Rows reach the grid as plain string lists without column names, so the order here has to match
// the order of the cells that celulasDasLinhas builds for a LinhaProcesso. Adding a column means
// changing both sides.
const services::grade::Coluna COLUNAS_PROCESSO[] = {
    {"PSE", 1000, CENTRO},      {"PROCESSO", 6000, ESQUERDA},
    {"PRC", 1000, ESQUERDA},    {"PROCEDIMENTO", 6000, ESQUERDA},
    {"TOP", 1000, ESQUERDA},    {"TOPICO", 6000, ESQUERDA},
    {"AST", 1000, CENTRO},      {"ASSUNTO", 6000, ESQUERDA},
    {"CFS", 1000, CENTRO},      {"FORMULARIO", 6000, ESQUERDA},
    {"REVISÃO", 1500, CENTRO},  {"CMS", 1000, CENTRO},
    {"MODULO", 6000, ESQUERDA}, {"SPSE", 1000, ESQUERDA},
    {"DSIC", 1000, ESQUERDA},   {"STATUS DO PROCESSO", 8000, ESQUERDA},
};
// The same rule of matching order holds for the rows of CARREGAR_FORMULARIOS_DOC. This layout has
// 12 columns against 16 for the processes, and both are laid over the same grid, so the columns
// have to be set again before each search.
const services::grade::Coluna COLUNAS_FORMULARIO[] = {
    {"CFS", 1000, CENTRO},          {"FORMULARIO", 6000, ESQUERDA},
    {"DT.REVISÃO", 1500, ESQUERDA}, {"NOME DO FORMULARIO", 6000, ESQUERDA},
    {"CMS", 1000, ESQUERDA},        {"MODULO", 6000, ESQUERDA},
    {"REV18", 1000, CENTRO},        {"REV19", 1000, ESQUERDA},
    {"REV20", 1000, CENTRO},        {"REV21", 1000, ESQUERDA},
    {"REV22", 1500, CENTRO},        {"STATUS MERIDANO", 10000, ESQUERDA},
};

// Empties the grid and leaves just the heading row. N is deduced from the table passed in, so the
// column count follows the table by itself when an entry is added or removed.
template <size_t N>
void ajustarColunas(Grade& g, const services::grade::Coluna (&colunas)[N])
{
    // mostrarLinhas adds to this global instead of assigning it, so the count has to start from
    // zero here or a second search would show the sum of both.
    G_QTDE_LINHAS = 0;
    g.hide();
    g.Clear();
    g.show();
    g.setCols(static_cast<int>(N));
    g.setRows(1);
    g.setRow(0);
    g.setCol(0);
    services::grade::disporColunas(g, colunas, false);
    g.setCol(0);
}

// The code a combo's choice filters on: its label's caption, only while the combo shows a text.
QString filtro(const Combo& combo, const Rotulo& codigo)
{
    // The label can outlive the choice it came from. If LBLPRC still reads 12 after
    // BTAPAGAR_AST_Click has emptied CMBDOC_PROCEDIMENTO, the empty combo wins and the search gets
    // no procedure code.
    return combo.text().isEmpty() ? QString() : codigo.text();
}

// A lookup that found nothing becomes an empty string, so the code label ends up blank rather than
// keeping the code of an earlier choice.
QString texto(const services::ValorConsulta& v)
{
    return v ? v->texto() : QString();
}

}  // namespace

// Controls come before events: ligarEventos takes the control pointers that criarControles fills
// in, so the two calls cannot be swapped.
SIS_FRMAJUDA_CSTA_PSEPRC::SIS_FRMAJUDA_CSTA_PSEPRC() : TelaProcesso(QStringLiteral("SIS_FRMAJUDA_CSTA_PSEPRC"))
{
    setWindowTitle(u("CONSULTA DOS PROCESSOS -SISTEMA MERIDANO"));
    setFixedSize(px(12000), px(9000));
    criarControles();
    ligarEventos();
}

// Each tabela call stores the new controls in the members whose addresses it is given. A frame
// must therefore be created before the call that uses it as a parent, as FRAOPCAO is before
// CMBSEL.
void SIS_FRMAJUDA_CSTA_PSEPRC::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 5760, 780, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 5520, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6000, 120, 5880, 720}});
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // These labels are storage, not display. LBLPSE in particular decides which combos are loaded,
    // which tabs are shown and which search runs.
    ocultos(this,
            {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLSELECAO, "LBLSELECAO"}, {&LBLPSE, "LBLPSE"}});

    criarAbas();

    tabela<Botao>(this, {{&BTPESQUISAR, "BTPESQUISAR", 120, 8160, 1080, 480, "&Pesquisar"},
                         {&BtImp, "BtImp", 1320, 8160, 1080, 480, "&Imprimir"},
                         {&BTEXCEL, "BTEXCEL", 2520, 8160, 1080, 480, "&Exportar"},
                         {&BTCANCELAR, "BTCANCELAR", 9600, 8160, 1080, 480, "&Cancelar"},
                         {&BTSAIR, "BTSAIR", 10800, 8160, 1080, 480, "SAIR"}});

    // With typing turned off, the text of a combo comes from its list. The Click handlers depend
    // on this, as they look codes up by that text.
    for (Combo* c : {CMBSEL, CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBRELATORIO, CMBORDENAR,
                     CMBMODULOMERIDANO, CMBFORMULARIO, CMBSTATUS_PROCESSO, CMBMODULO_CFS, CMBFORMULARIO_CFS})
        c->setEditable(false);

    // Not attached to a visible menu bar entry here: TABGERAL_MouseUp pops it up, and its single
    // item runs RELATORIO_PSE.
    MNU_SELECAO = menuSuspenso("MNU_SELECAO", "SELEÇÃO");
    MNU_IMPRIMIR_SELECAO = menu("MNU_IMPRIMIR_SELECAO", u("IMPRIMIR SELEÇÃO"), MNU_SELECAO);
}

// Builds the tab pages by index, and those indices are repeated in MOSTRAR_OBJETOS, mostrarLinhas,
// mostrarResultado, CONSISTE_TEMPO and TABGERAL_MouseUp. Moving a page means changing them all.
// Pages 3 to 6 receive no controls here.
void SIS_FRMAJUDA_CSTA_PSEPRC::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 7080);
    TABGERAL->criarAbas(
        {"Processos", "Modulos", "Formularios", "Tab 3", "Tab 4", "Tab 5", "Prc", "Resultado", u("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    // Common width of the page frames: the 11760 of the tab control less 240.
    const int L = 11520;

    // 0: the tree and the report options
    tabela<Moldura>(TABGERAL->pagina(0),
                    {{&FRADADOS_GERAIS, "FRADADOS_GERAIS", 60, 60, L, 6480, "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    // Entries with nullptr are fixed captions that no member points to; they can still be reached
    // by name.
    tabela<Rotulo>(FRADADOS_GERAIS, {{nullptr, "LBLMAST", 240, 330, 4800, 285, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
                                     {&LBLLAST, "LBLLAST", 6960, 690, 900, 285}});
    tabela<Combo>(FRADADOS_GERAIS, {{&CMBDOC_AST, "CMBDOC_AST", 240, 660, 6600, 315}});
    tabela<Botao>(FRADADOS_GERAIS, {{&BTAPAGAR_AST, "BTAPAGAR_AST", 7980, 630, 720, 375, "Limpar"}});
    tabela<Moldura>(FRADADOS_GERAIS, {{&FRATOPICO, "FRATOPICO", 240, 1140, 8400, 840, "TOPICOS -TOP"},
                                      {&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 240, 2100, 8400, 840, "PROCEDIMENTO PRC"},
                                      {&FRAPROCESSOS, "FRAPROCESSOS", 240, 3060, 8400, 840, "PROCESSOS PSE"},
                                      {&FRARELATORIO, "FRARELATORIO", 8760, 240, 2640, 3900, "OPÇOES RELATORIO"}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 360, 6600, 315}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 6840, 390, 900, 285}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 360, 6600, 315}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLPRC, "LBLPRC", 6840, 390, 900, 285}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 360, 6600, 315}});
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE_CSTA, "LBLPSE_CSTA", 6840, 390, 900, 285}});
    for (Rotulo* r : {LBLLAST, LBLTOP, LBLPRC, LBLPSE_CSTA}) r->setBackColor(0xC0FFC0);
    tabela<Combo>(FRARELATORIO, {{&CMBRELATORIO, "CMBRELATORIO", 120, 300, 2400, 315},
                                 {&CMBORDENAR, "CMBORDENAR", 120, 1020, 2400, 315},
                                 {&CMBGRID, "CMBGRID", 720, 2310, 1800, 315}});
    tabela<Rotulo>(FRARELATORIO, {{nullptr, "LBLMORDENAR", 120, 720, 2400, 285, "ORDENAR POR"},
                                  {nullptr, "LBLMGRID", 120, 2340, 560, 285, "Grid"}});
    tabela<Moldura>(FRARELATORIO, {{&FRAAGRUPAR, "FRAAGRUPAR", 120, 1440, 2400, 780, "AGRUPAR"}});
    tabela<Combo>(FRAAGRUPAR, {{&CMBAGRUPAR, "CMBAGRUPAR", 120, 330, 2160, 315}});
    tabela<Opcao>(FRARELATORIO, {{&OPTANALITICO, "OPTANALITICO", 120, 2760, 2400, 285, "RELATORIO ANALITICO"},
                                 {&OPTSINTETICO, "OPTSINTETICO", 120, 3120, 2400, 285, "RELATORIO SINTETICO"}});

    // 1: module, form and status filters, and the count by status
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAFILTRAR_DETALHES, "FRAFILTRAR_DETALHES", 60, 60, L, 6480, ""}});
    tabela<Rotulo>(FRAFILTRAR_DETALHES,
                   {{nullptr, "LBLMMODULOMERIDANO", 240, 300, 3000, 285, "MODULO MERIDANO"},
                    {&LBLCODCMS, "LBLCODCMS", 4560, 630, 700, 285},
                    {&LBLMFORMULARIOMERID, "LBLMFORMULARIOMERID", 5400, 300, 3000, 285, "FORMULARIO MERIDANO"},
                    {&LBLCODCFS, "LBLCODCFS", 9720, 630, 700, 285}});
    tabela<Combo>(FRAFILTRAR_DETALHES, {{&CMBMODULOMERIDANO, "CMBMODULOMERIDANO", 240, 600, 4200, 315},
                                        {&CMBFORMULARIO, "CMBFORMULARIO", 5400, 600, 4200, 315}});
    tabela<Botao>(FRAFILTRAR_DETALHES, {{&BTAPAGADOR, "BTAPAGADOR", 10500, 570, 900, 375, "Limpar"}});
    tabela<Moldura>(FRAFILTRAR_DETALHES, {{&FRASTATUS_PSE, "FRASTATUS_PSE", 240, 1080, 11040, 5280,
                                           "STATUS DO PROCESSOS-SPSE- ESTATISTICA GERAL"}});
    // the status list as wide as its longest status text, its code and clear button after it
    tabela<Combo>(FRASTATUS_PSE, {{&CMBSTATUS_PROCESSO, "CMBSTATUS_PROCESSO", 240, 330, 7080, 315}});
    tabela<Rotulo>(FRASTATUS_PSE, {{&LBLSTATUS_PSE, "LBLSTATUS_PSE", 7440, 360, 700, 285}});
    tabela<Botao>(FRASTATUS_PSE, {{&BTAPAGASTUSPSE, "BTAPAGASTUSPSE", 8280, 300, 900, 375, "Limpar"}});
    for (Rotulo* r : {LBLCODCMS, LBLCODCFS, LBLSTATUS_PSE}) r->setBackColor(0xC0FFC0);
    criarEstatistica();

    // 2: the forms registry's filters
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRAFORMULARIO, "FRAFORMULARIO", 60, 60, L, 1500, ""}});
    tabela<Rotulo>(FRAFORMULARIO, {{nullptr, "LBLMMODULO_CFS", 240, 300, 3000, 285, "MODULO MERIDANO"},
                                   {nullptr, "LBLMFORMULARIO_CFS", 5400, 300, 3000, 285, "FORMULARIO MERIDANO"}});
    tabela<Combo>(FRAFORMULARIO, {{&CMBMODULO_CFS, "CMBMODULO_CFS", 240, 600, 4200, 315},
                                  {&CMBFORMULARIO_CFS, "CMBFORMULARIO_CFS", 5400, 600, 4200, 315}});
    tabela<Botao>(FRAFORMULARIO, {{&BTAPAGAR_CFS, "BTAPAGAR_CFS", 9720, 570, 900, 375, "Limpar"}});

    // 7: the result
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, 6480, ""}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, L - 240, 5700, FRARESULTADO);
    GRIDDADOS->setFixedCols(1);
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 6060, 6000, 285}});
    LBLITENSELECIONADOS->hide();

    // 8: the information
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 6480, ""}});
    tabela<Rotulo>(FRADADOS,
                   {{nullptr, "LBLMCONSULTAS", 240, 360, 11040, 285, "CONSULTAS -PSE-PRC-MS-FS-DETALHADO"},
                    {nullptr, "LBLCONSULTA1", 240, 840, 11040, 285,
                     "1-PROCESSOS: ASSUNTO, TOPICO, PROCEDIMENTO, PROCESSO, MODULO, FORMULARIO E STATUS DO PROCESSO"},
                    {nullptr, "LBLCONSULTA2", 240, 1260, 11040, 285,
                     "2-FORMULARIOS: CADASTRO DE FORMULARIOS DO SISTEMA POR MODULO E FORMULARIO"}});
    // This caption was created without a member to hold it, so it is fetched by its name.
    controleComo<Rotulo>("LBLMCONSULTAS")->setFontBold(true);
}

// Lays out the statistics table: a total row, one row for each of the 11 statuses, and a last row
// for processes without a status. The numbers are filled in later by escreverEstatistica.
void SIS_FRMAJUDA_CSTA_PSEPRC::criarEstatistica()
{
    // Positions are in twips. The columns do not touch: the text ends at 240 + 7440 = 7680 before
    // the count at 7800, and the count ends at 7800 + 1200 = 9000 before the share at 9120.
    constexpr int TEXTO = 240, QTDE = 7800, PARTE = 9120, ALTURA = 270, PASSO = 300, TOPO = 840;
    // Makes one number cell, right-aligned so that digits line up down the column. It converts the
    // colour itself, so callers pass 0xRRGGBB.
    auto valor = [this](const QString& nome, int esquerda, int topo, long long fundo) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, 1200, ALTURA, FRASTATUS_PSE);
        r->setBackColor(rgb(fundo));
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return r;
    };
    LBLTOTAL_PSE = valor("LBLTOTAL_PSE", QTDE, TOPO, 0xC0FFC0);
    LBLpTOTALFORN = valor("LBLpTOTALFORN", PARTE, TOPO, 0xFFFF00);
    // Fixed text, since the total is always the whole of itself; escreverEstatistica does not
    // touch this label.
    LBLpTOTALFORN->setText(QStringLiteral("100 %"));
    // Counts from 1 because k is also the status number and the index into LBLTOTAL and LBLPER,
    // while the text table starts at 0. Row 1 sits at 840 + 300 = 1140 and row 11 at 840 + 3300 =
    // 4140.
    for (int k = 1; k <= 11; ++k) {
        const int topo = TOPO + PASSO * k;
        Rotulo* t =
            criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLAJUDAPSE"), k), TEXTO, topo, 7440, ALTURA, FRASTATUS_PSE);
        t->setText(u(LINHAS_STATUS[k - 1].texto));
        t->setBackColor(rgb(LINHAS_STATUS[k - 1].fundo));
        LBLTOTAL[static_cast<size_t>(k)] = valor(QStringLiteral("LBLTOTAL_%1").arg(k), QTDE, topo, 0xC0FFC0);
        LBLPER[static_cast<size_t>(k)] = valor(QStringLiteral("LBLPER_%1").arg(k), PARTE, topo, 0xFFFF80);
    }
    // Step 13 instead of 12 leaves one blank row: status 11 is at 4140, and this row is at 840 +
    // 3900 = 4740.
    const int semStatus = TOPO + PASSO * 13;
    // The array index continues with 12 although the row is drawn at step 13.
    Rotulo* t =
        criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLAJUDAPSE"), 12), TEXTO, semStatus, 7440, ALTURA, FRASTATUS_PSE);
    t->setText(QStringLiteral("SEM STATUS DO PROCESSO DEFINIDO"));
    t->setBackColor(rgb(0x00FFFF));
    LBLTOTAL_SS = valor("LBLTOTAL_SS", QTDE, semStatus, 0xC0FFC0);
    LBLPER_SS = valor("LBLPER_SS", PARTE, semStatus, 0xFFFF80);
}

// Binds controls to handlers by pointer, so it needs all the listed controls to exist. The mouse
// on the tab bar has no Click of its own here and goes through eventFilter instead.
void SIS_FRMAJUDA_CSTA_PSEPRC::ligarEventos()
{
    using Tela = SIS_FRMAJUDA_CSTA_PSEPRC;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBDOC_AST, &Tela::CMBDOC_AST_Click},
                     {CMBDOC_TOPICO, &Tela::CMBDOC_TOPICO_Click},
                     {CMBDOC_PROCEDIMENTO, &Tela::CMBDOC_PROCEDIMENTO_Click},
                     {CMBPROCESSOS, &Tela::CMBPROCESSOS_Click},
                     {CMBMODULOMERIDANO, &Tela::CMBMODULOMERIDANO_Click},
                     {CMBMODULO_CFS, &Tela::CMBMODULO_CFS_Click},
                     {CMBFORMULARIO, &Tela::CMBFORMULARIO_Click},
                     {CMBFORMULARIO_CFS, &Tela::CMBFORMULARIO_CFS_Click},
                     {CMBSTATUS_PROCESSO, &Tela::CMBSTATUS_PROCESSO_Click},
                     {BTAPAGAR_AST, &Tela::BTAPAGAR_AST_Click},
                     {BTAPAGADOR, &Tela::BTAPAGADOR_Click},
                     {BTAPAGAR_CFS, &Tela::BTAPAGAR_CFS_Click},
                     {BTAPAGASTUSPSE, &Tela::BTAPAGASTUSPSE_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {BtImp, &Tela::BtImp_Click},
                     {BTEXCEL, &Tela::BTEXCEL_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {MNU_IMPRIMIR_SELECAO, &Tela::RELATORIO_PSE}});
    // a button released over a tab: the choice sheet's menu on "Processos"
    TABGERAL->tabBar()->installEventFilter(this);
}

// Watches the tab bar for a released mouse button and passes it on to TABGERAL_MouseUp as a button
// number and a tab index.
bool SIS_FRMAJUDA_CSTA_PSEPRC::eventFilter(QObject* objeto, QEvent* evento)
{
    // (the screen sees its controls' events while it builds them: the tab control may not be there yet)
    if (TABGERAL && objeto == TABGERAL->tabBar() && evento->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(evento);
        // Left becomes 1, right 2 and any other button 4. TABGERAL_MouseUp tests for 2.
        const int botao = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
        // tabAt gives -1 when the pointer is not over a tab, which fails the test for tab 0 and so
        // opens nothing.
        const int aba = TABGERAL->tabBar()->tabAt(m->position().toPoint());
        fronteira([&] { TABGERAL_MouseUp(botao, aba); });
    }
    // The event is handed on even after it was handled, so the tab bar still gets the release
    // unless the base class filters it out.
    return TelaProcesso::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMAJUDA_CSTA_PSEPRC::Form_Load()
{
    // The globals are set first and the change of action comes last, so whatever INICIAR triggers
    // already finds the context and the name of this screen in place.
    trap("S-0135-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_CONTEXTO = G_CONTEXTO_RECEBIDO;
        G_FORM_ATUAL = QStringLiteral("AJUDA M.PROCESSO");
        G_OCIOSO = QStringLiteral("NAO");
        irPara("INICIAR");
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::INICIAR_TELA()
{
    trap("S-0135-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::IDENTIFICAR_FORMULARIO()
{
    trap("S-0135-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_CSTA_PSEPRC.valor()); });
}

// Resets the status filter alone. The tree, module and form filters have clear buttons of their
// own.
void SIS_FRMAJUDA_CSTA_PSEPRC::LIMPAR_CAMPOS()
{
    trap("S-0135-00003", "LIMPAR_CAMPOS", [this] {
        CMBSTATUS_PROCESSO->setTextValue(QString());
        LBLSTATUS_PSE->clear();
    });
}

// Loads just the first list of each chain. Topics, procedures, processes and forms depend on a
// code chosen before them, so the Click handlers load them.
void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_COMBO()
{
    trap("S-0135-00004", "CARREGAR_COMBO", [this] {
        // The lists belong to a chosen mode; in any other action, such as INICIAR, nothing is
        // loaded.
        if (!emAcao("INFORMAR")) return;
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_PROCESSOS) {
            services::CARREGAR_COMBO_DOC(*CMBDOC_AST, "meridano_doc_ast", "ASSUNTO");
            services::CARREGAR_COMBO_MODULOS(*CMBMODULOMERIDANO);
            services::CARREGAR_COMBO_STATUS_PROCESSO(*CMBSTATUS_PROCESSO);
            // Cleared before adding, because this runs again whenever a mode is entered and the
            // two entries would otherwise pile up.
            CMBRELATORIO->Clear();
            CMBRELATORIO->AddItem(u("PADRÃO"));
            CMBRELATORIO->AddItem(QStringLiteral("ESTATISTICA"));
            CMBRELATORIO->setTextValue(u("PADRÃO"));
            CMBORDENAR->Clear();
            CMBORDENAR->AddItem(QStringLiteral("CODIGO"));
            CMBORDENAR->AddItem(QStringLiteral("NOME"));
            CMBORDENAR->setTextValue(QStringLiteral("CODIGO"));
        } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_FORMULARIOS) {
            services::CARREGAR_COMBO_MODULOS(*CMBMODULO_CFS);
        }
    });
}

// Starts from everything hidden and shows only what the action allows. BTPESQUISAR stays hidden
// here: CONSISTE_TEMPO and CMBSTATUS_PROCESSO_Click bring it back once a filter is chosen, while
// print and export wait for mostrarResultado.
void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_BOTOES()
{
    trap("S-0135-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTSAIR, BTCANCELAR, BTPESQUISAR, BtImp, BTEXCEL}) b->hide();
        BTSAIR->show();
        BTCANCELAR->setVisible(!emAcao("INICIAR"));
    });
}

// Rebuilds the visible state from scratch: first everything that depends on the mode is hidden,
// then the tabs of the current action and mode are shown. Hiding first means nothing of the
// previous mode can remain on screen.
void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_OBJETOS()
{
    trap("S-0135-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS,
                                                          CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, FRADADOS})
            w->hide();
        TABGERAL->show();
        // One entry per tab, in tab order, with nullptr where a page has no frame. The loop below
        // runs to Tabs(), so a tenth tab would read past this array unless an entry is added here
        // too.
        QWidget* molduras[] = {FRADADOS_GERAIS, FRAFILTRAR_DETALHES, FRAFORMULARIO, nullptr, nullptr, nullptr,
                               nullptr,         FRARESULTADO,        FRADADOS};
        for (int i = 0; i < TABGERAL->Tabs(); ++i) {
            TABGERAL->setTabVisible(i, false);
            if (molduras[i]) molduras[i]->hide();
        }
        // The form filter waits for a module: CMBMODULOMERIDANO_Click shows these three again.
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMFORMULARIOMERID, LBLCODCFS, CMBFORMULARIO}) w->hide();

        // Before a mode is chosen only the information page and the mode combo are offered, and
        // the method ends here because LBLPSE does not matter yet.
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            CMBSEL->setEnabled(true);
            mostrarAba(TABGERAL, 8, {FRADADOS});
            TABGERAL->setTab(8);
            LBLAJUDA->setText(u("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            return;
        }
        FRAOPCAO->show();
        CMBSEL->show();
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_PROCESSOS) {
            mostrarAba(TABGERAL, 0, {FRADADOS_GERAIS, CMBDOC_AST});
            mostrarAba(TABGERAL, 1, {FRAFILTRAR_DETALHES});
            // Fills the table with the counts over all processes. A later search overwrites them
            // with the counts of its own rows.
            MOSTRAR_ESTATISTICA_PSE();
            TABGERAL->setTab(0);
        } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_FORMULARIOS) {
            mostrarAba(TABGERAL, 2, {FRAFORMULARIO});
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CONSISTE()
{
    // refuses nothing
    trap("S-0135-00007", "CONSISTE", [] { G_VER.clear(); });
}

// Called by the filter handlers after a new choice, since the rows found earlier no longer answer
// the filters on screen. Print, export and the result tab go away until the search is run again.
void SIS_FRMAJUDA_CSTA_PSEPRC::CONSISTE_TEMPO()
{
    // back to the state before a search: the rows stay in the grid until the next one
    trap("C326061", "CONSISTE_TEMPO", [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(7, false);
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBSEL_Click()
{
    trap("S-0135-00006", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

// ---------------------------------------------------------------------------------------------
// The tree, the module, form and status filters and the clear buttons

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBDOC_AST_Click()
{
    // First step of the tree. The levels run subject, topic, procedure, process; a choice shows
    // the next level and hides those further down, which belonged to the previous subject.
    trap("S-0135-00005", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->text().isEmpty()) return;
        LBLPRC->hide();
        LBLTOP->hide();
        // Has to come before the topics are loaded, because the label itself is passed as the
        // filter value.
        LBLLAST->setText(QString::number(services::BUSCAR_CODIGO_ASSUNTO(CMBDOC_AST->text())));
        for (QWidget* w : std::initializer_list<QWidget*>{LBLLAST, FRATOPICO, CMBDOC_TOPICO}) w->show();
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_TOPICO, "meridano_doc_ast_topico", "NOME_TOPICO", "AST", *LBLLAST);
        CONSISTE_TEMPO();
    });
}

// Second step of the tree: the topic code filters the procedures, and the process frame is hidden
// because its list came from an earlier procedure.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBDOC_TOPICO_Click()
{
    trap("S-0135-00004", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->text().isEmpty()) return;
        LBLPRC->hide();
        LBLTOP->setText(QString::number(services::BUSCAR_CODIGO_TOPICO(CMBDOC_TOPICO->text())));
        for (QWidget* w : std::initializer_list<QWidget*>{LBLTOP, CMBDOC_PROCEDIMENTO, FRAPROCEDIMENTO}) w->show();
        FRAPROCESSOS->hide();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_PROCEDIMENTO, "meridano_doc_ast_procedimento", "NOME_PROCEDIMENTO",
                                            "TOP", *LBLTOP);
        CONSISTE_TEMPO();
    });
}

// Third step of the tree: the procedure code filters the processes.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S-0135-00003", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->text().isEmpty()) return;
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(CMBDOC_PROCEDIMENTO->text())));
        // The process code belonged to the previous procedure. With the label blank, filtro
        // returns an empty code even if CMBPROCESSOS still shows a text.
        LBLPSE_CSTA->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{LBLPRC, LBLTOP, FRAPROCESSOS, CMBPROCESSOS}) w->show();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
        CONSISTE_TEMPO();
    });
}

// Last step of the tree: it has no further list to load, so it just records the process code and
// withdraws the old result.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBPROCESSOS_Click()
{
    trap("S-0135-00012", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->text().isEmpty()) return;
        LBLPSE_CSTA->setText(QString::number(services::BUSCAR_PSE_POR_SELECAO(CMBPROCESSOS->text())));
        LBLPSE_CSTA->show();
        CONSISTE_TEMPO();
    });
}

// Module choice on tab 1. The code goes into LBLCODCMS first, because CARREGAR_FORMULARIO reads it
// from there instead of taking a parameter.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBMODULOMERIDANO_Click()
{
    trap("S113043", "CMBMODULOMERIDANO_Click", [this] {
        if (CMBMODULOMERIDANO->text().isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMFORMULARIOMERID, LBLCODCFS, CMBFORMULARIO}) w->show();
        // The form code belonged to the module chosen before, so it is dropped together with that
        // module's list.
        LBLCODCFS->clear();
        LBLCODCMS->setText(texto(services::BUSCAR_CODIGO_MODULO(CMBMODULOMERIDANO->text())));
        CARREGAR_FORMULARIO();
        CONSISTE_TEMPO();
    });
}

// The counterpart on tab 2. It writes to the same LBLCODCMS as tab 1, so the label holds the code
// of whichever module was chosen last; only one of the two tabs is shown in a given mode.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBMODULO_CFS_Click()
{
    trap("S113043", "CMBMODULOMERIDANO_Click", [this] {
        if (CMBMODULO_CFS->text().isEmpty()) return;
        LBLCODCMS->setText(texto(services::BUSCAR_CODIGO_MODULO(CMBMODULO_CFS->text())));
        CARREGAR_FORMULARIO();
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBFORMULARIO_Click()
{
    trap("S113042", "CMBFORMULARIO_Click", [this] {
        if (CMBFORMULARIO->text().isEmpty()) return;
        LBLCODCFS->setText(texto(services::BUSCAR_CODIGO_FORMULARIO(CMBFORMULARIO->text())));
        CONSISTE_TEMPO();
    });
}

// Shares LBLCODCFS with the form combo of tab 1, in the same way as the module code is shared.
void SIS_FRMAJUDA_CSTA_PSEPRC::CMBFORMULARIO_CFS_Click()
{
    trap("S113043", "CMBMODULOMERIDANO_Click", [this] {
        if (CMBFORMULARIO_CFS->text().isEmpty()) return;
        LBLCODCFS->setText(texto(services::BUSCAR_CODIGO_FORMULARIO(CMBFORMULARIO_CFS->text())));
        CONSISTE_TEMPO();
    });
}

// Fills a form combo from the module code in LBLCODCMS, so callers must set that label beforehand.
void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_FORMULARIO()
{
    trap("S113050", "CARREGAR_FORMULARIO", [this] {
        // Without a module code there is nothing to filter on, so the whole forms table is listed.
        if (LBLCODCMS->text().isEmpty()) {
            services::CARREGAR_COMBO_TABELA(*CMBFORMULARIO, "meridano18_formulario", "FORMULARIO");
            return;
        }
        // The mode decides the target: the combo on tab 2 in the forms mode, the one on tab 1
        // otherwise.
        Combo& combo = plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_FORMULARIOS ? *CMBFORMULARIO_CFS
                                                                                              : *CMBFORMULARIO;
        services::CARREGAR_COMBO_DOC_FILTRO(combo, "meridano18_formulario", "FORMULARIO", "CMS", *LBLCODCMS);
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBSTATUS_PROCESSO_Click()
{
    trap("S113044", "BTAPAGASTUSPSE_Click ", [this] {
        if (CMBSTATUS_PROCESSO->text().isEmpty()) return;
        LBLSTATUS_PSE->setText(QString::number(services::BUSCAR_ID_STATUS_PROCESSO(CMBSTATUS_PROCESSO->text())));
        BTPESQUISAR->show();
    });
}

// Undoes the choices in the tree and folds it back to the subject level. LBLPRC and the text of
// CMBPROCESSOS are not touched, yet neither filters a search: the procedure combo is empty, and so
// is the process code label.
void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGAR_AST_Click()
{
    trap("D147145", "RELATORIO_PDCIAFISCAL_GERAL", [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS}) w->hide();
        LBLLAST->clear();
        CMBDOC_AST->setTextValue(QString());
        LBLTOP->clear();
        CMBDOC_TOPICO->setTextValue(QString());
        CMBDOC_PROCEDIMENTO->setTextValue(QString());
        LBLPSE_CSTA->clear();
    });
}

// Both the combos and the shared code labels are emptied, because CARREGAR_FORMULARIO and selecao
// read the labels directly, without looking at the combos.
void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGADOR_Click()
{
    trap("S113043", "BTAPAGADOR_Click ", [this] {
        CMBFORMULARIO->setTextValue(QString());
        CMBMODULOMERIDANO->setTextValue(QString());
        LBLCODCFS->clear();
        LBLCODCMS->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMFORMULARIOMERID, LBLCODCFS, CMBFORMULARIO}) w->show();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGAR_CFS_Click()
{
    trap("S113043", "BTAPAGAR_CFS_Click ", [this] {
        CMBFORMULARIO_CFS->setTextValue(QString());
        CMBMODULO_CFS->setTextValue(QString());
        LBLCODCFS->clear();
        LBLCODCMS->clear();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGASTUSPSE_Click()
{
    trap("S113044", "BTAPAGASTUSPSE_Click ", [this] {
        CMBSTATUS_PROCESSO->setTextValue(QString());
        LBLSTATUS_PSE->clear();
    });
}

// ---------------------------------------------------------------------------------------------
// The search and its grids

void SIS_FRMAJUDA_CSTA_PSEPRC::BTPESQUISAR_Click()
{
    // CONSISTE runs first because it clears G_VER, the flag tested next; a value left there from
    // elsewhere would otherwise stop the search. The mode in LBLPSE then picks the query, and with
    // neither code nothing happens.
    trap("S113044", "BTAPAGASTUSPSE_Click ", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_PROCESSOS) CARREGAR_GRIDPROCESSO();
        else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_FORMULARIOS) CARREGAR_GRIDFORMULARIO();
    });
}

// Prepares the grid for a process search and hides print, so that an emptied grid cannot be
// printed while the new rows are not yet there.
void SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDPROCESSO()
{
    trap("D147062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        LBLITENSELECIONADOS->hide();
        ajustarColunas(*GRIDDADOS, COLUNAS_PROCESSO);
        BtImp->hide();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDFORMULARIO()
{
    trap("D147062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        LBLITENSELECIONADOS->hide();
        ajustarColunas(*GRIDDADOS, COLUNAS_FORMULARIO);
        BtImp->hide();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_GRIDPROCESSO()
{
    // the two lists report under the one code and name the error log knows them by
    trap("D147061", "'CARREGAR_GRIDPENDENCIA", [this] {
        AJUSTAR_GRIDPROCESSO();
        // Each field pairs a combo with the label of its code through filtro, so a field stays
        // empty when its combo shows no text. The tree, the tab 1 filters and the status therefore
        // combine in one search.
        FiltroProcessos f;
        f.AST = filtro(*CMBDOC_AST, *LBLLAST);
        f.TOP = filtro(*CMBDOC_TOPICO, *LBLTOP);
        f.PRC = filtro(*CMBDOC_PROCEDIMENTO, *LBLPRC);
        f.PSE = filtro(*CMBPROCESSOS, *LBLPSE_CSTA);
        f.CFS = filtro(*CMBFORMULARIO, *LBLCODCFS);
        f.CMS = filtro(*CMBMODULOMERIDANO, *LBLCODCMS);
        f.IDPSE = filtro(*CMBSTATUS_PROCESSO, *LBLSTATUS_PSE);
        f.ordem = CMBORDENAR->text();
        const std::vector<LinhaProcesso> linhas = CARREGAR_PROCESSOS_DOC(f);
        // With no rows the statistics keep the figures they had, instead of being set to zero.
        if (!mostrarLinhas(processo::celulasDasLinhas(linhas), &SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDPROCESSO)) return;
        // From here on the table counts the rows found, not all processes: a search that returns
        // 40 rows gives a total counted from those 40.
        escreverEstatistica(CONTAR_STATUS_LINHAS(linhas));
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_GRIDFORMULARIO()
{
    trap("D147061", "'CARREGAR_GRIDPENDENCIA", [this] {
        AJUSTAR_GRIDFORMULARIO();
        FiltroFormularios f;
        // LBLCODCMS and LBLCODCFS are shared with tab 1, so it is the combos of tab 2 that decide
        // here whether the codes count.
        f.CFS = filtro(*CMBFORMULARIO_CFS, *LBLCODCFS);
        f.CMS = filtro(*CMBMODULO_CFS, *LBLCODCMS);
        mostrarLinhas(processo::celulasDasLinhas(CARREGAR_FORMULARIOS_DOC(f)),
                      &SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDFORMULARIO);
    });
}

// Shared end of both searches: writes the rows and opens the result tab, or reports that nothing
// was found. The second parameter is the layout method of the calling search, needed to rebuild
// the right headings on an empty result. Returns whether there were rows.
bool SIS_FRMAJUDA_CSTA_PSEPRC::mostrarLinhas(const std::vector<QStringList>& linhas,
                                             void (SIS_FRMAJUDA_CSTA_PSEPRC::*ajustar)())
{
    if (linhas.empty()) {
        // Tells the user first; the layout method then resets the grid and the row count to 0, and
        // the result tab is taken away.
        semResultado();
        (this->*ajustar)();
        TABGERAL->setTabVisible(7, false);
        FRARESULTADO->hide();
        GRIDDADOS->hide();
        return false;
    }
    // One more than the data, for the heading in row 0: 3 rows found make 4 grid rows, written
    // from row 1 on.
    GRIDDADOS->setRows(static_cast<int>(linhas.size()) + 1);
    GRIDDADOS->escreverLinhas(1, linhas);
    // Starts from the 0 set by ajustarColunas, so 3 rows give a count of 3, which is also the
    // number shown to the user.
    G_QTDE_LINHAS += static_cast<long long>(linhas.size());
    mostrarResultado(G_QTDE_LINHAS);
    return true;
}

// Cuts the grid down to its heading row and hides what only makes sense with rows: print, export
// and the count.
void SIS_FRMAJUDA_CSTA_PSEPRC::semResultado()
{
    GRIDDADOS->setRows(1);
    mensagem(u("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), OK_SOMENTE | EXCLAMACAO, u("ATENÇÃO"));
    for (QWidget* w : std::initializer_list<QWidget*>{BtImp, BTEXCEL, LBLITENSELECIONADOS}) w->hide();
}

// The one place that offers print and export, so both always follow a search that found something.
void SIS_FRMAJUDA_CSTA_PSEPRC::mostrarResultado(long long linhas)
{
    BtImp->show();
    BTEXCEL->show();
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(linhas));
    LBLITENSELECIONADOS->show();
    mostrarAba(TABGERAL, 7, {FRARESULTADO, GRIDDADOS});
    TABGERAL->setTab(7);
}

void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_ESTATISTICA_PSE()
{
    // no trap of its own: a failure is the caller's (MOSTRAR_OBJETOS)
    escreverEstatistica(CONTAR_STATUS_PROCESSOS());
}

// Writes a set of counts into the labels built by criarEstatistica. Both sources use it: the count
// over all processes on entering the mode and the count of the rows just found.
void SIS_FRMAJUDA_CSTA_PSEPRC::escreverEstatistica(const EstatisticaProcessos& e)
{
    LBLTOTAL_PSE->setText(QString::number(e.total));
    LBLTOTAL_SS->setText(QString::number(e.semStatus));
    // porStatus is read from 1 to 11, the same numbering as the labels; index 0 is not used.
    for (size_t k = 1; k <= 11; ++k) LBLTOTAL[k]->setText(QString::number(e.porStatus[k]));
    for (size_t k = 1; k <= 11; ++k) LBLPER[k]->setText(PARTE_DO_TOTAL(e.porStatus[k], e.total));
    LBLPER_SS->setText(PARTE_DO_TOTAL(e.semStatus, e.total));
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTEXCEL_Click()
{
    trap("D147153", "BTEXCEL_Click", [this] {
        services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO DEREC"), QString());
        // Offered once per result: the next search that finds rows shows it again.
        BTEXCEL->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// Printing

SelecaoDocumentacao SIS_FRMAJUDA_CSTA_PSEPRC::selecao() const
{
    // Copies the screen's texts into plain values, so the printing functions need no access to the
    // controls. Codes are taken straight from the labels, not through filtro, so a code can be
    // present next to an empty combo.
    SelecaoDocumentacao s;
    s.LBLPSE = LBLPSE->text();
    s.CMBSEL = CMBSEL->text();
    s.CMBRELATORIO = CMBRELATORIO->text();
    s.CMBORDENAR = CMBORDENAR->text();
    s.LBLITENSELECIONADOS = LBLITENSELECIONADOS->text();
    s.CMBDOC_AST = CMBDOC_AST->text();
    s.LBLLAST = LBLLAST->text();
    s.CMBDOC_TOPICO = CMBDOC_TOPICO->text();
    s.LBLTOP = LBLTOP->text();
    s.CMBDOC_PROCEDIMENTO = CMBDOC_PROCEDIMENTO->text();
    s.LBLPRC = LBLPRC->text();
    s.CMBPROCESSOS = CMBPROCESSOS->text();
    s.LBLPSE_CSTA = LBLPSE_CSTA->text();
    s.CMBMODULOMERIDANO = CMBMODULOMERIDANO->text();
    s.LBLCODCMS = LBLCODCMS->text();
    s.CMBMODULO_CFS = CMBMODULO_CFS->text();
    s.CMBFORMULARIO = CMBFORMULARIO->text();
    s.LBLCODCFS = LBLCODCFS->text();
    s.CMBSTATUS_PROCESSO = CMBSTATUS_PROCESSO->text();
    s.LBLSTATUS_PSE = LBLSTATUS_PSE->text();
    return s;
}

// Leaves the grouping code in a global, where IMPRESSAO picks it up; it must therefore run before
// printing.
void SIS_FRMAJUDA_CSTA_PSEPRC::IDENTIFICAR_RELATORIO()
{
    trap("C326020", "IDENTIFICAR_RELATORIO", [this] { G_ORDEM_RELATORIO = CODIGO_AGRUPAMENTO_DOC(selecao()); });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BtImp_Click()
{
    trap("C326018", "BtImp_Click", [this] {
        IDENTIFICAR_RELATORIO();
        // a cancelled dialog prints nothing and keeps the print offered
        const auto escolha = impressao::dialogoImpressora();
        if (!escolha) return;
        // Copies are made by printing the whole report again: 3 copies call IMPRESSAO three times,
        // and a count of 0 prints nothing.
        for (long long copia = 1; copia <= escolha->copias; ++copia) IMPRESSAO();
        mensagem(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
        // After printing, the button returns with the next search that finds rows.
        BtImp->hide();
    });
}

// Prints one copy. The mode, the grouping code and the report type together select which list is
// printed.
void SIS_FRMAJUDA_CSTA_PSEPRC::IMPRESSAO()
{
    trap("C326019", "IMPRESSAO", [this] {
        const SelecaoDocumentacao s = selecao();
        const ListaDoc lista = LISTA_DA_SELECAO(s.LBLPSE, G_ORDEM_RELATORIO, s.CMBRELATORIO);
        // A trap inside the trap: an error while printing the list is logged under its own code
        // and name, apart from errors in choosing the list.
        trap("D147145", "RELATORIO_PDCIAFISCAL_GERAL",
             [&] { IMPRIMIR_LISTA_DOC(lista, s, G_ORDEM_RELATORIO, *GRIDDADOS); });
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::TABGERAL_MouseUp(int Button, int aba)
{
    trap("S-0135-00025", "TABGERAL_MouseUp", [this, Button, aba] {
        // the choice sheet of the tree: right button on "Processos", in the process mode
        if (Button == 2 && aba == 0 && emAcao("INFORMAR") &&
            plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_PROCESSOS)
            PopupMenu(MNU_SELECAO);
    });
}

// Prints the cover sheet from what is chosen in the tree at that moment, without needing a search.
// The values go as pairs of code and text, from subject down to process, and their order must be
// kept.
void SIS_FRMAJUDA_CSTA_PSEPRC::RELATORIO_PSE()
{
    trap("S-0135-00024", "RELATORIO_PSE", [this] {
        IMPRIMIR_CAPA_PROCESSO({LBLLAST->text(), CMBDOC_AST->text(), LBLTOP->text(), CMBDOC_TOPICO->text(),
                                LBLPRC->text(), CMBDOC_PROCEDIMENTO->text(), LBLPSE_CSTA->text(),
                                CMBPROCESSOS->text()});
    });
}

// ---------------------------------------------------------------------------------------------
// Cancel and exit

void SIS_FRMAJUDA_CSTA_PSEPRC::BTCANCELAR_Click()
{
    trap("S-0135-00101", "BTCANCELAR_Click", [this] {
        // the tree is cleared as its eraser does: a hidden procedure choice would otherwise
        // filter the next search on the browser's own procedure code
        BTAPAGAR_AST_Click();
        // Comes after the clearing, so the start state is entered with the tree already empty. In
        // that action MOSTRAR_BOTOES hides BTCANCELAR as well.
        irPara("INICIAR");
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTSAIR_Click()
{
    trap("S-0135-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace desk
