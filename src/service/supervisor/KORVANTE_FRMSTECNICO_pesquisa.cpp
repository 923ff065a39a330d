// The supervisor desk's search panel: sort order, party (with the branch picker for a
// headquarters), department and sector, the serial entry and the entry invoice. Each criterion
// only changes the screen's controls and asks for a new search; the queue's list reads them when
// the search button is pressed. The product filter is the shared product panel.

#include "KORVANTE_FRMSTECNICO.h"

#include "service/codigos.h"
#include "service/orders/busca_os.h"

#include "fiscal/codigos.h"
#include "services/codigos.h"

#include "receiving/filtros_rmr.h"

#include "services/combos.h"
#include "services/datas.h"
#include "services/documentos.h"
#include "services/portoes.h"
#include "services/razao_social.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The kinds of party the desk filters on.
bool tipoConhecido(const QString& tipo)
{
    // The match is exact, so an empty type or another spelling answers false and
    // CMBRAZAOSOCIAL_Click skips the party lookup.
    return tipo == QLatin1String("CLIENTE") || tipo == QLatin1String("EMPRESA");
}

// Backspace and digits pass; Enter answers true; every other key is refused.
bool teclaDeDigito(int& KeyAscii)
{
    if (KeyAscii == 13) return true;
    // Writing 0 into KeyAscii cancels the key: 'A' (65) becomes 0, while '7' (55) and Backspace
    // (8) stay. All of them answer false, so the caller asks for a new search on Enter alone.
    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    return false;
}

}  // namespace

void KORVANTE_FRMSTECNICO::ATUALIZAR_PESQUISA()
{
    // The common end of a changed criterion. The rows listed answer the old criteria, so their tab
    // is hidden until CARREGAR_GRIDDADOS finds rows for the new ones; nothing is queried here.
    trap("K-0087-00503", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->setVisible(true);
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

// ---------------------------------------------------------------------------------------------
// Sort order, grid choice, search and clear

void KORVANTE_FRMSTECNICO::CMBORDENAR_Click()
{
    trap("K-0087-00500", "CMBORDENAR_Click", [this] {
        // An emptied box asks for nothing; only a chosen order makes the list out of date.
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::LBLMORDENAR_Click()
{
    trap("K-0087-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue(QString());
        SetFocus(CMBORDENAR);
    });
}

void KORVANTE_FRMSTECNICO::CMBGRID_Click()
{
    trap("K-0087-00502", "CMBGRID_Click", [this] {
        if (!CMBGRID->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::BTLIMPA_PESQUISA_Click()
{
    // Each criterion is cleared by its own clear handler, so a new criterion needs its call added
    // here. The sector and department handlers do not ask for a new search themselves; the request
    // made by LBLMDOCTERCEIRO_Click covers them.
    trap("K-0087-00525", "BTLIMPA_PESQUISA_Click", [this] {
        // the sort order, the queue and the number entry stay
        LBLRAZAOSOCIAL_Click();
        painel.BTAPAGADOR_Click();
        LBLMDOCTERCEIRO_Click();
        LBLMSETOR_Click();
        LBLMDEPTO_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Party

void KORVANTE_FRMSTECNICO::CMBTIPORAZAO_Click()
{
    trap("K-0226-00526", "CMBTIPORAZAO_Click", [this] {
        // Without a type there is nothing to list, and the names already in the box stay.
        // LBLRAZAOSOCIAL_Click relies on this when it calls here with no type chosen.
        if (CMBTIPORAZAO->text().isEmpty()) return;
        services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
    });
}

void KORVANTE_FRMSTECNICO::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    // Every typed key is cancelled, so the type can be picked from the list but not typed.
    trap("K-0226-00527", "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void KORVANTE_FRMSTECNICO::LBLTIPORS_Click()
{
    trap("K-0226-00528", "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

void KORVANTE_FRMSTECNICO::CMBRAZAOSOCIAL_Click()
{
    // Resolves the chosen name to the party's codes, lets the branch picker replace them for a
    // headquarters, and then works from the labels. The steps after the dialog must stay after it,
    // since the labels are where its answer arrives.
    trap("K-0226-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // another kind (an empty one left by the return to the start) names no party table
        const receiving::ParteEscolhida parte =
            tipoConhecido(CMBTIPORAZAO->text())
                ? receiving::BUSCAR_PARTE_DO_FILTRO(CMBTIPORAZAO->text(), CMBRAZAOSOCIAL->text())
                : receiving::ParteEscolhida{};
        if (parte.encontrada) {
            LBLCRS->setText(parte.CRS);
            LBLIDtRS->setText(parte.IDtRS);
            LBLIDcRS->setText(parte.IDcRS);
            if (!parte.CMZ_nulo) LBLCMZ->setText(parte.CMZ);
            LBLMATRIZ->setText(parte.RAZAO_SOCIAL);
            LBLRAZAOSOCIAL->setText(parte.RAZAO_SOCIAL);
        }
        // a headquarters: the branch picker writes the branch (or cancels the party) back
        if (plataforma::Codigo::lido(LBLIDcRS->text()) == services::IDCRS_MATRIZ) {
            G_PROCESSO = LBLPROCESSO->text();
            abrirDialogo(*this, "SIS_SUBFRMFILIAL");
        }
        // Read from the label and not from parte, because the picker may have put a branch there
        // or emptied it. A cancelled party has no number, so its flag is not looked up.
        if (const auto crs = plataforma::regras::inteiro(LBLCRS->text()))
            LBLIBM->setText(services::BUSCAR_FLAG_CLIENTE_ESPECIFICO(*crs));
        // The name is still empty when no party was found for a cleared filter or the picker
        // cancelled it; the selection frame then stays open instead of giving way to the chosen
        // party.
        if (!LBLRAZAOSOCIAL->text().isEmpty()) {
            FRARAZAOSOCIAL->setVisible(false);
            FRAMOSTRARRS->setVisible(true);
            BTCANCELAR->setVisible(true);
            // The font size follows from the length of the name finally shown, so it is worked out
            // after the picker has had its turn.
            G_AUX_INTEIRO = LBLRAZAOSOCIAL->text().size();
            LBLRAZAOSOCIAL->setFontSize(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(G_AUX_INTEIRO));
        }
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::LBLRAZAOSOCIAL_Click()
{
    // Takes the party back: the frames are swapped again and the name list is reloaded for the
    // type still chosen. With LBLCRS empty, the queue search gets no party code and the invoice
    // check counts the party as none.
    trap("K-0226-00530", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->setVisible(false);
        FRARAZAOSOCIAL->setVisible(true);
        for (Rotulo* r : {LBLCRS, LBLTIPOCST_RS, LBLRAZAOSOCIAL}) r->clear();
        CMBTIPORAZAO_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Serial entry: Enter looks the order up by the serial typed

void KORVANTE_FRMSTECNICO::TXTLETRAS_KeyPress(int& KeyAscii)
{
    // Letters belong to a serial, so no key is filtered here, unlike in TXTNUMERO_KeyPress.
    // CONSISTE reads this box only while BUSCA is "NUMERO DE SERIE", which escolherBusca sets as
    // it shows the box.
    trap("K-0087-00521", "TXTLETRAS_KeyPress", [&] {
        if (KeyAscii != 13) return;
        if (!NUMERO_INFORMADO(TXTLETRAS->text(), ModoNumero::SERIE)) return;
        escolherRegistro([this] { CONSISTE(); });
    });
}

// ---------------------------------------------------------------------------------------------
// Department and sector

void KORVANTE_FRMSTECNICO::CMBNOME_DEPTO_Click()
{
    trap("K-0226-00596", "CMBNOME_DEPTO_Click", [this] {
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        // The code has to be in LBLcDepto before the next call, which takes that label as the
        // filter of the sector list. The queue search reads the label too, not the name.
        LBLcDepto->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                          QStringLiteral("NOME_DEPTO"), QStringLiteral("cDepto"))));
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_SETOR, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
                                               QStringLiteral("NOME_SETOR"), QStringLiteral("cDepto"), *LBLcDepto);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::LBLMDEPTO_Click()
{
    trap("K-0226-00597", "LBLMDEPTO_Click", [this] {
        CMBNOME_DEPTO->setTextValue(QString());
        LBLcDepto->clear();
    });
}

void KORVANTE_FRMSTECNICO::CMBNOME_SETOR_Click()
{
    trap("K-0226-00598", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->text().isEmpty()) return;
        // The search filters by the code in this label; the name in the box serves only to find
        // it.
        LBLcSetor->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBNOME_SETOR, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
                                          QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"))));
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::LBLMSETOR_Click()
{
    trap("K-0226-00599", "LBLMSETOR_Click", [this] {
        CMBNOME_SETOR->setTextValue(QString());
        LBLcSetor->clear();
    });
}

void KORVANTE_FRMSTECNICO::CMBNOME_SETOR_KeyPress(int& KeyAscii)
{
    // Typing is cancelled, so that the name looked up is one the list offers.
    trap("K-0226-00064", "CMBNOME_SETOR_KeyPress", [&] { KeyAscii = 0; });
}

// ---------------------------------------------------------------------------------------------
// Entry invoice

void KORVANTE_FRMSTECNICO::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("K-0087-05060", "TXTNR_NFE_KeyPress", [&] {
        // Enter only offers the search. The number itself is checked when the box loses the focus.
        if (teclaDeDigito(KeyAscii)) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    trap("K-0087-05063", "MSKDT_NFE_KeyPress", [&] {
        // As with the number, Enter does not test the date; MSKDT_NFE_LostFocus does.
        if (teclaDeDigito(KeyAscii)) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::TXTNR_NFE_LostFocus()
{
    trap("K-0087-05061", "TXTNR_NFE_LostFocus", [this] {
        // The three document codes are fixed for an entry invoice and are written before the empty
        // test, so they are set even when no number was typed.
        LBLIDF_EM->setText(fiscal::EMISSAO_TERCEIROS.texto());
        LBLTpNf->setText(fiscal::TPNF_SAIDA.texto());
        LBLMDF->setText(fiscal::MODELO_NFE.texto());
        const QString numero = TXTNR_NFE->text();
        if (numero.isEmpty()) return;
        // a party without its type (as an order's load can leave it) is checked as no party
        const bool parte = !CMBTIPORAZAO->text().isEmpty() && !LBLCRS->text().isEmpty() && !LBLIDtRS->text().isEmpty();
        // A refused number is cleared and no new search is offered, so it cannot reach the filter.
        if (!receiving::CONFERIR_DOCUMENTO_FISCAL(numero, parte, LBLIDtRS->text(), LBLCRS->text())) {
            TXTNR_NFE->clear();
            return;
        }
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMSTECNICO::MSKDT_NFE_LostFocus()
{
    trap("K-0087-05064", "MSKDT_NFE_LostFocus", [this] {
        // An untouched mask is no date: it is neither checked nor refused, so the user can leave
        // the field empty.
        if (MSKDT_NFE->text() == MSKDT_NFE->textoVazio()) return;
        if (services::VALIDAR_DATA(MSKDT_NFE->text())) {
            ATUALIZAR_PESQUISA();
            return;
        }
        // An invalid date is replaced by the blank mask and the focus is brought back, without a
        // new search being offered.
        MSKDT_NFE->setMaskValue(MSKDT_NFE->Mask());
        SetFocus(MSKDT_NFE);
    });
}

void KORVANTE_FRMSTECNICO::LBLMDOCTERCEIRO_Click()
{
    trap("K-0087-05062", "LBLMDOCTERCEIRO_Click", [this] {
        // Both fields are reset before the focus moves, so a lost-focus check started by that move
        // no longer sees the old entries.
        MSKDT_NFE->setMaskValue(MSKDT_NFE->Mask());
        TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
        SetFocus(TXTNR_NFE);
    });
}

}  // namespace service
