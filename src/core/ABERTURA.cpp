/*
 * Builds the program's main window and runs the user's session behind it. The constructor creates
 * and wires the controls, Form_Load fills a Sessao in stages and publishes it, and after that
 * menus and buttons open screens by their registered names. Screens and window talk through
 * globals: G_CONTEXTO carries the mode a screen starts in and G_OCIOSO tells whether the idle exit
 * may run, so both are set before a screen is shown. Three timers drive the clock and marquee, the
 * idle check and the retry of stored errors. The exit button, the exit menu and the idle exit all
 * end in BTSAIR_Click.
 */
#include "ABERTURA.h"

#include "codigos.h"

#include "acesso.h"
#include "consultas.h"
#include "correio.h"
#include "instalacao.h"
#include "log_sessao.h"
#include "relatorio_erro.h"
#include "sessao.h"
#include "platform/globais.h"
#include "platform/presenca.h"
#include "platform/sistema.h"

#include <QLocale>

#include <algorithm>

#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

// Controls are created before any handler is wired, since the handlers use the member pointers
// without testing them. The timers only get their intervals here; Form_Load enables them once the
// session can be built.
ABERTURA::ABERTURA() : Form(QStringLiteral("ABERTURA"))
{
    setWindowTitle(QStringLiteral("MERIDANO 18.0 - SERVIÇO"));
    // a screen opens over the window at its top left corner, 9000 high: the status line stands
    // below it, so it stays whole in sight while a screen is open
    setFixedSize(px(12000), px(9480));
    criarMenus();

    PCTLOGO = criar<Rotulo>("PCTLOGO", 3000, 2400, 6000, 3600);
    PCTLOGO->setText("MERIDANO 18.0\nSERVIÇO");
    PCTLOGO->setAlignment(Qt::AlignCenter);
    QFont grande = PCTLOGO->font();
    grande.setPointSize(28);
    grande.setBold(true);
    PCTLOGO->setFont(grande);

    BTVERSAO = criar<Botao>("BTVERSAO", 9600, 480, 2160, 420);
    BTVERSAO->setText("MERIDANO 18.0");
    auto* data = criar<Rotulo>("LBLMDATA", 9600, 1000, 1000, 285);
    data->setText("DATA");
    LBLDATA = criar<Rotulo>("LBLDATA", 9600, 1290, 2160, 285);
    auto* hora = criar<Rotulo>("LBLMHORA", 9600, 1640, 1000, 285);
    hora->setText("HORA");
    LBLHORA = criar<Rotulo>("LBLHORA", 9600, 1930, 2160, 285);

    FRAESPECIAL = criar<Moldura>("FRAESPECIAL", 120, 480, 1800, 6000);
    // topo is captured by reference and moves 940 per button: 840 of height plus a gap of 100. The
    // six buttons start at 240, 1180 and so on up to 4940, the last ending at 5780 inside the 6000
    // high frame. A seventh would end at 6720 and be cut off.
    int topo = 240;
    auto botao = [&](const char* nome, const char* legenda) {
        Botao* b = criar<Botao>(nome, 120, topo, 1560, 840, FRAESPECIAL);
        b->setText(legenda);
        topo += 940;
        return b;
    };
    BTFORMULARIOS = botao("BTFORMULARIOS", "Formularios");
    BTCTRAL_RH = botao("BTCTRAL_RH", "Central RH");
    BTCORREIO = botao("BTCORREIO", "Correio");
    BTGERSERV = botao("BTGERSERV", "TAREFA");
    BTRCFI = botao("BTRCFI", "RCFI");
    BTAGENDA = botao("BTAGENDA", "AGENDA");
    BtSair = criar<Botao>("BtSair", 120, 6600, 1800, 600);
    BtSair->setText("&Sair");

    // The status labels end at 9090 + 285 = 9375, which fits both limits: below the 9000 a screen
    // covers and inside the 9480 of the window.
    LBLUSUARIO = criar<Rotulo>("LBLUSUARIO", 120, 9090, 4200, 285);
    LBLCUS = criar<Rotulo>("LBLCUS", 4440, 9090, 1200, 285);
    LBLCOMPUTADOR = criar<Rotulo>("LBLCOMPUTADOR", 5760, 9090, 2400, 285);

    // Labels that hold session values without being seen. Each pair joins the address of a member
    // with its control name, so a new hidden label needs one more pair here and a line that fills
    // it in publicarSessao or Form_Load.
    for (auto [membro, nome] : {std::pair{&LBLEMPRESA, "LBLEMPRESA"},
                                {&LBLCODEMPRESA, "LBLCODEMPRESA"},
                                {&LBLcRSS, "LBLcRSS"},
                                {&LBLCMS, "LBLCMS"},
                                {&LBLCFS, "LBLCFS"},
                                {&LBLPRC, "LBLPRC"},
                                {&LBLPSE, "LBLPSE"},
                                {&LBLNASHA, "LBLNASHA"},
                                {&LBLcCUMRD, "LBLcCUMRD"},
                                {&LBLNR_LOG, "LBLNR_LOG"}}) {
        *membro = criarOculto<Rotulo>(nome);
    }

    Timer1 = criar<Temporizador>("Timer1");
    // The interval sets the marquee's speed: each tick moves the title by one character, so a
    // title of 60 characters comes round in 60 x 210 ms, about 12.6 seconds.
    Timer1->setInterval(210);
    // the clock and the marquee go on while a statement waits for the server: they only show
    Timer1->setDuranteEspera(true);
    TIM_A = criar<Temporizador>("TIM_A");
    // The idle check runs once a minute, so the warning can open up to a minute after the limit
    // has passed.
    TIM_A->setInterval(60000);
    TIM_ERROS_GUARDADOS = criar<Temporizador>("TIM_ERROS_GUARDADOS");
    TIM_ERROS_GUARDADOS->setInterval(10000);

    Timer1->Timer = [this] { Timer1_Timer(); };
    TIM_A->Timer = [this] { TIM_A_Timer(); };
    TIM_ERROS_GUARDADOS->Timer = [this] { TIM_ERROS_GUARDADOS_Timer(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    BTCORREIO->Click = [this] { BTCORREIO_Click(); };
    BTFORMULARIOS->Click = [this] { BTFORMULARIOS_Click(); };
    BTRCFI->Click = [this] { BTRCFI_Click(); };
    BTCTRAL_RH->Click = [this] { BTCTRAL_RH_Click(); };
    BTAGENDA->Click = [this] { BTAGENDA_Click(); };
    BTGERSERV->Click = [this] { BTGERSERV_Click(); };
    BTVERSAO->Click = [this] { BTVERSAO_Click(); };
}

void ABERTURA::criarMenus()
{
    // A null handler makes an entry without a click action, used for those that only hold a
    // submenu; a null pai puts the entry on the top level. The handler is captured by value
    // because the click comes long after this function has returned.
    auto item = [this](const char* nome, const char* legenda, void (ABERTURA::*handler)(), ItemMenu* pai = nullptr) {
        ItemMenu* m = menu(nome, legenda, pai);
        if (handler) m->Click = [this, handler] { (this->*handler)(); };
        return m;
    };
    item("MNUCHAMADO", "ATENDIMENTO", &ABERTURA::MNUCHAMADO_Click);
    MNU_SUPERVISOR_TECNICO = item("MNU_SUPERVISOR_TECNICO", "SUPERVISOR", &ABERTURA::MNU_SUPERVISOR_TECNICO_Click);
    item("MNU_TECNICO", "TECNICO", &ABERTURA::MNU_TECNICO_Click);
    ItemMenu* biblioteca = item("MNU_BIBLIOTECA", "BIBLIOTECA ", nullptr);
    item("MNU_BTEC_DOC", "DOCUMENTOS", &ABERTURA::MNU_BTEC_DOC_Click, biblioteca);
    // the library's bulletins and schemes are documents of a model: these two items open no
    // screen of their own and say where those documents are
    menu(QStringLiteral("MNU_BTEC_BITTEC"), QStringLiteral("BIT TECNICA"), biblioteca)->Click = [this] {
        trap("K-0011-07164", "MNU_BTEC_BITTEC_Click", [] { mensagem(MSG_MENU_BIT_TECNICA, INFORMACAO); });
    };
    menu(QStringLiteral("MNU_BTEC_ESQUEMAS"), QStringLiteral("ESQUEMA ELETRICO"), biblioteca)->Click = [this] {
        trap("K-0011-07165", "MNU_BTEC_ESQUEMAS_Click", [] { mensagem(MSG_MENU_ESQUEMA_ELETRICO, INFORMACAO); });
    };
    item("MNU_RMR", "RMR", &ABERTURA::MNU_RMR_Click);
    // the dispatch maintenance, in the mode of each entry
    ItemMenu* manutencao = item("MNU_RMR_CMER", "RMR - MANUTENÇÃO ENVIO", nullptr);
    // The click handler copies the contexto pointer, not the text. This holds because it points to
    // a string literal, which lives as long as the program; a pointer into a temporary string
    // would dangle by the time of the click.
    for (const auto& [nome, contexto] :
         {std::pair{"MNU_RMR_CMER_ESTORNAR", "ESTORNAR"}, std::pair{"MNU_RMR_CMER_REIMPRIMIR", "REIMPRIMIR"}})
        menu(QLatin1String(nome), QLatin1String(contexto), manutencao)->Click = [this, contexto] {
            abrirPeloMenu("K-0011-00717", "MNU_RMR_CMER_Click", nullptr, contexto, "DEREC_FRMPSS_RMR_CMER");
        };
    item("MNU_RME", "RME", &ABERTURA::MNU_RME_Click);
    // the internal transfer screen in the mode of each department
    ItemMenu* departamentos = item("MNU_RME_DEPTO", "RME DEPTO", nullptr);
    // Caption and mode are the same text: choosing MNU_RME_ESTOQUE puts "ESTOQUE" in G_CONTEXTO
    // and opens DEREC_FRMPSS_RME. Rewording a caption here therefore also changes what the screen
    // receives.
    static const std::pair<const char*, const char*> DEPARTAMENTOS[] = {
        {"MNU_RME_CTRLP", "CTRLE PRODUCAO"},       {"MNU_RME_EMBALAGEM", "EMBALAGEM"},
        {"MNU_RME_EXPEDICAO", "EXPEDICAO"},        {"MNU_RME_ESTOQUE", "ESTOQUE"},
        {"MNU_RME_CTRLQ", "CTRL QUALIDADE"},       {"MNU_RME_LABORATORIO", "LABORATORIO"},
        {"MNU_RME_FERRAMENTARIA", "FERRAMENTARIA"}};
    for (const auto& [nome, contexto] : DEPARTAMENTOS)
        menu(QLatin1String(nome), QLatin1String(contexto), departamentos)->Click = [this, contexto] {
            abrirPeloMenu("K-0011-07151", "MNU_RME_DEPTO_Click", nullptr, contexto, "DEREC_FRMPSS_RME");
        };
    item("MNU_RMX", "RMX", &ABERTURA::MNU_RMX_Click);
    item("MNU_SERV_INTERNO", "INTERNO", &ABERTURA::MNU_SERV_INTERNO_Click);
    MNUGESTOR = item("MNUGESTOR", "GESTOR COMERCIAL", &ABERTURA::MNUGESTOR_Click);
    ItemMenu* servico = item("MNU_SERV", "SERVIÇO", nullptr);
    item("MNUETIQUETA", "ETIQUETA", &ABERTURA::MNUETIQUETA_Click, servico);
    item("MNUFICHAENTRADA", "FICHA DE ENTRADA", &ABERTURA::MNUFICHAENTRADA_Click, servico);
    // purchase requests: the department's own mode (new requests and the supervisor's list)
    menu(QStringLiteral("MNU_SCPRA"), QStringLiteral("SOLICITAÇÃO DE COMPRA"), servico)->Click = [this] {
        abrirPeloMenu("K-0011-07157", "MNU_SCPRA_Click", nullptr, "SCPRA", "COMPRA_FRMSOLICITACOMPRA");
    };
    // direct purchase orders: the processes offered with an empty context
    menu(QStringLiteral("MNU_COMPRA_DIRETA"), QStringLiteral("COMPRA DIRETA"), servico)->Click = [this] {
        abrirPeloMenu("K-0011-07163", "MNU_COMPRA_DIRETA_Click", nullptr, "", "COMPRA_FRMSOLICITACOMPRA_CMER");
    };
    // the pending-items inquiry, with no context, named by what it lists (its window keeps its own
    // caption): the register's list is CADASTRO › RELATORIO DE CADASTRO
    menu(QStringLiteral("MNU_RELCADSERV"), QStringLiteral("PENDENCIAS DE CLIENTE"), servico)->Click = [this] {
        abrirPeloMenu("K-0011-07155", "MNU_RELCADSERV_Click", nullptr, nullptr, "SIS_FRMCSTA_CADASTRO_SERVICO");
    };
    ItemMenu* cadastro = item("MNU_CADASTRO", "CADASTRO", nullptr, servico);
    item("MNUCADDEFE", "CADASTRO DEFEITO", &ABERTURA::MNUCADDEFE_Click, cadastro);
    item("MNU_CADCLISERV", "CADASTRO CLIENTE CTRLSERV", &ABERTURA::MNU_CADCLISERV_Click, cadastro);
    item("MNU_CADEQUIP", "CADASTRO PRODUTOS SERVIÇO", &ABERTURA::MNU_CADEQUIP_Click, cadastro);
    item("MNUCSTACAD", "CONSULTA DE CADASTRO", &ABERTURA::MNUCSTACAD_Click, cadastro);
    item("MNURELCAD", "RELATORIO DE CADASTRO", &ABERTURA::MNURELCAD_Click, cadastro);
    // the external-repair screens: the maintenance in the mode of each entry, then the query
    ItemMenu* ctrlepf = item("MNU_CTRLEPF", "CTRLEPF", nullptr, servico);
    // The fields are control name, caption, context and error code. The caption is kept apart from
    // the context here, so it can carry accents; it is read with fromUtf8 because QLatin1String
    // would garble them.
    static const std::tuple<const char*, const char*, const char*, const char*> MANUTENCAO_CTRLEPF[] = {
        {"MNU_CTRLEPF_MANUTENCAO", "MANUTENÇÃO", "REPARO", "K-0011-07152"},
        {"MNU_CTRLEPF_ESTORNO", "ESTORNO", "ESTORNAR", "K-0011-07153"},
        {"MNU_CTRLEPF_REIMPRESSAO", "REIMPRESSÃO", "REIMPRIMIR", "K-0011-07154"}};
    for (const auto& [nome, legenda, contexto, codigo] : MANUTENCAO_CTRLEPF)
        menu(QLatin1String(nome), QString::fromUtf8(legenda), ctrlepf)->Click = [this, nome, contexto, codigo] {
            abrirPeloMenu(codigo, nome, nullptr, contexto, "CTRLEPROD_FRMCTRLEPF_CMER");
        };
    menu("MNU_CTRLEPF_CONSULTA", QStringLiteral("CONSULTA CTRLEPF"), ctrlepf)->Click = [this] {
        abrirPeloMenu("K-0011-00090", "MNU_CTRLEPF_CONSULTA_Click", nullptr, "CSTA CTRLEPF",
                      "CTRLEPROD_FRMCTRLEPF_CSTA");
    };
    // the fiscal document lookups, each opened with its own name as context (start mode)
    ItemMenu* documentoFiscal = item("MNU_DOCFISCAL", "DOCUMENTO FISCAL", nullptr, servico);
    // The fields are control name, caption, screen and error code, so the third is the screen and
    // not the context as in MANUTENCAO_CTRLEPF. All are plain character pointers: a swapped pair
    // compiles and shows only on the click. The caption doubles as the context.
    static const std::tuple<const char*, const char*, const char*, const char*> DOCUMENTOS_FISCAIS[] = {
        {"MNU_DOCFISCAL_CTE_PROPRIO", "DETALHE CTe PROPRIO", "FISCAL_FRMCTe_PROPRIO_DETALHE", "K-0011-07158"},
        {"MNU_DOCFISCAL_CTE_TERCEIRO", "DETALHE CTe TERCEIRO", "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "K-0011-07159"},
        {"MNU_DOCFISCAL_NFCE_PROPRIO", "DETALHE NFCe PROPRIO", "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "K-0011-07160"},
        {"MNU_DOCFISCAL_NFCE_TERCEIRO", "DETALHE NFCe TERCEIRO", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "K-0011-07161"}};
    for (const auto& [nome, legenda, tela, codigo] : DOCUMENTOS_FISCAIS)
        menu(QLatin1String(nome), QString::fromUtf8(legenda), documentoFiscal)->Click =
            [this, nome, legenda, tela, codigo] { abrirPeloMenu(codigo, nome, nullptr, legenda, tela); };
    // the desk calculator, which no other screen opens
    menu(QStringLiteral("MNU_CALCULADORA"), QStringLiteral("CALCULADORA"))->Click = [this] {
        abrirPeloMenu("K-0011-07162", "MNU_CALCULADORA_Click", nullptr, nullptr, "SIS_FRMCALCULADORA");
    };
    item("MNU_AJUDA", "AJUDA", &ABERTURA::MNU_AJUDA_Click);
    MNU_SAIR = item("MNU_SAIR", "SAIR", &ABERTURA::MNU_SAIR_Click);
}

// A null argument means "leave as it is", so each entry changes only what it names.
// MNU_TECNICO_Click passes "NAO" and a null contexto: the idle exit is held and G_CONTEXTO keeps
// its last value. Both globals are set before mostrar, so the screen finds them when it opens. In
// this class only Form_Load and ATUALIZAR_TELAABERTA put G_OCIOSO back to "SIM".
void ABERTURA::abrirPeloMenu(const char* codigo, const char* nome, const char* ocioso, const char* contexto,
                             const char* tela)
{
    trap(codigo, nome, [&] {
        if (ocioso) G_OCIOSO = QString::fromUtf8(ocioso);
        if (contexto) G_CONTEXTO = QString::fromUtf8(contexto);
        if (tela) mostrar(QString::fromUtf8(tela));
    });
}

// clang-format off
void ABERTURA::MNUCHAMADO_Click() { abrirPeloMenu("K-0011-07144", "MNUCHAMADO_Click", "NAO", "CHAMADO TECNICO", "KORVANTE_FRMCHAMADO"); }
void ABERTURA::MNU_SUPERVISOR_TECNICO_Click() { abrirPeloMenu("K-0011-07141", "MNU_SUPERVISOR_TECNICO_Click", "NAO", nullptr, "KORVANTE_FRMSTECNICO"); }
void ABERTURA::MNU_TECNICO_Click() { abrirPeloMenu("K-0011-07142", "MNU_TECNICO_Click", "NAO", nullptr, "KORVANTE_FRMTECNICO"); }
void ABERTURA::MNU_BTEC_DOC_Click() { abrirPeloMenu("K-0011-07148", "MNU_BTEC_DOC_Click ", "NAO", nullptr, "KORVANTE_FRMDOCTECNICO"); }
void ABERTURA::MNU_RMR_Click() { abrirPeloMenu("K-0011-00716", "MNU_RMR_Click", nullptr, "SERVICO", "DEREC_FRMPSS_RMR"); }
// Opens the same screen in the same mode as the MNU_RME_LABORATORIO entry of the department
// submenu; only the error code and name differ.
void ABERTURA::MNU_RME_Click() { abrirPeloMenu("K-0011-07139", "MNU_RME_Click", nullptr, "LABORATORIO", "DEREC_FRMPSS_RME"); }
// The screen name must match, letter by letter, the one REGISTRAR_TELAS registers.
void ABERTURA::MNU_RMX_Click() { abrirPeloMenu("K-0011-07140", "MNU_RMX_Click", nullptr, "FATSERV-RMX", "FATLOG_FRMFATSERV_RMX"); }
void ABERTURA::MNU_SERV_INTERNO_Click() { abrirPeloMenu("K-0011-07147", "MNU_SERV_INTERNO_Click ", "NAO", nullptr, "KORVANTE_FRMSERVICO_INTERNO"); }
void ABERTURA::MNUGESTOR_Click() { abrirPeloMenu("K-0011-07146", "MNUGESTOR_Click", nullptr, nullptr, "KORVANTE_FRMGESTAOCOMERCIAL"); }
void ABERTURA::MNUETIQUETA_Click() { abrirPeloMenu("K-0011-07145", "MNUETIQUETA_Click", nullptr, nullptr, "DEREC_FRMETIQUETA_DEREC"); }
// the goods-in ticket opened from the menu starts on its process list, whatever context was left
void ABERTURA::MNUFICHAENTRADA_Click() { abrirPeloMenu("K-0011-07156", "MNUFICHAENTRADA_Click", nullptr, "FICHA ENTRADA OS", "DEREC_FRMFICHA_ENTRADA"); }
void ABERTURA::MNUCADDEFE_Click() { abrirPeloMenu("K-0011-07143", "MNUCADDEFE_Click", nullptr, nullptr, "KORVANTE_FRMCADASTRO_DEFEITO"); }
void ABERTURA::MNU_CADCLISERV_Click() { abrirPeloMenu("K-0011-07137", "MNU_CADCLISERV_Click", nullptr, nullptr, "KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"); }
void ABERTURA::MNU_CADEQUIP_Click() { abrirPeloMenu("K-0011-07138", "MNU_CADEQUIP_Click", nullptr, nullptr, "KORVANTE_FRMCADASTRO_PRODUTO"); }
// Shares its screen with MNURELCAD_Click; the context, "CSTA" here and "REL" there, is the only
// thing that tells the two openings apart.
void ABERTURA::MNUCSTACAD_Click() { abrirPeloMenu("K-0011-07150", "MNUCSTACAD_Click", nullptr, "CSTA", "SIS_FRMCSTRELEST_CADASTRO_SERVICO"); }
void ABERTURA::MNURELCAD_Click() { abrirPeloMenu("K-0011-07149", "MNURELCAD_Click ", nullptr, "REL", "SIS_FRMCSTRELEST_CADASTRO_SERVICO"); }
void ABERTURA::MNU_AJUDA_Click() { abrirPeloMenu("K-0011-00710", "MNU_AJUDA_Click", nullptr, nullptr, "SIS_FRMAJUDA"); }
// clang-format on

void ABERTURA::Form_Load()
{
    trap("K-0011-00000", "Form_Load", [this] {
        // the idle exit counts from the user's latest input in any window of the program
        ui::vigiarEntradas();
        // the clock and the idle exit run from the load on: also while the mail screen the start
        // shows stands in front, before the window itself is shown
        Timer1->setEnabled(true);
        TIM_A->setEnabled(true);
        move(0, 0);
        G_FORM_ATUAL = "ABERTURA";
        // One Sessao is filled step by step and published three times, each time as soon as a
        // later step or the labels need the new values. Keep using this same object: publishing a
        // fresh one would overwrite what earlier steps stored.
        Sessao sessao;
        sessao.CMS = CMS_ABERTURA.texto();
        LBLCFS->setText(CFS_ABERTURA.texto());
        LBLPRC->setText(PRC_ABERTURA.texto());
        LBLPSE->setText(PSE_ABERTURA.texto());
        CONTADOR_OCIOSO = 0;

        const DadosInstalacao inst = LER_DADOS_INSTALACAO();
        sessao.cRSS = inst.cRSS;
        sessao.EMPRESA = inst.EMPRESA;
        sessao.CODEMPRESA = inst.CODEMPRESA;
        G_CRS_EMPRESA = inst.CRS_EMPRESA;
        G_EMPRESA = inst.CODEMPRESA;
        G_MOEDA_PADRAO = inst.MOEDA_PADRAO;
        G_LETREIRO = inst.LETREIRO;
        G_MENSAGEM_LETREIRO = inst.MENSAGEM_LETREIRO;
        // The day is read once for both texts, so they cannot disagree when the load runs across
        // midnight.
        const QDate hoje = sistema::hoje();
        G_DATA_HOJE = hoje.toString("dd/MM/yyyy");
        G_DATA_HOJE_ISO = hoje.toString("yyyy-MM-dd");
        LBLDATA->setText(G_DATA_HOJE);

        sessao.CUS = G_CUS;
        sessao.USUARIO = BUSCAR_NOME_USUARIO(sessao.cus());
        // Fills COMPUTADOR through its argument. It has to come before the code lookup and the
        // opening of the log, which both take the computer name.
        OBTER_NOME_COMPUTADOR(sessao.COMPUTADOR);
        sessao.cCUMRD =
            QString::number(BUSCAR_CODIGO_POR_TEXTO(sessao.COMPUTADOR, "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD"));
        // First publication: ATUALIZAR_TELAABERTA reads the user from SESSAO(), and the title
        // below takes the company from LBLEMPRESA, so both need it done.
        publicarSessao(sessao);
        LBLCOMPUTADOR->show();

        ATUALIZAR_TELAABERTA();

        setWindowTitle("MERIDANO 18 - SERVIÇO --" + LBLEMPRESA->text());
        // With the marquee on, this replaces the plain title. Timer1_Timer only rotates the text
        // set here and never rebuilds it, so everything the marquee should show must be in it now.
        if (G_LETREIRO == QLatin1String("S"))
            setWindowTitle(">>>>>" + sistema::agora().toString("HH:mm:ss") + "....." + G_MENSAGEM_LETREIRO +
                           LBLHORA->text() + ">>>>>");

        // The number returned identifies the opened log in the session, hence the second
        // publication. BTSAIR_Click and Form_Unload close the log by user and computer, not by
        // this number.
        sessao.NR_LOG = QString::number(ABRIR_LOG_USUARIO(sessao.cus(), 11, sessao.COMPUTADOR));
        publicarSessao(sessao);
        // the database answers: errors kept at this workstation while it did not are recorded now
        // (a failure keeps them for the next time and never stops the start)
        REGISTRAR_ERROS_GUARDADOS();

        if (VERIFICAR_CORREIO_PENDENTE(sessao.cus())) {
            // The context "ABERTURA" distinguishes this opening at the start from the one by
            // button, which passes "CORREIO".
            G_FORM_ATUAL = "ABERTURA";
            G_CONTEXTO = "ABERTURA";
            Registro::telaPorNome("SIS_FRMCORREIO").Show(true);
        }

        sessao.NASHA = QString::number(BUSCAR_NIVEL_ACESSO(sessao.cus()));
        publicarSessao(sessao);
        // Set again after the mail screen, whatever value that screen left, so the idle exit is
        // armed when the start ends.
        G_OCIOSO = "SIM";
        // Enabled last: the retries begin only after the start has gone through, including its own
        // recording of stored errors. An exception in an earlier step skips this line.
        TIM_ERROS_GUARDADOS->setEnabled(true);
    });
}

// Replaces the shared session and then copies it to the labels, so the two stay in step. Every
// label here is overwritten on each call, also with an empty field. LBLCFS, LBLPRC and LBLPSE are
// not part of it; Form_Load sets them directly.
void ABERTURA::publicarSessao(const Sessao& sessao)
{
    DEFINIR_SESSAO(sessao);
    LBLCUS->setText(sessao.CUS);
    LBLUSUARIO->setText(sessao.USUARIO);
    LBLCMS->setText(sessao.CMS);
    LBLNASHA->setText(sessao.NASHA);
    LBLCOMPUTADOR->setText(sessao.COMPUTADOR);
    LBLcCUMRD->setText(sessao.cCUMRD);
    LBLNR_LOG->setText(sessao.NR_LOG);
    LBLEMPRESA->setText(sessao.EMPRESA);
    LBLCODEMPRESA->setText(sessao.CODEMPRESA);
    LBLcRSS->setText(sessao.cRSS);
}

// Form_Unload also calls ENCERRAR_SESSAO, so one window can reach it twice; this call covers a
// window destroyed without being unloaded.
ABERTURA::~ABERTURA()
{
    ENCERRAR_SESSAO();
}

// Both restricted entries are hidden before the access level is looked up, so a lookup that throws
// leaves them hidden. Level 1 keeps them hidden, level 2 and above shows them. The level is looked
// up for the user and not taken from NASHA, which Form_Load fills only after calling this.
void ABERTURA::ATUALIZAR_TELAABERTA()
{
    trap("K-0011-04083", "ATUALIZAR_TELAABERTA", [this] {
        MNU_SUPERVISOR_TECNICO->setVisible(false);
        MNUGESTOR->setVisible(false);
        G_OCIOSO = "SIM";
        CONTADOR_OCIOSO = 0;
        // Zeroing CONTADOR_OCIOSO would not restart the idle time by itself, because TIM_A_Timer
        // recomputes it from ui::segundosSemEntrada().
        ui::registrarEntrada();
        if (BUSCAR_NIVEL_ACESSO(SESSAO().cus()) >= 2) {
            MNU_SUPERVISOR_TECNICO->setVisible(true);
            MNUGESTOR->setVisible(true);
        }
    });
}

// Moves the first character to the end, in the caller's string as well as in the result: "ABCD"
// becomes "BCDA" and is "ABCD" again after four calls. Texts of zero or one character stay as they
// are.
QString ABERTURA::ScrollText(QString& strText)
{
    if (strText.size() > 1) strText = strText.mid(1) + strText.left(1);
    return strText;
}

void ABERTURA::Timer1_Timer()
{
    trap("K-0011-00041", "Timer1_Timer", [this] {
        if (G_LETREIRO == QLatin1String("S")) {
            // The window title itself holds the marquee's position, so it is read back on each
            // tick. The local copy is needed because ScrollText takes a reference it can change.
            QString legenda = windowTitle();
            setWindowTitle(ScrollText(legenda));
        }
        // twelve-hour clock and the morning or afternoon designator of the workstation
        LBLHORA->setText(QLocale::system().toString(sistema::agora().time(), "hh:mm:ss AP"));
    });
}

// Falls back to MINUTOS_SEM_USO when the setting is no whole number or is below 1: "15" gives 15,
// while "0" and "abc" give the default. A limit of zero would open the warning at the first check.
int ABERTURA::minutosSemUso()
{
    bool ok = false;
    const int m = sistema::lerConfiguracao("Ociosidade", "MinutosSemUso", MINUTOS_SEM_USO).toInt(&ok);
    return ok && m >= 1 ? m : MINUTOS_SEM_USO;
}

// Same rule as minutosSemUso, in seconds: the countdown lasts at least one second whatever the
// setting holds.
int ABERTURA::segundosAvisoSaida()
{
    bool ok = false;
    const int s = sistema::lerConfiguracao("Ociosidade", "SegundosAviso", SEGUNDOS_AVISO_SAIDA).toInt(&ok);
    return ok && s >= 1 ? s : SEGUNDOS_AVISO_SAIDA;
}

void ABERTURA::TIM_A_Timer()
{
    trap("K-0011-00040", "TIM_A_Timer", [this] {
        // a screen that holds the user (the flag "NAO") stops the idle exit, as does the warning
        // already counting down
        if (G_OCIOSO != QLatin1String("SIM") || ui::avisoSaidaAberto()) return;
        // typed work not saved is never ended: the count waits for it
        if (!ui::telasComDigitacao().isEmpty()) return;
        const long long ocioso = ui::segundosSemEntrada();
        // The counter stops at 98 because 99 is the value SAIR_POR_FALTA_DE_USO sets when it ends
        // the program: 7500 idle seconds are 125 minutes and are stored as 98.
        CONTADOR_OCIOSO = static_cast<int>(std::min<long long>(ocioso / 60, 98));
        // Compares the seconds and not the capped counter, which could never reach a limit above
        // 98 minutes. With a limit of 15, 899 seconds return here and 900 open the warning. The LL
        // suffix keeps a very large setting from overflowing int in the product.
        if (ocioso < minutosSemUso() * 60LL) return;
        ui::avisarSaida(segundosAvisoSaida(), [this] { SAIR_POR_FALTA_DE_USO(); });
    });
}

void ABERTURA::TIM_ERROS_GUARDADOS_Timer()
{
    trap("K-0011-00042", "TIM_ERROS_GUARDADOS_Timer", [] { TENTAR_ERROS_GUARDADOS(); });
}

// Tests the flag and the unsaved typing again, since either can change while the warning counts
// down; if one did, the program stays open. It uses the error code and name of TIM_A_Timer, so its
// errors appear under the timer's.
void ABERTURA::SAIR_POR_FALTA_DE_USO()
{
    trap("K-0011-00040", "TIM_A_Timer", [this] {
        if (G_OCIOSO != QLatin1String("SIM") || !ui::telasComDigitacao().isEmpty()) return;
        CONTADOR_OCIOSO = 99;
        BTSAIR_Click();
    });
}

void ABERTURA::BTSAIR_Click()
{
    trap("K-0011-00102", "BTSAIR_Click", [this] {
        // The log must be closed first: it needs the user and computer of the session, and the
        // next call ends the program.
        FECHAR_LOG_USUARIO("MERIDANO", SESSAO().cus(), SESSAO().COMPUTADOR);
        sistema::encerrarPrograma();
    });
}

void ABERTURA::MNU_SAIR_Click()
{
    // Goes through the button's handler so that leaving by menu closes the log the same way.
    trap("K-0011-00720", "MNU_SAIR_Click", [this] { BTSAIR_Click(); });
}

void ABERTURA::Form_Unload(int& Cancel)
{
    (void)Cancel;
    trap("K-0011-00039", "Form_Unload",
         [] { FECHAR_LOG_USUARIO("MERIDANO", SESSAO().cus(), SESSAO().COMPUTADOR); });
    // Comes after the log is closed, because that step still reads SESSAO(). Cancel is left
    // untouched, so this handler never holds the window open.
    ENCERRAR_SESSAO();
}

// The registry's result is used at once, without a test, so the name has to be a registered one.
// Callers run it inside their own trap, which gives an error the code of the entry that was
// clicked.
void ABERTURA::mostrar(const QString& tela)
{
    Registro::telaPorNome(tela).Show(true);
}

void ABERTURA::BTCORREIO_Click()
{
    trap("K-0011-01000", "BTCORREIO_Click", [this] {
        G_CONTEXTO = "CORREIO";
        mostrar("SIS_FRMCORREIO");
    });
}

void ABERTURA::BTFORMULARIOS_Click()
{
    // The name contains a "Ç", and QString reads the literal as UTF-8: this file must stay saved
    // in that encoding, or the name no longer matches the registered one.
    trap("K-0011-01001", "btformularios_Click", [this] { mostrar("KORVANTE_FRMFORMULARIO_SERVIÇO"); });
}

void ABERTURA::BTRCFI_Click()
{
    trap("K-0011-01002", "BTRCFI_Click ", [this] { mostrar("SIS_FRMRCFI"); });
}

void ABERTURA::BTCTRAL_RH_Click()
{
    trap("K-0011-00003", "BTCTRAL_RH_Click", [this] { mostrar("ADM_FRMRH_CENTRAL"); });
}

void ABERTURA::BTAGENDA_Click()
{
    trap("K-0011-01004", "BTAGENDA_Click", [this] { mostrar("SIS_FRMAGENDA"); });
}

// Like the side buttons other than BTCORREIO, it sets neither G_CONTEXTO nor G_OCIOSO: the screen
// finds the context last left, and the idle exit stays as it was.
void ABERTURA::BTGERSERV_Click()
{
    trap("K-0011-01005", "BTGERSERV_Click", [this] { mostrar("SIS_FRMGERSERV"); });
}

void ABERTURA::BTVERSAO_Click()
{
    trap("K-0011-01008", "BTVERSAO_Click", [this] { mostrar("KORVANTE_FRMINFO"); });
}

}  // namespace core
