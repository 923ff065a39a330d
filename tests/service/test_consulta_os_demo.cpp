// The demo installation's service-order inquiry: the demo user opens it from the bench's
// "&Detalhe", finds a demo order by its control number and reads it on its tabs.

#include "bancada_teste.h"

#include "service/KORVANTE_FRMORDEMSERVICO.h"

#include <QFile>
#include <QRegularExpression>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMORDEMSERVICO;

namespace {

class ConsultaDemo : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        for (const char* arquivo : {"01_demo.sql", "05_bancada.sql", "10_consulta_os.sql"}) {
            QFile f(QStringLiteral(TALVEXO_SOURCE_DIR "/db/demo/") + QString::fromLatin1(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
            QString texto = QString::fromUtf8(f.readAll());
            texto.remove(QRegularExpression(QStringLiteral("^--[^\n]*\n"), QRegularExpression::MultilineOption));
            for (const QString& comando : texto.split(QStringLiteral(";\n")))
                if (!comando.trimmed().isEmpty()) executar(comando);
        }
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(ConsultaDemo, TheDemoUserLooksUpABenchOrderFromTheBenchsDetailButton)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTOS"));
    KORVANTE_FRMORDEMSERVICO& t = tela<KORVANTE_FRMORDEMSERVICO>();
    EXPECT_EQ(t.LBLSELECAO->text(), "DETALHE SERVIÇO");
    digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("880003"));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "88003");
    clicarGrade(t, QStringLiteral("GRIDDADOS"), 1, 1);
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P880003");
    EXPECT_EQ(t.LBLIBM52S->text(), "52SDM88003BRCE2650C003");
    EXPECT_TRUE(t.TABGERAL->TabVisible(8));
    EXPECT_EQ(t.GRIDRME->TextMatrix(1, 0), "88301");
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
