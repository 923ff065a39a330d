// The task manager's controls: the process frame, the pages of TABGERAL, the buttons, and the
// events wired to their methods.

#include "SIS_FRMGERSERV.h"
#include "SIS_FRMGERSERV_comum.h"

#include "comum.h"

#include "correio.h"
#include "imprcorreio.h"
#include "tarefas.h"

#include "services/combos.h"

#include "core/sessao.h"

#include "processo/ligacoes.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmgerserv;

SIS_FRMGERSERV::SIS_FRMGERSERV() : TelaMensagem(QStringLiteral("SIS_FRMGERSERV"))
{
    setWindowTitle(QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
    AJUSTAR_GRIDGERSERV();
}

void SIS_FRMGERSERV::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3000, 315}, {&CMBOPCAO, "CMBOPCAO", 3240, 300, 3240, 315}});
    CMBOPCAO->setToolTip(QStringLiteral("ESCOLHA AS TAREFAS A LISTAR"));
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6840, 120, 5040, 720}});
    LBLAJUDA->setWordWrap(true);
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCODVDA, "LBLCODVDA"},
                       {&LBLVCOD_MS, "LBLVCOD_MS"}});

    criarAbas();

    // the button bar, from the left
    filaDeBotoes(this, {120, 8160, 1000, 480, 1060},
                 {{&BTGERENTE, "BTGERENTE", "GERENTE"},
                  {&BTANOTAR, "BTANOTAR", "ANOTAR"},
                  {&BtAlterar, "BtAlterar", "ALTERAR"},
                  {&BTENVIAR, "BTENVIAR", "SALVAR"},
                  {&BTCANCELAR, "BTCANCELAR", "CANCELAR"},
                  {&BTARQUIVAR, "BTARQUIVAR", "ARQUIVAR"},
                  {&BtExcluir, "BtExcluir", "EXCLUIR"},
                  {&BTLER, "BTLER", "VER"},
                  {&BtImp, "BtImp", "Im&primir"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA "},
                  {&BTSAIR, "BTSAIR", "&Sair"}});

    MNU_FRMCADTAREFA = menuSuspenso("MNU_FRMCADTAREFA", "CADTAREFA");
    MNUCAD_TAREFA_GERSERV = menu("MNUCAD_TAREFA_GERSERV", "CADASTRAR TAREFAS", MNU_FRMCADTAREFA);

    // the lists offer their entries only: a text outside them is shown, never typed
    for (Combo* c : {CMBSEL, CMBOPCAO, CMBORDEM, CMBPRESTA, CMBDESTINATARIO, CMBTIPOSERVICO, CMBACAO, CMBSERVSEL,
                     CMBTAREFA, CMBTIPO, CMBCIDADE, CMBOPGER})
        c->setEditable(false);
    for (CaixaTexto* c : {TXTPEDIDO, TXTREDACAO}) c->setMaxLength(LIMITE_VARCHAR);
}

void SIS_FRMGERSERV::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 7080);
    TABGERAL->criarAbas({"Contato", QStringLiteral("Serviço"), "Tab 2", "Tab 3", "Tab 4", "Tab 5", "Pesquisa",
                         "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    const int L = 11520;

    // 0 "Contato": the internal task's instruction, the party of the task, a new contact
    QWidget* p0 = TABGERAL->pagina(0);
    FRASERVICOINTERNO = criar<Moldura>(QStringLiteral("FRASERVIÇOINTERNO"), 60, 60, L, 900, p0);
    FRASERVICOINTERNO->setTitle(QStringLiteral("SERVIÇO INTERNO"));
    tabela<Rotulo>(FRASERVICOINTERNO,
                   {{&LBLINTERNO, "LBLINTERNO", 120, 270, L - 240, 570,
                     "SERVIÇO INTERNO - SELECIONE A TAREFA A SER EXECUTADA ,CASO ESTA TAREFA NÃO ESTEJA CADASTRADA "
                     "APERTE O BOTAO TAREFA  E INCLUAR PARA DEPOIS EXECUTAR"}});
    LBLINTERNO->setWordWrap(true);
    tabela<Moldura>(p0, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 60, 1020, L, 2760, "RAZAO SOCIAL"},
                         {&FRACONTATO, "FRACONTATO", 60, 3840, L, 2400, "NOVO CONTATO"}});
    tabela<Rotulo>(FRARAZAOSOCIAL, {{nullptr, "LBLMTIPO", 120, 270, 2400, 285, "TIPO"},
                                    {nullptr, "LBLMRAZAOSOCIAL", 2640, 270, 4800, 285, "RAZÃO SOCIAL"}});
    tabela<Combo>(FRARAZAOSOCIAL, {{&CMBTIPO, "CMBTIPO", 120, 540, 2400, 315},
                                   {&CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL", 2640, 540, 4800, 315}});
    filaDeBotoes(FRARAZAOSOCIAL, {7560, 300, 1260, 555, 1320},
                 {{&BtCliente, "BtCliente", "C L I E N T E"},
                  {&BTFORNECEDOR, "BTFORNECEDOR", "FORNECEDOR"},
                  {&BTFABRICANTE, "BTFABRICANTE", "FABRICANTE"}});
    tabela<Rotulo>(FRARAZAOSOCIAL, {{&LblCodCLIFOR, "LblCodCLIFOR", 120, 960, 1200, 285},
                                    {&LBLESPECIE, "LBLESPECIE", 1440, 960, 4000, 285},
                                    {nullptr, "LBLMENDERECO", 120, 1320, 1100, 285, "ENDEREÇO"},
                                    {&LBLENDERECO, "LBLENDERECO", 1260, 1320, 5160, 285},
                                    {nullptr, "LBLMNR", 6540, 1320, 400, 285, "NR"},
                                    {&LBLNR, "LBLNR", 7000, 1320, 900, 285},
                                    {nullptr, "LBLMCOMPL", 8000, 1320, 1300, 285, "COMPLEMENTO"},
                                    {&LBLCOMPL, "LBLCOMPL", 9360, 1320, 2040, 285},
                                    {nullptr, "LBLMBAIRRO", 120, 1680, 1100, 285, "BAIRRO"},
                                    {&LBLBAIRRO, "LBLBAIRRO", 1260, 1680, 3000, 285},
                                    {nullptr, "LBLMCIDADE", 4380, 1680, 800, 285, "CIDADE"},
                                    {&LBLCIDADE, "LBLCIDADE", 5220, 1680, 3000, 285},
                                    {nullptr, "LBLMUF1", 8340, 1680, 360, 285, "UF"},
                                    {&LBLUF1, "LBLUF1", 8760, 1680, 600, 285},
                                    {nullptr, "LBLMCEP", 9480, 1680, 500, 285, "CEP"},
                                    {&LBLCEP, "LBLCEP", 10020, 1680, 1380, 285},
                                    {nullptr, "LBLMddd", 120, 2040, 500, 285, "DDD"},
                                    {&LBLddd, "LBLddd", 660, 2040, 600, 285},
                                    {nullptr, "LBLMFONE", 1380, 2040, 600, 285, "FONE"},
                                    {&LBLFONE, "LBLFONE", 2040, 2040, 1600, 285},
                                    {nullptr, "LBLMFAX", 3760, 2040, 500, 285, "FAX"},
                                    {&LBLFAX, "LBLFAX", 4300, 2040, 1600, 285},
                                    {nullptr, "LBLMCELULAR", 6020, 2040, 900, 285, "CELULAR"},
                                    {&LBLCELULAR, "LBLCELULAR", 6960, 2040, 1600, 285},
                                    {nullptr, "LBLMemail", 120, 2400, 700, 285, "EMAIL"},
                                    {&LBLemail, "LBLemail", 860, 2400, 6000, 285}});
    tabela<Botao>(FRACONTATO, {{&BTCIDADE, "BTCIDADE", 120, 1560, 1500, 345, "CIDADE"}});
    criarContatoNovo(FRACONTATO, {"LBLMCONTATO", "LBLMCEP_NOVO", "LBLMTEL", "LBLMFAX_NOVO"});

    // 1 "Serviço": the catalogue task and the task's text
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAASSUNTO, "FRAASSUNTO", 60, 60, L, 6300, "DESCRIÇÃO DO SERVIÇO"}});
    tabela<Rotulo>(FRAASSUNTO, {{nullptr, "LBLMTAREFA", 120, 330, 900, 285, "TAREFA"}});
    tabela<Combo>(FRAASSUNTO, {{&CMBTAREFA, "CMBTAREFA", 1080, 300, 6000, 315}});
    tabela<Botao>(FRAASSUNTO, {{&BTTAREFA, "BTTAREFA", 7200, 270, 1200, 375, "TAREFA "}});
    ocultos(FRAASSUNTO, {{&LBLCODTAREFA, "LBLCODTAREFA"}});
    tabela<CaixaTextoMultilinha>(FRAASSUNTO, {{&TXTASSUNTO, "TXTASSUNTO", 120, 780, L - 240, 5340}});

    // 2: the short view of a task over the new task's recipient, kind and priority; the action
    QWidget* p2 = TABGERAL->pagina(2);
    tabela<Moldura>(p2, {{&FRAANOTAR, "FRAANOTAR", 60, 60, L, 1980, "NOVO SERVIÇO"},
                         {&FRAMSG, "FRAMSG", 60, 60, L, 1980, "MENSAGEM SELECIONADA"},
                         {&FRAREDACAO, "FRAREDACAO", 60, 2100, L, 1560, "SERVIÇO A SER EXECUTADO"}});
    tabela<Rotulo>(FRAANOTAR, {{nullptr, "LBLMPRESTA", 120, 330, 1500, 285, "PRESTADOR"},
                               {nullptr, "LBLMDESTINATARIO", 120, 750, 1500, 285, "DESTINATARIO"}});
    tabela<Combo>(FRAANOTAR, {{&CMBPRESTA, "CMBPRESTA", 1680, 300, 3000, 315},
                              {&CMBDESTINATARIO, "CMBDESTINATARIO", 1680, 720, 5000, 315}});
    ocultos(FRAANOTAR, {{&LBLCODUSER, "LBLCODUSER"}});
    tabela<Moldura>(FRAANOTAR, {{&FRATIPOSERVICO, "FRATIPOSERVICO", 120, 1140, 3000, 720, "TIPO DE SERVIÇO"},
                                {&FRASTATUS, "FRASTATUS", 3240, 1140, 4800, 720, "STATUS"}});
    CMBTIPOSERVICO = criar<Combo>(QStringLiteral("CMBTIPOSERVIÇO"), 120, 300, 2760, 315, FRATIPOSERVICO);
    tabela<Opcao>(FRASTATUS, {{&OPTSTATUSU, "OPTSTATUSU", 120, 330, 1400, 285, "URGENTE"},
                              {&OPTSTATUSI, "OPTSTATUSI", 1620, 330, 1400, 285, "IMEDIATO"},
                              {&OPTSTATUSN, "OPTSTATUSN", 3120, 330, 1400, 285, "NORMAL"}});
    tabela<Rotulo>(FRAMSG, {{nullptr, "LBLMEMITENTE", 120, 330, 1200, 285, "EMITENTE "},
                            {&LBLEMITENTE, "LBLEMITENTE", 1380, 330, 9900, 285},
                            {nullptr, "LBLMASSUNTO", 120, 690, 1200, 285, "ASSUNTO"},
                            {&LBLASSUNTO, "LBLASSUNTO", 1380, 690, 9900, 285},
                            {nullptr, "LBLMREDATOR", 120, 1050, 1200, 285, "REDATOR"},
                            {&LBLREDATOR, "LBLREDATOR", 1380, 1050, 9900, 285},
                            {nullptr, "LBLMDATA", 120, 1410, 1200, 285, "DATA"},
                            {&LBLDATA, "LBLDATA", 1380, 1410, 1500, 285},
                            {nullptr, "LBLMHORA", 3000, 1410, 700, 285, "HORA"},
                            {&LBLHORA, "LBLHORA", 3760, 1410, 1200, 285}});
    tabela<Rotulo>(FRAREDACAO, {{nullptr, "LBLMACAO", 120, 330, 1800, 285, "AÇÃO A EXECUTAR"}});
    CMBACAO = criar<Combo>(QStringLiteral("CMBAÇÃO"), 1980, 300, 4000, 315, FRAREDACAO);
    tabela<Combo>(FRAREDACAO, {{&CMBSERVSEL, "CMBSERVSEL", 6120, 300, 3000, 315}});
    tabela<Moldura>(FRAREDACAO, {{&FRAPEDIDO, "FRAPEDIDO", 120, 720, 4200, 720, "INFORME O NR DO PEDIDO"}});
    tabela<CaixaTexto>(FRAPEDIDO, {{&TXTPEDIDO, "TXTPEDIDO", 120, 300, 3960, 315}});
    // a text box of the design that nothing reads: kept out of sight, emptied with the others
    TXTREDACAO = criarOculto<CaixaTexto>("TXTREDACAO", FRAREDACAO);

    // 5: the list with its status line and order; the writing note; the manager's options
    QWidget* p5 = TABGERAL->pagina(5);
    tabela<Moldura>(p5, {{&FRAAJUDA, "FRAAJUDA", 60, 60, L, 1140, "MENSAGEM"},
                         {&FRAHELP, "FRAHELP", 60, 5580, 5700, 900, "REDAÇÃO"},
                         {&FRAGERENTE, "FRAGERENTE", 5820, 5580, 5760, 900, "SELECIONE A OPÇÃO"}});
    tabela<Rotulo>(FRAAJUDA, {{nullptr, "LBLMCARGO", 120, 300, 700, 285, "CARGO"},
                              {&LBLCARGO, "LBLCARGO", 860, 300, 3000, 285},
                              {nullptr, "LBLMDESTINATARIO_SERV", 4000, 300, 1100, 285, "SERVIÇO P/"},
                              {&LBLDESTINATARIO, "LBLDESTINATARIO", 5160, 300, 6200, 285},
                              {&LBLTELA, "LBLTELA", 120, 660, L - 240, 375}});
    LBLTELA->setWordWrap(true);
    tabela<Rotulo>(p5, {{nullptr, "LBLMORDEM", 60, 1260, 1400, 285, "ORDENAR POR"}});
    tabela<Combo>(p5, {{&CMBORDEM, "CMBORDEM", 1500, 1230, 2400, 315}});
    GRIDGERSERV = criar<Grade>("GRIDGERSERV", 60, 1620, L, 3900, p5);
    GRIDGERSERV->setToolTip(QStringLiteral("DE UM DUPLO CLICK NA MENSAGEM PARA SELECIONAR "));
    tabela<Rotulo>(FRAHELP, {{&LBLREDACAO, "LBLREDACAO", 120, 300, 5460, 500}});
    LBLREDACAO->setWordWrap(true);
    tabela<Rotulo>(FRAGERENTE, {{nullptr, "LBLMOPGER", 120, 330, 800, 285, "OPÇÃO"}});
    tabela<Combo>(FRAGERENTE, {{&CMBOPGER, "CMBOPGER", 960, 300, 4600, 315}});

    // 7 "Resultado"
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, 6420, ""}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 300, L - 240, 5400, FRARESULTADO);
    tabela<Rotulo>(FRARESULTADO,
                   {{&LBLQTDE_REG, "LBLQTDE_REG", 120, 5820, 3000, 285, "QTDE  TOTAL"},
                    {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 3240, 5820, 4000, 285, "FORAM SELECIONADOS ITEMS"}});

    // 8 "Informação": what the task manager offers
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 6420, ""}});
    const char* const linhas[] = {"GERENCIADOR DE TAREFA",
                                  "1-PERMITE PREENCHER JUSTIFICATIVA DE ATRAZO",
                                  "2-CANAL DE COMUNICAÇÃO COM O DEPARTAMENTO",
                                  "3-ABERTURA DE CHAMADO PARA ATENDIMENTO",
                                  "4-INFORMAÇOES DO RH",
                                  "5-CONSULTA DOS PROCESSOS AGENDADOS",
                                  "6-PERMITE CONSULTA DETALHADA ATRAZOS E DEMAIS INFORMAÇOES"};
    for (int i = 0; i < 7; ++i) {
        Rotulo* r = criar<Rotulo>(QStringLiteral("LBLDADOS%1").arg(i), 360, 360 + i * 480, L - 720, 330, FRADADOS);
        r->setText(u(linhas[i]));
        if (i == 0) r->setFontBold(true);
    }
}

void SIS_FRMGERSERV::ligarEventos()
{
    limitarAoTexto(TXTASSUNTO);
    // CMBSEL lists the form's processes; choosing one changes nothing
    using Tela = SIS_FRMGERSERV;
    processo::ligar(this, &Eventos::Click,
                    {{CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBORDEM, &Tela::CMBORDEM_Click},
                     {CMBDESTINATARIO, &Tela::CMBDESTINATARIO_Click},
                     {CMBPRESTA, &Tela::CMBPRESTA_Click},
                     {CMBTIPOSERVICO, &Tela::CMBTIPOSERVICO_Click},
                     {CMBACAO, &Tela::CMBACAO_Click},
                     {CMBSERVSEL, &Tela::CMBSERVSEL_Click},
                     {CMBTAREFA, &Tela::CMBTAREFA_Click},
                     {CMBCIDADE, &Tela::CMBCIDADE_Click},
                     {BTGERENTE, &Tela::BTGERENTE_Click},
                     {BTANOTAR, &Tela::BTANOTAR_Click},
                     {BtAlterar, &Tela::BtAlterar_Click},
                     {BTENVIAR, &Tela::BTENVIAR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTARQUIVAR, &Tela::BTARQUIVAR_Click},
                     {BtExcluir, &Tela::BtExcluir_Click},
                     {BTLER, &Tela::BTLER_Click},
                     {BtImp, &Tela::BtImp_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BtCliente, &Tela::BtCliente_Click},
                     {BTFORNECEDOR, &Tela::BTFORNECEDOR_Click},
                     {BTFABRICANTE, &Tela::BTFABRICANTE_Click},
                     {BTTAREFA, &Tela::BTTAREFA_Click},
                     {MNUCAD_TAREFA_GERSERV, &Tela::MNUCAD_TAREFA_GERSERV_Click}});
    processo::ligar(this, &Eventos::DblClick, {{GRIDGERSERV, &Tela::GRIDGERSERV_DblClick}});
    processo::ligarTeclas(this, {{MSKCEP, &Tela::MSKCEP_KeyPress}, {TXTPEDIDO, &Tela::TXTPEDIDO_KeyPress}});
}

}  // namespace desk
