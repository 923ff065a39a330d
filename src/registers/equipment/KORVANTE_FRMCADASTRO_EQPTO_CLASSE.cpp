#include "KORVANTE_FRMCADASTRO_EQPTO_CLASSE.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "equipamento.h"
#include "registers/comum/classificacao.h"

#include "services/combos.h"
#include "services/guardas_exclusao.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

enum Pagina { PAGINA_REGISTRO = 0, PAGINA_PESQUISA = 1, PAGINA_INFORMACAO = 2 };

const Coluna COLUNAS[] = {{"CODIGO", 900, CENTRO},
                          {"DESCRIÇÃO DA CLASSE DO PRODUTO-SUBCOMODITE", 6000, ESQUERDA},
                          {"EQUIPAMENTO", 3000, CENTRO}};

const QString TIPO_OBRIGATORIO = QStringLiteral("POR FAVOR INFORME O NOME_EQP ");

}  // namespace

KORVANTE_FRMCADASTRO_EQPTO_CLASSE::KORVANTE_FRMCADASTRO_EQPTO_CLASSE()
    : TelaCadastroPartida(QStringLiteral("KORVANTE_FRMCADASTRO_EQPTO_CLASSE"), {"K-0325", 325, "CADASTRO CLASSEPROD"})
{
    setWindowTitle("CLASSE -SUBCOMMODITY");
    setFixedSize(px(12000), px(9000));
    keyPreview = true;

    criarQuadroProcessos(120, 60, 11760, 1200, 5400);
    alargarAjuda(11760);
    TABGERAL = criar<Abas>("TABGERAL", 120, 1380, 11760, 6600);
    FRACADASTRO =
        criar<Moldura>("FRACADASTRO", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Dados do Cadastro ClasseProd"));
    rotuloFixo(FRACADASTRO, "LBLMCODIGO", "CODIGO ", 120, 300, 1200);
    LBLCODIGO = criar<Rotulo>("LBLCODIGO", 120, 600, 1200, 285, FRACADASTRO);
    // the headings end where the boxes under them start
    setHeight(*rotuloFixo(FRACADASTRO, "LBLMDESCRICAO",
                          "DESCRIÇÃO DA CLASSE DO PRODUTO-SUBCOMMODITY-Max Caracteres = 100", 1500, 300, 8000),
              255);
    TXTDESCRICAO = criar<CaixaTexto>("TXTDESCRICAO", 1500, 560, 9000, 330, FRACADASTRO);
    TXTDESCRICAO->setMaxLength(100);
    setHeight(*rotuloFixo(FRACADASTRO, "LBLMEQUIPAMENTO", "EQUIPAMENTO-COMODITE", 1500, 1020, 4000), 255);
    CMBNOME_EQP = criar<Combo>("CMBNOME_EQP", 1500, 1280, 4200, 330, FRACADASTRO);
    LBLEQP = criar<Rotulo>("LBLEQP", 5820, 1320, 1000, 285, FRACADASTRO);

    criarAbaPesquisar(TABGERAL, "CLASSE PRODUTO-SUBCOMODITE", FRAPESQUISAR, CMBOPCAO, CMBORDENAR, pesquisa, GRIDDADOS,
                      LBLITENSELECIONADOS);

    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6000, TABGERAL->acrescentarAba(QStringLiteral("Informção")));
    criarLinhasInformacao(FRADADOS,
                          {"CADASTRO CLASSE PRODUTO-SUBCOMODITE", "1-PERMITE CADASTRAR CLASSE DO PRODUTO-SUBCOMODITE",
                           "2 -CONSULTAR-ALTERAR-EXCLUIR", "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
                           "4-CONSULTA DETALHADA POR FABRICANTE"});

    criarBotoesRegistro({&BtSalvar, &BtAlterar, &BtExcluir, &BTCANCELAR, &BTSAIR, &BTAJUDA});
    ligarEventos();
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::ligarEventos()
{
    using Tela = KORVANTE_FRMCADASTRO_EQPTO_CLASSE;
    ligarBotoes(BtSalvar, BtAlterar, BTCANCELAR, BTSAIR);
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBNOME_EQP, &Tela::CMBNOME_EQP_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BtExcluir, &Tela::BtExcluir_Click}});
    processo::ligar(this, &Eventos::LostFocus, {{TXTDESCRICAO, &Tela::TXTDESCRICAO_LostFocus}});
    ligarPesquisa(pesquisa, QStringLiteral("K-0325"), "LBLMNOMECLIENTE", [this] { CARREGAR_GRIDDADOS(); });
    // the help button has no action on this screen
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::LIMPAR_CAMPOS()
{
    trap("K-0325-00003", "LIMPAR_CAMPOS", [this] {
        pesquisa.texto->clear();
        LBLCODIGO->clear();
        TXTDESCRICAO->clear();
        CMBNOME_EQP->setTextValue({});
        LBLEQP->clear();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CARREGAR_COMBO()
{
    trap("K-0325-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INCLUIR") || emAcao("SEL")) {
            services::CARREGAR_COMBO_TABELA(*CMBNOME_EQP, "sis_produto_servico_eqp", "NOME_EQP");
        } else if (emAcao("INFORMAR")) {
            listaFixa(*CMBOPCAO, {"Texto"}, "Texto");
            carregarOrdenacao(CMBORDENAR);
        }
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CMBSEL_Click()
{
    trap("K-0325-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_CLASSE_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::MOSTRAR_BOTOES()
{
    trap("K-0325-00005", "MOSTRAR_BOTOES", [this] {
        mostrarBotoesManutencao({BTSAIR, BTCANCELAR}, BtSalvar, BtAlterar, BtExcluir, PSE_CLASSE_MANTER);
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::MOSTRAR_OBJETOS()
{
    trap("K-0325-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        recolherAbas(TABGERAL, {FRAOPCAO, LBLAJUDA, TABGERAL, FRACADASTRO, FRAPESQUISAR, pesquisa.moldura, FRADADOS});
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA}) w->show();
        if (emAcao("INICIAR")) {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA "));
            FRAOPCAO->setEnabled(true);
            abrirPagina(TABGERAL, PAGINA_INFORMACAO, {FRADADOS});
        } else if (emAcao("INCLUIR")) {
            LBLAJUDA->setText(AJUDA_INCLUSAO);
            abrirPagina(TABGERAL, PAGINA_REGISTRO, {FRACADASTRO});
            FRACADASTRO->setEnabled(true);
            LBLCODIGO->setText("NOVO");
            SetFocus(TXTDESCRICAO);
        } else if (emAcao("INFORMAR")) {
            ajudaDaPesquisa(PSE_CLASSE_MANTER, PSE_CLASSE_CONSULTAR);
            abrirPagina(TABGERAL, PAGINA_PESQUISA, {FRAPESQUISAR, pesquisa.moldura});
            CMBOPCAO_Click();
        } else if (emAcao("SEL") || emAcao("ALTERAR")) {
            ajudaDaSelecao();
            FRAOPCAO->setEnabled(false);
            abrirPagina(TABGERAL, PAGINA_REGISTRO, {FRACADASTRO});
            FRACADASTRO->setEnabled(emAcao("ALTERAR"));
        }
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CMBOPCAO_Click()
{
    trap("K-0325-00010", "CMBOPCAO_Click", [this] {
        pesquisa.moldura->hide();
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        LBLCODIGO->clear();
        pesquisa.texto->clear();
        if (CMBOPCAO->text() == QLatin1String("Texto")) pesquisa.moldura->show();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::AJUSTAR_GRIDDADOS()
{
    trap("K-0325-00014", "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CARREGAR_GRIDDADOS()
{
    trap("K-0325-00015", "CARREGAR_GRIDDADOS", [this] {
        LBLITENSELECIONADOS->hide();
        AJUSTAR_GRIDDADOS();
        mostrarContagem(
            LBLITENSELECIONADOS,
            carregar(*GRIDDADOS, LINHAS_CLASSES(pesquisa.texto->text(), casamento(pesquisa), CMBORDENAR->text())));
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::GRIDDADOS_Click()
{
    trap("K-0325-00016", "GRIDDADOS_Click", [this] { escolherDaGrade(*GRIDDADOS, LBLCODIGO); });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::MOSTRAR_DADOS()
{
    trap("K-0325-00012", "MOSTRAR_DADOS", [this] {
        const auto clprod = plataforma::regras::inteiro(LBLCODIGO->text());
        if (const auto c = clprod ? BUSCAR_CLASSE(*clprod) : std::nullopt) {
            TXTDESCRICAO->setText(c->CLASSE_PRODUTO);
            LBLEQP->setText(c->EQP);
            CMBNOME_EQP->setTextValue(c->NOME_EQP);
        }
        FRACADASTRO->setEnabled(false);
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CMBNOME_EQP_Click()
{
    trap("K-0325-00017", "CMBNOME_EQP_Click", [this] {
        if (CMBNOME_EQP->text().isEmpty()) return;
        LBLEQP->setText(QString::number(BUSCAR_EQUIPAMENTO(CMBNOME_EQP->text()).value_or(0)));
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::TXTDESCRICAO_LostFocus()
{
    trap("K-0325-00023", "TXTDESCRICAO_LostFocus", [this] {
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::CONSISTE()
{
    trap("K-0325-00007", "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        if (TXTDESCRICAO->text().isEmpty()) {
            recusar(QStringLiteral("É Obrigatório a Descrição do GRUPO !"),
                    QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"), TXTDESCRICAO);
            return;
        }
        // the type is the active one the combo's text names now, never an earlier pick
        const auto eqp = CMBNOME_EQP->text().isEmpty() ? std::nullopt : BUSCAR_EQUIPAMENTO(CMBNOME_EQP->text());
        if (!eqp) {
            recusar(TIPO_OBRIGATORIO, {}, CMBNOME_EQP);
            return;
        }
        LBLEQP->setText(QString::number(*eqp));
        if (CLASSE_COM_NOME(TXTDESCRICAO->text(), chaveEmAlteracao(LBLCODIGO))) {
            mensagem("POR FAVOR VERIFICAR JA EXISTE GRUPO CADASTRADO COM ESTE NOME");
            G_VER = "VER";
        }
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::GRAVAR_sis_produto_servico_eqp_classeprod()
{
    trap("K-0325-00013", "GRAVAR_sis_produto_servico_eqp_classeprod", [this] {
        const long long eqp = plataforma::regras::inteiro(LBLEQP->text()).value_or(0);
        if (emAcao("INCLUIR")) INCLUIR_CLASSE(TXTDESCRICAO->text(), eqp);
        else if (const auto clprod = plataforma::regras::inteiro(LBLCODIGO->text()))
            ALTERAR_CLASSE(*clprod, TXTDESCRICAO->text(), eqp);
    });
}

void KORVANTE_FRMCADASTRO_EQPTO_CLASSE::BtExcluir_Click()
{
    trap("K-0325-00105", "BTEXCLUIR_Click", [this] {
        const int resposta =
            mensagem("Deseja Realmente Excluir essa Classe de Produto ?", SIM_NAO, QStringLiteral("ATENÇÃO !"));
        const auto clprod = plataforma::regras::inteiro(LBLCODIGO->text());
        if (!clprod || !services::VERIFICAR_EXCLUSAO_CLASSE_PRODUTO(*clprod) || resposta != RESP_SIM) return;
        EXCLUIR_CLASSE(*clprod);
        BTCANCELAR_Click();
    });
}

}  // namespace registers
