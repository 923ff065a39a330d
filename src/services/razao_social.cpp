/*
 * Turns a numeric party type into its database tables and reads names, labels and participant
 * codes from them. One static table drives the combo and name lookups: the combo loader first
 * translates the type's word into its number, then builds a select from that number's entry, while
 * the name lookup uses the entry's second table. Several functions pass their statement through
 * the global G_SQL, which has to be set right before the call that runs it.
 */
#include "razao_social.h"

#include "services/meridano.h"

#include "interno.h"
#include "interno_compartilhado.h"

#include "platform/controles.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

namespace services {

using interno::primeiroValor;
using plataforma::Valor;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");
// Comes back from BUSCAR_RAZAO_SOCIAL as ordinary text, with no separate sign that the lookup
// failed.
const QString NAO_LOCALIZADO = QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO");

// Extra condition for the combo's select: SemFilial leaves out rows whose IDcRS is 4,
// EmpresaDoGrupo keeps those with EaSis 'N'. The lookup by code does not apply it, so it can still
// name a row the combo hides.
enum class Filtro { Nenhum, SemFilial, EmpresaDoGrupo };

// The two tables of a type may differ: type 7 lists from SIS_RS_SOCIO but takes names from
// SIS_RS_EMPRESA_RELSOCIO. Types may also share a table, as 1 and 2 do, so the combo's select
// tests IDtRS as well.
struct TipoRazao {
    int tipo;
    const char* tabelaCombo;
    const char* tabelaNome;  // nullptr: not served by the name lookup
    Filtro filtro;
};

// clang-format off
const TipoRazao TIPOS[] = {
    {1, "sis_rs_cliente", "sis_rs_cliente", Filtro::SemFilial},
    {2, "sis_rs_cliente", "sis_rs_cliente", Filtro::SemFilial},
    {3, "SIS_RS_FUNCIONARIO", "SIS_RS_FUNCIONARIO", Filtro::Nenhum},
    {4, "SIS_RS_FORNECEDOR", "SIS_RS_FORNECEDOR", Filtro::SemFilial},
    {5, "sis_rs_orgaopublico", "SIS_RS_ORGAOPUBLICO", Filtro::Nenhum},
    {6, "SIS_RS_TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", Filtro::Nenhum},
    {7, "SIS_RS_SOCIO", "SIS_RS_EMPRESA_RELSOCIO", Filtro::Nenhum},
    {8, "SIS_RS_INSTITUICAO_FINANCEIRA", "sis_rs_instituicao_financeira", Filtro::Nenhum},
    {9, "SIS_RS_ADMINISTRADORA", "SIS_RS_ADMINISTRADORA", Filtro::Nenhum},
    {10, "SIS_RS_EMPRESA", "SIS_RS_EMPRESA", Filtro::EmpresaDoGrupo},
    {11, "SIS_RS_CONTABILIDADE", "SIS_RS_CONTABILIDADE", Filtro::Nenhum},
    {12, "sis_rs_clienteAUTO", "SIS_RS_RAZAOAUTO", Filtro::Nenhum},
    {13, "SIS_RS_CONVIDADO", "SIS_RS_CONVIDADO", Filtro::Nenhum},
    {14, "SIS_RS_AGENDA", "SIS_RS_AGENDA", Filtro::Nenhum},
    {15, "SIS_RS_CONDOMINIO", "SIS_RS_CONDOMINIO", Filtro::Nenhum},
    {16, "SIS_RS_ARMAZEM", "SIS_RS_ARMAZEM", Filtro::SemFilial},
    {17, "SIS_RS_PSPUBLICO", "SIS_RS_PSPUBLICO", Filtro::Nenhum},
    {18, "SIS_RS_CARTORIO", "SIS_RS_CARTORIO", Filtro::Nenhum},
    {19, "SIS_RS_IGREJA", "SIS_RS_IGREJA", Filtro::Nenhum},
    {20, "SIS_RS_CONSUMIDOR", "SIS_RS_CONSUMIDOR", Filtro::Nenhum},
    {21, "SIS_RS_FUNDACAO", "SIS_RS_FUNDACAO", Filtro::Nenhum},
    {22, "SIS_RS_ONG", "SIS_RS_ONG", Filtro::Nenhum},
    {23, "SIS_RS_SEGURADORA", "SIS_RS_SEGURADORA", Filtro::Nenhum},
    {24, "sis_rs_agimobiliario", "SIS_RS_AGIMOBILIARIO", Filtro::Nenhum},
    {25, "SIS_RS_SINDICATO", "SIS_RS_SINDICATO", Filtro::Nenhum},
    {26, "SIS_RS_PSSERVICO", nullptr, Filtro::Nenhum},
    {27, "SIS_RS_FORDIADIA", nullptr, Filtro::Nenhum},
    {28, "SIS_RS_FORESTRANGEIRO", nullptr, Filtro::Nenhum},
    {29, "SIS_RS_RENDA_GANHO", nullptr, Filtro::Nenhum},
    {30, "SIS_RS_DIADIA", nullptr, Filtro::Nenhum},
    {31, "SIS_RS_ENTREGADOR", nullptr, Filtro::Nenhum},
    {32, "SIS_RS_FINTECH", nullptr, Filtro::Nenhum},
    {33, "sis_rs_cobranca", nullptr, Filtro::Nenhum},
    {34, "SIS_RS_FOLHAPAGTO", nullptr, Filtro::Nenhum},
    {35, "SIS_RS_TAGPAG", nullptr, Filtro::Nenhum},
    {36, "SIS_RS_FINANCEIRA", nullptr, Filtro::Nenhum},
    {37, "SIS_RS_SAUDE", nullptr, Filtro::Nenhum},
    {38, "SIS_RS_HOSPEDAGEM", nullptr, Filtro::Nenhum},
    {39, "SIS_RS_JURIDICO", nullptr, Filtro::Nenhum},
    {40, "SIS_RS_FAMILIA", nullptr, Filtro::Nenhum},
    {41, "SIS_RS_DESPACHANTE", nullptr, Filtro::Nenhum},
    {42, "SIS_RS_IMPRENSA", nullptr, Filtro::Nenhum},
    {43, "SIS_RS_AGREMIACAO", nullptr, Filtro::Nenhum},
    {44, "SIS_RS_LOCAL_EVENTO", nullptr, Filtro::Nenhum},
    {45, "SIS_RS_EDUCACAO", nullptr, Filtro::Nenhum},
    {46, "SIS_RS_INDUSTRIA", nullptr, Filtro::Nenhum},
    {47, "SIS_RS_FACTORYNG", nullptr, Filtro::Nenhum},
    {100, "SIS_RS_FACTORYNG", nullptr, Filtro::Nenhum},
};
// clang-format on

const TipoRazao* tipoRazao(long long IDtRS)
{
    // The returned pointer leads into the static table, so it stays valid and must not be freed.
    // An unlisted number, such as 48, gives nullptr, which the callers have to check.
    for (const TipoRazao& t : TIPOS)
        if (t.tipo == IDtRS) return &t;
    return nullptr;
}

// The combo's select of a type: the listed column first (trade names for own companies), in
// legal-name order.
QString selecaoCombo(const TipoRazao& t)
{
    QString colunas;
    // The order of the columns matters, since the first is the one listed. Type 10 puts FANTASIA
    // first, and four types read RAZAO_SOCIAL alone.
    switch (t.tipo) {
        case 10:
            colunas = QStringLiteral("FANTASIA, RAZAO_SOCIAL");
            break;
        case 11:
        case 20:
        case 34:
        case 100:
            colunas = QStringLiteral("RAZAO_SOCIAL");
            break;
        default:
            colunas = QStringLiteral("RAZAO_SOCIAL, FANTASIA");
            break;
    }
    // A table name cannot be bound as a parameter, so it is put into the text from the static
    // table. The type number is left as "?" and has to be supplied by the caller as the one value.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND IDtRS = ?")
                      .arg(colunas, QLatin1String(t.tabelaCombo));
    // a branch row is left out, and so is a row without a registration kind
    if (t.filtro == Filtro::SemFilial) sql += QStringLiteral(" AND IDcRS <> 4");
    if (t.filtro == Filtro::EmpresaDoGrupo) sql += QStringLiteral(" AND EaSis = 'N'");
    // The sort stays on RAZAO_SOCIAL for type 10 too, so its trade names may look out of order in
    // the list.
    return sql + QStringLiteral(" ORDER BY RAZAO_SOCIAL");
}

}  // namespace

QString TABELA_RAZAO_COMBO(long long IDtRS)
{
    const TipoRazao* t = tipoRazao(IDtRS);
    return t ? QString::fromLatin1(t->tabelaCombo) : QString();
}

QString TABELA_RAZAO_NOME(long long IDtRS)
{
    const TipoRazao* t = tipoRazao(IDtRS);
    // Types from 26 up have a combo table but no name table: 26 gives "SIS_RS_PSSERVICO" above and
    // "" here, the same answer as an unknown type.
    return t && t->tabelaNome ? QString::fromLatin1(t->tabelaNome) : QString();
}

void CARREGAR_COMBO_RAZAO_SOCIAL(plataforma::ui::Combo& COMBO, const QString& TIPO_RS)
{
    // Emptied before the type is looked up, so the early returns below leave an empty combo
    // instead of the previous type's entries.
    COMBO.Clear();
    interno::esvaziarCombo(COMBO);
    long long tipo = 0;
    {
        // The inner block limits this connection to the type lookup; it is over before
        // preencherCombo() is given the database name for its own query.
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? LIMIT 1");
        G_CONSULTA = G_CONEXAO.consultar(G_SQL, {TIPO_RS});
        // Kept in a variable because the recordset is released before the answer is used, and that
        // release has to come while the connection's block is still open.
        const bool registrado = !G_CONSULTA.eof();
        if (registrado) tipo = G_CONSULTA.campo(0).inteiro();
        G_CONSULTA = {};
        if (!registrado) {
            plataforma::ui::mensagem(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
            return;
        }
    }
    const TipoRazao* t = tipoRazao(tipo);
    if (!t) {
        // a registered type that has no party table: nothing to list
        plataforma::ui::mensagem(interno::NADA_LOCALIZADO);
        return;
    }
    // The list holds the value for the single "?" in selecaoCombo(). The rows go through
    // G_CONSULTA3, apart from the G_CONSULTA used above.
    interno::preencherCombo(COMBO, MERIDANO, selecaoCombo(*t), {tipo}, interno::Vazio::Avisar, &G_CONSULTA3);
}

QString PALAVRA_TIPO_RAZAO(const Valor& IDtRS)
{
    // A null type is answered before it is read as a number, with the same empty text as an
    // unlisted one.
    if (IDtRS.ehNulo()) return {};
    switch (IDtRS.inteiro()) {
        case 1:
            return QStringLiteral("CLIENTE");
        case 2:
            return QStringLiteral("SUBCLIENTE");
        case 3:
            return QStringLiteral("FORNECEDOR");
        case 10:
            return QStringLiteral("EMPRESA");
        default:
            return {};
    }
}

QString BUSCAR_RAZAO_SOCIAL(long long IDtRS, long long CRS)
{
    const TipoRazao* t = tipoRazao(IDtRS);
    // A type without a name table gets the same text as a code that is not found, and no query is
    // run.
    if (!t || !t->tabelaNome) return NAO_LOCALIZADO;
    const plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT IDcRS, RAZAO_SOCIAL, NOME_FILIAL FROM %1 WHERE CRS = ? LIMIT 1")
            .arg(QLatin1String(t->tabelaNome)),
        {CRS});
    // A row whose IDcRS is null counts as not found, even if it has a name.
    if (rs.eof() || rs.campo("IDcRS").ehNulo()) return NAO_LOCALIZADO;
    // IDcRS 4 marks a branch, which goes by NOME_FILIAL; other rows give RAZAO_SOCIAL. If the
    // chosen field is null, the other one is not tried.
    const Valor& nome = rs.campo("IDcRS").inteiro() == 4 ? rs.campo("NOME_FILIAL") : rs.campo("RAZAO_SOCIAL");
    return nome.ehNulo() ? NAO_LOCALIZADO : nome.texto();
}

QString BUSCAR_ETIQUETA_RAZAO(long long IDtRS, long long CRS)
{
    // Type 1 reads the client table and any other number the supplier table; the static table of
    // types is not consulted.
    G_SQL = QStringLiteral("SELECT ETIQUETA FROM %1 WHERE SIT_REG = 'E' AND CRS = ? LIMIT 1")
                .arg(IDtRS == 1 ? QStringLiteral("sis_rs_cliente") : QStringLiteral("SIS_RS_FORNECEDOR"));
    // primeiroValor() is given just the database and the values; the statement is the one left in
    // G_SQL. No row gives an empty text.
    const auto v = primeiroValor(MERIDANO, {CRS});
    return v ? v->texto() : QString();
}

Valor BUSCAR_CODIGO_PARTICIPANTE(long long IDtRS, long long CRS)
{
    G_SQL =
        QStringLiteral("SELECT cPART FROM sis_rs_participante WHERE IDtRS = ? AND CRS = ? AND SIT_REG = 'E' LIMIT 1");
    // The values follow the order of the question marks, type and then code. When no row matches,
    // the result is the number 0 and not a null, so callers can use it directly as a number.
    return primeiroValor(MERIDANO, {IDtRS, CRS}).value_or(Valor(0));
}

}  // namespace services
