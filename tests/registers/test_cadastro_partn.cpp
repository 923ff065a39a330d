// The part-number rule and family registers on the shared register frame, driven through their
// windows; the customer part-number check under the workshop's rules.

#include "cadastro.h"

#include "core/ABERTURA.h"
#include "registers/partnumber/ESTOQUE_FRMCADASTRO_FAMILIA.h"
#include "registers/partnumber/ESTOQUE_FRMCADASTRO_PARTN.h"
#include "registers/partnumber/partn.h"
#include "registers/product/KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "services/documentos.h"
#include "support/outra_estacao.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace registers;
using Recordset = plataforma::db::Recordset;

namespace {

// The rule register's field and duplicate notices carry this title. The expectations for a text
// that is no number and for EM_USO name neither a kind nor a title.
const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString EM_USO = QStringLiteral(
    "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE PARTN ,POR FAVOR EXCLUA PRIMEIRO O PRODUTO PARA "
    "DEPOIS EXCLUIR A CATEGORIA");

// Fixture for the rule and family windows. The tests act on controls by name, as a user would,
// then compare what the window shows with what the tables hold. The helpers cover the repeated
// paths: opening a register, listing its visible buttons, finding a rule and choosing its party.
class CadastroPartn : public cadastro::Teste {
protected:
    // The register name and T are given separately, so a caller must keep them to the same
    // register: the name opens the window and T decides the type of the reference handed back.
    template <class T>
    T& abrir(const char* nome)
    {
        Registro::telaPorNome(nome).Show(true);
        return tela<T>();
    }

    // QStringList equality depends on order, so the expected lists in the tests follow the order
    // of the names given here. A button added in the middle moves the expected position of those
    // after it.
    static QStringList botoes(Form& t)
    {
        return visiveis(t, {"BtSalvar", "BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"});
    }

    // A rule searched by name under a process, and its row chosen.
    static void escolherRegra(ESTOQUE_FRMCADASTRO_PARTN& t, const char* processo, const char* nome)
    {
        // The process text is read as UTF-8 because some of them carry accents, such as
        // EPN01-MANUTENÇÃO PARTN.
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        digitar(t, "TXTPESQUISA", nome);
        teclar(t, "TXTPESQUISA", 13);
        // Row 0 holds the headings, so row 1 is the first rule found. The name searched must bring
        // the wanted rule to the top, or another one is opened.
        clicarGrade(t, "GRIDDADOS", 1, 0);
    }

    // The name of a party chosen again in the rule's party frame.
    static void escolherParte(ESTOQUE_FRMCADASTRO_PARTN& t, const char* tipo, const char* nome)
    {
        // Once a party is chosen, FRAMOSTRARRS with its name takes the place of the selection
        // frame, and a click on the name brings the selection back. On a first choice there is no
        // name to click, hence the test.
        if (t.visivel("FRAMOSTRARRS")) clicar(t, "LBLRAZAOSOCIAL");
        // The kind goes first because it decides which names CMBRAZAOSOCIAL offers: customers
        // under CLIENTE, suppliers under FORNECEDOR.
        escolherTexto(t, "CMBTIPORAZAO", tipo);
        escolherTexto(t, "CMBRAZAOSOCIAL", nome);
    }
};

// Each register is opened through the product register's menu, checked at its start and closed
// again before the next entry.
TEST_F(CadastroPartn, TheProductRegistersMenuOpensTheRuleAndFamilyRegisters)
{
    clicar(tela<core::ABERTURA>(), "MNU_CADEQUIP");
    auto& produtos = tela<KORVANTE_FRMCADASTRO_PRODUTO>();
    // Menu item, register opened, window title, and how many processes CMBSEL must offer at the
    // start.
    const std::tuple<const char*, const char*, const char*, int> entradas[] = {
        {"MNU_FRMCADEQUIP_PARTN", "ESTOQUE_FRMCADASTRO_PARTN", "PARTN", 3},
        {"MNUCADFAMILIA", "ESTOQUE_FRMCADASTRO_FAMILIA", "CADASTRO FAMILIA -PARTN", 2},
        {"MNUCADMARCA", "ESTOQUE_FRMCADASTRO_MARCA", "MARCA", 4},
        {"MNU_FRMCADEQUIP_PNCLIENTE", "ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO", "PARTNUMBER CLIENTE", 3},
        {"MNURELPNCLIENTEFAMILIA", "ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA", "CADASTRO DE RELAÇÃO PN_CLIENTE X FAMILIA",
         3},
    };
    for (auto [item, nome, titulo, processos] : entradas) {
        SCOPED_TRACE(nome);
        // Clears the openings recorded so far. Without it the second round would count two and the
        // ASSERT for exactly one would fail.
        telas.limpar();
        // The menu choice is prepared before the click on the form's background, because that
        // click is what leads to the opening.
        menus.escolher("MNU_FRMCADEQUIPAMENTO", item);
        clicarFundo(produtos, 2);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, nome);
        // porNome finds a register that is open and gives null after BTSAIR, as the last check of
        // the loop shows. The reference t must not be used past that click.
        Form& t = *Registro::porNome(nome);
        EXPECT_EQ(t.windowTitle(), QString::fromUtf8(titulo));
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_EQ(itensCombo(t, "CMBSEL").size(), processos);
        EXPECT_EQ(t.pos(), QPoint(0, 0));
        clicar(t, "BTSAIR");
        EXPECT_FALSE(Registro::porNome(nome));
    }
}

// One inclusion is carried through its refusals and then saved. The fields keep their contents
// from one refusal to the next, so the later steps depend on what the earlier ones left typed.
TEST_F(CadastroPartn, ARuleNeedsItsPartyAndItsValidationFields)
{
    auto& t = abrir<ESTOQUE_FRMCADASTRO_PARTN>("ESTOQUE_FRMCADASTRO_PARTN");
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
    escolherTexto(t, "CMBSEL", "IPN01-INCLUIR PARTN");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "NOVO");
    // A new rule starts without validation, with FRADETALHE shown. Choosing OPTREGRA_SIM swaps it
    // for FRAREGRAS, which holds the length and initial fields.
    EXPECT_TRUE(t.marcado("OPTREGRA_NAO"));
    EXPECT_TRUE(t.visivel("FRADETALHE"));
    EXPECT_FALSE(t.visivel("FRAREGRAS"));
    EXPECT_EQ(t.TabIndex("TXTDESCRICAO"), 0);
    EXPECT_EQ(t.legenda("CMBTIPORAZAO"), "CLIENTE");
    digitar(t, "CMBTIPORAZAO", "abc");  // the kind is only picked
    EXPECT_EQ(t.legenda("CMBTIPORAZAO"), "CLIENTE");
    const QStringList clientes = itensCombo(t, "CMBRAZAOSOCIAL");
    EXPECT_TRUE(clientes.contains("IBERIA COMPUTADORES"));
    EXPECT_FALSE(clientes.contains("IBERIA FILIAL RECIFE"));  // no branch is offered
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTCANCELAR", "BTSAIR"}));

    // the head office opens the branch picker with its branches, which hands nothing back
    QStringList filiais;
    // The handler is set before a party is chosen, since the choice itself opens the picker. It
    // adds to filiais at each opening, so the list holds the branches of all pickers opened so
    // far.
    telas.aoAbrir("SIS_SUBFRMFILIAL", [&](Form& f) {
        filiais << itensCombo(f, "CMBRAZAO");
        clicar(f, "BTCANCELA");
    });
    escolherTexto(t, "CMBRAZAOSOCIAL", "IBERIA COMPUTADORES");
    // The first opening recorded is the rule register itself, the second is the branch picker.
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas()[1].tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas()[1].contexto, "CADASTRO PARTN");
    EXPECT_EQ(telas.aberturas()[1].processo, "INCLUIR");
    EXPECT_EQ(filiais, (QStringList{"IBERIA FILIAL CURITIBA", "IBERIA FILIAL RECIFE"}));
    // Cancelling the picker leaves the head office as the rule's party.
    EXPECT_EQ(t.legenda("LBLCRS"), "4601");
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "IBERIA COMPUTADORES");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 14);  // 19 characters

    escolherParte(t, "CLIENTE", "NORTE PECAS SERVICOS");
    // The picker opens for this party too. filiais stays at two entries because this opening adds
    // none.
    EXPECT_EQ(telas.aberturas().size(), 3u);
    EXPECT_EQ(filiais.size(), 2);                 // a head office without branches
    // The two names lie on either side of the change of size: 19 characters are shown at 14, one
    // more brings the label down to 12.
    EXPECT_EQ(t.LBLRAZAOSOCIAL->FontSize(), 12);  // 20 characters
    EXPECT_EQ(t.legenda("LBLCRS"), "4604");

    // the keys of the fields
    digitar(t, "TXTDESCRICAO", "h.p,");
    // Points and commas are dropped and letters uppercased as they are typed.
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "HP");
    clicar(t, "OPTREGRA_SIM");
    EXPECT_TRUE(t.visivel("FRAREGRAS"));
    EXPECT_FALSE(t.visivel("FRADETALHE"));
    digitar(t, "TXTTCPART", "3x1");
    // The length box takes digits only: the x is dropped and 31 remains.
    EXPECT_EQ(t.legenda("TXTTCPART"), "31");

    struct Caso {
        const char* tcpart;
        const char* qticpart;
        const char* icpart;
        QString mensagem;
        const char* foco;
    };
    // The cases follow the order in which the save tests the fields. 31 is over the limit of 30;
    // 30 passes, so 11 is then refused against the limit of 10; a length of 11 with the count at
    // 3, empty or 00 asks for the initial characters. A single 0 in both boxes does not, and that
    // save gets as far as the duplicate check.
    const Caso casos[] = {
        {"", "", "", QStringLiteral("É Obrigatório INFORMAR O TAMANHO TOTAL DO PARTNUMBER !"), "TXTTCPART"},
        {"31", "", "", "O VALOR INFORMADO DO TAMANHO TOTAL DO PARTNUMBER NAO E VALIDO - O MAXIMO PERMITIDO E 30 !",
         "TXTTCPART"},
        {"30", "11", "", "O VALOR INFORMADO DO CARACTER INICIAL DO PARTNUMBER NAO E VALIDO - O MAXIMO PERMITIDO E 10 !",
         "TXTQTICPART"},
        {"11", "3", "", "SE INFORMAR A QTDE INICIAL E OBRIGADO A  INFORMAR O CARATER INICIAL DO PARTNUMBER !",
         "TXTICPART"},
        {"11", "", "", "SE INFORMAR A QTDE INICIAL E OBRIGADO A  INFORMAR O CARATER INICIAL DO PARTNUMBER !",
         "TXTICPART"},
        {"11", "00", "", "SE INFORMAR A QTDE INICIAL E OBRIGADO A  INFORMAR O CARATER INICIAL DO PARTNUMBER !",
         "TXTICPART"},
        // past the rule fields: the deleted rule of this party still holds it
        {"0", "0", "", "POR FAVOR VERIFICAR JA EXISTE PARTN CADASTRADO COM ESTE NOME!", nullptr},
        {"11", "3", "ABC", "POR FAVOR VERIFICAR JA EXISTE PARTN CADASTRADO COM ESTE NOME!", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // All three boxes are retyped in each round so that no value of the row before takes part
        // in the next check.
        redigitar(t, "TXTTCPART", c.tcpart);
        redigitar(t, "TXTQTICPART", c.qticpart);
        redigitar(t, "TXTICPART", c.icpart);
        // The expected message is registered before the click, because the save shows it while the
        // click is still being handled.
        mensagens.esperar(c.mensagem, INFORMACAO, TITULO_AVISO);
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
        // The duplicate message is about the party and its rule, not one box, so those rows carry
        // no focus to compare.
        if (c.foco) {
            EXPECT_EQ(t.controleComFoco(), t.controle(c.foco));
        }
    }
    // a pasted text that is no number
    t.TXTTCPART->setText("1A");
    // The text is set by code because the keys would have dropped the A and left a valid 1. The
    // save therefore has to test the number again itself.
    mensagens.esperar(QStringLiteral("O VALOR INFORMADO NO CAMPO TAMANHO TOTAL DO PARTNUMBER NÃO E UM NUMERO VALIDO"));
    clicar(t, "BtSalvar");
    // without a party, nothing is saved
    clicar(t, "LBLRAZAOSOCIAL");
    // A valid length is put back so that the save gets past the rule fields to the missing party.
    // The count 3 and the initial ABC remain from the last row of the table and are what the rule
    // finally saved will hold.
    redigitar(t, "TXTTCPART", "11");
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A RAZÃO SOCIAL"), INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // nor without a name
    redigitar(t, "TXTDESCRICAO", "");
    // The party is still missing at this point, so this message also shows that the name is tested
    // before the party.
    mensagens.esperar(QStringLiteral("É Obrigatório a Descrição do PARTN !"), INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
    // None of the refused saves above may have left a row behind.
    EXPECT_EQ(contar("sis_produto_partn", "PARTN = 'HP'"), 0);

    // a party without a rule: saved with its key from the database, and back to the start
    digitar(t, "TXTDESCRICAO", "hp");
    escolherParte(t, "CLIENTE", "ZETA INFORMATICA LTDA");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLCODIGO"), "");
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "");
    Recordset rs = consultar("SELECT * FROM sis_produto_partn WHERE PARTN = 'HP'");
    ASSERT_EQ(rs.recordCount(), 1);
    // The new key comes right after REGRA_EXCLUIDA, the deleted rule's. A rule added to the test
    // data with a higher key would shift this number.
    EXPECT_EQ(rs["cPARTN"].inteiro(), oficina::REGRA_EXCLUIDA + 1);
    EXPECT_EQ(rs["IRV"].texto(), "S");
    EXPECT_EQ(rs["TCPART"].inteiro(), 11);
    EXPECT_EQ(rs["QTICPART"].inteiro(), 3);
    EXPECT_EQ(rs["ICPART"].texto(), "ABC");
    EXPECT_EQ(rs["CRS"].inteiro(), 4605);
    EXPECT_EQ(rs["IDtRS"].inteiro(), 1);
    // CUS and DT_EM are stamped when the rule is included. The test of a change relies on a later
    // save leaving them alone.
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // the customer part numbers under the rule saved, and under one without validation
    const long long hp = rs["cPARTN"].inteiro();
    // Eleven characters beginning with ABC meet both conditions of the rule just saved.
    EXPECT_TRUE(services::VALIDAR_PN_CLIENTE(hp, "ABC12345678"));
    // REGRA_LIVRE has no validation, so neither the length nor the beginning of the text matters.
    EXPECT_TRUE(services::VALIDAR_PN_CLIENTE(oficina::REGRA_LIVRE, "QUALQUER"));
    const QString violada = QStringLiteral("O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA ");
    // ABC1234567 begins correctly but has ten characters, so only the length is reported.
    mensagens.esperar(violada + "TAMANHO DE CARACTERES -TAMANHO CORRETO -> 11 POREM O INFORMADO FOI DE ->10");
    EXPECT_FALSE(services::VALIDAR_PN_CLIENTE(hp, "ABC1234567"));
    // ABD12345678 has the right eleven characters, so the check goes on to the beginning and
    // compares its first three, ABD, with ABC.
    mensagens.esperar(violada + "LETRAS DE INICIO CARACTER-VERIFICAR CARACTER INICIAL ->ABC O INFORMADO -> ABD");
    EXPECT_FALSE(services::VALIDAR_PN_CLIENTE(hp, "ABD12345678"));

    // a supplier's rule without validation keeps what its hidden fields hold
    escolherTexto(t, "CMBSEL", "IPN01-INCLUIR PARTN");
    EXPECT_TRUE(t.visivel("FRARAZAOSOCIAL"));  // the party of the rule before is gone
    digitar(t, "TXTDESCRICAO", "forn");
    clicar(t, "OPTREGRA_SIM");
    digitar(t, "TXTTCPART", "8");
    clicar(t, "OPTREGRA_NAO");
    escolherTexto(t, "CMBTIPORAZAO", "FORNECEDOR");
    // The count is compared with one, not just tested for presence, so a supplier listed twice
    // would fail here.
    EXPECT_EQ(itensCombo(t, "CMBRAZAOSOCIAL").count("FORNECEDOR DE PARTN SA"), 1);
    escolherTexto(t, "CMBRAZAOSOCIAL", "FORNECEDOR DE PARTN SA");
    // The message expected is the duplicate one: with validation off, the length of 8 left in the
    // hidden field does not stop the save, which goes on to find the rule this supplier already
    // has.
    mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE PARTN CADASTRADO COM ESTE NOME!", INFORMACAO, TITULO_AVISO);
    clicar(t, "BtSalvar");
}

// Two workstations saving a rule for one party: both checks pass, the rule is inserted once. The
// other workstation's rule is being written (its named lock held, not yet committed) while this
// one saves: this one's check reads the party free, its insert waits for the lock and then finds
// the other's rule, and it is refused with the check's message, nothing written, the screen
// keeping what was typed. Before, both inserted.
TEST_F(CadastroPartn, TwoWorkstationsSavingARuleForOnePartyInsertOne)
{
    // The rows are removed outright. Marking them deleted would not do, since a deleted rule still
    // holds its party, and the count at the end has to see just the rule of the other workstation.
    executar("DELETE FROM sis_produto_partn WHERE CRS = 4605");
    auto& t = abrir<ESTOQUE_FRMCADASTRO_PARTN>("ESTOQUE_FRMCADASTRO_PARTN");
    escolherTexto(t, "CMBSEL", "IPN01-INCLUIR PARTN");
    digitar(t, "TXTDESCRICAO", "zeta");
    escolherParte(t, "CLIENTE", "ZETA INFORMATICA LTDA");
    {
        // outra lives only within these braces, so the counts below are read once it is gone.
        OutraEstacao outra([] {
            RegraPartn r;
            r.PARTN = QStringLiteral("ZETA OUTRA");
            // The kind and the code together make the party. 1 and 4605 are the pair that the
            // screen's CLIENTE and ZETA INFORMATICA LTDA stand for, so both rules compete for the
            // same one; another kind or code would let both be saved.
            r.IDtRS = 1;
            r.CRS = 4605;
            EXPECT_GT(INCLUIR_PARTN(r), 0);
        });
        mensagens.esperar("POR FAVOR VERIFICAR JA EXISTE PARTN CADASTRADO COM ESTE NOME!", INFORMACAO, TITULO_AVISO);
        clicar(t, "BtSalvar");
    }
    // Proves that the refusal was shown. Without it, a save that went through silently would be
    // noticed only by the counts.
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("sis_produto_partn", "CRS = 4605"), 1);
    // The one row left must be the other workstation's, not this screen's ZETA.
    EXPECT_EQ(consultar("SELECT PARTN FROM sis_produto_partn WHERE CRS = 4605")["PARTN"].texto(), "ZETA OUTRA");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR") << "the screen stays";
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "ZETA");
    clicar(t, "BTSAIR");
}

// The rule IBM is followed through consultation, maintenance, a refused deletion and two changes;
// the rule LIVRE is then the one deleted.
TEST_F(CadastroPartn, ARuleIsShownWithItsPartyKeptByAChangeAndGuardedWhenDeleted)
{
    // The picker is needed only for the party chosen again in the second change. It has to be
    // closed by the handler so that the choice can go on.
    telas.aoAbrir("SIS_SUBFRMFILIAL", [](Form& f) { clicar(f, "BTCANCELA"); });
    auto& t = abrir<ESTOQUE_FRMCADASTRO_PARTN>("ESTOQUE_FRMCADASTRO_PARTN");
    escolherTexto(t, "CMBSEL", "CPN01-CONSULTAR PARTN");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");
    EXPECT_TRUE(t.visivel("FRAGRID"));
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    teclar(t, "TXTPESQUISA", 13);  // nothing typed: no search
    // The heading row is counted, so one row means an empty grid and two mean one rule found.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    digitar(t, "TXTPESQUISA", "i.b,");
    // The search box drops points and commas as the name box does, and the part IB is enough to
    // find IBM.
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "IB");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linha(t, "GRIDDADOS", 0), (QStringList{"CODIGO", "PARTN"}));
    ASSERT_EQ(linhas(t, "GRIDDADOS"), 2);
    EXPECT_EQ(linha(t, "GRIDDADOS", 1), (QStringList{"4601", "IBM"}));
    clicar(t, "LBLLIMPARPESQUISA");
    EXPECT_EQ(t.legenda("TXTPESQUISA"), "");
    // The label empties the box but leaves the rows found in place until the next search.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 2);
    digitar(t, "TXTPESQUISA", "norte");  // the deleted rule is never listed
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    clicarGrade(t, "GRIDDADOS", 0, 1);  // the heading chooses nothing
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "CONSULTAR");

    escolherRegra(t, "CPN01-CONSULTAR PARTN", "IBM");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLAJUDA"), "CONSULTANDO OS DADOS DO PARTN SELECIONADO");
    EXPECT_FALSE(t.habilitado("FRACADSTRO"));
    // Under consultation the chosen rule offers neither change nor deletion. The same rule under
    // EPN01 further down shows both buttons.
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));
    const std::pair<const char*, const char*> campos[] = {
        {"LBLCODIGO", "4601"},
        {"TXTDESCRICAO", "IBM"},
        {"TXTTCPART", "11"},
        {"TXTQTICPART", "3"},
        {"TXTICPART", "ABC"},
        {"LBLCRS", "4601"},
        {"LBLRAZAOSOCIAL", "IBERIA COMPUTADORES"},
    };
    for (auto [campo, valor] : campos) EXPECT_EQ(t.legenda(campo), valor) << campo;
    EXPECT_TRUE(t.marcado("OPTREGRA_SIM"));
    EXPECT_TRUE(t.visivel("FRAREGRAS"));
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_EQ(telas.aberturas().size(), 1u);  // showing a head office's rule opens no picker

    // maintenance: the rule in use is not deleted after either answer
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.legenda("LBLRAZAOSOCIAL"), "");
    escolherRegra(t, "EPN01-MANUTENÇÃO PARTN", "IBM");
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    // The notice that the rule is in use follows the question after No as well as after Yes, so
    // both messages are expected in each round. The rule stays active and on the screen, which
    // lets the second round press the button again without a new search.
    for (int resposta : {RESP_NAO, RESP_SIM}) {
        mensagens.esperar("DESEJA REALMENTE EXCLUIR ESTE PARTN ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), resposta);
        mensagens.esperar(EM_USO);
        clicar(t, "BtExcluir");
        EXPECT_EQ(contar("sis_produto_partn", "cPARTN = 4601 AND SIT_REG = 'E'"), 1);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    }

    // a change keeps the stored party and the inclusion's stamp
    clicar(t, "BtAlterar");
    EXPECT_TRUE(t.habilitado("FRACADSTRO"));
    EXPECT_EQ(botoes(t), (QStringList{"BtSalvar", "BTCANCELAR", "BTSAIR"}));
    redigitar(t, "TXTDESCRICAO", "ibm brasil");
    redigitar(t, "TXTTCPART", "12");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_partn WHERE cPARTN = 4601");
    EXPECT_EQ(rs["PARTN"].texto(), "IBM BRASIL");
    EXPECT_EQ(rs["TCPART"].inteiro(), 12);
    // The party was not touched in this change, so its code and kind must come back from the
    // stored rule unaltered.
    EXPECT_EQ(rs["CRS"].inteiro(), 4601);
    EXPECT_EQ(rs["IDtRS"].inteiro(), 1);
    // 8 and 05/01/2026 belong to the original inclusion. An inclusion by this session is stamped 7
    // and 17/12/2026, as the inclusion test shows, so those values here would mean that the change
    // had overwritten the stamp.
    EXPECT_EQ(rs["CUS"].inteiro(), 8);
    EXPECT_EQ(rs["DT_EM"].texto(), "05/01/2026");

    // another party chosen in the change
    escolherRegra(t, "EPN01-MANUTENÇÃO PARTN", "IBM");
    clicar(t, "BtAlterar");
    escolherParte(t, "CLIENTE", "ZETA INFORMATICA LTDA");
    clicar(t, "BtSalvar");
    EXPECT_EQ(contar("sis_produto_partn", "cPARTN = 4601 AND CRS = 4605"), 1);

    // a rule no customer part number uses is deleted on Yes
    escolherRegra(t, "EPN01-MANUTENÇÃO PARTN", "LIVRE");
    mensagens.esperar("DESEJA REALMENTE EXCLUIR ESTE PARTN ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    // Deleting keeps the row and turns SIT_REG from E to X, so the test counts the marked row
    // instead of expecting none.
    EXPECT_EQ(contar("sis_produto_partn", "cPARTN = 4602 AND SIT_REG = 'X'"), 1);
}

// Opening a register compares G_CONTEXTO_RECEBIDO with the context it knows. When they differ it
// takes over the opener's context and process; when they match it puts that context back and
// leaves the saved process alone. The globals must be set before telaPorNome, because the opening
// is what reads them.
TEST_F(CadastroPartn, TheFrameKeepsTheOpenersContextAsEachRegisterTestsIt)
{
    struct Caso {
        const char* tela;
        const char* testado;
        const char* nome;
    };
    // testado is the context the register compares with, nome the one it writes to G_FORM_ATUAL
    // and LBLFORMULARIO. They agree for the rule register and differ for the family register, so
    // one cannot stand in for the other.
    const Caso casos[] = {
        {"ESTOQUE_FRMCADASTRO_PARTN", "CADASTRO PARTN", "CADASTRO PARTN"},
        {"ESTOQUE_FRMCADASTRO_FAMILIA", "CADASTRO PN_CLIENTE", "CADASTRO FAMILIA-PARTN"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        // a context received before that is not the tested one: the opener's are kept
        G_CONTEXTO_RECEBIDO = "OUTRO";
        G_CONTEXTO = "CADASTRO EQUIPAMENTO";
        G_PROCESSO = "ALTERAR";
        Form& t = Registro::telaPorNome(c.tela);
        // OUTRO is not the tested context, so it is replaced by the opener's CADASTRO EQUIPAMENTO,
        // and the opener's ALTERAR goes to G_PROCESSO_SALVO.
        EXPECT_EQ(G_CONTEXTO_RECEBIDO, "CADASTRO EQUIPAMENTO");
        EXPECT_EQ(G_PROCESSO_SALVO, "ALTERAR");
        EXPECT_EQ(G_CONTEXTO, "CADASTRO EQUIPAMENTO");
        EXPECT_EQ(G_FORM_ATUAL, c.nome);
        EXPECT_EQ(t.legenda("LBLFORMULARIO"), c.nome);
        // Closes the window so that the second half goes through the opening again with other
        // globals.
        clicar(t, "BTSAIR");
        // the tested context received already: it is taken again, the rest stays
        G_CONTEXTO_RECEBIDO = c.testado;
        G_CONTEXTO = "QUALQUER";
        G_PROCESSO = "X";
        G_PROCESSO_SALVO = "GUARDADO";
        Form& u = Registro::telaPorNome(c.tela);
        // QUALQUER gives way to the tested context, while GUARDADO survives although G_PROCESSO
        // holds X.
        EXPECT_EQ(G_CONTEXTO, c.testado);
        EXPECT_EQ(G_CONTEXTO_RECEBIDO, c.testado);
        EXPECT_EQ(G_PROCESSO_SALVO, "GUARDADO");
        clicar(u, "BTSAIR");
    }
    // the rule register's title when it keeps its own context
    G_CONTEXTO_RECEBIDO = "CADASTRO PARTN";
    // Opened from the product register's menu, the same window is titled PARTN.
    EXPECT_EQ(Registro::telaPorNome("ESTOQUE_FRMCADASTRO_PARTN").windowTitle(), "CADASTRO DE PARTN");
}

TEST_F(CadastroPartn, TheFrameUppercasesTypingAndReadsItsIdentityAtEveryStart)
{
    auto& t = abrir<ESTOQUE_FRMCADASTRO_PARTN>("ESTOQUE_FRMCADASTRO_PARTN");
    EXPECT_EQ(t.legenda("LBLCFS"), "118");
    EXPECT_EQ(t.legenda("LBLPRC"), "98118");
    escolherTexto(t, "CMBSEL", "IPN01-INCLUIR PARTN");
    digitar(t, "TXTDESCRICAO", QStringLiteral("áçõ"));
    // Accented letters are uppercased too, which a conversion limited to plain ASCII would leave
    // as typed.
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), QStringLiteral("ÁÇÕ"));
    clicar(t, "BTAJUDA");  // no action
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (859, 98118, 'XPN01-OUTRO', 'E')");
    // The process inserted while the window is open does not show yet. The list is read at the
    // start, and BTCANCELAR goes back there, so the fourth entry appears only after it.
    EXPECT_EQ(itensCombo(t, "CMBSEL").size(), 3);
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(itensCombo(t, "CMBSEL").size(), 4);
    EXPECT_EQ(t.legenda("TXTDESCRICAO"), "");
    // another process keeps the action word
    escolherTexto(t, "CMBSEL", "XPN01-OUTRO");
    // XPN01 is none of the processes that change the action word, so it stays at INICIAR, yet
    // LBLPSE still takes the 859 of the row inserted above.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(t.legenda("LBLPSE"), "859");
}

// A family's code must be unique within its rule, not across rules. The test builds three
// families, F01 and F02 under IBM and F01 under LIVRE, and the later searches count on exactly
// these.
TEST_F(CadastroPartn, FamiliesAreKeptPerRuleWithTheirContractValue)
{
    auto& t = abrir<ESTOQUE_FRMCADASTRO_FAMILIA>("ESTOQUE_FRMCADASTRO_FAMILIA");
    EXPECT_EQ(t.legenda("LBLAJUDA"), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(botoes(t), (QStringList{"BTCANCELAR", "BTSAIR"}));

    // Runs a whole inclusion from the choice of process to the save. A caller expecting a refusal
    // must register its message first; the window then stays in INCLUIR with what was typed, and
    // the steps after it carry on from there.
    auto incluir = [&](const char* familia, const char* nome, const char* regra, const char* contrato) {
        escolherTexto(t, "CMBSEL", "IFP01-INCLUIR FAMILIA PARTN");
        redigitar(t, "TXTFAMILIA", familia);
        redigitar(t, "TXTNOME_FAMILIA", nome);
        escolherTexto(t, "CMBPARTN", regra);
        redigitar(t, "TXTvCONTRATO", contrato);
        clicar(t, "BtSalvar");
    };
    escolherTexto(t, "CMBSEL", "IFP01-INCLUIR FAMILIA PARTN");
    EXPECT_EQ(t.legenda("LBLcFamProd"), "Novo");
    const QStringList regras = itensCombo(t, "CMBPARTN");
    EXPECT_TRUE(regras.contains("IBM") && regras.contains("LIVRE"));
    // A deleted rule is not offered for a new family.
    EXPECT_FALSE(regras.contains("NORTE ANTIGA"));
    // Saving is offered only after the code box has been left, so the test must leave the field
    // before it can go on.
    EXPECT_FALSE(t.visivel("BtSalvar"));
    digitar(t, "TXTFAMILIA", "f.0,1");
    EXPECT_EQ(t.legenda("TXTFAMILIA"), "F01");
    sairDoCampo(t);
    EXPECT_TRUE(t.visivel("BtSalvar"));
    digitar(t, "TXTNOME_FAMILIA", "familia um");
    escolherTexto(t, "CMBPARTN", "IBM");
    EXPECT_EQ(t.legenda("LBLcPARTN"), "4601");
    EXPECT_EQ(t.controleComFoco(), t.controle("TXTvCONTRATO"));
    digitar(t, "TXTvCONTRATO", "1.234,56x");
    // The point and the letter are dropped while typing and the decimal comma is kept. The value
    // is stored as 1234.56 and shown with its thousands point when the family is opened again.
    EXPECT_EQ(t.legenda("TXTvCONTRATO"), "1234,56");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    Recordset rs = consultar("SELECT * FROM sis_produto_partn_familia WHERE FAMILIA = 'F01'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["NOME_FAMILIA"].texto(), "FAMILIA UM");
    EXPECT_EQ(rs["cPARTN"].inteiro(), 4601);
    EXPECT_EQ(rs["vCONTRATO"].decimal(), Decimal::dePonto("1234.56"));
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // The key comes from the database, so it is kept here to recognise this family in the grid and
    // in the queries further down.
    const long long f01 = rs["cFamProd"].inteiro();

    // the same code under the same rule, and the field checks
    const QString repetida =
        "Por Favor Verifique os Dados Informado - Partn/Familia/Nome da Familia-Pois Ja Existe Cadastro  ";
    const QString erro006 = QStringLiteral("Erro de Validação - Anote o Erro .: 006 - Usuario");
    mensagens.esperar(repetida, INFORMACAO, erro006);
    // The name and the value differ from the first family's; the code and rule alone are enough
    // for the refusal.
    incluir("F01", "OUTRA", "IBM", "10");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INCLUIR");
    redigitar(t, "TXTFAMILIA", "F02");
    // The box accepts any number of commas, so a text like this can only be refused by the save.
    // The new code F02 keeps the duplicate check from answering first.
    redigitar(t, "TXTvCONTRATO", "1,2,3");
    mensagens.esperar(QStringLiteral("O VALOR INFORMADO NO CAMPO VALOR DE CONTRATO NÃO E UM NUMERO VALIDO"));
    clicar(t, "BtSalvar");
    redigitar(t, "TXTvCONTRATO", "");
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Valor do Contrato !! não Foi Informado * "
                                     "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, "BtSalvar");
    // a rule typed, not in the list: the rule's message, whatever was picked before
    t.CMBPARTN->setTextValue("IBX");
    // The contract value is still empty here, so this message also shows that the rule is tested
    // before the value. The IBM picked earlier no longer counts once the text matches no entry.
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Partn do Cliente !! não Foi Informado * "
                                     "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      EXCLAMACAO, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(t, "BtSalvar");
    // Only the first F01 is there: neither the repeated code nor any of the F02 attempts was
    // written.
    EXPECT_EQ(contar("sis_produto_partn_familia", "FAMILIA LIKE 'F0%'"), 1);

    // the same code under another rule is accepted
    incluir("F01", "FAMILIA LIVRE", "LIVRE", "0");
    incluir("F02", "FAMILIA DOIS", "IBM", "5");
    EXPECT_EQ(contar("sis_produto_partn_familia", "FAMILIA = 'F01' AND cPARTN = 4602"), 1);

    // found by name, shown, changed and deleted under maintenance
    escolherTexto(t, "CMBSEL", QStringLiteral("EFP01-MANUTENÇÃO FAMILIA PARTN"));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INFORMAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_EQ(t.legenda("CMBOPCAO"), "NOME FAMILIA");
    EXPECT_EQ(botoes(t), QStringList{"BTSAIR"});
    digitar(t, "TXTPESQUISA", "um");
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(linha(t, "GRIDDADOS", 0), (QStringList{"cFAMILIA", "PARTN", "FAMILIA", "NOME DA FAMILIA"}));
    ASSERT_EQ(linhas(t, "GRIDDADOS"), 2);
    EXPECT_EQ(linha(t, "GRIDDADOS", 1), (QStringList{QString::number(f01), "IBM", "F01", "FAMILIA UM"}));
    // the search column chosen again, and the live search of the mode label
    escolherTexto(t, "CMBOPCAO", "FAMILIA");
    EXPECT_EQ(t.legenda("LBLMNOME"), "FAMILIA");
    // Choosing another search column empties the grid, leaving the heading.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 1);
    clicar(t, "LBLMNOME");
    EXPECT_EQ(t.legenda("FRAGRID"), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    digitar(t, "TXTPESQUISA", "F0");
    // No Enter is pressed: in this mode each key searches. F0 finds F01 twice and F02 once, which
    // with the heading makes four rows.
    EXPECT_EQ(linhas(t, "GRIDDADOS"), 4);
    clicar(t, "LBLMNOME");
    EXPECT_EQ(t.legenda("FRAGRID"), "GRID DIRETO -DIGITE  DADOS -TECLE ENTER");

    // The order of the three rows is not assumed: the family is located by its key. coluna leaves
    // out the heading, so its index 0 is grid row 1 and one is added. A key not found would give
    // row 0, the heading, and the next check would fail.
    clicarGrade(t, "GRIDDADOS", static_cast<int>(coluna(t, "GRIDDADOS", 0).indexOf(QString::number(f01))) + 1, 0);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_FALSE(t.habilitado("FRADADOS_CADASTRO"));
    EXPECT_EQ(botoes(t), (QStringList{"BtAlterar", "BtExcluir", "BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(t.legenda("TXTFAMILIA"), "F01");
    EXPECT_EQ(t.legenda("CMBPARTN"), "IBM");
    EXPECT_EQ(t.legenda("TXTvCONTRATO"), "1.234,56");

    // a change refuses the code of another family of its rule, not its own
    clicar(t, "BtAlterar");
    redigitar(t, "TXTFAMILIA", "F02");
    mensagens.esperar(repetida, INFORMACAO, erro006);
    clicar(t, "BtSalvar");
    redigitar(t, "TXTFAMILIA", "F01");
    redigitar(t, "TXTNOME_FAMILIA", "FAMILIA UM NOVA");
    clicar(t, "BtSalvar");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    rs = consultar("SELECT * FROM sis_produto_partn_familia WHERE cFamProd = ?", {f01});
    EXPECT_EQ(rs["NOME_FAMILIA"].texto(), "FAMILIA UM NOVA");
    // The value was not retyped: the save had to read the displayed 1.234,56 back without taking
    // its point for a decimal one.
    EXPECT_EQ(rs["vCONTRATO"].decimal(), Decimal::dePonto("1234.56"));

    escolherTexto(t, "CMBSEL", QStringLiteral("EFP01-MANUTENÇÃO FAMILIA PARTN"));
    digitar(t, "TXTPESQUISA", "nova");
    teclar(t, "TXTPESQUISA", 13);
    // Only the renamed family contains NOVA, so row 1 is certain to be it.
    clicarGrade(t, "GRIDDADOS", 1, 0);
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTA FAMILIA ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_NAO);
    clicar(t, "BtExcluir");
    // After No the family stays selected, so the deletion can be asked for again without another
    // search.
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    mensagens.esperar("DESEJA REALMENTE EXLUIR ESTA FAMILIA ?", SIM_NAO, QStringLiteral("ATENÇÃO !"), RESP_SIM);
    clicar(t, "BtExcluir");
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(contar("sis_produto_partn_familia", "cFamProd = ? AND SIT_REG = 'X'", {f01}), 1);
}

// The demo installation's rules and families, found from the registers.
class CadastroPartnDemo : public cadastro::TesteDemo {};

// Opens one register after another on the demo data and follows a search in each, to show that the
// rules, families, brands and part numbers there fit together.
TEST_F(CadastroPartnDemo, TheDemoRulesFamiliesAndBrandsAreFound)
{
    // abrir belongs to the other fixture, so the window is taken straight from Registro. The cast
    // is unchecked and holds only while the name and the class go together.
    auto& regras = static_cast<ESTOQUE_FRMCADASTRO_PARTN&>(Registro::telaPorNome("ESTOQUE_FRMCADASTRO_PARTN"));
    EXPECT_EQ(itensCombo(regras, "CMBSEL").size(), 3);
    escolherTexto(regras, "CMBSEL", "CPN01-CONSULTAR PARTN");
    digitar(regras, "TXTPESQUISA", "IBM");
    teclar(regras, "TXTPESQUISA", 13);
    clicarGrade(regras, "GRIDDADOS", 1, 0);
    EXPECT_EQ(regras.legenda("LBLRAZAOSOCIAL"), "CLIENTE DEMO SA");
    EXPECT_EQ(regras.legenda("TXTICPART"), "ABC");

    auto& familias = static_cast<ESTOQUE_FRMCADASTRO_FAMILIA&>(Registro::telaPorNome("ESTOQUE_FRMCADASTRO_FAMILIA"));
    escolherTexto(familias, "CMBSEL", QStringLiteral("EFP01-MANUTENÇÃO FAMILIA PARTN"));
    digitar(familias, "TXTPESQUISA", "FONTES");
    teclar(familias, "TXTPESQUISA", 13);
    clicarGrade(familias, "GRIDDADOS", 1, 0);
    // The family leads back to the IBM rule found above, which ties the two demo tables together.
    EXPECT_EQ(familias.legenda("CMBPARTN"), "IBM");
    EXPECT_EQ(familias.legenda("TXTvCONTRATO"), "850,50");

    Form& marcas = Registro::telaPorNome("ESTOQUE_FRMCADASTRO_MARCA");
    EXPECT_EQ(itensCombo(marcas, "CMBSEL").size(), 3);
    escolherTexto(marcas, "CMBSEL", "IMA01-INCLUIR MARCA");
    // The manufacturers are read after the inclusion has been chosen, so the list is checked in
    // the state in which a user would need it.
    EXPECT_FALSE(itensCombo(marcas, "CMBFABRICANTE").isEmpty());

    // the demo's customer part number, with its process type, and the families of its rule
    Form& pns = Registro::telaPorNome("ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO");
    escolherTexto(pns, "CMBSEL", "CPC01-CONSULTAR PN CLIENTE");
    digitar(pns, "TXTPESQUISA", "ABC");
    teclar(pns, "TXTPESQUISA", 13);
    clicarGrade(pns, "GRIDDADOS", 1, 0);
    EXPECT_EQ(pns.legenda("LBLCODIGO"), "DM-101");
    EXPECT_EQ(pns.legenda("CMBTIPOPROCESSO"), "TROCA DE PLACA");
    Form& relacao = Registro::telaPorNome("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA");
    escolherTexto(relacao, "CMBSEL", "IRF01-INCLUIR FAMILIA DO PN");
    digitar(relacao, "TXTPNCLIENTE", "ABC00000101");
    teclar(relacao, "TXTPNCLIENTE", 13);
    // Enter on the part number looks it up and offers the families of its rule, so both the
    // relation and the order of the names are checked.
    EXPECT_EQ(itensCombo(relacao, "CMBNOME_FAMILIA"), (QStringList{"FONTES DE ALIMENTACAO", "PLACAS DE VIDEO"}));
    // This register is only opened, to check that the demo data gives it its three processes.
    EXPECT_EQ(itensCombo(Registro::telaPorNome("KORVANTE_FRMCADASTRO_FICHADEREPARO"), "CMBSEL").size(), 3);
}

}  // namespace
