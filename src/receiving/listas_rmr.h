#pragma once
// The two selection lists of the receipt protocol screen: the protocols waiting to be sent and
// the sendings waiting at a destination (or refused), with the search tab's filters. Each opens
// and closes the shared "MERIDANO" connection, binds every value that comes from the screen and
// answers the cells of at most LIMITE_LISTA rows, already written as the grid shows them.

#include "receiving/linha_numerada.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace receiving {

inline constexpr int LIMITE_LISTA = 900;

// The screen's filters, as the search tab and the hidden code labels hold them. A code that is
// not a whole number matches nothing; an empty one adds no condition.
struct FiltroListaRmr {
    QString PSE;                  // option chosen
    QString IDtRMR;               // protocol type filter
    QString cSetor;               // sector filter (sendings)
    QString IDtRS;                // party type of the entry document
    QString CRS;                  // party
    QString CMZ;                  // headquarters of the party
    bool razaoEscolhida = false;  // a party name is shown in the party combo
    bool matrizFilial = false;    // the party search takes the headquarters and its branches
    QString NR_NFE;               // NF-e number typed
    QString DT_NFE;               // NF-e date typed ("__/__/____" when not)
    QString CODPROD;              // product chosen in the search (sendings)
    QString filtroData;           // "Data Emissão", "Data Recbto", "Data NFE"
    QString tipoData;             // "DIA/MES/ANO", "MES/ANO", "ANO", "DIA", "DIA/ANO", "DIA/MES", "PERIODO"
    QString data;                 // the masked box of the date kind
    QString dataInicio;           // the period's boxes
    QString dataFim;
    QString ordem;  // the order chosen (sendings)
    // The protocol list also applies the date filter (the inquiry's and the dispatch
    // maintenance's; the receipt screen's protocol list takes no date).
    bool datasNosProtocolos = false;
    // The dispatch maintenance's list: every live sending that is not finished (999), whatever
    // the option, with the sending's status text as a tenth column.
    bool manutencao = false;
};

struct ListaRmr {
    std::vector<LinhaNumerada> linhas;  // each row by its protocol's or sending's number
    long long total = 0;                // sum of the sendings' quantities
};
// The sendings' total as the list's foot shows it beside their count: the units they carry.
inline QString TEXTO_TOTAL_ENVIOS(long long total)
{
    return QStringLiteral("Qtde Total de Unidades >> %1").arg(total);
}

// The statuses of the protocols a sending option lists (36 to 49: registered and not yet sent
// whole; options 176 to 180); none for an option that lists no protocols.
std::vector<long long> STATUSES_PROTOCOLOS_DA_OPCAO(const QString& PSE);

// Active protocols in statuses 36 to 49 whose type may go to the option's destination (options
// 176 to 180), narrowed by the party chosen, the NF-e number, the type and, with
// `datasNosProtocolos`, the date filter (its column "Data Emissão", "Data Recbto" or "Data NFE"
// in its mode; a box left untouched adds nothing, a date that is none matches nothing), by
// protocol number: RMR, date, time, party,
// NF-e, type, items, quantity, goods receipt type, user, status.
ListaRmr LISTAR_PROTOCOLOS_RMR(const FiltroListaRmr& filtro);

// The statuses of the sendings an option lists: those its release takes up (182 the refused
// ones; the tool room's 187 its own sends, 299, and the laboratory's routed to it, 353); none for
// options that list every active sending.
std::vector<long long> STATUSES_ENVIOS_DA_OPCAO(const QString& PSE);
// The first of them; 0 for none.
long long STATUS_ENVIOS_DA_OPCAO(const QString& PSE);

// Active sendings in the option's status: sending, protocol, date, time, destination / sector,
// party, NF-e, protocol type, quantity.
ListaRmr LISTAR_ENVIOS_RMR(const FiltroListaRmr& filtro);

// A process the screen offers, with the procedure (the screen's mode) it belongs to.
struct ProcessoRmr {
    QString SEL;  // its caption
    long long PRC = 0;
};

// The active processes of every active procedure that the catalogue gives the form in the
// module, in caption order: an installation whose department both sends and releases protocols
// gives form 144 the sending procedure and a release procedure, and the screen offers both.
std::vector<ProcessoRmr> PROCESSOS_DO_FORMULARIO(long long CFS, long long CMS);

}  // namespace receiving
