// Finding fiscal documents by their NF-e and NFS-e numbers, and the cancellation check.

#include "support/caixa.h"
#include "support/suporte.h"

#include "fiscal/documentos_fiscais.h"

#include <functional>

using namespace fiscal;
using namespace plataforma::ui;

namespace {

const QString NAO_LOCALIZADO_RAZAO = QStringLiteral(
    "NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor Verifique o Numero "
    "Informado ,Se Esta Correto");
const QString NAO_LOCALIZADO = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString NAO_LOCALIZADO_BACKUP = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua "
    "Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza "
    "Que O Nr Digitado Esta Correto!!!!!!");

class DocumentosFiscais : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // 1: own outbound NF-e 5001 of customer 100, status 540; 2: the same number, own inbound,
        // cancelled, of customer 0; 3: a third party's inbound NF-e 5001 of supplier 300, status 541
        suporte::executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG, SPS) VALUES "
            "(1, 0, 1, 55, 1, 100, 'E', 540), (2, 0, 0, 55, 1, 0, 'X', 20), "
            "(3, 1, 0, 55, 4, 300, 'E', 541), (4, 1, 0, 55, 4, 300, 'E', 1000)");
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
            "(1, 5001, '2026-12-01', 'E'), (2, 5001, '2026-12-02', 'E')");
        suporte::executar(
            "INSERT INTO FISCAL_ARQLF_NFE_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(3, 5001, '2026-12-03', 'E'), (4, 7001, '2026-12-03', 'E')");
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
            "(10, 880, '2026-12-05', 'E'), (11, 881, '2026-12-05', 'X')");
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfse_terceiro (PR_NFSe, NR_NFSe, DT_NFSe, NR_DF, SIT_REG) VALUES "
            "(20, 990, '2026-12-05', 990, 'E')");
        suporte::executar("INSERT INTO ztr_status (SPS, STATUS) VALUES (541, 'NF EMITIDA')");
    }

    // Calls a finder and checks its answer and its box (none when found or when nothing is asked).
    void achar(const std::function<bool()>& finder, bool achou, const QString& caixa = {})
    {
        const auto esperada = caixa.isEmpty() ? std::nullopt : std::optional<suporte::Caixa>(caixa);
        EXPECT_EQ(suporte::passarPortao(mensagens, finder, esperada, false), achou);
    }
};

TEST_F(DocumentosFiscais, LiveDocumentOfAPartyByNumber)
{
    struct Caso {
        const char* emissao;
        long long modelo;
        const char* direcao;
        long long numero, idtRs, crs;
        bool achou;
    } casos[] = {
        {"0", 55, "1", 5001, 1, 100, true},
        {"0-Emissão Propria", 55, "SAIDA", 5001, 1, 100, true},
        {"DOCUMENTO FISCAL - PROPRIO", 55, "FATURA", 5001, 1, 100, true},
        {"0", 55, "0", 5001, 1, 100, false},       // it is outbound
        {"0", 55, "ENTRADA", 5001, 1, 100, true},  // no direction condition here
        {"0", 55, "Saida", 5001, 1, 100, true},    // not in the list: any direction
        {"0", 55, "1", 5001, 1, 200, false},       // another customer
        {"0", 55, "0", 5001, 1, 0, false},         // party 0 is a party code, and document 2 is cancelled
        {"0", 99, "1", 5001, 1, 100, false},
        {"1", 55, "0-Entrada", 5001, 4, 300, true},
        {"1-Emissão de Terceiros", 55, "0", 5001, 4, 300, true},
        {"DOCUMENTO FISCAL - TERCEIROS", 55, "0", 5001, 4, 300, true},
        {"EMISSÃO PROPRIA", 55, "1", 5001, 1, 100, false},  // not in this procedure's list
        {"", 55, "1", 5001, 1, 100, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.emissao) + " / " + c.direcao);
        achar(
            [&] {
                return LOCALIZAR_DOCUMENTO_FISCAL(QString::fromUtf8(c.emissao), c.modelo, QString::fromUtf8(c.direcao),
                                                  c.numero, c.idtRs, c.crs);
            },
            c.achou, c.achou ? QString() : NAO_LOCALIZADO_RAZAO);
    }
    // no direction: false at once, without a box
    achar([] { return LOCALIZAR_DOCUMENTO_FISCAL("0", 55, "", 5001, 1, 100); }, false);
}

TEST_F(DocumentosFiscais, DocumentByNumberModelAndDirection)
{
    struct Caso {
        const char* emissao;
        long long modelo;
        const char* direcao;
        long long numero;
        bool achou;
    } casos[] = {
        {"EMISSÃO PROPRIA", 55, "SAIDA", 5001, true},
        {"0", 55, "ENTRADA", 5001, true},  // the cancelled inbound one counts
        {"EMISSÃO TERCEIRO", 55, "1", 5001, false},
        {"EMISSÃO TERCEIRO", 55, "ENTRADA", 5001, true},
        {"1", 55, "Entrada", 7001, true},  // no direction condition
        {"0", 99, "qualquer", 880, true},  // own NFS-e by its number
        {"0", 99, "1", 881, false},        // cancelled NFS-e
        {"1", 99, "1", 990, true},
        {"0-Emissão Propria", 99, "1", 880, false},  // model 99 takes "0" and "1" only
        {"X", 55, "1", 5001, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.emissao) + " / " + c.direcao);
        achar(
            [&] {
                return LOCALIZAR_DOCUMENTO_FISCAL_NFSE(QString::fromUtf8(c.emissao), c.modelo,
                                                       QString::fromUtf8(c.direcao), c.numero);
            },
            c.achou, c.achou ? QString() : NAO_LOCALIZADO);
    }
    achar([] { return LOCALIZAR_DOCUMENTO_FISCAL_NFSE("0", 99, "", 880); }, false);
}

TEST_F(DocumentosFiscais, ByTypeAndTheCancellationCheck)
{
    achar([] { return LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(0, 55, 0, 5001); }, true);  // the cancelled one
    achar([] { return LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(1, 55, 1, 5001); }, false, NAO_LOCALIZADO_BACKUP);
    achar([] { return LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(2, 55, 0, 5001); }, false, NAO_LOCALIZADO_BACKUP);

    const QString naoApta =
        "ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(887, 0, 55, 1, 5001, 1, 100); }, true);  // status 540
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(887, 1, 55, 0, 5001, 4, 300); }, false, naoApta + "NF EMITIDA");
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(887, 1, 55, 0, 7001, 4, 0); }, false, naoApta);  // 1000, no text
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(12, 1, 55, 0, 5001, 4, 300); }, true);           // other process
    // party type 0 ignores the party code; party code 0 narrows by type only
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(1, 0, 55, 1, 5001, 0, 999); }, true);
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(1, 0, 55, 1, 5001, 1, 0); }, true);
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(1, 0, 55, 0, 5001, 1, 0); }, true);  // cancelled, found
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(1, 0, 55, 1, 5001, 4, 0); }, false, NAO_LOCALIZADO_BACKUP);
    achar([] { return VERIFICAR_NF_APTA_CANCELAMENTO(1, 5, 55, 1, 5001, 0, 0); }, false, NAO_LOCALIZADO_BACKUP);
}

}  // namespace
