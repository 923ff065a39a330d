/*
 * Reads one RMX for the inquiry: its head as a single record and its items as grid rows. The two
 * reads run separate statements on the same number, both limited to records with SIT_REG 'E', and
 * share no data, so either may be called without the other. The grid read lays out the columns
 * from COLUNAS_PRODUTO and then writes each row's cells in that table's order.
 * TEXTO_NOTA_FISCAL_RMX composes the invoice text for the head.
 */
#include "consulta_rmx.h"

#include "services/meridano.h"

#include "consulta_os.h"

#include "services/grades.h"

#include "platform/passo_codigo.h"

using namespace plataforma;
using plataforma::db::Recordset;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace service::consulta {

namespace {

// "<code> / <name>", nothing when the code is Null.
QString codigoNome(const Valor& codigo, const Valor& nome)
{
    // Only the code is tested. A code whose name is Null still gets the " / ", unlike
    // codigoComNome in the order's record, which then gives the code alone.
    return codigo.ehNulo() ? QString() : codigo.texto() + QStringLiteral(" / ") + nome.texto();
}

// The position in this table is the cell's column. Entry k heads the value at celulas[k] in
// CARREGAR_GRIDPRODUTO_RMX, 24 in each: STATUS is entry 7 counted from 0, and celulas[7] is the
// status text. Adding, moving or removing an entry needs the same change there.
constexpr grade::Coluna COLUNAS_PRODUTO[] = {
    {"QTDE", 600, grade::CENTRO},
    {"PARTNUMBER", 1400, grade::SEM_ALINHAMENTO},
    {"NOME DO PRODUTO", 4000, grade::ESQUERDA},
    {"CODIGO", 850, grade::ESQUERDA},
    {"OSUTIL", 900, grade::SEM_ALINHAMENTO},
    {"CTRLIUTIL", 1000, grade::ESQUERDA},
    {"SERIEUTIL", 1000, grade::ESQUERDA},
    {"STATUS", 2000, grade::CENTRO},
    {"OSADECLI", 1200, grade::SEM_ALINHAMENTO},
    {"CTRLI ADECLI", 1200, grade::ESQUERDA},
    {"SERIE ADECLI", 1200, grade::ESQUERDA},
    {"OSSIS", 1000, grade::SEM_ALINHAMENTO},
    {"CTRLISIS", 1000, grade::ESQUERDA},
    {"SERIESIS", 1200, grade::ESQUERDA},
    {"FUNCIONARIO", 2000, grade::SEM_ALINHAMENTO},
    {"DATA", 1200, grade::ESQUERDA},
    {"HORA", 1000, grade::ESQUERDA},
    {"RE-RESERVA MATERIAL", 2500, grade::ESQUERDA},
    {"RMD", 2600, grade::ESQUERDA},
    {"CODPROD", 900, grade::ESQUERDA},
    {"NR LACRE", 1000, grade::ESQUERDA},
    {"DEVM -DEVOLUÇÃO MATERIAL", 5000, grade::ESQUERDA},
    {"QTDE VOL", 1000, grade::ESQUERDA},
    {"IDpRMX", 1000, grade::ESQUERDA},
};

}  // namespace

std::optional<RmxConsulta> CARREGAR_RMX_CONSULTA(long long RMX)
{
    // The left joins keep an RMX that has no fiscal record, invoice or sale yet, but can also give
    // several rows for one RMX. The ORDER BY with LIMIT 1 makes the choice repeatable: of two
    // fiscal records numbered 10 and 12, the one with 10 is shown.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.RMX, A.IDtRMX, A.OBSERVACAO, A.DT_EM, A.HR_EM, A.CUS, A.SPS, C1.nVDA, U.NOME AS USUARIO, "
            "F.NR_FISCAL, FL.IDtRS, FL.CRS, FL.cMZ, FN.NR_DF, FN.DT_EM AS DT_DF, T.TIPO_RS, A1.TIPO_RMX, "
            "S.STATUS "
            "FROM DEREC_RMX A "
            "LEFT JOIN DEREC_RMX_COM C1 ON C1.RMX = A.RMX "
            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
            "LEFT JOIN FISCAL_ARQLF_ARQSAIDA F ON F.RMX = A.RMX "
            "LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN fiscal_arqlf_nfe_proprio FN ON FN.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = FL.IDtRS "
            "LEFT JOIN DEREC_RMX_IDTIPO A1 ON A1.IDtRMX = A.IDtRMX "
            "LEFT JOIN ZTR_STATUS S ON S.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.RMX = ? "
            "ORDER BY F.NR_FISCAL, FN.NR_DF, C1.nVDA LIMIT 1"),
        {RMX});
    // Reached for an unknown number and also for an RMX that exists with another SIT_REG.
    if (rs.eof()) return std::nullopt;
    // The values go in by position, so their order has to follow the members of RmxConsulta. The
    // texts of IDtRS and SPS are left empty when their code is Null.
    return RmxConsulta{rs["RMX"].texto(),
                       rs["NR_FISCAL"].texto(),
                       rs["IDtRMX"].texto(),
                       rs["TIPO_RMX"].texto(),
                       rs["IDtRS"].texto(),
                       rs["IDtRS"].ehNulo() ? QString() : rs["TIPO_RS"].texto(),
                       rs["CRS"].texto(),
                       rs["cMZ"].texto(),
                       rs["SPS"].texto(),
                       rs["SPS"].ehNulo() ? QString() : rs["STATUS"].texto(),
                       TEXTO_NOTA_FISCAL_RMX(rs["NR_DF"], rs["DT_DF"])};
}

// Gives empty text without a number and the number alone without a date, so no hyphen is left
// hanging at the end.
QString TEXTO_NOTA_FISCAL_RMX(const Valor& NR_DF, const Valor& DT_DF)
{
    if (NR_DF.ehNulo()) return {};
    // Pads with zeros to nine digits: 1234 becomes "000001234". Nine is a minimum, so a longer
    // number is kept whole.
    const QString numero = QStringLiteral("%1").arg(NR_DF.inteiro(), 9, 10, QLatin1Char('0'));
    if (DT_DF.ehNulo()) return numero;
    return numero + QLatin1Char('-') + DT_DF.data().toString(QStringLiteral("dd/MM/yyyy"));
}

// Answers the number of item rows, which does not include the heading row.
int CARREGAR_GRIDPRODUTO_RMX(ModeloGrade& GRADE, long long RMX)
{
    // The layout comes before the read, so an RMX without items still leaves a grid with its
    // columns laid out.
    plataforma::passoComCodigo("D-0556-00014", "AJUSTAR_GRIDPRODUTO", [&] {
        grade::iniciarLayout(GRADE, static_cast<int>(std::size(COLUNAS_PRODUTO)));
        grade::disporColunas(GRADE, COLUNAS_PRODUTO, false);
    });

    // OS is joined three times because an item can name three different orders, each with its own
    // control number and serial. The part-number join goes by product: an item whose product has
    // two customer part numbers takes two rows. PN_CLIENTE closes the ORDER BY so that such rows
    // keep a steady order.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.ITEM, A.SUBITEM, A.NR_NFE, A.DT_NFE, A.OS_ADECLI, A.OS_UTIL, A.OS_SIS, A.CODPROD, "
                       "A.QTDE, A.QTDE_TRIB, A.SIT_ITEM, A.DT_SPRNF, A.HR_SPRNF, A.CF_SPRNF, A.RE, A.RMD, A.DEVM, "
                       "A.SPS, A.NR_LACRE, A.QTD_VOL, A.IDpdRMX, A1.NOME_RMD, P.CODIGO, P.NOME_PRODUTO, "
                       "P1.PN_CLIENTE, S1.CTRL_INTERNO AS CTRLI_UTIL, S1.SERIE_PECA AS SERIE_UTIL, "
                       "S2.CTRL_INTERNO AS CTRLI_SIS, S2.SERIE_PECA AS SERIE_SIS, "
                       "S3.CTRL_INTERNO AS CTRLI_ADECLI, S3.SERIE_PECA AS SERIE_ADECLI, R.NOME_RESERVA, "
                       "D.NOME_DEVM, U.NOME "
                       "FROM DEREC_RMX_RELDADOS AS A "
                       "LEFT JOIN osztr_reserva_tipo A1 ON A1.RMD = A.RMD "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.CODPROD = A.CODPROD "
                       "LEFT JOIN OS S1 ON S1.NR_OS = A.OS_UTIL "
                       "LEFT JOIN OS S2 ON S2.NR_OS = A.OS_SIS "
                       "LEFT JOIN OS S3 ON S3.NR_OS = A.OS_ADECLI "
                       "LEFT JOIN osztr_reserva R ON R.RE = A.RE "
                       "LEFT JOIN osztr_tipodevolucao D ON D.DEVM = A.DEVM "
                       "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_SPRNF "
                       "WHERE A.RMX = ? AND A.SIT_REG = 'E' "
                       "ORDER BY A.ITEM, A.IDpdRMX, P1.PN_CLIENTE"),
        {RMX});
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Row 0 is left to the headings, so n is raised before use and the grid is sized to n + 1
        // before the row is selected. Three records end with four grid rows, data in 1 to 3, and
        // an answer of 3.
        ++n;
        GRADE.setRows(n + 1);
        GRADE.setRow(n);
        const auto c = [&rs](const char* campo) { return rs[campo].texto(); };
        // Same order as COLUNAS_PRODUTO. The status cell is derived: SPS 511 gives
        // "SEPARADO/CONFERIDO", while another value or Null gives "AGUARDA SEPARAR". Null is
        // tested first, so inteiro() is not called on it.
        const QString celulas[] = {
            c("QTDE"),
            c("PN_CLIENTE"),
            c("NOME_PRODUTO"),
            c("CODIGO"),
            c("OS_UTIL"),
            c("CTRLI_UTIL"),
            c("SERIE_UTIL"),
            rs["SPS"].ehNulo() || rs["SPS"].inteiro() != 511 ? QStringLiteral("AGUARDA SEPARAR")
                                                             : QStringLiteral("SEPARADO/CONFERIDO"),
            c("OS_ADECLI"),
            c("CTRLI_ADECLI"),
            c("SERIE_ADECLI"),
            c("OS_SIS"),
            c("CTRLI_SIS"),
            c("SERIE_SIS"),
            c("NOME"),
            grade::texto(rs["DT_SPRNF"], grade::Forma::DATA),
            c("HR_SPRNF"),
            codigoNome(rs["RE"], rs["NOME_RESERVA"]),
            codigoNome(rs["RMD"], rs["NOME_RMD"]),
            c("CODPROD"),
            c("NR_LACRE"),
            codigoNome(rs["DEVM"], rs["NOME_DEVM"]),
            c("QTD_VOL"),
            c("IDpdRMX"),
        };
        // The loop runs over celulas and not over the grid's columns, so a cell added there
        // without an entry in COLUNAS_PRODUTO would be written past the laid-out columns.
        for (int k = 0; k < static_cast<int>(std::size(celulas)); ++k) GRADE.setTextMatrix(n, k, celulas[k]);
    }
    return n;
}

}  // namespace service::consulta
