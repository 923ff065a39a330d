/*
 * Asks for a second person's login in a modal dialog and turns the outcome into a bool.
 * PEDIR_AUTORIZACAO and the dialog talk through two globals: the level goes in by
 * G_NIVEL_AUTORIZACAO, the answer comes back in G_AUTORIZADO. The answer starts as "N" and only a
 * fully accepted confirm changes it to "S", so every other way out counts as a refusal.
 */
#include "SIS_FRMAUTORIZACAO.h"

#include "autorizacao.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma::ui;

namespace dialogs {

bool PEDIR_AUTORIZACAO(const QString& NIVEL)
{
    // Set before INICIAR_TELA, which picks the dialog's caption from this level.
    G_NIVEL_AUTORIZACAO = NIVEL;
    G_AUTORIZADO = QStringLiteral("N");
    Form& dialogo = Registro::telaPorNome(G_FORM_AUTORIZACAO);
    dialogo.INICIAR_TELA();
    dialogo.Show(true);
    // every request starts from an empty dialog
    if (Registro::carregada(&dialogo)) dialogo.Unload();
    // The answer is held in a global, so it can still be read after the dialog has been unloaded.
    return G_AUTORIZADO == QLatin1String("S");
}

SIS_FRMAUTORIZACAO::SIS_FRMAUTORIZACAO() : Form(QStringLiteral("SIS_FRMAUTORIZACAO"))
{
    setWindowTitle(QStringLiteral("AUTORIZAÇÃO"));
    setFixedSize(px(5400), px(2700));
    LBLNIVEL = criar<Rotulo>("LBLNIVEL", 120, 120, 5100, 285);
    criar<Rotulo>("LBLMUSUARIO", 120, 600, 1200, 285)->setText(QStringLiteral("USUARIO"));
    TXTUSUARIO = criar<CaixaTexto>("TXTUSUARIO", 1440, 570, 3600, 315);
    criar<Rotulo>("LBLMSENHA", 120, 1080, 1200, 285)->setText(QStringLiteral("SENHA"));
    TXTSENHA = criar<CaixaTexto>("TXTSENHA", 1440, 1050, 3600, 315);
    TXTSENHA->setEchoMode(QLineEdit::Password);
    BTCONFIRMAR = criar<Botao>("BTCONFIRMAR", 1440, 1800, 1700, 500);
    BTCONFIRMAR->setText(QStringLiteral("Confirmar"));
    BTCANCELAR = criar<Botao>("BTCANCELAR", 3300, 1800, 1700, 500);
    BTCANCELAR->setText(QStringLiteral("Cancelar"));
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
}

void SIS_FRMAUTORIZACAO::Form_Load()
{
    trap("S-0934-00000", "Form_Load", [this] { INICIAR_TELA(); });
}

void SIS_FRMAUTORIZACAO::INICIAR_TELA()
{
    trap("S-0934-00003", "INICIAR_TELA", [this] {
        G_AUTORIZADO = QStringLiteral("N");
        // Only the exact text "SUPERVISOR" gets the longer caption; any other level shows the
        // plain one.
        LBLNIVEL->setText(G_NIVEL_AUTORIZACAO == QLatin1String("SUPERVISOR")
                              ? QStringLiteral("AUTORIZAÇÃO DO SUPERVISOR TECNICO")
                              : QStringLiteral("AUTORIZAÇÃO"));
        TXTUSUARIO->clear();
        TXTSENHA->clear();
        SetFocus(TXTUSUARIO);
    });
}

void SIS_FRMAUTORIZACAO::BTCONFIRMAR_Click()
{
    trap("S-0934-00001", "BTCONFIRMAR_Click", [this] {
        G_AUTORIZADO = QStringLiteral("N");
        QString senha = TXTSENHA->text();
        // the login's own check: the account, its password and the right to the session's module;
        // then a supervisor other than the user logged in, whatever level the step named
        const long long cus =
            core::VALIDAR_LOGIN_USUARIO(TXTUSUARIO->text(), senha, static_cast<int>(core::SESSAO().cms()), {});
        QString recusa;
        // A cus of 0 means the login itself failed, so recusa stays empty and no message is shown
        // from here. For a valid account, an empty recusa means accepted.
        if (cus != 0) recusa = core::RECUSA_AUTORIZACAO(cus, core::SESSAO().cus());
        if (cus == 0 || !recusa.isEmpty()) {
            if (!recusa.isEmpty()) mensagem(recusa);
            // The user name stays, so another attempt needs only the password retyped.
            TXTSENHA->clear();
            SetFocus(TXTSENHA);
            return;
        }
        // Must precede Unload, because PEDIR_AUTORIZACAO reads it as soon as the dialog closes.
        G_AUTORIZADO = QStringLiteral("S");
        Unload();
    });
}

void SIS_FRMAUTORIZACAO::BTCANCELAR_Click()
{
    trap("S-0934-00002", "BTCANCELAR_Click", [this] {
        G_AUTORIZADO = QStringLiteral("N");
        Unload();
    });
}

}  // namespace dialogs
