/*
 * Builds the catalogue of printable warranty lists, keyed by the name each one is asked for.
 * listas() holds the plain descriptions, membro() turns one description into a
 * services::MembroQuadro, and IMPRESSOS_GARANTIA() gathers the results once and hands out the same
 * catalogue from then on. Columns find their cells by the grid's heading texts, so a heading
 * renamed in the warranty grid has to be renamed here too. What depends on the screen, namely the
 * invoice line and the extra 52S column, is left to callbacks that read the controls through a
 * LeitorTela when they are called.
 */
#include "impressos_garantia.h"

#include <algorithm>
#include <map>

namespace reports {

namespace {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;
using services::LinhaTituloQuadro;
using services::colunas_quadro::ITEM;
using services::colunas_quadro::NR_OS;

// "NOTA FISCAL .:" and the customer invoice typed, "-" and its date when one is typed; always.
std::optional<QString> notaCliente(const LeitorTela& tela)
{
    QString texto = QStringLiteral("NOTA FISCAL .:") + tela(QStringLiteral("TXTNR_NFE"));
    const QString data = tela(QStringLiteral("MSKDT_NFE"));
    // The untouched mask is compared literally because that is what the date control reads when
    // nothing is typed. With invoice 1234 and 05/03/2024 the line is "NOTA FISCAL
    // .:1234-05/03/2024"; with the blank mask it ends after 1234.
    if (data != QLatin1String("__/__/____")) texto += QLatin1Char('-') + data;
    return texto;
}

// The first three title lines wrap ready entries of services::linhas_titulo; NOTA wraps the local
// notaCliente, whose address is a constant and so fits a constexpr.
constexpr LinhaTituloQuadro CLIENTE{services::linhas_titulo::RAZAO};
constexpr LinhaTituloQuadro PRODUTO{services::linhas_titulo::PRODUTO};
constexpr LinhaTituloQuadro PN{services::linhas_titulo::PN_CLIENTE};
constexpr LinhaTituloQuadro NOTA{notaCliente};

// the grid's headings the lists read
constexpr const char* NOME = "DESCRICAO PRODUTO";
constexpr const char* NOTA_ENTRADA = "NOTA ENTRADA";
constexpr const char* RAZAO = "RAZÃO SOCIAL";
constexpr const char* SITUACAO = "SITUAÇÃO DO ITEM";

// One list as written in the table below, before membro() converts it. The three texts pass
// through fromLatin1, so they must stay plain ASCII to come out unchanged; the title lines keep
// the order given here.
struct Lista {
    const char* nome;
    const char* documento;
    const char* erro;
    std::vector<LinhaTituloQuadro> linhas;
    std::vector<ColunaQuadro> colunas;
};

// The columns of the lists, each at its column (a cut in brackets in the layout: `corte`).
std::vector<Lista> listas()
{
    // Shared by the party-and-product list and the invoice-and-product list, which differ in their
    // title lines and codes; a column moved here moves in both. An entry gives the printed
    // heading, its column, the grid heading it reads and an optional cut: "NR SERIE" stands at 62,
    // reads "SERIE" and is cut at 10.
    const std::vector<ColunaQuadro> produto = {ITEM(),
                                               NR_OS(6),
                                               {"DM", 18, "DM"},
                                               {"PRNFE", 22, "PRNFE"},
                                               {"RMR", 32, "RMR"},
                                               {"CTRLI", 52, "CTRLI"},
                                               {"NR SERIE", 62, "SERIE", 10},
                                               {"NOTA DE ENTRADA", 90, NOTA_ENTRADA},
                                               {"CCSP", 120, "CCSP"},
                                               {"SETOR", 130, "SETOR", 7},
                                               {"OCC", 140, "ORDEM COMPRA"},
                                               {"RME/RMX", 170, "RMX/RME"},
                                               {"Sit Item", 188, SITUACAO, 10},
                                               {"SPS", 203, "SServ"},
                                               {"DIAS", 208, "DIAS"}};
    // What the selection fixes goes into the title lines instead of a column: lists titled with
    // PRODUTO and PN have no product name or part number column, while the lists by invoice alone
    // and by product alone print the customer as a column.
    return {
        {"RELATORIO_GVSERV_RS",
         "0050-RDPDFISCAL",
         "K-0226-00104",
         {CLIENTE},
         {ITEM(),
          NR_OS(6),
          {"Nome do Produto", 15, NOME, 30},
          {"PN CLIENTE", 58, "PN CLIENTE", 25},
          {"CTRLI", 78, "CTRLI"},
          {"SERIE", 88, "SERIE", 10},
          {"NFE", 128, NOTA_ENTRADA, 9},
          {"OCC", 145, "ORDEM COMPRA"},
          {"TECNICO", 162, "TÉCNICO", 15},
          {"ANALISE", 185, "DT ANALISE"},
          {"Sit Item", 200, SITUACAO, 10}}},
        {"RELATORIO_GVSERV_RSNF",
         "0051-RDPDFISCALRSNF",
         "K-0226-00105",
         {CLIENTE, NOTA},
         {ITEM(),
          NR_OS(6),
          {"Nome do Produto", 15, NOME, 35},
          {"PN CLIENTE", 55, "PN CLIENTE", 25},
          {"DM", 76, "DM"},
          {"PRNFE", 80, "PRNFE"},
          {"RMR", 90, "RMR"},
          {"CTRLI", 100, "CTRLI"},
          {"NR SERIE", 110, "SERIE", 10},
          {"NFE", 123, NOTA_ENTRADA, 9},
          {"CCSP", 136, "CCSP", 0, false, 138},
          {"SETOR", 143, "SETOR", 7},
          {"OCC", 153, "ORDEM COMPRA"},
          {"RME/RMX", 170, "RMX/RME"},
          {"Sit Item", 186, SITUACAO, 10},
          {"SPS", 203, "SServ"},
          {"DIAS", 208, "DIAS"}}},
        {"RELATORIO_GVSERV_RSPROD", "0052-RDPDFISCALRSPROD", "K-0226-00106", {CLIENTE, PRODUTO, PN}, produto},
        {"RELATORIO_GVSERV_NFPROD", "0055-RDPDFISCALNFPRD", "K-0226-00107", {PRODUTO, PN, NOTA}, produto},
        {"RELATORIO_GVSERV_RSNFPROD",
         "0053-RDPDFISCALRSNFPR",
         "K-0226-00108",
         {CLIENTE, PRODUTO, PN, NOTA},
         {ITEM(),
          NR_OS(6),
          {"DM", 18, "DM"},
          {"PRNFE", 22, "PRNFE"},
          {"RMR", 32, "RMR"},
          {"DT EM", 42, "DT EM"},
          {"CTRLI", 60, "CTRLI"},
          {"NR SERIE", 70, "SERIE", 10},
          {"NOTA DE ENTRADA", 103, NOTA_ENTRADA},
          {"CCSP", 128, "CCSP"},
          {"SETOR", 136, "SETOR", 7},
          {"OCC", 145, "ORDEM COMPRA"},
          {"RME/RMX", 170, "RMX/RME"},
          {"Sit Item", 186, SITUACAO, 10},
          {"SPS", 202, "SServ"},
          {"DIAS", 208, "DIAS"}}},
        {"RELATORIO_GVSERV_NF",
         "0054-RDPDFISCALNF",
         "K-0226-00109",
         {NOTA},
         {ITEM(),
          NR_OS(6),
          {"Nome do Produto", 15, NOME, 28},
          {"PN CLIENTE", 55, "PN CLIENTE", 14},
          {"CLIENTE", 70, RAZAO, 38},
          {"DM", 118, "DM"},
          {"RMR", 122, "RMR"},
          {"CTRLI", 132, "CTRLI"},
          {"NR SERIE", 142, "SERIE", 10},
          {"CCSP", 157, "CCSP"},
          {"SETOR", 164, "SETOR", 7},
          {"RME/RMX", 173, "RMX/RME"},
          {"Sit Item", 187, SITUACAO, 10},
          {"SPS", 203, "SServ"},
          {"DIAS", 209, "DIAS"}}},
        {"RELATORIO_GVSERV_PROD",
         "0056-RDPDFISCALPROD",
         "K-0226-00110",
         {PRODUTO, PN},
         {ITEM(),
          NR_OS(6),
          {"DM", 18, "DM"},
          {"PRNFE", 24, "PRNFE"},
          {"RMR", 34, "RMR"},
          {"CTRLI", 44, "CTRLI"},
          {"NR SERIE", 54, "SERIE", 10},
          {"NOTA DE ENTRADA", 80, NOTA_ENTRADA},
          {"CCSP", 104, "CCSP"},
          {"SETOR", 114, "SETOR", 7},
          {"CLIENTE", 124, RAZAO, 35},
          {"RME/RMX", 170, "RMX/RME"},
          {"Sit Item", 187, SITUACAO, 10},
          {"SPS", 203, "SServ"},
          {"DIAS", 208, "DIAS"}}},
    };
}

services::MembroQuadro membro(const Lista& l)
{
    services::MembroQuadro m;
    m.nome = QString::fromLatin1(l.nome);
    m.erro = QString::fromLatin1(l.erro);
    m.nomeGuardado = m.nome;
    m.documento = QString::fromLatin1(l.documento);
    m.colunas = l.colunas;
    m.linhasTitulo = l.linhas;
    // This list alone gets a layout callback, because its columns depend on the customer on
    // screen; the others keep the fixed columns set above.
    if (m.nome == QLatin1String("RELATORIO_GVSERV_RS")) {
        // the customer's 52S label at column 98 while the customer is flagged for it
        const std::vector<ColunaQuadro> colunas = l.colunas;
        // The lambda ends up in the static catalogue and outlives both l, an element of the
        // temporary vector from listas(), and the local m, so it captures copies and no reference.
        const QString documento = m.documento;
        // Each call starts from a fresh copy of the columns, so a label added for one customer is
        // not carried into the next printout.
        m.leiaute = [colunas, documento](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
            std::vector<ColunaQuadro> c = colunas;
            if (tela(QStringLiteral("LBLIBM")) == QLatin1String("S")) {
                // Column 128 is this list's "NFE". Inserting before it keeps the positions
                // ascending: 88, 98, 128. If "NFE" is moved, change the number here as well, or
                // find_if yields end() and the label lands after the last column.
                const auto nfe = std::find_if(c.begin(), c.end(), [](const ColunaQuadro& x) { return x.tab == 128; });
                c.insert(nfe, {"IBM52S", 98, "IBM52S"});
            }
            return LeiauteQuadro{documento, c};
        };
    }
    return m;
}

}  // namespace

const services::CatalogoQuadros& IMPRESSOS_GARANTIA()
{
    // Initialised on the first call, once even when several threads ask together; the reference
    // returned stays valid until the program ends.
    static const services::CatalogoQuadros m = [] {
        services::CatalogoQuadros r;
        // The name is the key, so every list in the table needs its own.
        for (const Lista& l : listas()) r.emplace(QString::fromLatin1(l.nome), membro(l));
        return r;
    }();
    return m;
}

}  // namespace reports
