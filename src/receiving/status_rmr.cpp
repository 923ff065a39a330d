#include "status_rmr.h"

#include "comum.h"

#include "platform/texto.h"

#include <map>

namespace receiving {

namespace {

using Status = std::optional<long long>;
const Status MANTER = std::nullopt;

using plataforma::texto::umDe;

// A caption read as a number, as the screen compares "as a number": its leading number.
bool comoNumero(const QString& valor, long long n)
{
    return plataforma::texto::numeroInicial(valor) == plataforma::Decimal(n);
}

// The status of the repaired unit by the repair position of its external-repair record.
Status porPosicaoReparo(long long srep)
{
    switch (srep) {
        case 1:
        case 3:
        case 4:
        case 6:
        case 8:
            return 209;
        case 2:
        case 7:
            return 251;
        case 5:
            return 252;
        case 9:
            return 253;
        case 10:
            return 254;
        default:
            return MANTER;
    }
}

// Procedure 97501: the sendings of the receiving department.
Status envios(const EstadoStatusRmr& e)
{
    const QString& tipo = e.IDtRMR;
    if (e.PROCESSO == QLatin1String("AT.ESPECIFICO")) {
        if (tipo == QLatin1String("1")) {
            if (e.dPSS == QLatin1String("5")) return 300;
            if (e.dPSS == QLatin1String("10")) return 200;
            return MANTER;
        }
        if (tipo == QLatin1String("2")) return 421;
        if (comoNumero(tipo, 3)) return MANTER;
        if (umDe(tipo, {"4", "5", "6", "8", "11", "12", "13", "14", "15"})) return 110;
        if (umDe(tipo, {"7", "9", "10"})) return 200;
        return MANTER;
    }
    if (e.PROCESSO == QLatin1String("LIBERAR RECUSA")) {
        if (e.SIT_RNCP == QLatin1String("1")) {
            if (tipo == QLatin1String("5")) return 354;
            if (tipo == QLatin1String("2")) return 351;
            return 300;
        }
        if (e.SIT_RNCP == QLatin1String("2")) {
            if (tipo == QLatin1String("1")) return 49;
            if (tipo == QLatin1String("2")) return 421;
            return 110;
        }
        return MANTER;
    }
    if (e.PROCESSO == QLatin1String("RECEBER PROTRECUSADO")) return 999;
    if (comoNumero(e.PSE, 176)) {
        if (e.dPSS == QLatin1String("2")) return 300;
        if (e.dPSS == QLatin1String("11")) return 353;
        return 200;
    }
    static const std::map<QString, long long> PORTA{{"177", 110}, {"178", 421}, {"179", 300}, {"180", 299}};
    const auto p = PORTA.find(e.PSE);
    return p == PORTA.end() ? MANTER : Status(p->second);
}

// Procedure 97503: release into stock.
Status estoque(const EstadoStatusRmr& e)
{
    if (e.PROCESSO == QLatin1String("LIBERAR") && e.PSE == QLatin1String("190")) return 999;
    return 104;
}

// Procedure 97504: release by quality control.
Status qualidade(const EstadoStatusRmr& e)
{
    if (e.PROCESSO == QLatin1String("LIBERAR")) return 999;
    if (e.PROCESSO == QLatin1String("AT.ESPECIFICO")) {
        if (e.PSE != QLatin1String("189")) return MANTER;
        return e.IDtRMR == QLatin1String("2") ? 430 : 440;
    }
    return 30;
}

// Every other procedure: the releases of the destinations, details and maintenance.
Status liberacoes(const EstadoStatusRmr& e)
{
    const QString& tipo = e.IDtRMR;
    if (e.PROCESSO == QLatin1String("LIBERAR")) return e.SIT_LDP == QLatin1String("1") ? Status(999) : Status(30);
    if (e.PROCESSO == QLatin1String("RECUSAR")) return 30;
    // the reversal of a laboratory release puts the sending back where the release found it
    if (e.PROCESSO == QLatin1String("CONCLUIR")) return e.PSE == QLatin1String("9407") ? Status(200) : MANTER;
    if (e.PROCESSO != QLatin1String("AT.ESPECIFICO")) return MANTER;
    if (e.SIT_LDP == QLatin1String("1")) {
        if (e.PSE == QLatin1String("185")) return 301;
        if (e.PSE == QLatin1String("186")) {
            if (tipo == QLatin1String("1")) return e.CCSP == QLatin1String("13") ? 203 : 201;
            if (tipo == QLatin1String("3")) return porPosicaoReparo(e.SREP_CTRLEPF);
            return MANTER;
        }
        if (tipo == QLatin1String("3")) return porPosicaoReparo(e.SREP_CTRLEPF);
        return 301;
    }
    if (e.SIT_LDP == QLatin1String("2")) {
        static const std::map<QString, long long> NAO_CONFORME{
            {"1", 49}, {"2", 48},  {"3", 46},  {"4", 41},  {"5", 37},  {"6", 48},  {"7", 36}, {"8", 38},
            {"9", 40}, {"10", 48}, {"11", 48}, {"12", 48}, {"13", 48}, {"14", 37}, {"15", 37}};
        const auto s = NAO_CONFORME.find(tipo);
        return s == NAO_CONFORME.end() ? MANTER : Status(s->second);
    }
    return MANTER;
}

}  // namespace

StatusPorPosicao STATUS_POR_POSICAO_REPARO(long long NR_OS, std::optional<long long> sREP)
{
    // the position is corrected on the external-repair maintenance, which takes a record at any
    // status (the returned unit's record stands at the laboratory's 200)
    static const QString CORRIGIR = QStringLiteral(
        " - NADA FOI GRAVADO: INFORME A POSIÇÃO DO FORNECEDOR EM SERVIÇO › CTRLEPF › MANUTENÇÃO › M03-ALTERAR "
        "POSIÇÃO FORNECEDOR E LIBERE O ENVIO DE NOVO");
    const QString os = QString::number(NR_OS);
    if (!sREP || *sREP == 0)
        return {std::nullopt, QStringLiteral("A OS ") + os +
                                  QStringLiteral(" VOLTOU DO FORNECEDOR SEM A POSIÇÃO DE REPARO NO SEU CTRLEPF") + CORRIGIR};
    if (const Status s = porPosicaoReparo(*sREP)) return {s, {}};
    return {std::nullopt, QStringLiteral("A POSIÇÃO DE REPARO ") + QString::number(*sREP) +
                              QStringLiteral(" DO CTRLEPF DA OS ") + os +
                              QStringLiteral(" NÃO LEVA A UNIDADE A NENHUM STATUS NA LIBERAÇÃO") + CORRIGIR};
}

std::optional<long long> PROXIMO_STATUS_RMR(const EstadoStatusRmr& estado)
{
    if (estado.PRC == QLatin1String("97501")) return envios(estado);
    if (estado.PRC == QLatin1String("97503")) return estoque(estado);
    if (estado.PRC == QLatin1String("97504")) return qualidade(estado);
    return liberacoes(estado);
}

}  // namespace receiving
