#include "PainelProduto.h"

#include "services/codigos.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// What the product's code (sis_produto.CODIGO), name (NOME_PRODUTO) and a customer part number
// (sis_produto_pncliente.PN_CLIENTE) hold.
constexpr int COLUNA_PRODUTO = 255;

// The heading over the chosen product's code, customer part number and name, and how much of it
// heads the code and the part number alone.
constexpr const char* TITULOS_SELECIONADO =
    "     CODIGO              PN CLIENTE                                              NOME DO PRODUTO";
constexpr qsizetype TITULOS_CODIGO_PN = 35;

// The font of a product name and of a customer part number by their length (none: unchanged).
double tamanhoNome(qsizetype n)
{
    if (n <= 10) return 24;
    if (n <= 20) return 20;
    if (n <= 30) return 18;
    return 8;
}

std::optional<double> tamanhoPn(qsizetype n)
{
    if (n <= 8) return 24;
    if (n <= 12) return 18;
    if (n <= 30) return 10;
    return std::nullopt;
}

}  // namespace

PainelProduto::PainelProduto(Form& tela, std::function<QString(int)> codigoErro, const Variante& variante)
    : tela_(tela), codigoErro_(std::move(codigoErro)), variante_(variante)
{
}

template <class T>
T* PainelProduto::controle(const char* nome, int esquerda, int topo, int largura, int altura, QWidget* pai)
{
    T* c = new T(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) c->setGeometry(px(esquerda), px(topo), px(largura), px(altura));
    else c->hide();
    tela_.registrarControle(c);
    return c;
}

void PainelProduto::criar(QWidget* pai, int esquerda, int topo, int largura)
{
    // Three arrangements by the block's width. Wide: the search options and the type frame side
    // by side, the box under them. Narrow (narrower than that): the options on top, the type frame
    // and the search button under them, the box (or the help line) under those, and the chosen
    // product's name under its code and part number. Stacked (narrower than the three options on
    // one line, as in the registry's search column): the options on two lines, the type frame and
    // the button, the box, the help line under the box; the chosen product's code, part number and
    // name one under the other, each under its heading. The narrower blocks are taller.
    enum class Arranjo { Largo, Estreito, Empilhado };
    const Arranjo arranjo = largura >= 9320 ? Arranjo::Largo : largura >= 5000 ? Arranjo::Estreito : Arranjo::Empilhado;
    const bool largo = arranjo == Arranjo::Largo;
    const bool empilhado = arranjo == Arranjo::Empilhado;
    const int altura = largo ? 1500 : empilhado ? 3180 : 2100;
    FRAPRODUTO = controle<Moldura>("FRAPRODUTO", esquerda, topo, largura, altura, pai);
    FRAPRODUTO->setTitle("ESTOQUE");
    // the option of the product's name is as wide as its caption needs
    struct Lugar {
        int esquerda, topo, largura;
    };
    const struct {
        Opcao** membro;
        const char* nome;
        const char* legenda;
        Lugar largo, estreito, empilhado;
    } opcoes[] = {
        {&OPTBUSCA_CODIGO, "OPTBUSCA_CODIGO", "CODIGO", {120, 300, 1900}, {120, 300, 1100}, {120, 300, 1100}},
        {&OPTBUSCA_NOME, "OPTBUSCA_NOME", "NOME DO PRODUTO", {2120, 300, 2000}, {1300, 300, 2000}, {1300, 300, 2100}},
        {&OPTBUSCA_PNCLIENTE, "OPTBUSCA_PNCLIENTE", "PN CLIENTE", {4120, 300, 1900}, {3400, 300, 1500},
         {120, 620, 1500}}};
    for (const auto& o : opcoes) {
        const Lugar& l = largo ? o.largo : empilhado ? o.empilhado : o.estreito;
        *o.membro = controle<Opcao>(o.nome, l.esquerda, l.topo, l.largura, 285, FRAPRODUTO);
        (*o.membro)->setText(QString::fromUtf8(o.legenda));
    }
    OPTBUSCA_CODIGO->setChecked(true);
    // under the product frame's line, which runs below its caption
    FRATIPO = largo       ? controle<Moldura>(variante_.molduraTipo, largura - 3300, 240, 3180, 560, FRAPRODUTO)
              : empilhado ? controle<Moldura>(variante_.molduraTipo, 120, 960, 2580, 560, FRAPRODUTO)
                          : controle<Moldura>(variante_.molduraTipo, 120, 600, 2760, 560, FRAPRODUTO);
    OPTTIPO_COMERCIO = controle<Opcao>("OPTTIPO_COMERCIO", 120, 200, empilhado ? 1300 : 1400, 285, FRATIPO);
    OPTTIPO_COMERCIO->setText("COMERCIO");
    OPTTIPO_SERVICO = controle<Opcao>("OPTTIPO_SERVICO", largo ? 1600 : empilhado ? 1440 : 1560, 200,
                                      largo ? 1400 : 1100, 285, FRATIPO);
    OPTTIPO_SERVICO->setText(QStringLiteral("SERVIÇO"));
    OPTTIPO_COMERCIO->setChecked(true);
    if (variante_.comTE) LBLTE = controle<Rotulo>("LBLTE", 0, 0, 0, 0, FRATIPO);
    const int linhaBusca = largo ? 900 : empilhado ? 1640 : 1260;
    TXTCODPECA = controle<CaixaTexto>("TXTCODPECA", 120, linhaBusca, 1500, 330, FRAPRODUTO);
    // the product's code, its name and a customer part number: each box takes a key as long as
    // its column holds (a shorter box could not find the products whose key is longer)
    TXTCODPECA->setLimiteDigitacao(COLUNA_PRODUTO);
    LBLMCSTPNPRODUTO = controle<Rotulo>("LBLMCSTPNPRODUTO", 120, linhaBusca + 40, 1500, 285, FRAPRODUTO);
    LBLMCSTPNPRODUTO->setText("PRODUTO");
    TXTPNCLIENTE = empilhado
                       ? controle<CaixaTexto>("TXTPNCLIENTE", 1740, linhaBusca, largura - 1860, 330, FRAPRODUTO)
                       : controle<CaixaTexto>("TXTPNCLIENTE", 1800, linhaBusca, std::min(4000, largura - 1920), 330,
                                              FRAPRODUTO);
    TXTPNCLIENTE->setLimiteDigitacao(COLUNA_PRODUTO);
    LBLMCSTCODIGO =
        largo       ? controle<Rotulo>("LBLMCSTCODIGO", 1800, 860, largura - 3000, 500, FRAPRODUTO)
        : empilhado ? controle<Rotulo>("LBLMCSTCODIGO", 120, linhaBusca + 420, largura - 240, 820, FRAPRODUTO)
                    : controle<Rotulo>("LBLMCSTCODIGO", 1800, linhaBusca - 40, largura - 1920, 800, FRAPRODUTO);
    LBLMCSTCODIGO->setWordWrap(true);
    LBLMCSTCODIGO->setText("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER");
    BTCSTPRODUTO = controle<Botao>("BTCSTPRODUTO", largura - (empilhado ? 920 : 1000),
                                   largo ? 840 : empilhado ? 990 : 630, 800, 500, FRAPRODUTO);
    BTCSTPRODUTO->setText("...");
    // The search starts by code, its option the chosen one: the code box and its help line are
    // up; the caption and the box of a name or a part number come with their options.
    LBLMCSTPNPRODUTO->hide();
    TXTPNCLIENTE->hide();

    FRAPRODUTO_SELECIONADO = controle<Moldura>("FRAPRODUTO_SELECIONADO", esquerda, topo, largura, altura, pai);
    FRAPRODUTO_SELECIONADO->hide();
    if (empilhado) {
        controle<Rotulo>("LBLMPRODUTO_SELECIONADO", 120, 240, 1500, 285, FRAPRODUTO_SELECIONADO)->setText("CODIGO");
        BTAPAGADOR = controle<Botao>("BTAPAGADOR", largura - 920, 200, 800, 450, FRAPRODUTO_SELECIONADO);
        LBLCODPROD = controle<Rotulo>("LBLCODPROD", 0, 0, 0, 0, FRAPRODUTO_SELECIONADO);
        LBLCODIGO = controle<Rotulo>("LBLCODIGO", 120, 520, 1500, 330, FRAPRODUTO_SELECIONADO);
        controle<Rotulo>("LBLMPNCLIENTE_SELECIONADO", 120, 900, 1500, 285, FRAPRODUTO_SELECIONADO)
            ->setText("PN CLIENTE");
        LBLPNCLIENTE = controle<Rotulo>("LBLPNCLIENTE", 120, 1200, largura - 240, 600, FRAPRODUTO_SELECIONADO);
        controle<Rotulo>("LBLMNOME_SELECIONADO", 120, 1820, 2400, 285, FRAPRODUTO_SELECIONADO)
            ->setText("NOME DO PRODUTO");
        // a long name goes on over a second line
        LBLPRODUTO = controle<Rotulo>("LBLPRODUTO", 120, 2120, largura - 240, 990, FRAPRODUTO_SELECIONADO);
        LBLPRODUTO->setWordWrap(true);
    } else {
        // The heading of the three values is one caption whose blanks put each word over its
        // value in the wide arrangement (the part number from about 1660 twips, the name from
        // about 4740). The narrow one has no room for it on one line (about 6300 twips at the
        // forms' font): the code and the part number keep its first part, and the name, which
        // stands under them there, its own caption.
        Rotulo* titulos = controle<Rotulo>("LBLMPRODUTO_SELECIONADO", 120, 200, largura - (largo ? 1200 : 1240), 285,
                                           FRAPRODUTO_SELECIONADO);
        titulos->setText(largo ? QString::fromLatin1(TITULOS_SELECIONADO)
                               : QString::fromLatin1(TITULOS_SELECIONADO).left(TITULOS_CODIGO_PN));
        // wide: the eraser stands at the end of the headings' line, above the name that runs to
        // the frame's end; narrow: beside the part number, the name under them
        BTAPAGADOR = largo ? controle<Botao>("BTAPAGADOR", largura - 1000, 200, 800, 360, FRAPRODUTO_SELECIONADO)
                           : controle<Botao>("BTAPAGADOR", largura - 1000, 600, 800, 500, FRAPRODUTO_SELECIONADO);
        LBLCODPROD = controle<Rotulo>("LBLCODPROD", 0, 0, 0, 0, FRAPRODUTO_SELECIONADO);
        // wide: the six-digit code a little narrower, so that the part number and the name beside
        // it hold the longest each type size is given for (30 characters)
        LBLCODIGO = controle<Rotulo>("LBLCODIGO", 120, 600, largo ? 1300 : 1500, largo ? 600 : 560,
                                     FRAPRODUTO_SELECIONADO);
        LBLPNCLIENTE = largo ? controle<Rotulo>("LBLPNCLIENTE", 1480, 600, 3120, 600, FRAPRODUTO_SELECIONADO)
                             : controle<Rotulo>("LBLPNCLIENTE", 1700, 600, 2800, 560, FRAPRODUTO_SELECIONADO);
        if (!largo)
            controle<Rotulo>("LBLMNOME_SELECIONADO", 120, 1180, 2400, 240, FRAPRODUTO_SELECIONADO)
                ->setText("NOME DO PRODUTO");
        LBLPRODUTO = largo ? controle<Rotulo>("LBLPRODUTO", 4700, 600, largura - 4800, 800, FRAPRODUTO_SELECIONADO)
                           : controle<Rotulo>("LBLPRODUTO", 120, 1440, largura - 240, 600, FRAPRODUTO_SELECIONADO);
    }
    BTAPAGADOR->setText("X");

    OPTBUSCA_CODIGO->Click = [this] { OPTBUSCA_CODIGO_Click(); };
    OPTBUSCA_NOME->Click = [this] { OPTBUSCA_NOME_Click(); };
    OPTBUSCA_PNCLIENTE->Click = [this] { OPTBUSCA_PNCLIENTE_Click(); };
    OPTTIPO_COMERCIO->Click = [this] { OPTTIPO_COMERCIO_Click(); };
    OPTTIPO_SERVICO->Click = [this] { OPTTIPO_SERVICO_Click(); };
    TXTCODPECA->KeyPress = [this](int& k) { TXTCODPECA_KeyPress(k); };
    TXTPNCLIENTE->KeyPress = [this](int& k) { TXTPNCLIENTE_KeyPress(k); };
    LBLMCSTCODIGO->Click = [this] { LBLMCSTCODIGO_Click(); };
    BTAPAGADOR->Click = [this] { BTAPAGADOR_Click(); };
    BTCSTPRODUTO->Click = [this] { BTCSTPRODUTO_Click(); };
}

void PainelProduto::trap(int numero, const char* procedimento, const std::function<void()>& corpo)
{
    ui::trap(&tela_, codigoErro_(numero), QString::fromUtf8(procedimento), corpo);
}

void PainelProduto::mostrarBusca(bool busca)
{
    FRAPRODUTO->setVisible(busca);
    FRAPRODUTO_SELECIONADO->setVisible(!busca);
}

void PainelProduto::OPTBUSCA_CODIGO_Click()
{
    trap(34, "OPTBUSCA_CODIGO_Click", [this] {
        OPTBUSCA_CODIGO->setChecked(true);
        FRATIPO->show();
        LBLMCSTCODIGO->show();
        LBLMCSTPNPRODUTO->hide();
        TXTCODPECA->show();
        TXTPNCLIENTE->hide();
        TXTPNCLIENTE->clear();
        TXTCODPECA->clear();
        tela_.setTabIndex(TXTCODPECA, 0);
    });
}

void PainelProduto::buscaPorTexto(Opcao* opcao, const char* legenda, bool foco)
{
    opcao->setChecked(true);
    FRATIPO->show();
    LBLMCSTCODIGO->hide();
    LBLMCSTPNPRODUTO->show();
    LBLMCSTPNPRODUTO->setText(QString::fromUtf8(legenda));
    TXTCODPECA->hide();
    TXTPNCLIENTE->show();
    TXTPNCLIENTE->clear();
    TXTCODPECA->clear();
    if (foco) tela_.SetFocus(TXTPNCLIENTE);
    else tela_.setTabIndex(TXTPNCLIENTE, 0);
}

void PainelProduto::OPTBUSCA_NOME_Click()
{
    trap(35, "OPTBUSCA_NOME_Click", [this] { buscaPorTexto(OPTBUSCA_NOME, "PRODUTO"); });
}

void PainelProduto::OPTBUSCA_PNCLIENTE_Click()
{
    trap(36, "OPTBUSCA_PNCLIENTE_Click",
         [this] { buscaPorTexto(OPTBUSCA_PNCLIENTE, "PN CLIENTE", !variante_.pnPrimeiraParada); });
}

void PainelProduto::OPTTIPO_COMERCIO_Click()
{
    trap(37, "OPTTIPO_COMERCIO_Click", [this] {
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle("ESTOQUE");
        if (LBLTE) LBLTE->setText(services::TE_VENDA.texto());
    });
}

void PainelProduto::OPTTIPO_SERVICO_Click()
{
    trap(38, "OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRAPRODUTO->setTitle("PRODUTO");
        if (LBLTE) LBLTE->setText(services::TE_REPARO.texto());
    });
}

void PainelProduto::teclaDeBusca(int& KeyAscii, bool ponto)
{
    if (KeyAscii == 13) EXIBIR_TELA_PRODUTO();
    if (KeyAscii == ',' || (!ponto && KeyAscii == '.')) KeyAscii = 0;
}

void PainelProduto::TXTCODPECA_KeyPress(int& KeyAscii)
{
    trap(31, "TXTCODPECA_KeyPress", [&] { teclaDeBusca(KeyAscii, false); });
}

void PainelProduto::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap(32, "TXTPNCLIENTE_KeyPress", [&] { teclaDeBusca(KeyAscii, variante_.pontoNoTexto); });
}

void PainelProduto::LBLMCSTCODIGO_Click()
{
    trap(30, variante_.nomeLimparCodigo, [this] { TXTCODPECA->clear(); });
}

void PainelProduto::mostrarNome(const std::optional<QString>& nome)
{
    LBLPRODUTO->setText(nome.value_or(QString()));
    if (nome) LBLPRODUTO->setFontSize(tamanhoNome(LBLPRODUTO->text().size()));
}

void PainelProduto::mostrarPn(const std::optional<QString>& pn)
{
    LBLPNCLIENTE->setText(pn.value_or(QString()));
    if (!pn) return;
    if (const auto t = tamanhoPn(LBLPNCLIENTE->text().size())) LBLPNCLIENTE->setFontSize(*t);
}

void PainelProduto::mostrarProduto(const ProdutoPainel& p)
{
    LBLCODPROD->setText(p.CODPROD);
    LBLCODIGO->setText(p.CODIGO);
    mostrarNome(p.NOME_PRODUTO);
    mostrarPn(p.PN_CLIENTE);
}

void PainelProduto::EXIBIR_TELA_PRODUTO()
{
    trap(33, "EXIBIR_TELA_PRODUTO", [this] {
        const BuscaProduto busca = OPTBUSCA_CODIGO->isChecked() ? BuscaProduto::Codigo
                                   : OPTBUSCA_NOME->isChecked() ? BuscaProduto::Nome
                                                                : BuscaProduto::PnCliente;
        const QString texto = busca == BuscaProduto::Codigo ? TXTCODPECA->text() : TXTPNCLIENTE->text();
        const auto produto =
            BUSCAR_PRODUTO_DO_PAINEL(busca, texto, OPTTIPO_COMERCIO->isChecked() ? "E" : "S", variante_.leitura);
        if (!produto) {
            mostrarBusca(true);
            if (variante_.limparSemProduto) {
                for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) r->clear();
                if (aoLimpar) aoLimpar();
            }
            mensagem(busca == BuscaProduto::Codigo
                         ? QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")
                     : busca == BuscaProduto::Nome
                         ? QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")
                         : QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS"));
            if (aoNaoEncontrar) aoNaoEncontrar();
            return;
        }
        mostrarBusca(false);
        if (variante_.leitura != LeituraProduto::Produto) {
            if (LBLcPARTN) LBLcPARTN->setText(produto->cPARTN);
            if (LBLPARTN) LBLPARTN->setText(produto->PARTN);
            if (LBLcFamProd) LBLcFamProd->setText(produto->cFamProd);
        }
        mostrarProduto(*produto);
        if (CARREGAR_FAMILIA) CARREGAR_FAMILIA();
        if (aoEscolher) aoEscolher();
    });
}

void PainelProduto::BTAPAGADOR_Click()
{
    trap(39, "BTAPAGADOR_Click", [this] {
        // the chosen product goes, and what was typed to find it (where the screen keeps the
        // typed text, Enter finds the same product again)
        for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) r->clear();
        if (!variante_.apagadorMantemTexto) {
            TXTCODPECA->clear();
            TXTPNCLIENTE->clear();
        }
        mostrarBusca(true);
        if (aoLimpar) aoLimpar();
    });
}

void PainelProduto::BTCSTPRODUTO_Click()
{
    trap(29, "BTCSTPRODUTO_Click", [this] {
        // G_CONTEXTO takes the screen's logical name, by which the lookup knows what to write back
        // into this screen
        abrirDialogo(tela_, "SIS_FRMACESSO_CSTPRODUTO");
    });
}

}  // namespace registers
