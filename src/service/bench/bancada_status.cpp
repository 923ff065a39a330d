#include "bancada_status.h"

#include <algorithm>
#include <iterator>

#include "service/codigos.h"

#include "services/consultas_gerais.h"
#include "services/portoes.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"

#include <initializer_list>

namespace service {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the bench's rule", nullptr, {"service order", "parts order"});

namespace {

namespace sonda = plataforma::sonda;

using plataforma::CodigoLido;
using plataforma::umDe;
using Conta = plataforma::Conta;
using Servico = plataforma::Servico;
using Situacao = plataforma::SituacaoServico;
using Status = plataforma::Status;
using Codigo = plataforma::Codigo;

// The entry's codes are compared as codes of their kind, each under its field's name (the sweeps
// give the rule every code it compares); its words and switches through the probe by name.
bool texto(const char* campo, const QString& atual, const QString& valor)
{
    return sonda::igual(campo, atual, valor);
}
bool ligado(const char* campo, bool atual)
{
    return sonda::igual(campo, atual ? QStringLiteral("S") : QString(), QStringLiteral("S"));
}

using Decisao = DecisaoStatusBancada;

Decisao status(Status sps)
{
    return Decisao{sps.valor(), {}, {}};
}
Decisao mantem()
{
    return Decisao{};
}

Decisao inicio(const EntradaStatusBancada& e)
{
    const CodigoLido<Servico>& cs = e.CS;
    const CodigoLido<Conta>& ccsp = e.CCSP;
    // the unit the supervisor's support answer held in the laboratory for the customer's technical
    // department comes back to the bench as a stopped repair, and starts again as one does
    const CodigoLido<Status> sps =
        e.SPS == SPS_SUPORTE_LIBERADO ? CodigoLido<Status>(e.SPS.campo(), SPS_TECNICO_PAROU) : e.SPS;
    if (cs == Servico{1}) {
        if (!umDe(ccsp, {Conta{11}, Conta{19}, Conta{20}, Conta{25}})) return mantem();
        if (umDe(sps, {Status{201}, Status{217}, Status{219}, Status{221}, Status{231}, Status{234}}))
            return status(Status{211});
        if (umDe(sps, {Status{209}, Status{229}})) return status(Status{219});
        return mantem();
    }
    if (cs == Servico{2}) return status(Status{211});
    if (cs == Servico{3}) {
        if (!(ccsp == Conta{8})) return mantem();
        if (umDe(sps, {Status{201}, Status{217}, Status{219}, Status{221}})) return status(Status{211});
        if (umDe(sps, {Status{209}, Status{231}})) return status(Status{219});
        return mantem();
    }
    if (cs == Servico{4}) return umDe(sps, {Status{201}, Status{213}, Status{221}}) ? status(Status{211}) : mantem();
    if (cs == Servico{7}) {
        if (!(ccsp == CCSP_ESTOQUE)) return mantem();
        // a sale unit back from its RMA to the supplier, repaired or swapped: its tests
        if (umDe(sps, {Status{209}, Status{229}})) return status(Status{219});
        return status(Status{213});
    }
    if (cs == Servico{9})
        return umDe(sps, {Status{201}, Status{217}, Status{219}, Status{221}}) ? status(Status{211}) : mantem();
    if (cs == Servico{10}) {
        // an account outside the list (one that holds no value included) starts at 211
        if (!umDe(ccsp, {Conta{16}, Conta{23}, Conta{26}, Conta{37}})) return status(Status{211});
        if (umDe(sps, {Status{201}, Status{213}, Status{221}})) return status(Status{211});
        if (umDe(sps, {Status{209}, Status{231}})) return status(Status{219});
        return mantem();
    }
    if (cs == Servico{11}) return status(Status{212});
    if (umDe(cs, {Servico{12}, Servico{13}, Servico{14}, Servico{15}, Servico{16}})) return status(Status{211});
    return mantem();  // 5, 6, 8 and any other code
}

Decisao parar(const EntradaStatusBancada& e)
{
    const CodigoLido<Servico>& cs = e.CS;
    const CodigoLido<Status>& sps = e.SPS;
    if (umDe(cs, {Servico{1}, Servico{10}})) return status(sps == Status{219} ? Status{229} : Status{221});
    if (cs == Servico{11}) return status(Status{222});
    // the status plus 10; 214 and 216 to 218 would give 224 and 226 to 228, statuses the
    // installation does not know and no step takes on, so their stop is refused as well
    if (sps == Status{211}) return status(Status{221});
    if (sps == Status{213}) return status(Status{223});
    if (sps == Status{215}) return status(Status{225});
    return mantem();
}

Decisao finalizar(const EntradaStatusBancada& e)
{
    const CodigoLido<Servico>& cs = e.CS;
    const CodigoLido<Conta>& ccsp = e.CCSP;
    const CodigoLido<Status>& sps = e.SPS;
    const CodigoLido<Situacao>& sts = e.STS;
    const CodigoLido<Codigo>& spr = e.SPR;
    if (cs == Servico{1}) {
        if (sps == SPS_TESTES_CTRLEPF) {
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_OK)) return status(Status{425});
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_REPROVADO)) return status(Status{244});
            return mantem();
        }
        if (!umDe(ccsp, {Conta{1}, Conta{11}, Conta{19}, Conta{20}, Conta{25}})) return mantem();
        if (spr == SPR_REPARADO) {
            if (!texto("CTRLQ", e.CTRLQ, QStringLiteral("S"))) return status(Status{273});
            return status(texto("SIT_ITEM", e.SIT_ITEM, QStringLiteral("DIVERGENTE")) ? Status{405} : Status{400});
        }
        if (spr == SPR_SEM_CONSERTO) return status(Status{250});
        if (spr == Codigo{2}) return status(Status{415});
        return mantem();
    }
    if (cs == Servico{4}) {
        if (sts == Situacao{12}) return status(Status{402});
        if (sts == Situacao{13}) return status(Status{403});
        if (sts == Situacao{14}) return status(Status{248});
        if (sts == Situacao{15}) return status(Status{247});
        return mantem();
    }
    if (cs == Servico{9}) return (ccsp == Conta{26} && sts == Situacao{19}) ? status(Status{406}) : mantem();
    if (cs == Servico{7}) {
        if (!(ccsp == CCSP_ESTOQUE)) return mantem();
        if (sps == SPS_TESTES_CTRLEPF) {
            // the tests of a sale unit back from its RMA: its quality control as a sale, or the
            // supervisor's decision on the failed tests
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_OK)) return status(Status{413});
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_REPROVADO)) return status(Status{244});
            return mantem();
        }
        if (sts == Situacao{34}) return status(Status{413});
        if (sts == Situacao{35}) return status(Status{241});
        return mantem();
    }
    if (cs == Servico{10}) {
        if (sps == SPS_TESTES_CTRLEPF) {
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_OK)) return status(Status{262});
            // the failed test offered by the combo counts as for service code 1
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_REPROVADO)) return status(Status{244});
            return mantem();
        }
        return ccsp == Conta{16} ? status(Status{262}) : mantem();
    }
    if (cs == Servico{11}) {
        if (!(ccsp == CCSP_PRODUCAO_INTERNA)) return mantem();
        if (sts == Situacao{20}) return status(Status{909});
        if (sts == Situacao{21}) return status(Status{910});
        if (sts == Situacao{22}) return status(Status{911});
        return mantem();
    }
    return mantem();
}

}  // namespace

bool PEDE_SITUACAO_PRODUTO(const plataforma::CodigoLido<plataforma::Conta>& CCSP)
{
    return umDe(CCSP, {Conta{6}, Conta{23}});
}

bool COMECA_PRONTA_REPARADA(const plataforma::CodigoLido<plataforma::Conta>& CCSP)
{
    return umDe(CCSP, {Conta{1}, Conta{15}, Conta{19}, Conta{26}});
}

namespace {

QString conta(const EntradaStatusBancada& e)
{
    return e.NOME_CCSP.isEmpty() ? e.CCSP.texto() : e.CCSP.texto() + QLatin1Char('-') + e.NOME_CCSP;
}

// The refusal of a step the table gives no next status: what could not be done, for which
// account, service and status or situation, and the way the unit goes on.
QString recusa(const EntradaStatusBancada& e)
{
    const QString acao = e.PROCESSO;
    if (acao == QLatin1String("INICIO") && e.SPS == SPS_AGUARDA_OIP)
        // a master order waits for its production order, whose finish gives it back to the bench
        return QStringLiteral(
                   "ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                   "STATUS >> %3 ,A UNIDADE AGUARDA O REPARO DA SUA OIP ,O FIM DO REPARO DA OIP A DEVOLVE "
                   "PARA A BANCADA ,NADA FOI GRAVADO ,SEM OIP EM REPARO %4")
            .arg(conta(e), e.CS.texto(), services::STATUS_COM_TEXTO(e.SPS.texto()), CAMINHO_SUPORTE);
    if (acao == QLatin1String("INICIO"))
        return QStringLiteral(
                   "ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                   "STATUS >> %3 ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,%4")
            .arg(conta(e), e.CS.texto(), services::STATUS_COM_TEXTO(e.SPS.texto()), CAMINHO_SUPORTE);
    if (acao == QLatin1String("PARAR"))
        return QStringLiteral(
                   "ESTA ORDEM DE SERVIÇO NÃO PODE SER PARADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                   "STATUS >> %3 ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,TECLE ENCERRAR PARA "
                   "FINALIZAR O REPARO ,OU %4")
            .arg(conta(e), e.CS.texto(), services::STATUS_COM_TEXTO(e.SPS.texto()), CAMINHO_SUPORTE);
    if (e.SEM_SITUACOES)
        return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> %1 NÃO TEM SITUAÇÃO "
                              "DE FIM DE REPARO ,NADA FOI GRAVADO ,%2")
            .arg(conta(e), CAMINHO_SUPORTE);
    return QStringLiteral(
               "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,COM A "
               "SITUAÇÃO >> %3 NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,%4")
        .arg(conta(e), e.CS.texto(), e.SITUACAO, CAMINHO_SUPORTE);
}

// A step of the table without a next status is refused.
Decisao ouRecusa(Decisao d, const EntradaStatusBancada& e)
{
    if (!d.SPS_NEW) d.RECUSA = recusa(e);
    return d;
}

}  // namespace

bool LER_CTRLQ(const EntradaStatusBancada& entrada)
{
    return entrada.PROCESSO == QLatin1String("FINALIZAR") && entrada.CS == Servico{1};
}

DecisaoStatusBancada ATUALIZAR_STATUS_MERIDANO(const EntradaStatusBancada& e)
{
    const auto acao = [&e](const char* palavra) { return texto("PROCESSO", e.PROCESSO, QString::fromLatin1(palavra)); };
    if (acao("INICIO")) return ouRecusa(inicio(e), e);
    if (acao("PARAR")) return ouRecusa(parar(e), e);
    if (acao("AG.PECA")) return status(SPS_AGUARDA_PECA);
    if (acao("INCLUIR_OIP")) return status(Status{202});
    if (acao("ATUAOSOIP")) return status(SPS_AGUARDA_OIP);
    if (acao("AJUSTARMASTER")) return status(Status{215});
    if (acao("FINALIZAR")) {
        // an account without finish situations: nothing the page offers can be chosen
        if (ligado("SEM_SITUACOES", e.SEM_SITUACOES) && !(e.SPS == SPS_TESTES_CTRLEPF)) return ouRecusa(mantem(), e);
        return ouRecusa(finalizar(e), e);
    }
    if (acao("ENCERRAR PEDIDO")) return status(ligado("STP_VISIVEL", e.STP_VISIVEL) ? Status{131} : Status{120});
    if (acao("SUPORTE")) return Decisao{265, 17, 3};
    return mantem();
}

bool VAI_AO_CTRLQ(const plataforma::CodigoLido<plataforma::Status>& SPS_NEW)
{
    return umDe(SPS_NEW, {SPS_AGUARDA_CTRLQ, Status{401}, Status{402}, Status{403}, Status{404}, Status{405},
                          Status{406}, SPS_AGUARDA_CTRLQ_VENDA, Status{416}, Status{425}, Status{426}, Status{427},
                          Status{428}});
}

}  // namespace service
