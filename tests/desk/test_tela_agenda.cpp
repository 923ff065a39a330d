// The agenda as a user goes through it from the main window: the search and the list, a contact
// opened read-only, changed and deleted, a new contact with its checks, the address found by its
// postal code, and the calendar and the diary it opens.

#include "acessorios_teste.h"

#include "desk/SIS_FRMAGENDA.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMAGENDA;

namespace {

// The title expected on the boxes of the six save checks; the other messages in these tests are
// expected with another title or with none given.
const QString ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Expected each time the postal code typed finds no address. Its spacing and spelling belong to
// the text the screen shows, so an edit here has to go with one there.
const QString CEP_NAO_LOCALIZADO = QStringLiteral(
    "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA "
    "ACESSAR O CADASTRO TECLE O BOTAO CEP !");

// Fixture for the agenda tests. It logs in as user 11 and reaches the agenda through the main
// window, so a test covers the button as well as the screen behind it.
class TelaAgenda : public acessorios_teste::Acessorios {
protected:
    void SetUp() override
    {
        // The inherited set-up comes first, then both modules register their screens, and the main
        // window comes last: agenda() fetches ABERTURA and SIS_FRMAGENDA from Registro, which has
        // to know them by then.
        acessorios_teste::Acessorios::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        // User 11 is the owner the tests rely on: a new contact is stored with CF 11, and moving a
        // row to CF 12 takes it out of this user's reach.
        janelaPrincipal("11");
    }

    // The agenda as the main window's button shows it.
    SIS_FRMAGENDA& agenda()
    {
        clicar(Registro::tela<core::ABERTURA>(), "BTAGENDA");
        // The cast is not checked at run time, so the name given to telaPorNome must be the one
        // registered for the SIS_FRMAGENDA type.
        return static_cast<SIS_FRMAGENDA&>(Registro::telaPorNome("SIS_FRMAGENDA"));
    }

    // The list of the search text, as Enter in the search box loads it.
    SIS_FRMAGENDA& pesquisando(const QString& texto)
    {
        // The process is chosen before anything is typed because that choice brings up the list
        // tab. The closing Enter (key 13) is what runs the search; without it the grid keeps its
        // single empty row.
        SIS_FRMAGENDA& t = agenda();
        escolherTexto(t, "CMBSEL", "PESQUISAR CONTATO");
        digitar(t, "TXTPESQUISA", texto);
        teclar(t, "TXTPESQUISA", 13);
        return t;
    }

    // A postal code typed into its box (emptied first) and Enter.
    static void cep(SIS_FRMAGENDA& t, const char* digitos)
    {
        // The box is masked, so it is emptied by writing back its blank mask, "_____-___". The
        // cursor then goes to 0 so that the digits fill the mask from its first place: "13000001"
        // becomes 13000-001.
        t.MSKCEP->setTextValue(t.MSKCEP->textoVazio());
        t.MSKCEP->setCursorPosition(0);
        digitar(t, "MSKCEP", QString::fromLatin1(digitos));
        teclar(t, "MSKCEP", 13);
    }

    // Names the buttons on view, in the order of the list below and not in their order on screen.
    // isVisibleTo asks whether a button would show if the form did, so a button inside a hidden
    // frame counts as hidden and the form itself need not be on screen.
    static QStringList botoes(const Form& t)
    {
        QStringList r;
        for (const char* b : {"BTAGENDA", "BTAGCOMPR", "BTCALENDARIO", "BTCONSULTAR", "BtAlterar", "BTCANCELAR",
                              "BtExcluir", "BtSalvar", "BTIMPRIMIR", "BTAJUDA", "BTSAIR"})
            if (t.controle(b)->isVisibleTo(&t)) r << b;
        return r;
    }

    // Gives the indexes of the visible tabs as text, so a contact opened, with its first and third
    // tabs, reads {"0", "2"}.
    static QStringList abas(const SIS_FRMAGENDA& t)
    {
        QStringList r;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) r << QString::number(i);
        return r;
    }

    // Reads one grid column from row 0, so the column's caption is the first item of each expected
    // list.
    static QStringList coluna(const SIS_FRMAGENDA& t, int c)
    {
        QStringList r;
        for (int i = 0; i < t.GRIDDADOS->Rows(); ++i) r << t.GRIDDADOS->TextMatrix(i, c);
        return r;
    }
};

// Follows one search from the empty start to a contact opened, checking at each stage the process
// label, the tabs and the buttons, which change together.
TEST_F(TelaAgenda, TheSearchListsTheUsersContactsAndAClickOpensOneReadOnly)
{
    SIS_FRMAGENDA& t = agenda();
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abas(t), QStringList({"8"}));
    EXPECT_EQ(botoes(t), QStringList({"BTAGENDA", "BTAGCOMPR", "BTCALENDARIO", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"INCLUIR CONTATO", "OUTRO DA AGENDA", "PESQUISAR CONTATO"}));

    escolherTexto(t, "CMBSEL", "PESQUISAR CONTATO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"),
              QStringList({"DIRETO GRID", "CLIENTE", "FORNECEDOR", "ESTADO/CIDADE", "TELEFONE", "DATAS"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "DIRETO GRID");
    EXPECT_EQ(t.TABGERAL->Tab(), 5);
    EXPECT_EQ(coluna(t, 4), QStringList({"CONTATO", ""})) << "the laid-out list: its header over one empty row";
    // Row 0 is the header, so row 1 is the empty row of the list not yet loaded. It has no contact
    // number to open, and the process must stay at INFORMAR.
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR") << "the empty row opens nothing";

    digitar(t, "TXTPESQUISA", "z,e");  // typed in lower case; the comma is dropped
    EXPECT_EQ(t.TXTPESQUISA->text(), "ZE");
    EXPECT_EQ(coluna(t, 4), QStringList({"CONTATO", ""})) << "typing alone does not search";
    teclar(t, "TXTPESQUISA", 13);
    // MARIA is contact 2 and stands first, ZECA is contact 1 and stands second. That is why the
    // click further down uses grid row 2 and expects contactAtual to be 1.
    EXPECT_EQ(coluna(t, 4), QStringList({"CONTATO", "2", "1"})) << "never contact 7 of another user";
    EXPECT_EQ(coluna(t, 0), QStringList({"APELIDO", "MARIA", "ZECA"}));
    EXPECT_EQ(t.GRIDDADOS->ColWidth(0), 4000);

    clicarGrade(t, "GRIDDADOS", 2, 0);
    EXPECT_EQ(t.contatoAtual(), 1);
    EXPECT_EQ(t.CMBOPCONTATO->text(), "PESSOAL");
    EXPECT_EQ(t.TXTAPELIDO->text(), "ZECA");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "JOSE CARLOS");
    EXPECT_EQ(t.LBLENDERECO->text(), "RUA A");
    // A contact without a fax shows the blank mask in the box. The update test checks the way
    // back: that mask is saved as Null and not as underscores.
    EXPECT_EQ(t.MSKFAX->text(), "____.____");
    EXPECT_EQ(abas(t), QStringList({"0", "2"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_FALSE(t.FRACLIENTE->isEnabled());
    EXPECT_TRUE(t.FRABOTOES->isEnabled());
    // The boxes lie in a disabled frame, and digitar raises FalhaTeste for a box a user could not
    // type in, so the exception itself proves the contact is read-only.
    EXPECT_THROW(digitar(t, "TXTAPELIDO", "X"), FalhaTeste) << "read-only";
    EXPECT_EQ(botoes(t), QStringList({"BtAlterar", "BTCANCELAR", "BtExcluir", "BTAJUDA", "BTSAIR"}));
}

// Goes from read-only to editing and back. BtAlterar swaps Alterar and Excluir for Salvar, and
// saving returns the screen to INICIAR.
TEST_F(TelaAgenda, AlterarAndSalvarUpdateTheContactOpened)
{
    SIS_FRMAGENDA& t = pesquisando("ZE");
    clicarGrade(t, "GRIDDADOS", 2, 0);
    clicar(t, "BtAlterar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ALTERAR");
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BtSalvar", "BTAJUDA", "BTSAIR"}));
    // The old nickname is selected so that the typing replaces it; otherwise the new text would be
    // added to ZECA.
    t.TXTAPELIDO->selectAll();
    digitar(t, "TXTAPELIDO", "zeca novo");
    escolherTexto(t, "CMBOPCONTATO", "FAMILIAR");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    const auto rs = consultar("SELECT * FROM sis_agenda WHERE NR_CONTATO = 1");
    EXPECT_EQ(rs["APELIDO"].texto(), "ZECA NOVO");
    // The table keeps the contact type as one letter, F for FAMILIAR, while the combo shows the
    // word.
    EXPECT_EQ(rs["TIPO_CONTATO"].texto(), "F");
    EXPECT_EQ(rs["CF"].inteiro(), 11);
    // The same day appears as 16/12/2026 in the test of a new contact, so both depend on the tests
    // running with a fixed date.
    EXPECT_EQ(rs["DT_ATUALIZACAO"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(rs["ENDERECO"].texto(), "RUA A");
    EXPECT_TRUE(rs["FAX"].ehNulo()) << "a masked box with nothing typed is stored as Null";
    // Still four rows: saving an opened contact changes its row and adds none.
    EXPECT_EQ(contar("sis_agenda"), 4);
}

TEST_F(TelaAgenda, ExcluirDeletesTheContactOnYesAndNothingOnNo)
{
    struct Caso {
        int resposta;
        long long restantes;
    };
    // No has to come before Yes: the refused pass leaves contact 2 in place for the second one,
    // which would find no MARIA the other way round.
    for (const Caso c : {Caso{RESP_NAO, 4}, Caso{RESP_SIM, 3}}) {
        SCOPED_TRACE(c.resposta);
        SIS_FRMAGENDA& t = pesquisando("MARIA");
        clicarGrade(t, "GRIDDADOS", 1, 0);
        ASSERT_EQ(t.contatoAtual(), 2);
        // The answer is set up before the click because the question is asked while the click is
        // being handled.
        mensagens.esperar("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), c.resposta);
        clicar(t, "BtExcluir");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(contar("sis_agenda"), c.restantes);
        // The agenda is closed at the end of a pass, so the next one opens it again from the main
        // window.
        clicar(t, "BTSAIR");
    }
    EXPECT_EQ(contar("sis_agenda", "NR_CONTATO = 2"), 0);
}

// The contact opened passes to another user meanwhile: neither the change nor the delete reach it.
TEST_F(TelaAgenda, AContactNoLongerTheUsersIsNeitherChangedNorDeleted)
{
    SIS_FRMAGENDA& t = pesquisando("ZECA");
    clicarGrade(t, "GRIDDADOS", 1, 0);
    // The owner changes after the contact was opened and before it is saved, so the screen still
    // holds contact 1 as its own. The save therefore has to test the owner again in the database.
    executar("UPDATE sis_agenda SET CF = 12 WHERE NR_CONTATO = 1");
    clicar(t, "BtAlterar");
    digitar(t, "TXTAPELIDO", "X");
    clicar(t, "BtSalvar");
    EXPECT_EQ(consultar("SELECT APELIDO FROM sis_agenda WHERE NR_CONTATO = 1").campo(0).texto(), "ZECA");

    SIS_FRMAGENDA& u = pesquisando("MARIA");
    clicarGrade(u, "GRIDDADOS", 1, 0);
    executar("UPDATE sis_agenda SET CF = 12 WHERE NR_CONTATO = 2");
    mensagens.esperar("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(u, "BtExcluir");
    // Yes was answered, yet the four rows remain, because contact 2 had gone to user 12 before the
    // delete.
    EXPECT_EQ(contar("sis_agenda"), 4);

    // a contact gone meanwhile is not opened
    SIS_FRMAGENDA& v = pesquisando("BIA");
    // The row is deleted between the search and the click, so the grid still offers a contact that
    // the table no longer has.
    executar("DELETE FROM sis_agenda WHERE NR_CONTATO = 3");
    mensagens.esperar(QStringLiteral("NÃO FOI ENCONTRADO NEHUM ARQUIVO "));
    clicarGrade(v, "GRIDDADOS", 1, 0);
    EXPECT_EQ(v.TABGERAL->Tab(), 5);
}

TEST_F(TelaAgenda, ANewContactPassesTheSixChecksInOrderAndTakesTheNextNumber)
{
    // District 8 has no city, code 72 has no district and code 73 points to district 8. They give
    // addresses that stop one step short, so the district and city checks can be met one at a
    // time.
    executar("INSERT INTO ztr_bairro (cBAIRRO, BAIRRO) VALUES (8, 'SEM CIDADE')");
    executar(
        "INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, cBAIRRO) VALUES (72, '13000-002', 'SO RUA', NULL), "
        "(73, '13000-003', 'RUA SEM CIDADE', 8)");
    SIS_FRMAGENDA& t = agenda();
    escolherTexto(t, "CMBSEL", "INCLUIR CONTATO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_EQ(abas(t), QStringList({"0", "2"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(botoes(t), QStringList({"BTCANCELAR", "BtSalvar", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(t.MSKCEP->text(), "_____-___");
    EXPECT_TRUE(t.FRAENDERECO_PRINCIPAL_AJUDA->isVisibleTo(&t));

    const int estilo = OK_SOMENTE | INFORMACAO;
    // One save check: the message it gives, the control that gets the focus, and the input that
    // satisfies it and lets the next save reach the following check.
    struct Passo {
        const char* mensagem;
        const char* foco;
        std::function<void()> preencher;
    };
    // The order of the steps is the order of the checks. The last three refill the same box:
    // 13000-002 brings a street but no district, 13000-003 adds a district without a city, and
    // 13000-000 completes the address.
    const Passo passos[] = {
        {"FAVOR INFORMAR O TIPO DE CONTATO !", "CMBOPCONTATO",
         [&] { escolherTexto(t, "CMBOPCONTATO", "PROFISSIONAL"); }},
        {"FAVOR INFORMAR O APELIDO !", "TXTAPELIDO", [&] { digitar(t, "TXTAPELIDO", "novo"); }},
        {"É Obrigatório Informar o Nome do Cliente !", "TXTNOMECLIENTE",
         [&] { digitar(t, "TXTNOMECLIENTE", "novo nome"); }},
        {"FAVOR INFORMAR O ENDEREÇO DO CONTATO !", "MSKCEP", [&] { cep(t, "13000002"); }},
        {"FAVOR INFORMAR O BAIRRO!", "MSKCEP", [&] { cep(t, "13000003"); }},
        {"FAVOR INFORMAR A CIDADE !", "MSKCEP", [&] { cep(t, "13000000"); }},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem);
        mensagens.esperar(QString::fromUtf8(p.mensagem), estilo, ATENCAO);
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.controleComFoco(), t.controle(p.foco));
        // A refused save must store nothing, so the count stays at 4 through the six passes.
        EXPECT_EQ(contar("sis_agenda"), 4);
        p.preencher();
    }
    digitar(t, "TXTDDD", "19");
    digitar(t, "MSKTELEFONE", "32321234");
    digitar(t, "TXTNUMERO", "45");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // The table holds four contacts, but one of them is number 7, of another user. The new number
    // follows the highest in the table, giving 8, where a count of the rows would give 5.
    EXPECT_EQ(t.contatoAtual(), 8);
    const auto rs = consultar("SELECT * FROM sis_agenda WHERE NR_CONTATO = 8");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CF"].inteiro(), 11);
    // PROFISSIONAL is stored as T, not as the first letter of its word.
    EXPECT_EQ(rs["TIPO_CONTATO"].texto(), "T");
    EXPECT_EQ(rs["DT_CADE"].texto(), "16/12/2026");
    EXPECT_EQ(rs["APELIDO"].texto(), "NOVO");
    EXPECT_EQ(rs["RAZAO_SOCIAL"].texto(), "NOVO NOME");
    // Street and number share one column: "RUA BARAO DE JAGUARA" and "45" are joined with a comma
    // and a space.
    EXPECT_EQ(rs["ENDERECO"].texto(), "RUA BARAO DE JAGUARA, 45") << "the house number kept with the address";
    EXPECT_EQ(rs["CEP"].texto(), "13000-000");
    EXPECT_EQ(rs["BAIRRO"].texto(), "CENTRO");
    EXPECT_EQ(rs["CIDADE"].texto(), "CAMPINAS");
    EXPECT_EQ(rs["ESTADO"].texto(), "SP");
    EXPECT_EQ(rs["DDD"].texto(), "19");
    // The mask's own dot is stored with the digits, so 32321234 is kept as 3232.1234.
    EXPECT_EQ(rs["teleFONE"].texto(), "3232.1234");
    EXPECT_TRUE(rs["CELULAR"].ehNulo()) << "a masked box with nothing typed is stored as Null";
    EXPECT_TRUE(rs["FAX"].ehNulo());
    EXPECT_TRUE(rs["EMAIL"].ehNulo());
    // and the list shows no mask for it
    escolherTexto(t, "CMBSEL", "PESQUISAR CONTATO");
    digitar(t, "TXTPESQUISA", "NOVO");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(coluna(t, 0), QStringList({"APELIDO", "NOVO"}));
    EXPECT_EQ(coluna(t, 2), QStringList({"CELULAR", ""}));

    // the next new contact starts empty
    escolherTexto(t, "CMBSEL", "INCLUIR CONTATO");
    EXPECT_EQ(t.TXTAPELIDO->text(), "");
    EXPECT_EQ(t.LBLENDERECO->text(), "");
    EXPECT_EQ(t.CMBOPCONTATO->text(), "");
}

TEST_F(TelaAgenda, ThePostalCodeFillsTheAddressBlock)
{
    SIS_FRMAGENDA& t = agenda();
    escolherTexto(t, "CMBSEL", "INCLUIR CONTATO");
    // The letter, the comma, the dot and the hyphen typed are dropped. The eight digits left,
    // 13000000, fill the mask, which supplies its own hyphen.
    digitar(t, "MSKCEP", "1a3,0.0-0000");  // only digits reach the box
    EXPECT_EQ(t.MSKCEP->text(), "13000-000");
    teclar(t, "MSKCEP", 13);
    EXPECT_EQ(G_CEP, "13000-000");
    EXPECT_EQ(G_CONTEXTO, "AGENDA");
    EXPECT_EQ(G_PROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLIDcep->text(), "70");
    EXPECT_EQ(t.LBLENDERECO->text(), "RUA BARAO DE JAGUARA");
    EXPECT_EQ(t.LBLBAIRRO->text(), "CENTRO");
    EXPECT_EQ(t.LBLREGIAOCIDADE->text(), "REGIAO CENTRAL");
    EXPECT_EQ(t.LBLCIDADE->text(), "CAMPINAS");
    EXPECT_EQ(t.LBLUF->text(), "SP");
    EXPECT_EQ(t.LBLESTADO->text(), "SAO PAULO");
    EXPECT_EQ(t.LBLPAIS->text(), "BRASIL");
    EXPECT_EQ(t.LBLTIPOCEP->text(), "NORMAL");
    EXPECT_EQ(t.CMBCOMPLEMENTO->text(), "S/COMPLEMENTO");
    EXPECT_FALSE(t.TXTCOMPLEMENTO->isVisibleTo(&t));
    EXPECT_TRUE(t.FRAENDERECO_PRINCIPAL_CAD->isVisibleTo(&t));
    EXPECT_FALSE(t.FRAENDERECO_PRINCIPAL_AJUDA->isVisibleTo(&t));
    EXPECT_EQ(t.TabIndex("TXTNUMERO"), 0) << "a NORMAL code puts the house number first in the tab order";

    // leaving the box keeps the context and the code, and the address as it is
    sairDoCampo(t);
    // The Enter lookup had set the context to AGENDA and leaving the box sets another one, so the
    // value of this global depends on which of the two ran last.
    EXPECT_EQ(G_CONTEXTO, "CAD_CADCLI");
    EXPECT_EQ(G_CEP, "13000-000");
    EXPECT_EQ(t.LBLUF->text(), "SP");

    cep(t, "13000001");
    EXPECT_EQ(t.TXTNUMERO->text(), "100") << "ESPECIAL: the code's own number";
    EXPECT_EQ(t.LBLENDERECO->text(), "RUA GLICERIO");
    EXPECT_EQ(t.CMBCOMPLEMENTO->text(), "SALA");
    EXPECT_TRUE(t.TXTCOMPLEMENTO->isVisibleTo(&t));
    EXPECT_EQ(t.TXTCOMPLEMENTO->text(), "CONJ 3");
    EXPECT_EQ(t.LBLIDcep->text(), "71");

    // an unknown or incomplete code: the message, the block as it was
    for (const char* desconhecido : {"99999999", "130"}) {
        SCOPED_TRACE(desconhecido);
        // One message is expected in each pass. The first code is complete but unknown, the second
        // fills just three places of the mask, and both must end in the same message.
        mensagens.esperar(CEP_NAO_LOCALIZADO);
        cep(t, desconhecido);
        // The code's identifier is the one part of the block that is emptied; street, number and
        // state keep the values of 13000-001.
        EXPECT_EQ(t.LBLIDcep->text(), "");
        EXPECT_EQ(t.LBLENDERECO->text(), "RUA GLICERIO");
        EXPECT_EQ(t.TXTNUMERO->text(), "100");
        EXPECT_EQ(t.LBLUF->text(), "SP");
    }

    // "CEP" hands over to the family's postal-code register, which this version does not have
    clicar(t, "BTCEP");
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMCADASTRO_CEP");
    // The button hands over AGENDA again, although leaving the postal code box sets CAD_CADCLI.
    EXPECT_EQ(telas.aberturas().back().contexto, "AGENDA");
    EXPECT_EQ(G_PROCESSO, "INCLUIR");
}

TEST_F(TelaAgenda, CalendarioAndAgDiariaOpenTheirScreensAndTheAgendaKeepsItsState)
{
    SIS_FRMAGENDA& t = agenda();
    for (auto [botao, tela] : {std::pair{"BTCALENDARIO", "SIS_FRMCALENDARIO"}, {"BTAGCOMPR", "SIS_FRMDIARIO"}}) {
        SCOPED_TRACE(botao);
        // The log of openings is emptied in each pass, so a size of 1 means that this button
        // opened one screen and no other.
        telas.limpar();
        clicar(t, botao);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, tela);
        EXPECT_TRUE(telas.aberturas()[0].modal);
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    }
    mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
    clicar(t, "BTAJUDA");
    // The log was last emptied before the diary was opened, so the one entry left is the diary's
    // and BTAJUDA added none.
    EXPECT_TRUE(telas.aberturas().size() == 1u) << "A&JUDA opens nothing: it says it has no action";
}

}  // namespace
