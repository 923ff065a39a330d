/*
 * Runs a hub screen that has two identities, the technical call and its detail, and opens other
 * screens from its buttons. The context text in LBLOUTROFORM is the state: loading copies it from
 * the global, the detail button replaces it, and both then go to the "INICIAR" step.
 * Identification turns that text into the process number in LBLPRC, and the buttons and the help
 * depend on that number. Handlers run inside trap with their own code and name.
 */
#include "KORVANTE_FRMCHAMADO.h"

#include "service/codigos.h"

#include "processos_sem_passos.h"

#include "services/consultas_gerais.h"
#include "platform/cp1252.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString DETALHE = QStringLiteral("DETALHE CHAMADO");
// Zero-based index of the tab "Informação", the ninth caption in the constructor's list.
const int INFORMACAO = 8;

// The context is the lookup key compared with LBLOUTROFORM; legenda goes to the window title and
// titulo to the heading of the information frame.
struct Identidade {
    const char* contexto;
    long long prc;
    const char* legenda;
    const char* titulo;
};
// By the identity context: the start identity, and the detail the hub can switch to.
const Identidade IDENTIDADES[] = {
    {"CHAMADO TECNICO", PRC_CHAMADO_TECNICO.valor(), "Chamado Técnico de Serviço", "CHAMADO TÉCNICO"},
    {"DETALHE CHAMADO", PRC_DETALHE_CHAMADO.valor(), "Detalhe do Chamado Técnico de Serviço", "DETALHE DO CHAMADO"},
};

}  // namespace

KORVANTE_FRMCHAMADO::KORVANTE_FRMCHAMADO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCHAMADO"))
{
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // Each entry passes the address of a member pointer that this call fills, so the buttons exist
    // only from here on and their handlers are set further down.
    criarBotoes({{&BTCSTAR_CHAMADO, "BTCSTAR_CHAMADO", "Cstar Chamado"},
                 {&BTDETALHE_CHAMADO, "BTDETALHE_CHAMADO", "Detalhe Chamado"},
                 {&BtSair, "BtSair", "&Sair"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"}});
    BTAJUDA->setToolTip("PERMITI ACESSO A AJUDA DO SISTEMA ");
    // the buttons of the call workflow, hidden in every state the hub reaches
    for (Botao* b : criarBotoes({{&BTATENDIMENTO, "BTATENDIMENTO", "ATEND"},
                                 {&btconcluir, "btconcluir", "Conclui&r"},
                                 {&BTCONFPREV, "BTCONFPREV", "Confirmar"},
                                 {&BtSalvar, "BtSalvar", "&Salvar"},
                                 {&BTCancelar, "BTCancelar", "&Cancelar"},
                                 {&BtAlterar, "BtAlterar", "&Alterar"},
                                 {&BtExcluir, "BtExcluir", "&Excluir"},
                                 {&BtImp, "BtImp", "Imprimir"}},
                                4400))
        b->hide();

    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1140,
                         {{nullptr, "LBLIBM"}, {nullptr, "Label2"}, {&LBLOUTROFORM, "LBLOUTROFORM"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    QWidget* pesquisa = nullptr;
    QWidget* informacao = nullptr;
    for (const char* legenda : {"Chamado", "Razao Social", "AtendTo", "Inicio", "Fim", "Faturamento", "Pesquisa",
                                "Resultado", "Informação"}) {
        QWidget* p = TABGERAL->acrescentarAba(QString::fromUtf8(legenda));
        // Tabs() is read after the tab was added, so 7 is "Pesquisa" and 9 is "Informação".
        // Inserting or reordering captions shifts these counts and the INFORMACAO index alike.
        if (TABGERAL->Tabs() == 7) pesquisa = p;
        if (TABGERAL->Tabs() == 9) informacao = p;
    }
    auto* razao = criar<Moldura>("FRARAZAOSOCIAL", 120, 120, 8000, 1200, pesquisa);
    razao->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 120, 360, 6000, 330, razao);
    LBLCRS = criar<Rotulo>("LBLCRS", 6240, 400, 1200, 285, razao);
    FRADADOS = criar<Moldura>("FRADADOS", 120, 120, 11400, 5760, informacao);
    // This fills LBLMDADOS, which identification writes the title into, so it has to run before
    // the screen is identified.
    criarLinhasInformacao(FRADADOS, LBLMDADOS, {}, linhasPendenciaFiscal());

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTCSTAR_CHAMADO->Click = [this] { BTCSTAR_CHAMADO_Click(); };
    BTDETALHE_CHAMADO->Click = [this] { BTDETALHE_CHAMADO_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
}

void KORVANTE_FRMCHAMADO::Form_Load()
{
    trap("K-0031-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = "CHAMADO";
        // The received context is kept in a member because the global is shared and is overwritten
        // when this screen opens another one.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        // The label must hold the context before the step below starts, as identification reads
        // the label and not the global.
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCHAMADO::Form_KeyPress(int& KeyAscii)
{
    // The key is changed in place through the reference. The conversion follows code page 1252, so
    // accented letters are raised too, such as ç to Ç.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCHAMADO::INICIAR_TELA()
{
    trap("K-0031-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCHAMADO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0031-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_CHAMADO.texto());
        // A context that matches no entry leaves the process number, the window title and the
        // heading as they were.
        for (const Identidade& id : IDENTIDADES) {
            if (LBLOUTROFORM->text() != QString::fromUtf8(id.contexto)) continue;
            LBLPRC->setText(QString::number(id.prc));
            setWindowTitle(QString::fromUtf8(id.legenda));
            LBLMDADOS->setText(QString::fromUtf8(id.titulo));
        }
        // The description is looked up from the number the loop has just written, so it has to
        // stay after it; a label that is no number is looked up as 0.
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        carregarProcessos();
    });
}

void KORVANTE_FRMCHAMADO::LIMPAR_CAMPOS()
{
    trap("K-0031-00003", "LIMPAR_CAMPOS", [this] { LIMPAR_CLIENTE(); });
}

void KORVANTE_FRMCHAMADO::LIMPAR_CLIENTE()
{
    trap("K-0031-00003", "LIMPAR_CLIENTE", [this] {
        CMBRAZAOSOCIAL->setTextValue({});
        LBLCRS->clear();
    });
}

void KORVANTE_FRMCHAMADO::CARREGAR_COMBO()
{
    // no list of the hub's state is loaded
    trap("K-0031-00004", "CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMCHAMADO::MOSTRAR_BOTOES()
{
    trap("K-0031-00005", "MOSTRAR_BOTOES", [this] {
        // Everything is hidden first, so buttons shown under the previous identity do not linger
        // after a switch.
        for (Botao* b : {BTCONFPREV, BTATENDIMENTO, BtAlterar, BtSalvar, BTCancelar, BtExcluir, btconcluir, BtImp,
                         BTCSTAR_CHAMADO, BTDETALHE_CHAMADO})
            b->hide();
        BtSair->show();
        // Both launch buttons belong to the technical call alone; in the detail identity this
        // leaves BtSair as the one shown from these groups.
        if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CHAMADO_TECNICO) {
            BTCSTAR_CHAMADO->show();
            BTDETALHE_CHAMADO->show();
        }
    });
}

void KORVANTE_FRMCHAMADO::MOSTRAR_OBJETOS()
{
    trap("K-0031-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        CMBOPCAO->hide();
        // All tabs are hidden, then the information tab alone is shown again and selected at the
        // end, once it is visible.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        FRADADOS->hide();
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText("SELECIONE O RELATORIO QUE DESEJA PESQUISAR");
        TABGERAL->show();
        TABGERAL->setTabVisible(INFORMACAO, true);
        FRADADOS->show();
        TABGERAL->setTab(INFORMACAO);
    });
}

void KORVANTE_FRMCHAMADO::CMBSEL_Click()
{
    trap("K-0031-00009", "CMBSEL_Click", [this] {
        // The choice is copied before the screen is prepared again, since the help below must name
        // the process picked and not whatever the box holds afterwards.
        const QString escolhido = CMBSEL->text();
        if (!guardarProcessoEscolhido()) return;
        // The screen is prepared before the help is written; in the other order, a default help
        // text set during preparation would replace the message about the chosen process.
        INICIAR_TELA();
        // no process of the hub has a step here: the help says so, and where the user goes on
        LBLAJUDA->setText(AJUDA_PROCESSO_SEM_PASSOS(
            escolhido, plataforma::Procedimento::lido(LBLPRC->text()) == PRC_CHAMADO_TECNICO
                           ? LancadorSemPassos::CHAMADO
                           : LancadorSemPassos::DETALHE_CHAMADO));
    });
}

void KORVANTE_FRMCHAMADO::BTCSTAR_CHAMADO_Click()
{
    trap("K-0031-00021", "BTCSTAR_CHAMADO_Click", [] {
        // The context is set before Show because a screen such as this one reads it while loading.
        G_CONTEXTO = "CSTA CHAMADO";
        Registro::telaPorNome("KORVANTE_FRMCSTRELEST").Show(true);
    });
}

void KORVANTE_FRMCHAMADO::BTDETALHE_CHAMADO_Click()
{
    trap("K-0031-00021", "BTDETALHE_CHAMADO_Click ", [this] {
        // The switch happens in this same window: only the label changes, the global context stays
        // as it is, and the start step identifies the screen anew.
        LBLOUTROFORM->setText(DETALHE);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCHAMADO::BTAJUDA_Click()
{
    trap("K-0031-00100", "BTAJUDA_Click ", [] {
        // The topic is set first so that the help screen finds it when it opens.
        G_TOPICO_AJUDA = "CHAMADO";
        Registro::telaPorNome("SIS_FRMAJUDA").Show(true);
    });
}

void KORVANTE_FRMCHAMADO::BTSAIR_Click()
{
    trap("K-0031-00102", "BtSair_Click ", [this] { Unload(); });
}

}  // namespace service
