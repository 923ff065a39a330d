// The party tables by party type: the name combo, the name, label and participant lookups.

#include "support/suporte.h"

#include "services/razao_social.h"

#include "platform/controles.h"

using namespace services;
using plataforma::Valor;

namespace {

// Shown when the type itself is valid but yields no party to list; an unknown or cancelled type
// has a different message.
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");
// The name lookup returns this text in place of a name and shows no box, so a caller can tell a
// miss only by comparing with it.
const QString NAO_LOCALIZADO = QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO");

// Supplies the party types that the combo looks up by name. FORNECEDOR is cancelled on purpose,
// and NOVO TIPO is active but has no party table.
class Razao : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::executar(
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES "
            "(1, 'CLIENTE', 'E'), (10, 'EMPRESA', 'E'), (13, 'CONVIDADO', 'E'), (60, 'NOVO TIPO', 'E'), "
            "(4, 'FORNECEDOR', 'X')");
    }
    QStringList itens() const
    {
        QStringList r;
        for (int i = 0; i < combo.count(); ++i) r << combo.itemText(i);
        return r;
    }
    // Googletest builds a new fixture for each test, so the combo starts empty every time.
    plataforma::ui::Combo combo;
};

TEST_F(Razao, CustomerComboListsActiveTypeOneCustomersByLegalNameWithoutBranches)
{
    // Only rows 1 and 2 qualify. Row 3 is a branch (IDcRS 4), row 4 has another type, row 5 is
    // cancelled, row 6 has a null IDcRS and row 7 a null legal name. They are inserted as ZETA,
    // ALFA, so the expected order can only come from sorting.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
        "(1, 1, 1, 'ZETA LTDA', 'Z', 'E'), (2, 1, 1, 'ALFA SA', 'A', 'E'), "
        "(3, 1, 4, 'ALFA FILIAL', 'AF', 'E'), (4, 2, 1, 'BETA TIPO 2', 'B', 'E'), "
        "(5, 1, 1, 'GAMA CANCELADA', 'G', 'X'), (6, 1, NULL, 'SEM REGISTRO', 'S', 'E'), "
        "(7, 1, 2, NULL, 'NULO', 'E')");
    // A stale item shows that loading replaces the list and does not append to it.
    combo.AddItem("ANTIGO");
    CARREGAR_COMBO_RAZAO_SOCIAL(combo, "CLIENTE");
    EXPECT_EQ(itens(), QStringList({"ALFA SA", "ZETA LTDA"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.text(), "");
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_TRUE(G_CONSULTA.eof() && G_CONSULTA3.eof()) << "the shared recordsets are released";
}

TEST_F(Razao, OwnCompaniesShowTradeNamesInLegalNameOrderBranchesIncluded)
{
    // Sorting by legal name puts A FILIAL before B EMPRESA, so SEGUNDA comes before PRIMEIRA;
    // sorting by the displayed trade name would reverse them. The row with EaSis 'S' is left out.
    suporte::executar(
        "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, EaSis, SIT_REG) VALUES "
        "(1, 10, 1, 'B EMPRESA', 'PRIMEIRA', 'N', 'E'), (2, 10, 4, 'A FILIAL', 'SEGUNDA', 'N', 'E'), "
        "(3, 10, 1, 'C SISTEMA', 'INSTALACAO', 'S', 'E')");
    CARREGAR_COMBO_RAZAO_SOCIAL(combo, "EMPRESA");
    EXPECT_EQ(itens(), QStringList({"SEGUNDA", "PRIMEIRA"}));
}

TEST_F(Razao, UnknownTypeOrNoPartiesLeaveTheComboEmptyAfterOneMessage)
{
    const struct {
        const char* tipo;
        QString mensagem;
    } casos[] = {
        {"INEXISTENTE", QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!")},
        {"FORNECEDOR", QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!")},  // type cancelled
        {"CONVIDADO", NADA},                                                     // no active party
        {"NOVO TIPO", NADA},                                                     // no party table
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Clearing for each row makes the later count of one message refer to this call alone. The
        // expected text must be registered before the load that shows it.
        mensagens.limpar();
        mensagens.esperar(c.mensagem);
        combo.AddItem("ANTIGO");
        // Selecting the stale item gives the combo a text, so the check below proves that the text
        // is cleared as well as the list.
        combo.setCurrentIndex(0);
        CARREGAR_COMBO_RAZAO_SOCIAL(combo, c.tipo);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(mensagens.mostradas().size(), 1u);
        EXPECT_EQ(combo.count(), 0);
        EXPECT_EQ(combo.text(), "");
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

// The combo and the name lookup have separate maps. Types 7 and 12 use a different table in each,
// and type 33 has a combo table but no name table; an empty string means no table.
TEST_F(Razao, TheTypeMapChoosesTheTableOfEachType)
{
    EXPECT_EQ(TABELA_RAZAO_COMBO(7), "SIS_RS_SOCIO");
    EXPECT_EQ(TABELA_RAZAO_NOME(7), "SIS_RS_EMPRESA_RELSOCIO");
    EXPECT_EQ(TABELA_RAZAO_COMBO(12), "sis_rs_clienteAUTO");
    EXPECT_EQ(TABELA_RAZAO_NOME(12), "SIS_RS_RAZAOAUTO");
    EXPECT_EQ(TABELA_RAZAO_COMBO(33), "sis_rs_cobranca");
    EXPECT_EQ(TABELA_RAZAO_NOME(33), "");
    EXPECT_EQ(TABELA_RAZAO_COMBO(100), "SIS_RS_FACTORYNG");
    EXPECT_EQ(TABELA_RAZAO_COMBO(48), "");
    // every table of the map exists with the columns its select reads
    for (long long tipo = 1; tipo <= 100; ++tipo) {
        const QString tabela = TABELA_RAZAO_COMBO(tipo);
        if (tabela.isEmpty()) continue;
        SCOPED_TRACE(tabela.toStdString());
        // WHERE 1 = 0 returns no rows but still makes the database resolve the table and each
        // column, so a wrong name in the map throws here.
        EXPECT_NO_THROW(suporte::consultar(
            "SELECT CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, SIT_REG FROM " + tabela + " WHERE 1 = 0"));
    }
}

TEST_F(Razao, PartyNameIsTheBranchNameOfABranchAndNamesCancelledParties)
{
    // IDcRS decides which column is the name: party 1 ignores its NOME_FILIAL 'X', while party 2,
    // a branch, returns it. A null legal name or a null IDcRS counts as not found, but a cancelled
    // party keeps its name.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(1, 1, 1, 'MATRIZ SA', 'X', 'E'), (2, 1, 4, 'MATRIZ SA', 'FILIAL NORTE', 'E'), "
        "(3, 1, 1, 'CANCELADA LTDA', NULL, 'X'), (4, 1, 1, NULL, 'F', 'E'), (5, 1, NULL, 'SEM', NULL, 'E')");
    suporte::executar("INSERT INTO SIS_RS_EMPRESA_RELSOCIO (CRS, IDcRS, RAZAO_SOCIAL) VALUES (1, 1, 'SOCIO UM')");
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(1, 1), "MATRIZ SA");
    // Type 2 reads the customer table too, and finds party 2 although that row is stored with type
    // 1.
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(2, 2), "FILIAL NORTE");
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(1, 3), "CANCELADA LTDA");
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(1, 4), NAO_LOCALIZADO);
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(1, 5), NAO_LOCALIZADO);
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(1, 9), NAO_LOCALIZADO);
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(7, 1), "SOCIO UM");
    // A type without a name table gives the ordinary not-found text, not an error.
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(26, 1), NAO_LOCALIZADO);
    EXPECT_EQ(BUSCAR_RAZAO_SOCIAL(0, 1), NAO_LOCALIZADO);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Razao, LabelLayoutOfCustomersAndSuppliers)
{
    // The same CRS in both tables with different labels shows that the type picks the table. 40000
    // also exceeds 32767, so the code must not pass through a signed 16-bit integer.
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, ETIQUETA, SIT_REG) VALUES (40000, 'ETQ CLIENTE', 'E'), "
        "(2, 'ETQ INATIVO', 'X')");
    suporte::executar("INSERT INTO SIS_RS_FORNECEDOR (CRS, ETIQUETA, SIT_REG) VALUES (40000, 'ETQ FORNECEDOR', 'E')");
    EXPECT_EQ(BUSCAR_ETIQUETA_RAZAO(1, 40000), "ETQ CLIENTE");
    EXPECT_EQ(BUSCAR_ETIQUETA_RAZAO(2, 40000), "ETQ FORNECEDOR");
    EXPECT_EQ(BUSCAR_ETIQUETA_RAZAO(4, 40000), "ETQ FORNECEDOR");
    // An inactive customer yields no label, unlike the name lookup, which still names cancelled
    // parties.
    EXPECT_EQ(BUSCAR_ETIQUETA_RAZAO(1, 2), "");
    EXPECT_EQ(BUSCAR_ETIQUETA_RAZAO(1, 3), "");
}

TEST_F(Razao, ParticipantCodeAsStoredOrZero)
{
    suporte::executar(
        "INSERT INTO sis_rs_participante (IDtRS, CRS, cPART, SIT_REG) VALUES "
        "(1, 10, 'P-10', 'E'), (1, 11, NULL, 'E'), (1, 12, 'P-12', 'X')");
    EXPECT_EQ(BUSCAR_CODIGO_PARTICIPANTE(1, 10).texto(), "P-10");
    // Null means that an active participant has no code stored; zero means that no active
    // participant was found. Callers must keep the two apart.
    EXPECT_TRUE(BUSCAR_CODIGO_PARTICIPANTE(1, 11).ehNulo());
    EXPECT_EQ(BUSCAR_CODIGO_PARTICIPANTE(1, 12), Valor(0));
    EXPECT_EQ(BUSCAR_CODIGO_PARTICIPANTE(4, 10), Valor(0));
}

}  // namespace
