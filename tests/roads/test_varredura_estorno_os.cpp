// The reversals of the service-order maintenance, as the supervisor finds them: every process of the
// list the maintenance offers where the menus open it for its reversals (the supervisor desk's
// pop-up "ESTORNAR PROCESSOS" and the report centre's reversal menu: the catalogue's processes of
// the kind ESTORNAR, whatever their captions say), worked on the screen itself over a unit of each
// of the demo's accounts at each status docs/status.md gives a service order (and, for the
// outsourcing's position, each repair position of the installation): the number typed, and where
// the screen offers its reversal page, a reason, the acknowledgement and its own Estornar. A
// reversal the screen refuses writes nothing; one saved moves the unit, and leaves it where a list
// of a step of this program takes it (the steps' own lists: listagens.h), or where a program of
// the family or an end of the road does. A process the screen reverses nothing under shows the
// order once its gate admitted it, and says why when its caption names a reversal.

#include "estrada.h"
#include "listagens.h"
#include "posteriores.h"
#include "varredura.h"

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "core/passo_guardado.h"
#include "receiving/passos_rmr.h"
#include "reports/KORVANTE_FRMGERENCIADOR.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/orders/manutencao_os.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "services/portao_os.h"

#include "platform/globais.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using estradas::varredura::combinar;
using estradas::varredura::valores;

class VarreduraEstornoOs : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
    }

    // A unit of account `conta` at status `sps`, with the external-repair record the reversals of
    // the outsourcing find: the outsourcing's own, live, for its reversal (9606); a trip that is over,
    // with the supplier's repair position `sREP`, for the reversal of the outsourcing's position
    // (9607). The other reversals find none: a live record is a later step of theirs.
    static void unidade(long long os, const QString& conta, long long sps, const QString& sREP, long long pse)
    {
        using suporte::executar;
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, CRS, SIT_REG) "
                 "VALUES (?, 91631, 5501, ?, ?, ?, 'N', 'OK', 1, 1631, 'E')",
                 {os, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0')), QStringLiteral("SN-%1").arg(os), conta});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, SIT_REG) "
                 "VALUES (?, 91631, 4, 15, ?, 1, 1, 'E')",
                 {os, sps});
        executar("INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, "
                 "RMR, ITEM, CTRL_INTERNO, SIT_REG) VALUES (1, ?, 91631, 1631, 1631, 1, 5501, ?, 16031, '2026-12-02', "
                 "91631, 1, ?, 'E')",
                 {os, conta, QStringLiteral("P%1").arg(os, 6, 10, QLatin1Char('0'))});
        if (pse == 9606)
            executar("INSERT INTO os_ctrlepf (IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, SPS, SIT_REG) "
                     "VALUES (1, 'TERZ', 'OS', ?, 1, ?, 1, 380, 'E')",
                     {os, os});
        if (pse == 9607)
            executar("INSERT INTO os_ctrlepf (IDtCTRLEPF, CTRLEPF, CTRLE, NR_CTRLE, cCSF, NR_OS, CUS, SPS, sREP, SIT_REG) "
                     "VALUES (1, 'TERZ', 'OS', ?, 1, ?, 1, 953, ?, 'F')",
                     {os, os, sREP.isEmpty() ? plataforma::Valor() : plataforma::Valor(sREP)});
    }

    // A process of the maintenance's list as the supervisor chooses it: its caption, and the process
    // the screen takes for it.
    struct Processo {
        QString legenda;
        long long pse = 0;
        // whether the caption names a reversal: the screen then reverses it, or says why not
        bool nomeiaEstorno() const { return legenda.contains(QStringLiteral("ESTORN")); }
    };

    // The processes the menus lead the supervisor to: the desk's pop-up "ESTORNAR PROCESSOS" and
    // the report centre's reversal menu open the maintenance; each entry of the list it offers,
    // chosen, with the process the screen took for it (once each), kept in `processos_`; the
    // screen the report centre opened stays open for the sweep (`tela_`). Answers their positions
    // there, a sweep's domain.
    QStringList processosDosMenus()
    {
        using suporte::clicar;
        janelaDemoNaEstacao();
        std::vector<Processo>& r = processos_;
        r.clear();
        const auto lista = [&](const char* menu, bool fechar) {
            ASSERT_FALSE(telas.aberturas().empty()) << menu << " opens no screen";
            const QString aberta = telas.aberturas().back().tela;
            ASSERT_EQ(aberta, "KORVANTE_FRMCMER_SERVICO") << menu << " opens a screen this sweep does not drive";
            auto& t = static_cast<service::KORVANTE_FRMCMER_SERVICO&>(plataforma::ui::Registro::telaPorNome(aberta));
            for (const QString& legenda : suporte::itensCombo(t, QStringLiteral("CMBSEL"))) {
                suporte::escolherTexto(t, QStringLiteral("CMBSEL"), legenda);
                const long long pse = t.LBLPSE->text().toLongLong();
                if (std::none_of(r.begin(), r.end(), [&](const Processo& p) { return p.pse == pse; }))
                    r.push_back({legenda, pse});
                clicar(t, QStringLiteral("BTCANCELAR"));
            }
            if (fechar) clicar(t, QStringLiteral("BTSAIR"));
            else tela_ = &t;
        };
        auto& mesa = menu<service::KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
        menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_ESTORNAR"));
        telas.limpar();
        suporte::clicarFundo(mesa, 2);
        lista("the desk's ESTORNAR PROCESSOS", true);
        telas.limpar();
        clicar(mesa, QStringLiteral("BTGERENTE"));
        auto& gerente = plataforma::ui::tela<reports::KORVANTE_FRMGERENCIADOR>();
        telas.limpar();
        clicar(gerente, QStringLiteral("MNU_CMESERVIÇO_ESTORNAR"));
        lista("the report centre's reversal menu", false);
        gerente.Unload();
        mesa.Unload();
        // the list is the catalogue's reversals of the maintenance, by their kind
        QStringList listados, doCatalogo = valores(QStringLiteral(
            "SELECT P.PSE FROM meridano_doc_pse_processo P JOIN meridano_doc_ast_procedimento A ON A.PRC = P.PRC "
            "WHERE A.CFS = 395 AND A.SIT_REG = 'E' AND P.CMER = 'ESTORNAR' AND P.SIT_REG = 'E' ORDER BY P.PSE"));
        for (const Processo& p : r) listados << QString::number(p.pse);
        listados.sort();
        std::sort(doCatalogo.begin(), doCatalogo.end());
        EXPECT_EQ(listados, doCatalogo) << "the menus' reversal lists and the catalogue's reversals of the maintenance differ";
        QStringList indices;
        for (size_t i = 0; i < r.size(); ++i) indices << QString::number(i);
        if (indices.isEmpty()) ADD_FAILURE() << "the menus lead to no reversal of a service order";
        return indices;
    }
    std::vector<Processo> processos_;
    service::KORVANTE_FRMCMER_SERVICO* tela_ = nullptr;

    // Boxes recorded as they come: a question answered yes (the reversal's confirmation), any
    // other box OK.
    struct CaixasRespondidas : plataforma::ui::ProvedorMensagens {
        std::vector<plataforma::ui::CaixaMensagem> vistas;
        int mostrar(const plataforma::ui::CaixaMensagem& c) override
        {
            vistas.push_back(c);
            return c.botoes() == plataforma::ui::SIM_NAO ? plataforma::ui::RESP_SIM : plataforma::ui::RESP_OK;
        }
    };

    // One process of the list worked on the maintenance screen the menus opened, as the supervisor
    // works it: the process chosen, the order's number typed and Enter; where the screen then
    // offers its reversal page, the first reason, a justification, the acknowledgement box and
    // "Estornar", its question answered yes. Whatever the process's caption, the screen's own
    // Estornar decides what is reversed. The boxes it showed are kept.
    struct Saida {
        bool gravado = false;   // the screen said it reversed the order
        bool mostrada = false;  // the order shown, and no reversal offered over it
        QStringList caixas;
    };
    Saida estornar(const Processo& processo, long long os)
    {
        using suporte::clicar;
        using Tela = service::KORVANTE_FRMCMER_SERVICO;
        Saida s;
        CaixasRespondidas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        Tela& t = *tela_;
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, QStringLiteral("BTCANCELAR"));
        suporte::escolherTexto(t, QStringLiteral("CMBSEL"), processo.legenda);
        suporte::digitar(t, QStringLiteral("TXTNUMERO"), QString::number(os));
        suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
        const bool mostra = t.LBLPROCESSO->text() == QLatin1String("SEL") && t.LBLOS->text() == QString::number(os) &&
                            t.visivel(QStringLiteral("TABGERAL"));
        if (mostra && t.TABGERAL->TabVisible(Tela::ABA_ESTORNAR)) {
            suporte::escolherAba(t, QStringLiteral("TABGERAL"), Tela::ABA_ESTORNAR);
            const QStringList motivos = suporte::itensCombo(t, QStringLiteral("CMBJUSTIFICATIVA"));
            if (!motivos.isEmpty()) suporte::escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), motivos.first());
            suporte::digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("VARREDURA"));
            clicar(t, QStringLiteral("CHKESTORNO"));
            if (t.visivel(QStringLiteral("BTESTORNAR"))) clicar(t, QStringLiteral("BTESTORNAR"));
        } else {
            s.mostrada = mostra;
        }
        for (const auto& c : caixas.vistas) {
            if (c.botoes() == plataforma::ui::SIM_NAO) continue;  // the question, not an answer
            s.caixas << c.texto;
            s.gravado = s.gravado || c.texto.contains(QStringLiteral(" ESTORNADA COM SUCESSO"));
        }
        G_VER.clear();
        plataforma::ui::definirProvedorMensagens(&mensagens);
        return s;
    }

    // What a case that wrote nothing is: refused with a word, or the order shown under a process with
    // no reversal, which says why when its caption names a reversal.
    static void naoGravado(estradas::varredura::Achados& achados, const Processo& processo, const Saida& saida,
                           const QString& caso)
    {
        if (!saida.mostrada) {
            achados.desfecho(QStringLiteral("refused"));
            if (saida.caixas.isEmpty()) achados.falta(QStringLiteral("refused without a word"), caso);
            return;
        }
        achados.desfecho(QStringLiteral("shown, nothing to reverse"));
        if (processo.nomeiaEstorno() && saida.caixas.isEmpty())
            achados.falta(QStringLiteral("named as a reversal, shows the unit and offers nothing, without a word"), caso);
    }

    // The statuses of the table the gate of process PSE admits for a bare unit of account `conta`
    // (no record of a later step beside it), asked of the gate itself on a unit made and taken away
    // again; each process and account asked once.
    const QList<long long>& admitidos(long long pse, const QString& conta, const QStringList& statuses)
    {
        auto& r = admitidos_[{pse, conta}];
        if (r) return *r;
        r.emplace();
        suporte::CaixasGravadas caixas;
        plataforma::ui::definirProvedorMensagens(&caixas);
        {
            plataforma::db::UnidadeTrabalho desfeita;  // rolled back
            estradas::posteriores::novaUnidade({SONDA, conta}, statuses.first().toLongLong());
            for (const QString& st : statuses) {
                estradas::posteriores::porNoStatus(SONDA, st.toLongLong());
                QString numero = QString::number(SONDA);
                if (services::VALIDAR_OS_PROCESSO(pse, TIPO_CHAVE, numero) == SONDA) r->push_back(st.toLongLong());
                G_VER.clear();
            }
        }
        plataforma::ui::definirProvedorMensagens(&mensagens);
        return *r;
    }
    std::map<std::pair<long long, QString>, std::optional<QList<long long>>> admitidos_;
    static constexpr long long SONDA = 799999;

    // The key kind the maintenance hands the gate (its LBLMOSTRA).
    static inline const QString TIPO_CHAVE = QStringLiteral("ORDEM DE SERVIÇO");

    // The statuses docs/status.md gives a service order.
    static QStringList statusesDaOs()
    {
        QStringList statuses;
        for (const estradas::tabela::Linha& l : estradas::tabela::tabelaDoProjeto().linhas)
            if (l.registro == QLatin1String("service order") && !statuses.contains(l.status)) statuses << l.status;
        return statuses;
    }

    static QString estado(long long os)
    {
        QString e;
        for (const char* t : {"os", "os_arquivo_posicao", "os_ctrlepf", "os_disponivel", "fiscal_lfrelretorno",
                              "fluxo_trabalho"})
            e += core::CARIMBO_REGISTRO(QString::fromLatin1(t),
                                        QString::fromLatin1(t == QLatin1String("fluxo_trabalho") ? "NR_CTRL" : "NR_OS"),
                                        os) +
                 "|";
        return e + QString::number(suporte::contar(QStringLiteral("sis_reg_estorno")));
    }
};

// The sweeps' cases dealt out over a few parts, each a test of its own (the roads' shards share
// them).
constexpr int PARTES = 8;
class VarreduraEstornoOsPartes : public VarreduraEstornoOs, public ::testing::WithParamInterface<int> {};

TEST_P(VarreduraEstornoOsPartes, EveryReversalLeavesTheUnitWhereAStepTakesItOrRefusesWritingNothing)
{
    const QStringList indices = processosDosMenus();
    ASSERT_FALSE(HasFailure());
    const QStringList statuses = statusesDaOs();
    // the accounts the demo's units stand under, and the installation's repair positions
    const QStringList contas = valores(QStringLiteral(
        "SELECT DISTINCT CCSP FROM os WHERE SIT_REG = 'E' AND CCSP IS NOT NULL ORDER BY CCSP"));
    QStringList posicoes = valores(QStringLiteral("SELECT DISTINCT sREP FROM os_ctrlepf_ztrposreparo ORDER BY sREP"));
    posicoes << QString();
    ASSERT_FALSE(contas.isEmpty());
    // the positions the outsourcing's position gives a status by (for the first account): the
    // accounts are swept with those, every position with the first account
    QStringList voltam;
    for (const QString& r : posicoes)
        if (!service::manutencao::ATUALIZAR_STATUS_MERIDANO(9607, {contas.first(), QString(), r}).SPS_NEW.isEmpty())
            voltam << r;
    ASSERT_FALSE(voltam.isEmpty());

    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    long long os = 700000;
    combinar({indices, statuses, contas, posicoes}, [&](const QStringList& c) {
        const Processo& processo = processos_[static_cast<size_t>(c[0].toInt())];
        const long long pse = processo.pse;
        // the repair position is read by the outsourcing's position alone, and there the positions
        // are swept with the first account and the accounts with the first position
        if (pse != 9607 && !c[3].isEmpty()) return;
        if (pse == 9607 && c[2] != contas.first() && !voltam.contains(c[3])) return;
        // every PARTES-th case is this part's
        if (++os % PARTES != GetParam()) return;
        achados.caso();
        const long long sps = c[1].toLongLong();
        const QString caso = QStringLiteral("%1, a unit of account %3 at %2%4")
                                 .arg(processo.legenda, c[1], c[2], c[3].isEmpty() ? QString() : ", repair position " + c[3]);
        unidade(os, c[2], sps, c[3], pse);
        const QString antes = estado(os);

        const Saida saida = estornar(processo, os);
        if (!saida.gravado) {
            naoGravado(achados, processo, saida, caso);
            if (estado(os) != antes) falta(QStringLiteral("wrote nothing it said, and wrote all the same"), caso);
            return;
        }
        const long long posicao =
            suporte::consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"]
                .inteiro();
        achados.desfecho(QString::number(posicao));
        if (posicao == sps) {
            falta(QStringLiteral("saved, and the unit left at %1").arg(posicao), caso);
            return;
        }
        if (listas.quemToma(os).isEmpty() && !listas.familiaOuFim(QStringLiteral("service order"), posicao))
            falta(QStringLiteral("leaves the unit at %1, where no list of a step takes it").arg(posicao), caso);
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

}  // namespace

namespace {

// Every reversal over every state a later step leaves beside a unit (tests/roads/posteriores.h),
// for a unit of each of the demo's accounts. Each state is built at a status the reversal's gate
// admits for a unit of that account (its own when the gate admits it, else the first of
// docs/status.md the gate admits; a state whose status is part of its step's record keeps it), so
// that what refuses is the reader of the later step, not the status. Each case ends refused with nothing written, or with the reversal's own rows undone and
// every row of a later step as it was; and afterwards the unit is not both in a list of a step and
// on a live record of a later step, nor is a live record of a later step left pointing at a row
// that is gone.
TEST_P(VarreduraEstornoOsPartes, NoReversalUndoesAStepThatALaterStepHasActedOn)
{
    namespace posteriores = estradas::posteriores;
    const QStringList indices = processosDosMenus();
    ASSERT_FALSE(HasFailure());
    const QStringList statuses = statusesDaOs();
    const QStringList contas = valores(QStringLiteral(
        "SELECT DISTINCT CCSP FROM os WHERE SIT_REG = 'E' AND CCSP IS NOT NULL ORDER BY CCSP"));
    ASSERT_FALSE(contas.isEmpty());
    QStringList estados;
    for (const posteriores::Construtor& c : posteriores::construtores()) estados << c.nome;
    // the rows a reversal's own writer takes away: the outsourcing's reversal removes its record
    const std::map<long long, QStringList> proprios = {
        {9606, {QStringLiteral("external-repair record"), QStringLiteral("dispatch and remittance")}}};

    estradas::listagens::Listagens listas(mensagens);
    estradas::varredura::Achados achados;
    const auto falta = [&](const QString& texto, const QString& caso) { achados.falta(texto, caso); };
    QStringList orfaosAntes = posteriores::orfaos();
    long long os = 760000;
    combinar({indices, estados, contas}, [&](const QStringList& c) {
        const Processo& processo = processos_[static_cast<size_t>(c[0].toInt())];
        const long long pse = processo.pse;
        // every PARTES-th case is this part's
        if (++os % PARTES != GetParam()) return;
        achados.caso();
        const auto& construtor = posteriores::construtores()[static_cast<size_t>(estados.indexOf(c[1]))];
        construtor.construir({os, c[2]});
        // at a status the gate admits, where there is one for the account
        if (!construtor.statusDoPasso) {
            const QList<long long>& admite = admitidos(pse, c[2], statuses);
            if (!admite.isEmpty() && !admite.contains(posicao(os))) posteriores::porNoStatus(os, admite.first());
        }
        const long long spsAntes = posicao(os);
        const QString caso =
            QStringLiteral("%1 on a unit of account %3, %2, at %4").arg(processo.legenda, c[1], c[2]).arg(spsAntes);
        const QString antes = estado(os);
        const posteriores::Instantaneo posterioresAntes(os);
        const QStringList vivosAntes = posteriores::vivos(os);

        const Saida saida = estornar(processo, os);
        if (!saida.gravado) {
            naoGravado(achados, processo, saida, caso);
            if (estado(os) != antes || !posterioresAntes.diferencas(posteriores::Instantaneo(os)).isEmpty())
                falta(QStringLiteral("wrote nothing it said, and wrote all the same"), caso);
            return;
        }
        const long long depois = posicao(os);
        achados.desfecho(QStringLiteral("saved: ") + QString::number(depois));
        const QStringList diferentes = posterioresAntes.diferencas(posteriores::Instantaneo(os));
        QStringList mexidos = diferentes;
        for (const QString& proprio : proprios.count(pse) ? proprios.at(pse) : QStringList()) mexidos.removeAll(proprio);
        if (!mexidos.isEmpty())
            falta(QStringLiteral("saved, and changed the rows of a later step: %1").arg(mexidos.join(", ")), caso);
        if (const QString dois = posteriores::emDoisLugares(listas, os, vivosAntes, diferentes); !dois.isEmpty())
            falta(QStringLiteral("saved, and left the unit in two places (%1 -> %2): %3")
                      .arg(spsAntes)
                      .arg(depois)
                      .arg(dois),
                  caso);
        QStringList novos;
        for (const QString& o : posteriores::orfaos())
            if (!orfaosAntes.contains(o)) novos << o;
        // named by what was orphaned (the key is the case's)
        for (const QString& o : novos) falta(QStringLiteral("saved, and orphaned %1").arg(o.section(QStringLiteral(": "), 0, 0)), caso);
        if (listas.quemToma(os).isEmpty() && !listas.familiaOuFim(QStringLiteral("service order"), depois))
            falta(QStringLiteral("saved, and left the unit at %1, where no list of a step takes it").arg(depois), caso);
        // a reversal that did wrong once is named once: the next case starts from a clean slate
        orfaosAntes << novos;
    });
    EXPECT_GT(achados.casos(), 0);
    EXPECT_TRUE(achados.faltas().isEmpty()) << achados.faltas().join('\n').toStdString();
    // the outsourcing's own state: its reversal still undoes it
    EXPECT_GT(achados.desfechos().size(), 1u) << "no reversal was ever saved";
}

INSTANTIATE_TEST_SUITE_P(Partes, VarreduraEstornoOsPartes, ::testing::Range(0, PARTES));

}  // namespace
