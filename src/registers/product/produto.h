#pragma once
// The service product's rows (sis_produto with TC 'S', its service attributes in
// sis_produto_servico and its customer part number in sis_produto_pncliente): the writers of
// the product register's save, the read of one product for its display, the retirement of a
// product, and the checks the save runs on the database.
//
// Every value is bound; texts are stored as typed. A writer opens the shared connection for its
// call; the caller runs the three writers of one save inside one unit of work.

#include "registers/comum/valores.h"

#include "platform/valor.h"

#include <QString>

#include <optional>

namespace registers {

// What the register hands to the writers, as its controls hold it (code labels hold decimal
// digits, the other fields their typed text; empty means nothing chosen or typed).
struct DadosProduto {
    QString CODPROD;  // LBLCODPROD, empty for a new product
    QString cEAN, cEANTRIB;
    QString DESCRICAO_PRODUTO, NOME_PRODUTO, NOME_PROD;
    QString cFABR, cMAR, cMODE, cSetor;
    QString IduTRIB, IduCOM, IdTITEN, CPOSSE;
    QString CNPJ_POSSE, IE_POSSE, UF_POSSE;
    QString GENERO, EXTIPI, NCM, CEST, orig;
    QString ROHS;  // the text of the RoHS combo ("SIM", "NÃO", anything else)
    QString CCX, COR;
    QString PESO_LIQUIDO, PESO_BRUTO, ALTURA, LARGURA, COMPRIMENTO;  // as typed
    QString APLICACAO_DETALHE;
    bool CHK = false;  // checklist ticked
    // service attributes
    QString EQP, CLPROD;
    QString DM;              // the text of the return-mode combo
    bool PM = false;         // master code ticked
    QString HTEC, vPRODUTO;  // as typed (value with a decimal comma)
    bool etiquetaNormal = false;
    QString ETQ_PROD, QTD_ETQPROD;  // special label type and quantity
    // customer part number
    QString cPNCLIENTE;  // the part-number row the display showed, empty when none
    QString cPARTN, PN_CLIENTE;
};

struct ProdutoIncluido {
    QString CODIGO;
    long long CODPROD = 0;
};

// Inserts the product row of a new service product: its code is the first free code of its
// equipment type (BUSCAR_PROXIMO_CODIGO_PRODUTO, under the numbering lock held to the end of the
// caller's unit of work), its key the insert's own.
ProdutoIncluido INCLUIR_SIS_PRODUTO(const DadosProduto& p);
// Updates the product row of p.CODPROD; an empty manufacturer, brand, model, genre, NCM or
// origin and a RoHS text other than "SIM"/"NÃO" leave the stored value.
void ALTERAR_SIS_PRODUTO(const DadosProduto& p);
// Inserts the service row of p.CODPROD when it has none (whatever its rows' status), else
// updates its rows (which revives a row that was not live).
void GRAVAR_SIS_PRODUTO_SERVICO(const DadosProduto& p);
// Inserts the customer part-number row of p.CODPROD when p.cPNCLIENTE is empty, else updates that
// row only; answers the row's key.
long long GRAVAR_SIS_PRODUTO_PNCLIENTE(const DadosProduto& p);

// A code and the name of its row as the display shows them: both empty for a Null code, the
// code alone when its row is missing.
struct CodigoNome {
    QString codigo, nome;
};

// The product as its register shows it, every value in its shown form.
struct Produto {
    QString CODIGO, cEAN, cEANTRIB, COD_ITEM, DESCRICAO_PRODUTO, NOME_PRODUTO, NOME_PROD, PN_CLIENTE, cPNCLIENTE;
    CodigoNome PARTN, FABRICANTE, MARCA, MODELO, EQUIPAMENTO, CLASSE, SETOR, UNIDADE_TRIB, UNIDADE_COM, TIPO_ITEM,
        POSSE, ORIGEM, COR, USUARIO, EMBALAGEM;
    QString uTRIB, uCOM;  // the units' short names (empty with a Null unit)
    QString CNPJ_POSSE, IE_POSSE, UF_POSSE, GENERO, EXTIPI, NCM, ALIQ_ICMS;
    QString vPRODUTO;  // "##,###,##0.00", empty for Null
    QString ROHS;      // "SIM" for S, "NÃO" for any other value, empty for Null
    QString PESO_LIQUIDO, PESO_BRUTO, ALTURA, LARGURA, COMPRIMENTO, APLICACAO_DETALHE;
    bool CHK = false;               // CHK "S"
    QString DT_ATUA, DT_EM, HR_EM;  // dates "dd/mm/yyyy"
    QString DEVOLUCAO;              // DM: "NORMAL" for N, "RESTRITO" for R, else empty
    bool MASTER = false;            // PM "S"
    QString HTEC;
    std::optional<QString> ETQ_PROD;  // the label kind; nothing for Null
    QString QTD_ETQPROD;
    std::optional<QString> SFRP;  // the fiscal registration flag; nothing for Null
    QString REGISTRO_FISCAL;      // "SEM REGISTRO FISCAL" for E, "COM REGISTRO FISCAL" for R
};

// The product of LER_PRODUTO in its shown form; nothing when LER_PRODUTO finds no row.
std::optional<Produto> BUSCAR_PRODUTO(const QString& CODPROD);

// Retires a product: the product row and its customer part-number rows are marked 'X' in one
// unit of work; nothing is deleted.
void EXCLUIR_PRODUTO(long long CODPROD);

// True when a live service product's live customer part-number row (SIT_REG 'E', TC 'S') other
// than those of the product CODPROD_PROPRIO carries the part number.
bool PN_CLIENTE_EM_USO(const QString& PN_CLIENTE, std::optional<long long> CODPROD_PROPRIO = std::nullopt);

}  // namespace registers
