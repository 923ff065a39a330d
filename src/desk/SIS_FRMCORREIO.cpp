#include "SIS_FRMCORREIO.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

constexpr long long RGB_ERRO = 255 + 256 * 192 + 65536 * 192;  // (255, 192, 192)
constexpr long long RGB_OK = 192 + 256 * 255 + 65536 * 192;    // (192, 255, 192)

const char* const AVISO_INICIAR = "SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA";
const char* const TITULO_ATENCAO = "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO";
const char* const MODO_ENTER = "GRID DIRETO -DIGITE  DADOS -TECLE ENTER";
const char* const MODO_DIGITACAO = "GRID DIRETO - DIGITE -BUSCA DETALHADA";
const char* const MASCARA_TEL = "####.####";

// The longest text each stored text column takes (VARCHAR(255); TEXT 65,535 bytes, at most four
// bytes a character).
constexpr int LIMITE_VARCHAR = 255;
constexpr int LIMITE_TEXTO = 16383;

QString u(const char* t)
{
    return QString::fromUtf8(t);
}

// A masked box back to its empty mask, typing starting at its first position.
void esvaziar(MascaraEdicao* m)
{
    m->setTextValue(m->textoVazio());
    m->setCursorPosition(0);
}

}  // namespace

SIS_FRMCORREIO::SIS_FRMCORREIO() : TelaProcesso(QStringLiteral("SIS_FRMCORREIO"))
{
    setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA MERIDANO"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
    AJUSTAR_GRIDCORREIO();
}

void SIS_FRMCORREIO::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "CORREIO INTERNO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3000, 315}, {&CMBOPCAO, "CMBOPCAO", 3240, 300, 3240, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6840, 120, 5040, 720}});
    LBLAJUDA->setWordWrap(true);

    // the recipient's code stays beside the name shown
    ocultos(this, {{&LBLcUS_Dest, "LBLcUS_Dest"}});
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"}, {&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},       {&LBLPRC, "LBLPRC"},           {&LBLPSE, "LBLPSE"},
                   {&LBLOUTROFORN, "LBLOUTROFORN"},   {&LBLSPS_NEW, "LBLSPS_NEW"},   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLIDtREMT, "LBLIDtREMT"},       {&LBLIDcep, "LBLIDcep"},       {&LBLCRS, "LBLCRS"},
                   {&LBLTIPOCONSULTA, "LBLTIPOCONSULTA"}, {&LBLCLASSE, "LBLCLASSE"}, {&LBLSPS_MSG, "LBLSPS_MSG"}});

    criarAbas();

    tabela<Botao>(this, {{&BTENVIAR, "BTENVIAR", 120, 8160, 1000, 480, "SALVAR"},
                         {&BTLER, "BTLER", 1200, 8160, 1000, 480, "Ler Msg"},
                         {&BTARQUIVAR, "BTARQUIVAR", 2280, 8160, 1000, 480, "Arquivar"},
                         {&BTEXCLUIR, "BTEXCLUIR", 3360, 8160, 1000, 480, "Excluir"},
                         {&BtImp, "BtImp", 4440, 8160, 1000, 480, "Im&primir"},
                         {&BTCANCELAR, "BTCANCELAR", 8880, 8160, 1000, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9960, 8160, 900, 480, "Ajuda"},
                         {&BtSair, "BtSair", 10940, 8160, 940, 480, "&Sair"}});

    for (Combo* lista : {CMBSEL, CMBOPCAO, CMBORDENAR, CMBMSGPRONTA, CMBSTATUS_MSG, CMBTIPO_REMETENTE, CMBTIPORAZAO,
                         CMBDOC, CMBFONE})
        lista->setEditable(false);
    // stored texts: no more than their columns hold
    for (CaixaTexto* caixa : {TXTASSUNTOPRI, TXTCONTATO, TXTENDERECO, TXTNUMERO, TXTCOMPLEMENTO, TXTBAIRRO, TXTDDD,
                              TXTEMail, TXTPESQUISA, TXTDOC})
        caixa->setMaxLength(LIMITE_VARCHAR);
    TXTASSUNTO->setLimiteDigitacao(LIMITE_TEXTO);
}

void SIS_FRMCORREIO::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 7080);
    TABGERAL->criarAbas({"Correio", QStringLiteral("Razão Social"), "Mensagem", "Nova Msg ", "Contato", "Mensagem(s)",
                         "Tab 6", "Tab 7", QStringLiteral("Informação")});
    // a few tabs at a time: every one of them in sight, never behind scroll arrows
    TABGERAL->setUsesScrollButtons(false);
    const int L = 11520;

    // 0: the selected message's header
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRACORREIO, "FRACORREIO", 60, 60, L, 3300, "MENSAGEM SELECIONADA"}});
    tabela<Rotulo>(FRACORREIO, {{nullptr, "LBLMNR_MSG", 120, 330, 1900, 285, "MENSAGEM Nº .:"},
                                {&LBLNR_MSG, "LBLNR_MSG", 2100, 330, 1400, 285},
                                {&LBLPOSICAO_MSG, "LBLPOSICAO_MSG", 3600, 330, 1600, 285},
                                {nullptr, "LBLMSTATUS_MSG", 5400, 330, 1500, 285, "PRIORIDADE .:"},
                                {&LBLSTATUS_MSG, "LBLSTATUS_MSG", 7000, 330, 4300, 285},
                                {nullptr, "LBLMTIPO_REMETENTE", 120, 750, 1900, 285, "REMETENTE .:"},
                                {&LBLTIPO_REMETENTE, "LBLTIPO_REMETENTE", 2100, 750, 3200, 285},
                                {nullptr, "LBLMcUS_Dest", 5400, 750, 1560, 285, "DESTINATARIO .:"},
                                {&LBLNOME_DEST, "LBLNOME_DEST", 7000, 750, 4300, 285},
                                {nullptr, "LBLMASSUNTO", 120, 1170, 1900, 285, "ASSUNTO .:"},
                                {&LBLASSUNTO, "LBLASSUNTO", 2100, 1170, 9200, 285},
                                {nullptr, "LBLMNOME_REDATOR", 120, 1590, 1900, 285, "REDATOR .:"},
                                {&LBLNOME_REDATOR, "LBLNOME_REDATOR", 2100, 1590, 9200, 285},
                                {nullptr, "LBLMNOME_EMITENTE", 120, 2010, 1900, 285, "EMITENTE .:"},
                                {&LBLNOME_EMITENTE, "LBLNOME_EMITENTE", 2100, 2010, 9200, 285},
                                {nullptr, "LBLMFCEMISSAO", 120, 2430, 3600, 285, "EMITIDO POR - DATA E HORA"},
                                {&LBLFCEMISSAO_CORREIO, "LBLFCEMISSAO_CORREIO", 120, 2790, 11200, 285}});

    // 1: the sender party: the party picked above, the search below
    QWidget* p1 = TABGERAL->pagina(1);
    tabela<Moldura>(p1, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 60, 60, L, 2520, "RAZÃO SOCIAL"},
                         {&FRAOPCSTRAZAO, "FRAOPCSTRAZAO", 60, 2640, 3600, 1380, "OPÇOES  CONSUTA"},
                         {&FRAGRID, "FRAGRID", 3720, 2640, 7860, 1380, MODO_ENTER},
                         {&FRADOC, "FRADOC", 3720, 2640, 7860, 1380, ""},
                         {&FRATELEFONE, "FRATELEFONE", 3720, 2640, 7860, 1380, ""}});
    tabela<Rotulo>(FRARAZAOSOCIAL, {{nullptr, "LBLMRAZAO", 120, 300, 1500, 285, "RAZÃO SOCIAL .:"},
                                    {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 1680, 300, 6000, 285},
                                    {&LBLTIPORAZAO, "LBLTIPORAZAO", 7800, 300, 3600, 285},
                                    {nullptr, "LBLMENDERECO", 120, 720, 1500, 285, "ENDEREÇO .:"},
                                    {&LBLENDERECO, "LBLENDERECO", 1680, 720, 5400, 285},
                                    {nullptr, "LBLMNUMERO", 7200, 720, 600, 285, "Nº .:"},
                                    {&LBLNUMERO, "LBLNUMERO", 7860, 720, 1200, 285},
                                    {&LBLCOMPLEMENTO, "LBLCOMPLEMENTO", 9120, 720, 2280, 285},
                                    {nullptr, "LBLMBAIRRO", 120, 1140, 1500, 285, "BAIRRO .:"},
                                    {&LBLBAIRRO, "LBLBAIRRO", 1680, 1140, 3600, 285},
                                    {nullptr, "LBLMCIDADE", 5400, 1140, 1000, 285, "CIDADE .:"},
                                    {&LBLCIDADE, "LBLCIDADE", 6480, 1140, 3000, 285},
                                    {&LBLCEP, "LBLCEP", 9600, 1140, 1800, 285},
                                    {nullptr, "LBLMTELEFONE", 120, 1560, 1500, 285, "FONE .:"},
                                    {&LBLddd, "LBLddd", 1680, 1560, 600, 285},
                                    {&LBLTELEFONE, "LBLTELEFONE", 2340, 1560, 2000, 285},
                                    {nullptr, "LBLMemail", 4440, 1560, 1000, 285, "E-MAIL .:"},
                                    {&LBLemail, "LBLemail", 5520, 1560, 5880, 285},
                                    {nullptr, "LBLMCONTATO", 120, 1980, 1500, 285, "CONTATO .:"},
                                    {&LBLCONTATO_PRINCIPAL, "LBLCONTATO_PRINCIPAL", 1680, 1980, 4000, 285},
                                    {nullptr, "LBLMDOCUMENTO", 5800, 1980, 1400, 285, "DOCUMENTO .:"},
                                    {&LBLCNPJCPF, "LBLCNPJCPF", 7260, 1980, 2000, 285},
                                    {&LBLIERG, "LBLIERG", 9360, 1980, 2040, 285}});
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setToolTip(QStringLiteral("CLIQUE PARA SELECIONAR OUTRA RAZÃO SOCIAL"));
    tabela<Combo>(FRAOPCSTRAZAO, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 120, 300, 3360, 315}});
    tabela<Opcao>(FRAOPCSTRAZAO, {{&OPTPESQ_NOME, "OPTPESQ_NOME", 120, 780, 900, 285, "NOME"},
                                  {&OPTPESQ_DOCUMENTO, "OPTPESQ_DOCUMENTO", 1080, 780, 1500, 285, "DOCUMENTO"},
                                  {&OPTPESQFONE, "OPTPESQFONE", 2640, 780, 840, 285, "FONE"}});
    OPTPESQ_NOME->setValue(true);
    tabela<Rotulo>(FRAGRID, {{&LBLMNOMECLIENTE, "LBLMNOMECLIENTE", 120, 330, 1400, 285, "RAZÃO SOCIAL"},
                             {&LBLLIMPARPESQUISA, "LBLLIMPARPESQUISA", 6180, 330, 1560, 285, "LIMPAR PESQUISA"}});
    tabela<CaixaTexto>(FRAGRID, {{&TXTPESQUISA, "TXTPESQUISA", 1560, 300, 4500, 315}});
    tabela<Opcao>(FRAGRID, {{&OPTQQPARTE, "OPTQQPARTE", 1560, 780, 1300, 285, "Q.Q PARTE"},
                            {&OPTCOMECA, "OPTCOMECA", 3000, 780, 1300, 285, "COMEÇO"},
                            {&OPTFIM, "OPTFIM", 4440, 780, 900, 285, "FIM"}});
    OPTQQPARTE->setValue(true);
    tabela<Combo>(FRADOC, {{&CMBDOC, "CMBDOC", 120, 300, 1200, 315}});
    tabela<Rotulo>(FRADOC, {{&LBLMDOC, "LBLMDOC", 1440, 330, 4800, 285, "INFORME O DOCUMENTO"}});
    tabela<MascaraEdicao>(FRADOC, {{&MSKCNPJ, "MSKCNPJ", 120, 780, 2400, 315}, {&MSKCPF, "MSKCPF", 120, 780, 2400, 315}});
    tabela<CaixaTexto>(FRADOC, {{&TXTDOC, "TXTDOC", 120, 780, 2400, 315}});
    MSKCNPJ->setMaskValue(QStringLiteral("##.###.###/####-##"));
    MSKCPF->setMaskValue(QStringLiteral("###.###.###-##"));
    tabela<Combo>(FRATELEFONE, {{&CMBFONE, "CMBFONE", 120, 300, 1800, 315}});
    for (const char* k : {"CELULAR", "RESIDENCIAL", "COMERCIAL"}) CMBFONE->AddItem(u(k));
    tabela<Rotulo>(FRATELEFONE, {{&LBLMTEL, "LBLMTEL", 2040, 330, 4800, 285, "INFORME O TELEFONE E TECLE ENTER"}});
    tabela<MascaraEdicao>(FRATELEFONE, {{&MSKFONE, "MSKFONE", 120, 780, 1500, 315}});
    MSKFONE->setMaskValue(u(MASCARA_TEL));
    GRIDRAZAO = criar<Grade>("GRIDRAZAO", 60, 4080, L, 2400, p1);
    for (QWidget* w : {static_cast<QWidget*>(FRADOC), static_cast<QWidget*>(FRATELEFONE)}) w->hide();

    // 2: subject and text
    QWidget* p2 = TABGERAL->pagina(2);
    tabela<Moldura>(p2, {{&FRAREDACAO, "FRAREDACAO", 60, 60, 7800, 900, "REDIGIR MENSAGEM"},
                         {&FRAMSGPRONTA, "FRAMSGPRONTA", 7920, 60, 3660, 900, "PRINCIPAIS MENSAGENS"},
                         {&FRAMENSAGEM, "FRAMENSAGEM", 60, 1020, L, 5400, "MENSAGEM"}});
    tabela<Rotulo>(FRAREDACAO, {{nullptr, "LBLMASSUNTOPRI", 120, 390, 2000, 285, "ASSUNTO PRINCIPAL"}});
    tabela<CaixaTexto>(FRAREDACAO, {{&TXTASSUNTOPRI, "TXTASSUNTOPRI", 2160, 360, 5520, 315}});
    tabela<Combo>(FRAMSGPRONTA, {{&CMBMSGPRONTA, "CMBMSGPRONTA", 120, 360, 3420, 315}});
    tabela<CaixaTextoMultilinha>(FRAMENSAGEM, {{&TXTASSUNTO, "TXTASSUNTO", 120, 300, L - 240, 4980}});

    // 3: the new message: priority, recipient, sender type
    QWidget* p3 = TABGERAL->pagina(3);
    tabela<Moldura>(p3, {{&FRAANOTAR, "FRAANOTAR", 60, 60, 6000, 1000, "NOVA MENSAGEM"},
                         {&FRAUSUARIO, "FRAUSUARIO", 60, 1140, 6000, 1000, "USUARIO-DESTINATARIO"},
                         {&FRAUSUARIO_SEL, "FRAUSUARIO_SEL", 60, 1140, 6000, 1000, "USUARIO-DESTINATARIO"},
                         {&FRAANOTAR_MSG, "FRAANOTAR_MSG", 60, 2220, 6000, 1000, "MENSAGEM"}});
    tabela<Rotulo>(FRAANOTAR, {{nullptr, "LBLMSTATUS", 120, 450, 1500, 285, "PRIORIDADE .:"}});
    tabela<Combo>(FRAANOTAR, {{&CMBSTATUS_MSG, "CMBSTATUS_MSG", 1680, 420, 3000, 315}});
    tabela<Combo>(FRAUSUARIO, {{&CMBDESTINATARIO, "CMBDESTINATARIO", 120, 420, 5700, 315}});
    tabela<Rotulo>(FRAUSUARIO_SEL, {{&LBLDESTINATARIO, "LBLDESTINATARIO", 120, 450, 3900, 285},
                                    {&LBLCUS, "LBLCUS", 4140, 450, 800, 285},
                                    {&LBLsMSG, "LBLsMSG", 5040, 450, 800, 285}});
    LBLDESTINATARIO->setCursor(Qt::PointingHandCursor);
    LBLDESTINATARIO->setToolTip(QStringLiteral("CLIQUE PARA ESCOLHER OUTRO DESTINATARIO"));
    tabela<Rotulo>(FRAANOTAR_MSG, {{nullptr, "LBLMREMETENTE", 120, 450, 1500, 285, "REMETENTE .:"}});
    tabela<Combo>(FRAANOTAR_MSG, {{&CMBTIPO_REMETENTE, "CMBTIPO_REMETENTE", 1680, 420, 4140, 315}});

    // 4: the new contact and its address
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRACONTATO, "FRACONTATO", 60, 60, L, 2400, "Contato"}});
    tabela<Rotulo>(FRACONTATO, {{nullptr, "LBLMCONTATO_NOVO", 120, 330, 1500, 285, "CONTATO .:"},
                                {nullptr, "LBLMCEP", 120, 750, 1500, 285, "CEP .:"},
                                {nullptr, "LBLMENDERECO_NOVO", 3100, 750, 1200, 285, "ENDEREÇO .:"},
                                {nullptr, "LBLMNUMERO_NOVO", 9500, 750, 500, 285, "Nº .:"},
                                {nullptr, "LBLMCOMPLEMENTO", 120, 1170, 1500, 285, "COMPL .:"},
                                {nullptr, "LBLMBAIRRO_NOVO", 4800, 1170, 1000, 285, "BAIRRO .:"},
                                {nullptr, "LBLMCIDADE_NOVO", 120, 1590, 1500, 285, "CIDADE .:"},
                                {nullptr, "LBLMUF", 5800, 1590, 600, 285, "UF .:"},
                                {&LBLUF, "LBLUF", 6480, 1590, 800, 285},
                                {nullptr, "LBLMDDD", 7400, 1590, 700, 285, "DDD .:"},
                                {nullptr, "LBLMTEL_NOVO", 120, 2010, 1500, 285, "FONE .:"},
                                {nullptr, "LBLMFAX", 3100, 2010, 700, 285, "FAX .:"},
                                {nullptr, "LBLMCEL", 5300, 2010, 1100, 285, "CELULAR .:"},
                                {nullptr, "LBLMEMAIL_NOVO", 7900, 2010, 900, 285, "E-MAIL .:"}});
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
    // not in the original design: a text box the start empties
    TXTREDACAO = criarOculto<CaixaTexto>("TXTREDACAO", FRACONTATO);

    // 5: the mailbox
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRAMSG_CORREIO, "FRAMSG_CORREIO", 60, 60, L, 6480, ""}});
    tabela<Rotulo>(FRAMSG_CORREIO, {{nullptr, "LBLMORDENAR", 120, 330, 1500, 285, "ORDENAR POR .:"},
                                    {&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 4300, 330, 4000, 285}});
    tabela<Combo>(FRAMSG_CORREIO, {{&CMBORDENAR, "CMBORDENAR", 1680, 300, 2400, 315}});
    GRIDCORREIO = criar<Grade>("GRIDCORREIO", 120, 720, L - 240, 5640, FRAMSG_CORREIO);
    LBLITENSELECIONADOS->hide();

    // 8: the start page
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 60, 60, L, 6480, "CORREIO INTERNO MERIDANO"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLINFORMACAO", 240, 480, L - 480, 1500,
                               "ESCOLHA NA LISTA ACIMA: CONSULTAR, PARA LER AS SUAS MENSAGENS; ANOTAR, PARA ESCREVER "
                               "UMA MENSAGEM A OUTRO USUARIO DO SISTEMA."}});
    controleComo<Rotulo>("LBLINFORMACAO")->setWordWrap(true);
}

void SIS_FRMCORREIO::ligarEventos()
{
    // a pasted text is held to what the column takes, as typing is
    TXTASSUNTO->Change = [this] {
        if (TXTASSUNTO->Text().size() > LIMITE_TEXTO) TXTASSUNTO->setTextValue(TXTASSUNTO->Text().left(LIMITE_TEXTO));
    };
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    CMBMSGPRONTA->Click = [this] { CMBMSGPRONTA_Click(); };
    CMBDESTINATARIO->Click = [this] { CMBDESTINATARIO_Click(); };
    CMBSTATUS_MSG->Click = [this] { CMBSTATUS_MSG_Click(); };
    CMBTIPO_REMETENTE->Click = [this] { CMBTIPO_REMETENTE_Click(); };
    CMBCIDADE->Click = [this] { CMBCIDADE_Click(); };
    MSKCEP->KeyPress = [this](int& k) { MSKCEP_KeyPress(k); };
    LBLDESTINATARIO->Click = [this] { LBLDESTINATARIO_Click(); };
    GRIDCORREIO->DblClick = [this] { GRIDCORREIO_DblClick(); };
    BTENVIAR->Click = [this] { BTENVIAR_Click(); };
    BTLER->Click = [this] { BTLER_Click(); };
    BTARQUIVAR->Click = [this] { BTARQUIVAR_Click(); };
    BTEXCLUIR->Click = [this] { BTEXCLUIR_Click(); };
    BtImp->Click = [this] { BtImp_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };

    CMBTIPORAZAO->Click = [this] { CMBTIPORAZAO_Click(); };
    auto opcao = [this](const char* codigo, const char* nome) {
        return [this, codigo, nome] { trap(codigo, nome, [this] { SELECIONAR_OPCAO_PESQUISA(); }); };
    };
    OPTPESQ_NOME->Click = opcao("P029051", "OPTPESQ_NOME_Click ");
    OPTPESQ_DOCUMENTO->Click = opcao("P029050", "OPTPESQ_DOCUMENTO_Click ");
    OPTPESQFONE->Click = opcao("P029052", "OPTPESQFONE_Click");
    CMBDOC->Click = [this] { CMBDOC_Click(); };
    CMBFONE->Click = [this] { CMBFONE_Click(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    LBLMNOMECLIENTE->Click = [this] { LBLMNOMECLIENTE_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    LBLRAZAOSOCIAL->Click = [this] { LBLRAZAOSOCIAL_Click(); };
    GRIDRAZAO->Click = [this] { GRIDRAZAO_Click(); };
    TXTDOC->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(TXTDOC, "P029059", "TXTDOC_KeyPress", k); };
    MSKCPF->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKCPF, "P029062", "MSKCPF_KeyPress", k); };
    MSKCNPJ->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKCNPJ, "P029063", "MSKCNPJ_KeyPress", k); };
    MSKFONE->KeyPress = [this](int& k) { ENTRADA_DOCUMENTO_KeyPress(MSKFONE, "P029061", "MSKTEL_KeyPress", k); };
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMCORREIO::Form_Load()
{
    trap("S-0111-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLOUTROFORN->setText(G_CONTEXTO);
        G_PROCESSO_SALVO = G_PROCESSO;
        G_FORM_ATUAL = QStringLiteral("CORREIO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::Form_KeyPress(int& KeyAscii)
{
    const QChar c(KeyAscii);
    if (KeyAscii > 0 && c.isLower()) KeyAscii = c.toUpper().unicode();
}

void SIS_FRMCORREIO::INICIAR_TELA()
{
    trap("S-0111-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMCORREIO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0111-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(111);
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

void SIS_FRMCORREIO::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("S-0111-00015", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (LBLOUTROFORN->text() != LBLFORMULARIO->text()) {
            // opened by the main window's start: the mailbox, whether or not the catalogue
            // holds the consultation process
            LBLPSE->setText(QStringLiteral("4890"));
            CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(4890));
            LBLPROCESSO->setText(QStringLiteral("CONSULTAR"));
            INICIAR_TELA();
            return;
        }
        LBLPROCESSO->setText(core::VERIFICAR_CORREIO_PENDENTE(core::SESSAO().cus()) ? QStringLiteral("CONSULTAR")
                                                                                    : QStringLiteral("INICIAR"));
    });
}

void SIS_FRMCORREIO::LIMPAR_CAMPOS()
{
    trap("S-0111-00003", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* c : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO, TXTREDACAO,
                              TXTASSUNTOPRI})
            c->clear();
        TXTASSUNTO->clear();
        for (Combo* c : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBSEL}) c->setTextValue(QString());
        for (Rotulo* r : {LBLAJUDA, LBLCUS, LBLASSUNTO, LBLNOME_EMITENTE, LBLNOME_REDATOR, LBLUF, LBLNR_MSG,
                          LBLPOSICAO_MSG})
            r->clear();
        for (MascaraEdicao* m : {MSKCEP, MSKTEL, MSKFAX, MSKCEL}) esvaziar(m);
    });
}

void SIS_FRMCORREIO::CARREGAR_COMBO()
{
    trap("S-0111-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("CONSULTAR")) {
            CMBOPCAO->Clear();
            for (const QString& v : VISOES_CORREIO()) CMBOPCAO->AddItem(v);
            CMBMSGPRONTA->Clear();
            for (const char* m : {"RETORNAR A LIGAÇAO", "CLIENTE ZUZIV POSICAO OS"}) CMBMSGPRONTA->AddItem(u(m));
            CMBMSGPRONTA->setListIndex(-1);
            CMBORDENAR->Clear();
            for (const QString& o : ORDENS_CORREIO()) CMBORDENAR->AddItem(o);
            CMBOPCAO->setTextValue(QStringLiteral("MENSAGEM MOVAS"));
            CMBORDENAR->setTextValue(QStringLiteral("NOME"));
        } else if (emAcao("ANOTAR")) {
            services::CARREGAR_COMBO_TABELA(*CMBDESTINATARIO, "SIS_SRS_USUARIO", "NOME");
            services::CARREGAR_COMBO_TABELA(*CMBSTATUS_MSG, "sis_correio_statusmsg", "STATUS_MSG");
            CMBSTATUS_MSG->setTextValue(QStringLiteral("1-NORMAL"));
            CMBSTATUS_MSG_Click();
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_REMETENTE, "sis_correio_idremetente", "TIPO_REMETENTE", "SEL",
                                                  "S");
        }
    });
}

void SIS_FRMCORREIO::MOSTRAR_BOTOES()
{
    trap("S-0111-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTENVIAR, BTLER, BTARQUIVAR, BTEXCLUIR, BtImp, BTCANCELAR}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        const QString a = acao();
        if (a == QLatin1String("CONSULTAR") || a == QLatin1String("REPARAR")) BTCANCELAR->show();
        if (a == QLatin1String("ANOTAR") || a == QLatin1String("SELECIONANDO RAZAO")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        }
        // "Im&primir" prints nothing yet: it is not offered
        if (a == QLatin1String("SEL")) {
            for (Botao* b : {BTARQUIVAR, BTCANCELAR, BTLER}) b->show();
            BTEXCLUIR->setVisible(LBLPOSICAO_MSG->text() == QLatin1String("MSG NOVA"));
        }
        if (a == QLatin1String("LER"))
            for (Botao* b : {BTEXCLUIR, BTARQUIVAR, BTCANCELAR}) b->show();
    });
}

void SIS_FRMCORREIO::mostrarAba(int aba, std::initializer_list<QWidget*> molduras)
{
    TABGERAL->setTabVisible(aba, true);
    for (QWidget* m : molduras) m->show();
}

void SIS_FRMCORREIO::MOSTRAR_OBJETOS()
{
    trap("S-0111-00006", " MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        LBLAJUDA->hide();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* m : {FRACORREIO, FRARAZAOSOCIAL, FRAOPCSTRAZAO, FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA, FRAANOTAR,
                           FRAUSUARIO, FRAUSUARIO_SEL, FRAANOTAR_MSG, FRACONTATO, FRAMSG_CORREIO, FRADADOS})
            m->hide();
        FRAMENSAGEM->setEnabled(true);
        const bool lendo = acao() == QLatin1String("LER");
        // a message being read is shown whole and readable, and cannot be changed
        TXTASSUNTO->setReadOnly(lendo);
        TXTASSUNTOPRI->setReadOnly(lendo);
        FRAREDACAO->setTitle(lendo ? QStringLiteral("MENSAGEM SELECIONADA") : QStringLiteral("REDIGIR MENSAGEM"));
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(u(AVISO_INICIAR));
            LBLAJUDA->show();
            mostrarAba(8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("CONSULTAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            LBLAJUDA->show();
            mostrarAba(5, {FRAMSG_CORREIO});
            CARREGAR_GRIDCORREIO();
            LBLDESTINATARIO->clear();
            TABGERAL->setTab(5);
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("SELECIONANDO RAZAO")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
            LBLAJUDA->show();
            FRAANOTAR->setEnabled(true);
            mostrarAba(3, {FRAANOTAR});
            TABGERAL->setTab(3);
            if (a == QLatin1String("SELECIONANDO RAZAO")) {
                // a new party for the message being written: what was chosen stays in view
                if (LBLDESTINATARIO->text().isEmpty())
                    FRAUSUARIO->show();
                else
                    mostrarAba(3, {FRAUSUARIO_SEL, FRAANOTAR_MSG});
                mostrarAba(2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
                mostrarAba(1, {FRARAZAOSOCIAL, FRAOPCSTRAZAO});
                TABGERAL->setTab(1);
            } else {
                FRAUSUARIO->show();
            }
        } else if (a == QLatin1String("SEL")) {
            FRAOPCAO->show();
            mostrarAba(0, {FRACORREIO});
            TABGERAL->setTab(0);
        } else if (a == QLatin1String("LER")) {
            FRAOPCAO->show();
            mostrarAba(0, {FRACORREIO});
            mostrarAba(2, {FRAMENSAGEM, FRAREDACAO});
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMCORREIO::CMBSEL_Click()
{
    trap("S-0111-00009", "CMBSEL_Click",
         [this] { escolherProcesso({{"4891", "ANOTAR"}, {"4890", "CONSULTAR"}, {"45", "REPARAR"}}); });
}

void SIS_FRMCORREIO::CMBOPCAO_Click()
{
    trap("S-0111-00010", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        LBLNR_MSG->clear();
        CARREGAR_GRIDCORREIO();
    });
}

void SIS_FRMCORREIO::CMBORDENAR_Click()
{
    // the chosen order applies at once
    trap("S-0111-00014", "CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->Text().isEmpty()) CARREGAR_GRIDCORREIO();
    });
}

void SIS_FRMCORREIO::CMBMSGPRONTA_Click()
{
    trap("S-0111-00012", "CMBMSGPRONTA_Click", [this] {
        if (!CMBMSGPRONTA->Text().isEmpty()) TXTASSUNTOPRI->setText(CMBMSGPRONTA->Text());
    });
}

void SIS_FRMCORREIO::CMBDESTINATARIO_Click()
{
    trap("S-0111-00020", "CmbDestinatario_Click", [this] {
        if (CMBDESTINATARIO->Text().isEmpty()) return;
        LBLCUS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBDESTINATARIO, "SIS_SRS_USUARIO", "NOME", "CUS")));
        LBLIDtRS->setText(QStringLiteral("90"));
        LBLDESTINATARIO->setText(CMBDESTINATARIO->Text());
        FRAUSUARIO_SEL->show();
        FRAUSUARIO->hide();
        FRAANOTAR_MSG->show();
    });
}

void SIS_FRMCORREIO::CMBSTATUS_MSG_Click()
{
    trap("P029068", "CMBSTATUS_MSG_Click  ", [this] {
        if (CMBSTATUS_MSG->Text().isEmpty()) return;
        LBLsMSG->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS_MSG, "sis_correio_statusmsg", "STATUS_MSG", "sMSG")));
    });
}

void SIS_FRMCORREIO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("P029068", "ATUALIZAR_STATUS_MERIDANO", [this] {
        if (const auto sps = STATUS_DA_ACAO(acao())) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

// ---------------------------------------------------------------------------------------------
// Checks and the message shown

int SIS_FRMCORREIO::abaDe(QWidget* controle) const
{
    for (int i = 0; i < TABGERAL->Tabs(); ++i)
        if (TABGERAL->pagina(i)->isAncestorOf(controle)) return i;
    return -1;
}

void SIS_FRMCORREIO::recusar(const QString& texto, int estilo, const QString& titulo, QWidget* controle)
{
    mensagem(texto, estilo, titulo);
    // a control on a page out of sight: its page (and its frames) come forward first
    const int aba = abaDe(controle);
    if (aba >= 0) {
        TABGERAL->setTabVisible(aba, true);
        for (QWidget* w = controle->parentWidget(); w && w != TABGERAL->pagina(aba); w = w->parentWidget()) w->show();
        TABGERAL->setTab(aba);
    }
    SetFocus(controle);
    G_VER = QStringLiteral("VER");
}

void SIS_FRMCORREIO::CONSISTE()
{
    trap("S-0111-00007", "CONSISTE", [this] {
        G_VER.clear();
        const QString titulo = u(TITULO_ATENCAO);
        if (CMBDESTINATARIO->Text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), OK_SOMENTE, {}, CMBDESTINATARIO);
        if (LBLCUS->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), OK_SOMENTE,
                           {}, CMBDESTINATARIO);
        const QString tipo = CMBTIPO_REMETENTE->Text();
        if (tipo == QStringLiteral("RAZÃO SOCIAL")) {
            if (CMBTIPORAZAO->Text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"), OK_SOMENTE, {}, CMBTIPORAZAO);
            if (LBLCRS->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), OK_SOMENTE, {}, TXTPESQUISA);
        } else if (tipo == QLatin1String("NOVO CONTATO")) {
            if (TXTCONTATO->text().isEmpty())
                return recusar(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), OK_SOMENTE, {}, TXTCONTATO);
            if (MSKTEL->text() == MSKTEL->textoVazio())
                return recusar(QStringLiteral("FAVOR INFORMAR O TELEFONE PARA CONTATO"), OK_SOMENTE, {}, MSKTEL);
        }
        if (TXTASSUNTOPRI->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"), INFORMACAO, titulo, TXTASSUNTOPRI);
        if (TXTASSUNTO->Text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), INFORMACAO, titulo, TXTASSUNTO);
    });
}

void SIS_FRMCORREIO::MOSTRAR_DADOS()
{
    trap("S-0111-00012", "MOSTRAR_DADOS", [this] {
        if (LBLNR_MSG->text().isEmpty()) return;
        const auto m = BUSCAR_MENSAGEM_CORREIO(LBLNR_MSG->text().toLongLong());
        if (!m) return;  // gone meanwhile: the labels keep what they showed
        LBLcUS_Dest->setText(m->cUS_Dest);
        LBLNOME_DEST->setText(m->NOME_DEST);
        LBLIDtREMT->setText(m->IDtREMT);
        LBLTIPO_REMETENTE->setText(m->TIPO_REMETENTE);
        LBLNOME_REDATOR->setText(m->NOME_REDATOR);
        LBLNOME_EMITENTE->setText(m->NOME_EMITENTE);
        LBLASSUNTO->setText(m->ASSUNTO);
        TXTASSUNTOPRI->setText(m->ASSUNTO);
        TXTASSUNTO->setTextValue(m->TEXTO);
        LBLIDcep->setText(m->IDcep);
        TXTNUMERO->setText(m->NUMERO);
        TXTCOMPLEMENTO->setText(m->COMPLEMENTO);
        LBLsMSG->setText(m->sMSG);
        LBLSTATUS_MSG->setText(m->STATUS_MSG);
        LBLFCEMISSAO_CORREIO->setText(m->EMISSAO);
        LBLSPS_MSG->setText(m->SPS.textoBruto());
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void SIS_FRMCORREIO::BTENVIAR_Click()
{
    trap("S-0111-00014", "BTENVIAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        ATUALIZAR_STATUS_MERIDANO();
        trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [this] {
            NovaMensagem m;
            m.cUS_Dest = LBLCUS->text();
            m.TIPO_REMETENTE = CMBTIPO_REMETENTE->Text();
            m.NOME_REDATOR = core::SESSAO().USUARIO;
            m.NOME_EMITENTE = LBLDESTINATARIO->text();
            m.ASSUNTO = TXTASSUNTOPRI->text();
            m.TEXTO = TXTASSUNTO->Text();
            m.IDcep = LBLIDcep->text();
            m.NUMERO = TXTNUMERO->text();
            m.COMPLEMENTO = TXTCOMPLEMENTO->text();
            m.sMSG = LBLsMSG->text();
            m.CUS = core::SESSAO().CUS;
            m.SPS = LBLSPS_NEW->text();
            m.DT_EM = QDate::fromString(G_DATA_HOJE_ISO, Qt::ISODate);
            m.HR_EM = sistema::agora().time();
            INCLUIR_SIS_CORREIO(m);
        });
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

bool SIS_FRMCORREIO::gravarLeituraOuArquivo()
{
    if (LBLNR_MSG->text().isEmpty()) return false;
    const long long nr = LBLNR_MSG->text().toLongLong();
    const QString palavra = acao();
    const auto sps = STATUS_DA_ACAO(palavra);
    const Valor carregado = LBLSPS_MSG->text().isEmpty() ? Valor() : Valor(LBLSPS_MSG->text());
    // the log writer has no trap of its own: its failure reaches the button's
    const bool gravado = core::PASSO_GUARDADO([&] {
        core::EXIGIR_STATUS("SIS_CORREIO", "NR_MSG", nr, "SPS", carregado);
        trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [&] { ATUALIZAR_SIS_CORREIO(nr, sps, false); });
        GRAVAR_SIS_CORREIO_ARQPOSICAO(nr, palavra, QDate::fromString(G_DATA_HOJE_ISO, Qt::ISODate),
                                      sistema::agora().time());
    });
    if (gravado && sps) LBLSPS_MSG->setText(QString::number(*sps));
    return gravado;
}

void SIS_FRMCORREIO::BTLER_Click()
{
    trap("S-0111-00008", "BTLER_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("LER"));
        ATUALIZAR_STATUS_MERIDANO();
        if (!gravarLeituraOuArquivo()) {
            // moved at another workstation: back to the mailbox as it stands now
            LBLNR_MSG->clear();
            LBLPOSICAO_MSG->clear();
            BTCANCELAR_Click();
            return;
        }
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::BTARQUIVAR_Click()
{
    trap("S-0111-00003", "BTARQUIVAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ARQUIVAR"));
        ATUALIZAR_STATUS_MERIDANO();
        gravarLeituraOuArquivo();
        LBLNR_MSG->clear();
        LBLPOSICAO_MSG->clear();
        CARREGAR_GRIDCORREIO();
        BTCANCELAR_Click();
    });
}

void SIS_FRMCORREIO::BTEXCLUIR_Click()
{
    trap("S-0111-00004", "BTEXCLUIR_Click", [this] {
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), SIM_NAO, QStringLiteral("ATENÇÃO")) ==
            RESP_SIM) {
            LBLPROCESSO->setText(QStringLiteral("EXCLUIR"));
            // a deletion moves no status, whatever an earlier action left in LBLSPS_NEW
            trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [this] {
                if (!LBLNR_MSG->text().isEmpty()) ATUALIZAR_SIS_CORREIO(LBLNR_MSG->text().toLongLong(), std::nullopt, true);
            });
        }
        LBLNR_MSG->clear();
        LBLPOSICAO_MSG->clear();
        CARREGAR_GRIDCORREIO();
        BTCANCELAR_Click();
    });
}

void SIS_FRMCORREIO::BtImp_Click()
{
    trap("S-0111-00005", "BtImp_Click", [] { mensagem(QStringLiteral("AGUARDE EM BREVE -PROXIMAS VERSOES")); });
}

void SIS_FRMCORREIO::BTCANCELAR_Click()
{
    trap("S-0111-00101", "BTCancelar_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::BtSair_Click()
{
    trap("S-0111-00102", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMCORREIO::BTAJUDA_Click()
{
    trap("S-0111-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

// ---------------------------------------------------------------------------------------------
// The mailbox

void SIS_FRMCORREIO::AJUSTAR_GRIDCORREIO()
{
    trap("S-0111-00026", "AJUSTAR_GRIDCORREIO", [this] {
        BtImp->hide();
        GRIDCORREIO->Clear();
        GRIDCORREIO->setCols(8);
        GRIDCORREIO->setRows(1);
        GRIDCORREIO->setFixedRows(1);
        GRIDCORREIO->setFixedCols(0);
        GRIDCORREIO->setRow(0);
        GRIDCORREIO->setCol(0);
        struct Coluna {
            const char* titulo;
            int largura;
            int alinhamento;
        };
        const Coluna colunas[] = {{"STATUS", 1200, 4},     {"EMITENTE", 5000, 1}, {"DATA EMISSÃO", 1500, 4},
                                  {"HORA", 1300, 4},       {"ASSUNTO", 10000, 1}, {"SITUACÃO", 2500, 1},
                                  {"REDATOR", 2500, 1},    {"MSG", 1500, 1}};
        for (int c = 0; c < 8; ++c) {
            GRIDCORREIO->setTextMatrix(0, c, u(colunas[c].titulo));
            GRIDCORREIO->setColWidth(c, colunas[c].largura);
            GRIDCORREIO->setColAlignment(c, colunas[c].alinhamento);
        }
        GRIDCORREIO->show();
    });
}

void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO()
{
    trap("S-0111-00025", "CARREGAR_GRIDCORREIO", [this] {
        if (GRIDCORREIO->Rows() > 1) AJUSTAR_GRIDCORREIO();
        const QString visao = CMBOPCAO->Text();
        const auto linhas =
            CARREGAR_CAIXA_CORREIO({core::SESSAO().CUS, LBLNR_MSG->text(), visao, CMBORDENAR->Text()});
        if (linhas.empty()) {
            // the count says what the grid holds now
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> 0 Items"));
            LBLAJUDA->setBackColor(RGB_ERRO);
            const QString aviso = AVISO_CAIXA_VAZIA(visao);
            if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
            return;
        }
        GRIDCORREIO->setRows(static_cast<int>(linhas.size()) + 1);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const LinhaCorreio& l = linhas[i];
            const int r = static_cast<int>(i) + 1;
            const QString celulas[] = {l.STATUS_MSG, l.NOME_EMITENTE, l.DT_EM, l.HR_EM,
                                       l.ASSUNTO,    l.SITUACAO,      l.NOME_REDATOR, l.NR_MSG};
            for (int c = 0; c < 8; ++c) GRIDCORREIO->setTextMatrix(r, c, celulas[c]);
        }
        GRIDCORREIO->setRow(GRIDCORREIO->Rows() - 1);
        GRIDCORREIO->show();
        LBLITENSELECIONADOS->setText("Foram selecionados >> " + QString::number(linhas.size()) + " Items");
        LBLITENSELECIONADOS->show();
        LBLAJUDA->setBackColor(RGB_OK);
        const QString aviso = AVISO_CAIXA_COM_MENSAGENS(visao);
        if (!aviso.isEmpty()) LBLAJUDA->setText(aviso);
        // each row in its priority's colour
        const int atual = GRIDCORREIO->Row();
        for (int r = 1; r < GRIDCORREIO->Rows(); ++r) {
            const long long cor = COR_PRIORIDADE(GRIDCORREIO->TextMatrix(r, 0));
            GRIDCORREIO->setRow(r);
            for (int c = 0; c < 8; ++c) {
                GRIDCORREIO->setCol(c);
                GRIDCORREIO->setCellBackColor(cor);
            }
        }
        GRIDCORREIO->setRow(atual);
        GRIDCORREIO->setCol(0);
    });
}

void SIS_FRMCORREIO::GRIDCORREIO_DblClick()
{
    trap("S-0111-00031", "GRIDCORREIO_DblClick", [this] {
        if (GRIDCORREIO->Rows() <= 1) return;
        const int r = GRIDCORREIO->Row();
        LBLNR_MSG->setText(GRIDCORREIO->TextMatrix(r, 7));
        LBLPOSICAO_MSG->setText(GRIDCORREIO->TextMatrix(r, 5));
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// Sender and contact address

void SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click()
{
    trap("S-0111-00036", "CMBTIPO_REMETENTE_Click ", [this] {
        if (CMBTIPO_REMETENTE->Text().isEmpty()) return;
        const long long tipo =
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_REMETENTE, "sis_correio_idremetente", "TIPO_REMETENTE", "IDtREMT");
        LBLIDtREMT->setText(QString::number(tipo));
        if (tipo == 1) {
            mostrarAba(2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            TABGERAL->setTab(2);
        } else if (tipo == 2) {
            mostrarAba(2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            mostrarAba(1, {FRARAZAOSOCIAL, FRAOPCSTRAZAO});
            CMBTIPORAZAO->Clear();
            for (const QString& t : TIPOS_RAZAO_PESQUISA()) CMBTIPORAZAO->AddItem(t);
            CMBTIPORAZAO->setListIndex(-1);
            SELECIONAR_OPCAO_PESQUISA();
            TABGERAL->setTab(1);
        } else if (tipo == 3) {
            services::CARREGAR_COMBO_TABELA(*CMBCIDADE, "ZTR_CIDADE", "CIDADE");
            mostrarAba(2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            mostrarAba(4, {FRACONTATO});
            TABGERAL->setTab(4);
        }
    });
}

void SIS_FRMCORREIO::CMBCIDADE_Click()
{
    trap("S-0111-00028", "CMBCIDADE_Click", [this] {
        const auto cidade = BUSCAR_UF_DDD_CIDADE(CMBCIDADE->Text());
        if (!cidade) return;
        if (!cidade->UF.ehNulo()) LBLUF->setText(cidade->UF.texto());
        if (!cidade->DDD.ehNulo()) TXTDDD->setText(cidade->DDD.texto());
    });
}

void SIS_FRMCORREIO::MSKCEP_KeyPress(int& KeyAscii)
{
    trap("S-0111-00032", "MSKCEP_KeyPress", [this, &KeyAscii] {
        if (KeyAscii != 13) return;
        G_CONTEXTO = QStringLiteral("CORREIO");
        G_CEP = MSKCEP->text();
        // the shared lookup; an unknown or empty code keeps the address as typed
        if (const auto e = services::BUSCAR_ENDERECO_CEP(MSKCEP->text() == MSKCEP->textoVazio() ? QString()
                                                                                                : MSKCEP->text())) {
            TXTENDERECO->setText(e->ENDERECO);
            TXTBAIRRO->setText(e->BAIRRO);
            CMBCIDADE->setTextValue(e->CIDADE);
            LBLUF->setText(e->UF);
            if (!e->DDD.isEmpty()) TXTDDD->setText(e->DDD);
            LBLIDcep->setText(e->IDcep.texto());
        }
        TXTNUMERO->setEnabled(true);
        SetFocus(TXTNUMERO);
    });
}

void SIS_FRMCORREIO::LBLDESTINATARIO_Click()
{
    trap("S-0111-00032", "LBLDESTINATARIO_Click", [this] {
        LBLDESTINATARIO->clear();
        CMBDESTINATARIO->setTextValue(QString());
        LBLCUS->clear();
        FRAUSUARIO_SEL->hide();
        FRAUSUARIO->show();
        FRAANOTAR_MSG->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The party search

void SIS_FRMCORREIO::CMBTIPORAZAO_Click()
{
    trap("P029049", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->Text().isEmpty()) return;
        LBLIDtRS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
    });
}

void SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA()
{
    trap("P029053", "SELECIONAR_OPCAO_PESQUISA", [this] {
        FRAOPCSTRAZAO->show();
        FRADOC->hide();
        FRAGRID->hide();
        FRATELEFONE->hide();
        GRIDRAZAO->show();
        AJUSTAR_GRIDSELRAZAO();
        if (OPTPESQ_NOME->Value()) {
            FRAGRID->show();
        } else if (OPTPESQFONE->Value()) {
            FRATELEFONE->show();
            CMBFONE->setTextValue(QStringLiteral("COMERCIAL"));
            CMBFONE_Click();
            CMBFONE->setEnabled(false);
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            CMBDOC->Clear();
            for (const char* d : {"CNPJ", "CPF", "RG", "IE"}) CMBDOC->AddItem(u(d));
            CMBDOC->setTextValue(QStringLiteral("CPF"));
            CMBDOC_Click();
            FRADOC->show();
        }
    });
}

void SIS_FRMCORREIO::CMBDOC_Click()
{
    trap("P029054", "CMBDOC_Click", [this] {
        const QString k = CMBDOC->Text();
        if (k.isEmpty()) return;
        MSKCNPJ->hide();
        MSKCPF->hide();
        TXTDOC->hide();
        LIMPAR_CLIENTE();
        LBLMDOC->setText("INFORME O " + k + " E TECLE ENTER");
        if (k == QLatin1String("CNPJ")) {
            MSKCNPJ->show();
            esvaziar(MSKCNPJ);
            SetFocus(MSKCNPJ);
        } else if (k == QLatin1String("CPF")) {
            MSKCPF->show();
            MSKCPF->setEnabled(true);
            esvaziar(MSKCPF);
            setTabIndex(MSKCPF, 0);  // first in the tab order, the focus left where it is
        } else {
            TXTDOC->clear();
            TXTDOC->show();
            SetFocus(TXTDOC);
        }
    });
}

void SIS_FRMCORREIO::CMBFONE_Click()
{
    trap("P029055", "CMBFONE_Click", [this] {
        const QString k = CMBFONE->Text();
        if (k.isEmpty()) return;
        esvaziar(MSKFONE);
        AJUSTAR_GRIDSELRAZAO();
        if (k == QLatin1String("CELULAR")) {
            LBLMTEL->setText(QStringLiteral("INFORME O CELULAR E TECLE ENTER"));
            setTabIndex(MSKFONE, 0);
        } else if (k == QLatin1String("RESIDENCIAL")) {
            LBLMTEL->setText(QStringLiteral("INFORME O FONE RESIDENCIAL E TECLE ENTER"));
            SetFocus(MSKFONE);
        } else if (k == QLatin1String("COMERCIAL")) {
            LBLMTEL->setText(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
            SetFocus(MSKFONE);
        }
    });
}

void SIS_FRMCORREIO::AJUSTAR_GRIDSELRAZAO()
{
    trap("P029047", "AJUSTAR_GRIDSELRAZAO", [this] {
        if (GRIDRAZAO->Row() < 1 && GRIDRAZAO->Cols() == 8) return;  // already empty and titled
        GRIDRAZAO->Clear();
        GRIDRAZAO->setCols(1);
        GRIDRAZAO->setRows(1);
        GRIDRAZAO->setFixedRows(1);
        GRIDRAZAO->setFixedCols(0);
        GRIDRAZAO->setCols(8);
        GRIDRAZAO->setRow(0);
        GRIDRAZAO->setCol(0);
        struct Coluna {
            const char* titulo;
            int largura;
            int alinhamento;
        };
        const Coluna colunas[] = {{"CODIGO", 900, 4},          {"RAZÃO SOCIAL", 6000, 1},  {"TIPO RAZÃO", 1600, 4},
                                  {"TELEFONE", 1100, 4},       {"CONTATO PRINCIPAL", 2500, 1},
                                  {"CIDADE-BAIRRO", 4000, 1},  {"ESTADO/UF", 2100, 1},     {"DOCUMENTO", 4000, 1}};
        for (int c = 0; c < 8; ++c) {
            GRIDRAZAO->setTextMatrix(0, c, u(colunas[c].titulo));
            GRIDRAZAO->setColWidth(c, colunas[c].largura);
            GRIDRAZAO->setColAlignment(c, colunas[c].alinhamento);
        }
    });
}

QString SIS_FRMCORREIO::tipoConsultaRazao() const
{
    if (OPTPESQFONE->Value()) return QStringLiteral("TELEFONE");
    if (OPTPESQ_DOCUMENTO->Value()) return QStringLiteral("DOCUMENTO");
    return {};
}

void SIS_FRMCORREIO::CARREGAR_GRIDSELRAZAO()
{
    trap("P029048", "CARREGAR_GRIDSELRAZAO", [this] {
        AJUSTAR_GRIDSELRAZAO();
        FiltroRazao f;
        f.tipoRazao = CMBTIPORAZAO->Text();
        if (OPTPESQ_NOME->Value()) {
            f.pesquisa = PesquisaRazao::Nome;
            f.nome = TXTPESQUISA->text();
            f.casamento = OPTQQPARTE->Value()  ? CasamentoNome::Contem
                          : OPTCOMECA->Value() ? CasamentoNome::Comeca
                          : OPTFIM->Value()    ? CasamentoNome::Termina
                                               : CasamentoNome::Nenhum;
        } else if (OPTPESQFONE->Value()) {
            f.pesquisa = PesquisaRazao::Telefone;
            f.telefone = MSKFONE->text();
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            f.pesquisa = PesquisaRazao::Documento;
            f.tipoDocumento = CMBDOC->Text();
            f.documento = f.tipoDocumento == QLatin1String("CNPJ")  ? MSKCNPJ->text()
                          : f.tipoDocumento == QLatin1String("CPF") ? MSKCPF->text()
                                                                    : TXTDOC->text();
        }
        const auto linhas = PESQUISAR_RAZAO(f);
        if (linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
            return;
        }
        GRIDRAZAO->setRows(static_cast<int>(linhas.size()) + 1);
        for (size_t i = 0; i < linhas.size(); ++i)
            for (int c = 0; c < 8; ++c) GRIDRAZAO->setTextMatrix(static_cast<int>(i) + 1, c, linhas[i].value(c));
        GRIDRAZAO->setRow(GRIDRAZAO->Rows() - 1);
        GRIDRAZAO->show();
    });
}

void SIS_FRMCORREIO::CONSISTE_CADASTRO()
{
    trap("P029060", "CONSISTE_CADASTRO", [this] {
        G_VER.clear();
        const QString tipo = tipoConsultaRazao();
        auto falha = [this](const QString& texto, QWidget* foco) {
            mensagem(texto);
            if (foco) SetFocus(foco);
            G_VER = QStringLiteral("VER");
        };
        const QString fim = QStringLiteral(" OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
        if (tipo.isEmpty()) return falha(QStringLiteral("NÃO FOI SELECIONADO O TIPO DE CONSULTA"), nullptr);
        if (tipo == QLatin1String("TELEFONE")) {
            if (MSKFONE->text() == MSKFONE->textoVazio())
                falha("FAVOR INFORMAR O NUMERO DO TELEFONE" + fim, MSKFONE);
            return;
        }
        const QString k = CMBDOC->Text();
        if (k == QLatin1String("CPF")) {
            if (MSKCPF->text() == MSKCPF->textoVazio()) falha("FAVOR INFORMAR O NUMERO DO CPF" + fim, MSKCPF);
        } else if (k == QLatin1String("CNPJ")) {
            if (MSKCNPJ->text() == MSKCNPJ->textoVazio()) falha("FAVOR INFORMAR O NUMERO DO CNPJ" + fim, MSKCNPJ);
        } else if (TXTDOC->text().isEmpty()) {
            TXTDOC->clear();
            if (k == QLatin1String("RG"))
                falha("FAVOR INFORMAR O NUMERO DO RG" + fim, TXTDOC);
            else if (k == QLatin1String("IE"))
                falha("FAVOR INFORMAR O NUMERO DA IE" + fim, TXTDOC);
            else {
                SetFocus(TXTDOC);
                G_VER = QStringLiteral("VER");
            }
        }
    });
}

void SIS_FRMCORREIO::ENTRADA_DOCUMENTO_KeyPress(QWidget* entrada, const char* codigo, const char* nome, int& KeyAscii)
{
    trap(codigo, nome, [this, entrada, &KeyAscii] {
        const auto* caixa = qobject_cast<QLineEdit*>(entrada);
        if (caixa && caixa->text().isEmpty()) return;
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        const bool enter = KeyAscii == 13;
        KeyAscii = 0;
        if (!enter) return;
        CONSISTE_CADASTRO();
        if (G_VER == QLatin1String("VER")) return;
        LIMPAR_CLIENTE();
        CARREGAR_GRIDSELRAZAO();
    });
}

void SIS_FRMCORREIO::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("P029044", "TXTPESQUISA_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == ',') {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii == 13 && !TXTPESQUISA->text().isEmpty()) {
            KeyAscii = 0;
            CARREGAR_GRIDSELRAZAO();
        }
    });
}

void SIS_FRMCORREIO::TXTPESQUISA_Change()
{
    trap("P029042", "TXTPESQUISA_Change", [this] {
        if (FRAGRID->title() == u(MODO_DIGITACAO) && !TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDSELRAZAO();
    });
}

void SIS_FRMCORREIO::LBLMNOMECLIENTE_Click()
{
    trap("P029064", "LBLMNOMECLIENTE_Click", [this] {
        if (FRAGRID->title() == u(MODO_ENTER))
            FRAGRID->setTitle(u(MODO_DIGITACAO));
        else if (FRAGRID->title() == u(MODO_DIGITACAO))
            FRAGRID->setTitle(u(MODO_ENTER));
    });
}

void SIS_FRMCORREIO::LBLLIMPARPESQUISA_Click()
{
    trap("P029045", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void SIS_FRMCORREIO::LIMPAR_CLIENTE()
{
    trap("P029056", "LIMPAR_CLIENTE", [this] {
        LBLCRS->clear();
        for (Rotulo* r : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLemail, LBLNUMERO,
                          LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
            r->clear();
    });
}

void SIS_FRMCORREIO::LBLRAZAOSOCIAL_Click()
{
    trap("P029043", "LBLRAZAOSOCIAL_Click ", [this] {
        OPTPESQ_NOME->setValue(true);
        SELECIONAR_OPCAO_PESQUISA();
        LIMPAR_CLIENTE();
        TXTPESQUISA->clear();
        LBLPROCESSO->setText(QStringLiteral("SELECIONANDO RAZAO"));
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::GRIDRAZAO_Click()
{
    trap("P029057", "GRIDRAZAO_Click", [this] {
        if (GRIDRAZAO->Rows() < 2) return;
        if (OPTPESQ_NOME->Value() && TXTPESQUISA->text().isEmpty()) return;
        if (GRIDRAZAO->Row() < 1) return;
        LBLCRS->setText(GRIDRAZAO->TextMatrix(GRIDRAZAO->Row(), 0));
        if (!services::VERIFICAR_CADASTRO_FORNECEDOR_COMPRA(LBLCRS->text().toLongLong(), LBLPSE->text().toLongLong()))
            return;
        MOSTRAR_RAZAO();
        BTCANCELAR->show();
    });
}

void SIS_FRMCORREIO::MOSTRAR_RAZAO()
{
    trap("P029058", "MOSTRAR_RAZAO", [this] {
        const auto d = BUSCAR_RAZAO_CORREIO(LBLIDtRS->text(), LBLCRS->text().toLongLong());
        if (!d) {
            mensagem(QStringLiteral("NAO HA DADOS NA TABELA !"));
        } else {
            LBLTIPORAZAO->show();
            if (d->temTipo) LBLTIPORAZAO->setText(d->tipo);
            LBLRAZAOSOCIAL->setText(d->nome);
            LBLENDERECO->setText(d->endereco);
            LBLNUMERO->setText(d->numero);
            LBLCOMPLEMENTO->setText(d->complemento);
            LBLBAIRRO->setText(d->bairro);
            LBLCIDADE->setText(d->cidade);
            LBLTELEFONE->setText(d->telefone);
            LBLUF->setText(d->uf);
            LBLemail->setText(d->email);
            LBLddd->setText(d->ddd);
            LBLCEP->setText(d->cep);
            LBLCLASSE->setText(d->classe.texto());
            LBLCONTATO_PRINCIPAL->setText(d->contato);
            const QString classe = d->classe.textoBruto();
            if (d->classe.ehNulo()) {
                G_CLASSE_RS = QStringLiteral("0");
                LBLIERG->hide();
                LBLCNPJCPF->hide();
            } else {
                G_CLASSE_RS = classe;
                if (classe == QLatin1String("F") || classe == QLatin1String("J")) {
                    LBLIERG->show();
                    LBLCNPJCPF->show();
                    LBLIERG->setText(d->ieRg);
                    LBLCNPJCPF->setText(d->cnpjCpf);
                    MascaraEdicao* m = classe == QLatin1String("F") ? MSKCPF : MSKCNPJ;
                    m->setTextValue(d->cnpjCpf.isEmpty() ? m->textoVazio() : d->cnpjCpf);
                }
            }
        }
        for (QWidget* w : {static_cast<QWidget*>(GRIDRAZAO), static_cast<QWidget*>(FRADOC),
                           static_cast<QWidget*>(FRAGRID), static_cast<QWidget*>(FRATELEFONE),
                           static_cast<QWidget*>(FRAOPCSTRAZAO)})
            w->hide();
    });
}

}  // namespace desk
