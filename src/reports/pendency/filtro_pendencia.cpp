/*
 * Turns the filters of the pending lists into SQL and lays out the rows and columns shown for
 * them. A small rule table says how the lists differ; CONDICOES_PENDENCIA follows it and appends
 * text to G_SQL and values to G_SQL_VALORES, which must stay in step because placeholders are
 * positional. LISTA_SINTETICA wraps such conditions, passed in as a callback, in a grouped sum and
 * runs it. Headings and cells are produced by separate functions that must agree in order and
 * number, for both the summary and the fiscal lists.
 */
#include "filtro_pendencia.h"
#include "linha_sintetica.h"

#include "reports/condicoes.h"
#include "reports/periodo.h"
#include "reports/textos.h"
#include "receiving/relatorios_derec.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/regras.h"
#include "services/portoes.h"

#include <initializer_list>
#include <utility>
#include <vector>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

constexpr int ESQUERDA = 1, BAIXO = 2, CENTRO = 4;

// " AND <texto> ?" with its value bound
void codigo(const char* texto, const QString& rotulo)
{
    // An empty label adds neither text nor value, which is how a filter is switched off. The code
    // is turned into a search key first, whereas textoDigitado binds what was typed unchanged.
    if (!rotulo.isEmpty()) CONDICAO(texto, regras::chaveDeBusca(rotulo));
}

void textoDigitado(const char* texto, const QString& caixa)
{
    if (!caixa.isEmpty()) CONDICAO(texto, caixa);
}

// What differs between the lists.
struct RegraLista {
    // the date columns by the text of CMBFILTRO; `colunaAno` replaces the first one for "ANO"
    struct Data {
        const char* texto;
        const char* coluna;
        const char* colunaAno;
    };
    // An initializer_list only points at its array. The arrays live as long as the static rule
    // they are initialised with, so a rule must be handed on by reference and not built as a
    // temporary and copied.
    std::initializer_list<Data> datas;
    // the date kinds the list knows (empty: every kind of the shared date filter)
    std::initializer_list<const char*> tipos;
    const char* parte;    // the alias of the return-note item the party reads
    bool tipoSemRazao;    // the party type filters even when no party name is chosen
    bool matrizZeroVale;  // a headquarters code "0" still filters
    bool notaEntrada;     // the customer's invoice number and date filter
};

// Consulta and Reparo share one rule; they differ only in their status ranges, one sort order and
// the SPS filter. The three flags at the end of each rule are, in order, tipoSemRazao,
// matrizZeroVale and notaEntrada.
const RegraLista& regra(ListaPendencia lista)
{
    static const RegraLista CONSULTA{
        {{"Data Emissão", "B.DT_EM", nullptr}, {"Data NFE", "A.DT_NFE", nullptr}}, {}, "A", true, true, true};
    static const RegraLista ANTERIOR{
        {{"Data Emissão", "B.DT_EM", nullptr}, {"Data NFE", "A.DT_NFE", nullptr}}, {}, "A", false, false, true};
    // the fiscal grid names its dates otherwise; its year of emission is the item's own date
    static const RegraLista FISCAL{
        {{"EMISSÃO", "B.DT_EM", "A.DT_EM"}, {"NF ENTRADA", "A.DT_NFE", nullptr}}, {}, "A", true, true, false};
    // the technician list filters the session's finish date, by day, month or period
    static const RegraLista TECNICO{
        {{"Data Reparo", "A1.DT_FTEC", nullptr}}, {"DIA/MES/ANO", "MES/ANO", "PERIODO"}, "F", false, true, false};
    switch (lista) {
        case ListaPendencia::Consulta:
        case ListaPendencia::Reparo:
            return CONSULTA;
        case ListaPendencia::Anterior:
            return ANTERIOR;
        case ListaPendencia::Fiscal:
            return FISCAL;
        case ListaPendencia::Tecnico:
            return TECNICO;
    }
    return CONSULTA;
}

// The date condition; a period whose two boxes are both untouched binds Null: it matches nothing.
void filtrarData(const RegraLista& r, const FiltroPendencia& f)
{
    // A list that names its date kinds ignores the others without any condition: the technician
    // list with "ANO" chosen returns rows of any date.
    if (r.tipos.size() > 0) {
        bool conhecido = false;
        for (const char* t : r.tipos) conhecido = conhecido || eh(f.tipoData, t);
        if (!conhecido) return;
    }
    // The first rule whose text matches the chosen column is applied and ends the search. A column
    // text the list does not know leaves the dates unfiltered.
    for (const RegraLista::Data& d : r.datas) {
        if (!eh(f.colunaData, d.texto)) continue;
        // Only a rule with a colunaAno switches columns: the fiscal list on "EMISSÃO" reads
        // A.DT_EM for "ANO" and B.DT_EM for other kinds.
        const QString coluna = QString::fromLatin1(d.colunaAno && eh(f.tipoData, "ANO") ? d.colunaAno : d.coluna);
        const auto intocada = [](const QString& caixa) {
            return caixa.isEmpty() || caixa == QLatin1String("__/__/____");
        };
        // Handled before the shared filter so that a comparison with Null is written on purpose.
        // With just one box filled the request goes on to FILTRAR_PERIODO.
        if (eh(f.tipoData, "PERIODO") && intocada(f.dataInicio) && intocada(f.dataFim)) {
            G_SQL += QStringLiteral(" AND ") + coluna + QStringLiteral(" BETWEEN ? AND ?");
            G_SQL_VALORES.push_back(Valor());
            G_SQL_VALORES.push_back(Valor());
            return;
        }
        FILTRAR_PERIODO(coluna, f.tipoData, f.data, f.dataInicio, f.dataFim);
        return;
    }
}

// The type and the party are two separate conditions. For lists with tipoSemRazao the type leads:
// it filters without a party name, and without a type the party is ignored too. For the others the
// party name leads: nothing is added without it, and the type is optional.
void filtrarParte(const RegraLista& r, const FiltroPendencia& f)
{
    if (!r.tipoSemRazao && !f.razaoEscolhida) return;
    const QString a = QString::fromLatin1(r.parte);
    if (!f.IDtRS.isEmpty()) {
        G_SQL += QStringLiteral(" AND ") + a + QStringLiteral(".IDtRS = ?");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.IDtRS));
    } else if (r.tipoSemRazao) {
        // no party type: the party name chosen adds nothing
        return;
    }
    if (!f.razaoEscolhida) return;
    if (f.matrizFilial) {
        // the headquarters with its branches: the items whose headquarters it is, and its own
        if (f.CMZ.isEmpty() || (!r.matrizZeroVale && f.CMZ == QLatin1String("0"))) return;
        G_SQL += QStringLiteral(" AND (") + a + QStringLiteral(".CMZ = ? OR ") + a + QStringLiteral(".CRS = ?)");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CMZ));
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CMZ));
    } else if (!f.CRS.isEmpty()) {
        G_SQL += QStringLiteral(" AND ") + a + QStringLiteral(".CRS = ?");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CRS));
    }
}

void filtrarNota(const FiltroPendencia& f)
{
    codigo(" AND A.NR_NFE = ?", f.NR_NFE);
    // The invoice date is always taken as one single day, whatever date kind is chosen for the
    // list. It comes on top of filtrarData, so both can restrict A.DT_NFE at once.
    if (!f.DT_NFE.isEmpty() && f.DT_NFE != QLatin1String("__/__/____"))
        FILTRAR_PERIODO(QStringLiteral("A.DT_NFE"), QStringLiteral("DIA/MES/ANO"), f.DT_NFE, {}, {});
}

// an item situation chosen ("TODOS", or none chosen: any)
void filtrarSituacao(const FiltroPendencia& f)
{
    // The situation is bound as the text shown on screen, not turned into a search key.
    if (!f.SIT_ITEM.isEmpty() && !eh(f.SIT_ITEM, "TODOS")) CONDICAO(" AND A.SIT_ITEM = ?", f.SIT_ITEM);
}

}  // namespace

// Answers a ready fragment with fixed numbers and nothing to bind, or an empty string when the
// code has no range, which leaves the status unfiltered. The aliases in it (B1, A) must exist in
// the statement it is appended to.
QString FAIXA_STATUS(ListaPendencia lista, const QString& cREL, const QString& PSE)
{
    using Faixa = std::pair<const char*, const char*>;
    // Most bounds are strict, so the end values are left out: "45" takes whole numbers from 201 to
    // 298, and "47" starts at 452 but does include 600.
    static const Faixa CONSULTA[] = {{"44", " AND B1.SPS <=50"},
                                     {"45", " AND B1.SPS >200 AND B1.SPS < 299"},
                                     {"37", " AND B1.SPS >300 AND B1.SPS < 399"},
                                     {"380", " AND B1.SPS >400 AND B1.SPS < 449"},
                                     {"381", " AND B1.SPS =450"},
                                     {"47", " AND B1.SPS >451 AND B1.SPS <=600"},
                                     {"46", " AND B1.SPS <=600"},
                                     {"83", " AND B1.SPS < 450"}};
    // the repair pendency parts the backlog at 383
    static const Faixa REPARO[] = {{"44", " AND B1.SPS <=50"},
                                   {"45", " AND B1.SPS >200 AND B1.SPS < 299"},
                                   {"37", " AND B1.SPS >300 AND B1.SPS <384"},
                                   {"383", " AND B1.SPS >383 AND B1.SPS < 400"},
                                   {"380", " AND B1.SPS >400 AND B1.SPS < 449"},
                                   {"381", " AND B1.SPS =450"},
                                   {"47", " AND B1.SPS >451 AND B1.SPS <=600"},
                                   {"46", " AND B1.SPS <=600"},
                                   {"83", " AND B1.SPS < 450"}};
    // Keyed by the process and not by the report code as the two tables above. The column changes
    // with the entry too: B1.SIT_OS, B1.SPS or A.SPS.
    static const Faixa FISCAL[] = {{"45", " AND B1.SIT_OS =3"},
                                   {"676", " AND B1.SPS <=591"},
                                   {"47", " AND A.SPS <=591"},
                                   {"675", " AND A.SPS <=299"}};
    // Generic because the three tables are arrays of different lengths. The first entry equal to
    // the key wins, and the comparison is exact: "38" finds neither "380" nor "381".
    const auto procurar = [](const auto& tabela, const QString& chave) -> QString {
        for (const auto& [c, faixa] : tabela)
            if (chave == QLatin1String(c)) return QString::fromLatin1(faixa);
        return {};
    };
    switch (lista) {
        case ListaPendencia::Consulta:
            return procurar(CONSULTA, cREL);
        case ListaPendencia::Reparo:
            return procurar(REPARO, cREL);
        case ListaPendencia::Fiscal:
            return procurar(FISCAL, PSE);
        case ListaPendencia::Anterior:
            // the report 45 and the consultation's process first
            if (eh(cREL, "45") || eh(PSE, "675")) return QStringLiteral(" AND B1.SPS >200 AND B1.SPS < 299");
            if (eh(cREL, "46")) return QStringLiteral(" AND B1.SPS >30 AND B1.SPS <= 600");
            if (eh(cREL, "83")) return QStringLiteral(" AND B1.SPS >450");
            return {};
        case ListaPendencia::Tecnico:
            return {};
    }
    return {};
}

// Appends to whatever G_SQL already holds, so the statement must have its WHERE and the joins for
// the aliases used (A, B1, P and, by list, A1, F or K). It neither clears the values nor runs
// anything. A condition may be moved as long as its text and its value move together.
void CONDICOES_PENDENCIA(ListaPendencia lista, const FiltroPendencia& f)
{
    const RegraLista& r = regra(lista);
    if (lista == ListaPendencia::Tecnico) codigo(" AND A1.CF_TEC = ?", f.CF_TEC);
    G_SQL += FAIXA_STATUS(lista, f.cREL, f.PSE);
    if (lista == ListaPendencia::Anterior) {
        // The two flags each exclude one fixed K.CS value, so nothing is bound. Both can apply at
        // once.
        if (f.OIP) G_SQL += QStringLiteral(" AND K.CS <>11");
        if (f.FILIAL) G_SQL += QStringLiteral(" AND K.CS <>17");
    }
    if (lista == ListaPendencia::Tecnico) {
        filtrarData(r, f);
        filtrarParte(r, f);
    } else {
        filtrarParte(r, f);
        if (r.notaEntrada) filtrarNota(f);
        filtrarData(r, f);
    }
    // The fiscal list stops at the status range, the party and the date; codes set in the filter
    // for other lists have no effect on it.
    switch (lista) {
        case ListaPendencia::Consulta:
        case ListaPendencia::Reparo:
            codigo(" AND P.cSetor = ?", f.cSetor);
            codigo(" AND A.NR_OCC = ?", f.NR_OCC);
            filtrarSituacao(f);
            codigo(" AND A.CCSP = ?", f.CCSP);
            codigo(" AND A.CODPROD = ?", f.CODPROD);
            // The chosen status comes on top of the range of the report code: with report "44",
            // which keeps SPS up to 50, choosing status 300 finds nothing.
            if (lista == ListaPendencia::Consulta) codigo(" AND B1.SPS = ?", f.SPS);
            break;
        case ListaPendencia::Anterior:
            codigo(" AND A.CODPROD = ?", f.CODPROD);
            codigo(" AND P.cSetor = ?", f.cSetor);
            codigo(" AND A.NR_OCC = ?", f.NR_OCC);
            codigo(" AND A.NR_OS = ?", f.NR_OS);
            textoDigitado(" AND A.SERIE_PECA = ?", f.SERIE_PECA);
            textoDigitado(" AND A.CTRL_INTERNO = ?", f.CTRL_INTERNO);
            textoDigitado(" AND A.SERIAL_CLIENTE = ?", f.SERIAL_CLIENTE);
            codigo(" AND A.CCSP = ?", f.CCSP);
            filtrarSituacao(f);
            codigo(" AND B1.StDEV = ?", f.StDEV);
            codigo(" AND B1.S_PROD = ?", f.S_PROD);
            // The typed DM counts only when its option is chosen, so a text left in the box does
            // not filter by itself.
            if (f.dmEscolhido) textoDigitado(" AND A.DM = ?", f.DM);
            codigo(" AND B1.SIT_OS = ?", f.SIT_OS);
            codigo(" AND B1.SPS = ?", f.SPS);
            break;
        case ListaPendencia::Tecnico:
            codigo(" AND A.CODPROD = ?", f.CODPROD);
            codigo(" AND P.cSetor = ?", f.cSetor);
            codigo(" AND P.cDepto = ?", f.cDepto);
            codigo(" AND A.NR_OCC = ?", f.NR_OCC);
            break;
        case ListaPendencia::Fiscal:
            break;
    }
}

// Answers a whole ORDER BY clause with a leading space, to be put after the conditions. A text
// that is not in the list's table falls back to the order number.
QString ORDEM_PENDENCIA(ListaPendencia lista, const QString& ordem)
{
    using Ordem = std::pair<const char*, const char*>;
    static const Ordem LISTAS[] = {{"Data da NF Entrada", " Order by A.DT_NFE"},
                                   {"Nr da NF Entrada", " Order by A.NR_NFE"},
                                   {"Rmr", " Order by A.RMR"},
                                   {"Razão Social", " Order by A.CRS"},
                                   {"Data de Emissão", " Order by A.DT_EM"}};
    // "TEMPO" is a known entry with an empty clause, so the rows come in whatever order the
    // database gives. That differs from an unknown text, which sorts by A.NR_OS.
    static const Ordem FISCAL[] = {{"TEMPO", ""},
                                   {"NOME", " Order by A.CRS"},
                                   {"EMISSÃO", " Order by A.DT_EM"},
                                   {"PRODUTO", " Order by P.NOME_PRODUTO"},
                                   {"STATUS", " Order by A.SPS"}};
    const QString porOrdem = QStringLiteral(" Order by A.NR_OS");
    switch (lista) {
        case ListaPendencia::Tecnico:
            // one row per work session: an order's sessions by their finish, as the sheet is read (a
            // session not finished yet last)
            return QStringLiteral(
                " Order by A.NR_OS, A1.DT_FTEC IS NULL, A1.DT_FTEC, A1.HR_FTEC, A1.DT_ITEC, A1.HR_ITEC");
        case ListaPendencia::Fiscal:
            for (const auto& [t, o] : FISCAL)
                if (eh(ordem, t)) return QString::fromLatin1(o);
            return porOrdem;
        // Repair has one order of its own and takes the rest from the common table, hence the fall
        // through.
        case ListaPendencia::Reparo:
            if (eh(ordem, "Status Meridano")) return QStringLiteral(" Order by A.SSERV");
            [[fallthrough]];
        case ListaPendencia::Consulta:
        case ListaPendencia::Anterior:
            for (const auto& [t, o] : LISTAS)
                if (eh(ordem, t)) return QString::fromLatin1(o);
            return porOrdem;
    }
    return porOrdem;
}

// ---------------------------------------------------------------------------------------------
// The summary form

namespace {

// The state of the party's address: postcode, district, city, state (over the party R).
const char* const JUNCAO_UF =
    " LEFT JOIN ZTR_CEP AS UC ON UC.IDcep=R.IDcep"
    " LEFT JOIN ZTR_BAIRRO AS UB ON UB.cBAIRRO=UC.cBAIRRO"
    " LEFT JOIN ZTR_CIDADE AS UM ON UM.cMun=UB.cMun"
    " LEFT JOIN ZTR_UF AS UE ON UE.cUF=UM.cUF";

// A group of the summed list: the values it groups by, and those it only shows (the lowest of the
// group, one value per key).
struct Grupo {
    // False leaves the whole group out of both the inner and the outer select.
    bool marcada;
    std::vector<std::pair<const QString*, const char*>> chaves, mostradas;  // expression, alias
};

// The entries point at strings inside the given source, so the result must not outlive it; UF is
// static for the same reason. The order of the groups becomes the order of GROUP BY and ORDER BY,
// while the cells are read by alias and do not depend on it.
std::vector<Grupo> gruposDe(const FonteSintetica& s, const AgrupamentoSintetico& c)
{
    static const QString UF = QStringLiteral("UE.UF");
    return {{c.DATA, {{&s.data, "DT_EM"}}, {}},
            {c.RAZAO, {{&s.crs, "CRS"}}, {{&s.razao, "RAZAO_SOCIAL"}, {&UF, "UF"}}},
            {c.PRODUTO,
             {{&s.codprod, "CODPROD"}},
             {{&s.codigo, "CODIGO"}, {&s.produto, "NOME_PRODUTO"}, {&s.pncliente, "PN_CLIENTE"}}},
            {c.PRODUTO_EQP, {{&s.eqp, "EQP"}}, {{&s.nomeEqp, "NOME_EQP"}}},
            // a note is its number and its date, as every pending list shows it
            {c.NOTAENTRADA, {{&s.nfe, "NR_NFE"}, {&s.dtNfe, "DT_NFE"}}, {}},
            {c.CCSP, {{&s.ccsp, "CCSP"}}, {{&s.nomeCcsp, "NOME_CCSP"}}},
            {c.SETOR, {{&s.setor, "cSetor"}, {&s.sitItem, "SIT_ITEM"}}, {{&s.nomeSetor, "NOME_SETOR"}}},
            {c.STATUS, {{&s.sps, "SPS"}}, {{&s.status, "STATUS"}}}};
}

}  // namespace

// Works from the inside out: one row per item, the sum over the ticked groups, then the values
// looked up per key. Folding first stops joins from counting an item more than once: an item of
// quantity 1 that joins to three rows adds 1 to the sum, not 3. G_SQL and G_SQL_VALORES are used
// as working space, so what they held before the call is lost.
ResultadoLista LISTA_SINTETICA(const FonteSintetica& fonte, const AgrupamentoSintetico& caixas,
                               const std::function<void()>& condicoes)
{
    // each item once: its rows folded to one (the lowest value of each column), then the items
    // summed by the ticked groups
    QString item = QStringLiteral("SELECT ") + fonte.chaveItem + QStringLiteral(" AS IDITEM, MIN(") + fonte.quantidade +
                   QStringLiteral(") AS QTDE");
    // a value the source looks up by its group's key is read once per group, after the sum
    QStringList chaves, mostradas, procuradas;
    for (const Grupo& g : gruposDe(fonte, caixas)) {
        if (!g.marcada) continue;
        for (const auto& [expressao, alias] : g.chaves) {
            // The inner query gives the key its alias, and the outer levels know it only by that:
            // s.crs becomes I.CRS here and G.CRS once the sum is wrapped again.
            item += QStringLiteral(", MIN(") + *expressao + QStringLiteral(") AS ") + QLatin1String(alias);
            chaves << QStringLiteral("I.") + QLatin1String(alias);
        }
        for (const auto& [expressao, alias] : g.mostradas) {
            const auto porChave = fonte.porChave.find(QLatin1String(alias));
            // The source's text carries %1 where the key belongs. For the party group that becomes
            // G.CRS, the first key of the group. The column is then skipped in the inner select,
            // so it is not read for each item. A group without keys could not fill the placeholder
            // and takes the normal path.
            if (porChave != fonte.porChave.end() && !g.chaves.empty()) {
                procuradas << QString(porChave->second)
                                      .replace(QLatin1String("%1"),
                                               QStringLiteral("G.") + QLatin1String(g.chaves.front().second)) +
                                  QStringLiteral(" AS ") + QLatin1String(alias);
                continue;
            }
            item += QStringLiteral(", MIN(") + *expressao + QStringLiteral(") AS ") + QLatin1String(alias);
            // Arg replaces both occurrences of %1, so the name serves as column and as alias:
            // MIN(I.UF) AS UF. The MIN is needed because the column is not part of GROUP BY.
            mostradas << QStringLiteral("MIN(I.%1) AS %1").arg(QLatin1String(alias));
        }
    }
    // The callback appends to G_SQL, so a WHERE must stand there first for its AND fragments. The
    // values are cleared before the call and not after, or the bound values would be lost.
    G_SQL = QStringLiteral(" WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    condicoes();
    // Saved because G_SQL is about to be rebuilt around it. The text this function puts around the
    // condition has no placeholders, so the values keep their order.
    const QString condicao = G_SQL;
    QString origem = fonte.origem;
    // UE.UF is selected only with the party group, so its joins are added only then. They hang on
    // alias R, which the source's own joins must supply.
    if (caixas.RAZAO) origem += QLatin1String(JUNCAO_UF);
    // The helper is given the select list and the condition along with the joins, so both must be
    // complete before this line. A column added to the select later would not be seen by it.
    G_SQL = item + juncoesLidas(origem, item + condicao) + condicao + QStringLiteral(" GROUP BY ") + fonte.chaveItem;
    QString soma = QStringLiteral("SELECT SUM(I.QTDE) AS QTDp");
    for (const QString& c : chaves + mostradas) soma += QStringLiteral(", ") + c;
    G_SQL = soma + QStringLiteral(" FROM (") + G_SQL + QStringLiteral(") AS I");
    // Without a ticked group there is no GROUP BY, and the sum gives one row for the whole
    // selection.
    if (!chaves.isEmpty()) G_SQL += QStringLiteral(" GROUP BY ") + chaves.join(QLatin1Char(','));
    // The third level exists only when something is looked up. G.* passes the sum and the groups
    // through unchanged, and the lookups are added beside them.
    if (!procuradas.isEmpty())
        G_SQL = QStringLiteral("SELECT G.*, ") + procuradas.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
                G_SQL + QStringLiteral(") AS G");
    // With the extra level the keys are now called G. and not I., so they are renamed. The
    // replacement alters chaves itself, which is why GROUP BY has to be built before; later code
    // only asks whether the list is empty.
    if (!chaves.isEmpty())
        G_SQL += QStringLiteral(" ORDER BY ") +
                 (procuradas.isEmpty() ? chaves : chaves.replaceInStrings(QStringLiteral("I."), QStringLiteral("G.")))
                     .join(QLatin1Char(','));

    ResultadoLista r;
    long long numero = 0;
    // SQL answers a SUM without GROUP BY with one row even when nothing matched, and its value is
    // Null. That row is dropped, so an empty search gives an empty list and not a line without a
    // quantity.
    for (Recordset rs = services::consultarMeridano(G_SQL, G_SQL_VALORES); !rs.eof(); rs.moveNext()) {
        // a total of nothing is no row: the list found nothing
        if (chaves.isEmpty() && rs["QTDp"].ehNulo()) break;
        r.linhas.push_back({{}, {}, LINHA_SINTETICA(rs, caixas, numero, r.total)});
    }
    return r;
}

// Produces the cells in the order of COLUNAS_SINTETICAS_PENDENCIA, so a change to one needs the
// same change in the other. The item number and the total belong to the caller and carry on from
// row to row: they must start at zero for a new list. A column is read only when its group is
// ticked, since the statement does not select it otherwise.
QStringList LINHA_SINTETICA(const Recordset& r, const AgrupamentoSintetico& c, long long& item, long long& total)
{
    const auto t = [&r](const char* coluna) { return r[QLatin1String(coluna)].texto(); };
    QStringList l{QString::number(++item)};
    const Valor qtde = r["QTDp"];
    // A Null quantity shows as an empty cell and leaves the total as it is.
    if (!qtde.ehNulo()) total += qtde.inteiro();
    l << qtde.texto();
    if (c.DATA) l << t("DT_EM");
    if (c.RAZAO) l << t("UF") << t("RAZAO_SOCIAL");
    if (c.PRODUTO) l << t("CODIGO") << t("NOME_PRODUTO") << t("PN_CLIENTE");
    if (c.PRODUTO_EQP) l << t("NOME_EQP");
    if (c.NOTAENTRADA) l << receiving::NOTA_ENTRADA(r["NR_NFE"], r["DT_NFE"]);
    if (c.CCSP) l << t("NOME_CCSP");
    if (c.SETOR) l << t("NOME_SETOR") << t("SIT_ITEM");
    if (c.STATUS) l << t("STATUS");
    return l;
}

// The ticks must be the ones given to LINHA_SINTETICA. With only the party ticked both sides have
// four columns: item, quantity, state and name.
std::vector<ColunaProducao> COLUNAS_SINTETICAS_PENDENCIA(const AgrupamentoSintetico& c, bool matrizFilial)
{
    std::vector<ColunaProducao> r{{"ITEM", 1500, CENTRO}, {"QTDE", 1200, CENTRO}};
    if (c.DATA) r.push_back({"DATA", 1500, CENTRO});
    if (c.RAZAO) {
        r.push_back({"UF", 800, CENTRO});
        // Only the heading changes with the headquarters option; the cell below it is RAZAO_SOCIAL
        // in both cases.
        r.push_back({matrizFilial ? "FILIAL" : "RAZÃO SOCIAL", 3000, CENTRO});
    }
    if (c.PRODUTO) {
        r.push_back({"CODIGO", 1000, ESQUERDA});
        r.push_back({"DESCRICAO PRODUTO", 8000, ESQUERDA});
        r.push_back({"PN CLIENTE", 1500, ESQUERDA});
    }
    if (c.PRODUTO_EQP) r.push_back({"EQUIPAMENTO-COMODITY", 3000, ESQUERDA});
    if (c.NOTAENTRADA) r.push_back({"NOTA ENTRADA", 2000, CENTRO});
    if (c.CCSP) r.push_back({"CCSP", 700, CENTRO});
    if (c.SETOR) {
        r.push_back({"SETOR", 900, CENTRO});
        r.push_back({"SITUAÇÃO DO ITEM", 1800, CENTRO});
    }
    if (c.STATUS) r.push_back({"STATUS DO PROCESSO", 10000, ESQUERDA});
    return r;
}

// Twenty columns are common. "DETALHADA" adds three and makes 23; any other grid name adds the
// status column and makes 21.
std::vector<ColunaProducao> COLUNAS_DETALHADAS_PENDENCIA(const QString& grid)
{
    std::vector<ColunaProducao> r{{"ITEM", 600, ESQUERDA},
                                  {"NR OS", 900, ESQUERDA},
                                  {"CLIENTE", 5000, ESQUERDA},
                                  {"PN CLIENTE", 2500, ESQUERDA},
                                  {"PRODUTO", 5000, ESQUERDA},
                                  {"CODIGO", 900, ESQUERDA},
                                  {"CTRLI", 1200, ESQUERDA},
                                  {"SERIE PECA", 3000, ESQUERDA},
                                  {"SERIAL CLIENTE", 3000, ESQUERDA},
                                  {"RMR", 1000, CENTRO},
                                  {"NOTA ENTRADA", 2500, CENTRO},
                                  {"CCSP", 800, CENTRO},
                                  {"DM", 800, CENTRO},
                                  {"SITUACAO ITEM", 1500, CENTRO},
                                  {"SETOR", 1500, CENTRO},
                                  {"ENTRADA", 1800, CENTRO},
                                  {"DIAS", 1000, CENTRO},
                                  {"OCC-ORDEM COMPRA", 1800, CENTRO},
                                  {"VALIDADE OCC", 1500, CENTRO},
                                  {"EQUIPAMENTO", 2500, ESQUERDA}};
    if (grid == QLatin1String("DETALHADA")) {
        r.push_back({"SITUAÇÃO OS", 1800, CENTRO});
        r.push_back({"SITUAÇÃO PRODUTO", 1500, CENTRO});
        // the wide layout's last column has no heading and keeps the grid's default width and
        // alignment
        r.push_back({"", plataforma::ui::ModeloGrade::LARGURA_PADRAO, services::grade::SEM_ALINHAMENTO});
    } else {
        r.push_back({"STATUS MERIDANO", 10000, ESQUERDA});
    }
    return r;
}

// The 27 headings stand in the order of the cells built by CamposItemFiscal::celulas. Inserting or
// moving one here without doing so there puts values under the wrong heading.
std::vector<ColunaProducao> COLUNAS_ITEM_FISCAL()
{
    return {{"ID", 900, CENTRO},
            {"OS", 1000, CENTRO},
            {"CODIGO", 1000, ESQUERDA},
            {"DESCRICAO PRODUTO", 5000, ESQUERDA},
            {"PN CLIENTE", 1500, ESQUERDA},
            {"SERIE", 2500, BAIXO},
            {"CTRLI", 1000, CENTRO},
            {"PRNFE", 1000, CENTRO},
            {"RMR", 1000, CENTRO},
            {"NOTA ENTRADA", 2000, CENTRO},
            {"RAZÃO SOCIAL", 5000, ESQUERDA},
            {"CCSP", 700, CENTRO},
            {"DM", 600, CENTRO},
            {"SITUAÇÃO DO ITEM", 1800, CENTRO},
            {"ORDEM COMPRA", 1800, CENTRO},
            {"SETOR", 900, CENTRO},
            {"SServ", 700, CENTRO},
            {"DIAS", 700, CENTRO},
            {"RMX/RME", 1200, CENTRO},
            {"NR FISCAL", 900, CENTRO},
            {"NF.SAIDA", 2000, CENTRO},
            {"TIPO CTRLS", 2000, CENTRO},
            {"NR_CTRLS", 1200, CENTRO},
            {"NR_ERM", 1000, CENTRO},
            {"DT_ERM", 1200, CENTRO},
            {"DT EM", 1200, ESQUERDA},
            {"SLA", 1200, ESQUERDA}};
}

std::vector<ColunaProducao> COLUNAS_PDCIA_FISCAL(const QString& grid)
{
    std::vector<ColunaProducao> r = COLUNAS_ITEM_FISCAL();
    // These columns follow the 27 shared ones, and celulas does not fill them: whoever builds the
    // row must append the status, then the customer serial and, for "DETALHADA", the two VEM
    // cells.
    r.insert(r.end(), {{"STATUS DO PROCESSO", 10000, ESQUERDA}, {"SERIAL CLIENTE", 2500, ESQUERDA}});
    if (grid == QLatin1String("DETALHADA")) {
        r.push_back({"VEM", 1200, ESQUERDA});
        r.push_back({"PROTOCOLO VEM", 2000, ESQUERDA});
    }
    return r;
}

// Looks each column up by name once, so that the rows can be read by position without repeating
// the search.
CamposItemFiscal::CamposItemFiscal(const db::ColunasLidas& colunas)
{
    // The names must stand in the order of the Campo enumerators: p_ is filled by index here and
    // read by enumerator in celulas. The invoice numbers and their dates are separate entries,
    // joined into one cell later.
    static const char* const NOMES[CAMPOS] = {
        "IDRNF", "NR_OS", "CODIGO", "NOME_PRODUTO", "PN_CLIENTE", "SERIE_PECA", "CTRL_INTERNO", "PRNFE", "RMR",
        "NR_NFE", "DT_NFE", "RAZAO_SOCIAL", "CCSP", "DM", "SIT_ITEM", "OCC", "NOME_SETOR", "SSERV", "DT_EM", "RMX",
        "NR_FISCAL", "NR_DF", "DT_DF", "TIPO_CTRLS", "NR_CTRLS", "NR_ERM", "DT_FIN"};
    for (int i = 0; i < CAMPOS; ++i) p_[i] = colunas[NOMES[i]];
}

// Builds the 27 cells of one row without changing the object, so one instance serves the whole
// result. DIAS counts from emission to hoje, while SLA counts from emission to DT_FIN and is empty
// while there is no such date. That end date also fills the DT_ERM column.
QStringList CamposItemFiscal::celulas(const db::LinhaLida& r, const Valor& hoje, VaziosItemFiscal vazios) const
{
    const auto t = [&](Campo c) { return r.texto(p_[c]); };
    const Valor emissao = r.valor(p_[DT_EM]), nfe = r.valor(p_[DT_NFE]), nf = r.valor(p_[NR_DF]),
                fim = r.valor(p_[DT_FIN]), rmx = r.valor(p_[RMX]);
    const bool escritos = vazios == VaziosItemFiscal::Escritos;
    // The choice of vazios affects only how the two invoice numbers are written. For the entry
    // invoice the date decides whether there is a cell at all: with a date but a Null number,
    // NOVE_DIGITOS adds nothing and the cell starts with the dash.
    const auto nota = [escritos](const Valor& numero) { return escritos ? NUMERO9(numero) : NOVE_DIGITOS(numero); };
    return {t(IDRNF),
            t(NR_OS),
            t(CODIGO),
            t(NOME_PRODUTO),
            t(PN_CLIENTE),
            t(SERIE_PECA),
            t(CTRL_INTERNO),
            t(PRNFE),
            t(RMR),
            nfe.ehNulo() ? QString() : nota(r.valor(p_[NR_NFE])) + QStringLiteral(" - ") + textoData(nfe),
            t(RAZAO_SOCIAL),
            t(CCSP),
            t(DM),
            t(SIT_ITEM),
            t(OCC),
            t(NOME_SETOR),
            t(SSERV),
            DIAS_ENTRE(emissao, hoje),
            rmx.ehNulo() ? QString() : QStringLiteral("RMX -> ") + rmx.texto(),
            t(NR_FISCAL),
            nf.ehNulo() ? QString() : nota(nf) + QStringLiteral("-") + textoData(r.valor(p_[DT_DF])),
            t(TIPO_CTRLS),
            t(NR_CTRLS),
            t(NR_ERM),
            textoData(fim),
            textoData(emissao),
            DIAS_ENTRE(emissao, fim)};
}

// Pads with zeros on the left: 1234 becomes "000001234". Nine is a minimum width, so a longer
// number is kept whole, and a Null gives an empty text and not nine zeros.
QString NOVE_DIGITOS(const Valor& v)
{
    return v.ehNulo() ? QString() : QStringLiteral("%1").arg(v.inteiro(), 9, 10, QLatin1Char('0'));
}

// Counts calendar days, leaving out the first: from the 1st to the 11th of a month gives "10" and
// the same day gives "0". An end before the start gives a negative number. If either date is Null
// the cell is empty, which keeps an open item apart from one of zero days.
QString DIAS_ENTRE(const Valor& de, const Valor& ate)
{
    if (de.ehNulo() || ate.ehNulo()) return {};
    return QString::number(de.data().daysTo(ate.data()));
}

}  // namespace reports
