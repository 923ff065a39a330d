#include "nfe_terceiro.h"
#include "passos_registro.h"
#include "valores_registro.h"

#include "platform/regras.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

#include <QTime>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace texto = plataforma::texto;

namespace {

using registro::data;
using registro::hora;
using registro::numeroDe;
using registro::numeroLegenda;
using registro::usuarioDataHora;

// clang-format off
const char* const SELECAO =
    "A.NR_FISCAL, A.nAEF, A.PRNF, A.IDtPRNF, A.QTD_IPRNF, A.TLDF, A.OFE, A.cPART, A.CE, A.IDtRS, A.CRS, A.CMZ, "
    "A.CFOP, A.tpNF, A.IDF_EM, A.IDmdf, A.IDsitdf, A.serie, A.SubSerie, A.NF_SF, A.DT_LDF, A.DT_VDF, A.CNOP, "
    "A.Versao, A.id, A.cUF, A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.cMunFG, A.tpImp, A.tpEmis, "
    "A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, A.dhCont, A.XJUST, A.verProc, A.refnfe, A.vTotPROD, "
    "A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, "
    "A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev, "
    "A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotICMSUF_Remet, A.vTotBCPis, A.vTotPis, "
    "A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.SPS, A.CUS, "
    "A.DT_EM, A.HR_EM, "
    "AI.vTotIIMPORT, SF.IDtTLF, AE.AAMM, B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF, A1.RMR, "
    "A2.infAdFisco, A2.infAdCpl, T.ModFrete, T.cFRETE, T.cTP, "
    "T1.QTD_VOL, T1.ESPECIE_VOL, T1.nVOL, T1.PESO_LIQUIDO, T1.PESO_BRUTO, T1.MARCA, "
    "T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe, "
    "FD.nCPRA, FD.IDtAQMerc, FD.TE, FR.NR_OCF, FR1.NR_PCFOR, OCF.OCF, FC.IDbxOCF, FTC.NOME_AQUISICAO, "
    "FTE.NOME_ESTOQUE, "
    "D.NR_DESPESA, D.vDESPESA, D.fOpfi, D.cMO, D.CFMO, D.DT_VCTO, D.Tpar, D.IDtParc, D.Opfi, D.pOpfi, D.vORIG, "
    "D.vDesc AS Vdesc_Despesa, D.vDESPESA, D.vPag, D.vTroco, "
    "D1.nLDesp, D1.IDtDespesa, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO, D1.CTRLE, D1.NR_CTRLE, "
    "D1A.TIPO_DESPESA, DM.MOEDA_ORIGINAL, DM.INDICE, DM.SIGLA, OF.OPFI, OF.OPERACAO_FINANCEIRA, OF.tPag, "
    "OF1.tOPFI, OF1.FORMA_OPFI, OF2.TIPO_OPFI, OF3.PRAZO_OPFI, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, "
    "M.IDmDF, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, Z3.NOME_PRENOTA, Z4.TIPO_PRENOTA, "
    "V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, V3.VNRXML, V3.DT_EM AS DT_XML, V3.HR_EM AS HR_XML, "
    "F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, R.TIPO_RS, "
    "P.IDtRMR, P.IDtPSS, P.IDtRMERC, P.SitRmerc, P.QTD_Itens, P.QTD_TotItens, P.OBSERVACAO, P.DT_EDF, P.HR_EDF, "
    "P1.TIPO_PROTOCOLO, P2.TIPO_RMR, P3.TIPO_RMERC, P4.SITUACAO_RMERC, U.NOME AS NOME_RMR, "
    "BUL.NOME AS NOME_RMERC, BUR.NOME AS NOME_XML, BUP.NOME AS NOME_PRNF, Z.STATUS";

const char* const JUNCOES =
    " LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqsf SF ON SF.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF"
    " LEFT JOIN fiscal_arqlf_nfe_terceiro B ON B.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe"
    " LEFT JOIN fiscal_arqlf_arqentrada A1 ON A1.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDTransp = T.IDTransp"
    " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
    " LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest"
    " LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp"
    " LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis"
    " LEFT JOIN compra FD ON FD.RMR = A1.RMR"
    " LEFT JOIN compra_rmerc FR ON FR.RMR = A1.RMR"
    " LEFT JOIN compra_pcfor_ocf FR1 ON FR1.NR_OCF = FR.NR_OCF"
    " LEFT JOIN fin_ocf OCF ON OCF.NR_OCF = FR.NR_OCF"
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
    " LEFT JOIN finztr_opfi_prazo_fatura OF3 ON OF3.pOPFI = D.pOPFI"
    " LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
    " LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF"
    " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
    " LEFT JOIN ztr_prenota Z3 ON Z3.PRNF = A.PRNF"
    " LEFT JOIN ztr_prenota_idtipo Z4 ON Z4.IDtPRNF = A.IDtPRNF"
    " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
    " LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF"
    " LEFT JOIN fiscalztr_tlf_idtipo V2 ON V2.IDtTLF = SF.IDtTLF"
    " LEFT JOIN fiscal_arqxml_entrada V3 ON V3.RMR = A1.RMR"
    " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
    " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
    " LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP"
    " LEFT JOIN SIS_RS_IDTIPO R ON R.IDtRS = A.IDtRS"
    " LEFT JOIN derec_rmr P ON P.RMR = A1.RMR"
    " LEFT JOIN ztr_protocolo_idtipo P1 ON P1.IDtPSS = P.IDtPSS"
    " LEFT JOIN derec_rmr_idtipo P2 ON P2.IDtRMR = P.IDtRMR"
    " LEFT JOIN derec_rmerc_idtipo P3 ON P3.IDtRmerc = P.IDtRmerc"
    " LEFT JOIN derec_rmerc_sit P4 ON P4.SitRmerc = P.SitRmerc"
    " LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = P.CUS"
    " LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS"
    " LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = P.CUS"
    " LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = V3.CUS"
    " LEFT JOIN sis_srs_usuario BUP ON BUP.CUS = A.CUS"
    " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS";

// The joined tables that can hold several rows for one note, in the order their first row is
// taken.
const char* const ORDEM =
    " ORDER BY SF.IDtTLF, T1.nVOL, T1.QTD_VOL, FR.NR_OCF, V3.VNRXML LIMIT 1";
// clang-format on

const QString MONEY = QStringLiteral("###,###,##0.00");

using registro::codigoDecodificado;
using registro::codigoTexto;
using registro::decodificar;
using registro::Forma;
using Preenchimento = registro::Passo;
using registro::preencher;

void identificacao(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    if (r[QStringLiteral("IDmDF")].ehNulo()) {
        for (const char* n : {"LBLIDmDF", "LBLMDF", "LBLMODELO_FISCAL"}) l[QString::fromLatin1(n)] = QString();
    } else {
        l[QStringLiteral("LBLIDmDF")] = r[QStringLiteral("IDmDF")].texto();
        codigoTexto(r, l, "LBLMDF", "mDF", "LBLMODELO_FISCAL", "MODELO_FISCAL");
    }
    static const Preenchimento passos[] = {
        {"LBLSERIE", "serie"},
        {"LBLNR_DF", "NR_DF", Forma::Mascara, "000000"},
        {"LBLDT_DF", "DT_DF", Forma::Data},
        {"LBLdhEmi", "dEmi"},
        {"LBLVERSAO", "Versao"},
        {"LBLverProc", "verProc"},
    };
    for (const Preenchimento& p : passos) preencher(p, r, l);

    // the indicators the screen decodes itself
    codigoDecodificado(r, l, "LBLTpNf", "tpNF", "LBLTIPO_NF", {{"0", "0-Entrada"}, {"1", "1-Saida"}});
    if (registro::indicadoresEmissao(r, l)) e.emissaoDesabilitada = true;

    // the access key, the document, nature of operation and pre-note
    for (const Preenchimento& p : {Preenchimento{"LBLCHAVE", "CHAVE"}, Preenchimento{"LBLcDV", "cDV"},
                                   Preenchimento{"LBLcNF", "cNF"}, Preenchimento{"LBLNR_FISCAL", "NR_FISCAL"}})
        preencher(p, r, l);
    codigoTexto(r, l, "LBLCNOP", "CNOP", "LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO");
    codigoTexto(r, l, "LBLPRNF", "PRNF", "LBLNOME_PRENOTA", "NOME_PRENOTA");
    if (r[QStringLiteral("IDtPRNF")].ehNulo()) l[QStringLiteral("LBLTIPO_PRENOTA")] = QString();
    else codigoTexto(r, l, "LBLIDtPRNF", "IDtPRNF", "LBLTIPO_PRENOTA", "TIPO_PRENOTA");
    codigoTexto(r, l, "LBLOFE", "OFE", "LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA");
}

void recebimento(const RegistroNFe& r, RotulosNFe& l)
{
    registro::recebimentoMercadoria(r, l);

    preencher({"LBLVNRXML", "VNRXML"}, r, l);
    const Valor& nome = r[QStringLiteral("NOME_XML")];
    l[QStringLiteral("LBLFC_DT_HR_XML")] =
        nome.ehNulo()
            ? QString()
            : usuarioDataHora(nome, r[QStringLiteral("DT_XML")], r[QStringLiteral("HR_XML")], QStringLiteral("-"));
}

void livroFiscal(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    preencher({"LBLnAEF", "nAEF"}, r, l);
    e.AAMM_AEF = r[QStringLiteral("AAMM")].ehNulo() ? QString() : r[QStringLiteral("AAMM")].texto();
    preencher({"LBLIDF_EM", "IDF_EM"}, r, l);
    if (r[QStringLiteral("IDF_EM")].ehNulo()) l[QStringLiteral("LBLIDENTIFICA_EMITENTE")] = QString();
    else decodificar(l, "LBLIDF_EM", "LBLIDENTIFICA_EMITENTE", {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}});
    codigoTexto(r, l, "LBLTLDF", "TLDF", "LBLLDF", "LDF");
    codigoTexto(r, l, "LBLIDtTLF", "IDtTLF", "LBLTIPO_TLDF", "TIPO_TLF");
    codigoTexto(r, l, "LBLIDtOFE", "IDtOFE", "LBLTIPO_OFE", "TIPO_OFE");
    codigoTexto(r, l, "LBLIDsitdf", "IDsitDF", "LBLSITUACAODOCFISCAL", "SIT_DOC");
    static const Preenchimento passos[] = {
        {"LBLDT_LDF", "DT_LDF", Forma::Data},         {"LBLDT_VDF", "DT_VDF", Forma::Data},
        {"LBLdSaiEnt", "dSaiEnt", Forma::Data},       {"LBLhSaiEnt", "hSaiEnt", Forma::Hora},
        {"LBLIDtRS", "IDtRS", Forma::Texto, "", "0"}, {"LBLCRS", "CRS", Forma::Texto, "", "0"},
        {"LBLCMZ", "CMZ", Forma::Texto, "", "0"},
    };
    for (const Preenchimento& p : passos) preencher(p, r, l);
}

void totais(const RegistroNFe& r, RotulosNFe& l)
{
    static const Preenchimento passos[] = {
        {"LBLvTotNF", "vTotNF", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotPROD", "vTotPROD", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotBCICMS", "vTotBCICMS", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotICMS", "vTotICMS", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotBCIST", "vTotBCIST", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotIST", "vTotIST", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFRETE", "vTotFRETE", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotSEGURO", "vTotSEGURO", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotDESC", "vTotDESC", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotOUTROS", "vTotOUTROS", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotIPI", "vTotIPI", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotPIS", "vTotPis", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotCOFINS", "vTotCofins", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotTRIB", "vTotTRIB", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotBCPIS", "vTotBCPis", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotBCCOFINS", "vTotBCCofins", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotICMSDESON", "vTotICMSDESON", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotABTTRIB", "vTotABTTRIB", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotIIMPORT", "vTotIIMPORT", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotPISST", "vTotPisST", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotCOFINSST", "vTotCofinsST", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFCP", "vTotFCP", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFCPST", "vTotFCPST", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFCPUF_Dest", "vTotFCPUF_Dest", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFCPSTRet", "vTotFCPSTRet", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotIPIdev", "vTotIPIdev", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotICMSUF_Dest", "vTotICMSUF_Dest", Forma::Mascara, "###,###,##0.00", "0,00"},
        // the payable of the note's purchase
        {"LBLnLDesp", "nLDesp"},
        {"LBLNR_DESPESA", "NR_DESPESA"},
        {"LBLDOCUMENTO", "DOCUMENTO"},
        {"LBLMOEDA_ORIGINAL", "MOEDA_ORIGINAL"},
        {"LBLCFMO", "CFMO", Forma::Mascara, "#,###,##0.0000"},
        {"LBLvDesc", "Vdesc_Despesa", Forma::Mascara, "###,###,##0.00", "0.00"},
        {"LBLvTotServ", "vTotServ", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotVda", "vTotVda", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotFat", "vTotLDesp", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvTotValor", "vDESPESA", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvOrig", "vORIG", Forma::Mascara, "###,###,##0.00", "0,00"},
        {"LBLvLiq", "vDESPESA", Forma::Mascara, "###,###,##0.00"},
        {"LBLvPag", "vPag", Forma::Mascara, "###,###,##0.00"},
        {"LBLvTroco", "vTroco", Forma::Mascara, "###,###,##0.00", "0.00"},
        {"LBLDT_VCTO", "DT_VCTO", Forma::Data},
        {"LBLTPAR", "Tpar"},
        {"LBLPRAZO_OPFI", "PRAZO_OPFI"},
        {"LBLpOPFI", "pOpfi"},
        {"LBLTIPO_DESPESA", "TIPO_DESPESA"},
        {"LBLSIGLA", "SIGLA"},
        {"LBLSIGLA_SERV", "SIGLA"},
        {"LBLSIGLA_VDA", "SIGLA"},
        {"LBLcMO", "cMO"},
        {"LBLCTRLE", "CTRLE"},
        {"LBLNR_CTRLE", "NR_CTRLE"},
        // purchase, additional data
        {"LBLnCPRA", "nCPRA"},
        {"LBLNOME_AQUISICAO", "NOME_AQUISICAO"},
        {"LBLNOME_ESTOQUE", "NOME_ESTOQUE"},
        {"LBLinfAdFisco", "infAdFisco"},
        {"LBLinfAdCpl", "infAdCpl"},
    };
    for (const Preenchimento& p : passos) preencher(p, r, l);
    l[QStringLiteral("LBLvTotICMSUF_Rem")] =
        ICMS_UF_REMETENTE(r).ehNulo() ? QStringLiteral("0,00") : texto::formatar(numeroDe(ICMS_UF_REMETENTE(r)), MONEY);
}

void pagamento(const RegistroNFe& r, RotulosNFe& l)
{
    if (r[QStringLiteral("fOpfi")].ehNulo()) {
        for (const char* n : {"LBLfOpfi", "LBLFORMA_OPFI", "LBLTIPO_OPFI"}) l[QString::fromLatin1(n)] = QString();
    } else {
        l[QStringLiteral("LBLfOpfi")] = r[QStringLiteral("fOpfi")].texto();
        codigoTexto(r, l, "LBLTOpfi", "tOPFI", "LBLTIPO_OPFI", "TIPO_OPFI");
        preencher({"LBLFORMA_OPFI", "FORMA_OPFI"}, r, l);
    }
    codigoTexto(r, l, "LBLOpfi", "Opfi", "LBLOPERACAO_FINANCEIRA", "OPERACAO_FINANCEIRA");
}

void compraEStatus(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    const Valor& bx = r[QStringLiteral("IDbxOCF")];
    e.IDbxOCF_NOTA = bx.ehNulo() ? 0 : bx.inteiro();
    // the order's text is read only with its number
    if (e.IDbxOCF_NOTA != 3) codigoTexto(r, l, "LBLNROCF", "NR_OCF", "LBLORDEMCOMPRA", "OCF");
    codigoTexto(r, l, "LBLcTP", "cTP", "LBLTRANSPORTADORA", "TRANSPORTADORA");
    codigoTexto(r, l, "LBLModFrete", "ModFrete", "LBLMODALIDADE_FRETE", "MODALIDADE_FRETE");
    codigoTexto(r, l, "LBLcFRETE", "cFRETE", "LBLNOME_FRETE", "NOME_FRETE");
    const Valor& sps = r[QStringLiteral("SPS")];
    if (sps.ehNulo()) {
        l[QStringLiteral("LBLSTATUS_MERIDANO")] = QString();
    } else {
        e.SPS_NOTA = sps.inteiro();
        preencher({"LBLSTATUS_MERIDANO", "STATUS"}, r, l);
    }
}

}  // namespace

QString SQL_NFE_TERCEIRO()
{
    return QStringLiteral("SELECT ") + QLatin1String(SELECAO) + QStringLiteral(" FROM FISCAL_ARQLF A") +
           QLatin1String(JUNCOES) + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND A.NR_FISCAL = ?") +
           QLatin1String(ORDEM);
}

std::optional<RegistroNFe> LER_NFE_TERCEIRO(const QString& IDmDF, const QString& NR_FISCAL)
{
    const auto modelo = plataforma::regras::inteiro(IDmDF);
    const auto nr = plataforma::regras::inteiro(NR_FISCAL);
    if (!modelo || !nr) return std::nullopt;
    return PRIMEIRA_LINHA(SQL_NFE_TERCEIRO(), {*modelo, *nr});
}

void MOSTRAR_REGISTRO_NFE_TERCEIRO(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    identificacao(r, l, e);
    recebimento(r, l);
    livroFiscal(r, l, e);
    totais(r, l);
    pagamento(r, l);
    compraEStatus(r, l, e);
}

}  // namespace fiscal
