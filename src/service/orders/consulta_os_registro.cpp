/*
 * Turns the one-row recordsets of the section reads into the structs and texts the tabs show. Each
 * LER_ function calls its CARREGAR_ counterpart; most test for an empty recordset themselves,
 * while the laboratory and external-repair ones pass on the optional that lido::registro answers.
 * Plain texts are copied by pairs of column name and member, and the rest is composed here from
 * several columns. Steps all end in LINHA_ETAPA, so the tabs differ only in separators and in
 * which missing column blanks a step. No state is kept between calls.
 */
#include "consulta_os_registro.h"

#include "consulta_os.h"
#include "consulta_os_leitura.h"
#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"

#include "platform/texto.h"
#include "services/portoes.h"

#include <tuple>
#include <utility>

using namespace plataforma;
using plataforma::db::Recordset;
using services::portoes::textoData;

namespace service::consulta {

namespace {

// Short form for the places that fill a Texto directly instead of through a table of pairs. The
// column name is read as Latin-1, so it has to stay within that character set.
Texto t(const Recordset& rs, const char* coluna)
{
    return lido::texto(rs[QString::fromLatin1(coluna)]);
}

// The Null test comes before the conversion, so a missing time gives empty text and is not turned
// into some hour. The clock runs to 24: a quarter past two in the afternoon reads "14:15:00".
QString hora(const Valor& v)
{
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

// A step as "name-dd/mm/yyyy - hh:mm:ss", empty without the user's name.
QString etapa(const Valor& nome, const Valor& data, const Valor& h)
{
    // The name alone decides here. A step with a user but no date or time still gives a line,
    // unlike the restriction and budget steps below, which are blanked by a missing date or time.
    if (nome.ehNulo() || nome.texto().isEmpty()) return {};
    return LINHA_ETAPA(nome, data, h, QStringLiteral("-"), QStringLiteral(" - "));
}

// "code - name" of a code and its name; the code alone without its name, empty without the code.
QString codigoComNome(const Valor& codigo, const Valor& nome)
{
    if (codigo.ehNulo()) return {};
    return nome.ehNulo() ? codigo.texto() : codigo.texto() + QStringLiteral(" - ") + nome.texto();
}

// The step of the columns USUARIO_<s>, DT_<s> and HR_<s>.
QString etapaDe(const Recordset& rs, const char* sufixo)
{
    const QString s = QString::fromLatin1(sufixo);
    return etapa(rs[QStringLiteral("USUARIO_") + s], rs[QStringLiteral("DT_") + s], rs[QStringLiteral("HR_") + s]);
}

}  // namespace

// An order without a row ends before any column is read. A new text on this tab needs three things
// under matching names: the column in the CARREGAR_OS_CONSULTA read, the member, and its pair in
// the list below.
std::optional<OsConsulta> LER_OS_CONSULTA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_CONSULTA(NR_OS);
    if (rs.eof()) return std::nullopt;
    OsConsulta o;
    // Fills the inherited CabecalhoOs part; the statements after it fill what OsConsulta adds.
    lido::cabecalhoOs(rs, o);
    lido::textos(rs, o,
                 {{"NR_NFE", &OsConsulta::NR_NFE},
                  {"USUARIO_OS", &OsConsulta::USUARIO_OS},
                  {"PN_DIVERGE", &OsConsulta::PN_DIVERGE},
                  {"CCSP", &OsConsulta::CCSP},
                  {"SITPROD", &OsConsulta::SITPROD},
                  {"SITOS", &OsConsulta::SITOS},
                  {"SPS", &OsConsulta::SPS},
                  {"STATUS_MERIDANO", &OsConsulta::STATUS_MERIDANO}});
    o.DT_NFE = textoData(rs["DT_NFE"]);
    o.DT_EM = textoData(rs["DT_EM"]);
    // HR_EM is a plain QString, so a Null hour ends as empty text and not as nullopt, as it would
    // in a Texto member.
    o.HR_EM = hora(rs["HR_EM"]);
    return o;
}

std::optional<OsLaboratorio> LER_OS_LABORATORIO(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_LABORATORIO(NR_OS);
    std::optional<OsLaboratorio> o =
        lido::registro<OsLaboratorio>(rs, {{"OBS_DEFAPRESENTADO", &OsLaboratorio::OBS_DEFAPRESENTADO},
                                           {"OBS_CONCLUIR", &OsLaboratorio::OBS_CONCLUIR},
                                           {"STS", &OsLaboratorio::STS},
                                           {"NOME_STS", &OsLaboratorio::NOME_STS},
                                           {"CTR", &OsLaboratorio::CTR},
                                           {"NOME_CTR", &OsLaboratorio::NOME_CTR},
                                           {"TECNICO", &OsLaboratorio::TECNICO},
                                           {"OSVDA", &OsLaboratorio::OSVDA}});
    // Kept out of the list above because the stored code itself is wanted and TDA is a QString,
    // not a Texto. It is read only once a record exists.
    if (o) o->TDA = rs["TDA"].textoBruto();
    return o;
}

// Builds eight steps from a table, then the code and name pairs, then the plain texts. Its step
// rule is stricter than that of etapa, so the two are not interchangeable.
std::optional<OsRestricao> LER_OS_RESTRICAO(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_RESTRICAO(NR_OS);
    if (rs.eof()) return std::nullopt;
    // a step shows "name - date - time"; without its user (code or name), date or time it is empty
    const auto passo = [&rs](const char* sufixo, bool peloCodigo) {
        const QString s = QString::fromLatin1(sufixo);
        // Only the presence test depends on peloCodigo; the line itself shows the FC_ name either
        // way. Just one of the two columns is looked up, so CF_TRI and CF_PRI are never asked of
        // the recordset.
        const Valor& usuario = peloCodigo ? rs[QStringLiteral("CF_") + s] : rs[QStringLiteral("FC_") + s];
        const Valor& data = rs[QStringLiteral("DT_") + s];
        const Valor& h = rs[QStringLiteral("HR_") + s];
        return usuario.ehNulo() || data.ehNulo() || h.ehNulo()
                   ? QString()
                   : LINHA_ETAPA(rs[QStringLiteral("FC_") + s], data, h, QStringLiteral(" - "), QStringLiteral(" - "));
    };
    OsRestricao o;
    // Suffix, target member and whether the user is tested by code. The suffix completes the names
    // of the columns: "SVEM" with true reads CF_SVEM, FC_SVEM, DT_SVEM and HR_SVEM.
    const std::tuple<const char*, QString OsRestricao::*, bool> passos[] = {
        {"RSTR", &OsRestricao::RSTR, true}, {"SVEM", &OsRestricao::SVEM, true}, {"IVEM", &OsRestricao::IVEM, true},
        {"ERI", &OsRestricao::ERI, true},   {"TRI", &OsRestricao::TRI, false},  {"PRI", &OsRestricao::PRI, false},
        {"IROC", &OsRestricao::IROC, true}, {"PROC", &OsRestricao::PROC, true},
    };
    for (const auto& [sufixo, membro, peloCodigo] : passos) o.*membro = passo(sufixo, peloCodigo);
    o.DT_PVEM = textoData(rs["DT_PVEM"]);
    // The column RSTR is the code of the restriction's kind and goes to RESTRICAO, while the
    // member RSTR already holds the step built from CF_RSTR, FC_RSTR, DT_RSTR and HR_RSTR. The
    // same name means two things here.
    o.RESTRICAO = codigoComNome(rs["RSTR"], rs["NOME_RSTR"]);
    o.SITUACAO = codigoComNome(rs["SIT_RSTR"], rs["SITUACAO_RSTR"]);
    lido::textos(rs, o,
                 {{"VEM_IBM", &OsRestricao::VEM_IBM},
                  {"NR_LACRE", &OsRestricao::NR_LACRE},
                  {"NR_RI", &OsRestricao::NR_RI},
                  {"NR_OCC", &OsRestricao::NR_OCC},
                  {"OCC", &OsRestricao::OCC},
                  {"LSTR", &OsRestricao::LSTR},
                  {"CP_IBM", &OsRestricao::CP_IBM},
                  {"PS_IBM", &OsRestricao::PS_IBM},
                  {"SPGIBM", &OsRestricao::SPGIBM},
                  {"SI_IBM", &OsRestricao::SI_IBM},
                  {"OBS_RSTR", &OsRestricao::OBS_RSTR},
                  {"CONTATO", &OsRestricao::CONTATO},
                  {"CANAL_INFO", &OsRestricao::CANAL_INFO},
                  {"MSG_INFO", &OsRestricao::MSG_INFO},
                  {"POS_CLI", &OsRestricao::POS_CLI},
                  {"OBS_PROC", &OsRestricao::OBS_PROC},
                  {"TIPO_IMPACTO", &OsRestricao::TIPO_IMPACTO},
                  {"DESCRICAO_PERDA", &OsRestricao::DESCRICAO_PERDA},
                  {"PLANO_ACAO", &OsRestricao::PLANO_ACAO}});
    return o;
}

std::optional<OrcamentoCtrlepf> LER_ORCAMENTO_CTRLEPF(long long NR_CTRLEPF)
{
    const Recordset rs = CARREGAR_ORCAMENTO_CTRLEPF(NR_CTRLEPF);
    // The end test must stay first, since the column tests need a row. One filled column of the
    // three is enough: a row with a value but no situation or date still counts as a budget.
    if (rs.eof() || (rs["SIT_ORCA"].ehNulo() && rs["vFATURA"].ehNulo() && rs["DT_ORCA"].ehNulo())) return std::nullopt;
    OrcamentoCtrlepf o;
    // A Null value leaves VALOR empty, so a budget without a value stays distinct from one of
    // zero, which is formatted.
    if (!rs["vFATURA"].ehNulo()) o.VALOR = texto::formatar(rs["vFATURA"].decimal(), QStringLiteral("###,###,##0.00"));
    o.SITUACAO = codigoComNome(rs["SIT_ORCA"], rs["SITUACAO_ORCA"]);
    // Presence is tested on the user's code CF_ORCA, while the line shows the name USUARIO_ORCA.
    if (!(rs["CF_ORCA"].ehNulo() || rs["DT_ORCA"].ehNulo() || rs["HR_ORCA"].ehNulo()))
        o.ETAPA = LINHA_ETAPA(rs["USUARIO_ORCA"], rs["DT_ORCA"], rs["HR_ORCA"], QStringLiteral(" - "),
                              QStringLiteral(" - "));
    // The customer's answer takes the place of the name in LINHA_ETAPA. Only the answer is tested,
    // so one without date or time is still shown.
    if (!rs["CLIENTE_INFORMOU"].ehNulo())
        o.POSICAO_CLIENTE = LINHA_ETAPA(rs["CLIENTE_INFORMOU"], rs["DT_PCLI"], rs["HR_PCLI"], QStringLiteral(" - "),
                                        QStringLiteral(" - "));
    o.DESCRICAO = t(rs, "DESCRICAO_SERVOFICINA");
    o.OBSERVACAO = t(rs, "OBSORCAMENTO");
    return o;
}

std::optional<OsCtrlepf> LER_OS_CTRLEPF(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_CTRLEPF(NR_OS);
    std::optional<OsCtrlepf> o = lido::registro<OsCtrlepf>(rs, {{"NR_CTRLEPF", &OsCtrlepf::NR_CTRLEPF},
                                                                {"IDtCTRLEPF", &OsCtrlepf::IDtCTRLEPF},
                                                                {"TIPO_CTRLEPF", &OsCtrlepf::TIPO_CTRLEPF},
                                                                {"cCSF", &OsCtrlepf::cCSF},
                                                                {"CONTA_SERFOR", &OsCtrlepf::CONTA_SERFOR},
                                                                {"SPS", &OsCtrlepf::SPS},
                                                                {"STATUS", &OsCtrlepf::STATUS}});
    // Testing o first keeps the columns from being read without a record. The user is tested by
    // the code CUS and shown by name, and date and time are joined by a bare "-", unlike the other
    // steps.
    if (o && !(rs["DT_EM"].ehNulo() || rs["HR_EM"].ehNulo() || rs["CUS"].ehNulo()))
        o->ETAPA =
            LINHA_ETAPA(rs["USUARIO_CTRLEPF"], rs["DT_EM"], rs["HR_EM"], QStringLiteral(" - "), QStringLiteral("-"));
    return o;
}

// Two kinds of nothing leave here: nullopt when there is no row, and a filled optional with empty
// text when the row has no user's name. LER_ETAPA_EMBALAGEM keeps the same distinction.
std::optional<QString> LER_ETAPA_CTRLQ(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_CTRLQ(NR_OS);
    if (rs.eof()) return std::nullopt;
    return etapa(rs["NOME"], rs["DT_CQA"], rs["HR_CQA"]);
}

std::optional<QString> LER_ETAPA_EMBALAGEM(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_EMBALAGEM(NR_OS);
    if (rs.eof()) return std::nullopt;
    return etapa(rs["NOME"], rs["DT_EMB"], rs["HR_EMB"]);
}

std::optional<OsSaida> LER_OS_SAIDA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_SAIDA(NR_OS);
    if (rs.eof()) return std::nullopt;
    OsSaida o;
    lido::textos(rs, o,
                 {{"NR_FISCAL", &OsSaida::NR_FISCAL},
                  {"RMX", &OsSaida::RMX},
                  {"NR_CTRLS", &OsSaida::NR_CTRLS},
                  {"TIPO_CTRLS", &OsSaida::TIPO_CTRLS},
                  {"NR_ERM", &OsSaida::NR_ERM}});
    const std::pair<const char*, QString OsSaida::*> etapas[] = {
        {"RMX", &OsSaida::ETAPA_RMX}, {"RPP", &OsSaida::ETAPA_RPP},     {"EPP", &OsSaida::ETAPA_EPP},
        {"LDP", &OsSaida::ETAPA_LDP}, {"SPRNF", &OsSaida::ETAPA_SPRNF}, {"ENF", &OsSaida::ETAPA_ENF},
        {"RNF", &OsSaida::ETAPA_RNF}, {"LNF", &OsSaida::ETAPA_LNF},     {"CTRLS", &OsSaida::ETAPA_CTRLS},
        {"ERM", &OsSaida::ETAPA_ERM},
    };
    // Each suffix needs its USUARIO_, DT_ and HR_ columns in the recordset, thirty for the ten
    // steps. The column RMX is the document's number, whereas the suffix RMX leads to its step.
    for (const auto& [sufixo, membro] : etapas) o.*membro = etapaDe(rs, sufixo);
    // Without NR_DF the member stays nullopt. The number is shown as it comes, without the leading
    // zeros that TEXTO_NOTA_FISCAL_RMX puts in.
    if (!rs["NR_DF"].ehNulo()) o.NOTA_FISCAL = rs["NR_DF"].texto() + QStringLiteral(" - ") + textoData(rs["DT_DF"]);
    // Only the date decides: with a date and a Null hour, hora gives empty text and the line ends
    // in " - ".
    o.SAIDA = rs["DT_FIN"].ehNulo() ? QString() : textoData(rs["DT_FIN"]) + QStringLiteral(" - ") + hora(rs["HR_FIN"]);
    return o;
}

std::optional<OsDetalhe> LER_OS_DETALHE(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_DETALHE(NR_OS);
    if (rs.eof()) return std::nullopt;
    // The values are matched by position to the members of OsDetalhe. All six have the same type,
    // so a swapped pair would compile and show one text under another's label.
    return OsDetalhe{t(rs, "NR_OCC"), t(rs, "OCC"), t(rs, "ITEM"), t(rs, "SPGIBM"), t(rs, "PS_IBM"), t(rs, "LSTR")};
}

}  // namespace service::consulta
