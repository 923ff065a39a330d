/*
 * Signs a user in and decides which window follows. Form_Load prepares the installation and
 * workstation values, and BTOK_Click then checks in a fixed order the password, the workstation,
 * the program version, exclusive use and the password's age. A check can end the attempt, divert
 * it to another window or let it go on towards the main window. Working values pass between the
 * steps as text in hidden labels, while G_CUS, G_DATA_HOJE_ISO and G_CONTEXTO are globals set on
 * the way.
 */
#include "ABERTURA_SENHA.h"

#include "codigos.h"

#include "acesso.h"
#include "caixa_senha.h"
#include "consultas.h"
#include "instalacao.h"
#include "versao_modulo.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <QFrame>

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

ABERTURA_SENHA::ABERTURA_SENHA() : Form("ABERTURA_SENHA")
{
    setWindowTitle("ACESSO AO SISTEMA MERIDANO -KORVANTE 18.0");
    setFixedSize(px(6000), px(3600));
    Picture1 = criar<Rotulo>("Picture1", 120, 120, 1800, 1800);
    Picture1->setText("MERIDANO\n18.0");
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFrameShape(QFrame::Box);
    auto* Line1 = criar<QFrame>("Line1", 2040, 1500, 3800, 30);
    Line1->setFrameShape(QFrame::HLine);
    auto* Line2 = criar<QFrame>("Line2", 2040, 2900, 3800, 30);
    Line2->setFrameShape(QFrame::HLine);
    LBLMUSUARIO = criar<Rotulo>("LBLMUSUARIO", 2040, 300, 1200, 300);
    LBLMUSUARIO->setText("USUARIO");
    TXTUSUARIO = criar<CaixaTexto>("TXTUSUARIO", 3300, 260, 2500, 360);
    LBLMSENHA = criar<Rotulo>("LBLMSENHA", 2040, 900, 1200, 300);
    LBLMSENHA->setText("SENHA");
    TXTSENHA = criar<CaixaTexto>("TXTSENHA", 3300, 860, 2500, 360);
    comoSenha(TXTSENHA);
    LBLSENHA = criar<Rotulo>("LBLSENHA", 2040, 1700, 3800, 300);
    BTOK = criar<Botao>("BTOK", 2040, 2200, 1800, 560);
    BTOK->setText("OK");
    BTCANCELAR = criar<Botao>("BTCANCELAR", 4000, 2200, 1800, 560);
    BTCANCELAR->setText("Cancelar");
    BTCANCELAR->setToolTip("CANCELA TODA A OPERAÇÃO EM ANDAMENTO");

    // Hidden labels hold the working values as text; BTOK_Click turns them back into numbers with
    // Valor where a number is needed.
    LBLCMS = criarOculto<Rotulo>("LBLCMS");
    LBLCFS = criarOculto<Rotulo>("LBLCFS");
    LBLPRC = criarOculto<Rotulo>("LBLPRC");
    LBLPSE = criarOculto<Rotulo>("LBLPSE");
    LBLcRSS = criarOculto<Rotulo>("LBLcRSS");
    LBLCOMPUTADOR = criarOculto<Rotulo>("LBLCOMPUTADOR");
    LBLcCUMRD = criarOculto<Rotulo>("LBLcCUMRD");
    LBLCUS = criarOculto<Rotulo>("LBLCUS");
    LBLUSUARIO = criarOculto<Rotulo>("LBLUSUARIO");
    LBLSETOR = criarOculto<Rotulo>("LBLSETOR");
    LBLDOE = criarOculto<Rotulo>("LBLDOE");
    LBLDTVAL = criarOculto<Rotulo>("LBLDTVAL");
    LBLDIAS = criarOculto<Rotulo>("LBLDIAS");
    LBLMAJOR = criarOculto<Rotulo>("LBLMAJOR");
    LBLMINOR = criarOculto<Rotulo>("LBLMINOR");
    LBLREVISION = criarOculto<Rotulo>("LBLREVISION");

    BTOK->Click = [this] { BTOK_Click(); };
    BTCANCELAR->Click = [this] { BtCancelar_Click(); };
    LBLMSENHA->Click = [this] { LBLMSENHA_Click(); };
    LBLMUSUARIO->Click = [this] { LBLMUSUARIO_Click(); };
    TXTSENHA->KeyPress = [this](int& k) { TXTSENHA_KeyPress(k); };
    TXTUSUARIO->KeyPress = [this](int& k) { TXTUSUARIO_KeyPress(k); };
}

void ABERTURA_SENHA::Form_Load()
{
    trap("K-0018-00000", "Form_Load", [this] {
        LBLPRC->setText(PRC_ABERTURA_SENHA.texto());
        LBLPSE->setText(PSE_ABERTURA_SENHA.texto());
        IDENTIFICAR_FORMULARIO();
        TXTUSUARIO->setText("");
        TXTSENHA->setText("");
        LBLUSUARIO->setText("USUARIO");
        G_DATA_HOJE_ISO = sistema::hoje().toString("yyyy-MM-dd");
        QString computador;
        OBTER_NOME_COMPUTADOR(computador);
        LBLCOMPUTADOR->setText(computador);
        // The lookup takes the computer name from LBLCOMPUTADOR, so that label has to be filled
        // first.
        LBLcCUMRD->setText(
            QString::number(BUSCAR_CODIGO_POR_TEXTO(LBLCOMPUTADOR, "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD")));
        LBLSENHA->setText("INFORME A SENHA DO FUNCIONARIO");
    });
}

void ABERTURA_SENHA::IDENTIFICAR_FORMULARIO()
{
    trap("K-0018-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCMS->setText(CMS_ABERTURA.texto());
        LBLCFS->setText(CFS_ABERTURA_SENHA.texto());
        LBLcRSS->setText(LER_DADOS_INSTALACAO().cRSS);
    });
}

void ABERTURA_SENHA::abrirPrincipal()
{
    // Nothing after Unload uses this window's members, here, in abrirTrocaSenha or in the release
    // branch of BTOK_Click; the next screen comes from the registry by name.
    Unload();
    Registro::telaPorNome("ABERTURA").Show(true);
}

void ABERTURA_SENHA::abrirTrocaSenha()
{
    Unload();
    // Set before the screen is fetched, so the context is already there when that screen starts.
    G_CONTEXTO = "ATUALIZAR SENHA";
    Registro::telaPorNome("SIS_FRMATUALIZA_SENHA").Show(true);
}

void ABERTURA_SENHA::BTOK_Click()
{
    trap("K-0018-00165", "BTOK_Click", [this] {
        if (TXTUSUARIO->text().isEmpty()) {
            mensagem("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA MERIDANO");
            return;
        }
        if (TXTSENHA->text().isEmpty()) {
            mensagem("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA MERIDANO");
            return;
        }
        QString senha = TXTSENHA->text();
        const int modulo = static_cast<int>(Valor(LBLCMS->text()).inteiro());
        // The prompt shown in LBLSENHA is an argument too, so a new caption there changes what the
        // validation receives. The result is stored even when it is 0.
        LBLCUS->setText(QString::number(VALIDAR_LOGIN_USUARIO(TXTUSUARIO->text(), senha, modulo, LBLSENHA->text())));
        const long long cus = Valor(LBLCUS->text()).inteiro();
        // Code 0 means the login was refused: the password is emptied and focused, while the user
        // name stays for another try.
        if (cus == 0) {
            TXTSENHA->setText("");
            SetFocus(TXTSENHA);
            return;
        }

        // The picture follows an accepted password at once, before the workstation, version and
        // age checks, so a user may see it and still be turned away.
        if (BUSCAR_TIME_USUARIO(cus) == TIME_COM_FIGURA.valor()) Registro::telaPorNome("ABERTURA_FIGURA").Show(true);

        const long long crss = Valor(LBLcRSS->text()).inteiro();
        // Exactly "S" turns the workstation control on; an empty or different value skips the
        // whole block.
        if (BUSCAR_CONFIGURACAO_TEXTO("CONFMRD_SEGURANCA", "CTRL_PC", crss) == QLatin1String("S")) {
            // Looked up again although Form_Load did so, which lets a workstation registered since
            // then pass.
            LBLcCUMRD->setText(
                QString::number(BUSCAR_CODIGO_POR_TEXTO(LBLCOMPUTADOR, "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD")));
            // Sector "0" has no department to look up, so LBLDOE becomes "0" without a search.
            LBLSETOR->setText(BUSCAR_SETOR_USUARIO(cus));
            LBLDOE->setText(LBLSETOR->text() != QLatin1String("0") ? BUSCAR_DEPARTAMENTO_SETOR(LBLSETOR->text())
                                                                   : QStringLiteral("0"));
            if (!VERIFICAR_ACESSO_COMPUTADOR(cus, Valor(LBLcCUMRD->text()).inteiro(), LBLSETOR->text(),
                                             LBLDOE->text())) {
                TXTSENHA->setText("");
                SetFocus(TXTSENHA);
                return;
            }
        }

        // The update row is written and the user told first; the updater has to be started before
        // this program ends.
        if (VERIFICAR_VERSAO_MODULO(LBLCMS->text(), cus) == QLatin1String("SIM")) {
            GRAVAR_MERIDANO18_MODULO_RENOVADR_AD();
            mensagem(
                "O Sistema Meridano Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao Do "
                "Sistema ,O Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a Atualização e "
                "Remota e Depende de Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel de AJUDA ,Apos a "
                "Atualização ,Acesse Novamente o SITEMA MERIDANO , Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!");
            sistema::iniciarPrograma(sistema::caminho("Aplicativo\\RENOVADR18.EXE"));
            sistema::encerrarPrograma();
        }

        // Set only after the password and workstation checks, so an attempt refused by either
        // leaves the global user code as it was.
        G_CUS = QString::number(cus);

        // When exclusive use is not granted, the release screen takes the main window's place. It
        // gets the user and module captions before INICIAR_TELA runs, so they are in place by
        // then.
        if (!VERIFICAR_USO_EXCLUSIVO("MERIDANO", cus, LBLCOMPUTADOR->text(), modulo)) {
            Form& liberacao = Registro::telaPorNome("SIS_FRMRCFI_LOG");
            liberacao.definirLegenda("LBLCUS", LBLCUS->text());
            liberacao.definirLegenda("LBLCMS", LBLCMS->text());
            Unload();
            liberacao.INICIAR_TELA();
            liberacao.Show(false);
            return;
        }

        // Without "S" here the password's age is not checked and PRZ_VS is not read.
        if (BUSCAR_CONFIGURACAO_TEXTO("CONFMRD_SEGURANCA", "CTRL_VS", crss) != QLatin1String("S")) {
            abrirPrincipal();
            return;
        }

        // Password validity: P days from the last change.
        const long long prazo = BUSCAR_CONFIGURACAO_NUMERO("CONFMRD_SEGURANCA", "PRZ_VS", crss);
        const ValidadeSenha validade = VERIFICAR_VALIDADE_SENHA(cus, prazo);
        LBLDTVAL->setText(validade.data);
        LBLDIAS->setText(QString::number(validade.dias));
        switch (validade.situacao) {
            case ValidadeSenha::VENCIDA:
                // The block comes before the message, so it does not wait for the user to close
                // it. No window is opened in this case.
                BLOQUEAR_SENHA_VENCIDA(cus);
                mensagem(MSG_SENHA_VENCIDA, EXCLAMACAO, "ATENÇÃO");
                return;
            case ValidadeSenha::TROCAR_HOJE:
                abrirTrocaSenha();
                return;
            case ValidadeSenha::AVISAR: {
                // LBLDIAS changes here from validade.dias to the days left, because the question
                // quotes it: 3 left gives "FALTA MENOS DE 3 DIAS".
                LBLDIAS->setText(QString::number(validade.faltam));
                const int r = mensagem("FALTA MENOS DE " + LBLDIAS->text() +
                                           " DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?",
                                       SIM_NAO, "ATENÇÃO !");
                if (r == RESP_SIM) abrirTrocaSenha();
                else abrirPrincipal();
                return;
            }
            case ValidadeSenha::VALIDA:
                break;
        }
        abrirPrincipal();
    });
}

void ABERTURA_SENHA::GRAVAR_MERIDANO18_MODULO_RENOVADR_AD()
{
    trap("K-0018-04082", "GRAVAR_MERIDANO18_MODULO_RENOVADR_AD", [this] {
        GRAVAR_ATUALIZACAO_ESTACAO(LBLcCUMRD->text(), LBLCMS->text(), LBLMAJOR->text(), LBLMINOR->text(),
                                   LBLREVISION->text(), LBLCUS->text());
    });
}

void ABERTURA_SENHA::BtCancelar_Click()
{
    trap("K-0018-00101", "BtCancelar_Click", [] { sistema::encerrarPrograma(); });
}

// Puts the user caption back to the start of the cycle in LBLMUSUARIO_Click. Both handlers change
// only the caption, which BTOK_Click does not read.
void ABERTURA_SENHA::LBLMSENHA_Click()
{
    trap("K-0018-00317", "LBLMSENHA_Click", [this] { LBLMUSUARIO->setText("USUARIO"); });
}

void ABERTURA_SENHA::LBLMUSUARIO_Click()
{
    trap("K-0018-00318", "LBLMUSUARIO_Click", [this] {
        static const char* CICLO[] = {"USUARIO", "GERENTE", "GESTOR", "MERIDANO"};
        for (int i = 0; i < 4; ++i)
            if (LBLMUSUARIO->text() == QLatin1String(CICLO[i])) {
                // One step per click, wrapping at the end: MERIDANO is index 3, and (3 + 1) % 4
                // gives 0, USUARIO.
                LBLMUSUARIO->setText(CICLO[(i + 1) % 4]);
                // Without this return the loop would match the new caption at the next index; from
                // USUARIO it would run through all four and end on USUARIO again.
                return;
            }
    });
}

void ABERTURA_SENHA::TXTSENHA_KeyPress(int& KeyAscii)
{
    trap("K-0018-00319", "TXTSENHA_KeyPress", [&] {
        // Enter works as the OK button. Codes 44 and 46, the comma and the full stop, are turned
        // into 0 and so dropped from the password.
        if (KeyAscii == 13) {
            KeyAscii = 0;
            BTOK_Click();
        } else if (KeyAscii == 44 || KeyAscii == 46) {
            KeyAscii = 0;
        }
    });
}

void ABERTURA_SENHA::TXTUSUARIO_KeyPress(int& KeyAscii)
{
    trap("K-0018-00320", "TXTUSUARIO_KeyPress", [&] {
        // With an empty user name Enter is left as it is and the focus is not moved.
        if (KeyAscii == 13 && !TXTUSUARIO->text().isEmpty()) {
            KeyAscii = 0;
            SetFocus(TXTSENHA);
        }
    });
}

ABERTURA_FIGURA::ABERTURA_FIGURA() : Form("ABERTURA_FIGURA")
{
    setWindowTitle("MERIDANO 18.0");
    setFixedSize(px(6000), px(4500));
    auto* figura = criar<Rotulo>("PCTFIGURA", 0, 0, 6000, 4500);
    figura->setAlignment(Qt::AlignCenter);
    figura->setText("MERIDANO 18.0\n\nSERVIÇO");
    // This is a copy of the font; without the setFont call at the end, the size and weight would
    // not reach the label.
    QFont f = figura->font();
    f.setPointSize(24);
    f.setBold(true);
    figura->setFont(f);
}

}  // namespace core
