// The agenda's rules at the procedures: the list of a user's contacts, a contact read by its
// number and owner, the numbering of a new contact (also from two workstations at once), the
// change and the delete that never reach another user's contact, and what the columns take.

#include "acessorios_teste.h"

#include "support/outra_estacao.h"

#include "desk/agenda.h"

#include "services/cep.h"

using namespace desk;
using namespace suporte;

namespace {

// Tests the agenda procedures against a table that the fixture fills with contacts 1, 2 and 3 of
// user 11 and contact 7 of user 12. New contacts are built by one helper and stored rows are
// fetched by another, so that each test sees the columns themselves and not only what the
// procedures return. The owner is passed along with the contact number in reads, changes and
// deletes, and a mismatch comes back as an empty result or a count of 0. The last test leaves the
// agenda table and checks the shared postal code lookup.
class Agenda : public acessorios_teste::Acessorios {
protected:
    // Builds a contact as the screen would hand it over: the masked boxes carry their empty masks,
    // not empty strings, while area code, pager and e-mail stay unset. Tests below depend on both,
    // for the Nulls of an insert and for the values a change must leave alone.
    static Contato novo(const char* apelido)
    {
        Contato c;
        c.TIPO_CONTATO = QStringLiteral("PROFISSIONAL");
        c.APELIDO = QString::fromUtf8(apelido);
        c.RAZAO_SOCIAL = QStringLiteral("NOME ") + c.APELIDO;
        c.ENDERECO = QStringLiteral("RUA BARAO DE JAGUARA");
        c.CEP = CEP_VAZIO;
        c.BAIRRO = QStringLiteral("CENTRO");
        c.CIDADE = QStringLiteral("CAMPINAS");
        c.ESTADO = QStringLiteral("SP");
        c.teleFONE = c.CELULAR = c.FAX = TELEFONE_VAZIO;
        return c;
    }
    static plataforma::db::Recordset linha(long long nr)
    {
        return consultar("SELECT * FROM sis_agenda WHERE NR_CONTATO = ?", {nr});
    }
};

// Keeps the order of the list, so comparing the numbers also checks the sorting.
QStringList numeros(const std::vector<LinhaAgenda>& linhas)
{
    QStringList r;
    for (const LinhaAgenda& l : linhas) r << QString::number(l.NR_CONTATO);
    return r;
}

TEST_F(Agenda, TheListHoldsTheUsersContactsWhoseNicknameOrNameContainsTheText)
{
    // If the search text were used as a pattern, % would match both rows and M_ would match CEM%
    // as well. Taken literally, % finds only contact 20 and M_ finds nothing.
    executar(
        "INSERT INTO sis_agenda (NR_CONTATO, CF, APELIDO, RAZAO_SOCIAL) VALUES "
        "(20, 11, 'CEM%', 'POR CENTO'), (21, 11, 'CEMX', 'OUTRO')");
    struct Caso {
        long long cf;
        const char* texto;
        QStringList contatos;
    };
    // An empty search text returns no contacts rather than the whole agenda.
    const Caso casos[] = {
        {11, "ZE", {"2", "1"}},  // by nickname: MARIA (ZELIA DA SILVA), then ZECA; never 7 of user 12
        {12, "ZE", {"7"}},      {11, "SILVA", {"2"}},  // the name
        {11, "", {}},           {11, "%", {"20"}},     // a wildcard is the character itself
        {11, "M_", {}},         {13, "ZE", {}},        // a user without contacts
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(numeros(PESQUISAR_AGENDA(c.cf, QString::fromUtf8(c.texto))), c.contatos);
    }
    const auto l = PESQUISAR_AGENDA(11, "ZECA");
    // The size is asserted first because the lines after it index element 0.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].teleFONE, "3232.1111");
    EXPECT_EQ(l[0].CELULAR, "9999.1111");
    EXPECT_EQ(l[0].EMAIL, "ZECA@X.COM");
}

TEST_F(Agenda, AContactIsReadByNumberAndOwnerWithItsTypeAndTheMasksOfWhatIsMissing)
{
    const auto zeca = BUSCAR_CONTATO_AGENDA(1, 11);
    ASSERT_TRUE(zeca);
    EXPECT_EQ(zeca->TIPO_CONTATO, "PESSOAL");
    // A number missing from the row comes back as the empty mask, ready for the masked box it is
    // shown in.
    EXPECT_EQ(zeca->FAX, TELEFONE_VAZIO);
    EXPECT_EQ(zeca->teleFONE, "3232.1111");
    EXPECT_EQ(zeca->CEP, "13000-000");
    const auto bia = BUSCAR_CONTATO_AGENDA(3, 11);
    ASSERT_TRUE(bia);
    EXPECT_EQ(bia->TIPO_CONTATO, "FAMILIAR");
    EXPECT_EQ(bia->CEP, CEP_VAZIO);
    EXPECT_EQ(bia->CELULAR, TELEFONE_VAZIO);
    EXPECT_EQ(BUSCAR_CONTATO_AGENDA(2, 11)->TIPO_CONTATO, "PROFISSIONAL");
    EXPECT_FALSE(BUSCAR_CONTATO_AGENDA(7, 11)) << "another user's contact";
    EXPECT_FALSE(BUSCAR_CONTATO_AGENDA(99, 11));

    struct Caso {
        const char* palavra;
        const char* letra;
    };
    // PESSOAL and PROFISSIONAL begin with the same letter, so the stored letter is not simply the
    // first one: PROFISSIONAL is T. An unknown word gives an empty letter, and an unknown letter
    // an empty word.
    const Caso tipos[] = {{"FAMILIAR", "F"}, {"PESSOAL", "P"}, {"PROFISSIONAL", "T"}, {"", ""}, {"OUTRO", ""}};
    for (const Caso& t : tipos) EXPECT_EQ(LETRA_TIPO_CONTATO(t.palavra), t.letra) << t.palavra;
    EXPECT_EQ(PALAVRA_TIPO_CONTATO("X"), "");
}

TEST_F(Agenda, ANewContactTakesTheNextNumberOfAllUsersTheTypeLetterAndTodayAsText)
{
    Contato c = novo("NOVO");
    c.BIP = QStringLiteral("12345678901234567890");
    const long long nr = INCLUIR_CONTATO_AGENDA(c, 11, QDate(2026, 12, 16));
    EXPECT_EQ(nr, 8);  // after 1, 2, 3 and 7
    const auto rs = linha(8);
    EXPECT_EQ(rs["CF"].inteiro(), 11);
    EXPECT_EQ(rs["TIPO_CONTATO"].texto(), "T");
    // The registration date is kept as text in dd/MM/yyyy, while the date of change is a real date
    // and stays Null until the first change.
    EXPECT_EQ(rs["DT_CADE"].texto(), "16/12/2026");
    EXPECT_TRUE(rs["DT_ATUALIZACAO"].ehNulo());
    for (const char* coluna : {"CEP", "teleFONE", "CELULAR", "FAX"})
        EXPECT_TRUE(rs[coluna].ehNulo()) << coluna << ": a masked box with nothing typed is stored as Null";
    EXPECT_EQ(rs["BIP"].texto(), "123456789012345") << "the pager keeps its first 15 characters";
    EXPECT_TRUE(rs["DDD"].ehNulo());
    EXPECT_TRUE(rs["EMAIL"].ehNulo());

    // With the table emptied there is no highest number to follow, and the numbering starts again
    // at 1.
    executar("DELETE FROM sis_agenda");
    EXPECT_EQ(INCLUIR_CONTATO_AGENDA(novo("PRIMEIRO"), 11, QDate(2026, 12, 16)), 1);
}

TEST_F(Agenda, TwoWorkstationsRegisteringAtOnceGetTwoNumbers)
{
    // Declared outside the block because the other workstation's lambda writes primeiro by
    // reference. It is read only after the block has ended and outra has been destroyed.
    long long primeiro = 0, segundo = 0;
    {
        OutraEstacao outra([&] { primeiro = INCLUIR_CONTATO_AGENDA(novo("PRIMEIRO"), 12, QDate(2026, 12, 16)); });
        segundo = INCLUIR_CONTATO_AGENDA(novo("SEGUNDO"), 11, QDate(2026, 12, 16));
    }
    // The other workstation's contact is expected to be numbered first, so this one has to take 9
    // and not a second 8.
    EXPECT_EQ(primeiro, 8);
    EXPECT_EQ(segundo, 9);
    EXPECT_EQ(linha(9)["APELIDO"].texto(), "SEGUNDO");
}

TEST_F(Agenda, AChangeWritesTheUsersOwnContactOnlyWithTodayAsADate)
{
    Contato c = novo("ZECA NOVO");
    c.NR_CONTATO = 1;
    c.TIPO_CONTATO = QStringLiteral("FAMILIAR");
    c.RAZAO_SOCIAL = QString(300, 'N');
    // The result is the number of contacts written: 1 for the user's own, 0 further down for
    // contact 7, which belongs to user 12.
    EXPECT_EQ(ALTERAR_CONTATO_AGENDA(c, 11, QDate(2026, 12, 16)), 1);
    auto rs = linha(1);
    EXPECT_EQ(rs["APELIDO"].texto(), "ZECA NOVO");
    EXPECT_EQ(rs["TIPO_CONTATO"].texto(), "F");
    EXPECT_EQ(rs["DT_ATUALIZACAO"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(rs["RAZAO_SOCIAL"].texto(), QString(255, 'N')) << "no more than the column holds";
    // A change leaves the registration date as it was.
    EXPECT_EQ(rs["DT_CADE"].texto(), "01/02/2026");
    // an empty area code, pager or e-mail keeps the stored one
    EXPECT_EQ(rs["DDD"].texto(), "19");
    EXPECT_EQ(rs["BIP"].texto(), "BIP1");
    EXPECT_EQ(rs["EMAIL"].texto(), "ZECA@X.COM");

    // another user's contact is never written, nor deleted
    c.NR_CONTATO = 7;
    EXPECT_EQ(ALTERAR_CONTATO_AGENDA(c, 11, QDate(2026, 12, 16)), 0);
    EXPECT_EQ(EXCLUIR_CONTATO_AGENDA(7, 11), 0);
    // The row is read again because a 0 result alone would not prove that nothing was written.
    rs = linha(7);
    EXPECT_EQ(rs["APELIDO"].texto(), "ZEZINHO");
    EXPECT_TRUE(rs["DT_ATUALIZACAO"].ehNulo());

    EXPECT_EQ(EXCLUIR_CONTATO_AGENDA(2, 11), 1);
    // Four contacts at the start less the one deleted; the refused delete of contact 7 took
    // nothing away.
    EXPECT_EQ(contar("sis_agenda"), 3);
}

// The postal-code lookup the mail screen and the agenda share: the whole address block of a code.
TEST_F(Agenda, ThePostalCodeLookupGivesTheWholeAddressBlock)
{
    const auto e = services::BUSCAR_ENDERECO_CEP("13000-001");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->IDcep.inteiro(), 71);
    EXPECT_EQ(e->ENDERECO, "GLICERIO");
    EXPECT_EQ(e->LOGRADOURO.texto(), "RUA");
    EXPECT_EQ(e->CLG.inteiro(), 1);
    EXPECT_EQ(e->BAIRRO, "CENTRO");
    EXPECT_EQ(e->REGIAO.texto(), "REGIAO CENTRAL");
    EXPECT_EQ(e->CIDADE, "CAMPINAS");
    EXPECT_EQ(e->cMun.inteiro(), 3509502);
    EXPECT_EQ(e->UF, "SP");
    EXPECT_EQ(e->ESTADO.texto(), "SAO PAULO");
    EXPECT_EQ(e->cUF.inteiro(), 35);
    EXPECT_EQ(e->PAIS.texto(), "BRASIL");
    EXPECT_EQ(e->cPAIS.inteiro(), 1058);
    EXPECT_EQ(e->TIPO_CEP.texto(), "ESPECIAL");
    EXPECT_EQ(e->NUMERO.texto(), "100");
    EXPECT_EQ(e->NOME_CCE.texto(), "SALA");
    EXPECT_EQ(e->CCE.inteiro(), 2);
    EXPECT_EQ(e->COMPLEMENTO.texto(), "CONJ 3");
    EXPECT_TRUE(e->temEndereco && e->temCidade && e->temUf);

    // without its district a code has no region, city, state or country
    executar("INSERT INTO ztr_cep (IDcep, CEP, ENDERECO) VALUES (72, '13000-002', 'SEM BAIRRO')");
    const auto s = services::BUSCAR_ENDERECO_CEP("13000-002");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->temEndereco);
    EXPECT_FALSE(s->temCidade || s->temUf);
    EXPECT_TRUE(s->REGIAO.ehNulo() && s->PAIS.ehNulo() && s->LOGRADOURO.ehNulo() && s->NOME_CCE.ehNulo());
}

}  // namespace
