#include "SIS_FRMDSIC.h"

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

#include <QAbstractItemModel>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// The documentation lists this screen's procedure under form 479 of the system module; the
// family gives the same form code to a screen of another module (the dispatch maintenance).
constexpr long long FORMULARIO = 479;
constexpr long long MODULO_SISTEMA = 1;

// The longest text each stored text column takes (VARCHAR(255); TEXT 65,535 bytes, at most four
// bytes a character).
constexpr int LIMITE_VARCHAR = 255;
constexpr int LIMITE_TEXTO = 16383;

const char* const TEXTO_NAO_SELECIONADO = "Não ocorreu Seleção de Dados !";
// A process has a live request of the kind asked for: its number follows.
const QString MSG_DSIC_EXISTENTE = QStringLiteral(" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> ");

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

bool eh(const QLabel* l, const char* texto)
{
    return l->text() == QString::fromUtf8(texto);
}

// A code label and its combo from a value read with its name: a Null code empties the label (and
// the combo where `comboNoNulo`); a code with a Null name empties the combo's text.
void codigoENome(Rotulo* rotulo, Combo* combo, const Valor& codigo, const Valor& nome, bool comboNoNulo)
{
    if (codigo.ehNulo()) {
        rotulo->clear();
        if (comboNoNulo && combo) combo->setTextValue(QString());
        return;
    }
    rotulo->setText(codigo.texto());
    if (combo) combo->setTextValue(nome.ehNulo() ? QString() : nome.texto());
}

void dataNaCaixa(MascaraEdicao* m, const Valor& v)
{
    m->setTextValue(v.ehNulo() ? m->textoVazio() : v.data().toString(QStringLiteral("dd/MM/yyyy")));
}

// A status a guarded step requires: the label's text, Null when it is empty (a row whose status
// is Null).
Valor status(const Rotulo* r)
{
    return r->text().isEmpty() ? Valor() : Valor(r->text());
}

QString horaDe(const Valor& v)
{
    const QTime t = v.hora();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.texto();
}

struct ColunaGrade {
    const char* titulo;
    int largura;
    int alinhamento;
};
constexpr int CENTRO = 4;
constexpr int ESQUERDA = 1;
const ColunaGrade COLUNAS_RESUMO[] = {
    {"NR ERRO", 1000, CENTRO},   {"CODIGO", 1000, ESQUERDA},      {"ERRO", 5000, ESQUERDA},
    {"EMISSAO", 1100, CENTRO},   {"HORA", 900, CENTRO},           {"QTDE", 1000, ESQUERDA},
    {"MODULO", 2500, ESQUERDA},  {"FORMULARIO", 2500, ESQUERDA},  {"PROCESSO", 5000, ESQUERDA},
    {"PROCEDIMENTO", 5000, ESQUERDA}, {"TOPICO", 5000, ESQUERDA}, {"AST", 5000, ESQUERDA},
    {"SPS", 5000, ESQUERDA}};
const ColunaGrade COLUNAS_OCORRENCIA[] = {
    {"NR ERRO", 1000, CENTRO},        {"DATA EMISSÃO", 1500, ESQUERDA}, {"HORA", 800, ESQUERDA},
    {"FORMULARIO", 2500, ESQUERDA},   {"ERRO", 3000, ESQUERDA},         {"CODIGO", 1000, ESQUERDA},
    {"USUARIO", 2000, ESQUERDA},      {"COMPUTADOR", 3000, ESQUERDA},   {"PROCESSO", 5000, ESQUERDA},
    {"PROCEDIMENTO", 5000, ESQUERDA}, {"TOPICO", 5000, ESQUERDA},       {"AST", 5000, ESQUERDA},
    {"STATUS", 10000, ESQUERDA}};

}  // namespace

SIS_FRMDSIC::SIS_FRMDSIC() : TelaProcesso(QStringLiteral("SIS_FRMDSIC"))
{
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    setFixedSize(px(12000), px(9000));
    criarControles();
    ligarEventos();
}

void SIS_FRMDSIC::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7080, 780, "SELECIONE"},
                           {&FRACONTROLE, "FRACONTROLE", 7320, 60, 4560, 780,
                            "INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3240, 315}, {&CMBOPCAO, "CMBOPCAO", 3480, 300, 3480, 315}});
    tabela<Rotulo>(FRACONTROLE, {{nullptr, "LBLMNUMERO", 120, 360, 1200, 285, "PROTOCOLO"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 1380, 330, 2100, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 900, 11760, 285}});

    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},   {&LBLCFS, "LBLCFS"},           {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},             {&LBLPSE, "LBLPSE"},           {&LBLIDtDSIC, "LBLIDtDSIC"},
                   {&LBLCODCMS, "LBLCODCMS"},       {&LBLCODCFS, "LBLCODCFS"},     {&LBLCODUSUARIO, "LBLCODUSUARIO"},
                   {&LBLCUS, "LBLCUS"},             {&LBLHREMISSAO, "LBLHREMISSAO"}, {&LBLSPS_ERRO, "LBLSPS_ERRO"},
                   {&LBLSPS_DSIC, "LBLSPS_DSIC"}});

    criarAbas();

    const int y = 8160, w = 1116, passo = 1176;
    int x = 120;
    auto botao = [&](Botao** membro, const char* nome, const char* legenda) {
        tabela<Botao>(this, {{membro, nome, x, y, w, 480, legenda}});
        x += passo;
    };
    botao(&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar");
    botao(&BTIMPRIMIR, "BTIMPRIMIR", "Im&primir");
    botao(&BtSalvar, "BtSalvar", "SALVAR");
    botao(&BtConcluir, "BtConcluir", "Conclui&r");
    botao(&BTPDS, "BTPDS", "PDS");
    botao(&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir");
    botao(&BTGERARDSIC, "BTGERARDSIC", "Gerar DSIC");
    botao(&BTCANCELAR, "BTCANCELAR", "CANCELAR");
    botao(&BTAJUDA, "BTAJUDA", "AJUDA");
    botao(&BTSAIR, "BTSAIR", "SAIR");

    for (Combo* lista : {CMBSEL, CMBOPCAO, CMBMODULOMERIDANO, CMBFORMULARIO, CMBORDENAR, CMBUSUARIO, CMBCOMPUTADOR,
                         CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBPOSICAO_PDS, CMBPOSICAO_DSIC})
        lista->setEditable(false);
    // a request number: digits only (TXTNUMERO_KeyPress), at most a whole number's
    TXTNUMERO->setLimiteDigitacao(18);
    // stored texts: no more than their columns hold
    TXTTITULO->setLimiteDigitacao(LIMITE_VARCHAR);
    TXTPOSICAO_DSIC->setLimiteDigitacao(LIMITE_VARCHAR);
    TXTDETALHE_DSIC->setLimiteDigitacao(LIMITE_TEXTO);
    TXTCODIGOERRO->setLimiteDigitacao(LIMITE_VARCHAR);
}

void SIS_FRMDSIC::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 1260, 11760, 6780);
    TABGERAL->criarAbas({"Pesquisar", "AST---PSE", "Erros Sistema", "DSIC", "CES-Sistema", "RCFI",
                         QStringLiteral("Posição Dsic"), "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    const int L = 11520, H = 6120;

    // 0: the search filters
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, H, ""}});
    tabela<Rotulo>(FRAPESQUISA, {{&LBLOPERACAO, "LBLOPERACAO", 120, 300, 11280, 285},
                                 {&LBLMMODMERIDANO, "LBLMMODMERIDANO", 120, 750, 2100, 285, "MODULO MERIDANO"},
                                 {&LBLMFORMULARIOMERID, "LBLMFORMULARIOMERID", 5880, 750, 2220, 285, "FORMULARIO MERIDANO"},
                                 {nullptr, "LBLMCODIGOERRO", 120, 1230, 2100, 285, "CODIGO ERRO"},
                                 {nullptr, "LBLMEMISSAO", 5880, 1230, 2220, 285, "EMISSAO"},
                                 {nullptr, "LBLMORDENAR", 120, 1710, 2100, 285, "ORDERNAR POR"},
                                 {&LBLMUSSUARIO, "LBLMUSSUARIO", 5880, 1710, 2220, 285, "USUARIO"},
                                 {nullptr, "LBLMCOMPUTADOR", 120, 2190, 2100, 285, "COMPUTADOR"}});
    LBLOPERACAO->setFontBold(true);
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
    MSKDATAEMISSAO->setMaskValue(QStringLiteral("##/##/####"));
    tabela<Botao>(FRAPESQUISA, {{&BTAPAGADOR, "BTAPAGADOR", 8160, 2100, 1800, 435, "LIMPAR FILTROS"}});
    BTAPAGADOR->setToolTip(QStringLiteral("LIMPA OS FILTROS DE MODULO, FORMULARIO, ERRO, USUARIO E COMPUTADOR"));

    // 1: the documentation pickers
    tabela<Moldura>(TABGERAL->pagina(1),
                    {{&FRADADOS_GERAIS, "FRADADOS_GERAIS", 60, 60, L, H, "ARVORE DOS PROCESSOS -MERIDANO 18"}});
    tabela<Rotulo>(FRADADOS_GERAIS, {{nullptr, "LBLMAST", 120, 330, 5000, 285, "AST-ASSUNTOS DO SISTEMA MERIDANO"},
                                     {&LBLAST, "LBLAST", 8640, 690, 1200, 285}});
    tabela<Combo>(FRADADOS_GERAIS, {{&CMBDOC_AST, "CMBDOC_AST", 120, 660, 8400, 315}});
    tabela<Moldura>(FRADADOS_GERAIS, {{&FRATOPICO, "FRATOPICO", 120, 1140, 11280, 780, "TOPICOS -TOP"},
                                      {&FRAPROCEDIMENTO, "FRAPROCEDIMENTO", 120, 2040, 11280, 780, "PROCEDIMENTO PRC"},
                                      {&FRAPROCESSOS, "FRAPROCESSOS", 120, 2940, 11280, 780, "PROCESSOS PSE"}});
    tabela<Combo>(FRATOPICO, {{&CMBDOC_TOPICO, "CMBDOC_TOPICO", 120, 330, 8280, 315}});
    tabela<Rotulo>(FRATOPICO, {{&LBLTOP, "LBLTOP", 8520, 360, 1200, 285}});
    tabela<Combo>(FRAPROCEDIMENTO, {{&CMBDOC_PROCEDIMENTO, "CMBDOC_PROCEDIMENTO", 120, 330, 8280, 315}});
    tabela<Rotulo>(FRAPROCEDIMENTO, {{&LBLPRC_CSTA, "LBLPRC_CSTA", 8520, 360, 1200, 285}});
    tabela<Combo>(FRAPROCESSOS, {{&CMBPROCESSOS, "CMBPROCESSOS", 120, 330, 8280, 315}});
    tabela<Rotulo>(FRAPROCESSOS, {{&LBLPSE_CSTA, "LBLPSE_CSTA", 8520, 360, 1200, 285}});
    tabela<Marcador>(FRADADOS_GERAIS, {{&CHECKDSIC, "CHECKDSIC", 120, 3900, 4800, 285, "DESABILTAR A IMPRESSAO DO DSIC"}});

    // 2: the error grid
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRAERROS, "FRAERROS", 60, 60, L, H, ""}});
    tabela<Rotulo>(FRAERROS, {{&LBLMENSAGEM, "LBLMENSAGEM", 120, 240, 11280, 285},
                              {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5730, 6000, 285,
                               "FORAM SELECIONADOS ITEMS"}});
    LBLMENSAGEM->setFontBold(true);
    GRIDERRO = criar<Grade>("GRIDERRO", 120, 600, 11280, 5040, FRAERROS);

    // 3: the request
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPRC_DSIC, "FRAPRC_DSIC", 60, 60, L, H, "SOLICITAÇÃO"}});
    tabela<Rotulo>(FRAPRC_DSIC, {{nullptr, "LBLMNR_DSIC", 120, 330, 1800, 285, "PROTOCOLO DSIC"},
                                 {&LBLNR_DSIC, "LBLNR_DSIC", 1980, 330, 1800, 285},
                                 {nullptr, "LBLMTITULO", 120, 750, 4200, 285, "ASSUNTO-TITULO BREVE 256 caracters"},
                                 {nullptr, "LBLMDETALHE_DSIC", 120, 1500, 3000, 285, "DETALHES DO DSIC"},
                                 {nullptr, "LBLMFCEMDTHR_DSIC", 120, 4680, 3000, 285, "EMITIDO POR  -DATA E HORA"},
                                 {&LBLFCEMDTHR_DSIC, "LBLFCEMDTHR_DSIC", 3240, 4680, 8160, 285}});
    LBLNR_DSIC->setFontBold(true);
    tabela<CaixaTexto>(FRAPRC_DSIC, {{&TXTTITULO, "TXTTITULO", 120, 1050, 11280, 315}});
    tabela<CaixaTextoMultilinha>(FRAPRC_DSIC, {{&TXTDETALHE_DSIC, "TXTDETALHE_DSIC", 120, 1800, 7680, 2700}});
    tabela<Moldura>(FRAPRC_DSIC, {{&FRAPRIORIDADE, "FRAPRIORIDADE", 7920, 1740, 3480, 1200, "PRIORIDADE"},
                                  // the process statuses are long: the frame takes the row under the
                                  // issue line, beside the position check box
                                  {&FRAPDS, "FRAPDS", 3780, 5010, 7620, 1020, "STATUS DO PROCESSO -PDS"}});
    tabela<Opcao>(FRAPRIORIDADE, {{&OPTPRI_BAIXA, "OPTPRI_BAIXA", 120, 330, 1500, 285, "BAIXA"},
                                  {&OPTPRI_MEDIA, "OPTPRI_MEDIA", 1740, 330, 1500, 285, "MEDIA"},
                                  {&OPTPRI_ALTA, "OPTPRI_ALTA", 120, 750, 1500, 285, "ALTA"},
                                  {&OPTPRI_SUPERALTA, "OPTPRI_SUPERALTA", 1740, 750, 1620, 285, "SUPER ALTA"}});
    OPTPRI_BAIXA->setValue(true);
    tabela<Combo>(FRAPDS, {{&CMBPOSICAO_PDS, "CMBPOSICAO_PDS", 120, 270, 7440, 315}});
    tabela<Rotulo>(FRAPDS, {{&LBLIDPSE, "LBLIDPSE", 120, 645, 1200, 285}});
    tabela<Marcador>(FRAPRC_DSIC, {{&CHKFIN, "CHKFIN", 120, 5160, 3600, 285, "INFORMAR A POSICAO DO PROTOCOLO"}});

    // 4: the error and its occurrences
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRACES, "FRACES", 60, 60, L, H, ""}});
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
    GRIDDETALHE_ERRO = criar<Grade>("GRIDDETALHE_ERRO", 120, 1560, 11280, 3900, FRACES);
    tabela<Botao>(FRACES, {{&BTESTCAD, "BTESTCAD", 120, 5580, 2400, 435, "ESTATISTICA CADASTRO"}});

    // 5: the internal failure report: part of the design, no mode shows it
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRARCFI, "FRARCFI", 60, 60, L, H, ""}});
    tabela<Rotulo>(FRARCFI, {{&LBLRCFI, "LBLRCFI", 120, 300, 3000, 285}});
    tabela<CaixaTexto>(FRARCFI, {{&TXTASSUNTO, "TXTASSUNTO", 120, 660, 11280, 315}});
    tabela<CaixaTextoMultilinha>(FRARCFI, {{&TXTDETALHE_ASSUNTO, "TXTDETALHE_ASSUNTO", 120, 1140, 11280, 4000}});

    // 6: the position
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRAPOSICAO, "FRAPOSICAO", 60, 60, L, H, ""}});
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
    controleComo<Rotulo>("LBLTITULO_INFORMACAO")->setFontBold(true);
    const char* const LEGENDA[] = {"946-DSIC-NORMAL AGUARDANDO POSIÇÃO",
                                   "947-DSIC-URGENTE AGUARDANDO POSIÇÃO",
                                   "948-DSIC-SUPER URGENTE AGUARDANDO POSIÇÃO",
                                   "949-DSIC-SUPER PRIORITARIO SUPER URGENTE AGUARDANDO POSIÇÃO ",
                                   "975-ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA ",
                                   "976-ERRO DO SISTEMA -AGUARDA DIAGNOSTICO TECNICO",
                                   "977-ERRO DO SISTEMA -CORRIGIDO"};
    for (int i = 0; i < 7; ++i) {
        Rotulo* r = criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLLEGENDA"), i), 240, 1200 + 360 * i, 11040, 285, FRADADOS);
        r->setText(u(LEGENDA[i]));
    }
}

void SIS_FRMDSIC::ligarCodigo(Combo* lista, Rotulo* codigo, std::initializer_list<Combo*> abaixo)
{
    const std::vector<Combo*> dependentes(abaixo);
    auto esvaziar = [codigo, dependentes] {
        codigo->clear();
        for (Combo* c : dependentes) c->Clear();
    };
    QAbstractItemModel* entradas = lista->model();
    connect(entradas, &QAbstractItemModel::modelReset, this, esvaziar);
    connect(entradas, &QAbstractItemModel::rowsRemoved, this, esvaziar);
    connect(entradas, &QAbstractItemModel::rowsInserted, this, esvaziar);
}

void SIS_FRMDSIC::ligarEventos()
{
    // the search filters: the forms are the chosen module's
    ligarCodigo(CMBMODULOMERIDANO, LBLCODCMS, {CMBFORMULARIO});
    ligarCodigo(CMBFORMULARIO, LBLCODCFS);
    ligarCodigo(CMBUSUARIO, LBLCODUSUARIO);
    // the documentation pickers, each list the chosen entry's above it
    ligarCodigo(CMBDOC_AST, LBLAST, {CMBDOC_TOPICO});
    ligarCodigo(CMBDOC_TOPICO, LBLTOP, {CMBDOC_PROCEDIMENTO});
    ligarCodigo(CMBDOC_PROCEDIMENTO, LBLPRC_CSTA, {CMBPROCESSOS});
    ligarCodigo(CMBPROCESSOS, LBLPSE_CSTA);
    // the request's kind and its process status
    ligarCodigo(CMBOPCAO, LBLIDtDSIC);
    ligarCodigo(CMBPOSICAO_PDS, LBLIDPSE);

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBMODULOMERIDANO->Click = [this] { CMBMODULOMERIDANO_Click(); };
    CMBFORMULARIO->Click = [this] { CMBFORMULARIO_Click(); };
    CMBUSUARIO->Click = [this] { CMBUSUARIO_Click(); };
    LBLMMODMERIDANO->Click = [this] { LBLMMODMERIDANO_Click(); };
    LBLMFORMULARIOMERID->Click = [this] { LBLMFORMULARIOMERID_Click(); };
    LBLMUSSUARIO->Click = [this] { LBLMUSSUARIO_Click(); };
    CMBDOC_AST->Click = [this] { CMBDOC_AST_Click(); };
    CMBDOC_TOPICO->Click = [this] { CMBDOC_TOPICO_Click(); };
    CMBDOC_PROCEDIMENTO->Click = [this] { CMBDOC_PROCEDIMENTO_Click(); };
    CMBPROCESSOS->Click = [this] { CMBPROCESSOS_Click(); };
    CMBPOSICAO_PDS->Click = [this] { CMBPOSICAO_PDS_Click(); };
    GRIDERRO->Click = [this] { GRIDERRO_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    TXTCODIGOERRO->KeyPress = [this](int& k) { TXTCODIGOERRO_KeyPress(k); };
    TXTDETALHE_DSIC->Change = [this] { TXTDETALHE_DSIC_Change(); };
    // a pasted text is held to what its column takes, as typing is
    TXTTITULO->Change = [this] {
        if (TXTTITULO->text().size() > LIMITE_VARCHAR) TXTTITULO->setText(TXTTITULO->text().left(LIMITE_VARCHAR));
    };
    TXTPOSICAO_DSIC->Change = [this] {
        if (TXTPOSICAO_DSIC->text().size() > LIMITE_VARCHAR)
            TXTPOSICAO_DSIC->setText(TXTPOSICAO_DSIC->text().left(LIMITE_VARCHAR));
    };
    CHKFIN->Click = [this] { CHKFIN_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTAPAGADOR->Click = [this] { BTAPAGADOR_Click(); };
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTESTCAD->Click = [this] { BTESTCAD_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtConcluir->Click = [this] { BtConcluir_Click(); };
    BTPDS->Click = [this] { BTPDS_Click(); };
    BTGERARDSIC->Click = [this] { BTGERARDSIC_Click(); };
    BTREIMPRIMIR->Click = [this] { BTREIMPRIMIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMDSIC::Form_Load()
{
    trap("S-0479-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_OCIOSO = QStringLiteral("NAO");
        G_FORM_ATUAL = QStringLiteral("DSIC");
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMDSIC::INICIAR_TELA()
{
    trap("S-0479-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_ERRO"}); });
}

void SIS_FRMDSIC::IDENTIFICAR_FORMULARIO()
{
    trap("S-0479-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(QString::number(FORMULARIO));
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(Valor(FORMULARIO), MODULO_SISTEMA));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        carregarProcessos();
    });
}

void SIS_FRMDSIC::LIMPAR_CAMPOS()
{
    trap("S-0479-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCODCFS, LBLPSE_CSTA, LBLPRC_CSTA, LBLTOP, LBLAST, LBLCODCMS, LBLNR_DSIC, LBLCODUSUARIO})
            r->clear();
        CHKFIN->setValue(0);
        for (CaixaTexto* c : {TXTASSUNTO, TXTCODIGOERRO, TXTNUMERO, TXTPOSICAO_DSIC, TXTTITULO}) c->clear();
        TXTDETALHE_ASSUNTO->clear();
        TXTDETALHE_DSIC->clear();
        for (Combo* c : {CMBFORMULARIO, CMBDOC_AST, CMBDOC_PROCEDIMENTO, CMBDOC_TOPICO, CMBPROCESSOS, CMBMODULOMERIDANO})
            c->setTextValue(QString());
        // a new request starts from nothing an earlier one left: no process status, the first
        // priority, no status to guard
        LBLIDPSE->clear();
        CMBPOSICAO_PDS->setTextValue(QString());
        OPTPRI_BAIXA->setValue(true);
        LBLSPS_ERRO->clear();
        LBLSPS_DSIC->clear();
    });
}

void SIS_FRMDSIC::CARREGAR_COMBO()
{
    trap("S-0479-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("PESQUISAR")) {
            CMBORDENAR->Clear();
            for (const char* o : {"DATA EMISSAO", "COMPUTADOR", "ERRO", "USUARIO", "FORMULARIO"}) CMBORDENAR->AddItem(u(o));
            CMBORDENAR->setTextValue(QStringLiteral("DATA EMISSAO"));
            services::CARREGAR_COMBO_MODULOS(*CMBMODULOMERIDANO);
            services::CARREGAR_COMBO_TABELA(*CMBUSUARIO, "SIS_SRS_USUARIO", "NOME");
            if (eh(LBLPSE, "5454")) {
                CMBOPCAO->Clear();
                for (const QString& t : TIPOS_DSIC()) CMBOPCAO->AddItem(t);
                CMBOPCAO->setTextValue(TIPOS_DSIC().front());
                CMBOPCAO_Click();
            }
        } else if (emAcao("PDS")) {
            services::CARREGAR_COMBO_DOC(*CMBDOC_AST, "meridano_doc_ast", "ASSUNTO");
            services::CARREGAR_COMBO_DOC(*CMBPOSICAO_PDS, "meridano_doc_pse_processo_status", "STATUS_PROCESSO");
        } else if (emAcao("SEL")) {
            services::CARREGAR_COMBO_DOC(*CMBPOSICAO_PDS, "meridano_doc_pse_processo_status", "STATUS_PROCESSO");
        }
    });
}

void SIS_FRMDSIC::MOSTRAR_BOTOES()
{
    trap("S-0479-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        for (Botao* b : {BTCANCELAR, BtSalvar, BTIMPRIMIR, BTPESQUISAR, BTREIMPRIMIR, BtConcluir, BTPDS, BTGERARDSIC})
            b->hide();
        if (emAcao("INICIAR")) {
            BTGERARDSIC->show();
            return;
        }
        BTCANCELAR->show();
        if (emAcao("SEL") && eh(LBLPSE, "5456")) BTREIMPRIMIR->show();
        if (emAcao("SEL_ERRO") && eh(LBLPSE, "5454")) BtSalvar->show();
        // the search is offered as soon as the search page is
        if (emAcao("PESQUISAR")) BTPESQUISAR->show();
    });
}

void SIS_FRMDSIC::mostrarAba(int aba, std::initializer_list<QWidget*> molduras)
{
    TABGERAL->setTabVisible(aba, true);
    for (QWidget* m : molduras) m->show();
}

void SIS_FRMDSIC::MOSTRAR_OBJETOS()
{
    trap("S-0479-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : {static_cast<QWidget*>(FRACONTROLE), static_cast<QWidget*>(FRAOPCAO),
                           static_cast<QWidget*>(LBLAJUDA), static_cast<QWidget*>(CMBOPCAO)})
            w->hide();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* m : {FRAPESQUISA, FRADADOS_GERAIS, FRAERROS, FRAPRC_DSIC, FRAPDS, FRACES, FRARCFI, FRAPOSICAO,
                           FRARESULTADO, FRADADOS})
            m->hide();
        CHKFIN->hide();

        auto ajuda = [this](const char* texto) {
            LBLAJUDA->setText(u(texto));
            LBLAJUDA->show();
        };
        auto processo = [this](bool habilitado) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(habilitado);
            CMBSEL->show();
        };
        const QString pse = LBLPSE->text();
        if (emAcao("INICIAR")) {
            ajuda("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO");
            processo(true);
            mostrarAba(8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (emAcao("INFORMAR")) {
            processo(true);
            FRACONTROLE->show();
            ajuda("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER");
            mostrarAba(8, {FRADADOS});
            TABGERAL->setTab(8);
            SetFocus(TXTNUMERO);
        } else if (emAcao("PESQUISAR")) {
            processo(true);
            ajuda("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS");
            mostrarAba(0, {FRAPESQUISA});
            if (pse == QLatin1String("5451")) {
                LBLOPERACAO->setText(u("CONTROLE DE CORREÇOES DO SISTEMA MERIDANO"));
                LBLMENSAGEM->setText(u("CORREÇOES A REPARAR DO SISTEMA MERIDANO"));
            }
            if (pse == QLatin1String("5454")) CMBOPCAO->show();
            mostrarAba(1, {FRADADOS_GERAIS});
            FRADADOS_GERAIS->setEnabled(true);
            TABGERAL->setTab(0);
        } else if (emAcao("PDS")) {
            processo(true);
            ajuda("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS");
            mostrarAba(1, {FRADADOS_GERAIS});
            FRADADOS_GERAIS->setEnabled(true);
            TABGERAL->setTab(1);
        } else if (emAcao("SEL") || emAcao("SEL_ERRO")) {
            processo(false);
            auto erro = [this] {
                mostrarAba(4, {FRACES});
                FRACES->setEnabled(true);
                GRIDDETALHE_ERRO->setEnabled(true);
            };
            // 5450 browses the log as 5451 does
            if (pse == QLatin1String("5451") || pse == QLatin1String("5450")) {
                ajuda("CONSULTA A CORREÇÃO DE ERROS");
                mostrarAba(1, {FRADADOS_GERAIS});
                FRADADOS_GERAIS->setEnabled(false);
                erro();
                setTabIndex(TXTDETALHE_DSIC, 0);
                TABGERAL->setTab(4);
            } else if (QStringList{"5452", "5453", "5455", "5456"}.contains(pse)) {
                ajuda(pse == QLatin1String("5452") ? "DSIC-CONSULTA DO PROTOCOLO" : "REIMPRIMIR PROTOCOLO");
                mostrarAba(1, {FRADADOS_GERAIS});
                FRADADOS_GERAIS->setEnabled(false);
                mostrarAba(3, {FRAPRC_DSIC, FRAPDS});
                FRAPRC_DSIC->setEnabled(true);
                if (regras::inteiro(LBLIDtDSIC->text()) == 1) erro();
                TABGERAL->setTab(3);
            } else if (pse == QLatin1String("5454")) {
                CMBOPCAO->show();
                ajuda("GERAR PROTOCOLO DSIC-INFORME OS DADOS DO PROTOCOLO E TECLE SALVAR");
                mostrarAba(1, {FRADADOS_GERAIS});
                FRADADOS_GERAIS->setEnabled(false);
                mostrarAba(3, {FRAPRC_DSIC});
                FRAPRC_DSIC->setEnabled(true);
                LBLNR_DSIC->setText(QStringLiteral("NOVO"));
                if (eh(LBLIDtDSIC, "1")) {
                    TXTTITULO->setText(LBLCOD_ERRO->text() + QLatin1Char('-') + LBLERRO->text());
                    erro();
                }
                TABGERAL->setTab(3);
            }
        }
    });
}

void SIS_FRMDSIC::CMBSEL_Click()
{
    trap("S-0479-00009", "CMBSEL_Click", [this] {
        escolherProcesso({{"5450", "PESQUISAR"}, {"5451", "PESQUISAR"}, {"5454", "PESQUISAR"}, {"5457", "PDS"}},
                         "INFORMAR");
    });
}

void SIS_FRMDSIC::recusar(const char* texto)
{
    mensagem(u(texto));
    G_VER = QStringLiteral("VER");
}

void SIS_FRMDSIC::CONSISTE()
{
    trap("S-0479-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (emAcao("SEL")) {
            const auto dsic = BUSCAR_DSIC_NUMERO(TXTNUMERO->text());
            if (!dsic) {
                recusar(" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");
                return;
            }
            LBLNR_DSIC->setText(QString::number(dsic->NR_DSIC));
            LBLIDtDSIC->setText(dsic->IDtDSIC.texto());
        } else if (emAcao("GERAR")) {
            if (CMBMODULOMERIDANO->Text().isEmpty()) return recusar("POR FAVOR INFORME O MODULO DO SISTEMA MERIDANO");
            if (CMBFORMULARIO->Text().isEmpty()) return recusar("POR FAVOR INFORME O FORMULARIO DO SISTEMA MERIDANO");
            if (TXTDETALHE_DSIC->Text().isEmpty()) return recusar("POR FAVOR INFORME O DETALHE DA DSIC");
        } else if (emAcao("GERAR PDS")) {
            if (LBLPSE_CSTA->text().isEmpty()) return recusar("POR FAVOR INFORME O PROCESSO");
            if (const auto existente = BUSCAR_DSIC_PROCESSO(LBLPSE_CSTA->text(), LBLIDtDSIC->text())) {
                mensagem(MSG_DSIC_EXISTENTE + QString::number(*existente));
                G_VER = QStringLiteral("VER");
                return;
            }
            if (CMBPOSICAO_PDS->Text().isEmpty()) return recusar("POR FAVOR INFORME A POSIÇÃO DO PROCESSO DSIC");
        } else if (emAcao("CONCLUIR")) {
            if (TXTPOSICAO_DSIC->text().isEmpty()) return recusar("POR FAVOR INFORME A POSIÇÃO DO DSIC");
            if (CMBPOSICAO_DSIC->Text().isEmpty()) return recusar("POR FAVOR INFORME O TIPO DE POSIÇÃO DO DSIC");
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The request shown

void SIS_FRMDSIC::MOSTRAR_DADOS()
{
    // an error picked in the grid is shown by the error display
    if (emAcao("SEL_ERRO")) {
        MOSTRAR_DADOS_ERRO();
        return;
    }
    trap("S-0479-00012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_DSIC->text().isEmpty()) return;
        if (const auto s = BUSCAR_SOLICITACAO_DSIC(LBLNR_DSIC->text())) {
            if (s->NR_ERRO.ehNulo()) LBLNR_ERRO->clear();
            else LBLNR_ERRO->setText(s->NR_ERRO.texto());
            codigoENome(LBLCODCMS, CMBMODULOMERIDANO, s->CMS, s->NOME_MODULO, true);
            codigoENome(LBLCODCFS, CMBFORMULARIO, s->CFS, s->FORMULARIO, true);
            dataNaCaixa(MSKDATAEMISSAO, s->DT_EM);
            LBLHREMISSAO->setText(s->HR_EM.ehNulo() ? QString() : horaDe(s->HR_EM));
            LBLCUS->setText(s->CUS.texto());
            if (s->AST.ehNulo() || s->ASSUNTO.ehNulo()) {
                LBLAST->clear();
                if (!s->AST.ehNulo()) CMBDOC_AST->setTextValue(QString());
            } else {
                LBLAST->setText(s->AST.texto());
                CMBDOC_AST->setTextValue(s->ASSUNTO.texto());
            }
            codigoENome(LBLTOP, CMBDOC_TOPICO, s->TOP, s->NOME_TOPICO, false);
            codigoENome(LBLPRC_CSTA, CMBDOC_PROCEDIMENTO, s->PRC, s->NOME_PROCEDIMENTO, true);
            codigoENome(LBLPSE_CSTA, CMBPROCESSOS, s->PSE, s->SEL, false);
            TXTTITULO->setText(s->TITULO_DSIC.texto());
            TXTDETALHE_DSIC->setText(s->DESCRICAO_DSIC.texto());
            codigoENome(LBLIDPSE, CMBPOSICAO_PDS, s->IDPSE, s->STATUS_PROCESSO, true);
            LBLSTATUS_ERRO->setText(s->STATUS.texto());
            // the priority the request stands at (a closed one leaves the options as they are)
            if (const auto p = PRIORIDADE_DO_STATUS(s->SPS)) escolherPrioridade(*p);
            LBLSPS_DSIC->setText(s->SPS.textoBruto());
        }
        if (!LBLCUS->text().isEmpty())
            if (const auto nome = BUSCAR_NOME_USUARIO_ATIVO(LBLCUS->text()))
                LBLFCEMDTHR_DSIC->setText(nome->ehNulo() ? QString()
                                                         : LINHA_AUTOR(nome->texto(), MSKDATAEMISSAO->text(),
                                                                       LBLHREMISSAO->text()));
        if (regras::inteiro(LBLIDtDSIC->text()) == 1) MOSTRAR_DADOS_ERRO();
    });
}

QString SIS_FRMDSIC::prioridadeEscolhida() const
{
    const std::pair<Opcao*, const char*> OPCOES[] = {
        {OPTPRI_BAIXA, "BAIXA"}, {OPTPRI_MEDIA, "MEDIA"}, {OPTPRI_ALTA, "ALTA"}, {OPTPRI_SUPERALTA, "SUPER ALTA"}};
    for (auto [opcao, nome] : OPCOES)
        if (opcao->Value()) return u(nome);
    return {};
}

void SIS_FRMDSIC::escolherPrioridade(const QString& prioridade)
{
    const std::pair<Opcao*, const char*> OPCOES[] = {
        {OPTPRI_BAIXA, "BAIXA"}, {OPTPRI_MEDIA, "MEDIA"}, {OPTPRI_ALTA, "ALTA"}, {OPTPRI_SUPERALTA, "SUPER ALTA"}};
    for (auto [opcao, nome] : OPCOES)
        if (prioridade == u(nome)) opcao->setValue(true);
}

// ---------------------------------------------------------------------------------------------
// The error shown

void SIS_FRMDSIC::MOSTRAR_DADOS_ERRO()
{
    trap("S224023", "TXTNUMERO_KeyPress", [this] {
        if (LBLNR_ERRO->text().isEmpty()) return;
        LBLSPS_ERRO->clear();
        if (const auto e = BUSCAR_ERRO_DSIC(LBLNR_ERRO->text())) {
            dataNaCaixa(MSKDATAEMISSAO, e->DT_EM);
            LBLHREMISSAO->setText(e->HR_EM.ehNulo() ? QString() : horaDe(e->HR_EM));
            LBLCUS->setText(e->CUS.texto());
            LBLCOD_ERRO->setText(e->COD_ERRO.texto());
            LBLERRO->setText(e->ERRO.texto());
            LBLQTDE->setText(e->QTDE.texto());
            if (e->AST.ehNulo() || e->ASSUNTO.ehNulo()) {
                LBLAST->clear();
                if (!e->AST.ehNulo()) CMBDOC_AST->setTextValue(QString());
            } else {
                LBLAST->setText(e->AST.texto());
                CMBDOC_AST->setTextValue(e->ASSUNTO.texto());
            }
            codigoENome(LBLTOP, CMBDOC_TOPICO, e->TOP, e->NOME_TOPICO, false);
            codigoENome(LBLPRC_CSTA, CMBDOC_PROCEDIMENTO, e->PRC, e->NOME_PROCEDIMENTO, true);
            codigoENome(LBLPSE_CSTA, CMBPROCESSOS, e->PSE, e->SEL, false);
            codigoENome(LBLCODCFS, CMBFORMULARIO, e->CFS, e->FORMULARIO, true);
            LBLSTATUS_ERRO->setText(e->STATUS.texto());
            LBLSPS_ERRO->setText(e->SPS.textoBruto());
        }
        if (!LBLCUS->text().isEmpty())
            if (const auto nome = BUSCAR_NOME_USUARIO_ATIVO(LBLCUS->text()))
                LBLFCEMISSAO->setText(nome->ehNulo() ? QString()
                                                     : LINHA_AUTOR(nome->texto(), MSKDATAEMISSAO->text(),
                                                                   LBLHREMISSAO->text()));
        CARREGAR_GRIDDETALHE_ERRO();
    });
}

// ---------------------------------------------------------------------------------------------
// The search filters

void SIS_FRMDSIC::CMBMODULOMERIDANO_Click()
{
    trap("S-0479-00043", "CMBMODULOMERIDANO_Click", [this] {
        if (CMBMODULOMERIDANO->Text().isEmpty()) return;
        const auto cms = services::BUSCAR_CODIGO_MODULO(CMBMODULOMERIDANO->Text());
        LBLCODCMS->setText(cms ? cms->texto() : QString());
        CARREGAR_FORMULARIO();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CARREGAR_FORMULARIO()
{
    trap("S-0479-00050", "CARREGAR_FORMULARIO", [this] {
        if (!LBLCODCMS->text().isEmpty())
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBFORMULARIO, "MERIDANO18_FORMULARIO", "FORMULARIO", "CMS", *LBLCODCMS);
        else
            services::CARREGAR_COMBO_TABELA(*CMBFORMULARIO, "MERIDANO18_FORMULARIO", "FORMULARIO");
    });
}

void SIS_FRMDSIC::CMBFORMULARIO_Click()
{
    trap("S-0479-00042", "CMBFORMULARIO_Click", [this] {
        if (CMBFORMULARIO->Text().isEmpty()) return;
        const auto cfs = services::BUSCAR_CODIGO_FORMULARIO(CMBFORMULARIO->Text());
        LBLCODCFS->setText(cfs ? cfs->texto() : QString());
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBUSUARIO_Click()
{
    trap("S-0479-00044", "CMBUSUARIO_Click", [this] {
        if (CMBUSUARIO->Text().isEmpty()) return;
        LBLCODUSUARIO->setText(BUSCAR_CODIGO_USUARIO_ATIVO(CMBUSUARIO->Text()));
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::LBLMFORMULARIOMERID_Click()
{
    trap("S-0479-00061", "LBLMFORMULARIOMERID_Click", [this] {
        CMBFORMULARIO->setTextValue(QString());
        LBLCODCFS->clear();
    });
}

void SIS_FRMDSIC::LBLMMODMERIDANO_Click()
{
    trap("S-0479-00062", "LBLMMODMERIDANO_Click", [this] {
        CMBMODULOMERIDANO->setTextValue(QString());
        LBLCODCMS->clear();
    });
}

void SIS_FRMDSIC::LBLMUSSUARIO_Click()
{
    trap("S-0479-00063", "LBLMUSSUARIO_Click", [this] {
        CMBUSUARIO->setTextValue(QString());
        LBLCODUSUARIO->clear();
    });
}

void SIS_FRMDSIC::BTAPAGADOR_Click()
{
    trap("S-0479-00002", "BTAPAGADOR_Click", [this] {
        LBLCODCMS->clear();
        CMBMODULOMERIDANO->setTextValue(QString());
        CMBFORMULARIO->setTextValue(QString());
        LBLCODCFS->clear();
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setTextValue(QString());
        LBLCODUSUARIO->clear();
        CMBCOMPUTADOR->setTextValue(QString());
    });
}

void SIS_FRMDSIC::ATUALIZAR_PESQUISA()
{
    trap("S713152", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
        TABGERAL->setTabVisible(2, false);
    });
}

void SIS_FRMDSIC::TXTCODIGOERRO_KeyPress(int& KeyAscii)
{
    // the name typed is read when the search runs
    (void)KeyAscii;
}

FiltroErros SIS_FRMDSIC::filtroDaTela() const
{
    FiltroErros f;
    f.CUS = LBLCODUSUARIO->text();
    f.CMS = LBLCODCMS->text();
    f.CFS = LBLCODCFS->text();
    f.ERRO = TXTCODIGOERRO->text();
    f.DATA = MSKDATAEMISSAO->text();
    f.ORDEM = CMBORDENAR->Text();
    return f;
}

void SIS_FRMDSIC::BTPESQUISAR_Click()
{
    trap("S-0479-00030", "BTPESQUISAR_Click", [this] {
        // 5450 browses the log as 5451 does; 5454 lists the errors when a correction is asked for
        const QString pse = LBLPSE->text();
        if (pse == QLatin1String("5451") || pse == QLatin1String("5450") ||
            (pse == QLatin1String("5454") && CMBOPCAO->Text() == TIPOS_DSIC().front()))
            CARREGAR_GRIDERRO();
    });
}

// ---------------------------------------------------------------------------------------------
// The error grids

void SIS_FRMDSIC::ajustarGrade(Grade& g, bool ocorrencias)
{
    G_QTDE_LINHAS = 0;
    BTIMPRIMIR->hide();
    g.Clear();
    g.setRows(1);
    g.setEnabled(false);
    g.setCols(13);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRow(0);
    g.setCol(0);
    const ColunaGrade* colunas = ocorrencias ? COLUNAS_OCORRENCIA : COLUNAS_RESUMO;
    for (int c = 0; c < 13; ++c) {
        g.setTextMatrix(0, c, u(colunas[c].titulo));
        g.setColWidth(c, colunas[c].largura);
        g.setColAlignment(c, colunas[c].alinhamento);
    }
}

void SIS_FRMDSIC::preencherGrade(Grade& g, const std::vector<QStringList>& linhas)
{
    g.setRows(static_cast<int>(linhas.size()) + 1);
    for (size_t i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < 13 && c < linhas[i].size(); ++c) g.setTextMatrix(static_cast<int>(i) + 1, c, linhas[i][c]);
    G_QTDE_LINHAS = static_cast<long long>(linhas.size());
    if (!linhas.empty()) g.setRow(1);
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO()
{
    trap("S-0479-00053", "AJUSTAR_GRIDERRO", [this] { ajustarGrade(*GRIDERRO, false); });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO()
{
    trap("S-0479-00052", "CARREGAR_GRIDERRO", [this] {
        AJUSTAR_GRIDERRO();
        const auto linhas = CARREGAR_RESUMO_ERROS(filtroDaTela());
        if (linhas.empty()) {
            mensagem(u(TEXTO_NAO_SELECIONADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTabVisible(1, false);
            return;
        }
        preencherGrade(*GRIDERRO, linhas);
        BTPESQUISAR->hide();
        if (eh(LBLPSE, "5451") || eh(LBLPSE, "5450")) BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(G_QTDE_LINHAS) +
                                     QStringLiteral(" Items"));
        LBLITENSELECIONADOS->show();
        mostrarAba(2, {FRAERROS});
        TABGERAL->setTab(2);
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO_DETALHADO()
{
    trap("S-0479-00057", "AJUSTAR_GRIDERRO", [this] { ajustarGrade(*GRIDERRO, true); });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO_DETALHADO()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        // a date partly typed is refused with the date's own message, and nothing is loaded
        const QString data = MSKDATAEMISSAO->text();
        if (data != MSKDATAEMISSAO->textoVazio() && !services::VALIDAR_DATA(data)) return;
        AJUSTAR_GRIDERRO_DETALHADO();
        const auto linhas = CARREGAR_OCORRENCIAS_ERROS(filtroDaTela());
        if (linhas.empty()) {
            mensagem(u(TEXTO_NAO_SELECIONADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            return;
        }
        preencherGrade(*GRIDERRO, linhas);
        BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QString::number(G_QTDE_LINHAS));
        LBLITENSELECIONADOS->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::AJUSTAR_GRIDDETALHE_ERRO()
{
    trap("S-0479-00057", "AJUSTAR_GRIDERRO", [this] { ajustarGrade(*GRIDDETALHE_ERRO, true); });
}

void SIS_FRMDSIC::CARREGAR_GRIDDETALHE_ERRO()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        AJUSTAR_GRIDDETALHE_ERRO();
        preencherGrade(*GRIDDETALHE_ERRO, CARREGAR_OCORRENCIAS_DO_ERRO(LBLNR_ERRO->text()));
    });
}

void SIS_FRMDSIC::GRIDERRO_Click()
{
    trap("S-0479-00060", "GRIDERRO_Click", [this] {
        // the headings pick no error
        if (GRIDERRO->MouseRow() < GRIDERRO->FixedRows() || GRIDERRO->Row() < GRIDERRO->FixedRows()) return;
        LBLPROCESSO->setText(QStringLiteral("SEL_ERRO"));
        LBLNR_ERRO->setText(GRIDERRO->TextMatrix(GRIDERRO->Row(), 0));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The documentation pickers and the request kind

void SIS_FRMDSIC::CMBOPCAO_Click()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        if (const auto tipo = TIPO_DSIC_DO_TEXTO(CMBOPCAO->Text())) LBLIDtDSIC->setText(*tipo);
    });
}

void SIS_FRMDSIC::CMBDOC_AST_Click()
{
    trap("S145005", "CMBDOC_AST_Click", [this] {
        if (CMBDOC_AST->Text().isEmpty()) return;
        LBLTOP->hide();
        LBLPRC_CSTA->hide();
        LBLAST->setText(QString::number(services::BUSCAR_CODIGO_ASSUNTO(CMBDOC_AST->Text())));
        LBLAST->show();
        FRATOPICO->show();
        CMBDOC_TOPICO->show();
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_TOPICO, "meridano_doc_ast_topico", "NOME_TOPICO", "AST", *LBLAST);
        if (!eh(LBLPSE, "5457")) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBDOC_TOPICO_Click()
{
    trap("S145004", "CMBDOC_TOPICO_Click", [this] {
        if (CMBDOC_TOPICO->Text().isEmpty()) return;
        LBLPRC_CSTA->hide();
        LBLTOP->show();
        LBLTOP->setText(QString::number(services::BUSCAR_CODIGO_TOPICO(CMBDOC_TOPICO->Text())));
        CMBDOC_PROCEDIMENTO->show();
        FRAPROCEDIMENTO->show();
        FRAPROCESSOS->hide();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBDOC_PROCEDIMENTO, "meridano_doc_ast_procedimento", "NOME_PROCEDIMENTO",
                                            "TOP", *LBLTOP);
        if (!eh(LBLPSE, "5457")) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBDOC_PROCEDIMENTO_Click()
{
    trap("S145003", "CMBDOC_PROCEDIMENTO_Click", [this] {
        if (CMBDOC_PROCEDIMENTO->Text().isEmpty()) return;
        LBLPRC_CSTA->show();
        LBLTOP->show();
        LBLPRC_CSTA->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(CMBDOC_PROCEDIMENTO->Text())));
        FRAPROCESSOS->show();
        CMBPROCESSOS->show();
        services::CARREGAR_COMBO_DOC_FILTRO(*CMBPROCESSOS, "meridano_doc_pse_processo", "SEL", "PRC", *LBLPRC_CSTA);
        if (!eh(LBLPSE, "5457")) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMDSIC::CMBPROCESSOS_Click()
{
    trap("S145012", "CMBPROCESSOS_Click", [this] {
        if (CMBPROCESSOS->Text().isEmpty()) return;
        LBLPSE_CSTA->setText(QString::number(services::BUSCAR_PSE_POR_SELECAO(CMBPROCESSOS->Text())));
        if (!eh(LBLPSE, "5457")) {
            ATUALIZAR_PESQUISA();
            return;
        }
        // a new request for the documented process
        TABGERAL->show();
        mostrarAba(3, {FRAPRC_DSIC, FRAPDS});
        BTPDS->show();
        CHKFIN->hide();
        LBLIDtDSIC->setText(QStringLiteral("3"));
        LBLNR_DSIC->setText(QStringLiteral("NOVO"));
        TXTTITULO->setText(CMBPROCESSOS->Text());
        LBLFCEMDTHR_DSIC->setText(core::SESSAO().USUARIO + QLatin1Char('-') + regras::hojeTexto() + QLatin1Char('-') +
                                  regras::agoraTexto());
        TABGERAL->setTab(3);
    });
}

void SIS_FRMDSIC::CMBPOSICAO_PDS_Click()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        // a status the status table does not hold leaves no code behind
        const auto id = BUSCAR_IDPSE_STATUS(CMBPOSICAO_PDS->Text());
        LBLIDPSE->setText(id ? QString::number(*id) : QString());
    });
}

// ---------------------------------------------------------------------------------------------
// The request's records

void SIS_FRMDSIC::GRAVAR_MERIDANO_DSIC()
{
    trap("S224004", "GRAVAR_RCFI", [this] {
        if (!emAcao("CONCLUIR")) {
            NovaDsic d;
            d.IDtDSIC = LBLIDtDSIC->text();
            d.PSE = LBLPSE_CSTA->text();
            d.PRC = LBLPRC_CSTA->text();
            d.CMS = LBLCODCMS->text();
            d.TITULO = TXTTITULO->text();
            d.DESCRICAO = TXTDETALHE_DSIC->Text();
            d.CUS = core::SESSAO().CUS;
            d.DT_EM = regras::hoje();
            d.HR_EM = regras::agora();
            d.SPS = STATUS_DA_PRIORIDADE(prioridadeEscolhida());
            LBLNR_DSIC->setText(QString::number(INCLUIR_MERIDANO_DSIC(d)));
            LBLSPS_DSIC->setText(QString::number(d.SPS));
            return;
        }
        const auto sps = STATUS_DA_POSICAO(CMBPOSICAO_DSIC->Text(), prioridadeEscolhida(), status(LBLSPS_DSIC));
        ATUALIZAR_MERIDANO_DSIC(regras::inteiroOuZero(LBLNR_DSIC->text()), status(LBLSPS_DSIC),
                                TXTDETALHE_DSIC->Text(), sps);
        if (sps) LBLSPS_DSIC->setText(QString::number(*sps));
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_ERRO()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        if (LBLNR_ERRO->text().isEmpty()) return;  // no error to link or to close
        const long long nrErro = regras::inteiroOuZero(LBLNR_ERRO->text());
        if (!emAcao("CONCLUIR")) {
            VINCULAR_ERRO_DSIC(nrErro, status(LBLSPS_ERRO), regras::inteiroOuZero(LBLNR_DSIC->text()));
            LBLSPS_ERRO->setText(QString::number(SPS_ERRO_VINCULADO));
            return;
        }
        // a position that does not close the request leaves its error as it stands; an error the
        // screen did not show (gone from the log) is not closed
        if (CMBPOSICAO_DSIC->Text() != POSICAO_ENCERRAR || LBLSPS_ERRO->text().isEmpty()) return;
        ENCERRAR_ERRO_DSIC(nrErro, status(LBLSPS_ERRO));
        LBLSPS_ERRO->setText(QString::number(SPS_ENCERRADO));
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_DSIC_PDS_ARQPOSICAO()
{
    trap("S713173", "btconcluir_Click", [this] {
        INCLUIR_POSICAO_DSIC(regras::inteiroOuZero(LBLNR_DSIC->text()), TXTPOSICAO_DSIC->text(), core::SESSAO().CUS,
                             regras::hoje(), regras::agora());
    });
}

void SIS_FRMDSIC::GRAVAR_MERIDANO_DOC_PSE_PROCESSO()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        if (LBLPSE_CSTA->text().isEmpty()) return;  // a request without a process has none to update
        const auto idpse = regras::inteiro(LBLIDPSE->text());
        ATUALIZAR_STATUS_PROCESSO(regras::inteiroOuZero(LBLPSE_CSTA->text()), idpse, regras::hoje());
    });
}

void SIS_FRMDSIC::gravarConclusao()
{
    LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
    GRAVAR_MERIDANO_DSIC();
    GRAVAR_MERIDANO_DSIC_PDS_ARQPOSICAO();
    if (eh(LBLIDtDSIC, "1")) GRAVAR_MERIDANO_ERRO();
    GRAVAR_MERIDANO_DOC_PSE_PROCESSO();
}

namespace {

// The labels a save sequence writes, put back when its unit of work is rolled back.
class Rotulos {
public:
    Rotulos(std::initializer_list<Rotulo*> rotulos)
    {
        for (Rotulo* r : rotulos) guardados_.push_back({r, r->text()});
    }
    void restaurar()
    {
        for (auto& [r, t] : guardados_) r->setText(t);
    }

private:
    std::vector<std::pair<Rotulo*, QString>> guardados_;
};

}  // namespace

bool SIS_FRMDSIC::gravarNova(bool comPosicao)
{
    Rotulos antes{LBLPROCESSO, LBLNR_DSIC, LBLSPS_DSIC, LBLSPS_ERRO};
    const bool gravado = core::PASSO_GUARDADO([&] {
        LBLPROCESSO->setText(QStringLiteral("GERAR"));
        GRAVAR_MERIDANO_DSIC();
        if (eh(LBLIDtDSIC, "1")) GRAVAR_MERIDANO_ERRO();
        if (comPosicao) gravarConclusao();
    });
    if (!gravado) antes.restaurar();
    return gravado;
}

bool SIS_FRMDSIC::gravarPosicao()
{
    Rotulos antes{LBLPROCESSO, LBLSPS_DSIC, LBLSPS_ERRO};
    const bool gravado = core::PASSO_GUARDADO([&] { gravarConclusao(); });
    if (!gravado) antes.restaurar();
    return gravado;
}

bool SIS_FRMDSIC::gravarPds()
{
    Rotulos antes{LBLNR_DSIC, LBLSPS_DSIC};
    std::optional<long long> existente;
    const bool gravado = core::PASSO_GUARDADO([&] {
        // checked again under the process's lock, held until this unit ends: another workstation
        // opening a request for it at the same time either stored its own first (found here) or
        // waits for this one
        existente = BLOQUEAR_DSIC_PROCESSO(LBLPSE_CSTA->text(), LBLIDtDSIC->text());
        if (existente) return;
        GRAVAR_MERIDANO_DSIC();
        GRAVAR_MERIDANO_DOC_PSE_PROCESSO();
    });
    if (gravado && existente) {
        mensagem(MSG_DSIC_EXISTENTE + QString::number(*existente));
        G_VER = QStringLiteral("VER");
    }
    if (!gravado || existente) antes.restaurar();
    return gravado && !existente;
}

// ---------------------------------------------------------------------------------------------
// The buttons

void SIS_FRMDSIC::BtSalvar_Click()
{
    trap("S-0479-00103", "BtSalvar_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("GERAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (!gravarNova(false)) return;
        // printed once the request and its link are stored
        IMPRIMIR_DOCUMENTO_DSIC();
        mensagem(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BtConcluir_Click()
{
    trap("S713173", "btconcluir_Click", [this] {
        if (eh(LBLNR_DSIC, "NOVO")) {
            // a new request given its first position at once: both checks before anything is stored
            LBLPROCESSO->setText(QStringLiteral("GERAR"));
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            if (!gravarNova(true)) return;
        } else if (regras::inteiro(LBLNR_DSIC->text())) {
            LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            if (!gravarPosicao()) return;
        } else {
            return;
        }
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTPDS_Click()
{
    trap("S-0479-00056", "CARREGAR_GRIDERRO_DETALHADO", [this] {
        LBLPROCESSO->setText(QStringLiteral("GERAR PDS"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (!gravarPds()) return;
        if (CHECKDSIC->Value() == 1) {
            mensagem(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
        } else {
            IMPRIMIR_DOCUMENTO_DSIC();
            mensagem(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        }
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTGERARDSIC_Click()
{
    trap("S224004", "GRAVAR_MERIDANO_ERRO", [this] {
        LBLPSE->setText(QStringLiteral("5457"));
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(5457));
        CMBSEL_Click();
    });
}

void SIS_FRMDSIC::BTREIMPRIMIR_Click()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        IMPRIMIR_DOCUMENTO_DSIC();
        mensagem(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
        BTREIMPRIMIR->hide();
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("S224023", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            if (TXTNUMERO->text().isEmpty()) return;
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            seguirConsistencia(TXTNUMERO);
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

void SIS_FRMDSIC::TXTDETALHE_DSIC_Change()
{
    trap("S224023", "TXTNUMERO_KeyPress", [this] {
        // a pasted text is held to what its column takes, as typing is
        if (TXTDETALHE_DSIC->Text().size() > LIMITE_TEXTO)
            TXTDETALHE_DSIC->setText(TXTDETALHE_DSIC->Text().left(LIMITE_TEXTO));
        CHKFIN->show();
    });
}

void SIS_FRMDSIC::CHKFIN_Click()
{
    trap("S713173", "btconcluir_Click", [this] {
        TABGERAL->setTabVisible(6, true);
        FRAPOSICAO->show();
        BtConcluir->show();
        BtSalvar->hide();
        CMBPOSICAO_DSIC->Clear();
        CMBPOSICAO_DSIC->AddItem(POSICAO_ADICIONAR);
        CMBPOSICAO_DSIC->AddItem(POSICAO_ENCERRAR);
        TABGERAL->setTab(6);
    });
}

void SIS_FRMDSIC::BTAJUDA_Click()
{
    trap("S-0479-00073", "BTAJUDA_Click", [] {
        // opened from the help dialog, which stands open beneath: nothing to show again
        if (const Form* ajuda = telaCarregada(QStringLiteral("SIS_FRMAJUDA")); ajuda && ajuda->isVisible()) return;
        Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
    });
}

void SIS_FRMDSIC::BTCANCELAR_Click()
{
    trap("S-0479-00100", "BTIMPRIMIR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMDSIC::BTSAIR_Click()
{
    trap("S-0479-00101", "BTSAIR_Click", [this] { Unload(); });
}

void SIS_FRMDSIC::BTESTCAD_Click()
{
    // the registration-statistics screen belongs to another program of the family
    trap("S001033", "BTESTCAD_Click", [] {});
}

// ---------------------------------------------------------------------------------------------
// The printouts

DocumentoDsic SIS_FRMDSIC::documento() const
{
    DocumentoDsic d;
    d.EMPRESA = core::SESSAO().EMPRESA;
    d.IDtDSIC = LBLIDtDSIC->text();
    d.NR_DSIC = LBLNR_DSIC->text();
    d.NR_ERRO = LBLNR_ERRO->text();
    d.ERRO = LBLERRO->text();
    d.TITULO = TXTTITULO->text();
    d.STATUS_PDS = CMBPOSICAO_PDS->Text();
    d.PRIORIDADE = prioridadeEscolhida();
    d.ASSUNTO = CMBDOC_AST->Text();
    d.TOP = LBLTOP->text();
    d.TOPICO = CMBDOC_TOPICO->Text();
    d.PRC = LBLPRC_CSTA->text();
    d.PROCEDIMENTO = CMBDOC_PROCEDIMENTO->Text();
    d.PSE = LBLPSE_CSTA->text();
    d.PROCESSO = CMBPROCESSOS->Text();
    d.CMS = LBLCODCMS->text();
    d.MODULO = CMBMODULOMERIDANO->Text();
    d.CFS = LBLCODCFS->text();
    d.FORMULARIO = CMBFORMULARIO->Text();
    d.DETALHE = TXTDETALHE_DSIC->Text();
    return d;
}

void SIS_FRMDSIC::IMPRIMIR_DOCUMENTO_DSIC()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] { desk::IMPRIMIR_DOCUMENTO_DSIC(documento()); });
}

void SIS_FRMDSIC::IDENTIFICAR_RELATORIO()
{
    trap("S710146", "IDENTIFICAR_RELATORIO", [this] {
        SELECAO_RELATORIO = desk::IDENTIFICAR_RELATORIO(LBLCODCMS->text(), LBLCODCFS->text(), LBLCODUSUARIO->text());
    });
}

void SIS_FRMDSIC::RELATORIO_CONSULTA_ERROS()
{
    trap("S713173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        ListaErros l;
        l.EMPRESA = core::SESSAO().EMPRESA;
        l.MODULO = CMBMODULOMERIDANO->Text();
        l.CONTAGEM = LBLITENSELECIONADOS->text();
        l.SELECAO_RELATORIO = SELECAO_RELATORIO;
        for (int r = 1; r < GRIDERRO->Rows(); ++r) {
            QStringList linha;
            for (int c = 0; c < GRIDERRO->Cols(); ++c) linha << GRIDERRO->TextMatrix(r, c);
            l.linhas.push_back(linha);
        }
        desk::RELATORIO_CONSULTA_ERROS(l);
    });
}

void SIS_FRMDSIC::BTIMPRIMIR_Click()
{
    trap("S-0479-00023", "BTIMPRIMIR_Click", [this] {
        BTIMPRIMIR->hide();
        IDENTIFICAR_RELATORIO();
        RELATORIO_CONSULTA_ERROS();
        mensagem(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"));
    });
}

}  // namespace desk
