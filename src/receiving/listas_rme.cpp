#include "listas_rme.h"

#include "codigos.h"

#include "exibicao_rmr.h"

#include "services/fluxo_processos.h"
#include "services/interno.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <map>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// A stamp of the list: "user - dd/mm/yyyy - hh:mm:ss" and the ending, when the step's user (or
// its code), date and time are all present; else nothing.
QString carimboLista(const Valor& presente, const Valor& nome, const Valor& data, const Valor& hora, const char* fim)
{
    if (presente.ehNulo() || data.ehNulo() || hora.ehNulo()) return {};
    return nome.texto() + QStringLiteral(" - ") + TEXTO_DATA(data) + QStringLiteral(" - ") + TEXTO_HORA(hora) +
           QLatin1String(fim);
}

}  // namespace

TiposDoProcessoRme TIPOS_DO_PROCESSO_RME(const QString& PRC, const QString& PSE)
{
    using plataforma::texto::umDe;
    // The transfer types a process lists: by the destination alone (the destination receipts) …
    const std::map<QString, const char*> RECEBIMENTOS{{PSE_CTRLP_RECEBER, "CTRLP"},
                                                      {PSE_EXPEDICAO_RECEBER, "EXPEDIÇÃO"},
                                                      {PSE_ESTOQUE_RECEBER, "ESTOQUE"},
                                                      {PSE_LABORATORIO_RECEBER, "LABORATORIO"},
                                                      {PSE_FERRAMENTARIA_RECEBER, "FERRAMENTARIA"},
                                                      {PSE_CTRLQ_RECEBER, "CTRLE QUALIDADE"}};
    // … or by the sending department's flag and the destination (the sends).
    struct Envio {
        const char* flag;
        const char* destino;
    };
    const std::map<std::pair<QString, QString>, Envio> ENVIOS{
        {{PRC_RME_CTRLP, PSE_CTRLP_ENVIAR_EXPEDICAO}, {"CTRLP", "EXPEDICAO"}},
        {{PRC_RME_CTRLP, PSE_CTRLP_ENVIAR_ESTOQUE}, {"CTRLP", "ESTOQUE"}},
        {{PRC_RME_CTRLP, PSE_CTRLP_ENVIAR_LABORATORIO}, {"CTRLP", "LABORATORIO"}},
        {{PRC_RME_CTRLP, PSE_CTRLP_ENVIAR_CTRLQ}, {"CTRLP", "CTRLE QUALIDADE"}},
        {{PRC_RME_CTRLP, PSE_CTRLP_ENVIAR_FERRAMENTARIA}, {"CTRLP", "FERRAMENTARIA"}},
        {{PRC_RME_EXPEDICAO, PSE_EXPEDICAO_ENVIAR_CTRLP}, {"EXP", "CTRLP"}},
        {{PRC_RME_EXPEDICAO, PSE_EXPEDICAO_ENVIAR_CTRLQ}, {"EXP", "CTRLE QUALIDADE"}},
        {{PRC_RME_ESTOQUE, PSE_ESTOQUE_ENVIAR_LABORATORIO}, {"ESTQ", "LABORATORIO"}},
        {{PRC_RME_ESTOQUE, PSE_ESTOQUE_ENVIAR_CTRLQ}, {"ESTQ", "CTRLE QUALIDADE"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_CTRLP}, {"CTRLQ", "CTRLP"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_ESTOQUE}, {"CTRLQ", "ESTOQUE"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ATUALIZAR_ESTOQUE}, {"CTRLQ", "LABORATORIO"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE}, {"CTRLQ", "ESTOQUE"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_EXPEDICAO}, {"CTRLQ", "EXPEDIÇÃO"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_LABORATORIO}, {"CTRLQ", "LABORATORIO"}},
        {{PRC_RME_CTRLQ, PSE_CTRLQ_ENVIAR_FERRAMENTARIA}, {"CTRLQ", "FERRAMENTARIA"}},
        {{PRC_RME_LABORATORIO, PSE_LABORATORIO_ENVIAR_CTRLP}, {"LABO", "CTRLP"}},
        {{PRC_RME_LABORATORIO, PSE_LABORATORIO_ENVIAR_CTRLQ}, {"LABO", "CTRLE QUALIDADE"}},
        {{PRC_RME_LABORATORIO, PSE_LABORATORIO_ENVIAR_ESTOQUE}, {"LABO", "ESTOQUE"}},
        {{PRC_RME_LABORATORIO, PSE_LABORATORIO_ENVIAR_FERRAMENTARIA}, {"LABO", "FERRAMENTARIA"}},
        {{PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_ENVIAR_LABORATORIO}, {"FERT", "LABORATORIO"}},
        {{PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_ENVIAR_CTRLP}, {"FERT", "CTRLP"}},
        {{PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_ENVIAR_CTRLQ}, {"FERT", "CTRLE QUALIDADE"}},
        {{PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_ENVIAR_ESTOQUE}, {"FERT", "ESTOQUE"}}};
    if (const auto r = RECEBIMENTOS.find(PSE); r != RECEBIMENTOS.end()) return {{}, QString::fromUtf8(r->second), {}};
    if (const auto e = ENVIOS.find({PRC, PSE}); e != ENVIOS.end())
        return {QLatin1String(e->second.flag), QString::fromUtf8(e->second.destino), {}};
    if (PRC == QLatin1String(PRC_RME_EMBALAGEM) &&
        umDe(PSE, {PSE_EMBALAGEM_RECEBER, PSE_EMBALAGEM_LIBERAR_EXPEDICAO, PSE_EMBALAGEM_INFORMAR_VOLUMES}))
        return {{}, {}, QStringLiteral("EMBALAGEM")};
    return {};
}

std::optional<long long> STATUS_LISTA_RME(const QString& PRC, const QString& PSE)
{
    const auto numero = plataforma::regras::inteiro(PSE);
    if (PRC == QLatin1String("97601")) {
        if (numero == 206) return 350;
        if (numero == 212) return 349;
        return std::nullopt;
    }
    if (PRC == QLatin1String("97602")) {
        if (numero == 213) return 451;
        if (numero == 214 || numero == 215) return 497;
        if (numero == 216) return 498;
        return std::nullopt;
    }
    static const std::map<std::pair<QString, QString>, long long> POR_TEXTO{
        {{"97604", "799"}, 125},  {{"97604", "801"}, 125}, {{"97604", "221"}, 144},
        {{"97605", "5950"}, 439}, {{"97606", "225"}, 289}, {{"97606", "230"}, 288}};
    const auto s = POR_TEXTO.find({PRC, PSE});
    return s == POR_TEXTO.end() ? std::nullopt : std::optional<long long>(s->second);
}

ListaRme LISTAR_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    Parametros valores;
    QString sql = QStringLiteral(
        "SELECT A.RME, A.QTDE, A.DT_EM, A.HR_EM, B.CF_RPP, B.DT_RPP, B.HR_RPP, B.CF_EPP, B.DT_EPP, B.HR_EPP, "
        "C.TIPO_ENTREGA, E1.ORIGEM_PSS, E2.PASSAGEM_PSS, E3.DESTINO_PSS, F.TIPO_RME, "
        "U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP "
        "FROM DEREC_RME A "
        "LEFT JOIN DEREC_RME_POSICAO B ON B.RME = A.RME "
        "LEFT JOIN ztr_protocolo_envio_tipoentrega C ON C.IDtENTREGA = B.IDtEntrega "
        "LEFT JOIN ztr_protocolo_idtipo E ON E.IDtPSS = A.IDtPSS "
        "LEFT JOIN ztr_protocolo_origem E1 ON E1.oPSS = E.oPSS "
        "LEFT JOIN ztr_protocolo_passagem E2 ON E2.psPSS = E.psPSS "
        "LEFT JOIN ztr_protocolo_destino E3 ON E3.dPSS = E.dPSS "
        "LEFT JOIN DEREC_RME_IDTIPO F ON F.IDtRME = A.IDtRME "
        "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = B.CF_EVP "
        "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = B.CF_RPP "
        "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = B.CF_EPP "
        "WHERE A.SIT_REG = 'E'");
    if (const auto sps = STATUS_LISTA_RME(PRC, PSE)) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.push_back(*sps);
    }
    if (!IDtRME.isEmpty()) {
        sql += QStringLiteral(" AND A.IDtRME = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(IDtRME));
    }
    // one row per transfer: of several position rows the live one with the send first
    sql += QStringLiteral(" ORDER BY A.RME, (B.SIT_REG = 'E') DESC");
    ListaRme lista;
    QString anterior;
    for (Recordset rs = services::consultarMeridano(sql, valores); !rs.eof(); rs.moveNext()) {
        const QString rme = rs["RME"].texto();
        if (rme == anterior) continue;
        anterior = rme;
        const Valor& qtde = rs["QTDE"];
        if (!qtde.ehNulo()) lista.total = lista.total + qtde.decimal();
        lista.linhas.push_back({rme, rs["TIPO_RME"].texto(), rs["ORIGEM_PSS"].texto(), rs["PASSAGEM_PSS"].texto(),
                                qtde.ehNulo() ? QStringLiteral("0") : qtde.texto(), rs["TIPO_ENTREGA"].texto(),
                                rs["DESTINO_PSS"].texto(),
                                carimboLista(rs["USUARIO_EVP"], rs["USUARIO_EVP"], rs["DT_EM"], rs["HR_EM"], ""),
                                carimboLista(rs["CF_RPP"], rs["USUARIO_RPP"], rs["DT_RPP"], rs["HR_RPP"], " - "),
                                carimboLista(rs["CF_EPP"], rs["USUARIO_EPP"], rs["DT_EPP"], rs["HR_EPP"], " - ")});
    }
    return lista;
}

std::vector<QStringList> LISTAR_ITENS_RME(long long RME)
{
    std::vector<QStringList> linhas;
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT A.ITEM, COALESCE(A.CODPROD, O.CODPROD) AS CODPROD, P.CODIGO, P.NOME_PRODUTO, "
                            "A.PN_CLIENTE, A.QTDE, "
                            "A.CTRL, A.NR_CTRL, COALESCE(A.SERIE_PECA, O.SERIE_PECA) AS SERIE_PECA, "
                            "COALESCE(A.CTRL_INTERNO, O.CTRL_INTERNO) AS CTRL_INTERNO, A.SERIAL_CLIENTE, A.QTD_VOL, "
                            "A.cSetor, A.SIT_ITEM, "
                            "A.NR_DF, T.TIPO_RS, R.RAZAO_SOCIAL, A.CCSP, A.SPS "
                            "FROM DEREC_RME_RELDADOS A "
                            // a service order's row may carry the order alone: its product and numbers are the order's
                            "LEFT JOIN OS O ON A.CTRL = 'OS' AND O.NR_OS = A.NR_CTRL "
                            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = COALESCE(A.CODPROD, O.CODPROD) "
                            "LEFT JOIN sis_rs_idtipo T ON T.IDtRS = A.IDtRS "
                            "LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS "
                            "WHERE A.SIT_REG = 'E' AND A.RME = ? ORDER BY A.ITEM"),
             {RME});
         !rs.eof(); rs.moveNext()) {
        QStringList celulas;
        for (int c = 0; c < rs.colunas().size(); ++c) celulas << rs.campo(c).texto();
        linhas.push_back(celulas);
    }
    return linhas;
}

std::vector<QStringList> LISTAR_FLUXO_TRABALHO_RME()
{
    return services::LISTAR_FLUXO_PROCESSOS(430, 452);
}

}  // namespace receiving
