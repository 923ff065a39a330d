#pragma once
// The fiscal party as its detail dialog shows it: the party read by its type and code
// (fiscal::LER_RAZAO_FISCAL) and a customer's own delivery address (fiscal::LER_ENTREGA_CLIENTE),
// each column converted once into the shown text. A Null column is an empty optional: the dialog
// keeps what a control shows, or writes its own text for nothing, by the column.

#include <QString>

#include <optional>

namespace dialogs {

using Texto = std::optional<QString>;

// The party's main record: identity, person kind and documents, main address, contacts and status.
struct RazaoDetalhe {
    Texto CRS, IDcRS, CADASTRO, IDtRS, TIPO_RS, NOME_FILIAL, RAZAO_SOCIAL, CMZ, CLISUB, FANTASIA, ETIQUETA;
    bool mostraCMZ = false;  // a type that shows its area code (not the own company, not a branch)
    Texto CLASSE, indIEDest, CNPJ, IE, CPF, RG;
    // the main address
    Texto CEP, IDcep, cPAIS, PAIS, cUF, UF, ESTADO, cMun, CIDADE, cBAIRRO, BAIRRO, REGIAO, CLG, NUMERO, CCE, NOME_CCE,
        COMPLEMENTO, LOGRADOURO, ENDERECO;
    Texto COND, CE_E, CE_F;
    // contacts, dates and status
    Texto EMAIL, CONTATO_PRINCIPAL, DT_EM, DT_ATUA, IDeRS, SPS;
    Texto DT_NIVER;  // "DD/MM/YYYY"
};

// A customer's own delivery address, under the names of the main address with the suffix _EE.
struct EntregaRazao {
    Texto CEP_EE, IDcep_EE, CPAIS_EE, Pais_EE, CUF_EE, UF_EE, ESTADO_EE, CMUN_EE, CIDADE_EE, cBAIRRO_EE, BAIRRO_EE,
        cREGIAO_EE, REGIAO_EE, CLG_EE, NUMERO_EE, NOME_CCE_EE, LOGRADOURO_EE, ENDERECO_EE, CCE_EE, COMPLEMENTO_EE,
        CNPJ_EE, IE_EE;
    // the complement kind is another than 1 (a complement of its own is typed)
    bool complementoProprio = false;
};

// The live party of that type and code (nothing when the type has no table here or no live
// party has it).
std::optional<RazaoDetalhe> BUSCAR_RAZAO_DETALHE(const QString& IDtRS, const QString& CRS);
// The customer's own delivery address; an empty record (every column Null) when it has none.
EntregaRazao BUSCAR_ENTREGA_RAZAO(const QString& CRS);

}  // namespace dialogs
