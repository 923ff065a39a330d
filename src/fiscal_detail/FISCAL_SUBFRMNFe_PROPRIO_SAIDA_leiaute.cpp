// The own outgoing NF-e detail's controls: the ten pages of TABGERAL with their nested strips,
// frames, labels and grids, the status strip and the buttons.

#include "FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Sizes are in design units; px turns them into pixels where a Qt call is made directly, as for
// BTFEF below. Each level is 240 narrower than the one around it: page 11640, frame 11400, nested
// frame 11160. Heights drop by 360 and then by 540, the larger step leaving room for the nested
// strip's own titles. Sizes written as LN - 240 or AF - 1560 follow a change here, but the plain
// coordinates do not.
constexpr int LP = 11640, AP = 6420;  // a page of TABGERAL
constexpr int LF = 11400, AF = 6060;  // a frame on such a page
constexpr int LN = 11160, AN = 5520;  // a frame on a nested strip's page

}  // namespace

// Builds from the outside in, because a page must exist before its frame and a frame before its
// labels. The control pointers in the header have no initial value, so nothing may use them or
// attach a handler to them before this has run. It sets geometry and captions and reads no
// document. Run it once per screen: a second call would create another set of controls with the
// same names.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::criarControles()
{
    // --- the status strip and the buttons, outside the tabs
    auto* status = moldura("FRASTATUS_MERIDANO", this, 120, 60, 6000, 600, "SPS-STATUS DO PROCESSO MERIDANO");
    // The three status texts share one row of the 6000 wide frame: 120 to 820, 900 to 4200 and
    // 4300 to 5800.
    LBLSPS = criar<Rotulo>("LBLSPS", 120, 260, 700, 270, status);
    criar<Rotulo>("LBLSTATUS_MERIDANO", 900, 260, 3300, 270, status);
    criar<Rotulo>("LBLAAMM", 4300, 260, 1500, 270, status);
    // Hidden labels are the screen's working storage: they hold a text under a name just as the
    // visible ones do, but take no room in the layout.
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO", status);
    LBLPROCESSO = criarOculto<Rotulo>("LBLPROCESSO", status);
    LBLPRC = criarOculto<Rotulo>("LBLPRC", status);
    LBLPSE = criarOculto<Rotulo>("LBLPSE", status);
    criarOculto<Rotulo>("LBLSPS_NEW", status);
    LBLTpNf = criarOculto<Rotulo>("LBLTpNf");
    // No member points to these labels, so they are reached by name. A misspelling here shows at
    // run time, not when compiling.
    for (const char* n : {"LBLTIPO_OPFI", "LBLIDtRMX", "LBLCRS", "LBLIDtRS", "LBLCMZ", "LBLMODFRETE", "LBLIDtCTRLS",
                          "LBLcFRETE", "LBLIDF_EM", "LBLtpEmis"})
        criarOculto<Rotulo>(QString::fromLatin1(n));

    const char* produtos = "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL";
    // Each entry hands over the address of the member, so that the helper can point it at the
    // button it makes. The six pointers are not usable before this call.
    filaDeBotoes(nullptr, {6240, 120, 840, 480, 900},
                 {{&BTFFD, "BTFFD", "FFD", produtos},
                  {&BTFEF, "BTFEF", "Ficha AEF", produtos},
                  {&BTRPROD, "BTRPROD", "Rprod", produtos},
                  {&BTDANFE, "BTDANFE", "DANFE", "IMPRIMI A DANFE DA NOTA FISCAL"},
                  {&BTXML, "BTXML", "&XML", "GERA O ARQUIVO XML DA NOTA FISCAL"},
                  {&BTPDF, "BTPDF", "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL"}});
    // Gives BTFEF the 840 width named for the row, whatever width the helper chose for its longer
    // caption, and keeps the position and height it was given. It therefore has to follow
    // filaDeBotoes.
    BTFEF->setGeometry(BTFEF->x(), BTFEF->y(), px(840), BTFEF->height());
    BTAJUDA = criar<Botao>("BTAJUDA", 9840, 8040, 960, 480);
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    BtSair = criar<Botao>("BtSair", 10920, 8040, 960, 480);
    BtSair->setText(QStringLiteral("&Sair"));
    // Ends at 9720, short of BTAJUDA at 9840, and starts out hidden, so this strip of the window
    // looks empty until some code shows the grid.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 8040, 9600, 480);
    GRIDDADOS->hide();

    // --- TABGERAL
    TABGERAL = criar<Abas>("TABGERAL", 120, 780, LP, AP + 360);
    // The position in this list is the page number used by pagina() below and by the code that
    // shows or hides tabs. A title inserted before "Produto(s)" would turn page 3 into page 4 and
    // shift every later number, so new pages are cheapest at the end.
    TABGERAL->criarAbas({"Nota Fiscal", "PreNota", "Dest Emit", "Produto(s)", "Total Fiscal", "Financeiro", "Industria",
                         "Transporte", "Dados AD", "Ctrl E/S"});
    // Puts a nested strip on one page of TABGERAL, whose pages must already exist. The strip is AF
    // + 120 = 6180 high; a frame at 60 with height AN ends at 5580, which leaves 600 for the
    // strip's titles and lower edge.
    const auto aninhada = [this](const char* nome, int pagina, const QStringList& abas) {
        return abasNaPagina(TABGERAL, nome, pagina, abas, LF, AF + 120);
    };

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFe", "Ref. Documentos Fiscais", "+Detalhes", "CCe"});
    auto* nfe = moldura("FRADADOSNFe_NFe", TABDADOS->pagina(0), 60, 60, LN, AN, "");
    // Qt does not paint a plain child widget's own palette background unless this is on; without
    // it a changed frame colour would not show.
    nfe->setAutoFillBackground(true);
    // Both fields start with the frame's normal colour: one stays as the value to return to, the
    // other is what corFundoNFe reports. The mask drops the alpha byte that rgb() puts on top, so
    // 0xFFF0F0F0 is kept as 0xF0F0F0, with red in the high byte.
    fundoNFePadrao_ = fundoNFe_ = nfe->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    identificacaoNFe(nfe, 120, {{"LBLIDmDF", "MODELO"}, {"LBLMDF", "mDF"}}, {{"LBLINDICA_FINAL", "CONSUMIDOR FINAL"}},
                     3);
    // the process of emission on a row of its own: its texts run to the width of the frame
    campos(nfe, 3360, {{"LBLPROCESSOEMISSNFE", "PROCESSO DE EMISSÃO"}}, 1);
    chaveDeAcesso(nfe, 3900);
    // The blocks of this frame start at 3360, 3900 and 4440, a step of 540. A block that grows by
    // a row runs into the next one unless the later offsets move too.
    campos(nfe, 4440,
           {{"LBLNFe_EMITIDAPOR", "EMITIDA POR"},
            {"LBLNFe_LIBERADAPOR", "LIBERADA POR"},
            {"LBLNFe_REGISTRADAPOR", "REGISTRADA POR"},
            {"LBLDATA_EMISSAO", "DATA EMISSÃO"},
            {"LBLHORA_EMISSAO", "HORA EMISSÃO"},
            {"LBLdSaiEnt", "DATA SAIDA"}});
    // Created inside the frame but without a caption or a place, so these texts can be written and
    // read by name without being displayed.
    for (const char* n : {"LBLtpAmb", "LBLindPres", "LBLtpImp", "LBLfinNFe", "LBLidDest", "LBLindFinal", "LBLprocEmi"})
        criarOculto<Rotulo>(QString::fromLatin1(n), nfe);
    criarOculto<Rotulo>("LBLhSaiEnt", nfe);
    // The helper makes the frame and the grid inside it in one call and returns the grid; the
    // frame is afterwards known by its own name.
    GRIDRefDF = gradeNoQuadro("FRADADOSNFe_REF", TABDADOS->pagina(1), LN, AN, "", "GRIDRefDF");
    GRIDRefDF->setFixedCols(1);
    auto* det = moldura("FRADADOSNFe_DETALHES", TABDADOS->pagina(2), 60, 60, LN, AN, "");
    campos(det, 240,
           {{"LBLCNOP", "CNOP"},
            {"LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO"},
            {"LBLOFE", "OFE"},
            {"LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA"},
            {"LBLTIPO_OFE", "TIPO OFE"},
            {"LBLTLDF", "TLDF"},
            {"LBLLDF", "LIVRO"},
            {"LBLSITUACAODOCFISCAL", "SITUAÇÃO"},
            {"LBLIDENTIFICA_EMITENTE", "EMITENTE"},
            {"LBLDT_LDF", "DATA LANÇAMENTO"},
            {"LBLDT_VDF", "DATA VALIDADE"}});
    criarOculto<Rotulo>("LBLIDtOFE", det);
    criarOculto<Rotulo>("LBLIDsitdf", det);
    auto* cartas = moldura("FRACCe_CARTAS", TABDADOS->pagina(3), 60, 60, LN, 2400, "");
    GRIDCCe = criar<Grade>("GRIDCCe", 120, 240, LN - 240, 2040, cartas);
    // Fills what the frame above leaves: that one ends at 60 + 2400 = 2460, this one starts 60
    // lower and is AN - 2460 = 3060 high. It ends at 5580, level with the full-height frames on
    // the other pages.
    auto* cce = moldura("FRACCE", TABDADOS->pagina(3), 60, 2520, LN, AN - 2460, "Carta de Correção");
    for (const char* n : {"LBLnCCe", "LBLCARTA_CORRECAO", "LBLFC_DT_HR_EM_CARTACORRECAO"}) criarOculto<Rotulo>(n, cce);

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMX", "RelFat", "ArqLF", "ArqSF"});
    auto* pren = moldura("FRAPRENOTA_PRENOTAFISCAL", TABPRENOTA->pagina(0), 60, 60, LN, AN, "");
    campos(pren, 240,
           {{"LBLPRNF", "PRENOTA"},
            {"LBLNOME_PRENOTA", "NOME PRENOTA"},
            {"LBLTIPO_PRENOTA", "TIPO PRENOTA"},
            {"LBLNR_FISCAL", "NR FISCAL"},
            {"LBLTIPO_FATURAMENTO", "TIPO FATURAMENTO"}});
    criarOculto<Rotulo>("LBLIDtPRNF", pren);
    auto* rmx = moldura("FRAPRENOTA_RMX", TABPRENOTA->pagina(1), 60, 60, LN, AN, "");
    campos(rmx, 240,
           {{"LBLRMX", "RMX"},
            {"LBLTIPO_RMX", "TIPO RMX"},
            {"LBLTIPO_PROTOCOLO", "TIPO PROTOCOLO"},
            {"LBLFC_DT_HR_EM_RMX", "EMITIDO POR"}});
    // the billing number over the grid of what it billed
    auto* relfat = moldura("FRAPRENOTA_RELFAT", TABPRENOTA->pagina(2), 60, 60, LN, AN, "FATURAMENTO FISCAL");
    criar<Rotulo>("LBLMNR_FAT", 120, 300, 900, 240, relfat)->setText(QStringLiteral("NR FAT.:"));
    criar<Rotulo>("LBLNR_FAT", 1080, 300, 1500, 240, relfat);
    // Starts under the number's row and is 4800 high, so it ends at 5400, 120 above the frame's
    // lower edge.
    GRIDRELFAT = criar<Grade>("GRIDRELFAT", 120, 600, LN - 240, AN - 720, relfat);
    GRIDRELFAT->setFixedCols(1);
    auto* arqlf = moldura("FRAPRENOTA_ARQLF", TABPRENOTA->pagina(3), 60, 60, LN, AN, "");
    campos(arqlf, 240, {{"LBLnAEF", "nAEF"}, {"LBLTIPO_TLDF", "TIPO LIVRO FISCAL"}});
    criarOculto<Rotulo>("LBLIDtTLF", arqlf);
    GRIDRELNOTA_ARQSF = gradeNoQuadro("FRAPRENOTA_ARQSF", TABPRENOTA->pagina(4), LN, AN, "", "GRIDRELNOTA_ARQSF");
    GRIDRELNOTA_ARQSF->setFixedCols(1);

    // page 2 "Dest Emit"
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    // Two fields to a row, so the order of the list is the layout: type and name of the issuer
    // first, type and name of the recipient below. Both types carry the caption "TIPO" and differ
    // just by label name.
    campos(dest, 240,
           {{"LBLTIPO_RS_Emit", "TIPO"},
            {"LBLEMITENTE", "EMITENTE"},
            {"LBLTIPO_RS_Dest", "TIPO"},
            {"LBLDESTINATARIO", "DESTINATARIO"}},
           2);
    BTEMITENTE = criar<Botao>("BTEMITENTE", 120, 1500, 1560, 420, dest);
    BTEMITENTE->setText(QStringLiteral("Emit"));
    BTDESTINATARIO = criar<Botao>("BTDESTINATARIO", 1800, 1500, 1560, 420, dest);
    BTDESTINATARIO->setText(QStringLiteral("Dest"));

    // page 3 "Produto(s)"
    TABPRODUTO = aninhada("TABPRODUTO", 3, {"ArqPedido", "RelNota"});
    auto* ped = moldura("FRAPRODUTOS_ARQPEDIDO", TABPRODUTO->pagina(0), 60, 60, LN, AN, "");
    // The page is stacked with little to spare: this grid ends at 2640, GRIDRELDADOS runs from
    // 2700 to 4590, the counters from 4650 to 4890, and the selection frame from 4920 to 5460 in a
    // frame 5520 high. Making one part taller means moving those below it.
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 240, LN - 240, 2400, ped);
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 2700, LN - 240, 1890, ped);
    auto* mi = criar<Rotulo>("LBLMITEM", 120, 4650, 1800, 240, ped);
    mi->setText(QStringLiteral("TOTAL DE ITEMS"));
    criar<Rotulo>("LBLITEM", 1980, 4650, 900, 240, ped);
    auto* mq = criar<Rotulo>("LBLMQTDEITEM", 3000, 4650, 1500, 240, ped);
    mq->setText(QStringLiteral("QTDE ITEMS"));
    criar<Rotulo>("LBLQTDEITEM", 4560, 4650, 900, 240, ped);
    // the item picked on a row of its own below the counters, as wide as the grids: its product's
    // name has the room between the code and the buttons
    auto* sel = moldura("FRAPRODUTOSEL", ped, 120, 4920, LN - 240, 540, "DETALHE DO ITEM SELECIONADO");
    // the caption is wider than the design gives it, the item number narrower
    auto* ms = criar<Rotulo>("LBLMITEMSEL", 120, 240, 1680, 240, sel);
    ms->setText(QStringLiteral("ITEM SELECIONADO"));
    criar<Rotulo>("LBLITEMSEL", 1800, 240, 360, 240, sel);
    criar<Rotulo>("LBLCODIGOSEL", 2160, 240, 1440, 240, sel);
    // The width is what remains before the buttons: 11160 - 240 - 1680 - 60 - 3660 = 5520, so the
    // name ends at 9180, 60 before BTDETALHAR at 9240.
    criar<Rotulo>("LBLNOMEPRODUTOSEL", 3660, 240, LN - 240 - 1680 - 60 - 3660, 240, sel);
    criarOculto<Rotulo>("LBLIDpRNF", sel);
    BTDETALHAR = criar<Botao>("BTDETALHAR", LN - 240 - 1680, 200, 780, 300, sel);
    BTDETALHAR->setText(QStringLiteral("Detalhar"));
    // Placed from the right edge like BTDETALHAR: it runs from 10080 to 10860 in a frame 10920
    // wide, leaving 60 on each side. A wider frame moves both buttons along with it.
    BTANULARSEL = criar<Botao>("BTANULARSEL", LN - 240 - 840, 200, 780, 300, sel);
    BTANULARSEL->setText(QStringLiteral("Anular"));
    GRIDRELNOTA = gradeNoQuadro("FRAPRODUTOS_RELNOTA", TABPRODUTO->pagina(1), LN, AN, "", "GRIDRELNOTA");

    // page 4 "Total Fiscal"
    auto* fis = moldura("FRAFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    // Four fields to a row, so the 28 totals take seven rows. A field inserted in the middle
    // pushes all later ones one place on, and a 29th opens an eighth row.
    campos(fis, 240,
           {{"LBLvTotNF", "TOTAL NF"},
            {"LBLvTotPROD", "TOTAL PRODUTOS"},
            {"LBLvTotBCICMS", "BC ICMS"},
            {"LBLvTotICMS", "ICMS"},
            {"LBLvTotBCIST", "BC ICMS ST"},
            {"LBLvTotIST", "ICMS ST"},
            {"LBLvTotICMSDESON", "ICMS DESONERADO"},
            {"LBLvTotBCPIS", "BC PIS"},
            {"LBLvTotPIS", "PIS"},
            {"LBLvTotBCCOFINS", "BC COFINS"},
            {"LBLvTotCOFINS", "COFINS"},
            {"LBLvTotPISST", "PIS ST"},
            {"LBLvTotCOFINSST", "COFINS ST"},
            {"LBLvTotIPI", "IPI"},
            {"LBLvTotIPIdev", "IPI DEVOLVIDO"},
            {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO"},
            {"LBLvTotFCP", "FCP"},
            {"LBLvTotFCPST", "FCP ST"},
            {"LBLvTotFCPSTRet", "FCP ST RETIDO"},
            {"LBLvTotFCPUF_Dest", "FCP UF DESTINO"},
            {"LBLvTotICMSUF_Dest", "ICMS UF DESTINO"},
            {"LBLvTotICMSUF_Rem", "ICMS UF REMETENTE"},
            {"LBLvTotFRETE", "FRETE"},
            {"LBLvTotSEGURO", "SEGURO"},
            {"LBLvTotDESC", "DESCONTO"},
            {"LBLvTotOUTROS", "OUTROS"},
            {"LBLvTotABTTRIB", "ABATIMENTO"},
            {"LBLvTotTRIB", "TRIBUTOS"}},
           4);

    // page 5 "Financeiro"
    TABFIN = aninhada("TABFIN", 5, {"Faturamento", "Valores ", "Pagamento", "Detalhe Pagamento", "Ordem  de Compra"});
    auto* rec = moldura("FRAFIN_RECEITA", TABFIN->pagina(0), 60, 60, LN, AN, "");
    campos(rec, 240,
           {{"LBLnFat", "nFat"},
            {"LBLNR_RECEITA", "NR RECEITA"},
            {"LBLDOCUMENTO", "DOCUMENTO"},
            {"LBLCTRLE", "CTRLE"},
            {"LBLNR_CTRLE", "NR CTRLE"},
            {"LBLMOEDA_ORIGINAL", "MOEDA"},
            {"LBLCFMO", "FATOR"},
            {"LBLindPag", "indPag"},
            {"LBLtPag", "tPag"}});
    auto* val = moldura("FRAFIN_VALORES", TABFIN->pagina(1), 60, 60, LN, AN, "");
    // The caption "MOEDA" appears twice, for the services and for the sales; the label names keep
    // the two apart, so look these fields up by name and not by caption.
    campos(val, 240,
           {{"LBLSIGLA_SERV", "MOEDA"},
            {"LBLvTotServ", "SERVIÇOS"},
            {"LBLSIGLA_VDA", "MOEDA"},
            {"LBLvTotVda", "VENDAS"},
            {"LBLvTotFat", "FATURADO"},
            {"LBLvTotValor", "VALOR"},
            {"LBLvOrig", "VALOR ORIGINAL"},
            {"LBLvDesc", "DESCONTO"},
            {"LBLvLiq", "LIQUIDO"},
            {"LBLvPag", "PAGO"},
            {"LBLvTroco", "TROCO"}});
    GRIDPAGAMENTO = quadrosPagamento(TABFIN->pagina(2), LN, AN, 240, 1320);
    GRIDINFOPag = gradeNoQuadro("FRAFIN_DETPAGTO", TABFIN->pagina(3), LN, AN, "COBRANÇA", "GRIDINFOPag");
    auto* occsel = moldura("FRAFIN_OCC_SEL", TABFIN->pagina(4), 60, 60, LN, 1080, "");
    campos(occsel, 240, {{"LBLORDEMCOMPRA", "ORDEM DE COMPRA"}}, 2);
    // Takes the rest of the page below the selection frame, which ends at 1140: 1200 + (5520 -
    // 1140) = 5580, the same lower edge as the other frames of this strip.
    auto* occ = moldura("FRAFIN_OCC", TABFIN->pagina(4), 60, 1200, LN, AN - 1140, "Relação de Ordem de Compras");
    MSFlexGrid1 = criar<Grade>("MSFlexGrid1", 120, 240, LN - 240, AN - 1560, occ);

    // page 6 "Industria"
    auto* ind = moldura("FRAINDUSTRIA", TABGERAL->pagina(6), 60, 60, LF, AF, "MAO DE OBRA / INSUMOS");
    // the labour over the inputs, about a third as high; where no cell of it stands, light yellow
    GRIDMAODEOBRA = criar<Grade>("GRIDMAODEOBRA", 120, 240, LF - 240, 1095, ind);
    // The colour has red in its low byte: 0xC0FFFF is red FF, green FF, blue C0. Written in the
    // red-first order that fundoNFe_ uses, the same figure would be a light cyan.
    GRIDMAODEOBRA->setBackColorBkg(0xC0FFFF);
    GRIDMAODEOBRA->setFixedCols(1);
    // Starts 105 below the labour grid, which ends at 1335, and is AF - 1560 = 4500 high, so it
    // ends at 5940, 120 above the frame's edge.
    GRIDINSUMO = criar<Grade>("GRIDINSUMO", 120, 1440, LF - 240, AF - 1560, ind);
    GRIDINSUMO->setFixedCols(1);

    // page 7 "Transporte"
    auto* tr = moldura("FRAEXIBIR_TRANSPORTE_CTRLS", TABGERAL->pagina(7), 60, 60, LF, AF, "");
    auto* transp = moldura("FRATRANSPORTADORA", tr, 120, 240, LF - 240, 2880, "");
    campos(transp, 240,
           {{"LBLMODALIDADE_FRETE", "MODALIDADE FRETE"},
            {"LBLNOME_FRETE", "FRETE"},
            {"LBLTIPO_EMB", "EMBALAGEM"},
            {"LBLcTP", "CODIGO"},
            {"LBLTRANSPORTADORA", "TRANSPORTADORA"},
            {"LBLQTD_VOL", "VOLUMES"}});
    // Nested in the carrier frame, so its coordinates count from there: it ends at 1440 + 1320 =
    // 2760 inside a height of 2880, and LF - 480 leaves 120 on either side.
    auto* col = moldura("FRACOLETA", transp, 120, 1440, LF - 480, 1320, "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
    campos(col, 240, {{"LBLTIPO_COLETA", "TIPO DE COLETA"}});
    BTTRANSPORTE = criar<Botao>("BTTRANSPORTE", 120, 3240, 1560, 420, tr);
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    // Comes below the button, which ends at 3660, and stops at 3780 + 2160 = 5940, inside the
    // page's frame.
    GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 3780, LF - 240, AF - 3900, tr);
    GRIDESPECIEVOL->setFixedCols(1);

    // page 8 "Dados AD"
    auto* ad = moldura("FRADADOSAD", TABGERAL->pagina(8), 60, 60, LF, AF, "Dados Adicionais-Fisco-Contribuinte");
    textosAdicionais(ad, LF - 240, 300, 3060, 2640);

    // page 9 "Ctrl E/S"
    auto* ctl = moldura("FRACONTROLE", TABGERAL->pagina(9), 60, 60, LF, AF, "");
    // Gets no text here, so it stays blank until other code writes one; the fields begin at 600 to
    // leave its row free.
    criar<Rotulo>("LBLMTIPOCTRL", 120, 240, 2400, 240, ctl);
    campos(ctl, 600,
           {{"LBLTIPO_CTRLS", "TIPO"},
            {"LBLNOME_CTRLS", "CONTROLE"},
            {"LBLNR_CTRLS", "NR CTRLS"},
            {"LBLNR_ERM", "NR ERM"},
            {"LBLDATASAIDA", "DATA SAIDA"},
            {"LBLFC_DT_HR_EM_CTRLS", "REGISTRADO POR"}});
    BTCTRLES = criar<Botao>("BTCTRLES", 120, 2040, 1560, 420, ctl);
    BTCTRLES->setText(QStringLiteral("Ctrl E/S"));

    // This label was made by campos as one of the PreNota fields, which sets no member, so the
    // pointer is looked up by name. The lookup must come after the page is built and must use the
    // same spelling.
    LBLNR_FISCAL = rotulo(QStringLiteral("LBLNR_FISCAL"));
    // The combo is not created by name in this method but by one of the helpers called above,
    // hence the search at the end. qobject_cast yields null if the control found is not a Combo,
    // so a changed name or type shows up at the first use of the pointer.
    CMBTIPODE_EMISSAONFe = qobject_cast<Combo*>(controle(QStringLiteral("CMBTIPODE_EMISSAONFe")));
}

}  // namespace fiscal_detail
