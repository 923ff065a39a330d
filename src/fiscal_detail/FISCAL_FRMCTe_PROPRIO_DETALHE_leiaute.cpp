// The own outgoing NF-e lookup's controls: the button row, the entry band and the status panel in
// one place, the collection grid, and TABGERAL's eight pages with their nested strips, frames,
// static texts and data labels.

#include "FISCAL_FRMCTe_PROPRIO_DETALHE.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// The sizes are in twips, like the other coordinates handed to criar and moldura here. Frames
// start at 60,60 on their page, so LF is LP less 240 and ends at 11460 of 11640. LN takes another
// 240 off LF for the second level of nesting, while AN gives up 540 of AF, because a nested strip
// also spends height on its own row of tabs.
constexpr int LP = 11640, AP = 5520;  // a page of TABGERAL
constexpr int LF = 11400, AF = 5280;  // a frame on such a page
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

// The controls are built from the top of the window down, each placed relative to its parent.
// Those made through campos, ocultos and tituloSobreValores are known by name, so a call to rotulo
// or controleComo must come after the one that creates the control. The block at the end that
// fills dados_ needs the whole tree and has to stay last.
void FISCAL_FRMCTe_PROPRIO_DETALHE::criarControles()
{
    // --- the button row
    botaoComando(BtCancelar, "BtCancelar", 4320, "&Cancelar", "");
    // The five buttons from here on stand 1080 apart, from 6480 to 10800, which is also the right
    // end of the row. Another button has to go to the left of this one.
    botaoComando(BTRPROD, "BTRPROD", 6480, "Rprod", "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    botaoComando(BTDANFE, "BTDANFE", 7560, "DANFE", "IMPRIMI A DANFE DA NOTA FISCAL");
    botaoComando(BTXML, "BTXML", 8640, "&XML", "VISUALIZA O ARQUIVO XML DA NOTA FISCAL");
    botaoComando(BTPDF, "BTPDF", 9720, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    botaoComando(BtSair, "BtSair", 10800, "&Sair", "");
    // the window's two rules, along its top edge and under the button row, as the lookups by
    // number of the same design draw them
    criarReguas({{"Line1", 0}, {"Line5", 1080}});

    // --- the entry band
    FRAOPCAO = moldura("FRAOPCAO", this, 120, 1200, 11655, 1335, "");
    // Both combos are pick-only and belong to the screen's own state, so they are also named in
    // the exclusions of rotulosEmBranco below. Without that, blank as they are here, they would
    // count as document data.
    CMBSEL = criar<Combo>("CMBSEL", 120, 240, 3600, 315, FRAOPCAO);
    CMBSEL->setEditable(false);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 720, 3600, 315, FRAOPCAO);
    CMBOPCAO->setEditable(false);
    // The search frame covers 3840 to 8400 of the entry band, between the combos, which end at
    // 3720, and the help label, which starts at 8520. Widening any of the three means moving its
    // neighbours.
    auto* pesquisa =
        moldura("FRAPESQUISA", FRAOPCAO, 3840, 60, 4560, 1200, "INFORME O NUMERO DA NOTA FISCAL E TECLE ENTER");
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 120, 300, 4320, 240, pesquisa);
    LBLMOSTRAOS->setText(QStringLiteral("CTe.:"));
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 660, 2400, 315, pesquisa);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 8520, 120, 3000, 1080, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // These hidden labels carry the screen's step and identity as text. They are created blank, so
    // each is listed again in the exclusions at the end; a new state label needs the same entry.
    LBLPROCESSO = criarOculto<Rotulo>("LBLPROCESSO", FRAOPCAO);
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO", FRAOPCAO);
    LBLSELECAO = criarOculto<Rotulo>("LBLSELECAO", FRAOPCAO);
    LBLCFS = criarOculto<Rotulo>("LBLCFS", FRAOPCAO);
    LBLPRC = criarOculto<Rotulo>("LBLPRC", FRAOPCAO);
    LBLPSE = criarOculto<Rotulo>("LBLPSE", FRAOPCAO);

    // --- the status panel, in the entry band's place
    auto* mostra = moldura("FRAMOSTRA", this, 120, 1200, 11655, 1335, "");
    // The panel has the same rectangle as FRAOPCAO, 120,1200 by 11655 x 1335, so just one of the
    // two can be on view at a time.
    criar<Rotulo>("LBLSTATUSMERIDANO", 120, 180, 7800, 300, mostra);
    int x = 120;
    // The first element spells out std::pair so that the bare braces after it take the same type.
    // Each label is 1500 wide and x advances by 1560: the five start at 120, 1680, 3240, 4800 and
    // 6360, and the last ends at 7860, short of the SPS label at 8160. A sixth would run into it.
    for (auto [nome, legenda] : {std::pair{"LBLMS_EXPEDICAO", "RMX"},
                                 {"LBLMS_NF_REGISTRO", "REGISTRAR"},
                                 {"LBLMS_NF_LIBERAR", "LIBERAR"},
                                 {"LBLMS_CTRLSAIDA_COL_ENTREGA", " CTRL SAIDA"},
                                 {"LBLMS_NF_CTRLSAIDA", "PROTOCOLO"}}) {
        auto* l = criar<Rotulo>(QString::fromLatin1(nome), x, 540, 1500, 300, mostra);
        // fromLatin1 reads one character per byte, so these captions must stay plain ASCII. An
        // accented one from UTF-8 source would show two wrong characters; accented texts here go
        // through QStringLiteral.
        l->setText(QString::fromLatin1(legenda));
        l->setAlignment(Qt::AlignCenter);
        x += 1560;
    }
    auto* sps = criar<Rotulo>("LBLMSPS", 8160, 180, 600, 300, mostra);
    sps->setText(QStringLiteral("SPS"));
    criar<Rotulo>("LBLSPS", 8820, 180, 1200, 300, mostra);
    criar<Rotulo>("LBLSTATUSPARADO", 120, 900, 11400, 300, mostra);

    // --- the collection grid
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11655, 5655);

    // the pre-invoice's detail lines and the invoice body: no step shows them
    GRIDRELPRENOTADETALHE = criarOculto<Grade>("GRIDRELPRENOTADETALHE");
    // Both grids are given no position or parent, unlike GRIDDADOS, which starts at 120,2640.
    // TABGERAL below starts at that same point, so the collection grid and the pages have to take
    // turns on the screen.
    GRIDCORPONF = criarOculto<Grade>("GRIDCORPONF");

    // --- TABGERAL
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP + 360);
    // The order of this list fixes the page numbers, counted from 0, that aninhada, abasNaPagina
    // and TABGERAL->pagina use below. A page inserted in the middle shifts every later number. The
    // extra 360 of height on top of AP is for the row of tabs.
    TABGERAL->criarAbas(
        {"NOTA FISCAL", "CTRL E/S", "PRODUTOS ", "RAZÃO SOCIAL", "FISCAL", "FAT/FIN", "TRANSPORTE", "+DETALHES"});
    // A nested strip fills its page at LF by AF + 120, that is 11400 x 5400 within the 5520 of AP.
    // Pages 0, 1, 5 and 7 get one; the other four hold a single frame directly.
    const auto aninhada = [this](const char* nome, int pagina, const QStringList& abas) {
        return abasNaPagina(TABGERAL, nome, pagina, abas, LF, AF + 120);
    };

    // page 0 "NOTA FISCAL"
    TABNOTA = aninhada("TABNOTA", 0, {"EMISSÃO", "PRENOTA", "RMR/RMERC", "RMX", "+DETALHES"});
    auto* emissao = moldura("FRAEMISSAO", TABNOTA->pagina(0), 60, 60, LN, AN, "");
    // the design's heading lines over their values: the number, series and date; the exit and
    // entry marks; the version and the time
    tituloSobreValores(emissao, "LBLMNR_DF", QStringLiteral("   NOTA FISCAL ELETRONICA           SERIE    EMISSÃO"),
                       120, 120, 0, {{"LBLNR_DF", "NOTA"}, {"LBLSERIE", "SERIE"}, {"LBLDT_DF", "EMISSÃO"}}, 1500);
    tituloSobreValores(emissao, "LBLMNFS", QStringLiteral("S    E"), 6000, 120, 0, {{"LBLNFS", "S"}, {"LBLNFE", "E"}},
                       300);
    criar<Rotulo>("LBLMDF", 7200, 360, 900, 270, emissao);
    // Eight fields in three columns take three rows. From 720 to the version line at 2340 there
    // are 1620 twips, 540 for each row, so a ninth field still fits but a tenth would open a
    // fourth row over that line.
    campos(emissao, 720,
           {{"LBLTPEMISSAO", "TIPO EMISSÃO NFe"},
            {"LBLNOMEFINALIDADE", "FINALIDADE NFe"},
            {"LBLAMBIENTENFe", "IDENTIFICAÇÃO AMBIENTE"},
            {"LBLINDICA_PRESENCA", "INDICADOR DE PRESENÇA"},
            {"LBLINDICA_FINAL", "INDICADOR FINAL"},
            {"LBLFORMATOIMPDANFE", "IMPRESSÃO DO DANFE"},
            {"LBLNFe_EMITIDAPOR", "EMITIDO POR -DATA E HORA"},
            {"LBLcNF", "cNF"}},
           3);
    // the key's check digit beside its numeric code, under the one caption "cNF"
    {
        // A widget reports its geometry in pixels while criar expects twips, hence px() in one
        // direction and TWIPS_POR_PIXEL in the other. The number gives up 720 twips, which the
        // check digit uses as a gap of 120 and a width of 600, so the pair fills the space the
        // field had alone. The resize must come first, since the digit's position is read from the
        // new width.
        Rotulo* cnf = rotulo(QStringLiteral("LBLcNF"));
        cnf->resize(cnf->width() - px(720), cnf->height());
        criar<Rotulo>("LBLcDV", (cnf->x() + cnf->width()) * TWIPS_POR_PIXEL + 120, cnf->y() * TWIPS_POR_PIXEL, 600, 270,
                      emissao);
    }
    tituloSobreValores(emissao, "LBLMVERSAO", QStringLiteral("VERSÃO  NFe                DATA HORA UTC"), 120, 2340, 0,
                       {{"LBLVERSAO", "VERSÃO"}, {"LBLUTC", "DATA HORA UTC"}}, 3000);
    campos(emissao, 3480,
           {{"LBLPROCESSOEMISSNFE", "PROCESSO DE EMISSÃO DA NFe"},
            {"LBLCHAVE", "CHAVE DE ACESSO GERADA PELO SISTEMA MERIDANO 18.0 DE ACORDO COM AS NORMAS DO MANUAL NFe "}},
           1);
    // The hidden labels keep the codes whose descriptions stand in the visible fields above. Being
    // hidden does not keep a label out of dados_; blank ones belong to it unless excluded by name.
    ocultos(emissao,
            {"LBLtpNF", "LBLtpEmis", "LBLfinNFe", "LBLtpAmb", "LBLindPres", "LBLindFinal", "LBLprocEmi", "LBLtpImp"});
    // The label was created by name in tituloSobreValores, so the member can be set only from here
    // on. It is also excluded from the data labels at the end.
    LBLNR_DF = rotulo(QStringLiteral("LBLNR_DF"));

    auto* prenota = moldura("FRAPRENOTA", TABNOTA->pagina(1), 60, 60, LN, AN, "PRENOTA");
    campos(prenota, 240,
           {{"LBLPRNF", ""},
            {"LBLTIPO_PRENOTA", ""},
            {"LBLNR_FISCAL", "NR FISCAL"},
            {"LBLPRENOTA_EMITIDAPOR", "EMITIDO POR -DATA E HORA"}});
    ocultos(prenota, {"LBLIDtPRNF"});
    // The two inner frames are placed relative to FRAPRENOTA: this one runs from 1500 to 3000 and
    // the next from 3060 to 4140, inside the 4740 of AN. The four fields above them must end
    // before 1500.
    auto* saida = moldura("FRAPRENOTA_SAIDA", prenota, 120, 1500, LN - 240, 1500, "EXPEDICAO");
    campos(saida, 240,
           {{"LBLNFe_REGISTRADAPOR", "REGISTRADA POR -DATA E HORA"},
            {"LBLNFe_LIBERADAPOR", "LIBERADA POR -DATA E HORA"},
            {"LBLSEPARADOPOR", "SEPARADO POR -DATA E HORA"}});
    auto* entrada = moldura("FRAPRENOTA_ENTRADA", prenota, 120, 3060, LN - 240, 1080, "RECEBIMENTO FISCAL");
    campos(entrada, 240, {{"Label5", "XML"}, {"Label4", "ENTRADA DO ARQUIVO XML -DATA E HORA"}}, 2);

    auto* rmr = moldura("FRARMR", TABNOTA->pagina(2), 60, 60, LN, AN, "");
    campos(rmr, 240,
           {{"LBLRMR", "RMR"},
            {"LBLTIPO_RMR", "TIPO DE RMR"},
            {"LBLTIPO_RMERC", "TIPO DE RMERC"},
            {"LBLRMR_EMITIDOPOR", "EMITIDO POR -DATA E HORA"}});
    ocultos(rmr, {"LBLIDtRMR", "LBLIDtRMERC"});

    auto* rmx = moldura("FRARMX", TABNOTA->pagina(3), 60, 60, LN, AN, "");
    campos(rmx, 240,
           {{"LBLRMX", "RMX"},
            {"LBLTIPO_RMX", "TIPO DE RMX"},
            {"LBLRMX_EMITIDOPOR", "EMITIDO POR -DATA E HORA"},
            {"LBLCTRL", ""},
            {"LBLNR_CTRL", ""},
            {"LBLOCC", ""},
            {"LBLNR_OCC", ""}});
    ocultos(rmx, {"LBLIDtRMX"});
    // This method keeps no pointer to the button, so its name is the handle for whoever attaches
    // the click; renaming it here breaks such a lookup. The same goes for the other buttons made
    // through a local variable.
    auto* detalharRmx = criar<Botao>("BTCSTAR_RMX", 120, 1500, 1560, 420, rmx);
    detalharRmx->setText(QStringLiteral("Detalhar RMX"));
    auto* serv = moldura("FRAPRNF_SERV", rmx, 120, 2040, 5400, 1080, "PRENOTA DE SERVIÇO");
    campos(serv, 240, {{"LBLVEM", "VEM"}, {"LBLNOTADEENTRADA", "NOTA DE ENTRADA"}}, 2);
    // The width LN - 5760 is 5400, equal to the service frame's. The two cover 120 to 5520 and
    // 5640 to 11040, with 120 between them and at the right edge.
    auto* vda = moldura("FRAPRNF_VDA", rmx, 5640, 2040, LN - 5760, 1080, "PRENOTA DE VENDA");
    campos(vda, 240, {{"LBLPEDIDOCLIENTE", "PEDIDO CLIENTE"}}, 1);

    auto* detalhes = moldura("FRADETALHES", TABNOTA->pagina(4), 60, 60, LN, AN, "");
    campos(detalhes, 120,
           {{"LBLTIPO_LANCAMENTOFISCAL", "TLF-TIPO DE LANÇAMENTO FISCAL"},
            {"LBLOPERACAO_ESPECIFICA", "OFE-OPERAÇÃO ESPECIFICA"},
            {"LBLTIPO_OFE", "TIPO DE OFE-OPERAÇÃO  ESPECIFICA"},
            {"LBLModDocFiscal", "MODELO DO DOCUMENTO FISCAL"},
            {"LBLSITUACAODOCFISCAL", "SITUAÇÃO DO DOCUMENTO FISCAL"},
            {"LBLDT_LDF", "DT LDF"},
            {"LBLDT_VDF", "DT VDF"},
            {"LBLAAMM", "AAMM"},
            {"LBLdSaiEnt", "dSaiEnt"},
            {"LBLhSaiEnt", "hSaiEnt"}},
           2);
    // This field has a call of its own because its long caption needs the full width of one
    // column. The ten fields above fill five rows in two columns, starting at 120, and must end
    // before 3000.
    campos(detalhes, 3000, {{"LBLIDENTIFICA_EMITENTE", "IDF_EM-IDENTIFICAÇÃO DO EMITENTE DA NOTA FISCAL"}}, 1);
    ocultos(detalhes, {"LBLTLF", "LBLOFE", "LBLIDtOFE", "LBLIDmDF", "LBLIDsitdf"});
    // Created apart from the other hidden codes because the member needs the pointer, which
    // ocultos is not asked for.
    LBLIDF_EM = criarOculto<Rotulo>("LBLIDF_EM", detalhes);

    // page 1 "CTRL E/S"
    TABCTRL = aninhada("TABCTRL", 1, {"CONTROLE", "PROTOCOLO", "RESPONSAVEL"});
    auto* controle = moldura("FRACONTROLE", TABCTRL->pagina(0), 60, 60, LN, AN, "");
    campos(controle, 240, {{"LBLNR_CTRLS", "CTRLS"}, {"LBLTIPO_CTRLS", "TIPO DE CTRLS"}, {"Label1", ""}});
    // A caption's name is the value's name with an M after the LBL prefix: LBLTIPO_CTRLS has
    // LBLMTIPO_CTRLS. The tooltip goes on the caption, so the lookup needs the field created just
    // above.
    rotulo(QStringLiteral("LBLMTIPO_CTRLS"))
        ->setToolTip(QStringLiteral("VALOR TOTAL DA NOTA ,  E A SOMA DO VALOR DE CADA NOTA,VALOR DA NOTA"));
    auto* erm = moldura("FRAERM", TABCTRL->pagina(1), 60, 60, LN, AN, "PROTOCOLO DE SAIDA");
    campos(erm, 240, {{"LBLNR_ERM", "NR_ERM"}});
    moldura("FRARESPONSAVEL", TABCTRL->pagina(2), 60, 60, LN, AN, "RESPONSAVEL");

    // page 2 "PRODUTOS "
    auto* produtos = moldura("FRAPRODUTOS", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    const QString dicaItens = QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO");
    // Builds a caption and a larger, coloured count beside it. mid(3) drops the LBL prefix, so
    // "LBLITEM" gives the caption "LBLMITEM", the naming that campos follows; a name with another
    // prefix would lose its first three letters. The lambda holds produtos and dicaItens by
    // reference and is meant for use within this method.
    const auto contagem = [&](const char* nome, const char* legenda, int xl, int xv, QColor fundo) {
        auto* m =
            criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome).mid(3), xl, 240, 1500, 300, produtos);
        m->setText(QString::fromLatin1(legenda));
        m->setToolTip(dicaItens);
        auto* v = criar<Rotulo>(QString::fromLatin1(nome), xv, 180, 1200, 420, produtos);
        QFont f = v->font();
        f.setBold(true);
        f.setPointSizeF(13.5);
        v->setFont(f);
        // A label does not paint its own background by default, so the palette colour set below
        // would not show without this. font() and palette() hand out read-only values, which is
        // why each is copied, changed and set back.
        v->setAutoFillBackground(true);
        QPalette p = v->palette();
        p.setColor(QPalette::Window, fundo);
        v->setPalette(p);
    };
    contagem("LBLITEM", "TOTAL DE ITEMS", 120, 1680, QColor(224, 224, 224));
    contagem("LBLQTDEITEM", "QTDE ITEMS", 3000, 4560, QColor(255, 255, 0));
    auto* msg = criar<Rotulo>("LBLMSGPRODUTO", 120, 780, LF - 240, 300, produtos);
    msg->setText(QStringLiteral(
        "DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 1200, 11175, 1935, produtos);
    GRIDPEDIDO->setFixedCols(1);
    // Both background colours, this one and the green below, read the same with red and blue
    // swapped. Before using one that does not, check which byte order setBackColorBkg takes.
    GRIDPEDIDO->setBackColorBkg(0xFFC0FF);  // light pink beyond the cells
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 3240, 11055, 1815, produtos);
    GRIDRELDADOS->setFixedCols(1);
    GRIDRELDADOS->setBackColorBkg(0x00FF00);  // bright green beyond the cells
    // The frame is 5280 wide, from 6000 to 11280, and starts after the second count, which ends at
    // 5760. Inside, the labels run up to 4320 and the two buttons take 4380 to 4740 and 4800 to
    // 5160, so there is almost no slack for widening one.
    auto* selecionado = moldura("FRAPRODUTOSEL", produtos, 6000, 60, LF - 6120, 660, "DETALHE DO ITEM SELECIONADO");
    // the caption is wider than the design gives it, the item number narrower
    auto* ms = criar<Rotulo>("LBLMITEMSEL", 120, 300, 1680, 270, selecionado);
    ms->setText(QStringLiteral("ITEM SELECIONADO"));
    ms->setToolTip(dicaItens);
    criar<Rotulo>("LBLITEMSEL", 1800, 300, 360, 270, selecionado);
    criar<Rotulo>("LBLCODIGOSEL", 2160, 300, 900, 270, selecionado);
    criar<Rotulo>("LBLNOMEPRODUTOSEL", 3120, 300, 1200, 270, selecionado);
    ocultos(selecionado, {"LBLIDpRNF", "LBLCODPROD"});
    BTDETALHAR = criar<Botao>("BTDETALHAR", 4380, 240, 360, 360, selecionado);
    BTANULARSEL = criar<Botao>("BTANULARSEL", 4800, 240, 360, 360, selecionado);
    BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));

    // page 3 "RAZÃO SOCIAL"
    auto* razao = moldura("FRARAZAOSOCIAL", TABGERAL->pagina(3), 60, 60, LF, AF, "");
    campos(razao, 240,
           {{"LBLTPRS_EMITENTE", ""},
            {"LBLEMITENTE", "EMITENTE "},
            {"LBLTPRS_DESTINATARIO", ""},
            {"LBLDESTINATARIO", "DESTINATARIO"}},
           2);
    campos(razao, 1440,
           {{"LBLCNPJ_EMIT", "CNPJ EMITENTE"},
            {"LBLIE_EMIT", "INSCR.ESTADUAL"},
            {"LBLREGIME", "REGIME TRIBUTARIO"},
            {"LBLUFE", "UF"},
            {"LBLCCM", "CCM"},
            {"LBLCMFG", "CMFG"}},
           3);
    const QString dicaRazao =
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
    // These tooltips sit on the values themselves, not on the captions, because the text tells the
    // user to double-click the label that shows the name.
    rotulo(QStringLiteral("LBLEMITENTE"))->setToolTip(dicaRazao);
    rotulo(QStringLiteral("LBLDESTINATARIO"))->setToolTip(dicaRazao);
    for (const char* n : {"LBLTPRS_EMITENTE", "LBLTPRS_DESTINATARIO"})
        rotulo(QString::fromLatin1(n))->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    // the issuer's state code beside its state, under the one caption "UF"
    Rotulo* uf = rotulo(QStringLiteral("LBLUFE"));
    // The state is cut to 1200 twips and its code starts at 1440, which is 120 + 1200 + 120. That
    // number is fixed, while the row is read from the label, so LBLUFE must remain in the frame's
    // left column: adding or removing a field before it in the list separates the two.
    uf->setGeometry(uf->x(), uf->y(), px(1200), uf->height());
    criar<Rotulo>("LBLcUFE", 1440, uf->y() * TWIPS_POR_PIXEL, 1200, 270, razao);
    ocultos(razao, {"LBLCRT", "LBLCMZ", "LBLCRS", "LBLIDtRS"});
    auto* emitente = criar<Botao>("BTEMITENTE", 120, 2700, 2400, 420, razao);
    emitente->setText(QStringLiteral("DETALHES DO EMITENTE"));
    auto* destinatario = criar<Botao>("BTDESTINATARIO", 2640, 2700, 2400, 420, razao);
    destinatario->setText(QStringLiteral("DETALHES DO DESTINATARIO"));

    // page 4 "FISCAL"
    auto* fiscal = moldura("FRAFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    // the nature's code before its text, under the one caption
    campos(fiscal, 240, {{"LBLNATUREZAOP", "NATUREZA DE OPERAÇÃO"}}, 1);
    {
        Rotulo* natureza = rotulo(QStringLiteral("LBLNATUREZAOP"));
        // The text moves right by 1080 and loses the same width, so its right edge stays put. The
        // space gained holds the code, 960 wide plus a gap of 120. The code's 120,480 is fixed, so
        // moving the field's top from 240 means moving the code too.
        natureza->setGeometry(natureza->x() + px(1080), natureza->y(), natureza->width() - px(1080),
                              natureza->height());
        criar<Rotulo>("LBLCNOP", 120, 480, 960, 270, fiscal);
    }
    // Fifteen fields in four columns take four rows, with one place left in the last.
    campos(fiscal, 840,
           {{"LBLvTotBCICMS", "BASE ICMS"},
            {"LBLvTotICMS", "ICMS "},
            {"LBLvTotBCIST", "BASE ICMSST"},
            {"LBLvTotICMSDESON", "ICMS DESONERAÇÃO"},
            {"LBLvTotBCPIS", "BC PIS"},
            {"LBLvTotPIS", "PIS"},
            {"LBLvTotPISST", "PISST"},
            {"LBLvTotBCCOFINS", "BC COFINS"},
            {"LBLvTotCOFINS", "COFINS"},
            {"LBLvTotCOFINSST", "COFINSST         "},
            {"LBLvTotTRIB", "TOTAL IMPOSTOS"},
            {"LBLvTotABTTRIB", "ABAT. TRIBUTOS"},
            {"LBLvTotIIMPORT", "VL TOTAL I.IMPORTAÇÃO"},
            {"LBLvTotPROD", "TOTAL DOS PRODUTOS"},
            {"LBLvTotNF", "TOTAL NOTA FISCAL"}},
           4);

    // page 5 "FAT/FIN"
    TABFATFIN = aninhada("TABFATFIN", 5, {"FATURAMENTO", "COBRANÇA", "DUPLICATA/FATURA"});
    auto* fat = moldura("FRAFATURAMENTO", TABFATFIN->pagina(0), 60, 60, LN, AN, "");
    campos(fat, 120,
           {{"LBLvTotVda", "TOTAL VENDA"},
            {"LBLvTotServ", "TOTAL DE SERVIÇO"},
            {"LBLvTotFRETE", "VALOR FRETE"},
            {"LBLvTotSEGURO", "VALOR SEGURO"},
            {"LBLvTotOUTROS", "VALOR OUTROS"},
            {"LBLvTotDESC", "VALOR DESC"},
            {"LBLvTotIPI", "IPI"},
            {"LBLvTotIST", "ICMS ST"},
            {"LBLvRECEITA", "VALOR RECEITA"},
            {"LBLMOEDA", "MOEDA"}},
           4);
    ocultos(fat, {"LBLSIGLATOTVENDA", "LBLSIGLATOTPEDIDO", "LBLCFMO", "LBLcMO"});
    // the receivable's value after "R$"
    {
        Rotulo* receita = rotulo(QStringLiteral("LBLvRECEITA"));
        // The value is moved 480 to the right before the currency sign is placed, so the sign's
        // position subtracts 480 again to reach the value's former left edge. The sign is 420
        // wide, which leaves 60 before the amount.
        receita->setGeometry(receita->x() + px(480), receita->y(), receita->width() - px(480), receita->height());
        criar<Rotulo>("LBLMRS_RECEITA", (receita->x() - px(480)) * TWIPS_POR_PIXEL, receita->y() * TWIPS_POR_PIXEL, 420,
                      270, fat)
            ->setText(QStringLiteral("R$"));
    }
    auto* valFrete = moldura("FRAVALFRETE", fat, 120, 1860, LN - 240, 1020, "VALORES DO FRETE");
    campos(valFrete, 240,
           {{"LBLvTotSEGURADO", "VALOR SEGURADO:"},
            {"LBLvTotTRANSP", "VALOR DO TRANSPORTE:"},
            {"LBLvTotENTREGA", "VALOR DA TAXA DE ENTREGA"}});
    rotulo(QStringLiteral("LBLMvTotSEGURADO"))
        ->setToolTip(QStringLiteral("VALOR SEGURADO E O VALOR QUE A APOLICE DA MERCADORIA ESTA SEGURADA"));
    rotulo(QStringLiteral("LBLMvTotTRANSP"))
        ->setToolTip(QStringLiteral("VALOR FRETE - VALOR DO SERVIÇO PARA TRANSPORTAR A MERCADORIA"));
    rotulo(QStringLiteral("LBLMvTotENTREGA"))
        ->setToolTip(QStringLiteral("TAXA DE ENTREGA - TAXA COBRADA PARA ENTREGAR A MERCADORIA NA SUA LOLALIDADE"));
    auto* financeiro = moldura("FRAFINANCEIRO", TABFATFIN->pagina(1), 60, 60, LN, AN, "");
    // The financial page is split into four equal frames: q is (11160 - 240) / 4 = 2730, and each
    // frame is q - 60 = 2670 wide. They start at 120, 2850, 5580 and 8310, the last ending at
    // 10980. The instalment grid begins at 2100, below their end at 2040.
    const int q = (LN - 240) / 4;
    auto* operacao = moldura("FRAOPFI_OPERACAO", financeiro, 120, 120, q - 60, 1920, "PAGAMENTO");
    campos(operacao, 240,
           {{"LBLOPERACAO_FINANCEIRA", "PAGAMENTO"},
            {"LBLTIPO_OPFI", "TIPO PAGAMENTO"},
            {"LBLFORMA_OPFI", "FORMA PAGAMENTO"}},
           1);
    ocultos(operacao, {"LBLOpfi", "LBLTOpfi", "LBLfOpfi"});
    auto* parcela = moldura("FRAOPFI_PARCELA", financeiro, 120 + q, 120, q - 60, 1920, "FORMA DE PARCELAMENTO");
    // the term stands under the frame's title alone: the frame's one caption names the instalments
    campos(parcela, 240, {{"LBLPRAZO_OPFI", ""}, {"LBLTPAR", "NR PARCELA.:"}}, 1);
    ocultos(parcela, {"LBLpOPFI"});
    auto* vencimento = moldura("FRAOPFI_VENCTO", financeiro, 120 + 2 * q, 120, q - 60, 1920, "");
    campos(vencimento, 240, {{"LBLDT_VCTO", "VENCIMENTO"}}, 1);
    auto* especial = moldura("FRAESPECIAL", financeiro, 120 + 3 * q, 120, q - 60, 1920, "COBRANCA ESPECIAL");
    campos(especial, 240, {{"LBLBANCO", "BANCO"}, {"LBLAGCC", "AGENCIA"}, {"LBLCCORRENTE", "CONTA CORRENTE"}}, 1);
    ocultos(especial, {"LBLNRBANCO", "LBLTITCONTA", "LBLCGC", "LBLIMPRBOLETO", "LBLNRBOLETO"});
    GRIDFATURA = criar<Grade>("GRIDFATURA", 120, 2100, LN - 240, 2520, financeiro);
    GRIDFATURA->setFixedCols(1);

    // page 6 "TRANSPORTE"
    auto* transporte = moldura("FRATRANSPORTE", TABGERAL->pagina(6), 60, 60, LF, AF, "");
    // The CMB names in this page's calls yield combos rather than labels, and the loop further
    // down fetches them as such by these names.
    campos(transporte, 240, {{"CMBMODFRETE", "MODALIDADE DE FRETE"}}, 2);
    ocultos(transporte, {"LBLMODFRETE"});
    auto* transportadora = moldura("FRATRANSPORTADORA", transporte, 120, 900, LF - 240, 1200, "");
    campos(transportadora, 240,
           {{"CMBFRETE", "CONTA FRETE .:"}, {"LBLTRANSPORTADORA", ""}, {"CMBTIPOSAIDA", "TIPO DE SAIDA"}});
    ocultos(transportadora, {"LBLcFRETE", "LBLcTP", "LBLIDtCTRLS"});
    auto* coleta =
        moldura("FRACOLETA", transporte, 120, 2160, LF - 240, 900, "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
    campos(coleta, 240, {{"CMBTIPO_COLETA", ""}}, 2);
    ocultos(coleta, {"LBLTTCM"});
    // AF - 3240 is 2040, so the grid ends at 5160, 120 above the frame's lower edge. It starts at
    // 3120, after the collection frame's end at 3060.
    GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 3120, LF - 240, AF - 3240, transporte);

    // page 7 "+DETALHES"
    TABDETALHES = aninhada("TABDETALHES", 7, {"DADOS ADICIONAIS", "IMPORTAÇÃO/EXPORTAÇÃO", "DEVMERC"});
    auto* dadosAd = moldura("FRADADOSAD", TABDETALHES->pagina(0), 60, 60, LN, AN, "");
    // The buttons below stand at 4020 because the texts reach 2040 + 1800 = 3840. Taller texts
    // push the buttons down, and these have only 300 left before the frame ends at 4740.
    textosAdicionais(dadosAd, LN - 240, 120, 2040, 1800);
    auto* carta = criar<Botao>("BTCARTACOREECAO", 120, 4020, 2400, 420, dadosAd);
    carta->setText(QStringLiteral("CARTA DE CORREÇÃO"));
    auto* processo = criar<Botao>("BTPROCESSO", 2640, 4020, 2400, 420, dadosAd);
    processo->setText(QStringLiteral("DETALHES DO PROCESSO"));

    // the pick-only combos of the pages take their texts from the document
    for (const char* n : {"CMBMODFRETE", "CMBFRETE", "CMBTIPOSAIDA", "CMBTIPO_COLETA"})
        controleComo<Combo>(QString::fromLatin1(n))->setEnabled(false);

    // what a display writes: the labels and combos blank at design, but the screen's own state
    dados_ = rotulosEmBranco({"LBLPROCESSO", "LBLFORMULARIO", "LBLSELECAO", "LBLCFS", "LBLPRC", "LBLPSE", "LBLNR_DF",
                              "LBLAJUDA", "LBLMOSTRAOS"},
                             {"CMBSEL", "CMBOPCAO"});
}

}  // namespace fiscal_detail
