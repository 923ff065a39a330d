/*
 * Builds and runs the query of the live service products, turns its rows into text records and
 * prints such records as a landscape report. The query is composed in the shared globals G_SQL and
 * G_SQL_VALORES, where the text grows in a fixed order: select, date condition, code conditions,
 * order. Placeholders and values have to be added in the same sequence. LINHAS_REGISTRO_SERVICO
 * reads the recordset to its end, and the report receives the finished records in a FolhaRegistro,
 * so it needs no open query.
 */
#include "registro_servico.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"
#include "registers/comum/valores.h"
#include "services/filtro_data.h"
#include "services/relatorio.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/texto.h"

using namespace plataforma;

namespace registers {

// Live service products, one row per customer part number (whatever its status), a product
// without one on a row of its own: CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE, NOME_EQP,
// CLASSE_PRODUTO, FABRICANTE, MARCA, DM, NOME_DEPTO, NOME_SETOR, NCM and the rest of the
// product's classification. A date box filled in with something that is no date of its kind
// (31/02/2021, a partly typed date, an incomplete period) matches no product.
plataforma::db::Recordset LISTAR_REGISTRO_SERVICO(const FiltroRegistro& filtro);

namespace {

// The code conditions, in the order the filter gives them.
struct CondicaoCodigo {
    // A pointer to member lets one loop test all the optional codes of the filter. A new code
    // filter needs its field in FiltroRegistro and one line in the table below.
    std::optional<long long> FiltroRegistro::*codigo;
    const char* coluna;
};
// The prefixes are the aliases of the select: A the product, S its service data, P the customer
// part number. A condition on S or P also removes the products that have no row in that joined
// table.
constexpr CondicaoCodigo CODIGOS[] = {
    {&FiltroRegistro::cFABR, "A.cFABR"},   {&FiltroRegistro::cMAR, "A.cMAR"},     {&FiltroRegistro::EQP, "S.EQP"},
    {&FiltroRegistro::CLPROD, "S.CLPROD"}, {&FiltroRegistro::cMODE, "A.cMODE"},   {&FiltroRegistro::cPARTN, "P.cPARTN"},
    {&FiltroRegistro::cDepto, "A.cDepto"}, {&FiltroRegistro::cSetor, "A.cSetor"},
};

// Translates the order word of the screen into an ORDER BY clause; "PN Cliente" gives " ORDER BY
// P.PN_CLIENTE". The match is exact and case-sensitive. An empty or unknown word gives an empty
// string, and the database is then free to return the rows in whatever order it likes.
QString ordem(const QString& texto)
{
    static const std::pair<const char*, const char*> ORDENS[] = {{"Produto", "A.NOME_PRODUTO"},
                                                                 {"Codigo", "A.CODPROD"},
                                                                 {"PN Cliente", "P.PN_CLIENTE"},
                                                                 {"Data de Atualização", "A.DT_ATUA"},
                                                                 {"Data de Cadastro", "A.DT_EM"}};
    for (auto [nome, coluna] : ORDENS)
        if (texto == QString::fromUtf8(nome)) return QStringLiteral(" ORDER BY ") + QLatin1String(coluna);
    return {};
}

}  // namespace

db::Recordset LISTAR_REGISTRO_SERVICO(const FiltroRegistro& f)
{
    // The value list is global and may still hold the values of an earlier query. Left there, they
    // would be bound to the first placeholders of this one.
    G_SQL_VALORES.clear();
    // The left joins keep a product that lacks a brand, sector or other detail. A product with
    // three customer part numbers comes out as three rows. The text ends inside a WHERE, so later
    // parts can begin with " AND".
    G_SQL = QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.CMODE, A.DT_ATUA, A.cFabr, A.cFamProd, A.cDepto, A.cSetor, "
        "A.NCM, S.DM, S.EQP, S.CLPROD, F.FABRICANTE, M.MARCA, M.CMAR, K.NOME_EQP, K1.CLASSE_PRODUTO, L.FAMILIA, "
        "L.NOME_FAMILIA, P.cPARTN, P.PN_CLIENTE, J.PARTN, DP.NOME_DEPTO, N.NOME_SETOR, Z.STATUS "
        "FROM sis_produto A "
        "LEFT JOIN sis_produto_servico S ON S.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_fabr F ON F.cFabr = A.cFabr "
        "LEFT JOIN sis_produto_fabr_marca M ON M.cMar = A.CMAR "
        "LEFT JOIN sis_produto_servico_eqp K ON K.EQP = S.EQP "
        "LEFT JOIN sis_produto_servico_eqp_classeprod K1 ON K1.CLPROD = S.CLPROD "
        "LEFT JOIN sis_produto_partn_familia L ON L.cFamProd = A.cFamProd "
        "LEFT JOIN sis_produto_pncliente P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_partn J ON J.cPartn = P.cPartn "
        "LEFT JOIN sis_rs_empresa_diretoria_depto DP ON DP.cDepto = A.cDepto "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor N ON N.cSetor = A.cSetor "
        "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.TC = 'S'");
    // A text other than the two known ones gives no column, and the date boxes are then ignored
    // even if they are filled in.
    const QString coluna = f.dataFiltro == QLatin1String("Data Cadastro")  ? QStringLiteral("A.DT_EM")
                           : f.dataFiltro == QLatin1String("Data Atualiz") ? QStringLiteral("A.DT_ATUA")
                                                                           : QString();
    if (!coluna.isEmpty()) services::MONTAR_FILTRO_DATA_COLUNA(coluna, f.tipoData, f.data, f.inicio, f.fim);
    // Text and value are added in the same pass, so the placeholders and values stay in step. With
    // cFABR 5 and cDepto 2 the text gains " AND A.cFABR = ? AND A.cDepto = ?" and the values 5 and
    // 2. Only an unset code is skipped: a code of 0 still sets a condition.
    for (const CondicaoCodigo& c : CODIGOS) {
        if (!(f.*c.codigo)) continue;
        G_SQL += QStringLiteral(" AND ") + QLatin1String(c.coluna) + QStringLiteral(" = ?");
        G_SQL_VALORES.push_back(*(f.*c.codigo));
    }
    G_SQL += ordem(f.ordem);
    return services::consultarMeridano(G_SQL, G_SQL_VALORES);
}

// The words come in this fixed order, each with its own plus sign, so all three flags give
// "+PRODUTO+SETOR+STATUS" with the leading plus kept.
QString ORDEM_RELATORIO(bool produto, bool setor, bool status)
{
    QString r;
    if (produto) r += QStringLiteral("+PRODUTO");
    if (setor) r += QStringLiteral("+SETOR");
    if (status) r += QStringLiteral("+STATUS");
    return r.isEmpty() ? QStringLiteral("GERAL") : r;
}

namespace {

using impressao::Item;
using impressao::Tab;

constexpr long long ULTIMA_LINHA = 71;
constexpr long long LINHAS_DO_CABECALHO = 15;


// Prints the column titles between two separator lines, on the first page and after each page
// break. The tab stops must stay equal to those of the product rows below, or titles and values
// drift apart.
void cabecalhoDasColunas()
{
    auto& p = impressao::Printer();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    p.Print();
    p.Print(
        services::CELULAS_NA_PAGINA({Tab(0),   "Item",         Tab(6),   "Codigo",      Tab(15),  "Nome do Produto",
                                     Tab(60),  "PN CLIENTE",   Tab(76),  "DM",          Tab(80),  "Fabricante",
                                     Tab(120), "Marca",        Tab(160), "Equipamento", Tab(190), "Classe do Produto",
                                     Tab(230), "Departamento", Tab(250), "Setor",       Tab(270), "NCM"}));
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    p.Print();
}

// The counter belongs to the caller and is raised before printing, so starting from 0 the first
// footer shows page 1.
void rodape(long long& pagina)
{
    impressao::Printer().Print();
    ++pagina;
    services::IMPRIMIR_RODAPE(QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                              pagina);
}

}  // namespace

void RELATORIO_PDCIAFISCALSAIDA_RSNF(const FolhaRegistro& f)
{
    auto& p = impressao::Printer();
    p.setOrientation(impressao::PAISAGEM);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    long long pagina = 0;

    services::IMPRIMIR_CABECALHO_DATA(f.empresa);
    p.Print();
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.Print({Tab(15), f.relatorio});
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(6);

    const QString filtro = QStringLiteral("Filtro.: ") + f.dataFiltro;
    if (f.tipoData == QLatin1String("PERIODO"))
        p.Print({filtro + QStringLiteral(" Periodo-Inicio ") + f.inicio + QStringLiteral(" Fin ") + f.fim});
    else if (f.tipoData == QLatin1String("DIA/MES/ANO") || f.tipoData == QLatin1String("MES/ANO"))
        p.Print({filtro + ' ' + f.tipoData + ' ' + f.data});
    p.Print(services::CELULAS_NA_PAGINA({Tab(0),
                                         f.processo + QStringLiteral("    Relatorio .: ") + f.variante + '-' + f.ordem +
                                             QStringLiteral(" - Ordenadas Por .: ") + f.ordenadoPor,
                                         Tab(175), f.contagem}));
    cabecalhoDasColunas();

    long long linha = LINHAS_DO_CABECALHO;
    long long item = 0;
    for (const ProdutoRegistro& r : f.linhas) {
        ++item;
        ++linha;
        // Either limit breaks the page: the line counter or the printer's own report that the page
        // is full. The footer has to be printed before NewPage, while the old page is still
        // current.
        if (linha > ULTIMA_LINHA || services::PAGINA_CHEIA()) {
            rodape(pagina);
            linha = 0;
            p.NewPage();
            cabecalhoDasColunas();
        }
        // Tested after the counters and the page break, so a product without a code leaves a gap
        // in the numbering: if item 4 has none, the paper shows 3 and then 5.
        if (r.CODIGO.isEmpty()) continue;
        p.Print(services::CELULAS_NA_PAGINA(
            {Tab(0),   Item(item),               Tab(6),   texto::formatarTexto(r.CODIGO, QStringLiteral("000000")),
             Tab(15),  services::CORTAR_COM_MARCA(r.NOME_PRODUTO, 30),  Tab(60),  services::CORTAR_COM_MARCA(r.PN_CLIENTE, 25),
             Tab(76),  r.DM,                     Tab(80),  services::CORTAR_COM_MARCA(r.FABRICANTE, 30),
             Tab(120), services::CORTAR_COM_MARCA(r.MARCA, 30),         Tab(160), services::CORTAR_COM_MARCA(r.NOME_EQP, 30),
             Tab(190), services::CORTAR_COM_MARCA(r.CLASSE_PRODUTO, 30), Tab(230), services::CORTAR_COM_MARCA(r.NOME_DEPTO, 9),
             Tab(250), r.NOME_SETOR,             Tab(270), r.NCM}));
    }
    // Closes the last page, which the loop leaves open. With no products the report is still one
    // page, with titles and a footer numbered 1.
    rodape(pagina);
    p.EndDoc();
}

QStringList ProdutoRegistro::celulas() const
{
    return {CODPROD, CODIGO,     NOME_PRODUTO, PN_CLIENTE, NOME_EQP,   CLASSE_PRODUTO,
            FABRICANTE, MARCA,   DM,           NOME_DEPTO, NOME_SETOR, NCM};
}

std::vector<ProdutoRegistro> LINHAS_REGISTRO_SERVICO(const FiltroRegistro& filtro)
{
    std::vector<ProdutoRegistro> r;
    for (db::Recordset rs = LISTAR_REGISTRO_SERVICO(filtro); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return textoLido(rs, coluna); };
        // Filled by position, so this order must follow the field declarations in ProdutoRegistro.
        // All twelve are strings, and two swapped columns would still compile.
        r.push_back({t("CODPROD"), t("CODIGO"), t("NOME_PRODUTO"), t("PN_CLIENTE"), t("NOME_EQP"),
                     t("CLASSE_PRODUTO"), t("FABRICANTE"), t("MARCA"), t("DM"), t("NOME_DEPTO"), t("NOME_SETOR"),
                     t("NCM")});
    }
    return r;
}

}  // namespace registers
