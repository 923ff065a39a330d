/*
 * Turns a process code and a report code into what the report screen offers, loads and prints, and
 * builds the rows and columns of its table grid. Nearly all of it is choice by exact text
 * comparison, where a code with no branch ends in an empty answer instead of an error.
 * MONTAR_ORDEM_RELATORIO_CTRLEPF spells its grouping text in the form that
 * RELATORIO_IMPRESSO_CTRLEPF compares whole, so a new spelling in one must reach the other.
 * LISTAR_ZRELATORIO_CTRLEPF is the one function here that reads the database, and its cells must
 * stay in the order of COLUNAS_ZRELATORIO.
 */
#include "relatorios_ctrlepf.h"

#include "services/listas_relatorio.h"
#include "services/meridano.h"

#include "platform/texto.h"
#include "services/portoes.h"

namespace external_repair {

using plataforma::Valor;
using plataforma::db::Recordset;
using services::grade::CENTRO;
using services::grade::Coluna;
using services::grade::ESQUERDA;

// ---------------------------------------------------------------------------------------------
// Processes

ProcessoCtrlepf PROCESSO_CTRLEPF(const QString& PSE, const QString& cREL)
{
    const QString EMISSAO = QStringLiteral("Data Emissão"), RENESSA = QStringLiteral("Data NFe Renessa");
    // The braces fill ProcessoCtrlepf by position: dates, status list, pesquisaNaEntrada,
    // exigeFornecedor. The last two are both bool, so swapping them would still compile.
    if (PSE == QLatin1String("7662"))
        return {{EMISSAO, RENESSA}, StatusProcessoCtrlepf::Pendentes, true, cREL == QLatin1String("150")};
    if (PSE == QLatin1String("7663")) return {{EMISSAO, RENESSA}, StatusProcessoCtrlepf::Oculto, true, false};
    if (PSE == QLatin1String("7664"))
        return {{EMISSAO, RENESSA},
                cREL == QLatin1String("130") ? StatusProcessoCtrlepf::Retorno : StatusProcessoCtrlepf::Todos,
                false,
                false};
    if (PSE == QLatin1String("7665"))
        return {{EMISSAO, RENESSA, QStringLiteral("Data NFe Fatura")},
                StatusProcessoCtrlepf::Oculto,
                false,
                cREL == QLatin1String("120")};
    return {{}, StatusProcessoCtrlepf::Nenhum, false, false};
}

ListaCtrlepf LISTA_PROCESSO_CTRLEPF(const QString& PSE, const QString& cREL)
{
    if (PSE == QLatin1String("7662")) return ListaCtrlepf::EnvioRemessa;
    if (PSE == QLatin1String("7663")) return ListaCtrlepf::Pendencia;
    if (PSE == QLatin1String("7664")) return ListaCtrlepf::Geral;
    // The one process whose list depends on the report. 7665 with report 130, for example, matches
    // neither test, leaves the block and ends at Nenhuma.
    if (PSE == QLatin1String("7665")) {
        if (cREL == QLatin1String("120")) return ListaCtrlepf::Gerencia;
        if (cREL == QLatin1String("121") || cREL == QLatin1String("135")) return ListaCtrlepf::Geral;
    }
    return ListaCtrlepf::Nenhuma;
}

// ---------------------------------------------------------------------------------------------
// Identification

QString MONTAR_ORDEM_RELATORIO_CTRLEPF(bool ccsf, bool razao, bool produto, bool status)
{
    QString ordem;
    if (ccsf) ordem += QStringLiteral("+CCSF");
    if (razao) ordem += QStringLiteral("+RAZAO");
    if (produto) ordem += QStringLiteral("+PRODUTO");
    if (status) ordem += QStringLiteral("+STATUS");
    // Supplier and product set give "+RAZAO+PRODUTO". The leading plus is part of the text and the
    // print rule expects it.
    return ordem.isEmpty() ? QStringLiteral("GERAL") : ordem;
}

QString MONTAR_AGRUPAMENTO_SINTETICO_CTRLEPF(const AgrupamentosCtrlepf& a)
{
    // The array order is the order of the parts in the text, whatever order the boxes were ticked
    // in. CCSF comes sixth here, while the analytic text above puts it first.
    const std::pair<bool, const char*> partes[] = {{a.RAZAO, "+RAZAO"}, {a.PRODUTO, "+PRODUTO"}, {a.ENVIO, "+ENVIO"},
                                                   {a.RMT, "+RMT"},     {a.NFS, "+NFS"},         {a.CCSF, "+CCSF"},
                                                   {a.NFFAT, "+NFFAT"}, {a.NFR, "+NFR"},         {a.STATUS, "+STATUS"}};
    QString texto;
    for (auto [marcada, parte] : partes)
        if (marcada) texto += QLatin1String(parte);
    // With no box ticked the text stays empty. It does not become "GERAL" as in the analytic case.
    return texto;
}

// ---------------------------------------------------------------------------------------------
// Print

QString RELATORIO_IMPRESSO_CTRLEPF(const QString& PSE, const QString& cREL, const QString& ordem, const QString& tipo,
                                   bool sintetico)
{
    // Tested before the process, so a synthetic print ignores the other four arguments.
    if (sintetico) return QStringLiteral("RELATORIO_PDCIAFISCAL_RS");
    if (PSE == QLatin1String("7662")) {
        // "RAZAO+NOTA" has no leading plus, so it cannot come from MONTAR_ORDEM_RELATORIO_CTRLEPF
        // and has to be passed in by the caller as it stands.
        if (ordem == QLatin1String("GERAL") || ordem == QLatin1String("+RAZAO+PRODUTO") ||
            ordem == QLatin1String("RAZAO+NOTA"))
            return QStringLiteral("RELATORIO_ENVIORMT");
        // The one place where the report layout changes the answer.
        if (ordem == QLatin1String("+RAZAO"))
            return tipo == QStringLiteral("PADRÃO") ? QStringLiteral("RELATORIO_ENVIORMT_RS")
                                                    : QStringLiteral("RELATORIO_ENVIORMT");
        // Any other combination, such as "+PRODUTO" or "+CCSF+RAZAO", has no printed report under
        // this process.
        return {};
    }
    if (PSE == QLatin1String("7663")) {
        if (cREL != QLatin1String("112")) return {};
        if (ordem == QLatin1String("GERAL")) return QStringLiteral("RELATORIO_PDCIAFORCTRLEPF_GERAL");
        if (ordem == QLatin1String("+RAZAO")) return QStringLiteral("RELATORIO_PDCIAFORCTRLEPF_REPARO_RS");
        if (ordem == QLatin1String("RAZAO+NOTA")) return QStringLiteral("RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF");
        return {};
    }
    // From here on the grouping text is not looked at: 7664 has one report, and 7665 chooses by
    // the report code alone.
    if (PSE == QLatin1String("7664")) return QStringLiteral("RELATORIO_CTRLEPF_GERAL");
    if (PSE == QLatin1String("7665")) {
        if (cREL == QLatin1String("120")) return QStringLiteral("RELCSTA_PDTECOBRCTRLEPF");
        if (cREL == QLatin1String("121")) return QStringLiteral("RELATORIO_FATNFRETNFFAT");
        if (cREL == QLatin1String("135")) return QStringLiteral("RELATORIO_CTRLEPFPFAT");
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The report table

namespace {

// Position links a heading to its cell. LISTAR_ZRELATORIO_CTRLEPF appends its cells in this same
// order, so a column added, moved or removed here needs the same change there.
const Coluna COLUNAS_ZRELATORIO[] = {
    {"CTRLEPF", 900, ESQUERDA},
    {"NR CTRLS", 1000, ESQUERDA},
    {"CTRLE", 900, ESQUERDA},
    {"NR CTRLE", 1000, ESQUERDA},
    {"CLIENTE", 5000, ESQUERDA},
    {"PARTNUMBER", 1800, ESQUERDA},
    {"PRODUTO", 5000, ESQUERDA},
    {"CTRL INTERNO", 1800, ESQUERDA},
    {"SERIE PECA", 1800, ESQUERDA},
    {"ENVIO", 900, ESQUERDA},
    {"RMT", 900, CENTRO},
    {"FORNECEDOR", 5000, ESQUERDA},
    {"NOTA FISCAL SAIDA", 2000, CENTRO},
    {"CTRLS ERM", 1800, CENTRO},
    {"N.F RETORNO", 2000, CENTRO},
    {"DIAS", 800, CENTRO},
    {"POSICAO DE REPARO", 5000, CENTRO},
    {"DT RET", 1800, CENTRO},
    {"VL SERVICO", 1800, CENTRO},
    {"NF SERVIÇO", 2000, CENTRO},
    {"STATUS CTRLS", 5000, CENTRO},
    {"STATUS DE ENVIO", 2500, CENTRO},
};
// How many leading entries of the table belong to every layout; the rest are the detailed columns.
// It must move together with the table when a common column is added or removed.
constexpr std::size_t NORMAIS = 16;

QString textoDe(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto();
}

// Writes a note number through a mask of nine zeros. The callers test for null first and leave the
// cell empty, so a missing note does not go through the mask.
QString nove(const Valor& v)
{
    return plataforma::texto::formatarTexto(v.texto(), "000000000");
}

}  // namespace

std::vector<Coluna> COLUNAS_ZRELATORIO_CTRLEPF(const QString& grade)
{
    std::vector<Coluna> c(std::begin(COLUNAS_ZRELATORIO), std::begin(COLUNAS_ZRELATORIO) + NORMAIS);
    if (grade == QLatin1String("NORMAL")) return c;
    // An unknown layout keeps the column count of "DETALHADA" but with blank headings, 1000 wide
    // and centred. Its rows still carry the 16 common cells.
    for (std::size_t i = NORMAIS; i < std::size(COLUNAS_ZRELATORIO); ++i)
        c.push_back(grade == QLatin1String("DETALHADA") ? COLUNAS_ZRELATORIO[i] : Coluna{"", 1000, CENTRO});
    return c;
}

std::vector<LinhaCtrlepf> LISTAR_ZRELATORIO_CTRLEPF(const QString& grade, const QDate& hoje)
{
    // the customer of a line whose service order exists; the product by its code (one of its rows)
    std::vector<LinhaCtrlepf> linhas;
    const bool detalhada = grade == QLatin1String("DETALHADA");
    // The order and the product are looked up in subselects, not joins, so a product with several
    // rows in OS_PRODUTO cannot repeat a line of the report.
    Recordset r = services::consultarMeridano(
        QStringLiteral(
            "SELECT Z.*, EXISTS (SELECT 1 FROM OS O WHERE O.NR_OS = Z.NR_CTRLE) AS OS_EXISTE,"
            " (SELECT OP.NOME_PRODUTO FROM OS_PRODUTO OP WHERE OP.C_PROD = Z.CODIGO LIMIT 1) AS NOME_PRODUTO_OS,"
            " (SELECT OP.PARTNUMBER FROM OS_PRODUTO OP WHERE OP.C_PROD = Z.CODIGO AND OP.NOME_PRODUTO IS NOT NULL "
            "LIMIT 1)"
            " AS PARTNUMBER_OS"
            " FROM OS_CTRLEPF_ZRELATORIO Z"),
        {});
    for (; !r.eof(); r.moveNext()) {
        const auto t = [&](const char* campo) { return textoDe(r[QLatin1String(campo)]); };
        // Both conditions are needed: a record of another kind may carry a number that also exists
        // as a service order, and it must not show a customer.
        const bool os = t("CTRLE") == QLatin1String("OS") && r["OS_EXISTE"].inteiro() != 0;
        // Null when the code is unknown or the row found has no name. The part number and the name
        // are then both left blank, so the grid does not show one without the other.
        const bool produto = !r["NOME_PRODUTO_OS"].ehNulo();
        QStringList c;
        // RAZAO_SOCIAL is written twice, under CLIENTE only for an existing service order and
        // under FORNECEDOR for every line. The note cells join number and date, and stay empty
        // when the tested column is null. A DT_EM ten days before `hoje` gives 10 in DIAS.
        c << t("CTRLEPF") << t("NR_CTRLEPF") << t("CTRLE") << t("NR_CTRLE") << (os ? t("RAZAO_SOCIAL") : QString())
          << (produto ? t("PARTNUMBER_OS") : QString()) << (produto ? t("NOME_PRODUTO_OS") : QString())
          << t("CTRL_INTERNO") << t("SERIE_PECA") << t("NR_ENVIO") << t("NR_RMT") << t("RAZAO_SOCIAL")
          << (r["NR_NFS"].ehNulo()
                  ? QString()
                  : nove(r["NR_NFS"]) + QStringLiteral(" - ") + services::portoes::textoData(r["DT_NFS"]))
          << (r["DT_ERM"].ehNulo() ? QString()
                                   : t("NR_ERM") + QStringLiteral("-") + services::portoes::textoData(r["DT_ERM"]))
          << (r["NR_NFR"].ehNulo()
                  ? QString()
                  : nove(r["NR_NFR"]) + QStringLiteral(" - ") + services::portoes::textoData(r["DT_NFR"]))
          << (r["DT_EM"].ehNulo() ? QString() : QString::number(r["DT_EM"].data().daysTo(hoje)));
        // Adds exactly six cells to match the six detailed headings; the two empty ones hold the
        // places of STATUS CTRLS and STATUS DE ENVIO.
        if (detalhada)
            c << t("POSICAO_REPARO") << services::portoes::textoData(r["DT_RETIRA"]) << t("VTERZ")
              << (r["NR_NFSE"].ehNulo() ? QString() : nove(r["NR_NFSE"])) << QString() << QString();
        linhas.push_back({t("NR_CTRLEPF"), c});
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------
// The fiscal layout

std::span<const Coluna> COLUNAS_FISCAL_CTRLEPF()
{
    constexpr int ESQ_BAIXO = 2;
    // Static because the function returns a span, which only points at the array. A plain local
    // array would be gone when the caller reads it.
    static const Coluna colunas[] = {
        {"ITEM", 900, CENTRO},
        {"OS", 1000, CENTRO},
        {"CTRLEPF", 1000, ESQUERDA},
        {"DESCRICAO PRODUTO", 5000, ESQUERDA},
        {"PN CLIENTE", 1500, ESQUERDA},
        {"SERIE", 2500, ESQ_BAIXO},
        {"CTRLI", 1000, CENTRO},
        {"SERIE CLIENTE", 1200, CENTRO},
        {"RMR/PRNFE", 1200, CENTRO},
        {"NOTA ENTRADA", 2000, CENTRO},
        {"RAZÃO SOCIAL", 5000, ESQUERDA},
        {"CCSP", 700, CENTRO},
        {"SITUAÇÃO DO ITEM", 1800, CENTRO},
        {"ORDEM COMPRA", 1800, CENTRO},
        {"SETOR", 900, CENTRO},
        {"SServ", 700, CENTRO},
        {"DIAS", 700, CENTRO},
        {"ENVIO", 1000, CENTRO},
        {"FORNECEDOR", 5000, CENTRO},
        {"RMX", 1200, CENTRO},
        {"NR FISCAL", 900, CENTRO},
        {"RMT", 2000, CENTRO},
        {"NOTA REMESSA", 2000, CENTRO},
        {"NR_CTRLS", 1200, CENTRO},
        {"NR_ERM", 1000, CENTRO},
        {"DT_ERM", 1200, CENTRO},
        {"DT EM", 1200, ESQUERDA},
        {"DIAS FOR", 1200, ESQUERDA},
        {"NOTA RETORNO", 2000, CENTRO},
        {"RMR/NFR", 1200, CENTRO},
        {"STATUS DO PROCESSO", 10000, ESQUERDA},
    };
    return colunas;
}

}  // namespace external_repair
