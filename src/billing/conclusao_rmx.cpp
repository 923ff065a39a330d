/*
 * Decides and words what happens when a send is concluded or a refused protocol is settled. The
 * rule functions work only on the texts they are given, matching codes exactly, while
 * ETIQUETAS_NA_CONCLUSAO may also read a configuration value. The EXIGIR guards re-read the units,
 * the protocol or the billed values and throw when something has moved, so they belong before the
 * writes in the same unit of work, where the throw can still undo everything. The MSG and AJUDA
 * functions only build text for the screen.
 */
#include "conclusao_rmx.h"
#include "nomes_rmx.h"
#include "codigos.h"

#include "conferencia_rmx.h"
#include "envio_rmx.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "receiving/passos_rmr.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/regras.h"
#include "platform/valor.h"
#include "platform/texto.h"

namespace billing {

using plataforma::texto::umDe;

// The action word picks the branch first, and an unknown word gives no status at all, so a caller
// has to handle the empty result as well as a code.
std::optional<QString> STATUS_MERIDANO(const EntradaStatus& e)
{
    const QString& p = e.PROCESSO;
    if (p == QLatin1String("CONCLUIR") || p == QLatin1String("AT.ESPECIFICO")) {
        const bool concluir = p == QLatin1String("CONCLUIR");
        // The service account matters only to CONCLUIR: account 25 gives 501 and another gives
        // 470, while AT.ESPECIFICO gives 474 for both.
        if (e.PSE == PSE_ENVIAR_EMBALAGEM.texto())
            return concluir ? (e.CCSP == QLatin1String("25") ? QStringLiteral("501") : QStringLiteral("470"))
                            : QStringLiteral("474");
        if (e.PSE == PSE_RMX_RECUSADO.texto()) {
            if (e.RECUSA == RECUSA_RECEBER) return concluir ? QStringLiteral("915") : QStringLiteral("450");
            // Sending again gives 470 under both action words; a decision that is neither of the
            // two falls through to no status.
            if (e.RECUSA == RECUSA_RENVIAR) return QStringLiteral("470");
        }
        return std::nullopt;
    }
    if (p == QLatin1String("FATFISCAL")) {
        // Tested before the billing type, so anything but the exact text SIM, an empty one
        // included, ends at 719 whatever the other fields hold.
        if (e.FATURAR != QStringLiteral("SIM")) return QStringLiteral("719");
        if (e.SIGLA_TFC == QLatin1String("FOC")) {
            // The order counts here: pre-note 7 or IBM "S" gives 718 even with operation 30.
            // Otherwise customer operation 4 is needed to get past 719, and then operation 30
            // still brings it back to 719.
            if (e.PRNF == QLatin1String("7") || e.IBM == QLatin1String("S")) return QStringLiteral("718");
            if (e.OPFISCAL_CLIENTE != 4) return QStringLiteral("719");
            return e.OFE == QLatin1String("30") ? QStringLiteral("719") : QStringLiteral("718");
        }
        if (e.SIGLA_TFC == QLatin1String("FDC")) return QStringLiteral("718");
        if (e.SIGLA_TFC == QLatin1String("FFC")) return QStringLiteral("705");
        if (e.SIGLA_TFC == QLatin1String("FCL")) return QStringLiteral("716");
        // The fallback for an empty or unlisted type, the same status as FDC.
        return QStringLiteral("718");
    }
    if (p == QLatin1String("FATFISCAL_SEMCOBRANCA")) return QStringLiteral("937");
    return std::nullopt;
}

QString PALAVRA_FATURAMENTO(const QString& PRNF, const QString& StDev)
{
    const bool cobra = umDe(PRNF, {"1", "6", "7", "8"}) || (PRNF == QLatin1String("4") && StDev == QLatin1String("7"));
    return cobra ? QStringLiteral("FATFISCAL") : QStringLiteral("FATFISCAL_SEMCOBRANCA");
}

bool TEM_MAODEOBRA(const QString& OFE, const QString& PRNF, const QString& StDev)
{
    // This test is separate from the billing word: pre-note 4 at return status 1 has labour here,
    // yet PALAVRA_FATURAMENTO answers FATFISCAL_SEMCOBRANCA for it.
    return OFE != QLatin1String("30") && umDe(PRNF, {"7", "4"}) && umDe(StDev, {"7", "1"});
}

MaoDeObra MAODEOBRA_SEM_INSUMOS(const QString& vRECEITA, const QString& QTD_IPRNF)
{
    MaoDeObra m;
    m.receita = valorMoeda(vRECEITA);
    m.total = m.receita - m.insumos;
    // An empty or unreadable count becomes 0 and takes the no-item path, which also keeps the
    // division away from zero. With revenue 200.00 and 3 items the unit value is 66.6667; three of
    // those make 200.0001, so the total is kept on its own and not rebuilt from the unit.
    const long long itens = plataforma::regras::inteiro(QTD_IPRNF).value_or(0);
    // no item to share it: the whole labour is the unit's
    m.unitario = itens > 0 ? m.total.dividido(Decimal(itens), 4, plataforma::Arredondamento::MetadeAcima) : m.total;
    return m;
}

bool ETIQUETAS_NA_CONCLUSAO(const QString& IDtRMX, const QString& CCSP, long long cRSS)
{
    // Every other shipment is answered here, without reading the configuration.
    if (IDtRMX != QLatin1String("2") || CCSP != QLatin1String("25")) return true;
    return core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("confmrd_revkorvante"), QStringLiteral("CTRLESERV_FILIAL"),
                                           cRSS) != QLatin1String("FISCAL");
}

void EXIGIR_UNIDADES_PARA_ENVIO(const QStringList& ordens)
{
    for (const QString& os : ordens) {
        const plataforma::Valor nrOs = plataforma::regras::chaveDeBusca(os);
        // Either check may throw StatusAlterado; the catch replaces it with a message naming this
        // order. The first order that fails ends the loop, so later ones are not examined.
        try {
            core::EXIGIR_STATUS_DO_VIVO(QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS"), nrOs,
                                        QStringLiteral("SRE"), QStringLiteral("S"));
            // FOR UPDATE holds the row until the transaction ends, so its status cannot change
            // between this check and the writes that follow.
            const Recordset rs = services::consultarMeridano(
                QStringLiteral("SELECT SPS FROM FISCAL_LFRELRETORNO WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY ITEM "
                               "LIMIT 1 FOR UPDATE"),
                {nrOs});
            if (!rs.eof() && plataforma::regras::inteiroOuZero(rs["SPS"]) != 505) throw core::StatusAlterado();
            core::CERTIFICAR_LINHA(QStringLiteral("FISCAL_LFRELRETORNO"), {nrOs});
        } catch (const core::StatusAlterado&) {
            // shipped by another workstation: said as such, with its protocol
            throw core::StatusAlterado(RECUSA_UNIDADES_ENVIADAS({os}));
        }
    }
}

void EXIGIR_PROTOCOLO_RECUSADO(long long RMX)
{
    core::EXIGIR_STATUS(QStringLiteral("DEREC_RMX"), QStringLiteral("RMX"), RMX, QStringLiteral("SPS"), SPS_RMX_RECUSADO_EMBALAGEM.valor());
}

QStringList UNIDADES_REVALORADAS(const std::vector<FaturamentoUnidade>& preparo, bool travar)
{
    QStringList ordens;
    for (const FaturamentoUnidade& u : preparo) ordens << u.NR_OS;
    const std::vector<FaturamentoUnidade> agora = FATURAMENTO_DAS_UNIDADES(ordens, travar);
    QStringList mudaram;
    // Compared by position: this relies on FATURAMENTO_DAS_UNIDADES returning one entry per order,
    // in the order asked.
    for (std::size_t i = 0; i < preparo.size(); ++i)
        if (agora[i].valores != preparo[i].valores) mudaram << preparo[i].NR_OS;
    return mudaram;
}

void EXIGIR_VALORES_DO_PREPARO(const std::vector<FaturamentoUnidade>& preparo)
{
    // All changed orders are gathered before the throw, so the exception carries the full list.
    if (const QStringList mudaram = UNIDADES_REVALORADAS(preparo, true); !mudaram.isEmpty())
        throw PrenotaDesatualizada(mudaram);
}

void CANCELAR_ITENS_PREPARADOS(const QString& IDRMX)
{
    // The rows are marked and stay in the table; running it twice leaves the same result.
    services::executarMeridano(QStringLiteral("UPDATE zxtemp_rmx SET SIT_REG = 'X' WHERE idRMX = ?"),
                               {plataforma::regras::chaveDeBusca(IDRMX)});
}

QString AJUDA_CONCLUSAO_RMX(bool tipoEntregaEscolhido)
{
    const QString concluir = QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU TECLE CANCELAR PARA CANCELAR ");
    if (tipoEntregaEscolhido) return concluir;
    return QStringLiteral("ESCOLHA O TIPO ENTREGA NA ABA Transporte ,O BOTÃO CONCLUIR APARECE APOS A ESCOLHA - ") +
           concluir;
}

QString MSG_RMX_CONCLUIDO(const QString& RMX, const QString& NR_FISCAL)
{
    return QStringLiteral("PROTOCOLO RMX NR >>>> ") + RMX +
           QStringLiteral(" CONCLUIDO COM SUCESSO - PRENOTA FISCAL NR ") + NR_FISCAL;
}

QString MSG_NOTA_CHEIA_RESTANTE(const QString& NR_NFE, const LinhasRmx& restantes)
{
    // An empty text lets the caller append the result unconditionally; otherwise it starts with
    // its own " - " separator.
    if (restantes.empty()) return {};
    QStringList nomes;
    for (const LinhaRmx& l : restantes)
        nomes << QStringLiteral("%1 (CTRL INTERNO >> %2 - CONTA DE SERVIÇO >> %3 - STATUS DE DEVOLUÇÃO >> %4 - SIT ITEM "
                                ">> %5)")
                     .arg(l.celula(coluna_unidade::NR_OS), l.celula(coluna_unidade::CTRLI),
                          l.celula(coluna_unidade::CCSP), l.celula(coluna_unidade::StDev),
                          l.celula(coluna_unidade::SIT_ITEM));
    // Both values go in through one arg call, so a percent sign inside the joined unit texts is
    // not taken for a placeholder.
    return QStringLiteral(" - A NOTA FISCAL DE ENTRADA NR >> %1 (F=NOTA CHEIA) AINDA TEM A(S) ORDEM(NS) DE SERVIÇO NR "
                          ">> %2 LIBERADA(S) PARA EXPEDIÇÃO, QUE NÃO PODIA(M) SEGUIR NESTE PROTOCOLO: ENVIE-A(S) EM "
                          "SEU PROPRIO PROTOCOLO RMX, COM O SIT ITEM DE CADA UMA NA PESQUISA")
        .arg(NR_NFE, nomes.join(QStringLiteral(", ")));
}

QString MSG_RMX_RECEBIDO(const QString& RMX, const QString& NR_FISCAL, const QString& NR_FAT)
{
    QString t = QStringLiteral("PROTOCOLO RMX NR >>>> ") + RMX + QStringLiteral(" RECEBIDO - STATUS ") +
                receiving::STATUS_COM_TEXTO(SPS_RMX_RECUSADO_RECEBIDO.valor());
    // The billing number is looked at only when there is a pre-invoice number; without one,
    // neither cancellation is mentioned.
    if (!NR_FISCAL.isEmpty())
        t += NR_FAT.isEmpty() ? QStringLiteral(" - PRENOTA FISCAL NR ") + NR_FISCAL + QStringLiteral(" CANCELADA")
                              : QStringLiteral(" - PRENOTA FISCAL NR ") + NR_FISCAL +
                                    QStringLiteral(" E SEU FATURAMENTO NR ") + NR_FAT + QStringLiteral(" CANCELADOS");
    return t + QStringLiteral(" - UNIDADES DE VOLTA AO STATUS ") +
           receiving::STATUS_COM_TEXTO(SPS_LIBERADO_EXPEDICAO.valor()) + QStringLiteral(" PARA UM NOVO ENVIO");
}

}  // namespace billing
