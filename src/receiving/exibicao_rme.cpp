/*
 * Reads one live transfer by its number and turns the row into display texts. LER_DADOS_RME opens
 * the connection, runs CONSULTA and fills a DadosRme: codes go through CODIGO_E_TEXTO, step stamps
 * through carimbo, and a second query fetches the first item's situation when the type is 1. The
 * rules for Null codes and the date formats sit in helpers defined in exibicao_rmr.cpp, so a
 * change there shows on this screen too. Both queries pass their text through the global G_SQL,
 * which is overwritten just before each run.
 */
#include "exibicao_rme.h"
#include "legendas_registro.h"

#include "services/interno.h"

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/regras.h"

namespace receiving {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// The position row B is joined on RME alone, so a transfer without one still answers, with its
// step columns Null. The live test on B stands in ORDER BY for the same reason: in WHERE it would
// drop a transfer that has no live position. The user table is joined six times because the issuer
// and five steps each carry their own user code.
const QString CONSULTA = QStringLiteral(
    "SELECT A.RME, A.IDtRME, A.OBSERVACAO, A.QTDE, A.IDtPSS, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A.RSTR_RI, A.RSTR_VEN, "
    "A.GAR, A.SIT_REG, B.IDtEntrega, B.IDtENVIO, B.nEnvio, B.dPSS, B.cDepto, B.cSETOR, "
    "B.CF_EVP, B.DT_EVP, B.HR_EVP, B.OBS_EVP, B.CF_RPP, B.DT_RPP, B.HR_RPP, B.OBS_RPP, B.SIT_RPP, "
    "B.CF_EPP, B.DT_EPP, B.HR_EPP, B.OBS_EPP, B.CF_LDP, B.DT_LDP, B.HR_LDP, B.OBS_LDP, B.SIT_LDP, "
    "B.CF_RNCP, B.DT_RNCP, B.HR_RNCP, B.OBS_RNCP, B.SIT_LNCP, B.sRNCP, B.DT_LNCP, "
    "C.TIPO_ENTREGA, D.TIPO_ENVIO, E.TIPO_RME, P.TIPO_PROTOCOLO, P.oPSS, G.DESTINO_PSS, E1.NOME_DEPTO, "
    "E2.NOME_SETOR, E3.POSICAO_RPP, E4.POSICAO_LDP, E5.POSICAO_PSS_LNCP, E6.RECUSA, U.NOME, "
    "U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP, U4.NOME AS USUARIO_LDP, "
    "U5.NOME AS USUARIO_RNCP, Z.STATUS "
    "FROM DEREC_RME AS A "
    "LEFT JOIN derec_rme_posicao B ON A.RME = B.RME "
    "LEFT JOIN ztr_protocolo_envio_tipoentrega C ON C.IDtENTREGA = B.IDtEntrega "
    "LEFT JOIN ztr_protocolo_envio D ON D.IDtENVIO = B.IDtENVIO "
    "LEFT JOIN derec_rme_idtipo E ON E.IDtRME = A.IDtRME "
    "LEFT JOIN ztr_protocolo_idtipo P ON P.IDtPSS = A.IDtPSS "
    "LEFT JOIN ztr_protocolo_destino G ON G.dPSS = B.dPSS "
    "LEFT JOIN sis_rs_empresa_diretoria_depto E1 ON E1.cDepto = B.cDepto "
    "LEFT JOIN sis_rs_empresa_diretoria_depto_setor E2 ON E2.cSetor = B.cSetor "
    "LEFT JOIN ztr_protocolo_passagem_posicao E3 ON E3.SIT_RPP = B.SIT_RPP "
    "LEFT JOIN ztr_protocolo_destino_posicao E4 ON E4.SIT_LDP = B.SIT_LDP "
    "LEFT JOIN ztr_protocolo_posicao_lncp E5 ON E5.SIT_LNCP = B.SIT_LNCP "
    "LEFT JOIN ztr_protocolo_motivo_recusa E6 ON E6.sRNCP = B.sRNCP "
    "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
    "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = B.CF_EVP "
    "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = B.CF_RPP "
    "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = B.CF_EPP "
    "LEFT JOIN sis_srs_usuario U4 ON U4.CUS = B.CF_LDP "
    "LEFT JOIN sis_srs_usuario U5 ON U5.CUS = B.CF_RNCP "
    "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E' AND A.RME = ? ORDER BY (B.SIT_REG = 'E') DESC LIMIT 1");

// Takes column names of CONSULTA, not values. The name is tested first, so a step whose user code
// finds no user shows an empty stamp even when its date is stored.
QString carimbo(const Recordset& rs, const char* nome, const char* data, const char* hora)
{
    return LEGENDA_NOME_DATA_HORA(rs[nome], rs[data], rs[hora], QStringLiteral(" - "));
}

// The situation of the first item (by item number) of the transfer: the item's own, or where the
// item was stored without one (a new transfer's items are), its unit's.
QString situacaoPrimeiroItem(long long RME)
{
    // OS is joined just for rows whose CTRL is 'OS'; with another control kind an item without its
    // own situation has nothing to fall back on.
    G_SQL = QStringLiteral(
        "SELECT COALESCE(A.SIT_ITEM, O.SIT_ITEM) AS SIT_ITEM FROM DEREC_RME_RELDADOS A "
        "LEFT JOIN OS O ON A.CTRL = 'OS' AND O.NR_OS = A.NR_CTRL WHERE A.RME = ? ORDER BY A.ITEM LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RME});
    return rs.eof() ? QString() : rs["SIT_ITEM"].texto();
}

}  // namespace

DadosRme LER_DADOS_RME(long long RME, bool recusa)
{
    // Declared before the recordset and so destroyed after it. situacaoPrimeiroItem opens no
    // connection of its own and relies on this one.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = CONSULTA;
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RME});
    DadosRme d;
    // The caller must test encontrada, since here the other fields keep their initial empty
    // values.
    if (rs.eof()) return d;
    d.encontrada = true;
    const auto codigo = [&rs](const char* campo, const char* campoTexto, QString& c, QString& t) {
        CODIGO_E_TEXTO(rs, campo, campoTexto, c, t);
    };
    d.RME = rs["RME"].texto();
    codigo("IDtRME", "TIPO_RME", d.IDtRME, d.TIPO_RME);
    codigo("IDtPSS", "TIPO_PROTOCOLO", d.IDtPSS, d.TIPO_PROTOCOLO);
    d.oPSS = rs["oPSS"].texto();
    d.RSTR_RI = rs["RSTR_RI"].texto();
    d.RSTR_VEN = rs["RSTR_VEN"].texto();
    d.GAR = rs["GAR"].texto();
    d.FC_EM = carimbo(rs, "NOME", "DT_EM", "HR_EM");
    d.FC_EVP = carimbo(rs, "USUARIO_EVP", "DT_EVP", "HR_EVP");
    d.nENVIO = rs["nEnvio"].texto();
    codigo("IDtEntrega", "TIPO_ENTREGA", d.IDtENTREGA, d.TIPO_ENTREGA);
    codigo("IDtENVIO", "TIPO_ENVIO", d.IDtENVIO, d.TIPO_ENVIO);
    codigo("dPSS", "DESTINO_PSS", d.dPSS, d.DESTINO_PSS);
    codigo("cSETOR", "NOME_SETOR", d.cSetor, d.NOME_SETOR);
    codigo("cDepto", "NOME_DEPTO", d.cDepto, d.NOME_DEPTO);
    d.OBS_EVP = rs["OBS_EVP"].texto();
    // Skipping the block affects just these display fields; a refusal's date still counts for
    // RECEBIDA below.
    if (recusa) {
        d.FC_RNCP = carimbo(rs, "USUARIO_RNCP", "DT_RNCP", "HR_RNCP");
        codigo("SIT_LNCP", "POSICAO_PSS_LNCP", d.SIT_LNCP, d.POSICAO_PSS_LNCP);
        d.OBS_RNCP = rs["OBS_RNCP"].texto();
        codigo("sRNCP", "RECUSA", d.sRNCP, d.RECUSA);
    }
    d.FC_RPP = carimbo(rs, "USUARIO_RPP", "DT_RPP", "HR_RPP");
    codigo("SIT_RPP", "POSICAO_RPP", d.SIT_RPP, d.POSICAO_RPP);
    d.OBS_RPP = rs["OBS_RPP"].texto();
    d.FC_EPP = carimbo(rs, "USUARIO_EPP", "DT_EPP", "HR_EPP");
    d.OBS_EPP = rs["OBS_EPP"].texto();
    d.FC_LDP = carimbo(rs, "USUARIO_LDP", "DT_LDP", "HR_LDP");
    codigo("SIT_LDP", "POSICAO_LDP", d.SIT_LDP, d.POSICAO_LDP);
    d.OBS_LDP = rs["OBS_LDP"].texto();
    codigo("SPS", "STATUS", d.SPS, d.STATUS);
    // a step after the send stamped it: packing's receipt or volumes, the destination, a refusal or
    // the receipt of a refusal
    d.RECEBIDA = false;
    // The send's own date, DT_EVP, is left out on purpose: it would mark each sent transfer as
    // received. DT_LNCP is selected for this test alone.
    for (const char* data : {"DT_RPP", "DT_EPP", "DT_LDP", "DT_RNCP", "DT_LNCP"})
        if (!rs[data].ehNulo()) d.RECEBIDA = true;
    // Uses the type already stored in d, so it must come after the IDtRME code is read.
    d.SIT_ITEM = plataforma::regras::inteiro(d.IDtRME) == 1 ? situacaoPrimeiroItem(RME) : QString();
    return d;
}

}  // namespace receiving
