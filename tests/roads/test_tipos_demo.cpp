// Every kind of unit the demo installation holds reaches its end through the real screens. The
// live units are grouped by kind, their service account and the status they stand at (the road
// they are on); one unit of each kind is carried from where it stands, each from the demo as it
// loads, through the screens opened from the main window, the family's other programs played by
// their db/familia steps. At each status the unit takes the step its row of docs/status.md says
// waits for it ("waited for by"), done as the road tests do it (estrada.h), until the shipment
// billing sends it to packing or it stands at an end of a kind the row names, and has left this
// program there: nothing of it takes the unit at that status (tomadores.h: its gates asked for the
// unit itself, the queues and the steps' lists), and an order its row says closes there is closed.
// A kind whose unit stands where no step takes it, whose step changes nothing, or that stands live
// at a status its row calls an end, fails by its kind, unit and status, with the steps it took and
// what the screens said.

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/bench/bancada_status.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "services/portao_os.h"

#include "platform/globais.h"
#include "platform/sistema.h"

#include "support/familia.h"
#include "support/niveis.h"
#include "support/suporte.h"

#include "estrada.h"
#include "tabela_status.h"
#include "tomadores.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

namespace tabela = estradas::tabela;

// The kinds whose road waits for a mend in hand elsewhere, by the kind ("account/status" where its
// unit stands in the demo), with what stops it today. A kind leaves this list once its road
// reaches its end: the test fails on a kind listed here whose unit reaches it, and on a kind
// listed here that the demo no longer holds. Every kind of the demo reaches its end today.
const std::map<QString, QString> PENDENTES = {};

// How many parts the kinds are dealt into (each part a test of its own, so that the roads' shards
// share them).
constexpr int PARTES = 12;

// The ends of the road as the rows of docs/status.md marked them before their marks named their
// kind ("end: …"): the unit shipped, its record closed or cancelled (the unit going on under a
// record of its own), or kept by a program of the family that never hands it back. A row whose
// mark names its kind ("end (shipped): …") is an end of that kind whatever its status.
const std::map<long long, const char*> FINS_SEM_TIPO = {
    {474, "shipped"}, {470, "shipped"}, {501, "shipped"},
    {999, "closed"},  {900, "cancelled"}, {915, "cancelled"}, {952, "closed"}, {953, "closed"},
    {600, "closed"},  {601, "closed"},
    {909, "family: the stock program"}, {912, "family: the stock program"}, {104, "family: the stock program"},
    {440, "family: the quality-control program"},
};

// One kind of the demo's units and the unit that stands for it.
struct Tipo {
    QString conta;
    long long sps = 0;
    long long os = 0;
    int unidades = 0;
    QString chave() const { return conta + "/" + QString::number(sps); }
};

// Where a unit stands: its position, its account, its live external-repair record, the latest
// item of a receipt protocol it travels on with its sending, and the live transfer that carries it.
struct Onde {
    long long sps = 0;
    QString conta, ctrl;
    std::optional<long long> externo;
    long long rmr = 0, itemRmr = 0, envio = 0, envioSps = 0;
    long long rme = 0;
    std::optional<long long> transferencia;

    // What a step must change.
    QString marca() const
    {
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(sps)
            .arg(externo ? *externo : -1)
            .arg(itemRmr)
            .arg(envioSps)
            .arg(transferencia ? *transferencia : -1);
    }
};

// The boxes no step scripted: shown to the script while it waits for one, otherwise kept and
// answered as a user would (no printing, yes to a confirmation, OK).
class CaixasDaEstrada : public ProvedorMensagens {
public:
    explicit CaixasDaEstrada(RoteiroMensagens& roteiro) : roteiro_(roteiro) {}
    int mostrar(const CaixaMensagem& c) override
    {
        if (!roteiro_.consumido()) return roteiro_.mostrar(c);
        vistas << c.texto;
        doPasso << c.texto;
        if (c.botoes() == SIM_NAO) return c.texto.contains(QStringLiteral("IMPRESS")) ? RESP_NAO : RESP_SIM;
        return RESP_OK;
    }
    bool viu(const QString& trecho) const
    {
        for (const QString& t : vistas)
            if (t.contains(trecho)) return true;
        return false;
    }
    QStringList vistas;   // since the step looked last
    QStringList doPasso;  // since the step began

private:
    RoteiroMensagens& roteiro_;
};

class TiposDemo : public estradas::Estrada, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        entrar();
    }

    // The demo user in the main window at the demo's workstation (its printers), technician and
    // supervisor, on the day the demo was loaded (its rows of the day are dated by the database's),
    // at ten.
    void entrar()
    {
        const db::Recordset dia = consultar("SELECT DATE_FORMAT(CURDATE(), '%Y-%m-%d') AS ISO, "
                                            "DATE_FORMAT(CURDATE(), '%d/%m/%Y') AS BR");
        sistema::definirRelogio(
            QDateTime(QDate::fromString(dia["ISO"].texto(), QStringLiteral("yyyy-MM-dd")), QTime(10, 0, 0)));
        janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        core::Sessao s = core::SESSAO();
        s.USUARIO = QStringLiteral("USUARIO DEMO");
        s.cRSS = QStringLiteral("1");
        s.NASHA = QStringLiteral("1");
        core::DEFINIR_SESSAO(s);
        G_DATA_HOJE = dia["BR"].texto();
        G_DATA_HOJE_ISO = dia["ISO"].texto();
        // no sending of the demo is held back for its age
        executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
        definirProvedorMensagens(&caixas);
        caixas_ = &caixas;
    }

    // The demo as it loads, for the next unit: the screens the last one left open closed, the
    // tables back at the demo's rows.
    void recomecar()
    {
        Registro::descarregarTudo();
        resetarGlobais();
        core::ENCERRAR_SESSAO();
        mensagens.limpar();
        telas.limpar();
        menus.limpar();
        caixas.vistas.clear();
        semLiberacao_ = false;
        sistema::definirNomeComputador("ESTACAO01");
        comecarDoNivel();
        carregarDemo();
        entrar();
    }

    // The kinds of the demo's live units, each with its lowest unit.
    static std::vector<Tipo> tipos()
    {
        std::vector<Tipo> v;
        for (db::Recordset rs = consultar(
                 "SELECT COALESCE(O.CCSP, D.CCSP, '-') AS CONTA, P.SPS, MIN(P.NR_OS) AS OS, COUNT(*) AS N "
                 "FROM os_arquivo_posicao P LEFT JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E' "
                 "LEFT JOIN os_disponivel D ON D.NR_OS = P.NR_OS AND D.SIT_REG = 'E' "
                 "WHERE P.SIT_REG = 'E' GROUP BY CONTA, P.SPS ORDER BY P.SPS, CONTA");
             !rs.eof(); rs.moveNext())
            v.push_back({rs["CONTA"].texto(), rs["SPS"].inteiro(), rs["OS"].inteiro(), int(rs["N"].inteiro())});
        return v;
    }

    static Onde onde(long long os)
    {
        Onde o;
        const db::Recordset p = consultar(
            "SELECT P.SPS, COALESCE(O.CCSP, D.CCSP, '-') AS CONTA, COALESCE(O.CTRL_INTERNO, D.CTRL_INTERNO) AS CTRL, "
            "(SELECT MIN(C.SPS) FROM os_ctrlepf C WHERE C.NR_OS = P.NR_OS AND C.SIT_REG = 'E') AS EXTERNO "
            "FROM os_arquivo_posicao P LEFT JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E' "
            "LEFT JOIN os_disponivel D ON D.NR_OS = P.NR_OS AND D.SIT_REG = 'E' WHERE P.NR_OS = ? AND P.SIT_REG = 'E'",
            {os});
        if (p.eof()) return o;
        o.sps = p["SPS"].inteiro();
        o.conta = p["CONTA"].texto();
        o.ctrl = p["CTRL"].texto();
        if (!p["EXTERNO"].ehNulo()) o.externo = p["EXTERNO"].inteiro();
        const db::Recordset r = consultar(
            "SELECT R.RMR, R.SPS, R.nENVIO, E.SPS AS ENVIO FROM derec_rmr_reldados R "
            "JOIN derec_rmr H ON H.RMR = R.RMR AND H.SIT_REG = 'E' "
            "LEFT JOIN derec_rmr_posicao E ON E.nENVIO = R.nENVIO AND E.SIT_REG = 'E' "
            "WHERE R.NR_OS = ? ORDER BY R.RMR DESC LIMIT 1",
            {os});
        if (!r.eof()) {
            o.rmr = r["RMR"].inteiro();
            o.itemRmr = r["SPS"].ehNulo() ? 0 : r["SPS"].inteiro();
            o.envio = r["nENVIO"].ehNulo() ? 0 : r["nENVIO"].inteiro();
            o.envioSps = r["ENVIO"].ehNulo() ? 0 : r["ENVIO"].inteiro();
        }
        const db::Recordset t = consultar(
            "SELECT H.RME, H.SPS FROM derec_rme_reldados R JOIN derec_rme H ON H.RME = R.RME AND H.SIT_REG = 'E' "
            "WHERE R.CTRL = 'OS' AND R.NR_CTRL = ? AND R.SIT_REG = 'E' ORDER BY H.RME DESC LIMIT 1",
            {os});
        if (!t.eof()) {
            o.rme = t["RME"].inteiro();
            o.transferencia = t["SPS"].inteiro();
        }
        return o;
    }

    // The row of docs/status.md the unit stands at: its service order's, or where the order has
    // none, that of the transfer that carries it at that status, or of its external-repair record.
    static const tabela::Linha* linhaDe(const tabela::Tabela& t, const Onde& o)
    {
        const auto achar = [&](long long sps, const char* registro) -> const tabela::Linha* {
            for (const tabela::Linha& l : t.linhas)
                if (l.status == QString::number(sps) && l.registro == QLatin1String(registro)) return &l;
            return nullptr;
        };
        if (const auto* l = achar(o.sps, "service order")) return l;
        if (o.transferencia && *o.transferencia == o.sps)
            if (const auto* l = achar(o.sps, "transfer protocol")) return l;
        if (o.externo) return achar(*o.externo, "external repair");
        return nullptr;
    }

    // The kind of the end the row marks: the kind its mark names ("end (shipped): …"), or for a
    // mark without one ("end: …") the kind of the status as the ends of a kind are; empty where
    // the row marks no end of a kind.
    static QString fimDe(const tabela::Linha& l)
    {
        const QStringList linhas = tabela::lerArquivo(tabela::RAIZ + "/docs/status.md").split('\n');
        if (l.numero < 1 || l.numero > linhas.size()) return {};
        QStringList celulas = linhas[l.numero - 1].split('|');
        if (celulas.size() < 6) return {};
        static const QRegularExpression COM_TIPO(QStringLiteral(R"((?:^|; )end \(([^)]+)\):)"));
        if (const auto m = COM_TIPO.match(celulas[5].trimmed()); m.hasMatch()) return m.captured(1);
        bool semTipo = false;
        for (const tabela::Passo& p : l.esperas) semTipo = semTipo || !p.fim.isEmpty();
        const auto f = FINS_SEM_TIPO.find(l.status.toLongLong());
        return semTipo && f != FINS_SEM_TIPO.end() ? QString::fromLatin1(f->second) : QString();
    }

    // ---- the steps, each as the row that waits for the status names it

    // A control the user can reach: shown on the page in front, and enabled.
    static bool alcancavel(Form& t, const QString& controle)
    {
        QWidget* w = t.controle(controle);
        return w->isVisibleTo(&t) && w->isEnabled();
    }

    using Passo = std::function<bool(long long os, const Onde&)>;  // false: it does not take the unit

    // The bench's start or finish: a refusal that names the support request takes the unit to the
    // supervisor's support queue, as the technician does. The finish takes the repaired unit's
    // situation (or the tests passed) where the page offers it, the first solution offered, and
    // fills what the page shows.
    bool bancadaAdiante(long long os, const Onde& o)
    {
        static const std::set<long long> EM_REPARO = {211, 212, 215, 219};
        service::KORVANTE_FRMTECNICO* b = nullptr;
        if (EM_REPARO.count(o.sps)) {
            b = &bancada(os);
            clicar(*b, QStringLiteral("BTREPARO"));
            const QStringList situacoes = itensCombo(*b, QStringLiteral("CMBSITUACAO"));
            QString situacao;
            for (const QString& s : {QStringLiteral("UNIDADE PRONTA-REPARADA"), service::TESTE_CTRLEPF_OK})
                if (situacao.isEmpty() && situacoes.contains(s)) situacao = s;
            if (situacao.isEmpty() && !situacoes.isEmpty()) situacao = situacoes.first();
            if (!situacao.isEmpty()) escolherTexto(*b, QStringLiteral("CMBSITUACAO"), situacao);
            if (alcancavel(*b, QStringLiteral("CMBSOLUCAO"))) {
                const QStringList solucoes = itensCombo(*b, QStringLiteral("CMBSOLUCAO"));
                if (!solucoes.isEmpty())
                    escolherTexto(*b, QStringLiteral("CMBSOLUCAO"),
                                  solucoes.contains(QStringLiteral("TROCA DE CAPACITOR")) ? QStringLiteral("TROCA DE CAPACITOR")
                                                                                           : solucoes.first());
            }
            for (const auto& [caixa, texto] : {std::pair{"TXTDEFEITOENCONTRADO", "CAPACITOR ESTUFADO"},
                                               std::pair{"TXTOBS_CONCLUIR", "CAPACITOR C12 SUBSTITUIDO"}})
                if (alcancavel(*b, QLatin1String(caixa))) digitar(*b, QLatin1String(caixa), QLatin1String(texto));
            // a situation without repair asks its reason and report, on the report's page
            const auto* abas = b->controleComo<Abas>(QStringLiteral("TABGERAL"));
            if (abas->TabVisible(service::KORVANTE_FRMTECNICO::ABA_LAUDO) &&
                abas->TabEnabled(service::KORVANTE_FRMTECNICO::ABA_LAUDO) &&
                b->controle(QStringLiteral("CMBSEMCONSERTO"))->isEnabled()) {
                escolherAba(*b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_LAUDO);
                const QStringList motivos = itensCombo(*b, QStringLiteral("CMBSEMCONSERTO"));
                if (!motivos.isEmpty() && alcancavel(*b, QStringLiteral("CMBSEMCONSERTO")))
                    escolherTexto(*b, QStringLiteral("CMBSEMCONSERTO"), motivos.first());
                if (alcancavel(*b, QStringLiteral("TXTLAUDO")))
                    digitar(*b, QStringLiteral("TXTLAUDO"), QStringLiteral("PLACA EM CURTO, SEM REPARO"));
            }
        } else {
            b = &paginaDeInicio(os);
        }
        caixas.vistas.clear();
        salvarNaBancada(*b);
        if (posicao(os) == o.sps && caixas.viu(service::CAMINHO_SUPORTE)) {
            pedirSuporte(*b, os);
            return true;
        }
        clicar(*b, QStringLiteral("BTSAIR"));
        return true;
    }

    // The supervisor desk's queues that wait for the status: the unit picked from the list of each
    // that lists it, and the way on their actions offer, the first of: the warranty confirmed, the
    // unit returned without repair; the support queue holds it for the customer's technical
    // department, or where it came back from there already, hands it to its RMA to the supplier.
    // The outsourcing queue finds the unit by its number and sends it out.
    bool mesa(const QStringList& filas, long long os, const Onde& o)
    {
        if (filas.contains(QStringLiteral("STEC TERCERIZAR"))) {
            terceirizar(o.ctrl, os);
            return true;
        }
        QStringList preferidas = {QStringLiteral("03-CONFIRMAR GARANTIA GSA"),
                                  QStringLiteral("23-RMA AO FORNECEDOR EM GARANTIA"),
                                  QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"),
                                  QStringLiteral("CTRLEPF-DEVOLVER S/CONSERTO")};
        if (!passou_.count(266)) preferidas << QStringLiteral("SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE");
        preferidas << QStringLiteral("SUPORTE DEVOLVER-RMA AO FORNECEDOR")
                   << QStringLiteral("DEVOLVER S/C REPARO CTRATO SERVIÇO");
        std::map<QString, QStringList> acoes;  // the queues that list the unit, and their actions
        for (const QString& fila : filas)
            if (auto* m = concluirNaFila(fila, os)) {
                acoes[fila] = itensCombo(*m, QStringLiteral("CMBACAO"));
                clicar(*m, QStringLiteral("BtSair"));
            }
        if (acoes.empty()) return false;
        for (const QString& acao : preferidas)
            for (const auto& [fila, lista] : acoes)
                if (lista.contains(acao)) {
                    if (auto* m = concluirNaFila(fila, os)) salvarDecisao(*m, acao);
                    return true;
                }
        QStringList oferecidas;
        for (const auto& [fila, lista] : acoes) oferecidas << fila + ": " + lista.join(", ");
        ADD_FAILURE() << "no queue offers a way on: " << oferecidas.join("; ").toStdString();
        return true;
    }

    // The shipment billing sends the unit to packing, listed under the customer and NF-e of its
    // availability (else of its return-invoice line). Where the customer's invoices leave whole,
    // the units the refusal names are marked too; a unit whose service the service billing program
    // has not valued is valued at the refusal that names it, and concluded again. A unit the billing
    // cannot bill as it stands is decided in the supervisor's queue its refusal names, and billed
    // again.
    bool faturarUnidade(long long os, bool decidida = false)
    {
        const db::Recordset l = consultar(
            "SELECT COALESCE(D.NR_NFE, L.NR_NFE) AS NR_NFE, C.RAZAO_SOCIAL, D.SIT_ITEM FROM fiscal_lfrelretorno L "
            "LEFT JOIN os_disponivel D ON D.NR_OS = L.NR_OS AND D.SIT_REG = 'E' "
            "JOIN sis_rs_cliente C ON C.CRS = COALESCE(D.CRS, L.CRS) AND C.IDtRS = COALESCE(D.IDtRS, L.IDtRS) "
            "WHERE L.NR_OS = ? AND L.SIT_REG = 'E'",
            {os});
        if (l.eof()) {
            ADD_FAILURE() << "the unit has no return-invoice line of a customer";
            return true;
        }
        // the item situation the unit is listed under: its availability's, or the first the screen
        // offers that lists it
        QStringList situacoes;
        if (!l["SIT_ITEM"].ehNulo()) situacoes << l["SIT_ITEM"].texto();
        {
            auto& p = listarParaEmbalagem(l["RAZAO_SOCIAL"].texto(), l["NR_NFE"].texto(), QStringLiteral("OK"));
            situacoes << itensCombo(p, QStringLiteral("CMBSITITEM"));
            clicar(p, QStringLiteral("BTSAIR"));
        }
        billing::FATLOG_FRMFATSERV_RMX* lista = nullptr;
        for (const QString& situacao : situacoes) {
            lista = &listarParaEmbalagem(l["RAZAO_SOCIAL"].texto(), l["NR_NFE"].texto(), situacao);
            if (linhaDaUnidade(*lista, os) > 0) break;
            clicar(*lista, QStringLiteral("BTSAIR"));
            lista = nullptr;
        }
        if (!lista) {
            ADD_FAILURE() << "no item situation of the shipment lists the unit (" << situacoes.join(", ").toStdString()
                          << ")";
            return true;
        }
        auto& t = *lista;
        QList<long long> marcar = {os};
        bool confirmada = false;
        for (int vez = 0; vez < 2 && !marcar.isEmpty() && !confirmada; ++vez) {
            for (long long u : marcar) {
                const int linha = linhaDaUnidade(t, u);
                if (linha <= 0) {
                    ADD_FAILURE() << "the unit " << u << " is not listed to be shipped";
                    return true;
                }
                clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
            }
            marcar.clear();
            caixas.vistas.clear();
            if ((confirmada = confirmarEmbalagem(t))) break;
            static const QRegularExpression FALTAM(QStringLiteral(R"(FALTAM NA SELEÇÃO .*?NR >> (.*?) ,DA CONTA)"));
            static const QRegularExpression ORDEM(QStringLiteral(R"((\d+) \(CTRL INTERNO)"));
            for (const QString& v : caixas.vistas)
                if (const auto m = FALTAM.match(v); m.hasMatch())
                    for (auto o = ORDEM.globalMatch(m.captured(1)); o.hasNext();) marcar << o.next().captured(1).toLongLong();
        }
        if (!confirmada) {
            if (decidida || !caixas.viu(QStringLiteral("NA FILA >> 2071-STEC LIBERAR LAUDO"))) return true;
            clicar(t, QStringLiteral("BTSAIR"));
            if (!mesa({QStringLiteral("STEC LIBERAR LAUDO")}, os, onde(os))) {
                ADD_FAILURE() << "the queue the billing's refusal names does not list the unit " << os;
                return true;
            }
            return faturarUnidade(os, true);
        }
        caixas.vistas.clear();
        clicar(t, QStringLiteral("BtConcluir"));
        if (caixas.viu(QStringLiteral("NÃO TEM O SERVIÇO VALORADO"))) {
            static const QRegularExpression ORDEM(QStringLiteral(R"((\d+) \(CTRL INTERNO)"));
            for (const QString& v : caixas.vistas)
                if (v.contains(QStringLiteral("NÃO TEM O SERVIÇO VALORADO")))
                    for (auto o = ORDEM.globalMatch(v); o.hasNext();)
                        passoFamilia(QStringLiteral("valorar_servico"),
                                     {{"OS", Valor(o.next().captured(1).toLongLong())}, {"VALOR", Valor(350)}});
            clicar(t, QStringLiteral("BtConcluir"));  // the new totals shown
            clicar(t, QStringLiteral("BtConcluir"));
        }
        clicar(t, QStringLiteral("BTSAIR"));
        return true;
    }

    // The receiving desk sends the unit's protocol to the laboratory, to the sector the product
    // names or, where it names none, the first the screen offers.
    bool enviarProtocolo(long long protocolo)
    {
        auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), protocolo);
        if (t.LBLPROCESSO->text() != QLatin1String("ENVIAR")) {
            clicar(t, QStringLiteral("BTSAIR"));
            return false;
        }
        if (t.CMBNOME_SETOR->text().isEmpty()) {
            const QStringList setores = itensCombo(t, QStringLiteral("CMBNOME_SETOR"));
            if (!setores.isEmpty()) escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), setores.first());
        }
        clicar(t, QStringLiteral("BtConcluir"));
        clicar(t, QStringLiteral("BTSAIR"));
        return true;
    }

    // The laboratory (or the tool room the sending was routed to) releases the unit's sending; the
    // release says where the unit goes.
    bool liberarEnvio(long long os, const Onde& o,
                      const QString& processo = QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"))
    {
        auto& l = rmr(processo, o.envio);
        if (l.LBLPROCESSO->text() != QLatin1String("LIBERAR")) {
            clicar(l, QStringLiteral("BTSAIR"));
            return false;
        }
        escolherTexto(l, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
        caixas.vistas.clear();
        clicar(l, QStringLiteral("BTLIBERAR"));
        clicar(l, QStringLiteral("BTSAIR"));
        const long long agora = posicao(os);
        EXPECT_TRUE(caixas.viu(QStringLiteral("OS %1 >> %2").arg(os).arg(agora)))
            << "the release does not say where the unit went (" << agora << "): " << caixas.vistas.join(" / ").toStdString();
        return true;
    }

    // A department of the transfer screen receives the transfer that carries the unit, where the
    // step lists it: released, or for a refused transfer taken back, "OK-LIBERADO"; packing's
    // receipt on its passage's page, its other steps with the items certified.
    bool receberTransferencia(const char* item, const QString& processo, const Onde& o)
    {
        if (!o.rme) return false;
        const QString numero = QString::number(o.rme);
        auto& p = menu<receiving::DEREC_FRMPSS_RME>(item, "DEREC_FRMPSS_RME");
        escolherTexto(p, QStringLiteral("CMBSEL"), processo);
        if (linhaCom(*p.GRIDDADOS, numero, 0) <= 0) {
            clicar(p, QStringLiteral("BtSair"));
            return false;
        }
        digitar(p, QStringLiteral("TXTNUMERO"), numero);
        teclar(p, QStringLiteral("TXTNUMERO"), 13);
        if (processo.contains(QStringLiteral("RECUSADO"))) {
            escolherAba(p, QStringLiteral("TABGERAL"), 4);
            escolherTexto(p, QStringLiteral("CMBPOSICAO_PSS_LNCP"), QStringLiteral("OK-LIBERADO"));
            digitar(p, QStringLiteral("TXTOBS_LNCP"), QStringLiteral("RECEBIDO DE VOLTA"));
        } else if (QLatin1String(item) == QLatin1String("MNU_RME_EMBALAGEM")) {
            escolherAba(p, QStringLiteral("TABGERAL"), 5);
            if (processo.contains(QLatin1String("RECEBER"))) {
                escolherTexto(p, QStringLiteral("CMBPOSICAO_RPP"), QStringLiteral("OK-LIBERAR"));
            } else {
                escolherAba(p, QStringLiteral("TABPASSAGEM"), 1);
                if (p.CHKOK->Value() != 1) clicar(p, QStringLiteral("CHKOK"));
            }
        } else {
            escolherAba(p, QStringLiteral("TABGERAL"), 6);
            escolherTexto(p, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
        }
        clicar(p, QStringLiteral("BTLIBERAR"));
        clicar(p, QStringLiteral("BtSair"));
        return true;
    }

    // A department of the transfer screen sends the unit on: its line marked, confirmed, the
    // department and sector the page offers first where it names none, "Liberar". A send that
    // does not list the unit under the type it presets lists it under the first type its combo
    // offers that does, as the user picks it and searches again.
    bool enviarTransferencia(const char* item, const QString& processo, long long os, const Onde& o)
    {
        auto& l = menu<receiving::DEREC_FRMPSS_RME>(item, "DEREC_FRMPSS_RME");
        escolherTexto(l, QStringLiteral("CMBSEL"), processo);
        // the sends list the unit's order (their eighth column), the laboratory's its control
        const auto linhaDaUnidade = [&] {
            const int n = linhaCom(*l.GRIDDADOS, QString::number(os), 7);
            return n > 0 ? n : linhaCom(*l.GRIDDADOS, o.ctrl);
        };
        int linha = linhaDaUnidade();
        if (linha <= 0 && alcancavel(l, QStringLiteral("CMBTIPO_RME"))) {
            const QString preset = l.CMBTIPO_RME->text();
            for (const QString& tipo : itensCombo(l, QStringLiteral("CMBTIPO_RME"))) {
                if (tipo == preset) continue;
                escolherAba(l, QStringLiteral("TABGERAL"), 8);
                escolherTexto(l, QStringLiteral("CMBTIPO_RME"), tipo);
                clicar(l, QStringLiteral("BTPESQUISAR"));
                if ((linha = linhaDaUnidade()) > 0) break;
            }
        }
        if (linha <= 0) {
            clicar(l, QStringLiteral("BtSair"));
            return false;
        }
        clicarGrade(l, QStringLiteral("GRIDDADOS"), linha, 0);
        // a send whose list a click does not mark takes what "MARCAR TODOS" marks
        if (!alcancavel(l, QStringLiteral("BTCONFIRMAR")) && alcancavel(l, QStringLiteral("BTMARCAR")))
            clicar(l, QStringLiteral("BTMARCAR"));
        clicar(l, QStringLiteral("BTCONFIRMAR"));
        escolherAba(l, QStringLiteral("TABGERAL"), 1);
        for (const char* combo : {"CMBNOME_DEPTO", "CMBNOME_SETOR"})
            if (l.legenda(QLatin1String(combo)).isEmpty()) {
                const QStringList itens = itensCombo(l, QLatin1String(combo));
                if (!itens.isEmpty()) escolherTexto(l, QLatin1String(combo), itens.first());
            }
        clicar(l, QStringLiteral("BTLIBERAR"));
        clicar(l, QStringLiteral("BtSair"));
        return true;
    }

    // The supplier's position on the unit: no repair where its position table offers it, or its
    // budget; the customer refuses a budget. A unit whose supplier gave its position (a budget the
    // customer approved or refused, or a position already entered) comes back from it.
    bool posicaoExterna(long long os, const Onde& o)
    {
        if (o.externo == 385) {
            decisaoDoCliente(o.ctrl, false);
            return true;
        }
        const db::Recordset r = consultar("SELECT sREP FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {os});
        if (o.externo != 384 || !r["sREP"].ehNulo()) return voltarDoFornecedor(os);
        if (tipoExterno(os) == QLatin1String("RMA")) {
            // the supplier refuses the warranty: the unit comes back unrepaired
            posicaoRma(o.ctrl, QStringLiteral("GARANTIA REPROVADA"), 387);
            return true;
        }
        auto& t = unidade(o.ctrl);
        const bool semConserto = alcancavel(t, QStringLiteral("BTPOSICAOREP")) &&
                                 (clicar(t, QStringLiteral("BTPOSICAOREP")),
                                  itensCombo(t, QStringLiteral("CMBPOSICAO_REPARO")).contains(QStringLiteral("SEM CONSERTO")));
        if (semConserto) posicaoDoFornecedor(o.ctrl, QStringLiteral("SEM CONSERTO"), 387);
        else orcamentoDoFornecedor(o.ctrl);
        return true;
    }

    // The family's receiving program registers the unit the supplier sent back, under a new
    // receipt protocol.
    bool voltarDoFornecedor(long long os)
    {
        const db::Recordset f = consultar(
            "SELECT E.cRS FROM os_ctrlepf C JOIN os_ctrlepf_envio E ON E.NR_ENVIO = C.NR_ENVIO "
            "WHERE C.NR_OS = ? AND C.SIT_REG = 'E'",
            {os});
        if (f.eof()) {
            ADD_FAILURE() << "the unit's live external-repair record names no dispatch to a supplier";
            return true;
        }
        const long long rmr = consultar("SELECT GREATEST(COALESCE(MAX(RMR), 0) + 1, 990001) AS R FROM derec_rmr")["R"].inteiro();
        retornoDoFornecedor(rmr, os, f["cRS"].inteiro());
        return true;
    }

    // The step of this program or of the family that a row's entry names, for the unit.
    std::optional<Passo> passoDe(const tabela::Passo& e)
    {
        if (!e.passoFamilia.isEmpty()) {
            if (e.passoFamilia == QLatin1String("passar_ctrlq"))
                return Passo([](long long os, const Onde&) {
                    passarCtrlq(os);
                    return true;
                });
            if (e.passoFamilia == QLatin1String("aprovar_orcamento"))
                return Passo([](long long os, const Onde&) {
                    passoFamilia(QStringLiteral("aprovar_orcamento"), {{"OS", Valor(os)}});
                    return true;
                });
            if (e.passoFamilia == QLatin1String("emitir_nfe_remessa"))
                return Passo([this](long long os, const Onde&) {
                    emitirNotaDeRemessa(os);
                    return true;
                });
            if (e.passoFamilia == QLatin1String("informar_laudo"))
                return Passo([](long long os, const Onde&) {
                    passoFamilia(QStringLiteral("informar_laudo"), {{"OS", Valor(os)}});
                    return true;
                });
            if (e.passoFamilia == QLatin1String("retorno_fornecedor"))
                return Passo([this](long long os, const Onde&) { return voltarDoFornecedor(os); });
            return std::nullopt;
        }
        const auto com = [&](const char* codigo) { return e.codigos.contains(QLatin1String(codigo)); };
        if (e.tela == QLatin1String("KORVANTE_FRMTECNICO"))
            return Passo([this](long long os, const Onde& o) { return bancadaAdiante(os, o); });
        if (e.tela == QLatin1String("KORVANTE_FRMSTECNICO")) {
            QStringList filas;
            for (const QString& c : e.codigos) filas << filaDoCodigo(c);
            return Passo([this, filas](long long os, const Onde& o) { return mesa(filas, os, o); });
        }
        if (e.tela == QLatin1String("KORVANTE_FRMCMER_SERVICO") && com("9607"))
            return Passo([this](long long os, const Onde&) {
                estornarPosicaoTerceirizacao(os);
                return true;
            });
        if (e.tela == QLatin1String("FATLOG_FRMFATSERV_RMX") && com("1220"))
            return Passo([this](long long os, const Onde&) { return faturarUnidade(os); });
        if (e.tela == QLatin1String("KORVANTE_FRMORCA_SUPERVISORTEC"))
            return Passo([this](long long os, const Onde&) {
                precificarOrcamento(os);
                return true;
            });
        if (e.tela == QLatin1String("KORVANTE_FRMORCA_TECNICO"))
            return Passo([this](long long os, const Onde& o) {
                if (o.sps == 210) terminarOrcamento(os, QStringLiteral("REPARO - ORÇAMENTO AO CLIENTE"));
                else if (o.sps == 230) terminarReparoOrcado(os);
                else {
                    auto& b = orcamento(os);
                    salvarDizendo(b, QStringLiteral("BTINICIAR"), os);
                    sairDoOrcamento(b);
                }
                return true;
            });
        if (e.tela == QLatin1String("DEREC_FRMPSS_RMR"))
            for (const char* codigo : {"186", "187"})
                if (com(codigo)) {
                    const QString processo = filaDoCodigo(QLatin1String(codigo));
                    return Passo([this, processo](long long os, const Onde& o) {
                        return o.envio && liberarEnvio(os, o, processo);
                    });
                }
        if (e.tela == QLatin1String("DEREC_FRMPSS_RME")) {
            // the laboratory's send to production control lists the units of the type it presets
            // (25, outsourced): one returned without repair goes under type 10
            if (com("226"))
                return Passo([this](long long, const Onde& o) {
                    if (o.sps == 257) enviarAoCtrlp(o.ctrl, QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO"));
                    else enviarAoCtrlp(o.ctrl);
                    return true;
                });
            // every other step of a department by its catalogue caption: the department is the
            // caption's prefix; a send ("ENVIAR") marks the unit in its list, any other step types
            // the transfer that carries the unit
            static const std::map<QString, const char*> DEPARTAMENTOS = {
                {"LB", "MNU_RME_LABORATORIO"}, {"CP", "MNU_RME_CTRLP"},     {"EB", "MNU_RME_EMBALAGEM"},
                {"CQ", "MNU_RME_CTRLQ"},       {"EX", "MNU_RME_EXPEDICAO"}, {"FE", "MNU_RME_FERRAMENTARIA"},
                {"EQ", "MNU_RME_ESTOQUE"}};
            // (the first of the row's steps whose list holds the unit)
            std::vector<std::pair<const char*, QString>> passos;
            for (const QString& codigo : e.codigos) {
                const QString processo = filaDoCodigo(codigo);
                const auto d = DEPARTAMENTOS.find(processo.left(2));
                if (d != DEPARTAMENTOS.end()) passos.emplace_back(d->second, processo);
            }
            if (passos.empty()) return std::nullopt;
            return Passo([this, passos](long long os, const Onde& o) {
                for (const auto& [item, processo] : passos)
                    if (processo.contains(QLatin1String("ENVIAR")) ? enviarTransferencia(item, processo, os, o)
                                                                   : receberTransferencia(item, processo, o))
                        return true;
                return false;
            });
        }
        if (e.tela == QLatin1String("CTRLEPROD_FRMCTRLEPF_ENVIO") && com("650"))
            return Passo([this](long long os, const Onde&) {
                despacharRma(os);
                return true;
            });
        if (e.tela == QLatin1String("CTRLEPROD_FRMCTRLEPF_ENVIO") && com("651"))
            return Passo([this](long long os, const Onde&) {
                despachar(os, tipoExterno(os));
                return true;
            });
        if (e.tela == QLatin1String("CTRLEPROD_FRMCTRLEPF_REMESSA") && com("653"))
            return Passo([this](long long os, const Onde&) {
                remeter(os, tipoExterno(os));
                return true;
            });
        if (e.tela == QLatin1String("CTRLEPROD_FRMCTRLEPF") && com("652"))
            return Passo([this](long long os, const Onde& o) { return posicaoExterna(os, o); });
        return std::nullopt;
    }

    // The type of the unit's live external-repair record as the dispatch and the remittance list
    // it; none for an outsourcing, which they list first.
    static QString tipoExterno(long long os)
    {
        const db::Recordset r = consultar(
            "SELECT C.IDtCTRLEPF, T.TIPO_CTRLEPF FROM os_ctrlepf C JOIN os_ctrlepf_idtipo T ON T.IDtCTRLEPF = C.IDtCTRLEPF "
            "WHERE C.NR_OS = ? AND C.SIT_REG = 'E'",
            {os});
        return r.eof() || r["IDtCTRLEPF"].inteiro() == 1 ? QString() : r["TIPO_CTRLEPF"].texto();
    }

    // The caption of the catalogue's process a code stands for (a queue of the desk, a step of a
    // department).
    static QString filaDoCodigo(const QString& codigo)
    {
        return consultar("SELECT SEL FROM meridano_doc_pse_processo WHERE PSE = ? AND SIT_REG = 'E'", {codigo})["SEL"]
            .texto();
    }

    std::set<long long> passou_;  // the statuses the unit stood at on its road so far

    // Why the unit has not left this program at the end its row names: what of this program takes
    // its record there (its service order's gates asked for the unit itself), or a service order
    // its row says closes there that the step gate still finds open. Empty: it has left.
    QString vivaNoFim(const tabela::Linha& l, long long os, const tabela::Tabela& t)
    {
        if (!tomadores_) tomadores_.emplace(t, caixas);
        const bool ordem = l.registro == QLatin1String("service order");
        QStringList quem;
        for (const auto& x : tomadores_->doStatus(l.registro, l.status.toLongLong(), ordem ? std::optional(os) : std::nullopt))
            quem << x.texto();
        const QString tipo = fimDe(l).section(':', 0, 0);
        if (ordem && (tipo == QLatin1String("closed") || tipo == QLatin1String("cancelled")) &&
            services::OS_ABERTA_NO_STATUS(l.status.toLongLong()) &&
            contar(QStringLiteral("os"), QStringLiteral("NR_OS = ? AND SIT_REG = 'E'"), {os}) > 0)
            quem << QStringLiteral("the step gate finds its live order open at %1").arg(l.status);
        return quem.join(QStringLiteral("; "));
    }
    std::optional<estradas::tomadores::Tomadores> tomadores_;

    // ---- the walk

    struct Caminho {
        QStringList passos;  // "status -[step]-> status"
        QString fim;         // the end of a kind it reached
        QString parou;       // why it stopped short of one
    };

    Caminho levar(const Tipo& k, const tabela::Tabela& t)
    {
        Caminho c;
        std::map<QString, int> vistos;  // where it stood, and how often (back to the bench once)
        passou_.clear();
        for (int n = 0; n < 40; ++n) {
            const Onde o = onde(k.os);
            passou_.insert(o.sps);
            if (++vistos[o.marca()] > 2) {
                c.parou = QStringLiteral("it came back to where it stood before (%1)").arg(o.marca());
                return c;
            }
            // a receipt protocol the unit travels on, waiting to be sent
            std::optional<Passo> passo;
            QString nome;
            if (o.itemRmr == 47 || o.itemRmr == 49) {
                nome = QStringLiteral("RMR › RC00 (176)");
                passo = [this](long long, const Onde& u) { return enviarProtocolo(u.rmr); };
            } else if (o.envioSps == 200) {
                nome = QStringLiteral("RMR › LB02 (186)");
                passo = [this](long long os, const Onde& u) { return liberarEnvio(os, u); };
            }
            const tabela::Linha* l = linhaDe(t, o);
            QStringList entradas;
            if (!passo && l) {
                for (const tabela::Passo& e : l->esperas) {
                    const QString entrada = !e.fim.isEmpty()           ? QStringLiteral("end: ") + e.fim.left(60)
                                            : !e.passoFamilia.isEmpty() ? e.familia + " [" + e.passoFamilia + "]"
                                                                        : e.tela + " " + e.codigos.join(",");
                    entradas << entrada;
                    if (passo) continue;
                    if (auto p = passoDe(e)) {
                        passo = p;
                        nome = entrada;
                    }
                }
            }
            if (!passo) {
                if (l) c.fim = fimDe(*l);
                if (const QString vivo = l && !c.fim.isEmpty() ? vivaNoFim(*l, k.os, t) : QString(); !vivo.isEmpty()) {
                    c.parou = QStringLiteral("at %1 (%2) its row names an end (%3), but the unit is live there: %4")
                                  .arg(o.sps)
                                  .arg(l->registro, c.fim, vivo);
                    c.fim.clear();
                    return c;
                }
                if (c.fim.isEmpty())
                    c.parou = !l ? QStringLiteral("docs/status.md has no row for status %1").arg(o.sps)
                                 : QStringLiteral("at %1 (%2) no step of the roads takes it and its row names no end "
                                                  "of a kind; it is waited for by: %3")
                                       .arg(o.sps)
                                       .arg(l->registro, entradas.join("; "));
                return c;
            }
            mensagens.limpar();
            caixas.vistas.clear();
            caixas.doPasso.clear();
            bool tomou = false;
            try {
                tomou = (*passo)(k.os, o);
            } catch (const std::exception& e) {
                c.parou = QStringLiteral("%1 at %2 failed: %3; the screens said: %4")
                              .arg(nome)
                              .arg(o.sps)
                              .arg(QString::fromUtf8(e.what()), caixas.doPasso.join(" / "));
                return c;
            }
            const Onde depois = onde(k.os);
            c.passos << QStringLiteral("%1 -[%2]-> %3").arg(o.sps).arg(nome).arg(depois.sps);
            if (!tomou || depois.marca() == o.marca()) {
                c.parou = QStringLiteral("%1 at %2 %3; the screens said: %4")
                              .arg(nome)
                              .arg(o.sps)
                              .arg(tomou ? QStringLiteral("changed nothing") : QStringLiteral("does not take the unit"))
                              .arg(caixas.doPasso.join(" / "));
                return c;
            }
            if (!mensagens.consumido()) {
                c.parou = QStringLiteral("%1 at %2: the boxes it expects were not shown").arg(nome).arg(o.sps);
                return c;
            }
        }
        c.parou = QStringLiteral("more than 40 steps");
        return c;
    }

    // A kind's unit carried from the demo as it loads: where its road took it, and the failures
    // its steps met on the way.
    struct Levada {
        QString nome;
        Caminho caminho;
        QStringList falhas;
        bool chegou() const { return !caminho.fim.isEmpty() && falhas.isEmpty(); }
        std::string relato() const
        {
            return (nome + "\n  road: " + caminho.passos.join(", ") + "\n  stopped: " + caminho.parou + "\n  " +
                    falhas.join("\n  "))
                .toStdString();
        }
    };

    Levada levarDoComeco(const Tipo& k, const tabela::Tabela& t)
    {
        recomecar();
        Levada l;
        l.nome = QStringLiteral("kind %1 (account %2, status %3): unit %4 of %5")
                     .arg(k.chave(), k.conta)
                     .arg(k.sps)
                     .arg(k.os)
                     .arg(k.unidades);
        ::testing::TestPartResultArray falhas;
        {
            ::testing::ScopedFakeTestPartResultReporter interceptar(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
            l.caminho = levar(k, t);
        }
        for (int f = 0; f < falhas.size(); ++f) l.falhas << QString::fromUtf8(falhas.GetTestPartResult(f).message());
        std::printf("%s: %s%s\n", qPrintable(l.nome), qPrintable(l.caminho.passos.join(", ")),
                    l.chegou() ? qPrintable(" => end (" + l.caminho.fim + ")")
                               : qPrintable(" => stopped: " + l.caminho.parou));
        return l;
    }

    CaixasDaEstrada caixas{mensagens};
};

TEST_P(TiposDemo, EachKindOfUnitIsCarriedToItsEnd)
{
    const tabela::Tabela t = tabela::tabelaDoProjeto();
    const std::vector<Tipo> todos = tipos();
    ASSERT_GT(todos.size(), 20u);
    for (size_t i = GetParam(); i < todos.size(); i += PARTES) {
        const Tipo& k = todos[i];
        const Levada l = levarDoComeco(k, t);
        const auto pendente = PENDENTES.find(k.chave());
        if (pendente != PENDENTES.end()) {
            EXPECT_FALSE(l.chegou()) << l.nome.toStdString() << " now reaches its end (" << l.caminho.fim.toStdString()
                                     << "): take it off the pending kinds";
            continue;
        }
        EXPECT_TRUE(l.chegou()) << l.relato();
    }
}

INSTANTIATE_TEST_SUITE_P(Partes, TiposDemo, ::testing::Range(0, PARTES));

// The units a new user meets first, whatever unit stands for their kind: the bench's first unit
// and the first unit of the desk's warranty queue are billed, shipped to packing.
TEST_F(TiposDemo, TheFirstUnitsOfTheBenchAndOfTheWarrantyQueueAreBilled)
{
    const tabela::Tabela t = tabela::tabelaDoProjeto();
    for (const long long os : {88001LL, 88701LL}) {
        const Onde o = onde(os);
        ASSERT_NE(o.sps, 0) << "the demo holds no live unit " << os;
        const Levada l = levarDoComeco({o.conta, o.sps, os, 1}, t);
        EXPECT_TRUE(l.chegou()) << l.relato();
        EXPECT_EQ(l.caminho.fim, "shipped") << l.relato();
        EXPECT_EQ(posicao(os), 474) << l.relato();
    }
}

// The units the demo holds for the roads of the RMA, of the support's answer and of the bench's
// refused starts stand among the units of kinds a lower unit stands for: each is carried to its
// end on its own.
TEST_F(TiposDemo, TheUnitsOfTheRmaSupportAndRefusedStartRoadsReachTheirEnd)
{
    const tabela::Tabela t = tabela::tabelaDoProjeto();
    for (const long long os : {88341LL, 88342LL, 91842LL, 91843LL, 91844LL, 91845LL, 91846LL}) {
        const Onde o = onde(os);
        ASSERT_NE(o.sps, 0) << "the demo holds no live unit " << os;
        const Levada l = levarDoComeco({o.conta, o.sps, os, 1}, t);
        EXPECT_TRUE(l.chegou()) << l.relato();
    }
}

// The outsourcing records of the external-repair query's demo, dispatched and waiting for their
// remittance, stand among the units of a kind a lower unit stands for: the first is carried to its
// end on its own.
TEST_F(TiposDemo, TheQueryDemosDispatchedOutsourcingReachesItsEnd)
{
    const tabela::Tabela t = tabela::tabelaDoProjeto();
    const Onde o = onde(88991);
    ASSERT_NE(o.sps, 0) << "the demo holds no live unit 88991";
    const Levada l = levarDoComeco({o.conta, o.sps, 88991, 1}, t);
    EXPECT_TRUE(l.chegou()) << l.relato();
}

// Every pending kind is a kind the demo holds.
TEST_F(TiposDemo, ThePendingKindsAreKindsOfTheDemo)
{
    QStringList chaves;
    for (const Tipo& k : tipos()) chaves << k.chave();
    for (const auto& [chave, motivo] : PENDENTES)
        EXPECT_TRUE(chaves.contains(chave)) << chave.toStdString() << " is no kind of the demo's units any more";
}

}  // namespace
