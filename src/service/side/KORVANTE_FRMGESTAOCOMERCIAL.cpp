#include "KORVANTE_FRMGESTAOCOMERCIAL.h"

#include "service/codigos.h"

#include "platform/geometria.h"
#include "platform/globais.h"

#include <QTabBar>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

KORVANTE_FRMGESTAOCOMERCIAL::KORVANTE_FRMGESTAOCOMERCIAL()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMGESTAOCOMERCIAL"))
{
    setWindowTitle(QStringLiteral("GESTAO COMERCIAL DE SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    criarBotoes({{&BtImp, "BtImp", "Imprimir"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSair, "BtSair", "&Sair"},
                 {&BtConfirmar, "BtConfirmar", "Confirmar"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BTCancelar, "BTCancelar", "&Cancelar"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&btconcluir, "btconcluir", "Conclui&r"}});
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1140, {{nullptr, "LBLIBM"}, {nullptr, "LBLFORMULARIO"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    QWidget* resultado = nullptr;
    for (const char* legenda : {"Pesquisa", "Ordem Serv", " Produto", "Tecnico", "Saida", "+ Detalhes", "Tab 6",
                                "Resultado ", "Informação"}) {
        QWidget* p = TABGERAL->acrescentarAba(QString::fromUtf8(legenda));
        if (TABGERAL->Tabs() == 8) resultado = p;
    }
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 120, 11400, 4000, resultado);
    TABGERAL->setTab(0);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    // "AJUDA" has nothing behind it
}

void KORVANTE_FRMGESTAOCOMERCIAL::Form_Load()
{
    trap("K-0316-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("GESTAO COMERCIAL SERVIÇO");
        irPara("INICIAR");
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::INICIAR_TELA()
{
    trap("K-0316-00002", "INICIAR_TELA ", [this] { prepararTela(); });
}

void KORVANTE_FRMGESTAOCOMERCIAL::IDENTIFICAR_FORMULARIO()
{
    trap("K-0316-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_GESTAO_COMERCIAL.valor()); });
}

void KORVANTE_FRMGESTAOCOMERCIAL::LIMPAR_CAMPOS()
{
    trap("K-0316-00003", "LIMPAR_CAMPOS", [] {});
}

void KORVANTE_FRMGESTAOCOMERCIAL::CARREGAR_COMBO()
{
    // nothing to load in the screen's one state
    trap("K-0316-00004", "CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMGESTAOCOMERCIAL::MOSTRAR_BOTOES()
{
    trap("K-0316-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCancelar, btconcluir, BtSalvar, BtAlterar, BtConfirmar, BtImp}) b->hide();
        BtSair->show();
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::MOSTRAR_OBJETOS()
{
    trap("K-0316-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGA A TELA DE AJUDA"));
        GRIDDADOS->show();
        // The grid is 5655 twips high at Top 2640 of the "Resultado" page by design, which runs
        // past the page's foot (the whole tab control, strip included, is 6480 high): it keeps
        // its height and stands as low as the page holds it, 120 above the foot.
        constexpr int ALTURA = 5655, TOPO = 2640, MARGEM = 120;
        const int pagina = Height(*TABGERAL) - TABGERAL->tabBar()->sizeHint().height() * TWIPS_POR_PIXEL - MARGEM;
        const int altura = std::min(ALTURA, pagina - 2 * MARGEM);
        setTop(*GRIDDADOS, std::clamp(pagina - MARGEM - altura, MARGEM, TOPO));
        setHeight(*GRIDDADOS, altura);
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::CMBSEL_Click()
{
    trap("K-0316-00011", "CMBSEL_Click", [this] {
        if (guardarProcessoEscolhido()) INICIAR_TELA();
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::BTSAIR_Click()
{
    trap("K-0316-00002", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
