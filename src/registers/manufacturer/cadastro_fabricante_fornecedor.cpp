// The supplier frame of the manufacturer register: the supplier parties found by name, document
// or phone, the pick, and the detail of the picked party. LBLCRS holds the picked supplier, which
// the save links to the manufacturer.

#include "ESTOQUE_FRMCADASTRO_FABRICANTE.h"

#include "fabricante.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// Runs the supplier search inside the manufacturer screen, from the choice of a search kind to one
// picked party. An option button leads to SELECIONAR_OPCAO_PESQUISA, which opens the input for
// name, phone or document; the typed value then becomes a FiltroFornecedor and the rows found fill
// GRIDRAZAO. A click on a row writes its key to LBLCRS, and MOSTRAR_RAZAO reads the detail by that
// code. Enter in a document or phone box must first pass CONSISTE_CADASTRO, whose verdict travels
// through the global G_VER.
const Coluna COLUNAS_RAZAO[] = {
    {"CODIGO", 900, CENTRO},       {"RAZÃO SOCIAL", 6000, ESQUERDA},      {"TIPO RAZÃO", 1600, CENTRO},
    {"TELEFONE", 1100, CENTRO},    {"CONTATO PRINCIPAL", 2500, ESQUERDA}, {"CIDADE-BAIRRO", 4000, ESQUERDA},
    {"ESTADO/UF", 2100, ESQUERDA}, {"DOCUMENTO", 4000, ESQUERDA},
};

}  // namespace

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDSELRAZAO()
{
    trap("E-0024-00038", "AJUSTAR_GRIDSELRAZAO", [this] { dispor(*GRIDRAZAO, COLUNAS_RAZAO); });
}

// Turns the checked option into one filter: a name also carries its matching mode, a document its
// type, a phone just the text of MSKTEL. The columns are laid out before the query, so a search
// without matches ends with the message and the grid as AJUSTAR_GRIDSELRAZAO left it.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDSELRAZAO()
{
    trap("E-0024-00039", "CARREGAR_GRIDSELRAZAO", [this] {
        AJUSTAR_GRIDSELRAZAO();
        FiltroFornecedor f;
        using T = FiltroFornecedor::Tipo;
        if (OPTPESQ_NOME->isChecked()) {
            f.tipo = T::Nome;
            f.texto = pesquisaFor.texto->text();
            f.casamento = casamento(pesquisaFor);
        } else if (OPTPESQFONE->isChecked()) {
            f.tipo = T::Fone;
            f.texto = MSKTEL->text();
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            f.tipo = T::Documento;
            f.documento = CMBDOC->text();
            // The box read here has to be the one CMBDOC_Click shows for the same type: "CNPJ"
            // reads MSKCNPJ, "CPF" reads MSKCPF, and RG and IE share TXTDOC.
            f.texto = f.documento == QLatin1String("CNPJ")  ? MSKCNPJ->text()
                      : f.documento == QLatin1String("CPF") ? MSKCPF->text()
                                                            : TXTDOC->text();
        }
        std::vector<LinhaRegistro> linhas = LINHAS_FORNECEDORES(f);
        if (linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
            return;
        }
        carregar(*GRIDRAZAO, std::move(linhas));
    });
}

// Hides the three input frames first and then shows the one of the checked option, so a former
// choice does not stay visible beside the new one.
void ESTOQUE_FRMCADASTRO_FABRICANTE::SELECIONAR_OPCAO_PESQUISA()
{
    trap("E-0024-00044", "SELECIONAR_OPCAO_PESQUISA", [this] {
        FRAOPCSTRAZAO->show();
        for (Moldura* m : {FRADOC, pesquisaFor.moldura, FRATELEFONE}) m->hide();
        GRIDRAZAO->show();
        AJUSTAR_GRIDSELRAZAO();
        if (OPTPESQ_NOME->isChecked()) {
            pesquisaFor.moldura->show();
        } else if (OPTPESQFONE->isChecked()) {
            FRATELEFONE->show();
            // The phone kind is set to COMERCIAL and the combo disabled, so the user cannot pick
            // another. CMBFONE_Click then empties the mask, sets its prompt and moves the focus to
            // it.
            CMBFONE->setTextValue("COMERCIAL");
            CMBFONE_Click();
            CMBFONE->setEnabled(false);
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            // Emptied before it is filled, because each choice of the document option passes here
            // and would otherwise add the four types again.
            CMBDOC->Clear();
            for (const char* documento : {"CNPJ", "CPF", "RG", "IE"}) CMBDOC->AddItem(documento);
            CMBDOC->setTextValue("CPF");
            CMBDOC_Click();
            FRADOC->show();
        }
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::OPTPESQ_NOME_Click()
{
    trap("E-0024-00042", "OPTPESQ_NOME_Click", [this] { SELECIONAR_OPCAO_PESQUISA(); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::OPTPESQ_DOCUMENTO_Click()
{
    trap("E-0024-00041", "OPTPESQ_DOCUMENTO_Click", [this] { SELECIONAR_OPCAO_PESQUISA(); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::OPTPESQFONE_Click()
{
    trap("E-0024-00043", "OPTPESQFONE_Click", [this] { SELECIONAR_OPCAO_PESQUISA(); });
}

// Swaps the input box to suit the document type. An empty type leaves before anything is hidden; a
// change of type also drops the picked supplier through LIMPAR_CLIENTE, so LBLCRS does not keep a
// party found under the former type.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CMBDOC_Click()
{
    trap("E-0024-00045", "CMBDOC_Click", [this] {
        const QString tipo = CMBDOC->text();
        if (tipo.isEmpty()) return;
        for (QWidget* w : std::initializer_list<QWidget*>{MSKCNPJ, MSKCPF, TXTDOC}) w->hide();
        LIMPAR_CLIENTE();
        if (tipo == QLatin1String("CNPJ")) {
            LBLMDOC->setText("INFORME O CNPJ E TECLE ENTER");
            MSKCNPJ->show();
            esvaziar(MSKCNPJ);
            SetFocus(MSKCNPJ);
        } else if (tipo == QLatin1String("CPF")) {
            LBLMDOC->setText("INFORME O CPF E TECLE ENTER");
            MSKCPF->show();
            MSKCPF->setEnabled(true);
            esvaziar(MSKCPF);
            setTabIndex(MSKCPF, 0);
        } else if (tipo == QLatin1String("RG") || tipo == QLatin1String("IE")) {
            LBLMDOC->setText("INFORME O " + tipo + " E TECLE ENTER");
            TXTDOC->show();
            TXTDOC->clear();
            SetFocus(TXTDOC);
        }
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CMBFONE_Click()
{
    trap("E-0024-00046", "CMBFONE_Click", [this] {
        if (CMBFONE->text().isEmpty()) return;
        esvaziar(MSKTEL);
        AJUSTAR_GRIDSELRAZAO();
        // Another phone kind would stop here, with the mask emptied and the columns laid out but
        // no new prompt or focus.
        if (CMBFONE->text() != QLatin1String("COMERCIAL")) return;
        LBLMTEL->setText("INFORME O FONE COMERCIAL E TECLE ENTER");
        SetFocus(MSKTEL);
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LBLNOMEFOR_Click()
{
    trap("E-0024-00055", "LBLNOMEFOR_Click", [this] { alternarModo(pesquisaFor.moldura); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTPESQUISAFOR_Change()
{
    trap("E-0024-00034", "TXTPESQUISAFOR_Change",
         [this] { mudancaDePesquisa(pesquisaFor, [this] { CARREGAR_GRIDSELRAZAO(); }); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTPESQUISAFOR_KeyPress(int& KeyAscii)
{
    trap("E-0024-00036", "TXTPESQUISAFOR_KeyPress",
         [&] { teclaDePesquisa(pesquisaFor, KeyAscii, [this] { CARREGAR_GRIDSELRAZAO(); }); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::teclaDocumento(int& KeyAscii, bool vazio)
{
    if (vazio) {
        // the first key of an empty box is taken as typed; Enter does nothing yet
        if (KeyAscii == 13) KeyAscii = 0;
        return;
    }
    // In TXTDOC, for example, "M" typed into the empty box stays, a following "1" passes here, and
    // a second "M" falls through and becomes 0.
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == 13) {
        CONSISTE_CADASTRO();
        // G_VER must be read right after the check that sets it. A refused value leaves the former
        // pick and the grid alone; an accepted one clears the pick before the new search.
        if (G_VER != QLatin1String("VER")) {
            LIMPAR_CLIENTE();
            CARREGAR_GRIDSELRAZAO();
        }
    }
    // Enter arrives here too, once its search is done, so neither it nor a rejected key reaches
    // the box.
    KeyAscii = 0;
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTDOC_KeyPress(int& KeyAscii)
{
    trap("E-0024-00050", "TXTDOC_KeyPress", [&] { teclaDocumento(KeyAscii, TXTDOC->text().isEmpty()); });
}

// The masked boxes pass false: their blank state is the mask's textoVazio, which CONSISTE_CADASTRO
// compares. Enter on a blank mask therefore gets the warning, while Enter in an empty TXTDOC is
// dropped silently.
void ESTOQUE_FRMCADASTRO_FABRICANTE::MSKTEL_KeyPress(int& KeyAscii)
{
    trap("E-0024-00052", "MSKTEL_KeyPress", [&] { teclaDocumento(KeyAscii, false); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MSKCPF_KeyPress(int& KeyAscii)
{
    trap("E-0024-00053", "MSKCPF_KeyPress", [&] { teclaDocumento(KeyAscii, false); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MSKCNPJ_KeyPress(int& KeyAscii)
{
    trap("E-0024-00054", "MSKCNPJ_KeyPress", [&] { teclaDocumento(KeyAscii, false); });
}

// Checks that the box of the chosen search is filled, not that its number is valid. G_VER is
// cleared first, so the refusal of an earlier attempt cannot block this one; a name search passes
// without a look at its text.
void ESTOQUE_FRMCADASTRO_FABRICANTE::CONSISTE_CADASTRO()
{
    trap("E-0024-00051", "CONSISTE_CADASTRO", [this] {
        G_VER.clear();
        // An empty warning still refuses: no message appears, but G_VER is set and the focus
        // moves. This serves a document type that is neither RG nor IE.
        auto falha = [this](const QString& aviso, QWidget* foco) {
            if (!aviso.isEmpty()) mensagem(aviso);
            G_VER = "VER";
            SetFocus(foco);
        };
        auto aviso = [](const char* documento) {
            return "FAVOR INFORMAR O NUMERO " + QString::fromUtf8(documento) +
                   " OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO";
        };
        if (OPTPESQFONE->isChecked()) {
            if (MSKTEL->text() == MSKTEL->textoVazio()) falha(aviso("DO TELEFONE"), MSKTEL);
        } else if (OPTPESQ_DOCUMENTO->isChecked()) {
            const QString tipo = CMBDOC->text();
            if (tipo == QLatin1String("CPF")) {
                if (MSKCPF->text() == MSKCPF->textoVazio()) falha(aviso("DO CPF"), MSKCPF);
            } else if (tipo == QLatin1String("CNPJ")) {
                if (MSKCNPJ->text() == MSKCNPJ->textoVazio()) falha(aviso("DO CNPJ"), MSKCNPJ);
            } else if (TXTDOC->text().isEmpty()) {
                TXTDOC->clear();
                falha(tipo == QLatin1String("RG")   ? aviso("DO RG")
                      : tipo == QLatin1String("IE") ? aviso("DA IE")
                                                    : QString(),
                      TXTDOC);
            }
        } else if (!OPTPESQ_NOME->isChecked()) {
            mensagem(QStringLiteral("NÃO FOI SELECIONADO O TIPO DE CONSULTA"));
            G_VER = "VER";
        }
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LIMPAR_CLIENTE()
{
    trap("E-0024-00047", "LIMPAR_CLIENTE", [this] {
        LBLCRS->clear();
        limparDetalheRazao();
    });
}

// Takes a pick only from a data row, and in a name search only while the search box has text.
// LBLCRS is set before MOSTRAR_RAZAO because that method takes the code from the label.
void ESTOQUE_FRMCADASTRO_FABRICANTE::GRIDRAZAO_Click()
{
    trap("E-0024-00048", "GRIDRAZAO_Click", [this] {
        if (!linhaDeDados(*GRIDRAZAO)) return;
        if (OPTPESQ_NOME->isChecked() && pesquisaFor.texto->text().isEmpty()) return;
        const LinhaRegistro* linha = linhaAtual(*GRIDRAZAO);
        if (!linha) return;
        LBLCRS->setText(linha->chave);
        MOSTRAR_RAZAO();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MOSTRAR_RAZAO()
{
    trap("E-0024-00049", "MOSTRAR_RAZAO", [this] {
        const auto detalhe = BUSCAR_DETALHE_FORNECEDOR(LBLCRS->text());
        if (!detalhe) mensagem("NAO HA DADOS NA TABELA !");
        else mostrarDetalheRazao(*detalhe);
        // The search controls are hidden whether or not the detail was found; after the message
        // LBLCRS still holds the code of the clicked row.
        for (QWidget* w : std::initializer_list<QWidget*>{GRIDRAZAO, FRADOC, FRATELEFONE, FRAOPCSTRAZAO}) w->hide();
    });
}

// Starts the supplier search over by name: the pick and its detail go as well as the typed text,
// whereas LBLLIMPARPESQUISAFOR_Click itself touches the text alone.
void ESTOQUE_FRMCADASTRO_FABRICANTE::LBLRAZAOSOCIAL_Click()
{
    trap("E-0024-00035", "LBLRAZAOSOCIAL_Click", [this] {
        escolherOpcao(OPTPESQ_NOME);
        LIMPAR_CLIENTE();
        LBLLIMPARPESQUISAFOR_Click();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LBLLIMPARPESQUISAFOR_Click()
{
    trap("E-0024-00037", "LBLLIMPARPESQUISAFOR_Click", [this] { pesquisaFor.texto->clear(); });
}

}  // namespace registers
