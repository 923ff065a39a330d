// The own inbound NF-e detail's controls: the ten pages of TABGERAL with their nested strips,
// frames, labels and grids, the status frame and the buttons.

#include "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

constexpr int LP = 11685, AP = 5775;  // TABGERAL
constexpr int LF = 11400, AF = 5280;  // a frame on one of its pages
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::criarControles()
{
    // --- the command buttons
    const char* produtos = "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL";
    botaoComando(BTRPROD, "BTRPROD", 120, "Rprod", produtos);
    botaoComando(BTFEF, "BTFEF", 1200, "Ficha AEF", produtos);
    botaoComando(BTFFD, "BTFFD", 2280, "FFD", produtos);
    botoesNotaFiscal(BTPDF, BTDANFE, BTAJUDA, BtSair);

    // --- the status frame
    quadroStatus({{&LBLFORMULARIO, "LBLFORMULARIO"},
                  {&LBLPRC, "LBLPRC"},
                  {&LBLPSE, "LBLPSE"},
                  {&LBLPROCESSO, "LBLPROCESSO"},
                  {&LBLSPS, "LBLSPS"}});

    // --- TABGERAL
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, LP, AP);
    TABGERAL->criarAbas({"Nota Fiscal", "PreNota", "Emit Dest", "Produto(s)", "Total Fiscal", "Financeiro", "Compra",
                         "Transporte", "Dados AD", "Ctrl R"});
    const auto aninhada = [this](const char* nome, int pagina, const QStringList& abas) {
        return abasNaPagina(TABGERAL, nome, pagina, abas, LF, AF + 60);
    };

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFe", "Referencia de Documentos Fiscais", "Detalhes", "CCe"});
    auto* nfe = moldura("FRADADOSNFe_NFe", TABDADOS->pagina(0), 60, 60, LN, AN, "");
    nfe->setAutoFillBackground(true);
    identificacaoNFe(nfe, 120, {{"LBLIDmDF", "MODELO"}}, {{"LBLINDICA_FINAL", "CONSUMIDOR FINAL"}}, 4);
    chaveDeAcesso(nfe, 2400);
    campos(nfe, 3060,
           {{"LBLNFe_EMITIDAPOR", "NFe EMITIDA POR"},
            {"LBLNFe_LIBERADAPOR", "NFe LIBERADA POR"},
            {"LBLNFe_REGISTRADAPOR", "NFe REGISTRADA POR"}});
    for (const char* n : {"LBLMDF", "LBLTpNf", "LBLtpAmb", "LBLindPres", "LBLtpEmis", "LBLtpImp", "LBLfinNFe",
                          "LBLidDest", "LBLindFinal", "LBLprocEmi"})
        criarOculto<Rotulo>(QString::fromLatin1(n), nfe);
    GRIDRefDF = gradeNoQuadro("FRADADOSNFe_REF", TABDADOS->pagina(1), LN, AN, "", "GRIDRefDF");
    GRIDRefDF->setFixedCols(1);
    auto* det = moldura("FRADADOSNFe_DETALHES", TABDADOS->pagina(2), 60, 60, LN, AN, "");
    auto* proc = criar<Rotulo>("LBLMPROCESSOEMISSNFE", 120, 240, 3600, 240, det);
    proc->setText(QStringLiteral("PROCESSO DE EMISSÃO DA NFe"));
    auto* pe = criar<Rotulo>("LBLPROCESSOEMISSNFE", 120, 480, LN - 240, 540, det);
    pe->setWordWrap(true);
    auto* cce = moldura("FRACCE", TABDADOS->pagina(3), 60, 60, LN, 900, "Carta de Correção");
    campos(cce, 240, {{"LBLnCCe", "NR CCe"}}, 3);
    auto* cartas = moldura("FRACCe_CARTAS", TABDADOS->pagina(3), 60, 1020, LN, AN - 960, "");
    GRIDCCe = criar<Grade>("GRIDCCe", 120, 240, LN - 240, AN - 1320, cartas);
    GRIDCCe->setFixedCols(1);

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMR", "RMERC", "ArqLF", "ArqSF"});
    auto* pren = moldura("FRAPRENOTA_PRENOTAFISCAL", TABPRENOTA->pagina(0), 60, 60, LN, AN, "PRENOTA");
    // each code before its text, the texts in a column half the frame wide
    campos(pren, 240,
           {{"LBLCNOP", "cNOP"},
            {"LBLNATUREZA_OPERACAO", "NATUREZA DA OPERAÇÃO"},
            {"LBLPRNF", "PRNF"},
            {"LBLNOME_PRENOTA", "PRENOTA FISCAL"},
            {"LBLIDtPRNF", "IDtPRNF"},
            {"LBLTIPO_PRENOTA", "TIPO DE PRENOTA FISCAL"},
            {"LBLNR_FISCAL", "NR FISCAL"}},
           2);
    auto* rmr = moldura("FRAPRENOTA_RMR", TABPRENOTA->pagina(1), 60, 60, LN, AN, "");
    campos(rmr, 240,
           {{"LBLRMR", "RMR"},
            {"LBLFC_DT_HR_EM_RMR", "EMITIDO POR -DATA E HORA"},
            {"LBLTIPO_RMR", "TIPO DE RMR"},
            {"LBLIDtRMR", "IDtRMR"},
            {"LBLTIPO_PROTOCOLO", "PROTOCOLO DE ENTRADA"}},
           2);
    auto* rmerc = moldura("FRAPRENOTA_RMERC", TABPRENOTA->pagina(2), 60, 60, LN, AN, "");
    campos(rmerc, 240,
           {{"LBLDT_HR_EM_RMERC", "DATA E HORA -RECEBIMENTO DA MERCADORIA"},
            {"LBLSITUACAO_RMERC", "SITUAÇÃO DO RMERC"},
            {"LBLTIPO_RMERC", "TIPO DE RMERC"},
            {"LBLIDtRMERC", "IDtRMERC"},
            {"LBLOBSERV_RMERC", "OBSERVAÇÕES"}},
           2);
    GRIDRMERC = criar<Grade>("GRIDRMERC", 120, 2640, 10935, AN - 2700, rmerc);
    GRIDRMERC->setFixedCols(1);
    auto* arqlf = moldura("FRAPRENOTA_ARQLF", TABPRENOTA->pagina(3), 60, 60, LN, AN, "");
    campos(arqlf, 240,
           {{"LBLIDF_EM", "IDF_EM"},
            {"LBLIDENTIFICAO_EMISSOR", "IDENTIFICAÇÃO DO EMITENTE"},
            {"LBLTLDF", "TLF"},
            {"LBLLDF", "TIPO DE LANÇAMENTO FISCAL"},
            {"LBLIDtOFE", "IDtOFE"},
            {"LBLTIPO_OFE", "TIPO DE OFE"},
            {"LBLOFE", "OFE"},
            {"LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA"},
            {"LBLIDsitdf", "IDsitDF"},
            {"LBLSITUACAODOCFISCAL", "SITUAÇÃO DO DOCUMENTO FISCAL"},
            {"LBLDT_LDF", "DT LDF"},
            {"LBLDT_VDF", "DT VDF"},
            {"LBLDATA_EMISSAO", "DATA EMISSÃO"},
            {"LBLHORA_EMISSAO", "HORA EMISÃO"},
            {"LBLdSaiEnt", "DATA SAIDA"},
            {"LBLhSaiEnt", "HORA SAIDA"}},
           3);
    auto* arqsf = moldura("FRAPRENOTA_ARQSF", TABPRENOTA->pagina(4), 60, 60, LN, AN, "");
    campos(arqsf, 120, {{"LBLnAEF", "nAEF"}, {"LBLTIPO_TLDF", "TIPO DE LANÇAMENTO"}, {"LBLIDtTLF", "IDtTLF"}});
    GRIDRELNOTA_ARQSF = criar<Grade>("GRIDRELNOTA_ARQSF", 120, 780, LN - 240, AN - 900, arqsf);
    GRIDRELNOTA_ARQSF->setFixedCols(1);

    // page 2 "Emit Dest"
    auto* dest = moldura("FRADESTINATARIO", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    partesDaNota(dest, LF, "EMITENTE ", BTEMITENTE, BTDESTINATARIO);
    for (const char* n : {"LBLIDtRS", "LBLCRS", "LBLCMZ", "LBLIDtRS_Dest", "LBLcRS_Dest", "LBLcMZ_Dest"})
        criarOculto<Rotulo>(QString::fromLatin1(n), dest);

    // page 3 "Produto(s)"
    TABPRODUTO = aninhada("TABPRODUTO", 3, {"ArqPedido", "RelNota"});
    auto* ped = moldura("FRAPRODUTOS_ARQPEDIDO", TABPRODUTO->pagina(0), 60, 60, LN, AN, "");
    criarContagens(ped, 1815, 5640);
    auto* msg = criar<Rotulo>("LBLMSGPRODUTO", 6600, 240, 4455, 645, ped);
    msg->setWordWrap(true);
    msg->setText(QStringLiteral(
        "DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 1200, 10935, 1815, ped);
    GRIDPEDIDO->setFixedCols(1);
    GRIDPEDIDO->setBackColorBkg(0xFFC0FF);
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 3000, 10935, 1695, ped);
    GRIDRELDADOS->setFixedCols(1);
    GRIDRELDADOS->setBackColorBkg(0x00FF00);
    criarSelecionado(ped, 120, 10935, 9480, 10200);
    // no pictures in this program: the box's buttons say what they do
    BTANULARSEL = controleComo<Botao>(QStringLiteral("BTANULARSEL"));
    BTANULARSEL->setText(QStringLiteral("Anular"));
    BTDETALHAR = controleComo<Botao>(QStringLiteral("BTDETALHAR"));
    BTDETALHAR->setText(QStringLiteral("Detalhar"));
    GRIDRELNOTA = gradeNoQuadro("FRAPRODUTOS_RELNOTA", TABPRODUTO->pagina(1), LN, AN, "", "GRIDRELNOTA");
    GRIDRELNOTA->setFixedCols(1);

    // page 4 "Total Fiscal"
    auto* fis = moldura("FRAFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    campos(fis, 120,
           {{"LBLvTotNF", "TOTAL NOTA FISCAL"},
            {"LBLvTotPROD", "TOTAL DOS PRODUTOS"},
            {"LBLvTotBCICMS", "BASE ICMS"},
            {"LBLvTotBCIST", "BASE ICMSST"},
            {"LBLvTotBCPIS", "BC PIS"},
            {"LBLvTotBCCOFINS", "BC COFINS"},
            {"LBLvTotICMS", "ICMS"},
            {"LBLvTotICMSDESON", "ICMS DESONERAÇÃO"},
            {"LBLvTotPIS", "PIS"},
            {"LBLvTotCOFINS", "COFINS"},
            {"LBLvTotABTTRIB", "ABAT. TRIBUTOS"},
            {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO"},
            {"LBLvTotPISST", "PISST"},
            {"LBLvTotCOFINSST", "COFINSST"},
            {"LBLvTotFCP", "FCP"},
            {"LBLvTotFCPST", "FCPST"},
            {"LBLvTotFCPUF_Dest", "FCPUFDest"},
            {"LBLvTotFCPSTRet", "FCPSTRet"},
            {"LBLvTotTRIB", "TOTAL IMPOSTOS"},
            {"LBLvTotIPIdev", "IPI DEVOLVIDO"},
            {"LBLvTotICMSUF_Dest", "ICMS UF DESTINO"},
            {"LBLvTotICMSUF_Rem", "ICMS UF REMETENTE"}},
           4);

    // page 5 "Financeiro"
    TABFIN = aninhada("TABFIN", 5, {"Lançamento Despesa", "Valores ", "Pagamento", "Detalhe Pagamento", "OCF"});
    auto* desp = moldura("FRAFIN_DESPESA", TABFIN->pagina(0), 60, 60, LN, AN, "");
    campos(desp, 240, {{"LBLnLDesp", "nLDesp"}, {"LBLNR_DESPESA", "NR DESPESA"}, {"LBLDESPESA", "TIPO DE DESPESA"}});
    criarOculto<Rotulo>("LBLIDtDespesa", desp);
    auto* val = moldura("FRAFIN_VALORES", TABFIN->pagina(1), 60, 60, LN, AN, "");
    campos(val, 240,
           {{"LBLSIGLA_SERV", "MOEDA SERVIÇO"},
            {"LBLvTotServ", "TOTAL DE SERVIÇO"},
            {"LBLSIGLA_VDA", "MOEDA VENDA"},
            {"LBLvTotVda", "TOTAL VENDA"},
            {"LBLvTotFat", "TOTAL "},
            {"LBLDOCUMENTO", "DOCUMENTO"},
            {"LBLCTRLE", "CTRLE "},
            {"LBLNR_CTRLE", "NR CTRLE"},
            {"LBLvTotFRETE", "VALOR FRETE"},
            {"LBLvTotSEGURO", "VALOR SEGURO"},
            {"LBLvTotDESC", "VALOR DESC"},
            {"LBLMOEDA_ORIGINAL", "MOEDA"},
            {"LBLCFMO", "CFMO"},
            {"LBLvTotOUTROS", "VALOR OUTROS"},
            {"LBLvTotIPI", "IPI"},
            {"LBLvTotIST", "ICMS ST"},
            {"LBLvTotValor", "VALOR FATURA/DUPLICATA"}},
           4);
    auto* pag = moldura("FRAFIN_PAGTO", TABFIN->pagina(2), 60, 60, LN, AN, "");
    campos(pag, 120,
           {{"LBLvOrig", "VL.ORIGINAL (vOrig)"},
            {"LBLvDesc", "Desconto (vDesc)"},
            {"LBLvLiq", "VL. LIQUIDO (vLiq)"},
            {"LBLvPag", "VL.PAGO (vPag)"},
            {"LBLvTroco", "VL.TROCO (vTroco)"}},
           5);
    for (const char* n : {"LBLtPag", "LBLindPag"}) criarOculto<Rotulo>(n, pag);
    auto* op = moldura("FRAOPFI_OPERACAO", pag, 120, 720, 6000, 1260, "PAGAMENTO");
    campos(op, 240,
           {{"LBLTIPO_OPFI", "TIPO PAGAMENTO"},
            {"LBLFORMA_OPFI", "FORMA PAGAMENTO"},
            {"LBLOPERACAO_FINANCEIRA", "PAGAMENTO"}});
    for (const char* n : {"LBLOpfi", "LBLfOpfi", "LBLTOpfi"}) criarOculto<Rotulo>(n, op);
    auto* parc = moldura("FRAOPFI_PARCELA", pag, 6240, 720, LN - 6360, 1260, "FORMA DE PARCELAMENTO");
    campos(parc, 240, {{"LBLTPAR", "NR PARCELA.:"}, {"LBLPRAZO_OPFI", "PRAZO"}}, 2);
    criarOculto<Rotulo>("LBLpOPFI", parc);
    auto* vcto = moldura("FRAOPFI_VENCTO", pag, 6240, 720, LN - 6360, 1260, "");
    campos(vcto, 240, {{"LBLDT_VCTO", "VENCIMENTO"}}, 2);
    GRIDPAGAMENTO = criar<Grade>("GRIDPAGAMENTO", 120, 2100, LN - 240, AN - 2220, pag);
    GRIDPAGAMENTO->setFixedCols(1);
    GRIDINFOPag = gradeNoQuadro("FRAFIN_DETPAGTO", TABFIN->pagina(3), LN, AN, "COBRANÇA", "GRIDINFOPag");
    GRIDINFOPag->setFixedCols(1);
    GRIDOCF = gradeNoQuadro("FRAFIN_OCF", TABFIN->pagina(4), LN, AN, "Ordem de Compra", "GRIDOCF");
    GRIDOCF->setFixedCols(1);
    GRIDOCF->setBackColorBkg(0x808080);
    auto* ocfsel = moldura("FRAFIN_OCF_SEL", TABFIN->pagina(4), 60, 60, LN, AN, "Ordem de Compra - OCF");
    campos(ocfsel, 240, {{"LBLOCF", "ORDEM COMPRA"}}, 1);
    criarOculto<Rotulo>("LBLNR_OCF", ocfsel);

    // page 6 "Compra"
    TABCOMPRA = aninhada("TABCOMPRA", 6, {"Compra", "PCFOR"});
    auto* aq = moldura("FRACOMPRA_AQUISICAO", TABCOMPRA->pagina(0), 60, 60, LN, AN, "PCFOR-PEDIDO AO FORNECEDOR");
    campos(aq, 240,
           {{"LBLNR_PCFOR", "PCFOR"},
            {"LBLNOME_ESTOQUE", "TIPO DE ESTOQUE"},
            {"LBLnCPRA", "NR COMPRA"},
            {"LBLNOME_AQUISICAO", "TIPO DE COMPRA"}},
           2);
    criarOculto<Rotulo>("LBLTE", aq);
    GRIDRELPCFOR = gradeNoQuadro("FRACOMPRA_PCFOR", TABCOMPRA->pagina(1), LN, AN,
                                 "PCFOR -RELAÇÃO DE PEDIDOS DE FORNECEDORES", "GRIDRELPCFOR");
    GRIDRELPCFOR->setFixedCols(1);
    GRIDRELPCFOR->setBackColor(0xC0FFFF);
    GRIDRELPCFOR->setBackColorBkg(0x80000010);

    // page 7 "Transporte"
    auto* tr = moldura("FRATRANSPORTE", TABGERAL->pagina(7), 60, 60, LF, AF, "");
    campos(tr, 120, {{"LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE"}}, 2);
    criarOculto<Rotulo>("LBLMODFRETE", tr);
    // no picture in this program: the button says what it opens
    BTTRANSPORTE = criar<Botao>("BTTRANSPORTE", LF - 1680, 240, 1560, 420, tr);
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    BTTRANSPORTE->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255)"));
    auto* transp = moldura("FRATRANSPORTADORA", tr, 120, 840, LF - 240, 2280, "");
    campos(transp, 240,
           {{"LBLTIPO_CTRLR", "Tipo de Entrada .:"},
            {"LBLTIPO_EMB", "EMBALAGEM VOLUME(S)"},
            {"LBLNOME_FRETE", "CONTA FRETE .:"},
            {"LBLQTD_VOL", "TOTAL DOS VOLUME(S) .:"}},
           2);
    for (const char* n : {"LBLIDtCTRLR", "LBLcFRETE"}) criarOculto<Rotulo>(n, transp);
    auto* coleta = moldura("FRACOLETA", transp, 120, 1320, (LF - 240) / 2 - 180, 840,
                           "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
    criar<Rotulo>("LBLTIPO_COLETA", 120, 360, (LF - 240) / 2 - 420, 270, coleta);
    criar<Rotulo>("LBLTRANSPORTADORA", (LF - 240) / 2, 1680, (LF - 240) / 2 - 120, 360, transp);
    GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 3240, LF - 240, AF - 3360, tr);
    GRIDESPECIEVOL->setFixedCols(1);

    // page 8 "Dados AD"
    auto* ad = moldura("FRADADOSAD", TABGERAL->pagina(8), 60, 60, LF, AF, "Dados Adicionais-Fisco-Contribuinte");
    textosAdicionais(ad, LF - 240, 300, 2760, 2340);

    // page 9 "Ctrl R": the receipt control of the note, kept by another program; its button
    // stands on the page, which shows from status 572 on
    auto* ctl = moldura("FRACONTROLE", TABGERAL->pagina(9), 60, 60, LF, AF, "");
    // no picture in this program: the button says what it opens
    BTCTRLES = criar<Botao>("BTCTRLES", 120, 240, 1560, 420, ctl);
    BTCTRLES->setText(QStringLiteral("Ctrl R"));

    LBLNR_FISCAL = rotulo(QStringLiteral("LBLNR_FISCAL"));
    LBLNR_DF = rotulo(QStringLiteral("LBLNR_DF"));
    LBLTpNf = rotulo(QStringLiteral("LBLTpNf"));
    CMBTIPODE_EMISSAONFe = qobject_cast<Combo*>(controle(QStringLiteral("CMBTIPODE_EMISSAONFe")));
}

}  // namespace fiscal_detail
