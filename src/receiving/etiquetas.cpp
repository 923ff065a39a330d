/*
 * Reads the data of shipment labels from MERIDANO and prints them on the shared current printer.
 * Control labels and loose volume labels start from typed values; document labels start from an
 * issued invoice. For those, BUSCAR_DOCUMENTO_ETIQUETA reads the header, and
 * VOLUME_POR_NOTA_DO_TIPO turns its packaging type into the "S" or "N" mode. That mode picks the
 * volume grid's layout, its query and the form of the barcode text, so the same value has to reach
 * all three. The label functions that draw line by line each finish with EndDoc, so one call is
 * one document.
 */
#include "etiquetas.h"

#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/meridano.h"
#include "services/relatorio.h"

#include "registers/comum/leitura.h"

#include "fiscal/documentos_fiscais.h"
#include "fiscal/grades_nfe.h"
#include "fiscal/grades_nfe_terceiro.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

#include <limits>

namespace receiving {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::impressao::Fim;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

const QString ARIAL = QStringLiteral("Arial");

// Leaving negrito out keeps the bold state already on the printer. IMPRIMIR_ETIQUETA_NF_AVULSA
// relies on this: it turns bold on once and afterwards changes only the font and size. Pass a
// value wherever an earlier label's state must not carry over.
void fonte(const QString& nome, double pontos, std::optional<bool> negrito = std::nullopt)
{
    auto& p = Printer();
    p.setFontName(nome);
    if (negrito) p.setFontBold(*negrito);
    p.setFontSize(pontos);
}

void linhasEmBranco(int n)
{
    for (int i = 0; i < n; ++i) Printer().Print();
}

QString texto(const Recordset& rs, const char* campo)
{
    return rs[QLatin1String(campo)].texto();
}

// The "000" form of a number text; a text that is not a number stays as it is.
QString tres(const QString& t)
{
    return plataforma::texto::formatarTexto(t, QStringLiteral("000"));
}

}  // namespace

// The range handed over is 1 to 2147483647, so zero is no note number, while the other keys typed
// in this code start their range at 0.
std::optional<long long> NUMERO_NOTA(const QString& t)
{
    return NUMERO_DIGITADO(t, 1, std::numeric_limits<std::int32_t>::max());
}

// ---------------------------------------------------------------------------------------------
// Internal control labels

QuantidadeDoLote QUANTIDADE_DO_LOTE(const QString& texto, long long minimo, long long maximo, const QString& oQue)
{
    // The parse takes the widest range instead of minimo and maximo, so that a number over the
    // maximum can be told from a text that is no number and gets its own message.
    const std::optional<long long> n = NUMERO_DIGITADO(texto, 0, std::numeric_limits<long long>::max());
    const QString digitos = texto.trimmed();
    // digits past any count a machine word holds are past the most all the same
    const bool soDigitos = !digitos.isEmpty() && std::all_of(digitos.begin(), digitos.end(), [](QChar c) {
        // Compared with '0' to '9' directly, since QChar::isDigit would also accept the digits of
        // other scripts.
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    // With a maximum of 500, "501" parses and is refused as too many. Twenty nines do not fit a
    // long long, so n is empty, but the text is all digits with a non-zero one and gets the same
    // refusal, quoting the digits as typed. The search for 1 to 9 keeps a row of zeros out of this
    // branch.
    if (n ? *n > maximo : soDigitos && digitos.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return {std::nullopt, QStringLiteral("A QTDE INFORMADA >> %1 PASSA DO MAXIMO DE %2 %3 POR IMPRESSÃO. INFORME ATE "
                                             "%2 E IMPRIMA O RESTANTE EM OUTRA IMPRESSÃO.")
                                  .arg(n ? QString::number(*n) : digitos)
                                  .arg(maximo)
                                  .arg(oQue)};
    // An empty text, a text that is no number and a number under minimo all get the same request.
    // On success the message is empty, so a caller can tell the cases apart by either member.
    if (!n || *n < minimo) return {std::nullopt, QStringLiteral("Informe a Qtde")};
    return {n, QString()};
}

// Pads to six digits behind the letter: 42 becomes "P000042".
QString NUMERO_ETIQUETA_INTERNA(long long numero)
{
    return plataforma::texto::formatar(plataforma::Decimal(numero), QStringLiteral("P000000"));
}

// Both numbers go on one line with fixed runs of blanks around them. Only the start of the line is
// a Tab, so where FIM lands depends on the printed width of INICIO.
void IMPRIMIR_ETIQUETA_INTERNA(const QString& INICIO, const QString& FIM)
{
    auto& p = Printer();
    p.setFontName(ARIAL);
    p.setFontBold(true);
    p.setFontSize(14);
    linhasEmBranco(2);
    p.Print({Tab(4), QString(7, QLatin1Char(' ')) + INICIO + QString(20, QLatin1Char(' ')) + FIM});
    p.Print();
    p.EndDoc();
}

// ---------------------------------------------------------------------------------------------
// Loose labels

QStringList VolumeAvulso::celulas() const
{
    return {QString::number(ITEM), NR_DF, PN_CLIENTE, RAZAO_SOCIAL, TRANSPORTADORA, VOL_TOTAL, VOL_NF};
}

// One entry per volume, numbered from 1. A QTDE of 12 gives "001/012" up to "012/012", with "012"
// as the total of each; a QTDE of 0 or less gives an empty list.
std::vector<VolumeAvulso> VOLUMES_AVULSOS(const QString& NR_DF, const QString& PN_CLIENTE, const QString& RAZAO_SOCIAL,
                                          const QString& TRANSPORTADORA, long long QTDE)
{
    std::vector<VolumeAvulso> volumes;
    const QString total = tres(QString::number(QTDE));
    for (long long i = 1; i <= QTDE; ++i)
        volumes.push_back({i, NR_DF, PN_CLIENTE, RAZAO_SOCIAL, TRANSPORTADORA, total,
                           tres(QString::number(i)) + QLatin1Char('/') + total});
    return volumes;
}

void IMPRIMIR_ETIQUETA_NF_AVULSA(const EtiquetaAvulsa& e)
{
    auto& p = Printer();
    fonte(ARIAL, 20);
    p.Print();
    p.setFontBold(true);
    if (!e.RAZAO_SOCIAL.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(2, e.RAZAO_SOCIAL);
    p.Print();
    fonte(ARIAL, 8);
    p.Print();
    if (!e.TRANSPORTADORA.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(2, e.TRANSPORTADORA);
    p.Print();
    fonte(ARIAL, 12);
    // The line is left open so that the note number in 12 points and the volume in 30 points stand
    // side by side, at columns 2 and 12.
    p.Print({Tab(2), QStringLiteral("NFe.:") + e.NR_DF}, Fim::Aberta);
    fonte(ARIAL, 30);
    p.Print({Tab(12), e.VOL_NF}, Fim::Aberta);
    fonte(ARIAL, 10);
    // The first of these two ends the open line of the note and volume; only the second leaves a
    // blank one.
    linhasEmBranco(2);
    // The text leaves its line open and the Print below ends it, so a label without a part number
    // has an empty line there and the same number of lines.
    if (!e.PN_CLIENTE.isEmpty()) p.Print({Tab(4), QStringLiteral("PN CLIENTE .:") + e.PN_CLIENTE}, Fim::Aberta);
    p.Print();
    p.EndDoc();
}

std::optional<NotaAvulsa> BUSCAR_NOTA_AVULSA(long long NR_DF, long long IDtRS, long long CRS)
{
    // The carrier and the volumes are left joins, so a note without them is still found and
    // answers with null values. The own-number row is an inner join, because NR_DF is looked up
    // there.
    QString sql = QStringLiteral(
        "SELECT A.NR_FISCAL, A.IDtRS, A.CRS, A.CMZ, B.cTP, K.RAZAO_SOCIAL AS TRANSPORTADORA, C.QTD_VOL "
        "FROM fiscal_arqlf AS A "
        "INNER JOIN fiscal_arqlf_nfe_proprio AS NF ON NF.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_transp AS B ON B.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_transp_vol AS C ON C.IDtransp = B.IDTransp "
        "LEFT JOIN sis_rs_transportadora AS K ON K.CRS = B.cTP "
        "WHERE NF.NR_DF = ? AND A.SIT_REG = 'E' AND A.IDF_EM = 0 AND A.IDmDF = 55 AND A.tpNF = 1");
    // The values follow the order of the question marks: NR_DF first, then whatever
    // CONDICOES_PARTE appends along with its conditions. That call has to stay ahead of the ORDER
    // BY, as it extends the WHERE.
    plataforma::Parametros valores{NR_DF};
    // the party when chosen, as the invoice check looks for it
    fiscal::CONDICOES_PARTE(QStringLiteral("A"), IDtRS, CRS, sql, valores);
    // The joins give one row per carrier row and volume. The order makes the single row kept a
    // fixed one: the lowest NR_FISCAL with its first carrier row and first volume.
    sql += QStringLiteral(" ORDER BY A.NR_FISCAL, B.IDTransp, C.IDvolume LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    return NotaAvulsa{rs["cTP"], rs["TRANSPORTADORA"], rs["QTD_VOL"], rs["IDtRS"], rs["CRS"], rs["CMZ"]};
}

std::optional<long long> BUSCAR_NR_FISCAL_SAIDA(long long NR_DF)
{
    // Both the header and its number row must be live. If several outbound notes bear the number,
    // the lowest NR_FISCAL is answered.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_FISCAL FROM fiscal_arqlf AS A "
                       "INNER JOIN fiscal_arqlf_nfe_proprio AS NF ON NF.NR_FISCAL = A.NR_FISCAL "
                       "WHERE NF.NR_DF = ? AND NF.SIT_REG = 'E' AND A.SIT_REG = 'E' AND A.IDF_EM = 0 AND A.IDmDF = 55 "
                       "AND A.tpNF = 1 ORDER BY A.NR_FISCAL LIMIT 1"),
        {NR_DF});
    if (rs.eof()) return std::nullopt;
    return rs["NR_FISCAL"].inteiro();
}

// ---------------------------------------------------------------------------------------------
// The shipment document

std::optional<DocumentoEtiqueta> BUSCAR_DOCUMENTO_ETIQUETA(long long NR_FISCAL)
{
    // Both reads below go straight to the shared G_CONEXAO, so the connection is held until the
    // function returns.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // Only the own-number row is required; without a live one there is no document. Protocol,
    // carrier, volume and the description tables are left joins, so their absence leaves fields
    // without a value instead of losing the note. Where a note has several protocols, carrier rows
    // or volumes, the ORDER BY settles which one supplies the fields, IDtEMB among them.
    G_SQL = QStringLiteral(
        "SELECT A.NR_FISCAL, A.PRNF, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDmDF, A.CNOP, A.DT_EM, A.HR_EM, "
        "A1.RMX, DX.IDtRMX, B.IDTransp, B.ModFrete, B.cFRETE, B.cTP, C.IDtEMB, C1.IDtCTRLS, C1.TTCM, "
        "C1A.TIPO_CTRLS, C1B.TIPO_COLETA, NF.NR_DF, NF.DT_EM AS DTEMI, P.NOME_PRENOTA, U.NOME, "
        "V.NATUREZA_OPERACAO, M.mDF, M.MODELO_FISCAL, F1.MODALIDADE_FRETE, F2.NOME_FRETE, "
        "K.RAZAO_SOCIAL AS TRANSPORTADORA, R.TIPO_RS "
        "FROM fiscal_arqlf AS A "
        "INNER JOIN fiscal_arqlf_nfe_proprio AS NF ON NF.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_arqsaida AS A1 ON A1.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN derec_rmx AS DX ON DX.RMX = A1.RMX "
        "LEFT JOIN fiscal_arqlf_transp AS B ON B.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_transp_vol AS C ON C.IDtransp = B.IDTransp "
        "LEFT JOIN fiscal_arqlf_transp_ctrls AS C1 ON C1.IDTransp = B.IDTransp "
        "LEFT JOIN derec_ctrls_idtipo AS C1A ON C1A.IDtCTRLS = C1.IDtCTRLS "
        "LEFT JOIN derec_ctrls_ttcm AS C1B ON C1B.TTCM = C1.TTCM "
        "LEFT JOIN ztr_prenota AS P ON P.PRNF = A.PRNF "
        "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS "
        "LEFT JOIN fiscalztr_natoperacao AS V ON V.CNOP = A.CNOP "
        "LEFT JOIN fiscalztr_modelodocfiscal AS M ON M.IDmDF = A.IDmDF "
        "LEFT JOIN sis_transporte_modfrete AS F1 ON F1.ModFrete = B.ModFrete "
        "LEFT JOIN sis_transporte_frete AS F2 ON F2.cFRETE = B.cFRETE "
        "LEFT JOIN sis_rs_transportadora AS K ON K.CRS = B.cTP "
        "LEFT JOIN sis_rs_idtipo AS R ON R.IDtRS = A.IDtRS "
        "WHERE A.NR_FISCAL = ? AND NF.SIT_REG = 'E' "
        "ORDER BY A1.RMX, B.IDTransp, C.IDvolume LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_FISCAL});
    if (rs.eof()) return std::nullopt;
    DocumentoEtiqueta d;
    d.NR_FISCAL = texto(rs, "NR_FISCAL");
    d.PRNF = texto(rs, "PRNF");
    d.NOME_PRENOTA = texto(rs, "NOME_PRENOTA");
    d.IDtRS = texto(rs, "IDtRS");
    d.CRS = texto(rs, "CRS");
    d.CMZ = texto(rs, "CMZ");
    d.TIPO_RS = texto(rs, "TIPO_RS");
    d.tpNF = texto(rs, "tpNF");
    d.IDmDF = texto(rs, "IDmDF");
    d.mDF = texto(rs, "mDF");
    d.MODELO_FISCAL = texto(rs, "MODELO_FISCAL");
    d.CNOP = texto(rs, "CNOP");
    d.NATUREZA_OPERACAO = texto(rs, "NATUREZA_OPERACAO");
    d.RMX = texto(rs, "RMX");
    d.IDtRMX = texto(rs, "IDtRMX");
    d.IDtransp = texto(rs, "IDTransp");
    d.ModFrete = texto(rs, "ModFrete");
    d.MODALIDADE_FRETE = texto(rs, "MODALIDADE_FRETE");
    d.cFRETE = texto(rs, "cFRETE");
    d.NOME_FRETE = texto(rs, "NOME_FRETE");
    // This pair and the next two are filled only when their key is present; otherwise both members
    // keep the defaults of DocumentoEtiqueta.
    if (!rs["cTP"].ehNulo()) {
        d.cTP = texto(rs, "cTP");
        d.TRANSPORTADORA = texto(rs, "TRANSPORTADORA");
    }
    if (!rs["IDtCTRLS"].ehNulo()) {
        d.IDtCTRLS = texto(rs, "IDtCTRLS");
        d.TIPO_CTRLS = texto(rs, "TIPO_CTRLS");
    }
    if (!rs["TTCM"].ehNulo()) {
        d.TTCM = texto(rs, "TTCM");
        d.TIPO_COLETA = texto(rs, "TIPO_COLETA");
    }
    // Padded here ("42" becomes "000042") because CODIGO_ETIQUETA_NF pads NR_FISCAL but puts NR_DF
    // into the barcode just as it receives it.
    d.NR_DF = plataforma::texto::formatarTexto(texto(rs, "NR_DF"), QStringLiteral("000000"));
    // Two issue dates are read: this one from the number row, selected as DTEMI to keep it apart
    // from the header's DT_EM, which goes to DATA_EMISSAO.
    d.DT_DF = grade::texto(rs["DTEMI"], grade::Forma::DATA);
    d.DATA_EMISSAO = grade::texto(rs["DT_EM"], grade::Forma::DATA);
    d.HORA_EMISSAO = grade::texto(rs["HR_EM"], grade::Forma::HORA);
    d.NOME = texto(rs, "NOME");
    // Kept as a Valor, not as text, because VOLUME_POR_NOTA_DO_TIPO treats a null differently from
    // an unknown type.
    d.IDtEMB = rs["IDtEMB"];

    // Only a protocol of type 1 has its first live unit row read. The inbound note is joined to
    // its date, so note 1234 starts the text as "000001234-". If no row is live, comItem and the
    // item fields stay at their defaults.
    if (d.IDtRMX == QLatin1String("1")) {
        G_SQL = QStringLiteral(
            "SELECT A.NR_NFE, A.DT_NFE, A.SIT_ITEM, B.CCSP FROM derec_rmx_reldados AS A "
            "LEFT JOIN os AS B ON B.NR_OS = A.OS_ADECLI WHERE A.SIT_REG = 'E' AND A.RMX = ? "
            "ORDER BY A.IDpdRMX LIMIT 1");
        const Recordset item = G_CONEXAO.consultar(G_SQL, {rs["RMX"]});
        if (!item.eof()) {
            d.comItem = true;
            d.NFE_ENTRADA = plataforma::texto::formatarTexto(texto(item, "NR_NFE"), QStringLiteral("000000000")) +
                            QLatin1Char('-') + grade::texto(item["DT_NFE"], grade::Forma::DATA);
            d.CCSP = texto(item, "CCSP");
            d.SIT_ITEM = texto(item, "SIT_ITEM");
        }
    }
    return d;
}

// A null type clears the mode, while a type other than 1 or 2 keeps the one in force. The grid and
// barcode functions test only for "S", so an empty mode behaves there like "N".
QString VOLUME_POR_NOTA_DO_TIPO(const Valor& IDtEMB, const QString& ANTERIOR)
{
    if (IDtEMB.ehNulo()) return {};
    const QString tipo = IDtEMB.texto();
    if (tipo == QLatin1String("1")) return QStringLiteral("N");
    if (tipo == QLatin1String("2")) return QStringLiteral("S");
    return ANTERIOR;
}

// The words matter to MODELO_ETIQUETA_IBM, which has templates for "VENDA" and "SERVIÇO" only;
// "REMESSA" and "NAO EXISTE" get an empty path there. The code is compared as text, so "08" would
// not match "8".
QString TIPO_SAIDA_DA_PRENOTA(const QString& PRNF)
{
    if (PRNF == QLatin1String("20")) return QStringLiteral("VENDA");
    if (PRNF == QLatin1String("8")) return QStringLiteral("REMESSA");
    if (PRNF == QLatin1String("16")) return QStringLiteral("SERVIÇO");
    return QStringLiteral("NAO EXISTE");
}

std::optional<DetalheParte> BUSCAR_DETALHE_PARTE(const QString& IDtRS, const QString& CRS)
{
    // A table name cannot be bound, so it is chosen from these two literals. Any other party type
    // leaves it empty and ends the search without a query, as a CRS that is no number does.
    QString tabela;
    if (IDtRS == QLatin1String("1")) tabela = QStringLiteral("sis_rs_cliente");
    else if (IDtRS == QLatin1String("4")) tabela = QStringLiteral("SIS_RS_FORNECEDOR");
    const auto codigo = NUMERO_DIGITADO(CRS, 0, std::numeric_limits<std::int32_t>::max());
    if (tabela.isEmpty() || !codigo) return std::nullopt;
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CRS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.NUMERO, A.COMPLEMENTO, A.CLASSE, A.CNPJ, "
                       "A.CPF, A.IE, A.RG, A.TELEFONE, A.EMAIL, A.CONTATO_PRINCIPAL, ") +
            registers::COLUNAS_ENDERECO() + QStringLiteral(", IB.IBM FROM ") + plataforma::db::identificador(tabela) +
            QStringLiteral(" AS A") + registers::JUNCOES_ENDERECO(registers::ComplementoPor::Parte) +
            QStringLiteral(" LEFT JOIN sis_rs_cliente_especifico_ibm AS IB ON IB.CRS = A.CRS WHERE A.CRS = ? LIMIT 1"),
        {*codigo});
    if (rs.eof()) return std::nullopt;
    // The IBM row is a left join, so a party without one reads as "NAO".
    return DetalheParte{registers::DETALHE_RAZAO(rs), rs["IBM"].ehNulo() ? QStringLiteral("NAO") : texto(rs, "IBM")};
}

// ---------------------------------------------------------------------------------------------
// The grids of the document mode

namespace {

using F = grade::Forma;
// The order is the grid's column order. These 23 entries take columns 0 to 22, and
// CARREGAR_GRADE_PEDIDO_ETIQUETA writes columns 23 and 24 itself, so a new entry means moving
// those two and widening the grid.
const grade::Campo CAMPOS_PEDIDO[] = {
    {"ITEM", F::LIDO},      {"CODIGO", F::LIDO},   {"NOME_PRODUTO", F::LIDO}, {"PN_CLIENTE", F::LIDO},
    {"qCom", F::LIDO},      {"uCOM", F::LIDO},     {"qTrib", F::LIDO},        {"uTRIB", F::LIDO},
    {"NCM", F::LIDO},       {"vUnCom", F::VALOR4}, {"vUnTrib", F::VALOR4},    {"vProd", F::VALOR},
    {"infAdProd", F::LIDO}, {"CODPROD", F::LIDO},  {"vFRETE", F::VALOR},      {"vSeguro", F::VALOR},
    {"vDESC", F::VALOR},    {"vOUTROS", F::VALOR}, {"EXTIPI", F::LIDO},       {"CEST", F::LIDO},
    {"GENERO", F::LIDO},    {"TITEN", F::LIDO},    {"orig", F::LIDO},
};

// Written from column 1 on; column 0 holds the row's identifier, which depends on the mode.
const grade::Campo CAMPOS_VOLUME[] = {
    {"QTD_VOL", F::LIDO},     {"MARCA", F::LIDO},       {"nVOL", F::LIDO},   {"PESO_LIQUIDO", F::LIDO},
    {"PESO_BRUTO", F::LIDO},  {"VOL_TOTAL", F::LIDO},   {"VOL_NF", F::LIDO}, {"NR_LACRE", F::LIDO},
    {"COMPROVANTE", F::LIDO}, {"ESPECIE_VOL", F::LIDO},
};

// Blue is the third byte, with red in the lowest: 255 * 65536 = 16711680.
constexpr long long AZUL = 255LL * 65536;

}  // namespace

void AJUSTAR_GRADE_PEDIDO_ETIQUETA(ModeloGrade& g)
{
    grade::iniciarLayout(g, std::nullopt, false);
    g.setCols(1);
    // Columns 0 to 24: the loader writes IDpRMX into the last one, so the count cannot go below
    // 25.
    g.setCols(25);
    grade::disporColunas(g, fiscal::COLUNAS_ITEM_NFE("ID"), false);
}

void CARREGAR_GRADE_PEDIDO_ETIQUETA(ModeloGrade& g, const QString& RMX, const QString& CRT_EMITENTE)
{
    const auto rmx = NUMERO_DIGITADO(RMX, 0, std::numeric_limits<std::int32_t>::max());
    // A protocol text that is no number adds no rows and leaves the grid as it was.
    if (!rmx) return;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("select A.IDpRMX, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib, A.CODPROD, "
                       "A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, "
                       "B.IDcstICMS, B.CST_ICMS, B.NOME_CSTICMS, B.TICMS, "
                       "P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P1.PN_CLIENTE, "
                       "P2.TIPO_ITEM, P2.TITEN from DEREC_RMX_ARQPEDIDO AS A "
                       "LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS "
                       "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD "
                       "LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN "
                       "Where A.RMX = ? Order by ") +
            grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRMX, P1.cPNCLIENTE"),
        {*rmx});
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        grade::escreverCampos(g, rs, CAMPOS_PEDIDO);
        // Column 23 is filled only for an issuer with CRT "3"; for others it is not written at
        // all.
        if (CRT_EMITENTE == QLatin1String("3")) g.setTextMatrix(g.Row(), 23, texto(rs, "CST_ICMS"));
        g.setTextMatrix(g.Row(), 24, texto(rs, "IDpRMX"));
    }
}

void AJUSTAR_GRADE_VOLUMES_ETIQUETA(ModeloGrade& g, const QString& VOLUME_POR_NOTA)
{
    fiscal::DISPOR_GRADE_VOLUMES(g, VOLUME_POR_NOTA == QLatin1String("S"));
}

std::vector<VolumeEtiqueta> CARREGAR_GRADE_VOLUMES_ETIQUETA(ModeloGrade& g, const QString& VOLUME_POR_NOTA,
                                                            const QString& IDtransp, const QString& RMX,
                                                            const QString& IDtRMX, long long& CONTADOR_ITEM)
{
    const bool porNota = VOLUME_POR_NOTA == QLatin1String("S");
    // The mode decides which key counts: the carrier row's in "S", the protocol's otherwise. If
    // that one is unusable, the list comes back empty and neither the grid nor CONTADOR_ITEM
    // changes.
    const auto chave = NUMERO_DIGITADO(porNota ? IDtransp : RMX, 0, std::numeric_limits<std::int32_t>::max());
    std::vector<VolumeEtiqueta> volumes;
    if (!chave) return volumes;
    // Both queries give the alias A to the table that holds these columns, so one list serves the
    // two. In "S" mode that is the seals table, and the filter on A leaves only volumes with a
    // live row in it.
    const QString colunas = QStringLiteral(
        "A.QTD_VOL, A.MARCA, A.ESPECIE_VOL, A.nVOL, A.PESO_LIQUIDO, A.PESO_BRUTO, A.VOL_TOTAL, A.VOL_NF, "
        "A.COMPROVANTE, A.NR_LACRE, A.OS_UTIL, A.nVDA");
    const QString sql = porNota ? QStringLiteral("SELECT B.IDTransp, B.IDvolume, ") + colunas +
                                      QStringLiteral(
                                          " FROM fiscal_arqlf_transp_vol AS B "
                                          "LEFT JOIN fiscal_arqlf_transp_vol_lacres AS A ON A.IDvolume = B.IDvolume "
                                          "WHERE A.SIT_REG = 'E' AND B.IDTransp = ? ORDER BY B.IDvolume, A.IDlacre")
                                : QStringLiteral("SELECT ") + colunas +
                                      QStringLiteral(
                                          " FROM DEREC_RMX_RELDADOS AS A WHERE A.SIT_REG = 'E' AND A.Rmx = ? "
                                          "ORDER BY A.IDpdRMX");
    Recordset rs = services::consultarMeridano(sql, {*chave});
    for (; !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(g);
        g.setForeColor(AZUL);
        // The counter belongs to the caller and is not reset here: from 0 the first row is 1, from
        // 3 it is 4. It advances in both modes, though only "S" shows it.
        ++CONTADOR_ITEM;
        QString coluna0;
        // Outside "S" mode this value also matters to the barcode, since CODIGO_ETIQUETA_NF ends
        // its text with COLUNA0: the sale number for protocol type 5, the service order for the
        // others.
        if (porNota) coluna0 = QString::number(CONTADOR_ITEM);
        else coluna0 = texto(rs, IDtRMX == QLatin1String("5") ? "nVDA" : "OS_UTIL");
        g.setTextMatrix(g.Row(), 0, coluna0);
        grade::escreverCampos(g, rs, CAMPOS_VOLUME, 1);
        // One entry per row added, in the same order. OS_UTIL is returned apart because column 0
        // may hold the counter or the sale number instead.
        volumes.push_back({coluna0, grade::texto(rs["VOL_TOTAL"], F::LIDO), grade::texto(rs["VOL_NF"], F::LIDO),
                           texto(rs, "OS_UTIL")});
    }
    return volumes;
}

// ---------------------------------------------------------------------------------------------
// Invoice volume and 52S labels

QString CODIGO_ETIQUETA_NF(const QString& NR_FISCAL, const QString& NR_DF, const QString& VOLUME_POR_NOTA,
                           const QString& COLUNA0, const QString& VOL_TOTAL, const QString& VOL_NF)
{
    // For NR_FISCAL 1234 and NR_DF "000042", volume 2 of 5 in "S" mode gives
    // "001234-000042A002005". In the other mode a COLUNA0 of 77 gives "000042-001234-000077", with
    // the two numbers in the opposite order.
    const QString nf = plataforma::texto::formatarTexto(NR_FISCAL, QStringLiteral("000000"));
    if (VOLUME_POR_NOTA == QLatin1String("S"))
        return nf + QLatin1Char('-') + NR_DF + QLatin1Char('A') + tres(VOL_NF) + tres(VOL_TOTAL);
    return NR_DF + QLatin1Char('-') + nf + QLatin1Char('-') +
           plataforma::texto::formatarTexto(COLUNA0, QStringLiteral("000000"));
}

void IMPRIMIR_ETIQUETA_NF(const EtiquetaNota& e)
{
    auto& p = Printer();
    fonte(ARIAL, 10);
    p.Print();
    p.setFontBold(true);
    services::IMPRIMIR_LINHA_NA_PAGINA(4, e.RAZAO_SOCIAL);
    // Bold is switched off explicitly because the company name above was printed with it on.
    fonte(plataforma::impressao::FONTE_CODIGO_BARRAS, 38, false);
    // The asterisks are the start and stop characters of Code 39 and no part of the code itself.
    p.Print({Tab(2), QLatin1Char('*') + e.CODIGO + QLatin1Char('*')}, Fim::Aberta);
    p.Print();
    fonte(ARIAL, 12, true);
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(4, e.TRANSPORTADORA);
    p.Print();
    fonte(ARIAL, 20, true);
    p.Print({Tab(2), e.NR_DF}, Fim::Aberta);
    // VOL_NF is the volume's own number here and is joined to the total. On the loose label the
    // field of that name already holds both, as in "001/012".
    p.Print({Tab(22), e.VOL_NF + QLatin1Char('/') + e.VOL_TOTAL}, Fim::Aberta);
    fonte(ARIAL, 10, true);
    p.Print();
    p.Print();
    p.Print({Tab(4), e.DT_DF}, Fim::Aberta);
    p.Print();
    p.EndDoc();
}

// Part number "12A3456", year "24", week "07", type "X" and sequence "0001" give
// "52S12A3456BRCE2407X0001". An order that is no number, or has no live checklist row, still
// answers, with just "52SBRCE".
QString TEXTO_52S(const QString& NR_OS, bool DIVERGENTE)
{
    QString pn, ano, semana, tipo, sequencia;
    const auto os = NUMERO_DIGITADO(NR_OS, 0, std::numeric_limits<std::int32_t>::max());
    if (os) {
        const Recordset rs = services::consultarMeridano(
            QStringLiteral("SELECT ANO, WEK, SEQ, TP, PN_CLIENTE, PN_DIVERGE FROM CHKLIST_DETALHE "
                           "WHERE SIT_REG = 'E' AND CTRL = 'OS' AND NR_CTRL = ? LIMIT 1"),
            {*os});
        if (!rs.eof()) {
            pn = rs["PN_CLIENTE"].textoBruto();
            if (DIVERGENTE) {
                // For a divergent unit the divergent part number replaces the customer's; when it
                // is empty a fixed word fills the place, so the customer's number is never shown
                // as the divergent one.
                pn = rs["PN_DIVERGE"].textoBruto();
                if (pn.isEmpty()) pn = QStringLiteral("DESCONHECIDO");
            }
            ano = rs["ANO"].textoBruto();
            semana = rs["WEK"].textoBruto();
            tipo = rs["TP"].textoBruto();
            sequencia = rs["SEQ"].textoBruto();
        }
    }
    return QStringLiteral("52S") + pn + QStringLiteral("BRCE") + ano + semana + tipo + sequencia;
}

void IMPRIMIR_ETIQUETA_IBM_52S(const QString& TEXTO)
{
    auto& p = Printer();
    const QString codigo = QLatin1Char('*') + TEXTO + QLatin1Char('*');
    fonte(ARIAL, 6);
    linhasEmBranco(2);
    fonte(plataforma::impressao::FONTE_CODIGO_BARRAS, 34, false);
    p.Print({Tab(2), codigo}, Fim::Aberta);
    p.Print();
    // The size set here gives the height of the lines between the two copies of the same barcode,
    // which is why the barcode font has to be set again after them.
    fonte(ARIAL, 6, false);
    linhasEmBranco(6);
    fonte(plataforma::impressao::FONTE_CODIGO_BARRAS, 34, false);
    p.Print({Tab(2), codigo}, Fim::Aberta);
    p.Print();
    fonte(ARIAL, 6, false);
    linhasEmBranco(2);
    p.EndDoc();
}

QString MODELO_ETIQUETA_IBM(bool IBM_NF, const QString& TIPO_SAIDA, const QString& SITITEM,
                            const QString& SITUACAO_REPARO)
{
    const bool venda = TIPO_SAIDA == QLatin1String("VENDA");
    // QStringLiteral is needed for the "Ç": QLatin1String would read its UTF-8 bytes as two
    // characters and the comparison would fail.
    if (!venda && TIPO_SAIDA != QStringLiteral("SERVIÇO")) return {};
    const bool divergente = SITITEM == QLatin1String("DIVERGENTE");
    if (!IBM_NF) {
        if (venda) return QStringLiteral("\\ETIQUETAS\\IBM\\RELIBM52SDP.RPT");
        return divergente ? QStringLiteral("\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT")
                          : QStringLiteral("\\ETIQUETAS\\IBM\\RELIBM52S.RPT");
    }
    // Reached only with IBM_NF set. The separate template needs a service exit, a divergent item
    // and exactly this repair situation; sales and the remaining service exits share the one
    // below.
    if (!venda && divergente && SITUACAO_REPARO == QLatin1String("DIVERGENTE S/REPARO"))
        return QStringLiteral("\\ETIQUETAS\\IBM\\RELIBM52SNFDIVIDSRP.RPT");
    return QStringLiteral("\\ETIQUETAS\\IBM\\RELIBM52SNF.RPT");
}

// The connection is opened just for what opening it leaves in G_LINHA; no statement runs on it. It
// has to come before the path is built.
void IMPRIMIR_MODELO_ETIQUETA(const QString& MODELO)
{
    {
        // the root folder is the last line of the connection file
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    }
    // the template's folders written with "\" are the workstation's folders
    const QString caminho = G_LINHA + QString(MODELO).replace(QLatin1Char('\\'), QLatin1Char('/'));
    auto* motor = plataforma::impressao::motorModelos();
    // Without a template engine the user is told the full path and the function returns normally,
    // so the caller gets no sign that nothing was printed.
    if (!motor) {
        plataforma::ui::mensagem(QStringLiteral("MODELO DE ETIQUETA NÃO DISPONIVEL NESTA INSTALAÇÃO: ") + caminho);
        return;
    }
    motor->executar({caminho, QString(), 1});
}

}  // namespace receiving
