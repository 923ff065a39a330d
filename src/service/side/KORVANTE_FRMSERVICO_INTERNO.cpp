#include "KORVANTE_FRMSERVICO_INTERNO.h"

#include "service/codigos.h"

#include "servico_interno.h"

#include "services/combos.h"
#include "services/conversoes.h"
#include "platform/cp1252.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

KORVANTE_FRMSERVICO_INTERNO::KORVANTE_FRMSERVICO_INTERNO()
    : TelaDeProcessos(QStringLiteral("KORVANTE_FRMSERVICO_INTERNO"))
{
    setWindowTitle(QStringLiteral("SERVIÇO INTERNO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarBotoes({{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                 {&BtCancelar, "BtCancelar", "&Cancelar"},
                 {&BTSAIR, "BTSAIR", "Sair"},
                 {&BTAJUDA, "BTAJUDA", "A&JUDA"},
                 {&BTGRAFICO, "BTGRAFICO", "GRAFICO"},
                 {&BTSALVAR, "BTSALVAR", "SALVAR"},
                 {&BTIMPRIMIR, "BTIMPRIMIR", "Imprimir"}});
    criarReguaSobBotoes();
    BTSAIR->setToolTip("SAI DA TELA");
    BTAJUDA->setToolTip("ENTRA NA TELA DE AJUDA DO SISTEMA");
    BTGRAFICO->setToolTip("MOSTRA OS GRAFICOS DE ESTATISTICA");
    BTIMPRIMIR->setToolTip("IMPRIMI O RELATORIO DE ESTATISTICA");
    criarQuadroProcessos("FRASELECAO", QStringLiteral("SELECIONE A OPÇÃO"), 120, 1140,
                         {{nullptr, "LBLFORMULARIO"}, {nullptr, "Label1"}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    auto rotulo = [this](const char* nome, const char* texto, int esquerda, int topo, QWidget* pai,
                         int largura = 2400) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    FRAINFORMACAO = criar<Moldura>("FRAINFORMACAO", 120, 2280, 11760, 900);
    LBLMSGINFO = criar<Rotulo>("LBLMSGINFO", 120, 240, 11520, 600, FRAINFORMACAO);
    LBLMSGINFO->setWordWrap(true);
    FRATOTALFATURA = criar<Moldura>("FRATOTALFATURA", 120, 8280, 6000, 660);
    FRATOTALFATURA->setTitle("TOTAL DO FATURAMENTO");
    rotulo("LBLMLIQUIDO", "VALOR LIQUIDO", 120, 300, FRATOTALFATURA, 1400);
    LBLTOTLIQUIDO = criar<Rotulo>("LBLTOTLIQUIDO", 1560, 300, 1400, 285, FRATOTALFATURA);
    rotulo("LBLMBRUTO", "VALORBRUTO", 3000, 300, FRATOTALFATURA, 1400);
    LBLTOTFATURA = criar<Rotulo>("LBLTOTFATURA", 4440, 300, 1400, 285, FRATOTALFATURA);
    FRATOTALDESPESA = criar<Moldura>("FRATOTALDESPESA", 6240, 8280, 5640, 660);
    FRATOTALDESPESA->setTitle("TOTAL DESPESA");
    rotulo("LBLMCREDITO", "TOTAL CREDITO", 120, 300, FRATOTALDESPESA, 1600);
    LBLTOTDEPSESA = criar<Rotulo>("LBLTOTDEPSESA", 1800, 300, 1400, 285, FRATOTALDESPESA);

    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 120, 3240, 11760, 4920);
    Frame4 = criar<Moldura>("Frame4", 120, 240, 5700, 1500, FRAPESQUISA);
    Frame4->setTitle(QStringLiteral("SELECIONE A RAZÃO SOCIAL"));
    LBLTIPORS = rotulo("LBLTIPORS", "TIPO RS :", 120, 300, Frame4, 1000);
    CMBTIPORAZAO = criar<Combo>("CMBTIPORAZAO", 1200, 260, 4300, 330, Frame4);
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 120, 720, 4600, 330, Frame4);
    LBLCRS = criar<Rotulo>("LBLCRS", 4800, 760, 800, 285, Frame4);
    FRADOCUMENTOFISCAL = criar<Moldura>("FRADOCUMENTOFISCAL", 5940, 240, 5700, 1500, FRAPESQUISA);
    FRADOCUMENTOFISCAL->setTitle("DOCUMENTO FISCAL");
    rotulo("LBLMDOCUMENTO", "DOCUMENTO FISCAL", 120, 300, FRADOCUMENTOFISCAL);
    TXTDOCFISCAL = criar<CaixaTexto>("TXTDOCFISCAL", 2640, 260, 2000, 330, FRADOCUMENTOFISCAL);
    FRA1 = criar<Moldura>("FRA1", 120, 1860, 5700, 1500, FRAPESQUISA);
    FRA1->setTitle(QStringLiteral("OUTRAS OPÇOES DE PESQUISA"));
    CMBSELCONSULTA = criar<Combo>("CMBSELCONSULTA", 120, 300, 2600, 330, FRA1);
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 2840, 300, 2700, 330, FRA1);
    CMBPESQUISA = criar<Combo>("CMBPESQUISA", 120, 780, 4200, 330, FRA1);
    LBLCODPESQUISA = criar<Rotulo>("LBLCODPESQUISA", 4440, 820, 1000, 285, FRA1);
    FRA3 = criar<Moldura>("FRA3", 5940, 1860, 5700, 1500, FRAPESQUISA);
    FRA3->setTitle("ORDENAR");
    rotulo("LBLMRELATORIO", "RELATORIO", 120, 300, FRA3, 1200);
    CMBRELATORIO = criar<Combo>("CMBRELATORIO", 1440, 260, 4000, 330, FRA3);
    CMBORDENAR = criar<Combo>("CMBORDENAR", 1440, 720, 4000, 330, FRA3);
    FRAMOSTRARRS = criar<Moldura>("FRAMOSTRARRS", 120, 3480, 5700, 1320, FRAPESQUISA);
    FRAMOSTRARRS->setTitle("RAZAO SOCIAL SELECIONADA");
    LBLRAZAOSOCIAL = criar<Rotulo>("LBLRAZAOSOCIAL", 120, 300, 5400, 900, FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setWordWrap(true);
    LBLRAZAOSOCIAL->setText(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    FRAPERIODO = criar<Moldura>("FRAPERIODO", 5940, 3480, 2800, 1320, FRAPESQUISA);
    FRAPERIODO->setTitle(QStringLiteral("PERIODO"));
    rotulo("LBLMANO", "ANO", 120, 300, FRAPERIODO, 600);
    TXTANO = criar<CaixaTexto>("TXTANO", 780, 260, 900, 330, FRAPERIODO);
    TXTANO->setMaxLength(4);
    rotulo("LBLMMES", "MÊS", 120, 780, FRAPERIODO, 600);
    CMBMES = criar<Combo>("CMBMES", 780, 740, 1900, 330, FRAPERIODO);
    for (const QString& mes : services::NOMES_MESES()) CMBMES->AddItem(mes);
    CMBMES->setTextValue({});
    FRAVENDEDOR = criar<Moldura>("FRAVENDEDOR", 8860, 3480, 2780, 1320, FRAPESQUISA);
    FRAVENDEDOR->setTitle("VENDEDOR");
    CMBVENDEDOR = criar<Combo>("CMBVENDEDOR", 120, 360, 2540, 330, FRAVENDEDOR);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtCancelar->Click = [this] { BtCancelar_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
}

void KORVANTE_FRMSERVICO_INTERNO::Form_Load()
{
    trap("K-0450-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = "SERVICO INTERNO";
        irPara("INICIAR");
    });
}

void KORVANTE_FRMSERVICO_INTERNO::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMSERVICO_INTERNO::INICIAR_TELA()
{
    trap("K-0450-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMSERVICO_INTERNO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0450-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_SERVICO_INTERNO.valor()); });
}

void KORVANTE_FRMSERVICO_INTERNO::LIMPAR_CAMPOS()
{
    trap("K-0450-00003", "LIMPAR_CAMPOS", [] {});
}

void KORVANTE_FRMSERVICO_INTERNO::CARREGAR_COMBO()
{
    trap("K-0450-00004", "CARREGAR_COMBO", [this] {
        // the statistics of the process just chosen
        if (LBLPROCESSO->text() != QLatin1String("INFORMAR")) return;
        CMBOPCAO->Clear();
        for (const QString& e : ESTATISTICAS_DO_PROCESSO(CMBSEL->text())) CMBOPCAO->AddItem(e);
        CMBOPCAO->setTextValue({});
    });
}

void KORVANTE_FRMSERVICO_INTERNO::MOSTRAR_BOTOES()
{
    trap("K-0450-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        for (Botao* b : {BTIMPRIMIR, BTSALVAR, BtCancelar, BTGRAFICO, BTPESQUISAR}) b->hide();
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INFORMAR") || acao == QLatin1String("ESTATISTICA")) BtCancelar->show();
    });
}

void KORVANTE_FRMSERVICO_INTERNO::MOSTRAR_OBJETOS()
{
    trap("K-0450-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{CMBOPCAO, FRATOTALDESPESA, FRAPESQUISA, FRATOTALFATURA,
                                                          GRIDDADOS, FRAINFORMACAO, FRAPERIODO, FRAVENDEDOR})
            w->hide();
        FRAOPCAO->show();
        auto grade = [this] {
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
        };
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            LBLAJUDA->setText("SELECIONE UMA DAS OPÇOES DE ESTATISTICA");
            grade();
        } else if (acao == QLatin1String("INFORMAR")) {
            // a process this screen has no statistic for is told so, with the way back, instead of
            // an empty list
            if (CMBOPCAO->ListCount() == 0) {
                LBLAJUDA->setText(MSG_SEM_ESTATISTICA(CMBSEL->text()));
            } else {
                CMBOPCAO->show();
                LBLAJUDA->setText("SELECIONE UMA ESTATISTICA");
            }
            grade();
        } else if (acao == QLatin1String("ESTATISTICA")) {
            // no statistic is computed here: its filters are shown greyed, taking nothing, and the
            // help says so with the way back (the list is hidden now)
            FRAPESQUISA->show();
            FRAPESQUISA->setEnabled(false);
            FRAINFORMACAO->show();
            const QString estatistica = CMBOPCAO->text();
            LBLAJUDA->setText(MSG_ESTATISTICA_NAO_CALCULADA(estatistica));
            // the information frame shows the text of this statistic, and nothing for one that
            // has none: a text left from a statistic chosen before would describe another one
            LBLMSGINFO->clear();
            if (estatistica == ESTATISTICA_PONTUALIDADE) {
                LBLMSGINFO->setText(QStringLiteral(
                    "ESTATISTICA DE PONTUALIDADE- ESTA ESTATISTICA DEMONSTRA O INDICE DE PONTUALIDADE - ESTE INDICE E "
                    "OBTIDO ATRAVES DO TEMPO DE SAIDA DA PEÇA EM RELAÇÃO AO PRAZO DE ENTREGA DISPOSTO EM CONTRATO"));
            } else if (estatistica == QLatin1String("FATURAMENTO MES ATUAL")) {
                FRAPERIODO->show();
                CONVERTE_MES();
            } else if (estatistica == QLatin1String("FATURAMENTO MES") ||
                       estatistica == QLatin1String("FATURAMENTO MENSAL") ||
                       estatistica == QLatin1String("DESPESAS MENSAL")) {
                FRAPERIODO->show();
            } else if (estatistica == QLatin1String("FATURAMENTO CLIENTE")) {
                Frame4->show();
            } else if (estatistica == QLatin1String("FATURAMENTO VENDEDOR") ||
                       estatistica == QLatin1String("FATURAMENTO TECNICO")) {
                FRAVENDEDOR->setTitle("VENDEDOR");
                services::CARREGAR_COMBO_TABELA(*CMBVENDEDOR, "SIS_SRS_USUARIO", "NOME");
                FRAVENDEDOR->show();
            }
        }
    });
}

void KORVANTE_FRMSERVICO_INTERNO::CONSISTE()
{
    trap("K-0450-00007", "CONSISTE", [this] {
        G_VER.clear();
        switch (VERIFICAR_FILTROS_ESTATISTICA(CMBSEL->text(), CMBOPCAO->text(), CMBRAZAOSOCIAL->text(),
                                              TXTPESQUISA->text(), LBLCRS->text())) {
            case RecusaServicoInterno::PartNumber:
                mensagem("POR FAVOR DEFINA O PARTNUMBER QUE DESEJA PESQUISAR");
                G_VER = "VER";
                SetFocus(TXTPESQUISA);
                break;
            case RecusaServicoInterno::Cliente:
                mensagem("POR FAVOR INFORME O CLIENTE QUE DESEJA SELECIONAR NA PESQUISA");
                G_VER = "VER";
                break;
            case RecusaServicoInterno::Nenhuma:
                break;
        }
    });
}

void KORVANTE_FRMSERVICO_INTERNO::CONVERTE_MES()
{
    trap("K-0450-00009", "CONVERTE_MES", [this] {
        QString ano = TXTANO->text();
        QString mes = CMBMES->text();
        service::CONVERTE_MES(ano, mes);
        TXTANO->setText(ano);
        CMBMES->setTextValue(mes);
    });
}

void KORVANTE_FRMSERVICO_INTERNO::CMBSEL_Click()
{
    trap("K-0450-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

void KORVANTE_FRMSERVICO_INTERNO::CMBOPCAO_Click()
{
    trap("K-0450-00010", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text().isEmpty()) return;
        irPara("ESTATISTICA");
    });
}

void KORVANTE_FRMSERVICO_INTERNO::BTAJUDA_Click()
{
    trap("K-0450-00100", "BTAJUDA_Click", [] { Registro::telaPorNome("SIS_FRMAJUDA").Show(true); });
}

void KORVANTE_FRMSERVICO_INTERNO::BtCancelar_Click()
{
    trap("K-0450-00101", "BtCancelar_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMSERVICO_INTERNO::BTSAIR_Click()
{
    trap("K-0450-00102", "BTSAIR_Click", [this] { Unload(); });
}

void KORVANTE_FRMSERVICO_INTERNO::BTPESQUISAR_Click()
{
    // no statistic is computed yet
    trap("K-0450-00004", "BTPESQUISAR_Click", [] {});
}

void KORVANTE_FRMSERVICO_INTERNO::BTIMPRIMIR_Click()
{
    trap("K-0450-00003", "BTIMPRIMIR_Click", [] {});
}

}  // namespace service
