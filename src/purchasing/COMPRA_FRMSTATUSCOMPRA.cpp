#include "COMPRA_FRMSTATUSCOMPRA.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

COMPRA_FRMSTATUSCOMPRA::COMPRA_FRMSTATUSCOMPRA() : TelaProcesso("COMPRA_FRMSTATUSCOMPRA")
{
    setWindowTitle(QStringLiteral("STATUS COMPRA"));
    setFixedSize(px(12000), px(9000));
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7300, 1320, "SELECIONE"}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLSELECAO, "LBLSELECAO", 120, 300, 7000, 285},
                              {&LBLAJUDA, "LBLAJUDA", 120, 980, 7000, 285}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 600, 4500, 315}});
    CMBSEL->setEditable(false);
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}});
    // the search and cancel buttons share one place; neither is ever shown
    tabela<Botao>(this, {{&BTPESQUISAR, "BTPESQUISAR", 8760, 60, 1000, 1000, "&Pesquisar"},
                         {&BTAJUDA, "BTAJUDA", 9820, 60, 1000, 1000, "Ajuda"},
                         {&BtSair, "BtSair", 10880, 60, 1000, 1000, "&Sair"}});
    BTCancelar = criarOculto<Botao>(QStringLiteral("BTCancelar"));
    BTCancelar->setText(QStringLiteral("&Cancelar"));
    BTPESQUISAR->hide();
    TABGERAL = criar<Abas>("TABGERAL", 120, 1500, 11760, 7300);
    TABGERAL->criarAbas({"Pesquisa"});
    TABGERAL->hide();

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTCancelar->Click = [this] { BTCancelar_Click(); };
}

void COMPRA_FRMSTATUSCOMPRA::Form_Load()
{
    trap("P-0275-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("STATUS DE COMPRA");
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSTATUSCOMPRA::INICIAR_TELA()
{
    trap("P-0275-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void COMPRA_FRMSTATUSCOMPRA::IDENTIFICAR_FORMULARIO()
{
    trap("P-0275-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(275); });
}

void COMPRA_FRMSTATUSCOMPRA::LIMPAR_CAMPOS()
{
    trap("P-0275-00003", "LIMPAR_CAMPOS", [] {});
}

void COMPRA_FRMSTATUSCOMPRA::CARREGAR_COMBO()
{
    trap("P-0275-00004", "CARREGAR_COMBO", [] {});
}

void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_BOTOES()
{
    trap("P-0275-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BTPESQUISAR, BTCancelar}) b->hide();
        if (emAcao("INICIAR")) BtSair->show();
    });
}

void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_OBJETOS()
{
    trap("P-0275-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, TABGERAL}) w->hide();
        if (!emAcao("INICIAR")) return;
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
    });
}

void COMPRA_FRMSTATUSCOMPRA::CMBSEL_Click()
{
    trap("P-0275-00009", "CMBSEL_Click", [this] { guardarProcessoEscolhido(); });
}

void COMPRA_FRMSTATUSCOMPRA::BTAJUDA_Click()
{
    trap("P-0275-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void COMPRA_FRMSTATUSCOMPRA::BtSair_Click()
{
    trap("P-0275-00102", "BtSair_Click", [this] { Unload(); });
}

void COMPRA_FRMSTATUSCOMPRA::BTCancelar_Click()
{
    trap("P-0275-00101", "BTCancelar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

}  // namespace purchasing
