#pragma once
// The service-order inquiry's reads: the list of orders found by a key, the order's record with
// its sections (laboratory, quality control, restriction, external repair, packing, exit,
// purchase order), its exit 52S label and the grids of its parts, inspections, availability,
// transfers and of the check-list lines that carry a 52S label. Nothing here writes. Each read
// opens the "MERIDANO" connection and closes it before it returns; every value is bound.
//
// Where a join can give several rows and only the first is shown, live rows come first, then the
// highest key, so the same order always shows the same row.

#include "platform/grade.h"
#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace service::consulta {

// --- the list of orders

// What the list is searched by: the customer serial, the internal control number, the serial
// number, or the order number (the order or a 52S entry label found it).
enum class ChaveLista { SERIAL_CLIENTE, CONTROLE_INTERNO, SERIE, ORDEM };

struct FiltroLista {
    ChaveLista chave;
    QString valor;           // the typed text, or the order number
    bool pendentes = false;  // live orders only; else every order that is not cancelled
};

// A line of the order list, or of the check-list lines that carry a 52S label, as the grid shows
// it, with the order a click on it opens (`abre` false: a check-list line of no order).
struct LinhaListaOs {
    QStringList texto;  // the cells, column 0 first
    QString NR_OS;
    bool abre = true;
    QStringList celulas() const { return texto; }
};

// The order list's lines on services::AJUSTAR_GRADE_OS_FISCAL's layout: one per order and join
// combination, numbered from 1 (product, customer, invoices, days since the order's date until
// HOJE, exit documents, status). An order key that is no number finds none.
std::vector<LinhaListaOs> LER_LISTA_OS(const FiltroLista& filtro, const QDate& HOJE);

// The order of the newest live goods-in ticket that carries the 52S entry label; nothing when
// none does.
std::optional<long long> BUSCAR_OS_52S_ENTRADA(const QString& IBM_52S);

// The exit 52S label rebuilt from the order's check-list line ("52S", part number, "BRCE", year,
// week, type, sequence, as stored); empty without a line or without a part number.
QString GERAR_IBM52S(long long NR_OS);

// --- the grids of the record (each lays its grid out first; answers the rows written)

int CARREGAR_GRIDOSVDA_ARQPEDIDO(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);
int CARREGAR_GRIDCTRLQ(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);
int CARREGAR_GRIDOSDISPONIVEL(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);
int CARREGAR_GRIDRME_OS(plataforma::ui::ModeloGrade& GRADE, long long NR_OS);

// The pieces of a 52S exit label: part number, year, week and sequence.
struct Pedacos52S {
    QString pn, ano, wek, seq;
};
// The pieces of a typed label by position: 4–10, 15–16, 17–18, 20–22.
Pedacos52S CORTAR_52S(const QString& etiqueta);
// The 52S layout of the result grid: "OS" … "CEI", 12 columns.
void AJUSTAR_GRADE_52S(plataforma::ui::ModeloGrade& GRADE);
// The check-list lines whose part number, year, week and sequence are those of the label (the
// type piece is not compared), on the 52S layout; a line opens its document's number when the
// document is a service order (CTRL 'OS').
std::vector<LinhaListaOs> LER_LINHAS_52S(const Pedacos52S& p);

// "name<sep1>dd/mm/yyyy<sep2>hh:mm:ss" of a step; the date or time part empty when it has none.
QString LINHA_ETAPA(const plataforma::Valor& nome, const plataforma::Valor& data, const plataforma::Valor& hora,
                    const QString& sep1, const QString& sep2);

}  // namespace service::consulta
