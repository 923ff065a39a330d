#pragma once
// The report centre's state and the rules that need no screen: the mode an opener's text
// chooses, the group of its procedure code, and the grouping keys built from the filters and
// the grouping boxes. The screen and its report procedures share one EstadoRelatorio.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "platform/decimal.h"

namespace reports {

// The counters and keys the report centre's report procedures share.
struct EstadoRelatorio {
    QString CHAVE_RELATORIO;  // the analytic key ("GERAL" when no filter is set) or a statistic's title
    QString CHAVE_SINTETICO;  // the synthetic key (empty when no grouping box is ticked)
    std::int64_t QTDE_ITENS_SELECIONADOS = 0;
    plataforma::Decimal VALOR_TOTAL_RELATORIO;
    std::int64_t CONT_ITEM = 0;  // the running item number
    std::int64_t CONT_QTDE = 0;
    std::int64_t CONT_TOTREP = 0;
    std::int64_t NR_PAGINA = 0;
};

// A mode of the report centre, as the opener's text chooses it.
struct ModoRelatorio {
    const char* texto;    // what the opener stores in G_CONTEXTO
    long long prc;        // the procedure code (LBLPRC)
    const char* legenda;  // the window caption
    const char* titulo;   // the mode title (LBLMDADOS)
};

// The mode of an opener's text (compared exactly, first match); none for a text outside the table.
std::optional<ModoRelatorio> MODO_RELATORIO(const QString& texto);

// What choosing a process leads to, by the group of the procedure code.
enum class GrupoProcedimento {
    Relatorio,  // 90410, 90420, 90425, 90430: the report choice ("INFORMAR")
    Consulta,   // 90302, 90501: straight to the filters ("CONSULTAR")
    Outro       // 90415, 90310, 90320 and any other: the process is only recorded
};
GrupoProcedimento GRUPO_PROCEDIMENTO(const QString& prc);

// The filters the analytic key reads: each is set when its control holds any text (blanks count).
struct FiltrosChave {
    QString LBLCRS, LBLCCSP, TXTNR_NFE, LBLNR_OCC, LBLCODPROD, LBLEQP, LBLcSetor, LBLSPS;
};

// The grouping boxes of the synthetic key, ticked or not.
// What every report of the centre reads alike of its filters, as the controls hold them: the date
// filter (the column chosen, its kind and the boxes as shown), the party (a name chosen, its
// type, the headquarters choice, its codes) and the customer's incoming note with its date box.
struct FiltroParteData {
    QString colunaData, tipoData, data, dataInicio, dataFim;
    bool razaoEscolhida = false;
    QString IDtRS, CRS, CMZ;
    bool matrizFilial = false;
    QString NR_NFE, DT_NFE;
};

struct AgrupamentoSintetico {
    bool DATA = false, RAZAO = false, PRODUTO = false, PRODUTO_EQP = false, NOTAENTRADA = false, SETOR = false,
         SITITEM = false, CCSP = false, NFFAT = false, NFS = false, OCC = false, STATUS = false;
};

// IDENTIFICAR_RELATORIO: CHAVE_RELATORIO from the filters ("GERAL" when none is set); with the
// synthetic option chosen CHAVE_SINTETICO from the ticked boxes, otherwise it keeps its value.
void IDENTIFICAR_RELATORIO(EstadoRelatorio& estado, const FiltrosChave& filtros, bool sintetico,
                           const AgrupamentoSintetico& caixas);

// What a search runs for a mode, process, report code and report option: the report procedures,
// in order, then whether the restructuring message is shown and whether the search button is
// hidden. First matching row of the search table decides.
struct RotaPesquisa {
    QStringList procedimentos;
    bool mensagemReestruturacao = false;
    bool ocultarPesquisa = true;
    bool operator==(const RotaPesquisa&) const = default;
};
RotaPesquisa ROTA_PESQUISA(const QString& prc, const QString& pse, const QString& crel, const QString& opcao);

// The printout a print runs for the mode, process, report code, report variant, the synthetic
// option and the analytic key; empty when the combination has none.
QString ROTA_IMPRESSAO(const QString& prc, const QString& pse, const QString& crel, const QString& variante,
                       bool sintetico, const QString& chave);
// Why a selection has no printout, where it can be said: the service warranty prints its standard
// layout by customer, invoice or product, so it names those filters and the layout; empty
// otherwise (the frame's own refusal then).
QString RECUSA_IMPRESSAO(const QString& pse, const QString& variante);
// The name an export of the result takes (its sheet's title, the sheet and the file): the report
// chosen ("A01-PRODUÇÃO MENSAL/PERIODO"), else the process chosen ("CONSULTAR SERVIÇO"), else the
// report centre's "RELATORIO DE SERVIÇO"; blanks around them left out.
QString TITULO_EXPORTACAO(const QString& relatorio, const QString& processo);

}  // namespace reports
