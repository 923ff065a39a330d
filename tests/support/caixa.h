#pragma once
// The one message box a gate shows when it refuses, as the tests expect it, and the run of a
// gate that checks what every gate leaves behind.

#include "suporte.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

#include <QString>

#include <optional>
#include <utility>

namespace suporte {

struct Caixa {
    Caixa(QString t, int e = plataforma::ui::OK_SOMENTE, QString ti = {})
        : texto(std::move(t)), estilo(e), titulo(std::move(ti))
    {
    }
    QString texto;
    int estilo;
    QString titulo;  // empty: the application's title
};

// "Erro de Validação - Anote o Erro .: " and the rule's number.
inline QString tituloErro(const char* numero)
{
    return QStringLiteral("Erro de Validação - Anote o Erro .: ") + QString::fromUtf8(numero);
}

// Runs a gate with G_VER cleared, expecting exactly the box given (nothing: no box), and
// checks that the shared connection is released and that G_VER is "VER" only when `ver`.
// Answers what the gate answered.
template <class Portao>
auto passarPortao(RoteiroMensagens& mensagens, Portao&& portao, const std::optional<Caixa>& caixa, bool ver)
{
    mensagens.limpar();
    G_VER.clear();
    if (caixa) mensagens.esperar(caixa->texto, caixa->estilo, caixa->titulo);
    auto resposta = portao();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, ver ? QStringLiteral("VER") : QString());
    EXPECT_TRUE(G_CONEXAO.nada());
    return resposta;
}

}  // namespace suporte
