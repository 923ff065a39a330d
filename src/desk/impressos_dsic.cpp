/*
 * Prints the register's two paper forms from structures the caller has already filled, with no
 * query of its own. The request document runs down a portrait sheet, its blocks chosen by the kind
 * in IDtDSIC. The error list runs across a landscape one, where a line counter and the printer's
 * page-full test decide together when a page closes. Both open the print job before they set up
 * the sheet and finish with EndDoc, and the list's headings and rows share one set of column
 * positions so that they stay aligned.
 */
#include "impressos_dsic.h"
#include "folhas.h"
#include "codigos.h"

#include "comum.h"

#include "services/relatorio.h"

#include "platform/impressao.h"

#include <QRegularExpression>

using namespace plataforma;
using impressao::Printer;
using impressao::Tab;

namespace desk {

namespace {

void regua()
{
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
}

// A line of the document at the left margin; a long one prints smaller to stay on the page.
void linha(const QString& texto)
{
    services::IMPRIMIR_LINHA_NA_PAGINA(0, texto);
}

}  // namespace

// An empty field drops its own line but not the rule that closes its block, so the ruled frame
// stays the same whatever is filled in.
void IMPRIMIR_DOCUMENTO_DSIC(const DocumentoDsic& d)
{
    impressao::TrabalhoImpressao trabalho;
    auto& p = folhaArial(impressao::RETRATO, 10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(d.EMPRESA);
    p.Print();

    p.setFontSize(18);
    p.setFontBold(true);
    regua();
    p.Print({Tab(5), "DSIC-SISTEMA MERIDANO18 ", Tab(58), d.NR_DSIC});
    regua();

    p.setFontSize(14);
    // A kind that is neither an error nor a process prints no heading here, and the closing rule
    // follows at once.
    if (plataforma::Codigo::lido(d.IDtDSIC) == TIPO_DSIC_ERRO) {
        linha(u("CORREÇOES DE ERROS DO SISTEMA MERIDANO - NR ERRO >> ") + d.NR_ERRO);
        linha(QStringLiteral("ERRO >> ") + d.ERRO);
    } else if (plataforma::Codigo::lido(d.IDtDSIC) == TIPO_DSIC_PROCESSO) {
        linha(u("IMPLANTAÇÃO DO SISTEMA MERIDANO - NR DSIC >> ") + d.NR_DSIC);
        linha(QStringLiteral("PDS >> ") + d.TITULO);
        p.setFontSize(10);
        linha(QStringLiteral("STATUS PROCESSO >> ") + d.STATUS_PDS);
    }
    regua();

    // The error branch leaves the size at 14, so it is set again for the blocks below.
    p.setFontSize(10);
    if (!d.PRIORIDADE.isEmpty()) linha(QStringLiteral("PRIORIDADE-> ") + d.PRIORIDADE);
    regua();

    if (!d.ASSUNTO.isEmpty()) linha(QStringLiteral("ASSUNTO .:") + d.ASSUNTO);
    // The name decides whether the line prints, not the code: a code whose name is empty leaves no
    // line.
    if (!d.TOPICO.isEmpty()) linha(u("TÓPICO .:") + d.TOP + QStringLiteral(" - ") + d.TOPICO);
    if (!d.PROCEDIMENTO.isEmpty())
        linha(QStringLiteral("PROCEDIMENTO .:") + d.PRC + QStringLiteral(" - ") + d.PROCEDIMENTO);
    if (!d.PROCESSO.isEmpty()) linha(QStringLiteral("PROCESSO .:") + d.PSE + QLatin1Char('-') + d.PROCESSO);
    regua();
    p.Print();

    if (!d.MODULO.isEmpty()) linha(QStringLiteral("MODULO DO SISTEMA .:") + d.CMS + QLatin1Char('-') + d.MODULO);
    if (!d.FORMULARIO.isEmpty())
        linha(QStringLiteral("FORMULARIO DO SISTEMA .:") + d.CFS + QLatin1Char('-') + d.FORMULARIO);
    regua();
    p.Print();

    // The heading doubles as the switch for the details: a kind without a heading skips DETALHE as
    // well.
    const QString cabecalho =
        plataforma::Codigo::lido(d.IDtDSIC) == TIPO_DSIC_ERRO       ? QStringLiteral("DETALHES DO ERRO  ")
        : plataforma::Codigo::lido(d.IDtDSIC) == TIPO_DSIC_PROCESSO ? u("DETALHES DA IMPLANTAÇÃO  ")
                                                                    : QString();
    if (!cabecalho.isEmpty()) {
        p.Print({Tab(0), cabecalho});
        p.setFontBold(false);
        // one line per line of the text; a line wider than the page goes on under it
        static const QRegularExpression QUEBRA(QStringLiteral("\r\n|\n|\r"));
        // The two-character break comes first in the pattern so that it counts once: "A\r\nB"
        // gives two paragraphs, not three. Empty parts are kept, so a blank line in the text
        // reaches the paper.
        for (const QString& paragrafo : d.DETALHE.split(QUEBRA)) services::IMPRIMIR_QUEBRANDO_LINHAS(0, paragrafo);
    }
    p.Print();
    p.setFontSize(10);
    // Repeated for the kinds that skipped the details block and are still in bold.
    p.setFontBold(false);
    p.Print();

    regua();
    p.Print();
    p.setFontBold(true);
    p.Print({Tab(0), u("SISTEMA MERIDANO - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES ")});
    regua();
    p.Print();
    p.EndDoc();
}

// With a module and a user but no form the result is "+MODULO+USUARIO". The error list compares
// this text whole, so a change of wording here must be made there too.
QString IDENTIFICAR_RELATORIO(const QString& CMS, const QString& CFS, const QString& CUS)
{
    QString r;
    if (!CMS.isEmpty()) r += QStringLiteral("+MODULO");
    if (!CFS.isEmpty()) r += QStringLiteral("+FORMULARIO");
    if (!CUS.isEmpty()) r += QStringLiteral("+USUARIO");
    return r.isEmpty() ? QStringLiteral("GERAL") : r;
}

namespace {

// The count starts at 15 and rises before each row, so the first page takes at most 60 rows: the
// 61st makes it 76 and opens a new page.
constexpr long long ULTIMA_LINHA = 75;
constexpr long long LINHAS_DO_CABECALHO = 15;

// The positions of the eleven printed columns: the first set for the module filter alone.
struct Colunas {
    // The first five are tab positions; tamanhoProcesso is a length in characters, the cut applied
    // to the process text.
    int data, hora, modulo, formulario, processo, tamanhoProcesso;
};
// A process column that starts further right gets a shorter cut: from 230 to the next column at
// 285 it keeps 40 characters, from 200 it keeps 60.
constexpr Colunas SO_MODULO{100, 115, 130, 180, 230, 40};
constexpr Colunas OUTRAS{90, 105, 125, 150, 200, 60};

// A row with fewer cells than the grid gives empty text instead of reading past its end. A
// negative tamanho means uncut.
QString celula(const QStringList& l, int c, int tamanho = -1)
{
    const QString t = c < l.size() ? l[c] : QString();
    return tamanho < 0 ? t : services::CORTAR_COM_MARCA(t, tamanho);
}

// The code of a "code-name" cell, whole ("98111-CORREIO INTERNO": "98111").
QString codigoDe(const QStringList& l, int c)
{
    return celula(l, c).section(QLatin1Char('-'), 0, 0).trimmed();
}

// A code in four places: whole when it has four characters at most, else its first three and the
// cut's mark.
QString quatroLugares(const QString& codigo)
{
    return codigo.size() <= 4 ? codigo : services::CORTAR_COM_MARCA(codigo, 3);
}

// The tabs written as plain numbers (0, 10, 30, 285, 295, 305) appear again in the row printing
// and must be changed in both places.
void cabecalhoDasColunas(const Colunas& c)
{
    auto& p = Printer();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    p.Print(services::CELULAS_NA_PAGINA(
        {Tab(0),      "Nr",   Tab(10),       "CODIGO", Tab(30),           "ERRO",       Tab(c.data),     "DATA",
         Tab(c.hora), "HORA", Tab(c.modulo), "MODULO", Tab(c.formulario), "FORMULARIO", Tab(c.processo), "PROCESSO",
         Tab(285),    "PRC",  Tab(295),      "TOP",    Tab(305),          "AST"}));
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
}

// The value returned becomes the list's line count for the page that follows.
long long rodape(long long pagina)
{
    return services::IMPRIMIR_RODAPE(QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"),
                                     QStringLiteral("NORMAL"), pagina);
}

}  // namespace

void RELATORIO_CONSULTA_ERROS(const ListaErros& l)
{
    impressao::TrabalhoImpressao trabalho;
    auto& p = folhaArial(impressao::PAISAGEM, 10);
    long long pagina = 0;

    services::IMPRIMIR_CABECALHO_DATA(l.EMPRESA);
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.Print({Tab(15), "CONSULTA DE ERROS -SISTEMA MERIDANO"});
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.setFontSize(14);
    if (!l.MODULO.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(0, l.MODULO);
    p.setFontSize(6);
    p.Print({Tab(0), l.CONTAGEM});
    p.setFontName(QStringLiteral("Arial"));
    p.setFontBold(false);

    // Only the exact identity "+MODULO" takes the first layout; a module joined with a form or a
    // user takes the other.
    const Colunas& c = l.SELECAO_RELATORIO == QLatin1String("+MODULO") ? SO_MODULO : OUTRAS;
    cabecalhoDasColunas(c);
    long long linha = LINHAS_DO_CABECALHO;
    for (const LinhaErro& erro : l.linhas) {
        const QStringList& r = erro.celulas;
        ++linha;
        // The row that triggers the break is printed on the new page. The footer must go out
        // before NewPage, and the column heading after it.
        if (linha > ULTIMA_LINHA || services::PAGINA_CHEIA()) {
            ++pagina;
            p.Print();
            linha = rodape(pagina);
            p.NewPage();
            cabecalhoDasColunas(c);
        }
        // A row without a code is dropped only here, after it was counted, so it still uses up one
        // line of the page's allowance.
        if (celula(r, 1).isEmpty()) continue;
        // Cell 5 of the grid is not printed. Cells 9 to 11 print their code alone, as their
        // columns are narrow.
        p.Print(services::CELULAS_NA_PAGINA(
            {Tab(0), celula(r, 0), Tab(10), celula(r, 1), Tab(30), celula(r, 2, 30), Tab(c.data), celula(r, 3),
             Tab(c.hora), celula(r, 4), Tab(c.modulo), celula(r, 6, 25), Tab(c.formulario), celula(r, 7, 40),
             Tab(c.processo), celula(r, 8, c.tamanhoProcesso), Tab(285), codigoDe(r, 9), Tab(295), codigoDe(r, 10),
             // the subject, the last cell, keeps the four places the page's edge leaves it: a longer
             // code its first three and the cut's mark
             Tab(305), quatroLugares(codigoDe(r, 11))}));
    }
    p.Print();
    // The last page is closed here, outside the loop; an empty list still prints one page with its
    // headings and footer.
    ++pagina;
    rodape(pagina);
    p.EndDoc();
}

}  // namespace desk
