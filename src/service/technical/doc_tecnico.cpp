/*
 * Reads and saves the technical documents of equipment models and software in the MERIDANO
 * database. Reading goes down a chain in which each choice feeds the next query: equipment,
 * manufacturer, model code, document name, document text. The two saves run inside a unit of work
 * with one commit at the end. The global G_SQL carries the statement to helpers that take only the
 * values, so it must be set right before they are called.
 */
#include "doc_tecnico.h"

#include "service/comum/valores_gravacao.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/controles.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "services/interno.h"
#include "services/meridano.h"

namespace service::doc {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
using services::interno::preencherCombo;
using services::interno::Vazio;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Table and column names cannot be bound as SQL parameters, so they are put into the statement
// text. They come from the fixed literals below, while user input goes through the placeholders;
// keep it so when adding a kind.
struct Tabela {
    const char* tabela;
    const char* chave;
    bool temDocumento;
};

// Maps a kind of document to where it is stored. Kinds for models are keyed by CODIGO_MODELO and
// those for software by CODIGO_SOFTWARE, so the code a caller passes must suit the kind.
Tabela tabela(Tipo tipo)
{
    switch (tipo) {
        case Tipo::BIT:
            return {"bittecnica", "CODIGO_MODELO", true};
        case Tipo::DICA:
            return {"dicatecnica", "CODIGO_MODELO", false};
        case Tipo::RECALL:
            return {"recal", "CODIGO_MODELO", false};
        case Tipo::DICA_SOFTWARE:
            return {"dicasoftware", "CODIGO_SOFTWARE", true};
        case Tipo::DEFEITO_SOFTWARE:
            return {"defeitosolucaosoft", "CODIGO_SOFTWARE", true};
    }
    // Reached just by a value outside the enumeration, which is treated like BIT.
    return {"bittecnica", "CODIGO_MODELO", true};
}

// An empty optional and an optional holding a null value are different results: callers test first
// for the missing row and then for the null column.
std::optional<Valor> primeiro(const QString& sql, const Parametros& valores)
{
    G_SQL = sql;
    return services::interno::primeiroValor(MERIDANO, valores);
}

// A flag column of the record: only "N" says there is none.
bool tem(const Valor& v)
{
    // A null, an empty text and even a lowercase n count as present.
    return v.ehNulo() || v.texto() != QLatin1String("N");
}

Valor texto(const QString& t)
{
    return gravacao::texto(t);
}

}  // namespace

void CARREGAR_COMBO_FABRICANTE(Combo& COMBO, const QString& EQP)
{
    preencherCombo(COMBO, MERIDANO,
                   QStringLiteral("SELECT F.FABRICANTE FROM estoque_fabr_eqpto E INNER JOIN estoque_fabr F "
                                  "ON F.CFABR = E.CFABR WHERE E.EQP = ?"),
                   {gravacao::codigo(EQP)}, Vazio::Calado);
}

// Gives three results: no value when the manufacturer is unknown, an empty string when its row has
// a null code, and otherwise the code.
std::optional<QString> BUSCAR_CODIGO_FABRICANTE(const QString& FABRICANTE)
{
    const auto v =
        primeiro(QStringLiteral("SELECT CFABR FROM estoque_fabr WHERE FABRICANTE = ? LIMIT 1"), {FABRICANTE});
    if (!v) return std::nullopt;
    return v->ehNulo() ? QString() : v->texto();
}

// The count returned after filling tells the caller whether the equipment and manufacturer have
// models at all.
long long CARREGAR_COMBO_MODELO(Combo& COMBO, const QString& EQP, const QString& CFABR)
{
    preencherCombo(COMBO, MERIDANO, QStringLiteral("SELECT NOME_PRODUTO FROM os_produto WHERE EQP = ? AND CFABR = ?"),
                   {gravacao::codigo(EQP), gravacao::codigo(CFABR)}, Vazio::Calado);
    return COMBO.ListCount();
}

// Unlike BUSCAR_CODIGO_FABRICANTE, an unknown product and a null code both come back as an empty
// string, so the caller cannot tell them apart.
QString BUSCAR_CODIGO_MODELO(const QString& NOME_PRODUTO)
{
    const auto v =
        primeiro(QStringLiteral("SELECT C_PROD FROM os_produto WHERE NOME_PRODUTO = ? LIMIT 1"), {NOME_PRODUTO});
    return v && !v->ehNulo() ? v->texto() : QString();
}

long long CARREGAR_COMBO_DOCUMENTOS(Combo& COMBO, Tipo tipo, const QString& CODIGO)
{
    const Tabela t = tabela(tipo);
    preencherCombo(
        COMBO, MERIDANO,
        QStringLiteral("SELECT NOME FROM %1 WHERE %2 = ?").arg(QLatin1String(t.tabela), QLatin1String(t.chave)),
        {CODIGO}, Vazio::Calado);
    return COMBO.ListCount();
}

std::optional<QString> BUSCAR_DOCUMENTO(Tipo tipo, const QString& NOME, const QString& CODIGO)
{
    const Tabela t = tabela(tipo);
    // Tips and recalls for models have no document column to select, so they return before a query
    // is made. The caller sees the same result as for a name not found.
    if (!t.temDocumento) return std::nullopt;
    const auto v = primeiro(QStringLiteral("SELECT DOCUMENTO FROM %1 WHERE NOME = ? AND %2 = ? LIMIT 1")
                                .arg(QLatin1String(t.tabela), QLatin1String(t.chave)),
                            {NOME, CODIGO});
    if (!v) return std::nullopt;
    return v->ehNulo() ? QString() : v->texto();
}

// A model can have several rows, one for each defect. The lowest NR_DOC stands for the model here,
// and it is the same row GRAVAR_DOCTECNICO updates, so both must keep the same ordering.
std::optional<RegistroModelo> BUSCAR_DOCTECNICO(const QString& CODIGO_MODELO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT CODIGO_MODELO, DATA_CADASTRO, ESQUEMA, MNIVEL1, MNIVEL2, MUSER, OBSERVACAO, PASTA FROM doctecnico "
            "WHERE CODIGO_MODELO = ? ORDER BY NR_DOC LIMIT 1"),
        {CODIGO_MODELO});
    if (rs.eof()) return std::nullopt;
    RegistroModelo r;
    r.CODIGO_MODELO = rs["CODIGO_MODELO"];
    r.DATA_CADASTRO = rs["DATA_CADASTRO"];
    r.ESQUEMA = tem(rs["ESQUEMA"]);
    r.MNIVEL1 = tem(rs["MNIVEL1"]);
    r.MNIVEL2 = tem(rs["MNIVEL2"]);
    r.MUSER = tem(rs["MUSER"]);
    r.OBSERVACAO = rs["OBSERVACAO"];
    r.PASTA = rs["PASTA"];
    return r;
}

std::optional<RegistroSoftware> BUSCAR_DOCSOFTWARE(const QString& CODIGO_SOFTWARE)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT CODIGO_SOFTWARE, DATA_CADASTRO, OBSERVACAO FROM docsoftware WHERE CODIGO_SOFTWARE = ? LIMIT 1"),
        {CODIGO_SOFTWARE});
    if (rs.eof()) return std::nullopt;
    return RegistroSoftware{rs["CODIGO_SOFTWARE"], rs["DATA_CADASTRO"], rs["OBSERVACAO"]};
}

// The comparison with an empty text also drops rows whose DEFEITO is null, since SQL does not
// count a comparison with null as true.
void CARREGAR_COMBO_DEFEITOS_MODELO(Combo& COMBO, const QString& CODIGO_MODELO)
{
    preencherCombo(COMBO, MERIDANO,
                   QStringLiteral("SELECT DEFEITO FROM doctecnico WHERE CODIGO_MODELO = ? AND DEFEITO <> '' "
                                  "ORDER BY NR_DOC"),
                   {CODIGO_MODELO}, Vazio::Calado);
}

// When the same defect is recorded twice for a model, the one with the lowest NR_DOC is returned.
// Null texts become empty strings.
std::optional<DefeitoModelo> BUSCAR_DEFEITO_MODELO(const QString& CODIGO_MODELO, const QString& DEFEITO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT DETALHE_DEFEITO, SOLUCAO_TECNICA FROM doctecnico WHERE CODIGO_MODELO = ? AND DEFEITO = ? "
            "ORDER BY NR_DOC LIMIT 1"),
        {CODIGO_MODELO, DEFEITO});
    if (rs.eof()) return std::nullopt;
    auto t = [](const Valor& v) { return v.ehNulo() ? QString() : v.texto(); };
    return DefeitoModelo{t(rs["DETALHE_DEFEITO"]), t(rs["SOLUCAO_TECNICA"])};
}

// Updates the first row of the model, or inserts one when the document is marked new or the model
// has none yet, and returns the NR_DOC written. Leaving before the commit means the save is not
// confirmed.
long long GRAVAR_DOCTECNICO(const DocumentoModelo& d)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Valor modelo = texto(d.CODIGO_MODELO);
    std::optional<long long> existente;
    if (!d.novo) {
        // FOR UPDATE locks the row until the transaction ends, so two saves of the same model
        // cannot both work from the old row.
        G_SQL =
            QStringLiteral("SELECT NR_DOC FROM doctecnico WHERE CODIGO_MODELO = ? ORDER BY NR_DOC LIMIT 1 FOR UPDATE");
        const Recordset rs = G_CONEXAO.consultar(G_SQL, {modelo});
        if (!rs.eof()) existente = rs["NR_DOC"].inteiro();
    }

    QStringList colunas = {QStringLiteral("INFORMACAO"),    QStringLiteral("EQP"),
                           QStringLiteral("CFABR"),         QStringLiteral("CODIGO"),
                           QStringLiteral("CODIGO_MODELO"), QStringLiteral("DATA_CADASTRO")};
    // Values are matched to columns by position, so both lists must grow together. The model code
    // appears twice because it fills CODIGO and CODIGO_MODELO.
    Parametros valores = {texto(d.INFORMACAO), gravacao::codigo(d.EQP), gravacao::codigo(d.CFABR), modelo, modelo,
                          gravacao::hoje()};
    // Without a defect the three columns stay out of the statement, so an update keeps the defect
    // text already stored.
    if (d.comDefeito) {
        colunas << QStringLiteral("DEFEITO") << QStringLiteral("DETALHE_DEFEITO") << QStringLiteral("SOLUCAO_TECNICA");
        for (const QString& t : {d.DEFEITO, d.DETALHE_DEFEITO, d.SOLUCAO_TECNICA}) valores.push_back(texto(t));
    }
    long long nrDoc;
    if (existente) {
        nrDoc = *existente;
        colunas << QStringLiteral("DATA_ALTERACAO") << QStringLiteral("CODIGO_FUNCALTERACAO");
        valores.push_back(gravacao::hoje());
        valores.push_back(gravacao::usuario());
        // The separator supplies the placeholder for all columns but the last, which gets it from
        // the template: A and B give SET A = ?, B = ?. The row number is added last because its
        // placeholder comes after the SET list.
        G_SQL =
            QStringLiteral("UPDATE doctecnico SET %1 = ? WHERE NR_DOC = ?").arg(colunas.join(QStringLiteral(" = ?, ")));
        valores.push_back(nrDoc);
    } else {
        nrDoc = G_CONEXAO.proximoNumero(QStringLiteral("doctecnico"), QStringLiteral("NR_DOC"));
        colunas.prepend(QStringLiteral("NR_DOC"));
        // Goes to the front to match the column just prepended. Without a defect that makes seven
        // columns, and the list below produces seven question marks.
        valores.insert(valores.begin(), nrDoc);
        G_SQL = QStringLiteral("INSERT INTO doctecnico (%1) VALUES (%2)")
                    .arg(colunas.join(QStringLiteral(", ")),
                         QStringList(static_cast<int>(colunas.size()), QStringLiteral("?")).join(QStringLiteral(", ")));
    }
    G_CONEXAO.executar(G_SQL, valores);
    unidade.commit();
    return nrDoc;
}

// Keeps one docsoftware row for the software and, for tips and defects, adds a named document in
// its own table. Both writes share the commit, so one is not confirmed without the other.
void GRAVAR_DOCSOFTWARE(const DocumentoSoftware& d)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const QString codigo = d.CODIGO_SOFTWARE;
    // The note is written for this kind of information alone; an update for another kind leaves
    // the stored note as it was.
    const bool observacao = d.INFORMACAO == QStringLiteral("OBSERVAÇOES");

    bool existente = false;
    if (!d.novo) {
        // certified first: a software without its document has no row to lock
        core::CERTIFICAR_LINHA(QStringLiteral("docsoftware"), {codigo});
        G_SQL = QStringLiteral("SELECT 1 FROM docsoftware WHERE CODIGO_SOFTWARE = ? FOR UPDATE");
        existente = services::interno::existe({codigo});
    }
    if (existente) {
        // The optional parts add to the text and to the values in the same order, and the software
        // code is pushed last for the WHERE clause.
        QString sql = QStringLiteral("UPDATE docsoftware SET DATA_CADASTRO = ?, SIT_REG = 'E'");
        Parametros v = {gravacao::hoje()};
        if (d.reparo) {
            sql += QStringLiteral(", DATA_ALTERACAO = ?, CODIGO_FUNCALTERACAO = ?");
            v.push_back(gravacao::hoje());
            v.push_back(gravacao::usuario());
        }
        if (observacao) {
            sql += QStringLiteral(", OBSERVACAO = ?");
            v.push_back(texto(d.OBSERVACAO));
        }
        G_SQL = sql + QStringLiteral(" WHERE CODIGO_SOFTWARE = ?");
        v.push_back(codigo);
        G_CONEXAO.executar(G_SQL, v);
    } else {
        // The column list is fixed here, so parts that do not apply are stored as null: the change
        // date and user unless this is a repair, and the note unless it was the information
        // chosen.
        G_SQL = QStringLiteral(
            "INSERT INTO docsoftware (CODIGO_SOFTWARE, DATA_CADASTRO, SIT_REG, DATA_ALTERACAO, CODIGO_FUNCALTERACAO, "
            "OBSERVACAO) VALUES (?, ?, 'E', ?, ?, ?)");
        G_CONEXAO.executar(G_SQL,
                           {texto(codigo), gravacao::hoje(), d.reparo ? Valor(gravacao::hoje()) : Valor(),
                            d.reparo ? gravacao::usuario() : Valor(), observacao ? texto(d.OBSERVACAO) : Valor()});
    }

    // a tip or a defect and its solution is always a new named document
    std::optional<Tipo> nomeado;
    if (d.INFORMACAO == QStringLiteral("DICAS TÉCNICAS")) nomeado = Tipo::DICA_SOFTWARE;
    else if (d.INFORMACAO == QStringLiteral("DEFEITOS&SOLUÇOES")) nomeado = Tipo::DEFEITO_SOFTWARE;
    if (nomeado) {
        // The key column can be written out because both kinds possible here are stored under
        // CODIGO_SOFTWARE. Saving the same name twice issues two inserts, as no earlier document
        // is looked up.
        G_SQL = QStringLiteral("INSERT INTO %1 (CODIGO_SOFTWARE, NOME, DOCUMENTO, DATA_CADASTRO) VALUES (?, ?, ?, ?)")
                    .arg(QLatin1String(tabela(*nomeado).tabela));
        G_CONEXAO.executar(G_SQL, {texto(codigo), texto(d.NOME), texto(d.DOCUMENTO), gravacao::hoje()});
    }
    unidade.commit();
}

}  // namespace service::doc
