/*
 * Lays out the service-order grids and fills two of them, the history and the technicians' periods
 * of one order. The list layouts share one helper that sets the column count and the common
 * leading columns, then append their own blocks, so the count passed in has to match the blocks
 * that follow. The two loaders lay the grid out first, run one query with the order number bound,
 * and hand its records to a common row loop. That loop owns the cursor and the current row, while
 * each loader's callback only writes the cells of the row it finds.
 */
#include "grades_os.h"

#include "services/meridano.h"

#include "conversoes.h"
#include "grades.h"

#include "platform/texto.h"

#include <array>

namespace services {

using grade::CENTRO;
using grade::Coluna;
using grade::ESQUERDA;
using grade::Forma;
using plataforma::Valor;
using plataforma::ui::ModeloGrade;

namespace {

// Columns 0–10 of each list. The other blocks are appended after these, so adding or removing an
// entry shifts every later column and changes the totals 31, 44, 20, 27 and 17 used below.
constexpr std::array<Coluna, 11> COLUNAS_IDENTIFICACAO_OS{{
    {"ITEM", 600, CENTRO},
    {"OS", 1000, CENTRO},
    {"CODIGO", 900, ESQUERDA},
    {"NOME DO PRODUTO", 3500, ESQUERDA},
    {"PN CLIENTE", 1400, ESQUERDA},
    {"TIPO RAZAO", 1500, ESQUERDA},
    {"RAZAO SOCIAL", 5000, ESQUERDA},
    {"CCSP", 900, ESQUERDA},
    {"SERIE", 1500, ESQUERDA},
    {"CTRLI", 800, CENTRO},
    {"SERIAL CLIENTE", 2500, CENTRO},
}};

// Columns 11–30 of the pendency list, directly after the identification block: 11 + 20 = 31, the
// whole width of extent "A".
constexpr std::array<Coluna, 20> COLUNAS_RELATORIO{{
    {"RMR", 1000, ESQUERDA},          {"PRENFE", 1500, ESQUERDA},
    {"NFE", 1300, ESQUERDA},          {"DATA NFE", 1200, ESQUERDA},
    {"SETOR", 1000, ESQUERDA},        {"SSERV", 900, ESQUERDA},
    {"DIAS", 800, ESQUERDA},          {"SIT ITEM", 1500, ESQUERDA},
    {"EQUIPAMENTO", 5000, ESQUERDA},  {"SUB COMODITE", 5000, ESQUERDA},
    {"DT EM", 1200, ESQUERDA},        {"SIT OS", 3000, ESQUERDA},
    {"SPROD", 3000, ESQUERDA},        {"DM", 500, ESQUERDA},
    {"ORDEM COMPRA", 2000, ESQUERDA}, {"DT VALOC", 1200, ESQUERDA},
    {"RSTR", 3500, ESQUERDA},         {"PN DIVERGE", 4000, ESQUERDA},
    {"PATRIMONIO", 3000, ESQUERDA},   {"STATUS MERIDANO", 10000, ESQUERDA},
}};

// The unit's outbound documents: columns 31–38 of the pendency list, 18–25 of the inquiry's.
constexpr std::array<Coluna, 8> COLUNAS_SAIDA{{
    {"RMX", 1000, ESQUERDA},
    {"NR FISCAL", 1000, ESQUERDA},
    {"NF SAIDA", 1300, ESQUERDA},
    {"DT NFS", 1200, ESQUERDA},
    {"TIPO CTRLS", 2000, ESQUERDA},
    {"NR CTRLS", 1000, ESQUERDA},
    {"NR ERM", 1000, ESQUERDA},
    {"DT ERM", 1000, ESQUERDA},
}};

// Columns 39–43 of the pendency list.
constexpr std::array<Coluna, 5> COLUNAS_RELATORIO_DEVOLUCAO{{
    {"SLA", 800, ESQUERDA},
    {"St.Devolução", 5000, ESQUERDA},
    {"VEM", 1600, CENTRO},
    {"NR LACRE", 1200, CENTRO},
    {"IBM52S-SAIDA", 3000, CENTRO},
}};

// Columns 11–19 of the repair list; 11 + 9 gives its total of 20.
constexpr std::array<Coluna, 9> COLUNAS_REPARO{{
    {"RMR", 1000, ESQUERDA},
    {"NOTA DE ENTRADA", 2500, ESQUERDA},
    {"SETOR", 1000, ESQUERDA},
    {"TÉCNICO", 5000, ESQUERDA},
    {"INICIO-REPARO", 2000, ESQUERDA},
    {"FIM-REPARO", 2000, ESQUERDA},
    {"TRP-Minuto", 2000, ESQUERDA},
    {"EQP-COMMODITY", 5000, ESQUERDA},
    {"CLPROD-SUBCOMMODITY", 5000, ESQUERDA},
}};

// Columns 11–17 of the inquiry's grid; the work queue takes the first five.
constexpr std::array<Coluna, 7> COLUNAS_ENTRADA{{
    {"SIT ITEM", 1500, ESQUERDA},
    {"RMR", 1000, ESQUERDA},
    {"NFE", 1300, ESQUERDA},
    {"DATA NFE", 1200, ESQUERDA},
    {"DIAS", 800, ESQUERDA},
    {"DT EM", 1200, ESQUERDA},
    {"ORDEM COMPRA", 2000, ESQUERDA},
}};

// Kept apart from the other blocks because it closes two lists of different width: it is column 26
// of the inquiry and column 16 of the work queue.
constexpr std::array<Coluna, 1> COLUNA_STATUS{{{"STATUS MERIDANO", 10000, ESQUERDA}}};

// The position in this array is the cell index that CARREGAR_GRADE_HISTORICO_OS writes, so a
// reordering has to be made there and in the budget form as well.
constexpr std::array<Coluna, 7> COLUNAS_HISTORICO{{
    {"EMISSÃO", 1000, CENTRO},
    {"HORA", 900, CENTRO},
    {"STATUS", 4000, ESQUERDA},
    {"PRESTADOR DE SERVIÇO", 3500, ESQUERDA},
    {"CTR", 2500, ESQUERDA},
    {"STS", 3500, ESQUERDA},
    {"PSE", 5000, ESQUERDA},
}};

// Same captions and widths as the bench form; only the alignment differs, in the date, the time
// and the last column.
constexpr std::array<Coluna, 7> COLUNAS_HISTORICO_ORCAMENTO{{
    {"EMISSÃO", 1000, ESQUERDA},
    {"HORA", 900, ESQUERDA},
    {"STATUS", 4000, ESQUERDA},
    {"PRESTADOR DE SERVIÇO", 3500, ESQUERDA},
    {"CTR", 2500, ESQUERDA},
    {"STS", 3500, ESQUERDA},
    {"PSE", 5000, CENTRO},
}};

constexpr std::array<Coluna, 5> COLUNAS_TEMPO_ORCAMENTO{{
    {"TECNICO", 2000, ESQUERDA},
    {"DATA HORA INICO", 2000, ESQUERDA},
    {"DATA HORA FIM", 2000, ESQUERDA},
    {"TOTAL HORAS-MINUTO ", 2000, ESQUERDA},
    {"SPR-STATUS POSICAO REPARO", 5000, ESQUERDA},
}};

// Both time layouts keep the same five positions, since one loader writes cells 0–4 for either
// form.
constexpr std::array<Coluna, 5> COLUNAS_TEMPO{{
    {"TÉCNICO", 2000, CENTRO},
    {"DATA HORA INICIO", 2000, CENTRO},
    {"DATA HORA FIM", 2000, ESQUERDA},
    {"TOTAL HORAS-MINUTO", 2000, ESQUERDA},
    {"SPR-STATUS POSICAO REPARO", 5000, ESQUERDA},
}};

// Start of the four list layouts. `colunas` is the final total, including blocks the caller
// appends afterwards, not just the columns placed here.
void ajustarListaOs(ModeloGrade& g, int colunas, std::span<const Coluna> proprias)
{
    grade::iniciarLayout(g, colunas);
    // The first block passes false and each later one true, which makes a block continue where the
    // previous one ended.
    grade::disporColunas(g, COLUNAS_IDENTIFICACAO_OS, false);
    grade::disporColunas(g, proprias, true);
}

// The history's and time grid's bookkeeping: the first record makes room for itself, each
// further one gets a new row; the grid is shown once more after the last.
template <typename Escrever>
void carregarLinhasOs(ModeloGrade& g, plataforma::db::Recordset& rs, Escrever escrever)
{
    // Without records the grid stays as its layout left it, and its visibility is not touched
    // either.
    if (rs.eof()) return;
    // one block: the view is told once of the rows and their cells
    const ModeloGrade::Bloco bloco(g);
    // The order inside a pass matters: the row is made ready, the callback fills it from the
    // current record, and only then does the cursor move on.
    while (true) {
        grade::prepararPrimeiraLinha(g);
        escrever();
        rs.moveNext();
        // The end is tested before a row is added, so no blank row trails the last record: three
        // records add a row twice.
        if (rs.eof()) break;
        g.setRows(g.Rows() + 1);
        g.setRow(g.Row() + 1);
    }
    g.setVisible(true);
}

// "code - name" of a code column; empty when the code is Null.
QString codigoENome(const plataforma::db::Recordset& rs, const char* codigo, const char* nome)
{
    // Only the code decides whether the cell is empty. Code 12 with the name "TROCA" gives "12 -
    // TROCA".
    const Valor& c = rs.campo(QString::fromLatin1(codigo));
    if (c.ehNulo()) return {};
    return c.texto() + QStringLiteral(" - ") + rs.campo(QString::fromLatin1(nome)).texto();
}

// The prefix comes from the kind stored in the entry itself, the name from the joined user
// register. An unlisted kind returns early, so the name is dropped even when the register has it.
// The name follows the dash without a space.
QString prestador(const plataforma::db::Recordset& rs)
{
    const QString tipo = rs.campo(QStringLiteral("IDUS")).texto();
    QString prefixo;
    if (tipo == QLatin1String("T")) prefixo = QStringLiteral("TECNICO -");
    else if (tipo == QLatin1String("Q")) prefixo = QStringLiteral("AUDITOR -");
    else if (tipo == QLatin1String("B")) prefixo = QStringLiteral("EMBALADOR -");
    else return {};
    return prefixo + rs.campo(QStringLiteral("NOME")).texto();
}

// "dd/mm/yyyy-hh:mm:ss" of a date and a time; empty when the date is Null.
QString dataHora(const plataforma::db::Recordset& rs, const char* data, const char* hora)
{
    // Only the date is tested: a period whose end date is Null shows an empty end cell, whatever
    // its time field holds.
    const Valor& d = rs.campo(QString::fromLatin1(data));
    if (d.ehNulo()) return {};
    return grade::texto(d, Forma::DATA) + QStringLiteral("-") +
           grade::texto(rs.campo(QString::fromLatin1(hora)), Forma::HORA);
}

// Text for a total held in minutes. A Null total gives an empty cell, which keeps it distinct from
// a stored 0, shown as "0  MINUTOS".
QString totalDoPeriodo(const Valor& total)
{
    if (total.ehNulo()) return {};
    const QString minutos = total.texto();
    // 59 still reads as minutes and 60 is the first value to go to the hour formatter. The two
    // joined literals put two spaces before the word.
    if (plataforma::texto::numeroInicial(minutos) < plataforma::Decimal(60))
        return minutos + QStringLiteral(" ") + QStringLiteral(" MINUTOS");
    return FORMATAR_MINUTOS_HORAS(minutos);
}

}  // namespace

void AJUSTAR_GRADE_OS_RELATORIO(ModeloGrade& GRADE, const QString& EXTENSAO, const QString& MODO)
{
    (void)MODO;
    // 31 is 11 + 20, and 44 adds the 8 outbound and 5 return columns. The comparison is exact, so
    // "a" counts as another extent and gets 44.
    ajustarListaOs(GRADE, EXTENSAO == QLatin1String("A") ? 31 : 44, COLUNAS_RELATORIO);
    if (EXTENSAO == QLatin1String("AB")) {
        grade::disporColunas(GRADE, COLUNAS_SAIDA, true);
        grade::disporColunas(GRADE, COLUNAS_RELATORIO_DEVOLUCAO, true);
    }
}

void AJUSTAR_GRADE_REPARO(ModeloGrade& GRADE)
{
    ajustarListaOs(GRADE, 20, COLUNAS_REPARO);
}

void AJUSTAR_GRADE_OS_FISCAL(ModeloGrade& GRADE)
{
    // 11 + 7 + 8 + 1 = 27: inbound in 11–17, outbound in 18–25, status last.
    ajustarListaOs(GRADE, 27, COLUNAS_ENTRADA);
    grade::disporColunas(GRADE, COLUNAS_SAIDA, true);
    grade::disporColunas(GRADE, COLUNA_STATUS, true);
}

void AJUSTAR_GRADE_OS_PENDENCIA(ModeloGrade& GRADE)
{
    // The first five entries, "SIT ITEM" to "DIAS", fill columns 11–15, so reordering
    // COLUNAS_ENTRADA changes this queue as well as the inquiry. 11 + 5 + 1 = 17.
    ajustarListaOs(GRADE, 17, std::span<const Coluna>(COLUNAS_ENTRADA).first(5));
    grade::disporColunas(GRADE, COLUNA_STATUS, true);
}

void AJUSTAR_GRADE_HISTORICO_OS(ModeloGrade& GRADE, FormaGradeOs FORMA)
{
    grade::iniciarLayout(GRADE, 7);
    // Both arrays have the same type, length included, which the conditional needs; a column added
    // to one form must be added to the other and to the 7 above.
    grade::disporColunas(GRADE, FORMA == FormaGradeOs::ORCAMENTO ? COLUNAS_HISTORICO_ORCAMENTO : COLUNAS_HISTORICO,
                         false);
}

// In the ranked subquery a status code with an inactive row for account 1 and live rows for 5 and
// 9 takes its name from account 5. A code with inactive rows only still gets a name, and rows with
// a Null account come last within their group.
void CARREGAR_GRADE_HISTORICO_OS(ModeloGrade& GRADE, long long NR_OS, FormaGradeOs FORMA,
                                 const std::function<void()>& ajustar)
{
    // Also decides the filter: the budget form adds a fixed condition through %1, while the bench
    // form puts nothing there and so lists inactive entries too.
    const bool orcamento = FORMA == FormaGradeOs::ORCAMENTO;
    // A given `ajustar` replaces the default layout entirely, so it must produce the same seven
    // columns and empty the grid. Running before the query, it keeps an order without entries from
    // showing the previous order's rows.
    if (ajustar) ajustar();
    else AJUSTAR_GRADE_HISTORICO_OS(GRADE, FORMA);

    // OSZTR_STS holds a row per service account for each status code: the name comes from one of
    // them (live first, then the lowest account), so each entry gives one row.
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.DT_EM, A.HR_EM, A.STATUS, A.CUS, A.IDUS, U.NOME, J.CTR, J.NOME_CTR, K.STS, K.NOME_STS, L.PSE, "
            "L.PROCESSO FROM OS_ARQUIVO_SERVICO_RELDETALHE AS A "
            "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
            "LEFT JOIN OSZTR_SOLUCAOTECNICA AS J ON J.CTR = A.CTR "
            "LEFT JOIN (SELECT STS, NOME_STS FROM (SELECT STS, NOME_STS, ROW_NUMBER() OVER (PARTITION BY STS "
            "ORDER BY (SIT_REG = 'E') DESC, CCSP IS NULL, CCSP) AS ORDEM FROM OSZTR_STS) AS K1 WHERE K1.ORDEM = 1) "
            "AS K ON K.STS = A.STS "
            "LEFT JOIN meridano_doc_pse_processo AS L ON L.PSE = A.PSE "
            "WHERE A.NR_OS = ? %1 ORDER BY A.ITEM")
            .arg(orcamento ? QStringLiteral("AND A.SIT_REG = 'E'") : QString()),
        {NR_OS});
    // The callback asks for the current row on each call because the loop advances it between
    // records.
    carregarLinhasOs(GRADE, rs, [&] {
        const int r = GRADE.Row();
        GRADE.setTextMatrix(r, 0, grade::texto(rs.campo(QStringLiteral("DT_EM")), Forma::DATA));
        GRADE.setTextMatrix(r, 1, grade::texto(rs.campo(QStringLiteral("HR_EM")), Forma::HORA));
        GRADE.setTextMatrix(r, 2, rs.campo(QStringLiteral("STATUS")).texto());
        GRADE.setTextMatrix(r, 3, prestador(rs));
        GRADE.setTextMatrix(r, 4, codigoENome(rs, "CTR", "NOME_CTR"));
        GRADE.setTextMatrix(r, 5, codigoENome(rs, "STS", "NOME_STS"));
        GRADE.setTextMatrix(r, 6, codigoENome(rs, "PSE", "PROCESSO"));
    });
}

void AJUSTAR_GRADE_TEMPO_TECNICO(ModeloGrade& GRADE, FormaGradeOs FORMA)
{
    grade::iniciarLayout(GRADE, 5);
    grade::disporColunas(GRADE, FORMA == FormaGradeOs::ORCAMENTO ? COLUNAS_TEMPO_ORCAMENTO : COLUNAS_TEMPO, false);
}

// Here FORMA affects the layout alone: both forms list the same periods, and with an `ajustar`
// given it has no effect.
void CARREGAR_GRADE_TEMPO_TECNICO(ModeloGrade& GRADE, long long NR_OS, FormaGradeOs FORMA,
                                  const std::function<void()>& ajustar)
{
    if (ajustar) ajustar();
    else AJUSTAR_GRADE_TEMPO_TECNICO(GRADE, FORMA);

    // The left joins keep a period whose technician or repair situation has no register row.
    plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CF_TEC, A.DT_ITEC, A.HR_ITEC, A.DT_FTEC, A.HR_FTEC, A.SPR, A.TOT_HORA, S.SITUACAO, "
                       "U.NOME AS TECNICO FROM OS_ARQUIVO_SERVICO_relfichatecnica AS A "
                       "LEFT JOIN OSZTR_SPR AS S ON S.SPR = A.SPR "
                       "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CF_TEC "
                       "WHERE A.NR_OS = ?"),
        {NR_OS});
    carregarLinhasOs(GRADE, rs, [&] {
        const int r = GRADE.Row();
        GRADE.setTextMatrix(r, 0, rs.campo(QStringLiteral("TECNICO")).texto());
        GRADE.setTextMatrix(r, 1, dataHora(rs, "DT_ITEC", "HR_ITEC"));
        GRADE.setTextMatrix(r, 2, dataHora(rs, "DT_FTEC", "HR_FTEC"));
        GRADE.setTextMatrix(r, 3, totalDoPeriodo(rs.campo(QStringLiteral("TOT_HORA"))));
        GRADE.setTextMatrix(r, 4, rs.campo(QStringLiteral("SITUACAO")).texto());
    });
}

}  // namespace services
