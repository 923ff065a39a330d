// The service-order position screen driven from the report centre: a process chosen, an internal
// control number typed and the order shown with its report and stage strip, the no-repair report
// printed in copies; the refusals of the entry check; the candidate list and the actions on a
// unit; the supervisor desk's report viewer; and the printout as both report screens print it.

#include "bancada_teste.h"
#include "support/oficina_laudo.h"
#include "support/oficina_posicaoos.h"

#include "service/technical/KORVANTE_FRMLAUDOTECNICO.h"
#include "service/technical/KORVANTE_FRMLAUDO_TECNICO.h"
#include "service/orders/KORVANTE_FRMPOSICAOOS.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/technical/laudo_tecnico.h"
#include "service/orders/posicao_os.h"

#include "platform/globais.h"
#include "services/status_fluxo.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMLAUDO_TECNICO;
using service::KORVANTE_FRMPOSICAOOS;
using service::TelaLaudoOs;

namespace {

const QString VERIFIQUE = QStringLiteral(
    " NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");
const QString SUCESSO = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
const QString NADA_PENDENTE =
    QStringLiteral("NÃO ENCONTRADO NENHUMA PENDENCIA FISCAL QUE POSSA ASSOCIAR A ESTA UN SEM CONSERTO ");
const char* const P1122 = "IMPRIMIR LAUDO SEM CONSERTO";

// Every table the position screen and the viewer read: none of them may change.
const char* const TABELAS_LIDAS =
    "os, os_arquivo_posicao, os_laudotecnico, os_arquivo_restricao, os_disponivel, fiscal_lfrelretorno, "
    "fiscal_arqlf, sis_rs_cliente, fluxo_trabalho";

class PosicaoOs : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        oficina::carregarPosicaoOrdens();
        core::Sessao s = core::SESSAO();
        s.EMPRESA = QStringLiteral("OFICINA TESTE LTDA");
        core::DEFINIR_SESSAO(s);
        somas_ = somas();
    }

    // The tables' sums once a test has added its own rows.
    void refazerSomas() { somas_ = somas(); }

    void TearDown() override
    {
        EXPECT_EQ(somas(), somas_) << "a table the screens only read changed";
        bancada::Teste::TearDown();
    }

    static QString somas()
    {
        QStringList r;
        for (db::Recordset rs = consultar(QStringLiteral("CHECKSUM TABLE ") + QString::fromLatin1(TABELAS_LIDAS));
             !rs.eof(); rs.moveNext())
            r << rs["Checksum"].texto();
        return r.join(',');
    }

    // The position screen as the report centre's "Posição OS" opens it.
    KORVANTE_FRMPOSICAOOS& abrir()
    {
        Form& gerenciador = Registro::telaPorNome(QStringLiteral("KORVANTE_FRMGERENCIADOR"));
        G_CONTEXTO = QStringLiteral("ANTES");
        clicar(gerenciador, QStringLiteral("BTPOSICAOOS"));
        EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMPOSICAOOS");
        EXPECT_EQ(telas.aberturas().back().contexto, "ANTES");  // nothing handed over
        return tela<KORVANTE_FRMPOSICAOOS>();
    }

    // The position screen, or the report screen as the bench's "LAUDO TECNICO" opens it.
    TelaLaudoOs& abrirTela(bool posicao)
    {
        if (posicao) return abrir();
        clicar(bancada::Teste::abrir(), "BTLAUDOTECNICO");
        return tela<KORVANTE_FRMLAUDO_TECNICO>();
    }

    // The process chosen and the number typed, the box left and Enter pressed.
    static void buscar(TelaLaudoOs& t, const char* processo, const QString& numero)
    {
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        escolherTexto(t, "CMBSEL", QString::fromUtf8(processo));
        digitar(t, "TXTNUMERO", numero);
        sairDoCampo(t);
        teclar(t, "TXTNUMERO", 13);
    }

    static QStringList linhas(const ImpressorasTeste::Documento& d)
    {
        QStringList r;
        for (const auto& p : d.paginas)
            for (int l = 0; l < p.linhas(); ++l) r << p.texto(l);
        return r;
    }

    // The row of the candidate grid that holds the order.
    static int linhaDa(const KORVANTE_FRMPOSICAOOS& t, const char* os)
    {
        for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
            if (t.GRIDDADOS->TextMatrix(l, 0) == QLatin1String(os)) return l;
        ADD_FAILURE() << "order " << os << " not listed";
        return 0;
    }

    static QStringList visiveis(const Form& t, std::initializer_list<const char*> nomes)
    {
        QStringList r;
        for (const char* n : nomes)
            if (t.visivel(QString::fromLatin1(n))) r << QString::fromLatin1(n);
        return r;
    }

    QString somas_;
};

TEST_F(PosicaoOs, FromTheReportCentreProcess1122ShowsTheOrderWithItsReportDaysAndStrip)
{
    KORVANTE_FRMPOSICAOOS& t = abrir();
    EXPECT_EQ(G_FORM_ATUAL, "POSICAO OS");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("POSICAO DA ORDEM DE SERVIÇO"));
    EXPECT_EQ(t.LBLCFS->text(), "599");
    EXPECT_EQ(t.LBLSELECAO->text(), "POSICAO OS");
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES "));
    const auto botoes = {"BTCANCELAR", "BTCONFIRMAR", "BtImp", "BtSalvar", "BTAJUDA", "BTSAIR"};
    EXPECT_EQ(visiveis(t, botoes), (QStringList{"BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    ASSERT_EQ(t.GRIDDADOS->Rows(), 1);
    ASSERT_EQ(t.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 6), "DESCRICAO PRODUTO");
    EXPECT_EQ(t.GRIDDADOS->ColWidth(4), 5000);
    EXPECT_FALSE(temControle(t, "BTEXCEL"));  // no spreadsheet export here
    // the catalogue of form 599: no process 1120
    EXPECT_EQ(itensCombo(t, "CMBSEL").size(), 9);

    escolherTexto(t, "CMBSEL", P1122);
    EXPECT_EQ(t.LBLPSE->text(), "1122");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 12648384);
    EXPECT_TRUE(t.OPTCTRLI->isChecked());
    EXPECT_EQ(itensCombo(t, "CMBOPCAO"), (QStringList{"LAUDO S/CONSERTO", "LAUDO INFORMATIVO"}));
    EXPECT_EQ(t.CMBOPCAO->text(), "LAUDO S/CONSERTO");
    EXPECT_FALSE(t.CMBSEL->isEnabled());
    EXPECT_EQ(t.LBLOPSELECIONADA->text(), P1122);
    // the chosen process stands in sight while its number is typed
    EXPECT_TRUE(t.LBLOPSELECIONADA->isVisibleTo(&t));
    EXPECT_TRUE(t.findChild<QWidget*>(QStringLiteral("LBLMOPSELECIONADA"))->isVisibleTo(&t));
    // typing into the combos changes nothing
    const QString antes = t.CMBOPCAO->text();
    digitar(t, "CMBOPCAO", "X1");
    EXPECT_EQ(t.CMBOPCAO->text(), antes);

    digitar(t, "TXTNUMERO", "32101");
    sairDoCampo(t);
    EXPECT_EQ(t.TXTNUMERO->text(), "P032101");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLOS->text(), "32101");
    EXPECT_TRUE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_ORDEM));
    EXPECT_FALSE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_INFORMACAO));
    EXPECT_TRUE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_LAUDO));
    EXPECT_EQ(t.TABGERAL->TabCaption(TelaLaudoOs::ABA_ORDEM), QStringLiteral("Ordem de Serviço"));
    EXPECT_EQ(t.TABGERAL->TabCaption(TelaLaudoOs::ABA_LAUDO), QStringLiteral("LAUDO TÉCNICO"));
    EXPECT_EQ(t.TABGERAL->Tab(), TelaLaudoOs::ABA_ORDEM);
    EXPECT_EQ(visiveis(t, botoes), (QStringList{"BTCANCELAR", "BtImp", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(t.LBLNR_NFE->text(), "32155");
    EXPECT_EQ(t.LBLSERIAL_CLIENTE->text(), "CS-32101");
    EXPECT_EQ(t.LBLDIAS->text(), "10");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 12648384);
    EXPECT_EQ(t.LBLRSTR->text(), "3");  // the newest live restriction

    // the live report first, then the newest
    escolherAba(t, "TABGERAL", TelaLaudoOs::ABA_LAUDO);
    EXPECT_EQ(t.CHK3->text(), "Carbonizado");
    EXPECT_EQ(t.CHK3->Value(), 1);
    EXPECT_EQ(t.CHK2->Value(), 1);
    EXPECT_EQ(t.CHK1->Value(), 0);
    EXPECT_EQ(t.CHK4->Value(), 0);
    EXPECT_EQ(t.LBLTECNICO->text(), "TECNICO OITO");
    EXPECT_EQ(t.LBLDATALAUDO->text(), "09/12/2026-11:15:00");
    EXPECT_EQ(t.CMBSEMCONSERTO->text(), "MAU USO");
    EXPECT_EQ(t.TXTLAUDO->text(), "CARCACA CARBONIZADA");

    // the strip: each stage in the colour of its letter
    const QString letras = services::DESCREVER_STATUS_FLUXO(240);
    const std::map<QChar, long long> cores{{'A', 49152}, {'L', 33023}, {'E', 255}};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(t.LBLMS[i]->BackColor(), cores.at(letras[i])) << i;
    EXPECT_EQ(t.LBLSTATUSPARADO->text(), letras.mid(18, 40));
    // a status that is no whole number shows no stage: neither status 0's (every stage ahead,
    // all red) nor the stages of the status shown before
    for (const char* sps : {"", "ABC", "2,5", "24O"}) {
        SCOPED_TRACE(sps);
        t.LBLSPS->setText(QString::fromLatin1(sps));
        t.MOSTRAR_STATUS();
        for (int i = 0; i < 18; ++i) EXPECT_NE(t.LBLMS[i]->BackColor(), cores.at(letras[i])) << i;
        for (int i = 0; i < 18; ++i) EXPECT_NE(t.LBLMS[i]->BackColor(), 255) << i;
        EXPECT_EQ(t.LBLSTATUSPARADO->text(), "");
    }

    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_FALSE(t.visivel("BtImp"));
    EXPECT_TRUE(t.CMBSEL->isEnabled());
    EXPECT_EQ(t.LBLOS->text(), "");
    EXPECT_EQ(t.CONTADOR_P, 0);
    clicar(t, "BTSAIR");
    EXPECT_EQ(Registro::porNome("KORVANTE_FRMPOSICAOOS"), nullptr);
}

TEST_F(PosicaoOs, TheEntryCheckRefusesWhatTheGateOrTheReportRuleRefuses)
{
    struct Caso {
        const char* opcao;
        const char* numero;
        bool colado;  // pasted rather than typed
        QString mensagem;
        int estilo;
        const char* os;
    };
    const Caso casos[] = {
        {"OPTCTRLI", "32102", false, QStringLiteral("NÃO EXISTE LAUDO") + VERIFIQUE, OK_SOMENTE, "32102"},
        {"OPTCTRLI", "99999", false, bancada::NAO_LOCALIZADA, INFORMACAO, "0"},
        {"OPTOS", "321O1", true, bancada::NAO_LOCALIZADA, INFORMACAO, "0"},
        {"OPTOS", "321.01", true, bancada::NAO_LOCALIZADA, INFORMACAO, "0"},
    };
    KORVANTE_FRMPOSICAOOS& t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        escolherTexto(t, "CMBSEL", P1122);
        clicar(t, QString::fromLatin1(c.opcao));
        if (c.colado) t.TXTNUMERO->setText(QString::fromLatin1(c.numero));
        else digitar(t, "TXTNUMERO", QString::fromLatin1(c.numero));
        sairDoCampo(t);
        mensagens.esperar(c.mensagem, c.estilo);
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(t.LBLOS->text(), c.os);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_FALSE(t.visivel("TABGERAL"));
        EXPECT_TRUE(t.visivel("FRACONTROLE"));
    }
}

TEST_F(PosicaoOs, EachProcessShowsItsPagesAndEveryLoadStartsFromClearedLabels)
{
    KORVANTE_FRMPOSICAOOS& t = abrir();
    buscar(t, "02-BLOQUEAR ITEM", "32101");
    EXPECT_TRUE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_ORDEM));
    EXPECT_FALSE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_LAUDO));
    EXPECT_EQ(t.LBLSERIAL_CLIENTE->text(), "CS-32101");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 12648384);

    // process 324 opens on the report page with the report kind and the pending items
    buscar(t, "03-DEVOLUÇÃO SEM REPARO", "32104");
    EXPECT_FALSE(t.TABGERAL->TabVisible(TelaLaudoOs::ABA_ORDEM));
    EXPECT_EQ(t.TABGERAL->Tab(), TelaLaudoOs::ABA_LAUDO);
    EXPECT_TRUE(t.visivel("LBLOPCAO"));
    EXPECT_EQ(t.LBLOPCAO->text(), "LAUDO S/CONSERTO");
    EXPECT_TRUE(t.visivel("FRAPENDENTE"));
    // nothing of the order before stays: no customer serial, no entry date and so no days
    EXPECT_EQ(t.LBLSERIAL_CLIENTE->text(), "");
    EXPECT_EQ(t.LBLSITITEM->text(), "DIVERGENTE");
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 255);
    EXPECT_EQ(t.LBLDATAENTRADA->text(), "");
    EXPECT_EQ(t.LBLDIAS->text(), "");
    EXPECT_EQ(t.LBLRSTR->text(), "");

    // another process shows the strip and no page
    buscar(t, "04-VER LAUDO", "32101");
    EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.TABGERAL->TabVisible(i)) << i;
    EXPECT_FALSE(t.visivel("FRAPENDENTE"));
    EXPECT_TRUE(t.visivel("BtImp"));
}

TEST_F(PosicaoOs, TheDaysOfThePositionCountFromTheEntry)
{
    struct Caso {
        const char* sps;
        const char* entrada;
        std::optional<long long> dias;
    };
    const Caso casos[] = {
        {"240", "07/12/2026", 10},
        {"999", "07/12/2026", 10},
        {"999", "", 0},
        {"240", "", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sps) + " " + c.entrada);
        EXPECT_EQ(service::DIAS_DESDE_ENTRADA(c.sps, c.entrada, QStringLiteral("17/12/2026")), c.dias);
    }
}

// The key rule and the key options, the same on both screens.
TEST_F(PosicaoOs, OnBothScreensTheNumberBoxTakesDigitsAndOnePUnderTheControlOption)
{
    struct Passo {
        const char* opcao;  // nullptr: keep the option
        const char* teclas;
        const char* texto;  // the box afterwards
    };
    const Passo passos[] = {
        {"OPTOS", "p12,3.4", "1234"},  // the P is refused but counted
        {"OPTCTRLI", "p5", "5"},       // so a P is refused here too
        {nullptr, "\b", nullptr},      // until Backspace
        {nullptr, "p0p12", "P012"},    // one P passes, anywhere; a second is refused
        {"OPTSERIE", "A9p", "P0129"},  // the serial option keeps the box; letters never pass
    };
    std::vector<std::pair<TelaLaudoOs*, const char*>> telas_;
    telas_.push_back({&abrirTela(true), P1122});
    telas_.push_back({&abrirTela(false), "IMPRIMIR LAUDO"});
    for (auto [t, processo] : telas_) {
        SCOPED_TRACE(t->objectName().toStdString());
        escolherTexto(*t, "CMBSEL", QString::fromLatin1(processo));
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.teclas);
            if (p.opcao) clicar(*t, QString::fromLatin1(p.opcao));
            for (const char* k = p.teclas; *k; ++k) {
                if (*k == '\b') teclar(*t, "TXTNUMERO", 8);
                else digitar(*t, "TXTNUMERO", QString(QLatin1Char(*k)));
            }
            if (p.texto) EXPECT_EQ(t->TXTNUMERO->text(), p.texto);
            else t->TXTNUMERO->clear();
        }
        EXPECT_EQ(t->LBLMOSTRAOS->text(), "NUMERO DE SERIE");
        EXPECT_EQ(t->LBLMOSTRAOS->BackColor(), 16777152);
        // Enter on an empty box names the number the option asks for
        const std::pair<const char*, const char*> vazios[] = {
            {"OPTSERIE", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
            {"OPTOS", "FAVOR INFORMAR O NUMERO DA OS"},
            {"OPTCTRLI", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        };
        for (auto [opcao, texto] : vazios) {
            clicar(*t, QString::fromLatin1(opcao));
            t->TXTNUMERO->clear();
            mensagens.esperar(QString::fromUtf8(texto));
            teclar(*t, "TXTNUMERO", 13);
        }
        EXPECT_EQ(t->LBLPROCESSO->text(), "INFORMAR");
        EXPECT_EQ(t->LBLMOSTRAOS->BackColor(), 12648384);
    }
}

TEST_F(PosicaoOs, TheReportPrintsOnePagePerCopyWithTheSerialLineOnlyOnTheReportScreen)
{
    impressoras.instalar({"HP_RELATORIO"});
    executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, DT_RSTR, HR_RSTR, SIT_REG) VALUES "
        "(3, 27401, '2026-12-10', '10:00:00', 'E')");
    struct Caso {
        bool posicao;  // the position screen (else the report screen)
        const char* processo;
        const char* numero;
        const char* tipo;
        QString titulo;  // the title line after its leading blanks; empty: none
        const char* serial;
    };
    const Caso casos[] = {
        {true, P1122, "32101", "LAUDO S/CONSERTO", QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO      > 32101"),
         nullptr},
        {true, P1122, "32101", "LAUDO INFORMATIVO", QStringLiteral("RESTRIÇÃO - S/C REPARO (SCRAP) > 32101"), nullptr},
        {false, "IMPRIMIR LAUDO", "27401", "LAUDO S/CONSERTO",
         QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO      > 27401"), "Serial Cliente : SC-L27401"},
        {false, "IMPRIMIR LAUDO", "27401", "LAUDO INFORMATIVO",
         QStringLiteral("RESTRIÇÃO - S/C REPARO (SCRAP) > 27401"), "Serial Cliente : SC-L27401"},
    };
    oficina::carregarLaudoOrdens();
    refazerSomas();
    // the rule of 129 stars, as many as the portrait page holds at 18 points (180 twips a star)
    const QString asteriscos(11906 / 180, QLatin1Char('*'));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.tipo);
        TelaLaudoOs* t = &abrirTela(c.posicao);
        escolherTexto(*t, "CMBSEL", QString::fromUtf8(c.processo));
        escolherTexto(*t, "CMBOPCAO", QString::fromLatin1(c.tipo));
        digitar(*t, "TXTNUMERO", QString::fromLatin1(c.numero));
        sairDoCampo(*t);
        teclar(*t, "TXTNUMERO", 13);

        impressoras.limpar();
        impressoras.cancelarDialogo();
        clicar(*t, "BtImp");
        EXPECT_TRUE(impressoras.documentos().empty());
        EXPECT_TRUE(t->visivel("BtImp"));

        impressoras.responderDialogo("HP_RELATORIO", 3);
        mensagens.esperar(SUCESSO);
        clicar(*t, "BtImp");
        EXPECT_FALSE(t->visivel("BtImp"));
        ASSERT_EQ(impressoras.documentos().size(), 3u);
        for (const auto& d : impressoras.documentos()) {
            ASSERT_EQ(d.paginas.size(), 1u);
            EXPECT_EQ(d.paginas[0].formato.orientacao, impressao::RETRATO);
            EXPECT_EQ(d.paginas[0].formato.papel, impressao::PAPEL_A4);
            const QStringList l = linhas(d);
            ASSERT_GE(l.size(), 12);
            EXPECT_EQ(l[0], "0:OFICINA TESTE LTDA | 80:MERIDANO18 | 98:17/12/2026  10:00:00");
            EXPECT_EQ(l[2], "0:" + asteriscos);
            const int fim = c.titulo.isEmpty() ? 3 : 4;
            if (!c.titulo.isEmpty()) {
                EXPECT_EQ(l[3].mid(2).trimmed(), c.titulo);
            }
            EXPECT_EQ(l[fim], "0:" + asteriscos);
            EXPECT_EQ(l[fim + 1].startsWith("0:CLIENTE >>.:"), true) << l[fim + 1].toStdString();
            const bool temSerial = l.filter("Serial Cliente").size() > 0;
            EXPECT_EQ(temSerial, c.serial != nullptr);
            if (c.serial) {
                EXPECT_TRUE(l.contains(QStringLiteral("0:") + QString::fromLatin1(c.serial)));
            }
            EXPECT_TRUE(l.contains(QStringLiteral("0:Ctrl Interno : P0") + QString::fromLatin1(c.numero)));
            EXPECT_EQ(l.back(), QStringLiteral("0:REL_LDSC | 30:Versão.:1.01 | 130:Pág .: 1 "));
        }
        t->Unload();
        if (!c.posicao) tela<service::KORVANTE_FRMTECNICO>().Unload();
    }
}

TEST_F(PosicaoOs, AnInformativeReportWithAnotherRestrictionCodeHasNoTitleLine)
{
    struct Caso {
        const char* rstr;
        QString titulo;
    };
    const Caso casos[] = {
        {"4", QStringLiteral(" RESTRIÇÃO - S/C REPARO (SCRAP) > 9")},
        {"7", QStringLiteral(" RESTRIÇÃO - SEM REPARO (CANCEL) > 9")},
        {"8", QStringLiteral(" RESTRIÇÃO - SEM REPARO (CANCEL) > 9")},
        {"5", QString()},
        {"", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rstr);
        EXPECT_EQ(service::TITULO_LAUDO("LAUDO INFORMATIVO", QString::fromLatin1(c.rstr), "9"), c.titulo);
    }
    impressoras.instalar({"HP_RELATORIO"});
    service::FolhaLaudo f;
    f.tipo = QStringLiteral("LAUDO INFORMATIVO");
    f.rstr = QStringLiteral("5");
    service::RELATORIO_LD_SEMCONSERTO(f);
    const QStringList l = linhas(impressoras.ultimo());
    EXPECT_EQ(l[2], l[3]);  // the two rules of asterisks stand together
    EXPECT_TRUE(l[4].startsWith("0:CLIENTE >>.:"));
}

TEST_F(PosicaoOs, AUnitOfTheReturnListRelatesThePendingItemsOfItsCustomerOrOfItsWholeGroup)
{
    struct Caso {
        const char* os;
        QStringList pendentes;  // empty: the nothing-pending message
    };
    const Caso casos[] = {
        {"32111", {"32121", "32122"}},  // headquarters: every party of its CMZ
        {"32113", {"32122"}},           // a customer of its own: only its party
        {"32112", {}},
    };
    KORVANTE_FRMPOSICAOOS& t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.os);
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        escolherTexto(t, "CMBSEL", "03-DEVOLUÇÃO SEM REPARO");
        t.CARREGAR_GRIDOS();
        const int linha = linhaDa(t, c.os);
        ASSERT_GT(linha, 0);
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 2), "R.DEV");
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 5), qstrcmp(c.os, "32112") == 0 ? "PN-32Z" : "PN-32A");
        // a click on the header takes no unit
        clicarGrade(t, "GRIDDADOS", 0, 0);
        EXPECT_EQ(t.LBLOS->text(), "OS");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

        if (c.pendentes.isEmpty()) mensagens.esperar(NADA_PENDENTE);
        clicarGrade(t, "GRIDDADOS", linha, 1);
        QStringList listados;
        for (int l = 1; l < t.GRIDPENDENTE->Rows(); ++l) listados << t.GRIDPENDENTE->TextMatrix(l, 0);
        EXPECT_EQ(listados, c.pendentes);
        if (c.pendentes.isEmpty()) {
            EXPECT_EQ(G_VER, "VER");
            EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
            continue;
        }
        EXPECT_EQ(t.GRIDPENDENTE->TextMatrix(0, 3), "NOTA ENTRADA");
        EXPECT_EQ(t.GRIDPENDENTE->TextMatrix(1, 3),
                  c.pendentes[0] == "32121" ? "5001 - 20/11/2026" : "5002 - 21/11/2026");
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(t.LBLOS->text(), c.os);
        EXPECT_EQ(t.TABGERAL->Tab(), TelaLaudoOs::ABA_LAUDO);
        EXPECT_TRUE(t.visivel("GRIDPENDENTE"));
    }
    // a customer without a headquarters code finds nothing rather than failing
    EXPECT_TRUE(service::PENDENCIAS_FISCAIS("PN-32A", "MATRIZ", "", "320").empty());
}

TEST_F(PosicaoOs, TheCandidateListsGiveEachUnitItsActionAndAClickOpensOrMarksIt)
{
    executar("UPDATE os SET SIT_OS = 'A', LTEC = 'P' WHERE NR_OS IN (32101, 32103)");
    refazerSomas();
    KORVANTE_FRMPOSICAOOS& t = abrir();
    const auto botoes = {"BTCANCELAR", "BTCONFIRMAR", "BtImp", "BtSalvar", "BTAJUDA", "BTSAIR"};

    // 323: the unit opens on the order page with its product
    escolherTexto(t, "CMBSEL", "02-BLOQUEAR ITEM");
    t.CARREGAR_GRIDOS();
    int l = linhaDa(t, "32101");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 2), "BLOQUEAR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 1), "P032101");
    clicarGrade(t, "GRIDDADOS", l, 0);
    EXPECT_EQ(t.LBLOS->text(), "32101");
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    EXPECT_TRUE(t.visivel("FRAPRODUTOSERV"));
    EXPECT_EQ(t.LBLcPROD->text(), "PN-T1");
    EXPECT_EQ(visiveis(t, botoes), (QStringList{"BTCANCELAR", "BtSalvar", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");

    // 326: the report, read only
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", "04-VER LAUDO");
    t.CARREGAR_GRIDOS();
    l = linhaDa(t, "32103");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 2), "VER LAUDO");
    clicarGrade(t, "GRIDDADOS", l, 0);
    EXPECT_EQ(t.TABGERAL->Tab(), TelaLaudoOs::ABA_LAUDO);
    EXPECT_FALSE(t.FRALAUDO->isEnabled());
    EXPECT_EQ(t.TXTLAUDO->text(), "ITEM TROCADO");
    EXPECT_EQ(t.LBLDIAS->text(), "0");  // a closed order without an entry date counts from today
    clicar(t, "BTCANCELAR");
    EXPECT_TRUE(t.FRALAUDO->isEnabled());

    // 322: the list marks its units for issue; confirm only switches the mode
    escolherTexto(t, "CMBSEL", "01-GERAR RESTRIÇÃO");
    t.CARREGAR_GRIDOS();
    l = linhaDa(t, "32101");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 2), "EMITIR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 9), "32190");
    clicarGrade(t, "GRIDDADOS", l, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 2), "");
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));  // other units still marked
    clicarGrade(t, "GRIDDADOS", l, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(l, 2), "EMITIR");
    clicar(t, "BTCONFIRMAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "LANCAR");
    EXPECT_EQ(visiveis(t, botoes), (QStringList{"BTCANCELAR", "BTAJUDA", "BTSAIR"}));
}

TEST_F(PosicaoOs, AUnitOfAListOfTheCaptionProcessesOpensForItsStep)
{
    // these processes have no list of their own: a unit stands in the grid as a list would put it
    struct Caso {
        const char* processo;
        const char* acao;  // LBLPROCESSO afterwards
        bool confirmar;    // the confirm button shown
        bool salvar;       // the save button shown
        int pagina;        // the page in front
    };
    const Caso casos[] = {
        {"06-ESTORNAR", "ESTORNAR", true, false, TelaLaudoOs::ABA_ORDEM},
        {"SOLICITACAO DEVOLUCAO CLIENTE", "INFORMAR", false, true, TelaLaudoOs::ABA_ORDEM},
        {"RELACIONAR DEVOLUÇÃO SEM REPARO", "INFORMAR", true, false, TelaLaudoOs::ABA_INFORMACAO},
        {"ESTORNAR RESTRIÇÃO", "INFORMAR", false, false, -1},
    };
    KORVANTE_FRMPOSICAOOS& t = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.processo);
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        escolherTexto(t, "CMBSEL", QString::fromUtf8(c.processo));
        t.mostrarCandidatos({{{QStringLiteral("32103")}}});
        clicarGrade(t, "GRIDDADOS", 0, 0);  // the header opens nothing
        EXPECT_TRUE(t.visivel("GRIDDADOS"));
        clicarGrade(t, "GRIDDADOS", 1, 0);
        EXPECT_EQ(t.LBLOS->text(), "32103");
        EXPECT_EQ(t.LBLPROCESSO->text(), c.acao);
        EXPECT_EQ(t.visivel("BTCONFIRMAR"), c.confirmar);
        EXPECT_EQ(t.visivel("BtSalvar"), c.salvar);
        if (c.pagina < 0) {
            EXPECT_TRUE(t.visivel("GRIDDADOS"));
            continue;
        }
        EXPECT_FALSE(t.visivel("GRIDDADOS"));
        EXPECT_EQ(t.TABGERAL->Tab(), c.pagina);
    }
    // the return without repair lists the restriction names of "SEM REPARO" and marks the unit
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QStringLiteral("RELACIONAR DEVOLUÇÃO SEM REPARO"));
    t.mostrarCandidatos({{{QStringLiteral("32103")}}});
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.LBLSITITEM->text(), "SEM REPARO");
    EXPECT_EQ(itensCombo(t, "LSTRESTRICAO"),
              (QStringList{QStringLiteral("ORÇAMENTO SEM REPARO"), "RSTR SEM REPARO A", "RSTR SEM REPARO B"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "SIM");
    EXPECT_TRUE(t.visivel("BTCONFIRMAR"));
    // a unit marked before is released
    clicar(t, "BTCANCELAR");
    escolherTexto(t, "CMBSEL", QStringLiteral("RELACIONAR DEVOLUÇÃO SEM REPARO"));
    t.mostrarCandidatos({{{QStringLiteral("32103")}, QStringLiteral("SIM")}});
    clicarGrade(t, "GRIDDADOS", 1, 0);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "");
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
}

// The screen records nothing: under a process whose caption names a reversal it says so over the
// order it shows, and names where the step is reversed (the restriction goes with the desk's
// position that wrote it), or that there is nothing to reverse. The other processes say nothing.
TEST_F(PosicaoOs, AProcessNamedAsAReversalSaysOverTheOrderThatNothingIsReversedHereAndWhereItIs)
{
    const QString cabeca = QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 - A POSIÇÃO OS MOSTRA A ORDEM E NÃO GRAVA NADA: ");
    const struct {
        const char* processo;
        const char* os;  // 32101 with live restrictions, 32104 with none
        QString texto;   // after the head; empty: no box
    } casos[] = {
        {"06-ESTORNAR", "32101",
         QStringLiteral("O PASSO DA ORDEM SE ESTORNA EM SUPERVISOR › ESTORNAR PROCESSOS, PELO ESTORNO DESSE PASSO")},
        {"ESTORNAR RESTRIÇÃO", "32101",
         QStringLiteral("A RESTRIÇÃO SE DESFAZ COM O ESTORNO DA POSIÇÃO DO SUPERVISOR TECNICO QUE A GRAVOU (SUPERVISOR "
                        "› ESTORNAR PROCESSOS › E02-ESTORNAR POSIÇÃO LAUDO TECNICO OU E03-ESTORNAR POSIÇÃO GARANTIA)")},
        {"ESTORNAR RESTRIÇÃO", "32104", QStringLiteral("A ORDEM NÃO TEM RESTRIÇÃO ATIVA - NÃO HÁ O QUE ESTORNAR")},
        {"02-BLOQUEAR ITEM", "32101", {}},
    };
    KORVANTE_FRMPOSICAOOS& t = abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " " + c.os);
        if (!c.texto.isEmpty()) mensagens.esperar(cabeca.arg(QString::fromLatin1(c.os)) + c.texto, INFORMACAO);
        buscar(t, c.processo, QString::fromLatin1(c.os));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(t.LBLOS->text(), QString::fromLatin1(c.os));
        EXPECT_TRUE(t.visivel("FRAMOSTRA"));
    }
}

TEST_F(PosicaoOs, TheNextStatusOfTheRestrictionProcessFollowsTheItemSituation)
{
    struct Caso {
        long long pse;
        const char* ibm;
        const char* situacao;
        const char* codigo;
        const char* status;
    };
    const Caso casos[] = {
        {322, "S", "DIVERGENTE", "", "310"},  {322, "N", "DIVERGENTE", "", "300"}, {322, "", "S/C REPARO", "", "302"},
        {322, "", "SEM REPARO", "", "304"},   {322, "", "AUSENTE", "", "306"},     {322, "", "S/CONSERTO", "12", "334"},
        {322, "", "S/CONSERTO", "11", "240"}, {322, "", "divergente", "", "240"},  {323, "S", "DIVERGENTE", "", "240"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.codigo);
        EXPECT_EQ(service::PROXIMO_STATUS_POSICAO(c.pse, c.ibm, QString::fromUtf8(c.situacao), c.codigo, "240"),
                  c.status);
    }
    // on the screen: the order's own status stands for "unchanged"
    executar("UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 32101");
    refazerSomas();
    KORVANTE_FRMPOSICAOOS& t = abrir();
    buscar(t, "01-GERAR RESTRIÇÃO", "32101");
    t.ATUALIZAR_STATUS_MERIDANO();
    EXPECT_EQ(t.LBLSPS->text(), "201");
    EXPECT_EQ(t.LBLSPS_NEW->text(), "201");
}

TEST_F(PosicaoOs, AFailingReadOfTheRecordDisplayGoesToTheErrorReportWithEachScreensCode)
{
    struct Caso {
        bool posicao;
        const char* processo;
        const char* numero;
        const char* codigo;
    };
    const Caso casos[] = {
        {true, P1122, "32101", "K-0599-00013"},
        {false, "IMPRIMIR LAUDO", "27401", "K-0274-00012"},
    };
    oficina::carregarLaudoOrdens();
    refazerSomas();
    executar("RENAME TABLE sis_rs_empresa_diretoria_depto_setor TO setor_fora");
    struct Devolver {
        ~Devolver() { executar("RENAME TABLE setor_fora TO sis_rs_empresa_diretoria_depto_setor"); }
    } devolver;
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TelaLaudoOs* t = &abrirTela(c.posicao);
        escolherTexto(*t, "CMBSEL", QString::fromUtf8(c.processo));
        digitar(*t, "TXTNUMERO", QString::fromLatin1(c.numero));
        sairDoCampo(*t);
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), "MOSTRAR_DADOS");
        EXPECT_THROW(teclar(*t, "TXTNUMERO", 13), ProgramaEncerrado);
        t->Unload();
    }
}

TEST_F(PosicaoOs, TheViewerShowsTheDesksCurrentOrderReport)
{
    struct Caso {
        const char* contexto;
        const char* osMesa;
        const char* os;  // the viewer's order afterwards
        int chk3, chk4;
        const char* detalhe;
        bool habilitado;  // the frame
    };
    const Caso casos[] = {
        {"SUPERVICOR TECNICO", "32101", "32101", 1, 0, "MAU USO", false},    // the live report
        {"SUPERVICOR TECNICO", "32102", "32102", 0, 0, "CANCELADO", false},  // shown like a live one
        {"SUPERVICOR TECNICO", "32111", "32111", 0, 0, "", false},           // no report
        {"SUPERVICOR TECNICO", "", "", 0, 0, "", true},                      // no order on the desk
        {"OUTRO", "32101", "", 0, 0, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.contexto) + " " + c.osMesa);
        auto& mesa = Registro::telaSemCarregar<service::KORVANTE_FRMSTECNICO>();
        mesa.LBLOS->setText(QString::fromLatin1(c.osMesa));
        G_CONTEXTO = QString::fromLatin1(c.contexto);
        auto& v = tela<service::KORVANTE_FRMLAUDOTECNICO>();
        EXPECT_EQ(G_FORM_ATUAL, "LAUDO TECNICO");
        EXPECT_EQ(v.LBLCFS->text(), "461");
        EXPECT_EQ(v.LBLENTRFORN->text(), c.contexto);
        EXPECT_EQ(v.LBLOS->text(), c.os);
        EXPECT_EQ(v.CHK3->Value(), c.chk3);
        EXPECT_EQ(v.CHK4->Value(), c.chk4);
        EXPECT_EQ(v.CMBSEMCONSERTO->text(), c.detalhe);
        EXPECT_EQ(v.FRALAUDO->isEnabled(), c.habilitado);
        clicar(v, "BTSAIR");
        EXPECT_EQ(Registro::porNome("KORVANTE_FRMLAUDOTECNICO"), nullptr);
        mesa.Unload();
    }
}

}  // namespace
