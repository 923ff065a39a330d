/*
 * Decides which labels the marked units of a shipment get, and prints them. The plan only compares
 * texts and returns ordered steps of row number and label kind; it neither prints nor reads the
 * database. Product and 52S labels are handed to the receiving module, while the battery, born-on
 * and FRU labels are laid out here line by line. These share one printer object whose font
 * settings carry over from one call to the next, so each layout sets its font before its text and
 * closes its job with EndDoc.
 */
#include "etiquetas_rmx.h"

#include "receiving/etiqueta_produto_rmx.h"
#include "receiving/etiquetas.h"
#include "receiving/folhas_comum.h"
#include "services/conversoes.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/impressao.h"
#include "platform/regras.h"

using namespace plataforma;
using plataforma::impressao::Fim;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace billing {

const QString TITULO_ETIQUETA_RMX =
    QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");
const QString PERGUNTA_BATERIA_RMX = QStringLiteral(
    "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -COM A ETIQUETA MAIOR ,PARA "
    "EMITIR A ETIQUETA DA BATERIA, APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA");

namespace {

using receiving::folhas::ARIAL;
using receiving::folhas::fonte;

void linhas(int n)
{
    for (int i = 0; i < n; ++i) Printer().Print();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The run's plan

PlanoEtiquetasRmx PLANO_ETIQUETAS_RMX(const std::vector<LinhaEtiquetaRmx>& linhas, const QString& SITITEM,
                                      const QString& StDev, const QString& IBM)
{
    // Situation, return status and the 52S flag are the same for the whole shipment, so rows
    // differ only by print mark and label kind. For "OK" with flag "S", a marked battery in row 1
    // and another product in row 2 give row 1 a product label and three 52S, and row 2 a product
    // label and one 52S. Row 2 then leaves the battery mark at "N", so no question is asked; with
    // the rows swapped it is asked.
    PlanoEtiquetasRmx plano;
    const bool divergente = SITITEM == QLatin1String("DIVERGENTE");
    QString bateria;  // the mark of the last unit that reached the battery test
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const int linha = i + 1;
        const LinhaEtiquetaRmx& l = linhas[static_cast<std::size_t>(i)];
        if (l.PRINT != QLatin1String("SIM")) continue;
        const auto passo = [&](EtiquetaRmx e) { plano.primeira.push_back({linha, e}); };
        // At most one product label is chosen per unit. A situation outside this chain, or
        // "DIVERGENTE" with a status other than "7" or "8", adds none, but the unit still goes on
        // to the 52S rules.
        if (SITITEM == QLatin1String("OK")) passo(EtiquetaRmx::ProdutoOk);
        else if (SITITEM == QLatin1String("SEM GARANTIA")) passo(EtiquetaRmx::ProdutoSemGarantia);
        else if (SITITEM == QLatin1String("S/CONSERTO") || SITITEM == QLatin1String("SEM REPARO") ||
                 SITITEM == QLatin1String("S/C REPARO"))
            passo(EtiquetaRmx::ProdutoRestricao);
        else if (divergente && StDev == QLatin1String("7")) passo(EtiquetaRmx::ProdutoDivergenteOk);
        else if (divergente && StDev == QLatin1String("8")) passo(EtiquetaRmx::ProdutoDivergenteBad);

        if (IBM != QLatin1String("S")) continue;
        // A divergent unit with a status other than "7" gets no 52S here yet still reaches the
        // battery test. Situations that are neither "OK" nor "DIVERGENTE" leave before it, so they
        // never lead to the battery question.
        if (SITITEM == QLatin1String("OK") || (divergente && StDev == QLatin1String("7"))) passo(EtiquetaRmx::Ibm52S);
        else if (!divergente) continue;
        // These two come on top of the one an "OK" or divergent "7" unit already has, making
        // three; a divergent "8" battery gets just these two.
        if (l.ETQ_PROD == QLatin1String("BATERY")) {
            passo(EtiquetaRmx::Ibm52S);
            passo(EtiquetaRmx::Ibm52S);
            bateria = QStringLiteral("S");
        } else {
            bateria = QStringLiteral("N");
        }
    }
    plano.perguntarBateria = bateria == QLatin1String("S");
    // The mark of the last tested unit only opens this pass; the pass itself goes over all rows
    // again, so marked batteries further up the list get their pair of labels too.
    if (plano.perguntarBateria)
        for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
            const LinhaEtiquetaRmx& l = linhas[static_cast<std::size_t>(i)];
            if (l.PRINT != QLatin1String("SIM") || l.ETQ_PROD != QLatin1String("BATERY")) continue;
            plano.bateria.push_back({i + 1, EtiquetaRmx::Bateria});
            plano.bateria.push_back({i + 1, EtiquetaRmx::BateriaBod});
        }
    return plano;
}

// ---------------------------------------------------------------------------------------------
// Product and 52S labels

void IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx tipo, const UnidadeEtiquetaRmx& u, const EnvioEtiquetaRmx& e)
{
    using receiving::EtiquetaProdutoRmx;
    // ProdutoOk has no case of its own and keeps this starting value. The 52S and battery kinds
    // would also fall through to it and print as an OK label, so callers pass product kinds only.
    EtiquetaProdutoRmx t = EtiquetaProdutoRmx::Ok;
    switch (tipo) {
        case EtiquetaRmx::ProdutoSemGarantia:
            t = EtiquetaProdutoRmx::SemGarantia;
            break;
        case EtiquetaRmx::ProdutoRestricao:
            t = EtiquetaProdutoRmx::Restricao;
            break;
        case EtiquetaRmx::ProdutoDivergenteOk:
            t = EtiquetaProdutoRmx::DivergenteOk;
            break;
        case EtiquetaRmx::ProdutoDivergenteBad:
            t = EtiquetaProdutoRmx::DivergenteBad;
            break;
        default:
            break;
    }
    receiving::DadosEtiquetaProdutoRmx d;
    d.ETIQUETA = e.ETIQUETA;
    d.CTRL_INTERNO = u.CTRLI;
    d.RMX = e.RMX;
    d.NFE = u.NFE;
    d.NOME_PRODUTO = u.NOME_PRODUTO;
    d.PN_CLIENTE = u.PN_CLIENTE;
    d.SERIE = u.SERIE;
    d.SERIAL_CLIENTE = u.SERIAL_CLIENTE;
    d.PN_CORRETO = u.PN_DIVERGE;
    d.SITUACAO = e.SITITEM;
    d.IBM = e.IBM;
    receiving::IMPRIMIR_ETIQUETA_PRODUTO_RMX(t, d);
}

void IMPRIMIR_ETIQUETA_52S_RMX(const QString& NR_OS, const QString& SITITEM)
{
    receiving::IMPRIMIR_ETIQUETA_IBM_52S(receiving::TEXTO_52S(NR_OS, SITITEM == QLatin1String("DIVERGENTE")));
}

// ---------------------------------------------------------------------------------------------
// Battery labels

BateriaRmx LER_BATERIA_RMX(const QString& NR_OS)
{
    // The early returns hand back this default: no born-on month and a period of 8. An order
    // number that is not a whole number returns it without a query.
    BateriaRmx b;
    const auto os = regras::inteiro(NR_OS);
    if (!os) return b;
    // The left joins keep the order's row when its product, ticket or customer data is missing, so
    // a charge period is still read for a battery with no born-on month. The customer data is
    // reached through the ticket's NRFE.
    const db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, A.CODPROD, B.QTD_ETQPROD, B.PRZ_CARGA, C.NRFE, D.BOD, D.LCD FROM OS AS A "
                       "LEFT JOIN SIS_PRODUTO_SERVICO AS B ON B.CODPROD = A.CODPROD "
                       "LEFT JOIN OS_FICHAENTRADA AS C ON C.NR_OS = A.NR_OS "
                       "LEFT JOIN OS_FICHAENTRADA_IBM AS D ON D.NRFE = C.NRFE "
                       "WHERE A.SIT_REG = 'E' AND A.NR_OS = ? LIMIT 1"),
        {*os});
    if (rs.eof()) return b;
    b.BOD = rs["BOD"].textoBruto();
    // a period that is no whole number counts as none
    if (const auto prazo = regras::inteiro(rs["PRZ_CARGA"].textoBruto())) b.PRZ_CARGA = *prazo;
    return b;
}

QString TEXTO_CARGA_BATERIA_RMX(const BateriaRmx& b)
{
    return b.BOD.isEmpty() ? QString() : services::DESCREVER_MES(b.BOD);
}

QString TEXTO_USO_BATERIA_RMX(const BateriaRmx& b)
{
    // The born-on month counts as the first of the period: in the header's example, 8 months from
    // May end on the last day of December.
    return b.BOD.isEmpty() ? QString() : services::DESCREVER_MES_ULTIMO_DIA(b.BOD, b.PRZ_CARGA);
}

void IMPRIMIR_ETIQUETA_BATERIA_RMX(const QString& NR_OS)
{
    const BateriaRmx b = LER_BATERIA_RMX(NR_OS);
    const QString carga = TEXTO_CARGA_BATERIA_RMX(b), uso = TEXTO_USO_BATERIA_RMX(b);
    auto& p = Printer();
    // Both texts are read before the loop, so the three copies agree. EndDoc inside it makes each
    // copy a job, and the font is set again because the previous copy ended with bold off.
    for (int copia = 0; copia < 3; ++copia) {
        p.Print();
        fonte(ARIAL, 18, true);
        p.Print({Tab(2), " Data da Primeira Carga(BoD)"});
        p.setFontBold(false);
        p.Print({Tab(8), carga});
        p.Print();
        p.setFontBold(true);
        // The caption leaves its line open and the empty Print below closes it, which puts the
        // date on a line of its own.
        p.Print({Tab(2), "Usar Até a Data (Inclusive): "}, Fim::Aberta);
        p.setFontBold(false);
        p.Print();
        p.Print({Tab(8), uso});
        p.EndDoc();
    }
}

void IMPRIMIR_ETIQUETA_BATERIA_BOD_RMX(const QString& NR_OS)
{
    const BateriaRmx b = LER_BATERIA_RMX(NR_OS);
    // Without a born-on month the cell is wholly empty, so the sheet still prints its frame but no
    // "BORN-ON" with nothing after it.
    const QString celula = b.BOD.isEmpty() ? QString() : QStringLiteral("BORN-ON ") + b.BOD;
    const QString regua(107, QLatin1Char('-'));
    const QString linha1 = QStringLiteral("|    ") + celula + QStringLiteral("   |   ") + celula +
                           QStringLiteral("   |   ") + celula + QStringLiteral("   |");
    // This row has four spaces after its first cell where the first row has three, so using one
    // string for both would shift the layout.
    const QString linha2 = QStringLiteral("|    ") + celula + QStringLiteral("    |   ") + celula +
                           QStringLiteral("   |   ") + celula + QStringLiteral("   |");
    auto& p = Printer();
    for (const QString& l : {linha1, linha2}) {
        fonte(ARIAL, 8, true);
        linhas(3);
        p.Print({Tab(2), regua}, Fim::Aberta);
        p.Print({Tab(2), l});
        p.Print({Tab(2), regua}, Fim::Aberta);
        linhas(3);
    }
    // One EndDoc after the loop keeps both rows on the same job, unlike the battery label's
    // copies.
    p.EndDoc();
}

// ---------------------------------------------------------------------------------------------
// The FRU label

void IMPRIMIR_ETIQUETA_FRU_RMX(const EtiquetaFruRmx& e)
{
    auto& p = Printer();
    const bool barras = !e.FONTE.isEmpty();
    // Only switches the font; without a barcode font it does nothing and the value is printed
    // again as plain text. Each use has to be followed by a return to Arial before readable text,
    // or that text would come out as bars.
    const auto codigo = [&](double pontos) {
        if (!barras) return;
        p.setFontName(e.FONTE);
        p.setFontSize(pontos);
    };
    fonte(ARIAL, 10, false);
    p.Print();
    p.Print({Tab(5), QStringLiteral("(P) FRU P/N.:") + e.PN}, Fim::Aberta);
    p.Print({Tab(48), QStringLiteral("DATE :") + regras::hoje().toString(QStringLiteral("yyyy-MM-dd"))}, Fim::Aberta);
    p.Print();
    codigo(46);
    p.Print({Tab(barras ? 2 : 5), e.PN});
    p.setFontName(ARIAL);
    p.setFontSize(10);
    p.Print({Tab(5), "(4L) ORIGIN:", Tab(20), e.ORIGEM}, Fim::Aberta);
    // The larger size is for the quantity alone, so it goes back to 10 straight after.
    p.setFontSize(14);
    p.Print({Tab(32), "QTY:", Tab(40), e.QTDE});
    p.setFontSize(10);
    p.Print();
    codigo(48);
    p.Print({Tab(barras ? 2 : 5), e.ORIGEM});
    p.setFontName(ARIAL);
    p.setFontSize(10);
    p.Print({Tab(5), QStringLiteral("Made in ") + e.FABRICACAO}, Fim::Aberta);
    p.Print();
    p.Print();
    fonte(ARIAL, 10, false);
    p.Print({Tab(5), QStringLiteral("PO#:") + e.PO}, Fim::Aberta);
    p.Print({Tab(40), QStringLiteral("P/N:") + e.PN});
    // Order and part number share one line, and their columns depend on the font: 2 and 10 as
    // barcodes, 5 and 23 as plain text. A change to one branch does not carry over to the other.
    if (barras) {
        codigo(38);
        p.Print({Tab(2), e.PO}, Fim::Aberta);
        codigo(38);
        p.Print({Tab(10), e.PN});
    } else {
        p.Print({Tab(5), e.PO}, Fim::Aberta);
        p.Print({Tab(23), e.PN});
    }
    fonte(ARIAL, 10, false);
    p.Print();
    p.Print({Tab(5), QStringLiteral("(52S)RID:") + e.RID});
    codigo(36);
    p.Print({Tab(barras ? 2 : 5), e.RID}, Fim::Aberta);
    p.EndDoc();
}

}  // namespace billing
