/*
 * Decides whether a process step may be applied to a transfer protocol, and finds the process that
 * takes on a unit in transfer. The gate reads one wide row of the protocol and hands it, with the
 * process number, to the status rules. A rule answers with nothing, which lets the step go on, or
 * with a refusal record, which the end of the gate shows as one message. For some processes the
 * oldest waiting protocol is also compared with the one asked for, driven by a table of queries
 * and texts. These rules query through the shared connection and G_SQL, so they must run while the
 * gate holds that connection open.
 */
#include "transferencia_rme.h"

#include "interno.h"
#include "meridano.h"
#include "portoes.h"

#include "core/acesso.h"
#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;

namespace {

// The active protocol with its position record (the live one first), kinds, users and status.
const QString CONSULTA_RME = QStringLiteral(
    "SELECT H.RME, H.IDtRME, H.OBSERVACAO, H.QTDE, H.CUS, H.DT_EM, H.HR_EM, H.SPS, H.SIT_REG, "
    "H.CF_RRME, H.DT_RRME, H.HR_RRME, H.CF_LRME, H.DT_LRME, H.HR_LRME, H.CF_FRME, H.DT_FRME, H.HR_FRME, "
    "P.IDtEntrega, P.IDtENVIO, P.nEnvio, P.CF_EVP, P.DT_EVP, P.HR_EVP, P.OBS_EVP, P.CF_RPP, P.DT_RPP, P.HR_RPP, "
    "P.OBS_RPP, P.CF_EPP, P.DT_EPP, P.HR_EPP, P.OBS_EPP, P.CF_LDP, P.DT_LDP, P.HR_LDP, P.OBS_LDP, "
    "TE.TIPO_ENTREGA, E.TIPO_ENVIO, U1.NOME AS USUARIO_EVP, U2.NOME AS USUARIO_RPP, U3.NOME AS USUARIO_EEP, "
    "U4.NOME AS USUARIO_LDP, Z.STATUS "
    "FROM DEREC_RME H "
    "LEFT JOIN derec_rme_posicao P ON P.RME = H.RME "
    "LEFT JOIN ztr_protocolo_envio_tipoentrega TE ON TE.IDtENTREGA = P.IDtEntrega "
    "LEFT JOIN ztr_protocolo_envio E ON E.IDtENVIO = P.IDtENVIO "
    "LEFT JOIN sis_srs_usuario U1 ON U1.CUS = P.CF_EVP "
    "LEFT JOIN sis_srs_usuario U2 ON U2.CUS = P.CF_RPP "
    "LEFT JOIN sis_srs_usuario U3 ON U3.CUS = P.CF_EPP "
    "LEFT JOIN sis_srs_usuario U4 ON U4.CUS = P.CF_LDP "
    "LEFT JOIN ZTR_STATUS Z ON Z.SPS = H.SPS "
    "WHERE H.SIT_REG = 'E' AND H.RME = ? "
    "ORDER BY (P.SIT_REG = 'E') DESC LIMIT 1");

// A refusal kept as data: the rules fill it in and VALIDAR_RME_PROCESSO shows it. The defaults are
// the common case, an information box titled with error 999999, so a rule that gives a text alone
// gets those.
struct Recusa {
    QString texto;
    int estilo = ui::INFORMACAO;
    QString titulo = portoes::tituloErro(QStringLiteral("999999"));
    // True makes the gate set G_VER to "VER" after the message. When it is false G_VER is not
    // cleared but keeps whatever value it had before.
    bool ver = false;
};

// --- oldest-pending check, in its four forms

struct Forma {
    // Bound in this order to the placeholders of espera, so the number of values must match them:
    // two for the query with IN (?, ?), one for the others.
    std::vector<long long> status;
    QString espera;   // the waiting protocols (their number N and date P) at those statuses, ordered by number
    QString proprio;  // the checked protocol's own date
    bool porLimite;   // old: more than the day limit before today; otherwise: not of today
    // inicio and fim frame the number and date of the blocking protocol. Both are UTF-8 literals
    // and are decoded when the message is built.
    const char* inicio;
    const char* fim;
};

// Shared by the forwarding and the packing forms, which refuse with the same words although they
// watch different statuses.
const char* const LIBERACAO_EXPEDICAO =
    "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO PARA EXPEDIÇÃO ,LIBERE O MAIS "
    "ANTIGO "
    "RME  NR >> ";
// Closes the same two messages, after the date of the blocking protocol.
const char* const ENCAMINHAR = "  PARA PODER PROSSEGUIR ENCAMINHAR OS DEMAIS A EXPEDIÇÃO";

// Used by process 1, before its status rule. Both queries ask for a live protocol, and age is
// judged against the day limit.
const Forma LIBERACAO{
    {451},
    "SELECT RME AS N, DT_EM AS P FROM DEREC_RME WHERE SIT_REG = 'E' AND SPS = ? ORDER BY RME LIMIT 1",
    "SELECT DT_EM AS D FROM DEREC_RME WHERE SIT_REG = 'E' AND RME = ? LIMIT 1",
    true,
    "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RME NR >> ",
    "  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"};
// reversed protocols ('X') wait for nothing; packing forwards what it told the volumes of
const Forma ENCAMINHAMENTO{
    {497, 499},
    "SELECT RME AS N, DT_EM AS P FROM DEREC_RME WHERE SPS IN (?, ?) AND (SIT_REG IS NULL OR SIT_REG <> 'X') "
    "ORDER BY RME LIMIT 1",
    "SELECT DT_EM AS D FROM DEREC_RME WHERE RME = ? LIMIT 1",
    false,
    LIBERACAO_EXPEDICAO,
    ENCAMINHAR};
// Has the texts of ENCAMINHAMENTO but not its measure of age: here a protocol may wait as many
// days as the limit allows, while forwarding refuses as soon as the oldest one is not of today.
const Forma EMBALAGEM{
    {289},
    "SELECT RME AS N, DT_EM AS P FROM DEREC_RME WHERE SPS = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X') "
    "ORDER BY RME LIMIT 1",
    "SELECT DT_EM AS D FROM DEREC_RME WHERE RME = ? LIMIT 1",
    true,
    LIBERACAO_EXPEDICAO,
    ENCAMINHAR};
// Age counts from DT_LRME of the position record, not from the protocol's own DT_EM. The left join
// keeps a protocol that has no position row: if it has the lowest number it comes back with a null
// date, and maisAntigo then blocks nobody.
const Forma RECEBIMENTO{
    {500},
    "SELECT H.RME AS N, P.DT_LRME AS P FROM DEREC_RME H LEFT JOIN DEREC_RME_POSICAO P ON P.RME = H.RME "
    "WHERE H.SIT_REG = 'E' AND H.SPS = ? ORDER BY H.RME, (P.SIT_REG = 'E') DESC LIMIT 1",
    "SELECT DT_LRME AS D FROM DEREC_RME_POSICAO WHERE SIT_REG = 'E' AND RME = ? LIMIT 1",
    false,
    "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO O RECEBIMENTO DA EXPEDIÇÃO ,LIBERE O MAIS "
    "ANTIGO "
    "RME  NR >> ",
    "  PARA PODER PROSSEGUIR RECEBENDO OS DEMAIS"};

// The oldest protocol waiting in the form's status blocks the protocols of other days when it
// is old; a waiting protocol without a date has no age.
std::optional<Recusa> maisAntigo(const Forma& f, long long rme, long long limite)
{
    // G_SQL is overwritten here and again below, so a caller cannot count on finding its own
    // statement there afterwards.
    G_SQL = f.espera;
    const Recordset espera = G_CONEXAO.consultar(G_SQL, plataforma::Parametros(f.status.begin(), f.status.end()));
    if (espera.eof()) return std::nullopt;
    // The lowest-numbered waiting protocol alone is judged, by its own date; the dates of the
    // others waiting behind it are not looked at.
    const QDate p = espera["P"].data();
    if (!p.isValid()) return std::nullopt;
    const QDate hoje = plataforma::regras::hoje();
    // With a limit of 2 and today the 10th, a protocol of the 8th gives 2, which is not above the
    // limit, and one of the 7th gives 3 and is old. In the forms without a limit a date other than
    // today's is old, a future one included.
    const bool antigo = f.porLimite ? p.daysTo(hoje) > limite : p != hoje;
    if (!antigo) return std::nullopt;
    G_SQL = f.proprio;
    const Recordset proprio = G_CONEXAO.consultar(G_SQL, {rme});
    const QDate d = proprio.eof() ? QDate() : proprio["D"].data();
    // A protocol of the same date as the blocker passes, which is also what lets the blocker
    // itself be handled. One without a row or a date passes too, since there is nothing to
    // compare.
    if (!d.isValid() || d == p) return std::nullopt;
    // For protocol 812 of 7 December 2026 the middle of the text reads "812 EMISSAO 07/12/2026".
    // Style, title and ver keep their defaults.
    return Recusa{QString::fromUtf8(f.inicio) + espera["N"].texto() + QStringLiteral(" EMISSAO ") +
                  p.toString(QStringLiteral("dd/MM/yyyy")) + QString::fromUtf8(f.fim)};
}

// --- the process rules

struct Rme {
    // Holds the single row of CONSULTA_RME. The readings below expect to stand on that row, so the
    // gate tests eof before it calls a rule.
    Recordset rs;
    Valor sps() const { return rs["SPS"]; }
    QString status() const { return rs["STATUS"].texto(); }
    // A null status is in no list; it is tested first so that it is not compared as a number.
    bool em(std::initializer_list<long long> lista) const
    {
        const Valor s = sps();
        return !s.ehNulo() && std::find(lista.begin(), lista.end(), s.inteiro()) != lista.end();
    }
    // A step stamp: the user's name (empty when the stamp has none), the date and the time.
    QString carimbo(const char* usuario, const char* data, const char* hora, const char* rotuloHora) const
    {
        // Despite the parameter's name the column holds a user code. The name is looked up
        // separately, and the lookup is skipped when the code is null.
        const Valor cus = rs[usuario];
        const QString nome = cus.ehNulo() ? QString() : core::BUSCAR_NOME_USUARIO(cus.inteiro());
        return nome + QStringLiteral("  DATA -> ") + portoes::textoData(rs[data]) + QString::fromUtf8(rotuloHora) +
               rs[hora].texto();
    }
};

// Shown as it stands for statuses 32 and 358 under processes 213 and 1; the status description is
// not appended.
const QString RECUSADO_EMBALAGEM = QStringLiteral(
    "ESTE RME FOI RECUSADO PELA EMBALAGEM ,ESTA CANCELADO NO SISTEMA,POR FAVOR VERIFIQUE O STATUS DO RME -");
// Ends in an arrow because its users append the status description. Processes 213, 214 and 1 show
// it for statuses 463 to 465.
const QString VOLUME_PENDENTE = QStringLiteral(
    "ESTE RME AGURADA INFORMAR VOLUME -EMBALAGEM - AGUARDA INFORMAR A QTDE VOLUME , FAVOR VERIFICAR O SEU STATUS >> ");
const QString AGUARDA_EMBALAGEM = QStringLiteral(
    "RME AGUARDA RECEBIMENTO POR PARTE DA EMBALAGEM -FAVOR AGUARDAR OS PROCEDIMENTOS DE EMBALAGEM PARA DEPOIS RECEBER "
    "NA "
    "EXPEDIÇÃO -  , FAVOR VERIFICAR O SEU STATUS >> ");
const QString NAO_CONFORME = QStringLiteral("RME NÃO CONFORME - PROCESSO JA ENCERRADO");
const QString JA_ENCERRADO = QStringLiteral("RME JA ENCERRADO");
// Starts with a comma because it is joined to a sentence already begun, and is followed by the
// status description.
const QString VERIFIQUE_STATUS = QStringLiteral(", FAVOR VERIFICAR O SEU STATUS >> ");

// Text for a protocol that packing has already received: the receipt stamp, the stage the caller
// names in situacao, then the status. Process 213 uses it for 499, and process 219 for 452 to 457
// and for 499.
QString recebidoEmbalagem(const Rme& r, const char* situacao)
{
    return QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI RECEBIDO PELA EMBALAGEM >> ") +
           r.carimbo("CF_RRME", "DT_RRME", "HR_RRME", " HORA DE RECEPÇÃO -> ") +
           QStringLiteral(" SITUAÇÃO DO RME  >> ") + QString::fromUtf8(situacao) + VERIFIQUE_STATUS + r.status();
}

// The one refusal of both packing processes, 9420 and 225. It sets ver, so the gate leaves G_VER
// at "VER" after the message.
Recusa embalagem(const Rme& r)
{
    return Recusa{
        QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ") +
            r.status(),
        ui::INFORMACAO, portoes::tituloErro(QStringLiteral("172")), true};
}

// Holds the status table of each process. The first line that matches decides, so the closing
// return of a case catches the statuses not named above it. The arguments rme and limite serve the
// branches that go on to maisAntigo.
std::optional<Recusa> regra(long long pse, const Rme& r, long long rme, long long limite)
{
    const QString st = r.status();
    // the stock's receipt tells the type first, whatever the status
    const Valor tipo = r.rs["IDtRME"];
    // Types 2, 3 and 6 go on to the status rule, and so does a null type. A protocol of type 1 is
    // refused here even at 144, the status that process 800 accepts.
    if (pse == 800 && !tipo.ehNulo() && tipo.inteiro() != 2 && tipo.inteiro() != 3 && tipo.inteiro() != 6)
        return Recusa{QStringLiteral("RME NÃO E VALIDO , ESTE RME REFERE AO RME COM DESTINO AO ESTOQUE ,POR FAVOR "
                                     "UTILIZE A OPÇÃO => EQ04-RECEBER MATERIAL DA EMBALAGEM ->POR FAVOR VERIFIQUE O "
                                     "STATUS ") +
                      st};
    if (r.sps().ehNulo()) return std::nullopt;  // an empty status never refuses
    switch (pse) {
        case 212:
            if (r.em({349})) return std::nullopt;
            return Recusa{
                QStringLiteral("O Status do Processo Atual (STATUS)>>") + st +
                    QStringLiteral("  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status "
                                   "da - OS>> ") +
                    st + QStringLiteral("- "),
                ui::EXCLAMACAO, portoes::tituloErro(QStringLiteral("003 - Usuario")), true};
        // Passes 451 alone. For 499, 500 and 999 the refusal also says who took the step and when,
        // from the RRME, LRME and FRME stamps in that order.
        case 213:
            if (r.em({451})) return std::nullopt;
            if (r.em({32, 358})) return Recusa{RECUSADO_EMBALAGEM};
            if (r.em({463, 464, 465})) return Recusa{VOLUME_PENDENTE + st};
            if (r.em({499})) return Recusa{recebidoEmbalagem(r, "AGUARDA O ENVIO PARA A EXPEDIÇÃO ")};
            if (r.em({500}))
                return Recusa{QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENVIADO P/EXPEDIÇÃO >> ") +
                              r.carimbo("CF_LRME", "DT_LRME", "HR_LRME", " HORA DE ENVIO -> ") +
                              QStringLiteral(" SITUAÇÃO DO RME  >> AGUARDA A EXPEDIÇÃO RECEBER") + VERIFIQUE_STATUS +
                              st};
            if (r.em({905}))
                return Recusa{QStringLiteral("ESTE RME FOI RECUSADO E SEU PROCESSO JA FOI ENCERRADO -  STATUS >> ") +
                              st};
            if (r.em({999}))
                return Recusa{QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO POR >> ") +
                              r.carimbo("CF_FRME", "DT_FRME", "HR_FRME", " HORA  -> ") +
                              QStringLiteral(" SITUAÇÃO DO RME  >> RME FINALIZADO") + VERIFIQUE_STATUS + st};
            return Recusa{
                QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO RME - RME NÃO ESTA APTO A SER LIBERADO PELA EMBALAGEM "
                               ", FAVOR VERIFICAR O SEU STATUS >> ") +
                st};
        // An accepted status is not enough here: 497 and 499 must still pass the check of the
        // oldest protocol, and the answer of that check is returned as it is.
        case 214:
            if (r.em({497, 499})) return maisAntigo(ENCAMINHAMENTO, rme, limite);
            if (r.em({451})) return Recusa{AGUARDA_EMBALAGEM + st};
            if (r.em({125})) return Recusa{QStringLiteral("RME JA FOI ENVIADO PARA ESTOQUE  ") + VERIFIQUE_STATUS + st};
            if (r.em({463, 464, 465})) return Recusa{VOLUME_PENDENTE + st};
            if (r.em({905})) return Recusa{NAO_CONFORME};
            if (r.em({999})) return Recusa{JA_ENCERRADO};
            return Recusa{QStringLiteral("RME NÃO E VALIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ") + st};
        // Works the other way round from the other tables: the listed statuses are refused and the
        // rest pass. Its check of the oldest protocol has already been made by the gate.
        case 1:
            if (r.em({451})) return Recusa{AGUARDA_EMBALAGEM + st};
            if (r.em({500}))
                return Recusa{QStringLiteral("RME JA FOI ENVIADO PARA EXPEDIÇÃO  ") + VERIFIQUE_STATUS + st};
            if (r.em({32, 358})) return Recusa{RECUSADO_EMBALAGEM};
            if (r.em({463, 464, 465})) return Recusa{VOLUME_PENDENTE + st};
            if (r.em({905})) return Recusa{NAO_CONFORME};
            if (r.em({999})) return Recusa{JA_ENCERRADO};
            return std::nullopt;  // 490 and every status the table does not name
        // Accepts three statuses and has no queue, whereas 225 below accepts 289 alone and then
        // waits for the oldest protocol at that status.
        case 9420:
            if (r.em({289, 290, 350})) return std::nullopt;
            return embalagem(r);
        case 225:
            if (r.em({289})) return maisAntigo(EMBALAGEM, rme, limite);
            return embalagem(r);
        case 785:
            if (r.em({104})) return std::nullopt;
            if (r.em({999})) return Recusa{QStringLiteral("RME Ja Encerrado")};
            return Recusa{QStringLiteral("RME Não e Valido Por Favor Verifique o Status do Processo ") + st};
        // Reached after the type check at the top, so a protocol that passes here has an accepted
        // type or none, and stands at 144.
        case 800:
            if (r.em({144})) return std::nullopt;
            return Recusa{QStringLiteral("RME NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS ") + st};
        case 219:
            if (r.em({500})) return maisAntigo(RECEBIMENTO, rme, limite);
            if (r.em({451})) return Recusa{QStringLiteral("POR FAVOR VERIFIQUE ,E RME AGUARDA A EMBALAGEM LIBERAR")};
            if (r.em({452, 453, 454, 455, 456, 457}))
                return Recusa{recebidoEmbalagem(r, "AGUARDA O PROCESSO DE EMBALAGEM  ")};
            if (r.em({499})) return Recusa{recebidoEmbalagem(r, "AGUARDA O ENVIO PARA A EXPEDIÇÃO ")};
            if (r.em({905, 990}))
                return Recusa{QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO >> ") +
                              r.carimbo("CF_FRME", "DT_FRME", "HR_FRME", " HORA DE ENCERRAMENTO -> ") +
                              QStringLiteral(" SITUAÇÃO DO RME  >> RME FINALIZADO") + VERIFIQUE_STATUS + st};
            // Differs from the default refusal in its box: style OK_SOMENTE and an empty title.
            return Recusa{
                QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME NÃO ESTA APTO A SER RECEBIDO PELA EXPEDIÇÃO -VER "
                               "STATUS ") +
                    st,
                ui::OK_SOMENTE, QString()};
    }
    return std::nullopt;  // 206, 215, 216 and every process without a rule
}

}  // namespace

// The inner join drops items whose header is not live, and the highest transfer number wins when
// several remain. The left join with COALESCE keeps a transfer whose status has no row in
// ztr_status or no OUT_PSE, and turns that into 0.
long long PROCESSO_DA_RME_DA_UNIDADE(long long NR_OS)
{
    // the newest live transfer of the unit
    const Recordset rs = consultarMeridano(
        QStringLiteral("SELECT COALESCE(Z.OUT_PSE, 0) AS PSE FROM derec_rme_reldados I "
                       "JOIN derec_rme H ON H.RME = I.RME AND H.SIT_REG = 'E' "
                       "LEFT JOIN ztr_status Z ON Z.SPS = H.SPS "
                       "WHERE I.CTRL = 'OS' AND I.NR_CTRL = ? AND I.SIT_REG = 'E' ORDER BY I.RME DESC LIMIT 1"),
        {NR_OS});
    return rs.eof() ? 0 : rs["PSE"].inteiro();
}

// Gives back false so that a caller can return the call itself, as the gate does.
bool AVISAR_RME_NAO_LOCALIZADO()
{
    ui::mensagem(portoes::naoLocalizado(QStringLiteral("RME")), ui::INFORMACAO);
    return false;
}

bool VALIDAR_RME_PROCESSO(long long PSE, long long RME)
{
    const long long limite = portoes::diasPrimeiraLinhaDerec(QStringLiteral("DIAS_RME"));
    // Has to live until the function ends, because the protocol row, the rules and the check of
    // the oldest protocol are read through G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = CONSULTA_RME;
    Rme r{G_CONEXAO.consultar(G_SQL, {RME})};
    if (r.rs.eof()) return AVISAR_RME_NAO_LOCALIZADO();
    std::optional<Recusa> recusa;
    // Process 1 looks at the queue first, so an old protocol waiting at 451 is reported even when
    // the one asked for would be refused for its own status. The other queued processes do it the
    // other way round, inside regra.
    if (PSE == 1) recusa = maisAntigo(LIBERACAO, RME, limite);
    if (!recusa) recusa = regra(PSE, r, RME, limite);
    if (!recusa) return true;
    ui::mensagem(recusa->texto, recusa->estilo, recusa->titulo);
    if (recusa->ver) G_VER = QStringLiteral("VER");
    return false;
}

}  // namespace services
