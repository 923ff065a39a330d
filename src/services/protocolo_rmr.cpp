/*
 * Decides whether a receipt protocol (RMR), or one of its sendings, may take the process step
 * whose code the screen passes as text. VALIDAR_RMR_PROCESSO loads the protocol with its type,
 * fiscal and status data into one Rmr and hands it to the rule group for that code;
 * VALIDAR_RMR_ENVIO starts from the sending's row and a table of steps. The rules query through
 * the global G_CONEXAO and overwrite G_SQL, so they must run while the validator's scoped
 * connection is alive. A refusal shows one message and answers false, and some also set G_VER. The
 * remaining lookups go through consultarMeridano.
 */
#include "protocolo_rmr.h"

#include "services/meridano.h"

#include "interno.h"
#include "portoes.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;

namespace {

const QString NAO_LOCALIZADO = QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO");

// A process code given as text, read only when it is written as the code itself ("107");
// -1 otherwise.
long long codigo(const QString& pse)
{
    const auto n = plataforma::regras::inteiro(pse);
    // The number is written back as text and compared, so "0107" does not equal "107" and gives
    // -1. No rule is listed for -1.
    return (n && QString::number(*n) == pse) ? *n : -1;
}

// Comparisons with a stored value: an empty value never compares.
bool igual(const Valor& v, long long n)
{
    return !v.ehNulo() && v.inteiro() == n;
}
// Not the opposite of igual: for an empty value both answer false. A rule that refuses on
// diferente therefore lets an empty value through, and !diferente reads as "equal or empty".
bool diferente(const Valor& v, long long n)
{
    return !v.ehNulo() && v.inteiro() != n;
}
bool fora(const Valor& v, std::initializer_list<long long> lista)
{
    // With the list {552, 1}, a status of 552 gives false and 550 gives true; an empty status
    // gives false, so it is not refused.
    return !v.ehNulo() && std::find(lista.begin(), lista.end(), v.inteiro()) == lista.end();
}

// --- refusals: one box and false
bool recusar(const QString& texto)
{
    ui::mensagem(texto);
    return false;
}
bool recusarNumerado(const QString& numero, const QString& texto)
{
    ui::mensagem(texto, ui::INFORMACAO, portoes::tituloErro(numero));
    return false;
}
// The note steps also set G_VER.
bool recusarAviso(const QString& numero, const QString& texto)
{
    ui::mensagem(texto, ui::EXCLAMACAO, portoes::tituloErro(numero));
    G_VER = QStringLiteral("VER");
    return false;
}

// ---------------------------------------------------------------------------------------------
// The protocol record

struct Rmr {
    // Kept as Valor rather than numbers so that an empty column stays distinct from 0, which the
    // comparisons above depend on. sps is the code the rules test, status the text the messages
    // show.
    Valor rmr, idtRmerc, sps, idtRmr, status, ofe, idfEm;
    // Keyed by column name. lerRmr fills all five keys, so the at() lookup in envio always finds
    // its entry, even when the flag itself is empty.
    std::map<QString, Valor> destinos;  // LABO, ESTQ, CTRLQ, CTRLP, FERR
    QString st() const { return status.texto(); }
};

// Where a protocol has several fiscal links, NF-e records or flag rows, live rows come first,
// then the lowest key.
const QString CONSULTA_RMR = QStringLiteral(
    "SELECT R.RMR, R.IDtRMERC, R.SPS, R.IDtRMR, R.SIT_REG, R.DT_EM, T.TIPO_RMR, T.LABO, T.ESTQ, T.CTRLQ, T.CTRLP, "
    "T.FERR, L.NR_FISCAL, F.OFE, F.IDF_EM, F.CRS, F.SPS AS SPS_LF, F.PRNF, F.HR_EM, F.CMZ, N.NR_DF, N.DT_DF, I.IBM, "
    "Z.STATUS "
    "FROM DEREC_RMR R "
    "LEFT JOIN derec_rmr_idtipo T ON T.IDtRMR = R.IDtRMR "
    "LEFT JOIN FISCAL_ARQLF_ARQENTRADA L ON L.RMR = R.RMR "
    "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = L.NR_FISCAL "
    "LEFT JOIN fiscal_arqlf_nfe_terceiro N ON N.NR_FISCAL = L.NR_FISCAL "
    "LEFT JOIN sis_rs_cliente_especifico_ibm I ON I.CRS = F.CRS "
    "LEFT JOIN ztr_status Z ON Z.SPS = R.SPS "
    "WHERE R.RMR = ? AND R.SIT_REG <> 'X' "
    "ORDER BY (L.SIT_REG = 'E') DESC, L.NR_FISCAL, (N.SIT_REG = 'E') DESC, N.NR_DF, I.IBM");

// Reads the row the cursor is on, which right after the query is the first in its ORDER BY;
// further rows from the joins are not looked at. Everything from a left join may be empty, for
// example the OFE of a protocol without a fiscal link.
Rmr lerRmr(const Recordset& rs)
{
    Rmr r;
    r.rmr = rs["RMR"];
    r.idtRmerc = rs["IDtRMERC"];
    r.sps = rs["SPS"];
    r.idtRmr = rs["IDtRMR"];
    r.status = rs["STATUS"];
    r.ofe = rs["OFE"];
    r.idfEm = rs["IDF_EM"];
    for (const char* d : {"LABO", "ESTQ", "CTRLQ", "CTRLP", "FERR"}) r.destinos[d] = rs[d];
    return r;
}

// The destination flag of a process is not "S" (an empty flag passes).
bool destinoRecusado(const Valor& flag)
{
    return !flag.ehNulo() && flag.texto() != QStringLiteral("S");
}

// --- rule S: send to a sector (176 to 180)

const std::map<long long, QString> DESTINO_ENVIO{
    {176, "LABO"}, {177, "ESTQ"}, {178, "CTRLQ"}, {179, "CTRLP"}, {180, "FERR"}};

// Three checks in turn: no older protocol is waiting too long, the protocol's type allows this
// sector, and its status is the one the type needs for the send. The first two are independent of
// the status table. pse must be 176 to 180, since the at() lookups throw for another code.
bool envio(long long pse, const Rmr& r, long long limite)
{
    const QDate hoje = plataforma::regras::hoje();
    G_SQL = QStringLiteral(
        "SELECT RMR, DT_EM FROM DEREC_RMR WHERE SIT_REG = 'E' AND SPS > 35 AND SPS < 50 ORDER BY RMR LIMIT 1");
    // The waiting protocol is the live one with the lowest number at status 36 to 49, whichever
    // sector it is bound for.
    const Recordset pendente = G_CONEXAO.consultar(G_SQL);
    if (!pendente.eof()) {
        const QDate desde = pendente["DT_EM"].data();
        if (desde.isValid() && desde != hoje) {
            G_SQL = QStringLiteral("SELECT DT_EM FROM DEREC_RMR WHERE RMR = ? AND SIT_REG = 'E' AND SPS < 50 LIMIT 1");
            const Recordset este = G_CONEXAO.consultar(G_SQL, {r.rmr});
            // The protocol's own date counts only while it is live and below status 50; otherwise
            // the date stays invalid and the waiting check is passed over.
            const QDate data = este.eof() ? QDate() : este["DT_EM"].data();
            // The days run from the oldest waiting protocol to this one, not to today. With a
            // limit of 3, a waiting protocol of day 10 blocks one of day 14 (4 days) but not one
            // of day 13. A protocol older than the waiting one gives a negative count and passes.
            if (data.isValid() && data != desde && desde.daysTo(data) > limite)
                return recusarNumerado(
                    QStringLiteral("999999"),
                    QStringLiteral("Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO "
                                   ",Libere o PROTOCOLO RMR Nr >>>> ") +
                        pendente["RMR"].texto() + QStringLiteral("  Para Poder Prosseguir Liberando os Demais "));
        }
    }

    if (destinoRecusado(r.destinos.at(DESTINO_ENVIO.at(pse)))) {
        static const std::map<long long, QString> textos{
            {176, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"},
            {177, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA"},
            {178, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE CTRLE DE QUALIDADE,POR FAVOR UTILIZE A OPÇÃO CORRETA"},
            {179, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DO CTRLE DE PRODUÇÃO,POR FAVOR UTILIZE A OPÇÃO CORRETA"},
            {180, "ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA"},
        };
        return recusarNumerado(QStringLiteral("999999"), textos.at(pse));
    }

    if (!r.idtRmr.ehNulo()) {
        // Type 3 needs status 47 for process 176, but for 177 the table gives 0, so no status is
        // required. An empty protocol status passes even where one is required.
        const long long exigido = STATUS_PARA_ENVIO_RMR(r.idtRmr.inteiro(), pse);
        if (exigido && diferente(r.sps, exigido))
            return recusarNumerado(QStringLiteral("999999"),
                                   QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO "
                                                  "PROCESSO  -> ") +
                                       r.st() + QStringLiteral("-"));
    }
    return true;
}

// --- rule L: release by a sector (185, 186, 187, 189, 190)

bool liberacao(long long pse, const Rmr& r, long long limite)
{
    // the tool room releases its own sends (299) and the laboratory's routed to it (353)
    static const std::map<long long, std::pair<long long, long long>> STATUS_LIBERACAO{
        {185, {350, 350}}, {186, {200, 200}}, {187, {299, 353}}, {189, {421, 421}}, {190, {110, 110}}};
    const QDate hoje = plataforma::regras::hoje();
    G_SQL = QStringLiteral(
        "SELECT RMR, DT_ERMR FROM DEREC_RMR_POSICAO WHERE SIT_REG = 'E' AND SPS IN (?, ?) ORDER BY RMR, nENVIO "
        "LIMIT 1");
    // The query has two placeholders, so a sector with a single status carries it twice: 185 asks
    // for 350 and 350, while 187 asks for 299 and 353.
    const auto [status, alternativo] = STATUS_LIBERACAO.at(pse);
    const Recordset primeira = G_CONEXAO.consultar(G_SQL, {status, alternativo});
    // This check looks for the first live position waiting at the sector's status, and applies
    // only when its date is valid and not today.
    if (!primeira.eof()) {
        const QDate desde = primeira["DT_ERMR"].data();
        if (desde.isValid() && desde != hoje) {
            G_SQL = QStringLiteral(
                "SELECT DT_ERMR FROM DEREC_RMR_POSICAO WHERE RMR = ? AND SIT_RMR = 'P' "
                "ORDER BY (SIT_REG = 'E') DESC, nENVIO LIMIT 1");
            // The date compared is that of this protocol's own pending position (SIT_RMR 'P'), a
            // live one before others. Without such a row the date is invalid and the check refuses
            // nothing.
            const Recordset pendente = G_CONEXAO.consultar(G_SQL, {r.rmr});
            const QDate data = pendente.eof() ? QDate() : pendente["DT_ERMR"].data();
            // As in envio, the days run from the waiting protocol to this one. The protocol is
            // never blocked by itself, which matters when it is the first in line and has several
            // positions.
            if (data.isValid() && primeira["RMR"].inteiro() != r.rmr.inteiro() && desde.daysTo(data) > limite)
                return recusarNumerado(
                    QStringLiteral("999999"),
                    QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO "
                                   ",LIBERE O RMR NR >> ") +
                        primeira["RMR"].texto() + QStringLiteral(" EMISSAO ") +
                        portoes::textoData(primeira["DT_ERMR"]) +
                        QStringLiteral("  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"));
        }
    }
    // Only 189 also tests the protocol's own type and status; the other releases are decided by
    // the waiting check alone. Type 7 is tested first so that its message names the option to use
    // instead.
    if (pse == 189) {
        if (igual(r.idtRmr, 7))
            return recusar(
                QStringLiteral("ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE "
                               "A OPÇÃO === RC01-ENVIAR MATERIAL P/CTRLP ==="));
        if (diferente(r.sps, 110))
            return recusarNumerado(
                QStringLiteral("999999"),
                QStringLiteral("ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR "
                               "O STATUS -> ") +
                    r.st() + QStringLiteral("-"));
    }
    return true;
}

// --- fiscal entry (107 to 111)

const QString NF_SEM_ENTRADA = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,");

bool recusarStatusEntrada(const Rmr& r)
{
    return recusar(NF_SEM_ENTRADA + QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ") + r.st());
}

bool entradaFiscal(long long pse, const Rmr& r)
{
    // An empty type becomes -1 and matches no branch below. Processes 107, 108 and 111 then refuse
    // it as the wrong process, while 109 and 110 pass it, because they test the status only for
    // types 4 and 22.
    const long long tipo = r.idtRmerc.ehNulo() ? -1 : r.idtRmerc.inteiro();
    const QString processoErrado =
        NF_SEM_ENTRADA + QStringLiteral(
                             "POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA "
                             "ERRADO");
    switch (pse) {
        case 107:
            // The operation (OFE) is tested before the status, so a protocol wrong in both is
            // refused for the operation. Type 1 needs OFE 20 and status 550; type 2 below needs
            // OFE 25 and status 552 or 1.
            if (tipo == 1) {
                if (diferente(r.ofe, 20))
                    return recusarNumerado(
                        QStringLiteral("164"),
                        QStringLiteral(
                            "Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de "
                            "Operação Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor "
                            "Verifique a OFE -Informada PROCESSO OFE => ") +
                            r.ofe.texto() + QStringLiteral(" "));
                if (diferente(r.sps, 550))
                    return recusarNumerado(
                        QStringLiteral("165"),
                        QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique "
                                       "O DF ja Foi Registrado RMR => ") +
                            r.rmr.texto() + QStringLiteral(" Verifique o Seu Status >> ") + r.st());
                return true;
            }
            if (tipo == 2) {
                if (diferente(r.ofe, 25))
                    return recusar(NF_SEM_ENTRADA +
                                   QStringLiteral("POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO INFORMADA NÃO "
                                                  "CONFERE COM O PROCESS0 OFE => ") +
                                   r.ofe.texto());
                return fora(r.sps, {552, 1}) ? recusarStatusEntrada(r) : true;
            }
            // Type 3 is refused here at any status, with a text that explains the mismatch;
            // process 108 is the one that takes it, at 551 or 553.
            if (tipo == 3)
                return recusar(
                    NF_SEM_ENTRADA +
                    QStringLiteral("O PROCESSO DELA FOI LANÇADO COMO  GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO "
                                   "DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE A CORREÇÃO DO PROCESSO, SELECIONE O "
                                   "PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ") +
                    r.st());
            return recusar(processoErrado);
        case 108:
            // Each type has its own entry status: type 1 at 552 is refused even though type 2 at
            // 552 passes.
            if (tipo == 1) return fora(r.sps, {550}) ? recusarStatusEntrada(r) : true;
            if (tipo == 2) return fora(r.sps, {552}) ? recusarStatusEntrada(r) : true;
            if (tipo == 3) return fora(r.sps, {551, 553}) ? recusarStatusEntrada(r) : true;
            return recusar(processoErrado);
        case 109:
            return (tipo == 4 && fora(r.sps, {553})) ? recusarStatusEntrada(r) : true;
        case 110:
            return (tipo == 22 && fora(r.sps, {569})) ? recusarStatusEntrada(r) : true;
        case 111:
            if (tipo == 7) {
                // Status 38 would fail the 554 test below as well; it is tested first so that the
                // user reads that the note was already entered, not just that the status is wrong.
                if (igual(r.sps, 38))
                    return recusar(NF_SEM_ENTRADA + QStringLiteral("POIS A MESMA JA FOI ENTRADA COM O RMR > ") +
                                   r.rmr.texto() + QStringLiteral(" Por Favor Verifique o Status Do Processo => ") +
                                   r.st());
                return fora(r.sps, {554}) ? recusarStatusEntrada(r) : true;
            }
            return recusar(
                processoErrado +
                QStringLiteral("-VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC "
                               "SELECIONOU E >>") +
                r.idtRmerc.texto());
    }
    return true;
}

// --- note steps (192 to 195, 200), stock entry, audit, loose invoice, label, reprints and
// reversals

bool recusarStatusNota(const Rmr& r)
{
    return recusarAviso(
        QStringLiteral("003 - Usuario"),
        QStringLiteral("O Status do Processo Atual (STATUS)>>") + r.st() +
            QStringLiteral("  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o "
                           "Status do RMR >> ") +
            r.st() + QStringLiteral("- "));
}

const QString NOTA_OUTRO_PROCESSO = QStringLiteral(
    "Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo Selecionado, Por Favor Verifique o Processo "
    "Selecionado ");

// Holds the processes that need only a test or two on the loaded record, without a further query.
// A code with no case here reaches the end and passes, so a new process is not restricted until it
// gets a case.
bool outrasRegras(long long pse, const Rmr& r)
{
    const QString verifiqueStatus = QStringLiteral(",POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
    switch (pse) {
        case 192:
        case 193: {
            // The status comes before the type, so a note of the wrong type at a status other than
            // 21 is told about the status.
            if (diferente(r.sps, 21)) return recusarStatusNota(r);
            // The two processes mirror each other: 192 takes type 2 and 193 takes type 3. For 192,
            // type 3 gets the message naming the mix-up, type 5 gets the general one, and an empty
            // type passes.
            const long long proprio = pse == 192 ? 2 : 3, outro = pse == 192 ? 3 : 2;
            if (!diferente(r.idtRmr, proprio)) return true;
            return recusarAviso(
                QStringLiteral("99999 - Usuario"),
                igual(r.idtRmr, outro)
                    ? (pse == 192 ? QStringLiteral("Voce Esta Informando Uma Nota de CTRLEPF no Processo de "
                                                   "GARANTIA Esta Não Se Refere a este Processo Selecionado, "
                                                   "Por Favor Verifique o Processo Selecionado ")
                                  : QStringLiteral("Voce Esta Informando Uma Nota de GARANTIA no Processo de "
                                                   "CTRLEPF Esta Não Se Refere a este Processo Selecionado, "
                                                   "Por Favor Verifique o Processo Selecionado "))
                    : NOTA_OUTRO_PROCESSO);
        }
        case 194:
        case 195:
            return fora(r.sps, {551, 560}) ? recusarStatusNota(r) : true;
        case 200:
            if (diferente(r.idtRmr, 16))
                return recusarAviso(
                    QStringLiteral("003 - Usuario"),
                    QStringLiteral("O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique "
                                   "a Nota Fiscal( RMR)"));
            return true;
        case 784:
            if (diferente(r.sps, 104))
                return recusarNumerado(
                    QStringLiteral("178"),
                    QStringLiteral("Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor "
                                   "Verifique O   RMR => ") +
                        r.rmr.texto() + QStringLiteral(" Verifique o Seu Status >> ") + r.st());
            return true;
        case 1191:
            // The type is tested first: only 7 or 8 go on to the status test, which then asks for
            // 440.
            if (fora(r.idtRmerc, {7, 8}))
                return recusar(QStringLiteral("Este Processo não se Refere a Aquisição de Mercadoria"));
            if (diferente(r.sps, 440))
                return recusar(QStringLiteral("ESTE RMR NÃO ESTA APTO A SER AUDITADO ") + verifiqueStatus + r.st());
            return true;
        case 2400:
            if (diferente(r.sps, 542))
                return recusar(QStringLiteral("ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ") +
                               verifiqueStatus + r.st());
            return true;
        case 9032:
            // The status matters only for type 1; any other type passes at any status.
            if (igual(r.idtRmerc, 1) && diferente(r.sps, 48))
                return recusar(QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ") + verifiqueStatus + r.st());
            return true;
        case 9045:
            if (igual(r.sps, 560))
                return recusar(
                    QStringLiteral("ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>") +
                    r.st());
            return true;
        case 9052:
            if (igual(r.idtRmerc, 7))
                return recusar(
                    QStringLiteral("ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE "
                                   "ETIQUETA "));
            return true;
        case 9376:
            // The same pattern for type 7, which must be at 554; a protocol of another type is not
            // held back.
            if (igual(r.idtRmerc, 7) && diferente(r.sps, 554))
                return recusar(QStringLiteral("ESTA RMR ,NÃO PODE SER ESTORNADA ") + verifiqueStatus + r.st());
            return true;
        case 9377:
            // Two conditions: IDF_EM must be 1, then the status must lie between 550 and 570, both
            // ends included. Status 549 is refused and 570 passes; an empty value passes either
            // test.
            if (diferente(r.idfEm, 1))
                return recusar(QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  ") + verifiqueStatus +
                               r.st());
            // a reversal only from the fiscal entry statuses
            if (!r.sps.ehNulo() && (r.sps.inteiro() < 550 || r.sps.inteiro() > 570))
                return recusar(
                    QStringLiteral("Este RMR Não Pode Ser Estornado,Por Favor Verifique o Status do Processo ,POR "
                                   "FAVOR VERIFIQUE O STATUS DO PROCESSO => ") +
                    r.st());
            return true;
        case 9382:
            if (diferente(r.idfEm, 1))
                return recusar(
                    QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE "
                                   "PRNFE ") +
                    verifiqueStatus + r.st());
            return true;
        case 9383:
            // The counterpart of 9382: that reprint takes IDF_EM 1 and this one 0, and each
            // message points to the other option. An empty IDF_EM passes both.
            if (diferente(r.idfEm, 0))
                return recusar(
                    QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE "
                                   "RMERC ") +
                    verifiqueStatus + r.st());
            return true;
        case 9400:
            // Status 350 is the one liberacao looks for under process 185. The status is tested
            // before the type, so a type 5 protocol gets its own message only when it is at 350.
            if (diferente(r.sps, 350))
                return recusarNumerado(
                    QStringLiteral("999999"),
                    QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR "
                                   "FAVOR VERIFIQUE O STATUS DO PROCESSO  -> ") +
                        r.st());
            if (igual(r.idtRmr, 5))
                return recusar(
                    QStringLiteral("ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A "
                                   "OPÇÃO ===> RC02-ENVIAR MATERIAL ESTOQUE ==="));
            return true;
    }
    return true;
}

// The first live item of the protocol must not wait for its refusal to be received.
bool itensRecebidos(const Rmr& r)
{
    G_SQL = QStringLiteral(
        "SELECT SPS FROM DEREC_RMR_RELDADOS WHERE RMR = ? AND SIT_REG = 'E' "
        "ORDER BY ITEM, SUBITEM, nENVIO LIMIT 1");
    // The order by ITEM, SUBITEM and nENVIO settles which item is read. A protocol with no live
    // items is not refused.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {r.rmr});
    if (!rs.eof() && igual(rs["SPS"], 30))
        return recusarNumerado(QStringLiteral("199"),
                               QStringLiteral("Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de "
                                              "Envio-Este RMR Deve ser Recebido a Sua Recusa,Por Favor Receba Antes o "
                                              "Protocolo Recusado"));
    return true;
}

QString resumoItens(long long rmr, std::initializer_list<long long> concluidos)
{
    // The query names a NULL SIT_REG apart because <> 'X' alone gives NULL for it and would leave
    // those items out of the summary.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT SPS FROM DEREC_RMR_RELDADOS WHERE RMR = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
        {rmr});
    // One item outside the list settles the answer as "N". An item with an empty status doesn't
    // count against the protocol, and a protocol with no items gives "S".
    for (; !rs.eof(); rs.moveNext())
        if (fora(rs["SPS"], concluidos)) return QStringLiteral("N");
    return QStringLiteral("S");
}

}  // namespace

bool AVISAR_RMR_NAO_LOCALIZADO()
{
    // Both validators return this result directly, so a record that isn't found ends in the same
    // message and false. Unlike most refusals here it also sets G_VER.
    ui::mensagem(NAO_LOCALIZADO, ui::INFORMACAO, portoes::TITULO_AUSENCIA);
    G_VER = QStringLiteral("VER");
    return false;
}

long long STATUS_PARA_ENVIO_RMR(long long IDtRMR, long long PSE)
{
    // the status each protocol type must have for each send, 176 to 180 (0: any)
    static const std::map<long long, std::array<long long, 5>> STATUS_ENVIO{
        {1, {49, 0, 0, 49, 49}}, {2, {0, 0, 48, 0, 0}},    {3, {47, 0, 46, 0, 0}},  {4, {0, 41, 42, 0, 0}},
        {5, {0, 0, 37, 0, 0}},   {6, {0, 0, 44, 0, 0}},    {7, {36, 0, 0, 36, 36}}, {8, {0, 38, 0, 0, 0}},
        {9, {40, 0, 0, 40, 40}}, {10, {39, 0, 0, 39, 39}}, {11, {0, 38, 0, 0, 0}},  {12, {0, 41, 42, 0, 0}},
        {13, {0, 0, 42, 43, 0}}, {14, {0, 0, 37, 0, 0}},
    };
    const auto tipo = STATUS_ENVIO.find(IDtRMR);
    // An unknown type or a process outside 176 to 180 gives 0, the same as "any status". The range
    // test also keeps the index below within the five entries of the row.
    if (tipo == STATUS_ENVIO.end() || PSE < 176 || PSE > 180) return 0;
    // Process 178 gives index 2, so type 4 needs status 42 there.
    return tipo->second[static_cast<size_t>(PSE - 176)];
}

bool VALIDAR_RMR_PROCESSO(const QString& PSE, long long RMR)
{
    const long long limite = portoes::diasPrimeiraLinhaDerec(QStringLiteral("DIAS_RMR"));
    // Must stay in scope until the last rule has returned: envio, liberacao and itensRecebidos all
    // query through G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = CONSULTA_RMR;
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RMR});
    // A protocol marked 'X' is filtered out by the query and so reported as not found, like a
    // number that doesn't exist.
    if (rs.eof()) return AVISAR_RMR_NAO_LOCALIZADO();
    const Rmr r = lerRmr(rs);

    const long long pse = codigo(PSE);
    bool passa = true;
    // The ranges are tested from the specific to the general: 182 has its one rule inline (status
    // 30), and whatever isn't named ends in outrasRegras, including the -1 of an unreadable code.
    if (pse >= 107 && pse <= 111) passa = entradaFiscal(pse, r);
    else if (pse >= 176 && pse <= 180) passa = envio(pse, r, limite);
    else if (pse == 182)
        passa =
            !diferente(r.sps, 30) ||
            recusarNumerado(QStringLiteral("999999"),
                            QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO "
                                           "PROCESSO  -> ") +
                                r.st() + QStringLiteral("-"));
    else if (pse == 185 || pse == 186 || pse == 187 || pse == 189 || pse == 190) passa = liberacao(pse, r, limite);
    else passa = outrasRegras(pse, r);
    if (!passa) return false;

    // Runs after the send rules, so their messages come first. Process 180 is a send too but goes
    // without the item check.
    if (pse >= 176 && pse <= 179) return itensRecebidos(r);
    return true;
}

// Works on the status of the sending's own position (P.SPS), where VALIDAR_RMR_PROCESSO tests the
// protocol's. The checks run in order: the sending exists, no older one is overdue for the same
// step, the sector flag allows it, and the status fits.
bool VALIDAR_RMR_ENVIO(const QString& PSE, long long nENVIO)
{
    const long long limite = portoes::diasPrimeiraLinhaDerec(QStringLiteral("DIAS_RMR"));
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT P.nENVIO, P.RMR, P.SPS, P.SIT_REG, R.IDtRMR, T.LABO, T.ESTQ, T.CTRLQ, T.CTRLP, T.FERR, L.NR_FISCAL, "
        "F.CRS, F.DT_EM, F.HR_EM, F.CMZ, N.NR_DF, N.DT_DF, Z.STATUS "
        "FROM DEREC_RMR_POSICAO P "
        "LEFT JOIN DEREC_RMR R ON R.RMR = P.RMR "
        "LEFT JOIN derec_rmr_idtipo T ON T.IDtRMR = R.IDtRMR "
        "LEFT JOIN FISCAL_ARQLF_ARQENTRADA L ON L.RMR = P.RMR "
        "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = L.NR_FISCAL "
        "LEFT JOIN FISCAL_ARQLF_NFE_TERCEIRO N ON N.NR_FISCAL = L.NR_FISCAL "
        "LEFT JOIN ztr_status Z ON Z.SPS = P.SPS "
        "WHERE P.nENVIO = ? AND P.SIT_REG <> 'X' "
        "ORDER BY (R.SIT_REG = 'E') DESC, (L.SIT_REG = 'E') DESC, L.NR_FISCAL, (N.SIT_REG = 'E') DESC, N.NR_DF");
    const Recordset envio = G_CONEXAO.consultar(G_SQL, {nENVIO});
    if (envio.eof()) return AVISAR_RMR_NAO_LOCALIZADO();

    // The flag column the step depends on and the status the sending must be at. A null destino
    // means the step has no sector flag, as for 182.
    struct Passo {
        const char* destino;
        long long status;
    };
    static const std::map<long long, Passo> PASSOS{{182, {nullptr, 30}}, {185, {"CTRLP", 300}}, {186, {"LABO", 200}},
                                                   {187, {"FERR", 299}}, {189, {"CTRLQ", 421}}, {190, {"ESTQ", 110}}};
    // the laboratory's send routed to the tool room is released there, by the flag it was sent on
    static const Passo ROTEADO_FERRAMENTARIA{"LABO", 353};
    // A code with no entry passes, but only after the sending has been found.
    const auto passo = PASSOS.find(codigo(PSE));
    if (passo == PASSOS.end()) return true;
    // A sending at 353 under process 187 is judged by the LABO flag and status 353 instead of FERR
    // and 299. Without the switch it would fail the status test. Both entries are static, so the
    // reference stays valid to the end.
    const Passo& p =
        codigo(PSE) == 187 && igual(envio["SPS"], ROTEADO_FERRAMENTARIA.status) ? ROTEADO_FERRAMENTARIA : passo->second;

    // The number shown in the refusal's title; it is not the process 180 tested elsewhere.
    const QString titulo = QStringLiteral("180");
    const Valor& rmr = envio["RMR"];
    // the oldest send waiting for the step (reversed sends do not wait)
    G_SQL = QStringLiteral(
        "SELECT P.DT_EVP, P.RMR, P.nENVIO FROM DEREC_RMR_POSICAO P INNER JOIN DEREC_RMR R ON R.RMR = P.RMR "
        "WHERE P.SPS = ? AND (P.SIT_REG IS NULL OR P.SIT_REG <> 'X') ORDER BY P.RMR, P.nENVIO LIMIT 1");
    // Searches by the status chosen above, so a sending at 353 is held up only by others at 353,
    // not by those at 299.
    const Recordset antigo = G_CONEXAO.consultar(G_SQL, {p.status});
    if (!antigo.eof()) {
        const auto dias = portoes::diasDesde(antigo["DT_EVP"], plataforma::regras::hoje());
        // Here the age runs up to today, not to this sending's date as in envio. With a limit of
        // 5, a sending made 6 days ago blocks the others and one made 5 days ago doesn't. The
        // comparison is by protocol, so another sending of the same RMR never blocks this one.
        if (dias && *dias != 0 && antigo["RMR"].inteiro() != rmr.inteiro() && *dias > limite)
            return recusarNumerado(
                titulo, QStringLiteral("Por Favor Verifique ,Existe ENVIO DE RMR Pendente de Dias Anteriores "
                                       "Aguardando a Liberação a >>> ") +
                            QString::number(*dias) + QStringLiteral(" Dias,Libere O ENVIO >> ") +
                            antigo["nENVIO"].texto() + QStringLiteral("  do RMR Nr >> ") + antigo["RMR"].texto() +
                            QStringLiteral(" Emissão ") + portoes::textoData(antigo["DT_EVP"]) +
                            QStringLiteral("  Para Poder Prosseguir Liberar os Demais"));
    }

    const QString envioRmr = QStringLiteral("Por Favor Verifique ,O ENVIO >> ") + envio["nENVIO"].texto() +
                             QStringLiteral("  do RMR Nr >> ") + rmr.texto();
    const QString processoErrado = envioRmr + QStringLiteral("Por Favor Verifique o Status do Processo") +
                                   envio["STATUS"].texto() + QStringLiteral("Utilize o Processo Correto");
    if (p.destino && destinoRecusado(envio[p.destino])) return recusarNumerado(titulo, processoErrado);
    // An empty status passes here as well, since diferente is false for it.
    if (!diferente(envio["SPS"], p.status)) return true;
    if (!p.destino) return recusarNumerado(titulo, processoErrado);
    return recusarNumerado(titulo, envioRmr + QStringLiteral(" Por Favor Verifique o Status do Processo") +
                                       envio["STATUS"].texto() + QStringLiteral("  Utilize o Processo Correto"));
}

QString VERIFICAR_ITENS_RMR_FINALIZADOS(long long RMR)
{
    // An item released but still at another status, such as 110, makes the answer "N" here while
    // the function below accepts it.
    return resumoItens(RMR, {421, 999});
}

QString VERIFICAR_ITENS_RMR_PROCESSADOS(long long RMR)
{
    // These are the statuses the sendings wait at in VALIDAR_RMR_ENVIO, apart from 30, plus the
    // 999 that FECHAR_ITEM_RMR writes. The two lists are kept separately, so a status added to one
    // is not known to the other.
    return resumoItens(RMR, {110, 200, 299, 300, 353, 421, 999});
}

long long BUSCAR_TIPO_COMPRA_RMR(long long RMR)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT TE FROM COMPRA WHERE SIT_REG <> 'X' AND RMR = ? ORDER BY nCPRA LIMIT 1"), {RMR});
    // 0 means no purchase was found. With several purchases for the protocol, the one with the
    // lowest nCPRA decides.
    return rs.eof() ? 0 : rs["TE"].inteiro();
}

QString BUSCAR_NATUREZA_OPERACAO_RMR(const QString& RMR)
{
    const auto rmr = plataforma::regras::inteiro(RMR);
    // Text that isn't a number gives the same empty answer as a protocol without a fiscal entry,
    // and no query is run.
    if (!rmr) return {};
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT F.CNOP FROM FISCAL_ARQLF F INNER JOIN FISCAL_ARQLF_ARQENTRADA L ON L.NR_FISCAL = F.NR_FISCAL "
            "WHERE L.RMR = ? AND F.SIT_REG = 'E' ORDER BY (L.SIT_REG = 'E') DESC, F.NR_FISCAL LIMIT 1"),
        {*rmr});
    // The fiscal record itself must be live; its link to the protocol need not be, but a live link
    // is preferred, then the lowest NR_FISCAL.
    return rs.eof() ? QString() : rs["CNOP"].texto();
}

}  // namespace services
