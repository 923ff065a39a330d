// The supervisor desk's decisions swept over their whole domain, as the demo installation's
// catalogues give it (the service accounts are its rows: db/install names none) together with
// every code the desk's rules name themselves: every queue of the desk's form, every service
// account with its service code (an account the rules name and no catalogue row holds, under each
// service code they name), a customer with and without its own handling, and every status the
// installation names together with those the queue lists and the rules compare. For each combination the desk is followed as the supervisor meets
// it: the queue's gate on the unit's number, the decision buttons the desk shows, the actions the
// decision lists, and for each action what its save would write. Every outcome must be a status
// with its row in docs/status.md and a way on, or a refusal the user reads, nothing written.

#include "support/suporte.h"

#include "varredura.h"

#include "service/codigos.h"
#include "service/supervisor/mesa_supervisor.h"
#include "services/portao_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sonda.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <optional>
#include <tuple>

using namespace estradas::varredura;
using plataforma::Valor;
namespace ui = plataforma::ui;

namespace {

// The boxes a gate shows, kept and answered OK: a gate's refusal is its message.
class CaixasGuardadas : public ui::ProvedorMensagens {
public:
    int mostrar(const ui::CaixaMensagem& caixa) override
    {
        caixas.push_back(caixa);
        return ui::RESP_OK;
    }
    std::vector<ui::CaixaMensagem> caixas;
};

// The codes the desk's rules compare (its buttons by queue, service code, account and status, its
// decisions by the account, the customer's own handling and the support code), collected as the
// rules decide every queue and status, and every action of the catalogue.
struct RegraDaMesa {
    QStringList contas, servicos, status, ibm;
};

RegraDaMesa nomeados(const QStringList& filas, const QStringList& status)
{
    plataforma::sonda::Coleta coleta;
    std::set<QString> vistos;
    for (const QString& fila : filas)
        for (const QString& sps : status) service::BOTOES_DA_DECISAO(fila, QStringLiteral("0"), QString(), sps);
    // the service codes the buttons compare, then the accounts under them
    QStringList servicos;
    for (const auto& c : coleta.comparacoes())
        if (c.campo == QLatin1String("CS")) servicos << c.valor;
    for (const QString& cs : servicos)
        for (const QString& fila : filas)
            for (const QString& sps : status) service::BOTOES_DA_DECISAO(fila, cs, QString(), sps);
    service::STEC_DA_TERCEIRIZACAO(QString());
    for (const QString& fila : filas)
        for (const QString& acao :
             valores(QStringLiteral("SELECT DISTINCT NOME_STEC FROM osztr_ststec WHERE SIT_REG = 'E' ORDER BY 1"))) {
            const auto a = service::BUSCAR_ACAO_STEC(acao);
            service::Decisao d;
            d.PROCESSO = QStringLiteral("CONCLUIR");
            d.PSE.ler(fila);
            d.PROCESSOSTEC = a ? a->PROCESSO : QString();
            d.CODSTEC = a ? a->STEC : QString();
            service::ATUALIZAR_STATUS_MERIDANO(d);
        }
    RegraDaMesa r;
    for (const auto& c : coleta.comparacoes()) {
        QStringList* alvo = c.campo == QLatin1String("CCSP") ? &r.contas
                            : c.campo == QLatin1String("CS") ? &r.servicos
                            : c.campo == QLatin1String("SPS") ? &r.status
                            : c.campo == QLatin1String("IBM") ? &r.ibm
                                                              : nullptr;
        if (alvo && !alvo->contains(c.valor)) *alvo << c.valor;
    }
    return r;
}

class VarreduraMesa : public suporte::Teste {
protected:
    // A unit whose status each case sets, for the queue's gate on its number.
    static constexpr long long UNIDADE = 990001;

    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        suporte::executar(QStringLiteral("INSERT INTO OS (NR_OS, CCSP, SIT_ITEM, SIT_REG) VALUES (?, 19, 'OK', 'E')"),
                          {UNIDADE});
        suporte::executar(QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (?, 201, 'E')"),
                          {UNIDADE});
    }

    // What the queue's gate answers for the unit at that status: nothing when it admits it, else
    // the message it shows.
    std::optional<QString> portao(const QString& fila, const QString& sps)
    {
        suporte::executar(QStringLiteral("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?"),
                          {Valor(sps.toLongLong()), UNIDADE});
        CaixasGuardadas caixas;
        ui::definirProvedorMensagens(&caixas);
        G_VER.clear();
        QString numero = QString::number(UNIDADE);
        const long long os =
            services::VALIDAR_OS_PROCESSO(fila.toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"), numero);
        ui::definirProvedorMensagens(&mensagens);
        if (os == UNIDADE && G_VER.isEmpty()) return std::nullopt;
        return caixas.caixas.empty() ? QStringLiteral("(the gate refused without a message)")
                                     : caixas.caixas.back().texto;
    }
};

TEST_F(VarreduraMesa, EveryDecisionOfTheDeskGivesAStatusWithAWayOnOrARefusal)
{
    const QStringList filas = valores(QStringLiteral(
        "SELECT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
        "WHERE A.CFS = 87 AND P.SIT_REG = 'E' AND A.SIT_REG = 'E' ORDER BY P.PSE"));
    QStringList contas = valores(QStringLiteral(
        "SELECT CONCAT(CCSP, '/', COALESCE(CS, '')) FROM osztr_conta WHERE SIT_REG = 'E' ORDER BY CCSP, CS"));
    QStringList status =
        valores(QStringLiteral("SELECT SPS FROM ztr_status WHERE SIT_REG = 'E' AND SPS IS NOT NULL ORDER BY SPS"));
    for (const QString& f : filas)
        if (const auto lista = service::STATUS_DA_FILA(f))
            for (long long s : lista->status)
                if (!status.contains(QString::number(s))) status << QString::number(s);
    // the codes the desk's rules name themselves, whatever accounts the installation holds: the
    // accounts, service codes, statuses and the customer's own handling its buttons and decisions
    // compare
    const RegraDaMesa regra = nomeados(filas, status);
    for (const QString& s : regra.status)
        if (!status.contains(s)) status << s;
    for (const QString& conta : regra.contas) {
        bool naCatalogo = false;
        for (const QString& c : contas) naCatalogo = naCatalogo || c.section('/', 0, 0) == conta;
        if (naCatalogo) continue;
        // an account of no catalogue row: under each service code the rules name, and one they do not
        for (const QString& cs : regra.servicos + QStringList{QStringLiteral("0")}) contas << conta + '/' + cs;
    }
    const QStringList ibm = regra.ibm + QStringList{QString()};
    ASSERT_GT(regra.contas.size(), 5) << "the desk's rules name hardly any account: the collection is broken";
    ASSERT_FALSE(regra.servicos.isEmpty());
    ASSERT_FALSE(regra.ibm.isEmpty());
    ASSERT_FALSE(filas.isEmpty()) << "no queue of the desk in the installation";
    ASSERT_FALSE(contas.isEmpty()) << "no service account in the installation";
    ASSERT_FALSE(status.isEmpty()) << "no status text in the installation";

    // the catalogue's reads, once each
    std::map<QString, std::optional<service::AcaoStec>> acoesStec;
    auto acaoStec = [&](const QString& nome) -> const std::optional<service::AcaoStec>& {
        auto it = acoesStec.find(nome);
        if (it == acoesStec.end()) it = acoesStec.emplace(nome, service::BUSCAR_ACAO_STEC(nome)).first;
        return it->second;
    };
    std::map<std::tuple<QString, QString, QString>, std::vector<QString>> listas;
    auto acoesDaFila = [&](const QString& fila, const QString& conta, const QString& i) -> const std::vector<QString>& {
        const auto chave = std::make_tuple(fila, conta, i);
        auto it = listas.find(chave);
        if (it == listas.end()) it = listas.emplace(chave, service::ACOES_DA_FILA(fila, conta, i)).first;
        return it->second;
    };
    std::map<std::pair<QString, QString>, std::optional<QString>> portoes;
    std::map<std::tuple<QString, QString, QString>, QString> recusas;
    // a refusal's text names the unit's account besides the queue and the status, and says the
    // same of every account: it is read once for each queue and status
    auto recusa = [&](const char* tipo, const QString& fila, const QString& conta, const QString& sps) {
        const auto chave = std::make_tuple(QString::fromLatin1(tipo) + fila, QString(), sps);
        auto it = recusas.find(chave);
        if (it == recusas.end())
            it = recusas
                     .emplace(chave, *tipo == 'd' ? service::RECUSA_SEM_DECISAO(fila, conta, sps)
                                                  : service::RECUSA_SEM_ACAO(fila, conta, sps))
                     .first;
        return it->second;
    };
    // a unit its queue lists is moved by one of the queue's decisions, or sent to another queue
    QStringList presas;

    Varredura v(QStringLiteral("the supervisor desk's decisions"), {QStringLiteral("service order")});
    combinar({filas, status, contas, ibm}, [&](const QStringList& c) {
        const QString& fila = c[0];
        const QString& sps = c[1];
        const QString conta = c[2].section('/', 0, 0), cs = c[2].section('/', 1);
        const QString caso = QStringLiteral("queue %1, status %2, account %3 (service %4), own handling %5")
                                 .arg(fila, sps, conta, cs, c[3]);
        const long long antes = sps.toLongLong();

        // the unit's number in the queue
        const auto chave = std::make_pair(fila, sps);
        if (!portoes.count(chave)) portoes[chave] = portao(fila, sps);
        if (const auto& recusa = portoes[chave]) {
            v.conferir(caso, antes, Desfecho{std::nullopt, *recusa});
            return;
        }

        const auto lista = service::STATUS_DA_FILA(fila);
        const bool listada = lista && lista->contem(antes);
        // a status answered, or a refusal that sends the unit to another queue
        bool segue = false;
        const auto outraFila = [](const QString& r) { return r.contains(QStringLiteral("DECIDA A UNIDADE NA FILA")); };

        // a decision of an action, as its save would write it
        auto decidir = [&](const QString& pse, const QString& processo, const QString& codigo, const QString& acao) {
            service::Decisao d;
            d.PROCESSO = QStringLiteral("CONCLUIR");
            d.PSE.ler(pse);
            d.PROCESSOSTEC = processo;
            d.CODSTEC = codigo;
            d.IBM = c[3];
            d.SPS.ler(sps);
            d.CCSP.ler(conta);
            service::ATUALIZAR_STATUS_MERIDANO(d);
            const QString onde = caso + QStringLiteral(", action ") + acao;
            if (d.SPS_NEW.vazio() || d.SPS_NEW == d.SPS) {
                // the refusal's text depends on the queue, the status and the action only
                const auto chave = std::make_tuple(QStringLiteral("s") + d.PSE.texto(), sps, acao);
                auto it = recusas.find(chave);
                if (it == recusas.end())
                    it = recusas.emplace(chave, service::RECUSA_SEM_PROXIMO_STATUS(d, acao).value_or(QString())).first;
                segue = segue || outraFila(it->second);
                v.conferir(onde, antes, Desfecho{std::nullopt, it->second});
            } else {
                segue = true;
                v.conferir(onde, antes, Desfecho{plataforma::regras::inteiro(QString(d.SPS_NEW.texto())), {}});
            }
        };
        // the outsourcing shortcut, as "Terceriza" decides it
        auto terceirizar = [&](const QString& codigo, const QString& acao) {
            decidir(service::PSE_STEC_TERCERIZAR.texto(), QStringLiteral("08-TERCERIZAR SERVIÇO"),
                    service::STEC_DA_TERCEIRIZACAO(conta).value_or(codigo), acao);
        };

        const service::BotoesDecisao b = service::BOTOES_DA_DECISAO(fila, cs, conta, sps);
        if (!b.concluir && !b.terceiriza && !b.rma) {
            const QString r = recusa("d", fila, conta, sps);
            if (listada && !outraFila(r)) presas << caso;
            v.conferir(caso, antes, Desfecho{std::nullopt, r});
            return;
        }
        if (b.terceiriza) terceirizar({}, QStringLiteral("Terceriza"));
        if (b.rma) {
            const auto& a = acaoStec(QStringLiteral("ENVIAR RMA"));
            decidir(fila, a ? a->PROCESSO : QString(), a ? a->STEC : service::STEC_ENVIAR_RMA.texto(),
                    QStringLiteral("RMA"));
        }
        if (!b.concluir) return;
        const std::vector<QString>& acoes = acoesDaFila(fila, conta, c[3]);
        if (acoes.empty()) {
            const QString r = recusa("a", fila, conta, sps);
            if (listada && !outraFila(r)) presas << caso;
            v.conferir(caso + QStringLiteral(", no action to choose"), antes, Desfecho{std::nullopt, r});
            return;
        }
        for (const QString& acao : acoes) {
            const auto& a = acaoStec(acao);
            const QString codigo = a ? a->STEC : QString();
            if (service::ESCOLHA_DA_ACAO(codigo).terceiriza) terceirizar(codigo, acao);
            else decidir(fila, a ? a->PROCESSO : QString(), codigo, acao);
        }
        if (listada && !segue) presas << caso;
    });
    EXPECT_GT(v.casos(), 0);
    EXPECT_TRUE(v.faltas().isEmpty()) << v.faltas().join('\n').toStdString();
    EXPECT_TRUE(presas.isEmpty()) << "a unit its queue lists that no decision of the queue moves, and that is sent to "
                                     "no other queue:\n"
                                  << presas.join('\n').toStdString();
}

}  // namespace
