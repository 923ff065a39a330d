// The pending reports screen's controls: the process and report choice, the nine pages of
// TABGERAL with their filters, the result grid, the grouping boxes and the buttons.

#include "DEREC_FRMRELATORIOS.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {
constexpr int L = 11520, A = 6300;  // a page's frame

// The panel's date codes "F-0248-00531" … "F-0248-00550" and this screen's of the same number.
std::vector<std::pair<const char*, const char*>> CODIGOS_DATAS()
{
    static const std::vector<std::pair<QByteArray, QByteArray>> codigos = [] {
        std::vector<std::pair<QByteArray, QByteArray>> c;
        for (int n = 531; n <= 550; ++n)
            c.emplace_back("F-0248-00" + QByteArray::number(n), "K-0151-00" + QByteArray::number(n));
        return c;
    }();
    std::vector<std::pair<const char*, const char*>> pares;
    for (const auto& [painel, proprio] : codigos) pares.emplace_back(painel.constData(), proprio.constData());
    return pares;
}
}  // namespace

DEREC_FRMRELATORIOS::DEREC_FRMRELATORIOS()
    : TelaFiltrosPendencias("DEREC_FRMRELATORIOS"),
      paineis(*this,
              [this] {
                  PaineisPesquisaRmr::Opcoes o{"K-0151-00527", "K-0151-00528", "K-0151-00529", "K-0151-00530", true,
                                               false, [this] { ATUALIZAR_PESQUISA(); }, true};
                  // the pending reports' kind "EMPRESA" is one of the own company's establishments
                  o.empresaSaoEstabelecimentos = true;
                  // the date part's procedures report under this screen's codes, each the panel's
                  // number (CMBFILTRO_Click 531 … CONSISTE_TEMPO 550)
                  o.codigos = CODIGOS_DATAS();
                  // and under each handler's own name
                  o.nomesProprios = true;
                  o.diaAnoVazio = "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO";
                  // the printout heads its list with the party and the dates standing at
                  // Imprimir: a party dropped or a date typed withdraws the list found before
                  o.reoferecerAoLimparParte = true;
                  o.reoferecerAoDigitarData = true;
                  return o;
              }()),
      painel(*this, CODIGO_PAINEL_PRODUTO,
             [] {
                 // the product kinds stand in this screen's frame FRATIPODEESTOQUE
                 registers::PainelProduto::Variante v = VARIANTE_PAINEL_PRODUTO();
                 v.molduraTipo = "FRATIPODEESTOQUE";
                 return v;
             }())
{
    setWindowTitle(QStringLiteral("RELATORIOS DEREC"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    GRIDDADOS->setFixedCols(1);
    ligarEventos();
}

void DEREC_FRMRELATORIOS::criarControles()
{
    criarEscolha();
    ocultos(this, {{&LBLIDtRS, "LBLIDtRS"},     {&LBLIDcRS, "LBLIDcRS"},   {&LBLCRS, "LBLCRS"},
                   {&LBLCMZ, "LBLCMZ"},         {&LBLMATRIZ, "LBLMATRIZ"}, {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                   {&LBLESPECIE, "LBLESPECIE"}, {&LBLcDepto, "LBLcDepto"}, {&LBLcSetor, "LBLcSetor"},
                   {&LBLIDtOCC, "LBLIDtOCC"},   {&LBLNR_OCC, "LBLNR_OCC"}, {&LBLCS, "LBLCS"},
                   {&LBLSIT_OS, "LBLSIT_OS"},   {&LBLS_PROD, "LBLS_PROD"}, {&LBLStDEV, "LBLStDEV"},
                   {&LBLTpNf, "LBLTpNf"},       {&LBLIDF_EM, "LBLIDF_EM"}, {&LBLCCSP, "LBLCCSP"},
                   {&LBLSPS, "LBLSPS"},         {&LBLPRNFE, "LBLPRNFE"},   {&LBLRMR, "LBLRMR"},
                   {&LBLDT_NFE, "LBLDT_NFE"},   {&LBLOS, "LBLOS"},         {&LBLCTRLI, "LBLCTRLI"},
                   {&LBLSERIE, "LBLSERIE"},     {&LBLSERIAL, "LBLSERIAL"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 1200, 11760, 6960);
    TABGERAL->criarAbas({"Pesquisar", "Ordem Serv", "Produto", "Saida", "Faturamento", "+Detalhes", "Informação",
                         "Resultado", "Sintético"});
    criarPagina0();
    criarPaginasFiltro();

    criarBotoes();
    tabela<Botao>(this, {{&BTESTATISTICA, "BTESTATISTICA", 120, 8280, 1800, 420, "Estatistica Derec"}});
}

void DEREC_FRMRELATORIOS::criarPagina0()
{
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPESQUISA_FISCAL, "FRAPESQUISA_FISCAL", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA_FISCAL;
    paineis.criarParte(p, 120, 240);
    paineis.criarDatas(p, 120, 5000);
    // this screen's captions of the party and date frames
    paineis.FRARAZAOSOCIAL->setTitle(QStringLiteral("Razão Social"));
    paineis.FRADATAS->setTitle(QStringLiteral("Tempo"));

    tabela<Moldura>(p, {{&FRADEPTO_SETOR, "FRADEPTO_SETOR", 5880, 240, 5520, 900, "Depto/Setor"},
                        {&FRANOTAENTRADA, "FRANOTAENTRADA", 5880, 1200, 5520, 800, "Documento Fiscal Terceiro"},
                        {&FRANOTAENTRADA_SELECIONADA, "FRANOTAENTRADA_SELECIONADA", 5880, 1200, 5520, 800,
                         "Nota Fiscal de Entrada Selecionada"},
                        {&FRAOCC, "FRAOCC", 5880, 2060, 5520, 1300, "Ordem de Compra"},
                        {&FRARELATORIO, "FRARELATORIO", 5880, 3420, 5520, 1500, "Opçoes de Relatorio"}});
    // the chosen note's frame, hidden in every mode (no step shows it or writes its label)
    tabela<Rotulo>(FRANOTAENTRADA_SELECIONADA, {{nullptr, "LBLDF", 120, 300, 5280, 285}});
    criarDeptoSetor(FRADEPTO_SETOR);
    static constexpr DesenhoPesquisa DESENHO{200, 440, "OCC:", "Item:", 3000, 3300, 600, 1300, 900, 2400};
    criarNotaTerceiro(DESENHO);
    criarOrdemCompra(DESENHO);
    criarOpcoesRelatorio();
    criarListasRelatorio(DESENHO);
}

void DEREC_FRMRELATORIOS::criarPaginasFiltro()
{
    // --- page 1: the service order
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAPESQUISA_FILTRO_OS, "FRAPESQUISA_FILTRO_OS", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA_FILTRO_OS;
    tabela<Rotulo>(p, {{nullptr, "LBLMOS", 120, 240, 2400, 285, "ORDEM DE SERVIÇO"},
                       {nullptr, "LBLMCTRLI", 2700, 240, 2400, 285, "CTRL INTERNO"},
                       {nullptr, "LBLMSERIALCLI", 5280, 240, 2800, 285, "SERIAL DO CLIENTE"},
                       {nullptr, "LBLMSERIE", 8280, 240, 2800, 285, "NUMERO DE SERIE"},
                       {&LBLMSERVICO, "LBLMSERVIÇO", 120, 1000, 2400, 285, "SERVIÇO"},
                       {nullptr, "LBLMSIT_OS", 120, 1800, 2400, 285, "SITUAÇÃO DA OS"},
                       {nullptr, "LBLMSITPROD", 5880, 1800, 2400, 285, "SITUAÇÃO DO PRODUTO"},
                       {nullptr, "LBLMDM", 5880, 1000, 2400, 285, "DM"}});
    criarNumerosUnidade(p);
    tabela<Combo>(p, {{&CMBSERVICO, "CMBSERVICO", 120, 1300, 5000, 315},
                      {&CMBDM, "CMBDM", 5880, 1300, 3000, 315},
                      {&CMBSITUACAO_OS, "CMBSITUACAO_OS", 120, 2100, 5000, 315},
                      {&CMBSITUACAO_PRODUTO, "CMBSITUACAO_PRODUTO", 5880, 2100, 5000, 315},
                      {&CMBPRAZO, "CMBPRAZO", 120, 2900, 3000, 315}});
    CMBPRAZO->hide();  // the deadline has nothing to search by

    // --- page 2: the product and the equipment classification
    tabela<Moldura>(TABGERAL->pagina(2),
                    {{&FRAPESQUISA_FILTRO_PRODUTO, "FRAPESQUISA_FILTRO_PRODUTO", 60, 60, L, A, ""}});
    painel.criar(FRAPESQUISA_FILTRO_PRODUTO, 120, 240, 5520);
    tabela<Moldura>(FRAPESQUISA_FILTRO_PRODUTO, {{&Frame2, "Frame2", 5880, 240, 5520, 3200, "FORMAÇÃO DO PRODUTO"}});
    tabela<Rotulo>(Frame2, {{nullptr, "LBLMFABRICANTE", 120, 240, 2600, 285, "FABRICANTE"},
                            {&LBLMMARCA, "LBLMMARCA", 120, 860, 2600, 285, "MARCA .:"},
                            {&LBLMEQP, "LBLMEQP", 120, 1480, 2600, 285, "EQUIPAMENTO-COMODITE"},
                            {&LBLMCLASSE, "LBLMCLASSE", 120, 2100, 3000, 285, "CLASSE PRODUTO-SUBCOMMODITY"},
                            {&LBLcFABR, "LBLcFABR", 4400, 540, 900, 285},
                            {&LBLcMAR, "LBLcMAR", 4400, 1160, 900, 285},
                            {&LBLEQP, "LBLEQP", 4400, 1780, 900, 285},
                            {&LBLCLPROD, "LBLCLPROD", 4400, 2400, 900, 285}});
    tabela<Combo>(Frame2, {{&CMBFABRICANTE, "CMBFABRICANTE", 120, 540, 4200, 315},
                           {&CMBMARCA, "CMBMARCA", 120, 1160, 4200, 315},
                           {&CMBEQUIPAMENTO, "CMBEQUIPAMENTO", 120, 1780, 4200, 315},
                           {&CMBCLASSE, "CMBCLASSE", 120, 2400, 4200, 315}});
    tabela<Rotulo>(Frame2, {{&LBLMMODELO, "LBLMMODELO", 120, 2720, 2600, 285, "MODELO"},
                            {&LBLcMODE, "LBLcMODE", 4400, 3020, 900, 285}});
    tabela<Combo>(Frame2, {{&CMBMODELO, "CMBMODELO", 120, 3020, 4200, 315}});
    LBLIDF = criarOculto<Rotulo>("LBLIDF", Frame2);
    ligarCascata();
    cascata.ocultar(registers::CascataProduto::Nivel::Modelo);
    LBLcMAR->hide();

    // --- page 3: the item's exit
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPESQUISA_FILTRO_SAIDA, "FRAPESQUISA_FILTRO_SAIDA", 60, 60, L, A, ""}});
    p = FRAPESQUISA_FILTRO_SAIDA;
    tabela<Rotulo>(p, {{&LBLMSIT_ITEM, "LBLMSITITEM", 120, 240, 2400, 285, "SITUAÇÃO DO ITEM"},
                       {nullptr, "LBLMStDEV", 5880, 240, 2400, 285, "STDEV"},
                       {nullptr, "LBLMNR_ERM", 120, 3400, 2400, 285, "NR ERM"}});
    tabela<Combo>(
        p, {{&CMBSIT_ITEM, "CMBSIT_ITEM", 120, 540, 5000, 315}, {&CMBST_DEV, "CMBST_DEV", 5880, 540, 5000, 315}});
    tabela<CaixaTexto>(p, {{&TXTNR_ERM, "TXTNR_ERM", 120, 3700, 2000, 315}});
    tabela<Moldura>(p, {{&FRADOC_PROPRIO, "FRADOC_PROPRIO", 120, 1000, 11000, 1400, "Documento Fiscal Proprio"}});
    tabela<Rotulo>(FRADOC_PROPRIO,
                   {{&LBLMDOCFISCAL, "LBLMDOCUMENTO", 120, 240, 4000, 285, "DOCUMENTO FISCAL - PROPRIO"}});
    tabela<Opcao>(FRADOC_PROPRIO, {{&OPTNF_SAIDA, "OPTNF_SAIDA", 4400, 240, 1400, 285, "Saida"},
                                   {&OPTNF_ENTRADA, "OPTNF_ENTRADA", 5900, 240, 1400, 285, "Entrada"}});
    tabela<Combo>(FRADOC_PROPRIO, {{&CMBMODELOFISCAL, "CMBMODELOFISCAL", 4400, 600, 5000, 315}});
    ocultos(FRADOC_PROPRIO, {{&LBLMDF, "LBLMDF"}, {&LBLIDmDF, "LBLIDmDF"}});
    tabela<CaixaTexto>(FRADOC_PROPRIO, {{&TXTDOCFISCAL, "TXTDOCFISCAL", 120, 600, 2400, 315}});
    tabela<MascaraEdicao>(FRADOC_PROPRIO, {{&MSKDTDOCFISCAL, "MSKDTDOCFISCAL", 2700, 600, 1500, 315}});
    MSKDTDOCFISCAL->setMaskValue("##/##/####");

    // --- page 4: the cost account
    tabela<Moldura>(TABGERAL->pagina(4),
                    {{&FRAPESQUISA_FILTRO_FATURAMENTO, "FRAPESQUISA_FILTRO_FATURAMENTO", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRAPESQUISA_FILTRO_FATURAMENTO,
                   {{&LBLMCCSP, "LBLMCCSP", 120, 240, 5000, 285, "CCSP-CODIGO CONTA SERVIÇO PRODUTO"}});
    tabela<Combo>(FRAPESQUISA_FILTRO_FATURAMENTO, {{&CMBNOME_CCSP, "CMBNOME_CCSP", 120, 540, 5000, 315}});

    // --- page 5: the status
    tabela<Moldura>(TABGERAL->pagina(5),
                    {{&FRAPESQUISA_FILTRO_DETALHE, "FRAPESQUISA_FILTRO_DETALHE", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRAPESQUISA_FILTRO_DETALHE,
                   {{&LBLMSPS, "LBLMSPS", 120, 240, 5000, 285, "Status do  Sistema Meridano-Status Serviço"}});
    tabela<Combo>(FRAPESQUISA_FILTRO_DETALHE, {{&CMBSTATUS, "CMBSTATUS", 120, 540, 5000, 315}});

    // --- page 6: the information
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRADADOS, "FRADADOS", 60, 60, L, A, ""}});
    auto* titulo = criar<Rotulo>("LBLTITULO", 240, 240, 11000, 400, FRADADOS);
    titulo->setText(QStringLiteral("RELATORIOS DEREC"));
    int n = 0;
    for (const char* linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"}) {
        // the line's number first: its place counts from it (never in the same call, whose
        // arguments may be worked out in any order)
        ++n;
        auto* l = criar<Rotulo>(QStringLiteral("LBLINFO%1").arg(n), 240, 200 + n * 660, 11000, 560, FRADADOS);
        l->setWordWrap(true);
        l->setText(QString::fromUtf8(linha));
    }

    // --- page 7: the result
    criarResultado(TABGERAL->pagina(7));

    // --- page 8: the groupings of the summed report
    criarAgrupamentos(TABGERAL->pagina(8), &CHKAGRP_RMR, "EQUIPAMENTO-COMODITE", 3300, 1800);
}

void DEREC_FRMRELATORIOS::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBOPCAO->KeyPress = [this](int& k) { CMBOPCAO_KeyPress(k); };
    CMBGRID->KeyPress = [this](int& k) { CMBGRID_KeyPress(k); };
    CMBRELATORIO->KeyPress = [](int& k) { k = 0; };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    LBLMORDENAR->Click = [this] { LBLMORDENAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [] { plataforma::ui::avisarNaoDisponivel(); };  // no help of its own: said so
    BTESTATISTICA->Click = [this] { BTESTATISTICA_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
    // the user's change of mode withdraws the last result and offers the search: a list of the
    // other mode left on the page printed under this mode's layout (a summed grid under the item
    // list's printed no row, an item list under the grouped printout only its title) and the
    // search of the mode chosen was not offered (the report layout's own choice withdraws nothing)
    ligarModos(*OPTANALITICO, *OPTSINTETICO, dispondo_, [this] { OPTANALITICO_Click(); },
               [this] { OPTSINTETICO_Click(); }, [this] { ATUALIZAR_PESQUISA(); });
    ligarFiltros();
}

}  // namespace receiving
