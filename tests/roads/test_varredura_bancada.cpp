// The technician bench's next-status rule swept over its whole domain: its start, its stop and its
// finish, for every service account the catalogue holds (with its service code), every finish
// situation of the account (the two test results of a unit back from an outside repair), the
// quality-control switch and the item situation, and every status at which the bench offers the
// step: the statuses of the bench's ranges that its order gate admits. Each answer is a status
// with its row and a way on in docs/status.md, or a refusal that says why and where the unit goes.
//
// The catalogue of service accounts, services and finish situations is carried by the demo
// installation's rows, so the sweep reads it with them; the codes, words and switches the rule
// names itself are swept besides, whatever the installation holds (the rule's comparisons,
// collected as it decides).

#include "estrada.h"
#include "varredura.h"

#include "service/bench/bancada_status.h"
#include "service/codigos.h"

#include "platform/mensagem.h"
#include "services/portao_os.h"
#include "support/caixas_gravadas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>


using namespace estradas::varredura;
using service::EntradaStatusBancada;

namespace {

class VarreduraBancada : public estradas::Estrada {
protected:
    struct Conta {
        QString ccsp, cs, nome;
    };
    struct Situacao {
        QString sts, spr, nome;
    };

    // Every account of the catalogue with its service code (an account held twice with two
    // codes is swept under each).
    static std::vector<Conta> contas()
    {
        std::vector<Conta> r;
        for (const QString& linha : valores(QStringLiteral(
                 "SELECT DISTINCT CONCAT(CCSP, '|', COALESCE(CS, ''), '|', COALESCE(NOME_CCSP, '')) FROM osztr_conta "
                 "WHERE SIT_REG = 'E' ORDER BY CCSP, CS"))) {
            const QStringList c = linha.split('|');
            r.push_back({c[0], c[1], c[2]});
        }
        return r;
    }

    // The finish situations the bench lists for the account.
    static std::vector<Situacao> situacoes(const QString& ccsp)
    {
        std::vector<Situacao> r;
        for (const QString& linha :
             valores(QStringLiteral("SELECT DISTINCT CONCAT(STS, '|', COALESCE(SPR, ''), '|', NOME_STS) FROM osztr_sts "
                                    "WHERE SIT_REG = 'E' AND CCSP = %1 ORDER BY STS")
                         .arg(ccsp.toLongLong()))) {
            const QStringList s = linha.split('|');
            r.push_back({s[0], s[1], s[2]});
        }
        return r;
    }

    // The statuses of the ranges at which the bench offers a step, and that its order gate lets
    // the bench load: a unit of each, typed by its number.
    QStringList oferecidos(std::initializer_list<service::FaixaSps> faixas)
    {
        QStringList r;
        // the gate's refusals are its own boxes: recorded, each answered OK
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        for (const service::FaixaSps& f : faixas) {
            for (long long s = f.de.valor(); s <= f.ate.valor(); ++s) {
                suporte::executar(
                    "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, SIT_REG) "
                    "VALUES (?, 97999, 88010, ?, ?, 19, 'N', 'OK', 'E')",
                    {97000 + s, QStringLiteral("P%1").arg(97000 + s, 6, 10, QLatin1Char('0')),
                     QStringLiteral("SONDA-%1").arg(s)});
                suporte::executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 97999, ?, 'E')",
                                  {97000 + s, s});
                QString numero = QString::number(97000 + s);
                if (services::VALIDAR_OS_PROCESSO(175, QStringLiteral("OS"), numero) == 97000 + s)
                    r << QString::number(s);
            }
        }
        plataforma::ui::definirProvedorMensagens(&mensagens);
        return r;
    }

    // The rule's answer; a refusal must name the way the unit goes on, the technician's support
    // request, which is swept for the same case as a step of its own.
    Desfecho desfecho(const EntradaStatusBancada& e, const QString& caso, std::optional<long long> antes)
    {
        const service::DecisaoStatusBancada d = service::ATUALIZAR_STATUS_MERIDANO(e);
        if (!d.RECUSA.isEmpty()) {
            EXPECT_TRUE(d.RECUSA.contains(service::CAMINHO_SUPORTE)) << caso.toStdString() << ": "
                                                                      << d.RECUSA.toStdString();
            EntradaStatusBancada s = e;
            s.PROCESSO = QStringLiteral("SUPORTE");
            const service::DecisaoStatusBancada suporte = service::ATUALIZAR_STATUS_MERIDANO(s);
            caminho.conferir(caso, antes, Desfecho{suporte.SPS_NEW, suporte.RECUSA});
            if (antes && suporte.SPS_NEW) suportes[*suporte.SPS_NEW].insert(QString::number(*antes));
        }
        return Desfecho{d.SPS_NEW, d.RECUSA};
    }

    void TearDown() override
    {
        EXPECT_TRUE(caminho.faltas().isEmpty()) << caminho.faltas().join('\n').toStdString();
        // the support request's row names every status of the service order the bench sends a unit
        // to support from
        const estradas::tabela::Tabela t = estradas::tabela::tabelaDoProjeto();
        std::set<QString> comLinha;
        for (const estradas::tabela::Linha& l : t.linhas)
            if (l.registro == QLatin1String("service order")) comLinha.insert(l.status);
        for (const auto& [sps, de] : suportes)
            for (const estradas::tabela::Linha& l : t.linhas) {
                if (l.status != QString::number(sps) || l.registro != QLatin1String("service order")) continue;
                for (const estradas::tabela::Passo& p : l.escritores)
                    if (p.tela == QLatin1String("KORVANTE_FRMTECNICO") && !p.de.isEmpty()) {
                        for (const QString& antes : de) {
                            EXPECT_TRUE(!comLinha.count(antes) || p.de.contains(antes))
                                << "the support request moves a unit from " << antes.toStdString() << " to " << sps
                                << ", which the row of " << sps << " (line " << l.numero
                                << ") names not among the statuses before";
                        }
                    }
            }
        estradas::Estrada::TearDown();
    }

    // the statuses the support request a refusal names moves a unit from, by the status it gives
    std::map<long long, std::set<QString>> suportes;

    Varredura caminho{QStringLiteral("the support request a refusal names"), {QStringLiteral("service order")}};

    static EntradaStatusBancada entrada(const char* acao, const Conta& c, const QString& sps)
    {
        EntradaStatusBancada e;
        e.PROCESSO = QString::fromLatin1(acao);
        e.CCSP.ler(c.ccsp);
        e.CS.ler(c.cs);
        e.SPS.ler(sps);
        e.NOME_CCSP = c.nome;
        e.SIT_ITEM = QStringLiteral("OK");
        return e;
    }

    static QString caso(const Conta& c, const QString& sps)
    {
        return QStringLiteral("account %1 (service %2), status %3").arg(c.ccsp, c.cs.isEmpty() ? "none" : c.cs, sps);
    }
};

// The rule's entry from the fields a sweep set (a switch as "S", a field left out holds nothing).
EntradaStatusBancada entradaDe(const Entrada& x)
{
    const auto campo = [&x](const char* nome) {
        const auto i = x.find(QString::fromLatin1(nome));
        return i == x.end() ? QString() : i->second;
    };
    EntradaStatusBancada e;
    e.PROCESSO = campo("PROCESSO");
    e.CS.ler(campo("CS"));
    e.CCSP.ler(campo("CCSP"));
    e.SPS.ler(campo("SPS"));
    e.STS.ler(campo("STS"));
    e.SPR.ler(campo("SPR"));
    e.SIT_ITEM = campo("SIT_ITEM");
    e.SITUACAO = campo("SITUACAO");
    e.CTRLQ = campo("CTRLQ");
    e.STP_VISIVEL = campo("STP_VISIVEL") == QLatin1String("S");
    e.SEM_SITUACOES = campo("SEM_SITUACOES") == QLatin1String("S");
    return e;
}

void regra(const Entrada& x)
{
    service::ATUALIZAR_STATUS_MERIDANO(entradaDe(x));
}

QString descrever(const Entrada& x)
{
    QStringList partes;
    for (const auto& [campo, valor] : x) partes << campo + QLatin1Char('=') + valor;
    return partes.join(QStringLiteral(", "));
}

TEST_F(VarreduraBancada, TheStartAnswersAStatusWithItsRowOrARefusal)
{
    const QStringList antes = oferecidos({service::SPS_FILA_TECNICO, service::SPS_PARADO, service::SPS_PARADO_CTRLQ});
    const std::vector<Conta> todas = contas();
    ASSERT_FALSE(todas.empty()) << "no service account in the catalogue";
    ASSERT_FALSE(antes.isEmpty());
    Varredura v(QStringLiteral("the bench's start"), {QStringLiteral("service order")});
    for (const Conta& c : todas)
        for (const QString& sps : antes) v.conferir(caso(c, sps), sps.toLongLong(), desfecho(entrada("INICIO", c, sps), caso(c, sps), sps.toLongLong()));
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

TEST_F(VarreduraBancada, TheStopAnswersAStatusWithItsRowOrARefusal)
{
    const QStringList antes = oferecidos({service::SPS_EM_REPARO});
    const std::vector<Conta> todas = contas();
    ASSERT_FALSE(todas.empty());
    ASSERT_FALSE(antes.isEmpty());
    Varredura v(QStringLiteral("the bench's stop"), {QStringLiteral("service order")});
    for (const Conta& c : todas)
        for (const QString& sps : antes) v.conferir(caso(c, sps), sps.toLongLong(), desfecho(entrada("PARAR", c, sps), caso(c, sps), sps.toLongLong()));
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

TEST_F(VarreduraBancada, TheFinishAnswersAStatusWithItsRowOrARefusal)
{
    const QStringList antes = oferecidos({service::SPS_EM_REPARO});
    const std::vector<Conta> todas = contas();
    ASSERT_FALSE(todas.empty());
    ASSERT_FALSE(antes.isEmpty());
    Varredura v(QStringLiteral("the bench's finish"), {QStringLiteral("service order")});
    // the quality-control switch and the item situation: what the rule compares them with, a switch
    // of none of its values, and the installation's item situations
    const std::vector<Entrada> finais = explorar(regra, {{QStringLiteral("PROCESSO"), QStringLiteral("FINALIZAR")}});
    const QStringList chaves = comparados(regra, finais, QStringLiteral("CTRLQ")) + QStringList{QString()};
    QStringList itens = valores(QStringLiteral("SELECT SIT_ITEM FROM osztr_sititem WHERE SIT_REG = 'E' ORDER BY 1"));
    for (const QString& i : comparados(regra, finais, QStringLiteral("SIT_ITEM")))
        if (!itens.contains(i)) itens << i;
    ASSERT_GT(chaves.size(), 1);
    ASSERT_GT(itens.size(), 1);
    for (const Conta& c : todas) {
        const std::vector<Situacao> daConta = situacoes(c.ccsp);
        for (const QString& sps : antes) {
            // the situations the finishing page lists: the two test results at 219, the account's
            // own otherwise (none, for an account without any)
            std::vector<Situacao> lista;
            if (plataforma::Status::lido(sps) == service::SPS_TESTES_CTRLEPF)
                lista = {{"0", "0", service::TESTE_CTRLEPF_OK}, {"0", "0", service::TESTE_CTRLEPF_REPROVADO}};
            else lista = daConta.empty() ? std::vector<Situacao>{{}} : daConta;
            for (const Situacao& s : lista)
                combinar({chaves, itens}, [&](const QStringList& x) {
                    EntradaStatusBancada e = entrada("FINALIZAR", c, sps);
                    e.STS.ler(s.sts);
                    e.SPR.ler(s.spr);
                    e.SITUACAO = s.nome;
                    e.SEM_SITUACOES = lista.size() == 1 && lista[0].nome.isEmpty();
                    e.CTRLQ = x[0];
                    e.SIT_ITEM = x[1];
                    const QString nome = caso(c, sps) + QStringLiteral(", situation %1 \"%2\", CTRLQ %3, item %4")
                                                            .arg(s.sts.isEmpty() ? "none" : s.sts, s.nome, x[0], x[1]);
                    v.conferir(nome, sps.toLongLong(), desfecho(e, nome, sps.toLongLong()));
                });
        }
    }
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

// The rule swept over the codes, words and switches it names itself, whatever accounts the
// installation holds: every action word it compares, every service code and account its branches
// compare (services 2, 3, 4, 7 and 13 to 16 among them), every status, situation, repair situation
// and switch; and from each such entry, every service, account, situation and repair situation
// of the installation's rows (and every status the bench offers the step at), one field at a time,
// so that a branch the probe does not see is reached all the same. Where the rule reads no
// status, the start, the stop and the finish are taken at each status the bench offers them at.
TEST_F(VarreduraBancada, EveryBranchTheRuleNamesAnswersAStatusWithItsRowOrARefusal)
{
    const QStringList fila = oferecidos({service::SPS_FILA_TECNICO, service::SPS_PARADO, service::SPS_PARADO_CTRLQ});
    const QStringList reparo = oferecidos({service::SPS_EM_REPARO});
    ASSERT_FALSE(fila.isEmpty());
    ASSERT_FALSE(reparo.isEmpty());
    const QStringList palavras = comparados(regra, {Entrada{}}, QStringLiteral("PROCESSO"));
    ASSERT_TRUE(palavras.contains(QStringLiteral("FINALIZAR"))) << palavras.join(", ").toStdString();
    Varredura v(QStringLiteral("the bench's rule"), {QStringLiteral("service order"), QStringLiteral("parts order")});
    std::set<QString> servicos;
    // besides, every code of the installation's rows in each code field (the status: each the bench
    // offers the step at), whatever the rule names
    const Codigos instalacao =
        codigosDaInstalacao({QStringLiteral("CS"), QStringLiteral("CCSP"), QStringLiteral("STS"), QStringLiteral("SPR")});
    for (const QString& palavra : palavras) {
        const QStringList* oferece = palavra == QLatin1String("INICIO") ? &fila
                                     : palavra == QLatin1String("PARAR") || palavra == QLatin1String("FINALIZAR") ? &reparo
                                                                                                                 : nullptr;
        Codigos codigos = instalacao;
        if (oferece) codigos[QStringLiteral("SPS")] = *oferece;
        const Entrada inicio{{QStringLiteral("PROCESSO"), palavra}};
        const std::vector<Entrada> nomeadas = explorar(regra, inicio);
        const std::set<Entrada> daRegra(nomeadas.begin(), nomeadas.end());
        for (const Entrada& x : explorar(regra, inicio, codigos)) {
            // a code of the installation put beside a status the rule names elsewhere: the step
            // is taken there only where the bench offers it
            if (oferece && !daRegra.count(x) && x.count(QStringLiteral("SPS")) &&
                !oferece->contains(x.at(QStringLiteral("SPS"))))
                continue;
            if (x.count(QStringLiteral("CS"))) servicos.insert(x.at(QStringLiteral("CS")));
            const EntradaStatusBancada e = entradaDe(x);
            // the start, the stop and the finish at the statuses the bench offers them at; the other
            // steps where the rule reads no status, at none in particular
            QStringList antes{e.SPS.texto()};
            if (e.SPS.vazio() && palavra == QLatin1String("INICIO")) antes = fila;
            else if (e.SPS.vazio() && (palavra == QLatin1String("PARAR") || palavra == QLatin1String("FINALIZAR")))
                antes = reparo;
            for (const QString& sps : antes) {
                EntradaStatusBancada em = e;
                em.SPS.ler(sps);
                const QString nome = descrever(x) + (e.SPS.vazio() && !sps.isEmpty() ? ", at " + sps : QString());
                const auto de = sps.isEmpty() ? std::nullopt : std::optional<long long>(sps.toLongLong());
                v.conferir(nome, de, desfecho(em, nome, de));
            }
        }
    }
    for (const char* cs : {"1", "2", "3", "4", "7", "9", "10", "11", "12", "13", "14", "15", "16"})
        EXPECT_TRUE(servicos.count(QString::fromLatin1(cs))) << "no case of service " << cs;
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
}

}  // namespace
