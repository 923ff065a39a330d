/*
 * Prints the documentation lists on landscape A4 from a filled grid and a selection.
 * CODIGO_AGRUPAMENTO_DOC turns the selection into a grouping code, LISTA_DA_SELECAO picks the list
 * kind by that code, and IMPRIMIR_LISTA_DOC fetches the kind's layout and runs Lista over the
 * grid. A layout is plain data (heading functions, sizes, line limit, footer texts, columns tied
 * to grid columns), so a list is changed in its table, not in the printing code. Everything draws
 * on the one current printer and measures in its current font, so the font must be set before
 * cells are fitted.
 */
#include "impressos_documentacao.h"
#include "folhas.h"

#include "codigos.h"
#include "comum.h"

#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/impressao.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace desk {

namespace {

const QString VERSAO = QStringLiteral("1.01");
const QString NORMAL = QStringLiteral("NORMAL");
const QString REGRA = QStringLiteral("-.-");

// How a column prints its cell.
enum class Forma {
    Texto,        // the cell, cut to `corte` characters when given
    SeisDigitos,  // a caption of digits only zero-filled to six digits, any other as it is
    PseNome,      // the process number, "-" and its caption
};

// One printed column. `titulo` is a bare pointer and must outlive the layout; the tables here pass
// string literals. A `corte` of 0 means no cut by count, though naPagina still stops the cell by
// width.
struct Coluna {
    int tab;
    const char* titulo;
    int grade;  // the grid column
    int corte = 0;
    Forma forma = Forma::Texto;
};

using LinhaCabecalho = std::optional<QString> (*)(const SelecaoDocumentacao&);

// Filled by position in the tables below, so a new member belongs at the end with a default, as
// legendaFormularios has.
struct Leiaute {
    std::vector<LinhaCabecalho> cabecalhos;  // the heading lines at 14 points
    double tamanhoTitulo;                    // the title line's size
    double tamanhoCorpo;   // the column block's and the rows' size (smaller where the page cannot hold the columns)
    long long limite;      // the line count past which a page breaks
    QString rodapeQuebra;  // the footer's text at a page break
    QString rodapeFinal;   // the closing footer's text
    // In rising `tab` order: a tab behind the print position would go to the line below.
    std::vector<Coluna> colunas;
    bool legendaFormularios = false;
};

// The test is on the combo, not on the code label joined to it; an empty combo drops the whole
// line, caption included.
std::optional<QString> seMostra(const QString& combo, const QString& texto)
{
    if (combo.isEmpty()) return std::nullopt;
    return texto;
}

// the heading lines: a code joined with its name, or the name alone
std::optional<QString> assuntoJunto(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBDOC_AST, u("ASSUNTO .:") + s.LBLLAST + u("-") + s.CMBDOC_AST);
}
// No test for an empty combo: lists with this line are chosen by groupings holding TOP, which
// CODIGO_AGRUPAMENTO_DOC gives only when CMBDOC_TOPICO is filled. The same holds for the procedure
// and process lines below.
std::optional<QString> topicoJunto(const SelecaoDocumentacao& s)
{
    return u("TOPICO .:") + s.LBLTOP + u("-") + s.CMBDOC_TOPICO;
}
std::optional<QString> procedimentoJunto(const SelecaoDocumentacao& s)
{
    return u("PROCEDIMENTO .:") + s.LBLPRC + u("-") + s.CMBDOC_PROCEDIMENTO;
}
std::optional<QString> processoJunto(const SelecaoDocumentacao& s)
{
    return u("PROCESSO .:") + s.LBLPSE_CSTA + u("-") + s.CMBPROCESSOS;
}
std::optional<QString> moduloJunto(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBMODULOMERIDANO, u("MODULO .:") + s.LBLCODCMS + u("-") + s.CMBMODULOMERIDANO);
}
// Shares the code label with moduloJunto but tests and prints the combo CMBMODULO_CFS.
std::optional<QString> moduloFormulariosJunto(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBMODULO_CFS, u("MODULO .:") + s.LBLCODCMS + u("-") + s.CMBMODULO_CFS);
}
std::optional<QString> assuntoSo(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBDOC_AST, u("ASSUNTO .:") + s.CMBDOC_AST);
}
std::optional<QString> moduloSo(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBMODULOMERIDANO, u("MODULO .:") + s.CMBMODULOMERIDANO);
}
std::optional<QString> formularioSo(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBFORMULARIO, u("FORMULARIO .:") + s.CMBFORMULARIO);
}
std::optional<QString> statusSo(const SelecaoDocumentacao& s)
{
    return seMostra(s.CMBSTATUS_PROCESSO, u("STATUS DO PROCESSO .:") + s.CMBSTATUS_PROCESSO);
}
// Prints even with an empty combo, unlike statusSo: its list is chosen by a grouping that looks at
// LBLSTATUS_PSE, not at this combo.
std::optional<QString> statusCurto(const SelecaoDocumentacao& s)
{
    return u("STATUS PSE .:") + s.CMBSTATUS_PROCESSO;
}

// Must match the text CODIGO_AGRUPAMENTO_DOC builds, leading plus included: CMS gets its plus even
// when no subject comes before it.
const QString CODIGO_MODULO_STATUS = QStringLiteral("+CMS+SPSE");

// The two page forms of the lists of the tree's levels, both with the footer "RELPSE": the body
// at 8 points and 55 lines a page, and at 6 points and 72 lines a page.
Leiaute emOito(std::vector<LinhaCabecalho> cabecalhos, std::vector<Coluna> colunas)
{
    return {std::move(cabecalhos), 8, 8, 55, u("RELPSE"), u("RELPSE"), std::move(colunas)};
}
Leiaute emSeis(std::vector<LinhaCabecalho> cabecalhos, std::vector<Coluna> colunas)
{
    return {std::move(cabecalhos), 6, 6, 72, u("RELPSE"), u("RELPSE"), std::move(colunas)};
}

// `agrupamento` matters to Geral alone, which has two layouts. The `grade` numbers depend on the
// grid given: its column 0 goes under CFS in Formularios and under PSE in the other lists that
// print it, so a change to a grid's columns must be followed here.
Leiaute leiaute(ListaDoc lista, const QString& agrupamento)
{
    const std::vector<LinhaCabecalho> gerais{assuntoSo, moduloSo, formularioSo, statusSo};
    // the lists of one subject and of one module share their columns but the one at 195
    const auto assuntoOuModulo = [](const char* titulo195, int grade195) {
        // The list of one subject shows the module at 195 and the list of one module shows the
        // subject there, as each already has its own fixed value in the heading.
        return std::vector<Coluna>{
            {0, "PSE", 0},     {8, "PROCESSO", 1, 49}, {90, "PRC", 2},       {98, "PROCEDIMENTO", 3, 49},
            {170, "TOP", 4},   {176, "CFS", 8},        {182, "REVISAO", 10}, {195, titulo195, grade195},
            {200, "SPSE", 15}, {275, "DSIC", 14}};
    };
    switch (lista) {
        case ListaDoc::Geral:
            // The one layout whose footer text at a page break differs from the closing one.
            if (agrupamento == CODIGO_MODULO_STATUS)
                return {gerais,
                        8,
                        6,
                        72,
                        u("CSTAPRC"),
                        u("PDCIAFISCALRS"),
                        {{0, "PSE", 0},
                         {6, "PROCESSO", 1, 0, Forma::SeisDigitos},
                         {86, "PRC", 2},
                         {92, "PROCEDIMENTO", 3, 60},
                         {172, "TOP", 4},
                         {180, "AST", 6},
                         {188, "CFS", 8, 9},
                         {196, "FORMULARIO", 9, 30},
                         {260, "REVISAO", 10, 10},
                         {275, "DSIC", 14}}};
            // the last block: one line per row, module, its name, the status code and its text
            return {gerais,
                    8,
                    8,
                    55,
                    u("PDCIAFISCALRS"),
                    u("PDCIAFISCALRS"),
                    {{0, "PSE", 0},
                     {6, "PROCESSO", 1, 0, Forma::SeisDigitos},
                     {46, "PRC", 2},
                     {52, "PROCEDIMENTO", 3, 25},
                     {92, "TOP", 4},
                     {98, "TOPICO", 5},
                     {138, "AST", 6},
                     {144, "ASSUNTO", 7, 10},
                     {184, "CFS", 8, 9},
                     {190, "FORMULARIO", 9},
                     {200, "REVISAO", 10, 7},
                     {205, "CMS", 11},
                     {210, "MODULO", 12, 15},
                     {226, "SPSE", 13, 5},
                     {232, "STATUS PROCESSO", 15, 20}}};
        case ListaDoc::Assunto:
            return emSeis({assuntoJunto, moduloJunto}, assuntoOuModulo("CMS", 11));
        case ListaDoc::Modulo:
            return emSeis({moduloJunto}, assuntoOuModulo("AST", 6));
        case ListaDoc::AssuntoTopico:
            return emOito({assuntoJunto, topicoJunto}, {{0, "PSE", 0},
                                                        {7, "PROCESSO", 1, 60},
                                                        {68, "PRC", 2},
                                                        {76, "PROCEDIMENTO", 3, 60},
                                                        {136, "CFS", 8},
                                                        {142, "REVISAO", 10},
                                                        {154, "CMS", 11},
                                                        {160, "SPSE", 15}});
        case ListaDoc::Procedimento:
            // A level named in the heading leaves the columns: with the procedure fixed, PRC and
            // PROCEDIMENTO are gone and CFS moves up to 86.
            return emOito({assuntoJunto, topicoJunto, procedimentoJunto}, {{0, "PSE", 0},
                                                                           {7, "PROCESSO", 1, 49},
                                                                           {86, "CFS", 8},
                                                                           {92, "REVISAO", 10},
                                                                           {104, "CMS", 11},
                                                                           {110, "SPSE", 15}});
        case ListaDoc::Processo:
            return emOito({assuntoJunto, topicoJunto, procedimentoJunto, processoJunto}, {{0, "CFS", 8},
                                                                                          {7, "FORMULARIO", 9, 49},
                                                                                          {78, "CMS", 11},
                                                                                          {86, "MODULO", 12},
                                                                                          {92, "REVISAO", 10},
                                                                                          {102, "SPSE", 15}});
        case ListaDoc::AssuntoStatus:
            // Process number and name share one cell at 125, which has room up to DSIC at 265.
            return emSeis({assuntoJunto, moduloJunto, statusCurto}, {{0, "CFS", 8},
                                                                     {7, "FORMULARIO", 9, 49},
                                                                     {78, "CMS", 11},
                                                                     {86, "MODULO", 12},
                                                                     {110, "REVISAO", 10},
                                                                     {125, "PSE", 0, 0, Forma::PseNome},
                                                                     {265, "DSIC", 14}});
        case ListaDoc::Formularios:
            // The columns REV18 to REV22 are explained by the legend line that the last member
            // switches on.
            return {{moduloFormulariosJunto},
                    6,
                    6,
                    74,
                    u("RELPSE"),
                    u("RELPSE"),
                    {{0, "CFS", 0},
                     {8, "FORMULARIO", 1, 49},
                     {90, "DT.REVISAO", 2},
                     {105, "NOME FORMULARIO", 3, 49},
                     {170, "CMS", 4},
                     {176, "MODULO", 5},
                     {225, "REV18", 6},
                     {235, "REV19", 7},
                     {245, "REV20", 8},
                     {255, "REV21", 9},
                     {265, "REV22", 10}},
                    true};
    }
    return {};
}

// A cell of the grid, "" for a column the grid does not have.
QString celula(const plataforma::ui::ModeloGrade& g, int linha, int coluna)
{
    // Guards the column only; the caller must keep the row below Rows().
    return coluna < g.Cols() ? g.TextMatrix(linha, coluna) : QString();
}

QString seisDigitos(const QString& t)
{
    // Without this an empty cell would pass the digit test and print as 000000.
    if (t.isEmpty()) return t;
    for (QChar c : t)
        if (!c.isDigit()) return t;
    // Pads but never cuts: "42" gives "000042", while "1234567" keeps its seven digits.
    return t.rightJustified(6, QLatin1Char('0'));
}

// The items of one line with each cell stopped before the next one's column and the last cell
// before the page's right edge: columns past the printable width are kept, never wrapped.
std::vector<Item> naPagina(std::vector<Item> itens)
{
    auto& p = Printer();
    int ultimaTab = -1;
    // The size stands for "no text found", so a line of tabs alone skips the cut below.
    size_t ultimoTexto = itens.size();
    for (size_t i = 0; i < itens.size(); ++i) {
        if (itens[i].tipo() == Item::Tipo::Tab) ultimaTab = itens[i].coluna();
        else ultimoTexto = i;
    }
    if (ultimaTab >= 0 && ultimoTexto < itens.size()) {
        // The last cell has no next tab to bound it, so its room runs to the right edge. With the
        // edge at 280 and the tab at 250, a text 40 wide is cut to 30; a tab past the edge gives a
        // negative room, which becomes 0.
        const double sala = p.ScaleWidth() - p.PosicaoColuna(ultimaTab);
        const QString t = itens[ultimoTexto].texto();
        if (p.TextWidth(t) > sala) itens[ultimoTexto] = Item(services::CORTAR_NA_LARGURA_COM_MARCA(t, std::max(0.0, sala)));
    }
    return services::CELULAS_NA_PAGINA(std::move(itens));
}

// One run of one layout. It holds references, not copies, so the layout, selection, grouping and
// grid must outlive it.
class Lista {
public:
    Lista(const Leiaute& l, const SelecaoDocumentacao& s, const QString& agrupamento,
          const plataforma::ui::ModeloGrade& grade)
        : l_(l), s_(s), agrupamento_(agrupamento), grade_(grade), p_(Printer())
    {
    }

    // The large heading is printed once, on the first page; the pages after a break open with the
    // column block alone.
    void imprimir()
    {
        p_.setPaperSize(plataforma::impressao::PAPEL_A4);
        p_.setOrientation(plataforma::impressao::PAISAGEM);
        p_.setFontName(QStringLiteral("Arial"));
        p_.setFontSize(10);
        pagina_ = 0;
        services::IMPRIMIR_CABECALHO_DATA(core::SESSAO().EMPRESA);
        p_.Print();
        p_.setFontSize(18);
        p_.setFontBold(true);
        const QString estrelas = services::ESTRELAS_NA_PAGINA();
        p_.Print({estrelas});
        p_.Print({Tab(15), s_.CMBSEL});
        p_.Print({estrelas});
        p_.setFontSize(14);
        for (LinhaCabecalho c : l_.cabecalhos)
            if (const std::optional<QString> t = c(s_)) services::IMPRIMIR_LINHA_NA_PAGINA(1, *t);
        p_.setFontName(QStringLiteral("Arial"));
        p_.setFontSize(l_.tamanhoTitulo);
        // Left open so that the selected-items text can follow on the same line from column 175;
        // the bare Print() then ends it.
        p_.Print({Tab(0), s_.CMBSEL + u("    Relatorio .: ") + s_.CMBRELATORIO + u("-") + agrupamento_ +
                              u(" - Ordenadas Por .: ") + s_.CMBORDENAR},
                 Fim::Aberta);
        services::IMPRIMIR_LINHA_NA_PAGINA(175, s_.LBLITENSELECIONADOS, Fim::Aberta);
        p_.Print();
        // Must come before the column block and the rows, since naPagina measures their cells in
        // this font.
        p_.setFontSize(tamanhoNaPagina());
        blocoColunas();
        linhas();
        p_.Print();
        if (l_.legendaFormularios)
            p_.Print({u("REV18-IMPLANTAR REV19-IMPLANTADO REV20-CODIGO ERRO REV21-DOCUMENTAÇÃO REV22-TESTER")});
        // pagina_ counts the breaks, so the last page is one more: after two breaks the footers
        // run 1, 2, 3.
        services::IMPRIMIR_RODAPE(l_.rodapeFinal, VERSAO, NORMAL, pagina_ + 1);
        p_.EndDoc();
    }

private:
    // The layout's body size, or the largest smaller one (half points, not below 6) at which its
    // last column and the longest value it prints stand within the page: the columns keep their
    // places in the font's own widths.
    double tamanhoNaPagina()
    {
        constexpr double MENOR = 6;
        constexpr int VALOR_SEM_CORTE = 6;  // the room of a last column printed whole (codes)
        int fim = 0;
        for (const Coluna& c : l_.colunas) {
            // A column needs its cut, or 6 without one, but never less than its title. STATUS
            // PROCESSO at 232 with a cut of 20 reaches 252; DSIC at 275, uncut, reaches 281.
            const int largura = std::max<int>(c.corte > 0 ? c.corte : VALOR_SEM_CORTE, int(qstrlen(c.titulo)));
            fim = std::max(fim, c.tab + largura);
        }
        double t = l_.tamanhoCorpo;
        p_.setFontSize(t);
        // The position is asked again after each change because columns shrink with the font. From
        // 8 the tries are 7.5, 7, 6.5 and 6; layouts at 6 never enter the loop, and what still
        // stands past the edge at 6 is left to naPagina.
        while (t > MENOR && p_.PosicaoColuna(fim) > p_.ScaleWidth()) {
            t = std::max(MENOR, t - 0.5);
            p_.setFontSize(t);
        }
        return t;
    }

    // Prints in whatever font is current; linhas() calls it again after each break so that every
    // page has its captions.
    void blocoColunas()
    {
        services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
        std::vector<Item> itens;
        for (const Coluna& c : l_.colunas) itens.insert(itens.end(), {Tab(c.tab), u(c.titulo)});
        p_.Print(naPagina(std::move(itens)));
        services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
    }

    void linhas()
    {
        // With a limit of 55, row 40 brings the count to 55 and still prints; row 41 makes it 56
        // and breaks the page, unless PAGINA_CHEIA has done so earlier.
        long long contagem = 15;
        const int ultima = grade_.Rows() - 1;
        // Row 0 is never printed. A grid with no row after it skips the loop, and the sheet still
        // gets its heading and footer.
        for (int linha = 1; linha <= ultima; ++linha) {
            ++contagem;
            // the layout's count, and a page that cannot hold another line and the footer
            if (contagem > l_.limite || services::PAGINA_CHEIA()) {
                ++pagina_;
                // Rows are left open, so the last one must be ended before the footer.
                p_.Print();
                // The next page counts on from the footer's answer, not from 15.
                contagem = services::IMPRIMIR_RODAPE(l_.rodapeQuebra, VERSAO, NORMAL, pagina_);
                p_.NewPage();
                blocoColunas();
            }
            // A row with an empty column 1 prints nothing, yet it has already counted towards the
            // limit.
            if (celula(grade_, linha, 1).isEmpty()) continue;
            std::vector<Item> itens;
            for (const Coluna& c : l_.colunas) {
                QString t = celula(grade_, linha, c.grade);
                // Both forms are applied before the cut, so `corte` limits the text as printed,
                // zeros and dash included.
                if (c.forma == Forma::SeisDigitos) t = seisDigitos(t);
                if (c.forma == Forma::PseNome) t = t + u("-") + celula(grade_, linha, 1);
                if (c.corte > 0) t = services::CORTAR_COM_MARCA(t, c.corte);
                itens.insert(itens.end(), {Tab(c.tab), t});
            }
            // Left open: the next row's Tab(0) lies behind the print position and moves to a new
            // line by itself.
            p_.Print(naPagina(std::move(itens)), Fim::Aberta);
        }
    }

    const Leiaute& l_;
    const SelecaoDocumentacao& s_;
    const QString& agrupamento_;
    const plataforma::ui::ModeloGrade& grade_;
    plataforma::impressao::Impressora& p_;
    long long pagina_ = 0;
};

}  // namespace

// Each level counts only under the one above it: a procedure without a topic adds nothing, and
// +CFS needs +CMS. Subject, topic and status give "AST+TOP+SPSE", a module alone gives "+CMS", and
// an empty selection gives an empty code.
QString CODIGO_AGRUPAMENTO_DOC(const SelecaoDocumentacao& s)
{
    QString r;
    if (!s.LBLLAST.isEmpty()) {
        r = QStringLiteral("AST");
        if (!s.CMBDOC_TOPICO.isEmpty()) {
            r = QStringLiteral("AST+TOP");
            if (!s.CMBDOC_PROCEDIMENTO.isEmpty()) {
                r = QStringLiteral("AST+TOP+PRC");
                if (!s.CMBPROCESSOS.isEmpty()) r = QStringLiteral("AST+TOP+PRC+PSE");
            }
        }
    }
    if (!s.LBLCODCMS.isEmpty()) {
        r += QStringLiteral("+CMS");
        if (!s.LBLCODCFS.isEmpty()) r += QStringLiteral("+CFS");
    }
    if (!s.LBLSTATUS_PSE.isEmpty()) r += QStringLiteral("+SPSE");
    return r;
}

// The mode is looked at first and overrides the rest. A grouping then gets its own list only if it
// matches a whole code and TIPO is "PADRÃO": "AST+TOP+SPSE" matches none and falls to Geral, as
// does "AST" with another TIPO.
ListaDoc LISTA_DA_SELECAO(const QString& MODO, const QString& AGRUPAMENTO, const QString& TIPO)
{
    if (plataforma::Processo::lido(MODO) == PSE_CONSULTA_FORMULARIOS) return ListaDoc::Formularios;
    const struct {
        const char* codigo;
        ListaDoc lista;
    } PARTICULARES[] = {{"AST", ListaDoc::Assunto},
                        {"AST+SPSE", ListaDoc::AssuntoStatus},
                        {"+CMS", ListaDoc::Modulo},
                        {"AST+TOP", ListaDoc::AssuntoTopico},
                        {"AST+TOP+PRC", ListaDoc::Procedimento},
                        {"AST+TOP+PRC+PSE", ListaDoc::Processo}};
    for (const auto& p : PARTICULARES)
        if (AGRUPAMENTO == QLatin1String(p.codigo)) return TIPO == u("PADRÃO") ? p.lista : ListaDoc::Geral;
    return ListaDoc::Geral;
}

// AGRUPAMENTO is printed in the title line and also selects between Geral's two layouts, so it
// should be the same code that LISTA was chosen by.
void IMPRIMIR_LISTA_DOC(ListaDoc LISTA, const SelecaoDocumentacao& S, const QString& AGRUPAMENTO,
                        const plataforma::ui::ModeloGrade& GRADE)
{
    const Leiaute l = leiaute(LISTA, AGRUPAMENTO);
    // Declared before Lista runs, so it is still alive when imprimir() calls EndDoc().
    plataforma::impressao::TrabalhoImpressao trabalho;
    Lista(l, S, AGRUPAMENTO, GRADE).imprimir();
}

}  // namespace desk
