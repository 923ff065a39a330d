/*
 * Builds the SELECTs for the protocol list and the sendings list of the receiving screens, and
 * reads the processes of a form. Both lists write their text into the shared G_SQL and their
 * values into the shared G_SQL_VALORES, which they clear first; the helpers and the date filter
 * services add to the same pair, so a condition and its value must be added together and in order.
 * The finished query goes through one reader that caps the rows and sums the quantities. The
 * status functions answer which statuses an option covers, from the same constants and table the
 * queries use.
 */
#include "listas_rmr.h"

#include "services/filtro_data.h"
#include "services/interno.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

#include <map>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;

namespace {

// The party tables of the entry document, one per party type, and the name the lists show.
const QString JUNCAO_PARTES = QStringLiteral(
    "LEFT JOIN sis_rs_cliente RC ON RC.CRS = F.CRS AND F.IDtRS = 1 "
    "LEFT JOIN sis_rs_funcionario RF ON RF.CRS = F.CRS AND F.IDtRS = 3 "
    "LEFT JOIN sis_rs_fornecedor RO ON RO.CRS = F.CRS AND F.IDtRS = 4 "
    "LEFT JOIN sis_rs_empresa RE ON RE.CRS = F.CRS AND F.IDtRS = 10 ");
// Needs the aliases of JUNCAO_PARTES and F in the same query. A party type other than 1, 3, 4 or
// 10 gives NULL, and type 10 shows FANTASIA instead of RAZAO_SOCIAL.
const QString NOME_PARTE = QStringLiteral(
    "CASE F.IDtRS WHEN 1 THEN RC.RAZAO_SOCIAL WHEN 3 THEN RF.RAZAO_SOCIAL WHEN 4 THEN RO.RAZAO_SOCIAL "
    "WHEN 10 THEN RE.FANTASIA END");

// The destination flag of the protocol type that each sending option needs.
QString flagDaOpcao(const QString& pse)
{
    // 176 is compared as a number, the other options as exact text, so "0177" finds no flag. An
    // empty answer means the option needs no flag.
    if (plataforma::regras::inteiro(pse) == 176) return QStringLiteral("LABO");
    static const std::map<QString, QString> FLAGS{{"177", "ESTQ"}, {"178", "CTRLQ"}, {"179", "CTRLP"}, {"180", "FERR"}};
    const auto f = FLAGS.find(pse);
    return f == FLAGS.end() ? QString() : f->second;
}

// The statuses of a protocol that is registered and not yet sent whole.
constexpr long long PROTOCOLO_A_ENVIAR_DE = 36;
// Both ends are included, in the BETWEEN of the protocol list as well as in the statuses
// enumerated for an option.
constexpr long long PROTOCOLO_A_ENVIAR_ATE = 49;

// " AND coluna = ?" with the code as a number (a code that is no number matches nothing).
void codigo(QString& sql, Parametros& valores, const QString& coluna, const QString& texto)
{
    // The column name becomes part of the SQL text, so callers pass fixed names; only the code
    // typed is bound. The mark and its value are added together because the marks are matched to
    // the values by position.
    sql += QStringLiteral(" AND ") + coluna + QStringLiteral(" = ?");
    valores.push_back(plataforma::regras::chaveDeBusca(texto));
}

// "dd/mm/yyyy" as a date; Null (matching nothing) when it is no real date.
Valor dataDigitada(const QString& texto)
{
    // "31/02/2024" has the right form but is no real day, so it gives Null, and a comparison with
    // NULL is never true in SQL.
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Valor(d) : Valor();
}

// The date condition of the sending list on the derived column DT_RCTO (the date column the
// filter chose), through the report date filter. A date typed in a form no real date takes
// matches nothing; an untouched box, an empty kind and a period with a box left empty add
// nothing.
void filtroData(const FiltroListaRmr& f)
{
    if (f.tipoData.isEmpty()) return;
    // The empty mask of each kind of date, which is what the box holds until something is typed in
    // it.
    static const std::map<QString, QString> INTOCADA{
        {"DIA/MES/ANO", "__/__/____"}, {"MES/ANO", "__/____"}, {"ANO", "____"}, {"DIA", "__"},
        {"DIA/ANO", "__/____"},        {"DIA/MES", "__/__"}};
    const QString vazia = QStringLiteral("__/__/____");
    // A period reads its own two boxes and ignores f.data, so it is tested apart from the table of
    // masks.
    if (f.tipoData == QLatin1String("PERIODO")) {
        if (f.dataInicio.isEmpty() || f.dataFim.isEmpty() || f.dataInicio == vazia || f.dataFim == vazia) return;
    } else {
        const auto m = INTOCADA.find(f.tipoData);
        // A kind missing from the table also adds no condition. With "MES/ANO", "__/____" leaves
        // the list unfiltered, while "03/2024" goes on to the filter.
        if (m == INTOCADA.end() || f.data == m->second || f.data.isEmpty()) return;
    }
    // The number of bound values shows whether the service accepted the date: if it has not grown,
    // the typed text gave no condition, and 1 = 0 empties the list rather than showing it
    // unfiltered.
    const size_t antes = G_SQL_VALORES.size();
    services::MONTAR_FILTRO_DATA(QStringLiteral("RECEBIMENTO"), f.tipoData, f.data, f.dataInicio, f.dataFim, {}, {});
    if (G_SQL_VALORES.size() == antes) G_SQL += QStringLiteral(" AND 1 = 0");
}

// The rows read, at most LIMITE_LISTA of them.
template <class Celulas>
ListaRmr ler(Recordset rs, Celulas celulas)
{
    ListaRmr lista;
    // Stops at the same limit the queries put in their LIMIT. The cells are read by column name,
    // so each query must select the names its lambda asks for.
    for (; !rs.eof() && lista.linhas.size() < static_cast<size_t>(LIMITE_LISTA); rs.moveNext()) {
        lista.linhas.push_back(celulas(rs));
        // A NULL quantity is left out of the sum. The protocol list selects NULL AS QTDE_ENVIO so
        // that it can share this reader, and thus adds nothing to the total.
        if (!rs["QTDE_ENVIO"].ehNulo()) lista.total += rs["QTDE_ENVIO"].inteiro();
    }
    return lista;
}

}  // namespace

// Lists live protocols with status 36 to 49, narrowed by the option's flag and the filled filters,
// in protocol order with ten cells after the number. Filters on the left-joined tables (T, F, N)
// also drop protocols with no row there, since NULL equals nothing.
ListaRmr LISTAR_PROTOCOLOS_RMR(const FiltroListaRmr& f)
{
    // Stays in scope until the return expression has read all the rows.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL_VALORES.clear();
    G_SQL = QStringLiteral("SELECT D.RMR, D.DT_EM, D.HR_EM, ") + NOME_PARTE +
            QStringLiteral(
                " AS RAZAO_SOCIAL, N.NR_DF, T.TIPO_RMR, D.QTD_Itens, D.QTD_TotItens, M.TIPO_RMERC, U.NOME, Z.STATUS, "
                "NULL AS QTDE_ENVIO "
                "FROM DEREC_RMR D "
                "LEFT JOIN derec_rmr_idtipo T ON T.IDtRMR = D.IDtRMR "
                "LEFT JOIN derec_rmerc_idtipo M ON M.IDtRMERC = D.IDtRMERC "
                "LEFT JOIN sis_srs_usuario U ON U.CUS = D.CUS "
                "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = D.RMR "
                "LEFT JOIN fiscal_arqlf_nfe_terceiro N ON N.NR_FISCAL = E.NR_FISCAL "
                "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
                "LEFT JOIN ztr_status Z ON Z.SPS = D.SPS ") +
            JUNCAO_PARTES + QStringLiteral("WHERE D.SIT_REG = 'E'");
    const QString flag = flagDaOpcao(f.PSE);
    // A column name cannot be bound, so it comes from the fixed table in flagDaOpcao. Option "177"
    // gives " AND T.ESTQ = 'S'"; an option without a flag lists every protocol type.
    if (!flag.isEmpty()) G_SQL += QStringLiteral(" AND T.") + flag + QStringLiteral(" = 'S'");
    G_SQL += QStringLiteral(" AND D.SPS BETWEEN ? AND ?");
    G_SQL_VALORES.push_back(PROTOCOLO_A_ENVIAR_DE);
    G_SQL_VALORES.push_back(PROTOCOLO_A_ENVIAR_ATE);
    // Here the party type and code both count only once a party was chosen; in the sendings list
    // the type filters by itself.
    if (f.razaoEscolhida) {
        if (!f.IDtRS.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("F.IDtRS"), f.IDtRS);
        if (!f.CRS.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("F.CRS"), f.CRS);
    }
    if (!f.NR_NFE.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("N.NR_DF"), f.NR_NFE);
    if (!f.IDtRMR.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("D.IDtRMR"), f.IDtRMR);
    // the date filter's column and mode, when the screen has one
    static const std::map<QString, QString> DATAS{
        {QStringLiteral("Data Emissão"), "D.DT_EM"}, {"Data Recbto", "D.DT_EDF"}, {"Data NFE", "N.DT_DF"}};
    // The service is not handed the SQL text, so it must be called while G_SQL still ends inside
    // the WHERE, before ORDER BY is added.
    if (const auto data = DATAS.find(f.filtroData); f.datasNosProtocolos && data != DATAS.end())
        services::MONTAR_FILTRO_DATA_COLUNA(data->second, f.tipoData, f.data, f.dataInicio, f.dataFim);
    G_SQL += QStringLiteral(" ORDER BY D.RMR LIMIT ") + QString::number(LIMITE_LISTA);
    return ler(G_CONEXAO.consultar(G_SQL, G_SQL_VALORES), [](const Recordset& rs) {
        return LinhaNumerada{rs["RMR"].texto(),
                             {rs["DT_EM"].texto(), rs["HR_EM"].texto(), rs["RAZAO_SOCIAL"].texto(), rs["NR_DF"].texto(),
                              rs["TIPO_RMR"].texto(), rs["QTD_Itens"].texto(), rs["QTD_TotItens"].texto(),
                              rs["TIPO_RMERC"].texto(), rs["NOME"].texto(), rs["STATUS"].texto()}};
    });
}

std::vector<long long> STATUSES_PROTOCOLOS_DA_OPCAO(const QString& PSE)
{
    std::vector<long long> statuses;
    // An option without a flag answers no status at all, although LISTAR_PROTOCOLOS_RMR still
    // applies the 36 to 49 range to it.
    if (flagDaOpcao(PSE).isEmpty()) return statuses;
    for (long long sps = PROTOCOLO_A_ENVIAR_DE; sps <= PROTOCOLO_A_ENVIAR_ATE; ++sps) statuses.push_back(sps);
    return statuses;
}

// The option is matched as exact text. An empty answer makes LISTAR_ENVIOS_RMR add no status
// condition, so an option added to the screens needs its entry here to be narrowed.
std::vector<long long> STATUSES_ENVIOS_DA_OPCAO(const QString& PSE)
{
    static const std::map<QString, std::vector<long long>> STATUS{{"182", {30}},       {"185", {300}}, {"186", {200}},
                                                                  {"187", {299, 353}}, {"189", {421}}, {"190", {110}},
                                                                  {"9410", {200}},     {"9411", {200}}};
    const auto s = STATUS.find(PSE);
    return s == STATUS.end() ? std::vector<long long>{} : s->second;
}

long long STATUS_ENVIOS_DA_OPCAO(const QString& PSE)
{
    // Only the first status of the option, so "187" answers 299 and not 353; 0 stands for an
    // option with none.
    const std::vector<long long> statuses = STATUSES_ENVIOS_DA_OPCAO(PSE);
    return statuses.empty() ? 0 : statuses.front();
}

// Lists live sendings, each with its destination, party, invoice and quantity, and totals the
// quantities. Maintenance mode replaces the option's statuses with a wider condition and adds a
// status cell to each row.
ListaRmr LISTAR_ENVIOS_RMR(const FiltroListaRmr& f)
{
    // the date the filter chose, as the derived column the report date filter compares
    static const std::map<QString, QString> DATAS{
        {QStringLiteral("Data Emissão"), "D.DT_EM"}, {"Data Recbto", "D.DT_EDF"}, {"Data NFE", "N.DT_DF"}};
    const auto data = DATAS.find(f.filtroData);

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL_VALORES.clear();
    // The joins sit in a derived table A so that the chosen date can be compared under the single
    // name DT_RCTO. Every later condition must therefore use a column this inner SELECT exposes,
    // with the prefix A.
    G_SQL =
        QStringLiteral(
            "SELECT * FROM (SELECT P.nENVIO, P.RMR, P.DT_EVP, P.HR_EVP, P.QTDE AS QTDE_ENVIO, P.SPS, P.SIT_REG, "
            "P.cSetor, DS.DESTINO_PSS, S.NOME_SETOR, ZS.STATUS, ") +
        NOME_PARTE +
        QStringLiteral(
            " AS RAZAO_SOCIAL, N.NR_DF, N.DT_DF, T.TIPO_RMR, D.IDtRMR, D.DT_EM, D.DT_EDF, F.IDtRS, F.CRS, F.CMZ, ") +
        (data == DATAS.end() ? QStringLiteral("NULL") : data->second) +
        QStringLiteral(
            " AS DT_RCTO "
            "FROM DEREC_RMR_POSICAO P "
            "LEFT JOIN ztr_protocolo_destino DS ON DS.dPSS = P.dPSS "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor "
            "LEFT JOIN DEREC_RMR D ON D.RMR = P.RMR "
            "LEFT JOIN DEREC_RMR_IDTIPO T ON T.IDtRMR = D.IDtRMR "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = D.RMR "
            "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN ztr_status ZS ON ZS.SPS = P.SPS ") +
        JUNCAO_PARTES + QStringLiteral(") A WHERE A.SIT_REG = 'E'");
    if (f.manutencao) {
        // The NULL test is needed because NULL <> 999 is not true in SQL, and sendings without a
        // status would vanish from maintenance.
        G_SQL += QStringLiteral(" AND (A.SPS IS NULL OR A.SPS <> 999)");
    } else if (const std::vector<long long> statuses = STATUSES_ENVIOS_DA_OPCAO(f.PSE); !statuses.empty()) {
        // One mark per status: "187" gives "A.SPS IN (?, ?)" bound to 299 and 353.
        QStringList marcas;
        for (long long sps : statuses) {
            marcas << QStringLiteral("?");
            G_SQL_VALORES.push_back(sps);
        }
        G_SQL += QStringLiteral(" AND A.SPS IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    // Without a chosen date column DT_RCTO is NULL in every row, and a date condition on it would
    // empty the list.
    if (data != DATAS.end()) filtroData(f);
    // A CRS is compared only together with its party type, because the type decides which party
    // table the code belongs to. With matrizFilial the CMZ takes the place of the CRS.
    if (!f.IDtRS.isEmpty()) {
        codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.IDtRS"), f.IDtRS);
        if (f.razaoEscolhida) {
            if (f.matrizFilial) {
                if (!f.CMZ.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.CMZ"), f.CMZ);
            } else if (!f.CRS.isEmpty()) {
                codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.CRS"), f.CRS);
            }
        }
    }
    if (!f.NR_NFE.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.NR_DF"), f.NR_NFE);
    if (!f.DT_NFE.isEmpty() && f.DT_NFE != QLatin1String("__/__/____")) {
        G_SQL += QStringLiteral(" AND A.DT_DF = ?");
        G_SQL_VALORES.push_back(dataDigitada(f.DT_NFE));
    }
    // EXISTS keeps a sending to one row however many of its items match, so its quantity enters
    // the total once. COALESCE prefers the service order's product and falls back on the stock
    // item's.
    if (!f.CODPROD.isEmpty()) {
        // the product among the sending's live items: the unit of its service order, or its stock item
        G_SQL += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM DEREC_RMR_RELDADOS I LEFT JOIN OS O ON O.NR_OS = I.NR_OS "
            "LEFT JOIN FISCAL_LFRELESTQVDA V ON V.IDProd = I.IDprod "
            "WHERE I.nENVIO = A.nENVIO AND I.SIT_REG = 'E' AND COALESCE(O.CODPROD, V.CODPROD) = ?)");
        G_SQL_VALORES.push_back(plataforma::regras::chaveDeBusca(f.CODPROD));
    }
    if (!f.IDtRMR.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.IDtRMR"), f.IDtRMR);
    if (!f.cSetor.isEmpty()) codigo(G_SQL, G_SQL_VALORES, QStringLiteral("A.cSetor"), f.cSetor);

    // "Razão Social" orders by the protocol number, as the family's screens do
    static const std::map<QString, QString> ORDENS{{QStringLiteral("Data de Emissão"), "A.DT_EM, "},
                                                   {"Data do Recebimento", "A.DT_EDF, "},
                                                   {"Nr Protocolo", "A.RMR, "},
                                                   {QStringLiteral("Razão Social"), "A.RMR, "}};
    // An unknown or empty order sorts by nENVIO alone. Otherwise nENVIO breaks ties, which keeps
    // the rows cut by LIMIT the same from one run to the next.
    const auto ordem = ORDENS.find(f.ordem);
    G_SQL += QStringLiteral(" ORDER BY ") + (ordem == ORDENS.end() ? QString() : ordem->second) +
             QStringLiteral("A.nENVIO LIMIT ") + QString::number(LIMITE_LISTA);
    return ler(G_CONEXAO.consultar(G_SQL, G_SQL_VALORES), [&f](const Recordset& rs) {
        // The sector is shown only behind a destination; without one the whole cell stays empty.
        const QString destino = rs["DESTINO_PSS"].ehNulo()
                                    ? QString()
                                    : rs["DESTINO_PSS"].texto() + QStringLiteral(" / ") + rs["NOME_SETOR"].texto();
        LinhaNumerada linha{
            rs["nENVIO"].texto(),
            {rs["RMR"].texto(), rs["DT_EVP"].texto(), rs["HR_EVP"].texto(), destino, rs["RAZAO_SOCIAL"].texto(),
             rs["NR_DF"].texto(), rs["TIPO_RMR"].texto(), rs["QTDE_ENVIO"].texto()}};
        // The status becomes the ninth cell after the number, so the grid has one more column in
        // maintenance than elsewhere.
        if (f.manutencao) linha.demais << rs["STATUS"].texto();
        return linha;
    });
}

// Answers the live processes of the live procedures registered for the form CFS and CMS, ordered
// by SEL, from the MERIDANO_DOC connection. The IN subquery gives each process once even when
// several procedure rows share its PRC.
std::vector<ProcessoRmr> PROCESSOS_DO_FORMULARIO(long long CFS, long long CMS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = QStringLiteral(
        "SELECT P.SEL, P.PRC FROM meridano_doc_pse_processo P "
        "WHERE P.SIT_REG = 'E' AND P.PRC IN (SELECT A.PRC FROM meridano_doc_ast_procedimento A "
        "WHERE A.CFS = ? AND A.CMS = ? AND A.SIT_REG = 'E') ORDER BY P.SEL");
    std::vector<ProcessoRmr> processos;
    // The values are passed in the order of the marks, CFS then CMS, without touching
    // G_SQL_VALORES; G_SQL is still overwritten.
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {CFS, CMS}); !rs.eof(); rs.moveNext())
        processos.push_back({rs["SEL"].texto(), rs["PRC"].inteiro()});
    return processos;
}

}  // namespace receiving
