// The own NFS-e detail's controls: the six pages of TABGERAL with the invoice's strip, the
// pre-invoice, the addressee, the billed items, the billing records and the finance strip.

#include "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

// Builds the controls once, from the constructor. Other methods find frames and labels by the
// names given here, as in mostrar("FRARECEITA") or texto("LBLnFat"), so a renamed control must be
// renamed there as well.
void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::criarControles()
{
    // The order of the captions fixes the page numbers, both for pagina() below and for
    // setTabVisible in MOSTRAR_OBJETOS. A caption inserted in the middle shifts each later index.
    criarMoldura({QStringLiteral("Nota Fiscal "), QStringLiteral("PRNFSe"), QStringLiteral("Dest-Emi"),
                  QStringLiteral("Detalhe nFat"), QStringLiteral("Fat-Fiscal"), QStringLiteral("Financeiro")},
                 2, false);
    BTAJUDA = criar<Botao>("BTAJUDA", 8640, 0, 1000, 1000);
    BTAJUDA->setText(QStringLiteral("AJUDA"));

    // page 1 "PRNFSe"
    auto* pre = moldura("FRAPRNFSe", TABGERAL->pagina(1), 60, 60, LF, 1500, "PRENOTA DE SERVIÇO");
    campos(pre, 300, {{"LBLPR_NFSe", "PRNFSe"}, {"LBLFC_DT_HR_EM", "EMITIDO POR - DATA E HORA"}}, 2);
    // The frame above ends at 60 + 1500 = 1560, so starting at 1680 leaves a gap of 120.
    auto* nota =
        moldura("FRAPRNFSe_NOTAFISCAL", TABGERAL->pagina(1), 60, 1680, LF, AF - 1680, "NOTA FISCAL DE SERVIÇO");
    // LBLnFat is the key of the billing grid and LBLNR_FAT that of the billed items; they are two
    // different numbers.
    campos(nota, 300,
           {{"LBLnFat", "nFAT"},
            {"LBLNR_FAT", "NR FAT"},
            {"LBLNR_NFFAT", "NOTA FATURA"},
            {"LBLDT_NFFAT", "DATA NOTA FATURA"},
            {"LBLTIPO_FAT", "TIPO FATURAMENTO"}},
           5);
    ocultos(nota, {"LBLIDtFAT"});

    // page 3 "Detalhe nFat"
    auto* detalhe = moldura("FRADETALHE", TABGERAL->pagina(3), 60, 60, LF, AF, "");
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 240, 11175, 4695, detalhe);
    GRIDRELDADOS->setFixedCols(1);
    GRIDRELDADOS->setBackColorBkg(0x80C0FF);

    // page 4 "Fat-Fiscal"
    auto* fat = moldura("FRAFATFISCAL", TABGERAL->pagina(4), 60, 60, LF, AF, "FATURAMENTO FISCAL");
    GRIDFATURAMENTO = criar<Grade>("GRIDFATURAMENTO", 120, 300, 11055, 4095, fat);
    GRIDFATURAMENTO->setFixedCols(1);
    LBLITENSELECIONADOS_fat = criar<Rotulo>("LBLITENSELECIONADOS_fat", 120, AF - 420, 4800, 270, fat);
    // Placeholder text: CARREGAR_GRIDFAT replaces it with the row count before showing the label.
    LBLITENSELECIONADOS_fat->setText(QStringLiteral("FORAM SELECIONADOS ITEMS"));

    // page 5 "Financeiro"
    TABFIN = criar<Abas>("TABFIN", 60, 60, LF, AF + 60, TABGERAL->pagina(5));
    TABFIN->criarAbas({QStringLiteral("Faturamento"), QStringLiteral("Receita/Fatura"),
                       QStringLiteral("Detalhe Pagamento"), QStringLiteral("info")});
    auto* fatu = moldura("FRAFATURAMENTO", TABFIN->pagina(0), 60, 60, LN, AN, "");
    campos(fatu, 240,
           {{"LBLvTotServ", "VALOR SERVIÇO"},
            {"LBLvTotVda", "VALOR VENDA"},
            {"LBLvTotFat", "VALOR FATURADO"},
            {"LBLvTotReceita", "VALOR RECEITA"},
            {"LBLvTotIPI", "VALOR IPI"},
            {"LBLvTotIST", "VALOR ICMS ST"},
            {"LBLvTotOUTROS", "OUTROS"},
            {"LBLvTotDESC", "DESCONTO"},
            {"LBLSIGLA_VDA", "MOEDA VENDA"},
            {"LBLSIGLA_SERV", "MOEDA SERVIÇO"}},
           4);
    // Nested in FRAFATURAMENTO, so it disappears with that frame without being named in
    // MOSTRAR_OBJETOS. At x 120 and LN - 240 wide it ends at LN - 120, the same margin on both
    // sides.
    auto* frete = moldura("FRAFRETE", fatu, 120, 2040, LN - 240, 1380, "VALORES DO TRANSPORTE - FRETE");
    campos(frete, 300,
           {{"LBLvTotFRETE", "FRETE"},
            {"LBLvTotSEGURO", "SEGURO"},
            {"LBLvTotSEGURADO", "VALOR SEGURADO"},
            {"LBLvTotTRANSP", "TRANSPORTE"},
            {"LBLvTotENTREGA", "ENTREGA"}},
           5);

    auto* rec = moldura("FRARECEITA", TABFIN->pagina(1), 60, 60, LN, 1380, "RECEITA");
    campos(rec, 240,
           {{"LBLNR_RECEITA", "NR RECEITA"},
            {"LBLvOrig", "VL.ORIGINAL (vOrig)"},
            {"LBLvDesc", "Desconto (vDesc)"},
            {"LBLvLiq", "VL. LIQUIDO (vLiq)"},
            {"LBLvPag", "VL.PAGO (vPag)"},
            {"LBLvTroco", "VL.TROCO (vTroco)"},
            {"LBLMOEDA_ORIGINAL", "MOEDA"},
            {"LBLCFMO", "CFMO"}},
           4);
    ocultos(rec, {"LBLcMO"});
    auto* op = moldura("FRAOPFI_OPERACAO", TABFIN->pagina(1), 60, 1500, 6600, 900, "PAGAMENTO");
    campos(op, 240,
           {{"LBLTIPO_OPFI", "TIPO PAGAMENTO"},
            {"LBLFORMA_OPFI", "FORMA PAGAMENTO"},
            {"LBLOPERACAO_FINANCEIRA", "PAGAMENTO"}});
    ocultos(op, {"LBLTOpfi", "LBLfOpfi", "LBLOpfi"});
    // Takes exactly the same rectangle as FRAOPFI_VENCTO below, so only one of the two may be
    // visible. MOSTRAR_OBJETOS chooses by LBLTPAR: 3 shows this frame, 1 shows the due date.
    auto* parc = moldura("FRAOPFI_PARCELA", TABFIN->pagina(1), 6720, 1500, LN - 6660, 900, "FORMA DE PARCELAMENTO");
    campos(parc, 240, {{"LBLPRAZO_OPFI", "PRAZO"}, {"LBLTPAR", "NR PARCELA.:"}}, 2);
    ocultos(parc, {"LBLpOPFI"});
    auto* vcto = moldura("FRAOPFI_VENCTO", TABFIN->pagina(1), 6720, 1500, LN - 6660, 900, "VENCIMENTO");
    campos(vcto, 240, {{"LBLDT_VCTO", "DATA VENCIMENTO"}}, 2);
    // Placed 120 below the payment frames, which end at 1500 + 900 = 2400. The height AN - 2460
    // brings the bottom to AN + 60, level with the full-height frames of the other pages.
    GRIDFATURA = criar<Grade>("GRIDFATURA", 60, 2520, LN, AN - 2460, TABFIN->pagina(1));
    GRIDFATURA->setFixedCols(1);

    auto* cob = moldura("FRACOBRANCA", TABFIN->pagina(2), 60, 60, LN, AN, "COBRANÇA");
    GRIDINFOPag = criar<Grade>("GRIDINFOPag", 120, 300, LN - 240, AN - 420, cob);
    GRIDFINANCEIRO = gradeNoQuadro("FRAFINANCEIRO", TABFIN->pagina(3), LN, AN, "", "GRIDFINANCEIRO");

    // Looks up the label that campos created for FRAPRNFSe, so it cannot move above that call. The
    // pointer spares the methods a search by name for the screen's key.
    LBLPR_NFSe = rotulo(QStringLiteral("LBLPR_NFSe"));
}

}  // namespace fiscal_detail
