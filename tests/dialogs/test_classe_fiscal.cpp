// The NCM picker on its own: its caption by the opening context, the search by code (a code it
// does not hold restarts it) and by description (on Enter, or on every change in the detailed
// mode), a row picked, a new search, and the exit that writes nothing.

#include "support/suporte.h"

#include "dialogs/FISCAL_SUBFRMCLASSEFISCAL.h"
#include "dialogs/telas.h"

#include "core/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using dialogs::FISCAL_SUBFRMCLASSEFISCAL;
using suporte::clicar;
using suporte::digitar;
using suporte::teclar;

namespace {

class ClasseFiscal : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::executar(
            "INSERT INTO fiscalztr_ncm (NCM, NOME_CLASSEFISCAL, EX) VALUES "
            "('84713012', 'MAQUINAS PORTATEIS', '01'), ('01012100', 'CAVALOS REPRODUTORES', NULL), "
            "('85171231', 'TELEFONES 100% DIGITAIS', NULL), ('85171232', NULL, NULL)");
    }
    FISCAL_SUBFRMCLASSEFISCAL& abrir(const QString& contexto)
    {
        G_CONTEXTO = contexto;
        return static_cast<FISCAL_SUBFRMCLASSEFISCAL&>(Registro::telaPorNome("FISCAL_SUBFRMCLASSEFISCAL"));
    }
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
};

TEST_F(ClasseFiscal, TheCaptionNamesTheOpeningContext)
{
    struct Caso {
        const char* contexto;
        const char* titulo;
    } casos[] = {
        {"CADASTRO EQUIPAMENTO", "CADASTRO EQUIPAMENTO - CLASSIFICAÇÃO FISCAL NCM "},
        {"CARTA CORRECAO", "CARTA DE CORREÇÃO - NCM"},
        {"OUTRA TELA", "CLASSIFICAÇÃO FISCAL"},
    };
    for (const Caso& c : casos) {
        FISCAL_SUBFRMCLASSEFISCAL& s = abrir(QString::fromUtf8(c.contexto));
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(G_FORM_ATUAL, "CLASSE FISCAL");
        clicar(s, "BTSAIR");
    }
}

TEST_F(ClasseFiscal, ACodeIsLookedUpExactlyAsTyped)
{
    FISCAL_SUBFRMCLASSEFISCAL& s = abrir("CADASTRO EQUIPAMENTO");
    EXPECT_EQ(s.CMBSEL->text(), "CODIGO");
    EXPECT_TRUE(s.visivel("FRACODIGO"));
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(0, 1), QStringLiteral("DESCRIÇÃO DO CODIGO"));
    for (const char* b : {"BTCONFIRMAR", "BTCANCELAR"}) EXPECT_FALSE(s.visivel(b)) << b;
    // only digits, at most eight
    digitar(s, "TXTCODIGO", "0a1.0121005");
    EXPECT_EQ(s.TXTCODIGO->text(), "01012100");
    teclar(s, "TXTCODIGO", 13);
    EXPECT_TRUE(s.visivel("FRAMOSTRAR"));
    EXPECT_FALSE(s.visivel("FRAMOSTRARGRID"));
    EXPECT_EQ(s.LBLCODIGO->text(), "01012100");
    EXPECT_EQ(s.TXTNOME->text(), "CAVALOS REPRODUTORES");
    EXPECT_EQ(s.LBLGENERO->text(), "1");
    EXPECT_EQ(s.LBLEXTIPI->text(), "");
    for (const char* b : {"BTCONFIRMAR", "BTCANCELAR"}) EXPECT_TRUE(s.visivel(b)) << b;

    // a code it does not hold: the message, and the picker starts again
    s.TXTCODIGO->clear();
    digitar(s, "TXTCODIGO", "0101");
    mensagens.esperar(QStringLiteral("NÃO EXISTE REGISTROS COM ESTE CODIGO"));
    teclar(s, "TXTCODIGO", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(s.TXTCODIGO->text(), "");
    EXPECT_EQ(s.LBLCODIGO->text(), "");
    EXPECT_FALSE(s.visivel("FRAMOSTRAR"));
    EXPECT_FALSE(s.visivel("BTCONFIRMAR"));
    // Enter on an empty box does nothing
    teclar(s, "TXTCODIGO", 13);
}

TEST_F(ClasseFiscal, ADescriptionListsItsClassificationsToPickFrom)
{
    FISCAL_SUBFRMCLASSEFISCAL& s = abrir("CADASTRO EQUIPAMENTO");
    suporte::escolherTexto(s, "CMBSEL", "TEXTO");
    EXPECT_TRUE(s.visivel("FRAGRID"));
    EXPECT_FALSE(s.visivel("FRACODIGO"));
    // a typed "%" is a character to find
    digitar(s, "TXTPESQUISA", "%");
    EXPECT_TRUE(coluna(*s.GRIDDADOS, 0).isEmpty());  // nothing until Enter
    teclar(s, "TXTPESQUISA", 13);
    EXPECT_EQ(coluna(*s.GRIDDADOS, 0), QStringList{"85171231"});
    EXPECT_EQ(s.LBLITG->text(), "1 ITEMS SELECIONADOS");
    EXPECT_TRUE(s.visivel("LBLITG"));

    // the detailed mode searches on every change; "COMEÇO" from the start of the description
    clicar(s, "LBLMOSTRAR");
    EXPECT_EQ(s.FRAGRID->title(), "GRID DIRETO - DIGITE -BUSCA DETALHADA");
    clicar(s, "OPTCOMECA");
    s.TXTPESQUISA->clear();
    digitar(s, "TXTPESQUISA", "MAQ");
    EXPECT_EQ(coluna(*s.GRIDDADOS, 0), QStringList{"84713012"});
    EXPECT_EQ(coluna(*s.GRIDDADOS, 3), QStringList{"84"});
    // commas and full stops are not typed
    digitar(s, "TXTPESQUISA", ",.");
    EXPECT_EQ(s.TXTPESQUISA->text(), "MAQ");
    // a search that finds nothing: the title row only, no count
    digitar(s, "TXTPESQUISA", "X");
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(s.visivel("LBLITG"));

    // a row picked shows the classification; a new search starts from the code
    s.TXTPESQUISA->clear();
    digitar(s, "TXTPESQUISA", "TELEFONES");
    suporte::clicarGrade(s, "GRIDDADOS", 1, 1);
    EXPECT_TRUE(s.visivel("FRAMOSTRAR"));
    EXPECT_EQ(s.LBLCODIGO->text(), "85171231");
    EXPECT_EQ(s.TXTNOME->text(), "TELEFONES 100% DIGITAIS");
    EXPECT_EQ(s.LBLGENERO->text(), "85");
    clicar(s, "BTNOVA");
    EXPECT_EQ(s.CMBSEL->text(), "CODIGO");
    EXPECT_EQ(s.LBLCODIGO->text(), "");
    EXPECT_TRUE(s.visivel("FRACODIGO"));

    // leaving writes nothing and unloads the picker
    clicar(s, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("FISCAL_SUBFRMCLASSEFISCAL"));
}

}  // namespace
