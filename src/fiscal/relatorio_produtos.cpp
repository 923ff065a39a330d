#include "relatorio_produtos.h"
#include "codigos.h"

#include "services/meridano.h"
#include "services/grades.h"
#include "services/portoes.h"
#include "services/relatorio.h"

#include "core/conexao.h"

#include "platform/regras.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <array>
#include <functional>

namespace fiscal {

using plataforma::Valor;
using plataforma::db::Recordset;
using namespace plataforma::impressao;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

// clang-format off
const grade::Coluna COLUNAS_COMERCIO[] = {
    {"ITEM", 900, grade::CENTRO},          {"IDpVDA", 900, grade::ESQUERDA},
    {"CODPROD", 900, grade::ESQUERDA},     {"NOME DO PRODUTO", 3500, grade::ESQUERDA},
    {"PN CLIENTE", 1400, grade::ESQUERDA}, {"NR VDA", 1200, grade::CENTRO},
    {"SERIE PECA", 1200, grade::CENTRO},   {"CTRLE INTERNO", 1400, grade::CENTRO},
};
// clang-format on

const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

}  // namespace

void AJUSTAR_GRADE_ITENS_COMERCIO(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, static_cast<int>(std::size(COLUNAS_COMERCIO)), false);
    grade::disporColunas(g, COLUNAS_COMERCIO, false);
}

long long CARREGAR_GRADE_ITENS_COMERCIO(plataforma::ui::ModeloGrade& g, const QString& RMX, const PassoDeAjuste& ajuste)
{
    ajustarNoPasso(ajuste, [&] { AJUSTAR_GRADE_ITENS_COMERCIO(g); });
    const auto rmx = plataforma::regras::inteiro(RMX);
    if (!rmx) {
        plataforma::ui::mensagem(SEM_ITENS);
        return 0;
    }
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.IDPROD, A.CTRL_INTERNO, A.SERIE_PECA, C.ITEM, C.nVDA, C.CODPROD, C.PN_CLIENTE, P.NOME_PRODUTO"
            " FROM DEREC_RMX_RELDADOS C"
            " JOIN fiscal_lfrelestqvda A ON A.nVDA = C.nVDA"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
            " WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, A.IDPROD"),
        {*rmx});
    if (rs.eof()) {
        plataforma::ui::mensagem(SEM_ITENS);
        return 0;
    }
    for (; !rs.eof(); rs.moveNext()) {
        const int l = g.Rows();
        g.setRows(l + 1);
        ++G_QTDE_LINHAS;
        int c = 0;
        for (const char* campo :
             {"ITEM", "IDPROD", "CODPROD", "NOME_PRODUTO", "PN_CLIENTE", "nVDA", "SERIE_PECA", "CTRL_INTERNO"})
            g.setTextMatrix(l, c++, rs.campo(QString::fromLatin1(campo)).texto());
    }
    return G_QTDE_LINHAS;
}

namespace {

// The sheets' rules of asterisks and hyphens: the text repeated across the page, then the line
// ends.
void regraAsteriscos(Impressora& p)
{
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("*"));
    p.Print();
}
void regraHifens(Impressora& p)
{
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    p.Print();
}

void cabecalhoColunas(Impressora& p, bool recebimento)
{
    if (recebimento)
        p.Print({Tab(0), "Item", Tab(6), "OS", Tab(15), "Nome do Produto", Tab(73), "PN CLIENTE", Tab(93), "CTRLI",
                 Tab(103), "NR SERIE", Tab(120), "Serial Cliente", Tab(136), "Sit Item"});
    else
        p.Print({Tab(0), "Item", Tab(6), "OS", Tab(15), "Nome do Produto", Tab(73), "PN CLIENTE", Tab(93), "CTRLI",
                 Tab(103), "NR SERIE", Tab(130), "Sit Item"});
}

}  // namespace

// The item table of the sheets: a line count that starts at 12 under the first page's headings;
// past 78, or where the paper cannot hold another row (the title blocks' larger fonts fill it
// first), the page closes with the footer and the next one starts with the rule, the headings
// and the rule. Every grid row counts, printed or not. A row prints on one line (its cells cut
// before the next column: CELULAS_NA_PAGINA), the line left open. Returns the line count at the
// end.
static long long imprimirTabela(Impressora& p, const plataforma::ui::ModeloGrade& g,
                                const std::function<void()>& cabecalho, const QString& rodape, long long& pagina,
                                const std::function<void(int)>& linha)
{
    long long linhas = 12;
    for (G_CONTADOR = 1; G_CONTADOR < g.Rows(); ++G_CONTADOR) {
        ++linhas;
        // room for the row and, should the list end with it, the empty line after the list
        // under the footer
        if (linhas > 78 || services::PAGINA_CHEIA(2)) {
            ++pagina;
            p.Print();
            linhas =
                services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
            p.NewPage();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            cabecalho();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        }
        linha(static_cast<int>(G_CONTADOR));
    }
    return linhas;
}

// The closing of the sheets: a table that ended past line 68, or too near the paper's foot for
// the closing lines (`alturaFechamento` twips) and the footer, fills its page down to line 78
// (or the foot), closes it with the footer and leaves the final footer to a page of its own.
static void fecharPagina(Impressora& p, long long linhas, const QString& rodape, long long& pagina,
                         double alturaFechamento = 0)
{
    ++pagina;
    if (linhas <= 68 && !services::PAGINA_CHEIA_PARA(alturaFechamento)) return;
    for (long long i = linhas; i < 78 && !services::PAGINA_CHEIA(1); ++i) p.Print();
    p.Print();
    services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.NewPage();
    ++pagina;
}

void IMPRIMIR_RELATORIO_PRODUTOS(const RelatorioProdutos& r, const plataforma::ui::ModeloGrade& g)
{
    Impressora& p = Printer();
    p.setOrientation(RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    long long pagina = 0;
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(r.empresa);
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    regraAsteriscos(p);
    p.Print({Tab(0), QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL ")});
    regraAsteriscos(p);
    p.setFontSize(14);
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(0, QStringLiteral("Cliente >>.:") + r.emitente);
    p.Print({Tab(0), QStringLiteral("Nota Fiscal : ") + texto::formatarTexto(r.NR_DF, QStringLiteral("000000000")) +
                         QStringLiteral("-") + r.dhEmi});
    if (r.recebimento || r.colunas) {
        p.Print({Tab(0), QStringLiteral("Nr Fiscal .:")}, Fim::Aberta);
        p.Print({Tab(15), r.NR_FISCAL});
    } else {
        p.Print({Tab(0), QStringLiteral("Nr Fiscal .: ") + r.NR_FISCAL});
        p.Print({Tab(0), (r.tpNF == TPNF_ENTRADA.texto() ? QStringLiteral("RMR .: ") : QStringLiteral("RMX .: ")) +
                             r.protocolo});
    }
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(false);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    cabecalhoColunas(p, r.recebimento);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    long long item = 0;
    const long long linhas = imprimirTabela(
        p, g, [&p, &r] { cabecalhoColunas(p, r.recebimento); }, QStringLiteral("RPROD"), pagina,
        [&](int l) {
            ++item;
            if (g.TextMatrix(l, 1).isEmpty()) return;
            const auto celula = [&g, l](int c) { return c < g.Cols() ? g.TextMatrix(l, c) : QString(); };
            if (r.recebimento) {
                // the receipt protocol's sending grid
                p.Print(services::CELULAS_NA_PAGINA(
                            {Tab(0), Item(item), Tab(6), texto::formatarTexto(celula(3), QStringLiteral("000000")),
                             Tab(15), services::CORTAR_COM_MARCA(celula(10), 40), Tab(73), services::CORTAR_COM_MARCA(celula(8), 25), Tab(93), celula(4), Tab(103),
                             celula(5), Tab(120), celula(6), Tab(136), celula(7)}),
                        Fim::Aberta);
                return;
            }
            if (r.colunas) {
                const ColunasRelatorioProdutos& m = *r.colunas;
                const auto ler = [&celula](int c) { return c < 0 ? QString() : celula(c); };
                const QString os = ler(m.os);
                p.Print(services::CELULAS_NA_PAGINA(
                            {Tab(0), Item(item), Tab(6),
                             os.isEmpty() ? QString() : texto::formatarTexto(os, QStringLiteral("000000")), Tab(15),
                             services::CORTAR_COM_MARCA(ler(m.nome), 40), Tab(73), services::CORTAR_COM_MARCA(ler(m.pn), 25), Tab(93), ler(m.ctrli), Tab(103),
                             ler(m.serie), Tab(130), ler(m.situacao)}),
                        Fim::Aberta);
                return;
            }
            const QString os = r.comercio ? QString() : texto::formatarTexto(celula(7), QStringLiteral("000000"));
            const QString ctrli = r.comercio ? celula(7) : celula(9);
            const QString serie = r.comercio ? celula(6) : celula(8);
            const QString situacao = r.comercio ? QString() : celula(13);
            p.Print(
                services::CELULAS_NA_PAGINA({Tab(0), Item(item), Tab(6), os, Tab(15), services::CORTAR_COM_MARCA(celula(3), 40), Tab(73),
                                             services::CORTAR_COM_MARCA(celula(4), 25), Tab(93), ctrli, Tab(103), serie, Tab(130), situacao}),
                Fim::Aberta);
        });
    p.Print();
    fecharPagina(p, linhas, QStringLiteral("RMX_ENVIO_SERV"), pagina);
    // the closing footer in the table's size: its page number stands at column 130
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(r.rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

namespace {

void titulo(Impressora& p, const QString& t)
{
    regraHifens(p);
    p.Print({Tab(0), t});
    regraHifens(p);
}

// The opening of the NF-e sheets: the page header with the company (the narrow one on a portrait
// page), then in bold the title with the note's number and date between rules of asterisks, the
// issuer and the addressee at 14 points; the size is left at 12.
void aberturaFicha(Impressora& p, const RotulosNFe& l, const QString& empresa, const QString& titulo, bool estreito)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    if (estreito) {
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(empresa);
    } else {
        // the landscape header at 8 points, the program's name well clear of the date (at 10
        // points the date would pass the page's edge and be pushed back over the name)
        p.setFontSize(8);
        const QDateTime agora = plataforma::sistema::agora();
        p.setCurrentY(0);
        p.Print({Tab(0), empresa}, Fim::Aberta);
        p.Print({Tab(125), "MERIDANO18"}, Fim::Aberta);
        p.Print({Tab(150), agora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
                               agora.toString(QStringLiteral("HH:mm:ss"))},
                Fim::Aberta);
        p.setFontSize(10);
    }
    p.Print();
    p.setFontSize(12);
    p.setFontBold(true);
    regraAsteriscos(p);
    // a note without its emission time is dated by its document date
    const QString emissao = r("LBLdhEmi").isEmpty() ? r("LBLDT_DF") : r("LBLdhEmi");
    p.Print({Tab(0), titulo + r("LBLNR_DF") + QStringLiteral("  -  ") + emissao});
    regraAsteriscos(p);
    p.setFontSize(14);
    // the parties of the note in the heading, whole
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(0, QStringLiteral("Emitente >>.:") + r("LBLEMITENTE"));
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(0, QStringLiteral("Destinatario >>.:") + r("LBLDESTINATARIO"));
    p.setFontSize(12);
}

void cabecalhoItensFfd(Impressora& p)
{
    p.Print({Tab(0), "Item", Tab(6), "Codigo", Tab(20), "Nome do Produto", Tab(90), "QTDE", Tab(100), "NCM", Tab(112),
             "vUnCom", Tab(127), "vPROD", Tab(142), "IDpRnf"},
            Fim::Aberta);
    p.Print();
}

// The operation lines of the document sheets, at 10 points: the specific operation, the posting,
// the model, the situation, the dates and kinds and the nature of the operation.
void operacaoFfd(Impressora& p, const RotulosNFe& l)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    p.setFontSize(10);
    p.Print({Tab(0), QStringLiteral("IDtOFE >>.:") + r("LBLTIPO_OFE")});
    p.Print({Tab(0), QStringLiteral("OFE .:") + r("LBLOPERACAO_ESPECIFICA")});
    p.Print(
        {Tab(0), QStringLiteral("TLDF.:") + r("LBLLDF") + QStringLiteral("            IDtLF.:") + r("LBLTIPO_TLDF")});
    p.Print({Tab(0), QStringLiteral("MODELO DOCUMENTO FISCAL >>.:") + r("LBLMODELO_FISCAL")});
    p.Print({Tab(0), QStringLiteral("SITUAÇÃO DO DOCUMENTO FISCAL >>.:") + r("LBLSITUACAODOCFISCAL")});
    p.Print({Tab(0), QStringLiteral("DATA LDF >>.:") + r("LBLDT_LDF") + QStringLiteral("      DATA VDF .:") +
                         r("LBLDT_VDF") + QStringLiteral("         tpNf .:") + r("LBLTIPO_NF") +
                         QStringLiteral("          IDF_EM .:") + r("LBLIDENTIFICA_EMITENTE")});
    p.Print({Tab(0), QStringLiteral("NATUREZA OPERAÇÃO >>.:") + r("LBLNATUREZA_OPERACAO")});
}

// The item list that ends the document sheets: its heading, one line per grid row whose second
// column is not empty (the cells of the columns given, in the order item, code, name, quantity,
// NCM, unit value, total, item key), paged as the product report, and the closing footer; the
// print job ends.
void itensFfd(Impressora& p, const plataforma::ui::ModeloGrade& itens, const QString& rodape, long long& pagina,
              const std::array<int, 8>& colunas)
{
    p.setFontSize(12);
    titulo(p, QStringLiteral("  PRODUTOS"));
    p.setFontSize(8);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    cabecalhoItensFfd(p);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    const long long linhas = imprimirTabela(
        p, itens, [&p] { cabecalhoItensFfd(p); }, rodape, pagina,
        [&](int k) {
            const auto c = [&itens, &colunas, k](int i) {
                return colunas[i] < itens.Cols() ? itens.TextMatrix(k, colunas[i]) : QString();
            };
            if (itens.Cols() < 2 || itens.TextMatrix(k, 1).isEmpty()) return;
            // (a product code takes up to fourteen columns: the name stands clear of it)
            p.Print(services::CELULAS_NA_PAGINA({Tab(0), c(0), Tab(6), c(1), Tab(20), services::CORTAR_COM_MARCA(c(2), 50), Tab(90), c(3),
                                                 Tab(100), c(4), Tab(112), c(5), Tab(127), c(6), Tab(142), c(7)}),
                    Fim::Aberta);
        });
    p.Print();
    // the closing: two empty lines at 12 points above the footer
    fecharPagina(p, linhas, rodape, pagina, services::ALTURA_LINHAS(12, 2));
    p.setFontSize(12);
    p.Print();
    p.Print();
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

}  // namespace

void IMPRIMIR_FFD_PROPRIO(const RotulosNFe& l, const QString& empresa, const plataforma::ui::ModeloGrade& pagamento,
                          const plataforma::ui::ModeloGrade& itens, const VarianteFfd& v)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    const bool saida = r("LBLTpNf") == TPNF_SAIDA.texto();
    const bool entrada = v.entrada && r("LBLTpNf") == TPNF_ENTRADA.texto();
    const QString rodape = QStringLiteral("DPS-011-FFD-PROPRIO");
    Impressora& p = Printer();
    p.setOrientation(RETRATO);
    long long propria = 0;
    long long& pagina = v.pagina ? *v.pagina : propria;
    pagina = 0;
    aberturaFicha(p, l, empresa, QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> "), true);
    // the goods-receipt variant (tpNF "0") belongs to the inbound document's own sheet
    if (saida)
        titulo(p, QStringLiteral("PRENOTA FISCAL                      Nr Fiscal .:") + r("LBLNR_FISCAL") +
                      QStringLiteral("        RMX .: ") + r("LBLRMX") + QStringLiteral("        NR FAT.: ") +
                      r("LBLNR_FAT"));
    else if (entrada)
        titulo(p, QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:") + r("LBLNR_FISCAL") +
                      QStringLiteral("        RMR .: ") + r("LBLRMR"));
    p.setFontSize(10);
    const QString ordem = entrada ? r("LBLOCF") : r("LBLORDEMCOMPRA");
    if (!ordem.isEmpty()) p.Print({Tab(0), QStringLiteral("ORDEM DE COMPRA .: ") + ordem});
    p.setFontSize(8);
    p.Print({Tab(0), QStringLiteral("PRENOTA >>.:") + r("LBLTIPO_PRENOTA")});
    p.Print(
        {Tab(0), QStringLiteral("Emito Por  >>.:") + (entrada ? r("LBLFC_DT_HR_EM_RMR") : r("LBLFC_DT_HR_EM_RMX"))});
    p.setFontSize(12);
    if (entrada) {
        titulo(p, QStringLiteral("  ESCRITA FISCAL - nAEF -> ") + r("LBLnAEF") +
                      QStringLiteral("                  ANO/MES ") +
                      texto::formatarTexto(v.AAMM, QStringLiteral("##/##")) + QStringLiteral("             CFOP .: ") +
                      v.CFOP);
        // the inbound sheet names the issuer identification by its own label
        RotulosNFe m = l;
        m[QStringLiteral("LBLIDENTIFICA_EMITENTE")] = r("LBLIDENTIFICAO_EMISSOR");
        operacaoFfd(p, m);
    } else {
        titulo(p, QStringLiteral("  ESCRITA FISCAL - nAEF -> ") + r("LBLnAEF") +
                      QStringLiteral("                  ANO/MES ") +
                      texto::formatarTexto(r("LBLAAMM"), QStringLiteral("##/##")));
        operacaoFfd(p, l);
        titulo(p, QStringLiteral("  FATURAMENTO - FISCAL - NR FAT .:") + r("LBLNR_FAT"));
        p.Print();
    }
    if (saida) {
        const auto nFat = texto::lerInteiro(r("LBLnFat").trimmed());
        if (!r("LBLnFat").isEmpty() && nFat.value_or(0) != 0) {
            p.setFontSize(12);
            titulo(p, QStringLiteral("  FATURAMENTO - COBRANÇA - nFat .:") + r("LBLnFat") +
                          QStringLiteral("                     Nr Receita .:") + r("LBLNR_RECEITA"));
            p.setFontSize(8);
            p.Print({Tab(0), "PARCELA", Tab(12), "DUPLICATA", Tab(35), "VENCTO", Tab(50), "VL FATURA", Tab(65),
                     "COBRANÇA", Tab(100), "NR FATURA", Tab(115), "NF.FATURA"},
                    Fim::Aberta);
            for (G_CONTADOR = 1; G_CONTADOR < pagamento.Rows(); ++G_CONTADOR) {
                const int k = static_cast<int>(G_CONTADOR);
                const auto c = [&pagamento, k](int col) {
                    return col < pagamento.Cols() ? pagamento.TextMatrix(k, col) : QString();
                };
                if (c(1).isEmpty()) continue;
                // one line per instalment: a long cell stops before the next column
                p.Print(services::CELULAS_NA_PAGINA({Tab(0), c(1), Tab(12), c(2), Tab(35), c(3), Tab(50), c(4), Tab(65),
                                                     c(5), Tab(100), c(6), Tab(115), c(13)}),
                        Fim::Aberta);
            }
            p.Print();
        }
        if (!r("LBLNR_CTRLS").isEmpty()) {
            p.setFontSize(12);
            titulo(p, QStringLiteral("  CTRLE DE SAIDA - ERM .:") + r("LBLNR_ERM"));
            p.setFontSize(8);
        }
    }
    p.setFontSize(10);
    titulo(p, QStringLiteral("  STATUS PSE .:") + r("LBLSTATUS_MERIDANO"));
    // the columns item, code, name, quantity, NCM, unit value, total and item key of each grid
    if (entrada) itensFfd(p, itens, rodape, pagina, {0, 1, 2, 4, 8, 9, 11, 24});
    else itensFfd(p, itens, rodape, pagina, {0, 2, 3, 5, 9, 10, 11, 1});
}

void IMPRIMIR_FFD_TERCEIRO(const RotulosNFe& l, const QString& empresa, const plataforma::ui::ModeloGrade& itens)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    const QString rodape = QStringLiteral("DPS-012-FFD-TERCEIRO");
    Impressora& p = Printer();
    p.setOrientation(RETRATO);
    long long pagina = 0;
    aberturaFicha(p, l, empresa, QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> "), true);
    titulo(p, QStringLiteral("  RMERC - RMR -> ") + r("LBLRMR") +
                  QStringLiteral("                  PRNFE( NR FISCAL ) .:  ") + r("LBLNR_FISCAL"));
    p.setFontSize(8);
    p.Print({Tab(0), QStringLiteral("IDtRMERC >>.:") + r("LBLTIPO_RMERC")});
    p.Print({Tab(0), QStringLiteral("PRENOTA >>.:") + r("LBLTIPO_PRENOTA")});
    p.Print({Tab(0), QStringLiteral("Emito Por  >>.:") + r("LBLFC_DT_HR_EM_RMR")});
    p.setFontSize(12);
    titulo(p, QStringLiteral("  ENTRADA FISCAL XML - VNRXML -> ") + r("LBLVNRXML"));
    p.setFontSize(8);
    p.Print({Tab(0), QStringLiteral("Emito Por  >>.:") + r("LBLFC_DT_HR_XML")});
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    titulo(p, QStringLiteral("  ESCRITA FISCAL - nAEF -> ") + r("LBLnAEF") +
                  QStringLiteral("                  ANO/MES ") +
                  texto::formatarTexto(r("AAMM_AEF"), QStringLiteral("##/##")) + QString(13, QLatin1Char(' ')));
    operacaoFfd(p, l);
    titulo(p, QStringLiteral("  STATUS PSE .:") + r("LBLSTATUS_MERIDANO"));
    p.setFontName(QStringLiteral("Arial"));
    itensFfd(p, itens, rodape, pagina, {0, 1, 2, 4, 8, 9, 11, 24});
}

namespace {

// "Label.:value" of a total, or its fixed text when the total is empty.
struct TotalFaef {
    int coluna;
    const char* campo;
    const char* rotulo;
    const char* vazio;  // nullptr: nothing printed
    Fim fim;
    Fim fimVazio;
};

// How a column's value prints: as stored, an amount ("1.234,50"), a unit value with four
// decimals, a quantity (its digits, a comma before decimals), a rate ("18,00"), or a rate in its
// own digits ("18", "17,5": the item table's rate column is four columns wide).
enum class Formato { Texto, Dinheiro, Unitario, Quantidade, Taxa, TaxaCurta };

QString valorFaef(const Valor& v, Formato f)
{
    if (v.ehNulo() || f == Formato::Texto) return v.texto();
    const auto d = texto::lerNumero(v.texto());
    if (!d) return v.texto();
    switch (f) {
        case Formato::Dinheiro:
            return texto::formatar(*d, QStringLiteral("##,###,##0.00"));
        case Formato::Unitario:
            return texto::formatar(*d, QStringLiteral("##,###,##0.0000"));
        case Formato::Taxa:
            return texto::formatar(*d, QStringLiteral("##0.00"));
        case Formato::Quantidade:
        case Formato::TaxaCurta:
            return texto::textoNumero(*d);
        case Formato::Texto:
            break;
    }
    return v.texto();
}

struct ColunaFaef {
    int cabecalho;
    const char* titulo;
    int coluna;
    const char* campo;  // nullptr: the row number
    int soma = -1;      // 0 ICMS, 1 IPI, 2 PIS, 3 COFINS
    Formato formato = Formato::Texto;
};

// clang-format off
const TotalFaef TOTAIS_FAEF[] = {
    {160, "vTotPROD", "Total Produto.:", nullptr, Fim::Aberta, Fim::Aberta},
    {190, "vTotNF", "Total NF.:", nullptr, Fim::Zona, Fim::Zona},
    {0, "vTotFrete", "Frete.:", "Frete.:0,00", Fim::Aberta, Fim::Aberta},
    {18, "vTotSeguro", "Seguro.:", "Seguro.:0,00", Fim::Aberta, Fim::Aberta},
    {36, "vTotOUTROS", "Outras.:", "Outras.:0,00", Fim::Aberta, Fim::Aberta},
    {54, "vTotDesc", "Desc.:", "Desc.:0,00", Fim::Aberta, Fim::Aberta},
    {72, "vTotBCICMS", "BC ICMS.:", "BC ICM.:0,00", Fim::Aberta, Fim::Aberta},
    {90, "vTotICMS", "ICMS.:", "ICMS.:0,00", Fim::Aberta, Fim::Aberta},
    {108, "vTotIPI", "IPI.:", "IPI.:0,00", Fim::Aberta, Fim::Aberta},
    {126, "vTotIPIDev", "IPIDev.:", "IPIDev.:0,00", Fim::Aberta, Fim::Aberta},
    {144, "vTotBCIST", "BCIST.:", "BCIST.:0,00", Fim::Aberta, Fim::Aberta},
    {162, "vTotIST", "IST.:", "IST.:0,00", Fim::Aberta, Fim::Aberta},
    {180, "vTotAbtTrib", "Abat Trib.:", "Abat Trib.:0,00", Fim::Aberta, Fim::Aberta},
    {193, "vTotTrib", "Total Trib.:", "Total Trib.:0,00", Fim::Zona, Fim::Linha},
    {0, "vTotBCPIS", "BC PIS.:", "BC PIS.:0,00", Fim::Aberta, Fim::Aberta},
    {18, "vTotPis", "Pis.:", "Pis.:0,00", Fim::Aberta, Fim::Aberta},
    {36, "vTotPisST", "PisST.:", "PisST.:0,00", Fim::Aberta, Fim::Aberta},
    {54, "vTotBCcofins", "BCcofins.:", "BCcofins.:0,00", Fim::Aberta, Fim::Aberta},
    {72, "vTotCofins", "Cofins.:", "Cofins.:0,00", Fim::Aberta, Fim::Aberta},
    {90, "vTotCofinsST", "CofinsST.:", "CofinsST.:0,00", Fim::Aberta, Fim::Aberta},
    {108, "vTotFCP", "FCP.:", "FCP.:0,00", Fim::Aberta, Fim::Aberta},
    {126, "vTotFCPST", "FCPST.:", "FCPST.:0,00", Fim::Aberta, Fim::Aberta},
    {144, "vTotFCPSTRet", "FCPSTRet.:", "FCPSTRet.:0,00", Fim::Aberta, Fim::Aberta},
    {162, "vTotICMSUF_Dest", "Idest.:", "Idest.:0,00", Fim::Aberta, Fim::Aberta},
    {180, nullptr, "IRemet.:", "IRemet.:0,00", Fim::Aberta, Fim::Aberta},  // the sender's share
    {193, "vTotFCPUF_Dest", "FCPDest.:", "FCPDest.:0,00", Fim::Zona, Fim::Zona},
};

const ColunaFaef ITENS_FAEF[] = {
    {0, "Item", 0, nullptr},
    {7, "IDpRNF", 7, "IDpRNF"},
    {17, "CODIGO", 17, "CODIGO"},
    {27, "COD ITEM", 27, "cProd"},
    {50, "NOME PRODUTO", 50, "NOME_PRODUTO"},
    {100, "qCom", 100, "qCom", -1, Formato::Quantidade},
    {110, "uCom", 110, "uCOM"},
    {120, "vUnCom", 120, "vUnCom", -1, Formato::Unitario},
    {130, "vProd", 130, "vProd", -1, Formato::Dinheiro},
    {140, "qTrib", 140, "qTrib", -1, Formato::Quantidade},
    {150, "uTrib", 150, "uTRIB"},
    {160, "vUnTrib", 160, "vUnTrib", -1, Formato::Unitario},
    {170, "NCM", 170, "NCM"},
    {182, "CFOP", 182, "CFOP"},
    {190, "ICMS", 190, "CST_ICMS"},
    {196, " BC", 196, "vBC_ICMS", -1, Formato::Dinheiro},
    {206, "P%", 206, "pICMS", -1, Formato::TaxaCurta},
    {210, "Valor", 210, "vICMS", -1, Formato::Dinheiro},
    {220, "vFRETE", 220, "vFRETE", -1, Formato::Dinheiro},
    {230, "vSeguro", 230, "vSeguro", -1, Formato::Dinheiro},
    {242, "vOutros", 242, "vOUTROS", -1, Formato::Dinheiro},
    {254, "vDesc", 254, "vDESC", -1, Formato::Dinheiro},
    {264, "vIPI", 264, "vIPI", -1, Formato::Dinheiro},
    {276, "vIST", 274, "vIST", -1, Formato::Dinheiro},
    {286, "vTotProd", 286, "vProd", -1, Formato::Dinheiro},
    {298, "vTotNF", 298, "vNF", -1, Formato::Dinheiro},
};

const ColunaFaef ENTRADAS_FAEF[] = {
    {0, "Item", 0, nullptr},
    {6, "IDpRNF", 6, "IDpRNF"},
    {15, "CFOP", 15, "CFOP_E"},
    {23, "COD ITEM", 23, "CODIGO"},
    {35, "NOME PRODUTO", 37, "NOME_PRODUTO"},
    {115, "VL CONTABIL", 115, "vCONTABIL", -1, Formato::Dinheiro},
    {131, "VL BC ICMS ", 131, "VL_BC_ICMS", -1, Formato::Dinheiro},
    {147, "ALIQ ICMS", 147, "ALIQ_ICMS", -1, Formato::Taxa},
    {159, "VL ICMS", 159, "VL_ICMS", 0, Formato::Dinheiro},
    {169, "BC IPI", 169, "VL_BC_IPI", -1, Formato::Dinheiro},
    {179, "ALIQ IPI", 179, "ALIQ_IPI", -1, Formato::Taxa},
    {189, "VL IPI", 189, "VL_IPI", 1, Formato::Dinheiro},
    {199, "cINFitem", 199, "COD_INF_ITEM"},
    {209, "BC PIS", 209, "VL_BC_PIS", -1, Formato::Dinheiro},
    {219, "ALIQ PIS", 219, "ALIQ_PIS", -1, Formato::Taxa},
    {229, "VL PIS", 229, "VL_PIS", 2, Formato::Dinheiro},
    {239, "BC COFINS", 239, "VL_BC_COFINS", -1, Formato::Dinheiro},
    {255, "ALIQ COFINS", 255, "ALIQ_COFINS", -1, Formato::Taxa},
    {270, "VL COFINS", 270, "VL_COFINS", 3, Formato::Dinheiro},
};
// clang-format on

// A table of the sheet: the "-.-" rules around its headings and one line per row, numbered
// from 1, an empty value leaving its column blank. Nothing at all without rows. Each heading and
// row stays on one line of the landscape page: a value wider than the room before the next
// column is cut there, the cut marked (services::CELULAS_NA_PAGINA), and never pushes the rest of
// the row onto a line of its own.
template <size_t N>
void tabelaFaef(Impressora& p, Recordset& rs, const ColunaFaef (&colunas)[N], plataforma::Decimal* somas)
{
    if (rs.eof()) return;
    p.setFontBold(false);
    p.setFontSize(6);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    std::vector<Item> cabecalho;
    for (const ColunaFaef& c : colunas) {
        cabecalho.push_back(Tab(c.cabecalho));
        cabecalho.push_back(QString::fromLatin1(c.titulo));
    }
    p.Print(services::CELULAS_NA_PAGINA(std::move(cabecalho)), Fim::Aberta);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    long long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++n;
        std::vector<Item> linha;
        for (const ColunaFaef& c : colunas) {
            if (!c.campo) {
                linha.push_back(Tab(c.coluna));
                linha.push_back(Item(n));
                continue;
            }
            const Valor& v = rs.campo(QString::fromLatin1(c.campo));
            if (v.ehNulo()) continue;
            if (c.soma >= 0 && somas) somas[c.soma] = somas[c.soma] + v.decimal();
            linha.push_back(Tab(c.coluna));
            linha.push_back(valorFaef(v, c.formato));
        }
        p.Print(services::CELULAS_NA_PAGINA(std::move(linha)), Fim::Aberta);
    }
}

void regra(const QString& t)
{
    services::IMPRIMIR_LINHA_SEPARADORA(t);
}

}  // namespace

// The fiscal-book sheet of an own document or of a received one (`terceiro`): the received note
// always shows its goods receipt, settles as credit and names who entered its XML file.
static void imprimirFaef(const RotulosNFe& l, const QString& empresa, bool terceiro, long long pagina = 1)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    const QString rodape = terceiro ? QStringLiteral("FarlfDet02") : QStringLiteral("FarlfDet01");
    const QString periodo = terceiro ? r("AAMM_AEF") : r("LBLAAMM");
    Impressora& p = Printer();
    p.setPaperSize(PAPEL_A4);
    p.setOrientation(PAISAGEM);
    aberturaFicha(p, l, empresa,
                  QStringLiteral("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe %1  >>> ")
                      .arg(terceiro ? QStringLiteral("TERCEIRO") : QStringLiteral("PROPRIO")),
                  false);
    if (terceiro) {
        regra(QStringLiteral("--"));
        p.Print({Tab(0), QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:") + r("LBLNR_FISCAL") +
                             QStringLiteral("        RMR .: ") + r("LBLRMR")});
        regra(QStringLiteral("--"));
    } else if (r("LBLTpNf") == TPNF_SAIDA.texto() || r("LBLTpNf") == TPNF_ENTRADA.texto()) {
        regra(QStringLiteral("--"));
        if (r("LBLTpNf") == TPNF_SAIDA.texto())
            p.Print({Tab(0), QStringLiteral("LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:") +
                                 r("LBLNR_FISCAL") + QStringLiteral("        RMX .: ") + r("LBLRMX")});
        else  // the goods receipt's protocol (the outgoing screen has none to show)
            p.Print({Tab(0), QStringLiteral("RMERC-Recebimento de Mercadoria     Nr Fiscal .:") + r("LBLNR_FISCAL") +
                                 QStringLiteral("        RMR .: ") + r("LBLRMR")});
        regra(QStringLiteral("--"));
    }
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    if (!r("LBLTLDF").isEmpty())
        p.Print({Tab(0), QStringLiteral("Lançamento DF.:") + r("LBLLDF") +
                             QStringLiteral("   Natureza de Operação.: ") + r("LBLNATUREZA_OPERACAO")},
                Fim::Zona);
    p.Print({Tab(0), QStringLiteral("Operação Fiscal Especifa (OFE) .:") + r("LBLOPERACAO_ESPECIFICA") +
                         QStringLiteral("   Prenota.: ") + r("LBLTIPO_PRENOTA")},
            Fim::Zona);
    if (!r("LBLIDF_EM").isEmpty())
        p.Print({Tab(0), QStringLiteral("Emitente do Documento.:") + r("LBLIDENTIFICA_EMITENTE")}, Fim::Aberta);
    if (!r("LBLTpNf").isEmpty()) p.Print({Tab(50), QStringLiteral("Tipo Nf.:") + r("LBLTIPO_NF")}, Fim::Aberta);

    const auto nr = texto::lerInteiro(r("LBLNR_FISCAL").trimmed());
    if (!nr) {
        // nothing to read without the document's number: the sheet still closes its print job
        p.Print();
        p.setFontSize(8);
        services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
        p.EndDoc();
        return;
    }
    plataforma::Decimal somas[4];
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_SQL = QStringLiteral("SELECT A.* FROM FISCAL_ARQLF A WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?");
        Recordset cab = G_CONEXAO.consultar(G_SQL, {*nr});
        if (!cab.eof()) {
            std::vector<Valor> valores;
            for (int i = 0; i < cab.colunas().size(); ++i) valores.push_back(cab.campo(i));
            const RegistroNFe reg(cab.colunas(), valores);
            // each line of totals printed at once, a total cut before the next one's column (the
            // cut marked) rather than pushing the rest of its line onto a line of its own
            std::vector<Item> linha;
            for (const TotalFaef& t : TOTAIS_FAEF) {
                const Valor& v = t.campo ? reg[QString::fromLatin1(t.campo)] : ICMS_UF_REMETENTE(reg);
                Fim fim = t.fim;
                if (v.ehNulo()) {
                    fim = t.fimVazio;
                    if (t.vazio) {
                        linha.push_back(Tab(t.coluna));
                        linha.push_back(QString::fromUtf8(t.vazio));
                    }
                } else {
                    linha.push_back(Tab(t.coluna));
                    linha.push_back(QString::fromUtf8(t.rotulo) + valorFaef(v, Formato::Dinheiro));
                }
                if (fim == Fim::Aberta) continue;
                p.Print(services::CELULAS_NA_PAGINA(std::move(linha)), fim);
                linha.clear();
            }
            if (!linha.empty()) p.Print(services::CELULAS_NA_PAGINA(std::move(linha)), Fim::Aberta);
        }
        // the product's code and name stand before the item's columns: a column read by name is
        // the first of its name, and the item row has a code column of its own
        G_SQL = QStringLiteral(
            "SELECT P.CODIGO, P.NOME_PRODUTO, A1.CST_ICMS, Z.STATUS, B.* FROM FISCAL_ARQLF_RELNOTA B"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
            " LEFT JOIN FISCALZTR_CST_ICMS A1 ON A1.IDcstICMS = B.IDcstICMS"
            " LEFT JOIN ztr_status Z ON Z.SPS = B.SPS"
            " WHERE (B.SIT_REG IS NULL OR B.SIT_REG <> 'X') AND B.NR_FISCAL = ? ORDER BY B.IDpRNF");
        Recordset itens = G_CONEXAO.consultar(G_SQL, {*nr});
        if (!itens.eof()) p.Print();
        tabelaFaef(p, itens, ITENS_FAEF, nullptr);
        p.Print();
        p.setFontBold(true);
        p.setFontSize(12);
        regra(QStringLiteral("--"));
        p.Print({Tab(0), QStringLiteral("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:") + r("LBLnAEF") +
                             QStringLiteral("   AAMM .:") + periodo});
        regra(QStringLiteral("--"));
        // the received note's sheet ends the rule's line, and leaves an empty line before its table
        if (terceiro) p.Print();
        p.setFontBold(false);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(8);
        if (!r("LBLTIPO_TLDF").isEmpty()) {
            p.setFontBold(true);
            p.Print({Tab(0), QStringLiteral("IDtTLF-TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL.:")}, Fim::Aberta);
            p.setFontBold(false);
            p.Print({Tab(65), r("LBLTIPO_TLDF")});
        }
        if (terceiro) p.Print();
        G_SQL = QStringLiteral(
            "SELECT C.*, B.CODPROD, P.CODIGO, P.NOME_PRODUTO, Z.STATUS FROM fiscal_arqsf_relnota C"
            " LEFT JOIN FISCAL_ARQLF_RELNOTA B ON B.IDpRNF = C.IDpRNF"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
            " LEFT JOIN ztr_status Z ON Z.SPS = B.SPS"
            " WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.IDpRnf");
        Recordset entradas = G_CONEXAO.consultar(G_SQL, {*nr});
        tabelaFaef(p, entradas, ENTRADAS_FAEF, somas);
    }
    p.Print();
    p.setFontBold(true);
    p.setFontSize(12);
    regra(QStringLiteral("--"));
    p.Print({Tab(0), QStringLiteral("APURAÇÃO DA ESCRITA FISCAL .:")}, Fim::Aberta);
    const bool debito = !terceiro && texto::lerInteiro(r("LBLTpNf").trimmed()).value_or(0) == 1;
    p.Print({Tab(40), debito ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO")});
    const auto soma = [&somas](int i) { return texto::formatar(somas[i], QStringLiteral("##,###,##0.00")); };
    regra(QStringLiteral("--"));
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    p.Print({Tab(0), "ICMS .: ", Tab(10), soma(0), Tab(35), "IPI .: ", Tab(42), soma(1), Tab(70), "PIS .: ", Tab(77),
             soma(2), Tab(105), "COFINS .: ", Tab(117), soma(3)});
    p.Print();
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    if (terceiro) p.Print({Tab(0), QStringLiteral("Entrada do Arquivo XML Por .:") + r("LBLFC_DT_HR_XML")}, Fim::Zona);
    else p.Print({Tab(0), QStringLiteral("Emitido Por .:") + r("LBLNFe_EMITIDAPOR")}, Fim::Zona);
    p.Print();
    p.Print();
    p.Print({Tab(0), QStringLiteral("Departamento Fiscal - Visto : ____________________________ Data ____/____/____ "
                                    "Hora .:___:___")});
    p.Print();
    p.Print({Tab(0), QStringLiteral("Contabilidade Fiscal - Visto : ____________________________ Data ____/____/____ "
                                    "Hora .:___:___")});
    p.Print();
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

void IMPRIMIR_FAEF(const RotulosNFe& l, const QString& empresa, long long pagina)
{
    imprimirFaef(l, empresa, false, pagina);
}

void IMPRIMIR_FAEF_TERCEIRO(const RotulosNFe& l, const QString& empresa)
{
    imprimirFaef(l, empresa, true);
}

}  // namespace fiscal
