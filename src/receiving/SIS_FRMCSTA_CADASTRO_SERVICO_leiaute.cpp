// The pending-items inquiry's controls: the process and report choice, the introduction, the six
// pages of TABGERAL (criteria, details, fiscal, status, groupings, result) and the buttons.

#include "SIS_FRMCSTA_CADASTRO_SERVICO.h"

#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

constexpr int L = 11520, A = 6300;  // a page's frame

// The product panel's procedures by the panel's sequence numbers.
QString codigoProduto(int sequencia)
{
    switch (sequencia) {
        case 29:
            return QStringLiteral("S-0726-00009");  // BTCSTPRODUTO_Click
        case 30:
            return QStringLiteral("S-0726-00010");  // LBLMCSTCODIGO_Click
        case 31:
            return QStringLiteral("S-0726-00012");  // TXTCODPECA_KeyPress
        case 32:
            return QStringLiteral("S-0726-00006");  // TXTPNCLIENTE_KeyPress
        case 33:
            return QStringLiteral("S-0726-00007");  // EXIBIR_TELA_PRODUTO
        case 34:
            return QStringLiteral("S-0726-00008");  // OPTBUSCA_CODIGO_Click
        case 35:
            return QStringLiteral("S-0726-00009");  // OPTBUSCA_NOME_Click
        case 36:
            return QStringLiteral("S-0726-00010");  // OPTBUSCA_PNCLIENTE_Click
        case 37:
            return QStringLiteral("S-0726-00011");  // OPTTIPO_COMERCIO_Click
        case 38:
            return QStringLiteral("S-0726-000012");  // OPTTIPO_SERVICO_Click
        default:
            return QStringLiteral("S-0726-00013");  // BTAPAGADOR_Click
    }
}

registers::PainelProduto::Variante varianteProduto()
{
    registers::PainelProduto::Variante v = VARIANTE_PAINEL_PRODUTO();
    v.molduraTipo = "FRATIPODEESTOQUE";
    v.pontoNoTexto = true;
    return v;
}

// The date part of the receiving search panels (its party part is not built here: its codes are
// never used).
PaineisPesquisaRmr::Opcoes opcoesPaineis(std::function<void()> ATUALIZAR_PESQUISA)
{
    PaineisPesquisaRmr::Opcoes o{
        "S-0726-00105", "S-0726-00105", "S-0726-00105", "S-0726-00105", true, false, std::move(ATUALIZAR_PESQUISA)};
    o.modos = {"DIA/MES/ANO", "MES/ANO", "PERIODO"};
    o.conferirAoSair = false;
    // a date typed after a search withdraws its result: the printout heads the list with the
    // dates the boxes hold
    o.reoferecerAoDigitarData = true;
    o.codigos = {{"CMBFILTRO_Click", "S-0726-00014"},  {"CMBDATA_Click", "S-0726-00104"},
                 {"CMBDATA_KeyPress", "S-0726-00103"}, {"MSKDATAINICIO_KeyPress", "S-0726-00004"},
                 {"CONSISTE_TEMPO", "S-0726-00125"}};
    // one caption over the date column list, as the screen was drawn
    o.legendaColunas = {{"LBLMSELFILTRO", "OPÇÃO DE FILTRO", "S-0726-00011", "LBLMSELFILTRO_Click "}};
    return o;
}

}  // namespace

SIS_FRMCSTA_CADASTRO_SERVICO::SIS_FRMCSTA_CADASTRO_SERVICO()
    : TelaPendencias("SIS_FRMCSTA_CADASTRO_SERVICO"),
      paineis(*this, opcoesPaineis([this] { ATUALIZAR_PESQUISA(); })),
      painel(*this, codigoProduto, varianteProduto())
{
    setWindowTitle(QStringLiteral("RELATORIOS CADASTRO SERVICO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

void SIS_FRMCSTA_CADASTRO_SERVICO::criarControles()
{
    criarEscolha();

    tabela<Moldura>(this, {{&FRADADOS, "FRADADOS", 120, 1200, 11760, 3000, "CONSULTA DO CADASTRO DE SERVIÇO"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMDADOS1", 240, 300, 11000, 285,
                               "1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"},
                              {nullptr, "LBLMDADOS2", 240, 700, 11000, 285, "2-POR UF -ESTADO"},
                              {nullptr, "LBLMDADOS3", 240, 1100, 11000, 285, "3-POR CIDADE"},
                              {nullptr, "LBLMDADOS4", 240, 1500, 11000, 285, "4-BAIRRO"},
                              {nullptr, "LBLMDADOS5", 240, 1900, 11000, 285, "5-POR REGIAO"},
                              {nullptr, "LBLMDADOS6", 240, 2300, 11000, 285, "6-POR USUARIO QUE CADASTROU"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 1200, 11760, 6960);
    TABGERAL->criarAbas({" Pesquisa Relestq", " Filtrar Detalhes", "Fiscal", "Informacoes", "Relatorio Sintético",
                         "RESULTADO PESQUISA"});

    // page 0: sector, product, dates, report options
    tabela<Moldura>(TABGERAL->pagina(ABA_PESQUISA), {{&FRAPESQUISA_FISCAL, "FRAPESQUISA_FISCAL", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA_FISCAL;
    tabela<Moldura>(p, {{&FRASETOR, "FRASETOR", 120, 240, 5520, 700, "DEPARTAMENTO "},
                        {&FRARELATORIO, "FRARELATORIO", 5880, 240, 5520, 1500, "OPÇOES RELATORIO"}});
    tabela<Combo>(FRASETOR, {{&CMBSETOR, "CMBSETOR", 120, 260, 5200, 315}});
    painel.criar(p, 120, 1860, L - 240);
    paineis.criarDatas(p, 120, 3480);
    tabela<Opcao>(FRARELATORIO, {{&OPTANALITICO, "OPTANALITICO", 120, 240, 1400, 285, "ANALITICO"},
                                 {&OPTSINTETICO, "OPTSINTETICO", 1600, 240, 1400, 285, "SINTETICO"}});
    tabela<Rotulo>(FRARELATORIO, {{nullptr, "LBLMRELATORIO", 120, 600, 1000, 285, "Relatorio"},
                                  {nullptr, "LBLMGRID", 2900, 600, 800, 285, "Grid"},
                                  {nullptr, "LBLMORDENAR", 120, 1000, 1300, 285, "ORDENAR POR"}});
    tabela<Combo>(FRARELATORIO, {{&CMBRELATORIO, "CMBRELATORIO", 1200, 560, 1600, 315},
                                 {&CMBGRID, "CMBGRID", 3800, 560, 1600, 315},
                                 {&CMBORDENAR, "CMBORDENAR", 1500, 960, 2400, 315}});

    // page 1: the service's details (nothing fills or reads them)
    tabela<Moldura>(TABGERAL->pagina(ABA_DETALHES),
                    {{&FRAFILTRAR_DETALHES, "FRAFILTRAR_DETALHES", 60, 60, L, A, "DETALHES DO SERVIÇO"}});
    tabela<Rotulo>(FRAFILTRAR_DETALHES, {{nullptr, "LBLMCCSP", 120, 300, 1200, 285, "CCSP"},
                                         {nullptr, "LBLMSERVICO", 120, 800, 1200, 285, "SERVIÇO"}});
    tabela<Combo>(FRAFILTRAR_DETALHES,
                  {{&CMBCCSP, "CMBCCSP", 1400, 260, 4000, 315}, {&CMBSERVICO, "CMBSERVICO", 1400, 760, 4000, 315}});
    // page 2: fiscal (no entry of it is read)
    tabela<Moldura>(TABGERAL->pagina(ABA_FISCAL), {{&FRAFISCAL, "FRAFISCAL", 60, 60, L, A, ""}});
    // page 3: the status filter
    tabela<Moldura>(TABGERAL->pagina(ABA_INFORMACOES), {{&FRADETALHE, "FRADETALHE", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRADETALHE, {{nullptr, "LBLMSTATUS", 120, 300, 3480, 285, "STATUS DO PROCESSO MERIDANO (SPS)"}});
    tabela<Combo>(FRADETALHE, {{&CMBSTATUS, "CMBSTATUS", 120, 620, 5000, 315}});
    ocultos(FRADETALHE, {{&LBLSPS, "LBLSPS"}});
    // page 4: the groupings
    tabela<Moldura>(TABGERAL->pagina(ABA_AGRUPAMENTO),
                    {{&FRAAGRUPAMENTO, "FRAAGRUPAMENTO", 60, 60, L, A, "OPÇOES DE AGRUPAMENTO"}});
    tabela<Marcador>(FRAAGRUPAMENTO,
                     {{&CHKAGRP_UF, "CHKAGRP_UF", 240, 400, 3000, 285, "UF"},
                      {&CHKAGRP_RAZAO, "CHKAGRP_RAZAO", 240, 800, 3000, 285, "RAZÃO SOCIAL"},
                      {&CHKAGRP_CIDADE, "CHKAGRP_CIDADE", 240, 1200, 3000, 285, "CIDADE"},
                      {&CHKAGRP_STATUS, "CHKAGRP_STATUS", 240, 1600, 4000, 285, "STATUS DO PROCESSO MERIDANO"},
                      {&CHKAGRP_BAIRRO, "CHKAGRP_BAIRRO", 240, 2000, 3000, 285, "BAIRRO"},
                      {&CHKAGRP_REGIAO, "CHKAGRP_REGIAO", 240, 2400, 3000, 285, "REGIAO"}});
    tabela<Rotulo>(FRAAGRUPAMENTO, {{&LBLAJUDASINTETICO, "LBLAJUDASINTETICO", 4800, 400, 6400, 900,
                                     "MARQUE RAZÃO SOCIAL OU STATUS DO PROCESSO PARA AGRUPAR A PESQUISA"}});
    LBLAJUDASINTETICO->setWordWrap(true);
    // page 5: the result
    tabela<Moldura>(TABGERAL->pagina(ABA_RESULTADO), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, L - 240, A - 800, FRARESULTADO);
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, A - 480, 5000, 285},
                                  {&LBLQTDE_REG, "LBLQTDE_REG", 5400, A - 480, 5000, 285}});

    filaDeBotoes(this, {10680, 8280, 1200, 420, -1320},
                 {{&BtSair, "BtSair", "&Sair"},
                  {&BTCANCELAR, "BTCANCELAR", "&Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BTAJUDA, "BTAJUDA", "&Ajuda"},
                  {&BTEXCEL, "BTEXCEL", "&Exportar"},
                  {&BtImp, "BtImp", "&Imprimir"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"}});
}

void SIS_FRMCSTA_CADASTRO_SERVICO::ligarEventos()
{
    using Tela = SIS_FRMCSTA_CADASTRO_SERVICO;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBORDENAR, &Tela::CMBORDENAR_Click},
                     {CMBSTATUS, &Tela::CMBSTATUS_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BtImp, &Tela::BtImp_Click},
                     {BTEXCEL, &Tela::BTEXCEL_Click}});
    processo::ligarTeclas(this, {{CMBOPCAO, &Tela::CMBOPCAO_KeyPress},
                                 {CMBORDENAR, &Tela::CMBORDENAR_KeyPress},
                                 {CMBSETOR, &Tela::CMBSETOR_KeyPress}});
    // the user's change of mode withdraws the last result and offers the search (the report
    // layout's own choice of the analytic mode does not)
    ligarModos(*OPTANALITICO, *OPTSINTETICO, dispondo_, [this] { OPTANALITICO_Click(); },
               [this] { OPTSINTETICO_Click(); }, [this] { ATUALIZAR_PESQUISA(); });
    // A product found or erased, or another date column, withdraws the last result and offers the
    // search: the printout and the export read the criteria as they stand, and would head a list
    // searched under others ("+PRODUTO" over every product, no date line over a list of one month).
    painel.aoEscolher = [this] { ATUALIZAR_PESQUISA(); };
    painel.aoLimpar = [this] { ATUALIZAR_PESQUISA(); };
    paineis.CMBFILTRO->Click = [this] {
        paineis.CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    };
}

}  // namespace receiving
