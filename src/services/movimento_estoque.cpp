// MOVIMENTAR_ESTOQUE_PRODUTO: the counters of the operation, the units of its book step and the
// free balance, in one unit of work.

#include "estoque.h"

#include "interno.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/texto.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace services {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;

namespace {

// A book step that the operation does not define for this kind and code.
[[noreturn]] void indefinido(const QString& operacao, const QString& tipo, long long codigo)
{
    // passoLivro raises this before a row is read or written, so the counters are still untouched.
    throw plataforma::ErroExecucao(
        5, QStringLiteral("Invalid procedure call or argument: %1 of stock kind %2 with movement code %3")
               .arg(operacao, tipo)
               .arg(codigo));
}

// Counter changes of step 1, each computed by the database from the stored value.
class Contadores {
public:
    explicit Contadores(const Decimal& q) : q_(q) {}
    // + Q; an empty column becomes Q
    void mais(const QString& coluna) { mudar(coluna, QStringLiteral("COALESCE(%1, 0) + ?")); }
    // − Q; an empty column becomes 0
    void menosOuZero(const QString& coluna) { mudar(coluna, QStringLiteral("COALESCE(%1 - ?, 0)")); }
    // ± Q on a column that holds a value (an empty one stays empty)
    void menos(const QString& coluna) { mudar(coluna, QStringLiteral("%1 - ?")); }
    void somar(const QString& coluna) { mudar(coluna, QStringLiteral("%1 + ?")); }

    // Writes the collected changes in a single UPDATE. The closing SIT_REG = 'E' follows the last
    // comma and keeps the statement valid when no change was collected. After mais("QTD_PEDIDO"),
    // with codprod 7, the SET list is "QTD_PEDIDO = COALESCE(QTD_PEDIDO, 0) + ?, SIT_REG = 'E'"
    // and the values are Q and 7.
    void gravar(long long codprod) const
    {
        G_SQL = QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET ");
        for (const QString& s : sets_) G_SQL += s + QStringLiteral(", ");
        G_SQL += QStringLiteral("SIT_REG = 'E' WHERE CODPROD = ?");
        Parametros valores = valores_;
        valores.emplace_back(codprod);
        G_CONEXAO.executar(G_SQL, valores);
    }

private:
    // Each expression must hold exactly one ? because one q_ is added with it; the order of sets_
    // is thus the order of valores_.
    void mudar(const QString& coluna, const QString& expressao)
    {
        sets_ << coluna + QStringLiteral(" = ") + expressao.arg(coluna);
        valores_.emplace_back(q_);
    }
    Decimal q_;
    QStringList sets_;
    Parametros valores_;
};

// The book step: which units, in which book, and what each becomes.
struct PassoLivro {
    // The table name, written into the statement text because a name cannot be bound.
    QString livro;
    // Used twice, to pick the units and again in the UPDATE of each one, so it must describe the
    // state before the change.
    QString busca;  // conditions after CODPROD = ?
    Parametros valoresBusca;
    QString mudanca;  // SET list
    Parametros valoresMudanca;
    // When true, too few units make MOVIMENTAR_ESTOQUE_PRODUTO answer false before it writes.
    // ESTORNAR BAIXA sets it to false and moves what it finds, possibly nothing.
    bool falhaSemUnidade = true;
    bool ligarDevolucao = false;  // one return-link row per unit
};

// The service units a return finds: those the request holds (code 10, 112), those the document
// CTRLS consumed (code 9: as this system's book keeps a sale's units, 640 and live, or written off,
// 999 and 'F'), or any unit written off (other codes).
std::pair<QString, Parametros> buscaDevolucao(long long codigo, const QString& ctrls, long long origem)
{
    // These conditions serve both the DEVOLVER step and UNIDADES_PARA_DEVOLVER, so the units
    // counted and the units moved are chosen alike.
    if (codigo == 10) return {QStringLiteral("SIT_REG = 'E' AND NR_STP = ? AND SPS = 112"), {origem}};
    // The outer brackets keep the OR inside the AND chain; without them the second pair would
    // match units of other products and documents.
    if (codigo == 9)
        return {QStringLiteral(
                    "CTRLS = ? AND NR_CTRLS = ? AND ((SPS = 640 AND SIT_REG = 'E') OR (SPS = 999 AND SIT_REG = 'F'))"),
                {ctrls, origem}};
    return {QStringLiteral("SIT_REG = 'F'"), {}};
}

// Turns the operation into search conditions and changes without touching the database. An
// operation with no book step, such as PEDIDO or VDA, gives nullopt and moves counters only.
// documento is what a unit is written to and origem what it is found by, except in ESTORNAR BAIXA,
// which finds its units by documento.
std::optional<PassoLivro> passoLivro(const QString& op, const QString& tipoTexto, long long codigo, long long idlestq,
                                     const QString& serie, const QString& ctrlInterno, long long documento,
                                     const QString& ctrls, long long origem, long long retirada)
{
    // Read before op is looked at, so the service kind needs its entry in the table whatever the
    // operation.
    const QString SERVICO = QString::fromLatin1(ESTOQUE_DO_TIPO(ESTOQUE_SERVICO)->livro);
    const auto livroDoTipo = [&]() -> QString {
        const Estoque* e = ESTOQUE_DO_TIPO(plataforma::texto::inteiro(tipoTexto));
        if (!e) indefinido(op, tipoTexto, codigo);
        return QString::fromLatin1(e->livro);
    };
    PassoLivro p;
    if (op == QLatin1String("BAIXAR")) {
        p.livro = livroDoTipo();
        // SIT_REG 'E' with SPS 105 is the state DEVOLVER puts a unit in, so a unit already taken
        // does not match.
        p.busca = QStringLiteral("SIT_REG = 'E' AND CTRL_INTERNO = ? AND SERIE_PECA = ? AND IDLESTQ = ? AND SPS = 105");
        p.valoresBusca = {ctrlInterno, serie, idlestq};
        switch (plataforma::texto::inteiro(tipoTexto)) {
            case ESTOQUE_CONSUMO:
                p.mudanca = QStringLiteral("CTRLS = 'CSMO', NR_CTRLS = ?, SPS = 999, SIT_REG = 'F'");
                p.valoresMudanca = {documento};
                break;
            case ESTOQUE_SERVICO:
                // Service units stay live here, so that later steps can find them: code 51 leaves
                // them at 112 under NR_STP, where BAIXAR_STP looks, and codes 50 and 99 leave them
                // at 640. The other kinds close theirs with 999 and 'F'.
                if (codigo == 50) p.mudanca = QStringLiteral("CTRLS = 'OSVDA', NR_CTRLS = ?, SPS = 640, SIT_REG = 'E'");
                else if (codigo == 51) p.mudanca = QStringLiteral("NR_STP = ?, SPS = 112, SIT_REG = 'E'");
                else if (codigo == 99)
                    p.mudanca = QStringLiteral("CTRLS = 'OSPE', NR_CTRLS = ?, SPS = 640, SIT_REG = 'E'");
                else indefinido(op, tipoTexto, codigo);
                p.valoresMudanca = {documento};
                break;
            default:  // sale, fixed assets, raw material
                p.mudanca = QStringLiteral("CTRLS = 'VDA', NR_CTRLS = ?, SPS = 999, SIT_REG = 'F'");
                p.valoresMudanca = {documento};
        }
        return p;
    }
    if (op == QLatin1String("BAIXAR_STP") || op == QLatin1String("BAIXAR_OSVDASTP") ||
        op == QLatin1String("ESTORNAR_BXSTP")) {
        // BAIXAR_STP takes units from 112 to 639, BAIXAR_OSVDASTP from 639 to 640, and
        // ESTORNAR_BXSTP from 639 back to 112. NR_STP is not changed on the way, so the request
        // number keeps finding them.
        p.livro = SERVICO;
        const bool daRequisicao = op == QLatin1String("BAIXAR_STP");
        p.busca = QStringLiteral("SIT_REG = 'E' AND NR_STP = ? AND SPS = %1").arg(daRequisicao ? 112 : 639);
        p.valoresBusca = {origem};
        // BAIXAR_STP stored its documento in NR_CTRLS, and retirada is compared with that number.
        // Zero takes the request's units at 639 whatever number they carry.
        if (!daRequisicao && retirada != 0) {
            // the units of that withdrawal alone
            p.busca += QStringLiteral(" AND NR_CTRLS = ?");
            p.valoresBusca.emplace_back(retirada);
        }
        if (daRequisicao) {
            p.mudanca = QStringLiteral("NR_CTRLS = ?, SPS = 639, SIT_REG = 'E'");
            p.valoresMudanca = {documento};
        } else if (op == QLatin1String("BAIXAR_OSVDASTP")) {
            p.mudanca = QStringLiteral("CTRLS = 'OSVDA', NR_CTRLS = ?, SPS = 640, SIT_REG = 'E'");
            p.valoresMudanca = {documento};
        } else {
            p.mudanca = QStringLiteral("CTRLS = '', NR_CTRLS = 0, SPS = 112, SIT_REG = 'E'");
        }
        return p;
    }
    if (op == QLatin1String("DEVOLVER")) {
        if (plataforma::texto::inteiro(tipoTexto) != ESTOQUE_SERVICO) indefinido(op, tipoTexto, codigo);
        p.livro = SERVICO;
        const auto [busca, valores] = buscaDevolucao(codigo, ctrls, origem);
        p.busca = busca;
        p.valoresBusca = valores;
        // a unit back on the shelf is free: held by no request and no document
        p.mudanca = QStringLiteral("CTRLS = '', NR_CTRLS = 0, NR_STP = 0, SPS = 105, SIT_REG = 'E'");
        p.ligarDevolucao = true;
        return p;
    }
    if (op == QLatin1String("ESTORNAR BAIXA")) {
        p.livro = livroDoTipo();
        p.falhaSemUnidade = false;
        p.busca = codigo == 10 ? QStringLiteral("SIT_PECA = 'S' AND SIT_REG = 'R'")
                               : QStringLiteral("SIT_PECA = 'F' AND SIT_REG = 'F'");
        switch (codigo) {
            case 1:
                p.busca += QStringLiteral(" AND nVDA = ?");
                p.valoresBusca = {documento};
                break;
            case 9:
                p.busca += QStringLiteral(" AND CTRLS = 'OSVDA' AND NR_CTRLS = ?");
                p.valoresBusca = {documento};
                if (documento != 0) {
                    p.busca += QStringLiteral(" AND STP = ?");
                    p.valoresBusca.emplace_back(documento);
                }
                break;
            case 10:
                p.busca += QStringLiteral(" AND NR_STP = ?");
                p.valoresBusca = {documento};
                break;
            case 99:
                p.busca += QStringLiteral(" AND CTRLS = 'OSPE' AND NR_CTRLS = ?");
                p.valoresBusca = {documento};
                break;
            default:
                break;
        }
        // The pieces are joined in order, each but the last ending in a comma. Code 10 on the
        // service kind with documento 0 gives "NR_STP = 0, CTRLS = '', NR_CTRLS = 0, DT_CTRLS =
        // NULL, SIT_PECA = 'P', SIT_REG = 'E'"; a documento other than 0 ends it in 'S' and 'R'
        // instead.
        if (codigo == 10 && plataforma::texto::inteiro(tipoTexto) == ESTOQUE_SERVICO)
            p.mudanca = QStringLiteral("NR_STP = 0, ");
        p.mudanca += QStringLiteral("CTRLS = '', NR_CTRLS = 0, DT_CTRLS = NULL, ");
        p.mudanca += documento != 0 ? QStringLiteral("SIT_PECA = 'S', SIT_REG = 'R'")
                                    : QStringLiteral("SIT_PECA = 'P', SIT_REG = 'E'");
        return p;
    }
    return std::nullopt;
}

// Step 1 of the operation.
Contadores contadores(const QString& op, const QString& tipoTexto, long long codigo, const Decimal& q)
{
    Contadores c(q);
    // A kind without an entry skips its own counter here and the general ones still move, whereas
    // livroDoTipo raises an error for it.
    const auto estoque = [&] { return ESTOQUE_DO_TIPO(plataforma::texto::inteiro(tipoTexto)); };
    const auto servico = [&] { return plataforma::texto::inteiro(tipoTexto) == ESTOQUE_SERVICO; };
    const auto eh = [&](std::initializer_list<const char*> palavras) {
        for (const char* p : palavras)
            if (op == QLatin1String(p)) return true;
        return false;
    };
    if (eh({"PEDIDO", "INCLUIR"})) {
        // PEDIDO of 3 on the service kind with code 10 raises the kind's own counter, QTD_STP and
        // QTD_PEDIDO by 3 each; with another code QTD_STP is left out.
        if (const Estoque* e = estoque()) c.mais(QLatin1String(e->pedido));
        if (servico() && codigo == 10) c.mais(QStringLiteral("QTD_STP"));
        c.mais(QStringLiteral("QTD_PEDIDO"));
    } else if (eh({"RSVDA"})) {
        if (codigo == 2) c.mais(QStringLiteral("QTD_RSVA"));
    } else if (eh({"ESTORNAR_PEDRSVDA", "ESTORNAR_RSVDA"})) {
        if (codigo == 2) c.menosOuZero(QStringLiteral("QTD_RSVA"));
    } else if (eh({"BAIXAR", "RETIRAR", "ESTORNAR_PEDIDO", "EXCLUIR_ITEM_PEDIDOVDA"})) {
        if (const Estoque* e = estoque()) c.menos(QLatin1String(e->pedido));
        if (servico() && codigo == 50) c.menosOuZero(QStringLiteral("QTD_PEDIDO_ER"));
        if (servico() && codigo == 51) c.menosOuZero(QStringLiteral("QTD_STP"));
        // Only a Null column becomes 0 here: a stored 2 less 5 works out to -3.
        c.menosOuZero(QStringLiteral("QTD_PEDIDO"));
    } else if (eh({"DEMO", "VDA"})) {
        c.mais(QStringLiteral("QTD_PEDIDO"));
    } else if (eh({"ESTORNAR_VDA"})) {
        c.menosOuZero(QStringLiteral("QTD_PEDIDO"));
    } else if (eh({"FATRSVDA"})) {
        // Moves the quantity from reserved to ordered, which leaves the balance as it was. With
        // QTD_ATUAL 10, QTD_PEDIDO 2, QTD_RSVA 3 and Q 3, the counters become 5 and 0 and the
        // balance stays at 5.
        c.mais(QStringLiteral("QTD_PEDIDO"));
        c.menosOuZero(QStringLiteral("QTD_RSVA"));
    } else if (eh({"BAIXAR_STP"})) {
        c.menos(QStringLiteral("QTD_STP"));
    } else if (eh({"ESTORNAR_BXSTP"})) {
        c.somar(QStringLiteral("QTD_STP"));
    } else if (eh({"DEVOLVER"})) {
        // the unit is back on the kind's shelf
        if (const Estoque* e = estoque()) c.mais(QLatin1String(e->prateleira));
        if (servico() && codigo == 10) c.menos(QStringLiteral("QTD_STP"));
        // QTD_PEDIDO is not touched, so the balance computed at the end rises by Q.
        c.mais(QStringLiteral("QTD_ATUAL"));
    }
    // BAIXAR_OSVDASTP and ESTORNAR BAIXA match no branch: their units move, but gravar has only
    // SIT_REG to set.
    return c;
}

}  // namespace

bool MOVIMENTAR_ESTOQUE_PRODUTO(const QString& OPERACAO, const QString& TIPO_ESTOQUE, long long CODPROD,
                                const Decimal& QTDE, long long CODIGO_MOVIMENTO, long long IDLESTQ,
                                const QString& SERIE_PECA, const QString& CTRL_INTERNO, long long NR_DOCUMENTO,
                                const QString& CTRLS, long long NR_ORIGEM, long long RETIRADA)
{
    // Declared before the unit of work and so destroyed after it: the unit ends while its
    // connection is still held.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    plataforma::db::UnidadeTrabalho unidade;

    const auto passo = passoLivro(OPERACAO, TIPO_ESTOQUE, CODIGO_MOVIMENTO, IDLESTQ, SERIE_PECA, CTRL_INTERNO,
                                  NR_DOCUMENTO, CTRLS, NR_ORIGEM, RETIRADA);
    const Contadores mudancas = contadores(OPERACAO, TIPO_ESTOQUE, CODIGO_MOVIMENTO, QTDE);

    // The units are taken first and held until the unit of work ends: another workstation
    // waits for them, and finds them moved.
    std::vector<long long> unidades;
    if (passo) {
        // Units are whole, so a QTDE of 2.7 moves 2 of them, while the counters change by the full
        // 2.7.
        const long long inteiras = QTDE.paraInteiro(plataforma::Arredondamento::Truncar);
        G_SQL = QStringLiteral("SELECT IDPROD FROM %1 WHERE CODPROD = ? AND %2 ORDER BY IDPROD LIMIT ? FOR UPDATE")
                    .arg(passo->livro, passo->busca);
        Parametros valores{CODPROD};
        valores.insert(valores.end(), passo->valoresBusca.begin(), passo->valoresBusca.end());
        // A QTDE of 0.5 makes inteiras 0, yet one unit is still looked for, so that an operation
        // that needs a unit is refused when there is none.
        valores.emplace_back(std::max<long long>(inteiras, 1));
        for (auto rs = G_CONEXAO.consultar(G_SQL, valores); !rs.eof(); rs.moveNext())
            unidades.push_back(rs.campo(0).inteiro());
        // Asking for 3 and finding 2 moves nothing. The empty test is needed for inteiras 0, where
        // the size comparison alone would let an empty list through.
        if (passo->falhaSemUnidade && (unidades.empty() || static_cast<long long>(unidades.size()) < inteiras)) {
            unidade.commit();  // nothing was written
            return false;
        }
        // The LIMIT already caps the list when inteiras is 1 or more; with 0 this drops the one
        // unit that was only looked for.
        if (static_cast<long long>(unidades.size()) > inteiras) unidades.resize(static_cast<size_t>(inteiras));
    }

    // Runs after the search, so an answer of false leaves the counters as they were.
    mudancas.gravar(CODPROD);

    if (passo) {
        for (long long idprod : unidades) {
            // The values must follow the marks: the changes, IDPROD, CODPROD, then the search. For
            // BAIXAR that is the document, the unit, the product, CTRL_INTERNO, SERIE_PECA and
            // IDLESTQ.
            G_SQL = QStringLiteral("UPDATE %1 SET %2 WHERE IDPROD = ? AND CODPROD = ? AND %3")
                        .arg(passo->livro, passo->mudanca, passo->busca);
            Parametros valores = passo->valoresMudanca;
            valores.emplace_back(idprod);
            valores.emplace_back(CODPROD);
            valores.insert(valores.end(), passo->valoresBusca.begin(), passo->valoresBusca.end());
            // The search conditions are repeated in the UPDATE, so a unit no longer in the
            // expected state changes no row. The exception then leaves before commit is reached.
            if (G_CONEXAO.executar(G_SQL, valores) != 1)
                throw plataforma::ErroExecucao(3197,
                                               QStringLiteral("The stock unit %1 was changed meanwhile").arg(idprod));
            // Only DEVOLVER sets this: each returned unit gets a row tying it to NR_DOCUMENTO.
            if (passo->ligarDevolucao) {
                G_SQL = QStringLiteral(
                    "INSERT INTO ESTOQUE_DEV_RELESTQ (IDPROD, NR_DEV, SPS, SIT_REG) VALUES (?, ?, 999, 'E')");
                G_CONEXAO.executar(G_SQL, {idprod, NR_DOCUMENTO});
            }
        }
    }

    // Must follow gravar, since it reads the counters just written. With QTD_ATUAL 10, QTD_PEDIDO
    // 4 and QTD_RSVA 3 the balance is 3; a Null in one of the three makes it Null.
    G_SQL = QStringLiteral(
        "UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_SALDO = QTD_ATUAL - (QTD_PEDIDO + QTD_RSVA) "
        "WHERE CODPROD = ?");
    G_CONEXAO.executar(G_SQL, {CODPROD});
    unidade.commit();
    return true;
}

// Counts the service units that DEVOLVER would find for the same code, CTRLS and origin. It takes
// no lock, so the number can be out of date by the time the return runs, and DEVOLVER checks again
// for itself.
long long UNIDADES_PARA_DEVOLVER(long long CODPROD, long long CODIGO_MOVIMENTO, const QString& CTRLS,
                                 long long NR_ORIGEM)
{
    const auto [busca, valores] = buscaDevolucao(CODIGO_MOVIMENTO, CTRLS, NR_ORIGEM);
    G_SQL = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODPROD = ? AND %2")
                .arg(QLatin1String(ESTOQUE_DO_TIPO(ESTOQUE_SERVICO)->livro), busca);
    Parametros p{CODPROD};
    p.insert(p.end(), valores.begin(), valores.end());
    // primeiroValor runs the text left in G_SQL, so nothing may overwrite it in between. COUNT(*)
    // gives 0 when no unit matches; value_or covers an answer without a row.
    return interno::primeiroValor(QStringLiteral("MERIDANO"), p).value_or(Valor(0)).inteiro();
}

}  // namespace services
