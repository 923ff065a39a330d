// The technical supervisor desk: the decision table, and the desk as the supervisor works it —
// opened from the main window, a queue chosen and listed, an order picked and loaded, a decision
// started and its action chosen, the checks of a decision, and the screens the desk opens.

#include "bancada_teste.h"

#include "support/oficina_mesasupervisor.h"

#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/supervisor/mesa_supervisor.h"

#include "core/passo_guardado.h"
#include "services/consultas_gerais.h"
#include "services/disponibilidade_os.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "support/impressao_teste.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::Decisao;
using service::KORVANTE_FRMSTECNICO;

namespace {

// ---------------------------------------------------------------------------------------------
// The decision table

struct CasoDecisao {
    const char* nome;
    const char* estado;
    const char* fila;
    const char* processo;  // the action's process text
    const char* codigo;    // its support code
    const char* ibm;
    const char* ccsp;
    // expected
    const char* spsNovo;
    const char* sitos;
    const char* sprod;
    const char* stdev;
    const char* dm;
    const char* ccspNovo;
    const char* sitItem;
};

// The order as loaded: status 262, situations "2" and "3", mark "N", item "OK", an earlier
// decision's return status "99" left over.
Decisao decidir(const CasoDecisao& c)
{
    Decisao d;
    d.PROCESSO = QString::fromLatin1(c.estado);
    d.PSE.ler(QString::fromLatin1(c.fila));
    d.PROCESSOSTEC = QString::fromUtf8(c.processo);
    d.CODSTEC = QString::fromLatin1(c.codigo);
    d.IBM = QString::fromLatin1(c.ibm);
    d.SPS.ler(QStringLiteral("262"));
    d.SPS_NEW.ler(QStringLiteral("1"));
    d.SITOS = QStringLiteral("2");
    d.SPROD = QStringLiteral("3");
    d.StDev = QStringLiteral("99");
    d.DM = QStringLiteral("N");
    d.CCSP.ler(QString::fromLatin1(c.ccsp));
    d.SITITEM = QStringLiteral("OK");
    service::ATUALIZAR_STATUS_MERIDANO(d);
    return d;
}

TEST(DecisaoSupervisor, TheTableGivesEachQueueAndActionItsStatusAndCodes)
{
    const CasoDecisao casos[] = {
        {"warranty denied, code 7", "CONCLUIR", "2070", "05-NEGAR GARANTIA GSA", "7", "N", "16", "450", "11", "18",
         "12", "N", "716", "OK"},
        {"warranty denied, code 7, specific customer", "CONCLUIR", "2070", "06-NEGAR GARANTIA GVDA", "7", "S", "16",
         "450", "6", "18", "12", "N", "716", "OK"},
        {"warranty denied, other code: keeps the status", "CONCLUIR", "2070", "05-NEGAR GARANTIA GSA", "8", "N", "16",
         "262", "2", "18", "12", "N", "716", "OK"},
        {"warranty confirmed", "CONCLUIR", "2070", "03-CONFIRMAR GARANTIA GSA", "8", "N", "16", "403", "2", "9", "4",
         "N", "316", "OK"},
        {"no defect", "CONCLUIR", "2070", "07-UNIDADE NÃO APRESENTOU DEFEITO", "9", "N", "16", "402", "2", "3", "3",
         "N", "416", ""},
        {"2070, another action keeps all", "CONCLUIR", "2070", "02-DEVOLVER S/CONSERTO", "7", "N", "12", "262", "2",
         "3", "", "N", "12", "OK"},
        {"return without repair, account 12", "CONCLUIR", "2071", "02-DEVOLVER S/CONSERTO", "7", "N", "12", "257", "5",
         "3", "10", "R", "512", "S/CONSERTO"},
        {"return without repair, account 14 kept", "CONCLUIR", "2071", "02-DEVOLVER S/CONSERTO", "7", "N", "14", "257",
         "5", "3", "10", "R", "14", "S/CONSERTO"},
        {"return without repair, company order", "CONCLUIR_OSI", "2068", "02-DEVOLVER S/CONSERTO", "7", "N", "19",
         "257", "5", "3", "10", "R", "519", "S/CONSERTO"},
        {"return s/c repair, account 12", "CONCLUIR", "2073", "10-DEVOLVER S/C REPARO", "7", "N", "12", "257", "5", "3",
         "6", "R", "312", "S/C REPARO"},
        {"return without repair to invoice", "CONCLUIR", "2071", "11-DEVOLVER SEM REPARO", "7", "N", "18", "450", "5",
         "3", "11", "R", "511", "SEM REPARO"},
        {"discard", "CONCLUIR", "2071", "10-DESCARTAR OIP-UNIDADE S/CONSERTO", "", "N", "10", "912", "15", "17", "",
         "N", "10", "S/CONSERTO"},
        {"rework", "CONCLUIR", "2079", "01-RETRABALHO TECNICO", "25", "N", "11", "234", "3", "5", "", "N", "11", "OK"},
        {"outsourcing", "CONCLUIR", "2072", "08-TERCERIZAR SERVIÇO", "13", "N", "11", "256", "4", "15", "", "N", "11",
         "OK"},
        {"budget refused, code 7", "CONCLUIR", "2071", "DEVOLVER SEM REPARO-ORÇAMENTO", "7", "N", "12", "257", "5", "3",
         "", "R", "512", "SEM REPARO"},
        {"budget refused, code 5", "CONCLUIR", "2071", "DEVOLVER SEM REPARO-ORÇAMENTO", "5", "N", "12", "257", "5", "3",
         "10", "R", "512", "SEM REPARO"},
        {"RMA code 22", "CONCLUIR", "2074", "02-DEVOLVER S/CONSERTO", "22", "N", "18", "999", "2", "3", "", "N", "18",
         "OK"},
        {"RMA other code keeps", "CONCLUIR", "2074", "", "17", "N", "18", "262", "2", "3", "", "N", "18", "OK"},
        {"code 22 outside the RMA queue follows the process", "CONCLUIR", "2071", "01-RETRABALHO TECNICO", "22", "N",
         "18", "234", "3", "5", "", "N", "18", "OK"},
        {"support answered 29", "CONCLUIR", "2069", "", "29", "N", "19", "266", "2", "3", "", "N", "19", "OK"},
        {"support answered 23", "CONCLUIR", "2069", "", "23", "N", "19", "267", "2", "3", "", "N", "19", "OK"},
        {"support, other code keeps", "CONCLUIR", "2069", "", "30", "N", "19", "262", "2", "3", "", "N", "19", "OK"},
        {"action without a catalogue row keeps", "CONCLUIR", "2071", "", "", "N", "12", "262", "2", "3", "", "N", "12",
         "OK"},
        {"RMA record of a save", "INCLUIR_RMA", "2074", "02-DEVOLVER S/CONSERTO", "23", "N", "18", "256", "2", "3",
         "99", "N", "18", "OK"},
        {"outside a decision nothing changes", "SEL", "2071", "02-DEVOLVER S/CONSERTO", "7", "N", "12", "1", "2", "3",
         "99", "N", "12", "OK"},
    };
    for (const CasoDecisao& c : casos) {
        SCOPED_TRACE(c.nome);
        const Decisao d = decidir(c);
        EXPECT_EQ(QString(d.SPS_NEW.texto()), c.spsNovo);
        EXPECT_EQ(d.SITOS, c.sitos);
        EXPECT_EQ(d.SPROD, c.sprod);
        EXPECT_EQ(d.StDev, c.stdev);
        EXPECT_EQ(d.DM, c.dm);
        EXPECT_EQ(QString(d.CCSP.texto()), c.ccspNovo);
        EXPECT_EQ(d.SITITEM, QString::fromUtf8(c.sitItem));
    }
}

// What the choice of an action does, by its support code as the label holds it.
TEST(DecisaoSupervisor, TheChosenActionsCodeGivesItsButtonStatusGuidanceAndReturnStatus)
{
    const QString compras = QStringLiteral(
        "ENTREGUE O PRODUTO AO DEPTO DE COMPRAS ,INFORMANDO QUE O PRODUTO NÃO PASSOU NOS TESTES DE QUALIDADE E "
        "SOLICITE A EMISSÃO DO PEDIDO DE DEVOLUÇÃO DE MERCADORIA ADQUIRIDA-DMA");
    const QString rma = QStringLiteral(
        "ENTREGUE O PRODUTO AO CTRLP ,PARA FNALIZAR OS PROCESSOS DE RMA PARA O ENVIO AO FORNECEDOR EM GARANTIA");
    const QString orcamento =
        QStringLiteral("O PROCESSO VOLTARA AO TECNICO -PARA O INICIO DO PROCESSO DE ORÇAMENTO - AO FORNECEDOR");
    const QString reparo = QStringLiteral("O PROCESSO VOLTARA AO TECNICO -PARA O INICIO DO PROCESSO DE REPARO");
    const QString producao = QStringLiteral("O PROCESSO SERA ENTREGUE AO CTRLProdução - RSTR-P/FINALIZAR O PROCESSO");
    const QString cliente =
        QStringLiteral("O PROCESSO FICARA PARADO NO LABORATORIO AGUARDANDO O RETORNO DO DEPTO TECNICO DO CLIENTE");
    const struct {
        const char* stec;
        bool terceiriza;
        const char* sts;
        QString guia;
        bool devolucao;
    } casos[] = {
        {"27", true, "", {}, false},
        {"13", true, "", {}, false},
        {"26", false, "25", {}, false},
        {"20", false, "25", {}, false},
        {"19", false, "25", {}, false},
        {"22", false, "35", compras, false},
        {"23", false, "35", rma, false},
        {"24", false, "35", orcamento, false},
        {"25", false, "35", reparo, false},
        {"28", false, "36", producao, false},
        {"29", false, "", cliente, false},
        {"7", false, "", {}, true},
        // compared as the text the catalogue gives: another spelling of a code is another code
        {"07", false, "", {}, false},
        {"14", false, "", {}, false},
        {"", false, "", {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.stec);
        const service::EscolhaAcao e = service::ESCOLHA_DA_ACAO(QString::fromLatin1(c.stec));
        EXPECT_EQ(e.terceiriza, c.terceiriza);
        EXPECT_EQ(e.STS, QString::fromLatin1(c.sts));
        EXPECT_EQ(e.GUIA, c.guia);
        EXPECT_EQ(e.devolucao, c.devolucao);
    }
}

// What a decision needs besides its action.
TEST(DecisaoSupervisor, ADecisionNeedsTheMasterAndEvaluationAtStatusFiveOrAReturnStatusForCodeSeven)
{
    using service::ExigenciaDecisao;
    const struct {
        const char* processo;
        const char* sts;
        const char* stec;
        ExigenciaDecisao exige;
    } casos[] = {
        {"08-TERCERIZAR SERVIÇO", "5", "7", ExigenciaDecisao::NADA},
        {"11-DEVOLVER SEM REPARO", "5", "7", ExigenciaDecisao::MESTRE_E_AVALIACAO},
        {"11-DEVOLVER SEM REPARO", "5", "25", ExigenciaDecisao::MESTRE_E_AVALIACAO},
        {"11-DEVOLVER SEM REPARO", "3", "7", ExigenciaDecisao::DEVOLUCAO},
        {"11-DEVOLVER SEM REPARO", "0", "07", ExigenciaDecisao::DEVOLUCAO},
        {"11-DEVOLVER SEM REPARO", "", "7", ExigenciaDecisao::DEVOLUCAO},
        {"01-RETRABALHO TECNICO", "3", "25", ExigenciaDecisao::NADA},
        {"01-RETRABALHO TECNICO", "3", "", ExigenciaDecisao::NADA},
        {"", "X", "X", ExigenciaDecisao::NADA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(c.processo), c.sts, c.stec).toStdString());
        EXPECT_EQ(service::EXIGENCIA_DA_DECISAO(QString::fromUtf8(c.processo), QString::fromLatin1(c.sts),
                                                QString::fromLatin1(c.stec)),
                  c.exige);
    }
}

// The outsourcing a unit's account makes: its kind, the shortcut's support code and the record's
// type once the serial rule chose the control kind.
TEST(DecisaoSupervisor, TheOutsourcingTakesItsKindCodeAndTypeFromTheAccount)
{
    const struct {
        const char* ccsp;
        bool rma;
        std::optional<QString> stec;
        const char* ctrls;
        const char* tipo;
    } casos[] = {
        {"2", true, QStringLiteral("13"), "RMA", "3"},
        {"18", true, std::nullopt, "GRMA", "3"},
        {"5", false, QStringLiteral("13"), "TERZ", "1"},
        {"9", false, QStringLiteral("13"), "GTER", "2"},
        {"19", false, QStringLiteral("14"), "TERZ", "1"},
        {"019", false, std::nullopt, "GRMA", "3"},
        {"1", false, std::nullopt, "TERZ", "1"},
        {"10", false, std::nullopt, "TERZ", "1"},
        {"", false, std::nullopt, "", "1"},
        {"X", false, std::nullopt, "TERZ", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ccsp);
        const QString conta = QString::fromLatin1(c.ccsp);
        EXPECT_EQ(service::TERCEIRIZACAO_RMA(conta), c.rma);
        EXPECT_EQ(service::STEC_DA_TERCEIRIZACAO(conta), c.stec);
        EXPECT_EQ(service::TIPO_CTRLEPF_DA_TERCEIRIZACAO(c.rma, QString::fromLatin1(c.ctrls)), c.tipo);
    }
}

// The decision buttons of a picked unit, by queue, service code, account and status: a queue
// decides every unit it lists whatever its account; a unit typed at another status is decided
// where its account's row names that status, and in no queue whose decisions have no account rows.
TEST(DecisaoSupervisor, AQueueDecidesTheUnitsItListsAndATypedUnitByItsAccountsRow)
{
    struct Caso {
        const char* fila;
        const char* cs;
        const char* conta;
        const char* sps;
        const char* botoes;  // c concluir, t terceiriza, r RMA, a alterar
    };
    const Caso casos[] = {
        {"2076", "1", "19", "254", "c"},   // back from the workshop, the supplier's budget refused
        {"2077", "11", "11", "252", "c"},  // position 5
        {"2078", "12", "12", "253", "c"},  // position 9
        {"2068", "16", "16", "262", "c"},  // the warranty claims
        {"2069", "1", "19", "265", "c"},   // a support request of any account
        {"2076", "1", "19", "201", "ct"},  // typed at a status the account's rows name
        {"2068", "1", "19", "220", "t"},   //
        {"2076", "1", "19", "474", ""},    // typed, shipped already: no row names it
        {"2068", "16", "16", "474", ""},   // the account's row of every status decides in the list only
        {"2073", "1", "13", "240", "c"},   // the budget queue's own
        // the report queue takes each finish of the bench without repair, whatever the account:
        // the unit without repair, the report, the diagnoses (of a swap, and the plain one)
        {"2071", "1", "19", "415", "c"},   //
        {"2071", "12", "12", "250", "c"},  //
        {"2071", "4", "40", "247", "c"},   //
        {"2071", "4", "40", "248", "c"},   //
        {"2071", "1", "19", "211", ""},    // under repair
        {"2071", "1", "7", "450", "c"},    // released, and listed while the billing cannot bill it
        {"2073", "1", "13", "211", ""},    // under repair: not the budget queue's
        {"2075", "11", "11", "251", "c"},  //
        {"2075", "11", "11", "474", ""},   //
        {"2072", "11", "11", "245", "t"},  // the outsourcing queue's shortcut
        {"2074", "12", "18", "201", "r"},  // the RMA shortcut of service 12, account 18
        {"2074", "12", "18", "241", "c"},  //
        {"2070", "", "16", "262", ""},     // no service code: no decision
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fila) + " " + c.conta + " " + c.sps);
        const service::BotoesDecisao b =
            service::BOTOES_DA_DECISAO(QString::fromLatin1(c.fila), QString::fromLatin1(c.cs),
                                       QString::fromLatin1(c.conta), QString::fromLatin1(c.sps));
        QString tem;
        if (b.concluir) tem += 'c';
        if (b.terceiriza) tem += 't';
        if (b.rma) tem += 'r';
        if (b.alterar) tem += 'a';
        EXPECT_EQ(tem, QString::fromLatin1(c.botoes));
        EXPECT_EQ(b.nenhum(), tem.isEmpty());
    }
}

// A row of a table as "COLUMN=value" texts, for comparing a stored row at once.
QStringList campos(const char* sql, const Parametros& valores, std::initializer_list<const char*> colunas)
{
    const db::Recordset rs = consultar(QString::fromUtf8(sql), valores);
    QStringList r;
    if (rs.eof()) return r;
    for (const char* c : colunas) r << QString::fromLatin1(c) + QLatin1Char('=') + rs[QString::fromLatin1(c)].texto();
    return r;
}

// ---------------------------------------------------------------------------------------------
// The desk

class MesaSupervisor : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::carregarMesaSupervisorRegistros();
        bancada::abrirSessao(QStringLiteral("9"), QStringLiteral("SUPERVISOR NOVE"));
    }

    // The desk as the main window's supervisor menu opens it.
    KORVANTE_FRMSTECNICO& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        return tela<KORVANTE_FRMSTECNICO>();
    }

    // A queue chosen on the desk (opened from the menu when it is not open yet).
    KORVANTE_FRMSTECNICO& fila(const char* legenda)
    {
        KORVANTE_FRMSTECNICO& m = Registro::carregada<KORVANTE_FRMSTECNICO>() ? tela<KORVANTE_FRMSTECNICO>() : abrir();
        escolherTexto(m, QStringLiteral("CMBSEL"), QString::fromLatin1(legenda));
        return m;
    }

    // A number typed on the search page, and Enter.
    static void pesquisar(KORVANTE_FRMSTECNICO& m, const QString& numero)
    {
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
        digitar(m, QStringLiteral("TXTNUMERO"), numero);
        teclar(m, QStringLiteral("TXTNUMERO"), 13);
    }

    // What a saved decision says: the order and the status its position took, with the text.
    void esperarGravada(long long os, const char* status)
    {
        mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> %2")
                              .arg(os)
                              .arg(QString::fromUtf8(status)),
                          INFORMACAO);
    }

    static QStringList botoes(const KORVANTE_FRMSTECNICO& m)
    {
        static const char* const nomes[] = {"BTORCA",      "BTCTRLSAIDA", "BtAguarda",  "BTRMA",      "BTCONFIRMAR",
                                            "BTBACKUP",    "BTCANCELAR",  "BTLAUDO",    "BTPRODUCAO", "BtAlterar",
                                            "BTDETPROD",   "BtSalvar",    "BtTerceriz", "BTGERENTE",  "BtConcluir",
                                            "BTPESQUISAR", "BTAJUDA",     "BtSair"};
        QStringList r;
        for (const char* n : nomes)
            if (m.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    static QList<int> abas(const KORVANTE_FRMSTECNICO& m)
    {
        QList<int> r;
        for (int i = 0; i < m.TABGERAL->Tabs(); ++i)
            if (m.TABGERAL->TabVisible(i)) r << i;
        return r;
    }
};

TEST_F(MesaSupervisor, TheSupervisorMenuOpensTheDeskWithItsQueues)
{
    KORVANTE_FRMSTECNICO& m = abrir();
    EXPECT_EQ(m.windowTitle(), "SUPERVISOR  TECNICO");
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(m.LBLCFS->text(), "87");
    EXPECT_EQ(m.LBLSELECAO->text(), "SUPERVISOR TECNICO");
    EXPECT_EQ(m.LBLPRC->text(), "8701");
    // no button that does nothing: Backup and Confirmar have no action and stay hidden
    EXPECT_EQ(botoes(m), (QStringList{"BTORCA", "BTCTRLSAIDA", "BtAguarda", "BTCANCELAR", "BTLAUDO", "BTPRODUCAO",
                                      "BTDETPROD", "BTGERENTE", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBSEL")),
              (QStringList{"STEC CTRLEPF ORCA REPROVADO", "STEC CTRLEPF POSICAO 5", "STEC CTRLEPF POSICAO 9",
                           "STEC CTRLEPF SEM CONSERTO", "STEC CTRLEPF TESTES REPROVADO", "STEC GARANTIA",
                           "STEC GARANTIA CONTRATO", "STEC LIBERAR LAUDO", "STEC ORÇAMENTO TECNICO", "STEC RMA",
                           "STEC SUPORTE TECNICO", "STEC TERCERIZAR"}));
    EXPECT_EQ(abas(m), QList<int>{KORVANTE_FRMSTECNICO::ABA_INFORMACAO});
    EXPECT_EQ(m.LBLAJUDA->text(), "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUFA");

    // a right click opens the service menu in any state
    clicarFundo(m, 2);
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{QStringLiteral("MNU_SERV")});
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(MesaSupervisor, AQueueListsItsOrdersAndAnEmptyQueueSaysSo)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    EXPECT_EQ(m.LBLPSE->text(), "2070");
    EXPECT_EQ(m.LBLPROCESSO->text(), "INFORMAR");
    ASSERT_EQ(m.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(m.GRIDDADOS->TextMatrix(0, 13), "NFE");
    const QStringList linha = [&] {
        QStringList r;
        for (int c = 0; c < 17; ++c) r << m.GRIDDADOS->TextMatrix(1, c);
        return r;
    }();
    EXPECT_EQ(linha, (QStringList{"1", "28701", "PN-T1", "PLACA DE SERVICO T1", "PN-T1", "CLIENTE", "CLIENTE CEM LTDA",
                                  "16", "SN-M28701", "P287010", "SC-28701", "OK", "28790", "000012345", "24/02/2024",
                                  "16", "AGUARDA SUPERVISOR GARANTIA"}));
    EXPECT_EQ(m.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");
    EXPECT_TRUE(m.LBLITENSELECIONADOS->isVisibleTo(&m));
    EXPECT_EQ(m.TABGERAL->Tab(), KORVANTE_FRMSTECNICO::ABA_RESULTADO);
    EXPECT_EQ(abas(m), (QList<int>{KORVANTE_FRMSTECNICO::ABA_PESQUISAR, KORVANTE_FRMSTECNICO::ABA_RESULTADO}));
    EXPECT_EQ(m.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBNOME_DEPTO")), QStringList{"LABORATORIO SUPERVISAO"});

    // the clearing also takes away a sector criterion held only by its code (as a loaded order
    // leaves it) and asks for a new search, which lists the queue again
    m.LBLcSetor->setText(QStringLiteral("99"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    clicar(m, QStringLiteral("BTLIMPA_PESQUISA"));
    EXPECT_TRUE(m.LBLcSetor->text().isEmpty());
    EXPECT_FALSE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_RESULTADO));
    clicar(m, QStringLiteral("BTPESQUISAR"));
    EXPECT_EQ(m.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(m.TABGERAL->Tab(), KORVANTE_FRMSTECNICO::ABA_RESULTADO);

    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC ORÇAMENTO TECNICO"));
    EXPECT_EQ(m.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_RESULTADO));
    EXPECT_FALSE(m.LBLITENSELECIONADOS->isVisibleTo(&m));
    EXPECT_EQ(m.TABGERAL->Tab(), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);

    // the outsourcing queue opens on the search with an empty list
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC TERCERIZAR"));
    EXPECT_EQ(m.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(m.GRIDDADOS->Cols(), 17);
    EXPECT_EQ(m.TABGERAL->Tab(), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
}

TEST_F(MesaSupervisor, APickedOrderIsLoadedWithTheTechniciansFindingsAndReport)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 0, 1);  // the caption row takes nothing
    EXPECT_EQ(m.LBLPROCESSO->text(), "INFORMAR");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 3);
    EXPECT_EQ(m.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(m.LBLOS->text(), "28701");
    // where the process frame and its help line stood, the status frame's caption says what to do
    EXPECT_FALSE(m.visivel(QStringLiteral("LBLAJUDA")));
    EXPECT_EQ(m.legenda(QStringLiteral("FRASTATUS_MERIDANO")),
              QStringLiteral("STATUS MERIDANO - CONFIRA A OS NAS ABAS E TECLE O BOTÃO DA DECISÃO, OU CANCELAR"));
    const std::pair<Rotulo*, const char*> esperados[] = {
        {m.LBLRMR, "28790"},
        {m.LBLNR_NFE, "12345"},
        {m.LBLDT_NFE, "24/02/2024"},
        {m.LBLCODIGO, "PN-T1"},
        {m.LBLCTRLINTERNO, "P287010"},
        {m.LBLSERIE, "SN-M28701"},
        {m.LBLCCSP, "16"},
        {m.LBLNOMECCSP, "GARANTIA GSA"},
        {m.LBLCS, "16"},
        {m.LBLTIPO_RS, "CLIENTE"},
        {m.LBLIDtRS, "1"},
        {m.LBLCRS, "100"},
        {m.LBLCLIENTE, "CLIENTE CEM LTDA"},
        {m.LBLIBM, "N"},
        {m.LBLCOBRA, "N"},
        {m.LBLDATAENTRADA, "01/12/2026"},
        {m.LBLHORAENTRADA, "09:15:00"},
        {m.LBLFUNCIONARIO_RCBTO, "TECNICO OITO"},
        {m.LBLCODTEC, "7"},
        {m.LBLNOMETECNICO, "TECNICO SETE"},
        {m.LBLSPS, "262"},
        {m.LBLSTATUS_MERIDANO, "AGUARDA SUPERVISOR GARANTIA"},
        {m.LBLTDA, "INTERMITENTE"},
        {m.LBLDEFEITO_ENCONTRADO, "NAO LIGA"},
        {m.LBLSTS, "3"},
        {m.LBLNRPEDIDO, "0"},
        {m.LBLOSSC, "28701"},
        {m.LBLTECNICO, "TECNICO SETE"},
        {m.LBLDATALAUDO, "05/12/2026-14:30:00"},
        {m.LBLDIAS, "16"},
        {m.LBLNR_CTRLEPF, "0"},
    };
    for (const auto& [rotulo, texto] : esperados)
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << rotulo->objectName().toStdString();
    EXPECT_EQ(m.TXTLAUDO->text(), "CARCACA QUEBRADA");
    EXPECT_EQ(m.CMBSEMCONSERTO->text(), "MAU USO");
    EXPECT_EQ((QList<int>{m.CHK1->Value(), m.CHK2->Value(), m.CHK3->Value(), m.CHK4->Value()}),
              (QList<int>{0, 1, 0, 0}));
    EXPECT_EQ(m.LBLSITITEM->BackColor(), 12648384);
    // account 16 decides with "Concluir"; the order's page, the technician's page
    EXPECT_EQ(botoes(m), (QStringList{"BTCANCELAR", "BtConcluir", "BTAJUDA", "BtSair"}));
    EXPECT_EQ(abas(m), (QList<int>{KORVANTE_FRMSTECNICO::ABA_OS, KORVANTE_FRMSTECNICO::ABA_TECNICO}));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(MesaSupervisor, ATypedNumberPassesTheQueueGateAndMarksADivergentItem)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC LIBERAR LAUDO");
    // an order at another status is refused by the queue's gate, and nothing is loaded
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O "
                                     "STATUS >> AGUARDA SUPERVISOR GARANTIA"),
                      INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO"));
    pesquisar(m, QStringLiteral("P287010"));
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(m.LBLOS->text(), "0");
    EXPECT_TRUE(m.LBLRMR->text().isEmpty());
    EXPECT_EQ(m.TXTNUMERO->text(), "P287010");  // the number stays in the box

    for (int i = 0; i < 7; ++i) teclar(m, QStringLiteral("TXTNUMERO"), 8);
    pesquisar(m, QStringLiteral("P287020"));
    EXPECT_EQ(m.LBLOS->text(), "28702");
    EXPECT_EQ(m.LBLSITITEM->BackColor(), 255);
    EXPECT_TRUE(m.LBLMOSTRARPNCORRETO->isVisibleTo(&m));
    EXPECT_EQ(m.LBLPNCORRETO->text(), "PN-X9");
    EXPECT_EQ(m.LBLSTS->text(), "0");  // no service record
    // the report queue shows the report, read only
    EXPECT_EQ(abas(m), (QList<int>{KORVANTE_FRMSTECNICO::ABA_OS, KORVANTE_FRMSTECNICO::ABA_TECNICO,
                                   KORVANTE_FRMSTECNICO::ABA_LAUDO}));
    EXPECT_FALSE(m.FRALAUDO->isEnabled());
    EXPECT_EQ(botoes(m), (QStringList{"BTCANCELAR", "BtConcluir", "BTAJUDA", "BtSair"}));
}

TEST_F(MesaSupervisor, ADecisionOffersTheAccountsActionsAndTheChoiceSetsItsCodes)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    clicar(m, QStringLiteral("BtConcluir"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "CONCLUIR");
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBACAO")),
              (QStringList{"03-CONFIRMAR GARANTIA GSA", "05-NEGAR GARANTIA GSA", "07-UNIDADE NÃO APRESENTOU DEFEITO"}));
    EXPECT_EQ(m.CMBAVALIACAOTECNICA->text(), "TECNICO - LAUDO CORRETO");
    EXPECT_EQ(botoes(m), (QStringList{"BTCANCELAR", "BtSalvar", "BTAJUDA", "BtSair"}));
    // "&Salvar" saves with Alt+S: the exit beside it answers another key
    EXPECT_EQ(teclasRepetidas(m), QStringList());
    EXPECT_TRUE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_SUPERVISOR));

    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("05-NEGAR GARANTIA GSA"));
    EXPECT_EQ(m.LBLCODSTEC->text(), "7");
    EXPECT_EQ(m.LBLPROCESSOSTEC->text(), "05-NEGAR GARANTIA GSA");
    EXPECT_TRUE(m.CMBSITITEMSEL->isVisibleTo(&m));
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBSITITEMSEL")),
              (QStringList{"S/C REPARO", "S/CONSERTO", "SEM GARANTIA"}));
    EXPECT_EQ(m.CMBSITITEMSEL->text(), "SEM GARANTIA");

    // an action text the catalogue does not hold carries no code of the earlier choice
    m.CMBACAO->setTextValue(QStringLiteral("ACAO AVULSA"));
    m.CMBACAO_Click();
    EXPECT_TRUE(m.LBLCODSTEC->text().isEmpty());
    EXPECT_TRUE(m.LBLPROCESSOSTEC->text().isEmpty());

    clicar(m, QStringLiteral("BTCANCELAR"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
}

// A general queue offers, after its own list, the catalogue's actions of the order's account that
// its rows decide: an internal production unit's discard; the warranty account's own decisions
// (confirm, deny, no defect) belong to the warranty queue and are not offered there.
// The next status a decision computed is shown beside the status only for the order it was
// computed for: the next order loaded shows none.
TEST_F(MesaSupervisor, ALoadedOrderShowsNoNextStatusOfAnEarlierDecision)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("03-CONFIRMAR GARANTIA GSA"));
    esperarGravada(oficina::MESA_GARANTIA, "403-GARANTIA GSA CONFIRMADA AGUARDA CTRLQ");
    clicar(m, QStringLiteral("BtSalvar"));
    ASSERT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    ASSERT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::MESA_GARANTIA}, {"SPS"}),
              QStringList{"SPS=403"});

    fila("STEC LIBERAR LAUDO");
    pesquisar(m, QStringLiteral("P287020"));
    ASSERT_EQ(m.LBLOS->text(), QString::number(oficina::MESA_LAUDO));
    EXPECT_EQ(m.LBLSPS->text(), "250");
    EXPECT_EQ(m.LBLSPS_NEW->text(), "");
    EXPECT_EQ(m.LBLStDev->text(), "");
}

// A decision begun on one order and left leaves nothing of it to the next order loaded: the
// remarks, the return status with its list and the action are empty, and the next order's
// decision stores only what was chosen for it.
TEST_F(MesaSupervisor, TheNextOrderLoadedStartsItsDecisionEmpty)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    ASSERT_EQ(m.LBLOS->text(), QString::number(oficina::MESA_GARANTIA));
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("05-NEGAR GARANTIA GSA"));
    escolherTexto(m, QStringLiteral("CMBSITITEMSEL"), QStringLiteral("S/CONSERTO"));
    escolherTexto(m, QStringLiteral("CMBAVALIACAOTECNICA"), QStringLiteral("TECNICO - INFORMOU LAUDO ERRADO"));
    digitar(m, QStringLiteral("TXTOBSERVSUPERVISOR"), QStringLiteral("LACRE VIOLADO"));
    m.TXTOBS_ENVIOSTEC->setTextValue(QStringLiteral("VERIFICAR FONTE"));
    clicar(m, QStringLiteral("BTCANCELAR"));

    fila("STEC LIBERAR LAUDO");
    pesquisar(m, QStringLiteral("P287020"));
    ASSERT_EQ(m.LBLOS->text(), QString::number(oficina::MESA_LAUDO));
    EXPECT_EQ(m.TXTOBSERVSUPERVISOR->text(), "");
    EXPECT_EQ(m.TXTOBS_ENVIOSTEC->text(), "");
    EXPECT_EQ(m.CMBACAO->text(), "");
    EXPECT_EQ(m.CMBAVALIACAOTECNICA->text(), "");
    EXPECT_EQ(m.CMBSITITEMSEL->text(), "");
    EXPECT_EQ(m.CMBSITITEMSEL->ListCount(), 0);
    EXPECT_FALSE(m.CMBSITITEMSEL->isVisibleTo(&m));
    EXPECT_EQ(m.LBLCODSTEC->text(), "");
    EXPECT_EQ(m.LBLPROCESSOSTEC->text(), "");

    // the report queue's decision for this order: its own action, no remark
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("RETRABALHO TECNICO-CTRATO SERVIÇO"));
    EXPECT_FALSE(m.CMBSITITEMSEL->isVisibleTo(&m));
    esperarGravada(oficina::MESA_LAUDO, "234-SOLUCAO DO SUPERVISOR TECNICO");
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(campos("SELECT * FROM OS_ARQUIVO_POSICAO_STEC WHERE NR_OS = ?", {oficina::MESA_LAUDO},
                     {"STEC", "OBSERVACAO", "AVALIACAO_TECNICA", "PSE"}),
              (QStringList{"STEC=25", "OBSERVACAO=", "AVALIACAO_TECNICA=TECNICO - LAUDO CORRETO", "PSE=2071"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", {oficina::MESA_LAUDO}, {"SIT_ITEM"}),
              QStringList{"SIT_ITEM=DIVERGENTE"});
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_GARANTIA}), 0);
}

TEST_F(MesaSupervisor, AGeneralQueueOffersTheAccountsActionsItDecides)
{
    executar(
        "INSERT INTO OSZTR_STSTEC (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG) VALUES "
        "('TERCERIZAR PRODUCAO', 10, '27', '08-TERCERIZAR SERVIÇO', 'E'), "
        "('DESCARTE RETIRADO', 10, '28', '10-DESCARTAR OIP-UNIDADE S/CONSERTO', 'X')");
    const struct {
        const char* conta;
        QStringList acoes;
    } casos[] = {
        {"10", {"10-DESCARTAR OIP-UNIDADE S/CONSERTO", "TERCERIZAR PRODUCAO"}},
        {"16", {}},
        {"19", {}},
        {"", {}},
        {"X", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        QStringList acoes;
        for (const QString& a : service::ACOES_GERAIS_DA_CONTA(QString::fromLatin1(c.conta))) acoes << a;
        EXPECT_EQ(acoes, c.acoes);
    }

    // on the report queue an internal production unit is offered its discard after the general list
    executar("UPDATE OS SET CCSP = 10 WHERE NR_OS = ?", {oficina::MESA_LAUDO});
    KORVANTE_FRMSTECNICO& m = fila("STEC LIBERAR LAUDO");
    pesquisar(m, QStringLiteral("P287020"));
    clicar(m, QStringLiteral("BtConcluir"));
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBACAO")),
              (QStringList{"DEVOLVER S/CONSERTO CTRATO SERVIÇO", "TERCERIZAR SERVIÇO-CTRATO SERVIÇO",
                           "RETRABALHO TECNICO-CTRATO SERVIÇO", "10-DESCARTAR OIP-UNIDADE S/CONSERTO",
                           "TERCERIZAR PRODUCAO"}));
}

TEST_F(MesaSupervisor, TheChecksOfADecisionRefuseWhatItLacks)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC LIBERAR LAUDO");
    pesquisar(m, QStringLiteral("P287040"));
    clicar(m, QStringLiteral("BtConcluir"));
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    auto refusa = [&](const QString& texto, int estilo, const QString& tituloCaixa) {
        mensagens.esperar(texto, estilo, tituloCaixa);
        clicar(m, QStringLiteral("BtSalvar"));
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(m.LBLPROCESSO->text(), "CONCLUIR");  // nothing saved, the decision stays open
        EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_COM_MESTRE}), 0);
    };

    // no action
    refusa(QStringLiteral("Informação Obrigatoria Ausente !! Ação a Ser Tomada !! não Foi Informado * Informação "
                          "Obrigatoria!,Por Favor Informe a Informação Solicitada"),
           EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));

    // service status 5: the master order is not in situation 'E'
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"));
    refusa(
        QStringLiteral("ESTA ORDEM DE SERVIÇO MASTER NÃO PODE SER TOMADA ESTA AÇÃO ,DEVIDO AO SEUS STATUS ,POR FAVOR "
                       "ESTORNE A POSIÇÃO DA OSMASTER ,OU TOME OUTRA AÇÃO -STATUS DA OSMASTER ENCERRADA"),
        INFORMACAO, titulo);

    // the master back in 'E': the evaluation is required, and with it the decision is saved
    executar("UPDATE OS SET SIT_OS = 'E' WHERE NR_OS = ?", {oficina::MESA_MESTRE});
    m.CMBAVALIACAOTECNICA->setTextValue(QString());
    refusa(QStringLiteral("FAVOR INFORMAR A AVALIAÇÃO TECNICA"), INFORMACAO, titulo);
    escolherTexto(m, QStringLiteral("CMBAVALIACAOTECNICA"), QStringLiteral("TECNICO - LAUDO INCOMPLETO"));
    esperarGravada(oficina::MESA_COM_MESTRE, "450-AGUARDA FATURAR SEM REPARO");
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(campos("SELECT * FROM OS_ARQUIVO_POSICAO_STEC WHERE NR_OS = ?", {oficina::MESA_COM_MESTRE},
                     {"STEC", "AVALIACAO_TECNICA", "PSE", "SPS"}),
              (QStringList{"STEC=7", "AVALIACAO_TECNICA=TECNICO - LAUDO INCOMPLETO", "PSE=2071", "SPS=450"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", {oficina::MESA_COM_MESTRE}, {"CCSP", "SIT_ITEM", "DM"}),
              (QStringList{"CCSP=511", "SIT_ITEM=SEM REPARO", "DM=R"}));
    // released for shipping, the unit of a customer without the specific handling is available to
    // leave: the shipment billing lists it
    EXPECT_EQ(
        contar("OS_DISPONIVEL", "NR_OS = ? AND SRE = 'S' AND SIT_ITEM = 'SEM REPARO'", {oficina::MESA_COM_MESTRE}), 1);

    // another service status with code 7: the return status is required
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC LIBERAR LAUDO"));
    pesquisar(m, QStringLiteral("P287020"));
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("DEVOLVER S/CONSERTO CTRATO SERVIÇO"));
    m.CMBSITITEMSEL->setTextValue(QString());  // the preset return status erased
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Status da Devolução do Material !! não Foi "
                                     "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_LAUDO}), 0);
}

// Where the desk cannot decide a unit it says so and where the unit goes on, and writes nothing:
// a unit typed at a status the queue neither lists nor its account's rows name shows no decision;
// a warranty claim of an account without warranty actions is sent to the contract warranty queue.
TEST_F(MesaSupervisor, AUnitTheQueueCannotDecideIsToldWhereItGoesOn)
{
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    // the outsourcing candidate at 245, typed on the budget queue, which lists 238 to 240 (none of
    // the workshop's)
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    KORVANTE_FRMSTECNICO& m = abrir();
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC ORÇAMENTO TECNICO"));
    mensagens.esperar(
        QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO TEM DECISÃO NA FILA >> STEC ORÇAMENTO TECNICO ,A CONTA DE SERVIÇO >> "
                       "11 NO STATUS >> 245-LAUDO TECNICO LANÇADO NÃO TEM AÇÃO NESTA FILA ,NADA FOI GRAVADO ,NENHUMA "
                       "OUTRA FILA DO SUPERVISOR DECIDE ESTE STATUS: A UNIDADE SEGUE PELO PASSO QUE O AGUARDA"),
        EXCLAMACAO, titulo);
    pesquisar(m, QStringLiteral("P287030"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(m.LBLOS->text(), QString::number(oficina::MESA_TERCERIZAR)) << "the unit is shown";
    EXPECT_EQ(botoes(m), (QStringList{"BTCANCELAR", "BTAJUDA", "BtSair"}));

    // a warranty claim of the contract account: the warranty queue lists it, and has no action
    // of the account's
    executar("UPDATE OS SET CCSP = 12 WHERE NR_OS = ?", {oficina::MESA_GARANTIA});
    clicar(m, QStringLiteral("BTCANCELAR"));
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC GARANTIA"));
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    ASSERT_EQ(m.LBLOS->text(), QString::number(oficina::MESA_GARANTIA));
    mensagens.esperar(QStringLiteral("A FILA >> STEC GARANTIA NÃO TEM AÇÃO PARA A CONTA DE SERVIÇO >> 12 NO STATUS >> "
                                     "262-AGUARDA SUPERVISOR GARANTIA ,NADA FOI GRAVADO ,POR FAVOR DECIDA A UNIDADE NA "
                                     "FILA >> STEC GARANTIA CONTRATO"),
                      EXCLAMACAO, titulo);
    clicar(m, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(m.LBLPROCESSO->text(), "SEL") << "no decision is begun";
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_GARANTIA}), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::MESA_GARANTIA}, {"SPS"}),
              QStringList{"SPS=262"});
}

TEST_F(MesaSupervisor, AnOrdersLiveExternalRepairRecordShowsItsHistory)
{
    // a record dispatched by technician 8 that came back on return note 777, and a newer
    // cancelled one
    executar(
        "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, IDtCTRLEPF, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
        "VALUES (28761, 1, 8, '2026-12-11', '14:35:07', 382, 'E')");
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, "
        "RMR, NR_NFR, DT_NFR) VALUES (28771, 1, 0, ?, 7, '2026-12-10', '08:30:00', 256, 'E', 28761, 28790, 777, "
        "'2026-12-15'), (28772, 3, 0, ?, 7, '2026-12-12', '08:30:00', 256, 'X', NULL, NULL, NULL, NULL)",
        {oficina::MESA_GARANTIA, oficina::MESA_GARANTIA});
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    const std::pair<const char*, const char*> esperados[] = {
        {"LBLNR_CTRLEPF", "28771"},
        {"LBLIDtCTRLEPF", "1"},
        {"LBLTIPO_CTRLEPF", "TERCERIZAÇÃO"},
        {"LBLFCDTHR_CTRLEPF", "TECNICO SETE - 10/12/2026-08:30:00"},
        {"LBLSPS_TERZ", "256"},
        {"LBLSTATUS_TERZ", "AGUARDA TERCERIZAR"},
        {"LBLNR_ENVIO", "28761"},
        {"LBLFCDTHR_CTRLEPF_ENVIO", "TECNICO OITO - 11/12/2026-14:35:07"},
        {"LBLNR_RMT", ""},
        {"LBLFCDTHR_RMXEMISSAO_REMESSA", ""},
        {"LBLRMR_NFRMT", "28790"},
        {"LBLNOTA_RETORNO", "777 - 15/12/2026"},
    };
    for (const auto& [nome, texto] : esperados)
        EXPECT_EQ(m.controleComo<Rotulo>(QString::fromLatin1(nome))->text(), QString::fromUtf8(texto)) << nome;
    // the decision shows the record's page
    clicar(m, QStringLiteral("BtConcluir"));
    EXPECT_TRUE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_CTRLEPF));
    clicar(m, QStringLiteral("BTCANCELAR"));

    // an order without a record, loaded next, shows none
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC LIBERAR LAUDO"));
    pesquisar(m, QStringLiteral("P287020"));
    EXPECT_EQ(m.LBLNR_CTRLEPF->text(), "0");
    EXPECT_TRUE(m.controleComo<Rotulo>(QStringLiteral("LBLFCDTHR_CTRLEPF"))->text().isEmpty());
    EXPECT_TRUE(m.controleComo<Rotulo>(QStringLiteral("LBLNOTA_RETORNO"))->text().isEmpty());
    EXPECT_FALSE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_CTRLEPF));
}

TEST_F(MesaSupervisor, TheDeskOpensItsNeighbourScreensWithTheirContexts)
{
    struct Caso {
        const char* botao;
        const char* tela;
        const char* contexto;  // nullptr: the context is left as it was
    };
    const Caso casos[] = {
        {"BTORCA", "KORVANTE_FRMORCA_SUPERVISORTEC", nullptr},
        {"BTLAUDO", "KORVANTE_FRMLAUDO_TECNICO", nullptr},
        {"BTGERENTE", "KORVANTE_FRMGERENCIADOR", "SUPERVISOR"},
        {"BTPRODUCAO", "KORVANTE_FRMFPRODUCAO_TECNICA", "FICHA PRODUCAO"},
        // the desk's own context, none: not the family an earlier screen left
        {"BTCTRLSAIDA", "CTRLEPROD_FRMCTRLEPF", ""},
        {"BtAguarda", "KORVANTE_FRMCTRLE_PECA_SUPERVISOR", nullptr},
        {"BTDETPROD", "KORVANTE_FRMCSTA_FICHAENTRADA", nullptr},
    };
    KORVANTE_FRMSTECNICO& m = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        G_CONTEXTO = QStringLiteral("ANTES");
        telas.limpar();
        clicar(m, QString::fromLatin1(c.botao));
        ASSERT_FALSE(telas.aberturas().empty());
        EXPECT_EQ(telas.aberturas().back().tela, c.tela);
        EXPECT_EQ(telas.aberturas().back().contexto, c.contexto ? c.contexto : "ANTES");
        Registro::telaPorNome(QString::fromLatin1(c.tela)).Unload();
    }
    // the technician's page opens the report viewer of the loaded order
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC GARANTIA"));
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_TECNICO);
    telas.limpar();
    clicar(m, QStringLiteral("BTLAUDOTECNICO"));
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMLAUDOTECNICO");
    EXPECT_EQ(telas.aberturas().back().contexto, "SUPERVICOR TECNICO");
    // the viewer shows the desk order's report, read only
    Form& laudo = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMLAUDOTECNICO"));
    EXPECT_EQ(laudo.legenda(QStringLiteral("LBLOS")), m.LBLOS->text());
    EXPECT_EQ(laudo.legenda(QStringLiteral("TXTLAUDO")), "CARCACA QUEBRADA");
    EXPECT_EQ(laudo.marcado(QStringLiteral("CHK2")), true);
    EXPECT_FALSE(laudo.habilitado(QStringLiteral("FRALAUDO")));
    laudo.Unload();

    // the service menu opens the order maintenance in the item's mode
    menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_REIMPRIMIR"));
    telas.limpar();
    clicarFundo(m, 2);
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCMER_SERVICO");
    EXPECT_EQ(telas.aberturas().back().contexto, "REIMPRIMIR");
}

// ---------------------------------------------------------------------------------------------
// The save

// Removes a trigger a test installed, also when the test fails.
struct Gatilho {
    const char* nome;
    ~Gatilho() { executar(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(nome))); }
};

class MesaSupervisorGravar : public MesaSupervisor {
protected:
    // The warranty claim's denial with support code 7 made ready to save: the return status the
    // action offers, a remark.
    KORVANTE_FRMSTECNICO& prepararNegacao()
    {
        KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
        clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
        clicar(m, QStringLiteral("BtConcluir"));
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
        escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("05-NEGAR GARANTIA GSA"));
        digitar(m, QStringLiteral("TXTOBSERVSUPERVISOR"), QStringLiteral("LACRE VIOLADO"));
        return m;
    }

    // The warranty claim denied and saved.
    void negarGarantia()
    {
        KORVANTE_FRMSTECNICO& m = prepararNegacao();
        esperarGravada(oficina::MESA_GARANTIA, "450-AGUARDA FATURAR SEM REPARO");
        clicar(m, QStringLiteral("BtSalvar"));
    }

    // The outsourcing queue's order typed in, the note for the supplier, the protocol box as asked.
    KORVANTE_FRMSTECNICO& terceirizar(bool protocolo)
    {
        KORVANTE_FRMSTECNICO& m = fila("STEC TERCERIZAR");
        pesquisar(m, QStringLiteral("P287030"));
        EXPECT_EQ(botoes(m), (QStringList{"BTCANCELAR", "BtTerceriz", "BTAJUDA", "BtSair"}));
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
        // the note for the supplier under its caption
        EXPECT_TRUE(m.visivel(QStringLiteral("LBLMOBS_ENVIOSTEC")));
        EXPECT_EQ(m.legenda(QStringLiteral("LBLMOBS_ENVIOSTEC")),
                  QStringLiteral("OBSERVAÇÃO DO PRODUTO PARA ENVIO DO FORNECEDOR"));
        digitar(m, QStringLiteral("TXTOBS_ENVIOSTEC"), QStringLiteral("VERIFICAR FONTE"));
        if (m.CHKPRINTER_PRTTERZ->Value() != protocolo) clicar(m, QStringLiteral("CHKPRINTER_PRTTERZ"));
        return m;
    }

    void instalarImpressoras()
    {
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', "
            "'HP_RELATORIO')");
        impressoras.limpar();
        impressoras.instalar({"HP_RELATORIO", "OUTRA"}, "OUTRA");
    }
};

TEST_F(MesaSupervisorGravar, ADeniedWarrantyStoresTheDecisionAndItsRecordsOnce)
{
    negarGarantia();
    KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(m.LBLPSE->text(), "4495");  // the process that follows 450
    const Parametros os{oficina::MESA_GARANTIA};
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS", "SIT_OS", "S_PROD", "StDEV"}),
              (QStringList{"SPS=450", "SIT_OS=11", "S_PROD=18", "StDEV=12"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM", "DM", "SIT_REG"}),
              (QStringList{"CCSP=716", "SIT_ITEM=SEM GARANTIA", "DM=R", "SIT_REG=E"}));
    EXPECT_EQ(campos("SELECT * FROM fiscal_lfrelretorno WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM", "DM"}),
              (QStringList{"CCSP=716", "SIT_ITEM=SEM GARANTIA", "DM=N"}));
    EXPECT_EQ(
        campos("SELECT * FROM OS_ARQUIVO_POSICAO_STEC WHERE NR_OS = ?", os,
               {"STEC", "OBSERVACAO", "AVALIACAO_TECNICA", "CF_STEC", "DT_STEC", "HR_STEC", "PSE", "SPS", "SIT_REG"}),
        (QStringList{"STEC=7", "OBSERVACAO=LACRE VIOLADO", "AVALIACAO_TECNICA=TECNICO - LAUDO CORRETO", "CF_STEC=9",
                     "DT_STEC=17/12/2026", "HR_STEC=10:00:00", "PSE=2070", "SPS=450", "SIT_REG=E"}));
    EXPECT_EQ(campos("SELECT * FROM OS_DISPONIVEL WHERE NR_OS = ?", os,
                     {"NR_NFE", "DT_NFE", "CCSP", "CS", "SIT_OS", "SIT_ITEM", "PE", "OS_AS", "SIT_FAT", "PPS", "PSE"}),
              (QStringList{"NR_NFE=12345", "DT_NFE=24/02/2024", "CCSP=716", "CS=16", "SIT_OS=11",
                           "SIT_ITEM=SEM GARANTIA", "PE=N", "OS_AS=", "SIT_FAT=E", "PPS=N", "PSE=2070"}));
    EXPECT_EQ(campos("SELECT * FROM OS_ARQUIVO_RESTRICAO WHERE NR_OS = ?", os,
                     {"RSTR", "MSG_RSTR", "SIT_RSTR", "OBSERVACAO", "SIT_ITEM", "CF_RSTR", "RM", "MG"}),
              (QStringList{"RSTR=9", "MSG_RSTR=MATERIAL SEM CONSERTO(BAD)", "SIT_RSTR=9", "OBSERVACAO=LACRE VIOLADO",
                           "SIT_ITEM=SEM GARANTIA", "CF_RSTR=9", "RM=N", "MG=N"}));
    EXPECT_EQ(contar("OS_ARQUIVO_RESTRICAO_POSICAO", "NR_OS = ?", os), 1);
    EXPECT_EQ(campos("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = 28790", {},
                     {"IDflx", "CFS", "COMENTARIO", "PSE", "CUS", "SPS", "SIT_REG"}),
              (QStringList{"IDflx=4495", "CFS=87", "COMENTARIO=?????? NAO CAPTOU", "PSE=4495", "CUS=9", "SPS=450",
                           "SIT_REG=E"}));
    EXPECT_EQ(campos("SELECT * FROM OS_INFOSERVICE WHERE NR_OS = ?", os, {"STATUS_INFO", "INFORMACAO"}),
              (QStringList{"STATUS_INFO=UN PRONTA P/FATURAR", "INFORMACAO=P R O N T O"}));

    // the order back in the queue and denied again: one more decision, but the restriction, its
    // timeline, the availability and the protocol's row stay one each
    executar("UPDATE os_arquivo_posicao SET SPS = 262 WHERE NR_OS = ?", os);
    executar("UPDATE OS SET CCSP = 16 WHERE NR_OS = ?", os);
    negarGarantia();
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", os), 2);
    EXPECT_EQ(contar("OS_ARQUIVO_RESTRICAO", "NR_OS = ?", os), 1);
    EXPECT_EQ(contar("OS_ARQUIVO_RESTRICAO_POSICAO", "NR_OS = ?", os), 1);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS = ?", os), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 28790"), 1);
    EXPECT_EQ(campos("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = 28790", {}, {"COMENTARIO"}),
              QStringList{"COMENTARIO=ENVIAR LAUDO TECNICO"});
}

TEST_F(MesaSupervisorGravar, AnOrderAnotherWorkstationMovedIsNotDecided)
{
    KORVANTE_FRMSTECNICO& m = fila("STEC GARANTIA");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("05-NEGAR GARANTIA GSA"));
    executar("UPDATE os_arquivo_posicao SET SPS = 263 WHERE NR_OS = ?", {oficina::MESA_GARANTIA});
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_GARANTIA}), 0);
    EXPECT_EQ(contar("OS_ARQUIVO_RESTRICAO", "NR_OS = ?", {oficina::MESA_GARANTIA}), 0);
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
}

// The decision is the supervisor's level (2 and up) as his account rows stand when he saves: a
// row lowered or cancelled after the menu opened the desk decides nothing and says why; a live
// row of level 2 or 3 decides.
TEST_F(MesaSupervisorGravar, OnlyALiveAccountOfTheSupervisorsLevelDecides)
{
    const struct {
        const char* quem;
        const char* conta;  // the account rows of user 9 as he saves
        int nivel;          // the level in force the refusal names (-1: the decision is saved)
    } casos[] = {
        {"level 1", "UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 1 WHERE CUS = 9", 1},
        {"cancelled", "UPDATE sisini_acesso SET SIT_REG = 'X', NA_SHA = 2 WHERE CUS = 9", 0},
        {"level 3", "UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 3 WHERE CUS = 9", -1},
        {"level 2", "UPDATE sisini_acesso SET SIT_REG = 'E', NA_SHA = 2 WHERE CUS = 9", -1},
    };
    const Parametros os{oficina::MESA_GARANTIA};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quem);
        // the order back in the warranty queue as the fixture holds it
        executar("UPDATE os_arquivo_posicao SET SPS = 262 WHERE NR_OS = ?", os);
        executar("UPDATE OS SET CCSP = 16 WHERE NR_OS = ?", os);
        const long long decisoes = contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", os);
        KORVANTE_FRMSTECNICO& m = prepararNegacao();
        executar(c.conta);
        if (c.nivel >= 0)
            mensagens.esperar(QStringLiteral("A DECISÃO DO SUPERVISOR TECNICO SOBRE A OS %1 CABE A UM USUARIO DE "
                                             "NIVEL DE ACESSO 2 OU ACIMA - O SEU NIVEL EM VIGOR É %2: NADA FOI GRAVADO")
                                  .arg(oficina::MESA_GARANTIA)
                                  .arg(c.nivel),
                              OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        else
            esperarGravada(oficina::MESA_GARANTIA, "450-AGUARDA FATURAR SEM REPARO");
        clicar(m, QStringLiteral("BtSalvar"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
        if (c.nivel >= 0) {
            EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS"}), QStringList{"SPS=262"});
            EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP"}), QStringList{"CCSP=16"});
            EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", os), decisoes);
            EXPECT_EQ(contar("OS_ARQUIVO_RESTRICAO", "NR_OS = ?", os), 0);
        } else {
            EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", os, {"SPS"}), QStringList{"SPS=450"});
            EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP"}), QStringList{"CCSP=716"});
            EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", os), decisoes + 1);
        }
    }
}

TEST_F(MesaSupervisorGravar, AnOutsourcingKeepsItsRecordNumberAndPrintsItsProtocol)
{
    instalarImpressoras();
    KORVANTE_FRMSTECNICO& m = terceirizar(true);
    // another workstation adds an external-repair record while this save runs
    executar(
        "CREATE TRIGGER outro_registro AFTER INSERT ON fluxo_trabalho FOR EACH ROW "
        "INSERT INTO os_ctrlepf (NR_OS, SIT_REG) VALUES (1001, 'E')");
    Gatilho remover{"outro_registro"};
    esperarGravada(oficina::MESA_TERCERIZAR, "256-AGUARDA TERCERIZAR");
    clicar(m, QStringLiteral("BtTerceriz"));

    const db::Recordset r = consultar("SELECT * FROM os_ctrlepf WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR});
    ASSERT_FALSE(r.eof());
    const QString numero = r["NR_CTRLEPF"].texto();
    EXPECT_LT(numero.toLongLong(), consultar("SELECT MAX(NR_CTRLEPF) AS M FROM os_ctrlepf")["M"].inteiro());
    EXPECT_EQ(campos("SELECT * FROM os_ctrlepf WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR},
                     {"IDtCTRLEPF", "cCSF", "OBS_ENVIOSTEC", "CUS", "SPS", "SIT_REG", "CTRLEPF", "CTRLE", "NR_CTRLE"}),
              (QStringList{"IDtCTRLEPF=1", "cCSF=0", "OBS_ENVIOSTEC=VERIFICAR FONTE", "CUS=9", "SPS=256", "SIT_REG=E",
                           "CTRLEPF=TERZ", "CTRLE=OS", "NR_CTRLE=28703"}));
    EXPECT_EQ(contar("os_ctrlepf_envio"), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR},
                     {"SPS", "SIT_OS", "S_PROD"}),
              (QStringList{"SPS=256", "SIT_OS=4", "S_PROD=15"}));
    EXPECT_EQ(campos("SELECT * FROM OS_ARQUIVO_POSICAO_STEC WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR},
                     {"STEC", "PSE", "SPS"}),
              (QStringList{"STEC=", "PSE=2072", "SPS=256"}));

    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "HP_RELATORIO");
    // one document: the layout's 69 lines reach the footer just past an A4 sheet of this device's
    // line heights, so the footer is looked for on the document's last page
    ASSERT_FALSE(d.paginas.empty());
    const auto& pagina = d.paginas[0];
    const auto titulo = std::find_if(pagina.trechos.begin(), pagina.trechos.end(), [](const auto& t) {
        return t.texto.contains(QStringLiteral("PROTOCOLO CTRLEPF -  >>>>>>"));
    });
    ASSERT_NE(titulo, pagina.trechos.end());
    EXPECT_EQ(titulo->texto, QStringLiteral("                         PROTOCOLO CTRLEPF -  >>>>>>  ") + numero);
    EXPECT_EQ(titulo->fonte.tamanho, 18);
    EXPECT_TRUE(titulo->fonte.negrito);
    QStringList linhas;
    for (int n = 0; n < pagina.linhas(); ++n) linhas << pagina.texto(n);
    const QString texto = linhas.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains("Tipo de CTRLEPF >>.:1-TERCERIZAÇÃO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("6:OS >> 28703  CLIENTE .: CLIENTE CEM LTDA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("   EMITIDO POR .: SUPERVISOR NOVE - 17/12/2026 10:00:00")) << texto.toStdString();
    EXPECT_TRUE(d.paginas.back().texto(d.paginas.back().linhas() - 1).startsWith("0:PRC_CTRLEPF | 30:Versão.:1.01"));
    EXPECT_TRUE(d.encerrado);

    // the same order outsourced again without the box: a new record and no page
    executar("UPDATE os_arquivo_posicao SET SPS = 245 WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR});
    KORVANTE_FRMSTECNICO& outra = terceirizar(false);
    esperarGravada(oficina::MESA_TERCERIZAR, "256-AGUARDA TERCERIZAR");
    clicar(outra, QStringLiteral("BtTerceriz"));
    EXPECT_EQ(contar("os_ctrlepf", "NR_OS = ?", {oficina::MESA_TERCERIZAR}), 2);
    EXPECT_EQ(impressoras.documentos().size(), 1u);
}

// Two more orders of the test's own: 28706 (account 16) waits at 265 for an answer to its
// technicians' support requests; 28707 (account 18 of service 12, RMA) at 340 was taken from
// stock item 28781, received on protocol 28790.
void carregarSuporteERma()
{
    executar("INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (18, 'RMA FORNECEDOR', '12', 'E')");
    executar(
        "INSERT INTO os_stec_suporte_tecnico_solucao (SOLUCAO_TECNICA, SIT_REG) VALUES ('AGUARDAR O CLIENTE', 'E'), "
        "('TROCAR O FIRMWARE', 'E'), ('SOLUCAO ANTIGA', 'X')");
    executar(
        "INSERT INTO OSZTR_STSTEC (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG) VALUES "
        "('AGUARDAR O CLIENTE', NULL, '29', 'AGUARDAR RETORNO CLIENTE', 'E'), "
        "('ENVIAR RMA', NULL, '23', 'ENVIAR RMA FORNECEDOR', 'E')");
    for (const auto& [nr, conta, sps] : {std::tuple{28706, 16, 265}, {28707, 18, 340}}) {
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, DT_EM, SIT_REG) "
            "VALUES (?, 28790, 10, ?, ?, ?, 'N', 'OK', '2026-12-01', 'E')",
            {nr, QStringLiteral("P%1").arg(nr * 10), QStringLiteral("SN-M%1").arg(nr), conta});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 28790, ?, 'E')", {nr, sps});
    }
    executar(
        "INSERT INTO os_stec_suporte_tecnico (NR_OS, IDtSupTec, SUPORTE_TECNICO, CUS, SIT_REG) VALUES "
        "(28706, 1, 'NAO ACHO O ESQUEMA', 7, 'E'), (28706, 2, 'FALTA MANUAL', 7, 'E'), (1001, 1, 'OUTRA', 7, 'E')");
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, RMR, CODPROD, SPS) VALUES (28781, 28790, 10, 100), "
        "(28782, 28790, 10, 100)");
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA_OS (IDPROD, NR_OS, QTDE, SPS, SIT_REG) VALUES (28782, 28707, 1, 100, 'E'), "
        "(28781, 28707, 1, 100, 'E')");
    executar(
        "INSERT INTO DEREC_RMR_RELDADOS (RMR, IDprod, ITEM, SPS, SIT_REG) VALUES (28790, 28781, 1, 100, 'E'), "
        "(28790, 28782, 2, 100, 'E')");
}

TEST_F(MesaSupervisorGravar, ASupportAnswerAndAnRmaWriteTheirQueuesRecords)
{
    carregarSuporteERma();
    // the support queue: the solutions offered, the answer's guidance, and the requests answered
    KORVANTE_FRMSTECNICO& m = fila("STEC SUPORTE TECNICO");
    clicarGrade(m, QStringLiteral("GRIDDADOS"), 1, 1);
    ASSERT_EQ(m.LBLOS->text(), "28706");
    clicar(m, QStringLiteral("BtConcluir"));
    // the fixture's answer that can be saved among the installation's; the one without a support
    // code could never be saved, and is not offered
    EXPECT_EQ(itensCombo(m, QStringLiteral("CMBACAO")),
              (QStringList{"AGUARDAR O CLIENTE", "SUPORTE DEVOLVER-RMA AO FORNECEDOR",
                           "SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE"}));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    escolherTexto(m, QStringLiteral("CMBACAO"), QStringLiteral("AGUARDAR O CLIENTE"));
    EXPECT_EQ(m.LBLMSG->text(),
              "O PROCESSO FICARA PARADO NO LABORATORIO AGUARDANDO O RETORNO DO DEPTO TECNICO DO CLIENTE");
    esperarGravada(28706, "266-SUPORTE TECNICO LIBERADO");
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 28706", {}, {"SPS"}), QStringList{"SPS=266"});
    EXPECT_EQ(contar("os_stec_suporte_tecnico", "NR_OS = 28706 AND STS = 29"), 2);
    EXPECT_EQ(contar("os_stec_suporte_tecnico", "NR_OS = 1001 AND STS IS NULL"), 1);

    // the RMA queue: "RMA" sends the unit with the catalogue's code 23: the stock item goes back to
    // the supplier's warranty, the receipt item takes the decision's status, and an RMA record
    // (type 3, kind RMA) is created at 256, where the unit waits for the laboratory's send to
    // production control; the order is typed, the queue listing none at 241: the queue's own
    // decision is for the units it lists, the RMA shortcut for a unit of its kind at 201
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC RMA"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    digitar(m, QStringLiteral("TXTNUMERO"), QStringLiteral("P287070"));
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(botoes(m), (QStringList{"BTRMA", "BTCANCELAR", "BTAJUDA", "BtSair"}));
    esperarGravada(28707, "256-AGUARDA TERCERIZAR");
    clicar(m, QStringLiteral("BTRMA"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(campos("SELECT * FROM FISCAL_LFRELESTQVDA WHERE IDPROD = 28781", {}, {"SPS"}), QStringList{"SPS=113"});
    EXPECT_EQ(campos("SELECT * FROM FISCAL_LFRELESTQVDA WHERE IDPROD = 28782", {}, {"SPS"}), QStringList{"SPS=100"});
    EXPECT_EQ(campos("SELECT * FROM DEREC_RMR_RELDADOS WHERE IDprod = 28781", {}, {"NR_OS", "SPS"}),
              (QStringList{"NR_OS=28707", "SPS=999"}));
    EXPECT_EQ(campos("SELECT * FROM os_ctrlepf WHERE NR_OS = 28707", {},
                     {"IDtCTRLEPF", "SPS", "CTRLEPF", "CTRLE", "NR_CTRLE"}),
              (QStringList{"IDtCTRLEPF=3", "SPS=256", "CTRLEPF=RMA", "CTRLE=OS", "NR_CTRLE=28707"}));
    // the position and the decision row wait with the record at 256
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 28707", {}, {"SPS"}), QStringList{"SPS=256"});
    EXPECT_EQ(campos("SELECT * FROM OS_ARQUIVO_POSICAO_STEC WHERE NR_OS = 28707", {}, {"STEC", "PSE", "SPS"}),
              (QStringList{"STEC=23", "PSE=2074", "SPS=256"}));
    EXPECT_EQ(campos("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = 28790", {}, {"SPS", "PSE"}),
              (QStringList{"SPS=256", "PSE=226"}));
}

// The support queue offers the answers whose save gives the unit its next status, each by the
// support code of its action in the catalogue: an answer without an action, one whose code the
// support queue does not decide, and an answer no longer live are not offered.
TEST_F(MesaSupervisor, TheSupportQueueOffersOnlyTheAnswersThatCanBeSaved)
{
    executar(
        "INSERT INTO os_stec_suporte_tecnico_solucao (SOLUCAO_TECNICA, SIT_REG) VALUES ('AGUARDAR O CLIENTE', 'E'), "
        "('ENVIAR AO FORNECEDOR', 'E'), ('TROCAR O FIRMWARE', 'E'), ('DEVOLVER AO CLIENTE', 'E'), "
        "('SOLUCAO ANTIGA', 'X')");
    executar(
        "INSERT INTO OSZTR_STSTEC (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG) VALUES "
        "('AGUARDAR O CLIENTE', NULL, '29', NULL, 'E'), ('ENVIAR AO FORNECEDOR', NULL, '23', NULL, 'E'), "
        "('DEVOLVER AO CLIENTE', NULL, '7', '11-DEVOLVER SEM REPARO', 'E'), ('SOLUCAO ANTIGA', NULL, '29', NULL, 'E')");
    const std::vector<QString> oferecidas =
        service::ACOES_DA_FILA(service::PSE_STEC_SUPORTE.texto(), QStringLiteral("19"), QStringLiteral("N"));
    EXPECT_EQ(QStringList(oferecidas.begin(), oferecidas.end()),
              (QStringList{"AGUARDAR O CLIENTE", "ENVIAR AO FORNECEDOR", "SUPORTE DEVOLVER-RMA AO FORNECEDOR",
                           "SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE"}));
    // each one offered is saved with its next status
    for (const QString& resposta : oferecidas) {
        SCOPED_TRACE(resposta.toStdString());
        const auto acao = service::BUSCAR_ACAO_STEC(resposta);
        ASSERT_TRUE(acao);
        Decisao d;
        d.PROCESSO = QStringLiteral("CONCLUIR");
        d.PSE.ler(service::PSE_STEC_SUPORTE.texto());
        d.SPS.ler(QStringLiteral("265"));
        d.CODSTEC = acao->STEC;
        d.PROCESSOSTEC = acao->PROCESSO;
        service::ATUALIZAR_STATUS_MERIDANO(d);
        EXPECT_FALSE(service::RECUSA_SEM_PROXIMO_STATUS(d, resposta));
    }
}

// Entering a queue lists the customers of the party kind it starts with, "CLIENTE", in the search
// panel's customer list, as choosing the kind lists them: the supervisor narrows the queue to a
// customer without choosing the kind again.
TEST_F(MesaSupervisor, AQueueEnteredListsTheCustomersOfItsPartyKind)
{
    for (const char* legenda : {"STEC GARANTIA", "STEC TERCERIZAR"}) {
        SCOPED_TRACE(legenda);
        KORVANTE_FRMSTECNICO& m = fila(legenda);
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
        EXPECT_EQ(m.CMBTIPORAZAO->text(), "CLIENTE");
        const QStringList aoEntrar = itensCombo(m, QStringLiteral("CMBRAZAOSOCIAL"));
        escolherTexto(m, QStringLiteral("CMBTIPORAZAO"), QStringLiteral("CLIENTE"));
        const QStringList escolhido = itensCombo(m, QStringLiteral("CMBRAZAOSOCIAL"));
        ASSERT_FALSE(escolhido.isEmpty()) << "the fixture holds no customer";
        EXPECT_EQ(aoEntrar, escolhido) << "the customer list on entering the queue";
    }
}

TEST_F(MesaSupervisorGravar, AFailureInTheWorkflowWriterLeavesNothingAndPrintsNothing)
{
    instalarImpressoras();
    KORVANTE_FRMSTECNICO& m = terceirizar(true);
    executar(
        "CREATE TRIGGER fluxo_preso BEFORE INSERT ON fluxo_trabalho FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fluxo preso'");
    Gatilho remover{"fluxo_preso"};
    mensagens.esperarRelatorioErro(1, "K-0087-04084", "GRAVAR_FLUXO_TRABALHO");
    EXPECT_THROW(clicar(m, QStringLiteral("BtTerceriz")), ProgramaEncerrado);
    EXPECT_EQ(contar("os_ctrlepf", "NR_OS = ?", {oficina::MESA_TERCERIZAR}), 0);
    EXPECT_EQ(contar("OS_ARQUIVO_POSICAO_STEC", "NR_OS = ?", {oficina::MESA_TERCERIZAR}), 0);
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?", {oficina::MESA_TERCERIZAR}, {"SPS"}),
              QStringList{"SPS=245"});
    EXPECT_TRUE(impressoras.documentos().empty());
}

}  // namespace

namespace {

// The demo installation: the demo user opens the desk from the main window and finds an order in
// each of its queues.
class MesaSupervisorDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // Two demo units released for shipping (an availability row each): the repaired unit of a
    // customer's budget, account 7, which the billing cannot bill (with a closed availability row of
    // an earlier trip), and the bench's first unit, account 19, which it bills; the desk opened on
    // the report queue.
    KORVANTE_FRMSTECNICO& filaComUnidadeSemPrenota()
    {
        executar("UPDATE os_arquivo_posicao SET SPS = 450 WHERE NR_OS IN (88261, 88001) AND SIT_REG = 'E'");
        for (const long long n : {88261LL, 88001LL})
            services::GRAVAR_OS_DISPONIVEL(*services::DISPONIVEL_DA_ORDEM(n));
        executar("INSERT INTO os_disponivel (NR_OS, CCSP, SIT_ITEM, PPS, SIT_REG) VALUES (88261, 7, 'OK', 'S', 'F')");
        EXPECT_EQ(campos("SELECT * FROM OS_DISPONIVEL WHERE NR_OS = 88261 AND SIT_REG = 'E'", {},
                         {"CCSP", "SIT_ITEM", "PPS"}),
                  (QStringList{"CCSP=7", "SIT_ITEM=OK", "PPS=S"}));
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
        KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
        escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC LIBERAR LAUDO"));
        EXPECT_EQ(linhaDe(m, "88001"), 0) << "a unit the billing bills is listed";
        return m;
    }
    // The line of the order in the listed queue; 0 where it is not listed.
    static int linhaDe(KORVANTE_FRMSTECNICO& m, const char* os)
    {
        for (int l = 1; l < m.GRIDDADOS->Rows(); ++l)
            if (m.GRIDDADOS->TextMatrix(l, 1) == QLatin1String(os)) return l;
        return 0;
    }

    // The order on line LINHA of the listed queue decided with ACAO and the observation OBS, the
    // save's message expected.
    void decidir(KORVANTE_FRMSTECNICO& m, int linha, const char* os, const char* acao, const char* obs,
                 const QString& gravada)
    {
        clicarGrade(m, QStringLiteral("GRIDDADOS"), linha, 1);
        ASSERT_EQ(m.LBLOS->text(), QLatin1String(os));
        clicar(m, QStringLiteral("BtConcluir"));
        escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
        escolherTexto(m, QStringLiteral("CMBACAO"), QString::fromUtf8(acao));
        digitar(m, QStringLiteral("TXTOBSERVSUPERVISOR"), QString::fromUtf8(obs));
        mensagens.esperar(gravada, INFORMACAO);
        clicar(m, QStringLiteral("BtSalvar"));
    }
};

TEST_F(MesaSupervisorDemo, TheDemoUserFindsAnOrderInEachQueue)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
    // the warranty queue also holds a unit of a branch (the search panel's demo), the support queue
    // the units of the RMA road and of the support answer back to the bench
    const std::tuple<const char*, const char*, int> casos[] = {
        {"STEC GARANTIA", "88701", 4}, {"STEC LIBERAR LAUDO", "88702", 2}, {"STEC SUPORTE TECNICO", "88704", 3}};
    for (const auto& [legenda, os, ordens] : casos) {
        SCOPED_TRACE(legenda);
        escolherTexto(m, QStringLiteral("CMBSEL"), QString::fromLatin1(legenda));
        ASSERT_EQ(m.GRIDDADOS->Rows(), ordens + 1);
        int linha = 1;
        while (linha < m.GRIDDADOS->Rows() && m.GRIDDADOS->TextMatrix(linha, 1) != QLatin1String(os)) ++linha;
        ASSERT_LT(linha, m.GRIDDADOS->Rows()) << os << " is not listed";
        clicarGrade(m, QStringLiteral("GRIDDADOS"), linha, 1);
        EXPECT_EQ(m.LBLOS->text(), os);
        EXPECT_EQ(m.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
        EXPECT_TRUE(m.visivel(QStringLiteral("BtConcluir")));
        clicar(m, QStringLiteral("BTCANCELAR"));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// The unit back from the outside workshop whose supplier's budget the customer refused (queue of
// refused supplier budgets, 2076): the external-repair page shows that budget on its own tab, its
// value, its situation and who entered it; another unit of the queue's kind without a budget shows
// the tab empty.
TEST_F(MesaSupervisorDemo, TheRefusedSuppliersBudgetShowsOnTheExternalRepairPage)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC CTRLEPF ORCA REPROVADO"));
    const int linha = linhaDe(m, "91841");
    ASSERT_GT(linha, 0);
    clicarGrade(m, QStringLiteral("GRIDDADOS"), linha, 1);
    ASSERT_EQ(m.LBLOS->text(), "91841");
    EXPECT_TRUE(m.TABGERAL->TabVisible(KORVANTE_FRMSTECNICO::ABA_CTRLEPF));
    EXPECT_TRUE(m.TABCTRLEPF->TabVisible(4));
    const std::pair<const char*, const char*> orcamento[] = {
        {"LBLVLORCA", "480,00"},
        {"LBLSTATUSORCA", "3 - ORÇAMENTO REPROVADO  S/CONSERTO"},
        {"LBLFCDTHR_CTRLEPF_ORCA", "USUARIO DEMO - 09/12/2026 - 14:30:00"},
    };
    for (const auto& [rotulo, texto] : orcamento)
        EXPECT_EQ(m.legenda(QString::fromLatin1(rotulo)), QString::fromUtf8(texto)) << rotulo;

    // a record without a budget leaves the page empty, nothing of the unit shown before on it
    executar("UPDATE os_ctrlepf SET SIT_ORCA = NULL, vFATURA = NULL, DT_ORCA = NULL WHERE NR_OS = 91841");
    clicar(m, QStringLiteral("BTCANCELAR"));
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC CTRLEPF ORCA REPROVADO"));
    clicarGrade(m, QStringLiteral("GRIDDADOS"), linhaDe(m, "91841"), 1);
    for (const auto& [rotulo, texto] : orcamento) EXPECT_TRUE(m.legenda(QString::fromLatin1(rotulo)).isEmpty()) << rotulo;
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// A unit released for shipping that the shipment billing cannot bill (no pre-note of return for
// its account and item) waits in the report queue, where the supervisor returns it without repair:
// its live availability row takes the new account and item, a closed one stays as it closed, and
// the billing then has a pre-note for it. A unit the billing bills is not listed.
TEST_F(MesaSupervisorDemo, TheReportQueueDecidesAReleasedUnitTheBillingCannotBill)
{
    const Parametros os{88261};
    KORVANTE_FRMSTECNICO& m = filaComUnidadeSemPrenota();
    const int linha = linhaDe(m, "88261");
    ASSERT_GT(linha, 0) << "the unit the billing cannot bill is not listed";
    decidir(m, linha, "88261", "DEVOLVER S/CONSERTO CTRATO SERVIÇO", "ORCAMENTO SEM PRENOTA",
            QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88261 GRAVADA COM SUCESSO - STATUS >> 450-LIBERADO PARA "
                           "EXPEDIÇÃO - CONTA DE SERVIÇO >> 511 - SITUAÇÃO DO ITEM >> SEM REPARO - STATUS DE "
                           "DEVOLUÇÃO >> 11"));
    EXPECT_EQ(campos("SELECT * FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", os, {"SPS", "StDEV"}),
              (QStringList{"SPS=450", "StDEV=11"}));
    EXPECT_EQ(campos("SELECT * FROM OS WHERE NR_OS = ?", os, {"CCSP", "SIT_ITEM"}),
              (QStringList{"CCSP=511", "SIT_ITEM=SEM REPARO"}));
    EXPECT_EQ(campos("SELECT * FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'", os, {"CCSP", "SIT_ITEM", "PPS"}),
              (QStringList{"CCSP=511", "SIT_ITEM=SEM REPARO", "PPS=N"}));
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS = 88261 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(campos("SELECT * FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'F'", os, {"CCSP", "SIT_ITEM", "PPS"}),
              (QStringList{"CCSP=7", "SIT_ITEM=OK", "PPS=S"}));
    EXPECT_FALSE(services::SEM_PRENOTA_DE_RETORNO(511, QStringLiteral("SEM REPARO"), 11));

    // decided, it is no unit of the queue any more
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC LIBERAR LAUDO"));
    EXPECT_EQ(linhaDe(m, "88261"), 0);
}

// A released unit the supervisor sends back to the bench is no longer available to leave: its live
// availability row goes (a closed one stays), and the billing does not list it while it is away.
TEST_F(MesaSupervisorDemo, AReleasedUnitTheReportQueueSendsBackIsNoLongerAvailable)
{
    KORVANTE_FRMSTECNICO& m = filaComUnidadeSemPrenota();
    const int linha = linhaDe(m, "88261");
    ASSERT_GT(linha, 0);
    decidir(m, linha, "88261", "RETRABALHO TECNICO-CTRATO SERVIÇO", "REFAZER O REPARO",
            QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88261 GRAVADA COM SUCESSO - STATUS >> 234-SOLUCAO DO SUPERVISOR TECNICO"));
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS = 88261 AND SIT_REG = 'E' AND SPS = 234"), 1);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS = 88261 AND SIT_REG = 'E'"), 0);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS = 88261 AND SIT_REG = 'F'"), 1);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS = 88001 AND SIT_REG = 'E'"), 1);
}

TEST_F(MesaSupervisorDemo, AConfirmedWarrantyMovesTheDemoUnitToQualityControlsQueue)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    KORVANTE_FRMSTECNICO& m = tela<KORVANTE_FRMSTECNICO>();
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC GARANTIA"));
    decidir(m, 1, "88701", "03-CONFIRMAR GARANTIA GSA", "GARANTIA CONFIRMADA",
            QStringLiteral("ORDEM DE SERVIÇO NR >>>> 88701 GRAVADA COM SUCESSO - STATUS >> 403-GARANTIA GSA "
                           "CONFIRMADA AGUARDA CTRLQ"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    EXPECT_GE(contar("os_arquivo_posicao", "NR_OS = 88701 AND SPS = 403"), 1);
    // the unit's protocol waits in quality control's queue, not in a queue of no process
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 88950 AND PSE = 1186 AND SPS = 403"), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMR' AND NR_CTRL = 88950 AND COALESCE(PSE, 0) = 0"), 0);
}

}  // namespace
