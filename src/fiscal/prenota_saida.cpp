/*
 * Writes the rows of an outgoing pre-note, each writer handing on the key that the next one needs.
 * The header insert yields NR_FISCAL, which the reference and transport rows take; the transport
 * key then goes to the exit control, the carrier and the volume row, and the volume key to the
 * numbered volumes. SIT_REG 'E' marks a live row: every insert sets it and every check for an
 * existing row filters on it. The transport-group writers look for a live row before inserting, so
 * running the sequence again does not double that group, whereas the header and the reference are
 * inserted without such a check.
 */
#include "prenota_saida.h"

#include "services/meridano.h"

#include "relacao_protocolo.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace fiscal {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

}  // namespace

// The column list mixes literals with bound values. A column added or moved must change at the
// same position in the VALUES list and, where it is a ?, in the order of v, or later values land
// in the wrong columns.
long long GRAVAR_CABECALHO_PRENOTA(const CabecalhoPrenota& c)
{
    QString colunas, marcas;
    Parametros totais;
    // A column name cannot be a bound parameter, so each total puts its name into the SQL text and
    // only its value into the parameters. Two totals add two names and ", ?, ?"; an empty list
    // leaves just the fixed columns.
    for (const auto& [coluna, valor] : c.totais) {
        colunas += QStringLiteral(", ") + plataforma::db::identificador(coluna);
        marcas += QStringLiteral(", ?");
        totais.push_back(valor);
    }
    const QString sql =
        QStringLiteral(
            "INSERT INTO FISCAL_ARQLF (PRNF, IDtPRNF, QTD_IPRNF, TLDF, OFE, cPART, CE, IDtRS, IDcRS, CRS, CMZ, "
            "tpNF, IDF_EM, IDmDF, IDSITDF, Serie, SubSerie, NF_SF, DT_LDF, DT_VDF, CNOP, Versao, id, cUF, "
            "indPag, dEmi, dSaiEnt, hSaiEnt, idDest, cMunFG, tpImp, tpEmis, tpAmb, FinNFe, indFinal, indPres, "
            "procEmi, dhCont, Xjust, verProc, refNfe, PSE, CUS, DT_EM, HR_EM, SPS, CFOP, SIT_REG") +
        colunas +
        QStringLiteral(
            ") VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 1, 0, ?, 1, ?, NULL, 'N', ?, ?, ?, '4.00', 'NFe', ?, ?, "
            "NULL, NULL, NULL, ?, ?, '1', '1', '1', '1', '0', '9', '3', NULL, NULL, ?, ?, ?, ?, ?, ?, ?, ?, 'E'") +
        marcas + QStringLiteral(")");
    Parametros v = {c.PRNF,  c.IDtPRNF, c.QTD_IPRNF,  c.OFE,    c.cPART,  c.CE,         c.IDtRS,
                    c.IDcRS, c.CRS,     c.CMZ,        c.IDmDF,  c.Serie,  Valor(c.dia), Valor(c.dia.addDays(1830)),
                    c.CNOP,  c.cUF,     c.indPag,     c.idDest, c.cMunFG, c.verProc,    c.refNfe,
                    c.PSE,   c.CUS,     Valor(c.dia), c.hora,   c.SPS,    c.CFOP};
    // The marks of the totals stand after the last fixed one, so their values must come last as
    // well, in the order in which the loop added the names.
    v.insert(v.end(), totais.begin(), totais.end());
    const long long nrFiscal = services::inserirMeridano(sql, v);
    // The link row refers to the header by its key, so it can only follow the insert.
    if (c.RMX) GRAVAR_RELACAO_PROTOCOLO_FISCAL(QStringLiteral("fiscal_arqlf_arqsaida"), nrFiscal, c.RMX);
    return nrFiscal;
}

void GRAVAR_REFERENCIA_PRENOTA(const ReferenciaPrenota& r)
{
    services::inserirMeridano(
        QStringLiteral("INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, ORDEM_COMPRA, ITEM, "
                       "PN_CLIENTE, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
        {r.NR_FISCAL, r.CTRL, r.NR_CTRL, r.DT_CTRL, r.ORDEM_COMPRA, r.ITEM, r.PN_CLIENTE});
}

// An existing live row is handed back untouched: ModFrete, cTP and cFrete are stored only when the
// row is new. With several live rows the lowest key wins, so repeated calls agree on the same one.
long long GRAVAR_TRANSPORTE_PRENOTA(long long NR_FISCAL, const Valor& ModFrete, const Valor& cTP, const Valor& cFrete)
{
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT IDTransp FROM FISCAL_ARQLF_TRANSP WHERE SIT_REG = 'E' AND "
                                                   "NR_FISCAL = ? ORDER BY IDTransp LIMIT 1"),
                                    {NR_FISCAL});
    // A stored key of 0 counts as no row and leads to the insert.
    if (!rs.eof() && rs["IDTransp"].inteiro() != 0) return rs["IDTransp"].inteiro();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cTP, cFrete, SIT_REG) "
                       "VALUES (?, ?, ?, ?, 'E')"),
        {NR_FISCAL, ModFrete, cTP, cFrete});
}

// The first control written stays: when a live one exists, the new IDtCTRLS and TTCM are dropped.
void GRAVAR_CONTROLE_SAIDA_PRENOTA(long long IDtransp, const Valor& IDtCTRLS, const Valor& TTCM)
{
    if (!services::consultarMeridano(
             QStringLiteral("SELECT IDTransp FROM fiscal_arqlf_transp_ctrls WHERE SIT_REG = 'E' AND IDTransp = ? "
                            "LIMIT 1"),
             {IDtransp})
             .eof())
        return;
    services::inserirMeridano(
        QStringLiteral("INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES (?, ?, ?, "
                       "'E')"),
        {IDtransp, IDtCTRLS, TTCM});
}

// Copies the carrier's data into the group instead of pointing to the register, so later changes
// to the carrier do not reach a pre-note that already has its copy.
void GRAVAR_PORTADOR_PRENOTA(long long IDtransp, const QString& cTP)
{
    const Valor transportadora = plataforma::regras::chaveDeBusca(cTP);
    if (transportadora.ehNulo() || IDtransp == 0) return;
    if (!services::consultarMeridano(
             QStringLiteral("SELECT IDTransp FROM fiscal_arqlf_transp_portador WHERE SIT_REG = 'E' AND "
                            "IDTransp = ? LIMIT 1"),
             {IDtransp})
             .eof())
        return;
    // The postal-code tables are left joined so that a carrier without a complete address is still
    // found, with the missing parts null. B is there only to lead from the postal code to the
    // city.
    const Recordset t = services::consultarMeridano(
        QStringLiteral(
            "SELECT T.CNPJ, T.CPF, T.RAZAO_SOCIAL, T.IE, C.ENDERECO, M.cMun, U.UF FROM sis_rs_transportadora AS T "
            "LEFT JOIN ztr_cep AS C ON C.IDcep = T.IDcep LEFT JOIN ztr_bairro AS B ON B.cBAIRRO = C.cBAIRRO "
            "LEFT JOIN ztr_cidade AS M ON M.cMun = B.cMun LEFT JOIN ztr_uf AS U ON U.cUF = M.cUF "
            "WHERE T.SIT_REG = 'E' AND T.CRS = ? LIMIT 1"),
        {transportadora});
    if (t.eof()) return;
    services::inserirMeridano(
        QStringLiteral("INSERT INTO fiscal_arqlf_transp_portador (IDTransp, CNPJ, CPF, TRANSPORTADOR, IE, ENDERECO, "
                       "cMun, UF, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {IDtransp, t["CNPJ"], t["CPF"], t["RAZAO_SOCIAL"], t["IE"], t["ENDERECO"], t["cMun"], t["UF"]});
}

// Unlike the other transport writers, this one updates the live row it finds, but only its count:
// IDtEMB is stored for a new row alone.
long long GRAVAR_VOLUME_PRENOTA(long long IDtransp, const Valor& IDtEMB, const Valor& QTD_VOL)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT IDvolume FROM FISCAL_ARQLF_TRANSP_VOL WHERE SIT_REG = 'E' AND "
                       "IDtransp = ? ORDER BY IDvolume LIMIT 1"),
        {IDtransp});
    if (rs.eof())
        return services::inserirMeridano(
            QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDtransp, IDtEMB, QTD_VOL, SIT_REG) VALUES "
                           "(?, ?, ?, 'E')"),
            {IDtransp, IDtEMB, QTD_VOL});
    const long long volume = rs["IDvolume"].inteiro();
    core::ConexaoDoEscopo conexao(MERIDANO);
    // SIT_REG is always assigned, so the SET clause is never empty. A count of 3 gives "SET
    // QTD_VOL = ?, SIT_REG = 'E'" with the parameters 3 and the key; a null count drops the first
    // part and its parameter, which keeps the stored count.
    G_SQL = QStringLiteral("UPDATE FISCAL_ARQLF_TRANSP_VOL SET %1SIT_REG = 'E' WHERE IDvolume = ? AND SIT_REG = 'E'")
                .arg(QTD_VOL.ehNulo() ? QString() : QStringLiteral("QTD_VOL = ?, "));
    Parametros v;
    if (!QTD_VOL.ehNulo()) v.push_back(QTD_VOL);
    v.push_back(volume);
    G_CONEXAO.executar(G_SQL, v);
    return volume;
}

// A volume row that already has live numbers is left as it is, even if TOTAL has changed since.
// The answer is then 0, the same as for a TOTAL of zero or less, where the loop does not run.
long long GRAVAR_VOLUMES_NUMERADOS_PRENOTA(long long IDvolume, long long TOTAL)
{
    if (!services::consultarMeridano(
             QStringLiteral("SELECT IDlacre FROM FISCAL_ARQLF_TRANSP_VOL_LACRES WHERE SIT_REG = 'E' AND "
                            "IDvolume = ? LIMIT 1"),
             {IDvolume})
             .eof())
        return 0;
    long long lacre = 0;
    // Three digits is a minimum width, not a limit: 12 becomes "012" and 1000 stays "1000".
    const QString total = QStringLiteral("%1").arg(TOTAL, 3, 10, QLatin1Char('0'));
    for (long long n = 1; n <= TOTAL; ++n)
        lacre = services::inserirMeridano(
            QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP_VOL_LACRES (IDvolume, NR_VOL, VOL_NF, VOL_TOTAL, "
                           "SIT_REG) VALUES (?, ?, ?, ?, 'E')"),
            {IDvolume, n, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), total});
    return lacre;
}

}  // namespace fiscal
