// The demo installation's correction register, opened by name as the help dialog's "DSIC" opens
// it: the demo user browses the open errors, calls the demo's request up with its linked error,
// and opens a request for the mail's error.

#include "support/suporte.h"

#include "desk/SIS_FRMDSIC.h"
#include "desk/telas.h"

#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMDSIC;

namespace {

// Fixture that loads the demo data afresh and registers the screens of both desk and core, so that
// the form can be asked for by name.
class TelaDsicDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("1");
        // Saving the request prints a document, which the test counts at its end.
        impressoras.instalar({QStringLiteral("HP")});
    }
};

TEST_F(TelaDsicDemo, TheDemoUserBrowsesTheErrorsCallsTheRequestUpAndOpensOne)
{
    Form& f = Registro::telaPorNome(QStringLiteral("SIS_FRMDSIC"));
    f.Show(true);
    // The cast is unchecked and holds only because the name asked for above is this class's own.
    auto& t = static_cast<SIS_FRMDSIC&>(f);
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{"CES01-CONSULTAR ERROS DO SISTEMA", "CES02-GERAR DSIC DE UM ERRO",
                                                    "DSIC01-CONSULTAR PROTOCOLO", "DSIC02-REIMPRIMIR PROTOCOLO",
                                                    "PDS01-GERAR DSIC DE PROCESSO"}));

    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS DO SISTEMA");
    clicar(t, "BTPESQUISAR");
    QStringList erros;
    // Row 0 is the heading, so the errors start at row 1.
    for (int l = 1; l < t.GRIDERRO->Rows(); ++l) erros << t.GRIDERRO->TextMatrix(l, 0);
    EXPECT_EQ(erros, (QStringList{"47902", "47901", "47904"}));  // the closed one is not listed
    // Row 2 is error 47901, the second in the order just checked.
    clicarGrade(t, "GRIDERRO", 2, 1);
    EXPECT_EQ(t.LBLERRO->text(), "CARREGAR_GRIDCORREIO");
    EXPECT_EQ(t.GRIDDETALHE_ERRO->Rows(), 3);
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "DSIC01-CONSULTAR PROTOCOLO");
    digitar(t, "TXTNUMERO", "47901");
    // 13 is the Enter key, which calls up the number typed.
    teclar(t, "TXTNUMERO", 13);
    // Request and error numbers overlap: request 47901 belongs to error 47902.
    EXPECT_EQ(t.LBLNR_ERRO->text(), "47902");
    EXPECT_TRUE(t.OPTPRI_MEDIA->Value());
    EXPECT_TRUE(t.TXTDETALHE_DSIC->text().contains(QStringLiteral("FICHA DE ENTRADA")));
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC DE UM ERRO");
    escolherTexto(t, "CMBMODULOMERIDANO", QStringLiteral("SERVIÇO"));
    clicar(t, "BTPESQUISAR");
    clicarGrade(t, "GRIDERRO", 2, 1);
    EXPECT_EQ(t.TXTTITULO->text(), "S-0111-00025-CARREGAR_GRIDCORREIO");
    digitar(t, "TXTDETALHE_DSIC", "A CAIXA DE MENSAGENS NAO CARREGA");
    // The message comes up during the click, so it has to be expected beforehand.
    mensagens.esperar(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
    clicar(t, "BtSalvar");
    // The link runs the other way round here: the new request takes the next number, 47902, and is
    // written to error 47901.
    EXPECT_EQ(consultar("SELECT NR_DSIC FROM meridano_erro WHERE NR_ERRO = 47901")["NR_DSIC"].texto(), "47902");
    // One document in all: calling up the existing request printed nothing.
    EXPECT_EQ(impressoras.documentos().size(), 1u);
}

}  // namespace
