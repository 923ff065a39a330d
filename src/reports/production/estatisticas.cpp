// The production statistics: classifiers, collectors, the deadline update and the summary rows.

#include "estatisticas.h"

#include "reports/condicoes.h"
#include "reports/periodo.h"

#include "services/meridano.h"
#include "services/retorno_os.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"

#include <cstring>
#include <optional>
#include <stdexcept>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

// A name belongs to a counter by position alone: entry i is the column of the enumerator with
// value i. An enumerator added or moved in EntrouMes needs the same change here.
const char* const COLUNAS_ENTROUMES[] = {"QTDENVREP",
                                         "QTDENVREP_RP",
                                         "QTDENVREP_GSV",
                                         "QTDENVREPDEV",
                                         "QTDENVREPDEV_RP",
                                         "QTDENVREPDEV_RPGOODOK",
                                         "QTDENVREPDEV_RPOKSDEF",
                                         "QTDENVREPDEV_RPOK",
                                         "QTDENVREPDEV_RPOKORCA",
                                         "QTDENVREPDEV_RPPERDA",
                                         "QTDENVREPDEV_DIVID",
                                         "QTDENVREPDEV_SCRAP",
                                         "QTDENVREPDEV_BAD",
                                         "QTDENVREPDEV_GSV",
                                         "QTDENVREPDEV_GSVGOODOK",
                                         "QTDENVREPDEV_GSVNDF",
                                         "QTDENVREPDEV_GSVGAR",
                                         "QTDENVREPDEV_GSVPERDA",
                                         "QTDENVREPPDTE",
                                         "QTDENVREPPDTE_RECOM",
                                         "QTDENVREPPDTE_GARANTIA"};
// Checks the number of names, not their order: two swapped names would still build and store each
// count in the other's column.
static_assert(std::size(COLUNAS_ENTROUMES) == static_cast<std::size_t>(EntrouMes::N));

const char* const COLUNAS_PENDTE[] = {
    "VQTFS",           "VQTFS_NPRAZO",  "VQTFS_FPRAZO", "VQTFS_RPNPRAZO", "VQTFS_RPFPRAZO", "VQTFS_GSVNPRAZO",
    "VQTFS_GSVFPRAZO", "VQTFS_RP",      "VQTFS_GSV",    "VQTFS_RPGOODOK", "VQTFS_RPOK",     "VQTFS_RPOKORCA",
    "VQTFS_ORCA",      "VQTFS_RPPERDA", "VQTFS_DIVID",  "VQTFS_SCRAP",    "VQTFS_BAD",      "VQTFS_SEMREPARO",
    "VQTFS_GSVGOODOK", "VQTFS_GSVNDF",  "VQTFS_GSVGAR", "VQTFS_GSVPERDA"};
static_assert(std::size(COLUNAS_PENDTE) == static_cast<std::size_t>(Pendente::N));

// These columns have names but no caption table, so LEGENDA_CONTADOR answers the column name
// itself for them.
const char* const COLUNAS_SAIUMES[] = {"VQTSMES",           "VQTSMES_RP",     "VQTSMES_GSV",    "VQTSMES_ENTROU",
                                       "VQTSMES_ANTERIOR",  "VQTSMES_NPRAZO", "VQTSMES_FPRAZO", "VQTSMES_RPGOODOK",
                                       "VQTSMES_RPOKSDEF",  "VQTSMES_RPOK",   "VQTSMES_RPORCA", "VQTSMES_RPPERDA",
                                       "VQTSMES_DIVID",     "VQTSMES_SCRAP",  "VQTSMES_BAD",    "VQTSMES_DEVRP",
                                       "VQTSMES_GSVGOODOK", "VQTSMES_GSVNDF", "VQTSMES_GSVGAR", "VQTSMES_GSVPERDA"};
static_assert(std::size(COLUNAS_SAIUMES) == static_cast<std::size_t>(SaiuMes::N));

// A whole-number column equal to `n` (a text column holding a whole number counts; Null never).
bool eh(const Valor& v, long long n)
{
    // The comparison follows the type the value arrives with, because the same code may be stored
    // as a number in one table and as text in another.
    switch (v.tipo()) {
        case Valor::Tipo::Inteiro:
            return v.inteiro() == n;
        case Valor::Tipo::Decimal:
            return v.decimal() == Decimal(n);
        case Valor::Tipo::Texto: {
            // Text that does not parse as a whole number leaves x empty, and x is tested before it
            // is read, so such text is simply unequal.
            const auto x = regras::inteiro(v.texto());
            return x && *x == n;
        }
        // Null and the remaining types end here, which is how a missing code meets no condition in
        // the classifiers.
        default:
            return false;
    }
}

// True at the first number that matches; a Null matches none, and neither does an empty list.
bool umDe(const Valor& v, std::initializer_list<long long> ns)
{
    for (long long n : ns)
        if (eh(v, n)) return true;
    return false;
}

// A text column equal to `t`, exactly.
bool eh(const Valor& v, const char* t)
{
    // The type is tested first, so a number is never equal to a text here. Nothing is trimmed or
    // folded: "ok" and "OK " both differ from "OK".
    return v.tipo() == Valor::Tipo::Texto && v.texto() == QString::fromUtf8(t);
}

// What each month-entry counter counts: entered, billed (RP: the repair service, GSV: the
// warranty service) and still to bill.
const std::pair<const char*, const char*> LEGENDAS_ENTROUMES[] = {
    {"QTDENVREP", "ENTRARAM NO MES"},
    {"QTDENVREP_RP", "ENTRARAM NO MES - RECOM"},
    {"QTDENVREP_GSV", "ENTRARAM NO MES - GARANTIA"},
    {"QTDENVREPDEV", "FATURADAS"},
    {"QTDENVREPDEV_RP", "FATURADAS - RECOM"},
    {"QTDENVREPDEV_RPGOODOK", "FATURADAS - RECOM OK"},
    {"QTDENVREPDEV_RPOKSDEF", "FATURADAS - RECOM OK SEM DEFEITO"},
    {"QTDENVREPDEV_RPOK", "FATURADAS - RECOM OK REPARADAS"},
    {"QTDENVREPDEV_RPOKORCA", "FATURADAS - RECOM OK ORÇAMENTO"},
    {"QTDENVREPDEV_RPPERDA", "FATURADAS - RECOM PERDA"},
    {"QTDENVREPDEV_DIVID", "FATURADAS - RECOM DIVERGENTE"},
    {"QTDENVREPDEV_SCRAP", "FATURADAS - RECOM S/C REPARO"},
    {"QTDENVREPDEV_BAD", "FATURADAS - RECOM S/CONSERTO"},
    {"QTDENVREPDEV_GSV", "FATURADAS - GARANTIA"},
    {"QTDENVREPDEV_GSVGOODOK", "FATURADAS - GARANTIA OK"},
    {"QTDENVREPDEV_GSVNDF", "FATURADAS - GARANTIA OK NDF"},
    {"QTDENVREPDEV_GSVGAR", "FATURADAS - GARANTIA OK GAR"},
    {"QTDENVREPDEV_GSVPERDA", "FATURADAS - GARANTIA PERDA"},
    {"QTDENVREPPDTE", "A FATURAR"},
    {"QTDENVREPPDTE_RECOM", "A FATURAR - RECOM"},
    {"QTDENVREPPDTE_GARANTIA", "A FATURAR - GARANTIA"}};
// Captions are found by name, so their order is free; only a missing or surplus entry stops the
// build here.
static_assert(std::size(LEGENDAS_ENTROUMES) == std::size(COLUNAS_ENTROUMES));

// What each pending-exit counter counts: the incoming return-note items still to leave, by
// deadline ("OK" within it, "FP" past it), service and result.
const std::pair<const char*, const char*> LEGENDAS_PENDTE[] = {
    {"VQTFS", "PENDENTES DE SAIDA"},
    {"VQTFS_NPRAZO", "PENDENTES - NO PRAZO"},
    {"VQTFS_FPRAZO", "PENDENTES - FORA DO PRAZO"},
    {"VQTFS_RPNPRAZO", "PENDENTES - RECOM NO PRAZO"},
    {"VQTFS_RPFPRAZO", "PENDENTES - RECOM FORA DO PRAZO"},
    {"VQTFS_GSVNPRAZO", "PENDENTES - GARANTIA NO PRAZO"},
    {"VQTFS_GSVFPRAZO", "PENDENTES - GARANTIA FORA DO PRAZO"},
    {"VQTFS_RP", "PENDENTES - RECOM"},
    {"VQTFS_GSV", "PENDENTES - GARANTIA"},
    {"VQTFS_RPGOODOK", "PENDENTES - RECOM OK"},
    {"VQTFS_RPOK", "PENDENTES - RECOM OK REPARADAS"},
    {"VQTFS_RPOKORCA", "PENDENTES - RECOM OK ORÇAMENTO"},
    {"VQTFS_ORCA", "PENDENTES - RECOM EM ORÇAMENTO"},
    {"VQTFS_RPPERDA", "PENDENTES - RECOM PERDA"},
    {"VQTFS_DIVID", "PENDENTES - RECOM DIVERGENTE"},
    {"VQTFS_SCRAP", "PENDENTES - RECOM S/C REPARO"},
    {"VQTFS_BAD", "PENDENTES - RECOM S/CONSERTO"},
    {"VQTFS_SEMREPARO", "PENDENTES - RECOM SEM REPARO"},
    {"VQTFS_GSVGOODOK", "PENDENTES - GARANTIA OK"},
    {"VQTFS_GSVNDF", "PENDENTES - GARANTIA OK NDF"},
    {"VQTFS_GSVGAR", "PENDENTES - GARANTIA OK GAR"},
    {"VQTFS_GSVPERDA", "PENDENTES - GARANTIA PERDA"}};
static_assert(std::size(LEGENDAS_PENDTE) == std::size(COLUNAS_PENDTE));

// The exit forecast's four totals.
const std::pair<const char*, const char*> LEGENDAS_PREVISAO[] = {
    {"VTOTALENTREGA", "PREVISTAS PARA SAIR"},
    {"VTOTALEXPEDIR", "PREVISTAS - A EXPEDIR (SITUAÇÃO P)"},
    {"VTOTRECOM", "PREVISTAS - RECOM"},
    {"VTOTGARANTIA", "PREVISTAS - GARANTIA"}};

// Its buckets: the family letter's units (situation of the order, and for P its status)...
const std::pair<char, const char*> FAMILIAS_PREVISAO[] = {
    {'A', "SITUAÇÃO P, STATUS 360/451"}, {'B', "SITUAÇÃO P, STATUS 454 A 499"}, {'C', "SITUAÇÃO P, STATUS 270 A 280"},
    {'D', "SITUAÇÃO N"},                 {'E', "SITUAÇÃO A"},                   {'F', "SITUAÇÃO L"},
    {'G', "SITUAÇÃO C"},                 {'K', "SITUAÇÃO R OU B"}};
// ... by service and result, bucket "99" first, then "00" to "14"
const char* const BALDES_PREVISAO[] = {"TODAS",
                                       "RECOM",
                                       "GARANTIA",
                                       "RECOM OK",
                                       "RECOM OK SEM DEFEITO",
                                       "RECOM OK REPARADAS",
                                       "RECOM OK ORÇAMENTO",
                                       "RECOM PERDA",
                                       "RECOM DIVERGENTE",
                                       "RECOM S/C REPARO",
                                       "RECOM S/CONSERTO",
                                       "RECOM SEM REPARO",
                                       "GARANTIA OK",
                                       "GARANTIA OK NDF",
                                       "GARANTIA OK GAR",
                                       "GARANTIA PERDA"};

// The tables arrive as pointers, which no longer carry their length, hence n. The match is exact,
// case included, and no match gives an empty optional so that the caller can try the next table.
std::optional<QString> legendaDe(const QString& coluna, const std::pair<const char*, const char*>* tabela,
                                 std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (coluna == QLatin1String(tabela[i].first)) return QString::fromUtf8(tabela[i].second);
    return std::nullopt;
}

// "A99" .. "K14": the family's words and the bucket's.
std::optional<QString> legendaBalde(const QString& coluna)
{
    if (coluna.size() != 3) return std::nullopt;
    bool ok = false;
    const int numero = coluna.mid(1).toInt(&ok);
    // toInt also accepts a sign, so "A+5" would read as 5; the two digit tests refuse it. Of the
    // numbers only 0 to 14 and 99 pass, which keeps the index into BALDES_PREVISAO within its
    // sixteen entries.
    if (!ok || !coluna.at(1).isDigit() || !coluna.at(2).isDigit() || (numero > 14 && numero != 99)) return std::nullopt;
    // The caption's index is the number plus one, with 99 at the front: "A02" takes entry 3, RECOM
    // OK, and "K14" takes entry 15, GARANTIA PERDA. A letter of no family, such as H, falls
    // through to the empty answer.
    for (const auto& [letra, familia] : FAMILIAS_PREVISAO)
        if (coluna.at(0) == QLatin1Char(letra))
            return QStringLiteral("PREVISTAS %1 - %2")
                .arg(QString::fromUtf8(familia), QString::fromUtf8(BALDES_PREVISAO[numero == 99 ? 0 : numero + 1]));
    return std::nullopt;
}

// Pairs counter i with name i, so `colunas` must be the table of the same enumeration and hold at
// least as many names as the set has counters; the pointer gives no means to check it.
template <class E>
std::vector<Contador> contadores(const Contadores<E>& c, const char* const* colunas)
{
    std::vector<Contador> r;
    for (std::size_t i = 0; i < c.valores.size(); ++i) r.push_back({QString::fromLatin1(colunas[i]), c.valores[i]});
    return r;
}

std::size_t grupo(char letra)
{
    const char* p = std::strchr(ContPrevisao::GRUPOS, letra);
    // strchr also finds the terminating zero, so '\0' would yield position 8, one past the last
    // group; it is refused by name along with the letters not in the list.
    if (!p || letra == '\0') throw std::logic_error("forecast group out of its letters");
    return static_cast<std::size_t>(p - ContPrevisao::GRUPOS);
}

// The party of the return-note items: the own company's, or the customer's (its headquarters
// with its branches: the items whose headquarters it is and its own; or itself).
void filtrarParte(const FiltroEstatistica& f)
{
    // The conditions are appended to whatever G_SQL already holds and each begins with AND, so the
    // caller sets the start of the statement first. The own company's items take no customer code
    // at all.
    if (f.empresa) {
        G_SQL += QStringLiteral(" AND TIPO_RS ='EMPRESA'");
        return;
    }
    G_SQL += QStringLiteral(" AND TIPO_RS ='CLIENTE'");
    if (f.matrizFilial) {
        // Without a headquarters code the condition stays at all customers; CRS is not used in its
        // place.
        if (f.CMZ.isEmpty()) return;
        // The pair of conditions forms one parenthesis. Without it the OR would let the
        // headquarters' own items past the conditions written before it, such as the period or the
        // fiscal state.
        CONDICAO(" AND (CMZ = ?", regras::chaveDeBusca(f.CMZ));
        CONDICAO(" OR CRS = ?)", regras::chaveDeBusca(f.CMZ));
    } else if (!f.CRS.isEmpty()) {
        CONDICAO(" AND CRS = ?", regras::chaveDeBusca(f.CRS));
    }
}

void filtrarNota(const FiltroEstatistica& f)
{
    if (!f.NR_NFE.isEmpty()) CONDICAO(" AND NR_NFE = ?", regras::chaveDeBusca(f.NR_NFE));
}

// The values go in by position and all six have the same type, so an exchange of two would still
// compile. Every statement read through here has to supply all six names, which is why the selects
// carry NULL under the names they do not need.
LinhaRetorno retorno(const Recordset& r)
{
    return {r["CS"], r["SIT_FAT"], r["SIT_ITEM"], r["CCSP"], r["NDF"], r["PRAZO"]};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Counter sets

std::int64_t& ContPrevisao::balde(char g, int indice)
{
    // Both steps use at(): an index of 16 throws instead of reaching into another group, and a
    // negative one becomes a huge unsigned number and throws too.
    return grupos.at(grupo(g)).at(static_cast<std::size_t>(indice));
}

std::int64_t ContPrevisao::balde(char g, int indice) const
{
    return grupos.at(grupo(g)).at(static_cast<std::size_t>(indice));
}

// Adds a classification as if it had been made `vezes` times: a counter at 1 in c, with 40 rows,
// raises the sum by 40, while one at 0 leaves it as it was.
void ContPrevisao::somar(const ContPrevisao& c, std::int64_t vezes)
{
    QTD_PREV_ENTREGA += c.QTD_PREV_ENTREGA * vezes;
    QTD_PREV_EXPEDIR += c.QTD_PREV_EXPEDIR * vezes;
    QTD_PREV_RECOM += c.QTD_PREV_RECOM * vezes;
    QTD_PREV_GARANTIA += c.QTD_PREV_GARANTIA * vezes;
    for (std::size_t g = 0; g < grupos.size(); ++g)
        for (std::size_t i = 0; i < grupos[g].size(); ++i) grupos[g][i] += c.grupos[g][i] * vezes;
}

std::vector<Contador> CONTADORES(const ContEntrouMes& c)
{
    return contadores(c, COLUNAS_ENTROUMES);
}

std::vector<Contador> CONTADORES(const ContPendente& c)
{
    return contadores(c, COLUNAS_PENDTE);
}

std::vector<Contador> CONTADORES(const ContSaiuMes& c)
{
    return contadores(c, COLUNAS_SAIUMES);
}

std::vector<Contador> CONTADORES(const ContPrevisao& c)
{
    std::vector<Contador> r{{QStringLiteral("VTOTALENTREGA"), c.QTD_PREV_ENTREGA},
                            {QStringLiteral("VTOTALEXPEDIR"), c.QTD_PREV_EXPEDIR},
                            {QStringLiteral("VTOTRECOM"), c.QTD_PREV_RECOM},
                            {QStringLiteral("VTOTGARANTIA"), c.QTD_PREV_GARANTIA}};
    // Each group adds sixteen entries after the four totals, so the answer always has 4 + 8 * 16 =
    // 132, zeros included.
    for (std::size_t g = 0; g < c.grupos.size(); ++g) {
        const QChar letra = QLatin1Char(ContPrevisao::GRUPOS[g]);
        // bucket 0 is the group's "99", buckets 1 to 14 its "00" to "13", the further counter "14"
        r.push_back({QString(letra) + QStringLiteral("99"), c.grupos[g][0]});
        // The number in the column name is one less than the index: for group A, index 1 becomes
        // "A00" and index 15 becomes "A14". legendaBalde undoes the same shift, so the two must
        // change together.
        for (int i = 1; i < 16; ++i)
            r.push_back({QString(letra) + QStringLiteral("%1").arg(i - 1, 2, 10, QLatin1Char('0')), c.grupos[g][i]});
    }
    return r;
}

QString LEGENDA_CONTADOR(const QString& coluna)
{
    // The first table that knows the name answers. Bucket names are tried last, as they are worked
    // out from their three characters and not listed.
    if (auto l = legendaDe(coluna, LEGENDAS_ENTROUMES, std::size(LEGENDAS_ENTROUMES))) return *l;
    if (auto l = legendaDe(coluna, LEGENDAS_PENDTE, std::size(LEGENDAS_PENDTE))) return *l;
    if (auto l = legendaDe(coluna, LEGENDAS_PREVISAO, std::size(LEGENDAS_PREVISAO))) return *l;
    if (auto l = legendaBalde(coluna)) return *l;
    return coluna;
}

QStringList ELEVADOS(const std::vector<Contador>& contadores)
{
    QStringList r;
    // Tests for not zero, not for positive, so a negative counter would be listed as well.
    for (const Contador& c : contadores)
        if (c.valor != 0) r << c.coluna;
    return r;
}

// ---------------------------------------------------------------------------------------------
// Classifiers

ContEntrouMes CLASSIFICAR_ENTROUMES(const LinhaRetorno& l)
{
    using E = EntrouMes;
    ContEntrouMes c;
    // A CS other than 1 or 10 raises neither service counter below, only the totals. The two
    // services may therefore add up to less than QTDENVREP.
    const bool rp = eh(l.CS, 1), gsv = eh(l.CS, 10), ok = eh(l.SIT_ITEM, "OK");
    ++c[E::QTDENVREP];
    if (rp) ++c[E::QTDENVREP_RP];
    else if (gsv) ++c[E::QTDENVREP_GSV];
    // Only an exact "F" is billed; every other value goes to the branch still to bill, so the two
    // branches together make up QTDENVREP.
    if (eh(l.SIT_FAT, "F")) {
        ++c[E::QTDENVREPDEV];
        if (rp) {
            ++c[E::QTDENVREPDEV_RP];
            if (ok) {
                ++c[E::QTDENVREPDEV_RPGOODOK];
                // Counters nest from general to particular. A billed item with CS 1, "OK", CCSP 19
                // and NDF "S" raises six: QTDENVREP, QTDENVREP_RP, QTDENVREPDEV, QTDENVREPDEV_RP,
                // QTDENVREPDEV_RPGOODOK and QTDENVREPDEV_RPOKSDEF. With a CCSP of neither 19 nor
                // 21 it stops at RPGOODOK.
                if (eh(l.CCSP, 19)) ++c[eh(l.NDF, "S") ? E::QTDENVREPDEV_RPOKSDEF : E::QTDENVREPDEV_RPOK];
                else if (eh(l.CCSP, 21)) ++c[E::QTDENVREPDEV_RPOKORCA];
            } else {
                // The loss counter takes any result but "OK"; the three beneath it name only some
                // of them, so they can add up to less than the loss.
                ++c[E::QTDENVREPDEV_RPPERDA];
                if (eh(l.SIT_ITEM, "DIVERGENTE")) ++c[E::QTDENVREPDEV_DIVID];
                else if (eh(l.SIT_ITEM, "S/C REPARO")) ++c[E::QTDENVREPDEV_SCRAP];
                else if (eh(l.SIT_ITEM, "S/CONSERTO")) ++c[E::QTDENVREPDEV_BAD];
            }
        } else if (gsv) {
            ++c[E::QTDENVREPDEV_GSV];
            if (ok) {
                ++c[E::QTDENVREPDEV_GSVGOODOK];
                if (eh(l.CCSP, 4)) ++c[E::QTDENVREPDEV_GSVNDF];
                else if (eh(l.CCSP, 23)) ++c[E::QTDENVREPDEV_GSVGAR];
            } else {
                ++c[E::QTDENVREPDEV_GSVPERDA];
            }
        }
    } else {
        ++c[E::QTDENVREPPDTE];
        if (rp) ++c[E::QTDENVREPPDTE_RECOM];
        else if (gsv) ++c[E::QTDENVREPPDTE_GARANTIA];
    }
    return c;
}

ContPendente CLASSIFICAR_PDTEFALTASAIR(const LinhaRetorno& l)
{
    using P = Pendente;
    ContPendente c;
    // The deadline has three outcomes. An item with a flag of neither text counts in VQTFS and in
    // its service, but in no deadline counter, so within and past the deadline need not add up to
    // the total.
    const bool fp = eh(l.PRAZO, "FP"), noPrazo = eh(l.PRAZO, "OK"), ok = eh(l.SIT_ITEM, "OK");
    ++c[P::VQTFS];
    if (fp) ++c[P::VQTFS_FPRAZO];
    else if (noPrazo) ++c[P::VQTFS_NPRAZO];
    if (eh(l.CS, 1)) {
        ++c[P::VQTFS_RP];
        if (fp) ++c[P::VQTFS_RPFPRAZO];
        else if (noPrazo) ++c[P::VQTFS_RPNPRAZO];
        if (ok) {
            ++c[P::VQTFS_RPGOODOK];
            // NDF plays no part here: CCSP 19 counts as repaired whatever the mark, where the
            // other two classifiers split it.
            if (eh(l.CCSP, 19)) ++c[P::VQTFS_RPOK];
            else if (eh(l.CCSP, 21)) ++c[P::VQTFS_RPOKORCA];
        } else if (eh(l.SIT_ITEM, "ORCAMENTO")) {
            // An item of service 1 awaiting a quote is kept apart from the losses. In the other
            // two classifiers, and in the warranty branch below, the same text counts as a loss.
            ++c[P::VQTFS_ORCA];
        } else {
            ++c[P::VQTFS_RPPERDA];
            if (eh(l.SIT_ITEM, "DIVERGENTE")) ++c[P::VQTFS_DIVID];
            else if (eh(l.SIT_ITEM, "S/C REPARO")) ++c[P::VQTFS_SCRAP];
            else if (eh(l.SIT_ITEM, "S/CONSERTO")) ++c[P::VQTFS_BAD];
            else if (eh(l.SIT_ITEM, "SEM REPARO")) ++c[P::VQTFS_SEMREPARO];
        }
    } else if (eh(l.CS, 10)) {
        ++c[P::VQTFS_GSV];
        if (fp) ++c[P::VQTFS_GSVFPRAZO];
        else if (noPrazo) ++c[P::VQTFS_GSVNPRAZO];
        if (ok) {
            ++c[P::VQTFS_GSVGOODOK];
            if (eh(l.CCSP, 4)) ++c[P::VQTFS_GSVNDF];
            else if (eh(l.CCSP, 23)) ++c[P::VQTFS_GSVGAR];
        } else {
            ++c[P::VQTFS_GSVPERDA];
        }
    }
    return c;
}

ContPrevisao CLASSIFICAR_PREVISAOSAIDA(const LinhaDisponivel& l)
{
    ContPrevisao c;
    // The forecast's warranty takes CS 12 as well as 10, which the two return-note classifiers do
    // not.
    const bool rp = eh(l.CS, 1), garantia = umDe(l.CS, {10, 12}), ok = eh(l.SIT_ITEM, "OK");
    ++c.QTD_PREV_ENTREGA;
    if (rp) ++c.QTD_PREV_RECOM;
    else if (garantia) ++c.QTD_PREV_GARANTIA;

    // The group letter is settled first and the buckets raised once afterwards, so every situation
    // shares the same bucket rules. A zero letter means that no group applies.
    char g = '\0';
    if (eh(l.SIT_OS, "P")) {
        ++c.QTD_PREV_EXPEDIR;
        // A unit in situation P with a status in none of the three lists, 455 for example, still
        // counts in QTD_PREV_EXPEDIR and the other totals but gets no group.
        if (umDe(l.SPS, {360, 451})) g = 'A';
        else if (umDe(l.SPS, {454, 457, 462, 463, 464, 465, 466, 467, 468, 470, 498, 499})) g = 'B';
        else if (umDe(l.SPS, {270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280})) g = 'C';
    } else if (eh(l.SIT_OS, "N")) {
        g = 'D';
    } else if (eh(l.SIT_OS, "A")) {
        g = 'E';
    } else if (eh(l.SIT_OS, "L")) {
        g = 'F';
    } else if (eh(l.SIT_OS, "C")) {
        g = 'G';
    } else if (eh(l.SIT_OS, "R") || eh(l.SIT_OS, "B")) {
        g = 'K';
    }
    // Must come before the first balde call, since grupo throws for a zero letter. The totals
    // already raised are kept, so the groups may add up to less than QTD_PREV_ENTREGA.
    if (g == '\0') return c;

    // Indexes are not column numbers. Situation P, status 360, CS 1, "OK", CCSP 19 and NDF other
    // than "S" raises indexes 0, 1, 3 and 5 of group A: columns A99, A00, A02 and A04.
    ++c.balde(g, 0);
    if (rp) {
        ++c.balde(g, 1);
        if (ok) {
            ++c.balde(g, 3);
            if (eh(l.CCSP, 19)) ++c.balde(g, eh(l.NDF, "S") ? 4 : 5);
            else if (eh(l.CCSP, 21)) ++c.balde(g, 6);
        } else {
            ++c.balde(g, 7);
            if (eh(l.SIT_ITEM, "DIVERGENTE")) ++c.balde(g, 8);
            else if (eh(l.SIT_ITEM, "S/C REPARO")) ++c.balde(g, 9);
            else if (eh(l.SIT_ITEM, "S/CONSERTO")) ++c.balde(g, 10);
            else if (eh(l.SIT_ITEM, "SEM REPARO")) ++c.balde(g, 11);
        }
    } else if (garantia) {
        ++c.balde(g, 2);
        if (ok) {
            ++c.balde(g, 12);
            // CCSP 18 joins 23 here, while the return-note classifiers accept 23 alone.
            if (eh(l.CCSP, 4)) ++c.balde(g, 13);
            else if (umDe(l.CCSP, {23, 18})) ++c.balde(g, 14);
        } else {
            ++c.balde(g, 15);
        }
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Collectors. The rows are read grouped by the columns the classifier reads (texts by their
// bytes, so "OK" and "ok" and "OK " stay apart; a byte collation, not BINARY, which converts
// every value first), each group classified once and counted as many times as
// it has rows; the ordering of the screen changes the order of the rows, never the counts, and
// is left out.

namespace {

// The party, the product code (by `condicaoCodigo`) and the note of the filter, as conditions.
void filtrarParteCodigoNota(const FiltroEstatistica& f, const char* condicaoCodigo)
{
    filtrarParte(f);
    // The caller hands over the whole condition because the column differs: month entry compares
    // CODIGO, pending exit compares C_PROD, both with the same filter field. The text needs
    // exactly one placeholder.
    if (!f.CODIGO.isEmpty()) CONDICAO(condicaoCodigo, f.CODIGO);
    filtrarNota(f);
}

// The groups of G_SQL counted: each classified once and counted as many times as it has rows.
template <class Contagem, class Classificar>
Contagem contarGrupos(Classificar classificar)
{
    Contagem c;
    // G_SQL and G_SQL_VALORES must be complete at this point, and the select has to name its row
    // count LINHAS. No rows gives a set of zeros.
    for (Recordset r = services::consultarMeridano(G_SQL, G_SQL_VALORES); !r.eof(); r.moveNext())
        c.somar(classificar(r), r["LINHAS"].inteiro());
    return c;
}

}  // namespace

ContEntrouMes RELATORIO_ENTROUMES(const FiltroEstatistica& f)
{
    G_SQL = QStringLiteral(
        "SELECT CS, SIT_FAT, SIT_ITEM, CCSP, NDF, NULL AS PRAZO, COUNT(*) AS LINHAS"
        " FROM FISCAL_LFRELRETORNO WHERE SIT_REG<>'X'");
    // Values left by an earlier statement would shift every placeholder of this one, so the list
    // is emptied before the first condition is added.
    G_SQL_VALORES.clear();
    if (f.comData) FILTRAR_PERIODO(QStringLiteral("DT_RCTO"), f.tipoData, f.data, f.dataInicio, f.dataFim);
    filtrarParteCodigoNota(f, " AND CODIGO = ?");
    // Comes after all the conditions, since GROUP BY must follow WHERE. A column newly read by the
    // classifier has to be added both to the select and here, or rows that classify differently
    // would share one group.
    G_SQL += QStringLiteral(
        " GROUP BY CS COLLATE utf8mb4_nopad_bin, SIT_FAT COLLATE utf8mb4_nopad_bin,"
        " SIT_ITEM COLLATE utf8mb4_nopad_bin, CCSP, NDF COLLATE utf8mb4_nopad_bin");
    return contarGrupos<ContEntrouMes>([](const Recordset& r) { return CLASSIFICAR_ENTROUMES(retorno(r)); });
}

ContPendente RELATORIO_PDTEFALTASAIR(const FiltroEstatistica& f)
{
    G_SQL = QStringLiteral(
        "SELECT CS, NULL AS SIT_FAT, SIT_ITEM, CCSP, NULL AS NDF, PRAZO, COUNT(*) AS LINHAS"
        " FROM FISCAL_LFRELRETORNO WHERE SIT_FISCAL ='E'");
    G_SQL_VALORES.clear();
    filtrarParteCodigoNota(f, " AND C_PROD = ?");
    // PRAZO is part of the grouping because the classifier splits by it; SIT_FAT and NDF are
    // selected as NULL and need no place here.
    G_SQL += QStringLiteral(
        " GROUP BY PRAZO COLLATE utf8mb4_nopad_bin, CS COLLATE utf8mb4_nopad_bin,"
        " SIT_ITEM COLLATE utf8mb4_nopad_bin, CCSP");
    return contarGrupos<ContPendente>([](const Recordset& r) { return CLASSIFICAR_PDTEFALTASAIR(retorno(r)); });
}

ContPrevisao RELATORIO_PREVISAOSAIDA(const FiltroEstatistica& f)
{
    // the exit situation is a text column: 15 compared as the text it is stored as. The units
    // not yet left are read by the situation's index: with most of a year's units gone (15), the
    // server's estimate of the two ranges around 15 sometimes came out high enough to read the
    // whole table instead, three times slower; no other filter here has an index
    G_SQL = QStringLiteral(
        "SELECT SIT_OS, SPS, CS, SIT_ITEM, CCSP, NDF, COUNT(*) AS LINHAS"
        " FROM OS_DISPONIVEL FORCE INDEX (ix_os_disponivel_sit_os) WHERE SIT_OS <>'15'");
    G_SQL_VALORES.clear();
    // Only the exact text "10" restricts the party type; any other choice reads all types. The
    // number is written into the statement, so no value is bound.
    if (f.IDtRS == QLatin1String("10")) G_SQL += QStringLiteral(" AND IDtRS = 10");
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND CODPROD = ?", regras::chaveDeBusca(f.CODPROD));
    G_SQL += QStringLiteral(
        " GROUP BY SIT_OS COLLATE utf8mb4_nopad_bin, SPS, CS, SIT_ITEM COLLATE utf8mb4_nopad_bin,"
        " CCSP, NDF COLLATE utf8mb4_nopad_bin");
    return contarGrupos<ContPrevisao>([](const Recordset& r) {
        // Filled by position in the member order of LinhaDisponivel; the members share one type,
        // so a changed order would not be caught by the compiler.
        return CLASSIFICAR_PREVISAOSAIDA({r["SIT_OS"], r["SPS"], r["CS"], r["SIT_ITEM"], r["CCSP"], r["NDF"]});
    });
}

long long ATUALIZAR_PRAZO(const FiltroEstatistica& f, const QDate& hoje, long long limiteDias)
{
    // the filter's condition, built as the report's statements build theirs
    G_SQL.clear();
    // The globals serve here only to build a condition. It starts from nothing, so the result is
    // either empty or begins with AND, fit to follow a WHERE that already has a test.
    G_SQL_VALORES.clear();
    filtrarParte(f);
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS")) CONDICAO(" AND SIT_ITEM = ?", f.SIT_ITEM);
    if (!f.CODIGO.isEmpty()) CONDICAO(" AND C_PROD = ?", f.CODIGO);
    filtrarNota(f);
    // Text and values are copied out of the globals, so they stay as built even if the globals are
    // set anew for another statement.
    const QString condicao = G_SQL;
    const plataforma::Parametros valores = G_SQL_VALORES;
    return services::retorno_os::ATUALIZAR_PRAZO(hoje, limiteDias, condicao, valores);
}

// ---------------------------------------------------------------------------------------------
// Work tables

void ESVAZIAR_ESTATISTICA(const QString& tabelaResumo)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Taken before the first delete, so that a second run of the same statistic cannot empty the
    // tables between this run's steps.
    G_CONEXAO.bloquear(QStringLiteral("estatistica.") + db::identificador(tabelaResumo));
    G_SQL = QStringLiteral("DELETE FROM relatorio_servico_lista");
    G_CONEXAO.executar(G_SQL);
    // A table name cannot be bound as a value, so it becomes part of the text, passed through
    // db::identificador.
    G_SQL = QStringLiteral("DELETE FROM ") + db::identificador(tabelaResumo);
    G_CONEXAO.executar(G_SQL);
}

bool GRAVAR_RESUMO_ESTATISTICA(const QString& tabela, const std::vector<Contador>& contadores, std::int64_t& CONT_ITEM,
                               bool comItem, const std::optional<QString>& razaoSocial)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT 1 FROM ") + db::identificador(tabela) + QStringLiteral(" LIMIT 1");
    // One row is enough to decide. Leaving here, before the counter is raised, means that a
    // refused write uses up no item number.
    if (!G_CONEXAO.consultar(G_SQL).eof()) return false;
    db::NovaLinha linha(tabela);
    // Raised even when comItem is false: the flag decides only whether the number is stored.
    ++CONT_ITEM;
    if (comItem) linha[QStringLiteral("ITEM")] = Valor(static_cast<long long>(CONT_ITEM));
    if (razaoSocial) linha[QStringLiteral("RAZAO_SOCIAL")] = Valor(*razaoSocial);
    // The counter's name is used as the column name, so the set has to belong to `tabela`. Zeros
    // are assigned too.
    for (const Contador& c : contadores) linha[c.coluna] = Valor(static_cast<long long>(c.valor));
    linha.gravar(G_CONEXAO);
    return true;
}

}  // namespace reports
