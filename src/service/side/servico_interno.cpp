/*
 * Holds the rules behind the statistics chooser: which statistics a process offers, which month
 * applies and which filters are still needed. CONVERTE_MES passes its result on through the G_
 * month globals and completes the caller's two fields; the other functions only compare their
 * arguments and answer.
 */
#include "servico_interno.h"

#include "services/conversoes.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace service {

QStringList ESTATISTICAS_DO_PROCESSO(const QString& PROCESSO)
{
    if (PROCESSO == PROCESSO_PONTUALIDADE) return {ESTATISTICA_PONTUALIDADE};
    if (PROCESSO == QLatin1String("ESF-FINANCEIRA"))
        return {"FATURAMENTO MES ATUAL", "FATURAMENTO MES",     "FATURAMENTO MENSAL",
                "FATURAMENTO VENDEDOR",  "FATURAMENTO TECNICO", "FATURAMENTO DEPTO",
                "FATURAMENTO RH",        "FATURAMENTO CLIENTE", "DESPESAS MENSAL"};
    return {};
}

void CONVERTE_MES(QString& ANO, QString& MES)
{
    const QString hoje = plataforma::regras::hojeTexto();
    const QStringList meses = services::NOMES_MESES();
    if (!ANO.isEmpty()) {
        G_ANO = ANO;
    } else {
        // Today's text has the year at position 6 and the month at 3: 05/03/2024 gives 2024 and
        // 03.
        G_ANO = hoje.mid(6, 4);
        ANO = G_ANO;
    }
    if (MES.isEmpty()) {
        G_MES = hoje.mid(3, 2);
        bool ok = false;
        const int n = G_MES.toInt(&ok);
        // The range check keeps n - 1 inside the twelve names; if it fails, G_MES_EXTENSO keeps
        // its earlier name, which MES then receives.
        if (ok && G_MES.size() == 2 && n >= 1 && n <= 12) G_MES_EXTENSO = meses[n - 1];
        MES = G_MES_EXTENSO;
    } else if (const int i = static_cast<int>(meses.indexOf(MES)); i >= 0) {
        // Padded to two digits, so the third name, at index 2, gives 03.
        G_MES = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        G_MES_EXTENSO = MES;
    }
    // Month 03 and year 2024 join as 032024. An unknown month text still gets here, with the
    // earlier G_MES.
    G_MES_ANO = G_MES + G_ANO;
}

RecusaServicoInterno VERIFICAR_FILTROS_ESTATISTICA(const QString& PROCESSO, const QString& ESTATISTICA,
                                                   const QString& RAZAO_SOCIAL, const QString& PARTNUMBER,
                                                   const QString& CLIENTE)
{
    if (PROCESSO != PROCESSO_PONTUALIDADE || ESTATISTICA != ESTATISTICA_PONTUALIDADE)
        return RecusaServicoInterno::Nenhuma;
    if (RAZAO_SOCIAL == QLatin1String("TODOS OS CLIENTES")) {
        // For all customers CLIENTE is not looked at, and for a named customer PARTNUMBER is not.
        if (PARTNUMBER.isEmpty()) return RecusaServicoInterno::PartNumber;
    } else if (CLIENTE.isEmpty()) {
        return RecusaServicoInterno::Cliente;
    }
    return RecusaServicoInterno::Nenhuma;
}

}  // namespace service
