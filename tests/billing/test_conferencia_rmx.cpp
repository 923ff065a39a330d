// The checks of a send against the real server: the billing type and the marked units'
// codes, the re-check of the customer's incoming invoice with the pre-note code and the parts
// orders, and the conclusion's checks of the pre-note and the units' return ledger.

#include "billing/conferencia_rmx.h"

#include "support/suporte.h"

#include <gtest/gtest.h>

using namespace billing;
using plataforma::Decimal;
using suporte::executar;

namespace {

// The number at the end of a refusal's title, "" for a message without one, "-" for no refusal.
QString numero(const std::optional<RecusaRmx>& r)
{
    // A passing check is given a visible mark of its own, so a table can tell "no refusal" from "a
    // refusal without a number", which comes back empty.
    if (!r) return QStringLiteral("-");
    // The last colon is taken because the number closes the title: "Erro de Validação - Anote o
    // Erro .: 181" leaves " 181", trimmed to "181". The trim also lets titles written ".:116",
    // without the space, give the same kind of result.
    const int i = r->titulo.lastIndexOf(QLatin1Char(':'));
    return i < 0 ? QString() : r->titulo.mid(i + 1).trimmed();
}

// Both checks run on each record, and the table holds an expected number for each, so a case meant
// for one check also proves that the other stays quiet. The records carry no listed rows here, so
// the whole-invoice cases rest on the two counts alone.
TEST(ConferenciaRmx, TheBillingTypeAndTheMarkedUnitsDecideTheConfirmation)
{
    struct Caso {
        const char* nome;
        ConfirmacaoRmx c;
        const char *tipo, *unidades;
    };
    // The starting record is a customer under billing type 2 with an order, status and situation
    // OK, five units listed and five marked. The values are positional: most neighbours are
    // strings, so a field moved in ConfirmacaoRmx could still compile and quietly change what each
    // case tests. Each case then changes only what it is about.
    const auto base = [](auto mudar) {
        ConfirmacaoRmx c{"1", 2, "", "N", "19", "OK", "OC-A", "1", "", "5", 5};
        mudar(c);
        return c;
    };
    const Caso casos[] = {
        {"an own company without billing type", base([](auto& c) {
             // With IDtRS "10" the missing billing type passes; the next case keeps "1" with the
             // same missing type and is refused with 181.
             c.IDtRS = "10";
             c.TFC_CLIENTE = 0;
         }),
         "-", "-"},
        {"a customer without billing type", base([](auto& c) { c.TFC_CLIENTE = 0; }), "181", "-"},
        {"account 37 needs no order", base([](auto& c) {
             c.CCSP = "37";
             c.NR_OCC = "";
         }),
         "-", "-"},
        {"account 25 needs the order", base([](auto& c) {
             // Under billing type 2 an empty order is refused with 182 here, while the case above
             // passes with the same empty order: only the account differs.
             c.CCSP = "25";
             c.NR_OCC = "";
         }),
         "182", "-"},
        {"IBM without warranty needs no order", base([](auto& c) {
             c.IBM = "S";
             c.SIT_ITEM = "SEM GARANTIA";
             c.NR_OCC = "";
             // The restriction type is filled in this case and in the divergent one below, so the
             // two differ only in the situation, and the situation alone decides whether the order
             // is asked.
             c.RSTR = "1";
         }),
         "-", "-"},
        {"IBM divergent needs the order", base([](auto& c) {
             c.IBM = "S";
             c.SIT_ITEM = "DIVERGENTE";
             c.NR_OCC = "";
             // A divergent unit at account 19 with no restriction type is refused by the second
             // check with 194, as a later case shows. Filling it keeps the result of this case to
             // the order check alone.
             c.RSTR = "1";
         }),
         "182", "-"},
        {"account 26 needs no order: the choice of material takes none of it", base([](auto& c) {
             c.CCSP = "26";
             c.NR_OCC = "";
         }),
         "-", "-"},
        {"IBM account 316 outside the operations 3 and 4: the choice takes no order", base([](auto& c) {
             // The fiscal operation is left at its default, which must not be 3 or 4 for this case
             // to hold; the next case sets it to 3 and the same empty order becomes a 182.
             c.IBM = "S";
             c.CCSP = "316";
             c.NR_OCC = "";
         }),
         "-", "-"},
        {"IBM account 316 under the operation 3: the choice takes the order", base([](auto& c) {
             c.IBM = "S";
             c.CCSP = "316";
             c.NR_OCC = "";
             c.escolha.OPFISCAL_CLIENTE = 3;
         }),
         "182", "-"},
        {"billing type 1 asks nothing", base([](auto& c) {
             // The order is emptied as well, since under billing type 2 that would give 182 at
             // account 19; under type 1 it passes.
             c.TFC_CLIENTE = 1;
             c.NR_OCC = "";
         }),
         "-", "-"},
        {"OK needs neither return status nor restriction", base([](auto& c) { c.StDev = ""; }), "-", "-"},
        {"divergent without return status", base([](auto& c) {
             // The starting record has no restriction type either, so both 193 and 194 could
             // apply. Expecting 193 fixes the order: the return status is checked before the
             // restriction type.
             c.SIT_ITEM = "DIVERGENTE";
             c.StDev = "";
         }),
         "-", "193"},
        {"divergent at account 716 without restriction", base([](auto& c) {
             // The restriction type is still empty here and nothing is refused, while the next
             // case, at account 19, gets 194 for the same lack.
             c.SIT_ITEM = "DIVERGENTE";
             c.CCSP = "716";
         }),
         "-", "-"},
        {"divergent without restriction", base([](auto& c) { c.SIT_ITEM = "DIVERGENTE"; }), "-", "194"},
        {"full invoice, every unit marked", base([](auto& c) { c.TENF_CLIENTE = "F"; }), "-", "-"},
        {"full invoice, one unit left", base([](auto& c) {
             // Five units are listed and four marked, so the customer who takes the whole invoice
             // is refused with 195; the case above, with five of five, passes.
             c.TENF_CLIENTE = "F";
             c.marcados = 4;
         }),
         "-", "195"},
        {"full invoice at account 416", base([](auto& c) {
             // The same four of five pass at account 416, which is exempt from the whole-invoice
             // rule.
             c.TENF_CLIENTE = "F";
             c.CCSP = "416";
             c.marcados = 4;
         }),
         "-", "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(numero(RECUSA_TIPO_FATURAMENTO(c.c)), QLatin1String(c.tipo));
        EXPECT_EQ(numero(RECUSA_UNIDADES_MARCADAS(c.c)), QLatin1String(c.unidades));
    }
    // The table compares only the number, so the full title and the message style are fixed here:
    // the billing type's refusal is shown as information, the marked units' refusal as critical.
    const auto r = RECUSA_TIPO_FATURAMENTO(base([](auto& c) { c.TFC_CLIENTE = 0; }));
    EXPECT_EQ(r->titulo, QStringLiteral("Erro de Validação - Anote o Erro .: 181"));
    EXPECT_EQ(r->estilo, plataforma::ui::INFORMACAO);
    EXPECT_EQ(RECUSA_UNIDADES_MARCADAS(base([](auto& c) {
                  c.SIT_ITEM = "DIVERGENTE";
                  c.StDev = "";
              }))->estilo,
              plataforma::ui::CRITICO);
}

// A listed unit as the material list's row holds it (column 0 the mark).
QStringList linha(const char* os, const char* ccsp, const char* stdev, const char* rstr, bool marcada,
                  const char* codprod = "5501", const char* ordem = "")
{
    // Cells are filled by position because the checks read the row by column index; a column that
    // moves in the material list must move here too. Cells not set stay empty strings. The order
    // argument must not be null, as its first character is read below.
    QStringList c;
    // The row gets its 37 cells first, indexes 0 to 36, so the assignments below always hit an
    // existing cell.
    for (int i = 0; i < 37; ++i) c << QString();
    c[0] = marcada ? QStringLiteral("SIM") : QString();
    c[1] = QStringLiteral("4321");
    c[7] = QString::fromLatin1(os);
    // The internal control is built from the service order, so "9001" gives "P009001", the form
    // the refusals are expected to print beside the order number.
    c[9] = QStringLiteral("P00") + c[7];
    c[14] = QString::fromLatin1(codprod);
    c[17] = QString::fromLatin1(ccsp);
    c[21] = c[7];
    c[25] = QString::fromLatin1(ordem);
    // This cell goes with the purchase order in column 25: a row without an order has both empty,
    // a row with one has both filled.
    c[26] = *ordem ? QStringLiteral("71") : QString();
    c[29] = QString::fromLatin1(stdev);
    c[30] = QString::fromLatin1(rstr);
    return c;
}

// A customer who takes the whole invoice at once takes every unit of it that can leave in the
// marked units' protocol: an invoice whose units cannot all leave together (two accounts, return
// statuses, restriction types, or under the strict billing type two products or purchase orders)
// leaves in one protocol for each, and the refusal names the units left out of the marked ones'.
TEST(ConferenciaRmx, AWholeInvoiceLeavesInAProtocolForEachKindOfUnitThatCanLeaveTogether)
{
    // The account, situation and billing type belong to the marked unit. The return status and
    // restriction type are not repeated here, since the loop takes them from the marked row
    // itself.
    struct Caso {
        const char* nome;
        const char* conta;  // of the marked units
        const char* sit;
        long long tfc;
        std::vector<QStringList> linhas;
        const char* faltam;  // the units named; nullptr: passes
    };
    // The rows differ from the marked a19 in one respect at a time where that matters: b19 shares
    // its account and status, d19 has another return status, and c511 and e716 stand at other
    // accounts. They share the product and have no purchase order, which makes them unfit for the
    // strict billing type's cases.
    const QStringList a19 = linha("9001", "19", "1", "", true), b19 = linha("9002", "19", "1", "", false),
                      c511 = linha("9003", "511", "11", "", false), d19 = linha("9004", "19", "7", "", false),
                      e716 = linha("9005", "716", "12", "", false);
    // The strict billing type compares purchase orders, so its cases need a marked unit that holds
    // one. Billing type 1 uses the same row to show that neither product nor order separates units
    // there.
    const QStringList a19oc = linha("9001", "19", "1", "", true, "5501", "OC-1");
    // A unit left unmarked is reported only when it could have left with the marked ones. With a19
    // marked, b19 is reported and c511 in the same list is not, because its account sends it in
    // another protocol.
    const Caso casos[] = {
        {"the account's every unit marked, another account's unit left", "19", "OK", 1, {a19, c511}, nullptr},
        {"a unit of the account left", "19", "OK", 1, {a19, b19, c511}, "9002 (CTRL INTERNO >> P009002)"},
        {"a unit of another return status left", "19", "OK", 1, {a19, d19}, nullptr},
        {"the warranty decision's account leaves as it comes",
         "716",
         "OK",
         1,
         {linha("9005", "716", "12", "", true), linha("9006", "716", "12", "", false)},
         nullptr},
        {"a warranty unit of the invoice left apart", "19", "OK", 1, {a19, e716}, nullptr},
        {"divergent: another restriction type leaves apart",
         "19",
         "DIVERGENTE",
         1,
         {linha("9001", "19", "1", "3", true), linha("9002", "19", "1", "4", false)},
         nullptr},
        {"divergent: the same restriction type left",
         "19",
         "DIVERGENTE",
         1,
         {linha("9001", "19", "1", "3", true), linha("9002", "19", "1", "3", false)},
         "9002 (CTRL INTERNO >> P009002)"},
        {"the strict billing type: another product leaves apart",
         "19",
         "OK",
         2,
         {a19oc, linha("9002", "19", "1", "", false, "5502", "OC-1")},
         nullptr},
        {"the strict billing type: another purchase order leaves apart",
         "19",
         "OK",
         2,
         {a19oc, linha("9002", "19", "1", "", false, "5501", "OC-2")},
         nullptr},
        {"the strict billing type: a unit without purchase order cannot leave",
         "19",
         "OK",
         2,
         {a19oc, linha("9002", "19", "1", "", false)},
         nullptr},
        {"the strict billing type: the same product and purchase order left",
         "19",
         "OK",
         2,
         {a19oc, linha("9002", "19", "1", "", false, "5501", "OC-1")},
         "9002 (CTRL INTERNO >> P009002)"},
        {"billing type 1: another product and purchase order left",
         "19",
         "OK",
         1,
         {a19oc, linha("9002", "19", "1", "", false, "5502", "OC-2")},
         "9002 (CTRL INTERNO >> P009002)"},
    };
    // Each case builds a fresh record, so marks and codes of one case cannot leak into the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ConfirmacaoRmx e;
        e.IDtRS = "1";
        e.TFC_CLIENTE = c.tfc;
        e.TENF_CLIENTE = "F";
        e.IBM = "N";
        e.CCSP = c.conta;
        e.SIT_ITEM = c.sit;
        for (const QStringList& l : c.linhas) e.linhas.push_back({l});
        // The context of the choice repeats the situation and the billing type already set on the
        // record. The two copies must agree, or the rule for units leaving together would be
        // tested under a different billing type than the one the case names.
        e.escolha = ContextoEscolha{"1220", "INFORMAR", "300", "4321", c.sit, "N", c.tfc, 0};
        // The return status and restriction type of the selection come from its marked row. Each
        // case marks exactly one unit; with several marked, the last one's codes would stand for
        // all.
        for (const QStringList& l : c.linhas)
            if (l[0] == QLatin1String("SIM")) {
                e.StDev = l[29];
                e.RSTR = l[30];
                ++e.marcados;
            }
        // Each case lists two or three units and marks one, so a plain comparison of the counts
        // would refuse them all. The cases that pass therefore prove that the rows themselves are
        // compared.
        e.QTDE_LISTADA = QString::number(c.linhas.size());
        const auto r = RECUSA_UNIDADES_MARCADAS(e);
        // When no unit is expected to be named, the refusal must be absent altogether; if one
        // appears, its text is printed to show which unit was wrongly held.
        if (!c.faltam) {
            EXPECT_FALSE(r) << r->texto.toStdString();
            continue;
        }
        // The lines below read the refusal's text, so the test has to stop here when there is
        // none.
        ASSERT_TRUE(r);
        EXPECT_EQ(numero(r), "195");
        EXPECT_TRUE(
            r->texto.startsWith(QStringLiteral("A Seleção de Item,Para Esta Razão Social Deve Incluir Todos os "
                                               "Items da Nota Fiscal (F=NOTA CHEIA)")));
        // The missing units and the account are checked as one continuous piece of text, so a
        // further unit named wrongly between them, such as 9003 of account 511, would also fail
        // the case.
        EXPECT_TRUE(r->texto.contains(QStringLiteral("FALTAM NA SELEÇÃO A(S) ORDEM(NS) DE SERVIÇO NR >> ") + c.faltam +
                                      QStringLiteral(" ,DA CONTA DE SERVIÇO >> ") + c.conta))
            << r->texto.toStdString();
        EXPECT_TRUE(r->texto.endsWith(QStringLiteral("SEGUEM EM SEU PROPRIO PROTOCOLO RMX")));
    }
    // the strict billing type's missing purchase order names the marked units and what to do
    ConfirmacaoRmx e;
    // The order number is left unset and the only row has no purchase order. The order must be
    // refused with 182, and the row supplies the unit's number and internal control to the
    // message.
    e.IDtRS = "1";
    e.TFC_CLIENTE = 2;
    e.IBM = "N";
    e.CCSP = "19";
    e.SIT_ITEM = "OK";
    e.linhas = {{linha("9001", "19", "1", "", true)}};
    const auto r = RECUSA_TIPO_FATURAMENTO(e);
    ASSERT_TRUE(r);
    EXPECT_EQ(numero(r), "182");
    // The whole text is compared, since it tells the user that nothing was stored and that the
    // order has to be linked before the unit is marked again.
    EXPECT_EQ(r->texto,
              QStringLiteral("A Ordem de Compra OCC-Não Foi Selecionada,Por Favor Verifique o Lastro Da Ordem "
                             "de Serviço - A(S) ORDEM(NS) DE SERVIÇO NR >> 9001 (CTRL INTERNO >> P009001) "
                             ",NADA FOI GRAVADO ,ASSOCIE A ORDEM DE COMPRA DO CLIENTE A(S) ORDEM(NS) DE "
                             "SERVIÇO (LASTRO) E MARQUE-A(S) DE NOVO"));
}

// A unit of the invoice still in work holds the whole invoice back, however many of it are marked:
// the refusal names each such unit and where it stands; the warranty decisions' accounts and a
// customer who takes an invoice in parts are not held.
TEST(ConferenciaRmx, AFullInvoiceWaitsForItsUnitsStillInWork)
{
    // These units are handed over apart from the listed rows: the list holds just the released
    // units 9001 and 9002, and the counts never include 9003 and 9004.
    const std::vector<UnidadeNaoLiberada> naBancada = {{"9003", "P009003", "211-TECNICO EM SERVICO"},
                                                      {"9004", "P009004", "400-AGUARDA CTRLQ"}};
    const struct {
        const char* nome;
        const char* tenf;
        const char* conta;
        // Marking both released units makes the counts agree at two of two. The refusal must still
        // come then, because it depends on the units in work and not on the marks.
        bool todasMarcadas;
        std::vector<UnidadeNaoLiberada> naoLiberadas;
        bool recusa;
    } casos[] = {
        {"one of the two released units marked", "F", "19", false, naBancada, true},
        {"both released units marked", "F", "19", true, naBancada, true},
        {"every unit released and marked", "F", "19", true, {}, false},
        {"a customer who takes it in parts", "N", "19", false, naBancada, false},
        {"a warranty decision's account", "F", "716", false, naBancada, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ConfirmacaoRmx e;
        e.IDtRS = "1";
        e.TFC_CLIENTE = 1;
        e.TENF_CLIENTE = c.tenf;
        e.IBM = "N";
        e.CCSP = c.conta;
        e.SIT_ITEM = "OK";
        e.StDev = "1";
        // Both released rows carry the case's account and the same return status, so they could
        // leave together; what separates the cases is the marks, the customer's way of taking
        // invoices and the units in work.
        e.linhas = {{linha("9001", c.conta, "1", "", true)}, {linha("9002", c.conta, "1", "", c.todasMarcadas)}};
        e.marcados = c.todasMarcadas ? 2 : 1;
        // The listed quantity counts the two released rows alone, although the invoice has four
        // units in the cases with units still in work.
        e.QTDE_LISTADA = "2";
        e.escolha = ContextoEscolha{"1220", "INFORMAR", "300", "4321", "OK", "N", 1, 0};
        e.naoLiberadas = c.naoLiberadas;
        const auto r = RECUSA_UNIDADES_MARCADAS(e);
        if (!c.recusa) {
            // what is left is the rule of the units that can leave together
            if (r) {
                // A refusal for another reason is tolerated in these cases; what must not appear
                // is the wording about units not yet released.
                EXPECT_FALSE(r->texto.contains(QStringLiteral("AINDA NÃO"))) << r->texto.toStdString();
            }
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(numero(r), "195");
        // The text names the units in work with their status and leaves out 9001 and 9002. The
        // account and return status in it are those of the marked units, which tell the user which
        // group is being held back.
        EXPECT_EQ(r->texto,
                  QStringLiteral(
                      "A Seleção de Item,Para Esta Razão Social Deve Incluir Todos os Items da Nota Fiscal (F=NOTA "
                      "CHEIA) , Por Favor Verifique os Items Selecionados  e Faça a Seleção Correta - A(S) ORDEM(NS) "
                      "DE SERVIÇO NR >> 9003 (CTRL INTERNO >> P009003 - STATUS >> 211-TECNICO EM SERVICO), 9004 "
                      "(CTRL INTERNO >> P009004 - STATUS >> 400-AGUARDA CTRLQ) ,DA CONTA DE SERVIÇO >> 19 E DO "
                      "STATUS DE DEVOLUÇÃO >> 1 DAS MARCADAS ,AINDA NÃO FOI(RAM) LIBERADA(S) PARA EXPEDIÇÃO: A NOTA "
                      "SEGUE INTEIRA QUANDO TODAS AS SUAS UNIDADES ESTIVEREM LIBERADAS ,NADA FOI GRAVADO"));
    }
}

// A refusal needs two things together: codes under which the pre-note bills the service, and at
// least one unit without a value. The cases remove one or the other, and the message must name the
// unit without a value and not the valued one beside it.
TEST(ConferenciaRmx, APreNoteThatBillsTheServiceNamesEachUnitNotValued)
{
    using billing::UnidadeValorada;
    // The three units stand for three states that must stay apart: valued at 350, never valued,
    // and valued at zero. An absent value is a missing valuation, while a zero is a valuation that
    // was made, so only the absent one is refused here.
    const UnidadeValorada valorada{"9001", "P009001", plataforma::Decimal(350)},
        semValor{"9002", "P009002", std::nullopt}, zero{"9003", "P009003", plataforma::Decimal()};
    struct Caso {
        // The three codes decide together whether the service is billed: 35/7/1 bills it, while
        // 30/7/1, 35/11/11 and 35/4/8 do not, and there a unit without a value passes.
        const char *ofe, *prnf, *stdev;
        std::vector<UnidadeValorada> unidades;
        const char* faltam;  // nullptr: passes
    };
    const Caso casos[] = {
        {"35", "7", "1", {valorada}, nullptr},
        {"35", "7", "1", {valorada, semValor}, "9002 (CTRL INTERNO >> P009002)"},
        {"35", "4", "7", {semValor}, "9002 (CTRL INTERNO >> P009002)"},
        {"35", "7", "1", {valorada, zero}, nullptr},  // valued at nothing: the revenue check's
        {"30", "7", "1", {semValor}, nullptr},
        {"35", "11", "11", {semValor}, nullptr},
        {"35", "4", "8", {semValor}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ofe) + "/" + c.prnf + "/" + c.stdev);
        const auto r = billing::RECUSA_SEM_VALORACAO(c.ofe, c.prnf, c.stdev, c.unidades);
        // The rule is written out a second time and compared with the function on each row, also
        // where a refusal is not expected. So a row that passes because its units are valued still
        // proves that its codes bill the service: 35/7/1 is true with and without an unvalued
        // unit.
        EXPECT_EQ(billing::PRENOTA_COBRA_SERVICO(c.ofe, c.prnf, c.stdev),
                  QString(c.ofe) != "30" && (QString(c.prnf) == "7" || QString(c.prnf) == "4") &&
                      (QString(c.stdev) == "1" || QString(c.stdev) == "7"));
        if (!c.faltam) {
            EXPECT_FALSE(r) << r->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto,
                  QStringLiteral("O Sistema Não Obteve o Valor da Receita - A(S) ORDEM(NS) DE SERVIÇO NR >> ") +
                      c.faltam +
                      QStringLiteral(" NÃO TEM O SERVIÇO VALORADO: FALTA A VALORAÇÃO DO SERVIÇO PELO "
                                     "FATURAMENTO DE SERVIÇOS ,NADA FOI GRAVADO ,POR FAVOR SOLICITE A "
                                     "VALORAÇÃO AO FATURAMENTO DE SERVIÇOS E TECLE CONCLUIR DE NOVO: O VALOR "
                                     "É LIDO OUTRA VEZ"));
    }
}

// Customer 300's NF-e 1234 (fiscal record 900, nature 15, OFE 35, with its access key and
// receipt protocol 77); a model-57 document of the same number and customer with a lower fiscal
// record; product 10 with its production order and repair sheet; units 6001 and 6002.
class RechequeNotaRmx : public suporte::Teste {
protected:
    // The rows are loaded before each test of this class, so a test may change them without
    // restoring them for the next one.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregar();
    }

    // The rows above again, as they were before a case changed them.
    static void carregar()
    {
        // All tables that a case changes are emptied, including the two of the parts orders, which
        // get no rows below. A case therefore starts with no parts order for either unit and adds
        // its own.
        for (const char* t :
             {"FISCAL_ARQLF", "FISCAL_ARQLF_NFe_TERCEIRO", "fiscal_arqlf_nfe_terceiro_chave", "fiscal_arqlf_arqentrada",
              "ind_op_arq_reparo", "sis_produto_fichareparo", "OSVDA_ARQPEDIDO", "OSVDA"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Record 800 is the trap: same customer, same number, lower record, but model 57 and OFE
        // 99. Record 901 belongs to customer 310, for the case that asks for a number the customer
        // does not have.
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) "
            "VALUES (900, 1, 300, 55, 0, 15, '35', '1.916', 1, 0, 'E'), "
            "(800, 1, 300, 57, 0, 15, '99', '1.916', 1, 0, 'E'), "
            "(901, 1, 310, 55, 0, 15, '35', '1.916', 1, 0, 'E')");
        // The last number of each row links the document to its access key: record 900 leads to
        // key row 50, the row that the cases about a missing key or check digit alter.
        executar(
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
            "(900, 1234, '2026-12-01', 50, 'E'), (800, 1234, '2026-11-01', 49, 'E'), "
            "(901, 1235, '2026-12-01', 51, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES (50, '3526', 7), "
            "(49, '3525', 1), (51, '3527', 2)");
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (77, 900, 'E'), (76, 800, 'E')");
        // The production order hangs on the receipt protocol, 5500 on 77 and 5400 on 76. Had the
        // model-57 document been read, its protocol 76 would give order 5400 and the cases would
        // fail.
        executar(
            "INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (5500, 77, 10, 'E'), "
            "(5400, 76, 10, 'E')");
        // With TMPO 'N' the product's sheet does not demand parts, so units without a parts order
        // pass. Cases that demand them switch it to 'S'.
        executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) VALUES (10, 3, 'N', 'E')");
    }

    // A new record is returned at each call, so a case can change its copy freely. Unchanged, it
    // passes the re-check against the loaded rows with pre-note 7. The values are positional and
    // follow the field order of RechequeNota.
    static RechequeNota nota()
    {
        return {"1234", "1", "300", "19", "OK", "1", "N", "", "10", {{"6001", "P006001"}, {"6002", "P006002"}}};
    }
};

TEST_F(RechequeNotaRmx, TheCustomersInvoiceGivesThePreNoteAndItsRevenueChecks)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> fixture;
        std::function<void(RechequeNota&)> mudar;
        // Three kinds of result are told apart: "-" for no refusal, a number, and an empty string
        // for a refusal whose title carries no number, as when the product is missing.
        const char* recusa;
        // A null here means the result must leave the field unset, which shows how far the
        // re-check got. At 196, 197 and 198 no pre-note exists yet, at 184 it is "0" without an
        // OFE, and at 185 both are filled.
        const char *prnf, *ofe, *pedido;
        // Here -1 means the production order was not looked for, and 0 that it was looked for and
        // not found. The case refused with 188 expects 0, the refusals before it expect -1.
        long long op;
    };
    // The rows follow the path of the re-check: the invoice, its nature and CFOP, the key, the
    // pre-note, the OFE, then the revenue checks with production order, sheet and parts orders.
    // The OFE 20 row deletes the production orders on purpose: if the revenue checks ran, it would
    // end in 188 instead of passing.
    const Caso casos[] = {
        {"nature 15, OK, account 19: pre-note 7 with its order and sheet, no parts",
         {},
         nullptr,
         "-",
         "7",
         "35",
         "NÃO",
         5500},
        {"another customer's number", {}, [](auto& e) { e.NR_NFE = "1235"; }, "186", nullptr, nullptr, nullptr, -1},
        {"a number that is no number", {}, [](auto& e) { e.NR_NFE = "12A"; }, "186", nullptr, nullptr, nullptr, -1},
        {"no CFOP",
         {"UPDATE FISCAL_ARQLF SET CFOP = NULL WHERE NR_FISCAL = 900"},
         nullptr,
         "196",
         nullptr,
         nullptr,
         nullptr,
         -1},
        {"nature 0",
         {"UPDATE FISCAL_ARQLF SET CNOP = 0 WHERE NR_FISCAL = 900"},
         nullptr,
         "196",
         nullptr,
         nullptr,
         nullptr,
         -1},
        {"no access key",
         {"DELETE FROM fiscal_arqlf_nfe_terceiro_chave WHERE IDdDFe = 50"},
         nullptr,
         "197",
         nullptr,
         nullptr,
         nullptr,
         -1},
        {"no check digit",
         {"UPDATE fiscal_arqlf_nfe_terceiro_chave SET cDV = NULL WHERE IDdDFe = 50"},
         nullptr,
         "198",
         nullptr,
         nullptr,
         nullptr,
         -1},
        {"OFE 0", {"UPDATE FISCAL_ARQLF SET OFE = '0' WHERE NR_FISCAL = 900"}, nullptr, "185", "7", "0", nullptr, -1},
        {"no rule gives a pre-note", {}, [](auto& e) { e.CCSP = "99"; }, "184", "0", nullptr, nullptr, -1},
        {"empty codes count as 0",
         {},
         [](auto& e) {
             // Empty codes must end in the ordinary refusal for a missing pre-note, the same one
             // account 99 gets, and not in an error while they are being read.
             e.CCSP = "";
             e.StDev = "";
         },
         "184",
         "0",
         nullptr,
         nullptr,
         -1},
        {"OFE 20 runs no revenue check",
         {"UPDATE FISCAL_ARQLF SET OFE = '20' WHERE NR_FISCAL = 900", "DELETE FROM ind_op_arq_reparo"},
         nullptr,
         "-",
         "7",
         "20",
         nullptr,
         -1},
        {"IBM backing 37",
         {},
         [](auto& e) {
             // The pre-note is still found as 7, so 187 is raised after it; the next case changes
             // only the account to 26, gets pre-note 55 and passes.
             e.IBM = "S";
             e.LSTR = "37";
         },
         "187",
         "7",
         "35",
         nullptr,
         -1},
        {"IBM backing 37 at account 26",
         {},
         [](auto& e) {
             e.IBM = "S";
             e.LSTR = "37";
             e.CCSP = "26";
         },
         "-",
         "55",
         "35",
         nullptr,
         -1},
        {"without warranty at 716: pre-note 17",
         {},
         [](auto& e) {
             // This pre-note passes without a production order or a parts answer in the result, so
             // the checks on them are not reached for it.
             e.SIT_ITEM = "SEM GARANTIA";
             e.CCSP = "716";
         },
         "-",
         "17",
         "35",
         nullptr,
         -1},
        {"no product", {}, [](auto& e) { e.CODPROD = ""; }, "", "7", "35", nullptr, -1},
        {"no production order",
         {"DELETE FROM ind_op_arq_reparo WHERE RMR = 77"},
         nullptr,
         "188",
         "7",
         "35",
         nullptr,
         0},
        {"no repair sheet", {"DELETE FROM sis_produto_fichareparo"}, nullptr, "118", "7", "35", nullptr, 5500},
        {"a closed parts order",
         {"INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6002, 999, 'E')",
          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, SPS, SIT_REG) VALUES (81, 1, 10, 'E')"},
         nullptr,
         "-",
         "7",
         "35",
         "SIM",
         5500},
        {"an open parts order",
         {"INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6002, 10, 'E')"},
         nullptr,
         "192",
         "7",
         "35",
         "SIM",
         5500},
        {"a parts order without items",
         {"INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6002, 999, 'E')"},
         nullptr,
         "191",
         "7",
         "35",
         "SIM",
         5500},
        {"parts required, a unit without order",
         {"UPDATE sis_produto_fichareparo SET TMPO = 'S'",
          "INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6001, 999, 'E')",
          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, SPS, SIT_REG) VALUES (81, 1, 999, 'E')"},
         nullptr,
         "189",
         "7",
         "35",
         nullptr,
         5500},
        {"parts required, an open item",
         {"UPDATE sis_produto_fichareparo SET TMPO = 'S'",
          "INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6001, 999, 'E'), (82, 6002, 999, 'E')",
          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, SPS, SIT_REG) VALUES (81, 1, 999, 'E'), (82, 1, 10, 'E')"},
         nullptr,
         "192",
         "7",
         "35",
         nullptr,
         5500},
        {"parts required, all closed",
         {"UPDATE sis_produto_fichareparo SET TMPO = 'S'",
          "INSERT INTO OSVDA (OSVDA, NR_OS, SPS, SIT_REG) VALUES (81, 6001, 999, 'E'), (82, 6002, 999, 'E')",
          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, SPS, SIT_REG) VALUES (81, 1, 999, 'E'), (82, 1, 999, 'E')"},
         nullptr,
         "-",
         "7",
         "35",
         "SIM",
         5500},
    };
    // The parts cases turn on the sheet. Without demanded parts, an order at 999 passes even with
    // its item at 10. With demanded parts the items count too: an item at 10 gives 192, and a unit
    // without any order gives 189.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows are restored before each case because the statements of the previous one stay
        // in the database; without this, a deleted key or a zeroed nature would decide the cases
        // after it.
        carregar();
        for (const char* sql : c.fixture) executar(QString::fromUtf8(sql));
        RechequeNota e = nota();
        // Cases that change only database rows hold no function, and calling an empty one would
        // throw.
        if (c.mudar) c.mudar(e);
        const ResultadoRecheque r = RECHECAR_NOTA_ENTRADA(e);
        EXPECT_EQ(numero(r.recusa), QLatin1String(c.recusa));
        // An unset field is turned into a word that no code uses, so a field that is missing and a
        // field that is present but empty do not compare as equal.
        EXPECT_EQ(r.PRNF.value_or("(none)"), c.prnf ? QString::fromUtf8(c.prnf) : QStringLiteral("(none)"));
        EXPECT_EQ(r.OFE.value_or("(none)"), c.ofe ? QString::fromUtf8(c.ofe) : QStringLiteral("(none)"));
        EXPECT_EQ(r.TEM_PEDIDO_INSUMO.value_or("(none)"),
                  c.pedido ? QString::fromUtf8(c.pedido) : QStringLiteral("(none)"));
        EXPECT_EQ(r.NR_OP_REPARO.value_or(-1), c.op);
        // With 186 no invoice was found, so there is nothing to compare. After any other outcome,
        // refusals included, the record, date and protocol of the invoice must already be filled
        // in.
        if (QLatin1String(c.recusa) != QLatin1String("186")) {
            // the NF-e of model 55 is read, never the other document of the same number
            EXPECT_EQ(r.NR_FISCAL_ENTRADA.value_or(0), 900);
            // The stored 2026-12-01 comes back as day, month and year. The model-57 document is
            // dated 2026-11-01, so reading the wrong one would show here as well.
            EXPECT_EQ(r.DT_NFE.value_or(""), QStringLiteral("01/12/2026"));
            EXPECT_EQ(r.RMR_ENTRADA.value_or(0), 77);
        }
    }
}

TEST_F(RechequeNotaRmx, TheRefusalsNameTheRecordAndTheUnit)
{
    // Nature 0 stops the re-check with the refusal whose text must carry the fiscal record 900.
    executar("UPDATE FISCAL_ARQLF SET CNOP = 0 WHERE NR_FISCAL = 900");
    ResultadoRecheque r = RECHECAR_NOTA_ENTRADA(nota());
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.CNOP.value_or(""), "0");  // the nature is shown before it is refused
    EXPECT_EQ(r.recusa->texto, QStringLiteral("Não Foi Localizado o cNOP-Não Esta Cadastrado no Arql_Relnota NR FISCAL "
                                              ">>900,Por Favor Informe ao Supervisor do Sistema"));
    EXPECT_EQ(r.recusa->estilo, plataforma::ui::CRITICO);

    // no return pre-note for the units' codes: the units named with their codes, and, where no entry
    // nature would give one, the supervisor's queue that decides them; a unit that would have one
    // on another entry nature is no decision of the supervisor's: the refusal names no queue
    const struct {
        const char* conta;
        int natureza;
        // Only the end of the message differs between the two cases: account 99 has no pre-note
        // and is sent to the supervisor's queue. Account 19 gets pre-note 7 under nature 15, so
        // under nature 5 its message stops after saying that nothing was stored.
        const char* fim;
    } semPrenota[] = {
        {"99", 15,
         ",NADA FOI GRAVADO ,O SUPERVISOR TECNICO DECIDE A CONTA E O STATUS DE DEVOLUÇÃO DA UNIDADE NA FILA >> "
         "2071-STEC LIBERAR LAUDO (SUPERVISOR › STEC LIBERAR LAUDO)"},
        {"19", 5, "P006002) NÃO PODE(M) SER FATURADA(S) ,NADA FOI GRAVADO"},
    };
    for (const auto& c : semPrenota) {
        SCOPED_TRACE(c.conta);
        // The nature is set in each round because it is read from the stored invoice and not from
        // the record passed in; this also replaces the 0 left by the first part of the test.
        executar("UPDATE FISCAL_ARQLF SET CNOP = ? WHERE NR_FISCAL = 900", {c.natureza});
        RechequeNota e = nota();
        e.CCSP = QString::fromLatin1(c.conta);
        r = RECHECAR_NOTA_ENTRADA(e);
        ASSERT_TRUE(r.recusa);
        // The full title is compared because this refusal is announced as a system logic error, a
        // difference that the number alone would not show.
        EXPECT_EQ(r.recusa->titulo, QStringLiteral("Erro de Logica do Sistema - Anote o Erro .: 184"));
        EXPECT_TRUE(r.recusa->texto.contains(
            QStringLiteral("A CONTA DE SERVIÇO >> %1 NA SITUAÇÃO >> OK COM O STATUS DE DEVOLUÇÃO >> 1 (NATUREZA DA NOTA "
                           "DE ENTRADA >> %2) NÃO TEM PRENOTA DE RETORNO: A(S) ORDEM(NS) DE SERVIÇO NR >> 6001 (CTRL "
                           "INTERNO >> P006001), 6002 (CTRL INTERNO >> P006002)")
                .arg(QLatin1String(c.conta))
                .arg(c.natureza)))
            << r.recusa->texto.toStdString();
        EXPECT_TRUE(r.recusa->texto.endsWith(QString::fromUtf8(c.fim))) << r.recusa->texto.toStdString();
    }
    // The nature must return to 15 before the next part: under 5 this account has no pre-note, and
    // the re-check would stop at 184 before it reached the parts orders.
    executar("UPDATE FISCAL_ARQLF SET CNOP = 15 WHERE NR_FISCAL = 900");

    // Parts are now demanded and neither unit has a parts order. The message names 6001, the first
    // in the list, with its internal control.
    executar("UPDATE sis_produto_fichareparo SET TMPO = 'S'");
    r = RECHECAR_NOTA_ENTRADA(nota());
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->texto, QStringLiteral("Não Foi Localizado o Pedido OSVDA para OS >> 6001 CTRLI > P006001 * "
                                              "Informação Obrigatoria,Por Favor Informe a Informação Solicitada"));
}

class ConclusaoEnvioRmx : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // 6001 and 6002 stand at the expected 505, 6003 at 506, and 6004 at 505 but with SIT_REG
        // 'X', which makes its row count as absent. The last two give the two different ledger
        // refusals.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, CTRL_INTERNO, SPS, SIT_REG) VALUES "
            "(6001, 1, 'P006001', 505, 'E'), (6002, 1, 'P006002', 505, 'E'), (6003, 1, 'P006003', 506, 'E'), "
            "(6004, 1, 'P006004', 505, 'X')");
    }
};

TEST_F(ConclusaoEnvioRmx, ThePreNoteAndTheUnitsLedgerDecideTheConclusion)
{
    // This record passes as it stands. Amounts are texts with a decimal comma, as "100,00". The
    // list of valuations is left empty, and an empty list refuses nothing, so only the cases that
    // fill it test the valuation.
    const ConclusaoEnvio base{"35", "7", "1", "100,00", "2", "100,00", {"6001", "6002"}};
    struct Caso {
        const char* nome;
        std::function<void(ConclusaoEnvio&)> mudar;
        const char* texto;  // the start of the message; nullptr: passes
    };
    const Caso casos[] = {
        {"every unit at 505", nullptr, nullptr},
        {"no OFE", [](auto& c) { c.OFE = ""; }, "Sistema não Obteve o OFE"},
        {"no pre-note", [](auto& c) { c.PRNF = ""; }, "Sistema não Obteve o !! XXX !!"},
        {"no revenue", [](auto& c) { c.vRECEITA = "0,00"; }, "O Sistema Não Obteve o Valor da Receita"},
        {"a unit not valued beside a valued one",
         [](auto& c) {
             // The revenue remains "100,00", so a check of the total alone would let this through;
             // the unit without a value has to be found in the list.
             c.valoracao = {{"6001", "P006001", plataforma::Decimal(100)}, {"6002", "P006002", std::nullopt}};
         },
         "O Sistema Não Obteve o Valor da Receita - A(S) ORDEM(NS) DE SERVIÇO NR >> 6002 (CTRL INTERNO >> P006002) NÃO "
         "TEM O SERVIÇO VALORADO"},
        {"no revenue at OFE 30",
         [](auto& c) {
             // An empty revenue is accepted under OFE 30, and in the next case under pre-note 2;
             // with neither of them, the case above is refused for a revenue of zero.
             c.vRECEITA = "";
             c.OFE = "30";
         },
         nullptr},
        {"no revenue at pre-note 2",
         [](auto& c) {
             c.vRECEITA = "";
             c.PRNF = "2";
         },
         nullptr},
        {"no items", [](auto& c) { c.QTD_IPRNF = ""; }, "HOUVE ERROS NA GERAÇÃO DO FATURAMENTO"},
        {"zero items",
         [](auto& c) {
             // The units are emptied too, so the number of items and the number of units agree at
             // zero. The refusal shows that agreement is not enough and that an empty pre-note
             // cannot be concluded.
             c.QTD_IPRNF = "0";
             c.ordens = {};
         },
         "HOUVE ERROS NA GERAÇÃO DO FATURAMENTO"},
        {"a unit at another status",
         [](auto& c) {
             c.ordens = {"6001", "6003"};
         },
         "O Status do Registro Fiscal esta em uma posição diferente"},
        {"a unit without a live ledger row",
         [](auto& c) {
             // Two units are asked for and one live row is found, so the count in the message is
             // 1. The count is refused separately from a wrong status, which is what 6003 gives.
             c.ordens = {"6001", "6004"};
         },
         "A Quantidade de Item(s) Do Livro Fiscal >> .: 1  e Diferente"},
        {"more items than units", [](auto& c) { c.QTD_IPRNF = "3"; },
         "A Quantidade de Item(s) Do Livro Fiscal >> .: 2"},
        {"pre-note 4 billed at nothing",
         [](auto& c) {
             // The revenue is still "100,00" here; it is the billed total of zero that is refused
             // for pre-note 4 with return status 7.
             c.PRNF = "4";
             c.StDev = "7";
             c.vTotFat = "0,00";
         },
         "HOUVE ERROS NA GERAÇÃO DO FATURAMENTO"},
        // a divergent return under the operation without a revenue line asks no revenue, but its
        // total comes from the units' value: the unit not valued is named
        {"pre-note 4 at OFE 30 billed at nothing, a unit not valued",
         [](auto& c) {
             // Both the zero total and the unvalued unit could be reported. The valuation message
             // must win, as it names the unit that causes the zero, whereas the total's message in
             // the case above only says that billing failed.
             c.OFE = "30";
             c.PRNF = "4";
             c.StDev = "7";
             c.vTotFat = "0,00";
             c.valoracao = {{"6001", "P006001", plataforma::Decimal(100)}, {"6002", "P006002", std::nullopt}};
         },
         "O Sistema Não Obteve o Valor da Receita - A(S) ORDEM(NS) DE SERVIÇO NR >> 6002 (CTRL INTERNO >> P006002) NÃO "
         "TEM O SERVIÇO VALORADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case works on a copy, so the shared record stays unchanged for the next case and
        // for the checks after the loop.
        ConclusaoEnvio e = base;
        if (c.mudar) c.mudar(e);
        const auto r = RECUSA_CONCLUSAO_ENVIO(e);
        if (!c.texto) {
            EXPECT_FALSE(r) << r->texto.toStdString();
            continue;
        }
        ASSERT_TRUE(r);
        // Only the start is compared, because several messages go on with details of the units or
        // the ledger.
        EXPECT_TRUE(r->texto.startsWith(QString::fromUtf8(c.texto))) << r->texto.toStdString();
    }
    ConclusaoEnvio e = base;
    e.ordens = {"6001", "6003"};
    const auto r117 = RECUSA_CONCLUSAO_ENVIO(e);
    EXPECT_EQ(r117->titulo, QStringLiteral("Erro de Validação - Anote o Erro .: 117"));
    // The refusal lists the unit with its internal control and the status found, 506. The run of
    // spaces is part of the expected text, so changing the layout of that line breaks this check.
    EXPECT_TRUE(
        r117->texto.contains(QStringLiteral(">> NR OS >> 6003 CTRL INTERNO ->  P006003              STATUS -> 506")))
        << r117->texto.toStdString();
    // a line that holds no status or internal control says so, and what status is expected
    suporte::executar("UPDATE fiscal_lfrelretorno SET SPS = NULL, CTRL_INTERNO = NULL WHERE NR_OS = 6003");
    // The same record is checked again after its ledger row was emptied, which shows that the
    // ledger is read at each call. A missing status counts as different from 505 and is refused,
    // not skipped.
    const auto vazio = RECUSA_CONCLUSAO_ENVIO(e);
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->texto.contains(QStringLiteral(
        ">> NR OS >> 6003 CTRL INTERNO ->  (A LINHA FISCAL NÃO TEM CTRL INTERNO)              STATUS -> (A LINHA FISCAL "
        "NÃO TEM STATUS, O ESPERADO É 505-RETORNO LIBERADO PARA FATURAR)")))
        << vazio->texto.toStdString();
    e.ordens = {"6001", "6004"};
    // A missing live row is 116, a wrong status 117. This title has no space before its number,
    // unlike the other one, and is compared in full.
    EXPECT_EQ(RECUSA_CONCLUSAO_ENVIO(e)->titulo, QStringLiteral("Erro de Validação - Anote o Erro .:116"));
}

}  // namespace

#include "billing/conclusao_rmx.h"

namespace {

// Each row gives a process word and the codes of a shipment and expects the status to be stored.
// Codes that the row's step does not need are left empty, so the table also shows which ones
// decide: after CONCLUIR at 1220, account 25 gives 501 and account 19 gives 470.
TEST(StatusRmx, EachStepStoresTheStatusOfItsRule)
{
    struct Caso {
        const char *processo, *pse, *ccsp, *recusa, *faturar, *tfc, *prnf, *ibm, *ofe;
        long long opfiscal;
        const char* status;  // "-": unchanged
    };
    // The trailing space in "RENVIAR RMX " counts: with it the status becomes 470, without it
    // nothing changes. Under FATFISCAL with FOC and pre-note 1, operation 3 gives 719, while
    // operation 4 depends on the OFE: 719 at 30, 718 at 35. A "NÃO" in the billing column gives
    // 719 where "SIM" with the same codes gives 718.
    const Caso casos[] = {
        {"CONCLUIR", "1220", "25", "", "", "", "", "", "", 0, "501"},
        {"CONCLUIR", "1220", "19", "", "", "", "", "", "", 0, "470"},
        {"CONCLUIR", "1221", "", "RECEBER RMX-NÃO CONFORME", "", "", "", "", "", 0, "915"},
        {"CONCLUIR", "1221", "", "RENVIAR RMX ", "", "", "", "", "", 0, "470"},
        {"CONCLUIR", "1221", "", "RENVIAR RMX", "", "", "", "", "", 0, "-"},
        {"CONCLUIR", "9236", "", "", "", "", "", "", "", 0, "-"},
        {"AT.ESPECIFICO", "1220", "25", "", "", "", "", "", "", 0, "474"},
        {"AT.ESPECIFICO", "1221", "", "RECEBER RMX-NÃO CONFORME", "", "", "", "", "", 0, "450"},
        {"AT.ESPECIFICO", "1221", "", "RENVIAR RMX ", "", "", "", "", "", 0, "470"},
        {"FATFISCAL", "1220", "", "", "NÃO", "FOC", "7", "", "", 0, "719"},
        {"FATFISCAL", "1220", "", "", "SIM", "FOC", "7", "", "", 0, "718"},
        {"FATFISCAL", "1220", "", "", "SIM", "FOC", "1", "S", "", 0, "718"},
        {"FATFISCAL", "1220", "", "", "SIM", "FOC", "1", "", "", 3, "719"},
        {"FATFISCAL", "1220", "", "", "SIM", "FOC", "1", "", "30", 4, "719"},
        {"FATFISCAL", "1220", "", "", "SIM", "FOC", "1", "", "35", 4, "718"},
        {"FATFISCAL", "1220", "", "", "SIM", "FDC", "1", "", "", 0, "718"},
        {"FATFISCAL", "1220", "", "", "SIM", "FFC", "1", "", "", 0, "705"},
        {"FATFISCAL", "1220", "", "", "SIM", "FCL", "1", "", "", 0, "716"},
        {"FATFISCAL", "1220", "", "", "SIM", "FAP", "1", "", "", 0, "718"},
        {"FATFISCAL_SEMCOBRANCA", "1220", "", "", "", "", "", "", "", 0, "937"},
        {"GERAR", "1220", "25", "", "", "", "", "", "", 0, "-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + "/" + c.pse + "/" + c.tfc + "/" + c.recusa);
        // The fields are filled by position in the order of EntradaStatus, nearly all of them
        // strings, so the column order of the table and this list have to change together.
        const EntradaStatus e{
            c.processo, c.pse, c.ccsp,    QString::fromUtf8(c.recusa), QString::fromUtf8(c.faturar), c.tfc, c.prnf,
            c.ibm,      c.ofe, c.opfiscal};
        // An absent result means the stored status is to be left as it is, which is different from
        // storing an empty one; it is compared as "-".
        EXPECT_EQ(STATUS_MERIDANO(e).value_or("-"), QString::fromLatin1(c.status));
    }
}

// The billing word and the labour are decided separately: 4 with return status 1 has labour but
// goes without charge, while 8 is charged without labour. For pre-note 4 the return status picks
// the word, 7 giving the charged one and 1 the other.
TEST(StatusRmx, TheBillingWordAndTheLabourOfAShipment)
{
    struct Caso {
        const char *prnf, *stdev, *ofe;
        const char* palavra;
        bool maoDeObra;
    };
    const Caso casos[] = {
        {"4", "7", "35", "FATFISCAL", true},
        {"4", "1", "35", "FATFISCAL_SEMCOBRANCA", true},
        {"7", "1", "30", "FATFISCAL", false},
        {"2", "7", "35", "FATFISCAL_SEMCOBRANCA", false},
        {"11", "1", "35", "FATFISCAL_SEMCOBRANCA", false},
        {"8", "", "35", "FATFISCAL", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.prnf) + "/" + c.stdev + "/" + c.ofe);
        EXPECT_EQ(PALAVRA_FATURAMENTO(c.prnf, c.stdev), QLatin1String(c.palavra));
        EXPECT_EQ(TEM_MAODEOBRA(c.ofe, c.prnf, c.stdev), c.maoDeObra);
    }
    // The total stays whole and only the share per item is cut to size: 100 over 3 items gives
    // 33.3333, so three shares add up to 99.9999 and must not be used to rebuild the total.
    const MaoDeObra m = MAODEOBRA_SEM_INSUMOS("100,00", "3");
    EXPECT_EQ(m.total, Decimal::dePonto("100"));
    EXPECT_EQ(m.unitario, Decimal::dePonto("33.3333"));  // four places per item
    // The text is read with a point for thousands and a comma for decimals, so "1.234,56" is
    // 1234.56. A count of zero must not be divided by; the full amount becomes the unit value.
    EXPECT_EQ(MAODEOBRA_SEM_INSUMOS("1.234,56", "0").unitario,
              Decimal::dePonto("1234.56"));  // no item: the whole labour
}

}  // namespace

namespace {

// Installation 5 keeps its branch service control on the fiscal side, installation 6 does not.
class EtiquetasRmx : public suporte::Teste {};

TEST_F(EtiquetasRmx, OnlyAnOwnCompanysServiceShipmentAtAFiscalBranchPrintsNoLabels)
{
    // Installation 7, used below, is left without a row on purpose, to show what happens when
    // nothing is configured.
    executar(
        "INSERT INTO confmrd_revkorvante (cRSS, CTRLESERV_FILIAL, SIT_REG) VALUES (5, 'FISCAL', 'E'), "
        "(6, 'SERVICO', 'E')");
    struct Caso {
        const char *tipo, *ccsp;
        long long crss;
        bool etiquetas;
    };
    // The first row is the single one without labels: type 2, account 25, installation 5. The
    // others change one of these at a time, and each change brings the labels back, including the
    // installation without a row and the empty type.
    const Caso casos[] = {
        {"2", "25", 5, false}, {"2", "25", 6, true}, {"2", "25", 7, true},
        {"1", "25", 5, true},  {"2", "19", 5, true}, {"", "25", 5, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.ccsp + "/" + std::to_string(c.crss));
        EXPECT_EQ(ETIQUETAS_NA_CONCLUSAO(c.tipo, c.ccsp, c.crss), c.etiquetas);
    }
}

}  // namespace
