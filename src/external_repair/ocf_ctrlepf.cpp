/*
 * Prepares and writes the purchase order that accompanies a dispatch to an external repair
 * supplier, and lists the dispatch's units. The TelaOcf labels are the shared state: PREPARAR_OCF
 * fills them from the supplier's contract, GERAR_OCF decides from them whether an order is due,
 * and GRAVAR_OCF writes from them. The writers depend on their order, because the first one puts
 * the final order number in the labels and the next two read it there. Queries run on the MERIDANO
 * connection, which the public entry points select for their scope while the contract lookups use
 * whichever connection is current.
 */
#include "ocf_ctrlepf.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "leitura_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/conexao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/consultas_gerais.h"
#include "services/datas.h"
#include "services/interno.h"

#include <QDate>

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Text that does not parse as an integer, including an empty label, becomes 0, which the code here
// treats as no number at all.
long long numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

// An invalid QDate stands for no date and is stored as Null, not as an empty string.
Valor dataOuNulo(const QDate& d)
{
    return d.isValid() ? Valor(d.toString(QStringLiteral("yyyy-MM-dd"))) : Valor();
}

// A code and its text from a terms row: both empty when the code is Null.
void par(const Recordset& rs, const char* codigo, const char* texto, QString& LBLCODIGO, QString& LBLTEXTO)
{
    // The code decides for both labels: a Null code blanks the text too, so a text cannot remain
    // beside an empty code.
    const Valor c = rs[QLatin1String(codigo)];
    LBLCODIGO = c.ehNulo() ? QString() : c.texto();
    LBLTEXTO = c.ehNulo() ? QString() : rs[QLatin1String(texto)].texto();
}

// Copies the financial terms of the contract in LBLNR_CTRATO into the labels that the order and
// its forecast are later written from. Expects the caller to have set that label and selected the
// connection.
void lerCondicoes(TelaOcf& t)
{
    // The type is joined through the payment form, not through the contract, so terms without a
    // form have no type either. That matters later: the forecast splits into instalments just when
    // the type's text is PARCELADO.
    G_SQL = QStringLiteral(
        "SELECT A.OPFI, A.fOPFI, A.Tpar, A.pOPFI, F.tOPFI, F.FORMA_OPFI, O.OPERACAO_FINANCEIRA, P.PRAZO_OPFI, "
        "T.TIPO_OPFI "
        "FROM adm_contrato_financeiro AS A "
        "LEFT JOIN finztr_opfi_forma AS F ON F.fOPFI = A.fOPFI "
        "LEFT JOIN finztr_opfi AS O ON O.Opfi = A.OPFI "
        "LEFT JOIN finztr_opfi_prazo_fatura AS P ON P.pOpfi = A.pOPFI "
        "LEFT JOIN finztr_opfi_tipo AS T ON T.tOPFI = F.tOPFI "
        "WHERE A.SIT_REG = 'E' AND A.NR_CTRATO = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {numero(t.LBLNR_CTRATO)});
    // Without live terms the nine labels are cleared, otherwise those of a previously chosen
    // contract would be written into this order.
    if (rs.eof()) {
        for (QString* l : {&t.LBLOpfi, &t.LBLOPERACAO_FINANCEIRA, &t.LBLfOpfi, &t.LBLFORMA_OPFI, &t.LBLTOpfi,
                           &t.LBLTIPO_OPFI, &t.LBLTPAR, &t.LBLpOPFI, &t.LBLPRAZO_OPFI})
            l->clear();
        return;
    }
    par(rs, "tOPFI", "TIPO_OPFI", t.LBLTOpfi, t.LBLTIPO_OPFI);
    par(rs, "fOPFI", "FORMA_OPFI", t.LBLfOpfi, t.LBLFORMA_OPFI);
    par(rs, "OPFI", "OPERACAO_FINANCEIRA", t.LBLOpfi, t.LBLOPERACAO_FINANCEIRA);
    t.LBLTPAR = rs["Tpar"].texto();
    par(rs, "pOPFI", "PRAZO_OPFI", t.LBLpOPFI, t.LBLPRAZO_OPFI);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The contract

ContratoFornecedor BUSCAR_CONTRATO_FORNECEDOR(const QString& cFor, const QString& cMZForn)
{
    // A head office code takes precedence: with cMZForn filled the contract is searched by CMZ,
    // and with it empty or 0 by the supplier's own code in CRS. The column name put into the SQL
    // is one of these two literals; the value itself is bound.
    const long long matriz = numero(cMZForn);
    G_SQL = QStringLiteral(
                "SELECT NR_CTRATO, cCSF FROM adm_contrato WHERE %1 = ? AND IDtRS = 4 AND SIT_REG = 'E' "
                "ORDER BY NR_CTRATO LIMIT 1")
                .arg(matriz != 0 ? QStringLiteral("CMZ") : QStringLiteral("CRS"));
    const Recordset rs =
        G_CONEXAO.consultar(G_SQL, {matriz != 0 ? Valor(matriz) : plataforma::regras::codigoOuNulo(cFor)});
    // No live contract gives an empty result, which callers recognise by NR_CTRATO being 0. When
    // several are live, the lowest contract number wins.
    if (rs.eof()) return {};
    return {rs["NR_CTRATO"].inteiro(), rs["cCSF"].inteiro()};
}

ContratoProduto BUSCAR_CONTRATO_PRODUTO(const ContratoFornecedor& contrato, long long CODPROD)
{
    ContratoProduto r;
    // Skips the query when no contract was found; the caller gets the same untouched result as for
    // a product the contract does not price.
    if (contrato.NR_CTRATO == 0) return r;
    G_SQL = QStringLiteral(
        "SELECT vSERV, PRZe FROM fin_tabvalcontrato WHERE SIT_REG = 'E' AND NR_CTRATO = ? "
        "AND CODPROD = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {contrato.NR_CTRATO, CODPROD});
    if (rs.eof()) return r;
    // Reduces the account to two cases for a priced product: 1 stays 1, and any other value, say
    // 2, becomes 3.
    r.cCSF = contrato.cCSF == 1 ? 1 : 3;
    r.vSERV = rs["vSERV"].decimal();
    // The term may be stored as text, so it is parsed first and then cut to whole days without
    // rounding up: 7.9 gives 7.
    r.PRZe = services::interno::numeroDoTexto(rs["PRZe"]).paraInteiro(Arredondamento::Truncar);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Preparing the order

QString CODIGO_OCF(long long NR_OCF)
{
    // The code is "D", today's date as yyMMdd and the number. On 1 December 2026, number 57 gives
    // D261201000057, while number 1 is written without padding and gives D2612011. The date is
    // that of the call, so a code made again the next day differs for the same number.
    const QString prefixo = QStringLiteral("D") + plataforma::regras::hoje().toString(QStringLiteral("yyMMdd"));
    return prefixo + (NR_OCF == 1 ? QStringLiteral("1") : QStringLiteral("%1").arg(NR_OCF, 6, 10, QLatin1Char('0')));
}

void PREPARAR_OCF(TelaOcf& t, const std::vector<UnidadeAEnviar>& marcadas)
{
    // Currency and factor are set before the configuration test, so the labels hold them even when
    // no order will be made.
    t.LBLcMO = QStringLiteral("1");
    t.LBLCFMO = QStringLiteral("1,00");
    if (t.OCF_CONFIGURADO != QLatin1String("S")) return;

    core::ConexaoDoEscopo conexao(MERIDANO);
    // Only account 1 takes its value and terms from the contract; for other accounts those labels
    // stay as the screen had them.
    if (t.LBLcCSF == QLatin1String("1")) {
        const ContratoFornecedor contrato = BUSCAR_CONTRATO_FORNECEDOR(t.LBLcFor, t.LBLcMZForn);
        Decimal valor;
        // Adds the contract price of each marked unit. The order and product labels are
        // overwritten on the way and end up holding the last unit. Two units priced 100.00 and
        // 250.50 make 350.50.
        for (const UnidadeAEnviar& u : marcadas) {
            t.LBLOS = u.NR_OS;
            t.LBLCODPROD = u.CODPROD;
            valor += BUSCAR_CONTRATO_PRODUTO(contrato, numero(t.LBLCODPROD)).vSERV;
        }
        t.LBLvOCF = texto::formatar(valor, QStringLiteral("###,###,##0.00"));
        // Without a contract this writes "0", which GERAR_OCF reads as no contract and so answers
        // false.
        t.LBLNR_CTRATO = QString::number(contrato.NR_CTRATO);
        lerCondicoes(t);
    }

    G_DIA = plataforma::regras::hoje().toString(QStringLiteral("dd"));
    G_MES = plataforma::regras::hoje().toString(QStringLiteral("MM"));
    G_ANO = plataforma::regras::hoje().toString(QStringLiteral("yy"));
    G_SQL = QStringLiteral("SELECT MAX(NR_OCF) AS N FROM fin_ocf");
    // MAX over an empty table still returns one row, holding Null, so the test is for Null and not
    // for the end of the rows. An empty table gives 1, a highest number of 56 gives 57.
    const Valor ultimo = G_CONEXAO.consultar(G_SQL)["N"];
    const long long proximo = ultimo.ehNulo() ? 1 : ultimo.inteiro() + 1;
    // A preview for the screen: nothing is reserved here, and GRAVAR_FIN_OCF draws the number
    // again and replaces both labels.
    t.LBLNR_OCF = QString::number(proximo);
    t.LBLOCF = CODIGO_OCF(proximo);
}

// All four conditions must hold: the workshop process, the account with a contract, the
// configuration switch and a contract number other than 0. It reads labels PREPARAR_OCF sets, so
// it has to be asked after that.
bool GERAR_OCF(const TelaOcf& t)
{
    return t.LBLPSE == PSE_OFICINA.texto() && t.LBLcCSF == CONTA_COM_CONTRATO.texto() &&
           t.OCF_CONFIGURADO == QLatin1String("S") && numero(t.LBLNR_CTRATO) != 0;
}

// ---------------------------------------------------------------------------------------------
// Writers

long long GRAVAR_FIN_OCF(TelaOcf& t)
{
    // Taken once so that the date and the time of the row belong to the same instant, even around
    // midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The number that counts, which may differ from the previewed one if another order was written
    // meanwhile. The labels are updated at once because the forecast and the dispatch link read
    // the number from there.
    const long long nr = G_CONEXAO.proximoNumero(QStringLiteral("fin_ocf"), QStringLiteral("NR_OCF"));
    t.LBLNR_OCF = QString::number(nr);
    t.LBLOCF = CODIGO_OCF(nr);
    // A date not filled in gives an empty text, which is stored as Null.
    const QString validade = DATA_PREENCHIDA(t.LBLDTVALOC) ? services::CONVERTER_DATA_SQL(t.LBLDTVALOC) : QString();
    G_SQL = QStringLiteral(
        "INSERT INTO fin_ocf (NR_OCF, OCF, IDtOCF, IDtRS, CRS, CMZ, CCSP, DT_VALOC, OBSERVACAO, vOCF, cMO, CFMO, "
        "fOPFI, "
        "OPFI, TPAR, pOPFI, ModFrete, cFRETE, CTP, SPS, CUS, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, 2, ?, ?, ?, 2600, ?, 'ENVIO CTRLEPF', ?, 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    // The values follow the 18 placeholders by position; the literals inside the SQL take no
    // value. Adding a column means changing the list, the placeholders and this sequence together.
    // Empty codes are stored as Null.
    G_CONEXAO.executar(
        G_SQL,
        {nr, t.LBLOCF, plataforma::regras::codigoOuNulo(t.LBLIDtRSForn), plataforma::regras::codigoOuNulo(t.LBLcFor),
         plataforma::regras::codigoOuNulo(t.LBLcMZForn), plataforma::regras::textoOuNulo(validade),
         VALOR_MONETARIO(t.LBLvOCF), plataforma::regras::codigoOuNulo(t.LBLfOpfi),
         plataforma::regras::codigoOuNulo(t.LBLOpfi), plataforma::regras::codigoOuNulo(t.LBLTPAR),
         plataforma::regras::codigoOuNulo(t.LBLpOPFI), plataforma::regras::codigoOuNulo(t.LBLMODFRETE),
         plataforma::regras::codigoOuNulo(t.LBLcFRETE), plataforma::regras::codigoOuNulo(t.LBLcTP),
         plataforma::regras::codigoOuNulo(t.LBLSPS_NEW), plataforma::regras::chaveDeBusca(core::SESSAO().CUS),
         momento.dataIso(), momento.hora.toString(QStringLiteral("HH:mm:ss"))});
    unidade.commit();
    return nr;
}

// Writes the expected payments of the order just recorded: one row for the full value, or one per
// instalment when the type is PARCELADO. Needs LBLNR_OCF as GRAVAR_FIN_OCF left it.
void GRAVAR_FIN_OCF_PREVISAO(TelaOcf& t)
{
    const Decimal valor = VALOR_MONETARIO(t.LBLvOCF);
    long long parcelas = numero(t.LBLTPAR);
    // An empty, unreadable or zero count is taken as a single instalment, which also keeps the
    // division below from dividing by zero. The label is corrected to match.
    if (parcelas < 1) {
        parcelas = 1;
        t.LBLTPAR = QStringLiteral("1");
    }
    // Rounded to four decimals: 1000.00 in 3 instalments gives 333.3333. It is computed for both
    // branches because the label shows it, though the single row below stores the full value.
    const Decimal parcela = valor.dividido(Decimal(parcelas), 4, Arredondamento::MetadePar);
    t.LBLvPARCELA = texto::textoNumero(parcela);

    db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const QDate hoje = plataforma::regras::hoje();
    const Valor nr = plataforma::regras::codigoOuNulo(t.LBLNR_OCF);
    if (t.LBLTIPO_OPFI != QLatin1String("PARCELADO")) {
        QDate vencimento;
        // Without a payment term the due date stays invalid, so the label is blank and the column
        // Null. Otherwise the first period of the term is added to today.
        if (!t.LBLPRAZO_OPFI.isEmpty())
            vencimento = hoje.addDays(services::BUSCAR_PRAZO_PARCELA_FATURA(t.LBLPRAZO_OPFI, 1));
        t.LBLDT_VCTO = vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        G_SQL = QStringLiteral(
            "INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, DT_PCX, vPCX, fOPFI, OPFI, SPS, SIT_REG) "
            "VALUES (?, '1', ?, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(
            G_SQL, {nr, dataOuNulo(vencimento), valor, plataforma::regras::codigoOuNulo(t.LBLfOpfi),
                    plataforma::regras::codigoOuNulo(t.LBLOpfi), plataforma::regras::codigoOuNulo(t.LBLSPS_NEW)});
    } else {
        // Each due date is counted from today, not from the previous instalment. The label is
        // overwritten on each pass and ends with the last due date.
        for (long long i = 1; i <= parcelas; ++i) {
            const QDate vencimento = hoje.addDays(services::BUSCAR_PRAZO_PARCELA_FATURA(t.LBLPRAZO_OPFI, i));
            t.LBLDT_VCTO = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
            G_SQL = QStringLiteral(
                "INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, DT_PCX, vPOC, vPRE, vPCX, fOPFI, OPFI, SPS, SIT_REG) "
                "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 'E')");
            G_CONEXAO.executar(
                G_SQL,
                {nr, QStringLiteral("%1/%2").arg(i, 3, 10, QLatin1Char('0')).arg(parcelas, 3, 10, QLatin1Char('0')),
                 dataOuNulo(vencimento), parcela, parcela, plataforma::regras::codigoOuNulo(t.LBLfOpfi),
                 plataforma::regras::codigoOuNulo(t.LBLOpfi), plataforma::regras::codigoOuNulo(t.LBLSPS_NEW)});
        }
    }
    unidade.commit();
}

// Links the order to its dispatch and returns the new row's id. The dispatch number must already
// be in the labels, and the order number must be the one GRAVAR_FIN_OCF drew.
long long GRAVAR_CTRLEPF_ENVIO_OCF(const TelaOcf& t)
{
    db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, vOCF, cMO, CFMO, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL,
                       {plataforma::regras::codigoOuNulo(t.LBLNR_ENVIO), plataforma::regras::codigoOuNulo(t.LBLNR_OCF),
                        VALOR_MONETARIO(t.LBLvOCF), plataforma::regras::codigoOuNulo(t.LBLcMO),
                        t.LBLCFMO.isEmpty() ? Valor() : Valor(VALOR_MONETARIO(t.LBLCFMO))});
    // Read directly after the insert and on the same connection, since another insert in between
    // would change the answer.
    const long long item = G_CONEXAO.ultimoIdInserido();
    unidade.commit();
    return item;
}

// Runs the three writers in the order their data requires and returns the order number. A failure
// in one of them skips the rest and the outer commit.
long long GRAVAR_OCF(TelaOcf& t)
{
    db::UnidadeTrabalho unidade;
    // each writer reports a failure under its own code and name
    const long long nr = plataforma::passoComCodigo("P029071", "GRAVAR_FIN_OCF", [&] { return GRAVAR_FIN_OCF(t); });
    plataforma::passoComCodigo("P029077", "GRAVAR_FIN_OCF_PREVISAO", [&] { GRAVAR_FIN_OCF_PREVISAO(t); });
    plataforma::passoComCodigo("Y-0301-00002", "GRAVAR_OS_CTRLEPF_ENVIO", [&] { GRAVAR_CTRLEPF_ENVIO_OCF(t); });
    unidade.commit();
    return nr;
}

// ---------------------------------------------------------------------------------------------
// Unit lists

QStringList UnidadeDetalheEnvio::celulas() const
{
    // The order of the cells is the order of the list's columns. The last two are added as a pair
    // when either is set, so a price without a term still puts the term's cell in place; rows have
    // 11 or 13 cells.
    QStringList c{ITEM,         CTRLEPF,      NR_CTRLEPF, RAZAO_SOCIAL, NR_OS,         PN_CLIENTE,
                  CODIGO,       NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE};
    if (VALOR || PRAZO) c << VALOR.value_or(QString()) << PRAZO.value_or(QString());
    return c;
}

// Lists units still being chosen, so price and term are left unset and the rows have 11 cells.
// Items are numbered from 1 in the order they were marked.
std::vector<UnidadeDetalheEnvio> SELECAO_ENVIO(const std::vector<UnidadeAEnviar>& marcadas)
{
    std::vector<UnidadeDetalheEnvio> unidades;
    for (const UnidadeAEnviar& u : marcadas)
        unidades.push_back({QString::number(static_cast<long long>(unidades.size()) + 1), u.CTRLEPF, u.NR_CTRLEPF,
                            u.RAZAO_SOCIAL, u.NR_OS, u.PN_CLIENTE, u.CODPROD, u.NOME_PRODUTO, u.CTRL_INTERNO,
                            u.SERIE_PECA, u.SERIAL_CLIENTE});
    return unidades;
}

std::vector<UnidadeDetalheEnvio> DETALHE_ENVIO(long long NR_ENVIO)
{
    std::vector<UnidadeDetalheEnvio> unidades;
    for (Recordset rs = LER_UNIDADES_REMESSA(NR_ENVIO); !rs.eof(); rs.moveNext()) {
        const Valor valor = rs["vSERV"];
        const Valor prazo = rs["PRZe"];
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // Both optional fields are always set here, with blank or substitute text for Null, so
        // these rows have 13 cells. A term of 15 reads "15 - DIAS" and a Null one "Não Informado",
        // while a Null price stays blank instead of showing 0.00.
        unidades.push_back(
            {QString::number(static_cast<long long>(unidades.size()) + 1), t("CTRLEPF"), t("NR_CTRLEPF"),
             t("RAZAO_SOCIAL"), t("NR_OS"), t("PN_CLIENTE"), t("CODIGO"), t("NOME_PRODUTO"), t("CTRL_INTERNO"),
             t("SERIE_PECA"), t("SERIAL_CLIENTE"),
             valor.ehNulo() ? QString() : texto::formatar(valor.decimal(), QStringLiteral("##,###,##0.00")),
             prazo.ehNulo() ? QStringLiteral("Não Informado") : prazo.texto() + QStringLiteral(" - DIAS")});
    }
    return unidades;
}

}  // namespace external_repair
