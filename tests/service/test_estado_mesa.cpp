// The supervisor desk's rules on its state, without a window: the order loaded into the state,
// the external-repair record of its history, the status rule in the state's word and the record
// an outsourcing or an RMA creates.

#include "support/oficina.h"

#include "service/supervisor/estado_mesa.h"

using service::EstadoMesa;
using service::OsMesa;

namespace {

class EstadoDaMesa : public oficina::Teste {};

// An order as the desk reads it: its codes, no account, no support status, no customer handling.
OsMesa ordem()
{
    OsMesa os;
    os.NR_OS = QStringLiteral("6301");
    os.RMR = QStringLiteral("77");
    os.CRS = QStringLiteral("26302");
    os.CODPROD = QStringLiteral("26310");
    os.SERIE_PECA = QStringLiteral("SN-Z9");
    os.SPS = QStringLiteral("262");
    os.SIT_OS = QStringLiteral("2");
    os.S_PROD = QStringLiteral("3");
    os.DM = QStringLiteral("N");
    os.CS = QStringLiteral("40");  // shown only with an account
    return os;
}

TEST_F(EstadoDaMesa, AnOrderLoadedLeavesNothingOfTheDecisionOnThePreviousOne)
{
    EstadoMesa e;
    e.decisao.SPS_NEW.ler(QStringLiteral("999"));
    e.decisao.StDev = QStringLiteral("10");
    e.decisao.CODSTEC = QStringLiteral("22");
    e.decisao.CTRLS = QStringLiteral("RMA");
    e.PROCESSOSTEC = QStringLiteral("08-TERCERIZAR SERVIÇO");
    e.decisao.PSE.ler(QStringLiteral("2074"));  // the queue is the desk's, not the order's
    service::TOMAR_OS(e, ordem());
    const service::DecisaoMesa& d = e.decisao;
    EXPECT_EQ(d.NR_OS, "6301");
    EXPECT_EQ(d.SERIE, "SN-Z9");
    EXPECT_EQ(QString(d.SPS.texto()), "262");
    EXPECT_EQ(d.SITOS, "2");
    EXPECT_EQ(d.SPROD, "3");
    EXPECT_EQ(d.IBM, "N");  // Null: no customer handling
    EXPECT_EQ(e.STS, "0");  // Null: no support status
    EXPECT_EQ(QString(d.CCSP.texto()), "");
    EXPECT_EQ(QString(d.CS.texto()), "");  // no account, no service
    EXPECT_EQ(d.NR_NFE, "");
    EXPECT_EQ(QString(d.PSE.texto()), "2074");
    EXPECT_EQ(e.TIPO_RS, "CLIENTE");  // the desk decides every order as a customer's
    EXPECT_TRUE(d.SPS_NEW.vazio());
    for (const QString* resto : std::initializer_list<const QString*>{&d.StDev, &d.CODSTEC, &d.CTRLS, &e.PROCESSOSTEC})
        EXPECT_EQ(*resto, "");

    OsMesa comConta = ordem();
    comConta.CCSP = QStringLiteral("12");
    comConta.IBM = QStringLiteral("S");
    comConta.STS = QStringLiteral("7");
    service::TOMAR_OS(e, comConta);
    EXPECT_EQ(QString(e.decisao.CCSP.texto()), "12");
    EXPECT_EQ(QString(e.decisao.CS.texto()), "40");
    EXPECT_EQ(e.decisao.IBM, "S");
    EXPECT_EQ(e.STS, "7");
}

TEST_F(EstadoDaMesa, TheHistoryGivesTheRecordItsTypeAndItsDispatch)
{
    EstadoMesa e;
    e.NR_ENVIO = QStringLiteral("55");
    service::TOMAR_HISTORICO(e, {{QStringLiteral("LBLNR_CTRLEPF"), QStringLiteral("8301")},
                                 {QStringLiteral("LBLIDtCTRLEPF"), QStringLiteral("1")},
                                 {QStringLiteral("LBLSPS_TERZ"), QStringLiteral("380")},
                                 {QStringLiteral("LBLNR_ENVIO"), QString()}});
    EXPECT_EQ(e.NR_CTRLEPF, "8301");
    EXPECT_EQ(e.decisao.IDtCTRLEPF, "1");
    EXPECT_EQ(e.NR_ENVIO, "");  // the history's empty dispatch replaces an earlier order's
    EXPECT_EQ(QString(e.decisao.SPS.texto()), "");
}

TEST_F(EstadoDaMesa, TheStatusRuleRunsInTheStatesWordAndLeavesItsAnswerInTheState)
{
    // an order at 262, the action "02-DEVOLVER S/CONSERTO" with its support code, item "OK"
    struct Caso {
        const char* acao;
        const char* fila;
        const char* codigo;
        const char* ccsp;
        // expected
        const char* spsNovo;
        const char* ccspNovo;
        const char* sitItem;
    };
    const Caso casos[] = {
        {"CONCLUIR", "2074", "22", "18", "999", "18", "OK"},            // the RMA queue's code 22
        {"CONCLUIR", "2074", "17", "18", "262", "18", "OK"},            // another code keeps the status
        {"CONCLUIR", "2071", "7", "12", "257", "512", "S/CONSERTO"},    // a return without repair
        {"INCLUIR_RMA", "2074", "23", "18", "256", "18", "OK"},         // the record the RMA's save creates
        {"SEL", "2071", "7", "12", "1", "12", "OK"},                    // outside a decision nothing changes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + c.fila + " " + c.codigo);
        EstadoMesa e;
        service::TOMAR_OS(e, ordem());
        e.acao = QString::fromLatin1(c.acao);
        e.decisao.PSE.ler(QString::fromLatin1(c.fila));
        e.decisao.CODSTEC = QString::fromLatin1(c.codigo);
        e.decisao.CCSP.ler(QString::fromLatin1(c.ccsp));
        e.decisao.SPS_NEW.ler(QStringLiteral("1"));
        e.decisao.SIT_ITEM = QStringLiteral("OK");
        e.PROCESSOSTEC = QStringLiteral("02-DEVOLVER S/CONSERTO");
        const service::Decisao entrada = service::DECISAO_DO_ESTADO(e);
        EXPECT_EQ(entrada.PROCESSO, c.acao);
        EXPECT_EQ(entrada.PROCESSOSTEC, "02-DEVOLVER S/CONSERTO");
        service::ATUALIZAR_STATUS_DA_MESA(e);
        EXPECT_EQ(QString(e.decisao.SPS_NEW.texto()), c.spsNovo);
        EXPECT_EQ(QString(e.decisao.CCSP.texto()), c.ccspNovo);
        EXPECT_EQ(e.decisao.SIT_ITEM, QString::fromUtf8(c.sitItem));
        EXPECT_EQ(QString(e.decisao.SPS.texto()), "262");  // the status loaded stays for the guard
    }
}

TEST_F(EstadoDaMesa, AnOutsourcingOrAnRmaCreatesItsRecordWithoutDispatch)
{
    for (const bool rma : {false, true}) {
        SCOPED_TRACE(rma);
        EstadoMesa e;
        service::TOMAR_OS(e, ordem());
        e.NR_ENVIO = QStringLiteral("55");
        service::PREPARAR_REGISTRO_EXTERNO(e, rma);
        EXPECT_EQ(e.decisao.CTRLS, rma ? "RMA" : "TERZ");
        EXPECT_EQ(e.decisao.IDtCTRLEPF, rma ? "3" : "1");
        EXPECT_EQ(e.NR_ENVIO, "0");
    }
}

}  // namespace
