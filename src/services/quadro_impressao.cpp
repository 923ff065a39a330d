/*
 * Prints a result grid as one document by running a fixed chain of steps against the shared
 * printer object. The steps talk to one another through what they leave on that printer (font
 * size, bold, a line still open) and through the chosen layout and page counter held in the
 * printing object, so their order matters. The layout is settled first, then its columns are
 * shifted to fit the widest numbers, and then the headings and rows read those same columns. The
 * title-line functions at the end read the screen and return nothing when their line is to be left
 * out.
 */
#include "quadro_impressao.h"

#include "relatorio.h"

#include "core/sessao.h"

#include "platform/impressao.h"
#include "platform/progresso.h"
#include "platform/texto.h"

#include <algorithm>

namespace services {

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

const QString ARIAL = QStringLiteral("Arial");
const QString VERSAO = QStringLiteral("1.01");
const QString NORMAL = QStringLiteral("NORMAL");
const QString DATA_VAZIA = QStringLiteral("__/__/____");
const QString REGRA = QStringLiteral("-.-");

// Literals with accents, such as "Relatorio Sintético", are UTF-8 bytes, so they are decoded here
// before being joined to screen text. A null pointer gives a null QString.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

// The grid's column under the first of the headings ("A|B") that the grid has; -1 when none.
int colunaDoTitulo(const plataforma::ui::ModeloGrade& grade, const char* titulos)
{
    // The order of the alternatives decides, not the order of the grid's columns: with "A|B" on a
    // grid that has both, A is taken even if B stands further left. Column 0 is a valid answer,
    // hence the test for 0 or more.
    for (const QString& t : u(titulos).split(QLatin1Char('|'))) {
        const int coluna = grade.ColunaDoTitulo(t);
        if (coluna >= 0) return coluna;
    }
    return -1;
}

// State of one printout. It keeps references to the member, the reader, the grid and the progress
// job, so these must outlive it; the layout is its own copy.
class Impressao {
public:
    Impressao(const MembroQuadro& m, const LeitorTela& tela, const plataforma::ui::ModeloGrade& grade,
              plataforma::progresso::Trabalho& progresso)
        : m_(m), tela_(tela), grade_(grade), p_(Printer()), progresso_(progresso)
    {
    }

    // Font settings carry over from step to step. titulo() turns bold on and nothing here turns it
    // off, and the size it leaves behind is replaced by the body's before the filter line.
    void imprimir()
    {
        preparar();
        services::IMPRIMIR_CABECALHO_DATA(core::SESSAO().EMPRESA);
        p_.Print();
        titulo();
        p_.setFontName(ARIAL);
        p_.setFontSize(m_.tamanhoCorpo);
        if (m_.filtro) filtro();
        if (m_.linhaSps && !tela_("LBLSPS").isEmpty()) p_.Print({u("SPS .:") + tela_("CMBSTATUS")});
        // Stays empty until one of the two tests below fills it. They check opposite values of
        // leiauteAposFiltro, and the short circuit keeps the other from calling escolherLeiaute(),
        // so the choice is made once.
        std::optional<LeiauteQuadro> leiaute;
        if (m_.leiauteAposFiltro && !(leiaute = escolherLeiaute())) {
            // The header and title are already on the page, so the document is ended rather than
            // left open.
            p_.EndDoc();
            return;
        }
        selecao();
        // From here on the printer's current size is the table's size: ajustarNumeros() and
        // imprimirLinha() read it back as their base, and the footers follow it.
        if (m_.tamanhoGrade > 0) p_.setFontSize(m_.tamanhoGrade);
        IMPRIMIR_LINHA_SEPARADORA(REGRA);
        if (!m_.leiauteAposFiltro && !(leiaute = escolherLeiaute())) {
            p_.EndDoc();
            return;
        }
        // Both early returns are behind us, so the optional holds a layout. Working on the
        // object's own copy lets the columns be shifted without changing the member, which may be
        // printed again with another grid.
        l_ = std::move(*leiaute);
        // Must run before the first heading row, because headings and cells take their positions
        // from the same fields.
        ajustarNumeros();
        if (l_.antes == LeiauteQuadro::AntesCabecalho::Regra) IMPRIMIR_LINHA_SEPARADORA(REGRA);
        if (l_.antes == LeiauteQuadro::AntesCabecalho::LinhaERegra) {
            p_.Print();
            IMPRIMIR_LINHA_SEPARADORA(REGRA);
        }
        cabecalhos(false);
        linhas();
        // Ends the last row, which imprimirLinha() leaves open, so that the footer starts on a
        // line of its own.
        p_.Print();
        // The counter starts at 0 and goes up just before a footer prints: a list with two page
        // breaks has footers 1, 2 and 3.
        ++pagina_;
        IMPRIMIR_RODAPE(l_.documentoFinal.isEmpty() ? l_.documento : l_.documentoFinal, VERSAO, NORMAL, pagina_);
        p_.EndDoc();
    }

private:
    // Without a chooser the layout carries just the member's document code and columns. Its other
    // fields stay at their defaults, which makes linhas() fall back to the member's start count,
    // limit and skip heading.
    std::optional<LeiauteQuadro> escolherLeiaute() const
    {
        return m_.leiaute ? m_.leiaute(tela_) : LeiauteQuadro{m_.documento, m_.colunas};
    }

    void preparar()
    {
        if (m_.a4) p_.setPaperSize(plataforma::impressao::PAPEL_A4);
        p_.setOrientation(plataforma::impressao::PAISAGEM);
        if (m_.negritoNoCabecalho) p_.setFontBold(true);
        p_.setFontName(ARIAL);
        p_.setFontSize(10);
        pagina_ = 0;
    }

    void titulo()
    {
        p_.setFontSize(18);
        p_.setFontBold(true);
        const QString estrelas = ESTRELAS_NA_PAGINA();
        p_.Print({estrelas});
        // A fixed title wins over the title function, and the function wins over the control's
        // text.
        if (m_.tituloFixo.isEmpty()) p_.Print({Tab(15), m_.titulo ? m_.titulo(tela_) : tela_(u(m_.controleTitulo))});
        else p_.Print({m_.tituloFixo});
        p_.Print({estrelas});
        if (!m_.tituloFixo.isEmpty()) p_.Print();
        p_.setFontSize(14);
        for (const LinhaTituloQuadro& l : m_.linhasTitulo) {
            // The loop does not go back to 14 points by itself: after a line with a size of 12, a
            // following line with 0 sets no size of its own.
            if (l.tamanho > 0) p_.setFontSize(l.tamanho);
            // a title line prints whole (a heading's party name is the one place the whole name is
            // printed): at a smaller size, and over further lines when even the smallest cannot hold it
            if (const std::optional<QString> texto = l.texto(tela_)) IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(1, *texto);
        }
    }

    void filtro()
    {
        // Only three modes give a line. With any other text in CMBDATA nothing is printed, not
        // even the chosen filter. For MES/ANO, filter X and date D the line reads "Filtro.: X
        // MES/ANO D".
        const QString modo = tela_("CMBDATA");
        const QString base = u("Filtro.: ") + tela_("CMBFILTRO");
        QString texto;
        if (modo == QLatin1String("PERIODO"))
            texto = base + u(" Periodo-Inicio ") + tela_("MSKDATAINICIO") + u(" Fin ") + tela_("MSKDATAFIM");
        else if (modo == QLatin1String("DIA/MES/ANO") || modo == QLatin1String("MES/ANO"))
            texto = base + u(" ") + modo + u(" ") + tela_("MSKDATA");
        if (!texto.isEmpty()) p_.Print({texto}, Fim::Aberta);
    }

    void selecao()
    {
        // The last print of each case below leaves its line open, and the plain Print() after the
        // switch ends it. A new case has to keep to this, or an extra empty line appears.
        const QString itens = tela_("LBLITENSELECIONADOS");
        switch (m_.selecao) {
            case MembroQuadro::Selecao::Quadro:
            case MembroQuadro::Selecao::QuadroTotal:
            case MembroQuadro::Selecao::QuadroQtde: {
                QString linha = tela_("CMBSEL") + u("    Relatorio .: ") + tela_("CMBRELATORIO") + u("-") +
                                tela_("CHAVE_RELATORIO") + u(" - Ordenadas Por .: ") + tela_("CMBORDENAR");
                if (m_.selecao == MembroQuadro::Selecao::QuadroTotal) linha += u(" -> ") + tela_(u(m_.totalSintetico));
                if (m_.selecao == MembroQuadro::Selecao::QuadroQtde) linha += u("      ") + tela_(u(m_.totalSintetico));
                p_.Print({Tab(0), linha}, Fim::Aberta);
                IMPRIMIR_LINHA_NA_PAGINA(175, itens, Fim::Aberta);
                break;
            }
            case MembroQuadro::Selecao::Consulta:
                p_.Print({Tab(0), tela_("CMBSEL") + u("    Consulta .:") + tela_("CHAVE_RELATORIO") +
                                      u(" - Ordenadas Por .: ") + tela_("CMBORDENAR")},
                         Fim::Aberta);
                IMPRIMIR_LINHA_NA_PAGINA(175, itens, Fim::Aberta);
                break;
            case MembroQuadro::Selecao::Contagem:
                IMPRIMIR_LINHA_NA_PAGINA(1, QString(290, QLatin1Char(' ')) + itens, Fim::Aberta);
                break;
            case MembroQuadro::Selecao::Itens:
                IMPRIMIR_LINHA_NA_PAGINA(175, itens, Fim::Aberta);
                break;
            // The first print ends its line here, unlike in the other cases, so the total and the
            // item count go on a second line, 207 blanks apart.
            case MembroQuadro::Selecao::Sintetica:
                p_.Print({Tab(0), tela_("CMBSEL") + u("    Relatorio Sintético .: ") + tela_("CMBRELATORIO") + u("-") +
                                      tela_("CHAVE_RELATORIO") + u("      Agrupado por .:") +
                                      tela_("CHAVE_AGRUPAMENTO") + u(" - Ordenadas Por .: ") + tela_("CMBORDENAR") +
                                      u("   ")});
                IMPRIMIR_LINHA_NA_PAGINA(0, tela_(u(m_.totalSintetico)) + QString(207, QLatin1Char(' ')) + itens,
                                         Fim::Aberta);
                break;
        }
        p_.Print();
        if (m_.linhaVaziaAposSelecao) p_.Print();
    }

    // The numbers of a row print whole, the widest of the list too: the item counter (its last
    // number) and the order number (its longest cell, six digits at least). Where the room up to
    // the next column is short of the widest, the columns after the number move right by the print
    // columns it lacks, headings and cells, on every page, up to the first column of a text the
    // layout cuts (a name: it starts further right and is cut shorter) or, with none, to the last.
    void ajustarNumeros()
    {
        const auto colunaDaCelula = [](const ColunaQuadro& c) { return c.tabCelula >= 0 ? c.tabCelula : c.tab; };
        const double corpo = p_.FontSize();
        for (auto n = l_.colunas.begin(); n != l_.colunas.end(); ++n) {
            // What passes is the item counter or a masked order number, printed whole. Joined and
            // cut columns are left alone, and a heading without a cell has nothing to make room
            // for.
            if (n->soTitulo || (n->grade && !n->mascaraOS) || n->juntar || n->corte > 0) continue;
            // Headings without cells are passed over, since a number can only run into the next
            // printed cell.
            const auto proxima = std::find_if(n + 1, l_.colunas.end(), [](const ColunaQuadro& c) { return !c.soTitulo; });
            if (proxima == l_.colunas.end() || colunaDaCelula(*proxima) <= colunaDaCelula(*n)) continue;
            QString maior;
            if (!n->grade) {
                // The grid's row 0 holds the headings, so 1201 rows give 1200 as the last counter.
                // It goes through Item so that the measured text is formed as the printed one is.
                maior = Item(std::max(0LL, static_cast<long long>(grade_.Rows()) - 1)).texto();
            } else {
                const int coluna = colunaDoTitulo(grade_, n->grade);
                // A column the grid lacks prints empty cells, so no room is needed.
                if (coluna < 0) continue;
                // Six is the floor because the "000000" mask pads shorter numbers to that length.
                size_t digitos = 6;
                for (int l = 1; l < grade_.Rows(); ++l)
                    digitos = std::max(digitos, grade_.textosDaLinha(l).vista(coluna).tamanho);
                // Zeros can stand in for the real digits because Arial's digits share one width,
                // so the digit count alone settles the room needed.
                maior = QString(static_cast<qsizetype>(digitos), QLatin1Char('0'));
            }
            // Text width and column positions both depend on the font size, so they are measured
            // at the number's own size and the body size is put back afterwards.
            if (n->tamanho > 0) p_.setFontSize(n->tamanho);
            const double fim = p_.PosicaoColuna(colunaDaCelula(*n)) + p_.TextWidth(maior);
            // Counts the print columns missing until the next cell starts at or after the number's
            // end. If the number ends between columns 9 and 10 and the next cell is at 8, the
            // count reaches 2. The bound of 200 ends the search in any case.
            int falta = 0;
            while (falta < 200 && fim > p_.PosicaoColuna(colunaDaCelula(*proxima) + falta)) ++falta;
            p_.setFontSize(corpo);
            if (falta == 0) continue;
            // Heading-only columns move along with the rest. A tab of -1 means "same as the
            // heading" and must stay -1, so the optional ones are shifted only when set. Later
            // passes of the outer loop then measure the shifted positions.
            for (auto c = n + 1; c != l_.colunas.end(); ++c) {
                c->tab += falta;
                if (c->tabCelula >= 0) c->tabCelula += falta;
                if (c->tabContinuacao >= 0) c->tabContinuacao += falta;
                // The cut text itself has moved, and the columns after it keep their place; it
                // gives up the room.
                if (c->grade && c->corte > 0) break;
            }
        }
    }

    // The heading row between its rules; the first rule stands already on the first page.
    void cabecalhos(bool continuacao)
    {
        if (continuacao) IMPRIMIR_LINHA_SEPARADORA(REGRA);
        std::vector<Item> itens;
        for (const ColunaQuadro& c : l_.colunas) {
            const int tab = continuacao && c.tabContinuacao >= 0 ? c.tabContinuacao : c.tab;
            // Tab and text go in as pairs, the form in which imprimirLinha() also hands its cells
            // to CELULAS_NA_PAGINA.
            itens.insert(itens.end(),
                         {Tab(tab), u(continuacao && c.tituloContinuacao ? c.tituloContinuacao : c.titulo)});
        }
        p_.Print(CELULAS_NA_PAGINA(std::move(itens)));
        IMPRIMIR_LINHA_SEPARADORA(REGRA);
    }

    void linhas()
    {
        // Counts grid rows, not printed ones: if row 2 is skipped, the printed items are numbered
        // 1 and 3.
        long long item = 0;
        // With the member's defaults of 15 and 53, row 38 brings the count to 53 and still fits;
        // row 39 makes it 54 and breaks the page, unless PAGINA_CHEIA() asked for it sooner.
        long long contagem = l_.inicio.value_or(m_.inicio);
        const long long limite = l_.limite.value_or(m_.limite);
        const char* pular = l_.pular ? l_.pular : m_.pular;
        // Row 0 is the heading row. A grid with no data rows gives 0 or less, so the loop does not
        // run and just the headings and the closing footer print.
        const long long ultima = grade_.Rows() - 1;
        for (long long linha = 1; linha <= ultima; ++linha) {
            progresso_.avancar(linha - 1);
            ++item;
            ++contagem;
            if (contagem > limite || PAGINA_CHEIA()) {
                ++pagina_;
                // The previous row's line is still open and has to end before the footer.
                p_.Print();
                // The footer's return value becomes the line count for the new page, replacing the
                // layout's start count.
                contagem = IMPRIMIR_RODAPE(l_.documento, VERSAO, NORMAL, pagina_);
                p_.NewPage();
                cabecalhos(true);
            }
            // celula() also gives "" when the grid has no such heading, so a skip heading missing
            // from the grid keeps all rows from print.
            if (celula(linha, pular).isEmpty()) continue;
            imprimirLinha(linha, item);
        }
        progresso_.avancar(std::max(0LL, ultima));
    }

    // One row: its cells at their columns, in runs of one font size each (a run's cells cut at
    // the next cell of the run); the row stays open: the next row's first column, or the end,
    // starts a new line.
    void imprimirLinha(long long linha, long long item)
    {
        const double corpo = p_.FontSize();
        std::vector<Item> itens;
        double tamanho = corpo;
        // The size is set before printing because the cells' columns are counted in that font. The
        // vector is cleared after the move so that it can be filled again.
        const auto descarregar = [&] {
            if (itens.empty()) return;
            p_.setFontSize(tamanho);
            p_.Print(CELULAS_NA_PAGINA(std::move(itens)), Fim::Aberta);
            itens.clear();
        };
        for (const ColunaQuadro& c : l_.colunas) {
            const double t = c.tamanho > 0 ? c.tamanho : corpo;
            // Cells of sizes 8, 8 and 6 go out as two prints, the first two together. The pending
            // run must leave before the size changes, or it would print at the new one.
            if (t != tamanho) {
                descarregar();
                tamanho = t;
            }
            const int tab = c.tabCelula >= 0 ? c.tabCelula : c.tab;
            if (c.soTitulo) continue;
            if (!c.grade) {
                itens.insert(itens.end(), {Tab(tab), Item(item)});
                continue;
            }
            QString texto = celula(linha, c.grade);
            // The steps on the text follow a fixed order: join, mask, code, then the cuts, so the
            // cuts measure the text as it will print.
            if (c.juntar) texto += u("-") + celula(linha, c.juntar);
            if (c.mascaraOS) texto = plataforma::texto::formatarTexto(texto, QStringLiteral("000000"));
            if (c.codigo) texto = texto.section(QLatin1Char('-'), 0, 0);
            // a text the column cuts ends in the cut's mark, so it never reads as a shorter value
            if (c.corte > 0) texto = CORTAR_COM_MARCA(texto, c.corte);
            if (c.ateBorda) {
                // The cell's size is not yet set on the printer at this point, so it is switched
                // on just to measure the room from the cell's column to the right edge.
                const double atual = p_.FontSize();
                p_.setFontSize(t);
                texto = CORTAR_NA_LARGURA_COM_MARCA(texto, p_.ScaleWidth() - p_.PosicaoColuna(tab));
                p_.setFontSize(atual);
            }
            itens.insert(itens.end(), {Tab(tab), texto});
        }
        descarregar();
        // The next row reads its base size from the printer, so without this a small last cell
        // would shrink the rows after it.
        p_.setFontSize(corpo);
    }

    // The row's cell under the first of the headings ("A|B") the grid has ("" when none), each
    // heading's column looked up once for the document.
    QString celula(long long linha, const char* titulos)
    {
        int coluna = -1;
        // Compares addresses, not text. Equal headings stored at two addresses simply get two
        // entries with the same column; the pointers must stay valid while the document prints.
        const auto it = std::find_if(colunas_.begin(), colunas_.end(), [titulos](const auto& c) { return c.first == titulos; });
        if (it != colunas_.end()) {
            coluna = it->second;
        } else {
            coluna = colunaDoTitulo(grade_, titulos);
            // A missing heading is stored too, as -1, so it is not searched for again on later
            // rows.
            colunas_.emplace_back(titulos, coluna);
        }
        return coluna < 0 ? QString() : grade_.TextMatrix(static_cast<int>(linha), coluna);
    }

    const MembroQuadro& m_;
    const LeitorTela& tela_;
    std::vector<std::pair<const char*, int>> colunas_;
    const plataforma::ui::ModeloGrade& grade_;
    plataforma::impressao::Impressora& p_;
    plataforma::progresso::Trabalho& progresso_;
    LeiauteQuadro l_;
    long long pagina_ = 0;
};

QString nota(const LeitorTela& tela)
{
    QString texto = u("NOTA FISCAL .:") + tela("TXTDOCFISCAL");
    // a screen without the date box has no date typed either
    const QString data = tela("MSKDTDOCFISCAL");
    // An untouched date box reads as its bare mask, which counts as no date just as an empty text
    // does.
    if (!data.isEmpty() && data != DATA_VAZIA) texto += u("-") + data;
    return texto;
}

QString produto(const LeitorTela& tela)
{
    return u("PRODUTO .:") + tela("LBLCODIGO") + u("-") + tela("LBLPRODUTO");
}

}  // namespace

namespace linhas_titulo {

std::optional<QString> RAZAO(const LeitorTela& tela)
{
    return u("RAZAO SOCIAL .:") + tela("LBLRAZAOSOCIAL");
}

std::optional<QString> RAZAO_ESCOLHIDA(const LeitorTela& tela)
{
    // Returning nothing makes titulo() leave the line out altogether; an empty string would still
    // be handed to the printer.
    if (tela("LBLRAZAOSOCIAL").isEmpty()) return std::nullopt;
    return RAZAO(tela);
}

std::optional<QString> PRODUTO(const LeitorTela& tela)
{
    return produto(tela);
}

std::optional<QString> PRODUTO_ESCOLHIDO(const LeitorTela& tela)
{
    // The name decides, not the code: a code shown without a product name prints no line.
    if (tela("LBLPRODUTO").isEmpty()) return std::nullopt;
    return produto(tela);
}

std::optional<QString> PN_CLIENTE(const LeitorTela& tela)
{
    const QString pn = tela("TXTPNCLIENTE");
    if (pn.isEmpty()) return std::nullopt;
    return u("PN CLIENTE .:") + pn;
}

std::optional<QString> NOTA(const LeitorTela& tela)
{
    return nota(tela);
}

std::optional<QString> NOTA_DIGITADA(const LeitorTela& tela)
{
    // A date typed without a document number prints nothing.
    if (tela("TXTDOCFISCAL").isEmpty()) return std::nullopt;
    return nota(tela);
}

std::optional<QString> ORDEM_COMPRA(const LeitorTela& tela)
{
    const QString ordem = tela("TXTOCC");
    if (ordem.isEmpty()) return std::nullopt;
    return u("ORDEM DE COMPRA .:") + ordem + u(" - Data de Validade da OCC >> ") + tela("LBLDT_VAL");
}

}  // namespace linhas_titulo

void IMPRIMIR_QUADRO(const MembroQuadro& membro, const LeitorTela& tela, const plataforma::ui::ModeloGrade& grade)
{
    // a long list shows how far its printout has got, and stops at Cancelar with nothing printed
    plataforma::progresso::Trabalho progresso(QStringLiteral("IMPRIMINDO O RELATÓRIO"),
                                              std::max(0, grade.Rows() - 1));
    // Declared after the progress job and therefore destroyed before it, also when an exception
    // leaves imprimir().
    plataforma::impressao::TrabalhoImpressao trabalho;
    Impressao(membro, tela, grade, progresso).imprimir();
}

}  // namespace services
