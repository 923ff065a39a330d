/*
 * Turns rows read from the external-repair queries into display-ready records of text: a unit, its
 * repair record, a dispatch and the dispatch's grid rows. Small column formatters sit at the
 * bottom and decide what a Null looks like; pair and stamp helpers build on them, and the filling
 * functions build on both. Each public reader takes a recordset from a reading function, checks
 * for an empty result before touching a column, and answers nothing or an empty list when there is
 * no row. The formatters assume a current row and do not test for one, so that check has to come
 * first.
 */
#include "rotulos_ctrlepf.h"

#include "leitura_ctrlepf.h"

#include "platform/regras.h"
#include "platform/texto.h"

#include <QDate>

using plataforma::db::Recordset;

namespace external_repair {

// Null and an empty text both come out empty here; where the difference matters, TEXTO_OU_NADA
// keeps it.
QString TEXTO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.texto();
}

std::optional<QString> TEXTO_OU_NADA(const Recordset& rs, const char* coluna)
{
    if (rs[coluna].ehNulo()) return std::nullopt;
    return TEXTO_COLUNA(rs, coluna);
}

QString DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

// For values shown in a date box: Null becomes the DATA_VAZIA text instead of the empty string
// DATA_COLUNA gives, so the two are not interchangeable.
QString CAIXA_DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? DATA_VAZIA : DATA_COLUNA(rs, coluna);
}

QString CAIXA_HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? HORA_VAZIA : HORA_COLUNA(rs, coluna);
}

// Null gives an empty text, while a zero amount still goes through the mask, so "no value" and
// "zero" stay distinct.
QString DINHEIRO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
}

// The test is on the user's code, not the name: with code, date and time present but a Null name,
// the stamp still appears, starting at " - ". Any of the three missing empties the whole stamp.
// The layout is "NAME - dd/MM/yyyy-HH:mm:ss", with the separators placed the other way round from
// QUEM_QUANDO_NOMEADO.
QString QUEM_QUANDO(const Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[codigoUsuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral(" - ") + DATA_COLUNA(rs, data) + QStringLiteral("-") +
           HORA_COLUNA(rs, hora);
}

// For steps checked by name rather than by user code: name, date and time must all be present. The
// layout is "NAME-dd/MM/yyyy - HH:mm:ss".
QString QUEM_QUANDO_NOMEADO(const Recordset& rs, const char* usuario, const char* data, const char* hora)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[usuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral("-") + DATA_COLUNA(rs, data) + QStringLiteral(" - ") +
           HORA_COLUNA(rs, hora);
}

namespace {

// A code and its text: both empty when the code is Null.
CodigoETexto par(const Recordset& rs, const char* colunaCodigo, const char* colunaTexto)
{
    // The code decides alone: a text beside a Null code is dropped, while a code whose text is
    // Null is kept with an empty text.
    if (rs[colunaCodigo].ehNulo()) return {};
    return {TEXTO_COLUNA(rs, colunaCodigo), TEXTO_COLUNA(rs, colunaTexto)};
}

// Who did a step and when: with the user's name, missing date and time leaving their places.
QString carimboPasso(const Recordset& rs, const char* usuario, const char* dt, const char* hr)
{
    // Only the name is required. With date and time both Null the result is "NAME- - ", the
    // separators still standing.
    if (rs[usuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral("-") + DATA_COLUNA(rs, dt) + QStringLiteral(" - ") +
           HORA_COLUNA(rs, hr);
}

// The record's values (service, discount, outsourced, freight, others, deduction, invoice).
ValoresOrcamento valores(const Recordset& rs)
{
    // Filled by position, so this order must follow the fields of ValoresOrcamento. vDESCONTO
    // (second) and vDESC (sixth) are separate columns and easy to swap.
    return {DINHEIRO_COLUNA(rs, "vSERV"),   DINHEIRO_COLUNA(rs, "vDESCONTO"), DINHEIRO_COLUNA(rs, "vTERZ"),
            DINHEIRO_COLUNA(rs, "vFRETE"),  DINHEIRO_COLUNA(rs, "vOUTROS"),   DINHEIRO_COLUNA(rs, "vDESC"),
            DINHEIRO_COLUNA(rs, "vFATURA")};
}

}  // namespace

// Only the first row of the order's reading is used. The result holds texts alone, so it does not
// depend on the recordset afterwards.
std::optional<UnidadeCtrlepf> UNIDADE_CTRLEPF(long long NR_OS)
{
    const Recordset rs = LER_OS_UNIDADE(NR_OS);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* coluna) { return TEXTO_COLUNA(rs, coluna); };
    // Designated initialisers must follow the declaration order of UnidadeCtrlepf; a field moved
    // there has to move here too.
    UnidadeCtrlepf u{.NR_OS = t("NR_OS"), .RMR = t("RMR"), .NRFE = t("NRFE"), .NR_DF = t("NR_DF"),
                     .CODPROD = t("CODPROD"), .CODIGO = t("CODIGO"), .PARTN = t("PARTN"), .EQP = t("EQP"),
                     .NOME_PRODUTO = t("NOME_PRODUTO"), .PN_CLIENTE = t("PN_CLIENTE"),
                     .CTRL_INTERNO = t("CTRL_INTERNO"), .SERIE_PECA = t("SERIE_PECA"),
                     .SERIAL_CLIENTE = t("SERIAL_CLIENTE"), .DM = t("DM"), .SIT_ITEM = t("SIT_ITEM"),
                     .CRS = t("CRS"), .RAZAO_SOCIAL = t("RAZAO_SOCIAL"), .USUARIO_OS = t("USUARIO_OS"),
                     .PN_DIVERGE = t("PN_DIVERGE")};
    u.CCSP = par(rs, "CCSP", "NOME_CCSP");
    u.SERVICO = par(rs, "CS", "NOME_SERVICO");
    u.SITUACAO_PRODUTO = par(rs, "S_PROD", "SITPROD");
    u.SITUACAO_OS = par(rs, "SIT_OS", "SITOS");
    u.STATUS = par(rs, "SPS", "STATUS_MERIDANO");
    // With a Null CMZ both fields keep their initial state, so "unknown" is not shown as "NÃO".
    // Otherwise 1 gives "SIM" and any other number "NÃO".
    if (!rs["CMZ"].ehNulo()) {
        u.CMZ = TEXTO_COLUNA(rs, "CMZ");
        u.COBRA = rs["CMZ"].inteiro() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    }
    u.DT_EM = DATA_COLUNA(rs, "DT_EM");
    u.HR_EM = HORA_COLUNA(rs, "HR_EM");
    u.DT_DF = DATA_COLUNA(rs, "DT_DF");
    // Three outcomes: a Null cSetor leaves SETOR as constructed, a sector with a name gives code
    // and name, and a sector without a name gives an empty pair, its code dropped.
    if (!rs["cSetor"].ehNulo())
        u.SETOR = rs["NOME_SETOR"].ehNulo() ? CodigoETexto{}
                                            : CodigoETexto{TEXTO_COLUNA(rs, "cSetor"), TEXTO_COLUNA(rs, "NOME_SETOR")};
    // Today is read once, so the fallback and the difference use the same day. A unit entered
    // three days ago gives "3"; one without an entry date counts from today and gives "0",
    // although DT_EM stays empty; a future date gives a negative number.
    const QDate hoje = plataforma::regras::hoje();
    const QDate entrada = rs["DT_EM"].ehNulo() ? hoje : rs["DT_EM"].data();
    u.DIAS = QString::number(entrada.daysTo(hoje));
    return u;
}

// Fills r from the current row of rs, which the caller must have checked. The mode changes the
// stamps made through passo, the packaging step and the exit; those made with QUEM_QUANDO need
// code, date and time in either mode.
void PREENCHER_REGISTRO_CTRLEPF(const Recordset& rs, RegistroCtrlepf& r, CarimbosRegistro carimbos)
{
    const bool completos = carimbos == CarimbosRegistro::COMPLETOS;
    // a step's stamp: by its user alone, or only when user, date and time are all there
    const auto passo = [&](const char* usuario, const char* dt, const char* hr) {
        return completos ? QUEM_QUANDO_NOMEADO(rs, usuario, dt, hr) : carimboPasso(rs, usuario, dt, hr);
    };
    r.NR_CTRLEPF = rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : TEXTO_COLUNA(rs, "NR_CTRLEPF");
    // These two fields are not assigned when the type code is Null, unlike the rest of the record,
    // so a reused r would keep its previous type. registroLido passes a fresh one.
    if (!rs["IDtCTRLEPF"].ehNulo()) {
        r.IDtCTRLEPF = TEXTO_COLUNA(rs, "IDtCTRLEPF");
        r.TIPO_CTRLEPF = TEXTO_OU_NADA(rs, "TIPO_CTRLEPF");
    }
    r.EMITIDO = QUEM_QUANDO(rs, "USUARIO_CTRLEPF", "DT_EM", "HR_EM", "CUS");
    r.CONTA = par(rs, "cCSF", "CONTA_SERFOR");
    r.STATUS = par(rs, "SPS", "STATUS");
    r.NR_ENVIO = TEXTO_COLUNA(rs, "NR_ENVIO");
    r.ENVIADO = QUEM_QUANDO(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO");
    r.FORNECEDOR = par(rs, "cFOR", "FORNECEDOR");
    // the remittance
    r.NR_RMT = TEXTO_COLUNA(rs, "NR_RMT");
    r.REMETIDO = QUEM_QUANDO(rs, "USUARIO_RMT", "DT_RMT", "HR_RMT", "CF_RMT");
    r.RMX = TEXTO_COLUNA(rs, "RMX");
    r.NR_PRNFS = TEXTO_COLUNA(rs, "NR_PRNFS");
    r.RMX_EMITIDO = passo("USUARIO_RMX", "DT_RMX", "HR_RMX");
    // the packaging's step: its receipt of the protocol (RPP) with complete stamps, else its
    // sending (EVP); the receipt also on its own
    r.RMX_RECEBIDO = passo("USUARIO_RPP", "DT_RPP", "HR_RPP");
    r.RMX_EMBALAGEM = completos ? r.RMX_RECEBIDO : passo("USUARIO_EVP", "DT_EVP", "HR_EVP");
    r.RMX_PARA_EXPEDICAO = passo("USUARIO_EPP", "DT_EPP", "HR_EPP");
    r.RMX_EXPEDICAO = passo("USUARIO_LDP", "DT_LDP", "HR_LDP");
    // The number leads: without it the note is empty even if a date exists, and without a date the
    // number stands alone.
    r.NOTA_REMESSA = rs["NR_NFRMT"].ehNulo()   ? QString()
                     : rs["DT_NFRMT"].ehNulo() ? TEXTO_COLUNA(rs, "NR_NFRMT")
                                               : TEXTO_COLUNA(rs, "NR_NFRMT") + QStringLiteral(" - ") +
                                                     DATA_COLUNA(rs, "DT_NFRMT");
    r.NOTA_EMITIDA = passo("USUARIO_ENF", "DT_ENF", "HR_ENF");
    r.NOTA_REGISTRADA = passo("USUARIO_RNF", "DT_RNF", "HR_RNF");
    r.NOTA_LIBERADA = passo("USUARIO_LNF", "DT_LNF", "HR_LNF");
    r.NR_CTRLS = TEXTO_COLUNA(rs, "NR_CTRLS");
    r.TIPO_CTRLS = TEXTO_COLUNA(rs, "TIPO_CTRLS");
    r.CTRLS_EMITIDO = passo("USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS");
    r.NR_ERM = TEXTO_COLUNA(rs, "NR_ERM");
    r.ERM_EMITIDO = passo("USUARIO_ERM", "DT_ERM", "HR_ERM");
    // The date is required in both modes, the time only with complete stamps. In the other mode a
    // missing time leaves "dd/MM/yyyy - ".
    const bool saida = !rs["DT_FIN"].ehNulo() && (!completos || !rs["HR_FIN"].ehNulo());
    r.SAIDA = saida ? DATA_COLUNA(rs, "DT_FIN") + QStringLiteral(" - ") + HORA_COLUNA(rs, "HR_FIN") : QString();
    // the supplier's position and budget
    r.POSICAO = par(rs, "sREP", "POSICAO_REPARO");
    r.FORNECEDOR_INFORMOU = TEXTO_COLUNA(rs, "FORNECEDOR_INFORMOU");
    r.DT_POS = CAIXA_DATA_COLUNA(rs, "DT_POS");
    r.HR_POS = CAIXA_HORA_COLUNA(rs, "HR_POS");
    r.PrzE = TEXTO_OU_NADA(rs, "PrzE");
    r.DT_PRZ = CAIXA_DATA_COLUNA(rs, "DT_PRZ");
    r.POSICAO_INFORMADA = QUEM_QUANDO(rs, "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", "CF_IPFOR");
    r.DT_ORCA = CAIXA_DATA_COLUNA(rs, "DT_ORCA");
    r.HR_ORCA = CAIXA_HORA_COLUNA(rs, "HR_ORCA");
    r.PRZ_ORCA = TEXTO_OU_NADA(rs, "PRZ_ORCA");
    r.DT_VAL = CAIXA_DATA_COLUNA(rs, "DT_VAL");
    r.OBSORCAMENTO = TEXTO_COLUNA(rs, "OBSORCAMENTO");
    r.DESCRICAO_SERVOFICINA = TEXTO_COLUNA(rs, "DESCRICAO_SERVOFICINA");
    r.valores = valores(rs);
    // the customer's position
    r.SITUACAO_ORCA = par(rs, "SIT_ORCA", "SITUACAO_ORCA");
    r.CLIENTE_INFORMOU = TEXTO_COLUNA(rs, "CLIENTE_INFORMOU");
    r.DT_PCLI = CAIXA_DATA_COLUNA(rs, "DT_PCLI");
    r.HR_PCLI = CAIXA_HORA_COLUNA(rs, "HR_PCLI");
    r.DOCUMENTO = TEXTO_COLUNA(rs, "DOCUMENTO");
    r.CLIENTE_POSICIONADO = QUEM_QUANDO(rs, "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", "CF_IPCLI");
}

namespace {

// Shared ending of both record readers: the first row only, with stamps shown by user alone, so
// RMX_EMBALAGEM here carries the sending (EVP) and not the receipt.
std::optional<RegistroCtrlepf> registroLido(const Recordset& rs)
{
    if (rs.eof()) return std::nullopt;
    RegistroCtrlepf r;
    PREENCHER_REGISTRO_CTRLEPF(rs, r, CarimbosRegistro::POR_USUARIO);
    return r;
}

}  // namespace

std::optional<RegistroCtrlepf> REGISTRO_CTRLEPF(long long NR_OS)
{
    return registroLido(LER_OS_CTRLEPF(NR_OS));
}

// Differs from REGISTRO_CTRLEPF only in the reading: it passes NAO_CANCELADOS and the record
// number along with the order, and the row is filled the same way.
std::optional<RegistroCtrlepf> REGISTRO_CTRLEPF_REIMPRESSO(long long NR_OS, long long NR_CTRLEPF)
{
    return registroLido(LER_OS_CTRLEPF(NR_OS, RegistrosCtrlepf::NAO_CANCELADOS, NR_CTRLEPF));
}

// The dispatch's heading, taken from the first row; its units come separately from
// UNIDADES_DO_ENVIO.
std::optional<DespachoCtrlepf> DESPACHO_CTRLEPF(long long NR_ENVIO)
{
    const Recordset rs = LER_ENVIO_CTRLEPF(NR_ENVIO);
    if (rs.eof()) return std::nullopt;
    DespachoCtrlepf d;
    d.NR_ENVIO = TEXTO_COLUNA(rs, "NR_ENVIO");
    d.ENVIADO = QUEM_QUANDO(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO");
    d.FORNECEDOR = par(rs, "cFOR", "FORNECEDOR");
    d.OCF = par(rs, "NR_OCF", "OCF");
    d.STATUS = par(rs, "SPS", "STATUS");
    return d;
}

// The cell order must match COLUNAS_ENVIO_DETALHE, ten of each, or values land under the wrong
// captions.
QStringList UnidadeDoEnvio::celulas() const
{
    return {QString::number(ITEM), CTRLEPF,      NR_CTRLEPF,   RAZAO_SOCIAL, NR_OS,
            PN_CLIENTE,            CODIGO,       NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA};
}

std::vector<UnidadeDoEnvio> UNIDADES_DO_ENVIO(long long NR_ENVIO)
{
    std::vector<UnidadeDoEnvio> unidades;
    // Number 0 means no dispatch: the list is empty and no query runs.
    if (NR_ENVIO == 0) return unidades;
    // ITEM is not read from the row but counted from the list's size before the insertion: the
    // first row gets 1, the third 3. The other values are positional and must follow the fields of
    // UnidadeDoEnvio.
    for (Recordset rs = LER_ENVIO_DETALHE(NR_ENVIO); !rs.eof(); rs.moveNext())
        unidades.push_back({static_cast<long long>(unidades.size()) + 1, TEXTO_COLUNA(rs, "CTRLEPF"), TEXTO_COLUNA(rs, "NR_CTRLEPF"), TEXTO_COLUNA(rs, "RAZAO_SOCIAL"),
                            TEXTO_COLUNA(rs, "NR_OS"), TEXTO_COLUNA(rs, "PN_CLIENTE"), TEXTO_COLUNA(rs, "CODIGO"),
                            TEXTO_COLUNA(rs, "NOME_PRODUTO"), TEXTO_COLUNA(rs, "CTRL_INTERNO"),
                            TEXTO_COLUNA(rs, "SERIE_PECA")});
    return unidades;
}

std::span<const services::grade::Coluna> COLUNAS_ENVIO_DETALHE()
{
    // Static because the returned span only points at the array; a local one would be gone when
    // the caller reads it.
    static const services::grade::Coluna colunas[] = {
        {"ITEM", 900, 4},          {"CTRLEPF", 1000, 4}, {"NR CTRLEPF", 1200, 4},
        {"RAZAO SOCIAL", 5000, 1}, {"OS", 900, 4},       {"PN CLIENTE", 2000, 4},
        {"CODIGO", 800, 4},        {"PRODUTO", 5000, 1}, {"CTRL INTERNO", 1500, 4},
        {"SERIE PEÇA", 1500, 4},
    };
    return colunas;
}

}  // namespace external_repair
