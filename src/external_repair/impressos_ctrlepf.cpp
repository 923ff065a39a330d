/*
 * Describes, as data, the printed lists of the external-repair query and of its report screen.
 * Every description is a MembroQuadro that pairs printed headings and positions with headings of
 * the search grid, and adds title functions that read the screen's controls through a LeitorTela
 * when they are called. Small builders assemble the descriptions, and two tables, built once on
 * first use, hold them under the report kind or the printout name. The public functions search
 * those tables and hand out pointers into them, or list their keys. The printing itself is done by
 * the frame that receives a description.
 */
#include "impressos_ctrlepf.h"

#include "receiving/impressos_derec.h"

#include <map>

namespace external_repair {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;
using services::LinhaTituloQuadro;
using services::MembroQuadro;

namespace {

using namespace services::colunas_quadro;

// Decodes the literal as UTF-8, which matches how the accented headings and labels are written.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

// ----- the grid headings the lists read (the layouts of consulta_ctrlepf.cpp)

constexpr const char* OS = "OS";
constexpr const char* CTRLEPF = "CTRLEPF";
constexpr const char* DESCRICAO = "DESCRICAO PRODUTO";
constexpr const char* PN = "PN CLIENTE";
constexpr const char* SERIE = "SERIE";
// the dispatch list shows the unit's serial under this heading
constexpr const char* SERIE_ENVIO = "SERIAL CLIENTE";
constexpr const char* CTRLI = "CTRLI";
// Printed simply as "RMR": the heading on paper and the heading looked up in the grid are separate
// texts, so renaming one does not rename the other.
constexpr const char* RMR = "RMR/PRNFE";
constexpr const char* NOTA_ENTRADA = "NOTA ENTRADA";
constexpr const char* CCSP = "CCSP";
// Matched against the grid by its text, so the accents and spacing have to stay exactly those of
// the grid's heading.
constexpr const char* SIT_ITEM = "SITUAÇÃO DO ITEM";
constexpr const char* SETOR = "SETOR";
// A different column from DIAS_FOR below: the list of one supplier's pending units reads this one,
// the general pending list reads the other.
constexpr const char* DIAS = "DIAS";
constexpr const char* FORNECEDOR = "FORNECEDOR";
constexpr const char* RMX = "RMX";
// The query's pending lists print this column under the heading "PRENOTA".
constexpr const char* NR_FISCAL = "NR FISCAL";
constexpr const char* RMT = "RMT";
constexpr const char* NOTA_REMESSA = "NOTA REMESSA";
constexpr const char* DIAS_FOR = "DIAS FOR";
constexpr const char* STATUS = "STATUS DO PROCESSO";
constexpr const char* RMR_RETORNO = "RMR-Rnf";
constexpr const char* NOTA_RETORNO = "NOTA RETORNO";
constexpr const char* NOTA_FATURA = "NOTA FATURA";
constexpr const char* VL_FATURA = "VL. FATURA";
constexpr const char* OBS_REPARO = "OBSERVAÇÃO DE REPARO";
// a column no list has: the printed column stays empty
constexpr const char* NENHUMA = "DM";
// the management list
constexpr const char* G_OS = "NR OS";
// The management grid heads this column "NR CTRLEPF" while the other grids say "CTRLEPF", hence a
// second set of names with the G_ prefix. Columns headed alike in both, such as CTRLI and CCSP,
// use the constants above.
constexpr const char* G_CTRLEPF = "NR CTRLEPF";
constexpr const char* G_CLIENTE = "CLIENTE";
constexpr const char* G_PRODUTO = "PRODUTO";
constexpr const char* G_VENCTO = "VENCTO";
constexpr const char* G_NF_CLIENTE = "NF FAT CLIENTE";
constexpr const char* G_RECEITA = "VL RECEITA";
constexpr const char* G_PAGO = "DT PGTO";
constexpr const char* G_LUCRO = "LUCRO";

// The printed heading stays "OS" whichever grid column is read. The default suits the ordinary
// lists; the management list passes G_OS because its grid says "NR OS".
ColunaQuadro NUMERO_OS(int tab, const char* grade = OS)
{
    return {"OS", tab, grade, 0, true};
}

// ----- title lines

std::optional<QString> seNaoVazio(const LeitorTela& tela, const char* controle, const char* rotulo)
{
    // An empty control yields no text at all, so a criterion the user left open does not show up
    // as a bare label.
    const QString valor = tela(u(controle));
    if (valor.isEmpty()) return std::nullopt;
    return u(rotulo) + valor;
}

std::optional<QString> FORNECEDOR_ESCOLHIDO(const LeitorTela& tela)
{
    return seNaoVazio(tela, "LBLFORNECEDOR", "FORNECEDOR .:");
}

std::optional<QString> CLIENTE_ESCOLHIDO(const LeitorTela& tela)
{
    return seNaoVazio(tela, "LBLCLIENTE", "CLIENTE .:");
}

std::optional<QString> TOTAL_FATURA(const LeitorTela& tela)
{
    return seNaoVazio(tela, "LBLVALORFATURA", "TOTAL .:");
}

std::optional<QString> STATUS_ESCOLHIDO(const LeitorTela& tela)
{
    // The status code label decides whether there is a line, but the text comes from the combo
    // box. Testing the combo instead would change when the line appears.
    if (tela(u("LBLSPS")).isEmpty()) return std::nullopt;
    return u("SPS .:") + tela(u("CMBSTATUS"));
}

std::optional<QString> NOTA_FATURA_DIGITADA(const LeitorTela& tela)
{
    // The invoice number alone decides. The date box is appended as it stands, so with number 123
    // the line is "NOTA FATURA .:123 - " followed by whatever the box holds.
    const QString numero = tela(u("TXTNR_NFFAT"));
    if (numero.isEmpty()) return std::nullopt;
    return u("NOTA FATURA .:") + numero + u(" - ") + tela(u("MSKDT_NFFAT"));
}

std::optional<QString> RAZAO_FORNECEDOR(const LeitorTela& tela)
{
    // Unlike FORNECEDOR_ESCOLHIDO this gives a line even for an empty control, leaving the label
    // alone on it.
    return u("RAZAO SOCIAL .:") + tela(u("LBLFORNECEDOR"));
}

std::optional<QString> RAZAO_CLIENTE(const LeitorTela& tela)
{
    return u("RAZAO SOCIAL .:") + tela(u("LBLCLIENTE"));
}

// ----- the query's lists: A4, the chosen parties and status, the query line

// The columns every list of the query starts with.
std::vector<ColunaQuadro> colunasConsulta(std::initializer_list<ColunaQuadro> proprias)
{
    // The shared part ends with the serial at position 104. Columns passed in are appended in the
    // order given, so they must start further right: the lists below begin theirs at 121 or 133.
    std::vector<ColunaQuadro> c{ITEM(),
                                NUMERO_OS(6),
                                C("Nome do Produto", 15, DESCRICAO, 40),
                                C("PN CLIENTE", 66, PN, 25),
                                C("CTRLI", 94, CTRLI),
                                C("NR SERIE", 104, SERIE, 10)};
    c.insert(c.end(), proprias);
    return c;
}

MembroQuadro consulta(const char* nome, const char* erro, const char* documento, std::vector<ColunaQuadro> colunas,
                      bool total = false)
{
    // Title order is supplier, customer, the total when asked for, then status. The total has to
    // be inserted before the status is added to keep that order.
    std::vector<LinhaTituloQuadro> titulos{{FORNECEDOR_ESCOLHIDO}, {CLIENTE_ESCOLHIDO}};
    if (total) titulos.push_back({TOTAL_FATURA});
    titulos.push_back({STATUS_ESCOLHIDO});
    // The name is passed twice because for the query's lists the stored name equals the printout's
    // name; faturamento() below takes the two separately.
    MembroQuadro m = membro(nome, erro, nome, documento, std::move(titulos), std::move(colunas));
    m.limite = 55;
    m.a4 = true;
    m.selecao = MembroQuadro::Selecao::Consulta;
    return m;
}

const std::map<QString, MembroQuadro>& listasConsulta()
{
    // The lambda runs once, at the first call, and the table is constant afterwards. Pointers to
    // its entries therefore stay valid for the rest of the program.
    static const std::map<QString, MembroQuadro> t = [] {
        // the pending lists: the dispatch and remittance numbers; "NFS" headed right of its cells
        const auto pendencia = [](const ColunaQuadro& ultima) {
            // Reports 130 and 131 share everything up to the column at 206, which is the status
            // code in the first and the days at the supplier in the second. Moving a column here
            // moves it in both.
            return colunasConsulta({C("CCSP", 133, CCSP), C("CTRLEPF", 140, CTRLEPF), C("RMT", 152, RMT),
                                    C("RMX", 162, RMX), C("PRENOTA", 172, NR_FISCAL),
                                    celulaEm(C("NFS", 185, NOTA_REMESSA), 182), ultima});
        };
        // Shared by reports 132 and 133, which part ways from position 190 on.
        const auto geral = [](const ColunaQuadro& ultima) {
            return colunasConsulta({C("CCSP", 121, CCSP), C("CTRLEPF", 128, CTRLEPF),
                                    C("NF REMESSA", 140, NOTA_REMESSA), C("NF RETORNO", 164, NOTA_RETORNO), ultima});
        };
        std::map<QString, MembroQuadro> r;
        r.emplace("130", consulta("RELATORIO_PDCIAFISCAL_GERAL", "Y-0301-00041", "0086-CSTCTRLEPFENVREM",
                                  pendencia(codigoDe(C("SPS", 206, STATUS, 3)))));
        r.emplace("131", consulta("RELCSTA_PDCIAFORCTRLEPF", "Y-0301-00068", "0087-CSTCTRLEPFPDCFOR",
                                  pendencia(C("DIAS FOR", 206, DIAS_FOR))));
        // Report 132 needs two columns after the shared ones: the helper takes one, at 190, and
        // the invoice value is added at 200. It is also the one query list that asks for the total
        // title line.
        std::vector<ColunaQuadro> cobranca = geral(C("RMR-Ret", 190, RMR_RETORNO));
        cobranca.push_back(C("vFatura", 200, VL_FATURA));
        r.emplace("132", consulta("RELCSTA_PDTECOBRCTRLEPF", "Y-0301-00071", "0088-CSTCTRLEPFPDCoBr",
                                  std::move(cobranca), true));
        r.emplace("133", consulta("RELCSTA_GERALCTRLEPF", "Y-0301-00072", "0089-CSTCTRLEPFGERF",
                                  geral(C("NF Fat", 190, NOTA_FATURA))));
        return r;
    }();
    return t;
}

// ----- the report screen: the pending units at the suppliers and the dispatches

// The dispatch list's columns (RELATORIO_ENVIORMT); `fornecedor` false: the entry note, the
// account and the sector in place of the supplier (layout A of the list by supplier).
std::vector<ColunaQuadro> colunasEnvio(bool fornecedor)
{
    // Both layouts agree up to the serial at 104 and again from 152 on; only the band between 119
    // and 152 depends on the flag. A column added there has to fit before 152.
    std::vector<ColunaQuadro> c{ITEM(),
                                NUMERO_OS(6),
                                C("Nome do Produto", 15, DESCRICAO, 40),
                                C("PN CLIENTE", 66, PN, 25),
                                C("RMR", 86, RMR),
                                C("CTRLI", 94, CTRLI),
                                C("NR SERIE", 104, SERIE_ENVIO, 14)};
    if (fornecedor) {
        c.push_back(C("FORNECEDOR", 119, FORNECEDOR, 24));
    } else {
        // The heading stands at 119 and its cells at 123; celulaEm gives the cells a position of
        // their own.
        c.push_back(celulaEm(C("NFE", 119, NOTA_ENTRADA, 9), 123));
        c.push_back(celulaEm(C("CCSP", 133, CCSP), 135));
        c.push_back(C("SETOR", 140, SETOR, 7));
    }
    c.insert(c.end(), {C("RMX", 152, RMX), celulaEm(C("NFS", 170, NOTA_REMESSA), 166), C("Sit Item", 190, SIT_ITEM, 12),
                       codigoDe(C("SPS", 208, STATUS, 3))});
    return c;
}

MembroQuadro pendenciaGeral()
{
    // Covers all suppliers at once, so the supplier is a column here and there is no title line
    // naming one.
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFORCTRLEPF_GERAL", "Y-0302-00054", "RELATORIO_PDCIAFORCTRLEPF_GERAL", "0092-RELPDCIAFORGER", {},
        {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 66, PN, 25), C("RMR", 86, RMR),
         C("CTRLI", 94, CTRLI), C("NR SERIE", 104, SERIE, 14), C("FORNECEDOR", 119, FORNECEDOR, 24), C("RMX", 152, RMX),
         celulaEm(C("NFS", 170, NOTA_REMESSA), 166), C("Sit Item", 190, SIT_ITEM, 6), codigoDe(C("SPS", 200, STATUS, 3)),
         celulaEm(C("DIAS FOR", 205, DIAS_FOR), 210)});
    m.limite = 55;
    m.a4 = true;
    return m;
}

MembroQuadro pendenciaRs()
{
    // For a single supplier: its name moves to the title, and the freed space from 119 takes the
    // entry note, account and sector. The last column reads "DIAS", not "DIAS FOR".
    MembroQuadro m = membro("RELATORIO_PDCIAFORCTRLEPF_REPARO_RS", "Y-0302-00056",
                            "RELATORIO_PDCIAFORCTRLEPF_REPARO_RS", "0093-RELPDCIAFORRS", {{RAZAO_FORNECEDOR}},
                            {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 66, PN, 25),
                             C("RMR", 86, RMR), C("CTRLI", 94, CTRLI), C("NR SERIE", 104, SERIE, 14),
                             celulaEm(C("NFE", 119, NOTA_ENTRADA, 9), 123), celulaEm(C("CCSP", 133, CCSP), 135),
                             C("SETOR", 140, SETOR, 7), C("RMX", 152, RMX), celulaEm(C("NFS", 170, NOTA_REMESSA), 166),
                             C("Sit Item", 190, SIT_ITEM, 10), codigoDe(C("SPS", 204, STATUS, 3)), C("DIAS", 210, DIAS)});
    m.limite = 55;
    return m;
}

// No action of the screen reaches it (its grouping text is never formed); its five last columns
// read the pending list's sector, item situation, status code and the record's days, "DM" none.
MembroQuadro pendenciaRsNf()
{
    // It still has its entry in the table, so a lookup by name finds it and the list of names
    // includes it.
    MembroQuadro m =
        membro("RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF", "Y-0302-00057", "RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF",
               "0094-RELPDCIAFORRSN", {{RAZAO_FORNECEDOR}, {services::linhas_titulo::NOTA}},
               {ITEM(), NUMERO_OS(9), C("Nome do Produto", 18, DESCRICAO, 75), C("PN CLIENTE", 88, PN, 25),
                C("DM", 115, NENHUMA), C("RMR", 121, RMR), C("CTRLI", 131, CTRLI), C("NR SERIE", 141, SERIE, 25),
                C("CCSP", 171, CCSP), C("SETOR", 177, SETOR, 7), C("Sit Item", 187, SIT_ITEM, 10),
                codigoDe(C("SPS", 203, STATUS, 3)), C("DIAS", 209, DIAS)});
    m.limite = 53;
    return m;
}

MembroQuadro envio()
{
    MembroQuadro m =
        membro("RELATORIO_ENVIORMT", "Y-0302-00092", "RELATORIO_ENVIORMT", "0090-RELENVIORMT", {}, colunasEnvio(true));
    m.limite = 55;
    m.a4 = true;
    return m;
}

// One supplier's dispatches: layout A for report 111, layout B (the repair remark at 6 points)
// for 150; any other report ends the document after the filter line.
MembroQuadro envioRs()
{
    // Document code and columns are left empty on purpose, since both arrive with the layout
    // chosen below.
    MembroQuadro m =
        membro("RELATORIO_ENVIORMT_RS", "Y-0302-00093", "RELATORIO_ENVIORMT_RS", "", {{RAZAO_FORNECEDOR}}, {});
    m.limite = 55;
    m.negritoNoCabecalho = true;
    m.leiauteAposFiltro = true;
    // Called with the screen's reader, so the choice follows the report selected at that moment
    // and not the one selected when the table was built. It captures nothing and can therefore
    // live in the static table.
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        const QString relatorio = tela(QStringLiteral("LBLcREL"));
        if (relatorio == QLatin1String("111"))
            return LeiauteQuadro{QStringLiteral("0091-RELENVIORMTRS"), colunasEnvio(false)};
        if (relatorio != QLatin1String("150")) return std::nullopt;
        // Built apart from the list because its font size is set on the finished column. The
        // smaller letters help a long remark fit between 120 and the note at 190.
        ColunaQuadro observacao = C("OBSERVAÇÃO TECNICA REPARO", 120, OBS_REPARO);
        observacao.tamanho = 6;
        return LeiauteQuadro{
            QStringLiteral("0110-RELENVIORMTRSF"),
            {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 60, PN, 25),
             C("CTRLI", 80, CTRLI), C("NR SERIE", 90, SERIE_ENVIO, 30), observacao, C("NFS", 190, NOTA_REMESSA)}};
    };
    return m;
}

// ----- the report screen: the general and billing lists and the management list

MembroQuadro faturamento(const char* nome, const char* erro, const char* guardado, const char* documento,
                         std::vector<LinhaTituloQuadro> titulos, std::vector<ColunaQuadro> colunas)
{
    // Same settings as consulta(), but the stored name and the title lines are free. faturados()
    // depends on that, as it is stored under another list's name.
    MembroQuadro m = membro(nome, erro, guardado, documento, std::move(titulos), std::move(colunas));
    m.limite = 55;
    m.a4 = true;
    m.selecao = MembroQuadro::Selecao::Consulta;
    return m;
}

MembroQuadro retornoFatura()
{
    // Ends in the invoice value at 204, which belongs with the total line among the titles;
    // geral(), having no value column, leaves that line out.
    return faturamento(
        "RELATORIO_FATNFRETNFFAT", "Y-0302-00096", "RELATORIO_FATNFRETNFFAT", "0095-RELNFRETNFFAT",
        {{FORNECEDOR_ESCOLHIDO}, {CLIENTE_ESCOLHIDO}, {TOTAL_FATURA}, {STATUS_ESCOLHIDO}},
        {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 45), C("PN CLIENTE", 62, PN, 25),
         C("CTRLI", 86, CTRLI), C("NR SERIE", 96, SERIE, 10), C("CCSP", 113, CCSP), C("CTRLEPF", 120, CTRLEPF),
         C("NF REMESSA", 132, NOTA_REMESSA), C("NF RETORNO", 156, NOTA_RETORNO), C("NF FATURA", 180, NOTA_FATURA),
         C("vFatura", 204, VL_FATURA)});
}

MembroQuadro geral()
{
    // Columns and title lines repeat those of the query's report 133 by hand. A change to either
    // list does not reach the other.
    return faturamento(
        "RELATORIO_CTRLEPF_GERAL", "Y-0302-00102", "RELATORIO_CTRLEPF_GERAL", "0096-RELCTRLEPF GER",
        {{FORNECEDOR_ESCOLHIDO}, {CLIENTE_ESCOLHIDO}, {STATUS_ESCOLHIDO}},
        {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 66, PN, 25),
         C("CTRLI", 94, CTRLI), C("NR SERIE", 104, SERIE, 10), C("CCSP", 121, CCSP), C("CTRLEPF", 128, CTRLEPF),
         C("NF REMESSA", 140, NOTA_REMESSA), C("NF RETORNO", 164, NOTA_RETORNO), C("NF Fat", 190, NOTA_FATURA)});
}

// The management list prints no total: the billed total is the general list's, not of these rows.
MembroQuadro gerencia()
{
    // The query's report 132 bears the same printout name. They do not clash because the two
    // screens have separate tables and the query's is keyed by report kind.
    MembroQuadro m =
        faturamento("RELCSTA_PDTECOBRCTRLEPF", "Y-0302-00103", "RELCSTA_PDTECOBRCTRLEPF", "0097-RELFATNFCLIPG",
                    {{FORNECEDOR_ESCOLHIDO}, {CLIENTE_ESCOLHIDO}, {STATUS_ESCOLHIDO}, {NOTA_FATURA_DIGITADA}},
                    {ITEM(), NUMERO_OS(6, G_OS), C("Nome do Produto", 15, G_PRODUTO, 45), C("PN CLIENTE", 52, PN, 25),
                     C("CTRLI", 77, CTRLI), C("CCSP", 86, CCSP), C("CTRLEPF", 94, G_CTRLEPF),
                     C("DT.DESP", 105, G_VENCTO), C("CLIENTE", 120, G_CLIENTE, 30), C("NF FATURA", 150, G_NF_CLIENTE),
                     C("vRECEITA", 176, G_RECEITA), C("DT PAGO", 188, G_PAGO), C("LUCRO", 204, G_LUCRO)});
    // Holds a heading of the management grid, not the printed "CTRLEPF", so it must change
    // together with that grid.
    m.pular = G_CTRLEPF;
    return m;
}

// It keeps the error code and stored name of the return and billing list.
MembroQuadro faturados()
{
    // The table is keyed by the first name, so sharing the second one with retornoFatura() causes
    // no collision. Part number and serial carry no length here, and have 31 and 30 positions
    // before the next column.
    return faturamento(
        "RELATORIO_CTRLEPFPFAT", "Y-0302-00096", "RELATORIO_FATNFRETNFFAT", "0108-RELCTRLEPFPFAT",
        {{FORNECEDOR_ESCOLHIDO}, {CLIENTE_ESCOLHIDO}, {TOTAL_FATURA}, {STATUS_ESCOLHIDO}},
        {ITEM(), NUMERO_OS(6), C("Nome do Produto", 15, DESCRICAO, 45), C("PN CLIENTE", 62, PN), C("CTRLI", 93, CTRLI),
         C("NR SERIE", 103, SERIE), C("CCSP", 133, CCSP), C("CTRLEPF", 140, CTRLEPF),
         C("NF REMESSA", 152, NOTA_REMESSA), C("NF RETORNO", 176, NOTA_RETORNO), C("vFatura", 200, VL_FATURA)});
}

// ----- the fiscal-pending statistics by customer: the summed layouts of the receiving
// department's list by party, the chosen customer's name, the screen's total.

MembroQuadro estatistica()
{
    // Works on a copy, so the receiving department's own description stays as it was. The result
    // is dereferenced at once: a printout of this name has to exist there, and renaming it there
    // means renaming it here.
    MembroQuadro m = *receiving::IMPRESSO_DEREC(QStringLiteral("RELATORIO_PDCIAFISCAL_RS_SINTETICO"));
    // The new name must be set before the table is built, because it becomes the key.
    m.nome = m.nomeGuardado = QStringLiteral("RELATORIO_PDCIAFISCAL_RS");
    m.erro = QStringLiteral("D147143");
    // Replaces the inherited title lines instead of adding to them.
    m.linhasTitulo = {{RAZAO_CLIENTE}};
    // This is the name of a screen control, not a value.
    m.totalSintetico = "LBLQTDETOTAL";
    m.limite = 53;
    return m;
}

const std::map<QString, MembroQuadro>& impressosRelatorio()
{
    // The first call builds all the descriptions together, including the one copied from the
    // receiving department.
    static const std::map<QString, MembroQuadro> t = [] {
        std::map<QString, MembroQuadro> r;
        // The loop variable is a copy, which is why it may be moved from. The key is copied out of
        // it before the description is moved. Names must be distinct: emplace keeps the first
        // entry of a repeated key and drops the later one without notice.
        for (MembroQuadro m : {envio(), envioRs(), pendenciaGeral(), pendenciaRs(), pendenciaRsNf(), retornoFatura(),
                               geral(), gerencia(), faturados(), estatistica()})
            r.emplace(m.nome, std::move(m));
        return r;
    }();
    return t;
}

// Returns the address of the entry inside the map, so the map must outlive the pointer. Both
// callers pass static tables; a temporary map would leave the pointer dangling.
template <class Mapa>
const MembroQuadro* achar(const Mapa& mapa, const QString& chave)
{
    const auto i = mapa.find(chave);
    return i == mapa.end() ? nullptr : &i->second;
}

// The keys come in the map's sorted order, not in the order of insertion: the query's kinds read
// 130, 131, 132, 133.
template <class Mapa>
QStringList chaves(const Mapa& mapa)
{
    QStringList r;
    for (const auto& [chave, membro] : mapa) r << chave;
    return r;
}

}  // namespace

// The key is compared as exact text, so "130" finds a list and "130 " or an empty string finds
// none. The caller does not own the result and must test it for null.
const MembroQuadro* IMPRESSO_CONSULTA_CTRLEPF(const QString& cREL)
{
    return achar(listasConsulta(), cREL);
}

QStringList RELATORIOS_IMPRESSOS_CONSULTA_CTRLEPF()
{
    return chaves(listasConsulta());
}

// Searches by printout name, not stored name: "RELATORIO_FATNFRETNFFAT" gives the return and
// billing list, though the list of billed units is stored under that name too.
const MembroQuadro* IMPRESSO_CTRLEPF(const QString& nome)
{
    return achar(impressosRelatorio(), nome);
}

// Alphabetical, because the names are the keys of a sorted map; do not read an order of the
// screen's reports into it.
QStringList NOMES_IMPRESSOS_CTRLEPF()
{
    return chaves(impressosRelatorio());
}

}  // namespace external_repair
