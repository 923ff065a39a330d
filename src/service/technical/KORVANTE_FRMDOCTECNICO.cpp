/*
 * Builds and runs a tabbed Qt screen for looking up, adding and changing technical documents of
 * hardware models and of software. The operator picks a family and an operation; click handlers
 * turn that choice into an action word in LBLPROCESSO and call INICIAR_TELA, and the display
 * methods branch on acao() to decide which buttons, tabs and frames appear. Codes picked in the
 * equipment, manufacturer and model lists are kept in labels, which later lookups and saves read
 * back. The doc:: functions read and write the documents, while G_VER carries the outcome of a
 * check to the save button. A completed save and a cancel both return to INICIAR.
 */
#include "KORVANTE_FRMDOCTECNICO.h"

#include "service/codigos.h"

#include "service/intake/cadastro_defeito.h"
#include "doc_tecnico.h"
#include "service/comum/legendado.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The literals hold accented letters, so they are decoded as UTF-8 before comparing. The match is
// exact in case and accents: "BIT TECNICA" from CMBINFO does not equal "BIT TÉCNICA" from CMBBITS,
// so an entry's spelling must agree with the list it is picked from.
bool eh(const QString& texto, const char* valor)
{
    return texto == QString::fromUtf8(valor);
}

// The kinds of hardware information and the action word each sets.
const std::pair<const char*, const char*> INFORMACOES[] = {
    {"OBSERVAÇOES", "OBS"},         {"DICAS TÉCNICAS", "DICA"},      {"DEFEITOS&SOLUÇOES", "DEFEITO"},
    {"SUPORTE TECNICO", "SUPORTE"}, {"FICHA TECNICA", "FICHA"},      {"LITERATURA", "LITERATURA"},
    {"DRIVERS", "DRIVER"},          {"BIT TECNICA", "BIT"},          {"RECALL", "RECALL"},
    {"BIBLIOTECA", "BIBLIOTECA"},   {"ESQUEMA ELETRICO", "ESQUEMA"},
};

// The entries of CMBBITS. CMBBITS_Click handles "OBSERVAÇOES" by itself and looks the others up in
// NOMEADOS_HARDWARE; an entry without a row there, such as "MANUAL PECAS", opens no panel.
const char* const DOCUMENTOS_HARDWARE[] = {"OBSERVAÇOES",    "BIT TÉCNICA",      "DICAS TÉCNICAS", "RECALL",
                                           "MANUAL USUARIO", "MANUAL NIVEL1",    "MANUAL NIVEL2",  "ESQUEMA ELETRICO",
                                           "MANUAL PECAS",   "DEFEITOS&SOLUÇOES"};
const char* const DOCUMENTOS_SOFTWARE[] = {"OBSERVAÇOES", "DICAS TÉCNICAS", "DEFEITOS&SOLUÇOES"};

// The named documents of a hardware kind: its table, the prompt of a new one's name and the
// message when the model has none.
struct DocumentoNomeado {
    // Must be spelled exactly as in DOCUMENTOS_HARDWARE or DOCUMENTOS_SOFTWARE, since nomeado
    // finds the row by this text.
    const char* entrada;
    // Selects the documents the doc:: functions load, and also which panel or text box the click
    // handlers use.
    doc::Tipo tipo;
    // Read only by CMBBITS_Click, which searches the hardware table, so the software rows have no
    // use for it.
    const char* prompt;
    // Shown by CARREGAR_COMBO when loading the names of this kind returns 0.
    const char* nenhum;
};
// A row added here also needs its own panel in CMBBITS_Click, where a type that is neither BIT nor
// DICA gets the recall panel.
const DocumentoNomeado NOMEADOS_HARDWARE[] = {
    {"BIT TÉCNICA", doc::Tipo::BIT, "NOME DA BIT",
     " NÃO HA NENHUMA BIT TECNICA DISPONIVEL NO SISTEMA PARA ESTE MODELO DE PRODUTO"},
    {"DICAS TÉCNICAS", doc::Tipo::DICA, "INFORME O NOME DICA",
     " NÃO HA NENHUMA DICA TECNICA DISPONIVEL NO SISTEMA PARA ESTE MODELO DE PRODUTO"},
    {"RECALL", doc::Tipo::RECALL, "NOME DO RECALL",
     " NÃO HA NENHUM RECALL DISPONIVEL NO SISTEMA PARA ESTE MODELO DE PRODUTO"},
};
// CMBNOME_INF_Click counts on these being the only two types: whatever is not DICA_SOFTWARE has
// its text put in the defects box.
const DocumentoNomeado NOMEADOS_SOFTWARE[] = {
    {"DICAS TÉCNICAS", doc::Tipo::DICA_SOFTWARE, "", " NÃO HA NENHUMA DICA DE SOFTWARE CADASTRADA PARA ESTE SOFTWARE"},
    {"DEFEITOS&SOLUÇOES", doc::Tipo::DEFEITO_SOFTWARE, "",
     " NÃO HA NENHUM DEFEITO&SOLUCAO CADASTRADA PARA ESTE SOFTWARE"},
};

// Taking the table by array reference lets the compiler supply its length, so a table can grow
// without a count to maintain. The result points into a static table and needs no freeing; it is
// null when the entry has no row, and callers must test for that.
template <size_t N>
const DocumentoNomeado* nomeado(const DocumentoNomeado (&tabela)[N], const QString& entrada)
{
    for (const DocumentoNomeado& d : tabela)
        if (eh(entrada, d.entrada)) return &d;
    return nullptr;
}

// Replaces the whole list and leaves nothing chosen, so a refill also drops the operator's earlier
// choice.
template <size_t N>
void encher(Combo* combo, const char* const (&entradas)[N])
{
    combo->Clear();
    for (const char* e : entradas) combo->AddItem(QString::fromUtf8(e));
    // A Qt combo box selects the first entry added to an empty list; without this the screen would
    // look as if the operator had already picked it.
    combo->setCurrentIndex(-1);
}

// CMBOPCAO_Click maps these texts to action words, and MOSTRAR_BOTOES and mostrarPaginas compare
// the combo with "CONSULTAR". Changing a text here means changing it in those places too.
const char* const OPERACOES[] = {"CONSULTAR", "CADASTRAR", "MANUTENÇÃO"};

}  // namespace

// The controls are created first and the handlers attached last, because attaching a handler
// dereferences pointers that criarQuadroProcessos, criarAbas, criarPesquisa and criarBotoes fill
// in.
KORVANTE_FRMDOCTECNICO::KORVANTE_FRMDOCTECNICO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMDOCTECNICO"))
{
    setWindowTitle(QStringLiteral("DOCUMENTAÇÃO TÉCNICA"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;

    criarQuadroProcessos("FRAOPCAO", "DOCUMENTAÇÃO TÉCNICA", 120, 60,
                         {{&LBLFORMULARIO, "LBLFORMULARIO"},
                          {&LBLEQUIPAMENTO, "LBLEQUIPAMENTO"},
                          {&LBLCODFABR, "LBLCODFABR"},
                          {&LBLCODPRODUTO, "LBLCODPRODUTO"}});
    // The frame is resized here and then serves as the parent of the three family options, so it
    // has to exist before they are created.
    FRAOPCAO->setGeometry(px(120), px(60), px(11760), px(1500));
    CMBOPCAO->setEditable(false);
    CMBOPCAO->show();
    OPTHARDWARE = legendado(criar<Opcao>("OPTHARDWARE", 120, 1080, 1800, 300, FRAOPCAO), "HARDWARE");
    OPTSOFTWARE = legendado(criar<Opcao>("OPTSOFTWARE", 1980, 1080, 1800, 300, FRAOPCAO), "SOFTWARE");
    OPTOUTROS = legendado(criar<Opcao>("OPTOUTROS", 3840, 1080, 1800, 300, FRAOPCAO), "OUTROS");

    criarAbas();

    criarBotoes({{&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                 {&BtExcluir, "BtExcluir", "&Excluir"},
                 {&BtImp, "BtImp", "Imprimir"},
                 {&BTCONFPREV, "BTCONFPREV", "Confirmar"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSair, "BtSair", "&Sair"}},
                120, 7920);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    OPTHARDWARE->Click = [this] { OPTHARDWARE_Click(); };
    OPTSOFTWARE->Click = [this] { OPTSOFTWARE_Click(); };
    CMBINFO->Click = [this] { CMBINFO_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBPRODUTO->Click = [this] { CMBPRODUTO_Click(); };
    CMBBITS->Click = [this] { CMBBITS_Click(); };
    CMBDICA->Click = [this] { CMBDICA_Click(); };
    CMBDEFEITO->Click = [this] { CMBDEFEITO_Click(); };
    CMBINF->Click = [this] { CMBINF_Click(); };
    CMBNOME_INF->Click = [this] { CMBNOME_INF_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
}

// Creates the pages of the tab control and the controls on them. Several controls deliberately
// share one position, and the click handlers show one of them at a time; a new control placed on
// such a spot needs the same show and hide treatment.
void KORVANTE_FRMDOCTECNICO::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 1620, 11760, 6240);
    // The order matters: p is indexed below with the ABA_ constants, and the same constants go to
    // setTabVisible and setTab. Moving a legend without its constant would put frames under the
    // wrong tab.
    const char* legendas[9] = {"Foto",     "Bit Técnica", "Defeito Sol", "Relato Téc", "DocPDF",
                               "Dica Téc", "Pesquisar",   "Resultado",   "Informação"};
    QWidget* p[9];
    for (int i = 0; i < 9; ++i) p[i] = TABGERAL->acrescentarAba(QString::fromUtf8(legendas[i]));

    // the kinds of hardware document and the model's documents
    FRADOCUMENTO = legendado(criar<Moldura>("FRADOCUMENTO", 60, 60, 11580, 5700, p[ABA_BIT]),
                             "INFORMAÇOES SOBRE DOCUMENTOS TÉCNICO");
    CMBBITS = criar<Combo>("CMBBITS", 120, 300, 4000, 330, FRADOCUMENTO);
    CMBBITS->setEditable(false);
    FRABITTECNICA = legendado(criar<Moldura>("FRABITTECNICA", 4320, 240, 7140, 600, FRADOCUMENTO), "BIT TÉCNICA");
    FRADICATECNICA = legendado(criar<Moldura>("FRADICATECNICA", 4320, 240, 7140, 600, FRADOCUMENTO), "DICAS TÉCNICAS");
    FRARECALL = legendado(criar<Moldura>("FRARECALL", 4320, 240, 7140, 600, FRADOCUMENTO), "RECALL");
    // These three panels occupy the same rectangle, so they start hidden and CMBBITS_Click shows
    // the one that fits the chosen kind.
    for (Moldura* m : {FRABITTECNICA, FRADICATECNICA, FRARECALL}) m->hide();
    LBLNOMEDOC = criar<Rotulo>("LBLNOMEDOC", 120, 960, 4000, 240, FRADOCUMENTO);
    CMBDICA = criar<Combo>("CMBDICA", 120, 1200, 6000, 330, FRADOCUMENTO);
    CMBDICA->setEditable(false);
    CMBDICA->hide();
    // Lies exactly over CMBDICA: a consultation picks an existing name in the combo, while a
    // repair types the name here.
    TXTNOMEDOC = criar<CaixaTexto>("TXTNOMEDOC", 120, 1200, 6000, 330, FRADOCUMENTO);
    legendado(criar<Rotulo>("LBLMDOCUMENTO", 120, 1680, 4000, 240, FRADOCUMENTO), "DOCUMENTO");
    TXTDOCUMENTO = criar<CaixaTexto>("TXTDOCUMENTO", 120, 1920, 11340, 360, FRADOCUMENTO);
    GRIDPECA = criar<Grade>("GRIDPECA", 120, 2400, 11340, 3100, FRADOCUMENTO);
    GRIDPECA->hide();

    // defects and solutions of the model
    FRADEFEITO = legendado(criar<Moldura>("FRADEFEITO", 60, 60, 11580, 5700, p[ABA_DEFEITO]), "DEFEITOS E SOLUÇOES");
    legendado(criar<Rotulo>("LBLMCADDEFEITO", 120, 300, 4000, 240, FRADEFEITO), "RESUMO DO DEFEITO");
    CMBDEFEITO = criar<Combo>("CMBDEFEITO", 120, 540, 8000, 330, FRADEFEITO);
    CMBDEFEITO->setEditable(false);
    // Shares its place with CMBDEFEITO; MOSTRAR_BOTOES shows the combo for a consultation and this
    // box for the other operations.
    TXTCADDEFEITO = criar<CaixaTexto>("TXTCADDEFEITO", 120, 540, 8000, 330, FRADEFEITO);
    TXTCADDEFEITO->setMaxLength(255);  // the summary's column
    legendado(criar<Rotulo>("LBLMDESCEDEFEITO", 120, 1020, 4000, 240, FRADEFEITO), "DEFEITO DETALHADO");
    TXTDESCEDEFEITO = criar<CaixaTexto>("TXTDESCEDEFEITO", 120, 1260, 11340, 360, FRADEFEITO);
    legendado(criar<Rotulo>("LBLMSOLUCAOTEC", 120, 1740, 4000, 240, FRADEFEITO), "SOLUÇÃO TECNICA");
    TXTSOLUCAOTEC = criar<CaixaTexto>("TXTSOLUCAOTEC", 120, 1980, 11340, 360, FRADEFEITO);

    // the model's record
    FRAOBSERVACAO = legendado(criar<Moldura>("FRAOBSERVACAO", 60, 60, 11580, 5700, p[ABA_RELATO]), "OBSERVAÇÃO");
    legendado(criar<Rotulo>("LBLMDATACADASTRO", 120, 300, 2400, 240, FRAOBSERVACAO), "DATA DE CADASTRO");
    LBLDATACADASTRO = criar<Rotulo>("LBLDATACADASTRO", 120, 540, 2400, 285, FRAOBSERVACAO);
    CHKESQUEMA = legendado(criar<Marcador>("CHKESQUEMA", 2640, 540, 2100, 300, FRAOBSERVACAO), "ESQUEMA ELETRICO");
    CHKMNIVEL1 = legendado(criar<Marcador>("CHKMNIVEL1", 4800, 540, 2100, 300, FRAOBSERVACAO), "MANUAL NIVEL1");
    CHKMNIVEL2 = legendado(criar<Marcador>("CHKMNIVEL2", 6960, 540, 2100, 300, FRAOBSERVACAO), "MANUAL NIVEL2");
    CHKMUSER = legendado(criar<Marcador>("CHKMUSER", 9120, 540, 2100, 300, FRAOBSERVACAO), "MANUAL USUARIO");
    // These marks only display what MOSTRAR_DADOS reads from the model's record, so the operator
    // cannot tick them.
    for (Marcador* m : {CHKESQUEMA, CHKMNIVEL1, CHKMNIVEL2, CHKMUSER}) m->setEnabled(false);
    legendado(criar<Rotulo>("LBLMOBSERVACAO", 120, 1020, 2400, 240, FRAOBSERVACAO), "OBSERVAÇÃO");
    TXTOBSERVACAO = criar<CaixaTexto>("TXTOBSERVACAO", 120, 1260, 11340, 360, FRAOBSERVACAO);
    legendado(criar<Rotulo>("LBLMPASTA", 120, 1740, 2400, 240, FRAOBSERVACAO), "PASTA");
    TXTPASTA = criar<CaixaTexto>("TXTPASTA", 120, 1980, 11340, 360, FRAOBSERVACAO);
    for (CaixaTexto* t : {TXTOBSERVACAO, TXTPASTA}) t->setReadOnly(true);

    FRADICA = criar<Moldura>("FRADICA", 60, 60, 11580, 5700, p[ABA_DICA]);
    // Holds the addresses of the member pointers, so the loop can store each new button in its own
    // member. With a step of 1560 and a width of 1440 the buttons stand 120 apart: the first
    // starts at 120, the fifth at 120 + 4 * 1560 = 6360.
    Botao** etapas[5] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    for (int i = 0; i < 5; ++i) {
        *etapas[i] = criar<Botao>(QStringLiteral("Command%1").arg(i + 1), 120 + i * 1560, 300, 1440, 480, FRADICA);
        (*etapas[i])->setText(QStringLiteral("ETAPA%1").arg(i + 1));
    }

    criarPesquisa(p[ABA_PESQUISAR]);

    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11580, 5700, p[ABA_RESULTADO]);
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11580, 5700, p[ABA_INFORMACAO]);
    auto* titulo = legendado(criar<Rotulo>("LBLMDADOS", 240, 600, 11100, 600, FRADADOS), "DOCUMENTAÇÃO TÉCNICA");
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFontSize(18);
    titulo->setFontBold(true);
}

// Fills the search page with two alternative frames, one for the hardware cascade and one for
// software, both placed at the same corner. mostrarPaginas shows the one that belongs to the
// current action word.
void KORVANTE_FRMDOCTECNICO::criarPesquisa(QWidget* pagina)
{
    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 60, 60, 11580, 5700, pagina);
    FRAEQUIPAMENTO =
        legendado(criar<Moldura>("FRAEQUIPAMENTO", 60, 120, 11460, 1260, FRAPESQUISA), "SELECIONE O HARDWARE ");
    const char* rotulos[3] = {"EQUIPAMENTO", "FABRICANTE", "MODELO"};
    Combo** cascata[3] = {&CMBEQUIPAMENTO, &CMBFABRICANTE, &CMBPRODUTO};
    const char* nomes[3] = {"CMBEQUIPAMENTO", "CMBFABRICANTE", "CMBPRODUTO"};
    // Each column is 3600 wide and starts 3780 after the previous one, at 120, 3900 and 7680. A
    // label's name comes from its combo's by dropping the first three letters: "CMBPRODUTO" gives
    // "LBLMPRODUTO".
    for (int i = 0; i < 3; ++i) {
        legendado(criar<Rotulo>(QStringLiteral("LBLM%1").arg(QString::fromLatin1(nomes[i]).mid(3)), 120 + i * 3780, 300,
                                3600, 240, FRAEQUIPAMENTO),
                  rotulos[i]);
        *cascata[i] = criar<Combo>(QString::fromLatin1(nomes[i]), 120 + i * 3780, 560, 3600, 330, FRAEQUIPAMENTO);
        (*cascata[i])->setEditable(false);
    }
    // Manufacturer and model stay locked until an equipment type is chosen, because their lists
    // are loaded from the codes picked before them.
    CMBFABRICANTE->setEnabled(false);
    CMBPRODUTO->setEnabled(false);
    LBLMINFO = legendado(criar<Rotulo>("LBLMINFO", 120, 1500, 4000, 240, FRAPESQUISA), "TIPO DE INFORMAÇÃO");
    CMBINFO = criar<Combo>("CMBINFO", 120, 1740, 4000, 330, FRAPESQUISA);
    CMBINFO->setEditable(false);

    // the frame says what it waits for, as the hardware's "SELECIONE O HARDWARE" does (the process
    // frame and its help line are hidden on this page)
    FRASOFTWARE = legendado(criar<Moldura>("FRASOFTWARE", 60, 120, 11460, 5460, FRAPESQUISA),
                            "SOFTWARE - INFORME O CODIGO DO SOFTWARE E SELECIONE A INFORMAÇÃO");
    legendado(criar<Rotulo>("LBLMCODSOFTWARE", 120, 300, 3000, 240, FRASOFTWARE), "CODIGO DO SOFTWARE");
    TXTCODSOFTWARE = criar<CaixaTexto>("TXTCODSOFTWARE", 120, 540, 3000, 330, FRASOFTWARE);
    TXTCODSOFTWARE->setMaxLength(255);  // the software code's column
    legendado(criar<Rotulo>("LBLMINF", 3240, 300, 3000, 240, FRASOFTWARE), "INFORMAÇÃO");
    CMBINF = criar<Combo>("CMBINF", 3240, 540, 3600, 330, FRASOFTWARE);
    CMBINF->setEditable(false);
    legendado(criar<Rotulo>("LBLMDATASOFTWARE", 6960, 300, 2400, 240, FRASOFTWARE), "DATA DE CADASTRO");
    LBLDATASOFTWARE = criar<Rotulo>("LBLDATASOFTWARE", 6960, 560, 2400, 285, FRASOFTWARE);
    // A separate frame inside FRASOFTWARE, so that the name and text of a document can be locked
    // while the software code and the kind in CMBINF stay usable.
    FRASOFTDOCS = criar<Moldura>("FRASOFTDOCS", 60, 1020, 11340, 4320, FRASOFTWARE);
    legendado(criar<Rotulo>("LBLMNOME_INF", 120, 120, 3000, 240, FRASOFTDOCS), "NOME DO DOCUMENTO");
    CMBNOME_INF = criar<Combo>("CMBNOME_INF", 120, 360, 6000, 330, FRASOFTDOCS);
    CMBNOME_INF->setEditable(false);
    CMBNOME_INF->hide();
    TXTNOMEINF = criar<CaixaTexto>("TXTNOMEINF", 120, 360, 6000, 330, FRASOFTDOCS);
    TXTNOMEINF->setMaxLength(255);  // the document name's column
    TXTNOMEINF->hide();
    FRASOFTOBS = legendado(criar<Moldura>("FRASOFTOBS", 60, 840, 11220, 1200, FRASOFTDOCS), "OBSERVAÇOES");
    TXTOBSSOFTWARE = criar<CaixaTexto>("TXTOBSSOFTWARE", 120, 360, 10980, 360, FRASOFTOBS);
    FRASOFTDICA = legendado(criar<Moldura>("FRASOFTDICA", 60, 840, 11220, 1200, FRASOFTDOCS), "DICAS TÉCNICAS");
    TXTDOCDICASOFT = criar<CaixaTexto>("TXTDOCDICASOFT", 120, 360, 10980, 360, FRASOFTDICA);
    FRASOFTDEFEITO =
        legendado(criar<Moldura>("FRASOFTDEFEITO", 60, 840, 11220, 1200, FRASOFTDOCS), "DEFEITOS&SOLUÇOES");
    TXTDOCDEFEITOSOFT = criar<CaixaTexto>("TXTDOCDEFEITOSOFT", 120, 360, 10980, 360, FRASOFTDEFEITO);
    // The three panels overlap; CMBINF_Click hides them all before the one for the chosen kind is
    // shown.
    for (Moldura* m : {FRASOFTOBS, FRASOFTDICA, FRASOFTDEFEITO}) m->hide();
}

// Tests the suffix that CMBOPCAO_Click appends, so a new software action word must also end in
// "_SOFTWARE" to reach the software page.
bool KORVANTE_FRMDOCTECNICO::software() const
{
    return acao().endsWith(QLatin1String("_SOFTWARE"));
}

// Everything that is neither a software word nor INICIAR counts as hardware. That takes in the
// words CMBINFO_Click sets, such as "OBS" or "DEFEITO", and not just the three plain operations.
bool KORVANTE_FRMDOCTECNICO::hardware() const
{
    return !software() && !eh(acao(), "INICIAR");
}

void KORVANTE_FRMDOCTECNICO::Form_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference, so the caller goes on with the converted code instead of the key
    // that was pressed.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Fills the fixed lists before going to INICIAR. CMBBITS and CMBINF are filled nowhere else; later
// resets clear only their selection, so leaving them out here would keep them empty for the life
// of the screen.
void KORVANTE_FRMDOCTECNICO::Form_Load()
{
    trap("K-0081-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("DOCTECNICO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // the vocabularies and the equipment types, once
        encher(CMBOPCAO, OPERACOES);
        CMBINFO->Clear();
        for (const auto& [entrada, palavra] : INFORMACOES) CMBINFO->AddItem(QString::fromUtf8(entrada));
        CMBINFO->setCurrentIndex(-1);
        encher(CMBBITS, DOCUMENTOS_HARDWARE);
        encher(CMBINF, DOCUMENTOS_SOFTWARE);
        defeito::CARREGAR_COMBO_EQUIPAMENTO(*CMBEQUIPAMENTO);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMDOCTECNICO::INICIAR_TELA()
{
    trap("K-0081-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMDOCTECNICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0081-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_DOCTECNICO.valor()); });
}

// Drops the equipment and manufacturer codes and the chosen kinds, but keeps the entries of the
// lists. LBLCODPRODUTO is not touched here; mostrarPaginas tests it to decide whether the kinds of
// information are offered.
void KORVANTE_FRMDOCTECNICO::LIMPAR_CAMPOS()
{
    trap("K-0081-00003", "LIMPAR_CAMPOS", [this] {
        LBLEQUIPAMENTO->clear();
        LBLCODFABR->clear();
        // a new search starts without a kind of document chosen
        for (Combo* c : {CMBBITS, CMBINF, CMBINFO, CMBDICA, CMBNOME_INF}) c->setCurrentIndex(-1);
    });
}

// Loads the document names that fit the current action and chosen kind. A kind without a
// named-document row loads nothing and gives no message. The returns leave only this method's
// lambda, so a caller such as CMBBITS_Click carries on even when the list came back empty.
void KORVANTE_FRMDOCTECNICO::CARREGAR_COMBO()
{
    trap("K-0081-00004", "CARREGAR_COMBO ", [this] {
        const QString a = acao();
        if (eh(a, "INFORMAR")) {
            encher(CMBOPCAO, OPERACOES);
            if (!OPTSOFTWARE->Value() && OPTHARDWARE->Value()) {
                CMBINFO->Clear();
                for (const auto& [entrada, palavra] : INFORMACOES) CMBINFO->AddItem(QString::fromUtf8(entrada));
                CMBINFO->setCurrentIndex(-1);
            }
        } else if (eh(a, "INCLUIR") || eh(a, "CONSULTA")) {
            if (const DocumentoNomeado* d = nomeado(NOMEADOS_HARDWARE, CMBBITS->text())) {
                // Hardware documents are looked up by the model code in LBLCODPRODUTO, so a model
                // has to be chosen before its list can hold anything useful.
                if (doc::CARREGAR_COMBO_DOCUMENTOS(*CMBDICA, d->tipo, LBLCODPRODUTO->text()) == 0)
                    mensagem(QString::fromUtf8(d->nenhum));
            }
        } else if (eh(a, "CONSULTA_SOFTWARE")) {
            if (const DocumentoNomeado* d = nomeado(NOMEADOS_SOFTWARE, CMBINF->text())) {
                if (doc::CARREGAR_COMBO_DOCUMENTOS(*CMBNOME_INF, d->tipo, TXTCODSOFTWARE->text()) == 0) {
                    mensagem(QString::fromUtf8(d->nenhum));
                    // Stops before the name combo is shown: CMBINF_Click has already hidden both
                    // name controls, and with no documents there is nothing to pick.
                    return;
                }
                CMBNOME_INF->setVisible(true);
                TXTNOMEINF->setVisible(false);
                // CMBINF_Click shows the tips panel itself, but in a consultation it leaves the
                // defects panel to this branch, so that panel appears only when there are defects
                // to choose. The old text is cleared because no name has been picked yet.
                if (d->tipo == doc::Tipo::DEFEITO_SOFTWARE) {
                    FRASOFTDEFEITO->setVisible(true);
                    TXTDOCDEFEITOSOFT->clear();
                }
            }
        }
    });
}

// Hides every optional button first and then shows those of the current action, so no button
// lingers from the previous state. BtSair stays visible throughout.
void KORVANTE_FRMDOCTECNICO::MOSTRAR_BOTOES()
{
    trap("K-0081-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCONFPREV, BTCANCELAR, BtSalvar, BtImp, BtAlterar, BtExcluir}) b->setVisible(false);
        BtSair->setVisible(true);
        const QString a = acao();
        // Read from the combo because CMBINFO_Click overwrites the action word: after "CONSULTAR"
        // and then "DICAS TÉCNICAS" the word is "DICA", and only CMBOPCAO still tells that this is
        // a consultation.
        const bool consultando = eh(CMBOPCAO->text(), "CONSULTAR");
        auto mostrar = [](std::initializer_list<Botao*> botoes) {
            for (Botao* b : botoes) b->setVisible(true);
        };
        if (eh(a, "INICIAR")) return;
        if (eh(a, "INCLUIR") || eh(a, "INCLUIR_SOFTWARE")) {
            mostrar({BtSalvar, BTCANCELAR});
        } else if (eh(a, "CONSULTA") || eh(a, "CONSULTA_SOFTWARE")) {
            mostrar({BTCANCELAR});
        } else if (eh(a, "REPARO") || eh(a, "REPARO_SOFTWARE")) {
            // A repair starts without BtSalvar; BtAlterar_Click brings it in when it unlocks the
            // fields.
            mostrar({BTCANCELAR, BtAlterar, BtExcluir});
            if (eh(a, "REPARO_SOFTWARE")) CMBINF->setEnabled(true);
        } else {
            // a kind of hardware information: saved unless the operation is a consultation
            mostrar({BTCANCELAR});
            if (!consultando) mostrar({BtSalvar});
            if (eh(a, "DEFEITO")) {
                CMBDEFEITO->setVisible(consultando);
                TXTCADDEFEITO->setVisible(!consultando);
            }
        }
    });
}

// Starts from everything hidden, so each state has to name only what it shows. INICIAR shows the
// operation frame, the help line and the information page; every other action leaves the pages to
// mostrarPaginas.
void KORVANTE_FRMDOCTECNICO::MOSTRAR_OBJETOS()
{
    trap("K-0081-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->setVisible(false);
        LBLAJUDA->setVisible(false);
        TABGERAL->setVisible(true);
        // Tabs are hidden here and turned on again one at a time, and each page is made visible
        // before setTab selects it.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (Moldura* m : {FRADOCUMENTO, FRADEFEITO, FRAOBSERVACAO, FRADICA, FRAPESQUISA, FRARESULTADO, FRADADOS})
            m->setVisible(false);
        if (eh(acao(), "INICIAR")) {
            FRAOPCAO->setVisible(true);
            FRAOPCAO->setEnabled(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("Selecione a Opção de Pesquisa do Documento Técnico"));
            TABGERAL->setTabVisible(ABA_INFORMACAO, true);
            FRADADOS->setVisible(true);
            TABGERAL->setTab(ABA_INFORMACAO);
            return;
        }
        mostrarPaginas();
    });
}

// Called for every action except INICIAR. Software uses the search page alone. Hardware adds the
// document and tips pages, and the word "DEFEITO" also opens the defects page and moves there.
void KORVANTE_FRMDOCTECNICO::mostrarPaginas()
{
    auto pagina = [this](int aba, Moldura* moldura) {
        TABGERAL->setTabVisible(aba, true);
        moldura->setVisible(true);
    };
    pagina(ABA_PESQUISAR, FRAPESQUISA);
    FRASOFTWARE->setVisible(software());
    FRAEQUIPAMENTO->setVisible(hardware());
    // the kinds of information are offered once a model is chosen
    for (QWidget* w : std::initializer_list<QWidget*>{LBLMINFO, CMBINFO})
        w->setVisible(hardware() && !LBLCODPRODUTO->text().isEmpty());
    if (software()) {
        // a software's documents are changed after Alterar
        FRASOFTDOCS->setEnabled(!eh(acao(), "REPARO_SOFTWARE"));
        TABGERAL->setTab(ABA_PESQUISAR);
        return;
    }
    pagina(ABA_BIT, FRADOCUMENTO);
    // Disabling a Qt widget disables its children too, so during a repair even the list of kinds
    // in CMBBITS is locked until BtAlterar_Click enables the frame.
    FRADOCUMENTO->setEnabled(!eh(acao(), "REPARO"));
    pagina(ABA_DICA, FRADICA);
    if (!eh(acao(), "DEFEITO")) {
        TABGERAL->setTab(ABA_PESQUISAR);
        return;
    }
    pagina(ABA_DEFEITO, FRADEFEITO);
    // Only a consultation picks from existing defects, so the list is loaded just for that case,
    // with the model code current at this moment.
    if (eh(CMBOPCAO->text(), "CONSULTAR")) doc::CARREGAR_COMBO_DEFEITOS_MODELO(*CMBDEFEITO, LBLCODPRODUTO->text());
    TABGERAL->setTab(ABA_DEFEITO);
    SetFocus(TXTCADDEFEITO);
}

// ---------------------------------------------------------------------------------------------
// The family, the operation, the kind

void KORVANTE_FRMDOCTECNICO::CMBSEL_Click()
{
    trap("K-0081-00009", "CMBSEL_Click", [this] {
        // The screen is rebuilt only when guardarProcessoEscolhido returns true; otherwise it
        // stays as it is.
        if (guardarProcessoEscolhido()) INICIAR_TELA();
    });
}

void KORVANTE_FRMDOCTECNICO::OPTHARDWARE_Click()
{
    // Refilling the operations drops the current choice, so the operator picks the operation again
    // after switching family. That matters because CMBOPCAO_Click reads the family only at the
    // moment an operation is picked.
    trap("K-0081-00023", "OPTHARDWARE_Click", [this] { encher(CMBOPCAO, OPERACOES); });
}

void KORVANTE_FRMDOCTECNICO::OPTSOFTWARE_Click()
{
    trap("K-0081-00024", "OPTSOFTWARE_Click", [this] { encher(CMBOPCAO, OPERACOES); });
}

void KORVANTE_FRMDOCTECNICO::CMBOPCAO_Click()
{
    trap("K-0081-00010", "CMBSEL_Click ", [this] {
        // Builds the action word from the operation and the family. "CADASTRAR" with hardware
        // gives "INCLUIR"; "MANUTENÇÃO" with software gives "REPARO_SOFTWARE". An empty selection
        // changes nothing.
        const QString t = CMBOPCAO->text();
        if (t.isEmpty()) return;
        const QString familia = OPTHARDWARE->Value() ? QString() : QStringLiteral("_SOFTWARE");
        if (eh(t, "CONSULTAR")) LBLPROCESSO->setText(QStringLiteral("CONSULTA") + familia);
        else if (eh(t, "CADASTRAR")) LBLPROCESSO->setText(QStringLiteral("INCLUIR") + familia);
        else if (eh(t, "MANUTENÇÃO")) LBLPROCESSO->setText(QStringLiteral("REPARO") + familia);
        INICIAR_TELA();
    });
}

void KORVANTE_FRMDOCTECNICO::CMBINFO_Click()
{
    trap("K-0081-00011", "CMBINFO_Click ", [this] {
        // Replaces the operation word with the word of the kind: "DEFEITOS&SOLUÇOES" gives
        // "DEFEITO". From then on the operation itself is known only from CMBOPCAO. The entries of
        // the table are distinct, so the loop sets the word at most once.
        const QString t = CMBINFO->text();
        if (t.isEmpty()) return;
        for (const auto& [entrada, palavra] : INFORMACOES)
            if (eh(t, entrada)) LBLPROCESSO->setText(QString::fromLatin1(palavra));
        INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The cascade

void KORVANTE_FRMDOCTECNICO::CMBEQUIPAMENTO_Click()
{
    trap("K-0081-00025", "CMBEQUIPAMENTO_Click", [this] {
        if (CMBEQUIPAMENTO->text().isEmpty()) return;
        CMBFABRICANTE->setEnabled(true);
        // The code has to be in the label before the manufacturers are loaded, because that call
        // reads it back from there.
        LBLEQUIPAMENTO->setText(defeito::BUSCAR_CODIGO_EQUIPAMENTO(CMBEQUIPAMENTO->text()));
        CMBPRODUTO->setEnabled(true);
        doc::CARREGAR_COMBO_FABRICANTE(*CMBFABRICANTE, LBLEQUIPAMENTO->text());
    });
}

void KORVANTE_FRMDOCTECNICO::CMBFABRICANTE_Click()
{
    trap("K-0081-00026", "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        CMBPRODUTO->setEnabled(true);
        // An unknown manufacturer ends the handler after a message, so the previous code in
        // LBLCODFABR and the previous model list stay.
        const auto cfabr = doc::BUSCAR_CODIGO_FABRICANTE(CMBFABRICANTE->text());
        if (!cfabr) {
            mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM ARQUIVO DA TABELA DE PRODUTOS"));
            return;
        }
        LBLCODFABR->setText(*cfabr);
        // Models are narrowed by both codes, which is why the manufacturer's code is stored first.
        if (doc::CARREGAR_COMBO_MODELO(*CMBPRODUTO, LBLEQUIPAMENTO->text(), LBLCODFABR->text()) == 0)
            mensagem(QStringLiteral("NÃO A DADOS CADASTRADOS"));
    });
}

void KORVANTE_FRMDOCTECNICO::CMBPRODUTO_Click()
{
    trap("K-0081-00027", "CMBPRODUTO_Click", [this] {
        if (CMBPRODUTO->text().isEmpty()) return;
        LBLCODPRODUTO->setText(doc::BUSCAR_CODIGO_MODELO(CMBPRODUTO->text()));
        // the kinds of information of the model
        LBLMINFO->setVisible(true);
        CMBINFO->setVisible(true);
    });
}

// ---------------------------------------------------------------------------------------------
// Hardware documents

void KORVANTE_FRMDOCTECNICO::CMBBITS_Click()
{
    trap("K-0081-00008", "CMBBITS_Click", [this] {
        // Clears what the previous kind left behind before opening the panel of the new one. A
        // consultation offers existing names, a repair asks for a typed name, and for other action
        // words only the panel and the prompt change.
        const QString t = CMBBITS->text();
        if (t.isEmpty()) return;
        CMBDICA->setVisible(false);
        CMBDICA->setCurrentIndex(-1);
        TXTNOMEDOC->clear();
        TXTDOCUMENTO->clear();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRABITTECNICA, FRAOBSERVACAO, GRIDPECA, FRADICATECNICA, FRARECALL})
            w->setVisible(false);
        TABGERAL->setTabVisible(ABA_RELATO, false);
        if (eh(t, "OBSERVAÇOES")) {
            // The model's record sits on a tab of its own, hidden for every other kind. It has to
            // be visible before it is selected.
            TABGERAL->setTabVisible(ABA_RELATO, true);
            FRAOBSERVACAO->setVisible(true);
            if (eh(acao(), "CONSULTA")) MOSTRAR_DADOS();
            TABGERAL->setTab(ABA_RELATO);
            return;
        }
        const DocumentoNomeado* d = nomeado(NOMEADOS_HARDWARE, t);
        if (!d) return;
        // The hardware table holds only BIT, DICA and RECALL rows, so the last arm stands for
        // RECALL.
        Moldura* painel = d->tipo == doc::Tipo::BIT    ? FRABITTECNICA
                          : d->tipo == doc::Tipo::DICA ? FRADICATECNICA
                                                       : FRARECALL;
        painel->setVisible(true);
        LBLNOMEDOC->setText(QString::fromUtf8(d->prompt));
        if (eh(acao(), "CONSULTA")) {
            CMBDICA->setVisible(true);
            TXTNOMEDOC->setVisible(false);
            // The names must be loaded before MOSTRAR_DADOS, which clears LBLCODPRODUTO when the
            // model has no record; in the opposite order the list would be searched with an empty
            // model code.
            CARREGAR_COMBO();
            MOSTRAR_DADOS();
        } else if (eh(acao(), "REPARO")) {
            CMBDICA->setVisible(false);
            TXTNOMEDOC->setVisible(true);
            SetFocus(TXTNOMEDOC);
        }
    });
}

void KORVANTE_FRMDOCTECNICO::CMBDICA_Click()
{
    trap("K-0081-00009", "CMBDICA_Click ", [this] {
        if (CMBDICA->text().isEmpty() || !eh(CMBBITS->text(), "BIT TÉCNICA")) return;
        // When no document is found, TXTDOCUMENTO keeps the text it had.
        if (const auto texto = doc::BUSCAR_DOCUMENTO(doc::Tipo::BIT, CMBDICA->text(), LBLCODPRODUTO->text()))
            TXTDOCUMENTO->setText(*texto);
    });
}

void KORVANTE_FRMDOCTECNICO::CMBDEFEITO_Click()
{
    trap("K-0081-00013", "CMBDEFEITO_Click", [this] {
        if (CMBDEFEITO->text().isEmpty()) return;
        const auto d = doc::BUSCAR_DEFEITO_MODELO(LBLCODPRODUTO->text(), CMBDEFEITO->text());
        // Both fields are emptied when the defect is not found, so a solution never stays on
        // screen beside a defect it does not belong to.
        TXTDESCEDEFEITO->setText(d ? d->DETALHE_DEFEITO : QString());
        TXTSOLUCAOTEC->setText(d ? d->SOLUCAO_TECNICA : QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Software documents

void KORVANTE_FRMDOCTECNICO::CMBINF_Click()
{
    trap("K-0081-00010", "CMBINF_Click ", [this] {
        // Hides the name controls and all three panels, then opens what the chosen kind and action
        // need. Observations are read-only in a consultation. They are not looked up while a
        // software is being added, since a failed lookup in MOSTRAR_DADOS would erase the code
        // just typed.
        const QString t = CMBINF->text();
        if (t.isEmpty()) return;
        for (QWidget* w :
             std::initializer_list<QWidget*>{CMBNOME_INF, TXTNOMEINF, FRASOFTOBS, FRASOFTDICA, FRASOFTDEFEITO})
            w->setVisible(false);
        const bool consulta = eh(acao(), "CONSULTA_SOFTWARE");
        const bool edicao = eh(acao(), "REPARO_SOFTWARE") || eh(acao(), "INCLUIR_SOFTWARE");
        // Switches from picking a name to typing one, starting from an empty box. Used for adding
        // and for repairing alike.
        auto entrada = [this] {
            CMBNOME_INF->setVisible(false);
            TXTNOMEINF->setVisible(true);
            TXTNOMEINF->clear();
        };
        if (eh(t, "OBSERVAÇOES")) {
            FRASOFTOBS->setVisible(true);
            TXTOBSSOFTWARE->setReadOnly(consulta);
            // a new software has no record to show yet
            if (!eh(acao(), "INCLUIR_SOFTWARE")) MOSTRAR_DADOS();
        } else if (eh(t, "DICAS TÉCNICAS")) {
            FRASOFTDICA->setVisible(true);
            if (consulta) CARREGAR_COMBO();
            else if (edicao) entrada();
        } else if (eh(t, "DEFEITOS&SOLUÇOES")) {
            if (consulta) {
                CARREGAR_COMBO();
            } else if (edicao) {
                entrada();
                FRASOFTDEFEITO->setVisible(true);
                FRASOFTDEFEITO->setEnabled(true);
            }
        }
    });
}

void KORVANTE_FRMDOCTECNICO::CMBNOME_INF_Click()
{
    trap("K-0081-00012", "CMBNOME_INF_Click ", [this] {
        if (CMBNOME_INF->text().isEmpty()) return;
        const DocumentoNomeado* d = nomeado(NOMEADOS_SOFTWARE, CMBINF->text());
        if (!d) return;
        const auto texto = doc::BUSCAR_DOCUMENTO(d->tipo, CMBNOME_INF->text(), TXTCODSOFTWARE->text());
        // No document leaves both text boxes as they were. Otherwise the kind chosen in CMBINF,
        // not the name, decides which box receives the text.
        if (!texto) return;
        (d->tipo == doc::Tipo::DICA_SOFTWARE ? TXTDOCDICASOFT : TXTDOCDEFEITOSOFT)->setText(*texto);
    });
}

// ---------------------------------------------------------------------------------------------
// The record, the checks and the writers

void KORVANTE_FRMDOCTECNICO::MOSTRAR_DADOS()
{
    trap("K-0081-00021", "MOSTRAR_DADOS", [this] {
        // Loads the record of the model or of the software, depending on the family option, and
        // shows null columns as empty text. G_VER is cleared at the start and holds "VER"
        // afterwards only when nothing was found.
        G_VER.clear();
        if (OPTHARDWARE->Value()) {
            if (const auto r = doc::BUSCAR_DOCTECNICO(LBLCODPRODUTO->text())) {
                LBLCODPRODUTO->setText(r->CODIGO_MODELO.ehNulo() ? QString() : r->CODIGO_MODELO.texto());
                LBLDATACADASTRO->setText(services::portoes::textoData(r->DATA_CADASTRO));
                CHKESQUEMA->setValue(r->ESQUEMA);
                CHKMNIVEL1->setValue(r->MNIVEL1);
                CHKMNIVEL2->setValue(r->MNIVEL2);
                CHKMUSER->setValue(r->MUSER);
                TXTOBSERVACAO->setText(r->OBSERVACAO.ehNulo() ? QString() : r->OBSERVACAO.texto());
                TXTPASTA->setText(r->PASTA.ehNulo() ? QString() : r->PASTA.texto());
                return;
            }
        } else if (const auto r = doc::BUSCAR_DOCSOFTWARE(TXTCODSOFTWARE->text())) {
            // The typed code is replaced by the one stored in the record, so later lookups and the
            // save use the stored form.
            TXTCODSOFTWARE->setText(r->CODIGO_SOFTWARE.ehNulo() ? QString() : r->CODIGO_SOFTWARE.texto());
            LBLDATASOFTWARE->setText(services::portoes::textoData(r->DATA_CADASTRO));
            TXTOBSSOFTWARE->setText(r->OBSERVACAO.ehNulo() ? QString() : r->OBSERVACAO.texto());
            return;
        }
        mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO"));
        // Without a record the code itself is cleared along with the observation, so the operator
        // has to choose the model or type the software code again.
        if (OPTHARDWARE->Value()) {
            TXTOBSERVACAO->clear();
            LBLCODPRODUTO->clear();
        } else {
            TXTOBSSOFTWARE->clear();
            TXTCODSOFTWARE->clear();
        }
        G_VER = QStringLiteral("VER");
    });
}

// Reports its result through G_VER, as it returns nothing: empty means the save may go on, "VER"
// means a field is missing. It resets the flag first, so a "VER" left by MOSTRAR_DADOS does not
// block a save. Kinds other than "DEFEITOS&SOLUÇOES" pass without a check.
void KORVANTE_FRMDOCTECNICO::CONSISTE()
{
    trap("K-0081-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (!eh(CMBINFO->text(), "DEFEITOS&SOLUÇOES")) return;
        const std::pair<CaixaTexto*, const char*> campos[] = {
            {TXTCADDEFEITO, "FAVOR INFORMAR O RESUMO DO DEFEITO"},
            {TXTDESCEDEFEITO, "FAVOR INFORMAR O DEFEITO DETALHADO"},
            {TXTSOLUCAOTEC, "FAVOR INFORMAR A SOLUÇÃO TECNICA"},
        };
        // Stops at the first empty field, so the operator sees one message at a time. With the
        // summary filled and the detail empty, the second message appears and the focus goes to
        // TXTDESCEDEFEITO. Text is not trimmed, so a single space counts as filled.
        for (const auto& [campo, texto] : campos) {
            if (!campo->text().isEmpty()) continue;
            mensagem(QString::fromUtf8(texto));
            G_VER = QStringLiteral("VER");
            SetFocus(campo);
            return;
        }
    });
}

// Collects the codes from the labels and the texts from the fields into one structure and hands it
// to the doc:: function of the same name.
void KORVANTE_FRMDOCTECNICO::GRAVAR_DOCTECNICO()
{
    trap("K-0081-00020", "GRAVAR_DOCTECNICO", [this] {
        doc::DocumentoModelo d;
        d.novo = eh(acao(), "INCLUIR");
        d.INFORMACAO = CMBINFO->text();
        d.EQP = LBLEQUIPAMENTO->text();
        d.CFABR = LBLCODFABR->text();
        d.CODIGO_MODELO = LBLCODPRODUTO->text();
        // The defect fields below are copied whatever the kind; this flag marks whether the save
        // is about a defect.
        d.comDefeito = eh(d.INFORMACAO, "DEFEITOS&SOLUÇOES");
        d.DEFEITO = TXTCADDEFEITO->text();
        d.DETALHE_DEFEITO = TXTDESCEDEFEITO->text();
        d.SOLUCAO_TECNICA = TXTSOLUCAOTEC->text();
        doc::GRAVAR_DOCTECNICO(d);
    });
}

// Gathers the software fields in the same way. Neither novo nor reparo is set for a consultation,
// but there MOSTRAR_BOTOES keeps BtSalvar hidden.
void KORVANTE_FRMDOCTECNICO::GRAVAR_DOCSOFTWARE()
{
    trap("K-0081-00022", "GRAVAR_DOCSOFTWARE", [this] {
        doc::DocumentoSoftware d;
        d.novo = eh(acao(), "INCLUIR_SOFTWARE");
        d.reparo = eh(acao(), "REPARO_SOFTWARE");
        d.CODIGO_SOFTWARE = TXTCODSOFTWARE->text();
        d.INFORMACAO = CMBINF->text();
        d.OBSERVACAO = TXTOBSSOFTWARE->text();
        d.NOME = TXTNOMEINF->text();
        // The tips and the defects have separate boxes on overlapping panels, so the kind decides
        // which one is read.
        d.DOCUMENTO = eh(d.INFORMACAO, "DICAS TÉCNICAS") ? TXTDOCDICASOFT->text() : TXTDOCDEFEITOSOFT->text();
        doc::GRAVAR_DOCSOFTWARE(d);
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void KORVANTE_FRMDOCTECNICO::BtSalvar_Click()
{
    trap("K-0081-00103", "BtSalvar_Click ", [this] {
        // The check must come first, because it sets the flag tested on the next line. On "VER"
        // nothing is written and the screen stays put with the operator's input intact.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (OPTHARDWARE->Value()) GRAVAR_DOCTECNICO();
        else GRAVAR_DOCSOFTWARE();
        // Reached only after the writer has returned; going back to INICIAR makes the operator
        // choose an operation before the next save.
        irPara("INICIAR");
    });
}

// Only unlocks the document frame and swaps the buttons. The action word does not change, so a
// software save after this still finds REPARO_SOFTWARE and sets reparo.
void KORVANTE_FRMDOCTECNICO::BtAlterar_Click()
{
    trap("K-0081-00104", "BtAlterar_Click ", [this] {
        if (OPTHARDWARE->Value()) FRADOCUMENTO->setEnabled(true);
        else FRASOFTDOCS->setEnabled(true);
        BtAlterar->setVisible(false);
        BTCANCELAR->setVisible(true);
        BtSalvar->setVisible(true);
        BtExcluir->setVisible(false);
    });
}

void KORVANTE_FRMDOCTECNICO::BTCANCELAR_Click()
{
    // Leaves without calling a writer, so whatever was typed is not saved.
    trap("K-0081-00101", "BTCancelar_Click ", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMDOCTECNICO::BtSair_Click()
{
    trap("K-0081-00102", "BTSAIR_Click", [this] { Unload(); });
}

void KORVANTE_FRMDOCTECNICO::BTAJUDA_Click()
{
    // The help screen is fetched by name from the registry, so this code needs no header of that
    // screen. The name must match the registered one.
    trap("K-0081-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

}  // namespace service
