// The external-repair query: the date filter, the supplier, client and type pickers, the code
// filters and the lists.

#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "codigos.h"
#include "campos_detalhe_ctrlepf.h"
#include "filtro_tela_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "fiscal/documentos_fiscais.h"
#include "services/portao_os.h"
#include "services/protocolo_rmr.h"
#include "services/protocolo_rmx.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// ---------------------------------------------------------------------------------------------
// Date filter

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_Click()
{
    trap("Y-0301-00008", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->text().isEmpty()) return;
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        CMBDATA->Clear();
        for (const char* forma : {"DIA/MES/ANO", "MES/ANO", "PERIODO"}) CMBDATA->AddItem(QString::fromLatin1(forma));
        CMBDATA->setTextValue(QString());  // no form picked: no date condition
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_Click()
{
    trap("Y-0301-00006", "CMBDATA_Click", [this] {
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        BTPESQUISAR->show();
        const receiving::ModoData* modo = receiving::MODO_DATA(CMBDATA->text());
        if (!modo) return;
        if (!modo->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) {
                w->show();
                w->setEnabled(true);
            }
            for (MascaraEdicao* m : {MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue(QStringLiteral("##/##/####"));
            SetFocus(MSKDATAINICIO);
            return;
        }
        LBLMDATA->setText(QString::fromLatin1(modo->legenda));
        LBLMDATA->show();
        MSKDATA->setMaskValue(QString::fromLatin1(modo->mascara));
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        SetFocus(MSKDATA);
    });
}

// Both lists are picked, never typed.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00009", "CMBFILTRO_KeyPress", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00007", "CMBDATA_KeyPress(", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CONSISTE_TEMPO()
{
    trap("Y-0301-00038", "CONSISTE_TEMPO", [this] {
        const receiving::CampoTempo campo = receiving::CONSISTE_TEMPO(
            {CMBFILTRO->text(), CMBDATA->text(), MSKDATA->text(), MSKDATAINICIO->text(), MSKDATAFIM->text()});
        switch (campo) {
            case receiving::CampoTempo::Filtro:
                SetFocus(CMBFILTRO);
                break;
            case receiving::CampoTempo::Data:
                SetFocus(MSKDATA);
                break;
            case receiving::CampoTempo::Inicio:
                SetFocus(MSKDATAINICIO);
                break;
            case receiving::CampoTempo::Fim:
                SetFocus(MSKDATAFIM);
                break;
            case receiving::CampoTempo::Nenhum:
                break;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00064", "MSKDATAINICIO_KeyPress", [&] {
        if (KeyAscii == 13) {
            ATUALIZAR_PESQUISA();
            SetFocus(MSKDATAFIM);
            return;
        }
        if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Supplier, client and type

void CTRLEPROD_FRMCTRLEPF_CSTA::mostrarParte(Rotulo* nome, Moldura* escolha, Moldura* escolhida)
{
    if (nome->text().isEmpty()) return;
    escolha->hide();
    escolhida->show();
    BTCANCELAR->show();
    nome->setFontSize(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(nome->text().size()));
}

void CTRLEPROD_FRMCTRLEPF_CSTA::escolherFilial(LadoParte lado, Rotulo* codigo, Rotulo* nome)
{
    for (Rotulo* r : {LBLFILIAL_CRS, LBLFILIAL_TIPO, LBLFILIAL_NOME}) r->clear();
    G_PROCESSO = LBLPROCESSO->text();
    abrirDialogo(*this, "SIS_SUBFRMFILIAL", lado);
    if (LBLFILIAL_TIPO->text() != QLatin1String("FILIAL") || LBLFILIAL_CRS->text().isEmpty()) return;
    codigo->setText(LBLFILIAL_CRS->text());
    nome->setText(LBLFILIAL_NOME->text());
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFORNECEDOR_Click()
{
    trap("Y-0301-00019", "CMBFORNECEDOR_Click", [this] {
        if (CMBFORNECEDOR->text().isEmpty()) {
            SetFocus(CMBFORNECEDOR);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("FORNECEDOR", CMBFORNECEDOR->text());
        if (p.encontrada) {
            LBLcFor->setText(p.CRS);
            LBLIDcRSFOR->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZFOR->setText(p.CMZ);
            LBLMATRIZ_FOR->setText(p.RAZAO_SOCIAL);
            LBLFORNECEDOR->setText(p.RAZAO_SOCIAL);
        }
        if (LBLIDcRSFOR->text() == IDCRS_MATRIZ)
            escolherFilial(LadoParte::Fornecedor, LBLcFor, LBLFORNECEDOR);
        if (LBLFORNECEDOR->text().isEmpty()) return;
        mostrarParte(LBLFORNECEDOR, FRARAZAOSOCIAL, FRAMOSTRARRS);
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBCLIENTE_Click()
{
    trap("Y-0301-00033", "CMBCLIENTE_Click", [this] {
        if (CMBCLIENTE->text().isEmpty()) {
            SetFocus(CMBCLIENTE);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("CLIENTE", CMBCLIENTE->text());
        if (p.encontrada) {
            LBLCRS->setText(p.CRS);
            LBLIDcRS->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZ->setText(p.CMZ);
            LBLMATRIZ->setText(p.RAZAO_SOCIAL);
            LBLCLIENTE->setText(p.RAZAO_SOCIAL);
        }
        if (LBLIDcRS->text() == IDCRS_MATRIZ) escolherFilial(LadoParte::Cliente, LBLCRS, LBLCLIENTE);
        if (LBLCLIENTE->text().isEmpty()) return;
        mostrarParte(LBLCLIENTE, FRACLIENTE, FRACLIENTE_SEL);
        BTPESQUISAR->show();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLFORNECEDOR_Click()
{
    trap("Y-0301-00022", "LBLFORNECEDOR_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLcFor->clear();
        LBLFORNECEDOR->clear();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLCLIENTE_Click()
{
    trap("Y-0301-00021", "LBLCLIENTE_Click ", [this] {
        FRACLIENTE_SEL->hide();
        FRACLIENTE->show();
        LBLCRS->clear();
        LBLCLIENTE->clear();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMIDtCTRLEPF_Click()
{
    trap("Y-0301-00020", "LBLMIDtCTRLEPF_Click  ", [this] {
        LBLIDtCTRLEPF->clear();
        CMBTIPO_CTRLEPF->setTextValue(QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Code filters (the type, the supplier account, the service account and the repair position store
// no error code of their own)

void CTRLEPROD_FRMCTRLEPF_CSTA::codigoDoCombo(Combo* combo, Rotulo* codigo, const char* tabela, const char* texto,
                                              const char* coluna)
{
    codigo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        combo->text(), QString::fromLatin1(tabela), QString::fromLatin1(texto), QString::fromLatin1(coluna))));
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBTIPO_CTRLEPF_Click()
{
    trap({}, {}, [this] {
        if (CMBTIPO_CTRLEPF->text().isEmpty()) return;
        codigoDoCombo(CMBTIPO_CTRLEPF, LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF", "IDtCTRLEPF");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBCONTA_SERFOR_Click()
{
    trap({}, {}, [this] {
        if (CMBCONTA_SERFOR->text().isEmpty()) return;
        codigoDoCombo(CMBCONTA_SERFOR, LBLcCSF, "os_ctrlepf_ztrccsf", "CONTA_SERFOR", "cCSF");
        // the printed lists repeat the account: a new one asks for a new search
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBPOSICAO_REPARO_Click()
{
    trap({}, {}, [this] {
        if (CMBPOSICAO_REPARO->text().isEmpty()) return;
        codigoDoCombo(CMBPOSICAO_REPARO, LBLsREP, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO", "sRep");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBNOME_CCSP_Click()
{
    trap({}, {}, [this] {
        if (CMBNOME_CCSP->text().isEmpty()) return;
        codigoDoCombo(CMBNOME_CCSP, LBLCCSP, "OSZTR_CONTA", "NOME_CCSP", "CCSP");
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSTATUS_Click()
{
    trap("Y-0301-00045", "CMBSTATUS_Click", [this] {
        if (CMBSTATUS->text().isEmpty()) return;
        codigoDoCombo(CMBSTATUS, LBLSPS, "ztr_status_ctrlepf", "STATUS", "SPS");
        ATUALIZAR_PESQUISA();
    });
}

// The sector's code into LBLSETSERV ("TODOS" finds no row: "0", no sector filter).
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSETOR_Click()
{
    trap("Y-0301-00073", "CMBSETOR_Click", [this] {
        if (CMBSETOR->text().isEmpty()) return;
        codigoDoCombo(CMBSETOR, LBLSETSERV, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor");
        if (CMBSETOR->text() == QLatin1String("TODOS")) cSetor.reset();
        else cSetor = texto::lerInteiro(LBLSETSERV->text());
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Detail fields

void CTRLEPROD_FRMCTRLEPF_CSTA::teclaNumero(const char* codigo, const char* procedimento, int& KeyAscii, bool enter)
{
    trap(codigo, procedimento, [&] {
        if (TECLA_NUMERO_CTRLEPF(KeyAscii) && enter) ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::conferirNumero(const char* codigo, const char* procedimento, CaixaTexto& campo,
                                               const std::function<bool(long long)>& existe, bool devolverFoco)
{
    CONFERIR_NUMERO_CTRLEPF(*this, codigo, procedimento, campo, existe, devolverFoco, [this] { ATUALIZAR_PESQUISA(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::conferirData(const char* codigo, const char* procedimento, MascaraEdicao& caixa)
{
    CONFERIR_DATA_CTRLEPF(*this, codigo, procedimento, caixa, [this] { ATUALIZAR_PESQUISA(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::limparSelecao(const char* codigo, const char* procedimento,
                                              std::initializer_list<QWidget*> campos)
{
    trap(codigo, procedimento, [&] {
        for (QWidget* w : campos) {
            if (auto* r = qobject_cast<Rotulo*>(w)) r->clear();
            else if (auto* c = qobject_cast<Combo*>(w)) c->setTextValue(QString());
            else if (auto* m = qobject_cast<MascaraEdicao*>(w)) m->setTextValue(m->textoVazio());
            else if (auto* t = qobject_cast<CaixaTexto*>(w)) t->clear();
        }
        // the list and the printed lists read what was cleared
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_OS_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00046", "TXTNR_OS_KeyPress", KeyAscii);
}

// An empty order number is no filter: the reset. A number the process refuses (the gate has said
// why) is emptied.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_OS_LostFocus()
{
    trap("Y-0301-00066", "TXTNR_OS_LostFocus", [this] {
        if (TXTNR_OS->text().isEmpty()) {
            ATUALIZAR_PESQUISA();
            return;
        }
        QString numero = TXTNR_OS->text();
        const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
        if (services::VALIDAR_OS_PROCESSO(pse, QStringLiteral("ORDEM DE SERVIÇO"), numero) != 0) ATUALIZAR_PESQUISA();
        else TXTNR_OS->clear();
    });
}

// The internal control's digits; Enter only passes.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTCTRL_INTERNO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00047", "TXTCTRL_INTERNO_KeyPress", KeyAscii, false);
}

// A maker's serial takes letters and symbols, never a comma or a period.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTSERIE_PECA_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00048", "TXTSERIE_PECA_KeyPress", [&] {
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTSERIAL_CLIENTE_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00052", "TXTSERIAL_CLIENTE_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNFE_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00053", "TXTNFE_KeyPress", KeyAscii);
}

// The inbound invoice is a third party's model-55 entry document.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNFE_LostFocus()
{
    conferirNumero("Y-0301-00054", "TXTNFE_LostFocus", *TXTNFE,
                   [](long long n) { return fiscal::LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(1, 55, 1, n); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMX_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00055", "TXTRMX_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMX_LostFocus()
{
    conferirNumero("Y-0301-00056", "TXTRMX_LostFocus", *TXTRMX, services::VERIFICAR_EXISTENCIA_RMX);
}

// The fiscal number has no check of its own: it narrows the list as typed.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_FISCAL_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00057", "TXTNR_FISCAL_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_RMT_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00059", "TXTNR_RMT_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_RMT_LostFocus()
{
    conferirNumero("Y-0301-00063", "TXTNR_RMT_LostFocus", *TXTNR_RMT, services::VERIFICAR_EXISTENCIA_RMT);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_CTRLEPF_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00060", "TXTNR_CTRLEPF_KeyPress", KeyAscii);
}

// A record number not found stays for the user to mend, the focus back on it.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_CTRLEPF_LostFocus()
{
    conferirNumero("Y-0301-00062", "TXTNR_CTRLEPF_LostFocus", *TXTNR_CTRLEPF, services::VERIFICAR_EXISTENCIA_CTRLEPF,
                   true);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_ENVIO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00085", "TXTNR_ENVIO_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_ENVIO_LostFocus()
{
    conferirNumero("Y-0301-00086", "TXTNR_ENVIO_LostFocus", *TXTNR_ENVIO, services::VERIFICAR_EXISTENCIA_ENVIO);
}

// A receipt protocol the process refuses stays as typed (the gate has said why).
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMR_RET_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00061", "TXTRMR_RET_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMR_RET_LostFocus()
{
    trap("Y-0301-00091", "TXTRMR_RET_LostFocus", [this] {
        if (TXTRMR_RET->text().isEmpty()) return;
        if (services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), NUMERO_DOCUMENTO_CTRLEPF(TXTRMR_RET->text())))
            ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMR_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00089", "TXTRMR_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTRMR_LostFocus()
{
    trap("Y-0301-00090", "TXTRMR_LostFocus", [this] {
        if (TXTRMR->text().isEmpty()) return;
        if (services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), NUMERO_DOCUMENTO_CTRLEPF(TXTRMR->text())))
            ATUALIZAR_PESQUISA();
    });
}

// Enter in the billing invoice's number is not typed into it.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_NFFAT_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00087", "TXTNR_NFFAT_KeyPress", [&] {
        if (!TECLA_NUMERO_CTRLEPF(KeyAscii)) return;
        KeyAscii = 0;
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTNR_NFR_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00088", "TXTNR_NFR_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::TXTDOCFISCAL_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00083", "TXTDOCFISCAL_KeyPress", KeyAscii);
}

// An own document found leaves the search as it was; one the fiscal book lacks is emptied.
void CTRLEPROD_FRMCTRLEPF_CSTA::TXTDOCFISCAL_LostFocus()
{
    trap("Y-0301-00084", "TXTDOCFISCAL_LostFocus", [this] { CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(*TXTDOCFISCAL); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00075", "MSKDT_NFE_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFE_LostFocus()
{
    conferirData("Y-0301-00076", "MSKDT_NFE_LostFocus", *MSKDT_NFE);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFFAT_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00077", "MSKDT_NFFAT_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFFAT_LostFocus()
{
    conferirData("Y-0301-00078", "MSKDT_NFFAT_LostFocus", *MSKDT_NFFAT);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFR_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00079", "MSKDT_NFR_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDT_NFR_LostFocus()
{
    conferirData("Y-0301-00080", "MSKDT_NFR_LostFocus", *MSKDT_NFR);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDTDOCFISCAL_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0301-00081", "MSKDTDOCFISCAL_KeyPress", KeyAscii);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDTDOCFISCAL_LostFocus()
{
    conferirData("Y-0301-00082", "MSKDTDOCFISCAL_LostFocus", *MSKDTDOCFISCAL);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMcCSF_Click()
{
    limparSelecao("Y-0301-00050", "LBLMcCSF_Click", {LBLcCSF, CMBCONTA_SERFOR});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMCCSP_Click()
{
    limparSelecao("Y-0301-00051", "LBLMCCSP_Click", {LBLCCSP, CMBNOME_CCSP});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMSPS_Click()
{
    limparSelecao("Y-0301-00092", "LBLMSPS_Click", {LBLSPS, CMBSTATUS});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMsREP_Click()
{
    limparSelecao("Y-0301-00093", "LBLMsREP_Click", {LBLsREP, CMBPOSICAO_REPARO});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMNFFAT_Click()
{
    limparSelecao("Y-0301-00094", "LBLMNFFAT_Click", {TXTNR_NFFAT, MSKDT_NFFAT});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMDOCTERCEIRO_Click()
{
    limparSelecao("Y-0301-00095", "LBLMDOCTERCEIRO_Click", {TXTNFE, MSKDT_NFE});
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMNFRETORNO_Click()
{
    limparSelecao("Y-0301-00096", "LBLMNFRETORNO_Click", {TXTNR_NFR, MSKDT_NFR});
}

// The own document's number and date go together; the focus stays where the user moved it.
void CTRLEPROD_FRMCTRLEPF_CSTA::LBLMDOCUMENTO_Click()
{
    limparSelecao("Y-0301-00049", "LBLMDOCUMENTO_Click", {TXTDOCFISCAL, MSKDTDOCFISCAL});
}

// ---------------------------------------------------------------------------------------------
// Lists

FiltroConsultaCtrlepf CTRLEPROD_FRMCTRLEPF_CSTA::filtro() const
{
    FiltroConsultaCtrlepf f = FILTRO_DA_TELA_CTRLEPF(*this);
    f.cSetor = cSetor;
    return f;
}

void CTRLEPROD_FRMCTRLEPF_CSTA::disporGrade(ListaCtrlepf lista)
{
    itens = 0;
    LBLITENSELECIONADOS->hide();
    BTIMPRESSAO->hide();
    const auto colunas = LEIAUTE_CTRLEPF(lista);
    services::grade::iniciarLayout(*GRIDDADOS, static_cast<int>(colunas.size()));
    services::grade::disporColunas(*GRIDDADOS, colunas, false);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00035", "AJUSTAR_GRIDPDCIA_CTRLEPF", [this] { disporGrade(ListaCtrlepf::Pendencia); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDGERAL_CTRLEPF()
{
    trap("Y-0301-00069", "AJUSTAR_GRIDGERAL_CTRLEPF", [this] { disporGrade(ListaCtrlepf::Geral); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::semResultado()
{
    BTIMPRESSAO->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    AJUSTAR_GRIDPDCIA_CTRLEPF();
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

// The list laid out and loaded, one record per row numbered from 1; nothing found leaves the
// result hidden (and the billed total as it was).
void CTRLEPROD_FRMCTRLEPF_CSTA::carregarLista(ListaCtrlepf lista)
{
    if (lista == ListaCtrlepf::Geral) AJUSTAR_GRIDGERAL_CTRLEPF();
    else AJUSTAR_GRIDPDCIA_CTRLEPF();
    const ResultadoListaCtrlepf r = LISTAR_CTRLEPF(lista, filtro(), HOJE_CONSULTA_CTRLEPF());
    GRIDDADOS->setRows(1);
    if (r.linhas.empty()) {
        mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                 EXCLAMACAO | OK_SOMENTE, QStringLiteral("ATENÇÃO"));
        semResultado();
        return;
    }
    GRIDDADOS->escreverLinhas(1, CELULAS_CTRLEPF(r.linhas));
    itens += static_cast<long long>(r.linhas.size());
    GRIDDADOS->setRow(1);
    GRIDDADOS->setCol(0);  // the list is seen from its first column
    // a kind without its printed list offers no print
    BTIMPRESSAO->setVisible(listasImpressas.count(LBLcREL->text()) > 0);
    BTEXCEL->show();
    BTPESQUISAR->hide();
    if (lista == ListaCtrlepf::Geral)
        LBLVALORFATURA->setText(texto::formatar(r.totalFatura, QStringLiteral("##,###,##0.00")));
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(itens));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(ABA_RESULTADO, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setTab(ABA_RESULTADO);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00034", "'CARREGAR_GRIDPDCIA_CTRLEPF", [this] { carregarLista(ListaCtrlepf::Pendencia); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPGERAL_CTRLEPF()
{
    trap("Y-0301-00070", "CARREGAR_GRIDPGERAL_CTRLEPF", [this] { carregarLista(ListaCtrlepf::Geral); });
}

}  // namespace external_repair
