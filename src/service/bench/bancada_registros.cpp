/*
 * Writes what a technician's action on the bench leaves in the database: the order's position and
 * stops, its history, time sheet, service record, customer note, workflow row and closing records.
 * The action arrives as text in PROCESSO, and each writer compares it by itself, so one action can
 * mean something to one table and nothing to another. The fixed texts are chosen by functions
 * apart from the writers that store them. Where a row must stay single, the lookup with lock and
 * the write share one unit of work. Statements pass through the shared G_SQL, which is set right
 * before each use.
 */
#include "bancada_registros.h"

#include "service/codigos.h"
#include "service/comum/registros_comum.h"

#include "services/fluxo_trabalho.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/posicao_os.h"
#include "services/numeracao.h"
#include "services/portoes.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <QDateTime>

#include <initializer_list>

namespace service {

using plataforma::Parametros;
using namespace escrita;

namespace {

// The two service types are compared with the whole text of TIPO_SERVICO, accents and spacing
// included; a type spelled otherwise gets no customer note.
const QString MERIDANO = QStringLiteral("MERIDANO");
const QString OSE = QStringLiteral("OSE - ORDEM DE SERVIÇO EXTERNO");
const QString RMA = QStringLiteral("RMA - RETORNO MERCADORIA VENDA");

// The order's one live row of the table, locked while it is read, is updated if it exists and
// inserted if not, both in one unit of work (a row closed before stays as it closed).
template <class Inserir, class Atualizar>
void inserirOuAtualizar(const char* tabela, const Valor& nrOs, Inserir inserir, Atualizar atualizar)
{
    // The lock only helps because the lookup and the write lie in the same unit of work: without
    // it two workstations could both find no row and both insert one. The callbacks run before
    // this returns, so they may capture the caller's locals by reference.
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    if (!existeComTrava(tabela, nrOs, true)) inserir();
    else atualizar();
    unidade.commit();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Position and stops

void GRAVAR_OS_ARQUIVO_POSICAO(const PosicaoOs& p)
{
    // The SET list grows with what the action calls for and goes out as one update. An INICIO from
    // 201 by technician 7 gives S_PROD = 1, CF_TEC = 7 and the CF_ITEC, DT_ITEC and HR_ITEC stamp,
    // then the new status. An action without a branch here, such as PARAR, changes only SPS and
    // SIT_REG.
    Atribuicoes a;
    // a stamp of the technician: user (left out when there is none), today and now
    auto carimbo = [&](const char* usuarioColuna, const char* data, const char* hora) {
        // Date and time come from one reading of the clock, so a stamp taken around midnight
        // cannot join the date of one day to the hour of the other.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        if (!p.CODTEC.isEmpty()) a.add(usuarioColuna, codigo(p.CODTEC));
        a.add(data, momento.dataIso());
        a.add(hora, momento.horaTexto());
    };
    const QString& acao = p.PROCESSO;
    if (acao == QLatin1String("INICIO")) {
        a.literal("S_PROD = 1");
        if (!p.CODTEC.isEmpty()) a.add("CF_TEC", codigo(p.CODTEC));
        // Only these statuses stamp the first start. An INICIO from another one, say 221, renews
        // CF_TEC but leaves the stamp of the earlier start as it was.
        if (plataforma::texto::umDe(p.SPS, {"201", "202", "203", "204", "209"}))
            carimbo("CF_ITEC", "DT_ITEC", "HR_ITEC");
    } else if (acao == QLatin1String("INICIAR_REPARO") || acao == QLatin1String("REINICIAR_REPARO")) {
        // the repair of a budget: its first start from 220, its restart from 223
        a.literal("S_PROD = 1");
        if (!p.CODTEC.isEmpty()) a.add("CF_TEC", codigo(p.CODTEC));
        if (plataforma::Status::lido(p.SPS) == SPS_ORCAMENTO_APROVADO_AGUARDA_REPARO)
            carimbo("CF_ITEC", "DT_ITEC", "HR_ITEC");
        else if (plataforma::Status::lido(p.SPS) == SPS_REPARO_ORCAMENTO_PARADO)
            carimbo("CF_RTEC", "DT_RTEC", "HR_RTEC");
    } else if (acao == QLatin1String("PARAR ORCATEC") || acao == QLatin1String("PARAR REPARORCA")) {
        carimbo("CF_PTEC", "DT_PTEC", "HR_PTEC");
    } else if (acao == QLatin1String("SUPORTE")) {
        // A support request carries its own SIT_OS and S_PROD; an empty one leaves the column
        // unchanged.
        if (!p.SITOS.isEmpty()) a.add("SIT_OS", codigo(p.SITOS));
        if (!p.SPROD.isEmpty()) a.add("S_PROD", codigo(p.SPROD));
    } else if (acao == QLatin1String("FINALIZAR")) {
        carimbo("CF_FTEC", "DT_FTEC", "HR_FTEC");
        // The finish of a budget stamps its end like any other but keeps the SIT_OS the order has.
        if (!p.ORCAMENTO) a.literal("SIT_OS = 7");
    }
    // An empty next status means that the action does not move the order, so SPS stays out of the
    // update.
    if (!p.SPS_NEW.isEmpty()) a.add("SPS", codigo(p.SPS_NEW));
    // Added for every action, which also keeps the SET list from being empty when nothing above
    // applied.
    a.literal("SIT_REG = 'E'");
    core::ConexaoDoEscopo conexao(MERIDANO);
    services::posicao_os::ALTERAR(codigo(p.NR_OS), a);
    // a support request takes the unit off the bench: a stop it was asked from ends with it
    if (acao == QLatin1String("SUPORTE")) GRAVAR_OS_ARQUIVO_POSICAO_STP(p);
}

namespace {

// The order's open stops closed ('F'); from a stop (221, 222) with the stamps of the one who ends
// it, now.
void fecharParadas(const PosicaoOs& p)
{
    Atribuicoes a;
    // The test reads SPS, the status the order had before the action, and not SPS_NEW. From any
    // other status the open rows still close, but without the restart stamps.
    if (plataforma::Status::lido(p.SPS) == SPS_TECNICO_PAROU ||
        plataforma::Status::lido(p.SPS) == SPS_OIP_TECNICO_PAROU) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        a.add("DT_RTEC", momento.dataIso());
        a.add("HR_RTEC", momento.horaTexto());
        if (!p.CODTEC.isEmpty()) a.add("CF_RTEC", codigo(p.CODTEC));
    }
    a.literal("SIT_REG = 'F'");
    core::ConexaoDoEscopo conexao(MERIDANO);
    // All open stops of the order close together. A second call finds none left in 'E' and changes
    // nothing, so the stamps of the first closing stay.
    a.atualizar("os_arquivo_posicao_stp", "SIT_REG = 'E' AND NR_OS = ?", codigo(p.NR_OS));
}

}  // namespace

// Keeps one row per stop: PARAR opens it in 'E' with the technician and the moment, INICIO and
// SUPORTE close what is open, and any other action leaves the table alone. SUPORTE arrives through
// GRAVAR_OS_ARQUIVO_POSICAO, so a caller that has saved the position need not call this again for
// it.
void GRAVAR_OS_ARQUIVO_POSICAO_STP(const PosicaoOs& p)
{
    if (p.PROCESSO == QLatin1String("PARAR")) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
            "INSERT INTO os_arquivo_posicao_stp (NR_OS, CF_PTEC, DT_PTEC, HR_PTEC, SIT_REG) "
            "VALUES (?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {codigo(p.NR_OS), codigo(p.CODTEC), momento.dataIso(), momento.horaTexto()});
    } else if (p.PROCESSO == QLatin1String("INICIO") || p.PROCESSO == QLatin1String("SUPORTE")) {
        fecharParadas(p);
    }
}

void GRAVAR_OS_ARQUIVO_POSICAO_MASTER(const QString& NR_OS_MASTER, const QString& SPS_NEW)
{
    // Without a next status the master order keeps its own, and no update is sent.
    if (SPS_NEW.isEmpty()) return;
    services::posicao_os::MUDAR_STATUS(codigo(NR_OS_MASTER), codigo(SPS_NEW));
}

// ---------------------------------------------------------------------------------------------
// Process history

QString TEXTO_HISTORICO_OS(const HistoricoOs& h)
{
    const QString& acao = h.PROCESSO;
    if (acao == QLatin1String("INICIO")) {
        const QString& sps = h.SPS;
        // For these accounts the status before the start picks the sentence. Status 201 gives a
        // first start and 211 a restart, while one outside the lists, such as 221, reaches the
        // general restart text at the end of the block. The block always returns, so the account
        // tests below it never see these accounts.
        if (plataforma::texto::umDe(h.CCSP, {"1", "8", "16", "19", "23", "26"})) {
            if (plataforma::texto::umDe(sps, {"201", "202", "203", "204", "205", "206", "207", "208"}))
                return QStringLiteral("TECNICO INICIA O REPARO DO PRODUTO");
            if (plataforma::texto::umDe(sps, {"211", "212", "213", "214", "215", "216", "217", "218"}))
                return QStringLiteral("TECNICO REINICIA O REPARO DO PRODUTO");
            if (sps == QLatin1String("235")) return QStringLiteral("RETRABALHO  -GARANTIA NEGADA - REPARAR");
            if (sps == QLatin1String("236")) return QStringLiteral("TECNICO INICIA - LAUDO TECNICO REPROVADO");
            if (sps == QLatin1String("231")) return QStringLiteral("TECNICO REINICIA REPARO-REPROVADA CTRLQ");
            if (plataforma::texto::umDe(sps, {"234", "219"}))
                return QStringLiteral("TECNICO REINICIA O REPARO DO PRODUTO-SOL S.TEC");
            if (plataforma::texto::umDe(sps, {"229", "209"})) return QStringLiteral("TECNICO INICIA TESTES-CTRLEPF");
            return QStringLiteral("TECNICO REINICIA O REPARO DO PRODUTO");
        }
        // Accounts 3 and 21 have a sentence of their own only at status 204. At 201, for instance,
        // account 3 matches none of the tests that follow either and ends as PROCESSO EM
        // ANDAMENTO.
        if (em(h.CCSP, {3, 21}) && em(sps, {204}))
            return QStringLiteral("TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO");
        if (h.CCSP == QLatin1String("45")) return QStringLiteral("TECNICO INICIA REPARO/TESTES DO PRODUTO DE COMPRA");
        if (em(h.CCSP, {18})) return QStringLiteral("TECNICO INICIA ANALISE PRODUTO EM GARANTIA VENDA");
        if (em(h.CCSP, {10})) return QStringLiteral("TECNICO INICIA O REPARO OIP");
        return QStringLiteral("PROCESSO EM ANDAMENTO");
    }
    if (acao == QLatin1String("FINALIZAR")) return QStringLiteral("TECNICO FINALIZA O SERVIÇO");
    if (acao == QLatin1String("PARAR")) return QStringLiteral("TECNICO PARA O SERVIÇO");
    // the steps of the budget bench
    if (acao == QLatin1String("INICIAR_ORCA")) return QStringLiteral("ORÇAMENTO TECNICO EM ANDAMENTO");
    if (acao == QLatin1String("REINICIAR_ORCA")) return QStringLiteral("TECNICO REINICIOU O ORÇAMENTO TECNICO");
    if (acao == QLatin1String("PARAR ORCATEC")) return QStringLiteral("TECNICO PARA O ORÇAMENTO TÉCNICO");
    if (acao == QLatin1String("PARAR REPARORCA")) return QStringLiteral("TECNICO PAROU REPARO ORÇAMENTO");
    if (acao == QLatin1String("ORCATEC")) return QStringLiteral("ORÇAMENTO TECNICO PRONTO");
    if (acao == QLatin1String("INICIAR_REPARO")) return QStringLiteral("TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO");
    if (acao == QLatin1String("REINICIAR_REPARO"))
        return QStringLiteral("TECNICO REINICIA O REPARO DO PRODUTO ORCAMENTO");
    if (acao == QLatin1String("SUPORTE")) return QStringLiteral("TECNICO SOLICITA SUPORTE TECNICO");
    if (acao == QLatin1String("RETIRAR")) return QStringLiteral("TECNICO SOLICITA PEÇA AO ESTOQUE");
    // The same action reads differently by STP_VISIVEL: set, the part is taken from the STP; not
    // set, it is asked of the stock.
    if (acao == QLatin1String("ENCERRAR PEDIDO"))
        return h.STP_VISIVEL ? QStringLiteral("TECNICO PEGA PEÇA DO STP")
                             : QStringLiteral("TECNICO SOLICITA PEÇA AO ESTOQUE");
    // An unknown action still gets a sentence, so a history line is never written with an empty
    // status text.
    return QStringLiteral("PROCESSO EM ANDAMENTO");
}

// Adds one line to the order's history and never changes an earlier one. The sentence comes from
// TEXTO_HISTORICO_OS, which needs the status the order had before the action; passing the new
// status would pick another sentence.
void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(const HistoricoOs& h)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const Valor nrOs = codigo(h.NR_OS);
    // The situation and the solution are stored only on the line of the finish; on other lines
    // both columns are null, even if the labels already hold a choice.
    const bool fim = h.PROCESSO == QLatin1String("FINALIZAR");
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // the line number is taken under the numbering lock, held until the unit of work ends
    const long long item =
        services::BUSCAR_PROXIMO_ITEM(QStringLiteral("SERV_DETALHE"), nrOs.ehNulo() ? 0 : nrOs.inteiro(), 0);
    G_SQL = QStringLiteral(
        "INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, "
        "OBSERVACAO, STS, CTR, PSE, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'T', NULL, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {nrOs, item, momento.dataIso(), momento.horaTexto(), TEXTO_HISTORICO_OS(h), usuario(),
                               fim ? codigo(h.STS) : Valor(), fim ? codigo(h.CTR) : Valor(), codigo(h.PSE)});
    unidade.commit();
}

// ---------------------------------------------------------------------------------------------
// Time sheet and production sheet

long long MINUTOS_ENTRE(const QDateTime& inicio, const QDateTime& fim)
{
    // the stamps as wall-clock minutes, so a change of the clock's offset counts no minute
    auto minuto = [](const QDateTime& d) {
        // Seconds are dropped from both ends before the subtraction: 08:00:59 to 08:01:01 counts
        // one minute, and 08:00:01 to 08:00:59 counts none. The date is kept, so 23:50 to 00:10 of
        // the next day gives 20.
        return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute()), Qt::UTC);
    };
    // Both ends lie on whole minutes, so the division leaves no remainder. An end before the start
    // gives a negative number.
    return minuto(inicio).secsTo(minuto(fim)) / 60;
}

// A start opens a period, a row whose DT_FTEC is null, and returns 0. Every other action closes
// the order's open periods and returns the minutes of the last one in start order, or 0 when none
// was open. With periods begun at 08:00 and 10:00 and closed at 11:30, the rows receive 210 and 90
// and the caller gets 90.
long long GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(const FichaTecnicaOs& f)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const Valor nrOs = codigo(f.NR_OS), tecnico = codigo(f.CODTEC);
    core::ConexaoDoEscopo conexao(MERIDANO);
    if (plataforma::texto::umDe(f.PROCESSO, {"INICIO", "INICIAR_REPARO", "REINICIAR_REPARO"})) {
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, "
            "HR_FTEC, SPR, TOT_HORA, SIT_REG) VALUES (?, ?, ?, ?, NULL, NULL, 10, NULL, 'E')");
        G_CONEXAO.executar(G_SQL, {nrOs, tecnico, momento.dataIso(), momento.horaTexto()});
        return 0;
    }
    // The end used for the count is the same instant that is stored in DT_FTEC and HR_FTEC, so the
    // total agrees with the stamps of the row.
    const QDateTime fim(momento.data, momento.hora);
    // A period ended by a stop goes to 'F'; one ended by another action, such as the finish, stays
    // in 'E'. For that reason SIT_REG alone does not tell an open period, and the queries below
    // also ask for a null DT_FTEC.
    const QString situacao =
        plataforma::texto::umDe(f.PROCESSO, {"PARAR", "PARAR REPARORCA"}) ? QStringLiteral("F") : QStringLiteral("E");
    // Opened before the SELECT ... FOR UPDATE, so that the rows read stay locked until every one
    // of them is closed.
    UnidadeTrabalho unidade;
    // the step ends the work on the unit: every period of the order still open closes, each
    // booked to the technician who worked it (one started by another and never stopped too)
    G_SQL = QStringLiteral(
        "SELECT * FROM OS_ARQUIVO_SERVICO_RELFICHATECNICA WHERE SIT_REG = 'E' "
        "AND NR_OS = ? AND DT_FTEC IS NULL ORDER BY DT_ITEC, HR_ITEC FOR UPDATE");
    const Recordset abertos = G_CONEXAO.consultar(G_SQL, {nrOs});
    long long minutos = 0;
    for (Recordset rs = abertos; !rs.eof(); rs.moveNext()) {
        // A period without a start date is counted as begun on the day it ends.
        const QDate dia = rs["DT_ITEC"].ehNulo() ? fim.date() : rs["DT_ITEC"].data();
        const QDateTime inicio(dia, rs["HR_ITEC"].hora());
        minutos = MINUTOS_ENTRE(inicio, fim);
        // The row is found again by its technician and start. The <=> operator also matches null
        // with null; with a plain = a period lacking one of these values would never be closed.
        // Two rows equal in all three close in the first pass, and the second then matches none.
        G_SQL = QStringLiteral(
            "UPDATE OS_ARQUIVO_SERVICO_RELFICHATECNICA SET DT_FTEC = ?, HR_FTEC = ?, TOT_HORA = ?, "
            "SPR = ?, SIT_REG = ? WHERE SIT_REG = 'E' AND CF_TEC <=> ? AND NR_OS = ? AND DT_FTEC IS NULL "
            "AND DT_ITEC <=> ? AND HR_ITEC <=> ?");
        G_CONEXAO.executar(G_SQL, {momento.dataIso(), momento.horaTexto(), minutos, codigo(f.SPR), situacao,
                                   rs["CF_TEC"], nrOs, rs["DT_ITEC"], rs["HR_ITEC"]});
    }
    unidade.commit();
    return minutos;
}

// Moves the order's production sheet and its detail to status 990. An order without a sheet
// matches no row and nothing changes.
void GRAVAR_OS_FICHAPRODUCAO(const QString& NR_OS)
{
    const Valor nrOs = codigo(NR_OS);
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the order's live sheet (the first of them); a sheet closed before stays as it closed
    G_SQL = QStringLiteral(
        "UPDATE OS_FICHAPRODUCAO SET SPS = 990 WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY NR_FICHA LIMIT 1");
    G_CONEXAO.executar(G_SQL, {nrOs});
    G_SQL = QStringLiteral("UPDATE OS_FICHAPRODUCAO_DETALHE SET SPS = 990 WHERE NR_OS = ? LIMIT 1");
    G_CONEXAO.executar(G_SQL, {nrOs});
}

// ---------------------------------------------------------------------------------------------
// Service record

void GRAVAR_OS_ARQUIVO_SERVICO(const ServicoOs& s)
{
    // A new record takes all the values as they come. On an existing one, empty TDA, STS, CTR and
    // NDF keep what is stored, so a save made before a situation is chosen does not wipe an
    // earlier choice; the two observations and TOTHORA are replaced every time, even by empty
    // texts.
    const Valor nrOs = codigo(s.NR_OS);
    inserirOuAtualizar(
        "OS_ARQUIVO_SERVICO", nrOs,
        [&] {
            G_SQL = QStringLiteral(
                "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, CTR, NDF, "
                "OBS_SUPORTE, TOTHORA, vHTECNICA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, NULL, 'E')");
            G_CONEXAO.executar(G_SQL, {nrOs, texto(s.TDA), texto(s.OBS_DEFAPRESENTADO), texto(s.OBS_CONCLUIR),
                                       codigo(s.STS), codigo(s.CTR), texto(s.NDF), s.TOTHORA});
        },
        [&] {
            Atribuicoes a;
            if (!s.TDA.isEmpty()) a.add("TDA", s.TDA);
            a.add("OBS_DEFAPRESENTADO", texto(s.OBS_DEFAPRESENTADO));
            a.add("OBS_CONCLUIR", texto(s.OBS_CONCLUIR));
            if (!s.STS.isEmpty()) a.add("STS", codigo(s.STS));
            if (!s.CTR.isEmpty()) a.add("CTR", codigo(s.CTR));
            if (!s.NDF.isEmpty()) a.add("NDF", s.NDF);
            // OBS_SUPORTE and vHTECNICA are null after either path, so a value from before does
            // not outlive the save.
            a.literal("OBS_SUPORTE = NULL");
            a.add("TOTHORA", s.TOTHORA);
            a.literal("vHTECNICA = NULL");
            a.literal("SIT_REG = 'E'");
            a.atualizar("OS_ARQUIVO_SERVICO", "NR_OS = ? AND SIT_REG = 'E'", nrOs);
        });
}

// ---------------------------------------------------------------------------------------------
// Customer notes

std::optional<TextoInfoService> TEXTOS_INFOSERVICE(const InfoServiceOs& i)
{
    // The texts are plain char literals with accents, hence the conversion from UTF-8; reading
    // them as Latin-1 would garble Ç and Ã.
    auto nota = [](const char* status, const char* informacao) {
        return std::optional<TextoInfoService>{{QString::fromUtf8(status), QString::fromUtf8(informacao)}};
    };
    const QString& acao = i.PROCESSO;
    if (i.TIPO_SERVICO == OSE) {
        // A start is told to the customer only from these four statuses; from any other the result
        // is empty and no note is written.
        if (acao == QLatin1String("INICIO")) {
            if (em(i.SPS, {201})) return nota("EM REPARO", "TECNICO INICIOU TRABALHO");
            if (em(i.SPS, {221})) return nota("EM REPARO", "TECNICO REINICIOU O TRABALHO");
            if (em(i.SPS, {25})) return nota("EM REPARO", "TECNICO INICIOU REPARO ORCA APROVADO");
            if (em(i.SPS, {34})) return nota("EM REPARO", "TECNICO REINICIOU TRABALHO AGPECA");
            return std::nullopt;
        }
        if (acao == QLatin1String("PARAR")) return nota("AGUARDA REPARO", "TECNICO PAROU O TRABALHO");
        if (acao == QLatin1String("FINALIZAR")) {
            // Repair situation 1 decides before the situation's text is looked at. Account 10 then
            // gets the OIP release and every other account the quality control note.
            if (em(i.SPR, {1})) {
                if (em(i.CCSP, {10})) return nota("AGUARDANDO TERMINO DO REPARO", "UNIDADE OIP -LIBERADA");
                return nota("AGUARDA CTRLQ", "UNIDADE NO CONTROLE DE QUALIDADE");
            }
            if (i.SITUACAO == QLatin1String("SEM CONSERTO"))
                return nota("UNIDADE PRONTA SEM REPARO", "UNIDADE PRONTA SEM CONSERTO");
            if (i.SITUACAO == QLatin1String("DAR GARANTIA DE VENDA"))
                return nota("UNIDADE GARANTIA VENDA PRONTO ", "UNIDADE DE VENDA OK");
            if (i.SITUACAO == QLatin1String("NEGAR GARANTIA DE VENDA"))
                return nota("UNIDADE GARANTIA VENDA PRONTO ", "UNIDADE DE VENDA");
            return std::nullopt;
        }
        if (acao == QLatin1String("SUPORTE"))
            return nota("AGUARDA SOLUÇÃO TECNICA", "UNIDADE AGUARDANDO SOLUÇÃO TECNICA");
        if (acao == QLatin1String("INCLUIR_OIP"))
            return nota("AGUARDA LABORATORIO", "UNIDADE AGUARDANDO REPARO LABORATORIO");
        return std::nullopt;
    }
    if (i.TIPO_SERVICO == RMA) {
        // the test outcome is the situation chosen
        if (acao == QLatin1String("INICIO")) return nota("EM REPARO", "TECNICO INICIOU OS TESTES DO PRODUTO");
        if (acao == QLatin1String("FINALIZAR")) {
            if (i.SITUACAO == QLatin1String("PRODUTO TESTADO OK")) return nota("PRONTO", "PRODUTO LIBERADO OK");
            if (i.SITUACAO == QLatin1String("PRODUTO COM DEFEITO ENVIAR AO FABRICANTE/FORNECEDOR"))
                return nota("EM REPARO", "AGUARDA ENVIO AO FABRICANTE");
            // QStringLiteral is needed here: in a UTF-8 source the Ç takes two bytes, which
            // QLatin1String would read as two characters, and the comparison would never match.
            if (i.SITUACAO == QStringLiteral("PRODUTO SEM CONDIÇOES DE TESTE"))
                return nota("EM REPARO", "SEM CONDILOES DE TESTE");
        }
    }
    return std::nullopt;
}

void GRAVAR_OS_INFOSERVICE(const InfoServiceOs& i)
{
    GRAVAR_NOTA_INFOSERVICE(i.NR_OS, TEXTOS_INFOSERVICE(i));
}

// Also serves callers that bring a note of their own. An empty one returns before a connection is
// opened; otherwise a row is added, and earlier notes of the order stay.
void GRAVAR_NOTA_INFOSERVICE(const QString& NR_OS, const std::optional<TextoInfoService>& nota)
{
    if (!nota) return;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        QStringLiteral("INSERT INTO OS_INFOSERVICE (NR_OS, STATUS_INFO, INFORMACAO, SIT_REG) VALUES (?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {codigo(NR_OS), nota->STATUS_INFO, nota->INFORMACAO});
}

// ---------------------------------------------------------------------------------------------
// Workflow row

std::optional<ComentarioFluxo> COMENTARIO_FLUXO_TECNICO(const FluxoOs& f)
{
    // The two flags act later, in GRAVAR_PASSO_FLUXO_TRABALHO: auditoria sets CFS to 152 and fecha
    // closes the workflow row.
    auto c = [](const char* texto, bool auditoria = false, bool fecha = false) {
        return std::optional<ComentarioFluxo>{{QString::fromUtf8(texto), auditoria, fecha}};
    };
    const QString& acao = f.PROCESSO;
    if (acao == QLatin1String("INICIO")) return c("TECNICO EM SERVIÇO");
    if (acao == QLatin1String("SUPORTE")) return c("OS-AGUARDA SUPORTE TECNICO");
    if (acao == QLatin1String("PARAR")) return c("OS AGUARDA REINICIO DE SERVIÇO TECNICO");
    if (acao == QLatin1String("AG.PECA")) return c("AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR");
    if (acao == QLatin1String("REINICIAR")) return c("SERVIÇO EM ANDAMENTO");
    // From here on only the finish is left, decided by service code, then account, then situation.
    // An empty result means that the comment stays as it is, not that it is cleared.
    if (acao != QLatin1String("FINALIZAR")) return std::nullopt;
    if (em(f.CS, {1})) {
        // The situation's text goes before its code. With service code 1 and neither text,
        // situation 19 gives AUDITAR ITEM PRONTO with the audit flag, while 23 gives a comment
        // without it.
        if (f.SITUACAO == QLatin1String("UNIDADE SEM CONSERTO")) return c("ITEM SEM CONSERTO AGUARDA PROCEDIMENTOS");
        if (f.SITUACAO == QLatin1String("SEM DEFEITO")) return c("ITEM SEM DEFEITO DE REPARO AGUARDA PROCEDIMENTOS");
        if (em(f.STS, {1, 19})) return c("AUDITAR ITEM PRONTO", true);
        if (em(f.STS, {23, 30})) return c("AUDITAR ORÇAMENTO PRONTO");
        return std::nullopt;
    }
    if (em(f.CS, {7})) return plataforma::texto::umDe(f.STS, {"36", "34"}) ? c("AUDITAR ITEM PRONTO") : std::nullopt;
    if (em(f.CS, {10})) return em(f.CCSP, {6, 23}) ? c("GARANTIA SERVIÇO -AGUARDA PROCEDIMENTOS") : std::nullopt;
    // These three results are the ones that close the workflow row: with service code 11, account
    // 10 and situation 20, an existing row ends with SIT_REG 'F'.
    if (em(f.CS, {11}) && em(f.CCSP, {10})) {
        if (em(f.STS, {20})) return c("OSOIP-REPARADO", false, true);
        if (em(f.STS, {21})) return c("OSOIP - S/CONSERTO-AGUARDA POSIÇÃO SUPERVISOR", false, true);
        if (em(f.STS, {22})) return c("OSOIP - SEM DEFEITO", false, true);
        return std::nullopt;
    }
    if (em(f.CS, {12}) && em(f.CCSP, {18})) {
        if (em(f.STS, {14})) return c("GARANTIA DE VENDA -AGUARDA PROCEDIMENTOS");
        if (em(f.STS, {12})) return c("CTRLQ -AUDITAR PRODUTO GARANTIA VENDA");
        if (em(f.STS, {13})) return c("CTRLQ -AUDITAR PRODUTO REPARADO");
        if (em(f.STS, {15})) return c("S.TEC AGUARDA POSIÇÃO");
    }
    return std::nullopt;
}

// Joins the choice of the comment to the write of the row. When no comment applies, the status and
// process still move on: a new row gets a null comment and an existing one keeps its own.
long long GRAVAR_FLUXO_TRABALHO(const FluxoOs& f)
{
    const auto comentario = COMENTARIO_FLUXO_TECNICO(f);
    PassoFluxoOs p;
    p.NR_OS = f.NR_OS;
    p.SPS = f.SPS;
    p.SPS_NEW = f.SPS_NEW;
    p.CFS = f.CFS;
    if (comentario) p.COMENTARIO_NOVO = comentario->COMENTARIO;
    p.COMENTARIO = comentario;
    return GRAVAR_PASSO_FLUXO_TRABALHO(p);
}

long long GRAVAR_PASSO_FLUXO_TRABALHO(const PassoFluxoOs& p)
{
    // The process the order goes to follows from its next status and is also the return value. A
    // next status that holds no number is looked up as 0.
    const long long pse = services::BUSCAR_PSE_SAIDA_STATUS(plataforma::regras::inteiro(p.SPS_NEW).value_or(0));
    const Valor nrOs = codigo(p.NR_OS);
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // the order's row is looked for with the order locked: two workstations never add a second
    if (!existeComTrava("FLUXO_TRABALHO", nrOs, true)) {
        // A new row starts live with the CFS passed in; the audit and closing flags of the comment
        // act only on a row that already exists.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        G_SQL = QStringLiteral(
            "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, "
            "DT_EM, HR_EM, SPS, SIT_REG) VALUES ('OS', ?, 4, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {nrOs, codigo(p.CFS), p.COMENTARIO_NOVO ? Valor(*p.COMENTARIO_NOVO) : Valor(), pse,
                                   usuario(), momento.dataIso(), momento.horaTexto(), codigo(p.SPS_NEW)});
    } else {
        Atribuicoes a;
        // Without a comment the stored COMENTARIO, CFS and SIT_REG all stay.
        if (p.COMENTARIO) {
            a.add("COMENTARIO", p.COMENTARIO->COMENTARIO);
            if (p.COMENTARIO->AUDITORIA) a.literal("CFS = 152");
            if (p.COMENTARIO->FECHA) a.literal("SIT_REG = 'F'");
        }
        // The row passes to the current user only if the step asks for it and the session has a
        // user; otherwise it keeps its owner, so an empty session never blanks CUS.
        if (p.USUARIO && !core::SESSAO().CUS.isEmpty()) a.add("CUS", usuario());
        a.add("PSE", pse);
        a.add("SPS", codigo(p.SPS_NEW));
        services::fluxo_trabalho::ALTERAR(services::fluxo_trabalho::Documento::OS, nrOs, a);
    }
    unidade.commit();
    return pse;
}

// ---------------------------------------------------------------------------------------------
// Support request

long long GRAVAR_OS_STEC_SUPORTE_TECNICO(const QString& NR_OS, const QString& IDtSupTec, const QString& TEXTO)
{
    // Each request becomes a new live row, with no lookup of an earlier one for the same order.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO os_stec_suporte_tecnico (NR_OS, IDtSupTec, SUPORTE_TECNICO, CUS, DT_EM, HR_EM, "
                       "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'E')"),
        {codigo(NR_OS), codigo(IDtSupTec), texto(TEXTO), usuario(), momento.dataIso(), momento.horaTexto()});
}

// ---------------------------------------------------------------------------------------------
// Internal production order

long long GRAVAR_OS_OIP(const OipOs& o)
{
    // The internal control number is passed twice, as it also fills SERIE_PECA. Account 10 is
    // fixed here and is the one the history, customer note and workflow texts test to recognise
    // such an order. NR_OS is not among the columns, so the position and link rows, which need
    // that number, can only be written afterwards.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO OS (RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, "
                       "SIT_REG) VALUES (?, ?, ?, ?, 10, 'R', 'OK', ?, ?, ?, 'E')"),
        {codigo(o.RMR), codigo(o.CODPROD_OIP), texto(o.CTRL_INTERNO), texto(o.CTRL_INTERNO), usuario(),
         momento.dataIso(), momento.horaTexto()});
}

void GRAVAR_OS_ARQUIVO_POSICAO_OIP(const OipOs& o, long long NR_OS_OIP)
{
    // The new order's position is inserted, not updated, with SIT_OS 3 and S_PROD 5 as its
    // starting values; it shares the RMR of the order's own row.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    services::executarMeridano(
        QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CUS, DT_EM, HR_EM, SIT_REG) "
                       "VALUES (?, ?, ?, 3, 5, ?, ?, ?, 'E')"),
        {NR_OS_OIP, codigo(o.RMR), codigo(o.SPS_NEW), usuario(), momento.dataIso(), momento.horaTexto()});
}

// Ties the two orders together: NR_OIP is the internal production order and NR_OS the one it was
// generated from.
void GRAVAR_OS_REL_OIP(const OipOs& o, long long NR_OS_OIP)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        QStringLiteral("INSERT INTO os_rel_oip (NR_OIP, NR_OS, OBSERVACAO, ACAO, SIT_REG) VALUES (?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {NR_OS_OIP, codigo(o.NR_OS), texto(o.OBSERVACAO), texto(o.ACAO)});
}

void GRAVAR_OS(const QString& PROCESSO, const QString& NR_OS, const QString& NR_OIP)
{
    // Only GERAROIP marks the order with OSM 'S', adding NR_OIP when a number is given. For any
    // other action the update does no more than set SIT_REG to 'E'.
    Atribuicoes a;
    if (PROCESSO == QLatin1String("GERAROIP")) {
        a.literal("OSM = 'S'");
        if (!NR_OIP.isEmpty()) a.add("NR_OIP", codigo(NR_OIP));
    }
    a.literal("SIT_REG = 'E'");
    core::ConexaoDoEscopo conexao(MERIDANO);
    a.atualizar("OS", "NR_OS = ?", codigo(NR_OS));
}

// ---------------------------------------------------------------------------------------------
// The records that close a repair

void GRAVAR_CTRLQ_ARQUIVO(const CtrlqOs& c)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // The date must read as day/month/year: 05/03/2024 is the fifth of March. A text in another
    // form, or an empty one, gives an invalid date, stored as null so that the record is still
    // written.
    const QDate data = QDate::fromString(c.DT_NFE, QStringLiteral("dd/MM/yyyy"));
    services::executarMeridano(
        QStringLiteral("INSERT INTO ctrlq_arquivo (RMR, IDtRS, cRS, cMZ, NR_OS, NR_NFE, DT_NFE, CUS, DT_EM, HR_EM, "
                       "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {codigo(c.RMR), codigo(c.IDtRS), codigo(c.CRS), codigo(c.CMZ), codigo(c.NR_OS), codigo(c.NR_NFE),
         data.isValid() ? Valor(data) : Valor(), usuario(), momento.dataIso(), momento.horaTexto()});
}

void GRAVAR_FISCAL_LFRELESTQVDA_OS(const QString& NR_OS, const QString& SPS_NEW)
{
    // Every live row of the order takes the new status; with no such row nothing changes.
    services::executarMeridano(
        QStringLiteral("UPDATE FISCAL_LFRELESTQVDA_OS SET SPS = ? WHERE SIT_REG = 'E' AND NR_OS = ?"),
        {codigo(SPS_NEW), codigo(NR_OS)});
}

void GRAVAR_OS_BACKUP(const BackupOs& b)
{
    // The setting is read for the session's company and decides where a finished backup goes:
    // status 400 when it is S, 273 for any other value.
    const bool ctrlq = core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("CTRLQ"),
                                                       core::SESSAO().crss()) == QLatin1String("S");
    const long long pronto = ctrlq ? 400 : 273;
    const Valor nrOs = codigo(b.NR_OS);
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT NR_OS FROM OS_BACKUP WHERE NR_OS = ? LIMIT 1");
    // Backups are never created here; an order without one leaves before any column is chosen.
    if (G_CONEXAO.consultar(G_SQL, {nrOs}).eof()) return;
    Atribuicoes a;
    // A status that holds no number gives an empty optional, which equals none of the codes below
    // and so ends in the last branch, where only S_PROD changes.
    const auto status = plataforma::regras::inteiro(b.SPS);
    if (status == 25) {
        a.literal("S_PROD = 'J'");
        a.add("SPS", pronto);
    } else if (status == 11 || status == 46) {
        // At 11 or 46 the status moves on only for a unit declared ready; with another situation
        // S_PROD becomes 'P' and SPS stays.
        if (b.SITUACAO == QLatin1String("UNIDADE PRONTA")) a.add("SPS", pronto);
        a.literal("S_PROD = 'P'");
    } else if (status == 24) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        a.literal("SPS = 271");
        a.literal("S_PROD = 'P'");
        // The observation is replaced only when there is a new one, while the status, the flags
        // and the ready date are set in any case.
        if (!b.OBS_CONCLUIR.isEmpty()) a.add("OBS_CONCLUIR", b.OBS_CONCLUIR);
        a.literal("SIT_OS = 'P'");
        a.add("DT_PRONTO", momento.dataIso());
        a.add("HR_PRONTO", momento.horaTexto());
    } else {
        a.literal("S_PROD = 'J'");
    }
    // the first row of the order
    a.atualizar("OS_BACKUP", "NR_OS = ? LIMIT 1", nrOs);
}

void GRAVAR_OS_LAUDOTECNICO(const LaudoOs& l)
{
    // The first save stamps date and hour; later ones leave DT_TEC and HR_TEC as they were. On an
    // existing report an empty technician, detail or observation keeps the stored text, but the
    // four boxes are rewritten each time, so an unticked one turns a stored S into N.
    const Valor nrOs = codigo(l.NR_OS);
    auto sn = [](bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); };
    inserirOuAtualizar(
        "os_laudotecnico", nrOs,
        [&] {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            G_SQL = QStringLiteral(
                "INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, "
                "OBSERVACAO, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
            G_CONEXAO.executar(G_SQL, {nrOs, codigo(l.CODTEC), momento.dataIso(), momento.horaTexto(), sn(l.CHK1),
                                       sn(l.CHK2), sn(l.CHK3), sn(l.CHK4), texto(l.DETALHE), texto(l.OBSERVACAO)});
        },
        [&] {
            Atribuicoes a;
            if (!l.CODTEC.isEmpty()) a.add("CF_TEC", codigo(l.CODTEC));
            a.add("CHK1", sn(l.CHK1));
            a.add("CHK2", sn(l.CHK2));
            a.add("CHK3", sn(l.CHK3));
            a.add("CHK4", sn(l.CHK4));
            if (!l.DETALHE.isEmpty()) a.add("DETALHE", l.DETALHE);
            if (!l.OBSERVACAO.isEmpty()) a.add("OBSERVACAO", l.OBSERVACAO);
            a.literal("SIT_REG = 'E'");
            a.atualizar("os_laudotecnico", "NR_OS = ? AND SIT_REG = 'E'", nrOs);
        });
}

void GRAVAR_OS_FICHACLIENTE(const FichaClienteOs& f)
{
    const Valor nrOs = codigo(f.NR_OS);
    // A date that is not day/month/year is stored as null, and the rest of the card is saved all
    // the same.
    const QDate data = QDate::fromString(f.DATA, QStringLiteral("dd/MM/yyyy"));
    const Parametros valores{texto(f.TPPROD),      texto(f.DEFI),     texto(f.NR_CHDO),
                             texto(f.SERIE_EQPTO), texto(f.TEC_MATR), data.isValid() ? Valor(data) : Valor(),
                             texto(f.USO_REP)};
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // the order's live card is rewritten; beside a closed one only, a new card is made
    const bool existe = existeComTrava("OS_FICHACLIENTE", nrOs, true);
    // One parameter list serves both statements: the seven card values come in the same order in
    // each, and the order number is last, the NR_OS column in the insert and the WHERE in the
    // update. A column added to one must be added at the same place in the other.
    Parametros todos = valores;
    todos.push_back(nrOs);
    if (!existe) {
        G_SQL = QStringLiteral(
            "INSERT INTO OS_FICHACLIENTE (TPPROD, DEFI, NR_CHDO, SERIE_EQPTO, TEC_MATR, DATA, USO_REP, "
            "NR_OS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    } else {
        G_SQL = QStringLiteral(
            "UPDATE OS_FICHACLIENTE SET TPPROD = ?, DEFI = ?, NR_CHDO = ?, SERIE_EQPTO = ?, TEC_MATR = ?, "
            "DATA = ?, USO_REP = ?, SIT_REG = 'E' WHERE NR_OS = ? AND SIT_REG = 'E'");
    }
    G_CONEXAO.executar(G_SQL, todos);
    unidade.commit();
}

QString MSG_REPARO_PARADO(const QString& NR_OS, const QString& SPS)
{
    const auto sps = plataforma::regras::inteiro(SPS);
    // A status that holds no number is not looked up, and the message then ends at the hyphen.
    const QString texto = sps ? services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), *sps) : QString();
    // The three texts go in with a single arg call, so a percent sign with a digit inside the
    // description is not taken for a placeholder.
    return QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 PARADA COM SUCESSO - STATUS >> %2-%3").arg(NR_OS, SPS, texto);
}

}  // namespace service
