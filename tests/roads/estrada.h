#pragma once
// What every road starts from: the demo installation, the error report installed and every
// screen the program registers, as the program has them once the user is in the main window;
// and the steps several roads take through the same screens.

#include "support/suporte.h"

#include "telas_programa.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/conclusao_rmx.h"
#include "billing/etiquetas_rmx.h"
#include "core/ABERTURA.h"
#include "core/relatorio_erro.h"
#include "service/comum/registros_comum.h"

#include <QList>
#include <QString>

namespace receiving {
class DEREC_FRMPSS_RMR;
class DEREC_FRMPSS_RME;
}  // namespace receiving
namespace service {
class KORVANTE_FRMTECNICO;
class KORVANTE_FRMORCA_TECNICO;
class KORVANTE_FRMSTECNICO;
}  // namespace service
namespace external_repair {
class CTRLEPROD_FRMCTRLEPF;
}

#include <gtest/gtest.h>

namespace estradas {

class Estrada : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        core::INSTALAR_RELATORIO_ERROS();
        for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();
    }

    // The shipment billing's conclusion names the protocol and the pre-note it is about to write.
    void esperarRmxConcluido()
    {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(suporte::proximaChave(QStringLiteral("derec_rmx")),
                                                     suporte::proximaChave(QStringLiteral("fiscal_arqlf"))));
    }

    // What a supervisor's decision ("GRAVADA") or a service-order reversal ("ESTORNADA") says once
    // saved: the order and the status it took.
    void esperarOs(long long os, long long sps, const char* feito = "GRAVADA")
    {
        mensagens.esperar(service::registros::mensagemOsGravada(QString::number(os), feito, QString::number(sps), {}),
                          plataforma::ui::INFORMACAO);
    }

    // The demo user in the main window (branch 1), and no sending of the demo held back for its
    // age: where a unit received today starts its road.
    static void entrarComoDemo();
    // The main window of user `cus` of the demo, named `usuario`.
    static void entrarComo(const QString& cus, const QString& usuario);
    // The demo user's session at the demo's workstation (DEMO01, with its printers), published as
    // the main window does, without opening it.
    static void publicarSessaoDemo();
    // The demo user's main window (branch 1), its session at the demo's workstation (DEMO01):
    // where the supervisor desk's and the bench's saves of a road are written from.
    static void janelaDemoNaEstacao();

    // A unit's position status.
    static long long posicao(long long os);
    // The receipt protocol's sending (its laboratory release is typed by this number).
    static long long envioDoProtocolo(long long rmr);

    // The receipt protocol screen from the main window, on a process and a typed number.
    static receiving::DEREC_FRMPSS_RMR& rmr(const QString& processo, long long numero);
    // The technician's bench from the main window, on a unit's internal control number.
    static service::KORVANTE_FRMTECNICO& bancada(const QString& ctrl);

    // RMR: the receiving desk sends a received protocol to the laboratory (its sending at 200);
    // the sector the screen offers is checked when one is given.
    void enviarAoLaboratorio(long long rmr, const QString& setor = {});
    // RMR: the laboratory releases the protocol's sending to the bench (999, the unit's ledger
    // row at 505).
    void liberarParaBancada(long long rmr, long long os);
    // Bench: the technician starts the repair of the unit.
    void iniciarReparo(const QString& ctrl);
    // Bench: "Salvar" on the page in front, as a technician presses it: a start with "TODOS OS
    // ITEMS FORAM CERTIFICADOS" ticked. The save says what it wrote: one box naming the unit and
    // the status it stands at afterwards.
    void salvarNaBancada(service::KORVANTE_FRMTECNICO& b);
    // The button of a step of order OS pressed on the screen: a save that moved the order says what
    // it wrote, one box naming the order and the status it stands at afterwards; one that moved
    // nothing says nothing of the kind.
    void salvarDizendo(plataforma::ui::Form& tela, const QString& botao, long long os);
    // Where the bench's save sends the boxes that are not its own: the test's script, unless a
    // test puts a provider of its own in front of it.
    plataforma::ui::ProvedorMensagens* caixas_ = nullptr;
    // Parts request, from the bench's launcher panel: a new request, the part searched by name,
    // the quantity typed and confirmed, saved and concluded (the conclusion names the number it
    // is stored under); answers that number.
    long long pedirPeca(const QString& nome, const QString& qtde);
    // Bench: the technician finishes the repair of the unit (a capacitor changed), saved.
    void finalizarReparo(const QString& ctrl);
    // Withdrawal: the unit's bench, "Retirar", "STP", the request's item of that part found by a
    // name typed, the quantity, then "Encerrar Pedido".
    void retirarDoPedido(const QString& ctrl, long long stp, const QString& nome, const QString& qtde);
    // What the bench's "Encerrar Pedido" says of the sale it is about to write from its withdrawal:
    // the next sale number, the unit, the sale's status (131 from a request, 120 from the stock)
    // and the withdrawal's parts.
    void esperarVendaDaRetirada(service::KORVANTE_FRMTECNICO& b);

    // ---- the steps of the bench, the budget benches and the supervisor desk, by the unit's order

    // The unit's internal control number, by which the benches and the desk find it.
    static QString ctrlDe(long long os);
    // The screen a main window's menu item opens.
    static plataforma::ui::Form& menu(const char* item, const char* telaAberta);
    template <class T>
    static T& menu(const char* item, const char* nome)
    {
        return static_cast<T&>(menu(item, nome));
    }
    // The technician's bench from the main window, on the unit.
    static service::KORVANTE_FRMTECNICO& bancada(long long os);
    // The bench on the start's page of the unit: a unit in the technician's queue opens on it; one
    // stopped or back to the technician offers "INICIAR" first.
    static service::KORVANTE_FRMTECNICO& paginaDeInicio(long long os);
    // The start, saved.
    void iniciar(long long os);
    // The finish: the situation of the unit, the solution, the defect found and the conclusion.
    void finalizar(long long os, const QString& situacao, const QString& solucao = QStringLiteral("TROCA DE CAPACITOR"));
    // "Suporte Tecnico" on the refused page: the type and the text, "Solicitar Suporte", which
    // names the status; the bench is left.
    void pedirSuporte(service::KORVANTE_FRMTECNICO& b, long long os);
    // The finish of a unit without repair: the situation, the reason on the report's page and the
    // report.
    void finalizarSemReparo(long long os, const QString& situacao);

    // The technician's budget bench ("TECNICO" › "Orçamento") on the unit, and both benches left.
    static service::KORVANTE_FRMORCA_TECNICO& orcamento(long long os);
    static void sairDoOrcamento(service::KORVANTE_FRMORCA_TECNICO& o);
    // The technician starts the budget.
    void iniciarOrcamento(long long os);
    // The technician finishes the budget in the position given.
    void terminarOrcamento(long long os, const QString& posicao);
    // The supervisor's budget ("SUPERVISOR" › "&Orçamento") prices the unit's budget and concludes
    // it: labour, term and payment, "Salvar".
    void precificarOrcamento(long long os, const QString& maoDeObra = QStringLiteral("420"));
    // The technician finishes the repair of an approved budget: the solution, the defect found
    // and the conclusion.
    void terminarReparoOrcado(long long os);

    // A decision of the desk: the queue, the unit picked from the queue's list, "Concluir", the
    // action, a remark and "Salvar", which names the status SPS the unit takes.
    void decidir(const char* fila, long long os, const char* acao, long long sps);
    // The desk on the queue, the unit picked from its list and "Concluir" pressed: the supervisor's
    // page waits for the action. Null, the desk left, where the queue does not list the unit.
    static service::KORVANTE_FRMSTECNICO* concluirNaFila(const QString& fila, long long os);
    // The action chosen, a remark and "Salvar"; the desk is left.
    static void salvarDecisao(service::KORVANTE_FRMSTECNICO& m, const QString& acao);

    // The quality-control program passes the unit.
    static void passarCtrlq(long long os);
    // The shipment billing sends the unit to packing under the NF-e of its return-invoice line,
    // of its customer, in the item situation given.
    void faturar(long long os, const QString& sitItem);

    // ---- the steps of the external road: the desk's outsourcing, the transfers to production
    // control, the external-repair screens and the unit's return

    // The last row of a grid holding `texto` in the column given (in any column: -1); -1 for none.
    static int linhaCom(plataforma::ui::Grade& g, const QString& texto, int coluna = -1);
    // A status with its installation text, as the steps name it.
    static QString statusComTexto(long long sps);
    // What a save of the external-repair screen says: the step, the unit's live record, the status
    // it stands at now with its text, and the unit's order.
    static QString passoGravado(const char* passo, const QString& ctrli, long long sps);

    // The supervisor desk's outsourcing queue sends the unit out (256).
    void terceirizar(const QString& ctrli, long long os);
    // The laboratory sends the unit to production control with a transfer of type 25 (the one the
    // send presets). Another transfer type is chosen on the search page and the list searched again.
    void enviarAoCtrlp(const QString& ctrli, const QString& tipo = {});
    // The number of the latest transfer.
    static QString ultimaTransferencia();
    // What a transfer's step says once saved: the transfer, what was done and the status it took;
    // a way back then says where it put each item (`itens`, as `voltou` writes each).
    void esperarTransferencia(const QString& rme, const char* feito, long long sps, const QString& itens = {});
    // Where a way back says it put an item: a service order, or a stock item (IDPROD).
    static QString voltou(long long os, long long sps);
    static QString voltouProduto(long long idprod, long long sps);
    // A transfer shown by a department's receipt (the main window's menu item of the department and
    // the process), its destination position chosen.
    static receiving::DEREC_FRMPSS_RME& receberNaPosicao(const char* item, const QString& processo, const QString& rme,
                                                         const QString& posicaoLdp);
    // The latest transfer shown by production control's receipt, its destination position chosen.
    static receiving::DEREC_FRMPSS_RME& receberNoCtrlpNaPosicao(const QString& rme, const QString& posicaoLdp);
    // Production control receives the latest transfer and releases it.
    void receberNoCtrlp();
    // The external-repair screen as the supervisor desk's "CTRL EPF" opens it.
    external_repair::CTRLEPROD_FRMCTRLEPF& controleExterno();
    // The unit marked on the dispatch screen and sent to the supplier under contract; a record of
    // another type than an outsourcing is listed under its type, and a dispatch that takes the unit
    // elsewhere than to the supplier says the status given; the units `outras`, listed beside it,
    // are marked and dispatched with it, packed as `embalagem` says (one volume per unit, which the
    // screen counts, unless `volumes` are typed).
    void despachar(long long os, const QString& tipo = {}, const QString& status = {},
                   const QList<long long>& outras = {}, const QString& embalagem = QStringLiteral("POR ORDEM DE SERVIÇO"),
                   const QString& volumes = {});
    // The unit's dispatch shipped to the supplier in a remittance; a dispatch of another type than
    // an outsourcing is listed under its type.
    void remeter(long long os, const QString& tipo = {});
    // The family's fiscal program issues the remittance's invoice from its pre-note.
    void emitirNotaDeRemessa(long long os);
    // The unit's RMA record, waiting for the RMA dispatch, marked on the dispatch screen's "RMA" and
    // sent to the supplier that takes it back in warranty.
    void despacharRma(long long os);
    // The supplier's answer to the RMA on the unit's maintenance: its warranty granted or refused.
    void posicaoRma(const QString& ctrli, const QString& resposta, long long status);
    // The maintenance process of the external-repair screen with the unit found.
    external_repair::CTRLEPROD_FRMCTRLEPF& unidade(const QString& ctrli);
    // The supplier without contract sends its budget: it waits for the customer.
    void orcamentoDoFornecedor(const QString& ctrli);
    // The customer's decision on the supplier's budget, as ANA gave it: approved (388) or
    // refused (389).
    void decisaoDoCliente(const QString& ctrli, bool aprovado);
    // The supplier's position on the unit, which takes it to the status given.
    void posicaoDoFornecedor(const QString& ctrli, const QString& posicao, long long status);
    // The family's receiving program registers the unit the supplier sent back.
    static void retornoDoFornecedor(long long rmr, long long os, long long fornecedor);
    // The laboratory releases the sending: the record is closed and the unit goes on by the
    // supplier's repair position, to the status given. Where the receipt protocol screen offers no
    // laboratory release, nothing is done and `semLiberacao_` says so.
    void liberarNoLaboratorio(long long rmr, long long status);
    bool semLiberacao_ = false;
    // A decision of the supervisor desk on the unit typed in the queue given: "Concluir", the
    // action, the supervisor's remark, "Salvar"; the unit takes the status given.
    void decidirNaMesa(const QString& fila, const QString& ctrli, long long os, const QString& acao, long long sps);
    // The supervisor desk's queue of the units back without repair: the unit goes back to the
    // customer without repair.
    void devolverSemConserto(const QString& ctrli, long long os, long long sps = 450,
                             const QString& acao = QStringLiteral("CTRLEPF-DEVOLVER S/CONSERTO"));
    // The supervisor desk's "ESTORNAR PROCESSOS" (its pop-up menu): the outsourcing position of the
    // unit reversed, for the reason the installation gives that reversal; the unit goes back to
    // the status given (where none is given, the boxes are left to the provider that answers them).
    void estornarPosicaoTerceirizacao(long long os, long long sps = 0);
    // The technician starts the tests of the unit the supplier repaired.
    void iniciarTestes(const QString& ctrli);
    // The technician finishes the tests: the unit passed them and goes to quality control.
    void concluirTestes(const QString& ctrli, long long os);

    // The question before the labels are printed, answered No (the demo workstation's label printer).
    void naoImprimirEtiquetas()
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                           "ETIQUETAS - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            plataforma::ui::SIM_NAO,
            QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS"),
            plataforma::ui::RESP_NAO);
    }

    // The question before a protocol is printed, answered No (the demo workstation's report printer).
    void naoImprimirProtocolo(const char* protocolo)
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA RELATORIOS "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO ") +
                QLatin1String(protocolo),
            plataforma::ui::SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
            plataforma::ui::RESP_NAO);
    }

    // The label and protocol questions of a shipment billing's send on a workstation without
    // printers of its own, answered No.
    void naoImprimirSemImpressoras()
    {
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> "
                           "INDISPONIVEL - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            plataforma::ui::SIM_NAO, billing::TITULO_ETIQUETA_RMX, plataforma::ui::RESP_NAO);
        mensagens.esperar(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA INDISPONIVEL "
                           "PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                           "PROTOCOLO RMX"),
            plataforma::ui::SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO"),
            plataforma::ui::RESP_NAO);
    }

    // The shipment billing as the main window's "RMX" opens it, on the process chosen.
    static billing::FATLOG_FRMFATSERV_RMX& faturamento(const QString& processo)
    {
        suporte::clicar(plataforma::ui::tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        auto& t = plataforma::ui::tela<billing::FATLOG_FRMFATSERV_RMX>();
        suporte::escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        return t;
    }

    // 1220 on a workstation without printers: every unit of the customer's incoming invoice `nfe`
    // marked (`unidades` of them listed), confirmed, delivered by hand and concluded, nothing
    // printed. Answers the protocol the demo user made last.
    long long enviarNotaParaEmbalagem(const QString& cliente, const QString& nfe, int unidades)
    {
        using namespace suporte;
        auto& t = faturamento(QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
        escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), cliente);
        digitar(t, QStringLiteral("TXTNR_NFE"), nfe);
        sairDoCampo(t);
        EXPECT_EQ(t.GRIDDADOS->Rows(), unidades + 1) << "the units are listed for shipping";
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l) clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 0);
        clicar(t, QStringLiteral("BTCONFIRMAR"));
        escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
        escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
        esperarRmxConcluido();
        naoImprimirSemImpressoras();
        clicar(t, QStringLiteral("BtConcluir"));
        clicar(t, QStringLiteral("BTSAIR"));
        return consultar("SELECT MAX(RMX) AS R FROM derec_rmx WHERE CUS = 1")["R"].inteiro();
    }

    // The shipment billing (main window › "RMX", "1220-ENVIAR MATERIAL PARA EMBALAGEM") with the
    // customer's unit of the NF-e given in the item situation given marked on its line of the list
    // (whose customer part number is checked when one is given), confirmed and its delivery type
    // chosen: the screen waits for "Concluir". Null, the test failed, where the unit is not listed
    // or the confirmation is refused.
    static billing::FATLOG_FRMFATSERV_RMX* marcarParaEmbalagem(const QString& cliente, const QString& nfe,
                                                               const QString& sitItem, long long os,
                                                               const QString& pnCliente = {});
    // Its steps: the list of the customer's units of the NF-e in the item situation; a unit's line
    // of it (-1: not listed); the marked units confirmed, and where the confirmation takes them
    // (the screen at "GERAR"), the delivery type chosen.
    static billing::FATLOG_FRMFATSERV_RMX& listarParaEmbalagem(const QString& cliente, const QString& nfe,
                                                               const QString& sitItem);
    static int linhaDaUnidade(billing::FATLOG_FRMFATSERV_RMX& t, long long os);
    static bool confirmarEmbalagem(billing::FATLOG_FRMFATSERV_RMX& t);

    // The shipment billing (main window › "RMX", "1220-ENVIAR MATERIAL PARA EMBALAGEM") sends the
    // customer's unit of the NF-e given in the item situation given to packing, with the return
    // invoice's pre-note; the labels and the protocol are not printed. The unit is marked on its
    // line of the list, whose customer part number is checked when one is given.
    void enviarParaEmbalagem(const QString& cliente, const QString& nfe, const QString& sitItem, long long os,
                             const QString& pnCliente = {})
    {
        using suporte::clicar;
        billing::FATLOG_FRMFATSERV_RMX* marcada = marcarParaEmbalagem(cliente, nfe, sitItem, os, pnCliente);
        if (!marcada) return;
        auto& t = *marcada;
        esperarRmxConcluido();
        naoImprimirEtiquetas();
        naoImprimirProtocolo("RMX");
        clicar(t, QStringLiteral("BtConcluir"));
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        clicar(t, QStringLiteral("BTSAIR"));
    }
};

}  // namespace estradas
