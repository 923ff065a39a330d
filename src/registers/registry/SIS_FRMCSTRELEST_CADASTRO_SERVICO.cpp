/*
 * Runs the search screen of the service product register and lists the matching products in a
 * grid, for the three opening contexts of consultation, report and statistics. The screen moves
 * between named states through irPara: it starts in INICIAR, a process chosen in CMBSEL leads to
 * INFORMAR or CONSULTAR, and a report chosen in CMBOPCAO leads on to RELATORIO. The emAcao tests
 * decide which frames, tabs, lists and buttons each state offers. Codes chosen along the way are
 * kept as text in labels, which the later steps read back. A search passes CONSISTE first, then
 * gathers those labels and the date boxes into a FiltroRegistro and fills the grid from the rows
 * returned.
 */
#include "SIS_FRMCSTRELEST_CADASTRO_SERVICO.h"
#include "registers/codigos.h"

#include "registro_servico.h"

#include "services/combos.h"
#include "services/listas_relatorio.h"
#include "services/consultas_gerais.h"
#include "platform/globais.h"
#include "platform/texto.h"

#include <map>

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The reports searched as soon as they are chosen; the others offer Pesquisar once a parameter is.
bool pesquisaNaEntrada(const QString& cREL)
{
    // The label text is parsed to a code before comparing, so the two reports are matched by code
    // and not by their wording in the list.
    const auto relatorio = plataforma::Codigo::lido(cREL);
    return relatorio == CREL_PENDENCIA_REPARO || relatorio == CREL_BACKLOG;
}

const QString FORMULARIO = QStringLiteral("RELATORIO CADSERVICO");

// The identity of each opening context: procedure code, window caption, title.
struct Identidade {
    // Compared with LBLOUTROFORM, which Form_Load fills from G_CONTEXTO, so it must match the
    // opener's text exactly.
    const char* contexto;
    plataforma::Procedimento prc;
    const char* legenda;
    const char* titulo;
};
// The captions and titles hold accented letters as UTF-8 bytes, so readers must decode them with
// fromUtf8; fromLatin1 would turn the two bytes of "Ç" into two characters.
constexpr Identidade IDENTIDADES[] = {
    {"CSTA", PRC_CONSULTA_CADASTRO_SERVICO, "Consultar Cadastro Serviço", "CONSULTAR CADASTRO SERVIÇO"},
    {"REL", PRC_RELATORIO_CADASTRO_SERVICO, "Relatorio Cadastro Serviço", "RELATORIO DE CADASTRO SERVIÇO"},
    {"EST SERV", PRC_ESTATISTICA_SERVICO, "Estatistica Cadastro Serviço", "ESTATISTICA DE CADASTRO SERVIÇO"},
};

// The panel's procedures under this screen's error codes.
QString codigoDoPainel(int numero)
{
    // Keyed by the panel's own procedure number, so 32 reports as "S-0207-00006". The map is
    // static and built once, on the first call.
    static const std::map<int, const char*> codigos = {
        {29, "S-0207-00009"}, {30, "S-0207-00010"},  {31, "S-0207-00012"}, {32, "S-0207-00006"},
        {33, "S-0207-00007"}, {34, "S-0207-00008"},  {35, "S-0207-00009"}, {36, "S-0207-00010"},
        {37, "S-0207-00011"}, {38, "S-0207-000012"}, {39, "S-0207-00013"}};
    // A number outside the table gives an empty code instead of failing, so a procedure added to
    // the panel needs its entry here to be reported under a code.
    const auto c = codigos.find(numero);
    return c == codigos.end() ? QString() : QString::fromLatin1(c->second);
}

// Reads a code label as a filter value: an empty label means nothing was chosen and gives no
// value, while "12" gives 12. The distinction matters because 0 would be a code to search for, not
// the absence of one.
std::optional<long long> codigo(const QLabel* r)
{
    return r->text().isEmpty() ? std::nullopt : texto::lerInteiro(r->text());
}

// The grid's layout.
const Coluna COLUNAS[] = {
    {"CODPROD", 1000, CENTRO},        {"CODIGO", 1000, CENTRO},        {"DESCRIÇÃO DO PRODUTO", 6000, ESQUERDA},
    {"PN CLIENTE", 2000, ESQUERDA},   {"EQUIPAMENTO", 3000, ESQUERDA}, {"CLASSE DO PRODUT0", 3000, ESQUERDA},
    {"FABRICANTE", 6000, ESQUERDA},   {"MARCA", 4000, ESQUERDA},       {"DM", 800, CENTRO},
    {"Departamento", 3000, ESQUERDA}, {"Setor", 2000, ESQUERDA},       {"NCM", 1000, CENTRO},
};

}  // namespace

// Builds all the controls once, hidden state labels included; the states later only show, hide and
// fill them. The order of the steps follows the parents: a frame or tab has to exist before the
// controls placed in it.
SIS_FRMCSTRELEST_CADASTRO_SERVICO::SIS_FRMCSTRELEST_CADASTRO_SERVICO()
    : TelaCadastro(QStringLiteral("SIS_FRMCSTRELEST_CADASTRO_SERVICO")),
      painel(*this, codigoDoPainel, [] {
          // The variant is built in a lambda called on the spot because painel needs it complete
          // in the initializer list, while nomeLimparCodigo is set by name after the braces.
          PainelProduto::Variante v{"FRATIPODEESTOQUE", false, LeituraProduto::Produto, true};
          v.nomeLimparCodigo = "LBLMCSTCODIGO_Click ";
          return v;
      }())
{
    setWindowTitle("RELATORIOS CADASTRO SERVICO");
    // every key typed on the screen reaches its control in upper case
    keyPreview = true;
    // the process and option lists as wide as their longest entries; the heading beside them
    // gives the room up
    criarQuadroProcessos(120, 60, 7380, 1070, 3720);
    // FRAOPCAO and LBLAJUDA are used from here on, so criarQuadroProcessos has to run before these
    // lines.
    CMBOPCAO = criar<Combo>("CMBOPCAO", 3960, 300, 3360, 330, FRAOPCAO);
    // the help takes the frame's whole inside, its longest text on two lines
    LBLAJUDA->setGeometry(px(90), px(650), px(7200), px(390));
    LBLAJUDA->setWordWrap(true);
    // These labels are the screen's memory and are not meant to be seen: LBLOUTROFORM keeps the
    // opening context and LBLcREL the code of the chosen report, which the display and button
    // routines read back.
    ocultos(nullptr, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLOUTROFORM, "LBLOUTROFORM"},
                      {&LBLcREL, "LBLcREL"},
                      {&LBLPRINT, "LBLPRINT"},
                      {&LBLSPS, "LBLSPS"}});
    FRADADOS = criar<Moldura>("FRADADOS", 7560, 60, 4320, 1070);
    // the longer titles run over two lines in the room the lists leave
    LBLMDADOS = criar<Rotulo>("LBLMDADOS", 120, 300, 4080, 700, FRADADOS);
    LBLMDADOS->setFontSize(12);
    LBLMDADOS->setWordWrap(true);

    // The ABA_ constants address the tabs by position, so the order of the acrescentarAba calls
    // below must stay in step with them; a tab inserted in the middle would make setTabVisible act
    // on its neighbour.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1140, 11760, 6900);
    criarPesquisa(TABGERAL->acrescentarAba("Pesquisar"));
    FRAFILTRAR_DETALHES =
        criar<Moldura>("FRAFILTRAR_DETALHES", 60, 60, 11520, 6300, TABGERAL->acrescentarAba(" Filtrar Detalhes"));
    FRAFILTRAR_DETALHES->setTitle(QStringLiteral("DETALHES DO SERVIÇO"));
    criarFiscal(TABGERAL->acrescentarAba("Fiscal"));
    criarDetalhe(TABGERAL->acrescentarAba("Informacoes"));
    criarAgrupamento(TABGERAL->acrescentarAba(QStringLiteral("Sintético")));
    criarResultado(TABGERAL->acrescentarAba("Resultado"));

    criarBotoes({{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                 {&BtImp, "BtImp", "&Imprimir"},
                 {&BTEXCEL, "BTEXCEL", "&Exportar"},
                 {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                 {&BTAJUDA, "BTAJUDA", "&Ajuda"},
                 {&BtSair, "BtSair", "&Sair"}});
    // Comes last because it dereferences the controls made above, those of the cascade and the
    // panel's callback included.
    ligarEventos();
}

// Places a list with its heading above it. The heading takes the list's name with another prefix,
// so CMBNOME_DEPTO gets LBLMNOME_DEPTO, and the list sits 285 units lower: topo 220 puts it at
// 505. Callers that set a code label beside the list allow for that offset.
Combo* SIS_FRMCSTRELEST_CADASTRO_SERVICO::combo(QWidget* pai, const char* nome, const QString& titulo, int esquerda,
                                                int topo, int largura)
{
    // An empty title makes no heading, but the list keeps its offset of 285 below topo.
    if (!titulo.isEmpty())
        rotuloFixo(pai, (QByteArray("LBLM") + QByteArray(nome).mid(3)).constData(), titulo, esquerda, topo, largura);
    return criar<Combo>(nome, esquerda, topo + 285, largura, 330, pai);
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::criarPesquisa(QWidget* pagina)
{
    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 60, 60, 11520, 6300, pagina);

    FRADEPTO_SETOR = criar<Moldura>("FRADEPTO_SETOR", 120, 120, 3600, 1500, FRAPESQUISA);
    FRADEPTO_SETOR->setTitle("DEPARTAMENTO / SETOR");
    CMBNOME_DEPTO = combo(FRADEPTO_SETOR, "CMBNOME_DEPTO", "DEPARTAMENTO", 120, 220, 2600);
    LBLcDepto = criar<Rotulo>("LBLcDepto", 2800, 540, 700, 285, FRADEPTO_SETOR);
    CMBNOME_SETOR = combo(FRADEPTO_SETOR, "CMBNOME_SETOR", "SETOR", 120, 840, 2600);
    LBLcSetor = criar<Rotulo>("LBLcSetor", 2800, 1160, 700, 285, FRADEPTO_SETOR);

    FRAFORMA_PRODUTO = criar<Moldura>("FRAFORMA_PRODUTO", 120, 1680, 3600, 4500, FRAPESQUISA);
    FRAFORMA_PRODUTO->setTitle("FORMAÇÃO DO PRODUTO");
    // the manufacturer's identifier is not shown here
    criarCascata(*this, FRAFORMA_PRODUTO,
                 {.topo = 240, .passo = 820, .largura = 2600, .esquerdaCodigo = 2800, .larguraCodigo = 700});
    // brand, type and class are offered by the choice above them
    for (auto n : {CascataProduto::Nivel::Marca, CascataProduto::Nivel::Equipamento, CascataProduto::Nivel::Classe})
        cascata.ocultar(n);

    FRARELATORIO = criar<Moldura>("FRARELATORIO", 3840, 120, 3700, 2400, FRAPESQUISA);
    FRARELATORIO->setTitle(QStringLiteral("Opçoes de Relatorio"));
    OPTSINTETICO = criar<Opcao>("OPTSINTETICO", 120, 260, 1600, 285, FRARELATORIO);
    OPTSINTETICO->setText("Sintetico");
    OPTANALITICO = criar<Opcao>("OPTANALITICO", 1800, 260, 1600, 285, FRARELATORIO);
    OPTANALITICO->setText("Analitico");
    // Analytic is the starting choice, so CONSISTE asks for no grouping until the user switches to
    // synthetic.
    OPTANALITICO->setChecked(true);
    CMBRELATORIO = combo(FRARELATORIO, "CMBRELATORIO", "RELATORIO", 120, 600, 1600);
    CMBGRID = combo(FRARELATORIO, "CMBGRID", "GRID", 1800, 600, 1700);
    CMBORDENAR = combo(FRARELATORIO, "CMBORDENAR", "ORDENAR POR", 120, 1320, 3380);

    FRADATAS = criar<Moldura>("FRADATAS", 3840, 2580, 3700, 2400, FRAPESQUISA);
    FRADATAS->setTitle("Tempo");
    CMBFILTRO = combo(FRADATAS, "CMBFILTRO", "FILTRAR", 120, 240, 1600);
    CMBDATA = combo(FRADATAS, "CMBDATA", "TIPO DATA", 1800, 240, 1700);
    CMBANO = criar<Combo>("CMBANO", 120, 1300, 1000, 330, FRADATAS);
    CMBPB = criar<Combo>("CMBPB", 1200, 1300, 1000, 330, FRADATAS);
    // The year and period lists and the start and end dates begin hidden; at first only MSKDATA is
    // on view.
    CMBANO->hide();
    CMBPB->hide();
    MSKDATA = criar<MascaraEdicao>("MSKDATA", 120, 960, 1600, 330, FRADATAS);
    MSKDATAINICIO = criar<MascaraEdicao>("MSKDATAINICIO", 120, 1600, 1600, 330, FRADATAS);
    MSKDATAFIM = criar<MascaraEdicao>("MSKDATAFIM", 1800, 1600, 1600, 330, FRADATAS);
    // All three boxes share one mask of two, two and four digits, and the search receives their
    // text as it stands, not a converted date.
    for (MascaraEdicao* m : {MSKDATA, MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue("##/##/####");
    MSKDATAINICIO->hide();
    MSKDATAFIM->hide();

    FRAFORMACODIGO = criar<Moldura>("FRAFORMACODIGO", 3840, 5040, 3700, 1140, FRAPESQUISA);
    FRAFORMACODIGO->setTitle("REGRA PARTNUMBER");
    CMBPARTN = criar<Combo>("CMBPARTN", 120, 360, 2600, 330, FRAFORMACODIGO);
    LBLcPARTN = criar<Rotulo>("LBLcPARTN", 2800, 400, 700, 285, FRAFORMACODIGO);

    painel.criar(FRAPESQUISA, 7680, 120, 3720);
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::criarFiscal(QWidget* pagina)
{
    FRAFISCAL = criar<Moldura>("FRAFISCAL", 60, 60, 11520, 6300, pagina);
    CMBUNIDADE_TRIB = combo(FRAFISCAL, "CMBUNIDADE_TRIB", QStringLiteral("UNIDADE TRIBUTÁVEL"), 120, 240);
    // the three code lists as wide as their longest name (the possession's)
    CMBORIGEMPRODUTO = combo(FRAFISCAL, "CMBORIGEMPRODUTO", "ORIGEM DO PRODUTO", 120, 960, 5400);
    LBLORIG = criar<Rotulo>("LBLORIG", 5640, 1280, 700, 285, FRAFISCAL);
    CMBTIPOITEM = combo(FRAFISCAL, "CMBTIPOITEM", "TIPO DO ITEM", 120, 1680, 5400);
    LBLTIPOITEM = criar<Rotulo>("LBLTIPOITEM", 5640, 2000, 700, 285, FRAFISCAL);
    CMBCODPOSE = combo(FRAFISCAL, "CMBCODPOSE", "POSSE", 120, 2400, 5400);
    LBLCODPOSSE = criar<Rotulo>("LBLCODPOSSE", 5640, 2720, 700, 285, FRAFISCAL);
    int esquerda = 120;
    // Each entry carries the address of the member it fills, so the loop creates the box and
    // stores its pointer in one pass. The left edge advances by the width plus a gap of 120: CNPJ
    // starts at 120, IE at 2640 and UF at 4760.
    for (auto [indice, texto, membro, nome, largura] : {std::tuple{36, "CNPJ", &TXTCNPJ_POSSE, "TXTCNPJ_POSSE", 2400},
                                                        {37, "IE", &TXTIE_POSSE, "TXTIE_POSSE", 2000},
                                                        {38, "UF", &TXTUF_POSSE, "TXTUF_POSSE", 600}}) {
        // Named by its index, since no member keeps the pointer; camposPosse finds the three
        // headings again by 36, 37 and 38.
        Rotulo* r = criar<Rotulo>(nomeDaMatriz("LBL", indice), esquerda, 3120, largura, 285, FRAFISCAL);
        r->setText(QString::fromLatin1(texto));
        *membro = criar<CaixaTexto>(nome, esquerda, 3405, largura, 330, FRAFISCAL);
        esquerda += largura + 120;
    }
    // Has to follow the loop, because camposPosse looks the headings up by name and reads the
    // three box pointers set there.
    for (QWidget* w : camposPosse()) w->hide();
}

// Gives the possession's three headings and three boxes as one group, so that they can be shown or
// hidden together. The indexes must match those used in criarFiscal.
std::vector<QWidget*> SIS_FRMCSTRELEST_CADASTRO_SERVICO::camposPosse() const
{
    return {controle(nomeDaMatriz("LBL", 36)),
            controle(nomeDaMatriz("LBL", 37)),
            controle(nomeDaMatriz("LBL", 38)),
            TXTCNPJ_POSSE,
            TXTIE_POSSE,
            TXTUF_POSSE};
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::criarDetalhe(QWidget* pagina)
{
    FRADETALHE = criar<Moldura>("FRADETALHE", 60, 60, 11520, 6300, pagina);
    CMBSTATUS = combo(FRADETALHE, "CMBSTATUS", "STATUS DO SISTEMA MERIDANO-STATUS DEREC", 120, 240, 4800);
    FRAEMBALAGEM = criar<Moldura>("FRAEMBALAGEM", 120, 960, 4800, 900, FRADETALHE);
    FRAEMBALAGEM->setTitle("EMBALAGEM");
    CMBCAIXA = criar<Combo>("CMBCAIXA", 120, 360, 4500, 330, FRAEMBALAGEM);
    CMBCOR = combo(FRADETALHE, "CMBCOR", "COR", 120, 1980);
    LBLCODCOR = criar<Rotulo>("LBLCODCOR", 3240, 2300, 700, 285, FRADETALHE);
    CMBUNIDADE = combo(FRADETALHE, "CMBUNIDADE", "UNIDADE COMERCIAL", 120, 2700);
    CMBFOTO = combo(FRADETALHE, "CMBFOTO", "FOTO", 120, 3420, 1600);
    CMBDEVOLUCAOMATERIAL =
        combo(FRADETALHE, "CMBDEVOLUCAOMATERIAL", QStringLiteral("DEVOLUÇÃO DE MATERIAL"), 120, 4140);
    LBLDM = criar<Rotulo>("LBLDM", 3240, 4460, 6000, 285, FRADETALHE);
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::criarAgrupamento(QWidget* pagina)
{
    FRAAGRUPAMENTO = criar<Moldura>("FRAAGRUPAMENTO", 60, 60, 11520, 6300, pagina);
    FRAAGRUPAMENTO->setTitle(QStringLiteral("OPÇOES DE AGRUPAMENTO"));
    int topo = 300;
    // As in criarFiscal, each entry names the member to fill. The boxes stand 400 units apart from
    // 300 on, so topo ends at 2700 after the sixth and the help line lands at 2900; a further
    // entry moves the help down by itself.
    for (auto [membro, nome, texto] : {std::tuple{&CHKAGRP_RAZAO, "CHKAGRP_RAZAO", "RAZÃO SOCIAL"},
                                       {&CHKAGRP_STATUS, "CHKAGRP_STATUS", "STATUS DO PROCESSO MERIDANO"},
                                       {&CHKAGRP_CIDADE, "CHKAGRP_CIDADE", "CIDADE"},
                                       {&CHKAGRP_BAIRRO, "CHKAGRP_BAIRRO", "BAIRRO"},
                                       {&CHKAGRP_UF, "CHKAGRP_UF", "UF"},
                                       {&CHKAGRP_REGIAO, "CHKAGRP_REGIAO", "REGIÃO"}}) {
        *membro = criar<Marcador>(nome, 120, topo, 4800, 330, FRAAGRUPAMENTO);
        (*membro)->setText(QString::fromUtf8(texto));
        topo += 400;
    }
    LBLAJUDASINTETICO =
        rotuloFixo(FRAAGRUPAMENTO, "LBLAJUDASINTETICO", "SELECIONE AO MENOS UM AGRUPAMENTO PARA O RELATORIO SINTETICO",
                   120, topo + 200, 9000);
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::criarResultado(QWidget* pagina)
{
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6300, pagina);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 240, 11400, 5400, FRARESULTADO);
    GRIDDADOS->setFixedCols(1);
    // Starting with two rows makes the row test in CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO true on
    // the first search, which is how the columns get their layout.
    GRIDDADOS->setRows(2);
    LBLQTDE_REG = rotuloFixo(FRARESULTADO, "LBLQTDE_REG", "QTDE  TOTAL", 60, 5760, 1600);
    LBLITENSELECIONADOS = rotuloFixo(FRARESULTADO, "LBLITENSELECIONADOS", {}, 1800, 5760, 6000);
}

// Connects each control's event to its method. The lambdas hold this, so the handlers are tied to
// the lifetime of the screen.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBOPCAO->KeyPress = [this](int& k) { CMBOPCAO_KeyPress(k); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtImp->Click = [this] { BtImp_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
    OPTANALITICO->Click = [this] { OPTANALITICO_Click(); };
    OPTSINTETICO->Click = [this] { OPTSINTETICO_Click(); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    CMBDATA->Click = [this] { CMBDATA_Click(); };
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBMARCA->Click = [this] { CMBMARCA_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    CMBMODELO->Click = [this] { CMBMODELO_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    CMBORIGEMPRODUTO->Click = [this] { CMBORIGEMPRODUTO_Click(); };
    CMBTIPOITEM->Click = [this] { CMBTIPOITEM_Click(); };
    CMBCODPOSE->Click = [this] { CMBCODPOSE_Click(); };
    CMBCOR->Click = [this] { CMBCOR_Click(); };
    CMBDEVOLUCAOMATERIAL->Click = [this] { CMBDEVOLUCAOMATERIAL_Click(); };
    // A choice made in the product panel counts as a search parameter, so it offers Pesquisar even
    // for the reports that start without it.
    painel.aoEscolher = [this] { BTPESQUISAR->show(); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::Form_Load()
{
    trap("", "", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = FORMULARIO;
        G_OCIOSO = "NAO";
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // The context is copied to the label before the first state is entered, because
        // IDENTIFICAR_FORMULARIO reads the label and not the global.
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::INICIAR_TELA()
{
    trap("S-0207-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::LIMPAR_CAMPOS()
{
    // a restart clears no field: the lists, the product and the grid stay
    trap("S-0207-00003", "LIMPAR_CAMPOS", [] {});
}

// Turns the opening context into the screen's procedure code, caption and title, then loads the
// processes that belong to that procedure. LBLPRC has to be filled before both lookups, as each of
// them takes its value.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0207-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_RELATORIO_SERVICO.texto());
        for (const Identidade& i : IDENTIDADES) {
            // A context missing from IDENTIDADES passes through the whole loop and leaves LBLPRC,
            // the caption and the title as they were.
            if (LBLOUTROFORM->text() != QString::fromUtf8(i.contexto)) continue;
            LBLPRC->setText(i.prc.texto());
            setWindowTitle(QString::fromUtf8(i.legenda));
            LBLMDADOS->setText(QString::fromUtf8(i.titulo));
            break;
        }
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(texto::inteiro(LBLPRC->text())));
        if (!LBLPRC->text().isEmpty())
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC);
    });
}

// The consultation ("CONSULTAR") has no page of its own: it shows the register's list the report
// gives, its filters, search and result, under the consultation's process.
bool SIS_FRMCSTRELEST_CADASTRO_SERVICO::naPesquisa() const
{
    return emAcao("RELATORIO") || emAcao("CONSULTAR");
}

// Tells whether the search runs over the product register itself. The report qualifies by its
// process code in LBLPSE; the consultation qualifies by its state alone.
bool SIS_FRMCSTRELEST_CADASTRO_SERVICO::naListaDoCadastro() const
{
    return plataforma::Processo::lido(LBLPSE->text()) == PSE_RELATORIO_SERVICO || emAcao("CONSULTAR");
}

// Loads only the lists the current state needs: the reports of the chosen process in INFORMAR, the
// product lists in a search over the register, and nothing in other states.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CARREGAR_COMBO()
{
    trap("S-0207-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INFORMAR")) {
            services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
            return;
        }
        if (!naPesquisa() || !naListaDoCadastro()) return;
        // The lists are told apart by position only, and they all have the same type, so two
        // swapped entries would still compile and fill the wrong combos.
        ListasProduto{CMBNOME_DEPTO, CMBPARTN,   CMBFABRICANTE,        CMBMODELO, CMBEQUIPAMENTO,
                      CMBCOR,        CMBFOTO,    CMBDEVOLUCAOMATERIAL, CMBCAIXA,  CMBORIGEMPRODUTO,
                      CMBTIPOITEM,   CMBCODPOSE, CMBUNIDADE_TRIB,      CMBUNIDADE}
            .carregar();
        // the period kinds the search understands; the choice fits the date box to the kind
        listaFixa(*CMBDATA, {"DIA/MES/ANO", "MES/ANO", "ANO", "DIA", "DIA/ANO", "DIA/MES", "PERIODO"});
        // Clears the choice, so the user starts with no period kind selected.
        CMBDATA->setTextValue({});
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::MOSTRAR_BOTOES()
{
    trap("S-0207-00005", "MOSTRAR_BOTOES", [this] {
        // Every state starts from all of these hidden, so a button left over from the last state
        // cannot stay. Print and export are not brought back here: they appear once a search has
        // found rows.
        for (Botao* b : {BtSair, BtImp, BTCANCELAR, BTPESQUISAR, BTEXCEL}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        if (emAcao("INICIAR")) return;
        BTCANCELAR->show();
        // the consultation searches the register at once
        if (emAcao("CONSULTAR") || (emAcao("RELATORIO") && pesquisaNaEntrada(LBLcREL->text()))) BTPESQUISAR->show();
    });
}

// Rebuilds the view from nothing for the current state: it hides the frames and tabs, then shows
// what the state uses. A new frame must join the hiding list as well, or it would stay visible
// after its state is left.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::MOSTRAR_OBJETOS()
{
    trap("S-0207-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRADADOS, TABGERAL, FRAPESQUISA,
                                                          FRADATAS, FRARELATORIO, FRAFILTRAR_DETALHES, FRAFISCAL,
                                                          FRADETALHE, FRAAGRUPAMENTO, FRARESULTADO})
            w->hide();
        for (int a = 0; a < TABGERAL->Tabs(); ++a) TABGERAL->setTabVisible(a, false);
        // Shows and also enables, so a control disabled earlier comes back usable.
        auto mostrar = [](std::initializer_list<QWidget*> ws) {
            for (QWidget* w : ws) {
                w->show();
                w->setEnabled(true);
            }
        };
        if (emAcao("INICIAR")) {
            LBLAJUDA->setText(QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"));
            mostrar({FRAOPCAO, LBLAJUDA, FRADADOS});
        } else if (emAcao("INFORMAR")) {
            mostrar({FRAOPCAO, CMBOPCAO, CMBSEL, LBLAJUDA, FRADADOS});
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        } else if (naPesquisa()) {
            mostrar({FRAOPCAO, LBLAJUDA, TABGERAL, FRAPESQUISA, FRADATAS, FRARELATORIO, FRAFILTRAR_DETALHES});
            // the consultation lists the one register: no report to choose
            if (emAcao("RELATORIO")) mostrar({CMBOPCAO});
            // The help text follows the same test as the Pesquisar button: one wording when the
            // search can run at once, another when a parameter has to be chosen first.
            LBLAJUDA->setText(
                services::AJUDA_PESQUISA_RELATORIO(emAcao("CONSULTAR") || pesquisaNaEntrada(LBLcREL->text())));
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            TABGERAL->setTabVisible(ABA_DETALHES, true);
            // The fiscal and information tabs belong to the register's list. The result tab stays
            // hidden in every state until a search fills the grid.
            if (naListaDoCadastro()) {
                TABGERAL->setTabVisible(ABA_FISCAL, true);
                TABGERAL->setTabVisible(ABA_INFORMACOES, true);
                mostrar({FRAFISCAL, FRADETALHE});
            }
            // Called directly, not through a click, so entering the search applies the analytic
            // handler each time.
            OPTANALITICO_Click();
            TABGERAL->setTab(ABA_PESQUISA);
        }
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBSEL_Click()
{
    trap("S-0207-00009", "CMBSEL_Click", [this] {
        // the consultation lists the register as the register's own report does, in its orders
        if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CONSULTA_CADASTRO_SERVICO)
            LBLcREL->setText(REL_ORDENAVEL.texto());
        // The report context goes on to choose a report and the consultation goes straight to its
        // search. Any other procedure, such as the statistics, passes no next state.
        escolherProcesso({},
                         plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RELATORIO_CADASTRO_SERVICO  ? "INFORMAR"
                         : plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CONSULTA_CADASTRO_SERVICO ? "CONSULTAR"
                                                                                                           : nullptr);
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBOPCAO_Click()
{
    trap("S-0207-00010", "CMBOPCAO_Click", [this] {
        // Without this, an emptied list would look up a report code for no name and move the
        // screen on to RELATORIO.
        if (CMBOPCAO->text().isEmpty()) return;
        // The code is stored before the state changes, because the button and help routines read
        // LBLcREL when they run in RELATORIO.
        LBLcREL->setText(QString::number(services::BUSCAR_CODIGO_RELATORIO(CMBOPCAO->text())));
        irPara("RELATORIO");
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBOPCAO_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference, so setting it to 0 discards the typed character: a report can be
    // picked from the list but not typed.
    trap("S-0207-00032", "CMBOPCAO_KeyPress", [&] { KeyAscii = 0; });
}

// Checks the options before a search and answers through the global G_VER: empty lets the search
// go on, "VER" stops it. The analytic option passes at once; the synthetic one passes with
// CHKAGRP_RAZAO or CHKAGRP_STATUS ticked, else the user gets the message.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CONSISTE()
{
    trap("S-0207-00007", "CONSISTE", [this] {
        // Cleared first, since a "VER" left from an earlier refusal would block this search too.
        G_VER.clear();
        if (!OPTSINTETICO->isChecked() || CHKAGRP_RAZAO->Value() == 1 || CHKAGRP_STATUS->Value() == 1) return;
        mensagem(
            "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA "
            "FISCAL OU STATUS DO PROCESSO MERIDANO (SPS), PARA REALIZAR A PESQUISA");
        G_VER = "VER";
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BTPESQUISAR_Click()
{
    trap("S-0207-00008", "BTPESQUISAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Created after the check, so the wait cursor is not up while CONSISTE shows its message;
        // it lasts until the lambda ends.
        CursorEspera espera;
        if (naListaDoCadastro() && (!OPTANALITICO->isChecked() || CMBGRID->text() == QLatin1String("NORMAL") ||
                                  CMBGRID->text() == QLatin1String("DETALHADA")))
            CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO();
        BTPESQUISAR->hide();
    });
}

// Marks the shown result as out of date after a parameter changes: it undoes what a successful
// load displayed and offers Pesquisar again, so old rows cannot be printed or exported under new
// filters.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::ATUALIZAR_PESQUISA()
{
    trap("S-0207-00152", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BTCANCELAR_Click()
{
    trap("S-0207-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BtSair_Click()
{
    trap("S-0207-00102", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BTAJUDA_Click()
{
    // the screen has no help of its own: the user is told so
    trap("S-0207-00100", "BTAJUDA_Click", [] { plataforma::ui::avisarNaoDisponivel(); });
}

// ---------------------------------------------------------------------------------------------
// The grid

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO()
{
    trap("K-0075-00018", "AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO", [this] {
        // The count and the kept rows are reset together with the grid, so that neither describes
        // rows no longer displayed.
        contadorLinhas = 0;
        produtos_.clear();
        dispor(*GRIDDADOS, COLUNAS);
    });
}

// Collects the filter, reads the rows and shows them. The products stay in produtos_ after the
// call, while the grid receives only their cells.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO()
{
    trap("K-0075-00017", "CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO", [this] {
        if (GRIDDADOS->Rows() > 1) AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO();
        contadorLinhas = 0;
        // Dates and order travel as the text on screen, and the codes as optional values: with
        // only brand 7 chosen, cMAR holds 7 and the other codes hold nothing.
        FiltroRegistro f;
        f.dataFiltro = CMBFILTRO->text();
        f.tipoData = CMBDATA->text();
        f.data = MSKDATA->text();
        f.inicio = MSKDATAINICIO->text();
        f.fim = MSKDATAFIM->text();
        f.cFABR = codigo(LBLcFABR);
        f.cMAR = codigo(LBLcMAR);
        f.EQP = codigo(LBLEQP);
        f.CLPROD = codigo(LBLCLPROD);
        f.cMODE = codigo(LBLcMODE);
        f.cPARTN = codigo(LBLcPARTN);
        f.cDepto = codigo(LBLcDepto);
        f.cSetor = codigo(LBLcSetor);
        f.ordem = CMBORDENAR->text();
        produtos_ = LINHAS_REGISTRO_SERVICO(f);
        // An empty result ends here after the message, before the export button, the count and the
        // result tab are brought up.
        if (produtos_.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
            return;
        }
        std::vector<LinhaRegistro> linhas;
        linhas.reserve(produtos_.size());
        for (const ProdutoRegistro& p : produtos_) linhas.push_back(linhaDe(p.celulas()));
        // The lines are moved into the grid and must not be used afterwards; the count shown below
        // is the one carregar returns.
        contadorLinhas = carregar(*GRIDDADOS, std::move(linhas));
        // the synthetic option prints nothing: no print button for it
        BtImp->setVisible(OPTANALITICO->isChecked());
        BTEXCEL->show();
        mostrarContagem(LBLITENSELECIONADOS, contadorLinhas);
        TABGERAL->setTabVisible(ABA_RESULTADO, true);
        // MOSTRAR_OBJETOS hides this frame apart from its tab, so making the tab visible is not
        // enough to show the grid.
        FRARESULTADO->show();
        GRIDDADOS->show();
        TABGERAL->setTab(ABA_RESULTADO);
    });
}

}  // namespace registers
