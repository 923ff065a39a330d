// The report screen's filters: the supplier and the customer, the own fiscal document, the detail
// fields with their key filters and checks, the code combos, the caption labels that clear a
// filter, and the identification of the report by the filters set.

#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "codigos.h"

#include "campos_detalhe_ctrlepf.h"
#include "filtro_tela_ctrlepf.h"
#include "relatorios_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "fiscal/documentos_fiscais.h"
#include "services/combos.h"
#include "services/datas.h"
#include "services/protocolo_rmx.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/texto.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// ---------------------------------------------------------------------------------------------
// Supplier and customer

struct CTRLEPROD_FRMCTRLEPF_CSTRELEST::Lado {
    const char* tipo;
    LadoParte lado;
    Rotulo *CRS, *IDcRS, *CMZ, *MATRIZ, *IDtRS, *nome;
    Moldura *escolha, *escolhida;
};

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::escolherParte(const Lado& l, Combo& combo)
{
    const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO(QLatin1String(l.tipo), combo.text());
    // a name not found leaves no earlier party behind
    l.CRS->setText(p.CRS);
    l.IDcRS->setText(p.IDcRS);
    l.CMZ->setText(p.CMZ);
    l.MATRIZ->setText(p.RAZAO_SOCIAL);
    l.IDtRS->setText(p.IDtRS);
    l.nome->setText(p.RAZAO_SOCIAL);
    if (l.IDcRS->text() == IDCRS_MATRIZ) {
        // a headquarters: the branch picker may replace it by one of its branches
        G_PROCESSO = LBLPROCESSO->text();
        abrirDialogo(*this, "SIS_SUBFRMFILIAL", l.lado);
    }
    if (l.nome->text().isEmpty()) return false;
    l.escolha->hide();
    l.escolhida->show();
    BTCANCELAR->show();
    l.nome->setFontSize(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(l.nome->text().size()));
    return true;
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBFORNECEDOR_Click()
{
    trap("Y-0302-00007", "CMBFORNECEDOR_Click", [this] {
        if (CMBFORNECEDOR->text().isEmpty()) {
            SetFocus(CMBFORNECEDOR);
            CHKAGRP_RAZAO->show();
            CHKAGRP_RAZAO->setValue(0);
            return;
        }
        const Lado fornecedor{"FORNECEDOR",  LadoParte::Fornecedor, LBLcFor,       LBLIDcRSFOR,    LBLCMZFOR,
                              LBLMATRIZ_FOR, LBLIDtRSFOR,           LBLFORNECEDOR, FRARAZAOSOCIAL, FRAMOSTRARRS};
        if (escolherParte(fornecedor, *CMBFORNECEDOR)) {
            // a supplier chosen is no grouping
            CHKAGRP_RAZAO->hide();
            CHKAGRP_RAZAO->setValue(0);
        }
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBCLIENTE_Click()
{
    trap("Y-0302-00053", "CMBCLIENTE_Click", [this] {
        if (CMBCLIENTE->text().isEmpty()) {
            SetFocus(CMBCLIENTE);
            return;
        }
        const Lado cliente{"CLIENTE", LadoParte::Cliente, LBLCRS,     LBLIDcRS,   LBLCMZ,
                           LBLMATRIZ, LBLIDtRS,           LBLCLIENTE, FRACLIENTE, FRACLIENTE_SEL};
        escolherParte(cliente, *CMBCLIENTE);
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLFORNECEDOR_Click()
{
    trap("Y-0302-00009", "LBLFORNECEDOR_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLcFor->clear();
        LBLFORNECEDOR->clear();
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLCLIENTE_Click()
{
    trap("Y-0302-00008", "LBLCLIENTE_Click", [this] {
        FRACLIENTE_SEL->hide();
        FRACLIENTE->show();
        LBLCRS->clear();
        LBLCLIENTE->clear();
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Own fiscal document

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTDOCFISCAL_KeyPress(int& KeyAscii)
{
    trap("Y-0302-00043", "TXTDOCFISCAL_KeyPress", [&] {
        if (TECLA_NUMERO_CTRLEPF(KeyAscii)) ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTDOCFISCAL_LostFocus()
{
    trap("Y-0302-00044", "TXTDOCFISCAL_LostFocus", [this] { CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(*TXTDOCFISCAL); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMDOCUMENTO_Click()
{
    trap("Y-0302-00045", "LBLMDOCUMENTO_Click", [this] {
        TXTDOCFISCAL->clear();
        MSKDTDOCFISCAL->setTextValue(MSKDTDOCFISCAL->textoVazio());
    });
}

// ---------------------------------------------------------------------------------------------
// Detail fields

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::teclaNumero(const char* codigo, const char* procedimento, int& KeyAscii,
                                                 Enter enter)
{
    trap(codigo, procedimento, [&] {
        if (!TECLA_NUMERO_CTRLEPF(KeyAscii)) return;
        switch (enter) {
            case Enter::Atualiza:
                ATUALIZAR_PESQUISA();
                break;
            case Enter::CancelaAtualiza:
                KeyAscii = 0;
                ATUALIZAR_PESQUISA();
                break;
            case Enter::Pesquisa:
                BTPESQUISAR->show();
                break;
            case Enter::FocoFim:
                SetFocus(paineis.MSKDATAFIM);
                break;
            case Enter::Passa:
                break;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::conferirNumero(const char* codigo, const char* procedimento, CaixaTexto& campo,
                                                    const std::function<bool(long long)>& existe, bool devolverFoco)
{
    CONFERIR_NUMERO_CTRLEPF(*this, codigo, procedimento, campo, existe, devolverFoco, [this] { ATUALIZAR_PESQUISA(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::conferirData(const char* codigo, const char* procedimento, MascaraEdicao& caixa)
{
    CONFERIR_DATA_CTRLEPF(*this, codigo, procedimento, caixa, [this] { ATUALIZAR_PESQUISA(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_OS_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00060", "TXTNR_OS_KeyPress", KeyAscii, Enter::Passa);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTCTRL_INTERNO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00061", "TXTCTRL_INTERNO_KeyPress", KeyAscii, Enter::Passa);
}

// The maker's serial takes any character but the comma and the full stop.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTSERIE_PECA_KeyPress(int& KeyAscii)
{
    trap("Y-0302-00062", "TXTSERIE_PECA_KeyPress", [&] {
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNFE_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00063", "TXTNFE_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNFE_LostFocus()
{
    conferirNumero(
        "Y-0302-00064", "TXTNFE_LostFocus", *TXTNFE,
        [](long long n) { return fiscal::LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(1, 55, 1, n); }, true);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTRMX_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00065", "TXTRMX_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTRMX_LostFocus()
{
    conferirNumero("Y-0302-00066", "TXTRMX_LostFocus", *TXTRMX, services::VERIFICAR_EXISTENCIA_RMX, true);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_FISCAL_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00067", "TXTNR_FISCAL_KeyPress", KeyAscii, Enter::Pesquisa);
}

// The entry fiscal document's key is not checked when the field is left.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_FISCAL_LostFocus()
{
    trap("Y-0302-00068", "TXTNR_FISCAL_LostFocus", [] {});
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_RMT_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00069", "TXTNR_RMT_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_RMT_LostFocus()
{
    conferirNumero("Y-0302-00073", "TXTNR_RMT_LostFocus", *TXTNR_RMT, services::VERIFICAR_EXISTENCIA_RMT, true);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_CTRLEPF_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00070", "TXTNR_CTRLEPF_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_CTRLEPF_LostFocus()
{
    conferirNumero("Y-0302-00072", "TXTNR_CTRLEPF_LostFocus", *TXTNR_CTRLEPF, services::VERIFICAR_EXISTENCIA_CTRLEPF,
                   true);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_ENVIO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00076", "TXTNR_ENVIO_KeyPress", KeyAscii, Enter::Atualiza);
}

// A dispatch not found is emptied; the focus goes where the user moved it.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_ENVIO_LostFocus()
{
    conferirNumero("Y-0302-00077", "TXTNR_ENVIO_LostFocus", *TXTNR_ENVIO, services::VERIFICAR_EXISTENCIA_ENVIO, false);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTRMR_RET_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00071", "TXTRMR_RET_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_NFFAT_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00088", "TXTNR_NFFAT_KeyPress", KeyAscii, Enter::CancelaAtualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::TXTNR_NFR_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00089", "TXTNR_NFR_KeyPress", KeyAscii, Enter::CancelaAtualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00080", "MSKDT_NFE_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFE_LostFocus()
{
    conferirData("Y-0302-00081", "MSKDT_NFE_LostFocus", *MSKDT_NFE);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFFAT_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00082", "MSKDT_NFFAT_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFFAT_LostFocus()
{
    conferirData("Y-0302-00083", "MSKDT_NFFAT_LostFocus", *MSKDT_NFFAT);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFR_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00084", "MSKDT_NFR_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDT_NFR_LostFocus()
{
    conferirData("Y-0302-00085", "MSKDT_NFR_LostFocus", *MSKDT_NFR);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDTDOCFISCAL_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0302-00086", "MSKDTDOCFISCAL_KeyPress", KeyAscii, Enter::Atualiza);
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MSKDTDOCFISCAL_LostFocus()
{
    conferirData("Y-0302-00087", "MSKDTDOCFISCAL_LostFocus", *MSKDTDOCFISCAL);
}

// ---------------------------------------------------------------------------------------------
// Code combos and the caption labels that clear a filter

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::codigoDoCombo(const char* codigo, const char* procedimento, Combo& combo,
                                                   Rotulo& rotulo, const char* tabela, const char* texto,
                                                   const char* coluna)
{
    trap(codigo, procedimento, [&] {
        if (combo.text().isEmpty()) return;
        rotulo.setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            combo.text(), QString::fromLatin1(tabela), QString::fromLatin1(texto), QString::fromLatin1(coluna))));
        ATUALIZAR_PESQUISA();
    });
}

// "TODAS" is every service account: no filter.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBNOME_CCSP_Click()
{
    if (CMBNOME_CCSP->text() == QLatin1String("TODAS")) {
        trap("Y-0302-00075", "CMBNOME_CCSP_Click", [this] {
            LBLCCSP->clear();
            ATUALIZAR_PESQUISA();
        });
        return;
    }
    codigoDoCombo("Y-0302-00075", "CMBNOME_CCSP_Click", *CMBNOME_CCSP, *LBLCCSP, "OSZTR_CONTA", "NOME_CCSP", "CCSP");
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBPOSICAO_REPARO_Click()
{
    codigoDoCombo("Y-0302-00078", "CMBPOSICAO_REPARO_Click", *CMBPOSICAO_REPARO, *LBLsREP, "os_ctrlepf_ztrposreparo",
                  "POSICAO_REPARO", "sRep");
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBTIPO_CTRLEPF_Click()
{
    codigoDoCombo("Y-0302-00079", "CMBTIPO_CTRLEPF_Click", *CMBTIPO_CTRLEPF, *LBLIDtCTRLEPF, "os_ctrlepf_idtipo",
                  "TIPO_CTRLEPF", "IDtCTRLEPF");
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBCONTA_SERFOR_Click()
{
    codigoDoCombo("", "CMBCONTA_SERFOR_Click", *CMBCONTA_SERFOR, *LBLcCSF, "os_ctrlepf_ztrccsf", "CONTA_SERFOR",
                  "cCSF");
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMSPS_Click()
{
    trap("Y-0302-00090", "LBLMSPS_Click", [this] {
        LBLSPS->clear();
        CMBSTATUS->setTextValue(QString());
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMNFRETORNO_Click()
{
    trap("Y-0302-00091", "LBLMNFRETORNO_Click", [this] {
        TXTNR_NFR->clear();
        MSKDT_NFR->setTextValue(MSKDT_NFR->textoVazio());
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMNFFAT_Click()
{
    trap("Y-0302-00097", "LBLMNFFAT_Click", [this] {
        TXTNR_NFFAT->clear();
        MSKDT_NFFAT->setTextValue(MSKDT_NFFAT->textoVazio());
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMDOCTERCEIRO_Click()
{
    trap("Y-0302-00098", "LBLMDOCTERCEIRO_Click ", [this] {
        TXTNFE->clear();
        MSKDT_NFE->setTextValue(MSKDT_NFE->textoVazio());
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMIDtCTRLEPF_Click()
{
    trap("Y-0302-00099", "LBLMIDtCTRLEPF_Click  ", [this] {
        LBLIDtCTRLEPF->clear();
        CMBTIPO_CTRLEPF->setTextValue(QString());
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMsREP_Click()
{
    trap("Y-0302-00101", "LBLMsREP_Click ", [this] {
        LBLsREP->clear();
        CMBPOSICAO_REPARO->setTextValue(QString());
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LBLMcCSF_Click()
{
    trap("Y-0302-00100", "LBLMcCSF_Click    ", [this] {
        LBLcCSF->clear();
        CMBCONTA_SERFOR->setTextValue(QString());
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Identification and the filters of the lists

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::IDENTIFICAR_RELATORIO()
{
    trap("D147146", "IDENTIFICAR_RELATORIO", [this] {
        CHAVE_RELATORIO =
            MONTAR_ORDEM_RELATORIO_CTRLEPF(!LBLcCSF->text().isEmpty(), !LBLcFor->text().isEmpty(),
                                           !painel.LBLCODPROD->text().isEmpty(), !LBLSPS->text().isEmpty());
        if (!OPTSINTETICO->Value()) return;
        const auto marcada = [](const Marcador* m) { return m->Value() == 1; };
        AgrupamentosCtrlepf a;
        a.RAZAO = marcada(CHKAGRP_RAZAO);
        a.PRODUTO = marcada(CHKAGRP_PRODUTO);
        a.ENVIO = marcada(CHKAGRP_ENVIO);
        a.RMT = marcada(CHKAGRP_REMESSA);
        a.NFS = marcada(CHKAGRP_NFS);
        a.CCSF = marcada(CHKAGRP_CCSF);
        a.NFFAT = marcada(CHKAGRP_NFFAT);
        a.NFR = marcada(CHKAGRP_NFR);
        a.STATUS = marcada(CHKAGRP_STATUS);
        CHAVE_AGRUPAMENTO = MONTAR_AGRUPAMENTO_SINTETICO_CTRLEPF(a);
    });
}

FiltroConsultaCtrlepf CTRLEPROD_FRMCTRLEPF_CSTRELEST::filtro() const
{
    return FILTRO_DA_TELA_CTRLEPF(*this);
}

}  // namespace external_repair
