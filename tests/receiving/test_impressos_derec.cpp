// The printed layouts of the pending reports on the recording printer: the frame (page header,
// title block, selection, filter and report lines, headings, page breaks, skipped rows, footers)
// on the general layout, every layout by its own data from one table, and the screen's print of
// the workshop's pending items (support/oficina_relderec.cpp).

#include "support/oficina.h"
#include "support/suporte.h"

#include "tela_relatorios_derec.h"
#include "telas_teste.h"

#include "receiving/DEREC_FRMRELATORIOS.h"
#include "receiving/impressos_derec.h"
#include "receiving/relatorios_derec.h"
#include "receiving/telas.h"

#include "desk/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/impressao.h"

#include <gtest/gtest.h>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMRELATORIOS;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherAba;
using suporte::ImpressorasTeste;
using suporte::sairDoCampo;
using telas_teste::escolherTexto;

namespace {

// The text the screen's success message is expected to carry. The screen fixture's imprimir
// registers it before the click, so it has to stay letter for letter what the screen shows, odd
// spacing and exclamation marks included.
const QString SUCESSO = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");

// Each line reads as its printed pieces, "column:text", joined by " | ". The tests find one line
// by its start and then index this list by fixed offsets from it, so an added or dropped line in
// the frame shifts everything they compare below it.
QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// The first line of the page that starts so (-1: none).
int linhaQueComeca(const ImpressorasTeste::Pagina& p, const QString& inicio, int desde = 0)
{
    for (int n = desde; n < p.linhas(); ++n)
        if (p.texto(n).startsWith(inicio)) return n;
    return -1;
}

// The line of a printed row by its item number.
QString linhaDoItem(const ImpressorasTeste::Pagina& p, int item)
{
    // The blanks around the number are part of the match. "0: 4 " does not match the line of item
    // 40, and neither the headings "0:Item" nor a summed list's group line "0:1 |" can be taken
    // for an item.
    const int n = linhaQueComeca(p, QStringLiteral("0: %1 ").arg(item));
    // A row that was not printed gives an empty string. A found line begins with the searched text
    // and so is never empty, which is why the tests can compare with QString() to tell printed
    // from not printed.
    return n < 0 ? QString() : p.texto(n);
}

// The footer of a page, recognised by its page number label and not by its position, since a
// page's last rows vary. A page without one gives an empty string, which is what the summed list
// by date alone is expected to leave.
QString rodape(const ImpressorasTeste::Pagina& p)
{
    // Searched from the bottom, so that the lowest line with the label wins.
    for (int n = p.linhas() - 1; n >= 0; --n)
        if (p.texto(n).contains(QStringLiteral("Pág .:"))) return p.texto(n);
    return {};
}

// The texts printed at 14 points (the title lines), in order.
QStringList titulos(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    // Titles are told apart by their size alone. A layout that prints another text at 14 points
    // would show up here as an extra title and fail the comparison of the whole list.
    for (const auto& t : p.trechos)
        if (t.fonte.tamanho == 14) r << t.texto;
    return r;
}

// The incoming note 4711 of 1 March 2024, as the pending lists' fill writes its cell.
const QString NOTA_4711 = receiving::NOTA_ENTRADA(Valor(4711), Valor(QDate(2024, 3, 1)));

// An item-by-item grid of `n` rows with every column the printouts read, each cell in the form
// the list's fill gives it (the notes' cells by the fill's own writers, codes and numbers as
// numbers).
void preencherAnalitica(ModeloGrade& g, int n)
{
    // The headings come from the same table the pending list uses. The argument false matches the
    // plain list, without the variant the flag selects.
    const auto colunas = receiving::COLUNAS_ANALITICAS(false);
    g.setCols(static_cast<int>(colunas.size()));
    // Row 0 holds the headings, so n items take n + 1 rows. With n = 0 the grid has headings and
    // no items, which two tests use: one to print an empty list, the other to add its own rows.
    g.setRows(n + 1);
    // The headings go in before the cells, because the cells below are placed by looking up their
    // heading and not by a column number.
    for (size_t c = 0; c < colunas.size(); ++c)
        g.setTextMatrix(0, static_cast<int>(c), QString::fromUtf8(colunas[c].titulo));
    for (int l = 1; l <= n; ++l) {
        // Writes one cell of row l under the named heading. The title goes through fromUtf8
        // because several headings carry accents and would not be found otherwise.
        const auto d = [&](const char* titulo, const QString& v) {
            g.setTextMatrix(l, g.ColunaDoTitulo(QString::fromUtf8(titulo)), v);
        };
        // Row l has order 7000 + l. The printouts pad it to six digits, so row 1 is expected as
        // 007001 and row 41 as 007041.
        d("OS", QString::number(7000 + l));
        d("DESCRICAO PRODUTO", QStringLiteral("PRODUTO %1").arg(l));
        d("PN CLIENTE", QStringLiteral("PN-%1").arg(l));
        d("SERIE", QStringLiteral("SN-%1").arg(l));
        d("CTRLI", QStringLiteral("P00%1").arg(7000 + l));
        // The number columns differ by prefix: 81, 51, 61 and 91 followed by the row number. In
        // row 1 a printed 611 can therefore only have come from RMX and a 911 only from NR FISCAL,
        // which shows a cell taken from the wrong column.
        d("PRNFE", QStringLiteral("81%1").arg(l));
        d("RMR", QStringLiteral("51%1").arg(l));
        d("NOTA ENTRADA", NOTA_4711);
        d("RAZÃO SOCIAL", QStringLiteral("CLIENTE %1").arg(l));
        d("CCSP", QString::number(l));
        d("DM", QStringLiteral("D"));
        d("SITUAÇÃO DO ITEM", QStringLiteral("PENDENTE"));
        d("ORDEM COMPRA", QStringLiteral("OC-%1").arg(l));
        // Longer than the sector column of the layouts that print it, so the expected cell is
        // "TRIAGEM…" with the mark of a cut.
        d("SETOR", QStringLiteral("TRIAGEM GERAL"));
        d("SServ", QStringLiteral("400"));
        d("DIAS", QStringLiteral("14"));
        d("RMX", QStringLiteral("61%1").arg(l));
        // The outgoing note is numbered 90 + l and printed with a bare hyphen before its date,
        // while the incoming note has blanks around the hyphen. Row 1 gives 000000091.
        d("NF.SAIDA", receiving::NOTA_SAIDA(Valor(90 + l), Valor(QDate(2024, 3, 10))));
        d("DT EM", QStringLiteral("01/03/2024"));
        d("DT_ERM", QStringLiteral("10/03/2024"));
        d("SLA", QStringLiteral("9"));
        d("NR FISCAL", QStringLiteral("91%1").arg(l));
        d("EQUIPAMENTO", QStringLiteral("EQP-%1").arg(l));
    }
}

using Controles = std::map<QString, QString>;

// Stands in for the screen: answers a layout's questions for a control's text by the control's
// name. The defaults describe a general list without filters, the extras replace or add to them,
// and a name in neither gives an empty text, as an empty control would.
services::LeitorTela leitor(const Controles& extras)
{
    // The two MSK entries hold an empty date mask, not an empty text. With the mask left so, a
    // title shows the note's number alone, "NOTA FISCAL .:123"; a case that fills MSKDTDOCFISCAL
    // gets the date appended after a hyphen.
    Controles c{{"CMBOPCAO", "PENDENCIA GERAL"},
                {"CMBSEL", QStringLiteral("PDC01-PENDENCIA FISCAL DE SERVIÇO")},
                {"CMBRELATORIO", QStringLiteral("PADRÃO")},
                {"CMBORDENAR", "TEMPO"},
                {"LBLITENSELECIONADOS", "Foram selecionados >> 3 Items"},
                {"CHAVE_RELATORIO", "GERAL"},
                {"MSKDTDOCFISCAL", "__/__/____"},
                {"MSKDATA", "__/__/____"}};
    // Assignment and not insert, so that an extra overrides the default of the same name.
    // CHAVE_RELATORIO, for one, is "GERAL" until a test passes "+PRODUTO".
    for (const auto& [k, v] : extras) c[k] = v;
    // The map is captured by copy: it is local to this function, and the returned reader is called
    // after the function has ended.
    return [c](const QString& nome) {
        const auto i = c.find(nome);
        return i == c.end() ? QString() : i->second;
    };
}

// Prints a layout directly, without opening the screen: the layout is looked up by name and handed
// the control texts of leitor and a grid filled by the test. What is checked is then the layout
// alone, free of the search and of the choice of printout.
class ImpressosDerec : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        core::REGISTRAR_TELAS();  // the printouts read the main window's captions
        // One printer, whose name the recorded document must carry.
        impressoras.instalar({"LASER"});
    }
    // Prints the named layout once and returns the recorded document. The result is a reference to
    // what the recorder keeps, so read it before printing the next document, as the tests here do.
    const ImpressorasTeste::Documento& imprimir(const QString& nome, const Controles& controles, const ModeloGrade& g)
    {
        const services::MembroQuadro* m = receiving::IMPRESSO_DEREC(nome);
        // Throws where one might expect an ASSERT: Google Test's fatal assertions return without a
        // value and so only compile in functions returning void. The exception still fails the
        // test, with the layout's name in the message.
        if (!m) throw std::logic_error("no layout " + nome.toStdString());
        const size_t antes = impressoras.documentos().size();
        services::IMPRIMIR_QUADRO(*m, leitor(controles), g);
        // Exactly one document must have been added. Without this check a print that produced
        // nothing would hand back the document printed before it, and the test would compare the
        // wrong pages.
        if (impressoras.documentos().size() != antes + 1) throw std::logic_error("no document");
        return impressoras.ultimo();
    }
};

}  // namespace

TEST_F(ImpressosDerec, TheFrameOnTheGeneralLayout)
{
    ModeloGrade g;
    // One row more than the 40 this layout puts on page 1, so that the page break, the repeated
    // headings and the second footer all occur with a single row on page 2.
    preencherAnalitica(g, 41);
    g.setTextMatrix(3, 1, QString());  // a row without an order number
    // The key "+PRODUTO" is what turns the third column from the product's name into the party,
    // checked again below with the default key. LBLSPS holds the status code and CMBSTATUS its
    // name; the filter line is expected to show the name.
    const auto& d = imprimir("RELATORIO_PDCIAFISCALGERAL",
                             {{"CHAVE_RELATORIO", "+PRODUTO"},
                              {"LBLCODIGO", "EQ-501"},
                              {"LBLPRODUTO", "NOTEBOOK X"},
                              {"CMBDATA", "PERIODO"},
                              {"CMBFILTRO", QStringLiteral("EMISSÃO")},
                              {"MSKDATAINICIO", "01/03/2024"},
                              {"MSKDATAFIM", "31/03/2024"},
                              {"LBLSPS", "400"},
                              {"CMBSTATUS", "AGUARDANDO NF"}},
                             g);
    // An ASSERT, since both pages are indexed below and a missing one would be read out of bounds.
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_TRUE(d.encerrado);
    EXPECT_EQ(d.impressora, "LASER");
    const auto& p1 = d.paginas[0];
    EXPECT_EQ(p1.formato.orientacao, impressao::PAISAGEM);
    EXPECT_EQ(p1.formato.papel, impressao::PAPEL_A4);
    const QStringList l = linhas(p1);
    // Date and time are compared as a fixed text, so the test depends on a clock that the test
    // support holds still.
    EXPECT_TRUE(l[0].endsWith("135:MERIDANO18 | 150:17/12/2026  10:00:00")) << l[0].toStdString();
    // The page header is in normal weight on this layout; others print it bold, which the table of
    // EachLayoutByItsData states case by case.
    EXPECT_FALSE(p1.linha(0).front().fonte.negrito);
    // The anchor of the checks on page 1: the rule of stars is the line above it. The integer
    // division 16838 / 180 gives 93 stars, which take 16740 twips; a 94th would end at 16920, past
    // the page's edge.
    const int titulo = linhaQueComeca(p1, "15:PENDENCIA GERAL");
    ASSERT_GT(titulo, 0);
    // the rule of 129 stars, as many as the landscape page holds at 18 points (180 twips a star)
    EXPECT_EQ(l[titulo - 1], "1:" + QString(16838 / 180, '*'));
    EXPECT_EQ(p1.linha(titulo).front().fonte, (impressao::Fonte{"Arial", 18, true}));
    EXPECT_EQ(titulos(p1), QStringList{"PRODUTO .:EQ-501-NOTEBOOK X"});
    // the filter and the status on one line, the report line under it with the count at 175
    EXPECT_EQ(l[titulo + 3],
              QStringLiteral("1:Filtro.: EMISSÃO Periodo-Inicio 01/03/2024 Fin 31/03/2024SPS .:AGUARDANDO NF"));
    // Put together from the controls: CMBSEL, CMBRELATORIO, a hyphen, CHAVE_RELATORIO and then
    // CMBORDENAR. That is how "PADRÃO-+PRODUTO" arises from "PADRÃO" and "+PRODUTO". The count is
    // a separate piece, LBLITENSELECIONADOS, at its own column.
    EXPECT_EQ(l[titulo + 4], QStringLiteral("0:PDC01-PENDENCIA FISCAL DE SERVIÇO    Relatorio .: PADRÃO-+PRODUTO - "
                                            "Ordenadas Por .: TEMPO | 175:Foram selecionados >> 3 Items"));
    EXPECT_EQ(p1.linha(titulo + 4).front().fonte, (impressao::Fonte{"Arial", 8, true}));
    EXPECT_TRUE(l[titulo + 5].startsWith("1:-.--.-"));
    // Counted from the title line, the filter is at +3, the report line at +4, the rule at +5 and
    // the headings at +6.
    const int cabecalho = titulo + 6;
    EXPECT_TRUE(l[cabecalho].startsWith("0:Item | 6:OS | 15:Razão Social | 66:PN CLIENTE"))
        << l[cabecalho].toStdString();
    // On page 1 the last two headings stand at 200 and 208 while their cells print at 204 and 210.
    // Page 2 has the headings at the cells' columns, so the two pages are expected to differ here.
    EXPECT_TRUE(l[cabecalho].endsWith("190:Sit Item | 200:SPS | 208:DIAS")) << l[cabecalho].toStdString();
    // the party under the product's key; the cells at their columns
    EXPECT_EQ(linhaDoItem(p1, 1),
              QStringLiteral("0: 1  | 6:007001 | 15:CLIENTE 1 | 66:PN-1 | 81:D | 86:511 | 94:P007001 | "
                             "104:SN-1 | 123:000004711… | 135:1 | 140:TRIAGEM… | 152:611 | "
                             "166:000000091-10/03/2024 | 190:PENDENTE | 204:400 | 210:14"));
    // the row without an order number uses its item number and its line
    EXPECT_EQ(linhaDoItem(p1, 3), QString());
    EXPECT_NE(linhaDoItem(p1, 4), QString());
    // Item 40 closes the page although only 39 rows were printed, because the blank row 3 took up
    // a line. If skipped rows stopped using lines, item 41 would move up to page 1 and the next
    // check would fail.
    EXPECT_NE(linhaDoItem(p1, 40), QString());
    EXPECT_EQ(linhaDoItem(p1, 41), QString());
    EXPECT_TRUE(rodape(p1).startsWith("0:PDCIAFISCALRS | 30:Versão.:1.01 | 195:Pág .:")) << rodape(p1).toStdString();
    // The page number ends the footer with a blank on each side, so " 1 " cannot be matched by the
    // end of page 11's footer.
    EXPECT_TRUE(rodape(p1).endsWith(" 1 "));
    // page 2: the heading block alone, "SPS" and "DIAS" over their cells, row 41, the last footer
    const auto& p2 = d.paginas[1];
    EXPECT_TRUE(p2.texto(0).startsWith("1:-.--.-"));
    EXPECT_TRUE(p2.texto(1).endsWith("190:Sit Item | 204:SPS | 210:DIAS")) << p2.texto(1).toStdString();
    EXPECT_TRUE(linhaDoItem(p2, 41).startsWith("0: 41  | 6:007041 | 15:CLIENTE 41"));
    EXPECT_TRUE(rodape(p2).endsWith(" 2 "));

    // any other key: the product's name in the third column
    const auto& e = imprimir("RELATORIO_PDCIAFISCALGERAL", {}, g);
    // No key is passed, so leitor answers "GERAL", and the same grid now prints the product's name
    // at column 15 where "+PRODUTO" gave the party.
    EXPECT_TRUE(linhaDoItem(e.paginas[0], 1).contains("15:PRODUTO 1 |"));
    // Without a product code in the controls this layout prints no product title at all, not an
    // empty one.
    EXPECT_EQ(titulos(e.paginas[0]), QStringList{});
    // a grid with its heading row only: the frame and the footer of page 1
    ModeloGrade vazia;
    preencherAnalitica(vazia, 0);
    const auto& v = imprimir("RELATORIO_PDCIAFISCALGERAL", {}, vazia);
    // An empty list still makes a page with its frame and footer, so the operator gets a sheet and
    // not an empty document.
    ASSERT_EQ(v.paginas.size(), 1u);
    EXPECT_EQ(linhaDoItem(v.paginas[0], 1), QString());
    EXPECT_TRUE(rodape(v.paginas[0]).endsWith(" 1 "));
}

// The item counter holds the list's last number whole: from a thousand rows on, the columns after
// it up to the product's name (a text the layout cuts) move right by what its widest number lacks,
// headings and cells alike, on every page, and the columns after the name stay (one recorded
// character is one print column: " 999 " fills the five columns before the order's 6, and the
// order's number printed right behind it joins its run).
TEST_F(ImpressosDerec, TheItemNumbersOfALongListPrintWhole)
{
    // The lengths sit on both sides of the step from three digits to four, plus one far beyond it.
    // Four digits are one more than the counter's place holds, so the order moves from 6 to 7 and
    // the name from 15 to 16. Seven digits are four more, giving 10 and 19. PN CLIENTE stays at 66
    // each time.
    const struct {
        int linhas;
        const char* ultima;  // the last row's line, as it starts
        const char* cabecalho;
    } casos[] = {
        {999, "0: 999 007999 | 15:PRODUTO 999", "0:Item | 6:OS | 15:Nome do Produto | 66:PN CLIENTE"},
        {1000, "0: 1000 008000 | 16:PRODUTO 1000", "0:Item | 7:OS | 16:Nome do Produto | 66:PN CLIENTE"},
        {1000000, "0: 1000000 1007000 | 19:PRODUTO 1000000", "0:Item | 10:OS | 19:Nome do Produto | 66:PN CLIENTE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        ModeloGrade g;
        // Only the headings are set here; the rows are added by setRows and get just the two cells
        // whose positions are compared.
        preencherAnalitica(g, 0);
        g.setRows(c.linhas + 1);
        // a long list's rows before its last three have no order number: counted, not printed
        for (int l = c.linhas > 5000 ? c.linhas - 2 : 1; l <= c.linhas; ++l) {
            // The six digits are a minimum width, not a limit: row 1000 prints order 008000, and
            // row 1000000 prints 1007000 in full.
            g.setTextMatrix(l, g.ColunaDoTitulo("OS"), QString::number(7000 + l));
            g.setTextMatrix(l, g.ColunaDoTitulo("DESCRICAO PRODUTO"), QStringLiteral("PRODUTO %1").arg(l));
        }
        const auto& d = imprimir("RELATORIO_PDCIAFISCALGERAL", {}, g);
        // The last item is on the last page, where the widest number of the list is actually
        // printed.
        const auto& ultima = d.paginas.back();
        EXPECT_TRUE(linhaDoItem(ultima, c.linhas).startsWith(QString::fromUtf8(c.ultima)))
            << linhaDoItem(ultima, c.linhas).toStdString();
        EXPECT_TRUE(ultima.texto(1).startsWith(QString::fromUtf8(c.cabecalho))) << ultima.texto(1).toStdString();
        EXPECT_TRUE(d.paginas.front().texto(linhaQueComeca(d.paginas.front(), "0:Item")).startsWith(QString::fromUtf8(c.cabecalho)));
    }
}

// A name its column cuts ends in the cut's mark, so that "Nº 726" cut to "Nº 72" never reads as
// another number beside the part number "PN-ÁÉ726"; the heading's party name, the one place a
// report prints it whole, goes on over further lines where not even the smallest size holds it on
// the landscape page.
TEST_F(ImpressosDerec, ACutNameIsMarkedAndTheHeadingsPartyNamePrintsWhole)
{
    ModeloGrade g;
    preencherAnalitica(g, 2);
    const QString produto = QStringLiteral("PLACA MAE NOTEBOOK X200 REVISAO BC ");  // 35 characters before the number
    // The name has 41 characters, one more than the column takes, so just the final 6 gives way to
    // the mark. A cut of a single digit is the hardest to notice without one.
    g.setTextMatrix(1, g.ColunaDoTitulo("DESCRICAO PRODUTO"), produto + QStringLiteral("Nº 726"));
    g.setTextMatrix(1, g.ColunaDoTitulo("PN CLIENTE"), QStringLiteral("PN-ÁÉ726"));
    QString razao;
    while (razao.size() < 300) razao += QStringLiteral("WANDERSON MULLER CAMPOS AGUIAR ");
    // Cut to exactly 300 characters. One repeat has 31, so nine make 279 and the remaining 21 end
    // inside a word: the name does not finish in a blank, which would be hard to see in a failed
    // comparison.
    razao = razao.left(300);
    const auto& d = imprimir("RELATORIO_PDCIAFISCALSAIDA", {{"LBLRAZAOSOCIAL", razao}}, g);
    const auto& p = d.paginas.at(0);
    // the product's name cut to the column's 40 characters, marked; the next one's whole
    EXPECT_TRUE(linhaDoItem(p, 1).contains(QStringLiteral("| 15:") + produto + QStringLiteral("Nº 72… | 73:PN-ÁÉ726 |")))
        << linhaDoItem(p, 1).toStdString();
    EXPECT_TRUE(linhaDoItem(p, 2).contains(QStringLiteral("| 15:PRODUTO 2 | 73:PN-2 |"))) << "a name it holds: no mark";
    // the heading's lines, at the smallest size, read as the whole name: from the line that names
    // the party on (the selection line shrinks to 6 points too: it starts with its blanks; the
    // count after it, which not even 6 points hold at its column, is cut to its mark)
    const QString esperado = QStringLiteral("RAZAO SOCIAL .:") + razao;
    // Gathers the party's name back from the lines it was spread over, joining the pieces without
    // a separator. The loop stops as soon as as many characters are collected as the whole title
    // has, so that other 6-point lines further down are not added.
    QString cabecalho;
    // Hides the helper linhas() for the rest of this test.
    int linhas = 0;
    for (int n = 0; n < p.linhas() && cabecalho.size() < esperado.size(); ++n) {
        const auto trechos = p.linha(n);
        // Skips empty lines, lines in another size and lines that begin with a blank. A
        // continuation line that began with a blank would be skipped as well and make the
        // comparison below fail.
        if (trechos.empty() || trechos.front().fonte.tamanho != 6 || trechos.front().texto.startsWith(' ')) continue;
        // Until the line naming the party has been seen, other small lines are passed over; after
        // it, each remaining 6-point line counts as a continuation.
        if (cabecalho.isEmpty() && !trechos.front().texto.startsWith(QStringLiteral("RAZAO SOCIAL .:"))) continue;
        ++linhas;
        for (const auto& t : trechos) cabecalho += t.texto;
    }
    // Equality over the joined text proves that no character was lost, repeated or replaced by a
    // cut mark where the lines break.
    EXPECT_EQ(cabecalho, esperado);
    // More than one line must have been used, otherwise the name would have fitted and the
    // continuation would not have been tested.
    EXPECT_GT(linhas, 1);
}

// One table describes the layouts and one loop checks them in the same way. To cover a new layout,
// add an entry; change the loop only for something that the entries cannot express yet.
TEST_F(ImpressosDerec, EachLayoutByItsData)
{
    // The cases are written by position, so the order of the fields matters. Add a new field at
    // the end and with a default, or the values of the existing entries slide into the wrong
    // fields.
    struct Caso {
        const char* nome;
        // Laid over leitor's defaults, so a case names just the controls that matter to its
        // layout.
        Controles controles;
        // The complete list, compared for equality. Some layouts print a title even with nothing
        // chosen: RELATORIO_PDCIAFISCALGERAL_RSPROD without controls is expected to give "RAZAO
        // SOCIAL .:" and "PRODUTO .:-". RELATORIO_PDCIAREPARO prints none even with a party.
        QStringList titulos;     // printed at 14 points, in order
        // Headings and cells are listed apart because their columns need not agree: several
        // layouts have the heading CCSP at 136 and its cell at 138.
        QStringList cabecalhos;  // "column:heading" on the first page
        QStringList celulas;     // "column:cell" of row 1
        // The page's capacity. The loop fills one row more, so a change in line height, margins or
        // title lines that alters the capacity shows up as a failure here.
        int primeiraPagina;      // rows on page 1
        QString documento;
        // False for a4 expects paper 0, a layout that leaves the paper unset, and not some other
        // format.
        bool a4 = false, negritoNoCabecalho = false;
        QStringList continuacao = {};   // "column:heading" after a page break (empty: the same headings)
        // The one case with 6 points, RELATORIO_PDCIAFISCALGERAL_RS, also fits 58 rows on a page
        // where the 8-point ones fit 38 or 40.
        double corpo = 8;               // the rows' size
        // Whole lines, each compared complete with its column, for texts that are not printed at
        // 14 points and so escape the titles.
        QStringList linhasPagina = {};  // further lines of page 1
    };
    const Controles PARTE{{"LBLRAZAOSOCIAL", "CLIENTE X"}};
    // In the layouts whose titles include the part number, a product yields two title lines: code
    // and name joined by a hyphen, and the part number below.
    const Controles PRODUTO{{"LBLCODIGO", "EQ-501"}, {"LBLPRODUTO", "NOTEBOOK X"}, {"TXTPNCLIENTE", "PN-501"}};
    const Controles NOTA{{"TXTDOCFISCAL", "123"}, {"MSKDTDOCFISCAL", "05/03/2024"}};
    // Joins partial selections into one. insert keeps the value already there, so on a repeated
    // name the earlier part would win, the reverse of leitor; the parts joined below do not
    // overlap.
    const auto junto = [](std::initializer_list<Controles> partes) {
        Controles r;
        for (const auto& p : partes) r.insert(p.begin(), p.end());
        return r;
    };
    const QString RS = QStringLiteral("RAZAO SOCIAL .:CLIENTE X");
    const QString PROD = QStringLiteral("PRODUTO .:EQ-501-NOTEBOOK X");
    const QString PN = QStringLiteral("PN CLIENTE .:PN-501");
    const QString NF = QStringLiteral("NOTA FISCAL .:123-05/03/2024");
    // Two layouts appear twice because a control changes their columns. In
    // RELATORIO_PDCIAFISCAL_RS, CMBRELATORIO "EQUIPAMENTO" puts the equipment at 153 where the
    // purchase order stands. In RELATORIO_PDCIAREPARO_RSPROD, LBLTIPOCST_RS "MATRIZ + FILIAL" adds
    // FILIAL at 70 and moves CTRLI from 52 to 40 and the note from 90 to 120.
    const std::vector<Caso> casos{
        {"RELATORIO_PDCIAFISCALGERAL_RSPROD",
         {},
         {"RAZAO SOCIAL .:", "PRODUTO .:-"},
         {"15:PN CLIENTE", "105:NFE", "200:SPS", "208:DIAS"},
         {"15:PN-1", "105:000004711…", "166:000000091-10/03/2024", "204:400"},
         40,
         "0052-RDPDFGERALRSPR",
         true},
        {"RELATORIO_PDCIAREPARO",
         PARTE,
         {},
         {"9:OS", "18:Nome do Produto", "79:CLIENTE", "151:NR SERIE", "209:DIAS"},
         {"9:007001", "79:CLIENTE 1", "151:SN-1", "177:TRIAGEM…"},
         38,
         "0057-RDPDREPARO"},
        {"RELATORIO_PDCIAFISCALSAIDA",
         PARTE,
         {RS},
         {"146:CCSP", "163:OCC", "173:RME/RMX", "200:SPS"},
         {"133:000004711…", "148:1", "163:OC-1", "204:400"},
         40,
         "PDCIAFISCALRS",
         true},
        {"RELATORIO_PDCIAFISCAL_RS",
         PARTE,
         {RS},
         {"7:OS", "136:CCSP", "153:OCC", "209:DIAS"},
         {"7:007001", "138:1", "153:OC-1"},
         38,
         "0050-RDPDFISCAL"},
        {"RELATORIO_PDCIAFISCAL_RS",
         junto({PARTE, {{"CMBRELATORIO", "EQUIPAMENTO"}}}),
         {RS},
         {"153:EQUIPAMENTO"},
         {"153:EQP-1"},
         38,
         "0050-RDPDFISCAL"},
        {"RELATORIO_PDCIAFISCAL_NF",
         NOTA,
         {NF},
         {"55:PN CLIENTE", "70:CLIENTE", "157:CCSP"},
         {"70:CLIENTE 1", "157:1"},
         38,
         "0054-RDPDFISCALNF"},
        {"RELATORIO_PDCIAFISCAL_PROD",
         PRODUTO,
         {PROD, PN},
         {"80:NOTA DE ENTRADA", "124:CLIENTE", "208:DIAS"},
         {"80:000004711 - 01/03/2024", "124:CLIENTE 1"},
         38,
         "0056-RDPDFISCALPROD"},
        {"RELATORIO_PDCIAFISCAL_RSNFPROD",
         junto({PARTE, PRODUTO, {{"TXTDOCFISCAL", "123"}}}),
         {RS, PROD, PN, "NOTA FISCAL .:123"},
         {"42:DT EM", "103:NOTA DE ENTRADA", "202:SPS"},
         {"42:01/03/2024", "145:OC-1"},
         38,
         "0053-RDPDFISCALRSNFPR",
         false,
         true},
        {"RELATORIO_PDCIAFISCAL_RSNF",
         junto({PARTE, NOTA}),
         {RS, NF},
         {"15:Nome do Produto", "136:CCSP", "203:SPS"},
         {"123:000004711…", "138:1"},
         38,
         "0051-RDPDFISCALRSNF",
         false,
         true},
        {"RELATORIO_PDCIAFISCAL_RSPROD",
         junto({PARTE, {{"LBLCODIGO", "EQ-501"}, {"LBLPRODUTO", "NOTEBOOK X"}}}),
         {RS, PROD},
         {"90:NOTA DE ENTRADA", "188:Sit Item", "203:SPS"},
         {"140:OC-1"},
         38,
         "0052-RDPDFISCALRSPROD"},
        {"RELATORIO_PDCIAFISCAL_NFPROD",
         junto({PRODUTO, NOTA}),
         {PROD, PN, NF},
         {"90:NOTA DE ENTRADA"},
         {"90:000004711 - 01/03/2024"},
         38,
         "0055-RDPDFISCALNFPRD"},
        // repair lists by party, note and product
        {"RELATORIO_PDCIAREPARO_RS",
         PARTE,
         {RS},
         {"9:OS", "18:Nome do Produto", "88:PN CLIENTE", "141:NR SERIE"},
         {"9:007001", "18:PRODUTO 1", "88:PN-1", "141:SN-1"},
         38,
         "0058-RDPDREPARORS"},
        {"RELATORIO_PDCIAREPARO_RSPROD",
         junto({PARTE, PRODUTO, {{"LBLTIPOCST_RS", "MATRIZ + FILIAL"}}}),
         {RS, PROD, PN},
         {"40:CTRLI", "70:FILIAL", "120:NOTA DE ENTRADA"},
         {"50:SN-1", "70:CLIENTE 1"},
         38,
         "0059-RDPDREPARORSPRD"},
        {"RELATORIO_PDCIAREPARO_RSPROD",
         junto({PARTE, PRODUTO, {{"LBLTIPOCST_RS", "MATRIZ"}}}),
         {RS, PROD, PN},
         {"52:CTRLI", "90:NOTA DE ENTRADA", "140:OCC"},
         {"140:OC-1"},
         38,
         "0059-RDPDREPARORSPRD"},
        {"RELATORIO_PDCIAREPARO_RSNF",
         junto({PARTE, NOTA}),
         {RS, NF},
         {"88:PN CLIENTE"},
         {"88:PN-1"},
         38,
         "0060-RDPDREPARORSNF"},
        {"RELATORIO_PDCIAREPARO_NF", NOTA, {NF}, {"79:CLIENTE"}, {"79:CLIENTE 1"}, 38, "0061-RDPDREPARONF"},
        {"RELATORIO_PDCIAREPARO_RSNFPROD",
         junto({PARTE, PRODUTO, {{"TXTDOCFISCAL", "123"}}}),
         {RS, PROD, PN, "NOTA FISCAL .:123"},
         {"42:DT EM", "186:Sit Item"},
         {"42:01/03/2024"},
         38,
         "0062-RDPDREPARONFPR"},
        {"RELATORIO_PDCIAREPARO_NFPROD",
         junto({PRODUTO, {{"TXTDOCFISCAL", "123"}}}),
         {PROD, PN, "NOTA FISCAL .:123"},
         {"52:CTRLI", "188:Sit Item"},
         {"6:007001"},
         38,
         "0063-RDPDREPARONFP"},
        {"RELATORIO_PDCIAREPARO_PROD",
         PRODUTO,
         {PROD, PN},
         {"140:CLIENTE"},
         {"140:CLIENTE 1"},
         38,
         "0064-RDPDREPAROPROD"},
        // outbound lists
        {"RELATORIO_PDCIAFISCALSAIDA_PROD",
         PRODUTO,
         {PROD, PN},
         {"124:CLIENTE"},
         {"124:CLIENTE 1"},
         38,
         "0056-RDPDFISCALPROD"},
        {"RELATORIO_PDCIAFISCALSAIDA_RSPROD",
         junto({PARTE, PRODUTO}),
         {RS, PROD, PN},
         {"140:OCC"},
         {"140:OC-1"},
         38,
         "0052-RDPDFISCALRSPROD"},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNFPROD",
         junto({PARTE, PRODUTO, NOTA}),
         {RS, PROD, PN, NF},
         {"42:DT EM"},
         {"42:01/03/2024"},
         38,
         "0053-RDPDFISCALRSNFPR"},
        {"RELATORIO_PDCIAFISCALSAIDA_RS",
         PARTE,
         {RS},
         {"6:OS", "123:NFE", "136:CCSP"},
         {"123:000004711…", "138:1"},
         38,
         "0050-RDPDFISCAL"},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNF",
         junto({PARTE, NOTA}),
         {RS, NF},
         {"55:PN CLIENTE", "136:CCSP"},
         {"15:PRODUTO 1", "138:1"},
         38,
         "0051-RDPDFISCALRSNF"},
        {"RELATORIO_PDCIAFISCALSAIDA_NFPROD",
         junto({PRODUTO, NOTA}),
         {PROD, PN, NF},
         {"90:NOTA DE ENTRADA"},
         {},
         38,
         "0055-RDPDFISCALNFPRD"},
        {"RELATORIO_PDCIAFISCALSAIDA_NF", NOTA, {NF}, {"70:CLIENTE"}, {"70:CLIENTE 1"}, 38, "0054-RDPDFISCALNF"},
        {"RELATORIO_PDCIAFISCAL_RSNF_SAIDA",
         junto({PARTE, {{"TXTDOCFISCAL", "123"}, {"LBLDT_NFE", "05/03/2021"}, {"LBLPRNFE", "4567"}, {"LBLRMR", "89"}}}),
         {RS, "NOTA FISCAL .:123-05/03/2021 - PRNFE->4567 RMR -> 89"},
         {"160:NOTA FISCAL", "182:ENTRADA", "194:SAIDA", "208:SLA"},
         {"128:611", "160:000000091-10/03/2024", "182:01/03/2024", "194:10/03/2024", "208:9"},
         38,
         "0051-RDPDFISCALRSNF"},
        // by note, product and purchase order
        {"RELATORIO_PDCIAFISCAL_NFOCC",
         {{"TXTOCC", "PO-123"}, {"LBLDT_VAL", "20/03/2024 Prazo  5 Dias"}, {"MSKDTDOCFISCAL", "05/03/2024"}},
         {"ORDEM DE COMPRA .:PO-123 - Data de Validade da OCC >> 20/03/2024 Prazo  5 Dias"},
         {"70:CLIENTE"},
         {},
         38,
         "0054-RDPDFISCALNF"},
        {"RELATORIO_PDCIAFISCAL_PRODSTATUS",
         junto({PRODUTO, {{"CMBSTATUS", "AGUARDANDO NF"}}}),
         {PROD, PN},
         {"80:NOTA DE ENTRADA", "208:DIAS"},
         {"124:CLIENTE 1"},
         38,
         "0111-RDPDFISCALPSPS",
         false,
         true,
         {},
         8,
         {"1:STATUS MERIDANO .:AGUARDANDO NF"}},
        {"RELATORIO_PDCIAFISCALGERAL_RSNFPROD",
         junto({PARTE, PRODUTO}),
         {RS, PROD, PN, "NOTA FISCAL .:"},
         {"150:NR FISCAL", "162:NOTA DE SAIDA"},
         {"150:911", "162:000000091-10/03/2024"},
         38,
         "0112-RDPDGERRZPDNF",
         false,
         true},
        {"RELATORIO_PDCIAFISCALGERAL_OCC",
         junto({PARTE, {{"LBLSPS", "400"}, {"CMBSTATUS", "AGUARDANDO NF"}}}),
         {RS},
         {"15:Nome do Produto", "119:NFE", "200:SPS", "208:DIAS"},
         {"123:000004711…", "204:400", "210:14"},
         40,
         "0113-RDPDGERRZOCC",
         true,
         true,
         {"204:SPS", "210:DIAS"},
         8,
         {"1:SPS .:AGUARDANDO NF"}},
        // by status, sector and outgoing note
        {"RELATORIO_PDCIAFISCALSAIDA_RSSTATUS",
         junto({PARTE, {{"CMBSTATUS", "AGUARDANDO NF"}}}),
         {RS, "STATUS .:AGUARDANDO NF"},
         {"136:CCSP"},
         {"138:1"},
         38,
         "0050-RDPDFISCAL"},
        {"RELATORIO_PDCIAREPARO_RSSETOR",
         junto({PARTE, {{"CMBNOME_SETOR", "GERAL"}}}),
         {RS, "SETOR .:GERAL"},
         {"98:PN CLIENTE", "181:CCSP"},
         {"181:1"},
         38,
         "0114-RDPDRPRZSETOR",
         false,
         true},
        {"RELATORIO_PDCIAFISCALGERAL_RS",
         PARTE,
         {RS},
         {"196:PRTS", "212:PRNFS", "222:NOTA DE SAIDA", "275:DIAS"},
         {"137:000004711…", "196:611", "212:911", "222:000000091-10/03/2024", "275:14"},
         58,
         "0079-RDPGRAZAO",
         false,
         false,
         {},
         6},
    };
    // Each case prints its own document and runs the same checks; SCOPED_TRACE names the layout in
    // a failure, which the shared checks could not tell otherwise.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        impressao::Printer().reiniciar();  // the paper of the document before stays on the printer
        ModeloGrade g;
        preencherAnalitica(g, c.primeiraPagina + 1);
        const auto& d = imprimir(QString::fromLatin1(c.nome), c.controles, g);
        // Two pages exactly: with fewer the reads of page 2 below would run out of bounds, with
        // more the capacity given in the case is too high.
        ASSERT_EQ(d.paginas.size(), 2u);
        const auto& p = d.paginas[0];
        EXPECT_EQ(p.formato.orientacao, impressao::PAISAGEM);
        // Paper 0 can be expected only because the printer was reset above; without that, a layout
        // that sets no paper would show the A4 of an earlier case.
        EXPECT_EQ(p.formato.papel, c.a4 ? impressao::PAPEL_A4 : 0);
        EXPECT_EQ(p.linha(0).front().fonte.negrito, c.negritoNoCabecalho);
        EXPECT_EQ(titulos(p), c.titulos);
        const QString cabecalho = p.texto(linhaQueComeca(p, "0:Item |"));
        // A heading must be followed by the separator or end the line, so a shortened or
        // lengthened text does not pass. "15:PN" would not be accepted for "15:PN CLIENTE".
        for (const QString& h : c.cabecalhos)
            EXPECT_TRUE(cabecalho.contains(h + " |") || cabecalho.endsWith(h)) << h.toStdString();
        const QString linha = linhaDoItem(p, 1);
        for (const QString& x : c.celulas)
            EXPECT_TRUE(linha.contains(x + " |") || linha.endsWith(x))
                << x.toStdString() << " in " << linha.toStdString();
        // Together with the next check this pins the capacity from both sides: for a case of 38,
        // item 38 is still on page 1 and item 39 is already on page 2.
        EXPECT_NE(linhaDoItem(p, c.primeiraPagina), QString());
        EXPECT_NE(linhaDoItem(d.paginas[1], c.primeiraPagina + 1), QString());
        EXPECT_TRUE(rodape(p).startsWith("0:" + c.documento + " |")) << rodape(p).toStdString();
        EXPECT_TRUE(rodape(d.paginas[1]).startsWith("0:" + c.documento + " |"));
        // By default the whole heading line of page 2 must equal that of page 1. Only a case that
        // lists other headings for the continuation is checked piece by piece.
        if (c.continuacao.isEmpty()) {
            // the same headings on every page
            EXPECT_EQ(d.paginas[1].texto(1), cabecalho);
        } else {
            for (const QString& h : c.continuacao) EXPECT_TRUE(d.paginas[1].texto(1).contains(h)) << h.toStdString();
        }
        // The size is read from the first piece of the first item's line, not from the headings,
        // which may be set differently.
        const int primeira = linhaQueComeca(p, "0: 1 ");
        EXPECT_EQ(p.linha(primeira).front().fonte.tamanho, c.corpo);
        const QStringList todas = linhas(p);
        for (const QString& l : c.linhasPagina) EXPECT_TRUE(todas.contains(l)) << l.toStdString();
    }
}

// A grouped grid of those headings with one group of those cells (by heading) and a second
// group without quantity.
void preencherAgrupada(ModeloGrade& g, const std::vector<receiving::ColunaPendencia>& colunas,
                       const std::map<QString, QString>& celulas)
{
    g.setCols(static_cast<int>(colunas.size()));
    // The heading row and two groups.
    g.setRows(3);
    for (size_t c = 0; c < colunas.size(); ++c) {
        const QString titulo = QString::fromUtf8(colunas[c].titulo);
        g.setTextMatrix(0, static_cast<int>(c), titulo);
        const auto v = celulas.find(titulo);
        // A heading without an entry leaves its cell empty, and an entry without a heading is
        // ignored. One set of cells can therefore serve grids with different columns.
        if (v != celulas.end()) g.setTextMatrix(1, static_cast<int>(c), v->second);
    }
    // Column 0 is the group's number and column 1 its quantity, whatever the grouping. They are
    // written after the loop so that the cells passed in cannot replace them. Group 2 gets a
    // number but no quantity, which is what must keep it off the paper.
    g.setTextMatrix(1, 0, "1");
    g.setTextMatrix(1, 1, "2");
    g.setTextMatrix(2, 0, "2");
}

// One printout covers the summed lists; the grouping key decides which of its inner layouts is
// used, and with it the columns and the document number in the footer. The cases run through keys
// and grids and compare the printed group line as a whole.
TEST_F(ImpressosDerec, TheSummedListByItsGroupingKey)
{
    using receiving::Agrupamentos;
    // More cells than any single grouping shows; preencherAgrupada takes those its grid has a
    // heading for.
    const std::map<QString, QString> GRUPO{{"DESCRICAO PRODUTO", "FONTE X"},
                                           {"PN CLIENTE", "PN-502"},
                                           {"STATUS DO PROCESSO", "AGUARDANDO NF"},
                                           {"NOTA ENTRADA", NOTA_4711},
                                           {"SETOR", "TRIAGEM"},
                                           {QStringLiteral("SITUAÇÃO DO ITEM"), "PENDENTE"},
                                           {"CCSP", "5"},
                                           {"UF", "SP"},
                                           {"FILIAL", "FILIAL PENDENTE SA"},
                                           {"EQUIPAMENTO-COMODITY", "NOTEBOOK"},
                                           {"DATA", "01/03/2024"}};
    Agrupamentos produtoStatus;
    produtoStatus.PRODUTO = produtoStatus.STATUS = true;
    // Copied after PRODUTO and STATUS were set, so it starts with both and only NOTA is added.
    Agrupamentos produtoNotaStatus = produtoStatus;
    produtoNotaStatus.NOTA = true;
    Agrupamentos dataEqp;
    dataEqp.DATA = dataEqp.EQP = true;
    struct Caso {
        const char* chave;
        // Both sources matter, because the operator can print after a search or after the
        // statistics, and the two may order their columns differently. The printout has to find
        // its cells by heading in either.
        std::vector<receiving::ColunaPendencia> grade;  // the search's or the statistics' layout
        Controles controles;
        QString documento;                                        // empty: the document ends after the first rule
        QString linha;                                            // the group's printed line
        QString nota = NOTA_4711;                                 // the note cell
        std::map<QString, QString> celulas = {};                 // the group's other cells that differ
    };
    // The key "+PRODUTO+NOTA+STATUS" comes once with each kind of grid and must print the same
    // line. The key "+PRODUTO+NOTA" depends on the party too: with "MATRIZ + FILIAL" document 0109
    // prints state and branch, otherwise 0101 prints the note in full.
    const std::vector<Caso> casos{
        {"+PRODUTO+STATUS",
         receiving::COLUNAS_SINTETICAS(produtoStatus, false),
         {},
         "0098-RDPDFISCALRSA1",
         "0:1 | 6:FONTE X | 60:PN-502 | 80:2 | 88:AGUARDANDO NF"},
        {"+PRODUTO+NOTA+STATUS",
         receiving::COLUNAS_SINTETICAS(produtoNotaStatus, false),
         {},
         "0100-RDPDFISCALRSA3",
         "0:1 | 6:FONTE X | 55:PN-502 | 75:2 | 83:000004711… | 95:AGUARDANDO NF"},
        {"+PRODUTO+NOTA+STATUS",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+NOTA+STATUS", false),
         {},
         "0100-RDPDFISCALRSA3",
         "0:1 | 6:FONTE X | 55:PN-502 | 75:2 | 83:000004711… | 95:AGUARDANDO NF"},
        {"+PRODUTO+NOTA",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+NOTA", true),
         {{"LBLTIPOCST_RS", "MATRIZ + FILIAL"}},
         "0109-RDPDFISCALRSAB",
         "0:1 | 10:FONTE X | 110:PN-502 | 145:2 | 155:000004711 | 170:SP | 180:FILIAL PENDENTE SA",
         receiving::NOTA_ENTRADA(Valor(4711), Valor(QDate(2024, 3, 1)), true)},
        // a branch's name as the last column: whole where the page holds it, else cut at its
        // edge with the cut marked (it ran off the page)
        {"+PRODUTO+NOTA",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+NOTA", true),
         {{"LBLTIPOCST_RS", "MATRIZ + FILIAL"}},
         "0109-RDPDFISCALRSAB",
         QStringLiteral("0:1 | 10:FONTE X | 110:PN-502 | 145:2 | 155:000004711 | 170:SP | 180:FILIAL PENDENTE "
                        "SERVIÇOS DE CA…"),
         receiving::NOTA_ENTRADA(Valor(4711), Valor(QDate(2024, 3, 1)), true),
         {{"FILIAL", QStringLiteral("FILIAL PENDENTE SERVIÇOS DE CAMPINAS LTDA")}}},
        {"+PRODUTO+NOTA",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+NOTA", false),
         {},
         "0101-RDPDFISCALRSA4",
         "0:1 | 10:FONTE X | 140:PN-502 | 180:2 | 190:000004711 - 01/03/2024"},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+SETOR+SITITEM+CCSP+STATUS", false),
         {},
         "0107-RDPDFISCALRSAA",
         "0:1 | 10:FONTE X | 130:PN-502 | 160:2 | 170:TRIAGEM | 180:PENDENTE | 198:5 | 205:AGU…"},
        // the item's situation as the last column: as far as the page's edge (it was cut to 12)
        {"+PRODUTO+SITITEM",
         receiving::COLUNAS_ESTATISTICA("+PRODUTO+SITITEM", false),
         {},
         "0104-RDPDFISCALRSA7",
         "0:1 | 10:FONTE X | 130:PN-502 | 185:2 | 195:SEM REPARO TEC",
         NOTA_4711,
         {{QStringLiteral("SITUAÇÃO DO ITEM"), "SEM REPARO TEC"}}},
        {"+DATA+EQP",
         receiving::COLUNAS_SINTETICAS(dataEqp, false),
         {},
         "0104-RDPDFISCALRSA7",
         "0:01/03/2024 | 15:NOTEBOOK | 100:2"},
        {"+DATA", receiving::COLUNAS_SINTETICAS(Agrupamentos{true}, false), {}, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        ModeloGrade g;
        // Filled in three steps, each over the one before: the common group, the case's note, then
        // the cells in which the case differs. The case's own cells have the last word.
        std::map<QString, QString> celulas = GRUPO;
        celulas["NOTA ENTRADA"] = c.nota;
        for (const auto& [titulo, valor] : c.celulas) celulas[titulo] = valor;
        preencherAgrupada(g, c.grade, celulas);
        Controles controles = c.controles;
        // The key is passed as a control, separately from the grid. Key and grid columns have to
        // belong together, or the layout looks for headings the grid does not have.
        controles["CHAVE_AGRUPAMENTO"] = c.chave;
        controles["LBLQTDE_REG"] = "Qtde Total de Registros >> 2";
        const auto& d = imprimir("RELATORIO_PDCIAFISCAL_RS_SINTETICO", controles, g);
        ASSERT_EQ(d.paginas.size(), 1u);
        const auto& p = d.paginas[0];
        const QStringList l = linhas(p);
        // The anchor for the offsets below: the selection line, the counts at +1, the first rule
        // at +2 and the first group at +5.
        const int selecao = linhaQueComeca(p, "0:PDC01");
        ASSERT_GT(selecao, 0);
        EXPECT_EQ(l[selecao],
                  QStringLiteral("0:PDC01-PENDENCIA FISCAL DE SERVIÇO    Relatorio Sintético .: PADRÃO-GERAL"
                                 "      Agrupado por .:%1 - Ordenadas Por .: TEMPO   ")
                      .arg(c.chave));
        // The two counts are one printed piece, held apart by 207 blanks, and not two pieces at
        // their own columns as in the item lists.
        EXPECT_EQ(l[selecao + 1],
                  "0:Qtde Total de Registros >> 2" + QString(207, ' ') + "Foram selecionados >> 3 Items");
        EXPECT_TRUE(l[selecao + 2].startsWith("1:-.--.-"));
        // The line count equals the rule's index plus one, so neither headings nor a footer may
        // follow it.
        if (c.documento.isEmpty()) {
            // no layout: nothing after the first rule
            EXPECT_EQ(p.linhas(), selecao + 3);
            continue;
        }
        // Compared in full, so an extra cell, a lost cut mark or a column moved by one fails here.
        EXPECT_EQ(l[selecao + 5], c.linha);
        // the group without quantity is not printed
        EXPECT_TRUE(l[selecao + 6].isEmpty() || !l[selecao + 6].startsWith("0:2")) << l[selecao + 6].toStdString();
        EXPECT_TRUE(rodape(p).startsWith("0:" + c.documento + " |")) << rodape(p).toStdString();
    }
}

namespace {

// Prints by way of the screen: filters are entered, the search fills the grid, and the print
// button picks the layout from the filters in use. These tests check that choice and the data that
// reach the paper; the layouts' details are checked above without the screen.
class ImpressaoTelaDerec : public tela_relatorios_derec::Fixture {
protected:
    void SetUp() override
    {
        tela_relatorios_derec::Fixture::SetUp();
        impressoras.instalar({"LASER"});
    }
    // Chooses a product by its part number: opens the tab that holds the field, types the number
    // and sends key 13. The tests type it in lower case and still find the product, whose part
    // number prints in capitals.
    static void produto(DEREC_FRMRELATORIOS& t, const char* pn)
    {
        escolherAba(t, "TABGERAL", 2);
        digitar(t, "TXTPNCLIENTE", pn);
        suporte::teclar(t, "TXTPNCLIENTE", 13);
    }
    // The inbound list summed by the groupings ticked, searched (each item one piece).
    DEREC_FRMRELATORIOS& somadaPesquisada(std::initializer_list<const char*> agrupamentos)
    {
        // Groups without a quantity are not printed, so the items must have one before the search
        // sums them. Run after the search, this would leave the grid as it was.
        suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = 1");
        DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA FISCAL ENTRADA"));
        clicar(t, "OPTSINTETICO");
        for (const char* caixa : agrupamentos) clicar(t, caixa);
        t.ATUALIZAR_PESQUISA();
        clicar(t, "BTPESQUISAR");
        return t;
    }
    // One copy printed through the screen: its document.
    const ImpressorasTeste::Documento& imprimir(DEREC_FRMRELATORIOS& t)
    {
        const size_t antes = impressoras.documentos().size();
        // The dialog's answer and the expected message are set up before the click, because the
        // click runs the whole print, dialog and message included, before it returns.
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(SUCESSO);
        clicar(t, "BTIMPRIMIR");
        // Counts the documents as in the fixture without the screen: a print that was refused must
        // not pass off the previous document as its own.
        if (impressoras.documentos().size() != antes + 1) throw std::logic_error("no document");
        return impressoras.ultimo();
    }
};

}  // namespace

TEST_F(ImpressaoTelaDerec, TheGeneralListOfAProduct)
{
    DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA GERAL"));
    produto(t, "pn-501");
    clicar(t, "BTPESQUISAR");
    const auto& d = imprimir(t);
    // The screen keeps the name of the layout it chose, which lets a test check the choice apart
    // from what was printed. Several layouts share a footer, so the footer alone would not tell
    // them apart.
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCALGERAL");
    ASSERT_EQ(d.paginas.size(), 1u);
    const auto& p = d.paginas[0];
    EXPECT_EQ(p.formato.orientacao, impressao::PAISAGEM);
    EXPECT_EQ(p.formato.papel, impressao::PAPEL_A4);
    const QStringList l = linhas(p);
    // Code and name were not typed: the screen looked them up from the part number and the
    // printout reads them from its labels.
    EXPECT_TRUE(l.contains("1:PRODUTO .:7181-PLACA PENDENTE")) << l.join("\n").toStdString();
    EXPECT_TRUE(
        l.contains(QStringLiteral("0:PDC01-PENDENCIA FISCAL DE SERVIÇO    Relatorio .: PADRÃO-+PRODUTO - "
                                  "Ordenadas Por .: TEMPO | 175:Foram selecionados >> 1 Items")));
    EXPECT_NE(linhaQueComeca(p, "0:Item | 6:OS | 15:Razão Social |"), -1);
    EXPECT_TRUE(linhaDoItem(p, 1).startsWith("0: 1  | 6:007181 | 15:CLIENTE PENDENTE LTDA | 66:PN-501"));
    EXPECT_TRUE(rodape(p).startsWith("0:PDCIAFISCALRS |"));
    // The print button disappears after a print. A further print needs the grid filled again,
    // which is why the tests below search or call up the statistics before each one.
    EXPECT_FALSE(t.visivel("BTIMPRIMIR"));
}

TEST_F(ImpressaoTelaDerec, TheRepairAndInboundListsByTheFiltersInUse)
{
    // the repair list without a filter
    DEREC_FRMRELATORIOS& r = relatorio(QStringLiteral("PENDENCIA DE REPARO"));
    clicar(r, "BTPESQUISAR");
    const auto& reparo = imprimir(r);
    // No filter is set, so the repair list falls to its general layout and not to one by party,
    // note or product.
    EXPECT_EQ(r.ultimaImpressao, "RELATORIO_PDCIAREPARO");
    EXPECT_TRUE(rodape(reparo.paginas[0]).startsWith("0:0057-RDPDREPARO |"));
    EXPECT_TRUE(linhaDoItem(reparo.paginas[0], 1).startsWith("0: 1  | 9:007181 | 18:PLACA PENDENTE"));

    // the inbound list of a headquarters with its branches: by party
    suporte::executar("UPDATE fiscal_lfrelretorno SET CCSP = 5 WHERE IDRNF IN (7186, 7187)");
    DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    escolherTexto(t, "CMBRAZAOSOCIAL", "MATRIZ PENDENTE SA");
    t.LBLTIPOCST_RS->setText("MATRIZ + FILIAL");  // as the branch picker writes it back
    clicar(t, "BTPESQUISAR");
    const auto& rs = imprimir(t);
    // A party with its branches included still counts as a selection by party; the branches do not
    // lead to a layout of their own here.
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RS");
    const auto& p = rs.paginas[0];
    EXPECT_TRUE(titulos(p).value(0).startsWith("RAZAO SOCIAL .:"));
    const QString cabecalho = p.texto(linhaQueComeca(p, "0:Item |"));
    EXPECT_TRUE(cabecalho.contains("| 136:CCSP | 143:SETOR | 153:OCC |")) << cabecalho.toStdString();
    // The 5 is the CCSP written to the two items above, so this cell proves that the value travels
    // from the table through the search to the paper.
    EXPECT_TRUE(linhaDoItem(p, 1).contains("| 138:5 |")) << linhaDoItem(p, 1).toStdString();
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBRELATORIO", "EQUIPAMENTO");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    const auto& eqp = imprimir(t);
    // The same layout name as before, but the column at 153 now carries the equipment: the
    // screen's CMBRELATORIO reaches the layout through the reader.
    EXPECT_TRUE(eqp.paginas[0].texto(linhaQueComeca(eqp.paginas[0], "0:Item |")).contains("| 153:EQUIPAMENTO |"));

    // party and own document 123 with its date
    clicar(t, "BTCANCELAR");
    DEREC_FRMRELATORIOS& n = relatorio(QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    escolherTexto(n, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA");
    escolherAba(n, "TABGERAL", 3);
    digitar(n, "TXTDOCFISCAL", "123");
    sairDoCampo(n);
    n.MSKDTDOCFISCAL->setTextValue("05/03/2024");
    escolherAba(n, "TABGERAL", 0);
    escolherTexto(n, "CMBRELATORIO", QStringLiteral("PADRÃO"));
    n.ATUALIZAR_PESQUISA();
    clicar(n, "BTPESQUISAR");
    const auto& rsnf = imprimir(n);
    // Two filters together, party and note, lead to the layout for that pair and not to the one by
    // party.
    EXPECT_EQ(n.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RSNF");
    EXPECT_EQ(titulos(rsnf.paginas[0]).value(1), "NOTA FISCAL .:123-05/03/2024");
}

TEST_F(ImpressaoTelaDerec, TheSummedGeneralListPrintsItsGroups)
{
    // Without quantities the group would be skipped, as in a summed inbound list.
    suporte::executar("UPDATE fiscal_lfrelretorno SET QTDE = 1");
    DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA GERAL"));
    produto(t, "pn-502");
    escolherAba(t, "TABGERAL", 0);
    clicar(t, "OPTSINTETICO");
    clicar(t, "CHKAGRP_STATUS");
    clicar(t, "BTPESQUISAR");
    // Checked before printing, so that a search without a result fails here and not later as a
    // missing document.
    ASSERT_TRUE(t.visivel("BTIMPRIMIR"));
    const auto& d = imprimir(t);
    // The general layout serves the summed grid as well. It prints a row when column 1 is filled,
    // and that column holds the order number in the item list but the quantity in a summed one.
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCALGERAL");
    // the group prints by its quantity; the columns the summed grid lacks print empty
    EXPECT_EQ(linhaDoItem(d.paginas[0], 1), "0: 1 ");
    EXPECT_TRUE(rodape(d.paginas[0]).endsWith(" 1 "));
}

TEST_F(ImpressaoTelaDerec, TheFurtherListsThroughTheDispatch)
{
    // The filter by party, shared by the first part and by two of the cases below.
    const auto parte = [](DEREC_FRMRELATORIOS& t) { escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE PENDENTE LTDA"); };

    // the general outbound list of a party's own document: the entry data the search left
    DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA GERAL"));
    parte(t);
    escolherTexto(t, "CMBRELATORIO", "SAIDA");
    escolherAba(t, "TABGERAL", 3);
    digitar(t, "TXTDOCFISCAL", "123");
    sairDoCampo(t);
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    // The title checked below is built from these labels. If the search had left them empty, both
    // sides would be equally empty and the comparison would prove little.
    ASSERT_FALSE(t.LBLDT_NFE->text().isEmpty());
    const auto& d = imprimir(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RSNF_SAIDA");
    const auto& p = d.paginas[0];
    // The expected title takes its values from the labels at the time of the check, so the test
    // does not repeat the entry data of the test tables.
    EXPECT_EQ(titulos(p).value(1), "NOTA FISCAL .:123-" + t.LBLDT_NFE->text() + " - PRNFE->" + t.LBLPRNFE->text() +
                                       " RMR -> " + t.LBLRMR->text());
    EXPECT_TRUE(p.texto(linhaQueComeca(p, "0:Item |")).endsWith("160:NOTA FISCAL | 182:ENTRADA | 194:SAIDA | 208:SLA"));
    EXPECT_TRUE(rodape(p).startsWith("0:0051-RDPDFISCALRSNF |"));
    escolherAba(t, "TABGERAL", 3);
    // The document number is cleared by hand before the form is cancelled, so that it cannot
    // narrow the searches of the cases that follow.
    t.TXTDOCFISCAL->clear();
    clicar(t, "BTCANCELAR");

    // One path through the screen: which list, which filters, and the layout and footer that must
    // result.
    struct Caso {
        const char* relatorio;
        // Sets the filters on the screen already opened for the list; the loop then refreshes the
        // query, searches and prints.
        std::function<void(DEREC_FRMRELATORIOS&)> filtros;
        const char* impresso;
        const char* documento;
        const char* celula;  // a cell of the first printed row ("column:text")
    };
    // The first case sets no filter. The inbound list has no general layout for that and prints on
    // RELATORIO_PDCIAFISCAL_NFOCC, unlike the repair list, which has one of its own.
    const std::vector<Caso> casos{
        {"PENDENCIA FISCAL ENTRADA", [](DEREC_FRMRELATORIOS&) {}, "RELATORIO_PDCIAFISCAL_NFOCC", "0054-RDPDFISCALNF",
         "70:CLIENTE PENDENTE LTDA"},
        {"PENDENCIA DE REPARO", parte, "RELATORIO_PDCIAREPARO_RS", "0058-RDPDREPARORS", "9:007181"},
        {"PENDENCIA FISCAL SAIDA", parte, "RELATORIO_PDCIAFISCALSAIDA_RS", "0050-RDPDFISCAL", "123:000004711…"},
        {"PENDENCIA FISCAL SAIDA", [](DEREC_FRMRELATORIOS& t) { produto(t, "pn-502"); },
         "RELATORIO_PDCIAFISCALSAIDA_PROD", "0056-RDPDFISCALPROD", "124:CLIENTE PENDENTE LTDA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        DEREC_FRMRELATORIOS& r = relatorio(QString::fromUtf8(c.relatorio));
        c.filtros(r);
        r.ATUALIZAR_PESQUISA();
        clicar(r, "BTPESQUISAR");
        const auto& d = imprimir(r);
        EXPECT_EQ(r.ultimaImpressao, c.impresso);
        const auto& p = d.paginas[0];
        EXPECT_TRUE(rodape(p).startsWith(QStringLiteral("0:%1 |").arg(c.documento))) << rodape(p).toStdString();
        // The separator after the cell means that it must not be the last one of its line; choose
        // an inner column when adding a case.
        EXPECT_TRUE(p.texto(linhaQueComeca(p, "0: 1 ")).contains(QString::fromUtf8(c.celula) + " |"))
            << p.texto(linhaQueComeca(p, "0: 1 ")).toStdString();
        // Each case ends by cancelling, so that its filters do not carry over to the next one.
        clicar(r, "BTCANCELAR");
    }
}

TEST_F(ImpressaoTelaDerec, TheSummedInboundListAfterTheSearchAndAfterTheStatistics)
{
    DEREC_FRMRELATORIOS& t = somadaPesquisada({"CHKAGRP_PRODUTO", "CHKAGRP_STATUS"});
    // one line per group, its status found by the grid's heading in both grids
    const auto grupos = [&](const ImpressorasTeste::Pagina& p) {
        // Looked up anew on each call, because the statistics refill the same grid and may place
        // the columns elsewhere.
        const int status = t.GRIDDADOS->ColunaDoTitulo("STATUS DO PROCESSO");
        const int nome = t.GRIDDADOS->ColunaDoTitulo("DESCRICAO PRODUTO");
        EXPECT_GE(status, 0);
        for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
            // The group's number in column 0 links a grid row to its printed line; both carry the
            // same number in front.
            const QString linha = p.texto(linhaQueComeca(p, "0:" + t.GRIDDADOS->TextMatrix(r, 0) + " |"));
            EXPECT_TRUE(linha.contains("6:" + t.GRIDDADOS->TextMatrix(r, nome).left(35))) << linha.toStdString();
            const QString sps = t.GRIDDADOS->TextMatrix(r, status);
            // The status is the last column, so the line must end in it. For a group without a
            // status only the name is checked.
            if (!sps.isEmpty()) {
                EXPECT_TRUE(linha.endsWith("88:" + sps)) << linha.toStdString();
            }
        }
    };
    const auto& busca = imprimir(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RS_SINTETICO");
    const auto& p = busca.paginas[0];
    EXPECT_TRUE(
        linhas(p).contains(QStringLiteral("0:PDC01-PENDENCIA FISCAL DE SERVIÇO    Relatorio Sintético .: PADRÃO-GERAL"
                                          "      Agrupado por .:+PRODUTO+STATUS - Ordenadas Por .: TEMPO   ")));
    EXPECT_TRUE(rodape(p).startsWith("0:0098-RDPDFISCALRSA1 |"));
    grupos(p);

    // The statistics replace the grid's content with their own columns, and the print that follows
    // must give the same layout and the same groups as after the search.
    clicar(t, "BTESTATISTICA");
    const auto& estatistica = imprimir(t);
    EXPECT_TRUE(rodape(estatistica.paginas[0]).startsWith("0:0098-RDPDFISCALRSA1 |"));
    grupos(estatistica.paginas[0]);

    // the date alone has no layout: the document stops after its first rule
    escolherAba(t, "TABGERAL", 8);
    // The boxes for product and status were ticked at the start, so this second click unticks them
    // and leaves the date as the one grouping.
    clicar(t, "CHKAGRP_PRODUTO");
    clicar(t, "CHKAGRP_STATUS");
    clicar(t, "CHKAGRP_DATA");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    const auto& data = imprimir(t);
    // No footer, no headings and the rule as last line: the document is still made and the success
    // message still comes, since imprimir expects both.
    EXPECT_EQ(rodape(data.paginas[0]), QString());
    EXPECT_EQ(linhaQueComeca(data.paginas[0], "0:Item"), -1);
    EXPECT_TRUE(linhas(data.paginas[0]).last().startsWith("1:-.--.-"));
}

TEST_F(ImpressaoTelaDerec, TheSummedListByNotePrintsTheNoteAsTheGroupsGridHoldsIt)
{
    DEREC_FRMRELATORIOS& t = somadaPesquisada({"CHKAGRP_PRODUTO", "CHKAGRP_NOTAENTRADA", "CHKAGRP_STATUS"});
    // the groups' grid holds each note as the item list does: nine digits, " - " and its date
    const int nota = t.GRIDDADOS->ColunaDoTitulo("NOTA ENTRADA");
    // An ASSERT, because the column number is used below to read the grid.
    ASSERT_GE(nota, 0);
    QStringList notas;
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) notas << t.GRIDDADOS->TextMatrix(r, nota);
    EXPECT_TRUE(notas.contains("000004711 - 01/03/2024")) << notas.join(", ").toStdString();
    // the printout cuts it to the note's number under "NF.Entrada"
    const auto& d = imprimir(t);
    EXPECT_EQ(t.ultimaImpressao, "RELATORIO_PDCIAFISCAL_RS_SINTETICO");
    const auto& p = d.paginas[0];
    EXPECT_TRUE(rodape(p).startsWith("0:0100-RDPDFISCALRSA3 |")) << rodape(p).toStdString();
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r) {
        const QString linha = p.texto(linhaQueComeca(p, "0:" + t.GRIDDADOS->TextMatrix(r, 0) + " |"));
        // The first nine characters are the note's number; the cell must show them whole and then
        // the mark, so the cut falls between number and date and never inside the number.
        EXPECT_TRUE(linha.contains("| 83:" + t.GRIDDADOS->TextMatrix(r, nota).left(9) + QStringLiteral("… |")))
            << linha.toStdString();
    }
    // by product and note alone: the note printed whole
    escolherAba(t, "TABGERAL", 8);
    // The second click takes the status out of the grouping. The key becomes product and note,
    // which selects the layout whose note column is wide enough for number and date.
    clicar(t, "CHKAGRP_STATUS");
    t.ATUALIZAR_PESQUISA();
    clicar(t, "BTPESQUISAR");
    const auto& inteira = imprimir(t);
    const auto& q = inteira.paginas[0];
    EXPECT_TRUE(rodape(q).startsWith("0:0101-RDPDFISCALRSA4 |")) << rodape(q).toStdString();
    // filter keeps the lines that contain the text, so it is enough that one group prints this
    // note in full.
    EXPECT_NE(linhas(q).filter(QStringLiteral("| 190:000004711 - 01/03/2024")).size(), 0)
        << linhas(q).join("\n").toStdString();
}

TEST_F(ImpressaoTelaDerec, APrinterFailureGoesToTheErrorReportUnderThePrintoutsCodeAndName)
{
    DEREC_FRMRELATORIOS& t = relatorio(QStringLiteral("PENDENCIA DE REPARO"));
    clicar(t, "BTPESQUISAR");
    // more rows than one page holds: the page break meets the failing printer
    for (int r = 0; r < 40; ++r) {
        // Adds 40 rows to what the search found, two more than the 38 this layout holds on a page.
        // Each gets an order number in column 1, because a row without one is not printed.
        t.GRIDDADOS->setRows(t.GRIDDADOS->Rows() + 1);
        t.GRIDDADOS->setTextMatrix(t.GRIDDADOS->Rows() - 1, 1, QString::number(9000 + r));
    }
    // Installed before the print, so that the failure reaches the error report with its code and
    // the printout's name.
    core::INSTALAR_RELATORIO_ERROS();
    impressoras.falharNovaPagina();
    // The dialog is answered here and not through imprimir, since imprimir expects the success
    // message and this print never gets that far.
    impressoras.responderDialogo("LASER", 1);
    mensagens.esperarRelatorioErro(1, "D-0147-00083", "RELATORIO_PDCIAREPARO");
    // Reporting the error ends the program, which shows in a test as this exception; it must pass
    // out of the click and not be swallowed on the way.
    EXPECT_THROW(clicar(t, "BTIMPRIMIR"), plataforma::ProgramaEncerrado);
    // what was printed is handed over
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    // One page with its footer: the footer is written before the new page is asked for, so the
    // page that was finished stays complete when the break fails.
    EXPECT_EQ(impressoras.ultimo().paginas.size(), 1u);
    EXPECT_TRUE(rodape(impressoras.ultimo().paginas[0]).startsWith("0:0057-RDPDREPARO |"));
}
