// The request desk's controls: the process and protocol frames, the nine pages of TABGERAL, the
// buttons, and the events wired to their methods.

#include "SIS_FRMDSIC.h"
#include "SIS_FRMDSIC_comum.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/telas.h"
#include "processo/ligacoes.h"

#include <QAbstractItemModel>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmdsic;

SIS_FRMDSIC::SIS_FRMDSIC() : TelaProcesso(QStringLiteral("SIS_FRMDSIC"))
{
    // The controls are made before the events are wired, since ligarEventos uses the pointers that
    // criarControles fills. In height, the buttons end at 8460 + 480 = 8940 twips, 360 above the
    // bottom edge. In width, the tenth button starts at 120 + 9 × 1176 = 10704 and ends at 11820,
    // inside the 12000 of the window.
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    setFixedSize(px(12000), px(ALTURA_TELA));
    criarControles();
    ligarEventos();
}

void SIS_FRMDSIC::criarControles()
{
    // An entry gives the member to fill, the control's name, then left, top, width, height and
    // caption. The frames come first because the tables below use them as parents. FRAOPCAO ends
    // at 120 + 7080 = 7200, and FRACONTROLE starts 120 further on.
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7080, 1080, "SELECIONE"},
               {&FRACONTROLE, "FRACONTROLE", 7320, 60, 4560, 780, "INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"}});
    // the process and the request kind one under the other, each wide enough for its longest caption
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3720, 315}, {&CMBOPCAO, "CMBOPCAO", 120, 660, 4920, 315}});
    // A null member is for a fixed caption that no method needs to reach. The control still has
    // its name and can be found by it.
    tabela<Rotulo>(FRACONTROLE, {{nullptr, "LBLMNUMERO", 120, 360, 1200, 285, "PROTOCOLO"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 1380, 330, 2100, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 1200, 11760, 285}});

    // These labels are never meant to be seen: they hold the state the methods pass to one another
    // as text, such as the running process in LBLPSE, the request kind in LBLIDtDSIC and the
    // filter codes. An empty text stands for no value.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLIDtDSIC, "LBLIDtDSIC"},
                   {&LBLCODCMS, "LBLCODCMS"},
                   {&LBLCODCFS, "LBLCODCFS"},
                   {&LBLCODUSUARIO, "LBLCODUSUARIO"},
                   {&LBLCUS, "LBLCUS"},
                   {&LBLHREMISSAO, "LBLHREMISSAO"},
                   {&LBLSPS_ERRO, "LBLSPS_ERRO"},
                   {&LBLSPS_DSIC, "LBLSPS_DSIC"}});

    // The pages have to exist before the settings below, which use combos and text boxes made
    // there.
    criarAbas();

    // the row of buttons, 1,176 twips apart
    filaDeBotoes(this, {120, 8460, 1116, 480, 1176},
                 {{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BTIMPRIMIR, "BTIMPRIMIR", "Im&primir"},
                  {&BtSalvar, "BtSalvar", "SALVAR"},
                  {&BtConcluir, "BtConcluir", "Conclui&r"},
                  {&BTPDS, "BTPDS", "PDS"},
                  {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir"},
                  {&BTGERARDSIC, "BTGERARDSIC", "Gerar DSIC"},
                  {&BTCANCELAR, "BTCANCELAR", "CANCELAR"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA"},
                  {&BTSAIR, "BTSAIR", "SAIR"}});

    // The loop copies the pointers as they are now, so each combo must already be made. With
    // editing off, the user can pick an entry but cannot type a text that has no code.
    for (Combo* lista : {CMBSEL, CMBOPCAO, CMBMODULOMERIDANO, CMBFORMULARIO, CMBORDENAR, CMBUSUARIO, CMBCOMPUTADOR,
                         CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBPOSICAO_PDS, CMBPOSICAO_DSIC})
        lista->setEditable(false);
    // a request number: digits only (TXTNUMERO_KeyPress), at most a whole number's
    TXTNUMERO->setLimiteDigitacao(18);
    // stored texts: no more than their columns hold
    TXTTITULO->setLimiteDigitacao(LIMITE_VARCHAR);
    // Limits typing; a longer pasted text is cut by the Change handler set in ligarEventos.
    TXTPOSICAO_DSIC->setLimiteDigitacao(LIMITE_VARCHAR);
    // The details have a limit of their own, longer texts being expected here than in the title.
    TXTDETALHE_DSIC->setLimiteDigitacao(LIMITE_TEXTO);
    TXTCODIGOERRO->setLimiteDigitacao(LIMITE_VARCHAR);
}

void SIS_FRMDSIC::criarAbas()
{
    // The pages end at 1560 + 6780 = 8340 twips, leaving 120 before the row of buttons at 8460.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6780);
    // The other methods name the pages by their position here, as in setTab(2) for the errors and
    // setTab(3) for the request. A heading put in the middle would shift the numbers after it.
    TABGERAL->criarAbas({"Pesquisar", "AST---PSE", "Erros Sistema", "DSIC", "CES-Sistema", "RCFI",
                         QStringLiteral("Posição Dsic"), "Resultado", QStringLiteral("Informação")});
    // Without scroll buttons the tab bar offers no arrows to reach a heading, so the visible ones
    // have to fit.
    TABGERAL->setUsesScrollButtons(false);
    // The size of the frame that fills each page. It starts at 60, so its right edge is at 11580
    // of the 11760, and its bottom at 6180 of the 6780, the rest being left for the tab headings
    // and the border.
    const int L = 11520, H = 6120;

    // 0: the search filters
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, H, ""}});
    // Two columns of captions, at 120 and 5880, in rows 480 twips apart: 750, 1230, 1710 and 2190.
    // The fields beside them start 30 higher, so that the taller boxes line up with the captions.
    tabela<Rotulo>(FRAPESQUISA,
                   {{&LBLOPERACAO, "LBLOPERACAO", 120, 300, 11280, 285},
                    {&LBLMMODMERIDANO, "LBLMMODMERIDANO", 120, 750, 2100, 285, "MODULO MERIDANO"},
                    {&LBLMFORMULARIOMERID, "LBLMFORMULARIOMERID", 5880, 750, 2220, 285, "FORMULARIO MERIDANO"},
                    {nullptr, "LBLMCODIGOERRO", 120, 1230, 2100, 285, "CODIGO ERRO"},
                    {nullptr, "LBLMEMISSAO", 5880, 1230, 2220, 285, "EMISSAO"},
                    {nullptr, "LBLMORDENAR", 120, 1710, 2100, 285, "ORDERNAR POR"},
                    {&LBLMUSSUARIO, "LBLMUSSUARIO", 5880, 1710, 2220, 285, "USUARIO"},
                    {nullptr, "LBLMCOMPUTADOR", 120, 2190, 2100, 285, "COMPUTADOR"}});
    LBLOPERACAO->setFontBold(true);
    // These three captions also act as buttons: a click empties the filter beside them. The hand
    // cursor and the tip are what tell the user so.
    for (Rotulo* r : {LBLMMODMERIDANO, LBLMFORMULARIOMERID, LBLMUSSUARIO}) {
        r->setCursor(Qt::PointingHandCursor);
        r->setToolTip(QStringLiteral("CLIQUE PARA LIMPAR O FILTRO"));
    }
    tabela<Combo>(FRAPESQUISA, {{&CMBMODULOMERIDANO, "CMBMODULOMERIDANO", 2280, 720, 3360, 315},
                                {&CMBFORMULARIO, "CMBFORMULARIO", 8160, 720, 3240, 315},
                                {&CMBORDENAR, "CMBORDENAR", 2280, 1680, 2400, 315},
                                {&CMBUSUARIO, "CMBUSUARIO", 8160, 1680, 3240, 315},
                                {&CMBCOMPUTADOR, "CMBCOMPUTADOR", 2280, 2160, 3360, 315}});
    tabela<CaixaTexto>(FRAPESQUISA, {{&TXTCODIGOERRO, "TXTCODIGOERRO", 2280, 1200, 3360, 315}});
    tabela<MascaraEdicao>(FRAPESQUISA, {{&MSKDATAEMISSAO, "MSKDATAEMISSAO", 8160, 1200, 1300, 315}});
    // Ten places, the length of the dd/MM/yyyy text that dataNaCaixa writes. The box serves both
    // as a search filter and as the emission date of the request or error shown.
    MSKDATAEMISSAO->setMaskValue(QStringLiteral("##/##/####"));
    tabela<Botao>(FRAPESQUISA, {{&BTAPAGADOR, "BTAPAGADOR", 8160, 2100, 1800, 435, "LIMPAR FILTROS"}});
    BTAPAGADOR->setToolTip(QStringLiteral("LIMPA OS FILTROS DE MODULO, FORMULARIO, ERRO, USUARIO E COMPUTADOR"));

    // 1: the documentation pickers
    tabela<Moldura>(TABGERAL->pagina(1),
                    {{&FRADADOS_GERAIS, "FRADADOS_GERAIS", 60, 60, L, H, "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRADADOS_GERAIS, {{nullptr, "LBLMAST", 120, 330, 5000, 285, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
                                     {&LBLAST, "LBLAST", 8640, 690, 1200, 285}});
    tabela<Combo>(FRADADOS_GERAIS, {{&CMBDOC_AST, "CMBDOC_AST", 120, 660, 8400, 315}});
    // One frame for each level under the subject, 900 twips apart, so a level can be shown or
    // hidden whole. arvore() hands these frames over together with their combos and code labels.
    tabela<Moldura>(FRADADOS_GERAIS, {{&FRATOPICO, "FRATOPICO", 120, 1140, 11280, 780, "TOPICOS -TOP"},
                                      {&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 120, 2040, 11280, 780, "PROCEDIMENTO PRC"},
                                      {&FRAPROCESSOS, "FRAPROCESSOS", 120, 2940, 11280, 780, "PROCESSOS PSE"}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 330, 8280, 315}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 8520, 360, 1200, 285}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 330, 8280, 315}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLPRC_CSTA, "LBLPRC_CSTA", 8520, 360, 1200, 285}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 330, 8280, 315}});
    // The number of the process picked from the documentation. It is not LBLPSE, the hidden label
    // with the process this screen is running, which the methods compare with the PSE constants.
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE_CSTA, "LBLPSE_CSTA", 8520, 360, 1200, 285}});
    tabela<Marcador>(FRADADOS_GERAIS,
                     {{&CHECKDSIC, "CHECKDSIC", 120, 3900, 4800, 285, "DESABILTAR A IMPRESSAO DO DSIC"}});

    // 2: the error grid
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRAERROS, "FRAERROS", 60, 60, L, H, ""}});
    // The line with the number of errors found sits under the grid, which ends at 600 + 5040 =
    // 5640.
    tabela<Rotulo>(FRAERROS,
                   {{&LBLMENSAGEM, "LBLMENSAGEM", 120, 240, 11280, 285},
                    {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5730, 6000, 285, "FORAM SELECIONADOS ITEMS"}});
    LBLMENSAGEM->setFontBold(true);
    // The frame goes last, as the parent; TABGERAL is made without one.
    GRIDERRO = criar<Grade>("GRIDERRO", 120, 600, 11280, 5040, FRAERROS);

    // 3: the request
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPRC_DSIC, "FRAPRC_DSIC", 60, 60, L, H, "SOLICITAÇÃO"}});
    // LBLNR_DSIC is the key MOSTRAR_DADOS searches by. LBLFCEMDTHR_DSIC receives the author line,
    // written there for a stored request and by CMBPROCESSOS_Click for a new one.
    tabela<Rotulo>(FRAPRC_DSIC, {{nullptr, "LBLMNR_DSIC", 120, 330, 1800, 285, "PROTOCOLO DSIC"},
                                 {&LBLNR_DSIC, "LBLNR_DSIC", 1980, 330, 1800, 285},
                                 {nullptr, "LBLMTITULO", 120, 750, 4200, 285, "ASSUNTO-TITULO BREVE 256 caracters"},
                                 {nullptr, "LBLMDETALHE_DSIC", 120, 1500, 3000, 285, "DETALHES DO DSIC"},
                                 {nullptr, "LBLMFCEMDTHR_DSIC", 120, 4680, 3000, 285, "EMITIDO POR  -DATA E HORA"},
                                 {&LBLFCEMDTHR_DSIC, "LBLFCEMDTHR_DSIC", 3240, 4680, 8160, 285}});
    LBLNR_DSIC->setFontBold(true);
    tabela<CaixaTexto>(FRAPRC_DSIC, {{&TXTTITULO, "TXTTITULO", 120, 1050, 11280, 315}});
    // The details end at 120 + 7680 = 7800, and the priority frame starts at 7920.
    tabela<CaixaTextoMultilinha>(FRAPRC_DSIC, {{&TXTDETALHE_DSIC, "TXTDETALHE_DSIC", 120, 1800, 7680, 2700}});
    tabela<Moldura>(FRAPRC_DSIC, {{&FRAPRIORIDADE, "FRAPRIORIDADE", 7920, 1740, 3480, 1200, "PRIORIDADE"},
                                  // the process statuses are long: the frame takes the row under the
                                  // issue line, beside the position check box
                                  {&FRAPDS, "FRAPDS", 3780, 5010, 7620, 1020, "STATUS DO PROCESSO -PDS"}});
    // The captions are for the user alone: prioridadeEscolhida and escolherPrioridade have the
    // priority texts in their own tables, so a caption changed here does not change the text they
    // use.
    tabela<Opcao>(FRAPRIORIDADE, {{&OPTPRI_BAIXA, "OPTPRI_BAIXA", 120, 330, 1500, 285, "BAIXA"},
                                  {&OPTPRI_MEDIA, "OPTPRI_MEDIA", 1740, 330, 1500, 285, "MEDIA"},
                                  {&OPTPRI_ALTA, "OPTPRI_ALTA", 120, 750, 1500, 285, "ALTA"},
                                  {&OPTPRI_SUPERALTA, "OPTPRI_SUPERALTA", 1740, 750, 1620, 285, "SUPER ALTA"}});
    // One option is on from the start, so prioridadeEscolhida has an answer even when the user
    // touches nothing.
    OPTPRI_BAIXA->setValue(true);
    tabela<Combo>(FRAPDS, {{&CMBPOSICAO_PDS, "CMBPOSICAO_PDS", 120, 270, 7440, 315}});
    // Holds the code of the status picked above it, and is emptied when that status is not found
    // or the list is reloaded.
    tabela<Rotulo>(FRAPDS, {{&LBLIDPSE, "LBLIDPSE", 120, 645, 1200, 285}});
    // The check box ends at 120 + 3600 = 3720, just 60 twips before the status frame on the same
    // row. A longer caption would run into it.
    tabela<Marcador>(FRAPRC_DSIC, {{&CHKFIN, "CHKFIN", 120, 5160, 3600, 285, "INFORMAR A POSICAO DO PROTOCOLO"}});

    // 4: the error and its occurrences
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRACES, "FRACES", 60, 60, L, H, ""}});
    // LBLNR_ERRO is the key of this page: MOSTRAR_DADOS_ERRO reads the error and its occurrences
    // by it. It is filled by a click in GRIDERRO or by the request shown.
    tabela<Rotulo>(FRACES, {{nullptr, "LBLMNR_ERRO", 120, 330, 900, 285, "CES .:"},
                            {&LBLNR_ERRO, "LBLNR_ERRO", 1080, 330, 1200, 285},
                            {nullptr, "LBLMCOD_ERRO", 2400, 330, 1100, 285, "CODIGO .:"},
                            {&LBLCOD_ERRO, "LBLCOD_ERRO", 3600, 330, 2040, 285},
                            {&LBLERRO, "LBLERRO", 5760, 330, 5640, 285},
                            {nullptr, "LBLMQTDE", 120, 750, 900, 285, "QTDE .:"},
                            {&LBLQTDE, "LBLQTDE", 1080, 750, 1200, 285},
                            {nullptr, "LBLMSTATUS_ERRO", 2400, 750, 1700, 285, "STATUS DO ERRO"},
                            {&LBLSTATUS_ERRO, "LBLSTATUS_ERRO", 4200, 750, 7200, 285},
                            {nullptr, "LBLMFCEMISSAO", 120, 1170, 3000, 285, "EMITIDO POR  -DATA E HORA"},
                            {&LBLFCEMISSAO, "LBLFCEMISSAO", 3240, 1170, 8160, 285}});
    // Lists the occurrences of the error above it, with the columns of the detailed error grid.
    GRIDDETALHE_ERRO = criar<Grade>("GRIDDETALHE_ERRO", 120, 1560, 11280, 3900, FRACES);
    tabela<Botao>(FRACES, {{&BTESTCAD, "BTESTCAD", 120, 5580, 2400, 435, "ESTATISTICA CADASTRO"}});

    // 5: the internal failure report: part of the design, no mode shows it
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRARCFI, "FRARCFI", 60, 60, L, H, ""}});
    tabela<Rotulo>(FRARCFI, {{&LBLRCFI, "LBLRCFI", 120, 300, 3000, 285}});
    tabela<CaixaTexto>(FRARCFI, {{&TXTASSUNTO, "TXTASSUNTO", 120, 660, 11280, 315}});
    tabela<CaixaTextoMultilinha>(FRARCFI, {{&TXTDETALHE_ASSUNTO, "TXTDETALHE_ASSUNTO", 120, 1140, 11280, 4000}});

    // 6: the position
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRAPOSICAO, "FRAPOSICAO", 60, 60, L, H, ""}});
    // Both captions are fixed, so neither has a member.
    tabela<Rotulo>(FRAPOSICAO, {{nullptr, "LBLMPOSICAO_DSIC", 120, 330, 2400, 285, "TIPO DA POSIÇÃO"},
                                {nullptr, "LBLMTXTPOSICAO_DSIC", 120, 810, 2400, 285, "POSIÇÃO DO DSIC"}});
    tabela<Combo>(FRAPOSICAO, {{&CMBPOSICAO_DSIC, "CMBPOSICAO_DSIC", 2640, 300, 4200, 315}});
    tabela<CaixaTexto>(FRAPOSICAO, {{&TXTPOSICAO_DSIC, "TXTPOSICAO_DSIC", 2640, 780, 8760, 315}});

    // 7: the result list: part of the design, no mode shows it
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, H, ""}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5700, FRARESULTADO);

    // 8: the information page and the status legend
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, H, ""}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLTITULO_INFORMACAO", 240, 300, 11040, 285,
                               "PROTOCOLO DSIC-Desenvolvimento do Sistema Meridano-Correçoes e Informaçoes"},
                              {nullptr, "LBLCABECALHO_INFORMACAO", 240, 720, 11040, 285,
                               "CORREÇOES DE ERRO DO SISTEMA MERIDANO"}});
    // This caption was made with a null member, so it is reached by its name.
    controleComo<Rotulo>("LBLTITULO_INFORMACAO")->setFontBold(true);
    const char* const LEGENDA[] = {"946-DSIC-NORMAL AGUARDANDO POSIÇÃO",
                                   "947-DSIC-URGENTE AGUARDANDO POSIÇÃO",
                                   "948-DSIC-SUPER URGENTE AGUARDANDO POSIÇÃO",
                                   "949-DSIC-SUPER PRIORITARIO SUPER URGENTE AGUARDANDO POSIÇÃO ",
                                   "975-ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA ",
                                   "976-ERRO DO SISTEMA -AGUARDA DIAGNOSTICO TECNICO",
                                   "977-ERRO DO SISTEMA -CORRIGIDO"};
    // The 7 is the number of texts in LEGENDA, and a new line there needs it raised. The labels go
    // down 360 twips at a time: the first is at 1200 and the last at 1200 + 360 × 6 = 3360. The
    // name of each one carries its index.
    for (int i = 0; i < 7; ++i) {
        Rotulo* r =
            criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLLEGENDA"), i), 240, 1200 + 360 * i, 11040, 285, FRADADOS);
        r->setText(u(LEGENDA[i]));
    }
}

// Ties a list to the label with the code of its chosen entry. When the entries change, the old
// choice no longer holds, so the code is emptied along with the lists that depended on it.
void SIS_FRMDSIC::ligarCodigo(Combo* lista, Rotulo* codigo, std::initializer_list<Combo*> abaixo)
{
    // An initializer_list does not own its elements, and the handler below runs long after this
    // call has returned. The pointers are therefore copied into a vector that the lambda keeps.
    const std::vector<Combo*> dependentes(abaixo);
    auto esvaziar = [codigo, dependentes] {
        codigo->clear();
        // Emptying a lower list sets off that list's own link. New subjects thus clear LBLAST and
        // the topics, the lost topics clear LBLTOP and the procedures, and so on down to the
        // processes. The chain has to run one way, with no list depending on itself.
        for (Combo* c : dependentes) c->Clear();
    };
    // The model is taken once, here. A combo given another model later would no longer empty its
    // code.
    QAbstractItemModel* entradas = lista->model();
    // Reset, removal and insertion are the ways the entries change; picking an entry is none of
    // them, so the code a Click method writes stays. It follows that a list must be loaded before
    // its code is set, as each insertion empties the label again.
    connect(entradas, &QAbstractItemModel::modelReset, this, esvaziar);
    connect(entradas, &QAbstractItemModel::rowsRemoved, this, esvaziar);
    connect(entradas, &QAbstractItemModel::rowsInserted, this, esvaziar);
}

void SIS_FRMDSIC::ligarEventos()
{
    // the search filters: the forms are the chosen module's
    ligarCodigo(CMBMODULOMERIDANO, LBLCODCMS, {CMBFORMULARIO});
    // Nothing depends on the form, so only its code is emptied.
    ligarCodigo(CMBFORMULARIO, LBLCODCFS);
    ligarCodigo(CMBUSUARIO, LBLCODUSUARIO);
    // the documentation pickers, each list the chosen entry's above it
    ligarCodigo(CMBDOC_AST, LBLAST, {CMBDOC_TOPICO});
    ligarCodigo(CMBDOC_TOPICO, LBLTOP, {CMBDOC_PROCEDIMENTO});
    // The last level with a list below it; the processes that follow have a code of their own and
    // nothing under them.
    ligarCodigo(CMBDOC_PROCEDIMENTO, LBLPRC_CSTA, {CMBPROCESSOS});
    ligarCodigo(CMBPROCESSOS, LBLPSE_CSTA);
    // the request's kind and its process status
    ligarCodigo(CMBOPCAO, LBLIDtDSIC);
    ligarCodigo(CMBPOSICAO_PDS, LBLIDPSE);

    using Tela = SIS_FRMDSIC;
    // Each pair gives a control and the method its Click runs. The pointers are read now, so the
    // controls have to be made already. CMBORDENAR is not in the table because filtroDaTela reads
    // it when the search runs.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBMODULOMERIDANO, &Tela::CMBMODULOMERIDANO_Click},
                     {CMBFORMULARIO, &Tela::CMBFORMULARIO_Click},
                     {CMBUSUARIO, &Tela::CMBUSUARIO_Click},
                     {LBLMMODMERIDANO, &Tela::LBLMMODMERIDANO_Click},
                     {LBLMFORMULARIOMERID, &Tela::LBLMFORMULARIOMERID_Click},
                     {LBLMUSSUARIO, &Tela::LBLMUSSUARIO_Click},
                     {CMBDOC_AST, &Tela::CMBDOC_AST_Click},
                     {CMBDOC_TOPICO, &Tela::CMBDOC_TOPICO_Click},
                     {CMBDOC_PROCEDIMENTO, &Tela::CMBDOC_PROCEDIMENTO_Click},
                     {CMBPROCESSOS, &Tela::CMBPROCESSOS_Click},
                     {CMBPOSICAO_PDS, &Tela::CMBPOSICAO_PDS_Click},
                     {GRIDERRO, &Tela::GRIDERRO_Click},
                     {CHKFIN, &Tela::CHKFIN_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {BTAPAGADOR, &Tela::BTAPAGADOR_Click},
                     {BTIMPRIMIR, &Tela::BTIMPRIMIR_Click},
                     {BTESTCAD, &Tela::BTESTCAD_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTPDS, &Tela::BTPDS_Click},
                     {BTGERARDSIC, &Tela::BTGERARDSIC_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
    processo::ligar(this, &Eventos::Change, {{TXTDETALHE_DSIC, &Tela::TXTDETALHE_DSIC_Change}});
    // The key reaches these methods by reference, so they can change it. TXTCODIGOERRO_KeyPress
    // leaves it as typed.
    processo::ligarTeclas(this,
                          {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}, {TXTCODIGOERRO, &Tela::TXTCODIGOERRO_KeyPress}});
    // a pasted text is held to what its column takes, as typing is
    TXTTITULO->Change = [this] {
        // Keeps the first LIMITE_VARCHAR characters and drops the rest. If setText raises Change
        // again, the text is then exactly at the limit and the test fails, so it ends there; with
        // >= in place of > it would go on calling itself.
        if (TXTTITULO->text().size() > LIMITE_VARCHAR) TXTTITULO->setText(TXTTITULO->text().left(LIMITE_VARCHAR));
    };
    TXTPOSICAO_DSIC->Change = [this] {
        // The same cut for the position text, and it ends for the same reason.
        if (TXTPOSICAO_DSIC->text().size() > LIMITE_VARCHAR)
            TXTPOSICAO_DSIC->setText(TXTPOSICAO_DSIC->text().left(LIMITE_VARCHAR));
    };
}

}  // namespace desk
