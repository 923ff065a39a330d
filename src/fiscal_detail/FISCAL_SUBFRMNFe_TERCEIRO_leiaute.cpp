// The received NF-e detail's controls: the nine pages of TABGERAL with their nested strips,
// frames, labels and grids, the status frame and the buttons.

#include "FISCAL_SUBFRMNFe_TERCEIRO.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Sizes are in twips and nest in one another. A frame of LF by AF placed at 60, 60 ends at 11460
// by 5340, which leaves 435 of the strip's height for its row of tabs, so a change to LP or AP
// calls for a new look at the two pairs below.
constexpr int LP = 11685, AP = 5775;  // TABGERAL
constexpr int LF = 11400, AF = 5280;  // a frame on one of its pages
// A nested strip is LF wide and AF + 60 = 5340 high. A frame of height AN placed at 60 ends at
// 4800 and leaves 540 for the nested tabs.
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

// Builds the controls from the outside in, because each frame, field and grid needs its parent
// page to exist first. The control pointers declared in the class have no initial value, so
// nothing may use them before this has run. It decides no visibility by the note's status and
// loads no data: other methods find these controls later by the names given here, so renaming one
// means changing its readers and writers too.
void FISCAL_SUBFRMNFe_TERCEIRO::criarControles()
{
    // --- the command buttons
    botaoComando(BTRPROD, "BTRPROD", 120, "Rprod", "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    // An empty last argument means the button gets no tool tip. Buttons are 1000 wide and stand
    // 1080 apart, hence 120, 1200 and 2280.
    botaoComando(BTFEF, "BTFEF", 1200, "Ficha AEF", "");
    botaoComando(BTFFD, "BTFFD", 2280, "FFD", "");
    botoesNotaFiscal(BTPDF, BTDANFE, BTAJUDA, BtSair);

    // --- the status frame
    quadroStatus({{&LBLFORMULARIO, "LBLFORMULARIO"},
                  {&LBLCFS, "LBLCFS"},
                  {&LBLPRC, "LBLPRC"},
                  {&LBLPSE, "LBLPSE"},
                  {&LBLPROCESSO, "LBLPROCESSO"}});
    // Hidden labels serve as storage for codes. mostrarPartes, for one, reads LBLIDtRS and LBLCRS
    // back by name, and escrever drops a value whose name has no control, so removing one of these
    // loses its value.
    for (const char* n : {"LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLTIPO_OPFI", "LBLcTP", "LBLModFrete", "LBLcFRETE"})
        criarOculto<Rotulo>(QString::fromLatin1(n));

    // --- TABGERAL
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP);
    // The order of this list fixes the page numbers used with pagina() and aninhada below.
    // Inserting a page in the middle shifts the numbers after it.
    TABGERAL->criarAbas({"Nota Fiscal", "PreNota", "Emit-Dest", "Produto(s)", "Total Fiscal", "Financeiro", "Compra",
                         "Transporte", "Dados Ad"});
    // Nested strips share one size, so a frame of LN by AN fits on a page of any of them. The
    // outer pages must already exist when this is called.
    const auto aninhada = [this](const char* nome, int pagina, const QStringList& abas) {
        return abasNaPagina(TABGERAL, nome, pagina, abas, LF, AF + 60);
    };

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFe", "Referencia de Documentos Fiscais", "CCe"});
    auto* nfe = moldura("FRADADOSNFe_NFe", TABDADOS->pagina(0), 60, 60, LN, AN, "");
    // One field of its own plus the 14 common ones makes 15, which in 4 columns takes 4 rows. From
    // 120 at 540 a row they end at 2280, where the next block starts; a sixteenth field still
    // fits, a seventeenth would run into that block.
    identificacaoNFe(nfe, 120, {{"LBLIDmDF", "MODELO"}}, {}, 4);
    // the process of emission on a row of its own: its texts run to the width of the frame
    campos(nfe, 2280, {{"LBLPROCESSOEMISSNFE", "PROCESSO DE EMISSÃO"}}, 1);
    // The blocks follow one another by one row of 540: 2280, 2820, 3360. Adding a row to one of
    // them means moving the later ones down.
    campos(nfe, 2820,
           {{"LBLINDICA_FINAL", "CONSUMIDOR FINAL"},
            {"LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA"},
            {"LBLTIPO_OFE", "TIPO OFE"}},
           3);
    // the nature in a column half the frame wide
    campos(nfe, 3360, {{"LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO"}, {"LBLSITUACAODOCFISCAL", "SITUAÇÃO"}}, 2);
    // The key's caption and values take 510, from 3960 to 4470, inside the frame's height of 4740.
    chaveDeAcesso(nfe, 3960);
    // These codes are children of the frame but are still reached by name, so rotulosAtuais
    // gathers them together with the visible labels.
    for (const char* n : {"LBLMDF", "LBLTpNf", "LBLtpAmb", "LBLindPres", "LBLtpEmis", "LBLtpImp", "LBLfinNFe",
                          "LBLidDest", "LBLindFinal", "LBLprocEmi", "LBLCNOP", "LBLOFE", "LBLIDtOFE", "LBLIDsitdf"})
        criarOculto<Rotulo>(QString::fromLatin1(n), nfe);
    GRIDRefDF = gradeNoQuadro("FRADADOSNFe_REF", TABDADOS->pagina(1), LN, AN, "", "GRIDRefDF");
    GRIDRefDF->setFixedCols(1);
    GRIDCCe = gradeNoQuadro("FRACCe_CARTAS", TABDADOS->pagina(2), LN, AN, "", "GRIDCCe");
    GRIDCCe->setFixedCols(1);
    // It fills the same rectangle as FRACCe_CARTAS on the same page, so the list and the text of a
    // letter can't both be seen: showing one calls for hiding the other.
    auto* cce = moldura("FRACCE", TABDADOS->pagina(2), 60, 60, LN, AN, "Carta de Correção");
    for (const char* n : {"LBLnCCe", "LBLCARTA_CORRECAO", "LBLFC_DT_HR_EM_CARTACORRECAO"}) criarOculto<Rotulo>(n, cce);

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMR", "RMERC", "Entrada Fiscal XML", "ArqLF", "ArqSF"});
    auto* pren = moldura("FRAPRENOTA_PRENOTAFISCAL", TABPRENOTA->pagina(0), 60, 60, LN, AN, "");
    campos(pren, 240,
           {{"LBLPRNF", "PRENOTA"},
            {"LBLNOME_PRENOTA", "NOME PRENOTA"},
            {"LBLTIPO_PRENOTA", "TIPO PRENOTA"},
            {"LBLNR_FISCAL", "NR FISCAL"}});
    criarOculto<Rotulo>("LBLIDtPRNF", pren);
    auto* rmr = moldura("FRAPRENOTA_RMR", TABPRENOTA->pagina(1), 60, 60, LN, AN, "");
    campos(rmr, 240,
           {{"LBLRMR", "RMR"},
            {"LBLTIPO_RMR", "TIPO RMR"},
            {"LBLTIPO_PROTOCOLO", "TIPO PROTOCOLO"},
            {"LBLFC_DT_HR_EM_RMR", "REGISTRADO POR"}});
    criarOculto<Rotulo>("LBLIDtRMR", rmr);
    auto* rmerc = moldura("FRAPRENOTA_RMERC", TABPRENOTA->pagina(2), 60, 60, LN, AN, "");
    campos(rmerc, 240, {{"LBLDT_HR_EM_RMERC", "ENTRADA"}, {"LBLSITUACAO_RMERC", "SITUAÇÃO"}, {"LBLTIPO_RMERC", "TIPO"}});
    // the goods receipt's observation is free text: a row of its own, as wide as the frame
    campos(rmerc, 780, {{"LBLOBSERV_RMERC", "OBSERVAÇÃO"}}, 1);
    criarOculto<Rotulo>("LBLIDtRMERC", rmerc);
    // The observation row ends at 780 + 510 = 1290. The grid starts at 1440 and is 4740 - 1560 =
    // 3180 high, so it ends at 4620, 120 above the frame's bottom edge.
    GRIDRMERC = criar<Grade>("GRIDRMERC", 120, 1440, LN - 240, AN - 1560, rmerc);
    GRIDRMERC->setFixedCols(1);
    auto* xml = moldura("FRAPRENOTA_ENTRADAXML", TABPRENOTA->pagina(3), 60, 60, LN, AN, "");
    // Two columns give each value about 5340 twips instead of the narrower share that more columns
    // would leave for these longer texts.
    campos(xml, 240, {{"LBLVNRXML", "XML"}, {"LBLFC_DT_HR_XML", "ENTRADA DO XML POR"}}, 2);
    auto* arqlf = moldura("FRAPRENOTA_ARQLF", TABPRENOTA->pagina(4), 60, 60, LN, AN, "");
    campos(arqlf, 240,
           {{"LBLnAEF", "nAEF"},
            {"LBLIDENTIFICA_EMITENTE", "EMITENTE"},
            {"LBLLDF", "LIVRO"},
            {"LBLTIPO_TLDF", "TIPO LIVRO FISCAL"},
            {"LBLDT_LDF", "DATA LANÇAMENTO"},
            {"LBLDT_VDF", "DATA VALIDADE"},
            {"LBLdSaiEnt", "DATA ENTRADA"},
            {"LBLhSaiEnt", "HORA ENTRADA"}});
    // LBLIDF_EM is read by mostrarPartes, although it sits on a page that may be hidden: the
    // lookup goes by name and does not depend on visibility.
    for (const char* n : {"LBLIDF_EM", "LBLTLDF", "LBLIDtTLF"}) criarOculto<Rotulo>(QString::fromLatin1(n), arqlf);
    GRIDRELNOTA_ARQSF = gradeNoQuadro("FRAPRENOTA_ARQSF", TABPRENOTA->pagina(5), LN, AN, "", "GRIDRELNOTA_ARQSF");
    GRIDRELNOTA_ARQSF->setFixedCols(1);

    // page 2 "Emit-Dest"
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    partesDaNota(dest, LF, "EMITENTE", BTEMITENTE, BTDESTINATARIO);

    // page 3 "Produto(s)"
    TABPRODUTO = aninhada("TABPRODUTO", 3, {"ArqPedido", "RelNota"});
    auto* ped = moldura("FRAPRODUTOS_ARQPEDIDO", TABPRODUTO->pagina(0), 60, 60, LN, AN, "");
    // The page is stacked by hand: this grid spans 240 to 2040, the next one 2100 to 3900, and the
    // two counters follow at 4020 and 4320. A taller grid has to push down what lies below it.
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 240, LN - 240, 1800, ped);
    GRIDPEDIDO->setFixedCols(1);
    // where no cell of it stands, pink
    GRIDPEDIDO->setBackColorBkg(0xFFC0FF);
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 2100, LN - 240, 1800, ped);
    GRIDRELDADOS->setFixedCols(1);
    auto* mi = criar<Rotulo>("LBLMITEM", 120, 4020, 1800, 240, ped);
    mi->setText(QStringLiteral("TOTAL DE ITEMS"));
    criar<Rotulo>("LBLITEM", 1980, 4020, 900, 240, ped);
    auto* mq = criar<Rotulo>("LBLMQTDEITEM", 120, 4320, 1800, 240, ped);
    mq->setText(QStringLiteral("QTDE ITEMS"));
    criar<Rotulo>("LBLQTDEITEM", 1980, 4320, 900, 240, ped);
    // The frame starts at x 3000, right of the counters, which end at 1980 + 900 = 2880, so it
    // covers neither of them. mostrar and ocultar find it under this name when an item is selected
    // or cancelled.
    auto* sel = moldura("FRAPRODUTOSEL", ped, 3000, 3960, LN - 3120, 720, "DETALHE DO ITEM SELECIONADO");
    criar<Rotulo>("LBLITEMSEL", 120, 300, 600, 270, sel);
    criar<Rotulo>("LBLCODIGOSEL", 780, 300, 1800, 270, sel);
    criar<Rotulo>("LBLNOMEPRODUTOSEL", 2640, 300, 3600, 270, sel);
    // Holds the key of the selected item. detalharItem does nothing while it is empty.
    criarOculto<Rotulo>("LBLIDpRNF", sel);
    // Inside the frame of 8040 this button starts at 6240, exactly where the product name ends
    // (2640 + 3600), and ends at 7020, 60 before BTDETALHAR.
    BTANULARSEL = criar<Botao>("BTANULARSEL", LN - 3120 - 1800, 240, 780, 360, sel);
    BTANULARSEL->setText(QStringLiteral("Anular"));
    BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    BTDETALHAR = criar<Botao>("BTDETALHAR", LN - 3120 - 960, 240, 780, 360, sel);
    BTDETALHAR->setText(QStringLiteral("Detalhar"));
    BTDETALHAR->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255)"));
    GRIDRELNOTA = gradeNoQuadro("FRAPRODUTOS_RELNOTA", TABPRODUTO->pagina(1), LN, AN, "", "GRIDRELNOTA");
    GRIDRELNOTA->setFixedCols(1);

    // page 4 "Total Fiscal"
    auto* fis = moldura("FRAFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    // The 28 totals in 4 columns take 7 rows. The last starts at 120 + 6 * 540 = 3360 and ends at
    // 3870, so the frame of 5280 has room for two more rows.
    campos(fis, 120,
           {{"LBLvTotNF", "TOTAL NF"},
            {"LBLvTotPROD", "TOTAL PRODUTOS"},
            {"LBLvTotBCICMS", "BC ICMS"},
            {"LBLvTotICMS", "ICMS"},
            {"LBLvTotBCIST", "BC ICMS ST"},
            {"LBLvTotIST", "ICMS ST"},
            {"LBLvTotBCPIS", "BC PIS"},
            {"LBLvTotPIS", "PIS"},
            {"LBLvTotPISST", "PIS ST"},
            {"LBLvTotBCCOFINS", "BC COFINS"},
            {"LBLvTotCOFINS", "COFINS"},
            {"LBLvTotCOFINSST", "COFINS ST"},
            {"LBLvTotIPI", "IPI"},
            {"LBLvTotIPIdev", "IPI DEVOLVIDO"},
            {"LBLvTotICMSDESON", "ICMS DESONERADO"},
            {"LBLvTotFCP", "FCP"},
            {"LBLvTotFCPST", "FCP ST"},
            {"LBLvTotFCPSTRet", "FCP ST RETIDO"},
            {"LBLvTotFCPUF_Dest", "FCP UF DESTINO"},
            {"LBLvTotICMSUF_Dest", "ICMS UF DESTINO"},
            {"LBLvTotICMSUF_Rem", "ICMS UF REMETENTE"},
            {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO"},
            {"LBLvTotFRETE", "FRETE"},
            {"LBLvTotSEGURO", "SEGURO"},
            {"LBLvTotDESC", "DESCONTO"},
            {"LBLvTotOUTROS", "OUTROS"},
            {"LBLvTotABTTRIB", "ABATIMENTO TRIBUTOS"},
            {"LBLvTotTRIB", "TRIBUTOS"}},
           4);

    // page 5 "Financeiro"
    TABFIN = aninhada("TABFIN", 5, {"Lançamento Despesa", "Valores ", "Pagamento", "Detalhe Pagamento", "OCF"});
    auto* desp = moldura("FRAFIN_DESPESA", TABFIN->pagina(0), 60, 60, LN, AN, "");
    campos(desp, 240,
           {{"LBLnLDesp", "LANÇAMENTO"},
            {"LBLNR_DESPESA", "NR DESPESA"},
            {"LBLTIPO_DESPESA", "TIPO DESPESA"},
            {"LBLDOCUMENTO", "DOCUMENTO"},
            {"LBLCTRLE", "CONTROLE"},
            {"LBLNR_CTRLE", "NR CONTROLE"},
            {"LBLMOEDA_ORIGINAL", "MOEDA"},
            {"LBLSIGLA", "SIGLA"},
            {"LBLCFMO", "FATOR"}});
    auto* val = moldura("FRAFIN_VALORES", TABFIN->pagina(1), 60, 60, LN, AN, "");
    // Twelve fields in 4 columns give three rows, and the order of the list sets the places: each
    // of the two currency labels lands just right of its total.
    campos(val, 240,
           {{"LBLvTotServ", "TOTAL SERVIÇOS"},
            {"LBLSIGLA_SERV", "MOEDA"},
            {"LBLvTotVda", "TOTAL VENDAS"},
            {"LBLSIGLA_VDA", "MOEDA"},
            {"LBLvTotFat", "TOTAL LANÇAMENTO"},
            {"LBLvTotValor", "VALOR DESPESA"},
            {"LBLcMO", "CÓDIGO MOEDA"},
            {"LBLvOrig", "VALOR ORIGINAL"},
            {"LBLvDesc", "DESCONTO"},
            {"LBLvLiq", "VALOR LÍQUIDO"},
            {"LBLvPag", "VALOR PAGO"},
            {"LBLvTroco", "TROCO"}},
           4);
    // The frames start at 180 and are 1260 high, so the grid starts at 1560 and ends at 4620.
    GRIDPAGAMENTO = quadrosPagamento(TABFIN->pagina(2), LN, AN, 180, 1260);
    GRIDPAGAMENTO->setFixedCols(1);
    GRIDINFOPag = gradeNoQuadro("FRAFIN_DETPGTO", TABFIN->pagina(3), LN, AN, "", "GRIDINFOPag");
    GRIDINFOPag->setFixedCols(1);
    GRIDOCF = gradeNoQuadro("FRAFIN_OCF", TABFIN->pagina(4), LN, AN, "", "GRIDOCF");
    GRIDOCF->setFixedCols(1);
    // Shares the rectangle of FRAFIN_OCF on this page, so the grid and the selected order take
    // turns in being visible.
    auto* ocfsel = moldura("FRAFIN_OCF_SEL", TABFIN->pagina(4), 60, 60, LN, AN, "");
    campos(ocfsel, 240, {{"LBLNROCF", "NR OCF"}, {"LBLORDEMCOMPRA", "ORDEM DE COMPRA"}}, 2);

    // page 6 "Compra": two empty pages
    TABCOMPRA = aninhada("TABCOMPRA", 6, {"Compra", "PCFOR"});

    // page 7 "Transporte"
    auto* tr = moldura("FRATRANSPORTE", TABGERAL->pagina(7), 60, 60, LF, AF, "");
    // no picture in this program: the button says what it opens
    BTTRANSPORTE = criar<Botao>("BTTRANSPORTE", LF - 1680, 240, 1560, 420, tr);
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    BTTRANSPORTE->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255)"));
    // the note's freight, as the transport group holds it, stands on the page itself: the carrier
    // and collection frames inside it stay hidden on this screen
    campos(tr, 840,
           {{"LBLMODALIDADE_FRETE", "MODALIDADE FRETE"},
            {"LBLNOME_FRETE", "FRETE"},
            {"LBLTRANSPORTADORA", "TRANSPORTADORA"}});
    // Both inner frames are entered in molduras like the others, so ocultarPaginas hides them
    // unless the caller names them among those to keep.
    moldura("FRATRANSPORTADORA", tr, 120, 1560, LF - 240, 1560, "");
    moldura("FRACOLETA", tr, 120, 3240, LF - 240, 1320, "");

    // page 8 "Dados Ad"
    auto* ad = moldura("FRADADOSAD", TABGERAL->pagina(8), 60, 60, LF, AF, "Dados Adicionais-Fisco-Contribuinte");
    // The two texts of 2340 run from 300 to 2640 and from 2760 to 5100, inside the frame's 5280.
    textosAdicionais(ad, LF - 240, 300, 2760, 2340);

    // These members are looked up at the end because campos creates its controls by name and
    // returns no pointers. Before the calls above the names would not exist yet.
    LBLNR_FISCAL = rotulo(QStringLiteral("LBLNR_FISCAL"));
    LBLIDmDF = rotulo(QStringLiteral("LBLIDmDF"));
    // The cast finds a Combo because campos builds one for a name that starts with CMB; with
    // another prefix the pointer would be null.
    CMBTIPODE_EMISSAONFe = qobject_cast<Combo*>(controle(QStringLiteral("CMBTIPODE_EMISSAONFe")));
}

}  // namespace fiscal_detail
