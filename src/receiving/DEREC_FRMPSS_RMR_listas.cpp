// The protocol and sending lists of the receipt protocol screen, the selection of one, and the
// handlers of the search tab.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "services/combos.h"
#include "services/razao_social.h"
#include "services/relatorio.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// Loads either the protocol list or the sending list into the one grid GRIDDADOS and turns a
// clicked row into the record the screen works on. The option handlers store the code behind a
// chosen name in a label, and filtroLista() collects labels and fields when a list is loaded. Each
// load first sets up the grid and zeroes the counters, then fills it. BTPESQUISAR_Click picks the
// list from the text of LBLMSELECAO.
void DEREC_FRMPSS_RMR::AJUSTAR_GRIDRMR()
{
    trap("D-0144-00027", "AJUSTAR_GRIDRMR", [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        ajustarListaProtocolos(*GRIDDADOS);
    });
}

void DEREC_FRMPSS_RMR::AJUSTAR_GRIDENVIO_RMR()
{
    trap("Y-200-00023", "AJUSTAR_GRIDENVIO_RMR", [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        ajustarListaEnvios(*GRIDDADOS);
    });
}

// Both lists take this same filter. Values are handed over as the text on the screen, except for
// what paineis fills in itself.
FiltroListaRmr DEREC_FRMPSS_RMR::filtroLista() const
{
    FiltroListaRmr f;
    f.PSE = LBLPSE->text();
    f.IDtRMR = LBLIDtRMR->text();
    f.cSetor = LBLcSetor->text();
    paineis.preencher(f);
    f.NR_NFE = TXTNR_NFE->text();
    f.DT_NFE = MSKDT_NFE->text();
    f.CODPROD = LBLCODPROD->text();
    f.ordem = CMBORDENAR->text();
    return f;
}

void DEREC_FRMPSS_RMR::preencherLista(const ListaRmr& lista)
{
    preencherListaRmr(*GRIDDADOS, lista, QTDE_REGISTROS);
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRMR()
{
    trap("D-0144-00026", "CARREGAR_GRIDRMR", [this] {
        AJUSTAR_GRIDRMR();
        preencherLista(LISTAR_PROTOCOLOS_RMR(filtroLista()));
    });
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDENVIO_RMR()
{
    trap("Y-200-00022", "CARREGAR_GRIDENVIO_RMR", [this] {
        AJUSTAR_GRIDENVIO_RMR();
        const ListaRmr lista = LISTAR_ENVIOS_RMR(filtroLista());
        preencherLista(lista);
        // An empty list leaves QTDE_TOTAL at the zero set by AJUSTAR_GRIDENVIO_RMR and does not
        // touch the total label.
        if (lista.linhas.empty()) return;
        QTDE_TOTAL = lista.total;
        LBLQTDE_REG->setText(TEXTO_TOTAL_ENVIOS(QTDE_TOTAL));
    });
}

void DEREC_FRMPSS_RMR::GRIDDADOS_Click()
{
    trap("D-0144-00012", "GRIDDADOS_Click", [this] {
        // a click on the header row, before any option, or on a list without rows does nothing
        const int linha = GRIDDADOS->MouseRow();
        if (LBLPSE->text().isEmpty() || GRIDDADOS->Rows() <= GRIDDADOS->FixedRows() || linha < GRIDDADOS->FixedRows())
            return;
        // Grid rows count the fixed ones, so with one fixed row the first record is row 1. The
        // number is taken from listaMostrada, not from the cell text, and a row without an entry
        // there is ignored.
        const LinhaNumerada* mostrada = services::grade::linhaMostrada(listaMostrada, linha, GRIDDADOS->FixedRows());
        if (!mostrada || linha >= GRIDDADOS->Rows()) return;
        GRIDDADOS->setRow(linha);
        TXTNUMERO->setText(mostrada->numero);
        escolherRegistro([this] { CONSISTE(); });
    });
}

void DEREC_FRMPSS_RMR::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("D-0144-00015", "TXTNUMERO_KeyPress", [&] {
        // Enter (13) selects the typed number. Of the other keys, backspace (8) and the digits
        // pass, and the rest are cancelled by setting KeyAscii to 0.
        if (KeyAscii == 13) {
            LBLPROCESSO->setText("SEL");
            CONSISTE();
            if (G_VER == QLatin1String("VER")) return;
            // CONSISTE has run under "SEL" by now; the detail procedure switches to "SEL_DET" just
            // before INICIAR_TELA starts the screen in that state.
            if (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RMR_DETALHE) LBLPROCESSO->setText("SEL_DET");
            INICIAR_TELA();
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR::BTCSTAR_RMR_Click()
{
    trap("D-0144-00154", "BTCSTAR_RMR_Click", [this] {
        G_CONTEXTO = QStringLiteral("DETALHAR");
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RMR::CMBTIPO_RMR_Click()
{
    trap("D-0144-00023", "CMBTIPO_RMR_Click ", [this] {
        if (CMBTIPO_RMR->text().isEmpty()) return;
        // The lists filter by this code, not by the name in the combo, so it has to be stored
        // before the search is marked for renewal.
        LBLIDtRMR->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_RMR, "DEREC_RMR_IDTIPO", "TIPO_RMR", "IDtRMR")));
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::CMBNOME_SETOR_CSTA_Click()
{
    trap("D-0144-00040", "CMBNOME_SETOR_CSTA_Click", [this] {
        if (CMBNOME_SETOR_CSTA->text().isEmpty()) return;
        LBLcSetor->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBNOME_SETOR_CSTA, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR", "cSetor")));
        ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RMR::LBLMSETOR_Click()
{
    trap("D-0144-00040", "LBLMSETOR_Click", [this] {
        // Name and code go together: filtroLista() reads only LBLcSetor, so clearing the combo
        // alone would leave the filter on.
        CMBNOME_SETOR_CSTA->setTextValue({});
        LBLcSetor->clear();
    });
}

void DEREC_FRMPSS_RMR::CMBORDENAR_KeyPress(int& KeyAscii)
{
    trap("D-0144-00003", "CMBORDENAR_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR::CMBORDENAR_Click()
{
    // the sending list reads the order when it loads
    trap("D-0144-00039", "CMBORDENAR_Click", [] {});
}

void DEREC_FRMPSS_RMR::BTPESQUISAR_Click()
{
    trap("D-0144-00051", "BTPESQUISAR_Click", [this] {
        if (LBLMSELECAO->text() == QLatin1String("ENVIO")) {
            // the sending list reads the date filter: an incomplete or wrong one stops the search
            paineis.CONSISTE_TEMPO();
            if (G_VER == QLatin1String("VER")) return;
            CARREGAR_GRIDENVIO_RMR();
        } else {
            CARREGAR_GRIDRMR();
        }
        // Reached only when the search was not stopped; after a refused date the current page and
        // the search button stay as they are.
        TABGERAL->setTab(6);
        BTPESQUISAR->hide();
    });
}

void DEREC_FRMPSS_RMR::IMPRESSAO()
{
    trap("D-0144-00032", "IMPRESSAO", [this] {
        impressoraDeRelatorio();
        RELATORIO_REL_RMR_ENVIO_SERV();
    });
}

}  // namespace receiving
