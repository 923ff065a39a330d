/*
 * Loads a concluded shipment protocol for the screen and the reprints, lays its items out as grid
 * rows, and reverses it. The protocol read yields the pre-note and remittance numbers; the
 * pre-check feeds the remittance number to RECUSA_POSTERIOR, and the reversal takes the same
 * numbers back in EstornoRemessa. Nothing is cached between calls, so the reversal compares the
 * status the screen read with the stored one and repeats the refusal check inside its own unit of
 * work. Within the reversal the order counts: the log is taken from the items before they are
 * deleted, and the service orders come from the caller's list.
 */
#include "manutencao_remessa.h"
#include "codigos.h"

#include "estornos_ctrlepf.h"
#include "leitura_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/passo_guardado.h"
#include "platform/mensagem.h"
#include "platform/passo_codigo.h"
#include "receiving/estorno_rmx.h"
#include "receiving/passos_rmr.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/registro_ctrlepf.h"
#include "services/posicao_os.h"
#include "services/razao_social.h"
#include "platform/texto.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// Fills the result in two reads: first the protocol with its pre-note and remittance numbers, then
// the pre-note with its transport. A protocol without a pre-note comes back with encontrado true
// and the second half blank, so callers must test NR_FISCAL, not encontrado, before relying on the
// note's fields.
ProtocoloMantido LER_PROTOCOLO_REMESSA(long long RMX)
{
    ProtocoloMantido p;
    // The two MAX subqueries reduce several linked rows to one number: with pre-notes 40 and 52 on
    // the protocol, 52 is used. The remittance number counts live records alone, so a cancelled
    // remittance leaves NR_RMT empty, which later converts to 0 and means there is none.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.RMX, A.SPS, A.IDtRMX, A.IDtPSS, A.QTD_TotI, A.CUS, A.DT_EM, A.HR_EM, T.TIPO_RMX, U.NOME AS USUARIO, "
            "(SELECT MAX(L.NR_FISCAL) FROM fiscal_arqlf_arqsaida AS L WHERE L.RMX = A.RMX) AS NR_FISCAL, "
            "(SELECT MAX(R.NR_RMT) FROM os_ctrlepf_rmt AS R WHERE R.RMX = A.RMX AND R.SIT_REG = 'E') AS NR_RMT "
            "FROM derec_rmx AS A LEFT JOIN derec_rmx_idtipo AS T ON T.IDtRMX = A.IDtRMX "
            "LEFT JOIN sis_srs_usuario AS U ON U.CUS = A.CUS WHERE A.SIT_REG = 'E' AND A.RMX = ?"),
        {RMX});
    if (rs.eof()) return p;
    p.encontrado = true;
    p.RMX = rs["RMX"].texto();
    p.SPS = rs["SPS"].texto();
    p.IDtRMX = rs["IDtRMX"].texto();
    p.TIPO_RMX = rs["TIPO_RMX"].texto();
    p.IDtPSS = rs["IDtPSS"].texto();
    p.TIPO_PROTOCOLO = NOTA_PROTOCOLO_CTRLE.palavrasDe(p.IDtPSS);
    p.NR_FISCAL = rs["NR_FISCAL"].texto();
    p.NR_RMT = rs["NR_RMT"].texto();
    // A Null quantity stays blank instead of showing as 0, so the screen can tell an unknown count
    // from a real zero.
    p.QTD_IPRNF = rs["QTD_TotI"].ehNulo() ? QString() : rs["QTD_TotI"].decimal().textoPonto(0);
    // Builds "user - date - time" from left to right: without a user the whole text stays empty,
    // and the time is added just when there is a date, so it cannot appear on its own.
    if (!rs["CUS"].ehNulo()) {
        p.FC_DT_HR_EM_RMX = rs["USUARIO"].texto();
        if (!rs["DT_EM"].ehNulo()) {
            p.FC_DT_HR_EM_RMX += QStringLiteral(" - ") + rs["DT_EM"].texto();
            if (!rs["HR_EM"].ehNulo()) p.FC_DT_HR_EM_RMX += QStringLiteral(" - ") + rs["HR_EM"].texto();
        }
    }
    // The note query below is keyed by this number; without it there is nothing to look up, and
    // the protocol's own data is returned as it stands.
    if (p.NR_FISCAL.isEmpty()) return p;

    // the pre-note of this protocol, with the packing and volumes of its own transport
    Recordset nota = services::consultarMeridano(
        QStringLiteral(
            "SELECT F.IDtRS, F.CRS, F.CNOP, F.PRNF, F.OFE, F.IDtPRNF, F.cPART, F.IDF_EM, F.IDmDF, F.IDSITDF, "
            "F.Serie, F.TLDF, F.DT_LDF, F.DT_VDF, T.IDTransp, T.ModFrete, T.cFrete, T.cTP, C.IDtCTRLS, C.TTCM, "
            "V.IDtEMB, V.QTD_VOL, E.TIPO_EMB, S.RAZAO_SOCIAL, S.ETIQUETA, "
            "(SELECT M.MODALIDADE_FRETE FROM sis_transporte_modfrete AS M WHERE M.ModFrete = T.ModFrete LIMIT 1) "
            "AS MODALIDADE_FRETE, "
            "(SELECT N.NOME_FRETE FROM sis_transporte_frete AS N WHERE N.cFrete = T.cFrete LIMIT 1) AS NOME_FRETE, "
            "(SELECT K.RAZAO_SOCIAL FROM sis_rs_transportadora AS K WHERE K.CRS = T.cTP LIMIT 1) AS TRANSPORTADORA, "
            "(SELECT X.TIPO_CTRLS FROM derec_ctrls_idtipo AS X WHERE X.IDtCTRLS = C.IDtCTRLS LIMIT 1) AS TIPO_CTRLS, "
            "(SELECT Y.TIPO_COLETA FROM derec_ctrls_ttcm AS Y WHERE Y.TTCM = C.TTCM LIMIT 1) AS TIPO_COLETA, "
            "(SELECT Z.NOME_PRENOTA FROM ztr_prenota AS Z WHERE Z.PRNF = F.PRNF LIMIT 1) AS NOME_PRENOTA, "
            "(SELECT O.OPERACAO_ESPECIFICA FROM fiscalztr_ofe AS O WHERE O.OFE = F.OFE LIMIT 1) "
            "AS OPERACAO_ESPECIFICA, "
            "(SELECT D.LDF FROM fiscalztr_tldf AS D WHERE D.TLDF = F.TLDF LIMIT 1) AS LDF, "
            "(SELECT I.IBM FROM sis_rs_cliente_especifico_ibm AS I WHERE I.CRS = F.CRS LIMIT 1) AS IBM, "
            "(SELECT N.NATUREZA_OPERACAO FROM fiscalztr_natoperacao AS N WHERE N.cnop = F.CNOP LIMIT 1) "
            "AS NATUREZA_OPERACAO, "
            "(SELECT R.vRECEITA FROM fatlog_fatfiscal AS FF "
            " JOIN fatlog_faturamento_relfat AS RF ON RF.NR_FAT = FF.NR_FAT "
            " JOIN fin_receita AS R ON R.nFAT = RF.nFat "
            " WHERE FF.NR_FISCAL = F.NR_FISCAL ORDER BY FF.NR_FAT, RF.nFat, R.NR_RECEITA LIMIT 1) AS vRECEITA "
            "FROM fiscal_arqlf AS F "
            "LEFT JOIN fiscal_arqlf_transp AS T ON T.NR_FISCAL = F.NR_FISCAL AND T.SIT_REG = 'E' "
            "LEFT JOIN fiscal_arqlf_transp_ctrls AS C ON C.IDTransp = T.IDTransp AND C.SIT_REG = 'E' "
            "LEFT JOIN fiscal_arqlf_transp_vol AS V ON V.IDtransp = T.IDTransp AND V.SIT_REG = 'E' "
            "LEFT JOIN derec_embalagem_idtipo AS E ON E.IDtEMB = V.IDtEMB "
            "LEFT JOIN sis_rs_fornecedor AS S ON S.CRS = F.CRS AND (S.IDcRS IS NULL OR S.IDcRS <> 4) "
            "WHERE F.NR_FISCAL = ? ORDER BY T.IDTransp DESC, V.IDvolume DESC LIMIT 1"),
        {p.NR_FISCAL.toLongLong()});
    // A pre-note number whose row is gone also leaves the note's fields blank, while NR_FISCAL
    // keeps the number. The query yields at most one row: the joins to transport, exit control and
    // volumes can multiply rows, and the descending order with LIMIT 1 keeps the highest
    // transport, then its highest volume row.
    if (nota.eof()) return p;
    p.IDtRS = nota["IDtRS"].texto();
    p.CRS = nota["CRS"].texto();
    p.CNOP = nota["CNOP"].texto();
    p.PRNF = nota["PRNF"].texto();
    p.NOME_PRENOTA = nota["NOME_PRENOTA"].texto();
    p.OFE = nota["OFE"].texto();
    p.OPERACAO_ESPECIFICA = nota["OPERACAO_ESPECIFICA"].texto();
    p.IDtPRNF = nota["IDtPRNF"].texto();
    p.cPART = nota["cPART"].texto();
    p.IDF_EM = nota["IDF_EM"].texto();
    // The words come from the code constant the remittance's note uses, not from a table, so a
    // code other than that constant's shows without words.
    p.IDENTIFICA_EMITENTE = NOTA_EMISSAO_PROPRIA.palavrasDe(p.IDF_EM);
    p.IDmDF = nota["IDmDF"].texto();
    p.ModDocFiscal = NOTA_MODELO_NFE.palavrasDe(p.IDmDF);
    p.IDsitdf = nota["IDSITDF"].texto();
    p.SITUACAODOCFISCAL = NOTA_DOCUMENTO_REGULAR.palavrasDe(p.IDsitdf);
    p.SERIE = nota["Serie"].texto();
    p.TLDF = nota["TLDF"].texto();
    p.LDF = nota["LDF"].texto();
    // Dates are kept as ISO text, for example 2026-12-01, and a Null date gives an empty string
    // instead of an invalid date's text.
    const auto dia = [&nota](const char* coluna) {
        return nota[coluna].ehNulo() ? QString() : nota[coluna].data().toString(Qt::ISODate);
    };
    p.DT_LDF = dia("DT_LDF");
    p.DT_VDF = dia("DT_VDF");
    p.IDtEMB = nota["IDtEMB"].texto();
    p.IDtransp = nota["IDTransp"].texto();
    // each code with its words, both empty without the code
    TransporteRemessa& t = p.transporte;
    CODIGO_E_TEXTO_COLUNA(nota, "ModFrete", t.ModFrete, "MODALIDADE_FRETE", t.MODALIDADE_FRETE);
    CODIGO_E_TEXTO_COLUNA(nota, "cFrete", t.cFrete, "NOME_FRETE", t.NOME_FRETE);
    CODIGO_E_TEXTO_COLUNA(nota, "IDtCTRLS", t.IDtCTRLS, "TIPO_CTRLS", t.TIPO_CTRLS);
    CODIGO_E_TEXTO_COLUNA(nota, "TTCM", t.TTCM, "TIPO_COLETA", t.TIPO_COLETA);
    CODIGO_E_TEXTO_COLUNA(nota, "cTP", t.cTP, "TRANSPORTADORA", t.TRANSPORTADORA);
    p.TIPO_EMB = nota["TIPO_EMB"].texto();
    p.QTD_VOL = nota["QTD_VOL"].ehNulo() ? QString() : nota["QTD_VOL"].decimal().textoPonto(0);
    p.DESTINATARIO = nota["RAZAO_SOCIAL"].texto();
    p.ETIQUETA = nota["ETIQUETA"].texto();
    p.IBM = nota["IBM"].texto();
    // Separates a pre-note without an operation code from one whose code has no text in its table;
    // both leave NATUREZA_OPERACAO without words, and this flag tells them apart.
    p.temNatureza = !nota["CNOP"].ehNulo();
    p.NATUREZA_OPERACAO = nota["NATUREZA_OPERACAO"].texto();
    // Kept as a database value, not text, so that Null (no receivable bills the note) stays
    // distinct from a receivable of zero.
    p.vRECEITA = nota["vRECEITA"];
    return p;
}

namespace {

// The protocol's items in item order, with their service order (SERIE_PECA, CTRL_INTERNO,
// SERIAL_CLIENTE, CCSP, RMR) and its restriction's divergent part number, product (CODIGO,
// NOME_PRODUTO, NCM, ORIG) and its sector, status text, and the party of the protocol's pre-note
// (its type IDtRS, and the customer row of its code: branch name or legal name).
Recordset LER_ITENS_PROTOCOLO(long long RMX)
{
    // The left joins keep an item in the list even when its order, product, status or pre-note is
    // not found. The subqueries return one row per item, putting a live row first but falling back
    // to another when none is live, so a retired sector or restriction still shows. IDpdRMX
    // settles the order of items that share an ITEM number.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT I.ITEM, I.NR_NFE, I.DT_NFE, I.vNFe, I.PN_CLIENTE, I.QTDE, I.OS_ADECLI, I.QTD_VOL, I.SIT_ITEM, "
            "I.CODPROD, I.IDpRnf, I.NR_OCC, I.LSTR, B.SERIE_PECA, B.CTRL_INTERNO, B.SERIAL_CLIENTE, B.CCSP, B.RMR, "
            "P.CODIGO, P.NOME_PRODUTO, P.NCM, P.ORIG, Z.STATUS, F.IDtRS, "
            "(SELECT S.NOME_SETOR FROM sis_rs_empresa_diretoria_depto_setor AS S WHERE S.cSetor = P.cSetor "
            " ORDER BY (S.SIT_REG = 'E') DESC LIMIT 1) AS NOME_SETOR, "
            "(SELECT CASE WHEN C.IDcRS IS NULL THEN NULL WHEN C.IDcRS = 4 THEN C.NOME_FILIAL ELSE C.RAZAO_SOCIAL END "
            " FROM sis_rs_cliente AS C WHERE C.CRS = F.CRS ORDER BY (C.SIT_REG = 'E') DESC LIMIT 1) AS RAZAO, "
            "(SELECT R.PN_DIVERGE FROM os_arquivo_restricao AS R WHERE R.NR_OS = I.OS_ADECLI "
            " ORDER BY (R.SIT_REG = 'E') DESC, R.RSTR DESC LIMIT 1) AS PN_DIVERGE "
            "FROM derec_rmx_reldados AS I "
            "LEFT JOIN fiscal_arqlf AS F ON F.NR_FISCAL = "
            " (SELECT MAX(L.NR_FISCAL) FROM fiscal_arqlf_arqsaida AS L WHERE L.RMX = I.RMX) "
            "LEFT JOIN os AS B ON B.NR_OS = I.OS_ADECLI LEFT JOIN sis_produto AS P ON P.CODPROD = I.CODPROD "
            "LEFT JOIN ztr_status AS Z ON Z.SPS = I.SPS WHERE I.RMX = ? ORDER BY I.ITEM, I.IDpdRMX"),
        {RMX});
}

}  // namespace

// Starts from 37 blanks and then writes by column number, so columns without a source (22, 25, 28
// to 30, 32, 33 and 35) keep their place and the following ones do not shift. A new field needs an
// entry here with an index below 37.
QStringList ItemProtocolo::celulas() const
{
    QStringList l;
    for (int c = 0; c < 37; ++c) l << QString();
    // Holds pointers to this item's own fields, so the pairs copy no text and are valid just for
    // the duration of the call.
    const std::pair<int, const QString*> colunas[] = {
        {0, &ITEM},        {1, &NR_NFE},     {2, &CODIGO},      {3, &NOME_PRODUTO}, {4, &PN_CLIENTE},
        {5, &QTDE},        {7, &OS_ADECLI},  {8, &SERIE_PECA},  {9, &CTRL_INTERNO}, {10, &SERIAL_CLIENTE},
        {11, &QTD_VOL},    {12, &SETOR},     {13, &SIT_ITEM},   {14, &CODPROD},     {15, &TIPO_RAZAO},
        {16, &RAZAO},      {17, &CCSP},      {18, &RMR},        {19, &NCM},         {20, &ORIG},
        {21, &IDpRnf},     {23, &DT_NFE},    {24, &vNFE},       {26, &NR_OCC},      {27, &LSTR},
        {31, &PN_DIVERGE}, {36, &STATUS},
    };
    for (const auto& [c, campo] : colunas) l[c] = *campo;
    // Columns 6 and 34 are the same for all items and have no field behind them: the kind of
    // order, and a fixed "SIM".
    l[6] = QStringLiteral("OS");
    l[34] = QStringLiteral("SIM");
    return l;
}

// Reads the whole list eagerly, so the result no longer depends on the recordset. A protocol
// without items gives an empty vector.
std::vector<ItemProtocolo> ITENS_PROTOCOLO(long long RMX)
{
    std::vector<ItemProtocolo> itens;
    for (Recordset rs = LER_ITENS_PROTOCOLO(RMX); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // The 21 values are matched by position to the first QString declaration of ItemProtocolo.
        // Since they share one type, reordering either side still compiles and puts texts in the
        // wrong columns; the remaining fields are therefore set by name below.
        ItemProtocolo i{t("ITEM"), t("NR_NFE"), t("CODIGO"), t("NOME_PRODUTO"), t("PN_CLIENTE"), t("QTDE"),
                        t("OS_ADECLI"), t("SERIE_PECA"), t("CTRL_INTERNO"), t("SERIAL_CLIENTE"), t("QTD_VOL"),
                        t("SIT_ITEM"), t("CODPROD"), t("CCSP"), t("RMR"), t("NCM"), t("ORIG"), t("IDpRnf"),
                        t("NR_OCC"), t("LSTR"), t("STATUS")};
        i.SETOR = t("NOME_SETOR");
        i.TIPO_RAZAO = services::PALAVRA_TIPO_RAZAO(rs["IDtRS"]);
        i.RAZAO = t("RAZAO");
        // A missing invoice date or value leaves its cell blank. A value of 1234.5 goes through
        // the money mask with two decimals, so it is text for display and not for arithmetic.
        if (!rs["DT_NFE"].ehNulo()) i.DT_NFE = rs["DT_NFE"].data().toString(QStringLiteral("dd/MM/yyyy"));
        if (!rs["vNFe"].ehNulo()) i.vNFE = texto::formatar(rs["vNFe"].decimal(), QStringLiteral("##,###,##0.00"));
        i.PN_DIVERGE = t("PN_DIVERGE");
        itens.push_back(std::move(i));
    }
    return itens;
}

// The early check for the screen, before the user confirms. It changes nothing, and a protocol
// that is not found passes, because ESTORNAR_REMESSA is what requires the stored status to match.
bool VERIFICAR_ESTORNO_REMESSA(const QString& PSE, long long RMX)
{
    const ProtocoloMantido p = LER_PROTOCOLO_REMESSA(RMX);
    if (!p.encontrado || p.IDtRMX != RMX_REMESSA_CTRLEPF.texto()) return true;
    // The order and dispatch arguments are 0 because this check concerns the remittance as a
    // whole. An empty NR_RMT converts to 0 as well.
    const QString recusa = RECUSA_POSTERIOR(PSE, 0, 0, p.NR_RMT.toLongLong());
    if (recusa.isEmpty()) return true;
    ui::mensagem(recusa);
    return false;
}

// Any exception leaves before the commit, so the unit of work ends without one and the steps
// already run do not stand. The caller must fill EstornoRemessa from one reading of the protocol,
// since the status, the numbers and the order list have to describe the same state.
void ESTORNAR_REMESSA(const EstornoRemessa& e)
{
    // Opened before the status check, so that the check and all the writes share one unit. An
    // empty SPS is passed as Null, to match a protocol stored without a status.
    db::UnidadeTrabalho unidade;
    // the protocol still stands as the screen read it: reversed or moved meanwhile, nothing is done
    core::EXIGIR_STATUS(QStringLiteral("DEREC_RMX"), QStringLiteral("RMX"), e.RMX, QStringLiteral("SPS"),
                        e.SPS.isEmpty() ? Valor() : Valor(e.SPS));
    // The status the orders and dispatches return to, worked out before anything is written: 382
    // for the remittance reversal. It is used only in the external-repair part below.
    const QString sps = STATUS_REMESSA(QStringLiteral("ESTORNAR"), e.PSE).SPS;
    // records a later step acted on since the remittance stay as they are
    if (e.IDtRMX == RMX_REMESSA_CTRLEPF.texto())
        if (const QString recusa = RECUSA_POSTERIOR(e.PSE, 0, 0, e.NR_RMT); !recusa.isEmpty())
            throw core::StatusAlterado(recusa);

    // the log, with the service orders of the live items, read before they go; the pre-note
    // cancelled and the protocol's rows deleted, as every protocol reversal does
    // (each step reports a failure under its own code and name)
    using plataforma::passoComCodigo;
    // Must come before the deletions: the detail rows are built from the live items, which are
    // gone after GRAVAR_DEREC_RMX_RELDADOS.
    passoComCodigo("Y-0454-00042", "GRAVAR_REG_ESTORNO", [&] {
        receiving::GRAVAR_REG_ESTORNO_RMX(e.PSE, e.RMX, e.CES, e.JUSTIFICATIVA,
                                          {"Y-0454-00043", "OBTER_DETALHE", "Y-0454-00044", "GRAVAR_REG_ESTORNO"});
    });
    passoComCodigo("Y-0454-00040", "ESTORNAR_FISCAL_ARQLF", [&] { receiving::ESTORNAR_PRENOTA_RMX(e.NR_FISCAL); });
    passoComCodigo("Y-0454-00041", "ESTORNAR_FISCAL_ARQLF_RELNOTA",
                   [&] { receiving::ESTORNAR_ITENS_PRENOTA_RMX(e.NR_FISCAL); });
    passoComCodigo("Y-0454-00026", "GRAVAR_DEREC_RMX_RELDADOS", [&] {
        receiving::EXCLUIR_PROTOCOLO_RMX(e.RMX);
        receiving::ESTORNAR_REGISTROS_PROTOCOLO_RMX(e.RMX);
    });

    // Protocols of another kind, or another reversal process, have no repair records to move back
    // and end here. They need this commit of their own; returning without it would undo the log
    // and the deletions.
    if (e.PSE != PSE_ESTORNAR_REMESSA.texto() || e.IDtRMX != RMX_REMESSA_CTRLEPF.texto()) {
        unidade.commit();
        return;
    }
    passoComCodigo("Y-0454-00033", "GRAVAR_OS_ARQUIVO_POSICAO", [&] {
        // Uses the orders loaded with the screen, since the protocol's items have just been
        // deleted and can no longer name them. The position and the repair record of an order move
        // together, so the two do not disagree on the status.
        for (long long os : e.ordens) {
            services::posicao_os::MUDAR_STATUS(os, sps.toLongLong());
            services::registro_ctrlepf::MUDAR_STATUS(os, sps.toLongLong());
        }
        // Leaves the lambda, not the reversal: the orders above are already moved, and control
        // goes on to the final commit. That is why the same test is repeated for the cancellation
        // below.
        if (e.NR_RMT == 0) return;
        // the dispatches of the remittance wait for a remittance again, and its records keep no
        // number of the remittance it cancels
        services::registro_ctrlepf::MUDAR_STATUS_ENVIOS_DA_REMESSA(e.NR_RMT, sps.toLongLong());
        services::registro_ctrlepf::TIRAR_DA_REMESSA(e.NR_RMT);
    });
    // The remittance record is cancelled last, after its dispatches and records have been released
    // by the same number.
    if (e.NR_RMT != 0)
        passoComCodigo("Y-0454-00040", "ESTORNAR_FISCAL_ARQLF", [&] { ESTORNAR_OS_CTRLEPF_RMT(e.NR_RMT); });
    unidade.commit();
}

}  // namespace external_repair
