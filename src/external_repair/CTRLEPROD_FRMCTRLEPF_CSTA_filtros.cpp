// The external-repair query: the date filter, the supplier, client and type pickers, the code
// filters and the lists.

#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "codigos.h"
#include "campos_detalhe_ctrlepf.h"
#include "filtro_tela_ctrlepf.h"

#include "receiving/filtros_rmr.h"

#include "services/portao_os.h"
#include "services/protocolo_rmr.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// ---------------------------------------------------------------------------------------------
// Date filter

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_Click()
{
    // Runs when a date filter is picked: it takes the date controls back to their start, so a form
    // chosen for the previous filter does not carry over. An empty pick changes nothing.
    trap("Y-0301-00008", "CMBFILTRO_Click", [this] {
        if (CMBFILTRO->text().isEmpty()) return;
        // The boxes are only hidden here; a date already typed stays in them.
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        // Emptied before the three forms are added, otherwise each new pick of a filter would list
        // them again.
        CMBDATA->Clear();
        for (const char* forma : {"DIA/MES/ANO", "MES/ANO", "PERIODO"}) CMBDATA->AddItem(QString::fromLatin1(forma));
        CMBDATA->setTextValue(QString());  // no form picked: no date condition
    });
}

// Shows the date controls that suit the chosen form. All of them are hidden first, so going from a
// period to a single date never leaves both sets on screen.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_Click()
{
    trap("Y-0301-00006", "CMBDATA_Click", [this] {
        for (QWidget* w :
             std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, MSKDATA, LBLINICIO, LBLFIM, LBLMDATA})
            w->hide();
        BTPESQUISAR->show();
        // A text that matches no known form, as after CMBFILTRO_Click empties the combo, gives
        // null: the boxes stay hidden and only the search button comes back.
        const receiving::ModoData* modo = receiving::MODO_DATA(CMBDATA->text());
        if (!modo) return;
        // A form without a mask of its own is the period: it takes two full dates, start and end.
        // Any other form uses the single box MSKDATA, with the caption and mask its entry carries.
        if (!modo->mascara) {
            for (QWidget* w : std::initializer_list<QWidget*>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM}) {
                w->show();
                w->setEnabled(true);
            }
            for (MascaraEdicao* m : {MSKDATAINICIO, MSKDATAFIM}) m->setMaskValue(QStringLiteral("##/##/####"));
            SetFocus(MSKDATAINICIO);
            return;
        }
        LBLMDATA->setText(QString::fromLatin1(modo->legenda));
        LBLMDATA->show();
        MSKDATA->setMaskValue(QString::fromLatin1(modo->mascara));
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        SetFocus(MSKDATA);
    });
}

// Both lists are picked, never typed.
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFILTRO_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference, so writing 0 to it drops the key for the caller.
    trap("Y-0301-00009", "CMBFILTRO_KeyPress", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBDATA_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00007", "CMBDATA_KeyPress(", [&] { KeyAscii = 0; });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CONSISTE_TEMPO()
{
    trap("Y-0301-00038", "CONSISTE_TEMPO", [this] {
        // The check works on the five texts alone and answers with a field; caixaDoTempo turns
        // that field into one of this screen's controls. A null control means there is nowhere to
        // send the focus.
        const receiving::CampoTempo campo = receiving::CONSISTE_TEMPO(
            {CMBFILTRO->text(), CMBDATA->text(), MSKDATA->text(), MSKDATAINICIO->text(), MSKDATAFIM->text()});
        if (QWidget* caixa = services::caixaDoTempo<QWidget>(campo, CMBFILTRO, MSKDATA, MSKDATAINICIO, MSKDATAFIM))
            SetFocus(caixa);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::MSKDATAINICIO_KeyPress(int& KeyAscii)
{
    trap("Y-0301-00064", "MSKDATAINICIO_KeyPress", [&] {
        // Enter (13) refreshes the search state and moves on to the end date, with the key itself
        // left as it was.
        if (KeyAscii == 13) {
            ATUALIZAR_PESQUISA();
            SetFocus(MSKDATAFIM);
            return;
        }
        // Only digits and Backspace (8) pass: '7' goes through, while '/' or a letter becomes 0.
        // The separators belong to the mask and are not typed.
        if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Supplier, client and type

void CTRLEPROD_FRMCTRLEPF_CSTA::mostrarParte(Rotulo* nome, Moldura* escolha, Moldura* escolhida)
{
    // Without a name the picker stays in view, so the user can still choose.
    if (nome->text().isEmpty()) return;
    escolha->hide();
    escolhida->show();
    BTCANCELAR->show();
    nome->setFontSize(receiving::TAMANHO_FONTE_RAZAO_SOCIAL(nome->text().size()));
}

void CTRLEPROD_FRMCTRLEPF_CSTA::escolherFilial(LadoParte lado, Rotulo* codigo, Rotulo* nome)
{
    // Emptied before the dialog opens: if it closes without a choice, the test below must not find
    // the branch confirmed the time before.
    for (Rotulo* r : {LBLFILIAL_CRS, LBLFILIAL_TIPO, LBLFILIAL_NOME}) r->clear();
    // The process goes into the global before the dialog opens, not after.
    G_PROCESSO = LBLPROCESSO->text();
    abrirDialogo(*this, "SIS_SUBFRMFILIAL", lado);
    // Unless a branch with a code was confirmed, the caller's labels keep the headquarters already
    // written in them.
    if (LBLFILIAL_TIPO->text() != QLatin1String("FILIAL") || LBLFILIAL_CRS->text().isEmpty()) return;
    // Only the code and the name change hands; the other labels of the party go on describing the
    // headquarters.
    codigo->setText(LBLFILIAL_CRS->text());
    nome->setText(LBLFILIAL_NOME->text());
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBFORNECEDOR_Click()
{
    trap("Y-0301-00019", "CMBFORNECEDOR_Click", [this] {
        if (CMBFORNECEDOR->text().isEmpty()) {
            SetFocus(CMBFORNECEDOR);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("FORNECEDOR", CMBFORNECEDOR->text());
        if (p.encontrada) {
            LBLcFor->setText(p.CRS);
            LBLIDcRSFOR->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZFOR->setText(p.CMZ);
            // Both labels start with the same name. If a branch is then confirmed, escolherFilial
            // replaces LBLFORNECEDOR only, and LBLMATRIZ_FOR still holds the headquarters' name.
            LBLMATRIZ_FOR->setText(p.RAZAO_SOCIAL);
            LBLFORNECEDOR->setText(p.RAZAO_SOCIAL);
        }
        // Must come after the labels are filled: the test reads the identity from LBLIDcRSFOR, and
        // the branch picker overwrites the code and name set above.
        if (plataforma::Codigo::lido(LBLIDcRSFOR->text()) == IDCRS_MATRIZ)
            escolherFilial(LadoParte::Fornecedor, LBLcFor, LBLFORNECEDOR);
        if (LBLFORNECEDOR->text().isEmpty()) return;
        mostrarParte(LBLFORNECEDOR, FRARAZAOSOCIAL, FRAMOSTRARRS);
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CMBCLIENTE_Click()
{
    // Same path as CMBFORNECEDOR_Click on the client's labels and frames: look up, fill the
    // labels, offer the branches of a headquarters, then swap the frames.
    trap("Y-0301-00033", "CMBCLIENTE_Click", [this] {
        if (CMBCLIENTE->text().isEmpty()) {
            SetFocus(CMBCLIENTE);
            return;
        }
        const receiving::ParteEscolhida p = receiving::BUSCAR_PARTE_DO_FILTRO("CLIENTE", CMBCLIENTE->text());
        if (p.encontrada) {
            LBLCRS->setText(p.CRS);
            LBLIDcRS->setText(p.IDcRS);
            if (!p.CMZ_nulo) LBLCMZ->setText(p.CMZ);
            LBLMATRIZ->setText(p.RAZAO_SOCIAL);
            LBLCLIENTE->setText(p.RAZAO_SOCIAL);
        }
        if (plataforma::Codigo::lido(LBLIDcRS->text()) == IDCRS_MATRIZ)
            escolherFilial(LadoParte::Cliente, LBLCRS, LBLCLIENTE);
        if (LBLCLIENTE->text().isEmpty()) return;
        mostrarParte(LBLCLIENTE, FRACLIENTE, FRACLIENTE_SEL);
        // the list and its printed heading ("CLIENTE .:") read the client: a new one asks for a
        // new search, as a new supplier does
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLFORNECEDOR_Click()
{
    // Clicking the chosen name undoes the choice: the frames swap back, the reverse of
    // mostrarParte, and the code and name are emptied before the refresh.
    trap("Y-0301-00022", "LBLFORNECEDOR_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLcFor->clear();
        LBLFORNECEDOR->clear();
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::LBLCLIENTE_Click()
{
    trap("Y-0301-00021", "LBLCLIENTE_Click ", [this] {
        FRACLIENTE_SEL->hide();
        FRACLIENTE->show();
        LBLCRS->clear();
        LBLCLIENTE->clear();
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Code filters (the type, the supplier account, the service account and the repair position store
// no error code of their own)

// The sector's code into LBLSETSERV ("TODOS" finds no row: "0", no sector filter).
void CTRLEPROD_FRMCTRLEPF_CSTA::CMBSETOR_Click()
{
    trap("Y-0301-00073", "CMBSETOR_Click", [this] {
        if (CMBSETOR->text().isEmpty()) return;
        LBLSETSERV->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBSETOR->text(), QStringLiteral("sis_rs_empresa_diretoria_depto_setor"), QStringLiteral("NOME_SETOR"),
            QStringLiteral("cSetor"))));
        if (CMBSETOR->text() == QLatin1String("TODOS")) cSetor.reset();
        else cSetor = texto::lerInteiro(LBLSETSERV->text());
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Detail fields

// An empty order number is no filter: the reset. A number the process refuses (the gate has said
// why) is emptied.
void CTRLEPROD_FRMCTRLEPF_CSTA::ordemDeixada()
{
    if (TXTNR_OS->text().isEmpty()) {
        ATUALIZAR_PESQUISA();
        return;
    }
    // The gate works on a copy, so the box keeps the text as typed when the number is accepted.
    QString numero = TXTNR_OS->text();
    const long long pse = texto::lerInteiro(LBLPSE->text()).value_or(0);
    // Any result but 0 means accepted. On 0 the box is cleared and the search state is not
    // refreshed from here.
    if (services::VALIDAR_OS_PROCESSO(pse, QStringLiteral("ORDEM DE SERVIÇO"), numero) != 0) ATUALIZAR_PESQUISA();
    else TXTNR_OS->clear();
}

// A receipt protocol the process refuses stays as typed (the gate has said why).
void CTRLEPROD_FRMCTRLEPF_CSTA::protocoloDeixado(const CaixaTexto& campo)
{
    // Unlike the order number, an empty protocol does nothing, not even a refresh.
    if (campo.text().isEmpty()) return;
    if (services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), NUMERO_DOCUMENTO_CTRLEPF(campo.text()))) ATUALIZAR_PESQUISA();
}


// ---------------------------------------------------------------------------------------------
// Lists

FiltroConsultaCtrlepf CTRLEPROD_FRMCTRLEPF_CSTA::filtro() const
{
    FiltroConsultaCtrlepf f = FILTRO_DA_TELA_CTRLEPF(*this);
    // Set after the screen's filter is built, so the member decides the sector whatever the screen
    // reading put there.
    f.cSetor = cSetor;
    return f;
}

void CTRLEPROD_FRMCTRLEPF_CSTA::disporGrade(ListaCtrlepf lista)
{
    // carregarLista adds to this counter, so it has to restart at 0 with each layout.
    itens = 0;
    LBLITENSELECIONADOS->hide();
    BTIMPRESSAO->hide();
    const auto colunas = LEIAUTE_CTRLEPF(lista);
    // The grid is sized by the number of columns of this list before the columns themselves are
    // laid out.
    services::grade::iniciarLayout(*GRIDDADOS, static_cast<int>(colunas.size()));
    services::grade::disporColunas(*GRIDDADOS, colunas, false);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00035", "AJUSTAR_GRIDPDCIA_CTRLEPF", [this] { disporGrade(ListaCtrlepf::Pendencia); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::AJUSTAR_GRIDGERAL_CTRLEPF()
{
    trap("Y-0301-00069", "AJUSTAR_GRIDGERAL_CTRLEPF", [this] { disporGrade(ListaCtrlepf::Geral); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::semResultado()
{
    BTIMPRESSAO->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    // The pending layout is used whichever list came back empty, so after a general search without
    // records the hidden grid has the pending list's columns.
    AJUSTAR_GRIDPDCIA_CTRLEPF();
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

// The list laid out and loaded, one record per row numbered from 1; nothing found leaves the
// result hidden (and the billed total as it was).
void CTRLEPROD_FRMCTRLEPF_CSTA::carregarLista(ListaCtrlepf lista)
{
    // The layout comes before the load because it zeroes the counter and hides the print button
    // and the item label, all of which are set again below when there are records.
    if (lista == ListaCtrlepf::Geral) AJUSTAR_GRIDGERAL_CTRLEPF();
    else AJUSTAR_GRIDPDCIA_CTRLEPF();
    const ResultadoListaCtrlepf r = LISTAR_CTRLEPF(lista, filtro(), HOJE_CONSULTA_CTRLEPF());
    // One row is left, row 0 for the headings; the records are written from row 1 down.
    GRIDDADOS->setRows(1);
    if (r.linhas.empty()) {
        mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                 EXCLAMACAO | OK_SOMENTE, QStringLiteral("ATENÇÃO"));
        semResultado();
        return;
    }
    GRIDDADOS->escreverLinhas(1, services::grade::celulasDasLinhas(r.linhas));
    // The counter is 0 at this point, so 25 records give "Foram selecionados >> 25 Items".
    itens += static_cast<long long>(r.linhas.size());
    GRIDDADOS->setRow(1);
    GRIDDADOS->setCol(0);  // the list is seen from its first column
    // a kind without its printed list offers no print
    BTIMPRESSAO->setVisible(listasImpressas.count(LBLcREL->text()) > 0);
    BTEXCEL->show();
    // The search button goes once its result is on screen; picking a date form in CMBDATA_Click is
    // one way it returns.
    BTPESQUISAR->hide();
    if (lista == ListaCtrlepf::Geral)
        LBLVALORFATURA->setText(texto::formatar(r.totalFatura, QStringLiteral("##,###,##0.00")));
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(itens));
    LBLITENSELECIONADOS->show();
    // The tab is made visible before it is selected at the end, since semResultado may have hidden
    // it after an earlier search.
    TABGERAL->setTabVisible(ABA_RESULTADO, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setTab(ABA_RESULTADO);
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0301-00034", "'CARREGAR_GRIDPDCIA_CTRLEPF", [this] { carregarLista(ListaCtrlepf::Pendencia); });
}

void CTRLEPROD_FRMCTRLEPF_CSTA::CARREGAR_GRIDPGERAL_CTRLEPF()
{
    // Differs from the pending list in its columns and records, and in being the one that updates
    // LBLVALORFATURA.
    trap("Y-0301-00070", "CARREGAR_GRIDPGERAL_CTRLEPF", [this] { carregarLista(ListaCtrlepf::Geral); });
}

}  // namespace external_repair
