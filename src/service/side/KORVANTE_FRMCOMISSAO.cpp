/*
 * Drives the commission query screen from the action text held in LBLPROCESSO: MOSTRAR_BOTOES and
 * MOSTRAR_OBJETOS compare that text to decide what is visible, and CARREGAR_COMBO to decide
 * whether the options are filled. Opening the screen and cancelling both lead to the action
 * INICIAR, while a choice in CMBSEL runs INICIAR_TELA again. The grid side works in two parts,
 * AJUSTAR_GRIDDADOS for the headings and CARREGA_GRIDDADOS for the rows. Nearly all the work runs
 * inside trap, which is given a code and the name of the method.
 */
#include "KORVANTE_FRMCOMISSAO.h"

#include "service/codigos.h"

#include "comissao.h"
#include "service/comum/linhas_grade.h"

#include "services/grades.h"

#include "platform/cp1252.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// alignment codes: 1 left, 4 centred, 7 right (vertically centred)
constexpr services::grade::Coluna COLUNAS[] = {
    {"CLIENTE", 4500, 1},
    {"DATA", 1200, 4},
    {"NR.OS", 1000, 4},
    {"PDV", 1000, 4},
    {"VL. COMISSÃO", 1500, 7},
    {"IMPOSTO", 1500, 4},
    {"VL.TOT.COMIS", 1500, services::grade::SEM_ALINHAMENTO},
    {"VL. PAGO", 1500, 7},
    {"DT. PAGO", 1200, 4},
    {"POSIÇÃO", 1500, 4},
};

}  // namespace

// Parents are created before their children, because FRARESULTADO and FRADADOS are passed on as
// the owners of what lies on them. The Click handlers come last, when the widgets they serve
// exist; CMBSEL and CMBOPCAO are inherited from the base class.
KORVANTE_FRMCOMISSAO::KORVANTE_FRMCOMISSAO() : TelaDeProcessos(QStringLiteral("KORVANTE_FRMCOMISSAO"))
{
    setWindowTitle("COMISSAO");
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarBotoes(
        {{&BTCancelar, "BTCancelar", "&Cancelar"}, {&BTAJUDA, "BTAJUDA", "AJUDA"}, {&BtSair, "BtSair", "&Sair"}});
    criarReguaSobBotoes();
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1140, {{nullptr, "LBLIBM"}, {&LBLFORMULARIO, "LBLFORMULARIO"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2340, 11760, 6480);
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Resultado"));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 4800, FRARESULTADO);
    LBLITENSELECIONADOS = criar<Rotulo>("LBLITENSELECIONADOS", 120, 5160, 5000, 285, FRARESULTADO);
    LBLITENSELECIONADOS->setText("FORAM SELECIONADOS ITEMS");
    LBLQTDE_REG = criar<Rotulo>("LBLQTDE_REG", 6000, 5160, 5000, 285, FRARESULTADO);
    LBLQTDE_REG->setText("QTDE  TOTAL");
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6000, TABGERAL->acrescentarAba(QStringLiteral("Informação")));
    criarLinhasInformacao(FRADADOS, LBLMDADOS, QStringLiteral("COMISSÃO DE SERVIÇO"), linhasPendenciaFiscal(), "LBL(",
                          15);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCancelar->Click = [this] { BTCancelar_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

void KORVANTE_FRMCOMISSAO::Form_Load()
{
    trap("K-0298-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("COMISSAO SERVIÇO"));
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCOMISSAO::Form_KeyPress(int& KeyAscii)
{
    // The key arrives by reference, so the assignment itself hands the upper-case code back to the
    // caller.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCOMISSAO::INICIAR_TELA()
{
    trap("K-0298-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCOMISSAO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0298-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_COMISSAO.valor()); });
}

void KORVANTE_FRMCOMISSAO::LIMPAR_CAMPOS()
{
    trap("K-0298-00003", "LIMPAR_CAMPOS", [] {});
}

void KORVANTE_FRMCOMISSAO::CARREGAR_COMBO()
{
    trap("K-0298-00004", "CARREGAR_COMBO", [this] {
        // Under another action the method leaves CMBOPCAO as it is. Clearing before adding keeps a
        // second run from listing the six options twice.
        if (LBLPROCESSO->text() != QLatin1String("COMISSAO")) return;
        CMBOPCAO->Clear();
        for (const char* o : {"EMITIDA", "FATURADA", "PENDENTE", "EM ABERTO", "PAGAS", "TODAS"}) CMBOPCAO->AddItem(o);
    });
}

void KORVANTE_FRMCOMISSAO::MOSTRAR_BOTOES()
{
    // Both buttons are hidden first, so an action not named below, such as an empty text, leaves
    // neither visible. BTAJUDA is not touched and keeps its state.
    trap("K-0298-00005", "MOSTRAR_BOTOES", [this] {
        BTCancelar->hide();
        BtSair->hide();
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            BtSair->show();
        } else if (acao == QLatin1String("SEL") || acao == QLatin1String("PENDENCIA") ||
                   acao == QLatin1String("COMISSAO")) {
            BTCancelar->show();
            BtSair->show();
        }
    });
}

void KORVANTE_FRMCOMISSAO::MOSTRAR_OBJETOS()
{
    // The buttons are settled before the early return, so SEL, PENDENCIA and COMISSAO still get
    // theirs although the rest of the widgets stay hidden.
    trap("K-0298-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, TABGERAL, GRIDDADOS}) w->hide();
        if (LBLPROCESSO->text() != QLatin1String("INICIAR")) return;
        FRAOPCAO->show();
        LBLAJUDA->show();
        LBLAJUDA->setText(
            QStringLiteral("SELECIONE UMA OPÇÃO E TECLE O BOTÃO DA OPÇÃO DESEJADA ,PARA MAIORES "
                           "INFORMAÇOES TECLE O BOTÃO AJUDA"));
        GRIDDADOS->show();
        GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
    });
}

void KORVANTE_FRMCOMISSAO::MOSTRAR_DADOS()
{
    trap("K-0298-00012", "MOSTRAR_DADOS", [] {});
}

void KORVANTE_FRMCOMISSAO::CONSISTE()
{
    trap("K-0298-00007", "CONSISTE", [] { G_VER.clear(); });
}

void KORVANTE_FRMCOMISSAO::CMBSEL_Click()
{
    trap("K-0298-00009", "CMBSEL_Click", [this] {
        // The screen is prepared again only when guardarProcessoEscolhido returns true; otherwise
        // it stays as it was.
        if (guardarProcessoEscolhido()) INICIAR_TELA();
    });
}

void KORVANTE_FRMCOMISSAO::CMBOPCAO_Click()
{
    // the option chosen is read and nothing is done with it yet
    trap("K-0298-00010", "CMBOPCAO_Click", [] {});
}

void KORVANTE_FRMCOMISSAO::GRIDDADOS_Click()
{
    trap("K-0298-00004", "GRIDDADOS_Click", [] {});
}

void KORVANTE_FRMCOMISSAO::AJUSTAR_GRIDDADOS()
{
    // Ends with one row, which holds the headings, and ten columns, one for each entry of COLUNAS.
    // A column added to that table needs the same change in the last setCols.
    trap("K-0298-00011", "AJUSTAR_GRIDDADOS ", [this] {
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(2);
        GRIDDADOS->setRows(2);
        GRIDDADOS->setCols(10);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
        services::grade::escreverCabecalhos(*GRIDDADOS, COLUNAS);
        GRIDDADOS->show();
    });
}

void KORVANTE_FRMCOMISSAO::CARREGA_GRIDDADOS()
{
    trap("K-0298-00012", "CARREGA_GRIDDADOS ", [this] {
        // Both texts must match: PENDENTE under COMISSAO gives true, while PAGAS under COMISSAO
        // gives false.
        const bool pendente =
            CMBOPCAO->text() == QLatin1String("PENDENTE") && CMBSEL->text() == QLatin1String("COMISSAO");
        const Comissoes comissoes = LER_COMISSOES(pendente);
        // The total is replaced on each load, not added to, so it belongs to the rows passed to
        // the grid just after it.
        totalComissao = comissoes.total;
        linhas::preencher(*GRIDDADOS, comissoes.linhas);
    });
}

void KORVANTE_FRMCOMISSAO::BTAJUDA_Click()
{
    trap("K-0298-00100", "BTAJUDA_Click", [] { Registro::telaPorNome("SIS_FRMAJUDA").Show(true); });
}

void KORVANTE_FRMCOMISSAO::BTCancelar_Click()
{
    // Back under INICIAR, MOSTRAR_BOTOES hides BTCancelar and leaves BtSair visible.
    trap("K-0298-00101", "BTCancelar_Click ", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCOMISSAO::BtSair_Click()
{
    trap("K-0298-00103", "BtSair_Click ", [this] { Unload(); });
}

}  // namespace service
