#include "status_rme.h"
#include "codigos.h"
#include "material_rme.h"

#include "services/interno.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"

#include <map>

namespace receiving {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the transfer's rule", nullptr, {"transfer protocol", "service order", "external repair"});

namespace {

using Status = std::optional<long long>;
const Status MANTER = std::nullopt;

// A code looked up in a table of texts; nothing for a code the table does not hold.
Status em(const std::map<QString, long long>& tabela, const QString& codigo)
{
    const auto i = tabela.find(codigo);
    return i == tabela.end() ? MANTER : Status(i->second);
}

// A refused transfer goes back to the department of its protocol type's origin, at the status
// that department's receipt of a refused transfer lists: production control (2, CP07), the stock
// (3, EQ04), quality control (4, CQ09), the expedition (5, EX04), the laboratory (6, LB06), the
// tooling shop (7, FE06) and packing (8, EB04). No department refuses back to itself, and an
// origin that is no department of this program (1, 9) has no way back: the refusal is refused.
const std::map<QString, long long> ORIGENS_DEVOLVIDAS{{"2", 349}, {"3", 120}, {"4", 438}, {"5", 648},
                                                     {"6", 288}, {"7", 291}, {"8", 498}};
Status devolvida(const QString& origem, const QString& propria)
{
    return origem == propria ? MANTER : em(ORIGENS_DEVOLVIDAS, origem);
}
const QString ORIGEM_CTRLP = QStringLiteral("2");
const QString ORIGEM_LABORATORIO = QStringLiteral("6");

// A department's receipt of a transfer refused back to it closes the transfer.
const Status RECEBIDA_DE_VOLTA = 999;

// A. Production control.
Status producao(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    const bool concluir = e.PROCESSO == QLatin1String("CONCLUIR");
    if (pse == QLatin1String("206")) {
        if (concluir) {
            if (e.SIT_LDP == QLatin1String("1")) return 999;
            return devolvida(e.oPSS, ORIGEM_CTRLP);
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
        if (e.oPSS == ORIGEM_CTRLP) return 301;
        return devolvida(e.oPSS, ORIGEM_CTRLP);
    }
    return em({{"207", 451}, {"208", 144}, {"209", 289}, {"210", 439}, {"211", 290}}, pse);
}

// B. Packaging: the action word is not read. What packing forwards goes to the receipt of its
// destination: the units to be billed (type 1) to the expedition, the rest to the stock. Packing
// packs every unit to be billed it receives in its position, repaired or going back without repair
// (an item "SEM REPARO", "S/CONSERTO", "S/C REPARO" or "DIVERGENTE"): each leaves with the pre-note
// of its item, and no other step would take it from the receipt.
Status embalagem(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    const auto tipo = plataforma::regras::inteiro(e.IDtRME);
    if (pse == QLatin1String("213")) {
        if (tipo == 1) return e.SIT_RPP == QLatin1String("1") ? Status(454) : MANTER;
        return tipo == 6 ? Status(459) : MANTER;
    }
    if (pse == QLatin1String("214")) return tipo == 1 ? 500 : 144;
    if (pse == QLatin1String("215")) return e.IDtRME == QLatin1String("3") ? 497 : 499;
    if (pse == QLatin1String("216")) return RECEBIDA_DE_VOLTA;
    return MANTER;
}

// C. Stock. Its receipt takes into the stock the stock products packing forwards (type 6) and
// what production control sends it (type 11).
Status estoque(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("221") && e.SIT_LDP == QLatin1String("1") &&
        (e.IDtRME == QLatin1String("6") || e.IDtRME == QLatin1String("11")))
        return 104;
    if (e.PSE == QLatin1String("224") && e.PROCESSO == QLatin1String("CONCLUIR")) return RECEBIDA_DE_VOLTA;
    return MANTER;
}

// D. Quality control. Its receipt of a refused transfer closes it and puts the units back where
// its sends list them.
Status qualidade(const EstadoStatusRme& e)
{
    if (e.PROCESSO == QLatin1String("ENCERRAR")) return 999;
    static const std::map<QString, long long> CONCLUIR{{"5950", 451}, {"5951", 350}, {"5952", 451}, {"5953", 451},
                                                       {"5954", 144}, {"5955", 289}, {"5956", 289}};
    const bool recebeDeVolta = e.PSE == PSE_CTRLQ_RECEBER_RECUSADO.texto();
    if (e.PROCESSO == QLatin1String("CONCLUIR")) return recebeDeVolta ? RECEBIDA_DE_VOLTA : em(CONCLUIR, e.PSE);
    if (e.PROCESSO == QLatin1String("AT.ESTOQUE") || e.PROCESSO == QLatin1String("AT.ESPECIFICO")) {
        if (recebeDeVolta)
            return STATUS_MATERIAL_RME(PRC_RME_CTRLQ.texto(), PSE_CTRLQ_ENVIAR_LABORATORIO.texto(), e.IDtRME);
        return e.PSE == QLatin1String("5953") ? MANTER : em(CONCLUIR, e.PSE);
    }
    return MANTER;
}

// E. Laboratory.
Status laboratorio(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("225")) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) {
            if (e.SIT_LDP == QLatin1String("1")) return 999;
            return devolvida(e.oPSS, ORIGEM_LABORATORIO);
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

// F. The other contexts (reversal, maintenance, reprint): the reversal puts the units back where
// the send of their type listed them.
Status outroContexto(const EstadoStatusRme& e)
{
    return em({{"5", 330}, {"8", 301}, {"11", 361}, {"27", 431}}, e.IDtRME);
}

// G. Expedition: its receipt closes what packing forwarded to it and hands the units to the
// shipment billing.
Status expedicao(const EstadoStatusRme& e)
{
    if (e.PSE == PSE_EXPEDICAO_RECEBER.texto()) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) return e.SIT_LDP == QLatin1String("1") ? Status(999) : MANTER;
        return 450;
    }
    if (e.PSE == PSE_EXPEDICAO_RECEBER_RECUSADO.texto() && e.PROCESSO == QLatin1String("CONCLUIR"))
        return RECEBIDA_DE_VOLTA;
    return MANTER;
}

// H. Tooling shop: its receipt closes what production control sent it and hands the units back to
// production control, as the tool room's release of a receipt protocol does.
Status ferramentaria(const EstadoStatusRme& e)
{
    if (e.PSE == PSE_FERRAMENTARIA_RECEBER.texto()) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) return e.SIT_LDP == QLatin1String("1") ? Status(999) : MANTER;
        return 301;
    }
    if (e.PSE == PSE_FERRAMENTARIA_RECEBER_RECUSADO.texto() && e.PROCESSO == QLatin1String("CONCLUIR"))
        return RECEBIDA_DE_VOLTA;
    return MANTER;
}

using Modo = Status (*)(const EstadoStatusRme&);
const std::map<QString, Modo>& modos()
{
    static const std::map<QString, Modo> MODOS{
        {"97601", producao},  {"97602", embalagem},   {"97603", expedicao},     {"97604", estoque},
        {"97605", qualidade}, {"97606", laboratorio}, {"97607", ferramentaria}, {"97699", outroContexto}};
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

bool PASSO_COM_STATUS_RME(const QString& PRC, const QString& PSE)
{
    // the tooling shop takes a refused transfer back with the remittance it came with
    if (PRC == PRC_RME_FERRAMENTARIA.texto() &&
        (PSE == PSE_EXPEDICAO_RECEBER.texto() || PSE == PSE_EXPEDICAO_ENVIAR_CTRLP.texto()))
        return false;
    return MODO_COM_STATUS_RME(PRC);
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
    if (!PASSO_COM_STATUS_RME(e.PRC, e.PSE)) return r;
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
    for (const auto& [origem, status] : ORIGENS_DEVOLVIDAS) origens << origem;
    return origens;
}

}  // namespace receiving
