/*
 * Builds and runs a form entirely from a DescricaoTelaPendente, so a new pending screen needs data
 * and no new class. The constructor creates the controls the description names, carregar applies
 * the load effects in a fixed order, and sair or BTCONFIRMAR_Click closes the form. The globals
 * G_CONTEXTO, G_CONTEXTO_RECEBIDO, G_FORM_ATUAL, G_PROCESSO and G_OCIOSO carry state between this
 * form and its neighbours. REGISTRAR_TELA_PENDENTE stores a factory that keeps its own copy of the
 * description.
 */
#include "TelaPendente.h"

#include "ABERTURA.h"
#include "log_sessao.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

// The base class is initialised before the member, so the name is read before the description is
// moved away. From here on only d_ may be used.
TelaPendente::TelaPendente(DescricaoTelaPendente descricao) : Form(descricao.nome), d_(std::move(descricao))
{
    setWindowTitle(d_.formulario);
    setFixedSize(px(7200), px(2400));
    LBLFORMULARIO = criar<Rotulo>("LBLFORMULARIO", 240, 240, 6720, 300);
    LBLAVISO = criar<Rotulo>("LBLAVISO", 240, 720, 6720, 600);
    LBLAVISO->setWordWrap(true);
    LBLAVISO->setText("ESTA TELA AINDA NÃO ESTÁ DISPONÍVEL NESTA VERSÃO DO SISTEMA.");
    BtSair = criar<Botao>("BtSair", 5400, 1560, 1560, 480);
    BtSair->setText("&Sair");
    // Creates the fixed hidden labels and sets their members in one go. They come before the
    // described labels, so a description that repeats one of these names gets no second control.
    for (auto [membro, nome] :
         {std::pair{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLnLOG, "LBLnLOG"}}) {
        *membro = criarOculto<Rotulo>(nome);
    }
    if (!d_.rotuloContexto.isEmpty()) rotuloOculto(d_.rotuloContexto);
    for (const QString& r : d_.rotulos) rotuloOculto(r);
    for (const auto& c : d_.copias)
        for (const auto& [proprio, origem] : c.rotulos) rotuloOculto(proprio);
    for (const auto& [rotulo, valor] : d_.fixos) rotuloOculto(rotulo);
    if (!d_.devolucao.empty()) {
        int topo = 1380;  // under the notice
        for (const auto& e : d_.devolucao) {
            // One label may feed several opener labels; it is created once, and a skipped entry
            // takes no space. Three different origins land at 1380, 1680 and 1980.
            if (temControle(e.origem)) continue;
            criar<Rotulo>(e.origem, 240, topo, 3000, 285);
            topo += 300;
        }
        BTCONFIRMAR = criar<Botao>("BTCONFIRMAR", 3720, 1560, 1560, 480);
        BTCONFIRMAR->setText("Confirmar");
        BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    }
    int esquerda = 240;
    for (const auto& b : d_.botoes) {
        Botao* botao = criar<Botao>(b.nome, esquerda, 1560, 1560, 480);
        botao->setText(b.legenda);
        // A button's width of 1560 plus a gap of 120: the first stands at 240, the second at 1920.
        esquerda += 1680;
        // The handler holds its own copy of the entry, so it does not depend on the loop variable.
        botao->Click = [this, b] {
            trap(b.codigo.toUtf8().constData(), b.procedimento.toUtf8().constData(), [&b] {
                // Set before Show, so that the opened screen finds its context while loading.
                G_CONTEXTO = b.contexto;
                Registro::telaPorNome(b.tela).Show(true);
            });
        };
    }
    BtSair->Click = [this] { BtSair_Click(); };
    for (const auto& e : d_.menus) {
        ItemMenu* item = menu(e.nome, e.legenda);
        item->Click = [this, e] {
            trap(e.codigo.toUtf8().constData(), (e.nome + QStringLiteral("_Click")).toUtf8().constData(),
                 [&e] { Registro::telaPorNome(e.tela).Show(true); });
        };
    }
}

// Descriptions may name the same label in several lists; the first mention creates it and the
// others change nothing.
void TelaPendente::rotuloOculto(const QString& nome)
{
    if (!temControle(nome)) criarOculto<Rotulo>(nome);
}

void TelaPendente::Form_Load()
{
    trap("", "Form_Load", [this] { carregar(); });
}

// The order of these steps matters, since later ones read globals and labels that earlier ones
// set.
void TelaPendente::carregar()
{
    if (!d_.ociosoAoCarregar.isEmpty()) G_OCIOSO = d_.ociosoAoCarregar;
    if (d_.defineFormAtual) G_FORM_ATUAL = d_.formulario;
    // Comes before every use of G_CONTEXTO below, so the label, the identity and the copies all
    // work with the restored context.
    if (d_.devolveContexto) G_CONTEXTO = G_CONTEXTO_RECEBIDO;
    if (d_.guardaContexto) G_CONTEXTO_RECEBIDO = G_CONTEXTO;
    if (!d_.rotuloContexto.isEmpty()) definirLegenda(d_.rotuloContexto, G_CONTEXTO);
    LBLFORMULARIO->setText(d_.formulario);
    LBLPROCESSO->setText("INICIAR");
    // Compares after G_FORM_ATUAL and G_CONTEXTO_RECEBIDO may have been set above. When both hold
    // the same name, "INICIAR" is saved instead of G_PROCESSO.
    if (d_.guardaProcesso) G_PROCESSO_SALVO = G_FORM_ATUAL != G_CONTEXTO_RECEBIDO ? G_PROCESSO : QString("INICIAR");
    LBLCFS->setText(d_.codigoFormulario);
    for (const auto& id : d_.identidades) {
        // The first match wins and an empty context matches anything, so the general entry has to
        // be last in the list.
        if (id.contexto.isEmpty() || id.contexto == G_CONTEXTO) {
            LBLPRC->setText(id.prc);
            if (!id.legenda.isEmpty()) setWindowTitle(id.legenda);
            break;
        }
    }
    for (const auto& [rotulo, valor] : d_.fixos) definirLegenda(rotulo, valor);
    for (const auto& c : d_.copias) {
        if (!c.contexto.isEmpty() && c.contexto != G_CONTEXTO) continue;
        // The opener is looked up only after the context test, so copies meant for another context
        // never ask for their screen.
        Form& abridor = Registro::telaPorNome(c.tela);
        for (const auto& [proprio, origem] : c.rotulos) definirLegenda(proprio, abridor.legenda(origem));
    }
    // Last, because the usage row takes the procedure code that the identity loop put in LBLPRC.
    if (d_.abreLogFormulario) {
        LBLnLOG->setText(QString::number(ABRIR_LOG_FORMULARIO(0, 0, 0, Valor(LBLPRC->text()).inteiro(), 0)));
    }
}

void TelaPendente::BtSair_Click()
{
    trap("", "BtSair_Click", [this] { sair(); });
}

void TelaPendente::BTCONFIRMAR_Click()
{
    trap("", "BTCONFIRMAR_Click", [this] {
        const bool mostrar = !d_.tituloDevolucaoVisivel.isEmpty() && windowTitle() == d_.tituloDevolucaoVisivel;
        // Under any other title the button does nothing and the screen stays open.
        if (windowTitle() != d_.tituloDevolucao && !mostrar) return;
        // An opener that is missing or not loaded gets nothing written, but this screen still
        // unloads.
        if (Form* destino = entrega().abridor; destino && destino->carregada()) {
            for (const auto& e : d_.devolucao) {
                const QString valor = legenda(e.origem);
                // A negative count takes the whole text; with 3, "12345" arrives as "123".
                destino->definirLegenda(e.destino, e.caracteres < 0 ? valor : valor.left(e.caracteres));
                if (mostrar) destino->definirVisivel(e.destino, true);
            }
        }
        Unload();
    });
}

// The exit effect runs before Unload, while the form is still whole.
void TelaPendente::sair()
{
    switch (d_.saida) {
        case DescricaoTelaPendente::Saida::AtualizarTelaAberta:
            tela<ABERTURA>().ATUALIZAR_TELAABERTA();
            break;
        case DescricaoTelaPendente::Saida::OciosoSim:
            G_OCIOSO = "SIM";
            break;
        case DescricaoTelaPendente::Saida::RestaurarFormAtual:
            G_FORM_ATUAL = G_CONTEXTO_RECEBIDO;
            break;
        case DescricaoTelaPendente::Saida::Nada:
            break;
    }
    Unload();
}

void REGISTRAR_TELA_PENDENTE(const DescricaoTelaPendente& descricao)
{
    if (Registro::temFabrica(descricao.nome)) return;
    // Each call of the factory builds a new form from the captured copy, so the caller's
    // description need not outlive the registration.
    Registro::registrarFabrica(descricao.nome, [descricao] { return new TelaPendente(descricao); });
}

}  // namespace core
