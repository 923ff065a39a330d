// The supplier NFS-e detail's controls: the six pages of TABGERAL with the invoice's strip, the
// issuer, the external-repair records, the payable's strip, the cost account and the notes.

#include "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// Builds the controls once, from the constructor. The names are the link to the other methods,
// which show frames and write labels by name.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::criarControles()
{
    // Caption order is page order: "Financeiro" is index 3, the page MOSTRAR_OBJETOS selects at
    // the end, so moving a caption changes which page opens.
    criarMoldura({QStringLiteral("Nota Fiscal"), QStringLiteral("Emit-Dest"), QStringLiteral("Detalhe nLDesp"),
                  QStringLiteral("Financeiro"), QStringLiteral("Centro de Custo"), QStringLiteral("+Detalhes")},
                 1, true);

    // page 2 "Detalhe nLDesp"
    auto* det = moldura("FRADETALHE", TABGERAL->pagina(2), 60, 60, LF, AF, "");
    // The grid ends at 240 + AF - 660 = AF - 420, which leaves 60 before the count label at AF -
    // 360.
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 240, LF - 240, AF - 660, det);
    GRIDRELDADOS->setFixedCols(1);
    auto* itens = criar<Rotulo>("LBLITENSELECIONADOS", 120, AF - 360, 4800, 270, det);
    itens->setText(QStringLiteral("FORAM SELECIONADOS ITEMS"));
    itens->hide();

    // page 3 "Financeiro"
    TABFIN_DESPESA = criar<Abas>("TABFIN_DESPESA", 60, 60, LF, AF + 60, TABGERAL->pagina(3));
    TABFIN_DESPESA->criarAbas({QStringLiteral("Lançamento de Despesa"), QStringLiteral("Despesa/Duplicata"),
                               QStringLiteral("Detalhe Pagamento")});
    auto* lanc = moldura("FRALANCAMENTO", TABFIN_DESPESA->pagina(0), 60, 60, LN, AN, "");
    campos(lanc, 240,
           {{"LBLnLctoDesp", "nLDesp"},
            {"LBLFCDTHR_EMISSAO", "EMITIDO POR  -DATA E HORA"},
            {"LBLTIPO_DEPESA", "TIPO DE DESPESA"},
            {"LBLOCF", "Ordem de Compra -OCF"}},
           3);
    // the control kind and number under one heading, in the second and third columns
    const int coluna = (LN - 240) / 3;
    // The columns are a third of the inner width: were LN 11040, coluna would be 3600 and the
    // columns would start at 120, 3720 and 7320. The blanks inside the text set the two headings
    // over the two values, the second of which starts 1620 further right (1500 of width and a gap
    // of 120).
    criar<Rotulo>("LBLMCTRLE", 120 + coluna, 780, 2 * coluna - 120, 240, lanc)
        ->setText(QStringLiteral("             CTRLE          NR CTRLE"));
    criar<Rotulo>("LBLCTRLE", 120 + coluna, 1020, 1500, 270, lanc);
    criar<Rotulo>("LBLNR_CTRLE", 120 + coluna + 1620, 1020, 1800, 270, lanc);
    // the fiscal model stands without a caption of its own, before the document's number and date
    criar<Rotulo>("LBLMODELO_NF", 120, 1560, coluna - 120, 270, lanc);
    // The caption ends at 1320 + 240 = 1560, exactly where its value begins.
    criar<Rotulo>("LBLMNR_LCDF", 120 + coluna, 1320, coluna - 120, 240, lanc)->setText(QStringLiteral("NR DF.:"));
    // This label is also the screen's key: IDENTIFICAR_FORMULARIO writes the entry number here and
    // MOSTRAR_DADOS reads it back.
    criar<Rotulo>("LBLNR_LCDF", 120 + coluna, 1560, coluna - 120, 270, lanc);
    criar<Rotulo>("LBLMDATA_NFFATURA", 120 + 2 * coluna, 1320, coluna - 120, 240, lanc)
        ->setText(QStringLiteral("DATA DOCUMENTO FISCAL.:"));
    criar<Rotulo>("LBLDATA_NFFATURA", 120 + 2 * coluna, 1560, coluna - 120, 270, lanc);
    // Starts below the row placed by hand, which ends at 1560 + 270 = 1830. One column gives the
    // long texts the full width.
    campos(lanc, 1920, {{"LBLNOME_CCSP", "CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO"}, {"LBLOBSERVACAO", "OBSERVAÇÃO"}},
           1);
    ocultos(lanc, {"LBLIDtDespesa", "LBLCCSP"});

    auto* desp = moldura("FRADESPESA", TABFIN_DESPESA->pagina(1), 60, 60, LN, AN, "DESPESA");
    campos(desp, 240,
           {{"LBLNR_DESPESA", "NR DESPESA"},
            {"LBLvOrig", "VL.ORIGINAL (vOrig)"},
            {"LBLvDesc", "Desconto (vDesc)"},
            {"LBLvLiq", "VL. LIQUIDO (vLiq)"},
            {"LBLvPag", "VL.PAGO (vPag)"},
            {"LBLvTroco", "VL.TROCO (vTroco)"},
            {"LBLvDESPESA", "VALOR DA  DESPESA :"},
            {"LBLMOEDA_ORIGINAL", "MOEDA"},
            {"LBLCFMO", "CFMO"}},
           5);
    ocultos(desp, {"LBLcMO"});
    // The three payment frames are children of FRADESPESA and stand side by side, so due date and
    // instalments can be seen together and MOSTRAR_OBJETOS need not choose between them. Each
    // starts 60 after the one before: 120 + 5700 = 5820, then 5880, and 5880 + 1800 = 7680, then
    // 7740.
    auto* op = moldura("FRAOPFI_OPERACAO", desp, 120, 1320, 5700, 900, "PAGAMENTO");
    campos(op, 240,
           {{"LBLTIPO_OPFI", "TIPO PAGAMENTO"},
            {"LBLFORMA_OPFI", "FORMA PAGAMENTO"},
            {"LBLOPERACAO_FINANCEIRA", "PAGAMENTO"}});
    ocultos(op, {"LBLTOpfi", "LBLfOpfi", "LBLOpfi", "LBLindPag", "LBLtPag"});
    auto* vcto = moldura("FRAOPFI_VENCTO", desp, 5880, 1320, 1800, 900, "VENCIMENTO");
    campos(vcto, 240, {{"LBLDT_VCTO", "DATA"}}, 1);
    auto* parc = moldura("FRAOPFI_PARCELA", desp, 7740, 1320, LN - 7860, 900, "FORMA DE PARCELAMENTO");
    campos(parc, 240, {{"LBLPRAZO_OPFI", "PRAZO"}, {"LBLTPAR", "NR PARCELA.:"}}, 2);
    ocultos(parc, {"LBLpOPFI"});
    // Begins 60 below the payment frames (1320 + 900 = 2220) and ends at 2280 + AN - 2400 = AN -
    // 120, inside the frame.
    GRIDDUPLICATA = criar<Grade>("GRIDDUPLICATA", 120, 2280, LN - 240, AN - 2400, desp);
    GRIDDUPLICATA->setFixedCols(1);

    auto* cob = moldura("FRACOBRANCA", TABFIN_DESPESA->pagina(2), 60, 60, LN, AN, "COBRANÇA");
    GRIDINFOPag = criar<Grade>("GRIDINFOPag", 120, 300, LN - 240, AN - 420, cob);
    GRIDINFOPag->setFixedCols(1);

    // pages 4 "Centro de Custo" and 5 "+Detalhes"
    auto* est = moldura("FRAESTATISTICA", TABGERAL->pagina(4), 60, 60, LF, AF, "");
    campos(est, 240,
           {{"LBLCENTRO_CUSTO", "CENTRO DE CUSTO"}, {"LBLGASTO", "GASTO"}, {"LBLTIPO_DEDESPESA", "TIPO DE DESPESA"}});
    auto* mais = moldura("FRADADOSDETALHADO", TABGERAL->pagina(5), 60, 60, LF, AF, "");
    campos(mais, 240, {{"LBLOBS_DETALHE", "OBSERVAÇÃO"}}, 1);

    // Both lookups need the labels to exist already, so they stay at the end of the method.
    LBLNR_LCDF = rotulo(QStringLiteral("LBLNR_LCDF"));
    LBLNR_DESPESA = rotulo(QStringLiteral("LBLNR_DESPESA"));
}

}  // namespace fiscal_detail
