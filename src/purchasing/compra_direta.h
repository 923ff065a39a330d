#pragma once
// Direct purchase orders: a financial supplier order (FIN_OCF, NR_OCF) linked through
// COMPRA_PCFOR_OCF to a supplier purchase order (compra_pcfor, NR_PCFOR) and its items. The
// reads of the order screen in their shown form (the order with its supplier and supplier order,
// the item list, the forecast list), its checks as rules over plain values, the totals and the
// item value it computes, and the writers it carries but offers no action for (the reversal
// records, the stock purchase deletion, the stock-side abort). No widget, no screen header.

#include "purchasing/codigos.h"

#include "platform/decimal.h"
#include "services/fluxo_processos.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace purchasing {

// --- reads

// The order of supplier purchase order NR_PCFOR: NR_OCF of its first link row; nothing when
// it has none.
std::optional<long long> BUSCAR_OCF_POR_PCFOR(long long NR_PCFOR);

// The live order as the screen shows it, every value in its shown text ("" for a Null column).
struct OrdemCompra {
    QString NR_OCF, OCF, RAZAO_SOCIAL, CLASSE, CRS, CMZ;
    QString GRD, GRUPO_DESPESA, cGD, NOME_GASTO, TPD, NOME_DESPCOD, CCC, CENTRO_CUSTO;
    QString vOCF;      // "##,###,##0.00"
    QString DT_VALOC;  // "dd/mm/yyyy"
    QString TIPO_OPFI, FORMA_OPFI, OPFI, OPERACAO_FINANCEIRA, TPAR, PRAZO_OPFI;
    bool PARCELADO = false;  // TIPO_OPFI "PARCELADO": the term and the instalments are shown
    QString NR_PCFOR, TIPO_CPRA, TE, NOME_ESTOQUE;
    QString NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ, OBSERVACAO;
    QString PRAZO_VAL, DT_VAL;  // the supplier order's validity term and date ("dd/mm/yyyy")
    QString COMPRADOR;          // the name of the user who placed the supplier order
    // who entered the order and when: its user's name, "-", the order's date, "-", the supplier
    // order's time "HH:MM"; a Null part adds nothing
    QString EMITIDO_POR;
    QString STATUS;  // the text of the order's own status
    // the supplier's address and contacts from its register (empty without a supplier row):
    // street, number and complement; district, city, state, postal code; "DDD-phone", e-mail;
    // the documents of its class (CNPJ and IE for J, CPF and RG for F)
    QString ENDERECO, BAIRRO, CIDADE, UF, CEP, TELEFONE, EMAIL, CNPJ_CPF, IE_RG;
};
// The live order NR_OCF (the first live order the database gives when none is named), with its
// supplier, codes, user, supplier order, purchase type, stock kind and the supplier's order data,
// and its supplier's address as the supplier register shows it; nothing when there is none.
std::optional<OrdemCompra> BUSCAR_ORDEM_COMPRA(std::optional<long long> NR_OCF);

// The items of a supplier purchase order, thirteen cells each (ITEM, NR PCFOR, PARTNUMBER, CODIGO,
// DESCRIÇÃO DO ITEM, QTDE, VL.UNITARIO, VL.TOTAL, MOEDA, CFMO, uCOM, orig, NCM), with their count
// and the exact sum of their quantities (a Null quantity adds nothing).
struct ItemPcfor {
    QString ITEM;  // its number in the supplier order
    QStringList celulas;
};
struct ItensPcfor {
    std::vector<ItemPcfor> linhas;
    long long ITEMS = 0;
    plataforma::Decimal QTDE;
    plataforma::Decimal VALOR;  // the sum of the item totals (vStoCPRA; a Null total adds nothing)
};
ItensPcfor BUSCAR_ITENS_PCFOR(long long NR_PCFOR);

// The instalments of order NR_OCF, live and cancelled, six cells each: the running number from 1,
// PARCELA, DATA PREVISAO, VALOR PREVISTO, OPERAÇÃO FINANCEIRA and SITUAÇÃO ("CANCELADA" for a
// cancelled row, else the text of its status); by date and instalment. TOTAL adds the live rows
// only.
struct ParcelaOcf {
    bool CANCELADA = false;
    QStringList celulas;
};
struct PrevisaoOcf {
    std::vector<ParcelaOcf> linhas;
    plataforma::Decimal TOTAL;
};
inline const QString SITUACAO_PARCELA_CANCELADA = QStringLiteral("CANCELADA");
PrevisaoOcf BUSCAR_PREVISAO_OCF(long long NR_OCF);

// The order screen's workflow list: services::LISTAR_FLUXO_PROCESSOS of the orders' process.
using EntradaFluxoOcf = services::EntradaFluxo;
std::vector<EntradaFluxoOcf> LISTAR_FLUXO_OCF();

// The order a workflow row names: its NR_CTRL when its CTRL is "OCF" and the number is a key;
// nothing for any other row.
std::optional<long long> OCF_DO_FLUXO(const QString& CTRL, const QString& NR_CTRL);

// What a click on a workflow row opens: while a process that opens rows is chosen (CD02, CD03),
// the order of an "OCF" row; otherwise, or for a row of another document, nothing and the
// notice that tells the user how to reach the order.
struct AberturaFluxo {
    std::optional<long long> NR_OCF;
    QString aviso;  // empty when the order opens
};
inline const QString AVISO_FLUXO_PROCESSO = QStringLiteral(
    "PARA ABRIR O PEDIDO DESTA LINHA SELECIONE O PROCESSO \"CD02- AUTORIZADA-FORMAR PREÇO\" OU "
    "\"CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA\"");
inline const QString AVISO_FLUXO_DOCUMENTO = QStringLiteral(
    "ESTA LINHA NÃO É DE UMA OCF: ESCOLHA A OPÇÃO DO NUMERO (NR OCF OU NR PCFOR), INFORME O NUMERO E TECLE ENTER");
AberturaFluxo ABRIR_LINHA_FLUXO(bool processoAbreLinhas, const QString& CTRL, const QString& NR_CTRL);

// The statistics codes of a department for a stock purchase: none when the purchase has items
// and the statistics flag is "N", or when the department has no row.
struct EstatisticaDepto {
    QString TPD, CCC, CGD;
};
std::optional<EstatisticaDepto> VERIFICAR_ESTATISTICA(long long nCPRA, const QString& ESTATISTICA, const QString& DOE);

// --- the checks of the screen (the "SEL" check reads the database and stays on the screen)

// How a refusal is shown: A information, "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
// B warning, "ATENÇÃO"; C no icon, the application's title; D information, the application's title.
enum class FormaRecusa { A, B, C, D };
// The entry a refusal sends the user to.
enum class CampoOcf {
    NENHUM,
    MOTIVO,
    JUSTIFICATIVA,
    VENDEDOR,
    TIPO_COMPRA,
    PRAZO_ENTREGA,
    DATA_VALIDADE,
    TIPO_FRETE,
    VALOR_FRETE,
    TIPO_PAGAMENTO,
    FORMA_PAGAMENTO,
    PAGAMENTO,
    VENCIMENTO,
    MOEDA,
    COTACAO_MOEDA,
    SITUACAO_PRODUTO
};
struct RecusaOcf {
    QString mensagem;
    FormaRecusa forma = FormaRecusa::C;
    CampoOcf campo = CampoOcf::NENHUM;
};
// What the checks read, by what it holds (texts as shown; dates in the mask "__/__/____").
struct EntradasOcf {
    QString MOTIVO, CES, JUSTIFICATIVA;  // reversal: the reason chosen, its code, the justification
    QString TIPO_RAZAO;                  // the party type of the supplier search
    QString VENDEDOR, TIPO_COMPRA, PRAZO_ENTREGA, PRAZO_VALIDADE, DATA_VALIDADE;
    QString MODO_FRETE, TIPO_FRETE, VALOR_FRETE;
    QString TIPO_PAGAMENTO, FORMA_PAGAMENTO, PAGAMENTO, VENCIMENTO;
    QString POSICAO_COMPRAS;
    QString MOEDA, COTACAO_MOEDA, SITUACAO_PRODUTO;
    plataforma::Decimal DESCONTO_ITEM, DESCONTO, VALOR_ITEM;
};
// The first refusal of the checks of action word PALAVRA ("CONCLUIR", "ALTERAR", "NOVO",
// "ENCERRAR", "LIBERAR COMPRA", "INCLUIR", "ALTERAR_ITEM"); nothing when they pass or the word
// has none.
std::optional<RecusaOcf> CONSISTIR_OCF(const QString& PALAVRA, const EntradasOcf& e);

// --- computations the screen keeps (shown nowhere)

// One item of the stock-side supplier order, as its columns hold it.
struct ItemPedidoPcfor {
    QString MOEDA_ORIGINAL;
    plataforma::Decimal CFMO;
    plataforma::Decimal vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO;
    plataforma::Decimal vTotPECA, vTotDESC, vTotACRE, vTotCPRA;
};
struct TotaisPedido {
    plataforma::Decimal vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO;
    plataforma::Decimal vTotPECA, vTotDESC, vTotACRE, vTotCPRA;
    bool ESTRANGEIRA = false;  // an item in a currency other than the default one
    QString MOEDA;             // that currency (the last such item's) and its factor
    plataforma::Decimal CFMO;
    QString AJUDA;  // the help line with no item, else ""
};
inline const QString AJUDA_PEDIDO_SEM_ITEM =
    QStringLiteral("SELECIONE A PEÇA QUE DESEJA COMPRAR,E DE UM CLIK NA GRID PARA SELECIONAR O ITEM");
TotaisPedido TOTALIZAR_PEDIDO(const std::vector<ItemPedidoPcfor>& itens, const QString& MOEDA_PADRAO);

// The value of one item. Discount and surcharge are typed as amounts or as percentages of the
// unit value; an empty reduction counts as no reduction (factor 1).
struct EntradaValor {
    plataforma::Decimal QTDE, VALOR_UNITARIO, PERCENTUAL_IMPOSTO, ALIQUOTA_ICMS;
    std::optional<plataforma::Decimal> REDUCAO;
    plataforma::Decimal DESCONTO, ACRESCIMO;
    bool DESCONTO_PERCENTUAL = false, ACRESCIMO_PERCENTUAL = false;
};
struct ValorItem {
    bool RECUSADO = false;  // a discount percentage above 99: "DESCONTO NÃO PERMITIDO"
    plataforma::Decimal IMPOSTO_UNITARIO, ICMS, TOTAL, DESCONTO, ACRESCIMO, LIQUIDO_UNITARIO;
};
inline const QString MSG_DESCONTO_NAO_PERMITIDO = QStringLiteral("DESCONTO NÃO PERMITIDO");
ValorItem CALCULAR_VALOR(const EntradaValor& e);

// The tax columns of one item and whether it counts in the total (INDTOT 1); Null columns are 0.
struct ItemNota {
    plataforma::Decimal vBC_ICMS, vICMS, vBC_ICMSST, VICMSST, VICMSDESON, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, vIPI,
        vDESC, vTOTCPRA;
    bool INDTOT = true;
};
struct TotaisNota {
    plataforma::Decimal vBC_ICMS, vICMS, vBC_ICMSST, VICMSST, VICMSDESON, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, vIPI,
        vDESC, vTOTCPRA;
    plataforma::Decimal vTRIBUTO;  // vIPI + VICMSST + vCOFINS + vICMS + vPIS
    plataforma::Decimal vTOTAL;    // vTOTCPRA + VICMSST − the order's discount
};
TotaisNota TOTALIZAR_NOTA(const std::vector<ItemNota>& itens, const plataforma::Decimal& DESCONTO_PEDIDO);

// --- writers the screen carries and no action runs

// The reversal of an order's forecast: the log row (process PSE, "OCF" NR_OCF, reason CES, the
// justification as typed), its detail row, and the order's live forecast rows that still stand at
// SPS_LIDO taken to SPS_NOVO with the log's number, in one guarded unit. Answers the log's
// number; nothing (after the guarded-step message) when none of the order's live rows stands at
// SPS_LIDO any more, and then nothing is written.
struct EstornoOcf {
    QString PSE, CES, JUSTIFICATIVA;
    long long NR_OCF = 0;
    long long SPS_LIDO = SPS_ENVIADO_COM_ORDEM.valor();
    long long SPS_NOVO = 0;
};
std::optional<long long> ESTORNAR_ORDEM_COMPRA(const EstornoOcf& e);
// Its steps, each joining the caller's unit: the log row (its number from the insert id), the
// detail row, and the forecast update (answers the rows marked).
long long GRAVAR_REG_ESTORNO(const EstornoOcf& e);
void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST);
long long ESTORNAR_FIN_OCF_PREVISAO(long long NR_OCF, long long NR_REGEST, long long SPS_LIDO, long long SPS_NOVO);

// The deletion of stock purchase nCPRA and its goods receipt RMR: the purchase, its item links,
// items and stock relation, the payable of its first payable link, its payable links, the
// receipt's entry-book rows, details and sale relations; all of it or nothing.
void EXCLUIR_COMPRA_ESTOQUE(long long nCPRA, long long RMR);

// The abort of the stock-side supplier order NR_PCFOR: its header and item rows; all or nothing.
void ABORTAR_PCFOR_ESTOQUE(long long NR_PCFOR);

}  // namespace purchasing
