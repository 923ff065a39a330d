// The left-in-month collection, the parts-consumption writer and the parts-consumption grid.

#include "osrelserv.h"

#include "reports/condicoes.h"
#include "reports/textos.h"

#include "services/meridano.h"
#include "services/relatorio.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

// Gives an empty text as a Valor without content, so the column does not receive an empty string.
Valor textoSeHouver(const QString& t)
{
    return t.isEmpty() ? Valor() : Valor(t);
}

}  // namespace

// The hyphen is there even when both parts are empty, so the result is never empty and callers
// store it without a test.
QString FILTRO_ECO(const EcoSelecao& e)
{
    return e.CMBFILTRO + QLatin1Char('-') + e.CMBDATA;
}

// Month and day share MSKDATA and differ only in the label, while a period uses its own two
// fields: A and B give "INICIO -> A-FIM -> B". Any other kind of date answers an empty text, which
// both writers treat as no option.
QString OPCAO_FILTRO_ECO(const EcoSelecao& e)
{
    if (eh(e.CMBDATA, "MES/ANO")) return QStringLiteral("MES/ANO SELECIONADO -> ") + e.MSKDATA;
    if (eh(e.CMBDATA, "PERIODO"))
        return QStringLiteral("INICIO -> ") + e.MSKDATAINICIO + QStringLiteral("-FIM -> ") + e.MSKDATAFIM;
    if (eh(e.CMBDATA, "DIA/MES/ANO")) return QStringLiteral("DATA SELECIONADA -> ") + e.MSKDATA;
    return {};
}

// Empties the table and refills it in one unit of work, answering the rows inserted. A writer,
// when given, must run the function it receives once and before it returns: that function refers
// to locals of this call, and its result is needed for the count and the commit below.
std::int64_t RELATORIO_SAIUMES(const FiltroSaiuMes& f, const EcoSelecao& e,
                               const std::function<void(const std::function<void()>&)>& escritor)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    db::UnidadeTrabalho unidade;
    // There is no WHERE, so the rows of every earlier collection go, not just those of the same
    // selection.
    G_SQL = QStringLiteral("DELETE FROM OSRELSERV_RELATORIO");
    G_CONEXAO.executar(G_SQL);

    // one echo row per item selected: the row's values are the selection's, bound, the same for
    // every item (so the order of the items changes nothing and is not asked for)
    G_SQL = QStringLiteral(
        "INSERT INTO OSRELSERV_RELATORIO (SELECAO, ESCOLHA, FILTRO, OPCAO_FILTRO, RELATORIO, CODIGO, TC, NOME_PRODUTO,"
        " PARTNUMBER, PARTN, CTRL, RAZAO_SOCIAL, TIPO_RS, CMZ, QTDE_TOTREP, QTDE)"
        " SELECT ?, ?, ?, ?, ?, ?, 'S', ?, ?, ?, 'OS', ?, ?, ?, ?, ?"
        " FROM FISCAL_LFRELRETORNO AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD=A.CODPROD"
        " WHERE A.SIT_FISCAL = 'F'");
    // One value for each of the fourteen placeholders, in their order. The literals 'S' and 'OS'
    // fill TC and CTRL and take no value, and PECA lands in CODIGO.
    G_SQL_VALORES = {textoSeHouver(e.SELECAO),
                     textoSeHouver(e.ESCOLHA),
                     Valor(FILTRO_ECO(e)),
                     textoSeHouver(OPCAO_FILTRO_ECO(e)),
                     textoSeHouver(e.RELATORIO),
                     textoSeHouver(e.PECA),
                     textoSeHouver(e.NOME_PRODUTO),
                     textoSeHouver(e.PARTNUMBER),
                     textoSeHouver(e.PARTN),
                     textoSeHouver(e.RAZAO_SOCIAL),
                     textoSeHouver(e.TIPO_RS),
                     textoSeHouver(e.CMZ),
                     Valor(static_cast<long long>(e.QTDE_TOTREP)),
                     Valor(static_cast<long long>(e.QTDE))};
    // Has to be taken before the first condition adds a value, since it marks where the count
    // below starts reading.
    const qsizetype ecos = G_SQL_VALORES.size();  // the echo's values, before the conditions'

    // the status ceiling of the report
    // (a position of the order below the ceiling, however many position rows it has: one work row an item)
    if (eh(f.cREL, "45"))
        G_SQL += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM OS_ARQUIVO_POSICAO AS B1 WHERE B1.NR_OS=A.NR_OS"
            " AND B1.SPS <= 250)");
    else if (eh(f.cREL, "46")) G_SQL += QStringLiteral(" AND A.SPS <= 515");
    else if (eh(f.cREL, "47")) G_SQL += QStringLiteral(" AND A.SPS <= 590");
    else if (eh(f.cREL, "48")) G_SQL += QStringLiteral(" AND A.SPS <= 999");
    // From here each filter adds its text and its value to the two globals together. The joins are
    // fixed in this statement, so alias P is there for the sector condition whether or not it is
    // used.
    CONDICAO_DATA_ITEM(f);
    CONDICOES_PARTE(f, "A");
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND A.CODPROD = ?", regras::chaveDeBusca(f.CODPROD));
    if (!f.cSetor.isEmpty()) CONDICAO(" AND P.cSetor = ?", regras::chaveDeBusca(f.cSetor));
    if (!f.NR_OCC.isEmpty()) CONDICAO(" AND A.NR_OCC = ?", regras::chaveDeBusca(f.NR_OCC));
    if (!f.SIT_ITEM.isEmpty() && !eh(f.SIT_ITEM, "TODOS")) CONDICAO(" AND A.SIT_ITEM = ?", f.SIT_ITEM);
    long long itens = 0;
    if (!escritor) {
        itens = G_CONEXAO.executar(G_SQL, G_SQL_VALORES);
    } else {
        // the selection read on its own first, so that its failure is the collection's and only
        // the writing is the writer's
        const qsizetype deSelecao = G_SQL.indexOf(QStringLiteral(" FROM FISCAL_LFRELRETORNO"));
        // Kept as copies because the count overwrites G_SQL and the writer may run other
        // statements before it calls back.
        const QString escrita = G_SQL;
        const Parametros valores = G_SQL_VALORES;
        // Cutting at the outer FROM drops the echo's placeholders as well, so only the values from
        // ecos on may be bound: with two filter values there are 16, and the count takes the last
        // two. The number counted is not used, only that the selection can be read. The text
        // searched for must stay the same as in the INSERT.
        G_SQL = QStringLiteral("SELECT COUNT(*) AS N") + escrita.mid(deSelecao);
        G_CONEXAO.consultar(G_SQL, Parametros(valores.begin() + ecos, valores.end()));
        escritor([&] {
            // Puts the INSERT back, so that the global again holds the statement being run.
            G_SQL = escrita;
            itens = G_CONEXAO.executar(G_SQL, valores);
        });
    }
    unidade.commit();
    return itens;
}

// Adds a single row and leaves the others in the table. An empty optional text leaves its column
// unassigned, while SELECAO, ESCOLHA, FILTRO, RELATORIO and QTDE are set every time. The column
// names are not those of the collection above: PECA goes to C_PECA here, not to CODIGO.
void GRAVAR_OSRELSERV_RELATORIO1(const EcoSelecao& e)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    db::NovaLinha linha(QStringLiteral("OSRELSERV_RELATORIO"));
    linha[QStringLiteral("SELECAO")] = e.SELECAO;
    linha[QStringLiteral("ESCOLHA")] = e.ESCOLHA;
    linha[QStringLiteral("FILTRO")] = FILTRO_ECO(e);
    if (const QString opcao = OPCAO_FILTRO_ECO(e); !opcao.isEmpty()) linha[QStringLiteral("OPCAO_FILTRO")] = opcao;
    linha[QStringLiteral("RELATORIO")] = e.RELATORIO;
    if (!e.PECA.isEmpty()) linha[QStringLiteral("C_PECA")] = e.PECA;
    linha[QStringLiteral("QTDE")] = Valor(static_cast<long long>(e.QTDE));
    if (!e.C_PROD.isEmpty()) linha[QStringLiteral("C_PROD")] = e.C_PROD;
    if (!e.PARTNUMBER.isEmpty()) linha[QStringLiteral("PARTNUMBER")] = e.PARTNUMBER;
    if (!e.RAZAO_SOCIAL.isEmpty()) linha[QStringLiteral("RAZAO_SOCIAL")] = e.RAZAO_SOCIAL;
    if (!e.CRS.isEmpty()) linha[QStringLiteral("CRS")] = e.CRS;
    // Only these two choices carry the total; for the others the column stays unassigned, which
    // keeps it apart from a total of zero.
    if (eh(e.ESCOLHA, "B01-CUSTO MEDIO POR PARTNUMBER") || eh(e.ESCOLHA, "E03-CONSUMO MEDIO PEÇAS POR PN_CLIENTE"))
        linha[QStringLiteral("QTDE_TOTREP")] = Valor(static_cast<long long>(e.QTDE_TOTREP));
    // the company on the row being written
    services::CARREGAR_DADOS_EMPRESA(linha);
    // Comes last, because the row is written with what has been assigned up to this point.
    linha.gravar(G_CONEXAO);
}

const std::vector<ColunaProducao>& COLUNAS_CSMOPECA()
{
    // The two alignment codes used in the table, shortened so that its entries stay lined up.
    constexpr int E = 1, C = 4;
    static const std::vector<ColunaProducao> c = {
        {"ITEM", 800, E},          {"PECA", 1000, E},       {"NOME PECA", 5000, E}, {"QTDE", 1000, E},
        {"PARTNUMBER", 1700, E},   {"CODIGO", 1000, E},     {"PRODUTO", 5000, E},   {"NR_OS", 1200, E},
        {"CTRL_INTERNO", 1700, C}, {"SERIE PECA", 1700, C}, {"NR_OSVDA", 1100, C},  {"NR_STP", 1100, C},
        {"EMISSAO", 1500, C},      {"TECNICO", 5000, C},    {"SEPARACAO", 2000, C}, {"CONFERENCIA", 2000, C},
        {"TOTAL PEÇA", 1100, C},   {"CLIENTE", 5000, C},    {"STATUS", 6000, C}};
    return c;
}

// Nineteen cells in the order of the column table. Some headings differ from the field beneath
// them: "NR_OS" shows NR_CTRL and "TECNICO" shows NOME_COMPRADOR.
QStringList ConsumoPeca::celulas() const
{
    return {ITEM,       C_PECA,   NOME_PECA,  QTDE_VDA,   PARTNUMBER,     C_PROD,   NOME_PRODUTO,
            NR_CTRL,    CTRL_INTERNO, SERIE_PECA, NR_OSVDA, NR_STP,     DT_EMISSAO, NOME_COMPRADOR,
            DT_SMVDA,   DT_CPVDA, VTOTCPECA,  RAZAO_SOCIAL, STATUS};
}

ConsumoPecas CARREGAR_CSMOPECA(const QString& ordem)
{
    G_SQL = QStringLiteral("SELECT * FROM OSRELSERV_RELATORIO_CSMOPECA ORDER BY ");
    // The text only chooses among fixed columns, and the last case catches everything else, so the
    // ORDER BY above is never left without a column. "RAZÃO SOCIAL" sorts by the party's code,
    // CRS, not by its name.
    G_SQL += eh(ordem, "RAZÃO SOCIAL") ? QStringLiteral("CRS")
             : eh(ordem, "PRODUTO")    ? QStringLiteral("C_PROD")
             : eh(ordem, "NR OS")      ? QStringLiteral("NR_OS")
                                       : QStringLiteral("ITEM");
    ConsumoPecas r;
    for (Recordset rs = services::consultarMeridano(G_SQL, {}); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return rs[QLatin1String(coluna)].texto(); };
        // the part's code only for a row that names its product
        r.linhas.push_back(ConsumoPeca{t("ITEM"), rs["CODPROD"].ehNulo() ? QString() : t("C_PECA"), t("NOME_PECA"), t("QTDE_VDA"),
                            t("PARTNUMBER"), t("C_PROD"), t("NOME_PRODUTO"), t("NR_CTRL"), t("CTRL_INTERNO"),
                            t("SERIE_PECA"), t("NR_OSVDA"), t("NR_STP"), t("DT_EMISSAO"), t("NOME_COMPRADOR"),
                            t("DT_SMVDA"), t("DT_CPVDA"), t("VTOTCPECA"), t("RAZAO_SOCIAL"), t("STATUS")});
        const Valor total = rs["VTOTCPECA"];
        // A Null adds nothing to the total, though its row is still listed: 10, Null and 5 give
        // 15.
        if (!total.ehNulo()) r.total = r.total + total.decimal();
    }
    return r;
}

// Reuses the row type of the service-report grid, so these rows fit the same sixteen columns. No
// ordering is asked for, so the rows come as the database returns them.
std::vector<LinhaRelatorioServico> CARREGAR_OSRELSERVICO()
{
    G_SQL = QStringLiteral("SELECT * FROM OSRELSERV_RELATORIO");
    std::vector<LinhaRelatorioServico> linhas;
    for (Recordset r = services::consultarMeridano(G_SQL, {}); !r.eof(); r.moveNext()) {
        const auto t = [&r](const char* coluna) { return r[QLatin1String(coluna)].texto(); };
        // the control number in the order's column; no order, no CS
        LinhaRelatorioServico l;
        // Assigned by name, not by position, because OC and CS are skipped and stay empty.
        l.NR_OS = t("NR_CTRL");
        l.NR_NFE = t("NR_NFE");
        l.RAZAO_SOCIAL = t("RAZAO_SOCIAL");
        l.PARTNUMBER = t("PARTNUMBER");
        l.NOME_PRODUTO = t("NOME_PRODUTO");
        l.NR_FISCAL = t("NR_FISCAL");
        l.NR_NFS = t("NR_NFS");
        l.RELATORIO = t("RELATORIO");
        l.STATUS = t("STATUS");
        l.CCSP = t("CCSP");
        l.SPS = t("SPS");
        l.DM = t("DM");
        linhas.push_back(std::move(l));
    }
    return linhas;
}

}  // namespace reports
