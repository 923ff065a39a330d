// The budget bench's search (the search kinds, the key filter of the number field, Enter and the
// work-list click), its one check by action word, and the handlers of its fields: the hour box,
// the technician's position, the solution and the divergence.

#include "KORVANTE_FRMORCA_TECNICO.h"
#include "service/codigos.h"
#include "service/orders/busca_os.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/combos.h"
#include "services/datas.h"
#include "services/estoque_os.h"
#include "services/portao_os.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

using plataforma::regras::inteiroOuZero;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Search

void KORVANTE_FRMORCA_TECNICO::OPTOS_Click()
{
    // Besides clearing the number box, choosing a kind rewrites LBLMOSTRAOS, and CONSISTE hands
    // that caption to the order gate as the search kind, so this click changes what the next Enter
    // looks for.
    trap("K-0544-00026", "OPTOS_Click", [this] { escolherBusca(ModoNumero::OS); });
}

void KORVANTE_FRMORCA_TECNICO::OPTCTRLI_Click()
{
    trap("K-0544-00025", "OPTCTRLI_Click", [this] { escolherBusca(ModoNumero::CTRLI); });
}

void KORVANTE_FRMORCA_TECNICO::OPTSERIE_Click()
{
    trap("K-0544-00024", "OPTSERIE_Click", [this] { escolherBusca(ModoNumero::SERIE); });
}

void KORVANTE_FRMORCA_TECNICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference because the key filter works on the caller's key itself; a
    // copy would let a refused key reach the box.
    trap("K-0544-00023", "TXTNUMERO_KeyPress", [this, &KeyAscii] { teclaDoNumero(KeyAscii); });
}

void KORVANTE_FRMORCA_TECNICO::GRIDDADOS_Click()
{
    // A click on the heading row, or on a row with no record behind it, does nothing; a click on a
    // listed order puts its number in LBLOS and moves the screen to SEL.
    trap("K-0544-00018", "GRIDDADOS_Click", [this] { escolherDaLista(); });
}

void KORVANTE_FRMORCA_TECNICO::MSKHRT_Change()
{
    // An hour is incomplete while it is being typed, so nothing is judged here; MSKHRT_LostFocus
    // checks it once the field is left.
    trap("K-0544-00020", "MSKHRT_Change", [] {});
}

void KORVANTE_FRMORCA_TECNICO::MSKHRT_LostFocus()
{
    trap("K-0544-00021", "MSKHRT_LostFocus", [this] {
        if (services::VALIDAR_HORA_MINUTO(MSKHRT->text())) return;
        mensagem(QStringLiteral("POR FAVOR INFORME A HORA TECNICA CORRETAMENTE"));
        // Setting the mask again drops the rejected entry, the same reset MOSTRAR_DADOS makes
        // before it loads an order's hour.
        MSKHRT->setMaskValue(MSKHRT->Mask());
    });
}

// ---------------------------------------------------------------------------------------------
// The check

void KORVANTE_FRMORCA_TECNICO::CONSISTE()
{
    // The answer goes out through the global G_VER: empty means passed, "VER" means refused, and
    // callers test it right after the call. It is cleared first so that an earlier refusal cannot
    // block this step. An action word without a branch below, such as RETIRAR, passes with no
    // field examined.
    trap("K-0544-00007", "CONSISTE", [this] {
        G_VER.clear();
        // This marks the refusal but does not leave the check; the else-if chains below are what
        // limit the user to one message at a time, for the first field that fails.
        auto falha = [](const char* texto) {
            mensagem(QString::fromUtf8(texto));
            G_VER = QStringLiteral("VER");
        };
        const QString a = acao();

        if (a == QLatin1String("SEL")) {
            // Emptied before the gate runs, so the number of the order shown before does not stand
            // while another is being looked up.
            LBLOS->clear();
            QString numero = TXTNUMERO->text();
            const long long os =
                services::VALIDAR_OS_PROCESSO(inteiroOuZero(LBLPSE->text()), LBLMOSTRAOS->text(), numero);
            LBLOS->setText(QString::number(os));
            // Zero is the gate's answer for no order. LBLOS then holds the text "0" and not an
            // empty one, so callers must go by G_VER and not by an empty label.
            if (os == 0) G_VER = QStringLiteral("VER");
            return;
        }

        if (a == QLatin1String("ORCATEC")) {
            if (TXTDEFEITO->text().isEmpty()) {
                falha("POR FAVOR INFORME O DEFEITO DETECTADO PELO TECNICO");
                setTabIndex(TXTDEFEITO, 0);
            } else if (CMBPOSICAO_ORCA->text().isEmpty()) {
                falha("POR FAVOR INFORME A POSIÇÃO DO ORÇAMENTO DO TECNICO");
                CMBPOSICAO_ORCA->setTextValue(QString());
            } else if (plataforma::Codigo::lido(LBLpOTec->text()) != POTEC_SEM_REPARO &&
                       MSKHRT->text() == MSKHRT->textoVazio()) {
                // A position of return without repair needs no hour, so the test is skipped for
                // it. The comparison is with textoVazio() because an unfilled masked box still
                // holds its mask characters and would not test as empty.
                falha("POR FAVOR INFORME A HORA TECNICA DO TECNICO");
                setTabIndex(MSKHRT, 0);
            } else if (TXTDETALHE_TECNICO->text().isEmpty()) {
                falha("POR FAVOR INFORME OS DETALHES D0 SERVIÇO  TECNICO");
                setTabIndex(TXTDETALHE_TECNICO, 0);
            } else if (TXTDESCRICAO_SERVTEC->text().isEmpty()) {
                falha("POR FAVOR INFORME A DESCRIÇÃO DO SERVIÇO DO TECNICO");
                setTabIndex(TXTDESCRICAO_SERVTEC, 0);
            }
            return;
        }

        if (a == QLatin1String("FINALIZAR")) {
            const QString solucao = CMBSOLUCAO->text();
            // Both the text and its code are required: LBLCTR is filled by CMBSOLUCAO_Click when
            // an entry is picked, so a text without a looked-up code is refused as well.
            if (solucao.isEmpty() || LBLCTR->text().isEmpty()) {
                falha("POR FAVOR INFORME A SOLUÇÃO TECNICA DO TECNICO");
                CMBSOLUCAO->setTextValue(QString());
            } else if (TXTDEFEITOENCONTRADO->text() == solucao) {
                falha(
                    "POR FAVOR INFORME CORRETAMENTE A DESCRIÇÃO DO DEFEITO ENCONTRADO , NÃO COPIE E COLE DA SOLUÇÃO "
                    "TECNICA");
            } else if (TXTOBS_CONCLUIR->text() == solucao) {
                falha("POR FAVOR INFORME CORRETAMENTE A CONCLUSÃO DO SERVIÇO, NÃO COPIE E COLE DA SOLUÇÃO TECNICA");
            } else if (TXTOBS_CONCLUIR->text() == TXTDEFEITOENCONTRADO->text()) {
                // Two blank boxes are equal too, so leaving both the defect found and the
                // conclusion empty is refused here. The two comparisons above cannot catch that
                // case, since the solution is known to be filled by then.
                falha(
                    "POR FAVOR INFORME CORRETAMENTE A DESCRIÇÃO DO DEFEITO ENCONTRADO E A CONCLUSÃO DO SERVIÇO  , NÃO "
                    "COPIE E COLE UMA INFORMAÇÃO DA OUTRA");
            } else if (!services::VERIFICAR_PEDIDO_PENDENTE_OS(inteiroOuZero(LBLPSE->text()),
                                                               inteiroOuZero(LBLOS->text()))) {
                // The pending-order test comes last, so it runs once the texts have passed; this
                // branch marks the refusal without a message of its own.
                G_VER = QStringLiteral("VER");
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Fields

void KORVANTE_FRMORCA_TECNICO::CMBPOSICAO_ORCA_Click()
{
    trap("K-0544-00040", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        if (CMBPOSICAO_ORCA->text().isEmpty()) return;
        // The rest of the screen decides by the code and not by the text: CONSISTE, the save and
        // the next-status rule read LBLpOTec, so it must be renewed at each pick.
        LBLpOTec->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBPOSICAO_ORCA, QStringLiteral("os_orca_ptec"), QStringLiteral("POSICAO_ORCA"), QStringLiteral("pOTec"))));
        // the technical report's page is there, but only a unit returned without repair opens it
        TABGERAL->setTabVisible(ABA_LAUDO, true);
        // Closed first for every position, so changing from a return without repair to another
        // position shuts the report again.
        TABGERAL->setTabEnabled(ABA_LAUDO, false);
        FRALAUDO->setVisible(false);
        if (plataforma::Codigo::lido(LBLpOTec->text()) == POTEC_SEM_REPARO) {
            // Set before the combo is loaded, because the label is the filter value for the list
            // of reasons.
            LBLSPR->setText(SPR_SEM_CONSERTO.texto());
            CMBSEMCONSERTO->Clear();
            FRAINF1->setTitle(QStringLiteral("MOTIVOS DE DEVOLUÇÃO SEM CONSERTO"));
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSEMCONSERTO, QStringLiteral("OSZTR_SOLUCAOTECNICA"),
                                                   QStringLiteral("NOME_CTR"), QStringLiteral("SPR"), *LBLSPR);
            TABGERAL->setTabEnabled(ABA_LAUDO, true);
            FRALAUDO->setVisible(true);
        }
        BtSalvar->setVisible(true);
    });
}

void KORVANTE_FRMORCA_TECNICO::CMBPOSICAO_ORCA_KeyPress(int& KeyAscii)
{
    // the position is chosen from its list, so its code always goes with its name
    trap("K-0544-00060", "CMBPOSICAO_ORCA_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMORCA_TECNICO::CMBSOLUCAO_Click()
{
    trap("K-0544-00047", "CMBSOLUCAO_Click", [this] {
        if (CMBSOLUCAO->text().isEmpty()) return;
        // Emptying the box leaves the last code in LBLCTR, since the handler returns above; that
        // is why CONSISTE's test of the text is needed beside the one of the code.
        LBLCTR->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBSOLUCAO, QStringLiteral("OSZTR_SOLUCAOTECNICA"), QStringLiteral("NOME_CTR"), QStringLiteral("CTR"))));
    });
}

// The two lists take no typed text (they are pick-only): a typed key reaches the list, which
// chooses the entry it begins, so it is never typed into the box nor dropped without a sign.
void KORVANTE_FRMORCA_TECNICO::CMBSOLUCAO_KeyPress(int& KeyAscii)
{
    // The cast merely marks the parameter as used; the key goes on unchanged, unlike in
    // CMBPOSICAO_ORCA_KeyPress, which zeroes it.
    trap("K-0544-00049", "CMBSOLUCAO_KeyPress", [&KeyAscii] { static_cast<void>(KeyAscii); });
}

void KORVANTE_FRMORCA_TECNICO::CMBSITPRODUTO_KeyPress(int& KeyAscii)
{
    trap("K-0544-00048", "CMBSITPRODUTO_KeyPress", [&KeyAscii] { static_cast<void>(KeyAscii); });
}

void KORVANTE_FRMORCA_TECNICO::mostrarDivergencia()
{
    // whichever option was clicked, the note follows the divergent one, and starts empty
    TXTDIVERGENCIA->setVisible(OPTDIV->Value());
    if (!OPTDIV->Value()) return;
    // Reached for the divergent option alone. Choosing the other one hides the note with its text
    // still inside, and the text goes when OPTDIV is clicked again.
    TXTDIVERGENCIA->clear();
    SetFocus(TXTDIVERGENCIA);
}

void KORVANTE_FRMORCA_TECNICO::OPTDIV_Click()
{
    trap("K-0544-00042", "OPTDIV_Click ", [this] { mostrarDivergencia(); });
}

void KORVANTE_FRMORCA_TECNICO::OPTOK_Click()
{
    trap("K-0544-00043", "OPTOK_Click ", [this] { mostrarDivergencia(); });
}

}  // namespace service
