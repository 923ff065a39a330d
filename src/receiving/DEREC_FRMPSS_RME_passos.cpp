// The writing commands of the internal transfer screen: "Confirmar" (a new transfer of the marked
// material), "Recusar", "Liberar " and "Estornar". Each asks its questions first, then writes its
// step in one guarded unit of work (all of it or nothing; nothing when another workstation moved
// the transfer meanwhile), prints and tells its success only after the commit, and restarts the
// screen.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "comum.h"
#include "efeitos_rme.h"
#include "estorno_rme.h"
#include "passos_rmr.h"

#include "services/fluxo_trabalho.h"
#include "services/interno.h"
#include "services/reparo_externo.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

using plataforma::umDe;
using plataforma::texto::umDe;

const QString RECEBER_NAO_CONFORME = QStringLiteral("RECEBER NÃO CONFORME");

}  // namespace

void DEREC_FRMPSS_RME::BTCONFIRMAR_Click()
{
    trap("D-0141-00088", "BTCONFIRMAR_Click", [this] {
        LBLPROCESSO->setText("CONFIRMAR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RME::GRAVAR_FLUXO_TRABALHO()
{
    // the transfer's live workflow row follows the status the step wrote it at, as a way back
    // moves it: the list of the workflow shows the transfer where it stands (a transfer closed
    // leaves it, since no process follows 999)
    trap("D-0141-00097", "GRAVAR_FLUXO_TRABALHO", [this] {
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (rme && spsGravado) services::fluxo_trabalho::MUDAR_STATUS_RME(*rme, *spsGravado);
    });
}

void DEREC_FRMPSS_RME::BTRECUSAR_Click()
{
    trap("D-0141-00089", "BTRECUSAR_Click", [this] {
        LBLSPS_NEW->clear();
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const std::optional<StatusPassoRme> plano = planoDaRegra(PassoRme::RECUSAR);
        if (!plano) return;
        ATUALIZAR_STATUS_MERIDANO();
        const std::optional<long long> sps = plataforma::regras::inteiro(LBLSPS_NEW->text());
        const bool gravado = PASSO_GUARDADO([&] {
            GRAVAR_DEREC_RME();
            GRAVAR_DEREC_RME_RELDADOS();
            GRAVAR_DEREC_RME_POSICAO();
            // the items go back with the transfer: each waits where the refusal puts it
            voltarItens(*plano);
            spsGravado = sps;
            GRAVAR_FLUXO_TRABALHO();
        });
        spsGravado.reset();
        // the refusal says what it wrote, once committed
        if (gravado)
            if (const auto rme = plataforma::regras::inteiro(LBLRME->text()))
                mensagem(MSG_RECUSA_RME(*rme, sps) + MSG_ITENS_RME(voltaDosItens(*plano)));
        BTCANCELAR_Click();
    });
}

bool DEREC_FRMPSS_RME::efeitosDaLiberacao(std::optional<long long> remessa, const std::optional<StatusPassoRme>& plano)
{
    const QString prc = LBLPRC->text();
    const QString pse = LBLPSE->text();
    // the step's codes, read once from the screen's labels
    const auto modo = plataforma::Procedimento::lido(prc);
    const auto passo = plataforma::Processo::lido(pse);
    const auto tipo = plataforma::Codigo::lido(LBLIDtRME->text());
    const auto decidir = [this](const char* processo) {
        LBLPROCESSO->setText(QLatin1String(processo));
        ATUALIZAR_STATUS_MERIDANO();
    };
    // a refused transfer taken back puts its items back where a list takes them again; the
    // expedition hands its units to the shipment billing, as its receipt does
    if (RECEBE_RECUSADO_RME(prc, pse)) {
        if (plano) voltarItens(*plano);
        if (modo == PRC_RME_EXPEDICAO) GRAVAR_OS_DISPONIVEL();
        return modo == PRC_RME_CTRLQ;
    }
    if (modo == PRC_RME_CTRLP) {
        GRAVAR_OS_ARQUIVO_POSICAO();
        return umDe(passo, {PSE_CTRLP_ENVIAR_EXPEDICAO, PSE_CTRLP_ENVIAR_ESTOQUE, PSE_CTRLP_ENVIAR_LABORATORIO,
                            PSE_CTRLP_ENVIAR_CTRLQ, PSE_CTRLP_ENVIAR_FERRAMENTARIA});
    }
    // the units travel with their transfer through packing, and the expedition's receipt hands
    // them to the shipment billing
    if ((modo == PRC_RME_EMBALAGEM &&
         umDe(passo, {PSE_EMBALAGEM_RECEBER, PSE_EMBALAGEM_INFORMAR_VOLUMES, PSE_EMBALAGEM_LIBERAR_EXPEDICAO})) ||
        (modo == PRC_RME_EXPEDICAO && passo == PSE_EXPEDICAO_RECEBER)) {
        GRAVAR_OS_ARQUIVO_POSICAO();
        GRAVAR_OS_DISPONIVEL();
        // a stock product goes through packing with its transfer, to the stock's receipt
        if (modo == PRC_RME_EMBALAGEM && tipo == IDtRME_ESTOQUE_AUDITADO) GRAVAR_FISCAL_LFRELESTQVDA();
        return false;
    }
    if (modo == PRC_RME_ESTOQUE) {
        if (passo != PSE_ESTOQUE_RECEBER) return false;
        GRAVAR_ESTOQUE_CENTRAL();
        GRAVAR_ESTOQUE_CENTRAL_SAIDA();
        // the service orders production control sends to the stock (type 11) enter it as those of
        // type 7 do: their units' positions take the stock's status
        if (umDe(tipo, {IDtRME_ORDEM_SERVICO, IDtRME_OS_ESTOQUE})) GRAVAR_OS_ARQUIVO_POSICAO();
        if (umDe(tipo, {IDtRME_ORDEM_SERVICO, IDtRME_ESTOQUE_AUDITADO})) GRAVAR_FISCAL_LFRELESTQVDA();
        return false;
    }
    if (modo == PRC_RME_CTRLQ) {
        if (umDe(passo, {PSE_CTRLQ_ENVIAR_ESTOQUE, PSE_CTRLQ_ENVIAR_AUDITADO_ESTOQUE})) {
            decidir("ENCERRAR");
            GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE();
        } else if (umDe(passo, {PSE_CTRLQ_ENVIAR_CTRLP, PSE_CTRLQ_ENVIAR_EXPEDICAO})) {
            ATUALIZAR_FISCAL_LFRELESTQVDA_OS();
        } else if (passo == PSE_CTRLQ_ENVIAR_LABORATORIO) {
            GRAVAR_OS_ARQUIVO_POSICAO();
        }
        if (tipo == IDtRME_ESTOQUE_AUDITADO) {
            decidir("AT.ESTOQUE");
            GRAVAR_FISCAL_LFRELESTQVDA();
        }
        return true;
    }
    if (modo == PRC_RME_LABORATORIO) {
        GRAVAR_OS_ARQUIVO_POSICAO();
        return umDe(passo, {PSE_LABORATORIO_ENVIAR_CTRLP, PSE_LABORATORIO_ENVIAR_CTRLQ, PSE_LABORATORIO_ENVIAR_ESTOQUE,
                            PSE_LABORATORIO_ENVIAR_FERRAMENTARIA});
    }
    if (modo == PRC_RME_FERRAMENTARIA) {
        if (!umDe(passo, {PSE_EXPEDICAO_RECEBER, PSE_EXPEDICAO_ENVIAR_CTRLP})) {
            // the receipt hands the units back to production control
            if (passo == PSE_FERRAMENTARIA_RECEBER || umDe(tipo, {IDtRME_OS_FATURAMENTO, IDtRME_ORDEM_SERVICO}))
                GRAVAR_OS_ARQUIVO_POSICAO();
            if (umDe(tipo, {IDtRME_OS_FATURAMENTO, IDtRME_ORDEM_SERVICO})) GRAVAR_OS_DISPONIVEL();
            if (umDe(tipo, {IDtRME_ESTOQUE_AUDITADO, IDtRME_ORDEM_SERVICO})) GRAVAR_FISCAL_LFRELESTQVDA();
            if (tipo == IDtRME_ESTOQUE_AUDITADO) ATUALIZAR_FISCAL_LFRELESTQVDA_OS();
        } else if (CMBRECUSA->text() == QLatin1String("REENVIAR - ESTA OK")) {
            if (tipo == IDtRME_OS_FATURAMENTO) ABORTAR_RME();
        } else if (CMBRECUSA->text() == RECEBER_NAO_CONFORME && tipo == IDtRME_REMESSA_CTRLEPF && remessa) {
            services::ESTORNAR_RMT_CTRLEPF(*remessa, plataforma::regras::inteiro(LBLRME->text()).value_or(0));
        }
    }
    return false;
}

void DEREC_FRMPSS_RME::BTLIBERAR_Click()
{
    trap("D-0141-00090", "BTLIBERAR_Click", [this] {
        LBLSPS_NEW->clear();
        LBLPROCESSO->setText("CONCLUIR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const std::optional<StatusPassoRme> plano = planoDaRegra(PassoRme::LIBERAR);
        if (!plano) return;
        ATUALIZAR_STATUS_MERIDANO();
        // a refused transfer received back not conforming is confirmed first, in every department
        const bool tomada = RECEBE_RECUSADO_RME(LBLPRC->text(), LBLPSE->text());
        if (tomada && plataforma::Codigo::lido(LBLSIT_LNCP->text()) == SIT_LNCP_NAO_CONFORME &&
            mensagem(QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?"), SIM_NAO, QStringLiteral("Atenção")) !=
                RESP_SIM)
            return;
        // the tooling shop takes a non-conforming transfer back with the remittance it came with
        std::optional<long long> remessa;
        if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RME_FERRAMENTARIA &&
            umDe(plataforma::Processo::lido(LBLPSE->text()), {PSE_EXPEDICAO_RECEBER, PSE_EXPEDICAO_ENVIAR_CTRLP}) &&
            CMBRECUSA->text() == RECEBER_NAO_CONFORME &&
            plataforma::Codigo::lido(LBLIDtRME->text()) == IDtRME_REMESSA_CTRLEPF) {
            if (const auto rme = plataforma::regras::inteiro(LBLRME->text())) remessa = REMESSA_CTRLEPF_DA_RME(*rme);
            if (!remessa) {
                mensagem(QStringLiteral("NÃO FOI POSSIVEL IDENTIFICAR A REMESSA CTRLEPF DESTE RME"));
                return;
            }
        }
        bool imprimir = false;
        const bool nova = RME_NOVA(LBLRME->text());
        std::optional<long long> statusGravado;  // the transfer's, before the effects compute theirs
        const bool gravado = PASSO_GUARDADO([&] {
            GRAVAR_DEREC_RME();
            GRAVAR_DEREC_RME_RELDADOS();
            GRAVAR_DEREC_RME_POSICAO();
            statusGravado = plataforma::regras::inteiro(LBLSPS_NEW->text());
            // the effects and the workflow row follow the transfer where this step wrote it
            spsGravado = statusGravado;
            LBLPROCESSO->setText("AT.ESPECIFICO");
            ATUALIZAR_STATUS_MERIDANO();
            imprimir = efeitosDaLiberacao(remessa, plano);
            GRAVAR_FLUXO_TRABALHO();
        });
        spsGravado.reset();
        if (gravado && imprimir) imprimirGravada();
        // every department the status rule moves is told what its send or release wrote, once
        // committed and printed (the tooling shop's undoing of a remittance moves no status)
        // (and a refused transfer taken back, where it put each item)
        if (gravado && PASSO_COM_STATUS_RME(LBLPRC->text(), LBLPSE->text()))
            if (const auto rme = plataforma::regras::inteiro(LBLRME->text()))
                mensagem(MSG_PASSO_RME(*rme, nova, statusGravado) +
                         (tomada ? MSG_ITENS_RME(voltaDosItens(*plano)) : QString()));
        BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// The reversal

void DEREC_FRMPSS_RME::CHKESTORNO_Click()
{
    trap("D-0141-00091", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void DEREC_FRMPSS_RME::CMBJUSTIFICATIVA_Click()
{
    trap("D-0141-00092", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        LBLCES->setText(BUSCAR_MOTIVO_ESTORNO(LBLPSE->text(), CMBJUSTIFICATIVA->text()));
    });
}

void DEREC_FRMPSS_RME::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    trap("D-0141-00093", "CMBJUSTIFICATIVA_KeyPress", [&] { KeyAscii = 0; });
}

VoltaItensRme DEREC_FRMPSS_RME::voltaDosItens(const StatusPassoRme& plano) const
{
    return {LBLIDtRME->text(), plano.unidades, plano.estoque, plano.inspecao, itensDaGrade(),
            plataforma::regras::inteiro(LBLRME->text()).value_or(0), plano.transferencia};
}

void DEREC_FRMPSS_RME::voltarItens(const StatusPassoRme& plano)
{
    trap("D-0141-00096", "VOLTAR_ITENS_RME", [&] { VOLTAR_ITENS_RME(voltaDosItens(plano)); });
}

void DEREC_FRMPSS_RME::ESTORNAR_RME()
{
    trap("D-0141-00094", "ESTORNAR_RME", [this] { receiving::ESTORNAR_RME(LBLRME->text()); });
}

void DEREC_FRMPSS_RME::BTESTORNAR_Click()
{
    trap("D-0141-00095", "BTESTORNAR_Click", [this] {
        LBLSPS_NEW->clear();
        LBLPROCESSO->setText("ESTORNAR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // a send nothing can take back, or that a step after it has stamped, is refused before
        // the question
        const std::optional<StatusPassoRme> plano = planoDaRegra(PassoRme::ESTORNAR);
        if (!plano) return;
        if (mensagem(QStringLiteral("CONFIRMA O ESTORNO DO RME  ") + LBLRME->text(), SIM_NAO,
                     QStringLiteral("ATENÇÃO")) != RESP_SIM) {
            BTCANCELAR_Click();
            return;
        }
        ATUALIZAR_STATUS_MERIDANO();
        // the items go back where the send of their type lists them, the transfer is cancelled
        const bool gravado = PASSO_GUARDADO([&] {
            voltarItens(*plano);
            ESTORNAR_RME();
            GRAVAR_REG_ESTORNO();
        });
        if (gravado)
            if (const auto rme = plataforma::regras::inteiro(LBLRME->text()))
                mensagem(MSG_ESTORNO_RME(*rme) + MSG_ITENS_RME(voltaDosItens(*plano)) +
                         QStringLiteral(" - EVITE ESTORNOS !!!!"));
        BTCANCELAR_Click();
    });
}

}  // namespace receiving
