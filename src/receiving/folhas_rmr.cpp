/*
 * Builds the descriptions of the receipt protocol's printed sheets and prints any of them through
 * one common frame. The FOLHA_ functions each fill a model once (title, party block, columns, row
 * filter, closing steps, footers), and IMPRIMIR_FOLHA_RMR hands it with the screen's data to
 * Impressao. That class prints from top to bottom on the shared Printer, so fonts and open lines
 * carry over from one step to the next, and its page number and line count decide the page breaks.
 * The caller fills the row lists beforehand with LINHAS_DA_FOLHA; the stock relation's rows come
 * from LISTAR_RELACAO_ESTOQUE, which holds the one query here.
 */
#include "folhas_rmr.h"

#include "platform/texto.h"

#include "folhas_comum.h"

#include "services/interno.h"
#include "services/meridano.h"
#include "services/relatorio.h"

#include "platform/db.h"
#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/sistema.h"

namespace receiving {

using plataforma::db::Recordset;
using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;
using plataforma::impressao::Zona;
using services::IMPRIMIR_LINHA_SEPARADORA;
using services::IMPRIMIR_RODAPE_REIMPRESSAO;
using V = ValorColunaRmr;
using P = PassoFechamento;

namespace {

using namespace folhas;

const QString REGRA_TABELA = QStringLiteral("-.-");
const QString NOTA_PN =
    QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta");
const QString ENTREGA = QStringLiteral("Protocolo de Recebimento-RMR-Entregar ao Destinatario");

// A service-order number with six digits at least; a text that is no number prints as it is.
QString seisDigitos(const QString& texto)
{
    // The flag tells a real zero from a failed conversion, which also gives 0. "42" becomes
    // "000042" and "1234567" keeps its seven digits, as 6 is a minimum width; an empty or negative
    // text comes back unchanged.
    bool numero = false;
    const long long n = texto.toLongLong(&numero);
    if (!numero || n < 0) return texto;
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

// The standard columns of the sending sheets, and the narrow ones of the return sheets.
using C = ColunaFolhaRmr<ItemFolhaRmr>;
// The entries follow the field order of ColunaFolhaRmr: column, title, kind, field, cut, six
// digits, zone. So "0, true" on OS means no cut, but padded. These tables are copied into the
// models on the first call of a FOLHA_ function, which therefore must not be called while another
// source file's globals are still being initialised.
const std::vector<C> COLUNAS_PADRAO = {{0, "Item", V::Numero},
                                       {6, "OS", V::Campo, &ItemFolhaRmr::OS, 0, true},
                                       {15, "Nome do Produto", V::Campo, &ItemFolhaRmr::NOME_PRODUTO, 40},
                                       {63, "PN CLIENTE", V::Campo, &ItemFolhaRmr::PN_CLIENTE, 25},
                                       {83, "CTRLI", V::Campo, &ItemFolhaRmr::CTRL_INTERNO},
                                       {93, "Nr Serie", V::Campo, &ItemFolhaRmr::SERIE_PECA, 10},
                                       {107, "Serial Cliente", V::Campo, &ItemFolhaRmr::SERIAL_CLIENTE},
                                       {127, "Sit Item", V::Campo, &ItemFolhaRmr::SIT_ITEM, 10},
                                       {140, "Visto", V::Visto}};
// Without the customer serial, the part number starts at 73 instead of 63, and the columns up to
// the serial move right with it by the same ten.
const std::vector<C> COLUNAS_ESTREITAS = {{0, "Item", V::Numero},
                                          {6, "OS", V::Campo, &ItemFolhaRmr::OS, 0, true},
                                          {15, "Nome do Produto", V::Campo, &ItemFolhaRmr::NOME_PRODUTO, 40},
                                          {73, "PN CLIENTE", V::Campo, &ItemFolhaRmr::PN_CLIENTE, 25},
                                          {93, "CTRLI", V::Campo, &ItemFolhaRmr::CTRL_INTERNO},
                                          {103, "NR SERIE", V::Campo, &ItemFolhaRmr::SERIE_PECA, 10},
                                          {117, "Sit Item", V::Campo, &ItemFolhaRmr::SIT_ITEM, 10},
                                          {137, "Visto", V::Visto}};
using R = ColunaFolhaRmr<ItemRelacaoEstoque>;
// The last flag on the control number and the serial adds a zone move after the value. Both print
// uncut, so the zone and the next Tab settle where the following value starts.
const std::vector<R> COLUNAS_RELESTOQUE = {
    {0, "ITEM", V::Numero},
    {7, "IDprod", V::Campo, &ItemRelacaoEstoque::IDPROD},
    {16, "Codigo", V::Campo, &ItemRelacaoEstoque::CODIGO},
    {25, "Nome do Produto", V::Campo, &ItemRelacaoEstoque::NOME_PRODUTO, 60},
    {93, "CTRL INTERNO", V::Campo, &ItemRelacaoEstoque::CTRL_INTERNO, 0, false, true},
    {117, "SERIE PECA", V::Campo, &ItemRelacaoEstoque::SERIE_PECA, 0, false, true},
    {137, "Visto", V::Visto}};

// The party block's three lines, the third with the marked items.
std::vector<QString> partesPadrao(const FolhaRmr& f)
{
    // Three lines, in this order: partesRetorno replaces the third by its index and partesEnvio
    // appends after it, so a line added or moved here changes both.
    return {QStringLiteral("Cliente >>.:") + f.EMITENTE,
            QStringLiteral("Nota Fiscal : ") + f.NR_NFE + QStringLiteral("-") + f.DT_NFE +
                QStringLiteral("                    Tipo de RMR >>.:") + f.TIPO_RMR,
            QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("     RMR .: ") + f.RMR +
                QStringLiteral("    Setor .: ") + f.SETOR + QStringLiteral("    Qtde Items .: ") + f.QTDEITENS_SEL};
}

std::vector<QString> partesEnvio(const FolhaRmr& f)
{
    std::vector<QString> l = partesPadrao(f);
    l.push_back(QStringLiteral("TIPO DE RMERC : ") + f.TIPO_RMERC);
    l.push_back(QStringLiteral("TIPO DE RMR : ") + f.TIPO_RMR);
    return l;
}

std::vector<QString> partesRetorno(const FolhaRmr& f)
{
    std::vector<QString> l = partesPadrao(f);
    // Index 2 is the fiscal number line of partesPadrao. The sending's number takes the place of
    // the protocol's, and the loaded count that of the marked count.
    l[2] = QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("     NR ENVIO .: ") + f.nENVIO +
           QStringLiteral("    Setor .: ") + f.SETOR + QStringLiteral("    Qtde Items .: ") + f.QTDEITENS;
    return l;
}

std::vector<QString> partesRelacao(const FolhaRmr& f)
{
    std::vector<QString> l{QStringLiteral("EMITENTE >>.:") + f.EMITENTE,
                           QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("            Nota Fiscal : ") +
                               f.NR_NFE + QStringLiteral("-") + f.DT_NFE,
                           QStringLiteral("TIPO DE RMERC : ") + f.TIPO_RMERC,
                           QStringLiteral("TIPO DE RMR : ") + f.TIPO_RMR};
    // The block has four or five lines, so the table starts lower when there is a destination. The
    // fixed starting line count doesn't see this; the paper check in linhas() does.
    if (!f.DESTINO.isEmpty()) l.push_back(QStringLiteral("Destino .: >>") + f.DESTINO);
    return l;
}

// Suits the item sheets only: a kind of row without a mark reaches it as false, so a sheet of the
// relation or of the invoice items would come out with no rows.
bool marcada(const FolhaRmr&, bool marcada)
{
    return marcada;
}

// The sending sheet: every row for the reprint of a sending, else the marked ones.
bool marcadaOuReimpressao(const FolhaRmr& f, bool marcada)
{
    // The option "9410" lets unmarked rows through as well; with another option this is the same
    // as marcada.
    return f.PSE == QLatin1String("9410") || marcada;
}

bool todas(const FolhaRmr&, bool)
{
    return true;
}

// The list of the sheet a table's kind of row is taken from, and what makes a row one with its
// item, and its mark.
const std::vector<ItemFolhaRmr>& linhasDe(const FolhaRmr& f, const std::vector<C>&)
{
    // The second parameter is there only to choose the overload: the type of the column table
    // decides which list is read, so columns and rows can't be of different kinds.
    return f.itens;
}
const std::vector<ItemRelacaoEstoque>& linhasDe(const FolhaRmr& f, const std::vector<R>&)
{
    return f.relacao;
}
const std::vector<ItemNotaEntrada>& linhasDe(const FolhaRmr& f, const std::vector<ColunaFolhaRmr<ItemNotaEntrada>>&)
{
    return f.notas;
}
bool temItem(const ItemFolhaRmr& l)
{
    return !l.ITEM.isEmpty();
}
bool temItem(const ItemRelacaoEstoque& l)
{
    // CODIGO comes from the product table through a left join, so a stock unit whose product isn't
    // found has it empty and takes its number without being printed.
    return !l.CODIGO.isEmpty();
}
bool temItem(const ItemNotaEntrada& l)
{
    // The test is on CODPROD, while the table prints CODIGO: a row with a product but an empty
    // code still prints.
    return !l.CODPROD.isEmpty();
}
template <class Linha>
bool marcadaNaFolha(const Linha& l)
{
    // Decided at compile time: a row type without a marcado field takes the else branch, so a new
    // kind of row needs no change here unless it carries a mark.
    if constexpr (requires { l.marcado; }) return l.marcado;
    else return false;
}

long long ateOFimDaPagina(long long linhas)
{
    return std::max<long long>(ULTIMA_LINHA + 1 - linhas, 1);
}

// The return sheet keeps a table of its own.
long long enchimentoRetorno(long long linhas)
{
    static const long long TABELA[] = {10, 8, 6, 4, 3, 3, 3, 3, 2, 1};
    if (linhas >= 69 && linhas <= ULTIMA_LINHA) return TABELA[linhas - 69];
    return 1;
}

ModeloFolhaRmr modelo(QString (*titulo)(const FolhaRmr&), std::vector<QString> (*partes)(const FolhaRmr&),
                      ColunasFolhaRmr colunas, bool (*contada)(const FolhaRmr&, bool),
                      std::vector<PassoFechamento> fechamento)
{
    // Sets what the sheets have in common and leaves the other fields at their defaults; a sheet
    // that differs changes its own copy afterwards. The footer names and the filler rule set here
    // are the ones most easily missed, as they hold until a sheet replaces them.
    ModeloFolhaRmr m;
    m.titulo = titulo;
    m.partes = partes;
    m.colunas = std::move(colunas);
    m.contada = contada;
    m.fechamento = std::move(fechamento);
    m.rodapeContinuacao = QStringLiteral("RMR_ENVIO_SERV");
    m.rodapeFinal = QStringLiteral("REL_RMR_ENVIO_SERV");
    m.enchimento = ateOFimDaPagina;
    return m;
}

// ---------------------------------------------------------------------------------------------
// The frame

class Impressao {
public:
    // Keeps references only, so the model and the sheet must outlive the object.
    // IMPRIMIR_FOLHA_RMR uses it as a temporary that prints at once. One object is for one sheet.
    Impressao(const ModeloFolhaRmr& m, const FolhaRmr& f) : m_(m), f_(f) {}

    void imprimir()
    {
        // Stands before the first print and lives until the method is left. When an error leaves
        // it early, EndDoc below isn't reached, and ending the document rests on this object.
        plataforma::impressao::TrabalhoImpressao trabalho;
        auto& p = Printer();
        // The company stub wins if a model sets both flags.
        if (m_.canhotoEmpresa) canhotoEmpresa();
        else if (m_.canhoto) canhoto();
        else abertura();

        p.setFontSize(18);
        // The one-argument fonte() changes name and size but not bold, so nothing later in this
        // class turns it off again.
        p.setFontBold(true);
        p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});
        services::IMPRIMIR_LINHA_NA_PAGINA(0, m_.titulo(f_));
        p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});
        p.setFontSize(14);
        // the heading's lines whole: the party's name among them
        for (const QString& linha : m_.partes(f_)) services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(0, linha);

        // The table's size. alturaDoFechamento starts measuring from the same 8 points, so the two
        // must change together.
        fonte(8);
        p.Print();
        if (m_.contagem) p.Print({Tab(0), f_.ITENSELECIONADOS});
        cabecalhoTabela();
        linhas();
        // Must follow linhas(), whose line count it reads, and precede the closing steps, as it
        // may open the page they go on. It also raises the page number that the last footer
        // prints.
        fechamentoDaPagina();
        for (PassoFechamento passo : m_.fechamento) fechamento(passo);
        // The closing steps leave the font at their own size; the last footer goes back to the
        // table's.
        fonte(8);
        IMPRIMIR_RODAPE_REIMPRESSAO(m_.rodapeFinal, VERSAO, m_.modoFinal, pagina_);
        p.EndDoc();
    }

private:
    void abertura()
    {
        auto& p = Printer();
        pagina_ = 0;
        // Of the three openings this one alone sets the orientation; the two stubs print with the
        // one that stands.
        p.setOrientation(plataforma::impressao::RETRATO);
        fonte(10);
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f_.EMPRESA);
        p.Print();
    }

    // The receipt stub the receiving sector signs.
    void canhoto()
    {
        auto& p = Printer();
        // Only the size is set here. The stub prints in the font name that stands, and Arial comes
        // with fonte(10) after it.
        p.setFontSize(10);
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f_.EMPRESA);
        p.Print();
        IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
        if (!f_.DESTINO.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("Destino .: ") + f_.DESTINO);
        p.Print();
        linhasCanhoto();
        // The first of these ends the rule that linhasCanhoto left open; the second is an empty
        // line.
        p.Print();
        p.Print();
        fonte(10);
        p.Print();
        // The stub shares its page with the title block and has no footer of its own, so it
        // doesn't count as a page.
        pagina_ = 0;
    }

    // The receiver's line, the stub line, the rule after them (left open).
    void linhasCanhoto()
    {
        // Read once, so that the date and the time on the stub line belong to the same instant,
        // even around midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        auto& p = Printer();
        p.Print({Tab(0), RECEBIDO_POR});
        p.Print();
        services::IMPRIMIR_LINHA_NA_PAGINA(
            0, QStringLiteral("ENVIO .:") + f_.nENVIO + QStringLiteral(" Nr Fiscal .:") + f_.NR_FISCAL +
                   QStringLiteral("     RMR .: ") + f_.RMR + QStringLiteral("    Setor .: ") + f_.SETOR +
                   QStringLiteral("    Qtde Items .: ") + f_.QTDEITENS_SEL + QStringLiteral(" Data .: ") +
                   momento.dataTexto() + QStringLiteral(" Hora .: ") + momento.horaTexto());
        p.Print();
        IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    }

    // The dispatch maintenance's stub: the header in the printer's font at 10 points, the stub,
    // then the company line above the title block.
    void canhotoEmpresa()
    {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        auto& p = Printer();
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f_.EMPRESA);
        p.setFontSize(10);
        p.Print();
        IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
        p.Print();
        p.Print();
        linhasCanhoto();
        // As in canhoto, the first of these closes the stub's open rule.
        p.Print();
        p.Print();
        fonte(10);
        pagina_ = 0;
        services::IMPRIMIR_LINHA_NA_PAGINA(0, f_.EMPRESA + QStringLiteral("     RMR .: ") + f_.RMR +
                                                  QStringLiteral("    Setor .: ") + f_.SETOR +
                                                  QStringLiteral("Data .: ") + momento.dataTexto() +
                                                  QStringLiteral(" Hora .: ") + momento.horaTexto());
        p.Print();
    }

    // The rule, the column titles and the rule again (left open: the next line ends it).
    void cabecalhoTabela()
    {
        auto& p = Printer();
        IMPRIMIR_LINHA_SEPARADORA(REGRA_TABELA);
        std::vector<Item> titulos;
        // The column tables are of different types, so a generic lambda visits whichever one the
        // model holds. The titles use the same Tab positions as the row values, which keeps each
        // title over its column.
        std::visit(
            [&titulos](const auto& colunas) {
                for (const auto& c : colunas) titulos.insert(titulos.end(), {Tab(c.coluna), c.titulo});
            },
            m_.colunas);
        p.Print(services::CELULAS_NA_PAGINA(std::move(titulos)));
        IMPRIMIR_LINHA_SEPARADORA(REGRA_TABELA);
    }

    void linhas()
    {
        // The column table held by the model selects both the template instance and, through
        // linhasDe, the matching list of the sheet.
        std::visit([this](const auto& colunas) { linhas(colunas, linhasDe(f_, colunas)); }, m_.colunas);
    }

    template <class Linha>
    void linhas(const std::vector<ColunaFolhaRmr<Linha>>& colunas, const std::vector<Linha>& rows)
    {
        auto& p = Printer();
        long long item = 0;
        linhas_ = LINHAS_ANTES_DA_LISTA;
        for (const Linha& linha : rows) {
            // A row left out here takes neither a number nor a line, unlike one without its item
            // further down.
            if (!m_.contada(f_, marcadaNaFolha(linha))) continue;
            ++item;
            ++linhas_;
            // the layout's line count, or the paper when the title block's larger fonts have
            // filled it first
            if (linhas_ > ULTIMA_LINHA || services::PAGINA_CHEIA()) {
                p.Print();
                // Raised before the footer, so the first page's footer shows 1.
                ++pagina_;
                // The count goes on from the value the footer returns, not from
                // LINHAS_ANTES_DA_LISTA, as a following page has no title block. The row that
                // caused the break was counted before it and prints as the first of the new page.
                linhas_ = IMPRIMIR_RODAPE_REIMPRESSAO(m_.rodapeContinuacao, VERSAO, m_.modoContinuacao, pagina_);
                p.NewPage();
                cabecalhoTabela();
            }
            // a row without its item prints nothing, but has taken its number and its line
            if (!temItem(linha)) continue;
            std::vector<Item> itens;
            for (const ColunaFolhaRmr<Linha>& c : colunas) {
                itens.push_back(Tab(c.coluna));
                switch (c.valor) {
                    case V::Numero:
                        // The number counts rows without an item too, so the printed numbers can
                        // skip: of three counted rows with the second lacking its item, 1 and 3
                        // print.
                        itens.emplace_back(item);
                        break;
                    case V::Visto:
                        itens.emplace_back("------");
                        break;
                    case V::Campo: {
                        // A column of kind Campo must name its field: the pointer is null by
                        // default and Campo is the default kind, so an entry with just a position
                        // and a title would read through a null member pointer.
                        QString t = linha.*c.campo;
                        // Padding comes before cutting, so a column with both would be cut on the
                        // padded text.
                        if (c.seisDigitos) t = seisDigitos(t);
                        if (c.corte > 0) t = services::CORTAR_COM_MARCA(t, c.corte);
                        itens.emplace_back(t);
                        break;
                    }
                }
                if (c.zona) itens.push_back(Zona());
            }
            p.Print(services::CELULAS_NA_PAGINA(std::move(itens)));
        }
    }

    // After the last row: the closing block on this page when the line count and the paper
    // leave room for it, else the page filled and a new one.
    void fechamentoDaPagina()
    {
        auto& p = Printer();
        p.Print();
        // Counts the page that ends here, whether the closing block stays on it or not. A list
        // that fits one page gets 1 on its last footer; one break before this makes it 2.
        ++pagina_;
        if (linhas_ <= ULTIMA_LINHA_COM_FECHAMENTO && !services::PAGINA_CHEIA_PARA(alturaDoFechamento())) return;
        // The model gives the number of empty lines, but the paper has the last word: the loop
        // stops where just the footer still fits, so the footer stays on this page.
        for (long long l = m_.enchimento(linhas_); l > 0 && !services::PAGINA_CHEIA(1); --l) p.Print();
        IMPRIMIR_RODAPE_REIMPRESSAO(m_.rodapeFechamento.isEmpty() ? m_.rodapeContinuacao : m_.rodapeFechamento, VERSAO,
                                    m_.modoContinuacao, pagina_);
        p.NewPage();
        // The closing page has its own number. It gets no table head, as no rows follow.
        ++pagina_;
    }

    // What one piece of the closing block prints: its font size (0: the one that stands) and its
    // lines (an empty one: an empty line); a filler's lines stop where only the footer still fits.
    struct Bloco {
        double pontos = 0;
        QStringList linhas;
        bool enchimento = false;
    };

    // Both alturaDoFechamento and fechamento take their lines from here, so what is measured is
    // what gets printed. The clock is read anew on each call, which may change the text of the
    // sender line but not the number of lines. A new step needs its case here, or it prints
    // nothing.
    Bloco bloco(PassoFechamento passo) const
    {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        switch (passo) {
            case P::Notas:
                return {12,
                        {NOTA_PN, QStringLiteral("Certifique se o PN CLIENTE Corresponde ao PRODUTO"),
                         QStringLiteral("Certifique A SITUAÇÃO DO PRODUTO"), QString()}};
            case P::NotasEstoque:
                return {12,
                        {QStringLiteral("Conferir o CODIGO DO PRODUTO E A QTDE "),
                         QStringLiteral("Certifique se o PN FORNECEDOR Corresponde ao PRODUTO"), QString()}};
            case P::PrimeiraNota:
                return {12, {NOTA_PN, QString()}};
            case P::Remetente:
                // A reprint that keeps the stored sender prints ENVIADO as it is; the others build
                // the user, date and time of this printing, joined by hyphens.
                return {10,
                        {QStringLiteral("Emitido Por .:") + f_.EMITIDO,
                         QStringLiteral("Enviado Por .:") +
                             (m_.enviadoGravado ? f_.ENVIADO
                                                : f_.USUARIO + QStringLiteral("-") + momento.dataTexto() +
                                                      QStringLiteral("-") + momento.horaTexto())}};
            case P::Recebedor:
                // Size 0 keeps the size of the step before, which in these sheets is Remetente's
                // 10 points. Placed elsewhere, the line would print, and be measured, at another
                // size.
                return {0, {QString(), RECEBIDO_POR, QString(), QString(), QString()}};
            case P::Entrega:
                return {0, {ENTREGA}};
            case P::LinhaVazia:
                return {0, {QString()}};
            case P::Fonte12:
                // Prints no line but changes the size for the steps after it, in the measuring as
                // well as in the printing.
                return {12, {}};
            case P::DezessetLinhas:
                // Marked as filler: it takes only the paper that is left and never forces the
                // closing block onto a new page.
                return {0, QStringList(17, QString()), true};
        }
        // A value outside the enumeration gives an empty block: the font stays and nothing prints.
        return {};
    }

    // The height the closing block needs under the list (its fillers left out), from the
    // table's font on.
    double alturaDoFechamento() const
    {
        // Walks the steps as fechamento will, carrying the size along. For Notas, Remetente and
        // Recebedor it adds 4 lines at 12 points, then 2 and 5 at 10. A model without closing
        // steps needs 0.
        double pontos = 8, altura = 0;
        for (PassoFechamento passo : m_.fechamento) {
            const Bloco b = bloco(passo);
            if (b.pontos > 0) pontos = b.pontos;
            if (!b.enchimento) altura += services::ALTURA_LINHAS(pontos, static_cast<int>(b.linhas.size()));
        }
        return altura;
    }

    void fechamento(PassoFechamento passo)
    {
        auto& p = Printer();
        const Bloco b = bloco(passo);
        if (b.pontos > 0) fonte(b.pontos);
        for (const QString& linha : b.linhas) {
            // Checked before each line, so the filler ends early and leaves the last footer its
            // place on the page.
            if (b.enchimento && services::PAGINA_CHEIA(1)) break;
            if (linha.isEmpty()) p.Print();
            else p.Print({Tab(0), linha});
        }
    }

    const ModeloFolhaRmr& m_;
    const FolhaRmr& f_;
    // The number of the last page counted, raised just before a footer needs it.
    long long pagina_ = 0;
    // Lines used on the current page by the layout's reckoning, not measured on paper. linhas()
    // sets it and fechamentoDaPagina reads it.
    long long linhas_ = 0;
};

}  // namespace

const ModeloFolhaRmr& FOLHA_ENVIO_SERV()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    // The inner function exists because the model must be adjusted before it becomes const; the
    // other sheets follow the same pattern.
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = modelo(
            [](const FolhaRmr& f) {
                return QStringLiteral(" RMR     Destino -> ") + f.DESTINO + QStringLiteral(" Envio .:  ") + f.nENVIO;
            },
            partesEnvio, COLUNAS_PADRAO, marcadaOuReimpressao, {P::Notas, P::Remetente, P::DezessetLinhas});
        m.canhoto = true;
        return m;
    }();
    return m;
}

// Compares texts, not numbers: "07" is not taken for type 7. Inside this function R is the
// result's type and hides the file's R for the relation's columns.
ReimpressaoEnvioRmr REIMPRESSAO_ENVIO_RMR(const QString& IDtRMR)
{
    using plataforma::texto::umDe;
    using R = ReimpressaoEnvioRmr;
    if (umDe(IDtRMR, {"1", "2", "3"})) return R::Envio;
    if (umDe(IDtRMR, {"5", "6", "8", "12"})) return R::Produtos;
    if (IDtRMR == QLatin1String("7")) return R::Servico;
    if (IDtRMR == QLatin1String("10")) return R::Homologacao;
    return R::Nenhuma;
}

const ModeloFolhaRmr& FOLHA_ENVIO_CMER()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = modelo(
            [](const FolhaRmr& f) {
                return QStringLiteral("        RMR     Destino -> ") + f.DESTINO + QStringLiteral("    Envio .:  ") +
                       f.nENVIO;
            },
            partesEnvio, COLUNAS_PADRAO, todas, {P::Notas, P::Remetente, P::DezessetLinhas});
        // Every row is counted here, so the user's marks don't matter, and this stub carries no
        // destination line; the title names the destination instead.
        m.canhotoEmpresa = true;
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_ENVIO_SERV_DESTINO()
{
    static const ModeloFolhaRmr m = modelo(
        [](const FolhaRmr& f) {
            return QStringLiteral("        RMR     Destino -> ") + f.DESTINO + QStringLiteral("    Envio .:  ") +
                   f.nENVIO;
        },
        partesPadrao, COLUNAS_PADRAO, marcada, {P::Notas, P::Remetente, P::Recebedor});
    return m;
}

const ModeloFolhaRmr& FOLHA_ROSTO()
{
    // The delivery note comes first and so prints at the table's 8 points; the check note after it
    // raises the size to 12.
    static const ModeloFolhaRmr m =
        modelo([](const FolhaRmr& f) { return QStringLiteral("        RMR     ROSTO RMR .:  ") + f.RMR; }, partesPadrao,
               COLUNAS_PADRAO, marcada, {P::Entrega, P::PrimeiraNota});
    return m;
}

namespace {
QString tituloRetorno(const FolhaRmr& f)
{
    return QStringLiteral("                         RMR - RETORNO CTRLEPF - CTRLP >>>>>>  ") + f.RMR;
}
}  // namespace

const ModeloFolhaRmr& FOLHA_ENVIO_RMT()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m =
            modelo(tituloRetorno, partesRetorno, COLUNAS_ESTREITAS, marcada, {P::Notas, P::Remetente, P::Recebedor});
        // Only this sheet uses the table of empty lines; the rest keep the filling up to the last
        // line.
        m.enchimento = enchimentoRetorno;
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_ENVIO_RMT_ENTREGA()
{
    // Built from the defaults rather than copied from FOLHA_ENVIO_RMT, so a change made there,
    // such as its filler table, doesn't reach this sheet.
    static const ModeloFolhaRmr m =
        modelo(tituloRetorno, partesRetorno, COLUNAS_ESTREITAS, marcada, {P::Fonte12, P::Entrega});
    return m;
}

const ModeloFolhaRmr& FOLHA_RELESTOQUE()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = modelo(
            [](const FolhaRmr& f) { return QStringLiteral("                         RMR - RELESTQ >>>>>>  ") + f.RMR; },
            partesRelacao, COLUNAS_RELESTOQUE, todas, {});
        m.contagem = true;
        m.rodapeContinuacao = m.rodapeFinal = QStringLiteral("REL_RMR_RELESTQ");
        return m;
    }();
    return m;
}

namespace {

// The invoice items of a stock products sheet: code, name, part number and quantity.
using N = ColunaFolhaRmr<ItemNotaEntrada>;
// These rows come from the sheet's notas list, so it must be filled from the entry invoice; the
// item list isn't read for this table.
const std::vector<N> COLUNAS_ESTOQUE = {{0, "Item", V::Numero},
                                        {6, "Codigo", V::Campo, &ItemNotaEntrada::CODIGO},
                                        {18, "Nome do Produto", V::Campo, &ItemNotaEntrada::NOME_PRODUTO, 60},
                                        {93, "PN CLIENTE", V::Campo, &ItemNotaEntrada::PN_CLIENTE, 25},
                                        {117, "Qtde", V::Campo, &ItemNotaEntrada::QTDE},
                                        {137, "Visto", V::Visto}};

std::vector<QString> partesEstoque(const FolhaRmr& f)
{
    std::vector<QString> l{QStringLiteral("Cliente >>.:") + f.EMITENTE,
                           QStringLiteral("Nota Fiscal : ") + f.NR_NFE + QStringLiteral("-") + f.DT_NFE,
                           QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("     NR ENVIO .: ") +
                               f.nENVIO + QStringLiteral("                    Qtde Items .: ") + f.QTDEITENS,
                           QStringLiteral("TIPO DE RMERC : ") + f.TIPO_RMERC,
                           QStringLiteral("TIPO DE RMR : ") + f.TIPO_RMR};
    if (!f.DESTINO.isEmpty()) l.push_back(QStringLiteral("Destino .: ") + f.DESTINO);
    return l;
}

std::vector<QString> partesHomologacao(const FolhaRmr& f)
{
    return {QStringLiteral("Cliente >>.:") + f.EMITENTE,
            QStringLiteral("Nota Fiscal : ") + f.NR_NFE + QStringLiteral("-") + f.DT_NFE +
                QStringLiteral("  Tipo de RMR >>.:") + f.TIPO_RMR,
            QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("     NR ENVIO .: ") + f.nENVIO +
                QStringLiteral("    Setor .: ") + f.SETOR + QStringLiteral("    Qtde Items .: ") + f.QTDEITENS};
}

// The party block of the sending sheet with the items loaded.
std::vector<QString> partesReimpressao(const FolhaRmr& f)
{
    // Copies the whole sheet, its row lists included, to change one text, so that partesPadrao can
    // be reused and the caller's sheet stays as it was.
    FolhaRmr g = f;
    g.QTDEITENS_SEL = f.QTDEITENS;
    return partesPadrao(g);
}

QString tituloEstoque(const FolhaRmr& f)
{
    return QStringLiteral("                         RMR - PRODUTOS - ESTOQUE >>>>>>  ") + f.RMR;
}

QString tituloHomologacao(const FolhaRmr& f)
{
    return QStringLiteral("       RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> ") + f.RMR;
}

const QString REIMPRESSAO = QStringLiteral("REIMPRESSAO");

}  // namespace

const ModeloFolhaRmr& FOLHA_ENVIO_COM()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m =
            modelo(tituloEstoque, partesEstoque, COLUNAS_ESTOQUE, todas, {P::NotasEstoque, P::Remetente, P::Recebedor});
        // Names the footer of the page left by the closing block, apart from that of the breaks
        // within the list. FOLHA_ENVIO_COM_ENTREGA and FOLHA_REIMPRESSAO_ENVIO_COM copy this
        // model, so a change here reaches both.
        m.rodapeFechamento = QStringLiteral("RMR_ENVIO_COM");
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_ENVIO_COM_ENTREGA()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = FOLHA_ENVIO_COM();
        // Replaces the closing block and nothing else. Fonte12 must come before the note, which
        // has no size of its own and would otherwise print at 8 points.
        m.fechamento = {P::Fonte12, P::Entrega, P::LinhaVazia};
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_ENVIO_HOMOLOGACAO()
{
    // Also the base of the delivery copy and of the reprint, which copy it and change one field
    // each.
    static const ModeloFolhaRmr m = modelo(tituloHomologacao, partesHomologacao, COLUNAS_ESTREITAS, marcada,
                                           {P::Notas, P::Remetente, P::Recebedor});
    return m;
}

const ModeloFolhaRmr& FOLHA_ENVIO_HOMOLOGACAO_ENTREGA()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = FOLHA_ENVIO_HOMOLOGACAO();
        m.fechamento = {P::Fonte12, P::Entrega, P::LinhaVazia};
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_SERV()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = modelo(
            [](const FolhaRmr& f) {
                return QStringLiteral("           RMR     Destino -> ") + f.DESTINO +
                       QStringLiteral("            Envio .:  ") + f.nENVIO;
            },
            partesReimpressao, COLUNAS_PADRAO, todas, {P::Notas, P::Remetente, P::Recebedor});
        // The mode of the continuation footers stays "NORMAL", so a sheet of three pages carries
        // the mark on the third alone.
        m.modoFinal = REIMPRESSAO;
        m.enviadoGravado = true;
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_RMT()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = modelo(
            tituloRetorno,
            [](const FolhaRmr& f) {
                return std::vector<QString>{
                    QStringLiteral("Cliente >>.:") + f.EMITENTE,
                    QStringLiteral("Nota Fiscal : ") + f.NR_NFE + QStringLiteral("-") + f.DT_NFE +
                        QStringLiteral("   Tipo de RMR >>.:") + f.TIPO_RMR,
                    QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL + QStringLiteral("  NR ENVIO .: ") + f.nENVIO +
                        QStringLiteral("    Setor .: ") + f.SETOR + QStringLiteral("    Qtde Items .: ") + f.QTDEITENS};
            },
            COLUNAS_ESTREITAS, todas, {P::Notas, P::Remetente, P::Recebedor});
        // The filler rule stays the default one: this sheet shares the title and columns of
        // FOLHA_ENVIO_RMT, not its table of empty lines.
        m.rodapeContinuacao = QStringLiteral("RMR_ENVIO_RMT");
        m.rodapeFinal = QStringLiteral("REL_RMR_ENVIO_RMT");
        m.modoContinuacao = m.modoFinal = REIMPRESSAO;
        m.enviadoGravado = true;
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_COM()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = FOLHA_ENVIO_COM();
        // The closing footer's name is set along with the continuation's because it wins over it
        // whenever it isn't empty.
        m.rodapeContinuacao = m.rodapeFechamento = QStringLiteral("RMR_ENVIO_COM");
        m.rodapeFinal = QStringLiteral("REL_RMR_ENVIO_COM");
        m.modoContinuacao = QStringLiteral("REIMPRIMIR");
        m.modoFinal = REIMPRESSAO;
        m.enviadoGravado = true;
        return m;
    }();
    return m;
}

const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_HOMOLOGACAO()
{
    static const ModeloFolhaRmr m = [] {
        ModeloFolhaRmr m = FOLHA_ENVIO_HOMOLOGACAO();
        // Prints every row with an item, as a reprint has no marks to go by. The other fields
        // stay, so the sender line is made from the current user and time.
        m.contada = todas;
        return m;
    }();
    return m;
}

void IMPRIMIR_FOLHA_RMR(const ModeloFolhaRmr& modelo, const FolhaRmr& folha)
{
    Impressao(modelo, folha).imprimir();
}

QStringList ItemRelacaoEstoque::celulas() const
{
    return {IDPROD, CODIGO, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA};
}

void LINHAS_DA_FOLHA(FolhaRmr& f, const std::vector<ItemRmr>& linhas)
{
    // Adds to what the list already holds, so filling a sheet twice prints its rows twice. A row
    // with consulta set is never marked, whatever its MARCA says. The values go in by position:
    // most fields are texts, so reordering ItemFolhaRmr would still compile and print them in the
    // wrong columns.
    for (const ItemRmr& i : linhas)
        f.itens.push_back({!i.consulta && i.MARCA == QLatin1String("SIM"), i.ITEM, i.unidade, i.NOME_PRODUTO,
                           i.PN_CLIENTE, i.CTRL_INTERNO, i.SERIE_PECA, i.SERIAL_CLIENTE, i.SIT_ITEM});
}

void LINHAS_DA_FOLHA(FolhaRmr& f, const std::vector<ItemLiberacaoRmr>& linhas)
{
    // No row gets a mark, so these print only on a sheet that counts every row, or on the sending
    // sheet with option "9410".
    for (const ItemLiberacaoRmr& i : linhas)
        f.itens.push_back({false, i.ITEM, i.NR_OS, i.NOME_PRODUTO, i.PN_CLIENTE, i.CTRL_INTERNO, i.SERIE_PECA,
                           QString(), i.SIT_ITEM});
}

void LINHAS_DA_FOLHA(FolhaRmr& f, const std::vector<ItemRelacaoEstoque>& linhas)
{
    // The rows given must not be the sheet's own list: a vector can't insert a range of itself.
    f.relacao.insert(f.relacao.end(), linhas.begin(), linhas.end());
}

void LINHAS_DA_FOLHA(FolhaRmr& f, const std::vector<ItemNotaEntrada>& linhas)
{
    f.notas.insert(f.notas.end(), linhas.begin(), linhas.end());
    // The item sheets read itens, so each invoice item goes there as well. Its service order stays
    // empty, which seisDigitos returns as it is, and it carries no mark.
    for (const ItemNotaEntrada& i : linhas) {
        ItemFolhaRmr l;
        l.ITEM = i.ITEM;
        l.NOME_PRODUTO = i.NOME_PRODUTO;
        l.PN_CLIENTE = i.PN_CLIENTE;
        f.itens.push_back(std::move(l));
    }
}

std::optional<std::vector<ItemRelacaoEstoque>> LISTAR_RELACAO_ESTOQUE(const QString& RMR, const QString& TE,
                                                                      bool somenteAtivas)
{
    // The table name can't be a bound parameter, so it is chosen from two fixed names here; the
    // protocol's number does go in as a parameter.
    const char* livro = TE == QLatin1String("1")   ? "FISCAL_LFRELESTQVDA"
                        : TE == QLatin1String("3") ? "FISCAL_LFRELESTQSERV"
                                                   : nullptr;
    // No result at all differs from an empty list, which means that the book exists but has no
    // rows for this protocol.
    if (!livro) return std::nullopt;
    // The left join keeps a unit whose product isn't found. Without somenteAtivas, a row with a
    // null SIT_REG counts as live, since COALESCE makes it an empty text; a plain comparison with
    // 'X' would drop it.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT L.IDPROD, P.CODIGO, P.NOME_PRODUTO, L.CTRL_INTERNO, L.SERIE_PECA FROM ") +
            QLatin1String(livro) +
            QStringLiteral(" L LEFT JOIN SIS_PRODUTO P ON P.CODPROD = L.CODPROD "
                           "WHERE ") +
            (somenteAtivas ? QStringLiteral("L.SIT_REG = 'E'") : QStringLiteral("COALESCE(L.SIT_REG, '') <> 'X'")) +
            QStringLiteral(" AND L.RMR = ? ORDER BY L.ITEM, L.IDPROD"),
        {plataforma::regras::chaveDeBusca(RMR)});
    // Reads from the row the recordset stands on at the moment of the call, so it must be used
    // before moveNext.
    const auto texto = [&rs](const char* campo) {
        const plataforma::Valor& v = rs[QLatin1String(campo)];
        return v.ehNulo() ? QString() : v.texto();
    };
    std::vector<ItemRelacaoEstoque> itens;
    // The values follow the field order of ItemRelacaoEstoque, all texts, so a swap here would go
    // unnoticed by the types.
    for (; !rs.eof(); rs.moveNext())
        itens.push_back(
            {texto("IDPROD"), texto("CODIGO"), texto("NOME_PRODUTO"), texto("CTRL_INTERNO"), texto("SERIE_PECA")});
    return itens;
}

}  // namespace receiving
