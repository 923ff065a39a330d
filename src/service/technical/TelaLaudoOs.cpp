/*
 * Builds and drives a screen where the user picks a process, types a number and sees the matching
 * service order with its technical report. The text of LBLPROCESSO is the current state: handlers
 * ask irPara for the next one, and MOSTRAR_OBJETOS lays out the controls for INICIAR, INFORMAR or
 * SEL. Labels also carry data between steps, as CONSISTE leaves the order number in LBLOS, where
 * mostrarOs reads it, and the printout is taken from the labels mostrarOs filled. A refused check
 * is told through the global G_VER. Subclasses decide the pages, the print button and what a grid
 * click or key press starts.
 */
#include "TelaLaudoOs.h"

#include "service/codigos.h"

#include "service/comum/carga_controles.h"
#include "laudo_tecnico.h"
#include "service/comum/legendado.h"

#include "core/sessao.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades.h"
#include "services/portao_os.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"
#include "service/orders/busca_os.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// TXTNUMERO_LostFocus compares the caption over the number box with this text, so it must stay
// identical to the CTRLI caption in CHAVES; otherwise the P mask would no longer be applied.
const QString CONTROLE_INTERNO = QStringLiteral("CONTROLE INTERNO");

// AJUSTAR_GRIDOS passes the column count to iniciarLayout as a separate literal 10, so adding or
// removing a row here means changing that number too.
const services::grade::Coluna COLUNAS_GRADE[] = {
    {"OS", 900, services::grade::CENTRO},
    {"CTRLI", 1200, services::grade::CENTRO},
    {"AÇÃO", 1000, services::grade::CENTRO},
    {"SERIE", 1500, services::grade::CENTRO},
    {"RAZAO SOCIAL", 5000, services::grade::ESQUERDA},
    {"PARTNUMBER", 1800, services::grade::ESQUERDA},
    {"DESCRICAO PRODUTO", 5000, services::grade::ESQUERDA},
    {"CODIGO", 800, services::grade::ESQUERDA},
    {"NFE", 1000, services::grade::ESQUERDA},
    {"RMR", 1200, services::grade::CENTRO},
};

// The key options: the kind the label names, its colour, whether the box is emptied and how the
// focus moves (the order option only once the screen has started).
struct Chave {
    ModoNumero modo;
    const char* legenda;
    long long cor;
    bool limpa;
};
// The captions are more than display text: filtrarNumero turns the caption back into a number kind
// through MODO_DA_LEGENDA, and CONSISTE hands it to VALIDAR_OS_PROCESSO. A reworded caption has to
// be followed in both places.
const Chave CHAVES[] = {
    {ModoNumero::OS, "ORDEM DE SERVIÇO", 12648447, true},
    {ModoNumero::CTRLI, "CONTROLE INTERNO", 12648384, true},
    {ModoNumero::SERIE, "NUMERO DE SERIE", 16777152, false},
};

}  // namespace

// The control pointers in the header have no initial value and get one here, so no method that
// touches a control may run earlier. The click and key handlers are linked at the end, when the
// controls they use exist.
TelaLaudoOs::TelaLaudoOs(const QString& nomeTela, const QString& titulo, const QString& nomeLogico, long long cfs,
                         std::vector<Procedimento> procedimentos)
    : TelaDeProcessos(nomeTela), nomeLogico_(nomeLogico), cfs_(cfs), procedimentos_(std::move(procedimentos))
{
    setWindowTitle(titulo);
    setFixedSize(px(12000), px(9000));
    keyPreview = true;

    // This call comes first because FRAOPCAO is used right after it and is the parent of the
    // controls that follow. LBLFORMULARIO is filled through the address passed in the list.
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 60, {{&LBLFORMULARIO, "LBLFORMULARIO"}});
    FRAOPCAO->setGeometry(px(120), px(60), px(11760), px(2520));
    // A hidden label used as storage: mostrarOs writes the restriction code into it and
    // BtImp_Click reads it back for the printed sheet.
    LBLRSTR = criarOculto<Rotulo>("LBLRSTR", FRAOPCAO);
    CMBSEL->setEditable(false);
    CMBOPCAO->setEditable(false);

    FRACONTROLE = criar<Moldura>("FRACONTROLE", 120, 1080, 7200, 1320, FRAOPCAO);
    OPTOS = legendado(criar<Opcao>("OPTOS", 120, 240, 900, 285, FRACONTROLE), "OS");
    OPTSERIE = legendado(criar<Opcao>("OPTSERIE", 1080, 240, 1500, 285, FRACONTROLE), "NR.SERIE");
    OPTCTRLI = legendado(criar<Opcao>("OPTCTRLI", 2640, 240, 1800, 285, FRACONTROLE), "CTRL INTERNO");
    LBLMOSTRAOS = legendado(criar<Rotulo>("LBLMOSTRAOS", 120, 660, 2700, 315, FRACONTROLE), "ORDEN DE SERVIÇO");
    LBLMOSTRAOS->setAlignment(Qt::AlignCenter);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 2940, 660, 2700, 315, FRACONTROLE);
    // the process chosen stands beside the number entry while the number is typed
    legendado(criar<Rotulo>("LBLMOPSELECIONADA", 7440, 1140, 4200, 240, FRAOPCAO), "OPÇÃO SELECIONADA -.:");
    LBLOPSELECIONADA = criar<Rotulo>("LBLOPSELECIONADA", 7440, 1380, 4200, 285, FRAOPCAO);
    LBLOPSELECIONADA->setFrameShape(QFrame::Box);

    // The grid and the stage strip with its tabs take up the same area from 2640 down, so a state
    // shows one or the other; MOSTRAR_OBJETOS and abrirUnidade keep them apart.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    criarFaixa();
    criarAbas();

    filaDeBotoes(nullptr, {5400, 8340, 1000, 480, 1080},
                 {{&BTCONFIRMAR, "BTCONFIRMAR", "&Confirmar"},
                  {&BTCANCELAR, "BTCANCELAR", "Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BtImp, "BtImp", "Imprimir"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA"},
                  {&BTSAIR, "BTSAIR", "&Sair"}});

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    // Every typed key becomes zero, so the process is picked from the list and not typed. CMBOPCAO
    // does the same below.
    CMBSEL->KeyPress = [this](int& k) { rodar("CMBSEL_KeyPress", [&] { k = 0; }); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBOPCAO->KeyPress = [this](int& k) { rodar("CMBOPCAO_KeyPress", [&] { k = 0; }); };
    OPTOS->Click = [this] { OPTOS_Click(); };
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    TXTNUMERO->LostFocus = [this] { TXTNUMERO_LostFocus(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BtImp->Click = [this] { BtImp_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
}

// Searches the table given to the constructor for the procedure, and the first entry with that
// name wins. A null salvo stores the entry's own name. A procedure missing from the table still
// runs under a trap, with an empty code and its own name, so forgetting an entry loses the code
// but not the trapping.
void TelaLaudoOs::rodar(const char* procedimento, const std::function<void()>& corpo)
{
    for (const Procedimento& p : procedimentos_)
        if (qstrcmp(p.nome, procedimento) == 0) return trap(p.codigo, p.salvo ? p.salvo : p.nome, corpo);
    trap("", procedimento, corpo);
}

// The caption takes the first 240 units and the boxed value the next 300, so a field is 540 high.
// A row at 240 ends at 780, which leaves 120 free before the next row at 900; keep that spacing
// when adding rows.
Rotulo* TelaLaudoOs::campo(const char* nome, const char* legenda, QWidget* pai, int esquerda, int topo, int largura)
{
    legendaDe(nome, legenda, esquerda, topo, largura, 240, pai);
    Rotulo* r = criar<Rotulo>(nome, esquerda, topo + 240, largura, 300, pai);
    r->setFrameShape(QFrame::Box);
    return r;
}

// Lays 18 stage cells side by side, 640 apart and 600 wide. The last one starts at 120 + 17 * 640
// = 11000 and ends at 11600, inside the 11760 frame, so a 19th cell would not fit at this width.
// ESTAGIOS_FAIXA_STATUS has to hold at least 18 names.
void TelaLaudoOs::criarFaixa()
{
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 2640, 11760, 1020);
    const int largura = 640;
    for (int i = 0; i < 18; ++i) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(services::ESTAGIOS_FAIXA_STATUS[i]), 120 + i * largura, 180,
                                  largura - 40, 240, FRAMOSTRA);
        r->setFrameShape(QFrame::Box);
        LBLMS.push_back(r);
    }
    // Taken before any stage is coloured, because MOSTRAR_STATUS uses it to put the cells back
    // when an order has no numeric status.
    corEstagio_ = LBLMS.front()->BackColor();
    LBLSPS = criar<Rotulo>("LBLSPS", 120, 480, 600, 285, FRAMOSTRA);
    LBLSTATUSMERIDANO = criar<Rotulo>("LBLSTATUSMERIDANO", 780, 480, 4800, 285, FRAMOSTRA);
    LBLSTATUSPARADO = criar<Rotulo>("LBLSTATUSPARADO", 5640, 480, 6000, 285, FRAMOSTRA);
    LBLOPCAO = criar<Rotulo>("LBLOPCAO", 5640, 760, 4000, 240, FRAMOSTRA);
    LBLOPCAO->hide();
    FRAMOSTRA->hide();
}

// Creates each field and stores its pointer through the member address in the row, which is how
// the LBL members of the tabs get their values. A row left out would leave its member unset.
void TelaLaudoOs::campos(QWidget* pai, int topo, std::initializer_list<RotuloLinha> linha)
{
    for (const RotuloLinha& r : linha) *r.membro = campo(r.nome, r.texto, pai, r.esquerda, topo, r.largura);
}

void TelaLaudoOs::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 3720, 11760, 4560);
    QWidget* p[3];
    // The position of a caption is the tab index, so this order must agree with ABA_ORDEM,
    // ABA_INFORMACAO and ABA_LAUDO and with the panel arrays in MOSTRAR_OBJETOS and abrirUnidade.
    const char* legendas[3] = {"Ordem de Serviço", "INFORMACAO", "LAUDO TÉCNICO"};
    for (int i = 0; i < 3; ++i) p[i] = TABGERAL->acrescentarAba(QString::fromUtf8(legendas[i]));

    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11580, 4020, p[ABA_ORDEM]), "DADOS DA OS");
    Moldura* o = FRAORDEMSERVICO;
    campos(o, 240,
           {{&LBLOS, "LBLOS", 120, 1200, "OS"},
            {&LBLCTRLINTERNO, "LBLCTRLINTERNO", 1380, 1400, "CTRL INTERNO"},
            {&LBLSERIE, "LBLSERIE", 2840, 2200, "NR SERIE"},
            {&LBLSERIAL_CLIENTE, "LBLSERIAL_CLIENTE", 5100, 2200, "SERIAL CLIENTE"},
            {&LBLRMR, "LBLRMR", 7360, 1200, "RMR"},
            {&LBLDM, "LBLDM", 8620, 600, "DM"},
            {&LBLSITITEM, "LBLSITITEM", 9280, 2160, "SITUAÇÃO ITEM"}});
    // Saved while the label is still untouched; mostrarOs restores it before marking the situation
    // of another order, so the colour of the previous order does not stay.
    corItem_ = LBLSITITEM->BackColor();
    campos(o, 900,
           {{&LBLCLIENTE, "LBLCLIENTE", 120, 6000, "CLIENTE"},
            {&LBLCRS, "LBLCRS", 6180, 900, "CRS"},
            {&LBLCMZ, "LBLCMZ", 7140, 600, "CMZ"},
            {&LBLCOBRA, "LBLCOBRA", 7800, 900, "COBRA"},
            {&LBLTIPO_RS, "LBLTIPO_RS", 8760, 1200, "TIPO"},
            {&LBLIBM, "LBLIBM", 10020, 1420, "IBM"}});
    FRAPRODUTOSERV = criar<Moldura>("FRAPRODUTOSERV", 60, 1500, 11460, 1380, o);
    Moldura* ps = FRAPRODUTOSERV;
    campos(ps, 60,
           {{&LBLCODPROD, "LBLCODPROD", 60, 1000, "CODPROD"},
            {&LBLcPROD, "LBLcPROD", 1120, 1400, "CODIGO"},
            {&LBLNOMEPRODUTO, "LBLNOMEPRODUTO", 2580, 5000, "PRODUTO"},
            {&LBLPN_CLIENTE, "LBLPN_CLIENTE", 7640, 1900, "PN CLIENTE"},
            {&LBLPARTN, "LBLPARTN", 9600, 1780, "PARTNUMBER"}});
    campos(ps, 720,
           {{&LBLTIPOEQUIPA, "LBLTIPOEQUIPA", 60, 1400, "EQUIPAMENTO"},
            {&LBLcSetor, "LBLcSetor", 1520, 800, "SETOR"},
            {&LBLSETOR, "LBLSETOR", 2380, 3000, "NOME SETOR"}});
    // This row belongs to the outer frame and sits under the product frame, which ends at 1500 +
    // 1380 = 2880.
    campos(o, 2940,
           {{&LBLNR_NFE, "LBLNR_NFE", 5500, 1400, "NF ENTRADA"},
            {&LBLDT_NFE, "LBLDT_NFE", 6960, 1400, "DATA NF"},
            {&LBLDATAENTRADA, "LBLDATAENTRADA", 8420, 1200, "ENTRADA"},
            {&LBLHORAENTRADA, "LBLHORAENTRADA", 9680, 1000, "HORA"},
            {&LBLDIAS, "LBLDIAS", 10740, 700, "DIAS"}});

    FRAINFORMACAO = legendado(criar<Moldura>("FRAINFORMACAO", 60, 60, 11580, 4020, p[ABA_INFORMACAO]), "INFORMAÇÃO");
    Moldura* f = FRAINFORMACAO;
    campos(f, 240,
           {{&LBLCCSP, "LBLCCSP", 120, 800, "CCSP"},
            {&LBLNOMECCSP, "LBLNOMECCSP", 980, 4000, "CONTA SERVIÇO"},
            {&LBLCS, "LBLCS", 5040, 800, "CS"},
            {&LBLCONTASERVICO, "LBLCONTASERVICO", 5900, 5540, "SERVIÇO"}});
    campos(f, 900,
           {{&LBLSPROD, "LBLSPROD", 120, 800, "S PROD"},
            {&LBLSTATUS_PRODUTO, "LBLSTATUS_PRODUTO", 980, 4000, "SITUAÇÃO PRODUTO"},
            {&LBLSITOS, "LBLSITOS", 5040, 800, "SIT OS"},
            {&LBLSTATUSOS, "LBLSTATUSOS", 5900, 5540, "SITUAÇÃO OS"}});
    campos(f, 1560,
           {{&LBLFUNCIONARIO_RCBTO, "LBLFUNCIONARIO_RCBTO", 120, 4000, "RECEBIDO POR"},
            {&LBLCODTEC, "LBLCODTEC", 4180, 1000, "TECNICO"},
            {&LBLNRFENTRADA, "LBLNRFENTRADA", 5240, 1400, "FICHA ENTRADA"},
            {&LBLNDF, "LBLNDF", 6700, 800, "NDF"},
            {&LBLOSSC, "LBLOSSC", 7560, 1200, "OS"}});

    FRALAUDO = legendado(criar<Moldura>("FRALAUDO", 60, 60, 11580, 4020, p[ABA_LAUDO]), "LAUDO TECNICO");
    campos(FRALAUDO, 240,
           {{&LBLTECNICO, "LBLTECNICO", 120, 5000, "TECNICO"}, {&LBLDATALAUDO, "LBLDATALAUDO", 5180, 2600, "DATA"}});
    legendado(criar<Rotulo>("LBLMSEMCONSERTO", 120, 900, 4000, 240, FRALAUDO), "MOTIVO DEVOLUÇÃO SEM CONSERTO");
    CMBSEMCONSERTO = criar<Combo>("CMBSEMCONSERTO", 120, 1140, 7660, 330, FRALAUDO);
    CMBSEMCONSERTO->setEditable(false);
    CHK1 = legendado(criar<Marcador>("CHK1", 7900, 300, 3500, 285, FRALAUDO), "Peça(s) Ausente(s)");
    CHK2 = legendado(criar<Marcador>("CHK2", 7900, 600, 3500, 285, FRALAUDO), "Quebrado(s)");
    CHK3 = legendado(criar<Marcador>("CHK3", 7900, 900, 3500, 285, FRALAUDO), "Carbonizado");
    CHK4 = legendado(criar<Marcador>("CHK4", 7900, 1200, 3500, 285, FRALAUDO), "Varias avarias");
    // The boxes mirror flags stored with the report, so the user cannot tick them; mostrarOs sets
    // them from the record.
    for (Marcador* c : {CHK1, CHK2, CHK3, CHK4}) c->setEnabled(false);
    legendado(criar<Rotulo>("LBLMLAUDO", 120, 1620, 4000, 240, FRALAUDO), "OBSERVAÇÃO DO TECNICO");
    TXTLAUDO = criar<CaixaTexto>("TXTLAUDO", 120, 1860, 11340, 2040, FRALAUDO);
    TXTLAUDO->setReadOnly(true);
}

// The logical name is put in G_FORM_ATUAL and on the form label before the first state is entered,
// so the global already names this screen when the INICIAR steps run.
void TelaLaudoOs::Form_Load()
{
    rodar("Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = nomeLogico_;
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

void TelaLaudoOs::Form_KeyPress(int& KeyAscii)
{
    // A typed p becomes P, which matters for the number box: its rules for internal control
    // numbers look for the capital letter. The conversion works on Windows-1252 codes, as the key
    // arrives as a single code.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void TelaLaudoOs::IDENTIFICAR_FORMULARIO()
{
    rodar("IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(cfs_); });
}

void TelaLaudoOs::INICIAR_TELA()
{
    rodar("INICIAR_TELA", [this] { prepararTela(); });
}

// Clears just the labels listed; the other order fields keep their text until mostrarOs overwrites
// them. Resetting the count lets the key filter accept a P again for the next number.
void TelaLaudoOs::LIMPAR_CAMPOS()
{
    rodar("LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLSITITEM, LBLDM, LBLOS, LBLSERIE, LBLCTRLINTERNO, LBLCRS, LBLCLIENTE}) r->clear();
        CONTADOR_P = 0;
    });
}

void TelaLaudoOs::CARREGAR_COMBO()
{
    rodar("CARREGAR_COMBO", [this] {
        // In other states the list is left alone on purpose of the flow: the kind chosen under
        // INFORMAR must survive into SEL, where MOSTRAR_OBJETOS copies it to LBLOPCAO and
        // BtImp_Click prints it.
        if (LBLPROCESSO->text() != QLatin1String("INFORMAR")) return;
        // Emptied first, since INFORMAR can be entered many times and the two items would
        // otherwise pile up.
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem(QStringLiteral("LAUDO S/CONSERTO"));
        CMBOPCAO->AddItem(QStringLiteral("LAUDO INFORMATIVO"));
        CMBOPCAO->setTextValue(QStringLiteral("LAUDO S/CONSERTO"));
    });
}

// Starts from a fixed base, with help, exit and cancel shown and the rest hidden, so nothing
// depends on the buttons of the previous state. A button found by name is skipped when the screen
// has none.
void TelaLaudoOs::MOSTRAR_BOTOES()
{
    rodar("MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        for (Botao* b : {BTCANCELAR, BTCONFIRMAR, BtImp}) b->hide();
        // the buttons one screen has and the other not
        for (const char* nome : {"BTEXCEL", "BtSalvar"})
            if (auto* b = findChild<Botao*>(QString::fromLatin1(nome))) b->hide();
        BTCANCELAR->show();
        // Printing needs an order on screen, hence the SEL test, and the subclass decides by
        // process code. BtImp_Click hides the button after printing, and coming through here again
        // in SEL brings it back.
        if (LBLPROCESSO->text() == QLatin1String("SEL") && imprimeNoProcesso(LBLPSE->text())) BtImp->show();
    });
}

// Hides everything first and then shows what the state in LBLPROCESSO needs, so a new state needs
// its own branch: without one just the buttons remain. LBLPROCESSO and LBLPSE must already hold
// the new state and process when this runs.
void TelaLaudoOs::MOSTRAR_OBJETOS()
{
    rodar("MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // the strip and the report kind belong to the order shown: over the start they would
        // stand on the order grid, under another process beside another order
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRACONTROLE, TABGERAL, FRAORDEMSERVICO,
                                             FRAINFORMACAO, FRALAUDO, GRIDDADOS, FRAMOSTRA, LBLOPCAO})
            w->hide();
        for (int i = 0; i < 3; ++i) TABGERAL->setTabVisible(i, false);
        GRIDDADOS->setEnabled(true);

        const QString modo = LBLPROCESSO->text();
        // Puts the grid back at its full place and lays it out empty. Since AJUSTAR_GRIDOS also
        // drops candidatos_, entering INICIAR or INFORMAR discards the units found before.
        auto grade = [this] {
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            GRIDDADOS->show();
            AJUSTAR_GRIDOS();
        };
        if (modo == QLatin1String("INICIAR")) {
            // no process is chosen at the start: the one chosen before is not shown as chosen
            LBLOPSELECIONADA->clear();
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
            LBLAJUDA->show();
            grade();
            CMBSEL->setEnabled(true);
        } else if (modo == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            FRACONTROLE->show();
            LBLOPSELECIONADA->setText(CMBSEL->text());
            CMBSEL->setEnabled(false);
            CMBOPCAO->show();
            grade();
            OPTCTRLI->setChecked(true);
            // Called directly so that the caption, the colour and the emptied box are right even
            // if the option was already checked. The internal control choice does not move the
            // focus, so the next line puts the number box first in the tab order.
            OPTCTRLI_Click();
            setTabIndex(TXTNUMERO, 0);
        } else if (modo == QLatin1String("SEL")) {
            FRAMOSTRA->show();
            TABGERAL->show();
            // The subclass maps the process code to tab indexes, which also index the panel array.
            // Both the tab and its panel were hidden above, so both have to be shown again.
            const Paginas p = paginasDoProcesso(LBLPSE->text());
            QWidget* paineis[3] = {FRAORDEMSERVICO, FRAINFORMACAO, FRALAUDO};
            for (int i : p.visiveis) {
                TABGERAL->setTabVisible(i, true);
                paineis[i]->show();
            }
            // A value of -1 leaves the tab in front unchanged, since it is not a valid index.
            if (p.atual >= 0) TABGERAL->setTab(p.atual);
            if (p.mostrarOpcao) {
                LBLOPCAO->setText(CMBOPCAO->text());
                LBLOPCAO->show();
            }
        }
    });
}

// Loads no data: the order labels must be filled by mostrarOs. Tabs already visible are not
// hidden, so the pages given are added to them, and atual should be one of the visible ones.
void TelaLaudoOs::abrirUnidade(std::initializer_list<int> paginas, int atual)
{
    FRAMOSTRA->show();
    TABGERAL->show();
    QWidget* paineis[3] = {FRAORDEMSERVICO, FRAINFORMACAO, FRALAUDO};
    for (int i : paginas) {
        TABGERAL->setTabVisible(i, true);
        paineis[i]->show();
    }
    TABGERAL->setTab(atual);
    FRAPRODUTOSERV->show();
    GRIDDADOS->hide();
}

void TelaLaudoOs::AJUSTAR_GRIDOS()
{
    rodar("AJUSTAR_GRIDOS", [this] {
        services::grade::iniciarLayout(*GRIDDADOS, 10);
        // The list and the grid rows are emptied together, so a later click cannot match a row
        // with a unit from an earlier search. Code that fills candidatos_ must therefore do it
        // after this call.
        candidatos_.clear();
        BtImp->hide();
        services::grade::disporColunas(*GRIDDADOS, COLUNAS_GRADE, false);
    });
}

void TelaLaudoOs::CMBSEL_Click()
{
    rodar("CMBSEL_Click", [this] {
        // When the choice is not accepted the screen stays in its present state and the number
        // entry is not opened.
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

void TelaLaudoOs::CMBOPCAO_Click()
{
    rodar("CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text().isEmpty()) SetFocus(CMBOPCAO);
    });
}

// Applies the row of CHAVES for the chosen kind. Going to the order or internal control option
// empties the box, while going to the serial option keeps what was typed.
void TelaLaudoOs::escolherChave(ModoNumero modo)
{
    for (const Chave& c : CHAVES) {
        if (c.modo != modo) continue;
        LBLMOSTRAOS->setText(QString::fromUtf8(c.legenda));
        LBLMOSTRAOS->setBackColor(c.cor);
        TXTNUMERO->show();
        if (c.limpa) TXTNUMERO->clear();
        const QString acao = LBLPROCESSO->text();
        const bool iniciando = acao == QLatin1String("ABERTURA") || acao == QLatin1String("INICIAR");
        // The serial option takes the focus in any state, the order option does so outside
        // ABERTURA and INICIAR, and internal control never does. Under INFORMAR, clicking OPTOS
        // therefore moves the cursor to the box, while clicking OPTCTRLI leaves it where it was.
        if (modo == ModoNumero::SERIE || (modo == ModoNumero::OS && !iniciando)) SetFocus(TXTNUMERO);
    }
}

void TelaLaudoOs::OPTOS_Click()
{
    // The three key options call trap directly with an empty code, so an entry for them in the
    // procedure table would have no effect.
    trap("", "OPTOS_Click", [this] { escolherChave(ModoNumero::OS); });
}

void TelaLaudoOs::OPTCTRLI_Click()
{
    trap("", "OPTCTRLI_Click", [this] { escolherChave(ModoNumero::CTRLI); });
}

void TelaLaudoOs::OPTSERIE_Click()
{
    trap("", "OPTSERIE_Click", [this] { escolherChave(ModoNumero::SERIE); });
}

// The serial option shares the filter of the order option, so a P passes for internal control
// alone. Other keys than Enter end here after filtering; on Enter an empty box stops the search,
// and otherwise CONSISTE is handed to escolherRegistro as the check to run.
void TelaLaudoOs::filtrarNumero(int& KeyAscii)
{
    // digits, and one P while the internal-control option is chosen; a refused P counts too
    const bool enter =
        FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, OPTCTRLI->isChecked() ? ModoNumero::CTRLI : ModoNumero::OS);
    if (!enter) return;
    if (!NUMERO_INFORMADO(TXTNUMERO->text(), MODO_DA_LEGENDA(LBLMOSTRAOS->text()))) return;
    escolherRegistro([this] { CONSISTE(); });
}

// Completes an internal control number when the user leaves the box: 123 becomes P000123, while
// text already starting with P, such as P000123, is left as it is. The other kinds of number are
// not touched.
void TelaLaudoOs::TXTNUMERO_LostFocus()
{
    rodar("TXTNUMERO_LostFocus", [this] {
        if (LBLMOSTRAOS->text() != CONTROLE_INTERNO) return;
        const QString t = TXTNUMERO->text();
        if (!t.startsWith(QLatin1Char('P'))) {
            // only a whole number takes the mask; anything else stays for the gate to refuse
            if (plataforma::regras::inteiro(t)) TXTNUMERO->setText(texto::formatarTexto(t, QStringLiteral("P000000")));
        } else if (t == QLatin1String("P")) {
            // A lone P has no number to complete, so the user is told and sent back to the box.
            mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO"));
            SetFocus(TXTNUMERO);
        }
    });
}

// The result is given through G_VER: empty means the number passed, VER means it was refused.
// LBLOS still holds the order number when the report check refuses it, so a caller must test G_VER
// and not whether LBLOS is filled.
void TelaLaudoOs::CONSISTE()
{
    rodar("CONSISTE", [this] {
        G_VER.clear();
        LBLOS->clear();
        // A local copy goes to the validation, so the text in the box stays as typed whatever
        // happens to the argument.
        QString numero = TXTNUMERO->text();
        // A process code that cannot be read as a number is passed on as 0.
        const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
        // Number, key kind and process are resolved to an order number here, with 0 as the sign of
        // refusal. From this point the typed number no longer matters, even if it was a serial or
        // internal control number.
        LBLOS->setText(QString::number(services::VALIDAR_OS_PROCESSO(pse, LBLMOSTRAOS->text(), numero)));
        if (LBLOS->text() == QLatin1String("0")) {
            G_VER = QStringLiteral("VER");
            return;
        }
        const QString verifique = QStringLiteral(
            " NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA "
            "CORRETA");
        if (!EXISTE_LAUDO_TECNICO(LBLOS->text().toLongLong())) {
            mensagem(QStringLiteral("NÃO EXISTE LAUDO") + verifique);
            G_VER = QStringLiteral("VER");
        } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_LAUDO_INCLUIR) {
            mensagem(QStringLiteral("JA EXISTE LAUDO") + verifique);
            G_VER = QStringLiteral("VER");
        }
    });
}

bool TelaLaudoOs::mostrarOs(std::optional<long long> (*dias)(const QString& sps, const QString& entrada,
                                                             const QString& nfe))
{
    // LBLOS must already hold the order number, as CONSISTE leaves it. Text that is not a whole
    // number gives false without a message.
    const auto nrOs = plataforma::regras::inteiro(LBLOS->text());
    if (!nrOs) return false;
    const std::optional<OsLaudo> os = CARREGAR_OS_LAUDO(*nrOs);
    // Checked before the first label is written, so a missing order leaves the one on screen
    // intact.
    if (!os) {
        RECUSAR_OS_AUSENTE();
        return false;
    }
    using O = OsLaudo;
    using Campo = carga::CampoDe<O>;
    // every control is written, so nothing of the order shown before stays
    LBLSITITEM->setBackColor(corItem_);
    carga::encher(*os, {Campo{&O::NR_OS, LBLOS}, Campo{&O::RMR, LBLRMR}, Campo{&O::NR_DF, LBLNR_NFE},
                        Campo{&O::DT_DF, LBLDT_NFE}, Campo{&O::CODPROD, LBLCODPROD}, Campo{&O::CODIGO, LBLcPROD},
                        Campo{&O::PARTN, LBLPARTN}, Campo{&O::EQP, LBLTIPOEQUIPA},
                        Campo{&O::NOME_PRODUTO, LBLNOMEPRODUTO}, Campo{&O::PN_CLIENTE, LBLPN_CLIENTE}});
    carga::encherCodigoETexto(os->cSetor, LBLcSetor, os->NOME_SETOR, LBLSETOR);
    carga::encher(*os, {Campo{&O::CTRL_INTERNO, LBLCTRLINTERNO}, Campo{&O::SERIE_PECA, LBLSERIE},
                        Campo{&O::SERIAL_CLIENTE, LBLSERIAL_CLIENTE}});
    carga::encherCodigoETexto(os->CCSP, LBLCCSP, os->NOME_CCSP, LBLNOMECCSP);
    carga::encher(*os, {Campo{&O::CS, LBLCS}, Campo{&O::NOME_SERVICO, LBLCONTASERVICO}, Campo{&O::DM, LBLDM},
                        Campo{&O::SIT_ITEM, LBLSITITEM}});
    LBLTIPO_RS->setText(QStringLiteral("CLIENTE"));
    carga::encher(*os, {Campo{&O::CRS, LBLCRS}, Campo{&O::CMZ, LBLCMZ}});
    // Reads LBLCMZ, which the line above has just filled, so the order matters. An empty code
    // leaves the field blank, the code CMZ_COBRA_FICHA_CLIENTE gives SIM and any other gives NÃO.
    LBLCOBRA->setText(LBLCMZ->text().isEmpty()                                              ? QString()
                      : plataforma::Codigo::lido(LBLCMZ->text()) == CMZ_COBRA_FICHA_CLIENTE ? QStringLiteral("SIM")
                                                                                            : QStringLiteral("NÃO"));
    carga::encher(*os, {Campo{&O::RAZAO_SOCIAL, LBLCLIENTE}, Campo{&O::IBM, LBLIBM}, Campo{&O::DT_EM, LBLDATAENTRADA},
                        Campo{&O::HR_EM, LBLHORAENTRADA}, Campo{&O::USUARIO_OS, LBLFUNCIONARIO_RCBTO},
                        Campo{&O::CF_TEC, LBLCODTEC}});
    carga::encherCodigoETexto(os->S_PROD, LBLSPROD, os->SITPROD, LBLSTATUS_PRODUTO);
    carga::encherCodigoETexto(os->SIT_OS, LBLSITOS, os->SITOS, LBLSTATUSOS);
    carga::encherCodigoETexto(os->SPS, LBLSPS, os->STATUS_MERIDANO, LBLSTATUSMERIDANO);
    carga::encher(*os, {Campo{&O::NRFE, LBLNRFENTRADA}, Campo{&O::NDF, LBLNDF}, Campo{&O::TECNICO_LAUDO, LBLTECNICO},
                        Campo{&O::RSTR, LBLRSTR}});
    LBLOSSC->setText(LBLOS->text());
    carga::encher(TXTLAUDO, os->OBSERVACAO);
    CMBSEMCONSERTO->setTextValue(os->DETALHE.value_or(QString()));
    // Date and time are joined by a hyphen. Without a date the field is blank even if a time is
    // stored, and a date without a time keeps its trailing hyphen.
    LBLDATALAUDO->setText(os->DT_TEC ? *os->DT_TEC + QLatin1Char('-') + os->HR_TEC.value_or(QString()) : QString());
    const std::array<std::pair<Marcador*, std::optional<QString> O::*>, 4> marcas = {
        std::pair{CHK1, &O::CHK1}, {CHK2, &O::CHK2}, {CHK3, &O::CHK3}, {CHK4, &O::CHK4}};
    // Nothing but a stored S ticks the box; a null or any other letter clears it, so ticks from
    // the previous order go away.
    for (auto [marcador, campo] : marcas) marcador->setValue((*os).*campo == QStringLiteral("S") ? 1 : 0);
    // Runs after the situation text is written and the original colour restored, because it works
    // on the label itself.
    carga::marcarSituacaoItem(LBLSITITEM);

    // The day count is worked out from the labels, so these must be filled first. No result leaves
    // the field blank, which keeps an unknown count apart from 0 days.
    const auto n = dias(LBLSPS->text(), LBLDATAENTRADA->text(), LBLDT_NFE->text());
    LBLDIAS->setText(n ? QString::number(*n) : QString());
    MOSTRAR_STATUS();
    return true;
}

// Depends on LBLSPS, LBLSTATUSMERIDANO and the cells in LBLMS, so mostrarOs calls it once the
// status has been written.
void TelaLaudoOs::MOSTRAR_STATUS()
{
    trap("", "MOSTRAR_STATUS", [this] {
        const auto sps = plataforma::regras::inteiro(LBLSPS->text());
        if (!sps) {
            // no position, or a status that is not a number: the strip shows no stage (neither
            // status 0's nor one of the order loaded before)
            for (Rotulo* r : LBLMS) r->setBackColor(corEstagio_);
            LBLSTATUSPARADO->clear();
            return;
        }
        services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO, *sps);
    });
}

// Prints what is on the screen without reading the order again, so the sheet matches what the user
// sees. Closing the printer dialog without a choice ends here and leaves the button available.
void TelaLaudoOs::BtImp_Click()
{
    rodar("BtImp_Click", [this] {
        const auto escolha = impressao::dialogoImpressora();
        if (!escolha) return;
        FolhaLaudo f;
        f.empresa = core::SESSAO().EMPRESA;
        f.tipo = CMBOPCAO->text();
        f.os = LBLOS->text();
        f.cliente = LBLCLIENTE->text();
        f.pnCliente = LBLPN_CLIENTE->text();
        f.codigo = LBLcPROD->text();
        f.produto = LBLNOMEPRODUTO->text();
        f.nfe = LBLNR_NFE->text();
        f.dataNfe = LBLDT_NFE->text();
        f.ctrlInterno = LBLCTRLINTERNO->text();
        f.serie = LBLSERIE->text();
        f.serialCliente = LBLSERIAL_CLIENTE->text();
        f.tecnico = LBLTECNICO->text();
        f.dataLaudo = LBLDATALAUDO->text();
        f.motivo = CMBSEMCONSERTO->text();
        f.laudo = TXTLAUDO->text();
        f.rstr = LBLRSTR->text();
        f.comSerialCliente = imprimeSerialCliente();
        // At least one sheet is printed: a count of 0 gives one and a count of 3 gives three. Each
        // copy runs under its own trap, with the report's name instead of the button's.
        for (int copia = 0; copia < std::max(1, escolha->copias); ++copia)
            rodar("RELATORIO_LD_SEMCONSERTO", [&] { RELATORIO_LD_SEMCONSERTO(f); });
        mensagem(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
        // Prevents a second click from printing the same sheets again; the button returns when SEL
        // is laid out anew.
        BtImp->hide();
    });
}

void TelaLaudoOs::BTCANCELAR_Click()
{
    rodar("BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void TelaLaudoOs::BTCONFIRMAR_Click()
{
    rodar("BTCONFIRMAR_Click", [this] { irPara("LANCAR"); });
}

void TelaLaudoOs::BTSAIR_Click()
{
    rodar("BTSAIR_Click", [this] { Unload(); });
}

void TelaLaudoOs::BTAJUDA_Click()
{
    trap("", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

}  // namespace service
