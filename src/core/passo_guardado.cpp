/*
 * Lets a save go ahead only if the record still stands as the screen read it. A step's writers run
 * inside one unit of work, and a check placed before them reads the row with FOR UPDATE, so the
 * comparison stays true until that unit commits or rolls back. Status and stamp checks refuse by
 * throwing StatusAlterado, which unwinds to the step runner; the comparison of shown values
 * returns its refusal as text instead. Statements go through the shared G_SQL and G_CONEXAO, with
 * a scope object opening the connection around each read.
 */
#include "passo_guardado.h"

#include "conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <algorithm>

using namespace plataforma;

namespace core {

// Only StatusAlterado becomes a message and false; any other exception leaves through here with
// the unit undone by unwinding.
bool PASSO_GUARDADO(const std::function<void()>& escritores)
{
    QString mensagem;
    try {
        // Declared inside the try so that it ends before the handler runs: the rollback is over,
        // and its row locks released, before the message box waits for the user.
        db::UnidadeTrabalho unidade;
        escritores();
        unidade.commit();
        return true;
    } catch (const StatusAlterado& e) {
        // the unit of work rolled everything back as it ended
        mensagem = e.mensagem();
    }
    ui::mensagem(mensagem, ui::OK_SOMENTE | ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    return false;
}

void EXIGIR_STATUS(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE, const QString& STATUS_CAMPO,
                   const Valor& STATUS_CARREGADO)
{
    EXIGIR_STATUS_ENTRE(TABELA, CHAVE_CAMPO, CHAVE, STATUS_CAMPO, {STATUS_CARREGADO});
}

void CERTIFICAR_LINHA(const QString& TABELA, const Parametros& CHAVE)
{
    if (!db::UnidadeTrabalho::aberta()) return;
    // the record's table and key: "guarda.os_arquivo_posicao.1001"
    QStringList partes{QStringLiteral("guarda"), TABELA};
    // Trimmed as the status comparison trims, so a key read as "1001 " and one read as "1001"
    // certify the same record.
    for (const Valor& v : CHAVE) partes << v.textoBruto().trimmed();
    const QString chave = partes.join(QLatin1Char('.'));
    // on the caller's shared connection when it holds one (a scope of its own would close it)
    if (CONEXAO_ABERTA_EM(QStringLiteral("MERIDANO"))) {
        G_CONEXAO.certificar(chave);
        return;
    }
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_CONEXAO.certificar(chave);
}

namespace {

void exigirStatus(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE, const QString& STATUS_CAMPO,
                  const std::vector<Valor>& STATUS_LISTADOS, bool soVivo)
{
    // Outside a unit the row lock would not last until the writers run, so the check would prove
    // nothing.
    if (!db::UnidadeTrabalho::aberta()) throw ErroExecucao(3219, "A guarded step must run inside a unit of work");
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Table and column names cannot be bound as parameters, so they are put into the text through
    // db::identificador; the key value is bound.
    G_SQL = QStringLiteral("SELECT %1 AS ST FROM %2 WHERE %3 = ?%4 FOR UPDATE")
                .arg(db::identificador(STATUS_CAMPO), db::identificador(TABELA), db::identificador(CHAVE_CAMPO),
                     soVivo ? QStringLiteral(" AND SIT_REG = 'E'") : QString());
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {CHAVE});
    // With soVivo a record that has only closed rows also ends here, as if it were missing.
    if (rs.eof()) throw StatusAlterado();
    // the lock read the row and writes nothing of it: a cluster certifies the check by a row written
    CERTIFICAR_LINHA(TABELA, {CHAVE});
    const Valor& atual = rs.campo(0);
    const auto igual = [&atual](const Valor& listado) {
        // Null matches only Null, never an empty text; otherwise "975 " and "975" count as the
        // same status.
        return atual.ehNulo() || listado.ehNulo() ? atual.ehNulo() && listado.ehNulo()
                                                  : atual.textoBruto().trimmed() == listado.textoBruto().trimmed();
    };
    // An empty list matches nothing, so it refuses every record.
    if (std::none_of(STATUS_LISTADOS.begin(), STATUS_LISTADOS.end(), igual)) throw StatusAlterado();
}

}  // namespace

void EXIGIR_STATUS_ENTRE(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE,
                         const QString& STATUS_CAMPO, const std::vector<Valor>& STATUS_LISTADOS)
{
    exigirStatus(TABELA, CHAVE_CAMPO, CHAVE, STATUS_CAMPO, STATUS_LISTADOS, false);
}

void EXIGIR_STATUS_ENTRE_DO_VIVO(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE,
                                 const QString& STATUS_CAMPO, const std::vector<Valor>& STATUS_LISTADOS)
{
    exigirStatus(TABELA, CHAVE_CAMPO, CHAVE, STATUS_CAMPO, STATUS_LISTADOS, true);
}

void EXIGIR_STATUS_DO_VIVO(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE,
                           const QString& STATUS_CAMPO, const Valor& STATUS_CARREGADO)
{
    exigirStatus(TABELA, CHAVE_CAMPO, CHAVE, STATUS_CAMPO, {STATUS_CARREGADO}, true);
}

namespace {

QString carimbo(const QString& tabela, const QString& chaveCampo, const Valor& chave, bool travar)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // SELECT * makes a change in any column alter the stamp, including columns the screen does not
    // show.
    G_SQL = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?%3")
                .arg(db::identificador(tabela), db::identificador(chaveCampo),
                     travar ? QStringLiteral(" FOR UPDATE") : QString());
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, {chave});
    // rows locked to be compared: a cluster certifies the check by a row written
    if (travar) CERTIFICAR_LINHA(tabela, {chave});
    // every value with its kind (Null apart from ""), the rows in a fixed order
    QStringList linhas;
    for (; !rs.eof(); rs.moveNext()) {
        // The leading "R" keeps a row from ever giving an empty text, so the empty stamp means no
        // rows. A row holding 7, Null and "" becomes R, 7, ␀ and an empty piece.
        QStringList v{QStringLiteral("R")};
        for (int i = 0; i < rs.colunas().size(); ++i) {
            const Valor& c = rs.campo(i);
            v << (c.ehNulo() ? QStringLiteral("\u2400") : c.textoBruto());
        }
        // Separators between values keep ("AB", "C") apart from ("A", "BC"); another one parts the
        // rows below.
        linhas << v.join(QChar(0x1F));
    }
    // The query has no ORDER BY, so without sorting the same rows returned in another order would
    // look changed.
    linhas.sort();
    return linhas.join(QChar(0x1E));
}

}  // namespace

QString CARIMBO_REGISTRO(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE)
{
    return carimbo(TABELA, CHAVE_CAMPO, CHAVE, false);
}

void EXIGIR_CARIMBO(const QString& TABELA, const QString& CHAVE_CAMPO, const Valor& CHAVE, const QString& CARIMBO_LIDO)
{
    if (!db::UnidadeTrabalho::aberta()) throw ErroExecucao(3219, "A guarded step must run inside a unit of work");
    // The stamp is rebuilt by the same function that made the one read, this time with locks. A
    // stamp taken when there were no rows passes only while there are still none.
    if (carimbo(TABELA, CHAVE_CAMPO, CHAVE, true) != CARIMBO_LIDO) throw StatusAlterado();
}

namespace {

bool mesmoValor(const Valor& a, const Valor& b)
{
    if (a.ehNulo() || b.ehNulo()) return a.ehNulo() && b.ehNulo();
    if (a == b) return true;
    const auto numero = [](const Valor& v) {
        return v.tipo() == Valor::Tipo::Inteiro || v.tipo() == Valor::Tipo::Decimal || v.tipo() == Valor::Tipo::Real;
    };
    // Numbers of different kinds compare by value, so an integer 1 equals a decimal 1.00 although
    // their texts may differ.
    if (numero(a) && numero(b)) return a.decimal() == b.decimal();
    return a.textoBruto().trimmed() == b.textoBruto().trimmed();
}

}  // namespace

// A refusal is returned, not thrown: the caller must test the answer and stop the step itself,
// since nothing here rolls the unit back.
QString RECUSA_SE_ALTERADO(const QString& O_QUE, const QString& TABELA, const QString& FILTRO,
                           const Parametros& VALORES, const std::vector<ValorMostrado>& CAMPOS)
{
    if (!db::UnidadeTrabalho::aberta()) throw ErroExecucao(3219, "A guarded step must run inside a unit of work");
    QStringList colunas;
    for (const ValorMostrado& c : CAMPOS) colunas << db::identificador(c.coluna);
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // FILTRO enters as SQL text and its placeholders take VALORES in order. With no CAMPOS the
    // constant 1 is selected, so only the row's existence is checked.
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1 FOR UPDATE")
                .arg(colunas.isEmpty() ? QStringLiteral("1") : colunas.join(QStringLiteral(", ")),
                     db::identificador(TABELA), FILTRO);
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, VALORES);
    const QString fim = QStringLiteral(" NADA FOI GRAVADO: CONSULTE O REGISTRO NOVAMENTE.");
    if (rs.eof()) return O_QUE + QStringLiteral(" FOI EXCLUIDO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO NESTA TELA.") + fim;
    QStringList mudancas;
    // Columns were selected in the order of CAMPOS, so index i names the same field in both.
    for (int i = 0; i < static_cast<int>(CAMPOS.size()); ++i) {
        const ValorMostrado& c = CAMPOS[static_cast<size_t>(i)];
        const Valor& atual = rs.campo(i);
        if (mesmoValor(c.mostrado, atual)) continue;
        // A describer given by the caller also receives Null and must handle it; "VAZIO" is used
        // only without one.
        const auto dizer = [&c](const Valor& v) {
            if (c.descrever) return c.descrever(v);
            return v.ehNulo() ? QStringLiteral("VAZIO") : v.texto();
        };
        mudancas << QStringLiteral("%1 >> %2 PASSOU A %3").arg(c.nome, dizer(c.mostrado), dizer(atual));
    }
    if (mudancas.isEmpty()) return {};
    return O_QUE + QStringLiteral(" FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO NESTA TELA: ") +
           mudancas.join(QStringLiteral(" ; ")) + QStringLiteral(".") + fim;
}

}  // namespace core
