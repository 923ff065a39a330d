// The internal transfer's next-status rule swept over its whole domain: every process the
// catalogue gives the transfer screen's procedures, the steps it runs ("Liberar" always, "Recusar"
// where it receives, "Estornar" for the reversal), every transfer type that can reach it (a send
// takes the types its department may send, a receipt those its department is the destination or
// the passage of, the reversal every type), every origin (and none: production control's sends
// set no protocol type), destination and position the code tables hold, the restriction, warranty
// and item situation where the rule reads them, the kinds of item a transfer carries (service
// orders, stock items), and whether a step after the send stamped the transfer. The transfer must
// take a status that docs/status.md gives a transfer protocol, written by that process, with a way
// on, and the units the step moves a status of a service order (and of an external-repair record
// for an outsourcing, type 25); or the step is refused with a message that says what to do instead.
//
// The ways back are swept as the ways on: after a reversal, a refusal or the receipt of a refused
// transfer each item stands where a step's list takes it again, found from the lists themselves
// (the material list each catalogued send fills for each type, LISTA_DO_ENVIO_RME with
// STATUSES_MATERIAL_RME and ORIGEM_MATERIAL_CTRLQ_RME; the transfers each receipt lists,
// STATUS_LISTA_RME), or at an end: a stock item in the stock, where the stock's receipt takes it.
// A refusal sends the transfer where a receipt of refused transfers lists it and takes it back;
// a refusal refused names the reversal only where the reversal takes the transfer back. A unit a
// way back puts at a department's send is listed there by a send of its own type (a list of
// another road of the department is no way back for it).
//
// Each way back found (a reversal, a receipt of a refused transfer) is then written on a transfer
// laid as its send left it, and the rows beside the transfer must follow: each unit's availability
// row stands where the unit stands and names the transfer only while a step still lists the
// transfer; a reversed transfer keeps no live position; the transfer's workflow row stands at the
// transfer's status, off the start page once the transfer stops. A refusal's items wait with the
// transfer at its status. And while a transfer waits at a status a step of it leaves (a refusal's
// most of all), the supervisor desk, asked about one of its units, names a step that lists the
// transfer.
//
// The transfer types and code tables are the family's receiving program's rows, which the demo
// holds as an installation has them; the processes come from the installation's catalogue.

#include "support/suporte.h"

#include "tabela_status.h"
#include "varredura.h"

#include "receiving/efeitos_rme.h"
#include "receiving/estorno_rme.h"
#include "receiving/listas_rme.h"
#include "receiving/material_rme.h"
#include "receiving/status_rme.h"
#include "service/supervisor/mesa_supervisor.h"

#include "platform/db.h"
#include "platform/regras.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::comparados;
using estradas::varredura::Entrada;
using estradas::varredura::explorar;
using estradas::varredura::valores;
using estradas::varredura::Varredura;
using receiving::EstadoStatusRme;
using receiving::PassoRme;
using receiving::StatusPassoRme;

const QString TELA = QStringLiteral("DEREC_FRMPSS_RME");
const QString OS = QStringLiteral("OS");
const QString IDPROD = QStringLiteral("IDPROD");

// A catalogued process of the transfer screen: its code, procedure and caption.
struct Processo {
    QString pse, prc, sel;
};

std::vector<Processo> processosDoCatalogo()
{
    std::vector<Processo> v;
    for (const QString& p : valores(QStringLiteral(
             "SELECT CONCAT(P.PSE, ':', P.PRC, ':', P.SEL) FROM meridano_doc_pse_processo P "
             "JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
             "WHERE A.NOME_PROCEDIMENTO LIKE 'RME %' AND A.SIT_REG = 'E' AND P.SIT_REG = 'E' ORDER BY P.PRC, P.PSE")))
        v.push_back({p.section(':', 0, 0), p.section(':', 1, 1), p.section(':', 2)});
    return v;
}

// Where the steps' own lists take an item again: the material lists of the catalogued sends, by
// the kind of item and its status, for each type; and the transfers the catalogued receipts list.
struct Listas {
    std::map<std::pair<QString, long long>, QStringList> material;  // (kind, status) -> "PSE (type T)"
    // (kind, status) -> the types whose own sends list a unit there (a send sends a type where the
    // installation's type rows let it: receiving::VIAS_DO_TIPO_RME)
    std::map<std::pair<QString, long long>, QStringList> doTipo;
    std::map<long long, QStringList> transferencias;                 // status -> the processes listing it
    std::set<long long> estoque;  // where the stock's receipt takes a stock item into the stock

    QStringList materialDe(const QString& ctrl, long long sps) const
    {
        const auto i = material.find({ctrl, sps});
        return i == material.end() ? QStringList() : i->second;
    }
    bool listadaPeloTipo(const QString& ctrl, long long sps, const QString& tipo) const
    {
        const auto i = doTipo.find({ctrl, sps});
        return i != doTipo.end() && i->second.contains(tipo);
    }
};

Listas listasDosPassos(const std::vector<Processo>& processos, const QStringList& tipos,
                       const std::map<QString, receiving::ViasRme>& vias = {})
{
    Listas l;
    // whether send PSE of mode PRC sends type T
    const auto envia = [&vias](const QString& prc, const QString& pse, const QString& t) {
        const auto v = vias.find(t);
        if (v == vias.end()) return false;
        return std::any_of(v->second.envios.begin(), v->second.envios.end(), [&](const receiving::EnvioRme& s) {
            return s.PRC == prc && s.PSE == pse && s.tipo;
        });
    };
    for (const Processo& p : processos) {
        for (long long sps : receiving::STATUS_LISTA_RME(p.prc, p.pse)) l.transferencias[sps] << p.pse;
        switch (receiving::LISTA_DO_ENVIO_RME(p.prc, p.pse)) {
            case receiving::ListaMaterial::UNIDADES:
                for (const QString& t : tipos)
                    for (long long sps : receiving::STATUSES_MATERIAL_RME(p.prc, p.pse, t)) {
                        l.material[{OS, sps}] << QStringLiteral("%1 (type %2)").arg(p.pse, t);
                        if (envia(p.prc, p.pse, t)) l.doTipo[{OS, sps}] << t;
                    }
                break;
            case receiving::ListaMaterial::CTRLQ:
                for (long long sps : receiving::ORIGEM_MATERIAL_CTRLQ_RME(p.pse).SPS) l.material[{IDPROD, sps}] << p.pse;
                break;
            case receiving::ListaMaterial::NENHUMA:
                break;
        }
        // the stock's receipt of a transfer: where its stock products enter the stock
        if (p.prc == QLatin1String("97604") && !receiving::STATUS_LISTA_RME(p.prc, p.pse).empty() &&
            !receiving::RECEBE_RECUSADO_RME(p.prc, p.pse))
            for (const QString& t : tipos) {
                EstadoStatusRme e;
                e.PRC = p.prc;
                e.PSE = p.pse;
                e.PROCESSO = QStringLiteral("CONCLUIR");
                e.IDtRME = t;
                e.SIT_LDP = QStringLiteral("1");
                if (const auto s = receiving::PROXIMO_STATUS_RME(e)) l.estoque.insert(*s);
            }
    }
    return l;
}

using Falta = std::function<void(const QString&, const QString&)>;

// New keys for the rows the sweep lays, above the demo's.
long long novaChave()
{
    static long long chave = 8800000;
    return ++chave;
}

// A transfer of type `e.IDtRME` laid as its send left it at status `sps`: its header, its live
// position and one item of kind `ctrl` (a service order at its position, with its availability row
// naming the transfer; or a stock item with its stock and inspection rows), all at `sps`, and the
// transfer's workflow row as the family's programs write it (440, "RME AGUARDA RECEBIMENTO").
// Answers the transfer's number and the item's key.
std::pair<long long, long long> lancarTransferencia(const QString& tipo, const QString& ctrl, long long sps)
{
    using suporte::executar;
    const long long rme = novaChave();
    const long long item = novaChave();
    executar("INSERT INTO derec_rme (RME, IDtRME, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
             "VALUES (?, ?, 1, 1, CURDATE(), '08:00:00', ?, 'E')",
             {rme, plataforma::regras::chaveDeBusca(tipo), sps});
    executar("INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, CF_EVP, DT_EVP, HR_EVP, SPS, SIT_REG) "
             "VALUES (?, 2, 1, 1, CURDATE(), '08:00:00', ?, 'E')",
             {rme, sps});
    executar("INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, SPS, SIT_REG) VALUES (?, 1, ?, ?, 1, ?, 'E')",
             {rme, ctrl, item, sps});
    if (ctrl == OS) {
        executar("INSERT INTO os (NR_OS, RMR, CODPROD, CCSP, SIT_ITEM, SPS, SIT_REG) VALUES (?, 5001, 5501, 19, 'OK', ?, 'E')",
                 {item, sps});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 5001, ?, 'E')", {item, sps});
        executar("INSERT INTO os_disponivel (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES (?, ?, 'N', 'N', ?, 'E')",
                 {item, sps, rme});
    } else {
        executar("INSERT INTO fiscal_lfrelestqvda (IDPROD, CODPROD, SPS, SIT_REG) VALUES (?, 5502, ?, 'E')", {item, sps});
        executar("INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, IDPROD, QTDE, SPS, SIT_REG) "
                 "VALUES (?, 1, ?, 1, ?, 'E')",
                 {item, item, sps});
    }
    executar("INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
             "VALUES ('RME', ?, 'RME AGUARDA RECEBIMENTO', 'NORMAL', 440, 1, CURDATE(), '08:00:00', ?, 'E')",
             {rme, sps});
    return {rme, item};
}

// A way back written as its step writes it beside the transfer (a reversal: its items back, then the
// transfer cancelled; a receipt of a refused transfer: its items back), then the rows read back.
void escreverVolta(bool estorno, const EstadoStatusRme& e, const StatusPassoRme& p, const QString& passo,
                   const QString& caso, const Listas& listas, const Falta& falta)
{
    using suporte::consultar;
    const QString ctrl = e.CTRLS.value(0);
    const long long antes = plataforma::regras::inteiro(e.SPS).value_or(0);
    const auto [rme, item] = lancarTransferencia(e.IDtRME, ctrl, antes);
    receiving::ItemRme i;
    i.QTDE = QStringLiteral("1");
    i.CTRL = ctrl;
    i.NR_CTRL = QString::number(item);
    {
        plataforma::db::UnidadeTrabalho unidade;
        receiving::VOLTAR_ITENS_RME({e.IDtRME, p.unidades, p.estoque, p.inspecao, {i}, rme, p.transferencia});
        if (estorno) receiving::ESTORNAR_RME(QString::number(rme));
        unidade.commit();
    }
    // a transfer stops where no step lists it: its units leave it
    const bool parada = !p.transferencia || !listas.transferencias.count(*p.transferencia);
    if (ctrl == OS && p.unidades) {
        const auto d = consultar("SELECT D.SPS, D.RME, P.SPS AS POSICAO FROM os_disponivel D "
                                 "JOIN os_arquivo_posicao P ON P.NR_OS = D.NR_OS AND P.SIT_REG = 'E' "
                                 "WHERE D.NR_OS = ? AND D.SIT_REG = 'E'",
                                 {item});
        if (d.eof()) {
            falta(QStringLiteral("%1 leaves the unit without its availability row").arg(passo), caso);
        } else {
            if (d["SPS"].inteiro() != d["POSICAO"].inteiro())
                falta(QStringLiteral("%1 leaves the unit's availability row behind the unit (the unit at %2)")
                          .arg(passo, d["POSICAO"].texto()),
                      caso);
            if (parada && d["RME"].inteiro() == rme)
                falta(QStringLiteral("%1 leaves the unit's availability row on the transfer it stopped (at %2)")
                          .arg(passo, p.transferencia ? QString::number(*p.transferencia) : QStringLiteral("-")),
                      caso);
            if (!parada && d["RME"].inteiro() != rme)
                falta(QStringLiteral("%1 takes the unit's availability row off the transfer it goes on with").arg(passo),
                      caso);
        }
    }
    if (estorno && suporte::contar(QStringLiteral("derec_rme_posicao"), QStringLiteral("RME = ? AND SIT_REG = 'E'"),
                                   {rme}) > 0)
        falta(QStringLiteral("%1 leaves the reversed transfer's position live").arg(passo), caso);
    const auto f = consultar("SELECT SPS FROM fluxo_trabalho WHERE CTRL = 'RME' AND NR_CTRL = ? AND SIT_REG = 'E'", {rme});
    if (!f.eof() && p.transferencia && f["SPS"].inteiro() != *p.transferencia)
        falta(QStringLiteral("%1 leaves the transfer's workflow row at %2, the transfer at %3")
                  .arg(passo, f["SPS"].texto())
                  .arg(*p.transferencia),
              caso);
    if (parada)
        for (const services::EntradaFluxo& x : receiving::LISTAR_FLUXO_TRABALHO_RME())
            if (x.NR_CTRL == QString::number(rme))
                falta(QStringLiteral("%1 leaves the transfer it stopped on the transfer screen's start page").arg(passo),
                      caso);
}

// The supervisor desk asked about a unit at `unidade` whose transfer waits at `sps`: it names a step
// (the catalogue's) whose list takes the transfer there.
void conferirMesa(long long sps, long long unidade, const std::vector<Processo>& processos, const QString& caso,
                  const Falta& falta)
{
    static const QString fila = valores(QStringLiteral(
        "SELECT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS = 87 AND P.SIT_REG = 'E' AND A.SIT_REG = 'E' ORDER BY P.PSE")).value(0);
    ASSERT_FALSE(fila.isEmpty()) << "the installation has no queue of the supervisor desk";
    const auto [rme, os] = lancarTransferencia(QStringLiteral("1"), OS, sps);
    suporte::executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {unidade, os});
    const QString recusa =
        service::RECUSA_SEM_DECISAO(fila, QStringLiteral("19"), QString::number(unidade), QString::number(os));
    static const QRegularExpression PROCESSO(QStringLiteral(R"(A UNIDADE AGUARDA O PROCESSO >> (\d+)-)"));
    const auto m = PROCESSO.match(recusa);
    const QString onde = QStringLiteral("the desk, on a unit at %1 whose transfer waits at %2,").arg(unidade).arg(sps);
    if (!m.hasMatch()) {
        falta(QStringLiteral("%1 names no step: %2").arg(onde, recusa), caso);
        return;
    }
    const QString pse = m.captured(1);
    for (const Processo& x : processos) {
        if (x.pse != pse) continue;
        const std::vector<long long> lista = receiving::STATUS_LISTA_RME(x.prc, x.pse);
        if (std::find(lista.begin(), lista.end(), sps) != lista.end()) return;
    }
    falta(QStringLiteral("%1 names %2, whose list does not take the transfer").arg(onde, pse), caso);
}

class VarreduraRme : public estradas::varredura::SobreODemo {};

TEST_F(VarreduraRme, EveryStepOfEveryProcessOverEveryTypeOriginPositionAndFlag)
{
    const std::vector<Processo> processos = processosDoCatalogo();
    // the installation's origins, those the rule names, and none
    QStringList origens = valores(QStringLiteral("SELECT oPSS FROM ztr_protocolo_origem ORDER BY oPSS"));
    for (const QString& o : receiving::ORIGENS_DA_REGRA_RME())
        if (!origens.contains(o)) origens << o;
    origens << QString();
    const QStringList todosOsTipos =
        valores(QStringLiteral("SELECT IDtRME FROM derec_rme_idtipo WHERE SIT_REG = 'E' ORDER BY IDtRME"));
    const QStringList destinos =
        valores(QStringLiteral("SELECT dPSS FROM ztr_protocolo_destino WHERE SIT_REG = 'E' ORDER BY dPSS"));
    const QStringList ldp =
        valores(QStringLiteral("SELECT SIT_LDP FROM ztr_protocolo_destino_posicao WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList rpp =
        valores(QStringLiteral("SELECT SIT_RPP FROM ztr_protocolo_passagem_posicao WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList lncp =
        valores(QStringLiteral("SELECT SIT_LNCP FROM ztr_protocolo_posicao_lncp WHERE SIT_REG = 'E' ORDER BY 1"));
    const QStringList situacoes =
        valores(QStringLiteral("SELECT DISTINCT SIT_ITEM FROM os WHERE SIT_ITEM IS NOT NULL"));
    ASSERT_FALSE(processos.empty());
    for (const QStringList* d : std::initializer_list<const QStringList*>{&todosOsTipos, &origens, &destinos, &ldp,
                                                                          &rpp, &lncp, &situacoes})
        ASSERT_FALSE(d->isEmpty());
    // every status a transfer protocol may stand at: the reversal takes any live transfer; and the
    // statuses of a unit that a step of another screen, a program of the family or an end of a
    // kind takes on (the shipment billing's 450, the bench's 201 …)
    QStringList statusesDaTransferencia;
    std::set<long long> foraDaTela;
    for (const auto& l : estradas::tabela::tabelaDoProjeto().linhas) {
        if (l.registro == QLatin1String("transfer protocol") && !statusesDaTransferencia.contains(l.status))
            statusesDaTransferencia << l.status;
        if (l.registro == QLatin1String("service order"))
            for (const auto& p : l.esperas)
                if (p.tela != TELA && estradas::tabela::levaAdiante(p))
                    if (const auto s = plataforma::regras::inteiro(l.status)) foraDaTela.insert(*s);
    }
    // the ways back of each type, from the installation's rows
    std::map<QString, receiving::ViasRme> vias;
    for (const QString& t : todosOsTipos) vias[t] = receiving::VIAS_DO_TIPO_RME(t);
    const Listas listas = listasDosPassos(processos, todosOsTipos, vias);
    ASSERT_FALSE(listas.material.empty());
    ASSERT_FALSE(listas.doTipo.empty());
    ASSERT_FALSE(listas.transferencias.empty());

    Varredura transferencia(QStringLiteral("the transfer's rule"), {QStringLiteral("transfer protocol")});
    Varredura ordem(QStringLiteral("the transfer's rule"), {QStringLiteral("service order")});
    Varredura externo(QStringLiteral("the transfer's rule"), {QStringLiteral("external repair")});
    estradas::varredura::Escritos escritos(TELA, QStringLiteral("the transfer's rule"));
    const auto conferir = [&](Varredura& v, const QString& registro, const QString& pse, const QString& caso,
                              const StatusPassoRme& p, std::optional<long long> status,
                              std::optional<long long> antes = std::nullopt) {
        escritos.conferir(v, registro, pse, caso, antes, p.recusa, status);
    };
    // the faults of the ways back, each named once with how many cases and the first
    std::map<QString, std::pair<int, QString>> voltas;
    // the transfer's status and its units' while it waits at a step's list, with the first case
    std::map<std::pair<long long, long long>, QString> esperas;
    const auto falta = [&](const QString& texto, const QString& caso) {
        auto& f = voltas[texto];
        if (f.first++ == 0) f.second = caso;
    };
    // the ways back found, each written once on the rows (by its kind of item, type and outcome)
    struct Volta {
        bool estorno;
        EstadoStatusRme e;
        StatusPassoRme p;
        QString passo, caso;
    };
    std::map<QString, Volta> voltasAEscrever;
    // each item after a way back: where a step's list takes it again, or at an end; `modo` the
    // department that takes it back (none: the reversal, which puts it back at a send)
    const auto conferirItens = [&](const QString& passo, const EstadoStatusRme& e, const StatusPassoRme& p,
                                   const QString& caso, const QString& modo = {}) {
        if (!p.recusa.isEmpty()) return;
        const auto opt = [](std::optional<long long> v) { return v ? QString::number(*v) : QStringLiteral("-"); };
        voltasAEscrever.emplace(QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                    .arg(modo.isEmpty() ? QStringLiteral("ES") : modo, e.IDtRME, e.CTRLS.join(','),
                                         opt(p.transferencia), opt(p.unidades), opt(p.estoque), opt(p.inspecao)),
                                Volta{modo.isEmpty(), e, p, passo, caso});
        // a department with sends takes its units back into a send of their type
        const bool porEnvio = modo.isEmpty() || std::any_of(e.ENVIOS.begin(), e.ENVIOS.end(),
                                                             [&](const receiving::EnvioRme& x) { return x.PRC == modo; });
        for (const QString& ctrl : e.CTRLS) {
            const std::optional<long long> s = ctrl == IDPROD ? p.estoque : p.unidades;
            if (!s) {
                // an item left where it stood goes on with its transfer, where a receipt lists it
                if (!p.transferencia || p.transferencia == 900 || !listas.transferencias.count(*p.transferencia))
                    falta(QStringLiteral("%1 leaves its %2 items where they stood").arg(passo, ctrl), caso);
                continue;
            }
            // an item that goes on with its transfer is taken where a receipt lists the transfer
            const bool comATransferencia =
                p.transferencia == s && p.transferencia != 900 && listas.transferencias.count(*s) > 0;
            if (ctrl == OS) {
                if (listas.materialDe(OS, *s).isEmpty() && !comATransferencia && !foraDaTela.count(*s))
                    falta(QStringLiteral("%1 leaves its units at %2, where no step's list takes them").arg(passo).arg(*s),
                          caso);
                else if (porEnvio && !comATransferencia && !foraDaTela.count(*s) &&
                         !listas.listadaPeloTipo(OS, *s, e.IDtRME))
                    falta(QStringLiteral("%1 puts its units of type %2 at %3, where only the list of a send of "
                                         "another type takes them (%4)")
                              .arg(passo, e.IDtRME)
                              .arg(*s)
                              .arg(listas.materialDe(OS, *s).join(", ")),
                          caso);
                // an outsourcing's record goes with its unit
                if (e.IDtRME == QLatin1String("25"))
                    conferir(externo, QStringLiteral("external repair"), e.PSE, caso + " (its external-repair record)",
                             p, s);
            } else if (listas.materialDe(IDPROD, *s).isEmpty() && !listas.estoque.count(*s) && !comATransferencia) {
                falta(QStringLiteral("%1 leaves its stock items at %2, where no step's list takes them nor the stock "
                                     "keeps them")
                          .arg(passo)
                          .arg(*s),
                      caso);
            } else if (listas.materialDe(IDPROD, *s).isEmpty() != !p.inspecao) {
                falta(QStringLiteral("%1 puts its stock items at %2, their inspection at %3: quality control's list "
                                     "reads the inspection")
                          .arg(passo)
                          .arg(*s)
                          .arg(p.inspecao ? QString::number(*p.inspecao) : QStringLiteral("-")),
                      caso);
            }
        }
    };

    for (const Processo& proc : processos) {
        const QString& pse = proc.pse;
        const QString& prc = proc.prc;
        std::vector<PassoRme> passos;
        if (prc == QLatin1String("97699")) {
            if (proc.sel.startsWith(QLatin1String("ES"))) passos = {PassoRme::ESTORNAR};
        } else if (receiving::MODO_COM_STATUS_RME(prc)) {
            passos = {PassoRme::LIBERAR};
            if (proc.sel.contains(QLatin1String("RECEBER"))) passos.push_back(PassoRme::RECUSAR);
        }
        if (passos.empty()) continue;
        const bool estorno = prc == QLatin1String("97699");
        const bool tomada = receiving::RECEBE_RECUSADO_RME(prc, pse);
        // the types that reach the process: those its list offers, or any; the reversal takes any
        const receiving::TiposDoProcessoRme oferecidos = receiving::TIPOS_DO_PROCESSO_RME(prc, pse);
        QString tipos = QStringLiteral("SELECT IDtRME FROM derec_rme_idtipo WHERE SIT_REG = 'E'");
        if (!oferecidos.flag.isEmpty()) tipos += QStringLiteral(" AND %1 = 'S'").arg(oferecidos.flag);
        if (!oferecidos.destino.isEmpty()) tipos += QStringLiteral(" AND DESTINO = '%1'").arg(oferecidos.destino);
        if (!oferecidos.passagem.isEmpty()) tipos += QStringLiteral(" AND PASSAGEM = '%1'").arg(oferecidos.passagem);
        // a department takes back what it sent and was refused: the types it may send
        static const std::map<QString, const char*> FLAG_DO_MODO{{"97601", "CTRLP"}, {"97603", "EXP"},
                                                                 {"97604", "ESTQ"},  {"97605", "CTRLQ"},
                                                                 {"97606", "LABO"},  {"97607", "FERT"}};
        if (const auto f = FLAG_DO_MODO.find(prc); tomada && oferecidos.flag.isEmpty() && f != FLAG_DO_MODO.end())
            tipos += QStringLiteral(" AND %1 = 'S'").arg(QLatin1String(f->second));
        const QStringList tiposDoProcesso = estorno ? todosOsTipos : valores(tipos + QStringLiteral(" ORDER BY IDtRME"));
        // the statuses the transfers the process lists stand at (none: any, the reversal every one)
        QStringList aguarda;
        for (long long sps : receiving::STATUS_LISTA_RME(prc, pse)) aguarda << QString::number(sps);
        if (estorno) aguarda = statusesDaTransferencia;
        if (aguarda.isEmpty()) aguarda << QString();
        const bool producao = prc == QLatin1String("97601");
        const bool embalagem = prc == QLatin1String("97602");
        // the restriction and warranty marks production control's receipt reads: what the rule
        // compares them with on each transfer type, and a mark of none of those
        QStringList restricao{QString()}, garantia{QString()};
        if (producao)
            for (const QString& tipo : tiposDoProcesso)
                for (const QString& sps : aguarda) {
                    EstadoStatusRme base;
                    base.PRC = prc;
                    base.PSE = pse;
                    base.IDtRME = tipo;
                    base.SPS = sps;
                    const auto regra = [&base](const Entrada& x) {
                        EstadoStatusRme e = base;
                        e.RSTR_RI = x.count(QStringLiteral("RSTR_RI")) ? x.at(QStringLiteral("RSTR_RI")) : QString();
                        e.GAR = x.count(QStringLiteral("GAR")) ? x.at(QStringLiteral("GAR")) : QString();
                        receiving::STATUS_DO_PASSO_RME(PassoRme::LIBERAR, e);
                    };
                    const std::vector<Entrada> entradas = explorar(regra);
                    for (const QString& v : comparados(regra, entradas, QStringLiteral("RSTR_RI")))
                        if (!restricao.contains(v)) restricao << v;
                    for (const QString& v : comparados(regra, entradas, QStringLiteral("GAR")))
                        if (!garantia.contains(v)) garantia << v;
                }
        // the positions the steps read, where they read them
        const QStringList vazio{QString()};
        const bool recebe = passos.size() > 1;
        const QStringList& posLdp = embalagem || estorno || tomada ? vazio : ldp;
        const QStringList& posRpp = embalagem ? rpp : vazio;
        const QStringList& posLncp = tomada || embalagem ? lncp : vazio;
        const QStringList& situacoesDoPasso = embalagem ? situacoes : vazio;
        const QStringList tiposDoPasso = tiposDoProcesso.isEmpty() ? vazio : tiposDoProcesso;
        const QStringList recebida = estorno || recebe ? QStringList{QString(), QStringLiteral("S")}
                                                       : QStringList{tomada ? QStringLiteral("S") : QString()};
        const QStringList ctrls = estorno || recebe ? QStringList{OS, IDPROD} : QStringList{OS};
        for (const PassoRme passo : passos) {
            combinar(
                {tiposDoPasso, origens, destinos, posLdp, posRpp, posLncp, restricao, garantia, situacoesDoPasso, aguarda,
                 ctrls, recebida},
                [&](const QStringList& v) {
                    EstadoStatusRme e;
                    e.PRC = prc;
                    e.PSE = pse;
                    e.IDtRME = v[0];
                    e.oPSS = v[1];
                    e.dPSS = v[2];
                    e.SIT_LDP = v[3];
                    e.SIT_RPP = v[4];
                    e.SIT_LNCP = v[5];
                    e.RSTR_RI = v[6];
                    e.GAR = v[7];
                    e.SIT_ITEM = v[8];
                    e.SPS = v[9];
                    e.CTRLS = {v[10]};
                    e.RECEBIDA = v[11];
                    if (const auto t = vias.find(e.IDtRME); t != vias.end()) {
                        e.ENVIOS = t->second.envios;
                        e.MODOS_DO_TIPO = t->second.modos;
                    }
                    const std::optional<long long> antes = plataforma::regras::inteiro(e.SPS);
                    const QString nome = passo == PassoRme::LIBERAR   ? QStringLiteral("Liberar")
                                         : passo == PassoRme::RECUSAR ? QStringLiteral("Recusar")
                                                                      : QStringLiteral("Estornar");
                    const QString caso =
                        QStringLiteral("%1 %2 under %3, type %4, origin %5, destination %6, positions %7/%8/%9")
                            .arg(nome, pse, prc, e.IDtRME, e.oPSS, e.dPSS, e.SIT_LDP, e.SIT_RPP, e.SIT_LNCP) +
                        QStringLiteral(", restriction %1, warranty %2, item %3, at %4, items %5%6")
                            .arg(e.RSTR_RI, e.GAR, e.SIT_ITEM, e.SPS, v[10],
                                 e.RECEBIDA.isEmpty() ? QString() : QStringLiteral(", stamped after its send"));
                    const StatusPassoRme p = receiving::STATUS_DO_PASSO_RME(passo, e);
                    const QString passoNome = QStringLiteral("%1 %2").arg(nome, pse);
                    if (passo == PassoRme::ESTORNAR) {
                        // the reversal cancels the transfer, its items wait again at their send
                        if (p.recusa.isEmpty() && p.transferencia != 900)
                            falta(QStringLiteral("the reversal does not cancel the transfer"), caso);
                        if (p.recusa.isEmpty() && v[10] == OS)
                            conferir(ordem, QStringLiteral("service order"), pse, caso + " (a unit)", p, p.unidades);
                        conferirItens(passoNome, e, p, caso);
                        return;
                    }
                    conferir(transferencia, QStringLiteral("transfer protocol"), pse, caso + " (the transfer)", p,
                             p.transferencia, antes);
                    // the units a release moves: production control's and the laboratory's
                    // steps, the stock's receipt of a unit of type 7, packing's steps and the
                    // expedition's receipt of the units to be billed (type 1), the tooling
                    // shop's receipt, every receipt of a refused transfer
                    const bool unidadesPelaEmbalagem = e.IDtRME == QLatin1String("1") &&
                                                       ((embalagem && QStringList{"213", "214", "215"}.contains(pse)) ||
                                                        (prc == QLatin1String("97603") && pse == QLatin1String("217")));
                    const bool movePosicoes =
                        passo == PassoRme::LIBERAR && v[10] == OS &&
                        (producao || prc == QLatin1String("97606") || unidadesPelaEmbalagem || tomada ||
                         (prc == QLatin1String("97607") && pse == QLatin1String("1541")) ||
                         (prc == QLatin1String("97604") && pse == QLatin1String("221") && e.IDtRME == QLatin1String("7")));
                    if (movePosicoes && p.recusa.isEmpty() && p.unidades) {
                        conferir(ordem, QStringLiteral("service order"), pse, caso + " (a unit)", p, p.unidades);
                        if (e.IDtRME == QLatin1String("25") && !tomada)
                            conferir(externo, QStringLiteral("external repair"), pse,
                                     caso + " (its external-repair record)", p, p.unidades);
                    }
                    if (tomada && passo == PassoRme::LIBERAR) conferirItens(passoNome, e, p, caso, prc);
                    // while the transfer waits at a step's list, the desk names that step for its units
                    if (p.recusa.isEmpty() && p.transferencia && listas.transferencias.count(*p.transferencia) &&
                        v[10] == OS) {
                        const std::optional<long long> unidade =
                            (passo == PassoRme::LIBERAR && movePosicoes && p.unidades) ||
                                    (passo == PassoRme::RECUSAR && p.unidades)
                                ? p.unidades
                                : antes;
                        if (unidade) esperas.emplace(std::make_pair(*p.transferencia, *unidade), caso);
                    }
                    if (passo != PassoRme::RECUSAR) return;
                    // a refusal refused names the reversal only where the reversal takes it back
                    if (!p.recusa.isEmpty()) {
                        if (p.recusa.contains(QStringLiteral("ES01"))) {
                            EstadoStatusRme r = e;
                            r.PRC = QStringLiteral("97699");
                            r.PSE = QStringLiteral("9440");
                            const StatusPassoRme s = receiving::STATUS_DO_PASSO_RME(PassoRme::ESTORNAR, r);
                            if (!s.recusa.isEmpty())
                                falta(QStringLiteral("%1 names the reversal, which refuses it: %2").arg(passoNome, s.recusa),
                                      caso);
                            else
                                conferirItens(QStringLiteral("the reversal %1 names").arg(passoNome), r, s, caso);
                        }
                        return;
                    }
                    // a refused transfer waits where a receipt of refused transfers lists it, its
                    // items with it, and that receipt takes it back
                    if (!p.transferencia) return;
                    for (const QString& ctrl : e.CTRLS) {
                        const std::optional<long long> item = ctrl == IDPROD ? p.estoque : p.unidades;
                        if (item != p.transferencia)
                            falta(QStringLiteral("%1 leaves its %2 items %3 while the transfer waits at %4")
                                      .arg(passoNome, ctrl,
                                           item ? QStringLiteral("at %1").arg(*item) : QStringLiteral("where they stood"))
                                      .arg(*p.transferencia),
                                  caso);
                        else if (ctrl == OS) {
                            conferir(ordem, QStringLiteral("service order"), pse, caso + " (a unit)", p, item);
                            // an outsourcing's record goes with its unit
                            if (e.IDtRME == QLatin1String("25"))
                                conferir(externo, QStringLiteral("external repair"), pse,
                                         caso + " (its external-repair record)", p, item);
                        }
                    }
                    const auto listada = listas.transferencias.find(*p.transferencia);
                    if (listada == listas.transferencias.end()) {
                        falta(QStringLiteral("%1 refuses the transfer to %2, which no receipt lists")
                                  .arg(passoNome)
                                  .arg(*p.transferencia),
                              caso);
                        return;
                    }
                    bool tomadaDeVolta = false;
                    for (const Processo& t : processos) {
                        if (!listada->second.contains(t.pse) || !receiving::RECEBE_RECUSADO_RME(t.prc, t.pse)) continue;
                        for (const QString& posicao : lncp) {
                            EstadoStatusRme r = e;
                            r.PRC = t.prc;
                            r.PSE = t.pse;
                            r.SPS = QString::number(*p.transferencia);
                            r.SIT_LNCP = posicao;
                            r.RECEBIDA = QStringLiteral("S");
                            const StatusPassoRme s = receiving::STATUS_DO_PASSO_RME(PassoRme::LIBERAR, r);
                            if (!s.recusa.isEmpty()) continue;
                            tomadaDeVolta = true;
                            conferirItens(QStringLiteral("%1 of what %2 refused").arg(t.pse, pse), r, s, caso, t.prc);
                        }
                    }
                    if (!tomadaDeVolta)
                        falta(QStringLiteral("%1 refuses the transfer to %2, and no receipt there takes it back")
                                  .arg(passoNome)
                                  .arg(*p.transferencia),
                              caso);
                });
        }
    }
    EXPECT_GT(transferencia.casos(), 0);
    ASSERT_FALSE(voltasAEscrever.empty());
    ASSERT_FALSE(esperas.empty());
    for (const auto& [chave, w] : voltasAEscrever) escreverVolta(w.estorno, w.e, w.p, w.passo, w.caso, listas, falta);
    for (const auto& [espera, caso] : esperas) conferirMesa(espera.first, espera.second, processos, caso, falta);
    QStringList faltas = transferencia.faltas() + ordem.faltas() + externo.faltas() + escritos.faltas();
    for (const auto& [texto, f] : voltas)
        faltas << QStringLiteral("the transfer's ways back: %1 (%2 cases; first: %3)").arg(texto).arg(f.first).arg(f.second);
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// What docs/status.md says the transfer screen's sends list is what their lists take: a service
// order's status whose row names a send of this screen among what waits for it is a status that
// send's material list waits at for some type.
TEST_F(VarreduraRme, TheSendsATableRowNamesListTheStatus)
{
    const std::vector<Processo> processos = processosDoCatalogo();
    const QStringList tipos =
        valores(QStringLiteral("SELECT IDtRME FROM derec_rme_idtipo WHERE SIT_REG = 'E' ORDER BY IDtRME"));
    const Listas listas = listasDosPassos(processos, tipos);
    QStringList faltas;
    for (const auto& l : estradas::tabela::tabelaDoProjeto().linhas) {
        if (l.registro != QLatin1String("service order")) continue;
        const auto sps = plataforma::regras::inteiro(l.status);
        if (!sps) continue;
        for (const auto& espera : l.esperas) {
            if (espera.tela != TELA) continue;
            for (const QString& pse : espera.codigos) {
                const auto p = std::find_if(processos.begin(), processos.end(),
                                            [&](const Processo& x) { return x.pse == pse; });
                if (p == processos.end() || receiving::LISTA_DO_ENVIO_RME(p->prc, pse) != receiving::ListaMaterial::UNIDADES)
                    continue;
                bool lista = false;
                for (const QString& s : listas.materialDe(OS, *sps)) lista = lista || s.startsWith(pse + ' ');
                if (!lista)
                    faltas << QStringLiteral("%1: the row names %2 among what waits for it, whose list does not take it")
                                  .arg(l.nome(), pse);
            }
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

}  // namespace
