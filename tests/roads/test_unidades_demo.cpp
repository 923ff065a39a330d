// Every unit of the demo installation can be carried on to its end. A newcomer finds the demo's
// units in the lists of the screens; each of them, by kind (its service account and where its
// road stands, as docs/status.md gives the status it stands at), must have the rows its next
// steps read: a row of docs/status.md with a way on, the production order the bench's finish
// looks for, and for the shipment billing that ends its road the relation of its return-invoice
// line to the customer's invoice item and the customer's NF-e booked on entry. The checks are the
// program's own (the bench's production-order check, the billing's invoice lookup), run over the
// demo's rows. Then the roads that no demo unit could take before are walked: the bench's first
// unit to its finish, and a warranty protocol and a consignment the receiving program registers,
// through the releases by quality control (189) and by stock (190).

#include "receiving/DEREC_FRMPSS_RMR.h"
#include "receiving/passos_rmr.h"
#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "fiscal/documentos_fiscais.h"
#include "service/bench/bancada_dados.h"
#include "service/bench/bancada_verificacoes.h"

#include "support/familia.h"
#include "support/suporte.h"

#include "estrada.h"
#include "tabela_status.h"

#include <gtest/gtest.h>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

namespace tabela = estradas::tabela;

// The message boxes a check shows, kept instead of answered by a script: a check that passes
// shows none.
class Boxes : public ProvedorMensagens {
public:
    int mostrar(const CaixaMensagem& c) override
    {
        textos << c.texto;
        return RESP_OK;
    }
    QStringList textos;
};

// A live unit of the demo: its position and what its return-invoice line says of its invoice.
struct Unidade {
    long long os = 0;
    long long sps = 0;
    QString conta, ctrl;
    std::optional<long long> externo;        // the status of its live external-repair record
    std::optional<long long> transferencia;  // the status of the live transfer that carries it
};

class UnidadesDemo : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        entrarComoDemo();
    }

    static std::vector<Unidade> unidades()
    {
        std::vector<Unidade> v;
        for (db::Recordset rs = consultar(
                 "SELECT P.NR_OS, P.SPS, O.CCSP, O.CTRL_INTERNO, "
                 "(SELECT MIN(C.SPS) FROM os_ctrlepf C WHERE C.NR_OS = P.NR_OS AND C.SIT_REG = 'E') AS EXTERNO, "
                 "(SELECT MIN(H.SPS) FROM derec_rme_reldados R JOIN derec_rme H ON H.RME = R.RME AND H.SIT_REG = 'E' "
                 " WHERE R.CTRL = 'OS' AND R.NR_CTRL = P.NR_OS AND R.SIT_REG = 'E') AS TRANSFERENCIA "
                 "FROM os_arquivo_posicao P JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E' "
                 "WHERE P.SIT_REG = 'E' ORDER BY P.NR_OS");
             !rs.eof(); rs.moveNext()) {
            const auto talvez = [&](const char* c) {
                return rs[c].ehNulo() ? std::nullopt : std::optional<long long>(rs[c].inteiro());
            };
            v.push_back({rs["NR_OS"].inteiro(), rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro(), rs["CCSP"].texto(),
                         rs["CTRL_INTERNO"].texto(), talvez("EXTERNO"), talvez("TRANSFERENCIA")});
        }
        return v;
    }

    // The row of docs/status.md the unit stands at: its service order's, or where the order has
    // none, that of the transfer that carries it at that status, or of the external-repair record
    // it stands with.
    static const tabela::Linha* linhaDa(const tabela::Tabela& t, const Unidade& u)
    {
        const auto achar = [&](long long sps, const char* registro) -> const tabela::Linha* {
            for (const tabela::Linha& l : t.linhas)
                if (l.status == QString::number(sps) && l.registro == QLatin1String(registro)) return &l;
            return nullptr;
        };
        if (const auto* l = achar(u.sps, "service order")) return l;
        if (u.transferencia && *u.transferencia == u.sps) return achar(u.sps, "transfer protocol");
        if (u.externo) return achar(*u.externo, "external repair");
        return nullptr;
    }

    // A road that goes on to the bench's finish: the bench or the receipt protocol's lists wait
    // for the status.
    static bool bancadaAdiante(const tabela::Linha& l)
    {
        for (const tabela::Passo& p : l.esperas)
            if (p.tela == QLatin1String("KORVANTE_FRMTECNICO") ||
                (p.tela == QLatin1String("DEREC_FRMPSS_RMR") &&
                 (p.codigos.contains(QStringLiteral("176")) || p.codigos.contains(QStringLiteral("186")))))
                return true;
        return false;
    }

    // The road ends here: the row names an end and no step of this program or of the family
    // takes the unit on.
    static bool fim(const tabela::Linha& l)
    {
        for (const tabela::Passo& p : l.esperas)
            if (p.fim.isEmpty()) return false;
        return !l.esperas.empty();
    }
};

TEST_F(UnidadesDemo, EveryUnitHasTheRowsItsNextStepsNeed)
{
    const tabela::Tabela t = tabela::tabelaDoProjeto();
    const std::vector<Unidade> lista = unidades();
    ASSERT_GT(lista.size(), 20u);

    // the faults by kind: what is missing, the kind, and the units it holds for
    std::map<QString, QStringList> faltas;
    const auto faltar = [&](const Unidade& u, const QString& o_que) {
        faltas[QStringLiteral("%1 (account %2, status %3)").arg(o_que, u.conta).arg(u.sps)] << QString::number(u.os);
    };
    Boxes caixas;
    definirProvedorMensagens(&caixas);
    for (const Unidade& u : lista) {
        const tabela::Linha* l = linhaDa(t, u);
        if (!l) {
            faltar(u, QStringLiteral("no row of docs/status.md for the status it stands at"));
            continue;
        }
        if (l->lacunas.count(QStringLiteral("stranded")) || l->esperas.empty()) {
            faltar(u, QStringLiteral("nothing takes its status on"));
            continue;
        }
        if (fim(*l)) continue;

        // the bench's finish finds the production order of the repair
        if (bancadaAdiante(*l)) {
            const auto b = service::LER_OS_BANCADA(u.os);
            if (!b) {
                faltar(u, QStringLiteral("the bench does not read the order"));
            } else {
                caixas.textos.clear();
                service::EntradaOrdemProducao op;
                op.STS = QStringLiteral("1");
                op.RMR = b->RMR.value_or(QString());
                op.IDtOpFiscal = b->IDtOpFiscal.value_or(QStringLiteral("0"));
                op.CODPROD = op.CODPROD_FICHA = b->CODPROD.value_or(QString());
                op.CCSP = b->CCSP ? QString::number(*b->CCSP) : QString();
                op.NR_OS = QString::number(u.os);
                if (!service::VERIFICAR_ORDEM_PRODUCAO_REPARO(op).passa)
                    faltar(u, QStringLiteral("the bench's finish refuses it: ") + caixas.textos.join(" / "));
            }
        }

        // the shipment billing relates its return-invoice line to the customer's invoice item and
        // finds the customer's NF-e booked on entry
        const db::Recordset linha = consultar(
            "SELECT F.IDpRnf, F.NR_NFE, F.IDtRS, F.CRS, F.QTDE, (SELECT COUNT(*) FROM fiscal_arqlf_relnota R "
            "WHERE R.IDpRNF = F.IDpRnf AND R.SIT_REG = 'E') AS ITENS "
            "FROM fiscal_lfrelretorno F WHERE F.NR_OS = ? AND F.SIT_REG = 'E' ORDER BY F.ITEM LIMIT 1",
            {u.os});
        if (linha.eof()) {
            faltar(u, QStringLiteral("no return-invoice line"));
            continue;
        }
        if (linha["IDpRnf"].ehNulo() || linha["ITENS"].inteiro() == 0)
            faltar(u, QStringLiteral("its return-invoice line names no item of the customer's invoice (RELNOTA)"));
        // the pending reports' summed forms count a unit by the quantity of its line
        if (linha["QTDE"].ehNulo() || linha["QTDE"].decimal().zero())
            faltar(u, QStringLiteral("its return-invoice line has no quantity (the summed pending reports count it)"));
        caixas.textos.clear();
        if (linha["NR_NFE"].ehNulo() ||
            !fiscal::LOCALIZAR_DOCUMENTO_FISCAL(QStringLiteral("1"), 55, QStringLiteral("1"), linha["NR_NFE"].inteiro(),
                                                linha["IDtRS"].ehNulo() ? 0 : linha["IDtRS"].inteiro(),
                                                linha["CRS"].ehNulo() ? 0 : linha["CRS"].inteiro()))
            faltar(u, QStringLiteral("the customer's NF-e %1 is not booked: %2")
                          .arg(linha["NR_NFE"].texto(), caixas.textos.join(" / ")));
    }
    definirProvedorMensagens(&mensagens);
    QStringList saida;
    for (const auto& [o_que, ordens] : faltas) saida << o_que + ": " + ordens.join(", ");
    EXPECT_TRUE(saida.isEmpty()) << saida.join('\n').toStdString();
}

// The bench's first unit, as a newcomer finds it on the bench's start page, is repaired.
TEST_F(UnidadesDemo, TheBenchsFirstUnitIsFinished)
{
    iniciarReparo(QStringLiteral("P880001"));
    ASSERT_EQ(posicao(88001), 211);
    finalizarReparo(QStringLiteral("P880001"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicao(88001), 400);
}

}  // namespace

// The receipt protocol's releases by quality control and by stock, walked from the main window:
// the receiving program registers a warranty protocol (type 2), which goes to quality control,
// and a consignment (type 11), which goes to stock; each is sent and released, and its unit
// reaches the status the table names (430, the visual inspection; 104, the central stock, where
// the stock program keeps it). The warranty unit's inspection hands it back to be shipped.
TEST_F(UnidadesDemo, AWarrantyProtocolAndAConsignmentAreSentAndReleased)
{
    struct Caso {
        long long tipo, rmr;
        const char *envio, *setor, *liberacao;
        long long enviado, fim;
        const char* serie;
    } casos[] = {
        {2, 91961, "RC03-ENVIAR MATERIAL CTRLQ", "CTRL QUALIDADE", "LB04-LIBERAR MATERIAL CTRLQ", 421, 430,
         "DEMO-GAR-1"},
        {11, 91962, "RC02-ENVIAR MATERIAL ESTOQUE", "ESTOQUE", "LB05-LIBERAR MATERIAL ESTOQUE", 110, 104, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.envio);
        mensagens.limpar();
        ValoresPasso valores{{"RMR", c.rmr},     {"OS", c.rmr},        {"NFE", 16100 + c.tipo},
                             {"CLIENTE", 1601},  {"PRODUTO", 5501},    {"VALOR", 700},
                             {"CONTA", 19},      {"TIPO", c.tipo}};
        if (c.serie) valores.push_back({"SERIE", QString::fromLatin1(c.serie)});
        passoFamilia(QStringLiteral("receber_unidade"), valores);
        EXPECT_EQ(consultar("SELECT SERIE_PECA FROM os WHERE NR_OS = ?", {c.rmr})["SERIE_PECA"].texto(),
                  c.serie ? QString::fromLatin1(c.serie) : QStringLiteral("SN-%1").arg(c.rmr));

        auto& t = rmr(QString::fromLatin1(c.envio), c.rmr);
        ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
        if (t.CMBNOME_SETOR->text().isEmpty()) escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), c.setor);
        mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> %2")
                              .arg(proximaChave(QStringLiteral("derec_rmr_posicao")))
                              .arg(receiving::STATUS_COM_TEXTO(c.enviado)));
        // the screen lists the protocols left to send: none of that kind
        mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        clicar(t, QStringLiteral("BtConcluir"));
        clicar(t, QStringLiteral("BTSAIR"));
        const long long envio = envioDoProtocolo(c.rmr);
        ASSERT_GT(envio, 0);
        EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envio})["SPS"].inteiro(), c.enviado);

        auto& l = rmr(QString::fromLatin1(c.liberacao), envio);
        ASSERT_EQ(l.LBLPROCESSO->text(), "LIBERAR");
        escolherTexto(l, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
        mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> %1 LIBERADO COM SUCESSO - STATUS >> %2 - OS %3 >> %4")
                              .arg(envio)
                              .arg(receiving::STATUS_COM_TEXTO(999))
                              .arg(c.rmr)
                              .arg(receiving::STATUS_COM_TEXTO(c.fim)));
        clicar(l, QStringLiteral("BTLIBERAR"));
        clicar(l, QStringLiteral("BTSAIR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(posicao(c.rmr), c.fim);
    }

    // the warranty unit's visual inspection, the family's quality-control program's, hands it back
    // released for shipping; once the service billing valued it, the shipment billing sends it with
    // its return invoice's pre-note
    passoFamilia(QStringLiteral("inspecao_visual"), {{"OS", Valor(91961)}, {"AUDITOR", Valor(1)}});
    ASSERT_EQ(posicao(91961), 450);
    passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(91961)}, {"VALOR", Valor(120)}});
    // on the demo's workstation of the shipment, with its label and report printers
    core::Sessao sessao = core::SESSAO();
    sessao.cCUMRD = QStringLiteral("1");
    core::DEFINIR_SESSAO(sessao);
    enviarParaEmbalagem(QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"), QStringLiteral("16102"), QStringLiteral("OK"),
                        91961);
    EXPECT_EQ(posicao(91961), 474);
    EXPECT_TRUE(mensagens.consumido());
}
