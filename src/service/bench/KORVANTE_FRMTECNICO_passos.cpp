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

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/estoque.h"
#include "services/interno.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using bancada::numero;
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
                            plataforma::regras::chaveDeBusca(LBLOS->text()), QStringLiteral("SPS"),
                            Valor(LBLSPS->text()));
        // "unchanged" is the order's own status, whatever an earlier step left
        LBLSPS_NEW->setText(LBLSPS->text());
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
        LBLPSE->setText(PSE_BANCADA_RETIRAR.texto());
        LBLPROCESSO->setText(QStringLiteral("RETIRAR"));
        if (verificado(false)) INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The save

void KORVANTE_FRMTECNICO::BtSalvar_Click()
{
    trap("K-0088-00103", "BtSalvar_Click", [this] {
        LBLPSE->setText(PSE_BANCADA_SALVAR.texto());
        const QString a = acao();
        // a step the rule gives no next status is refused before anything is asked of the user:
        // the start at once, the finish once a situation is chosen or when the account has none
        if (eh(a, "INICIO") && passoRecusado()) return;
        if (eh(a, "FINALIZAR") && (CMBSITUACAO->ListCount() == 0 || !CMBSITUACAO->text().isEmpty()) &&
            passoRecusado())
            return;
        if (eh(a, "INICIO") && inicioSemCertificacao()) return;
        if (!verificado(true)) return;
        if (eh(a, "FINALIZAR") && passoRecusado()) return;
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas] {
            const QString a = acao();
            ATUALIZAR_STATUS_MERIDANO();
            GRAVAR_OS_ARQUIVO_POSICAO();
            if (eh(a, "INICIO") && (LBLSPS->text() == SPS_OIP_TECNICO_PAROU || LBLSPS->text() == SPS_TECNICO_PAROU))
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
    mensagem(registros::mensagemOsGravada(LBLOS->text(), "GRAVADA", LBLSPS_NEW->text(), LBLSPS->text()), INFORMACAO);
}

void KORVANTE_FRMTECNICO::gravarFinalizacao()
{
    GRAVAR_OS_ARQUIVO_SERVICO();
    GRAVAR_OS_FICHAPRODUCAO();
    if (GRIDPEDIDO->Rows() > 1) GRAVAR_OSVDA();
    if (LBLCOBRA->text() == QLatin1String("SIM")) GRAVAR_OS_FICHACLIENTE();
    if (numero(LBLSPS_NEW).value_or(0) >= SPS_AGUARDA_CTRLQ) GRAVAR_CTRLQ_ARQUIVO();
    // with quality control switched off no audit releases the unit: its finish does, and the
    // shipment billing lists it
    if (LBLSPS_NEW->text() == SPS_ITEM_PRONTO) GRAVAR_OS_DISPONIVEL();
    if (CMBOPSERVICO->text() != OSE) return;

    // the step of the order's service; the report the finishing page asked for (a unit without
    // repair) is written whatever the service, so the supervisor who decides the unit reads it
    using E = EscritorConclusao;
    const E escritor = ESCRITOR_DA_CONCLUSAO(
        {LBLCS->text(), LBLSPR->text(), LBLSTS->text(), LBLSPS_MASTER->text(), LBLCCSP->text(), LBLSPS_NEW->text()});
    const bool laudoPedido =
        EXIGENCIAS_DA_FINALIZACAO({LBLSPS->text(), LBLSTS->text(), LBLSPR->text(), LBLCS->text(), LBLCTR->text()})
            .semConserto;
    if (escritor == E::Laudo || laudoPedido) GRAVAR_OS_LAUDOTECNICO();
    switch (escritor) {
    case E::Laudo:
        break;
    case E::AjusteMaster: {
        // the master order takes its next status; this order keeps its own for its workflow row
        const QString proprio = LBLSPS_NEW->text();
        LBLPROCESSO->setText(QStringLiteral("AJUSTARMASTER"));
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_OS_ARQUIVO_POSICAO_MASTER();
        LBLPROCESSO->setText(QStringLiteral("FINALIZAR"));
        LBLSPS_NEW->setText(proprio);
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
        const bool gravado = gravarPasso([this] {
            ATUALIZAR_STATUS_MERIDANO();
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
        const QString processo = LBLPSE->text(), palavra = acao();
        LBLPSE->setText(PSE_BANCADA_PARAR.texto());
        LBLPROCESSO->setText(QStringLiteral("PARAR"));
        if (passoRecusado()) {
            // the unit stays on the screen, with the steps the refusal names
            LBLPSE->setText(processo);
            LBLPROCESSO->setText(palavra);
            return;
        }
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas] {
            ATUALIZAR_STATUS_MERIDANO();
            GRAVAR_OS_ARQUIVO_POSICAO();
            GRAVAR_OS_ARQUIVO_POSICAO_STP();
            if (notas) GRAVAR_OS_INFOSERVICE();
            GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE();
            GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA();
            GRAVAR_OS_FICHAPRODUCAO();
            GRAVAR_FLUXO_TRABALHO();
        });
        if (!gravado) return;
        mensagem(MSG_REPARO_PARADO(LBLOS->text(), LBLSPS_NEW->text()), INFORMACAO);
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMTECNICO::BTSOLICITARSUPOTEC_Click()
{
    trap("K-0088-00136", "BTSOLICITARSUPOTEC_Click ", [this] {
        LBLPSE->setText(PSE_BANCADA_SUPORTE.texto());
        if (!verificado(true)) return;
        const bool notas = notasAoCliente();
        const bool gravado = gravarPasso([this, notas] {
            ATUALIZAR_STATUS_MERIDANO();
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
        LBLPROCESSO->setText(QStringLiteral("INCLUIR_OIP"));
        if (!verificado(true)) return;
        const bool gravado = gravarPasso([this] {
            ATUALIZAR_STATUS_MERIDANO();
            GRAVAR_OS_OIP();
            GRAVAR_OS_ARQUIVO_POSICAO_OIP();
            GRAVAR_OS_REL_OIP();
            if (CMBACAO->text() == QLatin1String("AGUARDAR O REPARO")) {
                LBLPROCESSO->setText(QStringLiteral("ATUAOSOIP"));
                ATUALIZAR_STATUS_MERIDANO();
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
        LBLPROCESSO->setText(QStringLiteral("AG.PECA"));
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
        G_PROCESSO = acao();
        LBLNIVELATUAL->setText(acao());
        LBLcVDA->setText(TIPO_VENDA_OS.texto());
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        G_CONTEXTO = QStringLiteral("TECNICO");
        BTSTP->setVisible(false);
        BTDESCARTE->setVisible(false);
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = QStringLiteral("TECNICO");
        entrega.OPERACAO = QStringLiteral("TECNICO");
        entrega.cVDA = LBLcVDA->text();
        entrega.NRPEDIDO = LBLPedSERV->text();
        entrega.OS = LBLOS->text();
        entrega.IBM = LBLIBM->text();
        entrega.chamador = this;
        Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>().prepararAbertura(entrega);
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"));
        LBLPROCESSO->setText(LBLNIVELATUAL->text());
        BtAbortar->setVisible(true);
        BTSAIR->setVisible(false);
    });
}

void KORVANTE_FRMTECNICO::BTSTP_Click()
{
    trap("K-0088-00148", "BTSTP_Click", [this] {
        G_PROCESSO = acao();
        LBLNIVELATUAL->setText(acao());
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        G_CONTEXTO = QStringLiteral("TECNICO");
        BTDESCARTE->setVisible(false);
        BTESTOQUE->setVisible(false);
        Form& retirada = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMACESSO_STP"));
        retirada.INICIAR_TELA();
        retirada.definirLegenda(QStringLiteral("LBLNRPEDIDO"), LBLPedSERV->text());
        retirada.definirLegenda(QStringLiteral("LBLOS"), LBLOS->text());
        retirada.definirLegenda(QStringLiteral("LBLCTRLINTERNO"), LBLCTRLINTERNO->text());
        retirada.definirLegenda(QStringLiteral("LBLSERIE"), LBLSERIE->text());
        retirada.definirLegenda(QStringLiteral("LBLCODTEC"), LBLCODTEC->text());
        retirada.definirLegenda(QStringLiteral("LBLSIT_ITEM"), LBLSITITEM->text());
        if (LBLSITITEM->text() == QLatin1String("DIVERGENTE"))
            retirada.definirLegenda(QStringLiteral("LBLCODPROD_DIV"), LBLCODPROD_DIV->text());
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_STP"));
        LBLPROCESSO->setText(LBLNIVELATUAL->text());
        BtAbortar->setVisible(true);
        BTSAIR->setVisible(false);
    });
}

// The parts write-off window, on the order's live parts sale.
void KORVANTE_FRMTECNICO::BTDESCARTE_Click()
{
    trap("K-0088-00153", "BTDESCARTE_Click", [this] {
        const std::optional<long long> venda = VENDA_PECAS_OS(plataforma::regras::inteiro(LBLOS->text()).value_or(0));
        if (!venda) {
            mensagem(
                QStringLiteral("NÃO EXISTE PEDIDO DE PEÇAS (OSVDA) PARA ESTA ORDEM DE SERVIÇO ,NÃO E POSSIVEL "
                               "REALIZAR O DESCARTE DE PEÇAS"));
            return;
        }
        G_CONTEXTO = QStringLiteral("TECNICO");
        auto& descarte = Registro::tela<KORVANTE_FRMACESSO_DESCARTE>();
        descarte.LBLOS->setText(LBLOS->text());
        descarte.LBLNRPEDIDO->setText(QString::number(*venda));
        mostrarModal(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"));
    });
}

void KORVANTE_FRMTECNICO::BTENCERRARPEDIDO_Click()
{
    trap("K-0088-00145", "BTENCERRARPEDIDO_Click", [this] {
        const QString anterior = acao();
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR PEDIDO"));
        if (!verificado(false)) return;
        const bool stp = visivel(QStringLiteral("BTSTP"));
        const QString venda = LBLNRPEDIDO->text(), movimento = LBLIDEstq->text(), proximo = LBLSPS_NEW->text();
        try {
            // refused (another workstation closed it first) or closed, the bench starts again
            core::PASSO_GUARDADO([&] {
                // the close does not move the order: it guards on the order's status as loaded and
                // on the temporary order still open (a close made first ends it)
                core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"),
                                    plataforma::regras::chaveDeBusca(LBLOS->text()), QStringLiteral("SPS"),
                                    Valor(LBLSPS->text()));
                core::EXIGIR_STATUS(QStringLiteral("ZXTEMP_OSVDA"), QStringLiteral("PedServ"),
                                    plataforma::regras::chaveDeBusca(LBLPedSERV->text()), QStringLiteral("SPS"),
                                    Valor(STATUS_PEDIDO_ABERTO));
                if (!stp) {
                    GRAVAR_ESTOQUE_CENTRAL();
                    GRAVAR_ESTOQUE_CENTRAL_SAIDA();
                }
                ATUALIZAR_STATUS_MERIDANO();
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
            LBLNRPEDIDO->setText(venda);
            LBLIDEstq->setText(movimento);
            LBLSPS_NEW->setText(proximo);
            LBLPROCESSO->setText(anterior);
            mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR"));
            return;
        }
        BTCANCELAR_Click();
    });
}

void KORVANTE_FRMTECNICO::BtAbortar_Click()
{
    trap("K-0088-00113", "BtAbortar_Click", [this] {
        const bool perguntou = visivel(QStringLiteral("BTENCERRARPEDIDO"));
        if (perguntou && mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                                  QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        const long long pedido = plataforma::regras::inteiro(LBLPedSERV->text()).value_or(0);
        const bool doEstoque = visivel(QStringLiteral("BTESTOQUE"));
        const bool daRequisicao = !doEstoque && visivel(QStringLiteral("BTSTP"));
        int falhas = 0;
        {
            db::UnidadeTrabalho unidade;
            // the stock first, from what the temporary order holds; its rows last
            if (perguntou && (doEstoque || daRequisicao)) {
                const long long venda = plataforma::regras::inteiro(LBLNRPEDIDO->text()).value_or(0);
                for (const ItemPedidoTemp& item : ITENS_VIGENTES_ZXTEMP_OSVDA(pedido)) {
                    if (doEstoque) {
                        if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(
                                QStringLiteral("ESTORNAR_PEDIDO"), QString::number(services::ESTOQUE_SERVICO),
                                item.CODPROD.inteiro(), item.QTDE.decimal(), TIPO_VENDA_OS,
                                9 /* the book row: unused by the operation */, QStringLiteral("S/N"),
                                QStringLiteral("S/N"), venda, QStringLiteral("CTRL"), venda))
                            ++falhas;
                    } else {
                        // the request's units the withdrawal delivered go back to it (its balances
                        // only change when a close settles it)
                        const long long stp = item.NR_STP.ehNulo() ? 0 : item.NR_STP.inteiro();
                        services::MOVIMENTAR_ESTOQUE_PRODUTO(
                            QStringLiteral("ESTORNAR_BXSTP"), QString::number(services::ESTOQUE_SERVICO),
                            item.CODPROD.inteiro(), item.QTDE.decimal(), TIPO_VENDA_OS, stp, QStringLiteral("S/N"),
                            QStringLiteral("S/N"), stp, QStringLiteral("CTRL"), stp);
                    }
                }
            }
            EXCLUIR_ZXTEMP_OSVDA(LBLOS->text(), pedido, true);
            unidade.commit();
        }
        for (int i = 0; i < falhas; ++i)
            mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO PROCESSO DE ATUALIZACAO DO ESTOQUE"));
        BTCANCELAR_Click();
    });
}

}  // namespace service
