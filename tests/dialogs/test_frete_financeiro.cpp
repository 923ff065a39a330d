// The freight's payable writers, called directly: the expense numbered after the highest, its
// total exact from the text shown, today's date and a due date only when typed in full; the
// instalment's columns and status by its payment form; a number already taken writes nothing.

#include "dialogs/frete_financeiro.h"

#include "support/suporte.h"

#include "platform/sistema.h"

#include "platform/db.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <tuple>

using namespace dialogs;
using plataforma::Decimal;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

// The fixture builds the inputs the tests hand to the freight writers. Amounts and due dates go in
// as the text a screen shows, and the tests read the written rows back through consultar and
// contar. The row counts and first numbers expected below hold only if the tables start each test
// without rows of their own.
class FreteFinanceiro : public suporte::Teste {
protected:
    // Only the due date varies between callers; "__/__/____" is the mask with nothing typed. The
    // amount is text with a point for thousands and a comma for decimals, so "1.234,56" must come
    // out as 1234.56.
    static EntradaDespesaFrete despesa(const char* vencimento)
    {
        EntradaDespesaFrete e;
        e.LBLcTP = QStringLiteral("40");
        e.LBLVLTRANSPORTE = QStringLiteral("1.234,56");
        e.CMBTIPO_OPFI = QStringLiteral("A VISTA");
        e.CMBFORMA_OPFI = QStringLiteral("A VISTA");
        e.MSKDT_VCTO = QString::fromLatin1(vencimento);
        e.MOEDA_PADRAO = QStringLiteral("REAL");
        return e;
    }
    // An unpaid instalment of the whole 1.234,56 under the payment form given.
    static EntradaDuplicataFrete duplicata(const char* forma)
    {
        // The embedded expense has a blank due date, which is why the instalment tests expect
        // DT_VCTO to be Null. Payment, cheque and number fields are left for each test to fill in.
        EntradaDuplicataFrete e;
        e.despesa = despesa("__/__/____");
        e.VL_DESPESA_FRETE = Decimal::dePonto("1234.56");
        e.FORMA_PAGAMENTO = QString::fromLatin1(forma);
        e.NR_PAR = 1;
        return e;
    }
};

TEST_F(FreteFinanceiro, TheExpenseTakesTheNextNumberAndTheExactTotal)
{
    // The highest number is inserted first and a lower one after it, so 42 can come only from the
    // highest number plus one (41 + 1), not from the last row added.
    executar("INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (41, 'E'), (7, 'D')");
    // The order of the cases matters: every pass leaves its row behind, so the expected numbers
    // run from 42 to 45. An invalid QDate() stands for a due date expected as Null, both for a
    // half-typed mask and for a fully typed day that does not exist.
    const struct {
        const char* vencimento;
        long long numero;
        QDate dataVencimento;
    } casos[] = {
        {"12/__/____", 42, QDate()},
        {"__/__/____", 43, QDate()},
        {"31/02/2024", 44, QDate()},  // no such day
        {"10/05/2024", 45, QDate(2024, 5, 10)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vencimento);
        const DespesaFrete d = GRAVAR_DESPESA(despesa(c.vencimento));
        EXPECT_TRUE(d.gravada);
        EXPECT_EQ(d.NR_DESPESA, c.numero);
        EXPECT_EQ(d.VL_DESPESA, Decimal::dePonto("1234.56"));
        const auto r = consultar("SELECT * FROM fin_despesa WHERE NR_DESPESA = ?", {c.numero});
        // Both sides are Decimal, so the comparison is exact to the cent. The two amount columns
        // receive the same value here.
        EXPECT_EQ(r["VDESPESA"].decimal(), Decimal::dePonto("1234.56"));
        EXPECT_EQ(r["VDESPESAMO"].decimal(), Decimal::dePonto("1234.56"));
        EXPECT_EQ(r["DT_EM"].data(), plataforma::sistema::hoje());
        EXPECT_EQ(r["DT_VCTO"].ehNulo(), !c.dataVencimento.isValid());
        if (c.dataVencimento.isValid()) {
            EXPECT_EQ(r["DT_VCTO"].data(), c.dataVencimento);
        }
        EXPECT_EQ(r["TIPO_RS"].texto(), "TRANSPORTADORA");
        EXPECT_EQ(r["CRS"].inteiro(), 40);
        EXPECT_EQ(r["TPD"].inteiro(), 12);
        EXPECT_EQ(r["CGD"].inteiro(), 5);
        EXPECT_EQ(r["CCC"].inteiro(), 8);
        // The three one-letter statuses are joined to be checked in one go: SIT_DUPLI is "P",
        // SIT_TITULO is "E" and SIT_REG is "E".
        EXPECT_EQ(r["SIT_DUPLI"].texto() + r["SIT_TITULO"].texto() + r["SIT_REG"].texto(), "PEE");
        EXPECT_TRUE(r["OPFI"].ehNulo());  // an empty operation is not set
    }
}

TEST_F(FreteFinanceiro, TheInstalmentFollowsItsPaymentForm)
{
    struct Caso {
        const char* forma;
        bool pago;
        QStringList cheque;
        long long pdcia;
        const char *pgb, *dupli, *titulo, *reg;
    };
    // The third party's cheque travels as a list read by position: index 1 holds the date and
    // index 10 the number. The other entries stay empty, and FANTASIA_BANCO is still expected as
    // Null for this case.
    QStringList cheque(27);
    cheque[1] = QStringLiteral("05/12/2026");
    cheque[10] = QStringLiteral("000123");
    // Only the bank slip gives PGB "SIM" and leaves SIT_DUPLI at "A"; the other forms give "NAO"
    // and "F". SIT_TITULO then tells the forms apart, and the paid case closes both SIT_TITULO and
    // SIT_REG with "F".
    const Caso casos[] = {
        {"BOLETO BANCARIO", false, {}, 0, "SIM", "A", "A", "E"},
        {"CARTAO CREDITO", false, {}, 0, "NAO", "F", "C", "E"},
        {"DINHEIRO", true, {}, 0, "NAO", "F", "F", "F"},
        {"ACERTO", false, {}, 0, "NAO", "F", "B", "E"},
        {"CHEQUE TERCEIROS", false, cheque, 0, "NAO", "F", "A", "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        EntradaDuplicataFrete e = duplicata(c.forma);
        e.pago = c.pago;
        // The payment date and amount are filled in for unpaid cases too, so the Null expected in
        // DT_PAGO shows that the pago flag decides, not the presence of a date.
        e.DT_PAGO = QDate(2026, 12, 1);
        e.vPAGO = Decimal::dePonto("1234.56");
        e.chequeTerceiros = c.cheque;
        e.NR_PDCIA = c.pdcia;
        const DuplicataFrete d = GRAVAR_FIN_DESPESA_DUPLICATA(e);
        // A failed write stops the test here, because the query below depends on the number
        // returned.
        ASSERT_TRUE(d.gravada);
        const auto r = consultar("SELECT * FROM fin_despesa_duplicata WHERE NR_DUPLICATA = ?", {d.NR_DUPLICATA});
        EXPECT_EQ(r["vDUPLICATA"].decimal(), Decimal::dePonto("1234.56"));
        EXPECT_EQ(r["PGB"].texto(), c.pgb);
        EXPECT_EQ(r["SIT_DUPLI"].texto(), c.dupli);
        EXPECT_EQ(r["SIT_TITULO"].texto(), c.titulo);
        EXPECT_EQ(r["SIT_REG"].texto(), c.reg);
        EXPECT_EQ(r["DT_PAGO"].ehNulo(), !c.pago);
        EXPECT_TRUE(r["NR_PDCIA"].ehNulo());
        EXPECT_TRUE(r["DT_VCTO"].ehNulo());
        // The cheque number and date are expected only in the case that carries a cheque list. The
        // date is compared as text, in the same day/month/year form it was given.
        EXPECT_EQ(r["NR_CHQ"].texto(), c.cheque.isEmpty() ? QString() : QStringLiteral("000123"));
        EXPECT_EQ(r["DT_CHQ"].texto(), c.cheque.isEmpty() ? QString() : QStringLiteral("05/12/2026"));
        EXPECT_TRUE(r["FANTASIA_BANCO"].ehNulo());
    }
    EXPECT_EQ(contar("fin_despesa_duplicata"), 5);
}

// The account, number and card administrator go to the columns of the payment form alone; the
// instalment's other numbers are kept only when they are not 0, each dated today where it has a
// date, a PDCIA number only under "ACERTO", surcharge and discount only once paid.
TEST_F(FreteFinanceiro, TheInstalmentKeepsOnlyTheColumnsItsFormAndNumbersGive)
{
    struct Caso {
        const char* forma;
        bool pago;
        long long pdcia, af, rsgt, receita;
        // CONTA_CORRENTE, NR_CHQ, NOME_ADMINISTRADORA, NR_ORPAG, CARTAO_CREDITO ("" for Null)
        QStringList colunas;
        bool comPdcia;
    };
    // Each of the AF, RSGT and RECEITA numbers is given alone in one case and together with the
    // others under "ACERTO", so a number landing in another's column would show. The first case
    // gives a PDCIA number of 9 under "CHEQUE" and expects it dropped; "ACERTO" keeps the same 9.
    const Caso casos[] = {
        {"CHEQUE", false, 9, 0, 0, 0, {"CC-1", "N-2", "", "", ""}, false},
        {"DEBITO AUTOMATICO", false, 0, 3, 0, 0, {"CC-1", "", "", "", ""}, false},
        {"DEBITO C.CORRENTE", false, 0, 0, 4, 0, {"CC-1", "", "", "", ""}, false},
        {"CARTAO DEBITO", false, 0, 0, 0, 5, {"CC-1", "", "", "", ""}, false},
        {"CARTAO CREDITO", false, 0, 0, 0, 0, {"", "", "ADM-3", "N-2", "CC-1"}, false},
        {"ACERTO", true, 9, 3, 4, 5, {"", "", "", "", ""}, true},
    };
    const QDate hoje = plataforma::sistema::hoje();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        EntradaDuplicataFrete e = duplicata(c.forma);
        // Every case receives the same three distinct texts, so the expected list shows where each
        // one lands. For "CARTAO CREDITO", the account goes to CARTAO_CREDITO, the number to
        // NR_ORPAG and the administrator to NOME_ADMINISTRADORA; "ACERTO" stores none of them.
        e.CONTA = QStringLiteral("CC-1");
        e.NUMERO = QStringLiteral("N-2");
        e.ADMINISTRADORA = QStringLiteral("ADM-3");
        e.pago = c.pago;
        e.vACRE = Decimal::dePonto("1.5");
        e.vDESC = Decimal::dePonto("0.5");
        e.NR_PDCIA = c.pdcia;
        e.NR_AF = c.af;
        e.NR_RSGT = c.rsgt;
        e.NR_RECEITA = c.receita;
        const DuplicataFrete d = GRAVAR_FIN_DESPESA_DUPLICATA(e);
        ASSERT_TRUE(d.gravada);
        const auto r = consultar("SELECT * FROM fin_despesa_duplicata WHERE NR_DUPLICATA = ?", {d.NR_DUPLICATA});
        QStringList colunas;
        for (const char* n : {"CONTA_CORRENTE", "NR_CHQ", "NOME_ADMINISTRADORA", "NR_ORPAG", "CARTAO_CREDITO"})
            colunas << r[QString::fromLatin1(n)].texto();
        EXPECT_EQ(colunas, c.colunas);
        EXPECT_EQ(r["NR_PDCIA"].ehNulo(), !c.comPdcia);
        // Each number is checked with its date column as a pair: both are set or both are Null.
        // Only the first entry names std::tuple, and the braced entries after it take its type.
        for (const auto& [numero, coluna, data] :
             {std::tuple{c.af, "NR_AF", "DT_AF"}, {c.rsgt, "NR_RSGT", "DT_RSGT"}, {c.receita, "NR_RECEITA", "DT_RECEITA"}}) {
            SCOPED_TRACE(coluna);
            EXPECT_EQ(r[QString::fromLatin1(coluna)].ehNulo(), numero == 0);
            if (numero != 0) {
                EXPECT_EQ(r[QString::fromLatin1(coluna)].inteiro(), numero);
                EXPECT_EQ(r[QString::fromLatin1(data)].data(), hoje);
            } else {
                EXPECT_TRUE(r[QString::fromLatin1(data)].ehNulo());
            }
        }
        EXPECT_EQ(r["vACRE"].ehNulo(), !c.pago);
        EXPECT_EQ(r["vDESC"].ehNulo(), !c.pago);
        if (c.pago) {
            EXPECT_EQ(r["vACRE"].decimal(), Decimal::dePonto("1.5"));
            EXPECT_EQ(r["SIT_TITULO"].texto() + r["SIT_REG"].texto(), "FF");  // paid comes before "ACERTO"
        }
    }
}

TEST_F(FreteFinanceiro, TheReceivableIsWrittenUnderItsOwnNumbersWhateverRowsHoldInvoiceZero)
{
    // The highest receivable number and the highest invoice number sit in different rows, so the
    // two sequences must be worked out apart: 501 + 1 gives 502, and 99 + 1 gives 100. The
    // existing row with invoice 0 must not make the new one look already written.
    executar("INSERT INTO fin_receita (NR_RECEITA, NR_FATURA, SIT_REG) VALUES (500, 99, 'E'), (501, 0, 'E')");
    EntradaReceitaFrete e;
    e.despesa = despesa("__/__/____");
    // The total shown agrees with its parts: 100 + 5 + 10 = 115.
    e.despesa.LBLVLTRANSPORTE = QStringLiteral("115,00");
    e.TXTFRETE = QStringLiteral("100,00");
    e.TXTSEGURO = QStringLiteral("5,00");
    e.TXTENTREGA = QStringLiteral("10,00");
    e.NR_DESPESA_FRETE = 42;
    const ReceitaFrete r = GRAVAR_FIN_RECEITA(e);
    ASSERT_TRUE(r.gravada);
    EXPECT_EQ(r.NR_FATURA, 100);
    EXPECT_EQ(r.NR_RECEITA, 502);
    const auto row = consultar("SELECT * FROM fin_receita WHERE NR_FATURA = 100");
    EXPECT_EQ(row["NR_RECEITA"].inteiro(), 502);
    for (const char* total : {"vFATURA", "vFATURAMO", "vOUTROS", "vTRANSP"})
        EXPECT_EQ(row[total].decimal(), Decimal::dePonto("115")) << total;
    EXPECT_EQ(row["vFRETE"].decimal(), Decimal::dePonto("100"));
    EXPECT_EQ(row["vSEGURO"].decimal(), Decimal::dePonto("5"));
    EXPECT_EQ(row["vENTREGA"].decimal(), Decimal::dePonto("10"));
    EXPECT_EQ(row["REEMBOLSO_DESPESA"].texto(), "42");
    EXPECT_EQ(row["DOCUMENTO"].texto(), "REEMBOLSO FRETE");
    // The blanks on both sides are part of the stored text, although the input holds "A VISTA"
    // without them; trimming the value would fail this check.
    EXPECT_EQ(row["TIPO_OPFI"].texto(), " A VISTA ");
    EXPECT_EQ(row["OPERACAO_FINANCEIRA"].texto(), "ESPECIAL");
    EXPECT_TRUE(row["TIPO_FRETE"].ehNulo());
    EXPECT_TRUE(row["DT_VCTO"].ehNulo());
    EXPECT_EQ(row["DT_EM"].data(), plataforma::sistema::hoje());
    // The same input written again is a new receivable, not a duplicate, so it succeeds with the
    // next invoice number.
    EXPECT_EQ(GRAVAR_FIN_RECEITA(e).NR_FATURA, 101);  // the next one is numbered on
}

TEST_F(FreteFinanceiro, TwoWorkstationsTakingAnExpenseNumberAtOnceGetConsecutiveNumbers)
{
    namespace db = plataforma::db;
    executar("INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (41, 'E')");
    // the other workstation has taken its number and not yet added its row
    std::optional<db::UnidadeTrabalho> outraUnidade(std::in_place);
    db::Conexao outra = db::Conexao::abrir(suporte::parametros());
    // The number is taken while its row does not exist yet. A second reader looking only at the
    // table would still find 41 as the highest and also arrive at 42; the numbering lock is what
    // prevents that.
    const long long daOutra = outra.proximoNumero("FIN_DESPESA", "NR_DESPESA");
    EXPECT_EQ(daOutra, 42);

    DespesaFrete nossa;
    // The thread plays this workstation. It fills nossa by reference, so the result may be read
    // only after the join.
    std::thread estacao([&] {
        nossa = GRAVAR_DESPESA(despesa("__/__/____"));
        db::liberarTudo();
    });
    // this workstation waits on the numbering lock while the other one still holds it
    bool esperando = false;
    // Polls up to 100 times, 50 ms apart, about five seconds in all, until the server's process
    // list shows another connection asking for the lock.
    for (int i = 0; i < 100 && !esperando; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        esperando = outra
                        .consultar(
                            "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                            "WHERE INFO LIKE 'SELECT GET_LOCK%' AND ID <> CONNECTION_ID()")
                        .campo(0)
                        .inteiro() > 0;
    }
    // This check does not end the test on failure, so the commit and the join below still run;
    // returning with the thread unjoined would terminate the program.
    EXPECT_TRUE(esperando);
    // The row for 42 is added and committed while the other thread waits, so that thread then
    // finds 42 as the highest and takes 43. Joining before the commit could wait for a lock this
    // side still holds.
    outra.executar("INSERT INTO fin_despesa (NR_DESPESA, SIT_REG) VALUES (?, 'E')", {daOutra});
    outraUnidade->commit();
    outra.fechar();
    estacao.join();

    EXPECT_TRUE(nossa.gravada);
    EXPECT_EQ(nossa.NR_DESPESA, 43);
    EXPECT_EQ(contar("fin_despesa"), 3);
    EXPECT_EQ(consultar("SELECT COUNT(DISTINCT NR_DESPESA) FROM fin_despesa").campo(0).inteiro(), 3);
}

TEST_F(FreteFinanceiro, TheDebitRelationTakesItsStatusFromThePaymentForm)
{
    struct Caso {
        long long duplicata;
        const char* forma;
        bool pago;
        long long af;
        const char *titulo, *reg;
        bool temAf;
    };
    // Payment is looked at first and gives "F" in both statuses whatever the form. Unpaid, the
    // card gives "C", "ACERTO" gives "B" and cash gives "A", with SIT_REG at "E". temAf is
    // separate from af because "ACERTO" stores even a 0, while cash drops the 7.
    const Caso casos[] = {
        {1, "CARTAOCREDITO", false, 0, "C", "E", false},
        {2, "CARTAO CREDITO", false, 0, "C", "E", false},  // both spellings of the card
        {3, "ACERTO", false, 0, "B", "E", true},           // the AF number even when 0
        {4, "ACERTO", true, 7, "F", "F", true},            // paid comes first
        {5, "DINHEIRO", false, 7, "A", "E", false},
        {6, "CARTAO CREDITO", true, 0, "F", "F", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.duplicata);
        EntradaRelDebitoFrete e;
        e.NR_DUPLICATA = c.duplicata;
        e.NR_PAR = 1;
        e.NR_DESPESA_FRETE = 42;
        e.VL_DESPESA_FRETE = Decimal::dePonto("1234.56");
        e.FORMA_PAGAMENTO = QString::fromLatin1(c.forma);
        e.MOEDA_PADRAO = QStringLiteral("REAL");
        // The two amounts and the two currencies differ on purpose: 250.10 must reach vDESPESAMO
        // and 1234.56 vDESPESA, and a paid row must show "DOLAR" and "USD" rather than the default
        // "REAL".
        e.vDESPESAMO = Decimal::dePonto("250.10");
        e.MOEDA_ORIGINAL = QStringLiteral("DOLAR");
        e.CFMO = QStringLiteral("USD");
        e.DT_EM = QDate(2026, 12, 1);
        e.MSKDT_VCTO = QStringLiteral("__/__/____");
        e.NR_AF = c.af;
        e.pago = c.pago;
        e.vPAGO = Decimal::dePonto("1234.56");
        e.DT_PAGO = QDate(2026, 12, 2);
        ASSERT_TRUE(GRAVAR_FIN_DESPESA_RELDEBITO(e));
        EXPECT_FALSE(GRAVAR_FIN_DESPESA_RELDEBITO(e));  // one relation per instalment
        const auto r = consultar("SELECT * FROM fin_despesa_reldebito WHERE NR_DUPLICATA = ?", {c.duplicata});
        EXPECT_EQ(r["SIT_TITULO"].texto(), c.titulo);
        EXPECT_EQ(r["SIT_REG"].texto(), c.reg);
        EXPECT_EQ(r["NR_AF"].ehNulo(), !c.temAf);
        if (c.temAf) {
            EXPECT_EQ(r["NR_AF"].inteiro(), c.af);
        }
        EXPECT_EQ(r["vDESPESA"].decimal(), Decimal::dePonto("1234.56"));
        EXPECT_EQ(r["vDESPESAMO"].decimal(), Decimal::dePonto("250.10"));
        EXPECT_EQ(r["NR_DESPESA"].inteiro(), 42);
        EXPECT_TRUE(r["DT_VCTO"].ehNulo());
        // paid in the currency of issue
        EXPECT_EQ(r["MOEDA_PAGO"].texto(), c.pago ? "DOLAR" : "");
        EXPECT_EQ(r["CFMPAGO"].texto(), c.pago ? "USD" : "");
        EXPECT_EQ(r["DT_PAGO"].ehNulo(), !c.pago);
    }
    EXPECT_EQ(contar("fin_despesa_reldebito"), 6);
}

TEST_F(FreteFinanceiro, EachInstalmentOrReceivableIsSettledOnce)
{
    struct Caso {
        const char* formulario;
        const char* vencimento;
        bool pago;
        long long baixa;
        const char* direcao;
        long long duplicata, fatura;
        const char* titulo;
        const char *situacao, *reg;
    };
    // The screen name in FORM_ATUAL picks the direction: "FRETE" and "CONTAS A RECEBER" settle a
    // receivable, the other two a payable. A 0 in duplicata or fatura means that column is
    // expected as Null.
    const Caso casos[] = {
        // the freight dialog open: the receivable's settlement, into an empty table
        {"FRETE", "__/__/____", false, 1, "RECEITA", 0, 100, "115", "A", "E"},
        {"PAGAMENTO", "10/05/2024", true, 2, "DESPESA", 7, 0, "50", "F", "F"},
        {"CONTAS A PAGAR", "10/05/2024", false, 3, "DESPESA", 8, 0, "50", "A", "E"},
        {"CONTAS A RECEBER", "10/05/2024", false, 4, "RECEITA", 0, 101, "115", "A", "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        EntradaBaixaFrete e;
        e.FORM_ATUAL = QString::fromLatin1(c.formulario);
        e.CE = QStringLiteral("1");
        e.TIPO_RS = QStringLiteral("TRANSPORTADORA");
        e.CRS = QStringLiteral("40");
        e.NR_DUPLICATA = c.duplicata ? c.duplicata : 9;  // a payable field the receivable ignores
        e.vTITULO = Decimal::dePonto("50");
        // Payable cases carry a filler invoice, 99, that must not reach the row. The amounts
        // differ as well, 50 for the payable and 115 for the receivable, so vTITULO shows which
        // side was used.
        e.NR_FATURA_FRETE = c.fatura ? c.fatura : 99;
        e.VL_FATURA_FRETE = Decimal::dePonto("115");
        e.DT_EM = QDate(2026, 12, 1);
        e.MSKDT_VCTO = QString::fromLatin1(c.vencimento);
        e.pago = c.pago;
        e.vPAGO = Decimal::dePonto("50");
        e.DT_PAGO = QDate(2026, 12, 3);
        const BaixaFrete b = GRAVAR_fin_conta_opcx_baixa(e);
        ASSERT_TRUE(b.gravada);
        EXPECT_EQ(b.NR_BAIXA, c.baixa);
        // The refused repeat must not use up a number either: the next case still expects the
        // settlement number that follows this one.
        EXPECT_FALSE(GRAVAR_fin_conta_opcx_baixa(e).gravada);  // no second settlement
        const auto r = consultar("SELECT * FROM fin_conta_opcx_baixa WHERE NR_BAIXA = ?", {c.baixa});
        EXPECT_EQ(r["BAIXA"].texto(), c.direcao);
        EXPECT_EQ(r["NR_DUPLICATA"].ehNulo(), c.duplicata == 0);
        EXPECT_EQ(r["NR_FATURA"].ehNulo(), c.fatura == 0);
        if (c.duplicata) {
            EXPECT_EQ(r["NR_DUPLICATA"].inteiro(), c.duplicata);
        }
        if (c.fatura) {
            EXPECT_EQ(r["NR_FATURA"].inteiro(), c.fatura);
        }
        EXPECT_EQ(r["vTITULO"].decimal(), Decimal::dePonto(c.titulo));
        EXPECT_EQ(r["CRS"].inteiro(), 40);
        EXPECT_EQ(r["DT_VCTO"].ehNulo(), QLatin1String(c.vencimento) == QLatin1String("__/__/____"));
        EXPECT_EQ(r["vPAGO"].ehNulo(), !c.pago);
        EXPECT_EQ(r["SIT_TITULO"].texto(), c.situacao);
        EXPECT_EQ(r["SIT_REG"].texto(), c.reg);
    }
    EXPECT_EQ(contar("fin_conta_opcx_baixa"), 4);
}

}  // namespace
