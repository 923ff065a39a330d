// The technical budget bench as the technician works it: it opens empty from the bench, finds a
// unit by its numbers, starts, restarts and stops the budget and the repair, writes the budget and
// finishes the repair, each step all or nothing and only while the unit stands where it was
// loaded; what a unit shows never stays on the next one.

#include "orcamento_teste.h"

#include "core/passo_guardado.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using bancada::NAO_LOCALIZADA;
using service::KORVANTE_FRMORCA_TECNICO;

namespace {

// Colours are whole numbers with red in the lowest byte, then green, then blue. 49152 is 0x00C000,
// so green alone; 33023 is 0x0080FF, red 255 with green 128; 255 is plain red.
constexpr long long VERDE = 49152, LARANJA = 33023, VERMELHO = 255;

// Adds nothing to its base. It gives the TEST_F cases their suite name, while the parameterised
// cases further down derive from the same base on their own.
class Orcamento : public orcamento::Teste {};

// With no order loaded only what acts is offered: no stock, request or discard button that would
// do nothing and say nothing.
TEST_F(Orcamento, OpensEmptyFromTheBenchWithExitAndHelpOnly)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMORCA_TECNICO");
    // This is program-wide state, not a property of the form, so other screens can change it. The
    // help button below does: the value checked after it is another one.
    EXPECT_EQ(G_FORM_ATUAL, "ORCA TECNICO");
    EXPECT_EQ(G_OCIOSO, "NAO");
    // LBLPROCESSO holds the step the form is in, and the tests read it as its state: INICIAR with
    // no order loaded, a word such as INICIAR_ORCA when a start is offered, SEL for an order at
    // 210 or 230, ORCATEC or FINALIZAR while the technician fills in the texts.
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    // The whole list is compared, order included, so a button too many fails here just as a
    // missing one does.
    EXPECT_EQ(botoes(o), QStringList({"BTSAIR", "BTAJUDA"}));
    EXPECT_FALSE(o.visivel("TABGERAL"));
    EXPECT_TRUE(o.visivel("FRAOPCAO"));
    EXPECT_TRUE(o.OPTCTRLI->Value());
    EXPECT_EQ(o.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(o.LBLMOSTRAOS->BackColor(), 0xC0FFC0);
    EXPECT_EQ(o.LBLAJUDA->text(), "INFORME O CTRL INTERNO PXXXXXX - TECLE ENTER");
    EXPECT_EQ(o.LBLCFS->text(), "544");
    EXPECT_EQ(o.LBLPSE->text(), "637");
    EXPECT_EQ(o.LBLSELECAO->text(), "ORCAMENTO TECNICO");
    EXPECT_EQ(o.LBLPRC->text(), "54401");
    ASSERT_EQ(o.GRIDDADOS->Cols(), 10);
    // Rows counts the caption row, so 1 means an empty list. In the grids of the later tests, 3
    // rows mean two records in the same way.
    EXPECT_EQ(o.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(o.GRIDDADOS->TextMatrix(0, 9), "STATUS DO PROCESSO MERIDANO");

    // a click on the caption row of the empty list takes nothing
    clicarGrade(o, "GRIDDADOS", 0, 0);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");

    // help, then exit back to the bench
    clicar(o, "BTAJUDA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("ORÇAMENTO"));
    clicar(o, "BTSAIR");
    // The exit takes the form out of the registry, so nothing after this line goes through o.
    EXPECT_FALSE(Registro::carregada<KORVANTE_FRMORCA_TECNICO>());
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// One form serves all the cases in turn, so each refusal must also leave it ready for the next
// search: no order number kept, the field empty and the search options still in view.
TEST_F(Orcamento, TheSearchTakesOnlyUnitsOfTheBudgetFlow)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    struct Caso {
        const char* opcao;
        const char* colado;  // pasted, past the key filter
        QString mensagem;
        int estilo;
    };
    // The first and last cases find an order whose status lies outside the budget flow, and the
    // message names order and status: P005460 leads to 5460, the serial SN-A2 to 1002. The two in
    // between find no order, one with a letter in the number and one with a number nobody has.
    // They share one message, and that one alone carries the information icon.
    const Caso casos[] = {
        {"OPTCTRLI", "P005460",
         QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 5460 POR FAVOR "
                        "VERIFIQUE O STATUS > AGUARDA SUPERVISOR ORÇAMENTO"),
         OK_SOMENTE},
        {"OPTOS", "12A", NAO_LOCALIZADA, OK_SOMENTE | INFORMACAO},
        {"OPTOS", "99999", NAO_LOCALIZADA, OK_SOMENTE | INFORMACAO},
        {"OPTSERIE", "SN-A2",
         QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> 1002 "
                        "POR FAVOR VERIFIQUE O STATUS > EM MANUTENCAO"),
         OK_SOMENTE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colado);
        clicar(o, QString::fromLatin1(c.opcao));
        // Setting the text directly skips the key handling, as a paste does. Typed through
        // digitar, the A of 12A would be dropped in this search kind and the refusal could not be
        // reached.
        o.TXTNUMERO->setText(QString::fromLatin1(c.colado));
        // The expected message is queued before the key that raises it, because the box has to be
        // answered while the key is still being handled. consumido() afterwards tells whether what
        // was queued has appeared.
        mensagens.esperar(c.mensagem, c.estilo);
        teclar(o, "TXTNUMERO", 13);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        // With no order loaded the label holds 0, not an empty text.
        EXPECT_EQ(o.LBLOS->text(), "0");
        EXPECT_EQ(o.TXTNUMERO->text(), "");
        EXPECT_TRUE(o.visivel("FRAOPCAO"));
        EXPECT_FALSE(o.visivel("TABGERAL"));
    }

    // Enter on an empty field names what is missing, by the search kind
    const std::pair<const char*, const char*> vazios[] = {
        {"OPTOS", "FAVOR INFORMAR O NUMERO DA OS"},
        {"OPTCTRLI", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        {"OPTSERIE", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
    };
    for (const auto& [opcao, texto] : vazios) {
        clicar(o, QString::fromLatin1(opcao));
        mensagens.esperar(QString::fromUtf8(texto));
        teclar(o, "TXTNUMERO", 13);
    }
    // One check after the loop is enough: a message that failed to appear in any round would still
    // be waiting in the queue here.
    EXPECT_TRUE(mensagens.consumido());

    // a number without its "P" is completed by the gate; the order found is shown
    clicar(o, "OPTCTRLI");
    pesquisar(o, "5403");
    EXPECT_EQ(o.LBLOS->text(), "5403");
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR_ORCA");
    // the order's page in front, the strip's caption says what the start waits for
    EXPECT_EQ(o.TABGERAL->Tab(), KORVANTE_FRMORCA_TECNICO::ABA_ORDEM);
    EXPECT_EQ(o.legenda("FRAMOSTRA"),
              QStringLiteral("TECLE INICIAR PARA DAR INICIO AO SERVIÇO OU CANCELAR PARA CANCELAR A OPERAÇÃO"));
}

TEST_F(Orcamento, TheNumberFieldTakesWhatItsSearchKindTakes)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    struct Caso {
        const char* opcao;
        const char* teclas;
        const char* fica;
    };
    // The filter works key by key. Of "12a,P.3" the order search keeps 1, 2 and 3; the serial
    // search turns "sn-1.2,p" into SN-12P; the internal control search makes P123 of "p12p3",
    // because the second P is refused.
    const Caso casos[] = {
        {"OPTOS", "12a,P.3", "123"},         // digits only
        {"OPTSERIE", "sn-1.2,p", "SN-12P"},  // any character but comma and full stop, upper-cased
        {"OPTCTRLI", "p12p3", "P123"},       // one "P"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        clicar(o, QString::fromLatin1(c.opcao));
        // Key 8 is Backspace. Pressed before each case, it sets the count of typed P back to zero,
        // so a P from one case cannot block the P of the next.
        teclar(o, "TXTNUMERO", 8);
        digitar(o, "TXTNUMERO", QString::fromLatin1(c.teclas));
        EXPECT_EQ(o.TXTNUMERO->text(), QString::fromLatin1(c.fica));
    }

    // the count of "P" survives a search and the return to the start: only Backspace resets it
    o.TXTNUMERO->clear();
    // The field was emptied without a key, so the P typed in the last case still counts. This
    // number goes in without one, and the search completes it.
    digitar(o, "TXTNUMERO", "5413");
    teclar(o, "TXTNUMERO", 13);
    ASSERT_EQ(o.LBLOS->text(), "5413");
    clicar(o, "BTCANCELAR");
    EXPECT_TRUE(o.OPTCTRLI->Value());
    digitar(o, "TXTNUMERO", "P1");
    // Of "P1" only the 1 stays, since the P from the loop above is still counted. The same two
    // keys give P1 in full once Backspace has been pressed below.
    EXPECT_EQ(o.TXTNUMERO->text(), "1");
    teclar(o, "TXTNUMERO", 8);
    o.TXTNUMERO->clear();
    digitar(o, "TXTNUMERO", "P1");
    EXPECT_EQ(o.TXTNUMERO->text(), "P1");
}

// The row checks cover what this start writes: the order's status, the budget position, one
// history line and the workflow row. The counts at zero cover the period, notice and budget
// tables, which it must leave alone.
TEST_F(Orcamento, StartingABudgetMovesItTo210AndLeavesTheScreenEmpty)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005403");
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR_ORCA");
    EXPECT_EQ(botoes(o),
              QStringList({"BTINICIAR", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    EXPECT_TRUE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_REPARO));
    EXPECT_FALSE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_TECNICO));
    EXPECT_EQ(o.TABGERAL->TabCaption(KORVANTE_FRMORCA_TECNICO::ABA_REPARO),
              QStringLiteral("INICIO DE ORÇAMENTO TÉCNICO"));
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 5403 GRAVADA COM SUCESSO - STATUS >> 210-AGUARDANDO ORCAMENTO"),
        INFORMACAO);
    clicar(o, "BTINICIAR");

    EXPECT_EQ(sps(5403), 210);
    auto p = linha("SELECT * FROM os_orca_posicao WHERE NR_OS = 5403");
    EXPECT_EQ(p["SIT_ORCA"].inteiro(), 1);
    // The step stamps the user's code, 7, and the fixed time of the tests, 17/12/2026 10:00:00.
    // Later figures rest on that time: a period open since 08:30 comes to 90 minutes.
    EXPECT_EQ(p["CF_ITOR"].inteiro(), 7);
    EXPECT_EQ(p["DT_ITOR"].texto(), "17/12/2026");
    EXPECT_EQ(p["HR_ITOR"].texto(), "10:00:00");
    // The finish stamp stays null until the budget is saved; the save at 210 fills DT_FTOR in a
    // later test.
    EXPECT_TRUE(p["DT_FTOR"].ehNulo());
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 5403");
    // The order had no history before, so its first line takes number 1.
    EXPECT_EQ(h["ITEM"].inteiro(), 1);
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("ORÇAMENTO TECNICO EM ANDAMENTO"));
    EXPECT_EQ(h["PSE"].inteiro(), 250);
    EXPECT_EQ(h["IDUS"].texto(), "T");
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 5403");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("TECNICO INICIANDO O ORÇAMENTO"));
    EXPECT_EQ(f["CFS"].inteiro(), 544);
    EXPECT_EQ(f["SPS"].inteiro(), 210) << "a new row takes the status the step moves to, as the position";
    EXPECT_EQ(f["PSE"].inteiro(), 0) << "210 is followed by no process";
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 5403"), 0) << "a budget opens no period";
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 5403"), 0);
    EXPECT_EQ(contar("os_orca", "NR_OS = 5403"), 0);

    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(o.LBLPSE->text(), "637");
    EXPECT_FALSE(o.visivel("TABGERAL"));
    EXPECT_EQ(o.TXTNUMERO->text(), "");
    EXPECT_TRUE(mensagens.consumido());
}

// All starts go through BTINICIAR, and the word in LBLPROCESSO, set by the search from the order's
// status, tells which one it is. Both cases run on one form, which also shows that a finished
// start leaves it ready for the next search.
TEST_F(Orcamento, EachStartTakesItsStatusStampsAndRecords)
{
    struct Caso {
        long long os;
        const char* acao;
        long long proximo;
        const char* historico;
        const char* legenda;  // of the start's tab
        const char* carimbo;  // the budget position's column the step stamps
        bool periodo;         // a work period is opened
    };
    const Caso casos[] = {
        {5413, "REINICIAR_ORCA", 210, "TECNICO REINICIOU O ORÇAMENTO TECNICO", "REINICIO DE ORÇAMENTO TÉCNICO",
         "DT_ITOR", false},
        {5420, "INICIAR_REPARO", 230, "TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO", "INICIO DE REPARO DO ORÇAMENTO ",
         "DT_TECROA", true},
    };
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        // Builds the number as the technician enters it: 5413 becomes P005413.
        pesquisar(o, QStringLiteral("P00%1").arg(c.os));
        EXPECT_EQ(o.LBLPROCESSO->text(), c.acao);
        EXPECT_EQ(o.TABGERAL->TabCaption(KORVANTE_FRMORCA_TECNICO::ABA_REPARO), QString::fromUtf8(c.legenda));
        // Builds the expected text from the order and the status it moves to, so the table above
        // needs no message of its own. The test before this one has the wording written out.
        mensagens.esperar(bancada::gravada(c.os, c.proximo), INFORMACAO);
        clicar(o, "BTINICIAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(sps(c.os), c.proximo);
        // Sorted by ITEM from the highest down, so the row read is the line the step has just
        // added, whatever history the order had before.
        EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = ? ORDER BY ITEM DESC", {c.os})
                      .campo(0)
                      .texto(),
                  QString::fromUtf8(c.historico));
        // A column name cannot be a bound parameter, so it is put into the text of the query,
        // while the order number is bound.
        EXPECT_EQ(linha(QStringLiteral("SELECT %1 FROM os_orca_posicao WHERE NR_OS = ?").arg(c.carimbo), {c.os})
                      .campo(0)
                      .texto(),
                  "17/12/2026");
        // A period is open as long as its finish date DT_FTEC is null. The restart of a budget
        // must leave none, the start of a repair exactly one.
        EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = ? AND DT_FTEC IS NULL AND SPR = 10", {c.os}),
                  c.periodo ? 1 : 0);
    }

    // the first start of the repair: the technician's start stamps and the product in repair
    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 5420");
    EXPECT_EQ(p["S_PROD"].inteiro(), 1);
    EXPECT_EQ(p["CF_TEC"].inteiro(), 7);
    EXPECT_EQ(p["CF_ITEC"].inteiro(), 7);
    EXPECT_EQ(p["HR_ITEC"].texto(), "10:00:00");
    EXPECT_TRUE(p["DT_RTEC"].ehNulo());
    // the restart of the budget writes its comment on the row it creates? no: none for a restart
    EXPECT_TRUE(linha("SELECT COMENTARIO FROM fluxo_trabalho WHERE NR_CTRL = 5413")["COMENTARIO"].ehNulo());
    EXPECT_EQ(linha("SELECT PSE FROM fluxo_trabalho WHERE NR_CTRL = 5420")["PSE"].inteiro(), 637);
}

// The case follows one order from the search to the saved budget. Each save names only the first
// gap, in the order defect, position, hour, detail and description, so the entries are made one at
// a time, with a refused save before each.
TEST_F(Orcamento, TheBudgetAt210LoadsItsOrderAndIsSavedOnlyWhenComplete)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005410");
    EXPECT_EQ(o.LBLPROCESSO->text(), "SEL") << "at 210 the word stays";
    EXPECT_EQ(botoes(o),
              QStringList({"BTREPARO", "BTPARAR", "BtRetirar", "BTSUPORTE", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    EXPECT_TRUE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_ORDEM));
    // The technician's page comes into view with BTREPARO further down. At 230 it is there as soon
    // as the order is loaded.
    EXPECT_FALSE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_TECNICO));
    EXPECT_EQ(o.LBLCLIENTE->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(o.LBLCRS->text(), "100");
    EXPECT_EQ(o.LBLNR_NFE->text(), "1234");
    EXPECT_EQ(o.LBLDT_NFE->text(), "05/03/2024");
    EXPECT_EQ(o.LBLDIAS->text(), "10");
    EXPECT_EQ(G_DIAS_DECORRIDOS, 10);
    EXPECT_EQ(o.LBLNOMEPRODUTO->text(), "PLACA DE SERVICO T1");
    EXPECT_EQ(o.LBLNOMECCSP->text(), "ORCAMENTO");
    EXPECT_EQ(o.LBLCS->text(), "1");
    EXPECT_EQ(o.LBLCONTASERVICO->text(), QStringLiteral("SERVIÇO ORÇADO"));
    EXPECT_EQ(o.LBLFUNCIONARIO_RCBTO->text(), "TECNICO OITO");
    EXPECT_EQ(o.LBLSTATUSMERIDANO->text(), "AGUARDANDO ORCAMENTO");
    EXPECT_EQ(o.LBLSITUACAO_ORCA->text(), QStringLiteral("ORÇAMENTO EM ANDAMENTO"));
    EXPECT_EQ(o.LBLNRPEDIDO->text(), "0");
    // 12648384 is 0xC0FFC0, the same pale green the opening test expects on LBLMOSTRAOS.
    EXPECT_EQ(o.LBLSITITEM->BackColor(), 12648384);
    // the strip: the technician's stage
    for (int i = 0; i < 18; ++i) EXPECT_EQ(o.LBLMS[i]->BackColor(), i < 4 ? VERDE : i == 4 ? LARANJA : VERMELHO) << i;
    // the off-table marks: only the boxes whose flag is "X"
    const bool marcadas[5] = {true, false, false, true, false};
    // i counts from 0 while the failure text counts from 1: marcadas[3] is reported as OP4.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.OP[i]->Value() == 1, marcadas[i]) << "OP" << i + 1;
    EXPECT_EQ(o.TXTOBS->text(), "CLIENTE ABRIU A PLACA");

    clicar(o, "BTREPARO");
    EXPECT_EQ(o.LBLPROCESSO->text(), "ORCATEC");
    EXPECT_EQ(o.TABGERAL->Tab(), KORVANTE_FRMORCA_TECNICO::ABA_TECNICO);
    EXPECT_TRUE(o.habilitado("FRATECNICO"));
    // An hour not yet entered reads as the bare mask, not as an empty text, so a check for a
    // missing hour has to compare with the mask.
    EXPECT_EQ(o.MSKHRT->text(), "__:__");
    EXPECT_EQ(botoes(o),
              QStringList({"BtSalvar", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    // Salvar and Sair stand together: each answers its own Alt key
    EXPECT_EQ(teclasRepetidas(o), QStringList());
    QStringList posicoes;
    for (int i = 0; i < o.CMBPOSICAO_ORCA->count(); ++i) posicoes << o.CMBPOSICAO_ORCA->itemText(i);
    // The list is compared entry by entry, so a position added to the test data, or a change in
    // the sorting by name, shows up here.
    EXPECT_EQ(posicoes, QStringList({"AGUARDA ANALISE", "REPARO SIMPLES", "SEM CONSERTO", "TROCA DE PLACA"}));

    // each missing entry, in order, with its message; nothing is written meanwhile
    auto recusa = [&](const char* texto) {
        // A refusal must leave the order at 210 and the form in ORCATEC, with what was typed still
        // there, so that the technician can fill the gap and save again without a new search.
        mensagens.esperar(QString::fromUtf8(texto));
        clicar(o, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido()) << texto;
        EXPECT_EQ(sps(5410), 210);
        EXPECT_EQ(o.LBLPROCESSO->text(), "ORCATEC");
    };
    recusa("POR FAVOR INFORME O DEFEITO DETECTADO PELO TECNICO");
    // A refused save gives the missing field tab index 0, which puts it first in the tab order.
    // The hour field is checked for the same below.
    EXPECT_EQ(o.TabIndex("TXTDEFEITO"), 0);
    // Typed in lower case and with an apostrophe, the text must reach the table as PLACA D'AGUA
    // OXIDADA: upper-cased by the field, and with its quote intact, which would break a statement
    // that joined the text in without escaping it.
    digitar(o, "TXTDEFEITO", "placa d'agua oxidada");
    recusa("POR FAVOR INFORME A POSIÇÃO DO ORÇAMENTO DO TECNICO");
    // The typed word matches the beginning of REPARO SIMPLES and still chooses nothing. CMBSOLUCAO
    // on the repair page behaves differently: there, typing a beginning does choose the entry.
    digitar(o, "CMBPOSICAO_ORCA", "REPARO");
    EXPECT_EQ(o.CMBPOSICAO_ORCA->text(), "") << "a position is chosen from the list only";
    escolherTexto(o, "CMBPOSICAO_ORCA", "REPARO SIMPLES");
    EXPECT_EQ(o.LBLpOTec->text(), "6");
    EXPECT_TRUE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_LAUDO));
    // The report page is in view for this position but locked. SEM CONSERTO, position 9, is what
    // opens it, as the next test shows.
    EXPECT_FALSE(o.TABGERAL->TabEnabled(KORVANTE_FRMORCA_TECNICO::ABA_LAUDO));
    recusa("POR FAVOR INFORME A HORA TECNICA DO TECNICO");
    EXPECT_EQ(o.TabIndex("MSKHRT"), 0);
    // Only the digits are typed; the mask supplies the colon, and the budget is stored with 02:30.
    digitar(o, "MSKHRT", "0230");
    recusa("POR FAVOR INFORME OS DETALHES D0 SERVIÇO  TECNICO");
    digitar(o, "TXTDETALHE_TECNICO", "TRILHA DO CONECTOR CORROIDA");
    recusa("POR FAVOR INFORME A DESCRIÇÃO DO SERVIÇO DO TECNICO");
    digitar(o, "TXTDESCRICAO_SERVTEC", "LIMPEZA E REFAZER TRILHA");
    mensagens.esperar(QStringLiteral(
                          "ORDEM DE SERVIÇO NR >>>> 5410 GRAVADA COM SUCESSO - STATUS >> 239-ORÇAMENTO PRONTO REPARO SIMPLES"),
                      INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());

    // The chosen position decides where the order goes: REPARO SIMPLES, 6, leads to 239, and SEM
    // CONSERTO, 9, leads to 240 in the next test.
    EXPECT_EQ(sps(5410), 239);
    ASSERT_EQ(contar("os_orca", "NR_OS = 5410"), 1);
    auto b = linha("SELECT * FROM os_orca WHERE NR_OS = 5410");
    EXPECT_EQ(b["DEFEITO_TECNICO"].texto(), "PLACA D'AGUA OXIDADA");
    EXPECT_EQ(b["DETALHE_TECNICO"].texto(), "TRILHA DO CONECTOR CORROIDA");
    EXPECT_EQ(b["DESCRICAO_SERVTEC"].texto(), "LIMPEZA E REFAZER TRILHA");
    EXPECT_EQ(b["DESCRICAO_SERVICO"].texto(), "LIMPEZA E REFAZER TRILHA");
    EXPECT_EQ(b["pOTec"].inteiro(), 6);
    EXPECT_EQ(b["HR_TPRV"].texto(), "02:30");
    EXPECT_EQ(b["Diverge"].texto(), "N");
    // With no divergence marked the note is null, not an empty text. When it is marked, Diverge is
    // S and the typed note is stored.
    EXPECT_TRUE(b["OBS_Diverge"].ehNulo());
    EXPECT_EQ(b["CUS"].inteiro(), 7);
    EXPECT_EQ(b["SIT_REG"].texto(), "E");
    auto p = linha("SELECT * FROM os_orca_posicao WHERE NR_OS = 5410");
    EXPECT_EQ(p["CF_FTOR"].inteiro(), 7);
    EXPECT_EQ(p["DT_FTOR"].texto(), "17/12/2026");
    EXPECT_EQ(p["HR_FTOR"].texto(), "10:00:00");
    EXPECT_EQ(p["DT_ITOR"].texto(), "16/12/2026") << "the start stamp stays";
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 5410");
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("ORÇAMENTO TECNICO PRONTO"));
    EXPECT_EQ(h["PSE"].inteiro(), 637);
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 5410");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR"));
    EXPECT_EQ(f["PSE"].inteiro(), 638) << "the process that follows 239";
    EXPECT_EQ(f["SPS"].inteiro(), 239);
    EXPECT_EQ(f["CUS"].inteiro(), 8) << "the row keeps the desk that wrote it";
    // A workflow row created by this form carries 544, as the first start showed. This order
    // already had a row, so the save changes its comment, process and status and leaves 84 where
    // it was.
    EXPECT_EQ(f["CFS"].inteiro(), 84);
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 5410"), 0);
    EXPECT_EQ(contar("os_laudotecnico", "NR_OS = 5410"), 0);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// Whether the hour is required depends on the position. With 6 the save was refused until an hour
// was typed; with 9 none is entered here, the save goes through and HR_TPRV is stored as null.
TEST_F(Orcamento, AUnitReturnedWithoutRepairNeedsNoHourAndLeavesItsReport)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005410");
    clicar(o, "BTREPARO");
    digitar(o, "TXTDEFEITO", "PLACA CARBONIZADA");
    escolherTexto(o, "CMBPOSICAO_ORCA", "SEM CONSERTO");
    EXPECT_TRUE(o.TABGERAL->TabEnabled(KORVANTE_FRMORCA_TECNICO::ABA_LAUDO));
    EXPECT_EQ(o.FRAINF1->title(), QStringLiteral("MOTIVOS DE DEVOLUÇÃO SEM CONSERTO"));
    // The reason is chosen by its text further down, so the test stops here if the list was not
    // filled as expected.
    ASSERT_EQ(o.CMBSEMCONSERTO->count(), 1);
    // another position closes the report's page again; position 9 opens it once more
    escolherTexto(o, "CMBPOSICAO_ORCA", "TROCA DE PLACA");
    EXPECT_FALSE(o.TABGERAL->TabEnabled(KORVANTE_FRMORCA_TECNICO::ABA_LAUDO));
    escolherTexto(o, "CMBPOSICAO_ORCA", "SEM CONSERTO");
    digitar(o, "TXTDETALHE_TECNICO", "QUEIMA GERAL");
    digitar(o, "TXTDESCRICAO_SERVTEC", "DEVOLVER SEM CONSERTO");
    clicar(o, "OPTDIV");
    EXPECT_TRUE(o.visivel("TXTDIVERGENCIA"));
    digitar(o, "TXTDIVERGENCIA", "MODELO DIFERENTE DO REGISTRADO");
    // The report page is brought to the front before its fields are used, just as the technician
    // has to open it first. This works only because position 9 has unlocked it.
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_TECNICO::ABA_LAUDO);
    clicar(o, "CHK3");
    escolherTexto(o, "CMBSEMCONSERTO", "PLACA CARBONIZADA");
    digitar(o, "TXTLAUDO", "SEM CONDICOES DE REPARO");
    mensagens.esperar(bancada::gravada(5410, 240), INFORMACAO);
    clicar(o, "BtSalvar");

    EXPECT_EQ(sps(5410), 240);
    auto b = linha("SELECT * FROM os_orca WHERE NR_OS = 5410");
    EXPECT_EQ(b["pOTec"].inteiro(), 9);
    EXPECT_TRUE(b["HR_TPRV"].ehNulo());
    EXPECT_EQ(b["Diverge"].texto(), "S");
    EXPECT_EQ(b["OBS_Diverge"].texto(), "MODELO DIFERENTE DO REGISTRADO");
    auto l = linha("SELECT * FROM os_laudotecnico WHERE NR_OS = 5410");
    EXPECT_EQ(l["CHK3"].texto(), "S");
    // A box left unticked is stored as N, not as null.
    EXPECT_EQ(l["CHK1"].texto(), "N");
    EXPECT_EQ(l["DETALHE"].texto(), "PLACA CARBONIZADA");
    EXPECT_EQ(l["OBSERVACAO"].texto(), "SEM CONDICOES DE REPARO");
    EXPECT_EQ(l["CF_TEC"].inteiro(), 7);
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(Orcamento, TheRepairAt230ShowsItsHistoryAndTimeAndStopsOnYesOnly)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005430");
    EXPECT_EQ(o.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(o.TABGERAL->TabVisible(KORVANTE_FRMORCA_TECNICO::ABA_TECNICO));
    EXPECT_FALSE(o.habilitado("FRATECNICO")) << "the cleared budget is read only";
    EXPECT_EQ(o.TXTDEFEITO->text(), "PLACA COM CAPACITOR ESTUFADO");
    EXPECT_EQ(o.CMBPOSICAO_ORCA->text(), "REPARO SIMPLES");
    EXPECT_EQ(o.MSKHRT->text(), "02:30");
    // the strip: the technician's stage, where the repair of the approved budget stands, and a long
    // caption in the small font
    for (int i = 0; i < 18; ++i) EXPECT_EQ(o.LBLMS[i]->BackColor(), i < 4 ? VERDE : i == 4 ? LARANJA : VERMELHO) << i;
    EXPECT_EQ(o.LBLSTATUSPARADO->text(), QStringLiteral("TEC REPARANDO ORCA APROVADO"));
    EXPECT_EQ(o.LBLSTATUSPARADO->FontSize(), 8);
    EXPECT_EQ(o.LBLSTATUSMERIDANO->FontSize(), 10);

    // the live history lines in their order, and the technician's periods
    ASSERT_EQ(o.GRIDRELSERVICO->Rows(), 3);
    EXPECT_EQ(o.GRIDRELSERVICO->TextMatrix(1, 2), QStringLiteral("ORÇAMENTO TECNICO EM ANDAMENTO"));
    EXPECT_EQ(o.GRIDRELSERVICO->TextMatrix(2, 3), "TECNICO -TECNICO SETE");
    EXPECT_EQ(o.GRIDRELSERVICO->TextMatrix(0, 6), "PSE");
    ASSERT_EQ(o.GRIDFICHATEC->Rows(), 3);
    EXPECT_EQ(o.GRIDFICHATEC->TextMatrix(0, 1), "DATA HORA INICO");
    EXPECT_EQ(o.GRIDFICHATEC->TextMatrix(1, 3), "45  MINUTOS");
    EXPECT_EQ(o.GRIDFICHATEC->TextMatrix(2, 1), "17/12/2026-08:30:00");
    EXPECT_EQ(o.GRIDFICHATEC->TextMatrix(2, 2), "") << "the open period";

    const QString pergunta = QStringLiteral(
        "CONFIRMA O STOP DO TRABALHO DE REPARO TECNICO DO ORÇAMENTO - AO CONFIRMAR A OS "
        "FICARA LIVRE PARA OUTRO TECNICO FINALIZAR O SERVIÇO ?");
    // Counted before the question is answered, so that the check after the No can show that no
    // history line was added.
    const long long historico = contar("os_arquivo_servico_reldetalhe", "NR_OS = 5430");
    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_NAO);
    clicar(o, "BTPARAR");
    EXPECT_EQ(sps(5430), 230);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 5430"), historico);
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 5430 AND DT_FTEC IS NULL"), 1);
    // A No writes nothing, but the form is not reset either: it keeps the word of the stop and the
    // next status, 223, while the order itself stays at 230. The same button can therefore be
    // clicked again below without a new search.
    EXPECT_EQ(o.LBLPROCESSO->text(), "PARAR REPARORCA");
    EXPECT_EQ(o.LBLSPS_NEW->text(), "223");

    mensagens.esperar(pergunta, SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 5430 GRAVADA COM SUCESSO - STATUS >> 223-REPARO ORÇAMENTO PARADO"),
        INFORMACAO);
    clicar(o, "BTPARAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(sps(5430), 223);
    // Picks the open period by its start hour. From 08:30 to the stop at 10:00 makes 90 minutes.
    // The order's other period, started at 14:00, was closed before and must keep its 45 minutes
    // and its own finish time.
    auto t = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 5430 AND HR_ITEC = '08:30:00'");
    EXPECT_EQ(t["TOT_HORA"].inteiro(), 90);
    EXPECT_EQ(t["HR_FTEC"].texto(), "10:00:00");
    // A stop closes the period with F and leaves SPR at 10. The finish of the repair closes the
    // same period with E and sets SPR to 1, so the two endings can be told apart afterwards.
    EXPECT_EQ(t["SIT_REG"].texto(), "F");
    EXPECT_EQ(t["SPR"].inteiro(), 10) << "the period keeps its repair situation";
    auto antigo = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 5430 AND HR_ITEC = '14:00:00'");
    EXPECT_EQ(antigo["TOT_HORA"].inteiro(), 45);
    EXPECT_EQ(antigo["HR_FTEC"].texto(), "14:45:00");
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 5430 ORDER BY ITEM DESC");
    // The grid showed two lines, yet the new one takes number 4, not 3. The numbering does not
    // follow the count of lines on screen.
    EXPECT_EQ(h["ITEM"].inteiro(), 4);
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("TECNICO PAROU REPARO ORÇAMENTO"));
    EXPECT_EQ(h["PSE"].inteiro(), 631);
    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 5430");
    EXPECT_EQ(p["CF_PTEC"].inteiro(), 7);
    EXPECT_EQ(p["HR_PTEC"].texto(), "10:00:00");
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 5430");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR"));
    EXPECT_EQ(f["PSE"].inteiro(), 637) << "the process that follows 223";
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 5430"), 0);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// The button is the same as for the repair, but at 210 it asks another question and moves the
// order to 213 instead of 223. There is no period to close, because starting a budget opens none.
TEST_F(Orcamento, StoppingABudgetWritesNoPeriod)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005410");
    mensagens.esperar(
        QStringLiteral("CONFIRMA O STOP DO ORÇAMENTO TECNICO - AO CONFIRMAR O ORÇAMENTO TECNICO FICARA EM "
                       "STOP ,LIVRE PARA OUTRO TECNICO REINICIAR O ORÇAMENTO TECNICO ?"),
        SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 5410 GRAVADA COM SUCESSO - STATUS >> 213-ORÇAMENTO PARADO"),
                      INFORMACAO);
    clicar(o, "BTPARAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(sps(5410), 213);
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 5410")["STATUS"].texto(),
              QStringLiteral("TECNICO PARA O ORÇAMENTO TÉCNICO"));
    EXPECT_EQ(linha("SELECT COMENTARIO FROM fluxo_trabalho WHERE NR_CTRL = 5410")["COMENTARIO"].texto(),
              QStringLiteral("OS-AGUARDA O REINICIO DO ORÇAMENTO TECNICO"));
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 5410"), 0);
}

// The solution is checked first, then the two texts against it and against each other. Only when
// all three differ does the order move to 400, and then the finish writes the period, service,
// history, position, budget, notice and workflow rows that are checked one after the other.
TEST_F(Orcamento, FinishingTheRepairRefusesCopiedTextsAndMovesTo400)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005430");
    clicar(o, "BTREPARO");
    EXPECT_EQ(o.LBLPROCESSO->text(), "FINALIZAR");
    EXPECT_EQ(o.TABGERAL->Tab(), KORVANTE_FRMORCA_TECNICO::ABA_TECNICO);
    EXPECT_EQ(o.TABGERAL->TabCaption(KORVANTE_FRMORCA_TECNICO::ABA_REPARO), "FIM DE REPARO ORÇAMENTO");
    // Entering the finish proposes 24 without any choice by the technician. The same number must
    // arrive in the service record and in the new history line.
    EXPECT_EQ(o.LBLSTS->text(), "24");
    EXPECT_EQ(o.LBLSITUACAO->text(), "UNIDADE PRONTA-REPARADA");
    escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_TECNICO::ABA_REPARO);

    const long long historico = contar("os_arquivo_servico_reldetalhe", "NR_OS = 5430");
    struct Caso {
        const char* defeito;
        const char* conclusao;
        const char* mensagem;
    };
    // With TROCA DE CAPACITOR chosen, the first case repeats it as the defect and the second as
    // the conclusion. In the third both texts are empty and therefore equal, which is why the
    // message is the one about copying one text from the other.
    const Caso casos[] = {
        {"TROCA DE CAPACITOR", "C12 TROCADO",
         "POR FAVOR INFORME CORRETAMENTE A DESCRIÇÃO DO DEFEITO ENCONTRADO , NÃO COPIE E COLE DA SOLUÇÃO TECNICA"},
        {"C12 ESTUFADO", "TROCA DE CAPACITOR",
         "POR FAVOR INFORME CORRETAMENTE A CONCLUSÃO DO SERVIÇO, NÃO COPIE E COLE DA SOLUÇÃO TECNICA"},
        {"", "",
         "POR FAVOR INFORME CORRETAMENTE A DESCRIÇÃO DO DEFEITO ENCONTRADO E A CONCLUSÃO DO SERVIÇO  , NÃO COPIE "
         "E COLE UMA INFORMAÇÃO DA OUTRA"},
    };
    // Both texts are still empty as well, but the missing solution is reported first.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A SOLUÇÃO TECNICA DO TECNICO"));
    clicar(o, "BtSalvar");
    // the solution is chosen from the list only, and typing its beginning chooses it
    digitar(o, "CMBSOLUCAO", "TROCA");
    EXPECT_EQ(o.CMBSOLUCAO->text(), "TROCA DE CAPACITOR") << "the typed keys were ignored";
    EXPECT_EQ(o.LBLCTR->text(), "11");
    // Choosing the entry from the list must end in the same code, 11, as typing its beginning did.
    escolherTexto(o, "CMBSOLUCAO", "TROCA DE CAPACITOR");
    EXPECT_EQ(o.LBLCTR->text(), "11");
    for (const Caso& c : casos) {
        // Both fields are emptied in each round, as a refused save leaves the texts of the round
        // before in place.
        o.TXTDEFEITOENCONTRADO->clear();
        o.TXTOBS_CONCLUIR->clear();
        digitar(o, "TXTDEFEITOENCONTRADO", QString::fromUtf8(c.defeito));
        digitar(o, "TXTOBS_CONCLUIR", QString::fromUtf8(c.conclusao));
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        clicar(o, "BtSalvar");
    }
    EXPECT_TRUE(mensagens.consumido());
    // After four refusals, one for the missing solution and three for the texts, the order is
    // still at 230 with no new history line.
    EXPECT_EQ(sps(5430), 230);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 5430"), historico);

    // three distinct texts
    o.TXTDEFEITOENCONTRADO->clear();
    o.TXTOBS_CONCLUIR->clear();
    digitar(o, "TXTDEFEITOENCONTRADO", "C12 ESTUFADO");
    digitar(o, "TXTOBS_CONCLUIR", "C12 SUBSTITUIDO E TESTADO");
    clicar(o, "OPTDEFFIXO");
    mensagens.esperar(bancada::gravada(5430, 400), INFORMACAO);
    clicar(o, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());

    EXPECT_EQ(sps(5430), 400);
    auto n = linha("SELECT * FROM os_infoservice WHERE NR_OS = 5430");
    EXPECT_EQ(n["STATUS_INFO"].texto(), "AGUARDA CTRLQ");
    EXPECT_EQ(n["INFORMACAO"].texto(), "UNIDADE NO CONTROLE DE QUALIDADE");
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 5430");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("AUDITAR ORÇAMENTO PRONTO"));
    EXPECT_EQ(f["PSE"].inteiro(), 1186);
    auto b = linha("SELECT * FROM os_orca WHERE NR_OS = 5430");
    EXPECT_EQ(b["SPS"].inteiro(), 400);
    EXPECT_EQ(b["DEFEITO_TECNICO"].texto(), "PLACA COM CAPACITOR ESTUFADO") << "the finish keeps the budget's texts";
    EXPECT_EQ(b["vSERV"].decimal(), Decimal(120));
    EXPECT_EQ(linha("SELECT HR_TECFOR FROM os_orca_posicao WHERE NR_OS = 5430")["HR_TECFOR"].texto(), "10:00:00");
    auto t = linha("SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = 5430 AND HR_ITEC = '08:30:00'");
    EXPECT_EQ(t["TOT_HORA"].inteiro(), 90);
    EXPECT_EQ(t["SIT_REG"].texto(), "E");
    EXPECT_EQ(t["SPR"].inteiro(), 1);
    auto s = linha("SELECT * FROM os_arquivo_servico WHERE NR_OS = 5430");
    EXPECT_EQ(s["TDA"].texto(), "S");
    // What is typed on the finish page goes to the service record. The budget in os_orca, checked
    // above, keeps the texts the customer approved.
    EXPECT_EQ(s["OBS_DEFAPRESENTADO"].texto(), "C12 ESTUFADO");
    EXPECT_EQ(s["OBS_CONCLUIR"].texto(), "C12 SUBSTITUIDO E TESTADO");
    EXPECT_EQ(s["STS"].inteiro(), 24);
    EXPECT_EQ(s["CTR"].inteiro(), 11);
    EXPECT_EQ(s["NDF"].texto(), "N");
    // Holds the 90 minutes of the period closed by this finish; with the earlier 45 added it would
    // read 135.
    EXPECT_EQ(s["TOTHORA"].texto(), "90");
    auto h = linha("SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 5430 ORDER BY ITEM DESC");
    EXPECT_EQ(h["STATUS"].texto(), QStringLiteral("TECNICO FINALIZA O SERVIÇO"));
    EXPECT_EQ(h["STS"].inteiro(), 24);
    EXPECT_EQ(h["CTR"].inteiro(), 11);
    auto p = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 5430");
    EXPECT_EQ(p["CF_FTEC"].inteiro(), 7);
    EXPECT_TRUE(p["SIT_OS"].ehNulo()) << "the budget's finish leaves the order situation";
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// A step whose last writer (the workflow row) fails leaves none of the rows the step wrote before
// it: the repair's start at 220, its stop and its finish at 230.
struct PassoQueFalha {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits only, as GoogleTest requires.
    const char* nome;
    const char* ctrl;
    long long os;
    // The status the order has before the step, and must still have after the failure.
    long long sps;
    const char* pergunta;  // the question the step asks first ("Sim"), or none
    // A plain function pointer is enough because the lambdas in the table capture nothing; all
    // they need comes in through the form.
    void (*passo)(KORVANTE_FRMORCA_TECNICO&);
};
// Each passo expects its order to be loaded already and ends with the click that writes. The work
// on the screen before that click, as in RepairFinish, is part of the step.
const PassoQueFalha PASSOS_QUE_FALHAM[] = {
    {"RepairStart", "P005420", 5420, 220, nullptr, [](KORVANTE_FRMORCA_TECNICO& o) { clicar(o, "BTINICIAR"); }},
    {"RepairStop", "P005430", 5430, 230,
     "CONFIRMA O STOP DO TRABALHO DE REPARO TECNICO DO ORÇAMENTO - AO CONFIRMAR A OS FICARA LIVRE PARA OUTRO TECNICO "
     "FINALIZAR O SERVIÇO ?",
     [](KORVANTE_FRMORCA_TECNICO& o) { clicar(o, "BTPARAR"); }},
    {"RepairFinish", "P005430", 5430, 230, nullptr,
     [](KORVANTE_FRMORCA_TECNICO& o) {
         clicar(o, "BTREPARO");
         escolherAba(o, "TABGERAL", KORVANTE_FRMORCA_TECNICO::ABA_REPARO);
         escolher(o, "CMBSOLUCAO", o.CMBSOLUCAO->findText(QStringLiteral("AJUSTE MECANICO")));
         // Solution, defect and conclusion differ here because the finish refuses copied texts. A
         // refusal would end the step before it reached the workflow row, and the failure under
         // test would never happen.
         digitar(o, "TXTDEFEITOENCONTRADO", "MOLA SOLTA");
         digitar(o, "TXTOBS_CONCLUIR", "MOLA RECOLOCADA");
         clicar(o, "BtSalvar");
     }},
};

// The class already has a fixture as its base, so it takes only the parameter interface.
// TestWithParam would bring in a second ::testing::Test.
class PassoOrcamentoQueFalha : public orcamento::Teste, public ::testing::WithParamInterface<PassoQueFalha> {};

// Every row of the order's records a step may write, as one text per table.
QStringList registrosDaOs(long long os)
{
    QStringList r;
    // History and periods can have several rows for one order, so they are sorted: without ORDER
    // BY the server promises no sequence, and equal data could compare as different.
    // fluxo_trabalho is not among the tables, so a test that cares about it checks it separately.
    const char* const consultas[] = {
        "SELECT * FROM os_arquivo_posicao WHERE NR_OS = ?",
        "SELECT * FROM os_arquivo_servico_reldetalhe WHERE NR_OS = ? ORDER BY ITEM",
        "SELECT * FROM os_arquivo_servico_relfichatecnica WHERE NR_OS = ? ORDER BY DT_ITEC, HR_ITEC",
        "SELECT * FROM os_arquivo_servico WHERE NR_OS = ?",
        "SELECT * FROM os_orca WHERE NR_OS = ?",
        "SELECT * FROM os_orca_posicao WHERE NR_OS = ?",
        "SELECT * FROM os_infoservice WHERE NR_OS = ?",
    };
    for (const char* sql : consultas) {
        QString linhas;
        // Each value is closed with a bar, so neighbours cannot run together: 1 and 23 give 1|23|,
        // while 12 and 3 give 12|3|. A table without a row for the order gives an empty text, so
        // the list has seven entries in any case.
        for (db::Recordset rs = consultar(QString::fromLatin1(sql), {os}); !rs.eof(); rs.moveNext())
            for (int c = 0; c < rs.colunas().size(); ++c) linhas += rs.campo(c).texto() + QLatin1Char('|');
        r << linhas;
    }
    return r;
}

TEST_P(PassoOrcamentoQueFalha, LeavesNoneOfItsRows)
{
    const PassoQueFalha& c = GetParam();
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, QString::fromLatin1(c.ctrl));
    // Taken after the search and before the step, so any difference found at the end was written
    // by the step.
    const QStringList antes = registrosDaOs(c.os);
    // A trigger answers to a single event, and the step may insert the workflow row or update an
    // existing one, so both get a trigger. One arg() call fills every %1 in the text, the
    // trigger's name and its event alike. SIGNAL makes the write fail with an error of its own.
    for (const char* momento : {"INSERT", "UPDATE"})
        executar(QStringLiteral("CREATE TRIGGER fluxo_orcamento_preso_%1 BEFORE %1 ON fluxo_trabalho FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fluxo preso'")
                     .arg(QString::fromLatin1(momento)));
    // The destructor runs however the test ends, by a failed assertion or by an exception.
    // Triggers left behind would make every later write to fluxo_trabalho fail, in other tests
    // too. IF EXISTS keeps the removal from failing when a trigger is not there.
    struct Remover {
        ~Remover()
        {
            executar("DROP TRIGGER IF EXISTS fluxo_orcamento_preso_INSERT");
            executar("DROP TRIGGER IF EXISTS fluxo_orcamento_preso_UPDATE");
        }
    } remover;
    if (c.pergunta) mensagens.esperar(QString::fromUtf8(c.pergunta), SIM_NAO, QStringLiteral("Atenção"), RESP_SIM);
    // The report has to name the routine that writes the workflow row. This proves that the step
    // got as far as its last write and did not stop earlier, where there would have been nothing
    // to undo.
    mensagens.esperarRelatorioErro(1, "K-0544-00035", "GRAVAR_FLUXO_TRABALHO");
    // The error ends the program, which the tests see as this exception. From here on only the
    // tables are read; the form is not used again.
    EXPECT_THROW(c.passo(o), ProgramaEncerrado);
    EXPECT_EQ(sps(c.os), c.sps);
    EXPECT_EQ(registrosDaOs(c.os), antes);
}

// The nome of each row completes the test name, as in
// Orcamento/PassoOrcamentoQueFalha.LeavesNoneOfItsRows/RepairStart.
INSTANTIATE_TEST_SUITE_P(Orcamento, PassoOrcamentoQueFalha, ::testing::ValuesIn(PASSOS_QUE_FALHAM),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Orcamento, AUnitAnotherWorkstationMovedIsNotWrittenAgain)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005403");
    // Changes the order behind the form, which still holds the status it loaded. 210 is also where
    // this start leads, so a step that did not compare the two would start a budget that is
    // already under way.
    executar("UPDATE os_arquivo_posicao SET SPS = 210 WHERE NR_OS = 5403");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(o, "BTINICIAR");
    EXPECT_TRUE(mensagens.consumido());
    // The order had no rows in these tables before, so a single one would have come from the
    // refused step.
    EXPECT_EQ(contar("os_orca_posicao", "NR_OS = 5403"), 0);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 5403"), 0);
    EXPECT_EQ(contar("fluxo_trabalho", "NR_CTRL = 5403"), 0);
    // The refusal empties the form, so the technician has to search again and sees the order as it
    // now stands.
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
}

// The repair of an approved budget: the withdrawal mode took nothing and the customer's budget
// stays, so its abort asks nothing, writes nothing, and says so in one line.
TEST_F(Orcamento, TheWithdrawalModeOffersOnlyItsAbortWhichKeepsAnApprovedBudget)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005430");
    const QStringList antes = registrosDaOs(5430);
    clicar(o, "BtRetirar");
    EXPECT_EQ(o.LBLPROCESSO->text(), "RETIRAR");
    EXPECT_EQ(o.LBLPSE->text(), "1610");
    // BTCANCELAR and BTSAIR are gone in this mode, which leaves the abort as the way out of it. It
    // therefore has to work for an approved budget too, even though it changes nothing there.
    EXPECT_EQ(botoes(o), QStringList({"BtAbortar", "BTAJUDA"}));
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 5430 - O ORÇAMENTO APROVADO PELO CLIENTE FICA COMO ESTÁ: "
                                     "ABORTAR SÓ EXCLUI UM ORÇAMENTO EM ANDAMENTO - NENHUMA PEÇA FOI RETIRADA E NADA FOI "
                                     "GRAVADO"),
                      INFORMACAO);
    clicar(o, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(sps(5430), 230);
    EXPECT_EQ(registrosDaOs(5430), antes);
}

// The budget under way (210): ABORTAR does what it asks. The budget and its rows are deleted and
// the order waits again at 203, where the bench starts a budget; Cancel, or another workstation
// that moved the order meanwhile, leaves everything as it was.
TEST_F(Orcamento, TheAbortOfABudgetUnderWayDeletesItAndGivesTheOrderBackToTheBench)
{
    // The same order goes through three aborts: one cancelled at the warning, one refused because
    // the status changed, and one carried out.
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    const QString aviso = QStringLiteral("ATENÇÃO O SEU ORÇAMENTO SERÁ TOTALMENTE EXCLUÍDO");
    const QStringList antes = registrosDaOs(5410);

    pesquisar(o, "P005410");
    clicar(o, "BtRetirar");
    mensagens.esperar(aviso, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(o, "BtAbortar");
    // Cancel keeps the form in the withdrawal mode, so the abort can be clicked again below
    // without a new search.
    EXPECT_EQ(o.LBLPROCESSO->text(), "RETIRAR");
    EXPECT_EQ(registrosDaOs(5410), antes);

    // another workstation stopped the budget meanwhile
    executar("UPDATE os_arquivo_posicao SET SPS = 213 WHERE NR_OS = 5410");
    // The warning comes first, and the status is compared only after OK. The two boxes are queued
    // in that order.
    mensagens.esperar(aviso, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(o, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    // The snapshot in antes cannot be used here, because the test itself has changed SPS in one of
    // its tables. The budget's rows are counted instead.
    EXPECT_EQ(contar("os_orca_posicao", "NR_OS = 5410"), 1);
    EXPECT_EQ(contar("os_orca_foratabela", "NR_OS = 5410"), 1);
    // Puts the order back under way. At 213 the next search would load it as a stopped budget
    // waiting for its restart.
    executar("UPDATE os_arquivo_posicao SET SPS = 210 WHERE NR_OS = 5410");

    pesquisar(o, "P005410");
    clicar(o, "BtRetirar");
    mensagens.esperar(aviso, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    mensagens.esperar(QStringLiteral("ORDEM DE SERVIÇO NR >>>> 5410 ORÇAMENTO EXCLUIDO COM SUCESSO - STATUS >> "
                                     "203-AGUARDA ORÇAMENTO TECNICO"),
                      INFORMACAO);
    clicar(o, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(sps(5410), 203);
    for (const char* tabela : {"os_orca", "os_orca_foratabela", "os_orca_posicao"})
        EXPECT_EQ(contar(tabela, "NR_OS = 5410"), 0) << tabela;
    EXPECT_EQ(contar("fluxo_trabalho", "NR_CTRL = 5410 AND SPS = 203 AND SIT_REG = 'E'"), 1)
        << "the workflow row is back in the bench's queue";

    // the bench takes it again: a new budget starts
    pesquisar(o, "P005410");
    EXPECT_EQ(o.LBLSPS->text(), "203");
    EXPECT_TRUE(o.visivel("BTINICIAR"));
}

// Three orders pass through one form: 5430 with history and a budget, 5410 with a divergent item,
// marks and a position chosen but not saved, and 5413 with none of these. Whatever 5413 shows of
// them would be left over.
TEST_F(Orcamento, WhatAnOrderShowedNeverStaysOnTheNext)
{
    executar("UPDATE OS SET SIT_ITEM = 'DIVERGENTE' WHERE NR_OS = 5410");
    // 5413 gets an item situation without a colour of its own and a receipt without a fiscal
    // document. A colour or a client on its screen could then come only from an order shown
    // before.
    executar("UPDATE OS SET SIT_ITEM = 'EM ANALISE', RMR = 901 WHERE NR_OS = 5413");
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    // Read before the first search, because a loaded order may recolour the label and the colour
    // of the design could no longer be seen.
    const long long corDoDesenho = o.LBLSITITEM->BackColor();
    pesquisar(o, "P005430");
    EXPECT_EQ(o.GRIDRELSERVICO->Rows(), 3);
    clicar(o, "BTCANCELAR");
    pesquisar(o, "P005410");
    EXPECT_EQ(o.LBLSITITEM->BackColor(), VERMELHO);
    EXPECT_TRUE(o.visivel("LBLMOSTRARPNCORRETO"));
    EXPECT_EQ(o.GRIDRELSERVICO->Rows(), 1) << "the history of 230 is not this order's";
    clicar(o, "BTREPARO");
    // Never saved, only left by the cancel. It fills the position and the fields that depend on
    // it, which are the ones checked as empty for 5413.
    escolherTexto(o, "CMBPOSICAO_ORCA", "SEM CONSERTO");
    clicar(o, "BTCANCELAR");

    pesquisar(o, "P005413");
    EXPECT_EQ(o.LBLSITITEM->BackColor(), corDoDesenho);
    EXPECT_FALSE(o.visivel("LBLMOSTRARPNCORRETO"));
    // For 5410 the first and the fourth of these were ticked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.OP[i]->Value(), 0) << "OP" << i + 1;
    EXPECT_EQ(o.TXTOBS->text(), "");
    EXPECT_EQ(o.LBLCLIENTE->text(), "") << "no fiscal document for its receipt";
    EXPECT_EQ(o.LBLCRS->text(), "0");
    EXPECT_EQ(o.LBLNR_NFE->text(), "");
    EXPECT_EQ(o.LBLpOTec->text(), "");
    EXPECT_EQ(o.CMBPOSICAO_ORCA->text(), "");
    EXPECT_EQ(o.LBLSPR->text(), "") << "position 9 of another order";
    EXPECT_EQ(o.LBLSITUACAO_ORCA->text(), "");
    EXPECT_EQ(o.MSKHRT->text(), "__:__");
}

TEST_F(Orcamento, TheHourFieldRefusesAWrongHourWithBothMessages)
{
    KORVANTE_FRMORCA_TECNICO& o = abrirOrcamento();
    pesquisar(o, "P005410");
    clicar(o, "BTREPARO");
    // 2500 fails on the hour, and an entry left empty is treated as a wrong hour too. 0875 has the
    // valid hour 08 and fails on the minute, 75.
    const std::pair<const char*, const char*> casos[] = {
        {"2500", "A HORA INFORMADO NÃO E VALIDO "},
        {"", "A HORA INFORMADO NÃO E VALIDO "},
        {"0875", "O MINUTO INFORMADO NÃO E VALIDO "},
    };
    for (const auto& [hora, mensagem] : casos) {
        SCOPED_TRACE(hora);
        digitar(o, "MSKHRT", QString::fromLatin1(hora));
        mensagens.esperar(QString::fromUtf8(mensagem));
        mensagens.esperar(QStringLiteral("POR FAVOR INFORME A HORA TECNICA CORRETAMENTE"));
        // The hour is checked when the field is left, not while it is typed, so both messages
        // appear here, in the order they were queued.
        sairDoCampo(o);
        EXPECT_TRUE(mensagens.consumido());
        // A refused hour is wiped back to the bare mask, so the next case starts from an empty
        // field.
        EXPECT_EQ(o.MSKHRT->text(), "__:__");
    }
    // Hour 1 and minute 45 are both in range: no message is queued, and the entry stays in the
    // field.
    digitar(o, "MSKHRT", "0145");
    sairDoCampo(o);
    EXPECT_EQ(o.MSKHRT->text(), "01:45");
}

}  // namespace
