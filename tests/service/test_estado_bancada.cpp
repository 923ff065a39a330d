// The technician bench's rules on its state, without a window: the order loaded into the state,
// the next-status rule in the word a step gives it, and the product whose repair sheet counts.

#include "service/bench/estado_bancada.h"

#include <gtest/gtest.h>

#include <functional>

using service::EstadoBancada;
using service::OsBancada;

namespace {

// An order as the bench reads it: a customer's unit of account 19, service code 1, in repair.
OsBancada ordem()
{
    OsBancada os;
    os.NR_OS = QStringLiteral("1002");
    os.RMR = QStringLiteral("900");
    os.CODPROD = QStringLiteral("501");
    os.PN_CLIENTE = QStringLiteral("PN-501");
    os.CTRL_INTERNO = QStringLiteral("P004712");
    os.SERIE_PECA = QStringLiteral("SN-4712");
    os.DM = QStringLiteral("R");
    os.SIT_ITEM = QStringLiteral("OK");
    os.CCSP = 19;
    os.NOME_CCSP = QStringLiteral("REPARO CLIENTE");
    os.CS = QStringLiteral("1");
    os.IDtRS = QStringLiteral("1");
    os.CRS = QStringLiteral("26302");
    os.CMZ = QStringLiteral("0");
    os.NR_NFE = QStringLiteral("5501");
    os.DT_NFE = QStringLiteral("30/11/2026");
    os.IDtOpFiscal = QStringLiteral("3");
    os.SPS = QStringLiteral("211");
    os.SIT_OS = QStringLiteral("2");
    os.S_PROD = QStringLiteral("3");
    os.STS = QStringLiteral("1");
    os.CTR = QStringLiteral("11");
    os.NDF = QStringLiteral("N");
    os.IBM = QStringLiteral("S");
    os.ZUZIV = QStringLiteral("SIM");
    os.PM = QStringLiteral("S");
    return os;
}

// A state the previous order on the bench left, with a step's numbers in it.
EstadoBancada anterior()
{
    EstadoBancada e;
    e.acao = QStringLiteral("FINALIZAR");
    e.CCSP.ler(QStringLiteral("45"));
    e.NOME_CCSP = QStringLiteral("ESTOQUE");
    e.CTR = QStringLiteral("99");
    e.CODPROD_DIV = QStringLiteral("777");
    e.OSMASTER = QStringLiteral("1234");
    e.SPS_MASTER.ler(QStringLiteral("225"));
    e.SPS_NEW.ler(QStringLiteral("400"));
    e.SPR.ler(QStringLiteral("3"));
    e.NRPEDIDO = QStringLiteral("8803");
    return e;
}

TEST(EstadoDaBancada, AnOrderLoadedTakesItsCodesAndNothingOfThePreviousOne)
{
    EstadoBancada e = anterior();
    service::TOMAR_OS(e, ordem(), QStringLiteral("7"));
    EXPECT_EQ(e.NR_OS, "1002");
    EXPECT_EQ(e.CODTEC, "7");  // the user who takes the steps
    EXPECT_EQ(QString(e.CCSP.texto()), "19");
    EXPECT_EQ(e.NOME_CCSP, "REPARO CLIENTE");
    EXPECT_EQ(QString(e.CS.texto()), "1");
    EXPECT_EQ(e.CRS, "26302");
    EXPECT_EQ(QString(e.SPS.texto()), "211");
    EXPECT_EQ(QString(e.SPS_NEW.texto()), "211") << "a step left unchanged keeps this order's own status";
    EXPECT_EQ(e.CTR, "11");
    EXPECT_EQ(e.CODPROD_DIV, "") << "the divergent part is the screen's lookup, once the item diverges";
    EXPECT_EQ(e.OSMASTER, "0");
    EXPECT_EQ(QString(e.SPS_MASTER.texto()), "0");
    // what the load does not read stays: the step's word, the repair situation, the parts sale
    EXPECT_EQ(e.acao, "FINALIZAR");
    EXPECT_EQ(QString(e.SPR.texto()), "3");
    EXPECT_EQ(e.NRPEDIDO, "8803");

    service::TOMAR_MESTRE(e, service::OsMestre{QStringLiteral("1001"), QStringLiteral("225")});
    EXPECT_EQ(e.OSMASTER, "1001");
    EXPECT_EQ(QString(e.SPS_MASTER.texto()), "225");
    service::TOMAR_MESTRE(e, service::OsMestre{std::nullopt, std::nullopt});
    EXPECT_EQ(e.OSMASTER, "0");
    EXPECT_EQ(QString(e.SPS_MASTER.texto()), "");
}

// A column the order has Null, or an account that changes what the order shows, and what the state
// then holds.
TEST(EstadoDaBancada, AnOrdersNullsAndItsAccountGiveTheBenchsDefaults)
{
    struct Caso {
        const char* nome;
        std::function<void(OsBancada&)> mudar;
        std::function<QString(const EstadoBancada&)> campo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"no party type", [](OsBancada& o) { o.IDtRS.reset(); }, &EstadoBancada::IDtRS, "0"},
        {"no party", [](OsBancada& o) { o.CRS.reset(); }, &EstadoBancada::CRS, "0"},
        {"no head office", [](OsBancada& o) { o.CMZ.reset(); }, &EstadoBancada::CMZ, ""},
        {"no fiscal operation", [](OsBancada& o) { o.IDtOpFiscal.reset(); }, &EstadoBancada::IDtOpFiscal, "0"},
        {"no customer handling", [](OsBancada& o) { o.IBM.reset(); }, &EstadoBancada::IBM, "N"},
        {"no call card", [](OsBancada& o) { o.ZUZIV.reset(); }, &EstadoBancada::COBRA, "N"},
        {"no OIP mark", [](OsBancada& o) { o.PM.reset(); }, &EstadoBancada::PM, "NÃO"},
        {"no solution", [](OsBancada& o) { o.CTR.reset(); }, &EstadoBancada::CTR, ""},
        {"no status", [](OsBancada& o) { o.SPS.reset(); }, [](const EstadoBancada& e) { return e.SPS_NEW.texto(); },
         ""},
        {"no service", [](OsBancada& o) { o.CS.reset(); }, [](const EstadoBancada& e) { return e.CS.texto(); }, ""},
        {"no account: no account's name", [](OsBancada& o) { o.CCSP.reset(); }, &EstadoBancada::NOME_CCSP, ""},
        {"a stock product has no party", [](OsBancada& o) { o.CCSP = 45; }, &EstadoBancada::CRS, ""},
        {"a stock product has no party type", [](OsBancada& o) { o.CCSP = 45; }, &EstadoBancada::IDtRS, ""},
        {"a stock product keeps its note", [](OsBancada& o) { o.CCSP = 45; }, &EstadoBancada::NR_NFE, "5501"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OsBancada os = ordem();
        c.mudar(os);
        EstadoBancada e = anterior();
        service::TOMAR_OS(e, os, QStringLiteral("7"));
        EXPECT_EQ(c.campo(e), QString::fromUtf8(c.esperado));
    }
}

// The same order in the word each step gives the rule: the word decides, whatever the page the
// bench stands on (the state's own word is the finish's throughout).
TEST(EstadoDaBancada, TheStatusRuleRunsInTheWordTheStepGivesIt)
{
    struct Caso {
        const char* palavra;
        service::EscolhasStatusBancada escolhas;
        const char* SPS_NEW;  // "": refused, the state keeps its next status
        const char* SITOS;
        bool leCtrlq;
    };
    using Escolhas = service::EscolhasStatusBancada;
    const Caso casos[] = {
        // the master order's adjustment inside a finish
        {"AJUSTARMASTER", Escolhas{}, "215", "2", false},
        {"FINALIZAR", Escolhas{{}, false, false, QStringLiteral("S")}, "400", "2", true},
        {"FINALIZAR", Escolhas{{}, false, false, QStringLiteral("N")}, "273", "2", true},
        // an account without finish situations: the finish is refused, not another word
        {"FINALIZAR", Escolhas{{}, true, false, QStringLiteral("S")}, "", "2", true},
        {"PARAR", Escolhas{{}, true, false, {}}, "221", "2", false},
        {"ENCERRAR PEDIDO", Escolhas{{}, false, true, {}}, "131", "2", false},
        {"ENCERRAR PEDIDO", Escolhas{}, "120", "2", false},
        {"SUPORTE", Escolhas{}, "265", "17", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.palavra) + " " + c.escolhas.CTRLQ.toStdString());
        EstadoBancada e;
        service::TOMAR_OS(e, ordem(), QStringLiteral("7"));
        e.acao = QStringLiteral("FINALIZAR");
        e.SPR.ler(QStringLiteral("1"));
        const service::EntradaStatusBancada entrada =
            service::ENTRADA_DE_STATUS(e, QString::fromLatin1(c.palavra), c.escolhas);
        EXPECT_EQ(service::LER_CTRLQ(entrada), c.leCtrlq);
        const service::DecisaoStatusBancada d = service::ATUALIZAR_STATUS_MERIDANO(entrada);
        EXPECT_EQ(d.RECUSA.isEmpty(), *c.SPS_NEW != '\0') << d.RECUSA.toStdString();
        service::TOMAR_DECISAO(e, d);
        EXPECT_EQ(QString(e.SPS_NEW.texto()), *c.SPS_NEW ? QString::fromLatin1(c.SPS_NEW) : QStringLiteral("211"));
        EXPECT_EQ(e.SITOS, c.SITOS);
        EXPECT_EQ(e.acao, "FINALIZAR") << "the rule's word is an argument: the state's stays";
    }
}

TEST(EstadoDaBancada, TheRepairSheetIsTheDivergentPartsForADivergentItemOnly)
{
    struct Caso {
        const char* SIT_ITEM;
        const char* produto;
    };
    for (const Caso& c : {Caso{"DIVERGENTE", "777"}, Caso{"OK", "501"}, Caso{"divergente", "501"}, Caso{"", "501"}}) {
        SCOPED_TRACE(c.SIT_ITEM);
        EstadoBancada e;
        e.CODPROD = QStringLiteral("501");
        e.CODPROD_DIV = QStringLiteral("777");
        e.SIT_ITEM = QString::fromLatin1(c.SIT_ITEM);
        EXPECT_EQ(service::PRODUTO_DA_FICHA(e), c.produto);
        const service::EntradaOrdemProducao op = service::ORDEM_PRODUCAO_DO_ESTADO(e);
        EXPECT_EQ(op.CODPROD_FICHA, c.produto);
        EXPECT_EQ(op.CODPROD, "501") << "the order's own product stays the order's";
    }
}

}  // namespace
