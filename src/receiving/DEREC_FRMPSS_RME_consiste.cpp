// The entry checks of the internal transfer screen and its next status.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "comum.h"

#include "status_rme.h"

#include "services/combos.h"
#include "services/grades.h"
#include "services/grades_itens.h"
#include "services/interno.h"
#include "services/transferencia_rme.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

using plataforma::umDe;
using plataforma::texto::umDe;

}  // namespace

// Leaves its verdict in G_VER instead of returning it: emptied on entry, set to "VER" by a check
// that fails. A caller such as GRIDDADOS_Click reads it right after the call and goes on only if
// it isn't "VER". The text of LBLPROCESSO picks the branch, and a text without a branch passes
// with nothing checked.
void DEREC_FRMPSS_RME::CONSISTE()
{
    trap("D-0141-00007", "CONSISTE", [this] {
        G_VER.clear();
        const QString processo = LBLPROCESSO->text();
        const QString pse = LBLPSE->text();
        // Marks the check as failed and leads the user to the control at fault. The tab is turned
        // before the focus is set, so that the control is looked for on the page in front. Called
        // without arguments, it sets G_VER alone.
        const auto falhar = [this](QWidget* foco = nullptr, QWidget* primeiro = nullptr, bool produtos = false) {
            if (produtos) TABGERAL->setTab(3);
            if (foco) SetFocus(foco);
            if (primeiro) setTabIndex(primeiro, 0);
            G_VER = QStringLiteral("VER");
        };
        // one entry: the list's or box's text
        const auto exigir = [&](QWidget* controle, const char* nome) {
            // The result lets a caller chain two fields: the second is asked for once the first is
            // filled, so the user gets one message at a time.
            if (services::AVISAR_CAMPO_OBRIGATORIO(*controle, QString::fromUtf8(nome))) return true;
            falhar(controle);
            return false;
        };

        if (processo == QLatin1String("SEL") || processo == QLatin1String("INFORMAR")) {
            if (TXTNUMERO->text().isEmpty()) return falhar();
            // With another kind of selection the number typed is accepted as it is, and LBLRME
            // keeps its former text.
            if (LBLMSELECAO->text() != QLatin1String("RME")) return;
            LBLRME->setText(TXTNUMERO->text());
            // a number that is none, or too large for a transfer number, is not looked for
            const auto rme = numeroDigitado(LBLRME->text());
            // A process label that holds no number goes into the validation as 0.
            const long long processoEscolhido = plataforma::regras::inteiro(pse).value_or(0);
            if (!(rme ? services::VALIDAR_RME_PROCESSO(processoEscolhido, *rme)
                      : services::AVISAR_RME_NAO_LOCALIZADO()))
                falhar();
            return;
        }

        if (processo == QLatin1String("CONCLUIR")) {
            if (plataforma::Processo::lido(pse) == PSE_EMBALAGEM_RECEBER) {
                if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBPOSICAO_RPP,
                                                        QStringLiteral("Posição do Recebimento do Material")))
                    falhar();
                return;
            }
            // the tooling shop's taking back of a refused transfer with its remittance, by the
            // situation of the refusal
            if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RME_FERRAMENTARIA &&
                umDe(plataforma::Processo::lido(pse), {PSE_EXPEDICAO_RECEBER, PSE_EXPEDICAO_ENVIAR_CTRLP})) {
                // This case has to stay ahead of the receipts by position below.
                // PSE_EXPEDICAO_RECEBER is in both lists, and under PRC_RME_FERRAMENTARIA it needs
                // the refusal's reason and remark, not a position.
                if (exigir(CMBRECUSA, "Situação da Recusa")) exigir(TXTOBS_RNCP, "Observação da Recusa");
                return;
            }
            // the expedition, the tooling shop and quality control receive as the other
            // destinations do: by the position given at the destination, which their release reads
            if (umDe(plataforma::Processo::lido(pse),
                     {PSE_LABORATORIO_RECEBER, PSE_ESTOQUE_RECEBER, PSE_CTRLP_RECEBER, PSE_EXPEDICAO_RECEBER,
                      PSE_FERRAMENTARIA_RECEBER, PSE_CTRLQ_RECEBER})) {
                // PSE_EXPEDICAO_RECEBER gets here under the other procedures only, since the
                // tooling shop's case has already returned.
                exigir(CMBPOSICAO_LDP, "Posição do Destinatario");
                return;
            }
            // the receipt of a refused transfer, in every department
            if (umDe(plataforma::Processo::lido(pse),
                     {PSE_CTRLP_RECEBER_RECUSADO, PSE_EMBALAGEM_RECEBER_RECUSADO, PSE_EXPEDICAO_RECEBER_RECUSADO,
                      PSE_ESTOQUE_RECEBER_RECUSADO, PSE_LABORATORIO_RECEBER_RECUSADO,
                      PSE_FERRAMENTARIA_RECEBER_RECUSADO, PSE_CTRLQ_RECEBER_RECUSADO})) {
                if (exigir(CMBPOSICAO_PSS_LNCP, "Posição do Recebimento da Recusa"))
                    exigir(TXTOBS_LNCP, "Observação do Recebimento da Recusa");
                return;
            }
            // a send
            const struct {
                Combo* lista;
                // Label with the code of the list's chosen text, filled by that list's click
                // handler; it is checked together with the text.
                Rotulo* codigo;
                const char* nome;
                // True puts the focus on the list when it fails; false just makes it first in the
                // tab order.
                bool focar;
            } envio[] = {{CMBTIPO_RME, LBLIDtRME, "Tipo de RME", false},
                         {CMBTIPO_ENTREGA, LBLIDtENTREGA, "Tipo de Entrega", true},
                         {CMBTIPO_ENVIO, LBLIDtENVIO, "Tipo de Envio", true},
                         {CMBDESTINO_PSS, LBLdPSS, "Destino do Protocolo", false}};
            // The table's order is the order in which the user is asked: the first entry that
            // fails ends the check, after turning to tab 3.
            for (const auto& e : envio)
                if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*e.lista, *e.codigo, QString::fromUtf8(e.nome)))
                    return e.focar ? falhar(e.lista, nullptr, true) : falhar(nullptr, e.lista, true);
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBNOME_SETOR, *LBLcSetor,
                                                          QStringLiteral("Setor do Departamento"))) {
                // The text is emptied and the list enabled, because a sector left without its
                // code, or a list still disabled, would give the user no way to choose again.
                CMBNOME_SETOR->setTextValue({});
                CMBNOME_SETOR->setEnabled(true);
                return falhar(nullptr, CMBNOME_SETOR);
            }
            if (CMBNOME_SETOR->text() == QLatin1String("TODOS")) {
                mensagem(
                    QStringLiteral("POR FAVOR SELECIONE UM DEPTO,SE  DESEJA ENVIAR"), INFORMACAO,
                    QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-INFORMAÇÃO OBRIGATORIA AUSENTE"));
                return falhar(CMBNOME_SETOR);
            }
            return;
        }

        if (processo == QLatin1String("CONFIRMAR")) {
            // Other procedures and processes confirm without a check of the material.
            if (plataforma::Procedimento::lido(LBLPRC->text()) != PRC_RME_CTRLQ ||
                plataforma::Processo::lido(pse) != PSE_CTRLQ_ENVIAR_LABORATORIO)
                return;
            // a marked unit of the customer whose units carry the 52S label must have its label
            for (const LinhaMaterialRme& m : services::grade::marcadas(
                     materialMostrado, *GRIDDADOS, services::coluna_material::MARCA, QStringLiteral("SIM"))) {
                // The first marked unit at fault stops the loop, so one unit is named per attempt.
                // With no row marked the loop doesn't run and the check passes.
                if (m.ETIQUETA != QLatin1String("IBM") || !m.IBM_52S.isEmpty()) continue;
                mensagem(QStringLiteral("Por Favor Verifique a OS ") + m.NR_CTRL +
                         QStringLiteral(" Esta sem 52S Informada"));
                return falhar();
            }
            return;
        }

        if (processo == QLatin1String("ESTORNAR")) {
            if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno")))
                return falhar(nullptr, CMBJUSTIFICATIVA);
            // The result can be dropped here: on failure G_VER is already set.
            exigir(TXTJUSTIFICATIVA, "Justificativa do Estorno");
        }
    });
}

void DEREC_FRMPSS_RME::ATUALIZAR_STATUS_MERIDANO()
{
    trap("D-0141-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // Without a next status the label keeps its text; MOSTRAR_DADOS empties it whenever it
        // loads a transfer.
        if (const auto sps = PROXIMO_STATUS_RME(estadoStatus())) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

// Gathers the screen's state into one value, so that the next status and the step's plan are
// worked out from the same facts.
EstadoStatusRme DEREC_FRMPSS_RME::estadoStatus() const
{
    EstadoStatusRme e;
    e.PRC = LBLPRC->text();
    e.PSE = LBLPSE->text();
    e.PROCESSO = LBLPROCESSO->text();
    e.IDtRME = LBLIDtRME->text();
    e.oPSS = LBLoPSS->text();
    e.dPSS = LBLdPSS->text();
    e.SIT_LDP = LBLSIT_LDP->text();
    e.SIT_RPP = LBLSIT_RPP->text();
    e.SIT_LNCP = LBLSIT_LNCP->text();
    e.RSTR_RI = LBLRSTR_RI->text();
    e.GAR = LBLGAR->text();
    e.SIT_ITEM = LBLSIT_ITEM->text();
    // a transfer already stored stands at the status shown, and goes back by its type's ways and
    // the kinds of item it carries; a new one stands at none
    if (!RME_NOVA(LBLRME->text())) {
        e.SPS = LBLSPS->text();
        // Filled by MOSTRAR_DADOS from the type of the stored transfer, and left empty when none
        // was found.
        e.ENVIOS = viasMostradas.envios;
        e.MODOS_DO_TIPO = viasMostradas.modos;
        // Items without a CTRL are skipped and repeats are taken once: "A", "", "B", "A" gives A
        // and B.
        for (const LinhaMaterialRme& i : itensMostrados)
            if (!i.CTRL.isEmpty() && !e.CTRLS.contains(i.CTRL)) e.CTRLS << i.CTRL;
        if (recebidaMostrada) e.RECEBIDA = QStringLiteral("S");
    }
    return e;
}

// An empty result means that the rule refused the step and the user has already been told why, so
// a caller has to stop there and needs no message of its own.
std::optional<StatusPassoRme> DEREC_FRMPSS_RME::planoDaRegra(PassoRme passo)
{
    const StatusPassoRme p = STATUS_DO_PASSO_RME(passo, estadoStatus());
    if (p.recusa.isEmpty()) return p;
    mensagem(p.recusa, EXCLAMACAO);
    return std::nullopt;
}

}  // namespace receiving
