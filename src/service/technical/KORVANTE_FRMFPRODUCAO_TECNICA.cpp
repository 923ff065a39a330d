/*
 * Runs the production sheet screen as a small state machine whose state is the text of
 * LBLPROCESSO, which MOSTRAR_OBJETOS and MOSTRAR_BOTOES read to choose the visible grids and
 * buttons. For a new sheet, a click on GRIDOS copies a candidate into the entry labels, CONSISTE
 * checks it, and BTCONFIRMAR_Click validates the typed boxes, writes the row and rereads the sheet
 * into GRIDFICHA. NR_FICHA and fichaGravada link these steps: the number is drawn before a row is
 * written, and the flag marks the first row and permits the delete. The vectors ficha_ and
 * candidatos_ mirror the grids' rows, so vector and grid are loaded together.
 */
#include "KORVANTE_FRMFPRODUCAO_TECNICA.h"

#include "service/codigos.h"

#include "ficha_producao.h"
#include "service/comum/legendado.h"
#include "service/comum/linhas_grade.h"

#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/consultas_gerais.h"
#include "services/grades.h"
#include "services/portoes.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;
namespace grade = services::grade;

namespace service {

namespace {

// The invoice value's column, os_fichaproducao.vNFE: DECIMAL(19,4).
const plataforma::regras::Coluna VALOR_NOTA = plataforma::regras::colunaDecimal(19, 4);

using grade::CENTRO;
using grade::ESQUERDA;
using grade::SEM_ALINHAMENTO;

// Thirteen entries, the same count AJUSTAR_GRIDFICHA passes to iniciarLayout; adding or removing a
// column means changing both.
const grade::Coluna COLUNAS_FICHA[] = {
    {"NR OS", 1000, CENTRO},
    {"CLIENTE", 5500, CENTRO},
    {"PRODUTO", 4000, SEM_ALINHAMENTO},
    {"SERIE", 1500, CENTRO},
    {"COD.PRODUTO", 1200, SEM_ALINHAMENTO},
    {"COD.CLIENTE", 1200, SEM_ALINHAMENTO},
    {"TIPOCLIENTE", 1000, SEM_ALINHAMENTO},
    {"DIAS", 1150, SEM_ALINHAMENTO},
    {"COD.DEFEITO", 1150, SEM_ALINHAMENTO},
    {"N.ENTRADA", 1150, SEM_ALINHAMENTO},
    {"DT NF ENTRADA", 1500, SEM_ALINHAMENTO},
    {"VALOR NF ", 1150, SEM_ALINHAMENTO},
    {"CONTA ", 1150, SEM_ALINHAMENTO},
};
// The entry count has to stay equal to COLUNAS_OS_VISIVEIS (11), because AJUSTAR_GRIDOS gives zero
// width to the columns from that index on.
const grade::Coluna COLUNAS_OS[] = {
    {"NR OS", 1000, CENTRO},
    {"CLIENTE", 5500, ESQUERDA},
    {"PRODUTO", 4000, ESQUERDA},
    {"SERIE/MATRICULA", 1600, CENTRO},
    {"DT.ENTRADA", 1600, CENTRO},
    {"CONTA", 800, CENTRO},
    {"TÉCNICO", 4000, SEM_ALINHAMENTO},
    {"NF ENTR.", 1000, SEM_ALINHAMENTO},
    {"SITPLACA", 900, CENTRO},
    {"SIT REG", 700, CENTRO},
    {"TEMPO", 700, CENTRO},
};
// the candidate's columns the grid does not show are kept in hidden columns behind the shown ones
constexpr int COLUNAS_OS_VISIVEIS = 11;

}  // namespace

// Builds all the controls once and leaves the entry frame and both grids hidden; later steps only
// show, hide, move and fill them. The control pointers have no initial value in the class, so a
// control must be created here before a line uses it as parent or wires its Click.
KORVANTE_FRMFPRODUCAO_TECNICA::KORVANTE_FRMFPRODUCAO_TECNICA()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMFPRODUCAO_TECNICA"))
{
    setFixedSize(px(12000), px(9000));

    // Each entry pairs the address of a button member with its object name and caption, so the
    // loop can create the button and store it in the member through the pointer. The order of the
    // entries is the order on screen, from left to right.
    const std::pair<Botao**, std::pair<const char*, const char*>> botoes[] = {
        {&BTCONFIRMAR, {"BTCONFIRMAR", "Confirmar"}},
        {&BTCANCELAR, {"BTCANCELAR", "&Cancelar"}},
        {&BtConcluir, {"BtConcluir", "Conclui&r"}},
        {&BtImp, {"BtImp", "Imprimir"}},
        {&BTAJUDA, {"BTAJUDA", "AJUDA"}},
        {&BTSAIR, {"BTSAIR", "&Sair"}},
        {&BtAbortar, {"BtAbortar", "ABORTAR"}},
    };
    int esquerda = 5400;
    for (const auto& [membro, b] : botoes) {
        *membro = legendado(criar<Botao>(b.first, std::min(esquerda, 10800), 0, 1000, 1000), b.second);
        esquerda += 1080;
    }
    legendado(criar<Rotulo>("LBLMNRFICHA", 120, 120, 1800, 240), "FICHA PRODUÇÃO");
    LBLNRFICHA = criar<Rotulo>("LBLNRFICHA", 120, 360, 1800, 420);
    LBLNRFICHA->setFontSize(14);
    LBLNRFICHA->setFontBold(true);

    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1200,
                         {{&LBLFORMULARIO, "LBLFORMULARIO"}, {&LBLOUTROFORM, "LBLOUTROFORM"}});
    FRAOPCAO->setGeometry(px(120), px(1200), px(11775), px(1335));
    // The selection stays closed to typing because CMBSEL_Click, BtConcluir_Click and
    // CARREGAR_GRIDFICHA compare its text with exact words.
    CMBSEL->setEditable(false);
    CMBOPCAO->setEditable(false);

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11775, 5775);
    for (int i = 0; i < 9; ++i) TABGERAL->acrescentarAba(QStringLiteral("Tab %1").arg(i));
    // the one tab the screen shows is its information page, and is named so
    TABGERAL->setTabCaption(8, QStringLiteral("Informação"));
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11535, 5295, TABGERAL->pagina(8));
    LBLMDADOS = criar<Rotulo>("LBLMDADOS", 240, 1200, 11000, 600, FRADADOS);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    LBLMDADOS->setFontSize(18);
    LBLMDADOS->setFontBold(true);

    // This frame covers nearly the same area as FRAOPCAO (top 1080 against 1200), so the two take
    // turns: FRAOPCAO shows in INICIAR, this one only after a candidate has been accepted. The
    // frame must exist before the calls to campo, which use it as parent.
    FRAPRODUTO = legendado(criar<Moldura>("FRAPRODUTO", 120, 1080, 11775, 1500), "ORDEM DE SERVIÇO SELECIONADA");
    LBLNR_OS = campo("LBLNR_OS", "NR OS", 120, 240, 1000);
    legendado(criar<Rotulo>("LBLMRAZAOSOCIAL", 1180, 240, 4200, 240, FRAPRODUTO), "CLIENTE");
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 1180, 480, 4200, 330, FRAPRODUTO);
    CMBRAZAOSOCIAL->setEnabled(false);
    LBLCRS = campo("LBLCRS", "COD.CLIENTE", 5440, 240, 1100);
    LBLESPECIE_RS = campo("LBLESPECIE_RS", "TIPO", 6600, 240, 1100);
    LBLCODIGO = campo("LBLCODIGO", "COD.PRODUTO", 7760, 240, 1300);
    LBLPRODUTO = campo("LBLPRODUTO", "PRODUTO", 9120, 240, 2535);
    LBLSERIE = campo("LBLSERIE", "SERIE", 120, 840, 1600);
    LBLNR_NFE = campo("LBLNR_NFE", "N.ENTRADA", 1780, 840, 1000);
    LBLCCSP = campo("LBLCCSP", "CONTA", 2840, 840, 700);
    LBLCODIGO_TECNICO = campo("LBLCODIGO_TECNICO", "TECNICO", 3600, 840, 900);
    LBLDIAS = campo("LBLDIAS", "DIAS", 4560, 840, 700);
    legendado(criar<Rotulo>("LBLMCDEF", 5400, 840, 1400, 240, FRAPRODUTO), "COD.DEFEITO");
    TXTCDEF = criar<CaixaTexto>("TXTCDEF", 5400, 1080, 1400, 315, FRAPRODUTO);
    legendado(criar<Rotulo>("LBLMDT_NFE", 6900, 840, 1600, 240, FRAPRODUTO), "DT NF ENTRADA");
    TXTDT_NFE = criar<CaixaTexto>("TXTDT_NFE", 6900, 1080, 1600, 315, FRAPRODUTO);
    legendado(criar<Rotulo>("LBLMVNFE", 8600, 840, 1600, 240, FRAPRODUTO), "VALOR NF");
    TXTVNFE = criar<CaixaTexto>("TXTVNFE", 8600, 1080, 1600, 315, FRAPRODUTO);
    FRAPRODUTO->hide();

    GRIDFICHA = criar<Grade>("GRIDFICHA", 120, 2280, 11775, 3735);
    GRIDOS = criar<Grade>("GRIDOS", 120, 2640, 11775, 5775);
    GRIDFICHA->hide();
    GRIDOS->hide();

    MNU_FPTEC = menuSuspenso("MNU_FPTEC", "MENU");
    MNU_CADFICHAREPARO = menu("MNU_CADFICHAREPARO", "CADASTRO FICHA DE REPARO", MNU_FPTEC);

    // Wiring comes last, when the buttons, the grids and the menu item already exist; each handler
    // holds this, so it is valid only while the screen lives.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    GRIDOS->Click = [this] { GRIDOS_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BtImp->Click = [this] { BtImp_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    MNU_CADFICHAREPARO->Click = [this] { MNU_CADFICHAREPARO_Click(); };
}

// Creates a title and, directly below it, a boxed value label inside FRAPRODUTO, and returns only
// the value label. The title is 240 high, so a field at top 840 has its value at 1080, level with
// the three text boxes placed by hand at 1080.
Rotulo* KORVANTE_FRMFPRODUCAO_TECNICA::campo(const char* nome, const char* legenda, int esquerda, int topo, int largura)
{
    legendaDe(nome, legenda, esquerda, topo, largura, 240, FRAPRODUTO);
    Rotulo* r = criar<Rotulo>(nome, esquerda, topo + 240, largura, 315, FRAPRODUTO);
    r->setFrameShape(QFrame::Box);
    return r;
}

// The context is copied from G_CONTEXTO into LBLOUTROFORM before irPara, since
// IDENTIFICAR_FORMULARIO takes it from the label and not from the global.
void KORVANTE_FRMFPRODUCAO_TECNICA::Form_Load()
{
    trap("K-0079-00000", "Form_Load ", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("FICHA PRODUÇAO"));
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_FPTEC);
}

// Chooses procedure, window title and heading from the context stored by Form_Load. The comparison
// is exact, and any other context leaves LBLPRC and the titles as they were.
void KORVANTE_FRMFPRODUCAO_TECNICA::IDENTIFICAR_FORMULARIO()
{
    trap("K-0079-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_FPRODUCAO_TECNICA.texto());
        const QString contexto = LBLOUTROFORM->text();
        if (contexto == QLatin1String("FICHA PRODUCAO")) {
            LBLPRC->setText(PRC_GESTAO_PRODUCAO_TECNICA.texto());
            setWindowTitle(QStringLiteral("PRODUÇÃO"));
            LBLMDADOS->setText(QStringLiteral("GESTÃO DE PRODUÇÃO TÉCNICA"));
        } else if (contexto == QLatin1String("PRODUCAO TECNICO")) {
            LBLPRC->setText(PRC_PRODUCAO_TECNICO.texto());
            setWindowTitle(QStringLiteral("CTRLE DO TECNICO-PRODUÇÃO"));
            LBLMDADOS->setText(QStringLiteral("CTRLE TECNICO PRODUÇÃO"));
        }
        // LBLPRC must already be set here, because its text is converted to the number that is
        // looked up; text that is not a number converts to 0.
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        carregarProcessos();
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::INICIAR_TELA()
{
    trap("K-0079-00002", "INICIAR_TELA ", [this] { prepararTela(); });
}

// Clears nothing: GRIDOS_Click overwrites the entry labels and empties the three typed boxes each
// time it takes a candidate.
void KORVANTE_FRMFPRODUCAO_TECNICA::LIMPAR_CAMPOS()
{
    trap("K-0079-00003", "LIMPAR CAMPOS", [] {});
}

void KORVANTE_FRMFPRODUCAO_TECNICA::CARREGAR_COMBO()
{
    trap("K-0079-00004", "CARREGAR_COMBO ", [] {});
}

// Hides the six buttons the process controls, then shows those of the current mode. BTCONFIRMAR,
// BtConcluir and BtAbortar belong to no mode here: GRIDOS_Click brings up the first, and
// BTCONFIRMAR_Click the other two once it has tried to write a row.
void KORVANTE_FRMFPRODUCAO_TECNICA::MOSTRAR_BOTOES()
{
    trap("K-0079-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BtConcluir, BTSAIR, BtAbortar, BTCONFIRMAR, BtImp}) b->hide();
        const QString modo = LBLPROCESSO->text();
        if (modo == QLatin1String("INICIAR")) {
            BTCANCELAR->show();
            BTSAIR->show();
        } else if (modo == QLatin1String("NOVO")) {
            BTSAIR->show();
        } else if (modo == QLatin1String("CONSULTAR")) {
            BTSAIR->show();
            BtImp->show();
        }
    });
}

// Hides everything first and then shows what the mode needs, so nothing from the previous mode
// stays on screen. INCLUIR has no branch, which is why BTCONFIRMAR_Click arranges the controls
// itself.
void KORVANTE_FRMFPRODUCAO_TECNICA::MOSTRAR_OBJETOS()
{
    trap("K-0079-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        CMBOPCAO->hide();
        TABGERAL->show();
        // All nine tabs, 0 to 8, are hidden; only INICIAR brings back one of them, tab 8.
        for (int i = 0; i < 9; ++i) TABGERAL->setTabVisible(i, false);
        FRADADOS->hide();
        FRAPRODUTO->hide();
        GRIDFICHA->hide();
        GRIDOS->hide();
        const QString modo = LBLPROCESSO->text();
        if (modo == QLatin1String("INICIAR")) {
            LBLAJUDA->setText(QStringLiteral("FICHA DE PRODUÇÃO TECNICA - SELECIONE UMA DAS OPÇOES"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            CMBSEL->setEnabled(true);
            TABGERAL->setTabVisible(8, true);
            FRADADOS->show();
            TABGERAL->setTab(8);
            LBLNRFICHA->clear();
            // Forgetting the number and the flag together keeps a later abort from deleting the
            // sheet that was just left.
            NR_FICHA = 0;
            fichaGravada = false;
        } else if (modo == QLatin1String("NOVO")) {
            TABGERAL->hide();
            // The number is drawn on entry, before any row exists, so fichaGravada starts false
            // and GRAVAR_FICHAPRODUCAO will mark its next row as the first.
            NR_FICHA = PROXIMA_FICHA_PRODUCAO();
            fichaGravada = false;
            LBLNRFICHA->setText(QString::number(NR_FICHA));
            CARREGAR_GRIDOS();
            // Restores the full height: mostrarListas may have moved this grid down to 6120 and
            // cut it to 2415 during an earlier sheet.
            GRIDOS->setGeometry(GRIDOS->x(), px(2640), GRIDOS->width(), px(5775));
        } else if (modo == QLatin1String("CONSULTAR")) {
            TABGERAL->hide();
            CARREGAR_GRIDFICHA();
            // With no candidate list below it, the sheet grid gets a height of 6200 instead of the
            // 3735 that mostrarListas uses.
            GRIDFICHA->setGeometry(GRIDFICHA->x(), px(2280), GRIDFICHA->width(), px(6200));
        }
    });
}

// Translates the chosen text into the mode the other methods test; note that NOVA in the combo
// becomes NOVO in LBLPROCESSO. Any other choice returns before the screen is prepared again,
// leaving the mode unchanged.
void KORVANTE_FRMFPRODUCAO_TECNICA::CMBSEL_Click()
{
    trap("K-0079-00009", "CMBSEL_Click ", [this] {
        if (!guardarProcessoEscolhido()) return;
        const QString sel = CMBSEL->text();
        if (sel == QLatin1String("NOVA")) LBLPROCESSO->setText(QStringLiteral("NOVO"));
        else if (sel == QLatin1String("CONSULTAR")) LBLPROCESSO->setText(QStringLiteral("CONSULTAR"));
        else return;
        INICIAR_TELA();
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::GRIDOS_Click()
{
    trap("", "GRIDOS_Click", [this] {
        const CandidatoFicha* os = linhas::daLinha(candidatos_, GRIDOS->Row());
        // Skips the header row, a row without a candidate behind it and a candidate without an
        // order number, so the entry keeps its earlier contents.
        if (GRIDOS->MouseRow() < 1 || !os || os->NR_OS.isEmpty()) return;
        LBLNR_OS->setText(os->NR_OS);
        CMBRAZAOSOCIAL->setTextValue(os->RAZAO_SOCIAL);
        LBLPRODUTO->setText(os->NOME_PRODUTO);
        LBLSERIE->setText(os->SERIE_PECA);
        LBLCCSP->setText(os->CCSP);
        LBLNR_NFE->setText(os->NR_NFE);
        LBLDIAS->setText(os->TEMPO);
        LBLCRS->setText(os->CRS);
        LBLESPECIE_RS->setText(os->TIPO_RS);
        LBLCODIGO->setText(os->CODIGO);
        LBLCODIGO_TECNICO->setText(os->CODIGO_TECNICO);
        // These values are typed for each order, so what was entered for the previous candidate
        // must not carry over.
        for (CaixaTexto* t : {TXTCDEF, TXTDT_NFE, TXTVNFE}) t->clear();
        // Has to follow the filling of the labels, because CONSISTE reads the serial from
        // LBLSERIE. Its answer comes back through the global G_VER; on a refusal both the frame
        // and BTCONFIRMAR are hidden, so the refused candidate cannot be confirmed.
        CONSISTE();
        const bool aceito = G_VER != QLatin1String("VER");
        FRAPRODUTO->setVisible(aceito);
        BTCONFIRMAR->setVisible(aceito);
    });
}

// Compares the serial in LBLSERIE with the rows in ficha_ and reports the result in G_VER: empty
// means accepted, VER means already present. G_VER is cleared first, or a refusal from an earlier
// click would still count.
void KORVANTE_FRMFPRODUCAO_TECNICA::CONSISTE()
{
    trap("K-0079-00007", "CONSISTE", [this] {
        G_VER.clear();
        // Before the first confirmation the sheet grid is hidden and the sheet has no rows to
        // compare with, so the candidate passes.
        if (!GRIDFICHA->isVisibleTo(this)) return;
        for (const LinhaDaFicha& l : ficha_) {
            if (l.SERIE_PRODUTO != LBLSERIE->text()) continue;
            mensagem(QStringLiteral("ESTA OS JA FOI SELECIONADA ,FAVOR VERIFICAR"));
            G_VER = QStringLiteral("VER");
            return;
        }
    });
}

// Validates, writes, rereads and rearranges, in that order. The candidate list is not reloaded, so
// an order already taken can still be clicked, and it is CONSISTE that stops its serial from
// entering twice.
void KORVANTE_FRMFPRODUCAO_TECNICA::BTCONFIRMAR_Click()
{
    trap("K-0079-00005", "BTCONFIRMAR_Click ", [this] {
        // the typed values: a bad one is named and nothing is written
        const QString cdef = TXTCDEF->text().trimmed(), data = TXTDT_NFE->text().trimmed(),
                      valor = TXTVNFE->text().trimmed();
        const auto codigo = plataforma::regras::inteiro(cdef);
        if (!cdef.isEmpty() && !codigo) {
            mensagem(QStringLiteral("CODIGO DO DEFEITO INVALIDO"));
            SetFocus(TXTCDEF);
            return;
        }
        // An empty date is allowed, but a typed one must exist in the calendar: 31/02/2024 matches
        // the pattern and is still refused.
        const QDate dt = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
        if (!data.isEmpty() && !dt.isValid()) {
            mensagem(QStringLiteral("DATA DA NOTA FISCAL INVALIDA"));
            SetFocus(TXTDT_NFE);
            return;
        }
        if (!plataforma::regras::vazioOuValor(valor, VALOR_NOTA)) {
            mensagem(QStringLiteral("VALOR DA NOTA FISCAL INVALIDO"));
            SetFocus(TXTVNFE);
            return;
        }
        // GRAVAR_FICHAPRODUCAO writes a row only in this mode, so the text has to change before
        // the call.
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        GRAVAR_FICHAPRODUCAO();
        // Must run after the write, since it reads the rows by NR_FICHA, which the write may have
        // replaced.
        CARREGAR_GRIDFICHA();
        BTSAIR->hide();
        BtAbortar->show();
        mostrarListas(true);
        FRAPRODUTO->hide();
        BTCONFIRMAR->hide();
        BtConcluir->show();
        BtImp->show();
    });
}

// Splits the screen between the two grids: the sheet runs from 2280 to 6015 (2280 + 3735) and the
// candidates from 6120 to 8535 (6120 + 2415), which leaves a gap of 105.
void KORVANTE_FRMFPRODUCAO_TECNICA::mostrarListas(bool comFicha)
{
    GRIDFICHA->setVisible(comFicha);
    GRIDFICHA->setGeometry(GRIDFICHA->x(), px(2280), GRIDFICHA->width(), px(3735));
    GRIDOS->setGeometry(GRIDOS->x(), px(6120), GRIDOS->width(), px(2415));
    GRIDOS->show();
}

// Collects the row from the labels and text boxes, not from candidatos_, so the entry must still
// hold the confirmed candidate when this runs.
void KORVANTE_FRMFPRODUCAO_TECNICA::GRAVAR_FICHAPRODUCAO()
{
    trap("K-0079-00014", "GRAVAR_FICHAPRODUCAO ", [this] {
        const QString modo = LBLPROCESSO->text();
        if (modo == QLatin1String("NOVO")) {
            NR_FICHA = PROXIMA_FICHA_PRODUCAO();
            LBLNRFICHA->setText(QString::number(NR_FICHA));
            return;
        }
        if (modo != QLatin1String("INCLUIR")) return;
        LinhaFichaProducao l;
        l.NR_FICHA = NR_FICHA;
        // True until this screen has written a row under the number, so only the first
        // confirmation of a sheet carries the mark.
        l.primeira = !fichaGravada;
        l.NR_OS = LBLNR_OS->text().toLongLong();
        l.RAZAO_SOCIAL = CMBRAZAOSOCIAL->text();
        l.CRS = plataforma::regras::textoOuNulo(LBLCRS->text());
        l.ESPECIE_RS = LBLESPECIE_RS->text();
        l.CODIGO = LBLCODIGO->text();
        l.CDEF = plataforma::regras::textoOuNulo(TXTCDEF->text().trimmed());
        l.NOME_PRODUTO = LBLPRODUTO->text();
        l.SERIE_PRODUTO = LBLSERIE->text();
        l.NR_NFE = plataforma::regras::textoOuNulo(LBLNR_NFE->text());
        const QDate dt = QDate::fromString(TXTDT_NFE->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        // A blank date ends up as an empty Valor; a badly typed one has already been turned away
        // in BTCONFIRMAR_Click.
        l.DT_NFE = dt.isValid() ? Valor(dt) : Valor();
        // Uses the same column definition as the check in BTCONFIRMAR_Click; changing one without
        // the other would let the two disagree on what is accepted.
        l.vNFE = plataforma::regras::valorOuNulo(TXTVNFE->text(), VALOR_NOTA);
        l.CCSP = plataforma::regras::textoOuNulo(LBLCCSP->text());
        l.CODIGO_TECNICO = LBLCODIGO_TECNICO->text();
        l.DIAS = plataforma::regras::textoOuNulo(LBLDIAS->text());
        // The row is stored under the session user's code, the same code CARREGAR_GRIDFICHA passes
        // when it lists the open rows.
        l.CF_TEC = core::SESSAO().cus();
        // The returned number replaces the drawn one, and the label, later rows and a delete all
        // follow it. The flag is set only after the call returns, so a write that throws does not
        // count as done.
        NR_FICHA = service::GRAVAR_FICHAPRODUCAO(l);
        fichaGravada = true;
        LBLNRFICHA->setText(QString::number(NR_FICHA));
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::BTCANCELAR_Click()
{
    trap("K-0079-00004", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

// Writes nothing, because each confirmation has already stored its row; concluding only takes a
// new sheet's screen back to the start.
void KORVANTE_FRMFPRODUCAO_TECNICA::BtConcluir_Click()
{
    trap("K-0079-00015", "btconcluir_Click ", [this] {
        if (CMBSEL->text() != QLatin1String("NOVA")) return;
        irPara("INICIAR");
    });
}

// The delete comes before the return to INICIAR, whose branch in MOSTRAR_OBJETOS zeroes NR_FICHA
// and fichaGravada.
void KORVANTE_FRMFPRODUCAO_TECNICA::BtAbortar_Click()
{
    trap("K-0079-00002", "BtABORTAR_Click", [this] {
        const int r = mensagem(QStringLiteral("ATENÇÃO O SUA FICHA DE PRODUÇAO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                               QStringLiteral("ATENÇÃO"));
        // only a sheet this screen wrote is deleted
        if (r == RESP_OK && fichaGravada) EXCLUIR_FICHAPRODUCAO(NR_FICHA);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::BtImp_Click()
{
    trap("K-0079-00007", "BtImp_Click ", [this] { IMPRESSAO(); });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::IMPRESSAO()
{
    trap("K-0079-00016", "IMPRESSAO", [this] {
        if (mensagem(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), SIM_NAO, QStringLiteral("Atenção")) ==
            RESP_SIM)
            return;
        mensagem(QStringLiteral("NODULO DE RELATORIO ABORTADO"), INFORMACAO);
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
    });
}

// Shows and lays out the sheet grid and empties ficha_ with it, so no old row remains behind a
// fresh grid.
void KORVANTE_FRMFPRODUCAO_TECNICA::AJUSTAR_GRIDFICHA()
{
    trap("K-0079-00019", "AJUSTAR_GRIDFICHA", [this] {
        GRIDFICHA->show();
        grade::iniciarLayout(*GRIDFICHA, 13, false);
        grade::disporColunas(*GRIDFICHA, COLUNAS_FICHA, false);
        ficha_.clear();
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::CARREGAR_GRIDFICHA()
{
    trap("K-0079-00017", "CARREGAR_GRIDFICHA", [this] {
        AJUSTAR_GRIDFICHA();
        // The source depends on the combo and not on LBLPROCESSO, which reads INCLUIR after a
        // confirmation. CONSULTAR lists the user's open rows, and otherwise the rows of the sheet
        // in NR_FICHA are read.
        ficha_ = CMBSEL->text() == QLatin1String("CONSULTAR") ? LER_ABERTAS_TECNICO(core::SESSAO().cus())
                                                              : LER_FICHAPRODUCAO(NR_FICHA);
        linhas::preencher(*GRIDFICHA, ficha_);
        // every cell of the rows centred; the current cell ends on the last row's last column
        for (int l = 1; l < GRIDFICHA->Rows(); ++l) {
            // The alignment call takes no position and acts on the current cell, so row and column
            // are set before it.
            GRIDFICHA->setRow(l);
            for (int c = 0; c < GRIDFICHA->Cols(); ++c) {
                GRIDFICHA->setCol(c);
                GRIDFICHA->setCellAlignment(CENTRO);
            }
        }
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::AJUSTAR_GRIDOS()
{
    trap("K-0079-00020", "AJUSTAR_GRIDOS", [this] {
        GRIDOS->show();
        // Fifteen columns in all: 0 to 10 are shown and 11 to 14 get width 0 below, after the
        // visible ones have been laid out.
        grade::iniciarLayout(*GRIDOS, COLUNAS_OS_VISIVEIS + 4, false);
        candidatos_.clear();
        grade::disporColunas(*GRIDOS, COLUNAS_OS, false);
        for (int c = COLUNAS_OS_VISIVEIS; c < GRIDOS->Cols(); ++c) GRIDOS->setColWidth(c, 0);
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::CARREGAR_GRIDOS()
{
    trap("K-0079-00018", "CARREGAR_GRIDOS", [this] {
        AJUSTAR_GRIDOS();
        // The vector is kept after the grid is filled because GRIDOS_Click finds the clicked order
        // in it by grid row; sorting or filtering only one of them would pick the wrong order.
        candidatos_ = LER_CANDIDATOS_FICHAPRODUCAO();
        linhas::preencher(*GRIDOS, candidatos_);
    });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::BTAJUDA_Click()
{
    trap("K-0079-00003", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::BTSAIR_Click()
{
    trap("K-0079-00008", "BtSair_Click ", [this] { Unload(); });
}

void KORVANTE_FRMFPRODUCAO_TECNICA::MNU_CADFICHAREPARO_Click()
{
    trap("K-0079-00023", "MNU_CADFICHAREPARO_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCADASTRO_FICHADEREPARO")).Show(true); });
}

}  // namespace service
