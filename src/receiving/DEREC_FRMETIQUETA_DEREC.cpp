/*
 * Drives the label screen as a state machine whose state is the action word in the hidden
 * LBLPROCESSO and the process code in LBLPSE. Choosing a process, pressing Enter on a document
 * number, searching or cancelling changes the word, and the methods that fill combos, show buttons
 * and open tabs branch on it. Internal labels are numbered and printed in one step; loose labels
 * are first confirmed into a list, then printed from it; documents are looked up by NF-e number.
 * The word must be written before the screen is prepared again, and a printer taken before
 * printing.
 */
#include "DEREC_FRMETIQUETA_DEREC.h"
#include "codigos.h"

#include "etiquetas.h"
#include "filtros_rmr.h"
#include "listas_rmr.h"

#include "processo/ligacoes.h"

#include "services/combos.h"
#include "services/grades.h"
#include "services/consultas_gerais.h"
#include "services/razao_social.h"
#include "services/relatorio.h"

#include "fiscal/documentos_fiscais.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/impressao.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// Lets through Backspace (8), Enter (13) and the digits, codes 48 to 57. Enter has to pass because
// two of the number boxes act on 13 after this test; a letter such as 'A' (65) or the minus sign
// (45) gives false, and the handlers then set the key to 0.
bool ehTecla(int k)
{
    return k == 8 || k == 13 || (k >= '0' && k <= '9');
}

// The largest start number of the internal labels: their numbers stay far inside 64 bits.
constexpr long long MAIOR_NUMERO_INTERNO = 999'999'999'999'999LL;

// The loose-volume grid's columns (VolumeAvulso::celulas); the item keeps the default width.
using services::grade::CENTRO;
using services::grade::ESQUERDA;
using services::grade::SEM_ALINHAMENTO;
// AJUSTAR_GRIDVOLAVULSO sets the grid to seven columns with a number of its own, so adding or
// removing an entry here means changing that number as well.
const services::grade::Coluna COLUNAS_VOLUMES_AVULSOS[] = {{"ITEM", ModeloGrade::LARGURA_PADRAO, SEM_ALINHAMENTO},
                                                           {"NOTA FISCAL", 2000, SEM_ALINHAMENTO},
                                                           {"PN CLIENTE", 2000, SEM_ALINHAMENTO},
                                                           {"RAZAO SOCIAL", 5000, SEM_ALINHAMENTO},
                                                           {"TRANSPORTADORA", 5000, ESQUERDA},
                                                           {"VOL TOTAL", 1000, CENTRO},
                                                           {"VOL NF", 1000, CENTRO}};

}  // namespace

DEREC_FRMETIQUETA_DEREC::DEREC_FRMETIQUETA_DEREC() : TelaProtocolo("DEREC_FRMETIQUETA_DEREC")
{
    setWindowTitle(QStringLiteral("ETIQUETA DEREC"));
    // The tabs start at 120 and are 11760 wide, so they end at 11880 and leave the same margin of
    // 120 on the right.
    setFixedSize(px(12000), px(9000));
    // The controls come first: ligarEventos copies their pointers into its tables, so they must
    // already exist by then.
    criarControles();
    ligarEventos();
}

void DEREC_FRMETIQUETA_DEREC::criarControles()
{
    // Each row gives the member that receives the control, its name, left, top, width, height and,
    // where there is one, its text. Positions count from the parent, so CMBSEL at 120, 300 lies
    // inside FRAOPCAO.
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 6600, 780, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 3600, 315}});
    // the label printer a print took, under its word once there is one
    tabela<Rotulo>(FRAOPCAO, {{&LBLMPRINT, "LBLMPRINT", 3780, 330, 1380, 285, "IMPRESSORA .:"},
                              {&LBLPRINT, "LBLPRINT", 5220, 330, 1320, 285}});
    LBLMPRINT->hide();
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 6840, 120, 5040, 720}});
    LBLAJUDA->setWordWrap(true);

    // These labels are the screen's working memory, not its display: handlers write codes into
    // them as text and other methods read them back, such as LBLPSE for the process. A label can
    // be empty, so code that needs a number from one has to supply a default.
    ocultos(this, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLIDF_EM, "LBLIDF_EM"},
                   {&LBLTpNf, "LBLTpNf"},
                   {&LBLIDmDF, "LBLIDmDF"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLIDcRS, "LBLIDcRS"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLNR_FISCAL, "LBLNR_FISCAL"},
                   {&LBLIDtRMX, "LBLIDtRMX"},
                   {&LBLMDF, "LBLMDF"},
                   {&LBLIDtransp, "LBLIDtransp"},
                   {&LBLMODFRETE, "LBLMODFRETE"},
                   {&LBLcFRETE, "LBLcFRETE"},
                   {&LBLIDtCTRLS, "LBLIDtCTRLS"},
                   {&LBLTTCM, "LBLTTCM"},
                   {&LBLRMX, "LBLRMX"},
                   {&LBLCNOP, "LBLCNOP"},
                   {&LBLPRNF, "LBLPRNF"},
                   {&LBLCCSP, "LBLCCSP"},
                   {&LBLSITITEM, "LBLSITITEM"}});

    criarAbas();

    tabela<Botao>(this, {{&BTCONFIRMAR, "BTCONFIRMAR", 120, 8160, 1100, 480, "&Confirmar"},
                         {&BTETIQUETA_NFAVULSA, "BTETIQUETA_NFAVULSA", 1260, 8160, 1100, 480, "Vol Avulso"},
                         {&BTETQNOTAFISCAL, "BTETQNOTAFISCAL", 2400, 8160, 1300, 480, "NOTA FISCAL"},
                         {&BTIBM, "BTIBM", 3740, 8160, 900, 480, "IBM"},
                         {&BTIBMNF, "BTIBMNF", 4680, 8160, 900, 480, "IBM NF"},
                         {&BTCANCELA, "BTCANCELA", 8880, 8160, 1000, 480, "Cancelar"},
                         {&BTAJUDA, "BTAJUDA", 9920, 8160, 900, 480, "A&JUDA"},
                         {&BTSAIR, "BTSAIR", 10860, 8160, 1000, 480, "Sair"}});
    BTCANCELA->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA->setToolTip(QStringLiteral(
        "POSSIBILITA O ACESSO A TODAS AS INFORMAÇOES NECESSARIAS PARA ENTENDER O FUNCIONAMENTO DO SISTEMA "));
    // They start hidden because each needs something first: the IBM and NOTA FISCAL buttons a
    // document on the screen, the other two a loose label being filled in.
    for (Botao* b : {BTCONFIRMAR, BTETIQUETA_NFAVULSA, BTETQNOTAFISCAL, BTIBM, BTIBMNF}) b->hide();

    // Free text is ruled out because the chosen texts are later compared with literals or looked
    // up in tables.
    for (Combo* lista : {CMBSEL, CMBTIPO_ETQINTERNA, CMBTIPORAZAO}) lista->setEditable(false);
}

void DEREC_FRMETIQUETA_DEREC::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 960, 11760, 7080);
    // Pages are addressed by position from here on, 0 to 8, so the order of these captions
    // matters: inserting one would shift the later numbers given to pagina, setTabVisible and
    // setTab. Page 0 is renamed when the internal labels open.
    TABGERAL->criarAbas({"Nota Fiscal", "PreNota", QStringLiteral("Razão Social"), "Produto(s)", "NF.Avulsa",
                         "Transporte", "OS", "Resultado", "Pesquisa"});
    // Width and height of a frame that fills a page. On page 1 two frames share that height: the
    // first runs from 60 to 1560, the second starts at 1620 and is 6480 - 1560 = 4920 high, so it
    // ends at 6540, just where a full frame ends.
    const int L = 11520, A = 6480;

    // 0: internal control labels
    tabela<Moldura>(TABGERAL->pagina(0),
                    {{&FRAETIQUETA_INTERNA, "FRAETIQUETA_INTERNA", 60, 60, L, A, "ETIQUETA INTERNA"}});
    // A null first field marks a caption that no member keeps, since its text does not change
    // after creation.
    tabela<Rotulo>(FRAETIQUETA_INTERNA, {{nullptr, "LBLMTIPO_ETQINTERNA", 120, 400, 1600, 285, "TIPO .:"},
                                         {nullptr, "LBLMINICIO", 120, 820, 1600, 285, "INICIO .:"},
                                         {nullptr, "LBLMQTDE", 120, 1240, 1600, 285, "QTDE .:"},
                                         {nullptr, "LBLMFIM", 3600, 820, 700, 285, "FIM .:"},
                                         // what the quantity counts: labels, each with two numbers
                                         {nullptr, "LBLMQTDE_ETIQUETAS", 3600, 1240, 5400, 285,
                                          "ETIQUETAS (CADA ETIQUETA COM DOIS NUMEROS)"},
                                         {&LBLFIM, "LBLFIM", 4360, 820, 2000, 285}});
    tabela<Combo>(FRAETIQUETA_INTERNA, {{&CMBTIPO_ETQINTERNA, "CMBTIPO_ETQINTERNA", 1800, 360, 3000, 315}});
    tabela<CaixaTexto>(FRAETIQUETA_INTERNA,
                       {{&TXTINICIO, "TXTINICIO", 1800, 780, 1600, 315}, {&TXTQTDE, "TXTQTDE", 1800, 1200, 1600, 315}});
    tabela<Botao>(FRAETIQUETA_INTERNA,
                  {{&BTETIQUETA_INTERNA, "BTETIQUETA_INTERNA", 1800, 1700, 1400, 480, "Imprimir"}});
    // Choosing a label type brings it into view, so a print does not start without one.
    BTETIQUETA_INTERNA->hide();

    // 1: the document and its items
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRANOTA, "FRANOTA", 60, 60, L, 1500, "NOTA FISCAL"},
                                          {&FRAPRODUTOS, "FRAPRODUTOS", 60, 1620, L, A - 1560, "PRODUTO(S)"}});
    tabela<Rotulo>(FRANOTA, {{nullptr, "LBLMNR_DF", 120, 300, 1200, 285, "NF-e .:"},
                             {&LBLNR_DF, "LBLNR_DF", 1380, 300, 1400, 285},
                             {nullptr, "LBLMDT_DF", 2900, 300, 900, 285, "DATA .:"},
                             {&LBLDT_DF, "LBLDT_DF", 3840, 300, 1400, 285},
                             {&LBLMODELO_FISCAL, "LBLMODELO_FISCAL", 5400, 300, 5900, 285},
                             {nullptr, "LBLMPRENOTA", 120, 660, 1200, 285, "PRENOTA .:"},
                             {&LBLTIPO_PRENOTA, "LBLTIPO_PRENOTA", 1380, 660, 3900, 285},
                             {&LBLNATUREZA_OPERACAO, "LBLNATUREZA_OPERACAO", 5400, 660, 5900, 285},
                             {nullptr, "LBLMEMISSAO", 120, 1020, 1200, 285, "EMISSÃO .:"},
                             {&LBLDATA_EMISSAO, "LBLDATA_EMISSAO", 1380, 1020, 1400, 285},
                             {&LBLHORA_EMISSAO, "LBLHORA_EMISSAO", 2900, 1020, 1400, 285}});
    // The grid is 11520 - 240 = 11280 wide, 120 short of the frame on either side, and 4480 high:
    // from 300 it ends at 4780, inside the frame's 4920.
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, L - 240, A - 2000, FRAPRODUTOS);
    GRIDPEDIDO->setFixedCols(1);

    // 2: the party
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 60, 60, L, A, "RAZÃO SOCIAL"}});
    tabela<Rotulo>(FRARAZAOSOCIAL, {{&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 120, 300, 11000, 285},
                                    {nullptr, "LBLMENDERECO", 120, 700, 1500, 285, "ENDEREÇO"},
                                    {&LBLENDERECO, "LBLENDERECO", 1680, 700, 5000, 285},
                                    {nullptr, "LBLMNUMERO", 6800, 700, 1000, 285, "NUMERO"},
                                    {&LBLNUMERO, "LBLNUMERO", 7860, 700, 1200, 285},
                                    {nullptr, "LBLMCOMPLEMENTO", 120, 1100, 1500, 285, "COMPL."},
                                    {&LBLCOMPLEMENTO, "LBLCOMPLEMENTO", 1680, 1100, 5000, 285},
                                    {nullptr, "LBLMBAIRRO", 120, 1500, 1500, 285, "BAIRRO"},
                                    {&LBLBAIRRO, "LBLBAIRRO", 1680, 1500, 5000, 285},
                                    {nullptr, "LBLMCIDADE", 120, 1900, 1500, 285, "CIDADE"},
                                    {&LBLCIDADE, "LBLCIDADE", 1680, 1900, 5000, 285},
                                    {nullptr, "LBLMUF", 6800, 1900, 1000, 285, "UF :"},
                                    {&LBLUF_Dest, "LBLUF_Dest", 7860, 1900, 800, 285},
                                    {nullptr, "LBLMCEP", 8800, 1900, 700, 285, "CEP :"},
                                    {&LBLCEP, "LBLCEP", 9560, 1900, 1500, 285},
                                    {nullptr, "LBLMDDD", 120, 2300, 1500, 285, "DDD:"},
                                    {&LBLddd, "LBLddd", 1680, 2300, 800, 285},
                                    {nullptr, "LBLMTELEFONE", 2600, 2300, 1200, 285, "TELEFONE:"},
                                    {&LBLTELEFONE, "LBLTELEFONE", 3860, 2300, 2800, 285},
                                    {nullptr, "LBLMEMAIL", 120, 2700, 1500, 285, "EMAIL"},
                                    {&LBLemail, "LBLemail", 1680, 2700, 6000, 285},
                                    {&LBLMOSTRACPF, "LBLMOSTRACPF", 120, 3100, 1500, 285, "CNPJ"},
                                    {&LBLCNPJCPF, "LBLCNPJCPF", 1680, 3100, 3000, 285},
                                    {&LBLMOSTRARG, "LBLMOSTRARG", 4800, 3100, 900, 285, "I. E:"},
                                    {&LBLIERG, "LBLIERG", 5760, 3100, 3000, 285},
                                    {nullptr, "LBLMCONTATO", 120, 3500, 2400, 285, "CONTATO PRINCIPAL:"},
                                    {&LBLCONTATO_PRINCIPAL, "LBLCONTATO_PRINCIPAL", 2580, 3500, 6000, 285}});

    // 4: loose labels
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAETIQUETA_AVULSA, "FRAETIQUETA_AVULSA", 60, 60, L, A, "NF.AVULSA"}});
    QWidget* f = FRAETIQUETA_AVULSA;
    tabela<Rotulo>(f, {{&LBLTIPORS, "LBLTIPORS", 120, 400, 2000, 285, "TIPO RS :"},
                       {nullptr, "LBLMRAZAOSOCIAL", 120, 1240, 2000, 285, "RAZÃO SOCIAL .:"},
                       {nullptr, "LBLMTRANSPORTADORA", 120, 2080, 2000, 285, "TRANSPORTADORA"},
                       {nullptr, "LBLMNR_DF_AVULSA", 120, 2920, 2000, 285, "NOTA FISCAL .:"},
                       {nullptr, "LBLMPN_CLIENTE", 120, 3340, 2000, 285, "PN CLIENTE .:"},
                       {nullptr, "LBLMQTDEVOL", 120, 3760, 2000, 285, "QTDE DE VOLUME .:"},
                       {nullptr, "LBLDICA_AVULSA", 120, 4300, 11000, 285,
                        "Informe o Nr da Nota Fiscal de Emissão Propria Tecle o Botao "}});
    tabela<Combo>(f, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 2200, 360, 3000, 315},
                      {&CMBRAZAOSOCIAL, "CMBRAZAOSOCIAL", 2200, 780, 8000, 315},
                      {&CMBTRANSPORTADORA, "CMBTRANSPORTADORA", 2200, 1620, 8000, 315}});
    // The printed label takes the party and carrier names from the first two boxes, not from the
    // combos above them, which just copy their choice in.
    tabela<CaixaTexto>(f, {{&TXTRAZAOSOCIAL, "TXTRAZAOSOCIAL", 2200, 1200, 8000, 315},
                           {&TXTTRANSPORTADORA, "TXTTRANSPORTADORA", 2200, 2040, 8000, 315},
                           {&TXTNR_DF, "TXTNR_DF", 2200, 2880, 1800, 315},
                           {&TXTPN_CLIENTE, "TXTPN_CLIENTE", 2200, 3300, 3000, 315},
                           {&TXTQTDEVOL, "TXTQTDEVOL", 2200, 3720, 1200, 315}});
    tabela<Botao>(f, {{&BTPESQUISA_NF, "BTPESQUISA_NF", 4100, 2860, 500, 360, "..."}});

    // 5: transport and volumes
    tabela<Moldura>(TABGERAL->pagina(5),
                    {{&FRAEXIBIR_TRANSPORTE_CTRLS, "FRAEXIBIR_TRANSPORTE_CTRLS", 60, 60, L, A, "TRANSPORTE"}});
    QWidget* t = FRAEXIBIR_TRANSPORTE_CTRLS;
    tabela<Rotulo>(t, {{nullptr, "LBLMTRANSPORTADORA_DOC", 120, 300, 2300, 285, "TRANSPORTADORA .:"},
                       {&LBLcTP, "LBLcTP", 2500, 300, 900, 285},
                       {&LBLTRANSPORTADORA, "LBLTRANSPORTADORA", 3500, 300, 7800, 285},
                       {nullptr, "LBLMFRETE", 120, 660, 1800, 285, "FRETE .:"},
                       {&LBLMODALIDADE_FRETE, "LBLMODALIDADE_FRETE", 1980, 660, 4500, 285},
                       {&LBLNOME_FRETE, "LBLNOME_FRETE", 6600, 660, 4400, 285},
                       {nullptr, "LBLMCTRLS", 120, 1020, 1800, 285, "COLETA .:"},
                       {&LBLTIPO_CTRLS, "LBLTIPO_CTRLS", 1980, 1020, 4500, 285},
                       {&LBLTIPO_COLETA, "LBLTIPO_COLETA", 6600, 1020, 4400, 285}});
    GRIDESPECIEVOL = criar<Grade>("GRIDESPECIEVOL", 120, 1440, L - 240, A - 1600, t);
    GRIDESPECIEVOL->setFixedCols(1);

    // 6: the party's kind and class
    tabela<Rotulo>(TABGERAL->pagina(6), {{&LBLTIPORAZAO, "LBLTIPORAZAO", 120, 300, 4000, 285},
                                         {&LBLCLASSE, "LBLCLASSE", 120, 700, 1000, 285},
                                         {&LBLIBM, "LBLIBM", 120, 1100, 1000, 285}});
    // Their texts serve the code: LBLIBM, for one, holds the "S" that makes MOSTRAR_BOTOES offer
    // the IBM buttons for an invoice.
    for (Rotulo* r : {LBLTIPORAZAO, LBLCLASSE, LBLIBM}) r->hide();

    // 7: the loose-volume list, and the number of the document mode
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, "RESULTADO"},
                                          {&FRAETIQUETA, "FRAETIQUETA", 60, 60, L, 1400, "NOTA FISCAL"}});
    // Both frames of this page start at the same point, so one has to be hidden while the other is
    // in use. The grid's height of 6480 - 420 = 6060 from 300 leaves 120 below it.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 300, L - 240, A - 420, FRARESULTADO);
    tabela<Rotulo>(FRAETIQUETA,
                   {{&LBLPROMPT, "LBLPROMPT", 120, 360, 8000, 285, "INFORME O NUMERO DA NOTA FISCAL E TECLE ENTER"}});
    tabela<CaixaTexto>(FRAETIQUETA, {{&TXTNUMERO, "TXTNUMERO", 120, 760, 2400, 315}});

    // 8: the search frame of label kinds the screen does not offer
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, "PESQUISA"}});
}

void DEREC_FRMETIQUETA_DEREC::ligarEventos()
{
    using Tela = DEREC_FRMETIQUETA_DEREC;
    // Combos report a choice through Click as well, and one plain label, LBLTIPORS, is clickable
    // too, as the way to undo a chosen type.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELA, &Tela::BtCancela_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {CMBTIPO_ETQINTERNA, &Tela::CMBTIPO_ETQINTERNA_Click},
                     {BTETIQUETA_INTERNA, &Tela::BTETIQUETA_INTERNA_Click},
                     {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_Click},
                     {LBLTIPORS, &Tela::LBLTIPORS_Click},
                     {CMBRAZAOSOCIAL, &Tela::CMBRAZAOSOCIAL_Click},
                     {CMBTRANSPORTADORA, &Tela::CMBTRANSPORTADORA_Click},
                     {BTPESQUISA_NF, &Tela::BTPESQUISA_NF_Click},
                     {BTCONFIRMAR, &Tela::BTCONFIRMAR_Click},
                     {BTETIQUETA_NFAVULSA, &Tela::BTETIQUETA_NFAVULSA_Click},
                     {BTETQNOTAFISCAL, &Tela::BTETQNOTAFISCAL_Click},
                     {BTIBM, &Tela::BTIBM_Click},
                     {BTIBMNF, &Tela::BTIBMNF_Click}});
    processo::ligar(this, &Eventos::Change, {{TXTQTDEVOL, &Tela::TXTQTDEVOL_Change}});
    // These handlers get the key code by reference and can replace it; a 0 drops the key.
    processo::ligarTeclas(this, {{CMBSEL, &Tela::CMBSEL_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {TXTINICIO, &Tela::TXTINICIO_KeyPress},
                                 {TXTQTDE, &Tela::TXTQTDE_KeyPress},
                                 {CMBTIPORAZAO, &Tela::CMBTIPORAZAO_KeyPress},
                                 {TXTNR_DF, &Tela::TXTNR_DF_KeyPress}});
}

// ---------------------------------------------------------------------------------------------
// The frame

void DEREC_FRMETIQUETA_DEREC::Form_Load()
{
    trap("D-0268-00000", "Form_Load", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("ETIQUETA DEREC");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // The word has to be in place before INICIAR_TELA, since the methods that lay out the
        // screen read it to pick their branch.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMETIQUETA_DEREC::INICIAR_TELA()
{
    trap("D-0268-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void DEREC_FRMETIQUETA_DEREC::IDENTIFICAR_FORMULARIO()
{
    trap("D-0268-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_ETIQUETA_DEREC.valor());
        // The next three codes are fixed for this screen: own issue, exit and NF-e model. They are
        // kept as text, and CONSISTE turns them back into numbers when it checks a document, so
        // they must be filled before a search.
        LBLIDF_EM->setText(EMISSAO_PROPRIA.texto());
        LBLTpNf->setText(TPNF_SAIDA.texto());
        LBLIDmDF->setText(MODELO_NFE.texto());
    });
}

void DEREC_FRMETIQUETA_DEREC::LIMPAR_CAMPOS()
{
    trap("D-0268-00003", "LIMPAR_CAMPOS", [this] {
        TXTPN_CLIENTE->clear();
        // Drops the party of the previous label, name and codes together, so that a code cannot
        // outlive the name it belongs to. CONSISTE replaces an empty LBLCRS or LBLIDtRS by 0.
        for (Rotulo* r : {LBLRAZAOSOCIAL, LBLCRS, LBLIDtRS, LBLCMZ}) r->clear();
    });
}

void DEREC_FRMETIQUETA_DEREC::CARREGAR_COMBO()
{
    trap("D-0268-00004", "CARREGAR_COMBO", [this] {
        // Just the two label kinds with a form of their own fill lists here; under another word
        // the combos keep their contents.
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("ETQ.AVULSO")) {
            CMBTIPORAZAO->Clear();
            // CMBTIPORAZAO_Click looks the chosen text up in the TIPO_RS column of SIS_RS_IDTIPO
            // to get its code, so these spellings have to agree with that table.
            CMBTIPORAZAO->addItems({"CLIENTE", "EMPRESA", "FORNECEDOR"});
            // With no entry preselected the text is empty, the case in which CMBTIPORAZAO_Click
            // returns without setting a type.
            CMBTIPORAZAO->setCurrentIndex(-1);
            services::CARREGAR_COMBO_TABELA(*CMBTRANSPORTADORA, "sis_rs_transportadora", "RAZAO_SOCIAL");
        } else if (acao == QLatin1String("ETQ.INTERNA")) {
            CMBTIPO_ETQINTERNA->Clear();
            // BTETIQUETA_INTERNA_Click compares the first text literally before it prints, so the
            // two places must change together.
            CMBTIPO_ETQINTERNA->addItems({"Controle Interno", "Auditoria Tecnica"});
            CMBTIPO_ETQINTERNA->setCurrentIndex(-1);
        }
    });
}

bool DEREC_FRMETIQUETA_DEREC::processoDocumento() const
{
    // True for the three processes that start from an existing NF-e. It decides both whether the
    // number box is shown and whether Enter in it is obeyed, which keeps the two in step; the code
    // is read from LBLPSE anew at each call.
    return umDe(plataforma::Processo::lido(LBLPSE->text()),
                {PSE_ETIQUETA_NOTA_FISCAL, PSE_ETIQUETA_IBM_52S, PSE_ETIQUETA_VOLUMES});
}

void DEREC_FRMETIQUETA_DEREC::MOSTRAR_BOTOES()
{
    trap("D-0268-00005", "MOSTRAR_BOTOES", [this] {
        BTSAIR->show();
        // Hiding comes first, so none of these buttons survives from an earlier state.
        // BTETIQUETA_INTERNA is not shown again here: that waits for the choice of a label type.
        for (Botao* b : {BTCANCELA, BTIBM, BTIBMNF, BTETQNOTAFISCAL, BTETIQUETA_INTERNA}) b->hide();
        const QString acao = LBLPROCESSO->text();
        // the loose label's buttons act on the loose-label frame: not under another action word
        if (acao != QLatin1String("ETQ.AVULSO") && acao != QLatin1String("SEL_NF")) {
            // Under the two loose-label words both buttons stay as they are, so a layout during a
            // document search does not take away a Confirmar that typing has already brought up.
            BTCONFIRMAR->hide();
            BTETIQUETA_NFAVULSA->hide();
        }
        // At the start there is nothing to cancel, so BTCANCELA stays hidden.
        if (acao == QLatin1String("INICIAR")) return;
        BTCANCELA->show();
        if (acao != QLatin1String("SEL")) return;
        const QString pse = LBLPSE->text();
        const bool ibm = LBLIBM->text() == QLatin1String("S");
        // With a document on the screen, the 52S process gets the two IBM buttons alone. The
        // invoice process gets BTETQNOTAFISCAL and, when LBLIBM is "S", the IBM pair too. The
        // volumes process gets BTETQNOTAFISCAL alone.
        if (plataforma::Processo::lido(pse) == PSE_ETIQUETA_IBM_52S ||
            (plataforma::Processo::lido(pse) == PSE_ETIQUETA_NOTA_FISCAL && ibm)) {
            BTIBMNF->show();
            BTIBM->show();
        }
        if (plataforma::Processo::lido(pse) == PSE_ETIQUETA_NOTA_FISCAL ||
            plataforma::Processo::lido(pse) == PSE_ETIQUETA_VOLUMES)
            BTETQNOTAFISCAL->show();
    });
}

void DEREC_FRMETIQUETA_DEREC::MOSTRAR_OBJETOS()
{
    trap("D-0268-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        TABGERAL->hide();
        // All tabs close before the branch for the current word opens its own. FRARESULTADO is not
        // among the frames hidden next, which is why the INFORMAR branch, whose number box shares
        // page 7 with it, hides it itself.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (Moldura* m : {FRANOTA, FRAETIQUETA_INTERNA, FRARAZAOSOCIAL, FRAPRODUTOS, FRAETIQUETA_AVULSA,
                           FRAEXIBIR_TRANSPORTE_CTRLS, FRAPESQUISA, FRAETIQUETA})
            m->hide();
        FRAOPCAO->show();
        const QString acao = LBLPROCESSO->text();
        auto aba = [this](int i) { TABGERAL->setTabVisible(i, true); };
        if (acao == QLatin1String("INICIAR")) {
            TABGERAL->show();
            aba(7);
            FRARESULTADO->show();
            // Empties the list as well as the grid, so the volumes of an earlier loose label are
            // gone after a cancel.
            AJUSTAR_GRIDVOLAVULSO();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            TABGERAL->setTab(7);
        } else if (acao == QLatin1String("INFORMAR")) {
            // the document processes ask for the number of their NF-e
            if (processoDocumento()) {
                TABGERAL->show();
                aba(7);
                FRARESULTADO->hide();
                FRAETIQUETA->show();
                TXTNUMERO->clear();
                LBLAJUDA->setText(QStringLiteral("INFORME O NUMERO DA NOTA FISCAL E TECLE ENTER"));
                TABGERAL->setTab(7);
            }
        } else if (acao == QLatin1String("ETQ.AVULSO") || acao == QLatin1String("SEL_NF")) {
            LBLAJUDA->show();
            TABGERAL->show();
            aba(4);
            FRAETIQUETA_AVULSA->show();
            // Lifts the lock that BTCONFIRMAR_Click puts on the frame; without this the next loose
            // label could not be typed.
            FRAETIQUETA_AVULSA->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("Informe os Dados Na Tela e Tecle O Botão Confirmar"));
            TABGERAL->setTab(4);
        } else if (acao == QLatin1String("ETQ.INTERNA")) {
            LBLAJUDA->show();
            TABGERAL->show();
            aba(0);
            TABGERAL->setTabCaption(0, QStringLiteral("Etiqueta Interna"));
            FRAETIQUETA_INTERNA->show();
            LBLAJUDA->setText(
                QStringLiteral("Selecione o Tipo de Etiqueta que Deseja Imprimir ,Informe os Dados e Tecle Imprimir"));
            TABGERAL->setTab(0);
        } else if (acao == QLatin1String("SEL")) {
            LBLAJUDA->show();
            TABGERAL->show();
            for (int i : {1, 2, 5}) aba(i);
            FRANOTA->show();
            FRAPRODUTOS->show();
            FRARAZAOSOCIAL->show();
            FRAEXIBIR_TRANSPORTE_CTRLS->show();
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ETIQUETA_NOTA_FISCAL)
                LBLAJUDA->setText(QStringLiteral("TECLE BOTÃO NOTA FISCAL PARA IMPRIMIR A ETIQUETA DE NOTA FISCAL"));
            TABGERAL->setTab(1);
        }
    });
}

void DEREC_FRMETIQUETA_DEREC::CONSISTE()
{
    trap("D-0268-00007", "CONSISTE", [this] {
        // G_VER carries the result: empty lets the caller go on, "VER" stops it. Clearing it first
        // keeps an earlier refusal from lingering. Under a word other than SEL_NF nothing is
        // checked and it stays empty.
        G_VER.clear();
        if (LBLPROCESSO->text() != QLatin1String("SEL_NF")) return;
        // No party chosen counts as type 0 and party 0. The labels themselves are rewritten, so
        // later readers find "0" and not an empty text.
        if (LBLIDtRS->text().isEmpty()) LBLIDtRS->setText("0");
        if (LBLCRS->text().isEmpty()) LBLCRS->setText("0");
        // a number that is not an NF-e number is one that no document carries
        const auto numero = NUMERO_NOTA(TXTNR_DF->text());
        if (!numero) {
            mensagem(fiscal::DOCUMENTO_NAO_LOCALIZADO_ARQUIVOS);
            G_VER = QStringLiteral("VER");
            return;
        }
        // The upper bounds are the largest signed 16-bit and 32-bit values. A label that yields no
        // number falls back to 0, the same as no party.
        const long long IDtRS = NUMERO_DIGITADO(LBLIDtRS->text(), 0, 32767).value_or(0);
        const long long CRS = NUMERO_DIGITADO(LBLCRS->text(), 0, std::numeric_limits<std::int32_t>::max()).value_or(0);
        // the codes of the labels, 0 for a label that holds none
        const auto codigo = [](const Rotulo* r) { return regras::inteiro(r->text()).value_or(0); };
        // A negative answer just sets G_VER; this method adds no message of its own for it.
        if (!fiscal::VERIFICAR_NF_APTA_CANCELAMENTO(codigo(LBLPSE), codigo(LBLIDF_EM), codigo(LBLIDmDF),
                                                    codigo(LBLTpNf), *numero, IDtRS, CRS))
            G_VER = QStringLiteral("VER");
    });
}

void DEREC_FRMETIQUETA_DEREC::CMBSEL_Click()
{
    trap("D-0268-00009", "CMBSEL_Click", [this] {
        // The two label kinds with a form of their own have their own action words. INFORMAR is
        // the word for the other processes, and under it the document ones ask for a number.
        escolherProcesso({{PSE_ETIQUETA_NF_AVULSA, "ETQ.AVULSO"}, {PSE_ETIQUETA_CONTROLE_INTERNO, "ETQ.INTERNA"}},
                         "INFORMAR");
    });
}

void DEREC_FRMETIQUETA_DEREC::CMBSEL_KeyPress(int& KeyAscii)
{
    // Dropping every typed key leaves picking from the list as the way to choose.
    trap("D-0268-00032", "CMBSEL_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMETIQUETA_DEREC::BTAJUDA_Click()
{
    trap("D-0268-00100", "BTAJUDA_Click", [] {
        // The topic is handed over through a global, so it has to be set before the help screen
        // opens.
        G_TOPICO_AJUDA = QStringLiteral("ENTRADA DE PEÇAS");
        Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true);
    });
}

void DEREC_FRMETIQUETA_DEREC::BtCancela_Click()
{
    trap("D-0268-00101", "BtCancela_Click", [this] {
        // The same steps that end Form_Load: back to the first word, then a new layout from it.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMETIQUETA_DEREC::BTSAIR_Click()
{
    trap("D-0268-00102", "BTSAIR_Click", [this] { Unload(); });
}

void DEREC_FRMETIQUETA_DEREC::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("D-0268-00028", "TXTNUMERO_KeyPress", [&] {
        if (!ehTecla(KeyAscii)) {
            KeyAscii = 0;
            return;
        }
        // Enter counts just while a document process waits for its number. Digits and Backspace
        // also leave here, unchanged, and so reach the box.
        if (KeyAscii != 13 || LBLPROCESSO->text() != QLatin1String("INFORMAR") || !processoDocumento()) return;
        // the document mode: an own exit NF-e of that number
        const auto numero = NUMERO_NOTA(TXTNUMERO->text());
        // A text that is no note number and a number without an exit document both end as an empty
        // optional, so one message serves for the two.
        const auto nrFiscal = numero ? BUSCAR_NR_FISCAL_SAIDA(*numero) : std::nullopt;
        if (!nrFiscal) {
            mensagem(fiscal::DOCUMENTO_NAO_LOCALIZADO_ARQUIVOS);
            return;
        }
        // The number found is stored before the word turns to SEL, so it is already in place when
        // the screen is prepared for the document.
        LBLNR_FISCAL->setText(QString::number(*nrFiscal));
        LBLPROCESSO->setText("SEL");
        INICIAR_TELA();
    });
}

void DEREC_FRMETIQUETA_DEREC::tomarImpressora()
{
    // Finds the label printer registered for the session's computer, shows its name and selects it
    // for the printing that follows. When the lookup gives an empty name, the caption beside it is
    // hidden and the empty name still goes to the selection.
    LBLPRINT->setText(services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("ETIQUETA"), core::SESSAO().ccumrd()));
    LBLMPRINT->setVisible(!LBLPRINT->text().isEmpty());
    services::SELECIONAR_IMPRESSORA(LBLPRINT->text());
}

// ---------------------------------------------------------------------------------------------
// Internal control labels

void DEREC_FRMETIQUETA_DEREC::CMBTIPO_ETQINTERNA_Click()
{
    trap("D-0268-00045", "CMBTIPO_ETQINTERNA_Click", [this] {
        if (!CMBTIPO_ETQINTERNA->text().isEmpty()) BTETIQUETA_INTERNA->show();
    });
}

void DEREC_FRMETIQUETA_DEREC::BTETIQUETA_INTERNA_Click()
{
    trap("D-0268-00102", "BTETIQUETA_INTERNA_Click", [this] {
        // Kept in a variable from the outset, since the print loop overwrites TXTINICIO with the
        // number of each label.
        const auto inicio = NUMERO_DIGITADO(TXTINICIO->text(), 0, MAIOR_NUMERO_INTERNO);
        if (!inicio) {
            mensagem(QStringLiteral("Informe o Numero"));
            return;
        }
        // A quantity of 0 is within the limits here, unlike for loose volumes, and ends in the
        // message that nothing was printed. When there is no quantity, recusa holds the text to
        // show.
        const auto lote = QUANTIDADE_DO_LOTE(TXTQTDE->text(), 0, MAIOR_LOTE_ETIQUETAS_INTERNAS, O_QUE_ETIQUETAS_INTERNAS);
        if (!lote.quantidade) {
            mensagem(lote.recusa);
            return;
        }
        // Copied out because the print batch further down is also named lote and hides this one.
        const long long quantidade = *lote.quantidade;
        tomarImpressora();
        if (CMBTIPO_ETQINTERNA->text() == QLatin1String("Controle Interno")) {
            {
                // The inner braces end the batch: the object is destroyed right after the loop,
                // before the result message is shown.
                impressao::LoteImpressao lote;
                for (G_CONTADOR = 1; G_CONTADOR <= quantidade; ++G_CONTADOR) {
                    // Each label uses two consecutive numbers, so the left one advances by two.
                    // Starting at 100 with three labels, the pairs are 100/101, 102/103 and
                    // 104/105; the counter starts at 1, hence the minus one.
                    const long long esquerda = *inicio + 2 * (G_CONTADOR - 1);
                    // The pair reaches the printing method through the screen, so box and label
                    // must both be written before the call. After the loop LBLFIM still holds the
                    // last number, 105 in that example, which closes the range named in the
                    // message.
                    TXTINICIO->setTextValue(NUMERO_ETIQUETA_INTERNA(esquerda));
                    LBLFIM->setText(NUMERO_ETIQUETA_INTERNA(esquerda + 1));
                    IMPRIMIR_ETIQUETA_INTERNA();
                }
            }
            // what was printed, as every other printout of the screen says it
            mensagem(quantidade > 0
                         ? QStringLiteral("%1 ETIQUETA(S) DE CONTROLE INTERNO IMPRESSA(S) COM SUCESSO - NUMEROS %2 A %3")
                               .arg(quantidade)
                               .arg(NUMERO_ETIQUETA_INTERNA(*inicio), LBLFIM->text())
                         : QStringLiteral("NENHUMA ETIQUETA FOI IMPRESSA: A QTDE INFORMADA É 0"));
        }
        // By now the box may hold the left number of the last label; emptying it makes the user
        // give a start for the next run.
        TXTINICIO->setTextValue(QString());
    });
}

void DEREC_FRMETIQUETA_DEREC::IMPRIMIR_ETIQUETA_INTERNA()
{
    // The namespace prefix is needed: inside the class the plain name finds this method, which
    // takes no arguments, and not the free function that prints.
    trap("D-0268-00002", "BTETQNOTAFISCAL_Click",
         [this] { receiving::IMPRIMIR_ETIQUETA_INTERNA(TXTINICIO->text(), LBLFIM->text()); });
}

void DEREC_FRMETIQUETA_DEREC::TXTINICIO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00590", "TXTItemOCC_KeyPress", [&] {
        // This filters keys and nothing more; the range is checked when the print button is
        // pressed.
        if (!ehTecla(KeyAscii)) KeyAscii = 0;
    });
}

void DEREC_FRMETIQUETA_DEREC::TXTQTDE_KeyPress(int& KeyAscii)
{
    trap("F-0248-00590", "TXTItemOCC_KeyPress", [&] {
        // The limit of the lot is likewise left to the print button, because a number typed digit
        // by digit passes through unfinished values.
        if (!ehTecla(KeyAscii)) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Loose labels

void DEREC_FRMETIQUETA_DEREC::CMBTIPORAZAO_Click()
{
    trap("F-0248-00526", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->text().isEmpty()) return;
        // The type's code is stored and the party combo is then filled for the same type, so the
        // parties on offer belong to the type in LBLIDtRS.
        LBLIDtRS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
        services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
    });
}

void DEREC_FRMETIQUETA_DEREC::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    trap("F-0248-00527", "CMBTIPORAZAO_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMETIQUETA_DEREC::LBLTIPORS_Click()
{
    trap("F-0248-00528", "LBLTIPORS_Click", [this] {
        // Because the combo drops every key, this click on its caption is the way to take a chosen
        // type back. The emptied LBLIDtRS then counts as 0 in CONSISTE.
        CMBTIPORAZAO->setCurrentIndex(-1);
        LBLIDtRS->clear();
    });
}

void DEREC_FRMETIQUETA_DEREC::CMBRAZAOSOCIAL_Click()
{
    trap("F-0248-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // The name is looked up within the chosen type. Nothing is written until a party is found,
        // so a miss leaves the labels and the name box as they were.
        const ParteEscolhida parte = BUSCAR_PARTE_DO_FILTRO(CMBTIPORAZAO->text(), CMBRAZAOSOCIAL->text());
        if (!parte.encontrada) return;
        LBLCRS->setText(parte.CRS);
        LBLIDtRS->setText(parte.IDtRS);
        LBLIDcRS->setText(parte.IDcRS);
        if (!parte.CMZ_nulo) LBLCMZ->setText(parte.CMZ);
        LBLMATRIZ->setText(parte.RAZAO_SOCIAL);
        // The box gets a copy of the name because it is the box that the label prints.
        TXTRAZAOSOCIAL->setTextValue(parte.RAZAO_SOCIAL);
    });
}

void DEREC_FRMETIQUETA_DEREC::CMBTRANSPORTADORA_Click()
{
    trap("D-0271-00007", "CMBTRANSPORTADORA_Click", [this] {
        if (CMBTRANSPORTADORA->text().isEmpty()) return;
        // The code found by name stays on the screen in LBLcTP; the label itself prints the name
        // in the box.
        LBLcTP->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTRANSPORTADORA, "SIS_RS_TRANSPORTADORA", "RAZAO_SOCIAL", "CRS")));
        TXTTRANSPORTADORA->setTextValue(CMBTRANSPORTADORA->text());
    });
}

void DEREC_FRMETIQUETA_DEREC::BTPESQUISA_NF_Click()
{
    trap("F-0248-00529", "CMBRAZAOSOCIAL_Click", [this] {
        if (TXTNR_DF->text().isEmpty()) return;
        // The word has to change before CONSISTE runs, since it skips its checks under another
        // one. It stays SEL_NF even when the document is refused, a word under which the
        // loose-label form remains open.
        LBLPROCESSO->setText("SEL_NF");
        CONSISTE();
        if (G_VER != QLatin1String("VER")) MOSTRAR_DADOS();
    });
}

void DEREC_FRMETIQUETA_DEREC::BTCONFIRMAR_Click()
{
    trap("D-0268-00042", "BTCONFIRMAR_Click", [this] {
        // At least one volume is required, so an accepted quantity gives the list something to
        // print. A refusal returns before the grid, the buttons or the frame are touched.
        const auto lote = QUANTIDADE_DO_LOTE(TXTQTDEVOL->text(), 1, MAIOR_QTDE_VOLUMES_AVULSOS, QStringLiteral("VOLUMES"));
        if (!lote.quantidade) {
            mensagem(lote.recusa);
            return;
        }
        CARREGAR_GRIDVOLAVULSO(*lote.quantidade);
        // the button that prints them is "Vol Avulso" (there is no button "Etiqueta")
        LBLAJUDA->setText(QStringLiteral("Tecle Vol Avulso Para Imprimir a Etiqueta"));
        BTCONFIRMAR->hide();
        // Printing reads the names, the note number and the part number from the boxes again, so
        // locking the frame keeps them equal to the list just built.
        FRAETIQUETA_AVULSA->setEnabled(false);
        BTETIQUETA_NFAVULSA->show();
        TABGERAL->setTabVisible(7, true);
        // Needed because an earlier INFORMAR leaves this frame hidden, and the layout for loose
        // labels does not show it again.
        FRARESULTADO->show();
        TABGERAL->setTab(7);
    });
}

void DEREC_FRMETIQUETA_DEREC::AJUSTAR_GRIDVOLAVULSO()
{
    trap("D-0268-00043", "AJUSTAR_GRIDVOLAVULSO", [this] {
        Grade& g = *GRIDDADOS;
        g.setVisible(true);
        g.setVisible(false);
        g.Clear();
        g.setVisible(true);
        g.setCols(7);
        // The single row is the heading; the volumes add theirs when the list is loaded.
        g.setRows(1);
        g.setRow(0);
        g.setCol(0);
        // The list behind the grid goes with it, so volumes that the grid no longer shows cannot
        // be printed.
        volumesAvulsos_.clear();
        services::grade::escreverCabecalhos(g, COLUNAS_VOLUMES_AVULSOS);
    });
}

void DEREC_FRMETIQUETA_DEREC::CARREGAR_GRIDVOLAVULSO(long long quantidade)
{
    trap("D-0268-00044", "CARREGAR_GRIDVOLAVULSO", [&] {
        // This must come before the list is built, because it empties volumesAvulsos_ along with
        // the grid.
        AJUSTAR_GRIDVOLAVULSO();
        CONTADOR_ITEM = 0;
        volumesAvulsos_ = VOLUMES_AVULSOS(TXTNR_DF->text(), TXTPN_CLIENTE->text(), TXTRAZAOSOCIAL->text(),
                                          TXTTRANSPORTADORA->text(), quantidade);
        // The grid is filled from the same list that the print loop walks, so the rows shown and
        // the labels printed correspond one to one.
        preencherLinhas(*GRIDDADOS, celulasDe(volumesAvulsos_), CONTADOR_ITEM);
    });
}

void DEREC_FRMETIQUETA_DEREC::BTETIQUETA_NFAVULSA_Click()
{
    trap("D-0268-00006", "BTETIQUETA_NFAVULSA_Click", [this] {
        tomarImpressora();
        // Hidden before the loop, so the same list is not printed again by a second click.
        BTETIQUETA_NFAVULSA->hide();
        {
            impressao::LoteImpressao lote;
            // The counter is a global through which IMPRIMIR_ETIQUETA_NF_AVULSA learns which
            // volume to print. With three volumes it runs 1, 2, 3 and rows 0, 1 and 2 are read;
            // with an empty list the body does not run.
            for (G_CONTADOR = 1; G_CONTADOR <= static_cast<long long>(volumesAvulsos_.size()); ++G_CONTADOR)
                IMPRIMIR_ETIQUETA_NF_AVULSA();
        }
        mensagem(QStringLiteral("ETIQUETA IMPRESSA COM SUCESSO!!!!"));
        // the button is gone: the way on is a new label or the exit
        LBLAJUDA->setText(QStringLiteral("ETIQUETAS IMPRESSAS - TECLE Cancelar PARA IMPRIMIR OUTRAS OU Sair"));
    });
}

void DEREC_FRMETIQUETA_DEREC::IMPRIMIR_ETIQUETA_NF_AVULSA()
{
    trap("D-0268-00045", "IMPRIMIR_ETIQUETA_NF_AVULSA", [this] {
        // Between the labels of one run just VOL_NF differs. G_CONTADOR must lie between 1 and the
        // size of the list: at() throws for anything else, including 0, which becomes a huge index
        // after the subtraction.
        receiving::IMPRIMIR_ETIQUETA_NF_AVULSA({TXTRAZAOSOCIAL->text(), TXTTRANSPORTADORA->text(), TXTNR_DF->text(),
                                                volumesAvulsos_.at(static_cast<size_t>(G_CONTADOR - 1)).VOL_NF,
                                                TXTPN_CLIENTE->text()});
    });
}

void DEREC_FRMETIQUETA_DEREC::TXTNR_DF_KeyPress(int& KeyAscii)
{
    trap("D-0268-00028", "TXTNUMERO_KeyPress", [&] {
        if (!ehTecla(KeyAscii)) {
            KeyAscii = 0;
            return;
        }
        // Enter does not confirm by itself; it brings up the button that does.
        if (KeyAscii == 13) BTCONFIRMAR->show();
    });
}

void DEREC_FRMETIQUETA_DEREC::TXTQTDEVOL_Change()
{
    // A changed quantity offers Confirmar as well, so Enter on the note number is not required.
    // The value is judged when that button is pressed, not while it is typed.
    trap("D-0268-00030", "TXTQTDEVOL_Change", [this] { BTCONFIRMAR->show(); });
}

}  // namespace receiving
