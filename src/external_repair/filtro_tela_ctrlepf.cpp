/*
 * Turns the controls of a list screen into the filter its query takes, and loads the combos those
 * screens share. The values are copied as text, with no check or conversion here, so a control
 * left empty and one the screen lacks both arrive as an empty text.
 */
#include "filtro_tela_ctrlepf.h"

#include "services/combos.h"
#include "services/razao_social.h"

namespace external_repair {

FiltroConsultaCtrlepf FILTRO_DA_TELA_CTRLEPF(const plataforma::ui::Form& tela)
{
    // Asks temControle first, so one function can serve screens with different controls. A name
    // that matches no control raises no error and just yields an empty filter, so a control
    // renamed on a screen must be renamed here as well.
    const auto v = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return tela.temControle(n) ? tela.legenda(n) : QString();
    };
    FiltroConsultaCtrlepf f;
    f.cREL = v("LBLcREL");
    f.FILTRO = v("CMBFILTRO");
    f.FORMA = v("CMBDATA");
    f.DATA = v("MSKDATA");
    f.INICIO = v("MSKDATAINICIO");
    f.FIM = v("MSKDATAFIM");
    f.FORNECEDOR = v("CMBFORNECEDOR");
    f.cFor = v("LBLcFor");
    f.CLIENTE = v("LBLCLIENTE");
    f.CRS = v("LBLCRS");
    f.RMR = v("TXTRMR");
    f.NR_CTRLEPF = v("TXTNR_CTRLEPF");
    f.NR_ENVIO = v("TXTNR_ENVIO");
    f.NR_OS = v("TXTNR_OS");
    f.SERIE_PECA = v("TXTSERIE_PECA");
    f.CTRL_INTERNO = v("TXTCTRL_INTERNO");
    f.SERIAL_CLIENTE = v("TXTSERIAL_CLIENTE");
    f.IDtCTRLEPF = v("LBLIDtCTRLEPF");
    f.cCSF = v("LBLcCSF");
    f.sREP = v("LBLsREP");
    f.CCSP = v("LBLCCSP");
    f.SPS = v("LBLSPS");
    f.CODPROD = v("LBLCODPROD");
    f.DOCFISCAL = v("TXTDOCFISCAL");
    f.DT_DOCFISCAL = v("MSKDTDOCFISCAL");
    f.NR_NFR = v("TXTNR_NFR");
    f.DT_NFR = v("MSKDT_NFR");
    f.NR_NFFAT = v("TXTNR_NFFAT");
    f.DT_NFFAT = v("MSKDT_NFFAT");
    f.NFE = v("TXTNFE");
    f.DT_NFE = v("MSKDT_NFE");
    f.SETOR = v("CMBSETOR");
    f.SIT_ITEM = v("CMBSIT_ITEM");
    f.ORDENAR = v("CMBORDENAR");
    f.RMX = v("TXTRMX");
    f.NR_RMT = v("TXTNR_RMT");
    f.NR_FISCAL = v("TXTNR_FISCAL");
    f.RMR_RET = v("TXTRMR_RET");
    f.ORDEMCOMPRA = v("TXTORDEMCOMPRA");
    return f;
}

// All seven pointers must be set before the call, as each is dereferenced. A screen that lacks one
// of these combos cannot use this function.
void CARREGAR_COMBOS_FILTRO_CTRLEPF(const CombosFiltroCtrlepf& combos)
{
    services::CARREGAR_COMBO_FILTRO_TEXTO(*combos.FORNECEDOR, "sis_rs_fornecedor", "RAZAO_SOCIAL", "TF_S", "S");
    services::CARREGAR_COMBO_RAZAO_SOCIAL(*combos.CLIENTE, "CLIENTE");
    services::CARREGAR_COMBO_TODOS(*combos.SIT_ITEM, "OSZTR_SITITEM", "SIT_ITEM");
    services::CARREGAR_COMBO_TODAS(*combos.NOME_CCSP, "OSZTR_CONTA", "NOME_CCSP");
    services::CARREGAR_COMBO_TABELA(*combos.TIPO_CTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF");
    services::CARREGAR_COMBO_TABELA(*combos.CONTA_SERFOR, "os_ctrlepf_ztrccsf", "CONTA_SERFOR");
    services::CARREGAR_COMBO_TABELA(*combos.POSICAO_REPARO, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO");
}

}  // namespace external_repair
