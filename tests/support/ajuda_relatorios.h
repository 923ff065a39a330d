#pragma once
// The help of a reports screen's search page, report by report.

#include "support/suporte.h"

#include <QString>
#include <QStringList>

namespace suporte {

// The help a report's search page shows where its Pesquisar button comes only after a choice.
inline const QString AJUDA_PESQUISAR_APOS_ESCOLHA =
    QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA - O BOTÃO PESQUISAR APARECE APOS A ESCOLHA DE UM PARAMETRO");

// Every report of a reports screen's process, chosen in turn: its help asks for Pesquisar (the
// screen's text `comBotao`) only where the button is there to press; where the button comes after
// a choice, the help says so (at least one report of the process is of that kind).
inline void conferirAjudaDosRelatorios(
    plataforma::ui::Form& t, const QString& processo, RoteiroMensagens& mensagens,
    const QString& comBotao = QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"))
{
    escolherTexto(t, QStringLiteral("CMBSEL"), processo);
    const QStringList relatorios = itensCombo(t, QStringLiteral("CMBOPCAO"));
    ASSERT_FALSE(relatorios.isEmpty());
    int semBotao = 0;
    for (const QString& r : relatorios) {
        SCOPED_TRACE(r.toStdString());
        escolherTexto(t, QStringLiteral("CMBOPCAO"), r);
        mensagens.limpar();
        if (t.visivel(QStringLiteral("BTPESQUISAR"))) {
            EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA")).toStdString(), comBotao.toStdString());
        } else {
            ++semBotao;
            EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA")).toStdString(), AJUDA_PESQUISAR_APOS_ESCOLHA.toStdString());
        }
    }
    EXPECT_GT(semBotao, 0) << "a report whose search comes after a choice";
}

}  // namespace suporte
