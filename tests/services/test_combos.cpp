// The combo-box fillers on a test screen, and the required-field warnings.

#include "support/suporte.h"

#include "services/combos.h"

#include <memory>

using namespace services;
using namespace plataforma::ui;
using plataforma::Valor;

namespace {

// Fills combos on a small form from rows each test inserts into the test database, then compares
// the entries, the shown text and the selection. The fixture builds the form anew for each test,
// and conferir holds the end state shared by most fillers, including the release of the global
// connection. A message is announced with mensagens.esperar before the call that shows it, so that
// order has to be kept. Keys reach the fillers as plain values or through a control, which is why
// the form also has labels and text boxes. The last test uses the same form for the warnings about
// fields left empty.
const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// Holds only the controls the tested functions read or write. The click counter lets a test tell a
// list filled by code from an entry picked by the user.
class TelaCombos : public Form {
public:
    TelaCombos() : Form("SIS_FRMCOMBOS")
    {
        // The members are bare pointers into this form's controls, so they may be used only while
        // the form lives; the fixture ends that in TearDown.
        CMBSEL = criar<Combo>("CMBSEL");
        LBLPRC = criar<Rotulo>("LBLPRC");
        LBLCODIGO = criar<Rotulo>("LBLCODIGO");
        TXTCHAVE = criar<CaixaTexto>("TXTCHAVE");
        TXTCMER = criar<CaixaTexto>("TXTCMER");
        TXTNOME = criar<CaixaTexto>("TXTNOME");
        MSKDATA = criar<MascaraEdicao>("MSKDATA");
        // The mask is what makes a half-typed date read "25/__/____" in the test of the required
        // fields.
        MSKDATA->setMaskValue("##/##/####");
        // The handler captures this, which stays valid because the form is held by a unique_ptr
        // and not copied or moved.
        CMBSEL->Click = [this] { ++cliques; };
    }
    Combo* CMBSEL;
    Rotulo* LBLPRC;
    Rotulo* LBLCODIGO;
    CaixaTexto* TXTCHAVE;
    CaixaTexto* TXTCMER;
    CaixaTexto* TXTNOME;
    MascaraEdicao* MSKDATA;
    int cliques = 0;
};

class Combos : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base is set up before the form is built, and TearDown goes the other way round: the
        // form is destroyed while the base's set-up still stands.
        suporte::Teste::SetUp();
        tela_ = std::make_unique<TelaCombos>();
    }
    void TearDown() override
    {
        tela_.reset();
        suporte::Teste::TearDown();
    }
    TelaCombos& tela() { return *tela_; }
    Combo& combo() { return *tela_->CMBSEL; }

    // Reads the entries by index from first to last, so a comparison with the result checks their
    // order as well as their content.
    QStringList itens() const
    {
        QStringList r;
        for (int i = 0; i < tela_->CMBSEL->count(); ++i) r << tela_->CMBSEL->itemText(i);
        return r;
    }
    // The combo holds exactly these entries, shows nothing selected and the connection is
    // closed and released.
    void conferir(const QStringList& esperados)
    {
        EXPECT_EQ(itens(), esperados);
        EXPECT_EQ(combo().text(), "");
        EXPECT_EQ(combo().currentIndex(), -1);
        // The connection is a global shared by the services, so a filler that left it open would
        // reach into the next call. This is checked after an empty result as well as after a full
        // one.
        EXPECT_TRUE(G_CONEXAO.nada());
        EXPECT_TRUE(mensagens.consumido());
    }

    std::unique_ptr<TelaCombos> tela_;
};

TEST_F(Combos, TableListsActiveNonNullValuesInOrderAndReplacesTheOldList)
{
    // Only rows 1 and 3 may be listed: 2 has no STATUS, 4 is marked 'X', and 5 has a NULL SIT_REG,
    // which SQL does not count as equal to 'E'. REVERSAO is inserted before ANULACAO, so the
    // sorted result cannot come from insertion order.
    suporte::executar(
        "INSERT INTO ZTR_ESTORNO (CES, STATUS, SIT_REG) VALUES "
        "(1, 'REVERSAO', 'E'), (2, NULL, 'E'), (3, 'ANULACAO', 'E'), (4, 'CANCELADO', 'X'), "
        "(5, 'BAIXA', NULL)");
    // An old entry and an old text are left in the combo, so the check fails if the filler only
    // appends or keeps the text shown.
    combo().AddItem("VELHO");
    combo().setTextValue("VELHO");
    CARREGAR_COMBO_TABELA(combo(), "ZTR_ESTORNO", "STATUS");
    conferir({"ANULACAO", "REVERSAO"});
    // The statement has no condition on NULL, so the empty STATUS of row 2 is dropped while the
    // rows are read and not by the query.
    EXPECT_EQ(G_SQL, "SELECT STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' ORDER BY STATUS");

    // Loading twice must give the same two entries; a filler that did not clear the list would
    // leave four.
    CARREGAR_COMBO_TABELA(combo(), "ZTR_ESTORNO", "STATUS");
    conferir({"ANULACAO", "REVERSAO"});
    EXPECT_EQ(tela().cliques, 0);
}

TEST_F(Combos, EmptyTableLeavesTheComboEmptyWithoutAMessage)
{
    // The only row inserted is marked 'X', so the query finds nothing. This filler stays silent
    // then, unlike the ones that filter by a text key, which show NADA.
    suporte::executar("INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES ('1', 'VELHA', 'X')");
    CARREGAR_COMBO_TABELA(combo(), "ztr_protocolo_motivo_recusa", "RECUSA");
    conferir({});
}

TEST_F(Combos, AllEntryIsAddedLastAndShown)
{
    EXPECT_EQ(CARREGAR_COMBO_TODOS(combo(), "ztr_protocolo_motivo_recusa", "RECUSA"), 0);
    EXPECT_EQ(itens(), QStringList{"TODOS"});
    EXPECT_EQ(combo().text(), "TODOS");

    suporte::executar(
        "INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES "
        "('1', 'QUEBRADO', 'E'), ('2', 'MOLHADO', 'E')");
    EXPECT_EQ(CARREGAR_COMBO_TODAS(combo(), "ztr_protocolo_motivo_recusa", "RECUSA"), 0);
    EXPECT_EQ(itens(), (QStringList{"MOLHADO", "QUEBRADO", "TODAS"}));
    EXPECT_EQ(combo().text(), "TODAS");
    EXPECT_EQ(tela().cliques, 0) << "text set by code is not a pick";
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Combos, TextKeyWithAnApostropheIsBound)
{
    // All three placeholders take the same key, so VELHO is kept out by its 'X' alone and RISCADO
    // by its different key.
    suporte::executar(
        "INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES "
        "(?, 'QUEBRADO', 'E'), (?, 'MOLHADO', 'E'), ('OUTRO', 'RISCADO', 'E'), (?, 'VELHO', 'X')",
        {"D'AGUA", "D'AGUA", "D'AGUA"});
    CARREGAR_COMBO_FILTRO_TEXTO(combo(), "ztr_protocolo_motivo_recusa", "RECUSA", "sRNCP", "D'AGUA");
    conferir({"MOLHADO", "QUEBRADO"});

    mensagens.esperar(NADA);
    // Pasted into the statement, this key would make the condition true for other rows and list
    // them. Bound as a value, it is a text no row holds, so the list is empty and NADA is shown.
    CARREGAR_COMBO_FILTRO_TEXTO(combo(), "ztr_protocolo_motivo_recusa", "RECUSA", "sRNCP", "X' OR '1'='1");
    conferir({});
    EXPECT_EQ(mensagens.mostradas().size(), 1u) << "the nothing-found message once";
}

TEST_F(Combos, TextKeyAndDestination)
{
    // Each excluded row fails one condition only: 2 the destination, 3 the LABO key, 4 the
    // SIT_REG. Rows 1 and 5 meet all three, so dropping any condition would add an entry.
    suporte::executar(
        "INSERT INTO derec_rme_idtipo (IDtRME, TIPO_RME, DESTINO, LABO, SIT_REG) VALUES "
        "(1, 'TIPO A', 'LAB', 'S', 'E'), (2, 'TIPO B', 'EXP', 'S', 'E'), (3, 'TIPO C', 'LAB', 'N', 'E'), "
        "(4, 'TIPO D', 'LAB', 'S', 'X'), (5, 'TIPO E', 'LAB', 'S', 'E')");
    CARREGAR_COMBO_FILTRO_DESTINO(combo(), "derec_rme_idtipo", "TIPO_RME", "LABO", "S", "LAB");
    conferir({"TIPO A", "TIPO E"});
    mensagens.esperar(NADA);
    CARREGAR_COMBO_FILTRO_DESTINO(combo(), "derec_rme_idtipo", "TIPO_RME", "LABO", "S", "FERRAMENTARIA");
    conferir({});
}

TEST_F(Combos, NumericKeyFromAControl)
{
    suporte::executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (NOME_SETOR, cDepto, SIT_REG) VALUES "
        "('ALMOXARIFADO', 1, 'E'), ('LABORATORIO', 2, 'E'), ('EXPEDICAO', 2, 'E'), ('ANTIGO', 2, 'X')");
    // The key is read from the control at the time of the call, from a label's caption here and
    // from a text box's text below; one filler serves both kinds.
    tela().LBLCODIGO->setCaption("2");
    CARREGAR_COMBO_FILTRO_NUMERO(combo(), "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cDepto",
                                 *tela().LBLCODIGO);
    conferir({"EXPEDICAO", "LABORATORIO"});

    tela().TXTCHAVE->setTextValue("1");
    CARREGAR_COMBO_FILTRO_NUMERO(combo(), "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cDepto",
                                 *tela().TXTCHAVE);
    conferir({"ALMOXARIFADO"});

    // an empty key or one that is no number matches nothing, quietly
    for (const char* chave : {"", "abc", "1 OR 1=1"}) {
        SCOPED_TRACE(chave);
        // "1 OR 1=1" is the telling case: a conversion that took just the leading digits would
        // list ALMOXARIFADO of department 1, and a pasted key would list every department. The
        // whole text has to be a number.
        tela().LBLCODIGO->setCaption(chave);
        CARREGAR_COMBO_FILTRO_NUMERO(combo(), "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cDepto",
                                     *tela().LBLCODIGO);
        conferir({});
    }
}

TEST_F(Combos, DocumentationProcessesOfTheScreen)
{
    // PRC 15 alone gives rows 1 to 3; row 4 is marked 'X' and row 5 belongs to PRC 16. With CMER
    // 11 added, row 3 goes too, as its CMER is 12.
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
        "(1, 15, '2-CONSULTAR', '11', 'E'), (2, 15, '1-INCLUIR', '11', 'E'), (3, 15, '3-ESTORNAR', '12', 'E'), "
        "(4, 15, '4-ANTIGO', '11', 'X'), (5, 16, '9-OUTRA TELA', '11', 'E')");
    tela().LBLPRC->setCaption("15");
    CARREGAR_COMBO_DOC_FILTRO(combo(), "meridano_doc_pse_processo", "SEL", "PRC", *tela().LBLPRC);
    conferir({"1-INCLUIR", "2-CONSULTAR", "3-ESTORNAR"});

    tela().TXTCMER->setTextValue("11");
    CARREGAR_COMBO_DOC_FILTRO_CMER(combo(), "meridano_doc_pse_processo", "SEL", *tela().TXTCMER, "PRC", *tela().LBLPRC);
    conferir({"1-INCLUIR", "2-CONSULTAR"});

    tela().LBLPRC->setCaption("99");
    mensagens.esperar(NADA);
    CARREGAR_COMBO_DOC_FILTRO(combo(), "meridano_doc_pse_processo", "SEL", "PRC", *tela().LBLPRC);
    conferir({});
    // Each filler shows its own message, so each call needs an expectation of its own before it.
    mensagens.esperar(NADA);
    CARREGAR_COMBO_DOC_FILTRO_CMER(combo(), "meridano_doc_pse_processo", "SEL", *tela().TXTCMER, "PRC", *tela().LBLPRC);
    conferir({});

    // the documentation stages of the test alone, in place of the installation's
    suporte::executar("DELETE FROM meridano_doc_pse_processo_status");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo_status (STATUS_PROCESSO, SIT_REG) VALUES "
        "('EM USO', 'E'), ('DESATIVADO', 'E'), ('ANTIGO', 'X')");
    CARREGAR_COMBO_DOC(combo(), "meridano_doc_pse_processo_status", "STATUS_PROCESSO");
    conferir({"DESATIVADO", "EM USO"});
    // The filler without table or column arguments must give the same list as the general one
    // called with this table and column.
    CARREGAR_COMBO_STATUS_PROCESSO(combo());
    conferir({"DESATIVADO", "EM USO"});
}

TEST_F(Combos, FixedListsWithTheirMessageWhenEmpty)
{
    // without the installation's modules and documentation stages
    suporte::executar("DELETE FROM meridano18_modulo");
    suporte::executar("DELETE FROM meridano_doc_pse_processo_status");
    mensagens.esperar(NADA);
    CARREGAR_COMBO_MODULOS(combo());
    conferir({});
    mensagens.esperar(NADA);
    CARREGAR_COMBO_STATUS_PROCESSO(combo());
    conferir({});
    mensagens.esperar(NADA);
    // No company rows are deleted beforehand, so this step relies on the test database having none
    // that the filler would list.
    CARREGAR_COMBO_EMPRESAS(combo());
    conferir({});

    // no message for these
    CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(combo(), "P_DF");
    CARREGAR_COMBO_OPERACAO_FINANCEIRA(combo(), "P_AP", "SELD");
    CARREGAR_COMBO_NATUREZA_OPERACAO(combo(), 1, 1);
    conferir({});
}

TEST_F(Combos, ModulesInTheirNumbersOrder)
{
    // the modules of the test alone, in place of the installation's
    suporte::executar("DELETE FROM meridano18_modulo");
    // The numbers 2, 5 and 11 tell the possible orders apart: by name ALMOXARIFADO would come
    // first, and with CMS compared as text 11 would come before 2.
    suporte::executar(
        "INSERT INTO MERIDANO18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES "
        "(11, 'SERVICO', 'E'), (2, 'VENDAS', 'E'), (5, 'ALMOXARIFADO', 'E'), (7, 'ANTIGO', 'X')");
    CARREGAR_COMBO_MODULOS(combo());
    conferir({"VENDAS", "ALMOXARIFADO", "SERVICO"});
}

TEST_F(Combos, ReportsOfAProcessSkipThoseWithoutACatalogueEntry)
{
    // Of process 40, report 3 has no catalogue row and link 4 is marked 'X' although its catalogue
    // row exists; 5 belongs to another process. The names run against the cREL order, so the
    // result shows sorting by name.
    suporte::executar(
        "INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES "
        "(40, 1, 'E'), (40, 2, 'E'), (40, 3, 'E'), (40, 4, 'X'), (41, 5, 'E')");
    suporte::executar(
        "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO) VALUES "
        "(1, 'Z RELATORIO'), (2, 'A RELATORIO'), (4, 'INATIVO'), (5, 'OUTRO PROCESSO')");
    tela().TXTCHAVE->setTextValue("40");
    CARREGAR_COMBO_RELATORIOS_PSE(combo(), *tela().TXTCHAVE);
    conferir({"A RELATORIO", "Z RELATORIO"});
}

TEST_F(Combos, FinancialOperationsAndNaturesOfOperation)
{
    // These rows are told apart by SPS: ANTIGA has the right OPSEL but SPS 761, and is left out.
    suporte::executar(
        "INSERT INTO finztr_opfi_tipo (OPSEL, TIPO_OPFI, SPS) VALUES "
        "('P_DF', 'DESPESA', 760), ('P_DF', 'ADIANTAMENTO', 760), ('P_DF', 'ANTIGA', 761), "
        "('P_PA', 'PAGAMENTO', 760)");
    CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(combo(), "P_DF");
    conferir({"ADIANTAMENTO", "DESPESA"});

    // "P_AP" and "SELD" are passed as column names, and both columns must hold 'S'. CHEQUE fails
    // on SELD, DINHEIRO on its SPS of 761.
    suporte::executar(
        "INSERT INTO finztr_opfi (OPERACAO_FINANCEIRA, P_AP, SELD, SPS) VALUES "
        "('BOLETO', 'S', 'S', 760), ('CHEQUE', 'S', 'N', 760), ('PIX', 'S', 'S', 760), "
        "('DINHEIRO', 'S', 'S', 761)");
    CARREGAR_COMBO_OPERACAO_FINANCEIRA(combo(), "P_AP", "SELD");
    conferir({"BOLETO", "PIX"});

    suporte::executar(
        "INSERT INTO fiscalztr_natoperacao (NATUREZA_OPERACAO, tpNF, finNFe, SIT_REG) VALUES "
        "('VENDA', 1, '1', 'E'), ('REMESSA', 1, '1', 'E'), ('DEVOLUCAO', 1, '4', 'E'), "
        "('ENTRADA', 0, '1', 'E'), ('INATIVA', 1, '1', 'X')");
    CARREGAR_COMBO_NATUREZA_OPERACAO(combo(), 1, 1);
    conferir({"REMESSA", "VENDA"});
    CARREGAR_COMBO_NATUREZA_OPERACAO(combo(), 1, 4);
    conferir({"DEVOLUCAO"});
    // without a purpose: every purpose of the direction
    CARREGAR_COMBO_NATUREZA_OPERACAO(combo(), 1, std::nullopt);
    // Leaving out the purpose drops the finNFe condition alone: ENTRADA is still excluded by its
    // tpNF of 0 and INATIVA by its 'X'.
    conferir({"DEVOLUCAO", "REMESSA", "VENDA"});
}

TEST_F(Combos, OwnCompaniesShowTradeNamesInBranchOrder)
{
    // The list shows FANTASIA but is sorted by NOME_FILIAL, so ZETA of 'A FILIAL' precedes ALFA of
    // 'B FILIAL'. MATRIZ is left out by its IDcRS, VELHA by its 'X', and the last row because it
    // has no FANTASIA to show.
    suporte::executar(
        "INSERT INTO SIS_RS_EMPRESA (FANTASIA, NOME_FILIAL, IDcRS, SIT_REG) VALUES "
        "('ZETA', 'A FILIAL', 4, 'E'), ('ALFA', 'B FILIAL', 4, 'E'), ('MATRIZ', 'C', 1, 'E'), "
        "('VELHA', 'D', 4, 'X'), (NULL, 'E FILIAL', 4, 'E')");
    // The shared recordset is given a row first; without it, a count of 0 after the call would
    // prove nothing.
    G_CONSULTA3 = suporte::consultar("SELECT 1 AS X");
    CARREGAR_COMBO_EMPRESAS(combo());
    conferir({"ZETA", "ALFA"});
    EXPECT_EQ(G_CONSULTA3.recordCount(), 0) << "the shared recordset is left released";
}

TEST_F(Combos, NamesFromCodeAreCheckedBeforeAnyStatement)
{
    // This entry must survive every refused call below, which shows that the names are checked
    // before the combo is cleared.
    combo().AddItem("MANTIDO");
    for (auto [tabela, campo] : {std::pair{"ZTR_ESTORNO; DROP TABLE ZTR_ESTORNO", "STATUS"},
                                 std::pair{"ZTR_ESTORNO", "STATUS FROM ZTR_ESTORNO --"}}) {
        SCOPED_TRACE(tabela);
        // ErroExecucao marks a refusal by the name check itself; a statement that reached the
        // database and failed there would raise ErroBanco, as in the next test.
        EXPECT_THROW(CARREGAR_COMBO_TABELA(combo(), tabela, campo), plataforma::ErroExecucao);
    }
    EXPECT_THROW(CARREGAR_COMBO_OPERACAO_FINANCEIRA(combo(), "P_AP = 'S' OR 1", "SELD"), plataforma::ErroExecucao);
    EXPECT_EQ(itens(), QStringList{"MANTIDO"});
}

TEST_F(Combos, AMissingTableIsARuntimeError)
{
    // The name is well formed, so it passes the name check and the failure comes from the
    // database.
    EXPECT_THROW(CARREGAR_COMBO_TABELA(combo(), "TABELA_QUE_NAO_EXISTE", "NOME"), plataforma::ErroBanco);
}

// ---------------------------------------------------------------------------------------------

TEST_F(Combos, RequiredFieldWarnings)
{
    const int aviso = OK_SOMENTE | EXCLAMACAO;
    const QString inicio = QStringLiteral("Informação Obrigatoria Ausente !! ");
    // The two endings differ in one word, Obrigatoria for a plain field and Obrigatorio for a list
    // or a date. The texts are compared exactly, so neither can stand in for the other.
    const QString obrigatoria =
        QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
    const QString obrigatorio =
        QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");

    // a plain field: text box or label
    mensagens.esperar(inicio + "Nome do Cliente" + obrigatoria, aviso,
                      QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    EXPECT_FALSE(AVISAR_CAMPO_OBRIGATORIO(*tela().TXTNOME, "Nome do Cliente"));
    const QString frase = QStringLiteral("Informar o Numero de Ctrle Interno Para a Ordem de Serviço");
    mensagens.esperar(inicio + frase + obrigatoria, aviso,
                      QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    EXPECT_FALSE(AVISAR_CAMPO_OBRIGATORIO(*tela().LBLCODIGO, frase));
    // A single space counts as filled in: the text is not trimmed before the test.
    tela().TXTNOME->setTextValue(" ");
    EXPECT_TRUE(AVISAR_CAMPO_OBRIGATORIO(*tela().TXTNOME, "Nome do Cliente"));

    // a list with the code of its entry
    const QString tituloLista = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    // The list needs both its text and its code. "CIF" without a code is refused, with code "1" it
    // passes, and with the text emptied it is refused again although the code is still there.
    combo().setTextValue("CIF");
    mensagens.esperar(inicio + "Modalidade de Frete" + obrigatorio, aviso, tituloLista);
    EXPECT_FALSE(AVISAR_CAMPO_OBRIGATORIO_LISTA(combo(), *tela().LBLCODIGO, "Modalidade de Frete"));
    tela().LBLCODIGO->setCaption("1");
    EXPECT_TRUE(AVISAR_CAMPO_OBRIGATORIO_LISTA(combo(), *tela().LBLCODIGO, "Modalidade de Frete"));
    combo().setTextValue("");
    mensagens.esperar(inicio + "Modalidade de Frete" + obrigatorio, aviso, tituloLista);
    EXPECT_FALSE(AVISAR_CAMPO_OBRIGATORIO_LISTA(combo(), *tela().LBLCODIGO, "Modalidade de Frete"));

    // a date: only the empty mask is missing
    suporte::digitar(tela(), "MSKDATA", "25");
    // An ASSERT, because the next check means something only if the date really is half typed.
    ASSERT_EQ(tela().MSKDATA->text(), "25/__/____");
    // A day alone is enough to pass: this function looks for presence and does not judge whether
    // the date is complete or valid.
    EXPECT_TRUE(AVISAR_DATA_OBRIGATORIA(*tela().MSKDATA, "Data da Ocorrencia"));
    tela().MSKDATA->setTextValue("");
    mensagens.esperar(inicio + "Data da Ocorrencia" + obrigatorio, aviso,
                      QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"));
    EXPECT_FALSE(AVISAR_DATA_OBRIGATORIA(*tela().MSKDATA, "Data da Ocorrencia"));
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
