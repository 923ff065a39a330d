// The technician bench's steps: the buttons that change the action word, the sequences that
// store a step (save, conclude, stop, support request, new OIP order, awaited parts, close of a
// parts order, abort of a withdrawal) and the buttons that open the picking screens.
//
// Each sequence runs its check first and then all of its writers in one unit of work: a failure
// leaves none of its rows, and a message that falls inside it is shown after the rollback. A step
// that moves the loaded order is a guarded step: it writes only while the order's position still
// stands at the status the bench loaded, and it starts from that status.

#include "KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"
#include "KORVANTE_FRMTECNICO_comum.h"
#include "bancada_finalizacao.h"
#include "bancada_registros.h"
#include "service/parts/KORVANTE_FRMACESSO_DESCARTE.h"
#include "service/parts/acesso_descarte.h"
#include "service/comum/mensagem_os.h"

#include "core/acesso.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/interno.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using bancada::OSE;

namespace {

// The close of a parts order whose stock write-off was refused: everything it wrote is undone.
class BaixaRecusada : public Escape {
public:
    BaixaRecusada() : Escape("the stock write-off of a part was refused") {}
};

}  // namespace

bool KORVANTE_FRMTECNICO::gravarPasso(const std::function<void()>& escritores)
{
    const bool gravado = core::PASSO_GUARDADO([&] {
        core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"),
                            plataforma::regras::chaveDeBusca(estado_.NR_OS), QStringLiteral("SPS"),
                            Valor(estado_.SPS.texto()));
        // "unchanged" is the order's own status, whatever an earlier step left
        estado_.SPS_NEW = estado_.SPS;
        mostrarEstado();
        escritores();
    });
    if (!gravado) BTCANCELAR_Click();
    return gravado;
}

bool KORVANTE_FRMTECNICO::verificado(bool limparFalha)
{
    CONSISTE();
    if (G_VER != QLatin1String("VER")) return true;
    if (limparFalha) G_VER.clear();
    return false;
}

bool KORVANTE_FRMTECNICO::notasAoCliente() const
{
    return core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("INFOSERVICE"),
                                           core::SESSAO().crss()) == QLatin1String("S");
}

// ---------------------------------------------------------------------------------------------
// Buttons that change the action word

void KORVANTE_FRMTECNICO::BTREPARO_Click()
{
    trap("K-0088-00141", "BTREPARO_Click", [this] { irPara("FINALIZAR"); });
}

void KORVANTE_FRMTECNICO::BTSUPORTE_Click()
{
    trap("K-0088-00144", "BTSUPORTE_Click", [this] { irPara("SUPORTE"); });
}

void KORVANTE_FRMTECNICO::BTOIP_Click()
{
    trap("K-0088-00152", "BTOIP_Click", [this] { irPara("INCLUIR_OIP"); });
}

void KORVANTE_FRMTECNICO::BtRetirar_Click()
{
    trap("K-0088-00137", "BtRetirar_Click", [this] {
        estado_.PSE = PSE_BANCADA_RETIRAR;
        emPasso(QStringLiteral("RETIRAR"));
        if (!verificado(false)) return;
        if (retomarRetiradaAberta()) return;
        INICIAR_TELA();
    });
}

bool KORVANTE_FRMTECNICO::retomarRetiradaAberta()
{
    const std::vector<services::RetiradaAberta> abertas =
        services::RETIRADAS_EM_ABERTO_OS(plataforma::regras::inteiro(estado_.NR_OS).value_or(0));
    if (abertas.empty()) return false;
    const services::RetiradaAberta& r = abertas.front();
    if (mensagem(QStringLiteral("A OS %1 TEM UMA RETIRADA DE PEÇAS QUE NÃO FOI ENCERRADA (PEDIDO TEMPORARIO %2 DO "
                                "TECNICO %3-%4) >> %5 ,DESEJA RETOMAR ESTA RETIRADA PARA ENCERRAR O PEDIDO OU DEVOLVER "
                                "AS PEÇAS ?")
                     .arg(estado_.NR_OS)
                     .arg(r.PedServ)
                     .arg(r.CUS)
                     .arg(core::BUSCAR_NOME_USUARIO(r.CUS), r.pecas),
                 SIM_NAO, QStringLiteral("ATENÇÃO")) != RESP_SIM)
        return false;
    // the withdrawal layout on that temporary order, with the button of the way it was picked
    retiradaRetomada_ = r.PedServ;
    INICIAR_TELA();
    retiradaRetomada_ = 0;
    BTDESCARTE->setVisible(false);
    (r.daRequisicao ? BTESTOQUE : BTSTP)->setVisible(false);
    BtAbortar->setVisible(true);
    BTSAIR->setVisible(false);
    CARREGAR_GRIDOPEDIDO_TEMP();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The save

void KORVANTE_FRMTECNICO::BtSalvar_Click()
{
    trap("K-0088-00103", "BtSalvar_Click", [this] {
        estado_.PSE = PSE_BANCADA_SALVAR;
        mostrarEstado();
        // the save runs in the word of the page it stands on
        const QString a = estado_.acao;
        // a step the rule gives no next status is refused before anything is asked of the user:
        // the start at once, the finish once a situation is chosen or when the account has none
        if (eh(a, "INICIO") && passoRecusado(a)) return;
        if (eh(a, "FINALIZAR") && (CMBSITUACAO->ListCount() == 0 || !CMBSITUACAO->text().isEmpty()) &&
            passoRecusado(a))
            return;
        if (eh(a, "INICIO") && inicioSemCertificacao()) return;
        if (!verificado(true)) return;
        if (eh(a, "FINALIZAR") && passoRecusado(a)) return;
        pecasDevolvidas_.clear();
        devolucao_ = {};
        if (eh(a, "FINALIZAR")) perguntarPecasVendidas();
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas, a] {
            ATUALIZAR_STATUS_MERIDANO(a);
            GRAVAR_OS_ARQUIVO_POSICAO();
            if (eh(a, "INICIO") && (estado_.SPS == SPS_OIP_TECNICO_PAROU || estado_.SPS == SPS_TECNICO_PAROU))
                GRAVAR_OS_ARQUIVO_POSICAO_STP();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            if (eh(a, "FINALIZAR") || eh(a, "INICIO")) GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            if (notas) GRAVAR_OS_INFOSERVICE();
            if (eh(a, "FINALIZAR")) gravarFinalizacao();
            GRAVAR_FLUXO_TRABALHO();
        });
        if (!gravado) return;
        avisarGravado();
        irPara("REINICIAR");
    });
}

bool KORVANTE_FRMTECNICO::inicioSemCertificacao()
{
    if (CHKTECNICO->Value() == 1) return false;
    mensagem(QStringLiteral("MARQUE \"TODOS OS ITEMS FORAM CERTIFICADOS\" NA ABA INICIAR REPARO PARA REGISTRAR O INICIO "
                            "DO REPARO ,NADA FOI GRAVADO"),
             EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    TABGERAL->setTab(ABA_INICIO);
    SetFocus(CHKTECNICO);
    return true;
}

void KORVANTE_FRMTECNICO::avisarGravado()
{
    QString gravada =
        registros::mensagemOsGravada(estado_.NR_OS, "GRAVADA", estado_.SPS_NEW.texto(), estado_.SPS.texto());
    if (devolucao_.NR_DEV && devolucao_.recusa.isEmpty())
        gravada += QStringLiteral(" - PEÇA(S) DEVOLVIDA(S) AO ESTOQUE: ") +
                   MSG_DEVOLUCAO_CONCLUIDA(devolucao_.NR_DEV, devolucao_.conclusao);
    mensagem(gravada, INFORMACAO);
}

void KORVANTE_FRMTECNICO::perguntarPecasVendidas()
{
    if (!FINALIZACAO_SEM_REPARO(EXIGENCIAS_DA_FINALIZACAO(FINALIZACAO_DO_ESTADO(estado_)).conclusao)) return;
    const long long os = plataforma::regras::inteiro(estado_.NR_OS).value_or(0);
    for (const PecaVendidaOs& p : PECAS_VENDIDAS_EM_ABERTO(os))
        if (mensagem(PERGUNTA_PECA_VENDIDA(os, p), SIM_NAO, QStringLiteral("ATENÇÃO")) == RESP_NAO)
            pecasDevolvidas_.push_back(p);
}

void KORVANTE_FRMTECNICO::DEVOLVER_PECAS_VENDIDAS()
{
    trap("K-0088-40169", "GRAVAR_OSVDA", [this] {
        devolucao_ = service::DEVOLVER_PECAS_VENDIDAS(
            pecasDevolvidas_, QStringLiteral("FINALIZAÇÃO SEM REPARO DA ORDEM DE SERVIÇO NR >> ") + estado_.NR_OS);
    });
    // the units are no longer there to put back: nothing of the finish is written
    if (!devolucao_.recusa.isEmpty()) throw core::StatusAlterado(devolucao_.recusa);
}

void KORVANTE_FRMTECNICO::gravarFinalizacao()
{
    GRAVAR_OS_ARQUIVO_SERVICO();
    GRAVAR_OS_FICHAPRODUCAO();
    // the parts given back go back on the shelf before the sale closes
    if (!pecasDevolvidas_.empty()) DEVOLVER_PECAS_VENDIDAS();
    if (GRIDPEDIDO->Rows() > 1) GRAVAR_OSVDA();
    const EstadoBancada& e = estado_;
    if (e.COBRA == QLatin1String("SIM")) GRAVAR_OS_FICHACLIENTE();
    // the entry in the quality-control file of a unit that goes on to quality control
    if (VAI_AO_CTRLQ(e.SPS_NEW)) GRAVAR_CTRLQ_ARQUIVO();
    // with quality control switched off no audit releases the unit: its finish does, and the
    // shipment billing lists it
    if (e.SPS_NEW == SPS_ITEM_PRONTO) GRAVAR_OS_DISPONIVEL();
    if (CMBOPSERVICO->text() != OSE) return;

    // the step of the order's service; the report the finishing page asked for (a unit without
    // repair) is written whatever the service, so the supervisor who decides the unit reads it
    using E = EscritorConclusao;
    const E escritor = ESCRITOR_DA_CONCLUSAO(ESCRITOR_DO_ESTADO(e));
    const bool laudoPedido = EXIGENCIAS_DA_FINALIZACAO(FINALIZACAO_DO_ESTADO(e)).semConserto;
    if (escritor == E::Laudo || laudoPedido) GRAVAR_OS_LAUDOTECNICO();
    switch (escritor) {
    case E::Laudo:
        break;
    case E::AjusteMaster: {
        // the master order takes the next status of its adjustment; this order keeps its own for
        // its workflow row
        const DecisaoStatusBancada mestre = decisaoDeStatus(QStringLiteral("AJUSTARMASTER"));
        GRAVAR_OS_ARQUIVO_POSICAO_MASTER(mestre.SPS_NEW ? QString::number(*mestre.SPS_NEW) : e.SPS_NEW.texto());
        break;
    }
    case E::Backup:
        GRAVAR_OS_BACKUP();
        break;
    case E::SaidaVenda:
        GRAVAR_FISCAL_LFRELESTQVDA_OS();
        break;
    case E::Nenhum:
        break;
    }
}

void KORVANTE_FRMTECNICO::BtConcluir_Click()
{
    trap("K-0088-00104", "BtConcluir_Click", [this] {
        if (!verificado(false)) return;
        const QString a = estado_.acao;
        const bool gravado = gravarPasso([this, a] {
            ATUALIZAR_STATUS_MERIDANO(a);
            GRAVAR_OS_ARQUIVO_SERVICO();
            GRAVAR_OS_INFOSERVICE();
        });
        if (gravado) irPara("INICIAR");
    });
}

// ---------------------------------------------------------------------------------------------
// Stop, support request, new OIP order, awaited parts

void KORVANTE_FRMTECNICO::BTPARAR_Click()
{
    trap("K-0088-00150", "BTPARAR_Click", [this] {
        const QString parar = QStringLiteral("PARAR");
        // the unit stays on the screen, with the steps the refusal names
        if (passoRecusado(parar)) return;
        estado_.PSE = PSE_BANCADA_PARAR;
        emPasso(parar);
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas, parar] {
            ATUALIZAR_STATUS_MERIDANO(parar);
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ARQUIVO_POSICAO_STP();
            if (notas) GRAVAR_OS_INFOSERVICE();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            GRAVAR_OS_FICHAPRODUCAO();
            GRAVAR_FLUXO_TRABALHO();
        });
        if (!gravado) return;
        mensagem(MSG_REPARO_PARADO(estado_.NR_OS, estado_.SPS_NEW.texto()), INFORMACAO);
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMTECNICO::BTSOLICITARSUPOTEC_Click()
{
    trap("K-0088-00136", "BTSOLICITARSUPOTEC_Click ", [this] {
        estado_.PSE = PSE_BANCADA_SUPORTE;
        mostrarEstado();
        if (!verificado(true)) return;
        const QString a = estado_.acao;
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas, a] {
            ATUALIZAR_STATUS_MERIDANO(a);
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_STEC_SUPORTE_TECNICO();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            if (notas) GRAVAR_OS_INFOSERVICE();
            GRAVAR_FLUXO_TRABALHO();
        });
        if (!gravado) return;
        avisarGravado();
        irPara("REINICIAR");
    });
}

void KORVANTE_FRMTECNICO::BTGERAR_Click()
{
    trap("K-0088-00138", "BTGERAR_Click", [this] {
        emPasso(QStringLiteral("INCLUIR_OIP"));
        if (!verificado(true)) return;
        const bool gravado = gravarPasso([this] {
            ATUALIZAR_STATUS_MERIDANO(estado_.acao);
            GRAVAR_OS_OIP();
            GRAVAR_OS_ARQUIVO_POSICAO_OIP();
            GRAVAR_OS_REL_OIP();
            if (CMBACAO->text() == QLatin1String("AGUARDAR O REPARO")) {
                // the order waits for the repair of the OIP order it made
                emPasso(QStringLiteral("ATUAOSOIP"));
                ATUALIZAR_STATUS_MERIDANO(estado_.acao);
                GRAVAR_OS();
                GRAVAR_OS_ARQUIVO_POSICAO();
            }
        });
        if (gravado) irPara("INICIAR");
    });
}

void KORVANTE_FRMTECNICO::BTAGPECA_Click()
{
    trap("K-0088-00135", "BTAGPECA_Click", [this] {
        emPasso(QStringLiteral("AG.PECA"));
        const bool gravado = gravarPasso([this] {
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ARQUIVO_SERVICO();
            GRAVAR_ESTOQUE_SCPRA();
            GRAVAR_ESTOQUE_SCPRA_PEDIDO();
            GRAVAR_FLUXO_TRABALHO();
        });
        if (gravado) BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// The parts withdrawal: the picking screens, the close of the order, the abort

void KORVANTE_FRMTECNICO::BtEstoque_Click()
{
    trap("K-0088-00147", "BtEstoque_Click", [this] {
        EstadoBancada& e = estado_;
        G_PROCESSO = e.acao;
        e.NIVELATUAL = e.acao;
        e.cVDA = TIPO_VENDA_OS.texto();
        emPasso(QStringLiteral("INICIAR"));
        G_CONTEXTO = QStringLiteral("TECNICO");
        BTSTP->setVisible(false);
        BTDESCARTE->setVisible(false);
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = QStringLiteral("TECNICO");
        entrega.OPERACAO = QStringLiteral("TECNICO");
        entrega.cVDA = e.cVDA;
        entrega.NRPEDIDO = e.PedSERV;
        entrega.OS = e.NR_OS;
        entrega.IBM = e.IBM;
        entrega.chamador = this;
        Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>().prepararAbertura(entrega);
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"));
        emPasso(e.NIVELATUAL);
        BtAbortar->setVisible(true);
        BTSAIR->setVisible(false);
        mostrarAjudaRetirada();
    });
}

void KORVANTE_FRMTECNICO::BTSTP_Click()
{
    trap("K-0088-00148", "BTSTP_Click", [this] {
        EstadoBancada& e = estado_;
        G_PROCESSO = e.acao;
        e.NIVELATUAL = e.acao;
        emPasso(QStringLiteral("INICIAR"));
        G_CONTEXTO = QStringLiteral("TECNICO");
        BTDESCARTE->setVisible(false);
        BTESTOQUE->setVisible(false);
        Form& retirada = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMACESSO_STP"));
        retirada.INICIAR_TELA();
        retirada.definirLegenda(QStringLiteral("LBLNRPEDIDO"), e.PedSERV);
        retirada.definirLegenda(QStringLiteral("LBLOS"), e.NR_OS);
        retirada.definirLegenda(QStringLiteral("LBLCTRLINTERNO"), e.CTRLINTERNO);
        retirada.definirLegenda(QStringLiteral("LBLSERIE"), e.SERIE);
        retirada.definirLegenda(QStringLiteral("LBLCODTEC"), e.CODTEC);
        retirada.definirLegenda(QStringLiteral("LBLSIT_ITEM"), e.SIT_ITEM);
        if (e.SIT_ITEM == QLatin1String("DIVERGENTE"))
            retirada.definirLegenda(QStringLiteral("LBLCODPROD_DIV"), e.CODPROD_DIV);
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_STP"));
        emPasso(e.NIVELATUAL);
        BtAbortar->setVisible(true);
        BTSAIR->setVisible(false);
        mostrarAjudaRetirada();
    });
}

// The parts write-off window, on the order's live parts sale.
void KORVANTE_FRMTECNICO::BTDESCARTE_Click()
{
    trap("K-0088-00153", "BTDESCARTE_Click", [this] {
        const std::optional<long long> venda = VENDA_PECAS_OS(plataforma::regras::inteiro(estado_.NR_OS).value_or(0));
        if (!venda) {
            mensagem(
                QStringLiteral("NÃO EXISTE PEDIDO DE PEÇAS (OSVDA) PARA ESTA ORDEM DE SERVIÇO ,NÃO E POSSIVEL "
                               "REALIZAR O DESCARTE DE PEÇAS"));
            return;
        }
        G_CONTEXTO = QStringLiteral("TECNICO");
        auto& descarte = Registro::tela<KORVANTE_FRMACESSO_DESCARTE>();
        descarte.LBLOS->setText(estado_.NR_OS);
        descarte.LBLNRPEDIDO->setText(QString::number(*venda));
        // what the window wrote: each write-off adds an item to the sale (a window opened and
        // left adds none)
        const long long antes = ITENS_VIVOS_DA_VENDA(*venda);
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"));
        if (ITENS_VIVOS_DA_VENDA(*venda) > antes) estado_.DESCARTE_GRAVADO = true;
        mostrarAjudaRetirada();
    });
}

void KORVANTE_FRMTECNICO::BTENCERRARPEDIDO_Click()
{
    trap("K-0088-00145", "BTENCERRARPEDIDO_Click", [this] {
        // what the state was before the close: a refused write-off gives it back
        const EstadoBancada antes = estado_;
        emPasso(QStringLiteral("ENCERRAR PEDIDO"));
        if (!verificado(false)) return;
        if (RETIRADA_SEM_PECAS(pedidoTemporario())) {
            // nothing was withdrawn (a write-off writes straight into the order's parts sale): no
            // sale is written for an empty order, which is only ended
            const long long pedido = pedidoTemporario();
            if (core::PASSO_GUARDADO([&] {
                    EXIGIR_RETIRADA_ABERTA(pedido, estado_.NR_OS);
                    EXCLUIR_ZXTEMP_OSVDA(pedido, true);
                }))
                mensagem(MSG_RETIRADA_SEM_PECAS(pedido, estado_.DESCARTE_GRAVADO), INFORMACAO);
            BTCANCELAR_Click();
            return;
        }
        const bool stp = visivel(QStringLiteral("BTSTP"));
        bool gravado = false;
        try {
            // refused (another workstation closed it first) or closed, the bench starts again
            gravado = core::PASSO_GUARDADO([&] {
                // the close does not move the order: it guards on the withdrawal still open (one
                // another workstation closed or aborted first is named as such) and on the order's
                // status as loaded
                EXIGIR_RETIRADA_ABERTA(pedidoTemporario(), estado_.NR_OS);
                core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"),
                                    plataforma::regras::chaveDeBusca(estado_.NR_OS), QStringLiteral("SPS"),
                                    Valor(estado_.SPS.texto()));
                if (!stp) {
                    GRAVAR_ESTOQUE_CENTRAL();
                    GRAVAR_ESTOQUE_CENTRAL_SAIDA();
                }
                ATUALIZAR_STATUS_MERIDANO(estado_.acao);
                GRAVAR_OSVDA();
                GRAVAR_OSVDA_ARQPEDIDO();
                if (!stp) ENCERRAR_ZXTEMP_OSVDA();
                GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
                if (stp) {
                    GRAVAR_OSVDA_STP_ARQPEDIDO();
                    if (!BAIXAR_ESTOQUE_PECAS_STP()) throw BaixaRecusada();
                }
            });
        } catch (const BaixaRecusada&) {
            // nothing of the close stays: the withdrawal goes on where it was
            estado_ = antes;
            mostrarEstado();
            mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR"));
            return;
        }
        // the close moved units: the sale it wrote, its status and its parts
        if (gravado)
            mensagem(DESCREVER_VENDA_PECAS(plataforma::regras::inteiro(estado_.NRPEDIDO).value_or(0)), INFORMACAO);
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMTECNICO::BtAbortar_Click()
{
    trap("K-0088-00113", "BtAbortar_Click", [this] {
        const bool perguntou = visivel(QStringLiteral("BTENCERRARPEDIDO"));
        const long long pedido = plataforma::regras::inteiro(estado_.PedSERV).value_or(0);
        // an order with nothing withdrawn has nothing to give back: the warning says what the abort
        // does, and that a write-off stays written
        if (perguntou && mensagem(RETIRADA_SEM_PECAS(pedido)
                                      ? MSG_ABORTAR_SEM_PECAS(pedido, estado_.DESCARTE_GRAVADO)
                                      : QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"),
                                  OK_CANCELAR, QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        const bool doEstoque = visivel(QStringLiteral("BTESTOQUE"));
        const bool daRequisicao = !doEstoque && visivel(QStringLiteral("BTSTP"));
        int falhas = 0;
        QStringList devolvidas;  // what went back, named once the abort is committed
        // The abort guards on the temporary order still open, its first statement: one closed or
        // aborted on another workstation first (the sale written, the order at 999; or its rows
        // gone) is named as such with nothing given back, and the two wait for each other in one
        // order (the order, then the stock), as the close takes them. Run again from its start after
        // a deadlock, it counts nothing twice.
        const bool abortado = core::PASSO_GUARDADO([&] {
            falhas = 0;
            devolvidas.clear();
            if (pedido > 0) EXIGIR_RETIRADA_ABERTA(pedido, estado_.NR_OS);
            // the stock first, from what the temporary order holds; its rows last
            if (perguntou && (doEstoque || daRequisicao)) {
                const long long venda = plataforma::regras::inteiro(estado_.NRPEDIDO).value_or(0);
                for (const ItemPedidoTemp& item : ITENS_VIGENTES_ZXTEMP_OSVDA(pedido)) {
                    bool devolvida;
                    if (doEstoque) {
                        devolvida = services::MOVIMENTAR_ESTOQUE_PRODUTO(
                            QStringLiteral("ESTORNAR_PEDIDO"), QString::number(services::ESTOQUE_SERVICO),
                            item.CODPROD.inteiro(), item.QTDE.decimal(), TIPO_VENDA_OS.valor(),
                            9 /* the book row: unused by the operation */, QStringLiteral("S/N"),
                            QStringLiteral("S/N"), venda, QStringLiteral("CTRL"), venda);
                        if (!devolvida) ++falhas;
                    } else {
                        // the request's units this withdrawal took go back to it (its balances
                        // only change when a close settles it); another bench's stay with it
                        const long long stp = item.NR_STP.ehNulo() ? 0 : item.NR_STP.inteiro();
                        devolvida = services::MOVIMENTAR_ESTOQUE_PRODUTO(
                            QStringLiteral("ESTORNAR_BXSTP"), QString::number(services::ESTOQUE_SERVICO),
                            item.CODPROD.inteiro(), item.QTDE.decimal(), TIPO_VENDA_OS.valor(), stp,
                            QStringLiteral("S/N"), QStringLiteral("S/N"), pedido, QStringLiteral("CTRL"), stp, pedido);
                    }
                    if (devolvida) devolvidas << DESCREVER_PECA(item.CODPROD.inteiro(), item.QTDE.decimal());
                }
            }
            EXCLUIR_ZXTEMP_OSVDA(pedido, true);
        });
        if (!abortado) {
            BTCANCELAR_Click();
            return;
        }
        for (int i = 0; i < falhas; ++i)
            mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO PROCESSO DE ATUALIZACAO DO ESTOQUE"));
        // the abort moved units: where they went back to
        if (!devolvidas.isEmpty())
            mensagem(QStringLiteral("PEDIDO TEMPORARIO NR >>>> %1 EXCLUIDO ,PEÇAS DEVOLVIDAS %2 >> %3")
                         .arg(pedido)
                         .arg(daRequisicao ? QStringLiteral("AO PEDIDO STP DO TECNICO") : QStringLiteral("AO ESTOQUE"),
                              devolvidas.join(QStringLiteral(" ; "))),
                     INFORMACAO);
        BTCANCELAR_Click();
    });
}

}  // namespace service
