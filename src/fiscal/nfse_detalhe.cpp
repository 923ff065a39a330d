/*
 * Reads one service invoice, own or received, as a single joined row and turns it into the label
 * texts of its detail screen. Both kinds take the same steps: a statement put together from a
 * column list and a join list, a reader that binds the key and keeps the first row, and a filler
 * that writes into the label map. The fillers share the helpers for payment, service page, ISS and
 * status, which works because both column lists give those columns the same names. Everything goes
 * into one map in sequence, so a later write or removal overrides an earlier one.
 */
#include "nfse_detalhe.h"
#include "valores_registro.h"

#include "services/conversoes.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace texto = plataforma::texto;

namespace {

using registro::data;
using registro::hora;
using registro::numeroDe;

// The result uses the dot for thousands and the comma for decimals: 1234.5 gives "1.234,50".
const QString MONEY = QStringLiteral("###,###,##0.00");

// Lets the field tables below hold plain string literals; they are read as UTF-8.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The first row of a statement with its one key bound; nothing when the key is no whole number
// or no row comes back.
std::optional<RegistroNFe> primeiraLinha(const QString& sql, const QString& chave)
{
    // Checked before the statement runs, so a bad key costs no query; to the caller it looks the
    // same as an invoice that was not found.
    const auto nr = plataforma::regras::inteiro(chave);
    if (!nr) return std::nullopt;
    return PRIMEIRA_LINHA(sql, {*nr});
}

// How one label takes one column.
enum class Forma {
    Texto,     // the value as read
    Dinheiro,  // "###,###,##0.00"
    Ponto,     // "###,###,##0.00", then the thousands dots dropped and the comma made a point
    Data,      // "DD/MM/YYYY"
};
// The last two members have defaults, so {"LBLSERIE", "SERIE"} means plain text, blank on Null. To
// give a Null text, the form must be spelled out as well, even when it is Texto. The pointers are
// not owned and only have to last for the call to preencher.
struct Campo {
    const char* rotulo;
    const char* coluna;
    Forma forma = Forma::Texto;
    // Written exactly as given, without formatting, so it must already look like the label's other
    // values: "0,00" beside Dinheiro, "0.00" beside Ponto.
    const char* nulo = "";  // the text of a Null value
};

// Each field listed gets an entry, an empty one included. A label that must stay as it was
// therefore has to be kept out of the list.
void preencher(std::initializer_list<Campo> campos, const RegistroNFe& r, RotulosNFe& l)
{
    for (const Campo& c : campos) {
        const Valor& v = r[L(c.coluna)];
        QString t;
        if (v.ehNulo()) t = L(c.nulo);
        else if (c.forma == Forma::Texto) t = v.texto();
        else if (c.forma == Forma::Data) t = data(v);
        else t = texto::formatar(numeroDe(v), MONEY);
        // Ponto has just been formatted as money by the last branch above, and is only now
        // converted: 1234.5 becomes "1.234,50" and then "1234.50". A Null text skips this step.
        if (!v.ehNulo() && c.forma == Forma::Ponto) t = services::CONVERTER_DECIMAL_PONTO(t);
        l[L(c.rotulo)] = t;
    }
}

// A code into its (hidden) label and its text into the text's control; a Null code empties both.
void codigo(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* coluna, const char* rotuloTexto,
            const char* colunaTexto)
{
    // The code decides for both labels: with a Null code the description is blanked whatever its
    // own column holds.
    const Valor& c = r[L(coluna)];
    l[L(rotulo)] = c.texto();
    l[L(rotuloTexto)] = c.ehNulo() ? QString() : r[L(colunaTexto)].texto();
}

// The payment form, its operation type and their texts: a Null form leaves the operation type's
// code as it was.
void formaPagamento(const RegistroNFe& r, RotulosNFe& l)
{
    // The three labels are cleared by name; LBLTOpfi is missing from the list on purpose of the
    // rule above, so it gets no entry at all.
    if (r[QStringLiteral("fOpfi")].ehNulo()) {
        for (const char* n : {"LBLfOpfi", "LBLFORMA_OPFI", "LBLTIPO_OPFI"}) l[L(n)] = QString();
        return;
    }
    codigo(r, l, "LBLfOpfi", "fOpfi", "LBLFORMA_OPFI", "FORMA_OPFI");
    // tOPFI is read from the payment-form table, not from the receivable or the expense, so the
    // type can only be known once there is a form.
    codigo(r, l, "LBLTOpfi", "tOPFI", "LBLTIPO_OPFI", "TIPO_OPFI");
}

// How the invoice is paid: the payment form, the financial operation, the instalments (`parcelasNulo`
// where their count is Null), the term and the due date.
void pagamento(const RegistroNFe& r, RotulosNFe& l, const char* parcelasNulo)
{
    // Expects the row to carry fOpfi, Opfi, Tpar, pOpfi and DT_VCTO under these names; the own
    // statement takes them from the receivable, the supplier's from the expense.
    formaPagamento(r, l);
    codigo(r, l, "LBLOpfi", "Opfi", "LBLOPERACAO_FINANCEIRA", "OPERACAO_FINANCEIRA");
    // An own invoice without a count shows "1", a supplier's stays blank. Texto is written out
    // only to reach the Null text behind it.
    preencher({{"LBLTPAR", "Tpar", Forma::Texto, parcelasNulo}}, r, l);
    codigo(r, l, "LBLpOPFI", "pOpfi", "LBLPRAZO_OPFI", "PRAZO_OPFI");
    preencher({{"LBLDT_VCTO", "DT_VCTO", Forma::Data}}, r, l);
}

// The invoice's service page: number, RPS, the two coded combos, the construction combos
// (always empty), the description and the value of the service with its taxes.
void paginaServico(const RegistroNFe& r, RotulosNFe& l, const char* colunaRps)
{
    // The RPS key has a different name in each statement, RPS for the own invoice and RPS_terc for
    // the received one, so the caller passes it in.
    preencher({{"LBLNR_NFSe", "NR_NFSe"},
               {"LBLDT_NFSe", "DT_NFSe", Forma::Data},
               {"LBLSERIE", "SERIE"},
               {"LBLRPS", colunaRps}},
              r, l);
    // IDtRPS comes from the joined RPS row, so an invoice without one shows both the code and the
    // type blank.
    codigo(r, l, "LBLIDtRPS", "IDtRPS", "CMBTIPO_RPS", "TIPO_RPS");
    // the first column of that name is the invoice's own (the RPS carries one too)
    codigo(r, l, "LBLcNopServ", "cNopServ", "CMBNATUREZANFSE", "NOME_NATUREZAOP");
    // Writing an empty entry clears the control, which is not the same as writing none; the
    // received screen later takes one of these entries out again.
    for (const char* n : {"CMBOBRA_CADE", "LBLcListObra", "CMBOBRA", "LBLCOBRA", "CMBARTE", "LBLcARTE"})
        l[L(n)] = QString();
    preencher({{"TXTDESCRICAO_SERVICO", "Descricao_Servico"}}, r, l);
}

// The ISS of the invoice (its base, rate, value and retention), the federal deductions and the
// conditional and unconditional discounts.
void issEDescontos(const RegistroNFe& r, RotulosNFe& l)
{
    // A Null amount shows the same "0,00" as a real zero. Both statements must keep these seven
    // column names, since the two screens share this list.
    preencher({{"LBLvTotBC_Iss", "vTotBC_ISS", Forma::Dinheiro, "0,00"},
               {"LBLpISS", "pISS", Forma::Dinheiro, "0,00"},
               {"LBLvTotIss", "vTotIss", Forma::Dinheiro, "0,00"},
               {"LBLvTotISSRet", "vTotIssRet", Forma::Dinheiro, "0,00"},
               {"LBLvRETENCAOFEDERAL", "vTotDeducao", Forma::Dinheiro, "0,00"},
               {"LBLvTotDescCond", "vTotDescCond", Forma::Dinheiro, "0,00"},
               {"LBLvTotDescInCond", "vTotDescInCond", Forma::Dinheiro, "0,00"}},
              r, l);
}

void status(const RegistroNFe& r, RotulosNFe& l)
{
    const Valor& st = r[QStringLiteral("STATUS")];
    // The status code decides, not the text: without SPS the label is cleared, so no earlier
    // status stays on the screen.
    l[QStringLiteral("LBLSTATUS_MERIDANO")] = r[QStringLiteral("SPS")].ehNulo() ? QString() : st.texto();
}

// clang-format off
const char* const SELECAO_PROPRIA =
    "A.PR_NFSe, A.IDF_EM, A.DT_LDF, A.DT_VDF, A.RPS, A.cNopServ, A.cTNopNFSe, A.cListServ, A.indISS, A.cRegTrib, "
    "A.pISS, A.vTotBC_ISS, A.vTotIss, A.vTotIssRet, A.vTotDeducao, A.vTotDescCond, A.vTotDescInCond, "
    "A.vTotOutros_Serv, A.vTotBC_IRRF, A.vTotIRRF, A.pCSLL, A.vTotCSLL, A.vTotCSLLRet, A.pPIS, A.vTotPis, "
    "A.vTotPisRet, A.vTotCofinsRet, A.vTotCofins, A.pCofins, A.vTotBC_PrevRet, A.vTotPrevRet, A.dCompet, "
    "A.cVerifica, A.St_NFSe, A.IDTAG, A.PSE, A.CF_EM, A.DT_EM, A.HR_EM, A.SPS, "
    "AF.NR_NFSe, AF.DT_NFSe, "
    "A1.IDtRPS, A1.cNopServ, A1.QTD, A1.SERIE, A1.OUTRAS_INFORMACOES, A1.Descricao_Servico, A1.TsSimNao, "
    "A1.zUziv, A1.cArte, A1.NR_LOTE, A1.nPrcRPS, A1.SLRPS, A1.MSG_ALERTA, A1.MENSAGEM_ALERTA, "
    "A1a.TIPO_RPS, A2.INDICADOR, A3.NOME_NATUREZAOP, A4.NOME_RETNFSe, A5.NOME_CNOPNFSe, "
    "B.nFat, B.NR_RECEITA, B.IDtFat, B.CCSP, B.vTotServ, B.vTotVda, B.vTotFat, B.vTotFrete, B.vTotSeguro, "
    "B.vTotSegurado, B.vTotEntrega, B.vTotTransp, B.vTotOutros, B.vTotDesc, B.vTotReceita, B.mDFat, B.NR_NFFat, "
    "B.DT_NFFat, B.vTotIST, B.vTotIPI, "
    "B1.TIPO_FATURAMENTO, "
    "C.IDtRS, C.cRS, C.cMZ, C.vOrig, C.vReceita, C.DT_VCTO, C.vDesc AS Vdesc_receita, C.vPag, C.vTroco, C.fOpfi, "
    "C.Opfi, C.Tpar, C.pOpfi, C.IDtParc, C.cMO, C.CFMO, C.CTRLE, C.NR_CTRLE, C.DOCUMENTO, "
    "C1.OPERACAO_FINANCEIRA, C1A.FORMA_OPFI, C1A.tOPFI, C1B.TIPO_OPFI, finztr_opfi_prazo_fatura.PRAZO_OPFI, "
    "C1M.MOEDA_ORIGINAL, C1M.SIGLA, "
    "R.RAZAO_SOCIAL, D.NR_FAT, D.NR_FISCAL, S.NOME, Z.STATUS";

// The left joins keep the invoice even when its RPS, billing or receivable is absent; those
// columns then come back Null. A join may only use aliases above it, so C1B has to follow C1A, and
// D has to follow RL. A billing can have several links in RL: the comparison is false for a live
// one and sorts it first, then the lowest NR_FAT wins. With link 10 not live and link 12 live, the
// row of 12 is kept.
const char* const JUNCOES_PROPRIA =
    " FROM fiscal_arqlf_nfse A"
    " LEFT JOIN fiscal_arqlf_nfse_proprio AF ON AF.PR_NFSe = A.PR_NFSe"
    " LEFT JOIN fiscal_arqlf_nfse_proprio_rps A1 ON A1.RPS = A.RPS"
    " LEFT JOIN fiscalztr_nfse_tiporps A1a ON A1a.IDtRPS = A1.IDtRPS"
    " LEFT JOIN fiscalztr_nfse_indexigiss A2 ON A2.indISS = A.indISS"
    " LEFT JOIN fiscalztr_naturezaopserv A3 ON A3.cNopServ = A.cNopServ"
    " LEFT JOIN fiscalztr_nfse_regesptributacao A4 ON A4.cRegTrib = A.cRegTrib"
    " LEFT JOIN fiscalztr_nfse_coddenatop A5 ON A5.cTNopNFSe = A.cTNopNFSe"
    " LEFT JOIN fatlog_faturamento B ON B.nFAT = A.nFAT"
    " LEFT JOIN fatlog_fatfiscal_idtipo B1 ON B1.IDtFAT = B.IDtFAT"
    " LEFT JOIN fin_receita C ON C.NR_RECEITA = B.NR_RECEITA"
    " LEFT JOIN FINZTR_OPFI C1 ON C1.OPFI = C.OPFI"
    " LEFT JOIN finztr_opfi_FORMA C1A ON C1A.fOPFI = C.fOPFI"
    " LEFT JOIN finztr_opfi_TIPO C1B ON C1B.tOPFI = C1A.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura ON finztr_opfi_prazo_fatura.pOPFI = C.pOpfi"
    " LEFT JOIN fin_moeda C1M ON C1M.cMO = C.cMO"
    " LEFT JOIN sis_rs_cliente R ON R.cRS = C.cRS"
    " LEFT JOIN fatlog_faturamento_relfat RL ON RL.nFat = B.nFat"
    " LEFT JOIN fatlog_fatfiscal D ON D.NR_FAT = RL.NR_FAT"
    " LEFT JOIN sis_srs_usuario S ON S.CUS = A.CF_EM"
    " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
    " WHERE A.SIT_REG = 'E' AND A.PR_NFSe = ?"
    " ORDER BY AF.NR_NFSe, A1.IDtRPS, RL.SIT_REG <> 'E', RL.NR_FAT LIMIT 1";

// The filler reads the row by these names, so a rename here needs the same change there.
// A.cNopServ has to stay ahead of A1.cNopServ, because the service page relies on the first column
// of that name. The retention columns are named differently from the own invoice's (vTotRetPis
// here, vTotPisRet there), which is why each filler lists its own.
const char* const SELECAO_TERCEIRO =
    "A.NR_DESPESA, A.NR_NFSe, A.DT_NFSe, A.IDF_EM, A.DT_LDF, A.DT_VDF, A.RPS_terc, "
    "A.RETNFSe, A.cNopServ, A.cTNopNFSe, A.cListServ, A.indISS, A.cRegTrib, "
    "A.vTotFat, A.vTotBC_ISS, A.pISS, A.vTotIss, A.vTotIssRet, "
    "A.vTotDeducao, A.vTotDescCond, A.vTotDescInCond, A.vTotOutros_Serv, "
    "A.vTotBC_IRRF, A.vTotIRRF, A.pIRPJ, A.vTotCSLL, A.vTotRetCSLL, A.pCSLL, "
    "A.vTotPis, A.vTotRetPis, A.pPIS, A.vTotCofins, A.vTotRetCofins, A.pCofins, "
    "A.vTotBC_RetPrev, A.vTotRetPrev, A.dCompet, A.cVerifica, A.St_NFSe, A.IDTAG, A.vTotRet, A.vTotNFSe, "
    "A.PSE, A.CF_EM, A.DT_EM, A.HR_EM, A.SPS, "
    "A1.IDtRPS, A1.cNopServ, A1.QTD, A1.SERIE, A1.OUTRAS_INFORMACOES, A1.Descricao_Servico, "
    "A1.TsSimNao, A1.zUziv, A1.cArte, A1.NR_LOTE, A1.nPrcRPS, A1.SLRPS, A1.MSG_ALERTA, A1.MENSAGEM_ALERTA, "
    "A1a.TIPO_RPS, A2.INDICADOR, A3.NOME_NATUREZAOP, A4.NOME_RETNFSe, A5.NOME_CNOPNFSe, "
    "H.nLDesp, H.vTotLDesp, "
    "C.CCSP, C.IDtRS, C.cRS, C.cMZ, C.vOrig, C.vDESPESA, C.DT_VCTO, C.vDesc AS Vdesc_despesa, C.vPag, C.vTroco, "
    "C.fOpfi, C.Opfi, C.Tpar, C.pOpfi, C.IDtParc, C.cMO, C.CFMO, "
    "C1.OPERACAO_FINANCEIRA, C1A.FORMA_OPFI, C1A.tOPFI, C1B.TIPO_OPFI, finztr_opfi_prazo_fatura.PRAZO_OPFI, "
    "C1M.MOEDA_ORIGINAL, C1M.SIGLA, C2.NR_OCF, C3.OCF, C4.DESPESA, C5.NOME_CCSP, C6.MODELO_FISCAL, "
    "R.RAZAO_SOCIAL, R1.TIPO_RS, S.NOME, Z.STATUS";

// The money side hangs on a chain: the invoice's nLDesp leads to the entry H, and H to the expense
// C, from which the payment, currency and supplier joins start. Without an entry all of those
// columns are Null, but the invoice still comes back. When one entry has several expenses, the
// lowest NR_DESPESA is kept, and within it the lowest NR_OCF: of expenses 40 and 41 the screen
// shows 40.
const char* const JUNCOES_TERCEIRO =
    " FROM fiscal_arqlf_nfseter_terceiro A"
    " LEFT JOIN fiscal_arqlf_nfseter_terceiro_rps A1 ON A1.RPS_terc = A.RPS_terc"
    " LEFT JOIN fiscalztr_nfse_tiporps A1a ON A1a.IDtRPS = A1.IDtRPS"
    " LEFT JOIN fiscalztr_nfse_indexigiss A2 ON A2.indISS = A.indISS"
    " LEFT JOIN fiscalztr_naturezaopserv A3 ON A3.cNopServ = A.cNopServ"
    " LEFT JOIN fiscalztr_nfse_regesptributacao A4 ON A4.cRegTrib = A.cRegTrib"
    " LEFT JOIN fiscalztr_nfse_coddenatop A5 ON A5.cTNopNFSe = A.cTNopNFSe"
    " LEFT JOIN fin_despesa_arqldesp H ON H.nLDesp = A.nLDesp"
    " LEFT JOIN fin_despesa C ON C.nLDesp = H.nLDesp"
    " LEFT JOIN FINZTR_OPFI C1 ON C1.OPFI = C.OPFI"
    " LEFT JOIN finztr_opfi_FORMA C1A ON C1A.fOPFI = C.fOPFI"
    " LEFT JOIN finztr_opfi_TIPO C1B ON C1B.tOPFI = C1A.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura ON finztr_opfi_prazo_fatura.pOPFI = C.pOpfi"
    " LEFT JOIN fin_moeda C1M ON C1M.cMO = C.cMO"
    " LEFT JOIN fin_despesa_ocf C2 ON C2.NR_DESPESA = A.NR_DESPESA"
    " LEFT JOIN fin_ocf C3 ON C3.NR_OCF = C2.NR_OCF"
    " LEFT JOIN fin_despesa_idtipo C4 ON C4.IDtDespesa = H.IDtDespesa"
    " LEFT JOIN adm_estatistica C5 ON C5.cCSP = C.cCSP"
    " LEFT JOIN fiscalztr_modelodocfiscal C6 ON C6.IDmDF = H.IDmDF"
    " LEFT JOIN sis_rs_fornecedor R ON R.cRS = C.cRS"
    " LEFT JOIN sis_rs_idtipo R1 ON R1.IDtRS = C.IDtRS"
    " LEFT JOIN sis_srs_usuario S ON S.CUS = A.CF_EM"
    " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
    " WHERE A.SIT_REG = 'E' AND A.NR_LCDF = ?"
    " ORDER BY C.NR_DESPESA, C2.NR_OCF LIMIT 1";
// clang-format on

}  // namespace

// ---------------------------------------------------------------------------------------------
// The own invoice

QString SQL_NFSE_PROPRIA()
{
    // The join text starts with a blank of its own, which is what separates the last column from
    // FROM. Both parts are read as Latin-1, so they should hold plain ASCII only.
    return QStringLiteral("SELECT ") + QLatin1String(SELECAO_PROPRIA) + QLatin1String(JUNCOES_PROPRIA);
}

std::optional<RegistroNFe> LER_NFSE_PROPRIA(const QString& PR_NFSe)
{
    // The statement keeps only rows with SIT_REG 'E', so an invoice in any other state comes back
    // as nothing too.
    return primeiraLinha(SQL_NFSE_PROPRIA(), PR_NFSe);
}

void MOSTRAR_REGISTRO_NFSE_PROPRIA(const RegistroNFe& r, RotulosNFe& l)
{
    preencher({{"LBLPR_NFSe", "PR_NFSe"}}, r, l);
    // the issuing user, then date and time in their places (empty without a user)
    const Valor& nome = r[QStringLiteral("NOME")];
    // NOME comes through the join on CF_EM, so it is also Null when that code has no user on file.
    // A Null hour only leaves its place at the end empty, whereas the received screen blanks the
    // whole text.
    l[QStringLiteral("LBLFC_DT_HR_EM")] =
        nome.ehNulo()
            ? QString()
            : nome.texto() + QStringLiteral(" - ") + data(r[QStringLiteral("DT_EM")]) + QStringLiteral(" - ") +
                  (r[QStringLiteral("HR_EM")].ehNulo() ? QString() : hora(r[QStringLiteral("HR_EM")]));
    preencher({{"LBLIDtRS", "IDtRS"}, {"LBLCRS", "cRS"}, {"LBLCMZ", "cMZ"}, {"LBLDESTINATARIO", "RAZAO_SOCIAL"}}, r, l);
    const Valor& nfFat = r[QStringLiteral("NR_NFFat")];
    // Padded with zeros to nine digits: 1234 shows as "000001234". Null is kept apart so that it
    // shows blank and not as a row of zeros.
    l[QStringLiteral("LBLNR_NFFAT")] =
        nfFat.ehNulo() ? QString() : texto::formatar(numeroDe(nfFat), QStringLiteral("000000000"));
    preencher({{"LBLDT_NFFAT", "DT_NFFat", Forma::Data}, {"LBLNR_FAT", "NR_FAT"}}, r, l);
    codigo(r, l, "LBLIDtFAT", "IDtFat", "LBLTIPO_FAT", "TIPO_FATURAMENTO");
    // These totals belong to the joined billing, so an invoice without one shows "0,00" throughout
    // and a blank nFat.
    preencher({{"LBLnFat", "nFat"},
               {"LBLvTotServ", "vTotServ", Forma::Dinheiro, "0,00"},
               {"LBLvTotVda", "vTotVda", Forma::Dinheiro, "0,00"},
               {"LBLvTotFat", "vTotFat", Forma::Dinheiro, "0,00"},
               {"LBLvTotSEGURADO", "vTotSegurado", Forma::Dinheiro, "0,00"},
               {"LBLvTotSEGURO", "vTotSeguro", Forma::Dinheiro, "0,00"},
               {"LBLvTotTRANSP", "vTotTransp", Forma::Dinheiro, "0,00"},
               {"LBLvTotENTREGA", "vTotEntrega", Forma::Dinheiro, "0,00"},
               {"LBLvTotFRETE", "vTotFrete", Forma::Dinheiro, "0,00"},
               {"LBLvTotIPI", "vTotIPI", Forma::Dinheiro, "0,00"},
               {"LBLvTotIST", "vTotIST", Forma::Dinheiro, "0,00"},
               {"LBLvTotOUTROS", "vTotOutros", Forma::Dinheiro, "0,00"},
               {"LBLvTotDESC", "vTotDesc", Forma::Dinheiro, "0,00"},
               {"LBLvTotReceita", "vTotReceita", Forma::Dinheiro, "0,00"}},
              r, l);
    // the currency: a Null code leaves the two symbol labels as they were
    if (r[QStringLiteral("cMO")].ehNulo()) {
        l[QStringLiteral("LBLcMO")] = l[QStringLiteral("LBLMOEDA_ORIGINAL")] = QString();
    } else {
        codigo(r, l, "LBLcMO", "cMO", "LBLMOEDA_ORIGINAL", "MOEDA_ORIGINAL");
        const Valor& sigla = r[QStringLiteral("SIGLA")];
        // Both symbol labels get the same text. A currency that is coded but has no symbol falls
        // back to "R$".
        l[QStringLiteral("LBLSIGLA_VDA")] = l[QStringLiteral("LBLSIGLA_SERV")] =
            sigla.ehNulo() ? QStringLiteral("R$") : sigla.texto();
    }
    // The amounts without a Null text turn blank when there is no receivable, which keeps "none"
    // apart from a real zero.
    preencher({{"LBLCFMO", "CFMO"},
               {"LBLNR_RECEITA", "NR_RECEITA"},
               {"LBLvOrig", "vOrig", Forma::Dinheiro},
               {"LBLvDesc", "Vdesc_receita", Forma::Dinheiro, "0.00"},
               {"LBLvLiq", "vReceita", Forma::Dinheiro},
               {"LBLvPag", "vPag", Forma::Dinheiro},
               {"LBLvTroco", "vTroco", Forma::Ponto, "0.00"}},
              r, l);
    // Must be given the Null text for the instalments: here a missing count reads as a single one.
    pagamento(r, l, "1");
    paginaServico(r, l, "RPS");
    // the service's value is the billing total; the deductions total stands beside the federal
    // retentions' caption
    preencher({{"LBLvSERVICO", "vTotFat", Forma::Dinheiro, "0,00"},
               {"LBLvTotCSLL", "vTotCSLL", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetCSLL", "vTotCSLLRet", Forma::Dinheiro, "0,00"},
               {"LBLpCSLL", "pCSLL", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetPis", "vTotPisRet", Forma::Dinheiro, "0,00"},
               {"LBLvTotPIS", "vTotPis", Forma::Dinheiro, "0,00"},
               {"LBLpPis", "pPIS", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetCofins", "vTotCofinsRet", Forma::Dinheiro, "0,00"},
               {"LBLvTotCOFINS", "vTotCofins", Forma::Dinheiro, "0,00"},
               {"LBLpCofins", "pCofins", Forma::Dinheiro, "0,00"},
               {"LBLvTotBC_IRRF", "vTotBC_IRRF", Forma::Dinheiro, "0,00"},
               {"LBLvTotIRRF", "vTotIRRF", Forma::Dinheiro, "0,00"},
               {"LBLvTotBC_RetPrev", "vTotBC_PrevRet", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetPrev", "vTotPrevRet", Forma::Dinheiro, "0,00"}},
              r, l);
    issEDescontos(r, l);
    // The net value is the receivable's vReceita, the column already shown in LBLvLiq; there a
    // Null is blank, here it is "0,00".
    preencher({{"LBLvLIQUIDO", "vReceita", Forma::Dinheiro, "0,00"}}, r, l);
    status(r, l);
}

// ---------------------------------------------------------------------------------------------
// The supplier's invoice

QString SQL_NFSE_TERCEIRO()
{
    return QStringLiteral("SELECT ") + QLatin1String(SELECAO_TERCEIRO) + QLatin1String(JUNCOES_TERCEIRO);
}

std::optional<RegistroNFe> LER_NFSE_TERCEIRO(const QString& NR_LCDF)
{
    // NR_LCDF is the entry's key, not the number printed on the supplier's invoice, which is the
    // column NR_NFSe.
    return primeiraLinha(SQL_NFSE_TERCEIRO(), NR_LCDF);
}

void MOSTRAR_REGISTRO_NFSE_TERCEIRO(const RegistroNFe& r, RotulosNFe& l)
{
    // the entering user, date and time: empty unless all three are known
    const Valor &dt = r[QStringLiteral("DT_EM")], &hr = r[QStringLiteral("HR_EM")];
    // The test is on the user's code, not on the name. The parts are joined as name, " - ", date,
    // "-" and hour, with no blanks around the last hyphen, unlike the own screen.
    l[QStringLiteral("LBLFCDTHR_EMISSAO")] =
        dt.ehNulo() || hr.ehNulo() || r[QStringLiteral("CF_EM")].ehNulo()
            ? QString()
            : r[QStringLiteral("NOME")].texto() + QStringLiteral(" - ") + data(dt) + QStringLiteral("-") + hora(hr);
    // the expense entry with its type and fiscal model
    preencher({{"LBLnLctoDesp", "nLDesp"},
               {"LBLTIPO_DEPESA", "DESPESA"},
               {"LBLMODELO_NF", "MODELO_FISCAL"},
               {"LBLOCF", "OCF"}},
              r, l);
    codigo(r, l, "LBLCCSP", "CCSP", "LBLNOME_CCSP", "NOME_CCSP");
    codigo(r, l, "LBLIDtRS", "IDtRS", "LBLTIPO_RS_Emit", "TIPO_RS");
    // The issuer's name goes through the code as well, so it is blank without a cRS; the own
    // screen writes the customer's name directly from its column.
    codigo(r, l, "LBLCRS", "cRS", "LBLEMITENTE", "RAZAO_SOCIAL");
    // vDESPESA feeds two labels that differ only on Null: LBLvLiq turns blank and LBLvDESPESA
    // shows "0,00".
    preencher({{"LBLCMZ", "cMZ"},
               {"LBLNR_DESPESA", "NR_DESPESA"},
               {"LBLvOrig", "vOrig", Forma::Dinheiro},
               {"LBLvDesc", "Vdesc_despesa", Forma::Dinheiro, "0.00"},
               {"LBLvLiq", "vDESPESA", Forma::Dinheiro},
               {"LBLvPag", "vPag", Forma::Dinheiro},
               {"LBLvTroco", "vTroco", Forma::Ponto, "0.00"},
               {"LBLvDESPESA", "vDESPESA", Forma::Dinheiro, "0,00"}},
              r, l);
    // Only the code and the description are written on this screen; no symbol label gets an entry,
    // so there is no "R$" fallback either.
    codigo(r, l, "LBLcMO", "cMO", "LBLMOEDA_ORIGINAL", "MOEDA_ORIGINAL");
    preencher({{"LBLCFMO", "CFMO"}}, r, l);
    pagamento(r, l, "");
    paginaServico(r, l, "RPS_terc");
    // Has to follow paginaServico, which writes this label as empty; removed any earlier, the
    // entry would simply come back.
    l.remove(QStringLiteral("LBLcListObra"));  // this screen leaves the work list's code alone
    // Here vTotFat is a column of the invoice itself, while the own screen takes the column of
    // that name from the billing. The IRPJ rate is shown on this screen only.
    preencher({{"LBLvSERVICO", "vTotFat", Forma::Dinheiro, "0,00"},
               {"LBLvTotCSLL", "vTotCSLL", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetCSLL", "vTotRetCSLL", Forma::Dinheiro, "0,00"},
               {"LBLpCSLL", "pCSLL", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetPis", "vTotRetPis", Forma::Dinheiro, "0,00"},
               {"LBLvTotPIS", "vTotPis", Forma::Dinheiro, "0,00"},
               {"LBLpPis", "pPIS", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetCofins", "vTotRetCofins", Forma::Dinheiro, "0,00"},
               {"LBLvTotCOFINS", "vTotCofins", Forma::Dinheiro, "0,00"},
               {"LBLpCofins", "pCofins", Forma::Dinheiro, "0,00"},
               {"LBLvTotBC_IRRF", "vTotBC_IRRF", Forma::Dinheiro, "0,00"},
               {"LBLvTotIRRF", "vTotIRRF", Forma::Dinheiro, "0,00"},
               {"LBLpIRPJ", "pIRPJ", Forma::Dinheiro, "0,00"},
               {"LBLvTotBC_RetPrev", "vTotBC_RetPrev", Forma::Dinheiro, "0,00"},
               {"LBLvTotRetPrev", "vTotRetPrev", Forma::Dinheiro, "0,00"}},
              r, l);
    issEDescontos(r, l);
    // The net value is the invoice's own total, not the expense's, so it is filled even when no
    // expense is joined.
    preencher({{"LBLvLIQUIDO", "vTotNFSe", Forma::Dinheiro, "0,00"}}, r, l);
    // Depends on the SPS of the invoice row, not on any status of the expense.
    status(r, l);
}

}  // namespace fiscal
