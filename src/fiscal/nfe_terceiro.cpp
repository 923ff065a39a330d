/*
 * Reads one received NF-e as a single wide row and turns it into label captions plus a small
 * screen state. LER_NFE_TERCEIRO converts the two key texts to integers and binds them to the
 * statement that SQL_NFE_TERCEIRO assembles from blocks of columns and joins.
 * MOSTRAR_REGISTRO_NFE_TERCEIRO then passes the row through six steps that write into the caller's
 * label map, three of which also write the caller's state. The steps find fields by name, so a
 * field shown on the screen has to be selected by one of the blocks under exactly that name or
 * alias.
 */
#include "nfe_terceiro.h"
#include "cabecalho_fiscal.h"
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
namespace c = cabecalho;

// What only the received note reads: its NF-e record and key, the order's payable entry, the
// pre-note under aliases of its own, the received XML, and the receipt protocol with who
// received it and who entered the XML.
const c::Bloco NFE_TERCEIRO = {
    "B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF",
    " LEFT JOIN fiscal_arqlf_nfe_terceiro B ON B.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe"};
// An empty second text means the block adds a column but no join. The alias T1 must therefore come
// from another block of the same statement, and the ordering below relies on it too.
const c::Bloco VOLUME = {"T1.nVOL", ""};
// The order is reached through FR, not through the note itself, so the block that joins FR has to
// stand earlier in the list.
const c::Bloco ORDEM_COMPRA = {
    "OCF.OCF",
    " LEFT JOIN fin_ocf OCF ON OCF.NR_OCF = FR.NR_OCF"};
const c::Bloco OPERACAO = {"OF.OPFI", ""};
const c::Bloco MODELO = {"M.IDmDF", ""};
// Both joins start from codes on the header row A, and as left joins they keep the note when it
// has no pre-note; the names are then Null.
const c::Bloco PRENOTA = {
    "Z3.NOME_PRENOTA, Z4.TIPO_PRENOTA",
    " LEFT JOIN ztr_prenota Z3 ON Z3.PRNF = A.PRNF"
    " LEFT JOIN ztr_prenota_idtipo Z4 ON Z4.IDtPRNF = A.IDtPRNF"};
// The issue date and time are renamed because fields are found by name alone; recebimento reads
// them back as DT_XML and HR_XML.
const c::Bloco XML = {
    "V3.VNRXML, V3.DT_EM AS DT_XML, V3.HR_EM AS HR_XML",
    " LEFT JOIN fiscal_arqxml_entrada V3 ON V3.RMR = A1.RMR"};
// P is the protocol row, and the four code tables hang on it, so they stay after it within the
// block. A note without a protocol still yields its row, with these columns Null.
const c::Bloco PROTOCOLO = {
    "P.IDtRMR, P.IDtPSS, P.IDtRMERC, P.SitRmerc, P.QTD_Itens, P.QTD_TotItens, P.OBSERVACAO, P.DT_EDF, P.HR_EDF, "
    "P1.TIPO_PROTOCOLO, P2.TIPO_RMR, P3.TIPO_RMERC, P4.SITUACAO_RMERC",
    " LEFT JOIN derec_rmr P ON P.RMR = A1.RMR"
    " LEFT JOIN ztr_protocolo_idtipo P1 ON P1.IDtPSS = P.IDtPSS"
    " LEFT JOIN derec_rmr_idtipo P2 ON P2.IDtRMR = P.IDtRMR"
    " LEFT JOIN derec_rmerc_idtipo P3 ON P3.IDtRmerc = P.IDtRmerc"
    " LEFT JOIN derec_rmerc_sit P4 ON P4.SitRmerc = P.SitRmerc"
    " LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = P.CUS"};
// One user table is joined four times, and each NOME needs its own alias to be told apart in the
// row. The joins refer to P and V3, so this block must follow PROTOCOLO and XML in the statement.
const c::Bloco USUARIOS = {
    "U.NOME AS NOME_RMR, BUL.NOME AS NOME_RMERC, BUR.NOME AS NOME_XML, BUP.NOME AS NOME_PRNF",
    " LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS"
    " LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = P.CUS"
    " LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = V3.CUS"
    " LEFT JOIN sis_srs_usuario BUP ON BUP.CUS = A.CUS"};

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

// Writes the model, number, dates, emission indicators, access key, nature of operation and
// pre-note. Of the state it touches only emissaoDesabilitada.
void identificacao(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    // A Null model code empties all three labels together, so no model text from an earlier note
    // remains beside an empty code.
    if (r[QStringLiteral("IDmDF")].ehNulo()) {
        for (const char* n : {"LBLIDmDF", "LBLMDF", "LBLMODELO_FISCAL"}) l[QString::fromLatin1(n)] = QString();
    } else {
        l[QStringLiteral("LBLIDmDF")] = r[QStringLiteral("IDmDF")].texto();
        codigoTexto(r, l, "LBLMDF", "mDF", "LBLMODELO_FISCAL", "MODELO_FISCAL");
    }
    // Each entry pairs a label with a field, then optionally a form and its mask: with the mask
    // 000000, document number 4521 shows as 004521.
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
    // The flag is only ever raised here, never lowered, so the caller has to start each note with
    // a fresh state.
    if (registro::indicadoresEmissao(r, l)) e.emissaoDesabilitada = true;

    // the access key, the document, nature of operation and pre-note
    for (const Preenchimento& p : {Preenchimento{"LBLCHAVE", "CHAVE"}, Preenchimento{"LBLcDV", "cDV"},
                                   Preenchimento{"LBLcNF", "cNF"}, Preenchimento{"LBLNR_FISCAL", "NR_FISCAL"}})
        preencher(p, r, l);
    codigoTexto(r, l, "LBLCNOP", "CNOP", "LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO");
    codigoTexto(r, l, "LBLPRNF", "PRNF", "LBLNOME_PRENOTA", "NOME_PRENOTA");
    // With a Null type only the type's text is emptied; LBLIDtPRNF is written in the other branch
    // alone.
    if (r[QStringLiteral("IDtPRNF")].ehNulo()) l[QStringLiteral("LBLTIPO_PRENOTA")] = QString();
    else codigoTexto(r, l, "LBLIDtPRNF", "IDtPRNF", "LBLTIPO_PRENOTA", "TIPO_PRENOTA");
    codigoTexto(r, l, "LBLOFE", "OFE", "LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA");
}

// Fills the goods receipt labels through the shared routine, then the received XML's number and
// the line telling who entered it and when.
void recebimento(const RegistroNFe& r, RotulosNFe& l)
{
    registro::recebimentoMercadoria(r, l);

    preencher({"LBLVNRXML", "VNRXML"}, r, l);
    const Valor& nome = r[QStringLiteral("NOME_XML")];
    // The name decides: without a user the whole caption is empty, even if the XML row carries a
    // date and time.
    l[QStringLiteral("LBLFC_DT_HR_XML")] =
        nome.ehNulo()
            ? QString()
            : usuarioDataHora(nome, r[QStringLiteral("DT_XML")], r[QStringLiteral("HR_XML")], QStringLiteral("-"));
}

// Fills the fiscal book labels, and keeps the period AAMM in the state instead of in a label, as
// empty text when Null.
void livroFiscal(const RegistroNFe& r, RotulosNFe& l, EstadoNFeTerceiro& e)
{
    preencher({"LBLnAEF", "nAEF"}, r, l);
    e.AAMM_AEF = r[QStringLiteral("AAMM")].ehNulo() ? QString() : r[QStringLiteral("AAMM")].texto();
    // This has to run before the decoding below, which is not given the record and takes the code
    // from the label LBLIDF_EM: a caption of 0 gives "0- Emissão própria".
    preencher({"LBLIDF_EM", "IDF_EM"}, r, l);
    if (r[QStringLiteral("IDF_EM")].ehNulo()) l[QStringLiteral("LBLIDENTIFICA_EMITENTE")] = QString();
    else decodificar(l, "LBLIDF_EM", "LBLIDENTIFICA_EMITENTE", {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}});
    codigoTexto(r, l, "LBLTLDF", "TLDF", "LBLLDF", "LDF");
    codigoTexto(r, l, "LBLIDtTLF", "IDtTLF", "LBLTIPO_TLDF", "TIPO_TLF");
    codigoTexto(r, l, "LBLIDtOFE", "IDtOFE", "LBLTIPO_OFE", "TIPO_OFE");
    // Field names are matched without regard to case, but label names are plain map keys, so the
    // spelling LBLIDsitdf must stay exactly as the screen asks for it.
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
    // One field may feed several labels: SIGLA fills three, and vDESPESA fills both LBLvTotValor
    // and LBLvLiq. Renaming a column in the statement means changing every entry that reads it.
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
    // This total stands outside the table because its source is one of two fields, chosen by
    // ICMS_UF_REMETENTE. A Null result shows 0,00, and any other value goes through the same mask
    // as the other totals.
    l[QStringLiteral("LBLvTotICMSUF_Rem")] =
        ICMS_UF_REMETENTE(r).ehNulo() ? QStringLiteral("0,00") : texto::formatar(numeroDe(ICMS_UF_REMETENTE(r)), MONEY);
}

void pagamento(const RegistroNFe& r, RotulosNFe& l)
{
    // The payment form governs its own text and the payment type: when it is Null those labels are
    // emptied and tOPFI is not read at all. The financial operation below does not depend on it.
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
    // Null becomes 0, which differs from 3, so a note without this code still gets its order
    // labels. With 3, both order labels keep whatever entries they had.
    e.IDbxOCF_NOTA = bx.ehNulo() ? 0 : bx.inteiro();
    // the order's text is read only with its number
    if (e.IDbxOCF_NOTA != 3) codigoTexto(r, l, "LBLNROCF", "NR_OCF", "LBLORDEMCOMPRA", "OCF");
    codigoTexto(r, l, "LBLcTP", "cTP", "LBLTRANSPORTADORA", "TRANSPORTADORA");
    codigoTexto(r, l, "LBLModFrete", "ModFrete", "LBLMODALIDADE_FRETE", "MODALIDADE_FRETE");
    codigoTexto(r, l, "LBLcFRETE", "cFRETE", "LBLNOME_FRETE", "NOME_FRETE");
    const Valor& sps = r[QStringLiteral("SPS")];
    // A Null status empties the label but leaves SPS_NOTA at the value the caller passed in.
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
    // The list order is the join order, so a block may use only aliases joined before it. The two
    // placeholders take the model first and the fiscal number second.
    return c::SQL({c::COLUNAS_NFE, c::REMETENTE, c::ARQUIVOS, NFE_TERCEIRO, c::ARQUIVO_ENTRADA, c::DADOS_ADICIONAIS,
                   c::TRANSPORTE, VOLUME, c::TEXTOS_NFE, c::TEXTOS_EMISSAO, c::COMPRA, ORDEM_COMPRA,
                   c::DESPESA_COMPRA, OPERACAO, c::CLASSIFICACAO, MODELO, PRENOTA, c::NATUREZA, c::LANCAMENTO, XML,
                   c::FRETE, PROTOCOLO, USUARIOS, c::STATUS},
                  "A.IDmDF = ? AND A.NR_FISCAL = ?", ORDEM);
}

std::optional<RegistroNFe> LER_NFE_TERCEIRO(const QString& IDmDF, const QString& NR_FISCAL)
{
    const auto modelo = plataforma::regras::inteiro(IDmDF);
    const auto nr = plataforma::regras::inteiro(NR_FISCAL);
    // If either text gives no integer, the result is empty and no query is run.
    if (!modelo || !nr) return std::nullopt;
    // The values are bound by position and must keep the order of the placeholders in the
    // statement.
    return PRIMEIRA_LINHA(SQL_NFE_TERCEIRO(), {*modelo, *nr});
}

// Labels and state are updated in place, not cleared first. Some branches leave entries untouched,
// so reusing the same map and state for another note can carry old values over.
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
