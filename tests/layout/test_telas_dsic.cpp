// The layout check of the correction register in the states the screen walk does not reach by
// its process list alone: the error grid after a search, an error picked, a request called up
// with its linked error, the position page, and a new request for a documented process. Each
// state and every tab page it shows is checked on the demo installation.

#include "respostas.h"
#include "achados.h"
#include "verificacao.h"

#include "support/suporte.h"

#include "desk/SIS_FRMDSIC.h"
#include "desk/telas.h"

#include "core/telas.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

class EstadosDsic : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal(QStringLiteral("1"));
        ui::definirProvedorMensagens(&respostas_);
        impressoras.instalar({QStringLiteral("HP")});
    }

    // The state as it stands and each tab page it shows, brought forward in turn.
    void verificar(Form& t, const QString& estado)
    {
        QApplication::processEvents();
        auto& d = static_cast<desk::SIS_FRMDSIC&>(t);
        const int frente = d.TABGERAL->Tab();
        for (int i = 0; i < d.TABGERAL->Tabs(); ++i) {
            if (!d.TABGERAL->TabVisible(i)) continue;
            d.TABGERAL->setTab(i);
            QApplication::processEvents();
            const QString aqui = estado + QStringLiteral(", aba %1").arg(i);
            for (layout::Achado& a : layout::verificarJanela(t, QStringLiteral("SIS_FRMDSIC"), aqui))
                if (!layout::permitidoEmAlgumaArea(a)) achados_.push_back(std::move(a));
            capturar(t, aqui);
        }
        d.TABGERAL->setTab(frente);
    }
    static void capturar(Form& t, const QString& estado)
    {
        const QString pasta = qEnvironmentVariable("TALVEXO_LAYOUT_CAPTURAS");
        if (pasta.isEmpty()) return;
        QDir().mkpath(pasta);
        QString arquivo = QStringLiteral("SIS_FRMDSIC ") + estado;
        arquivo.replace(QRegularExpression(QStringLiteral("[^\\w ,\\[\\]-]")), QStringLiteral("_"));
        t.grab().save(pasta + QLatin1Char('/') + arquivo + QStringLiteral(".png"));
    }

    layout::RespostasCautelosas respostas_;
    std::vector<layout::Achado> achados_;
};

// A pick list holds its longest entry whole, its arrow beside it.
void inteira(const Combo& c)
{
    int maior = 0;
    for (int i = 0; i < c.count(); ++i) maior = std::max(maior, c.fontMetrics().horizontalAdvance(c.itemText(i)));
    EXPECT_GT(c.count(), 0) << c.objectName().toStdString();
    EXPECT_GE(c.width(), maior + 24) << c.objectName().toStdString() << ": the widest entry needs " << maior + 24
                                     << " px";
}

TEST_F(EstadosDsic, EveryPageTheRegisterShowsFits)
{
    Form& f = Registro::telaPorNome(QStringLiteral("SIS_FRMDSIC"));
    f.show();
    auto& t = static_cast<desk::SIS_FRMDSIC&>(f);
    // the process list and the request kinds show their captions whole
    inteira(*t.CMBSEL);

    escolherTexto(t, "CMBSEL", "CES01-CONSULTAR ERROS DO SISTEMA");
    clicar(t, "BTPESQUISAR");
    verificar(t, QStringLiteral("lista de erros"));
    clicarGrade(t, "GRIDERRO", 1, 0);
    verificar(t, QStringLiteral("erro escolhido"));
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "DSIC01-CONSULTAR PROTOCOLO");
    digitar(t, "TXTNUMERO", "47901");
    teclar(t, "TXTNUMERO", 13);
    verificar(t, QStringLiteral("protocolo"));
    // the process status list holds its longest status whole
    inteira(*t.CMBPOSICAO_PDS);
    digitar(t, "TXTDETALHE_DSIC", "VISTO ");
    clicar(t, "CHKFIN");
    verificar(t, QStringLiteral("posição"));
    clicar(t, "BTCANCELAR");

    escolherTexto(t, "CMBSEL", "CES02-GERAR DSIC DE UM ERRO");
    clicar(t, "BTPESQUISAR");
    clicarGrade(t, "GRIDERRO", 1, 0);
    verificar(t, QStringLiteral("novo protocolo de um erro"));
    inteira(*t.CMBOPCAO);
    clicar(t, "BTCANCELAR");

    clicar(t, "BTGERARDSIC");
    escolherTexto(t, "CMBDOC_AST", "SISTEMA MERIDANO");
    escolherTexto(t, "CMBDOC_TOPICO", "CORREIO INTERNO");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "CORREIO INTERNO");
    escolher(t, "CMBPROCESSOS", 0);
    verificar(t, QStringLiteral("novo protocolo PDS"));

    QStringList texto;
    for (const layout::Achado& a : achados_)
        texto << a.tipo + QLatin1Char(' ') + a.controle + QStringLiteral(" -- ") + a.detalhe + QStringLiteral(" (") +
                     a.estado + QLatin1Char(')');
    EXPECT_TRUE(achados_.empty()) << texto.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
