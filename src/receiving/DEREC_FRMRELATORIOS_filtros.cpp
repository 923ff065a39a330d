// The pending reports screen's filters: the trap codes of those both report screens share
// (TelaFiltrosPendencias), and its own: the status, the purchase order typed, the unit numbers'
// keys, the own fiscal document and the equipment class. Party, date and product are the search
// panels'.

#include "DEREC_FRMRELATORIOS.h"

#include "filtros_rmr.h"

#include "services/ordem_compra_cliente.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

void DEREC_FRMRELATORIOS::ligarFiltros()
{
    armadilhas = {.depto = {"D-0144-00596", "CMBNOME_DEPTO_Click"},
                  .limparDepto = {"D-0144-00597", "LBLMDEPTO_Click"},
                  .setor = {"D-0144-00598", "CMBNOME_SETOR_Click"},
                  .limparSetor = {"D-0144-00599", "LBLMSETOR_Click"},
                  .ccsp = {"K0151-05150", "CMBNOME_CCSP_Click"},
                  .sitItem = {"K0151-05156", "CMBSIT_ITEM_Click"},
                  .limparSitOs = {"K-0151-05165", "LBLMSIT_OS_Click"},
                  .nfeTecla = {"L-0523-05060", "TXTNR_NFE_KeyPress"},
                  .nfeSaida = {"L-0523-05061", "TXTNR_NFE_LostFocus"},
                  .dataNfeTecla = {"L-0523-05063", "MSKDT_NFE_KeyPress"},
                  .dataNfe = {"L-0523-05064", "MSKDT_NFE_LostFocus"},
                  .limparNfe = {"L-0523-05062", "LBLMDOCTERCEIRO_Click"},
                  .docTecla = {"K-0151-00551", "TXTDOCFISCAL_KeyPress"},
                  .dataDoc = {"K-0151-00558", "MSKDTDOCFISCAL_LostFocus"},
                  .docModelo = {"K-0151-00553", "CMBMODELOFISCAL_Click"},
                  .docSaida = {"K-0151-00555", "OPTNF_SAIDA_Click"},
                  .docEntrada = {"K-0151-00554", "OPTNF_ENTRADA_Click"},
                  .limparDoc = {"K-0151-00556", "LBLMDOCUMENTO_Click"},
                  .unidade = {{{"D-0147-05167", "TXTNR_OS_LostFocus"},
                               {"D-0147-05170", "TXTCTRL_INTERNO_LostFocus"},
                               {"D-0147-05173", "TXTSERIE_PECA_LostFocus"},
                               {"D-0147-05176", "TXTSERIAL_CLIENTE_LostFocus"}}},
                  .limparUnidade = {{{"D-0147-05168", "LBLMOS_Click"},
                                     {"D-0147-05171", "LBLMCTRLI_Click"},
                                     {"D-0147-05174", "LBLMSERIE_Click"},
                                     {"D-0147-05177", "LBLMSERIALCLI_Click"}}},
                  .setorTecla = {"D-0147-00064", "CMBNOME_SETOR_KeyPress"}};
    // a typed order number keeps no thousands separators; every change of a filter, its clear
    // labels and the equipment cascade included, withdraws a result shown and offers the search
    // again: the printout builds its report key and its heading from the filters standing when
    // Imprimir is pressed, so a list searched under a status, a sector, an order or an account
    // and printed after its clear came out under another layout and heading than its own
    modo = {.reoferecerSempre = true, .numeroSemPontos = true};
    ligarFiltrosComuns();

    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    TXTOCC->LostFocus = [this] { TXTOCC_LostFocus(); };
    TXTNR_OS->KeyPress = [this](int& k) { TXTNUMERO_OS_KeyPress(k, false, {"D-0147-05166", "TXTNR_OS_KeyPress"}); };
    TXTCTRL_INTERNO->KeyPress = [this](int& k) {
        TXTNUMERO_OS_KeyPress(k, true, {"D-0147-05169", "TXTCTRL_INTERNO_KeyPress"});
    };
    for (auto [serial, a] : std::initializer_list<std::pair<CaixaTexto*, Armadilha>>{
             {TXTSERIE_PECA, {"D-0147-05172", "TXTSERIE_PECA_KeyPress"}},
             {TXTSERIAL_CLIENTE, {"D-0147-05175", "TXTSERIAL_CLIENTE_KeyPress"}}})
        serial->KeyPress = [this, a](int& k) {
            trap(a.codigo, a.nome, [&] {
                if (k == ',') k = 0;
                else if (k == 13) ATUALIZAR_PESQUISA();
            });
        };
    // the own document's date: digits only, Enter offers the search
    MSKDTDOCFISCAL->KeyPress = [this](int& k) {
        trap("K-0151-00557", "MSKDTDOCFISCAL_KeyPress", [&] {
            if (k == 13) {
                k = 0;
                ATUALIZAR_PESQUISA();
            } else if (k != 8 && !digito(k)) {
                k = 0;
            }
        });
    };
    TXTDOCFISCAL->LostFocus = [this] { TXTDOCFISCAL_LostFocus(); };
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    // a product found: its grouping box goes; the product cleared with the eraser: the box comes
    // back as it was ticked. Either way the result shown is withdrawn and the search offered again:
    // the printout heads its list with the product standing when Imprimir is pressed ("+PRODUTO"
    // in the report key, "PRODUTO .:"), so a list searched before would print under a product it
    // was never narrowed to, or a product's list as every product's
    painel.aoEscolher = [this] {
        ocultarAgrupamento(CHKAGRP_PRODUTO, true);
        ATUALIZAR_PESQUISA();
    };
    painel.aoLimpar = [this] {
        ocultarAgrupamento(CHKAGRP_PRODUTO, false);
        ATUALIZAR_PESQUISA();
    };
}

// ----- status and purchase order

void DEREC_FRMRELATORIOS::CMBSTATUS_Click()
{
    trap("K-0151-00581", "CMBSTATUS_Click ", [this] {
        if (CMBSTATUS->text().isEmpty()) return;
        codigoDaLista(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS", LBLSPS);
        ocultarAgrupamento(CHKAGRP_STATUS, true);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::TXTOCC_LostFocus()
{
    trap("F-0248-00585", "TXTOCC_LostFocus", [this] {
        if (TXTOCC->text().isEmpty()) return;
        const long long numero = services::BUSCAR_NUMERO_OCC(TXTOCC->text());
        LBLNR_OCC->setText(QString::number(numero));
        if (numero != 0) {
            LBLDT_VAL->setText(services::DESCREVER_PRAZO_OCC(numero));
            ocultarAgrupamento(CHKAGRP_OCC, true);
            // the order narrows the search: it is offered again
            ATUALIZAR_PESQUISA();
        } else {
            TXTOCC->clear();
            SetFocus(TXTOCC);
        }
    });
}

// ----- unit numbers

void DEREC_FRMRELATORIOS::TXTNUMERO_OS_KeyPress(int& KeyAscii, bool letraP, const Armadilha& armadilha)
{
    trap(armadilha.codigo, armadilha.nome, [&] {
        if (KeyAscii == 13) {
            ATUALIZAR_PESQUISA();
            return;
        }
        if (KeyAscii == 8 || digito(KeyAscii) || KeyAscii == '.' ||
            (letraP && (KeyAscii == 'P' || KeyAscii == 'p')))
            return;
        KeyAscii = 0;
    });
}

// ----- own fiscal document

void DEREC_FRMRELATORIOS::TXTDOCFISCAL_LostFocus()
{
    trap("K-0151-00552", "TXTDOCFISCAL_LostFocus", [this] {
        if (!TXTDOCFISCAL->text().isEmpty()) {
            const bool parte = !paineis.CMBTIPORAZAO->text().isEmpty() && !LBLCRS->text().isEmpty();
            if (LBLMDF->text().isEmpty()) {
                if (parte) {
                    mensagem(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                    SetFocus(CMBMODELOFISCAL);
                }
            } else if (!CONFERIR_DOCUMENTO_FISCAL(TXTDOCFISCAL->text(), parte, LBLIDtRS->text(), LBLCRS->text(),
                                                  QStringLiteral("DOCUMENTO FISCAL - PROPRIO"),
                                                  plataforma::regras::inteiro(LBLIDmDF->text()).value_or(0),
                                                  LBLTpNf->text())) {
                TXTDOCFISCAL->clear();
                return;
            }
        }
        ATUALIZAR_PESQUISA();
    });
}

// ----- equipment classification

void DEREC_FRMRELATORIOS::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (CMBCLASSE->text().isEmpty()) return;
        cascata.escolherClasse();
        reoferecer();
    });
}

}  // namespace receiving
