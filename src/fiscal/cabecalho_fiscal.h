#pragma once
// The statement that reads one fiscal header (FISCAL_ARQLF A) with the tables around it, as the
// NF-e detail readers share it. A statement is a list of blocks, each the columns it reads and
// the joins it needs; a reader takes the shared blocks and adds its own (its NF-e record, its
// protocol, its receivable or payable), in the order the joins are written. The columns come
// in the order of the blocks: a column name two blocks read is taken from the first (the
// header's own columns come first).

#include <QString>

#include <initializer_list>

namespace fiscal::cabecalho {

struct Bloco {
    const char* colunas;  // "X.a, X.b": empty when the block only joins
    const char* juncoes;  // " LEFT JOIN …": empty when the block only reads columns
};

// "SELECT <columns> FROM FISCAL_ARQLF A <joins> WHERE A.SIT_REG = 'E' AND <condition><order>".
QString SQL(std::initializer_list<Bloco> blocos, const char* condicao, const char* ordem);

// --- the shared blocks (the joins in the order every reader writes them)

// The header's own columns, of the NF-e totals group (the document-detail engine reads a list
// of its own).
extern const Bloco COLUNAS_NFE;
// The sender's ICMS total under the name the shipment billing stores it by (the received and the
// own inbound notes read it beside the header's own).
extern const Bloco REMETENTE;
// The import total, the fiscal-book entry and its period.
extern const Bloco ARQUIVOS;
// The own NF-e record (B), its access key and who issued, released and registered it.
extern const Bloco NFE_PROPRIA;
// The outgoing book entry (A1) and its shipment protocol number.
extern const Bloco ARQUIVO_SAIDA;
// The incoming book entry (A1) and its receipt protocol number.
extern const Bloco ARQUIVO_ENTRADA;
// The additional information texts.
extern const Bloco DADOS_ADICIONAIS;
// The purchase order reference of the pre-note.
extern const Bloco REFERENCIA_PEDIDO;
// The transport and its first volume (the readers add the volume columns they need).
extern const Bloco TRANSPORTE;
// The exit control of an outgoing document and its pickup.
extern const Bloco CONTROLE_SAIDA;
// The presence indicator and the purpose texts.
extern const Bloco TEXTOS_NFE;
// The destination, print format and emission type texts.
extern const Bloco TEXTOS_EMISSAO;
// The transport's key, the first volume's number and packing, and the packing's name.
extern const Bloco EMBALAGEM;
// The purchase of the receipt protocol A1.RMR and its order.
extern const Bloco COMPRA;
// The order write-off, acquisition and stock kinds and the purchase's payable with its terms.
extern const Bloco DESPESA_COMPRA;
// The specific operation, the model and the situation.
extern const Bloco CLASSIFICACAO;
// The pre-note and its kind.
extern const Bloco PRENOTA;
// Who entered the header.
extern const Bloco USUARIO;
// The nature of operation.
extern const Bloco NATUREZA;
// The fiscal-book kind and entry type.
extern const Bloco LANCAMENTO;
// The freight modality, freight and carrier, and the party type.
extern const Bloco FRETE;
// The shipment protocol A1.RMX and its kind.
extern const Bloco PROTOCOLO_SAIDA;
// The expedition and who sent it.
extern const Bloco EXPEDICAO;
// The status text.
extern const Bloco STATUS;

}  // namespace fiscal::cabecalho
