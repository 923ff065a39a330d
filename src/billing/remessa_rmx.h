#pragma once
// The shipment billing procedures of a send (process 1220): the user's refused shipment protocol
// that blocks a new send, the party and its billing settings, the incoming invoice in the entry
// fiscal book, the available material and the workflow status list.
//
// Each opens the "MERIDANO" connection for its own scope and binds every value; none shows a
// message: what is missing is told by the result.

#include "linhas_rmx.h"

#include "platform/codigo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace billing {

// --- refused protocol
// The user's shipment protocol refused by packing (status 473) that decides whether a new send
// may start: the oldest refusal (by refusal date, then protocol number). Nothing when the user
// holds none.
struct RmxRecusado {
    long long RMX = 0;
    QDate DT_RRNC;  // invalid when the protocol has no refusal date
};
std::optional<RmxRecusado> BUSCAR_RMX_RECUSADO(long long CUS);
// The status of the protocols the decision on a refused protocol (1221) lists.
plataforma::Status STATUS_DO_RMX_RECUSADO();

// --- party
// The party chosen by name: a customer ("CLIENTE", not a branch row) by its corporate name or an
// own company ("EMPRESA") by its trade name; the first row, whatever its state.
struct RazaoEscolhida {
    QString RAZAO_SOCIAL;
    QString FANTASIA;
    QString ETIQUETA;
    QString CRS;
    QString CMZ;  // empty when the row has none
    QString IDtRS;
    long long IDcRS = 0;
};
std::optional<RazaoEscolhida> LER_RAZAO_SOCIAL(const QString& TIPO_RS, const QString& NOME);

// The billing settings of an active customer (of the branch with its headquarters for classes 3
// and 4): invoice-issue rule, service-billing type and fiscal operation type ("" and 0 when the
// customer lacks the fiscal or billing-rule row). Nothing when the customer is not active.
struct ConfiguracaoCliente {
    QString TENF;
    long long TFC = 0;
    long long OPFISCAL = 0;
};
std::optional<ConfiguracaoCliente> LER_CONFIGURACAO_CLIENTE(long long CRS, long long IDcRS, long long CMZ);

// What the customer's register lacks for the pre-note's recipient: its person class ("F" a person,
// "J" a company) and the tax number of that class (the CPF, the CNPJ), which the pre-note carries
// with the IE or RG. The refusal names what is missing and the register to fill; empty when the
// customer can be the recipient (a customer without a row is the billing check's).
QString RECUSA_DOCUMENTO_DESTINATARIO(long long CRS);

// The font size of a chosen party's name by its length: 14, 12, 10 or 8 points.
int TAMANHO_FONTE_RAZAO(const QString& NOME);

// --- incoming invoice
// A model-55 NF-e issued by another party and booked on entry (kind 0), live, with that number,
// of the party type and party when they are not 0: its number, date "DD/MM/YYYY" and nature of
// operation. Nothing when the entry book does not hold it.
struct NotaEntrada {
    QString NR_DF;
    QString DT_DF;
    QString CNOP;
};
std::optional<NotaEntrada> BUSCAR_NOTA_ENTRADA(long long NR_DF, long long IDtRS, long long CRS);

// --- available material
// The search of the material list as the screen holds it (texts as typed; empty: no condition).
struct FiltroMaterial {
    QString IDtRMX;       // "1" customers, "2" own companies
    QString IDtRS;        // party type of the chosen kind
    QString CRS;          // chosen party
    QString CMZ;          // its headquarters
    long long IDcRS = 0;  // its registration class (4: a branch)
    QString cSetor;       // sector of the product; "0": none
    QString PN_CLIENTE;
    QString CTRL_INTERNO;
    QString SERIE_PECA;
    QString NR_NFE;  // the availability record's own invoice number
    QString SIT_ITEM;
    QString ORDENAR;  // one of the five orderings, else database order
};
// The 37 cells of each available unit (released for shipping, active, at position 450, or 273 when
// its finish released it while quality control was switched off), one row
// per unit: its first return-note item, order item and restriction row.
LinhasRmx LISTAR_MATERIAL(const FiltroMaterial& filtro);
// The positions of the units the send to packaging (1220) lists: 450 and 273.
std::vector<plataforma::Status> STATUS_DO_MATERIAL();

// Every available unit of the chosen party's incoming invoice, whatever the search narrows the
// list to (its internal control, serial, customer part number, item situation, sector and order
// left out), those of `marcadas` (their order numbers) marked: the units the full-invoice rule
// counts.
LinhasRmx LISTAR_UNIDADES_DA_NOTA(FiltroMaterial filtro, const QStringList& marcadas);

// A unit of the chosen party's incoming invoice that is still in work: its order, internal control
// number and where it stands (its status with the status's text, "211-TECNICO EM SERVICO").
struct UnidadeNaoLiberada {
    QString NR_OS, CTRL_INTERNO, STATUS;
};
// The live units of the chosen party's incoming invoice (its live return-ledger rows on the NF-e,
// a branch by its headquarters) of account CCSP whose return status is StDev or not given yet,
// that the shipment billing cannot list: an open order (as the step gates take one: below 600, or
// 910 and 911) without a live availability row, neither released for shipping nor shipped. A
// scrapped or discarded unit (909, 912) is no open order. In order of the orders; nothing for an
// invoice number that is no whole number.
std::vector<UnidadeNaoLiberada> UNIDADES_DA_NOTA_NAO_LIBERADAS(const FiltroMaterial& filtro, const QString& CCSP,
                                                              const QString& StDev);

// The internal control number typed: a number becomes "P" and at least six digits; any other
// text stays as typed.
QString FORMATAR_CTRL_INTERNO(const QString& texto);

// --- units of a recorded protocol
// The items of protocol RMX by item number, each item listed whatever its state: the 37 cells of
// the service layout (protocols of kinds 1 and 2) or the 8 filled cells of the normal layout (any
// other kind; the unit's control and serial numbers only for kinds 1 and 6).
LinhasRmx LISTAR_UNIDADES_RMX_SERVICO(long long RMX);
LinhasRmx LISTAR_UNIDADES_RMX_NORMAL(long long RMX, long long IDtRMX);

// --- workflow list
// The status of each active workflow row of process 211, in database order (Null: no status).
std::vector<std::optional<long long>> LISTAR_STATUS_FLUXO_TRABALHO();

}  // namespace billing
