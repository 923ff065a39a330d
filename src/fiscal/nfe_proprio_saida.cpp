/*
 * Reads one own outgoing document through a single joined statement and shows it by running a
 * table of label steps over the row. Each step names a pattern with its label and column, or a
 * function of its own where the pattern doesn't fit. The steps share the label map, and some read
 * labels that earlier steps wrote, so their order is part of the logic. The party of the note and
 * the instalment grid are loaded by separate calls, each with its own statement.
 */
#include "nfe_proprio_saida.h"
#include "codigos.h"
#include "cabecalho_fiscal.h"
#include "passos_registro.h"
#include "valores_registro.h"

#include "services/portoes.h"
#include "services/grades.h"
#include "services/razao_social.h"
#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/regras.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

using registro::codigoFixo;
using registro::data;
using registro::hora;
using registro::numeroDe;
using registro::numeroLegenda;
using registro::usuarioDataHora;

// clang-format off
namespace c = cabecalho;

// What only the own outgoing document reads: its shipment's pickup protocol and who made it,
// its billing and the receivable with its terms, the model code, the protocol kind and who
// entered the protocol.
const c::Bloco FATURAMENTO = {
    "T13.PRC_ERM, T13.cResp, T13.Placa, T13.UF_Placa, T13.OBSERVACAO AS OBS_CTRLS, T13.MOTORISTA, T13.DT_INI, "
    "T13.HR_INI, T13.DT_FIN, T13.HR_FIN, T13.DT_EM AS DT_ERM, T13.HR_EM AS HR_ERM, T14.NOME AS NOME_ERM, "
    "FR.NR_Fat, FR.IDtFAT, FAT1.TIPO_FATURAMENTO, AK.IDbxOCC, AK.vTotSERV, AK.vTotFat, AK.vTotVDA, FRF.nFat, "
    "RR.NR_RECEITA, RR.vRECEITA, RR.fOpfi, RR.cMO, RR.CFMO, RR.DT_VCTO, RR.Tpar, RR.IDtParc, RR.Opfi, RR.pOpfi, "
    "RR.vOrig, RR.vDesc AS Vdesc_receita, RR.vPag, RR.vTroco, RR.DOCUMENTO, RR.CTRLE, RR.NR_CTRLE, "
    "RM.MOEDA_ORIGINAL, RM.INDICE, RM.SIGLA, RB.OPFI, RB.OPERACAO_FINANCEIRA, RB.tPag, RB1.tOPFI, "
    "RB1.FORMA_OPFI, RB2.TIPO_OPFI, RB3.PRAZO_OPFI",
    " LEFT JOIN derec_ctrls_protocolo T13 ON T13.NR_ERM = T6.NR_ERM"
    " LEFT JOIN sis_srs_usuario T14 ON T14.CUS = T13.CUS"
    " LEFT JOIN fatlog_fatfiscal FR ON FR.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fatlog_fatfiscal_idtipo FAT1 ON FAT1.IDtFAT = FR.IDtFAT"
    " LEFT JOIN fatlog_faturamento_relfat FRF ON FRF.NR_FAT = FR.NR_FAT"
    " LEFT JOIN fatlog_faturamento AK ON AK.nFAT = FRF.nFAT"
    " LEFT JOIN fin_receita RR ON RR.NR_RECEITA = AK.NR_RECEITA"
    " LEFT JOIN fin_moeda RM ON RM.cMO = RR.cMO"
    " LEFT JOIN finztr_opfi RB ON RB.OPFI = RR.OPFI"
    " LEFT JOIN finztr_opfi_FORMA RB1 ON RB1.fOPFI = RR.fOPFI"
    " LEFT JOIN finztr_opfi_TIPO RB2 ON RB2.tOPFI = RB1.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura RB3 ON RB3.pOPFI = RR.pOPFI"};
// Adds a column but no join: alias M has to come from another block of the same statement.
// grupoModelo reads this value as the code that opens the model group.
const c::Bloco MODELO = {"M.IDmDF", ""};
// L is not joined here, so this block has to stand after the one that joins it.
const c::Bloco TIPO_PROTOCOLO = {
    "L.IDtPSS, L2.TIPO_PROTOCOLO",
    " LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS"};
// Also hangs on L. NOME_RMX is the name that emissorRmx shows.
const c::Bloco RESPONSAVEL = {
    "UX1.NOME AS NOME_RMX",
    " LEFT JOIN sis_srs_usuario UX1 ON UX1.CUS = L.CUS"};

// The joined tables that can hold several rows for one document, in the order their first row
// is taken.
const char* const ORDEM =
    " ORDER BY SF.IDtTLF, A3.ORDEM_COMPRA, A3.ITEM, T1.IDtEMB, T1.QTD_VOL, T2.IDtCTRLS, T5.NR_CTRLS, "
    "T13.DT_EM, T13.HR_EM, FR.NR_Fat, FRF.nFat, X.DT_SPRNF, X.HR_SPRNF LIMIT 1";
// clang-format on

}  // namespace

// A block may use only aliases joined by blocks before it; FATURAMENTO, for one, starts from T6
// and A. The joins can multiply the document's row, for instance by volumes or billings, and the
// ORDER BY with LIMIT 1 settles which combination is shown.
QString SQL_NFE_PROPRIO_SAIDA()
{
    return c::SQL({c::COLUNAS_NFE, c::ARQUIVOS, c::NFE_PROPRIA, c::ARQUIVO_SAIDA, c::DADOS_ADICIONAIS,
                   c::REFERENCIA_PEDIDO, c::TRANSPORTE, c::CONTROLE_SAIDA, c::TEXTOS_NFE, c::TEXTOS_EMISSAO,
                   c::EMBALAGEM, FATURAMENTO, c::CLASSIFICACAO, MODELO, c::PRENOTA, c::USUARIO, c::NATUREZA,
                   c::LANCAMENTO, c::FRETE, c::PROTOCOLO_SAIDA, TIPO_PROTOCOLO, c::EXPEDICAO, RESPONSAVEL,
                   c::STATUS},
                  "A.NR_FISCAL = ?", ORDEM);
}

// A text that is no whole number ends here without a query, and the caller gets the same empty
// result as for an unknown document.
std::optional<RegistroNFe> LER_NFE_PROPRIO_SAIDA(const QString& NR_FISCAL)
{
    const auto nr = plataforma::regras::inteiro(NR_FISCAL);
    if (!nr) return std::nullopt;
    return PRIMEIRA_LINHA(SQL_NFE_PROPRIO_SAIDA(), {*nr});
}

}  // namespace fiscal

// ---------------------------------------------------------------------------------------------
// The label steps

namespace fiscal {

namespace {

using plataforma::Decimal;
namespace texto = plataforma::texto;

// Chooses the branch that executar takes for a step. A new value needs its own case there, because
// the switch has no default and would skip the step silently.
enum class Padrao {
    Texto,        // the value as read; Null: the Null text
    Mascara,      // the number through the mask; Null: the Null text
    Data,         // "DD/MM/YYYY"; Null: empty
    Hora,         // "HH:MM:SS"; Null: empty
    CodigoTexto,  // code label and text label; Null code empties both
    Descricao,    // the text label alone: emptied when the code or the text is Null
    Especial,     // a step of its own
};

// How a code-and-text step treats its Nulls where the screen differs from the pattern.
enum Variante : unsigned {
    // These are bits, tested with & in the CodigoTexto and Descricao branch alone; on a step of
    // another pattern they have no effect. CODIGO_NULO_MANTEM is tested before
    // CODIGO_NULO_SO_TEXTO and so wins if both are set.
    NORMAL = 0,
    TEXTO_NULO_MANTEM = 1,     // a Null text leaves the text label as it was
    CODIGO_NULO_SO_TEXTO = 2,  // a Null code empties only the text label
    CODIGO_NULO_MANTEM = 4,    // a Null code leaves both labels as they were
};

using FuncaoPasso = void (*)(const RegistroNFe&, RotulosNFe&, EstadoNFe&);

// One line of the table in passos(). Steps are built by position, so a field inserted in the
// middle would shift the values of the steps written with bare braces; add new ones at the end
// with a default.
struct Passo {
    Padrao padrao;
    const char* rotulo;     // the (code) label
    const char* coluna;     // the (code) column
    const char* nulo = "";  // the text of a Null value (Texto, Mascara)
    const char* mascara = nullptr;
    const char* rotuloTexto = nullptr;
    const char* colunaTexto = nullptr;
    unsigned variante = NORMAL;
    // Called without a null test, so an Especial step must set it.
    FuncaoPasso especial = nullptr;
};

// Decodes as UTF-8, so accented literals would survive as well as the ASCII names.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// Used by the instalment grid; the steps carry the same mask as a plain literal, since Passo holds
// character pointers.
const QString MONEY = QStringLiteral("###,###,##0.00");

// ---- steps of their own

void grupoModelo(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    // Two levels of Null: without a model code the three labels are emptied, while a code with no
    // match in the model table is still shown and only the two texts from that table are emptied.
    if (r["IDmDF"].ehNulo()) {
        l["LBLIDmDF"] = l["LBLMDF"] = l["LBLMODELO_FISCAL"] = QString();
        return;
    }
    l["LBLIDmDF"] = r["IDmDF"].texto();
    // the header's IDmDF comes first in the record; the model table's own columns follow
    if (r["mDF"].ehNulo()) {
        l["LBLMDF"] = l["LBLMODELO_FISCAL"] = QString();
        return;
    }
    l["LBLMDF"] = r["mDF"].texto();
    l["LBLMODELO_FISCAL"] = r["MODELO_FISCAL"].texto();
}

// Writes LBLTpNf, which controleSaida reads back later, so this step must run before that one.
void direcao(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    codigoFixo(r, l, "tpNF", "LBLTpNf", "LBLTIPO_NF", {{"0", "0-Entrada"}, {"1", "1-Saida"}}, false, nullptr, false);
}
void ambiente(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    codigoFixo(r, l, "tpAmb", "LBLtpAmb", "LBLAMBIENTE", {{"1", " 1-PRODUÇÃO"}}, true, " 2-HOMOLOGAÇÃO", false);
}
void consumidorFinal(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    codigoFixo(r, l, "indFinal", "LBLindFinal", "LBLINDICA_FINAL", {{"0", "0-Normal"}, {"1", "1-CONSUMIDOR FINAL"}},
               false, nullptr, false);
}
void processoEmissao(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    codigoFixo(r, l, "procEmi", "LBLprocEmi", "LBLPROCESSOEMISSNFE",
               {{"0", "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"},
                {"1", "ENISSAO DA NFE AVULSA PELO FISCO"},
                {"2", "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"},
                {"3", "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"}},
               true, nullptr, true);
}
void emitente(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    codigoFixo(r, l, "IDF_EM", "LBLIDF_EM", "LBLIDENTIFICA_EMITENTE",
               {{"0", "0- Emissão própria"}, {"1", "1- Terceiros"}}, false, nullptr, false);
}

// The emission flag is raised only when both the code and its description were read. A code
// without a description is shown but leaves the flag alone, and nothing here ever sets it back to
// false.
void tipoEmissao(const RegistroNFe& r, RotulosNFe& l, EstadoNFe& e)
{
    if (r["tpEmis"].ehNulo()) {
        l["LBLtpEmis"] = l["CMBTIPODE_EMISSAONFe"] = QString();
        return;
    }
    l["LBLtpEmis"] = r["tpEmis"].texto();
    if (r["TIPODE_EMISSAONFe"].ehNulo()) {
        l["CMBTIPODE_EMISSAONFe"] = QString();
        return;
    }
    l["CMBTIPODE_EMISSAONFe"] = r["TIPODE_EMISSAONFe"].texto();
    e.emissaoDesabilitada = true;
}

// Writes no label: the value goes to the state, with "N" standing in for Null.
void referencias(const RegistroNFe& r, RotulosNFe&, EstadoNFe& e)
{
    e.refnfe = r["refnfe"].ehNulo() ? QStringLiteral("N") : r["refnfe"].texto();
}

// Shared by the four user stamps that join their parts with a bare hyphen. A Null name empties the
// label whatever the date and time columns hold.
void usuario(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* nome, const char* dt, const char* hr)
{
    const Valor& n = r[L(nome)];
    l[L(rotulo)] = n.ehNulo() ? QString() : usuarioDataHora(n, r[L(dt)], r[L(hr)], QStringLiteral("-"));
}
void emitidaPor(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    usuario(r, l, "LBLNFe_EMITIDAPOR", "NOME_NFe", "DT_NFe", "HR_NFe");
}
void liberadaPor(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    usuario(r, l, "LBLNFe_LIBERADAPOR", "NOME_LNF", "DT_LNF", "HR_LNF");
}
void registradaPor(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    usuario(r, l, "LBLNFe_REGISTRADAPOR", "NOME_RNF", "DT_RNF", "HR_RNF");
}

// the header's user decides whether the label is written; the protocol user's name is shown
void emissorRmx(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    if (r["CUS"].ehNulo()) {
        l["LBLFC_DT_HR_EM_RMX"] = QString();
        return;
    }
    // With a header user but no protocol user name, the label keeps its earlier text instead of
    // being emptied.
    if (r["NOME_RMX"].ehNulo()) return;
    l["LBLFC_DT_HR_EM_RMX"] = usuarioDataHora(r["NOME_RMX"], r["DT_EM"], r["HR_EM"], QStringLiteral(" - "));
}

// the payment form group: form, operation type and their texts
void formaPagamento(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    // Without a form the three labels are emptied and LBLTOpfi is not touched. With a form but no
    // type, the type code and its text are emptied while the form's code and name are still shown.
    if (r["fOPFI"].ehNulo()) {
        l["LBLfOpfi"] = l["LBLFORMA_OPFI"] = l["LBLTIPO_OPFI"] = QString();
        return;
    }
    l["LBLfOpfi"] = r["fOPFI"].texto();
    if (r["tOPFI"].ehNulo()) {
        l["LBLTIPO_OPFI"] = l["LBLTOpfi"] = QString();
    } else {
        l["LBLTOpfi"] = r["tOPFI"].texto();
        l["LBLTIPO_OPFI"] = r["TIPO_OPFI"].texto();
    }
    l["LBLFORMA_OPFI"] = r["FORMA_OPFI"].texto();
}

void ordemCompra(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    // Kind 3 leaves the label as it was. Otherwise order 4410 with item 12 gives "4410 - ITEM
    // 012", and without an item just "4410".
    if (r["IDbxOCC"].inteiro() == 3) return;
    const Valor& oc = r["ORDEM_COMPRA"];
    if (oc.ehNulo()) l["LBLORDEMCOMPRA"] = QString();
    else if (r["ITEM"].ehNulo()) l["LBLORDEMCOMPRA"] = oc.texto();
    else l["LBLORDEMCOMPRA"] = oc.texto() + QStringLiteral(" - ITEM ") + texto::formatar(numeroDe(r["ITEM"]), "000");
}

void transporte(const RegistroNFe& r, RotulosNFe& l, EstadoNFe& e)
{
    // The transport number is kept for the screen in the state, independently of the freight
    // labels below.
    e.IDTransp = r["IDTransp"].inteiro();
    if (r["ModFrete"].ehNulo()) {
        // A missing freight mode shows as code "0" with an empty description.
        l["LBLMODFRETE"] = QStringLiteral("0");
        l["LBLMODALIDADE_FRETE"] = QString();
    } else {
        l["LBLMODFRETE"] = r["ModFrete"].texto();
        l["LBLMODALIDADE_FRETE"] = r["MODALIDADE_FRETE"].texto();
    }
}

void controleSaida(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    // The direction is taken from the label that direcao filled, not from the record. For an
    // inbound document only the caption changes: the exit-control labels stay as they were, which
    // dataSaida depends on further down the list.
    if (l.value("LBLTpNf") == TPNF_ENTRADA.texto()) {
        l["LBLMTIPOCTRL"] = QStringLiteral("TIPO ENTRADA.:");
        return;
    }
    l["LBLMTIPOCTRL"] = QStringLiteral("TIPO SAIDA.:");
    if (r["IDtCTRLS"].ehNulo()) {
        l["LBLIDtCTRLS"] = l["LBLTIPO_CTRLS"] = QString();
        return;
    }
    l["LBLIDtCTRLS"] = r["IDtCTRLS"].texto();
    l["LBLTIPO_CTRLS"] = r["TIPO_CTRLS"].texto();
}

void coleta(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    l["LBLTIPO_COLETA"] = r["TTCM"].ehNulo() ? QString() : r["TIPO_COLETA"].texto();
}

// The number goes to the state and the same column decides whether the packing text is shown.
void embalagem(const RegistroNFe& r, RotulosNFe& l, EstadoNFe& e)
{
    e.IDtEMB = r["IDtEMB"].inteiro();
    l["LBLTIPO_EMB"] = r["IDtEMB"].ehNulo() ? QString() : r["TIPO_EMB"].texto();
}

// the exit date, by the exit-control kind the label holds now
void dataSaida(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    // Reads the label and not the record. For an outgoing document controleSaida has just set it,
    // while for an inbound one it still holds whatever the map had before. Running tipoControle
    // ahead of this step would fill the label from the record and could bring up an exit date on
    // inbound documents too.
    const QString k = l.value("LBLIDtCTRLS");
    // For a control kind other than these two the exit date label is left alone, not emptied.
    if (k != services::CTRLS_ENTREGA.texto() && k != services::CTRLS_COLETA.texto()) return;
    if (r["DT_FIN"].ehNulo()) {
        l["LBLDATASAIDA"] = QString();
        return;
    }
    // The date alone decides: once DT_FIN is present the time is appended, giving "DD/MM/YYYY -
    // HH:MM:SS".
    l["LBLDATASAIDA"] = data(r["DT_FIN"]) + QStringLiteral(" - ") + hora(r["HR_FIN"]);
}

void protocoloSaida(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    usuario(r, l, "LBLFC_DT_HR_EM_CTRLS", "NOME_ERM", "DT_ERM", "HR_ERM");
}

// Writes the exit-control labels again, this time for both directions, and adds LBLNOME_CTRLS. It
// has to stay after dataSaida, which relies on the earlier state of LBLIDtCTRLS. With a Null kind
// LBLNOME_CTRLS is not written.
void tipoControle(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    if (r["IDtCTRLS"].ehNulo()) {
        l["LBLIDtCTRLS"] = l["LBLTIPO_CTRLS"] = QString();
        return;
    }
    l["LBLIDtCTRLS"] = r["IDtCTRLS"].texto();
    l["LBLTIPO_CTRLS"] = l["LBLNOME_CTRLS"] = r["TIPO_CTRLS"].texto();
}

void status(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    if (r["SPS"].ehNulo()) {
        l["LBLSPS"] = QStringLiteral("0");
        l["LBLSTATUS_MERIDANO"] = QString();
        return;
    }
    l["LBLSPS"] = r["SPS"].texto();
    l["LBLSTATUS_MERIDANO"] = r["STATUS"].texto();
}

// Only gives the shared totals function the signature that FuncaoPasso asks for.
void totais(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    registro::totaisProprios(r, l);
}

void sigla(const RegistroNFe& r, RotulosNFe& l, EstadoNFe&)
{
    l["LBLSIGLA_SERV"] = l["LBLSIGLA_VDA"] = r["SIGLA"].texto();
}

// The trailing underscore keeps the name apart from the namespace alias texto.
Passo texto_(const char* rotulo, const char* coluna)
{
    return {Padrao::Texto, rotulo, coluna};
}
// The third argument is the text shown for Null. Most amounts take "0,00", but LBLvDesc and
// LBLvTroco pass "0.00", and LBLvLiq and LBLvPag pass an empty text.
Passo dinheiro(const char* rotulo, const char* coluna, const char* nulo = "0,00")
{
    return {Padrao::Mascara, rotulo, coluna, nulo, "###,###,##0.00"};
}
Passo codigoTexto(const char* rotulo, const char* coluna, const char* rotuloTexto, const char* colunaTexto,
                  unsigned variante = NORMAL)
{
    return {Padrao::CodigoTexto, rotulo, coluna, "", nullptr, rotuloTexto, colunaTexto, variante};
}
// Fills the fields before the function with neutral values; the null column is what tells executar
// not to look one up.
Passo especial(FuncaoPasso f)
{
    return {Padrao::Especial, nullptr, nullptr, "", nullptr, nullptr, nullptr, NORMAL, f};
}

// clang-format off
const std::vector<Passo>& passos()
{
    // Built once, on the first call, and then shared. The order binds in one chain: direcao,
    // controleSaida, dataSaida, tipoControle, each relying on what the label map holds after the
    // one before. Two steps may also name one column on purpose, as vReceita does for LBLvTotValor
    // and LBLvLiq with different Null texts.
    static const std::vector<Passo> p = {
        // identification and header
        especial(grupoModelo),
        texto_("LBLSERIE", "serie"),
        {Padrao::Mascara, "LBLNR_DF", "NR_DF", "", "000000"},
        {Padrao::Data, "LBLDT_DF", "DT_DF"},
        texto_("LBLdhEmi", "dEmi"),
        texto_("LBLVERSAO", "Versao"),
        texto_("LBLverProc", "verProc"),
        especial(direcao),
        especial(ambiente),
        codigoTexto("LBLindPres", "indPres", "LBLINDICADOR_PRESENCA", "INDICADOR_PRESENCA"),
        especial(tipoEmissao),
        codigoTexto("LBLtpImp", "tpImp", "LBLTIPO_IMPRESSAO", "TIPO_IMPRESSAO"),
        codigoTexto("LBLfinNFe", "finNFe", "LBLNOME_FINNFe", "NOME_FINNFe", TEXTO_NULO_MANTEM),
        codigoTexto("LBLidDest", "idDest", "LBLDESTINO_OPERACAO", "DESTINO_OPERACAO"),
        especial(consumidorFinal),
        especial(processoEmissao),
        texto_("LBLCHAVE", "CHAVE"),
        texto_("LBLcDV", "cDV"),
        texto_("LBLcNF", "cNF"),
        especial(referencias),
        especial(emitidaPor),
        especial(liberadaPor),
        especial(registradaPor),
        texto_("LBLNR_FISCAL", "NR_FISCAL"),
        codigoTexto("LBLCNOP", "CNOP", "LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO"),
        codigoTexto("LBLPRNF", "PRNF", "LBLNOME_PRENOTA", "NOME_PRENOTA"),
        codigoTexto("LBLIDtPRNF", "IDtPRNF", "LBLTIPO_PRENOTA", "TIPO_PRENOTA", CODIGO_NULO_SO_TEXTO),
        texto_("LBLRMX", "RMX"),
        especial(emissorRmx),
        codigoTexto("LBLIDtRMX", "IDtRMX", "LBLTIPO_RMX", "TIPO_RMX"),
        {Padrao::Descricao, nullptr, "IDtPSS", "", nullptr, "LBLTIPO_PROTOCOLO", "TIPO_PROTOCOLO", CODIGO_NULO_MANTEM},
        texto_("LBLNR_FAT", "NR_FAT"),
        especial(emitente),
        codigoTexto("LBLTLDF", "TLDF", "LBLLDF", "LDF"),
        codigoTexto("LBLOFE", "OFE", "LBLOPERACAO_ESPECIFICA", "OPERACAO_ESPECIFICA"),
        codigoTexto("LBLIDtOFE", "IDtOFE", "LBLTIPO_OFE", "TIPO_OFE"),
        codigoTexto("LBLIDsitdf", "IDsitDF", "LBLSITUACAODOCFISCAL", "SIT_DOC"),
        {Padrao::Data, "LBLDT_LDF", "DT_LDF"},
        {Padrao::Data, "LBLDT_VDF", "DT_VDF"},
        {Padrao::Data, "LBLDATA_EMISSAO", "DT_NFe"},
        {Padrao::Hora, "LBLHORA_EMISSAO", "HR_NFe"},
        {Padrao::Data, "LBLdSaiEnt", "dSaiEnt"},
        {Padrao::Hora, "LBLhSaiEnt", "hSaiEnt"},
        texto_("LBLnAEF", "nAEF"),
        texto_("LBLAAMM", "AAMM"),
        codigoTexto("LBLIDtTLF", "IDtTLF", "LBLTIPO_TLDF", "TIPO_TLF"),
        texto_("LBLIDtRS", "IDtRS"),
        texto_("LBLCRS", "CRS"),
        texto_("LBLCMZ", "CMZ"),
        // totals, billing and receivable
        especial(totais),
        texto_("LBLnFat", "nFat"),
        texto_("LBLNR_RECEITA", "NR_RECEITA"),
        {Padrao::Descricao, nullptr, "IDtFat", "", nullptr, "LBLTIPO_FATURAMENTO", "TIPO_FATURAMENTO"},
        especial(sigla),
        dinheiro("LBLvTotServ", "vTotSERV"),
        dinheiro("LBLvTotVda", "vTotVDA"),
        dinheiro("LBLvTotFat", "vTotfat"),
        texto_("LBLDOCUMENTO", "Documento"),
        texto_("LBLCTRLE", "CTRLE"),
        texto_("LBLNR_CTRLE", "NR_CTRLE"),
        dinheiro("LBLvTotFRETE", "vTotFRETE"),
        dinheiro("LBLvTotSEGURO", "vTotSEGURO"),
        dinheiro("LBLvTotDESC", "vTotDESC"),
        {Padrao::Descricao, nullptr, "cMO", "", nullptr, "LBLMOEDA_ORIGINAL", "MOEDA_ORIGINAL"},
        {Padrao::Mascara, "LBLCFMO", "CFMO", "", "#,###,##0.0000"},
        dinheiro("LBLvTotOUTROS", "vTotOUTROS"),
        dinheiro("LBLvTotIPI", "vTotIPI"),
        dinheiro("LBLvTotIST", "vTotIST"),
        dinheiro("LBLvTotValor", "vRECEITA"),
        dinheiro("LBLvOrig", "vOrig"),
        dinheiro("LBLvDesc", "Vdesc_Receita", "0.00"),
        dinheiro("LBLvLiq", "vReceita", ""),
        dinheiro("LBLvPag", "vPag", ""),
        dinheiro("LBLvTroco", "vTroco", "0.00"),
        especial(formaPagamento),
        codigoTexto("LBLOpfi", "OPFI", "LBLOPERACAO_FINANCEIRA", "OPERACAO_FINANCEIRA"),
        texto_("LBLTPAR", "Tpar"),
        codigoTexto("LBLpOPFI", "pOPFI", "LBLPRAZO_OPFI", "PRAZO_OPFI"),
        {Padrao::Data, "LBLDT_VCTO", "DT_VCTO"},
        texto_("LBLindPag", "indPag"),
        texto_("LBLtPag", "tPag"),
        // order reference, transport, exit control and status
        especial(ordemCompra),
        especial(transporte),
        codigoTexto("LBLcFRETE", "cFRETE", "LBLNOME_FRETE", "NOME_FRETE"),
        especial(controleSaida),
        codigoTexto("LBLcTP", "cTP", "LBLTRANSPORTADORA", "TRANSPORTADORA"),
        especial(coleta),
        especial(embalagem),
        texto_("LBLQTD_VOL", "QTD_VOL"),
        texto_("LBLinfAdFisco", "infAdFisco"),
        texto_("LBLinfAdCpl", "infAdCpl"),
        especial(dataSaida),
        especial(protocoloSaida),
        texto_("LBLNR_CTRLS", "NR_CTRLS"),
        texto_("LBLNR_ERM", "NR_ERM"),
        especial(tipoControle),
        especial(status),
    };
    return p;
}
// clang-format on

void executar(const Passo& p, const RegistroNFe& r, RotulosNFe& l, EstadoNFe& e)
{
    // Special steps have no column and get a Null placeholder, which their branch doesn't read.
    const Valor& v = p.coluna ? r[L(p.coluna)] : Valor::nulo();
    switch (p.padrao) {
        case Padrao::Texto:
            l[L(p.rotulo)] = v.ehNulo() ? L(p.nulo) : v.texto();
            break;
        case Padrao::Mascara:
            // A document number of 123 under the mask "000000" comes out as "000123"; the mask is
            // applied to the number, not to the text that was read.
            l[L(p.rotulo)] = v.ehNulo() ? L(p.nulo) : texto::formatar(numeroDe(v), L(p.mascara));
            break;
        case Padrao::Data:
            l[L(p.rotulo)] = v.ehNulo() ? QString() : data(v);
            break;
        case Padrao::Hora:
            l[L(p.rotulo)] = v.ehNulo() ? QString() : hora(v);
            break;
        case Padrao::CodigoTexto:
        case Padrao::Descricao: {
            // A Descricao step has a null label name, so this flag also keeps l[L(p.rotulo)] from
            // writing an entry under an empty name.
            const bool comCodigo = p.padrao == Padrao::CodigoTexto;
            if (v.ehNulo()) {
                // Traced for a Null code: IDtPSS has CODIGO_NULO_MANTEM and changes nothing;
                // IDtPRNF has CODIGO_NULO_SO_TEXTO, so its code label stays and LBLTIPO_PRENOTA is
                // emptied; CNOP is NORMAL and both of its labels are emptied.
                if (p.variante & CODIGO_NULO_MANTEM) return;
                if (comCodigo && !(p.variante & CODIGO_NULO_SO_TEXTO)) l[L(p.rotulo)] = QString();
                l[L(p.rotuloTexto)] = QString();
                return;
            }
            if (comCodigo) l[L(p.rotulo)] = v.texto();
            const Valor& t = r[L(p.colunaTexto)];
            // The code label is already written by now, so for finNFe a code without a description
            // shows the new code beside the text that stood there before.
            if (t.ehNulo() && (p.variante & TEXTO_NULO_MANTEM)) return;
            l[L(p.rotuloTexto)] = t.texto();
            break;
        }
        case Padrao::Especial:
            p.especial(r, l, e);
            break;
    }
}

}  // namespace

// The amount can come under either of two column names; the second is consulted only when the
// first is Null. The result is a reference, so keep the record alive while using it.
const Valor& ICMS_UF_REMETENTE(const RegistroNFe& r)
{
    const Valor& v = r[QStringLiteral("vTotICMSUF_Rem")];
    return v.ehNulo() ? r[QStringLiteral("vTotICMSUF_Remet")] : v;
}

// Runs the steps strictly in table order. Labels that a step leaves alone keep what the caller's
// map held, so a map or state reused from another document can show through.
void MOSTRAR_REGISTRO_NFE(const RegistroNFe& r, RotulosNFe& rotulos, EstadoNFe& estado)
{
    for (const Passo& p : passos()) executar(p, r, rotulos, estado);
}

// ---------------------------------------------------------------------------------------------
// The addressee

namespace {

// Picks the table that holds parties of a type. The types not listed are left to the combo's own
// lookup, and an empty name tells LER_PARTE_NFE that there is nothing to read.
QString tabelaParte(long long IDtRS)
{
    switch (IDtRS) {
        case 1:
            return QStringLiteral("sis_rs_cliente");
        case 4:
            return QStringLiteral("SIS_RS_FORNECEDOR");
        case 10:
            return QStringLiteral("SIS_RS_EMPRESA");
        case 28:
            return QStringLiteral("sis_rs_forestrangeiro");
        default:
            return services::TABELA_RAZAO_COMBO(IDtRS);
    }
}

}  // namespace

std::optional<ParteNFe> LER_PARTE_NFE(const QString& IDtRS, const QString& CRS)
{
    const auto tipo = plataforma::regras::inteiro(IDtRS);
    const auto crs = plataforma::regras::inteiro(CRS);
    // Both texts must be whole numbers before a table is chosen.
    if (!tipo || !crs) return std::nullopt;
    const QString tabela = tabelaParte(*tipo);
    if (tabela.isEmpty()) return std::nullopt;
    // A table name can't be a bound value, so it is joined into the statement after being chosen
    // by number, never copied from the caller's text. The party code itself is bound.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, E.CADASTRO, G.TIPO_RS FROM ") + tabela +
            QStringLiteral(" A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS"
                           " LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1"),
        {*crs});
    if (rs.eof()) return std::nullopt;
    // Filled by position in the order type, company name, branch name, registration kind; it must
    // follow the field order of ParteNFe.
    return ParteNFe{rs.campo(QStringLiteral("TIPO_RS")), rs.campo(QStringLiteral("RAZAO_SOCIAL")),
                    rs.campo(QStringLiteral("NOME_FILIAL")), rs.campo(QStringLiteral("CADASTRO"))};
}

// Writes the recipient labels. The inbound note calls this with a scratch map and moves the result
// to the issuer labels, and it relies on the type entry being absent when the type is Null.
void MOSTRAR_PARTE_NFE(const ParteNFe& p, RotulosNFe& l)
{
    if (!p.TIPO_RS.ehNulo()) l["LBLTIPO_RS_Dest"] = p.TIPO_RS.texto();
    // The company name is tested first, so a branch whose company name is Null gets an empty label
    // even if its own name is filled. Otherwise a party registered as "FILIAL" shows its branch
    // name and the rest show the company name.
    if (p.RAZAO_SOCIAL.ehNulo()) l["LBLDESTINATARIO"] = QString();
    else if (p.CADASTRO.texto() == QLatin1String("FILIAL")) l["LBLDESTINATARIO"] = p.NOME_FILIAL.texto();
    else l["LBLDESTINATARIO"] = p.RAZAO_SOCIAL.texto();
}

}  // namespace fiscal

// ---------------------------------------------------------------------------------------------
// The instalment grid

namespace fiscal {

namespace {

namespace grade = services::grade;

// clang-format off
const grade::Coluna COLUNAS_PARCELAS[] = {
    {"nPar", 900, grade::CENTRO},          {"PARCELA", 1200, grade::CENTRO},
    {"DUPLICATA", 2000, grade::CENTRO},    {"VENCIMENTO", 1200, grade::CENTRO},
    {"VL.FATURA", 1500, grade::CENTRO},    {"COBRANÇA", 2000, grade::CENTRO},
    {"NR FATURA", 1500, grade::CENTRO},    {"indPag", 1500, grade::CENTRO},
    {"tPag", 2000, grade::CENTRO},         {"tpIntegra", 2000, grade::CENTRO},
    {"CNPJ", 2000, grade::CENTRO},         {"tBand", 2000, grade::CENTRO},
    {"cAut", 2000, grade::CENTRO},         {"NF.FATURA", 3000, grade::CENTRO},
    {"STATUS MERIDANO", 10000, grade::ESQUERDA},
};
// clang-format on

}  // namespace

// Lays out the columns without loading rows; the count comes from the table, so both stay in step.
void AJUSTAR_GRADE_PARCELAS_NFE(plataforma::ui::ModeloGrade& g)
{
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_PARCELAS)), false);
    grade::disporColunas(g, COLUNAS_PARCELAS, false);
}

long long CARREGAR_GRADE_PARCELAS_NFE(plataforma::ui::ModeloGrade& g, const QString& NR_RECEITA)
{
    // Laid out before the number is checked, so a missing receivable still leaves the instalment
    // columns in place.
    AJUSTAR_GRADE_PARCELAS_NFE(g);
    const auto nr = texto::lerInteiro(NR_RECEITA.trimmed());
    // Zero is treated like an unreadable number. This return comes before the global row counter
    // and statement are set, so both keep their earlier values.
    if (!nr || *nr == 0) return 0;
    // Declared ahead of the recordset, so it is destroyed after it and the connection outlasts the
    // reading.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_QTDE_LINHAS = 0;
    // The card tables are left-joined, so an invoice with two card records gives two rows with the
    // same NR_FATURA. The row count is therefore a count of grid rows, not of instalments.
    G_SQL = QStringLiteral(
        "SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.vFATURA, D.cAut, E.tBand, E.CNPJ, E.tpIntegra, "
        "RF.OPERACAO_FINANCEIRA, RF.tPag, RF1.indPag, B1.NR_NFFat, B1.DT_NFFat, Z.STATUS"
        " FROM fin_receita_fatura A"
        " LEFT JOIN fin_receita B ON B.NR_RECEITA = A.NR_RECEITA"
        " LEFT JOIN fatlog_faturamento B1 ON B1.nFAT = B.nFAT"
        " LEFT JOIN fin_opfi_receita_crpc D ON D.NR_FATURA = A.NR_FATURA"
        " LEFT JOIN fin_opfi_receita_crpc_cadastro_cartao E ON E.NR_RCCD = D.NR_RCCD"
        " LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI"
        " LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI"
        " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
        " WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA, D.NR_RCCD, E.tBand");
    Recordset rs = G_CONEXAO.consultar(G_SQL, {*nr});
    long long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Shortens the lookups and returns a reference into the current record, so its results are
        // used up before moveNext. Inside the loop this name hides the namespace alias c.
        const auto c = [&rs](const char* nome) -> const Valor& { return rs.campo(QString::fromLatin1(nome)); };
        // The row count before growing is the index of the new row: with only the title row
        // present it is 1, the grid grows to 2 rows, and row 1 is written.
        const int linha = g.Rows();
        g.setRows(linha + 1);
        ++n;
        ++G_QTDE_LINHAS;
        const Valor& nf = c("NR_NFFat");
        QString notaFatura;
        if (!nf.ehNulo()) {
            // Note 1234 gives "000001234-" followed by its date; without a date the text ends at
            // the hyphen, and without a note number the cell is empty.
            notaFatura = texto::formatar(numeroDe(nf), QStringLiteral("000000000")) + QStringLiteral("-");
            if (!c("DT_NFFat").ehNulo()) notaFatura += c("DT_NFFat").data().toString(QStringLiteral("dd/MM/yyyy"));
        }
        // One text per column of COLUNAS_PARCELAS, in the same order, fifteen in both. The first
        // cell is the running row number, so the third row shows "003" whatever NR_PAR says.
        const QStringList celulas = {
            texto::formatar(Decimal(n), QStringLiteral("000")),
            c("NR_PAR").texto(),
            c("DUPLICATA").texto(),
            c("DT_VCTO").ehNulo() ? QString() : c("DT_VCTO").data().toString(QStringLiteral("dd/MM/yyyy")),
            c("vFATURA").ehNulo() ? QStringLiteral("0,00") : texto::formatar(numeroDe(c("vFATURA")), MONEY),
            c("OPERACAO_FINANCEIRA").texto(),
            c("NR_FATURA").texto(),
            c("indPag").texto(),
            c("tPag").texto(),
            c("tpIntegra").texto(),
            c("CNPJ").texto(),
            c("tBand").texto(),
            c("cAut").texto(),
            notaFatura,
            c("STATUS").texto(),
        };
        // The position in the list is the column index, so a cell added above without a matching
        // column would be written past the layout.
        for (int k = 0; k < celulas.size(); ++k) g.setTextMatrix(linha, k, celulas[k]);
    }
    // Equals G_QTDE_LINHAS at this point, as both start at 0 and grow together.
    return n;
}

}  // namespace fiscal
