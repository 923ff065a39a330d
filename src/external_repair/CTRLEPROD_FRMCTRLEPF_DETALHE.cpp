// The external-repair viewer: its controls and its frame (start, identity, the layouts of the
// action words, the process and search-kind choices, the number entry and its check, help, cancel
// and exit).

#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "codigos.h"

#include "core/consultas.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/portao_os.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

namespace {

// This number is handed to BUSCAR_SELECAO_POR_PSE when the INICIAR layout is built. The text that
// comes back becomes the first choice in CMBSEL, so changing it changes which process the screen
// opens on.
constexpr long long PROCESSO_INICIAL = 6415;

// Adds a caption that no field of the class points to. Position and size are given in the form's
// own units and go through px, with a fixed height of 240. The parent widget owns the label and
// deletes it, so callers can ignore the returned pointer. The text is read as UTF-8 because the
// captions carry accents.
QLabel* titulo(QWidget* pai, const char* texto, int esquerda, int topo, int largura)
{
    auto* t = new QLabel(QString::fromUtf8(texto), pai);
    t->setGeometry(px(esquerda), px(topo), px(largura), px(240));
    return t;
}

}  // namespace

CTRLEPROD_FRMCTRLEPF_DETALHE::CTRLEPROD_FRMCTRLEPF_DETALHE()
    : TelaCtrlepf(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"))
{
    setWindowTitle(QStringLiteral("CTRL EPF -CSTA DETALHE"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls have to exist before ligarEventos runs, since it writes a handler into each of
    // them through the pointers that criarControles fills.
    criarControles();
    ligarEventos();
}

// Places a captioned box on a column and row grid. The caption sits at 120 + column *
// LARGURA_COLUNA and 240 + row * ALTURA_LINHA, and the box 240 lower: column 0, row 0 gives a
// caption at 120, 240 and a box at 120, 480. The branch is chosen at compile time, so a type needs
// only the locking method that applies to it: combos are disabled, the others set read-only.
template <class T>
T* CTRLEPROD_FRMCTRLEPF_DETALHE::caixa(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha,
                                       int largura)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA;
    const int topo = 240 + linha * ALTURA_LINHA;
    // A null caption adds no label. The caption gets at least 2760 units even over a narrow box,
    // so a box 1800 wide doesn't cut its text short.
    if (legenda) titulo(pai, legenda, esquerda, topo, std::max(largura, 2760));
    T* c = criar<T>(QString::fromLatin1(nome), esquerda, topo + 240, largura, 300, pai);
    // what the viewer shows is never stored: its boxes take no typing
    if constexpr (std::is_same_v<T, Combo>) c->setEnabled(false);
    else c->setReadOnly(true);
    return c;
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarControles()
{
    // Hidden labels serve as the screen's working state. LBLPROCESSO takes the action word, SEL
    // from the number entry and INICIAR from cancel, and LBLPSE gives CONSISTE the process number
    // for its check.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}});

    // the search area
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 2460), "SELECIONE A OPÇÃO");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 4440, 300, 7200, 300, FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 780, 3000, 330, FRAOPCAO);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 1260, 3000, 600, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 3240, 660, 5400, 1140, FRAOPCAO);
    OPTOS = legendado(criar<Opcao>("OPTOS", 120, 240, 900, 300, FRACONTROLE), "OS");
    OPTSERIE = legendado(criar<Opcao>("OPTSERIE", 1080, 240, 1300, 300, FRACONTROLE), "NR.SERIE");
    OPTCTRLI = legendado(criar<Opcao>("OPTCTRLI", 2460, 240, 1700, 300, FRACONTROLE), "CTRL INTERNO");
    // This caption is also data: the Enter key picks its message by this text, and CONSISTE passes
    // it on as the kind of number being looked up. Rewording it changes the search and not just
    // the display.
    LBLMOSTRARNR = criar<Rotulo>("LBLMOSTRARNR", 120, 660, 2400, 300, FRACONTROLE);
    LBLMOSTRARNR->setText(QStringLiteral("ORDEM DE SERVIÇO"));
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 2640, 660, 2520, 300, FRACONTROLE);
    FRASITREG = legendado(criar<Moldura>("FRASITREG", 8760, 660, 2880, 1140, FRAOPCAO), "REGISTROS");
    OPTPENDENTE = legendado(criar<Opcao>("OPTPENDENTE", 120, 360, 1300, 300, FRASITREG), "PENDENTE");
    OPTTODOS = legendado(criar<Opcao>("OPTTODOS", 1440, 360, 1300, 300, FRASITREG), "TODOS");
    // The starting options are set while no handler is attached yet, so neither assignment can
    // start a query or touch controls that are still to be created.
    OPTTODOS->setValue(true);
    OPTCTRLI->setValue(true);
    FRAIBM52S = criar<Moldura>("FRAIBM52S", 120, 1860, 5000, 540, FRAOPCAO);
    TXT52S = criar<CaixaTexto>("TXT52S", 120, 180, 4600, 300, FRAIBM52S);
    FRAIBM52S->setVisible(false);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    // the status frame
    FRAMOSTRA = criar<Moldura>("FRAMOSTRA", 120, 60, 11760, 900);
    titulo(FRAMOSTRA, "SPS", 120, 60, 600);
    titulo(FRAMOSTRA, "STATUS DA TERCERIZAÇÃO", 780, 60, 4000);
    titulo(FRAMOSTRA, "SPS", 5040, 60, 600);
    titulo(FRAMOSTRA, "STATUS DA OS", 5700, 60, 4000);
    LBLSPS_TERZ = criar<Rotulo>("LBLSPS_TERZ", 120, 300, 600, 300, FRAMOSTRA);
    LBLSTATUS_TERZ = criar<Rotulo>("LBLSTATUS_TERZ", 780, 300, 4140, 300, FRAMOSTRA);
    LBLSPS = criar<Rotulo>("LBLSPS", 5040, 300, 600, 300, FRAMOSTRA);
    LBLSTATUSMERIDANO = criar<Rotulo>("LBLSTATUSMERIDANO", 5700, 300, 4000, 300, FRAMOSTRA);
    LBLSTATUSPARADO = criar<Rotulo>("LBLSTATUSPARADO", 9780, 300, 1860, 300, FRAMOSTRA);
    for (Rotulo* r : {LBLSPS_TERZ, LBLSTATUS_TERZ, LBLSPS, LBLSTATUSMERIDANO, LBLSTATUSPARADO})
        r->setFrameShape(QFrame::Box);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1020, 11760, 7260);
    // Pages are fetched by position through the ABA_ constants, so the order of these names has to
    // agree with them. A name inserted in the middle would move the later sections onto the wrong
    // tabs.
    TABGERAL->criarAbas({"OS", "CTRLEPF", "Envio", "Remessa", "Fornecedor", "Retorno", "RMA", "Prev For", "Despesa"});
    criarAbaOrdem(TABGERAL->pagina(ABA_OS));
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF));
    criarAbaEnvio(TABGERAL->pagina(ABA_ENVIO));
    TABREMESSA = criarAbaRemessa(TABGERAL->pagina(ABA_REMESSA), {"FRACTRELPF_REMESSA", "Frame6", "Frame7", "Frame8"},
                                 {"PRENOTA-RMX", "NOTA REMESSA", "CTRLS-REMESSA", "PROTOCOLO ERM -REMESSA"}, 6720);
    criarAbaFornecedor(TABGERAL->pagina(ABA_FORNECEDOR));
    criarAbaRetorno(TABGERAL->pagina(ABA_RETORNO));
    // No action shows this tab, yet the control has to be created: MOSTRAR_OBJETOS goes through
    // the TABRMA pointer each time it hides the sections.
    TABRMA = criar<Abas>("TABRMA", 60, 60, 11520, 6720, TABGERAL->pagina(ABA_RMA));
    TABRMA->criarAbas({"RMA"});
    criarAbaPrevisao(TABGERAL->pagina(ABA_PREVISAO));
    TABFIN_DESPESA = criar<Abas>("TABFIN_DESPESA", 60, 60, 11520, 6720, TABGERAL->pagina(ABA_DESPESA));
    TABFIN_DESPESA->criarAbas({"Despesa"});
    LBLNR_DESPESA = campo(TABFIN_DESPESA->pagina(0), "LBLNR_DESPESA", "NR DESPESA", 0, 0);

    // Each entry gives the address of the member to fill, the control name, the caption and the
    // hint. The & in a caption marks its Alt-key letter, C for cancel and S for exit.
    criarBarra({
        {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA"},
        {&BTCancelar, "BTCancelar", "&Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
        {&BtSair, "BtSair", "&Sair", "PERMITI SAIR DA TELA"},
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaOrdem(QWidget* pagina)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 6720, pagina), "DADOS DA OS");
    QWidget* f = FRAORDEMSERVICO;
    LBLOS = campo(f, "LBLOS", "ORDEM DE SERVIÇO", 0, 0);
    LBLCLIENTE = campo(f, "LBLCLIENTE", "RAZÃO SOCIAL", 1, 0, 5640);
    LBLDM = campo(f, "LBLDM", "DM", 3, 0, 600);
    LBLNOMEPRODUTO = campo(f, "LBLNOMEPRODUTO", "PRODUTO", 0, 1, 5640);
    LBLcPROD = campo(f, "LBLcPROD", "CODIGO", 2, 1);
    LBLPARTN = campo(f, "LBLPARTN", "PARTN", 3, 1);
    LBLPN_CLIENTE = campo(f, "LBLPN_CLIENTE", "PN CLIENTE", 0, 2, 2040);
    // One caption string covers the four fields that follow, which is why they pass nullptr as
    // their own. The spaces inside it do the aligning, so moving or resizing one of those fields
    // means respacing this text too.
    titulo(f, "   CTRL INTERNO      SERIE PECA  FABRICANTE         SERIAL CLIENTE            SETOR/DEPTO", 2280,
           240 + 2 * ALTURA_LINHA, 9000);
    // The last argument shifts a field within its column. PN CLIENTE fills 2040 units from the
    // left margin of 120, so a shift of 2160 starts this field at 2280, the same place as the
    // shared caption above.
    LBLCTRLINTERNO = campo(f, "LBLCTRLINTERNO", nullptr, 0, 2, 1320, 2160);
    LBLSERIE = campo(f, "LBLSERIE", nullptr, 1, 2, 1800, 720);
    LBLSERIAL_CLIENTE = campo(f, "LBLSERIAL_CLIENTE", nullptr, 2, 2, 2400, 900);
    LBLSETOR = campo(f, "LBLSETOR", nullptr, 3, 2, 1800, 780);
    LBLCONTASERVICO = campo(f, "LBLCONTASERVICO", "CODIGO DO SERVIÇO", 0, 3, 5640);
    LBLSITITEM = campo(f, "LBLSITITEM", "SITUAÇÃO DO ITEM .:", 2, 3);
    LBLNOMECCSP = campo(f, "LBLNOMECCSP", "CCSP .:", 3, 3);
    LBLSTATUS_PRODUTO = campo(f, "LBLSTATUS_PRODUTO", "Sprod .:", 0, 4);
    LBLSTATUSOS = campo(f, "LBLSTATUSOS", "SITOS .:", 1, 4);
    LBLRMR = campo(f, "LBLRMR", "RMR .:", 2, 4);
    LBLNRFENTRADA = campo(f, "LBLNRFENTRADA", "FICHA ENTRADA .:", 3, 4);
    // This caption is also shared and spaced by hand, here over the entry date, entry time,
    // receiving employee and the two invoice fields of row 5. LBLDIAS on the same row has a
    // caption of its own.
    titulo(f, "    INFORMAÇOES DA ENTRADA     ORDEM DE SERVIÇO                             NOTA FISCAL ENTRADA", 120,
           240 + 5 * ALTURA_LINHA, 11000);
    LBLDATAENTRADA = campo(f, "LBLDATAENTRADA", nullptr, 0, 5, 1320);
    LBLHORAENTRADA = campo(f, "LBLHORAENTRADA", nullptr, 0, 5, 1200, 1440);
    LBLFUNCIONARIO_RCBTO = campo(f, "LBLFUNCIONARIO_RCBTO", nullptr, 1, 5, 2760);
    LBLNR_NFE = campo(f, "LBLNR_NFE", nullptr, 2, 5, 1320);
    LBLDT_NFE = campo(f, "LBLDT_NFE", nullptr, 2, 5, 1320, 1440);
    LBLDIAS = campo(f, "LBLDIAS", "TEMPO", 3, 5, 900);
    // The unit stands to the right of the LBLDIAS box: 1020 clears its width of 900 with a gap of
    // 120, and the extra 270 drops the text from the caption line to the box line.
    titulo(f, "DIAS", 120 + 3 * LARGURA_COLUNA + 1020, 240 + 5 * ALTURA_LINHA + 270, 600);
    LBLMOSTRARPNCORRETO = criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 240 + 7 * ALTURA_LINHA, 5000, 300, f);
    LBLMOSTRARPNCORRETO->setText(QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"));
    LBLPNCORRETO = criar<Rotulo>("LBLPNCORRETO", 5280, 240 + 7 * ALTURA_LINHA, 2760, 300, f);
    // codes kept beside the texts shown
    for (auto [rotulo, nome] : std::initializer_list<std::pair<Rotulo**, const char*>>{
             {&LBLCRS, "LBLCRS"},
             {&LBLCMZ, "LBLCMZ"},
             {&LBLCOBRA, "LBLCOBRA"},
             {&LBLCODPROD, "LBLCODPROD"},
             {&LBLTIPOEQUIPA, "LBLTIPOEQUIPA"},
             {&LBLcSetor, "LBLcSetor"},
             {&LBLSPROD, "LBLSPROD"},
             {&LBLCS, "LBLCS"},
             {&LBLCCSP, "LBLCCSP"},
             {&LBLSITOS, "LBLSITOS"}})
        *rotulo = criarOculto<Rotulo>(QString::fromLatin1(nome), f);
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaCtrlepf(QWidget* pagina)
{
    FRACTRELPF_TERZ = legendado(criar<Moldura>("FRACTRELPF_TERZ", 60, 60, 11520, 6720, pagina), "CTRLEPF");
    QWidget* f = FRACTRELPF_TERZ;
    LBLNR_CTRLEPF = campo(f, "LBLNR_CTRLEPF", "NR CTRLEPF", 0, 0);
    LBLIDtCTRLEPF = campo(f, "LBLIDtCTRLEPF", "TIPO DO CTRLEPF", 1, 0, 600);
    LBLTIPO_CTRLEPF = campo(f, "LBLTIPO_CTRLEPF", nullptr, 1, 0, 2100, 660);
    LBLFCDTHR_CTRLEPF = campo(f, "LBLFCDTHR_CTRLEPF", "EMITIDO POR  -DATA E HORA", 2, 0, 5640);
    // More than a display field: MOSTRAR_OBJETOS reads this text back to decide which supplier
    // tabs appear. The final 5460 is the span of the code box and the text box beside it, 660 +
    // 4800.
    LBLcCSF = campo(f, "LBLcCSF", "cCSF-CONTA DE SERVIÇO FORNECEDOR", 0, 1, 600, 0, 5460);
    LBLCONTA_SERFOR = campo(f, "LBLCONTA_SERFOR", nullptr, 0, 1, 4800, 660);
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaEnvio(QWidget* pagina)
{
    FRAENVIO = legendado(criar<Moldura>("FRAENVIO", 60, 60, 11520, 6720, pagina), "ENVIO");
    QWidget* f = FRAENVIO;
    LBLNR_ENVIO = campo(f, "LBLNR_ENVIO", "NR ENVIO", 0, 0);
    LBLFCDTHR_CTRLEPF_ENVIO = campo(f, "LBLFCDTHR_CTRLEPF_ENVIO", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    LBLcFor = campo(f, "LBLcFor", "FORNECEDOR", 0, 1, 900);
    LBLFORNECEDOR = campo(f, "LBLFORNECEDOR", nullptr, 0, 1, 6300, 1020);
    // LBLFORNECEDOR starts 1020 into column 0 and is 6300 wide, so it runs on to 7320 across the
    // following columns. The shift of 1560 keeps the OCF boxes clear of it.
    LBLNR_OCF = campo(f, "LBLNR_OCF", "OCF", 2, 1, 900, 1560);
    LBLOCF = campo(f, "LBLOCF", nullptr, 2, 1, 1920, 2520);
    GRIDRELENVIO = criar<Grade>("GRIDRELENVIO", 120, 1560, 11175, 2895, f);
    GRIDRELENVIO->setFixedCols(1);
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaFornecedor(QWidget* pagina)
{
    TABFORNECEDOR = criar<Abas>("TABFORNECEDOR", 60, 60, 11520, 6720, pagina);
    // As with the main tabs, the order of these names has to agree with the FOR_ constants, which
    // serve as page positions both when the frames are built and when the tabs are shown.
    TABFORNECEDOR->criarAbas(
        {"Posição", "Orçamento", "Descrição do Serviço", "Despesas Tercerização", "Posição Orçamento"});
    // Gives each supplier section a frame of the same size on its own page. It reads TABFORNECEDOR
    // when called, so the tabs must already have been created.
    const auto moldura = [&](const char* nome, int aba) {
        return criar<Moldura>(QString::fromLatin1(nome), 60, 60, 11280, 6180, TABFORNECEDOR->pagina(aba));
    };

    // The variable f is pointed at a new frame at the start of each section, and the fields after
    // it take that frame as parent. A field moved past the next assignment would land on another
    // tab.
    QWidget* f = FRAFORNECEDOR_POSICAO = moldura("FRAFORNECEDOR_POSICAO", FOR_POSICAO);
    LBLsREP = campo(f, "LBLsREP", "POSIÇÃO DE REPARO .:", 0, 0, 600);
    // Created directly because it shares row 0 with the code box: 120 + 600 + a gap of 60 gives
    // 780, and 480 is the box line of that row. Without caixa it has to be disabled by hand, as
    // CMBSITUACAO_ORCA is further down.
    CMBPOSICAO_REPARO = criar<Combo>("CMBPOSICAO_REPARO", 780, 480, 4800, 330, f);
    CMBPOSICAO_REPARO->setEnabled(false);
    TXTFORNECEDOR_INFORMOU = caixa<CaixaTexto>(f, "TXTFORNECEDOR_INFORMOU", "INFORMADO POR:", 0, 1, 5460);
    MSKDT_POS = caixa<MascaraEdicao>(f, "MSKDT_POS", "DATA POSIÇÃO:", 0, 2);
    MSKHR_POS = caixa<MascaraEdicao>(f, "MSKHR_POS", "HORA POSIÇÃO:", 1, 2);
    CMBPRAZO = caixa<Combo>(f, "CMBPRAZO", "PRAZO DE ENTREGA:", 0, 3, 2000);
    MSKDTPRAZO = caixa<MascaraEdicao>(f, "MSKDTPRAZO", "DATA PREVISTA:", 1, 3);
    LBLFCDTHR_IPFOR = campo(f, "LBLFCDTHR_IPFOR", "INFORMADO POR  -DATA E HORA", 0, 4, 5640);

    f = FRAFORNECEDOR_ORCA = moldura("FRAFORNECEDOR_ORCA", FOR_ORCAMENTO);
    MSKDT_ORCA = caixa<MascaraEdicao>(f, "MSKDT_ORCA", "DATA EMISSÃO:", 0, 0);
    MSKHR_ORCA = caixa<MascaraEdicao>(f, "MSKHR_ORCA", "HORA :", 1, 0);
    CMBPRAZOVAL = caixa<Combo>(f, "CMBPRAZOVAL", "VALIDADE DO ORÇAMENTO:", 0, 1, 2000);
    MSKDTVALIDA = caixa<MascaraEdicao>(f, "MSKDTVALIDA", "VALIDO ATE:", 1, 1);
    titulo(f, "OBSERVAÇÃO DO ORÇAMENTO", 120, 1440, 6000);
    // The multi-line boxes are also made without caixa, so each needs its own read-only call or
    // the user could type into a screen that saves nothing.
    TXTOBSORCAMENTO = criar<CaixaTextoMultilinha>("TXTOBSORCAMENTO", 120, 1680, 11000, 1200, f);
    TXTOBSORCAMENTO->setReadOnly(true);

    f = FRAFORNECEDOR_DESCRSERV = moldura("FRAFORNECEDOR_DESCRSERV", FOR_DESCRICAO);
    titulo(f, "DESCRIÇÃO SERVIÇO", 120, 240, 6000);
    TXTDESCRICAO_SERVOFICINA = criar<CaixaTextoMultilinha>("TXTDESCRICAO_SERVOFICINA", 120, 480, 11000, 1800, f);
    TXTDESCRICAO_SERVOFICINA->setReadOnly(true);

    f = FRAFORNECEDOR_DESPESASTERZ = moldura("FRAFORNECEDOR_DESPESASTERZ", FOR_DESPESAS);
    LBLvSERV = campo(f, "LBLvSERV", "VALOR DE SERVIÇO R$ .:", 0, 0, 1800);
    TXTvDESCONTO = caixa<CaixaTexto>(f, "TXTvDESCONTO", "VALOR DE DESCONTO R$ .:", 0, 1, 1800);
    LBLvTerz = campo(f, "LBLvTerz", "VALOR DE TERCERIZAÇÃO R$ .:", 0, 2, 1800);
    TXTvFrete = caixa<CaixaTexto>(f, "TXTvFrete", "VALOR DE FRETE R$ .:", 0, 3, 1800);
    TXTvOUTROS = caixa<CaixaTexto>(f, "TXTvOUTROS", "VALOR OUTROS R$ .:", 0, 4, 1800);
    TXTvDESC = caixa<CaixaTexto>(f, "TXTvDESC", "VALOR  DESC R$ .:", 0, 5, 1800);
    LBLvFATURA = campo(f, "LBLvFATURA", "VALOR DA FATURA R$ .:", 0, 6, 1800);

    f = FRAPOSICAOCLIENTE = moldura("FRAPOSICAOCLIENTE", FOR_POSICAO_CLIENTE);
    LBLSITORCA = campo(f, "LBLSITORCA", "SITUAÇÃO DO ORÇAMENTO", 0, 0, 600);
    CMBSITUACAO_ORCA = criar<Combo>("CMBSITUACAO_ORCA", 780, 480, 4800, 330, f);
    CMBSITUACAO_ORCA->setEnabled(false);
    TXTCLIENTEINFORMOU =
        caixa<CaixaTexto>(f, "TXTCLIENTEINFORMOU", "RESPONSAVEL DO CLIENTE PELA POSIÇÃO .:", 0, 1, 5460);
    MSKDT_PCLI = caixa<MascaraEdicao>(f, "MSKDT_PCLI", "DATA POSIÇÃO DO CLIENTE:", 0, 2);
    MSKHR_PCLI = caixa<MascaraEdicao>(f, "MSKHR_PCLI", "HORA :", 1, 2);
    TXTDOCUMENTO = caixa<CaixaTexto>(f, "TXTDOCUMENTO", "DOCUMENTO DE APROVAÇÃO.:", 0, 3, 5460);
    LBLFCDTHR_IPCLI = campo(f, "LBLFCDTHR_IPCLI", "POSICIONADO  POR  -DATA E HORA", 0, 4, 5640);

    for (MascaraEdicao* m : {MSKDT_POS, MSKDTPRAZO, MSKDT_ORCA, MSKDTVALIDA, MSKDT_PCLI})
        m->setMaskValue(QStringLiteral("##/##/####"));
    // Masks are given out by these two lists and not where the boxes are created. A new date or
    // time box has to be added to the matching list, or it will have no mask.
    for (MascaraEdicao* m : {MSKHR_POS, MSKHR_ORCA, MSKHR_PCLI}) m->setMaskValue(QStringLiteral("##:##:##"));
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaRetorno(QWidget* pagina)
{
    // These fields are created for every record, but the SEL layout opens their tab only when
    // FLAG_RETORNO is S.
    FRACTRELPF_RETORNO =
        legendado(criar<Moldura>("FRACTRELPF_RETORNO", 60, 60, 11520, 6720, pagina), "NOTA FISCAL REMESSA");
    QWidget* f = FRACTRELPF_RETORNO;
    LBLRMR_NFRMT = campo(f, "LBLRMR_NFRMT", "RMR", 0, 0);
    LBLFCDTHR_CTRLEPF_RETORNO = campo(f, "LBLFCDTHR_CTRLEPF_RETORNO", "RMERC-EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    LBLNOTA_RETORNO = campo(f, "LBLNOTA_RETORNO", "NOTA FISCAL DE RETORNO", 0, 1, 5640);
    LBLFCDTHR_CTRLEPF_RETORNO_XML = campo(f, "LBLFCDTHR_CTRLEPF_RETORNO_XML", "XML-ENTRADA DO COCUMENTO FISCAL USUARIO -DATA E HORA", 0, 2, 8520);
    LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC = campo(f, "LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", "RMR--RECEBIMENTO-ENVIADO POR  -DATA E HORA", 0, 3, 8520);
    LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO = campo(f, "LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", "RMR--RECEBIDO  POR  -DATA E HORA", 0, 4, 8520);
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::criarAbaPrevisao(QWidget* pagina)
{
    // The list frame and the FRAPREVISAO frame created below have the same parent, position and
    // size, so only one of them may be visible at a time. The SEL layout starts with the list.
    FRAPREVISAO_SEL = criar<Moldura>("FRAPREVISAO_SEL", 60, 60, 11520, 6720, pagina);
    GRIDPREVFOR = criar<Grade>("GRIDPREVFOR", 120, 240, 11280, 3900, FRAPREVISAO_SEL);
    GRIDPREVFOR->setFixedCols(1);
    GRIDPREVFOR->setBackColorBkg(0x80C0FF);
    titulo(FRAPREVISAO_SEL, "TOTAL DE ITEMS", 120, 4260, 1800);
    LBLITEM = criar<Rotulo>("LBLITEM", 1980, 4260, 900, 300, FRAPREVISAO_SEL);
    LBLITEM->setFrameShape(QFrame::Box);
    FRAINFOSEL =
        legendado(criar<Moldura>("FRAINFOSEL", 120, 4680, 11280, 1860, FRAPREVISAO_SEL), "DETALHE DO ITEM SELECIONADO");
    titulo(FRAINFOSEL, "ITEM SELECIONADO", 120, 240, 3000);
    LBLITEMSEL = campo(FRAINFOSEL, "LBLITEMSEL", nullptr, 0, 1, 900);
    LBLDATA_INFO = campo(FRAINFOSEL, "LBLDATA_INFO", nullptr, 0, 1, 1320, 1020);
    LBLFORNECEDOR_INFO = campo(FRAINFOSEL, "LBLFORNECEDOR_INFO", nullptr, 1, 1, 5640);
    LBLNR_PRTF = criarOculto<Rotulo>(QStringLiteral("LBLNR_PRTF"), FRAINFOSEL);
    BTDETALHAR = criar<Botao>("BTDETALHAR", 8880, 780, 1100, 480, FRAINFOSEL);
    BTDETALHAR->setText(QStringLiteral("Detalhar"));
    BTANULARSEL = criar<Botao>("BTANULARSEL", 10080, 780, 1100, 480, FRAINFOSEL);
    BTANULARSEL->setText(QStringLiteral("Anular"));
    BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));

    FRAPREVISAO = legendado(criar<Moldura>("FRAPREVISAO", 60, 60, 11520, 6720, pagina), "PREVISÃO TECNICA DE CONSERTO");
    QWidget* f = FRAPREVISAO;
    LBLDT_INFO = campo(f, "LBLDT_INFO", "DATA INFO:", 0, 0, 1320);
    LBLFORINFORMOU_PREVISAO =
        campo(f, "LBLFORINFORMOU_PREVISAO", "INFORMADO POR FUNCIONARIO DO FORNECEDOR", 1, 0, 5640);
    titulo(f, "OBSERVAÇÃO DO FORNECEDOR", 120, 240 + ALTURA_LINHA, 5000);
    // several lines of the supplier's note, shown as they were written
    LBLOBS_PRTF = criar<Rotulo>("LBLOBS_PRTF", 120, 480 + ALTURA_LINHA, 11160, 1500, f);
    LBLOBS_PRTF->setFrameShape(QFrame::Box);
    LBLOBS_PRTF->setWordWrap(true);
    LBLOBS_PRTF->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The supplier's note box is 1500 units tall and begins just under the caption of row 1, so
    // the grid fields resume at row 4 to stay below it.
    LBLDT_PRTF = campo(f, "LBLDT_PRTF", "DATA PREVISTA:", 0, 4, 1320);
    LBLMEIO_INFO = campo(f, "LBLMEIO_INFO", "TIPO DE INFORMAÇÃO:", 1, 4, 3600);
    LBLcMinfo = criarOculto<Rotulo>(QStringLiteral("LBLcMinfo"), f);
    LBLFCDTHR_PREVFOR = campo(f, "LBLFCDTHR_PREVFOR", "EMITIDO POR  -DATA E HORA", 0, 5, 5640);
    BTANULA_INFO = criar<Botao>("BTANULA_INFO", 10080, 240 + 5 * ALTURA_LINHA, 1100, 480, f);
    BTANULA_INFO->setText(QStringLiteral("Anular"));
    BTANULA_INFO->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    OPTOS->Click = [this] { OPTOS_Click(); };
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    OPTPENDENTE->Click = [this] { OPTPENDENTE_Click(); };
    OPTTODOS->Click = [this] { OPTTODOS_Click(); };
    // The key code is passed by reference so that the handler can refuse a key by setting it to 0.
    // A lambda taking it by value would lose that change and let every key through.
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    GRIDPREVFOR->Click = [this] { GRIDPREVFOR_Click(); };
    BTDETALHAR->Click = [this] { BTDETALHAR_Click(); };
    BTANULARSEL->Click = [this] { BTANULARSEL_Click(); };
    BTANULA_INFO->Click = [this] { BTANULA_INFO_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCancelar->Click = [this] { BTCancelar_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF_DETALHE::Form_Load()
{
    trap("Y-0303-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // The form's name goes into the global before the first action starts, so code run by that
        // action already finds this screen as the current one.
        G_FORM_ATUAL = QStringLiteral("CTRL EPF-DETALHE");
        irPara("INICIAR");
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("Y-0303-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(303); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::INICIAR_TELA()
{
    iniciarTela("Y-0303-00002", {"SEL", "SELOFICINA", "TERCERIZAR", "AUTORIZAR RMA"});
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::LIMPAR_CAMPOS()
{
    // a new record display empties the record's sections itself (limparRegistro)
    trap("Y-0303-00003", "LIMPAR_CAMPOS", [] {});
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_COMBO()
{
    trap("Y-0303-00004", "CARREGAR_COMBO", [this] {
        // The list is refilled only on INICIAR, so the user's choice lasts through the later
        // actions. Clearing it first keeps a restart from adding the three items again. Their
        // wording has to match the comparisons in CMBOPCAO_Click exactly.
        if (!acaoEh("INICIAR")) return;
        CMBOPCAO->Clear();
        for (const char* item : {"OS", "NUMERO DE SERIE", "CONTROLE INTERNO"})
            CMBOPCAO->AddItem(QString::fromUtf8(item));
        CMBOPCAO->setTextValue(QStringLiteral("CONTROLE INTERNO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_BOTOES()
{
    trap("Y-0303-00005", "MOSTRAR_BOTOES", [this] {
        BtSair->setVisible(true);
        // On the starting action there is nothing to go back to, so cancel is offered only from
        // the next action on.
        BTCancelar->setVisible(!acaoEh("INICIAR"));
        BTAJUDA->setVisible(true);
    });
}

// Builds the layout of the current action by hiding everything first and then showing what that
// action needs, so nothing is left over from the previous one. An action word with no branch here
// shows just the buttons. A new section has to be added to the hiding lists as well as to its
// branch.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_OBJETOS()
{
    trap("Y-0303-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, GRIDDADOS, CMBOPCAO, LBLAJUDA, FRACONTROLE, FRAMOSTRA, TABGERAL})
            w->setVisible(false);
        // A tab and the frame inside it are hidden separately, so showing a section takes both
        // steps: making the tab visible and making its frame visible.
        for (int aba = 0; aba < TABGERAL->Tabs(); ++aba) TABGERAL->setTabVisible(aba, false);
        for (int aba = 0; aba < TABFORNECEDOR->Tabs(); ++aba) TABFORNECEDOR->setTabVisible(aba, false);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FRAORDEMSERVICO, FRACTRELPF_TERZ, FRAENVIO, TABREMESSA, TABFORNECEDOR, FRAFORNECEDOR_POSICAO,
                 FRAFORNECEDOR_ORCA, FRAFORNECEDOR_DESCRSERV, FRAFORNECEDOR_DESPESASTERZ, FRAPOSICAOCLIENTE,
                 FRACTRELPF_RETORNO, TABRMA, FRAPREVISAO, FRAPREVISAO_SEL, FRAINFOSEL})
            w->setVisible(false);

        if (acaoEh("INICIAR")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            // The process text has to be in place before CMBSEL_Click runs. The handler is called
            // directly, as if the user had picked the process, and it passes INFORMAR as the
            // action to follow, so the starting layout leads straight on to the number entry.
            CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PROCESSO_INICIAL));
            setTabIndex(TXTNUMERO, 0);
            CMBSEL_Click();
        } else if (acaoEh("INFORMAR")) {
            FRAOPCAO->setVisible(true);
            CMBOPCAO->setVisible(true);
            GRIDDADOS->setVisible(true);
            // Puts the grid back to the position and height it was created with, in case they were
            // changed meanwhile, before its contents are adjusted to it.
            setTop(*GRIDDADOS, 2640);
            setHeight(*GRIDDADOS, 5655);
            AJUSTAR_GRIDFLUXOTRABALHO();
            FRACONTROLE->setVisible(true);
            // Each entry into this action begins with the internal control number. If that option
            // is already on, setting it again would change nothing, so its handler is called
            // directly to restore the caption and colour and to empty the number.
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
            setTabIndex(TXTNUMERO, 0);
        } else if (acaoEh("SEL")) {
            FRAMOSTRA->setVisible(true);
            TABGERAL->setVisible(true);
            mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
            mostrarAba(TABGERAL, ABA_CTRLEPF, {FRACTRELPF_TERZ});
            mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
            CARREGAR_GRIDCTRLEPFENVIO_DETALHE();
            mostrarAba(TABGERAL, ABA_REMESSA, {TABREMESSA});
            mostrarAba(TABGERAL, ABA_FORNECEDOR, {TABFORNECEDOR});
            // The decision is taken from the label's text, so the record has to be written to the
            // screen before this layout runs.
            const bool semContrato = plataforma::Conta::lido(LBLcCSF->text()) == CONTA_SEM_CONTRATO;
            const std::pair<int, QWidget*> fornecedor[] = {{FOR_POSICAO, FRAFORNECEDOR_POSICAO},
                                                           {FOR_ORCAMENTO, FRAFORNECEDOR_ORCA},
                                                           {FOR_DESCRICAO, FRAFORNECEDOR_DESCRSERV},
                                                           {FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ},
                                                           {FOR_POSICAO_CLIENTE, FRAPOSICAOCLIENTE}};
            for (const auto& [aba, moldura] : fornecedor) {
                const bool sempre = aba == FOR_POSICAO || aba == FOR_DESCRICAO;
                // Position and service description are shown for every record; the other three
                // need the account without contract. With CONTA_SEM_CONTRATO in LBLcCSF all five
                // tabs appear, with another account just those two.
                if (!sempre && !semContrato) continue;
                TABFORNECEDOR->setTabVisible(aba, true);
                moldura->setVisible(true);
            }
            // The tab is selected after the visibility loop and is one that is shown in every
            // case, so the user never starts on a hidden page.
            TABFORNECEDOR->setTab(FOR_POSICAO);
            if (FLAG_RETORNO == QLatin1String("S")) mostrarAba(TABGERAL, ABA_RETORNO, {FRACTRELPF_RETORNO});
            // The forecast list is loaded only for a record flagged S; otherwise both the tab and
            // its loading are skipped.
            if (FLAG_PREVFOR == QLatin1String("S")) {
                mostrarAba(TABGERAL, ABA_PREVISAO, {FRAPREVISAO_SEL});
                CARREGAR_GRIDPREVFOR();
            }
            // the RMA and expense tabs have no screen of their own here: they stay hidden
            TABGERAL->setTab(ABA_OS);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CMBSEL_Click()
{
    trap("Y-0303-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CMBOPCAO_Click()
{
    trap("Y-0303-00010", "CMBOPCAO_Click", [this] {
        const QString opcao = CMBOPCAO->text();
        // An empty choice leaves before anything is hidden, so the entry controls stay as they
        // were.
        if (opcao.isEmpty()) return;
        // The number box is hidden here and comes back through escolherChave, called by the option
        // handler below. A text that matches none of the three choices leaves the number entry
        // hidden.
        TXTNUMERO->setVisible(false);
        TXT52S->setVisible(false);
        LBLMOSTRARNR->setVisible(true);
        TXTNUMERO->clear();
        FRACONTROLE->setVisible(false);
        FRAIBM52S->setVisible(false);
        FRASITREG->setVisible(true);
        if (opcao == QLatin1String("CONTROLE INTERNO")) {
            FRACONTROLE->setVisible(true);
            OPTCTRLI_Click();
        } else if (opcao == QLatin1String("NUMERO DE SERIE")) {
            FRACONTROLE->setVisible(true);
            OPTSERIE_Click();
        } else if (opcao == QLatin1String("OS")) {
            FRACONTROLE->setVisible(true);
            OPTOS_Click();
        }
    });
}

// Shared by the three option handlers, this switches the number entry to another kind of key. The
// caption it writes is what the Enter key and CONSISTE later read, and the combo is set to the
// same text because the key filter looks there to decide whether letters are allowed.
void CTRLEPROD_FRMCTRLEPF_DETALHE::escolherChave(const char* legenda, long long cor, bool esvaziar, bool focar)
{
    FRASITREG->setVisible(true);
    LBLMOSTRARNR->setText(QString::fromUtf8(legenda));
    CMBOPCAO->setTextValue(LBLMOSTRARNR->text());
    LBLMOSTRARNR->setBackColor(cor);
    TXTNUMERO->setVisible(true);
    if (esvaziar) TXTNUMERO->clear();
    if (focar) SetFocus(TXTNUMERO);
}

// The option handlers keep no error code of their own: a failure reports the code stored last.
void CTRLEPROD_FRMCTRLEPF_DETALHE::OPTOS_Click()
{
    // This is the only kind that asks for the focus, and not during INICIAR, while the layout is
    // still being set up. A number typed earlier is dropped.
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO,
             [this] { escolherChave("ORDEM DE SERVIÇO", 0xC0FFFF, true, !acaoEh("INICIAR")); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::OPTSERIE_Click()
{
    // The only kind that keeps what is already in the number box; the other two empty it.
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO, [this] { escolherChave("NUMERO DE SERIE", 0xFFFFC0, false, false); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::OPTCTRLI_Click()
{
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO, [this] { escolherChave("CONTROLE INTERNO", 0xC0FFC0, true, false); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::OPTPENDENTE_Click()
{
    // Changing between pending and all repeats the query at once. CONSISTE is not run again, so
    // the order number and G_VER stay as the last check left them.
    trap("Y-0303-00020", "OPTPENDENTE_Click", [this] { CARREGAR_GRIDCONSULTA(); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::OPTTODOS_Click()
{
    trap("Y-0303-00021", "OPTTODOS_Click", [this] { CARREGAR_GRIDCONSULTA(); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // Enter starts the search, Backspace and digits pass, and the rest depends on the kind of
    // number. Setting KeyAscii to 0 discards the key before it reaches the box.
    trap("Y-0303-00022", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            const QString tipo = LBLMOSTRARNR->text();
            if (TXTNUMERO->text().isEmpty()) {
                if (tipo == QStringLiteral("ORDEM DE SERVIÇO"))
                    ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
                else if (tipo == QLatin1String("CONTROLE INTERNO"))
                    ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"));
                else if (tipo == QLatin1String("NUMERO DE SERIE"))
                    ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"));
                return;
            }
            // The action word has to be SEL before CONSISTE is called, because CONSISTE returns
            // without checking anything under another action. The grid is then loaded unless the
            // check left VER in G_VER.
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            if (G_VER != QLatin1String("VER")) CARREGAR_GRIDCONSULTA();
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        // Comma and period are refused ahead of the test for free text, so they can't be typed
        // into a serial number either.
        if (KeyAscii == ',' || KeyAscii == '.') {
            KeyAscii = 0;
            return;
        }
        const QString opcao = CMBOPCAO->text();
        const bool livre = opcao == QLatin1String("NUMERO DE SERIE") || opcao == QLatin1String("IBM 52S");
        if (livre) return;
        // the internal control number's letter, only as the first character
        const bool primeiro = TXTNUMERO->cursorPosition() == 0 && !TXTNUMERO->text().contains(QLatin1Char('P'));
        // With the box empty, P is accepted and digits may follow, as in P123. A P typed after the
        // 1 is refused because the cursor is no longer at the start, and a second one at the start
        // because the text already holds a P. A lowercase p is refused too.
        if (KeyAscii != 'P' || !primeiro) KeyAscii = 0;
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CONSISTE()
{
    trap("Y-0303-00007", "CONSISTE", [this] {
        // Cleared before the action test, so the caller never acts on a result left by an earlier
        // number, even when nothing is checked this time.
        G_VER.clear();
        if (!acaoEh("SEL")) return;
        // The old order number goes first, so a check that fails partway can't leave the previous
        // order on the screen as if it were the answer.
        LBLOS->clear();
        QString numero = TXTNUMERO->text();
        // The order number returned by the check is stored as text in LBLOS. The number passed in
        // is a local copy, so changes made to it don't reach TXTNUMERO. An empty or non-numeric
        // LBLPSE converts to process 0.
        LBLOS->setText(
            QString::number(services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), LBLMOSTRARNR->text(), numero)));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTAJUDA_Click()
{
    trap("Y-0303-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTCancelar_Click()
{
    trap("Y-0303-00101", "BTCancelar_Click", [this] {
        // The action word is reset before INICIAR_TELA because the layout and the combo loading
        // depend on it. Calling it first would rebuild the screen for the action being cancelled.
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        TXTNUMERO->clear();
        INICIAR_TELA();
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BtSair_Click()
{
    trap("Y-0303-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace external_repair
