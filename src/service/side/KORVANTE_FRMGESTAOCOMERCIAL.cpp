#include "KORVANTE_FRMGESTAOCOMERCIAL.h"

#include "service/codigos.h"

#include "processos_sem_passos.h"

#include "platform/geometria.h"
#include "platform/globais.h"

#include <QTabBar>

#include <algorithm>
#include <vector>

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
    std::vector<QWidget*> paginas;
    for (const char* legenda : {"Pesquisa", "Ordem Serv", " Produto", "Tecnico", "Saida", "+ Detalhes", "Tab 6",
                                "Resultado ", "Informação"})
        paginas.push_back(TABGERAL->acrescentarAba(QString::fromUtf8(legenda)));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6000, paginas[ABA_RESULTADO]);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 240, 11400, 4000, FRARESULTADO);
    // the count labels stand on the frame's foot line, below the grid
    LBLITENSELECIONADOS = criar<Rotulo>("LBLITENSELECIONADOS", 120, 5580, 5000, 285, FRARESULTADO);
    LBLITENSELECIONADOS->setText(QStringLiteral("FORAM SELECIONADOS ITEMS"));
    LBLQTDE_REG = criar<Rotulo>("LBLQTDE_REG", 6000, 5580, 5000, 285, FRARESULTADO);
    LBLQTDE_REG->setText(QStringLiteral("QTDE  TOTAL"));
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6000, paginas[ABA_INFORMACAO]);
    criarLinhasInformacao(FRADADOS, LBLMDADOS, QStringLiteral("GESTAO COMERCIAL DE SERVIÇO"), linhasPendenciaFiscal());
    TABGERAL->setTab(0);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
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
        // The grid is 5655 twips high at Top 2640 of its frame by design, which runs past the
        // foot of the "Resultado " page (the whole tab control, strip included, is 6480 high) and
        // over the count labels below it: it stands as low as the frame holds it above the labels,
        // as high as the design's where that room allows.
        constexpr int ALTURA = 5655, TOPO = 2640, MARGEM = 120;
        const int pagina = Height(*TABGERAL) - TABGERAL->tabBar()->sizeHint().height() * TWIPS_POR_PIXEL - MARGEM;
        const int moldura = std::min(Height(*FRARESULTADO), pagina - Top(*FRARESULTADO));
        setHeight(*FRARESULTADO, moldura);
        const int rotulos = moldura - MARGEM - Height(*LBLITENSELECIONADOS);
        setTop(*LBLITENSELECIONADOS, rotulos);
        setTop(*LBLQTDE_REG, rotulos);
        const int topoMinimo = 2 * MARGEM;
        const int altura = std::min(ALTURA, rotulos - MARGEM - topoMinimo);
        setTop(*GRIDDADOS, std::clamp(rotulos - MARGEM - altura, topoMinimo, TOPO));
        setHeight(*GRIDDADOS, altura);
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::CMBSEL_Click()
{
    trap("K-0316-00011", "CMBSEL_Click", [this] {
        const QString escolhido = CMBSEL->text();
        if (!guardarProcessoEscolhido()) return;
        INICIAR_TELA();
        // no process of the screen has a step here: the help says so, and where the user goes on
        LBLAJUDA->setText(AJUDA_PROCESSO_SEM_PASSOS(escolhido, LancadorSemPassos::GESTAO_COMERCIAL));
    });
}

void KORVANTE_FRMGESTAOCOMERCIAL::BTAJUDA_Click()
{
    // the help dialog, as every side screen's AJUDA opens it
    trap("K-0316-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void KORVANTE_FRMGESTAOCOMERCIAL::BTSAIR_Click()
{
    trap("K-0316-00002", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
