/*
 * Describes how the pending lists are laid out on paper and hands the descriptions out as one
 * catalogue keyed by member name. A member holds its heading lines, its kind of selection and its
 * text sizes; three members choose their layout by a function that reads the screen at print time,
 * the fourth has fixed columns. The choice runs from the form (summed or detailed) through the
 * profile and report number to a key naming the filters, and that key picks the document, start,
 * page length and columns. The layout builders keep no state: they return fresh values, which
 * callers may still alter.
 */
#include "impressos_pendencia.h"

#include "reports/linhas_titulo.h"
#include "reports/textos.h"

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace reports {

namespace {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;
using services::LinhaTituloQuadro;
using Antes = services::LeiauteQuadro::AntesCabecalho;
using services::colunas_quadro::ITEM;
using services::colunas_quadro::NR_OS;
namespace lt = services::linhas_titulo;

// Besides real controls, the builders ask this reader for CHAVE_RELATORIO, CHAVE_AGRUPAMENTO and
// FORMA_RELATORIO, so whoever supplies it has to answer those names too.
QString ler(const LeitorTela& tela, const char* nome)
{
    return tela(QString::fromLatin1(nome));
}

// ----- the heading block's lines

// the customer's invoice typed, with its date when one is typed
std::optional<QString> notaDigitada(const LeitorTela& tela)
{
    const QString numero = ler(tela, "TXTNR_NFE");
    // Without a number there is no heading line at all, even when a date was typed.
    if (numero.isEmpty()) return std::nullopt;
    QString texto = QStringLiteral("NOTA FISCAL .:") + numero;
    const QString data = ler(tela, "MSKDT_NFE");
    // An untouched date mask reads "__/__/____" and counts as no date; a half-filled one differs
    // from that text and is printed as it stands. Number 123 with 01/02/2024 gives "NOTA FISCAL
    // .:123-01/02/2024".
    if (!data.isEmpty() && data != QLatin1String("__/__/____")) texto += QLatin1Char('-') + data;
    return texto;
}

// ----- the layouts

ColunaQuadro notaSaida()
{
    // The number column also names the grid's "DT NFS" in juntar, so the note's date needs no
    // column of its own among the exit columns.
    ColunaQuadro c{"NOTA FISCAL", 195, "NF SAIDA"};
    c.juntar = "DT NFS";
    return c;
}

// the exit columns the fiscal layouts end with
std::vector<ColunaQuadro> saida()
{
    // These start at 170, so a layout that ends with them must place its own last column before
    // that: the three that do stop at 155, 155 and 145. Those three also have the longer page
    // lengths, 70 or 73, where the other fiscal layouts have 53.
    return {{"RMX", 170, "RMX"},
            {"NR FISCAL", 180, "NR FISCAL"},
            notaSaida(),
            {"IDtCTRLS", 220, "TIPO CTRLS", 9},
            {"NR CTRLS", 235, "NR CTRLS"},
            {"ERM", 248, "NR ERM"},
            {"DT SAIDA", 258, "DT ERM"},
            {"SPS", 273, "SSERV"},
            {"DIAS", 280, "DIAS"}};
}

// Takes the first list by value, so it can be extended and returned without touching a caller's
// list; the second follows it in order, which keeps the columns running from left to right.
std::vector<ColunaQuadro> mais(std::vector<ColunaQuadro> a, const std::vector<ColunaQuadro>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets what every layout here needs. What only some need (antes, documentoFinal, pular) keeps its
// default, and the caller sets it on the returned value.
LeiauteQuadro leiaute(const char* documento, long long inicio, long long limite, std::vector<ColunaQuadro> colunas)
{
    LeiauteQuadro l{QString::fromLatin1(documento), std::move(colunas)};
    l.inicio = inicio;
    l.limite = limite;
    return l;
}

// the ungrouped fiscal layout (also the party's)
LeiauteQuadro fiscalGeral()
{
    return leiaute("0050-RDPDFISCAL", 15, 70,
                   mais({ITEM(),
                         NR_OS(10),
                         {"Nome do Produto", 20, "NOME DO PRODUTO", 35},
                         {"PN CLIENTE", 65, "PN CLIENTE", 25},
                         {"DM", 84, "DM"},
                         {"RMR", 90, "RMR"},
                         {"CTRLI", 100, "CTRLI"},
                         {"NFE", 110, "NFE", 10},
                         {"CCSP", 123, "CCSP"},
                         {"SETOR", 130, "SETOR", 7},
                         {"OCC", 140, "ORDEM COMPRA"},
                         {"Sit Item", 155, "SIT ITEM", 10}},
                        saida()));
}

// The layout of document "0054-RDPDFISCALNF", which three lists print: the item, its product and
// part number, the columns of the list between them and the unit's marks (the note's customer at
// 70 in the fiscal list by note, at 80 in the general sector list; the order of purchase in the
// party's sector list), the sector (unless the list is the sector's own), the shipment (the
// fiscal list only), the item's situation, status and days.
LeiauteQuadro fiscalNF(long long inicio, long long limite, const std::vector<ColunaQuadro>& daLista, bool comSetor,
                       bool comRmx, const ColunaQuadro& sps)
{
    // Positions are absolute. The list's own columns have to fit between the part number at 55 and
    // "DM" at 118; the callers use 70, 80, or 80 and 105.
    std::vector<ColunaQuadro> c{ITEM(),
                                NR_OS(6),
                                {"Nome do Produto", 15, "NOME DO PRODUTO", 28},
                                {"PN CLIENTE", 55, "PN CLIENTE", 14}};
    c.insert(c.end(), daLista.begin(), daLista.end());
    c.insert(c.end(), {{"DM", 118, "DM"},
                       {"RMR", 122, "RMR"},
                       {"CTRLI", 132, "CTRLI"},
                       {"NR SERIE", 142, "SERIE", 10},
                       {"CCSP", 157, "CCSP"}});
    // Leaving out the sector or the shipment moves nothing: their places at 164 and 173 stay blank
    // and the later columns keep their positions.
    if (comSetor) c.push_back({"SETOR", 164, "SETOR", 7});
    if (comRmx) c.push_back({"RME/RMX", 173, "RMX"});
    // The caller passes the status column because the sector lists give it a fourth value of 3,
    // while the fiscal list gives none.
    c.insert(c.end(), {{"Sit Item", 187, "SIT ITEM", 10}, sps, {"DIAS", 209, "DIAS"}});
    return leiaute("0054-RDPDFISCALNF", inicio, limite, std::move(c));
}

// The fiscal layouts of profile "AB" by the report key.
LeiauteQuadro fiscal(const QString& chave)
{
    // The parts of a key come in a fixed order: party, note, product. A key written in another
    // order matches no branch and prints the general layout.
    if (eh(chave, "+NOTA"))
        return fiscalNF(15, 53, {{"CLIENTE", 70, "RAZAO SOCIAL", 38}}, true, true, {"SPS", 203, "SSERV"});
    // The four keys that name the product leave out the product's name and part number columns,
    // which the other fiscal layouts print; the room goes to the unit's and the note's columns.
    if (eh(chave, "+PRODUTO"))
        return leiaute("0056-RDPDFISCALPROD", 15, 53,
                       {ITEM(),
                        NR_OS(6),
                        {"DM", 18, "DM"},
                        {"PRNFE", 24, "PRENFE"},
                        {"RMR", 34, "RMR"},
                        {"CTRLI", 44, "CTRLI"},
                        {"NR SERIE", 54, "SERIE", 10},
                        {"NOTA DE ENTRADA", 80, "NFE"},
                        {"CCSP", 104, "CCSP"},
                        {"SETOR", 114, "SETOR", 7},
                        {"CLIENTE", 124, "RAZAO SOCIAL", 35},
                        {"RME/RMX", 170, "RMX"},
                        {"Sit Item", 187, "SIT ITEM", 10},
                        {"SPS", 203, "SSERV"},
                        {"DIAS", 208, "DIAS"}});
    if (eh(chave, "+RAZAO+NOTA")) {
        ColunaQuadro serial{"Serial Cliente", 122, "SERIAL CLIENTE", 20, false, 123, 123};
        ColunaQuadro rmx{"RMX", 170, "RMX"};
        // This column has a second heading for continuation, "RME/RMX" instead of "RMX"; the cells
        // still come from the grid's "RMX".
        rmx.tituloContinuacao = "RME/RMX";
        return leiaute("0051-RDPDFISCALRSNF", 15, 53,
                       {ITEM(),
                        NR_OS(6),
                        {"Nome do Produto", 15, "NOME DO PRODUTO", 30},
                        {"PN CLIENTE", 55, "PN CLIENTE", 25},
                        {"DM", 76, "DM"},
                        {"PRNFE", 80, "PRENFE"},
                        {"RMR", 90, "RMR"},
                        {"CTRLI", 100, "CTRLI"},
                        {"NR SERIE", 110, "SERIE", 10},
                        serial,
                        {"CCSP", 136, "CCSP", 0, false, 138},
                        {"SETOR", 143, "SETOR", 7},
                        {"OCC", 153, "ORDEM COMPRA"},
                        rmx,
                        {"Sit Item", 186, "SIT ITEM", 10},
                        {"SPS", 203, "SSERV"},
                        {"DIAS", 208, "DIAS"}});
    }
    if (eh(chave, "+RAZAO+PRODUTO"))
        return leiaute("0052-RDPDFISCALRSPROD", 15, 70,
                       mais({ITEM(),
                             NR_OS(10),
                             {"DM", 22, "DM"},
                             {"RMR", 30, "RMR"},
                             {"CTRLI", 40, "CTRLI"},
                             {"NR SERIE", 50, "SERIE", 10},
                             {"Serial Cliente", 70, "SERIAL CLIENTE", 20},
                             {"NFE", 110, "NFE", 10},
                             {"CCSP", 123, "CCSP"},
                             {"SETOR", 130, "SETOR", 7},
                             {"OCC", 140, "ORDEM COMPRA"},
                             {"Sit Item", 155, "SIT ITEM", 10}},
                            saida()));
    if (eh(chave, "+NOTA+PRODUTO"))
        return leiaute("0055-RDPDFISCALNFPRD", 15, 53,
                       {ITEM(),
                        NR_OS(6),
                        {"DM", 18, "DM"},
                        {"PRNFE", 22, "PRENFE"},
                        {"RMR", 32, "RMR"},
                        {"CTRLI", 52, "CTRLI"},
                        {"NR SERIE", 62, "SERIE", 10},
                        {"NOTA DE ENTRADA", 90, "NFE"},
                        {"CCSP", 120, "CCSP"},
                        {"SETOR", 130, "SETOR", 7},
                        {"OCC", 140, "ORDEM COMPRA"},
                        {"RME/RMX", 170, "RMX"},
                        {"Sit Item", 188, "SIT ITEM", 10},
                        {"SPS", 203, "SSERV"},
                        {"DIAS", 208, "DIAS"}});
    // The one fiscal layout that starts at 12 instead of 15 and the one with "DT EM". Its last own
    // column is at 145, clear of the exit columns.
    if (eh(chave, "+RAZAO+NOTA+PRODUTO"))
        return leiaute("0053-RDPDFISCALRSNFPR", 12, 73,
                       mais({ITEM(),
                             NR_OS(6),
                             {"DM", 18, "DM"},
                             {"PRNFE", 22, "PRENFE"},
                             {"RMR", 32, "RMR"},
                             {"DT EM", 42, "DT EM"},
                             {"CTRLI", 60, "CTRLI"},
                             {"NR SERIE", 70, "SERIE", 10},
                             {"NOTA DE ENTRADA", 103, "NFE"},
                             {"CCSP", 128, "CCSP"},
                             {"SETOR", 136, "SETOR", 7},
                             {"OCC", 145, "ORDEM COMPRA"}},
                            saida()));
    // "+RAZAO", "GERAL" and any key naming other filters too
    return fiscalGeral();
}

// The sector layouts (party, party and product, general), each with its page length.
LeiauteQuadro setor(const QString& chave, long long inicioParte)
{
    // Shared by all the sector layouts, so the status column stays the same whichever key is
    // chosen.
    const ColunaQuadro sps{"SPS", 203, "SSERV", 3};
    // The start also selects the page length: 14, from the consolidated printout, gives 73; 15,
    // from the separate sector printout, gives 53. Only the party keys heed it, as the other
    // sector layouts start at 15 with 53. The sector column is dropped when the key itself names
    // the sector.
    if (umDe(chave, {"+RAZAO", "+RAZAO+SETOR"}))
        return fiscalNF(inicioParte, inicioParte == 14 ? 73 : 53,
                        {{"ORDEM DE COMPRA", 80, "ORDEM COMPRA", 38}, {"DT VAL OCC", 105, "DT VALOC"}},
                        !eh(chave, "+RAZAO+SETOR"), false, sps);
    if (umDe(chave, {"+RAZAO+PRODUTO", "+RAZAO+PRODUTO+SETOR"})) {
        std::vector<ColunaQuadro> c{ITEM(),
                                    NR_OS(6),
                                    {"DM", 18, "DM"},
                                    {"PRNFE", 22, "PRENFE"},
                                    {"RMR", 32, "RMR"},
                                    {"CTRLI", 52, "CTRLI"},
                                    {"NR SERIE", 62, "SERIE", 10},
                                    {"NOTA DE ENTRADA", 90, "NFE"},
                                    {"CCSP", 120, "CCSP"}};
        // Added here, between "CCSP" at 120 and "OCC" at 140, to keep the left to right order.
        // "+RAZAO+PRODUTO" prints 15 columns; with "+SETOR" at its end, 14, and the place at 130
        // stays blank.
        if (!eh(chave, "+RAZAO+PRODUTO+SETOR")) c.push_back({"SETOR", 130, "SETOR", 7});
        c.insert(c.end(), {{"OCC", 140, "ORDEM COMPRA"},
                           {"VAL OCC", 170, "DT VALOC"},
                           {"Sit Item", 188, "SIT ITEM", 10},
                           sps,
                           {"DIAS", 208, "DIAS"}});
        // The fiscal layout by party and product bears the same document name but has other
        // columns and a page length of 70, so the name alone does not identify a layout.
        return leiaute("0052-RDPDFISCALRSPROD", 15, 53, c);
    }
    // Any other key, an empty one included, prints the general sector list with the customer at
    // 80, the sector and no shipment.
    return fiscalNF(15, 53, {{"CLIENTE", 80, "RAZAO SOCIAL", 38}}, true, false, sps);
}

// The summary body: the date (or the running number), the equipment or the product's name that
// the grouping names, the quantity; each cell by its heading in the summed grid.
LeiauteQuadro resumo(const LeitorTela& tela)
{
    // Examples: "+DATA+EQP" prints date, equipment and quantity; "+PRODUTO" prints running number,
    // product name and quantity; "+RAZAO" prints just running number and quantity.
    const QString chave = ler(tela, "CHAVE_AGRUPAMENTO");
    const bool data = chave.startsWith(QLatin1String("+DATA"));
    const bool eqp = chave.contains(QLatin1String("+EQP"));
    std::vector<ColunaQuadro> c;
    c.push_back(data ? ColunaQuadro{"DIA/MES/ANO", 0, "DATA"} : ColunaQuadro{"ITEM", 0, "ITEM"});
    // The product's name goes under an empty heading, and only when the product is the sole
    // grouping.
    if (eh(chave, "+DATA+EQP") || eh(chave, "+EQP")) c.push_back({"EQP-COMMODITY", 30, "EQUIPAMENTO-COMODITY"});
    else if (eh(chave, "+PRODUTO")) c.push_back({"", 30, "DESCRICAO PRODUTO"});
    // Equipment grouped with anything other than the date alone keeps its heading but prints no
    // cells, hence the null source. The two keys handled above are excluded, or position 30 would
    // be used twice.
    if (eqp && !eh(chave, "+DATA+EQP") && !eh(chave, "+EQP")) {
        ColunaQuadro titulo{"EQP-COMMODITY", 30, nullptr};
        titulo.soTitulo = true;
        c.push_back(titulo);
    }
    c.push_back({"QTDE", 160, "QTDE"});
    LeiauteQuadro l = leiaute("0052-RDPDFGERALRSPR", 15, 77, c);
    // Set here and not in the shared builder because the summary alone, of the layouts here, has a
    // closing document name and a column named in pular.
    l.documentoFinal = QStringLiteral("0000-RFPS001");
    l.pular = "QTDE";
    return l;
}

bool sintetico(const LeitorTela& tela)
{
    return eh(ler(tela, "FORMA_RELATORIO"), "SINTETICO");
}

// the repair reports that print the sector layouts (83 with its backlog siblings)
bool reparo(const QString& cREL)
{
    // Gates the detailed consolidated printout outside profile "AB": a report number missing from
    // this list gets no layout there.
    return umDe(cREL, {"383", "381", "380", "45", "44", "37", "83"});
}

// ----- the members

services::MembroQuadro consolidado()
{
    services::MembroQuadro m;
    m.nome = QStringLiteral("RELATORIO_PDCIAFISCAL_NF");
    m.erro = QStringLiteral("K-0226-00140");
    m.nomeGuardado = m.nome;
    // the consultation prints the chosen process as its title
    m.titulo = [](const LeitorTela& tela) { return ler(tela, eh(ler(tela, "LBLPSE"), "675") ? "CMBSEL" : "CMBOPCAO"); };
    // Printed in this order. The invoice entry answers nothing when no number is typed, so it adds
    // no line then.
    m.linhasTitulo = {LinhaTituloQuadro{lt::RAZAO_ESCOLHIDA}, LinhaTituloQuadro{notaDigitada},
                      LinhaTituloQuadro{lt::ORDEM_COMPRA}, LinhaTituloQuadro{PRODUTO_PESQUISADO},
                      LinhaTituloQuadro{PN_DO_PRODUTO}};
    m.selecao = services::MembroQuadro::Selecao::Itens;
    m.tamanhoCorpo = 8;
    m.tamanhoGrade = 6;
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        // the summed list prints the summary body, whatever the profile
        if (sintetico(tela)) {
            // Set on this copy only; the summed printout uses the same summary body and leaves
            // antes at its default.
            LeiauteQuadro l = resumo(tela);
            l.antes = Antes::LinhaERegra;
            return l;
        }
        const QString chave = ler(tela, "CHAVE_RELATORIO");
        if (eh(ler(tela, "LBLPERFIL"), "AB")) return fiscal(chave);
        // An empty answer means no layout for this screen state. Profile "AB" has already
        // returned, so this test concerns the other profiles.
        if (!reparo(ler(tela, "LBLcREL"))) return std::nullopt;
        // The 14 matters for the party keys alone, where it brings the page length of 73.
        LeiauteQuadro l = setor(chave, 14);
        l.antes = Antes::Regra;
        return l;
    };
    return m;
}

services::MembroQuadro sinteticoGeral()
{
    services::MembroQuadro m;
    m.nome = QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_RSPROD");
    m.erro = QStringLiteral("K-0226-00100");
    m.nomeGuardado = m.nome;
    m.a4 = true;
    m.linhasTitulo = {LinhaTituloQuadro{lt::RAZAO}, LinhaTituloQuadro{PRODUTO_COM_CODIGO}};
    m.selecao = services::MembroQuadro::Selecao::QuadroQtde;
    m.linhaVaziaAposSelecao = true;
    m.tamanhoCorpo = 6;
    // Prints the summary body without asking FORMA_RELATORIO, unlike the consolidated printout, so
    // this member suits a summed grid only.
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> { return resumo(tela); };
    return m;
}

services::MembroQuadro setorAvulso()
{
    services::MembroQuadro m;
    m.nome = QStringLiteral("RELATORIO_PDCIAFISCAL_FISCAL_NF");
    m.erro = QStringLiteral("K-0226-00156");
    m.nomeGuardado = m.nome;
    m.controleTitulo = "CMBSEL";
    m.linhasTitulo = LINHAS_DOS_FILTROS();
    m.selecao = services::MembroQuadro::Selecao::Itens;
    m.tamanhoCorpo = 8;
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        // Neither the profile nor the report number is tested, so this member has a layout for
        // every key; the 15 gives the party keys a page length of 53.
        return setor(ler(tela, "CHAVE_RELATORIO"), 15);
    };
    return m;
}

services::MembroQuadro fiscalGeralRmx()
{
    services::MembroQuadro m;
    m.nome = QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_RMX");
    // the trap's code and name are the summed printout's
    m.erro = QStringLiteral("K-0226-00100");
    // Two members share this stored name. They do not collide in the catalogue, whose key is nome.
    m.nomeGuardado = QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_RSPROD");
    m.a4 = true;
    m.linhasTitulo = {LinhaTituloQuadro{lt::RAZAO}, LinhaTituloQuadro{lt::PRODUTO}};
    m.selecao = services::MembroQuadro::Selecao::QuadroQtde;
    m.tamanhoCorpo = 8;
    // Document, start, length and columns are fixed because nothing on the screen changes them, so
    // this member sets no layout function.
    m.documento = QStringLiteral("0052-RDPDFGERALRSPR");
    m.inicio = 15;
    m.limite = 55;
    // The cells are found by headings that differ from the other layouts': "PRNFE" for "PRENFE",
    // "NOTA ENTRADA" for "NFE", "RMX/RME" for "RMX", "NF.SAIDA" for "NF SAIDA". Column entries
    // therefore cannot be copied between them unchanged.
    m.colunas = {ITEM(),
                 NR_OS(6),
                 {"PN CLIENTE", 15, "PN CLIENTE", 25},
                 {"DM", 46, "DM"},
                 {"PRNFE", 51, "PRNFE"},
                 {"RMR", 61, "RMR"},
                 {"CTRLI", 71, "CTRLI"},
                 {"NR SERIE", 80, "SERIE", 10},
                 {"NFE", 105, "NOTA ENTRADA", 9},
                 {"CCSP", 120, "CCSP"},
                 {"SETOR", 127, "SETOR", 7},
                 {"RMX", 152, "RMX/RME"},
                 {"NFS", 170, "NF.SAIDA", 0, false, 166},
                 {"Sit Item", 190, "SITUAÇÃO DO ITEM", 10},
                 {"SPS", 200, "SServ", 0, false, 204},
                 {"DIAS", 208, "DIAS", 0, false, 210}};
    return m;
}

}  // namespace

const services::CatalogoQuadros& IMPRESSOS_PENDENCIA()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // reference. Screen values are not read here but when a member's functions run, so later
    // changes on the screen still count.
    static const services::CatalogoQuadros m = [] {
        services::CatalogoQuadros r;
        // The elements of an initializer list are const, so the loop takes a copy that can then be
        // moved into the catalogue. A new member is added to this list and needs a nome of its
        // own.
        for (services::MembroQuadro x : {consolidado(), sinteticoGeral(), setorAvulso(), fiscalGeralRmx()})
            r.emplace(x.nome, std::move(x));
        return r;
    }();
    return m;
}

}  // namespace reports
