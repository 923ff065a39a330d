// The maintenance screen of external repair: its controls and its frame (start, identity, the
// combos, the buttons and the pages of each action word, the process choice, the workflow grid).

#include "CTRLEPROD_FRMCTRLEPF_CMER.h"

#include "manutencao_ctrlepf.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

#include <QFrame>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Recordset;
using service::legendado;

namespace external_repair {

namespace {

constexpr int LARGURA_COLUNA = 2880;
constexpr int ALTURA_LINHA = 600;

}  // namespace

CTRLEPROD_FRMCTRLEPF_CMER::CTRLEPROD_FRMCTRLEPF_CMER() : TelaBancada(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CMER"))
{
    setWindowTitle(QStringLiteral("CENTRAL DE MANUTENÇÃO -CTRLEPF -CONTROLE EXTERNO DE PRODUTOS E FORNECEDORES"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

Rotulo* CTRLEPROD_FRMCTRLEPF_CMER::campo(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha,
                                         int largura, int deslocamento)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA + deslocamento;
    const int topo = 240 + linha * ALTURA_LINHA;
    if (legenda) {
        auto* titulo = new QLabel(QString::fromUtf8(legenda), pai);
        titulo->setGeometry(px(esquerda), px(topo), px(std::max(largura, 2760 - deslocamento)), px(240));
    }
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 240, largura, 300, pai);
    r->setFrameShape(QFrame::Box);
    return r;
}

MascaraEdicao* CTRLEPROD_FRMCTRLEPF_CMER::mascara(QWidget* pai, const char* nome, const char* legenda,
                                                  const char* formato, int coluna, int linha)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA;
    const int topo = 240 + linha * ALTURA_LINHA;
    auto* titulo = new QLabel(QString::fromUtf8(legenda), pai);
    titulo->setGeometry(px(esquerda), px(topo), px(2760), px(240));
    auto* m = criar<MascaraEdicao>(QString::fromLatin1(nome), esquerda, topo + 240, 1500, 300, pai);
    m->setMaskValue(QString::fromLatin1(formato));
    return m;
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarControles()
{
    criarOcultos({
        {&LBLFORMULARIO, "LBLFORMULARIO"}, {&LBLCFS, "LBLCFS"},           {&LBLSELECAO, "LBLSELECAO"},
        {&LBLPRC, "LBLPRC"},               {&LBLENTRFORM, "LBLENTRFORM"}, {&LBLPSE, "LBLPSE"},
        {&LBLPROCESSO, "LBLPROCESSO"},     {&LBLMOSTRAR, "LBLMOSTRAR"},   {&LBLSPS_NEW, "LBLSPS_NEW"},
        {&LBLPrzE, "LBLPrzE"},             {&LBLCES, "LBLCES"},           {&LBLCTRLEESTORNO, "LBLCTRLEESTORNO"},
        {&LBLNRCTRLESTORNO, "LBLNRCTRLESTORNO"}, {&LBLREGESTORNO, "LBLREGESTORNO"}, {&LBLTABELA, "LBLTABELA"},
        {&LBLCAMPO, "LBLCAMPO"},           {&LBLINFORMACAO, "LBLINFORMACAO"}, {&LBLPRINTER, "LBLPRINTER"},
        // the order's and the dispatch's status as loaded (the reversals write only from them) and
        // the product's own code, which the sheets print
        {&LBLSPS, "LBLSPS"},               {&LBLSPS_ENVIO, "LBLSPS_ENVIO"}, {&LBLCODIGO, "LBLCODIGO"},
    });

    // process choice and search
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1380), "SELECIONE");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    CMBSEL->setEditable(false);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 3000, 330, FRAOPCAO);
    CMBOPCAO->setEditable(false);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 780, 4200, 300, FRAOPCAO);
    FRACONTROLE =
        legendado(criar<Moldura>("FRACONTROLE", 4440, 660, 4200, 660, FRAOPCAO), "INFORME O NUMERO E TECLE ENTER");
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 260, 2400, 300, FRACONTROLE);
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));

    FRASTATUS_MERIDANO = legendado(criar<Moldura>("FRASTATUS_MERIDANO", 120, 1440, 11760, 540),
                                   "SPS-STATUS DO PROCESSO MERIDANO");
    LBLSTATUS_MERIDANO = criar<Rotulo>("LBLSTATUS_MERIDANO", 120, 220, 11400, 280, FRASTATUS_MERIDANO);

    TABGERAL = criar<Abas>("TABGERAL", 120, 2040, 11760, 6300);
    TABGERAL->criarAbas({"OS", "CTRLEPF", "Envio", "Remessa", "Fornecedor", "Posição Orca", "RMA", "Prev For",
                         "Estornar", "Resultado"});
    criarAbaOrdem(TABGERAL->pagina(ABA_OS));
    criarAbaCtrlepf(TABGERAL->pagina(ABA_CTRLEPF));
    criarAbaEnvio(TABGERAL->pagina(ABA_ENVIO));
    criarAbaRemessa(TABGERAL->pagina(ABA_REMESSA));
    criarAbaFornecedor(TABGERAL->pagina(ABA_FORNECEDOR));
    criarAbaPosicaoCliente(TABGERAL->pagina(ABA_POSICAO_ORCA));
    // RMA and forecasts: this screen maintains neither; their pages stay hidden
    FRARMA_AUTORIZAR = criar<Moldura>("FRARMA_AUTORIZAR", 60, 60, 11520, 2700, TABGERAL->pagina(ABA_RMA));
    FRAPOSICAORMA = criar<Moldura>("FRAPOSICAORMA", 60, 2820, 11520, 2700, TABGERAL->pagina(ABA_RMA));
    criar<Rotulo>("LBLMSITUACAORMA", 120, 240, 3000, 300, FRAPOSICAORMA);
    criar<Combo>("CMBSITUACAORMA", 3240, 240, 4000, 330, FRAPOSICAORMA);
    FRAPREVISAO = criar<Moldura>("FRAPREVISAO", 60, 60, 11520, 5700, TABGERAL->pagina(ABA_PREVISAO));
    criarAbaEstornar(TABGERAL->pagina(ABA_ESTORNAR));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 5700, TABGERAL->pagina(ABA_RESULTADO));
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5340, FRARESULTADO);
    GRIDDADOS->setBackColorBkg(0xFFFFFF);

    const QList<Botao*> barra = criarBarra({
        {&BtAlterar, "BtAlterar", "&Alterar"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BTESTORNAR, "BTESTORNAR", "Estornar"},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir"},
        {&BTEXLUIRITEM, "BTEXLUIRITEM", "Excluir Item Pedido"},
        {&BTANULAR, "BTANULAR", "ANULAR"},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BTSAIR, "BTSAIR", "&Sair"},
        {&BTAJUDA, "BTAJUDA", "AJUDA"},
    });
    (void)barra;
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaOrdem(QWidget* pagina)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 5700, pagina), "ORDEM DE SERVIÇO");
    QWidget* f = FRAORDEMSERVICO;
    LBLOS = campo(f, "LBLOS", "OS", 0, 0);
    campo(f, "LBLRMR", "RMR", 1, 0);
    campo(f, "LBLNRFENTRADA", "FICHA ENTRADA", 2, 0);
    campo(f, "LBLNR_NFE", "NF-E ENTRADA", 3, 0);
    campo(f, "LBLCTRLINTERNO", "CTRL INTERNO", 0, 1);
    campo(f, "LBLSERIE", "SERIE PEÇA", 1, 1);
    campo(f, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE", 2, 1);
    campo(f, "LBLDT_NFE", "DATA ENTRADA", 3, 1, 1320);
    campo(f, "LBLHORAENTRADA", nullptr, 3, 1, 1320, 1440);
    LBLCODPROD = campo(f, "LBLCODPROD", "CODPROD", 0, 2);
    campo(f, "LBLPN_CLIENTE", "PN CLIENTE", 1, 2);
    campo(f, "LBLPARTN", "PARTN", 2, 2);
    campo(f, "LBLTIPOEQUIPA", "EQUIPAMENTO", 3, 2);
    campo(f, "LBLNOMEPRODUTO", "PRODUTO", 0, 3, 5640);
    campo(f, "LBLcSetor", "SETOR", 2, 3, 600);
    campo(f, "LBLSETOR", nullptr, 2, 3, 4800, 660);
    campo(f, "LBLCRS", "CRS", 0, 4, 1200);
    campo(f, "LBLCLIENTE", "CLIENTE", 1, 4, 5640);
    campo(f, "LBLCMZ", "CMZ", 3, 4, 1200);
    campo(f, "LBLCOBRA", "COBRA", 3, 4, 1200, 1440);
    campo(f, "LBLCCSP", "CCSP", 0, 5, 600);
    campo(f, "LBLNOMECCSP", nullptr, 0, 5, 2100, 660);
    campo(f, "LBLCS", "SERVIÇO", 1, 5, 600);
    campo(f, "LBLCONTASERVICO", nullptr, 1, 5, 2100, 660);
    campo(f, "LBLDM", "DM", 2, 5, 600);
    LBLSITITEM = campo(f, "LBLSITITEM", "SIT ITEM", 3, 5);
    campo(f, "LBLSPROD", "SITUAÇÃO PRODUTO", 0, 6, 600);
    campo(f, "LBLSTATUS_PRODUTO", nullptr, 0, 6, 2100, 660);
    campo(f, "LBLSITOS", "SITUAÇÃO OS", 1, 6, 600);
    campo(f, "LBLSTATUSOS", nullptr, 1, 6, 2100, 660);
    campo(f, "LBLFUNCIONARIO_RCBTO", "RECEBIDO POR", 2, 6);
    campo(f, "LBLDIAS", "DIAS", 3, 6, 900);
    auto* pn = criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 240 + 7 * 600, 2760, 300, f);
    pn->setText(QStringLiteral("PN CORRETO"));
    criar<Rotulo>("LBLPNCORRETO", 3000, 240 + 7 * 600, 2760, 300, f);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaCtrlepf(QWidget* pagina)
{
    FRACTRELPF_TERZ = legendado(criar<Moldura>("FRACTRELPF_TERZ", 60, 60, 11520, 5700, pagina), "CTRLEPF");
    QWidget* f = FRACTRELPF_TERZ;
    LBLNR_CTRLEPF = campo(f, "LBLNR_CTRLEPF", "CTRLEPF", 0, 0);
    LBLTIPO_CTRLEPF = campo(f, "LBLTIPO_CTRLEPF", "TIPO DO CTRLEPF", 1, 0);
    campo(f, "LBLFCDTHR_CTRLEPF", "EMITIDO POR  -DATA E HORA", 2, 0, 5640);
    LBLcCSF = campo(f, "LBLcCSF", "cCSF-CONTA DE SERVIÇO FORNECEDOR", 0, 1, 600);
    campo(f, "LBLCONTA_SERFOR", nullptr, 0, 1, 4800, 660);
    campo(f, "LBLSPS_TERZ", "SPS", 2, 1, 600);
    campo(f, "LBLSTATUS_TERZ", nullptr, 2, 1, 4800, 660);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaEnvio(QWidget* pagina)
{
    TABENVIO = criar<Abas>("TABENVIO", 60, 60, 11520, 5700, pagina);
    TABENVIO->criarAbas({"Envio", "Mercadoria P/Envio", "OCF"});
    FRAENVIO = legendado(criar<Moldura>("FRAENVIO", 60, 60, 11280, 5160, TABENVIO->pagina(ENV_ENVIO)), "ENVIO");
    QWidget* f = FRAENVIO;
    LBLNR_ENVIO = campo(f, "LBLNR_ENVIO", "ENVIO", 0, 0);
    campo(f, "LBLFCDTHR_CTRLEPF_ENVIO", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    LBLcFor = campo(f, "LBLcFor", "FORNECEDOR", 0, 1, 900);
    campo(f, "LBLFORNECEDOR", nullptr, 0, 1, 7200, 960);
    GRIDRELENVIO = criar<Grade>("GRIDRELENVIO", 120, 1560, 11040, 3480, f);
    // the item chosen in the grid takes the dispatch frame's place, read only
    LBLITEM_ESCOLHIDO = criar<Rotulo>("LBLITEM_ESCOLHIDO", 60, 60, 11280, 2400, TABENVIO->pagina(ENV_ENVIO));
    LBLITEM_ESCOLHIDO->setFrameShape(QFrame::Box);
    LBLITEM_ESCOLHIDO->setWordWrap(true);
    LBLITEM_ESCOLHIDO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBLITEM_ESCOLHIDO->setVisible(false);

    FRAENVIAR_FORNECEDOR = criar<Moldura>("FRAENVIAR_FORNECEDOR", 60, 60, 11280, 5160, TABENVIO->pagina(ENV_MERCADORIA));
    LBLIDtCTRLEPF = campo(FRAENVIAR_FORNECEDOR, "LBLIDtCTRLEPF", "TIPO", 0, 0, 600);
    FRAFIN_OCF_SEL = legendado(criar<Moldura>("FRAFIN_OCF_SEL", 60, 60, 11280, 5160, TABENVIO->pagina(ENV_OCF)), "OCF");
    LBLNR_OCF = campo(FRAFIN_OCF_SEL, "LBLNR_OCF", "NR OCF", 0, 0);
    LBLOCF = campo(FRAFIN_OCF_SEL, "LBLOCF", "OCF", 1, 0, 5640);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaRemessa(QWidget* pagina)
{
    TABREMESSA = criar<Abas>("TABREMESSA", 60, 60, 11520, 5700, pagina);
    TABREMESSA->criarAbas({"Prenota-RMX", "Nota de Remessa", "CTRLS-Remessa", "Protocolo ERM -Remessa"});
    FRACTRELPF_REMESSA_RMX = criar<Moldura>("FRACTRELPF_REMESSA_RMX", 60, 60, 11280, 5160, TABREMESSA->pagina(0));
    QWidget* f = FRACTRELPF_REMESSA_RMX;
    LBLNR_RMT = campo(f, "LBLNR_RMT", "REMESSA", 0, 0);
    campo(f, "LBLFCDTHR_CTRLEPF_REMESSA", "EMITIDO POR  -DATA E HORA - REMESSA", 1, 0, 5640);
    campo(f, "LBLRMX_RMT", "RMX", 0, 1);
    campo(f, "LBLNR_FISCAL_RMT", "NR FISCAL", 1, 1);
    campo(f, "LBLFCDTHR_RMXEMISSAO_REMESSA", "EMITIDO POR  -DATA E HORA -EMISSÃO DO RMX", 0, 2, 8520);
    campo(f, "LBLFCDTHR_RMXEMBALAGEM_REMESSA", "EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 3,
          8520);
    campo(f, "LBLFCDTHR_RMXEMBALAEXP_REMESSA", "EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO", 0,
          4, 8520);
    campo(f, "LBLFCDTHR_RMXEXPEDICAO_REMESSA", "EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 5,
          8520);
    FRACTRELPF_REMESSA_NF = criar<Moldura>("FRACTRELPF_REMESSA_NF", 60, 60, 11280, 5160, TABREMESSA->pagina(1));
    f = FRACTRELPF_REMESSA_NF;
    campo(f, "LBLNOTA_REMESSA", "NOTA FISCAL REMESSA .:", 0, 0, 5640);
    campo(f, "LBLFCDTHR_NOTAFISCALREMESSA", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    campo(f, "LBLFCDTHR_REGISTRONF_REMESSA", "REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 2, 8520);
    campo(f, "LBLFCDTHR_LIBERANF_REMESSA", "LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 3, 8520);
    FRACTRELPF_REMESSA_RMT = criar<Moldura>("FRACTRELPF_REMESSA_RMT", 60, 60, 11280, 5160, TABREMESSA->pagina(2));
    f = FRACTRELPF_REMESSA_RMT;
    campo(f, "LBLNR_CTRLS_RMT", "CTRLS", 0, 0);
    campo(f, "LBLTIPO_CTRLS_RMT", "TIPO DE CONTROLE DE SAIDA", 1, 0, 5640);
    campo(f, "LBLFCDTHR_CTRLS_RMT", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    FRACTRELPF_REMESSA_ERM = criar<Moldura>("FRACTRELPF_REMESSA_ERM", 60, 60, 11280, 5160, TABREMESSA->pagina(3));
    f = FRACTRELPF_REMESSA_ERM;
    campo(f, "LBLNR_ERM_RMT", "ERM", 0, 0);
    campo(f, "LBLFCDTHR_ERM_RMT", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    campo(f, "LBLDTSAIDA_RMT", "DATA DE SAIDA", 0, 1, 5640);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaFornecedor(QWidget* pagina)
{
    TABFORNECEDOR = criar<Abas>("TABFORNECEDOR", 60, 60, 11520, 5700, pagina);
    TABFORNECEDOR->criarAbas({"Posição", "Orçamento", "Descrição do Serviço", "Despesas Tercerização"});

    FRAFORNECEDOR_POSICAO = criar<Moldura>("FRAFORNECEDOR_POSICAO", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(0));
    QWidget* f = FRAFORNECEDOR_POSICAO;
    LBLsREP = campo(f, "LBLsREP", "POSIÇÃO DE REPARO .:", 0, 0, 600);
    CMBPOSICAO_REPARO = criar<Combo>("CMBPOSICAO_REPARO", 780, 480, 4800, 330, f);
    CMBPOSICAO_REPARO->setEditable(false);
    auto* informou = new QLabel(QStringLiteral("INFORMADO POR:"), f);
    informou->setGeometry(px(120), px(840), px(2760), px(240));
    TXTFORNECEDOR_INFORMOU = criar<CaixaTexto>("TXTFORNECEDOR_INFORMOU", 120, 1080, 5460, 300, f);
    TXTFORNECEDOR_INFORMOU->setLimiteDigitacao(50);
    MSKDT_POS = mascara(f, "MSKDT_POS", "DATA POSIÇÃO:", "##/##/####", 0, 2);
    MSKHR_POS = mascara(f, "MSKHR_POS", "HORA POSIÇÃO:", "##:##:##", 1, 2);
    auto* prazo = new QLabel(QStringLiteral("PRAZO DE ENTREGA:"), f);
    prazo->setGeometry(px(120), px(240 + 3 * 600), px(2760), px(240));
    CMBPRAZO = criar<Combo>("CMBPRAZO", 120, 240 + 3 * 600 + 240, 2000, 330, f);
    CMBPRAZO->setEditable(false);
    MSKDTPRAZO = criar<MascaraEdicao>("MSKDTPRAZO", 2280, 240 + 3 * 600 + 240, 1500, 300, f);
    MSKDTPRAZO->setMaskValue(QStringLiteral("##/##/####"));
    campo(f, "LBLFCDTHR_IPFOR", "INFORMADO POR  -DATA E HORA", 0, 4, 5640);

    FRAFORNECEDOR_ORCA = criar<Moldura>("FRAFORNECEDOR_ORCA", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(1));
    f = FRAFORNECEDOR_ORCA;
    MSKDT_ORCA = mascara(f, "MSKDT_ORCA", "DATA EMISSÃO:", "##/##/####", 0, 0);
    MSKHR_ORCA = mascara(f, "MSKHR_ORCA", "HORA :", "##:##:##", 1, 0);
    auto* validade = new QLabel(QStringLiteral("VALIDADE DO ORÇAMENTO:"), f);
    validade->setGeometry(px(120), px(840), px(2760), px(240));
    CMBPRAZOVAL = criar<Combo>("CMBPRAZOVAL", 120, 1080, 2000, 330, f);
    CMBPRAZOVAL->setEditable(false);
    MSKDTVALIDA = criar<MascaraEdicao>("MSKDTVALIDA", 2280, 1080, 1500, 300, f);
    MSKDTVALIDA->setMaskValue(QStringLiteral("##/##/####"));
    auto* obs = new QLabel(QStringLiteral("OBSERVAÇÃO DO ORÇAMENTO -MAX 255 CARACTERES"), f);
    obs->setGeometry(px(120), px(1440), px(6000), px(240));
    TXTOBSORCAMENTO = criar<CaixaTextoMultilinha>("TXTOBSORCAMENTO", 120, 1680, 11000, 1200, f);
    TXTOBSORCAMENTO->setLimiteDigitacao(255);

    FRAFORNECEDOR_DESCRSERV =
        criar<Moldura>("FRAFORNECEDOR_DESCRSERV", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(2));
    auto* descr = new QLabel(QStringLiteral("DESCRIÇÃO SERVIÇO -MAX 255 CARACTERES"), FRAFORNECEDOR_DESCRSERV);
    descr->setGeometry(px(120), px(240), px(6000), px(240));
    TXTDESCRICAO_SERVOFICINA =
        criar<CaixaTextoMultilinha>("TXTDESCRICAO_SERVOFICINA", 120, 480, 11000, 1800, FRAFORNECEDOR_DESCRSERV);
    TXTDESCRICAO_SERVOFICINA->setLimiteDigitacao(255);

    FRAFORNECEDOR_DESPESASTERZ =
        criar<Moldura>("FRAFORNECEDOR_DESPESASTERZ", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(3));
    f = FRAFORNECEDOR_DESPESASTERZ;
    LBLvSERV = campo(f, "LBLvSERV", "VALOR DE SERVIÇO R$ .:", 0, 0, 1800);
    auto caixa = [&](const char* nome, const char* legenda, int coluna, int linha) {
        auto* t = new QLabel(QString::fromUtf8(legenda), f);
        t->setGeometry(px(120 + coluna * LARGURA_COLUNA), px(240 + linha * 600), px(2760), px(240));
        auto* c = criar<CaixaTexto>(QString::fromLatin1(nome), 120 + coluna * LARGURA_COLUNA, 480 + linha * 600,
                                    1800, 300, f);
        c->setLimiteDigitacao(10);
        return c;
    };
    TXTvORCA = caixa("TXTvORCA", "VALOR DO ORÇAMENTO R$ .:", 1, 0);
    TXTvDESCONTO = caixa("TXTvDESCONTO", "VALOR DE DESCONTO R$ .:", 0, 1);
    LBLvTerz = campo(f, "LBLvTerz", "VALOR DE TERCERIZAÇÃO R$ .:", 0, 2, 1800);
    TXTvFrete = caixa("TXTvFrete", "VALOR DE FRETE R$ .:", 0, 3);
    TXTvOUTROS = caixa("TXTvOUTROS", "VALOR OUTROS R$ .:", 0, 4);
    TXTvDESC = caixa("TXTvDESC", "VALOR  DESC R$ .:", 0, 5);
    LBLvFATURA = campo(f, "LBLvFATURA", "VALOR DA FATURA R$ .:", 0, 6, 1800);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaPosicaoCliente(QWidget* pagina)
{
    FRAPOSICAOCLIENTE =
        legendado(criar<Moldura>("FRAPOSICAOCLIENTE", 60, 60, 11520, 5700, pagina), "POSIÇÃO DO CLIENTE");
    QWidget* f = FRAPOSICAOCLIENTE;
    campo(f, "LBLSITORCA", "SITUAÇÃO DO ORÇAMENTO", 0, 0, 600);
    CMBSITUACAO_ORCA = criar<Combo>("CMBSITUACAO_ORCA", 780, 480, 4800, 330, f);
    CMBSITUACAO_ORCA->setEditable(false);
    auto texto = [&](const char* nome, const char* legenda, int linha) {
        auto* t = new QLabel(QString::fromUtf8(legenda), f);
        t->setGeometry(px(120), px(240 + linha * 600), px(5000), px(240));
        return criar<CaixaTexto>(QString::fromLatin1(nome), 120, 480 + linha * 600, 5460, 300, f);
    };
    texto("TXTCLIENTEINFORMOU", "RESPONSAVEL DO CLIENTE PELA POSIÇÃO .:", 1);
    mascara(f, "MSKDT_PCLI", "DATA POSIÇÃO DO CLIENTE:", "##/##/####", 0, 2);
    mascara(f, "MSKHR_PCLI", "HORA :", "##:##:##", 1, 2);
    texto("TXTDOCUMENTO", "DOCUMENTO DE APROVAÇÃO.:", 3);
    campo(f, "LBLFCDTHR_IPCLI", "POSICIONADO  POR  -DATA E HORA", 0, 4, 5640);
}

void CTRLEPROD_FRMCTRLEPF_CMER::criarAbaEstornar(QWidget* pagina)
{
    FRAESTORNAR = legendado(criar<Moldura>("FRAESTORNAR", 60, 60, 11520, 5700, pagina), "JUSTIFICATIVA");
    QWidget* f = FRAESTORNAR;
    auto* motivo = new QLabel(QStringLiteral("MOTIVO"), f);
    motivo->setGeometry(px(120), px(240), px(3000), px(240));
    CMBJUSTIFICATIVA = criar<Combo>("CMBJUSTIFICATIVA", 120, 480, 6000, 330, f);
    CMBJUSTIFICATIVA->setEditable(false);
    TXTJUSTIFICATIVA = criar<CaixaTexto>("TXTJUSTIFICATIVA", 120, 960, 11000, 300, f);
    CHKESTORNO = criar<Marcador>("CHKESTORNO", 120, 1440, 11000, 600, f);
    CHKESTORNO->setText(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"));
}

void CTRLEPROD_FRMCTRLEPF_CMER::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    CMBPRAZO->Click = [this] { CMBPRAZO_Click(); };
    CMBPOSICAO_REPARO->Click = [this] {
        trap("Y-0304-00009", "CMBPOSICAO_REPARO_Click", [this] {
            if (CMBPOSICAO_REPARO->Text().isEmpty()) return;
            LBLsREP->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
                CMBPOSICAO_REPARO->Text(), QStringLiteral("os_ctrlepf_ztrposreparo"), QStringLiteral("POSICAO_REPARO"),
                QStringLiteral("sREP"))));
        });
    };
    TXTvORCA->KeyPress = [this](int& k) { TXTvORCA_KeyPress(k); };
    TXTvORCA->LostFocus = [this] { TXTvORCA_LostFocus(); };
    GRIDRELENVIO->Click = [this] { GRIDRELENVIO_Click(); };
    BTEXLUIRITEM->Click = [this] { BTEXLUIRITEM_Click(); };
    BTANULAR->Click = [this] { BTANULAR_Click(); };
    CMBJUSTIFICATIVA->Click = [this] { CMBJUSTIFICATIVA_Click(); };
    CMBJUSTIFICATIVA->KeyPress = [this](int& k) {
        trap("Y-0304-00020", "CMBJUSTIFICATIVA_KeyPress", [&k] { k = 0; });
    };
    CHKESTORNO->Click = [this] { CHKESTORNO_Click(); };
    BTESTORNAR->Click = [this] { BTESTORNAR_Click(); };
    BTREIMPRIMIR->Click = [this] { BTREIMPRIMIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BtSair_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF_CMER::Form_Load()
{
    trap("Y-0304-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("CMER CTRLEPF"));
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
        setTabIndex(TXTNUMERO, 0);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::IDENTIFICAR_FORMULARIO()
{
    trap("Y-0304-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(QStringLiteral("304"));
        LBLSELECAO->setText(core::BUSCAR_PROCEDIMENTO_POR_FORMULARIO(304));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLENTRFORM->setText(G_CONTEXTO_RECEBIDO);
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, QStringLiteral("meridano_doc_pse_processo"),
                                                 QStringLiteral("SEL"), *LBLENTRFORM, QStringLiteral("PRC"), *LBLPRC);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::INICIAR_TELA()
{
    trap("Y-0304-00002", "INICIAR_TELA", [this] {
        if (acaoEh("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        if (acaoEh("SEL")) MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::LIMPAR_CAMPOS()
{
    trap("Y-0304-00003", "LIMPAR_CAMPOS", [this] {
        CHKESTORNO->setValue(0);
        TXTNUMERO->clear();
        LBLCODPROD->setText(QString());
        LBLOS->setText(QString());
    });
}

bool CTRLEPROD_FRMCTRLEPF_CMER::processoEh(std::initializer_list<const char*> codigos) const
{
    return std::any_of(codigos.begin(), codigos.end(),
                       [this](const char* c) { return LBLPSE->text() == QLatin1String(c); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CARREGAR_COMBO()
{
    trap("Y-0304-00004", "CARREGAR_COMBO", [this] {
        using namespace services;
        if (acaoEh("SEL")) {
            if (processoEh({"9656", "9657", "9658", "9659", "9660"}))
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                             QStringLiteral("PSE"), *LBLPSE);
            else if (processoEh({"9654"}))
                CARREGAR_COMBO_TABELA(*CMBPRAZO, QStringLiteral("VENDAZTR_PRAZO_ENTREGA"),
                                      QStringLiteral("PRAZO_ENTREGA"));
        } else if (acaoEh("INFORMAR")) {
            CMBOPCAO->Clear();
            if (processoEh({"9657"})) CMBOPCAO->AddItem(QStringLiteral("NR ENVIO"));
            CMBOPCAO->AddItem(QStringLiteral("ORDEM DE SERVIÇO"));
            CMBOPCAO->AddItem(QStringLiteral("NR CTRLEPF"));
        } else if (acaoEh("ALTERAR")) {
            const QString posicao = CMBPOSICAO_REPARO->Text();
            if (!LBLcCSF->text().isEmpty())
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBPOSICAO_REPARO, QStringLiteral("os_ctrlepf_ztrposreparo"),
                                             QStringLiteral("POSICAO_REPARO"), QStringLiteral("cCSF"), *LBLcCSF);
            CMBPOSICAO_REPARO->setTextValue(posicao);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_BOTOES()
{
    trap("Y-0304-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtAlterar, BTCANCELAR, BTEXLUIRITEM, BTESTORNAR, BTREIMPRIMIR, BtSalvar, BTANULAR})
            b->setVisible(false);
        BTSAIR->setVisible(true);
        if (acaoEh("INICIAR")) return;
        BTCANCELAR->setVisible(true);
        if (acaoEh("SEL")) {
            BtAlterar->setVisible(processoEh({"9654"}));
            BTREIMPRIMIR->setVisible(processoEh({"9655", "9656"}));
        } else if (acaoEh("ALTERAR")) {
            BtSalvar->setVisible(true);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::mostrarAba(int aba, QWidget* moldura)
{
    TABGERAL->setTabVisible(aba, true);
    if (moldura) moldura->setVisible(true);
}

void CTRLEPROD_FRMCTRLEPF_CMER::mostrarEnvio()
{
    mostrarAba(ABA_ENVIO, TABENVIO);
    TABENVIO->setTabVisible(ENV_ENVIO, true);
    FRAENVIO->setVisible(true);
    LBLITEM_ESCOLHIDO->setVisible(false);
    CARREGAR_GRIDENVIO_DETALHE();
    TABENVIO->setTab(ENV_ENVIO);
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_OBJETOS()
{
    trap("Y-0304-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACONTROLE, FRASTATUS_MERIDANO,
                                                          TABGERAL, TABENVIO, TABREMESSA, TABFORNECEDOR})
            w->setVisible(false);
        for (Abas* abas : {TABGERAL, TABENVIO, TABREMESSA, TABFORNECEDOR})
            for (int i = 0; i < abas->count(); ++i) abas->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FRAORDEMSERVICO, FRACTRELPF_TERZ, FRAENVIO, FRAENVIAR_FORNECEDOR, FRAFIN_OCF_SEL,
                 FRACTRELPF_REMESSA_RMX, FRACTRELPF_REMESSA_NF, FRACTRELPF_REMESSA_RMT, FRACTRELPF_REMESSA_ERM,
                 FRAFORNECEDOR_POSICAO, FRAFORNECEDOR_ORCA, FRAFORNECEDOR_DESCRSERV, FRAFORNECEDOR_DESPESASTERZ,
                 FRAPOSICAOCLIENTE, FRARMA_AUTORIZAR, FRAPOSICAORMA, FRAPREVISAO, FRAESTORNAR, FRARESULTADO,
                 LBLITEM_ESCOLHIDO})
            w->setVisible(false);

        if (acaoEh("INICIAR") || acaoEh("INFORMAR")) {
            FRAOPCAO->setVisible(true);
            FRAOPCAO->setEnabled(true);
            if (acaoEh("INICIAR")) {
                LBLAJUDA->setVisible(true);
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            } else {
                FRACONTROLE->setVisible(true);
            }
            TABGERAL->setVisible(true);
            mostrarAba(ABA_RESULTADO, FRARESULTADO);
            CARREGAR_GRIDFLUXO_TRABALHO();
            if (acaoEh("INICIAR")) {
                TABGERAL->setTab(ABA_RESULTADO);
                return;
            }
            if (processoEh({"9657"})) CMBOPCAO->setTextValue(QStringLiteral("NR ENVIO"));
            CMBOPCAO->setVisible(true);
            CMBOPCAO_Click();
        } else if (acaoEh("SEL")) {
            FRASTATUS_MERIDANO->setVisible(true);
            TABGERAL->setVisible(true);
            if (processoEh({"9654", "9655", "9656"})) {
                mostrarAba(ABA_OS, FRAORDEMSERVICO);
                mostrarAba(ABA_CTRLEPF, FRACTRELPF_TERZ);
            }
            if (processoEh({"9656", "9657"})) {
                mostrarEnvio();
                TABENVIO->setTabVisible(ENV_OCF, true);
                FRAFIN_OCF_SEL->setVisible(true);
            }
            if (processoEh({"9654", "9658", "9659", "9660"})) mostrarAba(ABA_REMESSA, TABREMESSA);
            if (processoEh({"9660"})) {
                mostrarAba(ABA_POSICAO_ORCA, FRAPOSICAOCLIENTE);
                FRAPOSICAOCLIENTE->setEnabled(false);
            }
            if (processoEh({"9657", "9658", "9659", "9660"})) mostrarAba(ABA_ESTORNAR, FRAESTORNAR);
            if (processoEh({"9657"})) TABGERAL->setTab(ABA_ENVIO);
        } else if (acaoEh("ALTERAR")) {
            FRASTATUS_MERIDANO->setVisible(true);
            TABGERAL->setVisible(true);
            mostrarAba(ABA_OS, FRAORDEMSERVICO);
            mostrarAba(ABA_CTRLEPF, FRACTRELPF_TERZ);
            if (processoEh({"9654"})) {
                mostrarEnvio();
                mostrarAba(ABA_REMESSA, TABREMESSA);
                mostrarAba(ABA_FORNECEDOR, TABFORNECEDOR);
                const std::pair<int, Moldura*> abas[] = {{FOR_POSICAO, FRAFORNECEDOR_POSICAO},
                                                         {FOR_DESCRICAO, FRAFORNECEDOR_DESCRSERV},
                                                         {FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ}};
                for (const auto& [aba, moldura] : abas) {
                    TABFORNECEDOR->setTabVisible(aba, true);
                    moldura->setVisible(true);
                    moldura->setEnabled(true);
                }
                TABFORNECEDOR->setTab(FOR_POSICAO);
            }
            TABGERAL->setTab(ABA_OS);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CMBSEL_Click()
{
    trap("Y-0304-00027", "CMBSEL_Click", [this] {
        if (CMBSEL->Text().isEmpty()) return;
        LBLPSE->setText(QString::number(services::BUSCAR_PSE_POR_SELECAO(CMBSEL->Text())));
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        INICIAR_TELA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("Y-0304-00045", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        struct Coluna {
            const char* titulo;
            int largura;
            int alinhamento;
        };
        static const Coluna colunas[] = {
            {"NR OS", 900, 1},        {"PN CLIENTE", 1800, 1}, {"PRODUTO", 5000, 1},      {"CTRLI", 850, 1},
            {"SERIE/MATRICULA", 1600, 4}, {"TECNICO", 3500, 1}, {"COMENTARIO", 5000, 1}, {"RAZAO SOCIAL", 5000, 1},
            {"NOTA ENTRADA", 2000, 1}, {"STATUS DO PROCESSO MERIDANO", 7000, 1},
        };
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(10);
        for (int c = 0; c < 10; ++c) {
            GRIDDADOS->setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
            GRIDDADOS->setColWidth(c, colunas[c].largura);
            GRIDDADOS->setColAlignment(c, colunas[c].alinhamento);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("Y-0304-00046", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        const auto texto = [](const Recordset& rs, const char* c) {
            return rs[c].ehNulo() ? QString() : rs[c].texto();
        };
        int linha = 0;
        for (Recordset rs = LER_FLUXO_TRABALHO_CTRLEPF(core::SESSAO().cus()); !rs.eof(); rs.moveNext()) {
            GRIDDADOS->setRows(++linha + 1);
            const QString nota = rs["NR_DF"].ehNulo() || rs["DT_DF"].ehNulo()
                                     ? QString()
                                     : QStringLiteral("%1-%2")
                                           .arg(rs["NR_DF"].inteiro(), 9, 10, QLatin1Char('0'))
                                           .arg(rs["DT_DF"].data().toString(QStringLiteral("dd/MM/yyyy")));
            const QString celulas[] = {texto(rs, "NR_CTRL"),     texto(rs, "PN_CLIENTE"), texto(rs, "NOME_PRODUTO"),
                                       texto(rs, "CTRL_INTERNO"), texto(rs, "SERIE_PECA"), texto(rs, "TECNICO"),
                                       texto(rs, "COMENTARIO"),  texto(rs, "RAZAO_SOCIAL"), nota,
                                       texto(rs, "STATUS")};
            for (int c = 0; c < 10; ++c) GRIDDADOS->setTextMatrix(linha, c, celulas[c]);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTAJUDA_Click()
{
    trap("Y-0304-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTCANCELAR_Click()
{
    trap("Y-0304-00101", "BTCANCELAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BtSair_Click()
{
    trap("Y-0304-00102", "BtSair_Click", [this] { Unload(); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BtAlterar_Click()
{
    trap("Y-0304-00104", "BtAlterar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ALTERAR"));
        INICIAR_TELA();
    });
}

long long CTRLEPROD_FRMCTRLEPF_CMER::numeroOs() const { return LBLOS->text().toLongLong(); }
long long CTRLEPROD_FRMCTRLEPF_CMER::numeroEnvio() const { return LBLNR_ENVIO->text().toLongLong(); }

}  // namespace external_repair
