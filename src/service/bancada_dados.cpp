/*
 * Reads a service order, with everything joined to it, and the master order of an internal one,
 * and hands each over as a plain struct. The query functions open a connection for their own
 * scope, put the statement in the shared G_SQL and run it through the shared G_CONEXAO with the
 * order number bound as a parameter. The LER_ functions call them and copy the single row into the
 * struct through the lido helpers. No row gives an empty optional, so callers must test the result
 * before using it.
 */
#include "bancada_dados.h"

#include "valor_lido.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

namespace service {

using plataforma::db::Recordset;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");

// Returns at most one row. Only the order itself must exist, with SIT_REG 'E'; the other tables
// are LEFT JOINs, so a missing customer, position or part leaves Null columns instead of hiding
// the order.
Recordset CARREGAR_OS_BANCADA(long long NR_OS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The joins can multiply an order's rows, and the final ORDER BY picks the one kept by LIMIT
    // 1: the latest DT_ITEC and HR_ITEC first, then the lowest cPNCLIENTE, NRFE and IDpRnf. In the
    // subqueries the null-safe <=> yields 1 or 0, so DESC puts matches first: for an order with
    // CCSP 45, an STS name under 45 beats one under 10, even if only the latter has SIT_REG 'E'.
    G_SQL = QStringLiteral(
        "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
        "A.SIT_ITEM, A.DT_EM, A.HR_EM, U.NOME AS FUNCIONARIO_RCBTO, F.NRFE, "
        "B.CF_TEC, UT.NOME AS NOME_TECNICO, B.S_PROD, SP.SITUACAO AS STATUS_PRODUTO, B.SIT_OS, "
        "SO.SITUACAO AS STATUS_OS, B.SPS, Z.STATUS AS STATUS_MERIDANO, T.DT_ITEC, T.HR_ITEC, "
        "C.IDtRS, C.CRS, C.CMZ, C.NR_NFE, C.DT_NFE, CL.RAZAO_SOCIAL, IB.IBM, ZU.ZUZIV, FS.IDtOpFiscal, "
        "FC.TPPROD, FC.NR_CHDO, FC.SERIE_EQPTO, FC.TEC_MATR, FC.DATA AS DATA_FICHA, FC.USO_REP, R.PN_DIVERGE, "
        "D.NOME_CCSP, D.CS, SV.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, P.cSetor, PS.EQP, PS.PM, ST.NOME_SETOR, "
        "G.OBS_DEFAPRESENTADO, G.OBS_CONCLUIR, G.STS, G.CTR, G.NDF, G.CTRLEPF, G.NR_CTRLEPF, "
        "(SELECT X.NOME_STS FROM osztr_sts X WHERE X.STS = G.STS "
        " ORDER BY X.CCSP <=> A.CCSP DESC, X.SIT_REG <=> 'E' DESC, X.CCSP LIMIT 1) AS NOME_STS, "
        "(SELECT Y.NOME_CTR FROM osztr_solucaotecnica Y WHERE Y.CTR = G.CTR "
        " ORDER BY Y.SIT_REG <=> 'E' DESC LIMIT 1) AS NOME_CTR, "
        "J.PN_CLIENTE, PN.PARTN "
        "FROM OS A "
        "LEFT JOIN os_fichaentrada F ON F.NR_OS = A.NR_OS "
        "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
        "LEFT JOIN osztr_sitproduto SP ON SP.S_PROD = B.S_PROD "
        "LEFT JOIN osztr_sitos SO ON SO.SIT_OS = B.SIT_OS "
        "LEFT JOIN OS_ARQUIVO_SERVICO_relfichatecnica T ON T.NR_OS = A.NR_OS "
        "LEFT JOIN fiscal_lfrelretorno C ON C.NR_OS = A.NR_OS "
        "LEFT JOIN SIS_RS_CLIENTE CL ON CL.CRS = C.CRS "
        "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM IB ON IB.CRS = C.CRS "
        "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_ZUZIV ZU ON ZU.CRS = C.CRS "
        "LEFT JOIN sis_rs_cliente_financeiro_fatserv FS ON FS.cRS = C.CRS "
        "LEFT JOIN OS_FICHACLIENTE FC ON FC.NR_OS = A.NR_OS "
        "LEFT JOIN OS_ARQUIVO_RESTRICAO R ON R.NR_OS = A.NR_OS "
        "LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP "
        "LEFT JOIN osztr_servico SV ON SV.CS = D.CS "
        "LEFT JOIN sis_produto P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_servico PS ON PS.CODPROD = A.CODPROD "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor ST ON ST.cSetor = P.cSetor "
        "LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS "
        "LEFT JOIN sis_produto_PNCLIENTE J ON J.CODPROD = A.CODPROD "
        "LEFT JOIN sis_produto_partn PN ON PN.cPARTN = J.cPARTN "
        "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
        "LEFT JOIN sis_srs_usuario UT ON UT.CUS = B.CF_TEC "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
        "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
        "ORDER BY T.DT_ITEC DESC, T.HR_ITEC DESC, J.cPNCLIENTE, F.NRFE, C.IDpRnf LIMIT 1");
    return G_CONEXAO.consultar(G_SQL, {NR_OS});
}

// NR_OIP is the number of the internal order, and the row returned is its master. Relations with
// SIT_REG 'E' come first but others are still accepted, and the lowest NR_OS settles a tie. SPS is
// Null when the master has no position row.
Recordset BUSCAR_OS_MESTRE(long long NR_OIP)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT A.NR_OS, A2.SPS FROM OS_REL_OIP A LEFT JOIN OS A1 ON A1.NR_OS = A.NR_OS "
        "LEFT JOIN os_arquivo_posicao A2 ON A2.NR_OS = A.NR_OS LEFT JOIN SIS_PRODUTO B ON B.CODPROD = A1.CODPROD "
        "WHERE A.NR_OIP = ? ORDER BY A.SIT_REG <=> 'E' DESC, A.NR_OS LIMIT 1");
    return G_CONEXAO.consultar(G_SQL, {NR_OIP});
}

}  // namespace

// The rows are read after the query function has returned and its scoped connection object is
// gone, so this relies on the Recordset staying readable without it.
std::optional<OsBancada> LER_OS_BANCADA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_BANCADA(NR_OS);
    if (rs.eof()) return std::nullopt;
    // Column names are looked up at run time: each name below must match a column or alias of the
    // SELECT in CARREGAR_OS_BANCADA, and the compiler cannot check that.
    const auto t = [&rs](const char* coluna) { return lido::texto(rs[QString::fromLatin1(coluna)]); };
    OsBancada os;
    os.NR_OS = t("NR_OS");
    os.RMR = t("RMR");
    os.CODPROD = t("CODPROD");
    os.CODIGO = t("CODIGO");
    os.NOME_PRODUTO = t("NOME_PRODUTO");
    os.PN_CLIENTE = t("PN_CLIENTE");
    os.PARTN = t("PARTN");
    os.EQP = t("EQP");
    os.PM = t("PM");
    os.cSetor = t("cSetor");
    os.NOME_SETOR = t("NOME_SETOR");
    os.CTRL_INTERNO = t("CTRL_INTERNO");
    os.SERIE_PECA = t("SERIE_PECA");
    os.SERIAL_CLIENTE = t("SERIAL_CLIENTE");
    os.DM = t("DM");
    os.SIT_ITEM = t("SIT_ITEM");
    os.PN_DIVERGE = t("PN_DIVERGE");
    // The one column read here as a number; the other codes stay text.
    os.CCSP = lido::inteiro(rs["CCSP"]);
    os.NOME_CCSP = t("NOME_CCSP");
    os.CS = t("CS");
    os.NOME_SERVICO = t("NOME_SERVICO");
    os.RAZAO_SOCIAL = t("RAZAO_SOCIAL");
    os.IDtRS = t("IDtRS");
    os.CRS = t("CRS");
    os.CMZ = t("CMZ");
    os.NR_NFE = t("NR_NFE");
    os.DT_NFE = t("DT_NFE");
    os.IDtOpFiscal = t("IDtOpFiscal");
    os.IBM = t("IBM");
    os.ZUZIV = t("ZUZIV");
    os.DT_EM = t("DT_EM");
    os.HR_EM = t("HR_EM");
    os.FUNCIONARIO_RCBTO = t("FUNCIONARIO_RCBTO");
    os.NRFE = t("NRFE");
    // Counted from the raw DT_EM column, not from the text in os.DT_EM. The result is stored
    // without a default, unlike in KORVANTE_FRMTECNICO, which turns a missing value into 0.
    os.DIAS_DESDE_ENTRADA = services::portoes::diasDesde(rs["DT_EM"], plataforma::regras::hoje());
    os.CF_TEC = t("CF_TEC");
    os.S_PROD = t("S_PROD");
    os.STATUS_PRODUTO = t("STATUS_PRODUTO");
    os.SIT_OS = t("SIT_OS");
    os.STATUS_OS = t("STATUS_OS");
    os.SPS = t("SPS");
    os.STATUS_MERIDANO = t("STATUS_MERIDANO");
    os.OBS_DEFAPRESENTADO = t("OBS_DEFAPRESENTADO");
    os.OBS_CONCLUIR = t("OBS_CONCLUIR");
    os.STS = t("STS");
    os.NOME_STS = t("NOME_STS");
    os.CTR = t("CTR");
    os.NOME_CTR = t("NOME_CTR");
    os.NDF = t("NDF");
    os.CTRLEPF = t("CTRLEPF");
    os.NR_CTRLEPF = t("NR_CTRLEPF");
    os.DT_ITEC = t("DT_ITEC");
    os.HR_ITEC = t("HR_ITEC");
    os.TPPROD = t("TPPROD");
    os.NR_CHDO = t("NR_CHDO");
    os.SERIE_EQPTO = t("SERIE_EQPTO");
    os.TEC_MATR = t("TEC_MATR");
    // DATA_FICHA is the alias the query gives to the DATA column of OS_FICHACLIENTE.
    os.DATA_FICHA = t("DATA_FICHA");
    os.USO_REP = t("USO_REP");
    return os;
}

std::optional<OsMestre> LER_OS_MESTRE(long long NR_OIP)
{
    const Recordset rs = BUSCAR_OS_MESTRE(NR_OIP);
    if (rs.eof()) return std::nullopt;
    // The braces fill OsMestre by position, so the order number must stay ahead of the status.
    return OsMestre{lido::texto(rs["NR_OS"]), lido::texto(rs["SPS"])};
}

}  // namespace service
