// A screen's long search shown as its rows arrive (ui::PesquisaNaTela over db::Conexao::lerAosPoucos):
// the grid fills while the statement runs, Cancelar (the strip's button, or Esc) stops it on the
// server keeping the rows read and saying how many, what the user asked meanwhile waits for the
// rows and then runs on all of them, and the next search answers at once.

#include "support/suporte.h"

#include "platform/controle_grade.h"
#include "platform/pesquisa_tela.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaPesquisa : public Form {
public:
    TelaPesquisa() : Form("SIS_FRMPESQUISALONGA")
    {
        GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 120, 9000, 4000);
        LBLITENSELECIONADOS = criar<Rotulo>("LBLITENSELECIONADOS", 120, 4200, 4000, 240);
        TXTFILTRO = criar<CaixaTexto>("TXTFILTRO", 120, 4500, 2000, 300);
        BTPESQUISAR = criar<Botao>("BTPESQUISAR", 2400, 4500, 1200, 360);
        BTIMPRIMIR = criar<Botao>("BTIMPRIMIR", 3800, 4500, 1200, 360);
        GRIDDADOS->setCols(2);
        GRIDDADOS->setRows(1);
        BTPESQUISAR->Click = [this] {
            trap("K-9999-00001", "BTPESQUISAR_Click", [this] {
                GRIDDADOS->setRows(1);
                PesquisaNaTela pesquisa(*this, *GRIDDADOS);
                db::Conexao c = suporte::conexao();
                MontagemLinha m;
                std::vector<LinhaGrade> linhas;
                c.lerAosPoucos(
                    sql, {}, [](const db::ColunasLidas&) {},
                    [&](const db::LinhaLida& l) {
                        m << l.texto(0) << l.texto(1);
                        linhas.push_back(m.tirar());
                    },
                    [&] {
                        GRIDDADOS->tomarLinhas(GRIDDADOS->Rows(), std::move(linhas));
                        linhas.clear();
                        LBLITENSELECIONADOS->setText(
                            QStringLiteral("Foram selecionados >> %1 Items").arg(GRIDDADOS->Rows() - 1));
                        contagens.push_back(GRIDDADOS->Rows() - 1);
                    });
                pesquisa.concluir(GRIDDADOS->Rows() - 1);
                ++pesquisas;
            });
        };
        BTIMPRIMIR->Click = [this] { impressoes.push_back(GRIDDADOS->Rows() - 1); };
        TXTFILTRO->KeyPress = [this](int& tecla) { teclas.push_back(tecla); };
    }
    Grade* GRIDDADOS;
    Rotulo* LBLITENSELECIONADOS;
    CaixaTexto* TXTFILTRO;
    Botao *BTPESQUISAR, *BTIMPRIMIR;
    QString sql;
    std::vector<int> contagens, impressoes, teclas;
    int pesquisas = 0;
};

class PesquisaLonga : public suporte::Teste {
protected:
    // Runs `acao` once the grid shows at least `linhas` rows, while the search still runs.
    static void quando(TelaPesquisa& t, int linhas, std::function<void()> acao)
    {
        auto* relogio = new QTimer(&t);
        QObject::connect(relogio, &QTimer::timeout, &t, [&t, linhas, relogio, acao] {
            if (t.GRIDDADOS->Rows() - 1 < linhas) return;
            relogio->stop();
            relogio->deleteLater();
            acao();
        });
        relogio->start(5);
    }
    static QString lenta(const char* marca)
    {
        // rows of a few thousand characters, one every hundredth of a second
        return QStringLiteral("SELECT seq, REPEAT('x', 3000), SLEEP(0.01) AS %1_%2 FROM seq_1_to_100000")
            .arg(QLatin1String(marca))
            .arg(QCoreApplication::applicationPid());
    }
    static long long emCurso(const char* marca)
    {
        return suporte::consultar("SELECT COUNT(*) AS N FROM information_schema.PROCESSLIST WHERE INFO LIKE ? AND "
                                  "ID <> CONNECTION_ID()",
                                  {QStringLiteral("%%1_%2%").arg(QLatin1String(marca)).arg(QCoreApplication::applicationPid())})
            .campo(0)
            .inteiro();
    }
};

// Cancelar while the rows come: the statement leaves the server, the rows shown stay, the box says
// how many, the count grew batch by batch, and the next search answers whole.
TEST_F(PesquisaLonga, CancelarStopsTheSearchKeepingTheRowsReadAndTheNextOneAnswers)
{
    TelaPesquisa& t = tela<TelaPesquisa>();
    t.sql = lenta("cancelar");
    quando(t, 30, [&] {
        EXPECT_TRUE(t.controle("BTCANCELARPESQUISA")->isVisibleTo(&t));
        EXPECT_TRUE(emCurso("cancelar") == 1) << "the statement is not running";
        suporte::clicar(t, "BTCANCELARPESQUISA");
        // no row comes after Cancelar: the box names the rows the grid shows now
        mensagens.esperar(mensagemPesquisaCancelada(t.GRIDDADOS->Rows() - 1), OK_SOMENTE | INFORMACAO, "ATENÇÃO");
    });
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(mensagens.consumido());
    const int lidas = t.GRIDDADOS->Rows() - 1;
    EXPECT_GE(lidas, 30);
    EXPECT_LT(lidas, 2000);
    EXPECT_EQ(t.contagens.back(), lidas);
    EXPECT_GT(t.contagens.size(), 2u) << "the count grew as the rows came";
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> %1 Items").arg(lidas));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 0), "1");
    EXPECT_TRUE(suporte::ateQue([] { return emCurso("cancelar") == 0; })) << "the statement goes on on the server";
    EXPECT_FALSE(t.controle("BTCANCELARPESQUISA")->isVisibleTo(&t));

    // the next search answers, whole
    t.sql = QStringLiteral("SELECT seq, 'B' FROM seq_1_to_3000");
    mensagens.limpar();
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows() - 1, 3000);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(3000, 0), "3000");
    EXPECT_EQ(t.pesquisas, 2);
}

// Esc stops the search as Cancelar does.
TEST_F(PesquisaLonga, EscStopsTheSearch)
{
    TelaPesquisa& t = tela<TelaPesquisa>();
    t.sql = lenta("esc");
    quando(t, 10, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(t.GRIDDADOS, &esc);
        mensagens.esperar(mensagemPesquisaCancelada(t.GRIDDADOS->Rows() - 1), OK_SOMENTE | INFORMACAO, "ATENÇÃO");
    });
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_TRUE(suporte::ateQue([] { return emCurso("esc") == 0; }));
}

// What the user asks while the rows come (the printout, a key in a box) waits until they are in,
// the strip says so, and then it runs on all of them; Cancelar drops what waited.
TEST_F(PesquisaLonga, WhatTheUserAsksMeanwhileWaitsForEveryRow)
{
    TelaPesquisa& t = tela<TelaPesquisa>();
    t.sql = QStringLiteral("SELECT seq, REPEAT('x', 3000), SLEEP(IF(seq > 20, 0.005, 0)) FROM seq_1_to_300");
    quando(t, 10, [&] {
        suporte::clicar(t, "BTIMPRIMIR");
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QCoreApplication::sendEvent(t.TXTFILTRO, &a);
        EXPECT_TRUE(t.impressoes.empty()) << "the printout ran on part of the rows";
        EXPECT_TRUE(t.teclas.empty());
        const auto* faixa = t.findChild<QWidget*>("FRAPESQUISA");
        ASSERT_TRUE(faixa);
        EXPECT_TRUE(faixa->isVisibleTo(&t));
        const auto textos = faixa->findChildren<QLabel*>();
        bool diz = false;
        for (const QLabel* l : textos) diz = diz || l->text() == mensagemPedidoSegurado();
        EXPECT_TRUE(diz) << "the strip does not say the printout waits";
    });
    suporte::clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows() - 1, 300);
    QCoreApplication::processEvents();  // the program waits for the user again
    QCoreApplication::processEvents();
    EXPECT_EQ(t.impressoes, std::vector<int>{300});
    EXPECT_EQ(t.teclas, std::vector<int>{'A'});

    // asked, then stopped: nothing runs
    t.impressoes.clear();
    t.sql = lenta("segurada");
    quando(t, 10, [&] {
        suporte::clicar(t, "BTIMPRIMIR");
        suporte::clicar(t, "BTCANCELARPESQUISA");
        mensagens.esperar(mensagemPesquisaCancelada(t.GRIDDADOS->Rows() - 1), OK_SOMENTE | INFORMACAO, "ATENÇÃO");
    });
    suporte::clicar(t, "BTPESQUISAR");
    QCoreApplication::processEvents();
    EXPECT_TRUE(t.impressoes.empty());
}

// The strip says its whole message whatever the width of the grid it stands over: the message that
// an asked action waits runs over as many lines as the strip's width needs, beside the bar and clear
// of the Cancelar button, and the strip stays within the screen.
TEST_F(PesquisaLonga, TheStripSaysItsWholeMessageAtAnyWidth)
{
    TelaPesquisa& t = tela<TelaPesquisa>();
    for (const int largura : {220, 600, 1200}) {
        t.GRIDDADOS->setGeometry(8, 8, largura, 300);
        t.resize(std::max(t.width(), largura + 40), t.height());
        t.sql = QStringLiteral("SELECT seq, REPEAT('x', 3000), SLEEP(IF(seq > 20, 0.005, 0)) FROM seq_1_to_300");
        quando(t, 10, [&] { suporte::clicar(t, "BTIMPRIMIR"); });
        bool vista = false;
        quando(t, 40, [&] {
            const auto* faixa = t.findChild<QWidget*>("FRAPESQUISA");
            ASSERT_TRUE(faixa);
            const QLabel* rotulo = nullptr;
            for (const QLabel* l : faixa->findChildren<QLabel*>())
                if (l->text() == mensagemPedidoSegurado()) rotulo = l;
            ASSERT_TRUE(rotulo) << "at " << largura;
            const QWidget* botao = t.controle("BTCANCELARPESQUISA");
            const QRect r = rotulo->contentsRect();
            const int preciso = rotulo->fontMetrics()
                                    .boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap | rotulo->alignment(),
                                                  rotulo->text())
                                    .height();
            EXPECT_LE(preciso, r.height()) << "the message is cut at a grid " << largura << " pixels wide";
            EXPECT_LE(rotulo->fontMetrics().boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap,
                                                          rotulo->text()).width(),
                      r.width())
                << "at " << largura;
            EXPECT_FALSE(rotulo->geometry().intersects(botao->geometry())) << "at " << largura;
            EXPECT_TRUE(faixa->rect().contains(rotulo->geometry())) << "at " << largura;
            EXPECT_TRUE(t.rect().contains(faixa->geometry())) << "at " << largura;
            vista = true;
        });
        suporte::clicar(t, "BTPESQUISAR");
        EXPECT_TRUE(vista) << "at " << largura;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace
