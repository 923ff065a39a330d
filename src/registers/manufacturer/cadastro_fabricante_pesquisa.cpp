// The manufacturer search of the register and the display of the manufacturer chosen.

#include "ESTOQUE_FRMCADASTRO_FABRICANTE.h"

#include "fabricante.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The order matches the cells LINHAS_FABRICANTES reads (cFABR, FABRICANTE, SITE, EMAIL). A column
// moved here without moving its field there would put values under the wrong title.
const Coluna COLUNAS_FABRICANTE[] = {
    {"CODIGO", 900, CENTRO}, {"FABRICANTE", 5000, ESQUERDA}, {"SITE", 3000, ESQUERDA}, {"EMAIL", 3000, ESQUERDA}};
}  // namespace

void ESTOQUE_FRMCADASTRO_FABRICANTE::AJUSTAR_GRIDSIS_PRODUTO_FABR()
{
    trap("E-0024-00016", "AJUSTAR_GRIDSIS_PRODUTO_FABR", [this] { dispor(*GRIDDADOS, COLUNAS_FABRICANTE); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CARREGAR_GRIDSIS_PRODUTO_FABR()
{
    trap("E-0024-00017", "CARREGAR_GRIDSIS_PRODUTO_FABR", [this] {
        // The columns are laid out again before each load, ahead of the rows that
        // LINHAS_FABRICANTES returns for the typed text and the chosen way of matching.
        AJUSTAR_GRIDSIS_PRODUTO_FABR();
        carregar(*GRIDDADOS, LINHAS_FABRICANTES(pesquisa.texto->text(), casamento(pesquisa)));
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::CMBOPCAO_Click()
{
    trap("E-0024-00020", "CmbOpcao_Click", [this] {
        // An empty option leaves the frame as it is. For any other option the frame is hidden
        // first, so the early return below leaves it hidden unless the option is DIRETO GRID.
        if (CMBOPCAO->text().isEmpty()) return;
        pesquisa.moldura->hide();
        if (CMBOPCAO->text() != QLatin1String("DIRETO GRID")) return;
        pesquisa.moldura->show();
        CMBPESQUISARPOR->Clear();
        CMBPESQUISARPOR->AddItem("RAZAO SOCIAL");
        CMBPESQUISARPOR->setTextValue("RAZAO SOCIAL");
        pesquisa.texto->clear();
    });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTPESQUISA_Change()
{
    trap("E-0024-00032", "TXTPESQUISA_Change",
         [this] { mudancaDePesquisa(pesquisa, [this] { CARREGAR_GRIDSIS_PRODUTO_FABR(); }); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("E-0024-00033", "TXTPESQUISA_KeyPress",
         [&] { teclaDePesquisa(pesquisa, KeyAscii, [this] { CARREGAR_GRIDSIS_PRODUTO_FABR(); }); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LBLMNOMEFABRICANTE_Click()
{
    trap("E-0024-00070", "LBLMNOMEFABRICANTE_Click", [this] { alternarModo(pesquisa.moldura); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::LBLLIMPARPESQUISA_Click()
{
    // an empty text starts no search: the grid keeps its rows
    trap("E-0024-00069", "LBLLIMPARPESQUISA_Click", [this] { pesquisa.texto->clear(); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::GRIDDADOS_DblClick()
{
    trap("E-0024-00019", "GRIDDADOS_DblClick", [this] { escolherDaGrade(*GRIDDADOS, LBLcFABR); });
}

void ESTOQUE_FRMCADASTRO_FABRICANTE::MOSTRAR_DADOS()
{
    trap("E-0024-00012", "MOSTRAR_DADOS", [this] {
        const auto cFABR = plataforma::regras::inteiro(LBLcFABR->text());
        // A label that holds no number skips the query and gives the same empty result as a key
        // without an active manufacturer, so both end in the message below.
        const auto f = cFABR ? BUSCAR_FABRICANTE(*cFABR) : std::nullopt;
        if (!f) {
            // deleted or changed by another workstation since the search
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"), INFORMACAO);
            LBLPROCESSO->setText("INICIAR");
            return;
        }
        TXTNOMEFORN->setText(f->FABRICANTE);
        // A Null date leaves its label with the text it already has. The bar code below follows
        // the same rule, while the other texts are overwritten even when empty.
        for (auto [rotulo, data] :
             {std::pair{LblDtCadastro, &f->DT_EM}, {LBLDTATUALIZA, &f->DT_ATUA}, {LBLDTULTIMOCONT, &f->DT_UCTO}})
            if (*data) rotulo->setText(**data);
        if (f->COD_BARRA) TXTCODIGOBARRA->setText(*f->COD_BARRA);
        TXTLUCROREVDA->setText(f->LC_RVDA);
        TXTLUCROVDA->setText(f->LC_VDA);
        TXTPAGINA->setText(f->SITE);
        TXTEMail->setText(f->EMAIL);
        TXTLOGIN->setText(f->LOGIN);
        LBLCRS->setText(f->LINK_CRS);
        if (fornecedorLigado() == 0) return;
        const DetalheRazao& d = f->razao;
        mostrarDetalheRazao(d);
        // Class J fills the CNPJ box and class F the CPF box, both from cnpjCpf; another class
        // fills neither. An empty document is shown as the box's own textoVazio(), not as an empty
        // string.
        if (d.classe.textoBruto() == QLatin1String("J"))
            MSKCNPJ->setTextValue(d.cnpjCpf.isEmpty() ? MSKCNPJ->textoVazio() : d.cnpjCpf);
        else if (d.classe.textoBruto() == QLatin1String("F"))
            MSKCPF->setTextValue(d.cnpjCpf.isEmpty() ? MSKCPF->textoVazio() : d.cnpjCpf);
    });
}

}  // namespace registers
