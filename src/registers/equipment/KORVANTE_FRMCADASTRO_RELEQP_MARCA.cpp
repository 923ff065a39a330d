#include "KORVANTE_FRMCADASTRO_RELEQP_MARCA.h"
#include "registers/comum/CascataProduto.h"
#include "registers/codigos.h"

#include "equipamento.h"
#include "registers/comum/classificacao.h"

#include "services/combos.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

enum Pagina { PAGINA_REGISTRO = 0, PAGINA_PESQUISA = 1, PAGINA_INFORMACAO = 2 };

const Coluna COLUNAS[] = {{"IDrFME", 900, CENTRO},
                          {"FABRICANTE", 5000, CENTRO},
                          {"MARCA", 5000, CENTRO},
                          {"EQP", 1000, CENTRO},
                          {"EQUIPAMENTO-COMODITE", 5000, ESQUERDA}};

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString RELACAO_REPETIDA = QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA RELACAO  CADASTRADA !");

}  // namespace

KORVANTE_FRMCADASTRO_RELEQP_MARCA::KORVANTE_FRMCADASTRO_RELEQP_MARCA()
    : TelaCadastroPartida(QStringLiteral("KORVANTE_FRMCADASTRO_RELEQP_MARCA"),
                          {"K-0356", 356, "CADASTRO RELCATEGFABR", "K-0356-000001"})
{
    setWindowTitle("RELACAO FABRICANTE MARCA-EQUIPAMENTO-COMODITE");
    setFixedSize(px(12000), px(9000));
    keyPreview = true;

    criarQuadroProcessos(120, 60, 11760, 1200, 5400);
    alargarAjuda(11760);
    ocultos(FRAOPCAO, {{&LBLIDrFME, "LBLIDrFME"}, {&LBLcFABR, "LBLcFABR"}, {&LBLcMAR, "LBLcMAR"}, {&LBLEQP, "LBLEQP"}});
    TABGERAL = criar<Abas>("TABGERAL", 120, 1380, 11760, 6600);

    FRACADASTRO =
        criar<Moldura>("FRACADASTRO", 60, 60, 11520, 6000, TABGERAL->acrescentarAba("Relação Fabr/Marca/Equipamento"));
    int topo = 300;
    for (auto [combo, nome, titulo] : {std::tuple{&CMBFABRICANTE, "CMBFABRICANTE", "FABRICANTE"},
                                       {&CMBMARCA, "CMBMARCA", "MARCA"},
                                       {&CMBEQUIPAMENTO, "CMBEQUIPAMENTO", "EQUIPAMENTO-COMODITE"}}) {
        rotuloFixo(FRACADASTRO, (QByteArray("LBLM") + (nome + 3)).constData(), QString::fromUtf8(titulo), 120, topo,
                   4000);
        *combo = criar<Combo>(nome, 120, topo + 285, 6000, 330, FRACADASTRO);
        topo += 840;
    }

    criarAbaPesquisar(TABGERAL, "MARCA", FRAPESQUISAR, CMBOPCAO, CMBORDENAR, pesquisa, GRIDDADOS, LBLITENSELECIONADOS);
    pesquisa.limpar->hide();  // this search frame has no clearing label

    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6000, TABGERAL->acrescentarAba(QStringLiteral("Informação")));
    criarLinhasInformacao(FRADADOS,
                          {"CADASTRO RELAÇÃO MARCA-EQP",
                           "1-PERMITE CADASTRAR RELAÇÃO A MARCA DO FABRICANTE COM O TIPO DE EQUIPAMENTO-COMODITE",
                           "2 -CONSULTAR-ALTERAR-EXCLUIR", "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
                           "4-CONSULTA DETALHADA POR FABRICANTE"});

    criarBotoes({{&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BtExcluir, "BtExcluir", "&Excluir"},
                 {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                 // Alt+I, as the other registers' exit: "&Salvar" keeps Alt+S
                 {&BTSAIR, "BTSAIR", "Sa&ir"},
                 {&BTAJUDA, "BTAJUDA", "AJUDA"}});
    BtSalvar->setToolTip(QStringLiteral("PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS"));
    BtExcluir->setToolTip(QStringLiteral("EXCLUI A  RELAÇÃO DE MARCA E EQUIPAMENTO"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO"));
    BTSAIR->setToolTip(QStringLiteral("PERMITI SAIR DO FORMULARIO"));
    BTAJUDA->setToolTip(QStringLiteral("ACESSA O FORMULARIO DE AJUDA DO SISTEMA MERIDANO"));
    ligarEventos();
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::ligarEventos()
{
    using Tela = KORVANTE_FRMCADASTRO_RELEQP_MARCA;
    ligarBotoes(BtSalvar, nullptr, BTCANCELAR, BTSAIR);
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBFABRICANTE, &Tela::CMBFABRICANTE_Click},
                     {CMBMARCA, &Tela::CMBMARCA_Click},
                     {CMBEQUIPAMENTO, &Tela::CMBEQUIPAMENTO_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BtExcluir, &Tela::BtExcluir_Click}});
    processo::ligarTeclas(this, {{pesquisa.texto, &Tela::TXTPESQUISA_KeyPress}});
    // the help button has no action on this screen; the match options choose nothing (the name
    // always matches anywhere)
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::LIMPAR_CAMPOS()
{
    trap("K-0356-00003", "LIMPAR_CAMPOS", [this] {
        pesquisa.texto->clear();
        for (Combo* c : {CMBFABRICANTE, CMBMARCA, CMBEQUIPAMENTO}) c->setTextValue({});
        // no code of an earlier choice stays for the next one
        for (Rotulo* r : {LBLcFABR, LBLcMAR, LBLEQP, LBLIDrFME}) r->clear();
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CARREGAR_COMBO()
{
    trap("K-0356-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("SEL") || emAcao("INCLUIR")) {
            services::CARREGAR_COMBO_TABELA(*CMBFABRICANTE, "SIS_PRODUTO_FABR", "FABRICANTE");
            services::CARREGAR_COMBO_TABELA(*CMBEQUIPAMENTO, "sis_produto_servico_eqp", "NOME_EQP");
        } else if (emAcao("INFORMAR")) {
            listaFixa(*CMBOPCAO, {"FABRICANTE", "MARCA", "EQUIPAMENTO"}, "MARCA");
            carregarOrdenacao(CMBORDENAR);
        }
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CMBSEL_Click()
{
    trap("K-0356-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_RELACAO_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::MOSTRAR_BOTOES()
{
    trap("K-0356-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSalvar, BtExcluir, BTCANCELAR}) b->hide();
        BTSAIR->show();
        if (emAcao("SEL")) {
            BTCANCELAR->show();
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RELACAO_MANTER) BtExcluir->show();
        }
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::MOSTRAR_OBJETOS()
{
    trap("K-0356-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        recolherAbas(TABGERAL, {FRAOPCAO, LBLAJUDA, TABGERAL, FRACADASTRO, FRAPESQUISAR, pesquisa.moldura, FRADADOS});
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA}) w->show();
        if (emAcao("INICIAR")) {
            abrirPagina(TABGERAL, PAGINA_INFORMACAO, {FRADADOS});
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            if (G_FORM_ATUAL == G_CONTEXTO_RECEBIDO)
                setWindowTitle(QStringLiteral("CADASTRO DE RELAÇÃO MARCA/EQUIPAMENTO"));
        } else if (emAcao("INFORMAR")) {
            abrirPagina(TABGERAL, PAGINA_PESQUISA, {FRAPESQUISAR, pesquisa.moldura});
            CMBOPCAO_Click();
            ajudaDaPesquisa(PSE_RELACAO_MANTER, PSE_RELACAO_CONSULTAR);
        } else if (emAcao("INCLUIR")) {
            abrirPagina(TABGERAL, PAGINA_REGISTRO, {FRACADASTRO});
            FRACADASTRO->setEnabled(true);
            LBLAJUDA->setText("INFORME O FABRICANTE/MARCA E A NOME_EQP QUE VOCE DESEJA RELACIONAR");
        } else if (emAcao("SEL")) {
            abrirPagina(TABGERAL, PAGINA_REGISTRO, {FRACADASTRO});
            FRACADASTRO->setEnabled(false);
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_MANTER_RELACAO)
                LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE MANUTENÇÃO E SIGA A TELA DE AJUDA"));
        }
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CMBFABRICANTE_Click()
{
    trap("K-0356-00024", "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        const auto fabricante = BUSCAR_FABRICANTE(CMBFABRICANTE->text());
        LBLcFABR->setText(QString::number(fabricante ? fabricante->CFABR : 0));
        LBLcMAR->clear();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBMARCA, "SIS_PRODUTO_FABR_MARCA", "MARCA", "cFABR", *LBLcFABR);
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CMBMARCA_Click()
{
    trap("K-0356-00025", "CMBMARCA_Click ", [this] {
        if (CMBMARCA->text().isEmpty()) return;
        const auto fabricante = plataforma::regras::inteiro(LBLcFABR->text());
        const auto marca = fabricante ? BUSCAR_MARCA(CMBMARCA->text(), *fabricante) : std::nullopt;
        LBLcMAR->setText(QString::number(marca.value_or(0)));
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CMBEQUIPAMENTO_Click()
{
    trap("K-0356-00023", "CMBEQUIPAMENTO_Click", [this] {
        if (CMBEQUIPAMENTO->text().isEmpty()) return;
        LBLEQP->setText(QString::number(BUSCAR_EQUIPAMENTO(CMBEQUIPAMENTO->text()).value_or(0)));
        BtSalvar->show();
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CONSISTE()
{
    trap("K-0356-00007", "CONSISTE", [this] {
        G_VER.clear();
        // each code is the active one the combo's text names now, within the level above
        const auto fabricante =
            CMBFABRICANTE->text().isEmpty() ? std::nullopt : BUSCAR_FABRICANTE(CMBFABRICANTE->text());
        if (!fabricante) return recusar("É OBRIGATORIO INFORMAR O FABRICANTE", TITULO_AVISO, CMBFABRICANTE);
        const auto marca =
            CMBMARCA->text().isEmpty() ? std::nullopt : BUSCAR_MARCA(CMBMARCA->text(), fabricante->CFABR);
        if (!marca) return recusar("POR FAVOR INFORME A MARCA DO FABRICANTE !", TITULO_AVISO, CMBMARCA);
        const auto eqp = CMBEQUIPAMENTO->text().isEmpty() ? std::nullopt : BUSCAR_EQUIPAMENTO(CMBEQUIPAMENTO->text());
        if (!eqp) return recusar("POR FAVOR INFORME A NOME_EQP !", TITULO_AVISO, CMBEQUIPAMENTO);
        LBLcFABR->setText(QString::number(fabricante->CFABR));
        LBLcMAR->setText(QString::number(*marca));
        LBLEQP->setText(QString::number(*eqp));
        if (RELACAO_EXISTE(*marca, *eqp)) recusar(RELACAO_REPETIDA, TITULO_AVISO);
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::GRAVAR_SIS_PRODUTO_FABR_CATEGORIA()
{
    trap("K-0356-00011", "GRAVAR_SIS_PRODUTO_FABR_CATEGORIA", [this] {
        const auto marca = plataforma::regras::inteiro(LBLcMAR->text());
        const auto eqp = plataforma::regras::inteiro(LBLEQP->text());
        if (!marca || !eqp) return;
        if (!INCLUIR_RELACAO(*marca, *eqp)) {
            // another workstation stored the pair meanwhile
            recusar(RELACAO_REPETIDA, TITULO_AVISO);
        }
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CMBOPCAO_Click()
{
    trap("K-0356-00010", "CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        pesquisa.texto->clear();
        pesquisa.moldura->show();
        pesquisa.nome->setText(CMBOPCAO->text());
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::AJUSTAR_GRIDDADOS()
{
    trap("K-0356-00012", "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("K-0356-00022", "TXTPESQUISA_KeyPress", [&] {
        teclaDePesquisa(
            pesquisa, KeyAscii, [this] { CARREGAR_GRIDDADOS(); }, true);
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::CARREGAR_GRIDDADOS()
{
    trap("K-0356-00013", "CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDDADOS();
        LBLITENSELECIONADOS->hide();
        mostrarContagem(LBLITENSELECIONADOS,
                        carregar(*GRIDDADOS,
                                 LINHAS_RELACOES(CMBOPCAO->text(), pesquisa.texto->text(), CMBORDENAR->text())));
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::GRIDDADOS_Click()
{
    trap("K-0356-00014", "GRIDDADOS_Click", [this] { escolherDaGrade(*GRIDDADOS, LBLIDrFME); });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::MOSTRAR_DADOS()
{
    trap("K-0356-00012", "MOSTRAR_DADOS", [this] {
        const auto chave = plataforma::regras::inteiro(LBLIDrFME->text());
        if (!chave) return;
        const auto relacao = BUSCAR_RELACAO(*chave);
        if (!relacao) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
            return;
        }
        LBLcFABR->setText(relacao->cFABR);
        LBLEQP->setText(relacao->EQP);
        CMBFABRICANTE->setTextValue(relacao->FABRICANTE);
        CMBEQUIPAMENTO->setTextValue(relacao->NOME_EQP);
        CMBMARCA->setTextValue(relacao->MARCA);
        LBLcMAR->setText(relacao->cMAR);
    });
}

void KORVANTE_FRMCADASTRO_RELEQP_MARCA::BtExcluir_Click()
{
    trap("K-0356-00105", "BtExcluir_Click", [this] {
        const int resposta = mensagem(QStringLiteral("DESEJA REALMENTE EXCLUIR A RELAÇÃO DE MARCA/EQUIPAMENTO ?"),
                                      SIM_NAO, QStringLiteral("ATENÇÃO !"));
        if (resposta == RESP_SIM)
            if (const auto chave = plataforma::regras::inteiro(LBLIDrFME->text())) CANCELAR_RELACAO(*chave);
        BTCANCELAR_Click();
    });
}

}  // namespace registers
