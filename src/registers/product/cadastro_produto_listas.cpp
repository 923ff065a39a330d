// The product register's lists, the classification cascade and the code labels.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "registers/comum/classificacao.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

// Two sets of lists depend on the state: SEL and INCLUIR load those of the product's data,
// INFORMAR those of the search. In the remaining states nothing is loaded, so ALTERAR works with
// the lists already there.
void KORVANTE_FRMCADASTRO_PRODUTO::CARREGAR_COMBO()
{
    trap("K-0075-00004", "CARREGAR_COMBO", [this] {
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("SEL") || acao == QLatin1String("INCLUIR")) {
            listaFixa(*CMBROHS, {"SIM", "NÃO"}, "NÃO");
            // The lists are given by position and share one type, so two swapped names would still
            // compile but fill each other's contents. Keep the order of the fields in
            // ListasProduto.
            ListasProduto{CMBNOME_DEPTO, CMBPARTN,   CMBFABRICANTE,        CMBMODELO, CMBEQUIPAMENTO,
                          CMBCOR,        CMBFOTO,    CMBDEVOLUCAOMATERIAL, CMBCAIXA,  CMBORIGEMPRODUTO,
                          CMBTIPOITEM,   CMBCODPOSE, CMBUNIDADE_TRIB,      CMBUNIDADE}
                .carregar();
            // These handlers are called directly so that the labels derived from the lists match
            // the texts left by the loading.
            CMBDEVOLUCAOMATERIAL_Click();
            CMBTIPOITEM_Click();
            CMBUNIDADE_TRIB_Click();
            CMBUNIDADE_Click();
            listaFixa(*CMBESCALA, {"PRODUZIDO EM ESCALA RELEVANTE", "PRODUZIDO EM ESCALA NÃO RELEVANTE"});
            // Scale and traceability start without a choice, so the user has to pick one before a
            // flag is set.
            CMBESCALA->setTextValue({});
            services::CARREGAR_COMBO_TABELA(*CMBBENEFICIO_FISCAL, "fiscal_rf_beneficio", "BENEFICIO_FISCAL");
            listaFixa(*CMBRASTRO, {"PRODUTO SEM RASTREABLIDADE", "PRODUTO RASTREADO"});
            CMBRASTRO->setTextValue({});
            CMBFOTO->setTextValue({});
        } else if (acao == QLatin1String("INFORMAR")) {
            listaFixa(*CMBCSTESTOQUE, {"CLASSE PRODUTO", "CODIGO", "DIRETO GRID", "FABRICANTE", "MODELO", "PN CLIENTE",
                                       "TIPO EQUIPAMENTO"});
            // The search starts on the customer part number, and the results are ordered by
            // product until the user picks otherwise.
            CMBCSTESTOQUE->setTextValue("PN CLIENTE");
            listaFixa(*CMBORDENAR, {"Produto", "PN Cliente", "Codigo"});
            CMBORDENAR->setTextValue("Produto");
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The cascade

void KORVANTE_FRMCADASTRO_PRODUTO::CMBFABRICANTE_Click()
{
    trap("K-0075-00043", "CMBFABRICANTE_Click", [this] {
        // An empty text is no choice, so the cascade is left as it stands; the brand and equipment
        // handlers follow the same rule.
        if (!CMBFABRICANTE->text().isEmpty()) cascata.escolherFabricante();
    });
}

// Covers a name that was typed rather than picked: a match puts its code in the label, and a name
// that is not registered is removed, with the user led back to the field. An empty field may be
// left without a message.
void KORVANTE_FRMCADASTRO_PRODUTO::CMBFABRICANTE_LostFocus()
{
    trap("K-0075-00012", "CmbFabricante_LostFocus", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        if (const auto f = BUSCAR_FABRICANTE(CMBFABRICANTE->text(), true)) {
            LBLcFABR->setText(QString::number(f->CFABR));
            return;
        }
        mensagem(QStringLiteral("Fabricante Não Cadastrado !"));
        CMBFABRICANTE->setTextValue({});
        setTabIndex(CMBFABRICANTE, 0);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBMARCA_Click()
{
    trap("K-0075-00057", "CMBMARCA_Click", [this] {
        if (!CMBMARCA->text().isEmpty()) cascata.escolherMarca();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBEQUIPAMENTO_Click()
{
    trap("K-0075-00042", "CMBEQUIPAMENTO_Click", [this] {
        if (!CMBEQUIPAMENTO->text().isEmpty()) cascata.escolherEquipamento();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (CMBCLASSE->text().isEmpty()) return;
        // The shared cascade takes its step first and the model list is filled afterwards, so what
        // the list holds is the selection made here. It is filtered by the brand's code in
        // LBLcMAR, not by the class, which is why a brand must have been resolved before.
        cascata.escolherClasse();
        // here the brand's models are offered under the class
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBMODELO, "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "cMAR",
                                               *LBLcMAR);
        // The model level is shown once its list has been filled.
        cascata.mostrar(Nivel::Modelo);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBMODELO_Click()
{
    trap("K-0075-00044", "CMBMODELO_Click", [this] {
        if (CMBMODELO->text().isEmpty()) return;
        // the model of that name among the chosen brand's models
        const auto marca = texto::lerInteiro(LBLcMAR->text());
        // Model names are searched within one brand, so the brand's code is needed to tell equal
        // names apart. Without it no search is made.
        const auto modelo = marca ? BUSCAR_MODELO(CMBMODELO->text(), *marca) : std::nullopt;
        // With brand 7 and its model 31 the label reads "31"; no brand or no match gives "0". The
        // save does not depend on this value, as resolverClassificacao writes the label again and
        // leaves it empty when nothing is found.
        LBLcMODE->setText(QString::number(modelo.value_or(0)));
    });
}

// ---------------------------------------------------------------------------------------------
// Code labels

void KORVANTE_FRMCADASTRO_PRODUTO::CMBPARTN_Click()
{
    // The arguments name the table, the column holding the shown text, the column holding the code
    // and the label that receives it. The other code handlers use the same pattern. This code is
    // also searched again by resolverClassificacao before a save.
    trap("K-0075-00047", "CMBPARTN_Click",
         [this] { codigoPorTexto(CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN", "cPARTN", LBLcPARTN); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBCOR_Click()
{
    trap("K-0075-00040", "BTCLASSEFISCAL_Click",
         [this] { codigoPorTexto(CMBCOR, "ZTR_COR", "NOME_COR", "COR", LBLCODCOR); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBCAIXA_Click()
{
    // The label filled here, not the packaging's name, is what the save stores as CCX.
    trap("K-0075-00037", "CMBCAIXA_Click",
         [this] { codigoPorTexto(CMBCAIXA, "derec_embalagem_produto", "NOME_EMBALAGEM", "cCX", LBLCODIGOCAIXA); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBORIGEMPRODUTO_Click()
{
    // CONSISTE tests the list's text for the origin, while the save stores the code from LBLORIG.
    trap("K-0075-00046", "CMBORIGEMPRODUTO_Click",
         [this] { codigoPorTexto(CMBORIGEMPRODUTO, "FISCALZTR_ORIGEM", "ORIGEM_MERCADORIA", "ORIG", LBLORIG); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBTIPOITEM_Click()
{
    trap("K-0075-00051", "CMBTIPOITEM_Click",
         [this] { codigoPorTexto(CMBTIPOITEM, "FISCALZTR_SPED_TIPOITEM", "TIPO_ITEM", "IDTITEN", LBLTIPOITEM); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBBENEFICIO_FISCAL_Click()
{
    trap("E027066", "CMBBENEFICIO_FISCAL_Click", [this] {
        codigoPorTexto(CMBBENEFICIO_FISCAL, "fiscal_rf_beneficio", "BENEFICIO_FISCAL", "cBenef", LBLcBenef);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBNOME_SETOR_Click()
{
    trap("E-0027-00036", "CMBNOME_SETOR_Click", [this] {
        codigoPorTexto(CMBNOME_SETOR, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor", LBLcSetor);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBNOME_DEPTO_Click()
{
    trap("E-0027-00036", "CMBNOME_DEPTO_Click ", [this] {
        // The sector's list and label are handed over too, since sectors belong to a department
        // and a new department affects both.
        if (!CMBNOME_DEPTO->text().isEmpty()) escolherDepartamento(CMBNOME_DEPTO, LBLcDepto, CMBNOME_SETOR, LBLcSetor);
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBUNIDADE_TRIB_Click()
{
    // Key and abbreviation are always set together. A text without a match empties both, so the
    // pair never mixes two units, and CONSISTE then stops at the empty LBLuTRIB. An empty text
    // leaves the labels unchanged.
    trap("K-0075-00053", "CMBUNIDADE_TRIB_Click", [this] {
        if (CMBUNIDADE_TRIB->text().isEmpty()) return;
        const auto u = BUSCAR_UNIDADE_TRIBUTARIA(CMBUNIDADE_TRIB->text());
        LBLIDTRIB->setText(u ? QString::number(u->chave) : QString());
        LBLuTRIB->setText(u ? u->sigla : QString());
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBUNIDADE_Click()
{
    // The commercial unit follows the same rule with its own search and labels; here LBLuCOM is
    // the one CONSISTE requires.
    trap("K-0075-00052", "CMBUNIDADE_Click", [this] {
        if (CMBUNIDADE->text().isEmpty()) return;
        const auto u = BUSCAR_UNIDADE_COMERCIAL(CMBUNIDADE->text());
        LBLIDCOM->setText(u ? QString::number(u->chave) : QString());
        LBLuCOM->setText(u ? u->sigla : QString());
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBDEVOLUCAOMATERIAL_Click()
{
    // LBLDM is worked out from the current text alone, so CARREGAR_COMBO and MOSTRAR_DADOS can
    // call this repeatedly without a click.
    trap("K-0075-00041", "CMBDEVOLUCAOMATERIAL_Click", [this] {
        if (!CMBDEVOLUCAOMATERIAL->text().isEmpty()) LBLDM->setText(textoDevolucao(CMBDEVOLUCAOMATERIAL->text()));
    });
}

}  // namespace registers
