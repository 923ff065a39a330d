// The failure report screen's controls: the process frame, the pages of TABGERAL with the report,
// its answer and the search, the buttons, and the events wired to their methods.

#include "SIS_FRMRCFI.h"
#include "SIS_FRMRCFI_comum.h"

#include "rcfi.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"
#include "services/razao_social.h"

#include "core/acesso.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmrcfi;

// The order of these calls matters: criarControles fills the member pointers and ligarEventos
// reads them into its tables. It also puts the starting values in place before any handler is
// linked, so presetting OPTUSUARIO does not run OPTUSUARIO_Click.
SIS_FRMRCFI::SIS_FRMRCFI() : TelaProcesso(QStringLiteral("SIS_FRMRCFI"))
{
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA MERIDANO"));
    // The size uses the same layout units as the tables. The frames start at 120 and are 11760
    // wide, so they end at 11880 and leave the same margin of 120 inside 12000.
    setFixedSize(px(12000), px(9000));
    criarControles();
    ligarEventos();
}

// Parents are created before their children: each table stores the new control in the member whose
// address its row gives, and a later table passes that member as parent. A table moved above the
// one that creates its frame would use a pointer not yet filled.
void SIS_FRMRCFI::criarControles()
{
    // A row gives the member to fill, the control's name, then left, top, width, height and, where
    // there is one, the caption. FRAOPCAO ends at 60 + 780 = 840, so FRAMOSTRA at 900 leaves a gap
    // of 60.
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 11760, 780, "SELECIONE"},
                           {&FRAMOSTRA, "FRAMOSTRA", 120, 900, 11760, 600, "STATUS DO RCFI"}});
    // CMBOPCAO and LBLAJUDA share a place: both start at 3840, and the label's 7800 width covers
    // the combo's 1200. Only one of them can be read at a time, so the combo starts hidden; code
    // that shows it has to take the label away.
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3600, 315}, {&CMBOPCAO, "CMBOPCAO", 3840, 300, 1200, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 3840, 240, 7800, 480}});
    LBLAJUDA->setWordWrap(true);
    CMBOPCAO->hide();
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLSHNA, "LBLSHNA"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"}});
    // A nullptr in place of the member's address means that no field keeps the control. It can
    // still be reached by its name, as criarAbas does with controleComo.
    tabela<Rotulo>(FRAMOSTRA, {{nullptr, "LBLMSTATUS", 120, 270, 1200, 285, "STATUS .:"},
                               {&LBLSPS, "LBLSPS", 1380, 270, 900, 285},
                               {&LBLSTATUSMERIDANO, "LBLSTATUSMERIDANO", 2400, 270, 9000, 285}});
    ocultos(FRAMOSTRA, {{&LBLSPS_NEW, "LBLSPS_NEW"}});

    // The pages have to exist before the settings further down, which dereference controls created
    // in criarAbas, such as CMBTIPORAZAO, TXTSOLUCAO, MSKDATA and OPTUSUARIO.
    criarAbas();

    // The pages end at 1560 + 6120 = 7680, so this row at 7800 clears them by 120. Each button
    // starts 60 after the one before it (120 + 1440 + 60 = 1620), and the last ends at 10920 + 960
    // = 11880, the frames' right edge. Widening one button means moving all those after it.
    tabela<Botao>(this, {{&BTSOLICITAR, "BTSOLICITAR", 120, 7800, 1440, 480, "Solicitar RCFI"},
                         {&BTCSTA, "BTCSTA", 1620, 7800, 1080, 480, "Csta"},
                         {&BTPOSICAO, "BTPOSICAO", 2760, 7800, 1080, 480, "Posição"},
                         {&BTRCFIOFF, "BTRCFIOFF", 3900, 7800, 1200, 480, "RCFI-OFF"},
                         {&BTPESQUISAR, "BTPESQUISAR", 5160, 7800, 1200, 480, "&Pesquisar"},
                         {&BTCONFIRMAR, "BTCONFIRMAR", 6420, 7800, 1200, 480, "Confirmar"},
                         {&BtConcluir, "BtConcluir", 7680, 7800, 1080, 480, "Concluir"},
                         {&BtCancelar, "BtCancelar", 8820, 7800, 1080, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9960, 7800, 900, 480, "&Ajuda"},
                         {&BtSair, "BtSair", 10920, 7800, 960, 480, "&Sair"}});

    // These combos take a choice from their list and no typed text. The combos of the tree and of
    // the answer are not in the list and stay as Combo creates them.
    CMBSEL->setEditable(false);
    for (Combo* lista : {CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBSTATUS, CMBRAZAOSOCIAL}) lista->setEditable(false);
    // The same 60 is written in the caption over the box, so a change to one has to be made in the
    // other.
    TXTTITULO_RCFI->setMaxLength(60);
    TXTDETALHE_RCFI->setLimiteDigitacao(255);
    // This holds typing only. The Change handler set in ligarEventos cuts longer text that arrives
    // by another way, and both use LIMITE_SOLUCAO so that they agree.
    TXTSOLUCAO->setLimiteDigitacao(LIMITE_SOLUCAO);
    for (MascaraEdicao* m : {MSKDT_FIM, MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        m->setMaskValue(QStringLiteral("##/##/####"));
    // The search opens with neither a single date nor a period on view, and with the party still
    // to be chosen. The hidden controls share places with each other or with FRARAZAOSOCIAL, so
    // whoever shows one set must hide the other. The element type is spelled out because labels,
    // masks and a frame have different pointer types, from which a bare braced list could not
    // deduce one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{LBLMDATA, MSKDATA, LBLINICIO, MSKDATAINICIO, LBLFIM, MSKDATAFIM, FRAMOSTRARRS})
        w->hide();
    // the code labels of the tree come into view as their levels are chosen
    for (Rotulo* r : {LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI}) r->hide();
    // One starting choice for each group of options, told apart by their parent frames: the
    // priority in FRAPRIORIDADE, the first choice over the list in FRARESULTADO and the kind in
    // FRARESULTADO_SELECIONADO.
    OPTPRI_BAIXA->setValue(true);
    OPTUSUARIO->setValue(true);
    OPTUSUARIO_CORRIGIR->setValue(true);
}

void SIS_FRMRCFI::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6120);
    // A page is addressed by its position in this list, counted from 0: "Pesquisa" is seventh and
    // so pagina(6). A name put in the middle shifts each later index used below.
    TABGERAL->criarAbas({"RCFI", "Diagnostico", QStringLiteral("Solução"), QStringLiteral("Posição Us"), "Desenvolv",
                         "Estatitica", "Pesquisa", "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    // Width and height of a frame that fills a page. With its left at 60 it ends at 60 + 11520 =
    // 11580, inside the 11760 of TABGERAL; the 6120 height less 5400 leaves room for the tabs.
    // Page 3 splits the height instead: 60 + 2640 + 60 = 2760 is where its second frame starts.
    const int L = 11520, A = 5400;

    // 0: type and place of the report in the documentation
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRARCFI, "FRARCFI", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRARCFI, {{nullptr, "LBLMTIPO_RCFI", 120, 240, 3000, 285, "TIPO DE RCFI"},
                             {nullptr, "LBLIMPLANTAR", 3360, 180, 8040, 480,
                              "IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE NÃO "
                              "ESTEJA VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "},
                             {nullptr, "LBLCORRIGIR", 3360, 720, 8040, 480,
                              "CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E "
                              "RELATAR O FATO PARA SER CORRIGIDO"},
                             {nullptr, "LBLORIENTAR", 3360, 1260, 8040, 480,
                              "ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE O "
                              "PROCESSO REFERIDO NO RELATORIO"}});
    // These labels have no member, so they are found again by name. The result is used without a
    // check, which means each name here must match its table row to the letter. Wrapping is needed
    // because the texts are longer than one line of their boxes.
    for (const char* nome : {"LBLIMPLANTAR", "LBLCORRIGIR", "LBLORIENTAR"}) {
        auto* r = controleComo<Rotulo>(QString::fromLatin1(nome));
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    tabela<Combo>(FRARCFI, {{&CMBTIPO_RCFI, "CMBTIPO_RCFI", 120, 540, 3000, 315}});
    ocultos(FRARCFI, {{&LBLIDtRCFI, "LBLIDtRCFI"}});
    // The module's combo stands over a grid of two by two frames. The columns start at 120 and 120
    // + 5460 + 120 = 5700, the rows at 780 and 780 + 1200 + 120 = 2100; the last row ends at 3300,
    // inside the 3420 of this frame. Each frame pairs a combo, ending at 4320, with its code label
    // at 4440.
    tabela<Moldura>(FRARCFI, {{&FRAPESQUISA_RCFI, "FRAPESQUISA_RCFI", 120, 1860, 11280, 3420,
                               "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRAPESQUISA_RCFI, {{nullptr, "LBLMMODULO", 120, 330, 1200, 285, "MODULO .:"}});
    tabela<Combo>(FRAPESQUISA_RCFI, {{&CMBMODULO, "CMBMODULO", 1380, 300, 4200, 315}});
    ocultos(FRAPESQUISA_RCFI, {{&LBLcMS_RCFI, "LBLcMS_RCFI"}});
    tabela<Moldura>(FRAPESQUISA_RCFI,
                    {{&FRAASSUNTO, "FRAASSUNTO", 120, 780, 5460, 1200, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
                     {&FRATOPICO, "FRATOPICO", 5700, 780, 5460, 1200, "TOPICOS -TOP"},
                     {&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 120, 2100, 5460, 1200, "PROCEDIMENTO PRC"},
                     {&FRAPROCESSOS, "FRAPROCESSOS", 5700, 2100, 5460, 1200, "PROCESSOS PSE"}});
    tabela<Combo>(FRAASSUNTO, {{&CMBDOC_AST, "CMBDOC_AST", 120, 420, 4200, 315}});
    tabela<Rotulo>(FRAASSUNTO, {{&LBLAST, "LBLAST", 4440, 450, 900, 285}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 420, 4200, 315}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 4440, 450, 900, 285}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 420, 4200, 315}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLTPPAST, "LBLTPPAST", 4440, 450, 900, 285}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 420, 4200, 315}});
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE_RCFI, "LBLPSE_RCFI", 4440, 450, 900, 285}});

    // 1: the request
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRASOLICITA, "FRASOLICITA", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRASOLICITA, {{nullptr, "LBLMTITULO_RCFI", 120, 270, 4800, 285, "ASSUNTO-TITULO BREVE 60caracters"},
                                 {nullptr, "LBLMDETALHE_RCFI", 120, 990, 4800, 285, "DETALHES DO ASSUNTO 256caracters"},
                                 {nullptr, "LBLMPROTOCOLO", 8160, 2640, 1400, 285, "PROTOCOLO"},
                                 {&LBLRCFI, "LBLRCFI", 9600, 2640, 1800, 285},
                                 {nullptr, "LBLMFC_DT_HR_EM_RCFI", 120, 3840, 4800, 285, "EMITIDO POR -DATA E HORA"},
                                 {&LBLFC_DT_HR_EM_RCFI, "LBLFC_DT_HR_EM_RCFI", 120, 4140, 7800, 285}});
    tabela<CaixaTexto>(FRASOLICITA, {{&TXTTITULO_RCFI, "TXTTITULO_RCFI", 120, 540, 7800, 315}});
    tabela<CaixaTextoMultilinha>(FRASOLICITA, {{&TXTDETALHE_RCFI, "TXTDETALHE_RCFI", 120, 1260, 7800, 2400}});
    // The frame is needed only as the parent of the options, so a local variable holds it and no
    // member does. The last argument places it inside FRASOLICITA, to which its position is
    // relative.
    auto* prioridade = criar<Moldura>("FRAPRIORIDADE", 8160, 240, 3240, 2160, FRASOLICITA);
    prioridade->setTitle(QStringLiteral("PRIORIDADE"));
    tabela<Opcao>(prioridade, {{&OPTPRI_SUPERALTA, "OPTPRI_SUPERALTA", 240, 330, 2760, 330, "SUPER ALTA"},
                               {&OPTPRI_ALTA, "OPTPRI_ALTA", 240, 780, 2760, 330, "ALTA"},
                               {&OPTPRI_MEDIA, "OPTPRI_MEDIA", 240, 1230, 2760, 330, "MEDIA"},
                               {&OPTPRI_BAIXA, "OPTPRI_BAIXA", 240, 1680, 2760, 330, "BAIXA"}});
    tabela<Marcador>(FRASOLICITA, {{&CHKCORREIO_SUPERVISOR, "CHKCORREIO_SUPERVISOR", 120, 4620, 5400, 330,
                                    "Envia Correio para o Suporte Tecnico"}});
    // no message goes to the support team from the request: the box is not offered
    CHKCORREIO_SUPERVISOR->hide();

    // 2: the answer
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRASOLUCAO, "FRASOLUCAO", 60, 60, L, A, ""}});
    // The three labels without a caption stand to the right of the combos, each 120 after its own:
    // CMBPOSICAO_TEC ends at 120 + 3600 = 3720 and LBLpTecSis starts at 3840. A wider combo would
    // run under its label.
    tabela<Rotulo>(FRASOLUCAO, {{nullptr, "LBLMPOSICAO_TEC", 120, 270, 3600, 285, "POSIÇÃO TECNICA"},
                                {&LBLpTecSis, "LBLpTecSis", 3840, 570, 600, 285},
                                {nullptr, "LBLMSOLUCAO_TECNICA", 4560, 270, 3600, 285, "SOLUÇÃO TECNICA"},
                                {&LBLsTecSis, "LBLsTecSis", 10800, 570, 600, 285},
                                {nullptr, "LBLMJUSTIFICATIVA", 120, 990, 3600, 285, "JUSTIFICATIVA"},
                                {&LBLjRCFI, "LBLjRCFI", 8040, 1290, 600, 285},
                                {nullptr, "LBLMDT_FIM", 8760, 990, 2400, 285, "DATA DO FECHAMENTO"},
                                {nullptr, "LBLMSOLUCAO", 120, 1710, 3600, 285, "SOLUÇÃO APLICADA"}});
    tabela<Combo>(FRASOLUCAO, {{&CMBPOSICAO_TEC, "CMBPOSICAO_TEC", 120, 540, 3600, 315},
                               {&CMBSOLUCAO_TECNICA, "CMBSOLUCAO_TECNICA", 4560, 540, 6120, 315},
                               {&CMBJUSTIFICATIVA_RCFI, "CMBJUSTIFICATIVA_RCFI", 120, 1260, 7800, 315}});
    tabela<MascaraEdicao>(FRASOLUCAO, {{&MSKDT_FIM, "MSKDT_FIM", 8760, 1260, 1500, 315}});
    tabela<CaixaTextoMultilinha>(FRASOLUCAO, {{&TXTSOLUCAO, "TXTSOLUCAO", 120, 1980, 11280, 2520}});
    tabela<Marcador>(FRASOLUCAO, {{&CHKCORREIO_USUARIO, "CHKCORREIO_USUARIO", 120, 4620, 5400, 330,
                                   "Envia Correio para o Usuario"}});

    // 3 to 5: the user's and the developer's positions and the statistics, which no state shows
    tabela<Moldura>(TABGERAL->pagina(3),
                    {{&FRAPOSICAO_USUARIO, "FRAPOSICAO_USUARIO", 60, 60, L, 2640, ""},
                     {&FRAPOSICAO_USUARIO_SELECIONADA, "FRAPOSICAO_USUARIO_SELECIONADA", 60, 2760, L, 2640, ""}});
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAPOSICAO_DESENVOLVEDOR, "FRAPOSICAO_DESENVOLVEDOR", 60, 60, L, A, ""}});
    tabela<CaixaTextoMultilinha>(FRAPOSICAO_DESENVOLVEDOR,
                                 {{&TXTDESENVOLVEDOR, "TXTDESENVOLVEDOR", 120, 300, 11280, 4920}});
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRAESTATISTICA, "FRAESTATISTICA", 60, 60, L, A, ""}});

    // 6: the search: the protocol number, the party, the period and the status
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, ""}});
    // FRARAZAOSOCIAL, where the party is chosen, and FRAMOSTRARRS, which shows the chosen one,
    // have the same position and size. The second is created later and so lies on top in Qt: while
    // it is visible the first cannot be reached.
    tabela<Moldura>(FRAPESQUISA,
                    {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 120, 240, 6015, 1215, "Razão Social"},
                     {&FRAMOSTRARRS, "FRAMOSTRARRS", 120, 240, 6015, 1215, "RAZAO SOCIAL SELECIONADA"},
                     {&FRADATAS, "FRADATAS", 120, 1560, 6015, 975, "Tempo"},
                     {&FRANUMERO, "FRANUMERO", 6255, 240, 5145, 1215, "INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"}});
    tabela<CaixaTexto>(FRANUMERO, {{&TXTNUMERO, "TXTNUMERO", 120, 480, 2400, 315}});
    tabela<Rotulo>(FRARAZAOSOCIAL, {{&LBLTIPORS, "LBLTIPORS", 120, 330, 900, 285, "TIPO RS :"}});
    tabela<Combo>(FRARAZAOSOCIAL, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 1080, 300, 2400, 315},
                                   {&CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL", 120, 720, 5760, 315}});
    tabela<Rotulo>(FRAMOSTRARRS, {{&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 120, 270, 5760, 840}});
    LBLRAZAOSOCIAL->setWordWrap(true);
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    ocultos(FRAPESQUISA, {{&LBLIDtRS, "LBLIDtRS"},
                          {&LBLCRS, "LBLCRS"},
                          {&LBLIDcRS, "LBLIDcRS"},
                          {&LBLMATRIZ, "LBLMATRIZ"},
                          {&LBLTIPOCST_RS, "LBLTIPOCST_RS"}});
    // The right-hand third serves two layouts: LBLMDATA with MSKDATA for one date, or LBLINICIO
    // and LBLFIM with their masks for a period. They overlap: MSKDATA spans 480 to 795 in height
    // and MSKDATAINICIO 240 to 555, and both cover the widths from 4920 to 5820.
    tabela<Rotulo>(FRADATAS, {{&LBLMFILTRAR, "LBLMFILTRAR", 120, 240, 1800, 240, "Filtrar Por Data"},
                              {&LBLMSEL, "LBLMSEL", 2040, 240, 2160, 240, "Opcoes de Filtro "},
                              {&LBLMDATA, "LBLMDATA", 4320, 240, 1560, 240, "DATA"},
                              {&LBLINICIO, "LBLINICIO", 4320, 270, 600, 240, "INICIO:"},
                              {&LBLFIM, "LBLFIM", 4320, 630, 600, 240, "FIM.:"}});
    tabela<Combo>(FRADATAS,
                  {{&CMBFILTRO, "CMBFILTRO", 120, 480, 1800, 315}, {&CMBDATA, "CMBDATA", 2040, 480, 2160, 315}});
    tabela<MascaraEdicao>(FRADATAS, {{&MSKDATA, "MSKDATA", 4320, 480, 1500, 315},
                                     {&MSKDATAINICIO, "MSKDATAINICIO", 4920, 240, 1000, 315},
                                     {&MSKDATAFIM, "MSKDATAFIM", 4920, 600, 1000, 315}});
    tabela<Rotulo>(FRAPESQUISA,
                   {{&LBLMSPS, "LBLMSPS", 120, 2640, 11280, 240, "Status do  Sistema Meridano-Status Serviço"}});
    tabela<Combo>(FRAPESQUISA, {{&CMBSTATUS, "CMBSTATUS", 120, 2880, 11280, 315}});
    // The hand marks captions that answer a click; each one listed here is also linked to a Click
    // method in ligarEventos. A new clickable caption needs both entries.
    for (Rotulo* r : {LBLTIPORS, LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM, LBLMSPS})
        r->setCursor(Qt::PointingHandCursor);

    // 7: the list
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    tabela<Opcao>(FRARESULTADO, {{&OPTTODOS, "OPTTODOS", 120, 300, 1080, 285, "Todos "},
                                 {&OPTUSUARIO, "OPTUSUARIO", 1320, 300, 1200, 285, "USUARIO"},
                                 {&OPTCES, "OPTCES", 2640, 300, 900, 285, "CES"}});
    // The second set of options gets a frame of its own, so it has a different parent from the
    // three beside it and forms a separate choice.
    tabela<Moldura>(FRARESULTADO, {{&FRARESULTADO_SELECIONADO, "FRARESULTADO_SELECIONADO", 3720, 60, 6600, 600, ""}});
    tabela<Opcao>(FRARESULTADO_SELECIONADO,
                  {{&OPTUSUARIO_CORRIGIR, "OPTUSUARIO_CORRIGIR", 120, 240, 1200, 285, "Corrigir"},
                   {&OPTUSUARIO_IMPLEMENTAR, "OPTUSUARIO_IMPLEMENTAR", 1440, 240, 1500, 285, "Implemntar"},
                   {&Option3, "Option3", 3060, 240, 1200, 285, "Orientar"},
                   {&OPTUSUARIO_TODOS, "OPTUSUARIO_TODOS", 4380, 240, 1080, 285, "Todos "}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 780, 11280, 4500, FRARESULTADO);

    // 8: the start page
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, A, ""}});
    // The texts start at 240 and are 480 narrower than the page's frame: 240 + 11040 = 11280,
    // which leaves 240 on the right as well.
    tabela<Rotulo>(FRADADOS,
                   {{nullptr, "LBLMINFORMACAO", 240, 480, L - 480, 285, "RCFI-Relatos de Correção Falhas e Informação"},
                    {nullptr, "LBLINFORMACAO", 240, 960, L - 480, 900,
                     "RCFI  -Canal de Informação entre o Usuario e o Sistema -Permiti o usuario informar Erros "
                     "Ocorridos Durante a Operação de Um Processo ,Solicitar Orientaçoes e Implantaçoes"}});
    auto* informacao = controleComo<Rotulo>(QStringLiteral("LBLINFORMACAO"));
    informacao->setWordWrap(true);
    informacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Events are linked in three ways: processo::ligar for clicks and lost focus, ligarTeclas for
// keys, and handlers assigned straight to a control. CMBTIPORAZAO belongs to the last kind for its
// Click, so it is absent from the Click table on purpose; adding it there would give that event
// two links.
void SIS_FRMRCFI::ligarEventos()
{
    using Tela = SIS_FRMRCFI;
    // The control's pointer is read when the table is built, so a control created afterwards would
    // not be linked. The method's name does not always follow the control's spelling: BtCancelar
    // runs BTCANCELAR_Click and BtSair runs BTSAIR_Click, while BtConcluir keeps its own case.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTSOLICITAR, &Tela::BTSOLICITAR_Click},
                     {BTCSTA, &Tela::BTCSTA_Click},
                     {BTPOSICAO, &Tela::BTPOSICAO_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTRCFIOFF, &Tela::BTRCFIOFF_Click},
                     {BtCancelar, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BTSAIR_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click},
                     {CMBTIPO_RCFI, &Tela::CMBTIPO_RCFI_Click},
                     {CMBMODULO, &Tela::CMBMODULO_Click},
                     {CMBDOC_AST, &Tela::CMBDOC_AST_Click},
                     {CMBDOC_TOPICO, &Tela::CMBDOC_TOPICO_Click},
                     {CMBDOC_PROCEDIMENTO, &Tela::CMBDOC_PROCEDIMENTO_Click},
                     {CMBPROCESSOS, &Tela::CMBPROCESSOS_Click},
                     {CMBPOSICAO_TEC, &Tela::CMBPOSICAO_TEC_Click},
                     {CMBSOLUCAO_TECNICA, &Tela::CMBSOLUCAO_TECNICA_Click},
                     {CMBJUSTIFICATIVA_RCFI, &Tela::CMBJUSTIFICATIVA_RCFI_Click},
                     {LBLTIPORS, &Tela::LBLTIPORS_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {LBLRAZAOSOCIAL, &Tela::LBLRAZAOSOCIAL_Click},
                     {CMBFILTRO, &Tela::CMBFILTRO_Click},
                     {CMBDATA, &Tela::CMBDATA_Click},
                     {LBLMFILTRAR, &Tela::LBLMFILTRAR_Click},
                     {LBLMSEL, &Tela::LBLMSEL_Click},
                     {LBLMDATA, &Tela::LBLMDATA_Click},
                     {LBLINICIO, &Tela::LBLINICIO_Click},
                     {LBLFIM, &Tela::LBLFIM_Click},
                     {CMBSTATUS, &Tela::CMBSTATUS_Click},
                     {LBLMSPS, &Tela::LBLMSPS_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {OPTCES, &Tela::OPTCES_Click},
                     {OPTTODOS, &Tela::OPTTODOS_Click},
                     {OPTUSUARIO, &Tela::OPTUSUARIO_Click}});
    // The search dates also appear in the key table below. If a key method moves the focus away,
    // the LostFocus method runs for the same entry, so the two have to bear being run one after
    // the other.
    processo::ligar(this, &Eventos::LostFocus,
                    {{MSKDATA, &Tela::MSKDATA_LostFocus},
                     {MSKDATAINICIO, &Tela::MSKDATAINICIO_LostFocus},
                     {MSKDATAFIM, &Tela::MSKDATAFIM_LostFocus}});
    processo::ligarTeclas(this, {{TXTTITULO_RCFI, &Tela::TXTTITULO_RCFI_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_KeyPress},
                                 {CMBFILTRO, &Tela::CMBFILTRO_KeyPress},
                                 {CMBDATA, &Tela::CMBDATA_KeyPress},
                                 {MSKDATA, &Tela::MSKDATA_KeyPress},
                                 {MSKDATAINICIO, &Tela::MSKDATAINICIO_KeyPress},
                                 {MSKDATAFIM, &Tela::MSKDATAFIM_KeyPress}});
    // the help button does nothing
    // a pasted text is held to what the column takes, as typing is
    TXTSOLUCAO->Change = [this] {
        // The test also ends the recursion: if setting the cut text raises Change again, its size
        // is now exactly LIMITE_SOLUCAO and nothing more is done. Text within the limit is never
        // set again, so ordinary typing is left alone. QString::size counts UTF-16 units, so a
        // character outside the basic plane counts as two.
        if (TXTSOLUCAO->text().size() > LIMITE_SOLUCAO)
            TXTSOLUCAO->setTextValue(TXTSOLUCAO->text().left(LIMITE_SOLUCAO));
    };

    // the kind chosen by the user has its own trap; run from the party's clearing, it reports
    // under that one's
    CMBTIPORAZAO->Click = [this] { trap("K-0151-00526", "CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); }); };
}

}  // namespace desk
