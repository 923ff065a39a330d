// The ends of the road and the supervisor desk's queues, read against what the code does with
// each status (tomadores.h) rather than against the words of the status's own row. An end is a
// status where the unit leaves this program: no queue, no step gate and no list of a step onward
// takes the record there (a reversal's list of what it may undo aside), and a service order that
// closes there is one its step gate counts closed. A queue of the desk lists exactly the statuses
// whose rows name it among the steps that take them on: each status it lists (or, for the queue
// that lists every live order, each status its gate admits) has a row that names it, and each row
// that names it is a status the queue takes (its list, or a decision of the account rows).

#include "support/suporte.h"

#include "tabela_status.h"
#include "tomadores.h"
#include "varredura.h"

#include "service/supervisor/mesa_supervisor.h"
#include "services/portao_os.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace estradas::tabela;
using estradas::tomadores::Fila;
using estradas::tomadores::Tomada;
using estradas::tomadores::Tomadores;

const QString ORDEM = QStringLiteral("service order");
const QString MESA = QStringLiteral("KORVANTE_FRMSTECNICO");

// Every end of the rows of `t` that is no end: what takes the record there, and a service order
// that does not close where its row says it closes.
QStringList conferirFins(const Tabela& t, Tomadores& tomadores)
{
    QStringList erros;
    for (const Linha& l : t.linhas) {
        const auto fim = std::find_if(l.esperas.begin(), l.esperas.end(), [](const Passo& p) { return !p.fim.isEmpty(); });
        if (fim == l.esperas.end()) continue;
        const long long sps = l.status.toLongLong();
        const QString marca = QStringLiteral(": the row names an end (%1)").arg(fim->tipoFim);
        QStringList quem;
        for (const Tomada& x : tomadores.doStatus(l.registro, sps)) quem << x.texto();
        if (!quem.isEmpty())
            erros << l.nome() + marca + QStringLiteral(", but the unit does not leave this program there: ") +
                         quem.join(QStringLiteral("; ")) +
                         QStringLiteral(" (a status that a queue, a gate or a step onward takes is no end)");
        const QString tipo = fim->tipoFim.section(':', 0, 0).trimmed();
        if (l.registro == ORDEM && (tipo == QLatin1String("closed") || tipo == QLatin1String("cancelled")) &&
            services::OS_ABERTA_NO_STATUS(sps))
            erros << l.nome() + marca +
                         QStringLiteral(", but the step gate finds an order at %1 open (an order closes from 600 on): "
                                        "its record does not close there")
                             .arg(sps);
    }
    return erros;
}

// Whether the queue decides a unit at `sps` of some account: a decision of the account rows
// (with every service code and account the desk's rules name).
bool decideNaConta(const Fila& f, long long sps)
{
    const QString fila = QString::number(f.pse), status = QString::number(sps);
    const auto avaliar = [&](const estradas::varredura::Entrada& e) {
        const auto valor = [&](const char* campo) {
            const auto v = e.find(QLatin1String(campo));
            return v == e.end() ? QString() : v->second;
        };
        (void)service::BOTOES_DA_DECISAO(fila, valor("CS"), valor("CCSP"), status);
    };
    // a unit without a service code has no decision: the codes the rules compare it with come from
    // a unit that has one
    const estradas::varredura::Entrada inicio{{QStringLiteral("SPS"), status}, {QStringLiteral("CS"), QStringLiteral("0")}};
    QStringList servicos{QStringLiteral("0")};
    servicos << estradas::varredura::comparados(avaliar, estradas::varredura::explorar(avaliar, inicio), QStringLiteral("CS"));
    for (const QString& cs : servicos) {
        estradas::varredura::Entrada e = inicio;
        e[QStringLiteral("CS")] = cs;
        for (const auto& x : estradas::varredura::explorar(avaliar, e)) {
            const auto valor = [&](const char* campo) {
                const auto v = x.find(QLatin1String(campo));
                return v == x.end() ? QString() : v->second;
            };
            if (!service::BOTOES_DA_DECISAO(fila, valor("CS"), valor("CCSP"), status).nenhum()) return true;
        }
    }
    return false;
}

QString lista(const std::vector<long long>& s)
{
    QStringList t;
    for (long long x : s) t << QString::number(x);
    return t.join(QStringLiteral(", "));
}

// Each queue of the desk against the service order's rows of `t` that name it among the steps
// that take them on.
QStringList conferirFilas(const Tabela& t, Tomadores& tomadores)
{
    QStringList erros;
    for (const Fila& f : tomadores.filas()) {
        const QString nome = QStringLiteral("the queue %1 (%2)").arg(f.legenda).arg(f.pse);
        // what it takes: its list, or the statuses its gate admits where it lists every live order
        std::optional<std::vector<long long>> toma = f.lista;
        QString como = QStringLiteral("lists");
        if (!toma && tomadores.temPortao(f.pse)) {
            toma = tomadores.admitidos(f.pse, tomadores.dominio(ORDEM));
            como = QStringLiteral("admits at its step gate");
        }
        std::vector<const Linha*> nomeiam;
        for (const Linha& l : t.linhas)
            if (l.registro == ORDEM &&
                std::any_of(l.esperas.begin(), l.esperas.end(), [&](const Passo& p) {
                    return p.tela == MESA && p.codigos.contains(QString::number(f.pse));
                }))
                nomeiam.push_back(&l);
        if (toma)
            for (long long sps : *toma) {
                const auto linha = std::find_if(t.linhas.begin(), t.linhas.end(), [&](const Linha& l) {
                    return l.registro == ORDEM && l.status == QString::number(sps);
                });
                // a status no record reaches has no row (the rules' answers and the sources' literal
                // statuses have theirs: test_cadeia_status.cpp)
                if (linha != t.linhas.end() && std::find(nomeiam.begin(), nomeiam.end(), &*linha) == nomeiam.end())
                    erros << nome + QStringLiteral(" %1 %2, and the row of %2 (line %3) does not name it among the "
                                                   "steps that take the unit on")
                                        .arg(como)
                                        .arg(sps)
                                        .arg(linha->numero);
            }
        for (const Linha* l : nomeiam) {
            const long long sps = l->status.toLongLong();
            const bool tomada = toma ? std::find(toma->begin(), toma->end(), sps) != toma->end() || (f.lista && decideNaConta(f, sps))
                                     : services::OS_ABERTA_NO_STATUS(sps);
            if (!tomada)
                erros << l->nome() +
                             QStringLiteral(": the row names %1 among the steps that take the unit on, but the queue "
                                            "does not take a unit at %2: it %3 %4 only")
                                 .arg(nome)
                                 .arg(sps)
                                 .arg(como, lista(*toma));
        }
    }
    return erros;
}

class FinsEFilas : public suporte::Teste {};

TEST_F(FinsEFilas, EveryEndIsAStatusNothingOfThisProgramTakes)
{
    const Tabela t = tabelaDoProjeto();
    Tomadores tomadores(t, mensagens);
    int fins = 0;
    for (const Linha& l : t.linhas)
        fins += std::any_of(l.esperas.begin(), l.esperas.end(), [](const Passo& p) { return !p.fim.isEmpty(); });
    EXPECT_GT(fins, 20) << "the table names hardly any end: the search is broken";
    const QStringList erros = conferirFins(t, tomadores);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(FinsEFilas, EachQueueOfTheDeskTakesTheStatusesWhoseRowsNameIt)
{
    const Tabela t = tabelaDoProjeto();
    Tomadores tomadores(t, mensagens);
    ASSERT_GT(tomadores.filas().size(), 5u) << "the desk has hardly any queue: the search is broken";
    const QStringList erros = conferirFilas(t, tomadores);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The checks themselves, on docs/status.md with one row changed: an end marked where a queue, a
// gate or a list takes the unit, and a queue whose row is taken out or added where it takes nothing.
TEST_F(FinsEFilas, TheChecksNameWhatTakesAFalseEndAndWhatAQueueDoesNotMatch)
{
    const QString texto = lerArquivo(RAIZ + "/docs/status.md");
    const Tabela projeto = lerTabela(texto);
    Tomadores tomadores(projeto, mensagens);
    // the table with the cell `antes` of the row of status `sps` and record `registro` made `depois`
    const auto trocar = [&](const char* sps, const char* registro, const QString& antes, const QString& depois) {
        const QString inicio = QStringLiteral("| %1 | %2 | ").arg(QLatin1String(sps), QLatin1String(registro));
        const qsizetype de = texto.indexOf(inicio);
        const qsizetype ate = texto.indexOf('\n', de);
        const QString linha = texto.mid(de, ate - de);
        EXPECT_TRUE(de >= 0 && linha.contains(antes)) << "docs/status.md changed: no row " << inicio.toStdString()
                                                      << " with " << antes.toStdString();
        return lerTabela(QString(texto).replace(de, ate - de, QString(linha).replace(antes, depois)));
    };
    const auto so = [](const Tabela& t, const char* sps, const char* registro) {
        Tabela s = t;
        s.linhas.clear();
        for (const Linha& l : t.linhas)
            if (l.status == QLatin1String(sps) && l.registro == QLatin1String(registro)) s.linhas.push_back(l);
        return s;
    };

    struct Fim {
        const char* sps;
        const char* registro;
        const char* antes;  // the "waited for by" cell's text the end takes the place of
        const char* fim;
        QStringList erros;  // what each complaint says after "<row>: the row names an end (<kind>)"
    };
    const Fim fins[] = {
        // the outsourcing queue's gate takes the unit at 245, whatever the row says
        {"245", "service order", "KORVANTE_FRMSTECNICO (2072)", "end (closed): the report is kept",
         {", but the unit does not leave this program there: STEC TERCERIZAR (2072): its step gate admits a unit at 245",
          ", but the step gate finds an order at 245 open"}},
        // quality control's three sends list the units at 431
        {"431", "service order", "DEREC_FRMPSS_RME (5952, 5954, 5956)", "end (closed): the unit waits for its send",
         {", but the unit does not leave this program there: CQ03-ENVIAR MATERIAL P/ESTOQUE (5952): its list of units "
          "to send waits at 431; CQ05-ENVIAR MATERIAL AUDITADO P/ESTOQUE (5954): its list of units to send waits at "
          "431; CQ07-ENVIAR MATERIAL P/LABORATORIO (5956): its list of units to send waits at 431",
          ", but the step gate finds an order at 431 open"}},
        // the desk's report queue lists 450 and the shipment billing's send waits for it: shipped
        // or not, it does not leave there
        {"450", "service order", "FATLOG_FRMFATSERV_RMX (1220); KORVANTE_FRMSTECNICO (2071)",
         "end (shipped): the unit leaves",
         {", but the unit does not leave this program there: 1220-ENVIAR MATERIAL PARA EMBALAGEM (1220): its list of "
          "units to send to packaging waits at 450; STEC LIBERAR LAUDO (2071): the desk's queue lists 450"}},
        {"350", "transfer protocol", "DEREC_FRMPSS_RME (206)", "end (closed): received",
         {", but the unit does not leave this program there: CP01-RECEBER RME NO CTRLP (206): its list of transfers "
          "waits at 350"}},
        {"300", "receipt protocol", "DEREC_FRMPSS_RMR (185)", "end (closed): sent",
         {", but the unit does not leave this program there: LB01-LIBERAR MATERIAL CTRLP (185): its list of sendings "
          "waits at 300"}},
        {"382", "external repair", "CTRLEPROD_FRMCTRLEPF_REMESSA (653)", "end (closed): sent",
         {", but the unit does not leave this program there: 653-REMESSA CTRLEPF (653): its list of dispatches waits "
          "at 382"}},
        {"473", "shipment protocol", "FATLOG_FRMFATSERV_RMX (1220, 1221)", "end (cancelled): refused",
         {", but the unit does not leave this program there: 1221-RMX RECUSADO (1221): its list of refused protocols "
          "waits at 473"}},
        // ends that are ends: nothing takes the record there
        {"474", "service order", "end (shipped)", "end (shipped)", {}},
        {"999", "transfer protocol", "end (closed)", "end (closed)", {}},
        {"601", "service order", "end (closed)", "end (closed)", {}},
    };
    for (const Fim& c : fins) {
        const Tabela t = so(trocar(c.sps, c.registro, QLatin1String(c.antes), QLatin1String(c.fim)), c.sps, c.registro);
        ASSERT_EQ(t.linhas.size(), 1u) << c.sps;
        const QStringList erros = conferirFins(t, tomadores);
        ASSERT_EQ(erros.size(), c.erros.size()) << c.sps << "\n" << erros.join('\n').toStdString();
        const QString marca = QStringLiteral("%1: the row names an end (%2)")
                                  .arg(t.linhas[0].nome(), QString::fromLatin1(c.fim).section(')', 0, 0).mid(5));
        for (qsizetype i = 0; i < erros.size(); ++i)
            EXPECT_TRUE(erros[i].startsWith(marca + c.erros[i])) << erros[i].toStdString();
    }

    // a row that no longer names the queue that lists its status, and a row that names a queue
    // that does not take it
    struct Caso {
        const char* sps;
        const char* antes;
        const char* depois;
        QString erro;  // the start of the one complaint
    };
    const Caso filas[] = {
        {"450", "; KORVANTE_FRMSTECNICO (2071)", "", "the queue STEC LIBERAR LAUDO (2071) lists 450, and the row of 450 (line "},
        {"262", "KORVANTE_FRMSTECNICO (2068, 2070)", "KORVANTE_FRMSTECNICO (2068, 2070, 2071)",
         "262 (service order, line "},
        {"201", "; KORVANTE_FRMSTECNICO (2072)", "",
         "the queue STEC TERCERIZAR (2072) admits at its step gate 201, and the row of 201 (line "},
    };
    for (const Caso& c : filas) {
        const QStringList erros = conferirFilas(trocar(c.sps, "service order", QLatin1String(c.antes), QLatin1String(c.depois)), tomadores);
        ASSERT_EQ(erros.size(), 1) << c.sps << "\n" << erros.join('\n').toStdString();
        EXPECT_TRUE(erros[0].startsWith(c.erro)) << erros[0].toStdString();
    }
}

}  // namespace
