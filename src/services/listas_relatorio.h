#pragma once
// What the report lists of every area build alike: one more condition of the statement being
// written in G_SQL, with its value bound. A date cell is services::portoes::textoData.

#include "platform/valor.h"

#include <QString>

namespace services {

// Appends `texto` (" AND A.CRS = ?") to G_SQL and its value to G_SQL_VALORES.
void CONDICAO(const char* texto, const plataforma::Valor& valor);

// The help of a report's search page: `comBotao` (the screen's own, asking for Pesquisar) where the
// report offers the button at once; where the button comes only after a parameter is chosen, the
// help says so instead of asking for a button that is not there yet.
QString AJUDA_PESQUISA_RELATORIO(bool pesquisaNaEntrada,
                                 const QString& comBotao = QStringLiteral(
                                     "SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"));

// What a report closed in this program says where it is asked for: the report centre's closed
// reports, its technician's modes, the technician's panel list of those reports.
inline const QString MSG_REESTRUTURACAO_RELATORIO =
    QStringLiteral("AGUARDA A RESTRUTURACAO DO RELATORIO PARA A NOVA VERSAO -EM BREVE");

}  // namespace services
