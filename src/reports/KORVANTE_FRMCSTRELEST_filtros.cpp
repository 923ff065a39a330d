// The report centre's filters: the trap codes of those both report screens share
// (receiving::TelaFiltrosPendencias), and its own: party (the search panels'), product and status,
// the deadline, the purchase order typed, the NF-e of another party and the own fiscal document,
// the unit numbers' keys, the equipment class and model and the technician. Every change of a
// filter that a report reads offers the search again and withdraws a result shown.

#include "KORVANTE_FRMCSTRELEST.h"
#include "codigos.h"

#include "receiving/filtros_rmr.h"
#include "receiving/relatorios_derec.h"

#include "registers/comum/classificacao.h"

#include "services/combos.h"
#include "services/datas.h"
#include "services/documentos.h"
#include "services/ordem_compra_cliente.h"
#include "services/portao_os.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

using receiving::DATA_VAZIA;

void KORVANTE_FRMCSTRELEST::ligarFiltros()
{
    armadilhas = {.depto = {"K-0226-00596", "CMBNOME_SETOR_Click"},
                  .limparDepto = {"K-0226-00597", "LBLMDEPTO_Click"},
                  .setor = {"K-0226-00598", "CMBNOME_SETOR_Click"},
                  .limparSetor = {"K-0226-00599", "LBLMSETOR_Click"},
                  .ccsp = {"K0151-05150", "CMBNOME_CCSP_Click "},
                  .sitItem = {"K0151-05156", "CMBSIT_ITEM_Click "},
                  .limparSitOs = {"K-0151-05165", "LBLMSIT_OS_Click "},
                  .nfeTecla = {"K-0226-05060", "TXTNR_NFE_KeyPress"},
                  .nfeSaida = {"K-0226-05061", "TXTNR_NFE_LostFocus "},
                  .dataNfeTecla = {"K-0226-05063", "MSKDT_NFE_KeyPress "},
                  .dataNfe = {"K-0226-05064", "MSKDT_NFE_LostFocus"},
                  .limparNfe = {"K-0226-05062", "LBLMDOCTERCEIRO_Click "},
                  .docTecla = {"K-0226-00111", "TXTDOCFISCAL_KeyPress"},
                  .dataDoc = {"K-0226-00112", "MSKDTDOCFISCAL_LostFocus"},
                  .docModelo = {"K-0226-00114", "CMBMODELOFISCAL_Click"},
                  .docSaida = {"K-0226-00116", "OPTNF_SAIDA_Click"},
                  .docEntrada = {"K-0226-00117", "OPTNF_ENTRADA_Click"},
                  .limparDoc = {"K-0226-00115", "LBLMDOCUMENTO_Click"},
                  .unidade = {{{"K-0226-05167", "TXTNR_OS_LostFocus"},
                               {"K-0226-05170", "TXTCTRL_INTERNO_LostFocus"},
                               {"K-0226-05173", "TXTSERIE_PECA_LostFocus"},
                               {"K-0226-05176", "TXTSERIAL_CLIENTE_LostFocus"}}},
                  .limparUnidade = {{{"K-0226-05168", "LBLMOS_Click "},
                                     {"K-0226-05171", "LBLMCTRLI_Click"},
                                     {"K-0226-05174", "LBLMSERIE_Click"},
                                     {"K-0226-05177", "LBLMSERIALCLI_Click"}}},
                  .setorTecla = {"K-0226-00064", "CMBNOME_SETOR_KeyPress"}};
    // every change of a filter withdraws a result shown and offers the search again
    modo = {.reoferecerSempre = true, .desmarcarAoMostrar = true};
    ligarFiltrosComuns();

    // party (the panel's handlers) and product (the panel's)
    painel.aoEscolher = [this] { PRODUTO_ESCOLHIDO(); };
    painel.aoLimpar = [this] {
        ocultarAgrupamento(CHKAGRP_PRODUTO, false);
        ATUALIZAR_PESQUISA();
    };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    CMBPRAZO->Click = [this] { CMBPRAZO_Click(); };
    LBLMPRAZO->Click = [this] {
        trap("K0151-05155", "LBLMPRAZO_Click", [this] {
            CMBPRAZO->setTextValue({});
            ATUALIZAR_PESQUISA();
        });
    };
    TXTOCC->LostFocus = [this] { TXTOCC_LostFocus(); };

    // the fiscal documents
    TXTDOCFISCAL->LostFocus = [this] { TXTDOCFISCAL_LostFocus(); };
    MSKDTDOCFISCAL->KeyPress = [this](int& k) { MSKDT_NFE_KeyPress(k); };

    // the unit numbers: digits (and the full stop) for the order and the internal control, any
    // text but the comma for the serials; Enter offers the search
    for (auto [caixa, codigo, nome, texto] :
         std::initializer_list<std::tuple<CaixaTexto*, const char*, const char*, bool>>{
             {TXTNR_OS, "K-0226-05166", "TXTNR_OS_KeyPress ", false},
             {TXTCTRL_INTERNO, "K-0226-05169", "TXTCTRL_INTERNO_KeyPress ", false},
             {TXTSERIE_PECA, "K-0226-05172", "TXTSERIE_PECA_KeyPress ", true},
             {TXTSERIAL_CLIENTE, "K-0226-05175", "TXTSERIAL_CLIENTE_KeyPress", true}})
        caixa->KeyPress = [this, codigo, nome, texto](int& k) {
            trap(codigo, nome, [&] {
                if (k == 13) ATUALIZAR_PESQUISA();
                else if (k == ',') k = 0;
                else if (!texto && k != 8 && k != '.' && !digito(k)) k = 0;
            });
        };

    // the equipment cascade and the technician
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    CMBMODELO->Click = [this] { CMBMODELO_Click(); };
    CMBTECNICO->Click = [this] { CMBTECNICO_Click(); };
}

// ----- party

void KORVANTE_FRMCSTRELEST::CMBRAZAOSOCIAL_Click()
{
    paineis.CMBRAZAOSOCIAL_Click();
}

void KORVANTE_FRMCSTRELEST::marcarClienteEspecifico()
{
    if (const auto crs = regras::inteiro(LBLCRS->text()))
        LBLIBM->setText(services::BUSCAR_FLAG_CLIENTE_ESPECIFICO(*crs));
}

// ----- product and status

void KORVANTE_FRMCSTRELEST::PRODUTO_ESCOLHIDO()
{
    ocultarAgrupamento(CHKAGRP_PRODUTO, true);
    ATUALIZAR_PESQUISA();
}

void KORVANTE_FRMCSTRELEST::CMBSTATUS_Click()
{
    trap("K-0151-00581", "CMBSTATUS_Click ", [this] {
        if (CMBSTATUS->text().isEmpty()) return;
        if (eh(LBLPSE, PSE_RELATORIOS_PENDENCIA)) codigoDaLista(CMBSTATUS, "ztr_status_pdcia", "STATUS", "SPS", LBLSPS);
        ocultarAgrupamento(CHKAGRP_STATUS, true);
        ATUALIZAR_PESQUISA();
    });
}

// ----- the deadline

void KORVANTE_FRMCSTRELEST::CMBPRAZO_Click()
{
    trap("K0151-05154", "CMBPRAZO_Click", [this] {
        if (!CMBPRAZO->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

// ----- the customer purchase order

void KORVANTE_FRMCSTRELEST::TXTOCC_LostFocus()
{
    trap("F-0248-00585", "TXTOCC_LostFocus", [this] {
        if (TXTOCC->text().isEmpty()) return;
        const long long numero = services::BUSCAR_NUMERO_OCC(TXTOCC->text());
        if (numero != 0) {
            LBLNR_OCC->setText(QString::number(numero));
            LBLDT_VAL->setText(services::DESCREVER_PRAZO_OCC(numero));
            ocultarAgrupamento(CHKAGRP_OCC, true);
        } else {
            // an order no active order has: nothing of an earlier order stays chosen
            TXTOCC->clear();
            LBLNR_OCC->clear();
            LBLDT_VAL->clear();
            SetFocus(TXTOCC);
        }
        ATUALIZAR_PESQUISA();
    });
}

// ----- the fiscal documents

void KORVANTE_FRMCSTRELEST::TXTDOCFISCAL_LostFocus()
{
    trap("K-0226-00113", "TXTDOCFISCAL_LostFocus", [this] {
        // every kind of party ("TODOS") takes the number unchecked, as the NF-e box does; the
        // search is offered again whatever the box holds
        if (!TXTDOCFISCAL->text().isEmpty() && paineis.CMBTIPORAZAO->text() != QLatin1String("TODOS")) {
            const bool parte = !paineis.CMBTIPORAZAO->text().isEmpty() && !LBLCRS->text().isEmpty();
            if (LBLMDF->text().isEmpty()) {
                if (parte) {
                    mensagem(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                    SetFocus(CMBMODELOFISCAL);
                }
            } else if (!receiving::CONFERIR_DOCUMENTO_FISCAL(
                           TXTDOCFISCAL->text(), parte, LBLIDtRS->text(), LBLCRS->text(), LBLMDOCUMENTO->text(),
                           plataforma::regras::inteiro(LBLIDmDF->text()).value_or(0), LBLTpNf->text())) {
                TXTDOCFISCAL->clear();
            }
        }
        ATUALIZAR_PESQUISA();
    });
}

// ----- the equipment cascade and the technician

void KORVANTE_FRMCSTRELEST::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (CMBCLASSE->text().isEmpty()) return;
        cascata.escolherClasse();
        // a brand chosen offers its models
        if (!LBLcMAR->text().isEmpty()) {
            cascata.mostrar(registers::CascataProduto::Nivel::Modelo);
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBMODELO, QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"),
                                                   QStringLiteral("NOME_MODELO"), QStringLiteral("cMAR"), *LBLcMAR);
        }
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBMODELO_Click()
{
    trap("K-0075-00044", "CMBMODELO_Click", [this] {
        if (CMBMODELO->text().isEmpty()) return;
        // a model of the brand chosen; without a brand, the first of that name
        if (const auto marca = regras::inteiro(LBLcMAR->text()))
            LBLcMODE->setText(QString::number(registers::BUSCAR_MODELO(CMBMODELO->text(), *marca).value_or(0)));
        else codigoDaLista(CMBMODELO, "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "CMODE", LBLcMODE);
    });
}

void KORVANTE_FRMCSTRELEST::CMBTECNICO_Click()
{
    trap("F-0237-00144", "CMBTECNICO_Click ", [this] {
        codigoDaLista(CMBTECNICO, "sis_srs_usuario", "NOME", "CUS", LBLCF_TEC);
        ATUALIZAR_PESQUISA();
    });
}

}  // namespace reports
