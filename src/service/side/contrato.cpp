/*
 * Reads contracts and products and writes contract invoices over the MERIDANO connection. The
 * contract list and the invoice write open a scoped connection and send G_SQL through G_CONEXAO,
 * while the single-row lookups go through services::consultarMeridano and answer nothing when no
 * row matches. The two period functions chain: the letter stored in a contract becomes a word, and
 * the word selects the list of reference periods.
 */
#include "contrato.h"

#include "core/conexao.h"
#include "services/conversoes.h"
#include "services/meridano.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace service {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");
using plataforma::regras::hoje;

}  // namespace

QStringList LISTAR_CONTRATOS_EM_ANDAMENTO()
{
    // Held in a named variable so that it lives until the rows have been read; it has to stand
    // before the first use of G_CONEXAO.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT RAZAO_SOCIAL FROM CONTRATO WHERE SIT_REG = 'A' ORDER BY RAZAO_SOCIAL");
    QStringList r;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL); !rs.eof(); rs.moveNext()) r << rs.campo(0).texto();
    return r;
}

std::optional<ContratoParte> LER_CONTRATO_PARTE(const QString& CRS)
{
    const auto crs = plataforma::texto::lerInteiro(CRS);
    // A code that cannot be read as a whole number ends here, before any query is sent.
    if (!crs) return std::nullopt;
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT * FROM CONTRATO WHERE CRS = ? ORDER BY NR_CONTRATO LIMIT 1"), {*crs});
    if (rs.eof()) return std::nullopt;
    return ContratoParte{rs["NR_CONTRATO"], rs["VALOR_CONTRATO"], rs["TP_CTR"], rs["PERIODO"], rs["DIA_VENCIMENTO"]};
}

// The answer is the word REFERENCIAS_DO_PERIODO expects: S gives SEMESTRAL, which there gives two
// references, and A gives ANUAL, which gives none.
std::optional<QString> PERIODO_POR_EXTENSO(const Valor& PERIODO)
{
    const QString p = PERIODO.textoBruto();
    if (PERIODO.ehNulo()) return std::nullopt;
    if (p == QLatin1String("M")) return QStringLiteral("MENSAL");
    if (p == QLatin1String("B")) return QStringLiteral("BIMESTRAL");
    if (p == QLatin1String("S")) return QStringLiteral("SEMESTRAL");
    if (p == QLatin1String("A")) return QStringLiteral("ANUAL");
    return std::nullopt;
}

QStringList REFERENCIAS_DO_PERIODO(const QString& PERIODO)
{
    // Compares the word, not the stored letter: passing M instead of MENSAL yields an empty list.
    if (PERIODO == QLatin1String("MENSAL")) return services::NOMES_MESES();
    if (PERIODO == QLatin1String("BIMESTRAL")) return {"1 BIMESTRE", "2 BIMESTRE", "3 BIMESTRE", "4 BIMESTRE"};
    if (PERIODO == QLatin1String("SEMESTRAL")) return {"1 SEMESTRE", "2 SEMESTRE"};
    return {};
}

std::optional<ProdutoContrato> BUSCAR_PRODUTO_CONTRATO(const QString& NOME_PRODUTO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT C_PROD, CLPROD FROM OS_PRODUTO WHERE NOME_PRODUTO = ? LIMIT 1"), {NOME_PRODUTO});
    // No row means the name is unknown and answers nothing; a product found with a Null class
    // still answers, with class 0.
    if (rs.eof()) return std::nullopt;
    const Valor classe = rs["CLPROD"];
    return ProdutoContrato{rs["C_PROD"].texto(), classe.ehNulo() ? QStringLiteral("0") : classe.texto()};
}

bool GRAVAR_RELCONTRATOFAT(const FaturaContrato& f, bool incluir)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // FOR UPDATE locks a row that is found until the transaction ends, so it cannot change between
    // this check and the UPDATE below.
    G_SQL = QStringLiteral("SELECT OC_CTS FROM RELCONTRATOFAT WHERE OC_CTS = ? FOR UPDATE");
    const bool existe = !G_CONEXAO.consultar(G_SQL, {f.OC_CTS}).eof();
    // Leaves before anything is written and without a commit.
    if (!existe && !incluir) return false;
    // These fourteen values follow the column order shared by both statements, so a new column has
    // to go into the same place in all three. An invalid due date is bound as an empty Valor.
    const Parametros valores = {f.NR_FAT,       QStringLiteral("1 / 1 "),
                                hoje(),         f.DT_VCTO.isValid() ? Valor(f.DT_VCTO) : Valor(),
                                f.VALOR,        G_MOEDA_PADRAO,
                                G_CFMP_PADRAO,  f.VALOR,
                                G_MOEDA_PADRAO, G_CFMP_PADRAO,
                                f.NR_CONTRATO,  f.TIPO_OPFI,
                                f.FORMA_OPFI,   f.OPERACAO_FINANCEIRA};
    Parametros todos;
    if (existe) {
        G_SQL = QStringLiteral(
            "UPDATE RELCONTRATOFAT SET NR_FAT = ?, NR_PAR = ?, DT_EM = ?, DT_VCTO = ?, vFATURAMO = ?, "
            "MOEDA_ORIGINAL = ?, CFMO = ?, vFATURA = ?, MOEDA_PADRAO = ?, CFMP = ?, NR_CONTRATO = ?, TIPO_OPFI = ?, "
            "FORMA_OPFI = ?, OPERACAO_FINANCEIRA = ?, SIT_TITULO = 'A', SIT_REG = 'E' WHERE OC_CTS = ?");
        // The key goes last here, for the WHERE clause, and first in the INSERT, where OC_CTS
        // heads the column list.
        todos = valores;
        todos.push_back(f.OC_CTS);
    } else {
        G_SQL = QStringLiteral(
            "INSERT INTO RELCONTRATOFAT (OC_CTS, NR_FAT, NR_PAR, DT_EM, DT_VCTO, vFATURAMO, MOEDA_ORIGINAL, CFMO, "
            "vFATURA, MOEDA_PADRAO, CFMP, NR_CONTRATO, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, SIT_TITULO, "
            "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'E')");
        todos = {f.OC_CTS};
        todos.insert(todos.end(), valores.begin(), valores.end());
    }
    G_CONEXAO.executar(G_SQL, todos);
    // The write counts only from this commit on; an exception before it skips both the commit and
    // the answer true.
    unidade.commit();
    return true;
}

}  // namespace service
