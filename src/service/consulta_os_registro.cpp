/*
 * Turns the rows that the CARREGAR_OS_* reads answer into plain records of text for the order
 * inquiry. A reader here calls its loader, gives nullopt when no row came, and otherwise converts
 * the columns once, so its caller touches no recordset. Plain columns go through t, which keeps
 * Null as nullopt, while times and step lines become strings that are empty when there is nothing
 * to show. The step lines follow different rules on which Null empties them and on their
 * separators, so the helpers that build them are not interchangeable.
 */
#include "consulta_os_registro.h"

#include "consulta_os.h"
#include "valor_lido.h"

#include "services/portoes.h"

using namespace plataforma;
using plataforma::db::Recordset;
using services::portoes::textoData;

namespace service::consulta {

namespace {

// Null gives nullopt and an empty column gives an empty text, so the two stay distinct in the
// record.
Texto t(const Recordset& rs, const QString& coluna) { return lido::texto(rs[coluna]); }
Texto t(const Recordset& rs, const char* coluna) { return t(rs, QString::fromLatin1(coluna)); }

// Null becomes an empty string here, not nullopt, because the result is also joined into longer
// texts such as SAIDA.
QString hora(const Valor& v) { return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss")); }

// A step as "name-dd/mm/yyyy - hh:mm:ss", empty without the user's name.
QString etapa(const Valor& nome, const Valor& data, const Valor& h)
{
    // The name alone decides: with a name but a Null date or time the line is still built, unlike
    // the steps of LER_OS_RESTRICAO.
    if (nome.ehNulo() || nome.texto().isEmpty()) return {};
    return LINHA_ETAPA(nome, data, h, QStringLiteral("-"), QStringLiteral(" - "));
}

// The step of the columns USUARIO_<s>, DT_<s> and HR_<s>.
QString etapaDe(const Recordset& rs, const char* sufixo)
{
    // The suffix "RMX" reads USUARIO_RMX, DT_RMX and HR_RMX, so the recordset must hold the three
    // columns of a suffix passed here.
    const QString s = QString::fromLatin1(sufixo);
    return etapa(rs[QStringLiteral("USUARIO_") + s], rs[QStringLiteral("DT_") + s], rs[QStringLiteral("HR_") + s]);
}

}  // namespace

std::optional<OsConsulta> LER_OS_CONSULTA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_CONSULTA(NR_OS);
    // Checked before a column is read: nullopt says that no row came for the order, which differs
    // from a record with empty members.
    if (rs.eof()) return std::nullopt;
    OsConsulta o;
    o.NR_OS = t(rs, "NR_OS");
    o.RMR = t(rs, "RMR");
    o.NR_NFE = t(rs, "NR_NFE");
    o.CODPROD = t(rs, "CODPROD");
    o.CODIGO = t(rs, "CODIGO");
    o.PARTN = t(rs, "PARTN");
    o.EQP = t(rs, "EQP");
    o.NOME_PRODUTO = t(rs, "NOME_PRODUTO");
    o.PN_CLIENTE = t(rs, "PN_CLIENTE");
    o.CTRL_INTERNO = t(rs, "CTRL_INTERNO");
    o.SERIE_PECA = t(rs, "SERIE_PECA");
    o.SERIAL_CLIENTE = t(rs, "SERIAL_CLIENTE");
    o.DM = t(rs, "DM");
    o.SIT_ITEM = t(rs, "SIT_ITEM");
    o.CRS = t(rs, "CRS");
    o.RAZAO_SOCIAL = t(rs, "RAZAO_SOCIAL");
    o.USUARIO_OS = t(rs, "USUARIO_OS");
    o.NRFE = t(rs, "NRFE");
    o.PN_DIVERGE = t(rs, "PN_DIVERGE");
    o.cSetor = t(rs, "cSetor");
    o.NOME_SETOR = t(rs, "NOME_SETOR");
    o.CCSP = t(rs, "CCSP");
    o.NOME_CCSP = t(rs, "NOME_CCSP");
    o.CS = t(rs, "CS");
    o.NOME_SERVICO = t(rs, "NOME_SERVICO");
    o.CMZ = t(rs, "CMZ");
    o.IBM = t(rs, "IBM");
    o.S_PROD = t(rs, "S_PROD");
    o.SITPROD = t(rs, "SITPROD");
    o.SIT_OS = t(rs, "SIT_OS");
    o.SITOS = t(rs, "SITOS");
    o.SPS = t(rs, "SPS");
    o.STATUS_MERIDANO = t(rs, "STATUS_MERIDANO");
    o.DT_NFE = textoData(rs["DT_NFE"]);
    o.DT_EM = textoData(rs["DT_EM"]);
    o.HR_EM = hora(rs["HR_EM"]);
    return o;
}

std::optional<OsLaboratorio> LER_OS_LABORATORIO(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_LABORATORIO(NR_OS);
    if (rs.eof()) return std::nullopt;
    OsLaboratorio o;
    // Read with textoBruto and not through t, so what a Null gives is that method's rule and not
    // nullopt from t.
    o.TDA = rs["TDA"].textoBruto();
    o.OBS_DEFAPRESENTADO = t(rs, "OBS_DEFAPRESENTADO");
    o.OBS_CONCLUIR = t(rs, "OBS_CONCLUIR");
    o.STS = t(rs, "STS");
    o.NOME_STS = t(rs, "NOME_STS");
    o.CTR = t(rs, "CTR");
    o.NOME_CTR = t(rs, "NOME_CTR");
    o.TECNICO = t(rs, "TECNICO");
    o.OSVDA = t(rs, "OSVDA");
    return o;
}

std::optional<OsRestricao> LER_OS_RESTRICAO(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_RESTRICAO(NR_OS);
    if (rs.eof()) return std::nullopt;
    // a step shows "name - date - time"; without its user (code or name), date or time it is empty
    const auto passo = [&rs](const char* sufixo, bool peloCodigo) {
        const QString s = QString::fromLatin1(sufixo);
        // The flag picks only the column that is tested: the code CF_ or the name FC_. The name
        // printed is FC_ in both cases, so passo("RSTR", true) tests CF_RSTR and shows FC_RSTR.
        const Valor& usuario = peloCodigo ? rs[QStringLiteral("CF_") + s] : rs[QStringLiteral("FC_") + s];
        const Valor& data = rs[QStringLiteral("DT_") + s];
        const Valor& h = rs[QStringLiteral("HR_") + s];
        return usuario.ehNulo() || data.ehNulo() || h.ehNulo()
                   ? QString()
                   : LINHA_ETAPA(rs[QStringLiteral("FC_") + s], data, h, QStringLiteral(" - "), QStringLiteral(" - "));
    };
    OsRestricao o;
    o.RSTR = passo("RSTR", true);
    o.SVEM = passo("SVEM", true);
    o.IVEM = passo("IVEM", true);
    o.ERI = passo("ERI", true);
    // These two are tested by name, so their CF_ columns are not read here.
    o.TRI = passo("TRI", false);
    o.PRI = passo("PRI", false);
    o.VEM_IBM = t(rs, "VEM_IBM");
    o.NR_LACRE = t(rs, "NR_LACRE");
    o.NR_RI = t(rs, "NR_RI");
    o.NR_OCC = t(rs, "NR_OCC");
    o.OCC = t(rs, "OCC");
    o.LSTR = t(rs, "LSTR");
    o.CP_IBM = t(rs, "CP_IBM");
    o.PS_IBM = t(rs, "PS_IBM");
    o.SPGIBM = t(rs, "SPGIBM");
    o.SI_IBM = t(rs, "SI_IBM");
    o.DT_PVEM = textoData(rs["DT_PVEM"]);
    return o;
}

std::optional<OsCtrlepf> LER_OS_CTRLEPF(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_CTRLEPF(NR_OS);
    if (rs.eof()) return std::nullopt;
    OsCtrlepf o;
    o.NR_CTRLEPF = t(rs, "NR_CTRLEPF");
    o.IDtCTRLEPF = t(rs, "IDtCTRLEPF");
    o.TIPO_CTRLEPF = t(rs, "TIPO_CTRLEPF");
    o.cCSF = t(rs, "cCSF");
    o.CONTA_SERFOR = t(rs, "CONTA_SERFOR");
    o.SPS = t(rs, "SPS");
    o.STATUS = t(rs, "STATUS");
    // CUS is tested but USUARIO_CTRLEPF is printed, and the separators stand the other way round
    // from etapa: "ANA - 02/03/2021-14:05:09".
    o.ETAPA = rs["DT_EM"].ehNulo() || rs["HR_EM"].ehNulo() || rs["CUS"].ehNulo()
                  ? QString()
                  : LINHA_ETAPA(rs["USUARIO_CTRLEPF"], rs["DT_EM"], rs["HR_EM"], QStringLiteral(" - "),
                                QStringLiteral("-"));
    return o;
}

// Two kinds of nothing: nullopt when the order has no row, an empty string when the row has no
// user name.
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
    o.NR_FISCAL = t(rs, "NR_FISCAL");
    o.RMX = t(rs, "RMX");
    // Each of the ten steps takes three columns of CARREGAR_OS_SAIDA, so a new step needs its
    // columns there first.
    o.ETAPA_RMX = etapaDe(rs, "RMX");
    o.ETAPA_RPP = etapaDe(rs, "RPP");
    o.ETAPA_EPP = etapaDe(rs, "EPP");
    o.ETAPA_LDP = etapaDe(rs, "LDP");
    o.ETAPA_SPRNF = etapaDe(rs, "SPRNF");
    o.ETAPA_ENF = etapaDe(rs, "ENF");
    o.ETAPA_RNF = etapaDe(rs, "RNF");
    o.ETAPA_LNF = etapaDe(rs, "LNF");
    o.ETAPA_CTRLS = etapaDe(rs, "CTRLS");
    o.ETAPA_ERM = etapaDe(rs, "ERM");
    // The number decides, and the date is added without a test of its own: 4711 of 02/03/2021
    // gives "4711 - 02/03/2021". Without a number the member keeps its initial value.
    if (!rs["NR_DF"].ehNulo()) o.NOTA_FISCAL = rs["NR_DF"].texto() + QStringLiteral(" - ") + textoData(rs["DT_DF"]);
    o.NR_CTRLS = t(rs, "NR_CTRLS");
    o.TIPO_CTRLS = t(rs, "TIPO_CTRLS");
    o.NR_ERM = t(rs, "NR_ERM");
    // Only the date is tested; a Null time adds an empty string after the separator.
    o.SAIDA = rs["DT_FIN"].ehNulo() ? QString() : textoData(rs["DT_FIN"]) + QStringLiteral(" - ") + hora(rs["HR_FIN"]);
    return o;
}

std::optional<OsDetalhe> LER_OS_DETALHE(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_DETALHE(NR_OS);
    if (rs.eof()) return std::nullopt;
    // Filled by position: the order must follow the members of OsDetalhe, and as the values share
    // one type a swap would still compile.
    return OsDetalhe{t(rs, "NR_OCC"), t(rs, "OCC"), t(rs, "ITEM"), t(rs, "SPGIBM"), t(rs, "PS_IBM"), t(rs, "LSTR")};
}

}  // namespace service::consulta
