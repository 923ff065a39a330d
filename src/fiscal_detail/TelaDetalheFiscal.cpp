/*
 * Supplies what the fiscal document detail screens share: helpers that build frames, fields,
 * buttons and grids, and methods that fill, read and clear them. Controls are addressed by name,
 * and their captions double as the screen's data, so later steps read back what earlier ones
 * wrote. Form_Load records the received context before it goes on to INICIAR, since that global
 * changes as further screens are opened. Frames are also kept in molduras, on which showing and
 * hiding depend. Loading a grid leaves its items in itensDaGrade, from which a selected row fills
 * the item frame.
 */
#include "TelaDetalheFiscal.h"

#include "fiscal/relatorio_produtos.h"

#include "processo/linhas.h"

#include "core/sessao.h"

#include "platform/geometria.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

#include <QFontMetrics>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// Gives null when the control of that name is of another type, such as a Combo, so a caller that
// goes through mixed names must test the result.
Rotulo* TelaDetalheFiscal::rotulo(const QString& nome) const
{
    return qobject_cast<Rotulo*>(controle(nome));
}

QString TelaDetalheFiscal::texto(const char* nome) const
{
    return legenda(QString::fromLatin1(nome));
}

void TelaDetalheFiscal::mostrar(const char* nome)
{
    // at() throws std::out_of_range for a name that moldura never registered, so a misspelt frame
    // fails here instead of being skipped.
    molduras.at(QString::fromLatin1(nome))->show();
}

void TelaDetalheFiscal::ocultar(std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes) molduras.at(QString::fromLatin1(n))->hide();
}

// Brings the pages to a blank start: the outer strip stays visible, while its tabs, the nested
// strips with their tabs, and the frames are hidden. The caller then reveals what the note needs.
// A nested strip must be shown again itself, not just its tabs.
void TelaDetalheFiscal::ocultarPaginas(Abas* geral, std::initializer_list<Abas*> aninhadas,
                                       std::initializer_list<const char*> manter)
{
    geral->show();
    for (int i = 0; i < geral->Tabs(); ++i) geral->setTabVisible(i, false);
    for (Abas* t : aninhadas) {
        t->hide();
        for (int i = 0; i < t->Tabs(); ++i) t->setTabVisible(i, false);
    }
    // The status frame is in this map too, so it disappears unless manter names it. Names are
    // compared exactly, and a kept frame is merely left as it was: one that was already hidden is
    // not shown.
    for (auto& [nome, m] : molduras)
        if (std::none_of(manter.begin(), manter.end(), [&nome](const char* n) { return nome == QLatin1String(n); }))
            m->hide();
}

Moldura* TelaDetalheFiscal::moldura(const char* nome, QWidget* pai, int x, int y, int l, int a, const char* legenda)
{
    auto* m = criar<Moldura>(QString::fromLatin1(nome), x, y, l, a, pai);
    m->setTitle(QString::fromUtf8(legenda));
    // The name is the key, so a second frame of the same name would take the first one's place and
    // leave that one out of reach of mostrar and ocultar.
    molduras[QString::fromLatin1(nome)] = m;
    return m;
}

void TelaDetalheFiscal::campos(QWidget* pai, int topo, Campos lista, int colunas)
{
    // The span only views the list, which lives until the call ends, so it must not be stored.
    campos(pai, topo, std::span(lista.begin(), lista.size()), colunas);
}

void TelaDetalheFiscal::campos(QWidget* pai, int topo, std::span<const std::pair<const char*, const char*>> lista,
                               int colunas)
{
    // width() is in pixels and the layout in twips, hence the conversion; 240 is the margin of 120
    // on both sides. A parent 11160 twips wide with 4 columns gives 2730 a column. The parent
    // needs its final width before this call, and colunas must not be zero.
    const int largura = (pai->width() * TWIPS_POR_PIXEL - 240) / colunas;
    int i = 0;
    for (auto [nome, legenda] : lista) {
        const QString n = QString::fromLatin1(nome);
        // Fills row by row. With columns of 2730 and 4 to a row, the field at index 5 goes to
        // column 1 of row 1: x = 2850, y = topo + 540.
        const int x = 120 + (i % colunas) * largura, y = topo + (i / colunas) * 540;
        // The first three letters give way to LBLM: LBLSERIE gets the caption LBLMSERIE, and
        // CMBTIPODE_EMISSAONFe gets LBLMTIPODE_EMISSAONFe. A value must not bear a name made this
        // way: a field LBLDF would clash with a value called LBLMDF.
        auto* m = criar<Rotulo>(QStringLiteral("LBLM") + n.mid(3), x, y, largura - 120, 240, pai);
        m->setText(QString::fromUtf8(legenda));
        // The prefix of the name chooses the type. The taller combo ends 525 below the row's top,
        // which still fits the step of 540.
        if (n.startsWith(QLatin1String("CMB"))) criar<Combo>(n, x, y + 240, largura - 120, 285, pai);
        else criar<Rotulo>(n, x, y + 240, largura - 120, 270, pai);
        ++i;
    }
}

// Places the screen's own fields before and after a common set in one continuous flow, so a field
// added to antes shifts the common ones by one cell.
void TelaDetalheFiscal::identificacaoNFe(QWidget* pai, int topo, Campos antes, Campos depois, int colunas)
{
    static const std::pair<const char*, const char*> comuns[] = {
        {"LBLMODELO_FISCAL", "MODELO FISCAL"},
        {"LBLSERIE", "SERIE"},
        {"LBLNR_DF", "NUMERO NFe"},
        {"LBLDT_DF", "DATA NFe"},
        {"LBLdhEmi", "EMISSÃO"},
        {"LBLVERSAO", "VERSÃO"},
        {"LBLverProc", "VERSÃO APLICATIVO"},
        {"LBLTIPO_NF", "TIPO NF"},
        {"LBLAMBIENTE", "AMBIENTE"},
        {"LBLINDICADOR_PRESENCA", "PRESENÇA"},
        {"CMBTIPODE_EMISSAONFe", "TIPO DE EMISSÃO"},
        {"LBLTIPO_IMPRESSAO", "IMPRESSÃO"},
        {"LBLNOME_FINNFe", "FINALIDADE"},
        {"LBLDESTINO_OPERACAO", "DESTINO"},
    };
    // The lists are joined in a vector because campos numbers the cells from a single sequence;
    // separate calls would each start a new row at topo.
    std::vector<std::pair<const char*, const char*>> lista(antes);
    lista.insert(lista.end(), std::begin(comuns), std::end(comuns));
    lista.insert(lista.end(), depois);
    campos(pai, topo, lista, colunas);
}

Botao* TelaDetalheFiscal::botaoComando(const char* nome, int x, const char* legenda, const char* dica)
{
    auto* b = criar<Botao>(QString::fromLatin1(nome), x, 0, 1000, 1000);
    b->setText(QString::fromUtf8(legenda));
    // Tests for an empty text, not for null: dica is dereferenced, so a caller without a tip
    // passes "".
    if (*dica) b->setToolTip(QString::fromUtf8(dica));
    return b;
}

void TelaDetalheFiscal::botaoComando(Botao*& b, const char* nome, int x, const char* legenda, const char* dica)
{
    b = botaoComando(nome, x, legenda, dica);
}

void TelaDetalheFiscal::criarReguas(std::initializer_list<std::pair<const char*, int>> reguas)
{
    // A rule is a label without text, 15 twips high, coloured black and as wide as the form.
    for (auto [nome, y] : reguas)
        criar<Rotulo>(QString::fromLatin1(nome), 0, y, Width(*this), 15)->setBackColor(0x000000);
}

void TelaDetalheFiscal::botoesNotaFiscal(Botao*& pdf, Botao*& danfe, Botao*& ajuda, Botao*& sair)
{
    // The four buttons keep the step of 1080, so a screen's own buttons must end before 7560.
    botaoComando(pdf, "BTPDF", 7560, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    botaoComando(danfe, "BTDANFE", 8640, "DANFE", "IMPRIMI A DANFE DA NOTA FISCAL");
    botaoComando(ajuda, "BTAJUDA", 9720, "AJUDA", "");
    botaoComando(sair, "BtSair", 10800, "&Sair", "");
}

Abas* TelaDetalheFiscal::abasNaPagina(Abas* geral, const char* nome, int pagina, const QStringList& abas, int l, int a)
{
    // geral must already have its pages, because the new strip becomes a child of the one asked
    // for.
    auto* t = criar<Abas>(QString::fromLatin1(nome), 60, 60, l, a, geral->pagina(pagina));
    t->criarAbas(abas);
    return t;
}

Moldura* TelaDetalheFiscal::quadroStatus(std::initializer_list<std::pair<Rotulo**, const char*>> estado)
{
    // Being made by moldura, this frame falls under ocultarPaginas like the others, so a screen
    // that wants the status in view has to keep it by name.
    auto* status = moldura("FRASTATUS_MERIDANO", this, 120, 1200, 11655, 1335, "");
    auto* ms = criar<Rotulo>("LBLMSTATUS_MERIDANO", 120, 300, 3600, 270, status);
    ms->setText(QStringLiteral("SPS-STATUS DO PROCESSO MERIDANO"));
    criar<Rotulo>("LBLSTATUS_MERIDANO", 120, 660, 11400, 360, status);
    ocultos(status, estado);
    return status;
}

Grade* TelaDetalheFiscal::gradeNoQuadro(const char* quadro, QWidget* pagina, int l, int a, const char* legenda,
                                        const char* grade)
{
    auto* m = moldura(quadro, pagina, 60, 60, l, a, legenda);
    // The grid leaves 240 at the top for the frame's title and 120 on the other sides: a frame of
    // 11160 by 4740 holds a grid of 10920 by 4380.
    return criar<Grade>(QString::fromLatin1(grade), 120, 240, l - 240, a - 360, m);
}

void TelaDetalheFiscal::chaveDeAcesso(QWidget* pai, int y)
{
    auto* chave = criar<Rotulo>("LBLMCHAVE", 120, y, 1800, 240, pai);
    chave->setText(QStringLiteral("CHAVE DE ACESSO"));
    // The three values share a line and end at 7520, 8240 and 10160, so the parent must be wider
    // than 10160 and reach below y + 510.
    criar<Rotulo>("LBLCHAVE", 120, y + 240, 7400, 270, pai);
    criar<Rotulo>("LBLcDV", 7640, y + 240, 600, 270, pai);
    criar<Rotulo>("LBLcNF", 8360, y + 240, 1800, 270, pai);
}

// Builds two matching blocks, one for the issuer at 1080 and one for the recipient at
// topoDestinatario. Each has a button 765 high, so the second top has to lie beyond 1845 to stay
// clear of the first.
void TelaDetalheFiscal::partesDaNota(QWidget* pai, int largura, const char* legendaEmitente, Botao*& emitente,
                                     Botao*& destinatario, int topoDestinatario)
{
    emitente = criar<Botao>("BTEMITENTE", 120, 1080, 675, 765, pai);
    emitente->setText(QStringLiteral("Emit"));
    destinatario = criar<Botao>("BTDESTINATARIO", 120, topoDestinatario, 675, 765, pai);
    destinatario->setText(QStringLiteral("Dest"));
    for (Botao* b : {emitente, destinatario}) b->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255)"));
    // the issuer's header is named for the frame it heads
    for (auto [cabecalho, tipo, nome, y, legenda] :
         {std::tuple{"LBLMEMITENTEEDESTINATARIO", "LBLTIPO_RS_Emit", "LBLEMITENTE", 1080, legendaEmitente},
          {"LBLMDESTINATARIO", "LBLTIPO_RS_Dest", "LBLDESTINATARIO", topoDestinatario, "DESTINATARIO"}}) {
        auto* m = criar<Rotulo>(QString::fromLatin1(cabecalho), 960, y, 3000, 240, pai);
        // The caption is read as Latin-1 here, while moldura and campos read UTF-8.
        // legendaEmitente should therefore be plain ASCII, as "EMITENTE" is.
        m->setText(QString::fromLatin1(legenda));
        criar<Rotulo>(QString::fromLatin1(tipo), 960, y + 300, 3000, 270, pai);
        criar<Rotulo>(QString::fromLatin1(nome), 4080, y + 300, largura - 4320, 270, pai);
    }
}

Grade* TelaDetalheFiscal::quadrosPagamento(QWidget* pagina, int l, int a, int y, int altura)
{
    auto* pag = moldura("FRAFIN_PAGTO", pagina, 60, 60, l, a, "");
    auto* op = moldura("FRAOPFI_OPERACAO", pag, 120, y, 5400, altura, "PAGAMENTO");
    campos(op, 240, {{"LBLOPERACAO_FINANCEIRA", "OPERAÇÃO"}, {"LBLFORMA_OPFI", "FORMA"}}, 2);
    ocultos(op, {"LBLOpfi", "LBLfOpfi", "LBLTOpfi"});
    auto* parc = moldura("FRAOPFI_PARCELA", pag, 5640, y, l - 5760, altura, "FORMA DE PARCELAMENTO");
    campos(parc, 240, {{"LBLTPAR", "PARCELAS"}, {"LBLPRAZO_OPFI", "PRAZO"}}, 2);
    ocultos(parc, {"LBLpOPFI"});
    // Takes the same place as FRAOPFI_PARCELA, so the instalments and the due date are
    // alternatives: the screen has to hide one of the two.
    auto* vcto = moldura("FRAOPFI_VENCTO", pag, 5640, y, l - 5760, altura, "");
    campos(vcto, 240, {{"LBLDT_VCTO", "VENCIMENTO"}}, 2);
    // Uses what is left below the frames, less a gap of 120 above and below, so y + altura + 240
    // must stay under a.
    return criar<Grade>("GRIDPAGAMENTO", 120, y + altura + 120, l - 240, a - y - altura - 240, pag);
}

// Puts one header over several values and starts each value under its own word of the header.
// Positions come from the measured text, so they follow the label's font. Each pair holds the
// value's name and its word, and the pairs must follow the order of the words, or a width turns
// negative.
void TelaDetalheFiscal::tituloSobreValores(QWidget* pai, const char* nome, const QString& texto, int x, int y,
                                           int largura, std::initializer_list<std::pair<const char*, const char*>> sob,
                                           int ultima)
{
    auto* titulo = criar<Rotulo>(QString::fromLatin1(nome), x, y, largura ? largura : 240, 240, pai);
    titulo->setText(texto);
    const QFontMetrics fm(titulo->font());
    // A largura of 0 means fit to the text: the 240 given at creation is a placeholder, replaced
    // here in pixels, with 4 to spare.
    if (!largura) titulo->resize(fm.horizontalAdvance(texto) + 4, titulo->height());
    const auto inicio = [&](const char* palavra) {
        // Measures the text before the first occurrence of the word, so a word that also appears
        // earlier in the header gives the wrong start. For a word not found, left(-1) returns the
        // whole text and the value lands after the header.
        return x + fm.horizontalAdvance(texto.left(texto.indexOf(QLatin1String(palavra)))) * TWIPS_POR_PIXEL;
    };
    const std::vector<std::pair<const char*, const char*>> valores(sob);
    for (size_t i = 0; i < valores.size(); ++i) {
        const int x0 = inicio(valores[i].second);
        // A value stops 60 before the next one starts; the last has no neighbour and takes ultima.
        // Starts of 1000 and 2500 give the first a width of 1440.
        const int fim = i + 1 < valores.size() ? inicio(valores[i + 1].second) - 60 : x0 + ultima;
        criar<Rotulo>(QString::fromLatin1(valores[i].first), x0, y + 240, fim - x0, 270, pai);
    }
}

void TelaDetalheFiscal::criarSelecionado(QWidget* pai, int x, int largura, int xAnular, int xDetalhar, bool realce)
{
    auto* sel = moldura("FRAPRODUTOSEL", pai, x, 120, largura, 975, "DETALHE DO ITEM SELECIONADO");
    // Gives the frame an opaque background, so that what lies under it on the parent does not show
    // through.
    sel->setAutoFillBackground(true);
    auto* titulo = criar<Rotulo>(QStringLiteral("LBLMITEMSEL"), 120, 240, 9255, 240, sel);
    titulo->setText(QStringLiteral("ITEM SELECIONADO"));
    if (realce) {
        titulo->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));
        titulo->setBackColor(0xE0E0E0);
        titulo->setAlignment(Qt::AlignCenter);
        titulo->setFontBold(true);
    }
    for (auto [nome, x0, l, centro] : {std::tuple{"LBLITEMSEL", 120, 735, true},
                                       {"LBLCODIGOSEL", 840, 2415, true},
                                       {"LBLNOMEPRODUTOSEL", 3240, 6135, false}}) {
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), x0, 480, l, 315, sel);
        // Without realce the values keep the default font and alignment.
        if (!realce) continue;
        v->setFontBold(true);
        v->setAlignment(centro ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    ocultos(sel, {"LBLCODPROD", "LBLIDpRNF"});
    // picture buttons in the design; no pictures in this program: they say what they do
    auto* anular = criar<Botao>(QStringLiteral("BTANULARSEL"), xAnular, 240, 645, 645, sel);
    anular->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    anular->setText(QStringLiteral("Anular"));
    criar<Botao>(QStringLiteral("BTDETALHAR"), xDetalhar, 240, 645, 645, sel)->setText(QStringLiteral("Detalhar"));
}

void TelaDetalheFiscal::criarContagens(QWidget* pai, int larguraQtde, int xQtde, bool realce)
{
    const QString dica = QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO");
    // An empty fundo leaves the value's own background as it is, which differs from passing a
    // colour of 0, which is black.
    const auto contagem = [&](const char* nome, const char* legenda, int xl, int ll, int xv, int lv,
                              std::optional<long long> fundo) {
        auto* m = criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome).mid(3), xl, 360, ll, 435, pai);
        m->setText(QString::fromLatin1(legenda));
        m->setToolTip(dica);
        if (realce) m->setBackColor(0xE0E0E0);
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), xv, 360, lv, 435, pai);
        if (realce) v->setFontBold(true);
        if (fundo) v->setBackColor(*fundo);
    };
    contagem("LBLITEM", "TOTAL DE ITEMS", 120, 2535, 2640, 615,
             realce ? std::optional<long long>(0xE0E0E0) : std::nullopt);
    // The quantity is coloured with or without realce, unlike the item count before it.
    contagem("LBLQTDEITEM", "QTDE ITEMS", 3840, larguraQtde, xQtde, 855, 0x00FFFF);
}

void TelaDetalheFiscal::textosAdicionais(QWidget* pai, int largura, int yFisco, int yCpl, int altura)
{
    // altura serves for both texts, so yCpl must be at least yFisco + altura to keep them from
    // overlapping. Wrapping and top alignment let long texts read from their first line.
    for (auto [n, y] : {std::pair{"LBLinfAdFisco", yFisco}, {"LBLinfAdCpl", yCpl}}) {
        auto* l = criar<Rotulo>(QString::fromLatin1(n), 120, y, largura, altura, pai);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void TelaDetalheFiscal::Form_Load()
{
    // The step runs only if the screen set abertura_.carga, so those values must be in place
    // before the form loads.
    if (abertura_.carga) trap(abertura_.carga, "Form_Load", [this] { carregarTela(abertura_.nomeLogico); });
}

void TelaDetalheFiscal::INICIAR_TELA()
{
    if (abertura_.inicio) trap(abertura_.inicio, "INICIAR_TELA", [this] { prepararTela(); });
}

void TelaDetalheFiscal::carregarTela(const QString& nomeLogico)
{
    move(0, 0);
    G_FORM_ATUAL = nomeLogico;
    // Keeps a copy for this screen: abrirRazao and detalharItem overwrite G_CONTEXTO, while
    // copiarDaBusca still has to know how the screen was opened.
    G_CONTEXTO_RECEBIDO = G_CONTEXTO;
    definirLegenda(QStringLiteral("LBLFORMULARIO"), G_FORM_ATUAL);
    G_OCIOSO = QStringLiteral("NAO");
    // Comes last, since the steps it starts may rely on the globals set above.
    irPara("INICIAR");
}

void TelaDetalheFiscal::copiarDaBusca(const char* contexto, std::initializer_list<const char*> nomes)
{
    // Opened from elsewhere, the screen leaves its labels alone, because the search would not hold
    // the matching note. The names have to be the same on both screens.
    if (G_CONTEXTO_RECEBIDO != QLatin1String(contexto)) return;
    const Form& busca = Registro::telaPorNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
    for (const char* n : nomes) definirLegenda(QString::fromLatin1(n), busca.legenda(QString::fromLatin1(n)));
}

void TelaDetalheFiscal::abrirRazao(const char* contexto)
{
    // Set before Show, so that the ledger screen finds the context as soon as it loads.
    G_CONTEXTO = QString::fromUtf8(contexto);
    Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO")).Show(true);
}

fiscal::RotulosNFe TelaDetalheFiscal::rotulosAtuais() const
{
    fiscal::RotulosNFe rotulos;
    // Takes hidden labels and fixed captions as well, since both start with LBL. Of the combos
    // only the emission type is included, so another one would have to be added by name.
    for (const QString& n : nomesControles())
        if (n.startsWith(QLatin1String("LBL")) || n == QLatin1String("CMBTIPODE_EMISSAONFe")) rotulos[n] = legenda(n);
    return rotulos;
}

// Finds the labels that belong to the document by their being empty: fixed captions have text and
// drop out. It has to be called before a note is shown, or the labels already filled would be
// missing from the result. Combos are listed whatever they hold, and names in estado or entradas
// are left out.
QStringList TelaDetalheFiscal::rotulosEmBranco(const QStringList& estado, const QStringList& entradas) const
{
    QStringList r;
    for (const QString& n : nomesControles()) {
        if (estado.contains(n) || entradas.contains(n)) continue;
        if (n.startsWith(QLatin1String("CMB")) && qobject_cast<Combo*>(controle(n))) r << n;
        else if (auto* l = rotulo(n); l && l->text().isEmpty()) r << n;
    }
    return r;
}

void TelaDetalheFiscal::limparDocumento(const QStringList& rotulos, std::initializer_list<Grade*> grades)
{
    for (const QString& n : rotulos) definirLegenda(n, QString());
    for (Grade* g : grades) {
        g->Clear();
        // One row remains for the titles; row 0 is the one selecionarItem ignores.
        g->setRows(1);
    }
}

void TelaDetalheFiscal::escrever(const fiscal::RotulosDocumento& rotulos, const fiscal::MapaRotulos& mapa)
{
    const fiscal::RotulosDocumento r = mapa.isEmpty() ? rotulos : fiscal::APLICAR_MAPA(rotulos, mapa);
    // Names without a control on this screen are skipped, so one set of values can serve screens
    // with different labels.
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        if (temControle(it.key())) definirLegenda(it.key(), it.value());
}

// Reads the two sides' codes from labels, so the record must have been written to them first. A
// party that is not found brings a message but does not stop the rest: the company's side is still
// added if it can be read, and both are written together.
void TelaDetalheFiscal::mostrarPartes(const fiscal::MapaRotulos& mapa, const fiscal::OpcoesParte& opcoes)
{
    const fiscal::LadosDocumento lados{texto("LBLIDtRS"), texto("LBLCRS"), texto("LBLIDF_EM"), texto("LBLtpNF")};
    fiscal::RotulosDocumento rotulos;
    if (fiscal::MOSTRAR_PARTE_DOCUMENTO(lados, rotulos, opcoes) == fiscal::ResultadoParte::NaoAchada)
        mensagem(fiscal::SEM_DADOS_NA_TABELA);
    if (const auto empresa = fiscal::LER_EMPRESA_DOCUMENTO(G_CRS_EMPRESA))
        fiscal::MOSTRAR_EMPRESA_DOCUMENTO(lados, *empresa, rotulos, opcoes);
    escrever(rotulos, mapa);
}

void TelaDetalheFiscal::carregarItens(Grade& grade, const fiscal::PassoDeAjuste& ajuste)
{
    const fiscal::ItensDocumento itens = fiscal::CARREGAR_GRADE_ITENS_DOCUMENTO(grade, texto("LBLNR_FISCAL"), ajuste);
    // Stored before the check below, so the items match the latest load even when it gave no rows.
    itensDaGrade = itens.mostrados;
    // With a failed read or an empty grid the two counters keep the text they had, so clearing
    // them is up to the caller.
    if (!itens.lida || itens.linhas == 0) return;
    definirLegenda(QStringLiteral("LBLQTDEITEM"), texto::textoNumero(itens.quantidade));
    definirLegenda(QStringLiteral("LBLITEM"), QString::number(itens.linhas));
}

void TelaDetalheFiscal::selecionarItem(const Grade& grade)
{
    // a grid not laid out yet, or a click on the title row (the grid keeps its current row then)
    if (grade.MouseRow() == 0) return;
    // Row() is matched against itensDaGrade, and a row without an item gives null and changes
    // nothing.
    if (const fiscal::ItemDaGrade* item = processo::linhaDaGrade(itensDaGrade, grade.Row())) mostrarItem(*item);
}

// Unlike selecionarItem it goes by the current row and ignores the mouse position, so it also
// works when no click led here. Rows whose item has no key are passed over.
void TelaDetalheFiscal::selecionarItemDaLinha(const Grade& grade)
{
    const fiscal::ItemDaGrade* item = processo::linhaDaGrade(itensDaGrade, grade.Row());
    if (!item || item->IDpRNF.isEmpty()) return;
    mostrarItem(*item);
}

void TelaDetalheFiscal::mostrarItem(const fiscal::ItemDaGrade& item)
{
    definirLegenda(QStringLiteral("LBLIDpRNF"), item.IDpRNF);
    definirLegenda(QStringLiteral("LBLITEMSEL"), item.ITEM);
    definirLegenda(QStringLiteral("LBLCODIGOSEL"), item.CODIGO);
    definirLegenda(QStringLiteral("LBLNOMEPRODUTOSEL"), item.NOME_PRODUTO);
    mostrar("FRAPRODUTOSEL");
    // These controls lie where the item frame appears. anularSelecao shows the same list again, so
    // it must not change between the two calls.
    for (const QString& n : cobertosPeloItem) controle(n)->hide();
}

void TelaDetalheFiscal::anularSelecao()
{
    for (const char* n : {"LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"})
        definirLegenda(QString::fromLatin1(n), QString());
    ocultar({"FRAPRODUTOSEL"});
    for (const QString& n : cobertosPeloItem) controle(n)->show();
}

void TelaDetalheFiscal::detalharItem(const QString& contexto)
{
    // The key is written by mostrarItem, so without a selected item the context stays untouched.
    if (texto("LBLIDpRNF").isEmpty()) return;
    G_CONTEXTO = contexto;
    plataforma::ui::avisarNaoDisponivel();
}

fiscal::RelatorioProdutos TelaDetalheFiscal::cabecalhoRelatorio(bool comHora) const
{
    fiscal::RelatorioProdutos r;
    r.empresa = core::SESSAO().EMPRESA;
    r.emitente = texto("LBLEMITENTE");
    r.NR_DF = texto("LBLNR_DF");
    // a note without its emission time shows its date
    r.dhEmi = comHora && !texto("LBLdhEmi").isEmpty() ? texto("LBLdhEmi") : texto("LBLDT_DF");
    r.NR_FISCAL = texto("LBLNR_FISCAL");
    return r;
}

void TelaDetalheFiscal::imprimirRelatorioProdutos(const Grade& relacao)
{
    fiscal::RelatorioProdutos r = cabecalhoRelatorio(false);
    // the columns of the layout the grid holds: the sales relation has no order or situation
    if (relacao.Cols() == 8) r.colunas = fiscal::ColunasRelatorioProdutos{-1, 3, 4, 7, 6, -1};
    else r.colunas = fiscal::ColunasRelatorioProdutos{5, 3, 4, 6, 7, 16};
    fiscal::IMPRIMIR_RELATORIO_PRODUTOS(r, relacao);
}

}  // namespace fiscal_detail
