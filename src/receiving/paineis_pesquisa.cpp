#include "paineis_pesquisa.h"

#include "folhas_rmr.h"
#include "tela_protocolo.h"

#include "platform/mensagem.h"

namespace receiving::paineis {

void AJUSTAR_GRIDRELESTOQUE(plataforma::ui::Grade& grade)
{
    constexpr int ESQUERDA = 1;
    constexpr int CENTRO = 4;
    TelaProtocolo::ajustarColunas(grade, {{"IDPROD", 1000, CENTRO},
                                          {"CODIGO", 900, ESQUERDA},
                                          {"DESCRICAO PRODUTO", 6000, ESQUERDA},
                                          {"CTRLI", 1000, ESQUERDA},
                                          {"SERIE", 2500, ESQUERDA}});
}

void CARREGAR_GRIDRELESTOQUE(plataforma::ui::Form& tela, plataforma::ui::Grade& grade, long long& contador,
                             const OpcoesRelacaoEstoque& opcoes)
{
    const QString rmr = tela.legenda("LBLRMR"), te = tela.legenda("LBLTE");
    if (rmr.isEmpty()) return;
    // a stock type without a stock book: the grid laid out, nothing else touched
    const auto linhas = LISTAR_RELACAO_ESTOQUE(rmr, te);
    if (!linhas) return;
    contador = 0;
    if (linhas->empty()) {
        plataforma::ui::mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        tela.definirVisivel("LBLITENSELECIONADOS", false);
        if (opcoes.botaoImpressao) tela.definirVisivel("BTIMPRELEST", false);
        return;
    }
    TelaProtocolo::preencherLinhas(grade, *linhas, contador);
    grade.setRow(static_cast<int>(contador));
    tela.definirLegenda("LBLITENSELECIONADOS", QStringLiteral("Foram selecionados >> ") + QString::number(contador) +
                                                   QStringLiteral(" Items"));
    tela.definirVisivel("LBLITENSELECIONADOS", true);
    if (opcoes.botaoImpressao) tela.definirVisivel("BTIMPRELEST", true);
}

void ATUALIZAR_PESQUISA(plataforma::ui::Form& tela, bool comCancelar)
{
    tela.definirVisivel("BTPESQUISAR", true);
    if (comCancelar) tela.definirVisivel("BTCANCELAR", true);
}

}  // namespace receiving::paineis
