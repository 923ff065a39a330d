#pragma once
// What the fiscal document detail screens build their pages with: frames kept by name, field
// labels (or display combos) under their captions in rows, hidden code labels, and the labels
// read and written by name. They stand on the process-screen frame (action word, identity labels
// and the start by the word).

#include "fiscal/detalhe_documento.h"
#include "fiscal/nfe_proprio_saida.h"
#include "fiscal/relatorio_produtos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <map>
#include <span>
#include <vector>

namespace fiscal_detail {

class TelaDetalheFiscal : public processo::TelaProcesso {
    Q_OBJECT
public:
    // The opening and the start, where the screen named them (Abertura): the logical name and the
    // opener's context kept, the start over in the screen's traps.
    void Form_Load() override;
    void INICIAR_TELA() override;

    // A label of the screen by name.
    plataforma::ui::Rotulo* rotulo(const QString& nome) const;

    std::map<QString, plataforma::ui::Moldura*> molduras;

protected:
    using TelaProcesso::TelaProcesso;
    // What a detail screen opens by: its logical name and the trap codes of its Form_Load and of
    // its INICIAR_TELA (none where the screen starts its own way).
    struct Abertura {
        QString nomeLogico;
        const char* carga = nullptr;
        const char* inicio = nullptr;
    };
    TelaDetalheFiscal(const QString& nome, Abertura abertura) : TelaProcesso(nome), abertura_(std::move(abertura)) {}

    // A frame under its name and caption.
    plataforma::ui::Moldura* moldura(const char* nome, QWidget* pai, int x, int y, int l, int a, const char* legenda);
    // Field labels (or display combos, for a CMB name) under their captions, `colunas` to a row,
    // from `topo` down; a caption label is named LBLM and the field's name after its prefix.
    using Campos = std::initializer_list<std::pair<const char*, const char*>>;
    void campos(QWidget* pai, int topo, Campos lista, int colunas = 3);
    void campos(QWidget* pai, int topo, std::span<const std::pair<const char*, const char*>> lista, int colunas = 3);
    // The NF-e identification fields every NF-e detail captions alike (the fiscal model, series,
    // number, dates, versions and the emission's indicators up to the destination), in `campos`'
    // rows after the screen's fields `antes` and before its fields `depois`.
    void identificacaoNFe(QWidget* pai, int topo, Campos antes, Campos depois, int colunas);
    // A command button of the top row (1000 by 1000 twips at `x`), with its tooltip when it has one.
    plataforma::ui::Botao* botaoComando(const char* nome, int x, const char* legenda, const char* dica = "");
    void botaoComando(plataforma::ui::Botao*& b, const char* nome, int x, const char* legenda, const char* dica);
    // Rules across the whole window (black, one line thick), each by its name and top: the
    // document details draw one along the top edge and one under the button row. The window's
    // size is set before.
    void criarReguas(std::initializer_list<std::pair<const char*, int>> reguas);
    // The right end of an NF-e detail's button row: BTPDF, BTDANFE, BTAJUDA and BtSair.
    void botoesNotaFiscal(plataforma::ui::Botao*& pdf, plataforma::ui::Botao*& danfe, plataforma::ui::Botao*& ajuda,
                          plataforma::ui::Botao*& sair);
    // A strip of pages `abas` on page `pagina` of `geral`, at the page's corner, `l` by `a` twips.
    plataforma::ui::Abas* abasNaPagina(plataforma::ui::Abas* geral, const char* nome, int pagina,
                                       const QStringList& abas, int l, int a);
    // The status frame under the buttons (FRASTATUS_MERIDANO with its caption and status line),
    // holding the screen's hidden state labels `estado`.
    plataforma::ui::Moldura* quadroStatus(
        std::initializer_list<std::pair<plataforma::ui::Rotulo**, const char*>> estado);
    // A frame at the corner of `pagina`, `l` by `a` twips, holding only the grid `grade` (inside
    // its caption and margins).
    plataforma::ui::Grade* gradeNoQuadro(const char* quadro, QWidget* pagina, int l, int a, const char* legenda,
                                         const char* grade);
    // The access key of an NF-e on `pai` from `y` down: its caption, the key, its check digit and
    // its numeric code.
    void chaveDeAcesso(QWidget* pai, int y);
    // The party page of an inbound note on `pai` (`largura` twips wide): the issuer's and the
    // recipient's buttons (Emit, Dest), and beside each its caption (`legendaEmitente` for the
    // issuer), its party type and its name; the recipient's row starts `topoDestinatario` twips down.
    void partesDaNota(QWidget* pai, int largura, const char* legendaEmitente, plataforma::ui::Botao*& emitente,
                      plataforma::ui::Botao*& destinatario, int topoDestinatario = 3480);
    // The payment page of an NF-e detail (FRAFIN_PAGTO, `l` by `a` twips, on `pagina`): the
    // operation frame (its operation and form, with their hidden codes) and, in one place beside
    // it, the instalments frame (their number and term) and the due-date frame, all from `y` down
    // and `altura` high; the payments grid fills the page below them and is answered.
    plataforma::ui::Grade* quadrosPagamento(QWidget* pagina, int l, int a, int y, int altura);
    // A heading line whose words stand over their values (the design spaces the words with blanks
    // over the value labels): the heading `nome` with `texto` at `x`, `y` (`largura` wide, to the
    // end of the last word when 0), each value label of `sob` under the start of its word, as wide
    // as the room before the next word (`ultima` twips the last one).
    void tituloSobreValores(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                            std::initializer_list<std::pair<const char*, const char*>> sob, int ultima = 1000);
    // The item grid's selected-item frame on `pai` (`largura` twips wide from `x`, over the count
    // labels while it shows an item): its title, the item, code and name labels, the hidden item
    // key, and the cancel and detail buttons at `xAnular` and `xDetalhar`. `realce`: the own
    // inbound NF-e's design, the title on light grey and the values in bold.
    void criarSelecionado(QWidget* pai, int x, int largura, int xAnular, int xDetalhar, bool realce = false);
    // The item grid's counts on `pai`: "TOTAL DE ITEMS" with LBLITEM and "QTDE ITEMS" with
    // LBLQTDEITEM (`larguraQtde` twips, its value at `xQtde`), the quantity on yellow. `realce`:
    // the own inbound NF-e's design, the captions and the item count on light grey, the values in
    // bold.
    void criarContagens(QWidget* pai, int larguraQtde, int xQtde, bool realce = false);
    // The additional-data texts for the tax authority (LBLinfAdFisco at `yFisco`) and for the
    // taxpayer (LBLinfAdCpl at `yCpl`), `largura` by `altura` twips each, wrapped from their top
    // left.
    void textosAdicionais(QWidget* pai, int largura, int yFisco, int yCpl, int altura);

    // The opening from the menu or another screen: the screen's logical name, the opener's context
    // kept, and the start over ("INICIAR").
    void carregarTela(const QString& nomeLogico);
    // At an opening from the fiscal document search (the context `contexto`), the labels `nomes`
    // take the search's captions of the same names.
    void copiarDaBusca(const char* contexto, std::initializer_list<const char*> nomes);
    // The party detail (FISCAL_SUBFRMDETALHE_RAZAO) opened modal under the context `contexto`.
    static void abrirRazao(const char* contexto);
    // The captions of the labels (and of the emission-kind combo) as they stand: what the record
    // rules read before they write the record's texts.
    fiscal::RotulosNFe rotulosAtuais() const;

    QString texto(const char* nome) const;
    void mostrar(const char* moldura);
    void ocultar(std::initializer_list<const char*> nomes);
    // A clean page set before a display: `geral` shown with every page hidden, the strips
    // `aninhadas` hidden with all their pages, and every frame hidden but those `manter`.
    void ocultarPaginas(plataforma::ui::Abas* geral, std::initializer_list<plataforma::ui::Abas*> aninhadas,
                        std::initializer_list<const char*> manter = {});

    // What the screens that show a document by its NF-e number share (fiscal/detalhe_documento.h).
    // The labels, and the display combos but `entradas`, blank at design, leaving out the screen's
    // own state `estado`: what a display writes.
    QStringList rotulosEmBranco(const QStringList& estado, const QStringList& entradas = {}) const;
    // A clean slate: those labels and combos emptied, the grids back to their title row.
    void limparDocumento(const QStringList& rotulos, std::initializer_list<plataforma::ui::Grade*> grades);
    // The captions of the labels the screen carries, under the screen's names (`mapa`).
    void escrever(const fiscal::RotulosDocumento& rotulos, const fiscal::MapaRotulos& mapa = {});
    // The document's party (LBLIDtRS, LBLCRS) and the own company on their sides by LBLIDF_EM and
    // LBLtpNF; a party not found says "NAO HA DADOS NA TABELA !".
    void mostrarPartes(const fiscal::MapaRotulos& mapa, const fiscal::OpcoesParte& opcoes = {});
    // The items of LBLNR_FISCAL on `grade`, with LBLITEM and LBLQTDEITEM when it has any; the
    // grid's layout under the screen's code for it (`ajuste`).
    void carregarItens(plataforma::ui::Grade& grade, const fiscal::PassoDeAjuste& ajuste = {});
    // The selected-item frame: the clicked item row (a click on the title row or on a grid not laid
    // out yet selects nothing), its cancel, and the item-detail button: with an item selected it
    // keeps its context (`contexto`) for the item-detail screen, which is not part of this
    // system, and says the function is not in this version; without one it does nothing.
    void selecionarItem(const plataforma::ui::Grade& grade);
    void anularSelecao();
    void detalharItem(const QString& contexto = QStringLiteral("NFe-DETALHE"));
    // The selected-item frame from the grid's current row when that row holds an item (a row
    // below the title with its item key); any other click selects nothing.
    void selecionarItemDaLinha(const plataforma::ui::Grade& grade);
    // The controls the selected-item frame stands over where a screen lays it on the counters'
    // row: hidden while an item is shown in it, shown again by its cancel.
    QStringList cobertosPeloItem;
    // The item rows the item grid shows, in its order (the loader's answer): what a click selects.
    std::vector<fiscal::ItemDaGrade> itensDaGrade;
    // The product report of the shipped items on `relacao`, read through its layout's column map.
    void imprimirRelatorioProdutos(const plataforma::ui::Grade& relacao);
    // The product report's header as the note's labels show it: the company, the issuer, the NF-e
    // and fiscal numbers and the emission date (its date and time where `comHora` and the note
    // has them).
    fiscal::RelatorioProdutos cabecalhoRelatorio(bool comHora) const;

private:
    // The selected-item frame shown with that item.
    void mostrarItem(const fiscal::ItemDaGrade& item);

    Abertura abertura_;
};

}  // namespace fiscal_detail
