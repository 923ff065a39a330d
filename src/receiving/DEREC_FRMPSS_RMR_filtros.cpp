// The detailed search of the receipt protocol screen: the party, date, product and
// fiscal-document filters. They only hold values in the screen's controls and offer the search
// button again; the protocol and sending lists read them when the button is pressed.

#include "DEREC_FRMPSS_RMR.h"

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

// A masked box back to its empty text.
void esvaziar(MascaraEdicao& caixa)
{
    caixa.setMaskValue(caixa.Mask());
}

}  // namespace

void DEREC_FRMPSS_RMR::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00093", "ATUALIZAR_PESQUISA", [this] { BTPESQUISAR->show(); });
}

// ---------------------------------------------------------------------------------------------
// Party

void DEREC_FRMPSS_RMR::CMBTIPORAZAO_Click()
{
    // its callers' traps report an error; the user's own choice runs it under this one
    trap("999999", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->Text().isEmpty()) return;
        LBLIDtRS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
        services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->Text());
    });
}

void DEREC_FRMPSS_RMR::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00527", "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::CMBRAZAOSOCIAL_Click()
{
    trap("F-0248-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->Text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // a headquarters code or branch choice of an earlier party never narrows this one
        LBLCMZ->clear();
        LBLTIPOCST_RS->clear();
        const ParteEscolhida parte = BUSCAR_PARTE_DO_FILTRO(CMBTIPORAZAO->Text(), CMBRAZAOSOCIAL->Text());
        if (parte.encontrada) {
            LBLCRS->setText(parte.CRS);
            LBLIDtRS->setText(parte.IDtRS);
            TIPO_CADASTRO_RS = parte.IDcRS.toLongLong();
            if (!parte.CMZ_nulo) LBLCMZ->setText(parte.CMZ);
            LBLMATRIZ->setText(parte.RAZAO_SOCIAL);
            LBLRAZAOSOCIAL->setText(parte.RAZAO_SOCIAL);
            // a headquarters: the branch picker writes the branch chosen back
            if (TIPO_CADASTRO_RS == 3) abrirDialogo(*this, "SIS_SUBFRMFILIAL");
        }
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BTCANCELAR->show();
        LBLRAZAOSOCIAL->setFontSize(TAMANHO_FONTE_RAZAO_SOCIAL(LBLRAZAOSOCIAL->text().size()));
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::LBLRAZAOSOCIAL_Click()
{
    trap("F-0248-00530", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        for (Rotulo* r : {LBLCRS, LBLRAZAOSOCIAL, LBLCMZ, LBLTIPOCST_RS}) r->clear();
        CMBTIPORAZAO_Click();
    });
}

void DEREC_FRMPSS_RMR::LBLTIPORS_Click()
{
    trap("F-0248-00528", "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// ---------------------------------------------------------------------------------------------
// Date

void DEREC_FRMPSS_RMR::CMBFILTRO_Click()
{
    trap("F-0248-00531", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->Text().isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA,
                                                          CMBPB, CMBANO})
            w->hide();
        CMBDATA->Clear();
        for (const ModoData& m : MODOS_DATA()) CMBDATA->AddItem(QLatin1String(m.modo));
        // no mode chosen: no date condition
        CMBDATA->setTextValue({});
    });
}

void DEREC_FRMPSS_RMR::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00532", "CMBFILTRO_Click", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::CMBDATA_Click()
{
    trap("F-0248-00533", "CMBDATA_Click", [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA,
                                                          CMBPB, CMBANO})
            w->hide();
        ATUALIZAR_PESQUISA();
        const ModoData* m = MODO_DATA(CMBDATA->Text());
        if (!m) return;
        if (!m->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) w->show();
            for (Mascara* caixa : {MSKDATAINICIO, MSKDATAFIM}) {
                esvaziar(*caixa);
                caixa->setEnabled(true);
            }
            SetFocus(MSKDATAINICIO);
            return;
        }
        MSKDATA->setMaskValue(QLatin1String(m->mascara));
        LBLMDATA->setText(QLatin1String(m->legenda));
        LBLMDATA->show();
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        SetFocus(MSKDATA);
    });
}

void DEREC_FRMPSS_RMR::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("F-0248-00534", "CMBDATA_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::CMBANO_Click()
{
    trap("F-0248-00535", "CMBANO_Click", [] {});
}

void DEREC_FRMPSS_RMR::CMBANO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00536", "CMBANO_Click", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::CMBPB_Click()
{
    trap("F-0248-00537", "CMBPB_Click", [] {});
}

void DEREC_FRMPSS_RMR::CMBPB_KeyPress(int& KeyAscii)
{
    trap("F-0248-00538", "CMBPB_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::LBLMFILTRAR_Click()
{
    trap("F-0248-00539", "LBLMFILTRAR_Click", [this] {
        CMBDATA->setTextValue({});
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::LBLMSEL_Click()
{
    trap("F-0248-00540", "LBLMSEL_Click", [this] {
        CMBDATA->setTextValue({});
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::LBLMDATA_Click()
{
    trap("F-0248-00541", "LBLMDATA_Click", [this] {
        const ModoData* m = MODO_DATA(CMBDATA->Text());
        const bool periodo = m && !m->mascara;
        if (periodo) {
            esvaziar(*MSKDATAINICIO);
            esvaziar(*MSKDATAFIM);
        } else if (m) {
            esvaziar(*MSKDATA);
        }
        ATUALIZAR_PESQUISA();
        SetFocus(periodo ? MSKDATAINICIO : MSKDATA);
    });
}

void DEREC_FRMPSS_RMR::LBLINICIO_Click()
{
    trap("F-0248-00542", "LBLINICIO_Click ", [this] {
        esvaziar(*MSKDATAINICIO);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAINICIO);
    });
}

void DEREC_FRMPSS_RMR::LBLFIM_Click()
{
    trap("F-0248-00543", "LBLFIM_Click", [this] {
        esvaziar(*MSKDATAFIM);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAFIM);
    });
}

void DEREC_FRMPSS_RMR::somenteDigitos(int& KeyAscii)
{
    if (KeyAscii == 8 || KeyAscii == 13 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void DEREC_FRMPSS_RMR::MSKDATA_KeyPress(int& KeyAscii)
{
    trap("F-0248-00544", "MSKDATA_KeyPress", [&] { somenteDigitos(KeyAscii); });
}

void DEREC_FRMPSS_RMR::MSKDATAFIM_KeyPress(int& KeyAscii)
{
    trap("F-0248-00548", "MSKDATAFIM_KeyPress", [&] { somenteDigitos(KeyAscii); });
}

void DEREC_FRMPSS_RMR::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00546", "MSKDATAINICIO_KeyPress", [&] {
        if (KeyAscii == 13) {
            SetFocus(MSKDATAFIM);
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR::conferirData(Mascara& caixa, const QString& modo, bool vazia)
{
    if (caixa.Text() == caixa.textoVazio()) return;
    if (VALIDAR_DATA_DO_MODO(modo, caixa.Text())) return;
    mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    if (vazia) esvaziar(caixa);
}

void DEREC_FRMPSS_RMR::MSKDATA_LostFocus()
{
    // each mode checks the part of a date its box holds
    trap("F-0248-00545", "MSKDATA_LostFocus", [this] { conferirData(*MSKDATA, CMBDATA->Text(), false); });
}

void DEREC_FRMPSS_RMR::MSKDATAINICIO_LostFocus()
{
    trap("F-0248-00547", "MSKDATAINICIO_LostFocus", [this] { conferirData(*MSKDATAINICIO, "PERIODO", true); });
}

void DEREC_FRMPSS_RMR::MSKDATAFIM_LostFocus()
{
    trap("F-0248-00549", "MSKDATAFIM_LostFocus", [this] { conferirData(*MSKDATAFIM, "PERIODO", true); });
}

void DEREC_FRMPSS_RMR::CONSISTE_TEMPO()
{
    trap("F-0248-00550", "CONSISTE_TEMPO", [this] {
        const CampoTempo campo = receiving::CONSISTE_TEMPO(
            {CMBFILTRO->Text(), CMBDATA->Text(), MSKDATA->Text(), MSKDATAINICIO->Text(), MSKDATAFIM->Text()});
        switch (campo) {
        case CampoTempo::Filtro: SetFocus(CMBFILTRO); break;
        case CampoTempo::Data: SetFocus(MSKDATA); break;
        case CampoTempo::Inicio: SetFocus(MSKDATAINICIO); break;
        case CampoTempo::Fim: SetFocus(MSKDATAFIM); break;
        case CampoTempo::Nenhum: break;
        }
    });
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
        LBLIDF_EM->setText("1");
        definirLegenda("LBLTpNf", "1");
        definirLegenda("LBLMDF", "55");
        const QString numero = TXTNR_NFE->text();
        if (numero.isEmpty()) return;
        const bool parte = !CMBTIPORAZAO->Text().isEmpty() && !LBLCRS->text().isEmpty();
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
        if (MSKDT_NFE->Text() == MSKDT_NFE->textoVazio()) return;
        if (services::VALIDAR_DATA(MSKDT_NFE->Text())) {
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
