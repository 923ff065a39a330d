// The external-repair viewer as a user works it: opened from the external-repair screen's
// "Detalhe CTRLEPF", a unit found by its internal control number, serial or order, the records
// listed, and the record of the chosen row shown with its documents, the units of its dispatch,
// its return and the supplier's forecasts.

#include "ctrlepf_teste.h"

#include "external_repair/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "platform/geometria.h"
#include "support/oficina_detalheepf.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using external_repair::CTRLEPROD_FRMCTRLEPF_DETALHE;
using Detalhe = external_repair::CTRLEPROD_FRMCTRLEPF_DETALHE;

namespace {

// Drives the viewer by control name, as a user would, and reads the grids back for comparison. Row
// 0 of a grid holds the captions in these tests, so data rows run from 1 to Rows() - 1 and an
// empty list still has one row.
class TelaDetalheCtrlepf : public ctrlepf::Teste {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the rows of the viewer are loaded on top of it. The test
        // framework calls just the most derived SetUp, so without this line the shared preparation
        // would be skipped.
        ctrlepf::Teste::SetUp();
        oficina::carregarDetalheEpf();
    }

    // The viewer as the external-repair screen's "Detalhe CTRLEPF" opens it.
    Detalhe& abrirDetalhe()
    {
        // The viewer is reached through the button of the external-repair screen, so this path is
        // exercised by every test that calls this helper. The reference answered is good only
        // while the form stays loaded; after "BtSair" it must not be used again.
        clicar(abrir(), QStringLiteral("BTDETALHE_CTRLEPF"));
        return tela<Detalhe>();
    }

    // Typing adds to what the box already holds, and key 13 (Enter) starts the search. A caller
    // that searches again on the same form has to empty the box first, by limparNumero or by the
    // cancel button.
    static void pesquisar(Detalhe& t, const QString& numero)
    {
        digitar(t, QStringLiteral("TXTNUMERO"), numero);
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
    }

    // Starts at row 1, so the captions are left out and entry 0 of the answer is grid row 1. A
    // grid with captions only gives an empty list.
    static QStringList coluna(const ModeloGrade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }

    // Takes the grid row number as it is, captions included: row 0 answers the column titles and
    // row 1 the first record.
    static QStringList linha(const ModeloGrade& g, int l)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(l, c);
        return r;
    }

    // The row of the list that names the record.
    static int linhaDoRegistro(const Detalhe& t, const char* registro)
    {
        // The list answered by coluna starts at grid row 1, hence the + 1. In the list 8371, 8372,
        // 8377 the record 8377 is at index 2 and so on row 3. A record not listed gives -1 + 1 =
        // 0, the caption row, which callers must test for; a record listed twice gives its first
        // row.
        return coluna(*t.GRIDDADOS, 0).indexOf(QString::fromLatin1(registro)) + 1;
    }

    // Internal control number `numero` searched and the row of `registro` chosen.
    void escolherRegistro(Detalhe& t, const char* numero, const char* registro)
    {
        // An earlier choice hides the search options, so their absence shows that a record is
        // still open. Cancelling returns to an empty search box, without which the new number
        // would be added to the old one.
        if (!t.visivel(QStringLiteral("FRAOPCAO"))) clicar(t, QStringLiteral("BTCancelar"));
        pesquisar(t, QString::fromLatin1(numero));
        const int l = linhaDoRegistro(t, registro);
        // A fatal assertion leaves this helper but not the test that called it, so the test goes
        // on with no record chosen and its later checks fail too. Stopping here keeps a click from
        // landing on the caption row.
        ASSERT_GT(l, 0) << registro;
        clicarGrade(t, QStringLiteral("GRIDDADOS"), l, 1);
    }

    // Sends Backspace (key 8) through the form until the box is empty, so its key handling takes
    // part. The box must accept the key, otherwise the loop has no end.
    static void limparNumero(Detalhe& t)
    {
        while (!t.TXTNUMERO->text().isEmpty()) teclar(t, QStringLiteral("TXTNUMERO"), 8);
    }

    // Collects the visible tab indexes in rising order, so the lists compared with it must name
    // the pages in the order of their indexes.
    static QList<int> abasVisiveis(const Abas& abas)
    {
        QList<int> r;
        for (int i = 0; i < abas.Tabs(); ++i)
            if (abas.TabVisible(i)) r << i;
        return r;
    }
};

TEST_F(TelaDetalheCtrlepf, OpensFromTheExternalRepairScreenWaitingForAnInternalControlNumber)
{
    Detalhe& t = abrirDetalhe();
    // The log of opened screens keeps them in order, and its last entry is the one the button has
    // just opened.
    EXPECT_EQ(telas.aberturas().back().tela, "CTRLEPROD_FRMCTRLEPF_DETALHE");
    EXPECT_EQ(t.windowTitle(), "CTRL EPF -CSTA DETALHE");
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(G_FORM_ATUAL, "CTRL EPF-DETALHE");
    EXPECT_EQ(t.LBLCFS->text(), "303");
    EXPECT_EQ(t.LBLSELECAO->text(), "CTRLEPF-CONSULTA DETALHE");
    EXPECT_EQ(t.LBLPRC->text(), "30303");
    EXPECT_EQ(t.CMBSEL->text(), "6415-DETALHE CTRLEPF");
    EXPECT_EQ(t.LBLPSE->text(), "6415");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBOPCAO")), (QStringList{"OS", "NUMERO DE SERIE", "CONTROLE INTERNO"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRARNR->text(), "CONTROLE INTERNO");
    // Colours are numbers with red in the lowest byte: 0xC0FFC0 is light green, and below 0xC0FFFF
    // is light yellow and 0xFFFFC0 light cyan.
    EXPECT_EQ(t.LBLMOSTRARNR->BackColor(), 0xC0FFC0);
    EXPECT_TRUE(t.OPTCTRLI->Value());
    EXPECT_TRUE(t.OPTTODOS->Value());
    EXPECT_EQ(t.TabIndex(QStringLiteral("TXTNUMERO")), 0);
    EXPECT_EQ(linha(*t.GRIDDADOS, 0), (QStringList{"CTRLEPF", "TIPO CTRLEPF", "CTRLI", "SERIE", "OS", "PN CLIENTE",
                                                   "PRODUTO", "RAZAO SOCIAL", "NOTA ENTRADA", "RMR", "STATUS"}));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(Top(*t.GRIDDADOS), 2640);
    EXPECT_EQ(Height(*t.GRIDDADOS), 5655);
    EXPECT_TRUE(t.visivel(QStringLiteral("BTCancelar")));
    EXPECT_FALSE(t.visivel(QStringLiteral("TABGERAL")));
    EXPECT_FALSE(t.visivel(QStringLiteral("FRAIBM52S")));
    // a click on the list of headers only changes nothing
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 0, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_TRUE(mensagens.mostradas().empty());

    clicar(t, QStringLiteral("BtSair"));
    // The check asks the registry for the form instead of using the reference, which may no longer
    // point to a living form once it has been closed.
    EXPECT_FALSE(Registro::carregada<Detalhe>());
}

TEST_F(TelaDetalheCtrlepf, TheSearchKindsTakeTheirKeysAndAskForAMissingNumber)
{
    Detalhe& t = abrirDetalhe();
    // One search kind for each row: the option to click, the caption and colour it must show, the
    // keys typed, the text the box keeps of them, and the message given when Enter is pressed on
    // an empty box.
    struct Caso {
        const char* opcao;
        const char* legenda;
        long long cor;
        const char* digitado;
        const char* fica;
        const char* falta;
    };
    // The control number keeps digits and a P at its start, so "p1P2,3.A" leaves "P123": the small
    // p is raised, and the second P, the comma, the point and the A are dropped. The order keeps
    // digits alone. The serial keeps letters, hyphen and space in capitals but loses comma and
    // point, so "sn-1,2.p 9" becomes "SN-12P 9".
    const Caso casos[] = {
        {"OPTCTRLI", "CONTROLE INTERNO", 0xC0FFC0, "p1P2,3.A", "P123", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        {"OPTOS", "ORDEM DE SERVIÇO", 0xC0FFFF, "12P-3", "123", "FAVOR INFORMAR O NUMERO DA OS"},
        {"OPTSERIE", "NUMERO DE SERIE", 0xFFFFC0, "sn-1,2.p 9", "SN-12P 9",
         "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
    };
    for (const Caso& c : casos) {
        clicar(t, QString::fromLatin1(c.opcao));
        EXPECT_EQ(t.LBLMOSTRARNR->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t.CMBOPCAO->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t.LBLMOSTRARNR->BackColor(), c.cor);
        // the box is emptied by the option (the serial kind keeps it): empty it by hand
        limparNumero(t);
        // The expected message is queued before the key that brings it up, because the form shows
        // it while the key is being handled. The check after the loop confirms that the three
        // messages were really shown.
        mensagens.esperar(QString::fromUtf8(c.falta));
        teclar(t, QStringLiteral("TXTNUMERO"), 13);
        digitar(t, QStringLiteral("TXTNUMERO"), QString::fromLatin1(c.digitado));
        EXPECT_EQ(t.TXTNUMERO->text(), QString::fromLatin1(c.fica)) << c.opcao;
    }
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);

    // the kind combo moves the option's kind, the options stay as they were
    escolherTexto(t, QStringLiteral("CMBOPCAO"), QStringLiteral("OS"));
    // The combo entry reads "OS" but choosing it shows the long caption. The serial option was the
    // last one clicked in the loop and remains set, so the option buttons do not tell which kind
    // is in force after a choice in the combo.
    EXPECT_EQ(t.LBLMOSTRARNR->text(), "ORDEM DE SERVIÇO");
    EXPECT_EQ(t.CMBOPCAO->text(), "ORDEM DE SERVIÇO");
    EXPECT_TRUE(t.OPTSERIE->Value());
}

TEST_F(TelaDetalheCtrlepf, TheListShowsTheRecordsOfTheOrdersTheKeyFinds)
{
    Detalhe& t = abrirDetalhe();
    // The bare digits are enough: 371 finds the unit whose control number is P000371, a P and six
    // digits filled with zeros. The full form is accepted as well, as the case P000373 below
    // shows.
    pesquisar(t, QStringLiteral("371"));
    EXPECT_EQ(t.LBLOS->text(), "6371");
    EXPECT_EQ(linha(*t.GRIDDADOS, 1),
              (QStringList{"8371", "TERCERIZAÇÃO", "P000371", "SN-D6371", "6371", "PN-T1", "PLACA DE SERVICO T1",
                           "CLIENTE CEM LTDA", "7371", "6370", "EM REPARO NO FORNECEDOR"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"8371", "8372", "8377"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 10),
              (QStringList{"EM REPARO NO FORNECEDOR", "ENVIADO CTRLEPF", "AGUARDA ENVIO CTRLEPF"}));

    struct Caso {
        const char* opcao;
        const char* numero;
        QStringList registros;
    };
    // a product with two customer part numbers lists its record on two rows
    const Caso casos[] = {
        {"OPTSERIE", "SN-D6372", {"8373", "8373"}},
        {"OPTOS", "6374", {"8375", "8376"}},
        {"OPTCTRLI", "P000373", {"8374", "8374"}},
    };
    for (const Caso& c : casos) {
        clicar(t, QString::fromLatin1(c.opcao));
        // Clicking an option does not empty the box for each kind, so the old number is removed by
        // hand before the next one is typed.
        limparNumero(t);
        pesquisar(t, QString::fromLatin1(c.numero));
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), c.registros) << c.numero;
    }

    // pending: orders no longer open drop out, and come back with all
    executar("UPDATE OS SET SIT_REG = 'F' WHERE NR_OS = 6373");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    // No Enter is pressed here: changing between pending and all repeats the search by itself with
    // the number still in the box. That is P000373 from the last case, whose order 6373 has just
    // been closed.
    clicar(t, QStringLiteral("OPTPENDENTE"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    clicar(t, QStringLiteral("OPTTODOS"));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"8374", "8374"}));
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaDetalheCtrlepf, ANumberTheGateDoesNotFindGetsItsMessage)
{
    Detalhe& t = abrirDetalhe();
    // The numbers probe the width of the key. 4294967302 is 2^32 + 6, so cutting it to 32 bits
    // would look up order 6; 99999999999 also exceeds 32 bits, and the 24 digits exceed even 64
    // bits. The control number 999 is short and simply absent.
    const std::pair<const char*, const char*> casos[] = {{"OPTOS", "99999999999"},
                                                         {"OPTOS", "4294967302"},
                                                         {"OPTOS", "123456789012345678901234"},
                                                         {"OPTCTRLI", "99999999999"},
                                                         {"OPTCTRLI", "999"}};
    // A successful search comes first, so that there is an order number (6371) and a list of three
    // records for the failed searches to act on. The failures reset the order number to 0 but
    // leave the list.
    pesquisar(t, QStringLiteral("371"));
    for (const auto& [opcao, numero] : casos) {
        clicar(t, QString::fromLatin1(opcao));
        limparNumero(t);
        mensagens.esperar(bancada::NAO_LOCALIZADA, INFORMACAO);
        pesquisar(t, QString::fromLatin1(numero));
        EXPECT_EQ(t.LBLOS->text(), "0") << numero;
        // the list keeps what it had
        EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"8371", "8372", "8377"})) << numero;
    }
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaDetalheCtrlepf, TheClosedRecordChosenShowsItselfWithItsBudgetAndReturn)
{
    Detalhe& t = abrirDetalhe();
    escolherRegistro(t, "371", "8371");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_FALSE(t.visivel(QStringLiteral("FRAOPCAO")));
    EXPECT_FALSE(t.visivel(QStringLiteral("GRIDDADOS")));
    EXPECT_EQ(t.TABGERAL->Tab(), Detalhe::ABA_OS);
    // a record with a return keeps its forecasts
    EXPECT_EQ(abasVisiveis(*t.TABGERAL),
              (QList<int>{Detalhe::ABA_OS, Detalhe::ABA_CTRLEPF, Detalhe::ABA_ENVIO, Detalhe::ABA_REMESSA,
                          Detalhe::ABA_FORNECEDOR, Detalhe::ABA_RETORNO, Detalhe::ABA_PREVISAO}));
    EXPECT_EQ(abasVisiveis(*t.TABFORNECEDOR), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.FLAG_DESPESA, "S");
    // Column 3 does not hold the number of the record shown. For the record 8372 the same column
    // reads 8371, 8372 and 8373, one number for each forecast, so 8375 here is not the record 8375
    // of order 6374.
    EXPECT_EQ(coluna(*t.GRIDPREVFOR, 3), QStringList{"8375"});

    // the service order
    const std::pair<const char*, const char*> ordem[] = {{"LBLOS", "6371"},
                                                         {"LBLCTRLINTERNO", "P000371"},
                                                         {"LBLCLIENTE", "CLIENTE CEM LTDA"},
                                                         {"LBLCOBRA", "SIM"},
                                                         {"LBLNR_NFE", "7371"},
                                                         {"LBLDT_NFE", "30/11/2026"},
                                                         {"LBLDATAENTRADA", "02/12/2026"},
                                                         {"LBLHORAENTRADA", "08:30:00"},
                                                         {"LBLFUNCIONARIO_RCBTO", "TECNICO OITO"},
                                                         {"LBLDIAS", "15"},
                                                         {"LBLSPS", "382"},
                                                         {"LBLSTATUSMERIDANO", "ENVIADO CTRLEPF"},
                                                         {"LBLNOMECCSP", "GARANTIA"}};
    // The order page has a position of its own: it reads 382 with "ENVIADO CTRLEPF", while the
    // record below stands at 399 with "EM REPARO NO FORNECEDOR". A change to one must not be
    // expected in the other.
    for (const auto& [controle, valor] : ordem)
        EXPECT_EQ(t.legenda(QString::fromLatin1(controle)), QString::fromUtf8(valor)) << controle;

    // the record, its supplier's position and budget, the customer's answer and the return
    const std::pair<const char*, const char*> registro[] = {
        {"LBLNR_CTRLEPF", "8371"},
        {"LBLTIPO_CTRLEPF", "TERCERIZAÇÃO"},
        {"LBLFCDTHR_CTRLEPF", "TECNICO OITO - 01/09/2026-08:00:00"},
        {"LBLcCSF", "3"},
        {"LBLCONTA_SERFOR", "SEM CONTRATO"},
        {"LBLSPS_TERZ", "399"},
        {"LBLSTATUS_TERZ", "EM REPARO NO FORNECEDOR"},
        {"LBLNR_ENVIO", ""},
        {"LBLFORNECEDOR", ""},
        {"LBLsREP", "6"},
        {"CMBPOSICAO_REPARO", "ORÇAMENTO ENVIADO"},
        {"TXTFORNECEDOR_INFORMOU", "MARIA"},
        {"MSKDT_POS", "05/09/2026"},
        {"MSKHR_POS", "__:__:__"},
        {"CMBPRAZO", "15 DIAS"},
        {"MSKDTPRAZO", "20/09/2026"},
        {"LBLFCDTHR_IPFOR", "TECNICO SETE - 05/09/2026-11:00:00"},
        {"CMBPRAZOVAL", "10 DIAS"},
        {"TXTOBSORCAMENTO", "TROCA DO DISPLAY"},
        {"LBLvSERV", "1.234,50"},
        {"TXTvDESCONTO", "34,50"},
        {"LBLvFATURA", "1.230,00"},
        {"CMBSITUACAO_ORCA", "APROVAR ORÇAMENTO"},
        {"MSKHR_PCLI", "14:00:00"},
        {"LBLFCDTHR_IPCLI", " - 06/09/2026-14:05:00"},
        {"LBLRMR_NFRMT", "6379"},
        {"LBLNOTA_RETORNO", "000004567 - 10/12/2026"},
        {"LBLFCDTHR_CTRLEPF_RETORNO", "TECNICO OITO - 10/12/2026-15:00:00"},
        {"LBLFCDTHR_CTRLEPF_RETORNO_XML", "TECNICO SETE - 10/12/2026-15:30:00"},
        {"LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", "TECNICO SETE - 11/12/2026-08:00:00"},
        {"LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", ""},
        {"LBLNR_DESPESA", "55"},
    };
    // Stamps are joined as name, " - ", date and time; an entry without a user name keeps the
    // separator, as in " - 06/09/2026-14:05:00". An empty time mask reads "__:__:__" and not "".
    // The invoice value 1.230,00 does not follow from the service value less the discount alone,
    // which would be 1.200,00.
    for (const auto& [controle, valor] : registro)
        EXPECT_EQ(t.legenda(QString::fromLatin1(controle)), QString::fromUtf8(valor)) << controle;
    // This record has no dispatch, so the grid has no unit row, yet its ten columns are laid out
    // all the same.
    EXPECT_EQ(t.GRIDRELENVIO->Rows(), 1);
    EXPECT_EQ(t.GRIDRELENVIO->Cols(), 10);
    // nothing shown is typed over
    EXPECT_TRUE(t.TXTFORNECEDOR_INFORMOU->isReadOnly());
    EXPECT_FALSE(t.CMBPRAZO->isEnabled());

    // back to an empty search with the same process
    clicar(t, QStringLiteral("BTCancelar"));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLPSE->text(), "6415");
    EXPECT_TRUE(t.TXTNUMERO->text().isEmpty());
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(TelaDetalheCtrlepf, TheLiveRecordShowsItsDispatchOnceAUnitAndItsForecasts)
{
    Detalhe& t = abrirDetalhe();
    escolherRegistro(t, "371", "8372");
    EXPECT_EQ(t.LBLNR_CTRLEPF->text(), "8372");
    // The return page is missing here, unlike for 8371, and the forecast page is present because
    // the supplier still has forecasts for this live record.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL),
              (QList<int>{Detalhe::ABA_OS, Detalhe::ABA_CTRLEPF, Detalhe::ABA_ENVIO, Detalhe::ABA_REMESSA,
                          Detalhe::ABA_FORNECEDOR, Detalhe::ABA_PREVISAO}));
    // The pages inside the supplier tab depend on the record too: 8371, with its budget and
    // answer, shows five of them, and this one, with no position date or term yet, shows the pages
    // 0 and 2.
    EXPECT_EQ(abasVisiveis(*t.TABFORNECEDOR), (QList<int>{0, 2}));
    const std::pair<const char*, const char*> envio[] = {
        {"LBLNR_ENVIO", "73"},       {"LBLFCDTHR_CTRLEPF_ENVIO", "TECNICO OITO - 11/12/2026-11:00:00"},
        {"LBLcFor", "900"},          {"LBLFORNECEDOR", "FORNECEDOR REPAROS LTDA"},
        {"LBLNR_OCF", "4402"},       {"LBLOCF", "OCF-4402"},
        {"MSKDT_POS", "__/__/____"}, {"CMBPRAZO", ""},
    };
    for (const auto& [controle, valor] : envio)
        EXPECT_EQ(t.legenda(QString::fromLatin1(controle)), QString::fromUtf8(valor)) << controle;

    // the three units of the dispatch, once each (one has two customer part numbers)
    const ModeloGrade& g = *t.GRIDRELENVIO;
    EXPECT_EQ(linha(g, 0), (QStringList{"ITEM", "CTRLEPF", "NR CTRLEPF", "RAZAO SOCIAL", "OS", "PN CLIENTE", "CODIGO",
                                        "PRODUTO", "CTRL INTERNO", "SERIE PEÇA"}));
    EXPECT_EQ(coluna(g, 0), (QStringList{"1", "2", "3"}));
    // The dispatch brings in records of other orders than the one searched. In the search list
    // 8373 and 8374 take two rows each because of their customer part numbers; here each has one
    // row, with PN-B1.
    EXPECT_EQ(coluna(g, 2), (QStringList{"8372", "8373", "8374"}));
    EXPECT_EQ(coluna(g, 5), (QStringList{"PN-T1", "PN-B1", "PN-B1"}));
    EXPECT_EQ(linha(g, 1), (QStringList{"1", "TERZ", "8372", "CLIENTE CEM LTDA", "6371", "PN-T1", "PN-T1",
                                        "PLACA DE SERVICO T1", "P000371", "SN-D6371"}));
    EXPECT_EQ(g.ColAlignment(3), 1);
    EXPECT_EQ(g.ColAlignment(4), 4);
    EXPECT_EQ(g.ColWidth(7), 5000);

    // the live forecasts in their order; a missing date, a channel without a name and a user code
    // without a user leave their places
    escolherAba(t, QStringLiteral("TABGERAL"), Detalhe::ABA_PREVISAO);
    const ModeloGrade& p = *t.GRIDPREVFOR;
    EXPECT_EQ(p.BackColorBkg(), 0x80C0FF);
    // The count label agrees with the grid: three forecasts and the caption row make the four rows
    // checked below.
    EXPECT_EQ(t.LBLITEM->text(), "3");
    EXPECT_EQ(linha(p, 1), (QStringList{"1", "12/12/2026", "PEDRO", "8371", "20/12/2026", "AGUARDANDO PECA", "TELEFONE",
                                        "TECNICO SETE - 12/12/2026-10:00:00"}));
    EXPECT_EQ(linha(p, 2), (QStringList{"2", "14/12/2026", "ANA", "8372", "", "SEM DATA AINDA", "E-MAIL",
                                        "TECNICO OITO - 14/12/2026-11:00:00"}));
    EXPECT_EQ(linha(p, 3), (QStringList{"3", "15/12/2026", "PEDRO", "8373", "22/12/2026", "PECA CHEGOU", "",
                                        " - 15/12/2026-09:30:00"}));
    EXPECT_EQ(p.Rows(), 4);

    // The expected detail of one forecast. The channel's name and its code are separate fields,
    // since a code such as 9 can lack a name and is then shown beside an empty one.
    struct Detalhe_ {
        int linha;
        const char* item;
        const char* previsto;
        const char* meio;
        const char* codigoMeio;
        const char* entrada;
    };
    // a click on the captions picks no forecast
    clicarGrade(t, QStringLiteral("GRIDPREVFOR"), 0, 2);
    EXPECT_FALSE(t.visivel(QStringLiteral("FRAINFOSEL")));
    // A missing date looks different in the two places: the grid cell of forecast 2 is empty,
    // while the detail shows the blank mask "__/__/____".
    const Detalhe_ detalhes[] = {
        {2, "2", "__/__/____", "E-MAIL", "2", "TECNICO OITO - 14/12/2026-11:00:00"},
        {3, "3", "22/12/2026", "", "9", " - 15/12/2026-09:30:00"},
    };
    for (const Detalhe_& d : detalhes) {
        clicarGrade(t, QStringLiteral("GRIDPREVFOR"), d.linha, 2);
        EXPECT_TRUE(t.visivel(QStringLiteral("FRAINFOSEL")));
        EXPECT_EQ(t.LBLITEMSEL->text(), QString::fromLatin1(d.item));
        clicar(t, QStringLiteral("BTDETALHAR"));
        EXPECT_FALSE(t.visivel(QStringLiteral("FRAPREVISAO_SEL")));
        EXPECT_EQ(t.LBLDT_PRTF->text(), QString::fromLatin1(d.previsto));
        EXPECT_EQ(t.LBLMEIO_INFO->text(), QString::fromUtf8(d.meio));
        EXPECT_EQ(t.LBLcMinfo->text(), QString::fromLatin1(d.codigoMeio));
        EXPECT_EQ(t.LBLFCDTHR_PREVFOR->text(), QString::fromLatin1(d.entrada));
        EXPECT_TRUE(t.LBLOBS_PRTF->wordWrap());
        // Leaving the detail brings the forecast list back and drops the selection, so that the
        // next pass of the loop can click a row again.
        clicar(t, QStringLiteral("BTANULA_INFO"));
        EXPECT_TRUE(t.visivel(QStringLiteral("FRAPREVISAO_SEL")));
        EXPECT_FALSE(t.visivel(QStringLiteral("FRAINFOSEL")));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// One form is used for the five choices, and records full of data alternate with orders that show
// none. A value left over from the choice before would therefore show up in the next check.
TEST_F(TelaDetalheCtrlepf, EachChoiceShowsItsOwnRecordAndNothingOfTheOneBefore)
{
    Detalhe& t = abrirDetalhe();
    struct Caso {
        const char* numero;
        const char* escolhido;
        const char* mostrado;  // "" none
        const char* envio;
        int unidades;
        bool retorno;
        bool previsoes;
    };
    // a cancelled row shows the order's newest record that is not cancelled; an order with
    // cancelled records only shows none, and nothing of the record before stays
    const Caso casos[] = {
        {"371", "8372", "8372", "73", 3, false, true}, {"374", "8375", "", "", 0, false, false},
        {"371", "8371", "8371", "", 0, true, true},    {"374", "8376", "", "", 0, false, false},
        {"371", "8377", "8372", "73", 3, false, true},
    };
    for (const Caso& c : casos) {
        escolherRegistro(t, c.numero, c.escolhido);
        EXPECT_EQ(t.LBLNR_CTRLEPF->text(), QString::fromLatin1(c.mostrado)) << c.escolhido;
        EXPECT_EQ(t.LBLNR_ENVIO->text(), QString::fromLatin1(c.envio)) << c.escolhido;
        // The grid has one row more than there are units, for the captions, so a case without
        // units expects one row and not zero.
        EXPECT_EQ(t.GRIDRELENVIO->Rows(), c.unidades + 1) << c.escolhido;
        EXPECT_EQ(t.TABGERAL->TabVisible(Detalhe::ABA_RETORNO), c.retorno) << c.escolhido;
        EXPECT_EQ(t.TABGERAL->TabVisible(Detalhe::ABA_PREVISAO), c.previsoes) << c.escolhido;
        EXPECT_FALSE(t.TABGERAL->TabVisible(Detalhe::ABA_RMA));
        EXPECT_FALSE(t.TABGERAL->TabVisible(Detalhe::ABA_DESPESA));
        // The test looks at the first character: an empty string marks a case that shows no
        // record, and just those go on to the checks that the fields were blanked.
        if (*c.mostrado) continue;
        for (const char* controle : {"LBLFORNECEDOR", "LBLcCSF", "LBLSPS_TERZ", "CMBPRAZO", "LBLvFATURA",
                                     "LBLNOTA_RETORNO", "LBLFCDTHR_CTRLEPF", "TXTFORNECEDOR_INFORMOU"})
            EXPECT_EQ(t.legenda(QString::fromLatin1(controle)), "") << controle;
        EXPECT_EQ(t.legenda(QStringLiteral("MSKDT_POS")), "__/__/____");
        // the order itself is shown
        EXPECT_EQ(t.legenda(QStringLiteral("LBLCTRLINTERNO")), "P000374");
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(TelaDetalheCtrlepf, TheOrderPageShowsTheLivePositionNotACancelledOneBesideIt)
{
    // a reversal leaves the cancelled position row of the step it undid, written before the live one
    executar("DELETE FROM os_arquivo_posicao WHERE NR_OS = 6371");
    // The cancelled row is inserted first and carries values unlike the live one: 900 for the
    // position and 9 in two fields that the live row leaves null. Reading the wrong row would show
    // 900, and mixing the two rows would fill the two labels that are expected empty.
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, SIT_REG) "
             "VALUES (6371, 6370, 900, 9, 9, 'X')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (6371, 6370, 382, 'E')");
    Detalhe& t = abrirDetalhe();
    escolherRegistro(t, "371", "8371");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLSPS")), "382");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLSTATUSMERIDANO")), "ENVIADO CTRLEPF");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLSITOS")), "");
    EXPECT_EQ(t.legenda(QStringLiteral("LBLSPROD")), "");
}

}  // namespace
