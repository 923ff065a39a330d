// The dispatch screen: its controls and its frame (start, identity, clearing, combos, the buttons
// and the pages of each action word, the process choice, the pop-up menu).

#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "processo/ligacoes.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"
#include "services/razao_social.h"

#include <QTime>

using namespace plataforma;
using namespace plataforma::ui;
using service::legendado;

namespace external_repair {

CTRLEPROD_FRMCTRLEPF_ENVIO::CTRLEPROD_FRMCTRLEPF_ENVIO()
    : TelaProcessoCtrlepf(QStringLiteral("CTRLEPROD_FRMCTRLEPF_ENVIO"))
{
    // Sizes and positions are given in layout units and turned into pixels by px.
    setWindowTitle(QStringLiteral("CTRLEPF -CONTROLE EXTERNO DE PRODUTO E FORNECEDOR"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls must exist before the events are wired, because ligarEventos copies the
    // pointers into its tables at that moment.
    criarControles();
    ligarEventos();
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::criarControles()
{
    // Each row gives the address of the member to fill and the object name the label receives.
    // Labels such as LBLcFRETE, LBLTTCM and LBLIDtEMB carry codes that tomarEscolhas reads back.
    // Others are reached by name through definirLegenda, so the string must match the name used
    // there.
    criarOcultosDoProcesso({
        {&LBLSIT_ECTRLEPF, "LBLSIT_ECTRLEPF"},
        {&LBLOS, "LBLOS"},
        {&LBLCODPROD, "LBLCODPROD"},
        {&LBLcMZForn, "LBLcMZForn"},
        {&LBLIDtRSForn, "LBLIDtRSForn"},
        {&LBLIDcRSForn, "LBLIDcRSForn"},
        {&LBLMATRIZ, "LBLMATRIZ"},
        {&LBLcForFilial, "LBLcForFilial"},
        {&LBLTIPOCST_FORN, "LBLTIPOCST_FORN"},
        {&LBLFORNECEDOR_FILIAL, "LBLFORNECEDOR_FILIAL"},
        {&LBLCRS, "LBLCRS"},
        {&LBLIDtRS, "LBLIDtRS"},
        {&LBLIDcRS, "LBLIDcRS"},
        {&LBLCMZ, "LBLCMZ"},
        {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
        {&LBLcFRETE, "LBLcFRETE"},
        {&LBLTTCM, "LBLTTCM"},
        {&LBLIDtEMB, "LBLIDtEMB"},
        {&LBLIDtransp, "LBLIDtransp"},
        {&LBLcMO, "LBLcMO"},
        {&LBLNR_CTRATO, "LBLNR_CTRATO"},
    });

    // process choice
    FRAOPCAO = legendado(criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1380), "OPÇÃO DE SELEÇÃO");
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4200, 330, FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 300, 3000, 330, FRAOPCAO);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 720, 7320, 540, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // This frame and FRAMOSTRA take the same rectangle, so one may be visible at a time.
    // MOSTRAR_OBJETOS hides both and then shows this one for the maintenance search and the other
    // for SEL.
    FRACONTROLE = criar<Moldura>("FRACONTROLE", 7560, 180, 4080, 900, FRAOPCAO);
    LBLMSELECAO = legendado(criar<Rotulo>("LBLMSELECAO", 120, 120, 3800, 240, FRACONTROLE), "ENVIO");
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 420, 3800, 300, FRACONTROLE);
    // the unit's status, where the number box stands while a unit is looked up
    FRAMOSTRA = legendado(criar<Moldura>("FRAMOSTRA", 7560, 180, 4080, 900, FRAOPCAO), "SITUAÇÃO");
    LBLSPS = criar<Rotulo>("LBLSPS", 120, 420, 800, 300, FRAMOSTRA);
    LBLSTATUSMERIDANO = criar<Rotulo>("LBLSTATUSMERIDANO", 1000, 420, 2960, 300, FRAMOSTRA);

    TABGERAL = criar<Abas>("TABGERAL", 120, 1500, 11760, 6840);
    // The position in this list is the tab's index, 0 for "Pesquisar" to 8 for "Informação". A
    // caption inserted or moved here needs the same change in the ABA_ constants, or the frames
    // land on the wrong pages.
    TABGERAL->criarAbas(
        {"Pesquisar", "Itens Sel", "Envio", "CTRLEPF", "OCF", "Produtos", "Os", "Transporte", "Informação"});
    // The pages are taken from TABGERAL by index, so the tabs must have been created first.
    criarPaginas();

    criarBarra({
        {&BTENVIAR, "BTENVIAR", "Enviar"},
        {&BtSalvar, "BtSalvar", "&Salvar"},
        {&BtConcluir, "BtConcluir", "Conclui&r"},
        {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
        {&BTRMA, "BTRMA", "RMA"},
        {&BTTERCZ, "BTTERCZ", "Terceriza"},
        {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir", "REIMPRIMI O DOCUMENTO SELECIONADO"},
        {&BTESTORNAR, "BTESTORNAR", "Estornar", services::DICA_ESTORNAR},
        {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
        {&BtSair, "BtSair", "Sa&ir"},  // Alt+S is the save's
        {&BTAJUDA, "BTAJUDA", "AJUDA"},
    });

    // The menu is built once and kept for Form_MouseUp; its entries end in MNU_Click with a
    // context, a code and a name.
    MNU_CTRLSAIDA = menuCtrlsaida(
        [this](const char* contexto, const char* codigo, const char* nome) { MNU_Click(contexto, codigo, nome); },
        "Y-0301-00030", "Y-0301-00031", "Y-0301-00032");
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::criarPaginas()
{
    // 0 search
    QWidget* pesquisa = TABGERAL->pagina(ABA_PESQUISAR);
    // Coordinates count from the parent given as the last argument, so moving a frame takes its
    // controls along.
    FRAPESQUISAR = legendado(criar<Moldura>("FRAPESQUISAR", 60, 60, 5700, 3000, pesquisa), "Dados da Ordem de Serviço");
    {
        QWidget* f = FRAPESQUISAR;
        // the item situation a unit must have to be marked ("TODOS" marks none)
        legendaDe("CMBSIT_ITEM", "Situação do Item", 120, 300, 1500, 300, f);
        CMBSIT_ITEM = criar<Combo>("CMBSIT_ITEM", 1640, 300, 1800, 330, f);
        // The department and sector combos are kept in no member here, so their object names are
        // the way to reach them later.
        criar<Combo>("CMBNOME_DEPTO", 120, 720, 2600, 330, f);
        criar<Combo>("CMBNOME_SETOR", 2840, 720, 2740, 330, f);
        TXTNR_OS = criar<CaixaTexto>("TXTNR_OS", 120, 1140, 1300, 300, f);
        TXTCTRL_INTERNO = criar<CaixaTexto>("TXTCTRL_INTERNO", 1500, 1140, 1300, 300, f);
        TXTSERIE_PECA = criar<CaixaTexto>("TXTSERIE_PECA", 2880, 1140, 1300, 300, f);
        TXTSERIAL_CLIENTE = criar<CaixaTexto>("TXTSERIAL_CLIENTE", 4260, 1140, 1300, 300, f);
        FRATIPOTERZ = legendado(criar<Moldura>("FRATIPOTERZ", 120, 1560, 5460, 800, f), "Tipo de Tercerização");
        CMBTIPO_CTRLEPF = criar<Combo>("CMBTIPO_CTRLEPF", 120, 300, 3600, 330, FRATIPOTERZ);
        // Shows the type's code beside the combo. mostrarEstado writes it from estado_.IDtCTRLEPF,
        // so a value put straight into the label is lost at the next call.
        LBLIDtCTRLEPF = criar<Rotulo>("LBLIDtCTRLEPF", 3840, 300, 800, 300, FRATIPOTERZ);
        // the list's order on a line of its own: beside the item situation neither combo showed
        // its longest entry ("Codigo do Produto", "SEM GARANTIA") whole
        LBLMORDENAR = legendado(criar<Rotulo>("LBLMORDENAR", 120, 2460, 1000, 300, f), "Ordenar Por");
        CMBORDENAR = criar<Combo>("CMBORDENAR", 1140, 2460, 1800, 330, f);
    }
    FRAPRODUTO = legendado(criar<Moldura>("FRAPRODUTO", 5820, 60, 5700, 3000, pesquisa), "Estoque");
    {
        QWidget* f = FRAPRODUTO;
        FRATIPODEESTOQUE = criar<Moldura>("FRATIPODEESTOQUE", 120, 240, 5460, 480, f);
        OPTTIPO_COMERCIO =
            legendado(criar<Opcao>("OPTTIPO_COMERCIO", 120, 120, 2000, 300, FRATIPODEESTOQUE), "COMERCIO");
        OPTTIPO_SERVICO = legendado(criar<Opcao>("OPTTIPO_SERVICO", 2400, 120, 2000, 300, FRATIPODEESTOQUE), "SERVIÇO");
        // The search options get a parent of their own, apart from the COMERCIO and SERVIÇO pair,
        // so that the two choices stay independent groups.
        auto* busca = criar<Moldura>("FRABUSCA", 120, 780, 5460, 480, f);
        OPTBUSCA_CODIGO = legendado(criar<Opcao>("OPTBUSCA_CODIGO", 120, 120, 1600, 300, busca), "CODIGO");
        OPTBUSCA_NOME = legendado(criar<Opcao>("OPTBUSCA_NOME", 1800, 120, 2000, 300, busca), "NOME DO PRODUTO");
        OPTBUSCA_PNCLIENTE = legendado(criar<Opcao>("OPTBUSCA_PNCLIENTE", 3900, 120, 1500, 300, busca), "PN CLIENTE");
        // This box shares the line at 1380 with the PN CLIENTE caption and box below: it runs from
        // 120 to 3120, they run from 120 to 1520 and from 1560 to 4560. Either it or that pair can
        // be shown, not both.
        TXTCODPECA = criar<CaixaTexto>("TXTCODPECA", 120, 1380, 3000, 300, f);
        LBLMCSTCODIGO = criar<Rotulo>("LBLMCSTCODIGO", 120, 1740, 5400, 600, f);
        LBLMCSTCODIGO->setWordWrap(true);
        LBLMCSTCODIGO->setText(
            QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"));
        LBLMCSTPNPRODUTO = criar<Rotulo>("LBLMCSTPNPRODUTO", 120, 1380, 1400, 300, f);
        TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 1560, 1380, 3000, 300, f);
        BTCSTPRODUTO = legendado(criar<Botao>("BTCSTPRODUTO", 4680, 1320, 780, 420, f), "...");
    }
    // Stands in the same rectangle as FRAPRODUTO: the product search and the product chosen
    // replace one another, so showing one means hiding the other.
    FRAPRODUTO_SELECIONADO =
        legendado(criar<Moldura>("FRAPRODUTO_SELECIONADO", 5820, 60, 5700, 3000, pesquisa), "PRODUTO SELECIONADO");
    {
        QWidget* f = FRAPRODUTO_SELECIONADO;
        criar<Rotulo>("LBLMPRODUTOSELECIONADO", 120, 240, 5400, 240, f)
            ->setText(QStringLiteral("CODIGO / PN CLIENTE / NOME DO PRODUTO"));
        LBLCODIGO = criar<Rotulo>("LBLCODIGO", 120, 540, 5400, 420, f);
        LBLPNCLIENTE = criar<Rotulo>("LBLPNCLIENTE", 120, 1020, 5400, 600, f);
        // the name in the type its length is given (18 points up to 30 characters) takes two lines
        LBLPRODUTO = criar<Rotulo>("LBLPRODUTO", 120, 1680, 4440, 1200, f);
        LBLPRODUTO->setWordWrap(true);
        BTAPAGADOR = legendado(criar<Botao>("BTAPAGADOR", 4680, 2400, 780, 420, f), "Limpar");
    }
    FRARAZAOSOCIAL = legendado(criar<Moldura>("FRARAZAOSOCIAL", 60, 3180, 11460, 1200, pesquisa), "Razão Social");
    LBLTIPORS = legendado(criar<Rotulo>("LBLTIPORS", 120, 360, 900, 300, FRARAZAOSOCIAL), "TIPO RS :");
    CMBTIPORAZAO = criar<Combo>("CMBTIPORAZAO", 1020, 360, 2400, 330, FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL", 3540, 360, 7800, 330, FRARAZAOSOCIAL);
    // Covers FRARAZAOSOCIAL exactly, as the chosen product covers the stock search. The listing
    // steps open FRARAZAOSOCIAL and leave this one hidden.
    FRAMOSTRARRS =
        legendado(criar<Moldura>("FRAMOSTRARRS", 60, 3180, 11460, 1200, pesquisa), "RAZAO SOCIAL SELECIONADA");
    LBLRAZAOSOCIAL = criar<Rotulo>("LBLRAZAOSOCIAL", 120, 300, 11000, 600, FRAMOSTRARRS);

    // 1 the units
    FRAITENSEL =
        legendado(criar<Moldura>("FRAITENSEL", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_ITENS)), "Itens Selecionados");
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 300, 11280, 5300, FRAITENSEL);
    BTMARCAR = legendado(criar<Botao>("BTMARCAR", 120, 5700, 2400, 420, FRAITENSEL), "MARCAR TODOS");
    LBLITENSELECIONADOS = criar<Rotulo>("LBLITENSELECIONADOS", 2640, 5760, 6000, 300, FRAITENSEL);

    // 2 the dispatch
    FRAENVIO = legendado(criar<Moldura>("FRAENVIO", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_ENVIO)), "ENVIO");
    {
        QWidget* f = FRAENVIO;
        LBLTIPO_RS = criar<Rotulo>("LBLTIPO_RS", 120, 300, 2000, 300, f);
        CMBFORNECEDOR = criar<Combo>("CMBFORNECEDOR", 2160, 300, 6000, 330, f);
        LBLcFor = criar<Rotulo>("LBLcFor", 8280, 300, 1200, 300, f);
        // campo places a control by column and row, both counted from 0, so this one stands in the
        // first column of the second line.
        LBLNR_ENVIO = campo(f, "LBLNR_ENVIO", "ENVIO", 0, 1);
        LBLFCDTHR_CTRLEPF_ENVIO = campo(f, "LBLFCDTHR_CTRLEPF_ENVIO", "EMITIDO POR  -DATA E HORA", 1, 1);
        // The user, date and time need more room than a column gives, so the label is widened to
        // 5600 units. Its origin is worked out as for column 1, row 1, with another 240 units down
        // for the caption above it.
        LBLFCDTHR_CTRLEPF_ENVIO->setGeometry(px(120 + LARGURA_COLUNA), px(240 + ALTURA_LINHA + 240), px(5600), px(300));
        TXTOBS_EM = criar<CaixaTextoMultilinha>("TXTOBS_EM", 120, 1800, 11200, 1500, f);
        CHKIMPRCTRLEXTERNO = legendado(criar<Marcador>("CHKIMPRCTRLEXTERNO", 120, 3420, 8000, 300, f),
                                       "IMPRIMIR CTRLE DE ENVIO UNIDADE A TERCEIROS");
    }

    // 3 the record
    FRACTRELPF_TERZ =
        legendado(criar<Moldura>("FRACTRELPF_TERZ", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_CTRLEPF)), "CTRLEPF");
    {
        QWidget* f = FRACTRELPF_TERZ;
        LBLNR_CTRLEPF = campo(f, "LBLNR_CTRLEPF", "CTRLEPF", 0, 0);
        LBLTIPO_CTRLEPF = campo(f, "LBLTIPO_CTRLEPF", "TIPO DO CTRLEPF", 1, 0);
        // who created the record and when: the rest of the line ("USUARIO DEMO - 11/12/2026-10:20:00")
        LBLFCDTHR_CTRLEPF = campo(f, "LBLFCDTHR_CTRLEPF", "EMITIDO POR  -DATA E HORA", 2, 0, 5400);
        LBLcCSF = campo(f, "LBLcCSF", "cCSF-CONTA DE SERVIÇO FORNECEDOR", 0, 1, 2760, 0, 5460);
        // Without a caption of its own it reads as the text of the code to its left, as
        // LBLSTATUS_TERZ does beside LBLSPS_TERZ.
        LBLCONTA_SERFOR = campo(f, "LBLCONTA_SERFOR", nullptr, 1, 1);
        LBLSPS_TERZ = campo(f, "LBLSPS_TERZ", "SPS", 0, 2);
        LBLSTATUS_TERZ = campo(f, "LBLSTATUS_TERZ", nullptr, 1, 2);
        LBLvSERV = campo(f, "LBLvSERV", "VALOR SERVIÇO", 0, 3);
        LBLvDESCONTO = campo(f, "LBLvDESCONTO", "DESCONTO", 1, 3);
        LBLvTerz = campo(f, "LBLvTerz", "VALOR TERCERIZAÇÃO", 2, 3);
        LBLvFrete = campo(f, "LBLvFrete", "FRETE", 0, 4);
        LBLvOUTROS = campo(f, "LBLvOUTROS", "OUTROS", 1, 4);
        LBLvDesc = campo(f, "LBLvDesc", "DESC", 2, 4);
    }

    // 4 the purchase order
    FRAOCF =
        legendado(criar<Moldura>("FRAOCF", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_OCF)), "ORDEM DE COMPRA - OCF");
    {
        QWidget* f = FRAOCF;
        LBLNR_OCF = campo(f, "LBLNR_OCF", "NR OCF", 0, 0);
        LBLOCF = campo(f, "LBLOCF", "OCF", 1, 0);
        LBLvOCF = campo(f, "LBLvOCF", "VALOR OCF", 2, 0);
        LBLCFMO = campo(f, "LBLCFMO", "FATOR", 0, 1);
        // This field and the payment fields below are kept in no member. mostrarEstado fills them
        // by object name from ROTULOS_OCF, so renaming one here without its row in that table
        // breaks the link.
        campo(f, "LBLDTVALOC", "VALIDADE", 2, 1);
        campo(f, "LBLTIPO_OPFI", "TIPO DE PAGAMENTO", 0, 2);
        campo(f, "LBLFORMA_OPFI", "FORMA DE PAGAMENTO", 1, 2);
        campo(f, "LBLOPERACAO_FINANCEIRA", "OPERAÇÃO FINANCEIRA", 2, 2);
        campo(f, "LBLPRAZO_OPFI", "PRAZO", 0, 3);
        campo(f, "LBLTPAR", "PARCELAS", 1, 3);
        campo(f, "LBLvPARCELA", "VALOR DA PARCELA", 2, 3);
        campo(f, "LBLDT_VCTO", "VENCIMENTO", 0, 4);
        // These codes are not for the user, but ROTULOS_OCF lists them as well, so a control by
        // each of these names has to exist.
        for (const char* codigo : {"LBLTOpfi", "LBLfOpfi", "LBLOpfi", "LBLpOPFI"}) criarOculto<Rotulo>(codigo);
    }

    // 5 the units of the dispatch
    FRAPRODUTOS =
        legendado(criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_PRODUTOS)), "PRODUTOS");
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 300, 11280, 5300, FRAPRODUTOS);
    LBLITEMS = campo(FRAPRODUTOS, "LBLITEMS", "Total de Items", 0, 9);
    LBLQTD_IPRNF = campo(FRAPRODUTOS, "LBLQTD_IPRNF", "Qtde Total de Produtos", 1, 9);

    // 6 the unit's service order
    FRAORDEMSERVICO =
        legendado(criar<Moldura>("FRAORDEMSERVICO", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_OS)), "DADOS DA OS");
    {
        QWidget* f = FRAORDEMSERVICO;
        LBLRMR = campo(f, "LBLRMR", "RMR", 0, 0);
        LBLCLIENTE = campo(f, "LBLCLIENTE", "CLIENTE", 1, 0);
        LBLNOMEPRODUTO = campo(f, "LBLNOMEPRODUTO", "PRODUTO", 0, 1);
        LBLPN_CLIENTE = campo(f, "LBLPN_CLIENTE", "PN CLIENTE", 1, 1);
        LBLCTRLINTERNO = campo(f, "LBLCTRLINTERNO", "CTRL INTERNO", 2, 1);
        LBLSERIE = campo(f, "LBLSERIE", "SERIE PEÇA", 0, 2);
        LBLSERIAL_CLIENTE = campo(f, "LBLSERIAL_CLIENTE", "SERIAL CLIENTE", 1, 2);
        LBLSITITEM = campo(f, "LBLSITITEM", "SIT ITEM", 2, 2);
        LBLDIAS = campo(f, "LBLDIAS", "DIAS", 0, 3);
        // the correct part number of a divergent item, beside its caption
        LBLMOSTRARPNCORRETO = criar<Rotulo>("LBLMOSTRARPNCORRETO", 120, 240 + 4 * ALTURA_LINHA, 2760, 300, f);
        // The caption and its value stand side by side on the fifth line (row 4), where campo
        // would have put the caption above, so the position is computed by hand.
        LBLMOSTRARPNCORRETO->setText(QStringLiteral("PN CORRETO"));
        LBLPNCORRETO = criar<Rotulo>("LBLPNCORRETO", 3000, 240 + 4 * ALTURA_LINHA, 2760, 300, f);
        // Both start hidden. LIMPAR_CAMPOS empties the part number but does not change its
        // visibility, so a step that shows the pair must also hide it again.
        LBLMOSTRARPNCORRETO->hide();
        LBLPNCORRETO->hide();
    }

    // 7 transport
    FRATRANSPORTE =
        legendado(criar<Moldura>("FRATRANSPORTE", 60, 60, 11520, 6300, TABGERAL->pagina(ABA_TRANSPORTE)), "TRANSPORTE");
    {
        QWidget* f = FRATRANSPORTE;
        BTTRANSPORTE = legendado(criar<Botao>("BTTRANSPORTE", 10560, 120, 840, 360, f), "...");
        criar<Rotulo>("LBLMMODALIDADE", 120, 240, 3000, 240, f)->setText(QStringLiteral("MODALIDADE DE FRETE"));
        CMBMODALIDADE_FRETE = criar<Combo>("CMBMODALIDADE_FRETE", 120, 480, 5000, 330, f);
        // The code that belongs to the freight mode. tomarEscolhas takes the code from this label
        // and the text from the combo, so the two must be kept in step.
        LBLMODFRETE = criar<Rotulo>("LBLMODFRETE", 5240, 480, 800, 300, f);
        // Lies inside FRATRANSPORTE, so it appears only while that frame is visible as well.
        // MOSTRAR_OBJETOS hides the two separately, and a step has to show both.
        FRATRANSPORTADORA = legendado(criar<Moldura>("FRATRANSPORTADORA", 120, 900, 11280, 3200, f), "TRANSPORTADORA");
        QWidget* t = FRATRANSPORTADORA;
        criar<Rotulo>("LBLMTIPOCTRLS", 120, 240, 2400, 240, t)->setText(QStringLiteral("TIPO DE SAIDA"));
        CMBTIPO_CTRLS = criar<Combo>("CMBTIPO_CTRLS", 120, 480, 3600, 330, t);
        LBLIDtCTRLS = criar<Rotulo>("LBLIDtCTRLS", 3840, 480, 600, 300, t);
        LBLMFRETE = criar<Rotulo>("LBLMFRETE", 4560, 240, 2400, 240, t);
        LBLMFRETE->setText(QStringLiteral("CONTA FRETE .:"));
        CMBNOME_FRETE = criar<Combo>("CMBNOME_FRETE", 4560, 480, 4000, 330, t);
        FRACOLETA = legendado(criar<Moldura>("FRACOLETA", 120, 900, 11000, 720, t),
                              "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
        CMBTIPO_COLETA = criar<Combo>("CMBTIPO_COLETA", 120, 300, 6000, 330, FRACOLETA);
        criar<Rotulo>("LBLMEMBALAGEM", 120, 1740, 3000, 240, t)->setText(QStringLiteral("EMBALAGEM DOS VOLUME(S) .:"));
        CMBTIPO_EMB = criar<Combo>("CMBTIPO_EMB", 120, 1980, 3600, 330, t);
        criar<Rotulo>("LBLMQTDVOL", 3840, 1740, 3000, 240, t)->setText(QStringLiteral("TOTAL DOS VOLUME(S) .:"));
        TXTQTD_VOL = criar<CaixaTexto>("TXTQTD_VOL", 3840, 1980, 1200, 300, t);
        dialogs::selecionarAoEntrar(TXTQTD_VOL);
        LBLTRANSPORTADORA = criar<Rotulo>("LBLTRANSPORTADORA", 120, 2520, 8000, 300, t);
        LBLcTP = criar<Rotulo>("LBLcTP", 8280, 2520, 1200, 300, t);
        // The grid belongs to FRATRANSPORTE and not to the carrier's frame. It starts at 4200,
        // below that frame's end at 900 + 3200 = 4100.
        GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 4200, 11280, 1900, f);
    }

    // 8 information and reversal
    QWidget* info = TABGERAL->pagina(ABA_INFORMACAO);
    FRADADOS = legendado(criar<Moldura>("FRADADOS", 60, 60, 11520, 1200, info), "INFORMAÇÃO");
    LBLMDADOS = criar<Rotulo>("LBLMDADOS", 120, 360, 11000, 480, FRADADOS);
    // The reversal shares the page with FRADADOS, which ends at 60 + 1200 = 1260, so 1320 leaves a
    // gap of 60. It must be built before ligarEventos, which wires the reversal's controls.
    criarEstornoDoProcesso(info, 1320, 4900);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::ligarEventos()
{
    using Tela = CTRLEPROD_FRMCTRLEPF_ENVIO;
    // Each row ties a control to a member function. Labels appear here too, such as LBLRAZAOSOCIAL
    // and LBLTIPORS, so a click on them is an action and not just on a caption.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBTIPO_CTRLEPF, &Tela::CMBTIPO_CTRLEPF_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BTMARCAR, &Tela::BTMARCAR_Click},
                     {OPTBUSCA_CODIGO, &Tela::OPTBUSCA_CODIGO_Click},
                     {OPTBUSCA_NOME, &Tela::OPTBUSCA_NOME_Click},
                     {OPTBUSCA_PNCLIENTE, &Tela::OPTBUSCA_PNCLIENTE_Click},
                     {OPTTIPO_COMERCIO, &Tela::OPTTIPO_COMERCIO_Click},
                     {OPTTIPO_SERVICO, &Tela::OPTTIPO_SERVICO_Click},
                     {BTCSTPRODUTO, &Tela::BTCSTPRODUTO_Click},
                     {BTAPAGADOR, &Tela::BTAPAGADOR_Click},
                     {LBLMCSTCODIGO, &Tela::LBLMCSTCODIGO_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {LBLMORDENAR, &Tela::LBLMORDENAR_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {LBLTIPORS, &Tela::LBLTIPORS_Click},
                     {CMBSIT_ITEM, &Tela::CMBSIT_ITEM_Click},
                     {CMBFORNECEDOR, &Tela::CMBFORNECEDOR_Click},
                     {CMBMODALIDADE_FRETE, &Tela::CMBMODALIDADE_FRETE_Click},
                     {CMBNOME_FRETE, &Tela::CMBNOME_FRETE_Click},
                     {CMBTIPO_CTRLS, &Tela::CMBTIPO_CTRLS_Click},
                     {CMBTIPO_COLETA, &Tela::CMBTIPO_COLETA_Click},
                     {CMBTIPO_EMB, &Tela::CMBTIPO_EMB_Click},
                     {BTTRANSPORTE, &Tela::BTTRANSPORTE_Click},
                     {BTENVIAR, &Tela::BTENVIAR_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTRMA, &Tela::BTRMA_Click},
                     {BTTERCZ, &Tela::BTTERCZ_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click}});
    processo::ligarTeclas(this, {{TXTCODPECA, &Tela::TXTCODPECA_KeyPress},
                                 {TXTPNCLIENTE, &Tela::TXTPNCLIENTE_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress}});
    // This is a combo, wired directly, while the table above holds text boxes.
    CMBTIPORAZAO->KeyPress = [this](int& k) { CMBTIPORAZAO_KeyPress(k); };
    // digits, Backspace and Enter only; the serial and control fields take no comma or period;
    // each under its own code
    const auto digitos = [this](const char* codigo, const char* nome) {
        // The lambda returned keeps codigo and nome as copied pointers. They outlive this function
        // because they point to string literals; a temporary string's buffer passed here would
        // not.
        return [this, codigo, nome](int& k) {
            trap(codigo, nome, [&k] {
                // The key comes by reference, and setting it to 0 drops it: '7' passes unchanged,
                // 'a' becomes 0. Codes 8 and 13 are Backspace and Enter.
                if (!(k == 8 || k == 13 || (k >= '0' && k <= '9'))) k = 0;
            });
        };
    };
    TXTNR_OS->KeyPress = digitos("Y-0301-00044", "TXTNUMERO_KeyPress");
    TXTQTD_VOL->KeyPress = digitos("Y-0301-00606", "TXTQTD_VOL_KeyPress  ");
    const auto semPontuacao = [this](int& k) {
        trap("Y-0301-00072", "TXTCODPECA_KeyPress", [&k] {
            if (k == ',' || k == '.') k = 0;
        });
    };
    // Each box receives its own copy of the handler, and the copies share one trap code.
    for (CaixaTexto* c : {TXTCTRL_INTERNO, TXTSERIE_PECA, TXTSERIAL_CLIENTE}) c->KeyPress = semPontuacao;
}

// ---------------------------------------------------------------------------------------------
// Frame

void CTRLEPROD_FRMCTRLEPF_ENVIO::Form_Load()
{
    // The common opening does the work; preparing the volume grid is the one step this screen
    // hands to it.
    abrirTela("Y-0301-00000", "CTRL EPF -ENVIO", [this] { AJUSTAR_GRIDESPECIEVOL(); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right mouse button; a release of another button does nothing here.
    if (Button == 2) PopupMenu(MNU_CTRLSAIDA);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::IDENTIFICAR_FORMULARIO()
{
    // Two procedures are handed over, the dispatch and its maintenance, because this one screen
    // serves both. The later steps tell them apart with manutencao().
    identificarCtrlepf(
        "Y-0301-00001", LBLMDADOS,
        {CFS_ENVIO, "ENVIO", "CTRLEPF-CONTROLE EXTERNO DE PRODUTOS NO FORNECEDOR", "CMER-ENVIO", PRC_ENVIO,
         PRC_MANUTENCAO_ENVIO});
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::INICIAR_TELA()
{
    iniciarTela("Y-0301-00002");
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::LIMPAR_CAMPOS()
{
    trap("Y-0301-00003", "LIMPAR_CAMPOS", [this] {
        // the record and the unit of an earlier step; the supplier, the account and the purchase
        // order stay until a step works them out again
        for (QString* campo :
             {&estado_.IDtCTRLEPF, &estado_.NR_CTRLEPF, &estado_.NR_ENVIO, &estado_.NR_OS, &estado_.CODPROD})
            campo->clear();
        // A default value stands for no status, and mostrarEstado turns it into an empty text.
        estado_.SPS_NEW = {};
        estado_.SPS_TERZ = {};
        // The state is emptied first and then shown, which empties the labels that mirror it. What
        // the state keeps, such as the supplier and the purchase order, is written again
        // unchanged. Clearing those labels by hand would not last, since the next mostrarEstado
        // would bring the old values back.
        mostrarEstado();
        // mostrarEstado does not write these labels, so they are emptied by name. LBLCODPROD is
        // among them: its value is in the state, but no row of mostrarEstado shows it. A new label
        // that is filled outside the state belongs in this list.
        for (const char* nome : {"LBLCMZ",         "LBLCODPROD",      "LBLCRS",           "LBLIDcRS",
                                 "LBLIDtRS",       "LBLRAZAOSOCIAL",  "LBLTIPO_CTRLEPF",  "LBLTIPO_RS",
                                 "LBLCONTA_SERFOR", "LBLSTATUS_TERZ", "LBLTIPOCST_RS",    "LBLRMR",
                                 "LBLCLIENTE",     "LBLNOMEPRODUTO",  "LBLPN_CLIENTE",    "LBLCTRLINTERNO",
                                 "LBLSERIE",       "LBLSERIAL_CLIENTE", "LBLSITITEM",     "LBLPNCORRETO", "LBLSPS",
                                 "LBLSTATUSMERIDANO", "LBLDIAS",      "LBLFCDTHR_CTRLEPF"})
            definirLegenda(QString::fromLatin1(nome), QString());
        TXTNUMERO->clear();
    });
}

namespace {

// The purchase order's own labels, each with the field of the state's order it shows.
const std::pair<const char*, QString TelaOcf::*> ROTULOS_OCF[] = {
    {"LBLDTVALOC", &TelaOcf::LBLDTVALOC},
    {"LBLcMO", &TelaOcf::LBLcMO},
    {"LBLCFMO", &TelaOcf::LBLCFMO},
    {"LBLvOCF", &TelaOcf::LBLvOCF},
    {"LBLNR_CTRATO", &TelaOcf::LBLNR_CTRATO},
    {"LBLTOpfi", &TelaOcf::LBLTOpfi},
    {"LBLTIPO_OPFI", &TelaOcf::LBLTIPO_OPFI},
    {"LBLfOpfi", &TelaOcf::LBLfOpfi},
    {"LBLFORMA_OPFI", &TelaOcf::LBLFORMA_OPFI},
    {"LBLOpfi", &TelaOcf::LBLOpfi},
    {"LBLOPERACAO_FINANCEIRA", &TelaOcf::LBLOPERACAO_FINANCEIRA},
    {"LBLTPAR", &TelaOcf::LBLTPAR},
    {"LBLpOPFI", &TelaOcf::LBLpOPFI},
    {"LBLPRAZO_OPFI", &TelaOcf::LBLPRAZO_OPFI},
    {"LBLNR_OCF", &TelaOcf::LBLNR_OCF},
    {"LBLOCF", &TelaOcf::LBLOCF},
    {"LBLvPARCELA", &TelaOcf::LBLvPARCELA},
    {"LBLDT_VCTO", &TelaOcf::LBLDT_VCTO},
};

}  // namespace

// Copies the state to the labels, in that direction only. A label changed by hand is overwritten
// here unless the state was changed first, so a step alters estado_ and then calls this.
void CTRLEPROD_FRMCTRLEPF_ENVIO::mostrarEstado()
{
    const EstadoEnvio& e = estado_;
    // The rows point at the strings inside estado_ and copy nothing, so the table is built anew at
    // each call and serves just this instance.
    const std::pair<Rotulo*, const QString*> rotulos[] = {
        {LBLOS, &e.NR_OS},
        {LBLIDtCTRLEPF, &e.IDtCTRLEPF},
        {LBLSIT_ECTRLEPF, &e.SIT_ECTRLEPF},
        {LBLcFor, &e.fornecedor.CRS},
        {LBLcMZForn, &e.fornecedor.CMZ},
        {LBLIDtRSForn, &e.fornecedor.IDtRS},
        {LBLIDcRSForn, &e.fornecedor.IDcRS},
        {LBLNR_ENVIO, &e.NR_ENVIO},
        {LBLNR_CTRLEPF, &e.NR_CTRLEPF},
        {LBLITEMS, &e.QTD_IPRNF},
        {LBLQTD_IPRNF, &e.QTD_IPRNF},
    };
    for (const auto& [rotulo, valor] : rotulos) rotulo->setText(*valor);
    // the codes, as their text ("" for none)
    LBLcCSF->setText(e.cCSF.texto());
    // The status values are typed codes and not strings, which is why they stand outside the table
    // above.
    LBLSPS_NEW->setText(e.SPS_NEW.texto());
    LBLSPS_TERZ->setText(e.SPS_TERZ.texto());
    // campo is a pointer to a member, applied to this state's own order. Showing another field of
    // the order takes one row in ROTULOS_OCF and a control of that name.
    for (const auto& [nome, campo] : ROTULOS_OCF) definirLegenda(QString::fromLatin1(nome), e.ocf.*campo);
}

// The counterpart of mostrarEstado: takes what the user chose from the controls into the state. A
// step that works from estado_.transporte, estado_.escolhas or estado_.marcadas needs this call
// after the user's last change, or it sees the earlier choices.
void CTRLEPROD_FRMCTRLEPF_ENVIO::tomarEscolhas()
{
    EstadoEnvio& e = estado_;
    e.PSE.ler(LBLPSE->text());
    // the transport block as the transport panel and the freight dialog left it
    e.transporte = {LBLMODFRETE->text(), LBLcFRETE->text(), LBLIDtCTRLS->text(), LBLTTCM->text(),
                    LBLIDtEMB->text(),   LBLcTP->text(),    LBLTRANSPORTADORA->text()};
    // The values are matched to the fields by position. They are texts alike, so two of them
    // swapped would still compile and end up in the wrong fields; keep the order of the
    // structure's declaration.
    e.escolhas = {CMBFORNECEDOR->text(), CMBMODALIDADE_FRETE->text(), CMBNOME_FRETE->text(), CMBTIPO_CTRLS->text(),
                  CMBTIPO_EMB->text(),   TXTQTD_VOL->text(),          TXTOBS_EM->text()};
    // The marked units are taken at this moment too; marks changed afterwards do not reach the
    // state until the next call.
    e.marcadas = unidadesMarcadas();
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CARREGAR_COMBO()
{
    trap("Y-0301-00004", "CARREGAR_COMBO", [this] {
        using namespace services;
        // For the RMA this block and the next both run: first its single option, then the lists it
        // shares with INFORMAR. Joining them with an else would leave the RMA without its lists.
        if (acaoEh("RMA")) {
            // Emptied before it is filled, because the step can be entered again and AddItem would
            // add the entry a second time.
            CMBOPCAO->Clear();
            CMBOPCAO->AddItem(QStringLiteral("SOLICITAR AUTORIZAÇÃO"));
        }
        // the RMA lists the records it sends as the outsourcing does
        if (acaoEh("INFORMAR") || acaoEh("RMA")) {
            // Offers the record types whose sel column holds "T".
            CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_CTRLEPF, QStringLiteral("os_ctrlepf_idtipo"),
                                        QStringLiteral("tipo_ctrlepf"), QStringLiteral("sel"), QStringLiteral("T"));
            CMBTIPORAZAO->Clear();
            // The listing steps work with customers alone, so the kind has one entry, is
            // preselected and is locked.
            CMBTIPORAZAO->AddItem(QStringLiteral("CLIENTE"));
            CMBTIPORAZAO->setTextValue(QStringLiteral("CLIENTE"));
            CMBTIPORAZAO->setEnabled(false);
            // The names depend on the kind chosen, so this must follow the line that sets
            // CMBTIPORAZAO.
            CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
            CARREGAR_COMBO_TODOS(*CMBSIT_ITEM, QStringLiteral("OSZTR_SITITEM"), QStringLiteral("SIT_ITEM"));
            CMBSIT_ITEM->setTextValue(QStringLiteral("TODOS"));
            CMBORDENAR->Clear();
            // The entries hold accented letters ("Emissão"), hence fromUtf8. The object names
            // elsewhere are plain ASCII, for which fromLatin1 is enough.
            for (const char* o : {"Data de Emissão", "Ordem de Serviço", "Codigo do Produto"})
                CMBORDENAR->AddItem(QString::fromUtf8(o));
            CMBORDENAR->setTextValue(QStringLiteral("Ordem de Serviço"));
        } else if (acaoEh("SEL") || acaoEh("ESTORNAR ENVIO")) {
            // The reasons are loaded only for a process that has reversal reasons, and are
            // filtered by the process number in LBLPSE, which must therefore be set before this
            // step.
            if (MOTIVO_DE_ESTORNO(LBLPSE->text()))
                CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                             QStringLiteral("PSE"), *LBLPSE);
        } else if (acaoEh("ENVIAR")) {
            // Only suppliers whose TF_S column holds "S" are offered for a dispatch.
            CARREGAR_COMBO_FILTRO_TEXTO(*CMBFORNECEDOR, QStringLiteral("SIS_RS_FORNECEDOR"),
                                        QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("TF_S"), QStringLiteral("S"));
            CARREGAR_COMBO_TABELA(*CMBNOME_FRETE, QStringLiteral("SIS_TRANSPORTE_FRETE"), QStringLiteral("NOME_FRETE"));
            CARREGAR_COMBO_TABELA(*CMBMODALIDADE_FRETE, QStringLiteral("SIS_TRANSPORTE_MODFRETE"),
                                  QStringLiteral("MODALIDADE_FRETE"));
            CARREGAR_COMBO_TABELA(*CMBTIPO_EMB, QStringLiteral("derec_embalagem_idtipo"), QStringLiteral("TIPO_EMB"));
        } else if (acaoEh("AUTORIZAR RMA")) {
            // Here the kind is a real choice between two entries, and none is preselected.
            CMBTIPORAZAO->Clear();
            CMBTIPORAZAO->AddItem(QStringLiteral("FORNECEDOR"));
            CMBTIPORAZAO->AddItem(QStringLiteral("FABRICANTE"));
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_BOTOES()
{
    trap("Y-0301-00005", "MOSTRAR_BOTOES", [this] {
        // The buttons are hidden first and then shown again by step, so none is left over from the
        // step before. BTAJUDA is not in the list and keeps its state.
        for (Botao* b :
             {BTENVIAR, BtSalvar, BTCANCELAR, BtConcluir, BTPESQUISAR, BTRMA, BTTERCZ, BTREIMPRIMIR, BTESTORNAR})
            b->setVisible(false);
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(true);
        // The choice between RMA and outsourcing is offered at the start only; later steps have
        // their process already.
        if (acaoEh("INICIAR")) {
            BTRMA->setVisible(true);
            BTTERCZ->setVisible(true);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_OBJETOS()
{
    trap("Y-0301-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything a step may open is hidden here first, and the branch for the current word
        // then shows its own part. A control shown in a branch but absent from these lists would
        // stay visible in the next step.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAMOSTRA, FRACONTROLE, TXTNUMERO})
            w->setVisible(false);
        // Undoes the lock that AUTORIZAR RMA puts on the process choice.
        CMBSEL->setEnabled(true);
        TABGERAL->setVisible(true);
        // The tabs are hidden by index, whatever their number. mostrarAba then brings back a tab
        // together with the frames named for it, so a frame left out of that call stays hidden on
        // a visible tab.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* f :
             std::initializer_list<QWidget*>{FRAPESQUISAR, FRAPRODUTO, FRAPRODUTO_SELECIONADO, FRARAZAOSOCIAL,
                                             FRAMOSTRARRS, FRAITENSEL, FRAENVIO, FRACTRELPF_TERZ, FRAOCF, FRAPRODUTOS,
                                             FRAORDEMSERVICO, FRATRANSPORTE, FRATRANSPORTADORA, FRADADOS, FRAESTORNAR})
            f->setVisible(false);
        // The SEL step renames this tab to "Estornar" for a reversal, so the caption is put back
        // before a branch runs.
        TABGERAL->setTabCaption(ABA_INFORMACAO, QStringLiteral("Informação"));

        // Shows the help label and sets its text together, because the label was hidden above. It
        // lies inside FRAOPCAO, so the step must show that frame too.
        const auto ajuda = [this](const QString& texto) {
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(texto);
        };
        if (acaoEh("INICIAR")) {
            FRAOPCAO->setVisible(true);
            FRAOPCAO->setEnabled(true);
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            mostrarAba(TABGERAL, ABA_INFORMACAO, {FRADADOS});
            TABGERAL->setTab(ABA_INFORMACAO);
        } else if (acaoEh("INFORMAR") && manutencao()) {
            // the maintenance finds its dispatch by a service order of it
            FRAOPCAO->setVisible(true);
            // This branch must stand before the general INFORMAR one. Both match the same word,
            // and in the other order the maintenance would open the unit search in place of the
            // number box.
            FRACONTROLE->setVisible(true);
            TXTNUMERO->setVisible(true);
            LBLMSELECAO->setText(QStringLiteral("ORDEM DE SERVIÇO"));
            ajuda(QStringLiteral("INFORME A ORDEM DE SERVIÇO DO ENVIO E TECLE ENTER"));
            mostrarAba(TABGERAL, ABA_INFORMACAO, {FRADADOS});
            TABGERAL->setTab(ABA_INFORMACAO);
            // The focus is given last, once the box and the frames around it are shown.
            SetFocus(TXTNUMERO);
        } else if (acaoEh("INFORMAR") || acaoEh("RMA")) {
            FRAOPCAO->setVisible(true);
            const bool rma = acaoEh("RMA");
            if (rma) {
                // the units the supplier takes back in warranty, of the RMA type, listed as the
                // outsourcing's are; the supplier's authorisation is asked of no field here
                CMBOPCAO->setVisible(true);
                // The option is fixed for this process: the text is set and the combo locked, so
                // the user sees it but cannot change it.
                CMBOPCAO->setTextValue(QStringLiteral("SOLICITAR AUTORIZAÇÃO"));
                CMBOPCAO->setEnabled(false);
            }
            ajuda(rma ? QStringLiteral("MARQUE COM SIM,DANDO UM DUPLO CLICK NOS ITENS DA GRID QUE DESEJA ENVIAR AO "
                                       "FORNECEDOR EM GARANTIA (RMA)")
                      : QStringLiteral("SELECIONE A OFICINA E MARQUE COM SIM,DANDO UM DUPLO CLICK NOS ITENS DA GRID QUE "
                                       "DESEJA TERCERIZAR"));
            // Opens the search frames and not the "selected" ones that lie on the same rectangles,
            // so the step starts with no product and no customer chosen.
            mostrarAba(TABGERAL, ABA_PESQUISAR, {FRAPESQUISAR, FRAPRODUTO, FRARAZAOSOCIAL});
            // The type is set first and its handler called after it. The calls below likewise act
            // as if the user had clicked SERVIÇO and PN CLIENTE, which gives the search its
            // starting state.
            CMBTIPO_CTRLEPF->setTextValue(rma ? QStringLiteral("RMA") : QStringLiteral("TERCERIZAÇÃO"));
            CMBTIPO_CTRLEPF_Click();
            OPTTIPO_SERVICO_Click();
            OPTBUSCA_PNCLIENTE_Click();
            mostrarAba(TABGERAL, ABA_ITENS, {FRAITENSEL});
            // Both pages are open, but the units are brought to the front, since marking them is
            // what this step asks for.
            TABGERAL->setTab(ABA_ITENS);
        } else if (acaoEh("ENVIAR")) {
            // The clock is read once and used for both the date and the time. Two readings around
            // midnight could join the old date to the new time.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            FRAOPCAO->setVisible(true);
            ajuda(QStringLiteral("INFORME O FORNECEDOR - TECLE SALVAR PARA FINALIZAR O PROCESSO"));
            mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
            LBLTIPO_RS->setText(QStringLiteral("FORNECEDOR"));
            // "NOVO" stands in for the number of a dispatch not yet saved. It goes through the
            // state, because text written straight into the label would be replaced at the next
            // mostrarEstado.
            estado_.NR_ENVIO = QStringLiteral("NOVO");
            mostrarEstado();
            // a new dispatch starts without the transport of an earlier one
            for (Rotulo* r : {LBLMODFRETE, LBLcFRETE, LBLIDtCTRLS, LBLTTCM, LBLIDtEMB, LBLcTP, LBLTRANSPORTADORA})
                r->clear();
            // Codes and combos both have to be emptied: tomarEscolhas reads the code labels as
            // well as the combo texts, so either one left filled would carry the old transport
            // into the new dispatch.
            for (Combo* c : {CMBMODALIDADE_FRETE, CMBNOME_FRETE, CMBTIPO_CTRLS, CMBTIPO_COLETA, CMBTIPO_EMB})
                c->setTextValue(QString());
            TXTQTD_VOL->clear();
            // Gives the user, the date and the time joined by " - ", with the time as in 10:20:00.
            LBLFCDTHR_CTRLEPF_ENVIO->setText(core::SESSAO().USUARIO + QStringLiteral(" - ") + momento.dataTexto() +
                                             QStringLiteral(" - ") + momento.hora.toString(QStringLiteral("HH:mm:ss")));
            mostrarAba(TABGERAL, ABA_PRODUTOS, {FRAPRODUTOS});
            CARREGAR_GRIDRELDADOS();
            // The units page is opened and filled as well, but the dispatch page comes to the
            // front because the supplier is to be chosen there.
            TABGERAL->setTab(ABA_ENVIO);
        } else if (acaoEh("AUTORIZAR RMA")) {
            FRAOPCAO->setVisible(true);
            CMBOPCAO->setVisible(true);
            // The process cannot be changed in this step; the next MOSTRAR_OBJETOS unlocks the
            // choice again.
            CMBSEL->setEnabled(false);
            mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
            TABGERAL->setTab(ABA_ENVIO);
        } else if (acaoEh("SEL")) {
            // a dispatch found for its maintenance: the record, the dispatch's units, the reversal
            FRAMOSTRA->setVisible(true);
            FRAOPCAO->setVisible(true);
            mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
            mostrarAba(TABGERAL, ABA_CTRLEPF, {FRACTRELPF_TERZ});
            mostrarAba(TABGERAL, ABA_ENVIO, {FRAENVIO});
            mostrarAba(TABGERAL, ABA_PRODUTOS, {FRAPRODUTOS});
            // The units are loaded once their page is open, in the reversal as well as in a plain
            // look-up.
            CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE();
            // A reversal opens the information tab under another caption, with the reversal frame
            // beneath the information, and brings it to the front. For another process the
            // reversal frame stays hidden and the record is in front.
            if (noProcesso(PSE_ESTORNAR_ENVIO)) {
                TABGERAL->setTabCaption(ABA_INFORMACAO, QStringLiteral("Estornar"));
                mostrarAba(TABGERAL, ABA_INFORMACAO, {FRADADOS, FRAESTORNAR});
                // The confirmation and the justification start empty, so those given for one
                // dispatch do not carry over to the next.
                CHKESTORNO->setValue(0);
                TXTJUSTIFICATIVA->clear();
                TABGERAL->setTab(ABA_INFORMACAO);
            } else {
                TABGERAL->setTab(ABA_CTRLEPF);
            }
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBSEL_Click()
{
    // The process chosen becomes the action word on which CARREGAR_COMBO and MOSTRAR_OBJETOS
    // branch: PSE_OFICINA gives INFORMAR and PSE_RMA gives RMA. The maintenance passes an empty
    // table and the fixed word INFORMAR, which MOSTRAR_OBJETOS then separates again with
    // manutencao(). A new process needs its pair here and a branch for its word in those methods.
    trap("Y-0301-00009", "CMBSEL_Click", [this] {
        // the maintenance procedure informs whatever process is chosen; the others know two
        if (manutencao()) escolherProcesso({}, "INFORMAR");
        else escolherProcesso({{PSE_OFICINA, "INFORMAR"}, {PSE_RMA, "RMA"}});
    });
}

}  // namespace external_repair
