// The direct purchase order screen as a user goes through it on the demo installation: opened from
// the SERVIÇO menu, a process picked, an order found by its number, its supplier order's number or
// its workflow row, and the actions its process offers (the reversal entry, the change of the
// items, the reprint), none of which stores anything.

#include "support/suporte.h"

#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "purchasing/compra_direta.h"
#include "purchasing/telas.h"

#include "dialogs/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace purchasing;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherTexto;
using suporte::teclar;

namespace {

// The process list is picked by its full text, so these must match the demo installation's entries
// letter by letter, down to the uneven space after the hyphen in CD02.
const QString CD02 = QStringLiteral("CD02- AUTORIZADA-FORMAR PREÇO");
const QString CD04 = QStringLiteral("CD04-ESTORNO OCF");
const QString CD05 = QStringLiteral("CD05-REIMPRIMIR OCF");

// Every test starts from the demo data, the registered screens and a published session. The
// helpers below drive the screen by control name, as a user would, and the tests then read its
// labels, grids and buttons.
class TelaCompraDireta : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        purchasing::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        // The global day is pinned to a fixed date, in the day/month/year text the screens show,
        // rather than left to the clock.
        G_DATA_HOJE = QStringLiteral("18/12/2026");
        core::Sessao s;
        s.CUS = QStringLiteral("1");
        s.USUARIO = QStringLiteral("USUARIO DEMO");
        s.NASHA = QStringLiteral("2");
        s.CMS = QStringLiteral("11");
        s.cCUMRD = QStringLiteral("3");
        s.COMPUTADOR = QStringLiteral("ESTACAO01");
        // The session is published through the opening screen before a test uses its menu, so the
        // user is in place when the purchase screen opens.
        Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
    }
    COMPRA_FRMSOLICITACOMPRA_CMER& abrir()
    {
        // A leftover context is planted first. The first test then finds an empty one at the
        // opening, which proves that the menu entry cleared it rather than that it was never set.
        G_CONTEXTO = QStringLiteral("ANTES");
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_COMPRA_DIRETA"));
        return tela<COMPRA_FRMSOLICITACOMPRA_CMER>();
    }
    // a process picked, the search option chosen, a number typed and Enter
    static void buscar(COMPRA_FRMSOLICITACOMPRA_CMER& t, const QString& processo, const char* opcao, const char* numero)
    {
        // A search begins from INICIAR. Any earlier search leaves the screen in another state, so
        // it is cancelled first, and this lets a test call the helper several times in a row.
        if (!t.LBLPROCESSO->text().startsWith("INICIAR")) clicar(t, QStringLiteral("BTCANCELAR"));
        escolherTexto(t, QStringLiteral("CMBSEL"), processo);
        escolherTexto(t, QStringLiteral("CMBOPCAO"), QString::fromLatin1(opcao));
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(numero));
        // 13 is the Enter key, which starts the search. Typing the number alone does not.
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }
    // The names come back in the order of this list, not in the order of the screen, so expected
    // lists must follow it: BtSalvar stands before BTPECA. A button missing from the list is not
    // seen by the tests.
    static QStringList botoesVisiveis(COMPRA_FRMSOLICITACOMPRA_CMER& t)
    {
        QStringList r;
        for (const char* b : {"BTAJUDA", "BTCANCELAR", "BTSAIR", "BtAlterar", "BtSalvar", "BTPECA", "BTREIMPRIMIR",
                              "BTESTORNAR", "BtConcluir", "BTINCLUIR", "BtExcluir", "BTLIBERAR", "BTENCERRARPEDIDO",
                              "BtAbortar", "BTVOLTAR", "BTCARREGARRAZAO", "BtVer"})
            if (t.visivel(QString::fromLatin1(b))) r << QString::fromLatin1(b);
        return r;
    }
    // Row 0 holds the headings and is skipped, so element 0 of the result is grid row 1. A grid of
    // 4 rows gives 3 values.
    static QStringList coluna(Grade* g, int c)
    {
        QStringList r;
        for (int l = 1; l < g->Rows(); ++l) r << g->TextMatrix(l, c);
        return r;
    }
};

TEST_F(TelaCompraDireta, TheMenuOpensTheProcessesOfAnEmptyContextWithTheWorkflowList)
{
    // a process of another context is not offered
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) "
        "VALUES (1357, 38701, 'CD06-ESTORNAR APROVAÇÃO', 'FINANCEIRO', 'E')");
    COMPRA_FRMSOLICITACOMPRA_CMER& t = abrir();
    // The opening is recorded once. It is an ASSERT because the next line reads its first entry.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].contexto, "");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CMER  COMPRA DIRETA"));
    EXPECT_EQ(t.LBLFORMULARIO->text(), "CMER_COMPRA_DIRETA");
    EXPECT_EQ(t.LBLCFS->text(), "387");
    EXPECT_EQ(t.LBLPRC->text(), "38701");
    QStringList processos = suporte::itensCombo(t, QStringLiteral("CMBSEL"));
    // Sorted before comparing, so the test fixes which processes are offered and not their order
    // in the list. The CD06 row inserted above has CMER 'FINANCEIRO' and must not appear.
    processos.sort();
    EXPECT_EQ(processos, (QStringList{"CD01-EMITIR PEDIDO AO FORNECEDOR", CD02, "CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA",
                                      CD04, CD05}));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
    // With no process chosen there is nothing to cancel, so only the help and exit buttons show.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTSAIR"}));
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));

    // the workflow entries of process 162: the issuer's name, date and time; no name for a user gone
    Grade* g = t.GRIDDADOS;
    // One heading row and three workflow entries. Later tests click these by row: 1 is order 801,
    // and 3 is the PCFOR document 904.
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(0, 5), "PSE-PROCESSO MERIDANO A EXECUTAR");
    EXPECT_EQ(g->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO "));
    EXPECT_EQ(coluna(g, 1), (QStringList{"OCF", "OCF", "PCFOR"}));
    EXPECT_EQ(coluna(g, 2), (QStringList{"801", "802", "904"}));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("162-OCF AGUARDANDO AUTORIZAÇÃO"));
    EXPECT_EQ(g->TextMatrix(1, 6), "USUARIO DEMO-10/12/2026-10:31");
    // The missing name leaves its place empty but the hyphen stays, so the text starts with "-".
    // The entry itself is not dropped.
    EXPECT_EQ(g->TextMatrix(2, 6), "-12/12/2026-09:01");
    EXPECT_EQ(g->TextMatrix(2, 7), "OCF APROVADA");

    // Choosing a process moves the screen from INICIAR to INFORMAR, fills in the search options
    // with NR OCF already selected, and opens the number box.
    escolherTexto(t, QStringLiteral("CMBSEL"), CD04);
    EXPECT_EQ(t.LBLPSE->text(), "1353");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(suporte::itensCombo(t, QStringLiteral("CMBOPCAO")), (QStringList{"NR OCF", "NR PCFOR"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "NR OCF");
    EXPECT_EQ(t.LBLMOSTRAR->text(), "NR OCF");
    EXPECT_TRUE(t.habilitado(QStringLiteral("TXTNUMERO")));
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR"}));

    // the number box takes digits and Backspace only; Enter with nothing typed does nothing
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("8a,.0b"));
    // Of the six characters typed only 8 and 0 are kept: letters, comma and point are all dropped.
    EXPECT_EQ(t.TXTNUMERO->text(), "80");
    // 8 is Backspace. Two of them empty the "80", so the Enter that follows meets an empty box and
    // the state stays INFORMAR.
    teclar(t, QStringLiteral("TXTNUMERO"), 8);
    teclar(t, QStringLiteral("TXTNUMERO"), 8);
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    clicar(t, QStringLiteral("BTCANCELAR"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // Cancelling returns to the start with the workflow list still filled.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 4);
}

TEST_F(TelaCompraDireta, AnOrderTypedShowsItsSupplierOrderItemsAndForecastAndItsReversalWritesNothing)
{
    COMPRA_FRMSOLICITACOMPRA_CMER& t = abrir();
    buscar(t, CD04, "NR OCF", "801");
    // SEL alone does not prove that the order was found, since a refused search ends there too.
    // The labels below do.
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "FORNECEDOR XYZ");
    // the supplier's address on its tab
    EXPECT_EQ(t.LBLENDERECO->text(), "AV JULIO DE MESQUITA, 820");
    EXPECT_EQ((QStringList{t.LBLBAIRRO->text(), t.LBLCIDADE->text(), t.LBLUF->text(), t.LBLCEP->text()}),
              (QStringList{"CAMBUI", "CAMPINAS", "SP", "13025-000"}));
    EXPECT_EQ(t.LBLCNPJ->text(), "44.555.666/0001-77");
    EXPECT_EQ(t.LBLNROCF->text(), "801");
    EXPECT_EQ(t.LBLORDEMCOMPRA->text(), "OCF-801");
    EXPECT_EQ(t.LBLVALOROC->text(), "1.234,50");
    EXPECT_EQ(t.LBLDTVALOC->text(), "10/01/2027");
    EXPECT_TRUE(t.visivel(QStringLiteral("LBLPRAZOOPFI")));
    EXPECT_TRUE(t.visivel(QStringLiteral("LBLTPAR")));
    EXPECT_EQ(t.LBLTPAR->text(), "3");
    EXPECT_EQ(t.LBLNRPCFOR->text(), "901");
    EXPECT_EQ(t.LBLVENDEDOR->text(), "CARLOS");
    EXPECT_EQ(t.LBLPRAZO->text(), "30 DIAS");
    EXPECT_EQ(t.LBLDTPRAZO->text(), "09/01/2027");
    // the supplier order's own validity, not its delivery once more; its buyer by name
    EXPECT_EQ(t.LBLPRAZOVAL->text(), "15 DIAS");
    EXPECT_EQ(t.LBLDATAVALIDADE->text(), "24/12/2026");
    EXPECT_EQ(t.LBLCF_PCFOR->text(), "USUARIO DEMO");
    EXPECT_EQ(t.LBLPCFOR_EMITOPOR->text(), "USUARIO DEMO-10/12/2026-10:30");
    EXPECT_EQ(t.LBLSTATUS_MERIDANO->text(), QStringLiteral("OCF EMITIDA - AGUARDANDO AUTORIZAÇÃO"));
    EXPECT_TRUE(t.visivel(QStringLiteral("FRASTATUS_MERIDANO")));
    EXPECT_EQ(t.LBLTOTALITEMS->text(), "2");
    EXPECT_EQ(t.LBLTOTALSUBITEMS->text(), "5");
    EXPECT_EQ(coluna(t.GRIDRELDADOS, 3), (QStringList{"PC-601", "PC-602"}));
    // the order's own instalments, the cancelled one marked (in red) and left out of the total; the
    // totals' captions show the order's value
    EXPECT_EQ(coluna(t.GRIDPCX, 0), (QStringList{"1", "2", "3"}));
    // The first two add up to the order's value, 411,50 + 823,00 = 1.234,50. Counting the
    // cancelled third would give 1.646,00.
    EXPECT_EQ(coluna(t.GRIDPCX, 3), (QStringList{"411,50", "823,00", "411,50"}));
    // Element 2 is grid row 3, because the helper leaves the heading row out.
    EXPECT_EQ(coluna(t.GRIDPCX, 5).at(2), "CANCELADA");
    EXPECT_NE(coluna(t.GRIDPCX, 5).at(0), "CANCELADA");
    // The colour is read from the current cell, so row and column are set first. The column stays
    // at 3 when the row moves to 1 below, and the same column is compared in both rows.
    t.GRIDPCX->setRow(3);
    t.GRIDPCX->setCol(3);
    EXPECT_NE(t.GRIDPCX->CellForeColor(), ModeloGrade::COR_PADRAO);
    t.GRIDPCX->setRow(1);
    EXPECT_EQ(t.GRIDPCX->CellForeColor(), ModeloGrade::COR_PADRAO);
    EXPECT_EQ(t.LBLPOSICAOFIN->text(), "1.234,50");
    EXPECT_EQ(t.LBLVLOC_PRODUTO->text(), "1.234,50");
    // the order keeps no freight value: the transport figure is not claimed to be nothing
    EXPECT_EQ(t.LBLVLOC_TRANSPORTE->text(), "");
    EXPECT_EQ(t.LBLVLOC_OUTROS->text(), "0,00");
    EXPECT_EQ(t.LBLVLOC_TOTAL->text(), "1.234,50");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    // Tab 5 holds the reversal entry and shows because the process is CD04. Under the reprint and
    // the change it is hidden.
    for (int aba : {0, 1, 2, 3, 5}) EXPECT_TRUE(t.TABGERAL->TabVisible(aba)) << aba;
    EXPECT_FALSE(t.TABGERAL->TabVisible(4));
    EXPECT_FALSE(t.habilitado(QStringLiteral("FRAOCF")));
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR"}));

    // the reversal entry: Estornar only once the box is ticked
    suporte::escolherAba(t, QStringLiteral("TABGERAL"), 5);
    // Ticked, unticked and ticked again: the button must follow the box both ways, and the last
    // click leaves it available for the reversal below.
    clicar(t, QStringLiteral("CHKESTORNO"));
    EXPECT_TRUE(t.visivel(QStringLiteral("BTESTORNAR")));
    clicar(t, QStringLiteral("CHKESTORNO"));
    EXPECT_FALSE(t.visivel(QStringLiteral("BTESTORNAR")));
    clicar(t, QStringLiteral("CHKESTORNO"));

    // Counted before the first attempt, so the comparison at the end covers the two refused clicks
    // as well as the confirmed one.
    const long long estornos = suporte::contar("SIS_REG_ESTORNO");
    // The expected box is announced before the click that raises it, and consumido() afterwards
    // tells that it did appear.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    // The state moves to CONCLUIR even though the entry was refused for want of a reason.
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
    EXPECT_TRUE(mensagens.consumido());
    // no reason chosen: the list comes first in the tab order, the focus stays where it was
    EXPECT_EQ(t.TabIndex(QStringLiteral("CMBJUSTIFICATIVA")), 0);
    EXPECT_NE(t.controleComFoco(), t.CMBJUSTIFICATIVA);

    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("OCF EMITIDA COM ERRO"));
    // The chosen reason brings its code along into its own label.
    EXPECT_EQ(t.LBLCES->text(), "96101");
    digitar(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("x"));
    // The typed letter is ignored: a reason can be picked from the list but not altered by hand.
    EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), "OCF EMITIDA COM ERRO");
    // With the reason chosen, the next check is reached. The written justification is asked for
    // separately and only after the reason.
    mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());

    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("pedido em dobro"));
    // The box turns what is typed into capitals.
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "PEDIDO EM DOBRO");
    // Both entries are filled, so the confirmation is asked, with the order number in its text. It
    // is answered yes, which makes the checks below meaningful: nothing is stored even when the
    // user agrees.
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> 801 ATENÇÃO CONFIRA O NUMERO DA "
                                     "ORDEM DE COMPRA "),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(suporte::contar("SIS_REG_ESTORNO"), estornos);
    // The three instalments of the order are still there with no reversal number on them, so the
    // confirmed reversal did not touch the forecast either.
    EXPECT_EQ(suporte::contar("FIN_OCF_PREVISAO", "NR_OCF = 801 AND SPS = 770 AND NR_REGEST IS NULL"), 3);
    EXPECT_EQ(t.LBLNROCF->text(), "") << "the start leaves nothing of the order shown";
}

TEST_F(TelaCompraDireta, SearchesTheCheckRefuses)
{
    COMPRA_FRMSOLICITACOMPRA_CMER& t = abrir();
    // The opening words shared by the two messages about an order that exists but is in the wrong
    // state.
    const QString INFORMACAO_STATUS = QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA ");
    // Each case is a search and the box that refuses it: 802 is already approved, 803 was
    // excluded, and 999 does not exist as either kind of number. 99999999999 exceeds a 32-bit
    // integer (at most 2147483647) and must give the plain not-found message, with no other
    // failure.
    const struct {
        QString processo;
        const char *opcao, *numero;
        QString mensagem;
        int estilo;
    } casos[] = {
        {CD04, "NR OCF", "802",
         INFORMACAO_STATUS + "JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR "
                             "VERIFIQUE O STATUS DO PROCESSO -> OCF APROVADA<-",
         INFORMACAO},
        {CD05, "NR OCF", "803",
         INFORMACAO_STATUS +
             "FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ENVIADO COM ORDEM DE "
             "COMPRA<-",
         INFORMACAO},
        {CD05, "NR OCF", "999", QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), OK_SOMENTE},
        {CD05, "NR PCFOR", "999",
         QStringLiteral("NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
         INFORMACAO},
        {CD04, "NR OCF", "99999999999", QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), OK_SOMENTE},
    };
    // The cases share one screen. After the first, the state is SEL, so buscar cancels before it
    // searches again, and each case starts afresh.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        mensagens.esperar(c.mensagem, c.estilo);
        buscar(t, c.processo, c.opcao, c.numero);
        EXPECT_TRUE(mensagens.consumido());
        // A refusal still moves the state on to SEL, but the order's tabs stay hidden and the
        // frame FRADADOS stays in view.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL"))) << "the screen keeps what it showed";
        EXPECT_TRUE(t.visivel(QStringLiteral("FRADADOS")));
    }

    // the supplier order's number finds its order, with the reprint to press
    buscar(t, CD05, "NR PCFOR", "901");
    // 901 was typed as a supplier order and the screen ends on order 801, the same one the
    // previous test reached by its own number.
    EXPECT_EQ(t.LBLNROCF->text(), "801");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "FORNECEDOR XYZ");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR", "BTREIMPRIMIR"}));
    // The reversal tab belongs to CD04, so the reprint does not show it.
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
}

TEST_F(TelaCompraDireta, TheReprintPrintsTheOrderSheetAndSaysSoOrSaysNothingWasPrinted)
{
    // A printer is installed for the test, and what is sent to it is kept as documents whose text
    // can be read back.
    impressoras.instalar({"HP_RELATORIO"});
    COMPRA_FRMSOLICITACOMPRA_CMER& t = abrir();
    buscar(t, CD05, "NR OCF", "801");
    ASSERT_EQ(t.LBLNROCF->text(), "801");
    mensagens.esperar(QStringLiteral("ORDEM DE COMPRA OCF NR >> 801 REIMPRESSA COM SUCESSO"), INFORMACAO);
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    // Exactly one document, asserted because ultimo() is read next.
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    QStringList linhas;
    // The lines of all pages are gathered into one text, so the checks do not depend on which page
    // or line a value falls on. Each expected piece must still lie within a single line.
    for (const auto& p : impressoras.ultimo().paginas)
        for (int l = 0; l < p.linhas(); ++l) linhas << p.texto(l);
    const QString folha = linhas.join('\n');
    // the order, its supplier and supplier order, each item, the totals, the payment and each
    // instalment (the cancelled one named so), under the reprint's footer
    for (const char* esperado :
         {"ORDEM DE COMPRA - OCF NR >> 801", "OCF .: OCF-801", "RAZÃO SOCIAL .: FORNECEDOR XYZ",
          "CNPJ/CPF .: 44.555.666/0001-77", "NR PCFOR .: 901", "PEDIDO FORNECEDOR .: PED-5521", "PN-601-12V",
          "PLACA FONTE 12V", "PLACA CONTROLADORA", "ITEMS .: 2", "QTDE TOTAL .: 5", "VALOR OC .: 1.234,50",
          "PAGAMENTO .: 42-BOLETO BANCARIO", "CANCELADA", "0:ROCF", "REIMPRESSÃO"})
        EXPECT_TRUE(folha.contains(QString::fromUtf8(esperado))) << esperado << "\n" << folha.toStdString();
    // After printing the order stays on screen, so the button can be pressed again, as the next
    // step does.
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");

    // the order gone meanwhile: nothing printed, and the box says so
    suporte::executar("UPDATE FIN_OCF SET SIT_REG = 'X' WHERE NR_OCF = 801");
    // The labels still show 801, but its row is now closed. The reprint has to look the order up
    // again when pressed, rather than trust what is displayed.
    mensagens.esperar(QStringLiteral("A ORDEM DE COMPRA OCF NR >> 801 NÃO FOI LOCALIZADA - NADA FOI IMPRESSO"),
                      INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(t, QStringLiteral("BTREIMPRIMIR"));
    EXPECT_TRUE(mensagens.consumido());
    // Still the one document of the first print: the second press sent nothing to the printer.
    EXPECT_EQ(impressoras.documentos().size(), 1u);
}

TEST_F(TelaCompraDireta, AWorkflowRowShowsItsOrderAndTheItemsOpenForAChangeThatStoresNothing)
{
    COMPRA_FRMSOLICITACOMPRA_CMER& t = abrir();
    // before a process is chosen, or under another process, a double click says which processes
    // open a row; a row of another document says it is no order's
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    // The same box is expected twice: at INICIAR, where no process is chosen, and under CD01,
    // which does not open workflow rows. The state does not change either time.
    mensagens.esperar(AVISO_FLUXO_PROCESSO, INFORMACAO, titulo);
    suporte::duploCliqueGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("CD01-EMITIR PEDIDO AO FORNECEDOR"));
    mensagens.esperar(AVISO_FLUXO_PROCESSO, INFORMACAO, titulo);
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), CD02);
    mensagens.esperar(AVISO_FLUXO_DOCUMENTO, INFORMACAO, titulo);
    // Row 3 is the PCFOR entry. Under CD02 rows can be opened, so the refusal is now about the
    // document and no longer about the process.
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 3, 0);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    // The refused row left the process chosen, so an order's row can be opened straight away
    // without starting over.
    suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 0);
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLNROCF->text(), "801");
    EXPECT_EQ(t.LBLVENDEDOR->text(), "CARLOS");
    // CD02 offers the change, where CD04 showed only help, cancel and exit at this point.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR", "BtAlterar"}));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA_ORDEM")),
              "TECLE ALTERAR PARA ABRIR OS ITENS DA ORDEM DE COMPRA OU CANCELAR PARA UMA NOVA PESQUISA");

    clicar(t, QStringLiteral("BtAlterar"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
    // While the items are open for the change, Cancel gives way to Save and the stock button. It
    // returns after a save that passes.
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTSAIR", "BtSalvar", "BTPECA"}));
    EXPECT_TRUE(t.habilitado(QStringLiteral("FRAPRODUTOS")));
    EXPECT_FALSE(t.TABGERAL->TabVisible(5));
    EXPECT_EQ(t.legenda(QStringLiteral("LBLAJUDA_ORDEM")),
              QStringLiteral("CONFIRA OS DADOS DA ORDEM DE COMPRA E TECLE SALVAR PARA CONFERI-LOS - ESTA TELA NÃO "
                             "GRAVA A ORDEM DE COMPRA"));
    // the passed save says it stored nothing and keeps the order in sight, read only
    mensagens.esperar(QStringLiteral("A ORDEM DE COMPRA OCF NR 801 FOI CONFERIDA: ESTA TELA NÃO GRAVA A ORDEM DE "
                                     "COMPRA, NADA FOI GRAVADO"),
                      INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    // This save passes its checks, order 801 having a seller, CARLOS. The order further down fails
    // the same step for lack of one.
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    // The state becomes INCLUIR although nothing was included. It stands for the read-only view
    // after the check, and the item frame is closed again.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR"})) << "a way back after the save";
    EXPECT_TRUE(t.visivel(QStringLiteral("TABGERAL")));
    EXPECT_EQ(t.LBLNROCF->text(), "801");
    EXPECT_FALSE(t.habilitado(QStringLiteral("FRAPRODUTOS")));
    EXPECT_TRUE(t.legenda(QStringLiteral("LBLAJUDA_ORDEM")).startsWith("ORDEM DE COMPRA CONFERIDA, NADA FOI GRAVADO"));

    // an order whose supplier order names no seller: the save is refused on the supplier order's tab
    suporte::executar("UPDATE compra_pcfor_idpedido SET NOME_VENDEDORFOR = NULL WHERE IDpcfor = 9904");
    // Cancelling is needed to leave the INCLUIR state before another process can be picked.
    clicar(t, QStringLiteral("BTCANCELAR"));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA"));
    // No search option is chosen here, unlike in buscar. The number is looked up under the option
    // the screen proposes, and 804 is found as an order.
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("804"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(t.LBLNROCF->text(), "804");
    // CD03 opens the items for a change as well, without the stock button that CD02 had.
    clicar(t, QStringLiteral("BtAlterar"));
    EXPECT_FALSE(t.visivel(QStringLiteral("BTPECA"))) << "the stock button is process 1354's";
    mensagens.esperar(QStringLiteral("Favor Informar o Nome do Vendedor !"), INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    // A refused save leaves the change open instead of going on to INCLUIR, and the tab of the
    // missing entry is brought to the front.
    EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
}

}  // namespace
