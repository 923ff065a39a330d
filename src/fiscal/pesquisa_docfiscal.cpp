/*
 * Builds and runs the two reads of the document search. The list query grows in a fixed sequence
 * (columns, joins, conditions, order), and each condition adds its placeholder and its value
 * together, so the value list always follows the order of the question marks. The issuer chosen
 * decides whether an NF-e table is joined under the alias K, and every later use of K depends on
 * that choice. The date condition is built by a shared service that hands its result over in the
 * globals G_SQL and G_SQL_VALORES.
 */
#include "pesquisa_docfiscal.h"
#include "codigos.h"

#include "services/filtro_data.h"
#include "services/interno.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// " AND <coluna> = ?" with the label's code, when the label holds one.
void condicao(QString& sql, Parametros& valores, const char* coluna, const QString& rotulo)
{
    // An empty label means no restriction, so neither text nor value is added.
    if (rotulo.isEmpty()) return;
    sql += QStringLiteral(" AND ") + QLatin1String(coluna) + QStringLiteral(" = ?");
    // a code that is no whole number matches nothing
    valores.push_back(plataforma::regras::chaveDeBusca(rotulo));
}

QString data(const Valor& v)
{
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString valor(const Valor& v)
{
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,##0.00"));
}

}  // namespace

// Only the issuer code for third parties selects the received tables; any other text, an empty one
// included, searches the own ones.
std::optional<DocumentoDaChave> BUSCAR_NR_FISCAL_POR_CHAVE(const QString& IDF_EM, const QString& IDmDF,
                                                           const QString& CHAVE)
{
    // a received NF-e keeps its key by the document identifier, an own one by its number
    const bool terceiro = IDF_EM == EMISSAO_TERCEIROS.texto();
    QString sql = terceiro ? QStringLiteral(
                                 "SELECT A.NR_FISCAL, A.tpNF FROM FISCAL_ARQLF AS A "
                                 "JOIN FISCAL_ARQLF_NFE_TERCEIRO AS B ON B.NR_FISCAL = A.NR_FISCAL "
                                 "JOIN fiscal_arqlf_nfe_terceiro_chave AS B2 ON B2.IDdDFe = B.IDdDFe ")
                           : QStringLiteral(
                                 "SELECT A.NR_FISCAL, A.tpNF FROM FISCAL_ARQLF AS A "
                                 "JOIN fiscal_arqlf_nfe_proprio AS B ON B.NR_FISCAL = A.NR_FISCAL "
                                 "JOIN fiscal_arqlf_nfe_proprio_chave AS B2 ON B2.NR_DF = B.NR_DF ");
    // Shared tail of both statements, which is why each names its header A and its key table B2.
    // The order makes the result repeatable when several documents carry the key.
    sql += QStringLiteral("WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND B2.CHAVE = ? ORDER BY A.NR_FISCAL LIMIT 1");
    // The model goes through the whole-number conversion, while the key is bound as the text
    // received.
    const Recordset rs = services::consultarMeridano(sql, {plataforma::regras::chaveDeBusca(IDmDF), CHAVE});
    if (rs.eof()) return std::nullopt;
    return DocumentoDaChave{rs["NR_FISCAL"].inteiro(), rs["tpNF"].texto()};
}

// The result is pasted into the SQL, so it must remain one of these literals; an unknown kind
// gives an empty name, which the list takes as no date filter.
QString COLUNA_DATA_DOCUMENTO_FISCAL(const QString& filtroData)
{
    if (filtroData == QStringLiteral("Data Emissão")) return QStringLiteral("A.DT_EM");
    if (filtroData == QStringLiteral("Data NFE")) return QStringLiteral("A.DT_NFE");
    if (filtroData == QStringLiteral("Data Vencto")) return QStringLiteral("A.DT_VDF");
    return {};
}

std::vector<DocumentoListado> LISTAR_DOCUMENTOS_FISCAIS(const FiltroDocumentosFiscais& f)
{
    const bool modelo55 = f.IDmDF == MODELO_NFE.texto();
    QString nfe;
    // The name chosen here also forms the key table's name by adding "_chave".
    if (f.IDF_EM == EMISSAO_PROPRIA.texto()) nfe = QStringLiteral("fiscal_arqlf_nfe_proprio");
    else if (f.IDF_EM == EMISSAO_TERCEIROS.texto()) nfe = QStringLiteral("fiscal_arqlf_nfe_terceiro");
    // without an issuer there is no NF-e record to read: its columns stay empty and its
    // conditions are left out
    const bool comNfe = !nfe.isEmpty();

    // Without an issuer the NF-e columns are selected as NULL under the same names, so the reading
    // loop needs no second form. The party name is picked by type because both registries are
    // joined on CRS alone: a document of type 4 whose CRS exists in both takes the supplier's
    // name.
    QString sql =
        QStringLiteral(
            "SELECT A.NR_FISCAL, A.DT_EM AS DT_PRNF, A.IDtRS, A.CRS, A.vTotProd, A.vTotNF, %1, "
            "A1.NATUREZA_OPERACAO, A2.SITUACAO, A3.TIPODE_EMISSAONFe, A4.DESTINO_OPERACAO, A5.NOME_FINNFe, "
            "A6.NOME_PRENOTA, A7.OPERACAO_ESPECIFICA, TR.TIPO_RS, "
            "CASE A.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL WHEN 4 THEN R4.RAZAO_SOCIAL END AS RAZAO_SOCIAL "
            "FROM fiscal_arqlf AS A")
            .arg(comNfe ? QStringLiteral("K.NR_DF, K.DT_DF") : QStringLiteral("NULL AS NR_DF, NULL AS DT_DF"));
    if (comNfe) {
        sql += QStringLiteral(" LEFT JOIN %1 AS K ON K.NR_FISCAL = A.NR_FISCAL").arg(nfe);
        // The key table is joined only when a key was given; the condition on K1 further down is
        // added under the same two tests.
        if (!f.CHAVE.isEmpty()) sql += QStringLiteral(" LEFT JOIN %1_chave AS K1 ON K1.IDdDFe = K.IDdDFe").arg(nfe);
    }
    // Left joins keep a document in the list when one of its codes has no text row; the cell is
    // then built from a Null.
    sql += QStringLiteral(
        " LEFT JOIN fiscalztr_natoperacao AS A1 ON A1.CNOP = A.CNOP"
        " LEFT JOIN fiscalztr_sitdf AS A2 ON A2.IDSITDF = A.IDSITDF"
        " LEFT JOIN fiscalztr_nfe_tpemis AS A3 ON A3.tpEmis = A.tpEmis"
        " LEFT JOIN fiscalztr_nfe_iddest AS A4 ON A4.idDest = A.idDest"
        " LEFT JOIN fiscalztr_nfe_finalidade AS A5 ON A5.finNFe = A.FinNFe"
        " LEFT JOIN ztr_prenota AS A6 ON A6.PRNF = A.PRNF"
        " LEFT JOIN fiscalztr_ofe AS A7 ON A7.OFE = A.OFE"
        " LEFT JOIN SIS_RS_IDTIPO AS TR ON TR.IDtRS = A.IDtRS"
        " LEFT JOIN sis_rs_cliente AS R1 ON R1.CRS = A.CRS"
        " LEFT JOIN sis_rs_fornecedor AS R4 ON R4.CRS = A.CRS"
        " WHERE A.SIT_REG = 'E'");
    // The statement has no placeholder before this point, so the values start empty and grow with
    // the conditions.
    Parametros valores;
    // the documents of the model and issuer chosen only, as a row picked is searched: another
    // issuer's would show without their NF-e numbers, and either would then be refused
    condicao(sql, valores, "A.IDmDF", f.IDmDF);
    if (comNfe) condicao(sql, valores, "A.IDF_EM", f.IDF_EM);
    condicao(sql, valores, "A.tpNF", f.tpNF);
    const QString coluna = COLUNA_DATA_DOCUMENTO_FISCAL(f.filtroData);
    // Both a known date kind and a mode are needed; with either missing the documents are not
    // limited by date.
    if (!coluna.isEmpty() && !f.modoData.isEmpty()) {
        // The globals are emptied first because their whole content is copied afterwards, and
        // leftovers of an earlier query would enter this one.
        G_SQL.clear();
        G_SQL_VALORES.clear();
        services::MONTAR_FILTRO_DATA_COLUNA(coluna, f.modoData, f.data, f.dataInicio, f.dataFim);
        sql += G_SQL;
        // Added right after the fragment, before any later condition, to keep values and
        // placeholders aligned.
        valores.insert(valores.end(), G_SQL_VALORES.begin(), G_SQL_VALORES.end());
    }
    // The party type always applies; then the headquarters code or the single party code narrows
    // it.
    if (f.razaoEscolhida) {
        condicao(sql, valores, "A.IDtRS", f.IDtRS);
        if (f.matrizFilial) condicao(sql, valores, "A.CMZ", f.CMZ);
        else condicao(sql, valores, "A.CRS", f.CRS);
    }
    if (!f.CHAVE.isEmpty()) {
        // A key cannot match when no NF-e table is joined, so the list is made empty instead of
        // ignoring the filter. That condition has no placeholder, hence the value is pushed only
        // in the other case.
        sql += comNfe ? QStringLiteral(" AND K1.CHAVE = ?") : QStringLiteral(" AND 1 = 0");
        if (comNfe) valores.push_back(f.CHAVE);
    }
    condicao(sql, valores, "A.IDSITDF", f.IDsitdf);
    condicao(sql, valores, "A.CNOP", f.CNOP);
    condicao(sql, valores, "A.tpEmis", f.tpEmis);
    condicao(sql, valores, "A.idDest", f.idDest);
    // Same rule as for the key: a note number without an issuer gives an empty list.
    if (!f.NR_DF.isEmpty()) {
        if (comNfe) condicao(sql, valores, "K.NR_DF", f.NR_DF);
        else sql += QStringLiteral(" AND 1 = 0");
    }
    condicao(sql, valores, "A.PRNF", f.PRNF);
    condicao(sql, valores, "A.OFE", f.OFE);
    condicao(sql, valores, "A.SPS", f.SPS);

    QString ordem;
    // The two orders by NF-e data need K and fall back to the fiscal number without it. NR_FISCAL
    // closes every order so that ties come out the same each time.
    if (f.ordem == QStringLiteral("Nr Fiscal")) ordem = QStringLiteral("A.NR_FISCAL");
    else if (f.ordem == QStringLiteral("Razão Social")) ordem = QStringLiteral("A.CRS, A.NR_FISCAL");
    else if (f.ordem == QStringLiteral("Nr Nota Fiscal") && comNfe) ordem = QStringLiteral("K.NR_DF, A.NR_FISCAL");
    else if (f.ordem == QStringLiteral("Data Nota Fiscal") && comNfe) ordem = QStringLiteral("K.DT_DF, A.NR_FISCAL");
    else ordem = QStringLiteral("A.NR_FISCAL");
    sql += QStringLiteral(" ORDER BY ") + ordem;

    std::vector<DocumentoListado> linhas;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        // Null when the type is neither 1 nor 4, or when the registry has no row for the CRS.
        const Valor& razao = rs["RAZAO_SOCIAL"];
        const Valor& nr = rs["NR_DF"];
        // Twelve cells by position, in the order of the grid's columns. A note number 1234 shows
        // as 000001234.
        QStringList c = {
            rs["NR_FISCAL"].texto(),
            data(rs["DT_PRNF"]),
            rs["TIPO_RS"].texto(),
            razao.ehNulo() ? QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO") : razao.texto(),
            nr.ehNulo() ? QString() : plataforma::texto::formatar(nr.decimal(), QStringLiteral("000000000")),
            data(rs["DT_DF"]),
            rs["NATUREZA_OPERACAO"].texto(),
            valor(rs["vTotProd"]),
            valor(rs["vTotNF"]),
            rs["NOME_PRENOTA"].texto(),
            rs["OPERACAO_ESPECIFICA"].texto(),
            rs["DESTINO_OPERACAO"].texto(),
        };
        // Three cells are added in both cases so that each row has fifteen.
        if (modelo55) c << rs["SITUACAO"].texto() << rs["NOME_FINNFe"].texto() << rs["TIPODE_EMISSAONFe"].texto();
        else c << QString() << QString() << QString();
        linhas.push_back({rs["NR_FISCAL"].inteiro(), c});
    }
    return linhas;
}

}  // namespace fiscal
