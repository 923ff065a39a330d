/*
 * Reads what a shipment screen shows, both for a shipment being created and for a protocol already
 * concluded; its own statements only select. For a new shipment, the nature found on the
 * customer's invoice is handed back to the caller, who passes it on to the step that derives CFOP,
 * exit nature and OFE. For a concluded one, the RMX number is the key of separate readers for
 * protocol, transport and first unit, and small pure functions turn the protocol's values into
 * flags. Queries run either on the global G_CONEXAO with their text in the global G_SQL, which
 * needs a ConexaoDoEscopo open around them, or through services::consultarMeridano. An absent
 * optional means "not found", which callers must keep apart from an empty text.
 */
#include "prenota_rmx.h"
#include "codigos.h"
#include "nomes_rmx.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "fiscal/totais_prenota.h"
#include "fiscal/tributos.h"
#include "receiving/comum.h"
#include "services/meridano.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "platform/valor.h"

namespace billing {

using plataforma::regras::chaveDeBusca;

namespace {

// Name of the connection that holds the installation's fiscal configuration and the Simples
// Nacional rates; the other queries here run on MERIDANO.
const QString CONFMRD = QStringLiteral("CONFMRD");

// Only an empty text gives way to the fallback: a stored "0" or "N" is kept as it is.
QString textoOu(const Valor& v, const QString& faltando)
{
    const QString t = v.textoBruto();
    return t.isEmpty() ? faltando : t;
}

// Who made a protocol and when, from its row's CUS, the user's NOME as USUARIO, DT_EM and HR_EM:
// "USUARIO - dd/mm/yyyy - hh:mm:ss"; empty for a protocol of no user, nothing for a user without
// a row.
std::optional<QString> criador(const Recordset& rs)
{
    // The order of these two tests separates the cases: without a CUS the join finds no name
    // either, so testing USUARIO first would answer nothing for a protocol that simply has no
    // user.
    if (rs["CUS"].ehNulo()) return QString();
    if (rs["USUARIO"].ehNulo()) return std::nullopt;
    QString c = rs["USUARIO"].textoBruto();
    if (!rs["DT_EM"].ehNulo()) {
        c += QStringLiteral(" - ") + services::portoes::textoData(rs["DT_EM"]);
        // The time is nested under the date, so a row with a time but no date shows the user's
        // name alone.
        if (!rs["HR_EM"].ehNulo()) c += QStringLiteral(" - ") + rs["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss"));
    }
    return c;
}

// Text that is not a whole number also answers 0, so the result cannot tell a stored 0 from a
// missing value. Use it only where both mean the same to the caller.
long long numeroOuZero(const Valor& v)
{
    return plataforma::regras::inteiro(v.textoBruto()).value_or(0);
}

// A code and the name shown for it: both empty without the code.
void codigoENome(const Recordset& rs, const char* codigo, const char* nome, QString& c, QString& n)
{
    // Both outputs are written on every call, so a structure that is filled again does not keep
    // the name of an earlier code.
    c = rs[QLatin1String(codigo)].textoBruto();
    n = c.isEmpty() ? QString() : rs[QLatin1String(nome)].textoBruto();
}

// The freight codes of a row (columns MODFRETE, cFRETE, IDtCTRLS, CTP, TTCM) with their names.
void lerFrete(const Recordset& rs, FreteRmx& f)
{
    // Serves two queries, the customer's freight settings and the stored transport group, since
    // both structures derive from FreteRmx. Each query must answer all ten columns under these
    // names, which is why the transport query gives aliases to its freight columns.
    codigoENome(rs, "MODFRETE", "MODALIDADE_FRETE", f.MODFRETE, f.MODALIDADE_FRETE);
    codigoENome(rs, "cFRETE", "NOME_FRETE", f.cFRETE, f.NOME_FRETE);
    codigoENome(rs, "IDtCTRLS", "TIPO_CTRLS", f.IDtCTRLS, f.TIPO_CTRLS);
    codigoENome(rs, "CTP", "TRANSPORTADORA", f.cTP, f.TRANSPORTADORA);
    codigoENome(rs, "TTCM", "TIPO_COLETA", f.TTCM, f.TIPO_COLETA);
}

// The NF-e columns come from a LEFT JOIN, so a configuration without an NF-e row still counts as
// found: series and verProc fall back to "1" and the issuer's state code to 0.
DadosPartes::Configuracao lerConfiguracao(const Recordset& rs)
{
    DadosPartes::Configuracao c;
    c.cRT = textoOu(rs["cRT"], QStringLiteral("0"));
    c.cTF = numeroOuZero(rs["cTF"]);
    c.UF_Orig = rs["UF_Orig"].textoBruto();
    c.SERIE_NFE = textoOu(rs["SERIE"], QStringLiteral("1"));
    c.CUF_EMITENTE = numeroOuZero(rs["cUF"]);
    c.cMunFG = rs["cMunFG"].textoBruto();
    c.VERPROC_NFE = textoOu(rs["verProc"], QStringLiteral("1"));
    return c;
}

// A Simples Nacional rate as the family's screens show it: two places, half away from zero.
Decimal taxaSimples(const Valor& v)
{
    // For example 1.385 becomes 1.39. A Null column gives a default Decimal, so once the bracket's
    // row is found the rate counts as read; only a missing row leaves it absent.
    return v.ehNulo() ? Decimal() : v.decimal().arredondado(2, plataforma::Arredondamento::MetadeAcima);
}

}  // namespace

// Works in stages, each leaving its fields absent when its row is missing: fiscal configuration,
// rates by tax regime, own company's name, recipient with the customer's settings, and last the
// customer process, which depends on the settings just read.
DadosPartes LER_EMITENTE_DESTINATARIO(const EntradaPartes& e)
{
    DadosPartes d;
    if (e.PRNF.isEmpty()) {
        d.semPrenota = true;
        return d;
    }
    {
        // The inner block ends this connection's scope before the rate lookups and the later
        // scopes begin. Rows must be read inside it, as lerConfiguracao does.
        core::ConexaoDoEscopo conexao(CONFMRD);
        // With several active configurations for the installation, the lowest idFISCAL wins.
        G_SQL = QStringLiteral(
            "SELECT A.cRT, A.cTF, A.cMunFG, A.UF_Orig, B.cUF, B.SERIE, B.verProc "
            "FROM CONFMRD_FISCAL A LEFT JOIN CONFMRD_FISCAL_NFe B ON B.idFISCAL = A.idFISCAL "
            "WHERE A.SIT_REG = 'E' AND A.cRSS = ? ORDER BY A.idFISCAL, B.idFISCAL LIMIT 1");
        const Recordset rs = G_CONEXAO.consultar(G_SQL, {e.cRSS});
        if (!rs.eof()) d.configuracao = lerConfiguracao(rs);
    }
    // A missing configuration gives an empty regime, which takes the Simples Nacional branch
    // together with the "0" of an unset cRT. The branch for "3" is therefore reached only with a
    // configuration present, and may dereference it without a test.
    const QString regime = d.configuracao ? d.configuracao->cRT : QString();
    if (regime != QLatin1String("3")) {
        // The installation's bracket is looked up first, because the rates table is keyed by
        // bracket and not by installation. When no active row has the bracket, all three rates
        // stay absent.
        const long long faixa =
            core::BUSCAR_CONFIGURACAO_NUMERO(QStringLiteral("CONFMRD_FISCAL_SN"), QStringLiteral("TFA_SN"), e.cRSS);
        core::ConexaoDoEscopo conexao(CONFMRD);
        G_SQL = QStringLiteral(
            "SELECT pPIS, pCofins, pICMS FROM CONFMRD_FISCAL_SN_TRIBUTOS WHERE SIT_REG = 'E' AND TFA_SN = ? "
            "LIMIT 1");
        const Recordset rs = G_CONEXAO.consultar(G_SQL, {faixa});
        if (!rs.eof()) {
            d.ALIQUOTA_PIS = taxaSimples(rs["pPIS"]);
            d.ALIQUOTA_COFINS = taxaSimples(rs["pCofins"]);
            d.ALIQUOTA_ICMS_SIMPLES = taxaSimples(rs["pICMS"]);
        }
    } else {
        // The ICMS rate of the Simples Nacional is left absent under this regime; only PIS and
        // COFINS are looked up, by the configuration's cTF.
        d.ALIQUOTA_PIS = fiscal::BUSCAR_ALIQUOTA_PIS(3, d.configuracao->cTF);
        d.ALIQUOTA_COFINS = fiscal::BUSCAR_ALIQUOTA_COFINS(3, d.configuracao->cTF);
    }

    // This scope lasts to the end of the function: the company, recipient, packing and process
    // queries all rely on it.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT RAZAO_SOCIAL FROM SIS_RS_EMPRESA WHERE CRS = ? LIMIT 1");
    if (const Recordset rs = G_CONEXAO.consultar(G_SQL, {chaveDeBusca(e.CRS_EMPRESA)}); !rs.eof())
        d.EMITENTE = rs["RAZAO_SOCIAL"].textoBruto();

    // The first flag decides whether customer columns and joins enter the statement at all; the
    // second picks which financial and freight tables they come from, those for pre-note 20 or
    // those for the other pre-notes.
    const bool cliente = e.IDtRS == QLatin1String("1");
    const bool comercio = e.PRNF == QLatin1String("20");
    G_SQL = QStringLiteral(
        "SELECT A.RAZAO_SOCIAL, A.NOME_FILIAL, A.ETIQUETA, A.CLASSE, A.CNPJ, A.CPF, A.IE, A.RG, "
        "A1.TIPO_RS, A2.CADASTRO, F.UF");
    // These columns use aliases that exist only through the customer joins added further down
    // under the same flag, and they are read back under it too. A column added here needs its join
    // there, or the statement fails for customers.
    if (cliente)
        G_SQL += QStringLiteral(
            ", C3.IBM, T.PARTCOD, T.TENF, T.SerialPROD, T.IDtSerialPROD, F1.OPFI, F1.Tpar, "
            "T1.MODFRETE, T1.IDtCTRLS, T1.cFRETE, T1.CTP, T1.TTCM, T2.MODALIDADE_FRETE, "
            "T3.NOME_FRETE, T4.TIPO_CTRLS, T5.TIPO_COLETA, B.OPERACAO_FINANCEIRA, B1.FORMA_OPFI, "
            "B2.TIPO_OPFI, K.RAZAO_SOCIAL AS TRANSPORTADORA, X.TFC");
    G_SQL += QStringLiteral(" FROM ") + receiving::comum::tabelaDaParte(e.IDtRS) + QStringLiteral(" A");
    // The state is reached step by step from postal code to district, city and state. As these are
    // left joins, a gap anywhere in the chain leaves UF empty but still answers the recipient.
    G_SQL += QStringLiteral(
        " LEFT JOIN sis_rs_idtipo A1 ON A1.IDtRS = A.IDtRS "
        "LEFT JOIN sis_rs_idcadastro A2 ON A2.IDcRS = A.IDcRS "
        "LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep "
        "LEFT JOIN ZTR_BAIRRO Br ON Br.cBAIRRO = C.cBAIRRO "
        "LEFT JOIN ZTR_CIDADE S ON S.cMun = Br.cMun "
        "LEFT JOIN ZTR_UF F ON F.cUF = S.cUF");
    if (cliente)
        G_SQL += QStringLiteral(
                     " LEFT JOIN sis_rs_cliente_especifico_ibm C3 ON C3.CRS = A.CRS "
                     "LEFT JOIN sis_rs_cliente_fiscal T ON T.CRS = A.CRS "
                     "LEFT JOIN %1 F1 ON F1.cRS = A.CRS "
                     "LEFT JOIN %2 T1 ON T1.CRS = A.CRS "
                     "LEFT JOIN sis_transporte_modfrete T2 ON T2.MODFRETE = T1.MODFRETE "
                     "LEFT JOIN sis_transporte_frete T3 ON T3.cFRETE = T1.cFRETE "
                     "LEFT JOIN derec_ctrls_idtipo T4 ON T4.IDtCTRLS = T1.IDtCTRLS "
                     "LEFT JOIN derec_ctrls_ttcm T5 ON T5.TTCM = T1.TTCM "
                     "LEFT JOIN finztr_opfi B ON B.OPFI = F1.OPFI "
                     "LEFT JOIN finztr_opfi_FORMA B1 ON B1.fOPFI = F1.fOPFI "
                     "LEFT JOIN finztr_opfi_TIPO B2 ON B2.tOPFI = B1.tOPFI "
                     "LEFT JOIN sis_rs_transportadora K ON K.CRS = T1.CTP "
                     "LEFT JOIN finztr_fat_tfc X ON X.cTFC = F1.cTFC")
                     .arg(comercio ? QStringLiteral("sis_rs_cliente_financeiro_CREDCOM")
                                   : QStringLiteral("sis_rs_cliente_financeiro_FATSERV"),
                          comercio ? QStringLiteral("sis_rs_cliente_fiscal_FRETE_COM")
                                   : QStringLiteral("sis_rs_cliente_fiscal_frete_serv"));
    G_SQL += QStringLiteral(" WHERE A.CRS = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {chaveDeBusca(e.CRS)});
    // Without a recipient row both destinatario and cliente stay absent, and the process lookup
    // below falls back to the IBM flag the caller sent.
    if (!rs.eof()) {
        DadosPartes::Destinatario t;
        t.TIPO_RS = rs["TIPO_RS"].textoBruto();
        // a row without a corporate name names no recipient, not even its branch
        if (!rs["RAZAO_SOCIAL"].textoBruto().isEmpty())
            t.DESTINATARIO = rs["CADASTRO"].textoBruto() == QLatin1String("FILIAL") ? rs["NOME_FILIAL"].textoBruto()
                                                                                    : rs["RAZAO_SOCIAL"].textoBruto();
        t.UF = rs["UF"].textoBruto();
        // A class other than "F" or "J", including the "0" put in for an empty one, leaves both
        // document fields absent, which is different from a person or company whose document is
        // empty.
        t.CLASSE = textoOu(rs["CLASSE"], QStringLiteral("0"));
        if (t.CLASSE == QLatin1String("F")) {
            t.IERG = rs["RG"].textoBruto();
            t.CNPJCPF = rs["CPF"].textoBruto();
        } else if (t.CLASSE == QLatin1String("J")) {
            t.IERG = rs["IE"].textoBruto();
            t.CNPJCPF = rs["CNPJ"].textoBruto();
        }
        t.ETIQUETA = rs["ETIQUETA"].textoBruto();
        d.destinatario = t;
        // Stored for every recipient found, customer or not. For a non-customer it keeps the
        // structure's defaults, so its IBM is empty and the process lookup below is skipped even
        // if the caller sent "S".
        DadosCliente c;
        if (cliente) {
            c.SIGLA_TFC = rs["TFC"].textoBruto();
            c.Opfi = rs["OPFI"].textoBruto();
            c.TIPO_OPFI = rs["TIPO_OPFI"].textoBruto();
            c.FORMA_OPFI = rs["FORMA_OPFI"].textoBruto();
            c.OPERACAO_FINANCEIRA = rs["OPERACAO_FINANCEIRA"].textoBruto();
            c.TPAR = rs["Tpar"].textoBruto();
            c.IBM = rs["IBM"].textoBruto();
            c.PARTCOD = textoOu(rs["PARTCOD"], QStringLiteral("N"));
            c.TENF = rs["TENF"].textoBruto();
            c.SERIALPROD = textoOu(rs["SerialPROD"], QStringLiteral("N"));
            c.IDtSERIALPROD = textoOu(rs["IDtSerialPROD"], QStringLiteral("N"));
            lerFrete(rs, c);
        }
        if (cliente) {
            G_SQL = QStringLiteral("SELECT TIPO_EMB FROM derec_embalagem_idtipo WHERE IDtEMB = 1 LIMIT 1");
            // A row whose text is Null also keeps the default packing text, just as a missing row
            // does.
            if (const Recordset emb = G_CONEXAO.consultar(G_SQL); !emb.eof() && !emb["TIPO_EMB"].ehNulo())
                c.TIPO_EMB = emb["TIPO_EMB"].textoBruto();
        }
        // an own company or another party takes none of a customer's settings
        d.cliente = c;
    }
    // The flag read from the customer's record takes precedence over the one the caller sent,
    // which counts only when no recipient was read.
    const QString ibm = d.cliente ? d.cliente->IBM : e.IBM;
    if (ibm == QLatin1String("S") && !e.LSTR.isEmpty() && e.CCSP != QLatin1String("26") &&
        e.CCSP != QLatin1String("37")) {
        G_SQL = QStringLiteral(
            "SELECT A.CP_IBM, B.PS_IBM FROM derec_ibm_lstr A "
            "LEFT JOIN ibm_processos B ON B.cp_ibm = A.cp_ibm "
            "WHERE A.SIT_REG = 'E' AND A.LSTR = ? LIMIT 1");
        // A key found without a matching process gives an empty PSIBM; a key without an active row
        // leaves it absent.
        if (const Recordset p = G_CONEXAO.consultar(G_SQL, {e.LSTR}); !p.eof()) d.PSIBM = p["PS_IBM"].textoBruto();
    }
    return d;
}

// ---------------------------------------------------------------------------------------------
// The defaults of a new shipment

std::optional<NotaDoEnvio> LER_NOTA_DO_ENVIO(const EntradaNovoEnvio& e)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The document number sits in the third-party NF-e table while party, model and entry flags
    // sit in the fiscal header, so both rows must exist: this is an inner join, unlike the left
    // joins used elsewhere here.
    G_SQL = QStringLiteral(
        "SELECT A.DT_DF, F.CNOP FROM FISCAL_ARQLF_NFe_TERCEIRO A "
        "JOIN FISCAL_ARQLF F ON F.NR_FISCAL = A.NR_FISCAL "
        "WHERE A.NR_DF = ? AND F.IDtRS = ? AND F.CRS = ? AND A.SIT_REG = 'E' "
        "AND F.IDmDF = 55 AND F.TLDF = 0 AND F.IDF_EM = 1 ORDER BY F.NR_FISCAL LIMIT 1");
    const Recordset rs =
        G_CONEXAO.consultar(G_SQL, {chaveDeBusca(e.NR_NFE), chaveDeBusca(e.IDtRS), chaveDeBusca(e.CRS)});
    if (rs.eof()) return std::nullopt;
    NotaDoEnvio n;
    n.DT_NFE = services::portoes::textoData(rs["DT_DF"]);
    if (!rs["CNOP"].ehNulo()) n.CNOP = rs["CNOP"].textoBruto();
    return n;
}

// The order matters: the general lookup fills CFOP and exit nature, the return rule may then
// replace both, and the OFE is worked out last from the CFOP that resulted. Entry nature "15" with
// "DIVERGENTE" and status "3" gives 18 and "5.903", and the OFE follows "5.903"; with status "7"
// the looked-up values stand.
DefaultsEnvio DEFINIR_DEFAULTS_ENVIO(const EntradaNovoEnvio& e, const QString& CNOP)
{
    DefaultsEnvio d;
    // An empty or non-numeric nature goes into the lookups as 0, while the return rule below
    // compares the text itself.
    const long long cnop = plataforma::regras::inteiro(CNOP).value_or(0);
    d.CFOPS = fiscal::BUSCAR_CFOP_NATUREZA_OPERACAO(cnop, e.UF_Dest, e.UF_Orig).value_or(QString());
    d.CNOPS = QString::number(fiscal::BUSCAR_NATUREZA_OPERACAO_SAIDA(cnop));
    const QString& situacao = e.SIT_ITEM;
    // An empty situation is not among the known ones, so under entry nature "15" it is treated as
    // a return whatever the return status.
    const bool conhecida = situacao == QLatin1String("SEM GARANTIA") || situacao == QLatin1String("OK") ||
                           situacao == QLatin1String("DIVERGENTE");
    const bool devolucao = CNOP == QLatin1String("15") &&
                           ((situacao == QLatin1String("DIVERGENTE") && e.StDev != QLatin1String("7")) || !conhecida);
    if (devolucao) {
        d.CNOPS = QStringLiteral("18");
        d.CFOPS = QStringLiteral("5.903");
    }
    // The context must match these texts exactly, accents included; any other text, an empty one
    // too, gets "36".
    if (e.CONTEXTO == QStringLiteral("CTRLE DE PRODUÇÃO")) d.IDtPSS = QStringLiteral("31");
    else if (e.CONTEXTO == QStringLiteral("SERVIÇO")) d.IDtPSS = QStringLiteral("35");
    else d.IDtPSS = QStringLiteral("36");
    // A CFOP lookup that found nothing leaves CFOPS empty, so the OFE stays absent too. The nature
    // passed is still the entry one, even when the return rule has changed the exit nature.
    if (!e.PRNF.isEmpty() && !d.CFOPS.isEmpty())
        d.OFE = QString::number(
            fiscal::DEFINIR_OFE_PRENOTA(plataforma::regras::inteiro(e.PRNF).value_or(0), d.CFOPS, cnop));
    return d;
}

std::optional<ProcessoIbm> LER_PROCESSO_IBM(const QString& LSTR)
{
    // An empty key answers before any connection is opened.
    if (LSTR.isEmpty()) return std::nullopt;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT A.CP_IBM, A.SPGIBM, D1.PS_IBM, A.SELS FROM derec_ibm_lstr A "
        "LEFT JOIN ibm_processos D1 ON D1.cp_ibm = A.cp_ibm "
        "WHERE A.SIT_REG = 'E' AND A.LSTR = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {LSTR});
    if (rs.eof()) return std::nullopt;
    ProcessoIbm p;
    // The process comes from a left join, so a key row without its process still answers, with an
    // empty name, while the week, code and SELS come from the key row itself.
    p.PSIBM = rs["PS_IBM"].textoBruto();
    p.SEMANA = rs["SPGIBM"].textoBruto();
    p.CODIGO_PROCESSO_IBM = numeroOuZero(rs["CP_IBM"]);
    p.SELS = textoOu(rs["SELS"], QStringLiteral("N"));
    return p;
}

std::optional<QString> TIPO_RMX_DA_RAZAO(const QString& IDtRS)
{
    if (IDtRS == QLatin1String("1")) return QStringLiteral("1");
    if (IDtRS == QLatin1String("10")) return QStringLiteral("2");
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// A concluded protocol

namespace {

// Only Null takes the fallback text; a stored zero goes through the format. The fallback is the
// caller's because the protocol shows "0,00" and the unit "0".
QString moeda(const Valor& v, const QString& semValor)
{
    return v.ehNulo() ? semValor : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
}

}  // namespace

// Built once, on the first call, and returned by reference to a static that lives as long as the
// program. It skips table entries without a column, the same test LER_PROTOCOLO_RMX applies, so
// label number i belongs to total number i.
const QStringList& TOTAIS_RMX()
{
    // the pre-note's own label table: the totals the header stores
    static const QStringList rotulos = [] {
        QStringList r;
        for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
            if (*c.coluna) r << QString::fromLatin1(c.rotulo);
        return r;
    }();
    return rotulos;
}

std::optional<ProtocoloRmx> LER_PROTOCOLO_RMX(long long RMX)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Each piece starts with its comma because the list is inserted right after FL.CFOP; an empty
    // list would still leave a valid statement. The names come from the fiscal table of totals,
    // and the RMX itself is bound as a parameter.
    QString totais;
    for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
        if (*c.coluna) totais += QStringLiteral(", FL.") + QLatin1String(c.coluna);
    // The joins can yield several rows for one protocol; the ordering takes the lowest
    // pre-invoice, then its lowest billing and receivable. Billing is a chain from pre-invoice to
    // NR_FAT to nFat to receivable, so a missing link empties what follows it. The additional
    // data's live test sits in its join: moved to the WHERE, it would drop protocols without such
    // data.
    G_SQL = QStringLiteral(
                "SELECT C.RMX, C.IDtRMX, C.DT_EM, C.HR_EM, C.CUS, C.SPS, U.NOME AS USUARIO, F.NR_FISCAL, "
                "FL.PRNF, FL.OFE, FL.cPART, FL.IDtRS, FL.CRS, FL.CNOP, FL.CFOP%1, DA.infAdFisco, DA.infAdCpl, C3.IBM, "
                "NO.NATUREZA_OPERACAO, PN.NOME_PRENOTA, PT.TIPO_PRENOTA, PP.TIPO_PROTOCOLO, "
                "RCF.NR_FAT, RCF.vTotServ, RCF.vTotVda, RCF.vTotFat, RCL.nFat, RC.NR_RECEITA, RC.vRECEITA, "
                "RC.FORMA_OPFI, RC.TIPO_OPFI, RC.OPERACAO_FINANCEIRA, RC.Tpar, RC.DT_VCTO, RC.MOEDA_PADRAO, "
                "T.TIPO_RS, A.TIPO_RMX, "
                "Z.STATUS "
                "FROM DEREC_RMX C "
                "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = C.CUS "
                "LEFT JOIN fiscal_arqlf_arqsaida F ON F.RMX = C.RMX "
                "LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL "
                "LEFT JOIN fiscal_arqlf_dadosad DA ON DA.NR_FISCAL = F.NR_FISCAL AND DA.SIT_REG = 'E' "
                "LEFT JOIN sis_rs_cliente_especifico_ibm C3 ON C3.CRS = FL.CRS "
                "LEFT JOIN fiscalztr_natoperacao NO ON NO.CNOP = FL.CNOP "
                "LEFT JOIN ztr_prenota PN ON PN.PRNF = FL.PRNF "
                "LEFT JOIN ztr_prenota_idtipo PT ON PT.IDtPRNF = FL.IDtPRNF "
                "LEFT JOIN ztr_protocolo_idtipo PP ON PP.IDtPSS = C.IDtPSS "
                "LEFT JOIN fatlog_fatfiscal RCF ON RCF.NR_FISCAL = F.NR_FISCAL "
                "LEFT JOIN fatlog_faturamento_relfat RCL ON RCL.NR_FAT = RCF.NR_FAT "
                "LEFT JOIN fin_receita RC ON RC.nFat = RCL.nFat "
                "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = FL.IDtRS "
                "LEFT JOIN DEREC_RMX_IDTIPO A ON A.IDtRMX = C.IDtRMX "
                "LEFT JOIN ZTR_STATUS Z ON Z.SPS = C.SPS "
                "WHERE C.SIT_REG = 'E' AND C.RMX = ? "
                "ORDER BY F.NR_FISCAL, RCF.NR_FAT, RC.NR_RECEITA LIMIT 1")
                .arg(totais);
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RMX});
    if (rs.eof()) return std::nullopt;
    ProtocoloRmx p;
    p.RMX = rs["RMX"].textoBruto();
    p.IDtRMX = rs["IDtRMX"].textoBruto();
    p.TIPO_RMX = p.IDtRMX.isEmpty() ? QString() : rs["TIPO_RMX"].textoBruto();
    p.NR_FISCAL = rs["NR_FISCAL"].textoBruto();
    p.IBM = rs["IBM"].textoBruto();
    p.IDtRS = rs["IDtRS"].textoBruto();
    p.TIPO_RS = p.IDtRS.isEmpty() ? QString() : rs["TIPO_RS"].textoBruto();
    p.CRS = rs["CRS"].textoBruto();
    p.CODIGO_PARTICIPANTE = numeroOuZero(rs["cPART"]);
    // Tests for Null and not for empty or zero, so a stored nature 0 is kept as a code.
    if (!rs["CNOP"].ehNulo()) {
        p.CNOP = rs["CNOP"].textoBruto();
        p.NATUREZA_OPERACAO = rs["NATUREZA_OPERACAO"].textoBruto();
    }
    p.CRIADOR = criador(rs);
    p.PRNF = rs["PRNF"].textoBruto();
    p.NOME_PRENOTA = rs["NOME_PRENOTA"].textoBruto();
    p.TIPO_PRENOTA = rs["TIPO_PRENOTA"].textoBruto();
    p.TIPO_PROTOCOLO = rs["TIPO_PROTOCOLO"].textoBruto();
    p.OFE = rs["OFE"].textoBruto();
    p.CFOP = rs["CFOP"].textoBruto();
    p.infAdFisco = rs["infAdFisco"].textoBruto();
    p.infAdCpl = rs["infAdCpl"].textoBruto();
    p.STATUS = rs["STATUS"].textoBruto();
    p.SPS = rs["SPS"].textoBruto();
    // Must walk the table with the same test as the column list above: a column read here but not
    // selected there would be missing from the row, and a different order would put amounts under
    // the wrong labels of TOTAIS_RMX.
    for (const fiscal::CampoTotal& c : fiscal::CAMPOS_TOTAIS_PRENOTA())
        if (*c.coluna) p.totais << moeda(rs[QLatin1String(c.coluna)], QStringLiteral("0,00"));
    p.vRECEITA = moeda(rs["vRECEITA"], QStringLiteral("0,00"));
    p.nFat = rs["nFat"].textoBruto();
    p.NR_FAT = rs["NR_FAT"].textoBruto();
    p.NR_RECEITA = rs["NR_RECEITA"].textoBruto();
    p.vTotServ = moeda(rs["vTotServ"], QStringLiteral("0,00"));
    p.vTotVda = moeda(rs["vTotVda"], QStringLiteral("0,00"));
    p.vTotFat = moeda(rs["vTotFat"], QStringLiteral("0,00"));
    p.FORMA_OPFI = rs["FORMA_OPFI"].textoBruto();
    p.TIPO_OPFI = rs["TIPO_OPFI"].textoBruto();
    p.OPERACAO_FINANCEIRA = rs["OPERACAO_FINANCEIRA"].textoBruto();
    p.TPAR = rs["Tpar"].textoBruto();
    p.DT_VCTO = services::portoes::textoData(rs["DT_VCTO"]);
    p.MOEDA = rs["MOEDA_PADRAO"].textoBruto();
    return p;
}

// A receivable counts only together with a billing record: NR_FAT "12" with NR_RECEITA "0" gives
// "SIM" and "NÃO", and an empty NR_FAT gives "NÃO" twice. The returned braces fill FATURAR and
// COBRAR by position, so the order of those fields matters.
FaturamentoProtocoloRmx FATURAMENTO_DO_PROTOCOLO_RMX(const ProtocoloRmx& p)
{
    const auto sim = [](bool v) { return v ? QStringLiteral("SIM") : QStringLiteral("NÃO"); };
    const bool cobrado = !p.NR_RECEITA.isEmpty() && p.NR_RECEITA != QLatin1String("0");
    return {sim(!p.NR_FAT.isEmpty()), sim(!p.NR_FAT.isEmpty() && cobrado)};
}

// The cells are positional and must keep the order of the list's columns. Sorting first on DT_RRNC
// IS NULL puts undated refusals at the end, since that test is 0 for a dated row and 1 for an
// undated one; RMX settles equal dates. A creator without a user row becomes an empty cell here.
LinhasRmx LISTAR_RMX_RECUSADOS()
{
    LinhasRmx linhas;
    for (Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT C.RMX, C.CUS, C.DT_EM, C.HR_EM, C.DT_RRNC, C.QTD_I, C.TIPO_ENTREGA, "
                            "U.NOME AS USUARIO, A.TIPO_RMX FROM DEREC_RMX C "
                            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = C.CUS "
                            "LEFT JOIN DEREC_RMX_IDTIPO A ON A.IDtRMX = C.IDtRMX "
                            "WHERE C.SPS = ? AND C.SIT_REG = 'E' "
                            "ORDER BY C.DT_RRNC IS NULL, C.DT_RRNC, C.RMX"),
             {SPS_RMX_RECUSADO_EMBALAGEM.valor()});
         !rs.eof(); rs.moveNext())
        linhas.push_back({{rs["RMX"].textoBruto(), criador(rs).value_or(QString()), rs["TIPO_RMX"].textoBruto(),
                           rs["DT_RRNC"].ehNulo() ? QString() : services::portoes::textoData(rs["DT_RRNC"]),
                           rs["QTD_I"].textoBruto(), rs["TIPO_ENTREGA"].textoBruto()}});
    return linhas;
}

// Only the protocol's own live test is in the WHERE. Those of the transport group and its control
// are in their joins, so a cancelled group reads as no group instead of hiding the protocol. Where
// several match, the lowest transport key and then the lowest control kind are taken.
std::optional<TransporteProtocoloRmx> LER_TRANSPORTE_PROTOCOLO_RMX(long long RMX)
{
    // the pre-invoice is the protocol's first, as LER_PROTOCOLO_RMX takes it
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT B.IDtENTREGA, E.TIPO_ENTREGA, T.IDTransp, T.ModFrete AS MODFRETE, "
                       "F1.MODALIDADE_FRETE, T.cFrete AS cFRETE, F2.NOME_FRETE, T.cTP AS CTP, "
                       "K.RAZAO_SOCIAL AS TRANSPORTADORA, S.IDtCTRLS, S1.TIPO_CTRLS, S.TTCM, S2.TIPO_COLETA "
                       "FROM DEREC_RMX C "
                       "LEFT JOIN DEREC_RMX_POSICAO B ON B.RMX = C.RMX "
                       "LEFT JOIN ztr_protocolo_envio_tipoentrega E ON E.IDtENTREGA = B.IDtENTREGA "
                       "LEFT JOIN fiscal_arqlf_arqsaida F ON F.RMX = C.RMX "
                       "LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.NR_FISCAL = F.NR_FISCAL AND T.SIT_REG = 'E' "
                       "LEFT JOIN sis_transporte_modfrete F1 ON F1.ModFrete = T.ModFrete "
                       "LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFrete "
                       "LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP "
                       "LEFT JOIN fiscal_arqlf_transp_ctrls S ON S.IDTransp = T.IDTransp AND S.SIT_REG = 'E' "
                       "LEFT JOIN derec_ctrls_idtipo S1 ON S1.IDtCTRLS = S.IDtCTRLS "
                       "LEFT JOIN derec_ctrls_ttcm S2 ON S2.TTCM = S.TTCM "
                       "WHERE C.SIT_REG = 'E' AND C.RMX = ? "
                       "ORDER BY F.NR_FISCAL, T.IDTransp, S.IDtCTRLS LIMIT 1"),
        {RMX});
    if (rs.eof()) return std::nullopt;
    TransporteProtocoloRmx t;
    codigoENome(rs, "IDtENTREGA", "TIPO_ENTREGA", t.IDtENTREGA, t.TIPO_ENTREGA);
    t.IDtransp = rs["IDTransp"].textoBruto();
    lerFrete(rs, t);
    return t;
}

// The first unit is the one with the lowest ITEM, and within it the lowest purchase order item.
// Service order, restriction, return status and product all hang on OS_ADECLI by left joins, so a
// unit without a service order still answers its invoice data.
std::optional<UnidadeRmx> LER_PRIMEIRA_UNIDADE_RMX(long long RMX)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT A.NR_NFE, A.DT_NFE, A.SIT_ITEM, A.NR_OCC, B.CCSP, B1.RSTR, B1.PN_DIVERGE, "
        "B1A.VEM_IBM, B2.StDEV, B.CODPROD, C1.PN_CLIENTE, D.CP_IBM, D1.PS_IBM, O.OCC, "
        "R.ITEM AS ITEM_OCC, R.vVDA, R.vServ, SD.STATUS_DEV, RS.NOME_RSTR "
        "FROM DEREC_RMX_RELDADOS A "
        "LEFT JOIN os B ON B.NR_OS = A.OS_ADECLI "
        "LEFT JOIN os_arquivo_restricao B1 ON B1.NR_OS = A.OS_ADECLI "
        "LEFT JOIN os_arquivo_restricao_rstr RS ON RS.RSTR = B1.RSTR "
        "LEFT JOIN os_arquivo_restricao_posicao B1A ON B1A.NR_OS = A.OS_ADECLI "
        "LEFT JOIN os_arquivo_posicao B2 ON B2.NR_OS = A.OS_ADECLI "
        "LEFT JOIN osztr_stdev SD ON SD.StDEV = B2.StDEV "
        "LEFT JOIN sis_produto_pncliente C1 ON C1.CODPROD = B.CODPROD "
        "LEFT JOIN derec_ibm_lstr D ON D.LSTR = A.LSTR "
        "LEFT JOIN ibm_processos D1 ON D1.cp_ibm = D.cp_ibm "
        "LEFT JOIN fin_occ O ON O.NR_OCC = A.NR_OCC "
        "LEFT JOIN fin_occ_arqpedido_detalhe R ON R.NR_OS = A.OS_ADECLI "
        "WHERE A.SIT_REG = 'E' AND A.RMX = ? ORDER BY A.ITEM, R.ITEM LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {RMX});
    if (rs.eof()) return std::nullopt;
    UnidadeRmx u;
    const QString nfe = rs["NR_NFE"].textoBruto();
    // Pads on the left, "1234" becoming "000001234"; a longer number is not cut. The empty test
    // keeps a unit without an invoice from showing nine zeros.
    u.NR_NFE = nfe.isEmpty() ? QString() : nfe.rightJustified(9, QLatin1Char('0'));
    u.DT_NFE = services::portoes::textoData(rs["DT_NFE"]);
    u.NR_OCC = rs["NR_OCC"].textoBruto();
    u.OCC = rs["OCC"].textoBruto();
    u.RSTR = rs["RSTR"].textoBruto();
    u.VEM_IBM = rs["VEM_IBM"].textoBruto();
    u.CCSP = rs["CCSP"].textoBruto();
    u.SIT_ITEM = rs["SIT_ITEM"].textoBruto();
    u.StDev = rs["StDEV"].textoBruto();
    u.STATUS_DEV = rs["STATUS_DEV"].textoBruto();
    u.NOME_RSTR = rs["NOME_RSTR"].textoBruto();
    u.PN_DIVERGE = rs["PN_DIVERGE"].textoBruto();
    u.PSIBM = rs["PS_IBM"].textoBruto();
    u.CODIGO_PROCESSO_IBM = numeroOuZero(rs["CP_IBM"]);
    const QString item = rs["ITEM_OCC"].textoBruto();
    // Same padding to three digits, so item "7" shows as "007" and a missing item stays empty.
    u.ITEM_OCC = item.isEmpty() ? QString() : item.rightJustified(3, QLatin1Char('0'));
    u.vVda = moeda(rs["vVDA"], QStringLiteral("0"));
    u.vSERV = moeda(rs["vServ"], QStringLiteral("0"));
    u.PN_CLIENTE = rs["PN_CLIENTE"].textoBruto();
    u.CODPROD = rs["CODPROD"].textoBruto();
    return u;
}

// Compares codes as plain text, so both arguments must be written just as the constants' texts
// are.
PaginasPrenotaRmx PAGINAS_PRENOTA_RMX(const QString& PRNF, const QString& OFE)
{
    PaginasPrenotaRmx p;
    p.restricao =
        PRNF == PRNF_SEM_CONSERTO.texto() || PRNF == PRNF_SC_REPARO.texto() || PRNF == PRNF_DIVERGENTE.texto();
    // Builds on the flag above: every kind that shows the restriction also shows this mark, and
    // PRNF_SEM_REPARO adds the mark without the restriction.
    p.vemIbm = p.restricao || PRNF == PRNF_SEM_REPARO.texto();
    // The operation is tested by exclusion: for the industrialisation return, any OFE other than
    // OFE_SEM_RECEITA opens the page.
    p.industria = OFE != OFE_SEM_RECEITA.texto() && PRNF == PRNF_RETORNO_INDUSTRIALIZACAO.texto();
    return p;
}

}  // namespace billing
