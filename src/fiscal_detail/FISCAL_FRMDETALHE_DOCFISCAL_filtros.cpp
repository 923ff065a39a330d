// The fiscal document search's fiscal filters: model, issuer and direction (which decide the
// party kinds and number kinds offered), and the nine code filters, each a combo of a code
// table's texts whose choice leaves the text's code in a hidden label and whose caption clears it.

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"

#include "fiscal/codigos.h"
#include "fiscal/regras_documento.h"

#include "services/combos.h"
#include "services/portoes.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// A code filter: its combo, its caption (which clears it), the code table with its text and
// code columns, the label of the code, and the error codes of the choice and of the clearing.
struct FISCAL_FRMDETALHE_DOCFISCAL::FiltroCodigo {
    // The three member pointers name a control of the screen without holding one, so the constant
    // table serves whichever instance applies it through this->*.
    Combo* FISCAL_FRMDETALHE_DOCFISCAL::*combo;
    Rotulo* FISCAL_FRMDETALHE_DOCFISCAL::*legenda;
    // The table and column names reach the lookup as they stand here, so each must match the
    // database, and colunaTexto must be the column whose texts fill the combo.
    const char* tabela;
    const char* colunaTexto;
    const char* colunaCodigo;
    // This label, not the combo, carries the filter's code: an empty label means no choice was
    // made, while "0" means a text was chosen that its table does not hold.
    Rotulo* FISCAL_FRMDETALHE_DOCFISCAL::*codigo;
    // Both codes go to trap, which gets them together with the event name built from the control's
    // objectName.
    const char* erroEscolha;
    const char* erroLimpeza;
    // what sets a filter apart: the purpose reloads the natures, the specific operation's clear
    // also empties its kind's text, the fiscal status's clear does not offer the search again
    enum class Extra { Nenhum, Finalidade, Operacao, Status } extra = Extra::Nenhum;
};

namespace {

using T = FISCAL_FRMDETALHE_DOCFISCAL;
using F = T::FiltroCodigo;

// clang-format off
const F FILTROS[] = {
    {&T::CMBTIPODE_EMISSAONFe, &T::LBLMFORMADEEMI, "fiscalztr_nfe_tpemis", "TIPODE_EMISSAONFe", "tpEmis",
     &T::LBLtpEmis, "T-0166-05161", "T-0166-05160"},
    {&T::CMBDESTINO_OPERACAO, &T::LBLMDESTOP, "fiscalztr_nfe_iddest", "DESTINO_OPERACAO", "idDest",
     &T::LBLidDest, "T-0166-05168", "T-0166-05167"},
    {&T::CMBFINALIDADE, &T::LBLMFINALIDADE, "fiscalztr_nfe_finalidade", "NOME_FINNFe", "finNFe",
     &T::LBLfinNFe, "T-0166-05170", "T-0166-05169", F::Extra::Finalidade},
    {&T::CMBNOME_PRENOTA, &T::LBLMTIPOPRENOTA, "ztr_prenota", "NOME_PRENOTA", "PRNF",
     &T::LBLPRNF, "T-0166-05172", "T-0166-05171"},
    {&T::CMBOPERACAO_ESPECIFICA, &T::LBLMOFE, "fiscalztr_ofe", "OPERACAO_ESPECIFICA", "OFE",
     &T::LBLOFE, "T-0166-05176", "T-0166-05173", F::Extra::Operacao},
    {&T::CMBSITUACAO_DF, &T::LBLMSITDF, "fiscalztr_sitdf", "SITUACAO", "IDsitDF",
     &T::LBLIDsitdf, "T-0166-05180", "T-0166-05179"},
    {&T::CMBNATUREZA_OPERACAO, &T::LBLMNATUREZAOP, "fiscalztr_natoperacao", "NATUREZA_OPERACAO", "CNOP",
     &T::LBLCNOP, "T-0166-05182", "T-0166-05180"},
    {&T::CMBSTATUS_MERIDANO, &T::LBLMSTATUS, "ztr_status_fiscal", "status", "sps",
     &T::LBLSPS, "T-0166-05999", "T-0166-05998", F::Extra::Status},
};
// clang-format on

// The code of a text in its code table, as the label holds it ("0" when the text is not there).
QString codigoDoTexto(const Combo& combo, const char* tabela, const char* texto, const char* codigo)
{
    return QString::number(core::BUSCAR_CODIGO_POR_TEXTO(&combo, QString::fromLatin1(tabela),
                                                         QString::fromLatin1(texto), QString::fromLatin1(codigo)));
}

}  // namespace

// Each handler keeps a reference to its row rather than a copy. That holds because FILTROS has
// static storage; rows built inside this method would be gone by the first click.
void FISCAL_FRMDETALHE_DOCFISCAL::ligarFiltros()
{
    for (const F& f : FILTROS) {
        (this->*f.combo)->Click = [this, &f] { CODIGO_Click(f); };
        (this->*f.legenda)->Click = [this, &f] { LIMPAR_CODIGO_Click(f); };
    }
    // The operation's kind is a filter outside the table, because choosing it also reloads another
    // combo. Its clearing empties text and code together, as the table's filters do.
    LBLMTIPOOFE->Click = [this] {
        trap("T-0166-05174", "LBLMTIPOOFE_Click", [this] {
            CMBTIPO_OPFE->setTextValue({});
            LBLIDtOFE->clear();
            ATUALIZAR_PESQUISA();
        });
    };
}

// ---------------------------------------------------------------------------------------------
// Model, issuer and direction

void FISCAL_FRMDETALHE_DOCFISCAL::oferecerTiposDocumento(const QStringList& tipos, const QString& escolhido)
{
    // The old kinds go first, so none of the former model and issuer can still be picked. The
    // chosen text must be spelled as the number search compares it, since CONSISTE reads the kind
    // from the combo's text.
    CMBTIPODOC->Clear();
    for (const QString& t : tipos) CMBTIPODOC->AddItem(t);
    CMBTIPODOC->setTextValue(escolhido);
}

// Resolves the model in two steps, text to IDmDF and IDmDF to mDF, and then reruns the issuer's
// choice. LBLIDmDF must be written first: the second lookup, the family test and the issuer's
// handler all read it. LBLMDF is what decidirDetalhe tests to know that a model was chosen.
void FISCAL_FRMDETALHE_DOCFISCAL::CMBMODELOFISCAL_Click()
{
    trap("T-0166-05178", "CMBMODELOFISCAL_Click", [this] {
        if (CMBMODELOFISCAL->text().isEmpty()) return;
        // The direction applies to the NF-e family alone, so it is hidden first and shown again
        // once the new model proves to belong there.
        LBLMTIPO_NF->hide();
        CMBTIPO_NF->hide();
        LBLIDmDF->setText(codigoDoTexto(*CMBMODELOFISCAL, "fiscalztr_modelodocfiscal", "MODELO_FISCAL", "IDmDF"));
        LBLMDF->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLIDmDF, QStringLiteral("fiscalztr_modelodocfiscal"),
                                                      QStringLiteral("IDmDF"), QStringLiteral("mDF")));
        if (fiscal::FAMILIA_DO_MODELO(LBLIDmDF->text()) == fiscal::FamiliaModelo::NFe) {
            LBLMTIPO_NF->show();
            CMBTIPO_NF->show();
        }
        FRACHAVE_ACESSO->hide();
        // The party and number kinds depend on model and issuer as a pair, so a new model has to
        // offer them again even when the issuer stays the same.
        CMBIDENTIFICAO_EMISSOR_Click();
    });
}

// Sets the search up for one of four cases, NF-e or NFS-e family crossed with own or received. It
// runs both on the issuer's choice and from the model's handler, so either may be chosen first.
void FISCAL_FRMDETALHE_DOCFISCAL::CMBIDENTIFICAO_EMISSOR_Click()
{
    trap("T-0166-05164", "CMBIDENTIFICAO_EMISSOR_Click", [this] {
        LBLIDF_EM->setText(codigoDoTexto(*CMBIDENTIFICAO_EMISSOR, "fiscalztr_idf_em", "IDENTIFICAO_EMISSOR", "IDF_EM"));
        const fiscal::FamiliaModelo familia = fiscal::FAMILIA_DO_MODELO(LBLIDmDF->text());
        const bool nfe = familia == fiscal::FamiliaModelo::NFe, nfse = familia == fiscal::FamiliaModelo::NFSe;
        const auto emissor = plataforma::Codigo::lido(LBLIDF_EM->text());
        const bool proprio = emissor == fiscal::EMISSAO_PROPRIA, terceiro = emissor == fiscal::EMISSAO_TERCEIROS;
        // Until both family and issuer are recognised, the kinds offered stay as they were; by
        // then only LBLIDF_EM has changed.
        if (!(nfe || nfse) || !(proprio || terceiro)) return;
        // The NF-e family is wider than the NF-e model: its other models are offered "NR NFA" in
        // place of "NR NFS" or "NR NFE".
        const bool modeloNfe = plataforma::Codigo::lido(LBLIDmDF->text()) == fiscal::MODELO_NFE;
        if (nfe && proprio) {
            CMBTIPO_NF->setEnabled(true);
            // The own-issue direction is open to choice and starts at outbound. Text and code are
            // both set here, because the searches read the code from LBLTpNf.
            services::CARREGAR_COMBO_TABELA(*CMBTIPO_NF, QStringLiteral("fiscalztr_tpnf"), QStringLiteral("TIPO_NF"));
            LBLTpNf->setText(fiscal::TPNF_SAIDA.texto());
            CMBTIPO_NF->setTextValue(QStringLiteral("1-Saida"));
            paineis.oferecerTipos({"CLIENTE"}, "CLIENTE");
            oferecerTiposDocumento(
                {QStringLiteral("Chave Acesso"), QStringLiteral("NR DF"),
                 modeloNfe ? QStringLiteral("NR NFS") : QStringLiteral("NR NFA"),
                 QStringLiteral("NR FISCAL"), QStringLiteral("RMX")},
                QStringLiteral("NR DF"));
        } else if (nfe) {
            // For received documents the direction is held at outbound and the combo disabled; the
            // own-issue branch enables it again.
            CMBTIPO_NF->setTextValue(QStringLiteral("1-Saida"));
            LBLTpNf->setText(fiscal::TPNF_SAIDA.texto());
            CMBTIPO_NF->setEnabled(false);
            paineis.oferecerTipos({"FORNECEDOR"}, "FORNECEDOR");
            oferecerTiposDocumento(
                {QStringLiteral("NR DF"),
                 modeloNfe ? QStringLiteral("NR NFE") : QStringLiteral("NR NFA"),
                 QStringLiteral("NR FISCAL"), QStringLiteral("Chave Acesso"), QStringLiteral("RMR")},
                QStringLiteral("NR DF"));
        } else if (proprio) {
            // The service kinds must match the texts of the servicos table in resolverNumero. A
            // kind matching no row there leaves every number label empty, and decidirDetalhe then
            // reports nothing found.
            paineis.oferecerTipos({"CLIENTE", "FUNCIONARIO"}, "CLIENTE");
            oferecerTiposDocumento(
                {QStringLiteral("NR NFSe"), QStringLiteral("NR PRNFSe"), QStringLiteral("NR RECEITA")},
                QStringLiteral("NR NFSe"));
        } else {
            paineis.oferecerTipos({"FORNECEDOR", "PRESTADOR SERVICO"}, "PRESTADOR SERVICO");
            oferecerTiposDocumento({QStringLiteral("NR NFSe"), QStringLiteral("NR LCDF"), QStringLiteral("NR DESPESA")},
                                   QStringLiteral("NR NFSe"));
        }
        // Run after the lists are refilled, so the kind's handler works on the default just set.
        CMBTIPODOC_Click();
    });
}

// Choosing "0-Entrada" stores the inbound code, loads that direction's natures and offers RMR as
// the protocol kind; "1-Saida" does the same for outbound with RMX. The code must be stored first,
// since both later steps read it from LBLTpNf.
void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPO_NF_Click()
{
    trap("T-0166-05166", "CMBTIPO_NF_Click", [this] {
        if (CMBTIPO_NF->text().isEmpty()) return;
        if (CMBTIPO_NF->text() == QLatin1String("0-Entrada")) LBLTpNf->setText(fiscal::TPNF_ENTRADA.texto());
        else if (CMBTIPO_NF->text() == QLatin1String("1-Saida")) LBLTpNf->setText(fiscal::TPNF_SAIDA.texto());
        // the natures of the new direction: the nature chosen before no longer narrows the search
        const auto finalidade = plataforma::regras::inteiro(LBLfinNFe->text());
        services::CARREGAR_COMBO_NATUREZA_OPERACAO(*CMBNATUREZA_OPERACAO, LBLTpNf->text().toLongLong(), finalidade);
        LBLCNOP->clear();
        oferecerTiposDocumento(
            {QStringLiteral("NR DF"), QStringLiteral("NR FISCAL"),
             plataforma::Codigo::lido(LBLTpNf->text()) == fiscal::TPNF_SAIDA ? QStringLiteral("RMX")
                                                                             : QStringLiteral("RMR")},
            QStringLiteral("NR DF"));
    });
}

// ---------------------------------------------------------------------------------------------
// The code filters

void FISCAL_FRMDETALHE_DOCFISCAL::CODIGO_Click(const FiltroCodigo& f)
{
    Combo* combo = this->*f.combo;
    // Gives each combo its own event name in trap although all share this method. The Latin-1
    // bytes are a temporary that lasts only until the trap call returns.
    const QString nome = combo->objectName() + QStringLiteral("_Click");
    trap(f.erroEscolha, nome.toLatin1().constData(), [this, &f, combo] {
        // An empty text is not looked up, as it would put "0" in the label; emptying a filter is
        // the caption's work.
        if (combo->text().isEmpty()) return;
        (this->*f.codigo)->setText(codigoDoTexto(*combo, f.tabela, f.colunaTexto, f.colunaCodigo));
        // The purpose's row writes to LBLfinNFe, so the reload already sees the new code. The
        // nature's code is dropped because the reloaded list may no longer hold it.
        if (f.extra == FiltroCodigo::Extra::Finalidade) {
            services::CARREGAR_COMBO_NATUREZA_OPERACAO(*CMBNATUREZA_OPERACAO, LBLTpNf->text().toLongLong(),
                                                       plataforma::regras::inteiro(LBLfinNFe->text()));
            LBLCNOP->clear();
        }
        // Brings back the search button, which BTPESQUISAR_Click hides after filling the grid, so
        // a visible button means the filters changed since the last result.
        ATUALIZAR_PESQUISA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::LIMPAR_CODIGO_Click(const FiltroCodigo& f)
{
    const QString nome = (this->*f.legenda)->objectName() + QStringLiteral("_Click");
    trap(f.erroLimpeza, nome.toLatin1().constData(), [this, &f] {
        (this->*f.combo)->setTextValue({});
        (this->*f.codigo)->clear();
        if (f.extra == FiltroCodigo::Extra::Operacao) CMBTIPO_OPFE->setTextValue({});
        if (f.extra != FiltroCodigo::Extra::Status) ATUALIZAR_PESQUISA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPO_OPFE_Click()
{
    trap("T-0166-05175", "CMBTIPO_OPFE_Click", [this] {
        const QString tipo = CMBTIPO_OPFE->text();
        if (tipo.isEmpty() || tipo == QLatin1String("TODOS")) return;
        // The code goes into LBLIDtOFE before the reload, because the loader takes that label as
        // its filter: the specific operations offered are then those of the chosen kind.
        LBLIDtOFE->setText(codigoDoTexto(*CMBTIPO_OPFE, "fiscalztr_ofe_idtipo", "TIPO_OFE", "IDtOFE"));
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBOPERACAO_ESPECIFICA, QStringLiteral("fiscalztr_ofe"),
                                               QStringLiteral("OPERACAO_ESPECIFICA"), QStringLiteral("IDtOFE"),
                                               *LBLIDtOFE);
    });
}

}  // namespace fiscal_detail
