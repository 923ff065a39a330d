/*
 * Takes a report from a user whose last session was cut off, leading through three pages: the
 * place in the documentation, the detail with its priority, and a declaration. A choice or an
 * entry on one page opens the next, and the confirm button appears last. The codes gathered on the
 * way are kept in labels, from which GRAVAR_RCFI builds the record. Confirming writes the report
 * and closes the user's open sessions in one transaction, then ends the program; the exit button
 * and closing the window end it without writing.
 */
#include "SIS_FRMRCFI_LOG.h"

#include "codigos.h"
#include "listas.h"

#include "rcfi.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"

#include "core/consultas.h"
#include "core/log_sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

// Builds the controls from tables of name, position, size and text. The order matters: a table
// stores the new pointer in the member, and the tables after it use that member as parent, so a
// frame has to be created before its contents. Events are connected at the end, when the controls
// they name exist.
SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG() : TelaProcesso("SIS_FRMRCFI_LOG")
{
    setWindowTitle("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA MERIDANO");
    setFixedSize(px(12000), px(9000));

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 120, 11760, 1200, "SELECIONE"}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 120, 300, 6000, 285},
                              {&LBLSELECAO, "LBLSELECAO", 120, 660, 5000, 285},
                              {&LBLSEL, "LBLSEL", 5280, 660, 5000, 285}});
    // These labels are storage, not display. LBLCMS and LBLCUS are only read in this class, so
    // they must hold the module and the user before the list is loaded and the report written.
    ocultos(FRAOPCAO, {{&LBLCUS, "LBLCUS"},
                       {&LBLCMS, "LBLCMS"},
                       {&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLAST, "LBLAST"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 1440, 11760, 6240);
    TABGERAL->criarAbas({"RCFI", "Diagnostico", QStringLiteral("Solução")});
    // Size shared by the frames of the three pages, derived from the tab control: 11760 - 240 =
    // 11520 wide and 6240 - 720 = 5520 high.
    const int L = 11520, A = 5520;

    // page 0: where in the documentation the interrupted use stood
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRADADOS, "FRADADOS", 60, 60, L, A, "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLTITULO", 240, 300, 6000, 285, "LIBERAÇÃO DE LOG DO SISTEMA MERIDANO"},
                              {nullptr, "LBLMSOLICITACAO", 240, 600, 6000, 285, "RCFI-SOLICITAÇÃO"}});
    // Running top edge of the three explanation rows. With 540 a row they start at 900, 1440 and
    // 1980, and the last 480-high text ends at 2460, just above the picker frame at 2580. A fourth
    // row would run into that frame.
    int topo = 900;
    for (auto [nome, tipo, texto] :
         {std::tuple{"IMPLANTAR", "LBLMIMPLANTAR",
                     "IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE NÃO "
                     "ESTEJA VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "},
          {"CORRIGIR", "LBLMCORRIGIR",
           "CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E RELATAR O FATO PARA SER "
           "CORRIGIDO"},
          {"ORIENTAR", "LBLMORIENTAR",
           "ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE O PROCESSO REFERIDO NO "
           "RELATORIO"}}) {
        auto* kind = criar<Rotulo>(QString::fromLatin1(tipo) + "_TITULO", 240, topo, 1500, 285, FRADADOS);
        kind->setText(QString::fromUtf8(nome));
        auto* explicacao = criar<Rotulo>(QString::fromLatin1(tipo), 1800, topo, 9480, 480, FRADADOS);
        explicacao->setText(QString::fromUtf8(texto));
        explicacao->setWordWrap(true);
        explicacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        topo += 540;
    }
    tabela<Moldura>(FRADADOS, {{&FRAPESQUISA_RCFI, "FRAPESQUISA_RCFI", 120, 2580, 11280, 2760}});
    // the four pickers, each in its frame with the code of its entry
    tabela<Moldura>(FRAPESQUISA_RCFI,
                    {{&FRAASSUNTO, "FRAASSUNTO", 120, 240, 5460, 1200, "AST-ASSUNTOS DO SISTEMA MERIDANO"}});
    tabela<Combo>(FRAASSUNTO, {{&CMBDOC_AST, "CMBDOC_AST", 120, 420, 5160, 330}});
    tabela<Moldura>(FRAPESQUISA_RCFI, {{&FRATOPICO, "FRATOPICO", 5700, 240, 5460, 1200, "TOPICOS -TOP"}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 420, 4200, 330}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 4440, 450, 900, 285}});
    tabela<Moldura>(FRAPESQUISA_RCFI,
                    {{&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 120, 1500, 5460, 1200, "PROCEDIMENTO PRC"}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 420, 4200, 330}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLTPPAST, "LBLTPPAST", 4440, 450, 900, 285}});
    tabela<Moldura>(FRAPESQUISA_RCFI, {{&FRAPROCESSOS, "FRAPROCESSOS", 5700, 1500, 5460, 1200, "PROCESSOS PSE"}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 420, 4200, 330}});
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE, "LBLPSE", 4440, 450, 900, 285}});
    // The codes stay out of sight until there is a choice to go with them; LBLPSE, for one, is
    // shown by CMBPROCESSOS_Click.
    for (Rotulo* r : {LBLTOP, LBLTPPAST, LBLPSE}) r->hide();
    // With typing switched off, the text the click handlers look up is an entry of the list and
    // not free text.
    for (Combo* c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS}) c->setEditable(false);

    // page 1: the detail and the priority
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRASOLICITA, "FRASOLICITA", 60, 60, L, A, "SOLICITAÇÃO"}});
    tabela<Rotulo>(FRASOLICITA,
                   {{nullptr, "LBLTITULO_SOLICITA", 240, 300, 6000, 285, "LIBERAÇÃO DE LOG DO SISTEMA MERIDANO"},
                    {nullptr, "LBLMDETALHE", 240, 720, 6000, 285, "DETALHES DO ASSUNTO 256caracters"}});
    tabela<CaixaTextoMultilinha>(FRASOLICITA, {{&TXTDETALHE_ASSUNTO, "TXTDETALHE_ASSUNTO", 240, 1020, 7800, 2400}});
    // Typing stops at 255 characters; the limit is set on the control, and GRAVAR_RCFI passes the
    // text on without measuring it.
    TXTDETALHE_ASSUNTO->setLimiteDigitacao(255);
    TXTDETALHE_ASSUNTO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A local pointer is enough: the frame is needed only as parent of the four options, which as
    // its children exclude one another.
    Moldura* prioridade = nullptr;
    tabela<Moldura>(FRASOLICITA, {{&prioridade, "Frame3", 8280, 720, 3120, 2280, "PRIORIDADE"}});
    tabela<Opcao>(prioridade, {{&OPTPRI_SUPERALTA, "OPTPRI_SUPERALTA", 120, 300, 2800, 330, "SUPER ALTA"},
                               {&OPTPRI_ALTA, "OPTPRI_ALTA", 120, 750, 2800, 330, "ALTA"},
                               {&OPTPRI_MEDIA, "OPTPRI_MEDIA", 120, 1200, 2800, 330, "MEDIA"},
                               {&OPTPRI_BAIXA, "OPTPRI_BAIXA", 120, 1650, 2800, 330, "BAIXA"}});
    // One option is set from the beginning, so the user can leave the priority alone and still
    // send a valid one.
    OPTPRI_BAIXA->setChecked(true);
    tabela<Rotulo>(FRASOLICITA, {{nullptr, "LBLMPROTOCOLO", 8280, 3240, 1500, 285, "PROTOCOLO"},
                                 {&LBLRCFI, "LBLRCFI", 9840, 3240, 1500, 285, "NOVO"}});

    // page 2: the warning and the declaration
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRASOLUCAO, "FRASOLUCAO", 60, 60, L, A}});
    tabela<Rotulo>(FRASOLUCAO, {{&LBLMSGSOLUCAO, "LBLMSGSOLUCAO", 240, 300, 11040, 1800}});
    LBLMSGSOLUCAO->setWordWrap(true);
    LBLMSGSOLUCAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBLMSGSOLUCAO->setText(
        "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM "
        "PROCESSO,OU DO HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER INTERROMPIDO "
        "ALGUM PROCESSO EM ANDAMENTO ,DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM DESACORDO COM O "
        "PROCESSO ,PODENDO ACARRETAR ERROS NO SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE ERRO NAO INTERFIRA NO "
        "BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE AS INFORMAÇOES AQUI INFORMADAS ESTEJAM CORRETAS .");
    tabela<Marcador>(FRASOLUCAO, {{&CHKVER, "CHKVER", 240, 2280, 8000, 330,
                                   "Declaro ser verdade todas as informaçoes aqui declaradas"}});

    tabela<Botao>(this, {{&BTCONFIRMAR, "BTCONFIRMAR", 8520, 7920, 1560, 600, "Confirmar"},
                         {&BtSair, "BtSair", 10200, 7920, 1560, 600, "&Sair"}});

    using Tela = SIS_FRMRCFI_LOG;
    // Each handler is tied to its control here, so a new picker or button needs a row in this
    // table to react at all.
    processo::ligar(this, &Eventos::Click,
                    {{CMBDOC_AST, &Tela::CMBDOC_AST_Click},
                     {CMBDOC_TOPICO, &Tela::CMBDOC_TOPICO_Click},
                     {CMBDOC_PROCEDIMENTO, &Tela::CMBDOC_PROCEDIMENTO_Click},
                     {CMBPROCESSOS, &Tela::CMBPROCESSOS_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BtSair, &Tela::BtSair_Click}});
    processo::ligar(this, &Eventos::Change, {{TXTDETALHE_ASSUNTO, &Tela::TXTDETALHE_ASSUNTO_Change}});
    // the user's click on the declaration box (a change made by code is not a click)
    connect(CHKVER, &QCheckBox::clicked, this, [this] { fronteira([this] { CHKVER_Click(); }); });
}

// The action word is set before INICIAR_TELA because the methods called from there test it;
// without "INICIAR" no list would be loaded and no page shown.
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

// Identification comes before loading and layout. It runs only for "INICIAR", so a later pass with
// another word would leave the codes in the labels untouched.
void SIS_FRMRCFI_LOG::INICIAR_TELA()
{
    trap("S-0483-00002", "INICIAR_TELA", [this] {
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

// Nothing to clear: the screen's entries keep what the user gave them.
void SIS_FRMRCFI_LOG::LIMPAR_CAMPOS() {}

// The steps build on one another: the form code gives the procedure text, and that text, read back
// from LBLSELECAO, gives the number for LBLPRC. LBLPSE starts with this screen's own process code,
// and CMBPROCESSOS_Click replaces it with the one the user picks.
void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO()
{
    trap("S-0483-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_RCFI_LOG.texto());
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(CFS_RCFI_LOG.valor()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLPSE->setText(PSE_RCFI_LOG.texto());
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(PSE_RCFI_LOG.valor()));
    });
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO()
{
    trap("S-0483-00004", "CARREGAR_COMBO", [this] {
        // Without a module code there is nothing to look the subjects up by, so the list is left
        // as it is instead of being filled for an empty code.
        if (LBLPROCESSO->text() != QLatin1String("INICIAR") || LBLCMS->text().isEmpty()) return;
        encher(CMBDOC_AST, BUSCAR_ASSUNTOS_MODULO(Valor(LBLCMS->text()).inteiro()));
    });
}

// Hides both buttons and shows none. MOSTRAR_OBJETOS brings back the exit, CHKVER_Click the
// confirmation.
void SIS_FRMRCFI_LOG::MOSTRAR_BOTOES()
{
    trap("S-0483-00005", "MOSTRAR_BOTOES", [this] {
        BtSair->hide();
        BTCONFIRMAR->hide();
    });
}

// Starts by hiding everything, then opens page 0 with the subject picker alone. The frames for
// topic, procedure and process stay hidden, as they mean nothing until the level above them is
// chosen.
void SIS_FRMRCFI_LOG::MOSTRAR_OBJETOS()
{
    trap("S-0483-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, FRASOLICITA, LBLAJUDA, TABGERAL, FRADADOS, FRAPESQUISA_RCFI,
                                             FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS, FRASOLUCAO})
            w->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        // Unticked from code, which does not raise the clicked signal, so CHKVER_Click does not
        // run and the confirm button stays hidden.
        CHKVER->setChecked(false);
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) {
            BtSair->show();
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            for (QWidget* w : std::initializer_list<QWidget*>{FRADADOS, FRAPESQUISA_RCFI, FRAASSUNTO}) w->show();
            TABGERAL->setTab(0);
        }
    });
}

// Bundles this screen's picker controls for the shared documentation logic. The values are matched
// by position, so their order must follow the declaration of ArvoreDocumentacao. A new object is
// returned at every call; what has to last from one click to the next must live in the controls,
// not in it.
ArvoreDocumentacao SIS_FRMRCFI_LOG::arvore() const
{
    return {LBLAST,    FRATOPICO,    CMBDOC_TOPICO, LBLTOP, FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO,
            LBLTPPAST, FRAPROCESSOS, CMBPROCESSOS};
}

// A new subject makes the choices below it stale, so the detail page is closed again and the topic
// and procedure codes are hidden. The choice is recorded first, and only then are the topics
// loaded.
void SIS_FRMRCFI_LOG::CMBDOC_AST_Click()
{
    trap("S-0483-00021", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->text().isEmpty()) return;
        TABGERAL->setTabVisible(1, false);
        LBLTPPAST->hide();
        LBLTOP->hide();
        arvore().assuntoEscolhido(CMBDOC_AST->text());
        arvore().carregarTopicos();
    });
}

void SIS_FRMRCFI_LOG::CMBDOC_TOPICO_Click()
{
    trap("S-0483-00020", "CMBDOC_TOPICO_Click", [this] {
        // An empty list text is no choice, so nothing is looked up or hidden for it.
        if (CMBDOC_TOPICO->text().isEmpty()) return;
        LBLTPPAST->hide();
        arvore().topicoEscolhido(CMBDOC_TOPICO->text());
        arvore().carregarProcedimentos();
    });
}

// LBLPSE is handed over because this screen keeps the process code in that label, which is not
// part of what arvore() bundles.
void SIS_FRMRCFI_LOG::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S-0483-00019", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->text().isEmpty()) return;
        arvore().procedimentoEscolhido(CMBDOC_PROCEDIMENTO->text(), LBLPSE);
    });
}

void SIS_FRMRCFI_LOG::CMBPROCESSOS_Click()
{
    trap("S-0483-00022", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->text().isEmpty()) return;
        // The list is asked first, and 0 means it has no code for the text. Only then is the code
        // looked up by the selection text. If the list gives 0 for an entry, the result of
        // BUSCAR_PSE_POR_SELECAO is what ends up in LBLPSE.
        long long pse = arvore().processoDaLista(CMBPROCESSOS->text());
        if (pse == 0) pse = services::BUSCAR_PSE_POR_SELECAO(CMBPROCESSOS->text());
        LBLPSE->setText(QString::number(pse));
        LBLPSE->show();
        TABGERAL->setTabVisible(1, true);
        // Making the tab visible is not enough: MOSTRAR_OBJETOS hid the frame itself, and the page
        // would come up blank.
        FRASOLICITA->show();
        TABGERAL->setTab(1);
    });
}

// The first character typed opens the declaration page. Any later edit takes the confirmation
// back: if the box was ticked and the button visible, one more character unticks the box and hides
// the button, so the declaration has to be made again for the changed text.
void SIS_FRMRCFI_LOG::TXTDETALHE_ASSUNTO_Change()
{
    trap("S-0483-00022", "TXTDETALHE_ASSUNTO_Change", [this] {
        TABGERAL->setTabVisible(2, true);
        BTCONFIRMAR->hide();
        FRASOLUCAO->show();
        CHKVER->setChecked(false);
    });
}

void SIS_FRMRCFI_LOG::CHKVER_Click()
{
    trap("S-0483-00021", "CHKVER_Click", [this] { BTCONFIRMAR->show(); });
}

// Builds the record from the labels and options and puts the returned number in LBLRCFI for the
// closing message. It opens no transaction of its own; BTCONFIRMAR_Click provides the one it runs
// in.
void SIS_FRMRCFI_LOG::GRAVAR_RCFI()
{
    trap("S-0483-00004", "GRAVAR_RCFI", [this] {
        // "BAIXA" is the starting value and not one of the tests, so a priority is written even if
        // no option is set.
        QString prioridade = PRI_BAIXA;
        if (OPTPRI_SUPERALTA->isChecked()) prioridade = PRI_SUPERALTA;
        else if (OPTPRI_ALTA->isChecked()) prioridade = PRI_ALTA;
        else if (OPTPRI_MEDIA->isChecked()) prioridade = PRI_MEDIA;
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
            // The commit must stay the last statement of the block: the unit of work ends with the
            // closing brace, and the two writes count only if it was committed by then.
            unidade.commit();
        }
        // Shown after the commit, so the transaction is not held open while the user notes the
        // number, and before the program ends, since this box is where the number is given.
        mensagem(
            "Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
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

// Cancel is left as it came in, so this handler does not itself ask for the window to stay open.
void SIS_FRMRCFI_LOG::Form_Unload(int& Cancel)
{
    // the only window of the program: closing it ends the program as the exit button does
    (void)Cancel;
    BtSair_Click();
}

}  // namespace desk
