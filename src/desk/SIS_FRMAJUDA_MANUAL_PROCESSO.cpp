/*
 * Builds the manual's screen in code and runs it as a small set of modes named by an action word.
 * CMBSEL_Click turns the chosen option into a mode through irPara, and MOSTRAR_OBJETOS tests that
 * word with emAcao to show one working area: the grid, the document tree, the update figures or
 * the label forms. In the tree a choice at one level writes its code into a label and fills the
 * combo of the level below, so the labels are the state that the printing methods later collect
 * through escolha(). Work runs inside trap, which puts the screen's own codes back into two of
 * those labels before an error is reported.
 */
#include "SIS_FRMAJUDA_MANUAL_PROCESSO.h"

#include "codigos.h"
#include "comum.h"

#include "capas_documentacao.h"
#include "figuras.h"
#include "impressos_manual.h"
#include "manual_processo.h"

#include "services/grade_fluxo_trabalho.h"
#include "services/consultas_gerais.h"
#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/geometria.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"

#include <QPalette>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

const char* const NADA_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA";
const char* const RELATORIO_IMPRESSO = "RELATORIO IMPRESSO COM SUCESSO";
const char* const ETIQUETA_IMPRESSA = "ETIQUETA IMPRESSO COM SUCESSO";

// Windows colour values (red + 256 × green + 65536 × blue).
constexpr long long VERDE_CLARO = 0xC0FFC0;
// The low byte is red, the reverse of the usual web notation: 0xFFFFC0 is red 192, green 255 and
// blue 255, hence cyan, while 0xC0FFFF is red 255, green 255 and blue 192, hence yellow.
constexpr long long CIANO_CLARO = 0xFFFFC0;
constexpr long long AMARELO_CLARO = 0xC0FFFF;

// A button's face in a colour given as red, green and blue.
void cor(Botao* b, int r, int g, int bl)
{
    // Starts from the button's own palette so that only the face colour changes and its text and
    // borders keep theirs.
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(r, g, bl));
    b->setPalette(p);
    // Has Qt fill the widget's background from the palette before the button paints itself.
    b->setAutoFillBackground(true);
}

// The value labels of one module's row: name pattern, left and width.
const struct {
    // These rows stand in the same order as `colunas` in criarEstatistica, which pairs the two by
    // index; a row moved here alone would store its labels in another column's array. The last
    // pattern has no underscore, so module 3 gives LBLFORN_3 but LBLpMODULO3.
    const char* padrao;  // "%1" the module number
    int esquerda;
    int largura;
} VALORES_MODULO[] = {{"LBLFORN_%1", 1800, 735},    {"LBLpFORN_%1", 2520, 1095}, {"LBLREV18_%1", 3600, 735},
                      {"LBLpREV18_%1", 4320, 1095}, {"LBLREV19_%1", 5400, 735},  {"LBLpREV19_%1", 6120, 1095},
                      {"LBLpMODULO%1", 7200, 1095}};

}  // namespace

SIS_FRMAJUDA_MANUAL_PROCESSO::SIS_FRMAJUDA_MANUAL_PROCESSO()
    : TelaProcesso(QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO"))
{
    setWindowTitle(u("MANUAL DO USUARIO DO SISTEMA MERIDANO VERSÃO 18.0"));
    setFixedSize(px(12000), px(9000));
    // The controls come first because ligarEventos copies their pointers into its table, and those
    // pointers are filled in only by criarControles.
    criarControles();
    ligarEventos();
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::criarControles()
{
    tabela<Botao>(this, {{&BTCANCELAR, "BTCANCELAR", 5760, 0, 1000, 1000, "&Cancelar"},
                         {&BTSAIR, "BTSAIR", 10800, 0, 1000, 1000, "SAIR"}});
    FIGURA_BOTAO(*BTCANCELAR, QStyle::SP_DialogCancelButton);
    FIGURA_BOTAO(*BTSAIR, QStyle::SP_DialogCloseButton);

    // A frame has to exist before the tables that name it as parent, so the order of these calls
    // follows the nesting of the screen.
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 1200, 11655, 1335, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 5400, 315}});
    tabela<Rotulo>(FRAOPCAO,
                   {{&LBLSELECAO, "LBLSELECAO", 120, 720, 5400, 285}, {&LBLAJUDA, "LBLAJUDA", 5640, 300, 5895, 900}});
    CMBSEL->setEditable(false);
    LBLSELECAO->setBackColor(VERDE_CLARO);
    LBLAJUDA->setBackColor(CIANO_CLARO);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // These labels store values rather than show them: LBLPRINT takes the printer found for a job,
    // and LBLPRC_FORMULARIO and LBLPSE_FORMULARIO keep the screen's identity codes while the tree
    // reuses LBLPRC and LBLPSE.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLPRINT, "LBLPRINT"},
                   {&LBLPRC_FORMULARIO, "LBLPRC_FORMULARIO"},
                   {&LBLPSE_FORMULARIO, "LBLPSE_FORMULARIO"}});

    // The grid and the tabs take the same place (left 120, top 2640), so only one of them may be
    // visible; MOSTRAR_OBJETOS hides both and then shows the one its mode needs.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11655, 5655);
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11655, 5775);
    TABGERAL->criarAbas({"Processos", "Formularios", "Cadastro"});
    criarArvore(TABGERAL->pagina(0));
    criarEstatistica(TABGERAL->pagina(1));
    criarCadastro(TABGERAL->pagina(2));
}

// Lays out the four levels of the tree, each with its combo, code label and print buttons.
// FRARELATORIO sits inside FRAPROCESSOS, and both inside FRADADOS, so hiding an outer frame takes
// the inner ones out of sight, while showing an inner one has no visible effect until its parents
// are shown.
void SIS_FRMAJUDA_MANUAL_PROCESSO::criarArvore(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRADADOS, "FRADADOS", 60, 60, 11400, 5100, "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMAST", 240, 300, 4800, 285, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
                              {&LBLLAST, "LBLLAST", 6360, 630, 900, 285}});
    tabela<Combo>(FRADADOS, {{&CMBDOC_AST, "CMBDOC_AST", 240, 600, 6000, 315}});
    filaDeBotoes(
        FRADADOS, {7380, 570, 900, 375, 1020},
        {{&BTimprAST, "BTimprAST", "AST"}, {&BTimprTABAST, "BTimprTABAST", "----"}, {&BTAFSD, "BTAFSD", "AFSD"}});
    tabela<Moldura>(FRADADOS, {{&FRATOPICO, "FRATOPICO", 240, 1020, 10920, 780, "TOPICOS -TOP"},
                               {&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 240, 1860, 10920, 780, "PROCEDIMENTO PRC"},
                               {&FRAPROCESSOS, "FRAPROCESSOS", 240, 2700, 10920, 2280, "PROCESSOS PSE"}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 330, 6000, 315}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 6240, 360, 900, 285}});
    tabela<Botao>(FRATOPICO, {{&BTimprTOP, "BTimprTOP", 7260, 300, 900, 375, "TOP"},
                              {&BTimprTABTOP, "BTimprTABTOP", 8280, 300, 900, 375, "----"}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 330, 6000, 315}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLPRC, "LBLPRC", 6240, 360, 900, 285}});
    tabela<Botao>(FRAPROCEDIMENTO, {{&BTimprPRC, "BTimprPRC", 7260, 300, 900, 375, "PRC"},
                                    {&BTimprTABPRC, "BTimprTABPRC", 8280, 300, 900, 375, "----"}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 330, 6000, 315}});
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE, "LBLPSE", 6240, 360, 900, 285}});
    tabela<Botao>(FRAPROCESSOS, {{&BTimprPSE, "BTimprPSE", 7260, 300, 900, 375, "PSE"},
                                 {&BTimprTABPSE, "BTimprTABPSE", 8280, 300, 900, 375, "----"}});
    tabela<Moldura>(FRAPROCESSOS, {{&FRARELATORIO, "FRARELATORIO", 120, 780, 10680, 1380, "RELATORIOS"}});
    tabela<Combo>(FRARELATORIO,
                  {{&CMBRELATORIO, "CMBRELATORIO", 120, 330, 6000, 315}, {&CMBRPS, "CMBRPS", 120, 780, 6000, 315}});
    tabela<Rotulo>(FRARELATORIO,
                   {{&LBLcREL, "LBLcREL", 6240, 360, 900, 285}, {&LBLIDprint, "LBLIDprint", 6240, 810, 900, 285}});
    tabela<Botao>(FRARELATORIO, {{&BTRELATORIO, "BTRELATORIO", 7260, 300, 1200, 375, "Relatorios"},
                                 {&BTRPS, "BTRPS", 7260, 750, 1200, 375, "RPS"}});
    // Choice only, no typing: the click handlers rely on the text being either a listed name or
    // empty.
    for (Combo* c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBRELATORIO, CMBRPS})
        c->setEditable(false);
    for (Rotulo* r : {LBLLAST, LBLTOP, LBLPRC, LBLPSE, LBLcREL, LBLIDprint}) r->setBackColor(VERDE_CLARO);

    // the buttons of one level share a colour
    for (Botao* b : {BTimprAST, BTimprTABAST}) cor(b, 255, 204, 153);
    cor(BTAFSD, 192, 255, 255);
    for (Botao* b : {BTimprTOP, BTimprTABTOP}) cor(b, 255, 255, 128);
    for (Botao* b : {BTimprPRC, BTimprTABPRC}) cor(b, 153, 204, 255);
    for (Botao* b : {BTimprPSE, BTimprTABPSE}) cor(b, 153, 255, 153);
    for (Botao* b : {BTRELATORIO, BTRPS}) cor(b, 255, 192, 203);
    BTimprAST->setToolTip(u("IMPRIME A CAPA DO ASSUNTO SELECIONADO"));
    for (Botao* b : {BTimprTABAST, BTAFSD}) b->setToolTip(u("IMPRIME A TABELA ASSUNTO"));
    BTimprTOP->setToolTip(u("IMPRIME A CAPA DO TOPICO SELECIONADO"));
    BTimprTABTOP->setToolTip(u("IMPRIME A TABELA DE TOPICOS"));
    BTimprPRC->setToolTip(u("IMPRIME A CAPA DO PROCEDIMENTO SELECIONADO"));
    BTimprTABPRC->setToolTip(u("IMPRIME A TABELA DE PROCEDIMENTOS"));
    for (Botao* b : {BTimprPSE, BTRELATORIO, BTRPS}) b->setToolTip(u("IMPRIME A CAPA DO PROCESSO SELECIONADO"));
    BTimprTABPSE->setToolTip(u("IMPRIME A TABELA DE PROCESSO"));

    // the designed state, in which every opening starts
    for (QWidget* w :
         std::initializer_list<QWidget*>{BTimprAST, BTimprTABAST, BTAFSD, BTimprTOP, BTimprTABTOP, BTimprPRC,
                                         BTimprTABPRC, BTimprPSE, BTimprTABPSE, LBLLAST, FRARELATORIO})
        w->hide();
}

// Creates the labels that MOSTRAR_MERIDANO18 fills: the totals on the first inner tab, modules 1
// to 10 on the second and 11 to 18 on the third. Nothing is read from the data here.
void SIS_FRMAJUDA_MANUAL_PROCESSO::criarEstatistica(QWidget* pagina)
{
    TABFORMULARIO = criar<Abas>("TABFORMULARIO", 60, 60, 11400, 5100, pagina);
    TABFORMULARIO->criarAbas({"STATUS", "1-10", "11-20"});
    tabela<Moldura>(TABFORMULARIO->pagina(0),
                    {{&FRAFORMULARIO_STATUS, "FRAFORMULARIO_STATUS", 60, 60, 11160, 4440, ""}});
    tabela<Moldura>(TABFORMULARIO->pagina(1), {{&FRAFORMULARIO_STATUS110, "FRAFORMULARIO_STATUS110", 60, 60, 11160,
                                                4440, "NIVEL DE ATUALIZAÇÃO DO MERIDANO 18"}});
    tabela<Moldura>(TABFORMULARIO->pagina(2),
                    {{&FRAFORMULARIO_STATUS1120, "FRAFORMULARIO_STATUS1120", 60, 60, 11160, 4440, ""}});

    // The headings have two layouts, told apart by `esquerda0`. With 120 they start at 120, 3600
    // and 5400, over the module rows; with 360 all three move 240 to the right, to 360, 3840 and
    // 5640, where the total row has its columns.
    const auto cabecalhos = [this](Moldura* m, int topo, int esquerda0, const char* sufixo) {
        const struct {
            const char* texto;
            int esquerda;
            int largura;
        } C[] = {{"MODULO TOTAL FORMULARIO       ", esquerda0, 3495},
                 {"REV19OK      ", esquerda0 == 120 ? 3600 : 3840, 1815},
                 {"REV20OK      ", esquerda0 == 120 ? 5400 : 5640, 1815}};
        // Counts through the three headings so that their names differ: with the suffix "110" they
        // are LBLMCABECALHO110_0, LBLMCABECALHO110_1 and LBLMCABECALHO110_2.
        int i = 0;
        for (const auto& c : C)
            criar<Rotulo>(QStringLiteral("LBLMCABECALHO%1_%2").arg(QLatin1String(sufixo)).arg(i++), c.esquerda, topo,
                          c.largura, 240, m)
                ->setText(u(c.texto));
    };
    // the total row
    cabecalhos(FRAFORMULARIO_STATUS, 600, 360, "STATUS");
    // Makes one figure's label, right-aligned so that the digits line up down the column, and
    // returns it for the caller to keep, since later updates go through the stored pointer.
    const auto valor = [this](Moldura* m, const QString& nome, int esquerda, int topo, int largura, long long fundo) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 315, m);
        r->setBackColor(fundo);
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return r;
    };
    criar<Rotulo>("LBLMTOTAL", 360, 840, 1695, 315, FRAFORMULARIO_STATUS)->setText(u("TOTAL>>>>>>>"));
    LBLTOTALFORMULARIO = valor(FRAFORMULARIO_STATUS, "LBLTOTALFORMULARIO", 2040, 840, 735, VERDE_CLARO);
    LBLpTOTALFORN = valor(FRAFORMULARIO_STATUS, "LBLpTOTALFORN", 2760, 840, 1095, VERDE_CLARO);
    // A fixed text: the total is the base of the other percentages, so MOSTRAR_MERIDANO18 does not
    // write this label.
    LBLpTOTALFORN->setText(QStringLiteral("100 %"));
    LBLTOTALREV18 = valor(FRAFORMULARIO_STATUS, "LBLTOTALREV18", 3840, 840, 735, VERDE_CLARO);
    LBLpTOTALREV18 = valor(FRAFORMULARIO_STATUS, "LBLpTOTALREV18", 4560, 840, 1095, VERDE_CLARO);
    LBLTOTALREV20 = valor(FRAFORMULARIO_STATUS, "LBLTOTALREV20", 5640, 840, 735, VERDE_CLARO);
    LBLpTOTALREV20 = valor(FRAFORMULARIO_STATUS, "LBLpTOTALREV20", 6360, 840, 1095, VERDE_CLARO);
    criar<Rotulo>("LBLMMODULO_TOTAL", 7440, 840, 1095, 315, FRAFORMULARIO_STATUS)->setText(u("MODULO %    "));

    // one row per module, its labels named by the module's number
    cabecalhos(FRAFORMULARIO_STATUS110, 360, 120, "110");
    cabecalhos(FRAFORMULARIO_STATUS1120, 600, 120, "1120");
    for (Moldura* m : {FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120})
        criar<Rotulo>(QStringLiteral("LBLMMODULO_%1").arg(m->objectName()), 7200,
                      m == FRAFORMULARIO_STATUS110 ? 360 : 600, 1095, 240, m)
            ->setText(u("MODULO %    "));
    // Each array has 19 places so that the index is the module's number itself; place 0 stays
    // unused and the loops run from 1 to 18.
    std::array<plataforma::ui::Rotulo*, 19>* colunas[] = {&LBLFORN,  &LBLpFORN,  &LBLREV18,  &LBLpREV18,
                                                          &LBLREV19, &LBLpREV19, &LBLpMODULO};
    for (int k = 1; k <= 18; ++k) {
        // Module 10 is the last on the first page. A change of this limit must also reach the row
        // formula below, which restarts its count at 11.
        Moldura* m = k <= 10 ? FRAFORMULARIO_STATUS110 : FRAFORMULARIO_STATUS1120;
        // Rows are 360 apart and start below each page's headings. Module 3 stands at 600 + 360 ×
        // 2 = 1320 on its page; module 11 starts the next page at 840, and module 12 follows at
        // 840 + 360 = 1200.
        const int topo = k <= 10 ? 600 + 360 * (k - 1) : 840 + 360 * (k - 11);
        // Odd modules are green and even ones yellow, so that neighbouring rows can be told apart.
        const long long fundo = k % 2 ? VERDE_CLARO : AMARELO_CLARO;
        // The pointer to the module's name label is not kept: MOSTRAR_MERIDANO18 finds the label
        // again by this object name, so the pattern must stay the same in both places.
        criar<Rotulo>(QStringLiteral("LBLMODULO_%1").arg(k), 120, topo, 1695, 315, m);
        // Column c of the table gives the name, left and width, and `colunas[c]` the array that
        // keeps the pointer: for k = 2 and c = 0 the label LBLFORN_2 at left 1800 goes into
        // LBLFORN[2].
        for (size_t c = 0; c < std::size(VALORES_MODULO); ++c) {
            (*colunas[c])[static_cast<size_t>(k)] =
                valor(m, QString::fromLatin1(VALORES_MODULO[c].padrao).arg(k), VALORES_MODULO[c].esquerda, topo,
                      VALORES_MODULO[c].largura, fundo);
        }
    }
}

// Creates the entry fields for the two kinds of label. Their texts are read only when BTETIQUETA
// or BTETQASF is pressed, so what is printed is what the fields hold at that moment.
void SIS_FRMAJUDA_MANUAL_PROCESSO::criarCadastro(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAETIQUETA_PASTA, "FRAETIQUETA_PASTA", 60, 60, 5600, 2340, "ETIQUETAS DE PASTA"},
                             {&FRAETIQUETA_ASF, "FRAETIQUETA_ASF", 5760, 60, 5700, 2340, "ETIQUETAS DE ASF"},
                             {&FRACADASTRO, "FRACADASTRO", 60, 2520, 11400, 2520, "CADASTRO DE ATUALIZAÇÃO"}});
    tabela<Rotulo>(FRAETIQUETA_PASTA, {{nullptr, "LBLMPASTA", 240, 360, 1100, 285, "PASTA"},
                                       {nullptr, "LBLMQTDPASTA", 240, 780, 1100, 285, "QTD/SEQ  "}});
    tabela<CaixaTexto>(FRAETIQUETA_PASTA, {{&TXTPASTA, "TXTPASTA", 1440, 330, 3900, 315},
                                           {&TXTQTDPASTA, "TXTQTDPASTA", 1440, 750, 1800, 315}});
    tabela<Opcao>(FRAETIQUETA_PASTA, {{&OPTUNICA, "OPTUNICA", 240, 1200, 1500, 285, "INDIVIDUAL"},
                                      {&OPTQTDE, "OPTQTDE", 1860, 1200, 1200, 285, "QTDE"}});
    tabela<Botao>(FRAETIQUETA_PASTA, {{&BTETIQUETA, "BTETIQUETA", 3840, 1740, 1500, 420, "ETQ PASTA"}});
    OPTUNICA->setValue(true);
    tabela<Rotulo>(FRAETIQUETA_ASF, {{nullptr, "LBLMASF", 240, 360, 1100, 285, "ASF"},
                                     {nullptr, "LBLMNOME_ASF", 240, 780, 1100, 285, "NOME ASF "},
                                     {nullptr, "LBLMDETALHEAFS", 240, 1200, 1100, 285, "DETALHE"}});
    tabela<CaixaTexto>(FRAETIQUETA_ASF, {{&TXTASF, "TXTASF", 1440, 330, 3960, 315},
                                         {&TXTNOME_ASF, "TXTNOME_ASF", 1440, 750, 3960, 315},
                                         {&TXTDETALHEAFS, "TXTDETALHEAFS", 1440, 1170, 3960, 315}});
    tabela<Botao>(FRAETIQUETA_ASF, {{&BTETQASF, "BTETQASF", 3900, 1740, 1500, 420, "ETQ ASF"}});
    // the update frame: nothing fills it, its button does nothing
    tabela<Rotulo>(FRACADASTRO, {{nullptr, "LBLMFORMULARIOS", 240, 360, 5000, 285, "FORMULARIOS DO SISTEMA MERIDANO"},
                                 {nullptr, "LBLMMODULOS", 240, 1080, 5000, 285, "MODULOS DO SISTEMA MERIDANO"},
                                 {&LBLMOSTRARCFS, "LBLMOSTRARCFS", 5400, 690, 1200, 285},
                                 {&LBLCODIGOERRO, "LBLCODIGOERRO", 5400, 1410, 1200, 285}});
    tabela<Combo>(FRACADASTRO, {{&CMBFORMULARIO, "CMBFORMULARIO", 240, 660, 5000, 315},
                                {&CMBMODULO, "CMBMODULO", 240, 1380, 5000, 315}});
    tabela<Botao>(FRACADASTRO, {{&BTMERIDANO18REV18OK, "BTMERIDANO18REV18OK", 9600, 1800, 1500, 420, "&REV18OK"}});
}

// Joins the Click event of the listed combos and buttons to their methods. A new control with a
// handler needs a row here, and must have been created before this runs.
void SIS_FRMAJUDA_MANUAL_PROCESSO::ligarEventos()
{
    using Tela = SIS_FRMAJUDA_MANUAL_PROCESSO;
    processo::ligar(this, &Eventos::Click,
                    {{CMBDOC_AST, &Tela::CMBDOC_AST_Click},
                     {CMBDOC_TOPICO, &Tela::CMBDOC_TOPICO_Click},
                     {CMBDOC_PROCEDIMENTO, &Tela::CMBDOC_PROCEDIMENTO_Click},
                     {CMBPROCESSOS, &Tela::CMBPROCESSOS_Click},
                     {CMBRELATORIO, &Tela::CMBRELATORIO_Click},
                     {CMBRPS, &Tela::CMBRPS_Click},
                     {CMBSEL, &Tela::CMBSEL_Click},
                     {BTimprAST, &Tela::BTimprAST_Click},
                     {BTimprTOP, &Tela::BTimprTOP_Click},
                     {BTimprPRC, &Tela::BTimprPRC_Click},
                     {BTimprPSE, &Tela::BTimprPSE_Click},
                     {BTimprTABAST, &Tela::BTimprTABAST_Click},
                     {BTAFSD, &Tela::BTAFSD_Click},
                     {BTimprTABPRC, &Tela::BTimprTABPRC_Click},
                     {BTimprTABPSE, &Tela::BTimprTABPSE_Click},
                     {BTimprTABTOP, &Tela::BTimprTABTOP_Click},
                     {BTRELATORIO, &Tela::BTRELATORIO_Click},
                     {BTRPS, &Tela::BTRPS_Click},
                     {BTETIQUETA, &Tela::BTETIQUETA_Click},
                     {BTETQASF, &Tela::BTETQASF_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
}

// Wraps the base class's trap so that a failure is reported with the screen's codes. LBLPRC and
// LBLPSE serve two purposes, the identity of the screen and the choice in the tree, and at the
// time of an error they may hold the latter.
void SIS_FRMAJUDA_MANUAL_PROCESSO::trap(const char* codigo, const char* procedimento,
                                        const std::function<void()>& corpo)
{
    // `corpo` is captured by reference, so the wrapped function must run before this call returns
    // and must not be stored for later.
    Form::trap(codigo, procedimento, [this, &corpo] {
        try {
            corpo();
        } catch (const plataforma::Escape&) {
            // An Escape passes through with the labels untouched. This handler has to stand before
            // the general one, because handlers are tried in order and the other would take it
            // too.
            throw;
        } catch (...) {
            // the error report reads the screen's identity, not the tree's codes
            LBLPRC->setText(LBLPRC_FORMULARIO->text());
            LBLPSE->setText(LBLPSE_FORMULARIO->text());
            // Thrown on to Form::trap, which receives the original exception; this layer only
            // prepares the labels.
            throw;
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMAJUDA_MANUAL_PROCESSO::Form_Load()
{
    trap("S-0145-00000", "Form_Load", [this] {
        // The position and the shared globals are set before irPara starts the first mode, so that
        // whatever the mode runs already finds this form's name and context.
        posicionar(0, 0, 12000, 9000);
        G_CONTEXTO = G_CONTEXTO_RECEBIDO;
        G_FORM_ATUAL = QStringLiteral("AJUDA M.PROCESSO");
        G_OCIOSO = QStringLiteral("NAO");
        irPara("INICIAR");
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::INICIAR_TELA()
{
    trap("S-0145-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0145-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_MANUAL_PROCESSO.valor());
        // Copied at once, while LBLPRC still holds what the identification left there:
        // CMBDOC_PROCEDIMENTO_Click later overwrites that label with the code of a chosen
        // procedure, and trap needs this copy.
        LBLPRC_FORMULARIO->setText(LBLPRC->text());
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CARREGAR_COMBO()
{
    trap("S-0145-00004", "CARREGAR_COMBO", [this] {
        // Only the tree's mode needs a list at the start, and only its first level; the lower
        // combos are filled by the click on the level above. The `false` keeps an empty list of
        // subjects from raising the notice.
        if (emAcao("IDENTIFICAR")) preencher(*CMBDOC_AST, ASSUNTOS_DOC(), false);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_BOTOES()
{
    trap("S-0145-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->show();
        BTCANCELAR->show();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_OBJETOS()
{
    trap("S-0145-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Areas that belong to a mode are all hidden first, so that nothing of the previous mode
        // remains beside the next one. A new area tied to one mode must join this list as well as
        // its branch below.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRADADOS, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS,
                                                          CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, GRIDDADOS, TABGERAL,
                                                          FRARELATORIO, TABFORMULARIO, FRAFORMULARIO_STATUS,
                                                          FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120})
            w->hide();
        // The tab headings are hidden one by one too; otherwise the user could click across to the
        // page of another mode.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (int i = 0; i < TABFORMULARIO->Tabs(); ++i) TABFORMULARIO->setTabVisible(i, false);
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(u("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            // The same height and top the grid was created with, so each return to this mode finds
            // it in its designed place.
            setHeight(*GRIDDADOS, 5655);
            setTop(*GRIDDADOS, 2640);
            GRIDDADOS->show();
            CMBSEL->setEnabled(true);
            AJUSTAR_GRIDFLUXO_TRABALHO();
        } else if (emAcao("IDENTIFICAR")) {
            // Of the tree only the outer frame and the subject combo appear. The topic, procedure
            // and process frames stay hidden until a click on the level above shows them.
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBSEL, TABGERAL, FRADADOS, CMBDOC_AST})
                w->show();
            // The heading is made visible before the page is selected, because the loop above has
            // hidden all of them.
            TABGERAL->setTabVisible(0, true);
            TABGERAL->setTab(0);
        } else if (emAcao("VERMRD18")) {
            FRAOPCAO->show();
            CMBSEL->show();
            // The figures are read again whenever this mode is laid out, and written before the
            // tabs are shown, so the page does not appear with old numbers.
            MOSTRAR_MERIDANO18();
            TABGERAL->show();
            TABGERAL->setTabVisible(1, true);
            TABFORMULARIO->show();
            for (int i = 0; i < TABFORMULARIO->Tabs(); ++i) TABFORMULARIO->setTabVisible(i, true);
            for (QWidget* w : std::initializer_list<QWidget*>{FRAFORMULARIO_STATUS, FRAFORMULARIO_STATUS110,
                                                              FRAFORMULARIO_STATUS1120})
                w->show();
            TABGERAL->setTab(1);
            TABFORMULARIO->setTab(0);
        } else if (emAcao("SUPORTE")) {
            FRAOPCAO->show();
            CMBSEL->show();
            TABGERAL->show();
            // Showing the page is enough here: its three frames are not in the hiding list above
            // and so keep their visible state.
            TABGERAL->setTabVisible(2, true);
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("S-0145-00013", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { services::AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBSEL_Click()
{
    trap("S-0145-00006", "CMBSEL_Click", [this] {
        // Without a usable choice nothing is changed, and the current mode stays as it is.
        if (!guardarProcessoEscolhido()) return;
        // Saved for trap before the mode changes, since LBLPSE is cleared or overwritten as soon
        // as the user moves through the tree.
        LBLPSE_FORMULARIO->setText(LBLPSE->text());
        // an option of any other code runs the state again
        const QString pse = LBLPSE->text();
        // Each known code leads to one page of TABGERAL: the documentation to IDENTIFICAR and page
        // 0, the update level to VERMRD18 and page 1, the labels to SUPORTE and page 2. A further
        // option needs a case here and a branch in MOSTRAR_OBJETOS.
        if (plataforma::Processo::lido(pse) == PSE_DOCUMENTACAO_PROCESSOS) irPara("IDENTIFICAR");
        else if (plataforma::Processo::lido(pse) == PSE_ATUALIZACAO_FORMULARIOS) irPara("VERMRD18");
        else if (plataforma::Processo::lido(pse) == PSE_ETIQUETAS_PASTA) irPara("SUPORTE");
        else INICIAR_TELA();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTCANCELAR_Click()
{
    // The opening mode hides the tabs, brings the grid back and enables CMBSEL, so another option
    // can be chosen.
    trap("S-0145-00002", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTSAIR_Click()
{
    trap("S-0145-00023", "BtSair_Click", [this] { Unload(); });
}

// ---------------------------------------------------------------------------------------------
// The tree

void SIS_FRMAJUDA_MANUAL_PROCESSO::preencher(Combo& combo, const std::vector<ItemDoc>& itens, bool avisarVazio)
{
    // Emptied before anything else, so that when the new list has no rows the old level's items do
    // not stay on offer.
    combo.Clear();
    // The name is what the user sees; the code travels with the row as its item data, from which
    // codigoEscolhido takes it.
    for (const ItemDoc& i : itens) combo.AddItem(i.nome, i.codigo);
    // Leaves no row chosen even when there is just one, so the text is empty and the tree's click
    // handlers take it as no choice.
    combo.setListIndex(-1);
    if (itens.empty() && avisarVazio) mensagem(u(NADA_LOCALIZADO));
}

QString SIS_FRMAJUDA_MANUAL_PROCESSO::codigoEscolhido(const Combo& combo)
{
    // With no row chosen the answer is "0", not an empty text, so callers can turn it into a
    // number directly. A chosen row whose item data is 45 gives "45".
    return combo.ListIndex() < 0 ? QStringLiteral("0") : QString::number(combo.ItemData(combo.ListIndex()));
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBDOC_AST_Click()
{
    trap("S-0145-00005", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->text().isEmpty()) return;
        // The codes of the lower levels belong to the previous subject, so they go out of sight
        // before the new one is shown.
        LBLPRC->hide();
        LBLTOP->hide();
        LBLLAST->setText(codigoEscolhido(*CMBDOC_AST));
        LBLLAST->show();
        FRATOPICO->show();
        CMBDOC_TOPICO->show();
        // Only the topic level may follow a subject. The procedure and process frames would still
        // list the children of the earlier topic, so they stay hidden until a new topic is
        // clicked.
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        // The query takes its number from LBLLAST, so the label must already hold the new code.
        // The same order applies in the topic, procedure and process handlers.
        preencher(*CMBDOC_TOPICO, TOPICOS_DO_ASSUNTO(LBLLAST->text().toLongLong()));
        for (Botao* b : {BTimprAST, BTimprTABAST, BTAFSD}) b->show();
        FRARELATORIO->hide();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBDOC_TOPICO_Click()
{
    trap("S-0145-00004", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->text().isEmpty()) return;
        LBLPRC->hide();
        LBLTOP->show();
        LBLTOP->setText(codigoEscolhido(*CMBDOC_TOPICO));
        CMBDOC_PROCEDIMENTO->show();
        FRAPROCEDIMENTO->show();
        // The processes shown so far hang from a procedure of the earlier topic; they return once
        // a procedure of this one is chosen.
        FRAPROCESSOS->hide();
        preencher(*CMBDOC_PROCEDIMENTO, PROCEDIMENTOS_DO_TOPICO(LBLTOP->text().toLongLong()));
        BTimprTOP->show();  // the table buttons print nothing: not offered
        FRARELATORIO->hide();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S-0145-00003", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->text().isEmpty()) return;
        LBLPRC->show();
        LBLTOP->show();
        LBLPRC->setText(codigoEscolhido(*CMBDOC_PROCEDIMENTO));
        FRAPROCESSOS->show();
        CMBPROCESSOS->show();
        // Drops the code of a process chosen under another procedure, or the screen's own code if
        // no process was chosen yet, so that printing does not pair it with the new procedure.
        LBLPSE->clear();
        preencher(*CMBPROCESSOS, PROCESSOS_DO_PROCEDIMENTO(LBLPRC->text().toLongLong()));
        BTimprPRC->show();
        FRARELATORIO->hide();
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBPROCESSOS_Click()
{
    trap("S-0145-00012", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->text().isEmpty()) return;
        FRARELATORIO->hide();
        LBLPSE->setText(codigoEscolhido(*CMBPROCESSOS));
        LBLPSE->show();
        BTimprPSE->show();
        // Hidden before the query, so that the reports of the previous process are not on view if
        // the search fails.
        for (QWidget* w : std::initializer_list<QWidget*>{FRARELATORIO, CMBRELATORIO, CMBRPS}) w->hide();
        const std::vector<ItemDoc> relatorios = RELATORIOS_DO_PROCESSO(LBLPSE->text().toLongLong());
        // A process without reports is an ordinary case: the report area simply stays hidden, with
        // no notice, and the cover of the process can still be printed.
        if (relatorios.empty()) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRARELATORIO, CMBRELATORIO, CMBRPS, BTRELATORIO, BTRPS})
                w->hide();
            return;
        }
        for (QWidget* w : std::initializer_list<QWidget*>{FRARELATORIO, CMBRELATORIO, BTRELATORIO}) w->show();
        // The print definitions depend on a report, so their combo and button wait for
        // CMBRELATORIO_Click.
        CMBRPS->hide();
        BTRPS->hide();
        // The list is known to have rows at this point, so the notice for an empty one is turned
        // off.
        preencher(*CMBRELATORIO, relatorios, false);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRELATORIO_Click()
{
    trap("S-0145-00027", "RELATORIO_AST", [this] {
        if (CMBRELATORIO->text().isEmpty()) return;
        // The definition shown belongs to the report chosen before and would be wrong beside the
        // new one.
        LBLIDprint->clear();
        LBLIDprint->hide();
        BTRPS->hide();
        // the report of the row chosen: 0 when it is not in the live catalogue
        const long long cREL = codigoEscolhido(*CMBRELATORIO).toLongLong();
        // Kept in the label because CMBRPS_Click and RELATORIO_RPS read the report's code from
        // there.
        LBLcREL->setText(QString::number(cREL));
        LBLcREL->setVisible(cREL != 0);
        CMBRPS->setVisible(cREL != 0);
        BTRPS->setVisible(cREL != 0);
        // Code 0 leaves the definitions combo and its button hidden by the lines above, so there
        // is nothing to look up.
        if (cREL == 0) return;
        CMBRPS->Clear();
        const std::vector<QString> especificacoes = ESPECIFICACOES_DO_RELATORIO(cREL);
        // Hides them again when the report exists but has no print definition.
        CMBRPS->setVisible(!especificacoes.empty());
        BTRPS->setVisible(!especificacoes.empty());
        // Added by name alone, without a code, which is why CMBRPS_Click looks the definition up
        // by its text and the report's code.
        for (const QString& e : especificacoes) CMBRPS->AddItem(e);
        CMBRPS->setListIndex(-1);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRPS_Click()
{
    trap("S-0145-00027", "RELATORIO_AST", [this] {
        if (CMBRELATORIO->text().isEmpty()) return;
        // the print definition of that name within the report chosen
        const std::optional<QString> dRS = BUSCAR_ESPECIFICACAO(LBLcREL->text().toLongLong(), CMBRPS->text());
        // A definition that is not found writes "0" and hides the label, so the result of an
        // earlier choice does not remain visible.
        LBLIDprint->setText(dRS ? *dRS : QStringLiteral("0"));
        LBLIDprint->setVisible(dRS.has_value());
    });
}

// ---------------------------------------------------------------------------------------------
// The update level of the forms

void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_MERIDANO18()
{
    trap("S-0145-00010", "MOSTRAR_MERIDANO18", [this] {
        // Counts and names come from two separate reads, joined below by the module's number from
        // 1 to 18.
        const EstatisticaMeridano18 e = ESTATISTICA_MERIDANO18();
        const std::map<long long, QString> nomes = NOMES_MODULOS();
        LBLTOTALFORMULARIO->setText(QString::number(e.totalFormularios));
        LBLTOTALREV18->setText(QString::number(e.totalAtualizados));
        for (size_t k = 1; k <= 18; ++k) {
            // A module without a name still gets its row: number 5 then shows "5-", the number and
            // the dash with nothing after them.
            const auto nome = nomes.find(static_cast<long long>(k));
            controleComo<Rotulo>(QStringLiteral("LBLMODULO_%1").arg(k))
                ->setText(QStringLiteral("%1-%2").arg(k).arg(nome == nomes.end() ? QString() : nome->second));
            LBLFORN[k]->setText(QString::number(e.formularios[k]));
            LBLREV18[k]->setText(QString::number(e.atualizados[k]));
        }
        LBLpTOTALREV18->setText(PERCENTUAL_MERIDANO18(e.totalAtualizados, e.totalFormularios));
        for (size_t k = 1; k <= 18; ++k) {
            // Three percentages with two different bases. With 200 forms in all, 50 in the module
            // and 20 of those updated, the calls receive 50 of 200, 20 of 200 and 20 of 50: the
            // module's share of the forms, its updated share of the whole, and its own progress.
            // For a module without forms the last base is 0.
            LBLpFORN[k]->setText(PERCENTUAL_MERIDANO18(e.formularios[k], e.totalFormularios));
            LBLpREV18[k]->setText(PERCENTUAL_MERIDANO18(e.atualizados[k], e.totalFormularios));
            LBLpMODULO[k]->setText(PERCENTUAL_MERIDANO18(e.atualizados[k], e.formularios[k]));
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Printing

EscolhaArvore SIS_FRMAJUDA_MANUAL_PROCESSO::escolha() const
{
    // Code and name in pairs, from subject down to process. The values are placed by position, so
    // this order must follow the fields of EscolhaArvore. They are read from the screen when a
    // print starts, not when the choice was made.
    return {LBLLAST->text(), CMBDOC_AST->text(),          LBLTOP->text(), CMBDOC_TOPICO->text(),
            LBLPRC->text(),  CMBDOC_PROCEDIMENTO->text(), LBLPSE->text(), CMBPROCESSOS->text()};
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::impressoraDoPapel(const char* papel)
{
    // Looks up the printer set for this kind of output on the session's computer, and keeps the
    // name in LBLPRINT, from which the next line selects it.
    LBLPRINT->setText(services::BUSCAR_IMPRESSORA_COMPUTADOR(QString::fromLatin1(papel), core::SESSAO().ccumrd()));
    services::SELECIONAR_IMPRESSORA(LBLPRINT->text());
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::imprimir(const char* papel, const std::function<void()>& impresso,
                                            const char* sucesso)
{
    // The printer must be selected before the job starts. The message comes last, so an exception
    // that reaches this method prevents it.
    impressoraDoPapel(papel);
    impresso();
    mensagem(u(sucesso));
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprAST_Click()
{
    trap("S-0145-00015", "BTimprAST_Click", [this] {
        // The print buttons share this shape: the click names the kind of printer, the job and the
        // closing message, while the RELATORIO_ method called from here gathers the choice and has
        // its own error code.
        imprimir(
            "RELATORIO", [this] { RELATORIO_AST(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTOP_Click()
{
    trap("S-0145-00018", "BTimprTOP_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_TOP(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPRC_Click()
{
    trap("S-0145-00016", "BTimprPRC_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_PRC(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprPSE_Click()
{
    trap("S-0145-00017", "BTimprPRC_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_PSE(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABAST_Click()
{
    trap("S-0145-00019", "BTimprTABAST_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_AST_GERAL(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTAFSD_Click()
{
    trap("S-0145-00019", "BTimprTABAST_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_CURSOS_AFSD(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPRC_Click()
{
    // the printer of the role only
    trap("S-0145-00021", "BTimprTABPRC_Click", [this] { impressoraDoPapel("RELATORIO"); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPSE_Click()
{
    trap("S-0145-00022", "BTimprTABPSE_Click", [this] { impressoraDoPapel("RELATORIO"); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTRELATORIO_Click()
{
    trap("S-0145-00017", "BTimprPRC_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_REL_PSE(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTRPS_Click()
{
    trap("S-0145-00017", "BTimprPRC_Click", [this] {
        imprimir(
            "RELATORIO", [this] { RELATORIO_RPS(); }, RELATORIO_IMPRESSO);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETIQUETA_Click()
{
    // either option prints the same single label
    trap("S-0145-00019", "BTimprTABAST_Click", [this] {
        // Labels go to the printer set for "ETIQUETA", not to the one for reports, and close with
        // their own message.
        imprimir(
            "ETIQUETA", [this] { IMPRIMIR_ETIQUETA_PASTA(); }, ETIQUETA_IMPRESSA);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETQASF_Click()
{
    trap("S-0145-00019", "BTimprTABAST_Click", [this] {
        imprimir(
            "ETIQUETA", [this] { IMPRIMIR_ETIQUETA_ASF(); }, ETIQUETA_IMPRESSA);
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_AST()
{
    trap("S-0145-00027", "RELATORIO_AST", [this] { IMPRIMIR_CAPA_ASSUNTO(escolha()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_TOP()
{
    trap("S-0145-00026", "RELATORIO_TOP", [this] { IMPRIMIR_CAPA_TOPICO(escolha()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PRC()
{
    trap("S-0145-00025", "RELATORIO_PRC", [this] { IMPRIMIR_CAPA_PROCEDIMENTO(escolha()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_PSE()
{
    trap("S-0145-00024", "RELATORIO_PSE", [this] { IMPRIMIR_CAPA_PROCESSO(escolha()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_AST_GERAL()
{
    // Nothing is captured because the list covers the subjects as a whole and does not depend on
    // what is chosen in the tree; the list of courses works the same way.
    trap("S-0145-00027", "RELATORIO_AST", [] { IMPRIMIR_LISTA_ASSUNTOS(); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_CURSOS_AFSD()
{
    trap("S-0145-00027", "RELATORIO_AST", [] { IMPRIMIR_LISTA_CURSOS(); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_REL_PSE()
{
    trap("S-0145-00024", "RELATORIO_PSE", [this] { IMPRIMIR_CATALOGO_RELATORIOS(escolha()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::RELATORIO_RPS()
{
    // Besides the tree's choice this needs the report: its code from LBLcREL, written by
    // CMBRELATORIO_Click, and its name from the combo, so the two agree only while that click has
    // set both.
    trap("S-0145-00024", "RELATORIO_PSE",
         [this] { IMPRIMIR_CATALOGO_ESPECIFICACOES(escolha(), LBLcREL->text(), CMBRELATORIO->text()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_PASTA()
{
    // The `desk::` is needed: inside the class the bare name finds this method, which hides the
    // free function of the same name and takes no arguments. The quantity is handed over as text,
    // exactly as typed.
    trap("T191067", "IMPRIMIR_ETIQUETA_XML_SERVICO",
         [this] { desk::IMPRIMIR_ETIQUETA_PASTA(TXTPASTA->text(), TXTQTDPASTA->text()); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::IMPRIMIR_ETIQUETA_ASF()
{
    // Qualified for the same reason as the folder label above; the three fields go in the order
    // ASF, name and detail, all plain texts that the compiler could not tell apart if swapped.
    trap("T191067", "IMPRIMIR_ETIQUETA_XML_SERVICO",
         [this] { desk::IMPRIMIR_ETIQUETA_ASF(TXTASF->text(), TXTNOME_ASF->text(), TXTDETALHEAFS->text()); });
}

}  // namespace desk
