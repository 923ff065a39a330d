/*
 * Drives a register screen from its identity record: the record picks the way of starting, the
 * window size, the form code and the numbers of the error traps. The derived class builds the
 * controls, ligarQuadro binds their events to the handlers here, and those handlers call back into
 * the derived class to check, write and reload the grid. The key label and entry frame given to
 * ligarQuadro are kept for the grid click and the search. Refusals travel through the global
 * G_VER.
 */
#include "TelaRegistro.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

TelaRegistro::TelaRegistro(const QString& nomeTela, const IdentidadeRegistro& identidade)
    : TelaCadastro(nomeTela), identidade_(identidade)
{
    // the B screens size themselves at their start: 12000 x 9000 twips
    const bool partidaB = identidade.partida == IdentidadeRegistro::Partida::B;
    // A B screen ignores largura and altura of its identity, here and again in Form_Load.
    setFixedSize(px(partidaB ? 12000 : identidade.largura), px(partidaB ? 9000 : identidade.altura));
    keyPreview = true;
    // Both labels stay null on registers that lack them; LBLENTRFORM exists for B alone, the one
    // start that writes to it in Form_Load.
    if (identidade.comFormulario) LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO");
    if (identidade.partida == IdentidadeRegistro::Partida::B) LBLENTRFORM = criarOculto<Rotulo>("LBLENTRFORM");
}

QString TelaRegistro::codigoErro(int numero) const
{
    // The prefix brings its own final hyphen: "E-0118-" with digitos 4 and number 7 gives
    // "E-0118-0007".
    return QString::fromUtf8(identidade_.prefixo) +
           QString::number(numero).rightJustified(identidade_.digitos, QLatin1Char('0'));
}

void TelaRegistro::trap(int numero, const char* procedimento, const std::function<void()>& corpo)
{
    ui::trap(this, codigoErro(numero), QString::fromUtf8(procedimento), corpo);
}

void TelaRegistro::criarBusca(QWidget* pai, int esquerda, int topo, int largura, const char* legendaModo,
                              bool comOpcoes)
{
    // Names go by position, so an absent control is passed as nullptr instead of being left out,
    // which would shift the names after it.
    pesquisa = criarQuadroPesquisa(pai,
                                   {"FRAGRID", "TXTPESQUISA", comOpcoes ? "OPTQQPARTE" : nullptr, "OPTCOMECA", "OPTFIM",
                                    legendaModo ? "LBLMNOME" : nullptr, "LBLLIMPARPESQUISA"},
                                   QString::fromUtf8(legendaModo), esquerda, topo, largura);
    // These members are shortcuts to the parts of pesquisa; ligarQuadro uses them, so the box must
    // be built first.
    FRAGRID = pesquisa.moldura;
    TXTPESQUISA = pesquisa.texto;
    LBLMNOME = pesquisa.nome;
    LBLLIMPARPESQUISA = pesquisa.limpar;
}

void TelaRegistro::ligarQuadro(Rotulo* chave, QWidget* entrada)
{
    // Call this once the search box, the grid, CMBSEL and the buttons wired below exist: their
    // pointers are used without a test. LBLMNOME alone may be null, for a search box without a
    // mode label.
    chave_ = chave;
    entrada_ = entrada;
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    if (LBLMNOME) LBLMNOME->Click = [this] { LBLMNOME_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    // the help button has no action on these registers
}

void TelaRegistro::Form_Load()
{
    trap(0, "Form_Load", [this] {
        const IdentidadeRegistro& id = identidade_;
        if (id.partida == IdentidadeRegistro::Partida::A) {
            const QString testado = QString::fromUtf8(id.contextoTestado);
            // When the received context is the tested one, it becomes the current context again
            // and the saved process is left alone. Otherwise the current context and process are
            // stored as the ones received.
            if (G_CONTEXTO_RECEBIDO == testado) {
                G_CONTEXTO = testado;
            } else {
                G_CONTEXTO_RECEBIDO = G_CONTEXTO;
                G_PROCESSO_SALVO = G_PROCESSO;
            }
            posicionar(0, 0, id.largura, id.altura);
        } else {
            posicionar(0, 0, 12000, 9000);
            G_OCIOSO = QStringLiteral("NÃO");
            LBLENTRFORM->setText(G_CONTEXTO);
            G_PROCESSO_SALVO = G_PROCESSO;
        }
        iniciarComo(QString::fromUtf8(id.nomeLogico));
    });
}

void TelaRegistro::INICIAR_TELA()
{
    trap(2, "INICIAR_TELA", [this] { prepararTela(); });
}

void TelaRegistro::IDENTIFICAR_FORMULARIO()
{
    trap(1, "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(identidade_.formulario); });
}

void TelaRegistro::excluirConfirmado(const char* pergunta, const Rotulo* chave,
                                     const std::function<void(long long)>& excluir)
{
    trap(105, "BtExcluir_Click", [&] {
        if (mensagem(QString::fromUtf8(pergunta), SIM_NAO, QStringLiteral("ATENÇÃO !")) != RESP_SIM) return;
        // A No leaves the screen as it is. After a Yes the screen is cancelled even when the key
        // is not a number and nothing was deleted.
        if (const auto codigo = plataforma::regras::inteiro(chave->text())) excluir(*codigo);
        BTCANCELAR_Click();
    });
}

void TelaRegistro::BtSalvar_Click()
{
    trap(103, "BtSalvar_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR();
        // Tested again because GRAVAR can refuse too; going on to the cancel step would then start
        // the screen again and lose what was typed.
        if (G_VER == QLatin1String("VER")) return;
        BTCANCELAR_Click();
    });
}

void TelaRegistro::BtAlterar_Click()
{
    trap(104, "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void TelaRegistro::BTCANCELAR_Click()
{
    trap(101, "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void TelaRegistro::BTSAIR_Click()
{
    trap(102, "BtSair_Click", [this] { Unload(); });
}

void TelaRegistro::GRIDDADOS_Click()
{
    trap(identidade_.nGrade, "GRIDDADOS_Click", [this] { escolherDaGrade(*GRIDDADOS, chave_); });
}

void TelaRegistro::LBLLIMPARPESQUISA_Click()
{
    trap(identidade_.nLimpar, "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void TelaRegistro::LBLMNOME_Click()
{
    trap(identidade_.nModo, "LBLMNOME_Click", [this] { alternarModo(FRAGRID); });
}

void TelaRegistro::TXTPESQUISA_Change()
{
    trap(identidade_.nMudanca, "TXTPESQUISA_Change", [this] {
        mudancaDePesquisa(pesquisa, [this] {
            CARREGAR_GRIDDADOS();
            entrada_->hide();
        });
    });
}

void TelaRegistro::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap(identidade_.nTecla, "TXTPESQUISA_KeyPress", [&] {
        teclaDePesquisa(
            pesquisa, KeyAscii,
            [this] {
                CARREGAR_GRIDDADOS();
                // Typing always asks for the entry frame to be hidden, while here the register's
                // identity decides it.
                if (identidade_.buscaOcultaEntrada) entrada_->hide();
            },
            true);
    });
}

void TelaRegistro::mostrarBotoes(std::initializer_list<Botao*> ocultos, std::initializer_list<BotoesDaAcao> linhas,
                                 plataforma::Processo manutencao)
{
    // Hiding comes first, so a button named both in ocultos and in the matching row ends up
    // visible.
    for (Botao* b : ocultos) b->hide();
    for (const BotoesDaAcao& l : linhas) {
        const QString acoes = QString::fromUtf8(l.acoes);
        // The first matching row wins: for "INCLUIR|ALTERAR" the word "ALTERAR" matches, as whole
        // words are compared. A row with empty text matches every word, so rows placed after it
        // are never reached.
        if (!acoes.isEmpty() && !acoes.split(QLatin1Char('|')).contains(acao())) continue;
        for (Botao* b : l.botoes) b->show();
        break;
    }
    // This adds to the row chosen above and does not replace it.
    if (emAcao("SEL") && plataforma::Processo::lido(LBLPSE->text()) == manutencao)
        for (Botao* b : {BtAlterar, BtExcluir}) b->show();
}

}  // namespace registers
