#pragma once
// What the side screens of the service area add to the process-screen frame: the step list
// CMBOPCAO, the process frame placed with its hidden state labels, a row of buttons and the fixed
// lines of an information frame. Each screen derives from it and keeps its own procedures and
// traps.

#include "processo/TelaProcesso.h"
#include "service/comum/controles_tela.h"

#include "platform/controles.h"
#include "platform/ui.h"

namespace service {

class TelaDeProcessos : public processo::TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;

    plataforma::ui::Combo* CMBOPCAO = nullptr;  // the step list (FRAOPCAO is FRASELECAO on some screens)

    // Each side screen gives these steps of INICIAR_TELA.
    void LIMPAR_CAMPOS() override = 0;
    void IDENTIFICAR_FORMULARIO() override = 0;
    void CARREGAR_COMBO() override = 0;
    void MOSTRAR_OBJETOS() override = 0;

protected:
    // The process frame at the given place (twips), with its hidden state labels and the
    // further hidden labels the screen keeps (each into its member; none for a label no step reads).
    void criarQuadroProcessos(
        const QString& nome, const QString& titulo, int esquerda, int topo,
        std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> outrosRotulos = {});
    // One button of a row: its member, name and caption.
    using BotaoLinha = BotaoFila;
    // A row of buttons from the top left, each 1000 twips square; answers them in order.
    QList<plataforma::ui::Botao*> criarBotoes(std::initializer_list<BotaoLinha> botoes, int esquerda = 120,
                                              int topo = 60);
    // A rule across the whole window under the top row of buttons (between the row and the
    // process frame).
    void criarReguaSobBotoes(const char* nome = "Line1");
    // The information frame's heading and fixed lines.
    void criarLinhasInformacao(QWidget* pai, plataforma::ui::Rotulo*& titulo, const QString& legenda,
                               const QStringList& linhas, const QString& prefixoNomes = QStringLiteral("LBLINFO"),
                               int primeiroIndice = 0);
    // One label of a line of labels: its member (none for a caption), name, left edge and width
    // in twips, and its text (a caption's, or a fixed one).
    struct RotuloLinha {
        plataforma::ui::Rotulo** membro;
        const char* nome;
        int esquerda, largura;
        const char* texto = nullptr;
    };
    // Labels 285 twips high standing on one line at `topo` inside `pai`, made in the order given.
    void linha(QWidget* pai, int topo, std::initializer_list<RotuloLinha> rotulos);
};

// The fixed lines the information frames of these screens show.
QStringList linhasPendenciaFiscal();

}  // namespace service
