/*
 * Prints the product label and the protocol sheet of a remittance by copying its data into the
 * structures of the receiving module, which does the printing. Each public function wraps its
 * private one in a coded step, so a failure carries the same code from whichever caller it comes.
 */
#include "impressao_remessa.h"

#include "receiving/etiqueta_produto_rmx.h"
#include "receiving/folha_rmx.h"

#include "platform/passo_codigo.h"
#include "platform/texto.h"
#include "services/relatorio.h"

namespace external_repair {

namespace {
// Declared ahead because the public functions that call them come first.
void imprimirEtiqueta(const EtiquetaRemessa& e);
void imprimirProtocolo(const ProtocoloRemessa& p);
}  // namespace

void IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(const EtiquetaRemessa& e)
{
    // a label that fails reports under the label's own code, whether printed by the conclusion or
    // by the reprint
    plataforma::passoComCodigo("Y-0085-00046", "IMPRIMIR_ETIQUETA_PRODUTO_REMESSA", [&] { imprimirEtiqueta(e); });
}

void DOCIMPR_RMX_RMT(const ProtocoloRemessa& p)
{
    // the same for the protocol sheet, printed at the conclusion or reprinted
    plataforma::passoComCodigo("Y-0085-00045", "DOCIMPR_RMX_RMT", [&] { imprimirProtocolo(p); });
}

namespace {

void imprimirEtiqueta(const EtiquetaRemessa& e)
{
    receiving::DadosEtiquetaProdutoRmx d;
    d.ETIQUETA = e.ETIQUETA;
    d.RMX = e.RMX;
    d.CTRL_INTERNO = e.CTRL_INTERNO;
    d.NOME_PRODUTO = e.NOME_PRODUTO;
    d.PN_CLIENTE = e.PN_CLIENTE;
    receiving::IMPRIMIR_ETIQUETA_PRODUTO_RMX(receiving::EtiquetaProdutoRmx::Remessa, d);
}

void imprimirProtocolo(const ProtocoloRemessa& p)
{
    // Built on the first print and reused by later ones, so it must hold nothing that belongs to a
    // single remittance; those values go into f.
    static const receiving::ModeloFolhaRmx modelo = receiving::MODELO_FOLHA_REMESSA_FORNECEDOR();
    receiving::FolhaRmx f;
    f.RMX = p.RMX;
    f.DESTINATARIO = p.DESTINATARIO;
    f.QTD_IPRNF = p.QTD_IPRNF;
    f.FC_DT_HR_EM_RMX = p.FC_DT_HR_EM_RMX;
    f.IDtEMB = p.IDtEMB;
    f.TIPO_EMB = p.TIPO_EMB;
    f.QTD_VOL = p.QTD_VOL;
    f.MODO = p.MODO;
    // Four parts of one text each; the remittance number appears twice, alone in the second and
    // beside the fiscal number in the fourth.
    f.partes = {{{1, QStringLiteral("Fornecedor >>.:") + p.DESTINATARIO}},
                {{1, QStringLiteral("Nr Remessa .:") + p.NR_RMT}},
                {{1, QStringLiteral("Tipo de RMX >>.:") + p.TIPO_RMX}},
                {{1, QStringLiteral("Nr Fiscal .:") + p.NR_FISCAL + QStringLiteral("    Nr RMT .:") + p.NR_RMT}}};
    // One sheet line per unit, none when the list is empty. Product name, part number and serial
    // are cut to limits of 40, 25 and 10, while CTRL_INTERNO goes in whole; the dashes in the last
    // cell are fixed text.
    for (const LinhaProtocolo& l : p.linhas)
        f.linhas.push_back({true,
                            {{6, plataforma::texto::formatarTexto(l.OS, QStringLiteral("000000"))},
                             {15, services::CORTAR_COM_MARCA(l.NOME_PRODUTO, 40)},
                             {73, services::CORTAR_COM_MARCA(l.PN_CLIENTE, 25)},
                             {93, l.CTRL_INTERNO},
                             {103, services::CORTAR_COM_MARCA(l.SERIE, 10)},
                             {137, QStringLiteral("------")}}});
    receiving::IMPRIMIR_FOLHA_RMX(modelo, f);
}

}  // namespace

}  // namespace external_repair
