// The technician bench's field handlers: the kind of order of the search, the situation chosen
// on the finishing page with its solution and return reason, the OIP product and control number,
// the support type and text, the certification box, the call card's shortcuts and the combos that
// take a choice only.

#include "KORVANTE_FRMTECNICO.h"
#include "service/codigos.h"
#include "KORVANTE_FRMTECNICO_comum.h"

#include "bancada_finalizacao.h"
#include "bancada_verificacoes.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using namespace bancada;  // the kinds of order

// Applies the technician's choices on the bench to the controls and to estado_, where CONSISTE
// later reads them. Most handlers follow one path: leave on an empty text, turn the chosen text
// into a code, store the code and call mostrarEstado. The situation handler is the centre: it
// stores STS and SPR, and from them decides which panels, tabs and solution list appear. The
// solution and no-repair combos both write CTR, so the last choice made in either is the one kept.
void KORVANTE_FRMTECNICO::CMBOPSERVICO_Click()
{
    trap("K-0088-00216", "CMBOPSERVIÇO_Click", [this] {
        const QString tipo = CMBOPSERVICO->text();
        // The whole text is compared with the shared constants, so a changed list caption must be
        // changed there too. A text that matches none of the three leaves the form as it is.
        if (tipo == OSE) {
            FRAOS->setTitle(QStringLiteral("OS"));
            LBLSERVICO->setText(QStringLiteral("OSE"));
            LIMPAR_CAMPOS();
            TXTNUMERO->clear();
            SetFocus(TXTNUMERO);
            // If the option is already on, its handler is called directly, so the help text,
            // colour and CTRL are set again in either case. The OSI branch does the same with
            // OPTOS.
            if (OPTCTRLI->Value()) OPTCTRLI_Click();
            else OPTCTRLI->setValue(true);
        } else if (tipo == OSI) {
            FRAOS->setTitle(QStringLiteral("OS-INTERNA"));
            LBLSERVICO->setText(QStringLiteral("OSI"));
            OPTOS->setVisible(true);
            if (OPTOS->Value()) OPTOS_Click();
            else OPTOS->setValue(true);
        } else if (tipo == ATE) {
            // This kind touches neither OPTOS nor OPTCTRLI, so the key kind chosen before stays in
            // force for the number typed next.
            FRAOS->setTitle(QStringLiteral("CHAMADO"));
            LBLSERVICO->setText(QStringLiteral("CHAMADO"));
            TXTNUMERO->clear();
            SetFocus(TXTNUMERO);
        }
    });
}

void KORVANTE_FRMTECNICO::CMBSITUACAO_Click()
{
    trap("K-0088-00214", "CMBSITUACAO_Click", [this] {
        // The refusals further down blank this combo themselves, and an empty text must not be
        // looked up as a situation.
        if (CMBSITUACAO->text().isEmpty()) return;
        // All five panels are hidden first, so each case below only shows its own. Without this,
        // panels of the previous situation would stay on the page beside the new ones.
        for (QWidget* w : std::initializer_list<QWidget*>{FRACONCLUSAOTECNICA, FRADEVSEMCONSERTO, FRAINFORMACAOTEC,
                                                          FRADEFEITOAPRESENTADO, FRANDF})
            w->setVisible(false);
        TABGERAL->setTabVisible(ABA_FIM, true);
        TABGERAL->setTabVisible(ABA_LAUDO, false);
        // Undoes the lock that the no-defect case puts on these two combos; otherwise changing
        // from that situation to another would leave them unusable.
        CMBSOLUCAO->setEnabled(true);
        CMBSITPRODUTO->setEnabled(true);
        EstadoBancada& e = estado_;
        // In this phase the situation is not looked up: STS and SPR are set to 0 and only the
        // information panel is shown, so the conclusion switch below is not reached.
        if (e.SPS == SPS_TESTES_CTRLEPF) {
            e.STS = plataforma::SituacaoServico{0};
            e.SPR = plataforma::Codigo{0};
            mostrarEstado();
            FRAINFORMACAOTEC->setVisible(true);
            return;
        }
        if (const auto s = BUSCAR_SITUACAO_SERVICO(CMBSITUACAO->text(), e.CCSP.texto())) {
            // Both codes must be in the state before the switch, because the conclusion is derived
            // from SPS, STS and SPR together, and the solution lists are filtered by SPR.
            e.STS = plataforma::SituacaoServico::lido(s->STS.texto());
            e.SPR = plataforma::Codigo::lido(s->SPR.texto());
            mostrarEstado();
        } else {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
        }
        const bool ibm = e.IBM == QLatin1String("S");
        using C = ConclusaoBancada;
        switch (CONCLUSAO_DA_SITUACAO(e.SPS, e.STS, e.SPR)) {
        case C::Reparado:
            e.NDF = QStringLiteral("N");
            TABGERAL->setTab(ABA_FIM);
            FRACONCLUSAOTECNICA->setVisible(true);
            FRADEFEITOAPRESENTADO->setVisible(true);
            FRAINF1->setTitle(QStringLiteral("SOLUÇOES COMUNS DO SISTEMA"));
            // Only solutions whose SPR equals that of the situation are offered. With SPR 7, for
            // instance, the combo is loaded from the rows of OSZTR_SOLUCAOTECNICA that carry 7.
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSOLUCAO, QStringLiteral("OSZTR_SOLUCAOTECNICA"),
                                                   QStringLiteral("NOME_CTR"), QStringLiteral("SPR"), e.SPR.texto());
            break;
        // Works on the report tab, not the finishing tab, because CONSISTE asks a no-repair finish
        // for a reason in CMBSEMCONSERTO and a text in TXTLAUDO.
        case C::SemConserto:
            e.NDF = QStringLiteral("N");
            TABGERAL->setTabVisible(ABA_LAUDO, true);
            FRALAUDO->setVisible(true);
            FRALAUDO->setEnabled(true);
            TABGERAL->setTab(ABA_LAUDO);
            FRADEVSEMCONSERTO->setVisible(true);
            CMBSEMCONSERTO->Clear();
            FRAINF1->setTitle(QStringLiteral("MOTIVOS DE DEVOLUÇÃO SEM CONSERTO"));
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSEMCONSERTO, QStringLiteral("OSZTR_SOLUCAOTECNICA"),
                                                   QStringLiteral("NOME_CTR"), QStringLiteral("SPR"), e.SPR.texto());
            break;
        case C::SemDefeitoDevolucao:
            if (!ibm) {
                FRAINF1->setTitle(QStringLiteral("MOTIVOS DE DEVOLUÇÃO SEM DEFEITO"));
            } else {
                mensagem(
                    QStringLiteral("POR MOTIVO DE CONTRATO ,NENHUM EQUIPAMENTO IBM PODE SER DEVOLVIDO SEM DEFEITO "
                                   ",DESDE QUE NÃO SEJA GARANTIA,FAVOR VERIFICAR COM O SEU SUPERVISOR TECNICO"));
                // Refusing means emptying both the text and STS. The finish check in CONSISTE
                // tests the two together, so a code left behind would not match what the page
                // shows.
                CMBSITUACAO->setTextValue(QString());
                e.STS = {};
            }
            break;
        case C::Teste:
            e.NDF = QStringLiteral("N");
            if (!ibm) {
                FRAINF1->setTitle(QStringLiteral("TESTE"));
            } else {
                mensagem(
                    QStringLiteral("POR MOTIVO DE CONTRATO ,NENHUM EQUIPAMENTO IBM PODE SER DEVOLVIDO COMO TESTE "
                                   ",FAVOR VERIFICAR COM O SEU SUPERVISOR TECNICO"));
                CMBSITUACAO->setTextValue(QString());
                e.STS = {};
            }
            break;
        case C::Garantia:
            e.NDF = QStringLiteral("N");
            FRACONCLUSAOTECNICA->setVisible(true);
            FRAINF1->setTitle(QStringLiteral("GARANTIA"));
            CMBSITPRODUTO->setTextValue(QStringLiteral("UNIDADE ESTA PRONTA"));
            break;
        case C::SemDefeito:
            // The only conclusion that marks NDF with "S". The solution is fixed as well: text and
            // CTR are written directly, without a lookup, and both combos are then locked so the
            // text cannot drift from the stored code.
            e.NDF = QStringLiteral("S");
            FRACONCLUSAOTECNICA->setVisible(true);
            FRANDF->setVisible(true);
            FRAINF1->setTitle(QStringLiteral("SEM DEFEITO"));
            CMBSOLUCAO->setTextValue(QStringLiteral("TESTES OK"));
            CMBSITPRODUTO->setTextValue(QStringLiteral("UNIDADE ESTA PRONTA"));
            e.CTR = CTR_SEM_DEFEITO.texto();
            CMBSOLUCAO->setEnabled(false);
            CMBSITPRODUTO->setEnabled(false);
            break;
        // Both conclusions need only the information panel and leave NDF and CTR untouched.
        case C::TestesCtrlepf:
        case C::Outra:
            FRAINFORMACAOTEC->setVisible(true);
            break;
        }
        // the no-defect mark and the solution of the situation chosen, or the situation refused
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::CMBSOLUCAO_Click()
{
    trap("K-0088-00215", "CMBSOLUCAO_Click", [this] {
        if (CMBSOLUCAO->text().isEmpty()) return;
        // The lookup goes from the name in NOME_CTR to the code in CTR, and the number is kept as
        // text because the state holds CTR as a string.
        estado_.CTR = QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBSOLUCAO, QStringLiteral("OSZTR_SOLUCAOTECNICA"), QStringLiteral("NOME_CTR"), QStringLiteral("CTR")));
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::CMBSEMCONSERTO_Click()
{
    trap("K-0088-00213", "CMBSEMCONSERTO_Click", [this] {
        if (CMBSEMCONSERTO->text().isEmpty()) return;
        // Stored in the same field as a repair solution, since the reasons come from the same
        // table.
        estado_.CTR =
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSEMCONSERTO, QStringLiteral("OSZTR_SOLUCAOTECNICA"),
                                                          QStringLiteral("NOME_CTR"), QStringLiteral("CTR")));
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::CMBSOLUCAO_KeyPress(int& KeyAscii)
{
    // Setting the key to 0 discards the typed character, so the text stays one of the listed
    // names, which the lookup by name depends on.
    trap("K-0088-00212", "CMBSOLUCAO_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMTECNICO::CMBSITPRODUTO_KeyPress(int& KeyAscii)
{
    trap("K-0088-00211", "CMBSITPRODUTO_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMTECNICO::CMBPRODUTOOIP_KeyPress(int& KeyAscii)
{
    trap("K-0088-00210", "CMBPRODUTOOIP_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMTECNICO::CMBPRODUTOOIP_Click()
{
    trap("K-0088-00209", "CMBPRODUTOOIP_Click", [this] {
        if (CMBPRODUTOOIP->text().isEmpty()) return;
        const std::optional<ProdutoOip> p = BUSCAR_PRODUTO_OIP(CMBPRODUTOOIP->text());
        if (!p) {
            mensagem(
                QStringLiteral(" NOME DO PRODUTO NÃO LOCALIZADO - VERIFIQUE SE NÃO SELECIONOU UM PARTN "
                               "ESPECIFICO,SELECIONE PARTN =TODOS E TENTE NOVAMENTE"));
            return;
        }
        // A product row with a null code is stored as "0", not as an empty text. CONSISTE later
        // passes this value to the duplicate check for a new OIP order.
        estado_.CODPRODOIP = p->CODPROD.ehNulo() ? QStringLiteral("0") : p->CODPROD.texto();
        mostrarEstado();
        LBLPARTNUMBEROIP->setText(p->PN_CLIENTE.texto());
    });
}

void KORVANTE_FRMTECNICO::TXTCTRLINTERNOOIP_LostFocus()
{
    trap("K-0088-00342", "TXTCTRLINTERNOOIP_LostFocus", [this] {
        // The number is put into its masked form when the field loses the focus, and CONSISTE
        // reads the field's text again when it validates the number.
        TXTCTRLINTERNOOIP->setText(texto::formatarTexto(TXTCTRLINTERNOOIP->text(), QStringLiteral("P000000")));
    });
}

void KORVANTE_FRMTECNICO::CMBSUPORTE_TECNICO_Click()
{
    trap("K-0088-00208", "CMBSUPORTE_TECNICO_Click", [this] {
        if (CMBSUPORTE_TECNICO->text().isEmpty()) return;
        // Keeps the code of the support type, while CONSISTE checks the combo itself and the free
        // text.
        estado_.IDtSupTec = QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBSUPORTE_TECNICO, QStringLiteral("os_stec_suporte_tecnico_idTipo"),
                                          QStringLiteral("SUPORTE_TECNICO"), QStringLiteral("IDtSupTec")));
        mostrarEstado();
    });
}

void KORVANTE_FRMTECNICO::TXTSUPORTE_TECNICO_Change()
{
    trap("K-0088-00343", "TXTSUPORTE_Change", [this] { BtSalvar->setVisible(true); });
}

void KORVANTE_FRMTECNICO::Check1_Click()
{
    trap("K-0088-00341", "Check1_Click", [this] { BTINICIAR->setVisible(true); });
}

void KORVANTE_FRMTECNICO::LBLMCOBRATECMATR_Click()
{
    // Puts a fixed word in the field for a registration that cannot be read, so the customer card
    // check in CONSISTE finds it filled.
    trap("K-0088-00344", "LBLMCOBRATECMATR_Click", [this] { TXTTEC_MATR->setText(QStringLiteral("ILEGIVEL")); });
}

void KORVANTE_FRMTECNICO::LBLMDATACOBRA_Click()
{
    // Takes the date from the shared G_DATA_HOJE and does not read the clock here.
    trap("K-0088-00345", "LBLMDATACOBRA_Click", [this] { MSKCOBRADATA->setTextValue(G_DATA_HOJE); });
}

}  // namespace service
