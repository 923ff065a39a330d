// The report screen's filters: the supplier and the customer, the own fiscal document, the detail
// fields with their key filters and checks, the code combos, the caption labels that clear a
// filter, and the identification of the report by the filters set.

#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "codigos.h"

#include "filtro_tela_ctrlepf.h"
#include "relatorios_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "services/combos.h"
#include "services/datas.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/texto.h"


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
    if (plataforma::Codigo::lido(l.IDcRS->text()) == IDCRS_MATRIZ) {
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
    // stored under the name the error log has always kept for this click
    trap("Y-0302-00008", "LBLRAZAOSOCIAL_Click", [this] {
        FRACLIENTE_SEL->hide();
        FRACLIENTE->show();
        LBLCRS->clear();
        LBLCLIENTE->clear();
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// The service account (the other code combos, the detail fields and the caption labels that
// clear a filter are tables of LIGAR_DETALHES_CTRLEPF, wired with the controls)

// "TODAS" is every service account: no filter.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBNOME_CCSP_Click()
{
    trap("Y-0302-00075", "CMBNOME_CCSP_Click", [this] {
        if (CMBNOME_CCSP->text() == QLatin1String("TODAS")) {
            LBLCCSP->clear();
            ATUALIZAR_PESQUISA();
            return;
        }
        if (CMBNOME_CCSP->text().isEmpty()) return;
        LBLCCSP->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBNOME_CCSP->text(), QStringLiteral("OSZTR_CONTA"), QStringLiteral("NOME_CCSP"), QStringLiteral("CCSP"))));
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
