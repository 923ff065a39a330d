// Status strips of the repair flow and of party registration, the generic status write, and
// the delete guards of the product registers.

#include "support/suporte.h"

#include "services/guardas_exclusao.h"
#include "services/status_fluxo.h"

#include "platform/controles.h"
#include "platform/texto.h"
#include "platform/erro.h"
#include "platform/fontes.h"
#include "platform/globais.h"

#include <QRegularExpression>
#include <QWidget>

#include <array>
#include <memory>

using namespace services;

namespace {

QString letras(const char* a, int nA, const char* b, int nB, const char* c, int nC)
{
    return QString(nA, QLatin1Char(*a)) + QString(nB, QLatin1Char(*b)) + QString(nC, QLatin1Char(*c));
}

TEST(StatusFluxo, RepairFlowLettersAndCaption)
{
    const struct {
        long long sps;
        QString esperado;
    } casos[] = {
        {211, letras("A", 4, "L", 1, "E", 13) + "TEC REPARANDO OS"},
        {520, letras("A", 17, "L", 1, "E", 0) + "CTRL SAIDA-COLETAR "},
        {522, letras("A", 17, "L", 1, "E", 0) + "CTRL SAIDA-RETIRAR "},
        {451, letras("A", 9, "L", 1, "E", 8) + "EMBALAGEM RECEBER RME "},
        {15, letras("A", 0, "L", 1, "E", 17) + "AGUARDA LASTRO"},
        {48, letras("A", 0, "L", 1, "E", 17) + "ENVIAR RMR AO CTRLP"},
        {379, letras("A", 2, "L", 1, "E", 15)},
        {361, letras("A", 2, "L", 1, "E", 15)},
        {201, letras("A", 4, "L", 1, "E", 13) + "TECNICO"},
        // the bench's and the technician's budget's statuses name the step they stand at
        {209, letras("A", 4, "L", 1, "E", 13) + "RETORNO EXTERNO AG.TECNICO"},
        {219, letras("A", 4, "L", 1, "E", 13) + "TEC TESTANDO RETORNO EXTERNO"},
        {231, letras("A", 4, "L", 1, "E", 13) + "REPROVADA CQ AG.RETR TECNICO"},
        {210, letras("A", 4, "L", 1, "E", 13) + QStringLiteral("TEC EMITINDO ORÇAMENTO")},
        {220, letras("A", 4, "L", 1, "E", 13) + "ORCA APROVADO AG.REPARO TEC"},
        {221, letras("A", 4, "L", 1, "E", 13) + "AG.REINICIO TRABALHO"},
        {230, letras("A", 4, "L", 1, "E", 13) + "TEC REPARANDO ORCA APROVADO"},
        // every status a unit stands at on the bench has the technician's stage
        {215, letras("A", 4, "L", 1, "E", 13) + "TEC REPARANDO OS"},
        {224, letras("A", 4, "L", 1, "E", 13) + "OIP AG.REINICIO TECNICO"},
        {226, letras("A", 4, "L", 1, "E", 13) + "GAR NEGADA AG.REINICIO TEC"},
        {227, letras("A", 4, "L", 1, "E", 13) + "GLAUDO NEGADO AG.REINICIO TEC"},
        {228, letras("A", 4, "L", 1, "E", 13) + "REPROVADA CQ AG.REINICIO TEC"},
        {229, letras("A", 4, "L", 1, "E", 13) + "TESTES RETORNO EXTERNO PARADO"},
        {234, letras("A", 4, "L", 1, "E", 13) + "SOLUCAO SUPERVISOR AG.TECNICO"},
        {266, letras("A", 4, "L", 1, "E", 13) + "SUPORTE LIBERADO AG.TECNICO"},
        {204, letras("A", 4, "L", 1, "E", 13)},
        // the finished budget waits at the supervisor's stage for the supervisor's budget
        {260, letras("A", 5, "L", 1, "E", 12) + QStringLiteral("AGUARDA S.TEC EMITIR ORÇAMENTO")},
        {264, letras("A", 5, "L", 1, "E", 12) + QStringLiteral("AGUARDA S.TEC EMITIR ORÇAMENTO")},
        // every status a unit waits at in a queue of the supervisor's desk has the supervisor's stage
        {238, letras("A", 5, "L", 1, "E", 12)},
        {240, letras("A", 5, "L", 1, "E", 12)},
        {241, letras("A", 5, "L", 1, "E", 12)},
        {244, letras("A", 5, "L", 1, "E", 12)},
        {251, letras("A", 5, "L", 1, "E", 12)},
        {254, letras("A", 5, "L", 1, "E", 12)},
        {262, letras("A", 5, "L", 1, "E", 12)},
        {265, letras("A", 5, "L", 1, "E", 12)},
        {255, letras("E", 18, "E", 0, "E", 0)},
        {312, letras("A", 3, "L", 1, "E", 14) + QStringLiteral("R.IMPACTO AG.APROVAÇÃO")},
        {405, letras("A", 6, "L", 1, "E", 11) + "CTRLE DE QUALIDADE"},
        {615, letras("A", 13, "L", 1, "E", 4) + "EMITIR NFe RETORNO"},
        {599, letras("A", 16, "L", 1, "E", 1)},
        {206, letras("E", 18, "E", 0, "E", 0)},
        {0, letras("E", 18, "E", 0, "E", 0)},
        {985, letras("A", 18, "A", 0, "A", 0) + "ENECERRADO"},
        {999, letras("A", 18, "A", 0, "A", 0) + "ENECERRADO"},
        {1000, letras("E", 18, "E", 0, "E", 0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sps);
        EXPECT_EQ(DESCREVER_STATUS_FLUXO(c.sps), c.esperado);
    }
}

// The strip of the screens with a waiting label and of those without (the order inquiry), shown
// for one status after another on the same labels.
TEST(StatusFluxo, TheStripColoursEachStageAndSizesTheCaptions)
{
    std::array<std::unique_ptr<plataforma::ui::Rotulo>, 18> donos;
    std::array<plataforma::ui::Rotulo*, 18> estagios{};
    for (size_t k = 0; k < 18; ++k) estagios[k] = (donos[k] = std::make_unique<plataforma::ui::Rotulo>()).get();
    plataforma::ui::Rotulo parado, status;
    struct Caso {
        long long sps;
        int status;  // characters of the status caption
        bool comParado;
        int verdes, laranja;  // green stages from the first, then the orange one (-1: none)
        const char* paradoTexto;
        double pontosStatus, pontosParado;
    };
    const Caso casos[] = {
        {211, 54, true, 4, 4, "TEC REPARANDO OS", 10, 9},
        {211, 55, true, 4, 4, "TEC REPARANDO OS", 8, 9},
        {1, 10, true, 0, -1, "", 10, 9},      // a code outside the flow: all red, nothing waits
        {999, 10, false, 18, -1, "", 10, 9},  // no waiting label: it keeps what it showed
    };
    parado.setFontSize(9);
    for (const Caso& c : casos) {
        status.setText(QString(c.status, QLatin1Char('X')));
        if (!c.comParado) parado.setText(QStringLiteral("ANTES"));
        MOSTRAR_FAIXA_STATUS(estagios, c.comParado ? &parado : nullptr, status, c.sps);
        for (int k = 0; k < 18; ++k)
            EXPECT_EQ(estagios[static_cast<size_t>(k)]->BackColor(), k < c.verdes     ? 49152
                                                                     : k == c.laranja ? 33023
                                                                                      : 255)
                << c.sps << " " << k;
        EXPECT_EQ(parado.text(), c.comParado ? QString::fromLatin1(c.paradoTexto) : QStringLiteral("ANTES"));
        EXPECT_EQ(status.FontSize(), c.pontosStatus) << c.sps;
        EXPECT_EQ(parado.FontSize(), c.pontosParado) << c.sps;
    }
    // a caption that is not a status code is runtime error 13, reported with the caller's code
    G_COD_ERRO.clear();
    EXPECT_THROW(MOSTRAR_FAIXA_STATUS(estagios, nullptr, status, QStringLiteral("2A"), QStringLiteral("K-0088-00034")),
                 plataforma::ErroExecucao);
    EXPECT_EQ(G_COD_ERRO, "K-0088-00034");
    MOSTRAR_FAIXA_STATUS(estagios, nullptr, status, QStringLiteral("211"), QString());
    EXPECT_EQ(estagios[4]->BackColor(), 33023);
    // a code past 16 bits is no error: no stage of the flow, the whole strip red
    MOSTRAR_FAIXA_STATUS(estagios, nullptr, status, QStringLiteral("40000"), QString());
    for (const auto* e : estagios) EXPECT_EQ(e->BackColor(), 255);
}

// The waiting label of a strip holds its caption as far as its width goes: every caption of the
// flow, in a label as narrow as a screen's strip gives it, is shown whole where it fits and
// otherwise as a start of it that ends in the cut's mark, within the label, the whole caption in
// its tip ("TEC REPARANDO ORCA APROVADO" had been cut at the label's edge, reading as a caption).
TEST(StatusFluxo, ACaptionTheWaitingLabelCannotHoldEndsInTheCutsMark)
{
    QWidget janela;
    janela.setFont(plataforma::fontes::fonteFormularios());
    std::array<plataforma::ui::Rotulo*, 18> estagios{};
    auto* parado = new plataforma::ui::Rotulo(&janela);
    parado->setGeometry(0, 0, 185, 19);  // the narrowest strip label of the service screens
    plataforma::ui::Rotulo status;
    int cortadas = 0, inteiras = 0;
    for (long long sps = 0; sps <= 999; ++sps) {
        const QString legenda = DESCREVER_STATUS_FLUXO(sps).mid(18, 40);
        MOSTRAR_FAIXA_STATUS(estagios, parado, status, sps);
        const QString mostrado = parado->text();
        EXPECT_LE(parado->fontMetrics().horizontalAdvance(mostrado), parado->contentsRect().width())
            << sps << " \"" << mostrado.toStdString() << "\" passes the label's edge";
        if (mostrado == legenda || mostrado == QString(legenda).remove(QRegularExpression(QStringLiteral(" +$")))) {
            ++inteiras;
            EXPECT_TRUE(parado->toolTip().isEmpty()) << sps;
            continue;
        }
        ++cortadas;
        ASSERT_TRUE(mostrado.endsWith(plataforma::texto::MARCA_CORTE)) << sps << " \"" << mostrado.toStdString() << "\"";
        const QString inicio = mostrado.chopped(plataforma::texto::MARCA_CORTE.size());
        EXPECT_TRUE(legenda.startsWith(inicio)) << sps << " \"" << mostrado.toStdString() << "\"";
        EXPECT_EQ(parado->toolTip(), legenda) << sps;
    }
    EXPECT_GT(inteiras, 100);
    EXPECT_GT(cortadas, 0) << "no caption of the flow is longer than the label: the case shows nothing";
    MOSTRAR_FAIXA_STATUS(estagios, parado, status, 230);
    EXPECT_TRUE(parado->text().startsWith(QStringLiteral("TEC REPARANDO"))) << parado->text().toStdString();
    EXPECT_TRUE(parado->text().endsWith(plataforma::texto::MARCA_CORTE)) << parado->text().toStdString();
}

TEST(StatusFluxo, RegistrationLettersAndCaption)
{
    const struct {
        long long sps;
        QString esperado;
    } casos[] = {
        {820, "ALEEEEEECADASTRO  NOVO"},
        {821, "AAALEEEECADASTRO  NOVO"},
        {822, QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL")},
        {823, "AAAAEEEECADASTRO FINANCEIRO"},
        {824, "AAAAAAAACADASTRO ATIVO"},
        {825, "AAAAAAEECADASTRO ATIVO"},
        {826, "AAAAAAAACADASTRO ATIVO"},
        {827, "AAAAAAAESEM ATIVIDADE"},
        {830, "AAAAAAAESEM ATIVIDADE"},
        {831, "AEEEEEEEDESATIVADO"},
        {832, "AEEEEEEEEXCLUIDO"},
        {819, "EEEEEEEE"},
        {833, "EEEEEEEE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sps);
        EXPECT_EQ(DESCREVER_STATUS_CADASTRO(c.sps), c.esperado);
    }
}

class Status : public suporte::Teste {};

TEST_F(Status, StatusUpdateSetsTheLiveRowsOfTheKey)
{
    // a live row, one without situation, a cancelled and a closed one of the key, another key's
    suporte::executar(
        "INSERT INTO derec_rmr_reldados (nEnvio, SPS, SIT_REG) VALUES "
        "(12, 1, 'E'), (12, 4, NULL), (12, 2, 'X'), (12, 5, 'F'), (13, 3, 'E')");
    ATUALIZAR_STATUS_REGISTRO("derec_rmr_reldados", "nEnvio", 12, 350);
    EXPECT_EQ(suporte::contar("derec_rmr_reldados", "nEnvio = 12 AND SPS = 350"), 2);
    EXPECT_EQ(suporte::contar("derec_rmr_reldados", "nEnvio = 12 AND SPS IN (2, 5)"), 2);
    EXPECT_EQ(suporte::contar("derec_rmr_reldados", "nEnvio = 13 AND SPS = 3"), 1);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_THROW(ATUALIZAR_STATUS_REGISTRO("derec_rmr_reldados", "nEnvio = 1 OR 1", 12, 1), plataforma::ErroExecucao);
}

const QString MARCAS = QStringLiteral(
    "EXISTE NO SISTEMA CODIGOS  DE MARCAS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O PRODUTO PARA "
    "DEPOIS EXCLUIR O FABRICANTE");

TEST_F(Status, ManufacturerGuardShowsOnlyTheFirstTableThatUsesIt)
{
    suporte::executar("INSERT INTO SIS_PRODUTO_fabr_marca (cFABR, SIT_REG) VALUES (5, 'E'), (6, 'X')");
    suporte::executar("INSERT INTO SIS_PRODUTO (cFABR, SIT_REG) VALUES (5, 'E'), (7, 'E')");
    suporte::executar("INSERT INTO sis_produto_fabr_fornecedor (cFABR, SIT_REG) VALUES (8, 'E')");
    suporte::executar("INSERT INTO sis_srs_forn_distr_fabricante (cFABR, SIT_REG) VALUES (9, 'E')");

    mensagens.esperar(MARCAS);
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_FABRICANTE(5));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(mensagens.mostradas().size(), 1u);
    EXPECT_TRUE(G_CONEXAO.nada());

    EXPECT_TRUE(VERIFICAR_EXCLUSAO_FABRICANTE(6)) << "a cancelled brand does not block";

    const struct {
        long long codigo;
        const char* mensagem;
    } casos[] = {
        {7,
         "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O "
         "PRODUTO PARA DEPOIS EXCLUIR O FABRICANTE"},
        {8,
         "EXISTE NO SISTEMA CODIGOS  DE REVENDAS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO A "
         "RELAÇÃO REVENDA FABRICANTE PARA DEPOIS EXCLUIR O FABRICANTE"},
        {9,
         "EXISTE NO SISTEMA CODIGOS  DE DISTRIBUIDOR CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O "
         "PRODUTO PARA DEPOIS EXCLUIR O FABRICANTE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        mensagens.limpar();
        mensagens.esperar(QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(VERIFICAR_EXCLUSAO_FABRICANTE(c.codigo));
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(Status, RegisterGuardsLookAtTheirOwnColumn)
{
    suporte::executar("INSERT INTO SIS_PRODUTO (cMAR, CODIGO, SIT_REG) VALUES (3, 'A', 'E'), (4, 'B', 'X')");
    // the class is looked for in the service products, not in the product master
    suporte::executar("INSERT INTO sis_produto_servico (CLPROD, EQP, SIT_REG) VALUES (40000, 70, 'E')");
    suporte::executar("INSERT INTO SIS_PRODUTO_PNCLIENTE (cPARTN, SIT_REG) VALUES (2, 'E')");

    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA MARCA ,POR FAVOR "
                       "EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"));
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_MARCA(3));
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_MARCA(4));
    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA CLASSE DE PRODUTO "
                       ",POR FAVOR EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR O GRUPO"));
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_CLASSE_PRODUTO(40000));
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_CLASSE_PRODUTO(3));
    mensagens.esperar(QStringLiteral(
        "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE CODIGO DE EQUIPAMENTO ,POR FAVOR ALTERE A "
        "CATEGORIA  PRIMEIRO DO PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"));
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_EQUIPAMENTO(70));
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_EQUIPAMENTO(71));
    mensagens.esperar(
        QStringLiteral("EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE PARTN ,POR FAVOR "
                       "EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"));
    EXPECT_FALSE(VERIFICAR_EXCLUSAO_PARTN(2));
    EXPECT_TRUE(VERIFICAR_EXCLUSAO_PARTN(3));
    EXPECT_TRUE(G_CONEXAO.nada());
}

}  // namespace
