/*
 * Drives the defect register, where the action word decides whether the list or the entry frame is
 * shown and which buttons go with it. Clicking a row copies the defect into the entry fields and
 * uncovers the buttons to alter or delete it; a new defect starts from cleared fields. Saving
 * checks the fields first, passes the verdict on through the global G_VER, then writes according
 * to the action word and returns to the list. The rows in defeitos_ must stay in step with the
 * grid, since a click is resolved through them.
 */
#include "KORVANTE_FRMCADASTRO_DEFEITO.h"

#include "service/codigos.h"

#include "cadastro_defeito.h"
#include "service/comum/legendado.h"
#include "service/comum/linhas_grade.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

KORVANTE_FRMCADASTRO_DEFEITO::KORVANTE_FRMCADASTRO_DEFEITO()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCADASTRO_DEFEITO"))
{
    setWindowTitle(QStringLiteral("CADASTRO DA TABELA DE DEFEITO"));
    // The plain figures are twips. Qt's own calls get them through px, while criar and criarBotoes
    // take them unconverted.
    setFixedSize(px(10110), px(6600));
    // Lets the form see keystrokes ahead of its controls, which Form_KeyPress needs to turn them
    // into capitals.
    keyPreview = true;

    criarBotoes({{&BtExcluir, "BtExcluir", "&Excluir"},
                 {&BTCancel, "BTCancel", "&Cancelar"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BTNOVO, "BTNOVO", "Novo"},
                 {&BTAJUDA, "BTAJUDA", "Aj&uda"},
                 {&BtSair, "BtSair", "&Sair"}},
                60, 60);
    BtSair->move(px(10110 - 1060), px(60));

    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 60, 1140);
    // The frame is 9990 twips wide, so the help line is cut to 9990 - 5040 - 120 = 4830.
    FRAOPCAO->setGeometry(px(60), px(1140), px(9990), px(1080));
    // the help ends inside the narrower frame of this window
    LBLAJUDA->resize(px(9990 - 5040 - 120), LBLAJUDA->height());
    LBLSELECAO->setFontBold(true);
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO", FRAOPCAO);

    FRAEQUIPAMENTO = criar<Moldura>("FRAEQUIPAMENTO", 60, 2340, 9990, 4140);
    FRAEQUIPAMENTO->setTitle(QStringLiteral("EQUIPAMENTO"));
    legendado(criar<Rotulo>("LBLMEQUIPAMENTO", 120, 360, 1800, 285, FRAEQUIPAMENTO), "EQUIPAMENTO:");
    // the combos start 120 twips further right, so that "CLASSE EQUIPAMENTO" fits before them
    CMBEQUIPAMENTO = criar<Combo>("CMBEQUIPAMENTO", 2100, 330, 4680, 330, FRAEQUIPAMENTO);
    LBLCODEQPTO = criar<Rotulo>("LBLCODEQPTO", 6900, 360, 1200, 285, FRAEQUIPAMENTO);
    legendado(criar<Rotulo>("LBLMCLASSE", 120, 840, 1980, 285, FRAEQUIPAMENTO), "CLASSE EQUIPAMENTO");
    CMBCLASSE = criar<Combo>("CMBCLASSE", 2100, 810, 4680, 330, FRAEQUIPAMENTO);
    LBLCODCLASSE = criar<Rotulo>("LBLCODCLASSE", 6900, 840, 1200, 285, FRAEQUIPAMENTO);
    FRACADASTRO = criar<Moldura>("FRACADASTRO", 120, 1380, 9750, 2520, FRAEQUIPAMENTO);
    FRACADASTRO->setTitle(QStringLiteral("CADASTRO DE NOVOS DEFEITOS"));
    legendado(criar<Rotulo>("LBLMCODIGO", 120, 360, 1200, 285, FRACADASTRO), "CODIGO:");
    LBLCODIGO = criar<Rotulo>("LBLCODIGO", 120, 660, 1200, 285, FRACADASTRO);
    LBLCODIGO->setFrameShape(QFrame::Panel);
    legendado(criar<Rotulo>("LBLMDESCRICAO", 1440, 360, 4000, 285, FRACADASTRO), "DESCRICAO DO DEFEITO");
    TXTDESCRICAO = criar<CaixaTexto>("TXTDESCRICAO", 1440, 630, 6000, 360, FRACADASTRO);
    TXTDESCRICAO->setMaxLength(35);
    LBLAJUDA_CADASTRO = criar<Rotulo>("LBLAJUDA_CADASTRO", 120, 1320, 9500, 285, FRACADASTRO);

    // the list lies over the equipment frame
    GRIDCADASTRO = criar<Grade>("GRIDCADASTRO", 60, 2340, 9990, 4140);
    GRIDCADASTRO->setFixedCols(1);

    // The handlers are attached last, once the controls they read and write have all been created.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    GRIDCADASTRO->Click = [this] { GRIDCADASTRO_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTNOVO->Click = [this] { BTNOVO_Click(); };
    BTCancel->Click = [this] { BTCancel_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

bool KORVANTE_FRMCADASTRO_DEFEITO::editando() const
{
    // Both words share the entry frame; they differ in GRAVAR_DEFEITO, where one inserts and the
    // other updates by code.
    return acao() == QLatin1String("INCLUIR") || acao() == QLatin1String("ALTERAR");
}

void KORVANTE_FRMCADASTRO_DEFEITO::incluir()
{
    // a new defect starts from empty fields, whatever row was picked before
    LIMPAR_CAMPOS();
    // The move comes after the clearing because CARREGAR_COMBO, in an editing state, puts back the
    // equipment and class texts it finds.
    irPara("INCLUIR");
}

bool KORVANTE_FRMCADASTRO_DEFEITO::processoDeInclusao(const QString& legenda)
{
    // Matches the start of the caption, in capitals: "CADASTRO" and "CADASTRAR DEFEITO" both
    // count, "NOVO CADASTRO" does not.
    return legenda.startsWith(QLatin1String("INCLUIR")) || legenda.startsWith(QLatin1String("CADASTR"));
}

void KORVANTE_FRMCADASTRO_DEFEITO::Form_KeyPress(int& KeyAscii)
{
    // Written back through the reference, so the focused control receives the capital letter.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCADASTRO_DEFEITO::Form_Load()
{
    trap("K-0074-00000", "Form_Load", [this] {
        LBLFORMULARIO->setText(QStringLiteral("CADASTRO DEFEITO"));
        // Remembers the context the screen was opened from; BtSair_Click puts it back into
        // G_FORM_ATUAL.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        // The process comes from G_PROCESSO when the current form differs from the received
        // context, otherwise from LBLPROCESSO. The label must therefore already hold "INICIAR"
        // here.
        G_PROCESSO_SALVO = G_FORM_ATUAL != G_CONTEXTO_RECEBIDO ? G_PROCESSO : LBLPROCESSO->text();
        INICIAR_TELA();
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::INICIAR_TELA()
{
    trap("K-0074-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0074-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_CADASTRO_DEFEITO.valor()); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::LIMPAR_CAMPOS()
{
    trap("K-0074-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCODIGO, LBLCODCLASSE, LBLCODEQPTO}) r->clear();
        // Only the text in the edit part goes; the combo's list of choices is not touched here.
        CMBCLASSE->setEditText(QString());
        CMBEQUIPAMENTO->setEditText(QString());
        TXTDESCRICAO->clear();
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CARREGAR_COMBO()
{
    trap("K-0074-00004", "CARREGAR_COMBO", [this] {
        // Each state loads just what it shows: the grid for the list, the two combos for the entry
        // frame. Another action word loads nothing.
        if (acao() == QLatin1String("INICIAR")) {
            CARREGAR_GRIDCADASTRO();
        } else if (editando()) {
            // the lists of the entry frame; a defect picked keeps its equipment and class
            const QString equipamento = CMBEQUIPAMENTO->text(), classe = CMBCLASSE->text();
            defeito::CARREGAR_COMBO_EQUIPAMENTO(*CMBEQUIPAMENTO);
            defeito::CARREGAR_COMBO_CLASSE_PRODUTO(*CMBCLASSE);
            CMBEQUIPAMENTO->setEditText(equipamento);
            CMBCLASSE->setEditText(classe);
        }
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::MOSTRAR_BOTOES()
{
    trap("K-0074-00005", "MOSTRAR_BOTOES", [this] {
        // Alterar and Excluir are not shown again in this method; a click on a defect's row does
        // that. BTCancel and BTAJUDA keep the visibility they had.
        for (Botao* b : {BtSair, BtExcluir, BtAlterar, BtSalvar, BTNOVO}) b->setVisible(false);
        if (acao() == QLatin1String("INICIAR")) {
            BtSair->setVisible(true);
            bool temInclusao = false;
            // CMBSEL must be filled by now. One caption such as "INCLUIR DEFEITO" hides the Novo
            // button, while an empty list leaves it visible as the way in.
            for (int i = 0; i < CMBSEL->ListCount(); ++i) temInclusao |= processoDeInclusao(CMBSEL->itemText(i));
            BTNOVO->setVisible(!temInclusao);
        } else if (editando()) {
            BtSalvar->setVisible(true);
        }
    });
}

// Hides the frames first and then shows those of the current state. The closing test uses
// isVisibleTo because isVisible is false for each child while the window itself is not yet shown,
// as can be the case during loading.
void KORVANTE_FRMCADASTRO_DEFEITO::MOSTRAR_OBJETOS()
{
    trap("K-0074-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRACADASTRO, GRIDCADASTRO})
            w->setVisible(false);
        if (acao() == QLatin1String("INICIAR")) {
            FRAOPCAO->setVisible(true);
            GRIDCADASTRO->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
        } else if (editando()) {
            FRACADASTRO->setVisible(true);
            LBLAJUDA_CADASTRO->setText(QStringLiteral("INFORME A DESCRIÇÃO DO DEFEITO E TECLE SALVAR"));
            // Has to precede SetFocus, as a disabled box cannot take the focus and GRAVAR_DEFEITO
            // leaves this one disabled.
            TXTDESCRICAO->setEnabled(true);
            SetFocus(TXTDESCRICAO);
        }
        // the list lies over the equipment frame: one of them shows at a time
        FRAEQUIPAMENTO->setVisible(!GRIDCADASTRO->isVisibleTo(this));
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::AJUSTAR_GRIDCADASTRO()
{
    trap("K-0074-00010", "AJUSTAR_GRIDCADASTRO", [this] {
        defeito::AJUSTAR_GRADE_DEFEITOS(*GRIDCADASTRO);
        // Emptied together with the grid, so that a click cannot pick a defect that is no longer
        // listed.
        defeitos_.clear();
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CARREGAR_GRIDCADASTRO()
{
    trap("K-0074-00009", "CARREGAR_GRIDCADASTRO", [this] {
        defeito::AJUSTAR_GRADE_DEFEITOS(*GRIDCADASTRO);
        // The same vector fills the grid and later answers GRIDCADASTRO_Click, so the rows must
        // not be reordered in one without the other.
        defeitos_ = defeito::LER_DEFEITOS();
        linhas::preencher(*GRIDCADASTRO, defeitos_);
        GRIDCADASTRO->setVisible(true);
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CMBSEL_Click()
{
    trap("K-0074-00007", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        // A process that enters a defect opens the empty entry frame; another one prepares the
        // screen afresh.
        if (processoDeInclusao(CMBSEL->text())) incluir();
        else INICIAR_TELA();
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CMBEQUIPAMENTO_Click()
{
    trap("K-0074-00012", "CMBEQUIPAMENTO_Click",
         [this] { LBLCODEQPTO->setText(defeito::BUSCAR_CODIGO_EQUIPAMENTO(CMBEQUIPAMENTO->text())); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CMBCLASSE_Click()
{
    trap("K-0074-00013", "CMBCLASSE_Click",
         [this] { LBLCODCLASSE->setText(defeito::BUSCAR_CODIGO_CLASSE_PRODUTO(CMBCLASSE->text())); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::GRIDCADASTRO_Click()
{
    trap("K-0074-00011", "GRIDCADASTRO_Click ", [this] {
        // the header row (or a list without defects) picks nothing
        const defeito::LinhaDefeito* d = linhas::daLinha(defeitos_, GRIDCADASTRO->MouseRow());
        if (!d) return;
        TXTDESCRICAO->setText(d->NOME_DEFEITO);
        // This label is the key that altering and deleting use later, so it has to be set along
        // with the visible fields.
        LBLCODIGO->setText(d->CDEF);
        CMBEQUIPAMENTO->setEditText(d->NOME_EQP);
        LBLCODEQPTO->setText(defeito::BUSCAR_CODIGO_EQUIPAMENTO(d->NOME_EQP));
        CMBCLASSE->setEditText(d->CLASSE);
        LBLCODCLASSE->setText(defeito::BUSCAR_CODIGO_CLASSE_PRODUTO(d->CLASSE));
        // The action word stays as it was: the click only offers the choices, and BtAlterar_Click
        // makes the move to "ALTERAR".
        for (Botao* b : {BtExcluir, BtAlterar, BTCancel}) b->setVisible(true);
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::CONSISTE()
{
    trap("K-0074-00007", "CONSISTE", [this] {
        // Cleared first, or a refusal from an earlier attempt would still stop BtSalvar_Click
        // after the fields were corrected.
        G_VER.clear();
        struct Regra {
            QWidget* campo;
            QString texto;
            const char* mensagem;
        };
        const Regra regras[] = {
            {TXTDESCRICAO, TXTDESCRICAO->text(), "É Obrigatório a Descrição do GRUPO !"},
            {CMBEQUIPAMENTO, CMBEQUIPAMENTO->text(), "É OBRIGATORIO INFORMAR O TIPO DE EQUIPAMENTO !"},
            {CMBCLASSE, CMBCLASSE->text(), "É OBRIGATORIO INFORMAR A CLASSE DO EQUIPAMENTO !"},
        };
        // Stops at the first empty field, in the order of the table. With all three empty, only
        // the description is reported and gets the focus.
        for (const Regra& r : regras) {
            if (!r.texto.isEmpty()) continue;
            mensagem(QString::fromUtf8(r.mensagem), OK_SOMENTE | INFORMACAO, ATENCAO);
            G_VER = QStringLiteral("VER");
            SetFocus(r.campo);
            return;
        }
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::GRAVAR_DEFEITO()
{
    trap("K-0074-00019", "GRAVAR_DEFEITO", [this] {
        // the codes of what the combos hold now, typed or picked
        LBLCODEQPTO->setText(defeito::BUSCAR_CODIGO_EQUIPAMENTO(CMBEQUIPAMENTO->text()));
        // Looked up again at saving because typing in a combo need not run its Click handler,
        // which would leave the code of an earlier pick in the label.
        LBLCODCLASSE->setText(defeito::BUSCAR_CODIGO_CLASSE_PRODUTO(CMBCLASSE->text()));
        // Built only after both code labels are renewed, as it takes its codes from them.
        const defeito::Defeito d{TXTDESCRICAO->text(), LBLCODEQPTO->text(), LBLCODCLASSE->text()};
        if (acao() == QLatin1String("INCLUIR")) {
            LBLCODIGO->setText(QString::number(defeito::INCLUIR_DEFEITO(d)));
        } else if (acao() == QLatin1String("ALTERAR")) {
            // Updates only if LBLCODIGO reads as a whole number; otherwise no defect is altered.
            if (const auto cdef = plataforma::regras::inteiro(LBLCODIGO->text())) defeito::ALTERAR_DEFEITO(*cdef, d);
        }
        TXTDESCRICAO->setEnabled(false);
        LIMPAR_CAMPOS();
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BtSalvar_Click()
{
    trap("K-0074-00103", "BTSALVAR_Click", [this] {
        // CONSISTE returns nothing, so its verdict is read from G_VER right after the call. On a
        // refusal the typed fields and the action word stay for correction.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_DEFEITO();
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BtAlterar_Click()
{
    // Unlike incluir, this clears nothing: the values and the code copied from the clicked row are
    // what gets edited.
    trap("K-0074-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BtExcluir_Click()
{
    trap("K-0074-00105", "btexcluir_Click", [this] {
        // Only a yes deletes, and only with a numeric code in LBLCODIGO. Either answer leads back
        // to the list.
        if (mensagem(QStringLiteral("Deseja Realmente Excluir esse Defeito ?"), SIM_NAO, QStringLiteral("ATENÇÃO !")) ==
            RESP_SIM) {
            if (const auto cdef = plataforma::regras::inteiro(LBLCODIGO->text())) defeito::EXCLUIR_DEFEITO(*cdef);
        }
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BTNOVO_Click()
{
    trap("K-0074-00106", "BTNOVO_Click", [this] { incluir(); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BTCancel_Click()
{
    trap("K-0074-00101", "BTCancel_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BTAJUDA_Click()
{
    trap("K-0074-00100", "btajuda_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMCADASTRO_DEFEITO::BtSair_Click()
{
    trap("K-0074-00102", "BTSAIR_Click", [this] {
        // Restores the caller's context before the window unloads.
        G_FORM_ATUAL = G_CONTEXTO_RECEBIDO;
        Unload();
    });
}

}  // namespace service
