/*
 * Runs the queries behind an RMX shipment and turns their rows into small structs or rows of text
 * cells, writing nothing and keeping no state between calls. LISTAR_MATERIAL offers the units that
 * can be shipped, LISTAR_UNIDADES_DA_NOTA reuses it for one note, and
 * UNIDADES_DA_NOTA_NAO_LIBERADAS reports units of that note still held back. Once the protocol is
 * stored, the two LISTAR_UNIDADES_RMX loaders rebuild its list from DEREC_RMX_RELDADOS. Optional
 * filters add their SQL text and their value together, because the placeholders are matched by
 * position alone. A search that finds nothing answers nullopt or an empty list.
 */
#include "remessa_rmx.h"
#include "codigos.h"
#include "nomes_rmx.h"

#include "receiving/comum.h"
#include "services/meridano.h"
#include "services/portoes.h"
#include "services/razao_social.h"

#include "platform/db.h"
#include "platform/texto.h"
#include "platform/valor.h"

#include <set>

namespace billing {

namespace {

// A label's number ("" or a non-number: nothing).
std::optional<long long> numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto);
}

// "" and "0" count as not filled, "12" as filled, and so does "ABC", since text that is no number
// must still narrow a search. The isEmpty test is needed because numero("") also answers nothing
// and would otherwise pass as such text.
bool preenchidoNaoZero(const QString& texto)
{
    const auto n = numero(texto);
    return !texto.isEmpty() && (!n || *n != 0);
}

}  // namespace

plataforma::Status STATUS_DO_RMX_RECUSADO()
{
    return SPS_RMX_RECUSADO_EMBALAGEM;
}

std::optional<RmxRecusado> BUSCAR_RMX_RECUSADO(long long CUS)
{
    // Answers the refused protocol with the earliest DT_RRNC. "DT_RRNC IS NULL" is 0 for a dated
    // row and 1 for an undated one, so undated protocols come last instead of first; RMX settles
    // equal dates. The joined positions can repeat a protocol, which LIMIT 1 makes harmless.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT R.RMX, R.CUS, R.DT_RRNC FROM DEREC_RMX R "
                                                   "LEFT JOIN derec_rmx_posicao P ON P.RMX = R.RMX "
                                                   "WHERE R.SPS = ? AND R.CUS = ? "
                                                   "ORDER BY R.DT_RRNC IS NULL, R.DT_RRNC, R.RMX LIMIT 1"),
                                    {STATUS_DO_RMX_RECUSADO().valor(), CUS});
    if (rs.eof()) return std::nullopt;
    return RmxRecusado{rs["RMX"].inteiro(), rs["DT_RRNC"].data()};
}

std::optional<RazaoEscolhida> LER_RAZAO_SOCIAL(const QString& TIPO_RS, const QString& NOME)
{
    const QString colunas = QStringLiteral("SELECT RAZAO_SOCIAL, FANTASIA, ETIQUETA, CRS, IDcRS, CMZ, IDtRS FROM ");
    // The same NOME is matched against FANTASIA for "EMPRESA" and against RAZAO_SOCIAL for any
    // other TIPO_RS. "<=>" is the null-safe equality: a client whose IDcRS is Null stays eligible,
    // while a plain "<> 4" would drop it.
    const Recordset rs = services::consultarMeridano(
        colunas + (TIPO_RS == QLatin1String("EMPRESA")
                       ? QStringLiteral("SIS_RS_EMPRESA WHERE FANTASIA = ? LIMIT 1")
                       : QStringLiteral("sis_rs_cliente WHERE RAZAO_SOCIAL = ? AND NOT (IDcRS <=> 4) LIMIT 1")),
        {NOME});
    if (rs.eof()) return std::nullopt;
    RazaoEscolhida r;
    r.RAZAO_SOCIAL = rs["RAZAO_SOCIAL"].texto();
    r.FANTASIA = rs["FANTASIA"].texto();
    r.ETIQUETA = rs["ETIQUETA"].texto();
    r.CRS = rs["CRS"].textoBruto();
    r.CMZ = rs["CMZ"].textoBruto();
    r.IDtRS = rs["IDtRS"].textoBruto();
    r.IDcRS = rs["IDcRS"].inteiro();
    return r;
}

// Answers the message that holds the billing back, or empty text when there is no objection. A CRS
// without a client row also gives empty text, so an empty answer does not prove that the client
// exists.
QString RECUSA_DOCUMENTO_DESTINATARIO(long long CRS)
{
    // the row the pre-note's recipient is read from
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT CLASSE, CNPJ, CPF FROM sis_rs_cliente WHERE CRS = ? LIMIT 1"), {CRS});
    if (rs.eof()) return {};
    const QString PROVIDENCIE = QStringLiteral(
        " - POR FAVOR PROVIDENCIE NO CADASTRO DE CLIENTES O CADASTRO FISCAL DO CLIENTE (CLASSE F-FISICA OU "
        "J-JURIDICA, CNPJ/CPF E IE/RG) PARA PROSSEGUIR COM O FATURAMENTO");
    const QString classe = rs["CLASSE"].textoBruto().trimmed();
    // A document made only of spaces counts as missing.
    const auto vazio = [&rs](const char* campo) { return rs[QLatin1String(campo)].textoBruto().trimmed().isEmpty(); };
    if (classe.isEmpty())
        return QStringLiteral("O CLIENTE NÃO TEM CLASSE DE PESSOA: A PRENOTA SAIRIA SEM CNPJ/CPF E SEM IE") + PROVIDENCIE;
    // Only the document that belongs to the class is looked at, and only for being filled in, not
    // for its digits. A class J client with a CPF but a blank CNPJ is refused. The match is exact,
    // so a lower-case "j" ends in the last message.
    if (classe == QLatin1String("J"))
        return vazio("CNPJ") ? QStringLiteral("O CLIENTE (CLASSE J-JURIDICA) NÃO TEM CNPJ: A PRENOTA SAIRIA SEM O "
                                              "DOCUMENTO DO DESTINATARIO") +
                                   PROVIDENCIE
                             : QString();
    if (classe == QLatin1String("F"))
        return vazio("CPF") ? QStringLiteral("O CLIENTE (CLASSE F-FISICA) NÃO TEM CPF: A PRENOTA SAIRIA SEM O "
                                             "DOCUMENTO DO DESTINATARIO") +
                                  PROVIDENCIE
                            : QString();
    return QStringLiteral("O CLIENTE TEM A CLASSE DE PESSOA \"%1\", QUE NÃO É F NEM J: A PRENOTA SAIRIA SEM CNPJ/CPF E "
                          "SEM IE")
               .arg(classe) +
           PROVIDENCIE;
}

std::optional<ConfiguracaoCliente> LER_CONFIGURACAO_CLIENTE(long long CRS, long long IDcRS, long long CMZ)
{
    // The fiscal and financial rows are left joins, so a live client that lacks them still gets an
    // answer with those values missing. nullopt means that no live client matched at all.
    QString sql = QStringLiteral(
        "SELECT A1.TENF, A2.IDtOpFiscal, A2.cTFC FROM sis_rs_cliente A "
        "LEFT JOIN sis_rs_cliente_fiscal A1 ON A1.cRS = A.cRS "
        "LEFT JOIN sis_rs_cliente_financeiro_fatserv A2 ON A2.cRS = A.cRS "
        "WHERE A.SIT_REG = 'E' AND A.CRS = ?");
    Parametros valores{CRS};
    // For these two kinds the CMZ must agree as well, so a right CRS with another CMZ finds
    // nothing. For other kinds the CMZ argument is ignored.
    if (IDcRS == 3 || IDcRS == 4) {
        sql += QStringLiteral(" AND A.CMZ = ?");
        valores.push_back(CMZ);
    }
    sql += QStringLiteral(" LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    return ConfiguracaoCliente{rs["TENF"].texto(), rs["cTFC"].inteiro(), rs["IDtOpFiscal"].inteiro()};
}

// Longer names get a smaller font, and each limit already belongs to the next step: 19 characters
// give 14, 20 give 12, 40 give 10, and 50 or more give 8.
int TAMANHO_FONTE_RAZAO(const QString& NOME)
{
    const auto n = NOME.size();
    if (n < 20) return 14;
    if (n < 40) return 12;
    if (n < 50) return 10;
    return 8;
}

std::optional<NotaEntrada> BUSCAR_NOTA_ENTRADA(long long NR_DF, long long IDtRS, long long CRS)
{
    // The conditions on F sit in the WHERE, so they undo the left join for that table: a note
    // without a matching FISCAL_ARQLF row is not found. T stays optional.
    QString sql = QStringLiteral(
        "SELECT NF.NR_DF, NF.DT_DF, NF.SIT_REG, T.NR_FISCAL, T.RMR, F.IDtRS, F.cRS, F.IDmDF, "
        "F.CNOP, F.IDF_EM FROM FISCAL_ARQLF_NFe_TERCEIRO NF "
        "LEFT JOIN FISCAL_ARQLF_ARQENTRADA T ON T.NR_FISCAL = NF.NR_FISCAL "
        "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = NF.NR_FISCAL "
        "WHERE NF.SIT_REG = 'E' AND F.IDmDF = 55 AND F.TLDF = 0 AND F.IDF_EM = 1 AND NF.NR_DF = ?");
    Parametros valores{NR_DF};
    // 0 means that the party is not known and leaves it out of the search; the same holds for CRS
    // below.
    if (IDtRS != 0) {
        sql += QStringLiteral(" AND F.IDtRS = ?");
        valores.push_back(IDtRS);
    }
    if (CRS != 0) {
        sql += QStringLiteral(" AND F.CRS = ?");
        valores.push_back(CRS);
    }
    sql += QStringLiteral(" LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    return NotaEntrada{rs["NR_DF"].textoBruto(), services::portoes::textoData(rs["DT_DF"]), rs["CNOP"].textoBruto()};
}

// LISTAR_MATERIAL binds one value per entry here into a fixed "IN (?, ?)". Adding or removing a
// status means changing that text too, or the later values shift against their placeholders.
std::vector<plataforma::Status> STATUS_DO_MATERIAL()
{
    // released for shipping by quality control, or by the finish itself while quality control is
    // switched off
    return {SPS_LIBERADO_EXPEDICAO, SPS_ITEM_PRONTO};
}

LinhasRmx LISTAR_MATERIAL(const FiltroMaterial& f)
{
    // A table name cannot be a bound value, so the party's table goes into the text through %1
    // while the values typed by the user are bound.
    const QString tabelaRazao = receiving::comum::tabelaDaParte(f.IDtRS);
    QString sql = QStringLiteral(
                      "SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.PN_CLIENTE, A.RMR, A.IDtRS, A.CRS, A.CCSP, "
                      "A.DT_DISPO, A.SIT_ITEM, A.CODPROD, A.SIT_REG, A1.SERIAL_CLIENTE, R.IDcRS, R.RAZAO_SOCIAL, "
                      "R.NOME_FILIAL, R.ETIQUETA, F.ITEM, F.SUBITEM, F.IDpRnf, F.NR_NFE, F.DT_NFE, F.vNFE, B.SPS, "
                      "B.StDEV, B1.ST_DEV, P.NOME_PRODUTO, P.CODIGO, P.TC, P.cSetor, P.NCM, P.Orig, P1.ETQ_PROD, "
                      "S.NOME_SETOR, OCR.NR_OCC, OCR.LSTR, OCR.ITEM AS ITEM_OCC, OCR1.CP_IBM, OCR1.SPGIBM, "
                      "OCR1A.PS_IBM, OCC.OCC, OC1.RSTR, OC1.PN_DIVERGE, OC2.VEM_IBM, OC2.NR_LACRE, Z.STATUS "
                      "FROM OS_DISPONIVEL A "
                      "LEFT JOIN os A1 ON A1.NR_OS = A.NR_OS "
                      "LEFT JOIN %1 R ON R.CRS = A.CRS "
                      "LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS "
                      "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
                      "LEFT JOIN osztr_stdev B1 ON B1.StDEV = B.StDEV "
                      "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                      "LEFT JOIN SIS_PRODUTO_SERVICO P1 ON P1.CODPROD = A.CODPROD "
                      "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor "
                      "LEFT JOIN fin_occ_arqpedido_detalhe OCR ON OCR.NR_OS = A.NR_OS "
                      "LEFT JOIN derec_ibm_lstr OCR1 ON OCR1.LSTR = OCR.LSTR "
                      "LEFT JOIN ibm_processos OCR1A ON OCR1A.CP_IBM = OCR1.CP_IBM "
                      "LEFT JOIN fin_occ OCC ON OCC.NR_OCC = OCR.NR_OCC "
                      "LEFT JOIN os_arquivo_restricao OC1 ON OC1.NR_OS = A.NR_OS "
                      "LEFT JOIN os_arquivo_restricao_posicao OC2 ON OC2.NR_OS = A.NR_OS "
                      "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
                      "WHERE A.SRE = 'S' AND A.SIT_REG = 'E' AND B.SPS IN (?, ?)")
                      .arg(tabelaRazao);
    // The two statuses must be the first values, because their placeholders stand in the base text
    // ahead of any condition added below.
    Parametros v;
    for (const plataforma::Status sps : STATUS_DO_MATERIAL()) v.push_back(sps.valor());
    // Adds a condition and its value in one step, which keeps text and values aligned whichever
    // filters are filled.
    auto condicao = [&](const QString& texto, const Valor& valor) {
        sql += QStringLiteral(" AND ") + texto;
        v.push_back(valor);
    };
    // The null-safe form keeps units whose IDtRS is Null in the first group; "<> 10" would lose
    // them from both. Any other IDtRMX applies no split.
    if (f.IDtRMX == QLatin1String("1")) sql += QStringLiteral(" AND NOT (A.IDtRS <=> 10)");
    else if (f.IDtRMX == QLatin1String("2")) sql += QStringLiteral(" AND A.IDtRS = 10");
    if (preenchidoNaoZero(f.cSetor)) condicao(QStringLiteral("P.cSetor = ?"), f.cSetor);
    // Party "1" with IDcRS 4 and CMZ "77" narrows by CMZ 77 and ignores the CRS. With CMZ "0" the
    // first test fails and the CRS is used instead, if it is filled.
    if (!f.IDtRS.isEmpty()) {
        condicao(QStringLiteral("A.IDtRS = ?"), f.IDtRS);
        // a chosen party always narrows the list: a branch by its headquarters, any other by its code
        if (f.IDtRS == QLatin1String("1") && f.IDcRS == 4 && preenchidoNaoZero(f.CMZ))
            condicao(QStringLiteral("A.CMZ = ?"), f.CMZ);
        else if ((f.IDtRS == QLatin1String("1") || f.IDtRS == QLatin1String("10")) && !f.CRS.isEmpty())
            condicao(QStringLiteral("A.CRS = ?"), f.CRS);
    }
    if (!f.PN_CLIENTE.isEmpty()) condicao(QStringLiteral("A.PN_CLIENTE = ?"), f.PN_CLIENTE);
    if (!f.CTRL_INTERNO.isEmpty()) condicao(QStringLiteral("A.CTRL_INTERNO = ?"), f.CTRL_INTERNO);
    if (!f.SERIE_PECA.isEmpty()) condicao(QStringLiteral("A.SERIE_PECA = ?"), f.SERIE_PECA);
    if (!f.NR_NFE.isEmpty()) {
        // a typed number that is no whole number matches no unit
        const auto n = numero(f.NR_NFE);
        condicao(QStringLiteral("A.NR_NFE = ?"), n ? Valor(*n) : Valor(QStringLiteral("-")));
    }
    if (!f.SIT_ITEM.isEmpty()) condicao(QStringLiteral("A.SIT_ITEM = ?"), f.SIT_ITEM);

    // the user's order first; then each unit's joined rows in a fixed order, so its first
    // return-note item, order item and restriction row come first
    QString ordem;
    // ORDENAR is only compared with known captions and never pasted into the SQL. An unknown or
    // empty caption leaves the list in order of NR_OS.
    if (f.ORDENAR == QStringLiteral("Ordem de Serviço")) ordem = QStringLiteral("A.NR_OS, ");
    else if (f.ORDENAR == QLatin1String("PN Cliente")) ordem = QStringLiteral("A.PN_CLIENTE, ");
    else if (f.ORDENAR == QStringLiteral("Razão Social")) ordem = QStringLiteral("R.RAZAO_SOCIAL, ");
    else if (f.ORDENAR == QLatin1String("Nr da NF Entrada")) ordem = QStringLiteral("F.NR_NFE, ");
    else if (f.ORDENAR == QLatin1String("Data Disponivel")) ordem = QStringLiteral("A.DT_DISPO, ");
    sql += QStringLiteral(" ORDER BY ") + ordem +
           QStringLiteral("A.NR_OS, F.ITEM, F.SUBITEM, OCR.ITEM, OCR.NR_OCC, OC1.RSTR, OC2.NR_LACRE");

    Recordset lido = services::consultarMeridano(sql, v);
    LinhasRmx linhas;
    std::set<long long> vistas;
    for (lido.moveFirst(); !lido.eof(); lido.moveNext()) {
        const auto t = [&lido](const char* c) { return lido[QString::fromLatin1(c)].texto(); };
        // The joins multiply rows: a unit with two return-note items and two order items comes
        // back four times, and the first in the sort order is kept. A set is used, not a
        // comparison with the previous row, because sorting by F.NR_NFE can put rows of one unit
        // apart.
        if (!vistas.insert(lido["NR_OS"].inteiro()).second) continue;  // the unit is listed once
        QStringList c;
        const Valor& IDcRS = lido["IDcRS"];
        // A Null IDcRS, as when no party row was joined, leaves the name empty. Kind 4 is shown by
        // its NOME_FILIAL, the others by their RAZAO_SOCIAL.
        const QString razao =
            IDcRS.ehNulo() ? QString() : (IDcRS.inteiro() == 4 ? t("NOME_FILIAL") : t("RAZAO_SOCIAL"));
        const Valor& vNFE = lido["vNFE"];
        // Cells are found by position, so a new one must not be slipped in between.
        // LISTAR_UNIDADES_RMX_SERVICO fills the same 37 positions from the stored rows, and both
        // have to change together. A Null vNFE stays an empty cell, while a zero is printed as an
        // amount.
        c << QString() << t("NR_NFE") << t("CODIGO") << t("NOME_PRODUTO") << t("PN_CLIENTE") << QStringLiteral("1")
          << QStringLiteral("OS") << t("NR_OS") << t("SERIE_PECA") << t("CTRL_INTERNO") << t("SERIAL_CLIENTE")
          << QStringLiteral("1") << t("NOME_SETOR") << t("SIT_ITEM") << t("CODPROD") << services::PALAVRA_TIPO_RAZAO(lido["IDtRS"])
          << razao << t("CCSP") << t("RMR") << t("NCM") << t("Orig") << t("IDpRnf") << t("ETIQUETA")
          << services::portoes::textoData(lido["DT_NFE"])
          << (vNFE.ehNulo() ? QString() : plataforma::texto::formatar(vNFE.decimal(), QStringLiteral("##,###,##0.00")))
          << t("OCC") << t("NR_OCC") << t("LSTR") << t("ST_DEV") << t("StDEV") << t("RSTR") << t("PN_DIVERGE")
          << t("VEM_IBM") << t("NR_LACRE") << QString() << t("ETQ_PROD") << t("STATUS");
        linhas.push_back({c});
    }
    return linhas;
}

namespace {

// The parts of both unit loaders: the protocol's items with their pre-invoice, party, product
// and sector.
const char* const UNIDADES_JUNCOES =
    "LEFT JOIN FISCAL_ARQLF_ARQSAIDA F ON F.RMX = C.RMX "
    "LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL ";
// Uses the alias FL, so it has to come after UNIDADES_JUNCOES in the statement. The two texts are
// separate so that each loader can put its own joins between them.
const char* const UNIDADES_PARTES =
    "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD "
    "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor "
    "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = FL.IDtRS "
    "LEFT JOIN sis_rs_cliente R ON R.CRS = FL.CRS ";

QString razaoDaLinha(const Recordset& r)
{
    const Valor& IDcRS = r["IDcRS"];
    if (IDcRS.ehNulo()) return {};
    return IDcRS.inteiro() == 4 ? r["NOME_FILIAL"].texto() : r["RAZAO_SOCIAL"].texto();
}

QString valorNota(const Valor& v)
{
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("##,###,##0.00"));
}

}  // namespace

// NULLIF turns a blank control number or serial into Null so that COALESCE moves on to the
// availability row: '' in OS and '123' in os_disponivel give '123'. With COALESCE alone the blank
// would win.
LinhasRmx LISTAR_UNIDADES_RMX_SERVICO(long long RMX)
{
    // The unit of each row is its service order; the unit's control number and serial come from
    // its order, else from its availability row (a unit the order register does not hold), so a
    // reprint carries what the shipment printed. The purchase order, return status, restriction,
    // seal and label kind are the unit's, as the material list showed them.
    Recordset r = services::consultarMeridano(
        QStringLiteral("SELECT C.IDpdRMX, C.RMX, C.ITEM, C.SUBITEM, C.NR_NFE, C.DT_NFE, C.vNFE, C.IDpRNF, C.LSTR, "
                       "COALESCE(C.NR_OCC, OCR.NR_OCC) AS NR_OCC, C.OS_ADECLI, C.OS_UTIL, C.OS_SIS, C.QTD_VOL, "
                       "C.CODPROD, C.PN_CLIENTE, C.QTDE, C.SIT_ITEM, F.NR_FISCAL, FL.IDtRS, FL.CRS, "
                       "COALESCE(A.RMR, D.RMR) AS RMR, COALESCE(C.OS_ADECLI, C.NR_OS) AS NR_OS, "
                       "COALESCE(NULLIF(A.CTRL_INTERNO, ''), D.CTRL_INTERNO) AS CTRL_INTERNO, "
                       "COALESCE(NULLIF(A.SERIE_PECA, ''), D.SERIE_PECA) AS SERIE_PECA, A.SERIAL_CLIENTE, "
                       "COALESCE(A.CCSP, D.CCSP) AS CCSP, A1.RSTR, A1.PN_DIVERGE, A2.VEM_IBM, A2.NR_LACRE, "
                       "B.StDEV, B1.ST_DEV, O.OCC, P1.ETQ_PROD, P.CODIGO, P.cSetor, P.NOME_PRODUTO, P.NCM, "
                       "P.ORIG, S.NOME_SETOR, Z.STATUS, T.TIPO_RS, R.IDcRS, R.NOME_FILIAL, R.RAZAO_SOCIAL, "
                       "R.ETIQUETA FROM DEREC_RMX_RELDADOS C ") +
            QString::fromLatin1(UNIDADES_JUNCOES) +
            QStringLiteral("LEFT JOIN OS A ON A.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN os_disponivel D ON D.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN os_arquivo_restricao A1 ON A1.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN os_arquivo_restricao_posicao A2 ON A2.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN osztr_stdev B1 ON B1.StDEV = B.StDEV "
                           "LEFT JOIN fin_occ_arqpedido_detalhe OCR ON OCR.NR_OS = COALESCE(C.OS_ADECLI, C.NR_OS) "
                           "LEFT JOIN fin_occ O ON O.NR_OCC = COALESCE(C.NR_OCC, OCR.NR_OCC) "
                           "LEFT JOIN SIS_PRODUTO_SERVICO P1 ON P1.CODPROD = C.CODPROD ") +
            QString::fromLatin1(UNIDADES_PARTES) +
            QStringLiteral("LEFT JOIN ztr_status Z ON Z.SPS = C.SPS WHERE C.RMX = ? "
                           "ORDER BY C.ITEM, C.IDpdRMX, D.SIT_REG = 'E' DESC, OCR.ITEM, A1.RSTR, A2.NR_LACRE"),
        {RMX});
    LinhasRmx linhas;
    std::set<long long> vistas;
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        // Keyed by the stored row and not by the order, so two rows of the protocol that hold the
        // same order are both listed. The ORDER BY decides which joined row survives: "D.SIT_REG =
        // 'E' DESC" puts a live availability row ahead of a cancelled one.
        if (!vistas.insert(r["IDpdRMX"].inteiro()).second) continue;  // each stored row once, its first joins
        const auto t = [&r](const char* c) { return r[QString::fromLatin1(c)].texto(); };
        QStringList c;
        // Same positions as in LISTAR_MATERIAL, but the first cell carries the stored ITEM, the
        // quantities come from the row instead of a fixed "1", and the 35th cell is "SIM" where
        // the material list leaves it empty.
        c << t("ITEM") << t("NR_NFE") << t("CODIGO") << t("NOME_PRODUTO") << t("PN_CLIENTE") << t("QTDE")
          << QStringLiteral("OS") << t("NR_OS") << t("SERIE_PECA") << t("CTRL_INTERNO") << t("SERIAL_CLIENTE")
          << t("QTD_VOL") << t("NOME_SETOR") << t("SIT_ITEM") << t("CODPROD") << services::PALAVRA_TIPO_RAZAO(r["IDtRS"])
          << razaoDaLinha(r) << t("CCSP") << t("RMR") << t("NCM") << t("ORIG") << t("IDpRNF") << t("ETIQUETA")
          << services::portoes::textoData(r["DT_NFE"]) << valorNota(r["vNFE"]) << t("OCC") << t("NR_OCC") << t("LSTR")
          << t("ST_DEV") << t("StDEV") << t("RSTR") << t("PN_DIVERGE") << t("VEM_IBM") << t("NR_LACRE")
          << QStringLiteral("SIM") << t("ETQ_PROD") << t("STATUS");
        linhas.push_back({c});
    }
    return linhas;
}

LinhasRmx LISTAR_UNIDADES_RMX_NORMAL(long long RMX, long long IDtRMX)
{
    // Decides three things that must agree: the A columns in the SELECT, the join that supplies
    // them and the two cells read from them. Selecting A's columns without its join would make the
    // statement fail.
    const bool comOs = IDtRMX == 1 || IDtRMX == 6;
    Recordset r = services::consultarMeridano(
        QStringLiteral("SELECT C.IDpdRMX, C.RMX, C.ITEM, C.SUBITEM, C.NR_NFE, C.DT_NFE, C.vNFE, C.IDpRNF, "
                       "C.OS_ADECLI, C.OS_UTIL, C.OS_SIS, C.CODPROD, C.PN_CLIENTE, C.QTDE, C.SIT_ITEM, F.NR_FISCAL, "
                       "FL.IDtRS, FL.CRS, ") +
            (comOs ? QStringLiteral("A.NR_OS, A.CODPROD AS CODPROD_OS, A.CTRL_INTERNO, A.SERIE_PECA, ") : QString()) +
            QStringLiteral("P.CODIGO, P.cSetor, P.NOME_PRODUTO, S.NOME_SETOR, T.TIPO_RS, R.IDcRS, R.NOME_FILIAL, "
                           "R.RAZAO_SOCIAL FROM DEREC_RMX_RELDADOS C ") +
            QString::fromLatin1(UNIDADES_JUNCOES) +
            (comOs ? QStringLiteral("LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI ") : QString()) +
            QString::fromLatin1(UNIDADES_PARTES) + QStringLiteral("WHERE C.RMX = ? ORDER BY C.ITEM, C.IDpdRMX"),
        {RMX});
    LinhasRmx linhas;
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const auto t = [&r](const char* c) { return r[QString::fromLatin1(c)].texto(); };
        // These rows have eight cells in an order of their own, so positions from the 37-cell
        // lists do not apply. Without the order join the last two stay as empty cells, which keeps
        // the row length the same.
        linhas.push_back(
            {QStringList{t("ITEM"), t("SUBITEM"), t("CODPROD"), t("NOME_PRODUTO"), t("PN_CLIENTE"), t("OS_ADECLI"),
                         comOs ? t("CTRL_INTERNO") : QString(), comOs ? t("SERIE_PECA") : QString()}});
    }
    return linhas;
}

LinhasRmx LISTAR_UNIDADES_DA_NOTA(FiltroMaterial f, const QStringList& marcadas)
{
    // f is a copy, so the caller's filter keeps its values. Clearing these fields widens the list
    // to the units of the note that can ship, even if the user had narrowed it to one part number;
    // the note, the party and IDtRMX still apply.
    f.cSetor.clear();
    f.PN_CLIENTE.clear();
    f.CTRL_INTERNO.clear();
    f.SERIE_PECA.clear();
    f.SIT_ITEM.clear();
    f.ORDENAR.clear();
    LinhasRmx linhas = LISTAR_MATERIAL(f);
    // The marks are matched by the text of the order number. A marked order that LISTAR_MATERIAL
    // no longer returns is absent from the result and is not reported.
    for (LinhaRmx& l : linhas)
        if (marcadas.contains(l.celula(coluna_unidade::NR_OS))) l.definir(coluna_unidade::MARCA, MARCA_SIM);
    return linhas;
}

std::vector<UnidadeNaoLiberada> UNIDADES_DA_NOTA_NAO_LIBERADAS(const FiltroMaterial& f, const QString& CCSP,
                                                              const QString& StDev)
{
    const auto nota = numero(f.NR_NFE);
    const auto conta = numero(CCSP);
    // Without a numeric note and account there is nothing to search by, and the answer is the same
    // empty list as when no unit is held back.
    if (!nota || !conta) return {};
    // Looks for orders of the note that have no live availability row, which LISTAR_MATERIAL
    // therefore cannot show. Status 599 is listed, 600 is not, and 910 and 911 are listed despite
    // being above the limit. DISTINCT folds an order that has several return rows into one.
    QString sql = QStringLiteral(
        "SELECT DISTINCT A.NR_OS, A.CTRL_INTERNO, B.SPS, Z.STATUS FROM fiscal_lfrelretorno F "
        "JOIN OS A ON A.NR_OS = F.NR_OS AND A.SIT_REG = 'E' "
        "JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E' "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
        "WHERE F.SIT_REG = 'E' AND F.NR_NFE = ? AND A.CCSP = ? AND (B.StDEV IS NULL OR B.StDEV = ?) "
        "AND (B.SPS < 600 OR B.SPS IN (910, 911)) "
        "AND NOT EXISTS (SELECT 1 FROM OS_DISPONIVEL D WHERE D.NR_OS = A.NR_OS AND D.SIT_REG = 'E')");
    // A StDev that is no number is bound as Null. "B.StDEV = NULL" is never true in SQL, so only
    // units without a return status remain.
    Parametros v{Valor(*nota), Valor(*conta), numero(StDev) ? Valor(*numero(StDev)) : Valor()};
    if (!f.IDtRS.isEmpty()) {
        sql += QStringLiteral(" AND F.IDtRS = ?");
        v.push_back(f.IDtRS);
        // Here a filled CRS narrows for any party kind, whereas LISTAR_MATERIAL applies it only to
        // kinds "1" and "10".
        if (f.IDtRS == QLatin1String("1") && f.IDcRS == 4 && preenchidoNaoZero(f.CMZ)) {
            sql += QStringLiteral(" AND F.CMZ = ?");
            v.push_back(f.CMZ);
        } else if (!f.CRS.isEmpty()) {
            sql += QStringLiteral(" AND F.CRS = ?");
            v.push_back(f.CRS);
        }
    }
    sql += QStringLiteral(" ORDER BY A.NR_OS");
    std::vector<UnidadeNaoLiberada> r;
    // The status cell joins code and description with a hyphen; if ZTR_STATUS has no description,
    // the code stands alone without one.
    for (Recordset rs = services::consultarMeridano(sql, v); !rs.eof(); rs.moveNext())
        r.push_back({rs["NR_OS"].texto(), rs["CTRL_INTERNO"].texto(),
                     rs["SPS"].texto() + (rs["STATUS"].ehNulo() ? QString() : "-" + rs["STATUS"].texto())});
    return r;
}

QString FORMATAR_CTRL_INTERNO(const QString& texto)
{
    // Starts false for empty text, which would otherwise pass the loop as all digits. "" and
    // "12A4" come back unchanged, and so does "P000123", so a number already carrying its letter
    // is not formatted twice.
    bool digitos = !texto.isEmpty();
    for (const QChar ch : texto) digitos = digitos && ch.isDigit();
    if (!digitos) return texto;
    return plataforma::texto::formatarTexto(texto, QStringLiteral("P000000"));
}

std::vector<std::optional<long long>> LISTAR_STATUS_FLUXO_TRABALHO()
{
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT * FROM FLUXO_TRABALHO WHERE SIT_REG = 'E' AND PSE = 211"), {});
    std::vector<std::optional<long long>> r;
    // Answers one entry per live row and does not merge equal statuses, so the size is the number
    // of rows. A row without a status keeps its place as nullopt.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        r.push_back(rs["SPS"].ehNulo() ? std::nullopt : std::optional<long long>(rs["SPS"].inteiro()));
    return r;
}

}  // namespace billing
