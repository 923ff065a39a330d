#include "SIS_FRMRCFI_LOG.h"

#include "rcfi.h"

#include "core/log_sessao.h"

#include "core/consultas.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG() : Form("SIS_FRMRCFI_LOG")
{
    setWindowTitle("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA MERIDANO");
    setFixedSize(px(12000), px(9000));

    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 120, 11760, 1200);
    FRAOPCAO->setTitle("SELECIONE");
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 300, 6000, 285, FRAOPCAO);
    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 120, 660, 5000, 285, FRAOPCAO);
    LBLSEL = criar<Rotulo>("LBLSEL", 5280, 660, 5000, 285, FRAOPCAO);
    for (auto [membro, nome] : {std::pair{&LBLCUS, "LBLCUS"}, {&LBLCMS, "LBLCMS"}, {&LBLPROCESSO, "LBLPROCESSO"},
                                {&LBLFORMULARIO, "LBLFORMULARIO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"},
                                {&LBLPSE, "LBLPSE"}}) {
        *membro = criarOculto<Rotulo>(nome, FRAOPCAO);
    }

    FRASOLICITA = criar<Moldura>("FRASOLICITA", 120, 1440, 11760, 3600);
    FRASOLICITA->setTitle("SOLICITAÇÃO");
    auto* titulo = criar<Rotulo>("LBLTITULO", 240, 300, 6000, 285, FRASOLICITA);
    titulo->setText("LIBERAÇÃO DE LOG DO SISTEMA MERIDANO");
    auto* assunto = criar<Rotulo>("LBLMAST", 240, 660, 3300, 285, FRASOLICITA);  // widened: the caption at the forms' font
    assunto->setText("AST-ASSUNTOS DO SISTEMA MERIDANO");
    CMBDOC_AST = criar<Combo>("CMBDOC_AST", 3600, 620, 6000, 330, FRASOLICITA);
    auto* detalhe = criar<Rotulo>("LBLMDETALHE", 240, 1080, 6000, 285, FRASOLICITA);
    detalhe->setText("DETALHES DO ASSUNTO 256caracters");
    TXTDETALHE_ASSUNTO = criar<CaixaTexto>("TXTDETALHE_ASSUNTO", 240, 1400, 8000, 900, FRASOLICITA);
    TXTDETALHE_ASSUNTO->setMaxLength(255);
    auto* prioridade = criar<Moldura>("Frame3", 8400, 1080, 3120, 2280, FRASOLICITA);
    prioridade->setTitle("PRIORIDADE");
    int topo = 300;
    auto opcao = [&](const char* nome, const char* legenda) {
        Opcao* o = criar<Opcao>(nome, 120, topo, 2800, 330, prioridade);
        o->setText(legenda);
        topo += 450;
        return o;
    };
    OPTPRI_SUPERALTA = opcao("OPTPRI_SUPERALTA", "SUPER ALTA");
    OPTPRI_ALTA = opcao("OPTPRI_ALTA", "ALTA");
    OPTPRI_MEDIA = opcao("OPTPRI_MEDIA", "MEDIA");
    OPTPRI_BAIXA = opcao("OPTPRI_BAIXA", "BAIXA");
    OPTPRI_BAIXA->setChecked(true);
    auto* protocolo = criar<Rotulo>("LBLMPROTOCOLO", 240, 2520, 1500, 285, FRASOLICITA);
    protocolo->setText("PROTOCOLO");
    LBLRCFI = criar<Rotulo>("LBLRCFI", 1800, 2520, 2000, 285, FRASOLICITA);

    FRASOLUCAO = criar<Moldura>("FRASOLUCAO", 120, 5160, 11760, 2400);
    LBLMSGSOLUCAO = criar<Rotulo>("LBLMSGSOLUCAO", 240, 300, 11280, 1400, FRASOLUCAO);
    LBLMSGSOLUCAO->setWordWrap(true);
    LBLMSGSOLUCAO->setText(
        "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM "
        "PROCESSO,OU DO HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER INTERROMPIDO "
        "ALGUM PROCESSO EM ANDAMENTO ,DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM DESACORDO COM O "
        "PROCESSO ,PODENDO ACARRETAR ERROS NO SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE ERRO NAO INTERFIRA NO "
        "BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE AS INFORMAÇOES AQUI INFORMADAS ESTEJAM CORRETAS .");
    CHKVER = criar<Marcador>("CHKVER", 240, 1800, 8000, 330, FRASOLUCAO);
    CHKVER->setText("Declaro ser verdade todas as informaçoes aqui declaradas");

    BTCONFIRMAR = criar<Botao>("BTCONFIRMAR", 8520, 7800, 1560, 600);
    BTCONFIRMAR->setText("Confirmar");
    BtSair = criar<Botao>("BtSair", 10200, 7800, 1560, 600);
    BtSair->setText("&Sair");

    TXTDETALHE_ASSUNTO->Change = [this] { TXTDETALHE_ASSUNTO_Change(); };
    // the user's click on the declaration box (a change made by code is not a click)
    connect(CHKVER, &QCheckBox::clicked, this, [this] { fronteira([this] { CHKVER_Click(); }); });
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

void SIS_FRMRCFI_LOG::Form_Load()
{
    trap("S-0483-00000", "Form_Load", [this] {
        G_OCIOSO = "NÃO";
        move(0, 0);
        LBLFORMULARIO->setText("RCFI LOG");
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI_LOG::INICIAR_TELA()
{
    trap("S-0483-00002", "INICIAR_TELA", [this] {
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) IDENTIFICAR_FORMULARIO();
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO()
{
    trap("S-0483-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText("483");
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(483));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLPSE->setText("2023");
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(2023));
    });
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO()
{
    trap("S-0483-00004", "CARREGAR_COMBO", [this] {
        if (LBLPROCESSO->text() != QLatin1String("INICIAR") || LBLCMS->text().isEmpty()) return;
        CMBDOC_AST->Clear();
        for (const QString& assunto : BUSCAR_ASSUNTOS_MODULO(Valor(LBLCMS->text()).inteiro()))
            CMBDOC_AST->AddItem(assunto);
    });
}

void SIS_FRMRCFI_LOG::MOSTRAR_OBJETOS()
{
    trap("S-0483-00006", "MOSTRAR_OBJETOS", [this] {
        BtSair->hide();
        BTCONFIRMAR->hide();
        FRAOPCAO->hide();
        FRASOLUCAO->hide();
        LBLAJUDA->hide();
        CHKVER->setChecked(false);
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) {
            BtSair->show();
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");
            FRASOLICITA->show();
        }
    });
}

void SIS_FRMRCFI_LOG::TXTDETALHE_ASSUNTO_Change()
{
    trap("S-0483-00022", "TXTDETALHE_ASSUNTO_Change", [this] {
        BTCONFIRMAR->hide();
        FRASOLUCAO->show();
        CHKVER->setChecked(false);
    });
}

void SIS_FRMRCFI_LOG::CHKVER_Click()
{
    trap("S-0483-00021", "CHKVER_Click", [this] { BTCONFIRMAR->show(); });
}

void SIS_FRMRCFI_LOG::GRAVAR_RCFI()
{
    trap("S-0483-00004", "GRAVAR_RCFI", [this] {
        QString prioridade = "BAIXA";
        if (OPTPRI_SUPERALTA->isChecked()) prioridade = "SUPER ALTA";
        else if (OPTPRI_ALTA->isChecked()) prioridade = "ALTA";
        else if (OPTPRI_MEDIA->isChecked()) prioridade = "MEDIA";
        RcfiLog rcfi;
        rcfi.CMS = LBLCMS->text();
        rcfi.CFS = LBLCFS->text();
        rcfi.PSE = LBLPSE->text();
        rcfi.PRI = prioridade;
        rcfi.DETALHE = TXTDETALHE_ASSUNTO->text();
        rcfi.CUS = LBLCUS->text();
        LBLRCFI->setText(QString::number(GRAVAR_RCFI_LOG(rcfi)));
    });
}

void SIS_FRMRCFI_LOG::BTCONFIRMAR_Click()
{
    trap("S-0483-00003", "BTCONFIRMAR_Click", [this] {
        {
            // The report and the release of the user's session rows are written together or
            // not at all.
            db::UnidadeTrabalho unidade;
            GRAVAR_RCFI();
            core::FECHAR_SESSOES_USUARIO(Valor(LBLCUS->text()).inteiro());
            unidade.commit();
        }
        mensagem("Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
                 "Sistema,Anote o Seu Protocolo >>> " +
                     LBLRCFI->text() +
                     "- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico MERIDANO,Desejando Acompanhar o "
                     "Processo Utilize o Formulario RCFI",
                 INFORMACAO, "CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO");
        sistema::encerrarPrograma();
    });
}

void SIS_FRMRCFI_LOG::BtSair_Click()
{
    trap("S-0483-00102", "BtSair_Click", [] { sistema::encerrarPrograma(); });
}

void SIS_FRMRCFI_LOG::Form_Unload(int& Cancel)
{
    // the only window of the program: closing it ends the program as the exit button does
    (void)Cancel;
    BtSair_Click();
}

}  // namespace desk
