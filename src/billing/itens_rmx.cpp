/*
 * Stages the items of a return shipment in work tables, reads them back for the preview and for a
 * stored protocol, and answers the fiscal codes and freight rules they depend on.
 * GRAVAR_ZXTEMP_RMX first computes the items and billing rows in memory, unit by unit, because a
 * later unit of a product grows the item opened by an earlier one; only then does it rewrite the
 * rows under the work id. LER_ITENS_RMX later reads those rows by the same id and derives the
 * totals. Queries go through the shared G_SQL and G_CONEXAO, so a ConexaoDoEscopo must be in scope
 * before one runs.
 */
#include "itens_rmx.h"
#include "nomes_rmx.h"
#include "codigos.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "fiscal/tributos.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "platform/valor.h"

#include <QDate>

#include <utility>

namespace billing {

using plataforma::texto::umDe;

namespace {

Valor numeroOuNulo(const std::optional<Decimal>& d)
{
    return d ? Valor(*d) : Valor();
}

// Keeps "no value" apart from zero: the staging adds nothing for a Null inbound column, whereas a
// real 0 takes part in the sums.
std::optional<Decimal> decimalOuNada(const Valor& v)
{
    if (v.ehNulo()) return std::nullopt;
    return v.decimal();
}

// A money amount at the columns' scale: four places, half away from zero.
Decimal quatro(const Decimal& d)
{
    return d.arredondado(4, Arredondamento::MetadeAcima);
}

// A value added to a stored one: a Null stays Null, as the database's own sum keeps it.
std::optional<Decimal> somado(const std::optional<Decimal>& a, const Decimal& b)
{
    if (!a) return std::nullopt;
    // Only the sum is rounded, so `b` may come in with more places: 5.9994 plus 0.00006 gives
    // 5.99946, stored as 5.9995.
    return quatro(*a + b);
}

// Two product keys as the staging compares them: as whole numbers ("0123" is 123), any other
// text as it stands.
bool mesmoProduto(const QString& a, const QString& b)
{
    const auto x = regras::inteiro(a), y = regras::inteiro(b);
    if (x && y) return *x == *y;
    // Two blank keys do not match, otherwise units without a product would all be merged into one
    // item.
    return !a.trimmed().isEmpty() && a.trimmed() == b.trimmed();
}

QString moeda(const Decimal& d)
{
    return plataforma::texto::formatar(d, QStringLiteral("###,###,##0.00"));
}

// --- the item row being staged: its columns in the order of the insert statement

struct Item {
    // Position among the units that have an inbound item; the unit's billing row carries the same
    // number, which ties the two tables together.
    long long numero = 0;
    QString CODPROD;  // the inbound item's product, as read
    std::vector<std::pair<QString, Valor>> colunas;
    bool cfop5949 = false;

    // Appends without looking for an earlier entry of that name, so each column must be put once
    // per item. The growing vector may move its entries, so a reference taken through operator[]
    // must not be held across a call to this.
    void por(const char* nome, const Valor& v) { colunas.emplace_back(QString::fromLatin1(nome), v); }
    Valor& operator[](const char* nome)
    {
        // Case is ignored because names are not spelt alike throughout, as in "vPROD" and "vProd".
        // The search is linear and answers a reference, so an assignment changes the staged value
        // itself.
        for (auto& [n, v] : colunas)
            if (n.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return v;
        // Reading a column that was not put is a programming error, not a Null; this is why the
        // tax groups put their columns even when there is nothing to store in them.
        throw std::logic_error(std::string("staged item column not set: ") + nome);
    }
};

// The billed side of one staged item, a future row of zxtemp_rmx_fat. It exists only for items
// where some unit had a billed total other than zero, so there may be fewer of these than items.
struct ItemFaturado {
    long long numero = 0;
    Valor CODPROD;
    QString produto;  // as the lookup of the next units compares it
    std::optional<Decimal> vFrete, vSeguro, vDesc, vOutros, vVDA, vServ, vFAT, vNF;
};

// The billing record of a unit's service order: the first live billed document of the order.
struct Faturamento {
    // Tells an order billed with zeros from an order without a billed document: the amounts are 0
    // in both cases, but valores() answers nothing for the second.
    bool encontrado = false;
    Decimal vFat, vVda, vServ, vFrete, vSeguro, vDesc, vOutros;
    FaturadoRmx rotulos;

    std::optional<ValoresFaturados> valores() const
    {
        if (!encontrado) return std::nullopt;
        return ValoresFaturados{vFat, vVda, vServ, vFrete, vSeguro, vDesc, vOutros};
    }
};

// On the open shared connection.
Faturamento lerFaturamento(const QString& NR_OS, bool travar = false)
{
    // Takes the billed document with the lowest IDFat when the order has several. With `travar`
    // the same row is read under FOR UPDATE, so the lock lasts until the caller's transaction
    // ends.
    Faturamento f;
    G_SQL = QStringLiteral(
                "SELECT A.vFat, A.vVDA, A.vServ, A.vFRETE, A.vSeguro, A.vDesc, A.vOUTROS, B.IDfat, B.NR_OS "
                "FROM fatlog_arqrelfat AS A "
                "JOIN fatlog_arqrelfat_serv AS B ON B.IDfat = A.IDFat AND B.SIT_REG = 'E' "
                "WHERE A.SIT_REG = 'E' AND B.NR_OS = ? ORDER BY A.IDFat LIMIT 1") +
            (travar ? QStringLiteral(" FOR UPDATE") : QString());
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(NR_OS)});
    if (rs.eof()) return f;
    // locked to be compared, not written: the check is certified as a write
    if (travar) core::CERTIFICAR_LINHA(QStringLiteral("fatlog_arqrelfat"), {rs["IDfat"]});
    f.encontrado = true;
    // Each of these three amounts is read twice over: the label gets two places for display, the
    // returned value keeps four for the sums. A Null gives the label "0" and the value 0.
    const auto valor = [&rs](const char* c, QString& rotulo) {
        const Valor& v = rs[QLatin1String(c)];
        rotulo = v.ehNulo() ? QStringLiteral("0") : moeda(v.decimal());
        return v.ehNulo() ? Decimal() : quatro(v.decimal());
    };
    f.vFat = valor("vFat", f.rotulos.vFat);
    f.vVda = valor("vVDA", f.rotulos.vVda);
    f.vServ = valor("vServ", f.rotulos.vServ);
    f.vFrete = rs["vFRETE"].decimal();
    f.vSeguro = rs["vSeguro"].decimal();
    f.vDesc = rs["vDesc"].decimal();
    f.vOutros = rs["vOUTROS"].decimal();
    return f;
}

// The inbound CFOP's class for the tax groups.
enum class ClasseCfop { Nenhum, Copia, Outro };

// Decides how much of the inbound taxation an item inherits. Only 5.949, with or without the dot,
// copies the figures; 6.949 counts as Outro even though CFOP_RETORNO has a return code for it.
ClasseCfop classe(const Valor& cfop)
{
    if (cfop.ehNulo()) return ClasseCfop::Nenhum;
    return umDe(cfop.textoBruto(), {"5.949", "5949"}) ? ClasseCfop::Copia : ClasseCfop::Outro;
}

// Each name serves both as the inbound column read and as the staged column written, so it must
// exist in both tables. grupoIcms picks out vBC_ICMS, vICMS and OP_IST by name; renaming one of
// them here would silently turn its computed value into a plain copy.
const char* const ICMS_COPIADOS[] = {
    "modBC_ICMS",   "pRedBC_ICMS",    "vBC_ICMS",      "pICMS",        "vICMS",
    "vBC_FCP",      "pFCP",           "vFCP",          "OP_IST",       "pMVAST",
    "modBC_IST",    "pRedBC_IST",     "vBC_IST",       "pIST",         "vIST",
    "UF_ST",        "vBC_FCPST",      "pFCPST",        "vFCPST",       "vISTRet",
    "vBC_ISTRet",   "vBC_FCPSTRet",   "pFCPSTRet",     "vFCPSTRet",    "pRedBC_IcmsEfet",
    "vBC_ICMSEfet", "pICMSEfet",      "vICMSEfet",     "motDesonICMS", "vDesonICMS",
    "vICMSDif",     "pICMSDIF",       "vICMSOp",       "pBCop",        "vBC_UFDest",
    "pICMSUFDest",  "vICMSUFDest",    "vBC_FCPUFDest", "pFCPUFDest",   "vFCPUFDest",
    "pICMSinter",   "pICMSinterPart", "vICMSUFRem",    "pCredSN",      "vCredIcmsSN",
    "pST"};

// The ICMS group (Orig and OP_ICMS to pST) of a new item.
void grupoIcms(Item& item, const Recordset& I, const QString& cRT)
{
    // The three branches put the same set of columns and differ only in the values. That keeps
    // later lookups such as s["vBC_ICMS"] valid whatever the inbound CFOP was.
    item.por("Orig", I["orig"]);
    const ClasseCfop k = classe(I["CFOP"]);
    if (k == ClasseCfop::Copia) {
        // the inbound figures, with the base and the ICMS of one whole unit
        const auto vUnCom = decimalOuNada(I["vUnCom"]);
        const auto pICMS = decimalOuNada(I["pICMS"]);
        item.por("OP_ICMS", QStringLiteral("S"));
        item.por("IDcstICMS", I["IDcstICMS"]);
        for (const char* c : ICMS_COPIADOS) {
            const QString nome = QString::fromLatin1(c);
            if (nome == QLatin1String("vBC_ICMS")) item.por(c, numeroOuNulo(vUnCom));
            else if (nome == QLatin1String("vICMS"))
                item.por(c, vUnCom && pICMS ? Valor(quatro((*vUnCom * *pICMS).dividido(Decimal(100), 10))) : Valor());
            else if (nome == QLatin1String("OP_IST"))
                item.por(c, I["OP_IST"].ehNulo() ? Valor(QStringLiteral("N")) : I["OP_IST"]);
            else item.por(c, I[c]);
        }
        return;
    }
    if (k == ClasseCfop::Outro) {
        item.por("OP_ICMS", QStringLiteral("S"));
        const QString cfop = I["CFOP"].textoBruto();
        Valor cst;
        // The tax situation depends on the issuer's cRT first: 1 or 2 gives "5" whatever came in.
        // For 3 the inbound situation wins, and the CFOP decides only when that is Null: 5.915
        // gives "12", 6.901 gives "15", any other leaves Null, as does any other cRT.
        if (umDe(cRT, {"1", "2"})) cst = QStringLiteral("5");
        else if (cRT == QLatin1String("3")) {
            if (!I["IDcstICMS"].ehNulo()) cst = I["IDcstICMS"];
            else if (umDe(cfop, {"5.915", "5.916", "5915", "5916"})) cst = QStringLiteral("12");
            else if (umDe(cfop, {"5.901", "6.901", "5901", "6901"})) cst = QStringLiteral("15");
        }
        item.por("IDcstICMS", cst);
        // No ICMS figure is carried over in this class, but the columns are still put as Null so
        // that the item has its full column list.
        for (const char* c : ICMS_COPIADOS)
            item.por(c, QString::fromLatin1(c) == QLatin1String("OP_IST") ? Valor(QStringLiteral("N")) : Valor());
        return;
    }
    // Without an inbound CFOP the group is switched off with "N" and no tax situation is chosen.
    item.por("OP_ICMS", QStringLiteral("N"));
    item.por("IDcstICMS", Valor());
    for (const char* c : ICMS_COPIADOS)
        item.por(c, QString::fromLatin1(c) == QLatin1String("OP_IST") ? Valor(QStringLiteral("N")) : Valor());
}

const char* const IPI[] = {"OP_IPI", "IDcstIPI", "vBC_IPI", "pIPI",  "vIPI",    "clEnq",   "CNPJprod", "cSelo",
                           "qSelo",  "cEnq",     "vUnid",   "qUnid", "vIPIDev", "pIPIDev", "CALC_IPI", "Tipo_IPI"};

// The PIS or COFINS group: its flag, its tax situation and the twelve copied columns.
void grupoContribuicao(Item& item, const Recordset& I, const char* flag, const char* cst,
                       std::initializer_list<const char*> copiados)
{
    // PIS and COFINS follow one pattern, so the caller names the columns. With an inbound 5.949
    // the situation and figures are copied; with another CFOP the flag is still "S" but the
    // figures are Null, with situation "7" for 5.901 and 6.901 and "8" for the rest; without a
    // CFOP the flag is "N".
    const ClasseCfop k = classe(I["CFOP"]);
    item.por(flag, k == ClasseCfop::Nenhum ? QStringLiteral("N") : QStringLiteral("S"));
    if (k == ClasseCfop::Copia) item.por(cst, I[cst]);
    else if (k == ClasseCfop::Outro)
        item.por(cst, umDe(I["CFOP"].textoBruto(), {"5.901", "5901", "6901", "6.901"}) ? QStringLiteral("7")
                                                                                       : QStringLiteral("8"));
    else item.por(cst, Valor());
    for (const char* c : copiados) item.por(c, k == ClasseCfop::Copia ? I[c] : Valor());
}

// The IPI, PIS and COFINS groups of a new item; answers the unit's IPI (the inbound one of a
// copied unit, else 0).
Decimal gruposIpiPisCofins(Item& item, const Recordset& I)
{
    const bool copia = classe(I["CFOP"]) == ClasseCfop::Copia;
    Decimal ipi;
    for (const char* c : IPI) item.por(c, copia ? I[c] : Valor());
    if (copia && !I["vIPI"].ehNulo()) ipi = I["vIPI"].decimal();
    grupoContribuicao(item, I, "OP_PIS", "IDcstPIS",
                      {"CALC_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd_PIS", "VAliqProd_PIS", "CALC_PisST", "vBC_PISST",
                       "vPISST", "pPISST", "qBCProd_PISST", "VAliqProd_PISST"});
    grupoContribuicao(
        item, I, "OP_COFINS", "IDcstCOFINS",
        {"CALC_Cofins", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS", "VAliqProd_COFINS", "CALC_CofinsST",
         "vBC_COFINSST", "vCOFINSST", "pCOFINSST", "qBCProd_COFINSST", "VAliqProd_COFINSST"});
    return ipi;
}

// The tributary quantity of one unit: 1 when the commercial and tributary units are the same,
// else the inbound ratio, 1 where it cannot be formed; nothing without both units.
std::optional<Decimal> quantidadeTributavel(const Recordset& I)
{
    if (I["uTRIB"].ehNulo() || I["uCOM"].ehNulo()) return std::nullopt;
    // Equal units answer 1 before the quantities are looked at, so a Null quantity does no harm
    // there. The comparison is on the exact text: "UN" and "un" count as different units and go on
    // to the ratio.
    if (I["uCOM"].textoBruto() == I["uTRIB"].textoBruto()) return Decimal(1);
    if (I["qTrib"].ehNulo() || I["qCom"].ehNulo() || I["qCom"].decimal().zero()) return Decimal(1);
    // An inbound row of 7 tributary for 3 commercial units gives 2.3333 per unit. The zero divisor
    // was already caught by the line above.
    return I["qTrib"].decimal().dividido(I["qCom"].decimal(), 4, Arredondamento::MetadeAcima);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The step log

long long GRAVAR_ZXTEMP_LOG_PSE_RMX(const PassoLogRmx& p)
{
    // The clock is read once, since the row is found again by its date and time: a second reading
    // could differ from what was inserted.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const QString hoje = momento.dataIso();
    const QDate data = QDate::fromString(p.DT_DF.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A date that is not in the form dd/MM/yyyy is not refused; today's date is stored in its
    // place.
    const QString dataDf = data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) : hoje;
    const QString hora = momento.horaTexto();
    // the invoice number typed: none is 0, a text that is no number is refused before any row
    const long long nrDf = regras::inteiroOuZero(p.NR_DF);
    const Valor idtrs = regras::chaveDeBusca(p.IDtRS), crs = regras::chaveDeBusca(p.CRS);

    // The log lives on its own connection, not on the one used for the staging.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_LOG"));
    G_SQL = QStringLiteral(
        "INSERT INTO zxtemp_log_pse_rmx (nLOG, nLOGPSE, cCUMRD, IDtRS, CRS, NR_DF, DT_DF, CUS, DT_EM, "
        "HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {p.nLOG, p.nLOGPSE, p.cCUMRD, idtrs, crs, nrDf, dataDf, p.CUS, hoje, hora});
    // the table has no key of its own: the row is found again by what was written
    G_SQL = QStringLiteral(
        "SELECT nLOG FROM zxtemp_log_pse_rmx WHERE SIT_REG = 'E' AND DT_EM = ? AND DT_DF = ? "
        "AND HR_EM = ? AND nLOG = ? AND nLOGPSE = ? AND cCUMRD = ? AND IDtRS <=> ? AND CRS <=> ? "
        "AND CUS = ?");
    // The order must follow the placeholders of the query above. IDtRS and CRS are compared with
    // <=> because they may be Null, and a plain = does not match a Null in SQL.
    Parametros v{hoje, dataDf, hora, p.nLOG, p.nLOGPSE, p.cCUMRD, idtrs, crs, p.CUS};
    // A blank invoice number was stored as 0 and is left out of the search; a typed one is added
    // as the last condition, so its value must also be the last parameter.
    if (!p.NR_DF.trimmed().isEmpty()) {
        G_SQL += QStringLiteral(" AND NR_DF = ?");
        v.push_back(nrDf);
    }
    G_SQL += QStringLiteral(" LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, v);
    // Answers the log number when the row is found again and 0 when it is not, so the caller can
    // tell whether the step was recorded.
    return rs.eof() ? 0 : rs["nLOG"].inteiro();
}

// ---------------------------------------------------------------------------------------------
// Serial list and return CFOP

QString TEXTO_SERIAL_PRODUTO(const std::vector<UnidadeEnvio>& unidades, const QString& IDtSERIALPROD, long long CODPROD)
{
    QString lista;
    for (const UnidadeEnvio& u : unidades) {
        const auto produto = regras::inteiro(u.CODPROD);
        // A unit whose product is not a whole number is left out, as is one of another product.
        if (!produto || *produto != CODPROD) continue;
        const QString& id = IDtSERIALPROD == QLatin1String("C")   ? u.SERIAL_CLIENTE
                            : IDtSERIALPROD == QLatin1String("S") ? u.SERIE
                                                                  : u.CTRLI;
        // The dash goes before each serial, the first included: with "S", units S1 and S2 give
        // "Numero de Serie do(s) Produto(s) .:-S1-S2". With no matching unit only the caption is
        // left.
        lista += QStringLiteral("-") + id;
    }
    const QString legenda = IDtSERIALPROD == QLatin1String("C") ? QStringLiteral("Serial Cliente do(s) Produto(s) .:")
                            : IDtSERIALPROD == QLatin1String("S")
                                ? QStringLiteral("Numero de Serie do(s) Produto(s) .:")
                                : QStringLiteral("Ctrl Interno do(s) Produto(s) .:");
    return legenda + lista;
}

std::optional<QString> CFOP_RETORNO(const std::optional<QString>& CFOP_ENTRADA, const QString& SIT_ITEM,
                                    const QString& StDev, const QString& UF_Orig, const QString& UF_Dest)
{
    // Maps the inbound CFOP to that of the return. Codes are accepted with or without the dot and
    // answered without it; no inbound CFOP gives no return CFOP, which the staging stores as Null.
    if (!CFOP_ENTRADA) return std::nullopt;
    const QString& c = *CFOP_ENTRADA;
    if (umDe(c, {"5.949", "5949"})) return QStringLiteral("5949");
    if (umDe(c, {"6.949", "6949"})) return QStringLiteral("6949");
    if (umDe(c, {"5.915", "5915"})) return QStringLiteral("5916");
    if (umDe(c, {"6.915", "6915"})) return QStringLiteral("6916");
    if (umDe(c, {"5.901", "5901"})) {
        // Within the state a divergent unit keeps 5902 only when StDev is 7; with another StDev it
        // gets 5903, as does any situation other than OK.
        if (SIT_ITEM == QLatin1String("OK")) return QStringLiteral("5902");
        if (SIT_ITEM == QLatin1String("DIVERGENTE") && StDev == QLatin1String("7")) return QStringLiteral("5902");
        return QStringLiteral("5903");
    }
    // Between states StDev is not consulted: OK and DIVERGENTE both give 6902.
    if (umDe(c, {"6.901", "6901"}))
        return umDe(SIT_ITEM, {"OK", "DIVERGENTE"}) ? QStringLiteral("6902") : QStringLiteral("6903");
    // Any other code, an empty text included, falls back on the route: the same state gives 5916,
    // different states 6916. The two states are compared as text, so both must be written the same
    // way.
    return UF_Orig == UF_Dest ? QStringLiteral("5916") : QStringLiteral("6916");
}

// ---------------------------------------------------------------------------------------------
// The staging

bool FRETE_NA_NOTA(const QString& MODFRETE, const QString& cFRETE)
{
    const auto modalidade = regras::inteiro(MODFRETE);
    // A freight mode that is not a number keeps the freight on the note.
    if (!modalidade) return true;
    const auto eh = [](const std::optional<long long>& valor, plataforma::Codigo codigo) {
        // An empty optional equals no code, so with the recipient's mode an unreadable cFRETE does
        // not match the carrier and the freight stays on the note.
        return valor == codigo.valor();
    };
    if (eh(modalidade, MODFRETE_SEM_FRETE) || eh(modalidade, MODFRETE_EMITENTE)) return false;
    return !(eh(modalidade, MODFRETE_DESTINATARIO) && eh(regras::inteiro(cFRETE), FRETE_TRANSPORTADORA));
}

std::vector<FaturamentoUnidade> FATURAMENTO_DAS_UNIDADES(const QStringList& ordens, bool travar)
{
    // A row lock ends with its transaction. Without an open unit of work the lock would be gone
    // before the caller could rely on the values, so the call is refused instead.
    if (travar && !plataforma::db::UnidadeTrabalho::aberta())
        throw plataforma::ErroExecucao(3219, "The billed values are locked only inside a unit of work");
    std::vector<FaturamentoUnidade> r;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The answer has one entry per order, in the order given; an order without a billed document
    // keeps its place with empty values, and a repeated order is read again.
    for (const QString& os : ordens) r.push_back({os, lerFaturamento(os, travar).valores()});
    return r;
}

namespace {

// The billing row beside item `numero` of product `codprod`, opened with one unit's values.
ItemFaturado faturadoDe(long long numero, const QString& codprod, const QString& produto, const Faturamento& f,
                        const Decimal& total)
{
    ItemFaturado fat;
    fat.numero = numero;
    const auto codigo = regras::inteiro(codprod);
    // The column gets the product as a number, or Null when it is none, while `produto` keeps the
    // unit's own text for mesmoProduto to compare.
    fat.CODPROD = codigo ? Valor(*codigo) : Valor();
    fat.produto = produto;
    fat.vFrete = f.vFrete;
    fat.vSeguro = f.vSeguro;
    fat.vDesc = f.vDesc;
    fat.vOutros = f.vOutros;
    fat.vVDA = f.vVda;
    fat.vServ = f.vServ;
    fat.vFAT = f.vFat;
    fat.vNF = total;
    return fat;
}

}  // namespace

ResultadoItensRmx GRAVAR_ZXTEMP_RMX(const std::vector<UnidadeEnvio>& unidades, const ContextoItensRmx& c)
{
    // One reading of the clock serves the whole call, so the rows of one staging share the same
    // date and time.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    ResultadoItensRmx r;
    r.SERIALPROD = c.SERIALPROD;
    const QString hoje = momento.dataIso();
    const QString hora = momento.horaTexto();
    const Valor cus = regras::chaveDeBusca(c.CUS);
    const Valor id = c.IDRMX ? Valor(c.IDRMX) : Valor();
    // The rate is looked up only for pre-notes 4 and 7 of an issuer with cRT 3; in other cases
    // r.pIcms is left untouched and a missing NCM goes unnoticed.
    const bool casoAliquota = umDe(c.PRNF, {"4", "7"}) && c.cRT == QLatin1String("3");
    const bool freteNaNota = FRETE_NA_NOTA(c.MODFRETE, c.cFRETE);

    // the items and their billing rows, computed in order: every decision reads the units before
    std::vector<Item> itens;
    std::vector<ItemFaturado> faturados;
    long long contador = 0;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        for (std::size_t linha = 0; linha < unidades.size(); ++linha) {
            const UnidadeEnvio& u = unidades[linha];
            // Points into `itens`, so it holds only until the next push_back. That is respected
            // because it is set afresh for each unit, and the branch that uses it ends before a
            // new item is appended.
            Item* staged = nullptr;
            if (linha > 0)
                for (Item& i : itens)
                    if (mesmoProduto(i.CODPROD, u.CODPROD)) {
                        staged = &i;
                        break;
                    }
            // Runs once per product as long as its item gets staged. A missing NCM is counted and
            // told to the user, but the unit is still staged.
            if (!staged && casoAliquota) {
                if (u.NCM.trimmed().isEmpty()) {
                    ++r.semNcm;
                    plataforma::ui::mensagem(
                        QStringLiteral("PROBLEMA COM O CADASTRO DO PRODUTO NÃO FOI LOCALIZADO O NCM"));
                } else {
                    const auto ncm = regras::inteiro(u.NCM);
                    const fiscal::AliquotaIcms a =
                        fiscal::BUSCAR_ALIQUOTA_ICMS_UF(c.UF_Orig, c.UF_Dest, ncm.value_or(0),
                                                        regras::inteiro(u.ORIG).value_or(0), QStringLiteral("N"));
                    // Overwritten by each lookup: with several products the result carries the
                    // rate of the last one looked up.
                    r.pIcms = plataforma::texto::textoNumero(a.aliquota);
                }
            }

            // the unit's own billed values: nothing billed adds nothing; a freight the note does not
            // carry is no part of its items nor of their totals
            Faturamento f = lerFaturamento(u.NR_OS);
            if (f.encontrado) r.faturado = f.rotulos;
            // Must stay ahead of the next line: the result keeps the values as billed, freight
            // included, which makes them comparable with what FATURAMENTO_DAS_UNIDADES reads again
            // later.
            r.faturamentos.push_back({u.NR_OS, f.valores()});
            if (!freteNaNota) f.vFrete = f.vSeguro = Decimal();
            const Decimal faturado = f.vFat;

            G_SQL = QStringLiteral(
                "SELECT A.*, Z.STATUS FROM FISCAL_ARQLF_RELNOTA A "
                "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE A.IDpRnf = ?");
            const Recordset I = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(u.IDpRnf)});
            // The unit's billed values are already in r.faturamentos by now, but they enter no
            // item and no billing row.
            if (I.eof()) continue;  // no inbound item: the unit takes no item number
            // Counts units, not items, since further units of a staged product also advance it:
            // units of products A, A and B give items numbered 1 and 3.
            ++contador;
            const auto vUnCom = decimalOuNada(I["vUnCom"]);
            // The zero stands in only for the totals; the item's vUnCom and vPROD stay Null when
            // the inbound price is Null.
            const Decimal valorProduto = vUnCom.value_or(Decimal());
            const bool copia = classe(I["CFOP"]) == ClasseCfop::Copia;

            if (staged) {
                // a further unit of the product: the item grows, by this unit's inbound figures
                Item& s = *staged;
                // One entry of `unidades` is one physical unit, so the quantity grows by 1 even if
                // the inbound row shows a qCom of 5.
                if (!I["qCom"].ehNulo()) s["qCom"] = numeroOuNulo(somado(decimalOuNada(s["qCom"]), Decimal(1)));
                if (!I["qTrib"].ehNulo())
                    if (const auto q = quantidadeTributavel(I))
                        s["qTrib"] = numeroOuNulo(somado(decimalOuNada(s["qTrib"]), *q));
                if (vUnCom) s["vPROD"] = numeroOuNulo(somado(decimalOuNada(s["vPROD"]), *vUnCom));
                if (!I["vNF"].ehNulo()) s["vNF"] = numeroOuNulo(somado(decimalOuNada(s["vNF"]), valorProduto));
                // Base and tax grow only for a copied unit, each by this unit's own price and
                // rate. A first unit of 100.00 at 18 % and a second alike take the base from 100
                // to 200 and the ICMS from 18 to 36. An item whose column started as Null stays
                // Null.
                if (copia && !I["vBC_ICMS"].ehNulo() && vUnCom)
                    s["vBC_ICMS"] = numeroOuNulo(somado(decimalOuNada(s["vBC_ICMS"]), *vUnCom));
                if (copia && !I["vICMS"].ehNulo() && vUnCom && !I["pICMS"].ehNulo())
                    s["vICMS"] = numeroOuNulo(
                        somado(decimalOuNada(s["vICMS"]), (*vUnCom * I["pICMS"].decimal()).dividido(Decimal(100), 10)));
                if (copia && !I["vBC_IPI"].ehNulo())
                    s["vBC_IPI"] = numeroOuNulo(somado(decimalOuNada(s["vBC_IPI"]), I["vBC_IPI"].decimal()));
                // What this unit adds to the billed total of its product: vFat 500, freight 20,
                // insurance 5, other 0 and discount 25 give 500.
                const Decimal total = quatro(faturado + f.vFrete + f.vSeguro + f.vOutros - f.vDesc);
                // From here to the end of the block this name hides the function somado, so
                // additions that call the function have to stay above.
                bool somado = false;
                for (ItemFaturado& fat : faturados) {
                    if (!mesmoProduto(fat.produto, u.CODPROD)) continue;
                    const auto mais = [](std::optional<Decimal>& campo, const Decimal& valor) {
                        if (campo) campo = quatro(*campo + valor);
                    };
                    mais(fat.vVDA, f.vVda);
                    mais(fat.vServ, f.vServ);
                    mais(fat.vFAT, f.vFat);
                    mais(fat.vFrete, f.vFrete);
                    mais(fat.vSeguro, f.vSeguro);
                    mais(fat.vOutros, f.vOutros);
                    mais(fat.vDesc, f.vDesc);
                    mais(fat.vNF, total);
                    somado = true;
                    break;
                }
                // the product's first unit billed nothing, so its item has no billing row yet: this
                // unit's values open it (dropped, they would leave the note short of what was billed)
                if (!somado && !total.zero())
                    faturados.push_back(faturadoDe(s.numero, s.CODPROD, u.CODPROD, f, total));
                continue;
            }

            // a new item
            Item n;
            n.numero = contador;
            n.CODPROD = I["CODPROD"].textoBruto();
            n.cfop5949 = copia;
            n.por("IDrmx", id);
            n.por("ITEM", contador);
            n.por("OP_CTRL", c.PSE == PSE_ENVIAR_EMBALAGEM.texto() ? Valor(QStringLiteral("RETORNO")) : Valor());
            // Changes the result's SERIALPROD, not a local copy: once switched on it holds for the
            // following items and is handed back to the caller. It takes effect only when at least
            // one item is staged.
            if (c.IBM == QLatin1String("S") && umDe(c.PRNF, {"11", "2", "4", "3"})) r.SERIALPROD = QStringLiteral("S");
            const auto codprod = regras::inteiro(n.CODPROD);
            // The serial list is built from all the units of the shipment while the item is
            // opened, so units that join the item later are already in it.
            n.por("infAdProd", r.SERIALPROD == QLatin1String("S")
                                   ? Valor(TEXTO_SERIAL_PRODUTO(unidades, c.IDtSERIALPROD, codprod.value_or(0)))
                                   : Valor());
            n.por("PN_CLIENTE", regras::textoOuNulo(u.PN_CLIENTE));
            n.por("CODPROD", codprod ? Valor(*codprod) : Valor());
            n.por("cProd", c.PARTCOD == QLatin1String("S") ? u.PN_CLIENTE : u.CODIGO);
            n.por("xProd", regras::textoOuNulo(u.NOME_PRODUTO));
            for (const char* campo : {"cEan", "cEanTrib", "NCM", "EXTIPI", "NVE", "CEST", "indEscala", "CNPJFab",
                                      "cBenef", "GENERO", "IdTITEN", "Rastro"})
                n.por(campo, I[campo].ehNulo() ? Valor() : Valor(I[campo].textoBruto()));
            const std::optional<QString> cfopEntrada =
                I["CFOP"].ehNulo() ? std::nullopt : std::optional<QString>(I["CFOP"].textoBruto());
            const auto cfop = CFOP_RETORNO(cfopEntrada, c.SIT_ITEM, c.StDev, c.UF_Orig, c.UF_Dest);
            n.por("CFOP", cfop ? Valor(*cfop) : Valor());
            n.por("uCOM", I["uCOM"]);
            // Matches the step of 1 that each further unit adds; starting from the inbound
            // quantity would count units twice.
            n.por("qCom", Decimal(1));
            n.por("vUnCom", numeroOuNulo(vUnCom));
            n.por("vPROD", numeroOuNulo(vUnCom ? std::optional<Decimal>(quatro(*vUnCom)) : std::nullopt));
            n.por("uTRIB", I["uTRIB"]);
            n.por("qTrib", numeroOuNulo(quantidadeTributavel(I)));
            n.por("vUnTrib", I["vUnTrib"].ehNulo() ? Valor() : Valor(I["vUnTrib"].decimal()));
            n.por("vFRETE", f.vFrete);
            n.por("vSeguro", f.vSeguro);
            n.por("vDESC", f.vDesc);
            n.por("vOUTROS", f.vOutros);
            n.por("indtot", QStringLiteral("1"));
            n.por("xped", Valor());
            grupoIcms(n, I, c.cRT);
            const Decimal ipi = gruposIpiPisCofins(n, I);
            n.por("vAbtTrib", Valor());
            n.por("vTrib", Valor());
            n.por("EnfAMCV", QStringLiteral("N"));
            // A price of 1000 with freight 30, insurance 0, other 0 and discount 50 gives 980. The
            // freight and insurance are already zero here when FRETE_NA_NOTA says the note does
            // not carry them.
            n.por("vNF", quatro(valorProduto + f.vFrete + f.vSeguro + f.vOutros - f.vDesc));
            n.por("CUS", cus);
            n.por("DT_EM", hoje);
            n.por("HR_EM", hora);
            n.por("SIT_REG", QStringLiteral("E"));
            // The item must be complete before this point, as `n` is moved from; that is why the
            // billing row below takes the product from itens.back().
            itens.push_back(std::move(n));

            const Decimal total = quatro(faturado + f.vFrete + f.vSeguro + f.vOutros + ipi - f.vDesc);
            // The row opens only for a total other than zero. If a later unit of the product has
            // one, the branch for staged items opens the row then.
            if (!total.zero()) faturados.push_back(faturadoDe(contador, itens.back().CODPROD, u.CODPROD, f, total));
        }
    }

    // the work id's rows rewritten at once
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("DELETE FROM zxtemp_rmx WHERE IDrmx = ?");
    G_CONEXAO.executar(G_SQL, {id});
    G_SQL = QStringLiteral("DELETE FROM zxtemp_rmx_fat WHERE IDrmx = ?");
    G_CONEXAO.executar(G_SQL, {id});
    for (const Item& i : itens) {
        QStringList nomes, marcas;
        Parametros valores;
        for (const auto& [nome, valor] : i.colunas) {
            // A column name cannot be a parameter, so it goes into the statement text through
            // identificador, while the values go through placeholders. Names, marks and values are
            // filled in the same pass and so keep the same order.
            nomes << plataforma::db::identificador(nome);
            marcas << QStringLiteral("?");
            valores.push_back(valor);
        }
        G_SQL = QStringLiteral("INSERT INTO zxtemp_rmx (%1) VALUES (%2)")
                    .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        G_CONEXAO.executar(G_SQL, valores);
    }
    for (const ItemFaturado& f : faturados) {
        G_SQL = QStringLiteral(
            "INSERT INTO zxtemp_rmx_fat (IDrmx, ITEM, CODPROD, vFrete, vSeguro, vDesc, vOutros, vVDA, "
            "vServ, vFAT, vNF, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, 'E')");
        // The parameters follow the column list above one for one; SIT_REG is the literal 'E' and
        // takes none.
        G_CONEXAO.executar(G_SQL, {id, f.numero, f.CODPROD, numeroOuNulo(f.vFrete), numeroOuNulo(f.vSeguro),
                                   numeroOuNulo(f.vDesc), numeroOuNulo(f.vOutros), numeroOuNulo(f.vVDA),
                                   numeroOuNulo(f.vServ), numeroOuNulo(f.vFAT), numeroOuNulo(f.vNF), cus, hoje, hora});
    }
    unidade.commit();
    // The number of items, which can be lower than the highest item number: units A, A and B give
    // 2 items, the last numbered 3.
    r.itens = static_cast<long long>(itens.size());
    return r;
}

// ---------------------------------------------------------------------------------------------
// The preview

namespace {

// The 37 cells of an item row of the invoice-item grid (the preview and the stored items of a
// protocol show the same), column 1 the row's identifier `id`.
QStringList celulasDoItem(const Recordset& rs, const char* id)
{
    // The grid finds its cells by position, counting from 0, so a new cell in the middle would
    // shift the ones after it.
    const auto texto = [&rs](const char* c) { return rs[QLatin1String(c)].texto(); };
    const auto formato = [&rs](const char* c, const char* mascara) {
        const Valor& v = rs[QLatin1String(c)];
        // A Null gives an empty cell, while a stored zero is shown formatted.
        return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QString::fromLatin1(mascara));
    };
    const char* const D2 = "##,###,##0.00";
    const char* const D4 = "##,###,##0.0000";
    QStringList c;
    c << texto("Item") << texto(id) << texto("CODIGO") << texto("NOME_PRODUTO") << texto("PN_CLIENTE") << texto("qCom")
      << texto("uCOM") << texto("qTrib") << texto("uTRIB") << texto("NCM") << formato("vUnCom", D4)
      << formato("vProd", D2) << formato("vFrete", D2) << formato("vSeguro", D2) << formato("vDesc", D2)
      << formato("vOutros", D2) << formato("vIPI", D4) << formato("vIST", D4) << formato("vNF", D4)
      << formato("vUnTrib", D4) << texto("infAdProd") << texto("CODPROD") << texto("EXTIPI_PRODUTO")
      << texto("CEST_PRODUTO") << texto("GENERO_PRODUTO") << texto("TITEN") << texto("ORIG_PRODUTO") << texto("INDTOT")
      << texto("XPED") << texto("NitemPed") << texto("cEan") << texto("indEscala") << texto("CNPJFab")
      << texto("cBenef") << texto("Rastro") << texto("CFOP") << texto("NVE");
    return c;
}

// The item columns with the product's master data the grid shows.
QString consultaItens(const char* tabela, const char* filtro, const QString& ordem)
{
    // The item has columns of its own for EXTIPI, CEST, GENERO and orig, so the product's are
    // given aliases to keep the two apart in A.*. The left joins keep an item whose product is not
    // in the master data. Table, filter and order enter the text as they come, so callers must
    // pass fixed texts and leave values to the placeholder.
    return QStringLiteral(
               "SELECT A.*, P.CODIGO, P.NOME_PRODUTO, P.EXTIPI AS EXTIPI_PRODUTO, P.CEST AS CEST_PRODUTO, "
               "P.GENERO AS GENERO_PRODUTO, P.orig AS ORIG_PRODUTO, P1.TITEN FROM %1 AS A "
               "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
               "LEFT JOIN fiscalztr_sped_tipoitem AS P1 ON P1.IdTITEN = P.IdTITEN "
               "WHERE %2 ORDER BY %3")
        .arg(QLatin1String(tabela), QLatin1String(filtro), ordem);
}

}  // namespace

PreviewRmx LER_ITENS_RMX(long long IDRMX, const QString& PRNF)
{
    PreviewRmx p;
    fiscal::TotaisPrenota& t = p.totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = consultaItens("zxtemp_rmx", "A.IDrmx = ?", QStringLiteral("A.Item"));
    Recordset rs = G_CONEXAO.consultar(G_SQL, {IDRMX});
    // Nulls are skipped, so a total is the sum of what is present and stays 0 when no row has a
    // value. It reads the row `rs` stands on, so it must be called inside the loop.
    const auto somar = [&rs](Decimal& soma, const char* c) {
        if (!rs[QLatin1String(c)].ehNulo()) soma += rs[QLatin1String(c)].decimal();
    };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        p.linhas.push_back({celulasDoItem(rs, "IDrmx")});
        somar(p.unidades, "qCom");
        somar(t.vProd, "vProd");
        somar(t.vFrete, "vFrete");
        somar(t.vSeguro, "vSeguro");
        somar(t.vDesc, "vDesc");
        somar(t.vOutros, "vOutros");
        somar(t.vBCICMS, "vBC_ICMS");
        somar(t.vICMS, "vICMS");
        somar(t.vICMSDeson, "vDesonICMS");
        somar(t.vBCIST, "vBC_IST");
        somar(t.vIST, "vIST");
        somar(t.vBCPis, "vBC_PIS");
        somar(t.vPis, "vPIS");
        somar(t.vPisST, "vPISST");
        somar(t.vBCCofins, "vBC_COFINS");
        somar(t.vCofins, "vCOFINS");
        somar(t.vCofinsST, "vCOFINSST");
        somar(t.vIPI, "vIPI");
    }
    // Billed services, sales and totals are summed from the billing rows, not from the items; an
    // item without such a row adds nothing here.
    G_SQL = QStringLiteral("SELECT vServ, vVda, vFat FROM zxtemp_rmx_fat WHERE IDrmx = ?");
    Recordset fat = G_CONEXAO.consultar(G_SQL, {IDRMX});
    for (fat.moveFirst(); !fat.eof(); fat.moveNext()) {
        if (!fat["vServ"].ehNulo()) p.vServ += fat["vServ"].decimal();
        if (!fat["vVda"].ehNulo()) p.vVda += fat["vVda"].decimal();
        if (!fat["vFat"].ehNulo()) p.vFat += fat["vFat"].decimal();
    }
    // Starts from the billed total, whereas t.vNF below starts from the products. With vFat 500,
    // IST 0, IPI 10, freight 20, insurance 5, other 0 and discount 35 the revenue is 500.
    p.vRECEITA = p.vFat + t.vIST + t.vIPI + t.vFrete + t.vSeguro + t.vOutros - t.vDesc;
    t.vIImport = Decimal();
    t.vTrib = t.vIPI + t.vIST + t.vCofins + t.vICMS + t.vPis;
    t.vAbtTrib = t.vICMSDeson;
    t.vNF = t.vProd + t.vIST + t.vFrete + t.vSeguro + t.vOutros - t.vDesc;
    // Pre-note 7 also carries the services and sales: products that come to 1000 with 200 of
    // services and 300 of sales make a note of 1500.
    if (PRNF == QLatin1String("7")) t.vNF += p.vServ + p.vVda;
    return p;
}

Decimal SERVICOS_E_VENDAS_NA_NOTA(const QString& PRNF, const Decimal& vServ, const Decimal& vVda)
{
    // Answers zero for the other pre-notes, so a caller can add the result without testing the
    // type: services of 200 and sales of 300 give 500 or 0.
    return PRNF == PRNF_RETORNO_INDUSTRIALIZACAO.texto() ? vServ + vVda : Decimal();
}

ItensProtocoloRmx LER_ITENS_PROTOCOLO_RMX(long long RMX)
{
    // The sum of units is rounded after each row and carried on as a whole number, so the order of
    // rounding matters: two rows of 1.5 go from 0 to 2, then from 3.5 to 4, not to 3.
    ItensProtocoloRmx r;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the item number is stored as text: items 10 and up come after 9
    G_SQL =
        consultaItens("DEREC_RMX_ARQPEDIDO", "A.RMX = ?", QStringLiteral("CAST(A.Item AS SIGNED), A.Item, A.IDpRMX"));
    // Items with equal numbers are ordered by their text and then by IDpRMX, so repeated reads
    // list the rows in the same order.
    Recordset rs = G_CONEXAO.consultar(G_SQL, {RMX});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        r.linhas.push_back({celulasDoItem(rs, "IDpRMX")});
        // each sum a whole number, a half to the even neighbour
        if (!rs["qCom"].ehNulo())
            r.unidades = (Decimal(r.unidades) + rs["qCom"].decimal()).paraInteiro(Arredondamento::MetadePar);
    }
    return r;
}

std::vector<UnidadeEnvio> UNIDADES_DO_ENVIO(const LinhasRmx& linhas, bool soMarcadas)
{
    using namespace coluna_unidade;
    std::vector<UnidadeEnvio> r;
    for (const LinhaRmx& l : linhas) {
        // Without `soMarcadas` the ticks are ignored and each line becomes a unit; the order of
        // the grid is kept, and with it the item numbers the staging gives.
        if (soMarcadas && !MARCADA(l)) continue;
        const auto c = [&l](int coluna) { return l.celula(coluna); };
        // The fields are filled by position, so this list must follow the order in which
        // UnidadeEnvio declares them; a swap of two texts would still compile and put, say, a
        // serial in the place of a service order.
        r.push_back({c(CODIGO), c(NOME_PRODUTO), c(PN_CLIENTE), c(NR_OS), c(SERIE), c(CTRLI), c(SERIAL_CLIENTE),
                     c(CODPROD), c(NCM), c(ORIG), c(IDpRnf), c(vNFE), c(PN_DIVERGE), c(SIT_ITEM)});
    }
    return r;
}

}  // namespace billing
