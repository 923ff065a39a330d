// The CT-e third-party detail's controls: the button row, the entry band and the status frame in
// one place, and TABGERAL's nine pages with their nested strips, frames and data labels.

#include "FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// A nested strip takes room for its own tabs and margins, so frames inside it are 240 narrower and
// 540 lower in height than those directly on a page.
constexpr int LF = 11400, AF = 5280;  // a frame on a page of TABGERAL
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

// Called once, from the constructor. Most controls are created by name alone and no pointer is
// kept; members are set just for those the code addresses directly. The names are what the profile
// in descricao() refers to, so a control renamed here must be renamed there too.
void FISCAL_SUBFRMCTe_TERCERO_DETALHE::criarControles()
{
    // The seven buttons step by 1080, from 4320 to 10800; one more in the row means moving the
    // others.
    botaoComando("BtCancelar", 4320, "&Cancelar");
    botaoComando("BTPDF", 5400, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    // Kept in a member, like BTAJUDA, because the constructor attaches a click handler to it. Its
    // name is also in the profile's list of document buttons.
    BTRPROD = botaoComando("BTRPROD", 6480, "Rprod", "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    botaoComando("BTDANFE", 7560, "DANFE", "IMPRIMI A DANFE DA NOTA FISCAL");
    botaoComando("BTXML", 8640, "&XML", "VISUALIZA O ARQUIVO XML DA NOTA FISCAL");
    BTAJUDA = botaoComando("BTAJUDA", 9720, "&Ajuda");
    botaoComando("BtSair", 10800, "&Sair");
    criarFaixas();

    // Has to precede each use of TABGERAL's pages. The order gives the page numbers that the
    // profile's lists use.
    criarTabGeral({"Nota Fiscal", "PreNota", "Dest/Emit", "Produto(S)", "Total Fiscal", "Financeiro", "Transporte ",
                   " Dados AD", "CTe"});

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFe", "Referencia de Documentos Fiscais"});
    // The series label's name is passed in because this screen does not use the usual LBLSERIE; it
    // is the target of the first pair in the profile's map.
    criarDadosNfe(TABDADOS->pagina(0), "LBLSERIE_NF");
    gradeNoQuadro("FRADADOSNFe_REF", TABDADOS->pagina(1), LN, AN, "", "GRIDRefDF");

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMX", "RMR", "ArqLF"});
    criarPrenota(TABPRENOTA->pagina(0), {{"LBLPRNF", "PRENOTA"},
                                         {"LBLTIPO_PRENOTA", "TIPO PRENOTA"},
                                         {"LBLNR_FISCAL", "NR FISCAL"},
                                         {"LBLCNOP", "CNOP"},
                                         {"LBLNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO"}});
    criarRmx(TABPRENOTA->pagina(1), {{"LBLRMX", "RMX"},
                                     {"LBLIDtRMX", "TIPO"},
                                     {"LBLTIPO_RMX", "TIPO DE RMX"},
                                     {"LBLPROTOCOLO", "PROTOCOLO"},
                                     {"LBLFC_DT_HR_EM_RMX", "EMITIDO POR -DATA E HORA"}});
    // The frame's name is the one the profile gives as quadroEntrada, and page 2 of this strip is
    // its abaEntrada.
    auto* rmr = moldura("FRAPRENOTA_RMR", TABPRENOTA->pagina(2), 60, 60, LN, AN, "");
    campos(rmr, 240,
           {{"LBLRMR", "RMR"},
            {"LBLIDtRMR", "TIPO"},
            {"LBLTIPO_RMR", "TIPO DE RMR"},
            {"LBLFC_DT_HR_EM_RMR", "EMITIDO POR -DATA E HORA"}});
    criarEscritaFiscal(TABPRENOTA->pagina(3), "FRAPRENOTA_ESCRITAFISCAL");

    // page 2 "Dest/Emit": the emitter's data row and the recipient's under the names
    criarPartes(TABGERAL->pagina(2), "LBLTIPO_RS_Emit", "");
    // criarPartes must have run: at() does not create a missing entry as operator[] would, so the
    // frame has to be registered already.
    QWidget* partes = molduras.at(QStringLiteral("FRADESTINATARIO"));
    // Seven labels with 7 as the last argument share one row at 1920; the recipient's four do the
    // same 720 lower. A label added to either list needs that argument raised to stay in the row.
    campos(partes, 1920,
           {{"LBLCNPJ_EMIT", "CNPJ EMITENTE"},
            {"LBLIE_EMIT", "INSCR.ESTADUAL"},
            {"LBLcUF_Emit", "cUF"},
            {"LBLUF_Orig", "UF"},
            {"LBLcMunFG", "cMun"},
            {"LBLCCM", "CCM"},
            {"LBLcRT_Emit", "CRT"}},
           7);
    campos(partes, 2640,
           {{"LBLCNPJCPF_Dest", "CNPJ/CPF DESTINATARIO"},
            {"LBLIERG_Dest", "IE/RG"},
            {"LBLUF_Dest", "UF"},
            {"LBLcPART", "cPART"}},
           4);
    // These labels exist without being shown, so code that looks them up by name still finds them.
    ocultos(partes, {"LBLcTF", "LBLCST_COFINS", "LBLNCM", "LBLORIG", "LBLCFOP"});

    // page 3 "Produto(S)": the items, the shipped items below them
    auto* produto = moldura("FRAPRODUTO", TABGERAL->pagina(3), 60, 60, LF, AF, "");
    criarContagens(produto, 1935, 5760);
    // The two grids share the frame's height: this one covers 1080 to 3015, the next 3120 to 5055,
    // within the 5280 of the frame. The constructor passes this one to concluirControles as the
    // item grid.
    GRIDRELNOTA = criar<Grade>(QStringLiteral("GRIDRELNOTA"), 120, 1080, 11055, 1935, produto);
    GRIDRELNOTA->setFixedCols(1);
    // Not declared in this class but inherited; it is the grid that RELATORIO_RELPROD prints.
    GRIDRELDADOS = criar<Grade>(QStringLiteral("GRIDRELDADOS"), 120, 3120, 11055, 1935, produto);
    GRIDRELDADOS->setFixedCols(1);
    criarSelecionado(produto, 120, 11055, 9600, 10320);

    // page 4 "Total Fiscal"
    criarTotaisFiscais(TABGERAL->pagina(4));

    // page 5 "Financeiro"
    TABFIN = aninhada("TABFIN", 5,
                      {"Faturamento", "Lançamento Despesa", "Valores ", "Pagamento", "Detalhe Pagamento", "OCF"});
    criarReceita(TABFIN->pagina(0));
    auto* despesa = moldura("FRAFIN_DESPESA", TABFIN->pagina(1), 60, 60, LN, AN, "");
    campos(despesa, 240, {{"LBLNR_DESPESA", "NR DESPESA"}, {"LBLTIPO_DESPESA", "TIPO DE DESPESA"}});
    criarValores(TABFIN->pagina(2), "LBLMOEDA");
    criarPagamento(TABFIN->pagina(3));
    criarDetalhePagamento(TABFIN->pagina(4), "FRACOBRANCA");
    auto* ocf = moldura("FRAOCF", TABFIN->pagina(5), 60, 60, LN, AN, "Ordem de Compra");
    campos(ocf, 240,
           {{"LBLOCC", "OCC"}, {"LBLITEM_OCC", "ITEM OCC"}, {"LBLNR_OCC", "NR OCC"}, {"LBLIDtFAT", "TIPO FATURA"}}, 4);
    // Sized from the frame so that 120 stays free around it: it starts at 900 and is 4740 - 1020 =
    // 3720 high, ending at 4620.
    criar<Grade>(QStringLiteral("GRIDOCF"), 120, 900, LN - 240, AN - 1020, ocf);

    // pages 6 "Transporte ", 7 " Dados AD"
    criarTransporte(TABGERAL->pagina(6), true);
    criarDadosAdicionais(TABGERAL->pagina(7));

    // page 8 "CTe": nothing reads them, and the screen changes nothing
    auto* cte = moldura("FRACTe", TABGERAL->pagina(8), 60, 60, LF, AF, "");
    auto* tipo = criar<Rotulo>(QStringLiteral("LBLMTIPO_NFCPLO"), 120, 240, 3600, 240, cte);
    tipo->setText(QStringLiteral("TIPO DECTE"));
    // The constructor passes this combo's name to concluirControles, so the two spellings must
    // agree. Not editable means that no free text can be typed.
    criar<Combo>(QStringLiteral("CMBTIPO_NFCPLO"), 120, 480, 3600, 315, cte)->setEditable(false);
    auto* obs = criar<Rotulo>(QStringLiteral("LBLMOBS_EM"), 120, 960, 6000, 240, cte);
    obs->setText(QStringLiteral("OBSERVAÇÃO- maximo 255 caracteres"));
    auto* texto = criar<CaixaTexto>(QStringLiteral("TXTOBS_EM"), 120, 1200, LF - 240, 315, cte);
    texto->setReadOnly(true);
}

}  // namespace fiscal_detail
