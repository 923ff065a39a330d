// The display of a stored transfer on the internal transfer screen, the transfer list of a
// process, the item grid, the workflow history, and the handlers of the refusal lists and the
// certification box.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "exibicao_rme.h"
#include "listas_rme.h"

#include "services/fluxo_processos.h"
#include "services/grades.h"
#include "services/grades_itens.h"
#include "services/interno.h"

#include "core/consultas.h"

#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

using services::grade::CENTRO;
using services::grade::Coluna;
using services::grade::ESQUERDA;

// Lays a grid out with its columns: the caption row alone, the first cell current.
void dispor(Grade& g, std::span<const Coluna> colunas)
{
    services::grade::iniciarLayout(g, static_cast<int>(colunas.size()));
    services::grade::disporColunas(g, colunas, false);
    g.setCol(0);
}

constexpr Coluna COLUNAS_LISTA[] = {
    {"RME", 1000, CENTRO},
    {"TIPO RME", 5000, ESQUERDA},
    {"ORIGEM-ENVIO", 3000, ESQUERDA},
    {"PASSAGEM", 2000, ESQUERDA},
    {"QTDE ITENS", 1200, ESQUERDA},
    {"TIPO ENTREGA", 2500, ESQUERDA},
    {"DESTINO", 3000, ESQUERDA},
    {"ENVIADO ORIGEM-POR-DATA E HORA", 4000, ESQUERDA},
    {"RECEBIDO EMBALAGEM POR-DATA E HORA", 4000, ESQUERDA},
    {"RECEBIDO DESTINO POR-DATA E HORA", 4000, ESQUERDA},
};

}  // namespace

long long DEREC_FRMPSS_RME::escreverLinhas(Grade& g, const std::vector<QStringList>& linhas)
{
    if (linhas.empty()) return 0;
    g.setRows(1 + static_cast<int>(linhas.size()));
    g.escreverLinhas(1, linhas);
    g.setRow(1);
    return static_cast<long long>(linhas.size());
}

// ---------------------------------------------------------------------------------------------
// The transfer shown

void DEREC_FRMPSS_RME::MOSTRAR_DADOS()
{
    trap("D-0141-00012", "MOSTRAR_DADOS", [this] {
        // a transfer in hand starts with no next status of its own
        LBLSPS_NEW->clear();
        viasMostradas = {};
        recebidaMostrada = false;
        if (const auto rme = plataforma::regras::inteiro(LBLRME->text())) {
            // the refusal is shown where it is received back, and at the tooling shop's taking
            // back of a refused transfer with its remittance
            const QString pse = LBLPSE->text();
            const DadosRme dados = LER_DADOS_RME(*rme, RECEBE_RECUSADO_RME(LBLPRC->text(), pse) ||
                                                           plataforma::Processo::lido(pse) == PSE_EXPEDICAO_RECEBER);
            if (dados.encontrada) {
                mostrarTransferencia(dados);
                viasMostradas = VIAS_DO_TIPO_RME(dados.IDtRME);
                recebidaMostrada = dados.RECEBIDA;
            }
        }
        // the route shown (and printed as the sheet's origin) is this transfer's fixed route, or
        // none: never the route of the transfer shown before
        for (Rotulo* r : {LBLEMISSOR_DEPTO_SETOR, LBLPASSAGEM_DEPTO_SETOR, LBLDESTINO_DEPTO_SETOR}) r->clear();
        mostrarCaminho();
        CARREGAR_GRIDRME_RELDADOS();
    });
}

void DEREC_FRMPSS_RME::mostrarTransferencia(const DadosRme& d)
{
    // the lists first, then the labels, then the boxes
    CMBDESTINO_PSS->setTextValue(d.DESTINO_PSS);
    CMBNOME_DEPTO->setTextValue(d.NOME_DEPTO);
    CMBNOME_SETOR->setTextValue(d.NOME_SETOR);
    CMBPOSICAO_LDP->setTextValue(d.POSICAO_LDP);
    CMBPOSICAO_PSS_LNCP->setTextValue(d.POSICAO_PSS_LNCP);
    CMBPOSICAO_RPP->setTextValue(d.POSICAO_RPP);
    CMBRECUSA->setTextValue(d.RECUSA);
    CMBTIPO_ENTREGA->setTextValue(d.TIPO_ENTREGA);
    CMBTIPO_ENVIO->setTextValue(d.TIPO_ENVIO);
    // a transfer without a type leaves the type list as it is
    if (!d.IDtRME.isEmpty()) CMBTIPO_RME->setTextValue(d.TIPO_RME);
    LBLFC_DT_HR_EM_EPP->setText(d.FC_EPP);
    LBLFC_DT_HR_EM_LDP->setText(d.FC_LDP);
    LBLFC_DT_HR_EM_RME->setText(d.FC_EM);
    LBLFC_DT_HR_EM_RPP->setText(d.FC_RPP);
    LBLFC_DT_HR_ENVIO->setText(d.FC_EVP);
    LBLFC_DT_HR_RNCP->setText(d.FC_RNCP);
    LBLGAR->setText(d.GAR);
    LBLIDtENTREGA->setText(d.IDtENTREGA);
    LBLIDtENVIO->setText(d.IDtENVIO);
    LBLIDtPSS->setText(d.IDtPSS);
    LBLIDtRME->setText(d.IDtRME);
    LBLRME->setText(d.RME);
    LBLRSTR_RI->setText(d.RSTR_RI);
    LBLRSTR_VEN->setText(d.RSTR_VEN);
    LBLSIT_ITEM->setText(d.SIT_ITEM);
    LBLSIT_LDP->setText(d.SIT_LDP);
    LBLSIT_LNCP->setText(d.SIT_LNCP);
    LBLSIT_RPP->setText(d.SIT_RPP);
    LBLSPS->setText(d.SPS);
    LBLSTATUS_MERIDANO->setText(d.STATUS);
    LBLTIPO_PROTOCOLO->setText(d.TIPO_PROTOCOLO);
    LBLTIPO_RME->setText(d.TIPO_RME);
    LBLcDepto->setText(d.cDepto);
    LBLcSetor->setText(d.cSetor);
    LBLdPSS->setText(d.dPSS);
    LBLnENVIO->setText(d.nENVIO);
    LBLoPSS->setText(d.oPSS);
    LBLsRNCP->setText(d.sRNCP);
    TXTOBS_ENVIO->setText(d.OBS_EVP);
    TXTOBS_EPP->setText(d.OBS_EPP);
    TXTOBS_LDP->setText(d.OBS_LDP);
    TXTOBS_RNCP->setText(d.OBS_RNCP);
    TXTOBS_RPP->setText(d.OBS_RPP);
}

// ---------------------------------------------------------------------------------------------
// The transfer list, the item grid and the workflow history

void DEREC_FRMPSS_RME::AJUSTAR_GRIDRME()
{
    trap("D-0141-00027", "AJUSTAR_GRIDRME", [this] {
        dispor(*GRIDDADOS, COLUNAS_LISTA);
        transferenciasMostradas.clear();
        materialMostrado.clear();
        CONTADOR_ITENS = 0;
    });
}

void DEREC_FRMPSS_RME::CARREGAR_GRIDRME()
{
    trap("D-0141-00026", "CARREGAR_GRIDRME", [this] {
        AJUSTAR_GRIDRME();
        const bool porTipo = CMBTIPO_RME->text() != QLatin1String("TODOS OS TIPOS DE RME");
        const ListaRme lista = LISTAR_RME(LBLPRC->text(), LBLPSE->text(), porTipo ? LBLIDtRME->text() : QString());
        CONTADOR_ITENS = escreverLinhas(*GRIDDADOS, services::grade::celulasDasLinhas(lista.linhas));
        transferenciasMostradas = lista.linhas;
        mostrarMarcarTodos(CONTADOR_ITENS > 0);
        if (CONTADOR_ITENS > 0) {
            LBLQTDEITEMS->show();
            LBLITEMS->show();
            mostrarAba(TABGERAL, 7, {FRARESULTADO});
            BTPESQUISAR->hide();
            TABGERAL->setTab(7);
            // the rows a list is marked in are counted as they are marked: none yet
            contarMarcados();
        } else {
            mensagem(CMBSEL->text() == QStringLiteral("E03-ENVIAR MATERIAL P/EXPEDIÇÃO")
                         ? QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA ENVIIAR PARA EXPEDIÇÃO")
                         : SEM_ITENS_RME);
            LBLQTDEITEMS->hide();
            LBLITEMS->hide();
        }
        LBLITEMS->setText(QString::number(CONTADOR_ITENS));
        LBLQTDEITEMS->setText(texto::textoNumero(lista.total));
    });
}

void DEREC_FRMPSS_RME::CARREGAR_GRIDRME_RELDADOS()
{
    trap("D-0141-00028", "CARREGAR_GRIDRME_RELDADOS", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDRELDADOS, QStringLiteral("A"), QStringLiteral("RME"));
        CONTADOR_ITENS = 0;
        itensMostrados.clear();
        const auto rme = plataforma::regras::inteiro(LBLRME->text());
        if (rme) itensMostrados = LISTAR_ITENS_RME(*rme);
        CONTADOR_ITENS = escreverLinhas(*GRIDRELDADOS, celulasDasLinhas(itensMostrados, GRIDRELDADOS->Cols()));
        // the counts under the grid (and on the sheet a reprint prints) are this transfer's own:
        // never a list's total, nor the counts of a transfer shown before
        LBLITEMS->setText(CONTADOR_ITENS ? QString::number(CONTADOR_ITENS) : QString());
        LBLQTDEITEMS->setText(texto::textoNumero(QUANTIDADE_DOS_ITENS_RME(itensMostrados)));
        LBLITEMS->show();
        LBLQTDEITEMS->show();
        if (CONTADOR_ITENS == 0) mensagem(SEM_ITENS_RME);
    });
}

void DEREC_FRMPSS_RME::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("D-0141-00024", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        services::AJUSTAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS);
        transferenciasMostradas.clear();
        materialMostrado.clear();
    });
}

void DEREC_FRMPSS_RME::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("D-0141-00025", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        escreverLinhas(*GRIDDADOS, services::grade::celulasDasLinhas(LISTAR_FLUXO_TRABALHO_RME()));
        GRIDDADOS->show();
        // the history's rows are read, never marked
        BTMARCAR->hide();
    });
}

void DEREC_FRMPSS_RME::CHKOK_Click()
{
    trap("D-0141-00060", "CHKOK_Click", [this] {
        // the grey state leaves the button as it is
        if (CHKOK->Value() == 1) BTLIBERAR->show();
        else if (CHKOK->Value() == 0) BTLIBERAR->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The refusal lists

void DEREC_FRMPSS_RME::CMBRECUSA_Click()
{
    trap("D-0141-00061", "CMBRECUSA_Click", [this] {
        if (CMBRECUSA->text().isEmpty()) return;
        LBLsRNCP->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBRECUSA, "ztr_protocolo_motivo_recusa", "RECUSA", "sRNCP")));
        BTRECUSAR->show();
    });
}

void DEREC_FRMPSS_RME::CMBRECUSA_KeyPress(int& KeyAscii)
{
    trap("D-0141-00062", "CMBRECUSA_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RME::CMBPOSICAO_PSS_LNCP_Click()
{
    trap("D-0141-00063", "CMBPOSICAO_PSS_LNCP_Click", [this] {
        if (CMBPOSICAO_PSS_LNCP->text().isEmpty()) return;
        LBLSIT_LNCP->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBPOSICAO_PSS_LNCP, "ztr_protocolo_posicao_lncp", "POSICAO_PSS_LNCP", "SIT_LNCP")));
        BTLIBERAR->show();
    });
}

}  // namespace receiving
