/*
 * Lets the user pick a branch, the headquarters, or the headquarters with its branches, and hands
 * the choice back to the screen that opened it. The opener's context, kept in LBLOUTROFORM, and
 * the side from entrega() select table rows that say which opener controls to read at the start,
 * write on confirm and empty on cancel. Between those points the choice lives in labels: LBLIDtRS
 * and LBLCMZ identify the headquarters, LBLCRS holds the chosen code and CMBRAZAO the name shown.
 * The three options fill them differently, and BtConfirma is shown only once a choice can be
 * delivered.
 */
#include "SIS_SUBFRMFILIAL.h"
#include "codigos.h"

#include "abridores.h"
#include "filial.h"

#include "core/consultas.h"

#include "platform/globais.h"

#include <QLineEdit>

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

SIS_SUBFRMFILIAL::SIS_SUBFRMFILIAL() : TelaProcesso("SIS_SUBFRMFILIAL")
{
    setWindowTitle("FILIAL");
    resize(px(6600), px(3300));

    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 120, 120, 6360, 285);
    LBLSELECAO->setBackColor(0xC0FFC0);  // light green
    FRAFILIAL = criar<Moldura>("FRAFILIAL", 120, 480, 6360, 1680);
    OPTFILIAL = criar<Opcao>("OPTFILIAL", 120, 300, 1500, 285, FRAFILIAL);
    OPTFILIAL->setText("FILIAL");
    OPTFILIAL->setChecked(true);
    OPTMATRIZ = criar<Opcao>("OPTMATRIZ", 1740, 300, 1500, 285, FRAFILIAL);
    OPTMATRIZ->setText("MATRIZ");
    OPTMATRIZFILIAL = criar<Opcao>("OPTMATRIZFILIAL", 3360, 300, 2400, 285, FRAFILIAL);
    OPTMATRIZFILIAL->setText("MATRIZ E FILIAIS");
    CMBRAZAO = criar<Combo>("CMBRAZAO", 120, 840, 6000, 315, FRAFILIAL);

    BtConfirma = criar<Botao>("BtConfirma", 3720, 2400, 1320, 500);
    BtConfirma->setText("Confirmar");
    BtConfirma->setToolTip("Carrega o Cliente Selecionado");
    BTCANCELA = criar<Botao>("BTCANCELA", 5160, 2400, 1320, 500);
    BTCANCELA->setText("Cancelar");
    BTCANCELA->setToolTip("Cancela a Operação Selecionada");

    ocultos(nullptr, {{&LBLOUTROFORM, "LBLOUTROFORM"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLIDtRS, "LBLIDtRS"},
                      {&LBLCMZ, "LBLCMZ"},
                      {&LBLMATRIZ, "LBLMATRIZ"},
                      {&LBLCRS, "LBLCRS"},
                      {&LBLCNPJ, "LBLCNPJ"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLPSE, "LBLPSE"}});

    CMBRAZAO->Click = [this] { CMBRAZAO_Click(); };
    OPTFILIAL->Click = [this] { OPTFILIAL_Click(); };
    OPTMATRIZ->Click = [this] { OPTMATRIZ_Click(); };
    OPTMATRIZFILIAL->Click = [this] { OPTMATRIZFILIAL_Click(); };
    BtConfirma->Click = [this] { BtConfirma_Click(); };
    BTCANCELA->Click = [this] { BTCANCELA_Click(); };
}

bool SIS_SUBFRMFILIAL::temMatriz() const
{
    // Decides whether the two headquarters options may show BtConfirma; it reads the labels as
    // they stand at the moment of the click.
    return MATRIZ_VALIDA(LBLIDtRS->text(), LBLCMZ->text());
}

void SIS_SUBFRMFILIAL::travarNome(bool travar)
{
    // In Qt, lineEdit() is null for a combo that is not editable, hence the test.
    if (QLineEdit* edicao = CMBRAZAO->lineEdit()) edicao->setReadOnly(travar);
}

void SIS_SUBFRMFILIAL::Form_Load()
{
    trap("S-0184-00000", "Form_Load", [this] {
        // over the screen whose party combo opens it
        centralizar(6600, 3300);
        G_FORM_ATUAL = "SUBRAZAOFILIAL";
        // Must be filled before irPara, since the lookup of the opener's row in
        // CARREGAR_DADOS_MATRIZ uses this text.
        LBLOUTROFORM->setText(G_CONTEXTO);
        G_PROCESSO_SALVO = G_PROCESSO;
        irPara("INICIAR");
    });
}

void SIS_SUBFRMFILIAL::IDENTIFICAR_FORMULARIO()
{
    trap("S-0184-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_FILIAL.valor());
        CARREGAR_DADOS_MATRIZ();
    });
}

void SIS_SUBFRMFILIAL::INICIAR_TELA()
{
    trap("S-0184-00002", "INICIAR_TELA", [this] {
        // Runs before the state test, so the opener's headquarters data is copied in any state.
        // CARREGAR_COMBO below needs LBLIDtRS and LBLCMZ from it to list the branches.
        IDENTIFICAR_FORMULARIO();
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        OPTFILIAL->setChecked(true);
        OPTMATRIZ->show();
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

// Copies the chosen headquarters from the opener, as the row of its context says.
void SIS_SUBFRMFILIAL::CARREGAR_DADOS_MATRIZ()
{
    trap("S-0184-00006", "CARREGAR_DADOS_MATRIZ", [this] {
        const PreparoFilial* preparo = PREPARO_FILIAL(LBLOUTROFORM->text(), entrega().lado);
        Form* abridor = entrega().abridor;
        // Without a row for this context, or without an opener, the labels keep what they held and
        // nothing is copied.
        if (!preparo || !abridor) return;
        LBLCMZ->setText(abridor->legenda(preparo->origemCMZ));
        LBLMATRIZ->setText(abridor->legenda(preparo->origemMATRIZ));
        LBLIDtRS->setText(abridor->legenda(preparo->origemIDtRS));
        // Manter leaves the option's visibility as it is; the other values show or hide it.
        if (preparo->matrizFiliais != OpcaoMatrizFiliais::Manter)
            OPTMATRIZFILIAL->setVisible(preparo->matrizFiliais == OpcaoMatrizFiliais::Mostrar);
    });
}

void SIS_SUBFRMFILIAL::CARREGAR_COMBO()
{
    trap("S-0184-00004", "CARREGAR_COMBO", [this] {
        // The code goes together with the old list, so no code from an earlier choice outlives its
        // name.
        LBLCRS->clear();
        CMBRAZAO->setEnabled(true);
        CMBRAZAO->Clear();
        // Headquarters with branches is a single fixed choice, so for it the combo is left empty.
        if (!OPTFILIAL->isChecked() && !OPTMATRIZ->isChecked()) return;
        const ListaFilial lista = OPTFILIAL->isChecked() ? ListaFilial::Filiais : ListaFilial::Matrizes;
        for (const QString& nome : LISTAR_FILIAIS(LBLIDtRS->text(), LBLCMZ->text(), lista)) CMBRAZAO->AddItem(nome);
        // none chosen: a name shown is always the one looked up, with Confirmar beside it
        CMBRAZAO->setListIndex(-1);
    });
}

void SIS_SUBFRMFILIAL::MOSTRAR_OBJETOS()
{
    trap("S-0184-00006", "MOSTRAR_OBJETOS", [this] { MOSTRAR_BOTOES(); });
}

void SIS_SUBFRMFILIAL::MOSTRAR_BOTOES()
{
    trap("S-0184-00005", "MOSTRAR_BOTOES", [this] {
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        // Nothing is chosen yet; CMBRAZAO_Click or one of the headquarters options brings the
        // button back.
        BtConfirma->hide();
        BTCANCELA->show();
    });
}

void SIS_SUBFRMFILIAL::CMBRAZAO_Click()
{
    trap("S-0184-00005", "CMBRAZAO_Click", [this] {
        if (CMBRAZAO->text().isEmpty()) return;
        // The same choice of list as in CARREGAR_COMBO, so that a name is looked up among the
        // records it was listed from.
        const ListaFilial lista = OPTFILIAL->isChecked() ? ListaFilial::Filiais : ListaFilial::Matrizes;
        const auto filial = BUSCAR_FILIAL(LBLIDtRS->text(), LBLCMZ->text(), CMBRAZAO->text(), lista);
        // A name that is not found leaves before any label is written.
        if (!filial) {
            mensagem("REGISTRO NÃO LOCALIZADO !");
            return;
        }
        LBLCRS->setText(filial->CRS);
        LBLCMZ->setText(filial->CMZ);
        LBLCNPJ->setText(filial->CNPJ);
        // Locks typing so that the name shown keeps matching the code in LBLCRS; OPTFILIAL_Click
        // unlocks it again.
        travarNome(true);
        BtConfirma->show();
        BTCANCELA->show();
    });
}

void SIS_SUBFRMFILIAL::OPTFILIAL_Click()
{
    trap("S-0184-00010", "OPTFILIAL_Click", [this] {
        FRAFILIAL->setTitle("SELECIONE A FILIAL");
        // Going back to FILIAL starts the choice over: a fresh list, an editable name, no code and
        // no confirm button.
        CARREGAR_COMBO();
        CMBRAZAO->setEnabled(true);
        travarNome(false);
        BtConfirma->hide();
        LBLCRS->clear();
    });
}

void SIS_SUBFRMFILIAL::OPTMATRIZ_Click()
{
    trap("S-0184-00011", "OPTMATRIZ_Click", [this] {
        // The name comes from the label copied from the opener, without a lookup: "ABC" becomes
        // "ABC - MATRIZ". BtConfirma_Click sends this whole text, suffix included, when the opener
        // takes a name.
        CMBRAZAO->setTextValue(LBLMATRIZ->text() + " - MATRIZ");
        // The headquarters' code goes into the label a branch's code uses, so confirming delivers
        // LBLCRS whichever option is chosen.
        LBLCRS->setText(LBLCMZ->text());
        CMBRAZAO->show();
        CMBRAZAO->setEnabled(false);
        BtConfirma->setVisible(temMatriz());
    });
}

void SIS_SUBFRMFILIAL::OPTMATRIZFILIAL_Click()
{
    trap("S-0184-00012", "OPTMATRIZFILIAL_Click", [this] {
        FRAFILIAL->setTitle("MATRIZ E SUAS FILIAIS");
        // Unlike OPTMATRIZ_Click, this looks the name up by the headquarters' key; when none is
        // found the combo keeps its text.
        if (const auto nome = BUSCAR_NOME_MATRIZ(LBLIDtRS->text(), LBLCMZ->text()))
            CMBRAZAO->setTextValue(*nome + " - MATRIZ E FILIAIS");
        LBLCRS->setText(LBLCMZ->text());
        CMBRAZAO->setEnabled(false);
        BtConfirma->setVisible(temMatriz());
    });
}

// Writes the choice into the opener, as the row of its context says, and closes.
void SIS_SUBFRMFILIAL::BtConfirma_Click()
{
    trap("S-0184-00004", "BtConfirma_Click", [this] {
        const ConfirmacaoFilial* confirmacao = CONFIRMACAO_FILIAL(LBLOUTROFORM->text(), entrega().lado);
        // Both a row for the context and an opener are needed; otherwise the dialog just closes
        // and writes nothing.
        if (Form* abridor = entrega().abridor; confirmacao && abridor) {
            // An empty destination in the row means this opener does not take that value; the type
            // and the name below follow the same rule.
            if (!confirmacao->destinoCRS.isEmpty()) abridor->definirLegenda(confirmacao->destinoCRS, LBLCRS->text());
            if (!confirmacao->destinoTipo.isEmpty()) {
                // With neither FILIAL nor MATRIZ checked, the type sent is "MATRIZ + FILIAL".
                const char* tipo = OPTFILIAL->isChecked()   ? "FILIAL"
                                   : OPTMATRIZ->isChecked() ? "MATRIZ"
                                                            : "MATRIZ + FILIAL";
                abridor->definirLegenda(confirmacao->destinoTipo, QString::fromUtf8(tipo));
            }
            if (!confirmacao->destinoRazao.isEmpty())
                abridor->definirLegenda(confirmacao->destinoRazao, CMBRAZAO->text());
            // Called last, so the opener's method finds the code, type and name already in its
            // controls.
            if (!confirmacao->metodo.isEmpty()) abridor->chamar(confirmacao->metodo);
        }
        Unload();
    });
}

// Gives up the choice: the openers that expect it have their party controls emptied.
void SIS_SUBFRMFILIAL::BTCANCELA_Click()
{
    trap("S-0184-00101", "BtCancela_Click", [this] {
        const CancelamentoFilial* cancelamento = CANCELAMENTO_FILIAL(LBLOUTROFORM->text(), entrega().lado);
        // With no cancel row for the context, the opener's controls stay as they were.
        if (Form* abridor = entrega().abridor; cancelamento && abridor)
            for (const QString& controle : cancelamento->limpar) abridor->definirLegenda(controle, QString());
        Unload();
    });
}

}  // namespace dialogs
