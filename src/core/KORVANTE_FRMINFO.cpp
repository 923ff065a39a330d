/*
 * Builds a window of four tabs and fills it at load with the program version, the workstation,
 * running times and update times. The constructor creates the labels and ties them to the members;
 * Form_Load then starts a stopwatch and hands over to INICIAR_TELA. That method identifies the
 * form, gathers the data and sets the opening tab, in this order, because the data step reads the
 * module number that identification puts in LBLCMS.
 */
#include "KORVANTE_FRMINFO.h"

#include "codigos.h"

#include "auxiliar.h"
#include "consultas.h"
#include "sessao.h"
#include "versao_modulo.h"

#include "platform/globais.h"
#include "platform/sistema.h"

#include <QTabWidget>

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

using auxiliar::numeroDoTexto;

KORVANTE_FRMINFO::KORVANTE_FRMINFO() : Form("KORVANTE_FRMINFO")
{
    setWindowTitle("INFORMAÇOES DO SISTEMA MERIDANO");
    setFixedSize(px(7680), px(5400));

    TABINFO = criar<QTabWidget>("TABINFO", 120, 120, 7440, 5160);

    // A static caption inside a frame.
    int legendas = 0;
    // The counter is captured by reference and shared by the four frames, so captions are named
    // Label1, Label2 and so on without repeating a name.
    auto legenda = [&](QWidget* pai, const QString& texto, int esquerda, int topo, int largura) {
        Rotulo* r = criar<Rotulo>(QStringLiteral("Label%1").arg(++legendas), esquerda, topo, largura, 285, pai);
        r->setText(texto);
        return r;
    };
    // Names are read as UTF-8 because some of those passed in below contain accented letters.
    auto valor = [&](QWidget* pai, const char* nome, int esquerda, int topo, int largura) {
        Rotulo* r = criar<Rotulo>(QString::fromUtf8(nome), esquerda, topo, largura, 285, pai);
        r->setFrameShape(QFrame::StyledPanel);
        return r;
    };
    // A column of caption and value rows, one every 480 twips from the frame's top.
    struct Linha {
        const char* legenda;
        // Address of the member pointer, so that linhas can store the label it creates in the
        // member itself.
        Rotulo** membro;
        const char* nome;
    };
    // Row n, counted from 0, sits at 360 + n * 480: the four system rows end at 1800 and the seven
    // detail rows at 3240.
    auto linhas = [&](QWidget* pai, int larguraLegenda, int esquerdaValor, int larguraValor,
                      std::initializer_list<Linha> itens) {
        int topo = 360;
        for (const Linha& l : itens) {
            legenda(pai, QString::fromUtf8(l.legenda), 240, topo, larguraLegenda);
            *l.membro = valor(pai, l.nome, esquerdaValor, topo, larguraValor);
            topo += 480;
        }
    };

    // Placed by hand instead of through linhas, since the three version numbers share one row.
    FRADADOS = criar<Moldura>("FRADADOS");
    legenda(FRADADOS, "Versão do Sistema ", 240, 360, 1800);
    LBLMAJOR = valor(FRADADOS, "LBLMAJOR", 2160, 360, 600);
    LBLMINOR = valor(FRADADOS, "LBLMINOR", 2880, 360, 600);
    LBLREVISION = valor(FRADADOS, "LBLREVISION", 3600, 360, 600);
    legenda(FRADADOS, "ACESSO", 240, 840, 1800);
    LBLTIPO = valor(FRADADOS, "LBLTIPO", 2160, 840, 2040);
    legenda(FRADADOS, "ATUALIZAÇÃO DO SISTEMA", 240, 1320, 2880);
    LBLINFOSISTEMA = valor(FRADADOS, "LBLINFOSISTEMA", 240, 1680, 6600);
    legenda(FRADADOS, "UTC", 240, 2160, 1800);
    LBLUTC = valor(FRADADOS, "LBLUTC", 2160, 2160, 3600);
    legenda(FRADADOS, "  Banco Dados -MYSQL", 240, 2760, 2400);
    legenda(FRADADOS, "5.5-025", 2760, 2760, 1200);
    legenda(FRADADOS, "Relatorios ", 240, 3120, 2400);
    legenda(FRADADOS, "30", 2760, 3120, 1200);
    BTOK = criar<Botao>("BTOK", 5520, 3960, 1440, 480, FRADADOS);
    BTOK->setText("OK");

    FRASISOP = criar<Moldura>("FRASISOP");
    linhas(FRASISOP, 2160, 2520, 4440,
           {{"Sistema Operacional", &LBLSISTEMAOPERACIONAL, "LBLSISTEMAOPERACIONAL"},
            {"VERSAOSIS", &LBLVERSAOSIS, "LBLVERSAOSIS"},
            {"USUARIO", &LBLUSUARIOPC, "LBLUSUARIOPC"},
            {"COMPANY", &LBLCOMPANY, "LBLCOMPANY"}});

    FRAATUALIZACAO = criar<Moldura>("FRAATUALIZACAO");
    // The three tables run in parallel: the first index is the group, the second is 0 for the
    // system and 1 for the computer. A group added or moved in one must be added or moved in the
    // others.
    Rotulo** grupos[3][2] = {{&LBLDATAHORA_ATUALIZACAO_SISTEMA, &LBLDATAHORA_ATUALIZACAO_SISTEMA_PC},
                             {&LBLDATAHORA_ATUALIZACAO_BCO, &LBLDATAHORA_ATUALIZACAO_BCOPC},
                             {&LBLDATAHORA_ATUALIZACAO_RELATORIO, &LBLDATAHORA_ATUALIZACAO_RELATORIOPC}};
    const char* titulos[3] = {"DATA E HORA DA ATUALIZAÇÃO-SISTEMA", "DATA E HORA DA ATUALIZAÇÃO-BANCO DE DADOS",
                              "DATA E HORA DA ATUALIZAÇÃO-RELATORIOS"};
    // These object names carry Ç and Ã while the members are spelt without them, so a search by
    // object name needs the accented form.
    const char* nomes[3][2] = {{"LBLDATAHORA_ATUALIZAÇÃO_SISTEMA", "LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC"},
                               {"LBLDATAHORA_ATUALIZAÇÃO_BCO", "LBLDATAHORA_ATUALIZAÇÃO_BCOPC"},
                               {"LBLDATAHORA_ATUALIZAÇÃO_RELATORIO", "LBLDATAHORA_ATUALIZAÇÃO_RELATORIOPC"}};
    for (int g = 0; g < 3; ++g) {
        // Groups start at 240, 1500 and 2760; the last value row is at 2760 + 720 = 3480, above
        // the closing note at 4080.
        const int topo = 240 + g * 1260;
        legenda(FRAATUALIZACAO, QString::fromUtf8(titulos[g]), 240, topo, 6720);
        legenda(FRAATUALIZACAO, "SISTEMA", 240, topo + 360, 1440);
        *grupos[g][0] = valor(FRAATUALIZACAO, nomes[g][0], 1800, topo + 360, 3000);
        legenda(FRAATUALIZACAO, "COMPUTADOR", 240, topo + 720, 1440);
        *grupos[g][1] = valor(FRAATUALIZACAO, nomes[g][1], 1800, topo + 720, 3000);
    }
    legenda(FRAATUALIZACAO, "Para Mais Informaçoes - Consulte o Painel de AJUDA ", 240, 4080, 6720);

    FRADETALHES = criar<Moldura>("FRADETALHES");
    linhas(FRADETALHES, 1800, 2160, 4800,
           {{"COMPUTADOR", &LBLCOMPUTADOR, "LBLCOMPUTADOR"},
            {"RAM", &LBLRAM, "LBLRAM"},
            {"PC TIME", &LBLPcTime, "LBLPcTime"},
            {"SysTime", &LBLSysTime, "LBLSysTime"},
            {"Total Registro", &LBLTotalRegs, "LBLTotalRegs"},
            {"Total Log", &LBLTotalLogs, "LBLTotalLogs"},
            {"LoadTime", &LBLLoadTime, "LBLLoadTime"}});

    // The tab widget takes over the frames as its pages. The order counts: MOSTRAR_OBJETOS opens
    // index 0, which is the first one added.
    TABINFO->addTab(FRADADOS, "MERIDANO18");
    TABINFO->addTab(FRASISOP, "Sis Operacional");
    TABINFO->addTab(FRAATUALIZACAO, "Atualização");
    TABINFO->addTab(FRADETALHES, "+Detalhes");

    LBLCFS = criarOculto<Rotulo>("LBLCFS");
    LBLCMS = criarOculto<Rotulo>("LBLCMS");
    LBLPRC = criarOculto<Rotulo>("LBLPRC");
    LBLPSE = criarOculto<Rotulo>("LBLPSE");
    LBLSELECAO = criarOculto<Rotulo>("LBLSELECAO");
    LBLPROCESSO = criarOculto<Rotulo>("LBLPROCESSO");

    BTOK->Click = [this] { BTOK_Click(); };
}

// Writes seconds as hours, minutes and seconds of at least two digits. Hours do not wrap at a day:
// 90061 seconds give 25, 1501 % 60 = 1 and 1, shown as 25:01:01. A negative duration shows as
// 00:00:00.
QString KORVANTE_FRMINFO::DURACAO(qint64 segundos)
{
    if (segundos < 0) segundos = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

void KORVANTE_FRMINFO::Form_Load()
{
    // Started before anything else, so the load time shown by MOSTRAR_DADOS covers the
    // identification and the lookups too.
    carregamento_.start();
    trap("K-0595-00000", "Form_Load", [this] {
        G_FORM_ATUAL = "INFO";
        // MOSTRAR_OBJETOS does nothing unless it finds this text, so it has to be set before
        // INICIAR_TELA.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMINFO::INICIAR_TELA()
{
    trap("K-0595-00002", "INICIAR_TELA", [this] {
        IDENTIFICAR_FORMULARIO();
        MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
    });
}

void KORVANTE_FRMINFO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0595-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_INFO.texto());
        LBLCMS->setText(CMS_ABERTURA.texto());
        LBLSELECAO->setText(BUSCAR_PROCEDIMENTO_POR_FORMULARIO(595));
        // Uses the procedure just stored in LBLSELECAO as its key, so the two lookups cannot
        // change places.
        LBLPRC->setText(QString::number(BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
    });
}

void KORVANTE_FRMINFO::MOSTRAR_DADOS()
{
    trap("K-0595-00012", "MOSTRAR_DADOS", [this] {
        // The clock is read once, so the date and time cannot fall on different sides of midnight.
        const QDateTime agora = sistema::agora();
        LBLUTC->setText(FORMATAR_DATAHORA_UTC(agora.date().toString("dd/MM/yyyy"), agora.time().toString("HH:mm:ss")));

        const Sessao& sessao = SESSAO();
        LBLCOMPUTADOR->setText(sessao.COMPUTADOR);

        LBLMAJOR->setText(QString::number(sistema::versaoMajor()));
        LBLMINOR->setText(QString::number(sistema::versaoMinor()));
        LBLREVISION->setText(QString::number(sistema::versaoRevisao()));
        LBLINFOSISTEMA->setText(sistema::versaoComentario());
        // Both settings are read with an empty default, so the fixed text in the middle stays when
        // they are absent.
        LBLVERSAOSIS->setText(sistema::lerConfiguracao("Reg", "ProgName", QString()).toString() + "Versão MERIDANO18" +
                              sistema::lerConfiguracao("Reg", "Version", QString()).toString());

        LBLPcTime->setText("Computador ligado há: " + DURACAO(sistema::segundosLigado()));
        LBLSysTime->setText("Programa executando há: " + DURACAO(sistema::segundosExecutando()));

        // The version is read back from the label texts, so the three version labels and LBLCMS
        // must be filled by now; both update lookups use it.
        const VersaoModulo versao{numeroDoTexto(LBLMAJOR->text()), numeroDoTexto(LBLMINOR->text()),
                                  numeroDoTexto(LBLREVISION->text()), numeroDoTexto(LBLCMS->text())};
        const QString modulo = BUSCAR_ATUALIZACAO_MODULO(versao);
        // An empty answer leaves the label untouched, and the same goes for the workstation's time
        // below.
        if (!modulo.isEmpty()) LBLDATAHORA_ATUALIZACAO_SISTEMA->setText(modulo);
        const QString estacao = BUSCAR_ATUALIZACAO_ESTACAO(versao, sessao.ccumrd());
        if (!estacao.isEmpty()) LBLDATAHORA_ATUALIZACAO_SISTEMA_PC->setText(estacao);

        // How long the window took to gather what it shows, in milliseconds.
        LBLLoadTime->setText("Tempo de carregamento: " + QString::number(carregamento_.elapsed()) + "ts");
    });
}

void KORVANTE_FRMINFO::MOSTRAR_OBJETOS()
{
    trap("K-0595-00006", "MOSTRAR_OBJETOS", [this] {
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        TABINFO->setCurrentIndex(0);
        LBLTIPO->setText("LOCAL");
    });
}

void KORVANTE_FRMINFO::BTOK_Click()
{
    trap("K-0595-00004", "BtSair_Click", [this] { Unload(); });
}

}  // namespace core
