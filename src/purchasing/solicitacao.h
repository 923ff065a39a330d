#pragma once
// Purchase requests: the header (COMPRA_SCPRA, numbered NR_SCPRA from its insert id) and its
// items (COMPRA_SCPRA_ARQPEDIDO, one row per ITEM). Reads in their shown form, the next-status
// rule, the writers of the request screen and of the stock lookup, the workflow row and the print
// hand-over tables. No widget, no screen header: the screens fill their controls from these.

#include "purchasing/codigos.h"

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace purchasing {

// The free product: a part the stock does not hold, typed by name.
inline const QString CODIGO_PRODUTO_LIVRE = QStringLiteral("999999");

// --- the next-status rule

// The status a step leads to, from the process code, the action word and the requester's access
// level (a level that is no number counts as 0): 705 → 151 above level 2, else 150; 706 with
// "APROVAR" → 151, "REPROVAR" → 163, "CONCLUIR" → 990 when an item row of request NR_SCPRA has
// status 163, else 151. Anything else leaves ATUAL.
QString ATUALIZAR_STATUS_MERIDANO(const QString& PSE, const QString& PROCESSO, const QString& NIVEL, long long NR_SCPRA,
                                  const QString& ATUAL);

// The request type the opening context names (request list filter); nothing when the context
// names none.
std::optional<long long> IDTIPO_DO_CONTEXTO(const QString& CONTEXTO);

// A typed request number: a key number (NUMERO_DIGITADO) from 1 up; nothing otherwise.
std::optional<long long> NUMERO_SOLICITACAO(const QString& TEXTO);

// A typed item quantity: a whole number above zero; nothing for empty, zero, a fraction or text.
std::optional<plataforma::Decimal> QUANTIDADE_PEDIDA(const QString& TEXTO);
// What the quantity box answers a text QUANTIDADE_PEDIDA refuses: "FAVOR INFORMAR A QUANTIDADE !"
// for nothing typed or a zero, and for anything else the text typed named as no quantity of parts
// ("2X", "1,5", "-3"); empty for a quantity taken.
QString RECUSA_QUANTIDADE_PEDIDA(const QString& TEXTO);

// --- reads

// The header of a live request as the screen shows it. A pair whose code column is Null
// (user, department, stock kind) comes without a value: the screen leaves that pair as it was.
struct Solicitacao {
    long long NR_SCPRA = 0;
    QString TIPO_SCPRA;
    std::optional<QString> CUS, NOME;
    QString STATUS_PEDIDO;
    std::optional<QString> DOE, NOME_DEPTO;
    std::optional<QString> TE, NOME_ESTOQUE;
    QString JUSTIFICATIVA;
    QString SPS;  // the stored status ("" when Null)
    // Who raised it and when, as a new request's header shows it: "name - dd/mm/yyyy - hh:mm:ss"
    // (without the time, or the date and time, it lacks); empty when it names no user.
    QString EMITIDA_POR;
};
std::optional<Solicitacao> BUSCAR_SOLICITACAO(long long NR_SCPRA);

// One row of the request list: its number, and its nine cells as shown.
struct LinhaSolicitacao {
    QStringList celulas;  // SCPRA, TIPO SCPRA, DATA/HORA, SOLICITANTE, STATUS DO PEDIDO, TE,
                          // DEPARTAMENTO, JUSTIFICATIVA, STATUS MERIDANO
    long long NR_SCPRA = 0;
};
// The live requests in ascending number: only request NR_SCPRA when given, only type IDtSCPRA
// when given, only those waiting for the analysis (150) when SO_AGUARDANDO.
std::vector<LinhaSolicitacao> BUSCAR_SOLICITACOES(std::optional<long long> NR_SCPRA, std::optional<long long> IDtSCPRA,
                                                  bool SO_AGUARDANDO);

// One item of a request, its eighteen cells as shown, with its key and the values the steps read.
struct ItemSolicitacao {
    QStringList celulas;  // SCPRA, ITEM, CÓDIGO, CÓDPROD, DESCRIÇÃO, QTDE SOL, STATUS SCPRA, POSIÇÃO
                          // SCPRA, QTDE SCPRA, DADOS DO SUPERVISOR, POSIÇÃO DE COMPRAS, STATUS CPRA,
                          // QTDE CPRA, QTDE ATDE, QTDE PDTE, QTDE, DADOS DE COMPRAS, STATUS DO PROCESSO
    long long IDSCPRA = 0;
    QString SPS;  // the item's status ("" when Null)
    QString SIT_REG;
    QString STATUS_ITEM;  // the item's own status text
    plataforma::Decimal QTDE_SOL;
    plataforma::Decimal QTDE;  // the quantity bought (0 when Null)
    long long NR_SCPRA = 0;    // the request it belongs to
    // its requested quantity and status as read (Null apart): what a change or a deletion of the
    // item carries to its writer, which compares them with the row under its lock
    plataforma::Valor lidoQTDE_SOL, lidoSPS;
    // What the item pages show of it, as its cells do.
    QString item() const { return celulas.value(1); }
    QString codigo() const { return celulas.value(2); }
    QString codprod() const { return celulas.value(3); }
    QString descricao() const { return celulas.value(4); }
    QString quantidadeSolicitada() const { return celulas.value(5); }
    QString statusScpra() const { return celulas.value(6); }
};
// The items of request NR_SCPRA (cancelled ones too) ordered by ITEM.
std::vector<ItemSolicitacao> BUSCAR_ITENS_SOLICITACAO(long long NR_SCPRA);

// The item count and the whole quantity total of the items (a Null quantity counts 0).
struct TotaisItens {
    long long ITEMS = 0;
    plataforma::Decimal QTDE;
};
TotaisItens TOTALIZAR_ITENS(const std::vector<ItemSolicitacao>& itens);

// True when every live item is positioned 'APROVADA' or 'REPROVADA' (and there is one).
bool ITENS_DECIDIDOS(const std::vector<ItemSolicitacao>& itens);

// --- the request lists of the direct purchase order screen

// Its request list: the live requests in ascending number, twelve cells each (the nine of the
// request list with CTRL, NR CTRL and SITUAÇÃO DA PSCPRA left empty before STATUS MERIDANO). A
// request number narrows it unless it reads "NOVO" or nothing; the opening context's type code
// replaces IDtSCPRA when the context names one, and the type code in force (answered back, as
// the screen keeps it) narrows it; process "706" lists the requests waiting for the analysis.
struct SolicitacoesOrdem {
    std::vector<LinhaSolicitacao> linhas;  // their twelve cells in celulas
    QString IDtSCPRA;
};
SolicitacoesOrdem BUSCAR_SOLICITACOES_ORDEM(const QString& nScpra, const QString& IDtSCPRA, const QString& CONTEXTO,
                                            const QString& PSE);

// Its item list: the items of one request, twelve cells each (SCPRA, ITEM, CÓDIGO, CÓDPROD,
// DESCRIÇÃO DA PEÇA, QTDE, STATUS ITEM, POSIÇÃO SCPRA, DADOS DO SUPERVISOR, POSIÇÃO DE COMPRAS,
// DADOS DE COMPRAS, STATUS), their count, the exact sum of their quantities, the help line and
// its size in points, and, when items were listed, the buttons: close the request under "705",
// conclude under "706" (once every live item is approved or rejected).
// One item of that list: its key and its twelve cells.
struct ItemSolicitacaoOrdem {
    long long IDSCPRA = 0;
    QStringList celulas;
};
struct ItensSolicitacaoOrdem {
    std::vector<ItemSolicitacaoOrdem> linhas;
    long long ITEMS = 0;
    plataforma::Decimal QTDE;
    QString AJUDA;
    int TAMANHO_AJUDA = 10;
    bool ENCERRAR = false;
    std::optional<bool> CONCLUIR;
};
ItensSolicitacaoOrdem BUSCAR_ITENS_SOLICITACAO_ORDEM(const QString& nScpra, const QString& PSE);

// --- who analyses a request, and who maintains it

// Whether the user CUS may take the analysis of request NR_SCPRA (process 706: approve or reject
// an item, conclude): empty when he may, else the refusal to show, ending with nothing written.
// He must be a supervisor (core::RECUSA_NIVEL_SUPERVISOR: an employee whose party has a live
// supervisor row) of the requesting department, and never its requester (core::MESMA_PESSOA: the
// requester's own code or another code of his party). His department is read from every live
// sector row of his employee party and every live department row of those sectors: each must be
// the request's DOE (the strictest reading: a second row of another department refuses, whatever
// order the rows stand in). A request that is not found has no department of his.
QString RECUSA_ANALISE_SOLICITACAO(long long CUS, long long NR_SCPRA);

// Whether the user CUS may maintain request NR_SCPRA (process 705: change or delete an item, add
// items from stock, close the request, abort it): empty when he may, else the refusal to show,
// ending with nothing written. The maintenance is the requester's (core::MESMA_PESSOA: his own code
// or another code of his party, whatever state that user record is in), on a live request.
QString RECUSA_MANUTENCAO_SOLICITACAO(long long CUS, long long NR_SCPRA);

// --- writers of the request screen

struct NovaSolicitacao {
    QString IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, SPS;
};
// Inserts the header and answers its number (the insert id). An empty TE is stored as 0.
long long GRAVAR_COMPRA_SCPRA(const NovaSolicitacao& s);

// The supervisor concludes: the justification and the new status (none: the status stays as it
// is), in one guarded unit, by the session's user as the analysis admits him
// (RECUSA_ANALISE_SOLICITACAO), only while the request still stands at SPS_CARREGADO and its items
// stand as the screen listed them (MOSTRADOS: none added, deleted or changed in quantity or
// status since) with every live one positioned. False (after the message naming why) otherwise,
// with nothing written.
bool CONCLUIR_SOLICITACAO(long long NR_SCPRA, const QString& JUSTIFICATIVA, std::optional<long long> SPS_NOVO,
                          const QString& SPS_CARREGADO, const std::vector<ItemSolicitacao>& MOSTRADOS);

// What an item change or the stock lookup's growth of an item did to the supervisor's position
// on it. A change of a pending item (no position, status 150) writes; an item the requester
// approved himself (approved at once above level 2) keeps his approval over the quantity he
// typed; an item another user positioned goes back to the analysis (its position, who and when
// cleared, status 150) while the request is still under analysis (150), and is refused once the
// analysis was concluded; an item purchasing positioned, or a cancelled one, is refused.
struct AlteracaoItem {
    long long linhas = 0;                   // the rows changed (0: nothing written)
    QString recusa;                         // why nothing was written (empty when it was, or nothing differed)
    std::optional<QString> posicaoDesfeita; // the position the change undid ("APROVADA"): back to the analysis
};
// The sentence that tells the user the item went back to the analysis, for a position undone.
QString AVISO_VOLTOU_ANALISE(const QString& POSICAO);

// An item change by the session's user: the quantities and the priority (and the position undone,
// as above), nothing else. The request must be his to maintain (RECUSA_MANUTENCAO_SOLICITACAO),
// read under the header's lock; the item (the row of MOSTRADO, with the key NR_SCPRA, CODPROD,
// ITEM) is compared with MOSTRADO, as the screen listed it, under the row's lock: one another
// workstation changed (a part added to it, its quantity, the supervisor's position) or deleted
// meanwhile is left as it stands and the refusal names what changed.
AlteracaoItem ALTERAR_ITEM_SOLICITACAO(long long NR_SCPRA, long long CODPROD, long long ITEM,
                                       const plataforma::Decimal& QTDE, const QString& PRIORIDADE,
                                       const ItemSolicitacao& MOSTRADO);

// The supervisor's position on one item ("APROVADA" with quantity and priority, or "REPROVADA"),
// who and when, and the status; in one guarded unit, by the session's user as the analysis admits
// him (RECUSA_ANALISE_SOLICITACAO), only while the request still stands under analysis (live, at
// 150) and the item (MOSTRADO, as the position page showed it: its requested quantity and status)
// still stands so under the row's lock. False (after the message naming why) otherwise.
struct PosicaoItem {
    ItemSolicitacao MOSTRADO;
    bool APROVAR = true;
    std::optional<plataforma::Decimal> QTDE;  // approval: the approved quantity
    QString PRIORIDADE;
    long long SPS = 0;
};
bool POSICIONAR_ITEM_SOLICITACAO(const PosicaoItem& p);

// Deletes one item row (the row of MOSTRADO with the key NR_SCPRA, CODPROD, ITEM) by the session's
// user, under the change's gate and comparison: the request his to maintain, the item as the
// screen listed it, no position of purchasing on it, and no position of another user once the
// analysis was concluded. Answers the refusal, empty when deleted (or when no row matched).
QString EXCLUIR_ITEM_SOLICITACAO(long long NR_SCPRA, long long CODPROD, long long ITEM, const ItemSolicitacao& MOSTRADO);

// Cancels the request: header and every item 'X' in one unit, by the session's user when the
// request is his to maintain, only while the header still stands at SPS_CARREGADO, and never once
// a later step acted on it (an item positioned by purchasing; an item positioned by another user
// in an analysis that was concluded). False (after the message naming why) otherwise.
bool ABORTAR_SOLICITACAO(long long NR_SCPRA, const QString& SPS_CARREGADO);

// --- the workflow row ("SCPRA", one per request)

struct FluxoSolicitacao {
    long long NR_SCPRA = 0;
    QString SPS_NEW;            // the step's status; empty: the request's stored status
    QString CFS;                // the screen's form code
    QString FORM_ATUAL;         // G_FORM_ATUAL
    QString CONTEXTO_RECEBIDO;  // G_CONTEXTO_RECEBIDO
};
// The comment of a new row for the process that follows (Null when none applies).
std::optional<QString> COMENTARIO_FLUXO_SCPRA(long long PSE, const QString& FORM_ATUAL, const QString& CONTEXTO);
// Inserts the request's workflow row or updates it, under a named lock in one unit of work;
// answers the process that follows the status. The close is the requester's: a request the
// session's user may not maintain (RECUSA_MANUTENCAO_SOLICITACAO) writes nothing, answers 0 and
// leaves the refusal in *RECUSA when given.
long long GRAVAR_FLUXO_TRABALHO(const FluxoSolicitacao& f, QString* RECUSA = nullptr);

// --- the print hand-over pair

struct ImpressaoSolicitacao {
    long long NR_SCPRA = 0;
    QString TIPO_SCPRA, CF_ESCPRA, STATUS_PEDIDO, TE, JUSTIFICATIVA, NOME_DEPTO;
};
// One printed sheet: both tables emptied and written (header, then one line per item) in one
// unit under a named lock. DATA_EMISSAO is today "dd/mm/yyyy"; the lines come from the items.
void GRAVAR_IMPRESSAO_SCPRA(const ImpressaoSolicitacao& cabecalho, const std::vector<ItemSolicitacao>& itens);

// --- the stock lookup's item writer

struct NovoItem {
    long long NR_SCPRA = 0;
    long long CODPROD = 0;
    QString NOME_PECA;  // the free product's typed name (empty otherwise)
    plataforma::Decimal QTDE;
    QString PRIORIDADE;
    long long SPS = 0;  // the status rule's value for the requester
    QString C_PECA;     // the part's code, which the open requests raised from service name
};
// Adds the quantity to the request's live row of the same product (for the free product, of the
// same name), or inserts the next ITEM, approved at once in the user's name when
// SPS is 151; under a named lock in one unit. Answers the ITEM.
// The request must be the session's user's to maintain (RECUSA_MANUTENCAO_SOLICITACAO, under the
// header's lock); a live item grown answers to the change's rule (AlteracaoItem: back to the
// analysis, or refused), and a new item that would wait for the analysis (150) is refused once the
// request's analysis is over (the header no longer at 150). A refusal writes nothing, answers 0
// and leaves its text in *RECUSA when given.
// Under the lock of the requests raised from service (the one the bench's urgent request takes,
// service::GRAVAR_ESTOQUE_SCPRA_PEDIDO) the part's open request is looked for again (by the free
// product's name, or by C_PECA): one found writes nothing, answers 0 and leaves its number in
// *ABERTA when given. *GRAVADO, when given, takes what was written.
struct ItemGravado {
    long long ITEM = 0;
    std::optional<plataforma::Decimal> QTDE_ANTES;  // the live item's quantity before; nothing: a new item
    plataforma::Decimal QTDE;                        // its quantity now
    long long SPS = 0;                               // its status
    std::optional<QString> POSICAO_DESFEITA;         // the supervisor's position the growth undid
};
long long GRAVAR_ITEM_ESTOQUE_SOLCPRA(const NovoItem& item, QString* ABERTA = nullptr, ItemGravado* GRAVADO = nullptr,
                                      QString* RECUSA = nullptr);
// What the lookup's Confirmar wrote, said once it is committed: the new item with its part,
// quantity and status ("ITEM 2 INCLUIDO NA SOLICITAÇÃO DE COMPRA NR 5005: PC-88503 - RESISTOR 10K -
// QTDE 3 - STATUS >> 150-<text>"), or the item of the same part that grew ("… QUANTIDADE DE 2
// PARA 5", and AVISO_VOLTOU_ANALISE when the growth undid the supervisor's position).
QString DESCREVER_ITEM_GRAVADO(long long NR_SCPRA, const ItemGravado& gravado, const QString& CODIGO,
                               const QString& NOME);

}  // namespace purchasing
