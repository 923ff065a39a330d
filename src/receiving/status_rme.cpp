#include "status_rme.h"
#include "codigos.h"
#include "material_rme.h"

#include "services/interno.h"
#include "platform/regras.h"
#include "platform/sonda.h"

#include <map>

namespace receiving {

namespace {

using Status = std::optional<long long>;
const Status MANTER = std::nullopt;

// A code looked up in a table of texts; nothing for a code the table does not hold.
Status em(const std::map<QString, long long>& tabela, const QString& codigo)
{
    const auto i = tabela.find(codigo);
    return i == tabela.end() ? MANTER : Status(i->second);
}

// The origin of the protocol type, for a completion or a taken-back refusal.
const std::map<QString, long long> ORIGEM_CTRLP{{"1", 56},  {"3", 120}, {"4", 438}, {"5", 648},
                                                {"6", 288}, {"7", 291}, {"8", 498}, {"9", 372}};
const std::map<QString, long long> ORIGEM_LABORATORIO{{"1", 56},  {"2", 349}, {"3", 120}, {"4", 438},
                                                      {"5", 648}, {"7", 291}, {"8", 498}, {"9", 372}};

// A. Production control.
Status producao(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    const bool concluir = e.PROCESSO == QLatin1String("CONCLUIR");
    if (pse == QLatin1String("206")) {
        if (concluir) {
            if (e.SIT_LDP == QLatin1String("1")) return 999;
            return em(ORIGEM_CTRLP, e.oPSS);
        }
        const QString& tipo = e.IDtRME;
        if (tipo == QLatin1String("10")) {
            if (!plataforma::sonda::igual("RSTR_RI", e.RSTR_RI, QStringLiteral("S"))) return 308;
            return plataforma::sonda::igual("GAR", e.GAR, QStringLiteral("S")) ? 450 : 310;
        }
        return em({{"9", 301}, {"17", 339}, {"25", 380}, {"26", 450}, {"28", 301}}, tipo);
    }
    if (pse == QLatin1String("212")) {
        if (e.PROCESSO == QLatin1String("AT.ESPECIFICO")) return e.IDtRME == QLatin1String("5") ? 330 : 301;
        if (e.SIT_LNCP == QLatin1String("1")) return e.dPSS == QLatin1String("10") ? Status(289) : MANTER;
        if (e.oPSS == QLatin1String("2")) return 301;
        return em(ORIGEM_CTRLP, e.oPSS);
    }
    return em({{"207", 451}, {"208", 144}, {"209", 289}, {"210", 439}, {"211", 290}}, pse);
}

// B. Packaging: the action word is not read.
Status embalagem(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    if (pse == QLatin1String("213")) {
        const auto tipo = plataforma::regras::inteiro(e.IDtRME);
        if (tipo == 1)
            return e.SIT_RPP == QLatin1String("1") && e.SIT_ITEM == QLatin1String("OK") ? Status(454) : MANTER;
        return tipo == 6 ? Status(459) : MANTER;
    }
    if (pse == QLatin1String("214")) return 144;
    if (pse == QLatin1String("215")) return e.IDtRME == QLatin1String("3") ? 497 : 499;
    return MANTER;
}

// C. Stock.
Status estoque(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("221") && e.SIT_LDP == QLatin1String("1") && e.IDtRME == QLatin1String("6")) return 104;
    return MANTER;
}

// D. Quality control.
Status qualidade(const EstadoStatusRme& e)
{
    if (e.PROCESSO == QLatin1String("ENCERRAR")) return 999;
    static const std::map<QString, long long> CONCLUIR{{"5950", 451}, {"5951", 350}, {"5952", 451}, {"5953", 451},
                                                       {"5954", 144}, {"5955", 289}, {"5956", 289}, {"5959", 367}};
    if (e.PROCESSO == QLatin1String("CONCLUIR")) return em(CONCLUIR, e.PSE);
    if (e.PROCESSO == QLatin1String("AT.ESTOQUE") || e.PROCESSO == QLatin1String("AT.ESPECIFICO"))
        return e.PSE == QLatin1String("5953") ? MANTER : em(CONCLUIR, e.PSE);
    return MANTER;
}

// E. Laboratory.
Status laboratorio(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("225")) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) {
            if (e.SIT_LDP == QLatin1String("1")) return 999;
            return em(ORIGEM_LABORATORIO, e.oPSS);
        }
        return em({{"2", 207}, {"3", 208}, {"4", 206}, {"5", 201}, {"8", 201}, {"14", 207}, {"27", 201}}, e.IDtRME);
    }
    if (e.PSE == PSE_LABORATORIO_RECEBER_RECUSADO.texto()) {
        // the laboratory takes back a transfer production control refused: the transfer is closed
        // and its units wait again where the laboratory's send of their type lists them (a type the
        // laboratory does not send has no way back here)
        const Status volta =
            STATUS_MATERIAL_RME(PRC_RME_LABORATORIO.texto(), PSE_LABORATORIO_ENVIAR_CTRLP.texto(), e.IDtRME);
        if (!volta) return MANTER;
        return e.PROCESSO == QLatin1String("CONCLUIR") ? Status(999) : volta;
    }
    return em({{"226", 350}, {"227", 439}, {"228", 144}, {"229", 290}}, e.PSE);
}

// F. The other contexts (reversal, maintenance, reprint).
Status outroContexto(const EstadoStatusRme& e)
{
    return em({{"5", 330}, {"8", 301}, {"11", 362}, {"27", 431}}, e.IDtRME);
}

using Modo = Status (*)(const EstadoStatusRme&);
const std::map<QString, Modo>& modos()
{
    static const std::map<QString, Modo> MODOS{{"97601", producao},  {"97602", embalagem},
                                               {"97604", estoque},   {"97605", qualidade},
                                               {"97606", laboratorio}, {"97699", outroContexto}};
    return MODOS;
}

}  // namespace

std::optional<long long> PROXIMO_STATUS_RME(const EstadoStatusRme& e)
{
    const auto modo = modos().find(e.PRC);
    return modo == modos().end() ? MANTER : modo->second(e);
}

bool MODO_COM_STATUS_RME(const QString& PRC)
{
    return modos().count(PRC) > 0;
}

StatusPassoRme STATUS_DO_PASSO_RME(PassoRme passo, EstadoStatusRme e)
{
    StatusPassoRme r;
    if (passo == PassoRme::ESTORNAR) {
        e.PROCESSO = QStringLiteral("ESTORNAR");
        r.transferencia = 900;
        r.unidades = PROXIMO_STATUS_RME(e);
        return r;
    }
    e.PROCESSO = QStringLiteral("CONCLUIR");
    r.transferencia = PROXIMO_STATUS_RME(e);
    e.PROCESSO = QStringLiteral("AT.ESPECIFICO");
    r.unidades = PROXIMO_STATUS_RME(e);
    if (!r.unidades) r.unidades = r.transferencia;
    if (!MODO_COM_STATUS_RME(e.PRC)) return r;
    const QString tipo = e.IDtRME.isEmpty() ? QStringLiteral("?") : e.IDtRME;
    const QString estorno = QStringLiteral(
        "NADA FOI GRAVADO - PARA DEVOLVER O RME À SUA ORIGEM ESTORNE-O (RME › ESTORNAR › ES01-ESTORNAR RME)");
    if (!r.transferencia)
        r.recusa = QStringLiteral("O PROCESSO ") + e.PSE +
                   QStringLiteral(" NÃO TEM PRÓXIMO STATUS PARA UM RME DO TIPO ") + tipo +
                   QStringLiteral(" NESTA POSIÇÃO: ") + estorno;
    else if (passo == PassoRme::RECUSAR && *r.transferencia == 999)
        // a refusal never closes a transfer, nor refuses a refused transfer taken back
        r.recusa = e.PRC == PRC_RME_LABORATORIO.texto() && e.PSE == PSE_LABORATORIO_RECEBER_RECUSADO.texto()
                       ? QStringLiteral(
                             "O PROCESSO 230 RECEBE DE VOLTA NO LABORATORIO O RME QUE O CTRLE DE PRODUÇÃO "
                             "RECUSOU: ELE NÃO É RECUSADO DE NOVO, ESCOLHA A POSIÇÃO DO RECEBIMENTO DA RECUSA "
                             "E TECLE LIBERAR - NADA FOI GRAVADO")
                       : QStringLiteral("O PROCESSO ") + e.PSE +
                             QStringLiteral(
                                 " NESTA POSIÇÃO RECEBE O RME, NÃO O RECUSA: TECLE LIBERAR PARA RECEBÊ-LO OU "
                                 "ESCOLHA A POSIÇÃO NÃO CONFORME PARA RECUSÁ-LO - NADA FOI GRAVADO");
    else if (plataforma::regras::inteiro(e.SPS) == r.transferencia)
        r.recusa = QStringLiteral("O PROCESSO ") + e.PSE + QStringLiteral(" DEIXARIA O RME NO STATUS EM QUE ESTÁ (") +
                   QString::number(*r.transferencia) + QStringLiteral("): ") + estorno;
    return r;
}

QStringList ORIGENS_DA_REGRA_RME()
{
    QStringList origens;
    for (const auto* tabela : {&ORIGEM_CTRLP, &ORIGEM_LABORATORIO})
        for (const auto& [origem, status] : *tabela)
            if (!origens.contains(origem)) origens << origem;
    return origens;
}

}  // namespace receiving
