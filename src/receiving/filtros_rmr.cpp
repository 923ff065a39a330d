/*
 * Looks up and checks what is typed into a search filter: a party by kind and name, a date filter
 * and a fiscal document number. The party lookup goes through three fixed kinds first and turns to
 * the kind registry for another one, and both routes fill the same record. The number check has
 * two overloads, the shorter one supplying emission, model and direction to the longer.
 */
#include "filtros_rmr.h"

#include "fiscal/documentos_fiscais.h"

#include "services/datas.h"
#include "services/meridano.h"
#include "services/razao_social.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <limits>

namespace receiving {

using plataforma::db::Recordset;
using plataforma::ui::mensagem;

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

ParteEscolhida BUSCAR_PARTE_DO_FILTRO(const QString& TIPO, const QString& NOME)
{
    struct Tabela {
        const char* tipo;
        const char* tabela;
        const char* condicao;
    };
    // customers and suppliers by legal name, never a branch; own companies by trade name; the
    // live row (a withdrawn row of the same name, with a lower code, is no longer that party)
    static const Tabela TABELAS[] = {
        {"CLIENTE", "SIS_RS_CLIENTE", "SIT_REG = 'E' AND RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4"},
        {"FORNECEDOR", "SIS_RS_FORNECEDOR", "SIT_REG = 'E' AND RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4"},
        {"EMPRESA", "SIS_RS_EMPRESA", "SIT_REG = 'E' AND FANTASIA = ?"}};
    // The registry route below selects no CMZ column, so the field's presence is tested before its
    // value is read; absent and Null both end as CMZ_nulo with an empty CMZ.
    auto parte = [](const Recordset& rs) {
        ParteEscolhida p;
        p.encontrada = true;
        p.CRS = rs["CRS"].texto();
        p.IDtRS = rs["IDtRS"].texto();
        p.IDcRS = rs["IDcRS"].texto();
        p.CMZ_nulo = !rs.temCampo(QStringLiteral("CMZ")) || rs["CMZ"].ehNulo();
        p.CMZ = p.CMZ_nulo ? QString() : rs["CMZ"].texto();
        p.RAZAO_SOCIAL = rs["RAZAO_SOCIAL"].texto();
        return p;
    };
    for (const Tabela& t : TABELAS) {
        if (TIPO != QLatin1String(t.tipo)) continue;
        const Recordset rs = services::consultarMeridano(
            QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ") + QLatin1String(t.tabela) +
                QStringLiteral(" WHERE ") + QLatin1String(t.condicao) + QStringLiteral(" ORDER BY CRS LIMIT 1"),
            {NOME});
        // A kind from the fixed table ends here even without a row; it does not go on to the
        // registry.
        if (rs.eof()) return {};
        return parte(rs);
    }
    // another kind: the table its party list reads
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // G_SQL and G_CONEXAO are shared globals, so both queries of this route must run while the
    // scoped connection above is alive.
    G_SQL =
        QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? ORDER BY IDtRS LIMIT 1");
    const Recordset tipo = G_CONEXAO.consultar(G_SQL, {TIPO});
    if (tipo.eof()) return {};
    const QString tabela = services::TABELA_RAZAO_COMBO(tipo["IDtRS"].inteiro());
    if (tabela.isEmpty()) return {};
    // A table name cannot be bound as a parameter, so it is joined in through identificador while
    // the name is bound. COALESCE keeps rows whose IDcRS is Null, which a bare <> 4 would drop.
    G_SQL = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM ") + plataforma::db::identificador(tabela) +
            QStringLiteral(" WHERE SIT_REG = 'E' AND RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4 ORDER BY CRS LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NOME});
    if (rs.eof()) return {};
    return parte(rs);
}

double TAMANHO_FONTE_RAZAO_SOCIAL(qsizetype caracteres)
{
    if (caracteres <= 19) return 14;
    if (caracteres <= 39) return 12;
    if (caracteres <= 49) return 10;
    return 8;
}

CampoTempo CONSISTE_TEMPO(const FiltroTempo& f, const char* diaAnoVazio)
{
    return services::CONSISTE_TEMPO(f, TITULO, diaAnoVazio);
}

bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS)
{
    // Seven arguments select the longer overload, so this is no recursion.
    return CONFERIR_DOCUMENTO_FISCAL(numero, parteEscolhida, IDtRS, CRS, QStringLiteral("1"), 55, QStringLiteral("1"));
}

bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS,
                               const QString& EMISSAO, long long IDmDF, const QString& DIRECAO)
{
    if (numero.isEmpty()) return true;
    const QString NAO_LOCALIZADO = QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");
    bool ok = false;
    // The parse is 64-bit so that the range test can work: "3000000000" parses, exceeds 2147483647
    // and is refused before any lookup, as "12A" is for failing to parse.
    const long long n = numero.toLongLong(&ok);
    // the book's numbers are 32-bit: another text is no number of it
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        mensagem(NAO_LOCALIZADO);
        return false;
    }
    if (parteEscolhida)
        return fiscal::LOCALIZAR_DOCUMENTO_FISCAL(EMISSAO, IDmDF, DIRECAO, n, IDtRS.toLongLong(), CRS.toLongLong());
    if (fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(EMISSAO, IDmDF, DIRECAO, n)) return true;
    mensagem(NAO_LOCALIZADO);
    return false;
}

}  // namespace receiving
