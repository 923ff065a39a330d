// The print dispatch of the internal transfer screen: the printer of each role taken and named
// in a question, the stock labels, the stock sheet and the dispatch sheet of the transfer in
// hand; and the route of the transfer types that have a fixed one.

#include "DEREC_FRMPSS_RME.h"

#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/passo_codigo.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

FolhaRme DEREC_FRMPSS_RME::folhaImpressa() const
{
    FolhaRme f;
    f.EMPRESA = core::SESSAO().EMPRESA;
    f.RME = LBLRME->text();
    f.TIPO_RME = CMBTIPO_RME->text();
    f.EMISSOR = LBLEMISSOR_DEPTO_SETOR->text();
    f.DESTINO = CMBDESTINO_PSS->text();
    f.DEPARTAMENTO = CMBNOME_DEPTO->text();
    f.SETOR = CMBNOME_SETOR->text();
    f.QTDE_ITEMS = LBLQTDEITEMS->text();
    f.EMITIDO = LBLFC_DT_HR_EM_RME->text();
    f.CONTADOR_ITENS = CONTADOR_ITENS;
    f.itens = itensMostrados;
    f.colunas = GRIDRELDADOS->Cols();
    return f;
}

void DEREC_FRMPSS_RME::tomarImpressora(const char* papel)
{
    LBLPRINTER->setText(services::BUSCAR_IMPRESSORA_COMPUTADOR(QLatin1String(papel), core::SESSAO().ccumrd()));
    services::SELECIONAR_IMPRESSORA(LBLPRINTER->text());
}

void DEREC_FRMPSS_RME::IMPRESSAO()
{
    trap("D-0141-00032", "IMPRESSAO", [this] { imprimirTransferencia(); });
}

void DEREC_FRMPSS_RME::imprimirGravada()
{
    // the transfer is saved whatever happens to its paper: the user is told so, and how to print
    // it again, before the failure goes on to be reported
    const auto avisar = [this] {
        mensagem(MSG_RME_GRAVADO_SEM_IMPRESSAO(LBLRME->text()), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    };
    try {
        plataforma::passoComCodigo("D-0141-00032", "IMPRESSAO", [this] { imprimirTransferencia(); });
    } catch (const plataforma::ErroExecucao&) {
        avisar();
        throw;
    } catch (const plataforma::AcaoInterrompida&) {
        avisar();
        throw;
    }
}

void DEREC_FRMPSS_RME::imprimirTransferencia()
{
    const ImpressaoRme impressao = IMPRESSAO_DO_PROCESSO_RME(LBLPRC->text(), LBLPSE->text(), LBLIDtRME->text());
    if (impressao.etiquetas) {
        tomarImpressora("ETIQUETA");
        const int resposta = mensagem(
            QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") +
                LBLPRINTER->text() + QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA"),
            SIM_NAO,
            QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS"));
        if (resposta == RESP_SIM) {
            // one document per item; without a printer, one PDF for them all
            impressao::LoteImpressao lote;
            for (G_CONTADOR = 1; G_CONTADOR <= static_cast<long long>(itensMostrados.size()); ++G_CONTADOR)
                plataforma::passoComCodigo("Q696074", "IMPRIMIR_ETIQUETA_ESTOQUE", [this] { imprimirEtiqueta(); });
        }
    }
    if (impressao.folha == FolhaRmeImpressa::NENHUMA) return;
    tomarImpressora("RELATORIO");
    if (impressao.perguntar &&
        mensagem(QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") +
                     LBLPRINTER->text() +
                     QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                                    "PROTOCOLO RME"),
                 SIM_NAO, QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO")) != RESP_SIM)
        return;
    const bool estoque = impressao.folha == FolhaRmeImpressa::ESTOQUE;
    plataforma::passoComCodigo("Q696029", estoque ? "RELATORIO_REL_RME_ENVIO_ESTOQUE" : "RELATORIO_REL_RME_ENVIO",
                               [&] { imprimirFolha(estoque); });
    if (impressao.reimpressao) mensagem(QStringLiteral("Documento Reimpresso Com Sucesso !!!"));
}

void DEREC_FRMPSS_RME::imprimirFolha(bool estoque)
{
    if (estoque) receiving::RELATORIO_REL_RME_ENVIO_ESTOQUE(folhaImpressa());
    else receiving::RELATORIO_REL_RME_ENVIO(folhaImpressa());
}

void DEREC_FRMPSS_RME::imprimirEtiqueta()
{
    // the item the dispatch's loop stands on (one outside the items is a runtime error)
    receiving::IMPRIMIR_ETIQUETA_ESTOQUE(itensMostrados.at(static_cast<std::size_t>(G_CONTADOR - 1)),
                                         GRIDRELDADOS->Cols());
}

void DEREC_FRMPSS_RME::RELATORIO_REL_RME_ENVIO()
{
    trap("Q696029", "RELATORIO_REL_RME_ENVIO", [this] { imprimirFolha(false); });
}

void DEREC_FRMPSS_RME::RELATORIO_REL_RME_ENVIO_ESTOQUE()
{
    trap("Q696029", "RELATORIO_REL_RME_ENVIO_ESTOQUE", [this] { imprimirFolha(true); });
}

void DEREC_FRMPSS_RME::IMPRIMIR_ETIQUETA_ESTOQUE()
{
    trap("Q696074", "IMPRIMIR_ETIQUETA_ESTOQUE", [this] { imprimirEtiqueta(); });
}

void DEREC_FRMPSS_RME::MOSTRAR_DEPTO_SETOR_RME()
{
    trap("Q696029", "RELATORIO_REL_RME_ENVIO", [this] { aplicarRota(ROTA_DO_TIPO_RME(LBLIDtRME->text())); });
}

}  // namespace receiving
