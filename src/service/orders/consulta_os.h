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

// Lays GRADE out as the order list and writes one row per order and join combination, numbered
// from 1 (product, customer, invoices, days since the order's date until HOJE, exit documents,
// status). Answers the rows written.
int CARREGAR_LISTA_OS(plataforma::ui::ModeloGrade& GRADE, const FiltroLista& filtro, const QDate& HOJE);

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

// The check-list lines whose part number, year, week and sequence are those of a 52S exit label
// (the type piece is not compared), in GRADE's 52S layout; CTRL receives each row's document
// kind ('OS' for a service order), in row order.
struct Pedacos52S {
    QString pn, ano, wek, seq;
};
// The pieces of a typed label by position: 4–10, 15–16, 17–18, 20–22.
Pedacos52S CORTAR_52S(const QString& etiqueta);
int CARREGAR_GRID52S(plataforma::ui::ModeloGrade& GRADE, const Pedacos52S& p, std::vector<QString>& CTRL);

// "name<sep1>dd/mm/yyyy<sep2>hh:mm:ss" of a step; the date or time part empty when it has none.
QString LINHA_ETAPA(const plataforma::Valor& nome, const plataforma::Valor& data, const plataforma::Valor& hora,
                    const QString& sep1, const QString& sep2);

}  // namespace service::consulta
