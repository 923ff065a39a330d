// The NFC-e details' controls: the button row, the entry band and the status frame in one place,
// and TABGERAL's nine pages with their nested strips, frames and data labels.

#include "TelaDetalheNfce.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Sizes in twips, and the bottom limit for what the pages hold: GRIDRELDADOS ends at 3000 + 1695 =
// 4695 and GRIDRELNOTA at 240 + 4455 = 4695, both inside the height of 4740.
constexpr int LN = 11160, AN = 4740;  // a frame on a nested strip's page

}  // namespace

TelaDetalheNfce::TelaDetalheNfce(const QString& nomeTela, PerfilDocumento perfil, bool comColeta)
    : TelaDocumentoNumero(nomeTela, std::move(perfil))
{
    botaoComando("BtCancelar", 4320, "&Cancelar");
    botaoComando("BTDANFE", 7560, "DANFE", "IMPRIMI A DANFE DA NOTA FISCAL");
    botaoComando("BTXML", 8640, "&XML", "VISUALIZA O ARQUIVO XML DA NOTA FISCAL");
    botaoComando("BTPDF", 9720, "&PDF", "GERA O ARQUIVO PDF DA NOTA FISCAL");
    botaoComando("BtSair", 10800, "&Sair");
    criarFaixas();
    // The status frame must already stand in molduras under this name, because map::at throws on a
    // missing key; keep this after criarFaixas.
    ocultos(molduras.at(QStringLiteral("FRASTATUS_MERIDANO")), {"LBLSPS_NEW", "LBLAAMM"});

    // The order of the names fixes the zero-based page numbers used by the calls below. "Pedido"
    // stays in the list though nothing is built on it: without it "Transporte" and "Dados AD"
    // would move from 7 and 8 to 6 and 7.
    criarTabGeral({"Nota Fiscal", "PreNota", "Consumidor", "Produto(s)", "Total Fiscal", "Financeiro", "Pedido",
                   "Transporte", "Dados AD"});

    // page 0 "Nota Fiscal"
    TABDADOS = aninhada("TABDADOS", 0, {"NFCe", "Ref. Documentos Fiscais"});
    criarDadosNfe(TABDADOS->pagina(0), "LBLSERIE");

    // page 1 "PreNota"
    TABPRENOTA = aninhada("TABPRENOTA", 1, {"Prenota Fiscal", "RMX", "ArqLF"});
    criarPrenota(TABPRENOTA->pagina(0), {{"LBLPRNF", "PRENOTA"},
                                         {"LBLNOME_PRENOTA", "NOME PRENOTA"},
                                         {"LBLTIPO_PRENOTA", "TIPO PRENOTA"},
                                         {"LBLNR_FISCAL", "NR FISCAL"},
                                         {"LBLCNOP", "CNOP"},
                                         {"LBLNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO"}});
    criarRmx(TABPRENOTA->pagina(1), {{"LBLRMX", "RMX"},
                                     {"LBLIDtRMX", "TIPO"},
                                     {"LBLTIPO_RMX", "TIPO DE RMX"},
                                     {"LBLFC_DT_HR_EM_RMX", "EMITIDO POR -DATA E HORA"}});
    // Needs FRAPRENOTA_RMX registered, so it follows criarRmx; the lookup throws otherwise.
    ocultos(molduras.at(QStringLiteral("FRAPRENOTA_RMX")), {"LBLIDtPSS"});
    criarEscritaFiscal(TABPRENOTA->pagina(2), "FRAPRENOTA_ARQLF");

    // page 2 "Consumidor"
    criarPartes(TABGERAL->pagina(2), "LBLTIPO_RS_EMIT", "");

    // page 3 "Produto(s)": the items and the shipped items on "ArqPedido"
    TABPRODUTO = aninhada("TABPRODUTO", 3, {"ArqPedido", "RelNota"});
    auto* pedido = moldura("FRAPRODUTOS_ARQPEDIDO", TABPRODUTO->pagina(0), 60, 60, LN, AN, "");
    criarContagens(pedido, 1815, 5640);
    auto* msg = criar<Rotulo>(QStringLiteral("LBLMSGPRODUTO"), 6600, 240, 4455, 645, pedido);
    msg->setWordWrap(true);
    msg->setText(QStringLiteral(
        "DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO SELECIONADO "));
    // The two grids are stacked: this one runs from 1200 to 3015 and GRIDRELDADOS starts at 3000,
    // so a change to one height or top has to be carried to the other.
    GRIDPEDIDO = criar<Grade>(QStringLiteral("GRIDPEDIDO"), 120, 1200, 10935, 1815, pedido);
    GRIDPEDIDO->setFixedCols(1);
    GRIDRELDADOS = criar<Grade>(QStringLiteral("GRIDRELDADOS"), 120, 3000, 10935, 1695, pedido);
    GRIDRELDADOS->setFixedCols(1);
    // Shares the left edge and width of the grids (120 and 10935), with the cancel button at 9480
    // and the detail button at 10200.
    criarSelecionado(pedido, 120, 10935, 9480, 10200);
    auto* relnota = moldura("FRAPRODUTOS_RELNOTA", TABPRODUTO->pagina(1), 60, 60, LN, AN, "");
    GRIDRELNOTA = criar<Grade>(QStringLiteral("GRIDRELNOTA"), 120, 240, 10935, 4455, relnota);
    GRIDRELNOTA->setFixedCols(1);

    // page 4 "Total Fiscal"
    criarTotaisFiscais(TABGERAL->pagina(4));

    // page 5 "Financeiro"
    TABFIN = aninhada("TABFIN", 5, {"Faturamento", "Valores ", "Cobrança", "Detalhe Pagamento"});
    criarReceita(TABFIN->pagina(0));
    criarValores(TABFIN->pagina(1), "LBLMOEDA_ORIGINAL");
    criarPagamento(TABFIN->pagina(2));
    criarDetalhePagamento(TABFIN->pagina(3), "FRAFIN_DETPAGTO");

    // page 6 "Pedido" has nothing; 7 "Transporte", 8 "Dados AD"
    criarTransporte(TABGERAL->pagina(7), comColeta);
    // The collection flag matters to the transport page alone; the rest of this design is the same
    // for either kind of note.
    criarDadosAdicionais(TABGERAL->pagina(8));

    // Stays at the end, when the controls of the pages exist, and names GRIDPEDIDO as the grid to
    // finish with.
    concluirControles(GRIDPEDIDO);
}

}  // namespace fiscal_detail
