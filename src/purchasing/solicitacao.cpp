/*
 * Reads purchase requests (COMPRA_SCPRA) and their items (COMPRA_SCPRA_ARQPEDIDO), decides who may
 * do what with them, and writes the changes, the workflow row and the print tables. Changing,
 * positioning and deleting an item follow one path: lock the header with lerPedido, check the
 * user's right, compare the item with what the screen listed, then write. The maintenance steps
 * share decidirItem, which weighs the positions an item already has. A refusal leaves as a text or
 * as a thrown core::StatusAlterado, before the step writes anything. Several functions read an
 * item's cells by index, so the cell order set in BUSCAR_ITENS_SOLICITACAO binds them all.
 */
#include "solicitacao.h"
#include "estoque_solcpra.h"
#include "services/portoes.h"

#include "services/fluxo_trabalho.h"
#include "services/meridano.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/numeracao.h"
#include "services/relatorio.h"

#include "service/parts/pecas_stec.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>

namespace purchasing {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::NovaLinha;
namespace regras = plataforma::regras;

namespace {

// Whether the process label's text `PSE` is the process `codigo`.
bool noProcesso(const QString& PSE, plataforma::Processo codigo)
{
    return plataforma::Processo::lido(PSE) == codigo;
}

// The request's department name: the first of the department rows of its DOE (a department may
// have several rows; a join would repeat the request).
#define NOME_DEPTO_DE_A                                                                                             \
    "(SELECT E.NOME_DEPTO FROM sis_rs_empresa_diretoria_depto E WHERE E.DOE = A.DOE ORDER BY E.cDepto LIMIT 1) AS " \
    "NOME_DEPTO"

// The session's user code ready to be bound. A session code that is no whole number gives Null, so
// the row is stored without a user rather than with a wrong one.
Valor usuario()
{
    const QString cus = core::SESSAO().CUS;
    return regras::inteiro(cus) ? Valor(*regras::inteiro(cus)) : Valor();
}

// "dd/mm/yyyy" of a date column, "" when Null.
QString data(const Valor& v)
{
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

// "HH:MM" of a time column (times arrive as text "HH:MM:SS").
QString horaMinuto(const Valor& v)
{
    // Cuts the text after the minutes: "14:05:33" gives "14:05".
    return v.ehNulo() ? QString() : v.texto().left(5);
}

// Who positioned an item and when: name, "-date" when dated, "-HH:MM" when dated and timed.
QString quemQuando(const plataforma::db::Recordset& rs, const QString& cf, const QString& nome, const QString& dt,
                   const QString& hr)
{
    // The user column decides first: without a user code the answer is empty even if a date is
    // stored. The hour depends on the date, so an item with hour 14:05 and no date shows the name
    // alone.
    if (rs.campo(cf).ehNulo()) return {};
    QString t = rs.campo(nome).texto();
    if (!rs.campo(dt).ehNulo()) {
        t += QStringLiteral("-") + data(rs.campo(dt));
        if (!rs.campo(hr).ehNulo()) t += QStringLiteral("-") + horaMinuto(rs.campo(hr));
    }
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// rules

QString ATUALIZAR_STATUS_MERIDANO(const QString& PSE, const QString& PROCESSO, const QString& NIVEL, long long NR_SCPRA,
                                  const QString& ATUAL)
{
    // While the request is being raised, the user's level gives the status: level 3 gives
    // SPS_APROVADA at once, while level 2 or a text that is no number (taken as 0) gives
    // SPS_AGUARDA.
    if (noProcesso(PSE, PSE_SOLICITAR)) {
        const long long nivel = regras::inteiro(NIVEL).value_or(0);
        return (nivel > 2 ? SPS_APROVADA : SPS_AGUARDA).texto();
    }
    // Outside the analysis, and for a step name not known below, the current status comes back
    // unchanged.
    if (!noProcesso(PSE, PSE_ANALISAR)) return ATUAL;
    if (PROCESSO == QLatin1String("APROVAR")) return SPS_APROVADA.texto();
    if (PROCESSO == QLatin1String("REPROVAR")) return SPS_REPROVADA.texto();
    if (PROCESSO != QLatin1String("CONCLUIR")) return ATUAL;
    // A conclusion depends on the items as stored, not on the screen: one rejected item is enough
    // for SPS_CONCLUIDA, none gives SPS_APROVADA. The items' positions must therefore be written
    // before this is asked.
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT COUNT(*) AS N FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND SPS = ?"),
        {NR_SCPRA, SPS_REPROVADA.valor()});
    return (rs.campo("N").inteiro() > 0 ? SPS_CONCLUIDA : SPS_APROVADA).texto();
}

std::optional<long long> IDTIPO_DO_CONTEXTO(const QString& CONTEXTO)
{
    // Contexts are compared as exact text, and two may share a type: "SUPERVISOR ADM" and
    // "ADMINISTRACAO" both give 5. A context that is not listed gives nothing, and
    // BUSCAR_SOLICITACOES_ORDEM then keeps the type it was called with.
    static const struct {
        const char* contexto;
        long long tipo;
    } TABELA[] = {
        {"TECNICO", 3}, {"CENTRAL COMPRAS", 4},    {"SUPERVISOR ADM", 5},         {"ADMINISTRACAO", 5},  {"FISCAL", 6},
        {"DEREC", 7},   {"FINANCEIRO", 9},         {"ADM ATIVO IMOBILIZADO", 11}, {"CECM", 12},          {"SGI", 13},
        {"CEMP", 14},   {"SUPERVISOR TECNICO", 3}, {"CTRL PRODUCAO", 16},         {"CTRL QUALIDADE", 17}};
    for (const auto& l : TABELA)
        if (CONTEXTO == QLatin1String(l.contexto)) return l.tipo;
    return std::nullopt;
}

std::optional<long long> NUMERO_SOLICITACAO(const QString& TEXTO)
{
    const auto n = services::portoes::NUMERO_DIGITADO(TEXTO);
    // Zero passes the digit check of the typed number but is refused here, so "0" gives nothing
    // just as an empty box does.
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::optional<Decimal> QUANTIDADE_PEDIDA(const QString& TEXTO)
{
    // A quantity is a whole number above zero. RECUSA_QUANTIDADE_PEDIDA rests on this same test,
    // so the value accepted and the message shown cannot disagree.
    const auto n = regras::inteiro(TEXTO);
    if (!n || *n <= 0) return std::nullopt;
    return Decimal(*n);
}

QString RECUSA_QUANTIDADE_PEDIDA(const QString& TEXTO)
{
    if (QUANTIDADE_PEDIDA(TEXTO)) return {};
    // An empty box and a typed zero both count as no quantity informed. Whatever else fails, such
    // as "-2" or "abc", gets the message that quotes the text typed. An unreadable text does not
    // equal 0 here, because the conversion then holds no value.
    if (regras::vazio(TEXTO) || regras::inteiro(TEXTO) == 0) return QStringLiteral("FAVOR INFORMAR A QUANTIDADE !");
    return service::MSG_QTDE_PECA(TEXTO.trimmed());
}

// ---------------------------------------------------------------------------------------------
// reads

std::optional<Solicitacao> BUSCAR_SOLICITACAO(long long NR_SCPRA)
{
    // The joins are left joins, so a request whose type, user or stock kind has no row is still
    // found, with those names empty. A cancelled request is filtered out and answers nothing, as a
    // number that does not exist.
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_SCPRA, A.IDtSCPRA, A.CUS, A.STATUS_PEDIDO, A.DOE, A.TE, A.JUSTIFICATIVA, A.SPS, "
                       "A.DT_EM, A.HR_EM, P.TIPO_SCPRA, " NOME_DEPTO_DE_A ", U.NOME, T.NOME_ESTOQUE FROM COMPRA_SCPRA A "
                       "LEFT JOIN COMPRA_SCPRA_IDTIPO P ON P.IDtSCPRA = A.IDtSCPRA "
                       "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                       "LEFT JOIN ESTOQUEZTR_TIPO T ON T.TE = A.TE "
                       "WHERE A.SIT_REG = 'E' AND A.NR_SCPRA = ?"),
        {NR_SCPRA});
    if (rs.eof()) return std::nullopt;
    Solicitacao s;
    s.NR_SCPRA = rs.campo("NR_SCPRA").inteiro();
    s.TIPO_SCPRA = rs.campo("TIPO_SCPRA").texto();
    // Code and name are filled together, and both stay at their default when the request has no
    // requester. The issue line grows in steps: name, then date, then hour, and an hour without a
    // date is not shown. Here the hour keeps its full text, while the list of requests cuts it to
    // the minutes.
    if (!rs.campo("CUS").ehNulo()) {
        s.CUS = rs.campo("CUS").texto();
        s.NOME = rs.campo("NOME").texto();
        s.EMITIDA_POR = *s.NOME;
        if (!rs.campo("DT_EM").ehNulo()) {
            s.EMITIDA_POR += QStringLiteral(" - ") + data(rs.campo("DT_EM"));
            if (!rs.campo("HR_EM").ehNulo()) s.EMITIDA_POR += QStringLiteral(" - ") + rs.campo("HR_EM").texto();
        }
    }
    s.STATUS_PEDIDO = rs.campo("STATUS_PEDIDO").texto();
    // Department and stock kind follow the same rule: a Null code leaves the code and its name
    // untouched.
    if (!rs.campo("DOE").ehNulo()) {
        s.DOE = rs.campo("DOE").texto();
        s.NOME_DEPTO = rs.campo("NOME_DEPTO").texto();
    }
    if (!rs.campo("TE").ehNulo()) {
        s.TE = rs.campo("TE").texto();
        s.NOME_ESTOQUE = rs.campo("NOME_ESTOQUE").texto();
    }
    s.JUSTIFICATIVA = rs.campo("JUSTIFICATIVA").texto();
    s.SPS = rs.campo("SPS").texto();
    return s;
}

std::vector<LinhaSolicitacao> BUSCAR_SOLICITACOES(std::optional<long long> NR_SCPRA, std::optional<long long> IDtSCPRA,
                                                  bool SO_AGUARDANDO)
{
    QString sql = QStringLiteral(
        "SELECT A.NR_SCPRA, A.TE, A.IDtSCPRA, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A.STATUS_PEDIDO, "
        "A.JUSTIFICATIVA, P.TIPO_SCPRA, " NOME_DEPTO_DE_A
        ", U.NOME, S.STATUS FROM COMPRA_SCPRA A "
        "LEFT JOIN COMPRA_SCPRA_IDTIPO P ON P.IDtSCPRA = A.IDtSCPRA "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "LEFT JOIN ztr_status S ON S.SPS = A.SPS WHERE A.SIT_REG = 'E'");
    // Each condition adds its marker and its value in the same step, which keeps the two in the
    // same order. With no filter given, every live request is listed.
    plataforma::Parametros valores;
    if (NR_SCPRA) {
        sql += QStringLiteral(" AND A.NR_SCPRA = ?");
        valores.emplace_back(*NR_SCPRA);
    }
    if (IDtSCPRA) {
        sql += QStringLiteral(" AND A.IDtSCPRA = ?");
        valores.emplace_back(*IDtSCPRA);
    }
    if (SO_AGUARDANDO) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.emplace_back(SPS_AGUARDA.valor());
    }
    sql += QStringLiteral(" ORDER BY A.NR_SCPRA");
    auto rs = services::consultarMeridano(sql, valores);
    std::vector<LinhaSolicitacao> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        QString quando;
        if (!rs.campo("DT_EM").ehNulo())
            quando = data(rs.campo("DT_EM")) + QStringLiteral(" - ") + horaMinuto(rs.campo("HR_EM"));
        // Nine cells, with the status text last at index 8. BUSCAR_SOLICITACOES_ORDEM inserts its
        // blank cells at that index, so a column added or moved here has to be followed there.
        linhas.push_back({{rs.campo("NR_SCPRA").texto(), rs.campo("TIPO_SCPRA").texto(), quando,
                           rs.campo("CUS").ehNulo() ? QString() : rs.campo("NOME").texto(),
                           rs.campo("STATUS_PEDIDO").texto(), rs.campo("TE").texto(), rs.campo("NOME_DEPTO").texto(),
                           rs.campo("JUSTIFICATIVA").texto(), rs.campo("STATUS").texto()},
                          rs.campo("NR_SCPRA").inteiro()});
    }
    return linhas;
}

std::vector<ItemSolicitacao> BUSCAR_ITENS_SOLICITACAO(long long NR_SCPRA)
{
    // Cancelled items are read as well, since there is no condition on SIT_REG. Whoever uses the
    // list must look at that field where a cancelled item should not count, as ITENS_DECIDIDOS
    // does. IDSCPRA breaks ties between equal item numbers, so the order is stable.
    auto rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.IDSCPRA, A.NR_SCPRA, A.ITEM, A.CODPROD, A.NOME_PECA, A.QTDE_SOL, A.QTDE_SCPRA, A.STATUS_SCPRA, "
            "A.POSICAO_SCPRA, A.POSICAO_CPRA, A.CF_PSCPRA, A.DT_PSCPRA, A.HR_PSCPRA, A.CF_PCPRA, A.DT_PCPRA, "
            "A.HR_PCPRA, "
            "A.STATUS_CPRA, A.QTDE_CPRA, A.QTDE_PDTE, A.QTDE_ATDE, A.QTDE, A.SPS, A.SIT_REG, A.STATUS_ITEM, P.CODIGO, "
            "P.NOME_PRODUTO, "
            "U1.NOME AS FUNC_PSCPRA, U2.NOME AS FUNC_PCPRA, S.STATUS FROM COMPRA_SCPRA_ARQPEDIDO A "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = A.CF_PSCPRA "
            "LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = A.CF_PCPRA "
            "LEFT JOIN ztr_status S ON S.SPS = A.SPS WHERE A.NR_SCPRA = ? ORDER BY A.ITEM, A.IDSCPRA"),
        {NR_SCPRA});
    std::vector<ItemSolicitacao> itens;
    for (; !rs.eof(); rs.moveNext()) {
        ItemSolicitacao i;
        const auto t = [&](const char* c) { return rs.campo(QLatin1String(c)).texto(); };
        // A name stored on the item itself goes before the product's name, which is how a part
        // outside the register keeps its own description.
        const QString nome = rs.campo("NOME_PECA").ehNulo() ? t("NOME_PRODUTO") : t("NOME_PECA");
        // The position in this list is the contract for every reader: ITENS_DECIDIDOS takes the
        // supervisor's position from 7, BUSCAR_ITENS_SOLICITACAO_ORDEM picks twelve cells, and the
        // print step maps nine of them. Inserting a cell in the middle shifts all of these without
        // any compile error.
        i.celulas = {t("NR_SCPRA"),
                     t("ITEM"),
                     t("CODIGO"),
                     t("CODPROD"),
                     nome,
                     t("QTDE_SOL"),
                     t("STATUS_SCPRA"),
                     t("POSICAO_SCPRA"),
                     t("QTDE_SCPRA"),
                     quemQuando(rs, "CF_PSCPRA", "FUNC_PSCPRA", "DT_PSCPRA", "HR_PSCPRA"),
                     t("POSICAO_CPRA"),
                     t("STATUS_CPRA"),
                     t("QTDE_CPRA"),
                     t("QTDE_ATDE"),
                     t("QTDE_PDTE"),
                     t("QTDE"),
                     quemQuando(rs, "CF_PCPRA", "FUNC_PCPRA", "DT_PCPRA", "HR_PCPRA"),
                     t("STATUS")};
        i.IDSCPRA = rs.campo("IDSCPRA").inteiro();
        i.NR_SCPRA = rs.campo("NR_SCPRA").inteiro();
        i.SPS = t("SPS");
        i.SIT_REG = t("SIT_REG");
        i.STATUS_ITEM = t("STATUS_ITEM");
        i.QTDE_SOL = rs.campo("QTDE_SOL").decimal();
        i.QTDE = rs.campo("QTDE").decimal();
        // Quantity and status are also kept as the raw values read, Null included. They are what
        // recusaSeAlterado later compares with the row to find out whether another workstation
        // changed it.
        i.lidoQTDE_SOL = rs.campo("QTDE_SOL");
        i.lidoSPS = rs.campo("SPS");
        itens.push_back(std::move(i));
    }
    return itens;
}

// Counts the items and adds up the requested quantities, cancelled items included. The sum is
// rounded to a whole number after each addition, not once at the end: 1.4 and 1.4 give 1 after the
// first item and 2 after the second, where the plain sum of 2.8 would round to 3.
TotaisItens TOTALIZAR_ITENS(const std::vector<ItemSolicitacao>& itens)
{
    TotaisItens t;
    for (const auto& i : itens) {
        ++t.ITEMS;
        t.QTDE = (t.QTDE + i.QTDE_SOL).arredondado(0);
    }
    return t;
}

// Tells whether the supervisor has approved or rejected each item that still counts. Cancelled
// items are skipped. One approved, one cancelled and one rejected item give true; one approved and
// one without position give false. An empty list, or one with nothing but cancelled items, gives
// false, so such a request cannot be concluded.
bool ITENS_DECIDIDOS(const std::vector<ItemSolicitacao>& itens)
{
    bool algum = false;
    for (const auto& i : itens) {
        if (i.SIT_REG == QLatin1String("X")) continue;
        const QString& posicao = i.celulas.value(7);
        if (posicao != QLatin1String("APROVADA") && posicao != QLatin1String("REPROVADA")) return false;
        algum = true;
    }
    return algum;
}

// ---------------------------------------------------------------------------------------------
// the request lists of the direct purchase order screen

SolicitacoesOrdem BUSCAR_SOLICITACOES_ORDEM(const QString& nScpra, const QString& IDtSCPRA, const QString& CONTEXTO,
                                            const QString& PSE)
{
    SolicitacoesOrdem r;
    r.IDtSCPRA = IDtSCPRA;
    std::optional<long long> numero;
    // An empty number and "NOVO" both mean that no number was chosen, so the list is not narrowed
    // by it.
    const bool semNumero = nScpra.isEmpty() || nScpra == QLatin1String("NOVO");
    if (!semNumero) {
        // a number that names no request lists none (never every request)
        numero = NUMERO_SOLICITACAO(nScpra);
        if (!numero) return r;
    }
    // The type that belongs to the context replaces the one passed in, and goes back to the caller
    // in the result. With context "FISCAL" and type "3" the search runs for type 6 and r.IDtSCPRA
    // is "6".
    if (const auto tipo = IDTIPO_DO_CONTEXTO(CONTEXTO)) r.IDtSCPRA = QString::number(*tipo);
    std::optional<long long> tipo;
    if (!r.IDtSCPRA.isEmpty()) {
        // A type text that is no whole number lists nothing; ignoring it would widen the search to
        // every type.
        tipo = regras::inteiro(r.IDtSCPRA);
        if (!tipo) return r;
    }
    // During the analysis the list is narrowed to requests that still wait for it; in any other
    // process all statuses are listed.
    for (LinhaSolicitacao l : BUSCAR_SOLICITACOES(numero, tipo, noProcesso(PSE, PSE_ANALISAR))) {
        // Three blank cells go in before the status, which moves from index 8 to index 11.
        l.celulas.insert(8, QString());
        l.celulas.insert(8, QString());
        l.celulas.insert(8, QString());
        r.linhas.push_back(l);
    }
    return r;
}

ItensSolicitacaoOrdem BUSCAR_ITENS_SOLICITACAO_ORDEM(const QString& nScpra, const QString& PSE)
{
    ItensSolicitacaoOrdem r;
    std::vector<ItemSolicitacao> itens;
    // A text that is no request number leaves the list empty, which leads to the same help text as
    // a request without items.
    if (const auto numero = NUMERO_SOLICITACAO(nScpra)) itens = BUSCAR_ITENS_SOLICITACAO(*numero);
    for (const ItemSolicitacao& i : itens) {
        const QStringList& c = i.celulas;
        // Builds the order screen's twelve cells from the eighteen read. Cell 15 is QTDE, not the
        // requested quantity in cell 5, and STATUS_ITEM comes from its own field because it is not
        // among the cells.
        r.linhas.push_back({i.IDSCPRA,
                            {c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(15), i.STATUS_ITEM,
                             c.value(7), c.value(9), c.value(10), c.value(16), c.value(17)}});
        ++r.ITEMS;
        // Adds QTDE without rounding, unlike TOTALIZAR_ITENS, which adds the requested quantity
        // QTDE_SOL.
        r.QTDE += i.QTDE;
    }
    // Returns before the flags are set, so a request without items offers neither closing nor
    // concluding.
    if (itens.empty()) {
        r.AJUDA = QStringLiteral(
            "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU CASO QUEIRA "
            "ABORTAR O PROCESSO , TECLE ABORTAR.");
        return r;
    }
    r.AJUDA = QStringLiteral(
        "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE ENCERRAR PARA ENCERRAR O "
        "PEDIDO ATUAL , SE DESEJAR ALTERAR ALGUM ITEM , DE UM DUPLO CLICK NO ITEM DESEJADO E SIGA AS INSTRUÇOES ,CASO "
        "QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR.");
    r.TAMANHO_AJUDA = 8;
    // Closing belongs to the process that raises the request, concluding to the analysis. The
    // latter is offered once ITENS_DECIDIDOS accepts the items, the same test that
    // CONCLUIR_SOLICITACAO makes again before it writes.
    if (noProcesso(PSE, PSE_SOLICITAR)) r.ENCERRAR = true;
    else if (noProcesso(PSE, PSE_ANALISAR)) r.CONCLUIR = ITENS_DECIDIDOS(itens);
    return r;
}

// ---------------------------------------------------------------------------------------------
// writers of the request screen

long long GRAVAR_COMPRA_SCPRA(const NovaSolicitacao& s)
{
    // Taken once, so that the issue date and hour come from the same instant and cannot fall on
    // two sides of midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    NovaLinha linha(QStringLiteral("COMPRA_SCPRA"));
    linha["IDtSCPRA"] = regras::codigoOuNulo(s.IDtSCPRA);
    // A blank stock kind is stored as 0, not as Null.
    linha["TE"] = regras::vazio(s.TE) ? Valor(0LL) : regras::codigoOuNulo(s.TE);
    linha["DOE"] = regras::textoOuNulo(s.DOE);
    linha["STATUS_PEDIDO"] = regras::textoOuNulo(s.STATUS_PEDIDO);
    linha["JUSTIFICATIVA"] = regras::textoOuNulo(s.JUSTIFICATIVA);
    linha["CUS"] = usuario();
    linha["DT_EM"] = momento.dataIso();
    linha["HR_EM"] = momento.horaTexto();
    linha["SPS"] = regras::codigoOuNulo(s.SPS);
    linha["SIT_REG"] = QStringLiteral("E");
    return linha.gravar(G_CONEXAO);
}

namespace {

// These are the stored texts that ITENS_DECIDIDOS compares with literals of its own. Changing one
// here without the other would leave positioned items counting as undecided.
const QString POSICAO_APROVADA = QStringLiteral("APROVADA");
const QString POSICAO_REPROVADA = QStringLiteral("REPROVADA");

// The request's header as its writers read it, locked until the unit of work ends (when one is
// open).
struct PedidoLido {
    // existe and vivo are kept apart because a row that is missing and a row that is cancelled get
    // different messages in recusaManutencao.
    bool existe = false;
    bool vivo = false;
    std::optional<long long> CUS;
    std::optional<QString> DOE;
    Valor SPS;
    // A request with a Null status does not count as under analysis.
    bool emAnalise() const { return !SPS.ehNulo() && SPS.inteiro() == SPS_AGUARDA.valor(); }
};
// Reads the header as it stands now. The writers pass travar as true, so that a conclusion or a
// cancellation elsewhere has to wait for them; the two RECUSA_ functions pass false, for a plain
// read without a lock. A missing row comes back with existe false and the other fields empty,
// before anything is certified.
PedidoLido lerPedido(long long NR_SCPRA, bool travar)
{
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT CUS, DOE, SPS, SIT_REG FROM COMPRA_SCPRA WHERE NR_SCPRA = ?") +
            (travar ? QStringLiteral(" FOR UPDATE") : QString()),
        {NR_SCPRA});
    PedidoLido p;
    if (rs.eof()) return p;
    // a step over its items checks the header and writes it nothing: certified as a write, as the
    // header's own steps certify it
    if (travar) core::CERTIFICAR_LINHA(QStringLiteral("COMPRA_SCPRA"), {NR_SCPRA});
    p.existe = true;
    p.vivo = rs.campo("SIT_REG").texto() == QLatin1String("E");
    if (!rs.campo("CUS").ehNulo()) p.CUS = rs.campo("CUS").inteiro();
    if (!rs.campo("DOE").ehNulo()) p.DOE = rs.campo("DOE").texto();
    p.SPS = rs.campo("SPS");
    return p;
}

// Why the user CUS may not maintain the request as read; empty when he may.
QString recusaManutencao(long long CUS, long long NR_SCPRA, const PedidoLido& p)
{
    // The order of the tests matters: the requester is looked at once the row is known to exist
    // and to be live, so the message names the first real cause.
    if (!p.existe)
        return QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 NÃO FOI LOCALIZADA. NADA FOI GRAVADO").arg(NR_SCPRA);
    if (!p.vivo) return QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 ESTÁ CANCELADA. NADA FOI GRAVADO").arg(NR_SCPRA);
    // Just the request number is filled in here. The second marker stays open and takes the cause
    // below.
    const QString recusa =
        QStringLiteral("A MANUTENÇÃO DA SOLICITAÇÃO DE COMPRA NR %1 CABE AO SEU SOLICITANTE: %2. NADA FOI GRAVADO")
            .arg(NR_SCPRA);
    if (!p.CUS) return recusa.arg(QStringLiteral("ELA NÃO TEM SOLICITANTE REGISTRADO"));
    // The comparison goes through core::MESMA_PESSOA rather than through equal codes, as
    // everywhere in this code where two users are compared.
    if (!core::MESMA_PESSOA(CUS, *p.CUS))
        return recusa.arg(QStringLiteral("ELA FOI FEITA POR %1-%2").arg(*p.CUS).arg(core::BUSCAR_NOME_USUARIO(*p.CUS)));
    return {};
}

// Why the request as read takes no position or conclusion any more; empty while it is under
// analysis.
QString recusaForaDaAnalise(long long NR_SCPRA, const PedidoLido& p)
{
    // Missing and cancelled share one message, because the request stood on the screen before:
    // either way it was taken away since.
    if (!p.existe || !p.vivo)
        return QStringLiteral(
                   "A SOLICITAÇÃO DE COMPRA NR %1 FOI CANCELADA (OU EXCLUIDA) EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA "
                   "NESTA TELA. NADA FOI GRAVADO")
            .arg(NR_SCPRA);
    if (!p.emAnalise())
        return QStringLiteral(
                   "A SOLICITAÇÃO DE COMPRA NR %1 NÃO ESTÁ MAIS EM ANÁLISE (STATUS >> %2): SUA ANÁLISE JÁ FOI "
                   "CONCLUIDA. NADA FOI GRAVADO")
            .arg(NR_SCPRA)
            .arg(services::STATUS_LIDO_COM_TEXTO(p.SPS));
    return {};
}

// The item's positions as they stand, locked until the unit of work ends.
struct ItemLido {
    bool existe = false;
    QString ITEM, SIT_REG;
    Valor POSICAO_SCPRA, CF_PSCPRA, SPS;
    QString compras;  // purchasing's position on it ("" none)
    // An item counts as positioned by its position text or by its status. A status other than
    // SPS_AGUARDA is enough even when the text is blank, while a Null status without text leaves
    // the item pending.
    bool posicionado() const
    {
        return !POSICAO_SCPRA.texto().trimmed().isEmpty() ||
               (!SPS.ehNulo() && SPS.inteiro() != SPS_AGUARDA.valor());
    }
};
// Turns a row read with COLUNAS_ITEM_LIDO into the item's positions. It serves the single locked
// item and also the loop of ABORTAR_SOLICITACAO, so both judge an item by the same data.
ItemLido comoItemLido(const plataforma::db::Recordset& rs)
{
    ItemLido i;
    i.existe = true;
    i.ITEM = rs.campo("ITEM").texto();
    i.SIT_REG = rs.campo("SIT_REG").texto();
    i.POSICAO_SCPRA = rs.campo("POSICAO_SCPRA");
    i.CF_PSCPRA = rs.campo("CF_PSCPRA");
    i.SPS = rs.campo("SPS");
    const QString posicao = rs.campo("POSICAO_CPRA").texto().trimmed();
    const QString status = rs.campo("STATUS_CPRA").texto().trimmed();
    // Null and zero both mean that purchasing has bought or served nothing yet.
    const auto quantidade = [&rs](const char* c) {
        return !rs.campo(QLatin1String(c)).ehNulo() && rs.campo(QLatin1String(c)).decimal() != Decimal();
    };
    // The most telling trace of purchasing wins: its position, then its status, then a general
    // phrase when there is just a user or a quantity. With both texts blank and QTDE_CPRA at 2 the
    // answer is "POSICIONADO POR COMPRAS". Any text here makes decidirItem refuse the step.
    if (!posicao.isEmpty()) i.compras = posicao;
    else if (!status.isEmpty()) i.compras = status;
    else if (!rs.campo("CF_PCPRA").ehNulo() || quantidade("QTDE_CPRA") || quantidade("QTDE_ATDE"))
        i.compras = QStringLiteral("POSICIONADO POR COMPRAS");
    return i;
}
// The column list for comoItemLido, shared by its two queries. A field that comoItemLido starts to
// read has to be added here, or both queries lack it.
#define COLUNAS_ITEM_LIDO                                                                                          \
    "IDSCPRA, ITEM, SIT_REG, POSICAO_SCPRA, CF_PSCPRA, SPS, POSICAO_CPRA, STATUS_CPRA, CF_PCPRA, QTDE_CPRA, " \
    "QTDE_ATDE"
// Reads the item again under a lock, so that the decision rests on the row as it is now and not on
// the screen's copy. When the row is gone the answer has existe false and blank positions;
// decidirItem does not look at existe.
ItemLido lerItemTravado(long long IDSCPRA)
{
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT " COLUNAS_ITEM_LIDO " FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ? FOR UPDATE"),
        {IDSCPRA});
    return rs.eof() ? ItemLido{} : comoItemLido(rs);
}

// The step of the maintenance that meets an item's positions.
enum class PassoManutencao { ALTERAR, EXCLUIR, ABORTAR };

// What the maintenance may do with an item as it stands: a refusal, or the supervisor's position
// to undo (the item back to the analysis) or none. A pending item, and one the user approved
// himself (approved at once, above level 2), take the step; one another user positioned goes back
// to the analysis while the request is still under analysis (a deletion takes it away, an abort
// cancels it with the request), and refuses the step once the analysis was concluded; purchasing's
// position refuses it; a cancelled item refuses a change or a deletion.
struct DecisaoItem {
    QString recusa;
    std::optional<QString> desfazer;
};
// Example with an item approved by another user while the request is under analysis: ALTERAR
// answers with desfazer "APROVADA", EXCLUIR and ABORTAR with an empty decision. Once the request
// itself is approved, the same item refuses all three steps. A caller must test recusa first and
// then, for a change, carry out the undoing that desfazer asks for.
DecisaoItem decidirItem(long long CUS, long long NR_SCPRA, const PedidoLido& pedido, const ItemLido& i,
                        PassoManutencao passo)
{
    const QString oItem = QStringLiteral("O ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2").arg(i.ITEM).arg(NR_SCPRA);
    const QString consequencia = passo == PassoManutencao::ALTERAR   ? QStringLiteral("O ITEM NÃO PODE MAIS SER ALTERADO")
                                 : passo == PassoManutencao::EXCLUIR ? QStringLiteral("O ITEM NÃO PODE MAIS SER EXCLUIDO")
                                                                     : QStringLiteral("A SOLICITAÇÃO NÃO PODE MAIS SER CANCELADA");
    if (i.SIT_REG == QLatin1String("X")) {
        if (passo == PassoManutencao::ABORTAR) return {};
        return {oItem + QStringLiteral(" ESTÁ CANCELADO. NADA FOI GRAVADO"), std::nullopt};
    }
    // Tested before the pending check, because purchasing may have acted on an item that has no
    // supervisor's position; the other order would let such an item through.
    if (!i.compras.isEmpty())
        return {oItem + QStringLiteral(" JÁ TEM A POSIÇÃO DE COMPRAS (%1): %2. NADA FOI GRAVADO").arg(i.compras, consequencia),
                std::nullopt};
    if (!i.posicionado()) return {};
    // A position the user gave himself does not stand in his way and is not undone either.
    if (!i.CF_PSCPRA.ehNulo() && core::MESMA_PESSOA(CUS, i.CF_PSCPRA.inteiro())) return {};
    // Names the position for the message. An item positioned by its status alone has no text, so
    // the status stands in for it.
    const QString posicao = !i.POSICAO_SCPRA.texto().trimmed().isEmpty()
                                ? i.POSICAO_SCPRA.texto().trimmed()
                                : QStringLiteral("STATUS >> ") + services::STATUS_LIDO_COM_TEXTO(i.SPS);
    if (!pedido.emAnalise())
        return {oItem + QStringLiteral(" FOI POSICIONADO (%1) NA ANÁLISE DO SUPERVISOR, JÁ CONCLUIDA (SOLICITAÇÃO NO "
                                       "STATUS >> %2): %3. NADA FOI GRAVADO")
                            .arg(posicao, services::STATUS_LIDO_COM_TEXTO(pedido.SPS), consequencia),
                std::nullopt};
    if (passo != PassoManutencao::ALTERAR) return {};
    // Nothing is written here. The position's text goes back so that the caller can append
    // VOLTA_ANALISE to its own update and report what was undone.
    return {QString(), posicao};
}

// The assignments that take an item back to the analysis.
const char* const VOLTA_ANALISE =
    ", POSICAO_SCPRA = NULL, CF_PSCPRA = NULL, DT_PSCPRA = NULL, HR_PSCPRA = NULL, SPS = ?";

// The item as the screen listed it against its row, locked until the unit of work ends: the refusal
// naming what another workstation changed, empty when it stands as listed.
QString recusaSeAlterado(const ItemSolicitacao& m)
{
    // Two columns are compared, the requested quantity and the status. A change of another column,
    // such as the priority, is not noticed by this check.
    return core::RECUSA_SE_ALTERADO(
        QStringLiteral("O ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2").arg(m.item()).arg(m.NR_SCPRA),
        QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"), QStringLiteral("IDSCPRA = ?"), {m.IDSCPRA},
        {{QStringLiteral("QTDE_SOL"), QStringLiteral("QTDE SOL"), m.lidoQTDE_SOL},
         {QStringLiteral("SPS"), QStringLiteral("STATUS"), m.lidoSPS, services::STATUS_LIDO_COM_TEXTO}});
}

// Every item of the request against the items the screen listed, each locked: one added, deleted
// or changed since names itself; empty when they all stand as listed.
QString recusaSeItensAlterados(long long NR_SCPRA, const std::vector<ItemSolicitacao>& mostrados)
{
    // Works in two passes. The first goes through the stored rows and finds one the screen did not
    // list; the second goes through the listed items and checks each against its row. With 10 and
    // 11 on the screen and 10, 11 and 12 stored, item 12 is refused in the first pass. Neither
    // pass alone would notice both additions and removals.
    auto rs = services::consultarMeridano(
        QStringLiteral("SELECT IDSCPRA, ITEM FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? ORDER BY ITEM FOR UPDATE"),
        {NR_SCPRA});
    for (; !rs.eof(); rs.moveNext()) {
        const long long id = rs.campo("IDSCPRA").inteiro();
        if (std::none_of(mostrados.begin(), mostrados.end(), [id](const ItemSolicitacao& m) { return m.IDSCPRA == id; }))
            return QStringLiteral(
                       "O ITEM %1 FOI INCLUIDO NA SOLICITAÇÃO DE COMPRA NR %2 EM OUTRA ESTAÇÃO DESDE QUE FOI "
                       "CONSULTADA NESTA TELA. NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.")
                .arg(rs.campo("ITEM").texto())
                .arg(NR_SCPRA);
    }
    for (const ItemSolicitacao& m : mostrados)
        if (QString recusa = recusaSeAlterado(m); !recusa.isEmpty()) return recusa;
    return {};
}

// The departments of the user's employee party: the department of every live department row of
// every live sector row of his (Null for a sector without a live department row); none when he is
// no employee or has no live sector row.
std::vector<std::optional<long long>> departamentosDoUsuario(long long CUS)
{
    auto rs = services::consultarMeridano(
        QStringLiteral("SELECT D.DOE FROM SIS_SRS_USUARIO U "
                       "JOIN SIS_RS_FUNCIONARIO_SETOR F ON F.cRS = U.cRS AND F.SIT_REG = 'E' "
                       "LEFT JOIN sis_rs_empresa_diretoria_depto_setor D ON D.SETOR = F.SETOR AND D.SIT_REG = 'E' "
                       "WHERE U.CUS = ? AND U.IDtRS = 3 AND U.SIT_REG = 'E' AND U.cRS <> 0"),
        {CUS});
    std::vector<std::optional<long long>> r;
    // The code is read as text and turned into a number, so "07" and 7 are the same department. A
    // Null or unreadable code stays in the list without a value, which later makes the analysis be
    // refused.
    for (; !rs.eof(); rs.moveNext()) r.push_back(regras::inteiro(rs.campo("DOE").texto()));
    return r;
}

}  // namespace

// Decides whether this user may analyse the request, and answers with the first reason against it:
// he raised it himself, he lacks the supervisor's level, or his department is another. An empty
// text means that he may. The header is read without a lock here, so POSICIONAR_ITEM_SOLICITACAO
// locks it before it calls.
QString RECUSA_ANALISE_SOLICITACAO(long long CUS, long long NR_SCPRA)
{
    const PedidoLido pedido = lerPedido(NR_SCPRA, false);
    const QString recusa =
        QStringLiteral("A ANÁLISE DA SOLICITAÇÃO DE COMPRA NR %1 CABE AO SUPERVISOR DO DEPARTAMENTO SOLICITANTE: %2. "
                       "NADA FOI GRAVADO")
            .arg(NR_SCPRA);
    if (pedido.CUS && core::MESMA_PESSOA(CUS, *pedido.CUS))
        return recusa.arg(QStringLiteral("O SOLICITANTE NÃO ANALISA A PROPRIA SOLICITAÇÃO"));
    if (const QString supervisor = core::RECUSA_NIVEL_SUPERVISOR(CUS); !supervisor.isEmpty())
        return recusa.arg(supervisor);
    // his departments and the request's, compared as codes ("07" is 7): every one of his rows must
    // be the request's, so that no order of the rows decides
    const long long solicitante = pedido.DOE ? regras::inteiro(*pedido.DOE).value_or(0) : 0;
    const auto meus = departamentosDoUsuario(CUS);
    // With request department "07", rows 7 and 7 pass, rows 7 and 9 do not, and a row without a
    // department does not either.
    const bool todos = std::all_of(meus.begin(), meus.end(), [solicitante](const std::optional<long long>& d) {
        return d.value_or(0) != 0 && d.value_or(0) == solicitante;
    });
    // The test for an empty list is needed because all_of answers true for no rows, which would
    // admit a user without any department.
    if (meus.empty() || !todos)
        return recusa.arg(QStringLiteral("O SEU DEPARTAMENTO NÃO É O DEPARTAMENTO SOLICITANTE"));
    return {};
}

QString RECUSA_MANUTENCAO_SOLICITACAO(long long CUS, long long NR_SCPRA)
{
    // An answer for the screen, read without a lock. The maintenance writers repeat the same check
    // on a locked header, so this one does not replace theirs.
    return recusaManutencao(CUS, NR_SCPRA, lerPedido(NR_SCPRA, false));
}

bool CONCLUIR_SOLICITACAO(long long NR_SCPRA, const QString& JUSTIFICATIVA, std::optional<long long> SPS_NOVO,
                          const QString& SPS_CARREGADO, const std::vector<ItemSolicitacao>& MOSTRADOS)
{
    return core::PASSO_GUARDADO([&] {
        // The stored status must still be the one the screen loaded, and this is tested before
        // anything else. Each thrown core::StatusAlterado leaves the step ahead of the update.
        core::EXIGIR_STATUS_DO_VIVO(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("NR_SCPRA"), NR_SCPRA,
                                    QStringLiteral("SPS"), regras::codigoOuNulo(SPS_CARREGADO));
        if (const QString r = RECUSA_ANALISE_SOLICITACAO(core::SESSAO().cus(), NR_SCPRA); !r.isEmpty())
            throw core::StatusAlterado(r);
        // the status the rule gave stands on the items the screen listed: they must stand so still
        if (const QString r = recusaSeItensAlterados(NR_SCPRA, MOSTRADOS); !r.isEmpty()) throw core::StatusAlterado(r);
        // The screen's list can be judged here because the check above has just matched it with
        // the locked rows; before that check it could be out of date.
        if (!ITENS_DECIDIDOS(MOSTRADOS))
            throw core::StatusAlterado(
                QStringLiteral("A SOLICITAÇÃO DE COMPRA NR %1 TEM ITEM AINDA NÃO POSICIONADO PELO SUPERVISOR: APROVE OU "
                               "REPROVE CADA ITEM ANTES DE CONCLUIR. NADA FOI GRAVADO")
                    .arg(NR_SCPRA));
        // Without a new status the justification alone is saved and the stored status stays.
        if (SPS_NOVO)
            services::executarMeridano(
                QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = ?, SPS = ? WHERE NR_SCPRA = ?"),
                {JUSTIFICATIVA, *SPS_NOVO, NR_SCPRA});
        else
            services::executarMeridano(QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = ? WHERE NR_SCPRA = ?"),
                                       {JUSTIFICATIVA, NR_SCPRA});
    });
}

QString AVISO_VOLTOU_ANALISE(const QString& POSICAO)
{
    return QStringLiteral("A POSIÇÃO DO SUPERVISOR (%1) FOI DESFEITA: O ITEM VOLTOU PARA A ANÁLISE DO SUPERVISOR")
        .arg(POSICAO);
}

AlteracaoItem ALTERAR_ITEM_SOLICITACAO(long long NR_SCPRA, long long CODPROD, long long ITEM, const Decimal& QTDE,
                                       const QString& PRIORIDADE, const ItemSolicitacao& MOSTRADO)
{
    AlteracaoItem r;
    // Opened before the first read, since the locks on header and item are to last until the
    // update is done. Both ways out of the function commit it.
    plataforma::db::UnidadeTrabalho unidade;
    const long long cus = core::SESSAO().cus();
    const PedidoLido pedido = lerPedido(NR_SCPRA, true);
    r.recusa = recusaManutencao(cus, NR_SCPRA, pedido);
    // Each check runs if the one before it passed, so the first refusal is the one reported and
    // later ones do not overwrite it.
    if (r.recusa.isEmpty()) r.recusa = recusaSeAlterado(MOSTRADO);
    DecisaoItem decisao;
    if (r.recusa.isEmpty()) {
        decisao = decidirItem(cus, NR_SCPRA, pedido, lerItemTravado(MOSTRADO.IDSCPRA), PassoManutencao::ALTERAR);
        r.recusa = decisao.recusa;
    }
    if (!r.recusa.isEmpty()) {
        unidade.commit();  // nothing was written
        return r;
    }
    // Requested and approved quantity are set to the same value, so an approved quantity that
    // differed from the request is replaced by a change.
    QString sql = QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET QTDE_SOL = ?, QTDE_SCPRA = ?");
    plataforma::Parametros valores{QTDE, QTDE};
    // A blank priority leaves the stored one as it is.
    if (!PRIORIDADE.isEmpty()) {
        sql += QStringLiteral(", STATUS_SCPRA = ?");
        valores.emplace_back(PRIORIDADE);
    }
    if (decisao.desfazer) {
        // nobody's approval stands over a quantity he did not see: the item waits for him again
        sql += QLatin1String(VOLTA_ANALISE);
        valores.emplace_back(SPS_AGUARDA.valor());
    }
    // The row's key alone would find the item. The other three must match as well, so a screen
    // holding a different request, product or item number changes nothing and gets linhas 0.
    sql += QStringLiteral(" WHERE IDSCPRA = ? AND NR_SCPRA = ? AND CODPROD = ? AND ITEM = ?");
    valores.emplace_back(MOSTRADO.IDSCPRA);
    valores.emplace_back(NR_SCPRA);
    valores.emplace_back(CODPROD);
    valores.emplace_back(ITEM);
    r.linhas = services::executarMeridano(sql, valores);
    // The undone position is reported if a row was really changed; otherwise the user would be
    // told of an undoing that did not take place.
    if (r.linhas > 0) r.posicaoDesfeita = decisao.desfazer;
    unidade.commit();
    return r;
}

bool POSICIONAR_ITEM_SOLICITACAO(const PosicaoItem& p)
{
    const ItemSolicitacao& m = p.MOSTRADO;
    return core::PASSO_GUARDADO([&] {
        // The header is locked first, so the request cannot be concluded between this check and
        // the item's update. The right to analyse is tested after it, on a request known to be
        // under analysis.
        if (const QString r = recusaForaDaAnalise(m.NR_SCPRA, lerPedido(m.NR_SCPRA, true)); !r.isEmpty())
            throw core::StatusAlterado(r);
        if (const QString r = RECUSA_ANALISE_SOLICITACAO(core::SESSAO().cus(), m.NR_SCPRA); !r.isEmpty())
            throw core::StatusAlterado(r);
        // the quantity and status the position page showed must stand under the row's lock
        if (const QString r = recusaSeAlterado(m); !r.isEmpty()) throw core::StatusAlterado(r);
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        QString sql = QStringLiteral(
            "UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = ?, CF_PSCPRA = ?, DT_PSCPRA = ?, "
            "HR_PSCPRA = ?");
        plataforma::Parametros valores{p.APROVAR ? POSICAO_APROVADA : POSICAO_REPROVADA, usuario(), momento.dataIso(),
                                       momento.horaTexto()};
        // A quantity set by the supervisor goes to QTDE_SCPRA; the quantity asked for in QTDE_SOL
        // is not touched. Without one, the stored value stays.
        if (p.QTDE) {
            sql += QStringLiteral(", QTDE_SCPRA = ?");
            valores.emplace_back(*p.QTDE);
        }
        if (!p.PRIORIDADE.isEmpty()) {
            sql += QStringLiteral(", STATUS_SCPRA = ?");
            valores.emplace_back(p.PRIORIDADE);
        }
        // The new status comes from the caller. It is not derived here from p.APROVAR, so the two
        // have to agree.
        sql += QStringLiteral(", SPS = ? WHERE IDSCPRA = ?");
        valores.emplace_back(p.SPS);
        valores.emplace_back(m.IDSCPRA);
        services::executarMeridano(sql, valores);
    });
}

QString EXCLUIR_ITEM_SOLICITACAO(long long NR_SCPRA, long long CODPROD, long long ITEM, const ItemSolicitacao& MOSTRADO)
{
    plataforma::db::UnidadeTrabalho unidade;
    const long long cus = core::SESSAO().cus();
    const PedidoLido pedido = lerPedido(NR_SCPRA, true);
    QString recusa = recusaManutencao(cus, NR_SCPRA, pedido);
    if (recusa.isEmpty()) recusa = recusaSeAlterado(MOSTRADO);
    // The recusa is all that is taken from the decision: for a deletion decidirItem gives no
    // position to undo, as the item goes away together with its position.
    if (recusa.isEmpty())
        recusa = decidirItem(cus, NR_SCPRA, pedido, lerItemTravado(MOSTRADO.IDSCPRA), PassoManutencao::EXCLUIR).recusa;
    if (!recusa.isEmpty()) {
        unidade.commit();  // nothing was written
        return recusa;
    }
    // The row is really removed, whereas aborting a request keeps its items and marks them 'X'.
    services::executarMeridano(
        QStringLiteral(
            "DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE IDSCPRA = ? AND NR_SCPRA = ? AND CODPROD = ? AND ITEM = ?"),
        {MOSTRADO.IDSCPRA, NR_SCPRA, CODPROD, ITEM});
    unidade.commit();
    return {};
}

bool ABORTAR_SOLICITACAO(long long NR_SCPRA, const QString& SPS_CARREGADO)
{
    return core::PASSO_GUARDADO([&] {
        // Refuses the abort when the status has moved on since the screen loaded it, before the
        // header and the items are read.
        core::EXIGIR_STATUS(QStringLiteral("COMPRA_SCPRA"), QStringLiteral("NR_SCPRA"), NR_SCPRA, QStringLiteral("SPS"),
                            regras::codigoOuNulo(SPS_CARREGADO));
        const long long cus = core::SESSAO().cus();
        const PedidoLido pedido = lerPedido(NR_SCPRA, true);
        if (const QString r = recusaManutencao(cus, NR_SCPRA, pedido); !r.isEmpty()) throw core::StatusAlterado(r);
        // a later step that acted on an item (purchasing's position, a concluded analysis) keeps it
        auto itens = services::consultarMeridano(
            QStringLiteral("SELECT " COLUNAS_ITEM_LIDO " FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? ORDER BY ITEM "
                           "FOR UPDATE"),
            {NR_SCPRA});
        // All items are judged before the first update, and one refusal stops the whole abort: a
        // request with three pending items and one already handled by purchasing stays as it was.
        // Items cancelled earlier do not stand in the way.
        for (; !itens.eof(); itens.moveNext())
            if (const QString r = decidirItem(cus, NR_SCPRA, pedido, comoItemLido(itens), PassoManutencao::ABORTAR).recusa;
                !r.isEmpty())
                throw core::StatusAlterado(r);
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // The cancellation sets SIT_REG and leaves SPS alone, so the status the request had
        // remains readable. The second update touches live items, leaving those cancelled before
        // as they are.
        G_SQL = QStringLiteral("UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = ?");
        G_CONEXAO.executar(G_SQL, {NR_SCPRA});
        G_SQL = QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {NR_SCPRA});
    });
}

// ---------------------------------------------------------------------------------------------
// workflow

std::optional<QString> COMENTARIO_FLUXO_SCPRA(long long PSE, const QString& FORM_ATUAL, const QString& CONTEXTO)
{
    // Two processes carry a comment; any other gives nothing, which GRAVAR_FLUXO_TRABALHO stores
    // as Null.
    if (PSE == 707) return QStringLiteral("SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA");
    if (PSE != PSE_ANALISAR.valor()) return std::nullopt;
    // A request closed on the form it came from gets the general text, and this goes before the
    // table: with both texts "DEREC" the comment does not name the department, while "DEREC"
    // received on another form does.
    if (FORM_ATUAL == CONTEXTO) return QStringLiteral("SCPRA - AGUARDA SUPERVISOR - POSICIONAR");
    static const struct {
        const char* contexto;
        const char* comentario;
    } TABELA[] = {{"TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
                  {"DEREC", "SCPRA - AGUARDA SUPERVISOR DEREC - POSICIONAR"},
                  {"CONTROLE GERAL", "SCPRA - AGUARDA SUPERVISOR ADM - POSICIONAR"},
                  {"S.TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
                  {"CENTRAL COMPRAS", "SCPRA - AGUARDA SUPERVISOR COMPRA - POSICIONAR"}};
    // The contexts are plain ASCII, but a comment may hold accents ("TÉCNICO"), hence the
    // different conversions. A context that is not listed gives no comment.
    for (const auto& l : TABELA)
        if (CONTEXTO == QLatin1String(l.contexto)) return QString::fromUtf8(l.comentario);
    return std::nullopt;
}

long long GRAVAR_FLUXO_TRABALHO(const FluxoSolicitacao& f, QString* RECUSA)
{
    plataforma::db::UnidadeTrabalho unidade;
    // the close hands the requester's request on: his to maintain
    if (const QString recusa = recusaManutencao(core::SESSAO().cus(), f.NR_SCPRA, lerPedido(f.NR_SCPRA, true));
        !recusa.isEmpty()) {
        if (RECUSA) *RECUSA = recusa;
        unidade.commit();  // nothing was written
        return 0;
    }
    Valor sps = regras::codigoOuNulo(f.SPS_NEW);
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // Taken before the search for an existing workflow row. Without it two workstations
        // closing the same request could both find none and both insert one.
        G_CONEXAO.bloquear(QStringLiteral("fluxo_trabalho.scpra"));
        if (sps.ehNulo()) {
            // closed without a save: the request's own stored status
            G_SQL = QStringLiteral("SELECT SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?");
            const auto rs = G_CONEXAO.consultar(G_SQL, {f.NR_SCPRA});
            if (!rs.eof()) sps = rs.campo("SPS");
        }
    }
    // Without any status the process is 0 and no look-up is made.
    const long long pse = sps.ehNulo() ? 0 : services::BUSCAR_PSE_SAIDA_STATUS(sps.inteiro());
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL =
        QStringLiteral("SELECT NR_FLUXO FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = ? AND SIT_REG = 'E'");
    const auto existe = G_CONEXAO.consultar(G_SQL, {f.NR_SCPRA});
    // A request has one live workflow row: the first close creates it, a later one updates it.
    if (existe.eof()) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        NovaLinha linha(QStringLiteral("FLUXO_TRABALHO"));
        linha["CTRL"] = QStringLiteral("SCPRA");
        linha["NR_CTRL"] = f.NR_SCPRA;
        linha["IDflx"] = 9LL;
        linha["CF_FLX"] = 0LL;
        linha["CFS"] = regras::codigoOuNulo(f.CFS);
        const auto comentario = COMENTARIO_FLUXO_SCPRA(pse, f.FORM_ATUAL, f.CONTEXTO_RECEBIDO);
        linha["COMENTARIO"] = comentario ? Valor(*comentario) : Valor();
        linha["STATUS_FLX"] = QStringLiteral("NORMAL");
        linha["PSE"] = pse;
        linha["CUS"] = usuario();
        linha["DT_EM"] = momento.dataIso();
        linha["HR_EM"] = momento.horaTexto();
        linha["SPS"] = sps;
        linha["SIT_REG"] = QStringLiteral("E");
        linha.gravar(G_CONEXAO);
    } else {
        services::Atribuicoes a;
        // On an update the comment is rewritten for the analysis alone; for any other process the
        // stored comment stays while process and status move on.
        if (pse == PSE_ANALISAR.valor()) a.literal(QStringLiteral("COMENTARIO = 'SCPRA - AGUARDA SUPERVISOR - POSICIONAR'"));
        a.add("PSE", pse);
        a.add("SPS", sps);
        services::fluxo_trabalho::ALTERAR(services::fluxo_trabalho::Documento::SCPRA, f.NR_SCPRA, a);
    }
    unidade.commit();
    // A refusal answers 0, and so does a request without a status, so the caller tells them apart
    // by the text in RECUSA.
    return pse;
}

// ---------------------------------------------------------------------------------------------
// print hand-over

void GRAVAR_IMPRESSAO_SCPRA(const ImpressaoSolicitacao& c, const std::vector<ItemSolicitacao>& itens)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // The two print tables hold one request at a time, because each run empties them completely.
    // The lock keeps two workstations from emptying and filling them at once, which would mix
    // their lines.
    G_CONEXAO.bloquear(QStringLiteral("estoqueimpr_scpra"));
    // each table emptied and written by its own step, under that step's error code and name
    plataforma::passoComCodigo("P-0030-00034", "GRAVAR_ESTOQUEIMPR_SCPRA", [&] {
        G_CONEXAO.executar(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA"));
        NovaLinha cab(QStringLiteral("ESTOQUEIMPR_SCPRA"));
        cab["NR_CTRLE"] = c.NR_SCPRA;
        cab["DATA_EMISSAO"] = regras::hojeTexto();
        cab["TIPO_SCPRA"] = c.TIPO_SCPRA;
        cab["CF_ESCPRA"] = regras::chaveDeBusca(c.CF_ESCPRA);
        // A blank text is left out of the insert rather than stored as an empty one.
        if (!c.STATUS_PEDIDO.isEmpty()) cab["STATUS_PEDIDO"] = c.STATUS_PEDIDO;
        cab["TE"] = regras::chaveDeBusca(c.TE);
        if (!c.JUSTIFICATIVA.isEmpty()) cab["JUSTIFICATIVA"] = c.JUSTIFICATIVA;
        if (!c.NOME_DEPTO.isEmpty()) cab["NOME_DEPTO"] = c.NOME_DEPTO;
        // The issue date and hour are taken from the stored request, as raw values, and not from
        // the data the screen hands over. If the request is not found, both stay out of the print
        // header.
        G_SQL = QStringLiteral("SELECT DT_EM, HR_EM FROM COMPRA_SCPRA WHERE NR_SCPRA = ?");
        const auto rs = G_CONEXAO.consultar(G_SQL, {c.NR_SCPRA});
        if (!rs.eof()) {
            if (!rs.campo("DT_EM").ehNulo()) cab["DT_ESCPRA"] = rs.campo("DT_EM");
            if (!rs.campo("HR_EM").ehNulo()) cab["HR_ESCPRA"] = rs.campo("HR_EM");
        }
        services::CARREGAR_DADOS_EMPRESA(cab);
        cab.gravar(G_CONEXAO);
    });

    plataforma::passoComCodigo("P-0030-00035", "GRAVAR_ESTOQUEIMPR_SCPRA_DETALHE", [&] {
        G_CONEXAO.executar(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA_DETALHES"));
        // item grid column → line column
        static const struct {
            // The index into the cells that BUSCAR_ITENS_SOLICITACAO builds: 5 is the requested
            // quantity, printed as QTD_PEDIDO, and 6 is the priority STATUS_SCPRA, printed as
            // SITUACAO. It has to follow any change of that order.
            int coluna;
            const char* campo;
        } MAPA[] = {{1, "ITEM"},     {2, "C_PECA"},        {4, "NOME_PECA"},          {5, "QTD_PEDIDO"},
                    {6, "SITUACAO"}, {7, "POSICAO_SCPRA"}, {9, "FUNCIONARIO_PSCPRA"}, {11, "STATUS_CPRA"},
                    {12, "QTD_CPRA"}};
        // Prints the items as handed over, cancelled ones included, so any selection is up to the
        // caller. All lines carry the request's number, which ties them to the header row.
        for (const auto& item : itens) {
            NovaLinha linha(QStringLiteral("ESTOQUEIMPR_SCPRA_DETALHES"));
            linha["NR_CTRLE"] = c.NR_SCPRA;
            for (const auto& m : MAPA) {
                const QString celula = item.celulas.value(m.coluna);
                if (!celula.isEmpty()) linha[QLatin1String(m.campo)] = celula;
            }
            if (!c.TIPO_SCPRA.isEmpty()) linha["TIPO_SCPRA"] = c.TIPO_SCPRA;
            linha.gravar(G_CONEXAO);
        }
    });
    // Header and lines become visible together, as both steps belong to this one unit of work.
    unidade.commit();
}

// ---------------------------------------------------------------------------------------------
// the stock lookup's item writer

long long GRAVAR_ITEM_ESTOQUE_SOLCPRA(const NovoItem& item, QString* ABERTA, ItemGravado* GRAVADO, QString* RECUSA)
{
    plataforma::db::UnidadeTrabalho unidade;
    {
        // a part that a request raised from service asks for meanwhile is not asked for again: the
        // lock is held until the unit of work ends
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.bloquear(services::TRAVA_SOLICITACAO_SERVICO);
    }
    // With a part name given the search goes by name and the code is not looked at; the name marks
    // a part outside the register. A request found is reported through ABERTA, not through RECUSA,
    // so a caller that gets 0 has two texts to look at.
    if (const std::optional<QString> aberta = !item.NOME_PECA.isEmpty() ? SOLICITACAO_ABERTA_DO_NOME(item.NOME_PECA)
                                                                         : SOLICITACAO_ABERTA_DA_PECA(item.C_PECA)) {
        if (ABERTA) *ABERTA = *aberta;
        unidade.commit();  // nothing was written
        return 0;
    }
    const auto recusar = [&](const QString& recusa) {
        if (RECUSA) *RECUSA = recusa;
        unidade.commit();  // nothing was written
        return 0LL;
    };
    const long long cus = core::SESSAO().cus();
    const PedidoLido pedido = lerPedido(item.NR_SCPRA, true);
    if (const QString recusa = recusaManutencao(cus, item.NR_SCPRA, pedido); !recusa.isEmpty()) return recusar(recusa);
    plataforma::db::Recordset rs;
    {
        // the item numbers and the items of the request are taken under this lock until the unit ends
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_CONEXAO.bloquear(QStringLiteral("compra_scpra_arqpedido.item"));
        // the live item of the product in the request: one cancelled before stays as it was
        G_SQL = QStringLiteral(
            "SELECT IDSCPRA, ITEM, QTDE_SOL, SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND CODPROD = ? "
            "AND SIT_REG = 'E'");
        plataforma::Parametros valores{item.NR_SCPRA, item.CODPROD};
        // For a named part the product code does not identify the item, so the name must match
        // too. Two parts with the same CODPROD and different names stay separate items.
        if (!item.NOME_PECA.isEmpty()) {
            G_SQL += QStringLiteral(" AND NOME_PECA = ?");
            valores.emplace_back(item.NOME_PECA);
        }
        G_SQL += QStringLiteral(" ORDER BY ITEM LIMIT 1");
        rs = G_CONEXAO.consultar(G_SQL, valores);
    }
    long long numero = 0;
    ItemGravado gravado;
    if (!rs.eof()) {
        // the item grows as a change of its quantity does: back to the analysis, or refused
        const DecisaoItem decisao = decidirItem(cus, item.NR_SCPRA, pedido, lerItemTravado(rs.campo("IDSCPRA").inteiro()),
                                                PassoManutencao::ALTERAR);
        if (!decisao.recusa.isEmpty()) return recusar(decisao.recusa);
        numero = rs.campo("ITEM").inteiro();
        // The figures for the message are worked out here while the update adds in the database.
        // An item at 3 that grows by 2 reports 3 before and 5 after.
        gravado.QTDE_ANTES = rs.campo("QTDE_SOL").ehNulo() ? Decimal() : rs.campo("QTDE_SOL").decimal();
        gravado.QTDE = *gravado.QTDE_ANTES + item.QTDE;
        gravado.SPS = rs.campo("SPS").ehNulo() ? 0 : rs.campo("SPS").inteiro();
        // only the quantities grow: urgency, position and status of the item stay, but for a
        // position of another user, which the growth undoes
        QString sql = QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET QTDE_SOL = QTDE_SOL + ?, QTDE_SCPRA = QTDE_SCPRA + ?");
        plataforma::Parametros atribuicoes{item.QTDE, item.QTDE};
        // The undoing is appended to the same update, so no moment exists in which the larger
        // quantity stands under the old approval. The reported status changes along with it.
        if (decisao.desfazer) {
            sql += QLatin1String(VOLTA_ANALISE);
            atribuicoes.emplace_back(SPS_AGUARDA.valor());
            gravado.SPS = SPS_AGUARDA.valor();
            gravado.POSICAO_DESFEITA = decisao.desfazer;
        }
        sql += QStringLiteral(" WHERE IDSCPRA = ?");
        atribuicoes.emplace_back(rs.campo("IDSCPRA"));
        services::executarMeridano(sql, atribuicoes);
    } else {
        // an item that waits for the analysis has none to wait for once the request's is over
        if (item.SPS != SPS_APROVADA.valor() && !pedido.emAnalise())
            return recusar(QStringLiteral("A ANÁLISE DA SOLICITAÇÃO DE COMPRA NR %1 JÁ FOI CONCLUIDA (STATUS >> %2): UM "
                                          "NOVO ITEM FICARIA SEM A ANÁLISE DO SUPERVISOR. NADA FOI GRAVADO")
                               .arg(item.NR_SCPRA)
                               .arg(services::STATUS_LIDO_COM_TEXTO(pedido.SPS)));
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // The next number is free to use because the item lock taken above is still held; two
        // workstations adding to one request cannot get the same one.
        numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("SCPRA"), item.NR_SCPRA, 0);
        NovaLinha linha(QStringLiteral("COMPRA_SCPRA_ARQPEDIDO"));
        linha["NR_SCPRA"] = item.NR_SCPRA;
        linha["ITEM"] = numero;
        linha["CODPROD"] = item.CODPROD;
        if (!item.NOME_PECA.isEmpty()) linha["NOME_PECA"] = item.NOME_PECA;
        linha["QTDE_SOL"] = item.QTDE;
        linha["QTDE_SCPRA"] = item.QTDE;
        linha["STATUS_SCPRA"] = regras::textoOuNulo(item.PRIORIDADE);
        linha["SPS"] = item.SPS;
        // Just an approved item gets a position, user, date and hour. Since the position bears the
        // name of the user who adds it, decidirItem later lets that same user change the item
        // without undoing anything.
        if (item.SPS == SPS_APROVADA.valor()) {  // approved at once, in the name of the user who adds it
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            linha["POSICAO_SCPRA"] = POSICAO_APROVADA;
            linha["CF_PSCPRA"] = usuario();
            linha["DT_PSCPRA"] = momento.dataIso();
            linha["HR_PSCPRA"] = momento.horaTexto();
        }
        linha["SIT_REG"] = QStringLiteral("E");
        linha.gravar(G_CONEXAO);
        gravado.QTDE = item.QTDE;
        gravado.SPS = item.SPS;
    }
    unidade.commit();
    // The result is filled in after the commit, so GRAVADO is set for an item that is really
    // stored; on a refusal it is left untouched.
    gravado.ITEM = numero;
    if (GRAVADO) *GRAVADO = gravado;
    return numero;
}

QString DESCREVER_ITEM_GRAVADO(long long NR_SCPRA, const ItemGravado& gravado, const QString& CODIGO,
                               const QString& NOME)
{
    const QString peca = CODIGO.isEmpty() ? NOME : CODIGO + QStringLiteral(" - ") + NOME;
    // QTDE_ANTES is set when an existing item grew, and that chooses the wording: the old and new
    // quantity for a growth, or the quantity and status for a new item. An undone supervisor's
    // position adds its notice to the first form.
    if (gravado.QTDE_ANTES)
        return QStringLiteral("ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2 (%3) ALTERADO: QUANTIDADE DE %4 PARA %5")
                   .arg(gravado.ITEM)
                   .arg(NR_SCPRA)
                   .arg(peca, plataforma::texto::textoNumero(*gravado.QTDE_ANTES),
                        plataforma::texto::textoNumero(gravado.QTDE)) +
               (gravado.POSICAO_DESFEITA ? QStringLiteral(". ") + AVISO_VOLTOU_ANALISE(*gravado.POSICAO_DESFEITA)
                                         : QString());
    return QStringLiteral("ITEM %1 INCLUIDO NA SOLICITAÇÃO DE COMPRA NR %2: %3 - QTDE %4 - STATUS >> %5-%6")
        .arg(gravado.ITEM)
        .arg(NR_SCPRA)
        .arg(peca, plataforma::texto::textoNumero(gravado.QTDE))
        .arg(gravado.SPS)
        .arg(services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), gravado.SPS));
}

}  // namespace purchasing
