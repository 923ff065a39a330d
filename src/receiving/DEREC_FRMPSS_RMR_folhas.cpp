// The printed sheets of the receipt protocol screen and its stock relation: the sending sheet
// each concluded step prints, the cover sheet of "&Imprimir", the reprint, and the stock
// relation tab with its sheet "RMR - RELESTQ".

#include "DEREC_FRMPSS_RMR.h"

#include "comum.h"
#include "paineis_pesquisa.h"
#include "folhas_rmr.h"

#include "services/relatorio.h"

#include "core/sessao.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// The sheets of the item grid share their trap.
#define FOLHA_DO_ENVIO(PROCEDIMENTO, MODELO)                                  \
    void DEREC_FRMPSS_RMR::PROCEDIMENTO()                                     \
    {                                                                         \
        trap("D-0144-00088", "RELATORIO_REL_RMR_ENVIO_SERV",                  \
             [this] { IMPRIMIR_FOLHA_RMR(MODELO(), folha(*GRIDRELDADOS)); }); \
    }
FOLHA_DO_ENVIO(RELATORIO_REL_RMR_ENVIO_SERV, FOLHA_ENVIO_SERV)
FOLHA_DO_ENVIO(RELATORIO_REL_RMR_ENVIO_SERV_DESTINO, FOLHA_ENVIO_SERV_DESTINO)
FOLHA_DO_ENVIO(RELATORIO_REL_RMR_ROSTO, FOLHA_ROSTO)
FOLHA_DO_ENVIO(RELATORIO_REL_RMR_ENVIO_RMT, FOLHA_ENVIO_RMT)
FOLHA_DO_ENVIO(RELATORIO_REL_RMR_ENVIO_RMT_ENTREGA, FOLHA_ENVIO_RMT_ENTREGA)
#undef FOLHA_DO_ENVIO

// The stock products sheet and its delivery copy: the protocol's invoice items, as the reprint
// lists them; both report under the checking copy's name.
void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM()
{
    trap("D-0144-00089", "RELATORIO_REL_RMR_ENVIO_COM",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_ENVIO_COM(), folhaDaNotaEntrada(*GRIDRELDADOS)); });
}

void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM_ENTREGA()
{
    trap("D-0144-00089", "RELATORIO_REL_RMR_ENVIO_COM",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_ENVIO_COM_ENTREGA(), folhaDaNotaEntrada(*GRIDRELDADOS)); });
}

// The homologation sheet and its delivery copy: the rows marked for the sending.
void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO()
{
    trap("D-0144-00090", "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_ENVIO_HOMOLOGACAO(), folha(*GRIDRELDADOS)); });
}

void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ENTREGA()
{
    trap("D-0144-00090", "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_ENVIO_HOMOLOGACAO_ENTREGA(), folha(*GRIDRELDADOS)); });
}

void DEREC_FRMPSS_RMR::RELATORIO_REL_RMR_RELESTOQUE()
{
    trap("D-0144-00089", "RELATORIO_REL_RMR_RELESTOQUE",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_RELESTOQUE(), folha(*GRIDRELESTOQUE)); });
}

void DEREC_FRMPSS_RMR::AJUSTAR_GRIDRELESTOQUE()
{
    trap("D-0144-00091", "AJUSTAR_GRIDRELESTOQUE", [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        paineis::AJUSTAR_GRIDRELESTOQUE(*GRIDRELESTOQUE);
    });
}

void DEREC_FRMPSS_RMR::CARREGAR_GRIDRELESTOQUE()
{
    // no trap of its own: the caller's reports a failure
    AJUSTAR_GRIDRELESTOQUE();
    paineis::CARREGAR_GRIDRELESTOQUE(*this, *GRIDRELESTOQUE, QTDE_REGISTROS, {.botaoImpressao = true});
}

void DEREC_FRMPSS_RMR::GRIDRELESTOQUE_Click()
{
    trap("D-0144-00090", "GRIDRELESTOQUE_Click", [this] { BTIMPRELEST->show(); });
}

void DEREC_FRMPSS_RMR::BTIMPRELEST_Click()
{
    trap("D-0144-00092", "BTIMPRELEST_Click ", [this] {
        impressoraDeRelatorio();
        RELATORIO_REL_RMR_RELESTOQUE();
        BTIMPRELEST->hide();
    });
}

void DEREC_FRMPSS_RMR::BTIMPRIMIR_Click()
{
    trap("D-0144-00092", "BTIMPRELEST_Click ", [this] {
        impressoraDeRelatorio();
        RELATORIO_REL_RMR_ROSTO();
        BTCANCELAR_Click();
    });
}

void DEREC_FRMPSS_RMR::BTREIMPRIMIR_Click()
{
    trap("D-0479-00026", "BTREIMPRIMIR_Click", [this] {
        BTREIMPRIMIR->hide();
        IMPRESSAO();
        mensagem(QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!"));
    });
}

}  // namespace receiving
