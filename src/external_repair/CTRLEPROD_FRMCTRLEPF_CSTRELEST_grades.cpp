// The report screen's result grid: the layouts and loads of the dispatch, pending, general,
// management and fiscal lists, the flat list of the report table, the fiscal-pending statistics,
// and the printed reports of the lists.

#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"

#include "impressos_ctrlepf.h"

#include "relatorios_ctrlepf.h"

#include "receiving/relatorios_derec.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

const char* const NADA_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !";

}  // namespace

// ---------------------------------------------------------------------------------------------
// The layouts and loads of the lists

// Every layout starts the count again and leaves no total or count of an earlier list.
template <class Colunas>
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::ajustar(const Colunas& colunas)
{
    CONTADOR_ITENS = 0;
    LBLITENSELECIONADOS->hide();
    LBLQTDETOTAL->hide();
    LBLVALORFATURA->clear();
    ajustarColunas(*GRIDDADOS, colunas);
    BTIMPRESSAO->hide();
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::mostrarResultado()
{
    BTIMPRESSAO->show();
    BTEXCEL->show();
    BTPESQUISAR->hide();
    mostrarLista(*TABGERAL, ABA_RESULTADO, *FRARESULTADO, *GRIDDADOS, *LBLITENSELECIONADOS);
}

// Nothing found: the message, the result and its buttons hidden, the grid emptied under the
// list's own layout.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::semResultado(void (CTRLEPROD_FRMCTRLEPF_CSTRELEST::*ajustarGrade)())
{
    GRIDDADOS->setRows(1);
    mensagem(QString::fromUtf8(NADA_LOCALIZADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    for (QWidget* w : std::initializer_list<QWidget*>{BTIMPRESSAO, BTEXCEL, LBLITENSELECIONADOS}) w->hide();
    (this->*ajustarGrade)();
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

ResultadoListaCtrlepf CTRLEPROD_FRMCTRLEPF_CSTRELEST::carregarLista(
    ListaCtrlepf lista, void (CTRLEPROD_FRMCTRLEPF_CSTRELEST::*ajustarGrade)())
{
    (this->*ajustarGrade)();
    ResultadoListaCtrlepf r = LISTAR_CTRLEPF(lista, filtro(), HOJE_CONSULTA_CTRLEPF());
    if (r.linhas.empty()) {
        semResultado(ajustarGrade);
        return r;
    }
    preencherLinhas(*GRIDDADOS, services::grade::celulasDasLinhas(r.linhas), CONTADOR_ITENS);
    GRIDDADOS->setCol(0);
    mostrarResultado();
    return r;
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDENVIORMT()
{
    trap("Y-0302-00006", "AJUSTAR_GRIDENVIORMT", [this] { ajustar(COLUNAS_CTRLEPF(ListaCtrlepf::EnvioRemessa)); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDENVIORMT()
{
    trap("Y-0302-00005", "CARREGAR_GRIDENVIORMT", [this] {
        const ResultadoListaCtrlepf r =
            carregarLista(ListaCtrlepf::EnvioRemessa, &CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDENVIORMT);
        if (!r.rmr.isEmpty()) LBLRMR->setText(r.rmr);
    });
}

// The query's pending list with the supplier's name centred, as this screen shows it.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0302-00050", "AJUSTAR_GRIDPDCIA_CTRLEPF", [this] {
        std::vector<services::grade::Coluna> colunas = LEIAUTE_CTRLEPF(ListaCtrlepf::Pendencia);
        for (services::grade::Coluna& c : colunas)
            if (QString::fromUtf8(c.titulo) == QLatin1String("FORNECEDOR")) c.alinhamento = services::grade::CENTRO;
        ajustar(colunas);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDPDCIA_CTRLEPF()
{
    trap("Y-0302-00049", "CARREGAR_GRIDPDCIA_CTRLEPF", [this] {
        carregarLista(ListaCtrlepf::Pendencia, &CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDPDCIA_CTRLEPF);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDGERAL_CTRLEPF()
{
    trap("Y-0302-00094", "AJUSTAR_GRIDGERAL_CTRLEPF", [this] { ajustar(COLUNAS_CTRLEPF(ListaCtrlepf::Geral)); });
}

// The general list writes the total of the supplier's invoices, each record's once.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDPGERAL_CTRLEPF()
{
    trap("Y-0302-00095", "CARREGAR_GRIDPGERAL_CTRLEPF", [this] {
        const ResultadoListaCtrlepf r =
            carregarLista(ListaCtrlepf::Geral, &CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDGERAL_CTRLEPF);
        if (!r.linhas.empty()) LBLVALORFATURA->setText(texto::formatar(r.totalFatura, QStringLiteral("##,###,##0.00")));
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDGERENCIA()
{
    trap("Y-0302-00059", "AJUSTAR_GRIDGERENCIA", [this] { ajustar(COLUNAS_CTRLEPF(ListaCtrlepf::Gerencia)); });
}

// The supplier-bill date of the last dated bill stays with the screen for the printed report;
// the billing-note date filter keeps what the user typed.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDGERENCIA()
{
    trap("Y-0302-00058", "CARREGAR_GRIDGERENCIA", [this] {
        DT_NFFAT_GERENCIA.clear();
        const ResultadoListaCtrlepf r =
            carregarLista(ListaCtrlepf::Gerencia, &CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDGERENCIA);
        if (r.dataFatura.isValid()) DT_NFFAT_GERENCIA = r.dataFatura.toString(QStringLiteral("dd/MM/yyyy"));
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDFISCAL()
{
    trap("Y-0302-00052", "AJUSTAR_GRIDFISCAL", [this] { ajustar(COLUNAS_FISCAL_CTRLEPF()); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDFISCAL()
{
    trap("Y-0302-00051", "CARREGAR_GRIDFISCAL", [this] { AJUSTAR_GRIDFISCAL(); });
}

// ---------------------------------------------------------------------------------------------
// The report table

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDDADOS_CTRLS()
{
    trap("Y-0302-00014", "AJUSTAR_GRIDDADOS", [this] {
        GRIDDADOS->show();
        ajustar(COLUNAS_ZRELATORIO_CTRLEPF(CMBGRID->text()));
    });
}

// The lines of the report table in the layout chosen; the list is not printed.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDDADOS_CTRLS()
{
    trap("Y-0302-00015", "CARREGAR_GRIDDADOS", [this] {
        AJUSTAR_GRIDDADOS_CTRLS();
        const std::vector<LinhaCtrlepf> linhas = LISTAR_ZRELATORIO_CTRLEPF(CMBGRID->text(), HOJE_CONSULTA_CTRLEPF());
        if (linhas.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO "));
            BTIMPRESSAO->hide();
            return;
        }
        preencherLinhas(*GRIDDADOS, services::grade::celulasDasLinhas(linhas), CONTADOR_ITENS);
        GRIDDADOS->setCol(0);
        mostrarLista(*TABGERAL, ABA_RESULTADO, *FRARESULTADO, *GRIDDADOS, *LBLITENSELECIONADOS);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBGRID_Click()
{
    trap("Y-0302-00021", "CMBGRID_Click", [this] {
        ATUALIZAR_PESQUISA();
        CARREGAR_GRIDDADOS_CTRLS();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBORDENAR_Click()
{
    trap("Y-0302-00022", "CMBORDENAR_Click", [this] {
        ATUALIZAR_PESQUISA();
        CARREGAR_GRIDDADOS_CTRLS();
    });
}

// ---------------------------------------------------------------------------------------------
// Fiscal-pending statistics

// The received items pending their fiscal return, counted into this workstation's groups of the
// work table by the boxes ticked that have a column (product, customer, status).
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDPDCIA_FISCAL()
{
    trap("D147168", "CARREGAR_GRIDPDCIA_FISCAL", [this] {
        receiving::FiltroPendencia f;
        f.cREL = LBLcREL->text();
        f.tempo(paineis.tempo());
        f.razaoEscolhida = !LBLCLIENTE->text().isEmpty() && !LBLCRS->text().isEmpty();
        f.IDtRS = LBLIDtRS->text();
        f.IDcRS = LBLIDcRS->text();
        f.CRS = LBLCRS->text();
        f.CMZ = LBLCMZ->text();
        f.RMR = TXTRMR->text();
        f.CODPROD = painel.LBLCODPROD->text();
        f.SPS = LBLSPS->text();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.CCSP = LBLCCSP->text();
        f.ordem = CMBORDENAR->text();
        receiving::Agrupamentos a;
        a.PRODUTO = CHKAGRP_PRODUTO->Value() == 1;
        a.RAZAO = CHKAGRP_RAZAO->Value() == 1;
        a.STATUS = CHKAGRP_STATUS->Value() == 1;
        receiving::GRAVAR_ZXTEMP_RELDEREC(f, a, core::SESSAO().COMPUTADOR);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("D147062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        IDENTIFICAR_RELATORIO();
        ajustar(receiving::COLUNAS_ESTATISTICA(CHAVE_AGRUPAMENTO, false, receiving::ListaPendencias::Inquerito));
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("D147168", "CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ", [this] {
        CARREGAR_GRIDPDCIA_FISCAL();
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        const receiving::Estatistica e =
            receiving::LER_ZXTEMP_RELDEREC(core::SESSAO().COMPUTADOR, CMBORDENAR->text(), CHAVE_AGRUPAMENTO, false,
                                           receiving::ListaPendencias::Inquerito);
        GRIDDADOS->setRows(1);
        if (e.linhas.empty()) {
            mensagem(QString::fromUtf8(NADA_LOCALIZADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            for (QWidget* w : std::initializer_list<QWidget*>{BTEXCEL, BTIMPRESSAO, LBLITENSELECIONADOS}) w->hide();
            AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
            TABGERAL->setTabVisible(ABA_RESULTADO, false);
            FRARESULTADO->hide();
            GRIDDADOS->hide();
            return;
        }
        preencherLinhas(*GRIDDADOS, services::grade::celulasDasLinhas(e.linhas), CONTADOR_ITENS);
        const bool pesquisa = !BTPESQUISAR->isHidden();
        mostrarResultado();
        BTPESQUISAR->setVisible(pesquisa);  // the statistics leave the search button as it was
        if (OPTSINTETICO->Value()) {
            LBLQTDETOTAL->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(e.total));
            LBLQTDETOTAL->show();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Printed reports

// One document of the printout of that name from the grid of the last search, in its own trap;
// the supplier-bill date the management search found is the bill's date on its printout.
bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::imprimirLista(const char* nome)
{
    std::map<QString, QString> valores;
    if (!DT_NFFAT_GERENCIA.isEmpty()) valores.emplace(QStringLiteral("MSKDT_NFFAT"), DT_NFFAT_GERENCIA);
    return imprimirQuadro(*IMPRESSO_CTRLEPF(QString::fromLatin1(nome)), CHAVE_RELATORIO, CHAVE_AGRUPAMENTO, *GRIDDADOS,
                          valores);
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_ENVIORMT()
{
    return imprimirLista("RELATORIO_ENVIORMT");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_ENVIORMT_RS()
{
    return imprimirLista("RELATORIO_ENVIORMT_RS");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_GERAL()
{
    return imprimirLista("RELATORIO_PDCIAFORCTRLEPF_GERAL");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_REPARO_RS()
{
    return imprimirLista("RELATORIO_PDCIAFORCTRLEPF_REPARO_RS");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF()
{
    return imprimirLista("RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_FATNFRETNFFAT()
{
    return imprimirLista("RELATORIO_FATNFRETNFFAT");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_CTRLEPF_GERAL()
{
    return imprimirLista("RELATORIO_CTRLEPF_GERAL");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELCSTA_PDTECOBRCTRLEPF()
{
    return imprimirLista("RELCSTA_PDTECOBRCTRLEPF");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_CTRLEPFPFAT()
{
    return imprimirLista("RELATORIO_CTRLEPFPFAT");
}

bool CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFISCAL_RS()
{
    return imprimirLista("RELATORIO_PDCIAFISCAL_RS");
}

}  // namespace external_repair
