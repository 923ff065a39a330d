#include "SIS_FRMGERSERV.h"

#include "correio.h"
#include "imprcorreio.h"
#include "tarefas.h"

#include "services/combos.h"

#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

constexpr long long RGB_VAZIA = 255 + 256 * 192 + 65536 * 192;   // (255, 192, 192)
constexpr long long RGB_TAREFAS = 192 + 256 * 255 + 65536 * 192;  // (192, 255, 192)

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA";
const char* const TITULO_ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
const char* const INSTRUCAO_INTERNO =
    "INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A TAREFA NÃO ESTEJA CADASTRADA ,UTILIZE O "
    "BOTAO TAREFA";
const char* const MASCARA_TEL = "####.####";
const char* const LOGICO = "GERSERV";
// The registers the design leaves unnamed: their pending screens until they are built.
const char* const CADASTRO_FORNECEDOR = "SIS_FRMCADASTRO_FORNECEDOR";
const char* const CADASTRO_TAREFA = "SIS_FRMCADASTRO_TAREFA";

// The longest text a VARCHAR(255) column and a TEXT column (four bytes a character) take.
constexpr int LIMITE_VARCHAR = 255;
constexpr int LIMITE_TEXTO = 16383;

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// A pick-only list refilled with nothing chosen (a pick-only list would show its first entry).
void encher(Combo* c, const QStringList& itens)
{
    c->Clear();
    for (const QString& i : itens) c->AddItem(i);
    c->setListIndex(-1);
}

void esvaziar(MascaraEdicao* m)
{
    m->setTextValue(m->textoVazio());
    m->setCursorPosition(0);
}

}  // namespace

SIS_FRMGERSERV::SIS_FRMGERSERV() : TelaProcesso(QStringLiteral("SIS_FRMGERSERV"))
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
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLPSE, "LBLPSE"},     {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},           {&LBLSELECAO, "LBLSELECAO"}, {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCODVDA, "LBLCODVDA"},     {&LBLVCOD_MS, "LBLVCOD_MS"}});

    criarAbas();

    // the button bar, from the left
    struct B {
        Botao** membro;
        const char* nome;
        const char* legenda;
    };
    const B botoes[] = {{&BTGERENTE, "BTGERENTE", "GERENTE"},     {&BTANOTAR, "BTANOTAR", "ANOTAR"},
                        {&BtAlterar, "BtAlterar", "ALTERAR"},     {&BTENVIAR, "BTENVIAR", "SALVAR"},
                        {&BTCANCELAR, "BTCANCELAR", "CANCELAR"},  {&BTARQUIVAR, "BTARQUIVAR", "ARQUIVAR"},
                        {&BtExcluir, "BtExcluir", "EXCLUIR"},     {&BTLER, "BTLER", "VER"},
                        {&BtImp, "BtImp", "Im&primir"},           {&BTAJUDA, "BTAJUDA", "AJUDA"},
                        {&BTSAIR, "BTSAIR", "&Sair"}};
    int x = 120;
    for (const B& b : botoes) {
        *b.membro = criar<Botao>(QString::fromLatin1(b.nome), x, 8160, 1000, 480);
        (*b.membro)->setText(u(b.legenda));
        x += 1060;
    }
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));

    MNU_FRMCADTAREFA = menuSuspenso("MNU_FRMCADTAREFA", "CADTAREFA");
    MNUCAD_TAREFA_GERSERV = menu("MNUCAD_TAREFA_GERSERV", "CADASTRAR TAREFAS", MNU_FRMCADTAREFA);

    // the lists offer their entries only: a text outside them is shown, never typed
    for (Combo* c : {CMBSEL, CMBOPCAO, CMBORDEM, CMBPRESTA, CMBDESTINATARIO, CMBTIPOSERVICO, CMBACAO, CMBSERVSEL,
                     CMBTAREFA, CMBTIPO, CMBCIDADE, CMBOPGER})
        c->setEditable(false);
    for (CaixaTexto* c : {TXTCONTATO, TXTENDERECO, TXTNUMERO, TXTCOMPLEMENTO, TXTBAIRRO, TXTDDD, TXTEMail, TXTPEDIDO,
                          TXTREDACAO})
        c->setMaxLength(LIMITE_VARCHAR);
    TXTASSUNTO->setLimiteDigitacao(LIMITE_TEXTO);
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
    tabela<Botao>(FRARAZAOSOCIAL, {{&BtCliente, "BtCliente", 7560, 300, 1260, 555, "C L I E N T E"},
                                   {&BTFORNECEDOR, "BTFORNECEDOR", 8880, 300, 1260, 555, "FORNECEDOR"},
                                   {&BTFABRICANTE, "BTFABRICANTE", 10200, 300, 1260, 555, "FABRICANTE"}});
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
    tabela<Rotulo>(FRACONTATO, {{nullptr, "LBLMCONTATO", 120, 330, 1500, 285, "CONTATO .:"},
                                {nullptr, "LBLMCEP_NOVO", 120, 750, 1500, 285, "CEP .:"},
                                {nullptr, "LBLMENDERECO_NOVO", 3100, 750, 1200, 285, "ENDEREÇO .:"},
                                {nullptr, "LBLMNUMERO_NOVO", 9500, 750, 500, 285, "Nº .:"},
                                {nullptr, "LBLMCOMPLEMENTO", 120, 1170, 1500, 285, "COMPL .:"},
                                {nullptr, "LBLMBAIRRO_NOVO", 4800, 1170, 1000, 285, "BAIRRO .:"},
                                {nullptr, "LBLMUF", 5800, 1590, 600, 285, "UF .:"},
                                {&LBLUF, "LBLUF", 6480, 1590, 800, 285},
                                {nullptr, "LBLMDDD", 7400, 1590, 700, 285, "DDD .:"},
                                {nullptr, "LBLMTEL", 120, 2010, 1500, 285, "FONE .:"},
                                {nullptr, "LBLMFAX_NOVO", 3100, 2010, 700, 285, "FAX .:"},
                                {nullptr, "LBLMCEL", 5300, 2010, 1100, 285, "CELULAR .:"},
                                {nullptr, "LBLMEMAIL_NOVO", 7900, 2010, 900, 285, "E-MAIL .:"}});
    tabela<Botao>(FRACONTATO, {{&BTCIDADE, "BTCIDADE", 120, 1560, 1500, 345, "CIDADE"}});
    tabela<CaixaTexto>(FRACONTATO, {{&TXTCONTATO, "TXTCONTATO", 1680, 300, 6000, 315},
                                    {&TXTENDERECO, "TXTENDERECO", 4380, 720, 5000, 315},
                                    {&TXTNUMERO, "TXTNUMERO", 10060, 720, 1300, 315},
                                    {&TXTCOMPLEMENTO, "TXTCOMPLEMENTO", 1680, 1140, 3000, 315},
                                    {&TXTBAIRRO, "TXTBAIRRO", 5880, 1140, 5480, 315},
                                    {&TXTDDD, "TXTDDD", 8160, 1560, 700, 315},
                                    {&TXTEMail, "TXTEMail", 8860, 1980, 2500, 315}});
    tabela<Combo>(FRACONTATO, {{&CMBCIDADE, "CMBCIDADE", 1680, 1560, 4000, 315}});
    tabela<MascaraEdicao>(FRACONTATO, {{&MSKCEP, "MSKCEP", 1680, 720, 1300, 315},
                                       {&MSKTEL, "MSKTEL", 1680, 1980, 1300, 315},
                                       {&MSKFAX, "MSKFAX", 3860, 1980, 1300, 315},
                                       {&MSKCEL, "MSKCEL", 6480, 1980, 1300, 315}});
    MSKCEP->setMaskValue(QStringLiteral("#####-###"));
    for (MascaraEdicao* m : {MSKTEL, MSKFAX, MSKCEL}) m->setMaskValue(u(MASCARA_TEL));

    // 1 "Serviço": the catalogue task and the task's text
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAASSUNTO, "FRAASSUNTO", 60, 60, L, 6300, "DESCRIÇÃO DO SERVIÇO"}});
    tabela<Rotulo>(FRAASSUNTO, {{nullptr, "LBLMTAREFA", 120, 330, 900, 285, "TAREFA"}});
    tabela<Combo>(FRAASSUNTO, {{&CMBTAREFA, "CMBTAREFA", 1080, 300, 6000, 315}});
    tabela<Botao>(FRAASSUNTO, {{&BTTAREFA, "BTTAREFA", 7200, 270, 1200, 375, "TAREFA "}});
    LBLCODTAREFA = criarOculto<Rotulo>("LBLCODTAREFA", FRAASSUNTO);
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
    LBLCODUSER = criarOculto<Rotulo>("LBLCODUSER", FRAANOTAR);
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
    tabela<Rotulo>(FRARESULTADO, {{&LBLQTDE_REG, "LBLQTDE_REG", 120, 5820, 3000, 285, "QTDE  TOTAL"},
                                  {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 3240, 5820, 4000, 285,
                                   "FORAM SELECIONADOS ITEMS"}});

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
    // a pasted text is held to what the column takes, as typing is
    TXTASSUNTO->Change = [this] {
        if (TXTASSUNTO->Text().size() > LIMITE_TEXTO) TXTASSUNTO->setTextValue(TXTASSUNTO->Text().left(LIMITE_TEXTO));
    };
    // CMBSEL lists the form's processes; choosing one changes nothing
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBORDEM->Click = [this] { CMBORDEM_Click(); };
    CMBDESTINATARIO->Click = [this] { CMBDESTINATARIO_Click(); };
    CMBPRESTA->Click = [this] { CMBPRESTA_Click(); };
    CMBTIPOSERVICO->Click = [this] { CMBTIPOSERVICO_Click(); };
    CMBACAO->Click = [this] { CMBACAO_Click(); };
    CMBSERVSEL->Click = [this] { CMBSERVSEL_Click(); };
    CMBTAREFA->Click = [this] { CMBTAREFA_Click(); };
    CMBCIDADE->Click = [this] { CMBCIDADE_Click(); };
    MSKCEP->KeyPress = [this](int& k) { MSKCEP_KeyPress(k); };
    TXTPEDIDO->KeyPress = [this](int& k) { TXTPEDIDO_KeyPress(k); };
    GRIDGERSERV->DblClick = [this] { GRIDGERSERV_DblClick(); };
    BTGERENTE->Click = [this] { BTGERENTE_Click(); };
    BTANOTAR->Click = [this] { BTANOTAR_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BTENVIAR->Click = [this] { BTENVIAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTARQUIVAR->Click = [this] { BTARQUIVAR_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTLER->Click = [this] { BTLER_Click(); };
    BtImp->Click = [this] { BtImp_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTSAIR->Click = [this] { BtSair_Click(); };
    BtCliente->Click = [this] { BtCliente_Click(); };
    BTFORNECEDOR->Click = [this] { BTFORNECEDOR_Click(); };
    BTFABRICANTE->Click = [this] { BTFABRICANTE_Click(); };
    BTTAREFA->Click = [this] { BTTAREFA_Click(); };
    MNUCAD_TAREFA_GERSERV->Click = [this] { MNUCAD_TAREFA_GERSERV_Click(); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMGERSERV::Form_Load()
{
    trap("S-0222-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        G_PROCESSO_SALVO = G_PROCESSO;
        G_FORM_ATUAL = u(LOGICO);
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void SIS_FRMGERSERV::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_FRMCADTAREFA);
}

void SIS_FRMGERSERV::INICIAR_TELA()
{
    trap("S-0222-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMGERSERV::IDENTIFICAR_FORMULARIO()
{
    trap("S-0222-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(222); });
}

void SIS_FRMGERSERV::LIMPAR_RAZAO()
{
    trap("S-0222-00017", "LIMPAR_RAZAO", [this] {
        CMBRAZAOSOCIAL->setTextValue(QString());
        for (Rotulo* r : {LBLBAIRRO, LBLCELULAR, LBLCIDADE, LBLCEP, LblCodCLIFOR, LBLCOMPL, LBLddd, LBLemail, LBLENDERECO,
                          LBLFAX, LBLFONE, LBLNR, LBLUF1})
            r->clear();
    });
}

void SIS_FRMGERSERV::LIMPAR_CAMPOS()
{
    trap("S-0222-00003", "LIMPAR_CAMPOS", [this] {
        LIMPAR_RAZAO();
        for (CaixaTexto* c : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO, TXTREDACAO})
            c->clear();
        TXTASSUNTO->clear();
        for (Combo* c : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBTIPO}) c->setTextValue(QString());
        for (Rotulo* r : {LBLESPECIE, LBLAJUDA, LBLCODUSER, LBLASSUNTO, LBLDATA, LBLDESTINATARIO, LBLEMITENTE, LBLHORA,
                          LBLREDATOR, LBLTELA, LBLUF})
            r->clear();
        esvaziar(MSKCEP);
        for (MascaraEdicao* m : {MSKTEL, MSKFAX, MSKCEL}) esvaziar(m);
        // nothing of a task written or shown before goes into the next one: its priority, action,
        // object, order number and catalogue task (forced and locked by an external action), and
        // the frames a read-only view disabled
        for (Opcao* o : {OPTSTATUSU, OPTSTATUSI, OPTSTATUSN}) o->setValue(false);
        CMBACAO->Clear();
        CMBSERVSEL->Clear();
        TXTPEDIDO->clear();
        CMBTAREFA->setTextValue(QString());
        CMBTAREFA->setEnabled(true);
        LBLCODTAREFA->clear();
        for (Moldura* m : {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO}) m->setEnabled(true);
    });
}

void SIS_FRMGERSERV::CARREGAR_COMBO()
{
    trap("S-0222-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INICIAR")) {
            // the views, the recipient's party kinds, the kinds of task and the orders: loaded at
            // the start, so the views are offered there and a new task finds its kinds
            encher(CMBOPCAO, VISOES_GERSERV());
            CMBOPCAO->setTextValue(VISAO_GERSERV_PADRAO());
            encher(CMBPRESTA, TIPOS_PRESTADOR_GERSERV());
            CMBPRESTA->setTextValue(QStringLiteral("FUNCIONARIO"));
            CMBPRESTA_Click();
            encher(CMBTIPOSERVICO, TIPOS_SERVICO_GERSERV());
            encher(CMBORDEM, ORDENS_GERSERV());
            CMBORDEM->setTextValue(QStringLiteral("NOME"));
        } else if (emAcao("ANOTAR")) {
            encher(CMBTIPO, TIPOS_RAZAO_GERSERV());
            services::CARREGAR_COMBO_TABELA(*CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"));
            services::CARREGAR_COMBO_TABELA(*CMBTAREFA, QStringLiteral("SIS_TAREFA"), QStringLiteral("NOME_TAREFA"));
            // the recipients: the active employees, whose code the recipient's choice looks up
            services::CARREGAR_COMBO_TABELA(*CMBDESTINATARIO, QStringLiteral("SIS_RS_FUNCIONARIO"),
                                            QStringLiteral("NOME_FUNCIONARIO"));
        } else if (emAcao("GERENTE")) {
            encher(CMBOPGER, {u("FECHAR SERVIÇO"), u("CONSULTAR TAREFAS EMITIDAS"), u("CONSULTAR TAREFAS ATRIBUIDAS")});
        }
    });
}

void SIS_FRMGERSERV::MOSTRAR_BOTOES()
{
    trap("S-0222-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtAlterar, BtImp, BTANOTAR, BtExcluir, BTARQUIVAR, BTLER, BTSAIR, BTENVIAR, BTGERENTE}) b->hide();
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            BTSAIR->show();
            BTANOTAR->show();
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("GERENTE")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        }
    });
}

void SIS_FRMGERSERV::MOSTRAR_OBJETOS()
{
    trap("S-0222-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        LBLAJUDA->hide();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRARESULTADO, FRADADOS, FRASERVICOINTERNO, FRARAZAOSOCIAL,
                                                          FRACONTATO, FRAASSUNTO, FRAMSG, FRAANOTAR, FRAREDACAO,
                                                          FRAHELP, FRAGERENTE, CMBSERVSEL, FRAPEDIDO})
            w->hide();
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            LBLAJUDA->setText(u(AVISO_INICIAR));
            LBLAJUDA->show();
            TABGERAL->setTabVisible(8, true);
            FRADADOS->show();
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("INFORMAR")) {
            // a view listed: the list, its status line and order
            FRAOPCAO->show();
            CMBOPCAO->show();
            TABGERAL->setTabVisible(5, true);
            TABGERAL->setTab(5);
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("GERENTE")) {
            // a new task: recipient, kind and priority in front, the task and its text beside
            FRAANOTAR->show();
            FRAASSUNTO->show();
            if (a == QLatin1String("GERENTE")) {
                FRAGERENTE->show();
                TABGERAL->setTabVisible(5, true);
            }
            ajustarAbasAnotar();
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMGERSERV::ajustarAbasAnotar()
{
    auto algumaVisivel = [](std::initializer_list<QWidget*> molduras) {
        for (QWidget* m : molduras)
            if (!m->isHidden()) return true;
        return false;
    };
    TABGERAL->setTabVisible(0, algumaVisivel({FRASERVICOINTERNO, FRARAZAOSOCIAL, FRACONTATO}));
    TABGERAL->setTabVisible(1, algumaVisivel({FRAASSUNTO}));
    TABGERAL->setTabVisible(2, true);
}

void SIS_FRMGERSERV::recusar(const QString& texto, int estilo, const QString& titulo, QWidget* controle)
{
    mensagem(texto, estilo, titulo);
    for (int aba = 0; aba < TABGERAL->Tabs(); ++aba) {
        if (!TABGERAL->pagina(aba)->isAncestorOf(controle)) continue;
        TABGERAL->setTabVisible(aba, true);
        for (QWidget* w = controle->parentWidget(); w && w != TABGERAL->pagina(aba); w = w->parentWidget()) w->show();
        TABGERAL->setTab(aba);
    }
    SetFocus(controle);
    G_VER = QStringLiteral("VER");
}

void SIS_FRMGERSERV::CONSISTE()
{
    trap("S-0222-00007", "CONSISTE", [this] {
        G_VER.clear();
        const QString titulo = u(TITULO_ATENCAO);
        if (CMBDESTINATARIO->Text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), OK_SOMENTE, {}, CMBDESTINATARIO);
        if (LBLCODUSER->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), OK_SOMENTE,
                           {}, CMBDESTINATARIO);
        if (CMBTAREFA->Text().isEmpty()) {
            CMBTAREFA->setEnabled(true);
            return recusar(QStringLiteral("FAVOR INFORMAR A TAREFA  !"), INFORMACAO, titulo, CMBTAREFA);
        }
        if (TXTASSUNTO->Text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), INFORMACAO, titulo, TXTASSUNTO);
    });
}

// ---------------------------------------------------------------------------------------------
// The writer

bool SIS_FRMGERSERV::GRAVAR_GERSERV()
{
    bool gravado = false;
    trap("S-0222-00028", "GRAVAR_GERSERV ", [this, &gravado] {
        const QString a = acao();
        if (a == QLatin1String("INCLUIR")) {
            NovaTarefa t;
            t.STATUS = OPTSTATUSI->Value()   ? QStringLiteral("IMEDIATO")
                       : OPTSTATUSN->Value() ? QStringLiteral("NORMAL")
                       : OPTSTATUSU->Value() ? QStringLiteral("URGENTE")
                                             : QString();
            t.NOME_REDATOR = core::SESSAO().USUARIO;
            t.DT_EM = regras::hoje();
            t.HORA = regras::agora();
            t.CF = LBLCODUSER->text();
            t.TP_SERV = CMBTIPOSERVICO->Text();
            t.ACAO = CMBACAO->Text();
            t.CODIGO_TAREFA = LBLCODTAREFA->text();
            t.TEXTO = TXTASSUNTO->Text();
            t.NOME_USUARIO = CMBDESTINATARIO->Text();
            NR_GERSERV_ATUAL = INCLUIR_GERSERV(t);
            gravado = true;
        } else if (const auto sps = STATUS_DA_ACAO_TAREFA(a); sps && *sps != SPS_TAREFA_NOVA) {
            gravado = GRAVAR_STATUS_GERSERV(NR_GERSERV_ATUAL, a, spsMostrado_);
            if (gravado) spsMostrado_ = *sps;
        }
    });
    return gravado;
}

// ---------------------------------------------------------------------------------------------
// The task shown

void SIS_FRMGERSERV::MOSTRAR_DADOS()
{
    trap("S-0222-00012", "MOSTRAR_DADOS", [this] {
        const auto t = BUSCAR_GERSERV(NR_GERSERV_ATUAL);
        if (t) {
            if (t->STATUS == QLatin1String("IMEDIATO"))
                OPTSTATUSI->setValue(true);
            else if (t->STATUS == QLatin1String("NORMAL"))
                OPTSTATUSN->setValue(true);
            else if (t->STATUS == QLatin1String("URGENTE"))
                OPTSTATUSU->setValue(true);
            LBLREDATOR->setText(t->NOME_REDATOR);
            LBLDATA->setText(t->DT_EM);
            LBLHORA->setText(t->HORA);
            LBLCODUSER->setText(t->CF);
            CMBDESTINATARIO->setTextValue(t->NOME_USUARIO);
            CMBTIPOSERVICO->setTextValue(t->TP_SERV);
            CMBACAO->setTextValue(t->ACAO);
            LBLCODTAREFA->setText(t->CODIGO_TAREFA);
            if (t->NOME_TAREFA) CMBTAREFA->setTextValue(*t->NOME_TAREFA);
            if (t->TEXTO) TXTASSUNTO->setTextValue(*t->TEXTO);
            if (t->parteRegistrada) {
                CMBTIPO->setTextValue(t->TIPO_RS);
                LBLESPECIE->setText(t->ESPECIE_RS);
                CMBRAZAOSOCIAL->setTextValue(t->RAZAO_SOCIAL);
                LblCodCLIFOR->setText(t->CRS);
                MOSTRAR_RAZAO();
            } else {
                if (t->CONTATO) TXTCONTATO->setText(*t->CONTATO);
                TXTENDERECO->setText(t->ENDERECO);
                TXTNUMERO->setText(t->NUMERO);
                TXTCOMPLEMENTO->setText(t->COMPLEMENTO);
                TXTBAIRRO->setText(t->BAIRRO);
                if (t->FAX) MSKFAX->setTextValue(*t->FAX);
                CMBCIDADE->setTextValue(t->CIDADE);
                if (t->FONE) MSKTEL->setTextValue(*t->FONE);
                LBLUF->setText(t->UF);
                TXTEMail->setText(t->EMAIL);
                TXTDDD->setText(t->DDD);
                if (t->CEP) MSKCEP->setTextValue(*t->CEP);
            }
            spsMostrado_ = t->SPS;
        }
        // the read-only view of the task: recipient, kind and action in front, the task and its
        // text beside, the party it concerns when it names one; the list's page goes
        FRAMSG->hide();
        for (Moldura* m : {FRAANOTAR, FRAHELP, FRAREDACAO, FRAASSUNTO}) m->show();
        for (Moldura* m : {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO}) m->setEnabled(false);
        BTANOTAR->hide();
        BtAlterar->hide();
        if (t && t->temParte) (t->parteRegistrada ? FRARAZAOSOCIAL : FRACONTATO)->show();
        TABGERAL->setTabVisible(0, t && t->temParte);
        TABGERAL->setTabVisible(1, true);
        TABGERAL->setTabVisible(2, true);
        TABGERAL->setTabVisible(5, false);
        TABGERAL->setTab(2);
    });
}

void SIS_FRMGERSERV::MOSTRAR_RAZAO()
{
    trap("S-0222-00024", "MOSTRAR_RAZAO", [this] {
        const auto e = BUSCAR_RAZAO_GERSERV(CMBTIPO->Text(), LblCodCLIFOR->text(), CMBRAZAOSOCIAL->Text());
        if (!e) return;
        LBLemail->setText(e->EMAIL);
        if (e->soEmail) return;
        LBLENDERECO->setText(e->ENDERECO);
        LBLNR->setText(e->NUMERO);
        LBLCOMPL->setText(e->COMPLEMENTO);
        LBLBAIRRO->setText(e->BAIRRO);
        LBLFAX->setText(e->FAX);
        LBLCIDADE->setText(e->CIDADE);
        LBLFONE->setText(e->FONE);
        if (e->temCelular) LBLCELULAR->setText(e->CELULAR);
        LBLUF1->setText(e->UF);
        LBLddd->setText(e->DDD);
        LBLCEP->setText(e->CEP);
    });
}

// ---------------------------------------------------------------------------------------------
// The list

void SIS_FRMGERSERV::AJUSTAR_GRIDGERSERV()
{
    trap("S-0222-00027", "AJUSTAR_GRIDGERSERV", [this] {
        BtImp->hide();
        linhas_.clear();
        GRIDGERSERV->Clear();
        GRIDGERSERV->setCols(8);
        GRIDGERSERV->setRows(1);
        GRIDGERSERV->setFixedRows(1);
        GRIDGERSERV->setFixedCols(0);
        GRIDGERSERV->setRow(0);
        GRIDGERSERV->setCol(0);
        struct Coluna {
            const char* titulo;
            int largura;
        };
        const Coluna colunas[] = {{"STATUS", 1000},      {"EMITENTE", 4000}, {"DATA EMISSÃO", 1500}, {"HORA", 1000},
                                  {"AÇÃO", 2000},        {"SITUACÃO", 2500}, {"REDATOR", 2500},      {"TAREFA", 2500}};
        for (int c = 0; c < 8; ++c) {
            GRIDGERSERV->setTextMatrix(0, c, u(colunas[c].titulo));
            GRIDGERSERV->setColWidth(c, colunas[c].largura);
            GRIDGERSERV->setColAlignment(c, 4);
        }
        GRIDGERSERV->show();
    });
}

void SIS_FRMGERSERV::CARREGAR_GRIDGERSERV()
{
    trap("S-0222-00026", "CARREGAR_GRIDGERSERV", [this] {
        if (GRIDGERSERV->Rows() > 1) AJUSTAR_GRIDGERSERV();
        const QString visao = CMBOPCAO->Text();
        auto linhas = CARREGAR_LISTA_GERSERV({core::SESSAO().CUS, visao, CMBORDEM->Text()});
        if (linhas.empty()) {
            LBLTELA->setBackColor(RGB_VAZIA);
            const QString aviso = AVISO_LISTA_VAZIA(visao);
            if (!aviso.isEmpty()) LBLTELA->setText(aviso);
            return;
        }
        linhas_ = std::move(linhas);
        GRIDGERSERV->setRows(static_cast<int>(linhas_.size()) + 1);
        for (size_t i = 0; i < linhas_.size(); ++i) {
            const QStringList celulas = linhas_[i].celulas();
            for (int c = 0; c < 8; ++c) GRIDGERSERV->setTextMatrix(static_cast<int>(i) + 1, c, celulas[c]);
        }
        GRIDGERSERV->setRow(GRIDGERSERV->Rows() - 1);
        GRIDGERSERV->show();
        BtImp->show();
        LBLTELA->setBackColor(RGB_TAREFAS);
        const QString aviso = AVISO_LISTA_COM_TAREFAS(visao);
        if (!aviso.isEmpty()) LBLTELA->setText(aviso);
    });
}

void SIS_FRMGERSERV::GRIDGERSERV_DblClick()
{
    trap("S-0222-00032", "GRIDGERSERV_DblClick", [this] {
        if (GRIDGERSERV->Rows() <= 1) return;
        const int r = GRIDGERSERV->Row();
        if (r < 1) return;
        // the short view of the task, on its own page
        FRAMSG->show();
        TABGERAL->setTabVisible(2, true);
        TABGERAL->setTab(2);
        NR_GERSERV_ATUAL = regras::inteiro(GRIDGERSERV->TextMatrix(r, 7)).value_or(0);
        spsMostrado_ = r - 1 < static_cast<int>(linhas_.size()) ? linhas_[r - 1].SPS : Valor();
        LBLEMITENTE->setText(GRIDGERSERV->TextMatrix(r, 1));
        LBLASSUNTO->setText(GRIDGERSERV->TextMatrix(r, 4));
        LBLDATA->setText(GRIDGERSERV->TextMatrix(r, 2));
        LBLHORA->setText(GRIDGERSERV->TextMatrix(r, 3));
        LBLREDATOR->setText(GRIDGERSERV->TextMatrix(r, 6));
        const BotoesDaVisao b = BOTOES_DA_VISAO(CMBOPCAO->Text());
        if (b.ver) BTLER->setVisible(*b.ver);
        if (b.excluir) BtExcluir->setVisible(*b.excluir);
        if (b.arquivar) BTARQUIVAR->setVisible(*b.arquivar);
        BTANOTAR->hide();
    });
}

void SIS_FRMGERSERV::CMBOPCAO_Click()
{
    trap("S-0222-00014", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        INICIAR_TELA();
        if (GRIDGERSERV->Rows() > 1) AJUSTAR_GRIDGERSERV();
        CARREGAR_GRIDGERSERV();
    });
}

void SIS_FRMGERSERV::CMBORDEM_Click()
{
    // the order chosen applies at once to the view listed
    trap("S-0222-00015", "CMBORDEM_Click", [this] {
        if (emAcao("INFORMAR") && !CMBOPCAO->Text().isEmpty()) CARREGAR_GRIDGERSERV();
    });
}

// ---------------------------------------------------------------------------------------------
// A new task, step by step

void SIS_FRMGERSERV::CMBDESTINATARIO_Click()
{
    trap("S-0222-00021", "CmbDestinatario_Click", [this] {
        if (CMBDESTINATARIO->Text().isEmpty()) return;
        if (const auto cf = BUSCAR_CF_FUNCIONARIO(CMBDESTINATARIO->Text())) LBLCODUSER->setText(*cf);
        LBLTELA->setText(QStringLiteral("SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"));
    });
}

void SIS_FRMGERSERV::CMBPRESTA_Click()
{
    trap("S-0222-00038", "CMBPRESTA_Click", [] {});
}

void SIS_FRMGERSERV::CMBTIPOSERVICO_Click()
{
    trap("S-0222-00042", "CMBTIPOSERVIÇO_Click", [this] {
        const QString tipo = CMBTIPOSERVICO->Text();
        if (tipo.isEmpty()) return;
        encher(CMBACAO, ACOES_DO_TIPO_SERVICO(tipo));
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A AÇÃO A EXECUTAR"));
    });
}

void SIS_FRMGERSERV::CMBACAO_Click()
{
    trap("S-0222-00039", "CMBAÇÃO_Click", [this] {
        const QString acaoEscolhida = CMBACAO->Text();
        if (acaoEscolhida.isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRACONTATO, FRAASSUNTO, CMBSERVSEL, FRAPEDIDO,
                                                          FRASERVICOINTERNO})
            w->hide();
        // a task an earlier external action forced and locked is free again
        if (!CMBTAREFA->isEnabled()) {
            CMBTAREFA->setTextValue(QString());
            LBLCODTAREFA->clear();
            CMBTAREFA->setEnabled(true);
        }
        const QString tipo = CMBTIPOSERVICO->Text();
        auto interno = [this](const char* legenda) {
            FRASERVICOINTERNO->setTitle(u(legenda));
            LBLINTERNO->setText(u(INSTRUCAO_INTERNO));
            FRAASSUNTO->show();
            FRASERVICOINTERNO->show();
        };
        if (tipo == QLatin1String("INTERNO")) {
            if (acaoEscolhida == QStringLiteral("SERVIÇO INTERNO")) {
                interno("SERVIÇO INTERNO");
            } else if (acaoEscolhida == QLatin1String("ENTRAR CONTATO ")) {
                FRARAZAOSOCIAL->show();
                FRAASSUNTO->show();
            }
        } else if (tipo == QLatin1String("EXTERNO")) {
            CMBSERVSEL->show();
            encher(CMBSERVSEL, OBJETOS_DA_ACAO(acaoEscolhida));
        }
        if (acaoEscolhida == QLatin1String("OUTROS")) {
            CMBSERVSEL->hide();
            interno("OUTROS");
        }
        FRAREDACAO->show();
        LBLTELA->setText(QStringLiteral("SELECIONE A TAREFA A EXECUTAR"));
        ajustarAbasAnotar();
        TABGERAL->setTab(FRARAZAOSOCIAL->isHidden() ? 2 : 0);
    });
}

void SIS_FRMGERSERV::CMBSERVSEL_Click()
{
    trap("S-0222-00040", "CMBSERVSEL_Click ", [this] {
        const QString objeto = CMBSERVSEL->Text();
        if (objeto.isEmpty()) return;
        TXTPEDIDO->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRAASSUNTO, FRAPEDIDO}) w->hide();
        // the task is the action itself
        CMBTAREFA->setTextValue(CMBACAO->Text());
        CMBTAREFA_Click();
        CMBTAREFA->setEnabled(false);
        const QString a = CMBACAO->Text();
        const bool pedido = (a == QLatin1String("RETIRAR PEDIDO DE COMPRA") && objeto == QLatin1String("PEDIDO COMPRA")) ||
                            (a == QLatin1String("ENTREGAR/RETIRAR RMA") && objeto == QLatin1String("RMA"));
        if (objeto == QLatin1String("FORNECEDOR") || objeto == QLatin1String("FABRICANTE")) {
            FRARAZAOSOCIAL->show();
            CMBTIPO->setTextValue(objeto);
            FRAASSUNTO->show();
        }
        if (pedido) FRAPEDIDO->show();
        ajustarAbasAnotar();
        TABGERAL->setTab(FRARAZAOSOCIAL->isHidden() ? 2 : 0);
        if (pedido) SetFocus(TXTPEDIDO);
    });
}

void SIS_FRMGERSERV::CMBTAREFA_Click()
{
    trap("S-0222-00041", "CMBTAREFA_Click", [this] {
        if (CMBTAREFA->Text().isEmpty()) return;
        LBLCODTAREFA->setText(BUSCAR_CODIGO_TAREFA(CMBTAREFA->Text()));
    });
}

void SIS_FRMGERSERV::CMBCIDADE_Click()
{
    trap("S-0222-00029", "CMBCIDADE_Click", [this] {
        const auto cidade = BUSCAR_UF_DDD_CIDADE(CMBCIDADE->Text());
        if (!cidade) return;
        if (!cidade->UF.ehNulo()) LBLUF->setText(cidade->UF.texto());
        if (!cidade->DDD.ehNulo()) TXTDDD->setText(cidade->DDD.texto());
    });
}

void SIS_FRMGERSERV::MSKCEP_KeyPress(int& KeyAscii)
{
    trap("S-0222-00033", "MSKCEP_KeyPress", [&KeyAscii] { (void)KeyAscii; });
}

void SIS_FRMGERSERV::TXTPEDIDO_KeyPress(int& KeyAscii)
{
    // Enter does nothing in the order box; the other keys are typed
    trap("S-0222-00034", "TXTPEDIDO_KeyPress", [&KeyAscii] {
        if (KeyAscii == 13) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void SIS_FRMGERSERV::BTGERENTE_Click()
{
    trap("S-0222-00035", "BTGERENTE_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("GERENTE"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTANOTAR_Click()
{
    trap("S-0222-00025", "BTANOTAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ANOTAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BtAlterar_Click()
{
    trap("S-0222-00104", "BtAlterar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ALTERAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTENVIAR_Click()
{
    trap("S-0222-00030", "BTENVIAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_GERSERV();
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTLER_Click()
{
    trap("S-0222-00011", "BTLER_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("LER"));
        if (!GRAVAR_GERSERV()) {
            // moved or deleted at another workstation: the view as it stands now
            LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
            INICIAR_TELA();
            CARREGAR_GRIDGERSERV();
            return;
        }
        MOSTRAR_DADOS();
        GRIDGERSERV->hide();
        for (Botao* b : {BtExcluir, BtImp, BTARQUIVAR, BTCANCELAR}) b->show();
        for (Botao* b : {BtAlterar, BTLER, BTENVIAR}) b->hide();
    });
}

void SIS_FRMGERSERV::BTARQUIVAR_Click()
{
    trap("S-0222-00002", "BTARQUIVAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ARQUIVAR"));
        GRAVAR_GERSERV();
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BtExcluir_Click()
{
    trap("S-0222-00105", "BTEXCLUIR_Click", [this] {
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), SIM_NAO, QStringLiteral("ATENÇÃO")) ==
            RESP_SIM)
            EXCLUIR_GERSERV(NR_GERSERV_ATUAL);
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BtImp_Click()
{
    trap("S-0222-00008", "BtImp_Click", [this] { IMPRESSAO(); });
}

void SIS_FRMGERSERV::IMPRESSAO()
{
    trap("S-0222-00009", "IMPRESSAO", [this] {
        const int resposta = mensagem(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), SIM_NAO,
                                      QStringLiteral("Atenção"));
        BtImp->hide();
        if (resposta == RESP_SIM) GRAVAR_IMPRGERSERV();
    });
}

void SIS_FRMGERSERV::GRAVAR_IMPRGERSERV()
{
    trap("S-0222-00010", "GRAVAR_IMPRGERSERV ", [this] {
        std::vector<LinhaImprCorreio> linhas;
        if (GRIDGERSERV->Visible()) {
            linhas = LINHAS_IMPRESSAO_LISTA(linhas_);
        } else {
            TarefaImpressa t;
            t.NR_GERSERV = NR_GERSERV_ATUAL;
            t.STATUS = OPTSTATUSI->Value()   ? QStringLiteral("IMEDIATO")
                       : OPTSTATUSN->Value() ? QStringLiteral("NORMAL")
                       : OPTSTATUSU->Value() ? QStringLiteral("URGENTE")
                                             : QString();
            t.NOME_REDATOR = core::SESSAO().USUARIO;
            t.dia = regras::hoje();
            t.hora = regras::agora();
            t.CF = LBLCODUSER->text();
            t.ACAO = CMBACAO->Text();
            t.TEXTO = TXTASSUNTO->Text();
            t.NOME_USUARIO = CMBDESTINATARIO->Text();
            linhas.push_back(LINHA_IMPRESSAO_TAREFA(t));
        }
        GRAVAR_IMPRCORREIO(core::SESSAO().COMPUTADOR, linhas);
        // the rows prepared become the sheet
        if (IMPRIMIR_FORMULARIO_TAREFAS(core::SESSAO().COMPUTADOR) == 0)
            mensagem(QStringLiteral("NÃO HÁ TAREFA PARA IMPRIMIR"));
    });
}

void SIS_FRMGERSERV::BTCANCELAR_Click()
{
    trap("S-0222-00101", "BTCancelar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTAJUDA_Click()
{
    trap("S-0222-00100", "BTAJUDA_Click ", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void SIS_FRMGERSERV::BtSair_Click()
{
    trap("S-0222-00102", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMGERSERV::abrirCadastro(const char* tela)
{
    G_FORM_ATUAL = u(LOGICO);
    G_CONTEXTO = G_FORM_ATUAL;
    G_PROCESSO.clear();
    Registro::telaPorNome(u(tela)).Show(true);
}

void SIS_FRMGERSERV::BtCliente_Click()
{
    trap("S-0222-00004", "BtCliente_Click ", [this] { abrirCadastro("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"); });
}

void SIS_FRMGERSERV::BTFORNECEDOR_Click()
{
    trap("S-0222-00007", "BTFORNECEDOR_Click ", [this] { abrirCadastro(CADASTRO_FORNECEDOR); });
}

void SIS_FRMGERSERV::BTFABRICANTE_Click()
{
    trap("S-0222-00006", "BTFABRICANTE_Click", [this] { abrirCadastro("ESTOQUE_FRMCADASTRO_FABRICANTE"); });
}

void SIS_FRMGERSERV::BTTAREFA_Click()
{
    trap("S-0222-00037", "BTTAREFA_Click", [] { Registro::telaPorNome(u(CADASTRO_TAREFA)).Show(true); });
}

void SIS_FRMGERSERV::MNUCAD_TAREFA_GERSERV_Click()
{
    trap("S-0222-00016", "MNUCAD_TAREFA_GERSERV_Click",
         [] { Registro::telaPorNome(u(CADASTRO_TAREFA)).Show(true); });
}

}  // namespace desk
