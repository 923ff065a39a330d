#include "relatorio_produtos.h"

#include "services/grades.h"
#include "services/portoes.h"
#include "services/relatorio.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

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

long long CARREGAR_GRADE_ITENS_COMERCIO(plataforma::ui::ModeloGrade& g, const QString& RMX)
{
    AJUSTAR_GRADE_ITENS_COMERCIO(g);
    const auto rmx = services::portoes::inteiroExato(RMX);
    if (!rmx) {
        plataforma::ui::mensagem(SEM_ITENS);
        return 0;
    }
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_SQL = QStringLiteral(
            "SELECT A.IDPROD, A.CTRL_INTERNO, A.SERIE_PECA, C.ITEM, C.nVDA, C.CODPROD, C.PN_CLIENTE, P.NOME_PRODUTO"
            " FROM DEREC_RMX_RELDADOS C"
            " JOIN fiscal_lfrelestqvda A ON A.nVDA = C.nVDA"
            " LEFT JOIN fiscal_arqlf_arqsaida F ON F.RMX = C.RMX"
            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
            " WHERE C.RMX = ? ORDER BY C.ITEM, C.SUBITEM, A.IDPROD");
        rs = G_CONEXAO.consultar(G_SQL, {*rmx});
    }
    if (rs.eof()) {
        plataforma::ui::mensagem(SEM_ITENS);
        return 0;
    }
    for (; !rs.eof(); rs.moveNext()) {
        const int l = g.Rows();
        g.setRows(l + 1);
        ++G_QTDE_LINHAS;
        int c = 0;
        for (const char* campo : {"ITEM", "IDPROD", "CODPROD", "NOME_PRODUTO", "PN_CLIENTE", "nVDA", "SERIE_PECA",
                                  "CTRL_INTERNO"})
            g.setTextMatrix(l, c++, rs.campo(QString::fromLatin1(campo)).texto());
    }
    return G_QTDE_LINHAS;
}

namespace {

void cabecalhoColunas(Impressora& p)
{
    p.Print({Tab(0), "Item", Tab(6), "OS", Tab(15), "Nome do Produto", Tab(73), "PN CLIENTE", Tab(93), "CTRLI",
             Tab(103), "NR SERIE", Tab(130), "Sit Item"});
}

}  // namespace

// The item table of the sheets: a line count that starts at 12 under the first page's headings;
// past 78 the page closes with the footer and the next one starts with the rule, the headings
// and the rule. Every grid row counts, printed or not. Returns the line count at the end.
static long long imprimirTabela(Impressora& p, const plataforma::ui::ModeloGrade& g, const std::function<void()>& cabecalho,
                         const QString& rodape, long long& pagina, const std::function<void(int)>& linha)
{
    long long linhas = 12;
    for (G_CONTADOR = 1; G_CONTADOR < g.Rows(); ++G_CONTADOR) {
        ++linhas;
        if (linhas > 78) {
            ++pagina;
            p.Print();
            linhas = services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"),
                                                           pagina);
            p.NewPage();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            cabecalho();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        }
        linha(static_cast<int>(G_CONTADOR));
    }
    return linhas;
}

// The closing of the sheets: a table that ended past line 68 fills its page down to line 78,
// closes it with the footer and leaves the final footer to a page of its own.
static void fecharPagina(Impressora& p, long long linhas, const QString& rodape, long long& pagina)
{
    ++pagina;
    if (linhas <= 68) return;
    for (long long i = linhas; i < 78; ++i) p.Print();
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
    const QString estrelas(129, QLatin1Char('*'));
    p.Print({Tab(0), estrelas});
    p.Print({Tab(0), QStringLiteral("                 RELATORIO DE PRODUTOS NOTA FISCAL ")});
    p.Print({Tab(0), estrelas});
    p.setFontSize(14);
    p.Print({Tab(0), QStringLiteral("Cliente >>.:") + r.emitente});
    p.Print({Tab(0), QStringLiteral("Nota Fiscal : ") + texto::formatarTexto(r.NR_DF, QStringLiteral("000000000")) +
                         QStringLiteral("-") + r.dhEmi});
    p.Print({Tab(0), QStringLiteral("Nr Fiscal .: ") + r.NR_FISCAL});
    p.Print({Tab(0), (r.tpNF == QLatin1String("0") ? QStringLiteral("RMR .: ") : QStringLiteral("RMX .: ")) +
                         r.protocolo});
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(false);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    cabecalhoColunas(p);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    long long item = 0;
    const long long linhas = imprimirTabela(
        p, g, [&p] { cabecalhoColunas(p); }, QStringLiteral("RPROD"), pagina, [&](int l) {
            ++item;
            if (g.TextMatrix(l, 1).isEmpty()) return;
            const auto celula = [&g, l](int c) { return c < g.Cols() ? g.TextMatrix(l, c) : QString(); };
            const QString os = r.comercio ? QString() : texto::formatarTexto(celula(7), QStringLiteral("000000"));
            const QString ctrli = r.comercio ? celula(7) : celula(9);
            const QString serie = r.comercio ? celula(6) : celula(8);
            const QString situacao = r.comercio ? QString() : celula(13);
            p.Print({Tab(0), Item(item), Tab(6), os, Tab(15), celula(3).left(40), Tab(73), celula(4).left(25),
                     Tab(93), ctrli, Tab(103), serie.left(10), Tab(130), situacao.left(10)},
                    Fim::Aberta);
        });
    p.Print();
    fecharPagina(p, linhas, QStringLiteral("RMX_ENVIO_SERV"), pagina);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(r.rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

namespace {

void regraAsteriscos(Impressora& p) { p.Print({Tab(0), QString(129, QLatin1Char('*'))}); }
void regraHifens(Impressora& p) { p.Print({Tab(0), QString(130, QLatin1Char('-'))}); }
void titulo(Impressora& p, const QString& t)
{
    regraHifens(p);
    p.Print({Tab(0), t});
    regraHifens(p);
}

void cabecalhoItensFfd(Impressora& p)
{
    p.Print({Tab(0), "Item", Tab(6), "Codigo", Tab(15), "Nome do Produto", Tab(90), "QTDE", Tab(100), "NCM", Tab(112),
             "vUnCom", Tab(127), "vPROD", Tab(142), "IDpRnf"},
            Fim::Aberta);
    p.Print();
}

}  // namespace

void IMPRIMIR_FFD_PROPRIO(const RotulosNFe& l, const QString& empresa, const plataforma::ui::ModeloGrade& pagamento,
                          const plataforma::ui::ModeloGrade& itens)
{
    const auto r = [&l](const char* nome) { return l.value(QString::fromLatin1(nome)); };
    const bool saida = r("LBLTpNf") == QLatin1String("1");
    const QString rodape = QStringLiteral("DPS-011-FFD-PROPRIO");
    Impressora& p = Printer();
    p.setOrientation(RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    long long pagina = 0;
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(empresa);
    p.Print();
    p.setFontSize(12);
    p.setFontBold(true);
    regraAsteriscos(p);
    p.Print({Tab(0), QStringLiteral("   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> ") + r("LBLNR_DF") +
                         QStringLiteral("  -  ") + r("LBLdhEmi")});
    regraAsteriscos(p);
    p.setFontSize(14);
    p.Print({Tab(0), QStringLiteral("Emitente >>.:") + r("LBLEMITENTE")});
    p.Print({Tab(0), QStringLiteral("Destinatario >>.:") + r("LBLDESTINATARIO")});
    p.setFontSize(12);
    // the goods-receipt variant (tpNF "0") belongs to the inbound document's own sheet
    if (saida)
        titulo(p, QStringLiteral("PRENOTA FISCAL                      Nr Fiscal .:") + r("LBLNR_FISCAL") +
                      QStringLiteral("        RMX .: ") + r("LBLRMX") + QStringLiteral("        NR FAT.: ") +
                      r("LBLNR_FAT"));
    p.setFontSize(10);
    if (!r("LBLORDEMCOMPRA").isEmpty()) p.Print({Tab(0), QStringLiteral("ORDEM DE COMPRA .: ") + r("LBLORDEMCOMPRA")});
    p.setFontSize(8);
    p.Print({Tab(0), QStringLiteral("PRENOTA >>.:") + r("LBLTIPO_PRENOTA")});
    p.Print({Tab(0), QStringLiteral("Emito Por  >>.:") + r("LBLFC_DT_HR_EM_RMX")});
    p.setFontSize(12);
    titulo(p, QStringLiteral("  ESCRITA FISCAL - nAEF -> ") + r("LBLnAEF") + QStringLiteral("                  ANO/MES ") +
                  texto::formatarTexto(r("LBLAAMM"), QStringLiteral("##/##")));
    p.setFontSize(10);
    p.Print({Tab(0), QStringLiteral("IDtOFE >>.:") + r("LBLTIPO_OFE")});
    p.Print({Tab(0), QStringLiteral("OFE .:") + r("LBLOPERACAO_ESPECIFICA")});
    p.Print({Tab(0), QStringLiteral("TLDF.:") + r("LBLLDF") + QStringLiteral("            IDtLF.:") + r("LBLTIPO_TLDF")});
    p.Print({Tab(0), QStringLiteral("MODELO DOCUMENTO FISCAL >>.:") + r("LBLMODELO_FISCAL")});
    p.Print({Tab(0), QStringLiteral("SITUAÇÃO DO DOCUMENTO FISCAL >>.:") + r("LBLSITUACAODOCFISCAL")});
    p.Print({Tab(0), QStringLiteral("DATA LDF >>.:") + r("LBLDT_LDF") + QStringLiteral("      DATA VDF .:") +
                         r("LBLDT_VDF") + QStringLiteral("         tpNf .:") + r("LBLTIPO_NF") +
                         QStringLiteral("          IDF_EM .:") + r("LBLIDENTIFICA_EMITENTE")});
    p.Print({Tab(0), QStringLiteral("NATUREZA OPERAÇÃO >>.:") + r("LBLNATUREZA_OPERACAO")});
    titulo(p, QStringLiteral("  FATURAMENTO - FISCAL - NR FAT .:") + r("LBLNR_FAT"));
    p.Print();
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
                p.Print({Tab(0), c(1), Tab(12), c(2), Tab(35), c(3), Tab(50), c(4), Tab(65), c(5), Tab(100), c(6),
                         Tab(115), c(13)},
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
    p.setFontSize(12);
    titulo(p, QStringLiteral("  PRODUTOS"));
    p.setFontSize(8);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    cabecalhoItensFfd(p);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    const long long linhas = imprimirTabela(
        p, itens, [&p] { cabecalhoItensFfd(p); }, rodape, pagina, [&](int k) {
            const auto c = [&itens, k](int col) { return col < itens.Cols() ? itens.TextMatrix(k, col) : QString(); };
            if (c(1).isEmpty()) return;
            p.Print({Tab(0), c(0), Tab(6), c(2), Tab(15), c(3).left(50), Tab(90), c(5), Tab(100), c(9), Tab(112), c(10),
                     Tab(127), c(11), Tab(142), c(1)},
                    Fim::Aberta);
        });
    p.Print();
    fecharPagina(p, linhas, rodape, pagina);
    p.setFontSize(12);
    p.Print();
    p.Print();
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

}  // namespace fiscal
