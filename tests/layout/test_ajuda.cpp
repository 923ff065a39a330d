// The help check on a small window of its own: which names a help line gives, and when a named
// control counts as one the user can press, so that a help naming a button the screen hides, or
// one it has not, fails the check.

#include "ajuda.h"

#include "support/suporte.h"

#include "platform/controles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace plataforma::ui;

namespace {

QStringList nomes(const char* texto, const QStringList& legendas)
{
    QStringList r;
    for (const layout::NomeAjuda& n : layout::nomesDaAjuda(QString::fromUtf8(texto), legendas))
        r << n.nome + (n.conhecido ? QString() : QStringLiteral(" ?")) +
                 (n.escolha  ? QStringLiteral(" (depois, escolha)")
                  : n.depois ? QStringLiteral(" (depois)")
                             : QString());
    return r;
}

TEST(AjudaNomes, EachPressNamesTheCaptionAfterItsTecle)
{
    const QStringList legendas{"&Salvar",    "Cancelar", "Alterar",  "Encerrar Pedido", "Nota Fiscal", "ESTOQUE",
                               "Vol Avulso", "APAGADOR", "Reprovar", "Reimprimir",      "Sair"};
    struct Caso {
        const char* texto;
        QStringList nomes;  // " ?": no caption of the window; " (depois)": after a step of the user's
                            // (", escolha": a choice among what the screen offers)
    };
    const Caso casos[] = {
        {"TECLE SALVAR PARA GRAVAR", {"SALVAR"}},
        // the name runs to the word that ends it: a caption that only begins it is not it
        {"TECLE ALTERAR ITEM PARA ALTERAR O ITEM", {"ALTERAR ITEM ?"}},
        {"Tecle Etiqueta Para Imprimir a Etiqueta", {"ETIQUETA ?"}},
        // the first words of a caption name it
        {"TECLE ENCERRAR PARA ENCERRAR O PEDIDO", {"ENCERRAR"}},
        // words that lead to the name, accents and case aside
        {"TECLE BOTÃO NOTA FISCAL PARA IMPRIMIR A ETIQUETA DE NOTA FISCAL", {"NOTA FISCAL"}},
        {"SE DESEJAR VER MAIS INFORMAÇOES SOBRE O ITEM TECLE NO BOTAO DE ESTOQUE PARA REALIZAR", {"ESTOQUE"}},
        {"TECLE SOBRE O BOTAO APAGADOR PARA SELECIONAR UMA NOVA PESQUISA", {"APAGADOR"}},
        {"TECLE REPROVAR A SOLICITACAO", {"REPROVAR"}},
        // another control after an "OU" of the same sentence, where the window has it
        {"TECLE REIMPRIMIR PARA REIMPRIMIR O PROTOCOLO RMX OU CANCELAR PARA SAIR", {"REIMPRIMIR", "CANCELAR"}},
        {"TECLE SALVAR PARA GRAVAR OU CASO QUEIRA SAIR", {"SALVAR"}},
        {"TECLE SALVAR PARA GRAVAR. OU SAIR", {"SALVAR"}},
        // keys, places and answers of a message box name no control
        {"INFORME O CODIGO E TECLE ENTER", {}},
        {"TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUAL", {}},
        {"TICAR-TECLE ESTA TECLA PARA MARCAR ESTE ITEM", {}},
        {"TECLE O BOTAO PARA UMA BUSCA DETALHADA", {}},
        {"SELECIONE UMA OPÇÃO E TECLE O BOTÃO DA OPÇÃO DESEJADA", {}},
        {"APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA", {}},
        {"TECLE QUALQUER TECLA OU MOVA O MOUSE PARA CONTINUAR TRABALHANDO.", {}},
        // a press the help puts after a step of the user's
        {"INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU TECLE CANCELAR PARA CANCELAR A OPERAÇÃO",
         {"SALVAR (depois)", "CANCELAR"}},
        {"SELECIONE OUTRAS OPÇOES NA ABA FILTRAR DETALHES ,APOS FEITO ISTO TECLE SAIR E SELECIONE", {"SAIR (depois)"}},
        {"INFORME O NUMERO E TECLE ENTER OU UTILIZE NOVAS OPÇOES DE FILTRO E TECLE ESTOQUE",
         {"ESTOQUE (depois, escolha)"}},
        {"SELECIONE A POSIÇÃO NA ABA DESTINO E TECLE SALVAR", {"SALVAR (depois, escolha)"}},
        // a name that is no caption as written ("ENVIO", where the button says "ENVIAR")
        {"APOS SELECIONADOS OS ITENS TECLE ENVIO", {"ENVIO ? (depois)"}},
        // a step the help names with no "E" before the press is no step before it
        {"SELECIONE UMA OPÇÃO ,PARA MAIORES INFORMAÇÕES TECLE SAIR", {"SAIR"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(nomes(c.texto, legendas), c.nomes) << c.texto;
}

class Ajuda : public suporte::Teste {};

// One window with a help line, a button and a tab strip: what the check finds as each is shown,
// hidden or disabled.
TEST_F(Ajuda, ANamedControlMustBeOneTheUserCanPressThere)
{
    struct Caso {
        const char* nome;
        const char* ajuda;
        bool botaoVisivel, botaoHabilitado, molduraHabilitada, abaVisivel, ajudaVisivel;
        QStringList achados;
    };
    // clang-format off
    const Caso casos[] = {
        {"shown and enabled", "TECLE SALVAR PARA GRAVAR", true, true, true, true, true, {}},
        {"hidden", "TECLE SALVAR PARA GRAVAR", false, true, true, true, true, {"LBLAJUDA > SALVAR: BTSALVAR oculto"}},
        {"disabled", "TECLE SALVAR PARA GRAVAR", true, false, true, true, true,
         {"LBLAJUDA > SALVAR: BTSALVAR desabilitado"}},
        {"in a disabled frame", "TECLE SALVAR PARA GRAVAR", true, true, false, true, true,
         {"LBLAJUDA > SALVAR: BTSALVAR desabilitado"}},
        {"a help line hidden itself", "TECLE SALVAR PARA GRAVAR", false, true, true, true, false, {}},
        {"none of that caption", "TECLE ETIQUETA PARA IMPRIMIR", true, true, true, true, true,
         {"LBLAJUDA > ETIQUETA: nenhum controle da janela se chama assim"}},
        {"after a step, hidden until then", "INFORME OS DADOS E TECLE SALVAR", false, true, true, true, true, {}},
        {"after a step, none of that caption", "INFORME OS DADOS E TECLE ETIQUETA", true, true, true, true, true,
         {"LBLAJUDA > ETIQUETA: nenhum controle da janela se chama assim"}},
        {"a tab shown", "TECLE PRODUTOS PARA VER OS ITENS", true, true, true, true, true, {}},
        {"a tab hidden", "TECLE PRODUTOS PARA VER OS ITENS", true, true, true, false, true,
         {"LBLAJUDA > PRODUTOS: TABGERAL[aba 1] aba oculta"}},
        // the help line silent (empty, or hidden) where the screen waits for a step of the work
        {"empty, Salvar waiting", "", true, true, true, true, true, {"LBLAJUDA > (vazia): "}},
        {"hidden, Salvar waiting", "TECLE SALVAR PARA GRAVAR", true, true, true, true, false,
         {"LBLAJUDA > (vazia): "}},
        {"empty, nothing of the work offered", "", false, true, true, true, true, {}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        QWidget janela;
        janela.resize(600, 400);
        auto* ajuda = new QLabel(QString::fromUtf8(c.ajuda), &janela);
        ajuda->setObjectName(QStringLiteral("LBLAJUDA"));
        ajuda->setVisible(c.ajudaVisivel);
        auto* moldura = new QWidget(&janela);
        moldura->setGeometry(0, 40, 300, 100);
        moldura->setEnabled(c.molduraHabilitada);
        auto* botao = new Botao(moldura);
        botao->setObjectName(QStringLiteral("BTSALVAR"));
        botao->setText(QStringLiteral("&Salvar"));
        botao->setVisible(c.botaoVisivel);
        botao->setEnabled(c.botaoHabilitado);
        auto* abas = new QTabWidget(&janela);
        abas->setObjectName(QStringLiteral("TABGERAL"));
        abas->setGeometry(0, 150, 300, 200);
        abas->addTab(new QWidget, QStringLiteral("Dados"));
        abas->addTab(new QWidget, QStringLiteral("Produtos"));
        abas->setTabVisible(1, c.abaVisivel);
        janela.show();
        QStringList achados;
        for (const layout::Achado& a :
             layout::verificarAjuda(janela, QStringLiteral("SIS_FRMJANELA"), QStringLiteral("inicial"))) {
            EXPECT_EQ(a.tipo, layout::AJUDA);
            achados << a.controle + QStringLiteral(": ") + a.detalhe.section(QStringLiteral("\": "), 1);
        }
        EXPECT_EQ(achados, c.achados) << c.nome;
    }
}

}  // namespace
