// The roads of the receiving departments, walked through the real screens from the main window over
// the demo installation (db/demo/36_estrada_transferencias.sql), each step read back from the
// unit's position and from its sending or transfer: a sending the laboratory's option routes to
// the tool room, released there to production control; an internal production order to return,
// sent by production control through packing and the expedition to the shipment billing; a
// divergent internal production order sent to the laboratory for repair; a unit production
// control received with a type-17 transfer, sent to the tooling shop and handed back; a send to
// stock reversed; a refusal back to quality control, taken back there; and the refused transfers
// each department takes back.

#include "support/suporte.h"

#include "estrada.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "receiving/listas_rme.h"
#include "receiving/registros_rme.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using receiving::DEREC_FRMPSS_RME;

namespace {

// A step of a road: what it is, what it does, and the statuses it leaves (0 not read): the unit's
// position and the sending or transfer the road is about.
struct Passo {
    const char* passo;
    std::function<void()> fazer;
    long long unidade;
    long long protocolo = 0;
};

class EstradaTransferencias : public estradas::Estrada {
protected:
    void SetUp() override
    {
        estradas::Estrada::SetUp();
        publicarSessaoDemo();
        // no sending or transfer of the demo is held back for its age: the demo's rows are of the
        // server's day
        executar("UPDATE confmrd_derec SET DIAS_RMR = '90000', DIAS_RME = '90000'");
        executar("UPDATE derec_rme SET DT_EM = ?", {plataforma::regras::hoje()});
    }

    // Walks the steps in order, each named in its failures: the step done, all it said said, then
    // the statuses it left; a fatal failure ends the walk.
    template <size_t N>
    void andar(const Passo (&passos)[N], long long os, const std::function<long long()>& protocolo)
    {
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.passo);
            p.fazer();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(mensagens.consumido());
            if (Registro::carregada<DEREC_FRMPSS_RME>()) clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
            EXPECT_EQ(posicao(os), p.unidade) << "the unit";
            if (p.protocolo) {
                EXPECT_EQ(protocolo(), p.protocolo) << "its sending or transfer";
            }
        }
    }

    // The transfer screen of a department, from the main window's "RME DEPTO" (or "RME").
    static DEREC_FRMPSS_RME& rme(const char* item)
    {
        clicar(tela<core::ABERTURA>(), QString::fromLatin1(item));
        return static_cast<DEREC_FRMPSS_RME&>(Registro::telaPorNome(QStringLiteral("DEREC_FRMPSS_RME")));
    }

    // A transfer shown at a department's process: the process chosen, the number typed.
    static DEREC_FRMPSS_RME& mostrar(const char* menu, const char* processo, const QString& numero)
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        return t;
    }

    // The last row of a grid holding `texto` in the column given; -1 for none.
    static int linhaCom(Grade& g, const QString& texto, int coluna)
    {
        int linha = -1;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, coluna) == texto) linha = r;
        return linha;
    }
    static QStringList coluna(Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }

    static QString ultimaTransferencia() { return consultar("SELECT MAX(RME) AS R FROM derec_rme")["R"].texto(); }
    static long long transferencia(const QString& rme)
    {
        return consultar("SELECT SPS FROM derec_rme WHERE RME = ?", {rme.toLongLong()})["SPS"].inteiro();
    }


    // A send of production control's (or quality control's) material list: the unit marked, the
    // send confirmed (it goes to its process's destination), its department where the send does
    // not preset it and its sector chosen, and saved; answers the new transfer's number.
    QString enviar(const char* menu, const char* processo, long long os, const QString& depto, const QString& setor,
                   long long sps)
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        const int linha = linhaCom(*t.GRIDDADOS, QString::number(os), 7);
        EXPECT_GT(linha, 0) << "the unit is not listed to be sent: "
                            << coluna(*t.GRIDDADOS, 7).join(", ").toStdString();
        if (linha < 0) return {};
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), 1);
        if (!depto.isEmpty()) escolherTexto(t, QStringLiteral("CMBNOME_DEPTO"), depto);
        escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), setor);
        // the sends to the laboratory print their sheet
        if (QString::fromUtf8(processo).contains(QLatin1String("P/LABORATORIO"))) naoImprimirProtocolo("RME");
        const QString nova = QString::number(ultimaTransferencia().toLongLong() + 1);
        esperarTransferencia(nova, "GRAVADO", sps);
        clicar(t, QStringLiteral("BTLIBERAR"));
        return nova;
    }

    // A receipt at the destination: the transfer typed, the position given on the destination's
    // page, released.
    void receber(const char* menu, const char* processo, const QString& numero, long long sps)
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).contains(numero)) << "the transfer is listed for the step";
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), 6);
        escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
        esperarTransferencia(numero, "LIBERADO", sps);
        clicar(t, QStringLiteral("BTLIBERAR"));
    }

    // A step of packing: the transfer typed, its receipt's position or the items certified on the
    // passage's pages, released.
    void embalar(const char* processo, const QString& numero, long long sps)
    {
        DEREC_FRMPSS_RME& t = rme("MNU_RME_EMBALAGEM");
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).contains(numero)) << "the transfer is listed for the step";
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), 5);
        if (QString::fromUtf8(processo).startsWith(QLatin1String("EB01"))) {
            escolherTexto(t, QStringLiteral("CMBPOSICAO_RPP"), QStringLiteral("OK-LIBERAR"));
        } else {
            t.TABPASSAGEM->setTab(1);
            clicar(t, QStringLiteral("CHKOK"));
        }
        esperarTransferencia(numero, "LIBERADO", sps);
        clicar(t, QStringLiteral("BTLIBERAR"));
    }

    // Production control sends the unit to the expedition, packing receives it, tells its volumes
    // and forwards it, and the expedition's receipt hands it to the shipment billing (450).
    void paraAExpedicao(long long os)
    {
        QString numero;
        const Passo estrada[] = {
            {"production control sends it to the expedition",
             [&] {
                 numero = enviar("MNU_RME_CTRLP", "CP02-ENVIAR MATERIAL P/EXPEDIÇÃO", os, QStringLiteral("EXPEDIÇÃO"),
                                 QStringLiteral("EXPEDICAO"), 451);
             },
             451, 451},
            {"packing receives it", [&] { embalar("EB01-RECEBER RME NA EMBALAGEM", numero, 454); }, 454, 454},
            {"packing tells its volumes", [&] { embalar("EB03-INFORMAR VOLUMES DO RME", numero, 499); }, 499, 499},
            {"packing forwards it to the expedition", [&] { embalar("EB02-LIBERAR RME P/EXPEDIÇÃO", numero, 500); },
             500, 500},
            {"the expedition receives it",
             [&] { receber("MNU_RME_EXPEDICAO", "EX01-RECEBER RME NA EXPEDIÇÃO", numero, 999); }, 450, 999},
        };
        andar(estrada, os, [&] { return transferencia(numero); });
    }

    // Production control's send of the unit to stock (144), the new transfer's number kept.
    Passo paraOEstoque(long long os, QString& numero)
    {
        return {"production control sends it to stock",
                [this, os, &numero] {
                    numero = enviar("MNU_RME_CTRLP", "CP03-ENVIAR MATERIAL P/ESTOQUE", os, {}, QStringLiteral("ESTOQUE"),
                                    144);
                },
                144, 144};
    }

    // The shipment billing's send to packing lists the unit under its customer's NF-e.
    void listadoParaEnvio(const QString& cliente, const QString& nfe, long long os)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        auto& b = static_cast<billing::FATLOG_FRMFATSERV_RMX&>(
            Registro::telaPorNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
        escolherTexto(b, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(b, QStringLiteral("CMBRAZAOSOCIAL"), cliente);
        escolherAba(b, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        digitar(b, QStringLiteral("TXTNR_NFE"), nfe);
        sairDoCampo(b);
        EXPECT_GT(linhaCom(*b.GRIDDADOS, QString::number(os), 7), 0) << "the unit is listed to be shipped";
        clicar(b, QStringLiteral("BTSAIR"));
    }

    // The receipt of a refused transfer: the transfer typed, "OK-LIBERADO" on the refusal's page
    // (quality control's steps print their sheet first); it says where it put each item (`itens`).
    void receberRecusado(const char* menu, const char* processo, const QString& numero, const QString& itens,
                         long long sps = 999)
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).contains(numero)) << "what was refused back to the department";
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), 4);
        escolherTexto(t, QStringLiteral("CMBPOSICAO_PSS_LNCP"), QStringLiteral("OK-LIBERADO"));
        digitar(t, QStringLiteral("TXTOBS_LNCP"), QStringLiteral("RECEBIDO DE VOLTA"));
        if (QLatin1String(menu) == QLatin1String("MNU_RME_CTRLQ")) naoImprimirProtocolo("RME");
        esperarTransferencia(numero, "LIBERADO", sps, itens);
        clicar(t, QStringLiteral("BTLIBERAR"));
    }

    // The units a department's send lists.
    QStringList listados(const char* processo, const char* menu = "MNU_RME_CTRLP")
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        const QStringList unidades = coluna(*t.GRIDDADOS, 7);
        clicar(t, QStringLiteral("BtSair"));
        return unidades;
    }

    // "RME" › "ESTORNAR" › "ES01-ESTORNAR RME": the transfer typed, the reversal's page, its
    // acknowledgement, reason and justification; the screen waits for "Estornar".
    DEREC_FRMPSS_RME& paraEstornar(const QString& numero)
    {
        DEREC_FRMPSS_RME& t = rme("MNU_RME");
        clicar(t, QStringLiteral("MNU_ESTORNAR"));
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ES01-ESTORNAR RME"));
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), 7);
        clicar(t, QStringLiteral("CHKESTORNO"));
        escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("RME ENVIADO EM DUPLICIDADE"));
        digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("ENVIO REPETIDO"));
        return t;
    }
    // The reversal confirmed: it says where it put each item (`itens`, as `voltou` writes each).
    void estornar(const QString& numero, const QString& itens)
    {
        DEREC_FRMPSS_RME& t = paraEstornar(numero);
        mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RME  ") + numero, SIM_NAO, QStringLiteral("ATENÇÃO"),
                          RESP_SIM);
        mensagens.esperar(QStringLiteral("RME NR >>>> ") + numero +
                          QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO") + itens +
                          QStringLiteral(" - EVITE ESTORNOS !!!!"));
        clicar(t, QStringLiteral("BTESTORNAR"));
        clicar(t, QStringLiteral("BtSair"));
    }

    // A receipt's refusal: the transfer typed, the position "NÃO CONFORME" on the receipt's page
    // (packing's passage, or the destination), the reason and remark on the refusal's page and
    // "Recusar"; `resposta` is what the step says (its refusal, or what it wrote).
    void recusar(const char* menu, const char* processo, const QString& numero, const QString& resposta,
                 int estilo = OK_SOMENTE, const QString& antes = {})
    {
        DEREC_FRMPSS_RME& t = rme(menu);
        // what the process's list says first (a type list with nothing to offer)
        if (!antes.isEmpty()) mensagens.esperar(antes);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        EXPECT_TRUE(coluna(*t.GRIDDADOS, 0).contains(numero)) << "the transfer is listed for the step";
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        if (QString::fromUtf8(processo).startsWith(QLatin1String("EB01"))) {
            escolherAba(t, QStringLiteral("TABGERAL"), 5);
            escolherTexto(t, QStringLiteral("CMBPOSICAO_RPP"), QStringLiteral("NÃO CONFORME"));
        } else {
            escolherAba(t, QStringLiteral("TABGERAL"), 6);
            escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("NÃO CONFORME"));
        }
        EXPECT_EQ(t.TABGERAL->Tab(), 4) << "the refusal's page";
        escolherTexto(t, QStringLiteral("CMBRECUSA"), QStringLiteral("MATERIAL AVARIADO"));
        digitar(t, QStringLiteral("TXTOBS_RNCP"), QStringLiteral("CAIXA ABERTA"));
        mensagens.esperar(resposta, estilo);
        clicar(t, QStringLiteral("BTRECUSAR"));
        clicar(t, QStringLiteral("BtSair"));
    }
    // A refusal back to the origin: the transfer at `sps`, its items (`itens`: voltou, voltouProduto)
    // with it.
    void recusarPara(const char* menu, const char* processo, const QString& numero, long long sps,
                     const QString& itens, const QString& antes = {})
    {
        recusar(menu, processo, numero,
                QStringLiteral("RME NR >>>> %1 RECUSADO COM SUCESSO - STATUS >> ").arg(numero) + statusComTexto(sps) +
                    itens,
                OK_SOMENTE, antes);
    }
    // What a refused refusal says: why, then the reversal where it takes the transfer back.
    static QString semVolta(const char* processo, const char* tipo, const char* porque)
    {
        return QStringLiteral("O PROCESSO %1 NÃO TEM PRÓXIMO STATUS PARA UM RME DO TIPO %2 NESTA POSIÇÃO: ")
                   .arg(QLatin1String(processo), QLatin1String(tipo)) +
               QString::fromUtf8(porque);
    }

    // A position row's fields, joined by "|" ("-" for Null).
    static QString posicaoRme(const QString& numero, const char* colunas)
    {
        return consultar(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM derec_rme_posicao WHERE RME = ?")
                             .arg(QLatin1String(colunas)),
                         {numero.toLongLong()})
            .campo(0)
            .texto();
    }
    static long long estoque(long long idprod)
    {
        return consultar("SELECT SPS FROM fiscal_lfrelestqvda WHERE IDPROD = ?", {idprod})["SPS"].inteiro();
    }
    static long long inspecao(long long idprod)
    {
        return consultar("SELECT SPS FROM ctrlqp_arquivo_ctrlq_detalhe WHERE IDPROD = ? AND SIT_REG = 'E'", {idprod})["SPS"]
            .inteiro();
    }
    // Quality control's send of a stock product it inspected: the product marked, the send
    // confirmed to the stock's department and sector and saved (its label and sheet not printed); answers the new
    // transfer's number.
    QString enviarProduto(const char* processo, long long idprod, long long sps)
    {
        DEREC_FRMPSS_RME& t = rme("MNU_RME_CTRLQ");
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        const int linha = linhaCom(*t.GRIDDADOS, QString::number(idprod), 7);
        EXPECT_GT(linha, 0) << "the stock product is not listed to be sent";
        if (linha < 0) return {};
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), 1);
        // the audited send leaves the department to choose
        if (t.CMBNOME_DEPTO->text().isEmpty()) escolherTexto(t, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("ESTOQUE"));
        escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("ESTOQUE"));
        const QString numero = QString::number(ultimaTransferencia().toLongLong() + 1);
        naoImprimirEtiquetas();
        naoImprimirProtocolo("RME");
        esperarTransferencia(numero, "GRAVADO", sps);
        clicar(t, QStringLiteral("BTLIBERAR"));
        EXPECT_TRUE(mensagens.consumido());
        clicar(t, QStringLiteral("BtSair"));
        return numero;
    }
    static QString itensDe(const QString& numero)
    {
        return consultar("SELECT GROUP_CONCAT(CONCAT(SIT_REG, SPS) ORDER BY ITEM) FROM derec_rme_reldados WHERE RME = ?",
                         {numero.toLongLong()})
            .campo(0)
            .texto();
    }
};

// The laboratory's send of a receipt protocol routed to the tool room waits at 353 for the tool
// room's release, which hands its units to production control as a send of its own would.
TEST_F(EstradaTransferencias, ASendingRoutedToTheToolRoomIsReleasedThere)
{
    constexpr long long PROTOCOLO = 5002, OS = 5201;
    const auto envio = [] { return consultar("SELECT MAX(nENVIO) AS N FROM derec_rmr_posicao")["N"].inteiro(); };
    const auto statusEnvio = [&] {
        return consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envio()})["SPS"].inteiro();
    };
    const Passo estrada[] = {
        {"the receiving desk sends it to the tool room by the laboratory's option",
         [&] {
             auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), PROTOCOLO);
             escolherTexto(t, QStringLiteral("CMBDESTINO_PSS"), QStringLiteral("11-FERRAMENTARIA"));
             escolherTexto(t, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("FERRAMENTARIA"));
             escolherTexto(t, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("FERRAMENTARIA"));
             mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") +
                               proximaChave(QStringLiteral("derec_rmr_posicao")) +
                               QStringLiteral(" GRAVADO COM SUCESSO - STATUS >> 353-ENVIADO A FERRAMENTARIA LAB"));
             clicar(t, QStringLiteral("BtConcluir"));
             clicar(t, QStringLiteral("BTSAIR"));
         },
         353, 353},
        {"the tool room releases it to production control",
         [&] {
             auto& t = rmr(QStringLiteral("LB03-LIBERAR MATERIAL FERRAMENTARIA"), envio());
             EXPECT_EQ(t.LBLPRC->text(), "97506");
             escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
             mensagens.esperar(
                 QStringLiteral("ENVIO RMR NR >>>> %1 LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO "
                                "FINALIZADO - OS 5201 >> 301-AGUARDA CTRLP - OS 5202 >> 301-AGUARDA CTRLP")
                     .arg(envio()));
             clicar(t, QStringLiteral("BTLIBERAR"));
             clicar(t, QStringLiteral("BTSAIR"));
         },
         301, 999},
    };
    andar(estrada, OS, statusEnvio);
    // the protocol is finished, and production control's sends list its units
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr WHERE RMR = ?", {PROTOCOLO})["SPS"].inteiro(), 999);
    EXPECT_TRUE(listados("CP06-ENVIAR MATERIAL P/FERRAMENTARIA").contains(QString::number(OS)));
}

// An internal production order the bench handed back to be returned goes with production control's
// send to the expedition, through packing's receipt, volumes and forward, and the expedition's
// receipt hands it to the shipment billing.
TEST_F(EstradaTransferencias, AnInternalOrderToReturnGoesThroughPackingAndTheExpeditionToBilling)
{
    constexpr long long OS = 9641;
    paraAExpedicao(OS);
    if (HasFatalFailure()) return;
    // the shipment billing may ship it: it lists the unit under its customer's NF-e
    EXPECT_EQ(consultar("SELECT SRE FROM os_disponivel WHERE NR_OS = ? AND SIT_REG = 'E'", {OS})["SRE"].texto(), "S");
    const QString cliente = QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA");
    const QString nfe = QStringLiteral("16004");
    listadoParaEnvio(cliente, nfe, OS);
    // but it has no pre-note of return for the internal order's own account: the refusal names the
    // supervisor's report queue, which returns the unit without repair where it stands; the
    // billing then sends it with the pre-note of a unit not repaired
    auto& t = listarParaEmbalagem(cliente, nfe, QStringLiteral("OK"));
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linhaDaUnidade(t, OS), 0);
    mensagens.esperar(QStringLiteral("O Sistema Não Conseguiu Obter Corretamente o Codigo da PRNF,Por Favor Informe ao "
                                     "Supervisor do Sistema - A CONTA DE SERVIÇO >> 10 NA SITUAÇÃO >> OK COM O STATUS DE "
                                     "DEVOLUÇÃO >> 11 (NATUREZA DA NOTA DE ENTRADA >> 15) NÃO TEM PRENOTA DE RETORNO: "
                                     "A(S) ORDEM(NS) DE SERVIÇO NR >> 9641 (CTRL INTERNO >> P009641) NÃO PODE(M) SER "
                                     "FATURADA(S) ,NADA FOI GRAVADO ,O SUPERVISOR TECNICO DECIDE A CONTA E O STATUS DE "
                                     "DEVOLUÇÃO DA UNIDADE NA FILA >> 2071-STEC LIBERAR LAUDO (SUPERVISOR › STEC LIBERAR "
                                     "LAUDO)"),
                      CRITICO, QStringLiteral("Erro de Logica do Sistema - Anote o Erro .: 184"));
    EXPECT_FALSE(confirmarEmbalagem(t));
    clicar(t, QStringLiteral("BTSAIR"));
    EXPECT_EQ(posicao(OS), 450);
    auto* m = concluirNaFila(QStringLiteral("STEC LIBERAR LAUDO"), OS);
    ASSERT_TRUE(m) << "the queue the refusal names does not list the unit";
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 9641 GRAVADA COM SUCESSO - STATUS >> 450-LIBERADO PARA "
                                     "EXPEDIÇÃO - CONTA DE SERVIÇO >> 511 - SITUAÇÃO DO ITEM >> SEM REPARO - STATUS DE "
                                     "DEVOLUÇÃO >> 11"),
                      INFORMACAO);
    salvarDecisao(*m, QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"));
    enviarParaEmbalagem(cliente, nfe, QStringLiteral("SEM REPARO"), OS);
    EXPECT_EQ(posicao(OS), 474);
}

// A non-conforming unit that no step released for shipping (it has no availability row) goes
// with production control's send through packing to the expedition, whose receipt releases it:
// its availability is written from its own rows, and the shipment billing lists it.
TEST_F(EstradaTransferencias, AUnitNoStepReleasedIsReleasedByTheExpeditionsReceipt)
{
    constexpr long long OS = 39563;
    ASSERT_TRUE(consultar("SELECT 1 FROM os_disponivel WHERE NR_OS = ?", {OS}).eof());
    paraAExpedicao(OS);
    if (HasFatalFailure()) return;
    const db::Recordset d = consultar(
        "SELECT SRE, SEXP, NR_NFE, CRS, CCSP, CTRL_INTERNO, SIT_ITEM FROM os_disponivel WHERE NR_OS = ? AND SIT_REG = 'E'",
        {OS});
    ASSERT_FALSE(d.eof()) << "the expedition's receipt wrote no availability";
    EXPECT_EQ(d["SRE"].texto(), "S");
    EXPECT_EQ(d["SEXP"].texto(), "E");
    EXPECT_EQ(d["NR_NFE"].texto(), "7701");
    EXPECT_EQ(d["CRS"].texto(), "88100");
    EXPECT_EQ(d["CCSP"].texto(), "716");
    EXPECT_EQ(d["CTRL_INTERNO"].texto(), "P039563");
    EXPECT_EQ(d["SIT_ITEM"].texto(), "OK");
    listadoParaEnvio(QStringLiteral("CLIENTE DEMONSTRACAO LTDA"), QStringLiteral("7701"), OS);
}

// A customer's unit packing received goes on through the volumes, the forward and the
// expedition's receipt to its shipment, returned without repair with its pre-note.
TEST_F(EstradaTransferencias, AUnitPackingReceivedGoesOnToItsShipment)
{
    constexpr long long OS = 9647;
    const QString numero = QStringLiteral("9713");
    const Passo estrada[] = {
        {"packing tells its volumes", [&] { embalar("EB03-INFORMAR VOLUMES DO RME", numero, 499); }, 499, 499},
        {"packing forwards it to the expedition", [&] { embalar("EB02-LIBERAR RME P/EXPEDIÇÃO", numero, 500); }, 500,
         500},
        {"the expedition receives it",
         [&] { receber("MNU_RME_EXPEDICAO", "EX01-RECEBER RME NA EXPEDIÇÃO", numero, 999); }, 450, 999},
        {"shipment billing sends it to packing with the pre-note of a unit not repaired",
         [&] {
             enviarParaEmbalagem(QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"), QStringLiteral("16004"),
                                 QStringLiteral("SEM REPARO"), OS);
         },
         474},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
}

// A divergent internal production order goes with production control's send of the divergent
// products to the laboratory, whose receipt gives it to the bench.
TEST_F(EstradaTransferencias, ADivergentInternalOrderGoesToTheLaboratoryForRepair)
{
    constexpr long long OS = 9642;
    QString numero;
    const Passo estrada[] = {
        {"production control sends it to the laboratory",
         [&] {
             numero = enviar("MNU_RME_CTRLP", "CP04-ENVIAR MATERIAL P/LABORATORIO", OS, {},
                             QStringLiteral("LAB NOTEBOOK"), 289);
         },
         289, 289},
        {"the laboratory receives it",
         [&] { receber("MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", numero, 999); }, 201, 999},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
}

// A unit production control received with a type-17 transfer goes on with its sends: to the
// tooling shop, whose receipt hands it back to production control.
TEST_F(EstradaTransferencias, AUnitOfATypeSeventeenTransferGoesToTheToolingShopAndBack)
{
    constexpr long long OS = 9643;
    QString numero = QStringLiteral("9711");
    const Passo estrada[] = {
        {"production control receives the transfer",
         [&] { receber("MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", numero, 999); }, 339, 999},
        {"production control sends it to the tooling shop",
         [&] {
             numero = enviar("MNU_RME_CTRLP", "CP06-ENVIAR MATERIAL P/FERRAMENTARIA", OS,
                             QStringLiteral("FERRAMENTARIA"), QStringLiteral("FERRAMENTARIA"), 290);
         },
         290, 290},
        {"the tooling shop receives it",
         [&] { receber("MNU_RME_FERRAMENTARIA", "FE01-RECEBER RME NA FERRAMENTARIA", numero, 999); }, 301, 999},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
    EXPECT_TRUE(listados("CP06-ENVIAR MATERIAL P/FERRAMENTARIA").contains(QString::number(OS)));
}

// Production control's send to stock (type 11) is received by the stock: the transfer and its unit
// enter the stock, where the family's stock program keeps it.
TEST_F(EstradaTransferencias, ASendToStockIsReceivedThereWithItsUnit)
{
    constexpr long long OS = 9646;
    QString numero;
    const Passo estrada[] = {
        paraOEstoque(OS, numero),
        {"the stock receives it",
         [&] { receber("MNU_RME_ESTOQUE", "EQ01-RECEBER RME NO ESTOQUE", numero, 104); }, 104, 104},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
}

// Production control's send to stock, reversed, puts its unit back in that send's list.
TEST_F(EstradaTransferencias, AReversedSendToStockPutsItsUnitBackInTheSendsList)
{
    constexpr long long OS = 9646;
    QString numero;
    const Passo estrada[] = {
        paraOEstoque(OS, numero),
        {"the send is reversed",
         [&] {
             DEREC_FRMPSS_RME& t = rme("MNU_RME");
             clicar(t, QStringLiteral("MNU_ESTORNAR"));
             escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ES01-ESTORNAR RME"));
             digitar(t, QStringLiteral("TXTNUMERO"), numero);
             teclar(t, QStringLiteral("TXTNUMERO"), 13);
             escolherAba(t, QStringLiteral("TABGERAL"), 7);
             clicar(t, QStringLiteral("CHKESTORNO"));
             escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("RME ENVIADO EM DUPLICIDADE"));
             digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("ENVIO REPETIDO"));
             mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DO RME  ") + numero, SIM_NAO,
                               QStringLiteral("ATENÇÃO"), RESP_SIM);
             mensagens.esperar(QStringLiteral("RME NR >>>> ") + numero +
                               QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 900-CANCELADO") + voltou(OS, 361) +
                               QStringLiteral(" - EVITE ESTORNOS !!!!"));
             clicar(t, QStringLiteral("BTESTORNAR"));
         },
         361, 900},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
    EXPECT_TRUE(listados("CP03-ENVIAR MATERIAL P/ESTOQUE").contains(QString::number(OS)));
}

// Quality control's send refused by the laboratory goes back to quality control, which takes it
// back: the transfer closes and its unit waits again for quality control's send.
TEST_F(EstradaTransferencias, ARefusalBackToQualityControlIsTakenBackThere)
{
    constexpr long long OS = 9651;
    QString numero;
    const Passo estrada[] = {
        {"quality control sends it to the laboratory",
         [&] {
             numero = enviar("MNU_RME_CTRLQ", "CQ07-ENVIAR MATERIAL P/LABORATORIO", OS, {},
                             QStringLiteral("LAB NOTEBOOK"), 289);
         },
         289, 289},
        {"the laboratory refuses it",
         [&] {
             DEREC_FRMPSS_RME& l = rme("MNU_RME_LABORATORIO");
             escolherTexto(l, QStringLiteral("CMBSEL"), QStringLiteral("LB01-RECEBER RME NO LABORATORIO"));
             digitar(l, QStringLiteral("TXTNUMERO"), numero);
             teclar(l, QStringLiteral("TXTNUMERO"), 13);
             escolherAba(l, QStringLiteral("TABGERAL"), 6);
             escolherTexto(l, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("NÃO CONFORME"));
             escolherTexto(l, QStringLiteral("CMBRECUSA"), l.CMBRECUSA->itemText(0));
             digitar(l, QStringLiteral("TXTOBS_RNCP"), QStringLiteral("FALTA O LAUDO DO CTRLQ"));
             esperarTransferencia(numero, "RECUSADO", 438, voltou(OS, 438));
             clicar(l, QStringLiteral("BTRECUSAR"));
         },
         438, 438},
        {"quality control takes it back",
         [&] { receberRecusado("MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", numero, voltou(OS, 431)); }, 431, 999},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
    EXPECT_TRUE(listados("CQ07-ENVIAR MATERIAL P/LABORATORIO", "MNU_RME_CTRLQ").contains(QString::number(OS)));
}

// Each department's receipt of a refused transfer lists what was refused back to it, shows the
// refusal's reason and remark on the refusal's page, and takes it back: the transfer closes with
// the position and remark of its receipt, and each item waits again where a list takes it (the
// stock's stock product in the stock, where the family's stock program keeps it; the expedition's
// unit with the shipment billing; the tooling shop's back with production control; quality
// control's at its send).
TEST_F(EstradaTransferencias, EachDepartmentTakesBackWhatWasRefusedBackToIt)
{
    const struct {
        const char *menu, *processo, *rme, *motivo, *observacao;
        long long item, status;
        bool produto;
    } casos[] = {
        {"MNU_RME_ESTOQUE", "EQ04-RECEBER RME RECUSADO", "9717", "MATERIAL DIVERGENTE", "MATERIAL TROCADO", 9623, 104, true},
        {"MNU_RME_EXPEDICAO", "EX04-RECEBER RME RECUSADO", "9718", "MATERIAL AVARIADO", "CAIXA AVARIADA", 9652, 450,
         false},
        {"MNU_RME_FERRAMENTARIA", "FE06-RECEBER RME RECUSADO", "9719", "MATERIAL DIVERGENTE", "SEM IDENTIFICAÇÃO", 9653,
         301, false},
        {"MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", "9716", "MATERIAL DIVERGENTE", "FALTA O LAUDO DO CTRLQ", 9650, 431,
         false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        const QString numero = QString::fromLatin1(c.rme);
        // the refusal's page shows what the refusal stored
        DEREC_FRMPSS_RME& t = mostrar(c.menu, c.processo, numero);
        EXPECT_TRUE(t.visivel(QStringLiteral("FRARECUSA")));
        EXPECT_EQ(t.CMBRECUSA->text(), QString::fromUtf8(c.motivo));
        EXPECT_EQ(t.TXTOBS_RNCP->text(), QString::fromUtf8(c.observacao));
        clicar(t, QStringLiteral("BtSair"));

        receberRecusado(c.menu, c.processo, numero, c.produto ? voltouProduto(c.item, c.status) : voltou(c.item, c.status));
        ASSERT_TRUE(mensagens.consumido());
        clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
        EXPECT_EQ(transferencia(numero), 999);
        EXPECT_EQ(consultar("SELECT CONCAT_WS('|', SIT_LNCP, OBS_LNCP, DT_LNCP IS NOT NULL, HR_LNCP IS NOT NULL, "
                            "OBS_RNCP) FROM derec_rme_posicao WHERE RME = ?",
                            {numero.toLongLong()})
                      .campo(0)
                      .texto(),
                  QStringLiteral("1|RECEBIDO DE VOLTA|1|1|") + QString::fromUtf8(c.observacao))
            << "the receipt's own position and remark, the refusal's kept";
        EXPECT_EQ(c.produto ? consultar("SELECT SPS FROM fiscal_lfrelestqvda WHERE IDPROD = ?", {c.item})["SPS"].inteiro()
                            : posicao(c.item),
                  c.status);
    }
    // the expedition's unit is released for shipping, as its receipt releases one
    listadoParaEnvio(QStringLiteral("CLIENTE EXPEDIÇÃO DEMO LTDA"), QStringLiteral("16004"), 9652);
    EXPECT_TRUE(listados("CP06-ENVIAR MATERIAL P/FERRAMENTARIA").contains(QStringLiteral("9653")));
    EXPECT_TRUE(listados("CQ07-ENVIAR MATERIAL P/LABORATORIO", "MNU_RME_CTRLQ").contains(QStringLiteral("9650")));
}

// The reversal of a send nothing has received yet puts each item back where the send of its type
// lists it, with the records that go with it, and the send lists it again: production control's
// send to the expedition (type 1) and to the tooling shop (type 20), the laboratory's outsourcing
// (type 25, the external-repair record with its unit) and its technical report (type 10), quality
// control's send of a stock product to packing (type 6, its inspection and stock rows) and of a
// unit to the laboratory (type 27).
TEST_F(EstradaTransferencias, AReversalPutsEachItemBackWhereTheSendOfItsTypeListsIt)
{
    const struct {
        const char *rme, *processo, *menu;
        long long item, status;
        bool produto;
    } casos[] = {{"9720", "CP02-ENVIAR MATERIAL P/EXPEDIÇÃO", "MNU_RME_CTRLP", 9654, 360, false},
                 {"9712", "CP06-ENVIAR MATERIAL P/FERRAMENTARIA", "MNU_RME_CTRLP", 9645, 301, false},
                 {"9702", "LB02-ENVIAR MATERIAL P/CTRLP", "MNU_RME_LABORATORIO", 9603, 256, false},
                 {"9724", nullptr, nullptr, 9657, 257, false},
                 {"9721", "CQ03-ENVIAR MATERIAL P/ESTOQUE", "MNU_RME_CTRLQ", 9624, 441, true},
                 {"9728", "CQ07-ENVIAR MATERIAL P/LABORATORIO", "MNU_RME_CTRLQ", 9660, 431, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rme);
        const QString numero = QString::fromLatin1(c.rme);
        estornar(numero, c.produto ? voltouProduto(c.item, c.status) : voltou(c.item, c.status));
        ASSERT_TRUE(mensagens.consumido());
        EXPECT_EQ(transferencia(numero), 900);
        EXPECT_EQ(consultar("SELECT SIT_REG FROM derec_rme WHERE RME = ?", {numero.toLongLong()})["SIT_REG"].texto(), "X");
        EXPECT_EQ(itensDe(numero), "X900");
        if (c.produto) {
            EXPECT_EQ(estoque(c.item), c.status);
            EXPECT_EQ(inspecao(c.item), c.status) << "quality control's list reads the inspection";
        } else {
            EXPECT_EQ(posicao(c.item), c.status);
        }
        if (c.processo) {
            EXPECT_TRUE(listados(c.processo, c.menu).contains(QString::number(c.item))) << "the send lists it again";
        }
    }
    // the outsourcing's external-repair record goes back with its unit
    EXPECT_EQ(consultar("SELECT SPS FROM os_ctrlepf WHERE NR_OS = 9603 AND SIT_REG = 'E'")["SPS"].inteiro(), 256);

    // the rows beside a transfer follow it: the demo's send of two divergent units to the laboratory
    // (type 5), listed on the transfer screen's start page, reversed
    const auto naPaginaInicial = [](const QString& numero) {
        for (const services::EntradaFluxo& e : receiving::LISTAR_FLUXO_TRABALHO_RME())
            if (e.NR_CTRL == numero) return true;
        return false;
    };
    ASSERT_TRUE(naPaginaInicial(QStringLiteral("9701")));
    // its units' availability rows name it, as the family's programs write them (the demo closes them)
    executar("UPDATE os_disponivel SET SIT_REG = 'E' WHERE NR_OS IN (9601, 9602) AND RME = 9701");
    estornar(QStringLiteral("9701"), voltou(9601, 330) + voltou(9602, 330));
    ASSERT_TRUE(mensagens.consumido());
    for (const char* numero : {"9701", "9702", "9720", "9712", "9724", "9721", "9728"}) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(contar(QStringLiteral("derec_rme_posicao"), QStringLiteral("RME = ? AND SIT_REG = 'E'"),
                         {QString::fromLatin1(numero).toLongLong()}),
                  0)
            << "a cancelled transfer keeps no live position";
        EXPECT_FALSE(naPaginaInicial(QString::fromLatin1(numero))) << "nor a place on the start page";
    }
    const auto linha = [](const char* sql, const plataforma::Parametros& valores = {}) {
        const auto rs = consultar(QString::fromUtf8(sql), valores);
        return rs.eof() ? QStringLiteral("(none)") : rs.campo(0).texto();
    };
    EXPECT_EQ(linha("SELECT CONCAT_WS('|', SPS, PSE, COMENTARIO) FROM fluxo_trabalho WHERE CTRL = 'RME' AND "
                    "NR_CTRL = 9701 AND SIT_REG = 'E'"),
              "900|0|CANCELADO");
    // each unit's availability row is back with it, off the transfer
    for (const long long os : {9601, 9602}) {
        SCOPED_TRACE(os);
        EXPECT_EQ(linha("SELECT CONCAT_WS('|', SPS, RME) FROM os_disponivel WHERE NR_OS = ? AND SIT_REG = 'E'", {os}),
                  QStringLiteral("%1|0").arg(posicao(os)));
    }
    // the reversal's log names the transfer
    EXPECT_EQ(consultar("SELECT COUNT(*) FROM sis_reg_estorno WHERE PSE = 9440 AND CTRL = 'RME'").campo(0).inteiro(), 7);
}

// A reversal that cannot take a transfer back is refused before its question, naming why and the
// step that lists the transfer, and writes nothing: a type no send of this program sends (17), quality
// control's units to be billed (type 1, which its one list of units, the send of warranty repairs,
// does not take back), a send a step after it stamped (9713, received by packing).
TEST_F(EstradaTransferencias, AReversalWithNoWayBackIsRefusedNamingWhy)
{
    const struct {
        const char *rme, *mensagem;
        long long status, item;
    } casos[] = {
        {"9711",
         "O LABORATORIO NÃO ENVIA RME DO TIPO 17: O ESTORNO NÃO TEM ONDE DEVOLVER SUAS UNIDADES - RECEBA-O PELO "
         "PROCESSO 206, QUE O LISTA - NADA FOI GRAVADO",
         350, 9643},
        {"9703",
         "O CTRLE DE QUALIDADE NÃO TEM ONDE RECEBER DE VOLTA AS ORDENS DE SERVIÇO DO RME DO TIPO 1: O ESTORNO NÃO TEM "
         "ONDE DEVOLVER SUAS UNIDADES - RECEBA-O PELO PROCESSO 213, QUE O LISTA - NADA FOI GRAVADO",
         451, 9604},
        {"9713",
         "O RME JÁ PASSOU POR UM PASSO DEPOIS DO SEU ENVIO (STATUS 454-RECEBIDO NA EMBALAGEM): O ESTORNO SÓ DESFAZ UM ENVIO QUE NINGUÉM "
         "RECEBEU, EMBALOU NEM RECUSOU AINDA - O RME SEGUE PELO PASSO QUE O LISTA - NADA FOI GRAVADO",
         454, 9647}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rme);
        DEREC_FRMPSS_RME& t = paraEstornar(QString::fromLatin1(c.rme));
        mensagens.esperar(QString::fromUtf8(c.mensagem), EXCLAMACAO);
        clicar(t, QStringLiteral("BTESTORNAR"));
        ASSERT_TRUE(mensagens.consumido());
        clicar(t, QStringLiteral("BtSair"));
        EXPECT_EQ(transferencia(QString::fromLatin1(c.rme)), c.status);
        EXPECT_EQ(posicao(c.item), c.status);
    }
    EXPECT_EQ(consultar("SELECT COUNT(*) FROM sis_reg_estorno WHERE PSE = 9440").campo(0).inteiro(), 0);
    EXPECT_EQ(consultar("SELECT CONCAT_WS('|', SPS, RME) FROM os_disponivel WHERE NR_OS = 9604 AND SIT_REG = 'E'")
                  .campo(0)
                  .texto(),
              "451|9703")
        << "the unit's availability as it stood";
}

// Packing refuses quality control's transfer of a stock product back to it, and quality control
// takes it back: its receipt shows the refusal's reason and remark, keeps the position and remark it
// gives and puts the product back in its list of what it inspected (441). Quality control's units to
// be billed (type 1) are not refused back to it, since it has no list to take them back into: packing
// is told so and receives them, nothing written.
TEST_F(EstradaTransferencias, PackingRefusesQualityControlsTransferBackToIt)
{
    recusar("MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", QStringLiteral("9703"),
            semVolta("213", "1",
                     "O CTRLE DE QUALIDADE NÃO TEM ONDE RECEBER DE VOLTA AS ORDENS DE SERVIÇO DO RME DO TIPO 1 - NADA FOI "
                     "GRAVADO - RECEBA-O NA POSIÇÃO LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA"),
            EXCLAMACAO);
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(transferencia(QStringLiteral("9703")), 451);
    EXPECT_EQ(posicao(9604), 451);
    EXPECT_EQ(posicaoRme(QStringLiteral("9703"), "IFNULL(SIT_RPP, '-'), IFNULL(OBS_RNCP, '-')"), "-|-");

    const QString numero = QStringLiteral("9721");
    constexpr long long PRODUTO = 9624;
    recusarPara("MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", numero, 438, voltouProduto(PRODUTO, 438));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(transferencia(numero), 438);
    EXPECT_EQ(estoque(PRODUTO), 438) << "the product waits with its refused transfer";
    EXPECT_EQ(posicaoRme(numero, "SIT_RPP, sRNCP, OBS_RNCP, CF_RNCP IS NOT NULL"), "2|2|CAIXA ABERTA|1");

    DEREC_FRMPSS_RME& t = mostrar("MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", numero);
    EXPECT_EQ(t.CMBRECUSA->text(), "MATERIAL AVARIADO");
    EXPECT_EQ(t.TXTOBS_RNCP->text(), "CAIXA ABERTA");
    clicar(t, QStringLiteral("BtSair"));
    receberRecusado("MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", numero, voltouProduto(PRODUTO, 441));
    ASSERT_TRUE(mensagens.consumido());
    clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
    EXPECT_EQ(transferencia(numero), 999);
    EXPECT_EQ(itensDe(numero), "E999") << "the items go with their header";
    EXPECT_EQ(posicaoRme(numero, "SIT_LNCP, OBS_LNCP, DT_LNCP IS NOT NULL, HR_LNCP IS NOT NULL, OBS_RNCP"),
              "1|RECEBIDO DE VOLTA|1|1|CAIXA ABERTA");
    EXPECT_EQ(estoque(PRODUTO), 441);
    EXPECT_EQ(inspecao(PRODUTO), 441) << "quality control's list reads the inspection";
}

// A click on a transfer a receipt lists opens it where the receipt opens what it lists, and does
// nothing elsewhere (the number is typed): a listed transfer is never marked as material, which let
// "Confirmar" lay out a new send of nothing in place of the refused transfer (the laboratory's LB06).
TEST_F(EstradaTransferencias, AClickOnAListedTransferOpensItAndNeverMarksIt)
{
    recusarPara("MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", QStringLiteral("9723"), 288, voltou(9656, 288));
    ASSERT_TRUE(mensagens.consumido());
    const struct {
        const char *menu, *processo, *rme;
        bool abre;
    } casos[] = {{"MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", "9701", true},
                 {"MNU_RME_LABORATORIO", "LB06-RECEBER RME RECUSADO", "9723", true},
                 {"MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", "9702", true},
                 {"MNU_RME_CTRLP", "CP07-RECEBER RME RECUSADO", "9705", true},
                 {"MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", "9716", true},
                 {"MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", "9703", true},
                 {"MNU_RME_EMBALAGEM", "EB02-LIBERAR RME P/EXPEDIÇÃO", "9704", true},
                 {"MNU_RME_ESTOQUE", "EQ01-RECEBER RME NO ESTOQUE", "9726", true},
                 {"MNU_RME_EMBALAGEM", "EB03-INFORMAR VOLUMES DO RME", "9713", false},
                 {"MNU_RME_EXPEDICAO", "EX01-RECEBER RME NA EXPEDIÇÃO", "9715", false},
                 {"MNU_RME_FERRAMENTARIA", "FE01-RECEBER RME NA FERRAMENTARIA", "9712", false},
                 {"MNU_RME_ESTOQUE", "EQ04-RECEBER RME RECUSADO", "9717", false},
                 {"MNU_RME_EXPEDICAO", "EX04-RECEBER RME RECUSADO", "9718", false},
                 {"MNU_RME_FERRAMENTARIA", "FE06-RECEBER RME RECUSADO", "9719", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        DEREC_FRMPSS_RME& t = rme(c.menu);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(c.processo));
        const int linha = coluna(*t.GRIDDADOS, 0).indexOf(QString::fromLatin1(c.rme)) + 1;
        ASSERT_GT(linha, 0) << "the transfer waits in the list";
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
        EXPECT_FALSE(coluna(*t.GRIDDADOS, 0).contains(QStringLiteral("SIM"))) << "a transfer marked as material";
        EXPECT_FALSE(t.visivel(QStringLiteral("BTCONFIRMAR")));
        if (c.abre) {
            EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
            EXPECT_EQ(t.LBLRME->text(), QString::fromLatin1(c.rme));
        } else {
            EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
        }
        clicar(t, QStringLiteral("BtSair"));
    }
}

// A take-back starts empty for every transfer loaded: after quality control took 9703 back with
// its remark, the next refused transfer it loads (9716) shows neither that remark nor its position,
// and its Liberar asks for its own remark instead of storing the one of 9703.
TEST_F(EstradaTransferencias, EachTakeBackStartsEmptyForTheTransferLoaded)
{
    // quality control's stock product refused by packing, taken back with a remark
    recusarPara("MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", QStringLiteral("9721"), 438,
                voltouProduto(9624, 438));
    ASSERT_TRUE(mensagens.consumido());
    receberRecusado("MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", QStringLiteral("9721"), voltouProduto(9624, 441));
    ASSERT_TRUE(mensagens.consumido());

    // on the same screen, the next transfer waiting there
    DEREC_FRMPSS_RME& t = tela<DEREC_FRMPSS_RME>();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("CQ09-RECEBER RME RECUSADO"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("9716"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(t.LBLRME->text(), "9716");
    EXPECT_EQ(t.TXTOBS_LNCP->text(), QString());
    EXPECT_EQ(t.CMBPOSICAO_PSS_LNCP->text(), QString());
    EXPECT_EQ(t.LBLSIT_LNCP->text(), QString());
    // the refusal's own reason and remark are shown as stored
    EXPECT_EQ(t.TXTOBS_RNCP->text(), "FALTA O LAUDO DO CTRLQ");
    escolherAba(t, QStringLiteral("TABGERAL"), 4);
    escolherTexto(t, QStringLiteral("CMBPOSICAO_PSS_LNCP"), QStringLiteral("OK-LIBERADO"));
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Observação do Recebimento da Recusa !! não Foi "
                                     "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, QStringLiteral("BTLIBERAR"));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(transferencia(QStringLiteral("9716")), 438) << "nothing written";
    EXPECT_EQ(posicaoRme(QStringLiteral("9716"), "IFNULL(SIT_LNCP, '-'), IFNULL(OBS_LNCP, '-')"), "-|-");
    clicar(t, QStringLiteral("BtSair"));
}

// Each department's receipt of a refused transfer taken back "NÃO CONFORME" asks first, as
// production control's does, reads the position (nothing written on a No) and keeps what it was
// given, the transfer closed and its item back where a list takes it, as "OK-LIBERADO" does (the
// tooling shop once said "LIBERADO COM SUCESSO" and kept neither the position nor the remark).
TEST_F(EstradaTransferencias, EachTakeBackConfirmsANonConformingPositionAndKeepsIt)
{
    const struct {
        const char *menu, *processo, *rme;
        long long status, item, volta;
        bool produto;
    } casos[] = {{"MNU_RME_CTRLQ", "CQ09-RECEBER RME RECUSADO", "9716", 438, 9650, 431, false},
                 {"MNU_RME_FERRAMENTARIA", "FE06-RECEBER RME RECUSADO", "9719", 291, 9653, 301, false},
                 {"MNU_RME_EXPEDICAO", "EX04-RECEBER RME RECUSADO", "9718", 648, 9652, 450, false},
                 {"MNU_RME_ESTOQUE", "EQ04-RECEBER RME RECUSADO", "9717", 120, 9623, 104, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        const QString numero = QString::fromLatin1(c.rme);
        DEREC_FRMPSS_RME& t = mostrar(c.menu, c.processo, numero);
        escolherAba(t, QStringLiteral("TABGERAL"), 4);
        escolherTexto(t, QStringLiteral("CMBPOSICAO_PSS_LNCP"), QStringLiteral("NÃO CONFORME"));
        digitar(t, QStringLiteral("TXTOBS_LNCP"), QStringLiteral("SEM LAUDO"));
        mensagens.esperar(QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?"), SIM_NAO, QStringLiteral("Atenção"),
                          RESP_NAO);
        clicar(t, QStringLiteral("BTLIBERAR"));
        ASSERT_TRUE(mensagens.consumido());
        EXPECT_EQ(transferencia(numero), c.status) << "nothing written";
        EXPECT_EQ(posicaoRme(numero, "IFNULL(SIT_LNCP, '-'), IFNULL(OBS_LNCP, '-')"), "-|-");
        mensagens.esperar(QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?"), SIM_NAO, QStringLiteral("Atenção"),
                          RESP_SIM);
        if (QLatin1String(c.menu) == QLatin1String("MNU_RME_CTRLQ")) naoImprimirProtocolo("RME");
        esperarTransferencia(numero, "LIBERADO", 999, c.produto ? voltouProduto(c.item, c.volta) : voltou(c.item, c.volta));
        clicar(t, QStringLiteral("BTLIBERAR"));
        ASSERT_TRUE(mensagens.consumido());
        clicar(t, QStringLiteral("BtSair"));
        EXPECT_EQ(transferencia(numero), 999);
        EXPECT_EQ(posicaoRme(numero, "SIT_LNCP, OBS_LNCP, DT_LNCP IS NOT NULL, HR_LNCP IS NOT NULL"), "2|SEM LAUDO|1|1");
        EXPECT_EQ(c.produto ? estoque(c.item) : posicao(c.item), c.volta);
    }
}

// Every receipt refuses back to the transfer's origin where the origin's receipt of refused
// transfers takes it back; a transfer of no department of origin (production control's sends set
// no protocol type) is refused naming the reversal, which takes it back.
TEST_F(EstradaTransferencias, EachReceiptRefusesBackToTheOriginOrNamesTheReversal)
{
    const QString es01 = QStringLiteral(
        "O RME NÃO TEM DEPARTAMENTO DE ORIGEM NESTE PROGRAMA PARA ONDE VOLTAR - NADA FOI GRAVADO - PARA DEVOLVER O RME "
        "À SUA ORIGEM ESTORNE-O (RME › CLIQUE DIREITO › ESTORNAR › ES01-ESTORNAR RME)");
    // the tooling shop, packing and the stock refuse production control's sends: the reversal
    const struct {
        const char *menu, *processo, *rme, *pse, *tipo;
        long long status, item, volta;
    } semOrigem[] = {{"MNU_RME_FERRAMENTARIA", "FE01-RECEBER RME NA FERRAMENTARIA", "9712", "1541", "20", 290, 9645, 301},
                     {"MNU_RME_EMBALAGEM", "EB01-RECEBER RME NA EMBALAGEM", "9720", "213", "1", 451, 9654, 360},
                     {"MNU_RME_ESTOQUE", "EQ01-RECEBER RME NO ESTOQUE", "9726", "221", "11", 144, 9659, 361}};
    for (const auto& c : semOrigem) {
        SCOPED_TRACE(c.processo);
        const QString numero = QString::fromLatin1(c.rme);
        recusar(c.menu, c.processo, numero, semVolta(c.pse, c.tipo, "") + es01, EXCLAMACAO);
        ASSERT_TRUE(mensagens.consumido());
        EXPECT_EQ(transferencia(numero), c.status) << "nothing written";
        EXPECT_TRUE(posicaoRme(numero, "IFNULL(DT_RNCP, '-')").startsWith('-'));
        // the reversal it names takes it back
        estornar(numero, voltou(c.item, c.volta));
        EXPECT_EQ(posicao(c.item), c.volta);
    }
    // production control refuses the laboratory's transfer of a technical report back to it, and
    // the laboratory takes it back to its send of that type
    recusarPara("MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", QStringLiteral("9723"), 288, voltou(9656, 288));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicaoRme(QStringLiteral("9723"), "SIT_LDP, sRNCP, OBS_RNCP"), "2|2|CAIXA ABERTA");
    receberRecusado("MNU_RME_LABORATORIO", "LB06-RECEBER RME RECUSADO", QStringLiteral("9723"), voltou(9656, 258));
    ASSERT_TRUE(mensagens.consumido());
    clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
    EXPECT_EQ(posicao(9656), 258);
    // the laboratory refuses the stock's material back to the stock, which takes it into the stock
    recusarPara("MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", QStringLiteral("9727"), 120,
                voltouProduto(9625, 120));
    ASSERT_TRUE(mensagens.consumido());
    receberRecusado("MNU_RME_ESTOQUE", "EQ04-RECEBER RME RECUSADO", QStringLiteral("9727"), voltouProduto(9625, 104));
    ASSERT_TRUE(mensagens.consumido());
    clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
    EXPECT_EQ(estoque(9625), 104);
    // production control refuses a type the laboratory does not send: no way back there, nor a
    // reversal, so it says what to do instead
    recusar("MNU_RME_CTRLP", "CP01-RECEBER RME NO CTRLP", QStringLiteral("9711"),
            semVolta("206", "17", "O LABORATORIO NÃO ENVIA RME DO TIPO 17 - NADA FOI GRAVADO - RECEBA-O NA POSIÇÃO "
                                  "LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA"),
            EXCLAMACAO);
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(transferencia(QStringLiteral("9711")), 350);
}

// Quality control's receipt reads the position given at the destination: not conforming, it
// refuses the transfer back to its origin.
TEST_F(EstradaTransferencias, QualityControlsReceiptRefusesBackToTheOrigin)
{
    // the laboratory's send of a unit to quality control, waiting for its receipt (439)
    executar("INSERT INTO derec_rme (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
             "VALUES (9790, 10, 26, 1, 2, 1, 1, ?, '11:00:00', 439, 'E')",
             {plataforma::regras::hoje()});
    executar("INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, "
             "SPS, SIT_REG) VALUES (9790, 2, 1, 4, 14, 8, 1, ?, '11:00:00', 439, 'E')",
             {plataforma::regras::hoje()});
    executar("INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, SPS, SIT_REG) "
             "VALUES (9790, 1, 'OS', 9657, 1, 439, 'E')");
    executar("UPDATE os_arquivo_posicao SET SPS = 439 WHERE NR_OS = 9657 AND SIT_REG = 'E'");
    executar("UPDATE derec_rme SET SIT_REG = 'X' WHERE RME = 9724");
    // (no transfer type of the demo goes to quality control: its type list has nothing to offer)
    recusarPara("MNU_RME_CTRLQ", "CQ01-RECEBER RME NO CTRLQ", QStringLiteral("9790"), 288, voltou(9657, 288),
                QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(posicaoRme(QStringLiteral("9790"), "SIT_LDP, sRNCP, OBS_RNCP"), "2|2|CAIXA ABERTA");
}

// Production control's receipt of a refused transfer "OK-LIBERADO" sends it to the laboratory
// again with its unit: both wait for the laboratory's receipt, which takes them on.
TEST_F(EstradaTransferencias, ProductionControlSendsARefusedTransferAgainWithItsUnit)
{
    const QString numero = QStringLiteral("9705");
    constexpr long long OS = 9606;
    const Passo estrada[] = {
        {"production control takes it back and sends it again",
         [&] { receberRecusado("MNU_RME_CTRLP", "CP07-RECEBER RME RECUSADO", numero, voltou(OS, 289), 289); }, 289,
         289},
        {"the laboratory receives it",
         [&] { receber("MNU_RME_LABORATORIO", "LB01-RECEBER RME NO LABORATORIO", numero, 999); }, 201, 999},
    };
    andar(estrada, OS, [&] { return transferencia(numero); });
}

// A stock product quality control sends to the stock through packing goes with its transfer: its
// stock row takes the transfer's status at every step until the stock's receipt takes it in, the
// transfer's items with their header.
TEST_F(EstradaTransferencias, AStockProductFollowsItsTransferThroughPacking)
{
    constexpr long long IDPROD = 9621;
    QString numero;
    const auto seguir = [&](long long sps) {
        EXPECT_EQ(transferencia(numero), sps);
        EXPECT_EQ(itensDe(numero), QStringLiteral("E%1").arg(sps));
        EXPECT_EQ(estoque(IDPROD), sps) << "the stock product follows its transfer";
    };
    numero = enviarProduto("CQ03-ENVIAR MATERIAL P/ESTOQUE", IDPROD, 451);
    ASSERT_FALSE(HasFatalFailure());
    seguir(451);
    const Passo estrada[] = {
        {"packing receives it", [&] { embalar("EB01-RECEBER RME NA EMBALAGEM", numero, 459); }, 0, 459},
        {"packing tells its volumes", [&] { embalar("EB03-INFORMAR VOLUMES DO RME", numero, 499); }, 0, 499},
        {"packing forwards it to the stock", [&] { embalar("EB02-LIBERAR RME P/EXPEDIÇÃO", numero, 144); }, 0, 144},
        {"the stock receives it", [&] { receber("MNU_RME_ESTOQUE", "EQ01-RECEBER RME NO ESTOQUE", numero, 104); }, 0,
         104},
    };
    for (const Passo& p : estrada) {
        SCOPED_TRACE(p.passo);
        p.fazer();
        ASSERT_TRUE(mensagens.consumido());
        clicar(tela<DEREC_FRMPSS_RME>(), QStringLiteral("BtSair"));
        seguir(p.protocolo);
    }
}

// Quality control's sends of a stock product count what the transfer carries (they once wrote 0
// for one product), close its inspection and take its stock row with the transfer.
TEST_F(EstradaTransferencias, QualityControlsSendsOfAStockProductCountIt)
{
    const struct {
        const char* processo;
        long long idprod, status;
    } casos[] = {{"CQ03-ENVIAR MATERIAL P/ESTOQUE", 9621, 451}, {"CQ05-ENVIAR MATERIAL AUDITADO P/ESTOQUE", 9622, 144}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.processo);
        const QString numero = enviarProduto(c.processo, c.idprod, c.status);
        ASSERT_FALSE(numero.isEmpty());
        EXPECT_EQ(consultar("SELECT QTDE FROM derec_rme WHERE RME = ?", {numero.toLongLong()})["QTDE"].inteiro(), 1)
            << "the transfer counts what it carries";
        EXPECT_EQ(inspecao(c.idprod), 999) << "quality control's send closes its inspection";
        EXPECT_EQ(estoque(c.idprod), c.status) << "the stock product goes with its transfer";
        EXPECT_EQ(itensDe(numero), QStringLiteral("E%1").arg(c.status));
    }
}

}  // namespace
