#include "KORVANTE_FRMFORMULARIO_SERVICO.h"

#include "core/consultas.h"
#include "core/log_sessao.h"
#include "core/sessao.h"
#include "platform/globais.h"

#include <QFrame>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

KORVANTE_FRMFORMULARIO_SERVICO::KORVANTE_FRMFORMULARIO_SERVICO() : Form(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"))
{
    setWindowTitle("FORMULARIOS");
    setFixedSize(px(7890), px(5835));

    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 0, 0, 7890, 360);
    LBLSELECAO->setAlignment(Qt::AlignCenter);
    LBLSELECAO->setFrameShape(QFrame::Panel);

    LBLAVISO = criar<Rotulo>("LBLAVISO", 240, 600, 7410, 1200);
    LBLAVISO->setWordWrap(true);

    BTATUALIZAR_SHA = criar<Botao>("BTATUALIZAR_SHA", 240, 2160, 1800, 840);
    BTATUALIZAR_SHA->setText("&ATUALIZAR SENHA");
    BTATUALIZAR_SHA->setToolTip("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS");
    BTDOCTEC = criar<Botao>("BTDOCTEC", 2160, 2160, 1800, 840);
    BTDOCTEC->setText(QString::fromUtf8("Doc. Tecnica"));
    BTDOCTEC->setToolTip(QString::fromUtf8("PERMITE ACESSAR UMA PAGINA COM DOCUMENTAÇÃO TECNICA"));
    BTCSTAR_RMR = criar<Botao>("BTCSTAR_RMR", 4080, 2160, 1800, 840);
    BTCSTAR_RMR->setText(QStringLiteral("Detalhar RMR"));
    BTCSTAR_RMX = criar<Botao>("BTCSTAR_RMX", 6000, 2160, 1650, 840);
    BTCSTAR_RMX->setText(QStringLiteral("Detalhar RMX"));
    BTRELATORIOSERV = criar<Botao>("BTRELATORIOSERV", 240, 3120, 1800, 840);
    BTRELATORIOSERV->setText(QStringLiteral("Re&latorios Derec"));
    BTNOTAFISCAL = criar<Botao>("BTNOTAFISCAL", 2160, 3120, 1800, 840);
    BTNOTAFISCAL->setText(QStringLiteral("&Detalhe Documento Fiscal"));
    BTSAIR = criar<Botao>("BTSAIR", 5850, 4800, 1800, 600);
    BTSAIR->setText("SAIR");

    for (auto [membro, nome] : {std::pair{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"},
                                {&LBLPSE, "LBLPSE"}}) {
        *membro = criarOculto<Rotulo>(nome);
    }

    BTATUALIZAR_SHA->Click = [this] { BTATUALIZAR_SHA_Click(); };
    BTDOCTEC->Click = [this] { BTDOCTEC_Click(); };
    BTCSTAR_RMR->Click = [this] { BTCSTAR_RMR_Click(); };
    BTCSTAR_RMX->Click = [this] { BTCSTAR_RMX_Click(); };
    BTRELATORIOSERV->Click = [this] { BTRELATORIOSERV_Click(); };
    BTNOTAFISCAL->Click = [this] { BTNOTAFISCAL_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
}

void KORVANTE_FRMFORMULARIO_SERVICO::Form_Load()
{
    trap("K-0594-00000", "Form_Load", [this] {
        G_FORM_ATUAL = "FORMULARIO";
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::INICIAR_TELA()
{
    trap("K-0594-00002", "INICIAR_TELA", [this] {
        if (LBLPROCESSO->text() == QLatin1String("INICIAR")) IDENTIFICAR_FORMULARIO();
        MOSTRAR_OBJETOS();
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0594-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText("594");
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(Valor(LBLCFS->text()).inteiro()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::MOSTRAR_OBJETOS()
{
    trap("K-0594-00006", "MOSTRAR_OBJETOS", [this] {
        LBLAVISO->setText("OS DEMAIS FORMULARIOS DESTA TELA AINDA NÃO ESTÃO DISPONÍVEIS NESTA VERSÃO DO SISTEMA.");
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTATUALIZAR_SHA_Click()
{
    trap("K-0594-00012", "BTATUALIZAR_SHA_Click", [this] {
        Hide();
        // The session row is closed before the password screen opens, whatever the user does
        // there: that screen ends the program.
        core::FECHAR_LOG_USUARIO("MERIDANO", core::SESSAO().cus());
        Registro::telaPorNome("SIS_FRMATUALIZA_SENHA").Show(true);
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTDOCTEC_Click()
{
    mostrarConsulta("K-0594-00003", "BTDOCTEC_Click ", "KORVANTE_FRMDOCTECNICO");
}

void KORVANTE_FRMFORMULARIO_SERVICO::mostrarConsulta(const char* codigo, const char* procedimento, const char* tela)
{
    trap(codigo, procedimento, [this, tela] {
        Hide();
        Registro::telaPorNome(QString::fromLatin1(tela)).Show(true);
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAR_RMR_Click()
{
    mostrarConsulta("K-0594-00017", "BTCSTAR_RMR_Click", "DEREC_FRMPSS_RMR_DETALHE");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTCSTAR_RMX_Click()
{
    mostrarConsulta("K-0594-00007", "BTARQUIVOENTRADA_Click ", "DEREC_FRMPSS_RMX_DETALHE");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTRELATORIOSERV_Click()
{
    mostrarConsulta("K-0594-00019", "BTRELATORIOSERV_Click", "DEREC_FRMRELATORIOS");
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTNOTAFISCAL_Click()
{
    trap("K-0594-00015", "BTNOTAFISCAL_Click", [this] {
        Hide();
        // the search always opens at its start, also when it stayed loaded from an earlier use
        Form& busca = Registro::telaPorNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        busca.definirLegenda(QStringLiteral("LBLPROCESSO"), QStringLiteral("INICIAR"));
        busca.INICIAR_TELA();
        busca.Show(true);
    });
}

void KORVANTE_FRMFORMULARIO_SERVICO::BTSAIR_Click()
{
    trap("K-0594-00102", "BTSAIR_Click", [this] { Unload(); });
}

}  // namespace desk
