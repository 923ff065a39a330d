// The search area of the product register and its result grid.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "registers/comum/classificacao.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/grades.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const QString MODO_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString MODO_DIRETO = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

// alignment codes: 4 centred, 1 left and vertically centred; the cells are LINHAS_PRODUTOS_PESQUISA's
const services::grade::Coluna COLUNAS[] = {
    {"CODPROD", 1000, 4},
    {"CODIGO", 1000, 4},
    {"DESCRIÇÃO DO PRODUTO", 6000, 1},
    {"PN CLIENTE", 2000, 1},
    {"EQUIPAMENTO", 3000, 4},
    {"CLASSE DO PRODUT0", 3000, 4},
    {"FABRICANTE", 4000, 4},
    {"MARCA", 4000, 4},
    {"DM", 800, 4},
};

}  // namespace

void KORVANTE_FRMCADASTRO_PRODUTO::AJUSTAR_GRIDPRODUTO()
{
    trap("K-0075-00018", "AJUSTAR_GRIDPRODUTO", [this] {
        contadorLinhas = 0;
        produtos_.clear();
        services::grade::refazerCabecalhos(*GRIDDADOS, COLUNAS);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CARREGAR_GRIDPRODUTO()
{
    trap("K-0075-00017", "CARREGAR_GRIDPRODUTO", [this] {
        if (GRIDDADOS->Rows() > 1) AJUSTAR_GRIDPRODUTO();
        FiltroPesquisa filtro;
        filtro.tipo = CMBCSTESTOQUE->text();
        filtro.codigo = LBLCODPESQUISA->text();
        filtro.codprod = LBLCODPROD->text();
        filtro.nome = TXTPESQUISA->text();
        using C = FiltroPesquisa::Casamento;
        filtro.casamento = OPTQQPARTE->isChecked()  ? C::QualquerParte
                           : OPTCOMECA->isChecked() ? C::Comeco
                           : OPTFIM->isChecked()    ? C::Fim
                                                    : C::Nenhum;
        filtro.ordem = CMBORDENAR->text();
        std::vector<LinhaRegistro> linhas = LINHAS_PRODUTOS_PESQUISA(filtro);
        if (linhas.empty()) {
            mensagem("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");
            LBLITENSELECIONADOS->hide();
            return;
        }
        contadorLinhas += static_cast<long long>(linhas.size());
        GRIDDADOS->escreverLinhas(1, services::grade::celulasDasLinhas(linhas));
        GRIDDADOS->setRow(static_cast<int>(linhas.size()));
        produtos_ = std::move(linhas);
        GRIDDADOS->show();
        LBLITENSELECIONADOS->setText("Foram selecionados >> " + QString::number(contadorLinhas) + " Items");
        LBLITENSELECIONADOS->show();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBCSTESTOQUE_Click()
{
    trap("K-0075-00045", "CMBCSTESTOQUE_Click", [this] {
        const QString tipo = CMBCSTESTOQUE->text();
        if (tipo.isEmpty()) return;
        if (GRIDDADOS->Rows() > 1) AJUSTAR_GRIDPRODUTO();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAPNCLIENTE, FRAPESQUISA, FRAFORMACODIGO, FRACODIGOPECA, FRAGRID})
            w->hide();
        TXTPNCLIENTE->clear();
        LBLCODPESQUISA->clear();
        auto classificacao = [this](const char* rotulo, const char* moldura, const char* tabela, const char* campo) {
            FRAPESQUISA->show();
            LBLMPESQUISA->setText(QString::fromUtf8(rotulo));
            FRAPESQUISA->setTitle(QString::fromUtf8(moldura));
            services::CARREGAR_COMBO_TABELA(*CMBPESQUISA, tabela, campo);
        };
        if (tipo == QLatin1String("CLASSE PRODUTO")) {
            classificacao("C.PRODUTO.:", "SELECIONE A CLASSE DO PRODUTO", "sis_produto_servico_eqp_classeprod",
                          "CLASSE_PRODUTO");
        } else if (tipo == QLatin1String("CODIGO")) {
            FRACODIGOPECA->show();
            focar(TXTCODIGOESTOQUE);
        } else if (tipo == QLatin1String("FABRICANTE")) {
            classificacao("FABRICANTE.:", "SELECIONE O FABRICANTE", "SIS_PRODUTO_FABR", "FABRICANTE");
        } else if (tipo == QLatin1String("MODELO")) {
            classificacao("MODELO.:", "SELECIONE O MODELO", "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO");
        } else if (tipo == QLatin1String("TIPO EQUIPAMENTO")) {
            classificacao("EQUIPAMENTO", "SELECIONE O TIPO DE EQUIPAMENTO", "SIS_PRODUTO_SERVICO_EQP", "NOME_EQP");
        } else if (tipo == QLatin1String("PN CLIENTE")) {
            FRAPNCLIENTE->show();
            services::CARREGAR_COMBO_TABELA(*CMBPNCLIENTE, "SIS_PRODUTO_PARTN", "PARTN");
        } else if (tipo == QLatin1String("DIRETO GRID")) {
            FRAGRID->show();
            TXTPESQUISA->clear();
            setTabIndex(TXTPESQUISA, 0);
        }
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBPESQUISA_Click()
{
    trap("K-0075-00048", "CMBPESQUISA_Click", [this] {
        if (CMBPESQUISA->text().isEmpty()) return;
        LBLCODPESQUISA->clear();
        if (const auto codigo = BUSCAR_CODIGO_PESQUISA(CMBCSTESTOQUE->text(), CMBPESQUISA->text()))
            LBLCODPESQUISA->setText(QString::number(*codigo));
        if (!LBLCODPESQUISA->text().isEmpty()) CARREGAR_GRIDPRODUTO();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::carregarGradeSeHouverNome()
{
    if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDPRODUTO();
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("K-0075-00023", "TXTPESQUISA_KeyPress", [&] {
        if (KeyAscii == ',' || KeyAscii == '.') {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii == 13) carregarGradeSeHouverNome();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTPESQUISA_Change()
{
    trap("K-0075-00022", "TXTPESQUISA_Change", [this] {
        if (FRAGRID->title() == MODO_DIRETO) carregarGradeSeHouverNome();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::OPTQQPARTE_Click()
{
    trap("K-0075-00055", "OPTQQPARTE_Click", [this] { carregarGradeSeHouverNome(); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::OPTCOMECA_Click()
{
    trap("K-0075-00056", "OPTCOMECA_Click", [this] { carregarGradeSeHouverNome(); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::OPTFIM_Click()
{
    trap("K-0075-00054", "OPTFIM_Click", [this] { carregarGradeSeHouverNome(); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::LBLMNOMEPRODUTO_Click()
{
    trap("K-0075-00024", "LBLMNOMEPRODUTO_Click",
         [this] { FRAGRID->setTitle(FRAGRID->title() == MODO_ENTER ? MODO_DIRETO : MODO_ENTER); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::LBLLIMPARPESQUISA_Click()
{
    // an empty name loads nothing: the grid keeps its rows
    trap("K-0075-00008", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    trap("E-0115-00022", "TXTCODIGOESTOQUE_KeyPress", [&] {
        if (KeyAscii != 13) return;
        if (CMBCSTESTOQUE->text() != QLatin1String("CODIGO")) {
            CARREGAR_GRIDPRODUTO();
            return;
        }
        const auto codprod = BUSCAR_PRODUTO_POR_CODIGO(TXTCODIGOESTOQUE->text());
        if (!codprod) {
            mensagem("NÃO FOI SELECIONADO NENHUM REGISTRO !", INFORMACAO,
                     "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        LBLCODPROD->setText(QString::number(*codprod));
        CARREGAR_GRIDPRODUTO();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBPNCLIENTE_Click()
{
    trap("K-0075-00019", "CMBPNCLIENTE_Click", [this] {
        if (CMBPNCLIENTE->text().isEmpty() || CMBCSTESTOQUE->text() != QLatin1String("PN CLIENTE")) return;
        LBLcPARTN->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBPNCLIENTE, "SIS_PRODUTO_PARTN", "PARTN", "cPARTN")));
        TXTPNCLIENTE->clear();
        focar(TXTPNCLIENTE);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap("K-0075-00016", "TXTPNCLIENTE_KeyPress", [&] {
        if (KeyAscii == ',') {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii != 13) return;
        LBLCODIGO->setText(TXTPNCLIENTE->text());
        if (const auto codprod = BUSCAR_PRODUTO_POR_PN(TXTPNCLIENTE->text())) {
            LBLCODPESQUISA->setText(QString::number(*codprod));
            LBLCODPROD->setText(QString::number(*codprod));
        } else {
            LBLCODPESQUISA->clear();
        }
        if (!LBLCODPESQUISA->text().isEmpty()) {
            irPara("SEL");
        } else {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE INFORMADO"));
        }
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::GRIDDADOS_Click()
{
    trap("K-0075-00007", "GRIDDADOS_Click", [this] {
        if (CMBSEL->text() != CONSULTA && CMBSEL->text() != MANUTENCAO) return;
        // a click on the title row opens nothing
        if (GRIDDADOS->MouseRow() < GRIDDADOS->FixedRows() || GRIDDADOS->Rows() <= GRIDDADOS->FixedRows()) return;
        const int linha = GRIDDADOS->Row();
        if (linha < 1 || linha > static_cast<int>(produtos_.size())) return;
        LBLCODPROD->setText(produtos_[static_cast<size_t>(linha - 1)].chave);
        irPara("SEL");
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::BTCONSULTA_Click()
{
    trap("K-0075-00031", "BTCONSULTA_Click", [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{BTCONSULTA, LBLAJUDA, FRAFORMACODIGO, TABGERAL}) w->hide();
        GRIDDADOS->show();
        FRAOPCAO->setEnabled(true);
        CMBCSTESTOQUE->show();
        AJUSTAR_GRIDPRODUTO();
        CMBCSTESTOQUE->setTextValue("DIRETO GRID");
        CMBCSTESTOQUE_Click();
        setTabIndex(TXTPESQUISA, 0);
    });
}

}  // namespace registers
