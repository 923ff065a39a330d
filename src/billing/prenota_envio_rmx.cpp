/*
 * Writes a shipment's pre-invoice and the rows that hang from it: additional information,
 * references, transport and volumes. The step in PSE decides what the header does: sending the
 * packed goods inserts it, a refused protocol updates the live one, and other steps leave it
 * alone. Later calls find their parent by keys read from the shipment (NR_FISCAL, then IDtransp,
 * then IDVolume), so each key has to be set there before the call that uses it. Several of the
 * inserts are delegated to the fiscal module, and this code prepares their values.
 */
#include "prenota_envio_rmx.h"
#include "nomes_rmx.h"

#include "services/meridano.h"
#include "codigos.h"

#include "core/conexao.h"
#include "fiscal/prenota_saida.h"
#include "fiscal/totais_prenota.h"
#include "services/conversoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <QDate>

namespace billing {

namespace {

// An amount as a total label shows it: empty or zero is no amount; anything else but a number
// is refused.
Valor total(const QString& t)
{
    const Valor v = regras::numeroOuNulo(t);
    // Null is tested first so that decimal() is asked of a number only; "0,00" then becomes NULL
    // like an empty label.
    return !v.ehNulo() && v.decimal().zero() ? Valor() : v;
}

// A date as typed: an empty field, an unfilled mask or an impossible day such as 31/02 gives NULL
// instead of an error.
Valor dataDigitada(const QString& t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Valor(d) : Valor();
}

// Keeps the digits in their order and drops the rest: "12.345/0001-6" gives "1234500016".
QString digitos(const QString& t)
{
    QString r;
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

}  // namespace

// Answers the new pre-invoice's key on a send. A refusal and any other step answer 0, which is no
// key and must not replace the shipment's NR_FISCAL.
long long GRAVAR_FISCAL_ARQLF(const EnvioRmx& e)
{
    if (e.PSE == PSE_ENVIAR_EMBALAGEM.texto()) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        fiscal::CabecalhoPrenota c;
        c.PRNF = regras::chaveDeBusca(e.PRNF);
        c.IDtPRNF = 2;
        c.QTD_IPRNF = regras::numeroOuNulo(e.QTD_IPRNF);
        c.OFE = regras::chaveDeBusca(e.OFE);
        c.cPART = QString::number(e.cPART);
        c.CE = G_CRS_EMPRESA;
        c.IDtRS = regras::chaveDeBusca(e.IDtRS);
        c.IDcRS = e.IDcRS ? Valor(e.IDcRS) : Valor();
        c.CRS = regras::chaveDeBusca(e.CRS);
        c.CMZ = regras::chaveDeBusca(e.CMZ);
        c.IDmDF = 55;
        c.Serie = e.SERIE;
        c.CNOP = regras::textoOuNulo(services::REMOVER_PONTUACAO(e.CNOPS));
        c.CFOP = regras::textoOuNulo(e.CFOPS);
        c.cUF = e.cUF;
        // Payment at sight needs both a pre-note of 20 or 7 and the operation "A VISTA". Pre-note
        // 7 with "A VISTA" gives indPag "0"; pre-note 5 with the same operation gives "1".
        const bool avista = e.PRNF == QLatin1String("20") || regras::inteiro(e.PRNF) == 7;
        c.indPag = avista && e.TIPO_OPFI == QLatin1String("A VISTA") ? QStringLiteral("0") : QStringLiteral("1");
        // The NF-e destination code: 1 within the state, 2 between states. SP to SP gives 1, SP to
        // MG gives 2; the code for a foreign destination is not produced here.
        c.idDest = e.UF_Orig == e.UF_Dest ? 1 : 2;
        c.cMunFG = regras::chaveDeBusca(e.cMunFG);
        c.verProc = e.VERPROC;
        c.refNfe = QStringLiteral("S");
        c.PSE = regras::chaveDeBusca(e.PSE);
        c.CUS = e.CUS ? Valor(e.CUS) : Valor();
        c.SPS = regras::chaveDeBusca(e.SPS_NEW);
        c.dia = momento.data;
        c.hora = momento.horaTexto();
        c.RMX = regras::inteiro(e.RMX).value_or(0);
        // A total whose column name is empty has no place in the header and is skipped; the others
        // are found on the screen by their label.
        for (const fiscal::CampoTotal& t : fiscal::CAMPOS_TOTAIS_PRENOTA())
            if (*t.coluna) c.totais.emplace_back(QString::fromLatin1(t.coluna), total(e.total(t.rotulo)));
        // the totals the screen does not fill: none returned, and no poverty-fund or destination share
        c.totais.emplace_back(QStringLiteral("vTotIPIdev"), Valor());
        // These are stored as a written 0, whereas vTotIPIdev above stays NULL.
        for (const char* coluna :
             {"vTotFCP", "vTotFCPST", "vTotFCPSTRet", "vTotFCPUF_Dest", "vTotICMSUF_Dest", "vTotICMSUF_Remet"})
            c.totais.emplace_back(QString::fromLatin1(coluna), Decimal(0));
        return fiscal::GRAVAR_CABECALHO_PRENOTA(c);
    }
    if (e.PSE == PSE_RMX_RECUSADO.texto() && !e.NR_FISCAL.isEmpty()) {
        // This flag governs both the "SPS = ?" text and its parameter. With a status the statement
        // takes three values, without one two; testing it differently in the two places would
        // shift the values.
        const bool comStatus = !e.SPS_NEW.isEmpty();
        Parametros v;
        if (comStatus) v.push_back(regras::chaveDeBusca(e.SPS_NEW));
        // Taking the goods back cancels the header ('X'); otherwise it stays live and at most its
        // status changes. The WHERE asks for 'E', so a cancelled header is not touched again.
        v.push_back(e.receber() ? QStringLiteral("X") : QStringLiteral("E"));
        v.push_back(regras::chaveDeBusca(e.NR_FISCAL));
        services::executarMeridano(
            QStringLiteral("UPDATE FISCAL_ARQLF SET %1SIT_REG = ? WHERE NR_FISCAL = ? AND SIT_REG = 'E'")
                .arg(comStatus ? QStringLiteral("SPS = ?, ") : QString()),
            v);
    }
    return 0;
}

// The key comes as an argument, not from the shipment's NR_FISCAL. Nothing is written when both
// texts are empty; one text alone is enough for a row.
void GRAVAR_FISCAL_ARQLF_DADOSAD(const EnvioRmx& e, long long NR_FISCAL)
{
    if (e.PSE != PSE_ENVIAR_EMBALAGEM.texto() || (e.infAdFisco.isEmpty() && e.infAdCpl.isEmpty())) return;
    services::executarMeridano(
        QStringLiteral("INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) "
                       "VALUES (?, ?, ?, 'E')"),
        {NR_FISCAL, regras::textoOuNulo(e.infAdFisco), regras::textoOuNulo(e.infAdCpl)});
}

// Gives the items the same status and the same 'X' or 'E' as the header gets on a refusal, so both
// must be called with the same shipment values or the two would disagree.
void GRAVAR_FISCAL_ARQLF_RELNOTA(const EnvioRmx& e)
{
    if (e.NR_FISCAL.isEmpty() || e.PSE != PSE_RMX_RECUSADO.texto()) return;
    const bool comStatus = !e.SPS_NEW.isEmpty();
    Parametros v;
    if (comStatus) v.push_back(regras::chaveDeBusca(e.SPS_NEW));
    v.push_back(e.receber() ? QStringLiteral("X") : QStringLiteral("E"));
    v.push_back(regras::chaveDeBusca(e.NR_FISCAL));
    services::executarMeridano(QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET %1SIT_REG = ? WHERE NR_FISCAL = ? "
                                              "AND SIT_REG = 'E'")
                                   .arg(comStatus ? QStringLiteral("SPS = ?, ") : QString()),
                               v);
}

void GRAVAR_FISCAL_ARQLF_ARQSAIDA(const EnvioRmx& e)
{
    // Here a refusal cancels the row whether or not the goods are taken back, unlike the header
    // and the items.
    if (e.PSE != PSE_RMX_RECUSADO.texto()) return;
    services::executarMeridano(
        QStringLiteral("UPDATE FISCAL_ARQLF_ARQSAIDA SET SIT_REG = 'X' WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
        {regras::chaveDeBusca(e.NR_FISCAL)});
}

void GRAVAR_FISCAL_ARQLF_RFE_PRNF(const EnvioRmx& e)
{
    fiscal::ReferenciaPrenota r;
    // A pre-invoice number that cannot be read as a whole number is passed on as 0.
    r.NR_FISCAL = regras::inteiro(e.NR_FISCAL).value_or(0);
    r.CTRL = QStringLiteral("NR NFE");
    r.NR_CTRL = regras::chaveDeBusca(e.NR_NFE_DIGITADO);
    r.DT_CTRL = dataDigitada(e.DT_NFE_DIGITADA);
    r.ORDEM_COMPRA = regras::textoOuNulo(e.ORDEMCOMPRA);
    r.ITEM = regras::chaveDeBusca(e.ITEM_OCC);
    r.PN_CLIENTE = regras::textoOuNulo(e.PN_CLIENTE);
    fiscal::GRAVAR_REFERENCIA_PRENOTA(r);
}

// Keeps one live reference row per pre-invoice, pointing to the inbound note: inserted the first
// time, updated afterwards.
void GRAVAR_FISCAL_ARQLF_REFERENCIA(const EnvioRmx& e)
{
    const Valor nrFiscal = regras::chaveDeBusca(e.NR_FISCAL);
    const bool nova = services::consultarMeridano(
                          QStringLiteral("SELECT NR_FISCAL FROM fiscal_arqlf_referencia WHERE SIT_REG = 'E' AND "
                                         "NR_FISCAL = ? LIMIT 1"),
                          {nrFiscal})
                          .eof();
    // Looks up the inbound pre-invoice, not the one being built. The LEFT JOINs keep its row even
    // when no third-party note or access key is recorded, and the fields concerned are then NULL.
    const Recordset d = services::consultarMeridano(
        QStringLiteral("SELECT A.nAEF, A.NR_FISCAL, A.SERIE, A1.AAMM, F.NR_DF, C.CHAVE, C.cDV FROM fiscal_arqlf AS A "
                       "LEFT JOIN fiscal_arqsf_aef A1 ON A1.nAEF = A.nAEF "
                       "LEFT JOIN fiscal_arqlf_nfe_terceiro F ON F.NR_FISCAL = A.NR_FISCAL "
                       "LEFT JOIN fiscal_arqlf_nfe_terceiro_chave C ON C.IDdDFe = F.IDdDFe "
                       "WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ? LIMIT 1"),
        {e.NR_FISCAL_ENTRADA});
    // Without a live inbound pre-invoice there is nothing to refer to, and a reference already
    // stored stays as it is.
    if (d.eof()) return;
    // the issuer's tax number as the NF-e holds it: digits only
    const QString cnpj = digitos(e.CNPJCPF_Dest);
    if (nova) {
        services::executarMeridano(
            QStringLiteral("INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, CHAVE, cDV, UF, AAMM, "
                           "CNPJ, mDF, SERIE, IE, SIT_REG) VALUES (?, 0, 'NFe', ?, ?, ?, ?, ?, '55', ?, ?, 'E')"),
            {nrFiscal, d["CHAVE"], d["cDV"], regras::textoOuNulo(e.UF_Dest), d["AAMM"], regras::textoOuNulo(cnpj),
             d["SERIE"], regras::textoOuNulo(e.IERG_Dest)});
        return;
    }
    QString sets;
    Parametros v;
    // A null value is left out of the update, so what an earlier run stored is kept; the insert
    // above writes the NULL instead.
    const auto por = [&sets, &v](const char* coluna, const Valor& valor) {
        if (valor.ehNulo()) return;
        sets += QString::fromLatin1(coluna) + QStringLiteral(" = ?, ");
        v.push_back(valor);
    };
    por("CHAVE", d["CHAVE"]);
    por("cDV", d["cDV"]);
    por("UF", regras::textoOuNulo(e.UF_Dest));
    por("AAMM", d["AAMM"]);
    por("CNPJ", regras::textoOuNulo(cnpj));
    por("SERIE", d["SERIE"]);
    por("IE", regras::textoOuNulo(e.IERG_Dest));
    v.push_back(nrFiscal);
    // The fixed SIT_REG closes the SET list, so the statement stays valid after the trailing comma
    // and even when no column was added.
    services::executarMeridano(
        QStringLiteral("UPDATE fiscal_arqlf_referencia SET %1SIT_REG = 'E' WHERE NR_FISCAL = ? AND SIT_REG = 'E'")
            .arg(sets),
        v);
}

// ---------------------------------------------------------------------------------------------
// The transport group

long long GRAVAR_FISCAL_ARQLF_TRANSP(const EnvioRmx& e)
{
    return fiscal::GRAVAR_TRANSPORTE_PRENOTA(regras::inteiro(e.NR_FISCAL).value_or(0), regras::chaveDeBusca(e.MODFRETE),
                                             regras::chaveDeBusca(e.cTP), regras::chaveDeBusca(e.cFRETE));
}

void GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(const EnvioRmx& e)
{
    fiscal::GRAVAR_CONTROLE_SAIDA_PRENOTA(regras::inteiro(e.IDtransp).value_or(0), regras::chaveDeBusca(e.IDtCTRLS),
                                          regras::chaveDeBusca(e.TTCM));
}

void GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(const EnvioRmx& e)
{
    // Without a carrier or a transport group the step ends silently, while the volume steps leave
    // a notice.
    if (e.cTP.isEmpty() || e.IDtransp.isEmpty()) return;
    fiscal::GRAVAR_PORTADOR_PRENOTA(regras::inteiro(e.IDtransp).value_or(0), e.cTP);
}

long long GRAVAR_FISCAL_ARQLF_TRANSP_VOL(const EnvioRmx& e, QStringList& avisos)
{
    // The missing transport group is told through avisos and not thrown, so the caller goes on;
    // the 0 answered means no volume was written.
    if (e.IDtransp.isEmpty()) {
        avisos << MSG_PRENOTA_SEM_TRANSPORTE;
        return 0;
    }
    return fiscal::GRAVAR_VOLUME_PRENOTA(regras::inteiro(e.IDtransp).value_or(0), regras::chaveDeBusca(e.IDtEMB),
                                         regras::codigoOuNulo(e.QTD_VOL));
}

void GRAVAR_FISCAL_ARQLF_TRANSP_VOL_LACRES(const EnvioRmx& e, QStringList& avisos)
{
    if (e.IDtransp.isEmpty()) {
        avisos << MSG_PRENOTA_SEM_TRANSPORTE;
        return;
    }
    const long long total = regras::inteiroOuZero(e.QTD_VOL);
    fiscal::GRAVAR_VOLUMES_NUMERADOS_PRENOTA(regras::inteiro(e.IDVolume).value_or(0), total);
}

// Finds the code that belongs to a text in a lookup table named by the caller. No row and a NULL
// code both answer nothing, which keeps them apart from a stored code of 0.
std::optional<long long> CODIGO_TRANSPORTE(const QString& TABELA, const QString& CAMPO_TEXTO,
                                           const QString& CAMPO_CODIGO, const QString& TEXTO)
{
    // Table and column names cannot be bound as parameters, so they go through identificador; the
    // text searched for is bound.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT %1 AS C FROM %2 WHERE %3 = ? LIMIT 1")
            .arg(plataforma::db::identificador(CAMPO_CODIGO), plataforma::db::identificador(TABELA),
                 plataforma::db::identificador(CAMPO_TEXTO)),
        {TEXTO});
    if (rs.eof() || rs["C"].ehNulo()) return std::nullopt;
    return rs["C"].inteiro();
}

// Each row gets eight cells in the order of the SELECT, and readers address them by position, so a
// column added in the middle would shift the ones after it. A NULL quantity shows as "0,00".
LinhasRmx LISTAR_VOLUMES_RMX(long long IDtransp)
{
    LinhasRmx r;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT IDvolume, IDtransp, QTD_VOL, ESPECIE_VOL, MARCA, nVOL, PESO_LIQUIDO, "
                       "PESO_BRUTO FROM fiscal_arqlf_transp_vol WHERE SIT_REG = 'E' AND IDtransp = ? "
                       "ORDER BY IDvolume"),
        {IDtransp});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        r.push_back({QStringList{rs["IDvolume"].texto(), rs["IDtransp"].texto(),
                                 rs["QTD_VOL"].ehNulo() ? QStringLiteral("0,00") : rs["QTD_VOL"].texto(),
                                 rs["ESPECIE_VOL"].texto(), rs["MARCA"].texto(), rs["nVOL"].texto(),
                                 rs["PESO_LIQUIDO"].texto(), rs["PESO_BRUTO"].texto()}});
    return r;
}

}  // namespace billing
