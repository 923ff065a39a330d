// The report centre's filters: party (the search panels'), product and status, the code tables,
// department and sector, the customer purchase order, the NF-e of another party and the own
// fiscal document, the unit numbers, the equipment cascade and the technician. Every change of a
// filter that a report reads offers the search again and withdraws a result shown.

#include "KORVANTE_FRMCSTRELEST.h"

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

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

namespace {

bool digito(int k)
{
    return k >= '0' && k <= '9';
}

// A typed number that fits the stored 32-bit keys.
bool numeroGuardavel(const QString& texto)
{
    bool ok = false;
    const long long n = texto.toLongLong(&ok);
    return ok && n >= 0 && n <= std::numeric_limits<int>::max();
}

const QString DATA_VAZIA = QStringLiteral("__/__/____");

}  // namespace

void KORVANTE_FRMCSTRELEST::ocultarAgrupamento(Marcador* caixa, bool ocultar)
{
    caixa->setValue(0);
    caixa->setVisible(!ocultar);
}

void KORVANTE_FRMCSTRELEST::codigoDaLista(Combo* lista, const char* tabela, const char* coluna, const char* codigo,
                                          Rotulo* rotulo)
{
    rotulo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(lista, QString::fromLatin1(tabela),
                                                                  QString::fromLatin1(coluna),
                                                                  QString::fromLatin1(codigo))));
}

void KORVANTE_FRMCSTRELEST::dataDigitada(Mascara* caixa)
{
    if (caixa->Text() == DATA_VAZIA) return;
    if (services::VALIDAR_DATA(caixa->Text())) {
        ATUALIZAR_PESQUISA();
        return;
    }
    caixa->setTextValue(DATA_VAZIA);
    SetFocus(caixa);
}

void KORVANTE_FRMCSTRELEST::ligarFiltros()
{
    // party (the panel's handlers) and product (the panel's)
    painel.aoEscolher = [this] { PRODUTO_ESCOLHIDO(); };
    painel.aoLimpar = [this] {
        ocultarAgrupamento(CHKAGRP_PRODUTO, false);
        ATUALIZAR_PESQUISA();
    };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    LBLMSPS->Click = [this] { LBLMSPS_Click(); };

    // the code tables
    CMBTIPO_OCC->Click = [this] { CMBTIPO_OCC_Click(); };
    LBLMTIPO_OCC->Click = [this] { LBLMTIPO_OCC_Click(); };
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    LBLMDEPTO->Click = [this] { LBLMDEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    CMBNOME_SETOR->KeyPress = [this](int& k) { trap("K-0226-00064", "CMBNOME_SETOR_KeyPress", [&] { k = 0; }); };
    LBLMSETOR->Click = [this] { LBLMSETOR_Click(); };
    CMBNOME_CCSP->Click = [this] { CMBNOME_CCSP_Click(); };
    LBLMCCSP->Click = [this] { LBLMCCSP_Click(); };
    CMBSERVICO->Click = [this] { CMBSERVICO_Click(); };
    CMBPRAZO->Click = [this] { CMBPRAZO_Click(); };
    CMBSIT_ITEM->Click = [this] { CMBSIT_ITEM_Click(); };
    LBLMSITITEM->Click = [this] { LBLMSITITEM_Click(); };
    CMBST_DEV->Click = [this] { CMBST_DEV_Click(); };
    CMBSITUACAO_PRODUTO->Click = [this] { CMBSITUACAO_PRODUTO_Click(); };
    CMBDM->Click = [this] { CMBDM_Click(); };
    CMBSITUACAO_OS->Click = [this] { CMBSITUACAO_OS_Click(); };
    // the clear labels of the filters kept by their text or their code
    for (auto [legenda, codigo, nome, lista, rotulo] :
         std::initializer_list<std::tuple<Rotulo*, const char*, const char*, Combo*, Rotulo*>>{
             {LBLMSERVICO, "K-0151-05153", "LBLMSERVIÇO_Click", CMBSERVICO, LBLCS},
             {LBLMPRAZO, "K0151-05155", "LBLMPRAZO_Click", CMBPRAZO, nullptr},
             {LBLMStDEV, "K-0151-05159", "LBLMStDEV_Click", CMBST_DEV, LBLStDev},
             {LBLMSITPROD, "K-0151-05161", "LBLMSITPROD_Click", CMBSITUACAO_PRODUTO, LBLS_PROD},
             {LBLMDM, "K-0151-05163", "LBLMDM_Click", CMBDM, nullptr},
             {LBLMSIT_OS, "K-0151-05165", "LBLMSIT_OS_Click ", CMBSITUACAO_OS, LBLSIT_OS}})
        legenda->Click = [this, codigo, nome, lista, rotulo] {
            trap(codigo, nome, [this, lista, rotulo] {
                lista->setTextValue({});
                if (rotulo) rotulo->clear();
                ATUALIZAR_PESQUISA();
            });
        };

    // the customer purchase order
    OPTOCC->Click = [this] { OPTOCC_Click(); };
    OPTNR_OCC->Click = [this] { OPTNR_OCC_Click(); };
    TXTOCC->KeyPress = [this](int& k) { TXTOCC_KeyPress(k); };
    TXTOCC->LostFocus = [this] { TXTOCC_LostFocus(); };
    LBLMPESQUISA_OCC->Click = [this] { LBLMPESQUISA_OCC_Click(); };
    TXTItemOCC->KeyPress = [this](int& k) { TXTItemOCC_KeyPress(k); };
    TXTItemOCC->LostFocus = [this] { TXTItemOCC_LostFocus(); };
    LBLmItemOCC->Click = [this] { LBLmItemOCC_Click(); };

    // the fiscal documents
    TXTNR_NFE->KeyPress = [this](int& k) { TXTNR_NFE_KeyPress(k); };
    TXTNR_NFE->LostFocus = [this] { TXTNR_NFE_LostFocus(); };
    MSKDT_NFE->KeyPress = [this](int& k) { MSKDT_NFE_KeyPress(k); };
    MSKDT_NFE->LostFocus = [this] { MSKDT_NFE_LostFocus(); };
    LBLMDOCTERCEIRO->Click = [this] { LBLMDOCTERCEIRO_Click(); };
    TXTDOCFISCAL->KeyPress = [this](int& k) { TXTDOCFISCAL_KeyPress(k); };
    TXTDOCFISCAL->LostFocus = [this] { TXTDOCFISCAL_LostFocus(); };
    MSKDTDOCFISCAL->KeyPress = [this](int& k) { MSKDT_NFE_KeyPress(k); };
    MSKDTDOCFISCAL->LostFocus = [this] { MSKDTDOCFISCAL_LostFocus(); };
    CMBMODELOFISCAL->Click = [this] { CMBMODELOFISCAL_Click(); };
    LBLMDOCUMENTO->Click = [this] { LBLMDOCUMENTO_Click(); };
    OPTNF_SAIDA->Click = [this] { OPTNF_SAIDA_Click(); };
    OPTNF_ENTRADA->Click = [this] { OPTNF_ENTRADA_Click(); };

    // the unit numbers: digits (and the full stop) for the order and the internal control, any
    // text but the comma for the serials; Enter offers the search
    for (auto [caixa, codigo, nome, texto] : std::initializer_list<std::tuple<CaixaTexto*, const char*, const char*, bool>>{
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
    TXTNR_OS->LostFocus = [this] { TXTNR_OS_LostFocus(); };
    TXTCTRL_INTERNO->LostFocus = [this] { TXTCTRL_INTERNO_LostFocus(); };
    TXTSERIE_PECA->LostFocus = [this] { TXTSERIE_PECA_LostFocus(); };
    TXTSERIAL_CLIENTE->LostFocus = [this] { TXTSERIAL_CLIENTE_LostFocus(); };
    for (auto [legenda, codigo, nome, caixa, rotulo] :
         std::initializer_list<std::tuple<Rotulo*, const char*, const char*, CaixaTexto*, Rotulo*>>{
             {LBLMOS, "K-0226-05168", "LBLMOS_Click ", TXTNR_OS, LBLOS},
             {LBLMCTRLI, "K-0226-05171", "LBLMCTRLI_Click", TXTCTRL_INTERNO, LBLCTRLI},
             {LBLMSERIE, "K-0226-05174", "LBLMSERIE_Click", TXTSERIE_PECA, LBLSERIE},
             {LBLMSERIALCLI, "K-0226-05177", "LBLMSERIALCLI_Click", TXTSERIAL_CLIENTE, LBLSERIAL}})
        legenda->Click = [this, codigo, nome, caixa, rotulo] {
            trap(codigo, nome, [this, caixa, rotulo] {
                caixa->clear();
                rotulo->clear();
                ATUALIZAR_PESQUISA();
            });
        };

    // the equipment cascade and the technician
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBMARCA->Click = [this] { CMBMARCA_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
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
    if (const auto crs = regras::inteiro(LBLCRS->text())) LBLIBM->setText(services::BUSCAR_FLAG_CLIENTE_ESPECIFICO(*crs));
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
        if (CMBSTATUS->Text().isEmpty()) return;
        if (eh(LBLPSE, "7252")) codigoDaLista(CMBSTATUS, "ztr_status_pdcia", "STATUS", "SPS", LBLSPS);
        ocultarAgrupamento(CHKAGRP_STATUS, true);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMSPS_Click()
{
    trap("K-0151-00582", "LBLMSPS_Click", [this] {
        CMBSTATUS->setTextValue({});
        LBLSPS->clear();
        ocultarAgrupamento(CHKAGRP_STATUS, false);
        SetFocus(CMBSTATUS);
        ATUALIZAR_PESQUISA();
    });
}

// ----- code tables, department and sector

void KORVANTE_FRMCSTRELEST::CMBTIPO_OCC_Click()
{
    trap("F-0248-00583", "CMBTIPOOCC_Click ", [this] {
        if (CMBTIPO_OCC->Text().isEmpty()) return;
        codigoDaLista(CMBTIPO_OCC, "FIN_OCC_IDTIPO", "TIPO_OC", "IDtOCC", LBLIDtOCC);
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void KORVANTE_FRMCSTRELEST::LBLMTIPO_OCC_Click()
{
    trap("F-0248-00088", "LBLMTIPO_OCC_Click", [this] {
        CMBTIPO_OCC->setTextValue({});
        LBLIDtOCC->clear();
        SetFocus(CMBTIPO_OCC);
    });
}

void KORVANTE_FRMCSTRELEST::CMBNOME_DEPTO_Click()
{
    trap("K-0226-00596", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_DEPTO->Text().isEmpty()) return;
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
        // a sector of another department never stays chosen
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
        ocultarAgrupamento(CHKAGRP_SETOR, false);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMDEPTO_Click()
{
    trap("K-0226-00597", "LBLMDEPTO_Click", [this] {
        CMBNOME_DEPTO->setTextValue({});
        LBLcDepto->clear();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBNOME_SETOR_Click()
{
    trap("K-0226-00598", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->Text().isEmpty()) return;
        // looked up within the department chosen (two departments may each have a "GERAL")
        LBLcSetor->setText(receiving::SETOR_DO_DEPARTAMENTO(LBLcDepto->text(), CMBNOME_SETOR->Text()));
        ocultarAgrupamento(CHKAGRP_SETOR, true);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMSETOR_Click()
{
    trap("K-0226-00599", "LBLMSETOR_Click", [this] {
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBNOME_CCSP_Click()
{
    trap("K0151-05150", "CMBNOME_CCSP_Click ", [this] {
        if (CMBNOME_CCSP->Text().isEmpty()) return;
        codigoDaLista(CMBNOME_CCSP, "osztr_conta", "NOME_CCSP", "CCSP", LBLCCSP);
        ocultarAgrupamento(CHKAGRP_CCSP, true);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMCCSP_Click()
{
    trap("K0151-05151", "LBLMCCSP_Click", [this] {
        CMBNOME_CCSP->setTextValue({});
        LBLCCSP->clear();
        ocultarAgrupamento(CHKAGRP_CCSP, false);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBSERVICO_Click()
{
    trap("K-0151-05152", "CMBSERVICO_Click", [this] {
        if (CMBSERVICO->Text().isEmpty()) return;
        codigoDaLista(CMBSERVICO, "osztr_servico", "NOME_SERVICO", "CS", LBLCS);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBPRAZO_Click()
{
    trap("K0151-05154", "CMBPRAZO_Click", [this] {
        if (!CMBPRAZO->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBSIT_ITEM_Click()
{
    trap("K0151-05156", "CMBSIT_ITEM_Click ", [this] {
        if (CMBSIT_ITEM->Text().isEmpty()) return;
        ocultarAgrupamento(CHKAGRP_SITITEM, true);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::LBLMSITITEM_Click()
{
    trap("K0151-05157", "LBLMSITITEM_Click", [this] {
        CMBSIT_ITEM->setTextValue({});
        ocultarAgrupamento(CHKAGRP_SITITEM, false);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBST_DEV_Click()
{
    trap("K-0151-05158", "CMBST_DEV_Click", [this] {
        if (CMBST_DEV->Text().isEmpty()) return;
        codigoDaLista(CMBST_DEV, "osztr_stdev", "ST_DEV", "StDEV", LBLStDev);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBSITUACAO_PRODUTO_Click()
{
    trap("K-0151-05160", "CMBSITUACAO_PRODUTO_Click", [this] {
        if (CMBSITUACAO_PRODUTO->Text().isEmpty()) return;
        codigoDaLista(CMBSITUACAO_PRODUTO, "osztr_sitproduto", "SITUACAO", "S_PROD", LBLS_PROD);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBDM_Click()
{
    trap("K-0151-05162", "CMBDM_Click", [this] {
        if (!CMBDM->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBSITUACAO_OS_Click()
{
    trap("K-0151-05164", "CMBSITUACAO_OS_Click", [this] {
        if (CMBSITUACAO_OS->Text().isEmpty()) return;
        codigoDaLista(CMBSITUACAO_OS, "osztr_sitos", "SITUACAO", "SIT_OS", LBLSIT_OS);
        ATUALIZAR_PESQUISA();
    });
}

// ----- the customer purchase order

void KORVANTE_FRMCSTRELEST::OPTOCC_Click()
{
    trap("F-0248-00586", "OPT0CC_Click ", [this] {
        LBLMPESQUISA_OCC->setText(QStringLiteral("OCC .:"));
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void KORVANTE_FRMCSTRELEST::OPTNR_OCC_Click()
{
    trap("F-0248-00587", "OPTNR_OCC_Click", [this] {
        LBLMPESQUISA_OCC->setText(QStringLiteral("NR OCC .:"));
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

namespace {

// The keys of the order and its item: digits and Backspace pass, Enter offers the search, comma
// and full stop never; other characters only for the order's text.
void teclaOcc(int& KeyAscii, bool somenteNumero, const std::function<void()>& atualizar)
{
    if (KeyAscii == 8 || digito(KeyAscii)) return;
    if (KeyAscii == 13) {
        atualizar();
        return;
    }
    if (KeyAscii == ',' || KeyAscii == '.' || somenteNumero) KeyAscii = 0;
}

}  // namespace

void KORVANTE_FRMCSTRELEST::TXTOCC_KeyPress(int& KeyAscii)
{
    trap("F-0248-00584", "TXTOCC_KeyPress",
         [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
}

void KORVANTE_FRMCSTRELEST::TXTItemOCC_KeyPress(int& KeyAscii)
{
    trap("F-0248-00590", "TXTItemOCC_KeyPress",
         [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
}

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

void KORVANTE_FRMCSTRELEST::LBLMPESQUISA_OCC_Click()
{
    trap("F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOCC->clear();
        LBLNR_OCC->clear();
        ocultarAgrupamento(CHKAGRP_OCC, false);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::TXTItemOCC_LostFocus()
{
    trap("F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
}

void KORVANTE_FRMCSTRELEST::LBLmItemOCC_Click()
{
    trap("F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOCC->clear(); });
}

// ----- the fiscal documents

void KORVANTE_FRMCSTRELEST::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("K-0226-05060", "TXTNR_NFE_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
    });
}

void KORVANTE_FRMCSTRELEST::TXTNR_NFE_LostFocus()
{
    trap("K-0226-05061", "TXTNR_NFE_LostFocus ", [this] {
        if (TXTNR_NFE->text().isEmpty()) return;
        // the NF-e of another party: emission 1, model 55, its outgoing direction 1
        const bool parte = !paineis.CMBTIPORAZAO->Text().isEmpty() && !LBLCRS->text().isEmpty();
        if (!receiving::CONFERIR_DOCUMENTO_FISCAL(TXTNR_NFE->text(), parte, LBLIDtRS->text(), LBLCRS->text()))
            TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    trap("K-0226-05063", "MSKDT_NFE_KeyPress ", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
    });
}

void KORVANTE_FRMCSTRELEST::MSKDT_NFE_LostFocus()
{
    trap("K-0226-05064", "MSKDT_NFE_LostFocus", [this] { dataDigitada(MSKDT_NFE); });
}

void KORVANTE_FRMCSTRELEST::LBLMDOCTERCEIRO_Click()
{
    trap("K-0226-05062", "LBLMDOCTERCEIRO_Click ", [this] {
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
        SetFocus(TXTNR_NFE);
    });
}

void KORVANTE_FRMCSTRELEST::TXTDOCFISCAL_KeyPress(int& KeyAscii)
{
    trap("K-0226-00111", "TXTDOCFISCAL_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
    });
}

void KORVANTE_FRMCSTRELEST::TXTDOCFISCAL_LostFocus()
{
    trap("K-0226-00113", "TXTDOCFISCAL_LostFocus", [this] {
        if (TXTDOCFISCAL->text().isEmpty()) return;
        const bool parte = !paineis.CMBTIPORAZAO->Text().isEmpty() && !LBLCRS->text().isEmpty();
        if (LBLMDF->text().isEmpty()) {
            if (parte) {
                mensagem(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                SetFocus(CMBMODELOFISCAL);
            }
        } else if (!receiving::CONFERIR_DOCUMENTO_FISCAL(TXTDOCFISCAL->text(), parte, LBLIDtRS->text(), LBLCRS->text(),
                                                         LBLMDOCUMENTO->text(), LBLIDmDF->text().toLongLong(),
                                                         LBLTpNf->text())) {
            TXTDOCFISCAL->clear();
        }
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::MSKDTDOCFISCAL_LostFocus()
{
    trap("K-0226-00112", "MSKDTDOCFISCAL_LostFocus", [this] { dataDigitada(MSKDTDOCFISCAL); });
}

void KORVANTE_FRMCSTRELEST::CMBMODELOFISCAL_Click()
{
    trap("K-0226-00114", "CMBMODELOFISCAL_Click", [this] {
        if (CMBMODELOFISCAL->Text().isEmpty()) return;
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "mDF", LBLMDF);
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "IDmDF", LBLIDmDF);
    });
}

void KORVANTE_FRMCSTRELEST::LBLMDOCUMENTO_Click()
{
    trap("K-0226-00115", "LBLMDOCUMENTO_Click", [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setTextValue(DATA_VAZIA);
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::OPTNF_SAIDA_Click()
{
    // the own document's direction: outgoing
    trap("K-0226-00116", "OPTNF_SAIDA_Click", [this] {
        OPTNF_SAIDA->setValue(true);
        LBLIDF_EM->setText(QStringLiteral("0"));
        LBLTpNf->setText(QStringLiteral("1"));
    });
}

void KORVANTE_FRMCSTRELEST::OPTNF_ENTRADA_Click()
{
    trap("K-0226-00117", "OPTNF_ENTRADA_Click", [this] {
        OPTNF_ENTRADA->setValue(true);
        LBLIDF_EM->setText(QStringLiteral("0"));
        LBLTpNf->setText(QStringLiteral("0"));
    });
}

// ----- the unit numbers

void KORVANTE_FRMCSTRELEST::procurarUnidade(CaixaTexto* caixa, const char* tipo, Rotulo* rotulo)
{
    // "." separates thousands of a number only
    const bool numerica = qstrcmp(tipo, "OS") == 0 || qstrcmp(tipo, "CTRLI") == 0;
    QString numero = numerica ? QString(caixa->text()).remove(QLatin1Char('.')) : caixa->text();
    if (numero.isEmpty()) return;
    rotulo->clear();
    // a number beyond the stored range names no order: the gate's message, and the box emptied
    const bool guardavel = !numerica || numero.startsWith(QLatin1Char('P')) || numeroGuardavel(numero);
    const long long os = services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), QString::fromLatin1(tipo), numero);
    rotulo->setText(QString::number(os));
    if (!guardavel) caixa->clear();
    ATUALIZAR_PESQUISA();
}

void KORVANTE_FRMCSTRELEST::TXTNR_OS_LostFocus()
{
    trap("K-0226-05167", "TXTNR_OS_LostFocus", [this] { procurarUnidade(TXTNR_OS, "OS", LBLOS); });
}

void KORVANTE_FRMCSTRELEST::TXTCTRL_INTERNO_LostFocus()
{
    trap("K-0226-05170", "TXTCTRL_INTERNO_LostFocus", [this] { procurarUnidade(TXTCTRL_INTERNO, "CTRLI", LBLCTRLI); });
}

void KORVANTE_FRMCSTRELEST::TXTSERIE_PECA_LostFocus()
{
    trap("K-0226-05173", "TXTSERIE_PECA_LostFocus", [this] { procurarUnidade(TXTSERIE_PECA, "SERIE", LBLSERIE); });
}

void KORVANTE_FRMCSTRELEST::TXTSERIAL_CLIENTE_LostFocus()
{
    trap("K-0226-05176", "TXTSERIAL_CLIENTE_LostFocus",
         [this] { procurarUnidade(TXTSERIAL_CLIENTE, "SERIAL", LBLSERIAL); });
}

// ----- the equipment cascade and the technician

void KORVANTE_FRMCSTRELEST::CMBFABRICANTE_Click()
{
    trap("K-0075-00043", "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->Text().isEmpty()) return;
        cascata.escolherFabricante();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBMARCA_Click()
{
    trap("K-0075-00057", "CMBMARCA_Click", [this] {
        if (CMBMARCA->Text().isEmpty()) return;
        cascata.escolherMarca();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBEQUIPAMENTO_Click()
{
    trap("K-0075-00042", "CMBEQUIPAMENTO_Click", [this] {
        if (CMBEQUIPAMENTO->Text().isEmpty()) return;
        cascata.escolherEquipamento();
        ATUALIZAR_PESQUISA();
    });
}

void KORVANTE_FRMCSTRELEST::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (CMBCLASSE->Text().isEmpty()) return;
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
        if (CMBMODELO->Text().isEmpty()) return;
        // a model of the brand chosen; without a brand, the first of that name
        if (const auto marca = regras::inteiro(LBLcMAR->text()))
            LBLcMODE->setText(QString::number(registers::BUSCAR_MODELO(CMBMODELO->Text(), *marca).value_or(0)));
        else
            codigoDaLista(CMBMODELO, "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "CMODE", LBLcMODE);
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
