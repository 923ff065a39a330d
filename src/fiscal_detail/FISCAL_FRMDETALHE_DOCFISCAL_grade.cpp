// The fiscal document search's result grid: its layout and the list of the documents that match
// the filters (and, for a received NF-e's number shared by several documents, that number).

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"

#include "fiscal/codigos.h"
#include "fiscal/pesquisa_docfiscal.h"

#include "processo/linhas.h"
#include "services/grades.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// Brings the grid back to its headings and forgets the documents listed before. The row count,
// documentos_ and the columns are reset together, so none of them goes on describing rows that are
// gone.
void FISCAL_FRMDETALHE_DOCFISCAL::AJUSTAR_GRIDDF_DETALHE()
{
    trap("T-0166-00834", "AJUSTAR_GRIDDF_DETALHE", [this] {
        namespace g = services::grade;
        G_QTDE_LINHAS = 0;
        documentos_.clear();
        g::iniciarLayout(*GRIDDADOS, 15);
        static const g::Coluna COMUNS[] = {
            {"NR FISCAL", 1000, g::CENTRO},
            {"EMISSÃO", 1300, g::CENTRO},
            {"TIPO RAZAO", 1500, g::CENTRO},
            {"RAZAO SOCIAL", 4500, g::ESQUERDA},
            {"NOTA FISCAL", 1200, g::CENTRO},
            {"DATA NF", 1200, g::CENTRO},
            {"NATUREZA DE OPERAÇÃO", 5000, g::ESQUERDA},
            {"Vl.Total Produto", 1500, g::ESQUERDA},
            {"Vl.Total NF", 1500, g::ESQUERDA},
            {"PRENOTA FISCAL", 5000, g::ESQUERDA},
            {"OPERAÇÃO ESPECIFICA", 5000, g::ESQUERDA},
            {"Destino Operação", 2000, g::ESQUERDA},
        };
        static const g::Coluna NFE[] = {{"Situação DF", 3500, g::ESQUERDA},
                                        {"Finalidade DF", 2000, g::ESQUERDA},
                                        {"TIPO EMISSAO DOCFISCAL", 5000, g::ESQUERDA}};
        g::disporColunas(*GRIDDADOS, COMUNS, false);
        // For a model other than NF-e the layout ends here with the twelve common columns; an NF-e
        // gets the three below as well, fifteen in all. The return leaves the lambda given to
        // trap, so a step added after it would run for NF-e alone.
        if (plataforma::Codigo::lido(LBLIDmDF->text()) != fiscal::MODELO_NFE) return;
        g::disporColunas(*GRIDDADOS, NFE, true);
    });
}

// Copies the screen's state into one filter, has the documents listed by it and shows either the
// result page or a message. The codes come from the hidden labels and not from the combos, so the
// labels must be up to date before this runs.
void FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_GRIDDF_DETALHE()
{
    trap("T-0166-0835", "CARREGAR_GRIDDF_DETALHE", [this] {
        if (GRIDDADOS->Rows() >= 1) AJUSTAR_GRIDDF_DETALHE();
        fiscal::FiltroDocumentosFiscais f;
        f.IDmDF = LBLIDmDF->text();
        f.IDF_EM = LBLIDF_EM->text();
        f.tpNF = LBLTpNf->text();
        // Taken from the party combo's text, while the party's codes below come from labels: the
        // flag tells a party chosen from codes that merely hold a value.
        f.razaoEscolhida = !paineis.CMBRAZAOSOCIAL->text().isEmpty();
        f.IDtRS = LBLIDtRS->text();
        f.CRS = LBLCRS->text();
        f.CMZ = LBLCMZ->text();
        // Exact comparison: any other text in the label, an empty one included, gives false.
        f.matrizFilial = LBLTIPOCST_RS->text() == QLatin1String("MATRIZ + FILIAL");
        f.filtroData = paineis.CMBFILTRO->text();
        // The single date and both ends of the period go along whatever the mode is; no choice
        // between them is made here.
        f.modoData = paineis.CMBDATA->text();
        f.data = paineis.MSKDATA->text();
        f.dataInicio = paineis.MSKDATAINICIO->text();
        f.dataFim = paineis.MSKDATAFIM->text();
        // the number and the key narrow the list of a number search; a filtered search is not
        // narrowed by what an earlier number search left, nor by a key box the kind hides
        if (CMBTIPODOC->text() == QLatin1String("Chave Acesso")) f.CHAVE = TXTCHAVE_PESQUISA->text();
        if (LBLPROCESSO->text() == QLatin1String("SEL")) f.NR_DF = LBLNR_DF->text();
        f.IDsitdf = LBLIDsitdf->text();
        f.CNOP = LBLCNOP->text();
        f.tpEmis = LBLtpEmis->text();
        f.idDest = LBLidDest->text();
        f.PRNF = LBLPRNF->text();
        f.OFE = LBLOFE->text();
        f.SPS = LBLSPS->text();
        f.ordem = CMBORDENAR->text();
        documentos_ = fiscal::LISTAR_DOCUMENTOS_FISCAIS(f);

        if (documentos_.empty()) {
            mensagem(QStringLiteral("Não ocorreu Seleção de Dados !"), OK_SOMENTE | EXCLAMACAO,
                     QStringLiteral("ATENÇÃO"));
            // No count is written on this path: G_QTDE_LINHAS keeps the zero that
            // AJUSTAR_GRIDDF_DETALHE set when it ran above.
            TABGERAL->setTabVisible(2, false);
        } else {
            const long long contador = static_cast<long long>(documentos_.size());
            processo::escreverLinhas(*GRIDDADOS, documentos_);
            // the list shows from its first column
            GRIDDADOS->setRow(1);
            GRIDDADOS->setCol(0);
            G_QTDE_LINHAS = contador;
            GRIDDADOS->setEnabled(true);
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram Selecionados ") + QString::number(contador) +
                                         QStringLiteral(" Items"));
            LBLITENSELECIONADOS->show();
            // Undoes the hiding that an earlier empty search left, before the page is brought to
            // the front below.
            TABGERAL->setTabVisible(2, true);
            FRARESULTADO->show();
            TABGERAL->setTab(2);
        }
        G_VER = QStringLiteral("VER");
        LBLAJUDA->setText(QStringLiteral("De Um Duplo Click No Item da GRID Que Deseja Que DETALHAR "));
    });
}

}  // namespace fiscal_detail
