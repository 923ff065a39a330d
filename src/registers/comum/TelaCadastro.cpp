/*
 * Gives the register screens their common behaviour: it starts a screen, builds its frames, search
 * tab, detail labels and buttons, and runs the path from a typed search to a chosen record. A
 * search frame's text events call the screen's own search, whose rows go through carregar into
 * both the grid and linhas_; a click on the grid then finds the record there by row number, puts
 * its key into a label and moves the screen to "SEL". The globals G_VER, G_FORM_ATUAL and
 * G_CLASSE_RS carry the outcome of a check, the current screen and the party's class. The builders
 * must run before the methods that use their controls, and dispor comes before each new carregar
 * so that old rows are not taken for new ones.
 */
#include "TelaCadastro.h"
#include "registers/codigos.h"
#include "registers/comum/CascataProduto.h"

#include "platform/geometria.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// One wording for both refusals, the check of a whole value in numeroValido and the seventh key in
// teclaDeMargem.
QString numeroInvalido(const QString& campo)
{
    return "O VALOR INFORMADO NO CAMPO " + campo + QStringLiteral(" NÃO E UM NUMERO VALIDO");
}

}  // namespace

// The value is only tested here, not converted or rewritten. A caller that needs the number has to
// treat an empty box separately, because true is answered for it as well.
bool numeroValido(Form& tela, CaixaTexto* caixa, const QString& campo, const regras::Coluna& coluna)
{
    if (caixa->text().isEmpty() || regras::valorDigitado(caixa->text(), coluna)) return true;
    mensagem(numeroInvalido(campo));
    G_VER = "VER";
    tela.SetFocus(caixa);
    return false;
}

void TelaCadastro::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void TelaCadastro::carregarComo(const QString& nomeLogico)
{
    posicionar(0, 0, 12000, 9000);
    // The copies are taken before iniciarComo, so they hold what the globals had on entry whatever
    // the "INICIAR" step does to them.
    G_CONTEXTO_RECEBIDO = G_CONTEXTO;
    G_PROCESSO_SALVO = G_PROCESSO;
    iniciarComo(nomeLogico);
}

// The name is set before irPara, so the steps that run for "INICIAR" already find this screen in
// G_FORM_ATUAL.
void TelaCadastro::iniciarComo(const QString& nomeLogico)
{
    G_FORM_ATUAL = nomeLogico;
    if (temControle("LBLFORMULARIO")) definirLegenda("LBLFORMULARIO", nomeLogico);
    irPara("INICIAR");
}

void TelaCadastro::criarQuadroProcessos(int esquerda, int topo, int largura, int altura, int larguraLista)
{
    FRAOPCAO = criar<Moldura>("FRAOPCAO", esquerda, topo, largura, altura);
    FRAOPCAO->setTitle("SELECIONE");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, larguraLista, 330, FRAOPCAO);
    // The help starts at 720 and is altura - 780 high, which leaves 60 twips below it: in a frame
    // 2000 high it ends at 1940. A frame of 780 or less leaves it no height.
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 720, larguraLista, altura - 780, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // These labels hold state rather than show it: LBLPSE's text is read back as the current
    // process by ajudaDaSelecao, ajudaDaPesquisa and mostrarBotoesManutencao, so they must exist
    // before those run.
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"}});
}

TelaCadastro::QuadroPesquisa TelaCadastro::criarQuadroPesquisa(QWidget* pai, std::initializer_list<const char*> nomes,
                                                               const QString& legendaNome, int esquerda, int topo,
                                                               int largura)
{
    // The names are read by position, so the list must have all seven entries; one that is left
    // out has to be a null in its place, not a shorter list.
    const char* const* n = nomes.begin();
    const bool comOpcoes = n[2] != nullptr;
    QuadroPesquisa q;
    // The taller frame makes room for the options, which stand at 760 and are 330 high, ending at
    // 1090.
    q.moldura = criar<Moldura>(n[0], esquerda, topo, largura, comOpcoes ? 1260 : 840, pai);
    q.moldura->setTitle(MODO_ENTER);
    if (n[5]) {
        q.nome = criar<Rotulo>(n[5], 120, 300, 1900, 285, q.moldura);
        q.nome->setText(legendaNome);
        // a caption longer than its place before the box runs over two lines there
        if (q.nome->fontMetrics().horizontalAdvance(legendaNome) > q.nome->width()) {
            // The label is raised from 300 to 220 and made 480 high, so its two lines end at 700,
            // above the row of options at 760.
            q.nome->setWordWrap(true);
            q.nome->setGeometry(px(120), px(220), px(1900), px(480));
        }
    }
    // The box ends 100 twips before the clear label. With largura 9120 it is 4820 wide and ends at
    // 6920, and the label runs from 7020 to 8920.
    q.texto = criar<CaixaTexto>(n[1], 2100, 260, largura - 4300, 330, q.moldura);
    q.limpar = criar<Rotulo>(n[6], largura - 2100, 300, 1900, 285, q.moldura);
    q.limpar->setText("LIMPAR PESQUISA");
    // A frame without options returns here with its three option pointers null, so it must not be
    // passed to casamento, which reads them unchecked.
    if (!comOpcoes) return q;
    int x = 2100;
    for (auto [opcao, nome, texto] :
         {std::tuple{&q.qualquerParte, n[2], "Q.Q PARTE"}, {&q.comeco, n[3], "COMEÇO"}, {&q.fim, n[4], "FIM"}}) {
        *opcao = criar<Opcao>(nome, x, 760, 1500, 330, q.moldura);
        (*opcao)->setText(QString::fromUtf8(texto));
        x += 1560;
    }
    q.qualquerParte->setChecked(true);
    return q;
}

void TelaCadastro::alternarModo(Moldura* moldura)
{
    // The else matters: two separate tests would switch the Enter caption to the typing one and
    // straight back again.
    if (moldura->title() == MODO_ENTER) moldura->setTitle(MODO_DIRETO);
    else if (moldura->title() == MODO_DIRETO) moldura->setTitle(MODO_ENTER);
}

Casamento TelaCadastro::casamento(const QuadroPesquisa& q)
{
    if (q.qualquerParte->isChecked()) return Casamento::QualquerParte;
    if (q.comeco->isChecked()) return Casamento::Comeco;
    if (q.fim->isChecked()) return Casamento::Fim;
    return Casamento::Nenhum;
}

void TelaCadastro::teclaDePesquisa(const QuadroPesquisa& q, int& KeyAscii, const std::function<void()>& buscar,
                                   bool semPonto)
{
    // The Enter itself stays in KeyAscii after the search; only the refused characters are set to
    // 0.
    if (KeyAscii == ',' || (semPonto && KeyAscii == '.')) KeyAscii = 0;
    if (KeyAscii == 13 && !q.texto->text().isEmpty()) buscar();
}

void TelaCadastro::mudancaDePesquisa(const QuadroPesquisa& q, const std::function<void()>& buscar)
{
    if (buscaAoDigitar(q.moldura) && !q.texto->text().isEmpty()) buscar();
}

// The handlers outlive this call, so they capture q by value: the struct holds just pointers, and
// the caller's copy may go while the controls stay. buscar is copied too, so whatever it refers to
// must live as long as the frame. The mode label is used without a test, so a frame built with a
// null name for it cannot be wired here.
void TelaCadastro::ligarPesquisa(const QuadroPesquisa& q, const QString& prefixo, const char* rotinaModo,
                                 const std::function<void()>& buscar)
{
    auto codigo = [prefixo](const char* numero) { return prefixo + QLatin1Char('-') + QLatin1String(numero); };
    q.texto->Change = [this, q, buscar, codigo] {
        plataforma::ui::trap(this, codigo("00030"), QStringLiteral("TXTPESQUISA_Change"),
                             [&] { mudancaDePesquisa(q, buscar); });
    };
    q.texto->KeyPress = [this, q, buscar, codigo](int& KeyAscii) {
        plataforma::ui::trap(this, codigo("00031"), QStringLiteral("TXTPESQUISA_KeyPress"),
                             [&] { teclaDePesquisa(q, KeyAscii, buscar, true); });
    };
    q.nome->Click = [this, q, codigo, rotina = QString::fromUtf8(rotinaModo)] {
        plataforma::ui::trap(this, codigo("00022"), rotina, [&] { alternarModo(q.moldura); });
    };
    q.limpar->Click = [this, q, codigo] {
        // Emptying the text starts no search even in the typing mode, since mudancaDePesquisa
        // ignores an empty text.
        plataforma::ui::trap(this, codigo("00021"), QStringLiteral("LBLLIMPARPESQUISA_Click"),
                             [&] { q.texto->clear(); });
    };
}

void TelaCadastro::dispor(Grade& grade, std::span<const services::grade::Coluna> colunas)
{
    // Forgotten before the grid is rebuilt, so from here until the next carregar linhaAtual
    // answers nothing instead of a record no longer on display.
    linhas_.erase(&grade);
    services::grade::iniciarLayout(grade, static_cast<int>(colunas.size()));
    services::grade::disporColunas(grade, colunas, false);
}

long long TelaCadastro::carregar(Grade& grade, std::vector<LinhaRegistro> linhas)
{
    const int n = static_cast<int>(linhas.size());
    if (n > 0) {
        // The cells are made from linhas before the list is moved into linhas_ below; the other
        // way round the grid would be written from an emptied list. Three rows fill grid rows 1 to
        // 3 and leave row 3 current.
        grade.escreverLinhas(1, services::grade::celulasDasLinhas(linhas));
        grade.setRow(n);
        grade.setVisible(true);
    }
    // Stored for an empty result too, which replaces the rows of an earlier search.
    linhas_[&grade] = std::move(linhas);
    return n;
}

const std::vector<LinhaRegistro>& TelaCadastro::linhasDe(const Grade& grade) const
{
    // Static because a reference is returned: it must still be valid after the call for a grid
    // that has no rows kept.
    static const std::vector<LinhaRegistro> NENHUMA;
    const auto i = linhas_.find(&grade);
    return i == linhas_.end() ? NENHUMA : i->second;
}

const LinhaRegistro* TelaCadastro::linhaAtual(const Grade& grade) const
{
    const std::vector<LinhaRegistro>& linhas = linhasDe(grade);
    const int r = grade.Row();
    // Grid row 0 is the heading, so grid row r is element r - 1. With three rows kept, row 1 gives
    // element 0, row 3 gives element 2, and rows 0 and 4 give null. The pointer leads into linhas_
    // and is good only until the grid is laid out or loaded again.
    if (r < 1 || r > static_cast<int>(linhas.size())) return nullptr;
    return &linhas[static_cast<size_t>(r - 1)];
}

void TelaCadastro::mostrarContagem(Rotulo* rotulo, long long n)
{
    rotulo->setVisible(n > 0);
    if (n > 0) rotulo->setText("Foram selecionados >> " + QString::number(n) + " Items");
}

// The lines start at 240 and take the frame's width less 360, leaving 120 at the right: in a frame
// 9000 wide they are 8640 and end at 8880. They stand 480 apart, at 360, 840, 1320, and the
// frame's height is not checked.
void TelaCadastro::criarLinhasInformacao(QWidget* pai, std::initializer_list<const char*> linhas)
{
    int topo = 360;
    int i = 0;
    // the lines run to the frame's right edge, never past it (a narrower frame than the lines' own
    // width keeps them inside)
    const int largura = std::min(11000, Width(*pai) - 360);
    for (const char* linha : linhas) {
        Rotulo* r = criar<Rotulo>(QStringLiteral("LBLINFO%1").arg(i++), 240, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(linha));
        topo += 480;
    }
}

bool TelaCadastro::linhaDeDados(const Grade& grade)
{
    // The row under the mouse is tested as well as the current row, because a click on the heading
    // can leave a data row current, and that row must not count as clicked.
    return grade.MouseRow() >= grade.FixedRows() && grade.Rows() > grade.FixedRows() &&
           grade.Row() >= grade.FixedRows();
}

void TelaCadastro::teclaDeMargem(const CaixaTexto* caixa, const QString& campo, int& KeyAscii,
                                 const std::function<void()>& seguir)
{
    if (KeyAscii == 8) return;
    // digits and the decimal comma only: the thousands dots are the display's, a point typed is
    // dropped like any other key
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',') {
        // With six characters such as "123,45" in the box a further one is refused, unless text is
        // selected, because the typed key then replaces the selection instead of lengthening the
        // text.
        if (caixa->text().size() < 6 || caixa->hasSelectedText()) return;
        KeyAscii = 0;
        mensagem(numeroInvalido(campo));
        return;
    }
    // seguir runs before the key is dropped, so the box never receives the Enter as a character.
    if (KeyAscii == 13) seguir();
    KeyAscii = 0;
}

void TelaCadastro::sairDaMargem(CaixaTexto* caixa, const QString& campo, const regras::Coluna& coluna)
{
    // The empty test comes first because numeroValido accepts an empty box, which has no amount to
    // format.
    if (caixa->text().isEmpty() || !numeroValido(*this, caixa, campo, coluna)) return;
    if (const auto valor = regras::valorDigitado(caixa->text(), coluna))
        caixa->setText(texto::formatar(*valor, "##,###,##0.00"));
}

void TelaCadastro::escolherOpcao(Opcao* opcao)
{
    // Checking an option that is checked already changes nothing and so raises no event; its Click
    // is therefore called directly, if one is set.
    if (opcao->isChecked()) {
        if (opcao->Click) opcao->Click();
        return;
    }
    opcao->setChecked(true);
}

Rotulo* TelaCadastro::rotuloFixo(QWidget* pai, const char* nome, const QString& texto, int esquerda, int topo,
                                 int largura)
{
    Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
    r->setText(texto);
    return r;
}

CaixaTexto* TelaCadastro::caixaComLegenda(QWidget* pai, const char* nomeLegenda, const QString& legenda, int esquerda,
                                          int topo, int larguraLegenda, const char* nome, int largura, int maximo)
{
    CaixaTexto* caixa =
        sobLegenda<CaixaTexto>(pai, nomeLegenda, legenda, esquerda, topo, larguraLegenda, nome, largura);
    if (maximo > 0) caixa->setMaxLength(maximo);
    return caixa;
}

void TelaCadastro::criarBotoes(std::initializer_list<BotaoDaFila> botoes, int topo, int largura)
{
    filaDeBotoes(nullptr, {120, topo, largura, 540, largura + 100}, botoes);
}

// The array goes by position: a member in the wrong place would receive another button's control,
// with nothing to report it.
void TelaCadastro::criarBotoesRegistro(std::array<Botao**, 6> membros, int topo, int largura)
{
    criarBotoes({{membros[0], "BtSalvar", "&Salvar"},
                 {membros[1], "BtAlterar", "&Alterar"},
                 {membros[2], "BtExcluir", "&Excluir"},
                 {membros[3], "BTCANCELAR", "&Cancelar"},
                 {membros[4], "BTSAIR", "Sa&ir"},
                 {membros[5], "BTAJUDA", "AJUDA"}},
                topo, largura);
}

QWidget* TelaCadastro::criarDetalheRazao(QWidget* pai, int x, int y)
{
    struct Campo {
        const char* titulo;  // heading label's name
        const char* legendaTitulo;
        const char* valor;
        // coluna is a position in twips, while linha is a row number multiplied by 330. The
        // contact heading at column 0 is 1860 wide, so its value runs from 1860 to 5360, just
        // short of the next heading at 5400. Check this sum when changing a width.
        int coluna, linha, largura;
        int larguraTitulo = 1400;
    };
    // headings and values side by side on each line, none running into the next: a heading wider
    // than the usual 1400 twips gets its own width, a value ends where the next heading starts
    const Campo campos[] = {
        {nullptr, nullptr, "LBLRAZAOSOCIAL", 0, 0, 7000},
        {nullptr, nullptr, "LBLTIPORAZAO", 7200, 0, 2400},
        {"LBLMCONTATO", "CONTATO PRINCIPAL:", "LBLCONTATO_PRINCIPAL", 0, 1, 3500, 1860},
        {"LBLMOSTRACPF", "CNPJ", "LBLCNPJCPF", 5400, 1, 3000},
        {"LBLMENDERECO", "ENDEREÇO", "LBLENDERECO", 0, 2, 4000},
        {"LBLMNUMERO", "NUMERO", "LBLNUMERO", 5400, 2, 800},
        {"LBLMCOMPLEMENTO", "COMPL.", "LBLCOMPLEMENTO", 7600, 2, 1800},
        {"LBLMBAIRRO", "BAIRRO", "LBLBAIRRO", 0, 3, 4000},
        {"LBLMCIDADE", "CIDADE", "LBLCIDADE", 5400, 3, 2000},
        {"LBLMUF", "UF :", "LBLUFDESTINO", 8800, 3, 600},
        {"LBLMCEP", "CEP :", "LBLCEP", 0, 4, 1500},
        {"LBLMTELEFONE", "TELEFONE:", "LBLTELEFONE", 3000, 4, 1000},
        {"LBLMDDD", "DDD:", "LBLddd", 5400, 4, 600, 600},
        {"LBLMOSTRARG", "I. E:", "LBLIERG", 7000, 4, 2000},
        {"LBLMEMAIL", "EMAIL", "LBLemail", 0, 5, 5000},
        {"LBLMCLASSE", "CLASSE", "LBLCLASSE", 7000, 5, 600},
    };
    // the detail's labels stand together in a box of their own, so that a search over it can
    // hide them as one
    auto* detalhe = new QWidget(pai);
    // The height covers six rows, five steps of 330 and a last label of 285, 1935 twips in all; a
    // seventh row needs a larger box.
    detalhe->setGeometry(px(x), px(y), px(10800), px(5 * 330 + 285));
    for (const Campo& c : campos) {
        const int esquerda = c.coluna;
        const int topo = c.linha * 330;
        int deslocamento = 0;
        // A field without a heading, such as the name, starts at its column itself.
        if (c.titulo) {
            rotuloFixo(detalhe, c.titulo, QString::fromUtf8(c.legendaTitulo), esquerda, topo, c.larguraTitulo);
            deslocamento = c.larguraTitulo;
        }
        criar<Rotulo>(c.valor, esquerda + deslocamento, topo, c.largura, 285, detalhe);
    }
    controleComo<Rotulo>("LBLRAZAOSOCIAL")
        ->setToolTip(
            QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    return detalhe;
}

void TelaCadastro::mostrarDetalheRazao(const DetalheRazao& d)
{
    definirVisivel("LBLTIPORAZAO", true);
    // Without a type the label is still shown and keeps the text it had.
    if (d.temTipo) definirLegenda("LBLTIPORAZAO", d.tipo);
    // The pairs point at the fields of d instead of copying them, and are used up before this
    // method returns.
    const std::pair<const char*, const QString*> valores[] = {
        {"LBLRAZAOSOCIAL", &d.nome},  {"LBLENDERECO", &d.endereco},
        {"LBLNUMERO", &d.numero},     {"LBLCOMPLEMENTO", &d.complemento},
        {"LBLBAIRRO", &d.bairro},     {"LBLCIDADE", &d.cidade},
        {"LBLTELEFONE", &d.telefone}, {"LBLUFDESTINO", &d.uf},
        {"LBLemail", &d.email},       {"LBLddd", &d.ddd},
        {"LBLCEP", &d.cep},
    };
    for (auto [nome, valor] : valores) definirLegenda(nome, *valor);
    definirLegenda("LBLCLASSE", d.classe.ehNulo() ? QString() : d.classe.texto());
    // The two document labels are hidden but keep their text, so a hidden label may still hold the
    // previous party's number.
    if (d.classe.ehNulo()) {
        G_CLASSE_RS = "0";
        definirVisivel("LBLIERG", false);
        definirVisivel("LBLCNPJCPF", false);
    } else {
        G_CLASSE_RS = d.classe.texto();
        if (G_CLASSE_RS == QLatin1String("F") || G_CLASSE_RS == QLatin1String("J")) {
            definirVisivel("LBLIERG", true);
            definirLegenda("LBLIERG", d.ieRg);
            definirVisivel("LBLCNPJCPF", true);
            definirLegenda("LBLCNPJCPF", d.cnpjCpf);
        }
    }
    definirLegenda("LBLCONTATO_PRINCIPAL", d.contato);
}

void TelaCadastro::alargarAjuda(int largura)
{
    // Takes 120 twips off each side: a frame 11000 wide gives a help line of 10760. The height
    // stays, and the label must already exist from criarQuadroProcessos.
    LBLAJUDA->resize(px(largura - 240), LBLAJUDA->height());
}

void TelaCadastro::criarAbaPesquisar(Abas* abas, const QString& legendaNome, Moldura*& moldura, Combo*& opcao,
                                     Combo*& ordenar, QuadroPesquisa& quadro, Grade*& grade, Rotulo*& contagem)
{
    moldura = criar<Moldura>("FRAPESQUISAR", 60, 60, 11520, 6000, abas->acrescentarAba("Pesquisar"));
    opcao =
        sobLegenda<Combo>(moldura, "LBLMOPCAO", QStringLiteral("Opção de Pesquisa"), 120, 240, 2000, "CMBOPCAO", 2000);
    ordenar = sobLegenda<Combo>(moldura, "LBLMORDENAR", "Ordenar Por.:", 120, 960, 2000, "CMBORDENAR", 2000);
    quadro = criarQuadroPesquisa(
        moldura,
        {"FRAGRID", "TXTPESQUISA", "OPTQQPARTE", "OPTCOMECA", "OPTFIM", "LBLMNOMECLIENTE", "LBLLIMPARPESQUISA"},
        legendaNome, 2280, 180, 9120);
    // The search frame above ends at 1440 (180 plus 1260), the grid runs from 1680 to 5580, and
    // the count follows at 5640; a change of one height moves the others.
    grade = criar<Grade>("GRIDDADOS", 60, 1680, 11400, 3900, moldura);
    contagem = rotuloFixo(moldura, "LBLITENSELECIONADOS", "FORAM SELECIONADOS ITEMS", 60, 5640, 6000);
}

void TelaCadastro::carregarOrdenacao(Combo* ordenar)
{
    listaFixa(*ordenar, {"Codigo", "Descrição"}, "Codigo");
}

void TelaCadastro::mostrarPagina(Abas* abas, int pagina)
{
    // All tabs are switched off first because abrirPagina only switches on; without this the
    // previous page's tab would stay visible.
    recolherAbas(abas, {});
    abrirPagina(abas, pagina);
}

void TelaCadastro::abrirPagina(Abas* abas, int pagina, std::initializer_list<QWidget*> molduras)
{
    abas->setTabVisible(pagina, true);
    abas->setTab(pagina);
    for (QWidget* m : molduras) m->show();
}

void TelaCadastro::ajuda(const QString& texto)
{
    LBLAJUDA->show();
    LBLAJUDA->setText(texto);
}

void TelaCadastro::ajudaDaSelecao()
{
    // Under a process other than the two below, the label appears with whatever text it had.
    LBLAJUDA->show();
    if (plataforma::Processo::lido(LBLPSE->text()) == PSE_MANTER_ITEM)
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE MANUTENÇÃO"));
    else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_CONSULTAR_ITEM)
        LBLAJUDA->setText("CONSULTANDO ITEM SELECIONADO");
}

// Changes only the text; unlike ajudaDaSelecao it does not show the label, so a hidden help line
// stays hidden.
void TelaCadastro::ajudaDaPesquisa(plataforma::Processo manutencao, plataforma::Processo consulta)
{
    if (plataforma::Processo::lido(LBLPSE->text()) == manutencao)
        LBLAJUDA->setText(
            "SELECIONE UMA DAS OPÇOES DE PESQUISA ,E APOS CARREGAR A GRID,DE UM DUPLO CLICK NA "
            "GRID NO ITEM QUE DESEJA EFETUAR A MANUTENÇÃO");
    else if (plataforma::Processo::lido(LBLPSE->text()) == consulta)
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA"));
}

void TelaCadastro::mostrarBotoesManutencao(std::initializer_list<Botao*> sempre, Botao* salvar, Botao* alterar,
                                           Botao* excluir, plataforma::Processo manutencao)
{
    for (Botao* b : sempre) b->show();
    // All three are hidden first, so that no button remains from the previous action word; the
    // tests below bring back only those that apply.
    for (Botao* b : {salvar, alterar, excluir}) b->hide();
    if (emAcao("ALTERAR")) salvar->show();
    if (emAcao("SEL") && plataforma::Processo::lido(LBLPSE->text()) == manutencao) {
        alterar->show();
        excluir->show();
    }
}

void TelaCadastro::recusar(const QString& texto, const QString& titulo, QWidget* foco)
{
    mensagem(texto, INFORMACAO, titulo);
    G_VER = "VER";
    if (foco) SetFocus(foco);
}

bool TelaCadastro::consistirGravacao()
{
    // Emptied at the start so that a "VER" found after the checks comes from this save and not
    // from an earlier refusal.
    G_VER.clear();
    return emAcao("INCLUIR") || emAcao("ALTERAR");
}

std::optional<long long> TelaCadastro::chaveEmAlteracao(const Rotulo* chave) const
{
    // At "ALTERAR" the answer is also empty when the label does not hold a whole number, so an
    // empty answer does not by itself mean an inclusion.
    return emAcao("ALTERAR") ? plataforma::regras::inteiro(chave->text()) : std::nullopt;
}

void TelaCadastro::escolherDaGrade(const Grade& grade, Rotulo* chave)
{
    if (!linhaDeDados(grade)) return;
    const LinhaRegistro* linha = linhaAtual(grade);
    if (!linha) return;
    // The key goes into the label before the move to "SEL", whose steps can then read it there;
    // linha itself points into linhas_ and must not be used after a step that reloads the grid.
    chave->setText(linha->chave);
    irPara("SEL");
}

// Empties the texts only: visibility and G_CLASSE_RS stay as mostrarDetalheRazao left them.
void TelaCadastro::limparDetalheRazao()
{
    for (const char* nome : {"LBLCNPJCPF", "LBLENDERECO", "LBLBAIRRO", "LBLCONTATO_PRINCIPAL", "LBLTELEFONE",
                             "LBLemail", "LBLNUMERO", "LBLCOMPLEMENTO", "LBLCIDADE", "LBLCEP", "LBLIERG", "LBLddd"})
        definirLegenda(nome, {});
}

}  // namespace registers
