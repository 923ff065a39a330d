// The printed pending-work reports at the print engine, over grids laid out as the searches lay
// them out: the layout each profile, form, report and key chooses, with its document code, page
// length and headings, the summary body by the grouping, and the two printouts no selection routes
// to.

#include "support/suporte.h"

#include "reports/impressos.h"
#include "reports/pendency/filtro_pendencia.h"
#include "reports/pendency/linha_sintetica.h"
#include "reports/producao_mensal.h"

#include "services/grades_os.h"
#include "services/relatorio.h"

#include "core/telas.h"

#include "platform/grade.h"
#include "platform/impressao.h"

#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace plataforma;
using namespace suporte;

namespace {

using Controles = std::map<QString, QString>;

services::LeitorTela leitor(const Controles& c)
{
    return [c](const QString& nome) {
        const auto i = c.find(nome);
        return i == c.end() ? QString() : i->second;
    };
}

// The analytic grid of a profile with `n` rows, each with its service order and values.
void gradeAnalitica(ui::ModeloGrade& g, const QString& perfil, int n)
{
    services::AJUSTAR_GRADE_OS_RELATORIO(g, perfil, QStringLiteral("NORMAL"));
    g.setRows(n + 1);
    for (int l = 1; l <= n; ++l)
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(l, c, c == 1 ? QString::number(7000 + l) : QStringLiteral("V"));
}

// The summed grid of the boxes with `n` groups, its cells made by the rule that makes the
// screen's (each group 2 items of 10/03/2026, the note 4711 of 01/03/2024, each name its column's
// heading and the group's number: "DESCRICAO PRODUTO1").
void gradeSintetica(ui::ModeloGrade& g, const reports::AgrupamentoSintetico& a, int n)
{
    const auto colunas = reports::COLUNAS_SINTETICAS_PENDENCIA(a, false);
    g.setCols(static_cast<int>(colunas.size()));
    g.setRows(1);
    for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
    long long item = 0, total = 0;
    db::Recordset rs = consultar(
        "WITH RECURSIVE N (L) AS (SELECT 1 UNION ALL SELECT L + 1 FROM N WHERE L < ?) "
        "SELECT 2 AS QTDp, DATE '2026-03-10' AS DT_EM, CONCAT('UF', L) AS UF, CONCAT('RAZÃO SOCIAL', L) AS "
        "RAZAO_SOCIAL, CONCAT('CODIGO', L) AS CODIGO, CONCAT('DESCRICAO PRODUTO', L) AS NOME_PRODUTO, "
        "CONCAT('PN CLIENTE', L) AS PN_CLIENTE, CONCAT('EQUIPAMENTO-COMODITY', L) AS NOME_EQP, 4711 AS NR_NFE, "
        "DATE '2024-03-01' AS DT_NFE, CONCAT('CCSP', L) AS NOME_CCSP, CONCAT('SETOR', L) AS NOME_SETOR, "
        "CONCAT('SITUAÇÃO DO ITEM', L) AS SIT_ITEM, CONCAT('STATUS DO PROCESSO', L) AS STATUS FROM N ORDER BY L",
        {n});
    for (; !rs.eof(); rs.moveNext()) {
        const QStringList celulas = reports::LINHA_SINTETICA(rs, a, item, total);
        const int l = g.Rows();
        g.setRows(l + 1);
        for (int c = 0; c < g.Cols() && c < celulas.size(); ++c) g.setTextMatrix(l, c, celulas[c]);
    }
}

// The highest row number printed at column 0 of the page (the item number, or the summed grid's).
int ultimaLinha(const ImpressorasTeste::Pagina& p)
{
    static const QRegularExpression numero(QStringLiteral("^0: ?(\\d+)( |$)"));
    int r = 0;
    for (int n = 0; n < p.linhas(); ++n)
        if (const auto m = numero.match(p.texto(n)); m.hasMatch()) r = std::max(r, m.captured(1).toInt());
    return r;
}

QString linhaCom(const ImpressorasTeste::Pagina& p, const QString& texto)
{
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).contains(texto)) return p.texto(n);
    return {};
}

QString rodape(const ImpressorasTeste::Pagina& p)
{
    return linhaCom(p, QStringLiteral("Pág .:"));
}

class ImpressosPendencia : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("1"));
    }
    const ImpressorasTeste::Documento& imprimir(const char* nome, const Controles& c, const ui::ModeloGrade& g)
    {
        const services::MembroQuadro* m = reports::IMPRESSO_RELATORIO(QString::fromLatin1(nome));
        EXPECT_NE(m, nullptr) << nome;
        Controles tela = c;
        tela.emplace(QStringLiteral("CMBSEL"), QStringLiteral("C-PENDENCIA DE REPARO"));
        tela.emplace(QStringLiteral("CMBOPCAO"), QStringLiteral("C03-PENDENCIA FISCAL"));
        tela.emplace(QStringLiteral("LBLITENSELECIONADOS"), QStringLiteral("Foram selecionados >> 9 Items"));
        services::IMPRIMIR_QUADRO(*m, leitor(tela), g);
        return impressoras.documentos().back();
    }
};

TEST_F(ImpressosPendencia, EachProfileFormReportAndKeyPrintsItsLayout)
{
    struct Caso {
        const char* nome;
        const char* perfil;
        const char* cREL;
        const char* chave;
        const char* documento;  // the footers' code
        int primeira;           // grid rows on page 1
        int seguinte;           // grid rows on page 2
        const char* titulo;     // a heading the layout prints ("col:text")
    };
    const Caso casos[] = {
        {"party, note and product", "AB", "46", "+RAZAO+NOTA+PRODUTO", "0053-RDPDFISCALRSNFPR", 61, 74, "42:DT EM"},
        {"note and product", "AB", "46", "+NOTA+PRODUTO", "0055-RDPDFISCALNFPRD", 38, 54, "90:NOTA DE ENTRADA"},
        {"party and product", "AB", "46", "+RAZAO+PRODUTO", "0052-RDPDFISCALRSPROD", 55, 71, "70:Serial Cliente"},
        {"party and note", "AB", "46", "+RAZAO+NOTA", "0051-RDPDFISCALRSNF", 38, 54, "122:Serial Clien…"},
        {"product", "AB", "47", "+PRODUTO", "0056-RDPDFISCALPROD", 38, 54, "124:CLIENTE"},
        {"note", "AB", "48", "+NOTA", "0054-RDPDFISCALNF", 38, 54, "70:CLIENTE"},
        {"party: the ungrouped layout", "AB", "46", "+RAZAO", "0050-RDPDFISCAL", 55, 71, "195:NOTA FISCAL"},
        {"a key naming other filters too", "AB", "46", "+RAZAO+OCC", "0050-RDPDFISCAL", 55, 71, "220:IDtCTRLS"},
        {"repair, party", "A", "45", "+RAZAO", "0054-RDPDFISCALNF", 59, 74, "80:ORDEM DE COMPRA"},
        {"repair, party and product", "A", "37", "+RAZAO+PRODUTO", "0052-RDPDFISCALRSPROD", 38, 54, "170:VAL OCC"},
        {"repair, general", "A", "45", "GERAL", "0054-RDPDFISCALNF", 38, 54, "80:CLIENTE"},
        // the backlog report 83 prints as its siblings do
        {"backlog 83, general", "A", "83", "GERAL", "0054-RDPDFISCALNF", 38, 54, "80:CLIENTE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::ModeloGrade g;
        gradeAnalitica(g, QString::fromLatin1(c.perfil), c.primeira + 1);
        const auto& d = imprimir("RELATORIO_PDCIAFISCAL_NF",
                                 {{"LBLPERFIL", c.perfil},
                                  {"LBLcREL", c.cREL},
                                  {"CHAVE_RELATORIO", c.chave},
                                  {"FORMA_RELATORIO", "ANALITICO"},
                                  {"LBLPSE", "7252"}},
                                 g);
        ASSERT_EQ(d.paginas.size(), 2u);
        EXPECT_EQ(ultimaLinha(d.paginas[0]), c.primeira);
        EXPECT_EQ(ultimaLinha(d.paginas[1]), c.primeira + 1);
        for (const auto& p : d.paginas) EXPECT_TRUE(rodape(p).startsWith("0:" + QString::fromLatin1(c.documento)));
        EXPECT_TRUE(rodape(d.paginas[1]).contains(QStringLiteral("Pág .: 2 ")));
        EXPECT_FALSE(linhaCom(d.paginas[0], QString::fromUtf8(c.titulo)).isEmpty());
        // the page length: a grid one page longer keeps every later page at its rows
        ui::ModeloGrade longa;
        gradeAnalitica(longa, QString::fromLatin1(c.perfil), c.primeira + c.seguinte + 1);
        const auto& d3 = imprimir("RELATORIO_PDCIAFISCAL_NF",
                                  {{"LBLPERFIL", c.perfil},
                                   {"LBLcREL", c.cREL},
                                   {"CHAVE_RELATORIO", c.chave},
                                   {"FORMA_RELATORIO", "ANALITICO"},
                                   {"LBLPSE", "7252"}},
                                  longa);
        ASSERT_EQ(d3.paginas.size(), 3u);
        EXPECT_EQ(ultimaLinha(d3.paginas[1]), c.primeira + c.seguinte);
    }

    // party and note: the serial's and the shipment's headings of the later pages
    ui::ModeloGrade g;
    gradeAnalitica(g, QStringLiteral("AB"), 40);
    const auto& d =
        imprimir("RELATORIO_PDCIAFISCAL_NF",
                 {{"LBLPERFIL", "AB"}, {"CHAVE_RELATORIO", "+RAZAO+NOTA"}, {"FORMA_RELATORIO", "ANALITICO"}}, g);
    const QString primeira = linhaCom(d.paginas[0], QStringLiteral("0:Item"));
    const QString seguinte = linhaCom(d.paginas[1], QStringLiteral("0:Item"));
    // (a heading that would end right where the next one starts is cut short with the cut's mark,
    // or the two read as one: on the recording printer a character fills a column)
    EXPECT_TRUE(primeira.contains(QStringLiteral("122:Serial Clien… | 136:CCSP")) &&
                primeira.contains(QStringLiteral("170:RMX |")))
        << primeira.toStdString();
    // (a heading is cut where the next one starts)
    EXPECT_TRUE(seguinte.contains(QStringLiteral("123:Serial Clie… |")) &&
                seguinte.contains(QStringLiteral("170:RME/RMX")))
        << seguinte.toStdString();
    EXPECT_TRUE(linhaCom(d.paginas[0], QStringLiteral("0: 1 ")).contains(QStringLiteral("138:V")));

    // the sector layouts leave the sector out for "+SETOR"; another report prints its heading alone
    for (const char* chave : {"+RAZAO+SETOR", "+RAZAO+PRODUTO+SETOR"}) {
        SCOPED_TRACE(chave);
        ui::ModeloGrade s;
        gradeAnalitica(s, QStringLiteral("A"), 3);
        const auto& r = imprimir(
            "RELATORIO_PDCIAFISCAL_NF",
            {{"LBLPERFIL", "A"}, {"LBLcREL", "45"}, {"CHAVE_RELATORIO", chave}, {"FORMA_RELATORIO", "ANALITICO"}}, s);
        EXPECT_FALSE(linhaCom(r.paginas[0], QStringLiteral("0:Item")).contains(QStringLiteral("SETOR")));
    }
    // the sector layouts draw the rule again on its open line: one printed rule above the headings;
    // the rows keep the bold of the title block through the change of font
    {
        ui::ModeloGrade s;
        gradeAnalitica(s, QStringLiteral("A"), 3);
        const auto& r = imprimir(
            "RELATORIO_PDCIAFISCAL_NF",
            {{"LBLPERFIL", "A"}, {"LBLcREL", "45"}, {"CHAVE_RELATORIO", "GERAL"}, {"FORMA_RELATORIO", "ANALITICO"}}, s);
        const auto& p = r.paginas[0];
        int contagem = -1, titulos = -1;
        for (int n = 0; n < p.linhas(); ++n) {
            if (p.texto(n).contains(QStringLiteral("175:Foram selecionados"))) contagem = n;
            if (p.texto(n).startsWith(QStringLiteral("0:Item"))) titulos = n;
        }
        ASSERT_GE(contagem, 0);
        ASSERT_EQ(titulos, contagem + 2) << "one rule line between the count and the headings";
        EXPECT_TRUE(p.texto(contagem + 1).contains(QStringLiteral("-.--.-")));
        for (const auto& t : p.trechos)
            if (t.texto.contains(QStringLiteral("007001"))) {
                EXPECT_TRUE(t.fonte.negrito);
                EXPECT_EQ(t.fonte.tamanho, 6);
            }
    }
    ui::ModeloGrade outra;
    gradeAnalitica(outra, QStringLiteral("A"), 3);
    const auto& nada = imprimir(
        "RELATORIO_PDCIAFISCAL_NF",
        {{"LBLPERFIL", "A"}, {"LBLcREL", "99"}, {"CHAVE_RELATORIO", "GERAL"}, {"FORMA_RELATORIO", "ANALITICO"}}, outra);
    EXPECT_TRUE(nada.encerrado);
    EXPECT_TRUE(linhaCom(nada.paginas[0], QStringLiteral("0:Item")).isEmpty());
    EXPECT_TRUE(rodape(nada.paginas[0]).isEmpty());
}

TEST_F(ImpressosPendencia, TheSummaryBodyReadsItsCellsByHeadingWhateverTheProfile)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::AgrupamentoSintetico&)> caixas;  // the grid's
        const char* chave;                                           // the boxes when printing
        const char* primeiraColuna;
        const char* coluna30;  // the first row's cell at column 30 ("" none)
    };
    using A = reports::AgrupamentoSintetico;
    const Caso casos[] = {
        {"date and equipment", [](A& a) { a.DATA = a.PRODUTO_EQP = true; }, "+DATA+EQP", "0:10/03/2026",
         "EQUIPAMENTO-COMODITY1"},
        {"equipment", [](A& a) { a.PRODUTO_EQP = true; }, "+EQP", "0:1 ", "EQUIPAMENTO-COMODITY1"},
        {"product", [](A& a) { a.PRODUTO = true; }, "+PRODUTO", "0:1 ", "DESCRICAO PRODUTO1"},
        {"date alone", [](A& a) { a.DATA = true; }, "+DATA", "0:10/03/2026", ""},
        // the date box ticked after a search by product: the date cells print empty
        {"date ticked after the search", [](A& a) { a.PRODUTO = true; }, "+DATA", "", ""},
    };
    for (const char* perfil : {"A", "AB"})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(perfil) + " " + c.nome);
            A a;
            c.caixas(a);
            ui::ModeloGrade g;
            gradeSintetica(g, a, 63);
            const auto& d = imprimir("RELATORIO_PDCIAFISCAL_NF",
                                     {{"LBLPERFIL", perfil},
                                      {"LBLcREL", "47"},
                                      {"CHAVE_AGRUPAMENTO", c.chave},
                                      {"FORMA_RELATORIO", "SINTETICO"}},
                                     g);
            ASSERT_EQ(d.paginas.size(), 2u);
            EXPECT_TRUE(rodape(d.paginas[0]).startsWith(QStringLiteral("0:0052-RDPDFGERALRSPR")));
            EXPECT_TRUE(rodape(d.paginas[1]).startsWith(QStringLiteral("0:0000-RFPS001")));
            const QString titulos = linhaCom(d.paginas[0], QStringLiteral("160:QTDE"));
            EXPECT_TRUE(titulos.startsWith(QLatin1String(c.chave).startsWith(QLatin1String("+DATA")) ? "0:DIA/MES/ANO"
                                                                                                     : "0:ITEM"))
                << titulos.toStdString();
            const auto& p = d.paginas[0];
            QString linha;
            for (int n = 0; n < p.linhas() && linha.isEmpty(); ++n)
                if (p.texto(n).contains(QStringLiteral("160:2"))) linha = p.texto(n);
            ASSERT_FALSE(linha.isEmpty());
            if (*c.primeiraColuna)
                EXPECT_TRUE(linha.startsWith(QString::fromLatin1(c.primeiraColuna))) << linha.toStdString();
            else EXPECT_TRUE(linha.startsWith(QStringLiteral("160:2"))) << linha.toStdString();
            if (*c.coluna30) EXPECT_TRUE(linha.contains(QStringLiteral("30:") + c.coluna30)) << linha.toStdString();
            else EXPECT_FALSE(linha.contains(QStringLiteral("30:"))) << linha.toStdString();
        }
}

TEST_F(ImpressosPendencia, TheSummedFiscalPendencyAndTheTwoPrintoutsNoSelectionReaches)
{
    // the summed fiscal pendency: A4, the party line always, the report line ending in the total
    reports::AgrupamentoSintetico a;
    a.PRODUTO = true;
    ui::ModeloGrade g;
    gradeSintetica(g, a, 3);
    const auto& s = imprimir("RELATORIO_PDCIAFISCAL_GERAL_RSPROD",
                             {{"CHAVE_AGRUPAMENTO", "+PRODUTO"},
                              {"CHAVE_RELATORIO", "GERAL"},
                              {"CMBRELATORIO", QString::fromUtf8("PADRÃO")},
                              {"CMBORDENAR", "Data"},
                              {"LBLQTDE_REG", "Qtde Total de Registros >> 6"}},
                             g);
    ASSERT_EQ(s.paginas.size(), 1u);
    EXPECT_EQ(s.paginas[0].formato.papel, impressao::PAPEL_A4);
    EXPECT_TRUE(linhaCom(s.paginas[0], QStringLiteral("RAZAO SOCIAL .:")).endsWith(QStringLiteral("RAZAO SOCIAL .:")))
        << "printed also when empty";
    const QString relatorio = linhaCom(s.paginas[0], QStringLiteral("Relatorio .: "));
    EXPECT_TRUE(
        relatorio.contains(QString::fromUtf8("C-PENDENCIA DE REPARO    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: "
                                             "Data      Qtde Total de Registros >> 6")))
        << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("175:Foram selecionados >> 9 Items")));
    EXPECT_TRUE(rodape(s.paginas[0]).startsWith(QStringLiteral("0:0000-RFPS001")));

    // the standalone sector printout at 8 points, the general layout
    ui::ModeloGrade analitica;
    gradeAnalitica(analitica, QStringLiteral("A"), 39);
    const auto& f = imprimir("RELATORIO_PDCIAFISCAL_FISCAL_NF", {{"CHAVE_RELATORIO", "+NOTA"}}, analitica);
    ASSERT_EQ(f.paginas.size(), 2u);
    EXPECT_EQ(ultimaLinha(f.paginas[0]), 38);
    EXPECT_FALSE(linhaCom(f.paginas[0], QStringLiteral("15:C-PENDENCIA DE REPARO")).isEmpty())
        << "the process as title";
    for (const auto& p : f.paginas) EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:0054-RDPDFISCALNF")));
    for (const auto& t : f.paginas[0].trechos) {
        if (t.texto.contains(QStringLiteral("007001"))) {
            EXPECT_EQ(t.fonte.tamanho, 8);
        }
    }

    // the fiscal grid's list: its cells at their own columns
    ui::ModeloGrade fiscal;
    const auto colunas = reports::COLUNAS_PDCIA_FISCAL(QStringLiteral("NORMAL"));
    fiscal.setCols(static_cast<int>(colunas.size()));
    fiscal.setRows(42);
    for (int c = 0; c < fiscal.Cols(); ++c) fiscal.setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
    for (int l = 1; l < 42; ++l)
        for (int c = 0; c < fiscal.Cols(); ++c)
            fiscal.setTextMatrix(l, c, c == 1 ? QString::number(7000 + l) : QStringLiteral("9"));
    const auto& r = imprimir("RELATORIO_PDCIAFISCAL_GERAL_RMX", {{"CHAVE_RELATORIO", "GERAL"}}, fiscal);
    ASSERT_EQ(r.paginas.size(), 2u);
    EXPECT_EQ(r.paginas[0].formato.papel, impressao::PAPEL_A4);
    EXPECT_EQ(ultimaLinha(r.paginas[0]), 40);
    for (const auto& p : r.paginas) EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:0052-RDPDFGERALRSPR")));
    const QString titulos = linhaCom(r.paginas[0], QStringLiteral("0:Item"));
    EXPECT_TRUE(titulos.contains(QStringLiteral("170:NFS")) && titulos.contains(QStringLiteral("200:SPS")));
    const QString primeira = linhaCom(r.paginas[0], QStringLiteral("0: 1 "));
    EXPECT_TRUE(primeira.contains(QStringLiteral("166:9")) && primeira.contains(QStringLiteral("204:9")) &&
                primeira.contains(QStringLiteral("210:9")))
        << primeira.toStdString();
}

// The production list's last column, the product's class, stands near the paper's edge: a class
// longer than the room left there is cut at the edge and marked as cut, as a text cut at its
// column is, whether it is cut to the column's forty characters first or not; one that fits
// prints whole, unmarked.
TEST_F(ImpressosPendencia, TheProductionListCutsTheClassAtThePagesEdgeWithItsMark)
{
    struct Caso {
        QString classe;
        bool cortada;
    };
    const Caso casos[] = {{QStringLiteral("NOTEBOOK"), false},
                          {QString(30, QLatin1Char('W')), true},  // within the column's 40 characters
                          {QStringLiteral("CLASSE DE PRODUTO DE NOME MUITO LONGO PARA A FOLHA"), true}};
    const auto colunas = reports::COLUNAS_PRODUCAO(reports::FormaRelatorio::Analitica, {}, false);
    ui::ModeloGrade g;
    g.setCols(static_cast<int>(colunas.size()));
    g.setRows(static_cast<int>(std::size(casos)) + 1);
    for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
    const int classe = g.ColunaDoTitulo(QStringLiteral("CLPROD-SUBCOMMODITY"));
    ASSERT_GE(classe, 0);
    for (int l = 1; l < g.Rows(); ++l) {
        g.setTextMatrix(l, g.ColunaDoTitulo(QStringLiteral("OS")), QString::number(7000 + l));
        g.setTextMatrix(l, g.ColunaDoTitulo(QStringLiteral("RAZAO SOCIAL")), QStringLiteral("CLIENTE"));
        g.setTextMatrix(l, classe, casos[l - 1].classe);
    }
    const auto& d = imprimir("RELATORIO_PDCIAFISCAL_GERAL_TECNICO", {{"FORMA_RELATORIO", "ANALITICO"}}, g);
    ASSERT_EQ(d.paginas.size(), 1u);
    const ImpressorasTeste::Pagina& p = d.paginas[0];
    // the printable area of the A4 sheet the printout sets, across (landscape)
    const double borda = QPageSize(QPageSize::A4).size(QPageSize::Inch).height() * 1440;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe.toStdString());
        // the row's last run: the class, whole or cut
        const QString inicio = c.classe.left(3);
        const auto t = std::find_if(p.trechos.begin(), p.trechos.end(), [&](const auto& t) {
            return t.texto.startsWith(inicio) && t.coluna > 200;
        });
        ASSERT_NE(t, p.trechos.end());
        EXPECT_LE(t->x + ImpressorasTeste::larguraMedia(t->fonte) * t->texto.size(), borda) << "within the page";
        if (!c.cortada) {
            EXPECT_EQ(t->texto, c.classe);
            continue;
        }
        ASSERT_TRUE(t->texto.endsWith(services::MARCA_CORTE)) << t->texto.toStdString();
        const QString mostrado = t->texto.chopped(1);
        EXPECT_TRUE(c.classe.startsWith(mostrado) && mostrado.size() > 3) << t->texto.toStdString();
    }
}

}  // namespace
