/*
 * Builds the display texts of a goods receipt protocol, of its issuer and recipient, and of the
 * goods return tied to it. LER_DADOS_RMR first finds who issued the protocol's entry document,
 * because that decides which NF-e table the large second query joins, then copies the single row
 * into a DadosRmr. LER_EMITENTE_DESTINATARIO and LER_DEVMERC are separate lookups, keyed by party
 * and by protocol. The formatting helpers in between hold the Null rules for codes, dates and
 * stamps, and exibicao_rme.cpp uses them as well.
 */
#include "exibicao_rmr.h"
#include "legendas_registro.h"

#include "services/interno.h"
#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <map>

namespace receiving {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// Short local names for the two public formatters, which are defined further down.
QString data(const Valor& v)
{
    return TEXTO_DATA(v);
}
QString hora(const Valor& v)
{
    return TEXTO_HORA(v);
}

// A piece of a select list, not a whole query: it ends in a comma because the common columns
// follow it. It needs JUNCOES_ENVIO for its aliases and DEREC_RMR_POSICAO as A. It brings A.SPS,
// so with a send the status shown is the send's and not the protocol's.
const QString CONSULTA_ENVIO = QStringLiteral(
    "A.nENVIO, A.IDtENTREGA, A.IDtENVIO, A.dPSS, A.cSetor, A.CF_EVP, A.DT_EVP, A.HR_EVP, A.OBS_EVP, A.SIT_LDP, "
    "A.OBS_LDP, A.CF_LDP, A.DT_LDP, A.HR_LDP, UL.NOME AS NOME_LDP, A.sRNCP, A.CF_RNCP, A.DT_RNCP, A.HR_RNCP, "
    "A.OBS_RNCP, A.SPS, TE.TIPO_ENTREGA, TV.TIPO_ENVIO, "
    "DS.DESTINO_PSS, S.NOME_SETOR, S.cDepto, DP.NOME_DEPTO, PL.POSICAO_LDP, MR.RECUSA, UE.NOME AS NOME_ERMR, "
    "UR.NOME AS NOME_RNCP, ");
// The department is reached through the sector (S.cDepto), so S must be joined before DP, and a
// send without a sector shows no department either. The closing blank keeps the next join from
// running into this text.
const QString JUNCOES_ENVIO = QStringLiteral(
    "LEFT JOIN ztr_protocolo_envio_tipoentrega TE ON TE.IDtENTREGA = A.IDtENTREGA "
    "LEFT JOIN ztr_protocolo_envio TV ON TV.IDtENVIO = A.IDtENVIO "
    "LEFT JOIN ztr_protocolo_destino DS ON DS.dPSS = A.dPSS "
    "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = A.cSetor "
    "LEFT JOIN sis_rs_empresa_diretoria_depto DP ON DP.cDepto = S.cDepto "
    "LEFT JOIN ztr_protocolo_destino_posicao PL ON PL.SIT_LDP = A.SIT_LDP "
    "LEFT JOIN ztr_protocolo_motivo_recusa MR ON MR.sRNCP = A.sRNCP "
    "LEFT JOIN sis_srs_usuario UE ON UE.CUS = A.CF_EVP "
    "LEFT JOIN sis_srs_usuario UL ON UL.CUS = A.CF_LDP "
    "LEFT JOIN sis_srs_usuario UR ON UR.CUS = A.CF_RNCP ");

}  // namespace

// A Null code hides its text whatever the text column holds, so a description never appears
// without its code. With nulo "0", for instance, a Null type reads "0" beside an empty text.
void CODIGO_E_TEXTO(const Recordset& rs, const char* codigo, const char* texto, QString& campoCodigo,
                    QString& campoTexto, const QString& nulo)
{
    const Valor& c = rs[codigo];
    campoCodigo = c.ehNulo() ? nulo : c.texto();
    campoTexto = c.ehNulo() ? QString() : rs[texto].texto();
}

// Writes straight through the pointers of each entry, so both targets must be set and must outlive
// the call. Entries run in order; if two name the same target, the later one wins.
void CODIGOS_E_TEXTOS(const Recordset& rs, std::initializer_list<CampoCodigoTexto> campos)
{
    for (const CampoCodigoTexto& c : campos)
        CODIGO_E_TEXTO(rs, c.codigo, c.texto, *c.campoCodigo, *c.campoTexto, c.nulo);
}

QString TEXTO_DATA(const Valor& v)
{
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

// A stored value that does not read as a valid time is shown as it stands instead of vanishing.
QString TEXTO_HORA(const Valor& v)
{
    if (v.ehNulo()) return {};
    const QTime t = v.hora();
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.texto();
}

// The parts depend on each other from left to right: no name gives nothing at all, no date gives
// the name alone even when a time is stored, and no time gives name and date. With separator "-" a
// full stamp reads name-dd/MM/yyyy-HH:mm:ss.
QString LEGENDA_NOME_DATA_HORA(const Valor& nome, const Valor& d, const Valor& h, const QString& separador)
{
    if (nome.ehNulo()) return {};
    if (d.ehNulo()) return nome.texto();
    if (h.ehNulo()) return nome.texto() + separador + data(d);
    return nome.texto() + separador + data(d) + separador + hora(h);
}

// With envio the main row is found by nENVIO, yet the issuer is still looked up by RMR. Both
// numbers must therefore belong to the same protocol, or the NF-e table would be picked for a
// different document. Without envio, nENVIO is not used.
DadosRmr LER_DADOS_RMR(long long RMR, long long nENVIO, bool envio, bool recusa)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the issuer code of the protocol's live entry document, the lowest number first
    G_SQL = QStringLiteral(
        "SELECT F.IDF_EM FROM FISCAL_ARQLF F INNER JOIN FISCAL_ARQLF_ARQENTRADA E ON "
        "E.NR_FISCAL = F.NR_FISCAL WHERE F.SIT_REG = 'E' AND E.RMR = ? ORDER BY F.NR_FISCAL LIMIT 1");
    const Recordset emissor = G_CONEXAO.consultar(G_SQL, {RMR});
    QString idfEm;
    // Three outcomes are kept apart: empty when there is no live entry document, "99" when the
    // document has no issuer code, otherwise the code itself.
    if (!emissor.eof()) idfEm = emissor["IDF_EM"].ehNulo() ? QStringLiteral("99") : emissor["IDF_EM"].texto();
    // True for the company's own NF-e. It switches both the selected columns and the table behind
    // alias N, so columns read later must match it.
    const bool proprio = idfEm == QLatin1String("0");

    // The text is put together from two switches. envio chooses the driving table: the send's
    // position row A with the protocol D joined to it, or D itself. proprio chooses which NF-e
    // table stands behind N. DT_NFe, HR_NFe and the RNF columns exist just with proprio, NR_DF and
    // DT_DF just without it, and the send columns just with envio; the reads below repeat these
    // conditions.
    G_SQL =
        QStringLiteral("SELECT ") + (envio ? CONSULTA_ENVIO : QStringLiteral("D.SPS, ")) +
        QStringLiteral(
            "D.RMR, D.IDtRMR, D.IDtPSS, D.IDtRMERC, D.SitRMERC, D.QTD_Itens, D.DT_EDF, D.HR_EDF, D.DT_EM, D.HR_EM, "
            "T.TIPO_RMR, M.TIPO_RMERC, MS.SITUACAO_RMERC, PT.TIPO_PROTOCOLO, UC.NOME AS NOME_CUS, X.VNRXML, "
            "X.DT_EM AS DT_XML, X.HR_EM AS HR_XML, UX.NOME AS NOME_XML, E.NR_FISCAL, F.PRNF, F.IDtPRNF, F.CNOP, "
            "F.tpNF, F.IDF_EM, F.OFE, F.TLDF, F.IDsitDF, F.DT_LDF, F.DT_VDF, F.dSaiEnt, F.hSaiEnt, F.IDmDF, F.IDtRS, "
            "F.CRS, F.CMZ, PN.NOME_PRENOTA, PTP.TIPO_PRENOTA, NO.NATUREZA_OPERACAO, IE.IDENTIFICAO_EMISSOR, "
            "MD.mDF, MD.MODELO_FISCAL, SD.SITUACAO AS SIT_DOC, O.OPERACAO_ESPECIFICA, O.IDtOFE, OT.TIPO_OFE, "
            "LD.LDF, TR.IDTransp, TR.ModFrete, TR.cFrete, TR.cTP, MF.MODALIDADE_FRETE, FR.NOME_FRETE, "
            "TP.RAZAO_SOCIAL AS TRANSPORTADORA, Z.STATUS, ") +
        (proprio ? QStringLiteral("N.DT_EM AS DT_NFe, N.HR_EM AS HR_NFe, URNF.NOME AS NOME_RNF, N.DT_RNF, N.HR_RNF ")
                 : QStringLiteral("N.NR_DF, N.DT_DF ")) +
        (envio ? QStringLiteral("FROM DEREC_RMR_POSICAO A ") + JUNCOES_ENVIO +
                     QStringLiteral("LEFT JOIN DEREC_RMR D ON D.RMR = A.RMR ")
               : QStringLiteral("FROM DEREC_RMR D ")) +
        QStringLiteral(
            "LEFT JOIN DEREC_RMR_IDTIPO T ON T.IDtRMR = D.IDtRMR "
            "LEFT JOIN derec_rmerc_idtipo M ON M.IDtRMERC = D.IDtRMERC "
            "LEFT JOIN derec_rmerc_sit MS ON MS.SitRMERC = D.SitRMERC "
            "LEFT JOIN ztr_protocolo_idtipo PT ON PT.IDtPSS = D.IDtPSS "
            "LEFT JOIN sis_srs_usuario UC ON UC.CUS = D.CUS "
            "LEFT JOIN FISCAL_ARQXML_ENTRADA X ON X.RMR = D.RMR "
            "LEFT JOIN sis_srs_usuario UX ON UX.CUS = X.CUS "
            "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = D.RMR "
            "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN ztr_prenota PN ON PN.PRNF = F.PRNF "
            "LEFT JOIN ztr_prenota_idtipo PTP ON PTP.IDtPRNF = F.IDtPRNF "
            "LEFT JOIN fiscalztr_natoperacao NO ON NO.CNOP = F.CNOP "
            "LEFT JOIN fiscalztr_idf_em IE ON IE.IDF_EM = F.IDF_EM "
            "LEFT JOIN FISCALZTR_MODELODOCFISCAL MD ON MD.IDmDF = F.IDmDF "
            "LEFT JOIN fiscalztr_sitdf SD ON SD.IDsitDF = F.IDsitDF "
            "LEFT JOIN FISCALZTR_OFE O ON O.OFE = F.OFE "
            "LEFT JOIN fiscalztr_ofe_idtipo OT ON OT.IDtOFE = O.IDtOFE "
            "LEFT JOIN fiscalztr_tldf LD ON LD.TLDF = F.TLDF ") +
        (proprio ? QStringLiteral("LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = E.NR_FISCAL "
                                  "LEFT JOIN sis_srs_usuario URNF ON URNF.CUS = N.CF_RNF ")
                 : QStringLiteral("LEFT JOIN FISCAL_ARQLF_NFE_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL ")) +
        QStringLiteral(
            "LEFT JOIN FISCAL_ARQLF_TRANSP TR ON TR.NR_FISCAL = F.NR_FISCAL "
            "LEFT JOIN sis_transporte_modfrete MF ON MF.ModFrete = TR.ModFrete "
            "LEFT JOIN sis_transporte_frete FR ON FR.cFrete = TR.cFrete "
            "LEFT JOIN sis_rs_transportadora TP ON TP.cRS = TR.cTP ") +
        (envio ? QStringLiteral("LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.nENVIO = ? AND A.SIT_REG = 'E' ")
               : QStringLiteral("LEFT JOIN ztr_status Z ON Z.SPS = D.SPS WHERE D.RMR = ? AND D.SIT_REG = 'E' ")) +
        // the live entry document first, then the lowest number; the first XML entry
        QStringLiteral("ORDER BY (F.SIT_REG = 'E') DESC, E.NR_FISCAL, X.VNRXML, TR.IDTransp, N.NR_FISCAL LIMIT 1");
    // Either form of the text holds exactly one placeholder, in its WHERE clause, so one value is
    // bound: the send's number or the protocol's. The joins can multiply the row by documents, XML
    // entries and transport groups, and the ORDER BY decides which single row is left.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {envio ? Valor(nENVIO) : Valor(RMR)});
    DadosRmr d;
    // Set before the end-of-data test, so the issuer code comes back even when the protocol or
    // send is not found. Once a row is found, the IDF_EM entry below replaces it with the row's
    // own code, empty when Null; idfEm keeps the first answer for the choices further down.
    d.IDF_EM = idfEm;
    if (rs.eof()) return d;
    d.encontrado = true;

    const QString zero = QStringLiteral("0");
    d.RMR = rs["RMR"].texto();
    // each code with its text; a type, status, kind or freight mode without a code reads "0"
    CODIGOS_E_TEXTOS(rs, {
                             {"IDtRMR", "TIPO_RMR", &d.IDtRMR, &d.TIPO_RMR, zero},
                             {"IDtPSS", "TIPO_PROTOCOLO", &d.IDtPSS, &d.TIPO_PROTOCOLO, zero},
                             {"SPS", "STATUS", &d.SPS, &d.STATUS, zero},
                             {"IDtRMERC", "TIPO_RMERC", &d.IDtRMERC, &d.TIPO_RMERC, zero},
                             {"PRNF", "NOME_PRENOTA", &d.PRNF, &d.NOME_PRENOTA},
                             {"IDtPRNF", "TIPO_PRENOTA", &d.IDtPRNF, &d.TIPO_PRENOTA},
                             {"CNOP", "NATUREZA_OPERACAO", &d.CNOP, &d.NATUREZA_OPERACAO},
                             {"SitRMERC", "SITUACAO_RMERC", &d.SitRMERC, &d.SITUACAO_RMERC, zero},
                             {"cFrete", "NOME_FRETE", &d.cFRETE, &d.NOME_FRETE},
                             {"cTP", "TRANSPORTADORA", &d.cTP, &d.TRANSPORTADORA},
                             {"IDF_EM", "IDENTIFICAO_EMISSOR", &d.IDF_EM, &d.IDENTIFICAO_EMISSOR},
                             {"ModFrete", "MODALIDADE_FRETE", &d.MODFRETE, &d.MODALIDADE_FRETE, zero},
                             {"OFE", "OPERACAO_ESPECIFICA", &d.OFE, &d.OPERACAO_ESPECIFICA},
                             {"TLDF", "LDF", &d.TLDF, &d.LDF},
                             {"IDtOFE", "TIPO_OFE", &d.IDtOFE, &d.TIPO_OFE},
                             {"IDsitDF", "SIT_DOC", &d.IDsitdf, &d.SITUACAODOCFISCAL},
                         });
    // A Null count leaves the field at its initial value.
    if (!rs["QTD_Itens"].ehNulo()) d.QTDEITENS = rs["QTD_Itens"].texto();
    d.FC_EM = LEGENDA_NOME_DATA_HORA(rs["NOME_CUS"], rs["DT_EM"], rs["HR_EM"], QStringLiteral(" - "));

    // the goods receipt's date and time; nothing without a date
    if (!rs["DT_EDF"].ehNulo())
        d.DT_HR_EM_RMERC =
            data(rs["DT_EDF"]) + (rs["HR_EDF"].ehNulo() ? QString() : QStringLiteral(" - ") + hora(rs["HR_EDF"]));

    d.NR_FISCAL = rs["NR_FISCAL"].texto();

    d.IDtransp = rs["IDTransp"].ehNulo() ? zero : rs["IDTransp"].texto();

    // Tests idfEm and not d.IDF_EM: the row may fall back to a document that is no longer live,
    // while idfEm comes from a live one. It also guarantees that NR_DF was selected, since "1"
    // excludes proprio. The number is padded to nine digits, so 1234 reads "000001234", and the
    // date is shown just together with a number.
    if (idfEm == QLatin1String("1")) {
        const Valor& nr = rs["NR_DF"];
        d.NR_NFE = nr.ehNulo() ? QString() : plataforma::texto::formatar(nr.decimal(), QStringLiteral("000000000"));
        if (!nr.ehNulo()) d.DT_NFE = data(rs["DT_DF"]);
    }

    d.VNRXML = rs["VNRXML"].texto();
    // This stamp and the one of FC_RNF use "-" without blanks, unlike the other stamps here.
    d.FC_XML = LEGENDA_NOME_DATA_HORA(rs["NOME_XML"], rs["DT_XML"], rs["HR_XML"], QStringLiteral("-"));

    d.TpNf = rs["tpNF"].texto();
    d.DT_LDF = data(rs["DT_LDF"]);
    d.DT_VDF = data(rs["DT_VDF"]);
    // proprio must hold before these columns are touched, because the other form of the query does
    // not select them. The second test asks that the row's own document is the company's too.
    if (proprio && d.IDF_EM == QLatin1String("0")) {
        d.DATA_EMISSAO = data(rs["DT_NFe"]);
        d.HORA_EMISSAO = hora(rs["HR_NFe"]);
        d.FC_RNF = LEGENDA_NOME_DATA_HORA(rs["NOME_RNF"], rs["DT_RNF"], rs["HR_RNF"], QStringLiteral("-"));
    }
    d.dSaiEnt = data(rs["dSaiEnt"]);
    d.hSaiEnt = hora(rs["hSaiEnt"]);
    d.IDmDF = rs["IDmDF"].texto();
    d.MDF = rs["IDmDF"].ehNulo() ? QString() : rs["mDF"].texto();
    // The description needs both the id and the model code; if either is Null it stays empty.
    d.MODELO_FISCAL = rs["IDmDF"].ehNulo() || rs["mDF"].ehNulo() ? QString() : rs["MODELO_FISCAL"].texto();

    // A party code means nothing without its type, because the type selects the party table.
    // Without one, CRS and CMZ read "0" even if the row holds values.
    const bool semTipo = rs["IDtRS"].ehNulo();
    d.IDtRS = rs["IDtRS"].texto();
    d.CRS = semTipo || rs["CRS"].ehNulo() ? zero : rs["CRS"].texto();
    d.CMZ = semTipo || rs["CMZ"].ehNulo() ? zero : rs["CMZ"].texto();

    // The send's columns are part of the query just in this case. Otherwise d.envio stays unset,
    // which tells the caller that no send was read.
    if (envio) {
        EnvioRmr& e = d.envio.emplace();
        e.nENVIO = rs["nENVIO"].texto();
        CODIGOS_E_TEXTOS(rs, {
                                 {"IDtENTREGA", "TIPO_ENTREGA", &e.IDtENTREGA, &e.TIPO_ENTREGA},
                                 {"IDtENVIO", "TIPO_ENVIO", &e.IDtENVIO, &e.TIPO_ENVIO},
                                 {"dPSS", "DESTINO_PSS", &e.dPSS, &e.DESTINO_PSS},
                                 {"cSetor", "NOME_SETOR", &e.cSetor, &e.NOME_SETOR},
                                 {"cDepto", "NOME_DEPTO", &e.cDepto, &e.NOME_DEPTO},
                                 {"SIT_LDP", "POSICAO_LDP", &e.SIT_LDP, &e.POSICAO_LDP},
                             });
        e.FC_EVP = LEGENDA_NOME_DATA_HORA(rs["NOME_ERMR"], rs["DT_EVP"], rs["HR_EVP"], QStringLiteral(" - "));
        e.OBS_EVP = rs["OBS_EVP"].texto();
        e.FC_LDP = LEGENDA_NOME_DATA_HORA(rs["NOME_LDP"], rs["DT_LDP"], rs["HR_LDP"], QStringLiteral(" - "));
        // Worked out whether or not recusa holds, so the caller can learn of a refusal without
        // asking for its details. The name comes from the user table, so a refusal whose user code
        // finds no user does not count here.
        e.recusaRegistrada = !rs["NOME_RNCP"].ehNulo() && !rs["DT_RNCP"].ehNulo() && !rs["HR_RNCP"].ehNulo();
        // Nested in the send's block: recusa without envio leaves d.recusa unset.
        if (recusa) {
            RecusaRmr& r = d.recusa.emplace();
            r.OBS_LDP = rs["OBS_LDP"].texto();
            r.FC_RNCP = LEGENDA_NOME_DATA_HORA(rs["NOME_RNCP"], rs["DT_RNCP"], rs["HR_RNCP"], QStringLiteral(" - "));
            r.OBS_RNCP = rs["OBS_RNCP"].texto();
            CODIGO_E_TEXTO(rs, "sRNCP", "RECUSA", r.sRNCP, r.RECUSA);
        }
    }
    return d;
}

namespace {

// The party table of each party type that has one.
const std::map<QString, QString>& tabelasDasPartes()
{
    // The single list of party types with a register, read by the check and the lookup below so
    // that they cannot disagree. A table name cannot be bound as a parameter and is joined into
    // the SQL text, so new entries must be fixed names. Each table needs the columns the lookup
    // selects, among them CRS, NOME_FILIAL and IDcRS.
    static const std::map<QString, QString> TABELAS{
        {"1", "SIS_RS_CLIENTE"}, {"4", "SIS_RS_FORNECEDOR"}, {"10", "SIS_RS_EMPRESA"}, {"28", "sis_rs_forestrangeiro"}};
    return TABELAS;
}

}  // namespace

bool TIPO_DE_PARTE_COM_CADASTRO(const QString& IDtRS)
{
    return tabelasDasPartes().count(IDtRS) > 0;
}

// IDF_EM decides the sides. With "0" the company EMPRESA issues and the registered party receives;
// with "1" it is the other way round. With another code the party is still looked up, but neither
// side is filled.
EmitenteDestinatario LER_EMITENTE_DESTINATARIO(const QString& IDtRS, const QString& CRS, const QString& IDF_EM,
                                               const QString& EMPRESA)
{
    EmitenteDestinatario e;
    const auto& TABELAS = tabelasDasPartes();
    const auto tabela = TABELAS.find(IDtRS);
    // Nothing to look up is not the same as not found: this return leaves encontrado at its
    // initial value, while a search that finds no row sets it to false.
    if (CRS.isEmpty() || tabela == TABELAS.end()) return e;

    // The row is taken whatever its registration state, so documents of a party no longer active
    // still show its name.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.CMZ, A.IDcRS, E.CADASTRO, G.TIPO_RS FROM ") +
            tabela->second +
            QStringLiteral(" A LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS "
                           "LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1"),
        {plataforma::regras::chaveDeBusca(CRS)});
    if (rs.eof()) {
        e.encontrado = false;
        return e;
    }
    // A branch shows its branch name, but just when the company name is present: a Null
    // RAZAO_SOCIAL gives an empty name even if NOME_FILIAL is filled.
    const QString nome = rs["RAZAO_SOCIAL"].ehNulo()                         ? QString()
                         : rs["CADASTRO"].texto() == QLatin1String("FILIAL") ? rs["NOME_FILIAL"].texto()
                                                                             : rs["RAZAO_SOCIAL"].texto();
    // Keeps a Null column apart from an empty text, so the caller can tell that there is no value
    // to show.
    const auto seHouver = [&rs](const char* campo) {
        return rs[campo].ehNulo() ? std::nullopt : std::optional<QString>(rs[campo].texto());
    };
    // CMZ and IDcRS are handed back just here, where the registered party is the recipient; for a
    // third party's document they stay unset.
    if (IDF_EM == QLatin1String("0")) {
        e.TIPO_RS_EMIT = QStringLiteral("EMPRESA");
        e.EMITENTE = EMPRESA;
        e.TIPO_RS_DEST = seHouver("TIPO_RS");
        e.CMZ = seHouver("CMZ");
        if (!rs["IDcRS"].ehNulo()) e.IDcRS = rs["IDcRS"].inteiro();
        e.DESTINATARIO = nome;
    } else if (IDF_EM == QLatin1String("1")) {
        e.TIPO_RS_DEST = QStringLiteral("EMPRESA");
        e.DESTINATARIO = EMPRESA;
        e.TIPO_RS_EMIT = seHouver("TIPO_RS");
        e.EMITENTE = nome;
    }
    return e;
}

// The protocol number is held by the entry link table, not by the return itself, hence the inner
// join. If several live returns are linked to it, the lowest nDevMerc is shown; if there is none,
// the result comes back with its initial values.
DevMercRmr LER_DEVMERC(long long RMR)
{
    DevMercRmr d;
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.nDevMerc, A.IDeDevMerc, A.IDtDevMerc, A.mDevMerc, A.Tp_Dev, A.sEmbDevMerc, A.aDevMerc, A.TE, "
            "A2.ESPECIE_DEVMERC, A3.TIPO_DEVMERC, A5.MOTIVO_DevMerc, A4.TIPO_DEV, A6.SITUACAO_EMBDevMerc, "
            "A7.ACAO_DevMerc, "
            "A8.NOME_ESTOQUE FROM devmerc A INNER JOIN devmerc_arqlf_entrada A1 ON A1.nDevMerc = A.nDevMerc "
            "LEFT JOIN devmercztr_idespecie A2 ON A2.IDeDevMerc = A.IDeDevMerc "
            "LEFT JOIN devmercztr_idtipo A3 ON A3.IDtDevMerc = A.IDtDevMerc "
            "LEFT JOIN devmercztr_dev A4 ON A4.Tp_Dev = A.Tp_Dev "
            "LEFT JOIN devmerc_motivo A5 ON A5.mDevMerc = A.mDevMerc "
            "LEFT JOIN devmercztr_embalagem A6 ON A6.sEmbDevMerc = A.sEmbDevMerc "
            "LEFT JOIN devmercztr_acao A7 ON A7.aDevMerc = A.aDevMerc "
            "LEFT JOIN estoqueztr_tipo A8 ON A8.TE = A.TE "
            "WHERE A.SIT_REG = 'E' AND A1.RMR = ? ORDER BY A.nDevMerc LIMIT 1"),
        {RMR});
    if (rs.eof()) return d;
    d.nDevMerc = rs["nDevMerc"].texto();
    // These codes pass no replacement for Null, unlike the "0" given to several codes of the
    // protocol.
    CODIGO_E_TEXTO(rs, "IDeDevMerc", "ESPECIE_DEVMERC", d.IDeDevMerc, d.ESPECIE_DEVMERC);
    CODIGO_E_TEXTO(rs, "IDtDevMerc", "TIPO_DEVMERC", d.IDtDevMerc, d.TIPO_DEVMERC);
    CODIGO_E_TEXTO(rs, "mDevMerc", "MOTIVO_DevMerc", d.mDevMerc, d.MOTIVO_DevMerc);
    CODIGO_E_TEXTO(rs, "Tp_Dev", "TIPO_DEV", d.Tp_Dev, d.TIPO_DEV);
    CODIGO_E_TEXTO(rs, "sEmbDevMerc", "SITUACAO_EMBDevMerc", d.sEmbDevMerc, d.SITUACAO_EMBDevMerc);
    CODIGO_E_TEXTO(rs, "aDevMerc", "ACAO_DevMerc", d.aDevMerc, d.ACAO_DevMerc);
    CODIGO_E_TEXTO(rs, "TE", "NOME_ESTOQUE", d.TE, d.NOME_ESTOQUE);
    return d;
}

}  // namespace receiving
