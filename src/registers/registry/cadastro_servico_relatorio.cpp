// The registry inquiry's report options, filter combos, printed report and export.

#include "SIS_FRMCSTRELEST_CADASTRO_SERVICO.h"
#include "registers/codigos.h"

#include "registro_servico.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "services/exportacao.h"
#include "services/filtro_data.h"
#include "services/relatorio.h"
#include "platform/impressao.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

// ---------------------------------------------------------------------------------------------
// Report options

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::OPTANALITICO_Click()
{
    // Both options are set by hand, so the pair stays consistent when this handler is called from
    // code as well as from a click. The information and synthetic tabs and the grouping frame
    // belong to the summed form and leave with it.
    trap("S-0207-00147", "OPTANALITICO_Click", [this] {
        OPTSINTETICO->setChecked(false);
        OPTANALITICO->setChecked(true);
        TABGERAL->setTabVisible(ABA_INFORMACOES, false);
        TABGERAL->setTabVisible(ABA_SINTETICO, false);
        FRAAGRUPAMENTO->hide();
        // Outside the register's list the method stops here: the tabs have changed, but the
        // filter, grid, report and order lists keep what they held.
        if (!naListaDoCadastro()) return;
        // "Data Cadastro" and "Data Atualiz" are the exact words LISTAR_REGISTRO_SERVICO compares
        // to choose A.DT_EM or A.DT_ATUA. A spelling changed here alone would name no date column
        // there.
        listaFixa(*CMBFILTRO, {"Data Cadastro", "Data Atualiz"}, "Data Cadastro");
        listaFixa(*CMBGRID, {"NORMAL"}, "NORMAL");
        if (plataforma::Codigo::lido(LBLcREL->text()) == CREL_PENDENCIA_GERAL)
            listaFixa(*CMBRELATORIO, {"PADRÃO", "SAIDA"}, "PADRÃO");
        else listaFixa(*CMBRELATORIO, {"PADRÃO"}, "PADRÃO");
        // The order words offered here are the keys of ordem() in registro_servico.cpp, accents
        // included. An order added to this list needs its column there too.
        if (plataforma::Codigo::lido(LBLcREL->text()) == REL_ORDENAVEL)
            listaFixa(*CMBORDENAR, {"Data de Cadastro", "Data de Atualização", "Produto", "Codigo", "PN Cliente"},
                      "Codigo");
        else CMBORDENAR->Clear();
    });
}

// Counterpart of OPTANALITICO_Click with a different gate: the lists are refilled only for
// PSE_PENDENCIA_CLIENTE. In another process the tabs and the print button change and the combos
// keep their content.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::OPTSINTETICO_Click()
{
    trap("S-0207-00148", "OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setChecked(true);
        OPTANALITICO->setChecked(false);
        TABGERAL->setTabVisible(ABA_INFORMACOES, true);
        // the grouping boxes the synthetic search requires stand on their own tab
        TABGERAL->setTabVisible(ABA_SINTETICO, true);
        FRAAGRUPAMENTO->show();
        // the synthetic report prints nothing: its print button is not offered
        BtImp->hide();
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_PENDENCIA_CLIENTE) return;
        listaFixa(*CMBFILTRO, {"EMISSÃO", "NF ENTRADA"}, "EMISSÃO");
        listaFixa(*CMBGRID, {"NORMAL"}, "NORMAL");
        if (plataforma::Codigo::lido(LBLcREL->text()) == CREL_PENDENCIA_GERAL)
            listaFixa(*CMBRELATORIO, {"PADRÃO", "SAIDA"}, "PADRÃO");
        else listaFixa(*CMBRELATORIO, {"PADRÃO"}, "PADRÃO");
        if (plataforma::Codigo::lido(LBLcREL->text()) == CREL_PENDENCIA_FISCAL_ENTRADA ||
            plataforma::Codigo::lido(LBLcREL->text()) == CREL_PENDENCIA_GERAL)
            listaFixa(*CMBORDENAR, {"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS", "DT EMISSÃO", "RAZÃO SOCIAL"}, "TEMPO");
        else CMBORDENAR->Clear();
        // Reached only when the lists were filled, so another process makes the extra tabs visible
        // without moving the user to one of them.
        TABGERAL->setTab(ABA_INFORMACOES);
    });
}

// Choosing an order sorts nothing by itself. The order belongs to the query, so the rows already
// loaded stay as they are and the search button is shown to run it again.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBORDENAR_Click()
{
    trap("S-0207-00034", "CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->text().isEmpty()) BTPESQUISAR->show();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBSTATUS_Click()
{
    trap("S-0207-00178", "CMBSTATUS_Click", [this] {
        if (CMBSTATUS->text().isEmpty()) return;
        // LBLSPS keeps the code behind the chosen status name. IDENTIFICAR_RELATORIO later takes a
        // filled LBLSPS as the sign that a status was chosen.
        LBLSPS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS")));
        // With one status chosen, grouping by status could give just one group. The box is cleared
        // before it is hidden, because a hidden box would otherwise keep its tick.
        CHKAGRP_STATUS->setValue(0);
        CHKAGRP_STATUS->hide();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBDATA_Click()
{
    // The kind of date decides which boxes are shown. "PERIODO" hides MSKDATA and shows the start
    // and end boxes; another kind that has a mask, such as "MES/ANO", shows MSKDATA alone. A kind
    // with no mask changes nothing.
    trap("S-0207-00035", "CMBDATA_Click", [this] {
        const QString mascara = services::MASCARA_FILTRO_DATA(CMBDATA->text());
        if (mascara.isEmpty()) return;
        const bool periodo = CMBDATA->text() == QLatin1String("PERIODO");
        MSKDATA->setMaskValue(mascara);
        MSKDATA->setVisible(!periodo);
        MSKDATAINICIO->setVisible(periodo);
        MSKDATAFIM->setVisible(periodo);
        if (periodo) {
            esvaziar(MSKDATAINICIO);
            esvaziar(MSKDATAFIM);
        }
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::IDENTIFICAR_RELATORIO()
{
    // The title words follow the filled labels: a product and a status without a sector give
    // "+PRODUTO+STATUS". The namespace prefix is needed because the member ORDEM_RELATORIO hides
    // the free function of the same name.
    trap("S-0207-00146", "IDENTIFICAR_RELATORIO", [this] {
        ORDEM_RELATORIO = registers::ORDEM_RELATORIO(!painel.LBLCODPROD->text().isEmpty(), !LBLcSetor->text().isEmpty(),
                                                     !LBLSPS->text().isEmpty());
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BtImp_Click()
{
    // The printer is chosen and the title words are rebuilt once, before the dialog, so all copies
    // of one run carry the same title. Leaving the dialog without a choice prints nothing and
    // keeps the button.
    trap("S-0207-00040", "BtImp_Click", [this] {
        LBLPRINT->setText(services::BUSCAR_IMPRESSORA_COMPUTADOR("RELATORIO", core::SESSAO().ccumrd()));
        services::SELECIONAR_IMPRESSORA(LBLPRINT->text());
        IDENTIFICAR_RELATORIO();
        const auto escolha = impressao::dialogoImpressora();
        if (!escolha) return;
        bool impresso = false;
        // IMPRESSAO() stands to the left of the || so that it runs for each copy. The other way
        // round, a first copy that printed would make the operator skip copies 2 and 3 of three.
        for (int copia = 0; copia < escolha->copias; ++copia) impresso = IMPRESSAO() || impresso;
        if (!impresso) return;
        mensagem("Relatorios Impressos Com Sucesso !!!!");
        // Hidden only after at least one copy reported success; a run that printed nothing returns
        // earlier and the button stays for another attempt.
        BtImp->hide();
    });
}

// Tells BtImp_Click whether a copy was made. The return inside the lambda leaves only the lambda,
// so in the synthetic form or in another process the flag is still false when the method ends.
bool SIS_FRMCSTRELEST_CADASTRO_SERVICO::IMPRESSAO()
{
    bool impresso = false;
    trap("S-0207-00041", "IMPRESSAO", [&] {
        if (!OPTANALITICO->isChecked() || !naListaDoCadastro()) return;
        RELATORIO_PDCIAFISCALSAIDA_RSNF();
        impresso = true;
    });
    return impresso;
}

// Copies the screen's texts and the loaded products into a FolhaRegistro and hands it to the free
// function of the same name, which touches no control. The rows come from produtos_, so printing
// does not query the database again.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::RELATORIO_PDCIAFISCALSAIDA_RSNF()
{
    trap("S-0207-00173", "RELATORIO_PDCIAFISCALSAIDA_RSNF", [this] {
        FolhaRegistro f;
        f.empresa = core::SESSAO().EMPRESA;
        f.relatorio = CMBOPCAO->text();
        f.tipoData = CMBDATA->text();
        f.dataFiltro = CMBFILTRO->text();
        f.data = MSKDATA->text();
        f.inicio = MSKDATAINICIO->text();
        f.fim = MSKDATAFIM->text();
        f.processo = CMBSEL->text();
        f.variante = CMBRELATORIO->text();
        f.ordem = ORDEM_RELATORIO;
        f.ordenadoPor = CMBORDENAR->text();
        f.contagem = LBLITENSELECIONADOS->text();
        f.linhas = produtos_;
        registers::RELATORIO_PDCIAFISCALSAIDA_RSNF(f);
    });
}

// There is no trap around this handler, so an error raised by the export leaves it before the
// button is hidden.
void SIS_FRMCSTRELEST_CADASTRO_SERVICO::BTEXCEL_Click()
{
    services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, "RELATORIO DEREC", {});
    BTEXCEL->hide();
}

// ---------------------------------------------------------------------------------------------
// Filter combos

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBFABRICANTE_Click()
{
    // The handlers of this group ignore an empty combo, so clearing a text does not start a
    // choice. Manufacturer and brand call ATUALIZAR_PESQUISA themselves, while equipment and class
    // only pass the choice to cascata.
    trap("K-0075-00043", "CMBFABRICANTE_Click", [this] {
        if (CMBFABRICANTE->text().isEmpty()) return;
        cascata.escolherFabricante();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBMARCA_Click()
{
    trap("K-0075-00057", "CMBMARCA_Click", [this] {
        if (CMBMARCA->text().isEmpty()) return;
        ATUALIZAR_PESQUISA();
        cascata.escolherMarca();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBEQUIPAMENTO_Click()
{
    trap("K-0075-00042", "CMBEQUIPAMENTO_Click", [this] {
        if (!CMBEQUIPAMENTO->text().isEmpty()) cascata.escolherEquipamento();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBCLASSE_Click()
{
    trap("K-0075-00038", "CmbClasse_Click", [this] {
        if (!CMBCLASSE->text().isEmpty()) cascata.escolherClasse();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBMODELO_Click()
{
    // The lookup handlers share this argument order: the combo, its table, the column holding the
    // shown name, the column holding the code, and the label that receives the code.
    trap("K-0075-00044", "CMBMODELO_Click",
         [this] { codigoPorTexto(CMBMODELO, "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO", "CMODE", LBLcMODE); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBPARTN_Click()
{
    trap("K-0075-00047", "CMBPARTN_Click", [this] {
        if (CMBPARTN->text().isEmpty()) return;
        codigoPorTexto(CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN", "cPARTN", LBLcPARTN);
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBNOME_DEPTO_Click()
{
    trap("E-0027-00036", "CMBNOME_DEPTO_Click ", [this] {
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        escolherDepartamento(CMBNOME_DEPTO, LBLcDepto, CMBNOME_SETOR, LBLcSetor);
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBNOME_SETOR_Click()
{
    // The code left in LBLcSetor has a second use: IDENTIFICAR_RELATORIO adds "+SETOR" to the
    // report title when that label is filled.
    trap("E-0027-00036", "CMBNOME_SETOR_Click", [this] {
        codigoPorTexto(CMBNOME_SETOR, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor", LBLcSetor);
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBORIGEMPRODUTO_Click()
{
    trap("K-0075-00046", "CMBORIGEMPRODUTO_Click",
         [this] { codigoPorTexto(CMBORIGEMPRODUTO, "FISCALZTR_ORIGEM", "ORIGEM_MERCADORIA", "ORIG", LBLORIG); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBTIPOITEM_Click()
{
    trap("K-0075-00051", "CMBTIPOITEM_Click",
         [this] { codigoPorTexto(CMBTIPOITEM, "FISCALZTR_SPED_TIPOITEM", "TIPO_ITEM", "IDTITEN", LBLTIPOITEM); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBCOR_Click()
{
    trap("K-0075-00040", "CMBCOR_Click", [this] { codigoPorTexto(CMBCOR, "ZTR_COR", "NOME_COR", "COR", LBLCODCOR); });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBCODPOSE_Click()
{
    trap("K-0075-00039", "CMBCODPOSE_Click", [this] {
        if (CMBCODPOSE->text().isEmpty()) return;
        // The possession fields are hidden before the code is known, so going from third-party
        // possession to another kind leaves them hidden. They come back only when the new code
        // equals CPOSSE_TERCEIRO.
        for (QWidget* w : camposPosse()) w->hide();
        // Must run before the comparison below, which reads the code this call puts in
        // LBLCODPOSSE.
        codigoPorTexto(CMBCODPOSE, "FISCALZTR_SPED_CODPOSSE", "NOME_POSSE", "CPOSSE", LBLCODPOSSE);
        if (plataforma::Codigo::lido(LBLCODPOSSE->text()) != CPOSSE_TERCEIRO) return;
        for (QWidget* w : camposPosse()) w->show();
        SetFocus(TXTCNPJ_POSSE);
    });
}

void SIS_FRMCSTRELEST_CADASTRO_SERVICO::CMBDEVOLUCAOMATERIAL_Click()
{
    // No table is consulted here: textoDevolucao derives the label's text directly from the chosen
    // one.
    trap("K-0075-00041", "CMBDEVOLUCAOMATERIAL_Click", [this] {
        if (!CMBDEVOLUCAOMATERIAL->text().isEmpty()) LBLDM->setText(textoDevolucao(CMBDEVOLUCAOMATERIAL->text()));
    });
}

}  // namespace registers
