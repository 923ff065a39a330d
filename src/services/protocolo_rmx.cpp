/*
 * Decides whether a step may be applied to a shipment protocol, checks that documents exist, and
 * stages the row that identifies a billing in progress. The step gate loads the protocol once into
 * a small record, passes it through an ageing check against the oldest waiting protocol, then
 * through a rule per step; the first refusal found is the one shown. Both stages read through the
 * shared connection that the gate keeps open until it returns. The existence checks share one
 * parameterised query helper and the same not-found message. Only the staging function at the end
 * issues an insert here.
 */
#include "protocolo_rmx.h"

#include "services/meridano.h"

#include "interno.h"
#include "portoes.h"
#include "passos_posteriores.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;

namespace {

// The header of a live protocol with its creator, position, kinds, type and status texts.
const QString CONSULTA_RMX = QStringLiteral(
    "SELECT H.RMX, H.IDtRMX, H.IDtPSS, H.QTD_I, H.QTD_TotI, H.DT_EM, H.HR_EM, H.CUS, H.SPS, H.SIT_REG, "
    "U.NOME AS USUARIO, P.IDtENVIO, P.IDtENTREGA, E.TIPO_ENVIO, TE.TIPO_ENTREGA, "
    "P.DT_EVP, P.HR_EVP, P.CF_EVP, P.OBS_EVP, P.DT_RPP, P.HR_RPP, P.CF_RPP, P.OBS_RPP, "
    "P.DT_EPP, P.HR_EPP, P.CF_EPP, P.OBS_EPP, P.DT_LDP, P.HR_LDP, P.CF_LDP, P.OBS_LDP, "
    "U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EPP, T.TIPO_RMX, Z.STATUS "
    "FROM DEREC_RMX H "
    "LEFT JOIN sis_srs_usuario U ON U.CUS = H.CUS "
    "LEFT JOIN derec_rmx_posicao P ON P.RMX = H.RMX "
    "LEFT JOIN ztr_protocolo_envio E ON E.IDtENVIO = P.IDtENVIO "
    "LEFT JOIN ztr_protocolo_envio_tipoentrega TE ON TE.IDtENTREGA = P.IDtENTREGA "
    "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = P.CF_EVP "
    "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = P.CF_RPP "
    "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = P.CF_EPP "
    "LEFT JOIN DEREC_RMX_IDTIPO T ON T.IDtRMX = H.IDtRMX "
    "LEFT JOIN ztr_status Z ON Z.SPS = H.SPS "
    "WHERE H.SIT_REG = 'E' AND H.RMX = ? "
    "ORDER BY (P.SIT_REG = 'E') DESC LIMIT 1");

// The columns of the header query that the ageing check and the step rules need, held apart from
// the recordset so that the helpers do not depend on column names.
struct Rmx {
    long long rmx = 0;
    // The rules compare sps, the status code; status is only its text for messages. That text
    // comes through a left join, so it can be empty while the code is set.
    Valor tipo, sps, dtEm, status;
};

// A null value is in no list, and fora does not count it as outside one either. So !em(v, lista)
// and fora(v, lista) differ for null, and swapping one for the other changes which protocols pass.
bool em(const Valor& v, std::initializer_list<long long> lista)
{
    return !v.ehNulo() && std::find(lista.begin(), lista.end(), v.inteiro()) != lista.end();
}
// A value outside the list (an empty one is never outside).
bool fora(const Valor& v, std::initializer_list<long long> lista)
{
    return !v.ehNulo() && !em(v, lista);
}
// Strictly greater: with n = 600, a status of 600 passes and 601 is refused. Null is never above.
bool acima(const Valor& v, long long n)
{
    return !v.ehNulo() && v.inteiro() > n;
}

// A refusal found by a check, carried back to the gate, which alone shows it. An empty optional of
// this type means the step may go on.
struct Recusa {
    QString texto;
    // Number from which the gate builds the message title. The type refusals of 9236 and 9665
    // replace it with 999.
    QString numero = QStringLiteral("176");
};

// Ageing of the send and receive steps: the status their pending protocols wait in, and the
// three texts of the message around the day count and the oldest protocol's number.
struct Envelhecimento {
    long long status;
    const char* inicio;
    const char* meio;
    const char* fim;
};
// Only the steps listed here age; for any other code the empty result makes the gate skip the
// waiting-protocol query altogether.
std::optional<Envelhecimento> envelhecimento(long long pse)
{
    switch (pse) {
        case 1226:
            return Envelhecimento{470, "POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA ",
                                  " DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - RMX  NR >>>> ",
                                  " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "};
        case 1227:
            return Envelhecimento{474, "POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA ",
                                  " DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO - RMX  NR >>>> ",
                                  " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "};
        case 1224:
            return Envelhecimento{501, "POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA ",
                                  " DIAS - POR FAVOR RECEBA PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> ",
                                  " LOGO APOS , O SISTEMA LIBERA OS DEMAIS "};
        case 1222:
            return Envelhecimento{
                480, "POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA ",
                " DIAS - POR FAVOR ENVIE PRIMEIRO ESTE RMX  NR >>>> ", " LOGO APOS, O SISTEMA LIBERA OS DEMAIS "};
    }
    return std::nullopt;
}

// The oldest protocol waiting in the step's status refuses when more than the day limit lies
// between its creation date and this protocol's (a date that is missing has no age).
std::optional<Recusa> pendentes(const Envelhecimento& e, const Rmx& rmx, long long limite)
{
    // Oldest means the lowest RMX number, not the earliest date. The search goes by status alone,
    // so the row found may be of any type and may be the very protocol being checked, which then
    // yields zero days.
    G_SQL = QStringLiteral("SELECT RMX, DT_EM FROM DEREC_RMX WHERE SIT_REG = 'E' AND SPS = ? ORDER BY RMX LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {e.status});
    if (rs.eof()) return std::nullopt;
    const QDate desde = rs["DT_EM"].data();
    const QDate data = rmx.dtEm.data();
    // A waiting protocol created today never holds back the others, whatever the date of the
    // protocol being checked.
    if (!desde.isValid() || desde == plataforma::regras::hoje() || !data.isValid()) return std::nullopt;
    // Positive when the checked protocol is the newer one. With a limit of 5, a waiting protocol
    // of 1 March and a checked one of 7 March give 6 days and a refusal; one of 6 March gives 5
    // and passes.
    const long long dias = desde.daysTo(data);
    if (dias <= limite) return std::nullopt;
    // The pieces are UTF-8 literals with accented letters, hence fromUtf8. For 6 days and protocol
    // 1500 the text reads "... HA 6 DIAS - ... NR >>>> 1500 ...".
    return Recusa{QString::fromUtf8(e.inicio) + QString::number(dias) + QString::fromUtf8(e.meio) + rs["RMX"].texto() +
                  QString::fromUtf8(e.fim)};
}

// Type and status rule of each step. Because the tests lean on fora, em and acima, a protocol with
// a null type or status is not refused by those tests.
std::optional<Recusa> regra(long long pse, const Rmx& r)
{
    const QString st = r.status.texto();
    const Recusa status{QStringLiteral("RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ") + st};
    const Recusa estoque{
        QStringLiteral(
            "RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS ") +
        st};
    const std::initializer_list<long long> estornaveis{510, 511, 470, 474, 475, 501, 502};
    // Within a case the order of the tests decides which message the user gets. A code without a
    // case reaches the end and is accepted, so a new step has no restriction until it is added
    // here.
    switch (pse) {
        case 1224:
        case 1225:
            if (fora(r.sps, {501})) return status;
            break;
        case 1226:
        case 1227:
            if (fora(r.tipo, {1, 3, 5})) return estoque;
            if (fora(r.sps, {pse == 1226 ? 470LL : 475LL})) return status;
            break;
        case 1788:
            if (fora(r.sps, {115}))
                return Recusa{QStringLiteral("RMX Não e Válido, Por Favor Verifique o Status >>> ") + st};
            break;
        case 9232:
            // This excludes one type and lets every other through, unlike the neighbouring cases,
            // which name the types they accept.
            if (em(r.tipo, {5})) return estoque;
            if (fora(r.sps, {502})) return status;
            break;
        case 9233:
            if (fora(r.tipo, {1})) return estoque;
            if (fora(r.sps, {470})) return status;
            // Asked only once type and status have passed; a later step found here refuses and its
            // text says what to undo.
            if (const auto p = posteriores::POSTERIOR_PROTOCOLO_RMX(r.rmx))
                return Recusa{posteriores::RECUSA_ESTORNO_RMX(r.rmx, *p)};
            break;
        case 1221:
            if (fora(r.sps, {473})) return status;
            break;
        case 1222:
            if (fora(r.sps, {480, 515})) return status;
            break;
        case 2860:
            if (fora(r.sps, {470, 485}))
                return Recusa{
                    QStringLiteral("RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS ") +
                    st};
            break;
        case 2861:
            if (fora(r.tipo, {5})) return Recusa{QStringLiteral("RMX NÃO E UM RMX DE ESTOQUE ")};
            if (acima(r.sps, 600)) return status;
            break;
        case 3381:
        case 3382:
            // Types 1 and 2 go on to the status test. Any other is sent to another system's form:
            // 5 to ESTOQUE, 3 to REMESSA, the rest, such as 4, to EMISSÃO.
            if (fora(r.tipo, {1, 2})) {
                const QString sistema = em(r.tipo, {5})   ? QStringLiteral("ESTOQUE ")
                                        : em(r.tipo, {3}) ? QStringLiteral("REMESSA ")
                                                          : QStringLiteral("EMISSÃO ");
                // the remittance's own reprint, where its menu offers it
                const QString caminho =
                    em(r.tipo, {3}) ? QStringLiteral("(") +
                                          posteriores::MANUTENCAO_DA_REMESSA_CTRLEPF(QStringLiteral("REIMPRIMIR"),
                                                                                     pse == 3381 ? 9663 : 9664) +
                                          QStringLiteral(")")
                                    : QString();
                return Recusa{QStringLiteral("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ") + sistema +
                              caminho};
            }
            if (acima(r.sps, 600)) return status;
            break;
        case 9236:
            // A wide first filter, narrowed further down. Status 480 is refused here at once; 474
            // passes, so that a later step can be named as the thing to undo, and is refused by
            // the last status test if none is found.
            if (fora(r.sps, estornaveis)) return status;
            if (em(r.tipo, {3}))
                return Recusa{
                    QStringLiteral("Processo de Estorno Invalido,Utilize o Processo de ESTORNO DO CTREPF,Pois Este RMX "
                                   "Trata de CTRLEPF "),
                    QStringLiteral("999")};
            // what packing, the expedition or the fiscal program did since is undone first; and
            // the statuses they write (474, 475, 502, 510, 511) are theirs, not the shipment's
            if (const auto p = posteriores::POSTERIOR_PROTOCOLO_RMX(r.rmx))
                return Recusa{posteriores::RECUSA_ESTORNO_RMX(r.rmx, *p)};
            if (fora(r.sps, {470, 501})) return status;
            break;
        case 9665:
            if (fora(r.sps, estornaveis)) return status;
            if (fora(r.tipo, {3}))
                return Recusa{
                    QStringLiteral(
                        "Processo de Estorno Invalido,Utilize Outro Processo de ESTORNO ,Pois Este RMX Não se "
                        "Trata de CTRLEPF "),
                    QStringLiteral("999")};
            break;
        case 9663:
        case 9664:
            if (fora(r.tipo, {3}))
                return Recusa{
                    QStringLiteral("PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX "
                                   "DO SISTEMA DE ESTOQUE ")};
            if (acima(r.sps, 600)) return status;
            break;
        case 9850:
            if (fora(r.sps, {478})) return status;
            break;
    }
    return std::nullopt;
}

// A live document (by the condition on its record state) with that key; otherwise the message.
bool existe(const QString& tabela, const QString& chave, const QString& vivo, long long numero,
            const QString& documento)
{
    // For the RMX check this gives, names aside, SELECT RMX FROM DEREC_RMX WHERE SIT_REG = 'E' AND
    // RMX = ?. The number is bound, but the condition enters as raw SQL, so callers must pass
    // fixed text only.
    const QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE %3 AND %2 = ? LIMIT 1")
                            .arg(plataforma::db::identificador(tabela), plataforma::db::identificador(chave), vivo);
    if (!services::consultarMeridano(sql, {numero}).eof()) return true;
    ui::mensagem(portoes::naoLocalizado(documento), ui::INFORMACAO);
    return false;
}

}  // namespace

bool VALIDAR_RMX_PROCESSO(long long PSE, long long RMX)
{
    const long long limite = core::BUSCAR_CONFIGURACAO_NUMERO(QStringLiteral("confmrd_derec"),
                                                              QStringLiteral("DIAS_RMX"), core::SESSAO().crss());
    // Must stay in scope to the end of the function, since the ageing query also runs on
    // G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = CONSULTA_RMX;
    // The joined position table may hold several rows for one protocol; the ordering prefers a
    // live one and the limit keeps one. The fields the rules use come from the header and its
    // status, so they do not depend on that choice.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RMX});
    // A protocol whose record state is not 'E' also gives no row, so it is reported as not found.
    if (rs.eof()) {
        ui::mensagem(portoes::naoLocalizado(QStringLiteral("RMX")), ui::INFORMACAO);
        return false;
    }
    const Rmx rmx{RMX, rs["IDtRMX"], rs["SPS"], rs["DT_EM"], rs["STATUS"]};

    std::optional<Recusa> recusa;
    // Ageing comes first, so a protocol that fails both checks gets the ageing message and the
    // step rule is not run.
    if (const auto e = envelhecimento(PSE)) recusa = pendentes(*e, rmx, limite);
    if (!recusa) recusa = regra(PSE, rmx);
    if (!recusa) return true;
    ui::mensagem(recusa->texto, ui::INFORMACAO, portoes::tituloErro(recusa->numero));
    return false;
}

bool VERIFICAR_EXISTENCIA_RMX(long long RMX)
{
    return existe(QStringLiteral("DEREC_RMX"), QStringLiteral("RMX"), QStringLiteral("SIT_REG = 'E'"), RMX,
                  QStringLiteral("RMX"));
}

bool VERIFICAR_EXISTENCIA_RMT(long long NR_RMT)
{
    return existe(QStringLiteral("OS_CTRLEPF_RMT"), QStringLiteral("NR_RMT"), QStringLiteral("SIT_REG = 'E'"), NR_RMT,
                  QStringLiteral("RMT"));
}

bool VERIFICAR_EXISTENCIA_ENVIO(long long NR_ENVIO)
{
    return existe(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), QStringLiteral("SIT_REG = 'E'"),
                  NR_ENVIO, QStringLiteral("ENVIO"));
}

bool VERIFICAR_EXISTENCIA_CTRLEPF(long long NR_CTRLEPF)
{
    // Any record state except 'X' counts as live here, where the other checks demand 'E'. A null
    // state matches neither condition in SQL.
    return existe(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF"), QStringLiteral("SIT_REG <> 'X'"),
                  NR_CTRLEPF, QStringLiteral("CTRLEPF"));
}

long long GRAVAR_ID_RMX_TEMP(long long nLOG, long long nLOGRMX, long long cCUMRD, long long IDtRS, long long CRS,
                             long long CUS, long long NR_DF, const QString& DATA_DF)
{
    // The clock is read once, so the date and the time stored belong to the same instant even
    // around midnight.
    const QDateTime agora = plataforma::sistema::agora();
    // An empty text or an impossible day such as 31/02/2024 gives an invalid date, which is bound
    // as null below.
    const QDate dataDf = QDate::fromString(DATA_DF.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Values bind by position, and the column order differs from the parameter order: the document
    // number and date come before CUS. Change the columns and the value list together.
    const long long id = services::inserirMeridano(
        QStringLiteral("INSERT INTO zxtemp_rmx_id (nLOG, nLOGRMX, cCUMRD, IDtRS, crs, NR_DF, DT_DF, CUS, DT_EM, HR_EM, "
                       "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {nLOG, nLOGRMX, cCUMRD, IDtRS, CRS, NR_DF, dataDf.isValid() ? Valor(dataDf) : Valor(), CUS,
         agora.date().toString(QStringLiteral("yyyy-MM-dd")), agora.time().toString(QStringLiteral("HH:mm:ss"))});
    if (id <= 0) throw plataforma::ErroExecucao(5, "the work identifier row got no key");
    return id;
}

}  // namespace services
