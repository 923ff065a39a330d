// The printed lists of the external-repair query and report screens on the recording printer:
// the query's frame on its pending list (title, query line, page break, footers), every list by
// its own data from one table over the grids the searches lay out, the dispatch list by supplier
// by its report, the statistics by customer, and the screens' print with its copies.

#include "external_repair/CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "external_repair/consulta_ctrlepf.h"
#include "external_repair/impressos_ctrlepf.h"
#include "external_repair/relatorios_ctrlepf.h"
#include "external_repair/telas.h"

#include "dialogs/telas.h"

#include "service/bancada_teste.h"
#include "support/oficina.h"
#include "support/oficina_cstaepf.h"
#include "support/oficina_relatoriosepf.h"

#include "core/ABERTURA.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/impressao.h"

#include <gtest/gtest.h>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::ListaCtrlepf;

namespace {

using Controles = std::map<QString, QString>;
using Pagina = ImpressorasTeste::Pagina;

QStringList linhas(const Pagina& p)
{
    // Each entry is one printed line in the form texto gives it, pieces as "column:text" joined by
    // " | ", so an index in this list is the line's number on the page and neighbours can be
    // checked with titulo + 1.
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// The line of a printed row by its item number ("" when the row is not on the page).
QString linhaDoItem(const Pagina& p, int item)
{
    // The blank after the number keeps item 4 from matching the row of item 40: the search is for
    // "0: 4 ", while that row starts "0: 40 ". Lists that print the grid's own number, as "0:1 |",
    // are not found by this and need linhaQueComeca.
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).startsWith(QStringLiteral("0: %1 ").arg(item))) return p.texto(n);
    return {};
}

// The footer is known by its page label. The search runs from the bottom of the page up, and the
// result is "" when the list ended without a footer, which some tests below expect.
QString rodape(const Pagina& p)
{
    for (int n = p.linhas() - 1; n >= 0; --n)
        if (p.texto(n).contains(QStringLiteral("Pág .:"))) return p.texto(n);
    return {};
}

// The line that starts so ("" when none).
QString linhaQueComeca(const Pagina& p, const QString& inicio)
{
    for (int n = 0; n < p.linhas(); ++n)
        if (p.texto(n).startsWith(inicio)) return p.texto(n);
    return {};
}

// The texts printed at 14 points (the title lines), in order.
QStringList titulos(const Pagina& p)
{
    // The font size is the sole test here. The list's name at 18 points and the body at 8 stay
    // out, so an empty result means that no supplier, customer, total, status or bill line was
    // printed.
    QStringList r;
    for (const auto& t : p.trechos)
        if (t.fonte.tamanho == 14) r << t.texto;
    return r;
}

// A grid laid out as a search lays out that list, with `n` rows whose cells are of the kind the
// list's fill gives them: texts that name their heading and row ("DESCRICAO PRODUTO 1"), the
// narrow codes and numbers a number of their own column ("511" the CCSP of row 1, "541" its RMT),
// the order numbers 7000 + row, and each note as the fill writes it (the incoming note 4711 of
// 01/03/2024, the unit's own notes 555 of 10/12/2026).
void preencher(ModeloGrade& g, ListaCtrlepf lista, int n)
{
    // Each narrow column has its own two-digit prefix and the row number follows it: CCSP in row 1
    // is "511", in row 41 "5141". A list that takes its cell from the wrong column therefore
    // prints a number that the expected text does not have.
    static const std::map<QString, int> NUMEROS{
        {"CCSP", 51}, {"RMR/PRNFE", 52}, {"NR FISCAL", 53}, {"RMT", 54}, {"RMX", 55}};
    const plataforma::Valor entrada(4711), diaEntrada(QDate(2024, 3, 1)), propria(555), diaPropria(QDate(2026, 12, 10));
    // The headings and cell kinds come from the same table that the test names as the search's
    // layout, so the column numbers used in the tests, such as 1 for the order number and 3 for
    // the product name, follow that table's order.
    const auto colunas = external_repair::COLUNAS_CTRLEPF(lista);
    g.setCols(static_cast<int>(colunas.size()));
    // Row 0 holds the headings, so n data rows take n + 1 grid rows. With n = 0 the grid has its
    // headings and no data.
    g.setRows(n + 1);
    for (size_t c = 0; c < colunas.size(); ++c) {
        const QString titulo = QString::fromUtf8(colunas[c].titulo);
        const auto tipo = colunas[c].celula.tipo;
        g.setTextMatrix(0, static_cast<int>(c), titulo);
        for (int l = 1; l <= n; ++l)
            g.setTextMatrix(l, static_cast<int>(c),
                            titulo == QLatin1String("OS") || titulo == QLatin1String("NR OS") ||
                                    titulo == QLatin1String("NR CTRLEPF")
                                ? QString::number(7000 + l)
                            : tipo == external_repair::CelulaCtrlepf::Tipo::NotaComData
                                ? external_repair::NOTA_COM_DATA(entrada, diaEntrada)
                            : tipo == external_repair::CelulaCtrlepf::Tipo::NotaComNumero
                                ? external_repair::NOTA_COM_NUMERO(propria, diaPropria)
                            // the status as the lists show it, its code first
                            : titulo == QLatin1String("STATUS DO PROCESSO")
                                ? QStringLiteral("384-AGUARDA POSICAO FORNECEDOR %1").arg(l)
                            : NUMEROS.count(titulo) ? QStringLiteral("%1%2").arg(NUMEROS.at(titulo)).arg(l)
                                                    : QStringLiteral("%1 %2").arg(titulo).arg(l));
    }
}

// Builds the function through which a printout reads the screen's controls, without a screen. The
// defaults stand for a plain query ordered by "Ordem Serviço", with both date masks blank; a
// control in neither map reads as an empty string.
services::LeitorTela leitor(const Controles& extras)
{
    Controles c{{"CMBOPCAO", "PENDENCIA FISCAL CTRLEPF"},
                {"CMBSEL", "02-PENDENCIAS CTRLEPF"},
                {"CMBRELATORIO", QStringLiteral("PADRÃO")},
                {"CMBORDENAR", QStringLiteral("Ordem Serviço")},
                {"LBLITENSELECIONADOS", "Foram selecionados >> 3 Items"},
                {"CHAVE_RELATORIO", "GERAL"},
                {"MSKDTDOCFISCAL", "__/__/____"},
                {"MSKDATA", "__/__/____"}};
    // Assigning through the index replaces a default of the same name, so a test that passes
    // MSKDATA as "01/12/2026" overrides the blank mask. An insert would keep the default.
    for (const auto& [k, v] : extras) c[k] = v;
    // The map is captured by value because the function is called after this one has returned; a
    // reference to the local map would dangle.
    return [c](const QString& nome) {
        const auto i = c.find(nome);
        return i == c.end() ? QString() : i->second;
    };
}

// Prints a list straight from its description, a reader of controls and a hand-filled grid, with
// no screen or records involved. The printer "LASER" is installed anew for each test.
class ImpressosCtrlepf : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        impressoras.instalar({"LASER"});
    }

    // Prints one list and returns its recorded document. The reference comes from the recording
    // printer, and the tests finish reading one document before they print the next.
    const ImpressorasTeste::Documento& imprimir(const services::MembroQuadro* m, const Controles& controles,
                                                const ModeloGrade& g)
    {
        // Exceptions are used because the fatal ASSERT macros of GoogleTest need a function that
        // returns void. A throw still fails the running test, and a null printout stops here
        // before it is dereferenced.
        if (!m) throw std::logic_error("no printout");
        const size_t antes = impressoras.documentos().size();
        services::IMPRIMIR_QUADRO(*m, leitor(controles), g);
        // Exactly one new document must have been recorded. Without this check a printout that
        // produced nothing would hand back the document of an earlier call.
        if (impressoras.documentos().size() != antes + 1) throw std::logic_error("no document");
        return impressoras.ultimo();
    }
};

// The two screens over the workshop's records (support/oficina_cstaepf.cpp and
// oficina_relatoriosepf.cpp), printed from their grids.
class TelasImpressasCtrlepf : public ImpressosCtrlepf {
protected:
    // The base class installs the printer first; then come the records, the screens of both
    // modules and the session of user 7. The current date is fixed at 16/12/2026, so that results
    // worked out from G_DATA_HOJE do not depend on the day of the run.
    void SetUp() override
    {
        ImpressosCtrlepf::SetUp();
        oficina::carregarCstaepf();
        oficina::carregarRelatoriosEpf();
        dialogs::REGISTRAR_TELAS();
        external_repair::REGISTRAR_TELAS();
        bancada::abrirSessao(QStringLiteral("7"), QStringLiteral("TECNICO SETE"));
        G_DATA_HOJE = QStringLiteral("16/12/2026");
    }

    using Relatorio = external_repair::CTRLEPROD_FRMCTRLEPF_CSTRELEST;

    // Switches the tab only when another one is showing, so a test can call it again after each
    // choice without caring whether that choice moved the screen to another tab.
    static void aba(Relatorio& t, int aba = Relatorio::ABA_PESQUISA)
    {
        if (t.TABGERAL->Tab() != aba) escolherAba(t, "TABGERAL", aba);
    }

    // Brings the report screen to the point where a search can be clicked. The context is set
    // before the screen is fetched, then the process, the report and the order are chosen, the
    // same sequence the tests use when they change reports later.
    static Relatorio& relatorio(const char* processo, const char* rel)
    {
        G_CONTEXTO = QStringLiteral("RELATORIO CTRLEPF");
        Relatorio& t = tela<Relatorio>();
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        escolherTexto(t, "CMBOPCAO", QString::fromUtf8(rel));
        escolherTexto(t, "CMBORDENAR", QStringLiteral("Ordem Serviço"));
        return t;
    }

    // One copy printed through the print button; its document.
    const ImpressorasTeste::Documento& imprimirNaTela(Form& t,
                                                      const char* sucesso = "Relatorios Impressos Com Sucesso !!!!")
    {
        // The answer to the printer dialog and the expected message are queued before the click,
        // because the document is counted as soon as the click returns. The 1 is the number of
        // copies, which gives one document; a search must have made the print button visible
        // beforehand.
        const size_t antes = impressoras.documentos().size();
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(QString::fromUtf8(sucesso));
        clicar(t, "BTIMPRESSAO");
        if (impressoras.documentos().size() != antes + 1) throw std::logic_error("no document");
        return impressoras.ultimo();
    }
};

}  // namespace

// Follows the page line by line, from the printer's header to the footer, first with all the
// choices made and a page break, then with no choices and an empty grid.
TEST_F(ImpressosCtrlepf, TheQuerysFrameOnItsPendingList)
{
    ModeloGrade g;
    // One row more than the 40 that fit on page 1, so item 41 alone must go to page 2.
    preencher(g, ListaCtrlepf::Pendencia, 41);
    g.setTextMatrix(3, 1, QString());  // a row without an order number
    // Row 1 gets values that show the formatting: "123" must come out as "000123", and the 60
    // letters P as 40 letters followed by the cut's mark.
    g.setTextMatrix(1, 1, QStringLiteral("123"));
    g.setTextMatrix(1, 3, QString(60, QLatin1Char('P')));
    // Some controls are filled to show that they are not printed: the status line must carry the
    // text of CMBSTATUS and not the 381 of LBLSPS, and the total must be missing although
    // LBLVALORFATURA holds one.
    const auto& d = imprimir(external_repair::IMPRESSO_CONSULTA_CTRLEPF("130"),
                             {{"LBLFORNECEDOR", "OFICINA BETA"},
                              {"LBLSPS", "381"},
                              {"CMBSTATUS", "AGUARDA NOTA REMESSA CTRLEPF"},
                              {"LBLVALORFATURA", "3.500,00"},
                              {"CMBDATA", "DIA/MES/ANO"},
                              {"CMBFILTRO", QStringLiteral("Data Emissão")},
                              {"MSKDATA", "01/12/2026"}},
                             g);
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_TRUE(d.encerrado);
    const Pagina& p1 = d.paginas[0];
    EXPECT_EQ(p1.formato.orientacao, impressao::PAISAGEM);
    EXPECT_EQ(p1.formato.papel, impressao::PAPEL_A4);
    const QStringList l = linhas(p1);
    EXPECT_TRUE(l[0].contains("135:MERIDANO18 |")) << l[0].toStdString();
    // indexOf compares whole lines, so the name must stand alone at column 15. It gives -1 when
    // the line is missing, and the assertion stops the test before l[titulo - 1] would read
    // outside the list.
    const int titulo = static_cast<int>(l.indexOf("15:PENDENCIA FISCAL CTRLEPF"));
    ASSERT_GT(titulo, 0);
    EXPECT_TRUE(l[titulo - 1].startsWith("1:***"));
    EXPECT_TRUE(l[titulo + 1].startsWith("1:***"));
    EXPECT_EQ(p1.linha(titulo).front().fonte, (impressao::Fonte{"Arial", 18, true}));
    // the chosen supplier and status; no total on the pending list
    EXPECT_EQ(titulos(p1), (QStringList{"FORNECEDOR .:OFICINA BETA", "SPS .:AGUARDA NOTA REMESSA CTRLEPF"}));
    // Lines are counted from the list's name: the rule is at +1, the supplier, status and filter
    // lines push the query line to +5, and the headings are at +7. Without those three lines the
    // query line stands at +2, as the empty case below checks.
    EXPECT_EQ(l[titulo + 4], QStringLiteral("1:Filtro.: Data Emissão DIA/MES/ANO 01/12/2026"));
    EXPECT_EQ(l[titulo + 5],
              QStringLiteral("0:02-PENDENCIAS CTRLEPF    Consulta .:GERAL - Ordenadas Por .: Ordem Serviço"
                             " | 175:Foram selecionados >> 3 Items"));
    // bold stays on in the body
    EXPECT_EQ(p1.linha(titulo + 5).front().fonte, (impressao::Fonte{"Arial", 8, true}));
    // Kept because page 2 has to repeat exactly this heading line.
    const QString cabecalho = l[titulo + 7];
    EXPECT_EQ(cabecalho,
              QStringLiteral("0:Item | 6:OS | 15:Nome do Produto | 66:PN CLIENTE | 94:CTRLI | 104:NR SERIE | "
                             "133:CCSP | 140:CTRLEPF | 152:RMT | 162:RMX | 172:PRENOTA | 185:NFS | 206:SPS"));
    // the order number with six digits, the name cut to 40 with the cut's mark, "NFS" cells left of
    // their heading, the status's code (the three digits it starts with, whole)
    EXPECT_EQ(linhaDoItem(p1, 1),
              QStringLiteral("0: 1  | 6:000123 | 15:") + QString(40, QLatin1Char('P')) +
                  QStringLiteral("… | 66:PN CLIENTE 1 | 94:CTRLI 1 | 104:SERIE 1 | 133:511 | 140:CTRLEPF 1 | 152:541 | "
                                 "162:551 | 172:531 | 182:000000555-10/12/2026 | 206:384"));
    // the row without an order number prints nothing but keeps its item number and line
    EXPECT_EQ(linhaDoItem(p1, 3), QString());
    EXPECT_NE(linhaDoItem(p1, 4), QString());
    // The break counts grid rows, not printed ones. Row 3 printed nothing, yet item 40 is still
    // the last on page 1; if the blank row gave its line back, item 41 would fit here too.
    EXPECT_NE(linhaDoItem(p1, 40), QString());
    EXPECT_EQ(linhaDoItem(p1, 41), QString());
    EXPECT_EQ(rodape(p1), QStringLiteral("0:0086-CSTCTRLEPFENVREM | 30:Versão.:1.01 | 195:Pág .: 1 "));
    const Pagina& p2 = d.paginas[1];
    // The second page starts with a rule and the headings in its first two lines; the title block
    // is not repeated.
    EXPECT_TRUE(p2.texto(0).startsWith("1:-.--.-"));
    EXPECT_EQ(p2.texto(1), cabecalho);
    // Order number 7000 + 41, filled to six digits.
    EXPECT_TRUE(linhaDoItem(p2, 41).startsWith("0: 41  | 6:007041 |"));
    EXPECT_EQ(rodape(p2), QStringLiteral("0:0086-CSTCTRLEPFENVREM | 30:Versão.:1.01 | 195:Pág .: 2 "));

    // no filter chosen: no title line, no filter line; the query line follows the title block
    ModeloGrade vazia;
    // A grid with headings and no rows still gives one complete page with its footer.
    preencher(vazia, ListaCtrlepf::Pendencia, 0);
    const auto& v = imprimir(external_repair::IMPRESSO_CONSULTA_CTRLEPF("130"), {}, vazia);
    ASSERT_EQ(v.paginas.size(), 1u);
    EXPECT_EQ(titulos(v.paginas[0]), QStringList{});
    const QStringList lv = linhas(v.paginas[0]);
    EXPECT_TRUE(lv[lv.indexOf("15:PENDENCIA FISCAL CTRLEPF") + 2].startsWith("0:02-PENDENCIAS CTRLEPF    Consulta"));
    EXPECT_EQ(rodape(v.paginas[0]), QStringLiteral("0:0086-CSTCTRLEPFENVREM | 30:Versão.:1.01 | 195:Pág .: 1 "));
}

// Runs the other three kinds of the query and eight printouts of the report screen through the
// same checks. A new list of this sort needs a row in the table, not new test code.
TEST_F(ImpressosCtrlepf, EachListByItsData)
{
    // One expected printout. Headings and cells are written with their column, so a shifted
    // position fails as well as a wrong text; they may be a selection, since each is looked for by
    // itself.
    struct Caso {
        const char* nome;    // a report kind of the query, or a printout of the report screen
        ListaCtrlepf grade;  // the grid its search lays out
        Controles controles;
        QStringList titulos;     // printed at 14 points, in order
        QStringList cabecalhos;  // "column:heading"
        QStringList celulas;     // "column:cell" of row 1
        int primeiraPagina;      // rows on page 1
        QString documento;
        bool a4;
        QString selecao = {};  // the start of the selection line
    };
    // All cases receive the same full set of choices. A title line missing from a list's
    // expectation is therefore that list's own rule and not the result of an empty control.
    const Controles ESCOLHAS{{"LBLFORNECEDOR", "OFICINA BETA"},
                             {"LBLCLIENTE", "CLIENTE ALFA S/A"},
                             {"LBLVALORFATURA", "3.500,00"},
                             {"LBLSPS", "385"},
                             {"CMBSTATUS", "AGUARDA POSICAO CLIENTE"},
                             {"TXTNR_NFFAT", "5521"},
                             {"MSKDT_NFFAT", "16/12/2026"},
                             {"TXTDOCFISCAL", "555"},
                             {"MSKDTDOCFISCAL", "10/12/2026"}};
    // Short names for the title lines. The supplier's name from LBLFORNECEDOR appears under two
    // labels, as FORNECEDOR in some lists and as RAZAO SOCIAL in those for one supplier.
    const QString F = QStringLiteral("FORNECEDOR .:OFICINA BETA"), CL = QStringLiteral("CLIENTE .:CLIENTE ALFA S/A"),
                  T = QStringLiteral("TOTAL .:3.500,00"), S = QStringLiteral("SPS .:AGUARDA POSICAO CLIENTE"),
                  RS = QStringLiteral("RAZAO SOCIAL .:OFICINA BETA");
    // The selection line has two wordings. The second also carries CMBRELATORIO, giving
    // "PADRÃO-GERAL" where the first has "GERAL". Which one applies does not follow the screen:
    // the report screen's general, billing and management lists use the first.
    const QString CONSULTA = QStringLiteral("0:02-PENDENCIAS CTRLEPF    Consulta .:GERAL - Ordenadas Por .: ");
    const QString RELATORIO =
        QStringLiteral("0:02-PENDENCIAS CTRLEPF    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: ");
    const std::vector<Caso> casos{
        // the query's lists
        {"131",
         ListaCtrlepf::Pendencia,
         ESCOLHAS,
         {F, CL, S},
         {"185:NFS", "206:DIAS FOR"},
         {"182:000000555-10/12/2026", "206:DIAS FOR 1"},
         40,
         "0087-CSTCTRLEPFPDCFOR",
         true,
         CONSULTA},
        {"132",
         ListaCtrlepf::Geral,
         ESCOLHAS,
         {F, CL, T, S},
         {"121:CCSP", "140:NF REMESSA", "164:NF RETORNO", "190:RMR-Ret", "200:vFatura"},
         {"128:CTRLEPF 1", "164:000000555-10/12/2026", "190:RMR-Rnf 1", "200:VL. FATURA 1"},
         40,
         "0088-CSTCTRLEPFPDCoBr",
         true,
         CONSULTA},
        {"133",
         ListaCtrlepf::Geral,
         ESCOLHAS,
         {F, CL, S},
         {"190:NF Fat"},
         {"190:000000555-10/12/2026"},
         40,
         "0089-CSTCTRLEPFGERF",
         true,
         CONSULTA},
        // the report screen's pending and dispatch lists
        {"RELATORIO_PDCIAFORCTRLEPF_GERAL",
         ListaCtrlepf::Pendencia,
         ESCOLHAS,
         {},
         {"86:RMR", "119:FORNECEDOR", "170:NFS", "190:Sit Item", "200:SPS", "205:DIAS FOR"},
         {"86:521", "119:FORNECEDOR 1", "166:000000555-10/12/2026", "190:SITUAÇ", "200:384 ", "210:DIAS FOR 1"},
         40,
         "0092-RELPDCIAFORGER",
         true,
         RELATORIO},
        {"RELATORIO_PDCIAFORCTRLEPF_REPARO_RS",
         ListaCtrlepf::Pendencia,
         ESCOLHAS,
         {RS},
         {"119:NFE", "133:CCSP", "140:SETOR", "204:SPS", "210:DIAS"},
         {"123:000004711", "135:511", "140:SETOR 1", "190:SITUAÇÃO D", "210:DIAS 1"},
         40,
         "0093-RELPDCIAFORRS",
         false,
         RELATORIO},
        {"RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF",
         ListaCtrlepf::Pendencia,
         ESCOLHAS,
         {RS, "NOTA FISCAL .:555-10/12/2026"},
         {"9:OS", "115:DM", "177:SETOR", "187:Sit Item", "203:SPS", "209:DIAS"},
         {"9:007001", "177:SETOR 1", "187:SITUAÇÃO D", "203:384 ", "209:DIAS 1"},
         38,
         "0094-RELPDCIAFORRSN",
         false,
         RELATORIO},
        {"RELATORIO_ENVIORMT",
         ListaCtrlepf::EnvioRemessa,
         ESCOLHAS,
         {},
         {"104:NR SERIE", "119:FORNECEDOR", "208:SPS"},
         {"104:SERIAL CLIENT", "119:FORNECEDOR 1", "190:SITUAÇÃO DO", "208:384"},
         40,
         "0090-RELENVIORMT",
         true,
         RELATORIO},
        // the general, billing and management lists: the total only where the general list's is
        {"RELATORIO_FATNFRETNFFAT",
         ListaCtrlepf::Geral,
         ESCOLHAS,
         {F, CL, T, S},
         {"62:PN CLIENTE", "113:CCSP", "180:NF FATURA", "204:vFatura"},
         {"62:PN CLIENTE 1", "132:000000555-10/12/2026", "180:000000555-10/12/2026", "204:VL. FATURA 1"},
         40,
         "0095-RELNFRETNFFAT",
         true,
         CONSULTA},
        {"RELATORIO_CTRLEPF_GERAL",
         ListaCtrlepf::Geral,
         ESCOLHAS,
         {F, CL, S},
         {"121:CCSP", "190:NF Fat"},
         {"121:511", "190:000000555-10/12/2026"},
         40,
         "0096-RELCTRLEPF GER",
         true,
         CONSULTA},
        {"RELCSTA_PDTECOBRCTRLEPF",
         ListaCtrlepf::Gerencia,
         ESCOLHAS,
         {F, CL, S, "NOTA FATURA .:5521 - 16/12/2026"},
         {"52:PN CLIENTE", "105:DT.DESP", "120:CLIENTE", "204:LUCRO"},
         {"6:007001", "15:PRODUTO 1", "94:7001", "105:VENCTO 1", "120:CLIENTE 1", "150:000000555-10/12/2026",
          "204:LUCRO 1"},
         40,
         "0097-RELFATNFCLIPG",
         true,
         CONSULTA},
        {"RELATORIO_CTRLEPFPFAT",
         ListaCtrlepf::Geral,
         ESCOLHAS,
         {F, CL, T, S},
         {"93:CTRLI", "200:vFatura"},
         {"62:PN CLIENTE 1", "103:SERIE 1", "200:VL. FATURA 1"},
         40,
         "0108-RELCTRLEPFPFAT",
         true,
         CONSULTA},
    };
    for (const Caso& c : casos) {
        const QString nome = QString::fromLatin1(c.nome);
        SCOPED_TRACE(c.nome);
        // The length of the name tells the two sources apart: the query's kinds are three digits,
        // such as "131", while the report screen's printouts have long names.
        const services::MembroQuadro* m = nome.size() > 3 ? external_repair::IMPRESSO_CTRLEPF(nome)
                                                          : external_repair::IMPRESSO_CONSULTA_CTRLEPF(nome);
        ModeloGrade g;
        // The smallest grid that needs a second page: 41 rows for a list that holds 40, or 39 rows
        // for the one that holds 38.
        preencher(g, c.grade, c.primeiraPagina + 1);
        const auto& d = imprimir(m, c.controles, g);
        ASSERT_EQ(d.paginas.size(), 2u);
        const Pagina& p1 = d.paginas[0];
        // the others keep the paper the printer has
        if (c.a4) {
            EXPECT_EQ(p1.formato.papel, impressao::PAPEL_A4);
        }
        EXPECT_EQ(titulos(p1), c.titulos);
        EXPECT_NE(linhaQueComeca(p1, c.selecao), QString());
        const QString cabecalho = linhaQueComeca(p1, "0:Item |");
        // A heading must be closed by the next separator or by the end of the line. This way
        // "209:DIAS" is not satisfied by a heading "209:DIAS FOR".
        for (const QString& h : c.cabecalhos)
            EXPECT_TRUE(cabecalho.contains("| " + h + " |") || cabecalho.endsWith("| " + h))
                << h.toStdString() << " in " << cabecalho.toStdString();
        const QString linha = linhaDoItem(p1, 1);
        // Cells are matched by their beginning, without a closing separator, which lets
        // "190:SITUAÇ" stand for a cut text. Where the expectation ends in a blank, as "200:384 ",
        // it shows that the code ends there and is not followed by "-AGUARDA".
        for (const QString& h : c.celulas)
            EXPECT_TRUE(linha.contains("| " + h)) << h.toStdString() << " in " << linha.toStdString();
        // The three checks pin the break from both sides: the last row that fits is on page 1, the
        // next one is not, and that next one is on page 2.
        EXPECT_NE(linhaDoItem(p1, c.primeiraPagina), QString());
        EXPECT_EQ(linhaDoItem(p1, c.primeiraPagina + 1), QString());
        EXPECT_NE(linhaDoItem(d.paginas[1], c.primeiraPagina + 1), QString());
        EXPECT_TRUE(rodape(p1).startsWith("0:" + c.documento + " | 30:Versão.:1.01")) << rodape(p1).toStdString();
        EXPECT_TRUE(rodape(d.paginas[1]).endsWith(" 2 "));
    }
}

// One printout serves several reports: LBLcREL picks its layout at print time. The same grid is
// printed with 111, with 150 and with a number that has no layout here.
TEST_F(ImpressosCtrlepf, TheDispatchesOfOneSupplierByTheReport)
{
    ModeloGrade g;
    preencher(g, ListaCtrlepf::EnvioRemessa, 2);
    // Column 27 is the repair remark in this layout. Row 1 gets a text of its own so that it can
    // be found among the printed pieces; row 2 keeps its filler.
    g.setTextMatrix(1, 27, QStringLiteral("TROCAR CAPACITOR C12"));
    const Controles base{{"LBLFORNECEDOR", "OFICINA BETA"},
                         {"CMBDATA", "MES/ANO"},
                         {"CMBFILTRO", QStringLiteral("Data Emissão")},
                         {"MSKDATA", "12/2026"}};
    // Copies the common controls and adds the report number, so one report's choice does not carry
    // over to the next.
    const auto com = [&](const char* relatorio) {
        Controles c = base;
        c["LBLcREL"] = QString::fromLatin1(relatorio);
        return c;
    };
    const services::MembroQuadro* m = external_repair::IMPRESSO_CTRLEPF("RELATORIO_ENVIORMT_RS");

    // 111: the entry note, account and sector in place of the supplier; the page header in bold
    const auto& a = imprimir(m, com("111"), g);
    const Pagina& pa = a.paginas[0];
    EXPECT_TRUE(pa.linha(0).front().fonte.negrito);
    EXPECT_EQ(titulos(pa), QStringList{"RAZAO SOCIAL .:OFICINA BETA"});
    EXPECT_TRUE(linhaQueComeca(pa, "0:Item |").contains("| 119:NFE | 133:CCSP | 140:SETOR | 152:RMX"));
    // The incoming note is cut after its nine digits, 4711 filled to "000004711" and then the
    // cut's mark, so its date is not printed. It starts at column 123, four to the right of its
    // heading.
    EXPECT_TRUE(linhaDoItem(pa, 1).contains(QStringLiteral("| 123:000004711… | 135:511 | 140:SETOR 1 | 152:551")))
        << linhaDoItem(pa, 1).toStdString();
    EXPECT_TRUE(rodape(pa).startsWith("0:0091-RELENVIORMTRS"));

    // 150: the repair remark at 6 points, the remittance note back at 8
    const auto& b = imprimir(m, com("150"), g);
    const Pagina& pb = b.paginas[0];
    EXPECT_TRUE(linhaQueComeca(pb, "0:Item |")
                    .endsWith("| 60:PN CLIENTE | 80:CTRLI | 90:NR SERIE | 120:OBSERVAÇÃO TECNICA REPARO | 190:NFS"));
    // The font checks sit inside a condition and would pass without running if the remark were not
    // printed. This flag makes its absence fail.
    bool observacao = false;
    for (int n = 0; n < pb.linhas(); ++n)
        for (const auto& t : pb.linha(n)) {
            if (t.texto == QLatin1String("TROCAR CAPACITOR C12")) {
                observacao = true;
                EXPECT_EQ(t.fonte.tamanho, 6);
                EXPECT_EQ(t.coluna, 120);
            }
            if (t.texto == QLatin1String("NOTA REMESSA 1")) {
                EXPECT_EQ(t.fonte.tamanho, 8);
            }
        }
    EXPECT_TRUE(observacao);
    EXPECT_TRUE(rodape(pb).startsWith("0:0110-RELENVIORMTRSF"));

    // any other report: the document ends after the filter line
    const auto& o = imprimir(m, com("112"), g);
    ASSERT_EQ(o.paginas.size(), 1u);
    EXPECT_TRUE(o.encerrado);
    // The filter line has to be the last line of the page, which rules out headings, rows and a
    // footer at once.
    const QStringList lo = linhas(o.paginas[0]);
    EXPECT_EQ(lo.last(), QStringLiteral("1:Filtro.: Data Emissão MES/ANO 12/2026"));
    EXPECT_EQ(rodape(o.paginas[0]), QString());
}

// CHAVE_AGRUPAMENTO picks the layout of this printout, as the report number does for the
// dispatches. The grid is built by hand here because a grouping has its own five columns.
TEST_F(ImpressosCtrlepf, TheStatisticsByCustomerOnTheGroupingsLayout)
{
    // 39 groups by product: page 1 holds 38
    ModeloGrade g;
    g.setCols(5);
    g.setRows(40);
    const QStringList cabecalhos{"ITEM", "QTDE", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE"};
    for (int c = 0; c < 5; ++c) g.setTextMatrix(0, c, cabecalhos[c]);
    for (int l = 1; l < 40; ++l) {
        g.setTextMatrix(l, 0, QString::number(l));
        // Quantities run through 2, 3 and 1. Row 39 gives 39 % 3 + 1 = 1, which is the "195:1"
        // expected on page 2.
        g.setTextMatrix(l, 1, QString::number(l % 3 + 1));
        g.setTextMatrix(l, 3, QStringLiteral("PLACA %1").arg(l));
        g.setTextMatrix(l, 4, QStringLiteral("PN-%1").arg(l));
    }
    const services::MembroQuadro* m = external_repair::IMPRESSO_CTRLEPF("RELATORIO_PDCIAFISCAL_RS");
    const auto& d = imprimir(m,
                             {{"LBLCLIENTE", "CLIENTE ALFA S/A"},
                              {"CHAVE_AGRUPAMENTO", "+PRODUTO"},
                              {"LBLQTDETOTAL", "Qtde Total de Registros >> 78"},
                              {"LBLITENSELECIONADOS", "Foram selecionados >> 39 Items"}},
                             g);
    ASSERT_EQ(d.paginas.size(), 2u);
    const Pagina& p1 = d.paginas[0];
    EXPECT_EQ(titulos(p1), QStringList{"RAZAO SOCIAL .:CLIENTE ALFA S/A"});
    EXPECT_NE(linhaQueComeca(p1, QStringLiteral("0:02-PENDENCIAS CTRLEPF    Relatorio Sintético .: PADRÃO-GERAL      "
                                                "Agrupado por .:+PRODUTO - Ordenadas Por .: Ordem Serviço   ")),
              QString());
    // the total, 207 blanks and the count on one line (cut at the page's edge on paper)
    EXPECT_NE(linhaQueComeca(p1, "0:Qtde Total de Registros >> 78" + QString(207, QLatin1Char(' ')) + "Foram"),
              QString());
    // The headings do not follow the grid's order: the quantity, second in the grid, is printed
    // last, and CODIGO is left out.
    EXPECT_EQ(linhaQueComeca(p1, "0:Item |"),
              QStringLiteral("0:Item | 10:Nome do Produto | 150:PN CLIENTE | 195:QTDE"));
    EXPECT_EQ(linhaDoItem(p1, 1), QString());  // the item column is the grid's own: "1", not " 1 "
    // The separator after the number makes the match exact, and the pair of checks places the page
    // break between items 38 and 39.
    EXPECT_NE(linhaQueComeca(p1, "0:38 | 10:PLACA 38"), QString());
    EXPECT_EQ(linhaQueComeca(p1, "0:39 |"), QString());
    EXPECT_NE(linhaQueComeca(d.paginas[1], "0:39 | 10:PLACA 39 | 150:PN-39 | 195:1"), QString());
    EXPECT_TRUE(rodape(p1).startsWith("0:0099-RDPDFISCALRSA2 | 30:Versão.:1.01"));
    EXPECT_TRUE(rodape(d.paginas[1]).endsWith(" 2 "));

    // a grouping with no layout: the header block only, no footer
    const auto& n = imprimir(m, {{"CHAVE_AGRUPAMENTO", "+RAZAO+PRODUTO"}}, g);
    ASSERT_EQ(n.paginas.size(), 1u);
    EXPECT_EQ(titulos(n.paginas[0]), QStringList{"RAZAO SOCIAL .:"});
    EXPECT_EQ(linhaQueComeca(n.paginas[0], "0:Item |"), QString());
    EXPECT_EQ(rodape(n.paginas[0]), QString());
}

// Gives every list a grid that does not have the columns it expects. Each must still run to its
// end, with one page, a footer and no printed rows.
TEST_F(ImpressosCtrlepf, AListOverAGridOfAnotherLayoutPrintsEmptyCellsAndEndsItsDocument)
{
    // the report table's 16 columns: no order number, so no row prints; every list still ends
    ModeloGrade g;
    const auto colunas = external_repair::COLUNAS_ZRELATORIO_CTRLEPF(QStringLiteral("NORMAL"));
    g.setCols(static_cast<int>(colunas.size()));
    // A heading row, one row filled with "X" and one left blank, so a row with content is tried as
    // well as an empty one.
    g.setRows(3);
    for (size_t c = 0; c < colunas.size(); ++c) {
        g.setTextMatrix(0, static_cast<int>(c), QString::fromUtf8(colunas[c].titulo));
        g.setTextMatrix(1, static_cast<int>(c), QStringLiteral("X"));
    }
    std::vector<const services::MembroQuadro*> todos;
    for (const QString& n : external_repair::NOMES_IMPRESSOS_CTRLEPF())
        todos.push_back(external_repair::IMPRESSO_CTRLEPF(n));
    for (const QString& r : external_repair::RELATORIOS_IMPRESSOS_CONSULTA_CTRLEPF())
        todos.push_back(external_repair::IMPRESSO_CONSULTA_CTRLEPF(r));
    // The tests above print fourteen different lists: the query's 130 to 133 and ten by name. The
    // count fails when a list is added or dropped, as a reminder to look at those tests too.
    EXPECT_EQ(todos.size(), 14u);
    for (const services::MembroQuadro* m : todos) {
        SCOPED_TRACE(m->nome.toStdString());
        // Two lists choose their layout by these controls and end without a footer when the value
        // has none. Report 111 and the grouping by product give them a full layout, so that the
        // footer check below can hold for all; the same controls are passed to the others.
        const auto& d = imprimir(m, {{"LBLcREL", "111"}, {"CHAVE_AGRUPAMENTO", "+PRODUTO"}}, g);
        EXPECT_TRUE(d.encerrado);
        ASSERT_EQ(d.paginas.size(), 1u);
        EXPECT_EQ(linhaDoItem(d.paginas[0], 1), QString());
        EXPECT_TRUE(rodape(d.paginas[0]).endsWith(" 1 "));
    }
}

// Goes the way a user does, from the menu through the choices and the search to the print button,
// and compares the paper with the grid on the screen.
TEST_F(TelasImpressasCtrlepf, TheQueryPrintsItsKindsListOnceForEachCopy)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_CTRLEPF_CONSULTA"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF_CSTA>();
    escolherTexto(t, "CMBSEL", QStringLiteral("02-PENDENCIAS CTRLEPF"));
    escolherTexto(t, "CMBOPCAO", QStringLiteral("PENDENCIA FISCAL CTRLEPF"));
    escolherTexto(t, "CMBFORNECEDOR", QStringLiteral("OFICINA BETA"));
    clicar(t, "BTPESQUISAR");
    // Rows counts the heading row too. The number without it is used below for the count in the
    // query line and for the rows looked up on the page.
    const int linhasGrade = t.GRIDDADOS->Rows() - 1;
    ASSERT_GT(linhasGrade, 0);
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));

    // The 2 is the number of copies asked for in the dialog. It must give two separate documents,
    // not one document with doubled pages.
    impressoras.responderDialogo("LASER", 2);
    mensagens.esperar("Relatorios de Consulta Impressos Com Sucesso !!!!");
    clicar(t, "BTIMPRESSAO");
    // The print button is hidden again once the list has been printed.
    EXPECT_FALSE(t.visivel("BTIMPRESSAO"));
    // two whole documents, each numbered from page 1
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        ASSERT_EQ(d.paginas.size(), 1u);
        EXPECT_TRUE(d.encerrado);
        EXPECT_EQ(d.impressora, "LASER");
        const Pagina& p = d.paginas[0];
        EXPECT_EQ(p.formato.orientacao, impressao::PAISAGEM);
        EXPECT_EQ(p.formato.papel, impressao::PAPEL_A4);
        EXPECT_NE(linhaQueComeca(p, "15:PENDENCIA FISCAL CTRLEPF"), QString());
        EXPECT_EQ(titulos(p), QStringList{"FORNECEDOR .:OFICINA BETA"});
        // With a supplier chosen the search is reported as RAZAO, where the lists printed without
        // a screen have GERAL, and the count must agree with the grid's data rows.
        EXPECT_EQ(linhaQueComeca(p, "0:02-PENDENCIAS CTRLEPF"),
                  QStringLiteral("0:02-PENDENCIAS CTRLEPF    Consulta .:RAZAO - Ordenadas Por .: Ordem Serviço | "
                                 "175:Foram selecionados >> %1 Items")
                      .arg(linhasGrade));
        // each row of the grid under its item number, the order number with six digits
        for (int l = 1; l <= linhasGrade; ++l)
            EXPECT_TRUE(linhaDoItem(p, l).contains(
                QStringLiteral("| 6:%1 |").arg(t.GRIDDADOS->TextMatrix(l, 1), 6, QLatin1Char('0'))))
                << linhaDoItem(p, l).toStdString();
        EXPECT_EQ(rodape(p), QStringLiteral("0:0086-CSTCTRLEPFENVREM | 30:Versão.:1.01 | 195:Pág .: 1 "));
    }
}

// Two searches on the same screen, one after the other. ultimaImpressao must name the list that
// belongs to the latest search, so a choice left over from the first would show up in the second.
TEST_F(TelasImpressasCtrlepf, TheReportScreenPrintsTheListOfTheLastSearchAndTheTotalOnlyOfTheGeneralList)
{
    // the billed records: the general list's billed total on the printout
    Relatorio& t = relatorio("04-GERENCIA CTRLEPF", "FATURADOS");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    const QString total = t.legenda("LBLVALORFATURA");
    // An empty total would make the comparison with the printed title line say nothing, so the
    // test stops here in that case.
    ASSERT_FALSE(total.isEmpty());
    const auto& f = imprimirNaTela(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_CTRLEPFPFAT");
    EXPECT_EQ(titulos(f.paginas[0]), QStringList{"TOTAL .:" + total});
    EXPECT_TRUE(rodape(f.paginas.back()).startsWith("0:0108-RELCTRLEPFPFAT |"));

    // the management list of a supplier's bill typed without its date: no total, though the label
    // still holds one; the bill's line with the date its search found
    aba(t);
    escolherTexto(t, "CMBOPCAO", QStringLiteral("GERENCIA FATURAMENTO"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("Ordem Serviço"));
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", QStringLiteral("OFICINA BETA"));
    aba(t, Relatorio::ABA_DETALHES);
    digitar(t, "TXTNR_NFFAT", "4321");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    // The date on the screen is still the blank mask after the search, while the printed bill line
    // has 10/12/2026. The printout therefore does not take that date from this control.
    EXPECT_EQ(t.legenda("MSKDT_NFFAT"), "__/__/____");
    // Puts the first search's total back into the label, so that its absence from the titles below
    // is due to the list and not to an empty control.
    t.LBLVALORFATURA->setText(total);
    const auto& g = imprimirNaTela(t);
    EXPECT_EQ(t.ultimaImpressao, "RELCSTA_PDTECOBRCTRLEPF");
    EXPECT_EQ(titulos(g.paginas[0]),
              (QStringList{"FORNECEDOR .:OFICINA BETA", "NOTA FATURA .:4321 - 10/12/2026"}));
    const QString primeira = linhaDoItem(g.paginas[0], 1);
    // This list prints the order number a second time at column 94 as the grid holds it, without
    // the fill to six digits used at column 6.
    EXPECT_TRUE(primeira.contains(QStringLiteral("| 94:%1").arg(t.GRIDDADOS->TextMatrix(1, 1))))
        << primeira.toStdString();
    EXPECT_TRUE(rodape(g.paginas.back()).startsWith("0:0097-RELFATNFCLIPG |"));
}

// The statistics from the screen itself: the summary option and the customer are chosen on the
// search tab, then the grouping by product on its own tab, before the search runs.
TEST_F(TelasImpressasCtrlepf, TheStatisticsPrintByTheChosenCustomer)
{
    Relatorio& t = relatorio("02-PENDENCIA FORNECEDOR", "PENDENCIA GERAL FORNECEDOR");
    aba(t);
    clicar(t, "OPTSINTETICO");
    escolherTexto(t, "CMBCLIENTE", QStringLiteral("CLIENTE SEGUNDO LTDA"));
    aba(t, Relatorio::ABA_SINTETICO);
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    const auto& d = imprimirNaTela(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RS");
    const Pagina& p = d.paginas[0];
    EXPECT_EQ(titulos(p), QStringList{"RAZAO SOCIAL .:CLIENTE SEGUNDO LTDA"});
    // Both counters are read from the screen's labels and must stand on one line with 207 blanks
    // between them.
    EXPECT_NE(linhaQueComeca(p, "0:" + t.legenda("LBLQTDETOTAL") + QString(207, QLatin1Char(' ')) +
                                    t.legenda("LBLITENSELECIONADOS")),
              QString());
    EXPECT_EQ(linhaQueComeca(p, "0:Item |"), QStringLiteral("0:Item | 10:Nome do Produto | 150:PN CLIENTE | 195:QTDE"));
    // Column 3 of a grouping's grid is the product description, and the item number is printed as
    // the grid has it, without blanks around it.
    EXPECT_NE(linhaQueComeca(p, "0:1 | 10:" + t.GRIDDADOS->TextMatrix(1, 3)), QString());
    EXPECT_TRUE(rodape(p).startsWith("0:0099-RDPDFISCALRSA2 |"));
}

TEST_F(TelasImpressasCtrlepf, TheReportScreensPendingAndOneSuppliersDispatchesPrintFromTheirSearches)
{
    // the units pending at the suppliers, no filter: the general list, its days under their heading
    // (record 8641 at the supplier since its remittance's note of 06/12)
    executar("UPDATE os_ctrlepf SET SPS = 385 WHERE NR_CTRLEPF = 8641");
    Relatorio& t = relatorio("02-PENDENCIA FORNECEDOR", "PENDENCIA GERAL FORNECEDOR");
    clicar(t, "BTPESQUISAR");
    ASSERT_TRUE(t.visivel("BTIMPRESSAO"));
    const int dias = t.GRIDDADOS->ColunaDoTitulo(QStringLiteral("DIAS FOR"));
    // The column is found by its heading. A result of 0 or less would mean the heading is missing,
    // and the loop below would then compare the wrong cells.
    ASSERT_GT(dias, 0);
    const auto& p = imprimirNaTela(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFORCTRLEPF_GERAL");
    const Pagina& pp = p.paginas[0];
    EXPECT_EQ(pp.formato.papel, impressao::PAPEL_A4);
    // The heading stands at column 205 but its cells are printed at 210, which is why the checks
    // below look for another number.
    EXPECT_TRUE(linhaQueComeca(pp, "0:Item |").endsWith("| 200:SPS | 205:DIAS FOR"));
    EXPECT_NE(
        linhaQueComeca(pp, "0:02-PENDENCIA FORNECEDOR    Relatorio .: PADRÃO-GERAL - Ordenadas Por .: Ordem Serviço"),
        QString());
    int comDias = 0;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) {
        const QString celula = t.GRIDDADOS->TextMatrix(l, dias);
        if (celula.isEmpty()) {
            // A unit without a number of days leaves no piece at column 210 at all, not an empty
            // one.
            EXPECT_FALSE(linhaDoItem(pp, l).contains("| 210:")) << linhaDoItem(pp, l).toStdString();
            continue;
        }
        ++comDias;
        EXPECT_TRUE(linhaDoItem(pp, l).endsWith("| 210:" + celula)) << linhaDoItem(pp, l).toStdString();
    }
    // At least one row must have had days; otherwise the loop would have tested nothing but the
    // empty case.
    EXPECT_GT(comDias, 0);
    EXPECT_TRUE(rodape(pp).startsWith("0:0092-RELPDCIAFORGER |"));

    // one supplier's dispatches, report 150: layout B, the product's repair remark at 6 points
    executar("UPDATE os_ctrlepf SET SPS = 381 WHERE NR_CTRLEPF = 8641");
    // The same screen goes on to a second process. The search tab is brought back before the
    // choices and again before the supplier is picked.
    aba(t);
    escolherTexto(t, "CMBSEL", QStringLiteral("01-ENVIO E REMESSA"));
    escolherTexto(t, "CMBOPCAO", QStringLiteral("ENVIO POR FORNECEDOR"));
    escolherTexto(t, "CMBORDENAR", QStringLiteral("Ordem Serviço"));
    aba(t);
    escolherTexto(t, "CMBFORNECEDOR", QStringLiteral("OFICINA BETA"));
    clicar(t, "BTPESQUISAR");
    ASSERT_GT(t.GRIDDADOS->Rows(), 1);
    const int obs = t.GRIDDADOS->ColunaDoTitulo(QStringLiteral("OBSERVAÇÃO DE REPARO"));
    ASSERT_GT(obs, 0);
    const QString observacao = t.GRIDDADOS->TextMatrix(1, obs);
    // Fixes the text first, since the loop below looks for whatever the grid's first row holds and
    // an empty remark would make that search meaningless.
    EXPECT_EQ(observacao, "TROCAR CAPACITOR");
    const auto& b = imprimirNaTela(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_ENVIORMT_RS");
    const Pagina& pb = b.paginas[0];
    EXPECT_EQ(titulos(pb), QStringList{"RAZAO SOCIAL .:OFICINA BETA"});
    EXPECT_TRUE(linhaQueComeca(pb, "0:Item |").endsWith("| 120:OBSERVAÇÃO TECNICA REPARO | 190:NFS"));
    int vistas = 0;
    for (int n = 0; n < pb.linhas(); ++n)
        for (const auto& trecho : pb.linha(n))
            if (trecho.texto == observacao) {
                ++vistas;
                EXPECT_EQ(trecho.fonte.tamanho, 6);
                EXPECT_EQ(trecho.coluna, 120);
            }
    // The remark must appear once for each data row, so the dispatches found here all share the
    // remark of row 1. Counting them also ensures that the font and column checks in the loop have
    // run.
    EXPECT_EQ(vistas, t.GRIDDADOS->Rows() - 1);
    EXPECT_TRUE(rodape(pb).startsWith("0:0110-RELENVIORMTRSF |"));
}
