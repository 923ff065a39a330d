#pragma once
// The page frame of the printed reports (page headers, separator rule, page footers) on the
// program's current printer, the printer of each printing role of a workstation, the choice
// of the current printer by device name, and the company written into print staging rows.

#include "platform/impressao.h"
#include "platform/texto.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plataforma::db {
class NovaLinha;
}

namespace services {

// Header of wide pages: the vertical position goes to the top; `TITULO` at column 0,
// "MERIDANO18" at column 135, today "dd/mm/yyyy", two blanks and the time "hh:mm:ss" at column
// 150. The line stays open.
void IMPRIMIR_CABECALHO_DATA(const QString& TITULO);
// The same for narrow pages: columns 0, 80 and 98.
void IMPRIMIR_CABECALHO_DATA_ESTREITO(const QString& TITULO);

// From the left margin of the current line, `TEXTO` repeated as long as one more copy fits
// within the page width. The line stays open.
void IMPRIMIR_LINHA_SEPARADORA(const QString& TEXTO);

// A rule of `N` copies of `CARACTERE` in the current font, shortened to as many as the page's
// width holds from the left margin (a title block's rule of stars on a narrow page).
QString REGUA_NA_PAGINA(QChar CARACTERE, int N);

// The title blocks' rule of 129 stars, shortened to the page (REGUA_NA_PAGINA).
QString ESTRELAS_NA_PAGINA();

// `TEXTO` cut to what the current font prints within `LARGURA` twips (blanks at its end left
// out); the whole text when it fits.
QString CORTAR_NA_LARGURA(const QString& TEXTO, double LARGURA);

// The mark a column's cut leaves at the end of the text it cut ("…"), the platform's.
inline const QString& MARCA_CORTE = plataforma::texto::MARCA_CORTE;

// `TEXTO` whole when the current font prints it within `LARGURA` twips, without its blanks at the
// end when only they do not fit; otherwise the longest start of it that, without its blanks at the
// end and with MARCA_CORTE after it, fits there (the mark alone when nothing more does; empty when
// not even the mark does).
QString CORTAR_NA_LARGURA_COM_MARCA(const QString& TEXTO, double LARGURA);

// `TEXTO` cut to its first `CARACTERES` characters, as a column of a fixed count cuts it, with
// MARCA_CORTE after them (blanks before the mark left out); whole when it is no longer, and without
// a mark when only blanks were cut.
QString CORTAR_COM_MARCA(const QString& TEXTO, int CARACTERES);

// The items of one printed table row with each cell (a Tab and the texts after it) cut where it
// would pass the next cell's column: a long value neither runs into its neighbour nor pushes the
// rest of the row onto a new line. A cut cell keeps a blank's width before the next column, and
// one whose visible text would end less than half a blank before it is cut so too; a cut cell ends
// in MARCA_CORTE (CORTAR_NA_LARGURA_COM_MARCA). The last cell is the layout's to keep within the
// page (its column and the values it holds).
std::vector<plataforma::impressao::Item> CELULAS_NA_PAGINA(std::vector<plataforma::impressao::Item> ITENS);

// Prints `TEXTO` at print column `COLUNA` and ends the statement as `FIM` says (the line by
// default). A text wider than the room left to the page's right edge prints at the largest
// smaller font size that holds it (not below 6 points; past that it is cut there, the cut marked
// with MARCA_CORTE); the font size stands again after it.
void IMPRIMIR_LINHA_NA_PAGINA(int COLUNA, const QString& TEXTO,
                              plataforma::impressao::Fim FIM = plataforma::impressao::Fim::Linha);

// Prints `TEXTO` from print column `COLUNA` on as many lines as the room to the page's right
// edge needs, each line broken after a blank (a word wider than the room is cut into pieces);
// every line starts at that column and ends.
void IMPRIMIR_QUEBRANDO_LINHAS(int COLUNA, const QString& TEXTO);
// Prints `TEXTO` at print column `COLUNA` whole: as IMPRIMIR_LINHA_NA_PAGINA, at the largest font
// size down to 6 points that holds it on one line; a text not even 6 points hold goes on, at 6
// points, over as many lines as it needs (IMPRIMIR_QUEBRANDO_LINHAS). Each line ends; the font size
// stands again after it. A heading's party name is the one place a report prints the whole name.
void IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(int COLUNA, const QString& TEXTO);
// The lines IMPRIMIR_QUEBRANDO_LINHAS prints, in the current font, for a layout that checks the
// page before each of them.
QStringList LINHAS_QUEBRADAS(int COLUNA, const QString& TEXTO);

// Whether the page is full for a list: it cannot hold `LINHAS` more lines of the current font
// and the page footer under them. A list breaks its page there even when its own line count
// would go on (its rows may be taller than the count assumes: the title block's fonts).
bool PAGINA_CHEIA(int LINHAS = 1);

// Whether the page is full for a block `ALTURA` twips tall (ALTURA_LINHAS) followed by the page
// footer in the current font: a closing block that does not fit goes on a page of its own.
bool PAGINA_CHEIA_PARA(double ALTURA);

// The height in twips of `LINHAS` lines at `PONTOS` points in the current font name and weight
// (the current size stands again after it): what a block in another size takes of the page.
double ALTURA_LINHAS(double PONTOS, int LINHAS);

// Page footer: a rule of "-", the end of its line, one empty line, then `TEXTO` at column 0,
// "Versão.:" + `VERSAO` at column 30, "REIMPRESSÃO" at column 65 when `MODO` is exactly
// "REIMPRIMIR", "Pág .:" and the page number at column 195; the line ends. Returns 0 (the
// caller's new line count).
int IMPRIMIR_RODAPE(const QString& TEXTO, const QString& VERSAO, const QString& MODO, long long PAGINA);
// As IMPRIMIR_RODAPE, but the reprint mark also for `MODO` "REIMPRESSAO", the page number at
// column 130, and the line stays open.
int IMPRIMIR_RODAPE_REIMPRESSAO(const QString& TEXTO, const QString& VERSAO, const QString& MODO, long long PAGINA);

// The device name of the printer of a role ("ETIQUETA", "RELATORIO", "CUPOM", "DANFE",
// compared exactly) in the workstation's active printer row; "INDISPONIVEL" without a row, for
// another role, or when the role's column is Null. Opens and closes the shared "MERIDANO"
// connection and leaves its statement in G_SQL.
QString BUSCAR_IMPRESSORA_COMPUTADOR(const QString& TIPO, long long cCUMRD);

// Makes the first installed printer whose device name equals `NOME_IMPRESSORA` without regard
// to case the program's current printer; with no such printer the current one stays, silently.
void SELECIONAR_IMPRESSORA(QString NOME_IMPRESSORA);

// Sets the column NOME_EMPRESA of a row being added to the installation's company G_EMPRESA
// (the identification code the main window loads); writes nothing else and does not save.
void CARREGAR_DADOS_EMPRESA(plataforma::db::NovaLinha& LINHA);

}  // namespace services
