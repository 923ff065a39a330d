/*
 * Keeps the contacts of SIS_AGENDA: it searches, reads, adds, changes and deletes them. Both saves
 * take their first fourteen values from valoresGravados, which cuts texts and turns empty ones to
 * Null, and then add their own keys and date. Reading reverses part of this, with empty masks for
 * Null and the type's word for its letter. Each query on existing rows also filters by CF, so a
 * contact number alone does not reach a row.
 */
#include "agenda.h"
#include "banco.h"

#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <utility>

namespace desk {

namespace {

// The letter cannot be derived from the word: P belongs to PESSOAL, so PROFISSIONAL has T. The
// order here is also that of TIPOS_CONTATO.
const std::pair<const char*, const char*> TIPOS[] = {{"FAMILIAR", "F"}, {"PESSOAL", "P"}, {"PROFISSIONAL", "T"}};

// A text as its column takes it.
QString cortado(const QString& t, int limite = LIMITE_TEXTO_AGENDA)
{
    return t.left(limite);
}

// A text stored only when given: Null for an empty one.
Valor seDado(const QString& t, int limite = LIMITE_TEXTO_AGENDA)
{
    return regras::textoOuNulo(cortado(t, limite));
}

// A masked box as its column takes it: Null when nothing is typed.
Valor mascara(const QString& t)
{
    return regras::mascaraOuNulo(cortado(t));
}

// The values of the columns every save writes, in the order of COLUNAS_GRAVADAS.
Parametros valoresGravados(const Contato& c)
{
    // The order must match the column lists of both the INSERT and the UPDATE, as the values are
    // bound by position. The number is joined to the address before the cut, so in a text that is
    // too long the number goes first.
    return {cortado(c.RAZAO_SOCIAL),
            cortado(c.APELIDO),
            LETRA_TIPO_CONTATO(c.TIPO_CONTATO),
            cortado(ENDERECO_COM_NUMERO(c.ENDERECO, c.NUMERO)),
            mascara(c.CEP),
            cortado(c.BAIRRO),
            cortado(c.CIDADE),
            cortado(c.ESTADO),
            seDado(c.DDD),
            mascara(c.FAX),
            mascara(c.teleFONE),
            mascara(c.CELULAR),
            seDado(c.BIP, LIMITE_BIP),
            seDado(c.EMAIL)};
}

QString mascarado(const Valor& v, const QString& vazio)
{
    return v.ehNulo() ? vazio : v.texto();
}

}  // namespace

QString ENDERECO_COM_NUMERO(const QString& endereco, const QString& numero)
{
    // "Rua A" with " 12 " gives "Rua A, 12"; a blank number gives "Rua A" with no comma.
    const QString n = numero.trimmed();
    return n.isEmpty() ? endereco : endereco + QStringLiteral(", ") + n;
}

QStringList TIPOS_CONTATO()
{
    QStringList r;
    for (const auto& [palavra, letra] : TIPOS) r << QString::fromLatin1(palavra);
    return r;
}

QString LETRA_TIPO_CONTATO(const QString& palavra)
{
    for (const auto& [p, letra] : TIPOS)
        if (palavra == QLatin1String(p)) return QString::fromLatin1(letra);
    return {};
}

QString PALAVRA_TIPO_CONTATO(const QString& letra)
{
    for (const auto& [palavra, l] : TIPOS)
        if (letra == QLatin1String(l)) return QString::fromLatin1(palavra);
    return {};
}

QStringList LinhaAgenda::celulas() const
{
    return {APELIDO, teleFONE, CELULAR, EMAIL, QString::number(NR_CONTATO)};
}

std::vector<LinhaAgenda> PESQUISAR_AGENDA(long long CF, const QString& texto)
{
    std::vector<LinhaAgenda> r;
    // An empty text would become "%%", which matches any name that is not null.
    if (texto.isEmpty()) return r;
    // the text itself, its wildcards taken as characters
    QString padrao = texto;
    // The backslash is doubled first; done last, it would also double those added for % and _.
    // "50%" becomes "50\%" and then "%50\%%". The query has no ESCAPE clause, so it relies on
    // backslash being the database's default.
    padrao.replace('\\', QLatin1String("\\\\")).replace('%', QLatin1String("\\%")).replace('_', QLatin1String("\\_"));
    padrao = '%' + padrao + '%';
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_CONTATO, APELIDO, teleFONE, CELULAR, EMAIL FROM SIS_AGENDA WHERE CF = ? "
                       "AND (APELIDO LIKE ? OR RAZAO_SOCIAL LIKE ?) ORDER BY APELIDO, NR_CONTATO"),
        {CF, padrao, padrao});
    for (; !rs.eof(); rs.moveNext())
        r.push_back({rs["APELIDO"].texto(), rs["teleFONE"].texto(), rs["CELULAR"].texto(), rs["EMAIL"].texto(),
                     rs["NR_CONTATO"].inteiro()});
    return r;
}

std::optional<Contato> BUSCAR_CONTATO_AGENDA(long long NR_CONTATO, long long CF)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT * FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?"), {NR_CONTATO, CF});
    if (rs.eof()) return std::nullopt;
    Contato c;
    c.NR_CONTATO = rs["NR_CONTATO"].inteiro();
    c.APELIDO = rs["APELIDO"].texto();
    c.RAZAO_SOCIAL = rs["RAZAO_SOCIAL"].texto();
    // The number comes back as part of the address and NUMERO is not filled. Saving with the
    // number given again would store it twice, as "Rua A, 12, 12".
    c.ENDERECO = rs["ENDERECO"].texto();
    // The mask's empty form stands in for Null, and mascara turns it back to Null on saving.
    c.CEP = mascarado(rs["CEP"], CEP_VAZIO);
    c.BAIRRO = rs["BAIRRO"].texto();
    c.CIDADE = rs["CIDADE"].texto();
    c.ESTADO = rs["ESTADO"].texto();
    c.DDD = rs["DDD"].texto();
    c.FAX = mascarado(rs["FAX"], TELEFONE_VAZIO);
    c.TIPO_CONTATO = PALAVRA_TIPO_CONTATO(rs["TIPO_CONTATO"].texto());
    c.teleFONE = mascarado(rs["teleFONE"], TELEFONE_VAZIO);
    c.CELULAR = mascarado(rs["CELULAR"], TELEFONE_VAZIO);
    c.BIP = rs["BIP"].texto();
    c.EMAIL = rs["EMAIL"].texto();
    return c;
}

long long INCLUIR_CONTATO_AGENDA(const Contato& c, long long CF, const QDate& hoje)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // The number is taken and used in the same unit of work, and commit comes only after the
    // INSERT.
    const long long numero = G_CONEXAO.proximoNumero(QStringLiteral("SIS_AGENDA"), QStringLiteral("NR_CONTATO"));
    G_SQL = QStringLiteral(
        "INSERT INTO SIS_AGENDA (RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, "
        "FAX, teleFONE, CELULAR, BIP, EMAIL, NR_CONTATO, CF, DT_CADE) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Parametros valores = valoresGravados(c);
    valores.push_back(numero);
    valores.push_back(CF);
    valores.push_back(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    G_CONEXAO.executar(G_SQL, valores);
    unidade.commit();
    return numero;
}

long long ALTERAR_CONTATO_AGENDA(const Contato& c, long long CF, const QDate& hoje)
{
    Parametros valores = valoresGravados(c);
    // The extra values go date, number, CF here, but number, CF, date in the INSERT. COALESCE
    // keeps the stored DDD, BIP and EMAIL when Null is sent, so emptying the e-mail leaves the old
    // one, while an emptied phone is stored as Null.
    valores.push_back(Valor(hoje));
    valores.push_back(c.NR_CONTATO);
    valores.push_back(CF);
    return services::executarMeridano(
        QStringLiteral(
            "UPDATE SIS_AGENDA SET RAZAO_SOCIAL = ?, APELIDO = ?, TIPO_CONTATO = ?, ENDERECO = ?, CEP = ?, BAIRRO = ?, "
            "CIDADE = ?, ESTADO = ?, DDD = COALESCE(?, DDD), FAX = ?, teleFONE = ?, CELULAR = ?, "
            "BIP = COALESCE(?, BIP), EMAIL = COALESCE(?, EMAIL), DT_ATUALIZACAO = ? WHERE NR_CONTATO = ? AND CF = ?"),
        valores);
}

long long EXCLUIR_CONTATO_AGENDA(long long NR_CONTATO, long long CF)
{
    // Both conditions must hold: the right number with another CF deletes nothing.
    return services::executarMeridano(QStringLiteral("DELETE FROM SIS_AGENDA WHERE NR_CONTATO = ? AND CF = ?"),
                                      {NR_CONTATO, CF});
}

}  // namespace desk
