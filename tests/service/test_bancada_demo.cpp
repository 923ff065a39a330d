// The demo installation's bench: logged in as the demo user, the start page lists a unit at each
// status the bench works on, and each of them opens without a refusal.

#include "bancada_teste.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMTECNICO;

namespace {

void carregarArquivo(const QString& nome)
{
    QFile arquivo(QStringLiteral(TALVEXO_SOURCE_DIR "/db/demo/") + nome);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    QString texto = QString::fromUtf8(arquivo.readAll());
    texto.remove(QRegularExpression(QStringLiteral("^--[^\n]*\n"), QRegularExpression::MultilineOption));
    for (const QString& comando : texto.split(QStringLiteral(";\n")))
        if (!comando.trimmed().isEmpty()) executar(comando);
}

class BancadaDemo : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarArquivo(QStringLiteral("01_demo.sql"));
        carregarArquivo(QStringLiteral("05_bancada.sql"));
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(BancadaDemo, TheDemoUserFindsAUnitAtEachStatusOfTheBench)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    ASSERT_EQ(b.GRIDDADOS->Rows(), 11);
    EXPECT_EQ(b.LBLSELECAO->text(), "BANCADA TECNICA");

    struct Caso {
        const char* os;
        const char* acao;   // where the bench stands after the load
        const char* botao;  // a step it offers there
    };
    const Caso casos[] = {
        {"88001", "INICIO", "BtSalvar"}, {"88002", "INICIO", "BtSalvar"}, {"88003", "SEL", "BTREPARO"},
        {"88004", "SEL", "BTOIP"},       {"88005", "SEL", "BTPARAR"},     {"88006", "SEL", "BTINICIAR"},
        {"88007", "SEL", "BTINICIAR"},   {"88008", "SEL", "BTINICIAR"},   {"88009", "SEL", "BTINICIAR"},
        {"88010", "SEL", "BTINICIAR"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.os);
        int linha = 1;
        while (linha < b.GRIDDADOS->Rows() && b.GRIDDADOS->TextMatrix(linha, 0) != QLatin1String(c.os)) ++linha;
        ASSERT_LT(linha, b.GRIDDADOS->Rows());
        clicarGrade(b, QStringLiteral("GRIDDADOS"), linha, 0);
        EXPECT_EQ(b.LBLOS->text(), c.os);
        EXPECT_EQ(b.LBLPROCESSO->text(), c.acao);
        EXPECT_TRUE(b.visivel(QString::fromLatin1(c.botao)));
        EXPECT_EQ(b.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
        clicar(b, QStringLiteral("BTCANCELAR"));
    }
    EXPECT_TRUE(mensagens.mostradas().empty());
}

TEST_F(BancadaDemo, TheDemoUserRunsUnitsThroughTheBenchsSteps)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    auto status = [](long long os) {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    };
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880001"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_EQ(status(88001), 211);

    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880003"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    mensagens.esperar(service::MSG_REPARO_PARADO(QStringLiteral("88003"), QStringLiteral("221")), INFORMACAO);
    clicar(b, QStringLiteral("BTPARAR"));
    EXPECT_EQ(status(88003), 221);

    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880004"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    clicar(b, QStringLiteral("BTREPARO"));
    escolher(b, QStringLiteral("CMBSOLUCAO"), b.CMBSOLUCAO->findText(QStringLiteral("TROCA DE CAPACITOR")));
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_EQ(status(88004), 400) << "repaired, to quality control";
    EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = 88004"), 1);

    // the launcher panel opens the parts request screen
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                  [](Form& painel) { clicar(painel, QStringLiteral("BTSTP")); });
    clicar(b, QStringLiteral("BTCTRLETECNICO"));
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMSTPECA");
    EXPECT_EQ(telas.aberturas().back().contexto, "TECNICO");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(BancadaDemo, TheDemoUserListsThePartsOfHisRequest)
{
    G_CONTEXTO = QStringLiteral("TECNICO");
    Form& pedido = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTPECA"));
    pedido.Show(true);
    auto* sel = pedido.controleComo<Combo>(QStringLiteral("CMBSEL"));
    ASSERT_EQ(sel->count(), 2);
    escolher(pedido, QStringLiteral("CMBSEL"), sel->findText(QStringLiteral("PEÇAS EM MEU PODER")));
    auto* grade = pedido.controleComo<Grade>(QStringLiteral("GRIDDADOS"));
    ASSERT_EQ(grade->Rows(), 2);
    EXPECT_EQ(grade->TextMatrix(1, 2), "CAPACITOR 470UF");
    EXPECT_EQ(grade->TextMatrix(1, 8), "2");
    escolher(pedido, QStringLiteral("CMBSEL"), sel->findText(QStringLiteral("NOVA")));
    EXPECT_TRUE(pedido.visivel(QStringLiteral("BtSalvar")));
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// Every button the bench shows in a state answers its own Alt key: two buttons of one letter
// (Salvar and Sair) would only move the focus between them.
TEST_F(BancadaDemo, EachShownButtonHasItsOwnAltKey)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    auto teclas = [&b](const char* estado) {
        SCOPED_TRACE(estado);
        std::map<QString, QString> vistas;  // key -> button
        for (Botao* botao : b.findChildren<Botao*>()) {
            if (!botao->isVisibleTo(&b)) continue;
            const QKeySequence tecla = QKeySequence::mnemonic(botao->text());
            if (tecla.isEmpty()) continue;
            const auto [onde, nova] = vistas.emplace(tecla.toString(), botao->objectName());
            EXPECT_TRUE(nova) << tecla.toString().toStdString() << ": " << onde->second.toStdString() << " and "
                              << botao->objectName().toStdString();
        }
        return vistas.size();
    };
    EXPECT_GT(teclas("the start page"), 0u);
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880001"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_TRUE(b.visivel(QStringLiteral("BtSalvar")));
    teclas("the start of a repair");
    clicar(b, QStringLiteral("BTCANCELAR"));
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880003"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    teclas("a unit under repair");
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    teclas("the finish");
    EXPECT_TRUE(mensagens.mostradas().empty());
}

// A unit loaded on the bench says which step it waits for, by the button that takes it: under
// repair the finish or the stop, stopped the start again and then the save.
TEST_F(BancadaDemo, ALoadedUnitNamesTheStepItWaitsFor)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    const struct {
        const char* ctrli;
        const char* botao;
        const char* ajuda;
    } casos[] = {
        {"P880003", "BTREPARO",
         "UNIDADE EM REPARO: TECLE ENCERRAR PARA FINALIZAR O REPARO OU PARAR PARA INTERROMPE-LO"},
        {"P880006", "BTINICIAR",
         "TECLE INICIAR E DEPOIS SALVAR PARA REGISTRAR O REINICIO DO REPARO DESTA ORDEM DE SERVIÇO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ctrli);
        digitar(b, QStringLiteral("TXTNUMERO"), QString::fromLatin1(c.ctrli));
        teclar(b, QStringLiteral("TXTNUMERO"), 13);
        ASSERT_EQ(b.LBLPROCESSO->text(), "SEL");
        EXPECT_TRUE(b.visivel(QString::fromLatin1(c.botao)));
        EXPECT_TRUE(b.LBLMSGTECNICO->isVisibleTo(&b));
        EXPECT_EQ(b.LBLMSGTECNICO->text(), QString::fromUtf8(c.ajuda));
        clicar(b, QStringLiteral("BTCANCELAR"));
    }
    // the finish page does not keep the unit's waiting step
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880003"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    clicar(b, QStringLiteral("BTREPARO"));
    EXPECT_EQ(b.LBLMSGTECNICO->text(), "");
}

}  // namespace
