// The demo installation's bench: logged in as the demo user, the start page lists a unit at each
// status the bench works on, and each of them opens without a refusal.

#include "bancada_teste.h"

#include "service/bench/bancada_finalizacao.h"
#include "service/bench/bancada_status.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::CampoFinalizacao;
using service::EXIGENCIAS_DA_FINALIZACAO;
using service::ExigenciasFinalizacao;
using service::KORVANTE_FRMTECNICO;

namespace {

// Message boxes answered OK as they come, their texts kept: for a refusal or a save whose text is
// read once it is shown.
struct TextosDasCaixas : ProvedorMensagens {
    QStringList textos;
    int mostrar(const CaixaMensagem& cx) override
    {
        textos << cx.texto;
        return RESP_OK;
    }
};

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
    bancada::certificar(b);
    mensagens.esperar(bancada::gravada(88001, 211), INFORMACAO);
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
    mensagens.esperar(bancada::gravada(88004, 400), INFORMACAO);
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
    auto teclas = [&b](const char* estado) { EXPECT_EQ(teclasRepetidas(b), QStringList()) << estado; };
    teclas("the start page");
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

// The whole demo installation: the bench finishes the units the other roads bring it.
class BancadaDemoCompleta : public Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    }

    static KORVANTE_FRMTECNICO& bancada() { return tela<KORVANTE_FRMTECNICO>(); }

    static void pesquisar(const QString& ctrli)
    {
        digitar(bancada(), QStringLiteral("TXTNUMERO"), ctrli);
        teclar(bancada(), QStringLiteral("TXTNUMERO"), 13);
    }

    static long long posicao(long long os)
    {
        return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os})["SPS"].inteiro();
    }

    // A field of the finish is offered when its tab is shown and it stands visible on its page.
    static bool oferecido(KORVANTE_FRMTECNICO& b, CampoFinalizacao campo)
    {
        static const std::map<CampoFinalizacao, const char*> controles{
            {CampoFinalizacao::Situacao, "CMBSITUACAO"},  {CampoFinalizacao::Observacao, "TXTOBS_CONCLUIR"},
            {CampoFinalizacao::Solucao, "CMBSOLUCAO"},    {CampoFinalizacao::Defeito, "TXTDEFEITOENCONTRADO"},
            {CampoFinalizacao::SemConserto, "CMBSEMCONSERTO"}, {CampoFinalizacao::Laudo, "TXTLAUDO"}};
        auto* w = qobject_cast<QWidget*>(b.objeto(QString::fromLatin1(controles.at(campo))));
        for (int aba = 0; aba < b.TABGERAL->Tabs(); ++aba)
            if (QWidget* pagina = b.TABGERAL->pagina(aba); pagina->isAncestorOf(w))
                return b.TABGERAL->TabVisible(aba) && w->isVisibleTo(pagina);
        return false;
    }
};

// The demo's unit of the supplier's budget (account 3 at the supplier, warranty account 19 here),
// back repaired and released by the laboratory (209): the bench starts its tests (219); the
// finishing page shows no test result until the technician chooses one, asks for it, and the
// result chosen hands the unit to quality control (425).
TEST_F(BancadaDemoCompleta, TheSuppliersRepairedUnitIsFinishedWithTheTestResultChosen)
{
    constexpr long long OS = 88324;
    executar("UPDATE os_arquivo_posicao SET SPS = 209 WHERE NR_OS = ?", {OS});
    executar("UPDATE os_ctrlepf SET SPS = 952, SIT_REG = 'F' WHERE NR_OS = ?", {OS});
    KORVANTE_FRMTECNICO& b = bancada();
    pesquisar(QStringLiteral("P883240"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    bancada::certificar(b);
    mensagens.esperar(bancada::gravada(OS, 219), INFORMACAO);
    clicar(b, QStringLiteral("BtSalvar"));
    ASSERT_EQ(posicao(OS), 219);

    pesquisar(QStringLiteral("P883240"));
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    EXPECT_EQ(b.CMBSITUACAO->text(), "") << "a result shown that nobody chose";
    EXPECT_TRUE(oferecido(b, CampoFinalizacao::Situacao));
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! SITUAÇÃO !! não Foi "
                                     "Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO,
                      QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_EQ(posicao(OS), 219);

    escolherTexto(b, QStringLiteral("CMBSITUACAO"), service::TESTE_CTRLEPF_OK);
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CONTROLADORA TROCADA PELO FORNECEDOR, TESTES OK"));
    mensagens.esperar(bancada::gravada(OS, 425), INFORMACAO);
    clicar(b, QStringLiteral("BtSalvar"));
    EXPECT_EQ(posicao(OS), 425);
    EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {OS}), 1);
    EXPECT_TRUE(mensagens.consumido());
}

// A finish saved with no situation chosen is refused naming the field as the finishing page shows
// it, above the situation list: a unit back from an outside repair's tests (219) and an internal
// production order (212), whose pages start with no situation chosen.
TEST_F(BancadaDemoCompleta, AFinishWithoutItsSituationNamesTheFieldThePageShows)
{
    struct Caso {
        const char* ctrli;
        long long os, sps;
    };
    const Caso casos[] = {{"P880005", 88005, 219}, {"P880002", 88002, 212}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ctrli);
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {c.sps, c.os});
        KORVANTE_FRMTECNICO& b = bancada();
        pesquisar(QString::fromLatin1(c.ctrli));
        clicar(b, QStringLiteral("BTREPARO"));
        ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
        ASSERT_EQ(b.CMBSITUACAO->text(), "");
        TextosDasCaixas caixas;
        definirProvedorMensagens(&caixas);
        clicar(b, QStringLiteral("BtSalvar"));
        definirProvedorMensagens(&mensagens);
        ASSERT_EQ(caixas.textos.size(), 1) << caixas.textos.join('\n').toStdString();
        EXPECT_EQ(posicao(c.os), c.sps) << "the refused finish moved the unit";
        // the field the refusal names, between its marks
        const QRegularExpression marca(QStringLiteral("!! (.+) !!"));
        const QRegularExpressionMatch m = marca.match(caixas.textos.front());
        ASSERT_TRUE(m.hasMatch()) << caixas.textos.front().toStdString();
        const QString campo = m.captured(1);
        // a caption of the page in front, shown
        QWidget* pagina = b.TABGERAL->pagina(b.TABGERAL->Tab());
        bool mostrado = false;
        for (QLabel* rotulo : pagina->findChildren<QLabel*>())
            mostrado = mostrado || (rotulo->text() == campo && rotulo->isVisibleTo(pagina));
        EXPECT_TRUE(mostrado) << "the refusal names \"" << campo.toStdString()
                              << "\", which the finishing page does not show";
        clicar(b, QStringLiteral("BTCANCELAR"));
    }
}

// Each situation a demo account offers on the finishing page shows the fields its check asks for,
// and the internal production unit found divergent or to be returned is concluded on the report
// page it shows (910, 911), as the scrap is on the solution it shows (909).
TEST_F(BancadaDemoCompleta, EachSituationShowsWhatItsFinishAsksFor)
{
    struct Caso {
        const char* ctrli;
        long long os;
        long long inicio;  // the status the unit is finished from
        const char* situacao;
        const char* solucao;  // the solution or the reason without repair
        long long fim;
    };
    const Caso casos[] = {
        {"P880003", 88003, 211, "UNIDADE PRONTA-REPARADA", "TROCA DE CAPACITOR", 400},
        {"P880003", 88003, 211, "UNIDADE SEM CONSERTO", "SEM PECA DE REPOSICAO", 415},
        {"P091826", 91826, 212, "SCRAP", "SEM PECA DE REPOSICAO", 909},
        {"P091826", 91826, 212, "DIVERGENTE", "SEM PECA DE REPOSICAO", 910},
        {"P091826", 91826, 212, "DEVOLVER", "SEM PECA DE REPOSICAO", 911},
    };
    // the repaired unit of the warranty account has its production order and its repair sheet
    executar("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (88900, 88900, 88010, 'E')");
    executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) SELECT 88010, 88010, 'N', 'E' "
             "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM sis_produto_fichareparo WHERE CODPROD = 88010)");
    KORVANTE_FRMTECNICO& b = bancada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        executar("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?", {c.inicio, c.os});
        pesquisar(QString::fromLatin1(c.ctrli));
        clicar(b, QStringLiteral("BTREPARO"));
        ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
        escolherTexto(b, QStringLiteral("CMBSITUACAO"), QString::fromUtf8(c.situacao));
        service::EntradaFinalizacao f;
        f.SPS.ler(b.LBLSPS->text());
        f.STS.ler(b.LBLSTS->text());
        f.SPR.ler(b.LBLSPR->text());
        f.CS.ler(b.LBLCS->text());
        f.CTR.ler(b.LBLCTR->text());
        const ExigenciasFinalizacao x = EXIGENCIAS_DA_FINALIZACAO(f);
        for (CampoFinalizacao campo : x.campos())
            EXPECT_TRUE(oferecido(b, campo)) << "field " << static_cast<int>(campo) << " is asked and not shown";
        // the technician fills what the page shows
        if (oferecido(b, CampoFinalizacao::Solucao))
            escolherTexto(b, QStringLiteral("CMBSOLUCAO"), QString::fromUtf8(c.solucao));
        if (oferecido(b, CampoFinalizacao::SemConserto)) {
            escolherTexto(b, QStringLiteral("CMBSEMCONSERTO"), QString::fromUtf8(c.solucao));
            digitar(b, QStringLiteral("TXTLAUDO"), QStringLiteral("UNIDADE SEM PECA DE REPOSICAO NO MERCADO"));
        }
        if (oferecido(b, CampoFinalizacao::Defeito))
            digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
        // the observation on the finishing page, when that page is in front
        if (b.TABGERAL->pagina(b.TABGERAL->Tab())->isAncestorOf(b.TXTOBS_CONCLUIR))
            digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
        mensagens.esperar(bancada::gravada(c.os, c.fim), INFORMACAO);
        clicar(b, QStringLiteral("BtSalvar"));
        EXPECT_EQ(posicao(c.os), c.fim);
        ASSERT_TRUE(mensagens.consumido());
        ASSERT_EQ(b.LBLPROCESSO->text(), "REINICIAR") << "the bench back on its start page";
    }
}

// The finishing page of the next unit starts from nothing the last unit's finish held: no
// defect kind ticked, and no observation of its own order's earlier finish that the technician did
// not type (which a finish of the tests of a unit back from an outside repair wrote again as its
// own): that finish stores what was typed for it.
TEST_F(BancadaDemoCompleta, TheNextUnitsFinishingPageKeepsNothingTheUserDidNotType)
{
    KORVANTE_FRMTECNICO& b = bancada();
    // a unit finished repaired, its defect fixed
    executar("UPDATE os_arquivo_posicao SET SPS = 211 WHERE NR_OS = 88003");
    pesquisar(QStringLiteral("P880003"));
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), QStringLiteral("UNIDADE PRONTA-REPARADA"));
    escolherTexto(b, QStringLiteral("CMBSOLUCAO"), QStringLiteral("TROCA DE CAPACITOR"));
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    clicar(b, QStringLiteral("OPTDEFFIXO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    mensagens.esperar(bancada::gravada(88003, 400), INFORMACAO);
    clicar(b, QStringLiteral("BtSalvar"));
    ASSERT_TRUE(mensagens.consumido());
    EXPECT_EQ(consultar("SELECT TDA FROM os_arquivo_servico WHERE NR_OS = 88003")["TDA"].texto(), "S");

    // the next unit, back from an outside repair for its tests, whose order an earlier finish
    // left with its observation
    executar("DELETE FROM os_arquivo_servico WHERE NR_OS = 88005");
    executar("INSERT INTO os_arquivo_servico (NR_OS, OBS_CONCLUIR, SIT_REG) VALUES "
             "(88005, 'ENVIADA AO FORNECEDOR: CONTROLADORA QUEIMADA', 'E')");
    pesquisar(QStringLiteral("P880005"));
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    EXPECT_FALSE(b.OPTDEFFIXO->Value()) << "the last unit's defect kind";
    EXPECT_FALSE(b.OPTDEFINTERMITENTE->Value());
    EXPECT_EQ(b.TXTOBS_CONCLUIR->text(), QString()) << "an observation nobody typed for this finish";
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), service::TESTE_CTRLEPF_OK);
    const long long antes = posicao(88005);
    TextosDasCaixas caixas;
    definirProvedorMensagens(&caixas);
    clicar(b, QStringLiteral("BtSalvar"));
    definirProvedorMensagens(&mensagens);
    EXPECT_NE(posicao(88005), antes) << caixas.textos.join('\n').toStdString();
    const db::Recordset servico = consultar("SELECT TDA, OBS_CONCLUIR FROM os_arquivo_servico WHERE NR_OS = 88005");
    EXPECT_TRUE(servico["OBS_CONCLUIR"].ehNulo()) << "an observation written again that nobody typed";
    EXPECT_TRUE(servico["TDA"].ehNulo()) << "the last unit's defect kind written on this one";
}

}  // namespace
