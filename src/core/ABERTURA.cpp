#include "ABERTURA.h"

#include "acesso.h"
#include "conexao.h"
#include "consultas.h"
#include "instalacao.h"
#include "log_sessao.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <QLocale>

using namespace plataforma;
using namespace plataforma::ui;

namespace core {

ABERTURA::ABERTURA() : Form(QStringLiteral("ABERTURA"))
{
    setWindowTitle(QStringLiteral("MERIDANO 18.0 - SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    criarMenus();

    PCTLOGO = criar<Rotulo>("PCTLOGO", 3000, 2400, 6000, 3600);
    PCTLOGO->setText("MERIDANO 18.0\nSERVIÇO");
    PCTLOGO->setAlignment(Qt::AlignCenter);
    QFont grande = PCTLOGO->font();
    grande.setPointSize(28);
    grande.setBold(true);
    PCTLOGO->setFont(grande);

    BTVERSAO = criar<Botao>("BTVERSAO", 9600, 480, 2160, 420);
    BTVERSAO->setText("MERIDANO 18.0");
    auto* data = criar<Rotulo>("LBLMDATA", 9600, 1000, 1000, 285);
    data->setText("DATA");
    LBLDATA = criar<Rotulo>("LBLDATA", 9600, 1290, 2160, 285);
    auto* hora = criar<Rotulo>("LBLMHORA", 9600, 1640, 1000, 285);
    hora->setText("HORA");
    LBLHORA = criar<Rotulo>("LBLHORA", 9600, 1930, 2160, 285);

    FRAESPECIAL = criar<Moldura>("FRAESPECIAL", 120, 480, 1800, 6000);
    int topo = 240;
    auto botao = [&](const char* nome, const char* legenda) {
        Botao* b = criar<Botao>(nome, 120, topo, 1560, 840, FRAESPECIAL);
        b->setText(legenda);
        topo += 940;
        return b;
    };
    BTFORMULARIOS = botao("BTFORMULARIOS", "Formularios");
    BTCTRAL_RH = botao("BTCTRAL_RH", "Central RH");
    BTCORREIO = botao("BTCORREIO", "Correio");
    BTGERSERV = botao("BTGERSERV", "TAREFA");
    BTRCFI = botao("BTRCFI", "RCFI");
    BTAGENDA = botao("BTAGENDA", "AGENDA");
    BtSair = criar<Botao>("BtSair", 120, 6600, 1800, 600);
    BtSair->setText("&Sair");

    LBLUSUARIO = criar<Rotulo>("LBLUSUARIO", 120, 8280, 4200, 285);
    LBLCUS = criar<Rotulo>("LBLCUS", 4440, 8280, 1200, 285);
    LBLCOMPUTADOR = criar<Rotulo>("LBLCOMPUTADOR", 5760, 8280, 2400, 285);

    for (auto [membro, nome] : {std::pair{&LBLEMPRESA, "LBLEMPRESA"}, {&LBLCODEMPRESA, "LBLCODEMPRESA"},
                                {&LBLcRSS, "LBLcRSS"}, {&LBLCMS, "LBLCMS"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"},
                                {&LBLPSE, "LBLPSE"}, {&LBLNASHA, "LBLNASHA"}, {&LBLcCUMRD, "LBLcCUMRD"},
                                {&LBLNR_LOG, "LBLNR_LOG"}}) {
        *membro = criar<Rotulo>(nome);
        (*membro)->hide();
    }

    Timer1 = criar<Temporizador>("Timer1");
    Timer1->setInterval(210);
    TIM_A = criar<Temporizador>("TIM_A");
    TIM_A->setInterval(60000);

    Timer1->Timer = [this] { Timer1_Timer(); };
    TIM_A->Timer = [this] { TIM_A_Timer(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    BTCORREIO->Click = [this] { BTCORREIO_Click(); };
    BTFORMULARIOS->Click = [this] { BTFORMULARIOS_Click(); };
    BTRCFI->Click = [this] { BTRCFI_Click(); };
    BTCTRAL_RH->Click = [this] { BTCTRAL_RH_Click(); };
    BTAGENDA->Click = [this] { BTAGENDA_Click(); };
    BTGERSERV->Click = [this] { BTGERSERV_Click(); };
    BTVERSAO->Click = [this] { BTVERSAO_Click(); };
    MNU_SAIR->Click = [this] { MNU_SAIR_Click(); };
}

void ABERTURA::criarMenus()
{
    menu("MNUCHAMADO", "ATENDIMENTO");
    MNU_SUPERVISOR_TECNICO = menu("MNU_SUPERVISOR_TECNICO", "SUPERVISOR");
    menu("MNU_TECNICO", "TECNICO");
    ItemMenu* biblioteca = menu("MNU_BIBLIOTECA", "BIBLIOTECA ");
    menu("MNU_BTEC_DOC", "DOCUMENTOS", biblioteca);
    menu("MNU_BTEC_BITTEC", "BIT TECNICA", biblioteca);
    menu("MNU_BTEC_ESQUEMAS", "ESQUEMA ELETRICO", biblioteca);
    menu("MNU_RMR", "RMR");
    menu("MNU_RME", "RME");
    menu("MNU_RMX", "RMX");
    menu("MNU_SERV_INTERNO", "INTERNO");
    MNUGESTOR = menu("MNUGESTOR", "GESTOR COMERCIAL");
    ItemMenu* servico = menu("MNU_SERV", "SERVIÇO");
    menu("MNUETIQUETA", "ETIQUETA", servico);
    ItemMenu* cadastro = menu("MNU_CADASTRO", "CADASTRO", servico);
    menu("MNUCADDEFE", "CADASTRO DEFEITO", cadastro);
    menu("MNU_CADCLISERV", "CADASTRO CLIENTE CTRLSERV", cadastro);
    menu("MNU_CADEQUIP", "CADASTRO PRODUTOS SERVIÇO", cadastro);
    menu("MNUCSTACAD", "CONSULTA DE CADASTRO", cadastro);
    menu("MNURELCAD", "RELATORIO DE CADASTRO", cadastro);
    menu("MNU_AJUDA", "AJUDA");
    MNU_SAIR = menu("MNU_SAIR", "SAIR");
}

void ABERTURA::trap(const char* codigo, const char* nome, const std::function<void()>& corpo)
{
    ui::trap(this, QString::fromUtf8(codigo), QString::fromUtf8(nome), corpo);
}

void ABERTURA::Form_Load()
{
    trap("K-0011-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = "ABERTURA";
        LBLCMS->setText("11");
        LBLCFS->setText("11");
        LBLPRC->setText("98411");
        LBLPSE->setText("9951");
        CONTADOR_OCIOSO = 0;

        const DadosInstalacao inst = LER_DADOS_INSTALACAO();
        LBLcRSS->setText(inst.cRSS);
        LBLEMPRESA->setText(inst.EMPRESA);
        LBLCODEMPRESA->setText(inst.CODEMPRESA);
        G_CRS_EMPRESA = inst.CRS_EMPRESA;
        G_EMPRESA = inst.CODEMPRESA;
        G_MOEDA_PADRAO = inst.MOEDA_PADRAO;
        G_LETREIRO = inst.LETREIRO;
        G_MENSAGEM_LETREIRO = inst.MENSAGEM_LETREIRO;
        const QDate hoje = sistema::hoje();
        G_DATA_HOJE = hoje.toString("dd/MM/yyyy");
        G_DATA_HOJE_ISO = hoje.toString("yyyy-MM-dd");
        LBLDATA->setText(G_DATA_HOJE);

        LBLCUS->setText(G_CUS);
        const long long cus = Valor(LBLCUS->text()).inteiro();
        LBLUSUARIO->setText(BUSCAR_NOME_USUARIO(cus));

        QString computador;
        OBTER_NOME_COMPUTADOR(computador);
        LBLCOMPUTADOR->setText(computador);
        LBLcCUMRD->setText(QString::number(BUSCAR_CODIGO_POR_TEXTO(LBLCOMPUTADOR, "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD")));
        LBLCOMPUTADOR->show();

        ATUALIZAR_TELAABERTA();

        setWindowTitle("MERIDANO 18 - SERVIÇO --" + LBLEMPRESA->text());
        if (G_LETREIRO == QLatin1String("S"))
            setWindowTitle(">>>>>" + sistema::agora().toString("HH:mm:ss") + "....." + G_MENSAGEM_LETREIRO +
                           LBLHORA->text() + ">>>>>");

        LBLNR_LOG->setText(QString::number(ABRIR_LOG_USUARIO(cus, 11, LBLCOMPUTADOR->text())));

        if (VERIFICAR_CORREIO_PENDENTE(cus)) {
            G_FORM_ATUAL = "ABERTURA";
            G_CONTEXTO = "ABERTURA";
            Registro::telaPorNome("SIS_FRMCORREIO").Show(true);
        }

        LBLNASHA->setText(QString::number(BUSCAR_NIVEL_ACESSO(cus)));
        G_OCIOSO = "SIM";
        Timer1->setEnabled(true);
        TIM_A->setEnabled(true);
    });
}

void ABERTURA::ATUALIZAR_TELAABERTA()
{
    trap("K-0011-04083", "ATUALIZAR_TELAABERTA", [this] {
        MNU_SUPERVISOR_TECNICO->setVisible(false);
        MNUGESTOR->setVisible(false);
        G_OCIOSO = "SIM";
        CONTADOR_OCIOSO = 0;
        ABRIR_CONEXAO("MERIDANO");
        G_SQL = "SELECT NA_SHA FROM sisini_acesso WHERE CUS = ?";
        db::Recordset rs = G_CONEXAO.consultar(G_SQL, {Valor(LBLCUS->text()).inteiro()});
        FECHAR_CONEXAO();
        if (!rs.eof() && !rs.campo("NA_SHA").ehNulo() && rs.campo("NA_SHA").inteiro() >= 2) {
            MNU_SUPERVISOR_TECNICO->setVisible(true);
            MNUGESTOR->setVisible(true);
        }
    });
}

QString ABERTURA::ScrollText(QString& strText)
{
    if (strText.size() > 1) strText = strText.mid(1) + strText.left(1);
    return strText;
}

void ABERTURA::Timer1_Timer()
{
    trap("K-0011-00041", "Timer1_Timer", [this] {
        if (G_LETREIRO == QLatin1String("S")) {
            QString legenda = windowTitle();
            setWindowTitle(ScrollText(legenda));
        }
        // twelve-hour clock and the morning or afternoon designator of the workstation
        LBLHORA->setText(QLocale::system().toString(sistema::agora().time(), "hh:mm:ss AP"));
    });
}

void ABERTURA::TIM_A_Timer()
{
    trap("K-0011-00040", "TIM_A_Timer", [this] {
        if (G_OCIOSO != QLatin1String("SIM")) return;
        if (CONTADOR_OCIOSO >= 0 && CONTADOR_OCIOSO <= 3) {
            ++CONTADOR_OCIOSO;
            return;
        }
        CONTADOR_OCIOSO = 99;
        BTSAIR_Click();
    });
}

void ABERTURA::BTSAIR_Click()
{
    trap("K-0011-00102", "BTSAIR_Click", [this] {
        FECHAR_LOG_USUARIO("MERIDANO", Valor(LBLCUS->text()).inteiro());
        sistema::encerrarPrograma();
    });
}

void ABERTURA::MNU_SAIR_Click()
{
    trap("K-0011-00720", "MNU_SAIR_Click", [this] { BTSAIR_Click(); });
}

void ABERTURA::Form_Unload(int& Cancel)
{
    (void)Cancel;
    trap("K-0011-00039", "Form_Unload", [this] {
        FECHAR_LOG_USUARIO("MERIDANO", Valor(LBLCUS->text()).inteiro());
    });
}

void ABERTURA::mostrar(const QString& tela)
{
    Registro::telaPorNome(tela).Show(true);
}

void ABERTURA::BTCORREIO_Click()
{
    trap("K-0011-01000", "BTCORREIO_Click", [this] {
        G_CONTEXTO = "CORREIO";
        mostrar("SIS_FRMCORREIO");
    });
}

void ABERTURA::BTFORMULARIOS_Click()
{
    trap("K-0011-01001", "btformularios_Click", [this] { mostrar("KORVANTE_FRMFORMULARIO_SERVIÇO"); });
}

void ABERTURA::BTRCFI_Click()
{
    trap("K-0011-01002", "BTRCFI_Click ", [this] { mostrar("SIS_FRMRCFI"); });
}

void ABERTURA::BTCTRAL_RH_Click()
{
    trap("K-0011-00003", "BTCTRAL_RH_Click", [this] { mostrar("ADM_FRMRH_CENTRAL"); });
}

void ABERTURA::BTAGENDA_Click()
{
    trap("K-0011-01004", "BTAGENDA_Click", [this] { mostrar("SIS_FRMAGENDA"); });
}

void ABERTURA::BTGERSERV_Click()
{
    trap("K-0011-01005", "BTGERSERV_Click", [this] { mostrar("SIS_FRMGERSERV"); });
}

void ABERTURA::BTVERSAO_Click()
{
    trap("K-0011-01008", "BTVERSAO_Click", [this] { mostrar("KORVANTE_FRMINFO"); });
}

bool VERIFICAR_CORREIO_PENDENTE(long long CUS)
{
    ABRIR_CONEXAO("MERIDANO");
    G_SQL = "SELECT cUS_Dest FROM SIS_CORREIO WHERE SIT_REG = 'E' AND cUS_Dest = ? AND SPS = 925";
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, {CUS});
    FECHAR_CONEXAO();
    return !rs.eof();
}

}  // namespace core
