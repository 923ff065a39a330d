// The internal mail's checks before a message is sent, and the message shown.

#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmcorreio;

// ---------------------------------------------------------------------------------------------
// Checks and the message shown

void SIS_FRMCORREIO::CONSISTE()
{
    // The checks run in order of recipient, sender, subject and text, and the first failure ends
    // them, so the user meets one refusal at a time, each passing the control to be corrected.
    trap("S-0111-00007", "CONSISTE", [this] {
        // Cleared first, or a refusal left from an earlier attempt would still stop
        // BTENVIAR_Click, which reads G_VER after this call.
        G_VER.clear();
        const QString titulo = u(TITULO_ATENCAO);
        if (CMBDESTINATARIO->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), OK_SOMENTE, {}, CMBDESTINATARIO);
        // CMBDESTINATARIO_Click fills this code, so a name that stands in the combo without that
        // handler having run is not enough to send.
        if (LBLCUS->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), OK_SOMENTE,
                           {}, CMBDESTINATARIO);
        // Two kinds of sender need further data; any other text goes straight on to the subject
        // and message checks.
        const QString tipo = CMBTIPO_REMETENTE->text();
        if (tipo == QStringLiteral("RAZÃO SOCIAL")) {
            if (CMBTIPORAZAO->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"), OK_SOMENTE, {}, CMBTIPORAZAO);
            if (LBLCRS->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), OK_SOMENTE, {},
                               TXTPESQUISA);
        } else if (tipo == QLatin1String("NOVO CONTATO")) {
            if (TXTCONTATO->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), OK_SOMENTE, {}, TXTCONTATO);
            // A masked entry left untouched still holds its mask, so it is compared with the
            // mask's own blank text instead of being tested for emptiness.
            if (MSKTEL->text() == MSKTEL->textoVazio())
                return recusar(QStringLiteral("FAVOR INFORMAR O TELEFONE PARA CONTATO"), OK_SOMENTE, {}, MSKTEL);
        }
        if (TXTASSUNTOPRI->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"), INFORMACAO, titulo, TXTASSUNTOPRI);
        if (TXTASSUNTO->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), INFORMACAO, titulo, TXTASSUNTO);
    });
}

void SIS_FRMCORREIO::MOSTRAR_DADOS()
{
    trap("S-0111-00012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_MSG->text().isEmpty()) return;
        const auto m = BUSCAR_MENSAGEM_CORREIO(LBLNR_MSG->text().toLongLong());
        if (!m) return;  // gone meanwhile: the labels keep what they showed
        LBLcUS_Dest->setText(m->cUS_Dest);
        LBLNOME_DEST->setText(m->NOME_DEST);
        LBLIDtREMT->setText(m->IDtREMT);
        LBLTIPO_REMETENTE->setText(m->TIPO_REMETENTE);
        LBLNOME_REDATOR->setText(m->NOME_REDATOR);
        LBLNOME_EMITENTE->setText(m->NOME_EMITENTE);
        LBLASSUNTO->setText(m->ASSUNTO);
        // The subject fills both the summary label and the entry on the text tab, which LER shows
        // read-only.
        TXTASSUNTOPRI->setText(m->ASSUNTO);
        TXTASSUNTO->setTextValue(m->TEXTO);
        LBLIDcep->setText(m->IDcep);
        TXTNUMERO->setText(m->NUMERO);
        TXTCOMPLEMENTO->setText(m->COMPLEMENTO);
        LBLsMSG->setText(m->sMSG);
        LBLSTATUS_MSG->setText(m->STATUS_MSG);
        LBLFCEMISSAO_CORREIO->setText(m->EMISSAO);
        // Keeps the status as it was read; gravarLeituraOuArquivo later requires the stored
        // message to stand at this same value before it changes anything.
        LBLSPS_MSG->setText(m->SPS.textoBruto());
    });
}

}  // namespace desk
