#pragma once
// The readers of the fiscal document search: a document found by its NF-e access key, and the
// list of documents that match the search's filters. Each opens and closes the shared
// "MERIDANO" connection; every value is bound. Codes come from the screen's hidden labels as
// the texts of whole numbers: an empty code is no condition, and a code that is no whole number
// matches nothing.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fiscal {

// The live document of model IDmDF whose NF-e access key is CHAVE: an own NF-e (its key row
// joined by the document number) unless the issuer is "1", then a received one (its key row
// joined by the document identifier); its fiscal number and its direction (tpNF, empty when
// Null). The lowest fiscal number when several carry the key; nothing when none does.
struct DocumentoDaChave {
    long long NR_FISCAL = 0;
    QString tpNF;
};
std::optional<DocumentoDaChave> BUSCAR_NR_FISCAL_POR_CHAVE(const QString& IDF_EM, const QString& IDmDF,
                                                           const QString& CHAVE);

// What the result list of the search reads of the screen.
struct FiltroDocumentosFiscais {
    QString IDmDF;   // MODELO_NFE adds the NF-e code texts (columns 12 to 14)
    QString IDF_EM;  // "0" own NF-e records, "1" received ones; another issuer joins neither
    QString tpNF;
    // the party, only while a name is in the party combo
    bool razaoEscolhida = false;
    QString IDtRS, CRS, CMZ;
    bool matrizFilial = false;  // "MATRIZ + FILIAL": the headquarters code CMZ instead of CRS
    // the date filter: the kind's text (which column), the mode and its boxes
    QString filtroData, modoData, data, dataInicio, dataFim;
    QString CHAVE;
    QString IDsitdf, CNOP, tpEmis, idDest, NR_DF, PRNF, OFE, SPS;
    QString ordem;
};

// The stored date column a date kind of the search names: "Data Emissão" the header's issue
// date, "Data NFE" its NF-e date, "Data Vencto" its due date; empty for any other kind.
QString COLUNA_DATA_DOCUMENTO_FISCAL(const QString& filtroData);

// The live documents (SIT_REG 'E') of the model and of the issuer (when it is "0" or "1") that
// match the filter, in the order chosen ("Nr Fiscal",
// "Razão Social" by party code, "Nr Nota Fiscal", "Data Nota Fiscal"; ties and any other order
// by fiscal number), each as the 15 cells of the result grid: fiscal number, issue date, party
// type, party name (customers of type 1 and suppliers of type 4; "NÃO LOCALIZADO NO CADASTRO DE
// RAZAO" otherwise), NF-e number of nine digits, its date, nature of operation, product and
// document totals ("###,##0.00"), pre-note, specific operation, destination, and for model 55
// the situation, purpose and emission type (empty cells otherwise).
struct DocumentoListado {
    long long NR_FISCAL = 0;
    QStringList celulas;
};
std::vector<DocumentoListado> LISTAR_DOCUMENTOS_FISCAIS(const FiltroDocumentosFiscais& filtro);

}  // namespace fiscal
