#include "status_rme.h"
#include "codigos.h"
#include "listas_rme.h"
#include "material_rme.h"

#include "services/consultas_gerais.h"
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

const QString OS = QStringLiteral("OS");
const QString IDPROD = QStringLiteral("IDPROD");

// The departments a transfer's protocol type may come from (its origin, oPSS), each with the
// status a transfer refused back to it waits at, the mode of its screen and its receipt of a
// refused transfer: production control (2, CP07), the stock (3, EQ04), quality control (4, CQ09),
// the expedition (5, EX04), the laboratory (6, LB06), the tooling shop (7, FE06) and packing (8,
// EB04). An origin that is no department of this program (1, 9) has none.
struct Departamento {
    const char* origem;
    long long recusado;
    const char* modo;
    const char* nome;
    plataforma::Processo recebeRecusado;
};
const Departamento DEPARTAMENTOS[] = {
    {"2", 349, "97601", "O CTRLE DE PRODUÇÃO", PSE_CTRLP_RECEBER_RECUSADO},
    {"3", 120, "97604", "O ESTOQUE", PSE_ESTOQUE_RECEBER_RECUSADO},
    {"4", 438, "97605", "O CTRLE DE QUALIDADE", PSE_CTRLQ_RECEBER_RECUSADO},
    {"5", 648, "97603", "A EXPEDIÇÃO", PSE_EXPEDICAO_RECEBER_RECUSADO},
    {"6", 288, "97606", "O LABORATORIO", PSE_LABORATORIO_RECEBER_RECUSADO},
    {"7", 291, "97607", "A FERRAMENTARIA", PSE_FERRAMENTARIA_RECEBER_RECUSADO},
    {"8", 498, "97602", "A EMBALAGEM", PSE_EMBALAGEM_RECEBER_RECUSADO}};

const Departamento* daOrigem(const QString& origem)
{
    for (const Departamento& d : DEPARTAMENTOS)
        if (origem == QLatin1String(d.origem)) return &d;
    return nullptr;
}
const Departamento* doModo(const QString& modo)
{
    for (const Departamento& d : DEPARTAMENTOS)
        if (modo == QLatin1String(d.modo)) return &d;
    return nullptr;
}

// What a department that has no send in this program takes back of a refused transfer: what its
// own receipt takes, where its receipt puts it. The stock takes its stock items into the stock
// (its receipt's 104, where the family's stock program keeps them), the expedition hands its units
// to the shipment billing (its receipt's 450) and the tooling shop hands its units back to
// production control (its receipt's 301). Packing sends nothing and takes nothing back.
Status tomadaPeloRecebimento(const QString& modo, const QString& ctrl)
{
    if (modo == PRC_RME_ESTOQUE.texto()) return ctrl == IDPROD ? Status(104) : MANTER;
    if (modo == PRC_RME_EXPEDICAO.texto()) return ctrl == OS ? Status(450) : MANTER;
    if (modo == PRC_RME_FERRAMENTARIA.texto()) return ctrl == OS ? Status(301) : MANTER;
    return MANTER;
}

QString tipoDe(const EstadoStatusRme& e)
{
    return e.IDtRME.isEmpty() ? QStringLiteral("?") : e.IDtRME;
}

QString nomeDoCtrl(const QString& ctrl)
{
    return ctrl == IDPROD ? QStringLiteral("OS PRODUTOS DO ESTOQUE (IDPROD)") : QStringLiteral("AS ORDENS DE SERVIÇO");
}

// Where the items of the transfer go back to the department of mode `modo`: the status of each
// kind of item it carries, or why it has none.
struct Volta {
    Status unidades, estoque, inspecao;
    QString falta;
};

// The status at which the sends of mode `modo` take an item of kind `ctrl` of the transfer's type
// again: the list of a send that sends the type. A list of another send of the department is
// another road (quality control's list of units, 431, is its send of warranty repairs to the
// laboratory, not the billing road of a type-1 transfer): the item has no list there.
Status listaDoModo(const EstadoStatusRme& e, const QString& modo, const QString& ctrl)
{
    for (const EnvioRme& s : e.ENVIOS)
        if (s.PRC == modo && s.tipo)
            if (const Status st = STATUS_DA_LISTA_RME(s.PRC, s.PSE, e.IDtRME, ctrl)) return st;
    return MANTER;
}

bool temEnvios(const EstadoStatusRme& e, const QString& modo)
{
    for (const EnvioRme& s : e.ENVIOS)
        if (s.PRC == modo) return true;
    return false;
}

// The way back of the transfer's items to the department of mode `modo`, into its sends' lists;
// `recebe`: the department takes back a refused transfer, which a department without a send of
// its own takes as its receipt does.
Volta volta(const EstadoStatusRme& e, const QString& modo, bool recebe)
{
    Volta v;
    const Departamento* d = doModo(modo);
    const QString nome = d ? QString::fromUtf8(d->nome) : QStringLiteral("O DEPARTAMENTO ") + modo;
    const bool envia = temEnvios(e, modo);
    if (!envia && !recebe) {
        v.falta = nome + QStringLiteral(" NÃO ENVIA RME NESTE PROGRAMA: NÃO HÁ LISTA ONDE O RME DO TIPO ") +
                  tipoDe(e) + QStringLiteral(" VOLTE");
        return v;
    }
    // a department takes back only the types the type table lets it send
    if (!e.MODOS_DO_TIPO.contains(modo)) {
        v.falta = nome + QStringLiteral(" NÃO ENVIA RME DO TIPO ") + tipoDe(e);
        return v;
    }
    for (const QString& ctrl : e.CTRLS) {
        const Status s = envia ? listaDoModo(e, modo, ctrl) : tomadaPeloRecebimento(modo, ctrl);
        if (!s) {
            v.falta = nome + QStringLiteral(" NÃO TEM ONDE RECEBER DE VOLTA ") + nomeDoCtrl(ctrl) +
                      QStringLiteral(" DO RME DO TIPO ") + tipoDe(e);
            return v;
        }
        if (ctrl == OS) {
            v.unidades = s;
        } else if (ctrl == IDPROD) {
            v.estoque = s;
            // an item back in quality control's list of what it inspected waits there again
            if (envia) v.inspecao = s;
        }
    }
    return v;
}

// The department whose send wrote the transfer: that of its protocol type's origin; without a
// protocol type, that of the sends of its type that set none.
const Departamento* doEnvio(const EstadoStatusRme& e)
{
    if (!e.oPSS.isEmpty()) return daOrigem(e.oPSS);
    for (const EnvioRme& s : e.ENVIOS) {
        if (!s.tipo) continue;
        const auto preset = PRESET_ENVIO_RME(s.PRC, s.PSE);
        if (!preset || preset->IDtPSS == 0) return doModo(s.PRC);
    }
    return nullptr;
}

// What the user does with a transfer the reversal does not take back: receive it at the step that
// lists it (its destination's receipt or packing's step), or refuse it there where the department
// of its origin takes a refusal back.
QString emVezDoEstorno(const EstadoStatusRme& e)
{
    const auto sps = plataforma::regras::inteiro(e.SPS);
    const auto passo = sps ? PASSO_QUE_LISTA_RME(*sps) : std::nullopt;
    const Departamento* origem = daOrigem(e.oPSS);
    const bool recusavel = origem && volta(e, QLatin1String(origem->modo), true).falta.isEmpty();
    return (recusavel ? QStringLiteral("RECEBA-O OU RECUSE-O") : QStringLiteral("RECEBA-O")) +
           (passo ? QStringLiteral(" PELO PROCESSO ") + passo->PSE + QStringLiteral(", QUE O LISTA")
                  : QStringLiteral(" NO SEU DESTINO"));
}

// The reversal: what it writes, or why it is refused.
struct Estorno {
    Volta volta;
    QString recusa;
};
Estorno estorno(const EstadoStatusRme& e)
{
    Estorno r;
    if (e.RECEBIDA == QLatin1String("S")) {
        r.recusa = QStringLiteral("O RME JÁ PASSOU POR UM PASSO DEPOIS DO SEU ENVIO (STATUS ") +
                   services::STATUS_COM_TEXTO(e.SPS) +
                   QStringLiteral(
                       "): O ESTORNO SÓ DESFAZ UM ENVIO QUE NINGUÉM RECEBEU, EMBALOU NEM RECUSOU AINDA - O RME SEGUE "
                       "PELO PASSO QUE O LISTA - NADA FOI GRAVADO");
        return r;
    }
    const Departamento* d = doEnvio(e);
    if (!d) {
        r.recusa = QStringLiteral("O RME DO TIPO ") + tipoDe(e) + QStringLiteral(" NÃO VEIO DE UM ENVIO DESTE PROGRAMA") +
                   (e.oPSS.isEmpty() ? QString() : QStringLiteral(" (ORIGEM ") + e.oPSS + QStringLiteral(")")) +
                   QStringLiteral(": NÃO HÁ LISTA ONDE SUAS UNIDADES VOLTEM - ") + emVezDoEstorno(e) +
                   QStringLiteral(" - NADA FOI GRAVADO");
        return r;
    }
    r.volta = volta(e, QLatin1String(d->modo), false);
    if (!r.volta.falta.isEmpty())
        r.recusa = r.volta.falta + QStringLiteral(": O ESTORNO NÃO TEM ONDE DEVOLVER SUAS UNIDADES - ") +
                   emVezDoEstorno(e) + QStringLiteral(" - NADA FOI GRAVADO");
    return r;
}

// A refused transfer goes back to the department of its protocol type's origin, at the status
// that department's receipt of a refused transfer lists, where that receipt takes it back (its
// items have a list there to wait in again). No department refuses back to itself, and an origin
// that is no department of this program (1, 9, or none) has no way back: the refusal is refused.
Status devolvida(const EstadoStatusRme& e, const QString& propria)
{
    if (e.oPSS == propria) return MANTER;
    const Departamento* d = daOrigem(e.oPSS);
    if (!d || !volta(e, QLatin1String(d->modo), true).falta.isEmpty()) return MANTER;
    return d->recusado;
}
const QString ORIGEM_CTRLP = QStringLiteral("2");
const QString ORIGEM_ESTOQUE = QStringLiteral("3");
const QString ORIGEM_CTRLQ = QStringLiteral("4");
const QString ORIGEM_EXPEDICAO = QStringLiteral("5");
const QString ORIGEM_LABORATORIO = QStringLiteral("6");
const QString ORIGEM_FERRAMENTARIA = QStringLiteral("7");
const QString ORIGEM_EMBALAGEM = QStringLiteral("8");

// A department's receipt of a transfer refused back to it closes the transfer.
constexpr long long RECEBIDA_DE_VOLTA = 999;

// The receipt of a refused transfer by the department of mode `modo`: the transfer closes
// (`fechada`, 999) and its items wait again where the department's sends list them; nothing where
// they have no list there. "AT.ESPECIFICO" answers the units', "AT.ESTOQUE" the stock items'.
Status tomadaDeVolta(const EstadoStatusRme& e, const QString& modo, long long fechada = RECEBIDA_DE_VOLTA)
{
    const Volta v = volta(e, modo, true);
    if (!v.falta.isEmpty()) return MANTER;
    if (e.PROCESSO == QLatin1String("CONCLUIR")) return fechada;
    if (e.PROCESSO == QLatin1String("AT.ESPECIFICO")) return v.unidades;
    if (e.PROCESSO == QLatin1String("AT.ESTOQUE")) return v.estoque;
    return MANTER;
}

// The receipt of a transfer at its destination: the position "1" releases it (`recebida`), any
// other refuses it back to its origin.
Status recebimento(const EstadoStatusRme& e, const QString& propria, Status recebida)
{
    if (e.SIT_LDP == QLatin1String("1")) return recebida;
    return devolvida(e, propria);
}

// A. Production control.
Status producao(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    const bool concluir = e.PROCESSO == QLatin1String("CONCLUIR");
    if (pse == QLatin1String("206")) {
        if (concluir) return recebimento(e, ORIGEM_CTRLP, 999);
        const QString& tipo = e.IDtRME;
        if (tipo == QLatin1String("10")) {
            if (!plataforma::sonda::igual("RSTR_RI", e.RSTR_RI, QStringLiteral("S"))) return 308;
            return plataforma::sonda::igual("GAR", e.GAR, QStringLiteral("S")) ? 450 : 310;
        }
        return em({{"9", 301}, {"17", 339}, {"25", 380}, {"26", 450}, {"28", 301}}, tipo);
    }
    if (pse == QLatin1String("212")) {
        // "OK-LIBERADO" sends a transfer to the laboratory there again, its units with it
        if (e.SIT_LNCP == QLatin1String("1")) return e.dPSS == QLatin1String("10") ? Status(289) : MANTER;
        // a transfer of another origin goes on to it, its units with it
        if (e.oPSS != ORIGEM_CTRLP) return concluir ? devolvida(e, ORIGEM_CTRLP) : MANTER;
        // taken back: the transfer stops at production control (301), its units wait again where
        // production control's sends list them
        return tomadaDeVolta(e, PRC_RME_CTRLP.texto(), 301);
    }
    return em({{"207", 451}, {"208", 144}, {"209", 289}, {"210", 439}, {"211", 290}}, pse);
}

// B. Packaging: the action word is not read. What packing forwards goes to the receipt of its
// destination: the units to be billed (type 1) to the expedition, the rest to the stock. Packing
// packs every unit to be billed it receives in its position, repaired or going back without repair
// (an item "SEM REPARO", "S/CONSERTO", "S/C REPARO" or "DIVERGENTE"): each leaves with the pre-note
// of its item, and no other step would take it from the receipt. A receipt in another position
// refuses the transfer back to its origin.
Status embalagem(const EstadoStatusRme& e)
{
    const QString& pse = e.PSE;
    const auto tipo = plataforma::regras::inteiro(e.IDtRME);
    if (pse == QLatin1String("213")) {
        if (e.SIT_RPP != QLatin1String("1")) return devolvida(e, ORIGEM_EMBALAGEM);
        if (tipo == 1) return 454;
        return tipo == 6 ? Status(459) : MANTER;
    }
    if (pse == QLatin1String("214")) return tipo == 1 ? 500 : 144;
    if (pse == QLatin1String("215")) return e.IDtRME == QLatin1String("3") ? 497 : 499;
    if (pse == QLatin1String("216")) return tomadaDeVolta(e, PRC_RME_EMBALAGEM.texto());
    return MANTER;
}

// C. Stock. Its receipt takes into the stock the stock products packing forwards (type 6) and
// what production control sends it (type 11).
Status estoque(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("221")) {
        const bool doEstoque = e.IDtRME == QLatin1String("6") || e.IDtRME == QLatin1String("11");
        return recebimento(e, ORIGEM_ESTOQUE, doEstoque ? Status(104) : MANTER);
    }
    if (e.PSE == QLatin1String("224")) return tomadaDeVolta(e, PRC_RME_ESTOQUE.texto());
    return MANTER;
}

// D. Quality control. Its receipt passes what it accepts on to packing (451) and refuses the rest
// back to its origin; its receipt of a refused transfer closes it and puts the items back where
// its sends list them.
Status qualidade(const EstadoStatusRme& e)
{
    if (e.PROCESSO == QLatin1String("ENCERRAR")) return 999;
    if (e.PSE == PSE_CTRLQ_RECEBER_RECUSADO.texto()) return tomadaDeVolta(e, PRC_RME_CTRLQ.texto());
    static const std::map<QString, long long> CONCLUIR{{"5950", 451}, {"5951", 350}, {"5952", 451}, {"5953", 451},
                                                       {"5954", 144}, {"5955", 289}, {"5956", 289}};
    if (e.PSE == PSE_CTRLQ_RECEBER.texto() && e.SIT_LDP != QLatin1String("1"))
        return e.PROCESSO == QLatin1String("CONCLUIR") ? devolvida(e, ORIGEM_CTRLQ) : MANTER;
    if (e.PROCESSO == QLatin1String("CONCLUIR")) return em(CONCLUIR, e.PSE);
    if (e.PROCESSO == QLatin1String("AT.ESTOQUE") || e.PROCESSO == QLatin1String("AT.ESPECIFICO"))
        return e.PSE == QLatin1String("5953") ? MANTER : em(CONCLUIR, e.PSE);
    return MANTER;
}

// E. Laboratory.
Status laboratorio(const EstadoStatusRme& e)
{
    if (e.PSE == QLatin1String("225")) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) return recebimento(e, ORIGEM_LABORATORIO, 999);
        return em({{"2", 207}, {"3", 208}, {"4", 206}, {"5", 201}, {"8", 201}, {"14", 207}, {"27", 201}}, e.IDtRME);
    }
    // the laboratory takes back a transfer production control refused: the transfer is closed and
    // its units wait again where the laboratory's send of their type lists them
    if (e.PSE == PSE_LABORATORIO_RECEBER_RECUSADO.texto()) return tomadaDeVolta(e, PRC_RME_LABORATORIO.texto());
    return em({{"226", 350}, {"227", 439}, {"228", 144}, {"229", 290}}, e.PSE);
}

// F. The other contexts (reversal, maintenance, reprint): the reversal puts the units back where
// the send of their type listed them.
Status outroContexto(const EstadoStatusRme& e)
{
    const Estorno r = estorno(e);
    return r.recusa.isEmpty() ? r.volta.unidades : MANTER;
}

// G. Expedition: its receipt closes what packing forwarded to it and hands the units to the
// shipment billing; a receipt in another position refuses it back to its origin.
Status expedicao(const EstadoStatusRme& e)
{
    if (e.PSE == PSE_EXPEDICAO_RECEBER.texto()) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) return recebimento(e, ORIGEM_EXPEDICAO, 999);
        return 450;
    }
    if (e.PSE == PSE_EXPEDICAO_RECEBER_RECUSADO.texto()) return tomadaDeVolta(e, PRC_RME_EXPEDICAO.texto());
    return MANTER;
}

// H. Tooling shop: its receipt closes what production control sent it and hands the units back to
// production control, as the tool room's release of a receipt protocol does; a receipt in another
// position refuses it back to its origin.
Status ferramentaria(const EstadoStatusRme& e)
{
    if (e.PSE == PSE_FERRAMENTARIA_RECEBER.texto()) {
        if (e.PROCESSO == QLatin1String("CONCLUIR")) return recebimento(e, ORIGEM_FERRAMENTARIA, 999);
        return 301;
    }
    if (e.PSE == PSE_FERRAMENTARIA_RECEBER_RECUSADO.texto()) return tomadaDeVolta(e, PRC_RME_FERRAMENTARIA.texto());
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

// The receipts of a transfer at its destination or passage, whose position other than "1"
// refuses the transfer back to its origin: each mode's receipt and its own origin.
struct Recebimento {
    plataforma::Procedimento prc;
    plataforma::Processo pse;
    const QString* propria;
};
const Recebimento RECEBIMENTOS[] = {{PRC_RME_CTRLP, PSE_CTRLP_RECEBER, &ORIGEM_CTRLP},
                                    {PRC_RME_EMBALAGEM, PSE_EMBALAGEM_RECEBER, &ORIGEM_EMBALAGEM},
                                    {PRC_RME_EXPEDICAO, PSE_EXPEDICAO_RECEBER, &ORIGEM_EXPEDICAO},
                                    {PRC_RME_ESTOQUE, PSE_ESTOQUE_RECEBER, &ORIGEM_ESTOQUE},
                                    {PRC_RME_CTRLQ, PSE_CTRLQ_RECEBER, &ORIGEM_CTRLQ},
                                    {PRC_RME_LABORATORIO, PSE_LABORATORIO_RECEBER, &ORIGEM_LABORATORIO},
                                    {PRC_RME_FERRAMENTARIA, PSE_FERRAMENTARIA_RECEBER, &ORIGEM_FERRAMENTARIA}};
const Recebimento* recebimentoDe(const EstadoStatusRme& e)
{
    for (const Recebimento& r : RECEBIMENTOS)
        if (e.PRC == r.prc.texto() && e.PSE == r.pse.texto()) return &r;
    return nullptr;
}

// Why a refusal at a receipt has no way back to the transfer's origin.
QString semVolta(const EstadoStatusRme& e, const QString& propria)
{
    if (e.oPSS == propria)
        return QStringLiteral("O RME VEIO DESTE MESMO DEPARTAMENTO (ORIGEM ") + e.oPSS +
               QStringLiteral("), QUE NÃO O RECUSA A SI MESMO");
    const Departamento* d = daOrigem(e.oPSS);
    if (!d)
        return QStringLiteral("O RME NÃO TEM DEPARTAMENTO DE ORIGEM NESTE PROGRAMA PARA ONDE VOLTAR") +
               (e.oPSS.isEmpty() ? QString() : QStringLiteral(" (ORIGEM ") + e.oPSS + QStringLiteral(")"));
    return volta(e, QLatin1String(d->modo), true).falta;
}

// What the user does instead of a step refused: the reversal, where it takes the transfer back.
QString emVez(const EstadoStatusRme& e, const QString& senao)
{
    if (estorno(e).recusa.isEmpty())
        return QStringLiteral("NADA FOI GRAVADO - PARA DEVOLVER O RME À SUA ORIGEM ESTORNE-O (RME › CLIQUE DIREITO › "
                              "ESTORNAR › ES01-ESTORNAR RME)");
    return QStringLiteral("NADA FOI GRAVADO - ") + senao;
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

bool RECEBE_RECUSADO_RME(const QString& PRC, const QString& PSE)
{
    const Departamento* d = doModo(PRC);
    return d && PSE == d->recebeRecusado.texto();
}

StatusPassoRme STATUS_DO_PASSO_RME(PassoRme passo, EstadoStatusRme e)
{
    StatusPassoRme r;
    if (passo == PassoRme::ESTORNAR) {
        const Estorno s = estorno(e);
        if (!s.recusa.isEmpty()) {
            r.recusa = s.recusa;
            return r;
        }
        r.transferencia = 900;
        r.unidades = s.volta.unidades;
        r.estoque = s.volta.estoque;
        r.inspecao = s.volta.inspecao;
        return r;
    }
    e.PROCESSO = QStringLiteral("CONCLUIR");
    r.transferencia = PROXIMO_STATUS_RME(e);
    const bool tomada = RECEBE_RECUSADO_RME(e.PRC, e.PSE);
    if (passo == PassoRme::LIBERAR) {
        e.PROCESSO = QStringLiteral("AT.ESPECIFICO");
        r.unidades = PROXIMO_STATUS_RME(e);
        if (tomada) {
            // a refused transfer taken back puts each of its items back where a list takes it; one
            // sent on goes with its units
            e.PROCESSO = QStringLiteral("AT.ESTOQUE");
            r.estoque = PROXIMO_STATUS_RME(e);
            if (r.estoque) r.inspecao = volta(e, e.PRC, true).inspecao;
        } else if (!r.unidades) {
            r.unidades = r.transferencia;
        }
    }
    if (!PASSO_COM_STATUS_RME(e.PRC, e.PSE)) return r;
    const QString tipo = tipoDe(e);
    // a receipt's position decides the step: the release position receives the transfer, any other
    // refuses it back to its origin
    const Recebimento* rec = recebimentoDe(e);
    const bool posicaoLiberada = rec && (e.PSE == PSE_EMBALAGEM_RECEBER.texto() ? e.SIT_RPP == QLatin1String("1")
                                                                                : e.SIT_LDP == QLatin1String("1"));
    if (rec && passo == PassoRme::LIBERAR && !posicaoLiberada && r.transferencia) {
        r.recusa = QStringLiteral("O PROCESSO ") + e.PSE +
                   QStringLiteral(" NESTA POSIÇÃO RECUSA O RME: ESCOLHA O MOTIVO NA ABA RECUSA E TECLE RECUSAR, OU "
                                  "ESCOLHA A POSIÇÃO LIBERADO PARA RECEBÊ-LO - NADA FOI GRAVADO");
    } else if (!r.transferencia) {
        QString porque;
        if (tomada) {
            porque = e.PSE == PSE_CTRLP_RECEBER_RECUSADO.texto() && e.SIT_LNCP == QLatin1String("1")
                         ? QStringLiteral("O CTRLE DE PRODUÇÃO SÓ REENVIA AO LABORATORIO (DESTINO ") +
                               (e.dPSS.isEmpty() ? QStringLiteral("?") : e.dPSS) +
                               QStringLiteral("): ESCOLHA A POSIÇÃO NÃO CONFORME PARA RECEBÊ-LO DE VOLTA")
                         : volta(e, e.PRC, true).falta;
        } else if (rec && !posicaoLiberada) {
            porque = semVolta(e, *rec->propria);
        }
        r.recusa = QStringLiteral("O PROCESSO ") + e.PSE +
                   QStringLiteral(" NÃO TEM PRÓXIMO STATUS PARA UM RME DO TIPO ") + tipo + QStringLiteral(" NESTA POSIÇÃO: ") +
                   (porque.isEmpty() ? QString() : porque + QStringLiteral(" - ")) +
                   emVez(e, tomada ? QStringLiteral("VERIFIQUE A POSIÇÃO ESCOLHIDA")
                                   : QStringLiteral("RECEBA-O NA POSIÇÃO LIBERADO OU VERIFIQUE A POSIÇÃO ESCOLHIDA"));
    } else if (passo == PassoRme::RECUSAR && (tomada || *r.transferencia == 999 || posicaoLiberada)) {
        // a refusal never closes or receives a transfer, nor refuses a refused transfer taken back
        r.recusa = tomada ? QStringLiteral("O PROCESSO ") + e.PSE +
                                QStringLiteral(" RECEBE DE VOLTA O RME RECUSADO AO SEU DEPARTAMENTO: ELE NÃO É RECUSADO "
                                               "DE NOVO, ESCOLHA A POSIÇÃO DO RECEBIMENTO DA RECUSA E TECLE LIBERAR - "
                                               "NADA FOI GRAVADO")
                          : QStringLiteral("O PROCESSO ") + e.PSE +
                                QStringLiteral(
                                    " NESTA POSIÇÃO RECEBE O RME, NÃO O RECUSA: TECLE LIBERAR PARA RECEBÊ-LO OU "
                                    "ESCOLHA A POSIÇÃO NÃO CONFORME PARA RECUSÁ-LO - NADA FOI GRAVADO");
    } else if (plataforma::regras::inteiro(e.SPS) == r.transferencia) {
        r.recusa = QStringLiteral("O PROCESSO ") + e.PSE + QStringLiteral(" DEIXARIA O RME NO STATUS EM QUE ESTÁ (") +
                   services::STATUS_COM_TEXTO(*r.transferencia) + QStringLiteral("): ") +
                   emVez(e, QStringLiteral("VERIFIQUE O PROCESSO ESCOLHIDO"));
    }
    if (!r.recusa.isEmpty()) {
        r.transferencia = r.unidades = r.estoque = r.inspecao = std::nullopt;
    } else if (passo == PassoRme::RECUSAR) {
        // a refused transfer's items wait with it where the refusal puts it, for the receipt of
        // refused transfers of its origin
        r.unidades = r.estoque = r.transferencia;
    }
    return r;
}

QStringList ORIGENS_DA_REGRA_RME()
{
    QStringList origens;
    for (const Departamento& d : DEPARTAMENTOS) origens << QLatin1String(d.origem);
    return origens;
}

}  // namespace receiving
