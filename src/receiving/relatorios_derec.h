#pragma once
// The rules of the receiving department's pending reports: the report and grouping keys, the
// check before a search, the printout chosen for a report, the grid layouts of the pending list
// and the item-by-item search of the pending return-note items.

#include "filtros_rmr.h"

#include "services/grades.h"

#include "platform/db.h"
#include "platform/linha_grade.h"
#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace receiving {

// ----- keys

// What the report key reads of the filters: which of them hold a value.
struct FiltrosChave {
    bool CCSP = false, OCC = false, RAZAO = false, PRODUTO = false, NOTA = false, SETOR = false;
    QString SIT_ITEM;  // the item situation's text ("TODOS" and "" add nothing)
    bool STATUS = false;
};
// "+CCSP+OCC+RAZAO+PRODUTO+NOTA+SETOR+SITITEM+STATUS", each part when its filter is set; "GERAL"
// when none is.
QString MONTAR_CHAVE_RELATORIO(const FiltrosChave& f);

// The grouping boxes of the synthetic report, in the key's order.
struct Agrupamentos {
    bool DATA = false, RAZAO = false, PRODUTO = false, EQP = false, NOTA = false, RMR = false, SETOR = false,
         SITITEM = false, CCSP = false, NFFAT = false, NFS = false, OCC = false, STATUS = false;
};
QString MONTAR_CHAVE_AGRUPAMENTO(const Agrupamentos& a);

// ----- search check

// What the check before a search reads.
struct PedidoPesquisa {
    QString PSE, cREL, variante;
    // the process whose general report 48 asks for a party, a product or a document
    long long processoGeral = 7804;
    bool parte = false, documento = false, produto = false, modoData = false, ordemCompra = false;
    bool sintetico = false;
    bool agrupamentoContado = false;  // a grouping box that counts (all but SITITEM, OCC, RMR) ticked
};
// The refusal's message, empty when the search may run (the date filter is checked apart).
QString RECUSA_PESQUISA(const PedidoPesquisa& p);

// ----- print

// The printout of a report: by process, mode, report type, variant and report key; empty when
// nothing is printed for that choice.
QString RELATORIO_IMPRESSO(const QString& PSE, bool analitico, const QString& cREL, const QString& variante,
                           const QString& chave);

// ----- grid layouts

// The shape of the pending lists on each screen that shows them: the pending reports' (the
// item-by-item list of 30 columns, 32 detailed, its ceilings on the order's position; the
// statistics of a key without product in ten columns, the party's name in the seventh) or the
// pending-items inquiry's (28 columns with the order's shipment or internal transfer "RMX/RME",
// the ceilings of 46 to 48 on the item's own status; a key without product shows its own columns:
// "UF" and "RAZÃO SOCIAL" for the party, "STATUS DO PROCESSO" for the status).
enum class ListaPendencias { Relatorios, Inquerito };

using ColunaPendencia = services::grade::Coluna;
// The item-by-item list: 30 columns, 32 with the detailed layout; the inquiry's 28.
std::vector<ColunaPendencia> COLUNAS_ANALITICAS(bool detalhada, ListaPendencias lista = ListaPendencias::Relatorios);
// The summed list: ITEM, QTDE and the columns of each grouping ticked; the party's second column
// reads "FILIAL" for a headquarters taken with its branches.
std::vector<ColunaPendencia> COLUNAS_SINTETICAS(const Agrupamentos& a, bool matrizFilial);

// The incoming note's cell ("NOTA ENTRADA") as every pending list fills it (the item-by-item list,
// the summed list, the statistics): its number in nine digits, " - " and its date
// ("000004711 - 01/03/2024"), or the number alone (`soNumero`: a head office taken with its
// branches); empty when the note has no date.
QString NOTA_ENTRADA(const plataforma::Valor& numero, const plataforma::Valor& data, bool soNumero = false);
// The item's own outgoing note's cell ("NF.SAIDA") as the item-by-item list fills it: its number in
// nine digits, "-" and its issue date ("000000091-10/03/2024"); empty when the item has none.
QString NOTA_SAIDA(const plataforma::Valor& numero, const plataforma::Valor& data);

// ----- item-by-item search

struct FiltroPendencia {
    // the date criteria as the date panel holds them
    void tempo(const FiltroTempo& t)
    {
        filtroData = t.filtro;
        modoData = t.modo;
        data = t.data;
        dataInicio = t.inicio;
        dataFim = t.fim;
    }
    QString cREL;
    // date: column kind ("EMISSÃO", "NF ENTRADA"), mode and boxes
    QString filtroData, modoData, data, dataInicio, dataFim;
    // party
    QString IDtRS, IDcRS, CRS, CMZ;  // IDcRS: the chosen party's registration kind
    bool razaoEscolhida = false, matrizFilial = false;
    QString NR_NFE, DT_NFE;  // DT_NFE "__/__/____" when not typed
    QString CODPROD, cSetor, CCSP, CS, NR_OCC, SIT_ITEM, SPS;
    // filters with a plain column (the unit numbers compare the service order's own columns)
    QString DM, S_PROD, SIT_OS, NR_OS, CTRL_INTERNO, SERIAL_CLIENTE, SERIE_PECA, StDEV;
    QString RMR;  // the item's receipt protocol (blanks alone: no filter)
    // the own fiscal document (the items it took out, by its NF-e number), the equipment type and
    // product class of the product's service register, the exit-control protocol of the item's
    // fiscal document
    QString DOC_FISCAL, EQP, CLPROD, NR_ERM;
    QString ordem;
    bool detalhada = false;
};
// What a pending list counts: the return-note items (the units, one line each) and the pieces
// their quantities add up to.
struct ContagemPendencias {
    long long itens = 0, pecas = 0;
};
// The totals line both forms of the pending report show under their grid.
QString TEXTO_TOTAL_PENDENCIAS(const ContagemPendencias& c);

// A pending item as its list shows it: the return-note item (the line's key) and its unit, the
// entry documents the screen shows of the last line that has them (the pre-note, the receipt
// protocol, the entry note's date "dd/mm/yyyy", empty without one), and the line's cells in the
// grid's columns.
struct PendenciaAnalitica {
    QString IDRNF, NR_OS;
    QString PRNFE, RMR, DT_NFE;
    QStringList celulas;
};

// The pending items that match, one line per item (a unit is one line, whatever rows its joins
// give it; its product's least customer part number); DIAS counted to `hoje`. The pending
// reports' list reads the summed list's filters and status ceilings too, so the two forms count
// the same units; `contagem`, when given, receives what the lines count.
std::vector<PendenciaAnalitica> CARREGAR_PENDENCIAS_ANALITICAS(const FiltroPendencia& f, const QDate& hoje,
                                                               ListaPendencias lista = ListaPendencias::Relatorios,
                                                               ContagemPendencias* contagem = nullptr);
// The same search read as its rows arrive (the screens' long list: its first rows shown while the
// rest comes): `lote` gets each batch of rows made as the grid keeps them, in order, and
// `contagem`, when given, what the rows given count; answers how the read ended (stopped by the
// user's Cancelar: the rows given until then).
using LotePendencias = std::function<void(std::vector<plataforma::ui::LinhaGrade>&& linhas)>;
plataforma::db::FimLeitura LER_PENDENCIAS_ANALITICAS(const FiltroPendencia& f, const QDate& hoje,
                                                     ListaPendencias lista, const LotePendencias& lote,
                                                     ContagemPendencias* contagem = nullptr);

// The summed list: one row per group of the ticked boxes that have a column (a Null value is a
// group of its own), each pending item counted once; the cells in the summed grid's columns
// ("ITEM" numbered from 1, "QTDE" whole, "UF" empty), and the total of the quantities.
// A group of the summed list or of the statistics as its grid shows it: its number ("ITEM", from
// 1, or as the work table holds it), what it counts ("QTDE", whole; empty when nothing is counted)
// and its cells in the grid's columns, those two first.
struct GrupoPendencias {
    QString ITEM, QTDE;
    QStringList celulas;
};
struct PendenciasSinteticas {
    std::vector<GrupoPendencias> linhas;
    long long total = 0;  // the pieces
    long long itens = 0;  // the items counted in the groups
};
PendenciasSinteticas CARREGAR_PENDENCIAS_SINTETICAS(const FiltroPendencia& f, const Agrupamentos& a);

// The pending statistics of this workstation in the work table zxtemp_relderec: its own rows
// emptied, then one row per group of the ticked product, note, party, cost account, item situation,
// sector and status boxes (a Null value a group of its own), numbered in order of first appearance,
// QTDE the items counted once each, UF the state of the party's address; all in one unit of work
// (GRAVAR_GRUPOS_ZXTEMP_RELDEREC). Returns the groups written.
int GRAVAR_ZXTEMP_RELDEREC(const FiltroPendencia& f, const Agrupamentos& a, const QString& computador);

// A row of the work table as a group takes it from the first item that opens the group.
struct LinhaZxtemp {
    plataforma::Valor CODPROD, RAZAO_SOCIAL, cRS, PN_CLIENTE, NOME_PRODUTO, NR_NFE, DT_NFE, CCSP, SIT_ITEM, cSetor, SPS,
        UF;
};
// One item counted: the values of its grouping keys (in the fill's order) and its row.
struct ItemEstatistica {
    std::vector<plataforma::Valor> chave;
    LinhaZxtemp linha;
};
// The owner-scoped write every statistics fill shares, in one unit of work: this workstation's
// rows emptied, the items folded in memory into groups in order of first appearance (a Null key
// value a group of its own), one row per group inserted with ITEM numbered from 1 and QTDE the
// items of the group. Returns the groups written.
int GRAVAR_GRUPOS_ZXTEMP_RELDEREC(const std::vector<ItemEstatistica>& itens, const QString& computador);
// The ticked boxes whose values group the items, in the order the keys are taken.
struct ChavesEstatistica {
    bool PRODUTO, NOTA, RAZAO, CCSP, SITITEM, SETOR, STATUS;
};
// The statistics grid by grouping key: "ITEM", "QTDE", the product columns and the key's own
// columns; columns the key does not name have no heading (a key without product: by `lista`).
std::vector<ColunaPendencia> COLUNAS_ESTATISTICA(const QString& chave, bool matrizFilial,
                                                 ListaPendencias lista = ListaPendencias::Relatorios);
// This workstation's statistics rows read back, one per group, in the layout's columns (a key
// without product columns: by `lista`).
struct Estatistica {
    std::vector<GrupoPendencias> linhas;
    long long total = 0;
};
Estatistica LER_ZXTEMP_RELDEREC(const QString& computador, const QString& ordem, const QString& chave,
                                bool matrizFilial, ListaPendencias lista = ListaPendencias::Relatorios);

// The code of the active sector of that name in the department (two departments may each have a
// sector "GERAL"); "0" when it has none.
QString SETOR_DO_DEPARTAMENTO(const QString& cDepto, const QString& NOME_SETOR);

// An internal control number as searched: digits alone become "P" and six digits.
QString CONTROLE_INTERNO_COMPLETO(const QString& texto);

}  // namespace receiving
