#include "bancada_status.h"

#include <algorithm>
#include <iterator>

#include "service/codigos.h"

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

// A code as the label holds it: a whole number, or no value. Each comparison is the rule's, named
// by its entry field (the sweeps give the rule every code it compares).
struct Lido {
    const char* campo;
    std::optional<long long> v;
    Lido(const char* c, const QString& texto) : campo(c), v(plataforma::regras::inteiro(texto)) {}
    Lido(const char* c, long long n) : campo(c), v(n) {}
    bool operator==(long long n) const { return sonda::igual(campo, v, n); }
    bool em(std::initializer_list<long long> lista) const
    {
        bool achado = false;
        for (long long n : lista) achado = (*this == n) || achado;
        return achado;
    }
};

bool texto(const char* campo, const QString& atual, const QString& valor)
{
    return sonda::igual(campo, atual, valor);
}
bool ligado(const char* campo, bool atual)
{
    return sonda::igual(campo, atual ? QStringLiteral("S") : QString(), QStringLiteral("S"));
}

using Decisao = DecisaoStatusBancada;

Decisao status(long long sps)
{
    return Decisao{sps, {}, {}};
}
Decisao mantem()
{
    return Decisao{};
}

Decisao inicio(const Lido& cs, const Lido& ccsp, const Lido& lido)
{
    // the unit the supervisor's support answer held in the laboratory for the customer's technical
    // department comes back to the bench as a stopped repair, and starts again as one does
    const Lido sps = lido == SPS_SUPORTE_LIBERADO.valor() ? Lido(lido.campo, SPS_TECNICO_PAROU.valor()) : lido;
    if (cs == 1) {
        if (!ccsp.em({11, 19, 20, 25})) return mantem();
        if (sps.em({201, 217, 219, 221, 231, 234})) return status(211);
        if (sps.em({209, 229})) return status(219);
        return mantem();
    }
    if (cs == 2) return status(211);
    if (cs == 3) {
        if (!(ccsp == 8)) return mantem();
        if (sps.em({201, 217, 219, 221})) return status(211);
        if (sps.em({209, 231})) return status(219);
        return mantem();
    }
    if (cs == 4) return sps.em({201, 213, 221}) ? status(211) : mantem();
    if (cs == 7) {
        if (!(ccsp == 45)) return mantem();
        // a sale unit back from its RMA to the supplier, repaired or swapped: its tests
        if (sps.em({209, 229})) return status(219);
        return status(213);
    }
    if (cs == 9) return sps.em({201, 217, 219, 221}) ? status(211) : mantem();
    if (cs == 10) {
        // an account outside the list (one that holds no value included) starts at 211
        if (!ccsp.em({16, 23, 26, 37})) return status(211);
        if (sps.em({201, 213, 221})) return status(211);
        if (sps.em({209, 231})) return status(219);
        return mantem();
    }
    if (cs == 11) return status(212);
    if (cs.em({12, 13, 14, 15, 16})) return status(211);
    return mantem();  // 5, 6, 8 and any other code
}

Decisao parar(const Lido& cs, const Lido& sps)
{
    if (cs.em({1, 10})) return status(sps == 219 ? 229 : 221);
    if (cs == 11) return status(222);
    // the status plus 10; 214 and 216 to 218 would give 224 and 226 to 228, statuses the
    // installation does not know and no step takes on, so their stop is refused as well
    if (sps.em({211, 213, 215})) return status(*sps.v + 10);
    return mantem();
}

Decisao finalizar(const EntradaStatusBancada& e, const Lido& cs, const Lido& ccsp, const Lido& sps)
{
    const Lido sts("STS", e.STS), spr("SPR", e.SPR);
    if (cs == 1) {
        if (sps == 219) {
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_OK)) return status(425);
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_REPROVADO)) return status(244);
            return mantem();
        }
        if (!ccsp.em({1, 11, 19, 20, 25})) return mantem();
        if (spr == 1) {
            if (!texto("CTRLQ", e.CTRLQ, QStringLiteral("S"))) return status(273);
            return status(texto("SIT_ITEM", e.SIT_ITEM, QStringLiteral("DIVERGENTE")) ? 405 : 400);
        }
        if (spr == 3) return status(250);
        if (spr == 2) return status(415);
        return mantem();
    }
    if (cs == 4) {
        if (sts == 12) return status(402);
        if (sts == 13) return status(403);
        if (sts == 14) return status(248);
        if (sts == 15) return status(247);
        return mantem();
    }
    if (cs == 9) return (ccsp == 26 && sts == 19) ? status(406) : mantem();
    if (cs == 7) {
        if (!(ccsp == 45)) return mantem();
        if (sps == 219) {
            // the tests of a sale unit back from its RMA: its quality control as a sale, or the
            // supervisor's decision on the failed tests
            if (e.SITUACAO == TESTE_CTRLEPF_OK) return status(413);
            if (e.SITUACAO == TESTE_CTRLEPF_REPROVADO) return status(244);
            return mantem();
        }
        if (sts == 34) return status(413);
        if (sts == 35) return status(241);
        return mantem();
    }
    if (cs == 10) {
        if (sps == 219) {
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_OK)) return status(262);
            // the failed test offered by the combo counts as for service code 1
            if (texto("SITUACAO", e.SITUACAO, TESTE_CTRLEPF_REPROVADO)) return status(244);
            return mantem();
        }
        return ccsp == 16 ? status(262) : mantem();
    }
    if (cs == 11) {
        if (!(ccsp == 10)) return mantem();
        if (sts == 20) return status(909);
        if (sts == 21) return status(910);
        if (sts == 22) return status(911);
        return mantem();
    }
    return mantem();
}

}  // namespace

bool PEDE_SITUACAO_PRODUTO(const QString& CCSP)
{
    return Lido("CCSP", CCSP).em({6, 23});
}

bool COMECA_PRONTA_REPARADA(const QString& CCSP)
{
    return Lido("CCSP", CCSP).em({1, 15, 19, 26});
}

namespace {

QString conta(const EntradaStatusBancada& e)
{
    return e.NOME_CCSP.isEmpty() ? e.CCSP : e.CCSP + QLatin1Char('-') + e.NOME_CCSP;
}

// The refusal of a step the table gives no next status: what could not be done, for which
// account, service and status or situation, and the way the unit goes on.
QString recusa(const EntradaStatusBancada& e)
{
    const QString acao = e.PROCESSO;
    if (acao == QLatin1String("INICIO") && plataforma::Status::lido(e.SPS) == SPS_AGUARDA_OIP)
        // a master order waits for its production order, whose finish gives it back to the bench
        return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                              "STATUS >> %3 A UNIDADE AGUARDA O REPARO DA SUA OIP ,O FIM DO REPARO DA OIP A DEVOLVE "
                              "PARA A BANCADA ,NADA FOI GRAVADO ,SEM OIP EM REPARO %4")
            .arg(conta(e), e.CS, e.SPS, CAMINHO_SUPORTE);
    if (acao == QLatin1String("INICIO"))
        return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                              "STATUS >> %3 NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,%4")
            .arg(conta(e), e.CS, e.SPS, CAMINHO_SUPORTE);
    if (acao == QLatin1String("PARAR"))
        return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER PARADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,NO "
                              "STATUS >> %3 NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,TECLE ENCERRAR PARA "
                              "FINALIZAR O REPARO ,OU %4")
            .arg(conta(e), e.CS, e.SPS, CAMINHO_SUPORTE);
    if (e.SEM_SITUACOES)
        return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> %1 NÃO TEM SITUAÇÃO "
                              "DE FIM DE REPARO ,NADA FOI GRAVADO ,%2")
            .arg(conta(e), CAMINHO_SUPORTE);
    return QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> %1 ,SERVIÇO >> %2 ,COM A "
                          "SITUAÇÃO >> %3 NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,%4")
        .arg(conta(e), e.CS, e.SITUACAO, CAMINHO_SUPORTE);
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
    return entrada.PROCESSO == QLatin1String("FINALIZAR") && Lido("CS", entrada.CS) == 1;
}

DecisaoStatusBancada ATUALIZAR_STATUS_MERIDANO(const EntradaStatusBancada& e)
{
    const Lido cs("CS", e.CS), ccsp("CCSP", e.CCSP), sps("SPS", e.SPS);
    const auto acao = [&e](const char* palavra) { return texto("PROCESSO", e.PROCESSO, QString::fromLatin1(palavra)); };
    if (acao("INICIO")) return ouRecusa(inicio(cs, ccsp, sps), e);
    if (acao("PARAR")) return ouRecusa(parar(cs, sps), e);
    if (acao("AG.PECA")) return status(232);
    if (acao("INCLUIR_OIP")) return status(202);
    if (acao("ATUAOSOIP")) return status(225);
    if (acao("AJUSTARMASTER")) return status(215);
    if (acao("FINALIZAR")) {
        // an account without finish situations: nothing the page offers can be chosen
        if (ligado("SEM_SITUACOES", e.SEM_SITUACOES) && !(sps == 219)) return ouRecusa(mantem(), e);
        return ouRecusa(finalizar(e, cs, ccsp, sps), e);
    }
    if (acao("ENCERRAR PEDIDO")) return status(ligado("STP_VISIVEL", e.STP_VISIVEL) ? 131 : 120);
    if (acao("SUPORTE")) return Decisao{265, 17, 3};
    return mantem();
}

bool VAI_AO_CTRLQ(long long SPS_NEW)
{
    static const long long CTRLQ[] = {400, 401, 402, 403, 404, 405, 406, 413, 416, 425, 426, 427, 428};
    return std::find(std::begin(CTRLQ), std::end(CTRLQ), SPS_NEW) != std::end(CTRLQ);
}

}  // namespace service
