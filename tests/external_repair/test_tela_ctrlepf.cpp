// The external-repair screen as the supervisor works it: opened from the desk's "CTRL EPF" in the
// processes of the context left behind, a unit found by its internal control number with its live
// record, dispatch and remittance, the supplier's repair position and budget saved all or nothing,
// the customer's approval and refusal, a supplier forecast and the reversal of a budget.

#include "ctrlepf_teste.h"

#include "external_repair/ctrlepf.h"
#include "core/passo_guardado.h"
#include "platform/erro.h"
#include "support/oficina_detalheepf.h"

#include <QLabel>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF;

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

class TelaCtrlepf : public ctrlepf::Teste {
protected:
    // The captions of the supplier's costs page that stand over no box: each caption shown has a
    // value or entry shown right under it.
    static QStringList legendasSemCaixa(const CTRLEPROD_FRMCTRLEPF& t)
    {
        QStringList sem;
        const QWidget* pagina = t.FRAFORNECEDOR_DESPESASTERZ;
        for (const QLabel* legenda : pagina->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!legenda->objectName().isEmpty() || !legenda->isVisibleTo(pagina)) continue;
            bool caixa = false;
            for (const QWidget* w : pagina->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w != legenda && !w->objectName().isEmpty() && w->isVisibleTo(pagina) &&
                    w->x() == legenda->x() && w->y() >= legenda->geometry().bottom() &&
                    w->y() <= legenda->geometry().bottom() + 4)
                    caixa = true;
            if (!caixa) sem << legenda->text();
        }
        return sem;
    }

    // Unit 126's budget sent by the supplier (position 6, informant and workshop description),
    // its typed value 100 left; `antes` runs before the position is chosen.
    static void orcamentoEnviadoDeCem(CTRLEPROD_FRMCTRLEPF& t, const std::function<void()>& antes = {})
    {
        clicar(t, "BtOrcamento");
        if (antes) antes();
        escolherTexto(t, "CMBPOSICAO_REPARO", "ORÇAMENTO ENVIADO");
        digitar(t, "TXTFORNECEDOR_INFORMOU", "JOAO");
        escolherAba(t, "TABFORNECEDOR", CTRLEPROD_FRMCTRLEPF::FOR_DESCRICAO);
        digitar(t, "TXTDESCRICAO_SERVOFICINA", "TROCA DO MODULO");
        escolherAba(t, "TABFORNECEDOR", CTRLEPROD_FRMCTRLEPF::FOR_DESPESAS);
        digitar(t, "TXTvORCA", "100");
        sairDoCampo(t);
    }
};

TEST_F(TelaCtrlepf, OpensFromTheDeskWithTheProcessesOfTheContextItIsGiven)
{
    G_CONTEXTO.clear();
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    EXPECT_EQ(telas.aberturas().back().tela, "CTRLEPROD_FRMCTRLEPF");
    EXPECT_EQ(t.windowTitle(), "CTRLEPF -CONTROLE EXTERNO DE PRODUTO E FORNECEDOR");
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.LBLFORMULARIO->text(), "CTRL EPF");
    EXPECT_EQ(t.LBLCFS->text(), "89");
    EXPECT_EQ(t.LBLPRC->text(), "30199");
    EXPECT_EQ(t.LBLMDADOS->text(), "CMER-TERCERIZACAO");
    EXPECT_EQ(t.LBLSELECAO->text(), "CMER-TERCERIZACAO");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList{"MANUTENÇÃO CTRLEPF"});
    EXPECT_EQ(botoes(t), (QStringList{"BTENVIO", "BTREMESSA", "BTCONSULTAR", "BTMANUTENÇÃO", "BTRELATORIO",
                                      "BTDETALHE_CTRLEPF", "BtSair"}));
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO));
    EXPECT_EQ(t.TABGERAL->TabCaption(CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO), "Informação");

    // the pop-up menu of the background switches to the reversal family
    menus.escolher("MNU_CTRLSAIDA", "MNU_CTRLSAIDA_ESTORNO");
    clicarFundo(t, 2);
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_CTRLSAIDA"});
    EXPECT_EQ(t.legenda("MNU_CTRLSAIDA_MANUTENÇÃO"), "MANUTENÇÃO");
    EXPECT_EQ(t.LBLOUTROFORM->text(), "ESTORNAR");
    EXPECT_EQ(G_CONTEXTO, "ESTORNAR");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{"ESTORNAR ORÇAMENTO CTRLEPF", "ESTORNAR POSIÇÃO CLIENTE CTRLEPF",
                                                    "ESTORNAR POSIÇÃO REPARO CTRLEPF"}));
    clicar(t, "BtSair");
    EXPECT_FALSE(Registro::carregada<CTRLEPROD_FRMCTRLEPF>());

    // an opening that passes the screen's own context (the desk passes none)
    G_CONTEXTO = QStringLiteral("TERZ");
    Registro::telaPorNome(QStringLiteral("CTRLEPROD_FRMCTRLEPF")).Show(true);
    CTRLEPROD_FRMCTRLEPF& terz = tela<CTRLEPROD_FRMCTRLEPF>();
    EXPECT_EQ(terz.LBLPRC->text(), "30101");
    EXPECT_EQ(terz.LBLMDADOS->text(), "CTRLEPF-CONTROLE EXTERNO DE PRODUTOS NO FORNECEDOR");
    EXPECT_EQ(itensCombo(terz, "CMBSEL"), (QStringList{"MANUTENÇÃO CTRLEPF", "OFICINA CTRLEPF", "RMA CTRLEPF"}));
    // the workshop process offers only cancel and exit
    escolherTexto(terz, "CMBSEL", "OFICINA CTRLEPF");
    EXPECT_EQ(terz.LBLPROCESSO->text(), "OFICINA");
    EXPECT_EQ(botoes(terz), (QStringList{"BTCANCELAR", "BtSair"}));
    EXPECT_FALSE(terz.visivel("FRAOPCAO"));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The desk opens the screen in its own context, none: the context an earlier screen left (the
// transfer screen's department, the login's) is none, and the screen offers the desk's processes
// without a word; an opening in its own context or its pop-up menu's families keeps its own.
TEST_F(TelaCtrlepf, AContextLeftByAnEarlierScreenIsNoContext)
{
    const std::pair<const char*, const char*> casos[] = {
        {"CTRLE PRODUCAO", ""}, {"ABERTURA", ""},       {"", ""},
        {"TERZ", "TERZ"},       {"terz", ""},           {"ESTORNAR", "ESTORNAR"},
        {"REPARO", "REPARO"},   {"REIMPRIMIR", "REIMPRIMIR"}};
    for (const auto& [deixado, contexto] : casos)
        EXPECT_EQ(external_repair::CONTEXTO_DA_ABERTURA(QString::fromLatin1(deixado)), contexto) << deixado;

    for (const char* deixado : {"CTRLE PRODUCAO", "ABERTURA"}) {
        SCOPED_TRACE(deixado);
        G_CONTEXTO = QString::fromLatin1(deixado);
        CTRLEPROD_FRMCTRLEPF& t = abrir();
        EXPECT_EQ(t.LBLOUTROFORM->text(), "");
        EXPECT_EQ(t.LBLPRC->text(), "30199");
        EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList{"MANUTENÇÃO CTRLEPF"});
        EXPECT_TRUE(mensagens.mostradas().empty()) << "nothing is said before a search";
        // the help line tells where the other families are
        EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE UMA DAS OPÇOES");
        EXPECT_TRUE(t.LBLAJUDA->toolTip().contains(QStringLiteral("BOTÃO DIREITO")));
        // the help opens on the outsourcing topic, not on the one the earlier screen left
        G_CONTEXTO_RECEBIDO = QString::fromLatin1(deixado);
        clicar(t, "BTAJUDA");
        EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
        EXPECT_EQ(G_CONTEXTO_RECEBIDO, "TERCERIZACAO");
        Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Unload();
        clicar(t, "BtSair");
    }
}

TEST_F(TelaCtrlepf, TheStartButtonsOpenTheirScreensWithTheirContexts)
{
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contexto;
        const char* prc;            // the opened screen's procedure ("" none)
        bool comProcessos = false;  // the installation's processes of the procedure are offered
    };
    const Caso casos[] = {
        {"BTREMESSA", "CTRLEPROD_FRMCTRLEPF_REMESSA", "REMESSA CTRLEPF", "30103"},
        {"BTRELATORIO", "CTRLEPROD_FRMCTRLEPF_CSTRELEST", "RELATORIO CTRLEPF", "88398", true},
        {"BTCONSULTAR", "CTRLEPROD_FRMCTRLEPF_CSTRELEST", "CSTA CTRLEPF", "88296", true},
        {"BTENVIO", "CTRLEPROD_FRMCTRLEPF_ENVIO", "ENVIO", "30102"},
        {"BTDETALHE_CTRLEPF", "CTRLEPROD_FRMCTRLEPF_DETALHE", nullptr, nullptr},
        {"BTAJUDA", "SIS_FRMAJUDA", nullptr, nullptr},
    };
    oficina::carregarDetalheEpf();  // the viewer's own procedure and process
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        G_CONTEXTO = QStringLiteral("ANTES");
        clicar(t, QString::fromLatin1(c.botao));
        EXPECT_EQ(telas.aberturas().back().tela, c.tela);
        EXPECT_TRUE(telas.aberturas().back().modal);
        Form& aberta = Registro::telaPorNome(QString::fromLatin1(c.tela));
        if (c.contexto) {
            EXPECT_EQ(G_CONTEXTO, c.contexto);
            EXPECT_EQ(aberta.legenda("LBLOUTROFORM"), c.contexto);
            EXPECT_EQ(aberta.legenda("LBLPRC"), c.prc);
        }
        if (c.comProcessos) {
            EXPECT_FALSE(suporte::itensCombo(aberta, "CMBSEL").isEmpty());
        }
        aberta.Unload();
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR") << "nothing comes back";
    }
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(t.CMBSEL->text(), "");
}

TEST_F(TelaCtrlepf, MaintenanceAsksForTheInternalControlNumber)
{
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    clicar(t, "BTMANUTENÇÃO");
    EXPECT_EQ(t.LBLPSE->text(), "652");
    EXPECT_EQ(t.CMBSEL->text(), "MANUTENÇÃO CTRLEPF");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(t.visivel("FRACONTROLE"));
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BtSair"}));
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"));
    teclar(t, "TXTNUMERO", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    // letters other than P, commas and points never reach the box
    digitar(t, "TXTNUMERO", "p1a2,3.p");
    EXPECT_EQ(t.TXTNUMERO->text(), "P123") << "a P only as the first character";
    clicar(t, "OPTOS");
    digitar(t, "TXTNUMERO", "P62");
    EXPECT_EQ(t.TXTNUMERO->text(), "62");
}

// The dispatch grid laid out by its own step: a layout that fails is reported under that step's
// code and name, not under the loader's.
TEST_F(TelaCtrlepf, AFailingDispatchGridLayoutReportsTheLayoutsOwnCode)
{
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    clicar(t, "BTMANUTENÇÃO");
    ctrlepf::GradeQueFalhaNaTela falha(t.GRIDRELENVIO);
    mensagens.esperarRelatorioErro(1, QStringLiteral("Y-0089-00075"),
                                   QStringLiteral("AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE"));
    testing::internal::CaptureStderr();
    EXPECT_THROW(pesquisar(t, "123"), ProgramaEncerrado);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaCtrlepf, TheUnitShowsItsLiveRecordDispatchAndRemittance)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("123");
    EXPECT_EQ(t.LBLOS->text(), "6201");
    EXPECT_EQ(t.LBLPROCESSO->text(), "REPARAR");
    EXPECT_EQ(t.LBLSPS->text(), "384");
    EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "AGUARDA POSICAO FORNECEDOR");
    EXPECT_EQ(t.LBLDIAS->text(), "16");
    EXPECT_EQ(G_DIAS_DECORRIDOS, 16);
    // the live record, not the closed one of an earlier repair
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "8101");
    EXPECT_EQ(t.LBLTIPO_CTRLEPF->text(), "TERCERIZAÇÃO");
    EXPECT_EQ(t.legenda("LBLFCDTHR_CTRLEPF"), "TECNICO SETE - 10/12/2026-09:15:00");
    EXPECT_EQ(t.LBLcCSF->text(), "1");
    EXPECT_EQ(t.legenda("LBLCONTA_SERFOR"), "CONTRATO");
    // its dispatch and the units that travel with it
    EXPECT_EQ(t.LBLNR_ENVIO->text(), "57");
    EXPECT_EQ(t.LBLcFor->text(), "900");
    EXPECT_EQ(t.legenda("LBLFORNECEDOR"), "FORNECEDOR REPAROS LTDA");
    EXPECT_EQ(t.legenda("LBLFCDTHR_CTRLEPF_ENVIO"), "TECNICO OITO - 11/12/2026-11:00:00");
    ASSERT_EQ(t.GRIDRELENVIO->Rows(), 4);
    EXPECT_EQ(t.GRIDRELENVIO->TextMatrix(0, 9), "SERIE PEÇA");
    const QStringList ordens{t.GRIDRELENVIO->TextMatrix(1, 4), t.GRIDRELENVIO->TextMatrix(2, 4),
                             t.GRIDRELENVIO->TextMatrix(3, 4)};
    EXPECT_EQ(ordens, (QStringList{"6201", "6206", "6207"}));
    EXPECT_EQ(t.GRIDRELENVIO->TextMatrix(3, 0), "3");
    EXPECT_EQ(t.GRIDRELENVIO->TextMatrix(1, 8), "P000123");
    // the remittance and its shipment protocol's steps
    EXPECT_EQ(t.LBLNR_RMT->text(), "71");
    EXPECT_EQ(t.legenda("LBLRMX_RMT"), "3003");
    EXPECT_EQ(t.legenda("LBLFCDTHR_CTRLEPF_REMESSA"), "TECNICO OITO - 16/12/2026-09:05:00");
    EXPECT_EQ(t.legenda("LBLFCDTHR_RMXEMISSAO_REMESSA"), "TECNICO OITO-16/12/2026 - 09:00:00");
    EXPECT_EQ(t.legenda("LBLFCDTHR_RMXEMBALAGEM_REMESSA"), "TECNICO OITO-16/12/2026 - ");
    EXPECT_EQ(t.legenda("LBLFCDTHR_RMXEXPEDICAO_REMESSA"), "");
    EXPECT_EQ(t.MSKDT_POS->text(), "__/__/____");
    for (int aba : {0, 1, 2, 3}) EXPECT_TRUE(t.TABGERAL->TabVisible(aba)) << aba;
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF::ABA_FORNECEDOR));
    EXPECT_EQ(botoes(t), (QStringList{"BTPOSICAOREP", "BTPOSICAOFOR", "BTCANCELAR", "BtSair"}));

    // Cancel empties the unit but keeps the process
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLOS->text(), "");
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "");
    EXPECT_EQ(t.LBLPSE->text(), "652");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// A divergent item shows its correct part number beside the caption "PN CORRETO", in red; the next
// unit, in order, hides both again and turns light green.
TEST_F(TelaCtrlepf, ADivergentItemShowsItsCorrectPartNumber)
{
    executar("UPDATE OS SET SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 6201");
    executar("INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES (1, 6201, 'PN-CERTO', 'E')");
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("123");
    EXPECT_EQ(t.LBLSITITEM->text(), "DIVERGENTE");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 0xFF);
    EXPECT_TRUE(t.visivel("LBLMOSTRARPNCORRETO"));
    EXPECT_TRUE(t.visivel("LBLPNCORRETO"));
    EXPECT_EQ(t.LBLPNCORRETO->text(), "PN-CERTO");

    clicar(t, "BTCANCELAR");
    clicar(t, QStringLiteral("BTMANUTENÇÃO"));
    pesquisar(t, "124");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 0xC0FFC0);
    EXPECT_FALSE(t.visivel("LBLMOSTRARPNCORRETO"));
    EXPECT_FALSE(t.visivel("LBLPNCORRETO"));
}

// "Concluir" is a step button no state shows: pressed, it takes the screen to its step with the
// cancel and exit buttons, and writes nothing.
TEST_F(TelaCtrlepf, TheConcludeButtonStartsItsStepAndWritesNothing)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("123");
    ASSERT_FALSE(t.BtConcluir->isVisibleTo(&t));
    const QString antes = core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_CTRLEPF"), 8101);
    t.BtConcluir->click();
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BtSair"}));
    EXPECT_EQ(core::CARIMBO_REGISTRO(QStringLiteral("os_ctrlepf"), QStringLiteral("NR_CTRLEPF"), 8101), antes);
    EXPECT_EQ(consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = 6201")["SPS"].inteiro(), 384);
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(TelaCtrlepf, ARepairUnderContractIsSavedWithItsValueAndStatus)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("123");
    clicar(t, "BTPOSICAOREP");
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICAO REPARO");
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF::ABA_FORNECEDOR);
    EXPECT_EQ(t.CMBPRAZO->text(), "15 DIAS");
    EXPECT_EQ(t.LBLPrzE->text(), "15");
    EXPECT_EQ(t.MSKDTPRAZO->text(), "01/01/2027");
    EXPECT_FALSE(t.MSKDTPRAZO->isEnabled());
    EXPECT_EQ(t.MSKDT_POS->text(), "17/12/2026");
    EXPECT_EQ(t.MSKHR_POS->text(), "10:00:00");
    // the positions of the record's account (the installation's)
    EXPECT_EQ(itensCombo(t, "CMBPOSICAO_REPARO"),
              (QStringList{"AGUARDANDO PECA", "DEVOLVIDO SEM ANALISE", "REPARO EM CONTRATO", "SEM CONSERTO"}));
    EXPECT_FALSE(t.visivel("BtSalvar"));
    escolherTexto(t, "CMBPOSICAO_REPARO", "REPARO EM CONTRATO");
    EXPECT_EQ(t.LBLsREP->text(), "1");
    EXPECT_EQ(t.LBLvSERV->text(), "150,00");
    EXPECT_EQ(t.LBLvFATURA->text(), "150,00");
    EXPECT_TRUE(t.TABFORNECEDOR->TabVisible(CTRLEPROD_FRMCTRLEPF::FOR_DESPESAS));
    EXPECT_FALSE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF::ABA_POSICAO_ORCA));
    EXPECT_TRUE(t.visivel("BtSalvar"));
    // the contract's value is shown, not typed: every caption of the costs stands over its box
    EXPECT_FALSE(t.visivel("TXTvORCA"));
    EXPECT_EQ(legendasSemCaixa(t), QStringList{});

    mensagens.esperar(QStringLiteral("FAVOR INFORMAR O NOME DO FUNCIONARIO DO FORNECEDOR QUE INFORMOU O VALOR !"),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    digitar(t, "TXTFORNECEDOR_INFORMOU", "maria d'ajuda");
    EXPECT_EQ(t.TXTFORNECEDOR_INFORMOU->text(), "MARIA D'AJUDA");
    // a half-typed time is no time
    t.MSKHR_POS->setTextValue(QStringLiteral("10:1_:__"));
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A HORA DE POSIÇÃO DO FORNECEDOR"), OK_SOMENTE | INFORMACAO,
                      TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(coluna(8101, "SPS").inteiro(), 384);
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICAO REPARO");

    t.MSKHR_POS->setTextValue(QStringLiteral("09:30:00"));
    // the save says what it wrote
    mensagens.esperar(QStringLiteral("POSIÇÃO REPARO - CTRLEPF NR >>>> 8101 GRAVADO COM SUCESSO - STATUS >> "
                                     "399-EM REPARO NO FORNECEDOR - ORDEM DE SERVIÇO >> 6201"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(coluna(8101, "SPS").inteiro(), 399);
    EXPECT_EQ(posicao(6201), 399);
    EXPECT_EQ(coluna(8101, "sREP").inteiro(), 1);
    EXPECT_EQ(coluna(8101, "FORNECEDOR_INFORMOU").texto(), "MARIA D'AJUDA");
    EXPECT_EQ(coluna(8101, "DT_POS").textoBruto(), "2026-12-17");
    EXPECT_EQ(coluna(8101, "HR_POS").textoBruto(), "09:30:00");
    EXPECT_EQ(coluna(8101, "CF_IPFOR").inteiro(), 7);
    EXPECT_EQ(coluna(8101, "DT_IPFOR").textoBruto(), "2026-12-17");
    EXPECT_EQ(coluna(8101, "HR_IPFOR").textoBruto(), "10:00:00");
    EXPECT_EQ(coluna(8101, "PrzE").inteiro(), 15);
    EXPECT_EQ(coluna(8101, "DT_PRZ").textoBruto(), "2027-01-01");
    for (const char* valor : {"vSERV", "vTERZ", "vFATURA"})
        EXPECT_EQ(coluna(8101, valor).decimal(), Decimal(150)) << valor;
    EXPECT_EQ(coluna(8101, "vFRETE").decimal(), Decimal(0));
    EXPECT_EQ(coluna(8101, "SIT_PAG").texto(), "1");
    // the closed record of the earlier repair keeps its history
    EXPECT_EQ(coluna(8100, "SPS").inteiro(), 952);
    EXPECT_TRUE(coluna(8100, "sREP").ehNulo());
}

TEST_F(TelaCtrlepf, ASaveThatFailsAtThePositionLeavesNothing)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("123");
    clicar(t, "BTPOSICAOREP");
    escolherTexto(t, "CMBPOSICAO_REPARO", "SEM CONSERTO");
    digitar(t, "TXTFORNECEDOR_INFORMOU", "MARIA");
    executar(
        "CREATE TRIGGER posicao_presa BEFORE UPDATE ON os_arquivo_posicao FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'posicao presa'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS posicao_presa"); }
    } remover;
    mensagens.esperarRelatorioErro(1, "Y-0089-00011", "GRAVAR_OS_ARQUIVO_POSICAO");
    EXPECT_THROW(clicar(t, "BtSalvar"), ProgramaEncerrado);
    EXPECT_EQ(coluna(8101, "SPS").inteiro(), 384);
    EXPECT_TRUE(coluna(8101, "sREP").ehNulo());
    EXPECT_TRUE(coluna(8101, "vFATURA").ehNulo());
}

TEST_F(TelaCtrlepf, TheSupplierBudgetOfAnAccountWithoutContractWaitsForTheCustomer)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("126");
    EXPECT_EQ(botoes(t), (QStringList{"BtOrcamento", "BTPOSICAOFOR", "BTCANCELAR", "BtSair"}));
    clicar(t, "BtOrcamento");
    EXPECT_EQ(t.CMBPRAZOVAL->text(), "10 DIAS");
    EXPECT_EQ(t.MSKDTVALIDA->text(), "27/12/2026");
    escolherTexto(t, "CMBPOSICAO_REPARO", "ORÇAMENTO ENVIADO");
    EXPECT_EQ(t.LBLsREP->text(), "6");
    EXPECT_EQ(t.CMBSITUACAO_ORCA->text(), "AGUARDAR POSIÇÃO DO CLIENTE");
    EXPECT_EQ(t.LBLSITORCA->text(), "9");
    EXPECT_TRUE(t.TABGERAL->TabVisible(CTRLEPROD_FRMCTRLEPF::ABA_POSICAO_ORCA));
    digitar(t, "TXTFORNECEDOR_INFORMOU", "JOAO");

    escolherAba(t, "TABFORNECEDOR", CTRLEPROD_FRMCTRLEPF::FOR_DESPESAS);
    EXPECT_TRUE(t.visivel("TXTvORCA"));
    EXPECT_FALSE(t.visivel("LBLvSERV"));
    // the typed service value stands under the service value's caption
    EXPECT_EQ(legendasSemCaixa(t), QStringList{});
    digitar(t, "TXTvORCA", "1000,0,0.");
    EXPECT_EQ(t.TXTvORCA->text(), "1000,00");
    // leaving the service value writes every cost in the money form
    sairDoCampo(t);
    EXPECT_EQ(t.LBLvSERV->text(), "1.000,00");
    EXPECT_EQ(t.TXTvDESCONTO->text(), "0,00");
    redigitar(t, "TXTvDESCONTO", "100");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTvDESCONTO->text(), "100,00");
    EXPECT_EQ(t.TXTvFrete->text(), "0,00");
    redigitar(t, "TXTvFrete", "50");
    redigitar(t, "TXTvDESC", "25,00");
    sairDoCampo(t);
    EXPECT_EQ(t.LBLvSERV->text(), "1.000,00");
    EXPECT_EQ(t.LBLvTerz->text(), "900,00");
    EXPECT_EQ(t.TXTvOUTROS->text(), "0,00");
    EXPECT_EQ(t.LBLvFATURA->text(), "925,00");

    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A DESCRIÇÃO DO SERVIÇO DA OFICINA"), OK_SOMENTE | INFORMACAO,
                      TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    escolherAba(t, "TABFORNECEDOR", CTRLEPROD_FRMCTRLEPF::FOR_DESCRICAO);
    digitar(t, "TXTDESCRICAO_SERVOFICINA", "troca do modulo.\r");
    EXPECT_EQ(t.TXTDESCRICAO_SERVOFICINA->text(), "TROCA DO MODULO");
    mensagens.esperar(QStringLiteral("ORÇAMENTO DO FORNECEDOR - CTRLEPF NR >>>> 8104 GRAVADO COM SUCESSO - STATUS >> "
                                     "385-AGUARDA POSICAO CLIENTE - ORDEM DE SERVIÇO >> 6204"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(coluna(8104, "SPS").inteiro(), 385);
    EXPECT_EQ(posicao(6204), 385);
    EXPECT_EQ(coluna(8104, "SIT_ORCA").texto(), "9");
    EXPECT_EQ(coluna(8104, "PRZ_ORCA").inteiro(), 10);
    EXPECT_EQ(coluna(8104, "DT_VAL").textoBruto(), "2026-12-27");
    EXPECT_EQ(coluna(8104, "CF_ORCA").inteiro(), 7);
    const std::pair<const char*, int> valores[] = {{"vSERV", 1000}, {"vDESCONTO", 100}, {"vTERZ", 900},  {"vFRETE", 50},
                                                   {"vOUTROS", 0},  {"vDESC", 25},      {"vFATURA", 925}};
    for (const auto& [nome, valor] : valores) EXPECT_EQ(coluna(8104, nome).decimal(), Decimal(valor)) << nome;
    EXPECT_TRUE(coluna(8104, "SIT_PAG").ehNulo());
    EXPECT_EQ(coluna(8104, "DESCRICAO_SERVOFICINA").texto(), "TROCA DO MODULO");
}

// A supplier's budget whose discount is above what it discounts would store a negative
// outsourcing value or invoice: the save is refused at the discount and writes nothing.
TEST_F(TelaCtrlepf, ADiscountAboveWhatItDiscountsIsRefused)
{
    // cCSF, typed value, shown value, discount, freight, other, invoice discount → the discount refused
    for (const auto& [ccsf, orca, serv, desconto, frete, outros, descFatura, excedente] :
         {std::tuple{"3", "100", "", "100,01", "", "", "", "vDESCONTO"},
          {"3", "100", "", "100", "", "", "", ""},
          {"1", "999", "100,00", "150", "", "", "", "vDESCONTO"},
          {"3", "100", "", "20", "5", "5", "90,01", "vDESC"},
          {"3", "100", "", "20", "5", "5", "90", ""},
          {"3", "100", "", "120", "", "", "0", "vDESCONTO"}}) {
        EXPECT_EQ(external_repair::DESCONTO_EXCEDENTE(ccsf, orca, serv, desconto, frete, outros, descFatura), excedente)
            << desconto << " " << descFatura;
    }

    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("126");
    orcamentoEnviadoDeCem(t);
    redigitar(t, "TXTvDESCONTO", "120");
    sairDoCampo(t);
    ASSERT_EQ(t.LBLvTerz->text(), "-20,00");
    mensagens.esperar(QStringLiteral("O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DO SERVIÇO"),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.controleComFoco(), t.TXTvDESCONTO);

    redigitar(t, "TXTvDESCONTO", "20");
    redigitar(t, "TXTvDESC", "90,01");
    sairDoCampo(t);
    mensagens.esperar(QStringLiteral("O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DA FATURA"),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.controleComFoco(), t.TXTvDESC);
    EXPECT_TRUE(coluna(8104, "vFATURA").ehNulo());
    EXPECT_EQ(coluna(8104, "SPS").inteiro(), 384);

    redigitar(t, "TXTvDESC", "80");
    sairDoCampo(t);
    mensagens.esperar(QStringLiteral("ORÇAMENTO DO FORNECEDOR - CTRLEPF NR >>>> 8104 GRAVADO COM SUCESSO - STATUS >> "
                                     "385-AGUARDA POSICAO CLIENTE - ORDEM DE SERVIÇO >> 6204"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(coluna(8104, "vTERZ").decimal(), Decimal(80));
    EXPECT_EQ(coluna(8104, "vFATURA").decimal(), Decimal(0));
}

// A money box holding what the record's columns cannot take (a text that is no number, an amount
// beyond DECIMAL(19,4) or a sign, pasted past the key filter) is refused with the box's message
// where it is typed and again at the save: nothing is computed or stored from it, the program
// goes on and the typed budget stays on the screen. The budget value box is open only where its
// value is stored.
TEST_F(TelaCtrlepf, AnAmountTheRecordCannotHoldIsRefusedWhereItIsTyped)
{
    EXPECT_THROW(external_repair::VALOR_MONETARIO("12a"), plataforma::ErroExecucao);
    EXPECT_EQ(external_repair::VALOR_MONETARIO(""), Decimal(0));
    EXPECT_EQ(external_repair::VALOR_MONETARIO("1.234,50"), Decimal::dePonto("1234.5"));

    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("126");
    orcamentoEnviadoDeCem(
        t, [&t] { EXPECT_FALSE(t.TXTvORCA->isEnabled()) << "no position yet: the value would not be stored"; });
    EXPECT_TRUE(t.TXTvORCA->isEnabled());
    auto nadaGravado = [] {
        EXPECT_TRUE(coluna(8104, "vFATURA").ehNulo());
        EXPECT_TRUE(coluna(8104, "vFRETE").ehNulo());
        EXPECT_TRUE(coluna(8104, "vDESC").ehNulo());
        EXPECT_EQ(coluna(8104, "SPS").inteiro(), 384);
    };
    for (const char* caixa : {"TXTvORCA", "TXTvDESC", "TXTvDESCONTO", "TXTvFrete", "TXTvOUTROS"}) {
        for (const char* recusado : {"12a", "99999999999999999999", "-5"}) {
            SCOPED_TRACE(std::string(caixa) + " " + recusado);
            const QString nome = QString::fromLatin1(caixa);
            const QString antes = t.legenda(nome);
            auto* box = t.findChild<QLineEdit*>(nome);
            ASSERT_TRUE(box);
            t.moverFoco(box);
            box->clear();
            colar(t, nome, QString::fromLatin1(recusado));
            // leaving the box recomputes the values, then the save checks them: each refuses
            mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
            sairDoCampo(t);
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(t.controleComFoco(), box);
            EXPECT_EQ(box->text(), recusado);
            // Salvar leaves the box again, then checks
            mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
            mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
            clicar(t, "BtSalvar");
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(t.controleComFoco(), box);
            EXPECT_NE(t.LBLPROCESSO->text(), "INICIAR");
            nadaGravado();
            box->setText(antes);
        }
    }

    // each cost within the column, the invoice they add up to is beyond it: refused at the cost
    // that takes it there
    for (const char* caixa : {"TXTvFrete", "TXTvOUTROS"}) {
        t.moverFoco(t.controle(QString::fromLatin1(caixa)));
        t.controleComo<QLineEdit>(QString::fromLatin1(caixa))->clear();
        colar(t, QString::fromLatin1(caixa), QStringLiteral("999.999.999.999.000"));
    }
    mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
    sairDoCampo(t);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.controleComFoco(), t.TXTvOUTROS);
    mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
    mensagens.esperar(external_repair::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    nadaGravado();

    // the budget typed before is all there: amended, it saves
    EXPECT_EQ(t.TXTFORNECEDOR_INFORMOU->text(), "JOAO");
    EXPECT_EQ(t.TXTDESCRICAO_SERVOFICINA->text(), "TROCA DO MODULO");
    redigitar(t, "TXTvOUTROS", "");
    redigitar(t, "TXTvFrete", "5");
    redigitar(t, "TXTvDESC", "10");
    sairDoCampo(t);
    mensagens.esperar(QStringLiteral("ORÇAMENTO DO FORNECEDOR - CTRLEPF NR >>>> 8104 GRAVADO COM SUCESSO - STATUS >> "
                                     "385-AGUARDA POSICAO CLIENTE - ORDEM DE SERVIÇO >> 6204"));
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(coluna(8104, "vFRETE").decimal(), Decimal(5));
    EXPECT_EQ(coluna(8104, "vDESC").decimal(), Decimal(10));
    EXPECT_EQ(coluna(8104, "vFATURA").decimal(), Decimal(95));
}

// A step that shows who positions and when, beside its date and time boxes, reads the clock once
// for all of them: with a clock that moves on at each reading, a step prepared at 23:59:59 shows
// the same day and second in its boxes and in its stamp (read apart, the stamp said the next day
// at 00:00:00).
TEST_F(TelaCtrlepf, AStepsStampAndItsDateAndTimeAreOneReadingOfTheClock)
{
    const struct {
        const char* unidade;
        const char* botao;
        const char* data;   // the step's date box
        const char* hora;   // its time box ("" none)
        const char* carimbo;
    } casos[] = {
        {"124", "BTAPROVAR", "MSKDT_PCLI", "MSKHR_PCLI", "LBLFCDTHR_IPCLI"},
        {"123", "BTPOSICAOREP", "MSKDT_POS", "MSKHR_POS", "LBLFCDTHR_IPFOR"},
        {"127", "BTPOSICAOFOR", "MSKDT_INFO", "", "LBLFCDTHR_PREVFOR"},
    };
    struct Parar {
        ~Parar() { sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0))); }
    } parar;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        CTRLEPROD_FRMCTRLEPF& t = abrirUnidade(c.unidade);
        sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59)));
        sistema::definirPassoDoRelogio(1);
        clicar(t, QString::fromLatin1(c.botao));
        sistema::definirPassoDoRelogio(0);
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.data)), "17/12/2026");
        if (*c.hora) EXPECT_EQ(t.legenda(QString::fromLatin1(c.hora)), "23:59:59");
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.carimbo)), "TECNICO SETE-17/12/2026-23:59:59");
        sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
        clicar(t, "BTCANCELAR");
    }
}

TEST_F(TelaCtrlepf, TheCustomerApprovesOrRefusesTheBudget)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("124");
    EXPECT_EQ(botoes(t), (QStringList{"BTAPROVAR", "BtReprov", "BTCANCELAR", "BtSair"}));
    clicar(t, "BTAPROVAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICAO CLIENTE");
    EXPECT_EQ(t.CMBSITUACAO_ORCA->text(), "ORÇAMENTO APROVADO");
    EXPECT_FALSE(t.CMBSITUACAO_ORCA->isEnabled());
    EXPECT_EQ(t.LBLSITORCA->text(), "1");
    EXPECT_EQ(t.MSKDT_PCLI->text(), "17/12/2026");
    EXPECT_EQ(t.legenda("LBLFCDTHR_IPCLI"), "TECNICO SETE-17/12/2026-10:00:00");
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTCANCELAR", "BtSair"}));
    mensagens.esperar(QStringLiteral("Por Favor Informe O Mome da Pessoa Que AUTORIZOU A APROVAÇÃO DO ORÇAMENTO !"),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    digitar(t, "TXTCLIENTEINFORMOU", "ANA");
    teclar(t, "TXTCLIENTEINFORMOU", 13);
    EXPECT_EQ(t.controleComFoco(), t.MSKDT_PCLI);
    mensagens.esperar(QStringLiteral("ORÇAMENTO APROVADO PELO CLIENTE - CTRLEPF NR >>>> 8102 GRAVADO COM SUCESSO - "
                                     "STATUS >> 388-ORCAMENTO APROVADO - ORDEM DE SERVIÇO >> 6202"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 388);
    EXPECT_EQ(posicao(6202), 388);
    EXPECT_EQ(coluna(8102, "SIT_ORCA").texto(), "1");
    EXPECT_EQ(coluna(8102, "CLIENTE_INFORMOU").texto(), "ANA");
    EXPECT_EQ(coluna(8102, "CF_IPCLI").inteiro(), 7);
    EXPECT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(925));

    // the refusal of another budget waiting for the customer
    executar(
        "UPDATE os_ctrlepf SET SPS = 385, SIT_ORCA = '9', CLIENTE_INFORMOU = NULL, DT_PCLI = NULL, HR_PCLI = NULL "
        "WHERE NR_CTRLEPF = 8102");
    executar("UPDATE os_arquivo_posicao SET SPS = 385 WHERE NR_OS = 6202");
    clicar(t, "BTMANUTENÇÃO");
    pesquisar(t, "124");
    clicar(t, "BtReprov");
    EXPECT_EQ(t.LBLSITORCA->text(), "3");
    EXPECT_EQ(t.LBLsREP->text(), "10");
    mensagens.esperar(QStringLiteral("Por Favor Informe O Mome da Pessoa Que AUTORIZOU A REPROVAÇÃO DO ORÇAMENTO !"),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    digitar(t, "TXTCLIENTEINFORMOU", "ANA");
    mensagens.esperar(QStringLiteral("ORÇAMENTO REPROVADO PELO CLIENTE - CTRLEPF NR >>>> 8102 GRAVADO COM SUCESSO - "
                                     "STATUS >> 389-ORCAMENTO REPROVADO - ORDEM DE SERVIÇO >> 6202"));
    clicar(t, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 389);
    EXPECT_EQ(posicao(6202), 389);
    EXPECT_EQ(coluna(8102, "SIT_ORCA").texto(), "3");
    // the refusal is a position of its own, by which the unit's return goes on (unrepaired)
    EXPECT_EQ(coluna(8102, "sREP").inteiro(), 10);
    EXPECT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(0));
    EXPECT_EQ(coluna(8102, "SIT_PAG").texto(), "9");
}

// Who answered for the customer and the approval document hold what their columns hold: a longer
// text pasted in is cut at the box with the user told, and the approval is saved, where the
// database refused the step and the error report ended the program.
TEST_F(TelaCtrlepf, TheCustomersAnswerTakesNoTextLongerThanItsColumn)
{
    const struct {
        const char* caixa;
        const char* coluna;
    } casos[] = {
        {"TXTCLIENTEINFORMOU", "CLIENTE_INFORMOU"},
        {"TXTDOCUMENTO", "DOCUMENTO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        executar("UPDATE os_ctrlepf SET SPS = 385, SIT_ORCA = '9', CLIENTE_INFORMOU = NULL, DOCUMENTO = NULL "
                 "WHERE NR_CTRLEPF = 8102");
        executar("UPDATE os_arquivo_posicao SET SPS = 385 WHERE NR_OS = 6202");
        CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("124");
        clicar(t, "BTAPROVAR");
        if (QLatin1String(c.caixa) != QLatin1String("TXTCLIENTEINFORMOU")) digitar(t, "TXTCLIENTEINFORMOU", "ANA");
        mensagens.esperar(ui::mensagemTextoCortado(255), OK_SOMENTE | EXCLAMACAO, ui::TITULO_TEXTO_CORTADO);
        colar(t, QString::fromLatin1(c.caixa), QString(300, QLatin1Char('B')));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.caixa)).size(), 255);
        mensagens.esperar(QStringLiteral("ORÇAMENTO APROVADO PELO CLIENTE - CTRLEPF NR >>>> 8102 GRAVADO COM SUCESSO - "
                                         "STATUS >> 388-ORCAMENTO APROVADO - ORDEM DE SERVIÇO >> 6202"));
        clicar(t, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(coluna(8102, c.coluna).texto(), QString(255, QLatin1Char('B')));
        EXPECT_EQ(posicao(6202), 388);
    }
}

// The reversal of a customer's refusal brings back the supplier's values the refusal replaced
// with zeros; a record whose values were entered again since keeps them.
TEST_F(TelaCtrlepf, TheRefusalsReversalBringsTheSuppliersValuesBack)
{
    const char* const VALORES[] = {"vSERV", "vDESCONTO", "vTERZ", "vFRETE", "vOUTROS", "vDESC", "vFATURA", "SIT_PAG"};
    const auto valores = [&] {
        QStringList r;
        for (const char* c : VALORES) r << coluna(8102, c).texto();
        return r;
    };
    executar("UPDATE os_ctrlepf SET SIT_PAG = '1' WHERE NR_CTRLEPF = 8102");
    const QStringList antes = valores();
    ASSERT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(925));

    const auto recusar = [&] {
        CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("124");
        clicar(t, "BtReprov");
        digitar(t, "TXTCLIENTEINFORMOU", "ANA");
        mensagens.esperar(QStringLiteral("ORÇAMENTO REPROVADO PELO CLIENTE - CTRLEPF NR >>>> 8102 GRAVADO COM SUCESSO "
                                         "- STATUS >> 389-ORCAMENTO REPROVADO - ORDEM DE SERVIÇO >> 6202"));
        clicar(t, "BtSalvar");
        ASSERT_EQ(coluna(8102, "SPS").inteiro(), 389);
        ASSERT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(0));
        ASSERT_EQ(coluna(8102, "SIT_PAG").texto(), "9");
        clicar(t, "BtSair");
    };
    const auto estornar = [&] {
        CTRLEPROD_FRMCTRLEPF& t = abrir();
        menus.escolher("MNU_CTRLSAIDA", "MNU_CTRLSAIDA_ESTORNO");
        clicarFundo(t, 2);
        escolherTexto(t, "CMBSEL", QStringLiteral("ESTORNAR POSIÇÃO CLIENTE CTRLEPF"));
        ASSERT_EQ(t.LBLPSE->text(), "9660");
        pesquisar(t, "124");
        escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO);
        clicar(t, "CHKESTORNO");
        mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"), OK_SOMENTE);
        clicar(t, "BTESTORNAR");
        EXPECT_TRUE(mensagens.consumido());
        clicar(t, "BtSair");
    };

    recusar();
    ASSERT_EQ(coluna(8102, "sREP").inteiro(), 10);
    estornar();
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 385);
    EXPECT_EQ(coluna(8102, "SIT_ORCA").texto(), "9");
    EXPECT_EQ(coluna(8102, "sREP").inteiro(), 6) << "the budget waits for the customer again";
    EXPECT_TRUE(coluna(8102, "CLIENTE_INFORMOU").ehNulo());
    EXPECT_EQ(valores(), antes);
    EXPECT_EQ(contar("os_ctrlepf_recusa", "NR_CTRLEPF = 8102 AND SIT_REG = 'E'"), 0);

    // refused again, then the supplier's values entered again by hand before the reversal
    recusar();
    executar("UPDATE os_ctrlepf SET vSERV = 500, vTERZ = 500, vFATURA = 500, SIT_PAG = '1' WHERE NR_CTRLEPF = 8102");
    estornar();
    EXPECT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(500));
    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 385);
}

TEST_F(TelaCtrlepf, ADateOrTimeLeftWrongIsToldAndEmptied)
{
    const QString dia = QStringLiteral("O DIA INFORMADO NÃO E VALIDO ");
    const QString correta = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("124");
    clicar(t, "BTAPROVAR");
    struct Caso {
        const char* campo;
        const char* digitado;
        std::vector<QString> mensagens;
        const char* vazio;
    };
    const Caso casos[] = {
        {"MSKDT_PCLI", "32122026", {dia, correta}, "__/__/____"},
        {"MSKHR_PCLI", "251000", {QStringLiteral("A HORA INFORMADO NÃO E VALIDA ")}, "__:__:__"},
        {"MSKHR_PCLI", "107500", {QStringLiteral("O MINUTO INFORMADO NÃO E VALIDO ")}, "__:__:__"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        redigitar(t, c.campo, QString::fromLatin1(c.digitado));
        for (const QString& m : c.mensagens) mensagens.esperar(m);
        sairDoCampo(t);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.campo)), c.vazio);
    }
    // an untouched box says nothing; 24:00:00 is a time
    sairDoCampo(t);
    redigitar(t, "MSKHR_PCLI", "240000");
    sairDoCampo(t);
    EXPECT_EQ(t.MSKHR_PCLI->text(), "24:00:00");
    clicar(t, "BTCANCELAR");

    // the budget's date has the check's message only
    clicar(t, "BTMANUTENÇÃO");
    pesquisar(t, "126");
    clicar(t, "BtOrcamento");
    escolherTexto(t, "CMBPOSICAO_REPARO", "ORÇAMENTO ENVIADO");
    escolherAba(t, "TABFORNECEDOR", CTRLEPROD_FRMCTRLEPF::FOR_ORCAMENTO);
    redigitar(t, "MSKDT_ORCA", "32122026");
    mensagens.esperar(dia);
    sairDoCampo(t);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.MSKDT_ORCA->text(), "__/__/____");
}

TEST_F(TelaCtrlepf, ASupplierForecastIsAddedAsTyped)
{
    CTRLEPROD_FRMCTRLEPF& t = abrirUnidade("127");
    clicar(t, "BTPOSICAOFOR");
    EXPECT_EQ(t.TABGERAL->Tab(), CTRLEPROD_FRMCTRLEPF::ABA_PREVISAO);
    EXPECT_EQ(t.MSKDT_INFO->text(), "17/12/2026");
    // an approved budget shows the supplier's four tabs
    EXPECT_TRUE(t.TABFORNECEDOR->TabVisible(CTRLEPROD_FRMCTRLEPF::FOR_DESPESAS));
    EXPECT_FALSE(t.visivel("BtPrevisao"));
    digitar(t, "TXTOBS_PREVFOR", "chega d'agua, dia 20.");
    teclar(t, "TXTOBS_PREVFOR", 13);
    digitar(t, "TXTOBS_PREVFOR", "confirmado");
    EXPECT_EQ(t.TXTOBS_PREVFOR->text(), "CHEGA D'AGUA DIA 20\nCONFIRMADO");
    EXPECT_TRUE(t.visivel("BtPrevisao"));
    mensagens.esperar(QStringLiteral("FAVOR INFORMAR A DATA POSIÇÃO TECNICA DO FORNECEDOR"), OK_SOMENTE | INFORMACAO,
                      TITULO);
    clicar(t, "BtPrevisao");
    EXPECT_TRUE(mensagens.consumido());
    // a past forecast date is refused when the field is left, with a second message
    digitar(t, "MSKDT_PRTF", "10122026");
    mensagens.esperar(
        QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  "
                       "NÃO E PERMITIDA"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    sairDoCampo(t);
    EXPECT_EQ(t.MSKDT_PRTF->text(), "__/__/____");
    digitar(t, "MSKDT_PRTF", "20122026");
    digitar(t, "TXTFORINFORMOU_PREVISAO", "PEDRO");
    escolherTexto(t, "CMBMEIO_INFO", "TELEFONE");
    EXPECT_EQ(t.LBLcMinfo->text(), "1");
    // it says what it wrote and the status the record keeps
    mensagens.esperar(QStringLiteral("PREVISÃO DO FORNECEDOR - CTRLEPF NR >>>> 8105 GRAVADO COM SUCESSO - STATUS >> "
                                     "388-ORCAMENTO APROVADO - ORDEM DE SERVIÇO >> 6205"));
    clicar(t, "BtPrevisao");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    const db::Recordset rs = consultar("SELECT * FROM os_ctrlepf_prevtec WHERE NR_CTRLEPF = 8105");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["OBS_PRTF"].texto(), "CHEGA D'AGUA DIA 20\nCONFIRMADO");
    EXPECT_EQ(rs["DT_PRTF"].textoBruto(), "2026-12-20");
    EXPECT_EQ(rs["DT_INFO"].textoBruto(), "2026-12-17");
    EXPECT_EQ(rs["FORNECEDOR_INFO"].texto(), "PEDRO");
    EXPECT_EQ(rs["cMinfo"].inteiro(), 1);
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(coluna(8105, "SPS").inteiro(), 388) << "a forecast moves no status";
}

TEST_F(TelaCtrlepf, TheBudgetReversalUndoesTheBudgetAndLogsTheRecord)
{
    CTRLEPROD_FRMCTRLEPF& t = abrir();
    menus.escolher("MNU_CTRLSAIDA", "MNU_CTRLSAIDA_ESTORNO");
    clicarFundo(t, 2);
    escolherTexto(t, "CMBSEL", "ESTORNAR ORÇAMENTO CTRLEPF");
    EXPECT_EQ(t.LBLPSE->text(), "9658");
    pesquisar(t, "124");
    EXPECT_EQ(t.LBLOS->text(), "6202");
    EXPECT_EQ(t.TABGERAL->TabCaption(CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO), "Estornar");
    escolherAba(t, "TABGERAL", CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO);
    EXPECT_EQ(itensCombo(t, "CMBJUSTIFICATIVA"), QStringList{"ORÇAMENTO LANÇADO ERRADO"});
    // the reason is picked from the list: its initial typed picks nothing
    digitar(t, "CMBJUSTIFICATIVA", "O");
    EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), "");
    EXPECT_EQ(t.CES, 0);
    escolherTexto(t, "CMBJUSTIFICATIVA", "ORÇAMENTO LANÇADO ERRADO");
    digitar(t, "TXTJUSTIFICATIVA", "valor d'outro cliente");
    EXPECT_FALSE(t.visivel("BTESTORNAR"));
    clicar(t, "CHKESTORNO");
    EXPECT_TRUE(t.visivel("BTESTORNAR"));
    clicar(t, "CHKESTORNO");
    EXPECT_FALSE(t.visivel("BTESTORNAR"));
    clicar(t, "CHKESTORNO");
    mensagens.esperar(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"), OK_SOMENTE);
    clicar(t, "BTESTORNAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    EXPECT_EQ(coluna(8102, "SPS").inteiro(), 384);
    EXPECT_EQ(posicao(6202), 384);
    for (const char* c : {"sREP", "FORNECEDOR_INFORMOU", "DT_POS", "CF_IPFOR", "PrzE", "vSERV", "vFATURA", "SIT_ORCA",
                          "DT_VAL", "PRZ_ORCA", "OBSORCAMENTO", "CF_ORCA", "DESCRICAO_SERVOFICINA"})
        EXPECT_TRUE(coluna(8102, c).ehNulo()) << c;
    const db::Recordset log = consultar("SELECT * FROM sis_reg_estorno WHERE PSE = 9658");
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["CTRL"].texto(), "CTRLEPF");
    EXPECT_EQ(log["NR_CTRL"].inteiro(), 8102);
    EXPECT_EQ(log["CES"].inteiro(), 1);
    EXPECT_EQ(log["JUSTIFICATIVA"].texto(), "VALOR D'OUTRO CLIENTE");
    EXPECT_EQ(log["CUS"].inteiro(), 7);
    // the log names the record and keeps the budget the reversal cleared
    QStringList detalhes;
    for (db::Recordset d = consultar("SELECT * FROM sis_reg_estorno_detalhe WHERE NR_REGEST = ?", {log["NR_REGEST"]});
         !d.eof(); d.moveNext())
        detalhes << d["TABELA"].texto() + "." + d["CAMPO"].texto() + "=" + d["INFORMACAO"].texto();
    ASSERT_FALSE(detalhes.isEmpty());
    EXPECT_EQ(detalhes.front(), "OS_CTRLEPF.NR_CTRLEPF=8102");
    for (const char* d : {"OS_CTRLEPF.vFATURA=925.0000", "OS_CTRLEPF.sREP=6", "OS_CTRLEPF.OBSORCAMENTO=TROCA DO MODULO",
                          "OS_CTRLEPF.DT_VAL=2026-12-22", "OS_CTRLEPF.SPS=385"})
        EXPECT_TRUE(detalhes.contains(QString::fromUtf8(d))) << d << "\n" << detalhes.join('\n').toStdString();
}

// The budget reversal's log reports each part the server refuses under this screen's own codes
// (the records' table out of reach for the reading), and the budget stays.
TEST_F(TelaCtrlepf, EachFailingPartOfTheReversalsLogIsReportedUnderItsOwnCodeAndNothingIsReversed)
{
    CTRLEPROD_FRMCTRLEPF* t = nullptr;
    cadaFalhaDoLogEstorno(
        "os_ctrlepf",
        [&] {
            t = &abrir();
            menus.escolher("MNU_CTRLSAIDA", "MNU_CTRLSAIDA_ESTORNO");
            clicarFundo(*t, 2);
            escolherTexto(*t, "CMBSEL", "ESTORNAR ORÇAMENTO CTRLEPF");
            pesquisar(*t, "124");
            escolherAba(*t, "TABGERAL", CTRLEPROD_FRMCTRLEPF::ABA_INFORMACAO);
            escolherTexto(*t, "CMBJUSTIFICATIVA", "ORÇAMENTO LANÇADO ERRADO");
            digitar(*t, "TXTJUSTIFICATIVA", "valor d'outro cliente");
            clicar(*t, "CHKESTORNO");
        },
        [&] {
            EXPECT_EQ(coluna(8102, "SPS").inteiro(), 385);
            EXPECT_EQ(coluna(8102, "sREP").inteiro(), 6);
            EXPECT_EQ(coluna(8102, "vFATURA").decimal(), Decimal(925));
            EXPECT_EQ(posicao(6202), 385);
            t->Unload();
        },
        [&] { clicar(*t, "BTESTORNAR"); });
}

}  // namespace
