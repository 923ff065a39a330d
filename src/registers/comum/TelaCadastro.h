#pragma once
// What the register screens share beside the Form: the process frame (the process list CMBSEL,
// the help line and the identity labels) with the identity by form code, the name-search frame
// with its two search modes and match options, the grids' layout and loading, the party detail
// labels, and the check that a typed number is a number.

#include "processo/TelaProcesso.h"
#include "registers/comum/razao.h"
#include "registers/comum/valores.h"

#include "services/grades.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/regras.h"
#include "platform/ui.h"

#include <array>
#include <map>
#include <functional>
#include <vector>
#include <span>

namespace registers {

// The grids' column alignments and layouts.
using services::grade::CENTRO;
using services::grade::ESQUERDA;
using Coluna = services::grade::Coluna;

// The captions of a search frame: search when Enter is pressed, or at every change of the text.
inline const QString MODO_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
inline const QString MODO_DIRETO = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

// The help lines of a register's inclusion and alteration.
inline const QString AJUDA_INCLUSAO =
    QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO");
inline const QString AJUDA_ALTERACAO = QStringLiteral(
    "VERIFIQUE OA DADOS QUE NECESSITE EDITAR E TECLE SALVAR PARA EFETUAR O PROCESSO OU CANCELAR PARA CANCELAR TODO O "
    "PROCESSO");

// "O VALOR INFORMADO NO CAMPO <campo> NÃO E UM NUMERO VALIDO" for a box holding anything but a
// typed amount its column holds (platform/regras.h, valorDigitado: "12.5", "1e3" or "-5" are none);
// G_VER "VER" and the focus on the box. An empty box passes.
bool numeroValido(plataforma::ui::Form& tela, plataforma::ui::CaixaTexto* caixa, const QString& campo,
                  const plataforma::regras::Coluna& coluna);

class TelaCadastro : public processo::TelaProcesso {
    Q_OBJECT
public:
    using TelaProcesso::TelaProcesso;

    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using CaixaTexto = plataforma::ui::CaixaTexto;
    using CaixaTextoMultilinha = plataforma::ui::CaixaTextoMultilinha;
    using Moldura = plataforma::ui::Moldura;
    using Botao = plataforma::ui::Botao;
    using Opcao = plataforma::ui::Opcao;
    using Grade = plataforma::ui::Grade;
    using Abas = plataforma::ui::Abas;
    using MascaraEdicao = plataforma::ui::MascaraEdicao;

    // A name-search frame: the text, the three match options (anywhere at start), the label that
    // switches the search mode and the label that empties the text.
    struct QuadroPesquisa {
        Moldura* moldura = nullptr;
        CaixaTexto* texto = nullptr;
        Opcao *qualquerParte = nullptr, *comeco = nullptr, *fim = nullptr;
        Rotulo *nome = nullptr, *limpar = nullptr;
    };

    // Every register gives these steps of INICIAR_TELA.
    void LIMPAR_CAMPOS() override = 0;
    void IDENTIFICAR_FORMULARIO() override = 0;
    void MOSTRAR_OBJETOS() override = 0;
    // Every typed character in upper case.
    void Form_KeyPress(int& KeyAscii) override;

protected:
    // The start of a register: at the top left, 12000 x 9000 twips; the opener's context and
    // process kept; its logical name in G_FORM_ATUAL (and LBLFORMULARIO where it has one); then
    // "INICIAR".
    void carregarComo(const QString& nomeLogico);
    // The end of every start: the logical name in G_FORM_ATUAL (and LBLFORMULARIO where it has
    // one), then "INICIAR".
    void iniciarComo(const QString& nomeLogico);
    // A record gone meanwhile sends a register back: it is prepared for the new word.
    bool recomecarSemRegistro() const override { return true; }

    // The process frame "SELECIONE" with CMBSEL and LBLAJUDA (and the hidden identity labels).
    void criarQuadroProcessos(int esquerda, int topo, int largura, int altura, int larguraLista = 4200);
    // Nothing stands beside the help in a process frame `largura` wide: the help takes the
    // frame's width, so that the longer help texts fit at the forms' font.
    void alargarAjuda(int largura);

    // The search frame `nomes` = {frame, text, option anywhere, option start, option end, mode
    // label, clear label}, with the mode label's caption; the frame starts in the Enter mode
    // with "Q.Q PARTE" chosen. A null name for the first option leaves the three options out,
    // a null mode label's name the mode label.
    QuadroPesquisa criarQuadroPesquisa(QWidget* pai, std::initializer_list<const char*> nomes,
                                       const QString& legendaNome, int esquerda, int topo, int largura);
    // Switches the frame's caption between the two modes (any other caption stays).
    static void alternarModo(Moldura* moldura);
    static bool buscaAoDigitar(const Moldura* moldura) { return moldura->title() == MODO_DIRETO; }
    static Casamento casamento(const QuadroPesquisa& q);
    // The keys of a search text: the comma (and, `semPonto`, the full stop) is dropped; Enter
    // searches while the text is not empty.
    static void teclaDePesquisa(const QuadroPesquisa& q, int& KeyAscii, const std::function<void()>& buscar,
                                bool semPonto = false);
    // A change of the text searches in the typing mode, while the text is not empty.
    static void mudancaDePesquisa(const QuadroPesquisa& q, const std::function<void()>& buscar);
    // The events of a search frame, each run in its trap `prefixo`-NNNNN: a change of the text
    // (00030 "TXTPESQUISA_Change") and its keys, comma and full stop dropped (00031
    // "TXTPESQUISA_KeyPress"), search with `buscar`; the mode label (00022, procedure `rotinaModo`)
    // switches the mode; the clear label (00021 "LBLLIMPARPESQUISA_Click") empties the text.
    void ligarPesquisa(const QuadroPesquisa& q, const QString& prefixo, const char* rotinaModo,
                       const std::function<void()>& buscar);

    // Lays the grid out: hidden, cleared, shown; Rows 1; the columns' headings, widths and
    // alignments. The rows it kept are forgotten.
    void dispor(Grade& grade, std::span<const services::grade::Coluna> colunas);
    // Writes one grid row per row of a list (its cells) from row 1 on through the shared writer,
    // the last row current, and shows the grid; answers the number of rows. Without rows the grid
    // keeps its heading row alone. The screen keeps the rows: linhaAtual reads the record of the
    // grid's current row from them.
    long long carregar(Grade& grade, std::vector<LinhaRegistro> linhas);
    // The rows the grid shows, as carregar wrote them (none once it is laid out again).
    const std::vector<LinhaRegistro>& linhasDe(const Grade& grade) const;
    // The row of the grid's current row: nothing on the heading row or past the rows written.
    const LinhaRegistro* linhaAtual(const Grade& grade) const;
    // The count of a search: "Foram selecionados >> N Items", shown when something was found,
    // hidden otherwise.
    static void mostrarContagem(Rotulo* rotulo, long long n);
    // The fixed lines of an information frame, LBLINFO0, LBLINFO1 …
    void criarLinhasInformacao(QWidget* pai, std::initializer_list<const char*> linhas);
    // True when a click or double click was on a data row (never the heading, never an empty grid).
    static bool linhaDeDados(const Grade& grade);
    // A click on a data row of `grade` chooses its record: `chave` takes the row's key and the
    // screen goes to "SEL" (a click elsewhere does nothing).
    void escolherDaGrade(const Grade& grade, Rotulo* chave);

    // The keys of a margin box: digits, the comma and the point pass up to six typed characters
    // (the box shows longer formatted values), Backspace always; a seventh is refused with the
    // field's message (numeroValido's, `campo` naming the field), never dropped without a word.
    // Enter runs `seguir` and, as every other key, is dropped. A point is kept as typed, so that
    // "12.5" is refused rather than read as 125.
    void teclaDeMargem(const CaixaTexto* caixa, const QString& campo, int& KeyAscii,
                       const std::function<void()>& seguir);
    // A margin box being left: an amount its column holds is shown as "##,###,##0.00" (12,5 →
    // 12,50); anything else (a pasted "12.5", "-5", more than the column holds) is refused there
    // with the field's message (numeroValido) and stays as typed, never shown as another number.
    // An empty box stays empty.
    void sairDaMargem(CaixaTexto* caixa, const QString& campo, const plataforma::regras::Coluna& coluna);

    // Empties a masked box to its blank mask, the cursor on its first position.
    static void esvaziar(MascaraEdicao* caixa) { caixa->setMaskValue(caixa->Mask()); }
    // Chooses an option from code and runs its Click also when it was chosen already.
    static void escolherOpcao(Opcao* opcao);

    // The detail labels of a party, each with its heading, inside `pai` from (esquerda, topo):
    // LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLCONTATO_PRINCIPAL, LBLCNPJCPF, LBLENDERECO, LBLNUMERO,
    // LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE, LBLUFDESTINO, LBLCEP, LBLTELEFONE, LBLddd, LBLIERG,
    // LBLemail, LBLCLASSE; they stand in one box, which is returned.
    QWidget* criarDetalheRazao(QWidget* pai, int esquerda, int topo);
    // Shows a party in those labels; G_CLASSE_RS takes its class ("0" without one). Without a
    // class the document labels hide; class F shows RG and CPF, class J IE and CNPJ; any other
    // class leaves them as they were.
    void mostrarDetalheRazao(const DetalheRazao& d);
    // The labels LIMPAR_CLIENTE empties (the name, type, state and class stay).
    void limparDetalheRazao();

    // A caption label.
    Rotulo* rotuloFixo(QWidget* pai, const char* nome, const QString& texto, int esquerda, int topo,
                       int largura = 2400);
    // A control under its caption: the caption `nomeLegenda` (`larguraLegenda` wide) at
    // (esquerda, topo), the control `nome` 280 twips lower, `largura` wide and 330 high.
    template <class T>
    T* sobLegenda(QWidget* pai, const char* nomeLegenda, const QString& legenda, int esquerda, int topo,
                  int larguraLegenda, const char* nome, int largura)
    {
        rotuloFixo(pai, nomeLegenda, legenda, esquerda, topo, larguraLegenda);
        return criar<T>(nome, esquerda, topo + 280, largura, 330, pai);
    }
    // A text box so under its caption, taking at most `maximo` characters (0: no limit).
    CaixaTexto* caixaComLegenda(QWidget* pai, const char* nomeLegenda, const QString& legenda, int esquerda, int topo,
                                int larguraLegenda, const char* nome, int largura, int maximo = 0);
    // A row of buttons at the foot of the window, 1560 twips wide each (or `largura`), from the left:
    // each button (its name and caption) into its member.
    using BotaoDaFila = BotaoFila;
    void criarBotoes(std::initializer_list<BotaoDaFila> botoes, int topo = 8160, int largura = 1560);
    // The six buttons of a register, BtSalvar "&Salvar", BtAlterar "&Alterar", BtExcluir
    // "&Excluir", BTCANCELAR "&Cancelar", BTSAIR "Sa&ir" (Alt+I: "&Salvar" keeps Alt+S) and
    // BTAJUDA "AJUDA", into the members given in that order.
    void criarBotoesRegistro(std::array<Botao**, 6> membros, int topo = 8160, int largura = 1560);

    // The tab "Pesquisar" of a register on tabs: the frame FRAPESQUISAR with the search option
    // CMBOPCAO, the order CMBORDENAR, the search frame (FRAGRID, mode label LBLMNOMECLIENTE with
    // the caption `legendaNome`), the grid GRIDDADOS and the count LBLITENSELECIONADOS.
    void criarAbaPesquisar(Abas* abas, const QString& legendaNome, Moldura*& moldura, Combo*& opcao, Combo*& ordenar,
                           QuadroPesquisa& quadro, Grade*& grade, Rotulo*& contagem);
    // The order of a search: "Codigo" (chosen) or "Descrição".
    static void carregarOrdenacao(Combo* ordenar);

    // A tab control's pages: every tab switched off, then the page `pagina` switched on and in
    // front.
    static void mostrarPagina(Abas* abas, int pagina);
    // The page `pagina` of tabs whose pages are all off switched on and in front, and the frames
    // on it shown.
    static void abrirPagina(Abas* abas, int pagina, std::initializer_list<QWidget*> molduras = {});
    // The help line shown with a text.
    void ajuda(const QString& texto);
    // The help of a chosen record: to maintain it under PSE_MANTER_ITEM, consulting it under
    // PSE_CONSULTAR_ITEM.
    void ajudaDaSelecao();
    // The help of a search under the process `manutencao` (choose the record by a double click)
    // or `consulta`.
    void ajudaDaPesquisa(plataforma::Processo manutencao, plataforma::Processo consulta);
    // The buttons of a register of one record: BTSAIR and BTCANCELAR always, `salvar` at
    // "ALTERAR", `alterar` and `excluir` at "SEL" under the process `manutencao`.
    void mostrarBotoesManutencao(std::initializer_list<Botao*> sempre, Botao* salvar, Botao* alterar, Botao* excluir,
                                 plataforma::Processo manutencao);
    // A refused check: the message (information icon, the title), G_VER "VER", the focus on
    // `foco` when there is one.
    void recusar(const QString& texto, const QString& titulo, QWidget* foco = nullptr);
    // The save of a register's record `r`: at "INCLUIR" `incluir` stores it and `chave` shows the
    // new key; at any other word `alterar` rewrites the record whose key `chave` shows (none when
    // it shows no number).
    template <class Registro>
    void gravarRegistro(Rotulo* chave, const Registro& r, long long (*incluir)(const Registro&),
                        void (*alterar)(long long, const Registro&))
    {
        if (emAcao("INCLUIR")) chave->setText(QString::number(incluir(r)));
        else if (const auto k = plataforma::regras::inteiro(chave->text())) alterar(*k, r);
    }
    // The start of a save's checks: G_VER emptied; true at the action words whose entries are
    // checked, "INCLUIR" and "ALTERAR".
    bool consistirGravacao();
    // The key `chave` shows of the record being altered (none at "INCLUIR"): a name repeated on
    // another record is refused, never on the record itself.
    std::optional<long long> chaveEmAlteracao(const Rotulo* chave) const;

private:
    std::map<const Grade*, std::vector<LinhaRegistro>> linhas_;
};

}  // namespace registers
