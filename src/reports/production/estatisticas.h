#pragma once
// The production statistics of the report centre: what entered in the month, what is pending to
// leave and the forecast of what leaves. Each statistic is a counter set held by the screen: its
// classifier says which counters one source row raises (a pure function of the row), its
// collector reads the rows the filters select and adds their classification, its summary writer
// stores the set as the one row of the statistic's summary table. The deadline update keeps the
// late flag of the open return-note items that the pending count reads.

#include "platform/valor.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace reports {

// The month-entry counters, in the order of the columns of RELATORIO_SERV_ENTROUMES.
enum class EntrouMes {
    QTDENVREP,
    QTDENVREP_RP,
    QTDENVREP_GSV,
    QTDENVREPDEV,
    QTDENVREPDEV_RP,
    QTDENVREPDEV_RPGOODOK,
    QTDENVREPDEV_RPOKSDEF,
    QTDENVREPDEV_RPOK,
    QTDENVREPDEV_RPOKORCA,
    QTDENVREPDEV_RPPERDA,
    QTDENVREPDEV_DIVID,
    QTDENVREPDEV_SCRAP,
    QTDENVREPDEV_BAD,
    QTDENVREPDEV_GSV,
    QTDENVREPDEV_GSVGOODOK,
    QTDENVREPDEV_GSVNDF,
    QTDENVREPDEV_GSVGAR,
    QTDENVREPDEV_GSVPERDA,
    QTDENVREPPDTE,
    QTDENVREPPDTE_RECOM,
    QTDENVREPPDTE_GARANTIA,
    N
};

// The pending-exit counters, in the order of the columns of RELATORIO_SERV_PENDTE.
enum class Pendente {
    VQTFS,
    VQTFS_NPRAZO,
    VQTFS_FPRAZO,
    VQTFS_RPNPRAZO,
    VQTFS_RPFPRAZO,
    VQTFS_GSVNPRAZO,
    VQTFS_GSVFPRAZO,
    VQTFS_RP,
    VQTFS_GSV,
    VQTFS_RPGOODOK,
    VQTFS_RPOK,
    VQTFS_RPOKORCA,
    VQTFS_ORCA,
    VQTFS_RPPERDA,
    VQTFS_DIVID,
    VQTFS_SCRAP,
    VQTFS_BAD,
    VQTFS_SEMREPARO,
    VQTFS_GSVGOODOK,
    VQTFS_GSVNDF,
    VQTFS_GSVGAR,
    VQTFS_GSVPERDA,
    N
};

// The left-in-month counters, in the order of the columns of RELATORIO_SERV_SAIUMES (no collector
// raises them: the statistic stores a row of zeros).
enum class SaiuMes {
    VQTSMES,
    VQTSMES_RP,
    VQTSMES_GSV,
    VQTSMES_ENTROU,
    VQTSMES_ANTERIOR,
    VQTSMES_NPRAZO,
    VQTSMES_FPRAZO,
    VQTSMES_RPGOODOK,
    VQTSMES_RPOKSDEF,
    VQTSMES_RPOK,
    VQTSMES_RPORCA,
    VQTSMES_RPPERDA,
    VQTSMES_DIVID,
    VQTSMES_SCRAP,
    VQTSMES_BAD,
    VQTSMES_DEVRP,
    VQTSMES_GSVGOODOK,
    VQTSMES_GSVNDF,
    VQTSMES_GSVGAR,
    VQTSMES_GSVPERDA,
    N
};

// A counter set indexed by its enumeration; every counter 64 bits wide.
template <class E>
struct Contadores {
    std::array<std::int64_t, static_cast<std::size_t>(E::N)> valores{};
    std::int64_t& operator[](E e) { return valores[static_cast<std::size_t>(e)]; }
    std::int64_t operator[](E e) const { return valores[static_cast<std::size_t>(e)]; }
    // `vezes` rows of the classification `c` added
    void somar(const Contadores& c, std::int64_t vezes = 1)
    {
        for (std::size_t i = 0; i < valores.size(); ++i) valores[i] += c.valores[i] * vezes;
    }
    bool operator==(const Contadores&) const = default;
};
using ContEntrouMes = Contadores<EntrouMes>;
using ContPendente = Contadores<Pendente>;
using ContSaiuMes = Contadores<SaiuMes>;

// The exit-forecast counters: the four totals and, for each group A, B, C, D, E, F, G, K, its
// sixteen buckets (columns L99, L00 … L13, then the further counter L14).
struct ContPrevisao {
    static constexpr const char* GRUPOS = "ABCDEFGK";
    std::int64_t QTD_PREV_ENTREGA = 0, QTD_PREV_EXPEDIR = 0, QTD_PREV_RECOM = 0, QTD_PREV_GARANTIA = 0;
    std::array<std::array<std::int64_t, 16>, 8> grupos{};
    // the bucket of a group by its letter ('A' … 'K') and its index (0 … 14, 15 the further counter)
    std::int64_t& balde(char grupo, int indice);
    std::int64_t balde(char grupo, int indice) const;
    void somar(const ContPrevisao& c, std::int64_t vezes = 1);
    bool operator==(const ContPrevisao&) const = default;
};

// One counter of a set, under its summary-table column.
struct Contador {
    QString coluna;
    std::int64_t valor = 0;
    bool operator==(const Contador&) const = default;
};
// The counters of a set in the order of their table's columns.
std::vector<Contador> CONTADORES(const ContEntrouMes& c);
std::vector<Contador> CONTADORES(const ContPendente& c);
std::vector<Contador> CONTADORES(const ContPrevisao& c);
std::vector<Contador> CONTADORES(const ContSaiuMes& c);
// The columns of the counters that are not zero, in order (what a classification raised).
QStringList ELEVADOS(const std::vector<Contador>& contadores);
// The caption a counter shows under in the counters grid: what the counter counts
// ("QTDENVREP_RP": "ENTRARAM NO MES - RECOM", "A02": "PREVISTAS SITUAÇÃO P, STATUS 360/451 - RECOM OK");
// the column's name for a name of no set shown there (the month exit's, whose run never counts).
QString LEGENDA_CONTADOR(const QString& coluna);

// What the classifiers read of a return-note item, as stored (Null kept).
struct LinhaRetorno {
    plataforma::Valor CS, SIT_FAT, SIT_ITEM, CCSP, NDF, PRAZO;
};
// What the forecast's classifier reads of an availability row.
struct LinhaDisponivel {
    plataforma::Valor SIT_OS, SPS, CS, SIT_ITEM, CCSP, NDF;
};

// The counters one row raises. Whole-number columns are compared as numbers, texts exactly (case
// and blanks count); a Null meets no condition: a Null SIT_FAT is not billed, a Null SIT_ITEM is a
// result other than "OK", a Null NDF a mark other than "S", a Null PRAZO neither "OK" nor "FP".
ContEntrouMes CLASSIFICAR_ENTROUMES(const LinhaRetorno& linha);
ContPendente CLASSIFICAR_PDTEFALTASAIR(const LinhaRetorno& linha);
ContPrevisao CLASSIFICAR_PREVISAOSAIDA(const LinhaDisponivel& linha);

// What the statistics read of the report centre's filters, as the controls hold them.
struct FiltroEstatistica {
    // the date filter, on the receipt date: applied when the date frame is shown and a kind chosen
    bool comData = false;
    QString tipoData, data, dataInicio, dataFim;
    // the party: the own company's items, or a customer's (its headquarters with its branches,
    // or itself); an empty code restricts nothing
    bool empresa = false;
    bool matrizFilial = false;
    QString CMZ, CRS;
    QString IDtRS;     // the forecast: "10" keeps the availability rows of party type 10
    QString CODIGO;    // the chosen product's code (empty: any)
    QString CODPROD;   // the chosen product's key, the forecast's product filter
    QString NR_NFE;    // the incoming note's number typed
    QString SIT_ITEM;  // the deadline update's item situation ("TODOS" or empty: any)
};

// The collectors: the classification of every row the filters select, summed (the rows read
// grouped by what the classifier reads, so a month of items is one short answer).
// Month entry: the return-note items not cancelled, by receipt date, party, product code
// (CODIGO) and incoming note.
ContEntrouMes RELATORIO_ENTROUMES(const FiltroEstatistica& f);
// Pending exit: the items whose fiscal state is still open ('E'), by party, product code (C_PROD)
// and incoming note, by the deadline flag they hold (the report brings the flags up to date with
// ATUALIZAR_PRAZO first); the date filter plays no part.
ContPendente RELATORIO_PDTEFALTASAIR(const FiltroEstatistica& f);
// Exit forecast: the availability rows whose exit situation is not 15, of party type 10 when
// that type is chosen, of the chosen product.
ContPrevisao RELATORIO_PREVISAOSAIDA(const FiltroEstatistica& f);

// The late flag of the open (SIT_FAT 'E') return-note items the party, item-situation, product
// code (C_PROD) and note filters select, in one statement: "FP" when more days than `limiteDias`
// passed from the receipt date to `hoje`, else "OK"; an item without receipt date keeps its flag.
// Answers the items flagged.
long long ATUALIZAR_PRAZO(const FiltroEstatistica& f, const QDate& hoje, long long limiteDias = 0);

// The list work table of the statistics (relatorio_servico_lista) and a summary table emptied,
// under the statistic's named lock: inside a unit of work another workstation's run of the same
// statistic waits until this one's summary row is committed (without one, until the deletes end).
void ESVAZIAR_ESTATISTICA(const QString& tabelaResumo);
// The summary row of a statistic, written only while its table holds no row: each counter in its
// column, `razaoSocial` into RAZAO_SOCIAL when given; the item counter raised by one when the row
// is written, and stored in ITEM when `comItem`. Answers whether the row was written.
bool GRAVAR_RESUMO_ESTATISTICA(const QString& tabela, const std::vector<Contador>& contadores, std::int64_t& CONT_ITEM,
                               bool comItem, const std::optional<QString>& razaoSocial = {});

}  // namespace reports
