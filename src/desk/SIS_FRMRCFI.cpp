#include "SIS_FRMRCFI.h"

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

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

const char* const TITULO_TEMPO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
const char* const DATA_VAZIA = "__/__/____";
// The applied solution's column takes 255 characters.
constexpr int LIMITE_SOLUCAO = 255;

// A kind of period: its mask, its empty text and the caption over its field.
struct TipoData {
    const char* tipo;
    const char* mascara;
    const char* vazio;
    const char* legenda;
};
const TipoData TIPOS_DATA[] = {
    {"ANO", "####", "____", "ANO"},
    {"DIA/MES/ANO", "##/##/####", "__/__/____", "DATA(DIA)"},
    {"DIA/MES", "##/##", "__/__", "DIA/MES"},
    {"DIA/ANO", "##/####", "__/____", "DIA/ANO"},
    {"MES/ANO", "##/####", "__/____", "MES/ANO"},
    {"PERIODO", "##/##/####", "__/__/____", ""},
};

const TipoData* tipoData(const QString& tipo)
{
    for (const TipoData& t : TIPOS_DATA)
        if (tipo == QLatin1String(t.tipo)) return &t;
    return nullptr;
}

// The list's columns: heading, width in twips, alignment (1 left, 4 centre).
struct ColunaLista {
    const char* titulo;
    int largura;
    int alinhamento;
};
const ColunaLista COLUNAS[COLUNAS_LISTA_RCFI] = {
    {"RCFI", 1000, 1},
    {"TIPO RCFI", 1500, 1},
    {"STATUS", 1300, 4},
    {"RECADO USUARIO", 5000, 1},
    {"PSE-PROCESSO MERIDANO ", 5000, 1},
    {"PRC-PROCEDIMENTO MERIDANO", 5000, 1},
    {"TOP-TOPICO MERIDANO ", 5000, 1},
    {"ASSUNTO", 5000, 1},
    {"MODULO", 5000, 1},
    {"FORMULARIO", 5000, 1},
    {"SOLICITADO POR-DATA E HORA", 4500, 1},
    {"DT FECHTO", 2500, 1},
    {"STATUS DO PROCESSO MERIDANO", 10000, 1},
};

bool digito(int k)
{
    return k >= '0' && k <= '9';
}

// A masked box back to its empty mask, typing starting at its first position.
void esvaziar(MascaraEdicao* m)
{
    m->setTextValue(m->textoVazio());
    m->setCursorPosition(0);
}

}  // namespace

SIS_FRMRCFI::SIS_FRMRCFI() : TelaProcesso(QStringLiteral("SIS_FRMRCFI"))
{
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA MERIDANO"));
    setFixedSize(px(12000), px(9000));
    criarControles();
    ligarEventos();
}

void SIS_FRMRCFI::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 11760, 780, "SELECIONE"},
                           {&FRAMOSTRA, "FRAMOSTRA", 120, 900, 11760, 600, "STATUS DO RCFI"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3600, 315}, {&CMBOPCAO, "CMBOPCAO", 3840, 300, 1200, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 3840, 240, 7800, 480}});
    LBLAJUDA->setWordWrap(true);
    CMBOPCAO->hide();
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLPSE, "LBLPSE"}, {&LBLPRC, "LBLPRC"}, {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"}, {&LBLSHNA, "LBLSHNA"}, {&LBLFORMULARIO, "LBLFORMULARIO"}});
    tabela<Rotulo>(FRAMOSTRA, {{nullptr, "LBLMSTATUS", 120, 270, 1200, 285, "STATUS .:"},
                               {&LBLSPS, "LBLSPS", 1380, 270, 900, 285},
                               {&LBLSTATUSMERIDANO, "LBLSTATUSMERIDANO", 2400, 270, 9000, 285}});
    ocultos(FRAMOSTRA, {{&LBLSPS_NEW, "LBLSPS_NEW"}});

    criarAbas();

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

    CMBSEL->setEditable(false);
    for (Combo* lista : {CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBSTATUS, CMBRAZAOSOCIAL}) lista->setEditable(false);
    TXTTITULO_RCFI->setMaxLength(60);
    TXTDETALHE_RCFI->setLimiteDigitacao(255);
    TXTSOLUCAO->setLimiteDigitacao(LIMITE_SOLUCAO);
    for (MascaraEdicao* m : {MSKDT_FIM, MSKDATA, MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue(QStringLiteral("##/##/####"));
    for (QWidget* w : std::initializer_list<QWidget*>{LBLMDATA, MSKDATA, LBLINICIO, MSKDATAINICIO, LBLFIM, MSKDATAFIM,
                                                      FRAMOSTRARRS})
        w->hide();
    // the code labels of the tree come into view as their levels are chosen
    for (Rotulo* r : {LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI}) r->hide();
    OPTPRI_BAIXA->setValue(true);
    OPTUSUARIO->setValue(true);
    OPTUSUARIO_CORRIGIR->setValue(true);
}

void SIS_FRMRCFI::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6120);
    TABGERAL->criarAbas({"RCFI", "Diagnostico", QStringLiteral("Solução"), QStringLiteral("Posição Us"), "Desenvolv",
                         "Estatitica", "Pesquisa", "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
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
    for (const char* nome : {"LBLIMPLANTAR", "LBLCORRIGIR", "LBLORIENTAR"}) {
        auto* r = controleComo<Rotulo>(QString::fromLatin1(nome));
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    tabela<Combo>(FRARCFI, {{&CMBTIPO_RCFI, "CMBTIPO_RCFI", 120, 540, 3000, 315}});
    ocultos(FRARCFI, {{&LBLIDtRCFI, "LBLIDtRCFI"}});
    tabela<Moldura>(FRARCFI, {{&FRAPESQUISA_RCFI, "FRAPESQUISA_RCFI", 120, 1860, 11280, 3420,
                               "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRAPESQUISA_RCFI, {{nullptr, "LBLMMODULO", 120, 330, 1200, 285, "MODULO .:"}});
    tabela<Combo>(FRAPESQUISA_RCFI, {{&CMBMODULO, "CMBMODULO", 1380, 300, 4200, 315}});
    ocultos(FRAPESQUISA_RCFI, {{&LBLcMS_RCFI, "LBLcMS_RCFI"}});
    tabela<Moldura>(FRAPESQUISA_RCFI, {{&FRAASSUNTO, "FRAASSUNTO", 120, 780, 5460, 1200, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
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
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPOSICAO_USUARIO, "FRAPOSICAO_USUARIO", 60, 60, L, 2640, ""},
                                          {&FRAPOSICAO_USUARIO_SELECIONADA, "FRAPOSICAO_USUARIO_SELECIONADA", 60, 2760,
                                           L, 2640, ""}});
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAPOSICAO_DESENVOLVEDOR, "FRAPOSICAO_DESENVOLVEDOR", 60, 60, L, A, ""}});
    tabela<CaixaTextoMultilinha>(FRAPOSICAO_DESENVOLVEDOR,
                                 {{&TXTDESENVOLVEDOR, "TXTDESENVOLVEDOR", 120, 300, 11280, 4920}});
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRAESTATISTICA, "FRAESTATISTICA", 60, 60, L, A, ""}});

    // 6: the search: the protocol number, the party, the period and the status
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, ""}});
    tabela<Moldura>(FRAPESQUISA, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 120, 240, 6015, 1215, "Razão Social"},
                                  {&FRAMOSTRARRS, "FRAMOSTRARRS", 120, 240, 6015, 1215, "RAZAO SOCIAL SELECIONADA"},
                                  {&FRADATAS, "FRADATAS", 120, 1560, 6015, 975, "Tempo"},
                                  {&FRANUMERO, "FRANUMERO", 6255, 240, 5145, 1215,
                                   "INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"}});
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
    tabela<Rotulo>(FRADATAS, {{&LBLMFILTRAR, "LBLMFILTRAR", 120, 240, 1800, 240, "Filtrar Por Data"},
                              {&LBLMSEL, "LBLMSEL", 2040, 240, 2160, 240, "Opcoes de Filtro "},
                              {&LBLMDATA, "LBLMDATA", 4320, 240, 1560, 240, "DATA"},
                              {&LBLINICIO, "LBLINICIO", 4320, 270, 600, 240, "INICIO:"},
                              {&LBLFIM, "LBLFIM", 4320, 630, 600, 240, "FIM.:"}});
    tabela<Combo>(FRADATAS, {{&CMBFILTRO, "CMBFILTRO", 120, 480, 1800, 315}, {&CMBDATA, "CMBDATA", 2040, 480, 2160, 315}});
    tabela<MascaraEdicao>(FRADATAS, {{&MSKDATA, "MSKDATA", 4320, 480, 1500, 315},
                                     {&MSKDATAINICIO, "MSKDATAINICIO", 4920, 240, 1000, 315},
                                     {&MSKDATAFIM, "MSKDATAFIM", 4920, 600, 1000, 315}});
    tabela<Rotulo>(FRAPESQUISA, {{&LBLMSPS, "LBLMSPS", 120, 2640, 11280, 240,
                                  "Status do  Sistema Meridano-Status Serviço"}});
    tabela<Combo>(FRAPESQUISA, {{&CMBSTATUS, "CMBSTATUS", 120, 2880, 11280, 315}});
    for (Rotulo* r : {LBLTIPORS, LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM, LBLMSPS})
        r->setCursor(Qt::PointingHandCursor);

    // 7: the list
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    tabela<Opcao>(FRARESULTADO, {{&OPTTODOS, "OPTTODOS", 120, 300, 1080, 285, "Todos "},
                                 {&OPTUSUARIO, "OPTUSUARIO", 1320, 300, 1200, 285, "USUARIO"},
                                 {&OPTCES, "OPTCES", 2640, 300, 900, 285, "CES"}});
    tabela<Moldura>(FRARESULTADO, {{&FRARESULTADO_SELECIONADO, "FRARESULTADO_SELECIONADO", 3720, 60, 6600, 600, ""}});
    tabela<Opcao>(FRARESULTADO_SELECIONADO, {{&OPTUSUARIO_CORRIGIR, "OPTUSUARIO_CORRIGIR", 120, 240, 1200, 285, "Corrigir"},
                                             {&OPTUSUARIO_IMPLEMENTAR, "OPTUSUARIO_IMPLEMENTAR", 1440, 240, 1500, 285,
                                              "Implemntar"},
                                             {&Option3, "Option3", 3060, 240, 1200, 285, "Orientar"},
                                             {&OPTUSUARIO_TODOS, "OPTUSUARIO_TODOS", 4380, 240, 1080, 285, "Todos "}});
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 780, 11280, 4500, FRARESULTADO);

    // 8: the start page
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLMINFORMACAO", 240, 480, L - 480, 285,
                               "RCFI-Relatos de Correção Falhas e Informação"},
                              {nullptr, "LBLINFORMACAO", 240, 960, L - 480, 900,
                               "RCFI  -Canal de Informação entre o Usuario e o Sistema -Permiti o usuario informar Erros "
                               "Ocorridos Durante a Operação de Um Processo ,Solicitar Orientaçoes e Implantaçoes"}});
    auto* informacao = controleComo<Rotulo>(QStringLiteral("LBLINFORMACAO"));
    informacao->setWordWrap(true);
    informacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SIS_FRMRCFI::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTSOLICITAR->Click = [this] { BTSOLICITAR_Click(); };
    BTCSTA->Click = [this] { BTCSTA_Click(); };
    BTPOSICAO->Click = [this] { BTPOSICAO_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BTRCFIOFF->Click = [this] { BTRCFIOFF_Click(); };
    BtCancelar->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BTSAIR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    // the help button does nothing
    TXTTITULO_RCFI->KeyPress = [this](int& k) { TXTTITULO_RCFI_KeyPress(k); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    // a pasted text is held to what the column takes, as typing is
    TXTSOLUCAO->Change = [this] {
        if (TXTSOLUCAO->Text().size() > LIMITE_SOLUCAO) TXTSOLUCAO->setTextValue(TXTSOLUCAO->Text().left(LIMITE_SOLUCAO));
    };

    CMBTIPO_RCFI->Click = [this] { CMBTIPO_RCFI_Click(); };
    CMBMODULO->Click = [this] { CMBMODULO_Click(); };
    CMBDOC_AST->Click = [this] { CMBDOC_AST_Click(); };
    CMBDOC_TOPICO->Click = [this] { CMBDOC_TOPICO_Click(); };
    CMBDOC_PROCEDIMENTO->Click = [this] { CMBDOC_PROCEDIMENTO_Click(); };
    CMBPROCESSOS->Click = [this] { CMBPROCESSOS_Click(); };
    CMBPOSICAO_TEC->Click = [this] { CMBPOSICAO_TEC_Click(); };
    CMBSOLUCAO_TECNICA->Click = [this] { CMBSOLUCAO_TECNICA_Click(); };
    CMBJUSTIFICATIVA_RCFI->Click = [this] { CMBJUSTIFICATIVA_RCFI_Click(); };

    // the kind chosen by the user has its own trap; run from the party's clearing, it reports
    // under that one's
    CMBTIPORAZAO->Click = [this] { trap("K-0151-00526", "CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); }); };
    CMBTIPORAZAO->KeyPress = [this](int& k) { CMBTIPORAZAO_KeyPress(k); };
    LBLTIPORS->Click = [this] { LBLTIPORS_Click(); };
    CMBRAZAOSOCIAL->Click = [this] { CMBRAZAOSOCIAL_Click(); };
    LBLRAZAOSOCIAL->Click = [this] { LBLRAZAOSOCIAL_Click(); };
    CMBFILTRO->Click = [this] { CMBFILTRO_Click(); };
    CMBFILTRO->KeyPress = [this](int& k) { CMBFILTRO_KeyPress(k); };
    CMBDATA->Click = [this] { CMBDATA_Click(); };
    CMBDATA->KeyPress = [this](int& k) { CMBDATA_KeyPress(k); };
    LBLMFILTRAR->Click = [this] { LBLMFILTRAR_Click(); };
    LBLMSEL->Click = [this] { LBLMSEL_Click(); };
    LBLMDATA->Click = [this] { LBLMDATA_Click(); };
    LBLINICIO->Click = [this] { LBLINICIO_Click(); };
    LBLFIM->Click = [this] { LBLFIM_Click(); };
    MSKDATA->KeyPress = [this](int& k) { MSKDATA_KeyPress(k); };
    MSKDATA->LostFocus = [this] { MSKDATA_LostFocus(); };
    MSKDATAINICIO->KeyPress = [this](int& k) { MSKDATAINICIO_KeyPress(k); };
    MSKDATAINICIO->LostFocus = [this] { MSKDATAINICIO_LostFocus(); };
    MSKDATAFIM->KeyPress = [this](int& k) { MSKDATAFIM_KeyPress(k); };
    MSKDATAFIM->LostFocus = [this] { MSKDATAFIM_LostFocus(); };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    LBLMSPS->Click = [this] { LBLMSPS_Click(); };

    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    OPTCES->Click = [this] { OPTCES_Click(); };
    OPTTODOS->Click = [this] { OPTTODOS_Click(); };
    OPTUSUARIO->Click = [this] { OPTUSUARIO_Click(); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMRCFI::Form_Load()
{
    trap("S-0224-00000", "Form_Load", [this] {
        G_OCIOSO = QStringLiteral("NÃO");
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("RCFI"));
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::INICIAR_TELA()
{
    trap("S-0224-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_POSICAO"}); });
}

void SIS_FRMRCFI::IDENTIFICAR_FORMULARIO()
{
    trap("S-0224-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(224);
        LBLSHNA->setText(QString::number(core::BUSCAR_NIVEL_ACESSO_ATIVO(core::SESSAO().cus())));
    });
}

// Back at the start a new report or answer begins from nothing: the request and answer entries,
// their codes, the report number (and the protocol typed to look one up) and the next status are
// emptied and the priority is "BAIXA". The search filters keep their values.
void SIS_FRMRCFI::LIMPAR_CAMPOS()
{
    trap("S-0224-00003", "LIMPAR_CAMPOS", [this] {
        for (Combo* c : {CMBTIPO_RCFI, CMBMODULO, CMBPOSICAO_TEC}) c->setTextValue(QString());
        for (Combo* c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBSOLUCAO_TECNICA,
                         CMBJUSTIFICATIVA_RCFI})
            c->Clear();
        for (Rotulo* r : {LBLIDtRCFI, LBLcMS_RCFI, LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI, LBLpTecSis, LBLsTecSis,
                          LBLjRCFI, LBLSPS_NEW, LBLRCFI, LBLFC_DT_HR_EM_RCFI, LBLSTATUSMERIDANO})
            r->clear();
        for (Rotulo* r : {LBLAST, LBLTOP, LBLTPPAST, LBLPSE_RCFI}) r->hide();
        TXTTITULO_RCFI->clear();
        TXTDETALHE_RCFI->clear();
        TXTNUMERO->clear();  // the protocol looked up last
        TXTSOLUCAO->clear();
        TXTDESENVOLVEDOR->clear();
        esvaziar(MSKDT_FIM);
        OPTPRI_BAIXA->setValue(true);
        for (Marcador* m : {CHKCORREIO_SUPERVISOR, CHKCORREIO_USUARIO}) m->setValue(0);
        // the status label is the search's filter again (a report shown wrote its own status there)
        LBLSPS->setText(spsFiltro_);
        spsCarregado_ = Valor();
    });
}

void SIS_FRMRCFI::CARREGAR_COMBO()
{
    trap("S-0224-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INFORMAR") || emAcao("SOLICITAR"))
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_RCFI, "meridano_rcfi_idtipo", "TIPO_RCFI", "SEL_USER", "S");
        if (emAcao("INFORMAR")) {
            CMBFILTRO->Clear();
            for (const char* f : {"Data Emissão", "Data Posição", "Data Fechamento"}) CMBFILTRO->AddItem(u(f));
            CMBFILTRO->setTextValue(QStringLiteral("Data Emissão"));
            CMBFILTRO_Click();
            CMBTIPORAZAO->Clear();
            for (const char* t : {"FUNCIONARIO", "CONVIDADO"}) CMBTIPORAZAO->AddItem(u(t));
            CMBTIPORAZAO->setTextValue(QStringLiteral("FUNCIONARIO"));
            // the status list; a status already chosen stays chosen
            const QString status = CMBSTATUS->Text();
            services::CARREGAR_COMBO_TABELA(*CMBSTATUS, "ztr_status_relderec", "STATUS");
            if (!status.isEmpty()) CMBSTATUS->setTextValue(status);
        }
        if (emAcao("POSICIONAR"))
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_TEC, "meridano_rcfi_postecsis", "POSICAO_TECNICA");
    });
}

void SIS_FRMRCFI::MOSTRAR_DADOS()
{
    trap("S-0224-00012", "MOSTRAR_DADOS", [this] {
        if (LBLRCFI->text().isEmpty()) return;
        const auto r = BUSCAR_RCFI(LBLRCFI->text());
        if (!r) return;
        // a code with its text: a Null code empties both
        auto par = [](Rotulo* codigo, Combo* lista, const Valor& c, const Valor& texto) {
            codigo->setText(c.ehNulo() ? QString() : c.texto());
            lista->setTextValue(c.ehNulo() ? QString() : texto.texto());
        };
        par(LBLIDtRCFI, CMBTIPO_RCFI, r->IDtRCFI, r->TIPO_RCFI);
        par(LBLcMS_RCFI, CMBMODULO, r->CMS, r->NOME_MODULO);
        if (!r->CFS.ehNulo()) LBLCFS->setText(r->CFS.texto());
        par(LBLAST, CMBDOC_AST, r->AST, r->ASSUNTO);
        par(LBLTOP, CMBDOC_TOPICO, r->TOP, r->NOME_TOPICO);
        par(LBLTPPAST, CMBDOC_PROCEDIMENTO, r->PRC, r->NOME_PROCEDIMENTO);
        par(LBLPSE_RCFI, CMBPROCESSOS, r->PSE, r->SEL);
        LBLFC_DT_HR_EM_RCFI->setText(r->requisitante);
        const QString pri = r->PRI.texto();
        for (auto [opcao, palavra] : {std::pair{OPTPRI_ALTA, &PRI_ALTA}, {OPTPRI_BAIXA, &PRI_BAIXA},
                                      {OPTPRI_MEDIA, &PRI_MEDIA}, {OPTPRI_SUPERALTA, &PRI_SUPERALTA}})
            if (pri == *palavra) opcao->setValue(true);
        TXTTITULO_RCFI->setText(r->TITULO_RCFI.texto());
        TXTDETALHE_RCFI->setTextValue(r->DETALHE_RCFI.texto());
        par(LBLpTecSis, CMBPOSICAO_TEC, r->pTecSis, r->POSICAO_TECNICA);
        par(LBLsTecSis, CMBSOLUCAO_TECNICA, r->sTecSis, r->SOLUCAO_TECNICA);
        par(LBLjRCFI, CMBJUSTIFICATIVA_RCFI, r->jRCFI, r->JUSTIFICATIVA_RCFI);
        if (!r->DT_FIM.ehNulo()) MSKDT_FIM->setTextValue(r->DT_FIM.data().toString(QStringLiteral("dd/MM/yyyy")));
        TXTSOLUCAO->setTextValue(r->SOLUCAO.texto());
        TXTDESENVOLVEDOR->setTextValue(r->DESENVOLVEDOR.texto());
        LBLSPS->setText(r->SPS.ehNulo() ? QString() : r->SPS.texto());
        LBLSTATUSMERIDANO->setText(r->SPS.ehNulo() ? QString() : r->STATUS.texto());
        spsCarregado_ = r->SPS;
    });
}

void SIS_FRMRCFI::MOSTRAR_BOTOES()
{
    trap("S-0224-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BTCONFIRMAR, BtCancelar, BTRCFIOFF, BTCSTA, BTPOSICAO, BTPESQUISAR, BTSOLICITAR, BtConcluir})
            b->hide();
        BtSair->show();
        if (emAcao("INICIAR")) {
            for (Botao* b : {BTRCFIOFF, BTCSTA, BTSOLICITAR}) b->show();
            BTPOSICAO->setVisible(LBLSHNA->text() == QLatin1String("5"));
        } else {
            BtCancelar->show();
        }
        // the search is offered with its filters
        if (emAcao("INFORMAR")) BTPESQUISAR->show();
    });
}

void SIS_FRMRCFI::mostrarAba(int aba, std::initializer_list<QWidget*> molduras)
{
    TABGERAL->setTabVisible(aba, true);
    for (QWidget* m : molduras) m->show();
}

void SIS_FRMRCFI::MOSTRAR_OBJETOS()
{
    trap("S-0224-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRASOLICITA, LBLAJUDA, FRAMOSTRA, TABGERAL})
            w->hide();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* m : std::initializer_list<QWidget*>{
                 FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS, FRASOLICITA,
                 FRASOLUCAO, FRAPOSICAO_USUARIO, FRAPOSICAO_USUARIO_SELECIONADA, FRAPOSICAO_DESENVOLVEDOR,
                 FRAESTATISTICA, FRAPESQUISA, FRARESULTADO, FRADADOS})
            m->hide();
        for (QWidget* m : std::initializer_list<QWidget*>{FRARCFI, FRASOLICITA, FRASOLUCAO}) m->setEnabled(true);

        const auto processo = [this](const char* ajuda) {
            FRAOPCAO->show();
            LBLAJUDA->setText(u(ajuda));
            LBLAJUDA->show();
            TABGERAL->show();
        };
        if (emAcao("INICIAR")) {
            processo("SELECIONE UMA DAS OPÇOES ");
            mostrarAba(8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (emAcao("SOLICITAR")) {
            processo("SELECIONE A OPÇÃO DESEJADA DE RELATORIO E SIGA AS ORIENTAÇOES DA TELA DE AJUDA");
            mostrarAba(0, {FRARCFI});
            TABGERAL->setTab(0);
            LBLRCFI->setText(QStringLiteral("Novo"));
            LBLFC_DT_HR_EM_RCFI->setText(core::SESSAO().USUARIO + QStringLiteral(" - ") + regras::hojeTexto() +
                                         QStringLiteral(" - ") + regras::agoraTexto());
        } else if (emAcao("INFORMAR")) {
            processo("Selecione as Opçoes de Pesquisa e Tecle Pesquisar");
            mostrarAba(0, {FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS});
            mostrarAba(6, {FRAPESQUISA});
            TABGERAL->setTab(6);
            setTabIndex(TXTNUMERO, 0);
        } else if (emAcao("POSICIONAR")) {
            processo("SELECIONE UMA DAS OPÇOES ");
            mostrarAba(7, {FRARESULTADO});
            CARREGAR_GRIDFLUXO_TRABALHO();
            TABGERAL->setTab(7);
        } else if (emAcao("SEL") || emAcao("SEL_POSICAO")) {
            const bool posicao = emAcao("SEL_POSICAO");
            FRAMOSTRA->show();
            TABGERAL->show();
            mostrarAba(0, {FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS});
            mostrarAba(1, {FRASOLICITA});
            mostrarAba(2, {FRASOLUCAO});
            FRARCFI->setEnabled(!posicao);
            FRASOLICITA->setEnabled(!posicao);
            // the answer is open only while positioning, and only to the support team
            FRASOLUCAO->setEnabled(posicao && LBLSHNA->text() == QLatin1String("5"));
            TABGERAL->setTab(0);
        }
    });
}

void SIS_FRMRCFI::CONSISTE()
{
    trap("S-0224-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (emAcao("SEL")) {
            LBLRCFI->clear();
            if (EXISTE_RCFI(TXTNUMERO->text())) {
                LBLRCFI->setText(QString::number(*regras::inteiro(TXTNUMERO->text())));
            } else {
                mensagem(QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
                G_VER = QStringLiteral("VER");
            }
        } else if (emAcao("SOLICITAR")) {
            const bool completo =
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBMODULO, *LBLcMS_RCFI, QStringLiteral("Modulo do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_AST, *LBLAST, QStringLiteral("Assunto do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_TOPICO, *LBLTOP, QStringLiteral("Topico do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBDOC_PROCEDIMENTO, *LBLTPPAST,
                                                         QStringLiteral("Procedimento do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBPROCESSOS, *LBLPSE_RCFI, QStringLiteral("Processo do Sistema")) &&
                services::AVISAR_CAMPO_OBRIGATORIO(*TXTTITULO_RCFI, QStringLiteral("Titulo do RCFI")) &&
                services::AVISAR_CAMPO_OBRIGATORIO(*TXTDETALHE_RCFI, QStringLiteral("Detalhe do RCFI"));
            if (!completo) G_VER = QStringLiteral("VER");
        } else if (emAcao("CONCLUIR")) {
            // a closing date typed must be a real one: the check's message, and nothing is written
            const QString fim = MSKDT_FIM->Text();
            if (fim != QLatin1String(DATA_VAZIA) && !services::VALIDAR_DATA(fim)) G_VER = QStringLiteral("VER");
        }
    });
}

void SIS_FRMRCFI::ATUALIZAR_STATUS_MERIDANO()
{
    trap("S-0224-00008", "ATUALIZAR_STATUS_MERIDANO ", [this] {
        if (const auto sps = STATUS_RCFI(acao(), LBLpTecSis->text())) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

void SIS_FRMRCFI::GRAVAR_RCFI()
{
    trap("S-0224-00004", "GRAVAR_RCFI", [this] {
        if (emAcao("SOLICITAR")) {
            NovoRcfi r;
            r.IDtRCFI = LBLIDtRCFI->text();
            r.CMS = LBLcMS_RCFI->text();
            r.CFS = LBLCFS->text();
            r.PSE = LBLPSE_RCFI->text();
            r.PRI = OPTPRI_ALTA->Value()     ? PRI_ALTA
                    : OPTPRI_BAIXA->Value()  ? PRI_BAIXA
                    : OPTPRI_MEDIA->Value()  ? PRI_MEDIA
                                             : PRI_SUPERALTA;
            r.TITULO = TXTTITULO_RCFI->text();
            r.DETALHE = TXTDETALHE_RCFI->Text();
            r.CUS = core::SESSAO().CUS;
            r.DT_EM = regras::hoje();
            r.HR_EM = regras::agora();
            LBLRCFI->setText(QString::number(INCLUIR_RCFI(r)));
            return;
        }
        ConclusaoRcfi c;
        c.RCFI = LBLRCFI->text();
        c.pTecSis = LBLpTecSis->text();
        c.sTecSis = LBLsTecSis->text();
        c.jRCFI = LBLjRCFI->text();
        c.DT_FIM = MSKDT_FIM->Text();
        c.SOLUCAO = TXTSOLUCAO->Text();
        c.DESENVOLVEDOR = TXTDESENVOLVEDOR->Text();
        c.SPS = LBLSPS_NEW->text();
        CONCLUIR_RCFI(c);
    });
}

// ---------------------------------------------------------------------------------------------
// The process list and the buttons

void SIS_FRMRCFI::CMBSEL_Click()
{
    trap("S-0224-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        const QString pse = LBLPSE->text();
        if (pse == QLatin1String("2020")) LBLPROCESSO->setText(QStringLiteral("SOLICITAR"));
        else if (pse == QLatin1String("2021")) LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        else if (pse == QLatin1String("2022") && LBLSHNA->text() == QLatin1String("5"))
            LBLPROCESSO->setText(QStringLiteral("POSICIONAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::escolherPse(long long pse)
{
    CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(pse));
    CMBSEL_Click();
}

void SIS_FRMRCFI::BTSOLICITAR_Click()
{
    trap("D-0157-00100", "BTSOLICITAR_Click", [this] { escolherPse(2020); });
}

void SIS_FRMRCFI::BTCSTA_Click()
{
    trap("D-0157-00100", "BTCSTA_Click ", [this] { escolherPse(2021); });
}

void SIS_FRMRCFI::BTPOSICAO_Click()
{
    trap("D-0157-00100", "BTPOSICAO_Click", [this] { escolherPse(2022); });
}

void SIS_FRMRCFI::BTCONFIRMAR_Click()
{
    trap("S-0224-00003", "BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_RCFI();
        mensagem(QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                                "PROTOCOLO >>> ") +
                     LBLRCFI->text() +
                     QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO MERIDANO"),
                 INFORMACAO, QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
        BTCANCELAR_Click();
    });
}

// The conclusion is the support team's (access level 5) and a guarded step: written only while
// the report still stands at the status the screen loaded; concluded meanwhile at another
// workstation, the user is told so and nothing is written.
void SIS_FRMRCFI::BtConcluir_Click()
{
    trap("S-0224-00003", "BtConcluir_Click", [this] {
        if (LBLSHNA->text() != QLatin1String("5")) return;
        const QString antes = acao();
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) {
            LBLPROCESSO->setText(antes);
            return;
        }
        ATUALIZAR_STATUS_MERIDANO();
        const Valor rcfi = regras::chaveDeBusca(LBLRCFI->text());
        core::PASSO_GUARDADO([&] {
            core::EXIGIR_STATUS(QStringLiteral("MERIDANO_RCFI"), QStringLiteral("RCFI"), rcfi, QStringLiteral("SPS"),
                                spsCarregado_);
            GRAVAR_RCFI();
            // the writer told of the answer, in the same unit of work
            if (CHKCORREIO_USUARIO->Value())
                AVISAR_USUARIO_RCFI(LBLRCFI->text(), core::SESSAO().USUARIO, core::SESSAO().CUS, regras::hoje(),
                                    regras::agora());
        });
        BTCANCELAR_Click();
    });
}

void SIS_FRMRCFI::RELATORIO_RCFI_OFF()
{
    trap("Y-0243-00087", "RELATORIO_RCFI_OFF", [] { desk::RELATORIO_RCFI_OFF(); });
}

void SIS_FRMRCFI::BTRCFIOFF_Click()
{
    trap("S-0224-00102", "BTRCFIOFF_Click", [this] {
        RELATORIO_RCFI_OFF();
        mensagem(QStringLiteral("Relatorio Impresso Com Sucesso"));
    });
}

void SIS_FRMRCFI::BTCANCELAR_Click()
{
    trap("S-0224-00101", "BtCancelar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::BTSAIR_Click()
{
    trap("S-0224-00102", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMRCFI::TXTTITULO_RCFI_KeyPress(int& KeyAscii)
{
    trap("S-0224-00023", "TXTTITULO_RCFI_KeyPress", [&] {
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        SetFocus(TXTDETALHE_RCFI);
    });
}

void SIS_FRMRCFI::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("S-0224-00023", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            if (TXTNUMERO->text().isEmpty()) return;
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            seguirConsistencia(TXTNUMERO);
            return;
        }
        if (!digito(KeyAscii) && KeyAscii != 8) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// The documentation pickers

void SIS_FRMRCFI::CMBTIPO_RCFI_Click()
{
    trap("S-0224-00007", "CMBTIPO_RCFI_Click", [this] {
        if (CMBTIPO_RCFI->Text().isEmpty()) return;
        LBLIDtRCFI->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_RCFI, "meridano_rcfi_idtipo", "TIPO_RCFI", "IDtRCFI")));
        // a report always concerns the module it is filed in
        CMBMODULO->setTextValue(core::BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(QStringLiteral("MERIDANO_DOC"), core::SESSAO().CMS,
                                                                        "meridano18_modulo", "CMS", "NOME_MODULO"));
        CMBMODULO->setEnabled(false);
        CMBMODULO_Click();
        FRAPESQUISA_RCFI->show();
        FRAASSUNTO->show();
    });
}

void SIS_FRMRCFI::CMBMODULO_Click()
{
    trap("S-0224-00024", "CMBMODULO_Click", [this] {
        if (CMBMODULO->Text().isEmpty()) return;
        const auto cms = services::BUSCAR_CODIGO_MODULO(CMBMODULO->Text());
        LBLcMS_RCFI->setText(cms && !cms->ehNulo() ? cms->texto() : QString());
        CMBDOC_AST->Clear();
        // a module without a code has no subjects
        if (const auto codigo = regras::inteiro(LBLcMS_RCFI->text()))
            for (const QString& assunto : BUSCAR_ASSUNTOS_MODULO(*codigo)) CMBDOC_AST->AddItem(assunto);
    });
}

void SIS_FRMRCFI::CMBDOC_AST_Click()
{
    trap("S-0224-00021", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->Text().isEmpty()) return;
        TABGERAL->setTabVisible(1, false);
        LBLTPPAST->hide();
        LBLAST->setText(QString::number(services::BUSCAR_CODIGO_ASSUNTO(CMBDOC_AST->Text())));
        LBLAST->show();
        FRATOPICO->show();
        CMBDOC_TOPICO->show();
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        CMBDOC_TOPICO->Clear();
        for (const QString& topico : BUSCAR_TOPICOS_ASSUNTO(LBLAST->text())) CMBDOC_TOPICO->AddItem(topico);
    });
}

void SIS_FRMRCFI::CMBDOC_TOPICO_Click()
{
    trap("S-0224-00020", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->Text().isEmpty()) return;
        LBLTPPAST->hide();
        LBLTOP->show();
        LBLTOP->setText(QString::number(services::BUSCAR_CODIGO_TOPICO(CMBDOC_TOPICO->Text())));
        CMBDOC_PROCEDIMENTO->show();
        FRAPROCEDIMENTO->show();
        FRAPROCESSOS->hide();
        CMBDOC_PROCEDIMENTO->Clear();
        for (const QString& p : BUSCAR_PROCEDIMENTOS_TOPICO(LBLTOP->text(), LBLAST->text())) CMBDOC_PROCEDIMENTO->AddItem(p);
    });
}

void SIS_FRMRCFI::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S-0224-00019", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->Text().isEmpty()) return;
        LBLTPPAST->show();
        LBLTPPAST->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(CMBDOC_PROCEDIMENTO->Text())));
        FRAPROCESSOS->show();
        CMBPROCESSOS->show();
        LBLPSE_RCFI->clear();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PRC", *LBLTPPAST);
    });
}

void SIS_FRMRCFI::CMBPROCESSOS_Click()
{
    trap("S-0224-00022", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->Text().isEmpty()) return;
        LBLPSE_RCFI->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PSE")));
        if (LBLPSE->text() != QLatin1String("2020")) return;
        LBLPSE_RCFI->show();
        mostrarAba(1, {FRASOLICITA});
        BTCONFIRMAR->show();
        TABGERAL->setTab(1);
    });
}

// ---------------------------------------------------------------------------------------------
// The answer pickers: a new position begins its solution and justification again, a new solution
// its justification; "Concluir" comes once a justification of the solution is chosen.

void SIS_FRMRCFI::CMBPOSICAO_TEC_Click()
{
    trap("D-0144-00596", "CMBPOSICAO_TEC_Click", [this] {
        if (CMBPOSICAO_TEC->Text().isEmpty()) return;
        LBLpTecSis->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBPOSICAO_TEC, "meridano_rcfi_postecsis", "POSICAO_TECNICA", "pTecSis")));
        LBLsTecSis->clear();
        LBLjRCFI->clear();
        CMBJUSTIFICATIVA_RCFI->Clear();
        BtConcluir->hide();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSOLUCAO_TECNICA, "meridano_rcfi_soltecsis", "SOLUCAO_TECNICA", "pTecSis",
                                               *LBLpTecSis);
    });
}

void SIS_FRMRCFI::CMBSOLUCAO_TECNICA_Click()
{
    trap("D-0144-00596", "CMBSOLUCAO_TECNICA_Click", [this] {
        if (CMBSOLUCAO_TECNICA->Text().isEmpty()) return;
        LBLsTecSis->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSOLUCAO_TECNICA, "meridano_rcfi_soltecsis",
                                                                          "SOLUCAO_TECNICA", "sTecSis")));
        LBLjRCFI->clear();
        BtConcluir->hide();
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA_RCFI, "meridano_rcfi_justificativa", "JUSTIFICATIVA_RCFI",
                                               "sTecSis", *LBLsTecSis);
    });
}

void SIS_FRMRCFI::CMBJUSTIFICATIVA_RCFI_Click()
{
    trap("D-0144-00596", "CMBJUSTIFICATIVA_RCFI_Click", [this] {
        if (CMBJUSTIFICATIVA_RCFI->Text().isEmpty()) return;
        TXTSOLUCAO->clear();
        LBLjRCFI->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBJUSTIFICATIVA_RCFI, "meridano_rcfi_justificativa",
                                                                        "JUSTIFICATIVA_RCFI", "jRCFI")));
        BtConcluir->show();
    });
}

// ---------------------------------------------------------------------------------------------
// The search filters

// Without a trap of its own: the user's choice runs it in "K-0151-00526", the party's clearing in
// its own.
void SIS_FRMRCFI::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->Text().isEmpty()) return;
    LBLIDtRS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
    services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->Text());
}

void SIS_FRMRCFI::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    trap("K-0151-00527", "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMRCFI::LBLTIPORS_Click()
{
    trap("K-0151-00528", "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

void SIS_FRMRCFI::CMBRAZAOSOCIAL_Click()
{
    trap("K-0151-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->Text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        if (const auto parte = BUSCAR_PARTE_RCFI(CMBTIPORAZAO->Text(), CMBRAZAOSOCIAL->Text())) {
            LBLCRS->setText(parte->CRS);
            LBLIDtRS->setText(parte->IDtRS);
            LBLIDcRS->setText(parte->IDcRS);
            LBLMATRIZ->setText(parte->RAZAO_SOCIAL);
            LBLRAZAOSOCIAL->setText(parte->RAZAO_SOCIAL);
        }
        // a headquarters: the branch picker, which hands its choice back into these labels
        if (LBLIDcRS->text() == QLatin1String("3")) abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BtCancelar->show();
        LBLRAZAOSOCIAL->setFontSizePorLegenda({{19, 14}, {39, 12}, {49, 10}}, 8);
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLRAZAOSOCIAL_Click()
{
    trap("K-0151-00530", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        for (Rotulo* r : {LBLCRS, LBLRAZAOSOCIAL, LBLTIPOCST_RS}) r->clear();
        CMBTIPORAZAO_Click();
    });
}

void SIS_FRMRCFI::CMBFILTRO_Click()
{
    trap("K-0151-00531", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->Text().isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        CMBDATA->Clear();
        for (const TipoData& t : TIPOS_DATA) CMBDATA->AddItem(u(t.tipo));
        CMBDATA->setListIndex(-1);
    });
}

void SIS_FRMRCFI::CMBFILTRO_KeyPress(int& KeyAscii)
{
    trap("K-0151-00532", "CMBFILTRO_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMRCFI::CMBDATA_Click()
{
    trap("K-0151-00533", "CMBDATA_Click", [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        ATUALIZAR_PESQUISA();
        const TipoData* t = tipoData(CMBDATA->Text());
        if (!t) return;
        if (QLatin1String(t->tipo) == QLatin1String("PERIODO")) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) w->show();
            for (MascaraEdicao* m : {MSKDATAINICIO, MSKDATAFIM}) {
                esvaziar(m);
                m->setEnabled(true);
            }
            SetFocus(MSKDATAINICIO);
        } else {
            MSKDATA->setMaskValue(u(t->mascara));
            esvaziar(MSKDATA);
            LBLMDATA->setText(u(t->legenda));
            LBLMDATA->show();
            MSKDATA->show();
            MSKDATA->setEnabled(true);
            SetFocus(MSKDATA);
        }
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("K-0151-00534", "CMBDATA_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMRCFI::LBLMFILTRAR_Click()
{
    trap("K-0151-00539", "LBLMFILTRAR_Click", [this] {
        CMBDATA->setListIndex(-1);
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMSEL_Click()
{
    trap("K-0151-00540", "LBLMSEL_Click", [this] {
        CMBDATA->setListIndex(-1);
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMDATA_Click()
{
    trap("K-0151-00541", "LBLMDATA_Click", [this] {
        if (tipoData(CMBDATA->Text())) esvaziar(MSKDATA);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATA);
    });
}

void SIS_FRMRCFI::LBLINICIO_Click()
{
    trap("K-0151-00542", "LBLINICIO_Click ", [this] {
        esvaziar(MSKDATAINICIO);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAINICIO);
    });
}

void SIS_FRMRCFI::LBLFIM_Click()
{
    trap("K-0151-00543", "LBLFIM_Click", [this] {
        esvaziar(MSKDATAFIM);
        ATUALIZAR_PESQUISA();
        SetFocus(MSKDATAFIM);
    });
}

void SIS_FRMRCFI::MSKDATA_KeyPress(int& KeyAscii)
{
    trap("K-0151-00544", "MSKDATA_KeyPress", [&] {
        if (!digito(KeyAscii) && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
    });
}

void SIS_FRMRCFI::MSKDATAFIM_KeyPress(int& KeyAscii)
{
    trap("K-0151-00548", "MSKDATAFIM_KeyPress", [&] {
        if (!digito(KeyAscii) && KeyAscii != 8 && KeyAscii != 13) KeyAscii = 0;
    });
}

void SIS_FRMRCFI::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("K-0151-00546", "MSKDATAINICIO_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            SetFocus(MSKDATAFIM);
            return;
        }
        if (!digito(KeyAscii) && KeyAscii != 8) KeyAscii = 0;
    });
}

bool SIS_FRMRCFI::dataCorreta(const MascaraEdicao* campo)
{
    if (campo->Text() == QLatin1String(DATA_VAZIA) || services::VALIDAR_DATA(campo->Text())) return true;
    mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    return false;
}

void SIS_FRMRCFI::MSKDATA_LostFocus()
{
    trap("K-0151-00545", "MSKDATA_LostFocus", [this] {
        if (CMBDATA->Text() == QLatin1String("DIA/MES/ANO")) dataCorreta(MSKDATA);
    });
}

void SIS_FRMRCFI::MSKDATAINICIO_LostFocus()
{
    trap("K-0151-00547", "MSKDATAINICIO_LostFocus", [this] {
        if (!dataCorreta(MSKDATAINICIO)) esvaziar(MSKDATAINICIO);
    });
}

void SIS_FRMRCFI::MSKDATAFIM_LostFocus()
{
    trap("K-0151-00549", "MSKDATAFIM_LostFocus", [this] {
        if (!dataCorreta(MSKDATAFIM)) esvaziar(MSKDATAFIM);
    });
}

void SIS_FRMRCFI::avisarTempo(const char* texto, QWidget* campo)
{
    mensagem(u(texto), INFORMACAO, u(TITULO_TEMPO));
    SetFocus(campo);
    G_VER = QStringLiteral("VER");
}

void SIS_FRMRCFI::CONSISTE_TEMPO()
{
    trap("K-0151-00550", "CONSISTE_TEMPO", [this] {
        G_VER.clear();
        if (CMBFILTRO->Text().isEmpty())
            return avisarTempo("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CMBFILTRO);
        const QString tipo = CMBDATA->Text();
        if (tipo.isEmpty()) return;
        const QString data = MSKDATA->Text();
        bool valido = true;
        if (tipo == QLatin1String("ANO")) {
            if (data == QLatin1String("____")) return avisarTempo("FAVOR INFORMAR O ANO DA PESQUISA", MSKDATA);
            // the year typed is the year checked
            valido = services::VALIDAR_ANO(data);
        } else if (tipo == QLatin1String("DIA/MES/ANO")) {
            if (data == QLatin1String(DATA_VAZIA)) return avisarTempo("FAVOR INFORMAR A DATA A SER PESQUISADO", MSKDATA);
            valido = services::VALIDAR_DATA(data);
        } else if (tipo == QLatin1String("DIA/MES")) {
            if (data == QLatin1String("__/__"))
                return avisarTempo("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", MSKDATA);
            valido = services::VALIDAR_DIA_MES(data);
        } else if (tipo == QLatin1String("DIA/ANO")) {
            if (data == QLatin1String("__/____"))
                return avisarTempo("FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO", MSKDATA);
            valido = services::VALIDAR_DIA_ANO(data);
        } else if (tipo == QLatin1String("MES/ANO")) {
            if (data == QLatin1String("__/____"))
                return avisarTempo("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", MSKDATA);
            valido = services::VALIDAR_MES_ANO(data);
        } else if (tipo == QLatin1String("PERIODO")) {
            if (MSKDATAINICIO->Text() == QLatin1String(DATA_VAZIA))
                return avisarTempo("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", MSKDATAINICIO);
            if (MSKDATAFIM->Text() == QLatin1String(DATA_VAZIA))
                return avisarTempo("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", MSKDATAFIM);
            valido = services::VALIDAR_DATA(MSKDATAINICIO->Text()) && services::VALIDAR_DATA(MSKDATAFIM->Text()) &&
                     services::VALIDAR_PERIODO(MSKDATAINICIO->Text(), MSKDATAFIM->Text());
        }
        if (!valido) G_VER = QStringLiteral("VER");
    });
}

void SIS_FRMRCFI::CMBSTATUS_Click()
{
    trap("K-0151-00581", "CMBSTATUS_Click ", [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        spsFiltro_ = QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS"));
        LBLSPS->setText(spsFiltro_);
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMSPS_Click()
{
    trap("K-0151-00582", "LBLMSPS_Click", [this] {
        CMBSTATUS->setListIndex(-1);
        spsFiltro_.clear();
        LBLSPS->clear();
        SetFocus(CMBSTATUS);
    });
}

// ---------------------------------------------------------------------------------------------
// The list

void SIS_FRMRCFI::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("S-0224-00016", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(COLUNAS_LISTA_RCFI);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        for (int c = 0; c < COLUNAS_LISTA_RCFI; ++c) {
            GRIDDADOS->setCol(c);
            GRIDDADOS->setTextMatrix(0, c, u(COLUNAS[c].titulo));
            GRIDDADOS->setColWidth(c, COLUNAS[c].largura);
            GRIDDADOS->setColAlignment(c, COLUNAS[c].alinhamento);
        }
        GRIDDADOS->setCol(0);
    });
}

void SIS_FRMRCFI::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("S-0224-00017", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        FiltroRcfi f;
        f.posicionar = emAcao("POSICIONAR");
        f.tipo = OPTTODOS->Value() ? TipoListaRcfi::Todos : OPTUSUARIO->Value() ? TipoListaRcfi::Usuario : TipoListaRcfi::Ces;
        f.subtipo = OPTUSUARIO_CORRIGIR->Value()      ? SubtipoUsuarioRcfi::Corrigir
                    : OPTUSUARIO_IMPLEMENTAR->Value() ? SubtipoUsuarioRcfi::Implementar
                    : Option3->Value()                ? SubtipoUsuarioRcfi::Orientar
                                                      : SubtipoUsuarioRcfi::Todos;
        f.assunto = {CMBDOC_AST->Text(), LBLAST->text()};
        f.topico = {CMBDOC_TOPICO->Text(), LBLTOP->text()};
        f.procedimento = {CMBDOC_PROCEDIMENTO->Text(), LBLTPPAST->text()};
        f.razao = {LBLRAZAOSOCIAL->text(), LBLCRS->text()};
        f.status = {CMBSTATUS->Text(), spsFiltro_};
        f.colunaData = CMBFILTRO->Text();
        f.tipoData = CMBDATA->Text();
        f.data = MSKDATA->Text();
        f.dataInicio = MSKDATAINICIO->Text();
        f.dataFim = MSKDATAFIM->Text();
        const std::vector<LinhaRcfi> linhas = LISTAR_RCFI(f);
        if (linhas.empty()) return;
        GRIDDADOS->setRows(static_cast<int>(linhas.size()) + 1);
        for (int l = 0; l < static_cast<int>(linhas.size()); ++l)
            for (int c = 0; c < COLUNAS_LISTA_RCFI; ++c) GRIDDADOS->setTextMatrix(l + 1, c, linhas[size_t(l)][c]);
        GRIDDADOS->setRow(static_cast<int>(linhas.size()));
        GRIDDADOS->setVisible(true);
    });
}

void SIS_FRMRCFI::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00503", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        TABGERAL->setTabVisible(7, false);
    });
}

void SIS_FRMRCFI::BTPESQUISAR_Click()
{
    trap("S-0224-00003", "BTPESQUISAR_Click", [this] {
        // a protocol number typed opens that report, as Enter in its box does
        if (emAcao("INFORMAR") && !TXTNUMERO->text().isEmpty()) {
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            seguirConsistencia(TXTNUMERO);
            return;
        }
        const bool posicionar = emAcao("POSICIONAR");
        if (!posicionar) {
            // the period filter is checked first: a refusal stops the search
            CONSISTE_TEMPO();
            if (G_VER == QLatin1String("VER")) return;
            LBLPROCESSO->setText(QStringLiteral("PESQUISAR"));
        }
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CARREGAR_GRIDFLUXO_TRABALHO();
        if (!posicionar) {
            // the result beside the tree and the search, in front
            mostrarAba(7, {FRARESULTADO});
            TABGERAL->setTab(7);
        }
    });
}

void SIS_FRMRCFI::GRIDDADOS_Click()
{
    trap("K-0151-00539", "GRIDDADOS_Click", [this] {
        if (GRIDDADOS->Rows() < 2 || GRIDDADOS->Row() < 1) return;
        LBLRCFI->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        LBLPROCESSO->setText(QStringLiteral("SEL_POSICAO"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::OPTCES_Click()
{
    trap("S-0224-00022", "OPTCES_Click", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

void SIS_FRMRCFI::OPTTODOS_Click()
{
    trap("S-0224-00022", "OPTTODOS_Click ", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

void SIS_FRMRCFI::OPTUSUARIO_Click()
{
    trap("S-0224-00022", "OPTUSUARIO_Click", [this] {
        BTPESQUISAR->show();
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
    });
}

}  // namespace desk
