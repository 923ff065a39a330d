/*
 * Runs the whole contact register in one window, driven by an action word kept in LBLPROCESSO: the
 * choice in CMBSEL sets it, and MOSTRAR_OBJETOS and MOSTRAR_BOTOES derive the visible pages and
 * buttons from it. A search fills linhas_ and the grid, a click on a row puts the contact's number
 * in contato_, and MOSTRAR_DADOS loads it locked until BtAlterar_Click opens it for editing.
 * Saving goes through CONSISTE, which answers through the global G_VER, and then GRAVAR_AGENDA,
 * which inserts or updates by the action word. Street, district and city come from the postal code
 * lookup and are not typed.
 */
#include "SIS_FRMAGENDA.h"

#include "codigos.h"
#include "comum.h"

#include "agenda.h"

#include "services/grades.h"
#include "services/cep.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "processo/ligacoes.h"
#include "processo/linhas.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

const char* const MODO_DIGITACAO = "GRID DIRETO - DIGITE -BUSCA DETALHADA";
const char* const CEP_NAO_LOCALIZADO =
    "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA "
    "ACESSAR O CADASTRO TECLE O BOTAO CEP !";
const char* const AJUDA_CEP =
    "DIGITE O CEP E TECLE ENTER ,OU SE NÃO DESEJA CADASTRAR O CEP TECLE ENTER OU TECLE O BOTAO CEP E FAÇA A BUSCA DO "
    "ENDEREÇO ";
// The postal-code register of the product family: not part of this program, a pending screen here.
const char* const TELA_CADASTRO_CEP = "SIS_FRMCADASTRO_CEP";

}  // namespace

SIS_FRMAGENDA::SIS_FRMAGENDA() : TelaProcesso(QStringLiteral("SIS_FRMAGENDA"))
{
    setWindowTitle(QStringLiteral("AGENDA ELETRONICA"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The order matters: ligarEventos reads the control pointers that criarControles fills, so no
    // handler can be attached before the controls exist.
    criarControles();
    ligarEventos();
}

// Each table entry gives the address of the member to fill, the control's name, its place and its
// text. A frame has to be created before the controls placed in it, because its pointer is passed
// on as their parent.
void SIS_FRMAGENDA::criarControles()
{
    filaDeBotoes(this, {0, 60, 1000, 1000, 1080},
                 {{&BTAGENDA, "BTAGENDA", "WEB MAIL"},
                  {&BTAGCOMPR, "BTAGCOMPR", "AG.DIARIA"},
                  {&BTCALENDARIO, "BTCALENDARIO", "Calendario"},
                  {&BTCONSULTAR, "BTCONSULTAR", "Consultar"},
                  {&BtAlterar, "BtAlterar", "Alterar"},
                  {&BTCANCELAR, "BTCANCELAR", "Cancelar"},
                  {&BtExcluir, "BtExcluir", "Excluir"},
                  {&BtSalvar, "BtSalvar", "Salvar"},
                  {&BTIMPRIMIR, "BTIMPRIMIR", "Imprimir"},
                  {&BTAJUDA, "BTAJUDA", "A&JUDA"},
                  {&BTSAIR, "BTSAIR", "Sair"}});

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 1200, 11655, 1335, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 600, 4935, 315}, {&CMBOPCAO, "CMBOPCAO", 120, 960, 2895, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 5160, 240, 6375, 885}});
    LBLAJUDA->setWordWrap(true);
    for (Combo* c : {CMBSEL, CMBOPCAO}) c->setEditable(false);
    // These labels are not for the user; they hold state as text. LBLPROCESSO carries the action
    // word, LBLPSE is parsed back in CMBSEL_Click to learn the chosen process, and LBLFORMULARIO
    // gives the context stored when a postal code is looked up.
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11685, 6015);
    // The rest of the class addresses these pages by position: 0 is the contact, 2 the notes and
    // sub-frames, 5 the search with its list, 8 the opening instructions. Inserting or moving a
    // page means changing the numbers in MOSTRAR_OBJETOS and GRIDDADOS_Click as well.
    TABGERAL->criarAbas({"Dados", "Contatos", QStringLiteral("Informaçoes"), "Agenda", "Compromisso", "Direto Grid",
                         "Pesquisar", "Resultado", QStringLiteral("Informação")});
    TABGERAL->setUsesScrollButtons(false);
    criarDados(TABGERAL->pagina(0));
    criarInformacoes(TABGERAL->pagina(2));

    // 5: the search box and the contact list under it (the design's list frame of tab 7 stays
    // hidden, so the list stands on the search page)
    tabela<Moldura>(TABGERAL->pagina(5),
                    {{&FRAGRID, "FRAGRID", 120, 60, 11295, 5400, "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"}});
    tabela<CaixaTexto>(FRAGRID, {{&TXTPESQUISA, "TXTPESQUISA", 120, 360, 3495, 315}});
    TXTPESQUISA->setMaxLength(LIMITE_TEXTO_AGENDA);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 840, 11055, 4440, FRAGRID);

    tabela<Moldura>(TABGERAL->pagina(7), {{&FRARESULTADO, "FRARESULTADO", 120, 60, 11415, 5400}});
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRADADOS, "FRADADOS", 120, 60, 11415, 5400, "AGENDA ELETRONICA"}});
    tabela<Rotulo>(FRADADOS, {{nullptr, "LBLINFORMACAO", 240, 480, 10935, 1500,
                               "ESCOLHA NA LISTA ACIMA: PESQUISAR, PARA ENCONTRAR UM CONTATO PELO APELIDO OU PELO "
                               "NOME E ABRI-LO NA LISTA; INCLUIR, PARA CADASTRAR UM NOVO CONTATO. OS BOTOES "
                               "CALENDARIO E AG.DIARIA ABREM O CALENDARIO E A AGENDA DE COMPROMISSOS."}});
    // The label was created with nullptr in place of a member, so it can be reached only by its
    // name.
    controleComo<Rotulo>("LBLINFORMACAO")->setWordWrap(true);
}

void SIS_FRMAGENDA::criarDados(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRACLIENTE, "FRACLIENTE", 120, 60, 11415, 5400, "DADOS "}});
    tabela<Rotulo>(FRACLIENTE, {{nullptr, "LBLMTIPO", 120, 330, 1800, 285, "TIPO DE CONTATO:"},
                                {nullptr, "LBLMAPELIDO", 4560, 330, 1000, 285, "APELIDO:"},
                                {nullptr, "LBLMNOME", 120, 750, 1800, 285, "Nome:"},
                                {nullptr, "LBLMCEP", 120, 1170, 1800, 285, "CEP:"},
                                {nullptr, "LBLMDDD", 120, 3870, 500, 285, "DDD:"},
                                {nullptr, "LBLMTELEFONE", 1500, 3870, 600, 285, "FONE:"},
                                {nullptr, "LBLMCELULAR", 3480, 3870, 900, 285, "CELULAR:"},
                                {nullptr, "LBLMFAX", 5760, 3870, 500, 285, "FAX:"},
                                {nullptr, "LBLMBIP", 7620, 3870, 500, 285, "BIP:"},
                                {nullptr, "LBLMEMAIL", 120, 4290, 1800, 285, "E-MAIL:"}});
    tabela<Combo>(FRACLIENTE, {{&CMBOPCONTATO, "CMBOPCONTATO", 1980, 300, 2400, 315}});
    CMBOPCONTATO->setEditable(false);
    for (const QString& t : TIPOS_CONTATO()) CMBOPCONTATO->AddItem(t);
    // No type is preselected. The text stays empty until the user chooses, which is what lets
    // CONSISTE ask for the contact type.
    CMBOPCONTATO->setListIndex(-1);
    tabela<CaixaTexto>(FRACLIENTE, {{&TXTAPELIDO, "TXTAPELIDO", 5640, 300, 5640, 315},
                                    {&TXTNOMECLIENTE, "TXTNOMECLIENTE", 1980, 720, 9300, 315},
                                    {&TXTDDD, "TXTDDD", 720, 3840, 660, 315},
                                    {&TXTBIP, "TXTBIP", 8160, 3840, 3120, 315},
                                    {&TXTEMAIL, "TXTEMAIL", 1980, 4260, 9300, 315}});
    tabela<MascaraEdicao>(FRACLIENTE, {{&MSKCEP, "MSKCEP", 1980, 1140, 1200, 315},
                                       {&MSKTELEFONE, "MSKTELEFONE", 2160, 3840, 1200, 315},
                                       {&MSKCELULAR, "MSKCELULAR", 4440, 3840, 1200, 315},
                                       {&MSKFAX, "MSKFAX", 6300, 3840, 1200, 315}});
    // Five digits, a hyphen and three digits: 12345678 is shown as 12345-678. The hyphen belongs
    // to the mask, which is why MSKCEP_KeyPress needs to accept digits only.
    MSKCEP->setMaskValue(QStringLiteral("#####-###"));
    for (MascaraEdicao* m : {MSKTELEFONE, MSKCELULAR, MSKFAX}) m->setMaskValue(u(MASCARA_TEL));
    tabela<Botao>(FRACLIENTE, {{&BTCEP, "BTCEP", 3300, 1110, 840, 375, "CEP"}});

    // the address block, and the help frame in its place until a postal code is found
    tabela<Moldura>(FRACLIENTE,
                    {{&FRAENDERECO_PRINCIPAL_CAD, "FRAENDERECO_PRINCIPAL_CAD", 120, 1560, 11175, 2160, "ENDEREÇO"},
                     {&FRAENDERECO_PRINCIPAL_AJUDA, "FRAENDERECO_PRINCIPAL_AJUDA", 120, 1560, 11175, 2160, "AJUDA"}});
    tabela<Rotulo>(FRAENDERECO_PRINCIPAL_AJUDA, {{nullptr, "LBLAJUDA_CEP", 240, 360, 10695, 1500, AJUDA_CEP}});
    controleComo<Rotulo>("LBLAJUDA_CEP")->setWordWrap(true);
    controleComo<Rotulo>("LBLAJUDA_CEP")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The address parts are labels, not boxes, so MOSTRAR_CEP or MOSTRAR_DADOS must fill them.
    // Only the number and the complement, created below, are open to typing.
    tabela<Rotulo>(FRAENDERECO_PRINCIPAL_CAD, {{nullptr, "LBLMENDERECO", 120, 330, 1200, 285, "ENDEREÇO:"},
                                               {&LBLENDERECO, "LBLENDERECO", 1380, 300, 6000, 315},
                                               {nullptr, "LBLMNUMERO", 7500, 330, 500, 285, "Nº:"},
                                               {nullptr, "LBLMCOMPLEMENTO", 120, 750, 1200, 285, "COMPL.:"},
                                               {nullptr, "LBLMBAIRRO", 120, 1170, 1200, 285, "BAIRRO:"},
                                               {&LBLBAIRRO, "LBLBAIRRO", 1380, 1140, 4200, 315},
                                               {nullptr, "LBLMREGIAO", 5700, 1170, 900, 285, "REGIÃO:"},
                                               {&LBLREGIAOCIDADE, "LBLREGIAOCIDADE", 6660, 1140, 4380, 315},
                                               {nullptr, "LBLMCIDADE", 120, 1590, 1200, 285, "CIDADE:"},
                                               {&LBLCIDADE, "LBLCIDADE", 1380, 1560, 4200, 315},
                                               {nullptr, "LBLMUF", 5700, 1590, 480, 285, "UF:"},
                                               {&LBLUF, "LBLUF", 6240, 1560, 600, 315},
                                               {&LBLESTADO, "LBLESTADO", 6960, 1560, 2400, 315},
                                               {&LBLPAIS, "LBLPAIS", 9480, 1560, 1560, 315}});
    for (Rotulo* r : {LBLENDERECO, LBLBAIRRO, LBLREGIAOCIDADE, LBLCIDADE, LBLUF, LBLESTADO, LBLPAIS})
        r->setFrameShape(QFrame::Box);
    tabela<CaixaTexto>(FRAENDERECO_PRINCIPAL_CAD, {{&TXTNUMERO, "TXTNUMERO", 8040, 300, 1200, 315},
                                                   {&TXTCOMPLEMENTO, "TXTCOMPLEMENTO", 3900, 720, 3480, 315}});
    tabela<Combo>(FRAENDERECO_PRINCIPAL_CAD, {{&CMBCOMPLEMENTO, "CMBCOMPLEMENTO", 1380, 720, 2400, 315}});
    // Codes that come with a postal code are kept beside the visible address: MOSTRAR_CEP writes
    // them and limparEndereco empties them together with the rest.
    ocultos(FRAENDERECO_PRINCIPAL_CAD, {{&LBLIDcep, "LBLIDcep"},
                                        {&LBLTIPOCEP, "LBLTIPOCEP"},
                                        {&LBLCLG, "LBLCLG"},
                                        {&LBLCMUN, "LBLCMUN"},
                                        {&LBLCUF, "LBLCUF"},
                                        {&LBLCPAIS, "LBLCPAIS"},
                                        {&LBLCCE, "LBLCCE"}});
    FRAENDERECO_PRINCIPAL_CAD->hide();

    // stored texts: no more than their columns hold
    for (CaixaTexto* c : {TXTAPELIDO, TXTNOMECLIENTE, TXTDDD, TXTBIP, TXTEMAIL, TXTNUMERO, TXTCOMPLEMENTO})
        c->setMaxLength(LIMITE_TEXTO_AGENDA);
}

void SIS_FRMAGENDA::criarInformacoes(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRACADASTRO, "FRACADASTRO", 120, 60, 11295, 5400}});
    // The four frames on the right have the same position and size, so no more than one of them
    // may be visible at a time. The notes frame is the one left showing at the start, and
    // mostrarSubquadro keeps the rule afterwards.
    tabela<Moldura>(FRACADASTRO, {{&FRABOTOES, "FRABOTOES", 120, 240, 1455, 5055},
                                  {&FRAANOTCAO, "FRAANOTCAO", 1680, 240, 9495, 5055, "ANOTAÇOES"},
                                  {&FRAFINANCEIRO, "FRAFINANCEIRO", 1680, 240, 9495, 5055, "FINANCEIRO"},
                                  {&FRAPESSOAL, "FRAPESSOAL", 1680, 240, 9495, 5055, "PESSOAL"},
                                  {&FRATRABALHO, "FRATRABALHO", 1680, 240, 9495, 5055, "TRABALHO"}});
    tabela<Botao>(FRABOTOES, {{&BTANOTACAO, "BTANOTACAO", 240, 240, 1000, 1000, "Anotar"},
                              {&BTFINANCEIRO, "BTFINANCEIRO", 240, 1440, 1000, 1000, "Finança"},
                              {&BTPESSOAL, "BTPESSOAL", 240, 2520, 1000, 1000, "Pessoal"},
                              {&BTTRABALHO, "BTTRABALHO", 240, 3720, 1000, 1000, "Trabalho"}});
    tabela<CaixaTextoMultilinha>(FRAANOTCAO, {{&TXTANOTACAO, "TXTANOTACAO", 120, 240, 9135, 4455}});
    tabela<Rotulo>(FRAPESSOAL, {{nullptr, "LBLMANIVERSARIO", 120, 390, 1500, 285, "ANIVERSARIO:"}});
    tabela<MascaraEdicao>(FRAPESSOAL, {{&MSKANIVERSARIO, "MSKANIVERSARIO", 1680, 360, 1300, 315}});
    MSKANIVERSARIO->setMaskValue(QStringLiteral("##/##/####"));
    for (Moldura* m : {FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) m->hide();
}

void SIS_FRMAGENDA::ligarEventos()
{
    using Tela = SIS_FRMAGENDA;
    // Plain pairs of control and handler. The pointers are read when this call is made, so a
    // control created later would not be connected by it.
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {CMBOPCONTATO, &Tela::CMBOPCONTATO_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BtAlterar, &Tela::BtAlterar_Click},
                     {BtExcluir, &Tela::BtExcluir_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCEP, &Tela::BTCEP_Click},
                     {BTCALENDARIO, &Tela::BTCALENDARIO_Click},
                     {BTAGCOMPR, &Tela::BTAGCOMPR_Click},
                     {BTANOTACAO, &Tela::BTANOTACAO_Click},
                     {BTFINANCEIRO, &Tela::BTFINANCEIRO_Click},
                     {BTPESSOAL, &Tela::BTPESSOAL_Click},
                     {BTTRABALHO, &Tela::BTTRABALHO_Click}});
    // WEB MAIL has no action in this version: said so, rather than nothing
    BTAGENDA->Click = [] { avisarNaoDisponivel(); };
    processo::ligar(this, &Eventos::Change, {{TXTPESQUISA, &Tela::TXTPESQUISA_Change}});
    processo::ligar(this, &Eventos::LostFocus, {{MSKCEP, &Tela::MSKCEP_LostFocus}});
    processo::ligarTeclas(this, {{TXTPESQUISA, &Tela::TXTPESQUISA_KeyPress}, {MSKCEP, &Tela::MSKCEP_KeyPress}});
    // "WEB MAIL", "Consultar" and "Imprimir" have no action
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMAGENDA::Form_Load()
{
    trap("S-0090-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // Set before the first action starts, since MSKCEP_KeyPress copies this text into
        // G_CONTEXTO.
        LBLFORMULARIO->setText(QStringLiteral("AGENDA"));
        irPara("INICIAR");
    });
}

// Letters are turned into capitals by changing the key code in place: 'a' (97) becomes 'A' (65),
// and 'ç' (231) becomes 'Ç' (199). Digits, control keys and capitals fail the isLower test and
// pass unchanged, and a code of 0, meaning a cancelled key, is left alone.
void SIS_FRMAGENDA::Form_KeyPress(int& KeyAscii)
{
    const QChar c(KeyAscii);
    if (KeyAscii > 0 && c.isLower()) KeyAscii = c.toUpper().unicode();
}

void SIS_FRMAGENDA::INICIAR_TELA()
{
    trap("S-0090-0002", "INICIAR_TELA", [this] { prepararTela({}); });
}

void SIS_FRMAGENDA::IDENTIFICAR_FORMULARIO()
{
    trap("S-0090-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_AGENDA.valor()); });
}

// Every field of the contact is emptied, so a new contact never carries the one shown before.
void SIS_FRMAGENDA::LIMPAR_CAMPOS()
{
    trap("S-0090-00003", "LIMPAR_CAMPOS", [this] {
        TXTANOTACAO->clear();
        TXTPESQUISA->clear();
        limparEndereco();
    });
}

// Empties far more than the address: nickname, name, telephones, e-mail, birthday and contact type
// go too, so a caller has to fill those fields after this call and not before. The note and the
// search text are left alone; LIMPAR_CAMPOS and CMBSEL_Click clear the note themselves.
void SIS_FRMAGENDA::limparEndereco()
{
    for (CaixaTexto* c : {TXTAPELIDO, TXTNOMECLIENTE, TXTNUMERO, TXTCOMPLEMENTO, TXTDDD, TXTBIP, TXTEMAIL}) c->clear();
    for (Rotulo* r : {LBLENDERECO, LBLBAIRRO, LBLREGIAOCIDADE, LBLCIDADE, LBLESTADO, LBLUF, LBLPAIS, LBLIDcep,
                      LBLTIPOCEP, LBLCLG, LBLCMUN, LBLCUF, LBLCPAIS, LBLCCE})
        r->clear();
    for (MascaraEdicao* m : {MSKCEP, MSKTELEFONE, MSKCELULAR, MSKFAX, MSKANIVERSARIO}) esvaziarMascara(m);
    CMBOPCONTATO->setListIndex(-1);
    CMBCOMPLEMENTO->setTextValue(QString());
    // With no address to show, the help text takes the place of the address block. MOSTRAR_CEP and
    // MOSTRAR_DADOS swap the two frames back.
    FRAENDERECO_PRINCIPAL_CAD->hide();
    FRAENDERECO_PRINCIPAL_AJUDA->show();
}

void SIS_FRMAGENDA::CARREGAR_COMBO()
{
    trap("S-0090-00004", "CARREGAR_COMBO", [this] {
        if (!emAcao("INFORMAR")) return;
        // The list is rebuilt from nothing, so entering INFORMAR a second time does not show the
        // six options twice.
        CMBOPCAO->Clear();
        for (const char* o : {"DIRETO GRID", "CLIENTE", "FORNECEDOR", "ESTADO/CIDADE", "TELEFONE", "DATAS"})
            CMBOPCAO->AddItem(u(o));
        CMBOPCAO->setTextValue(QStringLiteral("DIRETO GRID"));
        // The handler is called directly so that the search frame follows the preselected option
        // without a click by the user. A second run does no harm, as it only hides and shows
        // controls.
        CMBOPCAO_Click();
    });
}

void SIS_FRMAGENDA::MOSTRAR_BOTOES()
{
    trap("S-0090-00005", "MOSTRAR_BOTOES", [this] {
        // The buttons listed here start hidden, so a branch names just what it adds, and an
        // unknown action word adds nothing. BtAlterar and BtExcluir appear in no branch: they need
        // an opened contact and are shown by GRIDDADOS_Click.
        for (Botao* b :
             {BtAlterar, BtExcluir, BTSAIR, BTCONSULTAR, BtSalvar, BTIMPRIMIR, BTAGCOMPR, BTAGENDA, BTCALENDARIO})
            b->hide();
        if (emAcao("INICIAR")) {
            for (Botao* b : {BTSAIR, BTAJUDA, BTAGCOMPR, BTAGENDA, BTCALENDARIO}) b->show();
        } else if (emAcao("INFORMAR")) {
            for (Botao* b : {BTSAIR, BTCANCELAR}) b->show();
        } else if (emAcao("CONSULTAR") || emAcao("ALTERAR")) {
            for (Botao* b : {BTSAIR, BTAJUDA, BTCANCELAR}) b->show();
        } else if (emAcao("INCLUIR")) {
            for (Botao* b : {BTSAIR, BTAJUDA, BtSalvar, BTCANCELAR}) b->show();
        }
    });
}

// Makes the listed pages visible and brings the first one to the front: {0, 2} shows both and
// opens page 0. Pages not listed keep their state, so callers hide them beforehand. An empty list
// changes nothing.
void SIS_FRMAGENDA::mostrarAbas(std::initializer_list<int> abas)
{
    for (int aba : abas) TABGERAL->setTabVisible(aba, true);
    if (abas.size()) TABGERAL->setTab(*abas.begin());
}

// Lays the window out for the current action. All nine pages are hidden first, so nothing of the
// previous action's tabs remains, and then the branch opens its own: page 8 for INICIAR, page 5
// for INFORMAR, CONSULTAR and ALTERAR, pages 0 and 2 for INCLUIR.
void SIS_FRMAGENDA::MOSTRAR_OBJETOS()
{
    trap("S-0090-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        CMBOPCAO->hide();
        TABGERAL->show();
        for (int i = 0; i <= 7; ++i) TABGERAL->setTabVisible(i, false);
        FRARESULTADO->hide();
        TABGERAL->setTabVisible(8, false);
        FRADADOS->hide();
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            FRADADOS->show();
            mostrarAbas({8});
        } else if (emAcao("INFORMAR")) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRAGRID, CMBSEL, CMBOPCAO}) {
                w->show();
                w->setEnabled(true);
            }
            // INFORMAR starts with an empty list that waits for a search, whereas the CONSULTAR
            // and ALTERAR branch below loads it at once with whatever text the search box holds.
            AJUSTAR_GRIDDADOS();
            GRIDDADOS->show();
            mostrarAbas({5});
        } else if (emAcao("CONSULTAR") || emAcao("ALTERAR")) {
            for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, GRIDDADOS, CMBOPCAO}) w->show();
            CARREGAR_GRIDDADOS();
            mostrarAbas({5});
        } else if (emAcao("INCLUIR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            // The fields are opened for typing here because the last contact viewed may have left
            // them locked.
            mostrarContato(true);
            GRIDDADOS->hide();
            BtSalvar->show();
            mostrarAbas({0, 2});
        }
    });
}

// Shows the contact with the notes in front and sets whether it can be changed. Disabling a frame
// also disables the controls inside it, so one call per frame locks all its boxes.
void SIS_FRMAGENDA::mostrarContato(bool editavel)
{
    for (Moldura* m : {FRAANOTCAO, FRACLIENTE, FRABOTOES}) m->show();
    for (Moldura* m : {FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) m->hide();
    for (Moldura* m : {FRAANOTCAO, FRACLIENTE, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) m->setEnabled(editavel);
    // Stays enabled even for a locked contact, so the user can still move between notes, finance,
    // personal and work.
    FRABOTOES->setEnabled(true);
}

void SIS_FRMAGENDA::CMBSEL_Click()
{
    trap("S-0090-00009", "CMBSEL_Click", [this] {
        // A choice that guardarProcessoEscolhido turns down leaves the action word, the fields and
        // the layout as they were. Otherwise the choice is read back from LBLPSE and compared as a
        // parsed process, not as text.
        if (!guardarProcessoEscolhido()) return;
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PESQUISAR_CONTATO) {
            LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        } else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_INCLUIR_CONTATO) {
            // a new contact starts empty, whatever contact was shown
            LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
            // Drops the number of the contact opened before, so GRAVAR_AGENDA does not pass it
            // along with the new one.
            contato_ = 0;
            TXTANOTACAO->clear();
            limparEndereco();
        }
        // Comes last, because the screen must be prepared with the new action word and, for a new
        // contact, with fields already emptied.
        INICIAR_TELA();
    });
}

void SIS_FRMAGENDA::CMBOPCAO_Click()
{
    trap("S-0090-00016", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text().isEmpty()) return;
        // The frame is hidden for every option and brought back only for DIRETO GRID. GRIDDADOS is
        // a child of this frame, so the list disappears and returns with the search box.
        FRAGRID->hide();
        if (CMBOPCAO->text() == QLatin1String("DIRETO GRID")) {
            TXTPESQUISA->show();
            FRAGRID->show();
        }
    });
}

void SIS_FRMAGENDA::CMBOPCONTATO_Click()
{
    trap("S-0090-00017", "CMBOPCONTATO_Click", [] {});
}

// ---------------------------------------------------------------------------------------------
// The search and the list

void SIS_FRMAGENDA::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("S-0090-00029", "TXTPESQUISA_KeyPress", [this, &KeyAscii] {
        // ENTER (13) starts the search, but with an empty box it leaves the present list
        // untouched. A comma (44) is swallowed: the key arrives by reference, and setting it to 0
        // cancels it.
        if (KeyAscii == 13) {
            if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDDADOS();
        } else if (KeyAscii == 44) {
            KeyAscii = 0;
        }
    });
}

void SIS_FRMAGENDA::TXTPESQUISA_Change()
{
    trap("S-0090-00030", "TXTPESQUISA_Change", [this] {
        // Searching at each keystroke depends on the frame's title being exactly MODO_DIGITACAO.
        // Under the title set in criarControles, the search waits for ENTER. The test for empty
        // text keeps clearing the box from starting a search.
        if (FRAGRID->title() == u(MODO_DIGITACAO) && !TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDDADOS();
    });
}

void SIS_FRMAGENDA::AJUSTAR_GRIDDADOS()
{
    trap("S-0090-00022", "AJUSTAR_GRIDDADOS", [this] {
        // the mobile's column keeps the grid's own alignment
        static const services::grade::Coluna COLUNAS[] = {{"APELIDO", 4000, 4},
                                                          {"FONE", 1200, 1},
                                                          {"CELULAR", 1200, services::grade::SEM_ALINHAMENTO},
                                                          {"EMAIL", 2500, 1},
                                                          {"CONTATO", 1000, 1}};
        // The records are emptied together with the grid, because GRIDDADOS_Click turns a row
        // number into an entry of linhas_. Old records left behind an empty grid would let a click
        // open a contact that is no longer listed.
        linhas_.clear();
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(1);
        // Two rows: row 0 for the titles and one empty row under it, which stands there until
        // records are written.
        GRIDDADOS->setRows(2);
        GRIDDADOS->setCols(5);
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
        services::grade::disporColunas(*GRIDDADOS, COLUNAS, false);
        GRIDDADOS->setCol(0);
    });
}

// Runs the search for the current user with the text in the box. The grid is laid out first, since
// that step also empties linhas_; the result is then kept in linhas_ and written to the grid from
// that same list, so rows and records stay in step.
void SIS_FRMAGENDA::CARREGAR_GRIDDADOS()
{
    trap("S-0090-00023", "CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDDADOS();
        linhas_ = PESQUISAR_AGENDA(core::SESSAO().cus(), TXTPESQUISA->text());
        processo::escreverLinhas(*GRIDDADOS, linhas_);
    });
}

void SIS_FRMAGENDA::GRIDDADOS_Click()
{
    trap("S-0090-00025", "GRIDDADOS_Click", [this] {
        // Ignores a grid with titles only, a current row above the first record and a click on the
        // title row. The last needs its own test, because the current row may still be a record
        // while the mouse is on the titles.
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->Row() < 1 || GRIDDADOS->MouseRow() == 0) return;
        // the laid-out list's empty row opens nothing
        const LinhaAgenda* linha = processo::linhaDaGrade(linhas_, GRIDDADOS->Row());
        if (!linha) return;
        contato_ = linha->NR_CONTATO;
        MOSTRAR_DADOS();
        // MOSTRAR_DADOS returns no value, so its result is read from contatoLido_. If the contact
        // was not loaded, the list stays on screen and no change or delete button appears.
        if (!contatoLido_) return;
        GRIDDADOS->hide();
        // Opened for reading only; BtAlterar_Click unlocks it.
        mostrarContato(false);
        BtExcluir->show();
        BtAlterar->show();
        // Takes away the search page as well, so the user leaves an opened contact through the
        // buttons and not by switching back to the list.
        for (int i = 0; i <= 8; ++i) TABGERAL->setTabVisible(i, false);
        mostrarAbas({0, 2});
    });
}

// The current contact, by its number and its owner, into the fields.
void SIS_FRMAGENDA::MOSTRAR_DADOS()
{
    trap("S-0090-00012", "MOSTRAR_DADOS", [this] {
        // Set to false first and to true as the very last step, so a contact not found, or an
        // error part way through the fields, counts as not loaded.
        contatoLido_ = false;
        const auto c = BUSCAR_CONTATO_AGENDA(contato_, core::SESSAO().cus());
        if (!c) {
            mensagem(QStringLiteral("NÃO FOI ENCONTRADO NEHUM ARQUIVO "));
            return;
        }
        // nothing of the postal code looked up before stays beside the stored address
        limparEndereco();
        TXTAPELIDO->setText(c->APELIDO);
        TXTNOMECLIENTE->setText(c->RAZAO_SOCIAL);
        LBLENDERECO->setText(c->ENDERECO);
        MSKCEP->setTextValue(c->CEP);
        LBLBAIRRO->setText(c->BAIRRO);
        LBLCIDADE->setText(c->CIDADE);
        LBLUF->setText(c->ESTADO);
        TXTDDD->setText(c->DDD);
        MSKFAX->setTextValue(c->FAX);
        CMBOPCONTATO->setTextValue(c->TIPO_CONTATO);
        MSKTELEFONE->setTextValue(c->teleFONE);
        MSKCELULAR->setTextValue(c->CELULAR);
        TXTBIP->setText(c->BIP);
        TXTEMAIL->setText(c->EMAIL);
        // limparEndereco has just put the help text in front, so the address block must be brought
        // back for the stored address to be seen.
        FRAENDERECO_PRINCIPAL_AJUDA->hide();
        FRAENDERECO_PRINCIPAL_CAD->show();
        contatoLido_ = true;
    });
}

// ---------------------------------------------------------------------------------------------
// The checks and the save

void SIS_FRMAGENDA::recusar(const char* texto, QWidget* campo)
{
    mensagem(u(texto), INFORMACAO, u(TITULO_ATENCAO));
    SetFocus(campo);
    G_VER = QStringLiteral("VER");
}

void SIS_FRMAGENDA::CONSISTE()
{
    trap("S-0090-00007", "CONSISTE", [this] {
        // G_VER is shared and keeps its value between calls. Without this reset, one refusal would
        // go on blocking later saves even after the field was filled in.
        G_VER.clear();
        // the address, district and city come from the postal code: its box takes the focus
        const std::pair<QString, QWidget*> CAMPOS[] = {{CMBOPCONTATO->text(), CMBOPCONTATO},
                                                       {TXTAPELIDO->text(), TXTAPELIDO},
                                                       {TXTNOMECLIENTE->text(), TXTNOMECLIENTE},
                                                       {LBLENDERECO->text(), MSKCEP},
                                                       {LBLBAIRRO->text(), MSKCEP},
                                                       {LBLCIDADE->text(), MSKCEP}};
        const char* const MENSAGENS[] = {"FAVOR INFORMAR O TIPO DE CONTATO !",
                                         "FAVOR INFORMAR O APELIDO !",
                                         "É Obrigatório Informar o Nome do Cliente !",
                                         "FAVOR INFORMAR O ENDEREÇO DO CONTATO !",
                                         "FAVOR INFORMAR O BAIRRO!",
                                         "FAVOR INFORMAR A CIDADE !"};
        // Both arrays are read with the same index, so a new check needs an entry at the same
        // position in each and a higher limit here. Only the first gap is reported: with the type
        // chosen and the nickname empty, i = 1 asks for the nickname, focuses TXTAPELIDO and
        // leaves the name for the next attempt.
        for (int i = 0; i < 6; ++i) {
            if (!CAMPOS[i].first.isEmpty()) continue;
            recusar(MENSAGENS[i], CAMPOS[i].second);
            return;
        }
    });
}

// Copies the fields into one Contato and writes it for the current user with today's date. It
// checks nothing itself, so CONSISTE has to run before it.
void SIS_FRMAGENDA::GRAVAR_AGENDA()
{
    trap("S-0090-00013", "GRAVAR_AGENDA", [this] {
        Contato c;
        c.NR_CONTATO = contato_;
        c.TIPO_CONTATO = CMBOPCONTATO->text();
        c.APELIDO = TXTAPELIDO->text();
        c.RAZAO_SOCIAL = TXTNOMECLIENTE->text();
        c.ENDERECO = LBLENDERECO->text();
        c.NUMERO = TXTNUMERO->text();
        c.CEP = MSKCEP->text();
        c.BAIRRO = LBLBAIRRO->text();
        c.CIDADE = LBLCIDADE->text();
        c.ESTADO = LBLUF->text();
        c.DDD = TXTDDD->text();
        c.teleFONE = MSKTELEFONE->text();
        c.CELULAR = MSKCELULAR->text();
        c.FAX = MSKFAX->text();
        c.BIP = TXTBIP->text();
        c.EMAIL = TXTEMAIL->text();
        const long long cus = core::SESSAO().cus();
        // The action word alone decides between insert and update; under another word nothing is
        // written. An insert returns the number of the new contact, which becomes the current one,
        // while an update relies on the number GRIDDADOS_Click stored.
        if (emAcao("INCLUIR")) contato_ = INCLUIR_CONTATO_AGENDA(c, cus, regras::hoje());
        else if (emAcao("ALTERAR")) ALTERAR_CONTATO_AGENDA(c, cus, regras::hoje());
    });
}

void SIS_FRMAGENDA::BtSalvar_Click()
{
    trap("S-0090-00103", "BTSALVAR_Click", [this] {
        CONSISTE();
        // CONSISTE has no return value, so its refusal is read here. The window then stays as it
        // is, with the typed data still in the fields.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_AGENDA();
        irPara("INICIAR");
    });
}

// The contact opened becomes editable, and the save changes it.
void SIS_FRMAGENDA::BtAlterar_Click()
{
    trap("S-0090-00104", "BtAlterar_Click", [this] {
        // Undoes the lock set by mostrarContato(false). The hidden sub-frames are enabled too, so
        // they are already open when the user switches to them.
        for (Moldura* m : {FRAANOTCAO, FRACLIENTE, FRABOTOES, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO})
            m->setEnabled(true);
        BtSalvar->show();
        BtExcluir->hide();
        BtAlterar->hide();
        // Only the word changes, which is enough for GRAVAR_AGENDA to choose the update.
        // INICIAR_TELA is not called, because the ALTERAR layout in MOSTRAR_OBJETOS reloads the
        // list and opens page 5, which would take the contact off the screen.
        LBLPROCESSO->setText(QStringLiteral("ALTERAR"));
    });
}

void SIS_FRMAGENDA::BtExcluir_Click()
{
    trap("S-0090-00105", "btexcluir_Click", [this] {
        if (mensagem(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), SIM_NAO, QStringLiteral("ATENÇÃO !")) ==
            RESP_SIM)
            EXCLUIR_CONTATO_AGENDA(contato_, core::SESSAO().cus());
        // Runs after either answer: a refused deletion also closes the contact and returns to the
        // opening screen.
        BTCANCELAR_Click();
    });
}

void SIS_FRMAGENDA::BTCANCELAR_Click()
{
    trap("S-0090-00102", "BtCancelar_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMAGENDA::BTSAIR_Click()
{
    trap("S-0090-00101", "BTSAIR_Click", [this] { Unload(); });
}

void SIS_FRMAGENDA::BTAJUDA_Click()
{
    avisarNaoDisponivel();  // no help of its own in this version
}

// ---------------------------------------------------------------------------------------------
// The postal code

void SIS_FRMAGENDA::MSKCEP_KeyPress(int& KeyAscii)
{
    trap("S-0090-00026", "MSKCEP_KeyPress", [this, &KeyAscii] {
        // Backspace (8) and digits go through to the box. Any other key except ENTER (13) is
        // cancelled by setting it to 0, and ENTER goes on to the lookup below.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii != 13) {
            KeyAscii = 0;
            return;
        }
        G_PROCESSO = LBLPROCESSO->text();
        G_CONTEXTO = LBLFORMULARIO->text();
        G_CEP = MSKCEP->text();
        // the shared lookup of the code as typed, mask characters included
        if (const auto e = services::BUSCAR_ENDERECO_CEP(MSKCEP->text())) {
            MOSTRAR_CEP(*e);
            return;
        }
        // Removes the identifier left by an earlier successful lookup, as the code now typed has
        // none.
        LBLIDcep->clear();
        mensagem(u(CEP_NAO_LOCALIZADO));
    });
}

// Spreads one lookup result over the address block. Each optional part is tested before its codes
// are used, so a missing country, state or city leaves its label empty and does not keep a value
// from the previous code.
void SIS_FRMAGENDA::MOSTRAR_CEP(const services::EnderecoCep& e)
{
    trap("S-0090-00027", "MOSTRAR_CEP", [this, &e] {
        const auto texto = [](const Valor& v) { return v.texto(); };
        LBLIDcep->setText(e.IDcep.texto());
        MSKCEP->setTextValue(e.CEP);
        LBLPAIS->setText(texto(e.PAIS));
        LBLCPAIS->setText(e.PAIS.ehNulo() ? QString() : texto(e.cPAIS));
        LBLUF->setText(e.UF);
        LBLESTADO->setText(e.temUf ? texto(e.ESTADO) : QString());
        LBLCUF->setText(e.temUf ? texto(e.cUF) : QString());
        LBLCIDADE->setText(e.CIDADE);
        LBLCMUN->setText(e.temCidade ? texto(e.cMun) : QString());
        LBLBAIRRO->setText(e.BAIRRO);
        LBLREGIAOCIDADE->setText(texto(e.REGIAO));
        LBLCLG->setText(texto(e.CLG));
        // The street type and name are joined with a space: "RUA" and "DAS FLORES" give "RUA DAS
        // FLORES". Without the temEndereco test, a code with no street could leave a lone space,
        // which CONSISTE would accept as an address.
        LBLENDERECO->setText(e.temEndereco ? texto(e.LOGRADOURO) + ' ' + e.ENDERECO : QString());
        // Only an ESPECIAL code brings its own number. For the others, whatever the user has typed
        // in TXTNUMERO is kept.
        if (texto(e.TIPO_CEP) == QLatin1String("ESPECIAL")) TXTNUMERO->setText(texto(e.NUMERO));
        if (e.NOME_CCE.ehNulo()) {
            CMBCOMPLEMENTO->setTextValue(QStringLiteral("S/COMPLEMENTO"));
        } else {
            CMBCOMPLEMENTO->setTextValue(texto(e.NOME_CCE));
            TXTCOMPLEMENTO->show();
            LBLCCE->setText(texto(e.CCE));
        }
        // The text is tested again, not the null, so a result whose own name is "S/COMPLEMENTO"
        // hides the box as well.
        if (CMBCOMPLEMENTO->text() == QLatin1String("S/COMPLEMENTO")) TXTCOMPLEMENTO->hide();
        TXTCOMPLEMENTO->setText(texto(e.COMPLEMENTO));
        LBLTIPOCEP->setText(texto(e.TIPO_CEP));
        // The address frame is shown before the focus is dealt with, because TXTNUMERO lies inside
        // it.
        FRAENDERECO_PRINCIPAL_CAD->show();
        FRAENDERECO_PRINCIPAL_AJUDA->hide();
        // With a NORMAL code the number is left for the user to enter. Depending on the exact text
        // chosen in CMBSEL, the box either takes the focus at once or is only put first in the tab
        // order.
        if (LBLTIPOCEP->text() == QLatin1String("NORMAL")) {
            if (CMBSEL->text() == QLatin1String("IRS01-CADASTRAR CLIENTE")) {
                TXTNUMERO->setEnabled(true);
                SetFocus(TXTNUMERO);
            } else {
                setTabIndex(TXTNUMERO, 0);
            }
        }
    });
}

// Leaving the box keeps the context and the code typed; the address shown stays as it is.
void SIS_FRMAGENDA::MSKCEP_LostFocus()
{
    trap("S-0090-00028", "MSKCEP_LostFocus", [this] {
        G_CONTEXTO = QStringLiteral("CAD_CADCLI");
        G_CEP = MSKCEP->text();
    });
}

void SIS_FRMAGENDA::BTCEP_Click()
{
    trap("S-0090-00007", "BTCLIENTE_Click", [this] {
        G_FORM_ATUAL = QStringLiteral("AGENDA");
        G_PROCESSO = LBLPROCESSO->text();
        // Leaving MSKCEP stores a different context, so it is written again here. All three values
        // are set before the register opens, so that they are in place when it starts.
        G_CONTEXTO = QStringLiteral("AGENDA");
        Registro::telaPorNome(QString::fromLatin1(TELA_CADASTRO_CEP)).Show(true);
    });
}

// ---------------------------------------------------------------------------------------------
// The calendar, the diary and the sub-frames of tab 2

void SIS_FRMAGENDA::BTCALENDARIO_Click()
{
    trap("S-0090-00031", "TXTPESQUISA_Change",
         [] { Registro::telaPorNome(QStringLiteral("SIS_FRMCALENDARIO")).Show(true); });
}

void SIS_FRMAGENDA::BTAGCOMPR_Click()
{
    trap("S-0090-00032", "BTAGCOMPR_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMDIARIO")).Show(true); });
}

// Shows the given frame and hides the other three in the same pass, which keeps the frames sharing
// that space from covering one another. It changes visibility only: whether the fields can be
// edited is still decided by mostrarContato and BtAlterar_Click.
void SIS_FRMAGENDA::mostrarSubquadro(Moldura* quadro)
{
    for (Moldura* m : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) m->setVisible(m == quadro);
}

void SIS_FRMAGENDA::BTANOTACAO_Click()
{
    trap("S-0090-00005", "BTANOTACAO_Click", [this] { mostrarSubquadro(FRAANOTCAO); });
}

void SIS_FRMAGENDA::BTFINANCEIRO_Click()
{
    trap("S-0090-00009", "BTFINANCEIRO_Click", [this] { mostrarSubquadro(FRAFINANCEIRO); });
}

void SIS_FRMAGENDA::BTPESSOAL_Click()
{
    trap("S-0090-00010", "BTPESSOAL_Click", [this] { mostrarSubquadro(FRAPESSOAL); });
}

void SIS_FRMAGENDA::BTTRABALHO_Click()
{
    trap("S-0090-00015", "BTTRABALHO_Click", [this] { mostrarSubquadro(FRATRABALHO); });
}

}  // namespace desk
