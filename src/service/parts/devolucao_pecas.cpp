/*
 * Returns parts held by a technician, from a service-order sale item or a parts-request item, to
 * the stock. GRAVAR_ESTOQUE_DEV opens a header, DEVOLVER_ITEM adds items to it, and
 * CONCLUIR_DEVOLUCAO moves the units and closes the origins, or ABORTAR_DEVOLUCAO undoes the
 * quantities. The quantity leaves the origin item when the return item is added, not at
 * conclusion, so abort has to give it back. A return is open while its SIT_REG is 'E' and its
 * IDestq is Null. The PROCESSOS table supplies the table, key and status names that let one set of
 * queries serve both origins.
 */
#include "devolucao_pecas.h"

#include "nomes_pecas.h"

#include "service/codigos.h"

#include "documentos_pecas.h"
#include "pecas_stec.h"
#include "service/comum/valores_gravacao.h"

#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/meridano.h"
#include "services/itens_stp.h"
#include "services/estoque.h"
#include "services/interno.h"
#include "services/numeracao.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <array>
#include <utility>
#include <vector>

namespace service {

using gravacao::texto;
using gravacao::usuario;
using plataforma::Parametros;

namespace {

// The sale items of the service orders may return what was issued and not yet returned (the bench
// writes their written-off quantity as 0); a request item its balance.
constexpr ProcessoDevolucao PROCESSOS[] = {
    {PSE_DEVOLUCAO_VENDA_OS.valor(), "OSVDA_ARQPEDIDO", "IDpOSVDA", "OSVDA", "OSVDA", SPS_PECA_RETIRADA.valor(), 9,
     "A.QTDE - IFNULL(A.QTD_DEV, 0)", false, 9, "OSVDA"},
    {PSE_DEVOLUCAO_STP.valor(), "OSVDA_STP_ARQPEDIDO", "IDpSTP", "OSVDA_STP", "NR_STP", SPS_PECA_COM_TECNICO.valor(),
     10, "A.QTD_SALDO", true, 10, ""},
};

// The request's items are written by their owner (services::itens_stp); the sale items here.
bool doPedido(const ProcessoDevolucao& p)
{
    return p.PSE == PSE_DEVOLUCAO_STP.valor();
}

// Maps the CTRL text stored on a return item back to its process. DEVOLVER_ITEM writes the
// process's key column name there, so "IDpSTP" leads to the request row and "IDpOSVDA" to the sale
// row. Renaming a key in PROCESSOS would orphan the items already stored under the old name.
const ProcessoDevolucao* processoDaChave(const QString& chave)
{
    for (const ProcessoDevolucao& p : PROCESSOS)
        if (chave == QLatin1String(p.chave)) return &p;
    return nullptr;
}

// A whole number of parts, 1 or more.
bool inteira(const Decimal& q)
{
    // Rounding must leave the value unchanged: 3 passes, 2.5 fails because it rounds to another
    // number, and 0 or a negative fails the first test.
    return q >= Decimal(1) && q.arredondado(0) == q;
}

// Table and column names cannot be bound as parameters, so they pass through the identifier helper
// before entering the SQL text. A process's `base` is an expression and is inserted as it stands;
// it refers to alias A, which every query using it must give to the item table.
QString nome(const char* n)
{
    return plataforma::db::identificador(QString::fromLatin1(n));
}

// QTDE given back to (or, negative, taken again from) the origin item, only while it is live at its
// open status: its returned quantity (Null as 0) and a request item's balance; whether it was. A
// failure is reported under the move's own code, on a return and on an abort alike.
bool moverItemOrigem(const ProcessoDevolucao& p, const Valor& chave, const Decimal& qtde)
{
    return plataforma::passoComCodigo("K-0375-00028", "ATUALIZAR_PEDIDO_DEVOLUCAO", [&] {
        core::ConexaoDoEscopo conexao(MERIDANO);
        if (doPedido(p)) return services::itens_stp::DEVOLVER(chave, qtde, p.SPS_ABERTO) > 0;
        // The status in the WHERE clause keeps an item that has already left its open status from
        // being changed. With QTD_DEV at 3, a return of 2 makes it 5 and aborting that return
        // passes -2 and brings it back to 3.
        G_SQL = QStringLiteral(
            "UPDATE OSVDA_ARQPEDIDO SET QTD_DEV = IFNULL(QTD_DEV, 0) + ?, SIT_REG = 'E' "
            "WHERE IDpOSVDA = ? AND SIT_REG = 'E' AND SPS = ?");
        return G_CONEXAO.executar(G_SQL, {qtde, chave, Valor(p.SPS_ABERTO)}) > 0;
    });
}

// The live origin item, locked: its status, what the technician still holds of it, what was written
// off of it, its document and its part.
Recordset origemTravada(const ProcessoDevolucao& p, const Valor& chave)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The row lock lasts until the transaction ends, so callers hold a UnidadeTrabalho before
    // coming here; otherwise the balance checked could change before it is written. BASE already
    // excludes what open returns have taken, since those quantities were moved when their items
    // were added.
    G_SQL = QStringLiteral(
                "SELECT A.SPS, %1 AS BASE, A.QTD_BAIXA, A.%2 AS NUMERO, A.CODPROD FROM %3 A "
                "WHERE A.%4 = ? AND A.SIT_REG = 'E' FOR UPDATE")
                .arg(QLatin1String(p.base), nome(p.numero), nome(p.tabela), nome(p.chave));
    Recordset origem = G_CONEXAO.consultar(G_SQL, {chave});
    // the conclusion may leave it as it stands: the check is certified as a write
    core::CERTIFICAR_LINHA(QString::fromLatin1(p.tabela), {chave});
    return origem;
}

// A missing row and a Null status both give no value, and DESTINO_ITEM_PECAS receives that as its
// "no status" case.
std::optional<long long> statusDe(const Recordset& origem)
{
    if (origem.eof() || origem["SPS"].ehNulo()) return std::nullopt;
    return origem["SPS"].inteiro();
}

// What the returns under way (live, not concluded) give back of the part from the same request or
// sale.
Decimal emDevolucao(const ProcessoDevolucao& p, const Valor& numero, const Valor& codprod)
{
    // The key column name serves twice: as the join column and, bound as a value, as the CTRL that
    // selects items of this origin kind. Without the CTRL test, a sale item and a request item
    // with equal key numbers would be mixed up. The sum spans the whole document, not one origin
    // item, because the units are counted per document and part.
    G_SQL = QStringLiteral(
                "SELECT SUM(I.QTDE) FROM ESTOQUE_DEV_ARQPEDIDO I INNER JOIN ESTOQUE_DEV D ON D.NR_DEV = I.NR_DEV "
                "INNER JOIN %1 A ON A.%2 = I.NR_CTRL WHERE I.CTRL = ? AND I.SIT_REG = 'E' AND D.SIT_REG = 'E' "
                "AND D.IDestq IS NULL AND A.%3 = ? AND I.CODPROD = ?")
                .arg(nome(p.tabela), nome(p.chave), nome(p.numero));
    const std::optional<Valor> soma =
        services::interno::primeiroValor(MERIDANO, {QString::fromLatin1(p.chave), numero, codprod});
    // SUM over no rows is Null, which counts as zero here.
    return soma && !soma->ehNulo() ? soma->decimal() : Decimal();
}

// The refusal when the repair stock no longer holds the item's units for its request or sale.
QString semUnidades(const ProcessoDevolucao& p, const Valor& numero, const Valor& codprod, long long ha)
{
    // The three texts go in one arg call and the count in a second, which fills the remaining %4.
    // DEVOLVER_ITEM and CONCLUIR_DEVOLUCAO share this wording, and both return without committing
    // after it.
    return QStringLiteral(
               "AS PEÇAS %1 DO ITEM NÃO ESTÃO MAIS NO ESTOQUE DE REPARO EM NOME DO %2 NR %3 (HÁ %4) - "
               "NADA FOI GRAVADO - CONCLUA OU ABORTE NA BANCADA O PEDIDO QUE AS RETIROU, OU INFORME AO SEU "
               "SUPERVISOR")
        .arg(codprod.texto(), p.movimento == 10 ? QStringLiteral("PEDIDO STP") : QStringLiteral("PEDIDO OSVDA"),
             numero.texto())
        .arg(ha);
}

// Captions and widths by position. CAMPOS_ITENS must keep the same order and length, because the
// cells are written by position too.
constexpr std::array<grade::Coluna, 7> COLUNAS_ITENS{{
    {"IDpDEV", 1000, grade::CENTRO},
    {"ITEM", 500, grade::CENTRO},
    {"CODPROD", 900, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"STATUS", 7000, grade::ESQUERDA},
}};

// Names of the result columns read from the query in CARREGAR_GRADE_ITENS_DEVOLUCAO; a column
// renamed there must be renamed here.
constexpr std::array<grade::Campo, 7> CAMPOS_ITENS{{
    {"IDpDEV", grade::Forma::LIDO},
    {"ITEM", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},
    {"STATUS", grade::Forma::LIDO},
}};

}  // namespace

// Answers nullptr for a process that is not in the table. The pointer goes into a constant table,
// so it stays valid for the whole run and can be compared by address, as CONCLUIR_DEVOLUCAO does.
const ProcessoDevolucao* PROCESSO_DEVOLUCAO(long long PSE)
{
    for (const ProcessoDevolucao& p : PROCESSOS)
        if (p.PSE == PSE) return &p;
    return nullptr;
}

bool HA_ITENS_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CUS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // A Null balance counts as something to return, and LIMIT 1 is enough because only existence
    // matters. The header join is there to restrict the items to those whose document carries this
    // CUS.
    G_SQL = QStringLiteral(
                "SELECT A.SPS FROM %1 A INNER JOIN %2 H ON H.%3 = A.%3 "
                "WHERE A.SIT_REG = 'E' AND A.SPS = ? AND H.CUS = ? AND (%4 IS NULL OR %4 > 0) LIMIT 1")
                .arg(nome(p.tabela), nome(p.documento), nome(p.numero), QLatin1String(p.base));
    return !G_CONEXAO.consultar(G_SQL, {p.SPS_ABERTO, CUS}).eof();
}

std::optional<ItemDevolucao> ITEM_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CHAVE)
{
    // The status is not tested here, so an item that is live but no longer open is still
    // described; DEVOLVER_ITEM is where its status is judged. The left join keeps the item even
    // when its product row is missing.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CODPROD, P.CODIGO, P.NOME_PRODUTO, %1 AS BASE FROM %2 A "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD WHERE A.SIT_REG = 'E' AND A.%3 = ?")
            .arg(QLatin1String(p.base), nome(p.tabela), nome(p.chave)),
        {CHAVE});
    if (rs.eof()) return std::nullopt;
    ItemDevolucao i{rs["CODPROD"].texto(), rs["CODIGO"].texto(), rs["NOME_PRODUTO"].texto(), std::nullopt};
    // BASE stays empty for a Null balance, so callers can tell "unknown" from zero.
    if (!rs["BASE"].ehNulo()) i.BASE = rs["BASE"].decimal();
    return i;
}

std::optional<CabecalhoDevolucao> CABECALHO_DEVOLUCAO(long long NR_DEV)
{
    // No filter on SIT_REG: the header of a concluded or aborted return can be shown as well.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT D.DT_EM, D.HR_EM, U.NOME FROM ESTOQUE_DEV D "
                                                   "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = D.CUS WHERE D.NR_DEV = ?"),
                                    {NR_DEV});
    if (rs.eof()) return std::nullopt;
    using services::grade::Forma;
    return CabecalhoDevolucao{rs["NOME"].texto(), services::grade::texto(rs["DT_EM"], Forma::DATA),
                              services::grade::texto(rs["HR_EM"], Forma::HORA)};
}

long long GRAVAR_ESTOQUE_DEV(long long cVDA, const QString& OBSERVACAO)
{
    // Date and time come from one reading of the clock, so they cannot fall on different sides of
    // midnight. IDestq is not among the inserted columns; CONCLUIR_DEVOLUCAO fills it in later.
    // Callers use the returned key as the NR_DEV.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO ESTOQUE_DEV (cVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
        {cVDA, texto(OBSERVACAO), usuario(), momento.dataIso(), momento.horaTexto(), SPS_PECA_DEVOLVIDA.valor()});
}

// Answers a refusal text, or nothing when the item was added; *IDpDEV is written only on success.
// Every refusal leaves before the commit and before the first quantity is moved.
std::optional<QString> DEVOLVER_ITEM(const ProcessoDevolucao& p, long long NR_DEV, long long CHAVE,
                                     const Valor& CODPROD, const Decimal& QTDE, long long* IDpDEV)
{
    // the repair stock holds its parts unit by unit: a fraction would change the counters by what
    // no unit moves
    if (!inteira(QTDE)) return MSG_QTDE_PECA(plataforma::texto::textoNumero(QTDE));
    UnidadeTrabalho unidade;
    const Recordset origem = origemTravada(p, CHAVE);
    // The balance is taken under the lock, not from what the screen showed earlier.
    const std::optional<Decimal> base =
        origem.eof() || origem["BASE"].ehNulo() ? std::nullopt : std::optional<Decimal>(origem["BASE"].decimal());
    // The status is judged before the quantity, so an item that is no longer open gets that
    // refusal even when too much was asked. The third argument says whether the whole balance is
    // going back: with a balance of 3, returning 3 passes true and returning 2 passes false.
    const DestinoItemPecas d = DESTINO_ITEM_PECAS(p.PSE, statusDe(origem), base && QTDE >= *base, false);
    if (!d.recusa.isEmpty()) return d.recusa;
    // A Null balance is refused like an excess, since nothing proves that the quantity is there.
    if (!base || QTDE > *base) return QStringLiteral("A QUANTIDADE INFORMADA E MAIOR QUE A  EXISTENTE  DO PRODUTO");
    // the units the return will put back must still stand for the request or the sale
    const long long unidades = services::UNIDADES_PARA_DEVOLVER(
        origem["CODPROD"].inteiro(), p.movimento, QString::fromLatin1(p.CTRLS), origem["NUMERO"].inteiro());
    // QTDE is added separately because this item is not inserted yet; running the sum after the
    // INSERT would count it twice. With 5 units standing and 3 in open returns, a request for 2
    // passes (5 against 5) and one for 3 is refused (5 against 6).
    if (Decimal(unidades) < emDevolucao(p, origem["NUMERO"], origem["CODPROD"]) + QTDE)
        return semUnidades(p, origem["NUMERO"], origem["CODPROD"], unidades);
    moverItemOrigem(p, CHAVE, QTDE);
    core::ConexaoDoEscopo conexao(MERIDANO);
    const long long item = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("DPST"), NR_DEV, 0);
    G_SQL = QStringLiteral(
        "INSERT INTO ESTOQUE_DEV_ARQPEDIDO (NR_DEV, ITEM, CTRL, NR_CTRL, CODPROD, QTDE, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL,
                       {NR_DEV, item, QString::fromLatin1(p.chave), CHAVE, CODPROD, QTDE, SPS_PECA_DEVOLVIDA.valor()});
    // Read straight after the INSERT on the same connection, before another insert can replace the
    // last generated key.
    const long long chave = G_CONEXAO.ultimoIdInserido();
    unidade.commit();
    if (IDpDEV) *IDpDEV = chave;
    return std::nullopt;
}

namespace {

// The live items of a return, in item order.
struct ItemDaDevolucao {
    Valor CTRL, NR_CTRL, CODPROD, QTDE;
};
std::vector<ItemDaDevolucao> itensDaDevolucao(long long NR_DEV)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT CTRL, NR_CTRL, CODPROD, QTDE FROM ESTOQUE_DEV_ARQPEDIDO WHERE NR_DEV = ? AND SIT_REG = 'E' "
        "ORDER BY ITEM");
    std::vector<ItemDaDevolucao> itens;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_DEV}); !rs.eof(); rs.moveNext())
        itens.push_back({rs["CTRL"], rs["NR_CTRL"], rs["CODPROD"], rs["QTDE"]});
    return itens;
}

// Null counts as zero. A return item without a quantity therefore fails the whole-number test at
// conclusion and moves nothing on an abort.
Decimal quantidade(const Valor& v)
{
    return v.ehNulo() ? Decimal() : v.decimal();
}

// The first item whose quantity is no whole number of parts (written before the return counted
// whole parts only): the stock movement would move its whole units and the counters the fraction.
const ItemDaDevolucao* itemFracionado(const std::vector<ItemDaDevolucao>& itens)
{
    for (const ItemDaDevolucao& i : itens)
        if (!inteira(quantidade(i.QTDE))) return &i;
    return nullptr;
}

}  // namespace

// Everything happens in one unit of work: a refusal at any point returns with `recusa` filled and
// without the commit, so units already moved for earlier items are not kept.
ConclusaoDevolucao CONCLUIR_DEVOLUCAO(long long NR_DEV)
{
    ConclusaoDevolucao c;
    UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // Locking the open header makes two conclusions of the same return wait for each other;
        // the second then finds IDestq filled and is refused.
        G_SQL = QStringLiteral(
            "SELECT NR_DEV FROM ESTOQUE_DEV WHERE NR_DEV = ? AND SIT_REG = 'E' AND IDestq IS NULL FOR UPDATE");
        if (G_CONEXAO.consultar(G_SQL, {NR_DEV}).eof()) {
            c.recusa = QStringLiteral(
                           "A DEVOLUÇÃO NR >> %1 NÃO ESTÁ MAIS EM ABERTO, JÁ FOI CONCLUIDA OU ABORTADA - "
                           "NADA FOI GRAVADO - INICIE UMA NOVA DEVOLUÇÃO")
                           .arg(NR_DEV);
            return c;
        }
    }
    const std::vector<ItemDaDevolucao> itens = itensDaDevolucao(NR_DEV);
    // Checked over all items before the first unit is moved.
    if (const ItemDaDevolucao* f = itemFracionado(itens)) {
        c.recusa = QStringLiteral(
                       "A DEVOLUÇÃO NR >> %1 TEM A PEÇA %2 COM A QTDE >> %3, QUE NÃO É UMA QUANTIDADE DE PEÇAS: O "
                       "ESTOQUE DE REPARO GUARDA AS PEÇAS POR UNIDADE - NADA FOI GRAVADO - ABORTE A DEVOLUÇÃO E "
                       "DEVOLVA AS PEÇAS INTEIRAS")
                       .arg(NR_DEV)
                       .arg(f->CODPROD.texto(), plataforma::texto::textoNumero(quantidade(f->QTDE)));
        return c;
    }
    // the units first, each item's from the request or the sale that holds them
    std::vector<std::pair<const ProcessoDevolucao*, Valor>> origens;
    for (const ItemDaDevolucao& i : itens) {
        const ProcessoDevolucao* p = processoDaChave(i.CTRL.texto());
        // An item whose CTRL names no known process, or whose origin row is no longer live, moves
        // no units and has no origin to close.
        if (!p) continue;
        const Recordset origem = origemTravada(*p, i.NR_CTRL);
        if (origem.eof()) continue;
        if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("DEVOLVER"), QStringLiteral("3"), i.CODPROD.inteiro(),
                                                  quantidade(i.QTDE), p->movimento, 0, QStringLiteral("S/N"),
                                                  QStringLiteral("S/N"), NR_DEV, QString::fromLatin1(p->CTRLS),
                                                  origem["NUMERO"].inteiro())) {
            c.recusa = semUnidades(
                *p, origem["NUMERO"], i.CODPROD,
                services::UNIDADES_PARA_DEVOLVER(i.CODPROD.inteiro(), p->movimento, QString::fromLatin1(p->CTRLS),
                                                 origem["NUMERO"].inteiro()));
            return c;
        }
        bool vista = false;
        // Two items of one return may come from the same origin, for example 1 unit and later 2
        // more. The origin is kept once, so it is judged and counted once, after both have moved.
        for (const auto& o : origens) vista = vista || (o.first == p && o.second.texto() == i.NR_CTRL.texto());
        if (!vista) origens.emplace_back(p, i.NR_CTRL);
    }
    // then each origin item closed once nothing of it is left with the technician
    for (const auto& [p, chave] : origens) {
        c.SPS_ABERTO = p->SPS_ABERTO;
        const Recordset origem = origemTravada(*p, chave);
        // DEVOLVER_ITEM already lowered the balance, so zero means that nothing remains with the
        // technician. Even then the item is not treated as exhausted while DEVOLUCAO_EM_ANDAMENTO
        // reports a return under way for it; this return's number is passed along to that
        // question.
        const bool esgotado = !origem["BASE"].ehNulo() && origem["BASE"].decimal() <= Decimal() &&
                              !DEVOLUCAO_EM_ANDAMENTO(QString::fromLatin1(p->chave), chave, NR_DEV);
        const DestinoItemPecas d =
            DESTINO_ITEM_PECAS(p->PSE, statusDe(origem), esgotado, quantidade(origem["QTD_BAIXA"]) > Decimal());
        // A new status is written only while the origin is still at its open one. Without a new
        // status the origin may be counted as still open, which the closing message reports.
        if (d.SPS) {
            core::ConexaoDoEscopo conexao(MERIDANO);
            if (doPedido(*p)) {
                services::itens_stp::MUDAR_STATUS(chave, *d.SPS, p->SPS_ABERTO);
            } else {
                G_SQL = QStringLiteral(
                    "UPDATE OSVDA_ARQPEDIDO SET SPS = ? WHERE IDpOSVDA = ? AND SIT_REG = 'E' AND SPS = ?");
                G_CONEXAO.executar(G_SQL, {*d.SPS, chave, p->SPS_ABERTO});
            }
            ++c.fechados;
        } else if (d.emAberto) {
            ++c.emAberto;
        }
        // Only requests carry a balance of their own. This runs after the item's status change so
        // that the request is examined with that item already settled.
        if (p->comSaldo) ENCERRAR_PEDIDO_STP(origem["NUMERO"]);
    }
    // The movement must exist before the header can point to it, and filling IDestq is what marks
    // the return as concluded for the other queries.
    c.IDestq = GRAVAR_MOVIMENTO_TECNICO(QStringLiteral("DEV"), usuario(), NR_DEV, SPS_PECA_DEVOLVIDA.valor());
    // the header's link to its movement fails under the header writer's own code
    plataforma::passoComCodigo("K-0375-00025", "GRAVAR_ESTOQUE_DEV", [&] {
        services::executarMeridano(QStringLiteral("UPDATE ESTOQUE_DEV SET IDestq = ? WHERE NR_DEV = ?"),
                                   {c.IDestq, NR_DEV});
    });
    unidade.commit();
    return c;
}

std::optional<long long> ABORTAR_DEVOLUCAO(long long NR_DEV)
{
    // The header is cancelled first, and the row count serves as the guard: a return already
    // concluded or aborted changes no row and leaves here, so its quantities cannot be given back
    // twice. No value means refused, while 0 means aborted without items.
    UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
            "UPDATE ESTOQUE_DEV SET SIT_REG = 'X' WHERE NR_DEV = ? AND SIT_REG = 'E' AND IDestq IS NULL");
        if (G_CONEXAO.executar(G_SQL, {NR_DEV}) == 0) return std::nullopt;
    }
    // the header alone is cancelled: every reader of the items goes through a live header, and
    // the items keep what the return had written
    const std::vector<ItemDaDevolucao> itens = itensDaDevolucao(NR_DEV);
    for (const ItemDaDevolucao& item : itens)
        if (const ProcessoDevolucao* p = processoDaChave(item.CTRL.texto()))
            moverItemOrigem(*p, item.NR_CTRL, -quantidade(item.QTDE));
    unidade.commit();
    return static_cast<long long>(itens.size());
}

QString MSG_DEVOLUCAO_CONCLUIDA(long long NR_DEV, const ConclusaoDevolucao& c)
{
    QString m = QStringLiteral("DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO ESTOQUE CENTRAL NR >> %2 - STATUS %3")
                    .arg(NR_DEV)
                    .arg(c.IDestq)
                    .arg(STATUS_COM_TEXTO(SPS_PECA_DEVOLVIDA.valor()));
    // For example, emAberto 1 gives the singular text, 3 gives "3 ITENS", and 0 adds neither this
    // nor the status.
    if (c.emAberto == 1) m += QStringLiteral(" - 1 ITEM CONTINUA COM O TECNICO COM O SALDO NÃO DEVOLVIDO");
    else if (c.emAberto > 1)
        m += QStringLiteral(" - %1 ITENS CONTINUAM COM O TECNICO COM O SALDO NÃO DEVOLVIDO").arg(c.emAberto);
    if (c.emAberto > 0) m += QStringLiteral(" - STATUS ") + STATUS_COM_TEXTO(c.SPS_ABERTO);
    return m;
}

QString MSG_DEVOLUCAO_ABORTADA(long long NR_DEV, long long itens, const ProcessoDevolucao& p)
{
    const QString abortada = QStringLiteral("DEVOLUÇÃO NR >> %1 ABORTADA").arg(NR_DEV);
    // Without items no part changed hands, so the sentence about their status is left out.
    if (itens == 0) return abortada;
    return abortada + QStringLiteral(" - AS PEÇAS VOLTARAM AO STATUS %1").arg(STATUS_COM_TEXTO(p.SPS_ABERTO));
}

std::vector<PecaVendidaOs> PECAS_VENDIDAS_EM_ABERTO(long long NR_OS)
{
    // Dereferenced without a test because PROCESSOS holds a row for this code; removing that row
    // would break this method and DEVOLVER_PECAS_VENDIDAS.
    const ProcessoDevolucao& p = *PROCESSO_DEVOLUCAO(PSE_DEVOLUCAO_VENDA_OS.valor());
    // %1 stands twice and one arg call fills both places. An item with a Null balance is left out,
    // because a comparison with Null is not true in SQL.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.IDpOSVDA, P.CODIGO, P.NOME_PRODUTO, %1 AS BASE FROM OSVDA_ARQPEDIDO A "
                       "INNER JOIN OSVDA H ON H.OSVDA = A.OSVDA LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                       "WHERE H.NR_OS = ? AND H.SIT_REG = 'E' AND A.SIT_REG = 'E' AND A.SPS = ? AND %1 > 0 "
                       "ORDER BY A.OSVDA, A.ITEM, A.IDpOSVDA")
            .arg(QLatin1String(p.base)),
        {NR_OS, p.SPS_ABERTO});
    std::vector<PecaVendidaOs> pecas;
    for (Recordset r = rs; !r.eof(); r.moveNext())
        pecas.push_back({r["IDpOSVDA"].inteiro(), r["CODIGO"].texto(), r["NOME_PRODUTO"].texto(), r["BASE"].decimal()});
    return pecas;
}

QString PERGUNTA_PECA_VENDIDA(long long NR_OS, const PecaVendidaOs& peca)
{
    return QStringLiteral(
               "A ORDEM DE SERVIÇO NR >> %1 SEGUE SEM REPARO E TEM A PEÇA %2 %3 (%4 PCS) VENDIDA PARA ELA: A PEÇA "
               "FOI APLICADA E FICA NA UNIDADE ? SIM: APLICADA E MANTIDA NA UNIDADE (A VENDA SE ENCERRA COM ELA) - "
               "NÃO: DEVOLVIDA AO ESTOQUE (COMO EM DEVOLVER PEÇA OSVDA)")
        .arg(NR_OS)
        .arg(peca.CODIGO, peca.NOME_PRODUTO, plataforma::texto::textoNumero(peca.QTDE));
}

// Opens, fills and concludes a return in a single outer unit of work. Each refusal returns before
// the outer commit, with the reason in `recusa`; callers must test it before using NR_DEV or the
// conclusion.
DevolucaoDaVenda DEVOLVER_PECAS_VENDIDAS(const std::vector<PecaVendidaOs>& pecas, const QString& OBSERVACAO)
{
    const ProcessoDevolucao& p = *PROCESSO_DEVOLUCAO(PSE_DEVOLUCAO_VENDA_OS.valor());
    DevolucaoDaVenda d;
    UnidadeTrabalho unidade;
    d.NR_DEV = GRAVAR_ESTOQUE_DEV(p.cVDA, OBSERVACAO);
    for (const PecaVendidaOs& peca : pecas) {
        // The balance is read again because the list may be older than the question put to the
        // user: if 4 were listed and 3 remain, 3 are returned. The listed quantity serves only
        // when the balance is Null. A balance that has dropped to 0 is refused by DEVOLVER_ITEM as
        // no whole quantity.
        const std::optional<ItemDevolucao> item = ITEM_PARA_DEVOLUCAO(p, peca.IDpOSVDA);
        if (!item) {
            // the part left the sale meanwhile (cancelled): refused, not a return concluded without it
            d.recusa = DESTINO_ITEM_PECAS(p.PSE, std::nullopt, false, false).recusa;
            return d;
        }
        if (const auto recusa = DEVOLVER_ITEM(p, d.NR_DEV, peca.IDpOSVDA, plataforma::regras::chaveDeBusca(item->CODPROD),
                                              item->BASE.value_or(peca.QTDE))) {
            d.recusa = *recusa;
            return d;
        }
    }
    d.conclusao = CONCLUIR_DEVOLUCAO(d.NR_DEV);
    if (!d.conclusao.recusa.isEmpty()) {
        d.recusa = d.conclusao.recusa;
        return d;
    }
    unidade.commit();
    return d;
}

void AJUSTAR_GRADE_ITENS_DEVOLUCAO(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_ITENS.size()));
    grade::disporColunas(GRADE, COLUNAS_ITENS, false);
    GRADE.setCol(0);
}

// Lays the grid out again before filling it, so it can be called to refresh, and answers the row
// count and the sum of the quantities.
TotaisPedidoOs CARREGAR_GRADE_ITENS_DEVOLUCAO(ModeloGrade& GRADE, long long NR_DEV)
{
    AJUSTAR_GRADE_ITENS_DEVOLUCAO(GRADE);
    TotaisPedidoOs totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The status shown is the header's, so it is the same on every row. Because the items are
    // left-joined, a live return without items still yields one row with empty item columns, and
    // `linhas` counts it; an aborted return yields none.
    G_SQL = QStringLiteral(
        "SELECT B.IDpDEV, B.ITEM, B.CODPROD, P.CODIGO, P.NOME_PRODUTO, B.QTDE, Z.STATUS FROM ESTOQUE_DEV A "
        "LEFT JOIN ESTOQUE_DEV_ARQPEDIDO B ON B.NR_DEV = A.NR_DEV "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.NR_DEV = ? ORDER BY B.ITEM");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_DEV}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_ITENS);
        ++totais.linhas;
        // A Null quantity adds nothing to the total, though its row is counted.
        if (!rs["QTDE"].ehNulo()) totais.quantidade += rs["QTDE"].decimal();
    }
    return totais;
}

}  // namespace service
