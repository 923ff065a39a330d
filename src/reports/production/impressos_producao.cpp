/*
 * Builds the catalogue of two printouts that share one definition and differ only in their
 * columns. Each entry carries a callback that asks the screen for its form when it is run: the
 * analytic form takes a fixed column table, the synthetic one a list computed from the grouping,
 * and another form gets no layout. The column tables and the catalogue are function-local statics,
 * built on the first call and handed out by const reference afterwards, so the references stay
 * valid for callers to keep.
 */
#include "impressos_producao.h"

#include "reports/linhas_titulo.h"

#include <map>

namespace reports {

namespace {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;

const QString DOCUMENTO = QStringLiteral("0052-RDPDFGERALRSPR");
const QString DOCUMENTO_SINTETICO = QStringLiteral("0000-RFPS001");

// Analytic columns for padrao false. A heading and the grid column it reads are separate texts, as
// in "NF SAIDA" over "NF.SAIDA", so rewording a heading must leave the second text alone.
const std::vector<ColunaQuadro>& faturamento()
{
    static const std::vector<ColunaQuadro> c = {{"Item", 0, nullptr},
                                                {"OS", 6, "OS", 0, true},
                                                {"PN CLIENTE", 15, "PARTNUMBER", 25},
                                                {"RAZAO SOCIAL", 50, "RAZAO SOCIAL"},
                                                {"STS", 100, "STS"},
                                                {"DT DISPO", 107, "DT DISPO"},
                                                {"CCSP", 120, "CCSP"},
                                                {"Sit Item", 130, "SIT ITEM", 10},
                                                {"SLA", 150, "SLA"},
                                                {"NF SAIDA", 160, "NF.SAIDA", 30},
                                                {"NF FATURA", 190, "NF.FATURA", 40},
                                                {"CTRLS", 230, "CTRLS", 40},
                                                {"ERM", 240, "ERM"},
                                                {"STATUS", 250, "STATUS", 3}};
    return c;
}

// Analytic columns for padrao true. The first six entries match the other table up to position
// 107; from 120 on the positions differ, with CCSP at 145 instead of 120, so a shift in one table
// can't simply be copied to the other.
const std::vector<ColunaQuadro>& tecnico()
{
    static const std::vector<ColunaQuadro> c = {
        {"Item", 0, nullptr},
        {"OS", 6, "OS", 0, true},
        {"PN CLIENTE", 15, "PARTNUMBER", 25},
        {"RAZAO SOCIAL", 50, "RAZAO SOCIAL"},
        {"STS", 100, "STS"},
        {"DT DISPO", 107, "DT DISPO"},
        {"CTRLI", 120, "CTRL INTERNO"},
        {"NR SERIE", 130, "SERIE PECA", 10},
        {"CCSP", 145, "CCSP"},
        {"SETOR", 155, "SETOR", 7},
        {"TECNICO", 165, "TECNICO"},
        {"Sit Item", 200, "SIT ITEM", 10},
        {"SLA", 218, "SLA"},
        {"EQP-COMMODITY", 230, "EQP-COMMODITY", 30},
        // the class stands last, past the paper's edge for a long name: cut there
        {"CLPROD-SUBCOMMODITY", 255, "CLPROD-SUBCOMMODITY", 40, false, 260, -1, 0, true}};
    return c;
}

// The synthetic list's columns by its grouping: the date and the equipment at 0 and 30, the
// product (standard layout) as its part number and description, the quantity always at 160.
std::vector<ColunaQuadro> sintetica(const QString& agrupamento, bool padrao)
{
    const ColunaQuadro dia{"DIA/MES/ANO", 0, "DATA"};
    const ColunaQuadro equipamento{"EQP-COMMODITY", 30, "EQUIPAMENTO-COMODITY"};
    const ColunaQuadro quantidade{"QTDE", 160, "QTDE"};
    // Groupings are compared whole and case-sensitively, so "+DATA+EQP" is not caught by this test
    // and the order of the tests is free.
    if (agrupamento == QLatin1String("+DATA")) return {dia, quantidade};
    if (agrupamento == QLatin1String("+DATA+EQP")) return {dia, equipamento, quantidade};
    if (agrupamento == QLatin1String("+EQP")) return {equipamento, quantidade};
    if (agrupamento == QLatin1String("+PRODUTO") && padrao)
        return {{"PN CLIENTE", 0, "PN CLIENTE"}, {"DESCRIÇÃO PRODUTO", 30, "DESCRICAO PRODUTO"}, quantidade};
    // Any other key prints the quantity alone: "+EQP+DATA" ends here, and so does "+PRODUTO" when
    // padrao is false.
    return {quantidade};
}

// Fills in what both printouts have in common. The flag reaches nothing but the layout callback.
services::MembroQuadro membro(const char* nome, bool padrao)
{
    services::MembroQuadro m;
    m.nome = QString::fromLatin1(nome);
    m.erro = QStringLiteral("K-0226-00100");
    m.nomeGuardado = QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_RSPROD");
    m.documento = DOCUMENTO;
    m.a4 = true;
    m.linhasTitulo = {{services::linhas_titulo::RAZAO}, {PRODUTO_COM_CODIGO}};
    m.tamanhoCorpo = 6;
    m.selecao = services::MembroQuadro::Selecao::QuadroTotal;
    // a row is printed when its party (analytic) or its quantity (synthetic) is there
    m.pular = "RAZAO SOCIAL|QTDE";
    m.limite = 73;
    // The flag is captured by value because the callback is stored in the catalogue and runs long
    // after this call has returned; a reference would dangle. The form is read on each run, so a
    // changed screen needs no new catalogue.
    m.leiaute = [padrao](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        const QString forma = tela(QStringLiteral("FORMA_RELATORIO"));
        if (forma == QLatin1String("ANALITICO")) return LeiauteQuadro{DOCUMENTO, padrao ? tecnico() : faturamento()};
        if (forma == QLatin1String("SINTETICO"))
            return LeiauteQuadro{DOCUMENTO, sintetica(tela(QStringLiteral("CHAVE_AGRUPAMENTO")), padrao),
                                 DOCUMENTO_SINTETICO};
        return std::nullopt;
    };
    return m;
}

}  // namespace

const services::CatalogoQuadros& IMPRESSOS_PRODUCAO()
{
    static const services::CatalogoQuadros m = [] {
        services::CatalogoQuadros r;
        for (auto [nome, padrao] : {std::pair{"RELATORIO_PDCIAFISCAL_GERAL_NFSAIDA", false},
                                    std::pair{"RELATORIO_PDCIAFISCAL_GERAL_TECNICO", true}})
            r.emplace(QString::fromLatin1(nome), membro(nome, padrao));
        return r;
    }();
    return m;
}

}  // namespace reports
