/*
 * Works out which processes can take a record onward from a given status, so a status with no way
 * on shows up as an empty answer. The constructor reads the status table and the catalogue once,
 * gathering the processes of each screen and the statuses each record may hold. A query by record
 * and status then tries two sources: the waiting lists of the process's screen, and, for service
 * orders, the step gate itself, run on a real unit in the database. Gate trials write to that unit
 * and swap the message provider, so they depend on the database and leave state behind.
 */
#include "tomadores.h"

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "billing/codigos.h"
#include "billing/remessa_rmx.h"
#include "external_repair/codigos.h"
#include "external_repair/envio_ctrlepf.h"
#include "external_repair/remessa_ctrlepf.h"
#include "receiving/listas_rme.h"
#include "receiving/listas_rmr.h"
#include "receiving/material_rme.h"
#include "service/supervisor/mesa_supervisor.h"
#include "services/portao_os.h"

#include "platform/globais.h"

#include <algorithm>
#include <functional>

namespace estradas::tomadores {

namespace {

using Statuses = std::vector<long long>;

// Unwraps a container of typed codes into plain numbers, so lists built from constants compare
// with those built from queries.
template <typename C>
Statuses numeros(const C& codigos)
{
    Statuses s;
    for (const auto& c : codigos) s.push_back(c.valor());
    return s;
}

// The lists of the steps, by the screen whose procedures' processes run them: the record they
// list and the statuses their statements wait at for the mode's procedure and process.
struct Lista {
    const char* tela;
    // Must match the record name used in the status table exactly, because doStatus compares the
    // two as text.
    const char* registro;
    const char* como;  // %1: the status
    // An empty result means this list does not serve the process, so a process can be asked about
    // every list of its screen.
    std::function<Statuses(const QString& prc, const QString& pse)> statuses;
};

// One screen may have several rows, even for the same record: the receipt protocol has one for
// sendings and one for protocols to send. Each row that holds the status gives its own answer.
const std::vector<Lista>& listas()
{
    static const std::vector<Lista> L = {
        {"DEREC_FRMPSS_RME", "transfer protocol", "its list of transfers waits at %1", receiving::STATUS_LISTA_RME},
        // a send lists the units of each transfer type it may put on a transfer
        {"DEREC_FRMPSS_RME", "service order", "its list of units to send waits at %1",
         [](const QString& prc, const QString& pse) {
             Statuses s;
             // A process without a flag for its transfer types yields no statuses, which keeps it
             // from being counted as a sender of units.
             if (receiving::TIPOS_DO_PROCESSO_RME(prc, pse).flag.isEmpty()) return s;
             QStringList tipos{QString()};
             // Types are probed by number rather than read from a table: the empty type first,
             // then 1 to 99. A type numbered 100 or above would not be seen here.
             for (int t = 1; t < 100; ++t) tipos << QString::number(t);
             for (const QString& tipo : tipos)
                 for (long long sps : receiving::STATUSES_MATERIAL_RME(prc, pse, tipo))
                     if (std::find(s.begin(), s.end(), sps) == s.end()) s.push_back(sps);
             return s;
         }},
        {"DEREC_FRMPSS_RMR", "receipt protocol", "its list of sendings waits at %1",
         [](const QString&, const QString& pse) { return receiving::STATUSES_ENVIOS_DA_OPCAO(pse); }},
        {"DEREC_FRMPSS_RMR", "receipt protocol", "its list of protocols to send waits at %1",
         [](const QString&, const QString& pse) { return receiving::STATUSES_PROTOCOLOS_DA_OPCAO(pse); }},
        {"KORVANTE_FRMSTECNICO", "service order", "the desk's queue lists %1",
         [](const QString&, const QString& pse) {
             // A process without a queue gives no value, which becomes an empty list here; the
             // constructor keeps that difference in Fila.
             const auto fila = service::STATUS_DA_FILA(pse);
             return fila ? fila->status : Statuses{};
         }},
        {"FATLOG_FRMFATSERV_RMX", "service order", "its list of units to send to packaging waits at %1",
         [](const QString&, const QString& pse) {
             return pse == billing::PSE_ENVIAR_EMBALAGEM.texto() ? numeros(billing::STATUS_DO_MATERIAL()) : Statuses{};
         }},
        {"FATLOG_FRMFATSERV_RMX", "shipment protocol", "its list of refused protocols waits at %1",
         [](const QString&, const QString& pse) {
             return pse == billing::PSE_RMX_RECUSADO.texto() ? Statuses{billing::STATUS_DO_RMX_RECUSADO().valor()}
                                                             : Statuses{};
         }},
        {"CTRLEPROD_FRMCTRLEPF_ENVIO", "external repair", "its list of records to dispatch waits at %1",
         [](const QString&, const QString& pse) {
             return pse == external_repair::PSE_RMA.texto() || pse == external_repair::PSE_OFICINA.texto()
                        ? Statuses{external_repair::STATUS_A_ENVIAR(pse).valor()}
                        : Statuses{};
         }},
        {"CTRLEPROD_FRMCTRLEPF_REMESSA", "external repair", "its list of dispatches waits at %1",
         [](const QString&, const QString& pse) {
             return pse == external_repair::PSE_REMESSA.texto() ? Statuses{external_repair::STATUS_A_REMETER().valor()}
                                                                : Statuses{};
         }},
    };
    return L;
}

// Builds the placeholders of an IN clause: 3 gives "?, ?, ?". Zero gives an empty text and so an
// empty IN list, which callers have to avoid.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The unit the check moves from status to status for the gates.
constexpr long long UNIDADE_DO_TESTE = 997001;

}  // namespace

QString Tomada::texto() const
{
    return QStringLiteral("%1 (%2): %3").arg(legenda).arg(pse).arg(como);
}

// The queries run here, so the database must be ready before construction. The provider passed in
// is the one each gate trial installs when it ends.
Tomadores::Tomadores(const tabela::Tabela& t, plataforma::ui::ProvedorMensagens& roteiro) : roteiro_(roteiro)
{
    for (long long pse : services::PROCESSOS_COM_PORTAO()) comPortao_.insert(pse);

    // the procedures of each screen's steps: those of the catalogue that hold their processes
    std::map<QString, std::set<long long>> codigos;
    for (const tabela::Linha& l : t.linhas) {
        dominio_[l.registro].insert(l.status.toLongLong());
        // Writers and waiting steps both count, since either one names a process code that leads
        // to the screen's procedures. Steps without a screen are left out.
        for (const auto* passos : {&l.escritores, &l.esperas})
            for (const tabela::Passo& p : *passos)
                if (!p.tela.isEmpty())
                    for (const QString& c : p.codigos) codigos[p.tela].insert(c.toLongLong());
    }
    Statuses textos;
    for (auto rs = suporte::consultar(QStringLiteral("SELECT SPS FROM ztr_status WHERE SIT_REG = 'E'")); !rs.eof();
         rs.moveNext())
        textos.push_back(rs["SPS"].inteiro());
    // Every live status is added to each record the table names, so a status the table does not
    // document for a record can still be tested against it.
    for (auto& [registro, d] : dominio_) d.insert(textos.begin(), textos.end());

    // The search goes from the documented codes to their procedures, then to all live processes of
    // those procedures. A process the table never mentions is therefore found too, if it shares a
    // procedure with one that is mentioned.
    for (const auto& [tela, pses] : codigos) {
        plataforma::Parametros valores(pses.begin(), pses.end());
        const QString vivos = QStringLiteral(
            "FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC AND A.SIT_REG = 'E' "
            "WHERE P.SIT_REG = 'E' AND ");
        plataforma::Parametros procedimentos;
        for (auto rs = suporte::consultar(QStringLiteral("SELECT DISTINCT P.PRC ") + vivos + QStringLiteral("P.PSE IN (") +
                                              marcas(valores.size()) + QStringLiteral(")"),
                                          valores);
             !rs.eof(); rs.moveNext())
            procedimentos.push_back(rs["PRC"].inteiro());
        // Without this, the next query would be built with an empty IN list.
        if (procedimentos.empty()) continue;
        for (auto rs = suporte::consultar(QStringLiteral("SELECT P.PSE, P.PRC, P.SEL ") + vivos + QStringLiteral("P.PRC IN (") +
                                              marcas(procedimentos.size()) + QStringLiteral(") ORDER BY P.PSE, P.PRC"),
                                          procedimentos);
             !rs.eof(); rs.moveNext()) {
            const QString legenda = rs["SEL"].texto();
            // a reversal's list of what it may undo is no way on
            if (legenda.contains(QStringLiteral("ESTORN"))) continue;
            processos_.push_back({rs["PSE"].inteiro(), rs["PRC"].texto(), tela, legenda});
            // A process under several procedures comes back once per procedure, but gets a single
            // queue entry, with the caption of the lowest procedure because of the query's order.
            if (tela == QLatin1String("KORVANTE_FRMSTECNICO") &&
                std::none_of(filas_.begin(), filas_.end(), [&](const Fila& f) { return f.pse == rs["PSE"].inteiro(); })) {
                // The list stays without a value when the process has no queue, which differs from
                // a queue that lists no status.
                Fila f{rs["PSE"].inteiro(), legenda, std::nullopt};
                if (const auto lista = service::STATUS_DA_FILA(rs["PSE"].texto())) f.lista = lista->status;
                filas_.push_back(f);
            }
        }
    }
}

bool Tomadores::temPortao(long long pse) const
{
    return comPortao_.count(pse) > 0;
}

// Creates the unit on first use and afterwards only moves it, so repeated calls reuse the same
// rows. The position row starts at 0 and the update below sets the requested status in both cases.
long long unidadeNoStatus(long long sps)
{
    if (suporte::contar(QStringLiteral("OS"), QStringLiteral("NR_OS = ?"), {UNIDADE_DO_TESTE}) == 0) {
        suporte::executar(QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, DM, SIT_ITEM, "
                                         "SIT_REG) VALUES (?, ?, 88010, ?, 19, 'N', 'OK', 'E')"),
                          {UNIDADE_DO_TESTE, UNIDADE_DO_TESTE, QStringLiteral("P%1").arg(UNIDADE_DO_TESTE)});
        suporte::executar(
            QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, ?, 0, 'E')"),
            {UNIDADE_DO_TESTE, UNIDADE_DO_TESTE});
    }
    suporte::executar(QStringLiteral("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?"), {sps, UNIDADE_DO_TESTE});
    return UNIDADE_DO_TESTE;
}

// No value means the gate admitted the unit; otherwise the text is the last message shown.
std::optional<QString> recusaDoPortao(long long pse, long long os, plataforma::ui::ProvedorMensagens& roteiro)
{
    suporte::CaixasGravadas caixas;
    // The provider points at a local object, so the caller's must be put back before this function
    // returns.
    plataforma::ui::definirProvedorMensagens(&caixas);
    const QString verAntes = G_VER;
    // Emptied for the call and restored after it, so the gate does not start from a value left by
    // earlier work.
    G_VER.clear();
    QString numero = QString::number(os);
    const long long achada = services::VALIDAR_OS_PROCESSO(pse, QStringLiteral("OS"), numero);
    G_VER = verAntes;
    plataforma::ui::definirProvedorMensagens(&roteiro);
    // Admission is the gate handing back the very number it was given; any other result counts as
    // a refusal, even a silent one.
    if (achada == os) return std::nullopt;
    return caixas.vistas.empty() ? QStringLiteral("(refused without a message)") : caixas.vistas.back().texto;
}

// With a unit given, the gate judges that unit as it stands and sps is not used.
bool Tomadores::portaoAdmite(long long pse, long long sps, std::optional<long long> unidade)
{
    if (unidade) return !recusaDoPortao(pse, *unidade, roteiro_);
    // Only trials on the test unit are remembered, by process and status. A remembered answer does
    // not move the unit, so its current status cannot be relied on after this call.
    if (const auto a = admite_.find({pse, sps}); a != admite_.end()) return a->second;
    return admite_[{pse, sps}] = !recusaDoPortao(pse, unidadeNoStatus(sps), roteiro_);
}

std::vector<long long> Tomadores::admitidos(long long pse, const std::vector<long long>& dominio)
{
    std::vector<long long> saida;
    for (long long sps : dominio)
        if (portaoAdmite(pse, sps)) saida.push_back(sps);
    return saida;
}

// A record the status table does not name has an empty domain.
std::vector<long long> Tomadores::dominio(const QString& registro) const
{
    const auto d = dominio_.find(registro);
    return d == dominio_.end() ? std::vector<long long>{} : std::vector<long long>(d->second.begin(), d->second.end());
}

// The unit affects only the gates; the lists are judged by the status alone.
std::vector<Tomada> Tomadores::doStatus(const QString& registro, long long sps, std::optional<long long> unidade)
{
    std::vector<Tomada> saida;
    const auto tomar = [&](const Processo& p, const QString& como) {
        // The same process can be held under several procedures, so an equal reason is kept once.
        // Different reasons, such as a list and a gate, both stay.
        for (const Tomada& t : saida)
            if (t.pse == p.pse && t.como == como) return;
        saida.push_back({p.pse, p.legenda, como});
    };
    for (const Processo& p : processos_) {
        for (const Lista& l : listas()) {
            if (p.tela != QLatin1String(l.tela) || registro != QLatin1String(l.registro)) continue;
            const Statuses s = l.statuses(p.prc, QString::number(p.pse));
            if (std::find(s.begin(), s.end(), sps) != s.end()) tomar(p, QString::fromLatin1(l.como).arg(sps));
        }
        // Gates are tried for service orders only, since what they check is a unit's number.
        if (registro == QLatin1String("service order") && temPortao(p.pse) && portaoAdmite(p.pse, sps, unidade))
            tomar(p, unidade ? QStringLiteral("its step gate admits the unit at %1").arg(sps)
                             : QStringLiteral("its step gate admits a unit at %1").arg(sps));
    }
    return saida;
}

}  // namespace estradas::tomadores
