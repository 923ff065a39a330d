/*
 * Reads a purchase order with its items and payment forecast as display-ready text, checks what
 * the user typed before each action, computes item, order and invoice totals, and writes reversals
 * and deletions. The reads and computations change no table, and the checks only return the first
 * refusal, so the caller decides what to show and when to write. A reversal is guarded by the
 * status the caller read earlier, and its steps are kept or dropped together. The deletions run
 * several statements as one unit of work that counts only once committed.
 */
#include "compra_direta.h"

#include "receiving/etiquetas.h"
#include "services/codigos.h"
#include "services/fluxo_processos.h"
#include "services/portoes.h"

#include "services/meridano.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "receiving/passos_rmr.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>

namespace purchasing {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace regras = plataforma::regras;
namespace texto = plataforma::texto;

namespace {

// "dd/mm/yyyy" of a date column, "" when Null.
QString data(const Valor& v)
{
    // Null is tested before the conversion, so a missing date shows as an empty cell.
    if (v.ehNulo()) return {};
    const QDate d = v.data();
    // The layout below has room for a four-digit year only; an invalid date or a year outside 1000
    // to 9999 keeps the column's own text.
    if (!d.isValid() || d.year() < 1000 || d.year() > 9999) return v.texto();
    int dia = 0, mes = 0, ano = 0;
    d.getDate(&ano, &mes, &dia);
    // Each digit is cut out by division, which pads with zeros: 5 March 2024 gives "05/03/2024".
    const char16_t t[10] = {
        char16_t(u'0' + dia / 10),        char16_t(u'0' + dia % 10),       u'/',
        char16_t(u'0' + mes / 10),        char16_t(u'0' + mes % 10),       u'/',
        char16_t(u'0' + ano / 1000 % 10), char16_t(u'0' + ano / 100 % 10), char16_t(u'0' + ano / 10 % 10),
        char16_t(u'0' + ano % 10)};
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

// "HH:MM" of a time column (times arrive as text "HH:MM:SS").
QString horaMinuto(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto().left(5);
}

// An amount as the mask "##,###,##0.00" shows it (texto::formatar): thousands points, the decimal
// comma, two places rounded half away from zero. Written out here, as the forecast list formats a
// value in each of its rows and the general mask reader would read the mask again for each one.
QString dinheiro(const Decimal& v)
{
    // Rounding comes before any digit is taken, so a carry reaches the whole part: 9.995 becomes
    // 10.00 and shows as "10,00".
    const Decimal r = v.arredondado(2, plataforma::Arredondamento::MetadeAcima);
    __int128 m = r.mantissa();
    // These two loops bring the mantissa to exactly two decimal places whatever scale the rounded
    // number reports, since the code below takes its last two digits as the cents. A value of
    // 1234.5 held with scale 1 goes from 12345 to 123450.
    for (int s = r.escala(); s < 2; ++s) m *= 10;
    for (int s = r.escala(); s > 2; --s) m /= 10;
    const bool negativo = m < 0;
    if (negativo) m = -m;
    QString t;
    t.reserve(24);
    // from the right: the two places, the comma, the whole part in groups of three
    t += QChar(u'0' + static_cast<int>(m % 10));
    m /= 10;
    t += QChar(u'0' + static_cast<int>(m % 10));
    m /= 10;
    t += u',';
    int escritos = 0;
    // The loop runs at least once, so an amount below one still gets its leading zero: 5 cents
    // shows as "0,05". The point is written before the fourth, seventh and later digits, so 123450
    // collects "05,432.1", which the reversal turns into "1.234,50".
    do {
        if (escritos > 0 && escritos % 3 == 0) t += u'.';
        t += QChar(u'0' + static_cast<int>(m % 10));
        m /= 10;
        ++escritos;
    } while (m > 0);
    // The minus sign is added last because the text is still backwards here; reversing puts it in
    // front.
    if (negativo && r.sinal() != 0) t += u'-';
    std::reverse(t.begin(), t.end());
    return t;
}

QString valor(const Valor& v)
{
    return v.ehNulo() ? QString() : dinheiro(v.decimal());
}

// A factor kept by the family as text ("1.5", "1,5000"): the exact number it writes, with the
// point or with the decimal comma; nothing for any other text.
std::optional<Decimal> numeroDeTexto(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // The comma decides the reader. Without one, a point is the decimal separator and not a
    // thousands mark, so "1.500" means one and a half.
    if (!s.contains(u',')) return Decimal::lerPonto(s);
    return texto::lerNumero(s);
}

// A Null or empty text is nothing typed; the empty date mask too.
bool semData(const QString& t)
{
    return t.trimmed().isEmpty() || t == QLatin1String("__/__/____");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// reads

std::optional<long long> BUSCAR_OCF_POR_PCFOR(long long NR_PCFOR)
{
    // Only the link table is read; the caller gets nothing when no order is linked to NR_PCFOR.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_OCF FROM COMPRA_PCFOR_OCF WHERE NR_PCFOR = ? LIMIT 1"), {NR_PCFOR});
    if (rs.eof()) return std::nullopt;
    return rs["NR_OCF"].inteiro();
}

std::optional<OrdemCompra> BUSCAR_ORDEM_COMPRA(std::optional<long long> NR_OCF)
{
    // The registers are joined with LEFT JOIN so that an order whose supplier, expense or status
    // code has no register row is still found. Only the order's own SIT_REG filters: an order not
    // in state 'E' is reported as not found.
    QString sql = QStringLiteral(
        "SELECT A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.MOEDA_ORIGINAL, A.CFMO, A.TIPO_OPFI, A.FORMA_OPFI, A.OPFI, "
        "A.DT_EM, A.SPS, A.IDtrs, A.CRS, A.CMZ, A.TPAR, A.PRAZO_OPFI, A.SIT_REG, B.OPERACAO_FINANCEIRA, "
        "C.CCC AS C_CCC, C.CENTRO_CUSTO, D.TPD AS D_TPD, D.NOME_DESPCOD, E.GRD AS E_GRD, E.GRUPO_DESPESA, "
        "G.cGD AS G_cGD, G.NOME_GASTO, R.RAZAO_SOCIAL, R.CLASSE, U.CUS AS U_CUS, U.NOME, F.NR_PCFOR, "
        "F1.IDtCPRA, F1.TE, F1.IDpcfor, F1.CUS AS F1_CUS, F1.DT_EM AS F1_DT_EM, F1.HR_EM AS F1_HR_EM, F1A.TIPO_CPRA, "
        "F1B.NOME_ESTOQUE, F1C.NOME_VENDEDORFOR, F1C.PEDIDO_FOR, F1C.DT_PEDFOR, F1C.PRAZO_ENTREGA, F1C.DT_PRZ, "
        "F1C.PRAZO_VAL, F1C.DT_VAL, F1C.OBSERVACAO, U2.NOME AS COMPRADOR, Z.STATUS FROM FIN_OCF A "
        "LEFT JOIN finztr_opfi B ON B.OPFI = A.OPFI "
        "LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = A.CCC "
        "LEFT JOIN finztr_despesa_despcod D ON D.TPD = A.TPD "
        "LEFT JOIN finztr_despesa_grd E ON E.GRD = A.GRD "
        "LEFT JOIN finztr_despesa_gasto G ON G.cGD = A.cGD "
        "LEFT JOIN SIS_RS_FORNECEDOR R ON R.CRS = A.CRS "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "LEFT JOIN COMPRA_PCFOR_OCF F ON F.NR_OCF = A.NR_OCF "
        "LEFT JOIN compra_pcfor F1 ON F1.NR_PCFOR = F.NR_PCFOR "
        "LEFT JOIN compra_pcfor_idtipo F1A ON F1A.IDtCPRA = F1.IDtCPRA "
        "LEFT JOIN ESTOQUEZTR_TIPO F1B ON F1B.TE = F1.TE "
        "LEFT JOIN compra_pcfor_idpedido F1C ON F1C.IDpcfor = F1.IDpcfor "
        "LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = F1.CUS "
        "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS WHERE A.SIT_REG = 'E'");
    plataforma::Parametros valores;
    // With a number the query is narrowed to that order; without one the filter is left off and a
    // single order in state 'E' is returned. The value is appended together with its placeholder
    // so that the two stay matched.
    if (NR_OCF) {
        sql += QStringLiteral(" AND A.NR_OCF = ?");
        valores.emplace_back(*NR_OCF);
    }
    sql += QStringLiteral(" LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return std::nullopt;
    const auto t = [&](const char* c) { return rs[QLatin1String(c)].texto(); };
    OrdemCompra o;
    o.NR_OCF = t("NR_OCF");
    o.OCF = t("OCF");
    o.RAZAO_SOCIAL = t("RAZAO_SOCIAL");
    o.CLASSE = t("CLASSE");
    o.CRS = t("CRS");
    o.CMZ = t("CMZ");
    // The codes for GRD, cGD, TPD and CCC are taken from the joined registers and not from the
    // order row, so a code and its name are either both present or both missing.
    o.GRD = t("E_GRD");
    o.GRUPO_DESPESA = t("GRUPO_DESPESA");
    o.cGD = t("G_cGD");
    o.NOME_GASTO = t("NOME_GASTO");
    o.TPD = t("D_TPD");
    o.NOME_DESPCOD = t("NOME_DESPCOD");
    o.CCC = t("C_CCC");
    o.CENTRO_CUSTO = t("CENTRO_CUSTO");
    o.vOCF = valor(rs["vOCF"]);
    o.DT_VALOC = data(rs["DT_VALOC"]);
    o.TIPO_OPFI = t("TIPO_OPFI");
    o.FORMA_OPFI = t("FORMA_OPFI");
    o.OPFI = t("OPFI");
    o.OPERACAO_FINANCEIRA = t("OPERACAO_FINANCEIRA");
    o.TPAR = t("TPAR");
    o.PRAZO_OPFI = t("PRAZO_OPFI");
    // The flag depends on this exact spelling of the payment type; a different wording in the
    // column reads as not in instalments.
    o.PARCELADO = o.TIPO_OPFI == QLatin1String("PARCELADO");
    o.NR_PCFOR = t("NR_PCFOR");
    o.TIPO_CPRA = t("TIPO_CPRA");
    o.TE = t("TE");
    o.NOME_ESTOQUE = t("NOME_ESTOQUE");
    o.NOME_VENDEDORFOR = t("NOME_VENDEDORFOR");
    o.PEDIDO_FOR = t("PEDIDO_FOR");
    o.DT_PEDFOR = data(rs["DT_PEDFOR"]);
    o.PRAZO_ENTREGA = t("PRAZO_ENTREGA");
    o.DT_PRZ = data(rs["DT_PRZ"]);
    o.PRAZO_VAL = t("PRAZO_VAL");
    o.DT_VAL = data(rs["DT_VAL"]);
    o.OBSERVACAO = t("OBSERVACAO");
    o.COMPRADOR = t("COMPRADOR");
    // the supplier's address, as its register shows it
    if (const auto parte = receiving::BUSCAR_DETALHE_PARTE(services::IDTRS_FORNECEDOR.texto(), o.CRS)) {
        const registers::DetalheRazao& r = parte->razao;
        // The parts are joined only when present, so no stray separator is left: street X, number
        // 10 and complement SALA 2 give "X, 10 - SALA 2", and without the number "X - SALA 2".
        QStringList rua{r.endereco};
        if (!r.numero.isEmpty()) rua << r.numero;
        o.ENDERECO = rua.join(QStringLiteral(", "));
        if (!r.complemento.isEmpty()) o.ENDERECO += QStringLiteral(" - ") + r.complemento;
        o.BAIRRO = r.bairro;
        o.CIDADE = r.cidade;
        o.UF = r.uf;
        o.CEP = r.cep;
        // The hyphen is put in only when both parts exist. An area code without a number shows
        // nothing, and a number without an area code shows alone.
        o.TELEFONE = r.ddd.isEmpty() || r.telefone.isEmpty() ? r.telefone : r.ddd + '-' + r.telefone;
        o.EMAIL = r.email;
        o.CNPJ_CPF = r.cnpjCpf;
        o.IE_RG = r.ieRg;
    }
    o.EMITIDO_POR =
        t("NOME") + QStringLiteral("-") + data(rs["DT_EM"]) + QStringLiteral("-") + horaMinuto(rs["F1_HR_EM"]);
    o.STATUS = t("STATUS");
    return o;
}

// Builds the grid rows and the footer totals in one pass, so that the totals always match the rows
// listed. An unknown NR_PCFOR gives no rows and the totals at their starting values.
ItensPcfor BUSCAR_ITENS_PCFOR(long long NR_PCFOR)
{
    ItensPcfor r;
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.ITEM, A.NR_PCFOR, A.CODPROD, A.QTDE, A.MOEDA_ORIGINAL, A.CFMO, A.vCPRA, A.vStoCPRA, B.CODIGO, "
            "B.NOME_PRODUTO, B.NCM, B.orig, E.PARTNUMBER, C.uCOM FROM compra_pcfor_pedido A "
            "LEFT JOIN SIS_PRODUTO B ON B.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_ESTOQUE E ON E.CODPROD = A.CODPROD "
            "LEFT JOIN fiscalztr_unidade_comercial C ON C.IduCOM = B.IduCOM "
            "WHERE A.NR_PCFOR = ? ORDER BY A.ITEM"),
        {NR_PCFOR});
    for (; !rs.eof(); rs.moveNext()) {
        const auto t = [&](const char* c) { return rs[QLatin1String(c)].texto(); };
        // the factor is the family's text column: shown by its exact number, as typed otherwise
        QString cfmo = t("CFMO");
        // Both spellings end up alike: "1.5" and "1,5" are shown with three places as "1,500".
        // Text that is no number is left untouched.
        if (const auto n = numeroDeTexto(cfmo)) cfmo = texto::formatar(*n, QStringLiteral("##0.000"));
        // ITEM is stored twice, once apart from the cells to identify the row and once as the
        // first cell. The cells follow a fixed order, so a new column has to be added at the same
        // position wherever the rows are shown.
        r.linhas.push_back(
            {t("ITEM"),
             {t("ITEM"), t("NR_PCFOR"), t("PARTNUMBER"), t("CODIGO"), t("NOME_PRODUTO"), t("QTDE"), valor(rs["vCPRA"]),
              valor(rs["vStoCPRA"]), t("MOEDA_ORIGINAL"), cfmo, t("uCOM"), t("orig"), t("NCM")}});
        // The count follows the rows the query returns, so a join added above must match at most
        // one row for an item, or that item would be counted and summed again.
        ++r.ITEMS;
        // A Null quantity or amount adds nothing to its total, although the row itself is still
        // counted.
        if (!rs["QTDE"].ehNulo()) r.QTDE += rs["QTDE"].decimal();
        if (!rs["vStoCPRA"].ehNulo()) r.VALOR += rs["vStoCPRA"].decimal();
    }
    return r;
}

// Lists the forecast by due date, cancelled instalments included, but totals only those still in
// force. With instalments of 100, 200 (cancelled) and 300 it returns three rows and a total of
// 400.
PrevisaoOcf BUSCAR_PREVISAO_OCF(long long NR_OCF)
{
    PrevisaoOcf p;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.PARCELA, A.DT_PCX, A.vPCX, B.OPERACAO_FINANCEIRA, A.SIT_REG, Z.STATUS "
                       "FROM FIN_OCF_PREVISAO A LEFT JOIN finztr_opfi B ON B.OPFI = A.OPFI "
                       "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                       "WHERE A.NR_OCF = ? AND A.SIT_REG IN ('E', 'X') ORDER BY A.DT_PCX, A.PARCELA"),
        {NR_OCF});
    for (; !rs.eof(); rs.moveNext()) {
        const bool cancelada = rs["SIT_REG"].texto() == QLatin1String("X");
        // The row number is taken from the list size before the insertion, so it starts at 1 and
        // cancelled rows use up a number too. A cancelled row shows the fixed cancelled text in
        // place of its stored status.
        p.linhas.push_back({cancelada,
                            {QString::number(static_cast<long long>(p.linhas.size()) + 1), rs["PARCELA"].texto(),
                             data(rs["DT_PCX"]), valor(rs["vPCX"]), rs["OPERACAO_FINANCEIRA"].texto(),
                             cancelada ? SITUACAO_PARCELA_CANCELADA : rs["STATUS"].texto()}});
        if (!cancelada && !rs["vPCX"].ehNulo()) p.TOTAL += rs["vPCX"].decimal();
    }
    return p;
}

std::vector<EntradaFluxoOcf> LISTAR_FLUXO_OCF()
{
    return services::LISTAR_FLUXO_PROCESSOS(PSE_FLUXO_OCF.valor(), PSE_FLUXO_OCF.valor());
}

std::optional<long long> OCF_DO_FLUXO(const QString& CTRL, const QString& NR_CTRL)
{
    // A workflow line may control some other kind of document, whose number must not be taken for
    // an order's; only the control word "OCF", with outer blanks ignored, lets the number be read.
    if (CTRL.trimmed() != QLatin1String("OCF")) return std::nullopt;
    return services::portoes::NUMERO_DIGITADO(NR_CTRL);
}

AberturaFluxo ABRIR_LINHA_FLUXO(bool processoAbreLinhas, const QString& CTRL, const QString& NR_CTRL)
{
    // The process is tested first, so a process that opens no lines gives its own warning even
    // when the line does hold an order. Whatever OCF_DO_FLUXO cannot turn into an order number
    // ends in the document warning.
    if (!processoAbreLinhas) return {std::nullopt, AVISO_FLUXO_PROCESSO};
    if (const auto ocf = OCF_DO_FLUXO(CTRL, NR_CTRL)) return {ocf, QString()};
    return {std::nullopt, AVISO_FLUXO_DOCUMENTO};
}

// Returns the expense classification registered for the department DOE, or nothing when it should
// not be applied or the department has no row.
std::optional<EstatisticaDepto> VERIFICAR_ESTATISTICA(long long nCPRA, const QString& ESTATISTICA, const QString& DOE)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT COUNT(*) AS N FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ?");
    // COUNT yields a row even when nothing matches, so the result is read without an end-of-data
    // test.
    const bool temItens = G_CONEXAO.consultar(G_SQL, {nCPRA})["N"].inteiro() > 0;
    // "N" holds the classification back only once the purchase has items; a purchase still without
    // items gets it whatever ESTATISTICA says.
    if (temItens && ESTATISTICA == QLatin1String("N")) return std::nullopt;
    G_SQL = QStringLiteral("SELECT TPD, CCC, CGD FROM EMPRESA_DEPTO WHERE DOE = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {DOE});
    if (rs.eof()) return std::nullopt;
    return EstatisticaDepto{rs["TPD"].texto(), rs["CCC"].texto(), rs["CGD"].texto()};
}

// ---------------------------------------------------------------------------------------------
// checks

std::optional<RecusaOcf> CONSISTIR_OCF(const QString& PALAVRA, const EntradasOcf& e)
{
    using F = FormaRecusa;
    using C = CampoOcf;
    const auto recusa = [](const char* m, F f, C c) {
        return std::optional<RecusaOcf>(RecusaOcf{QString::fromUtf8(m), f, c});
    };
    // Two notions of empty are used on purpose-specific fields: this one lets a text of blanks
    // pass, while vazioAparado trims first and refuses it.
    const auto vazio = [](const QString& t) { return t.isEmpty(); };
    const auto vazioAparado = [](const QString& t) { return t.trimmed().isEmpty(); };

    if (PALAVRA == QLatin1String("CONCLUIR")) {
        if (vazio(e.MOTIVO) || vazio(e.CES)) return recusa("POR FAVOR INFORMAR O MOTIVO DO ESTORNO", F::C, C::MOTIVO);
        // the justification is not trimmed: blanks pass
        if (vazio(e.JUSTIFICATIVA))
            return recusa("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO", F::C, C::JUSTIFICATIVA);
        return std::nullopt;
    }
    if (PALAVRA == QLatin1String("ALTERAR") || PALAVRA == QLatin1String("NOVO")) {
        // A purchase from a party of type CLIENTE needs no seller's name; for any other type,
        // blanks alone are refused.
        if (e.TIPO_RAZAO != QLatin1String("CLIENTE") && vazioAparado(e.VENDEDOR))
            return recusa("Favor Informar o Nome do Vendedor !", F::A, C::VENDEDOR);
        if (vazio(e.TIPO_COMPRA)) return recusa("FAVOR INFORMAR O TIPO DE COMPRA! ", F::B, C::TIPO_COMPRA);
        if (vazio(e.PRAZO_ENTREGA)) return recusa("POR FAVOR INFORME O PRAZO DE ENTREGA", F::C, C::PRAZO_ENTREGA);
        if (vazio(e.PRAZO_VALIDADE))
            return recusa("POR FAVOR INFORME O PRAZO DE VALIDADE DA OC", F::C, C::PRAZO_ENTREGA);
        if (semData(e.DATA_VALIDADE)) return recusa("POR FAVOR INFORME A VALIDADE DA OC", F::C, C::DATA_VALIDADE);
        // no freight entries: freight mode "9-SEM FRETE" (or none) passes
        const bool comFrete = !e.MODO_FRETE.isEmpty() && e.MODO_FRETE != QLatin1String("9-SEM FRETE");
        if (comFrete && vazio(e.TIPO_FRETE)) return recusa("FAVOR INFORMAR O TIPO DE FRETE! ", F::B, C::TIPO_FRETE);
        // Only these two delivery types require an amount. The value is compared as formatted
        // text, so it has to arrive in the "0,00" form for a zero to be recognised.
        if (comFrete &&
            (e.TIPO_FRETE == QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA") ||
             e.TIPO_FRETE == QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL")) &&
            e.VALOR_FRETE == QLatin1String("0,00"))
            return recusa("FAVOR INFORMAR O VALOR DO FRETE! ", F::B, C::VALOR_FRETE);
        return std::nullopt;
    }
    if (PALAVRA == QLatin1String("ENCERRAR")) {
        if (vazioAparado(e.TIPO_PAGAMENTO))
            return recusa("Obrigatório Informar o Tipo de Pagamento !", F::A, C::TIPO_PAGAMENTO);
        if (vazioAparado(e.FORMA_PAGAMENTO))
            return recusa("Obrigatório Informar a Forma de Pagamento !", F::A, C::FORMA_PAGAMENTO);
        if (vazioAparado(e.PAGAMENTO)) return recusa("Obrigatório Informar o Pagamento !", F::A, C::PAGAMENTO);
        // An untouched date box still holds its mask, so semData is used here, as a plain test for
        // empty text would let the mask through.
        if (semData(e.VENCIMENTO)) return recusa("Favor Informar a Data do Vencimento !", F::A, C::VENCIMENTO);
        return std::nullopt;
    }
    if (PALAVRA == QLatin1String("LIBERAR COMPRA")) {
        if (vazioAparado(e.VENDEDOR)) return recusa("Favor Informar o Nome do Vendedor !", F::A, C::VENDEDOR);
        if (vazio(e.POSICAO_COMPRAS)) return recusa("POR FAVOR INFORME A POSIÇÃO DE COMPRAS", F::C, C::NENHUM);
        return std::nullopt;
    }
    if (PALAVRA == QLatin1String("INCLUIR") || PALAVRA == QLatin1String("ALTERAR_ITEM")) {
        // The item's discount and the order's are added before comparing, and equality is refused
        // too: on a value of 100, discounts of 30 and 70 are refused while 30 and 69.99 pass. An
        // item of value zero is refused even without a discount.
        if (e.DESCONTO_ITEM + e.DESCONTO >= e.VALOR_ITEM)
            return recusa("O Valor do Desconto não pode ser Maior ou Igual que o Valor da Peça !", F::A, C::NENHUM);
        if (vazio(e.MOEDA)) return recusa("Favor Informar a Moeda !", F::A, C::MOEDA);
        if (vazio(e.COTACAO_MOEDA)) return recusa("Favor Informar a Cotação da Moeda !", F::A, C::COTACAO_MOEDA);
        if (vazio(e.SITUACAO_PRODUTO))
            return recusa("FAVOR INFORMAR A SITUAÇÃO DO PRODUTO !", F::A, C::SITUACAO_PRODUTO);
        return std::nullopt;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// computations

TotaisPedido TOTALIZAR_PEDIDO(const std::vector<ItemPedidoPcfor>& itens, const QString& MOEDA_PADRAO)
{
    TotaisPedido t;
    for (const ItemPedidoPcfor& i : itens) {
        t.vTotPECAMO += i.vTotPECAMO;
        t.vTotDESCMO += i.vTotDESCMO;
        t.vTotACREMO += i.vTotACREMO;
        t.vTotCPRAMO += i.vTotCPRAMO;
        t.vTotPECA += i.vTotPECA;
        t.vTotDESC += i.vTotDESC;
        t.vTotACRE += i.vTotACRE;
        t.vTotCPRA += i.vTotCPRA;
        // The default currency leaves these fields alone. When several items are foreign, MOEDA
        // and CFMO end up being those of the last one in the list.
        if (i.MOEDA_ORIGINAL != MOEDA_PADRAO) {
            t.ESTRANGEIRA = true;
            t.MOEDA = i.MOEDA_ORIGINAL;
            t.CFMO = i.CFMO;
        }
    }
    if (itens.empty()) t.AJUDA = AJUDA_PEDIDO_SEM_ITEM;
    return t;
}

// Works out one item's amounts. With quantity 2, unit value 100, tax 10% and discount 5%, the unit
// tax is 10, the discount 5, TOTAL 200 and LIQUIDO_UNITARIO 105. TOTAL is quantity times unit
// value only; tax, discount and surcharge enter just the net unit value.
ValorItem CALCULAR_VALOR(const EntradaValor& e)
{
    constexpr int CASAS = 10;
    const Decimal cem(100);
    ValorItem v;
    // The limit applies to percentages only, and 99 itself passes. On refusal the amounts are not
    // computed, so the caller must look at RECUSADO before using them.
    if (e.DESCONTO_PERCENTUAL && e.DESCONTO > Decimal(99)) {
        v.RECUSADO = true;
        return v;
    }
    const auto percentual = [&](const Decimal& p) { return p.dividido(cem, CASAS) * e.VALOR_UNITARIO; };
    v.IMPOSTO_UNITARIO = percentual(e.PERCENTUAL_IMPOSTO);
    // REDUCAO is the percentage of the base that stays taxed, and its absence means the full base,
    // which differs from a value of 0 that brings the tax to zero. With 60, quantity 2, rate 18%
    // and unit value 100, ICMS is 0.6 * 2 * 0.18 * 100 = 21.6.
    const Decimal reducao = e.REDUCAO ? e.REDUCAO->dividido(cem, CASAS) : Decimal(1);
    v.ICMS = reducao * e.QTDE * e.ALIQUOTA_ICMS.dividido(cem, CASAS) * e.VALOR_UNITARIO;
    v.TOTAL = e.QTDE * e.VALOR_UNITARIO;
    // A discount not given as a percentage is taken as an amount per unit, since it is subtracted
    // from the unit value below; the surcharge works the same way.
    v.DESCONTO = e.DESCONTO_PERCENTUAL ? percentual(e.DESCONTO) : e.DESCONTO;
    v.ACRESCIMO = e.ACRESCIMO_PERCENTUAL ? percentual(e.ACRESCIMO) : e.ACRESCIMO;
    v.LIQUIDO_UNITARIO = e.VALOR_UNITARIO + v.IMPOSTO_UNITARIO - v.DESCONTO + v.ACRESCIMO;
    v.IMPOSTO_UNITARIO = v.IMPOSTO_UNITARIO.normalizado();
    v.ICMS = v.ICMS.normalizado();
    v.TOTAL = v.TOTAL.normalizado();
    v.DESCONTO = v.DESCONTO.normalizado();
    v.ACRESCIMO = v.ACRESCIMO.normalizado();
    v.LIQUIDO_UNITARIO = v.LIQUIDO_UNITARIO.normalizado();
    return v;
}

TotaisNota TOTALIZAR_NOTA(const std::vector<ItemNota>& itens, const Decimal& DESCONTO_PEDIDO)
{
    TotaisNota t;
    for (const ItemNota& i : itens) {
        t.vBC_ICMS += i.vBC_ICMS;
        t.vICMS += i.vICMS;
        t.vBC_ICMSST += i.vBC_ICMSST;
        t.VICMSST += i.VICMSST;
        t.VICMSDESON += i.VICMSDESON;
        t.vBC_PIS += i.vBC_PIS;
        t.vPIS += i.vPIS;
        t.vBC_COFINS += i.vBC_COFINS;
        t.vCOFINS += i.vCOFINS;
        t.vIPI += i.vIPI;
        t.vDESC += i.vDESC;
        // INDTOT decides only whether the item's value enters the goods total; its taxes and
        // discount are summed either way.
        if (i.INDTOT) t.vTOTCPRA += i.vTOTCPRA;
    }
    t.vTRIBUTO = t.vIPI + t.VICMSST + t.vCOFINS + t.vICMS + t.vPIS;
    // Of the taxes only VICMSST is added to the payable total. With goods counted at 100, another
    // item of 50 without INDTOT, VICMSST of 5 and an order discount of 10, the total is 100 + 5 -
    // 10 = 95.
    t.vTOTAL = t.vTOTCPRA + t.VICMSST - DESCONTO_PEDIDO;
    return t;
}

// ---------------------------------------------------------------------------------------------
// writers

long long GRAVAR_REG_ESTORNO(const EstornoOcf& e)
{
    return receiving::GRAVAR_SIS_REG_ESTORNO(e.PSE, QStringLiteral("OCF"), Valor(e.NR_OCF), e.CES, e.JUSTIFICATIVA);
}

void GRAVAR_SIS_REG_ESTORNO_DETALHE(long long NR_REGEST)
{
    receiving::GRAVAR_SIS_REG_ESTORNO_DETALHE(NR_REGEST, QStringLiteral("FIN_OCF"), QStringLiteral("SPS"),
                                              QStringLiteral("ALTERADO STATUS PARA 770"));
}

// Moves only the rows in force that still have the status the caller read, and stamps them with
// the reversal's number. The returned count is how the caller learns of a conflict: 0 means that
// no row was in that status any more.
long long ESTORNAR_FIN_OCF_PREVISAO(long long NR_OCF, long long NR_REGEST, long long SPS_LIDO, long long SPS_NOVO)
{
    return services::executarMeridano(QStringLiteral("UPDATE FIN_OCF_PREVISAO SET NR_REGEST = ?, SPS = ? "
                                                     "WHERE NR_OCF = ? AND SIT_REG = 'E' AND SPS = ?"),
                                      {NR_REGEST, SPS_NOVO, NR_OCF, SPS_LIDO});
}

std::optional<long long> ESTORNAR_ORDEM_COMPRA(const EstornoOcf& e)
{
    // Declared outside the step so that the number outlives it; it is meaningful only when the
    // step was kept.
    long long numero = 0;
    const bool gravado = core::PASSO_GUARDADO([&] {
        numero = GRAVAR_REG_ESTORNO(e);
        GRAVAR_SIS_REG_ESTORNO_DETALHE(numero);
        // another workstation took the order's forecast from the status read: nothing is written
        if (ESTORNAR_FIN_OCF_PREVISAO(e.NR_OCF, numero, e.SPS_LIDO, e.SPS_NOVO) == 0) throw core::StatusAlterado();
    });
    // No value tells the caller that the order's status had changed, so it should be read again
    // before another attempt.
    if (!gravado) return std::nullopt;
    return numero;
}

// Removes a purchase from the stock, payable and fiscal tables. Some tables are keyed by nCPRA and
// others by RMR, so the caller must pass the two numbers of the same purchase.
void EXCLUIR_COMPRA_ESTOQUE(long long nCPRA, long long RMR)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const char* tabela :
         {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "ESTOQUE_CPRA_PEDIDO", "FISCAL_LFRELESTQVDA"}) {
        // A table name cannot be bound as a parameter, so it is spliced in from the fixed list
        // above, while the number stays bound.
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE nCPRA = ?").arg(QLatin1String(tabela));
        G_CONEXAO.executar(G_SQL, {nCPRA});
    }
    // only the payable of the first link row (in the order the table keeps them)
    G_SQL = QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {nCPRA});
    // The payable's number is known only through the link table, so it is read and used before the
    // link rows are deleted below. A purchase without a payable just skips this step.
    if (!rs.eof()) {
        G_SQL = QStringLiteral("DELETE FROM FIN_DESPESA WHERE NR_DESPESA = ?");
        G_CONEXAO.executar(G_SQL, {rs["NR_DESPESA"]});
    }
    G_SQL = QStringLiteral("DELETE FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ?");
    G_CONEXAO.executar(G_SQL, {nCPRA});
    for (const char* tabela : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"}) {
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE RMR = ?").arg(QLatin1String(tabela));
        G_CONEXAO.executar(G_SQL, {RMR});
    }
    // Reached only when every delete ran; an exception before this point leaves the unit
    // uncommitted.
    unidade.commit();
}

// Deletes the stock-side header and items of NR_PCFOR as one unit, so that neither is left without
// the other. Numbers that match no row simply delete nothing.
void ABORTAR_PCFOR_ESTOQUE(long long NR_PCFOR)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const char* tabela : {"ESTOQUE_PCFOR", "ESTOQUE_PCFOR_PEDIDO"}) {
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE NR_PCFOR = ?").arg(QLatin1String(tabela));
        G_CONEXAO.executar(G_SQL, {NR_PCFOR});
    }
    unidade.commit();
}

}  // namespace purchasing
