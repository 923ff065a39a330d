// The task manager's states that its process list does not reach (its processes change no
// state): a view listed and a task's short view, a task read (with the party it concerns), and a
// new task through each kind, action and object, every tab page of each shown in turn. Each state
// passes the layout check; with TALVEXO_LAYOUT_CAPTURAS set each is also saved as a picture.

#include "achados.h"
#include "areas.h"
#include "respostas.h"
#include "verificacao.h"

#include "support/suporte.h"

#include "desk/SIS_FRMGERSERV.h"

#include "platform/controles.h"
#include "platform/globais.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using desk::SIS_FRMGERSERV;

namespace {

class EstadosTarefas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        layout::telasDaArea(QStringLiteral("desk"));  // every area's screens registered, as the program does
        ui::definirProvedorMensagens(&respostas_);
    }

    SIS_FRMGERSERV& abrir()
    {
        Registro::descarregarTudo();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        auto& t = static_cast<SIS_FRMGERSERV&>(Registro::telaPorNome(QStringLiteral("SIS_FRMGERSERV")));
        t.show();
        QApplication::processEvents();
        return t;
    }

    // The state as it stands and with each of its visible tabs in front.
    void verificar(SIS_FRMGERSERV& t, const QString& estado)
    {
        const int original = t.TABGERAL->Tab();
        for (int aba = -1; aba < t.TABGERAL->Tabs(); ++aba) {
            if (aba >= 0 && (aba == original || !t.TABGERAL->TabVisible(aba))) continue;
            if (aba >= 0) t.TABGERAL->setTab(aba);
            QApplication::processEvents();
            const QString aqui = aba < 0 ? estado : estado + QStringLiteral(", aba %1").arg(aba);
            for (const layout::Achado& a : layout::verificarJanela(t, QStringLiteral("SIS_FRMGERSERV"), aqui))
                if (!layout::permitidoEmAlgumaArea(a))
                    ADD_FAILURE() << a.chave().toStdString() << " -- " << a.detalhe.toStdString() << " ("
                                  << a.estado.toStdString() << ")";
            capturar(t, aqui);
        }
        t.TABGERAL->setTab(original);
    }

    static void capturar(QWidget& t, const QString& estado)
    {
        const QString pasta = qEnvironmentVariable("TALVEXO_LAYOUT_CAPTURAS");
        if (pasta.isEmpty()) return;
        QDir().mkpath(pasta);
        QString arquivo = QStringLiteral("SIS_FRMGERSERV ") + estado;
        arquivo.replace(QRegularExpression(QStringLiteral("[^\\w ,\\[\\]-]")), QStringLiteral("_"));
        t.grab().save(pasta + QLatin1Char('/') + arquivo.left(150) + QStringLiteral(".png"));
    }

    layout::RespostasCautelosas respostas_;
};

TEST_F(EstadosTarefas, EveryStateOfTheTaskManagerFits)
{
    // the lists: each view, a task's short view and a task read (the one about a supplier)
    for (const char* visao :
         {"SERVIÇO NOVO", "SERVIÇO LIDOS", "SERVIÇO ARQUIVADO", "SERVIÇO ANDAMENTO", "SERVIÇO PENDENTE"}) {
        SCOPED_TRACE(visao);
        SIS_FRMGERSERV& t = abrir();
        suporte::escolherTexto(t, "CMBOPCAO", QString::fromUtf8(visao));
        verificar(t, QString::fromUtf8(visao));
        if (t.GRIDGERSERV->Rows() < 2) continue;
        int linha = 1;
        for (int r = 1; r < t.GRIDGERSERV->Rows(); ++r)
            if (t.GRIDGERSERV->TextMatrix(r, 7) == QLatin1String("4")) linha = r;
        suporte::duploCliqueGrade(t, "GRIDGERSERV", linha, 0);
        verificar(t, QString::fromUtf8(visao) + QStringLiteral(", tarefa"));
        suporte::clicar(t, "BTLER");
        verificar(t, QString::fromUtf8(visao) + QStringLiteral(", VER"));
    }

    // a new task: each kind, action and external object
    struct Passo {
        const char* tipo;
        const char* acao;
        const char* objeto;
    };
    const Passo passos[] = {{nullptr, nullptr, nullptr},
                            {"INTERNO", nullptr, nullptr},
                            {"INTERNO", "SERVIÇO INTERNO", nullptr},
                            {"INTERNO", "ENTRAR CONTATO ", nullptr},
                            {"INTERNO", "OUTROS", nullptr},
                            {"EXTERNO", "RETIRAR PEDIDO DE COMPRA", nullptr},
                            {"EXTERNO", "RETIRAR PEDIDO DE COMPRA", "PEDIDO COMPRA"},
                            {"EXTERNO", "RETIRAR PEDIDO DE COMPRA", "FORNECEDOR"},
                            {"EXTERNO", "ENTREGAR/RETIRAR RMA", "RMA"},
                            {"EXTERNO", "ENTREGAR/RETIRAR RMA", "FABRICANTE"}};
    for (const Passo& p : passos) {
        QString estado = QStringLiteral("ANOTAR");
        for (const char* s : {p.tipo, p.acao, p.objeto})
            if (s) estado += QStringLiteral(", ") + QString::fromUtf8(s).trimmed();
        SCOPED_TRACE(estado.toStdString());
        SIS_FRMGERSERV& t = abrir();
        suporte::clicar(t, "BTANOTAR");
        suporte::escolherTexto(t, "CMBDESTINATARIO", QStringLiteral("SUPERVISOR DEMO"));
        if (p.tipo) suporte::escolherTexto(t, QStringLiteral("CMBTIPOSERVIÇO"), QString::fromUtf8(p.tipo));
        if (p.acao) suporte::escolherTexto(t, QStringLiteral("CMBAÇÃO"), QString::fromUtf8(p.acao));
        if (p.objeto) suporte::escolherTexto(t, "CMBSERVSEL", QString::fromUtf8(p.objeto));
        verificar(t, estado);
    }
    Registro::descarregarTudo();
}

}  // namespace
