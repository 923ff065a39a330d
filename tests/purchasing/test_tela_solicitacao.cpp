// The purchase request screen as its users go through it on the demo installation: the requester
// raises a request from the SERVIÇO menu and fills it from the stock lookup, closes it for the
// supervisor; the supervisor approves and rejects its items and concludes it.

#include "tela_solicitacao_teste.h"

#include "support/tela_virtual.h"

#include "service/telas.h"

#include <QGuiApplication>

namespace {

TEST_F(TelaSolicitacao, TheRequesterRaisesARequestAndFillsItFromStock)
{
    entrar("21", "ANA TECNICA", "2");
    bool lookupAberto = false;
    long long nr = 0;
    telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
        auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
        lookupAberto = true;
        EXPECT_EQ(e.LBLNRPEDIDO->text(), QString::number(nr));
        EXPECT_EQ(e.CMBESTOQUE->text(), "ESTOQUE DE REPARO");
        EXPECT_TRUE(e.TABGERAL->abaLigada(0));
        EXPECT_FALSE(e.TABGERAL->abaLigada(1)) << "only Pesquisar can be chosen before a pick";
        EXPECT_FALSE(e.TABGERAL->abaLigada(2));
        EXPECT_FALSE(e.visivel(QStringLiteral("BtAbortar")));

        pesquisar(e, "PLACA");
        ASSERT_EQ(e.GRIDESTOQUE->Rows(), 3);
        QStringList codigos{e.GRIDESTOQUE->TextMatrix(1, 0), e.GRIDESTOQUE->TextMatrix(2, 0)};
        codigos.sort();
        EXPECT_EQ(codigos, (QStringList{"PC-601", "PC-602"}));

        // a quantity that is no whole number: the message, nothing written
        suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), 1, 1);
        digitar(e, QStringLiteral("TXTQTDE"), QStringLiteral("2,5"));
        mensagens.esperar(nenhumaQuantidade("2,5"), INFORMACAO, TITULO_AVISO);
        clicar(e, QStringLiteral("BTCONFIRMAR"));
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ?", {nr}), 0);
        clicar(e, QStringLiteral("BTCANCELAR"));

        // each confirmation says what it wrote: the new item, then the same part's item grown
        pesquisar(e, "PLACA");
        incluir(e, QStringLiteral("PC-601"), "2", "URGENTE", placaIncluida(nr, 1, "2"));
        pesquisar(e, "PLACA");
        incluir(e, QStringLiteral("PC-601"), "3", "NORMAL", placaAumentada(nr, 1, "2", "5"));
        clicar(e, QStringLiteral("BTVOLTAR"));
    });

    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    EXPECT_EQ(t.windowTitle(), "TECNICO - SOLICITAÇÃO DE COMPRA");
    EXPECT_EQ(t.LBLPRC->text(), "8101");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SOLICITAR COMPRA"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "NOVO");
    EXPECT_EQ(t.LBLnScpra->text(), "NOVO");
    EXPECT_EQ(t.LBLCOMPRADOR->text(), "ANA TECNICA");
    EXPECT_EQ(t.LBLTIPOSCPRA->text(), "TECNICO");
    EXPECT_EQ(t.LBLTIPODEESTOQUE->text(), "ESTOQUE DE REPARO");
    EXPECT_TRUE(t.LBLFC_DT_HR_EM_SCPRA->text().startsWith("ANA TECNICA - 18/12/2026 - "));
    // the new request's help line in 8-point type, held whole; the other states keep the small type
    EXPECT_EQ(t.LBLAJUDA->font().pointSizeF(), 8.0);
    EXPECT_LE(t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()), t.LBLAJUDA->height());

    mensagens.esperar(obrigatorio("Justificativa da Solicitação de Compra"), OK_SOMENTE | EXCLAMACAO,
                      TITULO_OBRIGATORIO);
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA", "JUSTIFICATIVA = 'PLACAS DA BANCADA 3'"), 0);

    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("placas da bancada 3"));
    nr = suporte::consultar("SELECT MAX(NR_SCPRA) + 1 AS N FROM COMPRA_SCPRA")["N"].inteiro();
    // the save names the request it wrote before the stock lookup opens for its items
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 GRAVADA - INCLUA AGORA OS ITEMS DO PEDIDO NO "
                                     "ESTOQUE, QUE SE ABRE EM SEGUIDA")
                          .arg(nr));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido()) << "the request was saved without a word";
    ASSERT_TRUE(lookupAberto) << "INCLUIR opens the stock lookup at once";
    // back from the lookup with its item: the item loader's help line, in 8-point type
    EXPECT_EQ(t.LBLAJUDA->font().pointSizeF(), 8.0);
    EXPECT_TRUE(t.LBLAJUDA->text().startsWith(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS "
                                                             "ITEMS NO PEDIDO , OU TECLE ENCERRAR")));
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA WHERE JUSTIFICATIVA = 'PLACAS DA BANCADA 3'");
    ASSERT_EQ(rs.recordCount(), 1) << "typed text is upper case";
    EXPECT_EQ(rs["NR_SCPRA"].inteiro(), nr);
    EXPECT_EQ(rs["SPS"].inteiro(), 150);
    EXPECT_EQ(rs["CUS"].inteiro(), 21);
    EXPECT_EQ(rs["DOE"].texto(), "7");

    // back from the lookup: one item, the quantities added up
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(t.LBLITEMS->text(), "1");
    EXPECT_EQ(t.LBLQTDEITEM->text(), "5");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), "PC-601");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 6), "URGENTE");
    EXPECT_TRUE(t.visivel(QStringLiteral("BTENCERRARPEDIDO")));

    // closing the request: one workflow row, a second close updates it; the user is told
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR ") + QString::number(nr) +
                      QStringLiteral(" ENCERRADA E ENCAMINHADA PARA ANALISAR SOLICITAÇÃO DE COMPRA"));
    clicar(t, QStringLiteral("BTENCERRARPEDIDO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    rs = suporte::consultar("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = ?", {nr});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["PSE"].inteiro(), 706);
    EXPECT_EQ(rs["SPS"].inteiro(), 150);
}

// The requester's abort cancels the request he saved, with its items, and says so.
TEST_F(TelaSolicitacao, TheAbortCancelsTheSavedRequestAndSaysSo)
{
    entrar("21", "ANA TECNICA", "2");
    const long long nr = suporte::consultar("SELECT MAX(NR_SCPRA) + 1 AS N FROM COMPRA_SCPRA")["N"].inteiro();
    telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
        auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
        pesquisar(e, "PLACA");
        incluir(e, QStringLiteral("PC-601"), "2", "URGENTE", placaIncluida(nr, 1, "2"));
        clicar(e, QStringLiteral("BTVOLTAR"));
    });
    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SOLICITAR COMPRA"));
    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("placas da bancada 4"));
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 GRAVADA - INCLUA AGORA OS ITEMS DO PEDIDO NO "
                                     "ESTOQUE, QUE SE ABRE EM SEGUIDA")
                          .arg(nr));
    clicar(t, QStringLiteral("BtSalvar"));
    ASSERT_TRUE(mensagens.consumido());
    ASSERT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND SIT_REG = 'E'", {nr}), 1);

    mensagens.esperar(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                      QStringLiteral("ATENÇÃO"), RESP_OK);
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 CANCELADA COM TODOS OS SEUS ITENS").arg(nr),
                      INFORMACAO);
    clicar(t, QStringLiteral("BtAbortar"));
    EXPECT_TRUE(mensagens.consumido()) << "the abort says what it did";
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA", "NR_SCPRA = ? AND SIT_REG = 'X'", {nr}), 1);
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = ? AND SIT_REG = 'X'", {nr}), 1);
}

// The requesting department's supervisor decides each item and concludes; the requester, who
// opens the same list, is refused with nothing written.
TEST_F(TelaSolicitacao, TheSupervisorDecidesEachItemAndConcludes)
{
    const auto analise = [this](const char* cus, const char* nome, const char* nivel) -> COMPRA_FRMSOLICITACOMPRA& {
        entrar(cus, nome, nivel);
        COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ANALISAR SOLICITAÇÃO DE COMPRA"));
        EXPECT_EQ(t.LBLPROCESSO->text(), "SUPERVISOR");
        EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "5001");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(2, 0), "5004");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(3, 0), "5005");
        suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        return t;
    };
    const QString proprio = QStringLiteral(
        "A ANÁLISE DA SOLICITAÇÃO DE COMPRA NR 5001 CABE AO SUPERVISOR DO DEPARTAMENTO SOLICITANTE: O SOLICITANTE "
        "NÃO ANALISA A PROPRIA SOLICITAÇÃO. NADA FOI GRAVADO");
    {
        COMPRA_FRMSOLICITACOMPRA& t = analise("1", "USUARIO DEMO", "2");  // who raised 5001
        suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
        mensagens.esperar(proprio, OK_SOMENTE | EXCLAMACAO);
        clicar(t, QStringLiteral("BTAPROVAR"));
        mensagens.esperar(proprio, OK_SOMENTE | EXCLAMACAO);
        clicar(t, QStringLiteral("BtReprovar"));
        EXPECT_EQ(
            suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = 5001 AND (SPS <> 150 OR CF_PSCPRA IS NOT NULL)"), 0);
        Registro::descarregarTudo();
    }

    COMPRA_FRMSOLICITACOMPRA& t = analise("2", "SUPERVISOR DEMO", "3");
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), QStringLiteral("REPOSIÇÃO DAS PLACAS DA BANCADA"));
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 3);

    // a second screen loaded the same items before this approval
    const auto antes = BUSCAR_ITENS_SOLICITACAO(5001);

    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICIONAR");
    EXPECT_EQ(t.TXTQTDE->text(), "5");
    t.TXTQTDE->setText(QString());  // the user types over the requested quantity
    digitar(t, QStringLiteral("TXTQTDE"), QStringLiteral("3"));
    clicar(t, QStringLiteral("BTAPROVAR"));
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 AND ITEM = 1");
    EXPECT_EQ(rs["POSICAO_SCPRA"].texto(), "APROVADA");
    EXPECT_EQ(rs["SPS"].inteiro(), 151);
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "3");
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "5");
    EXPECT_FALSE(t.visivel(QStringLiteral("BtConcluir"))) << "item 2 is not decided yet";

    mensagens.esperar(QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR 5001 FOI ALTERADO EM OUTRA ESTAÇÃO DESDE QUE "
                                     "FOI CONSULTADO NESTA TELA: STATUS >> 150-SCPRA AGUARDANDO ANALISE DO SUPERVISOR "
                                     "PASSOU A 151-SCPRA APROVADA - AGUARDANDO COMPRAS. NADA FOI GRAVADO: CONSULTE O "
                                     "REGISTRO NOVAMENTE."),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(POSICIONAR_ITEM_SOLICITACAO({antes[0], false, std::nullopt, "", SPS_REPROVADA.valor()}));
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 AND ITEM = 1")["SPS"]
                  .inteiro(),
              151);

    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 2, 1);
    clicar(t, QStringLiteral("BtReprovar"));
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 AND ITEM = 2")["SPS"]
                  .inteiro(),
              163);
    EXPECT_TRUE(t.visivel(QStringLiteral("BtConcluir")));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_EQ(suporte::consultar("SELECT SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = 5001")["SPS"].inteiro(), 990);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
}

// The position page's help offers the part's stock ("TECLE NO BOTAO DE ESTOQUE"): its button opens
// the stock lookup as a consultation of the part, which picks nothing and leaves the page as it was.
TEST_F(TelaSolicitacao, ThePositionPageOpensThePartsStockForAConsultation)
{
    service::REGISTRAR_TELAS();
    entrar("31", "BRUNO SUPERVISOR", "3");
    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ANALISAR SOLICITAÇÃO DE COMPRA"));
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
    ASSERT_EQ(t.LBLPROCESSO->text(), "POSICIONAR");
    EXPECT_TRUE(t.legenda("LBLMPOSICAO").contains(QStringLiteral("TECLE NO BOTAO DE ESTOQUE")));
    const long long itens = suporte::contar("COMPRA_SCPRA_ARQPEDIDO");
    bool aberta = false;
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& f) {
        aberta = true;
        EXPECT_EQ(G_CONTEXTO, "CST-SOLCPRA");
        EXPECT_EQ(f.legenda("LBLENTRFORM"), "CST-SOLCPRA");
        EXPECT_EQ(f.legenda("LBLNRPEDIDO"), "") << "a consultation: no order to add to";
        EXPECT_EQ(f.legenda("LBLOS"), "");
    });
    clicar(t, QStringLiteral("BTCSTESTOQUE"));
    EXPECT_TRUE(aberta);
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_TRUE(telas.aberturas().back().modal);
    EXPECT_EQ(t.LBLPROCESSO->text(), "POSICIONAR");
    EXPECT_EQ(t.TXTQTDE->text(), "5");
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO"), itens);
}

// A request shown names who raised it and when: the line a new request's header wrote before (the
// user at the workstation, the moment he began it) does not stay beside another request.
TEST_F(TelaSolicitacao, ARequestShownNamesWhoRaisedItNotTheNewRequestBegunBefore)
{
    entrar("31", "BRUNO SUPERVISOR", "3");
    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SOLICITAR COMPRA"));
    ASSERT_TRUE(t.LBLFC_DT_HR_EM_SCPRA->text().startsWith("BRUNO SUPERVISOR - "));
    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ANALISAR SOLICITAÇÃO DE COMPRA"));
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.LBLnScpra->text(), "5001");
    const auto rs = suporte::consultar(
        "SELECT U.NOME, A.DT_EM FROM COMPRA_SCPRA A JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS WHERE A.NR_SCPRA = 5001");
    EXPECT_EQ(t.LBLFC_DT_HR_EM_SCPRA->text(),
              rs["NOME"].texto() + " - " + rs["DT_EM"].data().toString("dd/MM/yyyy") + " - 09:15:00");
}

// The item grid keeps its layout's widths (procedures and printouts read them), and the grid
// still draws each heading whole where a width is narrower than its heading needs.
TEST_F(TelaSolicitacao, TheItemGridKeepsItsLayoutsWidthsAndShowsEveryHeadingWhole)
{
    entrar("31", "BRUNO SUPERVISOR", "3");
    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("ANALISAR SOLICITAÇÃO DE COMPRA"));
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.GRIDPEDIDO->Cols(), 18);
    const int larguras[] = {800,  900,  900, 900,  4600, 1000, 1400, 2000, 1200,
                            4000, 2000, 1400, 1000, 1000, 1000, 1000, 4000, 10000};
    for (int c = 0; c < 18; ++c) {
        EXPECT_EQ(t.GRIDPEDIDO->ColWidth(c), larguras[c]) << t.GRIDPEDIDO->TextMatrix(0, c).toStdString();
        EXPECT_GE(t.GRIDPEDIDO->columnWidth(c), t.GRIDPEDIDO->larguraDosTitulos(c))
            << t.GRIDPEDIDO->TextMatrix(0, c).toStdString();
    }
}

// The service forms launcher hands over no context: its requests' processes are offered (no
// "no record found" and no empty list), and a request is found by its number.
TEST_F(TelaSolicitacao, TheFormsLauncherOffersTheRequestsOfItsOwnContext)
{
    entrar("21", "ANA TECNICA", "2");
    G_CONTEXTO = QStringLiteral("");
    COMPRA_FRMSOLICITACOMPRA& t = tela<COMPRA_FRMSOLICITACOMPRA>();
    EXPECT_EQ(t.LBLPRC->text(), "8199");
    EXPECT_EQ(suporte::itensCombo(t, QStringLiteral("CMBSEL")),
              (QStringList{"SCPRA - MANUTENÇÃO DO PEDIDO", "SCPRA - POSIÇÃO DO SUPERVISOR"}));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SCPRA - MANUTENÇÃO DO PEDIDO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("5001"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 3);
}

TEST_F(TelaSolicitacao, NumbersThatNameNoRequestAndTheStatusScreen)
{
    entrar("21", "ANA TECNICA", "2");
    G_CONTEXTO = QStringLiteral("TECNICO");
    COMPRA_FRMSOLICITACOMPRA& t = tela<COMPRA_FRMSOLICITACOMPRA>();
    EXPECT_EQ(t.LBLPRC->text(), "8199");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SCPRA - MANUTENÇÃO DO PEDIDO"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    for (const char* numero : {"99999999999", "777"}) {
        SCOPED_TRACE(numero);
        t.TXTNUMERO->setText(QString());
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(numero));
        mensagens.esperar(QStringLiteral("Solicitação de Compra não Localizado"));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        EXPECT_TRUE(mensagens.consumido());
    }
    t.TXTNUMERO->setText(QString());
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("5001"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLTIPOSCPRA->text(), "TECNICO");
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 3);
    EXPECT_TRUE(t.visivel(QStringLiteral("BTIMPRIMIR")));
    // the print rows written, and the user told so (the button said nothing)
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR 5001 GRAVADA PARA IMPRESSÃO COM SUCESSO - 2 ITEM(S)"),
                      OK_SOMENTE | INFORMACAO);
    clicar(t, QStringLiteral("BTIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(suporte::contar("ESTOQUEIMPR_SCPRA", "NR_CTRLE = 5001"), 1);
    EXPECT_EQ(suporte::contar("ESTOQUEIMPR_SCPRA_DETALHES", "NR_CTRLE = 5001"), 2);

    clicar(t, QStringLiteral("BTCANCELAR"));
    clicar(t, QStringLiteral("BTSTATUSCOMPRA"));
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "COMPRA_FRMSTATUSCOMPRA");
    COMPRA_FRMSTATUSCOMPRA& s = tela<COMPRA_FRMSTATUSCOMPRA>();
    EXPECT_EQ(s.windowTitle(), "STATUS COMPRA");
    EXPECT_EQ(G_FORM_ATUAL, "STATUS DE COMPRA");
    for (const char* b : {"BTAJUDA", "BtSair"}) EXPECT_TRUE(s.visivel(QLatin1String(b))) << b;
    for (const char* b : {"BTPESQUISAR", "BTCancelar", "TABGERAL"}) EXPECT_FALSE(s.visivel(QLatin1String(b))) << b;
    EXPECT_EQ(suporte::itensCombo(s, QStringLiteral("CMBSEL")), (QStringList{"STATUS DAS COTAÇÕES"}));

    // the status of the quotations: the search by comparison number lists its live items, a
    // comparison without any says so, and a number that is none is refused
    suporte::executar(
        "INSERT INTO ESTOQUE_CCPRA (SIT_REG, NR_CCPRA, ITEM, TIPO_CCPRA, CODPROD, C_PECA, NOME_PECA, "
        "QTD_COTADA, vCOTACAO, vTCOTACAO) VALUES ('E', 900, 1, 'NORMAL', 601, 'PC-601', 'PLACA FONTE', 2, "
        "10, 20), ('E', 900, 2, 'NORMAL', 602, 'PC-602', 'PLACA CONTROLADORA', 1, 5, 5)");
    escolherTexto(s, QStringLiteral("CMBSEL"), QStringLiteral("STATUS DAS COTAÇÕES"));
    for (const char* c : {"TABGERAL", "BTPESQUISAR", "TXTNRCCPRA", "GRIDCONSULTA"})
        EXPECT_TRUE(s.visivel(QLatin1String(c))) << c;
    EXPECT_TRUE(s.legenda("LBLAJUDA").contains(QStringLiteral("PESQUISAR"))) << s.legenda("LBLAJUDA").toStdString();
    digitar(s, QStringLiteral("TXTNRCCPRA"), QStringLiteral("900"));
    clicar(s, QStringLiteral("BTPESQUISAR"));
    ASSERT_EQ(s.GRIDCONSULTA->Rows(), 3);
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(0, 0), QStringLiteral("SITUAÇÃO"));
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(1, 0), "PENDENTE");
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(2, 6), "PLACA CONTROLADORA");
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(1, 10), "20,00");
    // the screen's own headings over the values it names
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(0, 8), "QTD CCPRA");
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(0, 20), "STATUS DA CCPRA");
    EXPECT_EQ(s.GRIDCONSULTA->TextMatrix(0, 21), "OC.FINANCEIRO");
    digitar(s, QStringLiteral("TXTNRCCPRA"), QStringLiteral("901"));
    mensagens.esperar(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"));
    clicar(s, QStringLiteral("BTPESQUISAR"));
    EXPECT_EQ(s.GRIDCONSULTA->Rows(), 1);
    EXPECT_TRUE(mensagens.consumido());
    // its help is handed nothing: the context kept stays the request's, which the request's
    // workflow row takes its comment from when the request is closed
    QString ajuda;
    telas.aoAbrir(QStringLiteral("SIS_FRMAJUDA"), [&](Form& a) {
        ajuda = G_CONTEXTO_RECEBIDO;
        (void)a;
    });
    clicar(s, QStringLiteral("BTAJUDA"));
    EXPECT_EQ(ajuda, "TECNICO");
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "TECNICO");
}

// The stock lookup opened without a request behind it: the pick cannot become an item, the user
// is told so, and the screen keeps the pick and the quantity instead of starting over.
TEST_F(TelaSolicitacao, AnItemWithoutARequestNumberIsRefusedAndThePickKept)
{
    entrar("21", "ANA TECNICA", "2");
    COMPRA_FRMSOLICITACOMPRA& t = abrirPeloMenu();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("SOLICITAR COMPRA"));
    ASSERT_EQ(t.LBLnScpra->text(), "NOVO") << "the request is not saved yet: it has no number";
    const long long antes = suporte::contar("COMPRA_SCPRA_ARQPEDIDO");
    bool lookupAberto = false;
    telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
        auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
        lookupAberto = true;
        pesquisar(e, "PLACA");
        mensagens.esperar(QStringLiteral("NÃO FOI INFORMADO O NÚMERO DA SOLICITAÇÃO DE COMPRA !"), INFORMACAO,
                          TITULO_AVISO);
        incluir(e, QStringLiteral("PC-601"), "2", "URGENTE");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO"), antes);
        EXPECT_EQ(e.LBLPROCESSO->text(), "SEL") << "no fresh start as after a written item";
        EXPECT_EQ(e.TXTQTDE->text(), "2");
        EXPECT_FALSE(e.LBLCODPROD->text().isEmpty());
        mensagens.esperar(itemPorIncluir("2"), SIM_NAO | EXCLAMACAO, TITULO_AVISO, RESP_NAO);
        clicar(e, QStringLiteral("BTVOLTAR"));
    });
    t.BTESTOQUE_Click();
    EXPECT_TRUE(lookupAberto);
}

// A quantity typed on the lookup and not confirmed, and then SCPRA (or the close box): the item
// was dropped without a word. The user is asked: yes writes it as Confirmar does and leaves, no
// leaves without it, and a quantity refused keeps the lookup with what was typed.
TEST_F(TelaSolicitacao, AQuantityNotConfirmedIsAskedAboutOnTheWayBack)
{
    entrar("1", "USUARIO DEMO", "2");  // who raised 5001
    COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
    ASSERT_EQ(t.LBLnScpra->text(), "5001");
    const auto quantidade = [] {
        return suporte::consultar("SELECT QTDE_SOL FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 AND ITEM = 1")
            ["QTDE_SOL"]
                .texto();
    };
    struct Caso {
        const char* qtde;
        int resposta;
        const char* depois;    // the item's quantity afterwards
        bool recusada;         // the quantity refused: the lookup stays
    };
    const Caso casos[] = {{"3", RESP_NAO, "5", false}, {"3", RESP_SIM, "8", false}, {"2,5", RESP_SIM, "8", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.qtde) + (c.resposta == RESP_SIM ? " sim" : " nao"));
        bool ficou = false;
        telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
            auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
            pesquisar(e, "PLACA");
            for (int r = 1; r < e.GRIDESTOQUE->Rows(); ++r)
                if (e.GRIDESTOQUE->TextMatrix(r, 0) == "PC-601") suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), r, 1);
            ASSERT_EQ(e.LBLPROCESSO->text(), "SEL");
            digitar(e, QStringLiteral("TXTQTDE"), QString::fromLatin1(c.qtde));
            mensagens.esperar(itemPorIncluir(c.qtde), SIM_NAO | EXCLAMACAO, TITULO_AVISO, c.resposta);
            if (c.recusada) mensagens.esperar(nenhumaQuantidade(c.qtde), INFORMACAO, TITULO_AVISO);
            else if (c.resposta == RESP_SIM)  // written as Confirmar writes it, and said so
                mensagens.esperar(placaAumentada(5001, 1, "5", c.depois), INFORMACAO, TITULO_AVISO);
            clicar(e, QStringLiteral("BTVOLTAR"));
            EXPECT_TRUE(mensagens.consumido());
            ficou = e.LBLPROCESSO->text() == "SEL" && e.TXTQTDE->text() == QLatin1String(c.qtde);
            if (ficou) {
                // what was typed is still there; Cancelar drops it, and SCPRA then asks nothing
                clicar(e, QStringLiteral("BTCANCELAR"));
                clicar(e, QStringLiteral("BTVOLTAR"));
            }
        });
        t.BTESTOQUE_Click();
        EXPECT_EQ(ficou, c.recusada);
        EXPECT_EQ(quantidade(), QString::fromLatin1(c.depois));
    }
}

// A print whose writer fails is reported under that writer's own code and name, and the sheet
// written before stays whole: the two tables are emptied and written in one unit.
TEST_F(TelaSolicitacao, AFailingPrintIsReportedUnderItsWritersCodeAndLeavesTheSheetBefore)
{
    const struct {
        const char* tabela;
        const char* codigo;
        const char* procedimento;
    } casos[] = {{"estoqueimpr_scpra", "P-0030-00034", "GRAVAR_ESTOQUEIMPR_SCPRA"},
                 {"estoqueimpr_scpra_detalhes", "P-0030-00035", "GRAVAR_ESTOQUEIMPR_SCPRA_DETALHE"}};
    core::INSTALAR_RELATORIO_ERROS();
    entrar("1", "USUARIO DEMO", "2");  // who raised 5001
    suporte::executar("INSERT INTO estoqueimpr_scpra (NR_CTRLE) VALUES (4999)");
    suporte::executar("INSERT INTO estoqueimpr_scpra_detalhes (NR_CTRLE, ITEM) VALUES (4999, 1)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const long long nrErro = suporte::consultar(
                                     "SELECT IFNULL(MAX(NR_ERRO), 0) + 1 AS N FROM meridano_erro")["N"]
                                     .inteiro();
        COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
        ASSERT_TRUE(t.visivel(QStringLiteral("BTIMPRIMIR")));
        // a trigger refuses the writer's insert: its table's own step fails
        suporte::executar(QStringLiteral("CREATE TRIGGER recusar_impressao BEFORE INSERT ON %1 FOR EACH ROW "
                                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'")
                              .arg(QString::fromLatin1(c.tabela)));
        struct Restaurar {
            ~Restaurar() { suporte::executar("DROP TRIGGER IF EXISTS recusar_impressao"); }
        } restaurar;
        mensagens.esperarRelatorioErro(nrErro, c.codigo, c.procedimento);
        EXPECT_THROW(clicar(t, QStringLiteral("BTIMPRIMIR")), ProgramaEncerrado);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(suporte::contar("estoqueimpr_scpra", "NR_CTRLE = 4999"), 1);
        EXPECT_EQ(suporte::contar("estoqueimpr_scpra_detalhes", "NR_CTRLE = 4999"), 1);
        EXPECT_EQ(suporte::contar("estoqueimpr_scpra", "NR_CTRLE = 5001"), 0);
        mensagens.limpar();
        Registro::descarregarTudo();
    }
}

// A step of the stock lookup that fails is reported under its own code and name, whichever entry
// started it (the table it reads taken away once the lookup stands where the step runs).
TEST_F(TelaSolicitacao, AFailingLookupStepIsReportedUnderItsOwnCode)
{
    using Passo = std::function<void(ESTOQUE_FRMACESSO_SOLCPRA&)>;
    const auto kind = [](const char* k) {
        return [k](ESTOQUE_FRMACESSO_SOLCPRA& e) {
            escolherTexto(e, QStringLiteral("CMBCSTESTOQUE"), QString::fromUtf8(k));
        };
    };
    const auto escolherPlaca = [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
        pesquisar(e, "PLACA");
        suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), 1, 1);
    };
    struct Caso {
        const char* nome;
        Passo preparar;
        const char* tabela;  // the table taken away
        Passo passo;
        const char* codigo;
        const char* procedimento;
    };
    const Caso casos[] = {
        {"Enter in the name box", [](ESTOQUE_FRMACESSO_SOLCPRA&) {}, "sis_produto_estoque_qtde",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) { pesquisar(e, "PLACA"); }, "E-0459-00032", "CARREGAR_GRIDESTOQUE"},
        {"another order for a register search",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             escolherTexto(e, QStringLiteral("CMBCSTESTOQUE"), QStringLiteral("GRUPO"));
             escolherTexto(e, QStringLiteral("CMBPROCURAR"), QStringLiteral("FONTES"));
         },
         "sis_produto_estoque_qtde",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             suporte::escolher(e, QStringLiteral("CMBORDEM"), e.CMBORDEM->count() - 1);
         },
         "E-0459-00032", "CARREGAR_GRIDESTOQUE"},
        {"a register's names searched", kind("DG-TITULO"), "sis_produto_estoque_cad_titulo",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) { pesquisar(e, "REPARO"); }, "E-0459-00038", "CARREGAR_GRIDDBGRID"},
        {"a code checked", kind("CODIGO"), "estoque",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             digitar(e, QStringLiteral("TXTCODIGOESTOQUE"), QStringLiteral("PC-601"));
             teclar(e, QStringLiteral("TXTCODIGOESTOQUE"), 13);
         },
         "E-0459-00030", "TXTCODIGOESTOQUE_KeyPress"},
        {"a part-number rule picked", kind("PN CLIENTE"), "sis_produto_partn",
         [](ESTOQUE_FRMACESSO_SOLCPRA& e) { escolherTexto(e, QStringLiteral("CMBPARTN"), QStringLiteral("IBM")); },
         "E-0459-00040", "CMBPARTN_Click"},
        {"a product picked", [](ESTOQUE_FRMACESSO_SOLCPRA&) {}, "sis_produto_estoqueztr_spe", escolherPlaca,
         "E-0459-00012", "MOSTRAR_DADOS"},
        {"a pick confirmed",
         [&](ESTOQUE_FRMACESSO_SOLCPRA& e) {
             escolherPlaca(e);
             digitar(e, QStringLiteral("TXTQTDE"), QStringLiteral("2"));
         },
         "estoque_scpra_pedido", [](ESTOQUE_FRMACESSO_SOLCPRA& e) { clicar(e, QStringLiteral("BTCONFIRMAR")); },
         "E-0459-00007", "CONSISTE"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        entrar("1", "USUARIO DEMO", "2");  // who raised 5001, again after the report ended the program
        // the error log counts a code in one row: the number it was given first
        const long long nrErro = suporte::consultar(
                                     "SELECT COALESCE((SELECT MIN(NR_ERRO) FROM meridano_erro WHERE COD_ERRO = ?), "
                                     "(SELECT IFNULL(MAX(NR_ERRO), 0) + 1 FROM meridano_erro)) AS N",
                                     {QString::fromLatin1(c.codigo)})["N"]
                                     .inteiro();
        COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
        bool lookupAberto = false;
        telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
            auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
            lookupAberto = true;
            c.preparar(e);
            const QString tabela = QString::fromLatin1(c.tabela);
            suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(tabela));
            struct Restaurar {
                QString tabela;
                ~Restaurar() { suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(tabela)); }
            } restaurar{tabela};
            mensagens.esperarRelatorioErro(nrErro, c.codigo, c.procedimento);
            EXPECT_THROW(c.passo(e), ProgramaEncerrado);
            EXPECT_TRUE(mensagens.consumido());
        });
        t.BTESTOQUE_Click();
        EXPECT_TRUE(lookupAberto);
        mensagens.limpar();
        Registro::descarregarTudo();
    }
}

// The quantity boxes (the lookup's, and the maintenance's new quantity) say what is wrong with what
// was typed, and each pick in the lookup starts with its own box empty, never with the quantity
// typed for the part picked before.
TEST_F(TelaSolicitacao, TheQuantityBoxesSayWhatWasTypedAndEachPickStartsWithAnEmptyBox)
{
    entrar("1", "USUARIO DEMO", "2");  // who raised 5001
    const QString semQuantidade = QStringLiteral("FAVOR INFORMAR A QUANTIDADE !");
    const struct {
        const char* digitado;
        QString mensagem;
    } casos[] = {{"0", semQuantidade},
                 {"2X", nenhumaQuantidade("2X")},
                 {"1,5", nenhumaQuantidade("1,5")},
                 {"-3", nenhumaQuantidade("-3")}};
    COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
    ASSERT_EQ(t.LBLnScpra->text(), "5001");
    const long long itens = suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = 5001");
    telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form& f) {
        auto& e = static_cast<ESTOQUE_FRMACESSO_SOLCPRA&>(f);
        pesquisar(e, "PLACA");
        suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), 1, 1);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado);
            for (int k = e.TXTQTDE->text().size(); k > 0; --k) teclar(e, QStringLiteral("TXTQTDE"), 8);
            ASSERT_EQ(e.TXTQTDE->text(), QString());
            digitar(e, QStringLiteral("TXTQTDE"), QString::fromLatin1(c.digitado));
            mensagens.esperar(c.mensagem, INFORMACAO, TITULO_AVISO);
            clicar(e, QStringLiteral("BTCONFIRMAR"));
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(e.TXTQTDE->text(), QString::fromLatin1(c.digitado)) << "what was typed stays to be mended";
        }
        // another part picked: its quantity box is empty
        const QString primeiro = e.LBLCODIGO->text();
        suporte::escolherAba(e, QStringLiteral("TABGERAL"), 0);
        suporte::clicarGrade(e, QStringLiteral("GRIDESTOQUE"), 2, 1);
        EXPECT_NE(e.LBLCODIGO->text(), primeiro);
        EXPECT_EQ(e.TXTQTDE->text(), QString());
        clicar(e, QStringLiteral("BTCANCELAR"));
        clicar(e, QStringLiteral("BTVOLTAR"));
    });
    t.BTESTOQUE_Click();
    EXPECT_EQ(suporte::contar("COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA = 5001"), itens) << "nothing written";

    // the maintenance's new quantity
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
    clicar(t, QStringLiteral("BtAlterar"));
    digitar(t, QStringLiteral("TXTQTDENOVA"), QStringLiteral("2X"));
    mensagens.esperar(nenhumaQuantidade("2X"), INFORMACAO, TITULO_AVISO);
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido());
}

// The department's maintenance of a request (mode 8199): the requester changes the quantity of an
// item the supervisor approved while the analysis goes on, and is told the item went back to the
// analysis (its position cleared: nobody's approval stands over a quantity he did not see);
// closing the request without a save records the request's own stored status.
TEST_F(TelaSolicitacao, MaintenanceSendsAChangedApprovedItemBackAndClosingKeepsTheStoredStatus)
{
    entrar("1", "USUARIO DEMO", "2");  // who raised 5001
    suporte::executar(
        "UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 2, SPS = 151 "
        "WHERE NR_SCPRA = 5001 AND ITEM = 1");
    COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "REPARO");
    clicar(t, QStringLiteral("BtAlterar"));
    digitar(t, QStringLiteral("TXTQTDENOVA"), QStringLiteral("7"));
    // the change says what it wrote, and that the approval was undone
    mensagens.esperar(QStringLiteral("ITEM 1 DA SOLICITAÇÃO DE COMPRA NR 5001 ALTERADO: QUANTIDADE DE 5 PARA 7. A "
                                     "POSIÇÃO DO SUPERVISOR (APROVADA) FOI DESFEITA: O ITEM VOLTOU PARA A ANÁLISE DO "
                                     "SUPERVISOR"));
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido()) << "the quantity changed without a word";
    auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 AND ITEM = 1");
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "7");
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "7");
    EXPECT_EQ(rs["SPS"].inteiro(), 150) << "back to the analysis";
    EXPECT_TRUE(rs["POSICAO_SCPRA"].ehNulo());
    EXPECT_TRUE(rs["CF_PSCPRA"].ehNulo());
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 5), "7");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 7), "");

    // closing the request says so, and names the process it went on to
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE COMPRA NR 5001 ENCERRADA E ENCAMINHADA PARA ") +
                      core::BUSCAR_SELECAO_POR_PSE(706));
    clicar(t, QStringLiteral("BTENCERRARPEDIDO"));
    EXPECT_TRUE(mensagens.consumido());
    rs = suporte::consultar("SELECT * FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = 5001");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["SPS"].inteiro(), 150) << "the request's own stored status";
    EXPECT_EQ(rs["PSE"].inteiro(), 706);
}

// Another user who reaches the maintenance (any level: the technician's bench, the forms launcher)
// may look at a request he did not raise, but its items' change, deletion, the stock lookup, the
// close and the abort are refused before anything is asked, naming the requester; and the
// requester's request past its analysis refuses the change of an approved item.
TEST_F(TelaSolicitacao, TheMaintenanceOfAnotherUsersRequestOrOfAConcludedOneIsRefused)
{
    const QString deOutro = QStringLiteral(
        "A MANUTENÇÃO DA SOLICITAÇÃO DE COMPRA NR 5001 CABE AO SEU SOLICITANTE: ELA FOI FEITA POR 1-%1. NADA FOI "
        "GRAVADO")
                                .arg(core::BUSCAR_NOME_USUARIO(1));
    entrar("904", "TECNICO DEMO", "1");
    COMPRA_FRMSOLICITACOMPRA& t = manutencaoDe5001();
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL") << "the request is shown";
    const auto itens5001 = [] {
        QStringList r;
        for (auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5001 ORDER BY ITEM");
             !rs.eof(); rs.moveNext())
            r << rs["QTDE_SOL"].texto() + "/" + rs["SPS"].texto();
        return r;
    };
    const QStringList antes = itens5001();
    suporte::clicarGrade(t, QStringLiteral("GRIDPEDIDO"), 1, 1);
    ASSERT_EQ(t.LBLPROCESSO->text(), "REPARO");
    for (const char* botao : {"BtAlterar", "BtExcluir"}) {
        SCOPED_TRACE(botao);
        mensagens.esperar(deOutro, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(t, QString::fromLatin1(botao));
        EXPECT_TRUE(mensagens.consumido()) << "refused before anything is asked";
    }
    clicar(t, QStringLiteral("BTANULAR"));
    bool lookup = false;
    telas.aoAbrir("ESTOQUE_FRMACESSO_SOLCPRA", [&](Form&) { lookup = true; });
    mensagens.esperar(deOutro, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BTESTOQUE"));
    EXPECT_FALSE(lookup) << "the stock lookup adds nothing to another user's request";
    mensagens.esperar(deOutro, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, QStringLiteral("BTENCERRARPEDIDO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(itens5001(), antes);
    EXPECT_EQ(suporte::contar("FLUXO_TRABALHO", "CTRL = 'SCPRA' AND NR_CTRL = 5001"), 0);
    Registro::descarregarTudo();

    // the requester's approved request 5002: its analysis is over, its item stays as approved
    entrar("1", "USUARIO DEMO", "2");
    G_CONTEXTO = QStringLiteral("TECNICO");
    COMPRA_FRMSOLICITACOMPRA& r = tela<COMPRA_FRMSOLICITACOMPRA>();
    escolherTexto(r, QStringLiteral("CMBSEL"), QStringLiteral("SCPRA - MANUTENÇÃO DO PEDIDO"));
    digitar(r, QStringLiteral("TXTNUMERO"), QStringLiteral("5002"));
    teclar(r, QStringLiteral("TXTNUMERO"), 13);
    suporte::clicarGrade(r, QStringLiteral("GRIDPEDIDO"), 1, 1);
    clicar(r, QStringLiteral("BtAlterar"));
    digitar(r, QStringLiteral("TXTQTDENOVA"), QStringLiteral("50"));
    mensagens.esperar(
        QStringLiteral("O ITEM 1 DA SOLICITAÇÃO DE COMPRA NR 5002 FOI POSICIONADO (APROVADA) NA ANÁLISE DO SUPERVISOR, "
                       "JÁ CONCLUIDA (SOLICITAÇÃO NO STATUS >> 151-SCPRA APROVADA - AGUARDANDO COMPRAS): O ITEM NÃO "
                       "PODE MAIS SER ALTERADO. NADA FOI GRAVADO"),
        OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(r, QStringLiteral("BTCONFIRMAR"));
    EXPECT_TRUE(mensagens.consumido());
    const auto rs = suporte::consultar("SELECT * FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = 5002 AND ITEM = 1");
    EXPECT_EQ(rs["QTDE_SOL"].texto(), "10");
    EXPECT_EQ(rs["QTDE_SCPRA"].texto(), "10");
}

// The request screen's help line holds its longest help whole, and the stock lookup's stock
// kind list shows its longest kind whole.
TEST_F(TelaSolicitacao, TheLongestHelpAndStockKindShowWhole)
{
    COMPRA_FRMSOLICITACOMPRA& t = Registro::telaSemCarregar<COMPRA_FRMSOLICITACOMPRA>();
    t.LBLAJUDA->setText(QStringLiteral(
        "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE ENCERRAR PARA ENCERRAR "
        "O PEDIDO ATUAL , SE DESEJAR ALTERAR ALGUM ITEM , DE UM DUPLO CLICK NO ITEM DESEJADO E SIGA AS INSTRUÇOES "
        ",CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
    EXPECT_LE(t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()), t.LBLAJUDA->height());
    // the item loader's two help lines whole in the type it gives them: 8 points with items, 10 without
    t.LBLAJUDA->setFontSize(8);
    EXPECT_LE(t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()), t.LBLAJUDA->height());
    t.LBLAJUDA->setFontSize(10);
    t.LBLAJUDA->setText(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU "
                                       "CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
    EXPECT_LE(t.LBLAJUDA->heightForWidth(t.LBLAJUDA->width()), t.LBLAJUDA->height());
    ESTOQUE_FRMACESSO_SOLCPRA& e = Registro::telaSemCarregar<ESTOQUE_FRMACESSO_SOLCPRA>();
    // the text of a closed combo box, beside its arrow
    EXPECT_LE(e.CMBESTOQUE->fontMetrics().horizontalAdvance(QStringLiteral("ESTOQUE DE REPARO")) + 30,
              e.CMBESTOQUE->width());
}

}  // namespace

namespace {

// The requester's road on a display, read through the X server: the request screen (taller than
// the main window under it), its two boxes, its stock lookup and their dropped lists are drawn;
// with the colours Qt gives each window of its own put back, the boxes within the main window
// read black.
constexpr const char* PEDIDO = "TelaSolicitacao.TheRequesterRaisesARequestAndFillsItFromStock";

TEST(JanelasDaSolicitacao, TheRequestsScreenBoxesLookupAndListsAreDrawnOnEachDisplay)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "run from the test's own displays";
    verificarJanelasDesenhadas(PEDIDO, PRAZO_DESENHO);
}

TEST(JanelasDaSolicitacao, WithTheWindowsOwnColormapsTheCheckFindsThemUndrawn)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "run from the test's own displays";
    verificarJanelasDesenhadas(PEDIDO, PRAZO_DESENHO, true);
}

}  // namespace
