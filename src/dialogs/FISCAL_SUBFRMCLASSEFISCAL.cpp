/*
 * Finds an NCM tax classification by code or by name and hands the chosen one back to the product
 * register. A code search puts one record in encontrada_; a name search fills classes_, which the
 * grid mirrors row for row, and a click on a row chooses from it. Both paths fill the same labels
 * and end in mostrarEscolhida, which reveals the confirm and cancel buttons. Confirming reads
 * those labels, not the records, so they must be filled first. Form_Load takes the opening context
 * and runs INICIAR_TELA, which cancelling and a failed code search run again to reset the screen.
 */
#include "FISCAL_SUBFRMCLASSEFISCAL.h"
#include "codigos.h"

#include "services/consultas_gerais.h"
#include "services/grades.h"

#include "core/consultas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

// These two titles are also the state of the name search: FRAGRID's title is compared with them to
// tell whether typing alone starts a search. Writing any other title on that frame turns the
// search while typing off.
const QString MODO_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString MODO_DETALHADO = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
// Must stay identical to the first caption of CONTEXTOS, trailing space included, because
// BTCONFIRMAR_Click compares the window title with it before writing anything back.
const QString TITULO_EQUIPAMENTO = QStringLiteral("CADASTRO EQUIPAMENTO - CLASSIFICAÇÃO FISCAL NCM ");

// The caption of each opening context. Only the product register ("CADASTRO EQUIPAMENTO")
// opens the picker in this system; the others keep their captions and get no write-back.
struct Contexto {
    const char* contexto;
    const char* titulo;
};
const Contexto CONTEXTOS[] = {
    {"CADASTRO EQUIPAMENTO", "CADASTRO EQUIPAMENTO - CLASSIFICAÇÃO FISCAL NCM "},
    {"CADASTRO PEÇA", "CADASTRO PEÇA - CLASSIFICAÇÃO FISCAL NCM "},
    {"CADASTRO REGRA FISCAL", "CADASTRO REGRAS FISCAIS - CLASSIFICAÇÃO FISCAL NCM "},
    {"CADASTRO PRODUTO BALCAO", "CADASTRO PRODUTO BALCAO - NCM"},
    {"NFe-PRODUTOS", "PRODUTOS NFe - NCM"},
    {"RELATORIO CADESTOQUE", "RELATORIO CADASTRO ESTOQUE - NCM"},
    {"CARTA CORRECAO", "CARTA DE CORREÇÃO - NCM"},
};

}  // namespace

FISCAL_SUBFRMCLASSEFISCAL::FISCAL_SUBFRMCLASSEFISCAL() : TelaProcesso(QStringLiteral("FISCAL_SUBFRMCLASSEFISCAL"))
{
    // This title stays when the opening context matches no entry of CONTEXTOS.
    setWindowTitle(QStringLiteral("CLASSIFICAÇÃO FISCAL"));
    setFixedSize(px(10080), px(7200));
    criarControles();

    // Wired only after criarControles, since every handler is hung on a control created there.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBSEL->KeyPress = [this](int& k) { CMBSEL_KeyPress(k); };
    TXTCODIGO->KeyPress = [this](int& k) { TXTCODIGO_KeyPress(k); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    LBLMOSTRAR->Click = [this] { LBLMOSTRAR_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTNOVA->Click = [this] { BTNOVA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
}

void FISCAL_SUBFRMCLASSEFISCAL::criarControles()
{
    auto rotulo = [this](const char* nome, const QString& texto, int x, int y, int l, QWidget* pai) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), x, y, l, 285, pai);
        r->setText(texto);
        return r;
    };
    LBLSEL = rotulo("LBLSEL", QStringLiteral("CLASSIFICAÇÃO FISCAL NCM - CODIGO MERCOSUL DE MERCADORIAS"), 120, 60,
                    9840, nullptr);
    LBLSEL->setFontBold(true);

    FRAAPRESENTA = criar<Moldura>("FRAAPRESENTA", 120, 420, 9840, 2100);
    LBLAPRESENTA = rotulo("LBLAPRESENTA", QStringLiteral("CLASSIFICAÇÃO FISCAL NCM - CODIGO MERCOSUL DE MERCADORIAS"),
                          120, 240, 9600, FRAAPRESENTA);
    LBLMSEL = rotulo("LBLMSEL", QStringLiteral("OPÇÃO"), 120, 660, 900, FRAAPRESENTA);
    CMBSEL = criar<Combo>("CMBSEL", 1080, 620, 1800, 315, FRAAPRESENTA);
    // the code entry and the name entry share one place; the search kind shows one of them
    FRACODIGO = criar<Moldura>("FRACODIGO", 3000, 540, 6720, 1440, FRAAPRESENTA);
    LBLMCODIGO = rotulo("LBLMCODIGO", QStringLiteral("INFORME O CODIGO E TECLE ENTER"), 120, 300, 4000, FRACODIGO);
    TXTCODIGO = criar<CaixaTexto>("TXTCODIGO", 120, 660, 1800, 315, FRACODIGO);
    FRAGRID = criar<Moldura>("FRAGRID", 3000, 540, 6720, 1440, FRAAPRESENTA);
    FRAGRID->setTitle(MODO_ENTER);
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 120, 300, 4200, 315, FRAGRID);
    LBLMOSTRAR = rotulo("LBLMOSTRAR", QStringLiteral("INFORME O NOME"), 120, 720, 2400, FRAGRID);
    OPTQQPARTE = criar<Opcao>("OPTQQPARTE", 4500, 240, 2000, 285, FRAGRID);
    OPTQQPARTE->setText(QStringLiteral("Q.Q PARTE"));
    OPTCOMECA = criar<Opcao>("OPTCOMECA", 4500, 600, 2000, 285, FRAGRID);
    OPTCOMECA->setText(QStringLiteral("COMEÇO"));
    OPTFIM = criar<Opcao>("OPTFIM", 4500, 960, 2000, 285, FRAGRID);
    OPTFIM->setText(QStringLiteral("FIM"));
    // One position option is set from the start, so a name search looks for the text in any part
    // of the name until the user picks another.
    OPTQQPARTE->setValue(true);

    // the list and the chosen classification share one place below
    FRAMOSTRARGRID = criar<Moldura>("FRAMOSTRARGRID", 120, 2640, 9840, 3840);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 300, 9600, 3000, FRAMOSTRARGRID);
    LBLMGRID = rotulo("LBLMGRID", QStringLiteral("DE UM DUPLO CLICK NO ITEM DESEJADO PARA SELECIONAR."), 120, 3420,
                      5800, FRAMOSTRARGRID);
    LBLITG = rotulo("LBLITG", QString(), 6120, 3420, 3600, FRAMOSTRARGRID);
    LBLITG->hide();

    FRAMOSTRAR = criar<Moldura>("FRAMOSTRAR", 120, 2640, 9840, 3840);
    LBLMCLASSEFISCAL =
        rotulo("LBLMCLASSEFISCAL", QStringLiteral("CLASSIFICAÇÃO FISCAL (NCM)"), 120, 300, 3000, FRAMOSTRAR);
    LBLCODIGO = rotulo("LBLCODIGO", QString(), 3240, 300, 2000, FRAMOSTRAR);
    TXTNOME = criar<CaixaTexto>("TXTNOME", 120, 720, 9600, 315, FRAMOSTRAR);
    TXTNOME->setReadOnly(true);
    LBLMEXTIPI = rotulo("LBLMEXTIPI", QStringLiteral("EX TIPI"), 120, 1200, 1200, FRAMOSTRAR);
    LBLEXTIPI = rotulo("LBLEXTIPI", QString(), 1440, 1200, 1200, FRAMOSTRAR);
    LBLMGENERO = rotulo("LBLMGENERO", QStringLiteral("GENERO"), 3000, 1200, 1200, FRAMOSTRAR);
    LBLGENERO = rotulo("LBLGENERO", QString(), 4320, 1200, 1200, FRAMOSTRAR);
    LBLMCEST = rotulo("LBLMCEST", QStringLiteral("CEST .:"), 120, 1680, 1200, FRAMOSTRAR);
    LBLNOME_CEST = rotulo("LBLNOME_CEST", QString(), 1440, 1680, 6000, FRAMOSTRAR);
    LBLcCEST = criarOculto<Rotulo>("LBLcCEST", FRAMOSTRAR);
    BTNOVA = criar<Botao>("BTNOVA", 7800, 3240, 1920, 420, FRAMOSTRAR);
    BTNOVA->setText(QStringLiteral("NOVA CONSULTA"));

    BTCONFIRMAR = criar<Botao>("BTCONFIRMAR", 5760, 6600, 1320, 420);
    BTCONFIRMAR->setText(QStringLiteral("Confirmar"));
    BTCANCELAR = criar<Botao>("BTCANCELAR", 7200, 6600, 1320, 420);
    BTCANCELAR->setText(QStringLiteral("Cancelar"));
    BTSAIR = criar<Botao>("BTSAIR", 8640, 6600, 1320, 420);
    BTSAIR->setText(QStringLiteral("Sair"));

    // LBLPRC is more than a leftover holder: IDENTIFICAR_FORMULARIO reads its text as a number to
    // look up the heading.
    ocultos(nullptr, {{&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLPROCESSO, "LBLPROCESSO"}});
}

// ---------------------------------------------------------------------------------------------
// Start

void FISCAL_SUBFRMCLASSEFISCAL::Form_Load()
{
    trap("T-0180-00000", "Form_Load", [this] {
        // over the screen that opens it
        centralizar(10080, 7200);
        // The context is taken once, at load, and before INICIAR_TELA, which picks the caption
        // from this copy. Cancelling runs INICIAR_TELA again without taking it anew, so the
        // caption stays that of the opening.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        G_FORM_ATUAL = QStringLiteral("CLASSE FISCAL");
        INICIAR_TELA();
    });
}

// The full reset of the screen, used at load, on cancel and after a code that isn't found.
// CARREGAR_COMBO must run before MOSTRAR_OBJETOS, which reads the combo's text to decide which
// entry frame to show.
void FISCAL_SUBFRMCLASSEFISCAL::INICIAR_TELA()
{
    trap("T-0180-00002", "INICIAR_TELA", [this] {
        // The table holds accented text as plain bytes, so both the key and the caption are
        // decoded as UTF-8; a key such as "CADASTRO PEÇA" would not match otherwise.
        for (const Contexto& c : CONTEXTOS)
            if (G_CONTEXTO_RECEBIDO == QString::fromUtf8(c.contexto)) setWindowTitle(QString::fromUtf8(c.titulo));
        LIMPAR_CAMPOS();
        IDENTIFICAR_FORMULARIO();
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::LIMPAR_CAMPOS()
{
    trap("T-0180-00003", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* t : {TXTCODIGO, TXTPESQUISA, TXTNOME}) t->clear();
        for (Rotulo* r : {LBLCODIGO, LBLGENERO, LBLEXTIPI}) r->clear();
        // Drops the record of the last code search, so MOSTRAR_DADOS has nothing old to show.
        encontrada_.reset();
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::IDENTIFICAR_FORMULARIO()
{
    trap("T-0180-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_CLASSE_FISCAL.valor());
        // toLongLong gives 0 for a text that is no number, so an empty LBLPRC makes the lookup run
        // with 0.
        LBLSEL->setText(services::BUSCAR_SELECAO_POR_PRC(LBLPRC->text().toLongLong()));
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::CARREGAR_COMBO()
{
    trap("T-0180-00004", "CARREGAR_COMBO", [this] {
        CMBSEL->Clear();
        CMBSEL->AddItem(QStringLiteral("CODIGO"));
        CMBSEL->AddItem(QStringLiteral("TEXTO"));
        // Each reset goes back to the search by code, whatever kind was chosen before.
        CMBSEL->setTextValue(QStringLiteral("CODIGO"));
        // An NCM code has eight digits.
        TXTCODIGO->setLimiteDigitacao(8);
        // Called directly so that the frames follow the new choice without relying on the combo to
        // raise its click.
        CMBSEL_Click();
    });
}

// The state with nothing chosen: only leaving is offered. Confirm and cancel come back through
// mostrarEscolhida, once there is a classification to confirm.
void FISCAL_SUBFRMCLASSEFISCAL::MOSTRAR_BOTOES()
{
    trap("T-0180-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->show();
        BTCANCELAR->hide();
        BTCONFIRMAR->hide();
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::MOSTRAR_OBJETOS()
{
    trap("T-0180-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAMOSTRAR->hide();
        FRAMOSTRARGRID->show();
        // both entries share one place: the one of the search kind chosen lies in front, and
        // the other one stays out of the way until its kind is chosen
        (CMBSEL->text() == QLatin1String("TEXTO") ? FRAGRID : FRACODIGO)->show();
        GRIDDADOS->show();
        // Puts the name search back to starting on Enter only, so a reset also ends the search
        // while typing.
        FRAGRID->setTitle(MODO_ENTER);
        AJUSTAR_GRIDDADOS();
    });
}

// ---------------------------------------------------------------------------------------------
// The search kind and the code search

void FISCAL_SUBFRMCLASSEFISCAL::CMBSEL_Click()
{
    trap("T-0180-00009", "CMBSEL_Click", [this] {
        FRAGRID->hide();
        FRACODIGO->hide();
        FRAMOSTRARGRID->show();
        AJUSTAR_GRIDDADOS();
        TXTNOME->clear();
        LBLCODIGO->clear();
        TXTPESQUISA->clear();
        TXTCODIGO->clear();
        BTCONFIRMAR->hide();
        BTCANCELAR->hide();
        FRAMOSTRAR->hide();
        if (CMBSEL->text() == QLatin1String("CODIGO")) FRACODIGO->show();
        else if (CMBSEL->text() == QLatin1String("TEXTO")) FRAGRID->show();
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::CMBSEL_KeyPress(int& KeyAscii)
{
    // Every key becomes 0, so typing cannot alter the text, which other methods compare with the
    // exact words CODIGO and TEXTO.
    trap("T-0180-00022", "CMBSEL_KeyPress", [&] { KeyAscii = 0; });
}

void FISCAL_SUBFRMCLASSEFISCAL::TXTCODIGO_KeyPress(int& KeyAscii)
{
    // Enter (13) searches; backspace (8) and digits pass; any other key becomes 0, so "A" (65) is
    // dropped. A return here leaves only the lambda given to trap.
    trap("T-0180-00016", "TXTCODIGO_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            if (TXTCODIGO->text().isEmpty()) return;
            CONSISTE();
            // CONSISTE returns nothing, so its verdict comes through G_VER. On "VER" it has
            // already told the user and reset the screen, and going on would show an empty
            // classification with the confirm button.
            if (G_VER == QLatin1String("VER")) return;
            MOSTRAR_DADOS();
            mostrarEscolhida();
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

// Looks up the typed code and leaves its result in two places: encontrada_ holds the record, and
// G_VER is empty on success or "VER" when no record exists.
void FISCAL_SUBFRMCLASSEFISCAL::CONSISTE()
{
    trap("T-0180-00007", "CONSISTE", [this] {
        // Cleared first, or the "VER" of an earlier failed search would also stop a good one.
        G_VER.clear();
        if (CMBSEL->text() != QLatin1String("CODIGO")) return;
        encontrada_ = fiscal::BUSCAR_CLASSE_FISCAL(TXTCODIGO->text());
        if (encontrada_) return;
        mensagem(QStringLiteral("NÃO EXISTE REGISTROS COM ESTE CODIGO"));
        TXTCODIGO->clear();
        TXTPESQUISA->clear();
        G_VER = QStringLiteral("VER");
        // Runs INICIAR_TELA, which brings back the empty list and the code entry for another try.
        BTCANCELAR_Click();
    });
}

// Fills the labels from the code search. GRIDDADOS_Click fills the same four from a list row, so a
// change to what is shown belongs in both.
void FISCAL_SUBFRMCLASSEFISCAL::MOSTRAR_DADOS()
{
    trap("T-0180-00012", "MOSTRAR_DADOS", [this] {
        if (!encontrada_) return;
        LBLCODIGO->setText(encontrada_->NCM);
        TXTNOME->setText(encontrada_->NOME_CLASSEFISCAL);
        LBLEXTIPI->setText(encontrada_->EX);
        LBLGENERO->setText(fiscal::GENERO_NCM(encontrada_->NCM));
    });
}

// Swaps the list for the chosen classification, which takes the same place on the screen. The
// labels must already be filled, since confirm becomes available here.
void FISCAL_SUBFRMCLASSEFISCAL::mostrarEscolhida()
{
    GRIDDADOS->hide();
    FRAMOSTRAR->show();
    FRAMOSTRARGRID->hide();
    BTCONFIRMAR->show();
    BTCANCELAR->show();
}

// The reverse of mostrarEscolhida, except that it doesn't show GRIDDADOS itself;
// AJUSTAR_GRIDDADOS, run earlier by CARREGAR_GRIDDADOS, has done so.
void FISCAL_SUBFRMCLASSEFISCAL::mostrarLista()
{
    BTCANCELAR->hide();
    BTCONFIRMAR->hide();
    FRAMOSTRAR->hide();
    FRAMOSTRARGRID->show();
}

// ---------------------------------------------------------------------------------------------
// The name search and the list

void FISCAL_SUBFRMCLASSEFISCAL::LBLMOSTRAR_Click()
{
    // Switches between searching on Enter and searching at each change of the text. It starts no
    // search itself; in the second mode the next change does.
    trap("T-0180-00014", "LBLMOSTRAR_Click",
         [this] { FRAGRID->setTitle(FRAGRID->title() == MODO_ENTER ? MODO_DETALHADO : MODO_ENTER); });
}

void FISCAL_SUBFRMCLASSEFISCAL::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("T-0180-00018", "TXTPESQUISA_KeyPress", [&] {
        // Commas and full stops never reach the search text.
        if (KeyAscii == ',' || KeyAscii == '.') {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        if (TXTPESQUISA->text().isEmpty()) return;
        CARREGAR_GRIDDADOS();
        mostrarLista();
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::TXTPESQUISA_Change()
{
    trap("T-0180-00017", "TXTPESQUISA_Change", [this] {
        // The empty test matters for the resets too: they clear this box, and the change that may
        // follow must not query. Deleting the last letter by hand therefore leaves the previous
        // list on view.
        if (FRAGRID->title() != MODO_DETALHADO || TXTPESQUISA->text().isEmpty()) return;
        CARREGAR_GRIDDADOS();
        mostrarLista();
    });
}

// Empties the grid and classes_ together, so that no row is left pointing at a record that is
// gone, then lays out the four columns again. It also shows the grid, which choosing a
// classification hides.
void FISCAL_SUBFRMCLASSEFISCAL::AJUSTAR_GRIDDADOS()
{
    trap("T-0180-00020", "AJUSTAR_GRIDDADOS", [this] {
        namespace g = services::grade;
        CONTADOR = 0;
        classes_.clear();
        LBLITG->hide();
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
        g::iniciarLayout(*GRIDDADOS, 4, false);
        static const g::Coluna COLUNAS[] = {{"CODIGO", 1200, g::CENTRO},
                                            {"DESCRIÇÃO DO CODIGO", 6000, g::ESQUERDA},
                                            {"EX-TIPI", 1200, g::CENTRO},
                                            {"GENERO", 1500, g::CENTRO}};
        g::disporColunas(*GRIDDADOS, COLUNAS, false);
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::CARREGAR_GRIDDADOS()
{
    trap("T-0180-00019", "CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDDADOS();
        // Todas is kept only when none of the three options is set.
        fiscal::PosicaoTexto posicao = fiscal::PosicaoTexto::Todas;
        if (OPTQQPARTE->Value()) posicao = fiscal::PosicaoTexto::QualquerParte;
        else if (OPTCOMECA->Value()) posicao = fiscal::PosicaoTexto::Comeco;
        else if (OPTFIM->Value()) posicao = fiscal::PosicaoTexto::Fim;
        classes_ = fiscal::LISTAR_CLASSES_FISCAIS(TXTPESQUISA->text(), posicao);
        // The grid was emptied above, so a search without results ends with an empty list and the
        // count label hidden.
        if (classes_.empty()) return;
        GRIDDADOS->hide();
        CONTADOR = static_cast<long long>(classes_.size());
        // Row 0 holds the titles, so records start at row 1: three of them fill rows 1 to 3, and
        // the label reads "3 ITEMS SELECIONADOS".
        GRIDDADOS->escreverLinhas(1, services::grade::celulasDasLinhas(classes_));
        GRIDDADOS->show();
        LBLITG->setText(QString::number(CONTADOR) + QStringLiteral(" ITEMS SELECIONADOS"));
        LBLITG->show();
        GRIDDADOS->setEnabled(true);
    });
}

void FISCAL_SUBFRMCLASSEFISCAL::GRIDDADOS_Click()
{
    trap("T-0180-00015", "GRIDDADOS_Click", [this] {
        // the title row, or a list still empty, chooses nothing
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->MouseRow() == 0) return;
        const int linha = GRIDDADOS->Row();
        // Record n sits at row n + 1, so row 1 is classes_[0]. With five records, row 6 is refused
        // here before it could index past the end.
        if (linha < 1 || linha > static_cast<int>(classes_.size())) return;
        // A reference into classes_, valid only while the list is untouched; nothing that empties
        // it, such as AJUSTAR_GRIDDADOS, may run before the labels are filled.
        const fiscal::ClasseFiscal& c = classes_[static_cast<size_t>(linha - 1)];
        GRIDDADOS->hide();
        LBLCODIGO->setText(c.NCM);
        TXTNOME->setText(c.NOME_CLASSEFISCAL);
        LBLEXTIPI->setText(c.EX);
        LBLGENERO->setText(fiscal::GENERO_NCM(c.NCM));
        mostrarEscolhida();
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void FISCAL_SUBFRMCLASSEFISCAL::BTCONFIRMAR_Click()
{
    trap("T-0180-00008", "BTCONFIRMAR_Click", [this] {
        // The window title stands for the opening context. Under any other title the button just
        // closes the dialog.
        if (windowTitle() == TITULO_EQUIPAMENTO) {
            // The opener is written to only if there is one and it is still loaded; otherwise the
            // choice is dropped and the dialog closes.
            if (Form* registro = entrega().abridor; registro && registro->carregada()) {
                registro->definirLegenda(QStringLiteral("LBLCLASSEFISCAL"), LBLCODIGO->text());
                // The register receives the first two digits of the code, so 12345678 gives 12,
                // not the text shown in this dialog's own LBLGENERO.
                registro->definirLegenda(QStringLiteral("LBLGENERO"), LBLCODIGO->text().left(2));
                registro->definirLegenda(QStringLiteral("LBLEXTIPI"), LBLEXTIPI->text());
            }
        }
        Unload();
    });
}

// Back to an empty search by code without the whole of INICIAR_TELA: the caption and heading stay,
// and so does the mode in FRAGRID's title, which cancelling resets.
void FISCAL_SUBFRMCLASSEFISCAL::BTNOVA_Click()
{
    trap("T-0180-00013", "BTNOVA_Click", [this] {
        GRIDDADOS->show();
        FRAMOSTRAR->hide();
        AJUSTAR_GRIDDADOS();
        TXTPESQUISA->clear();
        for (Rotulo* r : {LBLCODIGO, LBLGENERO, LBLEXTIPI}) r->clear();
        TXTNOME->clear();
        TXTCODIGO->clear();
        CMBSEL->setTextValue(QStringLiteral("CODIGO"));
        // Besides showing the code entry, this hides confirm and cancel, which belong to the
        // classification just dropped.
        CMBSEL_Click();
    });
}

// Cancelling drops the choice and starts the search over; the dialog stays open.
void FISCAL_SUBFRMCLASSEFISCAL::BTCANCELAR_Click()
{
    trap("T-0180-00009", "INICIAR_TELA", [this] { INICIAR_TELA(); });
}

void FISCAL_SUBFRMCLASSEFISCAL::BTSAIR_Click()
{
    // Closes without handing anything to the opener.
    trap("T-0180-00010", "BTSAIR_Click", [this] { Unload(); });
}

}  // namespace dialogs
