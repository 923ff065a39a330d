/*
 * Fills combo boxes from one-column queries and checks that required entries are present. The
 * fillers pass preencherCombo a database name, a statement built by selecao or written out in
 * full, the bound values and the reaction to an empty result. Controls given as keys are read
 * through valorPadrao, and numeric ones then go through chaveNumerica, so a control means the same
 * to each filler. The AVISAR_ functions answer true to go on, or show a message through avisar and
 * answer false. Placeholders are matched to values by position, so a statement and its value list
 * must change together.
 */
#include "combos.h"

#include "interno.h"
#include "interno_compartilhado.h"

#include "platform/controles.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "platform/mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace services {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::identificador;
using plataforma::db::Recordset;

namespace {

using interno::preencherCombo;
using interno::Vazio;

// SELECT campo FROM tabela WHERE <filtro> [AND] SIT_REG = 'E' ORDER BY campo
QString selecao(const QString& tabela, const QString& campo, const QString& filtro = {})
{
    // Called for the check alone, the result being dropped: both names go into the text of the
    // statement, where a placeholder cannot stand. The filter is inserted as it comes, so callers
    // build it from a checked name and "?".
    identificador(tabela);
    identificador(campo);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(campo, tabela);
    // With table T, column C and filter "K = ?" the result is "SELECT C FROM T WHERE K = ? AND
    // SIT_REG = 'E' ORDER BY C"; without a filter the WHERE holds the SIT_REG test alone.
    if (!filtro.isEmpty()) sql += filtro + QStringLiteral(" AND ");
    return sql + QStringLiteral("SIT_REG = 'E' ORDER BY ") + campo;
}

// A numeric key: the control's value read as a number; one that is not a number matches
// nothing (bound as Null).
Valor chaveNumerica(const QString& texto)
{
    const auto n = plataforma::texto::lerNumero(texto);
    // Null works as "matches nothing" because in SQL a comparison "= NULL" is never true, so the
    // statement needs no special form for a bad key.
    return n ? Valor(*n) : Valor();
}

// Reads the control through valorPadrao, so a kind of control unknown there throws instead of
// giving a Null key.
Valor chaveNumerica(const QWidget& controle)
{
    return chaveNumerica(valorPadrao(controle));
}

int comEntradaFinal(Combo& combo, const QString& tabela, const QString& campo, const QString& entrada)
{
    // The table is loaded first because loading clears the combo; the entry added afterwards stays
    // last, outside the sort order. With no rows in the table the combo still offers this one
    // entry.
    CARREGAR_COMBO_TABELA(combo, tabela, campo);
    combo.AddItem(entrada);
    combo.setTextValue(entrada);
    return 0;
}

// Answers false whatever the user does with the message, so that a check can end with "return
// avisar(...)".
bool avisar(const QString& nomeCampo, const QString& trailer, const QString& titulo)
{
    plataforma::ui::mensagem(QStringLiteral("Informação Obrigatoria Ausente !! ") + nomeCampo + trailer,
                             plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO, titulo);
    return false;
}

// The two trailers differ only in the ending of "Obrigatoria" and "Obrigatorio"; the single-field
// check uses this one, the list and date checks the other.
const QString TRAILER_OBRIGATORIA =
    QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
const QString TRAILER_OBRIGATORIO =
    QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");

}  // namespace

// The kinds are tried in turn and the first that fits answers. Combo stands before QComboBox so
// that a Combo is read by its own text() and not by currentText().
QString valorPadrao(const QWidget& controle)
{
    if (auto* l = qobject_cast<const QLabel*>(&controle)) return l->text();
    if (auto* t = qobject_cast<const QLineEdit*>(&controle)) return t->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(&controle)) return t->toPlainText();
    if (auto* c = qobject_cast<const Combo*>(&controle)) return c->text();
    if (auto* c = qobject_cast<const QComboBox*>(&controle)) return c->currentText();
    if (auto* m = qobject_cast<const QCheckBox*>(&controle))
        return m->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A control of another kind is an error in the calling code, so it throws; an empty text would
    // pass for a missing entry or an empty key.
    throw std::logic_error("control without a default value: " + controle.objectName().toStdString());
}

void CARREGAR_COMBO_TABELA(Combo& COMBO, const QString& TABELA, const QString& CAMPO)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO"), selecao(TABELA, CAMPO), {}, Vazio::Calado);
}

void CARREGAR_COMBO_DOC(Combo& COMBO, const QString& TABELA, const QString& CAMPO)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"), selecao(TABELA, CAMPO), {}, Vazio::Calado);
}

int CARREGAR_COMBO_TODOS(Combo& COMBO, const QString& TABELA, const QString& CAMPO)
{
    return comEntradaFinal(COMBO, TABELA, CAMPO, QStringLiteral("TODOS"));
}

int CARREGAR_COMBO_TODAS(Combo& COMBO, const QString& TABELA, const QString& CAMPO)
{
    return comEntradaFinal(COMBO, TABELA, CAMPO, QStringLiteral("TODAS"));
}

// Takes the key from a control and leaves the rest to the overload with a text, so both treat a
// key that is not a number alike: an empty combo and no message.
void CARREGAR_COMBO_FILTRO_NUMERO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                  const QWidget& CONTROLE_CHAVE)
{
    CARREGAR_COMBO_FILTRO_NUMERO(COMBO, TABELA, CAMPO, CAMPO_CHAVE, valorPadrao(CONTROLE_CHAVE));
}

void CARREGAR_COMBO_FILTRO_NUMERO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                  const QString& VALOR_CHAVE)
{
    const QString filtro = identificador(CAMPO_CHAVE) + QStringLiteral(" = ?");
    preencherCombo(COMBO, QStringLiteral("MERIDANO"), selecao(TABELA, CAMPO, filtro), {chaveNumerica(VALOR_CHAVE)},
                   Vazio::Calado);
}

// Unlike CARREGAR_COMBO_FILTRO_NUMERO this reads MERIDANO_DOC and asks for the warning, so a key
// that is not a number ends in the message for an empty result.
void CARREGAR_COMBO_DOC_FILTRO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                               const QWidget& CONTROLE_CHAVE)
{
    const QString filtro = identificador(CAMPO_CHAVE) + QStringLiteral(" = ?");
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"), selecao(TABELA, CAMPO, filtro),
                   {chaveNumerica(CONTROLE_CHAVE)}, Vazio::Avisar);
}

void CARREGAR_COMBO_DOC_FILTRO_CMER(Combo& COMBO, const QString& TABELA, const QString& CAMPO,
                                    const QWidget& CONTROLE_CMER, const QString& CAMPO_CHAVE,
                                    const QWidget& CONTROLE_CHAVE)
{
    const QString filtro = identificador(CAMPO_CHAVE) + QStringLiteral(" = ? AND CMER = ?");
    // The values follow the placeholders, key first and CMER second, which is the reverse of the
    // order of the two controls in the parameter list. Only the key is turned into a number; CMER
    // is bound as text.
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"), selecao(TABELA, CAMPO, filtro),
                   {chaveNumerica(CONTROLE_CHAVE), Valor(valorPadrao(CONTROLE_CMER))}, Vazio::Avisar);
}

// The key is bound as the text it is, without passing through chaveNumerica, so "007" is not
// reduced to 7 before it reaches the server.
void CARREGAR_COMBO_FILTRO_TEXTO(Combo& COMBO, const QString& TABELA, const QString& CAMPO, const QString& CAMPO_CHAVE,
                                 const QString& VALOR_CHAVE)
{
    const QString filtro = identificador(CAMPO_CHAVE) + QStringLiteral(" = ?");
    preencherCombo(COMBO, QStringLiteral("MERIDANO"), selecao(TABELA, CAMPO, filtro), {Valor(VALOR_CHAVE)},
                   Vazio::Avisar);
}

void CARREGAR_COMBO_FILTRO_DESTINO(Combo& COMBO, const QString& TABELA, const QString& CAMPO,
                                   const QString& CAMPO_CHAVE, const QString& VALOR_CHAVE, const QString& DESTINO)
{
    const QString filtro = identificador(CAMPO_CHAVE) + QStringLiteral(" = ? AND DESTINO = ?");
    preencherCombo(COMBO, QStringLiteral("MERIDANO"), selecao(TABELA, CAMPO, filtro),
                   {Valor(VALOR_CHAVE), Valor(DESTINO)}, Vazio::Avisar);
}

// Written out instead of using selecao because the list is ordered by CMS, a column other than the
// one shown.
void CARREGAR_COMBO_MODULOS(Combo& COMBO)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"),
                   QStringLiteral("SELECT NOME_MODULO FROM MERIDANO18_MODULO WHERE SIT_REG = 'E' ORDER BY CMS"), {},
                   Vazio::Avisar);
}

void CARREGAR_COMBO_STATUS_PROCESSO(Combo& COMBO)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"),
                   selecao(QStringLiteral("meridano_doc_pse_processo_status"), QStringLiteral("STATUS_PROCESSO")), {},
                   Vazio::Avisar);
}

// SIT_REG is tested on the link row P, not on the report R. A link whose report is not found gives
// a Null name through the LEFT JOIN, and the combo skips it.
void CARREGAR_COMBO_RELATORIOS_PSE(Combo& COMBO, const QWidget& CONTROLE_PSE)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO_DOC"),
                   QStringLiteral("SELECT R.RELATORIO FROM meridano_doc_relatorio_pse P "
                                  "LEFT JOIN meridano_doc_relatorio R ON R.cREL = P.cREL "
                                  "WHERE P.PSE = ? AND P.SIT_REG = 'E' ORDER BY R.RELATORIO"),
                   {chaveNumerica(CONTROLE_PSE)}, Vazio::Avisar);
}

// COALESCE counts a row with a Null SIT_REG as active, whereas the plain test in selecao leaves
// such a row out.
void CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(Combo& COMBO, const QString& OPSEL)
{
    preencherCombo(COMBO, QStringLiteral("MERIDANO"),
                   QStringLiteral("SELECT TIPO_OPFI FROM finztr_opfi_tipo WHERE OPSEL = ? AND SPS = 760 AND "
                                  "COALESCE(SIT_REG, 'E') = 'E' ORDER BY TIPO_OPFI"),
                   {Valor(OPSEL)}, Vazio::Calado);
}

// The two column names cannot be bound, so they pass through identificador before entering the
// text. SIT_REG is not tested here.
void CARREGAR_COMBO_OPERACAO_FINANCEIRA(Combo& COMBO, const QString& COLUNA_1, const QString& COLUNA_2)
{
    preencherCombo(
        COMBO, QStringLiteral("MERIDANO"),
        QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM finztr_opfi WHERE %1 = 'S' AND %2 = 'S' AND SPS = 760 "
                       "ORDER BY OPERACAO_FINANCEIRA")
            .arg(identificador(COLUNA_1), identificador(COLUNA_2)),
        {}, Vazio::Calado);
}

void CARREGAR_COMBO_NATUREZA_OPERACAO(Combo& COMBO, long long tpNF, std::optional<long long> finNFe)
{
    // Without finNFe the condition is left out altogether; binding a Null in its place would match
    // no row.
    if (!finNFe) {
        preencherCombo(COMBO, QStringLiteral("MERIDANO"),
                       QStringLiteral("SELECT NATUREZA_OPERACAO FROM fiscalztr_natoperacao "
                                      "WHERE SIT_REG = 'E' AND tpNF = ? ORDER BY NATUREZA_OPERACAO"),
                       {tpNF}, Vazio::Calado);
        return;
    }
    preencherCombo(COMBO, QStringLiteral("MERIDANO"),
                   QStringLiteral("SELECT NATUREZA_OPERACAO FROM fiscalztr_natoperacao "
                                  "WHERE SIT_REG = 'E' AND tpNF = ? AND finNFe = ? ORDER BY NATUREZA_OPERACAO"),
                   {tpNF, *finNFe}, Vazio::Calado);
}

// The list shows FANTASIA but is sorted by NOME_FILIAL, so it may not look alphabetical. This is
// the one filler that also hands G_CONSULTA3 to preencherCombo.
void CARREGAR_COMBO_EMPRESAS(Combo& COMBO)
{
    preencherCombo(
        COMBO, QStringLiteral("MERIDANO"),
        QStringLiteral("SELECT FANTASIA FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND IDcRS = 4 ORDER BY NOME_FILIAL"),
        {}, Vazio::Avisar, &G_CONSULTA3);
}

// Only an empty text counts as missing: "0" passes, and a check box always passes because
// valorPadrao gives "0" or "1" for it.
bool AVISAR_CAMPO_OBRIGATORIO(const QWidget& CONTROLE, const QString& NOME_CAMPO)
{
    if (!valorPadrao(CONTROLE).isEmpty()) return true;
    return avisar(NOME_CAMPO, TRAILER_OBRIGATORIA, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
}

bool AVISAR_CAMPO_OBRIGATORIO_LISTA(const QWidget& COMBO, const QWidget& CONTROLE_CODIGO, const QString& NOME_CAMPO)
{
    return AVISAR_CAMPO_OBRIGATORIO_LISTA(COMBO, valorPadrao(CONTROLE_CODIGO), NOME_CAMPO);
}

// Both parts are needed: a text typed in the combo without a code, or a code left behind without a
// text, brings the warning.
bool AVISAR_CAMPO_OBRIGATORIO_LISTA(const QWidget& COMBO, const QString& CODIGO, const QString& NOME_CAMPO)
{
    if (!valorPadrao(COMBO).isEmpty() && !CODIGO.isEmpty()) return true;
    return avisar(NOME_CAMPO, TRAILER_OBRIGATORIO,
                  QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
}

// Compares with the untouched mask only; whether the characters entered form a real date is not
// judged here.
bool AVISAR_DATA_OBRIGATORIA(const MascaraEdicao& CONTROLE, const QString& NOME_CAMPO)
{
    if (CONTROLE.text() != QLatin1String("__/__/____")) return true;
    return avisar(NOME_CAMPO, TRAILER_OBRIGATORIO, QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"));
}

}  // namespace services
