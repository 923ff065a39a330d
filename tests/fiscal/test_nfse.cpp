// The service-invoice gates and the conversions between a fiscal document's numbers.

#include "support/caixa.h"
#include "support/suporte.h"

#include "fiscal/conversoes_fiscais.h"
#include "fiscal/nfse.h"

#include <functional>
#include <optional>

using namespace fiscal;
using namespace plataforma::ui;
using suporte::Caixa;

namespace {

// Runs the gates that let a process act on a service invoice or an NF-e, and the lookups that turn
// one document number into another, against rows that SetUp inserts before the test body. Gate
// cases mostly go through portao, which ties the returned answer to the message box expected with
// it; lookups are compared directly, with 0 for no match. Some tests insert or update rows between
// checks, so those statements must keep their order.
const QString VER_PROCESSO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO");

class Nfse : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // own pre-invoices 10 (512), 11 (1512, cancelled invoice), 12 (no status); NFS-e 880, 881
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, SPS, St_NFSe, SIT_REG) VALUES "
            "(10, 7001, 512, 1, 'E'), (11, 7002, 528, 2, 'E'), (12, 7003, NULL, NULL, 'E'), (13, 7004, 530, 1, 'E')");
        // PR_NFSe ties these rows to the pre-invoices above: number 883 leads to 13 and so to
        // status 530. Number 884 belongs to 14, which has no row above and is marked 'X', so it
        // must behave as an unused number.
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
            "(10, 880, '2026-12-01', 'E'), (11, 881, '2026-12-02', 'E'), (13, 883, '2026-12-02', 'E'), "
            "(14, 884, '2026-12-02', 'X')");
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, SPS, SIT_REG) VALUES "
            "(50, 812, 990, 1512, 'E'), (51, 813, 991, 512, 'X')");
        // These rows pair up by NR_DF, not by NR_NFSe: 990 has rows 60 and 61, although their
        // invoice numbers are 990 and 992. The duplicate check in NumberConversions depends on
        // these pairs and their SIT_REG marks.
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfse_terceiro (PR_NFSe, NR_NFSe, NR_DF, SIT_REG) VALUES "
            "(60, 990, 990, 'E'), (61, 992, 990, 'F'), (62, 993, 993, 'E'), (63, 994, 993, 'X')");
        // Statuses 504, 528 and 1512 are used by rows here but get no text, so a refusal with an
        // empty status text can be tested.
        suporte::executar("INSERT INTO ztr_status (SPS, STATUS) VALUES (512, 'EMITIDA'), (530, 'S530'), (531, 'S531')");
        suporte::executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDmDF, tpNF, SPS, SIT_REG) VALUES "
            "(1, 55, 1, 530, 'E'), (2, 55, 0, 504, 'E')");
        suporte::executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (1, 4001, 'E'), (2, 4002, 'E')");
    }
    // Expects the gate to answer true exactly when no box is expected. A gate that returns false
    // silently can't be described this way and has to be called directly.
    void portao(const std::function<bool()>& gate, const std::optional<Caixa>& caixa)
    {
        EXPECT_EQ(suporte::passarPortao(mensagens, gate, caixa, false), !caixa);
    }
};

TEST_F(Nfse, StatusGatesOfOwnAndReceivedInvoices)
{
    const auto verifique = [](const QString& st) {
        return Caixa{"POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> " + st, INFORMACAO, VER_PROCESSO};
    };
    struct Caso {
        // pse chooses the rule and pr the pre-invoice it is applied to. Pre-invoice 10, at 512,
        // passes 1522 and 1532 but is refused by 3065 and 1531, while 13, at 530, is refused by
        // 1522 and passes 3065. Process 4444 accepts 530 too, yet still needs the row to exist, as
        // 99 shows.
        long long pse, pr;
        std::optional<Caixa> caixa;
    } casos[] = {
        {1522, 10, std::nullopt},
        {1522, 11, std::nullopt},
        {1522, 13,
         Caixa{"POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> S530 <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO "
               "PARA A EMISSAO DA NOTA FISCAL NO SEU MUNICIPIO,UTILIZE A OPÇÃO DE INFORMAR ",
               INFORMACAO}},
        {1532, 10, std::nullopt},
        {1532, 11, verifique("")},  // 528 has no text
        {3065, 10, verifique("EMITIDA")},
        {3065, 13, std::nullopt},
        {1531, 10,
         Caixa{"POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> EMITIDA",
               INFORMACAO, VER_PROCESSO}},
        {1532, 12, std::nullopt},  // no status: never refused
        {4444, 13, std::nullopt},
        {4444, 99, Caixa{"PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pse << " " << c.pr);
        portao([&] { return VERIFICAR_STATUS_NFSE_PROPRIA(c.pse, c.pr); }, c.caixa);
    }
    portao([] { return VERIFICAR_STATUS_NFSE_TERCEIRO(1531, 50); }, std::nullopt);
    portao([] { return VERIFICAR_STATUS_NFSE_TERCEIRO(1532, 51); }, std::nullopt);  // no SIT_REG condition
    portao([] { return VERIFICAR_STATUS_NFSE_TERCEIRO(1, 52); },
           Caixa{"PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"});
}

TEST_F(Nfse, ServiceInvoiceByItsNumber)
{
    const Caixa naoInformada{"Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais "};
    const QString proprio = "DOCUMENTO FISCAL - PROPRIO";
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 777, 1532); }, std::nullopt);  // may be informed
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 880, 1532); },
           Caixa{"Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais "});
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 884, 1532); }, std::nullopt);  // cancelled record
    // Number 881 leads to pre-invoice 11, whose St_NFSe of 2 brings this refusal: its status 528
    // is accepted further down, once St_NFSe is 1. That update must therefore stay after this
    // check. The direction "x" doesn't stop the search.
    portao([&] { return VALIDAR_NFSE_PROCESSO("EMISSÃO PROPRIA", 99, "x", 881, 9248); },
           Caixa{"Esta Nota Fiscal de Serviço Ja Foi Cancelada ", INFORMACAO, suporte::tituloErro("174")});
    // Pre-invoice 10 has St_NFSe 1, but 9248 doesn't accept its status 512; the box quotes the
    // text of 512 from ztr_status.
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 880, 9248); },
           Caixa{"Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o Status do Processo >>>>  "
                 "EMITIDA "
                 ">>>> Status Invalido ",
                 INFORMACAO, suporte::tituloErro("175")});
    suporte::executar("UPDATE fiscal_arqlf_nfse SET St_NFSe = 1 WHERE PR_NFSe = 11");
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 881, 9248); }, std::nullopt);  // 528
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 99, "SAIDA", 777, 9248); }, naoInformada);
    portao([&] { return VALIDAR_NFSE_PROCESSO("EMISSÃO TERCEIRO", 99, "SAIDA", 990, 9248); }, std::nullopt);
    portao([&] { return VALIDAR_NFSE_PROCESSO("DOCUMENTO FISCAL - TERCEIROS", 99, "SAIDA", 992, 1); }, naoInformada);
    portao([&] { return VALIDAR_NFSE_PROCESSO("0", 99, "SAIDA", 880, 1); }, naoInformada);  // not a text of this list
}

TEST_F(Nfse, NfeBlockingAndCancellation)
{
    const QString proprio = "EMISSÃO PROPRIA";
    // The last argument is the process, so 883 and 884 in this test aren't the invoice numbers of
    // SetUp. 4001 resolves to NR_FISCAL 1, whose status 530 lets 883 pass.
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 55, "SAIDA", 4001, 883); }, std::nullopt);  // 530
    // Changes nothing but the status, so the next refusal is due to 531; the 884 refusal below
    // meets 531 as well.
    suporte::executar("UPDATE FISCAL_ARQLF SET SPS = 531 WHERE NR_FISCAL = 1");
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 55, "SAIDA", 4001, 883); },
           Caixa{"Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada ", INFORMACAO, suporte::tituloErro("????")});
    portao([&] { return VALIDAR_NFSE_PROCESSO("0", 55, "ENTRADA", 4002, 884); }, std::nullopt);  // 504
    portao([&] { return VALIDAR_NFSE_PROCESSO("0", 55, "1", 4001, 884); },
           Caixa{"Esta Nota Fiscal de Serviço Ja Foi Cancelada ", INFORMACAO, suporte::tituloErro("174")});
    const Caixa naoLocalizado{"Documento Fiscal Não Localizado nos Arquivos Fiscais "};
    portao([&] { return VALIDAR_NFSE_PROCESSO(proprio, 55, "ENTRADA", 4001, 883); }, naoLocalizado);  // it is outbound
    portao([&] { return VALIDAR_NFSE_PROCESSO("0-Emissão Propria", 55, "SAIDA", 4001, 883); }, naoLocalizado);
}

TEST_F(Nfse, AnEmptyDirectionAnswersAtOnce)
{
    // Drops earlier boxes, so the final check speaks for these two calls alone. Both return false
    // without a box, though 777 under 1532 passes with SAIDA: a caller that gets false can't
    // assume the user was told why.
    mensagens.limpar();
    EXPECT_FALSE(VALIDAR_NFSE_PROCESSO("DOCUMENTO FISCAL - PROPRIO", 99, "", 777, 1532));
    EXPECT_FALSE(VALIDAR_NFSE_PROCESSO("EMISSÃO PROPRIA", 55, "", 4001, 1));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(Nfse, NumberConversions)
{
    // 4001 now exists as an own document, NR_FISCAL 1, and as a third-party one, NR_FISCAL 3, so
    // the first argument must choose the table: 0 reads the own one, 1 and -1 the other.
    suporte::executar(
        "INSERT INTO FISCAL_ARQLF_NFE_TERCEIRO (NR_FISCAL, NR_DF, SIT_REG) VALUES (3, 4001, 'E'), (4, 4009, 'X')");
    // Protocol 20 has a cancelled row to 9 ahead of the live one to 3, and a shipment to 1 shares
    // its number. Ignoring SIT_REG or mixing the tables could return the wrong document.
    suporte::executar(
        "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (20, 9, 'X'), (20, 3, 'E')");
    suporte::executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (20, 1, 'E')");
    suporte::executar("INSERT INTO fin_receita (NR_RECEITA, nFAT, SIT_REG) VALUES (9001, 7001, 'X')");
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_DF(0, 4001), 1);
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_DF(1, 4001), 3);
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_DF(-1, 4001), 3);
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_DF(1, 4009), 0);  // cancelled
    EXPECT_EQ(BUSCAR_NR_DF_POR_NR_FISCAL(0, 2), 4002);
    EXPECT_EQ(BUSCAR_NR_DF_POR_NR_FISCAL(2, 2), 0);
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_PROTOCOLO("RMR", 20), 3);
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_PROTOCOLO("rmr", 20), 1);  // anything but "RMR" is a shipment protocol
    EXPECT_EQ(BUSCAR_NR_FISCAL_POR_PROTOCOLO("RMX", 20), 1);
    EXPECT_EQ(BUSCAR_PR_NFSE_PROPRIA("NFSe", 881), 11);
    EXPECT_EQ(BUSCAR_PR_NFSE_PROPRIA("NFSe", 884), 0);       // cancelled NFS-e
    EXPECT_EQ(BUSCAR_PR_NFSE_PROPRIA("RECEITA", 9001), 10);  // whatever the receivable's state
    EXPECT_EQ(BUSCAR_PR_NFSE_PROPRIA("NFSE", 881), 0);       // kinds compare exactly
    EXPECT_EQ(BUSCAR_NR_LCDF_NFSE_TERCEIRO("NFSe", 990), 50);
    EXPECT_EQ(BUSCAR_NR_LCDF_NFSE_TERCEIRO("DESPESA", 812), 50);
    EXPECT_EQ(BUSCAR_NR_LCDF_NFSE_TERCEIRO("DESPESA", 813), 0);
    EXPECT_EQ(BUSCAR_NR_LCDF_NFSE_TERCEIRO("RECEITA", 812), 0);
    EXPECT_TRUE(G_CONEXAO.nada());

    struct Caso {
        // The answer follows the count of rows not cancelled: none gives "I", one "U", two "V".
        // For 990 the closed row 61 counts beside 60; for 993 the cancelled 63 doesn't. 4001 under
        // NR NFE gives "U", so the own document with that number isn't counted.
        long long pse;
        const char* tipo;
        long long numero;
        const char* resposta;
    } casos[] = {
        {6270, "NR NFSE", 990, "V"},  // one live and one closed
        {6270, "NR NFSE", 993, "U"},  // one live and one cancelled
        {6270, "NR NFSE", 995, "I"}, {6270, "NR NFE", 4001, "U"},
        {6270, "NR NFE", 4009, "I"}, {6271, "NR NFE", 4001, "I"},  // another process reads nothing
        {6270, "NR DF", 4001, "I"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(VERIFICAR_DF_TERCEIRO_DUPLICADO(c.pse, c.tipo, c.numero), c.resposta);
    }
}

}  // namespace
