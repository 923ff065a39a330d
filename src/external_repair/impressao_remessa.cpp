#include "impressao_remessa.h"

#include "receiving/etiqueta_produto_rmx.h"
#include "receiving/folha_rmx.h"

#include "platform/texto.h"

namespace external_repair {

void IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(const EtiquetaRemessa& e)
{
    receiving::DadosEtiquetaProdutoRmx d;
    d.ETIQUETA = e.ETIQUETA;
    d.RMX = e.RMX;
    d.CTRL_INTERNO = e.CTRL_INTERNO;
    d.NOME_PRODUTO = e.NOME_PRODUTO;
    d.PN_CLIENTE = e.PN_CLIENTE;
    receiving::IMPRIMIR_ETIQUETA_PRODUTO_RMX(receiving::EtiquetaProdutoRmx::Remessa, d);
}

void DOCIMPR_RMX_RMT(const ProtocoloRemessa& p)
{
    static const receiving::ModeloFolhaRmx modelo = [] {
        receiving::ModeloFolhaRmx m;
        m.titulo = QStringLiteral("                         RMX - REMESSA P/FORNECEDOR -  >>>>>>  ");
        m.linhaAntesDaLista = true;
        m.cabecalho = {
            {1, QStringLiteral("Item")},        {6, QStringLiteral("OS")},     {15, QStringLiteral("Nome do Produto")},
            {73, QStringLiteral("PN CLIENTE")}, {93, QStringLiteral("CTRLI")}, {103, QStringLiteral("NR SERIE")},
            {137, QStringLiteral("Visto")}};
        m.rodapeQuebra = m.rodapeFechamento = m.rodapeFinal = QStringLiteral("DIP-0010-RMX_RMT");
        m.verificacoes = {
            QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta"),
            QStringLiteral("Certifique se o PN CLIENTE Corresponde ao PRODUTO"),
            QStringLiteral("Certifique se o Produto esta Correto, o Ctrl Intermo ,confere com a Relação Dos Produtos")};
        m.linhasAntesDoEmitente = true;
        m.embalagem = true;
        return m;
    }();
    receiving::FolhaRmx f;
    f.RMX = p.RMX;
    f.DESTINATARIO = p.DESTINATARIO;
    f.QTD_IPRNF = p.QTD_IPRNF;
    f.FC_DT_HR_EM_RMX = p.FC_DT_HR_EM_RMX;
    f.IDtEMB = p.IDtEMB;
    f.TIPO_EMB = p.TIPO_EMB;
    f.QTD_VOL = p.QTD_VOL;
    f.MODO = p.MODO;
    f.partes = {{{1, QStringLiteral("Fornecedor >>.:") + p.DESTINATARIO}},
                {{1, QStringLiteral("Nr Remessa .:") + p.NR_RMT}},
                {{1, QStringLiteral("Tipo de RMX >>.:") + p.TIPO_RMX}},
                {{1, QStringLiteral("Nr Fiscal .:") + p.NR_FISCAL + QStringLiteral("    Nr RMT .:") + p.NR_RMT}}};
    for (const LinhaProtocolo& l : p.linhas)
        f.linhas.push_back({true,
                            {{6, plataforma::texto::formatarTexto(l.OS, QStringLiteral("000000"))},
                             {15, l.NOME_PRODUTO.left(40)},
                             {73, l.PN_CLIENTE.left(25)},
                             {93, l.CTRL_INTERNO},
                             {103, l.SERIE.left(10)},
                             {137, QStringLiteral("------")}}});
    receiving::IMPRIMIR_FOLHA_RMX(modelo, f);
}

}  // namespace external_repair
