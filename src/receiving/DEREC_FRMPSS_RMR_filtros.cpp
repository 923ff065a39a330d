// The detailed search of the receipt protocol screen: the party, date, product and
// fiscal-document filters. They only hold values in the screen's controls and offer the search
// button again; the protocol and sending lists read them when the button is pressed.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "filtros_rmr.h"

#include "services/combos.h"
#include "services/datas.h"
#include "services/razao_social.h"

#include "core/consultas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

void esvaziar(MascaraEdicao& caixa)
{
    PaineisPesquisaRmr::esvaziar(caixa);
}

void somenteDigitos(int& KeyAscii)
{
    PaineisPesquisaRmr::somenteDigitos(KeyAscii);
}

}  // namespace

void DEREC_FRMPSS_RMR::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00093", "ATUALIZAR_PESQUISA", [this] { BTPESQUISAR->show(); });
}

// ---------------------------------------------------------------------------------------------
// Party and date: the receiving screens' search panels

void DEREC_FRMPSS_RMR::CMBRAZAOSOCIAL_Click()
{
    paineis.CMBRAZAOSOCIAL_Click();
    TIPO_CADASTRO_RS = paineis.IDcRS;
}

// ---------------------------------------------------------------------------------------------
// Product: the panel, starting on service products searched by customer part number

void DEREC_FRMPSS_RMR::OPTTIPO_SERVICO_Click()
{
    painel.OPTTIPO_SERVICO_Click();
}

void DEREC_FRMPSS_RMR::OPTBUSCA_PNCLIENTE_Click()
{
    painel.OPTBUSCA_PNCLIENTE_Click();
}

// ---------------------------------------------------------------------------------------------
// Fiscal document

void DEREC_FRMPSS_RMR::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("L-0523-05060", "TXTNR_NFE_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        somenteDigitos(KeyAscii);
    });
}

void DEREC_FRMPSS_RMR::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    trap("L-0523-05063", "MSKDT_NFE_KeyPress ", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        somenteDigitos(KeyAscii);
    });
}

void DEREC_FRMPSS_RMR::TXTNR_NFE_LostFocus()
{
    trap("L-0523-05061", "TXTNR_NFE_LostFocus ", [this] {
        LBLIDF_EM->setText(EMISSAO_TERCEIROS.texto());
        definirLegenda("LBLTpNf", TPNF_SAIDA.texto());
        definirLegenda("LBLMDF", MODELO_NFE.texto());
        const QString numero = TXTNR_NFE->text();
        if (numero.isEmpty()) return;
        const bool parte = !CMBTIPORAZAO->text().isEmpty() && !LBLCRS->text().isEmpty();
        if (!CONFERIR_DOCUMENTO_FISCAL(numero, parte, LBLIDtRS->text(), LBLCRS->text())) {
            TXTNR_NFE->clear();
            return;
        }
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::MSKDT_NFE_LostFocus()
{
    trap("L-0523-05064", "MSKDT_NFE_LostFocus", [this] {
        if (MSKDT_NFE->text() == MSKDT_NFE->textoVazio()) return;
        if (services::VALIDAR_DATA(MSKDT_NFE->text())) {
            ATUALIZAR_PESQUISA();
            return;
        }
        esvaziar(*MSKDT_NFE);
        SetFocus(MSKDT_NFE);
    });
}

void DEREC_FRMPSS_RMR::LBLMDOCTERCEIRO_Click()
{
    trap("L-0523-05062", "LBLMDOCTERCEIRO_Click ", [this] {
        esvaziar(*MSKDT_NFE);
        TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
        SetFocus(TXTNR_NFE);
    });
}

void DEREC_FRMPSS_RMR::LBLDF_Click()
{
    trap("L-0523-05064", "LBLDF_Click", [this] {
        FRANOTAENTRADA_SELECIONADA->hide();
        FRANOTAENTRADA->show();
        TXTNR_NFE->clear();
        esvaziar(*MSKDT_NFE);
        LBLDF->clear();
    });
}

}  // namespace receiving
