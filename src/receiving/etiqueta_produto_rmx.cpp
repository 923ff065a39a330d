#include "etiqueta_produto_rmx.h"
#include "folhas_comum.h"

#include "platform/impressao.h"

namespace receiving {

using folhas::ARIAL;
using folhas::fonte;
using plataforma::impressao::Fim;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

const QString ARIAL_BLACK = QStringLiteral("Arial Black");

// The control number as a barcode at its column; without a number, "**" as text in its place.
void codigoBarras(int coluna, const QString& numero, double pontos, Fim fim)
{
    if (numero.isEmpty()) {
        fonte(ARIAL, pontos, false);
        Printer().Print({Tab(coluna), "**"}, fim);
        return;
    }
    fonte(plataforma::impressao::FONTE_CODIGO_BARRAS, pontos, false);
    Printer().Print({Tab(coluna), QLatin1Char('*') + numero + QLatin1Char('*')}, fim);
}

// What sets the kinds apart, block by block.
struct Leiaute {
    double topo;       // the top spacer's size
    bool serial;       // the serial line (else one empty line at 6 points)
    int desloca;       // the document line's tabs moved right by this much
    bool negrito;      // the document and product lines in bold
    bool remessa;      // the document line names the remittance, not the invoice
    bool pnCorreto;    // the correct part number replaces the product and the large part number
    double tamanhoPn;  // the large part number's size
};

Leiaute leiaute(EtiquetaProdutoRmx t)
{
    switch (t) {
        case EtiquetaProdutoRmx::Ok:
        case EtiquetaProdutoRmx::Restricao:
            return {4, true, 0, true, false, false, 18};
        case EtiquetaProdutoRmx::SemGarantia:
            return {4, true, 2, true, false, false, 18};
        case EtiquetaProdutoRmx::DivergenteOk:
            return {8, false, 0, false, false, true, 18};
        case EtiquetaProdutoRmx::DivergenteBad:
            return {8, false, 0, false, false, false, 16};
        case EtiquetaProdutoRmx::Remessa:
            return {8, false, 0, false, true, false, 18};
    }
    return {4, true, 0, true, false, false, 18};
}

}  // namespace

QString STATUS_RESTRICAO_RMX(const QString& SITUACAO, bool IBM)
{
    if (IBM) {
        if (SITUACAO == QLatin1String("S/CONSERTO")) return QStringLiteral("BAD");
        if (SITUACAO == QLatin1String("S/C REPARO")) return QStringLiteral("SCRAP");
        if (SITUACAO == QLatin1String("SEM REPARO")) return QStringLiteral("CANCEL");
    }
    return SITUACAO;
}

void IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaProdutoRmx tipo, const DadosEtiquetaProdutoRmx& d)
{
    auto& p = Printer();
    const Leiaute l = leiaute(tipo);
    // the top spacer, the party's label text and the first barcode
    fonte(ARIAL, l.topo, false);
    p.Print();
    fonte(ARIAL, 18, true);
    p.Print({Tab(2), d.ETIQUETA}, Fim::Aberta);
    codigoBarras(14, d.CTRL_INTERNO, 38, Fim::Linha);
    // the serial: the customer's wins; a serial number beginning with "P" is none
    if (l.serial) {
        fonte(ARIAL, 8, true);
        if (!d.SERIAL_CLIENTE.isEmpty())
            p.Print({Tab(4), QStringLiteral("Serial Cliente .: ") + d.SERIAL_CLIENTE}, Fim::Aberta);
        else if (!d.SERIE.isEmpty() && !d.SERIE.startsWith(QLatin1Char('P')))
            p.Print({Tab(4), QStringLiteral("Nr Serie .: ") + d.SERIE});
        else p.Print();
    } else {
        fonte(ARIAL, 6, false);
        p.Print();
    }
    // the protocol and the document the unit came with
    fonte(ARIAL, 8, l.negrito);
    const int k = l.desloca;
    if (l.remessa) {
        p.Print({Tab(2 + k), "RMX ", Tab(8 + k), d.RMX}, Fim::Aberta);
        // a protocol number wider than its place pushes the caption a blank past it, never into it
        const QString legenda = QStringLiteral("REMESSA DE MATERIAL PARA FORNECEDOR.: ");
        const double depois = p.CurrentX() + p.TextWidth(QStringLiteral(" "));
        if (depois > p.PosicaoColuna(17 + k)) {
            p.setCurrentX(depois);
            p.Print({legenda}, Fim::Aberta);
        } else {
            p.Print({Tab(17 + k), legenda}, Fim::Aberta);
        }
    } else
        p.Print({Tab(2 + k), "RMX ", Tab(8 + k), d.RMX, Tab(17 + k), "NF.: ", Tab(23 + k), d.NFE, Tab(33 + k),
                 "PN CLIENTE.: ", Tab(49 + k), d.PN_CLIENTE},
                Fim::Aberta);
    // the product
    fonte(ARIAL, 10, l.negrito);
    p.Print();
    p.Print();
    if (l.pnCorreto) p.Print({Tab(40), "PN CORRETO "});
    else p.Print({Tab(2), d.NOME_PRODUTO});
    p.Print();
    // the second barcode and the part number in large type
    codigoBarras(2, d.CTRL_INTERNO, 36, Fim::Aberta);
    fonte(ARIAL, l.tamanhoPn, true);
    p.Print({Tab(18), l.pnCorreto ? d.PN_CORRETO : d.PN_CLIENTE});
    // the status line
    switch (tipo) {
        case EtiquetaProdutoRmx::Restricao:
            fonte(ARIAL_BLACK, 14, true);
            p.Print({Tab(21), STATUS_RESTRICAO_RMX(d.SITUACAO, d.IBM)});
            break;
        case EtiquetaProdutoRmx::SemGarantia:
            fonte(ARIAL_BLACK, 8, true);
            p.Print({Tab(28), "GARANTIA NEGADA-SEM REPARO"});
            p.Print();
            break;
        case EtiquetaProdutoRmx::DivergenteOk:
            fonte(ARIAL_BLACK, 10, true);
            p.Print({Tab(25), d.SITUACAO + (d.IBM ? QStringLiteral(" GOOD") : QStringLiteral(" REPARADA"))});
            break;
        case EtiquetaProdutoRmx::DivergenteBad:
            fonte(ARIAL_BLACK, 10, true);
            p.Print({Tab(25), d.SITUACAO + QStringLiteral(" SEM REPARO")});
            break;
        case EtiquetaProdutoRmx::Ok:
        case EtiquetaProdutoRmx::Remessa:
            break;
    }
    p.EndDoc();
}

}  // namespace receiving
