#include "impressao_remessa.h"

#include "core/sessao.h"
#include "platform/impressao.h"
#include "platform/texto.h"
#include "services/relatorio.h"

using namespace plataforma::impressao;

namespace external_repair {

namespace {

const QString ARIAL = QStringLiteral("Arial");
const QString CODIGO_BARRAS = QStringLiteral("C39HrP24DhTt");

void fonte(const QString& nome, double pontos, bool negrito)
{
    Impressora& p = Printer();
    p.setFontName(nome);
    p.setFontSize(pontos);
    p.setFontBold(negrito);
}

QString barras(const QString& numero)
{
    return QStringLiteral("*") + numero + QStringLiteral("*");
}

}  // namespace

void IMPRIMIR_ETIQUETA_PRODUTO_REMESSA(const EtiquetaRemessa& e)
{
    Impressora& p = Printer();
    fonte(ARIAL, 8, false);
    p.Print();
    fonte(ARIAL, 18, true);
    p.Print({Tab(2), e.ETIQUETA}, Fim::Aberta);
    fonte(CODIGO_BARRAS, 38, false);
    p.Print({Tab(14), barras(e.CTRL_INTERNO)});
    fonte(ARIAL, 6, false);
    p.Print();
    fonte(ARIAL, 8, false);
    p.Print({Tab(2), "RMX ", Tab(8), e.RMX, Tab(17), "REMESSA DE MATERIAL PARA FORNECEDOR.: "}, Fim::Aberta);
    fonte(ARIAL, 10, false);
    p.Print();
    p.Print();
    p.Print({Tab(2), e.NOME_PRODUTO});
    p.Print();
    fonte(CODIGO_BARRAS, 36, false);
    p.Print({Tab(2), barras(e.CTRL_INTERNO)}, Fim::Aberta);
    fonte(ARIAL, 18, true);
    p.Print({Tab(18), e.PN_CLIENTE});
    p.EndDoc();
}

namespace {

void cabecalhoColunas()
{
    Printer().Print(services::CELULAS_NA_PAGINA({Tab(1), "Item", Tab(6), "OS", Tab(15), "Nome do Produto", Tab(73),
                                                 "PN CLIENTE", Tab(93), "CTRLI", Tab(103), "NR SERIE", Tab(137), "Visto"}));
}

void tamanho(double pontos)
{
    Printer().setFontSize(pontos);
}

}  // namespace

void DOCIMPR_RMX_RMT(const ProtocoloRemessa& d)
{
    Impressora& p = Printer();
    long long pagina = 0;
    fonte(ARIAL, 10, false);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(core::SESSAO().EMPRESA);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Destino .:Embalagem/Expedição ");
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___");
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "RMX .:" + d.RMX + "  Cliente .:" + d.DESTINATARIO.left(60) + "    Qtde Items .: " + d.QTD_IPRNF);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("                         RMX - REMESSA P/FORNECEDOR -  >>>>>>  ") + d.RMX);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    tamanho(14);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Fornecedor >>.:" + d.DESTINATARIO);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Nr Remessa .:" + d.NR_RMT);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Tipo de RMX >>.:" + d.TIPO_RMX);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Nr Fiscal .:" + d.NR_FISCAL + "    Nr RMT .:" + d.NR_RMT);
    tamanho(8);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    p.Print();
    cabecalhoColunas();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));

    int linhas = 12;
    long long item = 0;
    for (const LinhaProtocolo& l : d.linhas) {
        ++item;
        if (++linhas > 78 || services::PAGINA_CHEIA()) {
            ++pagina;
            p.Print();
            linhas = services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("DIP-0010-RMX_RMT"), QStringLiteral("1.01"),
                                                           d.MODO, pagina);
            p.NewPage();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            cabecalhoColunas();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        }
        p.Print(services::CELULAS_NA_PAGINA({Tab(1), item, Tab(6),
                                             plataforma::texto::formatarTexto(l.OS, QStringLiteral("000000")), Tab(15),
                                             l.NOME_PRODUTO.left(40), Tab(73), l.PN_CLIENTE.left(25), Tab(93),
                                             l.CTRL_INTERNO, Tab(103), l.SERIE.left(10), Tab(137), "------"}));
    }
    p.Print();
    // the closing block: the check notes at 12 points, the packing block at 14, the signatures
    constexpr int LINHAS_DO_FECHAMENTO = 24;
    if (linhas > 68 || services::PAGINA_CHEIA(LINHAS_DO_FECHAMENTO)) {
        ++pagina;
        for (int i = linhas; i < 78 && !services::PAGINA_CHEIA(1); ++i) p.Print();
        p.Print();
        services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("DIP-0010-RMX_RMT"), QStringLiteral("1.01"), d.MODO,
                                              pagina);
        p.NewPage();
    }
    ++pagina;
    tamanho(12);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta");
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Certifique se o PN CLIENTE Corresponde ao PRODUTO");
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Certifique se o Produto esta Correto, o Ctrl Intermo ,confere com a Relação Dos Produtos");
    p.Print();
    if (d.IDtEMB == QLatin1String("2")) {
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        tamanho(14);
        p.Print();
        services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Embalagem-ATENÇÃO ") + QString(34, QLatin1Char('!')));
        services::IMPRIMIR_LINHA_NA_PAGINA(1, "Tipo de Embalagem >>.:" + d.TIPO_EMB);
        services::IMPRIMIR_LINHA_NA_PAGINA(1, "Qtde de Volume Total >> " + d.QTD_IPRNF);
        services::IMPRIMIR_LINHA_NA_PAGINA(1, "Qtde de Volume Agrupado>> " + d.QTD_VOL);
        tamanho(10);
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    }
    tamanho(10);
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Emitido Por .:" + d.FC_DT_HR_EM_RMX);
    p.Print();
    p.Print(
        {"Embalagem-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"});
    p.Print();
    p.Print();
    p.Print(
        {"Expedição-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"});
    p.Print();
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, "Expedição-NOTA FISCAL SAIDA Nr.:_______________ Data ____/____/____ Hora .:___:___");
    p.Print();
    p.Print();
    tamanho(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("DIP-0010-RMX_RMT"), QStringLiteral("1.01"), d.MODO, pagina);
    p.EndDoc();
}

}  // namespace external_repair
