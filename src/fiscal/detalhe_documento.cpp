/*
 * Reads one fiscal document with its parties and turns it into label captions and grid rows. The
 * header query gives one row of named fields, which MOSTRAR_CABECALHO_DOCUMENTO writes into a map
 * of captions; the party, company and configuration displays write into the same kind of map, and
 * APLICAR_MAPA then gives the names a screen uses. Several of these write the same labels, so the
 * later call decides the caption. The grid loaders take their keys as text, refuse what is not a
 * whole 32-bit number, and write rows by column position. The row count shared with the rest of
 * the program is G_QTDE_LINHAS, which the instalment grid leaves alone.
 */
#include "detalhe_documento.h"
#include "codigos.h"
#include "cabecalho_fiscal.h"
#include "regras_documento.h"
#include "services/portoes.h"
#include "passos_registro.h"
#include "linhas_grade.h"
#include "valores_registro.h"

#include "services/meridano.h"
#include "services/grades.h"
#include "services/grades_campos.h"

#include "fiscal/nfe_proprio_saida.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <limits>
#include <span>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;
using grade::CENTRO;
using grade::ESQUERDA;
using grade::Forma;

namespace {

// Column and label names are plain literals in the tables below; this makes them QString keys. It
// decodes as UTF-8, which the accented captions also need.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// clang-format off
namespace c = cabecalho;

// The header's own columns as the document engine reads them (the services, sales, insured,
// delivery and transport totals, the import total and period of the header itself).
const c::Bloco COLUNAS = {
    "A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.QTD_IPRNF, A.TLF, A.OFE, A.cPART, A.CE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, "
    "A.IDF_EM, A.IDmdf, A.IDsitdf, A.serie, A.SubSerie, A.NF_SF, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.id, A.cUF, "
    "A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.cMunFG, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, "
    "A.indPres, A.procEmi, A.dhCont, A.XJUST, A.verProc, A.refnfe, A.AAMM, A.vTotPROD, A.vTotNF, A.vTotSERV, "
    "A.vTotVDA, A.vTotFRETE, A.vTotSEGURO, A.vTotSEGURADO, A.vTotENTREGA, A.vTotTRANSP, A.vTotOUTROS, A.vTotDESC, "
    "A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, "
    "A.vTotIPI, A.vTotIPIdev, A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, "
    "A.vTotIIMPORT, A.vTotABTTRIB, A.vTotTRIB, A.vTotICMSUF_Rem, A.vTotICMSUF_Remet, A.CUS, A.DT_EM, A.HR_EM, A.SPS",
    ""};
// No join of its own: another block in the same statement has to bring in the alias T1, so this
// block cannot be used alone. The same holds for M in MODELO and F1 in CONTA_FRETE.
const c::Bloco DIMENSAO = {"T1.DIMENSAO_VOL", ""};
// A document with several receivables gives several joined rows. ORDEM sorts by NR_RECEITA after
// the transport, volume and exit-control keys, so with those equal, receivables 501 and 507 give
// 501.
const c::Bloco RECEITA = {
    "T9.NR_RECEITA, T9.vRECEITA",
    " LEFT JOIN fin_receita T9 ON T9.NR_FISCAL = A.NR_FISCAL"};
// The alias keeps the model table's key apart from the header's own IDmDF, since fields are looked
// up by name.
const c::Bloco MODELO = {"M.IDmDF AS IDmDF_MODELO", ""};
const c::Bloco PRENOTA = {
    "P.NOME_PRENOTA",
    " LEFT JOIN ztr_prenota P ON P.PRNF = A.PRNF"};
const c::Bloco CONTA_FRETE = {"F1.CONTA_FRETE", ""};

// The joined tables that can give several rows for one document, in the order their first row
// is taken.
const char* const ORDEM =
    " ORDER BY A.NR_FISCAL, T.IDTransp, T1.QTD_VOL, T1.ESPECIE_VOL, T2.IDtCTRLS, T2.TTCM, T5.NR_CTRLS, "
    "T9.NR_RECEITA, X.DT_SPRNF, X.HR_SPRNF LIMIT 1";
// clang-format on

}  // namespace

// Joins the column blocks into one SELECT. The two placeholders stand in the order NR_DF, IDmDF,
// and LER_CABECALHO_DOCUMENTO binds them in that same order; changing the condition means changing
// both.
QString SQL_CABECALHO_DOCUMENTO()
{
    // COLUNAS has to stay first: where a joined block repeats a name, the lookup by name is meant
    // to find the header's own column. A block that uses another's alias needs that other block in
    // this list.
    return c::SQL({COLUNAS, c::NFE_PROPRIA, c::ARQUIVO_SAIDA, c::DADOS_ADICIONAIS, c::TRANSPORTE, DIMENSAO,
                   c::CONTROLE_SAIDA, c::TEXTOS_NFE, RECEITA, c::CLASSIFICACAO, MODELO, PRENOTA, c::USUARIO,
                   c::NATUREZA, CONTA_FRETE, c::FRETE, c::PROTOCOLO_SAIDA, c::EXPEDICAO, c::STATUS},
                  "B.NR_DF = ? AND A.IDmDF = ?", ORDEM);
}

std::optional<RegistroDocumento> LER_CABECALHO_DOCUMENTO(const QString& NR_DF, long long IDmDF)
{
    // The number arrives as screen text. Empty, non-numeric or out-of-range text ends here, before
    // a statement is built or run.
    const auto nr = services::portoes::inteiro32(NR_DF);
    if (!nr) return std::nullopt;
    return PRIMEIRA_LINHA(SQL_CABECALHO_DOCUMENTO(), {*nr, IDmDF});
}

// Builds a new map and leaves the given one unchanged. With LBLSERIE mapped to LBLSERIE_NF and
// LBLcDV mapped to an empty name, the first is renamed, the second is dropped, and a label missing
// from the map keeps its name.
RotulosDocumento APLICAR_MAPA(const RotulosDocumento& rotulos, const MapaRotulos& mapa)
{
    RotulosDocumento r;
    for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it) {
        const auto m = mapa.constFind(it.key());
        const QString nome = m == mapa.cend() ? it.key() : *m;
        // Entries are visited in the order of their old names, so if two labels map to one new
        // name, the later in that order overwrites the earlier.
        if (!nome.isEmpty()) r[nome] = it.value();
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// The fill rules

namespace regra {

// Pads to six digits, so 1234 becomes "001234". A Null gives an empty caption and not "000000",
// which would look like a real number.
QString numero(const Valor& v)
{
    return v.ehNulo() ? QString() : texto::formatarTexto(v.texto(), QStringLiteral("000000"));
}
QString data(const Valor& v)
{
    return v.ehNulo() ? QString() : registro::data(v);
}
QString hora(const Valor& v)
{
    return v.ehNulo() ? QString() : registro::hora(v);
}
// Unlike the number, date and time rules, a Null here reads as zero: a total that was not filled
// shows "0,00", and 1234.5 is masked with grouping and two decimals.
QString dinheiro(const Valor& v)
{
    return v.ehNulo() ? QStringLiteral("0,00")
                      : texto::formatar(registro::numeroDe(v), QStringLiteral("###,###,##0.00"));
}
// The user's name alone decides whether the step took place: without a name the line is empty even
// when the date or time is filled.
QString passo(const Valor& nome, const Valor& dt, const Valor& hr)
{
    return nome.ehNulo() ? QString() : registro::usuarioDataHora(nome, dt, hr, QStringLiteral("-"));
}

}  // namespace regra

namespace {

using registro::codigoFixo;
using registro::TextoFixo;

// The code texts the header and the fiscal configuration share.
constexpr TextoFixo FORMATOS_DANFE[] = {
    {"0", "0-SEM GERAÇÃO DANFE"},  {"1", "1-RETRATO"},    {"2", "2-PAISSAGEM"},
    {"3", "3-DANFE SIMPLIFICADO"}, {"4", "4-DANFE NFCe"}, {"5", "5-DANFE NFCe C/MSG ELETRONICA"},
};
// These texts are captions shown to the user and are reproduced letter by letter, spelling and
// accents included.
constexpr TextoFixo PROCESSOS_EMISSAO[] = {
    {"0", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
    {"1", "ENISSAO DA NFE AVULSA PELO FISCO"},
    {"2", "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"},
    {"3", "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"},
};
// the environment: 1 is production, every other number homologation
constexpr TextoFixo AMBIENTES[] = {{"1", " 1-PRODUÇÃO"}};
// Passed to codigoFixo as the text for a code missing from AMBIENTES, so code 2 gets this caption
// without an entry of its own. The leading space is part of the caption, as in the production
// text.
constexpr const char* HOMOLOGACAO = " 2-HOMOLOGAÇÃO";

// Code and text: a Null code empties both (the text is not read); otherwise each by the text rule.
void par(const RegistroDocumento& r, RotulosDocumento& l, const char* coluna, const char* rotulo,
         const char* colunaTexto, const char* rotuloTexto)
{
    // The code decides for both labels. Both are written in either case, so a caption left in the
    // map by an earlier document does not survive next to a new code.
    const Valor& v = r[L(coluna)];
    if (v.ehNulo()) {
        l[L(rotulo)] = l[L(rotuloTexto)] = QString();
        return;
    }
    l[L(rotulo)] = v.texto();
    // With a code that has no row in its table, the code is still shown and the text comes out
    // empty, because the joined text column is Null.
    l[L(rotuloTexto)] = r[L(colunaTexto)].texto();
}

// Copies the field's text without a mask; a Null gives an empty caption, so the label is
// overwritten all the same.
void textoDe(const RegistroDocumento& r, RotulosDocumento& l, const char* coluna, const char* rotulo)
{
    l[L(rotulo)] = r[L(coluna)].texto();
}

// The 26 totals, in the order they are written.
constexpr std::pair<const char*, const char*> TOTAIS[] = {
    {"vTotPROD", "LBLvTotPROD"},         {"vTotNF", "LBLvTotNF"},
    {"vTotSERV", "LBLvTotServ"},         {"vTotVDA", "LBLvTotVda"},
    {"vTotFRETE", "LBLvTotFRETE"},       {"vTotSEGURO", "LBLvTotSEGURO"},
    {"vTotSEGURADO", "LBLvTotSEGURADO"}, {"vTotENTREGA", "LBLvTotENTREGA"},
    {"vTotTRANSP", "LBLvTotTRANSP"},     {"vTotOUTROS", "LBLvTotOUTROS"},
    {"vTotDESC", "LBLvTotDESC"},         {"vTotBCICMS", "LBLvTotBCICMS"},
    {"vTotICMS", "LBLvTotICMS"},         {"vTotBCIST", "LBLvTotBCIST"},
    {"vTotIST", "LBLvTotIST"},           {"vTotICMSDESON", "LBLvTotICMSDESON"},
    {"vTotIPI", "LBLvTotIPI"},           {"vTotBCPis", "LBLvTotBCPIS"},
    {"vTotPis", "LBLvTotPIS"},           {"vTotPisST", "LBLvTotPISST"},
    {"vTotBCCofins", "LBLvTotBCCOFINS"}, {"vTotCofins", "LBLvTotCOFINS"},
    {"vTotCofinsST", "LBLvTotCOFINSST"}, {"vTotIIMPORT", "LBLvTotIIMPORT"},
    {"vTotABTTRIB", "LBLvTotABTTRIB"},   {"vTotTRIB", "LBLvTotTRIB"},
};

// The totals the header carries besides them, for the screens that show them.
constexpr std::pair<const char*, const char*> OUTROS_TOTAIS[] = {
    {"vTotFCP", "LBLvTotFCP"},
    {"vTotFCPST", "LBLvTotFCPST"},
    {"vTotFCPSTRet", "LBLvTotFCPSTRet"},
    {"vTotIPIdev", "LBLvTotIPIdev"},
};

}  // namespace

// Writes into the map it is given without clearing it. Most rules write their labels even for a
// Null, but a few branches leave a label untouched, and those keep what the map held before. The
// order matters in one place: LBLtpNF is written early and read back further down for the
// receivable value.
void MOSTRAR_CABECALHO_DOCUMENTO(const RegistroDocumento& r, RotulosDocumento& l, bool emissaoPropria)
{
    l["LBLNR_DF"] = regra::numero(r["NR_DF"]);
    // The document date is taken from the NF-e record's DT_NFe, not from dEmi, which goes as plain
    // text to LBLUTC.
    l["LBLDT_DF"] = regra::data(r["DT_NFe"]);
    // a Null TLF empties its text too, as every other code table does
    codigoFixo(r, l, "TLF", "LBLTLF", "LBLTIPO_LANCAMENTOFISCAL",
               {{"E", "E-ENTRADA PRODUTO ESTOQUE"},
                {"R", "R-ENTRADA PRODUTO REPARO-SERVIÇO"},
                {"O", "O-OUTRAS ENTRADAS"},
                {"S", "S-Saida"}},
               false);
    // Without the specific operation its type has no meaning, so a Null OFE empties all four
    // labels even if IDtOFE is filled. With an OFE, the type pair follows its own Null rule.
    if (r["OFE"].ehNulo()) {
        for (const char* n : {"LBLOFE", "LBLOPERACAO_ESPECIFICA", "LBLIDtOFE", "LBLTIPO_OFE"}) l[L(n)] = QString();
    } else {
        l["LBLOFE"] = r["OFE"].texto();
        l["LBLOPERACAO_ESPECIFICA"] = r["OPERACAO_ESPECIFICA"].texto();
        par(r, l, "IDtOFE", "LBLIDtOFE", "TIPO_OFE", "LBLTIPO_OFE");
    }
    // the direction: the code, then the marks under "S    E" and the word beside the code under
    // "ENTRADA/SAIDA" (the NF-e details' words), where a screen has them
    if (r["tpNF"].ehNulo()) {
        l["LBLtpNF"] = l["LBLNFE"] = l["LBLNFS"] = l["LBLTIPO_NF"] = QString();
    } else {
        const QString tp = r["tpNF"].texto();
        l["LBLtpNF"] = tp;
        // A code that is neither entry nor exit shows in LBLtpNF but sets no marks and no word:
        // those three labels stay as the map had them.
        if (tp == TPNF_ENTRADA.texto())
            l["LBLNFE"] = QStringLiteral("X"), l["LBLNFS"] = QString(), l["LBLTIPO_NF"] = QStringLiteral("0-Entrada");
        else if (tp == TPNF_SAIDA.texto())
            l["LBLNFE"] = QString(), l["LBLNFS"] = QStringLiteral("X"), l["LBLTIPO_NF"] = QStringLiteral("1-Saida");
    }
    codigoFixo(r, l, "IDF_EM", "LBLIDF_EM", "LBLIDENTIFICA_EMITENTE",
               {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}}, false);
    // Two levels of Null: no model key empties the three labels, while a key whose mDF is Null
    // shows the key and empties the model code and its text.
    if (r["IDmDF"].ehNulo()) {
        l["LBLIDmDF"] = l["LBLMDF"] = l["LBLModDocFiscal"] = QString();
    } else {
        l["LBLIDmDF"] = r["IDmDF"].texto();
        if (r["mDF"].ehNulo()) {
            l["LBLMDF"] = l["LBLModDocFiscal"] = QString();
        } else {
            l["LBLMDF"] = r["mDF"].texto();
            l["LBLModDocFiscal"] = r["MODELO_FISCAL"].texto();
        }
    }
    // The select list spells this column IDsitdf. The lookup ignores case, so the different
    // spelling finds the same field.
    par(r, l, "IDsitDF", "LBLIDsitdf", "SIT_DOC", "LBLSITUACAODOCFISCAL");
    textoDe(r, l, "serie", "LBLSERIE");
    l["LBLDT_LDF"] = regra::data(r["DT_LDF"]);
    l["LBLDT_VDF"] = regra::data(r["DT_VDF"]);
    par(r, l, "CNOP", "LBLCNOP", "NATUREZA_OPERACAO", "LBLNATUREZAOP");
    textoDe(r, l, "cUF", "LBLcUFE");
    textoDe(r, l, "dEmi", "LBLUTC");
    l["LBLdSaiEnt"] = regra::data(r["dSaiEnt"]);
    l["LBLhSaiEnt"] = regra::hora(r["hSaiEnt"]);
    codigoFixo(r, l, "tpImp", "LBLtpImp", "LBLFORMATOIMPDANFE", FORMATOS_DANFE, true);
    codigoFixo(r, l, "tpEmis", "LBLtpEmis", "LBLTPEMISSAO", {{"1", "1-normal"}, {"2", "2-contigencia"}}, false);
    codigoFixo(r, l, "tpAmb", "LBLtpAmb", "LBLAMBIENTENFe", AMBIENTES, true, HOMOLOGACAO);
    par(r, l, "finNFe", "LBLfinNFe", "NOME_FINNFe", "LBLNOMEFINALIDADE");
    codigoFixo(r, l, "indFinal", "LBLindFinal", "LBLINDICA_FINAL", {{"0", "0-Normal"}, {"1", "1-CONSUMIDOR FINAL"}},
               false);
    par(r, l, "indPres", "LBLindPres", "INDICADOR_PRESENCA", "LBLINDICA_PRESENCA");
    codigoFixo(r, l, "procEmi", "LBLprocEmi", "LBLPROCESSOEMISSNFE", PROCESSOS_EMISSAO, true);
    textoDe(r, l, "verProc", "LBLVERSAO");
    textoDe(r, l, "AAMM", "LBLAAMM");
    textoDe(r, l, "CHAVE", "LBLCHAVE");
    textoDe(r, l, "cDV", "LBLcDV");
    textoDe(r, l, "cNF", "LBLcNF");
    // This and the four other step lines share one rule and differ in the name and in the date and
    // time columns they take.
    l["LBLNFe_EMITIDAPOR"] = regra::passo(r["NOME_NFe"], r["DT_NFe"], r["HR_NFe"]);
    textoDe(r, l, "NR_FISCAL", "LBLNR_FISCAL");
    par(r, l, "PRNF", "LBLPRNF", "NOME_PRENOTA", "LBLTIPO_PRENOTA");
    l["LBLPRENOTA_EMITIDAPOR"] = regra::passo(r["NOME_PRNF"], r["DT_EM"], r["HR_EM"]);
    l["LBLSEPARADOPOR"] = regra::passo(r["NOME_SPRNF"], r["DT_SPRNF"], r["HR_SPRNF"]);
    l["LBLNFe_LIBERADAPOR"] = regra::passo(r["NOME_LNF"], r["DT_LNF"], r["HR_LNF"]);
    l["LBLNFe_REGISTRADAPOR"] = regra::passo(r["NOME_RNF"], r["DT_RNF"], r["HR_RNF"]);
    // The protocol type depends on the protocol: with a Null RMX the type pair is emptied without
    // looking at IDtRMX.
    if (r["RMX"].ehNulo()) {
        l["LBLRMX"] = l["LBLIDtRMX"] = l["LBLTIPO_RMX"] = QString();
    } else {
        l["LBLRMX"] = r["RMX"].texto();
        par(r, l, "IDtRMX", "LBLIDtRMX", "TIPO_RMX", "LBLTIPO_RMX");
    }
    l["LBLRMX_EMITIDOPOR"] = regra::passo(r["NOME"], r["DT_EM"], r["HR_EM"]);
    textoDe(r, l, "IDtRS", "LBLIDtRS");
    textoDe(r, l, "CRS", "LBLCRS");
    textoDe(r, l, "CMZ", "LBLCMZ");
    // Column and label names differ in case (vTotSERV, LBLvTotServ). Label names are map keys and
    // case counts there, so a new total has to copy the screen's spelling exactly.
    for (auto [coluna, rotulo] : TOTAIS) l[L(rotulo)] = regra::dinheiro(r[L(coluna)]);
    for (auto [coluna, rotulo] : OUTROS_TOTAIS) l[L(rotulo)] = regra::dinheiro(r[L(coluna)]);
    // Two columns can carry this amount; ICMS_UF_REMETENTE chooses between them, so one label
    // serves both.
    l["LBLvTotICMSUF_Rem"] = regra::dinheiro(ICMS_UF_REMETENTE(r));
    // Reads back the direction written above, so this line has to stay below the tpNF block. For
    // any other document no entry is made, and value() does not insert one for a missing key, as
    // the [] operator would.
    if (emissaoPropria && l.value(QStringLiteral("LBLtpNF")) == TPNF_SAIDA.texto())
        l["LBLvRECEITA"] = regra::dinheiro(r["vRECEITA"]);
    // The same code goes through two calls because each adds a different text: the account here,
    // the modality's name in the next. Writing LBLMODFRETE twice does no harm, since both calls
    // give it the same value.
    par(r, l, "ModFrete", "LBLMODFRETE", "CONTA_FRETE", "CMBMODFRETE");
    par(r, l, "ModFrete", "LBLMODFRETE", "MODALIDADE_FRETE", "LBLMODALIDADE_FRETE");
    par(r, l, "cFRETE", "LBLcFRETE", "NOME_FRETE", "CMBFRETE");
    par(r, l, "IDtCTRLS", "LBLIDtCTRLS", "TIPO_CTRLS", "LBLTIPO_CTRLS");
    textoDe(r, l, "NR_CTRLS", "LBLNR_CTRLS");
    textoDe(r, l, "NR_ERM", "LBLNR_ERM");
    par(r, l, "cTP", "LBLcTP", "TRANSPORTADORA", "LBLTRANSPORTADORA");
    par(r, l, "TTCM", "LBLTTCM", "TIPO_COLETA", "CMBTIPO_COLETA");
    textoDe(r, l, "infAdFisco", "LBLinfAdFisco");
    textoDe(r, l, "infAdCpl", "LBLinfAdCpl");
    textoDe(r, l, "STATUS", "LBLSTATUSMERIDANO");
    textoDe(r, l, "SPS", "LBLSPS");
}

QString RECEITA_DO_DOCUMENTO(const RegistroDocumento& r)
{
    return r["NR_RECEITA"].texto();
}

// ---------------------------------------------------------------------------------------------
// The fiscal configuration of the installation's company

std::optional<RegistroDocumento> LER_CONFIGURACAO_FISCAL(long long cRSS)
{
    // Holds the shared connection for this function's scope, so the query and the copying of its
    // fields have to finish before the return.
    core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
    G_SQL = QStringLiteral(
        "SELECT A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, B.verProc, B.serie, B.tpAmb, B.procEmi, "
        "B.F_DFENFe, B.CNPJ_EMIT, B.cUF, B.LOCAL_NFe, B.EMAIL_NFe, B.IDmDF, C.REGIME_TRIBUTARIO"
        " FROM CONFMRD_FISCAL A"
        " LEFT JOIN CONFMRD_FISCAL_NFe B ON B.idFISCAL = A.idFISCAL"
        " LEFT JOIN fiscalztr_crt C ON C.CRT = A.CRT"
        " WHERE A.SIT_REG = 'E' AND A.cRSS = ? ORDER BY B.IDmDF LIMIT 1");
    // The configuration row has to exist, but its NF-e settings and regime are left joins: a
    // company without them still gives a record, with those fields Null.
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {cRSS});
    std::optional<RegistroDocumento> r;
    if (!G_CONSULTA.eof()) {
        std::vector<Valor> campos;
        // Copies the column names and every field into the record, which therefore stays usable
        // after the shared recordset is released below.
        for (int i = 0; i < G_CONSULTA.colunas().size(); ++i) campos.push_back(G_CONSULTA.campo(i));
        r = RegistroDocumento(G_CONSULTA.colunas(), std::move(campos));
    }
    // G_CONSULTA is shared by the program. It is emptied once the fields are copied and before the
    // connection's scope ends, so no open result is left behind.
    G_CONSULTA = Recordset();
    return r;
}

// LBLcUFE, LBLVERSAO, LBLSERIE and the code labels are also written by
// MOSTRAR_CABECALHO_DOCUMENTO. On the same map, the call made last decides what the screen shows.
void MOSTRAR_CONFIGURACAO_FISCAL(const RegistroDocumento& r, RotulosDocumento& l)
{
    const Valor& crt = r["cRT"];
    l["LBLCRT"] = crt.ehNulo() ? QStringLiteral("0") : crt.texto();
    textoDe(r, l, "CNPJ_EMIT", "LBLCNPJ_EMIT");
    textoDe(r, l, "cUF", "LBLcUFE");
    // a Null code empties its own label and leaves its text as it was
    codigoFixo(r, l, "procEmi", "LBLprocEmi", "LBLPROCESSOEMISSNFE", PROCESSOS_EMISSAO, true, nullptr, true);
    codigoFixo(r, l, "tpAmb", "LBLtpAmb", "LBLAMBIENTENFe", AMBIENTES, true, HOMOLOGACAO, true);
    codigoFixo(r, l, "F_DFENFe", "LBLtpImp", "LBLFORMATOIMPDANFE", FORMATOS_DANFE, true, nullptr, true);
    textoDe(r, l, "verProc", "LBLVERSAO");
    textoDe(r, l, "serie", "LBLSERIE");
    // A Null regime gives "0" in LBLCRT but makes no entry for LBLREGIME, so a text already in the
    // map stays.
    if (!crt.ehNulo()) textoDe(r, l, "REGIME_TRIBUTARIO", "LBLREGIME");
}

// ---------------------------------------------------------------------------------------------
// The parties

std::optional<EmpresaDocumento> LER_EMPRESA_DOCUMENTO(const QString& CRS_EMPRESA)
{
    // The company code is screen text too; one that is not a 32-bit whole number gives the same
    // empty answer as a company that does not exist.
    const auto crs = services::portoes::inteiro32(CRS_EMPRESA);
    if (!crs) return std::nullopt;
    // The address is a chain: postal code, district, city, state, country. A missing link makes
    // the ones after it Null, so a company without a postal code row still comes back, but with
    // UF, cUF and cMun Null, and MOSTRAR_EMPRESA_DOCUMENTO then leaves those labels as they were.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT R.RAZAO_SOCIAL, R.NOME_FILIAL, R.CNPJ, R.IE, R.indIEDest, R.CCM, R.IDcep, R1.CEP, R1.ENDERECO, "
            "R2.NOME_CCE, R3.LOGRADOURO, R4.BAIRRO, R5.REGIAO, R6.cMun, R6.CIDADE, R7.cUF, R7.UF, R7.ESTADO, R8.PAIS, "
            "G.TIPO_RS, E.CADASTRO"
            " FROM SIS_RS_EMPRESA R"
            " LEFT JOIN ZTR_CEP R1 ON R1.IDcep = R.IDcep"
            " LEFT JOIN ZTR_COMPLEMENTO R2 ON R2.CCE = R.CCE"
            " LEFT JOIN ZTR_LOGRADOURO R3 ON R3.CLG = R1.CLG"
            " LEFT JOIN ZTR_BAIRRO R4 ON R4.cBAIRRO = R1.cBAIRRO"
            " LEFT JOIN ZTR_REGIAO R5 ON R5.cREGIAO = R4.cREGIAO"
            " LEFT JOIN ZTR_CIDADE R6 ON R6.cMun = R4.cMun"
            " LEFT JOIN ZTR_UF R7 ON R7.cUF = R6.cUF"
            " LEFT JOIN ZTR_PAIS R8 ON R8.cPAIS = R7.cPAIS"
            " LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = R.IDtRS"
            " LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = R.IDcRS"
            " WHERE R.CRS = ? LIMIT 1"),
        {*crs});
    if (rs.eof()) return std::nullopt;
    const auto c = [&rs](const char* n) { return rs.campo(QString::fromLatin1(n)); };
    // The fields are filled by position in the struct's declaration order. They share one type, so
    // the compiler does not notice two swapped entries; keep this list and EmpresaDocumento in
    // step.
    return EmpresaDocumento{c("RAZAO_SOCIAL"), c("CNPJ"), c("IE"),      c("CCM"),      c("UF"),
                            c("cUF"),          c("cMun"), c("TIPO_RS"), c("CADASTRO"), c("NOME_FILIAL")};
}

namespace {

// An own outgoing document: the party received it.
bool propriaSaida(const LadosDocumento& d)
{
    return LADO_DA_PARTE(d.IDF_EM, d.tpNF) == LadoParte::Destinatario;
}

// Another party's document, or an own incoming one: the party issued it.
bool parteEmitente(const LadosDocumento& d)
{
    return LADO_DA_PARTE(d.IDF_EM, d.tpNF) == LadoParte::Emitente;
}

// A side's type text (a Null keeps the label) and name: the branch name for a "FILIAL" row, else
// the legal name; a Null legal name empties it.
void lado(RotulosDocumento& l, const char* tipo, const char* nome, const Valor& TIPO_RS, const Valor& RAZAO_SOCIAL,
          const Valor& CADASTRO, const Valor& NOME_FILIAL)
{
    if (!TIPO_RS.ehNulo()) l[L(tipo)] = TIPO_RS.texto();
    // The legal name is tested first: a branch row with a branch name but no legal name still
    // gives an empty label.
    if (RAZAO_SOCIAL.ehNulo()) l[L(nome)] = QString();
    else if (CADASTRO.texto() == QLatin1String("FILIAL")) l[L(nome)] = NOME_FILIAL.texto();
    else l[L(nome)] = RAZAO_SOCIAL.texto();
}

}  // namespace

ResultadoParte MOSTRAR_PARTE_DOCUMENTO(const LadosDocumento& d, RotulosDocumento& l, const OpcoesParte& opcoes)
{
    // The comparison is made on text, so an empty type equals neither constant and is refused here
    // before anything is read.
    if (opcoes.soClientesFornecedores && d.IDtRS != services::IDTRS_CLIENTE.texto() &&
        d.IDtRS != services::IDTRS_FORNECEDOR.texto())
        return ResultadoParte::NaoAchada;
    // The same unusable key has two answers: for screens limited to customers and suppliers it is
    // a party not found, for the others a document without a party, which calls for no message.
    if (!services::portoes::inteiro32(d.CRS) || !services::portoes::inteiro32(d.IDtRS))
        return opcoes.soClientesFornecedores ? ResultadoParte::NaoAchada : ResultadoParte::SemParte;
    const auto parte = LER_PARTE_NFE(d.IDtRS, d.CRS);
    if (!parte) return ResultadoParte::NaoAchada;
    // The side decides which pair of labels is written; the other pair is left alone for
    // MOSTRAR_EMPRESA_DOCUMENTO. If neither side applies nothing is written, and the result is
    // still Mostrada because the party was read.
    if (propriaSaida(d))
        lado(l, "LBLTPRS_DESTINATARIO", "LBLDESTINATARIO", parte->TIPO_RS, parte->RAZAO_SOCIAL, parte->CADASTRO,
             parte->NOME_FILIAL);
    else if (parteEmitente(d))
        lado(l, "LBLTPRS_EMITENTE", "LBLEMITENTE", parte->TIPO_RS, parte->RAZAO_SOCIAL, parte->CADASTRO,
             parte->NOME_FILIAL);
    return ResultadoParte::Mostrada;
}

// Complements the party display: where the party is the recipient, the company fills the issuer's
// labels. In the opposite case it fills the recipient's only if the screen asks for it, and
// otherwise writes nothing.
void MOSTRAR_EMPRESA_DOCUMENTO(const LadosDocumento& d, const EmpresaDocumento& e, RotulosDocumento& l,
                               const OpcoesParte& opcoes)
{
    if (opcoes.empresaDestinataria && parteEmitente(d)) {
        lado(l, "LBLTPRS_DESTINATARIO", "LBLDESTINATARIO", e.TIPO_RS, e.RAZAO_SOCIAL, e.CADASTRO, e.NOME_FILIAL);
        return;
    }
    if (!propriaSaida(d)) return;
    // A fixed word and not the company's TIPO_RS, unlike the recipient case above.
    l["LBLTPRS_EMITENTE"] = QStringLiteral("EMPRESA");
    // Holds pointers to the fields of e and not copies, which is enough because the table is used
    // up within this call.
    const std::pair<const Valor*, const char*> campos[] = {
        {&e.RAZAO_SOCIAL, "LBLEMITENTE"},
        {&e.CNPJ, "LBLCNPJ_EMIT"},
        {&e.IE, "LBLIE_EMIT"},
        {&e.UF, "LBLUFE"},
        {&e.cUF, "LBLcUFE"},
        {&e.CCM, "LBLCCM"},
        {&e.cMun, "LBLCMFG"},
    };
    // A Null is skipped so that a caption already set, such as the CNPJ or state code from the
    // fiscal configuration, is not blanked by an incomplete company row.
    for (auto [v, rotulo] : campos)
        if (!v->ehNulo()) l[L(rotulo)] = v->texto();
}

// ---------------------------------------------------------------------------------------------
// The item grid

namespace {

// clang-format off
const grade::Coluna COLUNAS_ITENS[] = {
    {"ITEM", 900, CENTRO},          {"CODIGO", 900, ESQUERDA},      {"NOME DO PRODUTO", 3500, ESQUERDA},
    {"PN CLIENTE", 1400, ESQUERDA}, {"QTDE", 900, CENTRO},          {"uCOM", 900, CENTRO},
    {"QTDE_TRIB", 1400, CENTRO},    {"uTRIB", 900, CENTRO},         {"NCM", 1800, CENTRO},
    {"VL.UNITARIO", 1800, CENTRO},  {"VL.UNITRIB", 1800, CENTRO},   {"VL.TOTAL", 1800, CENTRO},
    {"INFO ADICIONAL", 6000, CENTRO}, {"CODPROD", 1000, CENTRO},    {"VL.FRETE", 1800, CENTRO},
    {"VL.SEGURO", 1800, CENTRO},    {"VL.DESC", 1800, CENTRO},      {"VL.OUTROS", 1800, CENTRO},
    {"EXTIPI", 800, CENTRO},        {"CEST", 1000, CENTRO},         {"GENERO", 1000, CENTRO},
    {"Titem", 700, CENTRO},         {"Origem", 700, CENTRO},        {"CST", 800, CENTRO},
    {"IDpRNF", 800, CENTRO},
};

// Entry k fills column k of COLUNAS_ITENS, so both tables need the same length and order: entry 9,
// vUnCom, falls under "VL.UNITARIO", counting from 0. Each name also has to be in the item query's
// select list.
const grade::Campo CAMPOS_ITENS[] = {
    {"ITEM", Forma::LIDO},      {"CODIGO", Forma::LIDO},    {"NOME_PRODUTO", Forma::LIDO}, {"PN_CLIENTE", Forma::LIDO},
    {"qCom", Forma::LIDO},      {"uCOM", Forma::LIDO},      {"qTrib", Forma::LIDO},        {"uTRIB", Forma::LIDO},
    {"NCM", Forma::LIDO},       {"vUnCom", Forma::VALOR4},  {"vUnTrib", Forma::VALOR4},    {"vProd", Forma::VALOR},
    {"infAdProd", Forma::LIDO}, {"CODPROD", Forma::LIDO},   {"vFRETE", Forma::VALOR},      {"vSeguro", Forma::VALOR},
    {"vDESC", Forma::VALOR},    {"vOUTROS", Forma::VALOR},  {"EXTIPI", Forma::LIDO},       {"CEST", Forma::LIDO},
    {"GENERO", Forma::LIDO},    {"TITEN", Forma::LIDO},     {"orig", Forma::LIDO},         {"CST_ICMS", Forma::LIDO},
    {"IDpRnf", Forma::LIDO},
};
// clang-format on

}  // namespace

// Sets the shared row count to zero along with the layout. The column count comes from the table's
// size, so a new column needs no change here.
void AJUSTAR_GRADE_ITENS_DOCUMENTO(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_ITENS)), false);
    grade::disporColunas(g, COLUNAS_ITENS, false);
}

ItensDocumento CARREGAR_GRADE_ITENS_DOCUMENTO(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL,
                                              const PassoDeAjuste& ajuste)
{
    ItensDocumento r;
    // The key is checked before the layout: with an unusable key the grid, its rows and
    // G_QTDE_LINHAS stay as they were. The service relation and instalment grids do it the other
    // way round.
    const auto nr = services::portoes::inteiro32(NR_FISCAL);
    if (!nr) return r;
    r.lida = true;
    // The layout has to run before the first row is added, since it sets the columns the cells go
    // into.
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_ITENS_DOCUMENTO(g); });
    // the product's first live customer part number: one row per item
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.IDpRnf, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib, A.CODPROD, "
                       "A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, B.CST_ICMS, P.CODIGO, "
                       "P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P1.PN_CLIENTE, P2.TITEN"
                       " FROM FISCAL_ARQLF_RELNOTA A"
                       " LEFT JOIN FISCALZTR_CST_ICMS B ON B.IDcstICMS = A.IDcstICMS"
                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                       " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM "
                       "SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD AND X.SIT_REG = 'E')"
                       " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                       " WHERE A.NR_FISCAL = ? ORDER BY ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRnf"),
        {*nr});
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        ++r.linhas;
        grade::escreverCampos(g, rs, CAMPOS_ITENS);
        // Taken from the same record as the grid row just written, so mostrados[k] describes the
        // k-th row loaded.
        r.mostrados.push_back(ITEM_DA_GRADE(rs));
        const Valor& q = rs.campo(QStringLiteral("qCom"));
        // A Null quantity counts as a row but adds nothing: quantities 2.5, Null and 1 give linhas
        // 3 and quantidade 3.5.
        if (!q.ehNulo()) r.quantidade = r.quantidade + registro::numeroDe(q);
    }
    // Set once at the end from the local count, so it does not depend on what the screen's own
    // layout code did to it.
    G_QTDE_LINHAS = r.linhas;
    return r;
}

// ---------------------------------------------------------------------------------------------
// The service relation grid

namespace {

// clang-format off
const grade::Coluna COLUNAS_SERVICO[] = {
    {"ITEM", 900, CENTRO},             {"SUBITEM", 900, ESQUERDA},      {"CODPROD", 900, ESQUERDA},
    {"NOME DO PRODUTO", 5000, ESQUERDA}, {"PN CLIENTE", 2500, ESQUERDA}, {"OSADECLI", 1200, CENTRO},
    {"CTRLI ADECLI", 1400, CENTRO},    {"SERIE ADECLI", 1500, CENTRO},  {"OS-UTIL", 1200, CENTRO},
    {"CTRLI UTIL", 1800, CENTRO},      {"SERIE UTIL", 1800, CENTRO},    {"NR NFE", 800, CENTRO},
    {"DATA NFE", 1500, ESQUERDA},      {"VALOR NFE", 1500, ESQUERDA},   {"IDpRNF", 800, CENTRO},
    {"RMR", 800, CENTRO},              {"SITUACAO ITEM", 1800, CENTRO},
};
// clang-format on

const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

}  // namespace

void AJUSTAR_GRADE_RELACAO_SERVICO(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_SERVICO)), false);
    grade::disporColunas(g, COLUNAS_SERVICO, false);
}

// Lays the grid out first, so the titles appear even for a protocol that is empty, unusable or
// without rows.
long long CARREGAR_GRADE_RELACAO_SERVICO(plataforma::ui::ModeloGrade& g, const QString& RMX, const PassoDeAjuste& ajuste)
{
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_RELACAO_SERVICO(g); });
    const auto rmx = services::portoes::inteiro32(RMX);
    Recordset rs;
    // An unusable protocol leaves rs without a query, and the end-of-data test below then handles
    // it like a protocol with no rows: one message, and 0 returned.
    if (rmx) {
        // The service order table is joined twice, once for each order of the row. The second set
        // carries the _UTIL suffix because fields are read by name and both would otherwise be
        // called CTRL_INTERNO and SERIE_PECA.
        rs = services::consultarMeridano(
            QStringLiteral(
                "SELECT C.IDpdRMX, C.ITEM, C.SUBITEM, C.CODPROD, C.PN_CLIENTE, C.OS_ADECLI, C.OS_UTIL, C.NR_NFE, "
                "C.DT_NFE, "
                "C.vNFE, C.IDpRNF, C.SIT_ITEM, A.CTRL_INTERNO, A.SERIE_PECA, U.CTRL_INTERNO AS CTRL_INTERNO_UTIL, "
                "U.SERIE_PECA AS SERIE_PECA_UTIL, P.NOME_PRODUTO"
                " FROM DEREC_RMX_RELDADOS C"
                " LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI"
                " LEFT JOIN OS U ON U.NR_OS = C.OS_UTIL"
                " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                " WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, C.IDpdRMX"),
            {*rmx});
    }
    if (rs.eof()) {
        plataforma::ui::mensagem(SEM_ITENS);
        return 0;
    }
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        // Counts directly in the shared variable, starting from what the layout step left there.
        // AJUSTAR_GRADE_RELACAO_SERVICO leaves 0; a screen's own layout code has to do the same
        // for the count to be right.
        ++G_QTDE_LINHAS;
        const auto c = [&rs](const char* n) { return rs.campo(QString::fromLatin1(n)); };
        // The position in this list is the grid column, so it follows COLUNAS_SERVICO entry by
        // entry. The empty string holds the place of "RMR", column 15 counting from 0; without it
        // SIT_ITEM would move under that title.
        const QStringList celulas = {
            c("ITEM").texto(),
            c("SUBITEM").texto(),
            c("CODPROD").texto(),
            c("NOME_PRODUTO").texto(),
            c("PN_CLIENTE").texto(),
            c("OS_ADECLI").texto(),
            c("CTRL_INTERNO").texto(),
            c("SERIE_PECA").texto(),
            c("OS_UTIL").texto(),
            c("CTRL_INTERNO_UTIL").texto(),
            c("SERIE_PECA_UTIL").texto(),
            c("NR_NFE").texto(),
            grade::texto(c("DT_NFE"), Forma::DATA),
            grade::texto(c("vNFE"), Forma::VALOR),
            c("IDpRNF").texto(),
            QString(),
            c("SIT_ITEM").texto(),
        };
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(g.Row(), k, celulas[k]);
    }
    return G_QTDE_LINHAS;
}

// ---------------------------------------------------------------------------------------------
// The material-collection grid

namespace {

// Columns 3, 6, 10 and 14 are 100 to 200 twips wider than the design lists, so their titles fit.
// clang-format off
const grade::Coluna COLUNAS_COLETA[] = {
    {"COLETA", 1000, CENTRO},           {"DATA EMISSAO", 1300, CENTRO},   {"HORA EMISSAO", 1400, CENTRO},
    {"PROTOCOLO COLETA ", 1900, CENTRO}, {"DATA/HORA COLETA", 1800, CENTRO}, {"RAZAO SOCIAL", 3000, CENTRO},
    {"COD.RAZAO", 1100, CENTRO},        {"TRANSPORTADORA", 2500, CENTRO}, {"COD.TRANSP", 1300, CENTRO},
    {"QTDE VOLUME", 1500, CENTRO},      {"ESPECIE VOLUME", 1600, CENTRO}, {"PESO", 900, CENTRO},
    {"DIMENSAO", 1100, CENTRO},         {"NR RETIRA", 1500, CENTRO},      {"DATA RETIRADA", 1400, ESQUERDA},
    {"STATUS COLETA", 2500, ESQUERDA},
};
// clang-format on

}  // namespace

// Sets the titles, widths and zero row count and adds no rows.
void AJUSTAR_GRADE_COLETA(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_COLETA)));
    grade::disporColunas(g, COLUNAS_COLETA, false);
}

// ---------------------------------------------------------------------------------------------
// The receivable's instalments

namespace {

// clang-format off
const grade::Coluna COLUNAS_FATURA[] = {
    {"PARCELA", 900, CENTRO},    {"FATURA", 1200, CENTRO},    {"VENCIMENTO", 1200, CENTRO},
    {"VL.FATURA", 1500, CENTRO}, {"COBRANÇA", 2000, CENTRO},  {"NR FATURA", 1500, CENTRO},
    {"DATA PGTO", 1500, CENTRO}, {"VALOR PAGO", 1500, CENTRO},
};
// clang-format on

}  // namespace

void AJUSTAR_GRADE_FATURA_DOCUMENTO(plataforma::ui::ModeloGrade& g)
{
    // The width is a fixed 10 and not the table's size: eight columns get titles and the last two
    // stay untitled.
    grade::iniciarLayout(g, 10, false);
    grade::disporColunas(g, COLUNAS_FATURA, false);
}

// Counts in a local variable and leaves G_QTDE_LINHAS alone, so loading the instalments does not
// disturb the count of the grid loaded before them.
long long CARREGAR_GRADE_FATURA_DOCUMENTO(plataforma::ui::ModeloGrade& g, const QString& NR_RECEITA)
{
    AJUSTAR_GRADE_FATURA_DOCUMENTO(g);
    const auto nr = services::portoes::inteiro32(NR_RECEITA);
    // Zero is refused along with unreadable text. The presence test has to come first, because the
    // value may be read only when there is one.
    if (!nr || *nr == 0) return 0;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPERACAO_FINANCEIRA, NR_FATURA, DT_PAGO, vPAGO"
                       " FROM FIN_RECEITA_RELCREDITO WHERE NR_RECEITA = ? ORDER BY NR_PAR, NR_FATURA, DUPLICATA"),
        {*nr});
    long long linhas = 0;
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        ++linhas;
        const auto c = [&rs](const char* n) { return rs.campo(QString::fromLatin1(n)); };
        // A Null instalment value shows "0,00", while the payment date and paid value are written
        // as read, so an unpaid instalment with Nulls there shows two empty cells and not a
        // payment of zero.
        const QStringList celulas = {
            c("NR_PAR").texto(),
            c("DUPLICATA").texto(),
            grade::texto(c("DT_VCTO"), Forma::DATA),
            c("vFATURA").ehNulo() ? QStringLiteral("0,00") : grade::texto(c("vFATURA"), Forma::PAGAMENTO),
            c("OPERACAO_FINANCEIRA").texto(),
            c("NR_FATURA").texto(),
            c("DT_PAGO").texto(),
            c("vPAGO").texto(),
        };
        // Cells go to the grid's current row, so this has to follow acrescentarLinha in the same
        // pass of the loop.
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(g.Row(), k, celulas[k]);
    }
    return linhas;
}

}  // namespace fiscal
