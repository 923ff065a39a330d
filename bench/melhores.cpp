/*
 * Holds a fixed table from a bench path's name to hand-written SQL that a bare connection can run
 * in place of the program's own. The statements carry their filter values inside the text, with
 * nothing bound at run time. They therefore fit one choice of filters on one schema, and a bench
 * path that changes its filters needs its entry here changed along with it.
 */
#include "melhores.h"

namespace bench {

// The key is the whole name, compared exactly and with case, so a bench path renamed elsewhere no
// longer finds its entry. Within a list the position counts, since a statement is paired with the
// program's statement at the same place.
const std::map<QString, QStringList>& melhores()
{
    // The two summed statements reduce rows to one per IDRNF or per distinct item before adding up
    // QTDE, then join the product names to the finished groups. Joined earlier, a product or
    // customer with several matching rows would have its quantity added several times: two matches
    // for an item of 5 would give 10. MIN() in the subqueries picks a single name for the same
    // reason. The analytic report and the desk queue list rows instead, and there the inner join
    // on os_arquivo_posicao filters by SPS while the LEFT JOINs keep rows that have no match.
    static const std::map<QString, QStringList> m = {
        {QString::fromUtf8(R"sql(pending report search (PENDENCIA FISCAL ENTRADA, analytic, TEMPO))sql"),
         {R"sql(select A.IDRNF,A.RMR,A.IDpRNF,A.ITEM,A.SUBITEM,A.NR_OS,A.IDtRS,A.CRS,A.CMZ,A.NR_NFE,A.DT_NFE,A.vNFE,A.CFOP,A.CCSP,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,A.DM,A.SIT_ITEM,A.NR_OCC,A.SPS,A.NR_FISCAL,B.DT_EM,BR.VEM_IBM,BR.NR_LACRE,P.CODIGO,P.NOME_PRODUTO,P.cSetor,P1.PN_CLIENTE,S.NOME_SETOR,R.RAZAO_SOCIAL,R.IDcRS,R.NOME_FILIAL,K.NOME_CCSP,M.OCC,B1.SPS AS SSERV ,B1.SIT_OS,B1.StDEV,B1.S_PROD,B4.NR_CTRLS,B5.IDtCTRLS,B6.TIPO_CTRLS,B7.NR_ERM,B7.DT_FIN,B7.HR_FIN,F1.NR_FISCAL AS PRNFE,F2.RMX,F3.NR_DF,F3.DT_EM AS DT_DF,Z.STATUS  from fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS LEFT JOIN os_arquivo_restricao_posicao AS BR ON BR.NR_OS=A.NR_OS LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD LEFT JOIN sis_produto_pncliente  AS P1 ON P1.CODPROD=A.CODPROD LEFT JOIN sis_rs_empresa_diretoria_depto_setor  AS S ON S.cSetor=P.cSetor LEFT JOIN sis_rs_cliente  AS R ON R.cRS=A.cRS LEFT JOIN OSZTR_CONTA  AS K ON K.cCSP=A.cCSP LEFT JOIN FIN_OCC  AS M ON M.NR_OCC=A.NR_OCC  JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS AND B1.SPS <=600  LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL  LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS  LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS  LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM  LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR  LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL  LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL  LEFT JOIN ZTR_STATUS  AS Z ON Z.SPS=A.SPS WHERE A.SIT_REG ='E' Order by A.NR_OS)sql"}},
        {QString::fromUtf8(R"sql(pending report summed by customer and product (PENDENCIA FISCAL ENTRADA))sql"),
         {R"sql(SELECT G.ITENS, G.QTDp, NULL AS V0_0, (SELECT MIN(R.RAZAO_SOCIAL) FROM sis_rs_cliente AS R WHERE R.CRS=G.CRS) AS V0_1, NP.CODIGO AS V1_0, NP.NOME_PRODUTO AS V1_1, (SELECT MIN(P1.PN_CLIENTE) FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD=G.CODPROD) AS V1_2 FROM (SELECT COUNT(*) AS ITENS, SUM(T.QTDE) AS QTDp, T.CRS, T.CODPROD FROM (SELECT DISTINCT A.IDRNF, A.QTDE, A.CRS, A.CODPROD FROM fiscal_lfrelretorno AS A WHERE A.SIT_REG ='E' AND A.SPS <=569) AS T GROUP BY T.CRS, T.CODPROD) AS G LEFT JOIN sis_produto AS NP ON NP.CODPROD=G.CODPROD ORDER BY G.CRS, G.CODPROD)sql"}},
        {QString::fromUtf8(R"sql(pending-items inquiry of one customer)sql"),
         {QString()}},
        {QString::fromUtf8(R"sql(supervisor desk queue (2071))sql"),
         {R"sql(SELECT A.NR_OS, A.RMR, A.CTRL_INTERNO, A.SERIE_PECA, A.CODPROD, A.SIT_ITEM, A.SERIAL_CLIENTE, A.DT_EM, A.CCSP, K.RSTR, C.SPS, F.CRS, F.CMZ, F.IDtRS, F.NR_NFE, F.DT_NFE, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, R.RAZAO_SOCIAL, Z.STATUS FROM OS A LEFT JOIN OS_ARQUIVO_RESTRICAO K ON K.NR_OS = A.NR_OS JOIN os_arquivo_posicao C ON C.NR_OS = A.NR_OS AND C.SPS = 250 LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.CODPROD = A.CODPROD LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = F.CRS LEFT JOIN ZTR_STATUS Z ON Z.SPS = C.SPS WHERE A.SIT_REG = 'E' ORDER BY A.NR_OS)sql"}},
        {QString::fromUtf8(R"sql(report centre: every item being repaired, summed by product)sql"),
         {R"sql(SELECT G.QTDp, G.CODPROD, P.CODIGO, P.NOME_PRODUTO, (SELECT MIN(P1.PN_CLIENTE) FROM sis_produto_pncliente AS P1 WHERE P1.CODPROD=G.CODPROD) AS PN_CLIENTE FROM (SELECT SUM(I.QTDE) AS QTDp, I.CODPROD FROM (SELECT A.IDRNF, MIN(A.QTDE) AS QTDE, MIN(A.CODPROD) AS CODPROD FROM fiscal_lfrelretorno AS A JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS AND B1.SPS >200 AND B1.SPS < 299 WHERE A.SIT_REG ='E' GROUP BY A.IDRNF) AS I GROUP BY I.CODPROD) AS G LEFT JOIN sis_produto AS P ON P.CODPROD=G.CODPROD ORDER BY G.CODPROD)sql"}},
        {QString::fromUtf8(R"sql(report centre: what entered in a month (A02), counted)sql"),
         {QString()}},
        {QString::fromUtf8(R"sql(report centre: what is pending to leave (A05), counted)sql"),
         {QString()}},
        {QString::fromUtf8(R"sql(report centre: the exit forecast (A04))sql"),
         {QString()}},
    };
    // The table is built at the first call and lives until the program ends, so a caller may keep
    // the reference or pointers to its entries.
    return m;
}

}  // namespace bench
