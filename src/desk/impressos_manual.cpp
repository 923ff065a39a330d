/*
 * Prints the manual's two table lists and its two labels. A list is described as data (statement,
 * headings, columns, row limit, footer identity) and handed to one routine, which reads the rows
 * first and opens the print job afterwards. The labels read nothing: they reset the printer, open
 * their job, and build on a shared heading whose bold font stays in force for the lines below it.
 */
#include "impressos_manual.h"
#include "folhas.h"
#include "banco.h"

#include "services/relatorio.h"

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/impressao.h"

#include <vector>

namespace desk {

namespace {

// The field must be among those the list's statement selects, as the rows are read by name.
struct Coluna {
    const char* campo;
    int tab;
};

// Labels and values carry their own tabs, so a column that moves must be moved in the headings as
// well. The labels are read as Latin-1: plain ASCII is fine, but an accent saved as UTF-8 would
// print as two characters.
struct Lista {
    QString sql;
    std::vector<std::pair<const char*, int>> cabecalho;    // the first page's labels
    std::vector<std::pair<const char*, int>> continuacao;  // the later pages' labels
    std::vector<Coluna> colunas;                           // the rows' values
    long long limite;
    QString documento;
    QString versao;
};

void rotulos(const std::vector<std::pair<const char*, int>>& r)
{
    std::vector<Item> itens;
    for (const auto& [texto, tab] : r) itens.insert(itens.end(), {Tab(tab), QString::fromLatin1(texto)});
    Printer().Print(itens, Fim::Aberta);
    Printer().Print();
}

void imprimir(const Lista& l)
{
    // Declared outside the block because the rows are walked after the connection's scope has
    // ended; the connection is held for the query alone, not for the printing.
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
        G_SQL = l.sql;
        rs = G_CONEXAO.consultar(G_SQL);
    }
    // Opened after the read, so a query that throws leaves no print job begun.
    plataforma::impressao::TrabalhoImpressao trabalho;
    auto& p = Printer();
    p.setPaperSize(plataforma::impressao::PAPEL_A4);
    p.setOrientation(plataforma::impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontBold(true);
    p.setFontSize(7);
    long long pagina = 0;
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    rotulos(l.cabecalho);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    long long contagem = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // With a limit of 95 the first page takes rows 1 to 95. Row 96 opens the next page and the
        // count returns to 0 without including it, so each later page holds up to 96 rows.
        if (++contagem > l.limite) {
            ++pagina;
            p.NewPage();
            rotulos(l.continuacao);
            contagem = 0;
        }
        std::vector<Item> itens;
        for (const Coluna& c : l.colunas) {
            const plataforma::Valor& v = rs[c.campo];
            // A Null leaves its place blank; the other values keep their columns because each has
            // its own tab.
            if (!v.ehNulo()) itens.insert(itens.end(), {Tab(c.tab), v.texto()});
        }
        // each value stops before the next one's column: a long one never pushes the row on
        p.Print(services::CELULAS_NA_PAGINA(std::move(itens)), Fim::Aberta);
        p.Print();
    }
    // The loop counted only the page breaks, so the last page is added here: 95 rows give 1, 96
    // give 2, and an empty table gives 1.
    ++pagina;
    services::IMPRIMIR_RODAPE_REIMPRESSAO(l.documento, l.versao, QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

// The label printer's own page: nothing of an earlier document's paper or orientation.
void paginaDaEtiqueta()
{
    Printer().reiniciar();
}

// A label's heading: a blank line, then the text in bold Arial of that size.
void cabecalhoDaEtiqueta(plataforma::impressao::Impressora& p, double tamanho, const QString& texto)
{
    // The blank line goes out at 8 points, before the large size is set.
    p.setFontSize(8);
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(tamanho);
    p.setFontBold(true);
    p.Print({Tab(2), texto});
}

}  // namespace

void IMPRIMIR_LISTA_ASSUNTOS()
{
    // Headings and values use the same tabs on all pages. A subject's text has the room from 20 to
    // 120 and is stopped there, before FAIXA.
    imprimir({QStringLiteral("SELECT AST, LAST, ASSUNTO, FAIXA, PASTA FROM meridano_doc_ast WHERE SIT_REG = 'E' "
                             "ORDER BY AST"),
              {{"AST", 0}, {"LAST", 10}, {"ASSUNTO", 20}, {"FAIXA", 120}, {"PASTA", 135}},
              {{"AST", 0}, {"LAST", 10}, {"ASSUNTO", 20}, {"FAIXA", 120}, {"PASTA", 135}},
              {{"AST", 0}, {"LAST", 10}, {"ASSUNTO", 20}, {"FAIXA", 120}, {"PASTA", 135}},
              95,
              QStringLiteral("DPS-001-AST-GERAL"),
              QStringLiteral("1.05-17/04/2020")});
}

void IMPRIMIR_LISTA_CURSOS()
{
    // Same routine with a limit of 92, so up to 93 rows on each later page. The details run from
    // 15 up to the CMS column at 110.
    imprimir({QStringLiteral("SELECT TITULO, DETALHE, CMS FROM meridano_documento_cursos_afsd WHERE SIT_REG = 'E' "
                             "ORDER BY DETALHE"),
              {{"TITULO", 0}, {"DETALHE", 10}, {"CMS", 110}},
              {{"TITULO", 0}, {"DETALHE", 15}, {"CMS", 110}},
              {{"TITULO", 0}, {"DETALHE", 15}, {"CMS", 110}},
              92,
              QStringLiteral("DPS-002-AFSDI-GERAL"),
              QStringLiteral("1.01-14/08/2020")});
}

void IMPRIMIR_ETIQUETA_PASTA(const QString& PASTA, const QString& QUANTIDADE)
{
    // The reset comes before the job is opened, so the label does not take over the sheet set by a
    // list printed earlier.
    paginaDaEtiqueta();
    plataforma::impressao::TrabalhoImpressao trabalho;
    auto& p = Printer();
    cabecalhoDaEtiqueta(p, 76, PASTA);
    p.setFontSize(8);
    p.Print();
    p.setFontSize(24);
    p.Print({Tab(10), QUANTIDADE});
    p.EndDoc();
}

double TAMANHO_NOME_ASF(const QString& NOME)
{
    // The length is taken as given, spaces included: 39 characters print at 12 points, 40 and 46
    // at 10, 47 at 9.
    const qsizetype n = NOME.size();
    return n < 40 ? 12 : n <= 46 ? 10 : 9;
}

void IMPRIMIR_ETIQUETA_ASF(const QString& ASF, const QString& NOME, const QString& DETALHE)
{
    paginaDaEtiqueta();
    plataforma::impressao::TrabalhoImpressao trabalho;
    auto& p = Printer();
    cabecalhoDaEtiqueta(p, 46, ASF);
    p.setFontSize(10);
    p.Print();
    p.setFontSize(TAMANHO_NOME_ASF(NOME));
    p.Print({Tab(2), NOME});
    p.setFontSize(12);
    p.Print();
    p.Print({Tab(2), DETALHE});
    p.EndDoc();
}

}  // namespace desk
