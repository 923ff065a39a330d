#pragma once
// The correction register's two printouts, on the program's current printer: the one-page
// request document (portrait) and the list of errors of the error grid (landscape, "CONSULTA DE
// ERROS -SISTEMA MERIDANO"). Each takes what the screen shows at the moment of printing.

#include "dsic.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace desk {

// What the request document prints, as the screen shows it.
struct DocumentoDsic {
    QString EMPRESA;        // the page header's title
    QString IDtDSIC;        // its kind (TIPO_DSIC_ERRO, _RCFI, _PROCESSO)
    QString NR_DSIC;        // the number, or "NOVO"
    QString NR_ERRO, ERRO;  // the error a CES request settles
    QString TITULO;         // a PDS request's title
    QString STATUS_PDS;     // the process status chosen
    QString PRIORIDADE;     // "BAIXA", "MEDIA", "ALTA", "SUPER ALTA" (empty: no priority line)
    QString ASSUNTO, TOP, TOPICO, PRC, PROCEDIMENTO, PSE, PROCESSO;  // the documentation (codes and names)
    QString CMS, MODULO, CFS, FORMULARIO;                            // the module and form concerned
    QString DETALHE;                                                 // the details, printed with their own line breaks
};
void IMPRIMIR_DOCUMENTO_DSIC(const DocumentoDsic& d);

// The report identity of the filters in force: "GERAL", or "+MODULO", "+FORMULARIO",
// "+USUARIO" joined in that order, for the code labels that are set.
QString IDENTIFICAR_RELATORIO(const QString& CMS, const QString& CFS, const QString& CUS);

// What the error list prints: the company, the module filter's text, the count line of the grid,
// the report identity, and the rows the error grid lists (below its heading), their cells printed
// in the columns of the summary.
struct ListaErros {
    QString EMPRESA;
    QString MODULO;
    QString CONTAGEM;
    QString SELECAO_RELATORIO;
    std::vector<LinhaErro> linhas;
};
void RELATORIO_CONSULTA_ERROS(const ListaErros& l);

}  // namespace desk
