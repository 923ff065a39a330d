// The demo installation's goods-in ticket, defect register and documentation library: logged in
// as the demo user, each unit of the demo rows opens, alters and saves on the ticket with its
// photo, the register lists the defects the ticket offers and the library leads to a model's and a
// software's documents.

#include "bancada_teste.h"

#include "service/intake/DEREC_FRMFICHA_ENTRADA.h"
#include "service/intake/KORVANTE_FRMCADASTRO_DEFEITO.h"
#include "service/technical/KORVANTE_FRMDOCTECNICO.h"

#include <QDir>
#include <QFile>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::DEREC_FRMFICHA_ENTRADA;

namespace {

// The framework runs SetUp anew before each TEST_F here, so a test starts from freshly loaded demo
// rows and an open session and needs nothing from the test before it.
class FichaDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        // This override hides the base's set-up, so the base has to be called by hand.
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }

    // Picks an entry by its text, so a test doesn't depend on the order of the list. A failed
    // ASSERT returns from this helper alone: the test is marked as failed but runs on with nothing
    // chosen.
    static void escolherTexto(Form& f, const QString& combo, const QString& texto)
    {
        auto* c = f.controleComo<Combo>(combo);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        escolher(f, combo, i);
    }
};

TEST_F(FichaDemo, TheDemoUserAltersAndSavesEachDemoUnitsTicket)
{
    // the demo's shared files, as the demo command copies them
    const QString fotos = QDir(pastaInstalacao()).filePath(QStringLiteral("dados/FOTOS/PRODUTO"));
    ASSERT_TRUE(QDir().mkpath(fotos));
    // The destructor also runs when an ASSERT leaves the test early, and it removes the whole
    // FOTOS folder, so no photo stays behind for other tests.
    struct Remover {
        QString p;
        ~Remover() { QDir(p).removeRecursively(); }
    } remover{QDir(pastaInstalacao()).filePath(QStringLiteral("dados/FOTOS"))};
    // QFile::copy doesn't overwrite and returns false when the target exists, so a photo left from
    // an earlier run fails here.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEXO_SOURCE_DIR "/db/demo/arquivos/FOTOS/PRODUTO/NOTEBOOK_DEMO_N1.png"),
                            fotos + QStringLiteral("/NOTEBOOK_DEMO_N1.png")));

    clicar(tela<core::ABERTURA>(), QStringLiteral("MNUFICHAENTRADA"));
    auto& t = tela<DEREC_FRMFICHA_ENTRADA>();
    EXPECT_EQ(t.LBLSELECAO->text(), "FICHA DE ENTRADA");
    struct Caso {
        const char* numero;
        const char* cliente;
        int linhas;  // the checklist of the product's class
        bool etiquetas;
    };
    // The first unit answers CMBE1 to CMBE5 and hides the label frame; the second answers CMBE1 to
    // CMBE8 and shows it.
    const Caso casos[] = {{"593001", "CLIENTE FICHA DEMO LTDA", 5, false},
                          {"593002", "CLIENTE ETIQUETA DEMO SA", 8, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Both units go through the same open form. That works because a save leaves it at SEL,
        // where a process can be chosen again.
        escolherTexto(t, "CMBSEL", QStringLiteral("ALTERAR FICHA DE ENTRADA"));
        digitar(t, "TXTNUMERO", QString::fromLatin1(c.numero));
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLCLIENTE->text(), QString::fromLatin1(c.cliente));
        EXPECT_EQ(t.LBLSTATUSMERIDANO->text(), "AGUARDANDO TECNICO");
        EXPECT_EQ(t.LBLSTATUSOS->text(), "OS ABERTA");
        EXPECT_EQ(t.visivel("FRAIBM"), c.etiquetas);
        clicar(t, "BtAlterar");
        escolherAba(t, "TABGERAL", DEREC_FRMFICHA_ENTRADA::ABA_FICHA);
        escolherAba(t, "TABOS", DEREC_FRMFICHA_ENTRADA::ABA_PRODUTO);
        for (int i = 1; i <= c.linhas; ++i) escolherTexto(t, QStringLiteral("CMBE%1").arg(i), QStringLiteral("SIM"));
        // The number in the serial keeps the two apart (NOVA-593001, NOVA-593002); the save
        // refuses a serial that another open order carries.
        digitar(t, "TXTSERIE", QStringLiteral("NOVA-") + QString::fromLatin1(c.numero));
        clicar(t, "BtSalvar");
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        // The unit is typed without its letter but stored with it: 593001 is read back as P593001.
        EXPECT_EQ(consultar("SELECT SERIE_PECA FROM OS WHERE CTRL_INTERNO = ?", {QStringLiteral("P") + c.numero})
                      .campo(0)
                      .texto(),
                  QStringLiteral("NOVA-") + QString::fromLatin1(c.numero));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());

    // the notebook's photo
    escolherTexto(t, "CMBSEL", QStringLiteral("CONSULTAR FICHA DE ENTRADA"));
    digitar(t, "TXTNUMERO", QStringLiteral("593001"));
    teclar(t, "TXTNUMERO", 13);
    escolherAba(t, "TABGERAL", DEREC_FRMFICHA_ENTRADA::ABA_FOTO);
    EXPECT_TRUE(t.visivel("PCTPRODUTO"));
    // A visible picture box alone would not show that the file was read, so the pixmap is checked
    // too.
    EXPECT_FALSE(t.PCTPRODUTO->pixmap().isNull());
}

TEST_F(FichaDemo, TheDemoRegisterAndLibraryHaveTheirRows)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNUCADDEFE"));
    auto& r = tela<service::KORVANTE_FRMCADASTRO_DEFEITO>();
    EXPECT_EQ(r.GRIDCADASTRO->Rows(), 5);
    EXPECT_EQ(r.GRIDCADASTRO->TextMatrix(1, 2), "NOTEBOOK");
    clicar(r, "BtSair");

    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_BTEC_DOC"));
    auto& d = tela<service::KORVANTE_FRMDOCTECNICO>();
    clicar(d, "OPTHARDWARE");
    // The order of the choices matters: a text must already be in its list when its turn comes,
    // and the ASSERT in escolherTexto reports one that is not.
    escolherTexto(d, "CMBOPCAO", QStringLiteral("CONSULTAR"));
    escolherTexto(d, "CMBEQUIPAMENTO", QStringLiteral("NOTEBOOK"));
    escolherTexto(d, "CMBFABRICANTE", QStringLiteral("FABRICANTE NORTE"));
    escolherTexto(d, "CMBPRODUTO", QStringLiteral("NOTEBOOK DEMO N1"));
    escolherAba(d, "TABGERAL", service::KORVANTE_FRMDOCTECNICO::ABA_BIT);
    escolherTexto(d, "CMBBITS", QStringLiteral("BIT TÉCNICA"));
    escolherTexto(d, "CMBDICA", QStringLiteral("BIT 01 - BATERIA"));
    EXPECT_EQ(d.TXTDOCUMENTO->text(), "DESCONECTAR A BATERIA ANTES DE ABRIR O GABINETE");
    EXPECT_EQ(d.TXTOBSERVACAO->text(), "CONFERIR A BATERIA ANTES DO TESTE DE CARGA");

    clicar(d, "BTCANCELAR");
    clicar(d, "OPTSOFTWARE");
    escolherTexto(d, "CMBOPCAO", QStringLiteral("CONSULTAR"));
    // The code is typed in lower case and no Enter follows, yet CMBINF must offer its entry
    // straight after.
    digitar(d, "TXTCODSOFTWARE", QStringLiteral("diag-01"));
    escolherTexto(d, "CMBINF", QStringLiteral("DEFEITOS&SOLUÇOES"));
    escolherTexto(d, "CMBNOME_INF", QStringLiteral("NAO ENCONTRA O DISCO"));
    EXPECT_EQ(d.TXTDOCDEFEITOSOFT->text(), "VERIFICAR O MODO DO CONTROLADOR NO SETUP");
    // Checked once at the end, this covers the register as well as both halves of the library.
    EXPECT_TRUE(mensagens.mostradas().empty());
}

}  // namespace
