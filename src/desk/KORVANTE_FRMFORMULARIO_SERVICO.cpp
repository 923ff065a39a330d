/*
 * Shows a grid of buttons, most of which open another screen by its registered name. The table
 * BOTOES describes every button, and the constructor turns it into controls, stores each in its
 * member and connects the handlers. Most handlers go through mostrarTela, which hides the
 * launcher, may set the global G_CONTEXTO and then shows the screen; those that need another step
 * before the screen appears do the same work inside their own trap. The hidden label LBLPROCESSO
 * must hold "INICIAR" before INICIAR_TELA runs, because both the identification and the choice of
 * visible buttons test it.
 */
#include "KORVANTE_FRMFORMULARIO_SERVICO.h"

#include "codigos.h"

#include "figuras.h"

#include "core/consultas.h"
#include "core/log_sessao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"

#include <QFrame>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// The buttons' places: four rows of five, all of one size, under the title strip.
constexpr int ESQUERDA = 120;
// Top of the first row, which leaves 120 free under the title strip of height 360.
constexpr int TOPO = 480;
constexpr int LARGURA = 1470;
constexpr int ALTURA = 1260;
// The steps are the button size plus a gap of 60: 1470 + 60 across and 1260 + 60 down. The last
// column ends at 120 + 4 * 1530 + 1470 = 7710 in a window 7890 wide, and the last row at 480 + 3 *
// 1320 + 1260 = 5700 in a height of 5835, so a sixth column or a fifth row would not fit.
constexpr int PASSO_X = 1530;
constexpr int PASSO_Y = 1320;

// One row of the button table. The pointer to member names the field that will receive the button,
// so the table can be constant and exist before any window does. A nullptr in dica means the
// button gets no tooltip.
struct DefBotao {
    Botao* KORVANTE_FRMFORMULARIO_SERVICO::*membro;
    const char* nome;
    const char* legenda;
    const char* dica;
    int lugar;  // 0..19, row by row
    QStyle::StandardPixmap figura;
};

using L = KORVANTE_FRMFORMULARIO_SERVICO;
// Place 16 is used three times, by BTCTRLETECNICO, BTSUPERVISOR and BTLAVANDERIA, which therefore
// lie exactly on top of each other; MOSTRAR_BOTOES hides the last two. Each other place from 0 to
// 19 has one button. A button added here also needs its handler in the constructor's list to react
// to a click.
const DefBotao BOTOES[] = {
    {&L::BTCSTAR_RMR, "BTCSTAR_RMR", "Detalhar RMR", nullptr, 0, QStyle::SP_FileDialogContentsView},
    {&L::BTCSTAR_RMX, "BTCSTAR_RMX", "Detalhar RMX", nullptr, 1, QStyle::SP_FileDialogContentsView},
    {&L::BTLAUDOTECNICO, "BTLAUDOTECNICO", "Laudo Tecnico", "PERMITI ACESSO AOS LAUDOS TECNICOS DO SISTEMA", 2,
     QStyle::SP_FileIcon},
    {&L::BtRMA, "BtRMA", "&Rma", "PERMITI CONSULTA DETALHADA SOBRE OS ITEM DE RMA", 3, QStyle::SP_BrowserReload},
    {&L::BTSOLCPRA, "BTSOLCPRA", "&Solicitação de Compra",
     "SOLICITAR COMPRA - SOLICITA AO DEPTO DE COMPRAS OS PRODUTOS INDICADOS NA SOLICITAÇÃO", 4,
     QStyle::SP_DialogApplyButton},
    {&L::BTCSTAR_RME, "BTCSTAR_RME", "Detalhar RME", nullptr, 5, QStyle::SP_FileDialogContentsView},
    {&L::BTDETALHE_FICHAENTRADA, "BTDETALHE_FICHAENTRADA", "Detalhe F.Entrada",
     "PERMITE UMA CONSULTA DETALAHADA A ORDEM DE SERVIÇO -CTRLEPF", 6, QStyle::SP_FileDialogDetailedView},
    {&L::BTDETALHE_CTRLEPF, "BTDETALHE_CTRLEPF", "Detalhe CTRLEPF",
     "PERMITE UMA CONSULTA DETALAHADA A ORDEM DE SERVIÇO -CTRLEPF", 7, QStyle::SP_FileDialogDetailedView},
    {&L::BTORCA, "BTORCA", "Orçamento", nullptr, 8, QStyle::SP_FileDialogListView},
    {&L::BTNOTAFISCAL, "BTNOTAFISCAL", "Detalhe Documento &Fiscal", nullptr, 9, QStyle::SP_FileDialogInfoView},
    {&L::BTCSTAGERAL, "BTCSTAGERAL", "Consulta Geral", "PERMITI FAZER CONSULTA GERAL DOS ARQUIVOS DE SERVIÇO", 10,
     QStyle::SP_FileDialogStart},
    {&L::BTRELTEC, "BTRELTEC", "Relatorios Tecnico ", nullptr, 11, QStyle::SP_FileDialogListView},
    {&L::BTRELATORIOPECA, "BTRELATORIOPECA", "Relatorios Peça Serv", nullptr, 12, QStyle::SP_FileDialogListView},
    {&L::BTRELATORIOSERV, "BTRELATORIOSERV", "Re&latorios Derec", nullptr, 13, QStyle::SP_FileDialogListView},
    {&L::BTOS, "BTOS", "&Detalhe", "PERMITI UMA CONSULTA DETALAHADA DA ORDEM DE SERVIÇO", 14,
     QStyle::SP_FileDialogInfoView},
    {&L::BTATUALIZAR_SHA, "BTATUALIZAR_SHA", "&ATUALIZAR SENHA",
     "PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS", 15, QStyle::SP_DialogSaveButton},
    {&L::BTCTRLETECNICO, "BTCTRLETECNICO", "Controle TÉCNICO", "PERMITE ACESSAR VARIOS CONTROLES DO TECNICO", 16,
     QStyle::SP_ComputerIcon},
    {&L::BTSUPERVISOR, "BTSUPERVISOR", "SUPERVISOR TECNICO", nullptr, 16, QStyle::SP_ComputerIcon},
    {&L::BTLAVANDERIA, "BTLAVANDERIA", "LAVANDERIA", nullptr, 16, QStyle::SP_ComputerIcon},
    {&L::BTTECNICO, "BTTECNICO", "TECNICO", nullptr, 17, QStyle::SP_DriveHDIcon},
    {&L::BTDOCTEC, "BTDOCTEC", "Doc. Tecnica", "PERMITE ACESSAR UMA PAGINA COM DOCUMENTAÇÃO TECNICA", 18,
     QStyle::SP_DirOpenIcon},
    {&L::BTSAIR, "BTSAIR", "SAIR", nullptr, 19, QStyle::SP_DialogCloseButton},
};

}  // namespace

// Creates the title strip, the buttons and the hidden labels, then connects the clicks. The name
// passed to the base is spelled with "Ç", unlike the class name, so a search for one does not find
// the other.
KORVANTE_FRMFORMULARIO_SERVICO::KORVANTE_FRMFORMULARIO_SERVICO()
    : TelaProcesso(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"))
{
    setWindowTitle("FORMULARIOS");
    setFixedSize(px(7890), px(5835));

    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 0, 0, 7890, 360);
    LBLSELECAO->setAlignment(Qt::AlignCenter);
    LBLSELECAO->setFrameShape(QFrame::Panel);

    for (const DefBotao& d : BOTOES) {
        // The remainder by 5 gives the column and the quotient the row. Place 7 is column 2 of row
        // 1: left 120 + 2 * 1530 = 3180, top 480 + 1320 = 1800.
        Botao* b = criar<Botao>(QString::fromLatin1(d.nome), ESQUERDA + (d.lugar % 5) * PASSO_X,
                                TOPO + (d.lugar / 5) * PASSO_Y, LARGURA, ALTURA);
        // Captions and tooltips hold accented letters and are read as UTF-8; the control names are
        // plain ASCII, for which Latin-1 gives the same result.
        b->setText(QString::fromUtf8(d.legenda));
        if (d.dica) b->setToolTip(QString::fromUtf8(d.dica));
        FIGURA_BOTAO(*b, d.figura);
        // Fills the member named in the row. The click list further down copies these pointers, so
        // the loop has to run before it.
        this->*d.membro = b;
    }

    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}});

    using Tela = KORVANTE_FRMFORMULARIO_SERVICO;
    processo::ligar(this, &Eventos::Click,
                    {{BTCSTAR_RMR, &Tela::BTCSTAR_RMR_Click},
                     {BTCSTAR_RMX, &Tela::BTCSTAR_RMX_Click},
                     {BTLAUDOTECNICO, &Tela::BTLAUDOTECNICO_Click},
                     {BtRMA, &Tela::BtRMA_Click},
                     {BTSOLCPRA, &Tela::BTSOLCPRA_Click},
                     {BTCSTAR_RME, &Tela::BTCSTAR_RME_Click},
                     {BTORCA, &Tela::BTORCA_Click},
                     {BTNOTAFISCAL, &Tela::BTNOTAFISCAL_Click},
                     {BTCSTAGERAL, &Tela::BTCSTAGERAL_Click},
                     {BTRELTEC, &Tela::BTRELTEC_Click},
                     {BTRELATORIOPECA, &Tela::BTRELATORIOPECA_Click},
                     {BTRELATORIOSERV, &Tela::BTRELATORIOSERV_Click},
                     {BTOS, &Tela::BTOS_Click},
                     {BTATUALIZAR_SHA, &Tela::BTATUALIZAR_SHA_Click},
                     {BTCTRLETECNICO, &Tela::BTCTRLETECNICO_Click},
                     {BTSUPERVISOR, &Tela::BTSUPERVISOR_Click},
                     {BTTECNICO, &Tela::BTTECNICO_Click},
                     {BTDOCTEC, &Tela::BTDOCTEC_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
    // the entry-ticket and CTRLEPF detail buttons and the laundry have no handler: pressing them
    // does nothing and the launcher stays
}

void KORVANTE_FRMFORMULARIO_SERVICO::Form_Load()
{
    trap("K-0594-00000", "Form_Load", [this] {
        // over the main window that opens it
        centralizar(7890, 5835);
        G_FORM_ATUAL = "FORMULARIO";
        // Has to be set before INICIAR_TELA: with another word neither the identification nor the
        // choice of buttons would take place.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::INICIAR_TELA()
{
    trap("K-0594-00002", "INICIAR_TELA", [this] {
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) IDENTIFICAR_FORMULARIO();
        MOSTRAR_OBJETOS();
    });
}

// Each step reads the label the step before has written: the form's code gives the procedure's
// name, shown in the title strip, and that name gives the number kept in LBLPRC. Changing the
// order would look up an old or empty value.
void KORVANTE_FRMFORMULARIO_SERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0594-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_FORMULARIO_SERVICO.texto());
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(Valor(LBLCFS->text()).inteiro()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::MOSTRAR_OBJETOS()
{
    trap("K-0594-00006", "MOSTRAR_OBJETOS", [this] { MOSTRAR_BOTOES(); });
}

// Acts in the state "INICIAR" alone and leaves the buttons as they are in any other.
// BTCTRLETECNICO needs no call of its own, since nothing here hides it.
void KORVANTE_FRMFORMULARIO_SERVICO::MOSTRAR_BOTOES()
{
    trap("K-0594-00005", "MOSTRAR_BOTOES", [this] {
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        // of the three buttons of one place only the technician's control panel shows
        BTSUPERVISOR->hide();
        BTLAVANDERIA->hide();
        BTTECNICO->show();
    });
}

// Common path of the handlers that just open a screen; codigo and procedimento are handed to trap
// for that handler. The launcher is hidden first, so it does not stand beside the screen it opens.
// The context is written before the screen is shown, so that it is already in place by then. A
// null contexto leaves G_CONTEXTO with whatever it held, while "" empties it, so the two are not
// interchangeable.
void KORVANTE_FRMFORMULARIO_SERVICO::mostrarTela(const char* codigo, const char* procedimento, const char* tela,
                                                 const char* contexto)
{
    trap(codigo, procedimento, [this, tela, contexto] {
        Hide();
        if (contexto) G_CONTEXTO = QString::fromUtf8(contexto);
        // Read as UTF-8 because a screen name may hold an accented letter, as
        // "KORVANTE_FRMORDEMSERVIÇO" does; read as Latin-1 its "Ç" would become two characters and
        // the name would not match.
        Registro::telaPorNome(QString::fromUtf8(tela)).Show(true);
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAR_RMR_Click()
{
    mostrarTela("K-0594-00017", "BTCSTAR_RMR_Click", "DEREC_FRMPSS_RMR_DETALHE");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAR_RMX_Click()
{
    mostrarTela("K-0594-00007", "BTARQUIVOENTRADA_Click ", "DEREC_FRMPSS_RMX_DETALHE");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTLAUDOTECNICO_Click()
{
    mostrarTela("K-0594-00013", "BTLAUDOTECNICO_Click", "KORVANTE_FRMLAUDO_TECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BtRMA_Click()
{
    // the user is back at the main window
    trap("K-0594-00010", "BtRMA_Click", [this] { Hide(); });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTSOLCPRA_Click()
{
    // an empty context: the request takes its default requesting department
    mostrarTela("K-0594-00021", "BTSOLCPRA_Click", "COMPRA_FRMSOLICITACOMPRA", "");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAR_RME_Click()
{
    mostrarTela("K-0594-00011", "BTCSTAR_RME_Click", "DEREC_FRMPSS_RME", "DETALHAR");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTORCA_Click()
{
    mostrarTela("K-0594-00004", "BTORCA_Click", "KORVANTE_FRMORCA_TECNICO");
}

// Written out instead of using mostrarTela because the screen is prepared between finding and
// showing it. Its state word is set first and INICIAR_TELA called next, both on the same object
// that is then shown.
void KORVANTE_FRMFORMULARIO_SERVICO::BTNOTAFISCAL_Click()
{
    trap("K-0594-00015", "BTNOTAFISCAL_Click", [this] {
        Hide();
        // the search always opens at its start, also when it stayed loaded from an earlier use
        Form& busca = Registro::telaPorNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        busca.definirLegenda(QStringLiteral("LBLPROCESSO"), QStringLiteral("INICIAR"));
        busca.INICIAR_TELA();
        busca.Show(true);
    });
}

// This button and the two after it open the same screen, KORVANTE_FRMCSTRELEST; the context word
// is what sets their calls apart, so each must pass its own.
void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAGERAL_Click()
{
    mostrarTela("K-0594-00008", "BTCSTAGERAL_Click", "KORVANTE_FRMCSTRELEST", "CONSULTAR SERVICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTRELTEC_Click()
{
    mostrarTela("K-0594-00009", "BTCST_ORCA_Click", "KORVANTE_FRMCSTRELEST", "RELATORIO TECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTRELATORIOPECA_Click()
{
    mostrarTela("K-0594-00002", "BTCSTAR_CHAMADO_Click ", "KORVANTE_FRMCSTRELEST", "RELATORIO PECA SERVICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTRELATORIOSERV_Click()
{
    mostrarTela("K-0594-00019", "BTRELATORIOSERV_Click", "DEREC_FRMRELATORIOS");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTOS_Click()
{
    mostrarTela("K-0594-00016", "BTOS_Click", "KORVANTE_FRMORDEMSERVIÇO");
}

// Has its own trap because the session row must be closed between hiding the launcher and opening
// the next screen. If closing it throws, the rest is skipped and the password screen is not
// opened.
void KORVANTE_FRMFORMULARIO_SERVICO::BTATUALIZAR_SHA_Click()
{
    trap("K-0594-00012", "BTATUALIZAR_SHA_Click", [this] {
        Hide();
        // The session row is closed before the password screen opens, whatever the user does
        // there: that screen ends the program.
        core::FECHAR_LOG_USUARIO("MERIDANO", core::SESSAO().cus(), core::SESSAO().COMPUTADOR);
        Registro::telaPorNome("SIS_FRMATUALIZA_SENHA").Show(true);
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCTRLETECNICO_Click()
{
    trap("K-0594-00025", "BTCTRLETECNICO_Click", [this] {
        Hide();
        // Set before the screen is shown, so the value is already in force when it appears; this
        // handler does not set it back afterwards. mostrarTela has no place for such a step, which
        // is why it is not used here.
        G_OCIOSO = QStringLiteral("NAO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")).Show(true);
    });
}

// The button is hidden while the state is "INICIAR", but its click stays connected, so showing the
// button is enough to make it work.
void KORVANTE_FRMFORMULARIO_SERVICO::BTSUPERVISOR_Click()
{
    mostrarTela("K-0594-00022", "BTSUPERVISOR_Click", "KORVANTE_FRMSTECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTTECNICO_Click()
{
    mostrarTela("K-0594-00023", "BTTECNICO_Click", "KORVANTE_FRMTECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTDOCTEC_Click()
{
    mostrarTela("K-0594-00003", "BTDOCTEC_Click ", "KORVANTE_FRMDOCTECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTSAIR_Click()
{
    // the launcher stays loaded: the forms button shows it again as it was left
    trap("K-0594-00102", "BTSAIR_Click", [this] { Hide(); });
}

}  // namespace desk
