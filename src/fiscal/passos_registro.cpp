/*
 * Turns the columns of one loaded record into the label texts of a screen. The basic steps fill
 * one label, or a code label and its text label; the three routines at the end chain those steps
 * over fixed column names for emission, goods receipt and totals. The label map is both output and
 * working state: some steps read back a caption written just before, and several paths leave an
 * entry untouched, so a text from an earlier load stays there unless the caller starts with an
 * empty map.
 */
#include "passos_registro.h"
#include "valores_registro.h"

#include "platform/texto.h"

namespace fiscal::registro {

using plataforma::Valor;

namespace {
// For column names, label names and masks, which are plain ASCII. Texts shown to the user go
// through fromUtf8 instead, because some carry accents.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}
}  // namespace

// Indexing the map creates the label's entry, so this step always writes it, for a Null too.
void preencher(const Passo& p, const RegistroNFe& r, RotulosNFe& l)
{
    const Valor& v = r[L(p.coluna)];
    QString& destino = l[L(p.rotulo)];
    // Null is settled before the format is chosen, so the conversions below never receive one. A
    // money total with nulo "0,00" shows "0,00", while a step with the defaults shows an empty
    // label.
    if (v.ehNulo()) {
        destino = QString::fromUtf8(p.nulo);
        return;
    }
    switch (p.forma) {
        case Forma::Texto:
            destino = v.texto();
            break;
        case Forma::Data:
            destino = data(v);
            break;
        case Forma::Hora:
            destino = hora(v);
            break;
        case Forma::Mascara:
            destino = plataforma::texto::formatar(numeroDe(v), L(p.mascara));
            break;
    }
}

// The code column alone decides whether anything shows: with a Null code the text label is emptied
// even if the joined text column holds something. A null rotulo means the screen shows the text
// without its code.
void codigoTexto(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* coluna, const char* rotuloTexto,
                 const char* colunaTexto)
{
    const Valor& c = r[L(coluna)];
    if (c.ehNulo()) {
        if (rotulo) l[L(rotulo)] = QString();
        l[L(rotuloTexto)] = QString();
        return;
    }
    if (rotulo) l[L(rotulo)] = c.texto();
    const Valor& t = r[L(colunaTexto)];
    l[L(rotuloTexto)] = t.ehNulo() ? QString() : t.texto();
}

// The code label is written on every path, the text label only when a rule gives it a text, so
// callers must expect an older text to survive an unknown code.
void codigoFixo(const RegistroNFe& r, RotulosNFe& l, const char* coluna, const char* rotulo, const char* rotuloTexto,
                std::span<const TextoFixo> textos, bool numerico, const char* outro, bool nuloSoCodigo)
{
    const Valor& v = r[L(coluna)];
    if (v.ehNulo()) {
        l[L(rotulo)] = QString();
        // With nuloSoCodigo the text label is skipped here and keeps what it had.
        if (!nuloSoCodigo) l[L(rotuloTexto)] = QString();
        return;
    }
    const QString codigo = v.texto();
    l[L(rotulo)] = codigo;
    std::optional<long long> n;
    if (numerico) {
        // A code that is no number ends the step here, before outro can apply; the code label
        // already shows it.
        n = numeroLegenda(codigo);
        if (!n) return;
    }
    // As numbers, a table entry "01" meets the code "1"; as text the two differ. The first
    // matching entry wins.
    for (const TextoFixo& t : textos)
        if (numerico ? *n == QString::fromLatin1(t.codigo).toLongLong() : codigo == QLatin1String(t.codigo)) {
            l[L(rotuloTexto)] = QString::fromUtf8(t.texto);
            return;
        }
    // Reached only when no entry matched. Without outro the text label is not written at all.
    if (outro) l[L(rotuloTexto)] = QString::fromUtf8(outro);
}

// Works on the caption in the map, not on the record, so the code label must be filled first. A
// caption outside the list writes nothing.
void decodificar(RotulosNFe& l, const char* rotulo, const char* rotuloTexto,
                 std::initializer_list<std::pair<const char*, const char*>> textos)
{
    // value() reads without creating an entry for a label that was never filled.
    const QString c = l.value(L(rotulo));
    for (auto [codigo, t] : textos)
        if (c == QLatin1String(codigo)) l[L(rotuloTexto)] = QString::fromUtf8(t);
}

// The order matters: the code label is filled first because the decoding reads it back.
void codigoDecodificado(const RegistroNFe& r, RotulosNFe& l, const char* rotulo, const char* coluna,
                        const char* rotuloTexto, std::initializer_list<std::pair<const char*, const char*>> textos)
{
    preencher({rotulo, coluna}, r, l);
    if (r[L(coluna)].ehNulo()) l[L(rotuloTexto)] = QString();
    else decodificar(l, rotulo, rotuloTexto, textos);
}

// Answers true only when both the emission type and its text are present; a code whose text is
// Null fills the label but leaves the answer false.
bool indicadoresEmissao(const RegistroNFe& r, RotulosNFe& l)
{
    bool emissaoDesabilitada = false;
    preencher({"LBLtpAmb", "tpAmb"}, r, l);
    // The number 1 is production and every other number homologation; a caption that is no number
    // leaves the environment text alone.
    if (r[QStringLiteral("tpAmb")].ehNulo()) l[QStringLiteral("LBLAMBIENTE")] = QString();
    else if (const auto amb = numeroLegenda(l.value(QStringLiteral("LBLtpAmb"))))
        l[QStringLiteral("LBLAMBIENTE")] = *amb == 1 ? QStringLiteral(" 1-PRODUÇÃO") : QStringLiteral(" 2-HOMOLOGAÇÃO");
    codigoTexto(r, l, "LBLindPres", "indPres", "LBLINDICADOR_PRESENCA", "INDICADOR_PRESENCA");
    // Written out instead of using codigoTexto because the answer depends on whether the text was
    // Null.
    if (r[QStringLiteral("tpEmis")].ehNulo()) {
        l[QStringLiteral("LBLtpEmis")] = QString();
        l[QStringLiteral("CMBTIPODE_EMISSAONFe")] = QString();
    } else {
        l[QStringLiteral("LBLtpEmis")] = r[QStringLiteral("tpEmis")].texto();
        const Valor& t = r[QStringLiteral("TIPODE_EMISSAONFe")];
        l[QStringLiteral("CMBTIPODE_EMISSAONFe")] = t.ehNulo() ? QString() : t.texto();
        emissaoDesabilitada = !t.ehNulo();
    }
    codigoTexto(r, l, "LBLtpImp", "tpImp", "LBLTIPO_IMPRESSAO", "TIPO_IMPRESSAO");
    codigoTexto(r, l, "LBLfinNFe", "finNFe", "LBLNOME_FINNFe", "NOME_FINNFe");
    codigoTexto(r, l, "LBLidDest", "idDest", "LBLDESTINO_OPERACAO", "DESTINO_OPERACAO");
    codigoDecodificado(r, l, "LBLindFinal", "indFinal", "LBLINDICA_FINAL",
                       {{"0", "0-Normal"}, {"1", "1-CONSUMIDOR FINAL"}});
    // Null empties the code label only; the process text is not touched.
    if (r[QStringLiteral("procEmi")].ehNulo()) {
        l[QStringLiteral("LBLprocEmi")] = QString();
    } else {
        l[QStringLiteral("LBLprocEmi")] = r[QStringLiteral("procEmi")].texto();
        static const char* const processos[] = {
            "EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE", "ENISSAO DA NFE AVULSA PELO FISCO",
            "EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO",
            "EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"};
        const auto n = numeroLegenda(l.value(QStringLiteral("LBLprocEmi")));
        // The range test guards the array index: 3 takes the last text, while 4 or a negative code
        // writes nothing.
        if (n && *n >= 0 && *n <= 3) l[QStringLiteral("LBLPROCESSOEMISSNFE")] = QString::fromUtf8(processos[*n]);
    }
    return emissaoDesabilitada;
}

// The user label has three outcomes: empty without CUS, filled when NOME_RMR is present, and left
// as it was when CUS is there but the name is Null.
void recebimentoMercadoria(const RegistroNFe& r, RotulosNFe& l)
{
    preencher({"LBLRMR", "RMR"}, r, l);
    // the protocol user's name with the fiscal record's creation date and time
    if (r[QStringLiteral("CUS")].ehNulo()) l[QStringLiteral("LBLFC_DT_HR_EM_RMR")] = QString();
    else if (!r[QStringLiteral("NOME_RMR")].ehNulo())
        l[QStringLiteral("LBLFC_DT_HR_EM_RMR")] =
            usuarioDataHora(r[QStringLiteral("NOME_RMR")], r[QStringLiteral("DT_EM")], r[QStringLiteral("HR_EM")],
                            QStringLiteral(" - "));
    codigoTexto(r, l, "LBLIDtRMR", "IDtRMR", "LBLTIPO_RMR", "TIPO_RMR");
    codigoTexto(r, l, nullptr, "IDtPSS", "LBLTIPO_PROTOCOLO", "TIPO_PROTOCOLO");
    const Valor& dt = r[QStringLiteral("DT_EDF")];
    const Valor& hr = r[QStringLiteral("HR_EDF")];
    // A date without a time shows alone; a time without a date shows nothing.
    l[QStringLiteral("LBLDT_HR_EM_RMERC")] =
        dt.ehNulo() ? QString() : (hr.ehNulo() ? data(dt) : data(dt) + QStringLiteral(" - ") + hora(hr));
    codigoTexto(r, l, nullptr, "SitRmerc", "LBLSITUACAO_RMERC", "SITUACAO_RMERC");
    codigoTexto(r, l, "LBLIDtRMERC", "IDtRMERC", "LBLTIPO_RMERC", "TIPO_RMERC");
    preencher({"LBLOBSERV_RMERC", "OBSERVACAO"}, r, l);
}

void totaisProprios(const RegistroNFe& r, RotulosNFe& l)
{
    // Label and column names are paired by hand because they differ in more than the prefix, as in
    // LBLvTotPIS and vTotPis.
    static const std::pair<const char*, const char*> totais[] = {
        {"LBLvTotNF", "vTotNF"},
        {"LBLvTotPROD", "vTotPROD"},
        {"LBLvTotBCICMS", "vTotBCICMS"},
        {"LBLvTotBCIST", "vTotBCIST"},
        {"LBLvTotBCPIS", "vTotBCPis"},
        {"LBLvTotBCCOFINS", "vTotBCCofins"},
        {"LBLvTotICMS", "vTotICMS"},
        {"LBLvTotICMSDESON", "vTotICMSDESON"},
        {"LBLvTotPIS", "vTotPis"},
        {"LBLvTotCOFINS", "vTotCofins"},
        {"LBLvTotABTTRIB", "vTotABTTRIB"},
        {"LBLvTotIIMPORT", "vTotIIMPORT"},
        {"LBLvTotPISST", "vTotPisST"},
        {"LBLvTotCOFINSST", "vTotCofinsST"},
        {"LBLvTotFCP", "vTotFCP"},
        {"LBLvTotFCPST", "vTotFCPST"},
        {"LBLvTotFCPUF_Dest", "vTotFCPUF_Dest"},
        {"LBLvTotFCPSTRet", "vTotFCPSTRet"},
        {"LBLvTotTRIB", "vTotTRIB"},
        {"LBLvTotIPIdev", "vTotIPIdev"},
        {"LBLvTotICMSUF_Dest", "vTotICMSUF_Dest"},
    };
    const char* const moeda = "###,###,##0.00";
    for (auto [rotulo, coluna] : totais) preencher({rotulo, coluna, Forma::Mascara, moeda, "0,00"}, r, l);
    // This value comes from a function and not from a fixed column name, so it cannot go through
    // the table; mask and Null text repeat those used above.
    const Valor& rem = ICMS_UF_REMETENTE(r);
    l[L("LBLvTotICMSUF_Rem")] =
        rem.ehNulo() ? QStringLiteral("0,00") : plataforma::texto::formatar(numeroDe(rem), L(moeda));
}

}  // namespace fiscal::registro
