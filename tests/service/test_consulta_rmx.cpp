// The shipment protocol inquiry driven as a user drives it: opened from the service-order
// inquiry, a number typed and Enter pressed, the header, party, position strip and items read,
// refused numbers, and a second protocol after "Cancelar".

#include "bancada_teste.h"

#include "support/grade_que_falha.h"

#include "service/orders/DEREC_FRMPSS_RMX_DETALHE.h"
#include "service/orders/consulta_rmx.h"
#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::DEREC_FRMPSS_RMX_DETALHE;
using service::KORVANTE_FRMORDEMSERVICO;

namespace {

const QString NAO_LOCALIZADO = QStringLiteral(
    "RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
    "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");

constexpr long long VERMELHO_CLARO = 8421631, VERMELHO = 255, VERDE = 49152, LARANJA = 33023;

class ConsultaRmx : public bancada::Teste {
protected:
    // The inquiry as the service-order inquiry's "Detalhar RMX" opens it.
    DEREC_FRMPSS_RMX_DETALHE& abrirConsulta()
    {
        clicar(abrir(), QStringLiteral("BTOS"));
        KORVANTE_FRMORDEMSERVICO& os = tela<KORVANTE_FRMORDEMSERVICO>();
        digitar(os, QStringLiteral("TXTNUMERO"), QStringLiteral("33001"));
        teclar(os, QStringLiteral("TXTNUMERO"), 13);
        clicar(os, QStringLiteral("BTCSTAR_RMX"));
        EXPECT_EQ(telas.aberturas().back().tela, "DEREC_FRMPSS_RMX_DETALHE");
        EXPECT_TRUE(telas.aberturas().back().modal);
        return tela<DEREC_FRMPSS_RMX_DETALHE>();
    }

    static void consultar(DEREC_FRMPSS_RMX_DETALHE& t, const QString& numero)
    {
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    static std::vector<long long> cores(const DEREC_FRMPSS_RMX_DETALHE& t)
    {
        std::vector<long long> r;
        for (const Rotulo* c : t.CAIXAS) r.push_back(c->BackColor());
        return r;
    }

    static QStringList linha(const DEREC_FRMPSS_RMX_DETALHE& t, int l)
    {
        QStringList r;
        for (int c = 0; c < t.GRIDPEDIDO->Cols(); ++c) r << t.GRIDPEDIDO->TextMatrix(l, c);
        return r;
    }

    static void esperarEntrada(const DEREC_FRMPSS_RMX_DETALHE& t)
    {
        EXPECT_TRUE(t.visivel(QStringLiteral("TXTNUMERO")));
        EXPECT_TRUE(t.visivel(QStringLiteral("FRADADOS")));
        EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));
        EXPECT_FALSE(t.visivel(QStringLiteral("FRASTATUS_MERIDANO")));
        EXPECT_FALSE(t.visivel(QStringLiteral("BTCANCELAR")));
        EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
    }
};

TEST_F(ConsultaRmx, OpensEmptyOnProcess5320AndTakesOnlyDigits)
{
    DEREC_FRMPSS_RMX_DETALHE& t = abrirConsulta();
    EXPECT_EQ(G_FORM_ATUAL, "CSTAR RMX");
    EXPECT_EQ(t.windowTitle(), "CONSULTAR PROTOCOLO - RMX");
    EXPECT_EQ(t.LBLCFS->text(), "556");
    EXPECT_EQ(t.LBLPSE->text(), "5320");
    EXPECT_EQ(t.CMBSEL->text(), "CST01-CONSULTAR PROTOCOLO RMX");
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_EQ(t.TabIndex(QStringLiteral("TXTNUMERO")), 0);
    esperarEntrada(t);
    EXPECT_TRUE(t.visivel(QStringLiteral("BTAJUDA")));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTSAIR")));

    for (int tecla : {int('5'), int('A'), int(','), int('.'), int('3'), int(' '), int('7'), 8, int('0')})
        teclar(t, QStringLiteral("TXTNUMERO"), tecla);
    EXPECT_EQ(t.TXTNUMERO->text(), "530");
    // no help of its own: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    clicar(t, QStringLiteral("BTAJUDA"));
    EXPECT_TRUE(mensagens.consumido());
    t.TXTNUMERO->clear();
    teclar(t, QStringLiteral("TXTNUMERO"), 13);  // an empty field: nothing at all
    esperarEntrada(t);
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ConsultaRmx, AProtocolShowsItsHeaderPartyStripAndItems)
{
    DEREC_FRMPSS_RMX_DETALHE& t = abrirConsulta();
    consultar(t, QStringLiteral("5370"));
    EXPECT_TRUE(t.visivel(QStringLiteral("FRASTATUS_MERIDANO")));
    EXPECT_TRUE(t.visivel(QStringLiteral("TABGERAL")));
    EXPECT_FALSE(t.visivel(QStringLiteral("FRAOPCAO")));
    EXPECT_FALSE(t.visivel(QStringLiteral("FRADADOS")));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTCANCELAR")));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(t.TABGERAL->TabVisible(k)) << k;

    EXPECT_EQ(t.LBLRMX->text(), "5370");
    EXPECT_EQ(t.LBLIDtRMX->text(), "1");
    EXPECT_EQ(t.LBLTIPO_RMX->text(), "FATURAMENTO");
    EXPECT_EQ(t.LBLNR_FISCAL->text(), "5370");
    EXPECT_EQ(t.LBLNOTAFISCAL->text(), "000004711-02/03/2021");
    EXPECT_EQ(t.LBLIDtRS->text(), "1");
    EXPECT_EQ(t.LBLTIPORS->text(), "CLIENTE");
    EXPECT_EQ(t.LBLCRS->text(), "5370");
    EXPECT_EQ(t.LBLCMZ->text(), "1");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "CLIENTE EXPEDICAO LTDA");
    EXPECT_EQ(t.LBLIBM->text(), "S");
    EXPECT_EQ(t.LBLSPS->text(), "510");
    EXPECT_EQ(t.LBLSTATUS->text(), "AGUARDA EMISSAO");
    // status 510 stands at stage 13: stages 11 and 12 done, 14 to 18 ahead, box 1 untouched
    EXPECT_EQ(cores(t), (std::vector<long long>{VERMELHO_CLARO, VERDE, VERDE, LARANJA, VERMELHO, VERMELHO, VERMELHO,
                                                VERMELHO, VERMELHO}));
    EXPECT_EQ(t.LBLSTATUSPARADO->text(), "SEPARAR PRENOTA");

    // live items in ITEM order, one row per customer part number
    ASSERT_EQ(t.GRIDPEDIDO->Cols(), 24);
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 4);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 7), "STATUS");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(0, 21), "DEVM -DEVOLUÇÃO MATERIAL");
    EXPECT_EQ(linha(t, 1), (QStringList{"3",
                                        "PNC5371A",
                                        "FONTE EXPEDICAO",
                                        "PN-X38",
                                        "5371",
                                        "P053710",
                                        "SN-X2",
                                        "AGUARDA SEPARAR",
                                        "",
                                        "",
                                        "",
                                        "5370",
                                        "P053700",
                                        "SN-X1",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "5371",
                                        "",
                                        "5371 / DEVOLVER AO CLIENTE",
                                        "",
                                        linha(t, 1).value(23)}));
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(2, 1), "PNC5371B");
    EXPECT_EQ(linha(t, 3), (QStringList{"1",
                                        "PNC5370",
                                        "MODULO EXPEDICAO",
                                        "PN-X37",
                                        "",
                                        "",
                                        "",
                                        "SEPARADO/CONFERIDO",
                                        "5370",
                                        "P053700",
                                        "SN-X1",
                                        "",
                                        "",
                                        "",
                                        "TECNICO OITO",
                                        "02/03/2021",
                                        "10:11:12",
                                        "537 / RESERVA EXPEDICAO",
                                        "5370 / RESERVA CLIENTE",
                                        "5370",
                                        "L5370",
                                        "5370 / ",
                                        "2",
                                        linha(t, 3).value(23)}));
    EXPECT_FALSE(linha(t, 3).value(23).isEmpty());
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(ConsultaRmx, ARefusedNumberShowsTheGatesMessageAndWaitsAgain)
{
    DEREC_FRMPSS_RMX_DETALHE& t = abrirConsulta();
    // cancelled, unknown, beyond 32 bits, pasted letters (typed keys never reach the field)
    for (const char* numero : {"5372", "5399", "99999999999", "53A70", "5370.0"}) {
        mensagens.esperar(NAO_LOCALIZADO, INFORMACAO);
        t.TXTNUMERO->setText(QString::fromLatin1(numero));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        esperarEntrada(t);
        EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO) << numero;
        EXPECT_TRUE(t.LBLRMX->text().isEmpty()) << numero;
        EXPECT_TRUE(mensagens.consumido()) << numero;
    }
    // the next number is checked again
    consultar(t, QStringLiteral("5370"));
    EXPECT_EQ(t.LBLTIPO_RMX->text(), "FATURAMENTO");
}

TEST_F(ConsultaRmx, AProtocolWithoutDocumentOrStatusReplacesTheLastOneWithoutError)
{
    DEREC_FRMPSS_RMX_DETALHE& t = abrirConsulta();
    consultar(t, QStringLiteral("5370"));
    clicar(t, QStringLiteral("BTCANCELAR"));
    esperarEntrada(t);
    EXPECT_TRUE(t.LBLIBM->text().isEmpty());

    consultar(t, QStringLiteral("5371"));
    EXPECT_EQ(t.LBLRMX->text(), "5371");
    for (const Rotulo* r : {t.LBLNR_FISCAL, t.LBLNOTAFISCAL, t.LBLIDtRS, t.LBLTIPORS, t.LBLCRS, t.LBLCMZ,
                            t.LBLRAZAOSOCIAL, t.LBLTIPO_RMX, t.LBLIDtRMX, t.LBLSPS, t.LBLSTATUS, t.LBLSTATUSPARADO})
        EXPECT_TRUE(r->text().isEmpty()) << r->objectName().toStdString();
    EXPECT_EQ(t.LBLIBM->text(), "N");
    EXPECT_EQ(cores(t), (std::vector<long long>{VERMELHO_CLARO, VERMELHO, VERMELHO, VERMELHO, VERMELHO, VERMELHO,
                                                VERMELHO, VERMELHO, VERMELHO}));
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 1);
    EXPECT_TRUE(mensagens.consumido());
    clicar(t, QStringLiteral("BTSAIR"));
    EXPECT_FALSE(Registro::carregada(&t));
}

class ConsultaRmxDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(ConsultaRmxDemo, TheDemoUserLooksUpADemoProtocolFromTheOrderInquiry)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTOS"));
    KORVANTE_FRMORDEMSERVICO& os = tela<KORVANTE_FRMORDEMSERVICO>();
    digitar(os, QStringLiteral("TXTNUMERO"), QStringLiteral("880003"));
    teclar(os, QStringLiteral("TXTNUMERO"), 13);
    clicar(os, QStringLiteral("BTCSTAR_RMX"));
    DEREC_FRMPSS_RMX_DETALHE& t = tela<DEREC_FRMPSS_RMX_DETALHE>();
    EXPECT_EQ(t.CMBSEL->text(), "CST01-CONSULTAR PROTOCOLO RMX");
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88370"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLTIPO_RMX->text(), "FATURAMENTO");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(t.LBLNOTAFISCAL->text(), "000004711-17/12/2026");
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 9), "P880001");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 7), "SEPARADO/CONFERIDO");
    clicar(t, QStringLiteral("BTCANCELAR"));
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("88371"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLRMX->text(), "88371");
    EXPECT_TRUE(mensagens.consumido());
}

// The product grid's layout failing inside its loader is reported under the layout's own code;
// the loader's statement failing, under the loader's.
TEST_F(ConsultaRmx, AFailingProductGridLayoutIsReportedUnderItsOwnCode)
{
    struct Caso {
        const char* nome;
        bool gradeFalha;  // else the statement's table is gone
        const char* codigo;
        const char* procedimento;
    };
    const Caso casos[] = {{"layout", true, "D-0556-00014", "AJUSTAR_GRIDPRODUTO"},
                          {"statement", false, "D-0556-00013", "CARREGAR_GRIDPRODUTO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString codigo, procedimento;
        definirRelatorErro([&](Form*, const ErroExecucao&) {
            codigo = G_COD_ERRO;
            procedimento = G_PROCEDIMENTO;
        });
        suporte::GradeQueFalha falha;
        ModeloGrade normal;
        if (!c.gradeFalha) executar("RENAME TABLE derec_rmx_reldados TO derec_rmx_reldados_fora");
        struct Restaurar {
            bool renomeada;
            ~Restaurar()
            {
                if (renomeada) executar("RENAME TABLE derec_rmx_reldados_fora TO derec_rmx_reldados");
            }
        } restaurar{!c.gradeFalha};
        trap(nullptr, QStringLiteral("D-0556-00013"), QStringLiteral("CARREGAR_GRIDPRODUTO"), [&] {
            service::consulta::CARREGAR_GRIDPRODUTO_RMX(c.gradeFalha ? static_cast<ModeloGrade&>(falha) : normal, 1);
        });
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        EXPECT_EQ(procedimento, QString::fromLatin1(c.procedimento));
    }
}

}  // namespace
