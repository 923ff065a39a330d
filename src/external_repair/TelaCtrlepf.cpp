/*
 * Builds the tabs that show one service order and its CTRLEPF record, fills them from loaded data,
 * and checks what was typed about the supplier before a save. The criar methods create the widgets
 * and keep them in members; the exibir and mostrar methods then write into those members, so a tab
 * has to be built before data is shown on it. A few widgets exist on some screens and not on
 * others, and writes to these go through helpers that skip a null label. A failed check goes
 * through recusar, which puts "VER" in the shared G_VER, and salvamentoConsistido reads that value
 * to stop the save.
 */
#include "TelaCtrlepf.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "estornos_ctrlepf.h"

#include "platform/globais.h"
#include "platform/texto.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/contratos.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

#include <QDate>
#include <QLabel>

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

// Places a caption and a masked box under it in one cell of the column and row grid. Cell 0, 0
// puts the caption at 120, 240 and the box at 120, 480, since the caption is 240 high. Both get
// pai as parent, so Qt deletes them with it.
MascaraEdicao* TelaCtrlepf::mascara(QWidget* pai, const char* nome, const char* legenda, const char* formato,
                                    int coluna, int linha)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA;
    const int topo = 240 + linha * ALTURA_LINHA;
    auto* titulo = new QLabel(QString::fromUtf8(legenda), pai);
    // A plain QLabel takes real pixels, so its numbers pass through px here, while criar is handed
    // the unscaled units.
    titulo->setGeometry(px(esquerda), px(topo), px(2760), px(240));
    auto* m = criar<MascaraEdicao>(QString::fromLatin1(nome), esquerda, topo + 240, 1500, 300, pai);
    m->setMaskValue(QString::fromLatin1(formato));
    return m;
}

// With codigoETipo false, LBLCODIGO and LBLTIPO_RS are not created. mostrarOrdem writes those two
// through escrever, which skips them as long as the members are null.
void TelaCtrlepf::criarAbaOrdem(QWidget* pagina, bool codigoETipo)
{
    FRAORDEMSERVICO = legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 5700, pagina), "ORDEM DE SERVIÇO");
    QWidget* f = FRAORDEMSERVICO;
    LBLOS = campo(f, "LBLOS", "OS", 0, 0);
    LBLRMR = campo(f, "LBLRMR", "RMR", 1, 0);
    LBLNRFENTRADA = campo(f, "LBLNRFENTRADA", "FICHA ENTRADA", 2, 0);
    LBLNR_NFE = campo(f, "LBLNR_NFE", "NF-E ENTRADA", 3, 0);
    LBLCTRLINTERNO = campo(f, "LBLCTRLINTERNO", "CTRL INTERNO", 0, 1);
    LBLSERIE = campo(f, "LBLSERIE", "SERIE PEÇA", 1, 1);
    LBLSERIAL_CLIENTE = campo(f, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE", 2, 1);
    LBLDT_NFE = campo(f, "LBLDT_NFE", "DATA ENTRADA", 3, 1, 1320);
    // Shares its cell with the entry date: the date is 1320 wide and the time starts 1440 further
    // in, which leaves a gap of 120. It passes no caption because the one over the date serves
    // both. The code and text pairs below follow the same pattern, 600 wide and then 660 in.
    LBLHORAENTRADA = campo(f, "LBLHORAENTRADA", nullptr, 3, 1, 1320, 1440);
    LBLCODPROD = campo(f, "LBLCODPROD", "CODPROD", 0, 2);
    if (codigoETipo) LBLCODIGO = campo(f, "LBLCODIGO", "CODIGO", 1, 2);
    LBLPN_CLIENTE = campo(f, "LBLPN_CLIENTE", "PN CLIENTE", 2, 2);
    LBLPARTN = campo(f, "LBLPARTN", "PARTN", 3, 2);
    LBLNOMEPRODUTO = campo(f, "LBLNOMEPRODUTO", "PRODUTO", 0, 3, 5640);
    LBLTIPOEQUIPA = campo(f, "LBLTIPOEQUIPA", "EQUIPAMENTO", 2, 3);
    LBLcSetor = campo(f, "LBLcSetor", "SETOR", 3, 3, 600);
    LBLSETOR = campo(f, "LBLSETOR", nullptr, 3, 3, 2100, 660);
    if (codigoETipo) LBLTIPO_RS = campo(f, "LBLTIPO_RS", "TIPO", 0, 4, 1200);
    // Keeps its offset of 1320 even when LBLTIPO_RS is not created, so CRS stands in the same
    // place on both kinds of screen.
    LBLCRS = campo(f, "LBLCRS", "CRS", 0, 4, 1200, 1320);
    LBLCLIENTE = campo(f, "LBLCLIENTE", "CLIENTE", 1, 4, 5640);
    LBLCMZ = campo(f, "LBLCMZ", "CMZ", 3, 4, 1200);
    LBLCOBRA = campo(f, "LBLCOBRA", "COBRA", 3, 4, 1200, 1440);
    LBLCCSP = campo(f, "LBLCCSP", "CCSP", 0, 5, 600);
    LBLNOMECCSP = campo(f, "LBLNOMECCSP", nullptr, 0, 5, 2100, 660);
    LBLCS = campo(f, "LBLCS", "SERVIÇO", 1, 5, 600);
    LBLCONTASERVICO = campo(f, "LBLCONTASERVICO", nullptr, 1, 5, 2100, 660);
    LBLDM = campo(f, "LBLDM", "DM", 2, 5, 600);
    LBLDIAS = campo(f, "LBLDIAS", "DIAS", 2, 5, 900, 1320);
    LBLSITITEM = campo(f, "LBLSITITEM", "SIT ITEM", 3, 5);
    // the product's situation takes two columns: its texts ("PRODUTO EM SUPORTE TECNICO") are
    // longer than one
    LBLSPROD = campo(f, "LBLSPROD", "SITUAÇÃO PRODUTO", 0, 6, 600);
    LBLSTATUS_PRODUTO = campo(f, "LBLSTATUS_PRODUTO", nullptr, 0, 6, 2100 + LARGURA_COLUNA, 660);
    LBLSITOS = campo(f, "LBLSITOS", "SITUAÇÃO OS", 2, 6, 600);
    LBLSTATUSOS = campo(f, "LBLSTATUSOS", nullptr, 2, 6, 2100, 660);
    LBLFUNCIONARIO_RCBTO = campo(f, "LBLFUNCIONARIO_RCBTO", "RECEBIDO POR", 3, 6);
    // Row 7 at 600 units a row: 240 + 4200 = 4440. The caption is a member of its own, not one
    // drawn by campo, because mostrarSituacaoItem hands it on together with the value.
    LBLMOSTRARPNCORRETO = criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 240 + 7 * 600, 2760, 300, f);
    LBLMOSTRARPNCORRETO->setText(QStringLiteral("PN CORRETO"));
    LBLPNCORRETO = criar<Rotulo>("LBLPNCORRETO", 3000, 240 + 7 * 600, 2760, 300, f);
}

// comTipo decides whether the type's code has a label. The type's text keeps its offset of 660
// either way, and mostrarRegistro skips the code when its label is null.
void TelaCtrlepf::criarAbaCtrlepf(QWidget* pagina, bool comTipo)
{
    FRACTRELPF_TERZ = legendado(criar<Moldura>("FRACTRELPF_TERZ", 60, 60, 11520, 5700, pagina), "CTRLEPF");
    QWidget* f = FRACTRELPF_TERZ;
    LBLNR_CTRLEPF = campo(f, "LBLNR_CTRLEPF", "CTRLEPF", 0, 0);
    if (comTipo) LBLIDtCTRLEPF = campo(f, "LBLIDtCTRLEPF", nullptr, 1, 0, 600);
    LBLTIPO_CTRLEPF = campo(f, "LBLTIPO_CTRLEPF", "TIPO DO CTRLEPF", 1, 0, 2100, 660);
    LBLFCDTHR_CTRLEPF = campo(f, "LBLFCDTHR_CTRLEPF", "EMITIDO POR  -DATA E HORA", 2, 0, 5640);
    // The 5460 at the end equals 660 + 4800, the span of the code and the account text beside it,
    // so the long caption can run over both.
    LBLcCSF = campo(f, "LBLcCSF", "cCSF-CONTA DE SERVIÇO FORNECEDOR", 0, 1, 600, 0, 5460);
    LBLCONTA_SERFOR = campo(f, "LBLCONTA_SERFOR", nullptr, 0, 1, 4800, 660);
    LBLSPS_TERZ = campo(f, "LBLSPS_TERZ", "SPS", 2, 1, 600);
    LBLSTATUS_TERZ = campo(f, "LBLSTATUS_TERZ", nullptr, 2, 1, 4800, 660);
}

// The caller sets the size of the frame and the grid takes what is left under the two rows of
// fields. With altura 5700 the grid starts at 1560 and is 4020 high, ending 120 above the lower
// edge. altura therefore has to be well above 1680.
void TelaCtrlepf::criarMolduraEnvio(QWidget* pai, int esquerda, int topo, int largura, int altura)
{
    FRAENVIO = legendado(criar<Moldura>("FRAENVIO", esquerda, topo, largura, altura, pai), "ENVIO");
    QWidget* f = FRAENVIO;
    LBLNR_ENVIO = campo(f, "LBLNR_ENVIO", "ENVIO", 0, 0);
    LBLFCDTHR_CTRLEPF_ENVIO = campo(f, "LBLFCDTHR_CTRLEPF_ENVIO", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    LBLcFor = campo(f, "LBLcFor", "FORNECEDOR", 0, 1, 900);
    LBLFORNECEDOR = campo(f, "LBLFORNECEDOR", nullptr, 0, 1, 7200, 960);
    GRIDRELENVIO = criar<Grade>("GRIDRELENVIO", 120, 1560, largura - 240, altura - 1680, f);
}

// molduras names the frame of each page in tab order. legendas has to give at least four tabs,
// because pages 0 to 3 are asked for below.
Abas* TelaCtrlepf::criarAbaRemessa(QWidget* pagina, const std::array<const char*, 4>& molduras,
                                   const QStringList& legendas, int altura)
{
    TABREMESSA = criar<Abas>("TABREMESSA", 60, 60, 11520, altura, pagina);
    TABREMESSA->criarAbas(legendas);
    // Frame i fills page i with a margin. An altura of 5700 gives a frame 5160 high, the same as
    // the supplier's pages.
    const auto moldura = [&](int i) {
        return criar<Moldura>(QString::fromLatin1(molduras[static_cast<std::size_t>(i)]), 60, 60, 11280, altura - 540,
                              TABREMESSA->pagina(i));
    };
    QWidget* f = moldura(0);
    LBLNR_RMT = campo(f, "LBLNR_RMT", "REMESSA", 0, 0);
    LBLFCDTHR_CTRLEPF_REMESSA = campo(f, "LBLFCDTHR_CTRLEPF_REMESSA", "EMITIDO POR  -DATA E HORA - REMESSA", 1, 0, 5640);
    LBLRMX_RMT = campo(f, "LBLRMX_RMT", "RMX", 0, 1);
    LBLNR_FISCAL_RMT = campo(f, "LBLNR_FISCAL_RMT", "NR FISCAL", 1, 1);
    LBLFCDTHR_RMXEMISSAO_REMESSA = campo(f, "LBLFCDTHR_RMXEMISSAO_REMESSA", "EMITIDO POR  -DATA E HORA -EMISSÃO DO RMX", 0, 2, 8520);
    LBLFCDTHR_RMXEMBALAGEM_REMESSA = campo(f, "LBLFCDTHR_RMXEMBALAGEM_REMESSA", "EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 3,
          8520);
    LBLFCDTHR_RMXEMBALAEXP_REMESSA = campo(f, "LBLFCDTHR_RMXEMBALAEXP_REMESSA", "EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO", 0,
          4, 8520);
    LBLFCDTHR_RMXEXPEDICAO_REMESSA = campo(f, "LBLFCDTHR_RMXEXPEDICAO_REMESSA", "EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO", 0, 5,
          8520);
    // From here f is the frame of the next page, so the fields that follow land there. Moving a
    // field across one of these assignments moves it to another tab.
    f = moldura(1);
    LBLNOTA_REMESSA = campo(f, "LBLNOTA_REMESSA", "NOTA FISCAL REMESSA .:", 0, 0, 5640);
    LBLFCDTHR_NOTAFISCALREMESSA = campo(f, "LBLFCDTHR_NOTAFISCALREMESSA", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    LBLFCDTHR_REGISTRONF_REMESSA = campo(f, "LBLFCDTHR_REGISTRONF_REMESSA", "REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 2, 8520);
    LBLFCDTHR_LIBERANF_REMESSA = campo(f, "LBLFCDTHR_LIBERANF_REMESSA", "LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA ", 0, 3, 8520);
    f = moldura(2);
    LBLNR_CTRLS_RMT = campo(f, "LBLNR_CTRLS_RMT", "CTRLS", 0, 0);
    LBLTIPO_CTRLS_RMT = campo(f, "LBLTIPO_CTRLS_RMT", "TIPO DE CONTROLE DE SAIDA", 1, 0, 5640);
    LBLFCDTHR_CTRLS_RMT = campo(f, "LBLFCDTHR_CTRLS_RMT", "EMITIDO POR  -DATA E HORA", 0, 1, 8520);
    f = moldura(3);
    LBLNR_ERM_RMT = campo(f, "LBLNR_ERM_RMT", "ERM", 0, 0);
    LBLFCDTHR_ERM_RMT = campo(f, "LBLFCDTHR_ERM_RMT", "EMITIDO POR  -DATA E HORA", 1, 0, 5640);
    LBLDTSAIDA_RMT = campo(f, "LBLDTSAIDA_RMT", "DATA DE SAIDA", 0, 1, 5640);
    return TABREMESSA;
}

// Builds four pages, each with its own frame. The combos are made non-editable, so their text
// comes from their lists and not from free typing.
void TelaCtrlepf::criarAbaFornecedor(QWidget* pagina)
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
    // Row 3 puts the combo and its date at 240 + 1800 + 240 = 2280. The combo ends at 120 + 2000 =
    // 2120, so the date box at 2280 stands clear of it. escolherPrazo fills that date from the
    // choice made here.
    CMBPRAZO = criar<Combo>("CMBPRAZO", 120, 240 + 3 * 600 + 240, 2000, 330, f);
    CMBPRAZO->setEditable(false);
    MSKDTPRAZO = criar<MascaraEdicao>("MSKDTPRAZO", 2280, 240 + 3 * 600 + 240, 1500, 300, f);
    MSKDTPRAZO->setMaskValue(QStringLiteral("##/##/####"));
    LBLFCDTHR_IPFOR = campo(f, "LBLFCDTHR_IPFOR", "INFORMADO POR  -DATA E HORA", 0, 4, 5640);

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

    FRAFORNECEDOR_DESCRSERV = criar<Moldura>("FRAFORNECEDOR_DESCRSERV", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(2));
    auto* descr = new QLabel(QStringLiteral("DESCRIÇÃO SERVIÇO -MAX 255 CARACTERES"), FRAFORNECEDOR_DESCRSERV);
    descr->setGeometry(px(120), px(240), px(6000), px(240));
    TXTDESCRICAO_SERVOFICINA =
        criar<CaixaTextoMultilinha>("TXTDESCRICAO_SERVOFICINA", 120, 480, 11000, 1800, FRAFORNECEDOR_DESCRSERV);
    TXTDESCRICAO_SERVOFICINA->setLimiteDigitacao(255);

    FRAFORNECEDOR_DESPESASTERZ =
        criar<Moldura>("FRAFORNECEDOR_DESPESASTERZ", 60, 60, 11280, 5160, TABFORNECEDOR->pagina(3));
    f = FRAFORNECEDOR_DESPESASTERZ;
    LBLvSERV = campo(f, "LBLvSERV", "VALOR DE SERVIÇO R$ .:", 0, 0, 1800);
    // Makes one money box, with its caption when there is one. f is captured by reference, so it
    // must already point to the expenses frame, as the assignment above ensures. Row 3, for
    // example, has its caption at 2040 and its box at 2280.
    const auto caixa = [&](const char* nome, const char* legenda, int coluna, int linha) {
        if (legenda) {
            auto* t = new QLabel(QString::fromUtf8(legenda), f);
            t->setGeometry(px(120 + coluna * LARGURA_COLUNA), px(240 + linha * 600), px(2760), px(240));
        }
        auto* c = criar<CaixaTexto>(QString::fromLatin1(nome), 120 + coluna * LARGURA_COLUNA, 480 + linha * 600, 1800,
                                    300, f);
        c->setLimiteDigitacao(10);
        return c;
    };
    // the typed service value lies where the value shown does, under its caption: one of the two
    // shows (abrirValorOrcamento)
    TXTvORCA = caixa("TXTvORCA", nullptr, 0, 0);
    TXTvDESCONTO = caixa("TXTvDESCONTO", "VALOR DE DESCONTO R$ .:", 0, 1);
    LBLvTerz = campo(f, "LBLvTerz", "VALOR DE TERCERIZAÇÃO R$ .:", 0, 2, 1800);
    TXTvFrete = caixa("TXTvFrete", "VALOR DE FRETE R$ .:", 0, 3);
    TXTvOUTROS = caixa("TXTvOUTROS", "VALOR OUTROS R$ .:", 0, 4);
    TXTvDESC = caixa("TXTvDESC", "VALOR  DESC R$ .:", 0, 5);
    LBLvFATURA = campo(f, "LBLvFATURA", "VALOR DA FATURA R$ .:", 0, 6, 1800);
}

// Pairs the code label LBLSITORCA with its combo: the code is 600 wide from 120, and the combo
// starts at 780, 60 past its end.
void TelaCtrlepf::criarAbaPosicaoCliente(QWidget* pagina)
{
    FRAPOSICAOCLIENTE =
        legendado(criar<Moldura>("FRAPOSICAOCLIENTE", 60, 60, 11520, 5700, pagina), "POSIÇÃO DO CLIENTE");
    QWidget* f = FRAPOSICAOCLIENTE;
    LBLSITORCA = campo(f, "LBLSITORCA", "SITUAÇÃO DO ORÇAMENTO", 0, 0, 600);
    CMBSITUACAO_ORCA = criar<Combo>("CMBSITUACAO_ORCA", 780, 480, 4800, 330, f);
    CMBSITUACAO_ORCA->setEditable(false);
    // A caption with a wide text box under it: row 1 puts the caption at 840 and the box at 1080.
    // Both texts need this width, which is larger than one grid column's caption.
    const auto texto = [&](const char* nome, const char* legenda, int linha) {
        auto* t = new QLabel(QString::fromUtf8(legenda), f);
        t->setGeometry(px(120), px(240 + linha * 600), px(5000), px(240));
        return criar<CaixaTexto>(QString::fromLatin1(nome), 120, 480 + linha * 600, 5460, 300, f);
    };
    TXTCLIENTEINFORMOU = texto("TXTCLIENTEINFORMOU", "RESPONSAVEL DO CLIENTE PELA POSIÇÃO .:", 1);
    MSKDT_PCLI = mascara(f, "MSKDT_PCLI", "DATA POSIÇÃO DO CLIENTE:", "##/##/####", 0, 2);
    MSKHR_PCLI = mascara(f, "MSKHR_PCLI", "HORA :", "##:##:##", 1, 2);
    TXTDOCUMENTO = texto("TXTDOCUMENTO", "DOCUMENTO DE APROVAÇÃO.:", 3);
    // each holds what its column of the record holds (CLIENTE_INFORMOU, DOCUMENTO): a longer text
    // is cut at the box, where the server refused the save and the step was lost
    for (CaixaTexto* c : {TXTCLIENTEINFORMOU, TXTDOCUMENTO}) c->setMaxLength(255);
    LBLFCDTHR_IPCLI = campo(f, "LBLFCDTHR_IPCLI", "POSICIONADO  POR  -DATA E HORA", 0, 4, 5640);
}

// topo and altura let the same frame fit screens that leave it different room. The warning text
// under the checkbox reaches down to 3660, so a caller that passes comAviso needs a frame higher
// than that.
void TelaCtrlepf::criarMolduraEstorno(QWidget* pagina, int topo, int altura, bool comAviso)
{
    FRAESTORNAR = legendado(criar<Moldura>("FRAESTORNAR", 60, topo, 11520, altura, pagina), "JUSTIFICATIVA");
    QWidget* f = FRAESTORNAR;
    auto* motivo = new QLabel(QStringLiteral("MOTIVO"), f);
    motivo->setGeometry(px(120), px(240), px(3000), px(240));
    CMBJUSTIFICATIVA = criar<Combo>("CMBJUSTIFICATIVA", 120, 480, 6000, 330, f);
    CMBJUSTIFICATIVA->setEditable(false);
    // the reason is picked from its list: a key typed into it (which would pick the entry of its
    // initial) is dropped
    CMBJUSTIFICATIVA->KeyPress = [this](int& k) { trap("Y-0304-00020", "CMBJUSTIFICATIVA_KeyPress", [&k] { k = 0; }); };
    TXTJUSTIFICATIVA = criar<CaixaTexto>("TXTJUSTIFICATIVA", 120, 960, 11000, 300, f);
    CHKESTORNO = criar<Marcador>("CHKESTORNO", 120, 1440, 11000, 600, f);
    CHKESTORNO->setText(QString::fromUtf8(services::CIENCIA_ESTORNO));
    // Without the warning the frame is complete at this point. The label made below is not kept in
    // a member, as nothing has to change it later.
    if (!comAviso) return;
    auto* aviso = criar<Rotulo>("LBLMSGESTORNO", 120, 2160, 11000, 1500, f);
    aviso->setWordWrap(true);
    aviso->setForeColor(255);
    aviso->setText(QString::fromUtf8(services::AVISO_ESTORNO));
}

namespace {

// A label the screen may lack (nullptr) takes the text only when it has it.
void escrever(QLabel* rotulo, const QString& texto)
{
    if (rotulo) rotulo->setText(texto);
}

// A code and its text into their two labels.
void escrever(QLabel* codigo, QLabel* texto, const CodigoETexto& par)
{
    // Each half is written on its own, so a screen that has just one of the two labels still shows
    // that one.
    escrever(codigo, par.codigo);
    escrever(texto, par.texto);
}

}  // namespace

// Loads the unit and shows it. When there is none it reports that, returns false and leaves the
// labels as they were, so the caller should stop there. A count of days that is not a whole number
// is stored in G_DIAS_DECORRIDOS as 0.
bool TelaCtrlepf::exibirOrdem(long long NR_OS)
{
    const std::optional<UnidadeCtrlepf> unidade = UNIDADE_CTRLEPF(NR_OS);
    if (!unidade) {
        service::RECUSAR_OS_AUSENTE();
        return false;
    }
    mostrarOrdem(*unidade);
    // the days since the entry, for the screens that take the unit from here
    G_DIAS_DECORRIDOS = plataforma::regras::inteiro(unidade->DIAS).value_or(0);
    LBLDT_NFE->setText(unidade->DT_EM);
    // A unit without a sector writes an empty pair, which clears the sector left by the order
    // shown before.
    escrever(LBLcSetor, LBLSETOR, unidade->SETOR.value_or(CodigoETexto{}));
    // Comes after mostrarOrdem, which has just filled the item situation and the correct part
    // number that this step works on.
    mostrarSituacaoItem();
    return true;
}

// Writes the unit's texts without looking anything up. The entry date and the sector are left to
// exibirOrdem. LBLCMZ, LBLHORAENTRADA and LBLDIAS are written directly, so the order tab must
// exist by now.
void TelaCtrlepf::mostrarOrdem(const UnidadeCtrlepf& u)
{
    // The table holds addresses of the strings and not copies; this is sound because u outlives
    // the loop. A label that is null is skipped by escrever, so optional fields can stay in the
    // list.
    for (const auto& [rotulo, texto] : std::initializer_list<std::pair<QLabel*, const QString*>>{
             {LBLOS, &u.NR_OS},
             {LBLRMR, &u.RMR},
             {LBLNR_NFE, &u.NR_DF},
             {LBLCODPROD, &u.CODPROD},
             {LBLCODIGO, &u.CODIGO},
             {LBLPARTN, &u.PARTN},
             {LBLTIPOEQUIPA, &u.EQP},
             {LBLNOMEPRODUTO, &u.NOME_PRODUTO},
             {LBLPN_CLIENTE, &u.PN_CLIENTE},
             {LBLCTRLINTERNO, &u.CTRL_INTERNO},
             {LBLSERIE, &u.SERIE_PECA},
             {LBLSERIAL_CLIENTE, &u.SERIAL_CLIENTE},
             {LBLDM, &u.DM},
             {LBLSITITEM, &u.SIT_ITEM},
             // the correct part number of a divergent item, which shows beside its caption
             {LBLPNCORRETO, &u.PN_DIVERGE},
             {LBLCRS, &u.CRS},
             {LBLCLIENTE, &u.RAZAO_SOCIAL},
             {LBLFUNCIONARIO_RCBTO, &u.USUARIO_OS},
             {LBLNRFENTRADA, &u.NRFE},
         })
        escrever(rotulo, *texto);
    escrever(LBLCCSP, LBLNOMECCSP, u.CCSP);
    escrever(LBLCS, LBLCONTASERVICO, u.SERVICO);
    escrever(LBLSPROD, LBLSTATUS_PRODUTO, u.SITUACAO_PRODUTO);
    escrever(LBLSITOS, LBLSTATUSOS, u.SITUACAO_OS);
    // The status text is offered to two labels with different names, LBLSTATUSMERIDANO here and
    // LBLSTATUS_MERIDANO on the next line. A screen shows it in whichever it has.
    escrever(LBLSPS, LBLSTATUSMERIDANO, u.STATUS);
    escrever(LBLSTATUS_MERIDANO, u.STATUS.texto);
    escrever(LBLTIPO_RS, QStringLiteral("CLIENTE"));
    // A unit without CMZ empties this label, while COBRA is written just when there is a CMZ.
    LBLCMZ->setText(u.CMZ.value_or(QString()));
    if (u.CMZ) LBLCOBRA->setText(u.COBRA);
    LBLHORAENTRADA->setText(u.HR_EM);
    LBLDIAS->setText(u.DIAS);
}

// The labels are passed by reference, so the three of them must have been created by
// criarAbaOrdem.
void TelaCtrlepf::mostrarSituacaoItem()
{
    situacaoDoItem(*LBLSITITEM, *LBLMOSTRARPNCORRETO, *LBLPNCORRETO);
}

// An order without a record writes nothing and gives no message, unlike exibirOrdem. dias is the
// text put after a number of days to form the wording of the term combos.
void TelaCtrlepf::exibirRegistro(long long NR_OS, const QString& dias)
{
    if (const std::optional<RegistroCtrlepf> registro = REGISTRO_CTRLEPF(NR_OS)) mostrarRegistro(*registro, dias);
}

// Most of these writes go straight to the widget, so the CTRLEPF, dispatch, remittance, supplier
// and customer tabs must all be built first, even on a screen that needs only some of the data.
void TelaCtrlepf::mostrarRegistro(const RegistroCtrlepf& r, const QString& dias)
{
    LBLNR_CTRLEPF->setText(r.NR_CTRLEPF);
    // The type's text is looked at only when the record has a type code. Without the code both
    // labels keep what they show.
    if (r.IDtCTRLEPF) {
        escrever(LBLIDtCTRLEPF, *r.IDtCTRLEPF);
        if (r.TIPO_CTRLEPF) LBLTIPO_CTRLEPF->setText(*r.TIPO_CTRLEPF);
    }
    LBLFCDTHR_CTRLEPF->setText(r.EMITIDO);
    escrever(LBLcCSF, LBLCONTA_SERFOR, r.CONTA);
    escrever(LBLSPS_TERZ, LBLSTATUS_TERZ, r.STATUS);
    // the dispatch
    LBLNR_ENVIO->setText(r.NR_ENVIO);
    LBLFCDTHR_CTRLEPF_ENVIO->setText(r.ENVIADO);
    escrever(LBLcFor, LBLFORNECEDOR, r.FORNECEDOR);
    // the remittance
    LBLNR_RMT->setText(r.NR_RMT);
    LBLFCDTHR_CTRLEPF_REMESSA->setText(r.REMETIDO);
    LBLRMX_RMT->setText(r.RMX);
    LBLNR_FISCAL_RMT->setText(r.NR_PRNFS);
    LBLFCDTHR_RMXEMISSAO_REMESSA->setText(r.RMX_EMITIDO);
    // The screen chooses through embalagemPeloRecebimento which of two texts of the record goes in
    // the packing field: the receipt or the packing itself.
    LBLFCDTHR_RMXEMBALAGEM_REMESSA->setText(embalagemPeloRecebimento() ? r.RMX_RECEBIDO : r.RMX_EMBALAGEM);
    LBLFCDTHR_RMXEMBALAEXP_REMESSA->setText(r.RMX_PARA_EXPEDICAO);
    LBLFCDTHR_RMXEXPEDICAO_REMESSA->setText(r.RMX_EXPEDICAO);
    LBLNOTA_REMESSA->setText(r.NOTA_REMESSA);
    LBLFCDTHR_NOTAFISCALREMESSA->setText(r.NOTA_EMITIDA);
    LBLFCDTHR_REGISTRONF_REMESSA->setText(r.NOTA_REGISTRADA);
    LBLFCDTHR_LIBERANF_REMESSA->setText(r.NOTA_LIBERADA);
    LBLNR_CTRLS_RMT->setText(r.NR_CTRLS);
    LBLTIPO_CTRLS_RMT->setText(r.TIPO_CTRLS);
    LBLFCDTHR_CTRLS_RMT->setText(r.CTRLS_EMITIDO);
    LBLNR_ERM_RMT->setText(r.NR_ERM);
    LBLFCDTHR_ERM_RMT->setText(r.ERM_EMITIDO);
    LBLDTSAIDA_RMT->setText(r.SAIDA);
    // the supplier's position and budget, in the order the combos expect
    LBLsREP->setText(r.POSICAO.codigo);
    CMBPOSICAO_REPARO->setTextValue(r.POSICAO.texto);
    TXTFORNECEDOR_INFORMOU->setText(r.FORNECEDOR_INFORMOU);
    MSKDT_POS->setTextValue(r.DT_POS);
    MSKHR_POS->setTextValue(r.HR_POS);
    // Rebuilds the wording of the list entry from the stored number: "5" with a dias of " DIAS"
    // gives "5 DIAS". A missing number gives an empty text, not the suffix alone.
    CMBPRAZO->setTextValue(r.PrzE ? *r.PrzE + dias : QString());
    // Written after the combo, so the stored date is the one left on the screen and not one worked
    // out again from today.
    MSKDTPRAZO->setTextValue(r.DT_PRZ);
    LBLFCDTHR_IPFOR->setText(r.POSICAO_INFORMADA);
    MSKDT_ORCA->setTextValue(r.DT_ORCA);
    MSKHR_ORCA->setTextValue(r.HR_ORCA);
    CMBPRAZOVAL->setTextValue(r.PRZ_ORCA ? *r.PRZ_ORCA + dias : QString());
    MSKDTVALIDA->setTextValue(r.DT_VAL);
    TXTOBSORCAMENTO->setTextValue(r.OBSORCAMENTO);
    TXTDESCRICAO_SERVOFICINA->setTextValue(r.DESCRICAO_SERVOFICINA);
    LBLvSERV->setText(r.valores.vSERV);
    TXTvDESCONTO->setText(r.valores.vDESCONTO);
    LBLvTerz->setText(r.valores.vTERZ);
    TXTvFrete->setText(r.valores.vFRETE);
    TXTvOUTROS->setText(r.valores.vOUTROS);
    TXTvDESC->setText(r.valores.vDESC);
    LBLvFATURA->setText(r.valores.vFATURA);
    // the customer's position
    LBLSITORCA->setText(r.SITUACAO_ORCA.codigo);
    CMBSITUACAO_ORCA->setTextValue(r.SITUACAO_ORCA.texto);
    TXTCLIENTEINFORMOU->setText(r.CLIENTE_INFORMOU);
    MSKDT_PCLI->setTextValue(r.DT_PCLI);
    MSKHR_PCLI->setTextValue(r.HR_PCLI);
    TXTDOCUMENTO->setText(r.DOCUMENTO);
    LBLFCDTHR_IPCLI->setText(r.CLIENTE_POSICIONADO);
}

// Sets the headings first and then the rows, and returns how many units the dispatch has, 0 when
// it has none.
int TelaCtrlepf::carregarGradeEnvio(long long NR_ENVIO)
{
    ajustarGradeEnvio();
    escreverUnidadesDoEnvio(NR_ENVIO);
    return static_cast<int>(unidadesDoEnvio_.size());
}

void TelaCtrlepf::ajustarGradeEnvio()
{
    services::grade::refazerCabecalhos(*GRIDRELENVIO, COLUNAS_ENVIO_DETALHE());
}

void TelaCtrlepf::escreverUnidadesDoEnvio(long long NR_ENVIO)
{
    // The list stays in the member after the grid is drawn, and carregarGradeEnvio counts it. Each
    // call replaces it, so it describes the last dispatch loaded.
    unidadesDoEnvio_ = UNIDADES_DO_ENVIO(NR_ENVIO);
    // Rows are written from 1 because row 0 belongs to the headings.
    GRIDRELENVIO->escreverLinhas(1, services::grade::celulasDasLinhas(unidadesDoEnvio_));
}

// Reloads the repair positions that belong to the service account in LBLcCSF, so that label has to
// be filled first. The text shown is saved before the reload and put back afterwards, since
// filling the list again would lose the choice.
void TelaCtrlepf::carregarPosicoesReparo()
{
    const QString posicao = CMBPOSICAO_REPARO->text();
    services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBPOSICAO_REPARO, QStringLiteral("os_ctrlepf_ztrposreparo"),
                                           QStringLiteral("POSICAO_REPARO"), QStringLiteral("cCSF"), *LBLcCSF);
    CMBPOSICAO_REPARO->setTextValue(posicao);
}

// Turns the chosen term into a number and a delivery date. "IMEDIATO" counts as 0 days and gives
// today; a term of 10 days writes 10 in LBLPrzE and today plus 10 calendar days in the date,
// weekends included. An empty choice changes nothing.
void TelaCtrlepf::escolherPrazo()
{
    const QString prazo = CMBPRAZO->text();
    if (prazo.isEmpty()) return;
    const bool imediato = prazo == QLatin1String("IMEDIATO");
    const long long dias = imediato ? 0 : DIAS_DO_PRAZO(prazo);
    // An immediate term is stored with its own mark, PRAZO_IMEDIATO, and not with the count of 0
    // used for the date.
    LBLPrzE->setText(imediato ? PRAZO_IMEDIATO.texto() : QString::number(dias));
    MSKDTPRAZO->setTextValue(plataforma::regras::hoje().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
    // The date now follows from the term, so it is locked against typing that would make the two
    // disagree.
    MSKDTPRAZO->setEnabled(false);
}

// The common way out of a failed check. It informs the user, marks the failure in G_VER for
// salvamentoConsistido, and moves the focus last, once the message has been dealt with. A null
// foco leaves the focus where it is.
void TelaCtrlepf::recusar(const QString& texto, QWidget* foco, const QString& titulo)
{
    ui::mensagem(texto, OK_SOMENTE | INFORMACAO, titulo);
    G_VER = QStringLiteral("VER");
    if (foco) SetFocus(foco);
}

// Checks in two passes: first each typed box, where empty is accepted, then the totals worked out
// from them. The second pass needs the first, as it calculates with the same texts. The first
// failure is reported and ends the check.
bool TelaCtrlepf::valoresNumericos()
{
    for (CaixaTexto* caixa : {TXTvORCA, TXTvDESCONTO, TXTvFrete, TXTvOUTROS, TXTvDESC}) {
        if (plataforma::regras::vazioOuValor(caixa->text(), VALOR_CTRLEPF)) continue;
        recusar(VALOR_INVALIDO, caixa);
        return false;
    }
    // the outsourcing value and the invoice they add up to are stored as well
    const QString alem =
        VALOR_ALEM_DA_COLUNA(LBLcCSF->text(), TXTvORCA->text(), LBLvSERV->text(), TXTvDESCONTO->text(),
                             TXTvFrete->text(), TXTvOUTROS->text(), TXTvDESC->text());
    if (alem.isEmpty()) return true;
    // VALOR_ALEM_DA_COLUNA answers with a field name, empty when the totals fit. The totals are
    // labels and cannot be corrected by hand, so the focus goes to a box that feeds them: the
    // other costs when named, otherwise the freight.
    recusar(VALOR_INVALIDO, alem == QLatin1String("vOUTROS") ? TXTvOUTROS : TXTvFrete);
    return false;
}

// Shows either the typed service value or the read-only one, which lie in the same place. The
// choice depends on the position code and the service account, so call this again after either of
// them changes.
void TelaCtrlepf::abrirValorOrcamento()
{
    const bool guardado = REGRA_POSICAO_FORNECEDOR(LBLsREP->text(), LBLcCSF->text()).orcamentoDigitado;
    TXTvORCA->setVisible(guardado);
    TXTvORCA->setEnabled(guardado);
    LBLvSERV->setVisible(!guardado);
}

// Returns true when the supplier's position may be stored. Checks run one at a time and stop at
// the first refusal, so the user sees one message. zeroEhVazio makes a budget of "0,00" count as
// missing; zerado names the caption to reset when the position carries no values.
bool TelaCtrlepf::consistirPosicaoFornecedor(bool zeroEhVazio, const char* zerado)
{
    // recusar returns nothing, so the comma operator runs it and then yields false as the result
    // of the method. The other refusals here use the same form.
    if (LBLsREP->text().isEmpty())
        return recusar(QStringLiteral("FAVOR INFORMAR A POSIÇÃO DO ORÇAMENTO!"), CMBPOSICAO_REPARO), false;
    if (TXTFORNECEDOR_INFORMOU->text().isEmpty())
        return recusar(QStringLiteral("FAVOR INFORMAR O NOME DO FUNCIONARIO DO FORNECEDOR QUE INFORMOU O VALOR !"),
                       TXTFORNECEDOR_INFORMOU),
               false;
    if (!DATA_PREENCHIDA(MSKDT_POS->text()))
        return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE POSIÇÃO DO FORNECEDOR"), MSKDT_POS), false;
    if (!HORA_PREENCHIDA(MSKHR_POS->text()))
        return recusar(QStringLiteral("FAVOR INFORMAR A HORA DE POSIÇÃO DO FORNECEDOR"), MSKHR_POS), false;
    if (!DATA_PREENCHIDA(MSKDTPRAZO->text()))
        return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE ENTREGA DO FORNECEDOR"), MSKDTPRAZO), false;
    // The position and the account choose one of three paths: a contract value, a typed budget, or
    // no values at all. The contract is tested first and wins if both flags are set.
    const RegraPosicaoFornecedor regra = REGRA_POSICAO_FORNECEDOR(LBLsREP->text(), LBLcCSF->text());
    if (regra.guardaValores && !valoresNumericos()) return false;
    if (regra.valorDoContrato) {
        // Looks up the contract by supplier and product. A code that is not a number is searched
        // as 0.
        const Decimal contrato =
            services::BUSCAR_VALOR_CONTRATO_CLIENTE(plataforma::regras::inteiro(LBLcFor->text()).value_or(0),
                                                    plataforma::regras::inteiro(LBLCODPROD->text()).value_or(0));
        // Zero is taken as no contract value registered. No box on this screen can correct that,
        // so the focus is not moved.
        if (contrato == Decimal(0))
            return recusar(QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O "
                                          "PRODUTO EM RELAÇÃO A REFERIDA CCSP E FORNECEDOR INFORMADO ,POR FAVOR "
                                          "VERIFIQUE OS PSE >> CADASTRO VALORES CONTRATO "),
                           nullptr, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO")),
                   false;
    } else if (regra.valorDoOrcamento) {
        const QString valor = TXTvORCA->text();
        // The zero is matched as the exact text "0,00", and only for callers that asked for it.
        if (valor.isEmpty() || (zeroEhVazio && valor == QLatin1String("0,00")))
            return recusar(QStringLiteral("FAVOR INFORMAR O VALOR DO ORÇAMENTO"), TXTvORCA), false;
        if (TXTDESCRICAO_SERVOFICINA->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A DESCRIÇÃO DO SERVIÇO DA OFICINA"),
                           TXTDESCRICAO_SERVOFICINA),
                   false;
    } else {
        // Nothing is stored for this position, so the value goes back to zero and the discount
        // checks below are skipped.
        definirLegenda(QString::fromLatin1(zerado), QStringLiteral("0,00"));
        return true;
    }
    // positions 1 and 6 store the values: no discount above what it discounts
    const QString excedente =
        DESCONTO_EXCEDENTE(LBLcCSF->text(), TXTvORCA->text(), LBLvSERV->text(), TXTvDESCONTO->text(), TXTvFrete->text(),
                           TXTvOUTROS->text(), TXTvDESC->text());
    // DESCONTO_EXCEDENTE names the discount that is too high, and any other answer passes. A
    // discount of 120,00 on a service of 100,00, for instance, is refused here, while vDESC is
    // measured against the invoice.
    if (excedente == QLatin1String("vDESCONTO"))
        return recusar(QStringLiteral("O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DO SERVIÇO"), TXTvDESCONTO),
               false;
    if (excedente == QLatin1String("vDESC"))
        return recusar(QStringLiteral("O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DA FATURA"), TXTvDESC), false;
    return true;
}

// The process, order, dispatch and new status come from the caller; nothing is read from the
// labels, so they must match what is on the screen.
void TelaCtrlepf::estornarProcesso(const QString& PSE, long long NR_OS, long long NR_ENVIO, const QString& SPS_NEW)
{
    ESTORNAR_CTRLEPF(PSE, NR_OS, NR_ENVIO, SPS_NEW);
}

// criarMolduraEstorno makes the checkbox but not BTESTORNAR, which the screen has to provide
// itself.
void TelaCtrlepf::CHKESTORNO_Click()
{
    marcarEstorno("Y-0304-00018", *CHKESTORNO, BTESTORNAR);
}

// Runs the screen's checks and tells whether the save may go on. Nothing here clears G_VER, so
// CONSISTE has to leave a value other than "VER" when it passes, or an earlier refusal would block
// this save too.
bool TelaCtrlepf::salvamentoConsistido(Botao* salvar, Botao* cancelar)
{
    CONSISTE();
    if (G_VER == QLatin1String("VER")) return false;
    // The buttons are hidden only after the checks pass, so a refused save can be corrected and
    // tried again, while an accepted one cannot be started twice.
    salvar->setVisible(false);
    cancelar->setVisible(false);
    return true;
}

// Copies the texts as they stand, with no conversion, so the checks must come first. The service
// value is left to the caller, because it may come from TXTvORCA or from LBLvSERV.
void TelaCtrlepf::valoresDoOrcamento(PassoCtrlepf& p) const
{
    p.vDESCONTO = TXTvDESCONTO->text();
    p.vTERZ = LBLvTerz->text();
    p.vFRETE = TXTvFrete->text();
    p.vOUTROS = TXTvOUTROS->text();
    p.vDESC = TXTvDESC->text();
    p.vFATURA = LBLvFATURA->text();
}

}  // namespace external_repair
