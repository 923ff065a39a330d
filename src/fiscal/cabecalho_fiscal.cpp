/*
 * Assembles the SELECT that reads a fiscal header with its related tables, from constant blocks of
 * columns and joins. `SQL` joins the blocks in the order the caller lists them, and the blocks
 * share table aliases: one may join on an alias that another introduces, so the provider must come
 * first. Tables are attached with LEFT JOIN, so a header lacking a related row is still returned,
 * with Null in those columns.
 */
#include "cabecalho_fiscal.h"

namespace fiscal::cabecalho {

// The texts are pasted as given: `condicao` needs parentheses around a top-level OR, or it would
// escape the SIT_REG test, and `ordem` must bring its own leading space. With {STATUS},
// "A.NR_FISCAL = ?" and " LIMIT 1" the result ends in "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?
// LIMIT 1". At least one block must have columns.
QString SQL(std::initializer_list<Bloco> blocos, const char* condicao, const char* ordem)
{
    QString colunas, juncoes;
    for (const Bloco& b : blocos) {
        // Tests the first character, so an absent list must be "" and not nullptr. Skipping it
        // avoids a stray comma in the SELECT list.
        if (*b.colunas) {
            if (!colunas.isEmpty()) colunas += QStringLiteral(", ");
            colunas += QLatin1String(b.colunas);
        }
        // Joins carry their own leading space, so they need no separator. A repeated block would
        // repeat its alias and make the statement invalid.
        juncoes += QLatin1String(b.juncoes);
    }
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM FISCAL_ARQLF A") + juncoes +
           QStringLiteral(" WHERE A.SIT_REG = 'E' AND ") + QLatin1String(condicao) + QLatin1String(ordem);
}

// clang-format off
const Bloco COLUNAS_NFE = {
    "A.nAEF, A.CFOP, A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.QTD_IPRNF, A.TLDF, A.OFE, A.cPART, A.CE, A.IDtRS, A.CRS, "
    "A.CMZ, A.tpNF, A.IDF_EM, A.IDmdf, A.IDsitdf, A.serie, A.SubSerie, A.NF_SF, A.DT_LDF, A.DT_VDF, A.CNOP, "
    "A.Versao, A.id, A.cUF, A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.cMunFG, A.tpImp, A.tpEmis, "
    "A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, A.dhCont, A.XJUST, A.verProc, A.refnfe, A.vTotPROD, "
    "A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, "
    "A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev, "
    "A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST, "
    "A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.CUS, A.DT_EM, A.HR_EM, A.SPS",
    ""};

const Bloco REMETENTE = {"A.vTotICMSUF_Remet", ""};

// Introduces SF, which LANCAMENTO joins on.
const Bloco ARQUIVOS = {
    "AI.vTotIImport, SF.IDtTLF, AE.AAMM",
    " LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqsf SF ON SF.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF"};

// The user table is joined four times, once per role, because each role has its own user code; BUP
// takes the header's code, A.CUS, not the NF-e record's. B's user, date and time are renamed to
// keep them apart from the header's CUS, DT_EM and HR_EM.
const Bloco NFE_PROPRIA = {
    "B.CUS AS CF_NFe, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.CF_LNF, B.DT_LNF, B.HR_LNF, B.CF_RNF, B.DT_RNF, "
    "B.HR_RNF, B.NR_DF, B.DT_EM AS DT_DF, B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, "
    "BUR.NOME AS NOME_RNF, BUP.NOME AS NOME_PRNF",
    " LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.NR_DF = B.NR_DF"
    " LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS"
    " LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF"
    " LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF"
    " LEFT JOIN sis_srs_usuario BUP ON BUP.CUS = A.CUS"};

// Shares the alias A1 with ARQUIVO_ENTRADA, so a statement can take just one of the two.
const Bloco ARQUIVO_SAIDA = {
    "A1.RMX",
    " LEFT JOIN fiscal_arqlf_arqsaida A1 ON A1.NR_FISCAL = A.NR_FISCAL"};

const Bloco ARQUIVO_ENTRADA = {
    "A1.RMR",
    " LEFT JOIN fiscal_arqlf_arqentrada A1 ON A1.NR_FISCAL = A.NR_FISCAL"};

const Bloco DADOS_ADICIONAIS = {
    "A2.infAdFisco, A2.infAdCpl",
    " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL"};

const Bloco REFERENCIA_PEDIDO = {
    "A3.ORDEM_COMPRA, A3.ITEM, A3.CTRL, A3.NR_CTRL, A3.DT_CTRL",
    " LEFT JOIN fiscal_arqlf_ref_prnf A3 ON A3.NR_FISCAL = A.NR_FISCAL"};

// Introduces T and T1, which CONTROLE_SAIDA, EMBALAGEM and FRETE rely on. A transport with several
// volumes yields a row for each.
const Bloco TRANSPORTE = {
    "T.ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.ESPECIE_VOL, T1.PESO_LIQUIDO, T1.PESO_BRUTO, T1.MARCA",
    " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDTransp = T.IDTransp"};

// Follows TRANSPORTE, since T2 hangs from T. The control's number comes by another path, from the
// header's NR_FISCAL through T5, so the kind and the number can be present independently.
const Bloco CONTROLE_SAIDA = {
    "T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, T4.TIPO_COLETA, T5.NR_CTRLS, T6.NR_ERM",
    " LEFT JOIN fiscal_arqlf_transp_ctrls T2 ON T2.IDTransp = T.IDTransp"
    " LEFT JOIN derec_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS"
    " LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"
    " LEFT JOIN derec_ctrls_arqpedido T5 ON T5.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN derec_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS"};

const Bloco TEXTOS_NFE = {
    "T7.INDICADOR_PRESENCA, T8.NOME_FINNFe",
    " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"};

const Bloco TEXTOS_EMISSAO = {
    "T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe",
    " LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest"
    " LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp"
    " LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis"};

// Adds one join only; T and T1 must already be there from TRANSPORTE.
const Bloco EMBALAGEM = {
    "T.IDTransp, T1.IDtEMB, T1.nVOL, T12.TIPO_EMB",
    " LEFT JOIN derec_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB"};

// Needs ARQUIVO_ENTRADA before it for A1.RMR. A receipt linked to several orders multiplies the
// rows.
const Bloco COMPRA = {
    "FD.nCPRA, FD.IDtAQMerc, FD.TE, FR.NR_OCF, FR1.NR_PCFOR",
    " LEFT JOIN compra FD ON FD.RMR = A1.RMR"
    " LEFT JOIN compra_rmerc FR ON FR.RMR = A1.RMR"
    " LEFT JOIN compra_pcfor_ocf FR1 ON FR1.NR_OCF = FR.NR_OCF"};

// Follows COMPRA, whose FD leads to the payable D. The entry, currency and payment terms hang from
// D, so a purchase without a payable leaves them all Null. D.vDesc is renamed to mark it as the
// payable's discount.
const Bloco DESPESA_COMPRA = {
    "FC.IDbxOCF, FTC.NOME_AQUISICAO, FTE.NOME_ESTOQUE, "
    "D.NR_DESPESA, D.vDESPESA, D.fOpfi, D.cMO, D.CFMO, D.DT_VCTO, D.Tpar, D.IDtParc, D.Opfi, D.pOpfi, D.vORIG, "
    "D.vDesc AS Vdesc_Despesa, D.vPag, D.vTroco, "
    "D1.nLDesp, D1.IDtDespesa, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO, D1.CTRLE, D1.NR_CTRLE, "
    "D1A.TIPO_DESPESA, DM.MOEDA_ORIGINAL, DM.INDICE, DM.SIGLA, OF.OPERACAO_FINANCEIRA, OF.tPag, "
    "OF1.tOPFI, OF1.FORMA_OPFI, OF2.TIPO_OPFI, OF3.PRAZO_OPFI",
    " LEFT JOIN compra_rmerc_bxocf FC ON FC.RMR = FD.RMR"
    " LEFT JOIN compraztr_idtipo FTC ON FTC.IDtAQMerc = FD.IDtAQMerc"
    " LEFT JOIN estoqueztr_tipo FTE ON FTE.TE = FD.TE"
    " LEFT JOIN fin_despesa D ON D.NR_DESPESA = FD.NR_DESPESA"
    " LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp"
    " LEFT JOIN fin_despesa_idtipo D1A ON D1A.IDtDESPESA = D1.IDtDESPESA"
    " LEFT JOIN fin_moeda DM ON DM.cMO = D.cMO"
    " LEFT JOIN finztr_opfi OF ON OF.OPFI = D.OPFI"
    " LEFT JOIN finztr_opfi_FORMA OF1 ON OF1.fOPFI = D.fOPFI"
    " LEFT JOIN finztr_opfi_TIPO OF2 ON OF2.tOPFI = OF1.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura OF3 ON OF3.pOPFI = D.pOPFI"};

const Bloco CLASSIFICACAO = {
    "B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC",
    " LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
    " LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF"
    " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"};

const Bloco PRENOTA = {
    "P.NOME_PRENOTA, P1.TIPO_PRENOTA",
    " LEFT JOIN ztr_prenota P ON P.PRNF = A.PRNF"
    " LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF"};

// Reads the same user as NFE_PROPRIA's NOME_PRNF, under the plain name NOME, for statements that
// do not take that block.
const Bloco USUARIO = {
    "U.NOME",
    " LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS"};

const Bloco NATUREZA = {
    "V.NATUREZA_OPERACAO",
    " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"};

// V2 joins on SF, so ARQUIVOS must come earlier.
const Bloco LANCAMENTO = {
    "V1.LDF, V2.TIPO_TLF",
    " LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF"
    " LEFT JOIN fiscalztr_tlf_idtipo V2 ON V2.IDtTLF = SF.IDtTLF"};

// Needs TRANSPORTE for T; the party type alone comes straight from the header.
const Bloco FRETE = {
    "F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, R.TIPO_RS",
    " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
    " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
    " LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP"
    " LEFT JOIN SIS_RS_IDTIPO R ON R.IDtRS = A.IDtRS"};

// Needs ARQUIVO_SAIDA, the A1 that carries RMX.
const Bloco PROTOCOLO_SAIDA = {
    "L.IDtRMX, L1.TIPO_RMX",
    " LEFT JOIN derec_rmx L ON L.RMX = A1.RMX"
    " LEFT JOIN derec_rmx_idtipo L1 ON L1.IDtRMX = L.IDtRMX"};

const Bloco EXPEDICAO = {
    "X.CF_SPRNF, X.DT_SPRNF, X.HR_SPRNF, XU.NOME AS NOME_SPRNF",
    " LEFT JOIN derec_expedicao X ON X.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN sis_srs_usuario XU ON XU.CUS = X.CF_SPRNF"};

const Bloco STATUS = {
    "Z.STATUS",
    " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"};
// clang-format on

}  // namespace fiscal::cabecalho
