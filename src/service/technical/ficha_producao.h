#pragma once
// The technicians' production sheets: numbered lists of service orders (one row per order of a
// sheet, key NR_FICHA + NR_OS, open while SIT_FICHA is "A"), the candidate orders a sheet is
// filled from, and the writer, the listing and the deletion of a sheet.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace service {

// The number a new sheet would take now: the highest stored number plus 1, 1 on an empty table.
// Nothing is reserved. Opens and closes the shared connection.
long long PROXIMA_FICHA_PRODUCAO();

// One row of a sheet as the screen holds it.
struct LinhaFichaProducao {
    long long NR_FICHA = 0;  // the sheet number on screen
    bool primeira = false;   // the sheet has no row of this screen yet
    long long NR_OS = 0;
    QString RAZAO_SOCIAL, ESPECIE_RS, CODIGO, NOME_PRODUTO, SERIE_PRODUTO, CODIGO_TECNICO;
    plataforma::Valor CRS, CDEF, NR_NFE, DT_NFE, vNFE, CCSP, DIAS;  // Null: not given
    long long CF_TEC = 0;                                           // the user who writes the row
};

// Writes the row in one unit of work and answers the sheet number it went under. The first row
// of a sheet takes its number under the numbering lock: the number shown, or the next free one
// when another screen took it meanwhile. The same order on the same sheet overwrites its row
// (an invoice number, date or value not given keeps the stored one). DT_EM is today, SIT_FICHA
// "A", SIT_REG "E", CF_TEC the user.
long long GRAVAR_FICHAPRODUCAO(const LinhaFichaProducao& linha);

// Deletes every row of the sheet. Opens and closes the shared connection.
void EXCLUIR_FICHAPRODUCAO(long long NR_FICHA);

// A row of a sheet as the sheet grid shows it (13 cells): order, customer, product, serial, code,
// customer code, kind, days, defect, invoice, its date and value, account.
struct LinhaDaFicha {
    QString NR_OS, RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PRODUTO, CODIGO, CRS, ESPECIE_RS, DIAS, CDEF, NR_NFE, DT_NFE, vNFE,
        CCSP;
    QStringList celulas() const;
};
// The rows of a sheet, or the open rows of the user CF_TEC, in sheet and order sequence.
std::vector<LinhaDaFicha> LER_FICHAPRODUCAO(long long NR_FICHA);
std::vector<LinhaDaFicha> LER_ABERTAS_TECNICO(long long CF_TEC);

// A candidate order as the candidates' grid shows it: 11 shown cells (order, customer, product,
// serial, entry date, account, technician, invoice, product situation, record situation, days),
// then the 4 kept hidden behind them (customer code, party kind, product code, technician's code).
struct CandidatoFicha {
    QString NR_OS, RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PECA, DT_EM, CCSP, TECNICO, NR_NFE, S_PROD, SIT_REG, TEMPO;
    QString CRS, TIPO_RS, CODIGO, CODIGO_TECNICO;
    QStringList celulas() const;
};
// The candidate orders: S_PROD other than "P" and SIT_REG other than "F", with the product name,
// the active technician's name ("Descadastrado" for a code of no active technician) and the days
// from the order's entry to today, in order of NR_OS.
std::vector<CandidatoFicha> LER_CANDIDATOS_FICHAPRODUCAO();

}  // namespace service
