// The receipt protocol inquiry's display of a protocol or sending, its issuer and recipient and
// goods return, and its grids: the protocol list, the items (or the entry invoice's items), the
// sendings and the stock relation.

#include "DEREC_FRMPSS_RMR_DETALHE.h"
#include "codigos.h"

#include "comum.h"
#include "exibicao_rmr.h"
#include "itens_rmr.h"
#include "listas_rmr.h"
#include "paineis_pesquisa.h"

#include "services/interno.h"
#include "services/protocolo_rmr.h"

#include "core/sessao.h"

#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

long long numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Display

void DEREC_FRMPSS_RMR_DETALHE::MOSTRAR_DADOS()
{
    trap("Y-200-00012", "MOSTRAR_DADOS", [this] {
        if (LBLRMR->text().isEmpty()) return;
        const bool envio = LBLMSELECAO->text() == QLatin1String("ENVIO");
        // nothing the protocol shown before filled stays (the sending's controls stay as they
        // are while a protocol is shown)
        for (const QString& controle : controlesDadosRmr()) definirLegenda(controle, {});
        const DadosRmr dados = LER_DADOS_RMR(numero(LBLRMR->text()), numero(LBLnENVIO->text()), envio, envio);
        // this screen's controls of the sending's stamp and note
        mostrarDadosRmr(dados, "LBLFC_DT_HR_EVP", "TXTOBS_EVP");
        if (dados.envio) {
            LBLFC_DT_HR_LDP->setText(dados.envio->FC_LDP);
            RECUSA_REGISTRADA = dados.envio->recusaRegistrada ? QStringLiteral("SIM") : QStringLiteral("NAO");
        }
        MOSTRAR_DADOS_EMITDEST();
        // the stock type: the protocol's purchase, for a goods return the return's stock
        LBLTE->setText(QString::number(services::BUSCAR_TIPO_COMPRA_RMR(numero(LBLRMR->text()))));
        if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA) MOSTRAR_DADOS_DEVMERC();
    });
}

void DEREC_FRMPSS_RMR_DETALHE::MOSTRAR_DADOS_EMITDEST()
{
    trap("D-0157-00014", "MOSTRAR_EMITDEST", [this] {
        if (LBLCRS->text().isEmpty()) return;
        if (TIPO_DE_PARTE_COM_CADASTRO(LBLIDtRS->text())) {
            // the recipient party's registration kind, when the company issued the document
            TIPO_CADASTRO_RS = 0;
            mostrarEmitenteDestinatario(TIPO_CADASTRO_RS);
            if (TIPO_CADASTRO_RS) definirLegenda("LBLIDcRS", QString::number(TIPO_CADASTRO_RS));
            return;
        }
        // a party type without a party table: the company's own side only
        const QString empresa = core::SESSAO().EMPRESA;
        if (plataforma::Codigo::lido(LBLIDF_EM->text()) == EMISSAO_PROPRIA) {
            definirLegenda("LBLTIPO_RS_EMIT", QStringLiteral("EMPRESA"));
            definirLegenda("LBLEMITENTE", empresa);
        } else if (plataforma::Codigo::lido(LBLIDF_EM->text()) == EMISSAO_TERCEIROS) {
            definirLegenda("LBLTIPO_RS_Dest", QStringLiteral("EMPRESA"));
            definirLegenda("LBLDESTINATARIO", empresa);
        }
    });
}

void DEREC_FRMPSS_RMR_DETALHE::MOSTRAR_DADOS_DEVMERC()
{
    trap("E020050", "MOSTRAR_DADOS", [this] { mostrarDevMerc(); });
}

// ---------------------------------------------------------------------------------------------
// The protocol list

void DEREC_FRMPSS_RMR_DETALHE::AJUSTAR_GRIDRMR()
{
    ajustarGradeProtocolos(*GRIDDADOS, CONTADOR_LINHAS);
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_GRIDRMR()
{
    carregarGradeProtocolos(*GRIDDADOS, CONTADOR_LINHAS, paineis, TXTNR_NFE->text());
}

// ---------------------------------------------------------------------------------------------
// The items

template <class Linha>
void DEREC_FRMPSS_RMR_DETALHE::preencherItens(std::vector<Linha> linhas)
{
    if (linhas.empty()) mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    else preencherGuardando(*GRIDRELDADOS, std::move(linhas), CONTADOR_LINHAS);
    LBLQTDEITENS->setText(QString::number(CONTADOR_LINHAS));
    LBLQTDEITENS_SEL->setText(LBLQTDEITENS->text());
}

void DEREC_FRMPSS_RMR_DETALHE::AJUSTAR_GRIDRELRMR()
{
    trap("D-0144-00028", "AJUSTAR_GRIDRELRMR", [this] {
        CONTADOR_LINHAS = 0;
        ajustarColunas(
            *GRIDRELDADOS,
            colunasItensRmr(
                {{"ITEM", 600, CENTRO},
                 {"SUBITEM", 1400, ESQUERDA},
                 {"ENVIO", 1000, ESQUERDA},
                 {plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA ? "IDPROD" : "OS", 1000,
                  ESQUERDA}},
                "PARTNUMBER", {{"SERIAL CLIENTE", 2000, ESQUERDA}}));
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_GRIDRELRMR()
{
    trap("D-0144-00029", "CARREGAR_GRIDRELRMR", [this] {
        AJUSTAR_GRIDRELRMR();
        if (LBLRMR->text().isEmpty()) return;
        CONTADOR_LINHAS = 0;
        FiltroItensRmr f;
        f.visao = FiltroItensRmr::Visao::CONSULTA;
        f.IDtRMR = LBLIDtRMR->text();
        f.RMR = LBLRMR->text();
        f.nENVIO = LBLnENVIO->text();
        f.partNumber = TXTPARTNUMBER->text();
        preencherItens(LISTAR_ITENS_RMR(f));
    });
}

void DEREC_FRMPSS_RMR_DETALHE::AJUSTAR_GRIDLFPEDIDO()
{
    trap("D-0144-00081", "AJUSTAR_GRIDLFPEDIDO", [this] {
        CONTADOR_LINHAS = 0;
        ajustarItensNotaEntrada(*GRIDRELDADOS);
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_GRIDLFPEDIDO()
{
    // no trap of its own: the caller's reports a failure
    AJUSTAR_GRIDLFPEDIDO();
    carregarItensNotaEntrada(*GRIDRELDADOS, CONTADOR_LINHAS);
}

// ---------------------------------------------------------------------------------------------
// The sendings

void DEREC_FRMPSS_RMR_DETALHE::AJUSTAR_GRIDRMR_POSICAO()
{
    trap("D479031", "AJUSTAR_GRIDRMR_POSICAO", [this] {
        ajustarEnviosRmr(*GRIDPOSICAO, true);
        // the sending's number is drawn as a heading
        GRIDPOSICAO->setFixedCols(1);
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_GRIDRMR_POSICAO()
{
    trap("D479031", "CARREGAR_GRIDRMR_POSICAO", [this] {
        enviosMostrados.clear();
        AJUSTAR_GRIDRMR_POSICAO();
        enviosMostrados = carregarEnviosRmr(*GRIDPOSICAO, LBLRMR->text(), true);
    });
}

// ---------------------------------------------------------------------------------------------
// The stock relation

void DEREC_FRMPSS_RMR_DETALHE::AJUSTAR_GRIDRELESTOQUE()
{
    trap("D-0144-00091", "AJUSTAR_GRIDRELESTOQUE", [this] {
        CONTADOR_LINHAS = 0;
        paineis::AJUSTAR_GRIDRELESTOQUE(*GRIDRELESTOQUE);
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_GRIDRELESTOQUE()
{
    // no trap of its own: the caller's reports a failure
    AJUSTAR_GRIDRELESTOQUE();
    paineis::CARREGAR_GRIDRELESTOQUE(*this, *GRIDRELESTOQUE, CONTADOR_LINHAS, {});
}

}  // namespace receiving
