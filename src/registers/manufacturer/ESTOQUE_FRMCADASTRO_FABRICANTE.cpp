/*
 * Builds the manufacturer register screen and switches it between the states INICIAR, INCLUIR,
 * CONSULTAR, REPARAR, SEL and ALTERAR. The constructor creates the controls and then attaches the
 * handlers; from there the action word tested by emAcao decides what MOSTRAR_OBJETOS and
 * MOSTRAR_BOTOES put up. Both hide everything they manage first and then show what the state
 * needs. Hidden labels carry record values between the steps, such as LBLCRS for the linked
 * supplier. Handlers and state methods run their bodies through trap, with an error code and their
 * own name.
 */
#include "ESTOQUE_FRMCADASTRO_FABRICANTE.h"
#include "registers/codigos.h"

#include "fabricante.h"

#include "platform/cobertura.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

const QString NOME_LOGICO = QStringLiteral("CADASTRO FABRICANTE");
const QString AJUDA_INICIAR = QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGA AS ORIENTAÇÕES DA TELA DE AJUDA");
const QString AJUDA_INCLUIR = QStringLiteral("INFORME OS DADOS DO FABRICANTE  E TECLE SALVAR");
const QString AJUDA_ALTERAR = QStringLiteral("ALTERE OS DADOS QUE DESEJA E TECLE SALVAR PARA FINALIZAR O PROCESSO.");

// These are tab positions in TABGERAL, so they must follow the order in which criarControles adds
// the three pages.
enum Pagina { DADOS = 0, INFORMACOES = 1, OUTRAS = 2 };

}  // namespace

ESTOQUE_FRMCADASTRO_FABRICANTE::ESTOQUE_FRMCADASTRO_FABRICANTE()
    : TelaCadastro(QStringLiteral("ESTOQUE_FRMCADASTRO_FABRICANTE"))
{
    setWindowTitle("CADASTRO DE FABRICANTE");
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls must exist before ligarEventos, which assigns handlers through their pointers.
    criarControles();
    ligarEventos();
}

// ---------------------------------------------------------------------------------------------
// Controls

void ESTOQUE_FRMCADASTRO_FABRICANTE::criarControles()
{
    // The form is 12000 wide, so a left edge of 120 and a width of 11760 leave 120 free at the
    // right. The frame ends at 60 + 1920 = 1980, just above the grid and tabs that start at 2040.
    criarQuadroProcessos(120, 60, 11760, 1920);
    // Labels used as storage, not for display. LIMPAR_CAMPOS empties all of them except
    // LBLFORMULARIO and LBLOUTROFORMULARIO, which are about the form and not the record.
    ocultos(FRAOPCAO, {{&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLOUTROFORMULARIO, "LBLOUTROFORMULARIO"},
                       {&LBLcFABR, "LBLcFABR"},
                       {&LBLCMZ, "LBLCMZ"},
                       {&LBLCSTMATRIZ, "LBLCSTMATRIZ"},
                       {&LBLIBM, "LBLIBM"},
                       {&LBLIDeRS, "LBLIDeRS"},
                       {&LBLMATRIZ, "LBLMATRIZ"},
                       {&LBLMATRIZFILIAL, "LBLMATRIZFILIAL"}});
    CMBOPCAO = criar<Combo>("CMBOPCAO", 4440, 240, 1800, 330, FRAOPCAO);
    rotuloFixo(FRAOPCAO, "LBLMPESQUISARPOR", QStringLiteral("PESQUISAR POR .:"), 6480, 280, 1800);
    CMBPESQUISARPOR = criar<Combo>("CMBPESQUISARPOR", 8340, 240, 2400, 330, FRAOPCAO);
    pesquisa = criarQuadroPesquisa(
        FRAOPCAO,
        {"FRAGRID", "TXTPESQUISA", "OPTQQPARTE", "OPTCOMECA", "OPTFIM", "LBLMNOMEFABRICANTE", "LBLLIMPARPESQUISA"},
        "FABRICANTE", 4440, 600, 7200);

    // The grid and the tabs take the same rectangle. MOSTRAR_OBJETOS shows one of them per state:
    // the grid for INICIAR, CONSULTAR and REPARAR, the tabs for INCLUIR, SEL and ALTERAR.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2040, 11760, 5940);
    TABGERAL = criar<Abas>("TABGERAL", 120, 2040, 11760, 5940);
    // The order of these three calls fixes the tab numbers that Pagina names; a page put in
    // between would make MOSTRAR_OBJETOS show the wrong tabs.
    criarDados(TABGERAL->acrescentarAba("Dados do Fabricante"));
    criarInformacoes(TABGERAL->acrescentarAba(QStringLiteral("+Informaçoes Fabricante")));
    criarOutrasInformacoes(TABGERAL->acrescentarAba(QStringLiteral("Outras Informaçoes")));

    // The "&" marks the letter that works with Alt. Sair uses "i" because "S" already belongs to
    // Salvar.
    criarBotoes({{&BTAJUDA, "BTAJUDA", "AJUDA"},
                 {&BtSalvar, "BtSalvar", "&Salvar"},
                 {&BtAlterar, "BtAlterar", "&Alterar"},
                 {&BtExcluir, "BtExcluir", "&Excluir"},
                 {&BTCancel, "BTCancel", "&Cancelar"},
                 {&BtSair, "BtSair", "Sa&ir"}});
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::criarDados(QWidget* pagina)
{
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 5400, pagina);
    TXTNOMEFORN =
        caixaComLegenda(FRADADOS, "LBLMNOMEFORN", "NOME DO FABRICANTE", 120, 120, 4000, "TXTNOMEFORN", 6000, 60);
    TXTCODIGOBARRA =
        caixaComLegenda(FRADADOS, "LBLMCODIGOBARRA", "CODIGO BARRA ", 6300, 120, 1800, "TXTCODIGOBARRA", 1200, 3);
    FRARAZAOSOCIAL = criar<Moldura>("FRARAZAOSOCIAL", 120, 840, 11280, 4440, FRADADOS);
    FRARAZAOSOCIAL->setTitle("FORNECEDOR RELACIONADO AO FABRICANTE");
    criarFornecedor(FRARAZAOSOCIAL);
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::criarFornecedor(QWidget* pai)
{
    // the picked supplier's detail lies under the search controls, hidden while they are up
    QWidget* detalhe = criarDetalheRazao(pai, 120, 300);
    // the supplier's class is held for the documents, not shown: the detail names the documents
    // it decides
    for (const char* nome : {"LBLMCLASSE", "LBLCLASSE"}) definirVisivel(nome, false);
    FRAOPCSTRAZAO = criar<Moldura>("FRAOPCSTRAZAO", 60, 240, 11160, 2000, pai);
    esconderSob(detalhe, FRAOPCSTRAZAO);
    FRAOPCSTRAZAO->setTitle(QStringLiteral("OPÇOES  CONSUTA"));
    QWidget* o = FRAOPCSTRAZAO;
    // Holds the code of the linked supplier as text. fornecedorLigado reads it, and an empty label
    // means that no supplier is linked.
    LBLCRS = criarOculto<Rotulo>("LBLCRS", o);
    rotuloFixo(o, "LBLMTIPORAZAO", "TIPO DE RAZAO", 120, 280, 1400);
    CMBTIPORAZAO = criar<Combo>("CMBTIPORAZAO", 1560, 240, 2000, 330, o);
    OPTPESQ_NOME = criar<Opcao>("OPTPESQ_NOME", 3780, 240, 1100, 330, o);
    OPTPESQ_NOME->setText("NOME");
    OPTPESQ_DOCUMENTO = criar<Opcao>("OPTPESQ_DOCUMENTO", 4980, 240, 1500, 330, o);
    OPTPESQ_DOCUMENTO->setText("DOCUMENTO");
    OPTPESQFONE = criar<Opcao>("OPTPESQFONE", 6600, 240, 1000, 330, o);
    OPTPESQFONE->setText("FONE");
    // The search by name is the starting choice. No handler is attached yet, so OPTPESQ_NOME_Click
    // does not run at this point.
    OPTPESQ_NOME->setChecked(true);

    // The searches by name, telephone and document all start at 120, 640 inside the same frame,
    // one for each option button. Two of them visible together would overlap.
    pesquisaFor = criarQuadroPesquisa(o,
                                      {"FRAGRIDFOR", "TXTPESQUISAFOR", "OPTQQPARTEFOR", "OPTCOMECAFOR", "OPTFIMFOR",
                                       "LBLNOMEFOR", "LBLLIMPARPESQUISAFOR"},
                                      QStringLiteral("RAZÃO SOCIAL"), 120, 640, 10900);

    FRATELEFONE = criar<Moldura>("FRATELEFONE", 120, 640, 10900, 1260, o);
    CMBFONE = criar<Combo>("CMBFONE", 120, 300, 2000, 330, FRATELEFONE);
    MSKTEL = criar<MascaraEdicao>("MSKTEL", 2280, 300, 1500, 330, FRATELEFONE);
    MSKTEL->setMaskValue("####.####");
    LBLMTEL = rotuloFixo(FRATELEFONE, "LBLMTEL", "INFORME O TELEFONE E TECLE ENTER", 3960, 340, 5000);

    FRADOC = criar<Moldura>("FRADOC", 120, 640, 10900, 1260, o);
    CMBDOC = criar<Combo>("CMBDOC", 120, 300, 1500, 330, FRADOC);
    TXTDOC = criar<CaixaTexto>("TXTDOC", 1800, 300, 2400, 330, FRADOC);
    // Both masked boxes lie exactly over TXTDOC, so only one of the three may be visible. They
    // start hidden, which leaves the plain box. The CPF mask takes 11 digits, the CNPJ mask 14.
    MSKCPF = criar<MascaraEdicao>("MSKCPF", 1800, 300, 2400, 330, FRADOC);
    MSKCPF->setMaskValue("###.###.###-##");
    MSKCNPJ = criar<MascaraEdicao>("MSKCNPJ", 1800, 300, 2400, 330, FRADOC);
    MSKCNPJ->setMaskValue("##.###.###/####-##");
    for (QWidget* w : std::initializer_list<QWidget*>{MSKCPF, MSKCNPJ}) w->hide();
    LBLMDOC = rotuloFixo(FRADOC, "LBLMDOC", "INFORME O DOCUMENTO", 4380, 340, 5000);

    // The result grid is a child of `pai` and not of the search frame, so hiding FRAOPCSTRAZAO
    // does not hide it. Code that opens or closes the search must handle both. It starts at 2300,
    // below the frame's end at 240 + 2000 = 2240.
    GRIDRAZAO = criar<Grade>("GRIDRAZAO", 60, 2300, 11160, 2040, pai);
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::criarInformacoes(QWidget* pagina)
{
    FRAINFO = criar<Moldura>("FRAINFO", 60, 60, 5640, 5400, pagina);
    FRAFORMAPRECO = criar<Moldura>("FRAFORMAPRECO", 120, 240, 5400, 900, FRAINFO);
    FRAFORMAPRECO->setTitle("LUCRO");
    rotuloFixo(FRAFORMAPRECO, "LBLMLUCROVDA", "L.Venda %:", 120, 340, 1300);
    TXTLUCROVDA = criar<CaixaTexto>("TXTLUCROVDA", 1440, 300, 1000, 330, FRAFORMAPRECO);
    rotuloFixo(FRAFORMAPRECO, "LBLMLUCROREVDA", "L.Revenda %:", 2640, 340, 1500);
    TXTLUCROREVDA = criar<CaixaTexto>("TXTLUCROREVDA", 4200, 300, 1000, 330, FRAFORMAPRECO);
    // Six characters are enough for a percentage such as "100,00".
    for (CaixaTexto* t : {TXTLUCROVDA, TXTLUCROREVDA}) t->setMaxLength(6);

    FRAACESSO = criar<Moldura>("FRAACESSO", 120, 1260, 5400, 1500, FRAINFO);
    FRAACESSO->setTitle("ACESSO RESTRITO");
    // Running top of the rows: the three boxes land at 280, 670 and 1060, and the last one ends at
    // 1390, inside the frame's height of 1500. A fourth row would need a taller frame.
    int topo = 280;
    for (auto [caixa, nome, titulo] : {std::tuple{&TXTLOGIN, "TXTLOGIN", "LOGIN:"},
                                       {&TXTSENHA, "TXTSENHA", "SENHA:"},
                                       {&TXTCODCPRA, "TXTCODCPRA", "COD.CPRDOR:"}}) {
        // `nome + 3` skips the three-letter prefix, so "TXTLOGIN" gives its caption the name
        // "LBLMLOGIN". A control name added to this list needs a prefix of that length.
        rotuloFixo(FRAACESSO, (QByteArray("LBLM") + (nome + 3)).constData(), titulo, 120, topo + 40, 1500);
        *caixa = criar<CaixaTexto>(nome, 1680, topo, 3500, 330, FRAACESSO);
        (*caixa)->setMaxLength(35);
        topo += 390;
    }
    // This masks the display only; text() still returns what was typed.
    TXTSENHA->setEchoMode(QLineEdit::Password);

    rotuloFixo(FRAINFO, "LBLMEMAIL_FABR", "E-Mail:", 120, 2940, 1200);
    TXTEMail = criar<CaixaTexto>("TXTEMail", 1380, 2900, 4140, 330, FRAINFO);
    TXTEMail->setMaxLength(50);
    rotuloFixo(FRAINFO, "LBLMPAGINA", "SITE:", 120, 3360, 1200);
    TXTPAGINA = criar<CaixaTexto>("TXTPAGINA", 1380, 3320, 4140, 330, FRAINFO);
    TXTPAGINA->setMaxLength(35);
    topo = 3840;
    for (auto [rotulo, nome, titulo] : {std::tuple{&LblDtCadastro, "LblDtCadastro", "DATA CADASTRO"},
                                        {&LBLDTULTIMOCONT, "LBLDTULTIMOCONT", "ULTIMO CONTATO"},
                                        {&LBLDTATUALIZA, "LBLDTATUALIZA", "DATA ATUALIZAÇÃO"}}) {
        // The same prefix rule as above: "LBLDTATUALIZA" gives "LBLMDTATUALIZA". The rows fall at
        // 3840, 4200 and 4560.
        rotuloFixo(FRAINFO, (QByteArray("LBLM") + (nome + 3)).constData(), QString::fromUtf8(titulo), 120, topo, 2200);
        *rotulo = criar<Rotulo>(nome, 2400, topo, 1600, 285, FRAINFO);
        topo += 360;
    }

    TABINFO = criar<Abas>("TABINFO", 5760, 60, 5760, 5400, pagina);
    // Adds one tab with a framed grid and stores both pointers in the members passed by reference.
    // The order of the calls sets the tab numbers: 0 contacts, 1 distributors, 2 resellers.
    // MOSTRAR_OBJETOS repeats these numbers in its own table, so the two must change together.
    auto lista = [this](const char* aba, Moldura*& moldura, const char* nomeMoldura, const char* titulo, Grade*& grade,
                        const char* nomeGrade) {
        moldura = criar<Moldura>(nomeMoldura, 60, 60, 5520, 4800, TABINFO->acrescentarAba(aba));
        moldura->setTitle(QString::fromUtf8(titulo));
        grade = criar<Grade>(nomeGrade, 60, 300, 5400, 4080, moldura);
    };
    lista("CONTATOS", FRACONTATO, "FRACONTATO", "CONTATOS DO FABRICANTE-FORNECEDOR", GRIDCONTATO, "GRIDCONTATO");
    // Sits at 4440, under the grid, which ends at 300 + 4080 = 4380.
    LBLITGCONTATO = rotuloFixo(FRACONTATO, "LBLITGCONTATO", "QTDE DE ITENS SELECIONADOS", 60, 4440, 5000);
    lista("DISTRIBUIDORES", FRADISTRIBUIDOR, "FRADISTRIBUIDOR", "DISTRIBUIÇÃO DE FABRICANTES", GRIDDISTRIBUIDOR,
          "GRIDDISTRIBUIDOR");
    lista("REVENDAS", FRAREVENDA, "FRAREVENDA", "DISTRIBUIÇÃO DE FABRICANTES", GRIDREVENDA, "GRIDREVENDA");
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::criarOutrasInformacoes(QWidget* pagina)
{
    FRACADASTRO_FABRICANTE_OUTRASINFO =
        criar<Moldura>("FRACADASTRO_FABRICANTE_OUTRASINFO", 60, 60, 11520, 5400, pagina);
    QWidget* o = FRACADASTRO_FABRICANTE_OUTRASINFO;
    FRACADASTRO_FABRICANTE_OUTRASINFO->setTitle("Outras Informacoes");
    rotuloFixo(o, "LBLMOUTRASINFORMACAO", QStringLiteral("OUTRAS INFORMAÇOES :"), 120, 340, 2200);
    CMBOUTRASINFORMACAO = criar<Combo>("CMBOUTRASINFORMACAO", 2400, 300, 4200, 330, o);
    // The three frames take the same rectangle, so only one can be seen at a time. MOSTRAR_OBJETOS
    // hides all three on every change of state, and the choice in CMBOUTRASINFORMACAO starts
    // CMBOUTRASINFORMACAO_Click.
    auto lista = [this, o](Moldura*& moldura, const char* nomeMoldura, const char* titulo, Grade*& grade,
                           const char* nomeGrade) {
        moldura = criar<Moldura>(nomeMoldura, 120, 720, 11280, 4560, o);
        moldura->setTitle(QString::fromUtf8(titulo));
        grade = criar<Grade>(nomeGrade, 60, 300, 11160, 4140, moldura);
    };
    lista(FRAMARCA, "FRAMARCA", "RELAÇÃO MARCA-FABRICANTE", GRIDMARCA, "GRIDMARCA");
    lista(FRACATEGORIA, "FRACATEGORIA", "RELAÇÃO FABRICANTE-CATEGORIA", GRIDCATEGORIA, "GRIDCATEGORIA");
    lista(FRAEQUIPAMENTO, "FRAEQUIPAMENTO", "RELAÇÃO FABRICANTE-PRODUTO", GRIDPRODUTO, "GRIDPRODUTO");
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::ligarEventos()
{
    // Each event is a callable held by the control, so assigning to it again replaces the handler
    // and does not add a second one.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTCancel->Click = [this] { BTCancel_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };

    TXTNOMEFORN->LostFocus = [this] { TXTNOMEFORN_LostFocus(); };
    // The key code is passed by reference here and in the other KeyPress handlers, so a handler
    // can change the key as well as read it.
    TXTEMail->KeyPress = [this](int& k) { TXTEMail_KeyPress(k); };
    TXTEMail->LostFocus = [this] { TXTEMail_LostFocus(); };

    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    pesquisa.texto->Change = [this] { TXTPESQUISA_Change(); };
    pesquisa.texto->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    pesquisa.nome->Click = [this] { LBLMNOMEFABRICANTE_Click(); };
    pesquisa.limpar->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    GRIDDADOS->DblClick = [this] { GRIDDADOS_DblClick(); };

    OPTPESQ_NOME->Click = [this] { OPTPESQ_NOME_Click(); };
    OPTPESQ_DOCUMENTO->Click = [this] { OPTPESQ_DOCUMENTO_Click(); };
    OPTPESQFONE->Click = [this] { OPTPESQFONE_Click(); };
    CMBDOC->Click = [this] { CMBDOC_Click(); };
    CMBFONE->Click = [this] { CMBFONE_Click(); };
    pesquisaFor.nome->Click = [this] { LBLNOMEFOR_Click(); };
    pesquisaFor.texto->Change = [this] { TXTPESQUISAFOR_Change(); };
    pesquisaFor.texto->KeyPress = [this](int& k) { TXTPESQUISAFOR_KeyPress(k); };
    pesquisaFor.limpar->Click = [this] { LBLLIMPARPESQUISAFOR_Click(); };
    TXTDOC->KeyPress = [this](int& k) { TXTDOC_KeyPress(k); };
    MSKTEL->KeyPress = [this](int& k) { MSKTEL_KeyPress(k); };
    MSKCPF->KeyPress = [this](int& k) { MSKCPF_KeyPress(k); };
    MSKCNPJ->KeyPress = [this](int& k) { MSKCNPJ_KeyPress(k); };
    GRIDRAZAO->Click = [this] { GRIDRAZAO_Click(); };
    // This label is looked up by name, so the supplier detail that criarFornecedor builds must
    // already be in place.
    controleComo<Rotulo>("LBLRAZAOSOCIAL")->Click = [this] { LBLRAZAOSOCIAL_Click(); };

    CMBOUTRASINFORMACAO->Click = [this] { CMBOUTRASINFORMACAO_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Start-up and states

void ESTOQUE_FRMCADASTRO_FABRICANTE::Form_Load()
{
    trap("E-0024-00000", "Form_Load", [this] {
        // the process this screen starts with is its own (none): the exit puts it back
        G_PROCESSO = LBLPROCESSO->text();
        // Kept in a hidden label that LIMPAR_CAMPOS leaves alone, so the context the screen was
        // opened with outlasts the clearing of a record.
        LBLOUTROFORMULARIO->setText(G_CONTEXTO);
        carregarComo(NOME_LOGICO);
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::INICIAR_TELA()
{
    trap("E-0024-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::IDENTIFICAR_FORMULARIO()
{
    trap("E-0024-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(24); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LIMPAR_CAMPOS()
{
    // Emptying LBLcFABR and LBLCRS also drops the current record's links: fornecedorLigado then
    // answers 0. A new label that carries record data belongs in this list, or its value would
    // stay for the next record.
    trap("E-0024-00003", "LIMPAR_CAMPOS", [this] {
        for (const char* nome : {"LBLBAIRRO",      "LBLCEP",          "LBLcFABR",       "LBLCIDADE",
                                 "LBLCLASSE",      "LBLCMZ",          "LBLCOMPLEMENTO", "LBLCONTATO_PRINCIPAL",
                                 "LBLCRS",         "LBLCSTMATRIZ",    "LBLddd",         "LBLDTATUALIZA",
                                 "LblDtCadastro",  "LBLDTULTIMOCONT", "LBLENDERECO",    "LBLemail",
                                 "LBLIBM",         "LBLIDeRS",        "LBLIERG",        "LBLITGCONTATO",
                                 "LBLMATRIZ",      "LBLMATRIZFILIAL", "LBLNOMEFOR",     "LBLNUMERO",
                                 "LBLRAZAOSOCIAL", "LBLTELEFONE",     "LBLTIPORAZAO",   "LBLUFDESTINO"})
            definirLegenda(nome, {});
        for (CaixaTexto* t : {TXTCODCPRA, TXTCODIGOBARRA, TXTDOC, TXTEMail, TXTLOGIN, TXTLUCROREVDA, TXTLUCROVDA,
                              TXTNOMEFORN, TXTPAGINA, pesquisa.texto, pesquisaFor.texto, TXTSENHA})
            t->clear();
        esvaziar(MSKCNPJ);
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_COMBO()
{
    trap("E-0024-00004", "CARREGAR_COMBO", [this] {
        // The list is filled on entering CONSULTAR and left untouched in the other states, so SEL
        // still finds the items after a consultation. Clearing it first prevents repeated items
        // when CONSULTAR is entered again.
        if (!emAcao("CONSULTAR")) return;
        CMBOUTRASINFORMACAO->Clear();
        for (const char* item :
             {"RELAÇÃO FABRICANTE CATEGORIA", "RELAÇÃO FABRICANTE MARCA", "RELAÇÃO FABRICANTE PRODUTO"})
            CMBOUTRASINFORMACAO->AddItem(QString::fromUtf8(item));
        // Leaves no relation chosen, so the user has to pick one.
        CMBOUTRASINFORMACAO->setCurrentIndex(-1);
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CMBSEL_Click()
{
    trap("E-0024-00009", "CMBSEL_Click", [this] {
        // Pairs each process code with the action word it starts. ALTERAR and SEL are missing
        // because they are steps within a process: ALTERAR, for one, is entered through
        // BtAlterar_Click.
        escolherProcesso({{PSE_FABRICANTE_INCLUIR, "INCLUIR"},
                          {PSE_FABRICANTE_CONSULTAR, "CONSULTAR"},
                          {PSE_FABRICANTE_REPARAR, "REPARAR"}});
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MOSTRAR_BOTOES()
{
    trap("E-0024-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        // Everything but the help button goes down first, so a branch below names only the buttons
        // it wants. ALTERAR leaves out BtSair: the user has to save or cancel before leaving.
        for (Botao* b : {BtSalvar, BtAlterar, BtExcluir, BTCancel, BtSair}) b->hide();
        auto mostrar = [](std::initializer_list<Botao*> botoes) {
            for (Botao* b : botoes) b->show();
        };
        if (emAcao("INICIAR")) mostrar({BtSair});
        else if (emAcao("INCLUIR")) mostrar({BtSalvar, BTCancel, BtSair});
        else if (emAcao("ALTERAR")) mostrar({BtSalvar, BTCancel});
        else if (emAcao("CONSULTAR") || emAcao("REPARAR")) mostrar({BtSair, BTCancel});
        else if (emAcao("SEL")) {
            mostrar({BTCancel, BtSair});
            // SEL follows both consulting and repairing, and by then the action word no longer
            // tells which. The process code in LBLPSE still does: only a record opened for repair
            // can be altered or deleted.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_FABRICANTE_REPARAR) mostrar({BtAlterar, BtExcluir});
        }
    });
}

long long ESTOQUE_FRMCADASTRO_FABRICANTE::fornecedorLigado() const
{
    // "57" gives 57; when inteiro finds no number, as after LIMPAR_CAMPOS, the answer is 0.
    // Callers read 0 as no supplier, so 0 cannot serve as a real supplier code.
    return plataforma::regras::inteiro(LBLCRS->text()).value_or(0);
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::abrirPesquisaFornecedor()
{
    // The caller must have shown FRARAZAOSOCIAL: Qt keeps a child invisible while its parent is
    // hidden. Both places that call this method do so just before.
    FRAOPCSTRAZAO->show();
    AJUSTAR_GRIDSELRAZAO();
    GRIDRAZAO->show();
    // A manufacturer is linked to a supplier only, so the type is preset and then locked against
    // change.
    CMBTIPORAZAO->setTextValue("FORNECEDOR");
    CMBTIPORAZAO->setEnabled(false);
    escolherOpcao(OPTPESQ_NOME);
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MOSTRAR_OBJETOS()
{
    trap("E-0024-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Starting from nothing visible means that no control of the previous state can remain. A
        // control that some branch shows must also be listed here, or it stays up in the states
        // that follow.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 FRAOPCAO,        CMBOPCAO,   LBLAJUDA,       pesquisa.moldura, TABGERAL,      FRADADOS, FRARAZAOSOCIAL,
                 FRAOPCSTRAZAO,   GRIDRAZAO,  FRAINFO,        FRAACESSO,        FRAFORMAPRECO, TABINFO,  FRACONTATO,
                 FRADISTRIBUIDOR, FRAREVENDA, FRAEQUIPAMENTO, FRAMARCA,         FRACATEGORIA,  GRIDDADOS})
            w->hide();
        for (Abas* abas : {TABGERAL, TABINFO})
            for (int i = 0; i < abas->Tabs(); ++i) abas->setTabVisible(i, false);

        // the record pages: data and further information, enabled to be typed into or read only
        auto registro = [this](bool habilitado) {
            TABGERAL->show();
            TABGERAL->setTabVisible(DADOS, true);
            TABGERAL->setTabVisible(INFORMACOES, true);
            TABGERAL->setTab(DADOS);
            // Qt disables a frame's children with it, so this one flag makes both pages read only
            // for SEL and open for typing in INCLUIR and ALTERAR. FRARAZAOSOCIAL lies inside
            // FRADADOS and follows it.
            for (Moldura* m : {FRADADOS, FRAINFO}) {
                m->show();
                m->setEnabled(habilitado);
            }
            // These two were hidden individually above, so showing their parent FRAINFO is not
            // enough to bring them back.
            for (Moldura* m : {FRAACESSO, FRAFORMAPRECO}) m->show();
        };

        FRAOPCAO->show();
        LBLAJUDA->show();
        if (emAcao("INICIAR")) {
            // SEL and ALTERAR disable CMBSEL. Cancelling leads back here, and without this line
            // the user could not choose another process.
            FRAOPCAO->setEnabled(true);
            CMBSEL->setEnabled(true);
            LBLAJUDA->setText(AJUDA_INICIAR);
            AJUSTAR_GRIDSIS_PRODUTO_FABR();
            GRIDDADOS->show();
        } else if (emAcao("INCLUIR")) {
            LBLAJUDA->setText(AJUDA_INCLUIR);
            registro(true);
            FRARAZAOSOCIAL->show();
            abrirPesquisaFornecedor();
            // A new record shows today in all three dates.
            for (Rotulo* r : {LBLDTATUALIZA, LblDtCadastro, LBLDTULTIMOCONT}) r->setText(hojeTexto());
            setTabIndex(TXTNOMEFORN, 0);
        } else if (emAcao("CONSULTAR") || emAcao("REPARAR")) {
            LBLAJUDA->hide();
            CMBOPCAO->show();
            CMBOPCAO->setTextValue("DIRETO GRID");
            // The handler is called directly so that the screen acts on the preset "DIRETO GRID"
            // as if the user had picked it.
            CMBOPCAO_Click();
            AJUSTAR_GRIDSIS_PRODUTO_FABR();
            GRIDDADOS->show();
        } else if (emAcao("SEL")) {
            // Locked while a record is open: changing the process now would change LBLPSE, from
            // which MOSTRAR_BOTOES decides whether the record may be altered.
            CMBSEL->setEnabled(false);
            registro(false);
            // Only the detail of the linked supplier appears. The search frame and its grid stay
            // hidden, since a record is only being looked at; without a supplier the whole frame
            // stays down.
            if (fornecedorLigado() != 0) FRARAZAOSOCIAL->show();
            TABINFO->show();
            // Ties each TABINFO tab to its frame and to the method that loads its grid. The
            // numbers are the positions made in criarInformacoes. The three lists are loaded again
            // each time SEL is entered, so they match the record just chosen.
            const std::tuple<int, Moldura*, void (ESTOQUE_FRMCADASTRO_FABRICANTE::*)()> listas[] = {
                {0, FRACONTATO, &ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDCONTATO},
                {1, FRADISTRIBUIDOR, &ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDDISTR},
                {2, FRAREVENDA, &ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDREVENDA}};
            for (auto [aba, moldura, carregarLista] : listas) {
                TABINFO->setTabVisible(aba, true);
                moldura->show();
                (this->*carregarLista)();
            }
            TABINFO->setTab(0);
            // The page of relations is offered in SEL only; the lambda above shows just the first
            // two pages.
            TABGERAL->setTabVisible(OUTRAS, true);
        } else if (emAcao("ALTERAR")) {
            CMBSEL->setEnabled(false);
            LBLAJUDA->setText(AJUDA_ALTERAR);
            registro(true);
            FRARAZAOSOCIAL->show();
            // With "57" in LBLCRS the linked supplier's detail is shown and the search stays
            // closed. With an empty label the search opens at once, as it does for a new record.
            if (fornecedorLigado() == 0) abrirPesquisaFornecedor();
            TABINFO->show();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void ESTOQUE_FRMCADASTRO_FABRICANTE::BTAJUDA_Click()
{
    // The help screen is found by its name, so this code needs no knowledge of its class.
    trap("E-0024-00100", "BTAJUDA_Click", [] { Registro::telaPorNome("SIS_FRMAJUDA").Show(true); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::BTCancel_Click()
{
    // The same way back for every state that shows the button. The handler itself writes nothing
    // to the database.
    trap("E-0024-00101", "BTCancel_Click", [this] { irPara("INICIAR"); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::BtSair_Click()
{
    trap("E-0024-00102", "BtSair_Click", [this] {
        // Put back before Unload, so that anything running while the form closes already reads the
        // restored process.
        LBLPROCESSO->setText(G_PROCESSO_SALVO);
        Unload();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::BtAlterar_Click()
{
    // Altering continues with the record that SEL left on the screen, so LBLCRS must still hold
    // its supplier when MOSTRAR_OBJETOS tests it.
    trap("E-0024-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

}  // namespace registers
