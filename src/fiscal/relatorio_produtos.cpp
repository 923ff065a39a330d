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
    long long item = 0, linhas = 12;
    for (G_CONTADOR = 1; G_CONTADOR < g.Rows(); ++G_CONTADOR) {
        const int l = static_cast<int>(G_CONTADOR);
        ++item;
        ++linhas;
        if (linhas > 78) {
            ++pagina;
            p.Print();
            linhas = services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("RPROD"), QStringLiteral("1.01"),
                                                           QStringLiteral("NORMAL"), pagina);
            p.NewPage();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            cabecalhoColunas(p);
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        }
        if (g.TextMatrix(l, 1).isEmpty()) continue;
        const auto celula = [&g, l](int c) { return c < g.Cols() ? g.TextMatrix(l, c) : QString(); };
        const QString os = r.comercio ? QString() : texto::formatarTexto(celula(7), QStringLiteral("000000"));
        const QString ctrli = r.comercio ? celula(7) : celula(9);
        const QString serie = r.comercio ? celula(6) : celula(8);
        const QString situacao = r.comercio ? QString() : celula(13);
        p.Print({Tab(0), Item(item), Tab(6), os, Tab(15), celula(3).left(40), Tab(73), celula(4).left(25),
                 Tab(93), ctrli, Tab(103), serie.left(10), Tab(130), situacao.left(10)},
                Fim::Aberta);
    }
    p.Print();
    if (linhas > 68) {
        ++pagina;
        for (long long i = linhas; i < 78; ++i) p.Print();
        p.Print();
        services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("RMX_ENVIO_SERV"), QStringLiteral("1.01"),
                                              QStringLiteral("NORMAL"), pagina);
        p.NewPage();
        ++pagina;
    } else {
        ++pagina;
    }
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(r.rodape, QStringLiteral("1.01"), QStringLiteral("NORMAL"), pagina);
    p.EndDoc();
}

}  // namespace fiscal
