/*
 * Walks the user through two frames that share one place on the window, with the stage kept as
 * text in LBLPROCESSO and the user's code in LBLCUS. Form_Load sets the stage and INICIAR_TELA
 * clears, identifies and shows step 1; BTOK_Click checks the current credentials, remembers the
 * verified pair and swaps to step 2. BTATUALIZAR_Click then asks CONSISTE, whose verdict comes
 * back through the global G_VER, and makes both writes inside one unit of work. The save depends
 * on what step 1 left in LBLCUS, usuarioVerificado_ and acessoVerificado_, so step 2 has no
 * meaning without it. The handlers run their bodies inside trap, each under its own code and
 * procedure name.
 */
#include "SIS_FRMATUALIZA_SENHA.h"

#include "codigos.h"

#include "acesso.h"
#include "alteracao_acesso.h"
#include "auxiliar.h"
#include "caixa_senha.h"
#include "conexao.h"
#include "consultas.h"

#include "platform/globais.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

using auxiliar::numeroDoTexto;

namespace {

constexpr int PROCESSO = ALTERACAO_ACESSO_SENHA;  // 2033, also the module number of the check
const QString TITULO_AVISO = QStringLiteral("ATENÇÂO");
const QString DICA_BOTOES = QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO");

}  // namespace

// Creates every control once, for both steps, and only then connects the handlers, since the
// handlers use controls of both steps. Controls created with a frame as last argument are placed
// relative to that frame; the others sit on the form itself.
SIS_FRMATUALIZA_SENHA::SIS_FRMATUALIZA_SENHA() : Form("SIS_FRMATUALIZA_SENHA")
{
    setWindowTitle("CADASTRO DE SENHA -MERIDANO 18");
    setFixedSize(px(12000), px(9000));

    // A caption label.
    auto legenda = [this](const char* nome, const char* texto, int esquerda, int topo, int largura, QWidget* pai) {
        // The caption height is fixed at 285 here, so callers give only position and width. The
        // label is returned because a few captions are also kept in members; most calls ignore it.
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };

    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 120, 11760, 1200);
    FRAOPCAO->setTitle("SELECIONE");
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 240, 300, 11280, 285, FRAOPCAO);
    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 240, 720, 5400, 285, FRAOPCAO);
    LBLSEL = criar<Rotulo>("LBLSEL", 5760, 720, 5400, 285, FRAOPCAO);

    // step 1
    FRASENHATUAL = criar<Moldura>("FRASENHATUAL", 120, 1440, 11760, 4800);
    legenda("LBLMSEGURANCA", "SEGURANÇA DO SISTEMA MERIDANO", 240, 300, 11280, FRASENHATUAL);
    auto* aviso = criar<Rotulo>("LBLMAVISO", 240, 660, 11280, 1080, FRASENHATUAL);
    aviso->setWordWrap(true);
    aviso->setText(
        "POR QUESTOES DE SEGURANÇA O MERIDANO SOLICITA A ALTERAÇÃO DE SENHA DENTRO DE UM DETERMINADO PERIODO "
        "DE USO,PORTANTO INFORME A NOVA SENHA ,SE NÃO DESEJAR EFETUAR ESTE PROCESSO AGORA AO SAIR DESTA TELA "
        "VOCE PODE TER SEU ACESSO BLOQUEADO PELO SISTEMA");
    legenda("LBLMINFORME", "INFORME A SUA SENHA ATUAL", 240, 1920, 6000, FRASENHATUAL);
    LBLMUSUARIO = legenda("LBLMUSUARIO", "USUARIO", 240, 2460, 1440, FRASENHATUAL);
    TXTUSUARIO = criar<CaixaTexto>("TXTUSUARIO", 1800, 2420, 3000, 360, FRASENHATUAL);
    LBLMSENHA = legenda("LBLMSENHA", "SENHA", 240, 2980, 1440, FRASENHATUAL);
    TXTSENHA = criar<CaixaTexto>("TXTSENHA", 1800, 2940, 3000, 360, FRASENHATUAL);
    comoSenha(TXTSENHA);
    BTOK = criar<Botao>("BTOK", 1800, 3600, 1440, 480, FRASENHATUAL);
    BTOK->setText("OK");
    BTCANCEL = criar<Botao>("BTCANCEL", 3360, 3600, 1440, 480, FRASENHATUAL);
    BTCANCEL->setText("Cancelar");
    BTCANCEL->setToolTip(DICA_BOTOES);

    // step 2
    FRASENHA = criar<Moldura>("FRASENHA", 120, 1440, 11760, 4800);
    FRASENHA->setTitle("CADASTRO DE SENHA:");
    legenda("LBLMNOME_USUARIO", "NOME DO USUARIO", 240, 420, 1800, FRASENHA);
    LBLNOME_USUARIO = criar<Rotulo>("LBLNOME_USUARIO", 2160, 420, 7200, 285, FRASENHA);
    legenda("LBLMUSUARIO_NOVO", "USUARIO", 240, 1020, 1800, FRASENHA);
    TXTUSUARIO_NOVO = criar<CaixaTexto>("TXTUSUARIO_NOVO", 2160, 980, 3000, 360, FRASENHA);
    // Keeps the login name within the 20 characters announced by the caption beside it.
    TXTUSUARIO_NOVO->setMaxLength(20);
    legenda("LBLMMINIMO_USUARIO", "MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES", 5280, 1020, 6240, FRASENHA);
    legenda("LBLMSENHA_NOVA", " SENHA  ", 240, 1560, 1800, FRASENHA);
    TXTSENHA_NOVA = criar<CaixaTexto>("TXTSENHA_NOVA", 2160, 1520, 3000, 360, FRASENHA);
    comoSenha(TXTSENHA_NOVA);
    legenda("LBLMMINIMO_SENHA", "MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES", 5280, 1560, 6240, FRASENHA);
    legenda("LBLMCONFIRMA", "CONFIRME", 240, 2100, 1800, FRASENHA);
    TXTCONFIRMA = criar<CaixaTexto>("TXTCONFIRMA", 2160, 2060, 3000, 360, FRASENHA);
    comoSenha(TXTCONFIRMA);
    BTATUALIZAR = criar<Botao>("BTATUALIZAR", 2160, 2760, 1440, 480, FRASENHA);
    BTATUALIZAR->setText("Atualizar");
    BTCANCELAR = criar<Botao>("BTCANCELAR", 3720, 2760, 1440, 480, FRASENHA);
    BTCANCELAR->setText("Cancelar");
    BTCANCELAR->setToolTip(DICA_BOTOES);
    FRASENHA->hide();

    BtSair = criar<Botao>("BtSair", 10200, 7800, 1560, 600);
    BtSair->setText("&Sair");

    // These hidden labels are the form's working state, held as text. CONSISTE and the save
    // methods read LBLPSE and LBLCUS back through numeroDoTexto, so whatever is written there has
    // to be a plain number.
    LBLCMS = criarOculto<Rotulo>("LBLCMS");
    LBLCFS = criarOculto<Rotulo>("LBLCFS");
    LBLPRC = criarOculto<Rotulo>("LBLPRC");
    LBLPSE = criarOculto<Rotulo>("LBLPSE");
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO");
    LBLPROCESSO = criarOculto<Rotulo>("LBLPROCESSO");
    LBLCUS = criarOculto<Rotulo>("LBLCUS");
    LBLSPS_NEW = criarOculto<Rotulo>("LBLSPS_NEW");

    BTOK->Click = [this] { BTOK_Click(); };
    BTCANCEL->Click = [this] { BTCancel_Click(); };
    BTATUALIZAR->Click = [this] { BTATUALIZAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    // The key handlers receive the key code by reference: setting it to 0 inside them drops the
    // key before the box gets it.
    TXTUSUARIO->KeyPress = [this](int& k) { TXTUSUARIO_KeyPress(k); };
    TXTSENHA->KeyPress = [this](int& k) { TXTSENHA_KeyPress(k); };
    TXTUSUARIO_NOVO->KeyPress = [this](int& k) { TXTUSUARIO_NOVO_KeyPress(k); };
    TXTSENHA_NOVA->KeyPress = [this](int& k) { TXTSENHA_NOVA_KeyPress(k); };
    TXTCONFIRMA->KeyPress = [this](int& k) { TXTCONFIRMA_KeyPress(k); };
}

void SIS_FRMATUALIZA_SENHA::Form_Load()
{
    trap("S-0482-00000", "Form_Load", [this] {
        move(0, 0);
        setFixedSize(px(12000), px(9000));
        G_OCIOSO = "NAO";
        // Keeps the context this screen was opened with apart from G_CONTEXTO, which other screens
        // may overwrite.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        G_FORM_ATUAL = "CADASTRO SENHA";
        LBLFORMULARIO->setText("CADASTRO SENHA");
        // Must be set before INICIAR_TELA: both it and MOSTRAR_OBJETOS test for this text. With
        // another text the fields would keep their old content and every frame would stay hidden.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMATUALIZA_SENHA::Form_Unload(int& Cancel)
{
    // Every way out of this screen ends the program, the close box too: opened from the forms
    // launcher the user's session row is closed already, so there is no session to go back to.
    (void)Cancel;
    BtSair_Click();
}

// Clearing and identification happen only at the INICIAR stage, while the visibility of the frames
// is recomputed on every call.
void SIS_FRMATUALIZA_SENHA::INICIAR_TELA()
{
    trap("S-0482-00004", "INICIAR_TELA", [this] {
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        MOSTRAR_OBJETOS();
    });
}

void SIS_FRMATUALIZA_SENHA::IDENTIFICAR_FORMULARIO()
{
    trap("S-0482-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_ATUALIZA_SENHA.texto());
        LBLSELECAO->setText(BUSCAR_PROCEDIMENTO_POR_FORMULARIO(482));
        // Needs LBLSELECAO filled by the line before, because the code is looked up from that
        // label's text.
        LBLPRC->setText(QString::number(BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLPSE->setText(QString::number(PROCESSO));
        LBLSEL->setText(BUSCAR_SELECAO_POR_PSE(PROCESSO));
    });
}

// Empties both what was typed and what was verified. The user code, the verified name and the
// verified password go together, so a restarted screen has to pass step 1 again before there is an
// account to save to.
void SIS_FRMATUALIZA_SENHA::LIMPAR_CAMPOS()
{
    trap("S-0482-00006", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* t : {TXTUSUARIO, TXTSENHA, TXTUSUARIO_NOVO, TXTSENHA_NOVA, TXTCONFIRMA}) t->setText("");
        LBLCUS->setText("");
        LBLNOME_USUARIO->setText("");
        usuarioVerificado_.clear();
        acessoVerificado_.clear();
    });
}

// Hides everything first and then shows what the stage asks for. It knows only the INICIAR stage:
// step 2 is shown by BTOK_Click, which leaves LBLPROCESSO unchanged, so calling this method during
// step 2 would take the user back to step 1.
void SIS_FRMATUALIZA_SENHA::MOSTRAR_OBJETOS()
{
    trap("S-0482-00005", "MOSTRAR_OBJETOS", [this] {
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        FRASENHA->hide();
        FRASENHATUAL->hide();
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRASENHATUAL->show();
            LBLAJUDA->show();
            LBLAJUDA->setText("INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA");
            // Tab order follows the order of filling in: name, password, OK.
            setTabOrder(TXTUSUARIO, TXTSENHA);
            setTabOrder(TXTSENHA, BTOK);
            SetFocus(TXTUSUARIO);
        }
    });
}

// Step 1. Empty boxes are refused before the database is asked; on success the account is
// remembered and the frames are swapped.
void SIS_FRMATUALIZA_SENHA::BTOK_Click()
{
    trap("S-0482-00014", "BTOK_Click", [this] {
        if (TXTUSUARIO->text().isEmpty()) {
            mensagem("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA MERIDANO");
            return;
        }
        if (TXTSENHA->text().isEmpty()) {
            mensagem("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA MERIDANO");
            return;
        }
        // Module 2033 has no permission column: the active account with this name and password
        // is all the check asks for.
        LBLCMS->setText(QString::number(PROCESSO));
        // A local copy, because VALIDAR_LOGIN_USUARIO takes the password by non-const reference
        // and needs a variable to refer to.
        QString senha = TXTSENHA->text();
        const long long cus = VALIDAR_LOGIN_USUARIO(TXTUSUARIO->text(), senha, PROCESSO, "ATUALIZAÇÃO SE SENHA");
        LBLCUS->setText(QString::number(cus));
        // Zero means refused, and VALIDAR_LOGIN_USUARIO has already shown the reason. Only the
        // password is cleared, so the user can retry without typing the name again.
        if (cus == 0) {
            TXTSENHA->setText("");
            SetFocus(TXTSENHA);
            return;
        }
        // Kept now because TXTUSUARIO_NOVO may later hold a different name, and the save still has
        // to find the row under the old one.
        usuarioVerificado_ = TXTUSUARIO->text();
        // Scrambled with the same function VALIDAR_LOGIN_USUARIO applies before comparing with the
        // ACESSO column, so that the save can identify the row by it.
        acessoVerificado_ = EMBARALHAR_SENHA(senha);
        G_CUS = QString::number(cus);
        LBLNOME_USUARIO->setText(BUSCAR_TEXTO_POR_CODIGO(LBLCUS, "SIS_SRS_USUARIO", "CUS", "NOME"));
        // Proposes the current name, so a user who wants only a new password leaves this box alone
        // and goes straight to TXTSENHA_NOVA, which takes the focus below.
        TXTUSUARIO_NOVO->setText(TXTUSUARIO->text());
        FRASENHATUAL->hide();
        FRASENHA->show();
        SetFocus(TXTSENHA_NOVA);
    });
}

// Checks step 2 and answers through G_VER: empty lets the save go on, "VER" stops it. The checks
// run in order and the first failure ends them, so the user sees one message at a time with the
// focus on the box to correct.
void SIS_FRMATUALIZA_SENHA::CONSISTE()
{
    trap("S-0482-00015", "BTOK_Click", [this] {
        // Cleared first, since G_VER is global and a "VER" left by an earlier check would refuse a
        // correct entry.
        G_VER.clear();
        auto recusar = [this](const char* texto, CaixaTexto* campo) {
            mensagem(QString::fromUtf8(texto), OK_SOMENTE | EXCLAMACAO, TITULO_AVISO);
            SetFocus(campo);
            G_VER = "VER";
        };
        // recusar returns nothing, so returning its call both reports the problem and leaves the
        // lambda.
        if (TXTSENHA_NOVA->text().isEmpty()) return recusar("FAVOR INFORMAR A SENHA !", TXTSENHA_NOVA);
        if (TXTCONFIRMA->text().isEmpty()) return recusar("FAVOR CONFIRMAR A SENHA !", TXTCONFIRMA);
        if (TXTSENHA_NOVA->text() != TXTCONFIRMA->text()) return recusar("A SENHA DIGITADA NAO CONFERE !", TXTCONFIRMA);
        // Runs last because it needs a password that is filled in and confirmed. Its refusal only
        // sets the flag here; no message or focus change is added.
        if (!VALIDAR_ALTERACAO_ACESSO(static_cast<int>(numeroDoTexto(LBLPSE->text())), TXTSENHA_NOVA->text(),
                                      TXTUSUARIO_NOVO->text(), numeroDoTexto(LBLCUS->text()), 3))
            G_VER = "VER";
    });
}

// Stops quietly when CONSISTE refused, leaving step 2 on screen for correction.
void SIS_FRMATUALIZA_SENHA::BTATUALIZAR_Click()
{
    trap("S-0482-00013", "BTOK_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        {
            // The account and the user's record change together or not at all.
            db::UnidadeTrabalho unidade;
            GRAVAR_SISINI_ACESSO();
            GRAVAR_SIS_SRS_USUARIO();
            // Commit comes after both writes, and the enclosing block ends the unit of work before
            // BtSair_Click closes the program.
            unidade.commit();
        }
        BtSair_Click();
    });
}

// Hands over the old pair beside the new one: the code and verified credentials say which row is
// meant, the new name and scrambled password say what it becomes.
void SIS_FRMATUALIZA_SENHA::GRAVAR_SISINI_ACESSO()
{
    trap("S-0482-00012", "GRAVAR_SIS_SRS_USUARIO", [this] {
        QString nova = TXTSENHA_NOVA->text();
        const QString embaralhada = EMBARALHAR_SENHA(nova);
        // The program's own date wins when it is set; otherwise the system date is used, written
        // year first (yyyy-MM-dd) to match the global's ISO form.
        const QString hoje = G_DATA_HOJE_ISO.isEmpty() ? sistema::hoje().toString("yyyy-MM-dd") : G_DATA_HOJE_ISO;
        const long long cus = numeroDoTexto(LBLCUS->text());

        GRAVAR_ACESSO_VERIFICADO(cus, usuarioVerificado_, acessoVerificado_, TXTUSUARIO_NOVO->text(), embaralhada,
                                 hoje);
    });
}

void SIS_FRMATUALIZA_SENHA::GRAVAR_SIS_SRS_USUARIO()
{
    trap("S-0482-00016", "GRAVAR_SIS_SRS_USUARIO",
         [this] { GRAVAR_REGISTRO_USUARIO(numeroDoTexto(LBLCUS->text()), LBLSPS_NEW->text()); });
}

// The common exit: the Sair button, both cancel buttons, the closing of the window and a finished
// update all arrive here, so anything that must happen before the program ends belongs in this
// method.
void SIS_FRMATUALIZA_SENHA::BtSair_Click()
{
    trap("S-0482-00102", "BtSair_Click", [] { sistema::encerrarPrograma(); });
}

// Cancel of step 2. Nothing has been written at that point, as the writes happen only in
// BTATUALIZAR_Click.
void SIS_FRMATUALIZA_SENHA::BTCANCELAR_Click()
{
    trap("S-0482-00100", "BTCANCELAR_Click", [this] { BtSair_Click(); });
}

// Cancel of step 1, wired to BTCANCEL; the similarly named BTCANCELAR belongs to step 2.
void SIS_FRMATUALIZA_SENHA::BTCancel_Click()
{
    trap("S-0482-00014", "BTOK_Click", [this] { BtSair_Click(); });
}

// 46 is the character code of the full stop. Each of the five text boxes calls this before looking
// at the key itself.
void SIS_FRMATUALIZA_SENHA::semPonto(int& KeyAscii)
{
    if (KeyAscii == 46) KeyAscii = 0;  // a full stop never reaches a name or a password
}

void SIS_FRMATUALIZA_SENHA::TXTUSUARIO_KeyPress(int& KeyAscii)
{
    trap("S-0482-00010", "TXTSENHA_KeyPress", [&] {
        semPonto(KeyAscii);
        // 13 is Enter. It is swallowed and used to move on, here to the password box.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            SetFocus(TXTSENHA);
        }
    });
}

void SIS_FRMATUALIZA_SENHA::TXTSENHA_KeyPress(int& KeyAscii)
{
    trap("S-0482-00008", "TXTSENHA_KeyPress", [&] {
        semPonto(KeyAscii);
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // Enter in the last box of step 1 does the same as pressing OK.
            BTOK_Click();
        }
    });
}

void SIS_FRMATUALIZA_SENHA::TXTUSUARIO_NOVO_KeyPress(int& KeyAscii)
{
    trap("S-0482-00011", "TXTSENHA_KeyPress", [&] {
        semPonto(KeyAscii);
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // In step 2 Enter goes from name to new password to confirmation.
            SetFocus(TXTSENHA_NOVA);
        }
    });
}

void SIS_FRMATUALIZA_SENHA::TXTSENHA_NOVA_KeyPress(int& KeyAscii)
{
    trap("S-0482-00009", "TXTSENHA_KeyPress", [&] {
        semPonto(KeyAscii);
        if (KeyAscii == 13) {
            KeyAscii = 0;
            SetFocus(TXTCONFIRMA);
        }
    });
}

void SIS_FRMATUALIZA_SENHA::TXTCONFIRMA_KeyPress(int& KeyAscii)
{
    trap("S-0482-00007", "TXTCONFIRMA_KeyPress", [&] {
        semPonto(KeyAscii);
        if (KeyAscii == 13) {
            KeyAscii = 0;
            // Enter in the confirmation box starts the update, with all the checks of CONSISTE.
            BTATUALIZAR_Click();
        }
    });
}

}  // namespace core
