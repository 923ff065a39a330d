#pragma once
// What the stock windows of the service orders read and write: the stock access window (a part of
// the central stock found, looked at and picked into a temporary parts order) and, for the part's
// detail, the parts write-off window too.
//
// - the search modes of both windows as one data table each: the input each mode shows, the
//   register it lists, which grid it loads and the condition it puts on the products;
// - the product list of the repair stock and the option lists of the direct-grid modes;
// - the detail of a part, of the service order of the unit under repair, of the document the
//   picks go to, the quantity of a part permitted per service order;
// - the sale index, the unit cost and the sale value of a part;
// - the pick into the temporary order (ZXTEMP_OSVDA_ARQPEDIDO).
//
// Every procedure opens the "MERIDANO" connection and closes and releases it before it returns;
// typed values are bound (a key that is no whole number matches nothing).

#include "dialogs/consulta_produto.h"

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// --- search modes

// The input a search mode shows.
enum class EntradaPesquisa {
    NENHUMA,      // no input frame
    REGISTRO,     // the names of a register to choose from (FRAPROCURA)
    CODIGO,       // a code or part number typed, Enter (FRACODIGOPECA)
    NOME,         // part of a name typed (FRAGRID)
    PART_NUMBER,  // a customer's or supplier's part number under a rule (FRAPNCLIENTE)
};
// What a typed name loads: the product list or the register's option list.
enum class CargaPesquisa { PRODUTOS, OPCOES };
// The value the mode's condition compares its column with.
enum class ValorPesquisa {
    NENHUM,        // no condition
    CHAVE,         // the chosen key (LBLCODPROCURA), when there is one
    CHAVE_SEMPRE,  // the chosen key, also when empty (then nothing is found)
    CODIGO,        // the code typed, as text
    CODPROD,       // the code typed, as a product key
    NOME,          // the name typed, with the match option
};
// When the balance options list the products again at once.
enum class RecargaPesquisa { NUNCA, COM_CHAVE, COM_CODIGO, COM_NOME };

struct ModoPesquisa {
    const char* nome;
    EntradaPesquisa entrada;
    const char* titulo;  // caption of the input frame (register and code modes)
    const char* rotulo;  // caption of the code or name prompt; nullptr: the mode's own name
    int largura;         // width of the code box in twips with 25 characters at most; 0: as it is
    CargaPesquisa carga;
    const char* coluna;  // the products' column the mode compares (nullptr: none)
    ValorPesquisa valor;
    RecargaPesquisa recarga;
    long long cor;  // background of the option list's cells (-1: none)
    int idtrs;      // party type of the part-number rules (1 customers, 4 suppliers)
};
// The stock access window's modes ("PARTNUMBER" and "PART NUMBER" are one mode); nullptr for
// a name it does not know (no input frame, no condition).
const ModoPesquisa* MODO_PESQUISA_ESTOQUE(const QString& nome);
// The write-off window's reduced modes: code modes and "DIRETO GRID".
const ModoPesquisa* MODO_PESQUISA_DESCARTE(const QString& nome);
// The supervisor parts control's modes: those of the stock access window, but a register mode
// without a chosen entry lists nothing, the code modes keep their fixed captions, "CODPROD" does
// not list again on a balance option, and there is no serial mode.
const ModoPesquisa* MODO_PESQUISA_CONTROLE_PECAS(const QString& nome);
// The sort of a stock window's product list by its ordering list's text ("ESTOQUE MAIOR" the
// largest current stock first, "FABRICANTE" by the manufacturer's code, "PREÇO" by the sale
// price; the columns of SIS_PRODUTO A, SIS_PRODUTO_ESTOQUE_QTDE C and SIS_PRODUTO_ESTOQUE_VALOR D);
// empty for any other text.
QString ORDEM_ESTOQUE(const QString& ordem);
// Whether a balance option lists the products again at once: the mode's criterion is given (the
// chosen key, the code typed or the name typed, as the mode says).
bool PESQUISA_PENDENTE(const ModoPesquisa* modo, const QString& chave, const QString& codigo, const QString& nome);

// The mark in column 0 of an option row.
inline const QString MARCA_OPCAO = QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS");

// --- the product list and the option lists

struct FiltroEstoque {
    QString TE;                  // stock type ("3" the repair stock; empty: none)
    QString CPE;                 // production kind; empty: none
    bool producaoTodas = false;  // the production combo reads "TODOS" or "TODAS": no production filter
    bool atual = false;          // only products with a balance in the stock type
    QString modo;                // the search mode's name
    QString chave;               // the chosen key (LBLCODPROCURA)
    QString codigo;              // the code typed
    QString nome;                // the name typed
    dialogs::Casamento casamento = dialogs::Casamento::QualquerParte;
    QString ordem;  // the sort combo's text
    // the window's modes (the condition of `modo`)
    const ModoPesquisa* (*modos)(const QString&) = MODO_PESQUISA_ESTOQUE;
};
// A line of the product list or of an option list, as the grid shows it, with its key: the
// product's CODPROD, or the option's code (an option row lists that entry's products).
struct LinhaEstoque {
    bool opcao = false;
    QString chave;
    QStringList texto;  // the grid's cells, column 0 first
    QStringList celulas() const { return texto; }
};

// The product layout: "CÓDIGO", "DESCRIÇÃO DA PEÇA", "DISPONIVEL", "PEDIDO", "ESTOQUE", "CODPROD".
void AJUSTAR_GRADE_ESTOQUE_SERVICO(plataforma::ui::ModeloGrade& GRADE);
// The active stock products the filter selects.
std::vector<LinhaEstoque> LER_ESTOQUE_SERVICO(const FiltroEstoque& filtro);
// The option layout: "PESQUISAR", "OPCAO", "CODIGO", "DESCRIÇÃO".
void AJUSTAR_GRADE_OPCOES_ESTOQUE(plataforma::ui::ModeloGrade& GRADE);
// The live entries of the direct-grid mode's register whose name matches, each an option row
// (MARCA_OPCAO, the mode's word, the code, the name).
std::vector<LinhaEstoque> LER_OPCOES_ESTOQUE(const QString& modo, const QString& texto, dialogs::Casamento casamento);
// The lines below the grid's caption row, one grid row each (the grid hidden while they are
// written, shown again); answers how many.
long long ESCREVER_GRADE_ESTOQUE(plataforma::ui::ModeloGrade& GRADE, const std::vector<LinhaEstoque>& linhas);
// Lays the grid out and lists the active stock products the filter selects; answers how many.
long long CARREGAR_GRADE_ESTOQUE_SERVICO(plataforma::ui::ModeloGrade& GRADE, const FiltroEstoque& filtro);
// Every cell of rows 1 on takes the mode's colour (a mode without one changes nothing); the
// current cell is left on the last one.
void COLORIR_GRADE_OPCOES(plataforma::ui::ModeloGrade& GRADE, const QString& modo);

// The product of a customer ("PN CLIENTE") or supplier part number under the rule cPARTN (any
// rule when empty), in any state; the lowest key when several have it.
std::optional<long long> BUSCAR_PRODUTO_PN_ESTOQUE(const QString& modo, const QString& partnumber,
                                                   const QString& cPARTN);

// --- what the windows show of a part, a service order and a document

// A part as the stock windows show it: each column's text as read (nothing for Null) and the
// numbers the windows compute with.
struct PecaEstoque {
    std::optional<QString> CODIGO, NOME_PRODUTO, NCM, ORIG, cMAR, uCOM, uTRIB, PARTNUMBER, cPE, cCATEG, CG, CEM, CT_VAL,
        GARANTIA, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_STP, QTD_SALDO, QTD_MIN, QTD_MAX, QMS, BSTP, CPPN, ATP, LPO, QES,
        CLSTP, QTD_LSTP;
    std::optional<plataforma::Decimal> PRECO_VDA, vAQCPRA, QTDE_QMS;  // QTDE_QMS: QMS as a number
};
// The active part with its stock attributes, counters, price and limits; nothing when there is none.
// `SO_VIVO` false: the product in whatever state it stands (a request item names its part so).
std::optional<PecaEstoque> PECA_ESTOQUE(long long CODPROD, bool SO_VIVO = true);

// The service order as the windows show it (the unit's product, its first customer part number
// and rule, the position's technician and the customer of the receipt's inbound document): each
// text as read (nothing for Null).
struct OsPecas {
    std::optional<QString> NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, CF_TEC, CODIGO, NOME_PRODUTO, PN_CLIENTE, PARTN,
        RAZAO_SOCIAL;
};
// The service order NR_OS; nothing when it is not found.
std::optional<OsPecas> OS_PECAS(long long NR_OS);

// The document the parts go to: a temporary order by PedServ, a service order's parts sale or a
// technician's parts request by its number.
enum class DocumentoDasPecas { PEDIDO_TEMP, VENDA_OS, PEDIDO_STP };

// The header of the document the parts go to as the windows show it.
struct CabecalhoPecas {
    std::optional<QString> IDtVDA;  // nothing for Null
    QString TIPO_VDA, NOME;         // "" for Null
    QString DT_EM, HR_EM;           // "dd/MM/yyyy" and "HH:mm:ss", "" for Null
    QString EMITENTE;               // as EMITENTE_DOCUMENTO gives it
};
// The header of the document (one live row); nothing when there is none.
std::optional<CabecalhoPecas> DOCUMENTO_PECAS(DocumentoDasPecas documento, long long numero);

// The quantity of the part permitted per service order for the unit's product (live row of
// sis_produto_estoque_qes); 1 when there is none.
plataforma::Decimal QTDE_PERMITIDA_QES(long long CODPROD, long long C_PROD);

// The title of the questions that hand a quantity past what the service order may take to the
// technical supervisor's release.
inline const QString TITULO_LIBERACAO_SUPERVISOR =
    QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
// The question asked of a quantity QTDE above what the service order may still take of the part
// (DISPONIVEL, the permitted PERMITIDA less SOLICITADA already on its parts sales), each as shown:
// Sim opens the supervisor's authorisation, and only his release lets the quantity go on.
QString PERGUNTA_QTDE_ACIMA_QES(const QString& QTDE, const QString& DISPONIVEL, const QString& PERMITIDA,
                                const QString& SOLICITADA);
// How the parts windows' questions name their two quantities of a part, one word each on every
// window: the permitted quantity for the unit's product (QTDE_PERMITIDA_QES, which the panels
// caption "QTDE PERMITIDA (QES)"), and the technical control's maximum of the part (its QMS).
inline QString QTDE_PERMITIDA_QES_TEXTO(const QString& QES)
{
    return QStringLiteral("QTDE PERMITIDA (QES) >> ") + QES;
}
inline QString MAXIMO_CONTROLE_QMS_TEXTO(const QString& QMS)
{
    return QStringLiteral("O MAXIMO DO CONTROLE TECNICO (QMS) E >> ") + QMS;
}

// Whether the part may be taken for the unit's product: the pair is in ESTOQUE_CPPN.
bool PECA_AUTORIZADA_CPPN(long long CODPROD, long long C_PROD);

// --- values of a part

// The sale index of the installation: mode IAVSI of CONFMRD_REVKORVANTE (1 the general index
// INDGER_AVSI, 2 the live stock category's margin, 3 the live brand's margin, as 1 + margin/100,
// or 1 without a margin); 0 in any other mode.
plataforma::Decimal INDICE_VENDA_PECA(long long cRSS, const QString& cCATEG, const QString& cMAR);

// The unit cost and the unit sale value of a part from its live price row: the cost is vAQCPRA
// (times the rate when the row's currency is not the installation's), the sale value INDICE ×
// vAQCPRA at four places, a half to the even neighbour. Both Null without a price row or with a
// Null vAQCPRA.
struct ValoresPeca {
    plataforma::Valor custo;
    plataforma::Valor venda;
};
ValoresPeca CALCULAR_VALORES_PECA(long long CODPROD, const plataforma::Decimal& COTACAO, const QString& MOEDA_PADRAO,
                                  const plataforma::Decimal& INDICE);

// --- the pick

struct EscolhaPeca {
    long long PedServ = 0;  // the document the part goes to: the caller's temporary order, or the
                            // number of the order under maintenance
    long long CODPROD = 0;
    plataforma::Decimal QTDE;
    plataforma::Valor vCPECA;  // unit cost
    plataforma::Valor vUnCom;  // unit sale value
    long long SPS = 0;         // status of a new item
    QString TE;                // stock type
    long long cVDA = 0;        // movement code of the stock counters
};
enum class ResultadoEscolha {
    GRAVADA,
    PEDIDO_FECHADO,    // the order is not open (a temporary order at 129, one under maintenance at its kind's) or not there
    ESTOQUE_RECUSADO,  // the stock counters refused the quantity
    SALDO_INSUFICIENTE,  // the quantity is above the part's free balance, read under its lock
};
// An item added to a temporary order (ACRESCENTAR_ITEM_PEDIDO_TEMP, acesso_estoque_leitura.h).
struct AcrescimoPedidoTemp {
    long long PedServ = 0;
    plataforma::Valor NR_STP;  // the parts request and its item the units come from (Null: none)
    plataforma::Valor IDpSTP;
    long long CODPROD = 0;
    plataforma::Decimal QTDE;
    plataforma::Valor vCPECA;
    plataforma::Valor vUnCom;
    long long SPS = 0;
};

// The part's counters record a pick as ordered ("INCLUIR", the document kind's movement code), in
// the caller's unit of work; false when the stock refused it.
bool CONTAR_ESCOLHA_COMO_PEDIDO(const EscolhaPeca& escolha);

// Whether the part's free balance covers the pick's quantity, read with the part's counter row
// locked until the caller's unit of work ends (services::SALDO_LIVRE_TRAVADO); *SALDO (when
// given) takes what is left: the balance less the quantity, or the balance when it does not
// cover it. On the connection the caller holds open, before the pick writes its item.
bool SALDO_COBRE_ESCOLHA(const EscolhaPeca& escolha, plataforma::Decimal* SALDO);

// One pick, all or nothing: with the order's header locked, the part's free balance read under
// its counter row's lock (SALDO_COBRE_ESCOLHA: a quantity above it refused; *SALDO what is left);
// the quantity merged into the order's open item of the part (not closed, 999) or a new item
// numbered under the numbering lock; then the part's counters record it as ordered ("INCLUIR").
ResultadoEscolha GRAVAR_ESCOLHA_PEDIDO_TEMP(const EscolhaPeca& escolha, plataforma::Decimal* SALDO = nullptr);

}  // namespace service
