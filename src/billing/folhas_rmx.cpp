/*
 * Turns a shipment's screen data into two printed sheets, and supplies the packing and help texts
 * that go with them. Each print method pairs a page model, built once on its first call, with a
 * FolhaRmx filled for that call: folha() copies the shared fields, the method adds its heading
 * lines and one entry per grid row, and IMPRIMIR_FOLHA_RMX receives the pair. The numbers beside
 * the texts are print positions, and cells must line up with the model's headings.
 * LER_EMBALAGEM_RMX reads the database and is not called by the print methods.
 */
#include "folhas_rmx.h"
#include "codigos.h"

#include "receiving/folha_rmx.h"
#include "services/meridano.h"
#include "services/relatorio.h"

#include "platform/db.h"
#include "platform/texto.h"

using namespace plataforma;

namespace billing {

namespace {

// Both sheets pass the service order through this mask, though they take it from different grid
// columns, 7 and 5.
QString seisDigitos(const QString& os)
{
    return plataforma::texto::formatarTexto(os, QStringLiteral("000000"));
}

const QString CONFERIR =
    QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta");
const QString CERTIFICAR_PN = QStringLiteral("Certifique se o PN CLIENTE Corresponde ao PRODUTO");

// Leaves partes and linhas for the caller, which must fill them before printing.
receiving::FolhaRmx folha(const FolhaEnvioRmx& f)
{
    receiving::FolhaRmx r;
    r.RMX = f.RMX;
    r.DESTINATARIO = f.DESTINATARIO;
    r.QTD_IPRNF = f.QTD_IPRNF;
    r.FC_DT_HR_EM_RMX = f.FC_DT_HR_EM_RMX;
    r.IDtEMB = f.IDtEMB;
    r.TIPO_EMB = f.TIPO_EMB;
    r.QTD_VOL = f.QTD_VOL;
    return r;
}

}  // namespace

// The position in the table is the status less one, so the order of the texts carries the meaning:
// StDev "7" matches at i = 6 and returns the text numbered 7. The comparison is on text, so "07"
// finds nothing.
QString LINHA_STDEV_RMX(const QString& StDev)
{
    static const char* const TEXTOS[] = {
        "StDev >>.:1-DEVOLUÇÃO MATERIAL REPARADO (GOOD-OK) ",
        "StDev >>.:2-DEVOLUÇÃO MATERIAL SEM DEFEITO - RECOM (GOOD-SDEF) ",
        "StDev >>.:3-DEVOLUÇÃO MATERIAL SEM DEFEITO - GARANTIA(GOOD-NDF) ",
        "StDev >>.:4-DEVOLUÇÃO MATERIAL EM GARANTIA -(GOOD\u2013GAR) ",
        "StDev >>.:5-DEVOLUÇÃO MATERIAL EM GARANTIA -DOA (GOOD-DGAR) ",
        "StDev >>.:6-DEVOLUÇÃO MATERIAL S/C REPARO (SCRAP) ",
        "StDev >>.:7-DEVOLUÇÃO MATERIAL DIVERGENTE REPARADO (DIVID-GOOD) ",
        "StDev >>.:8-DEVOLUÇÃO MATERIAL DIVEGENTE SEM REPARO(DIVID-BAD) ",
        "StDev >>.:9-DEVOLUÇÃO MATERIAL S/CONSERTO (BAD-FOR) ",
        "StDev >>.:10-DEVOLUÇÃO MATERIAL S/CONSERTO (BAD-CLI) ",
        "StDev >>.:11-DEVOLUÇÃO MATERIAL SEM REPARO (CANCEL) ",
        "StDev >>.:12-DEVOLUÇÃO MATERIAL-GARANTIA NEGADA-(SEM GARANTIA)",
    };
    // The bound is written by hand and must follow the length of TEXTOS.
    for (int i = 0; i < 12; ++i)
        if (StDev == QString::number(i + 1)) return QString::fromUtf8(TEXTOS[i]);
    return {};
}

// The purchase order follows a gap of two spaces after a billing number and three without one. For
// a FOC customer with NR_FISCAL 500 and order 9, NR_FAT 77 gives "500   NR FAT.: 77  ORDEM DE
// COMPRA .: 9", and an empty NR_FAT gives "500   ORDEM DE COMPRA .: 9".
QString TEXTO_NR_FISCAL_RMX(const FolhaEnvioRmx& f)
{
    const bool ordem = f.TFC == QLatin1String("FOC") && !f.ORDEMCOMPRA.isEmpty();
    QString t = f.NR_FISCAL;
    if (!f.NR_FAT.isEmpty()) t += QStringLiteral("   NR FAT.: ") + f.NR_FAT;
    if (ordem)
        t += (f.NR_FAT.isEmpty() ? QStringLiteral("   ORDEM DE COMPRA .: ") : QStringLiteral("  ORDEM DE COMPRA .: ")) +
             f.ORDEMCOMPRA;
    return t;
}

void RELATORIO_REL_RMX_ENVIO_SERV(const FolhaEnvioRmx& f)
{
    // The static model is shared by later calls, so nothing taken from f may go into it.
    static const receiving::ModeloFolhaRmx modelo = [] {
        receiving::ModeloFolhaRmx m;
        m.titulo = QStringLiteral("                         RMX - SERVIÇO -  >>>>>>  ");
        // The row cells below repeat these positions, so a heading and its cell have to move
        // together.
        m.cabecalho = {{1, QStringLiteral("Item")},
                       {6, QStringLiteral("OS")},
                       {15, QStringLiteral("Nome do Produto")},
                       {65, QStringLiteral("PN CLIENTE")},
                       {85, QStringLiteral("CTRLI")},
                       {95, QStringLiteral("NR SERIE")},
                       {110, QStringLiteral("Serial Cli")},
                       {122, QStringLiteral("Sit Item")},
                       {142, QStringLiteral("Visto")}};
        m.rodapeQuebra = QStringLiteral("RMX_ENVIO");
        m.rodapeFechamento = QStringLiteral("RMX_ENVIO_SERV");
        m.rodapeFinal = QStringLiteral("REL_RMX_ENVIO_SERV");
        m.verificacoes = {CONFERIR, CERTIFICAR_PN, QStringLiteral("Certifique A SITUAÇÃO DO PRODUTO")};
        m.totalItens = true;
        m.linhasFechamento = 20;
        return m;
    }();
    receiving::FolhaRmx r = folha(f);
    r.partes = {{{1, QStringLiteral("Cliente >>.:") + f.DESTINATARIO}},
                {{1, QStringLiteral("Nota Fiscal : ") +
                         plataforma::texto::formatarTexto(f.NR_NFE, QStringLiteral("000000000")) + QStringLiteral("-") +
                         f.DT_NFE}},
                {{1, QStringLiteral("Tipo de RMX >>.:") + f.TIPO_RMX}},
                {{1, QStringLiteral("Nr Fiscal .:")}, {12, TEXTO_NR_FISCAL_RMX(f)}}};
    // An unknown status adds no line at all, not a blank one.
    if (const QString stdev = LINHA_STDEV_RMX(f.StDev); !stdev.isEmpty()) r.partes.push_back({{1, stdev}});
    // The first value of a row is its print flag, true when grid column 1 holds text. Rows with a
    // false flag are still handed over, because they take part in the numbering and the count.
    for (const LinhaRmx& l : f.linhas)
        r.linhas.push_back({!l.celula(1).isEmpty(),
                            {{6, seisDigitos(l.celula(7))},
                             {15, services::CORTAR_COM_MARCA(l.celula(3), 37)},
                             {65, services::CORTAR_COM_MARCA(l.celula(4), 25)},
                             {85, l.celula(9)},
                             {95, l.celula(8)},
                             {110, l.celula(10)},
                             {122, services::CORTAR_COM_MARCA(l.celula(13), 12)},
                             {142, QStringLiteral("------")}}});
    receiving::IMPRIMIR_FOLHA_RMX(modelo, r);
}

void DOCIMPR_RMX_RMT(const FolhaEnvioRmx& f)
{
    // Works on its own copy of the supplier remittance model, so the change to linhaFechada stays
    // within this sheet.
    static const receiving::ModeloFolhaRmx modelo = [] {
        receiving::ModeloFolhaRmx m = receiving::MODELO_FOLHA_REMESSA_FORNECEDOR();
        // each row ends on the next one's line
        m.linhaFechada = false;
        return m;
    }();
    // Unlike the service sheet, this one flags every row as printed and adds no invoice or return
    // status line.
    receiving::FolhaRmx r = folha(f);
    r.partes = {{{1, QStringLiteral("Fornecedor >>.:") + f.DESTINATARIO}},
                {{1, QStringLiteral("Tipo de RMX >>.:") + f.TIPO_RMX}},
                {{1, QStringLiteral("Nr Fiscal .:") + f.NR_FISCAL}}};
    // the short layout holds the control number and the serial in columns 6 and 7
    for (const LinhaRmx& l : f.linhas)
        r.linhas.push_back({true,
                            {{6, seisDigitos(l.celula(5))},
                             {15, services::CORTAR_COM_MARCA(l.celula(3), 37)},
                             {65, services::CORTAR_COM_MARCA(l.celula(4), 25)},
                             {93, l.celula(6)},
                             {103, l.celula(7)}}});
    receiving::IMPRIMIR_FOLHA_RMX(modelo, r);
}

EmbalagemRmx LER_EMBALAGEM_RMX(long long NR_FISCAL)
{
    EmbalagemRmx e;
    // The type is a left join, so a volume whose packing code has no type row still returns its
    // code and count. With several volumes, the ordering picks the first volume of the first
    // transport that has a live one.
    const db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT V.IDtEMB, E.TIPO_EMB, V.QTD_VOL FROM FISCAL_ARQLF_TRANSP AS T "
                       "JOIN FISCAL_ARQLF_TRANSP_VOL AS V ON V.IDtransp = T.IDTransp AND V.SIT_REG = 'E' "
                       "LEFT JOIN DEREC_EMBALAGEM_IDTIPO AS E ON E.IDtEMB = V.IDtEMB "
                       "WHERE T.NR_FISCAL = ? AND T.SIT_REG = 'E' ORDER BY T.IDTransp, V.IDvolume LIMIT 1"),
        {NR_FISCAL});
    if (rs.eof()) return e;
    e.IDtEMB = rs["IDtEMB"].textoBruto();
    e.TIPO_EMB = rs["TIPO_EMB"].textoBruto();
    // A null count stays an empty text, not "0".
    e.QTD_VOL = rs["QTD_VOL"].ehNulo() ? QString() : plataforma::texto::textoNumero(rs["QTD_VOL"].decimal());
    return e;
}

std::optional<QString> AJUDA_REIMPRESSAO_RMX(const QString& PSE, const QString& acao)
{
    const bool protocolo = PSE == PSE_REIMPRIMIR_PROTOCOLO_RMX.texto();
    // The process is tested before the word, so another process gets no help even for INFORMAR.
    // Past this line a false protocolo can only mean the labels process, which the last return
    // relies on.
    if (!protocolo && PSE != PSE_REIMPRIMIR_ETIQUETAS_RMX.texto()) return std::nullopt;
    if (acao == QLatin1String("INFORMAR"))
        return QStringLiteral("INFORME O NUMERO DO RMX E TECLE ENTER PARA MOSTRAR O PROTOCOLO A REIMPRIMIR");
    if (acao != QLatin1String("SEL")) return std::nullopt;
    if (protocolo) return QStringLiteral("TECLE REIMPRIMIR PARA REIMPRIMIR O PROTOCOLO RMX OU CANCELAR PARA SAIR");
    return QStringLiteral(
        "AS ETIQUETAS MARCADAS NA ABA PRODUTO(S) SERAO REIMPRESSAS - CLICK NA ETIQUETA PARA DESMARCAR E TECLE "
        "REIMPRIMIR");
}

}  // namespace billing
