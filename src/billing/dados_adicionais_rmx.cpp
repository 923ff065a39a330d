/*
 * Composes the two additional-information texts from one input struct and keeps nothing between
 * calls. GERAR_DADOSAD picks the tax authority's text by fiscal operation, falling back on the
 * pre-note, and asks textoCliente for a text number, which Textos::c turns into the customer's
 * sentence. A number returned by textoCliente needs its case in Textos::c, or the customer's text
 * comes out empty. A 0 means no text, and the semRestricao flag, passed by reference, tells one
 * cause of that 0 from the others.
 */
#include "dados_adicionais_rmx.h"
#include "nomes_rmx.h"

#include "platform/regras.h"
#include "platform/texto.h"

#include <vector>

namespace billing {

namespace {

bool umDe(long long v, std::initializer_list<long long> valores)
{
    for (long long x : valores)
        if (v == x) return true;
    return false;
}

// The texts for the customer, by their number (C1 to C43).
class Textos {
public:
    explicit Textos(const EntradaDadosAdicionais& e)
        : P(e.NR_FISCAL),
          N(numeroNota(e.NR_NFE_DIGITADO)),
          PS(e.PSIBM),
          OC(e.ORDEMCOMPRA),
          V(plataforma::texto::formatar(e.valorDeclarado, QStringLiteral("##,###,##0.00"))),
          e_(e)
    {
    }

    // Some texts are built on others by a recursive call: 3 on 2, 8 on 9, 28 on 29, 42 on 43, and
    // 16 on 15, which starts from 14. A change to a base text changes those too, and a base must
    // not call its derived text or the recursion would not end. A number outside the cases gives
    // an empty string.
    QString c(int n) const
    {
        // Starts with a blank so that it can follow the pre-note number directly; case 2 opens
        // with it and so begins with that blank.
        const QString valor =
            QStringLiteral(" O VALOR DE ") + V + QStringLiteral(" CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-") + N;
        const QString valorDa =
            QStringLiteral(" O VALOR DE ") + V + QStringLiteral(" CORRESPONDE AO VALOR ENVIADO DA NFe IBM Nr-") + N;
        const QString entrada = QStringLiteral("NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-") + N +
                                QStringLiteral(" PRENOTA -") + P + QStringLiteral(" RETORNO MATERIAL SEM REPARO  ");
        const QString divergente = QStringLiteral("DEVOLUCAO DE ITEM DIVERGENTE - O VALOR DE ") + V +
                                   QStringLiteral(" CORRESPONDE AO VALOR ENVIADO DA NOTA ENTRADA Nr-") + N +
                                   QStringLiteral(" PRENOTA -") + P;
        // a return with its process: the opening and the pre-note, the value, the process (with
        // the customer's week where one is given) and the purchase order
        const auto comProcesso = [&](const char* abertura, const QString& semana, const char* antesOc = "-> OC >> ") {
            // P follows the opening without a separator, so each opening carries its own trailing
            // blank. The week is joined straight to PS: "A1" and week "W5" read "PROCESSO - A1W5->
            // OC >> ", and passing {} leaves the week out.
            return QString::fromUtf8(abertura) + P + valor + QStringLiteral(" PROCESSO - ") + PS + semana +
                   QString::fromUtf8(antesOc) + OC;
        };
        switch (n) {
            case 1:
                return QStringLiteral("RETORNO MATERIAL REPARADO - PRENOTA -") + P;
            case 2:
                return valor + QStringLiteral(" PRENOTA -") + P + QStringLiteral(" >> ITEM-") + e_.itemOrdem +
                       QStringLiteral(" >> PO - ") + OC + QStringLiteral("-") + PS;
            case 3:
                return c(2) + QStringLiteral(" -> PECAS REFERENTE AO PROCESSO DE SPLIT -> PO >> ") + OC;
            case 4:
                return comProcesso("RETORNO MATERIAL REPARADO -> GOOD ->> PRENOTA -> ", {}, " OC >> ");
            case 5:
                return QStringLiteral("RETORNO MATERIAL SEM CONSERTO - PRENOTA ->") + P + QStringLiteral(" ");
            case 6:
                // mid(1) drops the leading blank of valor, so a pre-note 123 is followed at once
                // by the value: "123O VALOR DE".
                return QStringLiteral("RETORNO DE MATERIAL  -> BAD -> PRENOTA-> ") + P + valor.mid(1) +
                       QStringLiteral(" PROCESSO - ") + PS + QStringLiteral(" PO >> ") + OC;
            case 7:
                return comProcesso("RETORNO MATERIAL -> BAD ->> PRENOTA-> ", e_.SEMANA);
            case 8:
                return c(9) + QStringLiteral(" REDBREFPR");
            case 9:
                return comProcesso("RETORNO MATERIAL  - BAD >> PRENOTA-> ", {});
            case 10:
                return QStringLiteral("RETORNO MATERIAL SEM CONDICOES DE REPARO - PRENOTA ->") + P;
            case 11:
                return QStringLiteral("RETORNO MATERIAL  - SCRAP >> PRENOTA-> ") + P + QStringLiteral(" PROCESSO - ") +
                       PS + QStringLiteral(" OC >> ") + OC;
            case 12:
                return comProcesso("RETORNO MATERIAL - SCRAP >> PRENOTA-> ", {}, " OC >> ");
            case 13:
                return QStringLiteral("RETORNO MATERIAL REPARADO - DIV -") + valorDa + QStringLiteral(" PRENOTA -") +
                       P + QStringLiteral(" >> PO-") + OC + QStringLiteral(" PARTNUMBER CORRETO ->") + e_.PN_DIVERGE +
                       QStringLiteral("-DEVOLUCAO GOOD");
            case 14:
                return QStringLiteral("RETORNO MATERIAL SEM REPARO - DIVID -") + valorDa +
                       QStringLiteral(" PRENOTA -") + P + QStringLiteral(" >> PO-") + OC;
            case 15:
                return c(14) + QStringLiteral(" PARTNUMBER CORRETO ->") + e_.PN_DIVERGE +
                       QStringLiteral(" - DEVOLUCAO DIV");
            case 16:
                return c(15) + QStringLiteral(" -> PECAS REFERENTE AO PROCESSO DE SPLIT -> PO >> ") + OC;
            case 17:
                return QStringLiteral("RETORNO MATERIAL SEM REPARO - DIVID - RMX = ") + e_.RMX +
                       QStringLiteral(" PRENOTA -") + P + QStringLiteral(" >> PO-") + OC;
            case 18:
                return divergente + QStringLiteral("RMX >> ") + e_.RMX + QStringLiteral("-DEVOLUCAO SEM REPARO");
            case 19:
                return divergente + QStringLiteral("RMX >> ") + e_.RMX + QStringLiteral("DEVOLUCAO SEM CONSERTO");
            case 20:
                return divergente + QStringLiteral(" DEVOLUCAO DE MATERIAL AUSENTE");
            case 21:
                return QStringLiteral("RETORNO MATERIAL REPARADO - GOOD >> PRENOTA-> ") + P +
                       QStringLiteral(" ORCAMENTO");
            case 22:
                return QStringLiteral("RETORNO MATERIAL REPARADO - GOOD -- PRENOTA = ") + P +
                       QStringLiteral("Retorno de Industrialização Refere se a NFe = ") + N +
                       QStringLiteral(" PROCESSO - ") + PS + QStringLiteral(" OC = ") + OC;
            case 23:
                return QStringLiteral(" VDA-") + e_.numeroVenda + QStringLiteral(" PRENOTA- >>") + P +
                       QStringLiteral(" ");
            case 24:
                // the text shown before the run follows; the run starts from none
                return QStringLiteral(" VDA-") + e_.numeroVenda + QStringLiteral(" PRENOTA- >>") + P +
                       QStringLiteral(" >> ORDEM DE COMPRA -> ") + OC;
            case 25:
                return QStringLiteral("  NOTA FISCAL DE REMESSA >> PRENOTA -") + P;
            case 26:
                return QStringLiteral("RETORNO MATERIAL EM GARANTIA -> GOOD ->> PRENOTA-> ") + P;
            case 27:
                return comProcesso("RETORNO MATERIAL EM GARANTIA -> GOOD ->> PRENOTA-> ", e_.SEMANA);
            case 28:
                return c(29) + QStringLiteral(" REDBREFPR");
            case 29:
                return comProcesso("RETORNO MATERIAL EM GARANTIA -> GOOD ->> PRENOTA-> ", {});
            case 30:
                return QStringLiteral("RETORNO MATERIAL SEM REPARO - PRENOTA ->") + P + QStringLiteral(" ");
            case 31:
                return entrada;
            case 32:
                return entrada + QStringLiteral("- SOLICITACAO DO CLIENTE");
            case 33:
                return entrada + QStringLiteral("- ITEM SEM SALDO DE OC");
            case 34:
                return entrada + QStringLiteral("- ITEM SEM CONTRATO DE MANUTENÇÃO");
            case 35:
                return entrada + QStringLiteral("- TESTES DE HOMOLOGAÇÃO");
            case 36:
                return QStringLiteral("RETORNO MATERIAL REPARADO -GARANTIA SEM DEFEITO - NDF >> PRENOTA-> ") + P;
            case 37:
                return QStringLiteral("RETORNO MATERIAL REPARADO - GOOD -GARANTIA SEM DEFEITO - NDF >> PRENOTA-> ") +
                       P + valor + QStringLiteral(" PROCESSO >> ") + PS + QStringLiteral(" OC >> ") + OC;
            case 38:
                return comProcesso("RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF >> PRENOTA-> ",
                                   e_.SEMANA, " -> OC >> ");
            case 39:
                return comProcesso("RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF >> PRENOTA-> ", {},
                                   " -> OC >> ");
            case 40:
                return QStringLiteral(
                           "RETORNO MATERIAL DE GARANTIA REPARADO COM AUTORIZACAO DO CLIENTE - OK >> PRENOTA-> ") +
                       P;
            case 41:
                return comProcesso("RETORNO MATERIAL EM GARANTIA VENDA -> GOOD ->> PRENOTA-> ", e_.SEMANA);
            case 42:
                return c(43) + QStringLiteral(" REDBREFPR");
            case 43:
                return comProcesso("RETORNO MATERIAL EM GARANTIA VENDA -> GOOD ->> PRENOTA-> ", {});
            default:
                return QString();
        }
    }

    // The incoming invoice's number as the screen prints it: nine digits.
    static QString numeroNota(const QString& digitado)
    {
        // A number of 0 or more is padded with zeros to nine digits, so 1234 prints as 000001234;
        // a longer one keeps all its digits. Text that does not read as a number, or a negative
        // one, is returned as typed.
        const auto n = regras::inteiro(digitado);
        return n && *n >= 0 ? QStringLiteral("%1").arg(*n, 9, 10, QLatin1Char('0')) : digitado;
    }

    const QString P, N, PS, OC, V;

private:
    // A reference, not a copy: the input must outlive this object, as it does inside
    // GERAR_DADOSAD.
    const EntradaDadosAdicionais& e_;
};

bool palete(const QString& PSIBM)
{
    // Exact comparison, blanks and case included: the first value has blanks around its hyphen,
    // the second has none. Another spelling counts as no pallet, which gives for example text 2 in
    // place of 3.
    return PSIBM == QLatin1String("DOA REPARO - PALLET AUTOMATICO") ||
           PSIBM == QLatin1String("EARLY LIFE-PALLET AUTOMATICO");
}

// The number of the text for the customer; 0 where no rule gives one.
int textoCliente(const EntradaDadosAdicionais& e, bool& semRestricao)
{
    const bool ibm = e.IBM == QLatin1String("S");
    // A restriction that does not read as a number becomes -1. That equals none of the codes
    // tested below, so it takes the branch for other codes, for example text 14 under pre-note 4.
    const long long r = regras::inteiro(e.RSTR).value_or(-1);
    const bool pal = palete(e.PSIBM);
    const bool sels = e.SELS == QLatin1String("S");
    const long long cp = e.CP_IBM;
    // Pre-notes 1 and 7 are compared as text before the switch, which has no case for either. A
    // value of "01" fails this test and, even read as 1, finds no case there: the result is 0.
    if (e.PRNF == QLatin1String("1")) {
        if (!ibm) return 1;
        if (e.tipoOrdem == QLatin1String("OC-ESPECIAL")) return pal ? 3 : 2;
        if (e.tipoOrdem == QLatin1String("OC-ORDEM CONSERTO")) return 4;
        return 0;
    }
    if (e.PRNF == QLatin1String("7")) return ibm ? 22 : 1;
    switch (regras::inteiro(e.PRNF).value_or(-1)) {
        case 2:
            if (!ibm) return 5;
            if (umDe(r, {14, 10, 9, 1})) return 6;
            // SELS decides first, then the customer process: SELS "S" gives 7, the wording with
            // the week; otherwise process 13 gives 8, which is text 9 with a suffix, and process 5
            // gives 9. Pre-note 11 repeats this choice for the class GARANTIA.
            if (r == 4) return sels ? 7 : (umDe(cp, {8, 13, 15}) ? 8 : 9);
            return 0;
        case 3:
            return !ibm ? 10 : (pal ? 12 : 11);
        case 4:
            if (ibm) return 13;
            if (r == 1) return pal ? 16 : 15;
            return 14;
        case 10:
            if (!ibm) {
                // Only this path sets semRestricao: its 0 means the restriction is blank, while a
                // filled code without a rule returns 0 with the flag untouched. Trimming makes a
                // field of blanks count as empty.
                if (e.RSTR.trimmed().isEmpty()) {
                    semRestricao = true;
                    return 0;
                }
                return r == 1 ? 18 : (r == 2 ? 19 : 0);
            }
            // Tests the same code as pre-note 4, but here for customers with their own handling,
            // and the text without a pallet is 17, which names the RMX instead of the value.
            if (r == 1) return pal ? 16 : 17;
            return 14;
        case 5:
            return 20;
        case 6:
            return 21;
        case 20:
            return e.SIGLA_TFC == QLatin1String("FOC") ? 24 : 23;
        case 18:
            return 25;
        case 9:
            if (!ibm) return 26;
            // Here the week itself decides, while pre-notes 2, 11 and 15 look at SELS. There, SELS
            // "S" with an empty SEMANA still chooses the week wording and prints nothing in its
            // place.
            if (!e.SEMANA.isEmpty()) return 27;
            return umDe(cp, {9, 13}) ? 28 : 29;
        case 8:
            return 1;
        case 11:
            // The restriction is tested before the customer's handling, and only code 4 looks at
            // that handling. Codes 7, 8 and 11 add a reason to the text; the rest, an unreadable
            // code included, end at 31.
            if (r == 4) {
                if (!ibm) return 30;
                if (e.classeRetorno == QLatin1String("RECOM")) return 6;
                if (e.classeRetorno == QLatin1String("GARANTIA")) return sels ? 7 : (umDe(cp, {8, 13, 15}) ? 8 : 9);
                return 0;
            }
            if (r == 8) return e.OFE == QLatin1String("45") ? 35 : 34;
            if (r == 7) return 33;
            if (r == 11) return 32;
            return 31;
        case 12:
            if (!ibm) return 36;
            // A filled purchase order decides alone; the customer process counts only when it is
            // empty. With no order, process 9 gives 38 and process 5 gives 39.
            if (!e.ORDEMCOMPRA.isEmpty()) return 37;
            return umDe(cp, {8, 9, 10}) ? 38 : 39;
        case 13:
            return 40;
        case 15:
            if (!ibm) return 26;
            if (sels) return 41;
            return umDe(cp, {9, 13}) ? 42 : 43;
        default:
            return 0;
    }
}

}  // namespace

DadosAdicionais GERAR_DADOSAD(const EntradaDadosAdicionais& e)
{
    DadosAdicionais d;
    const Textos t(e);
    const QString prefixo = QStringLiteral("NFe Refere se a Nota de Entrada Nr.:");

    // the text for the tax authority
    if (e.OFE == QLatin1String("30")) {
        d.infAdFisco = prefixo + t.N + QStringLiteral("-") + e.DT_NFE +
                       QStringLiteral(" Nao incidencia do ICMS conforme artigo 7 inciso X do RICMS-SP");
    } else if (e.OFE == QLatin1String("36") || e.OFE == QLatin1String("35")) {
        if (e.cRT == QLatin1String("2") || e.cRT == QLatin1String("1")) {
            // A missing rate counts as zero, and so does a total that cannot be read: the text is
            // still written, with a credit of zero.
            const Decimal aliquota = e.aliquotaCredito.value_or(Decimal());
            const Decimal total = plataforma::texto::lerNumero(e.vTotNF).value_or(Decimal());
            // The rate is a percentage: the product is taken first and divided by 100 after, so a
            // total of 1000 at a rate of 3.5 gives 3500 and then 35.
            const QString credito = plataforma::texto::formatar((total * aliquota).dividido(Decimal(100), 10),
                                                                QStringLiteral("##,###,##0.00"));
            d.infAdFisco = prefixo + e.notaSimples +
                           QStringLiteral(" Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP.") +
                           QStringLiteral(
                               "Empresa optante do SIMPLES NACIONAL,nao gera direito a credito de ICMS,"
                               "Permite aproveitar o valor-> ") +
                           credito + QStringLiteral("aliquota -> ") + plataforma::texto::textoNumero(aliquota) +
                           QStringLiteral("% nos termos artigo 23 LC 123");
        } else {
            // Any other cRT, an empty one included, comes here and cites NR_NFE, the number from
            // the entry book, which can differ from the typed number used for operation 30.
            d.infAdFisco = prefixo + e.NR_NFE +
                           QStringLiteral(
                               " IPI Suspenso Conforme Artigo 43 Secao II Do Decreto 7212 De 2010 - ICMS "
                               "Suspenso Conforme Artigo 402 Do Decreto 45.490/2000");
        }
    } else if (e.OFE == QLatin1String("56") || e.OFE == QLatin1String("33")) {
        d.infAdFisco = prefixo + t.N + QStringLiteral("-") + e.DT_NFE;
    } else if (regras::inteiro(e.PRNF) == 8) {
        // Reached only when the operation is none of 30, 33, 35, 36 and 56: with operation 36 and
        // pre-note 8 the operation's text wins. An unreadable pre-note is an empty optional, which
        // does not equal 8.
        d.infAdFisco = QStringLiteral(" Nao incidencia do ICMS Conforme Artigo 7 inciso IX do RICMS-SP");
    }

    // the text for the customer
    if (const int n = textoCliente(e, d.semRestricao)) d.infAdCpl = t.c(n);
    return d;
}

}  // namespace billing
