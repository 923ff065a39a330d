// The external-repair query: its controls and its frame (start, identity, the combos of each
// state, buttons and frames, the check before a search, search, print, export, help, cancel,
// exit).

#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "codigos.h"

#include "campos_detalhe_ctrlepf.h"
#include "filtro_tela_ctrlepf.h"
#include "impressos_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"
#include "services/listas_relatorio.h"
#include "services/protocolo_rmx.h"
#include "services/razao_social.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/impressao.h"

#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// The product panel's procedures under this screen's error codes.
QString codigoDoPainel(int numero)
{
    // The table is built once, on the first call. From 30 on the screen code is the panel number
    // less 7 (30 gives 00023, 39 gives 00032), but 29 gives 00018 and breaks the run, so the pairs
    // are listed rather than computed.
    static const std::map<int, const char*> codigos = {{29, "Y-0301-00018"}, {30, "Y-0301-00023"}, {31, "Y-0301-00024"},
                                                       {32, "Y-0301-00025"}, {33, "Y-0301-00026"}, {34, "Y-0301-00027"},
                                                       {35, "Y-0301-00028"}, {36, "Y-0301-00029"}, {37, "Y-0301-00030"},
                                                       {38, "Y-0301-00031"}, {39, "Y-0301-00032"}};
    // A number outside 29 to 39 gives an empty string. find is used because the map is const, and
    // operator[] would need to insert a missing key.
    const auto c = codigos.find(numero);
    return c == codigos.end() ? QString() : QString::fromLatin1(c->second);
}

}  // namespace

// Builds the whole window once. Later states only show, hide, fill and clear what is made here.
// The panel receives this screen and the code translator in the initializer list, but its controls
// are made in criarPesquisa, so they can't be used before that call.
CTRLEPROD_FRMCTRLEPF_CSTA::CTRLEPROD_FRMCTRLEPF_CSTA()
    : TelaProcesso(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTA")),
      painel(*this, codigoDoPainel,
             {.molduraTipo = "FRATIPODEESTOQUE",
              .comTE = false,
              .leitura = registers::LeituraProduto::Produto,
              .apagadorMantemTexto = true})
{
    setWindowTitle(QStringLiteral("CTRLEPF -CONSULTA DE PROCESSOS"));
    setFixedSize(px(12000), px(9000));

    // Each printable report code gets a closure that already holds its list definition, so
    // IMPRESSAO needs just one lookup by the text of LBLcREL. A code without an entry here has
    // nothing to print.
    for (const QString& cREL : RELATORIOS_IMPRESSOS_CONSULTA_CTRLEPF())
        listasImpressas[cREL] = [this, m = IMPRESSO_CONSULTA_CTRLEPF(cREL)] { imprimirLista(*m); };

    // These labels are the screen's memory rather than captions. LBLPROCESSO holds the state,
    // LBLcREL the chosen report, LBLPSE the process, and most of the others the keys of chosen
    // filters. Other methods read them back as text, and an empty text stands for no choice, so
    // clearing a visible combo without its label would leave the filter in force.
    ocultos(nullptr, {{&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLcREL, "LBLcREL"},
                      {&LBLcFor, "LBLcFor"},
                      {&LBLIDcRSFOR, "LBLIDcRSFOR"},
                      {&LBLCMZFOR, "LBLCMZFOR"},
                      {&LBLMATRIZ_FOR, "LBLMATRIZ_FOR"},
                      {&LBLIDtRSFOR, "LBLIDtRSFOR"},
                      {&LBLCRS, "LBLCRS"},
                      {&LBLIDcRS, "LBLIDcRS"},
                      {&LBLCMZ, "LBLCMZ"},
                      {&LBLMATRIZ, "LBLMATRIZ"},
                      {&LBLIDtRS, "LBLIDtRS"},
                      {&LBLFILIAL_CRS, "LBLFILIAL_CRS"},
                      {&LBLFILIAL_TIPO, "LBLFILIAL_TIPO"},
                      {&LBLFILIAL_NOME, "LBLFILIAL_NOME"},
                      {&LBLIDtCTRLEPF, "LBLIDtCTRLEPF"},
                      {&LBLcCSF, "LBLcCSF"},
                      {&LBLsREP, "LBLsREP"},
                      {&LBLCCSP, "LBLCCSP"},
                      {&LBLSPS, "LBLSPS"},
                      {&LBLSETSERV, "LBLSETSERV"},
                      {&LBLVALORFATURA, "LBLVALORFATURA"}});
    // the party types the branch picker lists: suppliers and customers
    LBLIDtRSFOR->setText(IDTRS_FORNECEDOR.texto());
    LBLIDtRS->setText(IDTRS_CLIENTE.texto());

    LBLFORMULARIO = criar<Rotulo>("LBLFORMULARIO", 9600, 60, 2280, 285);

    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 60, 9360, 1060);
    FRAOPCAO->setTitle("SELECIONE");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4400, 330, FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4640, 300, 4560, 330, FRAOPCAO);
    // Both combos accept only list entries. CONSISTE compares the text of CMBSEL with a fixed
    // caption and CMBOPCAO_Click finds the report code by its text, so free typing would match
    // nothing.
    CMBSEL->setEditable(false);
    CMBOPCAO->setEditable(false);
    // two lines: the help of a report whose search comes after a choice is the longest
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 630, 9000, 420, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);

    // This frame and TABGERAL start at the same corner (120, 1140). MOSTRAR_OBJETOS shows the
    // frame in INICIAR and INFORMAR and the tabs in RELATORIO, never both, so they don't cover
    // each other.
    FRADADOS = criar<Moldura>("FRADADOS", 120, 1140, 11760, 6300);
    Rotulo* titulo = criar<Rotulo>("LBLMDADOS", 240, 360, 11280, 500, FRADADOS);
    titulo->setText("CONSULTA CTRLEPF");
    titulo->setFontSize(14);
    titulo->setFontBold(true);
    // Six entries, not eight: the second and the sixth are each written as two adjacent literals
    // that the compiler joins. A comma between the halves would make them separate entries and
    // shift the rows below.
    static const char* const LINHAS[] = {
        "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
        "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
        "ITEMS PENDENTE",
        "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
        "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
        "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
        "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
        "PROCESSO",
    };
    // The bound must follow the number of entries in LINHAS. Rows are 700 apart and 600 high, so
    // the last one (i = 5) starts at 1100 + 3500 = 4600 and ends at 5200, within the frame's 6300.
    for (int i = 0; i < 6; ++i) {
        Rotulo* linha = criar<Rotulo>(nomeDaMatriz("LBLMINFO", i), 240, 1100 + i * 700, 11280, 600, FRADADOS);
        linha->setWordWrap(true);
        linha->setText(QString::fromUtf8(LINHAS[i]));
    }

    TABGERAL = criar<Abas>("TABGERAL", 120, 1140, 11760, 6780);
    // The pages are addressed later by integer positions (the ABA_ constants), so the order of
    // these three calls is part of the contract with setTabVisible and setTab. A page inserted
    // between them shifts the ones after it.
    criarPesquisa(TABGERAL->acrescentarAba("Pesquisa"));
    criarDetalhes(TABGERAL->acrescentarAba(" Filtrar Detalhes"));
    criarResultado(TABGERAL->acrescentarAba("Resultado"));

    filaDeBotoes(nullptr, {120, 8040, 1800, 500, 1960},
                 {{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BTIMPRESSAO, "BTIMPRESSAO", "Im&primir"},
                  {&BTEXCEL, "BTEXCEL", "&Exportar"},
                  {&BTCANCELAR, "BTCANCELAR", "Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA "},
                  {&BtSair, "BtSair", "&Sair"}});
    // The wiring comes last because it dereferences the control pointers set above. Called any
    // earlier, it would reach a combo or field that has not been made yet.
    ligarEventos();
}

// Makes a caption and the control beneath it, and returns the control. The caption pointer is
// handed out through rotulo only when the caller asks for it, which it does when the caption must
// later be hidden, restyled or clicked. The template body lives in this source file, so a use from
// another one would not find it to instantiate.
template <class T>
T* CTRLEPROD_FRMCTRLEPF_CSTA::campo(QWidget* pai, const char* nome, const char* legenda, int esquerda, int topo,
                                    int largura, Rotulo** rotulo, const char* nomeRotulo)
{
    // Without an explicit name the caption is called LBLM plus the control's name less its
    // three-letter prefix: CMBSETOR gives LBLMSETOR. The result is kept in a local variable
    // because constData points into it and must stay valid during the call to criar.
    const QByteArray nomeDoRotulo = nomeRotulo ? QByteArray(nomeRotulo) : QByteArray("LBLM") + QByteArray(nome).mid(3);
    Rotulo* r = criar<Rotulo>(nomeDoRotulo.constData(), esquerda, topo, largura, 285, pai);
    r->setText(QString::fromUtf8(legenda));
    if (rotulo) *rotulo = r;
    // The control starts where the 285-high caption ends, so a field takes 615 in height. With
    // topo 900 the control runs from 1185 to 1515, and the next row must start below that.
    return criar<T>(nome, esquerda, topo + 285, largura, 330, pai);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::criarPesquisa(QWidget* pagina)
{
    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 60, 60, 11520, 6300, pagina);

    FRADATAS = criar<Moldura>("FRADATAS", 120, 120, 3600, 2700, FRAPESQUISA);
    FRADATAS->setTitle("TEMPO");
    CMBFILTRO = campo<Combo>(FRADATAS, "CMBFILTRO", "Filtrar Por Data", 120, 240, 1600, &LBLMFILTRAR, "LBLMFILTRAR");
    // The caption's name must be given here. The default for CMBDATA would be LBLMDATA, the same
    // name that the caption of MSKDATA carries.
    CMBDATA = campo<Combo>(FRADATAS, "CMBDATA", "Opcoes de Filtro ", 1840, 240, 1640, &LBLMSEL, "LBLMSEL");
    MSKDATA = campo<MascaraEdicao>(FRADATAS, "MSKDATA", "DATA", 120, 1000, 1600, &LBLMDATA, "LBLMDATA");
    MSKDATAINICIO =
        campo<MascaraEdicao>(FRADATAS, "MSKDATAINICIO", "INICIO:", 120, 1700, 1600, &LBLINICIO, "LBLINICIO");
    MSKDATAFIM = campo<MascaraEdicao>(FRADATAS, "MSKDATAFIM", "FIM.:", 1840, 1700, 1600, &LBLFIM, "LBLFIM");
    for (MascaraEdicao* m : {MSKDATA, MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue("##/##/####");
    // The list type is spelled out because labels and masked fields are different pointer types,
    // from which the loop could deduce no common one. Captions are hidden with their fields so
    // that none stands alone over an empty place.
    for (QWidget* w : std::initializer_list<QWidget*>{LBLMDATA, MSKDATA, LBLINICIO, MSKDATAINICIO, LBLFIM, MSKDATAFIM})
        w->hide();

    FRAORDENAR = criar<Moldura>("FRAORDENAR", 120, 2940, 3600, 900, FRAPESQUISA);
    FRAORDENAR->setTitle("ORDENAR");
    CMBORDENAR = criar<Combo>("CMBORDENAR", 120, 360, 3360, 330, FRAORDENAR);
    // the date kind, its form and the order are picked, never typed
    for (Combo* c : {CMBFILTRO, CMBDATA, CMBORDENAR}) c->setEditable(false);

    // the supplier: its combo, or the name chosen (a click undoes it)
    const QString dica = QStringLiteral(
        "RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO "
        "CLICK NO LABEL");
    FRARAZAOSOCIAL = criar<Moldura>("FRARAZAOSOCIAL", 3840, 120, 7560, 900, FRAPESQUISA);
    FRARAZAOSOCIAL->setTitle("FORNECEDOR");
    CMBFORNECEDOR = criar<Combo>("CMBFORNECEDOR", 120, 360, 7320, 330, FRARAZAOSOCIAL);
    // Lies exactly over FRARAZAOSOCIAL, so only one of the two may be visible at a time: the combo
    // while no supplier is chosen, the name once there is one. limparFiltros puts the combo side
    // back.
    FRAMOSTRARRS = criar<Moldura>("FRAMOSTRARRS", 3840, 120, 7560, 900, FRAPESQUISA);
    FRAMOSTRARRS->setTitle("RAZAO SOCIAL SELECIONADA");
    LBLFORNECEDOR = criar<Rotulo>("LBLFORNECEDOR", 120, 300, 7320, 500, FRAMOSTRARRS);
    LBLFORNECEDOR->setToolTip(dica);
    FRAMOSTRARRS->hide();

    FRACLIENTE = criar<Moldura>("FRACLIENTE", 3840, 1080, 7560, 900, FRAPESQUISA);
    FRACLIENTE->setTitle("CLIENTE");
    CMBCLIENTE = criar<Combo>("CMBCLIENTE", 120, 360, 7320, 330, FRACLIENTE);
    // Same arrangement as the supplier's pair: it covers FRACLIENTE at 3840, 1080 and starts
    // hidden. Code that shows one frame has to hide the other.
    FRACLIENTE_SEL = criar<Moldura>("FRACLIENTE_SEL", 3840, 1080, 7560, 900, FRAPESQUISA);
    FRACLIENTE_SEL->setTitle("RAZAO SOCIAL SELECIONADA");
    LBLCLIENTE = criar<Rotulo>("LBLCLIENTE", 120, 300, 7320, 500, FRACLIENTE_SEL);
    LBLCLIENTE->setToolTip(dica);
    FRACLIENTE_SEL->hide();

    // From this call on the panel's controls exist. MOSTRAR_OBJETOS, limparFiltros and
    // IDENTIFICAR_RELATORIO all reach into them directly.
    painel.criar(FRAPESQUISA, 120, 4020, 11280);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::criarDetalhes(QWidget* pagina)
{
    FRAFILTRAR_DETALHES = criar<Moldura>("FRAFILTRAR_DETALHES", 60, 60, 11520, 6300, pagina);
    QWidget* d = FRAFILTRAR_DETALHES;

    // the code filters
    LBLMIDtCTRLEPF = criar<Rotulo>("LBLMIDtCTRLEPF", 120, 180, 3600, 285, d);
    LBLMIDtCTRLEPF->setText("TIPO DE CTRLEPF");
    LBLMIDtCTRLEPF->setToolTip(QStringLiteral("TIPO DE CTRLEPF-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    // Caption and combo are placed by hand here but keep the spacing of campo: 180 + 285 = 465.
    CMBTIPO_CTRLEPF = criar<Combo>("CMBTIPO_CTRLEPF", 120, 465, 3600, 330, d);
    // The caption is kept in a member, as with the other code filters below, because ligarEventos
    // makes a click on it clear both the combo and its hidden key label.
    CMBCONTA_SERFOR =
        campo<Combo>(d, "CMBCONTA_SERFOR", "cCSF-CODIGO DE SERVIÇO FORNECEDOR", 120, 900, 3600, &LBLMcCSF, "LBLMcCSF");
    LBLMcCSF->setToolTip(
        QStringLiteral("cCSF-CODIGO DE SERVIÇO DO FORNECEDOR -TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUAL"));
    CMBPOSICAO_REPARO =
        campo<Combo>(d, "CMBPOSICAO_REPARO", "POSIÇÃO DE REPARO", 120, 1620, 3600, &LBLMsREP, "LBLMsREP");
    LBLMsREP->setToolTip(QStringLiteral("POSIÇÃO DE REPARO-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    CMBSTATUS =
        campo<Combo>(d, "CMBSTATUS", "STATUS PROCESSO MERIDANO-STATUS CTRLEPF", 120, 2340, 3600, &LBLMSPS, "LBLMSPS");
    LBLMSPS->setFontSize(7);  // the long caption within its column
    LBLMSPS->setToolTip(QStringLiteral("STATUS DO SISTEMA MERIDANO-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    CMBNOME_CCSP =
        campo<Combo>(d, "CMBNOME_CCSP", "CCSP-CODIGO DE SERVIÇO PRODUTO", 120, 3060, 3600, &LBLMCCSP, "LBLMCCSP");
    LBLMCCSP->setToolTip(
        QStringLiteral("CCSP-CONTA DE SERVIÇO DO PRODUTO -TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUAL"));
    // No caption pointer is asked for here or on the next line, since neither the sector nor the
    // item situation has a clearing click in ligarEventos.
    CMBSETOR = campo<Combo>(d, "CMBSETOR", "SETOR", 120, 3780, 3600);
    CMBSIT_ITEM = campo<Combo>(d, "CMBSIT_ITEM", "SITUAÇÃO DO ITEM", 120, 4500, 3600);
    for (Combo* c :
         {CMBTIPO_CTRLEPF, CMBCONTA_SERFOR, CMBPOSICAO_REPARO, CMBSTATUS, CMBNOME_CCSP, CMBSETOR, CMBSIT_ITEM})
        c->setEditable(false);

    // the numbers and texts of the record, its order and its documents
    TXTNR_OS = campo<CaixaTexto>(d, "TXTNR_OS", "ORDEM DE SERVIÇO", 3840, 180, 1800);
    TXTNR_CTRLEPF = campo<CaixaTexto>(d, "TXTNR_CTRLEPF", "NR CTRLEPF", 5760, 180, 1800);
    TXTNR_ENVIO = campo<CaixaTexto>(d, "TXTNR_ENVIO", "NR ENVIO", 7680, 180, 1800);
    TXTRMR = campo<CaixaTexto>(d, "TXTRMR", "RMR", 9600, 180, 1800);
    TXTCTRL_INTERNO = campo<CaixaTexto>(d, "TXTCTRL_INTERNO", "CONTROLE INTERNO", 3840, 900, 1800);
    TXTSERIE_PECA = campo<CaixaTexto>(d, "TXTSERIE_PECA", "SERIE", 5760, 900, 2760);
    TXTSERIAL_CLIENTE = campo<CaixaTexto>(d, "TXTSERIAL_CLIENTE", "SERIAL CLIENTE", 8640, 900, 2760);

    // the shipment, remittance and fiscal numbers
    TXTRMX = campo<CaixaTexto>(d, "TXTRMX", "RMX", 3840, 4320, 1800);
    TXTNR_RMT = campo<CaixaTexto>(d, "TXTNR_RMT", "RMT", 5760, 4320, 1800);
    TXTNR_FISCAL = campo<CaixaTexto>(d, "TXTNR_FISCAL", "NR FISCAL", 7680, 4320, 1800);

    // each document in its frame under the caption a click on which clears it
    auto nota = [&](Moldura*& moldura, const char* nomeMoldura, Rotulo*& legenda, const char* nomeLegenda,
                    const char* texto, int esquerda, int topo) {
        // The frame and caption arrive as references to pointers, so these assignments set the
        // members themselves. Each call must therefore come before the fields of that document,
        // which take the frame as their parent.
        moldura = criar<Moldura>(nomeMoldura, esquerda, topo, 3700, 1200, d);
        legenda = criar<Rotulo>(nomeLegenda, 120, 120, 3460, 285, moldura);
        legenda->setText(QString::fromUtf8(texto));
        legenda->setToolTip(QString::fromUtf8(texto) + QStringLiteral(" -TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO"));
    };
    nota(FRANOTAENTRADA, "FRANOTAENTRADA", LBLMDOCTERCEIRO, "LBLMDOCTERCEIRO", "NFE-NOTA FISCAL DE ENTRADA", 3840,
         1680);
    TXTNFE = campo<CaixaTexto>(FRANOTAENTRADA, "TXTNFE", "NUMERO", 120, 420, 1600);
    MSKDT_NFE = campo<MascaraEdicao>(FRANOTAENTRADA, "MSKDT_NFE", "DATA", 1840, 420, 1600);
    // the own remittance document's frame has its caption; its clearing label stands under it
    nota(FRADOCUMENTOFISCAL, "FRADOCUMENTOFISCAL", LBLMDOCUMENTO, "LBLMDOCUMENTO", "DOCUMENTO FISCAL - PROPRIO", 7680,
         1680);
    FRADOCUMENTOFISCAL->setTitle(QStringLiteral("DOCUMENTO FISCAL -REMESSA"));
    // The frame title takes the top strip, so the caption moves from 120 down to 260 and the
    // fields start at 560 instead of 420. They end at 560 + 615 = 1175, hence the height of 1300.
    // The frame's bottom is then 1680 + 1300 = 2980, just above the billing frame at 3000. Widget
    // calls such as resize and move need px, while criar is given the plain layout units.
    FRADOCUMENTOFISCAL->resize(px(3700), px(1300));
    LBLMDOCUMENTO->move(px(120), px(260));
    TXTDOCFISCAL = campo<CaixaTexto>(FRADOCUMENTOFISCAL, "TXTDOCFISCAL", "NUMERO", 120, 560, 1600);
    MSKDTDOCFISCAL = campo<MascaraEdicao>(FRADOCUMENTOFISCAL, "MSKDTDOCFISCAL", "DATA", 1840, 560, 1600);
    nota(FRANOTA_RETORNO, "FRANOTA_RETORNO", LBLMNFRETORNO, "LBLMNFRETORNO", "NFR-NOTA FISCAL DE RETORNO", 3840, 3000);
    TXTNR_NFR = campo<CaixaTexto>(FRANOTA_RETORNO, "TXTNR_NFR", "NUMERO", 120, 420, 1100);
    // This caption is needed only to shrink its font, so a local pointer is enough. Three fields
    // of 1100 share the frame, starting at 120, 1300 and 2480, and the last one ends at 3580 of
    // 3700.
    Rotulo* rmrRetorno = nullptr;
    TXTRMR_RET = campo<CaixaTexto>(FRANOTA_RETORNO, "TXTRMR_RET", "RMR-RETORNO", 1300, 420, 1100, &rmrRetorno);
    rmrRetorno->setFontSize(7);
    MSKDT_NFR = campo<MascaraEdicao>(FRANOTA_RETORNO, "MSKDT_NFR", "DATA", 2480, 420, 1100);
    nota(FRANOTAFISCAL_FATURA, "FRANOTAFISCAL_FATURA", LBLMNFFAT, "LBLMNFFAT", "NFE-NOTA FISCAL DE FATURA", 7680, 3000);
    TXTNR_NFFAT = campo<CaixaTexto>(FRANOTAFISCAL_FATURA, "TXTNR_NFFAT", "NUMERO", 120, 420, 1600);
    MSKDT_NFFAT = campo<MascaraEdicao>(FRANOTAFISCAL_FATURA, "MSKDT_NFFAT", "DATA", 1840, 420, 1600);
    for (MascaraEdicao* m : {MSKDT_NFE, MSKDTDOCFISCAL, MSKDT_NFR, MSKDT_NFFAT}) m->setMaskValue("##/##/####");
}

void CTRLEPROD_FRMCTRLEPF_CSTA::criarResultado(QWidget* pagina)
{
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6300, pagina);
    // This one grid is the source for both the printed lists and the export, which read what it
    // holds at that moment instead of searching again. That is why a changed filter has to
    // withdraw both buttons.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 240, 11400, 5600, FRARESULTADO);
    LBLITENSELECIONADOS = criar<Rotulo>("LBLITENSELECIONADOS", 120, 5900, 6000, 285, FRARESULTADO);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::ligarEventos()
{
    // Events are assigned as closures that forward to the methods of the same name, so the logic
    // stays in methods that other code can call directly, as CARREGAR_COMBO does with
    // CMBFILTRO_Click.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTIMPRESSAO->Click = [this] { BTIMPRESSAO_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
    BTCANCELAR->Click = [this] { BTCancelar_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    CMBFILTRO->Click = [this] { CMBFILTRO_Click(); };
    CMBDATA->Click = [this] { CMBDATA_Click(); };
    // The key is passed by reference all the way to the handler, so a change the handler makes
    // reaches the code that raised the event. Taking it by value in the closure would lose that
    // change.
    CMBFILTRO->KeyPress = [this](int& k) { CMBFILTRO_KeyPress(k); };
    CMBDATA->KeyPress = [this](int& k) { CMBDATA_KeyPress(k); };
    MSKDATAINICIO->KeyPress = [this](int& k) { MSKDATAINICIO_KeyPress(k); };
    CMBFORNECEDOR->Click = [this] { CMBFORNECEDOR_Click(); };
    CMBCLIENTE->Click = [this] { CMBCLIENTE_Click(); };
    LBLFORNECEDOR->Click = [this] { LBLFORNECEDOR_Click(); };
    LBLCLIENTE->Click = [this] { LBLCLIENTE_Click(); };
    // The sector is wired by hand because it has no row in the combo table of the call below.
    // Besides its label, its choice involves cSetor, which limparFiltros resets separately.
    CMBSETOR->Click = [this] { CMBSETOR_Click(); };
    using E = EnterDetalhe;
    // The detail tab is driven by tables, in this order: what Enter does in each field, what is
    // checked when a field is left, what a click on a caption clears, and which table and columns
    // stand behind each code combo together with the hidden label for its key. Each row carries
    // its own error code and procedure name, so a new row needs its own pair unless, like four of
    // the combos, it has none.
    LIGAR_DETALHES_CTRLEPF(
        *this,
        {{TXTNR_OS, "Y-0301-00046", "TXTNR_OS_KeyPress", E::Atualiza},
         // the internal control's digits; Enter only passes
         {TXTCTRL_INTERNO, "Y-0301-00047", "TXTCTRL_INTERNO_KeyPress", E::Passa},
         {TXTSERIE_PECA, "Y-0301-00048", "TXTSERIE_PECA_KeyPress", E::Atualiza, true},
         {TXTSERIAL_CLIENTE, "Y-0301-00052", "TXTSERIAL_CLIENTE_KeyPress", E::Atualiza},
         {TXTNFE, "Y-0301-00053", "TXTNFE_KeyPress", E::Atualiza},
         {TXTRMX, "Y-0301-00055", "TXTRMX_KeyPress", E::Atualiza},
         // the fiscal number has no check of its own: it narrows the list as typed
         {TXTNR_FISCAL, "Y-0301-00057", "TXTNR_FISCAL_KeyPress", E::Atualiza},
         {TXTNR_RMT, "Y-0301-00059", "TXTNR_RMT_KeyPress", E::Atualiza},
         {TXTNR_CTRLEPF, "Y-0301-00060", "TXTNR_CTRLEPF_KeyPress", E::Atualiza},
         {TXTRMR_RET, "Y-0301-00061", "TXTRMR_RET_KeyPress", E::Atualiza},
         {TXTRMR, "Y-0301-00089", "TXTRMR_KeyPress", E::Atualiza},
         {TXTNR_ENVIO, "Y-0301-00085", "TXTNR_ENVIO_KeyPress", E::Atualiza},
         // Enter in the billing invoice's number is not typed into it
         {TXTNR_NFFAT, "Y-0301-00087", "TXTNR_NFFAT_KeyPress", E::CancelaAtualiza},
         {TXTNR_NFR, "Y-0301-00088", "TXTNR_NFR_KeyPress", E::Atualiza},
         {TXTDOCFISCAL, "Y-0301-00083", "TXTDOCFISCAL_KeyPress", E::Atualiza},
         {MSKDT_NFE, "Y-0301-00075", "MSKDT_NFE_KeyPress", E::Atualiza},
         {MSKDT_NFFAT, "Y-0301-00077", "MSKDT_NFFAT_KeyPress", E::Atualiza},
         {MSKDT_NFR, "Y-0301-00079", "MSKDT_NFR_KeyPress", E::Atualiza},
         {MSKDTDOCFISCAL, "Y-0301-00081", "MSKDTDOCFISCAL_KeyPress", E::Atualiza}},
        {SAIDA_PROPRIA_CTRLEPF(TXTNR_OS, "Y-0301-00066", "TXTNR_OS_LostFocus", [this] { ordemDeixada(); }),
         // the inbound invoice is a third party's model-55 entry document
         SAIDA_NOTA_ENTRADA_CTRLEPF(TXTNFE, "Y-0301-00054", "TXTNFE_LostFocus", false),
         SAIDA_NUMERO_CTRLEPF(TXTRMX, "Y-0301-00056", "TXTRMX_LostFocus", services::VERIFICAR_EXISTENCIA_RMX, false),
         SAIDA_NUMERO_CTRLEPF(TXTNR_RMT, "Y-0301-00063", "TXTNR_RMT_LostFocus", services::VERIFICAR_EXISTENCIA_RMT,
                              false),
         // a record number not found stays for the user to mend, the focus back on it
         SAIDA_NUMERO_CTRLEPF(TXTNR_CTRLEPF, "Y-0301-00062", "TXTNR_CTRLEPF_LostFocus",
                              services::VERIFICAR_EXISTENCIA_CTRLEPF, true),
         SAIDA_PROPRIA_CTRLEPF(TXTRMR_RET, "Y-0301-00091", "TXTRMR_RET_LostFocus",
                               [this] { protocoloDeixado(*TXTRMR_RET); }),
         SAIDA_PROPRIA_CTRLEPF(TXTRMR, "Y-0301-00090", "TXTRMR_LostFocus", [this] { protocoloDeixado(*TXTRMR); }),
         SAIDA_NUMERO_CTRLEPF(TXTNR_ENVIO, "Y-0301-00086", "TXTNR_ENVIO_LostFocus",
                              services::VERIFICAR_EXISTENCIA_ENVIO, false),
         // an own document found leaves the search as it was; one the fiscal book lacks is emptied
         SAIDA_DOCUMENTO_PROPRIO_CTRLEPF(TXTDOCFISCAL, "Y-0301-00084", "TXTDOCFISCAL_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDT_NFE, "Y-0301-00076", "MSKDT_NFE_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDT_NFFAT, "Y-0301-00078", "MSKDT_NFFAT_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDT_NFR, "Y-0301-00080", "MSKDT_NFR_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDTDOCFISCAL, "Y-0301-00082", "MSKDTDOCFISCAL_LostFocus")},
        {{LBLMIDtCTRLEPF, "Y-0301-00020", "LBLMIDtCTRLEPF_Click  ", {LBLIDtCTRLEPF, CMBTIPO_CTRLEPF}, true},
         // the list and the printed lists read what was cleared
         {LBLMcCSF, "Y-0301-00050", "LBLMcCSF_Click", {LBLcCSF, CMBCONTA_SERFOR}, true},
         {LBLMCCSP, "Y-0301-00051", "LBLMCCSP_Click", {LBLCCSP, CMBNOME_CCSP}, true},
         {LBLMSPS, "Y-0301-00092", "LBLMSPS_Click", {LBLSPS, CMBSTATUS}, true},
         {LBLMsREP, "Y-0301-00093", "LBLMsREP_Click", {LBLsREP, CMBPOSICAO_REPARO}, true},
         {LBLMNFFAT, "Y-0301-00094", "LBLMNFFAT_Click", {TXTNR_NFFAT, MSKDT_NFFAT}, true},
         {LBLMDOCTERCEIRO, "Y-0301-00095", "LBLMDOCTERCEIRO_Click", {TXTNFE, MSKDT_NFE}, true},
         {LBLMNFRETORNO, "Y-0301-00096", "LBLMNFRETORNO_Click", {TXTNR_NFR, MSKDT_NFR}, true},
         // the own document's number and date go together; the focus stays where the user moved it
         {LBLMDOCUMENTO, "Y-0301-00049", "LBLMDOCUMENTO_Click", {TXTDOCFISCAL, MSKDTDOCFISCAL}, true}},
        // the type, the supplier account, the service account and the repair position store no
        // error code of their own; the printed lists repeat the account: a new one asks for a new
        // search
        {{CMBTIPO_CTRLEPF, nullptr, nullptr, LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF"},
         {CMBCONTA_SERFOR, nullptr, nullptr, LBLcCSF, "os_ctrlepf_ztrccsf", "CONTA_SERFOR", "cCSF"},
         {CMBPOSICAO_REPARO, nullptr, nullptr, LBLsREP, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO", "sRep"},
         {CMBNOME_CCSP, nullptr, nullptr, LBLCCSP, "OSZTR_CONTA", "NOME_CCSP", "CCSP"},
         {CMBSTATUS, "Y-0301-00045", "CMBSTATUS_Click", LBLSPS, "ztr_status_ctrlepf", "STATUS", "SPS"}});
    // a product found (or confirmed in the lookup) or erased changes the filter; a search that
    // found nothing withdraws the result too
    painel.aoEscolher = [this] { ATUALIZAR_PESQUISA(); };
    painel.aoLimpar = [this] { ATUALIZAR_PESQUISA(); };
    painel.aoNaoEncontrar = [this] { ATUALIZAR_PESQUISA(); };
}

// The state is written before INICIAR_TELA, because the combos, buttons and frames are chosen by
// asking which state the screen is in.
void CTRLEPROD_FRMCTRLEPF_CSTA::Form_Load()
{
    move(0, 0);
    LBLFORMULARIO->setText("CSTA CTRLEPF");
    LBLPROCESSO->setText("INICIAR");
    INICIAR_TELA();
}

// Prepares the screen for whatever state LBLPROCESSO holds. It takes no argument, so every caller
// sets the state first: Form_Load and BTCancelar_Click write INICIAR, CMBOPCAO_Click writes
// RELATORIO.
void CTRLEPROD_FRMCTRLEPF_CSTA::INICIAR_TELA()
{
    // the inquiry never shows a chosen record
    trap("Y-0301-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::IDENTIFICAR_FORMULARIO()
{
    trap("Y-0301-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(301); });
}

// The filter keys of the earlier choices go with them: a return to the start and another report
// start from no filter.
void CTRLEPROD_FRMCTRLEPF_CSTA::LIMPAR_CAMPOS()
{
    trap("Y-0301-00003", "LIMPAR_CAMPOS", [this] { limparFiltros(); });
}

// Empties the hidden keys together with the controls that show them. Both sides must go together:
// a key left behind would still filter the next report although its combo looks empty, and a combo
// left behind would show a choice that no longer counts.
void CTRLEPROD_FRMCTRLEPF_CSTA::limparFiltros()
{
    for (Rotulo* r : {LBLcFor, LBLIDcRSFOR, LBLCMZFOR, LBLMATRIZ_FOR, LBLFORNECEDOR, LBLCRS, LBLIDcRS, LBLCMZ,
                      LBLMATRIZ, LBLCLIENTE, LBLIDtCTRLEPF, LBLcCSF, LBLsREP, LBLCCSP, LBLSPS, LBLSETSERV})
        r->clear();
    // The sector is also kept outside the labels, so the loop above does not reach it.
    cSetor.reset();
    CMBFORNECEDOR->setTextValue(QString());
    CMBCLIENTE->setTextValue(QString());
    // Returns both party pairs to their combo side. The hidden name frames would otherwise stay on
    // top with an empty name and no way to choose a new one.
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    FRACLIENTE_SEL->hide();
    FRACLIENTE->show();
    for (Rotulo* r : {painel.LBLCODPROD, painel.LBLCODIGO, painel.LBLPNCLIENTE, painel.LBLPRODUTO}) r->clear();
    painel.TXTCODPECA->clear();
    painel.TXTPNCLIENTE->clear();
    painel.mostrarBusca(true);
}

// Fills only what the current state needs: the report list in INFORMAR, the filters in RELATORIO,
// nothing in INICIAR. The report list depends on LBLPSE and the filters on LBLcREL, so those
// labels must be set before this runs.
void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_COMBO()
{
    trap("Y-0301-00004", "CARREGAR_COMBO", [this] {
        if (emEstado("INFORMAR")) {
            services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
            return;
        }
        if (!emEstado("RELATORIO")) return;
        CARREGAR_COMBOS_FILTRO_CTRLEPF({CMBFORNECEDOR, CMBCLIENTE, CMBSIT_ITEM, CMBNOME_CCSP, CMBTIPO_CTRLEPF,
                                        CMBCONTA_SERFOR, CMBPOSICAO_REPARO});
        services::CARREGAR_COMBO_TODOS(*CMBSETOR, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR");
        // This row describes the chosen report: its date kinds, its sort orders, whether it is
        // limited to pending statuses, whether a search is offered on entry and which list it
        // fills. What differs between reports is mostly read from it here and in the methods
        // below.
        const RelatorioCtrlepf& relatorio = RELATORIO_CTRLEPF(LBLcREL->text());
        // The lists are emptied first because this runs again for each report chosen. Without it
        // the date kinds of the previous report would remain and the common ones appear twice.
        CMBFILTRO->Clear();
        for (const QString& d : relatorio.datas) CMBFILTRO->AddItem(d);
        CMBFILTRO->setTextValue(QStringLiteral("Data Emissão"));
        // Run by hand after the preset text is in place, so that what depends on the date kind is
        // set up just as after a choice by the user.
        CMBFILTRO_Click();
        CMBORDENAR->Clear();
        for (const QString& o : relatorio.ordens) CMBORDENAR->AddItem(o);
        CMBORDENAR->setTextValue(QStringLiteral("Ordem Serviço"));
        // The status filter is loaded and enabled only for this process. The label's text is
        // parsed and compared as a code, not as a string.
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTA_STATUS) {
            CMBSTATUS->setEnabled(true);
            // A report on pending matters offers just the statuses whose PDCIA column is S; the
            // others get the whole table.
            if (relatorio.statusPendentes)
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBSTATUS, "ztr_status_ctrlepf", "STATUS", "PDCIA", "S");
            else services::CARREGAR_COMBO_TABELA(*CMBSTATUS, "ztr_status_ctrlepf", "STATUS");
        }
    });
}

// Hides the action buttons and then adds them by state: help and exit in INICIAR, cancel as well
// from INFORMAR on, and search in RELATORIO if the report allows it on entry. Print and export are
// never shown here, so entering a state always withdraws them.
void CTRLEPROD_FRMCTRLEPF_CSTA::MOSTRAR_BOTAO()
{
    trap("Y-0301-00005", "MOSTRAR_BOTAO", [this] {
        BTAJUDA->show();
        for (Botao* b : {BTIMPRESSAO, BTPESQUISAR, BtSair, BTCANCELAR, BTEXCEL}) b->hide();
        BtSair->show();
        if (emEstado("INICIAR")) return;
        BTCANCELAR->show();
        // For a report whose row says no, the search button stays hidden until a filter is chosen
        // and ATUALIZAR_PESQUISA shows it.
        if (emEstado("RELATORIO")) BTPESQUISAR->setVisible(RELATORIO_CTRLEPF(LBLcREL->text()).pesquisaNaEntrada);
    });
}

// Starts from everything hidden and shows only what the state needs, so no state has to know which
// one came before it. A frame added to one state belongs in the hide list too, or it will linger
// in the others.
void CTRLEPROD_FRMCTRLEPF_CSTA::MOSTRAR_OBJETOS()
{
    trap("Y-0301-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTAO();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FRAOPCAO, CMBOPCAO, LBLAJUDA, FRADATAS, FRADADOS, GRIDDADOS, TABGERAL, FRAPESQUISA, painel.FRAPRODUTO,
                 painel.FRAPRODUTO_SELECIONADO, FRARAZAOSOCIAL, FRAMOSTRARRS, FRAFILTRAR_DETALHES, FRANOTA_RETORNO,
                 FRANOTAENTRADA, FRANOTAFISCAL_FATURA, FRARESULTADO})
            w->hide();
        // Tabs are switched apart from the frames inside them. The result tab is not shown again
        // in this method, since on entry there is no result for the report yet.
        for (int aba : {ABA_PESQUISA, ABA_DETALHES, ABA_RESULTADO}) TABGERAL->setTabVisible(aba, false);
        FRAOPCAO->show();
        LBLAJUDA->show();
        if (emEstado("INICIAR")) {
            FRADADOS->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONSULTA E SIGA A TELA DE AJUDA"));
            return;
        }
        CMBOPCAO->show();
        if (emEstado("INFORMAR")) {
            FRADADOS->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE A CONSULTA DESEJADA"));
            return;
        }
        if (!emEstado("RELATORIO")) return;
        LBLAJUDA->setText(services::AJUDA_PESQUISA_RELATORIO(
            RELATORIO_CTRLEPF(LBLcREL->text()).pesquisaNaEntrada,
            QStringLiteral("INFORME OS PARAMETROS DE PESQUISA - TECLE PESQUISAR ")));
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        FRAPESQUISA->show();
        FRARAZAOSOCIAL->show();
        painel.FRAPRODUTO->show();
        FRADATAS->show();
        // Both option handlers are called directly so that the product panel starts each report
        // from the same options, whatever was picked for the one before.
        painel.OPTTIPO_SERVICO_Click();
        painel.OPTBUSCA_CODIGO_Click();
        TABGERAL->setTabVisible(ABA_DETALHES, true);
        FRAFILTRAR_DETALHES->show();
        FRANOTAENTRADA->show();
        // The billing and return invoices are filters of the general list alone. For other reports
        // their frames keep the hidden state given at the top.
        if (plataforma::Codigo::lido(LBLcREL->text()) == REL_LISTA_GERAL) {
            FRANOTAFISCAL_FATURA->show();
            FRANOTA_RETORNO->show();
        }
        // Selected last, once the tab is visible again. It also brings the user back from the
        // details or result tab where the previous report may have been left.
        TABGERAL->setTab(ABA_PESQUISA);
    });
}

// Reports its verdict through the global G_VER: empty lets the search go on, VER stops it. The
// checks run inside a closure, where return leaves only the closure and can't hand a result to the
// caller.
void CTRLEPROD_FRMCTRLEPF_CSTA::CONSISTE()
{
    trap("Y-0301-00007", "CONSISTE", [this] {
        // G_VER outlives the call, so it is emptied first. Otherwise a VER from an earlier failed
        // check would block every later search.
        G_VER.clear();
        if (CMBSEL->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O TIPO DE RELATORIO "));
            G_VER = "VER";
            SetFocus(CMBSEL);
            return;
        }
        // This process alone demands a supplier and an outgoing invoice number. The test is on the
        // full caption, so renaming the entry in the list would silently switch the two demands
        // off.
        if (CMBSEL->text() == QLatin1String("01-ENVIO FORNECEDOR")) {
            if (CMBFORNECEDOR->text().isEmpty()) {
                mensagem(QStringLiteral("POR FAVOR INFORME O FORNECEDOR"));
                G_VER = "VER";
                return;
            }
            if (TXTDOCFISCAL->text().trimmed().isEmpty()) {
                mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO DA NOTA FISCAL DE SAIDA"));
                G_VER = "VER";
                return;
            }
        }
        // The period is checked only when the date frame is on screen and a form of date filter
        // has been picked. With CMBDATA empty the search goes on without this check.
        if (visivel("FRADATAS") && !CMBDATA->text().isEmpty()) CONSISTE_TEMPO();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSEL_Click()
{
    trap("Y-0301-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

// Opens the chosen report. The order matters: the report code and the state come first because the
// later steps look them up, and the filters are cleared before INICIAR_TELA so that its presets
// are not wiped again.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBOPCAO_Click()
{
    trap("Y-0301-00010", "CMBOPCAO_Click", [this] {
        // An emptied combo has no report to look up, so the current state and filters are left
        // untouched.
        if (CMBOPCAO->text().isEmpty()) return;
        LBLcREL->setText(QString::number(services::BUSCAR_CODIGO_RELATORIO(CMBOPCAO->text())));
        LBLPROCESSO->setText("RELATORIO");
        LIMPAR_CAMPOS();
        INICIAR_TELA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::BTPESQUISAR_Click()
{
    trap({}, {}, [this] {
        // The verdict must be read right after the check, as G_VER is shared and the next check
        // overwrites it.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Just the pending and the general list fill the grid from this button. The other kinds
        // are spelled out without a default, which lets the compiler warn when a new kind is added
        // to the enumeration.
        switch (RELATORIO_CTRLEPF(LBLcREL->text()).lista) {
            case ListaCtrlepf::Pendencia:
                CARREGAR_GRIDPDCIA_CTRLEPF();
                break;
            case ListaCtrlepf::Geral:
                CARREGAR_GRIDPGERAL_CTRLEPF();
                break;
            case ListaCtrlepf::Nenhuma:
            case ListaCtrlepf::EnvioRemessa:
            case ListaCtrlepf::Gerencia:
                break;
        }
    });
}

// Called when a filter changes. The grid then no longer matches the filters, so its tab, the print
// button and the export button go and the search is offered again. The rows are not erased, only
// put out of reach.
void CTRLEPROD_FRMCTRLEPF_CSTA::ATUALIZAR_PESQUISA()
{
    trap("Y-0301-00036", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BTIMPRESSAO->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

// Derives the grouping text from which of three filters are filled in: supplier, own document
// number and product, in that order. The arguments are plain booleans, so swapping two would
// compile and print the wrong grouping.
void CTRLEPROD_FRMCTRLEPF_CSTA::IDENTIFICAR_RELATORIO()
{
    trap("Y-0301-00040", "IDENTIFICAR_RELATORIO", [this] {
        G_ORDEM_RELATORIO = ORDEM_RELATORIO_CTRLEPF(!LBLcFor->text().isEmpty(), !TXTDOCFISCAL->text().isEmpty(),
                                                  !painel.LBLCODPROD->text().isEmpty());
    });
}

// Once per copy chosen in the printer dialog; the success message only after a printed copy.
void CTRLEPROD_FRMCTRLEPF_CSTA::BTIMPRESSAO_Click()
{
    trap("Y-0301-00003", "BTIMPRESSAO_Click", [this] {
        // Has to come before the copies, since imprimirLista hands G_ORDEM_RELATORIO to the list
        // as its report key.
        IDENTIFICAR_RELATORIO();
        const auto escolha = impressao::dialogoImpressora();
        // Closing the dialog without a choice leaves the print button and the result as they were.
        if (!escolha) return;
        bool impresso = false;
        // The call stands on the left of the operator on purpose. Written as impresso ||
        // IMPRESSAO(), a first printed copy would short-circuit the rest: of 3 copies only 1 would
        // come out. As written, one printed copy is enough for the success message.
        for (int copia = 0; copia < escolha->copias; ++copia) impresso = IMPRESSAO() || impresso;
        // never a success without a printed list
        if (impresso) mensagem(QStringLiteral("Relatorios de Consulta Impressos Com Sucesso !!!!"));
        else mensagem(QStringLiteral("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO"));
        BTIMPRESSAO->hide();
    });
}

// The result travels in a local variable captured by reference, because the closure's own return
// only ends the closure. It turns true after the list's closure has come back, so a report without
// a list, or an error escaping from it, answers false.
bool CTRLEPROD_FRMCTRLEPF_CSTA::IMPRESSAO()
{
    bool impresso = false;
    trap("Y-0301-00042", "IMPRESSAO", [this, &impresso] {
        const auto lista = listasImpressas.find(LBLcREL->text());
        if (lista == listasImpressas.end() || !lista->second) return;
        lista->second();
        impresso = true;
    });
    return impresso;
}

// One document of the list from the grid and the controls, in the list's own trap; the grouping
// text is read as the report key.
void CTRLEPROD_FRMCTRLEPF_CSTA::imprimirLista(const services::MembroQuadro& lista)
{
    // The list definition asks for its values by name. CHAVE_RELATORIO is answered from the
    // global, other names from the control that bears them, and a name without a control gives an
    // empty text. Renaming a control therefore also changes what a printed list finds.
    const services::LeitorTela tela = [this](const QString& nome) {
        if (nome == QLatin1String("CHAVE_RELATORIO")) return G_ORDEM_RELATORIO;
        return temControle(nome) ? legenda(nome) : QString();
    };
    // The two byte arrays are temporaries, but they live until the whole call ends, so the
    // pointers stay valid while the list prints. The closure may capture by reference for the same
    // reason: trap has run it by the time it returns.
    trap(lista.erro.toUtf8().constData(), lista.nomeGuardado.toUtf8().constData(),
         [&] { services::IMPRIMIR_QUADRO(lista, tela, *GRIDDADOS); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::BTEXCEL_Click()
{
    trap("Y-0301-00039", "BTEXCEL_Click", [this] {
        services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO CTRLEPF"), QString());
        // The button goes once the export has come back, so the same result is not exported twice
        // by a second click. An error that leaves the export skips this line.
        BTEXCEL->hide();
    });
}

// Leaves the report but not the window: the screen goes back to its opening state, from which a
// new process can be chosen.
void CTRLEPROD_FRMCTRLEPF_CSTA::BTCancelar_Click()
{
    trap("Y-0301-00101", "BTCancelar_Click", [this] {
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::BTAJUDA_Click()
{
    // The help screen is found by its registered name, which spares this file a dependency on its
    // class. The text must match the registration exactly, and the compiler can't check it.
    trap("Y-0301-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::BtSair_Click()
{
    // Like the search button, this runs with an empty code and procedure name, so an error here
    // carries no code of this screen.
    trap({}, {}, [this] { Unload(); });
}

}  // namespace external_repair
