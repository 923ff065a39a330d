// The pending reports screen's filters: department and sector, the NF-e of another party, cost
// account and service, status and purchase order, the situations and unit numbers, the own fiscal
// document and the equipment classification. Party, date and product are the search panels'.

#include "DEREC_FRMRELATORIOS.h"

#include "filtros_rmr.h"

#include "services/combos.h"
#include "services/datas.h"
#include "services/ordem_compra_cliente.h"
#include "services/portao_os.h"

#include "core/conexao.h"
#include "core/consultas.h"

#include "platform/globais.h"

#include <functional>
#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// A typed number that fits the stored 32-bit keys, else nothing.
bool numeroGuardavel(const QString& texto)
{
    bool ok = false;
    const long long n = texto.toLongLong(&ok);
    return ok && n >= 0 && n <= std::numeric_limits<int>::max();
}

bool digito(int k)
{
    return k >= '0' && k <= '9';
}

}  // namespace

void DEREC_FRMRELATORIOS::ocultarAgrupamento(Marcador* caixa, bool ocultar)
{
    if (ocultar) caixa->setValue(0);
    caixa->setVisible(!ocultar);
}

void DEREC_FRMRELATORIOS::dataDigitada(MascaraEdicao* caixa)
{
    if (caixa->Text() == DATA_VAZIA) return;
    if (services::VALIDAR_DATA(caixa->Text())) {
        ATUALIZAR_PESQUISA();
        return;
    }
    caixa->setTextValue(DATA_VAZIA);
    SetFocus(caixa);
}

void DEREC_FRMRELATORIOS::codigoDaLista(Combo* lista, const char* tabela, const char* coluna, const char* codigo,
                                        Rotulo* rotulo)
{
    rotulo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(lista, QString::fromLatin1(tabela),
                                                                  QString::fromLatin1(coluna),
                                                                  QString::fromLatin1(codigo))));
}

void DEREC_FRMRELATORIOS::ligarFiltros()
{
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    CMBNOME_SETOR->KeyPress = [](int& k) { k = 0; };
    LBLMDEPTO->Click = [this] { LBLMDEPTO_Click(); };
    LBLMSETOR->Click = [this] { LBLMSETOR_Click(); };
    CMBNOME_CCSP->Click = [this] { CMBNOME_CCSP_Click(); };
    LBLMCCSP->Click = [this] { LBLMCCSP_Click(); };
    CMBSERVICO->Click = [this] { CMBSERVICO_Click(); };
    LBLMSERVICO->Click = [this] { LBLMSERVICO_Click(); };
    TXTNR_NFE->KeyPress = [this](int& k) { TXTNR_NFE_KeyPress(k); };
    TXTNR_NFE->LostFocus = [this] { TXTNR_NFE_LostFocus(); };
    MSKDT_NFE->LostFocus = [this] {
        trap("D-0144-00603", "MSKDT_NFE_LostFocus", [this] { dataDigitada(MSKDT_NFE); });
    };
    LBLMDOCTERCEIRO->Click = [this] { LBLMDOCTERCEIRO_Click(); };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    LBLMSPS->Click = [this] { LBLMSPS_Click(); };
    CMBTIPO_OCC->Click = [this] { CMBTIPO_OCC_Click(); };
    LBLMTIPO_OCC->Click = [this] { LBLMTIPO_OCC_Click(); };
    OPTOCC->Click = [this] { OPTOCC_Click(); };
    OPTNR_OCC->Click = [this] { OPTNR_OCC_Click(); };
    TXTOCC->KeyPress = [this](int& k) { TXTOCC_KeyPress(k); };
    TXTOCC->LostFocus = [this] { TXTOCC_LostFocus(); };
    LBLMPESQUISA_OCC->Click = [this] { LBLMPESQUISA_OCC_Click(); };
    TXTItemOCC->KeyPress = [this](int& k) { TXTItemOCC_KeyPress(k); };
    TXTItemOCC->LostFocus = [this] { TXTItemOCC_LostFocus(); };
    LBLmItemOCC->Click = [this] { LBLmItemOCC_Click(); };
    CMBSIT_ITEM->Click = [this] { CMBSIT_ITEM_Click(); };
    LBLMSIT_ITEM->Click = [this] { LBLMSIT_ITEM_Click(); };
    CMBST_DEV->Click = [this] { CMBST_DEV_Click(); };
    CMBDM->Click = [this] { CMBDM_Click(); };
    CMBSITUACAO_OS->Click = [this] { CMBSITUACAO_OS_Click(); };
    CMBSITUACAO_PRODUTO->Click = [this] { CMBSITUACAO_PRODUTO_Click(); };
    TXTNR_OS->KeyPress = [this](int& k) { TXTNUMERO_OS_KeyPress(k, true, false); };
    TXTNR_OS->LostFocus = [this] { TXTNR_OS_LostFocus(); };
    TXTCTRL_INTERNO->KeyPress = [this](int& k) { TXTNUMERO_OS_KeyPress(k, true, true); };
    TXTCTRL_INTERNO->LostFocus = [this] { TXTCTRL_INTERNO_LostFocus(); };
    for (CaixaTexto* serial : {TXTSERIAL_CLIENTE, TXTSERIE_PECA})
        serial->KeyPress = [this](int& k) {
            if (k == ',') k = 0;
            else if (k == 13) ATUALIZAR_PESQUISA();
        };
    TXTSERIE_PECA->LostFocus = [this] { TXTSERIE_PECA_LostFocus(); };
    // the clear labels of the situations kept by their code or text
    for (auto [legenda, codigo, nome, lista, rotulo] :
         std::initializer_list<std::tuple<const char*, const char*, const char*, Combo*, Rotulo*>>{
             {"LBLMStDEV", "K-0151-05159", "LBLMStDEV_Click", CMBST_DEV, LBLStDEV},
             {"LBLMSITPROD", "K-0151-05161", "LBLMSITPROD_Click", CMBSITUACAO_PRODUTO, LBLS_PROD},
             {"LBLMDM", "K-0151-05163", "LBLMDM_Click", CMBDM, nullptr},
             {"LBLMSIT_OS", "K-0151-05165", "LBLMSIT_OS_Click", CMBSITUACAO_OS, LBLSIT_OS}})
        findChild<Rotulo*>(QString::fromLatin1(legenda))->Click = [this, codigo, nome, lista, rotulo] {
            trap(codigo, nome, [lista, rotulo] {
                lista->setTextValue({});
                if (rotulo) rotulo->clear();
            });
        };
    // the own document's date: digits only, Enter offers the search; a bad date is emptied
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
    MSKDTDOCFISCAL->LostFocus = [this] {
        trap("K-0151-00558", "MSKDTDOCFISCAL_LostFocus", [this] { dataDigitada(MSKDTDOCFISCAL); });
    };
    // the clear labels of the unit numbers
    for (auto [legenda, codigo, nome, caixa, rotulo] :
         std::initializer_list<std::tuple<const char*, const char*, const char*, CaixaTexto*, Rotulo*>>{
             {"LBLMOS", "D-0147-05168", "LBLMOS_Click", TXTNR_OS, LBLOS},
             {"LBLMCTRLI", "D-0147-05171", "LBLMCTRLI_Click", TXTCTRL_INTERNO, LBLCTRLI},
             {"LBLMSERIE", "D-0147-05174", "LBLMSERIE_Click", TXTSERIE_PECA, LBLSERIE},
             {"LBLMSERIALCLI", "D-0147-05177", "LBLMSERIALCLI_Click", TXTSERIAL_CLIENTE, LBLSERIAL}})
        findChild<Rotulo*>(QString::fromLatin1(legenda))->Click = [this, codigo, nome, caixa, rotulo] {
            trap(codigo, nome, [caixa, rotulo] {
                caixa->clear();
                rotulo->clear();
            });
        };
    TXTSERIAL_CLIENTE->LostFocus = [this] { TXTSERIAL_CLIENTE_LostFocus(); };
    TXTDOCFISCAL->KeyPress = [this](int& k) { TXTDOCFISCAL_KeyPress(k); };
    TXTDOCFISCAL->LostFocus = [this] { TXTDOCFISCAL_LostFocus(); };
    findChild<Rotulo*>("LBLMDOCUMENTO")->Click = [this] { LBLMDOCFISCAL_Click(); };
    CMBMODELOFISCAL->Click = [this] { CMBMODELOFISCAL_Click(); };
    OPTNF_SAIDA->Click = [this] { OPTNF_SAIDA_Click(); };
    OPTNF_ENTRADA->Click = [this] { OPTNF_ENTRADA_Click(); };
    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBMARCA->Click = [this] { CMBMARCA_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    // a product found or cleared: its grouping box, and the search offered again
    painel.aoEscolher = [this] {
        ocultarAgrupamento(CHKAGRP_PRODUTO, true);
        BTPESQUISAR->show();
    };
}

// ----- department, sector, cost account, service

void DEREC_FRMRELATORIOS::CMBNOME_DEPTO_Click()
{
    trap("D-0144-00596", "CMBNOME_DEPTO_Click", [this] {
        if (CMBNOME_DEPTO->Text().isEmpty()) return;
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
        // a sector of another department never stays chosen
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
        ocultarAgrupamento(CHKAGRP_SETOR, false);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::CMBNOME_SETOR_Click()
{
    trap("D-0144-00598", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->Text().isEmpty()) return;
        LBLcSetor->setText(SETOR_DO_DEPARTAMENTO(LBLcDepto->text(), CMBNOME_SETOR->Text()));
        ocultarAgrupamento(CHKAGRP_SETOR, true);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMDEPTO_Click()
{
    trap("D-0144-00597", "LBLMDEPTO_Click", [this] {
        CMBNOME_DEPTO->setTextValue({});
        LBLcDepto->clear();
    });
}

void DEREC_FRMRELATORIOS::LBLMSETOR_Click()
{
    trap("D-0144-00599", "LBLMSETOR_Click", [this] {
        CMBNOME_SETOR->setTextValue({});
        LBLcSetor->clear();
    });
}

void DEREC_FRMRELATORIOS::CMBNOME_CCSP_Click()
{
    trap("K0151-05150", "CMBNOME_CCSP_Click", [this] {
        if (CMBNOME_CCSP->Text().isEmpty()) return;
        codigoDaLista(CMBNOME_CCSP, "osztr_conta", "NOME_CCSP", "CCSP", LBLCCSP);
        ocultarAgrupamento(CHKAGRP_CCSP, true);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMCCSP_Click()
{
    trap("K0151-05151", "LBLMCCSP_Click", [this] {
        CMBNOME_CCSP->setTextValue({});
        LBLCCSP->clear();
        ocultarAgrupamento(CHKAGRP_CCSP, false);
    });
}

void DEREC_FRMRELATORIOS::CMBSERVICO_Click()
{
    trap("K-0151-05152", "CMBSERVICO_Click", [this] {
        if (CMBSERVICO->Text().isEmpty()) return;
        codigoDaLista(CMBSERVICO, "osztr_servico", "NOME_SERVICO", "CS", LBLCS);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMSERVICO_Click()
{
    trap("K-0151-05153", "LBLMSERVIÇO_Click", [this] {
        CMBSERVICO->setTextValue({});
        LBLCS->clear();
    });
}

// ----- NF-e of another party

void DEREC_FRMRELATORIOS::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("D-0144-00600", "TXTNR_NFE_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
    });
}

void DEREC_FRMRELATORIOS::TXTNR_NFE_LostFocus()
{
    trap("D-0144-00601", "TXTNR_NFE_LostFocus", [this] {
        const bool parte = !paineis.CMBTIPORAZAO->Text().isEmpty() && !LBLCRS->text().isEmpty();
        if (!CONFERIR_DOCUMENTO_FISCAL(TXTNR_NFE->text(), parte, LBLIDtRS->text(), LBLCRS->text()))
            TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMDOCTERCEIRO_Click()
{
    trap("D-0144-00602", "LBLMDOCTERCEIRO_Click", [this] {
        TXTNR_NFE->clear();
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        ATUALIZAR_PESQUISA();
    });
}

// ----- status and purchase order

void DEREC_FRMRELATORIOS::CMBSTATUS_Click()
{
    trap("K-0151-00581", "CMBSTATUS_Click ", [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        codigoDaLista(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS", LBLSPS);
        ocultarAgrupamento(CHKAGRP_STATUS, true);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMSPS_Click()
{
    trap("K-0151-00582", "LBLMSPS_Click", [this] {
        CMBSTATUS->setTextValue({});
        LBLSPS->clear();
        ocultarAgrupamento(CHKAGRP_STATUS, false);
        SetFocus(CMBSTATUS);
    });
}

void DEREC_FRMRELATORIOS::CMBTIPO_OCC_Click()
{
    trap("F-0248-00583", "CMBTIPOOCC_Click ", [this] {
        if (CMBTIPO_OCC->Text().isEmpty()) return;
        codigoDaLista(CMBTIPO_OCC, "FIN_OCC_IDTIPO", "TIPO_OC", "IDtOCC", LBLIDtOCC);
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void DEREC_FRMRELATORIOS::LBLMTIPO_OCC_Click()
{
    trap("F-0248-00088", "LBLMTIPO_OCC_Click", [this] {
        CMBTIPO_OCC->setTextValue({});
        LBLIDtOCC->clear();
        SetFocus(CMBTIPO_OCC);
    });
}

void DEREC_FRMRELATORIOS::OPTOCC_Click()
{
    trap("F-0248-00586", "OPT0CC_Click ", [this] {
        LBLMPESQUISA_OCC->setText(QStringLiteral("OCC .:"));
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

void DEREC_FRMRELATORIOS::OPTNR_OCC_Click()
{
    trap("F-0248-00587", "OPTNR_OCC_Click", [this] {
        LBLMPESQUISA_OCC->setText(QStringLiteral("NR OCC .:"));
        ATUALIZAR_PESQUISA();
        TXTOCC->clear();
        SetFocus(TXTOCC);
    });
}

namespace {

// The keys of the order and its item: digits and Backspace, Enter offers the search; letters
// only for the order's text.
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

void DEREC_FRMRELATORIOS::TXTOCC_KeyPress(int& KeyAscii)
{
    trap("F-0248-00584", "TXTOCC_KeyPress", [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
}

void DEREC_FRMRELATORIOS::TXTItemOCC_KeyPress(int& KeyAscii)
{
    trap("F-0248-00590", "TXTItemOCC_KeyPress",
         [&] { teclaOcc(KeyAscii, OPTNR_OCC->Value(), [this] { ATUALIZAR_PESQUISA(); }); });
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

void DEREC_FRMRELATORIOS::LBLMPESQUISA_OCC_Click()
{
    trap("F-0248-00589", "LBLMPESQUISA_OCC_Click", [this] {
        TXTOCC->clear();
        LBLNR_OCC->clear();
        ocultarAgrupamento(CHKAGRP_OCC, false);
    });
}

void DEREC_FRMRELATORIOS::TXTItemOCC_LostFocus()
{
    trap("F-0248-00591", "TXTItemOCC_LostFocus", [this] { ATUALIZAR_PESQUISA(); });
}

void DEREC_FRMRELATORIOS::LBLmItemOCC_Click()
{
    trap("F-0248-00592", "LBLmItemOCC_Click", [this] { TXTItemOCC->clear(); });
}

// ----- situations and unit numbers

void DEREC_FRMRELATORIOS::CMBSIT_ITEM_Click()
{
    trap("K0151-05156", "CMBSIT_ITEM_Click", [this] {
        if (CMBSIT_ITEM->Text().isEmpty()) return;
        ocultarAgrupamento(CHKAGRP_SITITEM, true);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMSIT_ITEM_Click()
{
    trap("K0151-05157", "LBLMSITITEM_Click", [this] {
        CMBSIT_ITEM->setTextValue({});
        ocultarAgrupamento(CHKAGRP_SITITEM, false);
    });
}

void DEREC_FRMRELATORIOS::CMBST_DEV_Click()
{
    trap("K-0151-05158", "CMBST_DEV_Click", [this] {
        if (CMBST_DEV->Text().isEmpty()) return;
        codigoDaLista(CMBST_DEV, "osztr_stdev", "ST_DEV", "StDEV", LBLStDEV);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::CMBDM_Click()
{
    trap("K-0151-05162", "CMBDM_Click", [this] {
        if (!CMBDM->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::CMBSITUACAO_OS_Click()
{
    trap("K-0151-05164", "CMBSITUACAO_OS_Click", [this] {
        if (CMBSITUACAO_OS->Text().isEmpty()) return;
        codigoDaLista(CMBSITUACAO_OS, "osztr_sitos", "SITUACAO", "SIT_OS", LBLSIT_OS);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::CMBSITUACAO_PRODUTO_Click()
{
    trap("K-0151-05160", "CMBSITUACAO_PRODUTO_Click", [this] {
        if (CMBSITUACAO_PRODUTO->Text().isEmpty()) return;
        codigoDaLista(CMBSITUACAO_PRODUTO, "osztr_sitproduto", "SITUACAO", "S_PROD", LBLS_PROD);
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::TXTNUMERO_OS_KeyPress(int& KeyAscii, bool ponto, bool letraP)
{
    trap("D-0147-05166", "TXTNR_OS_KeyPress", [&] {
        if (KeyAscii == 13) {
            ATUALIZAR_PESQUISA();
            return;
        }
        if (KeyAscii == 8 || digito(KeyAscii) || (ponto && KeyAscii == '.') || (letraP && (KeyAscii == 'P' || KeyAscii == 'p')))
            return;
        KeyAscii = 0;
    });
}

void DEREC_FRMRELATORIOS::procurarUnidade(CaixaTexto* caixa, const char* tipo, Rotulo* rotulo, bool numerica)
{
    // "." separates thousands only
    QString numero = numerica ? QString(caixa->text()).remove(QLatin1Char('.')) : caixa->text();
    if (numero.isEmpty()) return;
    rotulo->clear();
    const bool guardavel = !numerica || numero.startsWith(QLatin1Char('P')) || numeroGuardavel(numero);
    const long long os =
        services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), QString::fromLatin1(tipo), numero);
    rotulo->setText(QString::number(os));
    if (!guardavel) caixa->clear();
    else if (numerica) caixa->setText(numero);
}

void DEREC_FRMRELATORIOS::TXTNR_OS_LostFocus()
{
    trap("D-0147-05167", "TXTNR_OS_LostFocus", [this] { procurarUnidade(TXTNR_OS, "OS", LBLOS, true); });
}

void DEREC_FRMRELATORIOS::TXTCTRL_INTERNO_LostFocus()
{
    trap("D-0147-05170", "TXTCTRL_INTERNO_LostFocus",
         [this] { procurarUnidade(TXTCTRL_INTERNO, "CTRLI", LBLCTRLI, true); });
}

void DEREC_FRMRELATORIOS::TXTSERIE_PECA_LostFocus()
{
    trap("D-0147-05173", "TXTSERIE_PECA_LostFocus", [this] { procurarUnidade(TXTSERIE_PECA, "SERIE", LBLSERIE, false); });
}

void DEREC_FRMRELATORIOS::TXTSERIAL_CLIENTE_LostFocus()
{
    trap("D-0147-05176", "TXTSERIAL_CLIENTE_LostFocus",
         [this] { procurarUnidade(TXTSERIAL_CLIENTE, "SERIAL", LBLSERIAL, false); });
}

// ----- own fiscal document

void DEREC_FRMRELATORIOS::TXTDOCFISCAL_KeyPress(int& KeyAscii)
{
    trap("K-0151-00551", "TXTDOCFISCAL_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii != 8 && !digito(KeyAscii)) KeyAscii = 0;
    });
}

void DEREC_FRMRELATORIOS::TXTDOCFISCAL_LostFocus()
{
    trap("K-0151-00552", "TXTDOCFISCAL_LostFocus", [this] {
        if (!TXTDOCFISCAL->text().isEmpty()) {
            const bool parte = !paineis.CMBTIPORAZAO->Text().isEmpty() && !LBLCRS->text().isEmpty();
            if (LBLMDF->text().isEmpty()) {
                if (parte) {
                    mensagem(QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL"));
                    SetFocus(CMBMODELOFISCAL);
                }
            } else if (!CONFERIR_DOCUMENTO_FISCAL(TXTDOCFISCAL->text(), parte, LBLIDtRS->text(), LBLCRS->text(),
                                                  QStringLiteral("DOCUMENTO FISCAL - PROPRIO"),
                                                  LBLIDmDF->text().toLongLong(), LBLTpNf->text())) {
                TXTDOCFISCAL->clear();
                return;
            }
        }
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMDOCFISCAL_Click()
{
    trap("K-0151-00556", "LBLMDOCUMENTO_Click", [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setTextValue(DATA_VAZIA);
    });
}

void DEREC_FRMRELATORIOS::CMBMODELOFISCAL_Click()
{
    trap("K-0151-00553", "CMBMODELOFISCAL_Click", [this] {
        if (CMBMODELOFISCAL->Text().isEmpty()) return;
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "mDF", LBLMDF);
        codigoDaLista(CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "IDmDF", LBLIDmDF);
    });
}

void DEREC_FRMRELATORIOS::OPTNF_SAIDA_Click()
{
    trap("K-0151-00555", "OPTNF_SAIDA_Click", [this] {
        OPTNF_SAIDA->setValue(true);
        LBLIDF_EM->setText(QStringLiteral("0"));
        LBLTpNf->setText(QStringLiteral("1"));
    });
}

void DEREC_FRMRELATORIOS::OPTNF_ENTRADA_Click()
{
    trap("K-0151-00554", "OPTNF_ENTRADA_Click", [this] {
        OPTNF_ENTRADA->setValue(true);
        LBLIDF_EM->setText(QStringLiteral("0"));
        LBLTpNf->setText(QStringLiteral("0"));
    });
}

// ----- equipment classification

void DEREC_FRMRELATORIOS::CMBFABRICANTE_Click()
{
    trap("K-0075-00043", "CMBFABRICANTE_Click", [this] {
        if (!CMBFABRICANTE->Text().isEmpty()) cascata.escolherFabricante();
    });
}

void DEREC_FRMRELATORIOS::CMBMARCA_Click()
{
    trap("K-0075-00057", "CMBMARCA_Click", [this] {
        if (!CMBMARCA->Text().isEmpty()) cascata.escolherMarca();
    });
}

void DEREC_FRMRELATORIOS::CMBEQUIPAMENTO_Click()
{
    trap("K-0075-00042", "CMBEQUIPAMENTO_Click", [this] {
        if (!CMBEQUIPAMENTO->Text().isEmpty()) cascata.escolherEquipamento();
    });
}

void DEREC_FRMRELATORIOS::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (!CMBCLASSE->Text().isEmpty()) cascata.escolherClasse();
    });
}

}  // namespace receiving
