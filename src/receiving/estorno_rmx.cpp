/*
 * Takes a shipment protocol back in separate steps that a caller combines: the reversal log, the
 * pre-invoice's cancellation, the deletion of the protocol's rows and the cancellation of the rows
 * tied to it. The steps share no state but the database and select live rows (SIT_REG = 'E'). The
 * log therefore finds no service orders once EXCLUIR_PROTOCOLO_RMX has run, and repeating a
 * cancellation matches nothing.
 */
#include "estorno_rmx.h"

#include "passos_rmr.h"

#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/passo_codigo.h"
#include "platform/globais.h"

using namespace plataforma;

namespace receiving {

namespace {

// A step of the log under the caller's code and name for it, or as the caller's own.
template <class Corpo>
auto passo(const char* codigo, const char* nome, Corpo&& corpo) -> decltype(corpo())
{
    // With the default PassosRegistroEstorno the code is null and the body runs bare, under
    // whatever step is already open.
    if (!codigo) return corpo();
    return plataforma::passoComCodigo(codigo, nome, std::forward<Corpo>(corpo));
}

}  // namespace

long long GRAVAR_REG_ESTORNO_RMX(const QString& PSE, const Valor& RMX, const QString& CES, const QString& JUSTIFICATIVA,
                                 const PassosRegistroEstorno& passos)
{
    const long long registro = GRAVAR_SIS_REG_ESTORNO(PSE, QStringLiteral("RMX"), RMX, CES, JUSTIFICATIVA);
    // All orders are read before the first detail row is written, so a failed read and a failed
    // write are reported under different steps. A null OS_UTIL gives no detail; an order on two
    // unit rows gives two.
    const QStringList ordens = passo(passos.codigoDetalhe, passos.nomeDetalhe, [&] {
        QStringList r;
        for (db::Recordset rs = services::consultarMeridano(
                 QStringLiteral("SELECT OS_UTIL FROM DEREC_RMX_RELDADOS WHERE SIT_REG = 'E' AND RMX = ? "
                                "ORDER BY ITEM, IDpdRMX"),
                 {RMX});
             !rs.eof(); rs.moveNext())
            if (!rs["OS_UTIL"].ehNulo()) r << rs["OS_UTIL"].textoBruto();
        return r;
    });
    for (const QString& os : ordens)
        passo(passos.codigoLinha, passos.nomeLinha, [&] {
            GRAVAR_SIS_REG_ESTORNO_DETALHE(registro, QStringLiteral("DEREC_RMX_RELDADOS"), QStringLiteral("NR_OS"), os);
        });
    return registro;
}

namespace {

// The table name is spliced into the statement, so pass only literals; the key is bound.
void cancelar(const char* tabela, long long NR_FISCAL)
{
    if (NR_FISCAL == 0) return;
    services::executarMeridano(
        QStringLiteral("UPDATE %1 SET SPS = 900, SIT_REG = 'X' WHERE NR_FISCAL = ? AND SIT_REG = 'E'")
            .arg(QLatin1String(tabela)),
        {NR_FISCAL});
}

}  // namespace

void ESTORNAR_PRENOTA_RMX(long long NR_FISCAL)
{
    cancelar("FISCAL_ARQLF", NR_FISCAL);
}

void ESTORNAR_ITENS_PRENOTA_RMX(long long NR_FISCAL)
{
    cancelar("FISCAL_ARQLF_RELNOTA", NR_FISCAL);
}

void EXCLUIR_PROTOCOLO_RMX(long long RMX)
{
    // Held until the loop ends, because the three deletes run on the shared G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the live rows: an item cancelled before stays as it was
    for (const char* tabela : {"derec_rmx", "derec_rmx_reldados", "derec_rmx_arqpedido"}) {
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE RMX = ? AND SIT_REG = 'E'").arg(QLatin1String(tabela));
        G_CONEXAO.executar(G_SQL, {RMX});
    }
}

void ESTORNAR_REGISTROS_PROTOCOLO_RMX(long long RMX)
{
    services::executarMeridano(
        QStringLiteral("UPDATE DEREC_RMX_POSICAO SET SPS = 900, SIT_REG = 'X' WHERE RMX = ? AND SIT_REG = 'E'"), {RMX});
    services::executarMeridano(
        QStringLiteral("UPDATE DEREC_RMX_SERV SET SIT_REG = 'X' WHERE RMX = ? AND SIT_REG = 'E'"), {RMX});
    services::executarMeridano(
        QStringLiteral("UPDATE FISCAL_ARQLF_ARQSAIDA SET SIT_REG = 'X' WHERE RMX = ? AND SIT_REG = 'E'"), {RMX});
}

}  // namespace receiving
