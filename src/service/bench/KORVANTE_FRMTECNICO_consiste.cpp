// The technician bench's one check, by the word of the bench's state: the search of an order, the finish of
// a repair, a support request, a new OIP order and the close of a parts order. A failure shows
// its message (its own or that of the shared check it calls) and leaves G_VER at "VER".

#include "KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"

#include "bancada_finalizacao.h"
#include "bancada_verificacoes.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "services/combos.h"
#include "services/estoque_os.h"
#include "services/portao_os.h"
#include "services/portoes.h"
#include "services/verificacoes_os.h"

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using services::AVISAR_CAMPO_OBRIGATORIO;
using services::AVISAR_CAMPO_OBRIGATORIO_LISTA;

namespace service {

namespace {

using plataforma::regras::inteiroOuZero;

}  // namespace

// Checks the form for the action word held in the state and reports through G_VER: empty means
// passed, "VER" means refused. Each branch tests its fields in order and stops at the first
// failure, so the user sees one message at a time, usually with the focus on the field concerned.
// Much of what it tests was stored earlier by the field handlers, such as STS, CTR and CODPRODOIP.
// The search branch is the one that also writes a result, the order number, into the state.
void KORVANTE_FRMTECNICO::CONSISTE()
{
    trap("K-0088-00007", "CONSISTE", [this] {
        // Cleared before anything else, so a refusal from an earlier check cannot block this one.
        // An action word that no branch knows therefore passes.
        G_VER.clear();
        // Returns nothing, which lets the branches below write the refusal and the exit as one
        // statement.
        auto falha = [] { G_VER = QStringLiteral("VER"); };
        EstadoBancada& e = estado_;
        const QString a = e.acao;

        if (a == QLatin1String("SEL")) {
            // The old order number is dropped and the state shown before the validation runs, so
            // the previous order does not stay on display during a new search.
            e.NR_OS.clear();
            mostrarEstado();
            // A local copy, so whatever the validation does to the text does not reach TXTNUMERO.
            QString numero = TXTNUMERO->text();
            const long long os = e.PSE.entregarA(services::VALIDAR_OS_PROCESSO, e.CTRL, numero);
            // Written before the result is tested, so a refused search leaves "0" here, not an
            // empty text. If the validation returns 4512, NR_OS becomes "4512" and G_VER stays
            // empty; if it returns 0, NR_OS is "0" and G_VER is "VER".
            e.NR_OS = QString::number(os);
            mostrarEstado();
            if (os == 0) falha();
            return;
        }

        if (a == QLatin1String("FINALIZAR")) {
            // named as the finishing page shows it, above the list
            if (!AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBSITUACAO, e.STS.texto(), QStringLiteral("SITUAÇÃO"))) {
                SetFocus(CMBSITUACAO);
                return falha();
            }
            // what the check asks is what the page shows for the situation chosen
            const ExigenciasFinalizacao x = EXIGENCIAS_DA_FINALIZACAO(FINALIZACAO_DO_ESTADO(e));
            // a unit back from the tests of an external repair needs its test result only
            if (x.somenteResultado) return;
            // A unit returned without repair needs a reason and a report only. The text
            // comparison, the pending parts order and the checklist in the other branch are not
            // asked of it.
            if (x.semConserto) {
                if (!AVISAR_CAMPO_OBRIGATORIO(*CMBSEMCONSERTO, QStringLiteral("Situação do Produto Sem Conserto"))) {
                    SetFocus(CMBSEMCONSERTO);
                    return falha();
                }
                if (!AVISAR_CAMPO_OBRIGATORIO(*TXTLAUDO, QStringLiteral("Preencher Laudo Técnico"))) {
                    SetFocus(TXTLAUDO);
                    return falha();
                }
            } else {
                // Tests the combo together with the stored CTR, not the text alone. On refusal the
                // text is blanked, so the solution has to be chosen again.
                if (x.solucao &&
                    !AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBSOLUCAO, e.CTR, QStringLiteral("Solução Técnica do Técnico"))) {
                    CMBSOLUCAO->setTextValue(QString());
                    return falha();
                }
                using F = CampoFinalizacao;
                // Holds all three texts, so the lookups with at() cannot miss; which of them are
                // really compared is decided by x.distintos.
                const std::map<F, QString> texto{{F::Defeito, TXTDEFEITOENCONTRADO->text()},
                                                 {F::Observacao, TXTOBS_CONCLUIR->text()},
                                                 {F::Solucao, CMBSOLUCAO->text()}};
                // the pairs in the order the check compares them, of the fields the page shows
                const std::pair<F, F> pares[] = {
                    {F::Defeito, F::Solucao}, {F::Observacao, F::Solucao}, {F::Observacao, F::Defeito}};
                // Inside this loop a is the first field of the pair and hides the action word of
                // the same name.
                for (const auto& [a, b] : pares) {
                    // A pair counts only when both fields are in x.distintos, and the match is
                    // exact. "FONTE QUEIMADA" as both defect and solution is refused, while a
                    // difference in case or spacing passes. Two empty texts are equal as well, so
                    // they are refused here before the required-field tests below are reached.
                    if (!x.distintos.count(a) || !x.distintos.count(b) || texto.at(a) != texto.at(b)) continue;
                    mensagem(QStringLiteral("Por Favor Informe Corretamente a Descrição do Defeito Encontrado , Não "
                                            "Copie e Cole as Informaçoes"),
                             EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 204"));
                    return falha();
                }
                const long long os = inteiroOuZero(e.NR_OS);
                if (!e.PSE.entregarA(services::VERIFICAR_PEDIDO_PENDENTE_OS, os)) return falha();
                // The checklist is consulted only for orders whose CHK is "S"; for others the
                // second test is not run.
                if (e.CHK == QLatin1String("S") && !services::VERIFICAR_CHECKLIST_OS(os)) return falha();
                // A separate demand from the earlier solution test: that one follows x.solucao and
                // looks at the code too, this one follows x.solucaoObrigatoria and looks at the
                // combo alone.
                if (x.solucaoObrigatoria &&
                    !AVISAR_CAMPO_OBRIGATORIO(*CMBSOLUCAO, QStringLiteral("Solução Técnica do Reparo"))) {
                    SetFocus(CMBSOLUCAO);
                    return falha();
                }
                if (x.observacaoObrigatoria &&
                    !AVISAR_CAMPO_OBRIGATORIO(*TXTOBS_CONCLUIR,
                                              QStringLiteral("Detalhes do Reparo,no Campo Observação"))) {
                    TXTOBS_CONCLUIR->clear();
                    return falha();
                }
            }

            // the ZUZIV customer card
            if (!(e.CS == plataforma::Servico{11}) && e.COBRA == QLatin1String("SIM")) {
                if (CHKCOBRAAUSENTE->Value() == 1) return;
                // The card sits on its own tab, so each refusal opens that tab before moving the
                // focus to a field on it.
                auto mostrarFicha = [this] {
                    TABGERAL->setTabVisible(ABA_FICHA_CLIENTE, true);
                    FRACARTAOCOBRA->setVisible(true);
                    TABGERAL->setTab(ABA_FICHA_CLIENTE);
                };
                if (!AVISAR_CAMPO_OBRIGATORIO(*TXTTEC_MATR, QStringLiteral("Preencher o Numero da Matricula do "
                                                                           "Técnico-Na Ficha de Cliente"))) {
                    mostrarFicha();
                    SetFocus(TXTTEC_MATR);
                    return falha();
                }
                if (!services::AVISAR_DATA_OBRIGATORIA(*MSKCOBRADATA, QStringLiteral("Data da Ficha do Cliente"))) {
                    mostrarFicha();
                    SetFocus(MSKCOBRADATA);
                    return falha();
                }
                // One chosen option of the five is enough; the refusal needs all of them to be
                // off.
                if (!OPTCOBRACONDICIONAL->Value() && !OPTCOBRAOUTROS->Value() && !OPTCOBRAREPARADO->Value() &&
                    !OPTCOBRASDEFEITO->Value() && !OPTCOBRASREPARO->Value()) {
                    mensagem(QStringLiteral("E Obrigatorio Preencher os Campos Uso do Reparador/Fornecedor -Na Ficha "
                                            "de Cliente"),
                             EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 205"));
                    mostrarFicha();
                    return falha();
                }
            }

            // the production order and repair sheet of a repaired unit
            const ResultadoOrdemProducao r = VERIFICAR_ORDEM_PRODUCAO_REPARO(ORDEM_PRODUCAO_DO_ESTADO(e));
            // The label is updated whenever the check returned a value, even if the check itself
            // then refuses the finish.
            if (r.cNOP_ENTRADA) LBLcNOP_ENTRADA->setText(*r.cNOP_ENTRADA);
            if (!r.passa) falha();
            return;
        }

        if (a == QLatin1String("SUPORTE")) {
            if (!AVISAR_CAMPO_OBRIGATORIO(*CMBSUPORTE_TECNICO, QStringLiteral("Tipo de Suporte Técnico Desejado"))) {
                SetFocus(CMBSUPORTE_TECNICO);
                return falha();
            }
            if (!AVISAR_CAMPO_OBRIGATORIO(*TXTSUPORTE_TECNICO, QStringLiteral("Suporte Técnico Desejado"))) {
                SetFocus(TXTSUPORTE_TECNICO);
                return falha();
            }
            return;
        }

        if (a == QLatin1String("INCLUIR_OIP")) {
            if (!AVISAR_CAMPO_OBRIGATORIO(*CMBPRODUTOOIP, QStringLiteral("Informar o Produto OIP"))) {
                SetFocus(CMBPRODUTOOIP);
                return falha();
            }
            if (!AVISAR_CAMPO_OBRIGATORIO(
                    *TXTCTRLINTERNOOIP, QStringLiteral("Informar o Numero de Ctrle Interno Para a Ordem de Serviço"))) {
                SetFocus(TXTCTRLINTERNOOIP);
                return falha();
            }
            // Runs after the required-field test, so an empty number gets the missing-field
            // message and not the one for an invalid number.
            if (!services::VALIDAR_CTRL_INTERNO(TXTCTRLINTERNOOIP->text())) {
                SetFocus(TXTCTRLINTERNOOIP);
                return falha();
            }
            if (!AVISAR_CAMPO_OBRIGATORIO(*CMBACAO, QStringLiteral("A Ação a Ser Realizada"))) {
                SetFocus(CMBACAO);
                return falha();
            }
            // Left until last because it compares the order with the stored product code, which is
            // meaningful only once a product has been chosen.
            if (!VERIFICAR_OIP_DUPLICADA(e.NR_OS, e.CODPRODOIP)) falha();
            return;
        }

        if (a == QLatin1String("ENCERRAR PEDIDO")) {
            // Orders not marked IBM close without the repair sheet check, and G_VER stays empty.
            if (e.IBM != QLatin1String("S")) return;
            const long long produto = inteiroOuZero(PRODUTO_DA_FICHA(e));
            // Each ordered part is checked against the unit's product, and the first refusal ends
            // the loop: if the second of three parts fails, the third is not looked at. A part
            // without a code is checked as 0, and an empty parts list passes.
            for (const LinhaPecasOs& peca : pedido_)
                if (!services::VERIFICAR_FICHA_REPARO(peca.CODPROD.value_or(0), produto)) return falha();
        }
    });
}

}  // namespace service
