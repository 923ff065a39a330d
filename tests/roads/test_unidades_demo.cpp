// Every unit of the demo installation can be carried on to its end. A newcomer finds the demo's
// units in the lists of the screens; each of them, by kind (its service account and where its
// road stands, as docs/status.md gives the status it stands at), must have the rows its next
// steps read: a row of docs/status.md with a way on, the production order the bench's finish
// looks for, and for the shipment billing that ends its road the relation of its return-invoice
// line to the customer's invoice item (with its status, internal control and item, on the NF-e its
// release for shipping names), the return status of its position, and the customer's NF-e booked
// on entry. The checks are the
// program's own (the bench's production-order check, the billing's invoice lookup), run over the
// demo's rows. Then the roads that no demo unit could take before are walked: the bench's first
// unit to its finish, and a warranty protocol and a consignment the receiving program registers,
// through the releases by quality control (189) and by stock (190).

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conferencia_rmx.h"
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
                 "FROM os_arquivo_posicao P LEFT JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E' "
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
                op.STS.ler(QStringLiteral("1"));
                op.RMR = b->RMR.value_or(QString());
                op.IDtOpFiscal = b->IDtOpFiscal.value_or(QStringLiteral("0"));
                op.CODPROD = op.CODPROD_FICHA = b->CODPROD.value_or(QString());
                op.CCSP.ler(b->CCSP ? QString::number(*b->CCSP) : QString());
                op.NR_OS = QString::number(u.os);
                if (!service::VERIFICAR_ORDEM_PRODUCAO_REPARO(op).passa)
                    faltar(u, QStringLiteral("the bench's finish refuses it: ") + caixas.textos.join(" / "));
            }
        }

        // the shipment takes a unit by the return status of its position: the receiving program
        // registers it with the unit, the supervisor desk's decisions write their own and quality
        // control gives a repaired unit that holds none a repaired unit's; past quality control
        // (450 on) and under a desk decision waiting for it (402, 403, 416) nothing writes it any more
        const bool retornoEscrito = (u.sps >= 450 && u.sps < 600) || u.sps == 402 || u.sps == 403 || u.sps == 416;
        if (retornoEscrito &&
            consultar("SELECT StDEV FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {u.os})["StDEV"]
                .ehNulo())
            faltar(u, QStringLiteral("its position has no return status (StDEV): the shipment refuses it"));

        // the shipment billing relates its return-invoice line to the customer's invoice item and
        // finds the customer's NF-e booked on entry
        const db::Recordset linha = consultar(
            "SELECT F.IDpRnf, F.NR_NFE, F.IDtRS, F.CRS, F.QTDE, F.SPS, F.CTRL_INTERNO, F.ITEM, "
            "(SELECT COUNT(*) FROM fiscal_arqlf_relnota R WHERE R.IDpRNF = F.IDpRnf AND R.SIT_REG = 'E') AS ITENS, "
            "(SELECT MIN(D.NR_NFE) FROM os_disponivel D WHERE D.NR_OS = F.NR_OS AND D.SIT_REG = 'E') AS DISPONIVEL "
            "FROM fiscal_lfrelretorno F WHERE F.NR_OS = ? AND F.SIT_REG = 'E' ORDER BY F.ITEM LIMIT 1",
            {u.os});
        if (linha.eof()) {
            faltar(u, QStringLiteral("no return-invoice line"));
            continue;
        }
        // the conclusion checks the line's status (505, past the laboratory) and names its
        // internal control; the protocol's items are the lines' items
        if (linha["SPS"].ehNulo())
            faltar(u, QStringLiteral("its return-invoice line has no status (the shipment's conclusion refuses it)"));
        else if (u.sps >= 200 && u.sps < 600 && linha["SPS"].inteiro() != 505 && linha["SPS"].inteiro() != 430)
            faltar(u, QStringLiteral("its return-invoice line stands at %1, not at the laboratory's 505")
                          .arg(linha["SPS"].inteiro()));
        if (linha["CTRL_INTERNO"].texto().isEmpty())
            faltar(u, QStringLiteral("its return-invoice line has no internal control number"));
        if (linha["ITEM"].ehNulo()) faltar(u, QStringLiteral("its return-invoice line has no item"));
        if (!consultar("SELECT P.NCM FROM os O JOIN sis_produto P ON P.CODPROD = O.CODPROD WHERE O.NR_OS = ? "
                       "AND O.SIT_REG = 'E' AND (P.NCM IS NULL OR P.NCM = '')",
                       {u.os})
                 .eof())
            faltar(u, QStringLiteral("its product has no NCM (the shipment's staging refuses it)"));
        // the material list shows the line's NF-e; the search finds the unit by its availability's
        if (!linha["DISPONIVEL"].ehNulo() && linha["DISPONIVEL"].texto() != linha["NR_NFE"].texto())
            faltar(u, QStringLiteral("its return-invoice line names the NF-e %1, its release for shipping %2")
                          .arg(linha["NR_NFE"].texto(), linha["DISPONIVEL"].texto()));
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
        else {
            // the shipment's confirmation reads the customer's NF-e again, with its nature, CFOP,
            // access key and OFE, and for a repair billed by its revenue the production order and
            // the repair sheet: for the units released for shipping, and those of the repair
            // accounts (11, 19) at the bench or waiting for quality control, whose account and
            // return status no decision changes before it (a unit on a repair road leaves with a
            // repaired unit's return status)
            const db::Recordset d = consultar(
                "SELECT P.StDEV, COALESCE(O.SIT_ITEM, D.SIT_ITEM) AS SIT_ITEM, COALESCE(O.CODPROD, D.CODPROD) AS CODPROD, "
                "COALESCE(O.CCSP, D.CCSP) AS CCSP FROM os_arquivo_posicao P "
                "LEFT JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E' "
                "LEFT JOIN os_disponivel D ON D.NR_OS = P.NR_OS AND D.SIT_REG = 'E' "
                "WHERE P.NR_OS = ? AND P.SIT_REG = 'E'",
                {u.os});
            billing::RechequeNota e;
            e.NR_NFE = linha["NR_NFE"].texto();
            e.IDtRS = linha["IDtRS"].texto();
            e.CRS = linha["CRS"].texto();
            e.CCSP = d["CCSP"].texto();
            e.SIT_ITEM = d["SIT_ITEM"].ehNulo() ? QStringLiteral("OK") : d["SIT_ITEM"].texto();
            e.StDev = !d["StDEV"].ehNulo()              ? d["StDEV"].texto()
                      : e.SIT_ITEM == QLatin1String("DIVERGENTE") ? QStringLiteral("7")
                                                                  : QStringLiteral("1");
            e.CODPROD = d["CODPROD"].texto();
            e.IBM = QStringLiteral("N");
            e.marcadas = {{QString::number(u.os), u.ctrl}};
            // (the units at the bench and waiting for quality control: before the bench a protocol
            // or a transfer carries the unit, 289 the laboratory's receipt of a transfer)
            const bool reparo = (e.CCSP == QLatin1String("11") || e.CCSP == QLatin1String("19")) &&
                                ((u.sps > 200 && u.sps < 289) || (u.sps >= 400 && u.sps <= 450));
            // a parts order still open (192) is closed on the unit's road before it is released
            if (const billing::ResultadoRecheque r = (u.sps == 450 || reparo) ? billing::RECHECAR_NOTA_ENTRADA(e)
                                                                               : billing::ResultadoRecheque{};
                r.recusa && (u.sps == 450 || !r.recusa->titulo.endsWith(QLatin1String(": 192"))))
                faltar(u, QStringLiteral("the shipment's confirmation refuses it: ") + r.recusa->titulo + " " +
                              r.recusa->texto.left(90));
        }
    }
    definirProvedorMensagens(&mensagens);
    QStringList saida;
    for (const auto& [o_que, ordens] : faltas) saida << o_que + ": " + ordens.join(", ");
    EXPECT_TRUE(saida.isEmpty()) << saida.join('\n').toStdString();
}

// The bench's first unit, as a newcomer finds it on the bench's start page, is repaired, passed by
// quality control, valued, and taken by the shipment billing: marked on its customer's invoice and
// confirmed (it was refused for the return status its position lacked).
TEST_F(UnidadesDemo, TheBenchsFirstUnitIsFinishedAndTakenForShipment)
{
    iniciarReparo(QStringLiteral("P880001"));
    ASSERT_EQ(posicao(88001), 211);
    finalizarReparo(QStringLiteral("P880001"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicao(88001), 400);

    passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(88001)}, {"AUDITOR", Valor(1)}});
    passoFamilia(QStringLiteral("valorar_servico"), {{"OS", Valor(88001)}, {"VALOR", Valor(350)}});
    ASSERT_EQ(posicao(88001), 450);
    const db::Recordset linha = consultar("SELECT NR_NFE FROM fiscal_lfrelretorno WHERE NR_OS = 88001 AND SIT_REG = 'E'");
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<billing::FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("CLIENTE DEMONSTRACAO LTDA"));
    digitar(t, QStringLiteral("TXTNR_NFE"), linha["NR_NFE"].texto());
    sairDoCampo(t);
    int l = 0;
    for (int r = 1; r < t.GRIDDADOS->Rows(); ++r)
        if (t.GRIDDADOS->TextMatrix(r, 7) == QLatin1String("88001")) l = r;
    ASSERT_GT(l, 0) << "88001 is not listed for shipment";
    clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 0), "SIM") << "the shipment refused 88001";
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "GERAR");
    EXPECT_EQ(t.legenda("LBLStDev"), "1");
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
