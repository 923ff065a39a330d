#include "KORVANTE_FRMCADASTRO_EQPTO.h"
#include "registers/codigos.h"

#include "equipamento.h"

#include "services/guardas_exclusao.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

enum Pagina { PAGINA_REGISTRO = 0, PAGINA_RESULTADO = 1 };

const Coluna COLUNAS[] = {{"CODIGO", 900, CENTRO}, {"MONE DO EQUIPAMENTO", 10000, ESQUERDA}};

}  // namespace

KORVANTE_FRMCADASTRO_EQPTO::KORVANTE_FRMCADASTRO_EQPTO()
    : TelaCadastroPartida(QStringLiteral("KORVANTE_FRMCADASTRO_EQPTO"), {"K-0545", 545, "CADASTRO EQUIPAMENTO"})
{
    setWindowTitle("EQUIPAMENTO-COMMODITY");
    setFixedSize(px(12000), px(9000));
    keyPreview = true;

    criarQuadroProcessos(120, 60, 4560, 1560);
    pesquisa = criarQuadroPesquisa(
        this, {"FRAGRID", "TXTPESQUISA", "OPTQQPARTE", "OPTCOMECA", "OPTFIM", "LBLMNOME", "LBLLIMPARPESQUISA"},
        "Equipamento", 4800, 120, 7080);
    TABGERAL = criar<Abas>("TABGERAL", 120, 1740, 11760, 6240);
    QWidget* registro = TABGERAL->acrescentarAba("Dados do Cadastro Equipamento(ComModity)");
    FRACADASTRO = criar<Moldura>("FRACADASTRO", 60, 60, 11520, 5640, registro);
    rotuloFixo(FRACADASTRO, "LBLMCODIGO", "CODIGO ", 120, 300, 1200);
    LBLEQP = criar<Rotulo>("LBLEQP", 120, 600, 1200, 285, FRACADASTRO);
    // the heading ends where the box under it starts
    setHeight(*rotuloFixo(FRACADASTRO, "LBLMDESCRICAO", "DESCRIÇÃO DO EQUIPAMENTO(COMODITES)", 1500, 300, 6000), 255);
    TXTDESCRICAO = criar<CaixaTexto>("TXTDESCRICAO", 1500, 560, 8000, 330, FRACADASTRO);
    TXTDESCRICAO->setMaxLength(50);
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 5640, TABGERAL->acrescentarAba("Resultado"));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 240, 11400, 4920, FRARESULTADO);
    LBLITENSELECIONADOS = rotuloFixo(FRARESULTADO, "LBLITENSELECIONADOS", "FORAM SELECIONADOS ITEMS", 60, 5220, 6000);

    criarBotoesRegistro({&BtSalvar, &BtAlterar, &BtExcluir, &BTCANCELAR, &BTSAIR, &BTAJUDA});
    ligarEventos();
}

void KORVANTE_FRMCADASTRO_EQPTO::ligarEventos()
{
    using Tela = KORVANTE_FRMCADASTRO_EQPTO;
    ligarBotoes(BtSalvar, BtAlterar, BTCANCELAR, BTSAIR);
    processo::ligar(
        this, &Eventos::Click,
        {{CMBSEL, &Tela::CMBSEL_Click}, {GRIDDADOS, &Tela::GRIDDADOS_Click}, {BtExcluir, &Tela::BtExcluir_Click}});
    processo::ligar(this, &Eventos::Change, {{TXTDESCRICAO, &Tela::TXTDESCRICAO_Change}});
    ligarPesquisa(pesquisa, QStringLiteral("K-0545"), "LBLMNOME_Click", [this] { CARREGAR_GRIDDADOS(); });
    // the help button has no action on this screen
}

void KORVANTE_FRMCADASTRO_EQPTO::LIMPAR_CAMPOS()
{
    trap("K-0545-00003", "LIMPAR_CAMPOS", [this] {
        pesquisa.texto->clear();
        LBLEQP->clear();
        TXTDESCRICAO->clear();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::CARREGAR_COMBO()
{
    // no list of this screen is loaded by its preparation
    trap("K-0545-00004", "CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMCADASTRO_EQPTO::CMBSEL_Click()
{
    trap("K-0545-00009", "CMBSEL_Click", [this] {
        escolherProcesso({{PSE_EQUIPAMENTO_INCLUIR, "INCLUIR"}}, "INFORMAR");
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::MOSTRAR_BOTOES()
{
    trap("K-0545-00005", "MOSTRAR_BOTOES", [this] {
        mostrarBotoesManutencao({BTSAIR, BTCANCELAR}, BtSalvar, BtAlterar, BtExcluir, PSE_EQUIPAMENTO_MANTER);
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::MOSTRAR_OBJETOS()
{
    trap("K-0545-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        recolherAbas(TABGERAL, {FRAOPCAO, LBLAJUDA, pesquisa.moldura, FRACADASTRO, FRARESULTADO});
        auto opcoes = [this](bool habilitado) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(habilitado);
        };
        auto registro = [this](bool habilitado) {
            abrirPagina(TABGERAL, PAGINA_REGISTRO, {FRACADASTRO});
            FRACADASTRO->setEnabled(habilitado);
        };
        if (emAcao("INICIAR") || emAcao("INFORMAR")) {
            opcoes(true);
            abrirPagina(TABGERAL, PAGINA_RESULTADO, {FRARESULTADO});
            AJUSTAR_GRIDDADOS();
            if (emAcao("INICIAR")) ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
            else pesquisa.moldura->show();
        } else if (emAcao("INCLUIR")) {
            opcoes(true);
            ajuda(AJUDA_INCLUSAO);
            registro(true);
            LBLEQP->setText("NOVO");
            SetFocus(TXTDESCRICAO);
        } else if (emAcao("SEL")) {
            opcoes(false);
            ajudaDaSelecao();
            registro(false);
        } else if (emAcao("ALTERAR")) {
            opcoes(false);
            ajuda(AJUDA_ALTERACAO);
            registro(true);
        }
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::AJUSTAR_GRIDDADOS()
{
    trap("K-0545-00015", "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void KORVANTE_FRMCADASTRO_EQPTO::CARREGAR_GRIDDADOS()
{
    trap("K-0545-00016", "CARREGAR_GRIDDADOS", [this] {
        LBLITENSELECIONADOS->hide();
        AJUSTAR_GRIDDADOS();
        mostrarContagem(LBLITENSELECIONADOS,
                        carregar(*GRIDDADOS, LINHAS_EQUIPAMENTOS(pesquisa.texto->text(), casamento(pesquisa))));
        FRACADASTRO->hide();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::GRIDDADOS_Click()
{
    trap("K-0545-00017", "GRIDDADOS_Click", [this] { escolherDaGrade(*GRIDDADOS, LBLEQP); });
}

void KORVANTE_FRMCADASTRO_EQPTO::MOSTRAR_DADOS()
{
    trap("K-0545-00012", "MOSTRAR_DADOS", [this] {
        const auto eqp = plataforma::regras::inteiro(LBLEQP->text());
        const auto tipo = eqp ? BUSCAR_TIPO_EQUIPAMENTO(*eqp) : std::nullopt;
        if (!tipo) return;
        TXTDESCRICAO->setText(tipo->NOME_EQP);
        LBLEQP->setText(tipo->EQP);
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::TXTDESCRICAO_Change()
{
    trap("K-0545-00023", "TXTDESCRICAO_Change", [this] {
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::CONSISTE()
{
    trap("K-0545-00007", "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        if (TXTDESCRICAO->text().isEmpty()) {
            recusar(QStringLiteral("É Obrigatório a Descrição do Equipamento !"), QStringLiteral("Atenção"),
                    TXTDESCRICAO);
            return;
        }
        if (EQUIPAMENTO_COM_NOME(TXTDESCRICAO->text(), chaveEmAlteracao(LBLEQP))) {
            mensagem("POR FAVOR VERIFICAR JA EXISTE ESTA NOME_EQP CADASTRADO COM ESTE NOME");
            G_VER = "VER";
        }
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::GRAVAR_SIS_PRODUTO_SERVICO_EQP()
{
    trap("K-0545-00014", "GRAVAR_SIS_PRODUTO_SERVICO_EQP", [this] {
        if (emAcao("INCLUIR")) INCLUIR_EQUIPAMENTO(TXTDESCRICAO->text());
        else if (const auto eqp = plataforma::regras::inteiro(LBLEQP->text()))
            ALTERAR_EQUIPAMENTO(*eqp, TXTDESCRICAO->text());
    });
}

void KORVANTE_FRMCADASTRO_EQPTO::BtExcluir_Click()
{
    trap("K-0545-00105", "BtExcluir_Click", [this] {
        const int resposta = mensagem("DESEJA REALMENTE EXLUIR ESTA NOME_EQP ?", SIM_NAO, QStringLiteral("ATENÇÃO !"));
        const auto eqp = plataforma::regras::inteiro(LBLEQP->text());
        if (!eqp || !services::VERIFICAR_EXCLUSAO_EQUIPAMENTO(*eqp) || resposta != RESP_SIM) return;
        EXCLUIR_EQUIPAMENTO(*eqp);
        BTCANCELAR_Click();
    });
}

}  // namespace registers
