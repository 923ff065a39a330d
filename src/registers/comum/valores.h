#pragma once
// What the registers' procedures share: the texts of the screens read as the values the
// columns store, today and now as the rows record them, the LIKE pattern of a name search, and a
// read on "MERIDANO".

#include "platform/regras.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

#include <optional>
#include <vector>

namespace registers {

// Texts read as the columns store them, today and now: the platform's value rules.
using plataforma::regras::agoraTexto;
using plataforma::regras::codigoOuNulo;
using plataforma::regras::hojeIso;
using plataforma::regras::hojeTexto;
using plataforma::regras::numeroOuNulo;
using plataforma::regras::textoOuNulo;

// Where a name search looks for the typed text: anywhere in the name, at its start, at its end;
// Nenhum when no option is chosen (no condition).
enum class Casamento { Nenhum, QualquerParte, Comeco, Fim };
// The LIKE pattern of the typed text ("%" and "_" typed keep their LIKE meaning).
QString padraoLike(const QString& texto, Casamento casamento);

// The key of the first active row (SIT_REG 'E') of `tabela` whose `coluna` equals the text, in
// key order; nothing for an empty text or when no active row has it. A pick is taken from what a
// list shows at the save, never from an earlier or typed choice.
std::optional<long long> codigoAtivo(const char* tabela, const char* chave, const char* coluna, const QString& texto);

// Whether the statement (a SELECT … WHERE …) finds a row on "MERIDANO", the row whose key column
// `chave` is `exceto` left out.
bool existeLinha(QString sql, plataforma::Parametros valores, const char* chave, std::optional<long long> exceto);

// A margin or value as the registers show it: "##,###,##0.00" (35 → "35,00"); Null an empty text.
QString valorFormatado(const plataforma::Valor& v);

// One row of a register's list, as the screen keeps it: the key of its record (the first cell's
// text) and every cell the grid shows, from column 0.
struct LinhaRegistro {
    QString chave;
    QStringList textos;
    const QStringList& celulas() const { return textos; }
};
// A row of those cells, its key the first.
LinhaRegistro linhaDe(QStringList celulas);

// Runs an insert on "MERIDANO" whose last three values are the user (CUS), today and now,
// which this appends; answers the new row's key.
long long incluirMeridano(const QString& sql, plataforma::Parametros valores);

}  // namespace registers
