#include "capas_documentacao.h"

#include "services/relatorio.h"

#include "platform/impressao.h"

namespace desk {

using plataforma::impressao::Fim;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

const QString REGRA = QStringLiteral("-");

void vazias(int n)
{
    for (int i = 0; i < n; ++i) Printer().Print();
}

}  // namespace

void ABRIR_CAPA(const QString& TITULO, const std::vector<BlocoCapa>& BLOCOS)
{
    auto& p = Printer();
    p.setPaperSize(plataforma::impressao::PAPEL_A4);
    p.setOrientation(plataforma::impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.Print();
    p.setFontSize(26);
    p.setFontBold(true);
    p.Print({Tab(15), QStringLiteral("MERIDANO 18")});
    p.setFontSize(10);
    p.Print();
    p.setFontSize(14);
    services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
    p.Print({Tab(25), TITULO});
    services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
    vazias(2);
    for (const BlocoCapa& b : BLOCOS) {
        p.setFontSize(b.pontos);
        services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
        p.Print({Tab(0), b.palavra, Tab(6), b.codigo});
        if (b.pontosNome > 0) p.setFontSize(b.pontosNome);
        // a name the sheet's width cannot hold prints smaller, never cut
        services::IMPRIMIR_LINHA_NA_PAGINA(0, b.nome);
        p.setFontSize(b.pontos);
        services::IMPRIMIR_LINHA_SEPARADORA(REGRA);
        vazias(b.impressoesVazias);
    }
}

void IMPRIMIR_CAPA_PROCESSO(const EscolhaArvore& e)
{
    plataforma::impressao::TrabalhoImpressao trabalho;
    ABRIR_CAPA(QStringLiteral(" DPSE-PROCESSOS DO SISTEMA MERIDANO"),
               {{QStringLiteral("AST"), e.AST, e.ASSUNTO, 18, 5},
                {QStringLiteral("TOP"), e.TOP, e.TOPICO, 16, 5},
                {QStringLiteral("PRC"), e.PRC, e.PROCEDIMENTO, 16, 6},
                {QStringLiteral("PSE"), e.PSE, e.PROCESSO, 16, 0}});
    Printer().EndDoc();
}

}  // namespace desk
