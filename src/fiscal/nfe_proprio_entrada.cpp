/*
 * Builds one joined statement for an inbound own note, reads its first row and spreads that row
 * over a map of label texts and a small state struct. Five steps fill the map in a fixed order,
 * all from the same record. The issuer and recipient come from a separate call that takes the
 * party's type and code as text. Two loaders at the end lay out their grids and write one row per
 * record, without touching the labels.
 */
#include "nfe_proprio_entrada.h"
#include "cabecalho_fiscal.h"
#include "grades_nfe_terceiro.h"
#include "linhas_grade.h"
#include "passos_registro.h"
#include "valores_registro.h"

#include "services/meridano.h"
#include "services/grades.h"
#include "services/grades_campos.h"

#include "platform/db.h"
#include "platform/grade.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

using registro::data;
using registro::hora;
using registro::numeroDe;
using registro::numeroLegenda;
using registro::usuarioDataHora;

// clang-format off
namespace c = cabecalho;

// What only the own inbound note reads: the exit control of the transport and the receipt
// protocol with its kinds.
const c::Bloco CONTROLE_RETORNO = {
    "T2.IDtCTRLR, T2.TTCM",
    " LEFT JOIN fiscal_arqlf_transp_ctrlr T2 ON T2.IDTransp = T.IDTransp"};
// L hangs on A1.RMR and the type tables hang on L, so the block that brings in A1 must stand
// earlier in the statement and the join to L must stay first here. A note without a protocol still
// comes back, with these columns Null, because the joins are left joins.
const c::Bloco PROTOCOLO = {
    "L.IDtRMR, L.IDtPSS, L.IDtRMERC, L.SitRmerc, L.QTD_Itens, L.QTD_TotITENS, L.OBSERVACAO, L.DT_EDF, L.HR_EDF, "
    "L1.TIPO_RMR, L2.TIPO_PROTOCOLO, L3.SITUACAO_RMERC, L4.TIPO_RMERC, UX1.NOME AS NOME_RMR",
    " LEFT JOIN derec_rmr L ON L.RMR = A1.RMR"
    " LEFT JOIN derec_rmr_idtipo L1 ON L1.IDtRMR = L.IDtRMR"
    " LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS"
    " LEFT JOIN derec_rmerc_sit L3 ON L3.SitRmerc = L.SitRmerc"
    " LEFT JOIN derec_rmerc_idtipo L4 ON L4.IDtRmerc = L.IDtRmerc"
    " LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = L.CUS"};
// T2 is joined by CONTROLE_RETORNO, so this block has to follow that one in the list; placed
// before it, the statement would refer to an alias not yet joined.
const c::Bloco TIPOS_CONTROLE = {
    "T3.TIPO_CTRLR, T4.TIPO_COLETA",
    " LEFT JOIN derec_ctrlr_idtipo T3 ON T3.IDtCTRLR = T2.IDtCTRLR"
    " LEFT JOIN derec_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"};

// The joined tables that can hold several rows for one note, in the order their first row is
// taken.
const char* const ORDEM =
    " ORDER BY SF.IDtTLF, A3.ORDEM_COMPRA, A3.ITEM, T1.nVOL, T1.QTD_VOL, T2.IDtCTRLR, FR.NR_OCF, FR1.NR_PCFOR,"
    " FC.IDbxOCF LIMIT 1";
// clang-format on

const char* const MOEDA = "###,###,##0.00";

using registro::codigoDecodificado;
using registro::codigoTexto;
using registro::decodificar;
using registro::Forma;
using registro::Passo;
using registro::preencher;

// The names passed here are plain ASCII, which Latin-1 reads unchanged. An accented literal from a
// UTF-8 source would come out as the wrong characters.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// A money label: "0,00" for Null.
Passo dinheiro(const char* rotulo, const char* coluna)
{
    return {rotulo, coluna, Forma::Mascara, MOEDA, "0,00"};
}

// Fills the model, number, emission and key labels, then the three user stamps. Of the state it
// touches the emission flag alone.
void identificacao(const RegistroNFe& r, RotulosNFe& l, EstadoNFeEntrada& e)
{
    // A Null model code empties all three labels in one go; otherwise the code is shown and the
    // model table's two columns are left to codigoTexto.
    if (r[QStringLiteral("IDmDF")].ehNulo()) {
        for (const char* n : {"LBLIDmDF", "LBLMDF", "LBLMODELO_FISCAL"}) l[L(n)] = QString();
    } else {
        l[QStringLiteral("LBLIDmDF")] = r[QStringLiteral("IDmDF")].texto();
        codigoTexto(r, l, "LBLMDF", "mDF", "LBLMODELO_FISCAL", "MODELO_FISCAL");
    }
    static const Passo passos[] = {
        {"LBLSERIE", "serie"},
        {"LBLNR_DF", "NR_DF", Forma::Mascara, "000000"},
        {"LBLDT_DF", "DT_DF", Forma::Data},
        {"LBLdhEmi", "dEmi"},
        {"LBLVERSAO", "Versao"},
        {"LBLverProc", "verProc"},
    };
    for (const Passo& p : passos) preencher(p, r, l);
    codigoDecodificado(r, l, "LBLTpNf", "tpNF", "LBLTIPO_NF", {{"0", "0-Entrada"}, {"1", "1-Saida"}});
    // The flag is raised here and never lowered, so a state reused from an earlier note would
    // carry its true over. Start each note with a fresh EstadoNFeEntrada.
    if (registro::indicadoresEmissao(r, l)) e.emissaoDesabilitada = true;
    for (const Passo& p : {Passo{"LBLCHAVE", "CHAVE"}, Passo{"LBLcDV", "cDV"}, Passo{"LBLcNF", "cNF"}})
        preencher(p, r, l);
    // who emitted, released and registered the NF-e: "name-dd/mm/yyyy-hh:mm:ss"
    for (auto [rotulo, nome, dt, hr] : {std::tuple{"LBLNFe_EMITIDAPOR", "NOME_NFe", "DT_NFe", "HR_NFe"},
                                        {"LBLNFe_LIBERADAPOR", "NOME_LNF", "DT_LNF", "HR_LNF"},
                                        {"LBLNFe_REGISTRADAPOR", "NOME_RNF", "DT_RNF", "HR_RNF"}}) {
        // The name decides alone: with a Null name the label is emptied even if a date and time
        // were read.
        const Valor& n = r[L(nome)];
        l[L(rotulo)] = n.ehNulo() ? QString() : usuarioDataHora(n, r[L(dt)], r[L(hr)], QStringLiteral("-"));
    }
}

// Fills the pre-note, receipt and fiscal-book labels, and keeps CFOP and AAMM in the state instead
// of in labels.
void prenotaERecebimento(const RegistroNFe& r, RotulosNFe& l, EstadoNFeEntrada& e)
{
    preencher({"LBLNR_FISCAL", "NR_FISCAL"}, r, l);
    codigoTexto(r, l, "LBLCNOP", "CNOP", "LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO");
    codigoTexto(r, l, "LBLPRNF", "PRNF", "LBLNOME_PRENOTA", "NOME_PRENOTA");
    codigoTexto(r, l, "LBLIDtPRNF", "IDtPRNF", "LBLTIPO_PRENOTA", "TIPO_PRENOTA");

    registro::recebimentoMercadoria(r, l);

    preencher({"LBLIDF_EM", "IDF_EM"}, r, l);
    // decodificar is handed the label map and not the record, so LBLIDF_EM must be filled by the
    // line above first. A column value of 0 is first written as "0" and then decoded to "0-
    // Emissão própria" in the second label.
    if (r[QStringLiteral("IDF_EM")].ehNulo()) l[QStringLiteral("LBLIDENTIFICAO_EMISSOR")] = QString();
    else decodificar(l, "LBLIDF_EM", "LBLIDENTIFICAO_EMISSOR", {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}});
    codigoTexto(r, l, "LBLOFE", "OFE", "LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA");
    codigoTexto(r, l, "LBLTLDF", "TLDF", "LBLLDF", "LDF");
    codigoTexto(r, l, "LBLIDtOFE", "IDtOFE", "LBLTIPO_OFE", "TIPO_OFE");
    codigoTexto(r, l, "LBLIDsitdf", "IDsitDF", "LBLSITUACAODOCFISCAL", "SIT_DOC");
    static const Passo passos[] = {
        {"LBLDT_LDF", "DT_LDF", Forma::Data},
        {"LBLDT_VDF", "DT_VDF", Forma::Data},
        {"LBLDATA_EMISSAO", "DT_NFe", Forma::Data},
        {"LBLHORA_EMISSAO", "HR_NFe", Forma::Hora},
        {"LBLdSaiEnt", "dSaiEnt", Forma::Data},
        {"LBLhSaiEnt", "hSaiEnt", Forma::Hora},
        {"LBLnAEF", "nAEF"},
    };
    for (const Passo& p : passos) preencher(p, r, l);
    codigoTexto(r, l, "LBLIDtTLF", "IDtTLF", "LBLTIPO_TLDF", "TIPO_TLF");
    e.M_CFOP = r[QStringLiteral("CFOP")].ehNulo() ? QString() : r[QStringLiteral("CFOP")].texto();
    e.AAMM = r[QStringLiteral("AAMM")].ehNulo() ? QString() : r[QStringLiteral("AAMM")].texto();
    // A Null party type, party code or CMZ shows as "0", not as empty text.
    // MOSTRAR_PARTES_NFE_PROPRIO_ENTRADA tests CRS for emptiness, so a "0" from here passes that
    // test and is left to LER_PARTE_NFE to settle.
    for (const Passo& p :
         {Passo{"LBLIDtRS", "IDtRS", Forma::Texto, "", "0"}, Passo{"LBLCRS", "CRS", Forma::Texto, "", "0"},
          Passo{"LBLCMZ", "CMZ", Forma::Texto, "", "0"}})
        preencher(p, r, l);
}

// Fills the payable, its totals and its payment terms. The steps are split into several tables so
// that the code-and-text pairs between them keep their place in the order.
void despesa(const RegistroNFe& r, RotulosNFe& l)
{
    preencher({"LBLnLDesp", "nLDesp"}, r, l);
    preencher({"LBLNR_DESPESA", "NR_DESPESA"}, r, l);
    codigoTexto(r, l, "LBLIDtDespesa", "IDtDespesa", "LBLDESPESA", "TIPO_DESPESA");
    const Valor& sigla = r[QStringLiteral("SIGLA")];
    // One currency sign serves both the services and the sales label.
    l[QStringLiteral("LBLSIGLA_SERV")] = l[QStringLiteral("LBLSIGLA_VDA")] = sigla.ehNulo() ? QString() : sigla.texto();
    static const Passo valores[] = {
        dinheiro("LBLvTotServ", "vTotSERV"),
        dinheiro("LBLvTotVda", "vTotVDA"),
        dinheiro("LBLvTotFat", "vTotLDesp"),
        {"LBLDOCUMENTO", "Documento"},
        {"LBLCTRLE", "CTRLE"},
        {"LBLNR_CTRLE", "NR_CTRLE"},
        dinheiro("LBLvTotFRETE", "vTotFRETE"),
        dinheiro("LBLvTotSEGURO", "vTotSEGURO"),
        dinheiro("LBLvTotDESC", "vTotDESC"),
    };
    for (const Passo& p : valores) preencher(p, r, l);
    // The null label name means no label is given for the currency code; LBLMOEDA_ORIGINAL alone
    // is named for its text.
    codigoTexto(r, l, nullptr, "cMO", "LBLMOEDA_ORIGINAL", "MOEDA_ORIGINAL");
    // vDespesa feeds two labels: LBLvTotValor shows "0,00" when it is Null, while LBLvLiq names no
    // Null text. LBLvDesc and LBLvTroco have "0.00" with a point as theirs, so the shared dinheiro
    // helper can't replace them without changing what is shown.
    static const Passo mais[] = {
        {"LBLCFMO", "CFMO", Forma::Mascara, "#,###,##0.0000"},
        dinheiro("LBLvTotOUTROS", "vTotOUTROS"),
        dinheiro("LBLvTotIPI", "vTotIPI"),
        dinheiro("LBLvTotIST", "vTotIST"),
        dinheiro("LBLvTotValor", "vDespesa"),
        // the payment
        dinheiro("LBLvOrig", "vOrig"),
        {"LBLvDesc", "Vdesc_Despesa", Forma::Mascara, MOEDA, "0.00"},
        {"LBLvLiq", "vDespesa", Forma::Mascara, MOEDA},
        {"LBLvPag", "vPag", Forma::Mascara, MOEDA},
        {"LBLvTroco", "vTroco", Forma::Mascara, MOEDA, "0.00"},
    };
    for (const Passo& p : mais) preencher(p, r, l);
    // Without a payment form the form and type texts are emptied and nothing is written to
    // LBLTOpfi. With one, the type code and its text are handled as a pair before the form's own
    // name.
    if (r[QStringLiteral("fOPFI")].ehNulo()) {
        for (const char* n : {"LBLfOpfi", "LBLFORMA_OPFI", "LBLTIPO_OPFI"}) l[L(n)] = QString();
    } else {
        l[QStringLiteral("LBLfOpfi")] = r[QStringLiteral("fOPFI")].texto();
        codigoTexto(r, l, "LBLTOpfi", "tOPFI", "LBLTIPO_OPFI", "TIPO_OPFI");
        preencher({"LBLFORMA_OPFI", "FORMA_OPFI"}, r, l);
    }
    codigoTexto(r, l, "LBLOpfi", "OPFI", "LBLOPERACAO_FINANCEIRA", "OPERACAO_FINANCEIRA");
    preencher({"LBLTPAR", "Tpar"}, r, l);
    codigoTexto(r, l, "LBLpOPFI", "pOPFI", "LBLPRAZO_OPFI", "PRAZO_OPFI");
    static const Passo fim[] = {{"LBLDT_VCTO", "DT_VCTO", Forma::Data}, {"LBLindPag", "indPag"}, {"LBLtPag", "tPag"}};
    for (const Passo& p : fim) preencher(p, r, l);
}

// Fills the purchase, transport, additional-data and status labels, and sets the three numeric
// state values, each 0 when its column is Null.
void compraTransporteEStatus(const RegistroNFe& r, RotulosNFe& l, EstadoNFeEntrada& e)
{
    const Valor& bx = r[QStringLiteral("IDbxOCF")];
    e.M_IDBXOCF = bx.ehNulo() ? 0 : bx.inteiro();
    // Kind 3 leaves LBLOCF without a new entry. For the other kinds the text depends on which
    // parts exist: order 1520 with item 7 gives "1520 - ITEM 007", the order alone gives "1520",
    // and no order empties the label even if an item was read.
    if (e.M_IDBXOCF != 3) {
        const Valor& ocf = r[QStringLiteral("ORDEM_COMPRA")];
        const Valor& item = r[QStringLiteral("ITEM")];
        if (ocf.ehNulo()) l[QStringLiteral("LBLOCF")] = QString();
        else if (item.ehNulo()) l[QStringLiteral("LBLOCF")] = ocf.texto();
        else
            l[QStringLiteral("LBLOCF")] =
                ocf.texto() + QStringLiteral(" - ITEM ") + texto::formatarTexto(item.texto(), QStringLiteral("000"));
    }
    preencher({"LBLNR_PCFOR", "NR_PCFOR", Forma::Texto, "", "0"}, r, l);
    preencher({"LBLnCPRA", "nCpra", Forma::Texto, "", "0"}, r, l);
    codigoTexto(r, l, nullptr, "IDtAQMerc", "LBLNOME_AQUISICAO", "NOME_AQUISICAO");
    codigoTexto(r, l, nullptr, "TE", "LBLNOME_ESTOQUE", "NOME_ESTOQUE");

    const Valor& transp = r[QStringLiteral("IDTransp")];
    e.M_IDTRANSP = transp.ehNulo() ? 0 : transp.inteiro();
    codigoTexto(r, l, "LBLMODFRETE", "ModFrete", "LBLMODALIDADE_FRETE", "MODALIDADE_FRETE");
    codigoTexto(r, l, "LBLcFRETE", "cFRETE", "LBLNOME_FRETE", "NOME_FRETE");
    codigoTexto(r, l, "LBLIDtCTRLR", "IDtCTRLR", "LBLTIPO_CTRLR", "TIPO_CTRLR");
    codigoTexto(r, l, nullptr, "cTP", "LBLTRANSPORTADORA", "TRANSPORTADORA");
    codigoTexto(r, l, nullptr, "TTCM", "LBLTIPO_COLETA", "TIPO_COLETA");
    // The same column is used twice: as a number for the state, and just below as the code that
    // decides whether the packing text is shown.
    const Valor& emb = r[QStringLiteral("IDtEMB")];
    e.M_IDTEMB = emb.ehNulo() ? 0 : emb.inteiro();
    codigoTexto(r, l, nullptr, "IDtEMB", "LBLTIPO_EMB", "TIPO_EMB");
    preencher({"LBLQTD_VOL", "QTD_VOL"}, r, l);

    preencher({"LBLinfAdFisco", "infAdFisco"}, r, l);
    preencher({"LBLinfAdCpl", "infAdCpl"}, r, l);
    // A Null status code is shown as "0" with an empty description, so the code label is never
    // blank after this step.
    if (r[QStringLiteral("SPS")].ehNulo()) {
        l[QStringLiteral("LBLSPS")] = QStringLiteral("0");
        l[QStringLiteral("LBLSTATUS_MERIDANO")] = QString();
    } else {
        l[QStringLiteral("LBLSPS")] = r[QStringLiteral("SPS")].texto();
        preencher({"LBLSTATUS_MERIDANO", "STATUS"}, r, l);
    }
}

}  // namespace

// The blocks are listed in join order: CONTROLE_RETORNO brings in T2 before TIPOS_CONTROLE uses
// it. The ORDER BY ends in LIMIT 1, so a note with, say, three volumes gives one row, with the
// volume that sorts first, instead of an arbitrary one.
QString SQL_NFE_PROPRIO_ENTRADA()
{
    return c::SQL({c::COLUNAS_NFE, c::REMETENTE, c::ARQUIVOS, c::NFE_PROPRIA, c::ARQUIVO_ENTRADA, c::DADOS_ADICIONAIS,
                   c::REFERENCIA_PEDIDO, c::TRANSPORTE, CONTROLE_RETORNO, c::TEXTOS_NFE, c::TEXTOS_EMISSAO,
                   c::EMBALAGEM, c::COMPRA, c::DESPESA_COMPRA, c::CLASSIFICACAO, c::PRENOTA, c::USUARIO,
                   c::NATUREZA, c::LANCAMENTO, c::FRETE, PROTOCOLO, c::STATUS, TIPOS_CONTROLE},
                  "A.tpNF = 0 AND B.NR_DF = ?", ORDEM);
}

// The text is parsed before any statement is sent, so a text that is no whole number costs no
// query and gives the same empty result as a note that was not found.
std::optional<RegistroNFe> LER_NFE_PROPRIO_ENTRADA(const QString& NR_DF)
{
    const auto nr = plataforma::regras::inteiro(NR_DF);
    if (!nr) return std::nullopt;
    return PRIMEIRA_LINHA(SQL_NFE_PROPRIO_ENTRADA(), {*nr});
}

// All five steps write into one map, so when two write the same label the later call wins; keep
// that in mind before moving one. Labels that no step writes keep whatever the caller's map
// already held.
void MOSTRAR_REGISTRO_NFE_PROPRIO_ENTRADA(const RegistroNFe& r, RotulosNFe& l, EstadoNFeEntrada& e)
{
    identificacao(r, l, e);
    prenotaERecebimento(r, l, e);
    registro::totaisProprios(r, l);
    despesa(r, l);
    compraTransporteEStatus(r, l, e);
}

void MOSTRAR_PARTES_NFE_PROPRIO_ENTRADA(const QString& IDtRS, const QString& CRS, const QString& empresa, RotulosNFe& l)
{
    // a type without a party table ("0" for a Null type) reads nothing and keeps the captions
    if (!CRS.isEmpty())
        if (const auto parte = LER_PARTE_NFE(IDtRS, CRS)) {
            // MOSTRAR_PARTE_NFE writes the recipient labels, but on an inbound note the party is
            // the issuer. A scratch map takes its output so that the two texts can be moved to the
            // issuer labels without disturbing the caller's.
            RotulosNFe p;
            MOSTRAR_PARTE_NFE(*parte, p);
            // The type label has an entry only when the party's type was not Null; without this
            // test the issuer's caption would be replaced by empty text.
            if (p.contains(QStringLiteral("LBLTIPO_RS_Dest")))
                l[QStringLiteral("LBLTIPO_RS_Emit")] = p.value(QStringLiteral("LBLTIPO_RS_Dest"));
            // No such test is needed here, since MOSTRAR_PARTE_NFE writes LBLDESTINATARIO in each
            // of its branches.
            l[QStringLiteral("LBLEMITENTE")] = p.value(QStringLiteral("LBLDESTINATARIO"));
        }
    // Written whether or not a party was found.
    l[QStringLiteral("LBLTIPO_RS_Dest")] = QStringLiteral("EMPRESA");
    l[QStringLiteral("LBLDESTINATARIO")] = empresa;
}

}  // namespace fiscal

// ---------------------------------------------------------------------------------------------
// The grids only this screen shows

namespace fiscal {

namespace {

// clang-format off
const grade::Coluna COLUNAS_RMERC[] = {
    {"ITEM", 800, grade::CENTRO},         {"CODIGO", 750, grade::ESQUERDA},
    {"PRODUTO", 5000, grade::ESQUERDA},   {"QTDE", 800, grade::CENTRO},
    {"VL UNITARIO", 1300, grade::SEM_ALINHAMENTO}, {"VL TOTAL", 1300, grade::SEM_ALINHAMENTO},
    {"NR OCF", 1300, grade::SEM_ALINHAMENTO},      {"NR PCFOR", 1300, grade::SEM_ALINHAMENTO},
    {"NCM", 1000, grade::SEM_ALINHAMENTO},         {"CEST", 1000, grade::SEM_ALINHAMENTO},
};
// Matched by position with COLUNAS_RMERC, ten entries each: the fifth, vUNITARIO, belongs under
// "VL UNITARIO". Insert or move an entry in both tables together, and keep each name among the
// columns selected by CARREGAR_GRADE_RMERC_PEDIDO.
const grade::Campo CAMPOS_RMERC[] = {
    {"ITEM", grade::Forma::LIDO},      {"CODIGO", grade::Forma::LIDO},   {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},      {"vUNITARIO", grade::Forma::VALOR}, {"vTOTAL", grade::Forma::VALOR},
    {"NR_OCF", grade::Forma::LIDO},    {"NR_PCFOR", grade::Forma::LIDO}, {"NCM", grade::Forma::LIDO},
    {"CEST", grade::Forma::LIDO},
};

// clang-format on

// Writes one row per record from row 1 on; the grid keeps its header alone without records.
long long escreverLinhas(plataforma::ui::ModeloGrade& g, Recordset& rs, std::span<const grade::Campo> campos)
{
    return preencherLinhas(g, rs, [&g, campos](Recordset& r) { grade::escreverCampos(g, r, campos); });
}

}  // namespace

// The number is checked before the grid is laid out, so an unusable one leaves the grid as it was
// and returns zero rows, an empty quantity and an empty list. The goods receipt loader below does
// this the other way round.
ContagemItensEntrada CARREGAR_GRADE_ITENS_PROPRIO_ENTRADA(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    ContagemItensEntrada r;
    const auto nr = plataforma::regras::inteiro(NR_FISCAL);
    if (!nr) return r;
    plataforma::passoComCodigo("T-0056-00800", "AJUSTAR_GRIDPEDIDO", [&] { AJUSTAR_GRADE_ITENS_TERCEIRO(g); });
    // one part number per item: the product's first, live rows before cancelled ones
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.IDpRnf, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib, A.CODPROD, "
                       "A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, B.CST_ICMS, "
                       "P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P2.TITEN, "
                       "(SELECT P1.PN_CLIENTE FROM SIS_PRODUTO_PNCLIENTE P1 WHERE P1.CODPROD = A.CODPROD"
                       " ORDER BY P1.SIT_REG = 'E' DESC, P1.PN_CLIENTE, P1.cPNCLIENTE LIMIT 1) AS PN_CLIENTE"
                       " FROM FISCAL_ARQLF_RELNOTA AS A"
                       " LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS"
                       " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                       " LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN"
                       " WHERE A.NR_FISCAL = ? ORDER BY ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRnf"),
        {*nr});
    // The part number comes from a subquery limited to one row. Joined instead, a product with
    // three part numbers would give its item three rows and add its qCom three times to this sum.
    Decimal soma;
    r.linhas = preencherLinhas(g, rs, [&g, &soma, &r](Recordset& x) {
        ESCREVER_LINHA_ITEM_NFE(g, x);
        // Pushed in the same pass as the grid row, so entry 0 describes grid row 1, entry 1 row 2,
        // and so on.
        r.mostrados.push_back(ITEM_DA_GRADE(x));
        SOMAR_QUANTIDADE_ITEM_NFE(soma, x);
    });
    // The quantity stays empty when the note has no items; with items it is always set, even if
    // the sum is zero.
    if (r.linhas > 0) r.quantidade = texto::textoNumero(soma);
    return r;
}

void AJUSTAR_GRADE_RMERC_PEDIDO(plataforma::ui::ModeloGrade& g)
{
    // The column count is taken from the table itself, so the layout follows when a column is
    // added there.
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_RMERC)), false);
    grade::disporColunas(g, COLUNAS_RMERC, false);
}

// The layout comes first here, so an unusable protocol number still leaves the grid with this
// screen's columns, and the answer is 0.
long long CARREGAR_GRADE_RMERC_PEDIDO(plataforma::ui::ModeloGrade& g, const QString& RMR)
{
    plataforma::passoComCodigo("T-0039-00100", "AJUSTAR_GRIDRMERC_PEDIDO", [&] { AJUSTAR_GRADE_RMERC_PEDIDO(g); });
    const auto rmr = plataforma::regras::inteiro(RMR);
    if (!rmr) return 0;
    // the receipt item's own rows only: a join whose columns no cell shows would repeat a line
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.ITEM, A.QTDE, A.vUNITARIO, A.vTOTAL, A.NR_OCF, "
            "(SELECT F.NR_PCFOR FROM COMPRA_PCFOR_OCF F WHERE F.NR_OCF = A.NR_OCF ORDER BY F.NR_PCFOR LIMIT 1)"
            " AS NR_PCFOR, P.CODIGO, P.NOME_PRODUTO, P.NCM, P.CEST FROM COMPRA_RMERC_ARQPEDIDO A"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
            " WHERE A.RMR = ? AND A.SIT_REG = 'E' ORDER BY ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.NR_OCF"),
        {*rmr});
    // The order of CAMPOS_RMERC, not that of the SELECT list, decides which cell a value goes to.
    return escreverLinhas(g, rs, CAMPOS_RMERC);
}

}  // namespace fiscal
