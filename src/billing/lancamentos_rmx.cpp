/*
 * Records in the MERIDANO database that a shipment was billed, and takes that back when a protocol
 * is refused. The links and the order lines read NR_FAT from the shipment, so the billing record
 * has to be inserted and its key put there before they run. The cancellation needs no NR_FAT: it
 * finds the records through the pre-invoice number. The order lines and the ledger are updated
 * unit by unit, matched by service order number.
 */
#include "lancamentos_rmx.h"
#include "nomes_rmx.h"

#include "services/meridano.h"
#include "services/retorno_os.h"
#include "codigos.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "services/ordem_compra_cliente.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

namespace billing {

long long GRAVAR_FATLOG_FATFISCAL(const EnvioRmx& e)
{
    // One reading of the clock serves both DT_EM and HR_EM, so the two cannot fall on different
    // sides of midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const QDate dtNfe = QDate::fromString(e.DT_NFE.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Stays in scope until the return: the insert and the generated key read after it must use the
    // same connection.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "INSERT INTO FATLOG_FATFISCAL (IDtFat, NR_FISCAL, RMX, NR_OCC, NR_NFE, DT_NFE, CCSP, QTD_ITEM, "
        "vTotServ, vTotVda, vTotFat, vTotFrete, vTotSeguro, vTotOutros, vTotDesc, vTotReceita, DT_EM, "
        "HR_EM, CUS, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "'E')");
    // The values are positional and must follow the column list; SIT_REG is the literal 'E' and
    // takes none. The note number is cut to its first nine characters, and a date that does not
    // read as dd/MM/yyyy goes in as NULL.
    G_CONEXAO.executar(G_SQL, {e.PRNF == QLatin1String("7") ? 2 : 4,
                               regras::chaveDeBusca(e.NR_FISCAL),
                               regras::chaveDeBusca(e.RMX),
                               regras::chaveDeBusca(e.NR_OCC),
                               regras::chaveDeBusca(e.NR_NFE.left(9)),
                               dtNfe.isValid() ? Valor(dtNfe) : Valor(),
                               regras::chaveDeBusca(e.CCSP),
                               regras::numeroOuNulo(e.QTD_IPRNF),
                               regras::numeroOuNulo(e.total("LBLvTotServ")),
                               regras::numeroOuNulo(e.total("LBLvTotVda")),
                               regras::numeroOuNulo(e.total("LBLvTotFat")),
                               regras::numeroOuNulo(e.total("LBLvTotFRETE")),
                               regras::numeroOuNulo(e.total("LBLvTotSEGURO")),
                               regras::numeroOuNulo(e.total("LBLvTotOUTROS")),
                               regras::numeroOuNulo(e.total("LBLvTotDESC")),
                               regras::numeroOuNulo(e.total("LBLvRECEITA")),
                               momento.dataIso(),
                               momento.horaTexto(),
                               e.CUS,
                               regras::chaveDeBusca(e.SPS_NEW)});
    return G_CONEXAO.ultimoIdInserido();
}

void GRAVAR_FATLOG_FATFISCAL_RELFAT(const EnvioRmx& e)
{
    for (const UnidadeEnvio& u : e.unidades) {
        const Recordset rs = services::consultarMeridano(
            QStringLiteral("SELECT IDFat FROM FATLOG_ARQRELFAT_SERV WHERE SIT_REG = 'E' AND "
                           "NR_OS = ? ORDER BY IDFat LIMIT 1"),
            {regras::chaveDeBusca(u.NR_OS)});
        // A unit whose service order has no live billed document gets no link; the remaining units
        // go on.
        if (rs.eof() || rs["IDFat"].inteiro() == 0) continue;
        services::executarMeridano(
            QStringLiteral("INSERT INTO FATLOG_FATFISCAL_RELFAT (NR_FAT, IDFat, SIT_REG) VALUES (?, ?, 'E')"),
            {regras::chaveDeBusca(e.NR_FAT), rs["IDFat"].inteiro()});
    }
}

void CANCELAR_FATLOG_FATFISCAL(const EnvioRmx& e)
{
    const auto nota = regras::inteiro(e.NR_FISCAL);
    if (!nota) return;
    // The links go first because the join reaches them through a billing record still at 'E'; with
    // the record cancelled before them, none would match and they would stay live.
    services::executarMeridano(
        QStringLiteral("UPDATE FATLOG_FATFISCAL_RELFAT L JOIN FATLOG_FATFISCAL F ON F.NR_FAT = L.NR_FAT "
                       "SET L.SIT_REG = 'X' WHERE F.NR_FISCAL = ? AND F.SIT_REG = 'E' AND L.SIT_REG = 'E'"),
        {*nota});
    // COALESCE keeps the status already recorded when the step brings none.
    services::executarMeridano(
        QStringLiteral("UPDATE FATLOG_FATFISCAL SET SPS = COALESCE(?, SPS), SIT_REG = 'X' "
                       "WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
        {regras::codigoOuNulo(e.SPS_NEW), *nota});
}

void GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE(const EnvioRmx& e)
{
    const auto ordem = regras::inteiro(e.NR_OCC);
    if (!ordem) return;
    for (const UnidadeEnvio& u : e.unidades) {
        QString sets;
        Parametros v;
        // Adds a column to the SET list and its value to the parameters together, so placeholders
        // and values stay in step. An empty text leaves the stored column alone: without a NR_FAT
        // the list is "PN_CLIENTE = ?, NR_FISCAL = ?, " followed by the fixed SPS.
        const auto por = [&sets, &v](const char* coluna, const QString& valor, const Valor& escrito) {
            if (valor.isEmpty()) return;
            sets += QString::fromLatin1(coluna) + QStringLiteral(" = ?, ");
            v.push_back(escrito);
        };
        por("PN_CLIENTE", u.PN_CLIENTE, u.PN_CLIENTE);
        por("NR_FISCAL", e.NR_FISCAL, regras::chaveDeBusca(e.NR_FISCAL));
        por("NR_FAT", e.NR_FAT, regras::chaveDeBusca(e.NR_FAT));
        // The WHERE values come after the SET values, in the order of their placeholders.
        v.push_back(regras::chaveDeBusca(u.NR_OS));
        v.push_back(*ordem);
        services::executarMeridano(
            QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET %1SPS = 740, SIT_REG = 'E' WHERE SIT_REG = 'E' AND "
                           "NR_OS = ? AND NR_OCC = ?")
                .arg(sets),
            v);
    }
    // Once, after the loop, so that the balance is computed with every unit's line already at 740.
    services::ATUALIZAR_SALDO_OCC(*ordem);
}

void GRAVAR_FISCAL_LFRELRETORNO(const EnvioRmx& e)
{
    for (const UnidadeEnvio& u : e.unidades) {
        const Valor os = regras::chaveDeBusca(u.NR_OS);
        if (e.PSE == PSE_ENVIAR_EMBALAGEM.texto()) {
            // the ledger row is billed once: only while it still waits at 505
            const Recordset rs = services::consultarMeridano(
                QStringLiteral("SELECT SPS FROM fiscal_lfrelretorno WHERE SIT_REG = 'E' AND "
                               "NR_OS = ? ORDER BY ITEM LIMIT 1 FOR UPDATE"),
                {os});
            // FOR UPDATE makes a second send wait for the first one's transaction and then see the
            // status it left, so it stops here. A service order without a ledger row passes this
            // check.
            if (!rs.eof() && regras::inteiroOuZero(rs["SPS"]) != 505) throw core::StatusAlterado();
            services::Atribuicoes a;
            a.literal(QStringLiteral("SIT_FAT = 'P'"));
            if (!e.NR_FISCAL.isEmpty()) a.add("NR_FISCAL", regras::chaveDeBusca(e.NR_FISCAL));
            if (!e.SPS_NEW.isEmpty()) a.add("SPS", regras::chaveDeBusca(e.SPS_NEW));
            services::retorno_os::ALTERAR(os, a);
        } else if (e.PSE == PSE_RMX_RECUSADO.texto()) {
            // The reverse of the send: fixed values, with no check of the status the row stands
            // at.
            services::Atribuicoes a;
            for (const char* c : {"NR_FISCAL = 0", "SIT_FAT = 'E'", "SPS = 505"}) a.literal(QLatin1String(c));
            services::retorno_os::ALTERAR(os, a);
        }
    }
}

}  // namespace billing
