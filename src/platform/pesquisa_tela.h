#pragma once
// A screen's long search shown as its rows arrive (the procedure it calls reads them with
// db::Conexao::lerAosPoucos and hands them to the screen batch by batch): while it runs, a strip
// over the foot of the screen's grid shows a running progress bar, how many rows came (or how
// long the server has been working, before the first one: a statement that sorts everything
// first) and a "Cancelar" button; Esc does the same. The window answers the user meanwhile:
// the grid scrolls over what has arrived. What the user asks of the screen meanwhile (a button,
// a choice, a click on the grid, a key in a box: the printout, the export, marking all, a sort
// need every row) waits until the rows are in, the strip says so, and then runs; a search
// stopped by Cancelar drops what waited. Closing the screen stops the search first.

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace plataforma::ui {

class Form;

class PesquisaNaTela {
public:
    // The strip over the foot of `grade` (of `tela`), shown for the life of the scope.
    PesquisaNaTela(Form& tela, QWidget& grade);
    ~PesquisaNaTela();
    PesquisaNaTela(const PesquisaNaTela&) = delete;
    PesquisaNaTela& operator=(const PesquisaNaTela&) = delete;

    // Whether the user stopped the search (Cancelar or Esc).
    bool cancelada() const { return cancelada_; }
    // The user's stop, as the button and Esc do it.
    void cancelar();
    // Once the search is over: a search the user stopped says how many rows it kept (`linhas`,
    // the rows the list shows): mensagemPesquisaCancelada, information, "ATENÇÃO".
    void concluir(long long linhas);

    // The screen whose search is being read now (the innermost), or nullptr.
    static PesquisaNaTela* ativa();
    Form& tela() const { return tela_; }
    // Holds what the user asked while the rows come: run once the search is over.
    void segurar(std::function<void()> acao);

private:
    void atualizar();
    Form& tela_;
    QPointer<QWidget> grade_;
    QWidget* faixa_;
    PesquisaNaTela* anterior_ = nullptr;
    bool cancelada_ = false;
    int excecoes_;
    std::vector<std::function<void()>> seguradas_;
    class Faixa;
};

// "A PESQUISA FOI CANCELADA: FICARAM NA LISTA OS n ITENS LIDOS ATÉ AQUI."
QString mensagemPesquisaCancelada(long long linhas);
// "A PESQUISA AINDA ESTÁ TRAZENDO AS LINHAS: O PEDIDO SERÁ ATENDIDO QUANDO TODAS CHEGAREM."
QString mensagemPedidoSegurado();

// What the user sets off on a control or a screen while its search brings its rows waits for them
// (ui::segurarDuranteLeitura and its kin, eventos.h): the first search installs the hook the frame
// asks.
}  // namespace plataforma::ui
