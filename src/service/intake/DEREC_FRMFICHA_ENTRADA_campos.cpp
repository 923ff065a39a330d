// The goods-in ticket's accessory checklist, the customer's labels (battery, 52S and yellow
// label) and the small handlers of the defect, scheduling and calendar controls.

#include "DEREC_FRMFICHA_ENTRADA.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// Rebuilds the checklist for the product class in LBLCODCLASSPROD, which must therefore be filled
// before the call. All combos are emptied and left unanswered, so a second call throws away the
// answers given so far.
void DEREC_FRMFICHA_ENTRADA::CARREGAR_CLASSEPRODUTO()
{
    trapFicha("00025", "CARREGAR_CLASSEPRODUTO", [this] {
        FRAENTRADA->setVisible(true);
        FRAENTRADA->setEnabled(true);
        for (Combo* c : CMBE) {
            c->Clear();
            c->AddItem(QStringLiteral("NÃO"));
            c->AddItem(QStringLiteral("SIM"));
            c->setCurrentIndex(-1);  // unanswered
        }
        for (Rotulo* r : LBLME) r->setVisible(false);
        for (Combo* c : CMBE) c->setVisible(false);
        const ficha::LayoutChecklist layout = ficha::LAYOUT_CHECKLIST(LBLCODCLASSPROD->text());
        if (layout.titulo) LBLMENTRADA->setText(*layout.titulo);
        // Captions fill the rows from the first: with three of them rows 0 to 2 are shown, and the
        // rest lose their text and stay hidden.
        for (size_t i = 0; i < LBLME.size(); ++i) {
            const bool mostrada = i < layout.legendas.size();
            LBLME[i]->setText(mostrada ? layout.legendas[i] : QString());
            LBLME[i]->setVisible(mostrada);
            CMBE[i]->setVisible(mostrada);
        }
    });
}

// The outcome travels in the global G_VER: empty when the checklist is complete, "VER" after a
// refusal. Read it straight after the call, since CONSISTE_ETIQUETAAMARELA clears and sets the
// same flag.
void DEREC_FRMFICHA_ENTRADA::CONSISTE_ENTRADA()
{
    trapFicha("00021", "CONSISTE_ENTRADA", [this] {
        G_VER.clear();
        std::array<QString, ficha::LINHAS_CHECKLIST> respostas;
        for (size_t i = 0; i < respostas.size(); ++i) respostas[i] = CMBE[i]->text();
        const auto falta = ficha::CONSISTIR_CHECKLIST(LBLCODCLASSPROD->text(), respostas);
        if (!falta) return;
        mensagem(falta->mensagem, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÂO"));
        // The outer tab and then the inner one come forward before the focus is set, because a
        // control on a hidden page cannot take it.
        TABGERAL->setTab(ABA_FICHA);
        TABOS->setTab(ABA_PRODUTO);
        SetFocus(CMBE[static_cast<size_t>(falta->linha - 1)]);
        G_VER = QStringLiteral("VER");
    });
}

void DEREC_FRMFICHA_ENTRADA::CONSISTE_ETIQUETAAMARELA()
{
    trapFicha("00038", "CONSISTE_ETIQUETAAMARELA", [this] {
        G_VER.clear();
        // The check answers with a position, so this array must keep the order of the texts passed
        // below: 2 means TXTMATRICULAIBM.
        CaixaTexto* campos[4] = {TXTREF, TXTFIL, TXTMATRICULAIBM, TXTDEFEITOIBM};
        const auto falta = ficha::CONSISTIR_ETIQUETA_AMARELA(
            {TXTREF->text(), TXTFIL->text(), TXTMATRICULAIBM->text(), TXTDEFEITOIBM->text()});
        if (!falta) return;
        mensagem(falta->mensagem);
        G_VER = QStringLiteral("VER");
        // A refusal also empties the 52S field, so that label has to be read again once the
        // missing field is filled.
        TXT52S->clear();
        CaixaTexto* campo = campos[falta->campo];
        // the defect field is put first in the tab order; the others take the focus
        if (campo == TXTDEFEITOIBM) setTabIndex(TXTDEFEITOIBM, 0);
        else SetFocus(campo);
    });
}

// Enter (13) moves on to the second battery date. Writing 0 back through the reference swallows
// the key, so commas and points never reach the field.
void DEREC_FRMFICHA_ENTRADA::MSKBOD_KeyPress(int& KeyAscii)
{
    trapFicha("00029", "MSKBOD_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) SetFocus(MSKLCD);
        else if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void DEREC_FRMFICHA_ENTRADA::MSKLCD_KeyPress(int& KeyAscii)
{
    trapFicha("00030", "MSKLCD_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) BtSalvar->setVisible(true);
        else if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void DEREC_FRMFICHA_ENTRADA::TXT52S_KeyPress(int& KeyAscii)
{
    trapFicha("00031", "TXT52S_KeyPress", [&KeyAscii] {
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

// The yellow label is checked first, and its refusal ends the handler before the 52S text is
// looked at.
void DEREC_FRMFICHA_ENTRADA::TXT52S_LostFocus()
{
    trapFicha("00032", "TXT52S_LostFocus", [this] {
        CONSISTE_ETIQUETAAMARELA();
        if (G_VER == QLatin1String("VER")) return;
        // OPTOK and OPTAUSENTE have no test here; both lead to PADRAO.
        const ficha::Variante52S variante = OPTPNNF52S->Value()    ? ficha::Variante52S::PARTNUMBER_NOTA
                                            : OPTOUTROFOR->Value() ? ficha::Variante52S::OUTRO_FORNECEDOR
                                                                   : ficha::Variante52S::PADRAO;
        const ficha::Verificacao52S v = ficha::VERIFICAR_ETIQUETA_52S(TXT52S->text(), variante);
        // Written before the message is tested, so a refused label replaces the previous part
        // number too.
        LBLPNIBM->setText(v.PN);
        if (!v.mensagem) return;
        mensagem(*v.mensagem);
        if (v.esvaziar) TXT52S->clear();
    });
}

// BTDEF and BTDEF1 swap the two defect frames; each button sits in the frame that it hides.
void DEREC_FRMFICHA_ENTRADA::BTDEF_Click()
{
    trapFicha("00008", "BTDEF_Click ", [this] {
        FRADEFEITO->setVisible(true);
        FRADEFEITOMENCIONADO->setVisible(false);
    });
}

void DEREC_FRMFICHA_ENTRADA::BTDEF1_Click()
{
    trapFicha("00009", "BTDEF1_Click", [this] {
        FRADEFEITOMENCIONADO->setVisible(true);
        FRADEFEITO->setVisible(false);
    });
}

void DEREC_FRMFICHA_ENTRADA::BTMOSTRAR52S_Click()
{
    trapFicha("00002", "BTMOSTRAR52S_Click", [this] {
        FRAIBM52S->setVisible(true);
        BTMOSTRAR52S->setVisible(false);
        TXT52S->clear();
    });
}

void DEREC_FRMFICHA_ENTRADA::BTAGENDADO_Click()
{
    trapFicha("00023", "BTAGENDADO_Click", [this] { CALEND->setVisible(true); });
}

void DEREC_FRMFICHA_ENTRADA::CALEND_DateClick(const QDate& data)
{
    trapFicha("00003", "CALEND_DateClick", [this, data] {
        MSKDATAENTREGA->setTextValue(data.toString(QStringLiteral("dd/MM/yyyy")));
        CALEND->setVisible(false);
        SetFocus(MSKDATAENTREGA);
    });
}

void DEREC_FRMFICHA_ENTRADA::CMBDEFEITO_Click()
{
    trapFicha("00003", "CMBDEFEITO_Click", [this] {
        // With nothing chosen the code label keeps its value.
        if (CMBDEFEITO->text().isEmpty()) return;
        LBLCODIGODEFEITO->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBDEFEITO->text(), QStringLiteral("os_defeito"), QStringLiteral("NOME_DEFEITO"), QStringLiteral("cDEF"))));
    });
}

void DEREC_FRMFICHA_ENTRADA::CMBTIPOSERV_Click()
{
    trapFicha("00004", "CMBTIPOSERV_Click", [this] {
        if (CMBTIPOSERV->text().isEmpty()) return;
        BTAGENDADO->setVisible(CMBTIPOSERV->text() == QLatin1String("AGENDADO"));
        // Each choice of a type writes today plus seven days over the date, even one picked in the
        // calendar: 28/01 gives 04/02.
        MSKDATAENTREGA->setTextValue(plataforma::regras::hoje().addDays(7).toString(QStringLiteral("dd/MM/yyyy")));
    });
}

}  // namespace service
