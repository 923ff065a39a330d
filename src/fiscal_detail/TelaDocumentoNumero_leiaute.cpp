// The pages the CT-e third-party and NFC-e details share: each builder fills the page or frame it
// is given with its frames, captions and data labels (a caption above each label, in rows).

#include "TelaDocumentoNumero.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Placed at 60, 60, such a frame ends at 11460 by 5340, inside TABGERAL's 11685 by 5880, with the
// rest left for the borders and the tab row.
constexpr int LF = 11400, AF = 5280;  // a frame on a page of TABGERAL
// Smaller because the nested strip has a tab row of its own: the strip is 11400 by 5400, and a
// frame at 60, 60 ends at 11220 by 4800.
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

}  // namespace

// Has to come before aninhada, which takes its parent page from TABGERAL. The order of abas fixes
// the page numbers that the profile's abasOcultas and abasDocumento refer to, so moving a tab
// means changing those lists.
void TelaDocumentoNumero::criarTabGeral(const QStringList& abas)
{
    // The entry band and the status frame end at 1200 + 1335 = 2535, so the strip starts just
    // below them.
    TABGERAL = criar<Abas>(QStringLiteral("TABGERAL"), 120, 2640, 11685, 5880);
    TABGERAL->criarAbas(abas);
}

// The caller has to keep the returned strip in the matching member: MOSTRAR_OBJETOS uses TABDADOS
// and TABPRENOTA directly.
Abas* TelaDocumentoNumero::aninhada(const char* nome, int pagina, const QStringList& abas)
{
    auto* t = criar<Abas>(L(nome), 60, 60, LF, AF + 120, TABGERAL->pagina(pagina));
    t->criarAbas(abas);
    return t;
}

// Builds LBLNR_DF, which concluirControles looks up and MOSTRAR_DADOS reads, and LBLtpNF, from
// which MOSTRAR_OBJETOS takes the direction. Only the series label's name varies by screen, and
// the screen's map has to use that same name.
void TelaDocumentoNumero::criarDadosNfe(QWidget* pagina, const char* serie)
{
    auto* nfe = moldura("FRADADOSNFe_NFe", pagina, 60, 60, LN, AN, "");
    // Most codes stand beside the label with their text, such as LBLtpAmb and LBLAMBIENTE.
    // Twenty-three fields at four across take six rows, which must end above the block that starts
    // at 3360.
    campos(nfe, 120,
           {{"LBLMDF", "MODELO"},
            {serie, "SERIE"},
            {"LBLNR_DF", "NUMERO"},
            {"LBLDT_DF", "DATA EMISSÃO"},
            {"LBLdhEmi", "DATA HORA UTC"},
            {"LBLVERSAO", "VERSÃO"},
            {"LBLtpNF", "TIPO NF"},
            {"LBLTIPO_NF", "ENTRADA/SAIDA"},
            {"LBLtpEmis", "TIPO EMISSÃO"},
            {"CMBTIPODE_EMISSAONFe", "FORMA DE EMISSÃO"},
            {"LBLtpImp", "IMPRESSÃO"},
            {"LBLTIPO_IMPRESSAO", "TIPO DE IMPRESSÃO DANFE"},
            {"LBLtpAmb", "AMBIENTE"},
            {"LBLAMBIENTE", "IDENTIFICAÇÃO AMBIENTE"},
            {"LBLfinNFe", "FINALIDADE"},
            {"LBLNOME_FINNFe", "FINALIDADE NFe"},
            {"LBLindFinal", "CONSUMIDOR"},
            {"LBLINDICA_FINAL", "INDICADOR FINAL"},
            {"LBLindPres", "PRESENÇA"},
            {"LBLINDICADOR_PRESENCA", "INDICADOR DE PRESENÇA"},
            {"LBLprocEmi", "PROCESSO"},
            {"LBLcNF", "cNF"},
            {"LBLcDV", "cDV"}},
           4);
    // One field per row, so the long access key has the full width.
    campos(nfe, 3360, {{"LBLPROCESSOEMISSNFE", "PROCESSO DE EMISSÃO DA NFe"}, {"LBLCHAVE", "CHAVE DE ACESSO"}}, 1);
    // The combo only displays the emission type written by the header, so the user must not change
    // it. It is looked up by name and therefore has to follow the campos call that creates it.
    controleComo<Combo>(QStringLiteral("CMBTIPODE_EMISSAONFe"))->setEnabled(false);
}

// The list is named lista here because a parameter called campos would hide the campos method
// called below.
void TelaDocumentoNumero::criarPrenota(QWidget* pagina,
                                       std::initializer_list<std::pair<const char*, const char*>> lista)
{
    auto* prenota = moldura("FRAPRENOTA_PRENOTAFISCAL", pagina, 60, 60, LN, AN, "PRENOTA");
    campos(prenota, 240, lista);
}

// The frame's name comes from the screen, so its profile can list the frame under that name among
// those to hide or show.
void TelaDocumentoNumero::criarEscritaFiscal(QWidget* pagina, const char* nome)
{
    auto* escrita = moldura(nome, pagina, 60, 60, LN, AN, "");
    campos(escrita, 120,
           {{"LBLIDF_EM", "IDF_EM"},
            {"LBLIDENTIFICA_EMITENTE", "IDENTIFICAÇÃO DO EMITENTE"},
            {"LBLIDmDF", "IDmDF"},
            {"LBLMODELO_FISCAL", "MODELO FISCAL"},
            {"LBLIDsitdf", "IDsitDF"},
            {"LBLSITUACAODOCFISCAL", "SITUAÇÃO DO DOCUMENTO"},
            {"LBLDT_LDF", "DATA LDF"},
            {"LBLDT_VDF", "DATA VDF"},
            {"LBLdSaiEnt", "DATA SAIDA/ENTRADA"},
            {"LBLhSaiEnt", "HORA SAIDA/ENTRADA"},
            {"LBLOFE", "OFE"},
            {"LBLIDtOFE", "IDtOFE"},
            {"LBLOPERACAO_ESPECIFICA", "OPERAÇÃO ESPECIFICA"},
            {"LBLTIPO_OFE", "TIPO DE OFE"}},
           4);
}

// The screen's list decides the fields. MOSTRAR_OBJETOS reads LBLIDtRMX and the relation loaders
// read LBLRMX by name, so both labels must be built somewhere on the screen for a relation to be
// chosen and loaded.
void TelaDocumentoNumero::criarRmx(QWidget* pagina, std::initializer_list<std::pair<const char*, const char*>> lista)
{
    auto* rmx = moldura("FRAPRENOTA_RMX", pagina, 60, 60, LN, AN, "");
    campos(rmx, 240, lista);
}

// tipoEmitente is the label's name, not its text. It must agree with the target of
// LBLTPRS_EMITENTE in the screen's map, which is LBLTIPO_RS_EMIT unless the screen replaces it.
void TelaDocumentoNumero::criarPartes(QWidget* pagina, const char* tipoEmitente, const char* legenda)
{
    auto* partes = moldura("FRADESTINATARIO", pagina, 60, 60, LF, AF, legenda);
    campos(partes, 240,
           {{tipoEmitente, "TIPO EMITENTE"},
            {"LBLEMITENTE", "EMITENTE"},
            {"LBLTIPO_RS_Dest", "TIPO DESTINATARIO"},
            {"LBLDESTINATARIO", "DESTINATARIO"},
            {"LBLCRS", "CODIGO RAZÃO SOCIAL"}},
           2);
    const QString dica =
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
    // Both labels are found by name, so this has to follow the campos call above.
    rotulo(QStringLiteral("LBLEMITENTE"))->setToolTip(dica);
    rotulo(QStringLiteral("LBLDESTINATARIO"))->setToolTip(dica);
    ocultos(partes, {"LBLIDtRS", "LBLCMZ"});
    // The buttons start at 5280 - 600 = 4680 and end at 5100, inside the frame. concluirControles
    // finds them by these names to give them their "not here" answer.
    auto* emitente = criar<Botao>(QStringLiteral("BTEMITENTE"), 120, AF - 600, 1200, 420, partes);
    emitente->setText(QStringLiteral("Emit"));
    auto* destinatario = criar<Botao>(QStringLiteral("BTDESTINATARIO"), 1440, AF - 600, 1200, 420, partes);
    destinatario->setText(QStringLiteral("Dest"));
}

// Twenty-two totals at four across make six rows, the last with two. The IPI and ICMS ST totals
// are not among them: LBLvTotIPI and LBLvTotIST are built by criarValores, and a second label with
// the same name would make lookup by name ambiguous.
void TelaDocumentoNumero::criarTotaisFiscais(QWidget* pagina)
{
    auto* fiscal = moldura("FRAFISCAL", pagina, 60, 60, LF, AF, "");
    campos(fiscal, 240,
           {{"LBLvTotPROD", "TOTAL DOS PRODUTOS"},
            {"LBLvTotNF", "TOTAL NOTA FISCAL"},
            {"LBLvTotBCICMS", "BASE ICMS"},
            {"LBLvTotICMS", "ICMS"},
            {"LBLvTotBCIST", "BASE ICMS ST"},
            {"LBLvTotICMSDESON", "ICMS DESONERAÇÃO"},
            {"LBLvTotBCPIS", "BASE PIS"},
            {"LBLvTotPIS", "PIS"},
            {"LBLvTotPISST", "PIS ST"},
            {"LBLvTotBCCOFINS", "BASE COFINS"},
            {"LBLvTotCOFINS", "COFINS"},
            {"LBLvTotCOFINSST", "COFINS ST"},
            {"LBLvTotIIMPORT", "IMPOSTO IMPORTAÇÃO"},
            {"LBLvTotABTTRIB", "ABAT. TRIBUTOS"},
            {"LBLvTotTRIB", "TOTAL IMPOSTOS"},
            {"LBLvTotIPIdev", "IPI DEVOLVIDO"},
            {"LBLvTotFCP", "FCP"},
            {"LBLvTotFCPST", "FCP ST"},
            {"LBLvTotFCPSTRet", "FCP ST RETIDO"},
            {"LBLvTotICMSUF_Rem", "ICMS UF REMETENTE"},
            {"LBLvTotICMSUF_Dest", "ICMS UF DESTINO"},
            {"LBLvTotFCPUF_Dest", "FCP UF DESTINO"}},
           4);
}

void TelaDocumentoNumero::criarReceita(QWidget* pagina)
{
    auto* receita = moldura("FRAFIN_RECEITA", pagina, 60, 60, LN, AN, "");
    campos(receita, 240,
           {{"LBLnFat", "FATURA"}, {"LBLNR_RECEITA", "NR RECEITA"}, {"LBLTIPO_FATURAMENTO", "TIPO DE FATURAMENTO"}});
}

// moeda names the currency label, which differs by screen; the other names are fixed, so the page
// is meant to be built once per screen.
void TelaDocumentoNumero::criarValores(QWidget* pagina, const char* moeda)
{
    auto* valores = moldura("FRAFIN_VALORES", pagina, 60, 60, LN, AN, "");
    campos(valores, 240,
           {{"LBLvTotVda", "TOTAL VENDA"},
            {"LBLvTotServ", "TOTAL SERVIÇO"},
            {"LBLvTotFRETE", "VALOR FRETE"},
            {"LBLvTotSEGURO", "VALOR SEGURO"},
            {"LBLvTotOUTROS", "VALOR OUTROS"},
            {"LBLvTotDESC", "VALOR DESCONTO"},
            {"LBLvTotIPI", "IPI"},
            {"LBLvTotIST", "ICMS ST"},
            {"LBLvTotFat", "TOTAL FATURA"},
            {"LBLvRECEITA", "VALOR RECEITA  R$"},
            {moeda, "MOEDA"},
            {"LBLDOCUMENTO", "DOCUMENTO"},
            {"LBLCTRL", "CTRL"},
            {"LBLNR_CTRL", "NR CTRL"}},
           4);
    // These take no caption or place in the rows, but they exist by name for code that writes or
    // reads them.
    ocultos(valores, {"LBLcMO", "LBLCFMO", "LBLSIGLATOTVENDA", "LBLSIGLATOTPEDIDO"});
}

void TelaDocumentoNumero::criarPagamento(QWidget* pagina)
{
    auto* pagto = moldura("FRAFIN_PAGTO", pagina, 60, 60, LN, AN, "");
    // Three frames side by side: (11160 - 240) / 3 = 3640 each, less a gap of 60. They start at
    // 120, 3760 and 7400, and the last ends at 10980, within the frame.
    const int q = (LN - 240) / 3;
    auto* operacao = moldura("FRAOPFI_OPERACAO", pagto, 120, 120, q - 60, 1920, "PAGAMENTO");
    campos(operacao, 240,
           {{"LBLOPERACAO_FINANCEIRA", "OPERAÇÃO"}, {"LBLTIPO_OPFI", "TIPO"}, {"LBLFORMA_OPFI", "FORMA"}}, 1);
    ocultos(operacao, {"LBLOpfi"});
    auto* vencimento = moldura("FRAOPFI_VENCTO", pagto, 120 + q, 120, q - 60, 1920, "");
    campos(vencimento, 240, {{"LBLDT_VCTO", "VENCIMENTO"}}, 1);
    auto* parcela = moldura("FRAOPFI_PARCELA", pagto, 120 + 2 * q, 120, q - 60, 1920, "FORMA DE PARCELAMENTO");
    campos(parcela, 240, {{"LBLTPAR", "NR PARCELA.:"}}, 1);
    // Starts 120 below the three frames, which end at 2040, and with a height of 4740 - 2280 =
    // 2460 stops 120 short of the frame's bottom. Changing the frames' height means changing both
    // figures.
    criar<Grade>(QStringLiteral("GRIDFATURA"), 120, 2160, LN - 240, AN - 2280, pagto);
}

// The frame's name is the screen's, but GRIDINFOPag is fixed, so a second call on the same screen
// would repeat that grid's name.
void TelaDocumentoNumero::criarDetalhePagamento(QWidget* pagina, const char* nome)
{
    auto* cobranca = moldura(nome, pagina, 60, 60, LN, AN, "COBRANÇA");
    campos(cobranca, 240,
           {{"LBLvOrig", "VALOR ORIGINAL"},
            {"LBLvDesc", "DESCONTO"},
            {"LBLvLiq", "VALOR LIQUIDO"},
            {"LBLvPag", "VALOR PAGO"},
            {"LBLvTroco", "TROCO"}},
           5);
    // The five fields fill a single row above 900; the grid takes the remaining 3720 and ends at
    // 4620.
    criar<Grade>(QStringLiteral("GRIDINFOPag"), 120, 900, LN - 240, AN - 1020, cobranca);
}

// The blocks are stacked with gaps of 60: the carrier frame ends at 1920, the collection frame
// runs from 1980 to 3540, and the last grid starts at 3600. A change in one height moves all those
// below it.
void TelaDocumentoNumero::criarTransporte(QWidget* pagina, bool comColeta)
{
    auto* transporte = moldura("FRAEXIBIR_TRANSPORTE_CTRLS", pagina, 60, 60, LF, AF, "");
    campos(transporte, 240,
           {{"LBLMODFRETE", "MODFRETE"},
            {"LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE"},
            {"LBLcFRETE", "cFRETE"},
            {"LBLNOME_FRETE", "CONTA FRETE"}},
           4);
    auto* transportadora = moldura("FRATRANSPORTADORA", transporte, 120, 840, LF - 240, 1080, "");
    campos(transportadora, 240,
           {{"LBLcTP", "CODIGO"},
            {"LBLTRANSPORTADORA", "TRANSPORTADORA"},
            {"LBLIDtCTRLS", "IDtCTRLS"},
            {"LBLTIPO_CTRLS", "TIPO DE SAIDA"}},
           4);
    auto* coleta =
        moldura("FRACOLETA", transporte, 120, 1980, LF - 240, 1560, "INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:");
    campos(coleta, 240, {{"LBLTIPO_COLETA", "TIPO DE COLETA"}}, 2);
    // Without comColeta the member stays null, and AJUSTAR_GRIDFISCAL_ERM tests for that before
    // doing its layout.
    if (comColeta) GRIDFISCAL_ERM = criar<Grade>(QStringLiteral("GRIDFISCAL_ERM"), 120, 840, LF - 480, 600, coleta);
    // The width of 11400 - 1920 = 9480 ends the grid at 9600, leaving room for the button at 9720,
    // whose right edge of 11280 lines up with the frames above.
    criar<Grade>(QStringLiteral("GRIDESPECIEVOL"), 120, 3600, LF - 1920, AF - 3720, transporte);
    auto* bt = criar<Botao>(QStringLiteral("BTTRANSPORTE"), LF - 1680, 3600, 1560, 420, transporte);
    bt->setText(QStringLiteral("TRANSPORTE"));
}

void TelaDocumentoNumero::criarDadosAdicionais(QWidget* pagina)
{
    auto* dadosAd = moldura("FRADADOSAD", pagina, 60, 60, LF, AF, "Dados Adicionais-Fisco-Contribuinte");
    // The width passed, 11400 - 240 = 11160, matches that of the inner frames on the transport
    // page.
    textosAdicionais(dadosAd, LF - 240, 360, 2760, 2280);
}

}  // namespace fiscal_detail
