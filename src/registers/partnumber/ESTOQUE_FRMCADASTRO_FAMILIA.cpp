/*
 * Runs the screen that includes, finds, shows, changes and deletes the families of a part-number
 * rule. The constructor builds three tabs and ligarEventos ties the widgets to their handlers;
 * after that the action word tested by emAcao decides which page, buttons and lists are in use.
 * The widgets' text is the working data: CONSISTE checks it and GRAVAR_SIS_PRODUTO_PARTN_FAMILIA
 * copies it into the record to be written. The hidden label LBLcPARTN carries the rule's key
 * between the list, the check and the save, so it has to agree with the name in CMBPARTN. A
 * refused check is told through the shared G_VER, not through a return value.
 */
#include "ESTOQUE_FRMCADASTRO_FAMILIA.h"
#include "registers/codigos.h"

#include "partn.h"

#include "services/combos.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The values are positional, so one that is moved or left out shifts the meaning of those behind
// it.
const IdentidadeRegistro IDENTIDADE{"CADASTRO FAMILIA-PARTN",
                                    541,
                                    "E-0541-",
                                    5,
                                    IdentidadeRegistro::Partida::A,
                                    "CADASTRO PN_CLIENTE",
                                    true,
                                    9915,
                                    7260,
                                    false,
                                    852,
                                    5270,
                                    5271,
                                    5273,
                                    5272};

// Tab indexes for mostrarPagina; they must follow the order of the acrescentarAba calls in the
// constructor.
enum Pagina { PAGINA_INFORMACAO = 0, PAGINA_RESULTADO = 1, PAGINA_CADASTRO = 2 };

const Coluna COLUNAS[] = {{"cFAMILIA", 1200, CENTRO},
                          {"PARTN", 2000, ESQUERDA},
                          {"FAMILIA", 2000, ESQUERDA},
                          {"NOME DA FAMILIA", 5000, ESQUERDA}};

// Typed text keeps out "," and ".": Enter moves on.
void teclaDeNome(int& KeyAscii, const std::function<void()>& seguir)
{
    // Enter is not zeroed, so the key still goes on after seguir has moved the focus. A comma or
    // full stop is dropped by writing 0 back through the reference.
    if (KeyAscii == 13) seguir();
    if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
}

// The contract value's column, sis_produto_partn_familia.vCONTRATO: DECIMAL(15,4).
const regras::Coluna VALOR_CONTRATO = regras::colunaDecimal(15, 4);

}  // namespace

// Frames are created before the controls placed in them, because each control takes its frame as
// parent. ligarEventos comes last, as it dereferences the widgets made here.
ESTOQUE_FRMCADASTRO_FAMILIA::ESTOQUE_FRMCADASTRO_FAMILIA()
    : TelaRegistro(QStringLiteral("ESTOQUE_FRMCADASTRO_FAMILIA"), IDENTIDADE)
{
    setWindowTitle("CADASTRO FAMILIA -PARTN");
    criarQuadroProcessos(120, 60, 9675, 1560, 4200);
    TABGERAL = criar<Abas>("TABGERAL", 120, 1740, 9675, 4920);

    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 9480, 4440, TABGERAL->acrescentarAba("Cadastro Familia"));
    criarLinhasInformacao(FRADADOS,
                          {"CADASTRO FAMILIA", "1-PERMITE CADASTRAR FAMILIA DO PARTN -SUBDIVISAO DO PRODUTO",
                           "2-PERMITE-FACILITAR A IDENTIFICAÇÃO DO PRODUTO DENTRO DO CADASTRO GERAL",
                           "3-CONSULTA DETALHADA POR PARTN", "4-CONSULTA DETALHADA POR DESCRIÇÃO DO NOME DA FAMILIA"});

    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 9480, 4440, TABGERAL->acrescentarAba("Resultado"));
    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 120, 120, 2400, 840, FRARESULTADO);
    FRAPESQUISA->setTitle(QStringLiteral("Opção de Pesquisa"));
    CMBOPCAO = criar<Combo>("CMBOPCAO", 120, 360, 2160, 330, FRAPESQUISA);
    criarBusca(FRARESULTADO, 2640, 120, 6720, "FAMILIA");
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 1080, 9240, 3240, FRARESULTADO);

    FRADADOS_CADASTRO =
        criar<Moldura>("FRADADOS_CADASTRO", 60, 60, 9480, 4440, TABGERAL->acrescentarAba("Dados do Cadastro Familia"));
    // Holds the family's code as text. MOSTRAR_DADOS reads the key from here, and the save and the
    // deletion are given this label too.
    LBLcFamProd = sobLegenda<Rotulo>(FRADADOS_CADASTRO, "LBLMcFamProd", "CODIGO", 120, 240, 1200, "LBLcFamProd", 1200);
    TXTFAMILIA = caixaComLegenda(FRADADOS_CADASTRO, "LBLMFAMILIA", "FAMILIA", 1500, 240, 3000, "TXTFAMILIA", 3000, 30);
    TXTNOME_FAMILIA = caixaComLegenda(FRADADOS_CADASTRO, "LBLMNOME_FAMILIA", "NOME DA FAMILIA", 120, 1000, 6000,
                                      "TXTNOME_FAMILIA", 9000, 120);
    CMBPARTN = sobLegenda<Combo>(FRADADOS_CADASTRO, "LBLMPARTN", "PARTN", 120, 1760, 4000, "CMBPARTN", 4000);
    // The save reads the rule's key from this hidden label and not from the list, so whatever
    // changes the list's text must see to the label as well.
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN", FRADADOS_CADASTRO);
    TXTvCONTRATO = caixaComLegenda(FRADADOS_CADASTRO, "LBLMvCONTRATO", "VALOR DE CONTRATO", 4400, 1760, 2400,
                                   "TXTvCONTRATO", 2400, 30);
    TXTvCONTRATO->setAlignment(Qt::AlignCenter);

    criarBotoesRegistro(6720);
    ligarEventos();
}

void ESTOQUE_FRMCADASTRO_FAMILIA::ligarEventos()
{
    ligarQuadro(LBLcFamProd, FRADADOS_CADASTRO);
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    TXTFAMILIA->KeyPress = [this](int& k) { TXTFAMILIA_KeyPress(k); };
    TXTFAMILIA->LostFocus = [this] { TXTFAMILIA_LostFocus(); };
    TXTNOME_FAMILIA->KeyPress = [this](int& k) { TXTNOME_FAMILIA_KeyPress(k); };
    TXTvCONTRATO->KeyPress = [this](int& k) { TXTvCONTRATO_KeyPress(k); };
}

void ESTOQUE_FRMCADASTRO_FAMILIA::LIMPAR_CAMPOS()
{
    trap(3, "LIMPAR_CAMPOS", [this] {
        for (QLineEdit* t : {TXTFAMILIA, TXTPESQUISA, TXTNOME_FAMILIA, TXTvCONTRATO}) t->clear();
        // The name and the hidden key go together; a key left alone would belong to a family no
        // longer shown.
        CMBPARTN->setTextValue({});
        LBLcPARTN->clear();
        LBLcFamProd->clear();
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CARREGAR_COMBO()
{
    // Each action fills the list its own page uses. Other actions, ALTERAR among them, leave both
    // lists as they are.
    trap(4, "CARREGAR_COMBO", [this] {
        if (emAcao("INCLUIR") || emAcao("SEL")) {
            services::CARREGAR_COMBO_TABELA(*CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN");
        } else if (emAcao("INFORMAR")) {
            CMBOPCAO->Clear();
            CMBOPCAO->AddItem("FAMILIA");
            CMBOPCAO->AddItem("NOME FAMILIA");
            // The option's text is handed to LINHAS_FAMILIAS as it stands, so rewording an item
            // here also changes what the search receives.
            CMBOPCAO->setTextValue("NOME FAMILIA");
        }
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CMBSEL_Click()
{
    trap(9, "CMBSEL_Click", [this] { escolherProcesso({{PSE_FAMILIA_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::MOSTRAR_BOTOES()
{
    // BtSalvar stands in the ALTERAR row alone. Under INCLUIR it comes up later, when TXTFAMILIA
    // loses the focus.
    trap(5, "MOSTRAR_BOTOES", [this] {
        mostrarBotoes({BtSalvar, BtExcluir, BtAlterar, BTCANCELAR},
                      {{"INICIAR|INCLUIR|SEL", {BTSAIR, BTCANCELAR}},
                       {"ALTERAR", {BTSAIR, BTCANCELAR, BtSalvar}},
                       {"", {BTSAIR}}},
                      PSE_FAMILIA_MANTER);
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::MOSTRAR_OBJETOS()
{
    // The parts of all pages are hidden first, so each branch shows just what its action needs and
    // nothing stays from the action before.
    trap(6, "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        recolherAbas(TABGERAL, {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRAGRID, FRADADOS, FRARESULTADO, FRADADOS_CADASTRO});
        auto pagina = [this](int p, QWidget* moldura) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            mostrarPagina(TABGERAL, p);
            moldura->show();
        };
        if (emAcao("INICIAR")) {
            pagina(PAGINA_INFORMACAO, FRADADOS);
            ajuda(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        } else if (emAcao("INFORMAR")) {
            pagina(PAGINA_RESULTADO, FRARESULTADO);
            ajuda("DIGITE O NOME DA FAMILIA PARA PESQUISAR TECLE ENTER");
            for (QWidget* w : std::initializer_list<QWidget*>{FRAPESQUISA, CMBOPCAO, FRAGRID}) w->show();
            AJUSTAR_GRIDDADOS();
        } else if (emAcao("INCLUIR")) {
            pagina(PAGINA_CADASTRO, FRADADOS_CADASTRO);
            ajuda(AJUDA_INCLUSAO);
            FRADADOS_CADASTRO->setEnabled(true);
            // A new family has no code yet, so a word stands in its place.
            LBLcFamProd->setText("Novo");
            setTabIndex(TXTFAMILIA, 0);
        } else if (emAcao("SEL")) {
            pagina(PAGINA_CADASTRO, FRADADOS_CADASTRO);
            // The data is shown but locked; ALTERAR opens the same frame for input.
            FRADADOS_CADASTRO->setEnabled(false);
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNCLIENTE_CONSULTAR)
                LBLAJUDA->setText("CONSULTANDO OS DADOS DO PARTN SELECIONADO");
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PNCLIENTE_REPARAR)
                LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DA MANUTENÇÃO E SIGA A TELA DE AJUDA"));
        } else if (emAcao("ALTERAR")) {
            pagina(PAGINA_CADASTRO, FRADADOS_CADASTRO);
            FRADADOS_CADASTRO->setEnabled(true);
            ajuda(AJUDA_ALTERACAO);
        }
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CMBOPCAO_Click()
{
    // A change of option starts a new search: the old text goes, and the caption of the search box
    // takes the option's words.
    trap(10, "CMBOPCAO_Click", [this] {
        AJUSTAR_GRIDDADOS();
        GRIDDADOS->show();
        TXTPESQUISA->clear();
        FRAGRID->show();
        LBLMNOME->setText(CMBOPCAO->text());
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::resolverRegra()
{
    // An empty text is settled without a lookup. The label is written in either case, so the key
    // of an earlier pick cannot stay beside a name that no longer resolves.
    const std::optional<long long> regra = CMBPARTN->text().isEmpty() ? std::nullopt : PARTN_ATIVO(CMBPARTN->text());
    LBLcPARTN->setText(regra ? QString::number(*regra) : QString());
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CMBPARTN_Click()
{
    trap(316, "CMBPARTN_Click", [this] {
        // An empty pick leaves LBLcPARTN alone; that does no harm to a save, since CONSISTE
        // resolves the text again.
        if (CMBPARTN->text().isEmpty()) return;
        resolverRegra();
        SetFocus(TXTvCONTRATO);
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::MOSTRAR_DADOS()
{
    trap(12, "MOSTRAR_DADOS", [this] {
        // Without a code there is nothing to show and no message. A code that is no number or
        // finds no family gives the message and leaves the boxes untouched.
        if (LBLcFamProd->text().isEmpty()) return;
        const auto chave = plataforma::regras::inteiro(LBLcFamProd->text());
        const auto f = chave ? BUSCAR_FAMILIA(*chave) : std::nullopt;
        if (!f) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
            return;
        }
        TXTFAMILIA->setText(f->FAMILIA);
        TXTNOME_FAMILIA->setText(f->NOME_FAMILIA);
        // Key and name come as a pair from the record itself, not from the lookup of active rules;
        // CONSISTE looks the name up anew before a change is saved.
        LBLcPARTN->setText(f->cPARTN);
        CMBPARTN->setTextValue(f->PARTN);
        TXTvCONTRATO->setText(f->vCONTRATO);
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CONSISTE()
{
    trap(7, "CONSISTE", [this] {
        if (!consistirGravacao()) return;
        // Answers true when the field is missing, the reverse of its argument, so a chain with ||
        // stops at the first gap. The warning call is part of that argument: with both boxes
        // empty, only the first one warns.
        auto falta = [this](bool presente, QWidget* foco) {
            if (presente) return false;
            G_VER = "VER";
            SetFocus(foco);
            return true;
        };
        if (falta(services::AVISAR_CAMPO_OBRIGATORIO(*TXTFAMILIA, QStringLiteral("Descrição da Familia")),
                  TXTFAMILIA) ||
            falta(services::AVISAR_CAMPO_OBRIGATORIO(*TXTNOME_FAMILIA, QStringLiteral("Descrição do Nome da Familia")),
                  TXTNOME_FAMILIA))
            return;
        // the rule the list's text names now, never an earlier pick
        resolverRegra();
        if (falta(services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBPARTN, *LBLcPARTN, "Partn do Cliente"), CMBPARTN))
            return;
        // The rule must be resolved before this, as the family is looked for under its key. The
        // key of the record being changed goes along, so that a change which keeps its family text
        // is not taken for a duplicate of itself.
        if (FAMILIA_DA_REGRA(LBLcPARTN->text().toLongLong(), TXTFAMILIA->text(), chaveEmAlteracao(LBLcFamProd))) {
            mensagem("Por Favor Verifique os Dados Informado - Partn/Familia/Nome da Familia-Pois Ja Existe Cadastro  ",
                     INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 006 - Usuario"));
            G_VER = "VER";
            return;
        }
        if (falta(services::AVISAR_CAMPO_OBRIGATORIO(*TXTvCONTRATO, "Valor do Contrato"), TXTvCONTRATO)) return;
        // DECIMAL(15,4) leaves 11 digits before the decimal mark: 12345678901,2345 fits, a twelfth
        // whole digit does not. As the last check it needs no return after it.
        numeroValido(*this, TXTvCONTRATO, "VALOR DE CONTRATO", VALOR_CONTRATO);
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::GRAVAR_SIS_PRODUTO_PARTN_FAMILIA()
{
    trap(4505, "GRAVAR_SIS_PRODUTO_PARTN_FAMILIA", [this] {
        FamiliaPartn f;
        f.FAMILIA = TXTFAMILIA->text();
        f.NOME_FAMILIA = TXTNOME_FAMILIA->text();
        // An empty label would give 0 here, so CONSISTE, which resolves the key and asks for it,
        // has to run first.
        f.cPARTN = LBLcPARTN->text().toLongLong();
        // Read against the same column description that CONSISTE checked, so both go by the same
        // limits.
        f.vCONTRATO = regras::valorOuNulo(TXTvCONTRATO->text(), VALOR_CONTRATO).decimal();
        gravarRegistro(LBLcFamProd, f, INCLUIR_FAMILIA, ALTERAR_FAMILIA);
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::BtExcluir_Click()
{
    excluirConfirmado("DESEJA REALMENTE EXLUIR ESTA FAMILIA ?", LBLcFamProd,
                      [](long long chave) { EXCLUIR_FAMILIA(chave); });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::AJUSTAR_GRIDDADOS()
{
    trap(850, "AJUSTAR_GRIDDADOS", [this] { dispor(*GRIDDADOS, COLUNAS); });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::CARREGAR_GRIDDADOS()
{
    trap(851, "CARREGAR_GRIDDADOS", [this] {
        // Laid out before the load, so the headings stand even when the search finds nothing.
        AJUSTAR_GRIDDADOS();
        carregar(*GRIDDADOS, LINHAS_FAMILIAS(CMBOPCAO->text(), TXTPESQUISA->text()));
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::TXTFAMILIA_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference; with a copy the helper's 0 would not reach the caller and
    // the comma would pass.
    trap(310, "TXTFAMILIA_KeyPress", [&] { teclaDeNome(KeyAscii, [this] { SetFocus(TXTNOME_FAMILIA); }); });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::TXTFAMILIA_LostFocus()
{
    trap(311, "TXTFAMILIA_LostFocus", [this] {
        // Leaving the box is enough, filled or not; whether the text is there is for CONSISTE to
        // say.
        if (emAcao("INCLUIR")) BtSalvar->show();
    });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::TXTNOME_FAMILIA_KeyPress(int& KeyAscii)
{
    trap(312, "TXTNOME_FAMILIA_KeyPress", [&] { teclaDeNome(KeyAscii, [this] { SetFocus(CMBPARTN); }); });
}

void ESTOQUE_FRMCADASTRO_FAMILIA::TXTvCONTRATO_KeyPress(int& KeyAscii)
{
    trap(314, "TXTvCONTRATO_KeyPress", [&] {
        // Passes digits, the decimal comma, Backspace (8) and Enter (13). A full stop is dropped,
        // so the keys of 1.234,56 arrive as 1234,56. A second comma gets through here and is left
        // to the check in CONSISTE.
        const bool passa = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == 8 || KeyAscii == 13;
        if (!passa) KeyAscii = 0;
    });
}

}  // namespace registers
