#include "status_rmr.h"

#include "codigos.h"
#include "comum.h"

#include "fiscal/prenota.h"

#include "services/protocolo_rmr.h"

#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/texto.h"

#include <map>
#include <utility>

namespace receiving {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the receipt protocol's rule", nullptr, {"receipt protocol", "service order", "external repair"});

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
        case 11:  // an RMA the supplier repaired or swapped in warranty: its tests on the bench
            return 209;
        case 2:
        case 7:
        case 12:  // an RMA whose warranty the supplier refused: back without repair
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
    // a refused sending sent again goes where it was refused, at that destination's waiting status
    if (e.PROCESSO == QLatin1String("RENVIAR") && e.PSE == QLatin1String("182")) {
        static const std::map<QString, long long> DESTINO{{"2", 300}, {"3", 110}, {"4", 421}, {"10", 200}, {"11", 299}};
        const auto d = DESTINO.find(e.dPSS);
        return d == DESTINO.end() ? MANTER : Status(d->second);
    }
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

// The status a protocol of its type waits at to be sent again to the destination of a sending
// (the status the send's gate asks of it; 49 where it asks none).
Status aguardaEnvio(const QString& tipo, const QString& destino)
{
    // the send option of each destination
    static const std::map<QString, plataforma::Processo> OPCAO{{"10", PSE_RMR_ENVIAR_LABORATORIO},
                                                               {"2", PSE_RMR_ENVIAR_CTRLP},
                                                               {"11", PSE_RMR_ENVIAR_FERRAMENTARIA},
                                                               {"3", PSE_RMR_ENVIAR_ESTOQUE},
                                                               {"4", PSE_RMR_ENVIAR_CTRLQ}};
    const auto opcao = OPCAO.find(destino);
    const auto t = plataforma::regras::inteiro(tipo);
    const long long exigido =
        opcao == OPCAO.end() || !t ? 0 : services::STATUS_PARA_ENVIO_RMR(*t, opcao->second.valor());
    return exigido ? exigido : 49;
}

// Every other procedure: the releases of the destinations, details and maintenance.
Status liberacoes(const EstadoStatusRmr& e)
{
    const QString& tipo = e.IDtRMR;
    if (e.PROCESSO == QLatin1String("LIBERAR")) return e.SIT_LDP == QLatin1String("1") ? Status(999) : Status(30);
    if (e.PROCESSO == QLatin1String("RECUSAR")) return 30;
    // the reversal of a laboratory release puts the sending back where the release found it; the
    // reversal of a send puts the items, the units and the protocol back to wait for a sending
    if (e.PROCESSO == QLatin1String("CONCLUIR")) {
        if (e.PSE == QLatin1String("9407")) return 200;
        if (e.PSE == QLatin1String("9236")) return aguardaEnvio(e.IDtRMR, e.dPSS);
        return MANTER;
    }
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

// The rule as a step runs it: each call reads the state with the action word in force; where
// the rule keeps the status, the one computed before in the step stays.
class Passo {
public:
    explicit Passo(EstadoStatusRmr e) : estado(std::move(e)) {}
    Status calcular(const char* processo)
    {
        estado.PROCESSO = QLatin1String(processo);
        ultimaRespondeu = false;
        if (const auto s = PROXIMO_STATUS_RMR(estado)) {
            atual = s;
            ultimaRespondeu = true;
        }
        return atual;
    }
    EstadoStatusRmr estado;
    Status atual;
    bool ultimaRespondeu = false;
};

QString tipoDoRmr(const QString& tipo)
{
    return QStringLiteral("UM RMR DO TIPO ") + (tipo.isEmpty() ? QStringLiteral("?") : tipo);
}

// A step of a purchase, an acquisition or a goods return moves the stock books and the entry
// document with it, and the books' writer has a status for some processes only: a step under
// another process is refused before it writes anything (it used to end the program).
QString recusaDosLivros(const QString& pse, const QString& tipo, bool envio)
{
    const auto codigo = plataforma::regras::inteiro(pse);
    if (codigo && fiscal::LIVROS_ESTOQUE_COM_STATUS_RMR(*codigo)) return {};
    return (envio ? QStringLiteral("O ENVIO ") : QStringLiteral("A LIBERAÇÃO ")) + pse +
           QStringLiteral(" NÃO DÁ STATUS AOS LIVROS DE ESTOQUE NEM À NOTA DE ENTRADA DE ") + tipoDoRmr(tipo) +
           (envio ? QStringLiteral(": NADA FOI GRAVADO - ENVIE O RMR AO ESTOQUE (RC02) OU AO CTRL QUALIDADE (RC03)")
                  : QStringLiteral(": NADA FOI GRAVADO - RECUSE O ENVIO (Recusar) E ENVIE O RMR AO ESTOQUE (RC02) OU "
                                   "AO CTRL QUALIDADE (RC03), CUJA LIBERAÇÃO DÁ ENTRADA NOS LIVROS"));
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

std::vector<PassoRmr> PASSOS_DA_OPCAO_RMR(const QString& PSE)
{
    if (comoNumero(PSE, 176) || umDe(PSE, {"177", "178", "179", "180"})) return {PassoRmr::ENVIAR};
    if (PSE == QLatin1String("182")) return {PassoRmr::RECEBER_RECUSADO};
    if (umDe(PSE, {"185", "186", "187", "189", "190"})) return {PassoRmr::LIBERAR, PassoRmr::RECUSAR};
    if (PSE == QLatin1String("9236") || PSE == QLatin1String("9407")) return {PassoRmr::ESTORNAR};
    return {};
}

QString FLAG_DA_OPCAO_RMR(const QString& PSE)
{
    if (comoNumero(PSE, 176)) return QStringLiteral("LABO");
    static const std::map<QString, QString> FLAGS{{"177", "ESTQ"},  {"178", "CTRLQ"}, {"179", "CTRLP"},
                                                  {"180", "FERR"},  {"185", "CTRLP"}, {"186", "LABO"},
                                                  {"187", "FERR"},  {"189", "CTRLQ"}, {"190", "ESTQ"},
                                                  {"9407", "LABO"}};
    const auto f = FLAGS.find(PSE);
    return f == FLAGS.end() ? QString() : f->second;
}

bool ITENS_COM_ORDEM(const QString& IDtRMR)
{
    return !umDe(IDtRMR, {"4", "5", "8", "12", "14"});
}

bool ENVIO_NAO_ESTORNAVEL(const QString& IDtRMR)
{
    return umDe(IDtRMR, {"3", "5", "8", "12", "14"});
}

StatusPassoRmr STATUS_DO_PASSO_RMR(PassoRmr passo, EstadoStatusRmr e)
{
    StatusPassoRmr r;
    const QString tipo = e.IDtRMR;
    Passo s(std::move(e));
    switch (passo) {
        case PassoRmr::ENVIAR:
            r.envio = r.itens = r.ordem = r.documento = s.calcular("ENVIAR");
            if (!r.envio)
                r.recusa = QStringLiteral("A OPÇÃO ") + s.estado.PSE +
                           QStringLiteral(" NÃO ENVIA O RMR A NENHUM DESTINO: NADA FOI GRAVADO - ESCOLHA UMA DAS "
                                          "OPÇÕES DE ENVIO (RC00 A RC04)");
            // a purchase's send writes its stock books
            else if (tipo == QLatin1String("5"))
                r.recusa = recusaDosLivros(s.estado.PSE, tipo, true);
            return r;
        case PassoRmr::RECEBER_RECUSADO:
            r.cabecalho = s.calcular("LIBERAR RECUSA");
            r.envio = s.calcular("RECEBER PROTRECUSADO");
            if (s.estado.SIT_RNCP == QLatin1String("1")) {
                const Status novo = s.calcular("RENVIAR");
                if (!s.ultimaRespondeu) {
                    r.recusa = QStringLiteral("O ENVIO RECUSADO NÃO TEM UM DESTINO DE ENVIO (") + s.estado.dPSS +
                               QStringLiteral("): NADA FOI GRAVADO - RETENHA-O NO RECEBIMENTO (RETER NO "
                                              "RECEBIMENTO) E ENVIE O RMR PELA OPÇÃO DE ENVIO DO SEU DESTINO");
                    return r;
                }
                r.novoEnvio = r.itens = r.ordem = novo;
            } else if (s.estado.SIT_RNCP == QLatin1String("2")) {
                // held back: the items and their units wait to be sent again
                r.itens = r.ordem = 49;
            } else {
                r.recusa = QStringLiteral("INFORME A POSIÇÃO DO RECEBIMENTO DO ENVIO RECUSADO: REENVIAR AO DESTINO OU "
                                          "RETER NO RECEBIMENTO. NADA FOI GRAVADO");
            }
            return r;
        case PassoRmr::LIBERAR:
            r.envio = s.calcular("LIBERAR");
            if (umDe(tipo, {"12", "8", "5"})) {
                r.documento = s.calcular("AT.ESPECIFICO");
                r.recusa = recusaDosLivros(s.estado.PSE, tipo, false);
                return r;
            }
            r.itens = 999;
            if (!r.envio) {
                r.recusa = QStringLiteral("ESTE PROCEDIMENTO NÃO LIBERA ENVIOS: NADA FOI GRAVADO - ESCOLHA A LIBERAÇÃO "
                                          "DO DESTINO DO ENVIO");
                return r;
            }
            r.ordem = s.calcular("AT.ESPECIFICO");
            // a unit of an external repair goes by its repair position, which its own rule decides
            if (!s.ultimaRespondeu && !comoNumero(tipo, 3))
                r.recusa = QStringLiteral("A LIBERAÇÃO ") + s.estado.PSE + QStringLiteral(" NÃO TEM PRÓXIMO STATUS PARA AS "
                                                                            "UNIDADES DE ") +
                           tipoDoRmr(tipo) +
                           QStringLiteral(": NADA FOI GRAVADO - RECUSE O ENVIO (Recusar) PARA QUE O RECEBIMENTO O "
                                          "RECEBA DE VOLTA (RC06-RECEBER RMR RECUSADO) E O ENVIE AO DESTINO DO SEU "
                                          "TIPO");
            return r;
        case PassoRmr::RECUSAR:
            if (s.estado.SIT_LDP == QLatin1String("1")) {
                r.recusa = QStringLiteral("UM ENVIO LIBERADO NÃO SE RECUSA: NADA FOI GRAVADO - PARA RECUSAR O ENVIO "
                                          "ESCOLHA A POSIÇÃO NÃO CONFORME E O MOTIVO DA RECUSA, PARA LIBERÁ-LO TECLE "
                                          "LIBERAR");
                return r;
            }
            r.envio = r.itens = s.calcular("RECUSAR");
            if (umDe(tipo, {"10", "2", "1"})) r.ordem = r.envio;
            r.cabecalho = s.calcular("AT.ESPECIFICO");
            if (!r.envio)
                r.recusa = QStringLiteral("ESTE DESTINO NÃO RECUSA ENVIOS: NADA FOI GRAVADO - ESCOLHA A LIBERAÇÃO DO "
                                          "DESTINO DO ENVIO");
            return r;
        case PassoRmr::ESTORNAR:
            if (s.estado.PSE == QLatin1String("9236")) {
                if (ENVIO_NAO_ESTORNAVEL(tipo)) {
                    r.recusa = QStringLiteral("O ESTORNO DO ENVIO (ES01) DESFAZ O ENVIO DE UNIDADES QUE O DESTINO "
                                              "AINDA NÃO LIBEROU; O ENVIO DE ") +
                               tipoDoRmr(tipo) +
                               QStringLiteral(" NÃO SE DESFAZ ASSIM. NADA FOI GRAVADO - PEÇA AO DESTINO QUE RECUSE O "
                                              "ENVIO E RECEBA-O DE VOLTA PELA RC06-RECEBER RMR RECUSADO");
                    return r;
                }
                // the protocol and its items wait for a send to the sending's destination, the
                // units to be sent
                r.itens = r.cabecalho = s.calcular("CONCLUIR");
                r.ordem = 49;
                r.envio = 900;
                return r;
            }
            r.envio = r.itens = s.calcular("CONCLUIR");
            if (!r.envio)
                r.recusa = QStringLiteral("ESTE ESTORNO NÃO MUDA NENHUM STATUS: NADA FOI GRAVADO - ESCOLHA O ESTORNO DO "
                                          "ENVIO (ES01) OU O DA LIBERAÇÃO DO LABORATORIO (ES02)");
            return r;
    }
    return r;
}

}  // namespace receiving
