#pragma once
// The technician bench's checks and lookups that read the database: the production order and
// repair sheet of a finished repair of account 19, an internal production order already opened
// for the same product, the OIP products offered for a unit, and the service status chosen on
// the finishing page. Each opens the "MERIDANO" connection (the gates they call open their own)
// and closes and releases it before it returns; every value is bound, and a code held as text
// that is no whole number matches no row.

#include "platform/codigo.h"
#include "platform/valor.h"

#include <QString>

#include <optional>

namespace plataforma::ui {
class Combo;
}

namespace service {

// What the production-order check of a finished repair reads from the bench.
struct EntradaOrdemProducao {
    plataforma::CodigoLido<plataforma::SituacaoServico> STS{"STS"};  // situation chosen (only 1 is checked)
    QString RMR;            // receipt protocol of the order
    QString IDtOpFiscal;    // fiscal operation type of the customer's service billing
    QString CODPROD;        // product of the order
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};  // service account
    QString CODPROD_FICHA;  // product whose repair sheet counts (the divergent one when the item is)
    QString NR_OS;
};

struct ResultadoOrdemProducao {
    bool passa = true;
    std::optional<QString> cNOP_ENTRADA;  // the entry's nature of operation, when it was read
};

// Situation 1: the entry's nature of operation is read (3 passes); only fiscal operation types 3
// and 4 of a product of account 19 go on. That unit needs a live production order for its receipt
// protocol and product (message 110), a live repair sheet of its product (118), and when the
// sheet asks for the part number to be exchanged (TMPO "S"; Null counts as "N") a live parts
// sale of the order (108). A refusal shows its message and answers passa false.
ResultadoOrdemProducao VERIFICAR_ORDEM_PRODUCAO_REPARO(const EntradaOrdemProducao& entrada);

// An internal production order already linked to the order NR_OS whose unit is of the product
// CODPROD_OIP: message 206 naming that order and its internal control number, and false.
bool VERIFICAR_OIP_DUPLICADA(const QString& NR_OS, const QString& CODPROD_OIP);

// The names of the OIP products allowed for the product CODPROD, in name order (products
// without a name are left out); no entry selected.
void CARREGAR_COMBO_PRODUTO_OIP(plataforma::ui::Combo& COMBO, const QString& CODPROD);

// The active product named NOME (the OIP product chosen): its code and its customer part number;
// the first row (lowest product, then part-number key); nothing when no active product has the
// name.
struct ProdutoOip {
    plataforma::Valor CODPROD;
    plataforma::Valor PN_CLIENTE;
};
std::optional<ProdutoOip> BUSCAR_PRODUTO_OIP(const QString& NOME);

// The service status of the account whose name is NOME_STS (OSZTR_STS): its STS and SPR, from
// the first row; nothing when the account has no status of that name.
struct SituacaoServico {
    plataforma::Valor STS;
    plataforma::Valor SPR;
};
std::optional<SituacaoServico> BUSCAR_SITUACAO_SERVICO(const QString& NOME_STS, const QString& CCSP);

}  // namespace service
