// The selection rules of the choice of material, on rows of the material list: which click is
// refused with which message, which mark it leaves and what the shipment labels hold after it.

#include "billing/escolha_material.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using billing::ContextoEscolha;
using billing::ESCOLHER_MATERIAL;
using billing::EstadoEscolha;

namespace {

// A unit that, with no field changed, passes the selection rules exercised here. Tests override by
// designated initializer only the fields they need, so those must be named in declaration order.
// The values are text because they go straight into grid cells, and an empty string stands for a
// value the unit lacks.
struct Unidade {
    const char* ccsp = "10";
    const char* idprnf = "1";
    const char* stdev = "1";
    const char* codprod = "500";
    const char* ordem = "OC-1";
    const char* rstr = "";
    const char* pn = "PN-500";
    const char* marca = "";
    const char* os = "9001";
};

// Lays a unit out as one row of the material list, where columns are known only by position: 0 is
// the mark, 17 the service account, 21 the incoming-note relation, 25 and 26 the purchase order
// and its number, 29 the return status, 30 the restriction. A column moved in the list has to be
// moved here too.
QStringList linha(const Unidade& u)
{
    QStringList c;
    // The row gets its full width of 37 first, because the assignments below index into it;
    // columns not assigned stay empty.
    for (int i = 0; i < 37; ++i) c << QString();
    c[0] = QString::fromUtf8(u.marca);
    // Columns 1 to 3 are fixed texts that come back in the message about the missing incoming-note
    // relation, as 1234, COD and PRODUTO.
    c[1] = QStringLiteral("1234");
    c[2] = QStringLiteral("COD");
    c[3] = QStringLiteral("PRODUTO");
    c[4] = QString::fromUtf8(u.pn);
    c[7] = QString::fromUtf8(u.os);
    // The internal control number follows from the order number: 9002 becomes P009002, the form
    // the refusals quote.
    c[9] = QStringLiteral("P00") + QString::fromUtf8(u.os);
    c[14] = QString::fromUtf8(u.codprod);
    c[17] = QString::fromUtf8(u.ccsp);
    c[21] = QString::fromUtf8(u.idprnf);
    c[25] = QString::fromUtf8(u.ordem);
    // The order number exists only together with an order, so a unit without a purchase order has
    // both cells empty.
    c[26] = *u.ordem ? QStringLiteral("77") : QString();
    c[29] = QString::fromUtf8(u.stdev);
    c[30] = QString::fromUtf8(u.rstr);
    return c;
}

// A context in which a click is allowed: process 1220, a customer and an incoming invoice are all
// set. The arguments vary only what switches rules on: a tfc of 2 brings in the product and
// purchase-order rules, while 1 lets a different product through, and a sit of DIVERGENTE brings
// in the restriction rule.
ContextoEscolha envio(long long tfc = 0, long long opfiscal = 0, const char* sit = "OK")
{
    ContextoEscolha c;
    c.LBLPSE = QStringLiteral("1220");
    c.LBLPROCESSO = QStringLiteral("ENVIAR");
    c.LBLCRS = QStringLiteral("300");
    c.TXTNR_NFE = QStringLiteral("1234");
    c.SIT_ITEM = QString::fromUtf8(sit);
    c.TFC_CLIENTE = tfc;
    c.OPFISCAL_CLIENTE = opfiscal;
    return c;
}

TEST(EscolhaMaterial, EachRuleRefusesTheClickThatBreaksIt)
{
    // Already marked through its cell, without a click, so each case needs just one call and an
    // accepted second unit makes the count 2.
    const Unidade marcada{.marca = "SIM"};
    struct Caso {
        const char* nome;
        ContextoEscolha contexto;
        Unidade outra;             // the unit clicked after the marked one
        const char* mensagem;      // "" accepted
        bool fica;                 // the clicked unit keeps its mark
        // Only the account 316 case changes this; both units must then share 316, or the account
        // rule would refuse the click first.
        const char* conta = "10";  // service account of the marked unit
    };
    // each refusal names the unit it is about and what the user does: a unit that cannot leave with
    // the marked ones leaves in a protocol of its own, one that cannot leave is unmarked
    const char* const OUTRA = " - A ORDEM DE SERVIÇO NR >> 9002 (CTRL INTERNO >> P009002)";
    // Builds the refusal for a unit that differs from the marked ones, quoting both values: for
    // the account case, 11 for unit 9002 and 10 for the marked. The vector is static because the
    // table keeps only a char pointer, so the text has to outlive the call.
    auto mistura = [&](const char* regra, const char* qual, const char* deste, const char* marcadas, const char* cada) {
        static std::vector<std::string> textos;
        textos.push_back(std::string(regra) + OUTRA + " É " + qual + " >> " + deste + " E AS MARCADAS " + qual +
                         " >> " + marcadas + " ,POR FAVOR ENVIE AS UNIDADES DE CADA " + cada +
                         " EM SEU PROPRIO PROTOCOLO RMX");
        return textos.back().c_str();
    };
    // The refusal for a unit that fails on its own account, with no value of the marked units to
    // compare; its text is kept in the same way.
    auto sozinha = [&](const char* regra, const char* fim) {
        static std::vector<std::string> textos;
        textos.push_back(std::string(regra) + OUTRA + fim);
        return textos.back().c_str();
    };
    // Each row departs from the marked unit in the one respect its rule looks at, besides the
    // order number 9002, so a refusal can be traced to a single rule. A message and a lost mark do
    // not always go together: a return status never captured is reported, yet the unit stays
    // marked.
    const Caso casos[] = {
        {"same account", envio(), Unidade{.os = "9002"}, "", true},
        {"other account", envio(), Unidade{.ccsp = "11", .os = "9002"},
         mistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA CONTA ", "DA CONTA DE SERVIÇO", "11", "10", "CONTA"), false},
        {"no incoming-note relation", envio(), Unidade{.idprnf = "", .os = "9002"},
         sozinha("POR FAVOR INFORME AO SUPERVISOR ,O ITEM DO PEDIDO NAO POSSUI RELAÇÃO DE ENTRADA DA TABELA RELNOTA "
                 ",INFORME AO SUPERVISOR >> O PRODUTO >>PRODUTO PN CLIENTE COD NOTA ENTRADA >> 1234",
                 " NÃO PODE SEGUIR SEM ELA ,DESMARQUE-A PARA ENVIAR AS DEMAIS"),
         false},
        {"other return status", envio(), Unidade{.stdev = "7", .os = "9002"},
         mistura("SELECIONE SOMENTE PEÇAS COM O MESMO STATUS DE DEVOLUÇÃO ", "DO STATUS DE DEVOLUÇÃO", "7", "1",
                 "STATUS DE DEVOLUÇÃO"),
         false},
        {"return status never captured (stays marked)", envio(), Unidade{.stdev = "", .os = "9002"},
         sozinha(" INFORME AO SUPERVISOR DO SISTEMA QUE O ITEM SELECIONADO NÃO CAPTUROU O STdev DA ORDEM DE SERVIÇO",
                 " ,DESMARQUE-A PARA ENVIAR AS DEMAIS"),
         true},
        {"strict: other product", envio(2), Unidade{.codprod = "501", .pn = "PN-501", .os = "9002"},
         mistura("POR FAVOR SELECIONE ITEMS SOMENTE COM O MESMO PN CLIENTE", "DO PN CLIENTE", "PN-501", "PN-500",
                 "PN CLIENTE"),
         false},
        {"not strict: other product", envio(1), Unidade{.codprod = "501", .os = "9002"}, "", true},
        {"strict: no purchase order", envio(2), Unidade{.ordem = "", .os = "9002"},
         sozinha("POR FAVOR VERIFIQUE ,ESTA SEM ORDEM DE COMPRA ASSOCIADA ",
                 " NÃO PODE SEGUIR SEM A ORDEM DE COMPRA DO CLIENTE ,DESMARQUE-A PARA ENVIAR AS DEMAIS"),
         false},
        {"strict: other purchase order", envio(2), Unidade{.ordem = "OC-2", .os = "9002"},
         mistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA ORDEM DE COMPRA ", "DA ORDEM DE COMPRA", "OC-2", "OC-1",
                 "ORDEM DE COMPRA"),
         false},
        {"strict, account 316: no order rule", envio(2), Unidade{.ccsp = "316", .ordem = "", .os = "9002"}, "", true,
         "316"},
        {"operation 3: other product", envio(2, 3), Unidade{.codprod = "501", .pn = "PN-501", .os = "9002"},
         mistura("POR FAVOR SELECIONE ITEMS SOMENTE COM O MESMO PN CLIENTE", "DO PN CLIENTE", "PN-501", "PN-500",
                 "PN CLIENTE"),
         false},
        {"divergent: other restriction", envio(0, 0, "DIVERGENTE"), Unidade{.rstr = "9", .os = "9002"},
         mistura("SELECIONE PRODUTOS ,SOMENTE DE MESMA RSTR-MESMO TIPO DE DIVERGENCIA ", "DO TIPO DE DIVERGENCIA", "9",
                 "", "TIPO DE DIVERGENCIA"),
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Unidade primeira = marcada;
        primeira.ccsp = c.conta;
        // Rebuilt for each case, since the call writes the mark into column 0 of the rows it is
        // given.
        std::vector<QStringList> linhas{linha(primeira), linha(c.outra)};
        EstadoEscolha e;
        // The state as it stands with one unit already marked; an accepted second click must leave
        // the button on.
        e.BTCONFIRMAR = true;
        const auto r = ESCOLHER_MATERIAL(linhas, 1, c.contexto, e);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhas[1][0], c.fica ? QStringLiteral("SIM") : QString());
        EXPECT_EQ(linhas[0][0], "SIM");  // the unit marked before keeps its mark
        if (!*c.mensagem) {
            EXPECT_TRUE(r.contou);
            EXPECT_EQ(r.marcados, 2);
            EXPECT_TRUE(e.BTCONFIRMAR);
        } else {
            // Holds for the uncaptured return status as well: the mark stays, but the click
            // reports no count.
            EXPECT_FALSE(r.contou);
        }
    }
}

// Follows one state object through four clicks, since the labels build up from click to click and
// a second click on a marked row takes its mark away.
TEST(EscolhaMaterial, AcceptedUnitsFillTheShipmentLabelsAndUnmarkingCountsAgain)
{
    // The relations differ, 9 and 8, so the label checked below shows which unit wrote it last;
    // account, status and purchase order agree, as the strict context requires.
    std::vector<QStringList> linhas{linha(Unidade{.ccsp = "25", .idprnf = "9", .stdev = "1"}),
                                    linha(Unidade{.ccsp = "25", .idprnf = "8", .stdev = "1"})};
    EstadoEscolha e;
    auto r = ESCOLHER_MATERIAL(linhas, 0, envio(2), e);
    EXPECT_TRUE(r.mensagem.isEmpty());
    r = ESCOLHER_MATERIAL(linhas, 1, envio(2), e);
    EXPECT_TRUE(r.mensagem.isEmpty());
    EXPECT_EQ(e.LBLCCSP, "25");
    EXPECT_EQ(e.LBLIDpRNF, "8");  // the last marked unit's relation
    EXPECT_EQ(e.LBLStDev, "1");
    EXPECT_EQ(e.LBLORDEMCOMPRA, "OC-1");
    EXPECT_EQ(e.LBLNR_OCC, "77");
    EXPECT_TRUE(e.LBLCODIGOSEL.isEmpty());
    EXPECT_EQ(r.marcados, 2);

    // both clicked again: nothing marked, the button hidden, the return status back to "VER"
    ESCOLHER_MATERIAL(linhas, 0, envio(2), e);
    // Only this result is checked, because the count reaches 0 when the second of the two marks
    // goes.
    r = ESCOLHER_MATERIAL(linhas, 1, envio(2), e);
    EXPECT_EQ(r.marcados, 0);
    EXPECT_FALSE(e.BTCONFIRMAR);
    EXPECT_TRUE(e.LBLIDpRNF.isEmpty());
    // Unlike the relation label, which is emptied, this one returns to a fixed text.
    EXPECT_EQ(e.LBLStDev, "VER");
}

// The conditions that come before the unit rules: without a customer or an invoice the click is
// refused with a message, and under another process it is ignored silently.
TEST(EscolhaMaterial, NothingIsMarkedBeforeTheCustomerAndTheInvoiceOrOutsideTheSend)
{
    struct Caso {
        const char* crs;
        const char* nfe;
        const char* pse;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", "1234", "1220", "POR FAVOR SELECIONE A RAZAO SOCIAL PARA DAR INICIO AO PROTOCOLO RMX"},
        {"300", "", "1220", "POR FAVOR SELECIONE A NOTA FISCAL DE ENTRADA PARA DAR INICIO AO PROTOCOLO RMX"},
        {"300", "1234", "9236", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pse);
        // A unit with no fault of its own and no other marked beside it, so only the context can
        // stop the click.
        std::vector<QStringList> linhas{linha(Unidade{})};
        ContextoEscolha contexto = envio();
        contexto.LBLCRS = QString::fromUtf8(c.crs);
        contexto.TXTNR_NFE = QString::fromUtf8(c.nfe);
        contexto.LBLPSE = QString::fromUtf8(c.pse);
        EstadoEscolha e;
        const auto r = ESCOLHER_MATERIAL(linhas, 0, contexto, e);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(linhas[0][0].isEmpty());
        // For process 9236 the message is empty although nothing was marked, so an empty message
        // alone does not mean the click was accepted.
        EXPECT_FALSE(r.contou);
    }
}

}  // namespace
