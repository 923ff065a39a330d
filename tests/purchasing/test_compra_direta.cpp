// Direct purchase orders at the procedure, over the demo installation's orders (801 open with its
// supplier order 901, 802 approved, 803 excluded, 804 paid): the order and its supplier order as
// shown, the item and forecast lists, the checks, the totals and item value, the reversal records
// (one guarded unit), the stock purchase deletion and the stock-side abort (all or nothing), the
// statistics read, and the request lists of the order screen.

#include "support/suporte.h"

#include "purchasing/compra_direta.h"
#include "purchasing/solicitacao.h"

#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/sistema.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"

using namespace purchasing;
using plataforma::Decimal;

namespace {

// Amounts are given as text with a decimal point, so expected values such as 5.275 or 1.275 are
// compared as exact decimals and not as rounded doubles.
Decimal d(const char* ponto)
{
    return Decimal::dePonto(QString::fromLatin1(ponto));
}

// Tests written with TEST_F get a fresh object of this class, so the session, the date and the
// clock below are set again before each of them.
class CompraDireta : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        // The session's CUS reaches the data: the reversal test gives no user in its request and
        // still expects CUS 1 on the log row.
        core::Sessao s;
        s.CUS = QStringLiteral("1");
        s.NASHA = QStringLiteral("2");
        s.CMS = QStringLiteral("11");
        core::DEFINIR_SESSAO(s);
        // the program started today, the 18th
        G_DATA_HOJE = QStringLiteral("18/12/2026");
        // The clock and the date text above must name the same day. The reversal test expects
        // 2026-12-18 in the log's DT_EM.
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 18), QTime(10, 0, 0)));
    }
};

TEST_F(CompraDireta, TheOrderWithItsSupplierAndSupplierOrderAsShown)
{
    // The lookup goes backwards, from the supplier order's number to the order that owns it. A
    // number with no owner gives an empty optional, not zero.
    EXPECT_EQ(BUSCAR_OCF_POR_PCFOR(901), 801);
    EXPECT_FALSE(BUSCAR_OCF_POR_PCFOR(999).has_value());

    // The result is optional, and the ASSERT stops the test before an empty one is dereferenced by
    // the lines that follow.
    const auto o = BUSCAR_ORDEM_COMPRA(801);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->NR_OCF, "801");
    EXPECT_EQ(o->OCF, "OCF-801");
    EXPECT_EQ(o->RAZAO_SOCIAL, "FORNECEDOR XYZ");
    EXPECT_EQ(o->CLASSE, "J");
    // its address and documents as its register shows them
    EXPECT_EQ(
        (QStringList{o->ENDERECO, o->BAIRRO, o->CIDADE, o->UF, o->CEP, o->TELEFONE, o->EMAIL, o->CNPJ_CPF, o->IE_RG}),
        (QStringList{"AV JULIO DE MESQUITA, 820", "CAMBUI", "CAMPINAS", "SP", "13025-000", "19-3251-9000",
                     "VENDAS@FORNECEDORXYZ.COM.BR", "44.555.666/0001-77", "244.123.456.119"}));
    // Values arrive ready for display: a dot between thousands, a comma before the cents, and
    // dates as day/month/year.
    EXPECT_EQ(o->vOCF, "1.234,50");
    EXPECT_EQ(o->DT_VALOC, "10/01/2027");
    EXPECT_TRUE(o->PARCELADO);
    EXPECT_EQ(o->TPAR, "3");
    EXPECT_EQ(o->PRAZO_OPFI, "30/60/90");
    EXPECT_EQ(o->OPFI, "42");
    EXPECT_EQ(o->OPERACAO_FINANCEIRA, "BOLETO BANCARIO");
    // The parentheses around each QStringList are required. The preprocessor does not treat braces
    // as grouping, so without them the commas inside would split the macro's arguments.
    EXPECT_EQ((QStringList{o->CCC, o->CENTRO_CUSTO, o->TPD, o->NOME_DESPCOD, o->GRD, o->GRUPO_DESPESA, o->cGD,
                           o->NOME_GASTO}),
              (QStringList{"301", "COMPRAS", "401", "MATERIAL PARA REPARO", "5", "DESPESAS OPERACIONAIS", "12",
                           "PEÇAS E COMPONENTES"}));
    EXPECT_EQ(o->NR_PCFOR, "901");
    EXPECT_EQ(o->TIPO_CPRA, "COMPRA DIRETA");
    EXPECT_EQ(o->NOME_VENDEDORFOR, "CARLOS");
    EXPECT_EQ(o->PEDIDO_FOR, "PED-5521");
    EXPECT_EQ(o->DT_PEDFOR, "09/12/2026");
    EXPECT_EQ(o->PRAZO_ENTREGA, "30 DIAS");
    EXPECT_EQ(o->DT_PRZ, "09/01/2027");
    // The issuer line joins user name, date and time with hyphens, and the time is cut to the
    // minute.
    EXPECT_EQ(o->EMITIDO_POR, "USUARIO DEMO-10/12/2026-10:30");
    EXPECT_EQ(o->STATUS, QStringLiteral("OCF EMITIDA - AGUARDANDO AUTORIZAÇÃO"));

    // Order 803 exists in the demo data, yet it gives the same empty result as 999, which has no
    // row at all.
    EXPECT_FALSE(BUSCAR_ORDEM_COMPRA(803).has_value()) << "an excluded order is not shown";
    EXPECT_FALSE(BUSCAR_ORDEM_COMPRA(999).has_value());

    // an order without a supplier order, user or codes: their values empty, the issuer line "-date-"
    suporte::executar(
        "INSERT INTO FIN_OCF (NR_OCF, OCF, vOCF, CUS, DT_EM, TIPO_OPFI, SIT_REG) "
        "VALUES (805, NULL, NULL, 77, '2026-12-15', 'A VISTA', 'E')");
    // The order must still be found when its user, supplier and supplier order have no match. A
    // lookup that demanded those rows would lose the order instead of leaving the values blank.
    const auto sem = BUSCAR_ORDEM_COMPRA(805);
    ASSERT_TRUE(sem.has_value());
    EXPECT_EQ(sem->OCF, "");
    EXPECT_EQ(sem->vOCF, "");
    // TIPO_OPFI 'A VISTA' gives false here, in contrast with order 801 and its three instalments.
    EXPECT_FALSE(sem->PARCELADO);
    EXPECT_EQ(sem->NR_PCFOR, "");
    EXPECT_EQ(sem->NOME_VENDEDORFOR, "");
    EXPECT_EQ(sem->RAZAO_SOCIAL, "");
    EXPECT_EQ(sem->ENDERECO, "");
    EXPECT_EQ(sem->CNPJ_CPF, "");
    // Both hyphens stay although the name before the date and the time after it are missing.
    EXPECT_EQ(sem->EMITIDO_POR, "-15/12/2026-");
}

TEST_F(CompraDireta, TheItemsWithExactTotalsAndTheOrdersOwnInstalments)
{
    // One call returns the rows as display text together with the count and the summed quantity,
    // the latter as an exact Decimal.
    const ItensPcfor i = BUSCAR_ITENS_PCFOR(901);
    ASSERT_EQ(i.linhas.size(), 2u);
    // Cells are checked by position, so a reordered column fails here. Cell 7 is cell 5 times cell
    // 6: 2 x 150,00 = 300,00.
    EXPECT_EQ(i.linhas[0].celulas, (QStringList{"1", "901", "PN-601-12V", "PC-601", "PLACA FONTE 12V", "2", "150,00",
                                                "300,00", "REAL", "1,000", "PC", "", "85044090"}));
    EXPECT_EQ(i.linhas[1].celulas[4], "PLACA CONTROLADORA");
    // With the first line's 300,00 this makes 1.234,50, the value of order 801, which owns
    // supplier order 901.
    EXPECT_EQ(i.linhas[1].celulas[7], "934,50");
    EXPECT_EQ(i.ITEMS, 2);
    EXPECT_EQ(i.QTDE, Decimal(5));

    // fractional and missing quantities, a product the register lacks, the factor as the family writes it
    suporte::executar(
        "INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, CFMO, vCPRA) VALUES "
        "(950, 1, 96001, 2.5, '5.2750', 1), (950, 2, 123456, 1.25, '1,5', NULL), "
        "(950, 3, 96002, NULL, 'USD', 2)");
    // The three rows cover a factor with a point, a factor with a comma, and a factor that is
    // text, along with a missing price and a missing quantity.
    const ItensPcfor f = BUSCAR_ITENS_PCFOR(950);
    ASSERT_EQ(f.linhas.size(), 3u);
    EXPECT_EQ(f.ITEMS, 3);
    // 2.5 + 1.25 = 3.75: the Null quantity adds nothing to the sum, while its row still counts
    // among the three items.
    EXPECT_EQ(f.QTDE, d("3.75"));
    // Either decimal sign is read in the stored factor and three decimals are shown: '5.2750'
    // becomes 5,275 and '1,5' becomes 1,500.
    EXPECT_EQ(f.linhas[0].celulas[9], "5,275");
    EXPECT_EQ(f.linhas[1].celulas[9], "1,500");
    EXPECT_EQ(f.linhas[2].celulas[9], "USD") << "a factor that is no number is shown as stored";
    // Product 123456 has no register entry, so cells 3 and 4 are blank but the row is kept. Cell 6
    // is blank because the price is Null, which must not appear as 0,00.
    EXPECT_EQ((QStringList{f.linhas[1].celulas[3], f.linhas[1].celulas[4], f.linhas[1].celulas[6]}),
              (QStringList{"", "", ""}));
    EXPECT_EQ(f.linhas[2].celulas[5], "");
    EXPECT_TRUE(BUSCAR_ITENS_PCFOR(903).linhas.empty());

    // 801's own instalments only: its cancelled third one marked and left out of the total, which
    // is the order's value; 804's paid ones by their status
    const QString PREVISTA = QStringLiteral("ENVIADO COM ORDEM DE COMPRA");  // status 770
    // The total is 411,50 + 823,00 = 1.234,50. Counting the cancelled third instalment as well
    // would give 1.646,00.
    const PrevisaoOcf p = BUSCAR_PREVISAO_OCF(801);
    ASSERT_EQ(p.linhas.size(), 3u);
    EXPECT_EQ(p.linhas[0].celulas, (QStringList{"1", "1", "09/01/2027", "411,50", "BOLETO BANCARIO", PREVISTA}));
    EXPECT_EQ(p.linhas[1].celulas, (QStringList{"2", "2", "08/02/2027", "823,00", "BOLETO BANCARIO", PREVISTA}));
    EXPECT_EQ(p.linhas[2].celulas, (QStringList{"3", "3", "10/03/2027", "411,50", "BOLETO BANCARIO", "CANCELADA"}));
    EXPECT_EQ(p.TOTAL, d("1234.50"));
    // The flag is checked apart from the status text in the last cell, since a caller can mark the
    // row from it without comparing words.
    EXPECT_EQ((std::vector<bool>{p.linhas[0].CANCELADA, p.linhas[1].CANCELADA, p.linhas[2].CANCELADA}),
              (std::vector<bool>{false, false, true}));
    const PrevisaoOcf pagas = BUSCAR_PREVISAO_OCF(804);
    ASSERT_EQ(pagas.linhas.size(), 2u);
    EXPECT_EQ(pagas.linhas[0].celulas[5], QStringLiteral("PREVISÃO PAGA"));
    EXPECT_EQ(pagas.TOTAL, d("210"));
    EXPECT_TRUE(BUSCAR_PREVISAO_OCF(899).linhas.empty());

    // the amounts as the money mask shows them, at its edges
    const char* valores[] = {"0.005", "0.0049", "1234567.895", "0", "999.995", "-12.5", "-0.004", "100000"};
    // The counter is raised before each insert, so the instalments are numbered 1 to 8 in the
    // order of the array. The loop below relies on that order to pair row k with amount k.
    long long parcela = 0;
    for (const char* v : valores)
        suporte::executar(
            "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, SPS, SIT_REG) "
            "VALUES (890, ?, '2027-05-01', ?, 770, 'E')",
            {++parcela, d(v)});
    const auto m = BUSCAR_PREVISAO_OCF(890).linhas;
    // This must stop the test on a mismatch, because the loop indexes the rows by the length of
    // the array.
    ASSERT_EQ(m.size(), std::size(valores));
    for (size_t k = 0; k < std::size(valores); ++k) {
        SCOPED_TRACE(valores[k]);
        // The expected text comes from the shared formatter, so this proves that the list agrees
        // with the mask, not that the mask itself is right. The literal after the loop pins one
        // result independently.
        EXPECT_EQ(m[k].celulas[3], plataforma::texto::formatar(d(valores[k]), QStringLiteral("##,###,##0.00")));
    }
    // The half cent is rounded up and carries into the tenths: 1234567.895 becomes 1.234.567,90.
    EXPECT_EQ(m[2].celulas[3], "1.234.567,90");
    EXPECT_EQ(m[0].celulas[2], "01/05/2027");
}

// A workflow row opens its order only while a process that opens rows is chosen and only when
// the row is an order's; otherwise the user is told how to reach the order.
TEST(CompraDiretaFluxo, AWorkflowRowOpensItsOrderOrSaysWhyNot)
{
    // These cases run without the fixture, so no demo data or session is set up for them: the
    // decision depends on the three arguments alone.
    struct Caso {
        bool abre;
        const char* ctrl;
        const char* nr;
        std::optional<long long> ocf;
        QString aviso;
    };
    // The type is compared after trimming, so " OCF " opens 802. A number that is not numeric,
    // such as ABC, gets the same notice as a row of another document. The last case fixes the
    // order of the checks: with both conditions failing, the notice about the process wins.
    const Caso casos[] = {
        {true, "OCF", "801", 801, {}},
        {true, " OCF ", "802", 802, {}},
        {false, "OCF", "801", std::nullopt, AVISO_FLUXO_PROCESSO},
        {true, "PCFOR", "904", std::nullopt, AVISO_FLUXO_DOCUMENTO},
        {true, "OCF", "ABC", std::nullopt, AVISO_FLUXO_DOCUMENTO},
        {false, "PCFOR", "904", std::nullopt, AVISO_FLUXO_PROCESSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ctrl) + " " + c.nr + (c.abre ? " opening" : " other process"));
        const AberturaFluxo a = ABRIR_LINHA_FLUXO(c.abre, QString::fromLatin1(c.ctrl), QString::fromLatin1(c.nr));
        // The two results exclude one another in these cases: either a number with an empty
        // notice, or no number and a notice saying why.
        EXPECT_EQ(a.NR_OCF, c.ocf);
        EXPECT_EQ(a.aviso, c.aviso);
    }
}

TEST_F(CompraDireta, TheChecksOfEachActionWord)
{
    using F = FormaRecusa;
    using C = CampoOcf;
    // This set of entries passes the checks of the action words below. Each refusal case spoils it
    // in one respect, so the refusal can be traced to that change.
    EntradasOcf completo;
    completo.MOTIVO = "OCF EMITIDA COM ERRO";
    // The reason needs both its text and this code: clearing either one gives the same message and
    // points to the same field.
    completo.CES = "96101";
    // Three spaces are enough here, since the justification is refused when it is empty and is not
    // trimmed first. The seller's name differs: two spaces there count as missing.
    completo.JUSTIFICATIVA = "   ";
    completo.VENDEDOR = "CARLOS";
    completo.TIPO_COMPRA = "COMPRA DIRETA";
    completo.PRAZO_ENTREGA = "30 DIAS";
    completo.PRAZO_VALIDADE = "30 DIAS";
    // A date is missing when it is empty and also when it still holds the unfilled mask,
    // "__/__/____". Cases below cover both forms.
    completo.DATA_VALIDADE = "09/01/2027";
    completo.TIPO_PAGAMENTO = "PARCELADO";
    completo.FORMA_PAGAMENTO = "PARCELADO 3X";
    completo.PAGAMENTO = "BOLETO BANCARIO";
    completo.VENCIMENTO = "09/01/2027";
    completo.POSICAO_COMPRAS = "LIBERADA";
    completo.MOEDA = "REAL";
    completo.COTACAO_MOEDA = "1";
    completo.SITUACAO_PRODUTO = "NOVO";
    // An item value of 100 with discounts of 10 and 5 passes. The ALTERAR_ITEM case raises
    // DESCONTO to 90, so the discounts reach 100, and a discount equal to the value is already
    // refused.
    completo.VALOR_ITEM = Decimal(100);
    completo.DESCONTO_ITEM = Decimal(10);
    completo.DESCONTO = Decimal(5);

    const struct {
        const char* palavra;
        // The change is applied to a copy of the complete entries. The INICIAR case replaces that
        // copy with blank entries and still passes, so that word demands none of these fields.
        std::function<void(EntradasOcf&)> mudar;
        const char* mensagem;  // nullptr: passes
        // The form tells how the refusal is presented and the field tells where it belongs. Both
        // are compared, because the message text alone would not reveal a change in either.
        F forma;
        C campo;
    } casos[] = {
        {"CONCLUIR", [](EntradasOcf&) {}, nullptr, F::C, C::NENHUM},
        {"CONCLUIR", [](EntradasOcf& e) { e.MOTIVO.clear(); }, "POR FAVOR INFORMAR O MOTIVO DO ESTORNO", F::C,
         C::MOTIVO},
        {"CONCLUIR", [](EntradasOcf& e) { e.CES.clear(); }, "POR FAVOR INFORMAR O MOTIVO DO ESTORNO", F::C, C::MOTIVO},
        {"CONCLUIR", [](EntradasOcf& e) { e.JUSTIFICATIVA.clear(); }, "POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO",
         F::C, C::JUSTIFICATIVA},
        {"ALTERAR", [](EntradasOcf&) {}, nullptr, F::C, C::NENHUM},
        {"ALTERAR", [](EntradasOcf& e) { e.VENDEDOR = "  "; }, "Favor Informar o Nome do Vendedor !", F::A,
         C::VENDEDOR},
        {"ALTERAR",
         [](EntradasOcf& e) {
             // The seller is blank here too, but TIPO_RAZAO "CLIENTE" lifts that requirement. The
             // refusal therefore comes from the purchase type, the next thing missing.
             e.VENDEDOR.clear();
             e.TIPO_RAZAO = "CLIENTE";
             e.TIPO_COMPRA.clear();
         },
         "FAVOR INFORMAR O TIPO DE COMPRA! ", F::B, C::TIPO_COMPRA},
        {"NOVO", [](EntradasOcf& e) { e.PRAZO_ENTREGA.clear(); }, "POR FAVOR INFORME O PRAZO DE ENTREGA", F::C,
         C::PRAZO_ENTREGA},
        {"ALTERAR", [](EntradasOcf& e) { e.PRAZO_VALIDADE.clear(); }, "POR FAVOR INFORME O PRAZO DE VALIDADE DA OC",
         F::C, C::PRAZO_ENTREGA},
        {"ALTERAR", [](EntradasOcf& e) { e.DATA_VALIDADE = "__/__/____"; }, "POR FAVOR INFORME A VALIDADE DA OC", F::C,
         C::DATA_VALIDADE},
        {"ALTERAR", [](EntradasOcf& e) { e.DATA_VALIDADE.clear(); }, "POR FAVOR INFORME A VALIDADE DA OC", F::C,
         C::DATA_VALIDADE},
        {"ALTERAR", [](EntradasOcf& e) { e.MODO_FRETE = "0-EMITENTE"; }, "FAVOR INFORMAR O TIPO DE FRETE! ", F::B,
         C::TIPO_FRETE},
        {"ALTERAR",
         [](EntradasOcf& e) {
             // Choosing a freight mode makes the freight type and then its value mandatory. With
             // the type filled in, "0,00" is refused as if no value had been entered.
             e.MODO_FRETE = "0-EMITENTE";
             e.TIPO_FRETE = "ENTREGA C/FRETE-TRANSPORTADORA";
             e.VALOR_FRETE = "0,00";
         },
         "FAVOR INFORMAR O VALOR DO FRETE! ", F::B, C::VALOR_FRETE},
        {"ENCERRAR", [](EntradasOcf&) {}, nullptr, F::C, C::NENHUM},
        {"ENCERRAR", [](EntradasOcf& e) { e.FORMA_PAGAMENTO = " "; }, "Obrigatório Informar a Forma de Pagamento !",
         F::A, C::FORMA_PAGAMENTO},
        {"ENCERRAR", [](EntradasOcf& e) { e.VENCIMENTO = "__/__/____"; }, "Favor Informar a Data do Vencimento !", F::A,
         C::VENCIMENTO},
        {"LIBERAR COMPRA", [](EntradasOcf& e) { e.POSICAO_COMPRAS.clear(); }, "POR FAVOR INFORME A POSIÇÃO DE COMPRAS",
         F::C, C::NENHUM},
        {"INCLUIR", [](EntradasOcf&) {}, nullptr, F::C, C::NENHUM},
        {"ALTERAR_ITEM", [](EntradasOcf& e) { e.DESCONTO = Decimal(90); },
         "O Valor do Desconto não pode ser Maior ou Igual que o Valor da Peça !", F::A, C::NENHUM},
        {"INCLUIR", [](EntradasOcf& e) { e.COTACAO_MOEDA.clear(); }, "Favor Informar a Cotação da Moeda !", F::A,
         C::COTACAO_MOEDA},
        {"INICIAR", [](EntradasOcf& e) { e = EntradasOcf{}; }, nullptr, F::C, C::NENHUM},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.palavra) + " / " + (c.mensagem ? c.mensagem : "passes"));
        // A new copy per case keeps one case's change from reaching the next.
        EntradasOcf e = completo;
        c.mudar(e);
        const auto r = CONSISTIR_OCF(QString::fromUtf8(c.palavra), e);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value());
            // A passing case has no refusal to inspect, so the comparisons below, which
            // dereference it, must be skipped.
            continue;
        }
        ASSERT_TRUE(r.has_value());
        // The expected messages contain accented letters, so they are decoded as UTF-8; reading
        // them as Latin-1 would make the comparison fail.
        EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->forma, c.forma);
        EXPECT_EQ(r->campo, c.campo);
    }
}

TEST_F(CompraDireta, OrderTotalsAndItemValuesAreExact)
{
    // The amounts are tied together: 0.10 - 0.01 + 0.02 = 0.11. Tenths and hundredths like these
    // have no exact binary form, so a sum kept in doubles could drift.
    ItemPedidoPcfor real{"REAL", Decimal(1), d("0.10"), d("0.01"), d("0.02"), d("0.11")};
    real.vTotPECA = d("0.10");
    real.vTotCPRA = d("0.11");
    // The currency amount times its factor gives the amount in local money: 0.20 x 5.275 = 1.055.
    ItemPedidoPcfor dolar{"USD", d("5.275"), d("0.20"), Decimal(0), Decimal(0), d("0.20")};
    dolar.vTotPECA = d("1.055");
    dolar.vTotCPRA = d("1.055");
    // The totals ending in MO add the items' amounts before conversion: 0.10 + 0.10 + 0.20 = 0.40
    // for the parts and 0.11 + 0.11 + 0.20 = 0.42 for the purchase.
    const TotaisPedido t = TOTALIZAR_PEDIDO({real, real, dolar}, QStringLiteral("REAL"));
    EXPECT_EQ(t.vTotPECAMO, d("0.40"));
    EXPECT_EQ(t.vTotDESCMO, d("0.02"));
    EXPECT_EQ(t.vTotCPRAMO, d("0.42"));
    // The converted total keeps its third decimal: 0.11 + 0.11 + 1.055 = 1.275, with no rounding
    // to cents.
    EXPECT_EQ(t.vTotCPRA, d("1.275"));
    // One item in another currency than the one passed is enough to make the order foreign. The
    // order then takes its currency and factor from that item, although two of the three are in
    // REAL.
    EXPECT_TRUE(t.ESTRANGEIRA);
    EXPECT_EQ(t.MOEDA, "USD");
    EXPECT_EQ(t.CFMO, d("5.275"));
    EXPECT_TRUE(t.AJUDA.isEmpty());
    const TotaisPedido vazio = TOTALIZAR_PEDIDO({}, QStringLiteral("REAL"));
    EXPECT_FALSE(vazio.ESTRANGEIRA);
    EXPECT_EQ(vazio.AJUDA, AJUDA_PEDIDO_SEM_ITEM);

    // First case: the unit tax is 10% of 19.99 = 1.999, the total 3 x 19.99 = 59.97, and ICMS 18%
    // of that = 10.7946. The net unit value is 19.99 - 1.99 + 0.5 + 1.999 = 20.499.
    const struct {
        const char* caso;
        // The fields are filled by position. The last two flags say whether the discount and the
        // addition before them are percentages. In the second case both are taken on the full
        // price: 200 - 10% + 5% = 200 - 20 + 10 = 190.
        EntradaValor e;
        // The limit belongs to percentage discounts: 99 passes and leaves 1 of 100, while 99.5 is
        // refused and all four results come back as zero.
        bool recusado;
        // The optional reduction lowers the ICMS in proportion: 12% of 400 is 48, and a reduction
        // of 50 brings it to 24.
        const char *imposto, *icms, *total, *liquido;
    } valores[] = {
        {"amounts",
         {d("3"), d("19.99"), d("10"), d("18"), std::nullopt, d("1.99"), d("0.5"), false, false},
         false,
         "1.999",
         "10.7946",
         "59.97",
         "20.499"},
        {"percentages and a reduction",
         {d("2"), d("200"), Decimal(0), d("12"), d("50"), d("10"), d("5"), true, true},
         false,
         "0",
         "24",
         "400",
         "190"},
        {"a discount of 99% is allowed",
         {d("1"), d("100"), Decimal(0), Decimal(0), std::nullopt, d("99"), Decimal(0), true, false},
         false,
         "0",
         "0",
         "100",
         "1"},
        {"a discount above 99% is refused",
         {d("1"), d("100"), Decimal(0), Decimal(0), std::nullopt, d("99.5"), Decimal(0), true, false},
         true,
         "0",
         "0",
         "0",
         "0"},
    };
    for (const auto& v : valores) {
        SCOPED_TRACE(v.caso);
        const ValorItem r = CALCULAR_VALOR(v.e);
        EXPECT_EQ(r.RECUSADO, v.recusado);
        EXPECT_EQ(r.IMPOSTO_UNITARIO, d(v.imposto));
        EXPECT_EQ(r.ICMS, d(v.icms));
        EXPECT_EQ(r.TOTAL, d(v.total));
        EXPECT_EQ(r.LIQUIDO_UNITARIO, d(v.liquido));
    }

    ItemNota a;
    a.vICMS = d("18.10");
    a.VICMSST = d("2.05");
    a.vPIS = d("0.65");
    a.vCOFINS = d("3.04");
    a.vIPI = d("5.00");
    a.vDESC = d("1.00");
    a.vTOTCPRA = d("100.10");
    // The copy keeps the taxes of the first item and differs in its flag and total. The sums below
    // thus show which amounts ignore the flag: taxes and discount are doubled, the purchase total
    // is not.
    ItemNota fora = a;
    fora.INDTOT = false;
    fora.vTOTCPRA = d("999.99");
    const TotaisNota n = TOTALIZAR_NOTA({a, fora}, d("0.20"));
    EXPECT_EQ(n.vICMS, d("36.20"));
    EXPECT_EQ(n.vDESC, d("2.00"));
    EXPECT_EQ(n.vTOTCPRA, d("100.10")) << "an item outside the total (INDTOT 0) does not count";
    // Each item carries 18.10 + 2.05 + 0.65 + 3.04 + 5.00 = 28.84 in taxes, and both items count:
    // 57.68.
    EXPECT_EQ(n.vTRIBUTO, d("57.68"));
    // The purchase total of 100.10 plus VICMSST of both items, 4.10, less the 0.20 passed in,
    // gives 104.00.
    EXPECT_EQ(n.vTOTAL, d("104.00"));
}

TEST_F(CompraDireta, TheReversalRecordsAreOneGuardedUnit)
{
    // Later counts are compared with this one, so the test does not depend on how many log rows
    // the demo data already holds.
    const long long antes = suporte::contar("SIS_REG_ESTORNO");
    EstornoOcf e;
    e.PSE = "1353";
    e.CES = "96101";
    e.JUSTIFICATIVA = QStringLiteral("FORNECEDOR D'OUTRA PRAÇA; PEDIDO DUPLICADO");
    e.NR_OCF = 801;
    // This is the status the order's forecasts receive. The rows to be changed are those still at
    // 770.
    e.SPS_NOVO = 771;
    const auto numero = ESTORNAR_ORDEM_COMPRA(e);
    ASSERT_TRUE(numero.has_value());
    EXPECT_EQ(suporte::contar("SIS_REG_ESTORNO"), antes + 1);
    // Reading back by the returned number ties the result to this very row, which a count alone
    // could not do.
    auto rs = suporte::consultar("SELECT * FROM SIS_REG_ESTORNO WHERE NR_REGEST = ?", {*numero});
    ASSERT_EQ(rs.recordCount(), 1) << "the log's number is its own insert's";
    EXPECT_EQ(rs["PSE"].inteiro(), 1353);
    EXPECT_EQ(rs["CTRL"].texto(), "OCF");
    EXPECT_EQ(rs["NR_CTRL"].inteiro(), 801);
    EXPECT_EQ(rs["CES"].inteiro(), 96101);
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), e.JUSTIFICATIVA) << "typed text goes as a value, quote and all";
    EXPECT_EQ(rs["CUS"].inteiro(), 1);
    EXPECT_EQ(rs["DT_EM"].textoBruto(), "2026-12-18");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // One detail row describes the whole reversal, even though two forecast rows change status.
    auto det = suporte::consultar("SELECT * FROM SIS_REG_ESTORNO_DETALHE WHERE NR_REGEST = ?", {*numero});
    ASSERT_EQ(det.recordCount(), 1);
    EXPECT_EQ((QStringList{det["TABELA"].texto(), det["CAMPO"].texto(), det["INFORMACAO"].texto()}),
              (QStringList{"FIN_OCF", "SPS", "ALTERADO STATUS PARA 770"}));
    // The two live instalments take the new status and the log's number together, so each can be
    // traced to the reversal that changed it.
    EXPECT_EQ(suporte::contar("FIN_OCF_PREVISAO", "NR_OCF = 801 AND SPS = 771 AND NR_REGEST = ?", {*numero}), 2);
    EXPECT_EQ(suporte::contar("FIN_OCF_PREVISAO", "NR_OCF = 801 AND SIT_REG = 'X' AND SPS = 770 AND NR_REGEST IS NULL"),
              1)
        << "a cancelled row keeps its values";
    // The forecast of order 802 stays as it was, which shows that the update is confined to the
    // order asked for.
    EXPECT_EQ(suporte::contar("FIN_OCF_PREVISAO", "NR_OCF = 802 AND SPS = 770 AND NR_REGEST IS NULL"), 1);

    // the same reversal again: the rows left the status read, nothing is written
    mensagens.esperar(core::MSG_STATUS_ALTERADO, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    // The expected message is registered before this call. The live rows of 801 are now at 771, so
    // none is left at 770: the user is warned and the result is empty.
    EXPECT_FALSE(ESTORNAR_ORDEM_COMPRA(e).has_value());
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(suporte::contar("SIS_REG_ESTORNO"), antes + 1);
    // Any detail row left by the refused attempt would carry a number above the first log's.
    EXPECT_EQ(suporte::contar("SIS_REG_ESTORNO_DETALHE", "NR_REGEST > ?", {*numero}), 0);

    // a detail insert that fails leaves no log row and no forecast marked
    e.NR_OCF = 802;
    e.JUSTIFICATIVA.clear();
    // The detail row needs the log's number, so the log row is written before this trigger raises
    // its error. An unchanged log count afterwards therefore proves a rollback.
    suporte::executar(
        "CREATE TRIGGER falha_estorno BEFORE INSERT ON sis_reg_estorno_detalhe FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    EXPECT_THROW(ESTORNAR_ORDEM_COMPRA(e), plataforma::ErroBanco);
    // The trigger has to go before the next reversal, which would otherwise fail in the same way.
    suporte::executar("DROP TRIGGER falha_estorno");
    EXPECT_EQ(suporte::contar("SIS_REG_ESTORNO"), antes + 1);
    EXPECT_EQ(suporte::contar("FIN_OCF_PREVISAO", "NR_OCF = 802 AND SPS = 770 AND NR_REGEST IS NULL"), 1);

    // The very request that failed now succeeds, so the failed attempt left the forecast of 802
    // ready to be reversed.
    const auto vazio = ESTORNAR_ORDEM_COMPRA(e);
    ASSERT_TRUE(vazio.has_value());
    EXPECT_TRUE(
        suporte::consultar("SELECT JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_REGEST = ?", {*vazio})["JUSTIFICATIVA"]
            .ehNulo())
        << "an empty justification is Null";
}

TEST_F(CompraDireta, TheStockPurchaseDeletionRemovesItAllOrNothing)
{
    // The three purchases have separate roles: 70 is deleted, 71 must survive that and later meets
    // the forced failure, and 72 has no payable. Table names are put into the text because SQL
    // parameters can stand for values, not for identifiers.
    for (const char* t : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA"})
        suporte::executar(QStringLiteral("INSERT INTO %1 (nCPRA) VALUES (70), (71), (72)").arg(QLatin1String(t)));
    suporte::executar(
        "INSERT INTO ESTOQUE_CPRA_PEDIDO (nCPRA, C_PECA) VALUES (70, 'PC-601'), (70, 'PC-602'), (71, 'PC-601')");
    // Purchase 70 is linked to two payables. Both links are removed with it, but of the payables
    // just 500 goes and 501 remains.
    suporte::executar("INSERT INTO FIN_DESPESA_RELDADOS (nCPRA, NR_DESPESA) VALUES (70, 500), (70, 501), (71, 502)");
    suporte::executar("INSERT INTO FIN_DESPESA (NR_DESPESA, SIT_REG) VALUES (500, 'E'), (501, 'E'), (502, 'E')");
    // The fiscal tables are keyed by RMR instead of the purchase number. Here 80, 81 and 82 go
    // with purchases 70, 71 and 72.
    for (const char* t : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"})
        suporte::executar(QStringLiteral("INSERT INTO %1 (RMR) VALUES (80), (81), (82)").arg(QLatin1String(t)));

    // The caller supplies both keys, one for the tables holding nCPRA and one for those holding
    // RMR.
    EXCLUIR_COMPRA_ESTOQUE(70, 80);
    for (const char* t : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "ESTOQUE_CPRA_PEDIDO", "FISCAL_LFRELESTQVDA",
                          "FIN_DESPESA_RELDADOS"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(suporte::contar(QString::fromLatin1(t), "nCPRA = 70"), 0);
        // A neighbouring purchase keeps its row in each table, so a delete with a missing or too
        // wide condition would be caught.
        EXPECT_EQ(suporte::contar(QString::fromLatin1(t), "nCPRA = 71"), 1);
    }
    EXPECT_EQ(suporte::contar("FIN_DESPESA", "NR_DESPESA = 500"), 0);
    EXPECT_EQ(suporte::contar("FIN_DESPESA", "NR_DESPESA IN (501, 502)"), 2) << "only the first link's payable";
    for (const char* t : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(suporte::contar(QString::fromLatin1(t), "RMR = 80"), 0);
        EXPECT_EQ(suporte::contar(QString::fromLatin1(t), "RMR = 81"), 1);
    }

    // a purchase without a payable link deletes no payable
    EXCLUIR_COMPRA_ESTOQUE(72, 82);
    // Payable 500 went with purchase 70, so the two still expected are 501 and 502.
    EXPECT_EQ(suporte::contar("FIN_DESPESA", "NR_DESPESA IN (500, 501, 502)"), 2);
    EXPECT_EQ(suporte::contar("ESTOQUE_CPRA", "nCPRA = 72"), 0);

    // the last statement fails: nothing of the purchase is gone
    suporte::executar(
        "CREATE TRIGGER falha_exclusao BEFORE DELETE ON fiscal_lfrelvenda FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    // A row trigger fires when a row is actually deleted, so the row with RMR 81 must exist for
    // this failure to occur. By then the earlier deletes have run and have to be undone.
    EXPECT_THROW(EXCLUIR_COMPRA_ESTOQUE(71, 81), plataforma::ErroBanco);
    suporte::executar("DROP TRIGGER falha_exclusao");
    EXPECT_EQ(suporte::contar("ESTOQUE_CPRA", "nCPRA = 71"), 1);
    EXPECT_EQ(suporte::contar("FIN_DESPESA", "NR_DESPESA = 502"), 1);
    EXPECT_EQ(suporte::contar("FIN_DESPESA_RELDADOS", "nCPRA = 71"), 1);
    EXPECT_EQ(suporte::contar("FISCAL_LFENTRADA", "RMR = 81"), 1);
}

TEST_F(CompraDireta, TheStockSideAbortRemovesTheOrderAllOrNothing)
{
    // Supplier order 902 takes no part in the abort and serves to show that its rows are left
    // alone.
    suporte::executar("INSERT INTO ESTOQUE_PCFOR (NR_PCFOR) VALUES (901), (902)");
    suporte::executar("INSERT INTO ESTOQUE_PCFOR_PEDIDO (NR_PCFOR) VALUES (901), (901), (902)");
    suporte::executar(
        "CREATE TRIGGER falha_aborto BEFORE DELETE ON estoque_pcfor_pedido FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'forced failure'");
    EXPECT_THROW(ABORTAR_PCFOR_ESTOQUE(901), plataforma::ErroBanco);
    suporte::executar("DROP TRIGGER falha_aborto");
    // The failure arises in the item table, yet the order's own row must remain too, so both
    // deletes belong to one transaction.
    EXPECT_EQ(suporte::contar("ESTOQUE_PCFOR", "NR_PCFOR = 901"), 1);

    // With the trigger gone, the same call removes the order and both of its item rows.
    ABORTAR_PCFOR_ESTOQUE(901);
    EXPECT_EQ(suporte::contar("ESTOQUE_PCFOR", "NR_PCFOR = 901"), 0);
    EXPECT_EQ(suporte::contar("ESTOQUE_PCFOR_PEDIDO", "NR_PCFOR = 901"), 0);
    EXPECT_EQ(suporte::contar("ESTOQUE_PCFOR_PEDIDO", "NR_PCFOR = 902"), 1);
}

TEST_F(CompraDireta, TheStatisticsOfADepartment)
{
    suporte::executar("INSERT INTO ESTOQUE_CPRA_PEDIDO (nCPRA, C_PECA) VALUES (70, 'PC-601')");
    suporte::executar("INSERT INTO EMPRESA_DEPTO (DOE, TPD, CCC, CGD) VALUES ('7', 401, 301, 12)");
    // Purchase 70 has an item row and 71 has none. The department's codes are returned for a
    // purchase without items, or for one with items when the flag is "S". Department 8 has no row,
    // so it gives nothing even for 71.
    const struct {
        long long ncpra;
        const char *flag, *doe;
        bool encontra;
    } casos[] = {{70, "N", "7", false}, {70, "S", "7", true}, {71, "N", "7", true}, {71, "N", "8", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ncpra) + c.flag + c.doe);
        const auto r = VERIFICAR_ESTATISTICA(c.ncpra, QString::fromLatin1(c.flag), QString::fromLatin1(c.doe));
        ASSERT_EQ(r.has_value(), c.encontra);
        // The cases expected to find nothing arrive here with an empty result, which must not be
        // dereferenced.
        if (r) {
            EXPECT_EQ((QStringList{r->TPD, r->CCC, r->CGD}), (QStringList{"401", "301", "12"}));
        }
    }
}

TEST_F(CompraDireta, TheRequestListsOfTheOrderScreen)
{
    // With a request number given, the other filters can stay blank and the list holds that single
    // request.
    const SolicitacoesOrdem um = BUSCAR_SOLICITACOES_ORDEM("5001", "", "", "");
    ASSERT_EQ(um.linhas.size(), 1u);
    const QStringList& l = um.linhas[0].celulas;
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l[0], "5001");
    EXPECT_EQ(l[1], "TECNICO");
    // The time is checked through the end of the text, which leaves the date before it open.
    EXPECT_TRUE(l[2].endsWith(" - 09:15")) << l[2].toStdString();
    EXPECT_EQ(l[3], "USUARIO DEMO");
    EXPECT_EQ(l[4], "URGENTE");
    EXPECT_EQ(l[7], QStringLiteral("REPOSIÇÃO DAS PLACAS DA BANCADA"));
    EXPECT_EQ((QStringList{l[8], l[9], l[10]}), (QStringList{"", "", ""}));
    EXPECT_EQ(l[11], "SCPRA AGUARDANDO ANALISE DO SUPERVISOR");

    // Reduces a result to its request numbers, in order, so a list in the wrong sequence fails as
    // well as one with wrong members.
    const auto numeros = [](const SolicitacoesOrdem& s) {
        QStringList r;
        for (const LinhaSolicitacao& linha : s.linhas) r << linha.celulas[0];
        return r;
    };
    // A technical context sets the type to 3, even over a typed 9. Outside it the given type
    // stands, so 9 matches nothing and is returned unchanged. In the last case the number contains
    // a letter O: it gives an empty list, not an error and not the unfiltered list.
    const struct {
        const char *nScpra, *tipo, *contexto, *pse;
        QStringList lista;
        const char* tipoFinal;
    } casos[] = {
        {"NOVO", "", "SUPERVISOR TECNICO", "", {"5001", "5002", "5004", "5005"}, "3"},
        {"", "", "OUTRO", "706", {"5001", "5004", "5005"}, ""},
        {"", "9", "OUTRO", "", {}, "9"},
        {"", "9", "TECNICO", "", {"5001", "5002", "5004", "5005"}, "3"},
        {"5003", "", "", "", {}, ""},
        {"50O1", "", "", "", {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nScpra) + "/" + c.tipo + "/" + c.contexto + "/" + c.pse);
        const SolicitacoesOrdem s = BUSCAR_SOLICITACOES_ORDEM(c.nScpra, c.tipo, QString::fromUtf8(c.contexto), c.pse);
        EXPECT_EQ(numeros(s), c.lista);
        EXPECT_EQ(s.IDtSCPRA, c.tipoFinal);
    }

    // the supervisor's and the purchasing department's stamps
    suporte::executar(
        "UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'APROVADA', CF_PSCPRA = 1, "
        "DT_PSCPRA = '2026-12-18', HR_PSCPRA = '14:07:00', QTDE = 4.5, STATUS_ITEM = 'APROVADO', "
        "POSICAO_CPRA = 'EM COTAÇÃO', CF_PCPRA = 1, DT_PCPRA = '2026-12-19' "
        "WHERE NR_SCPRA = 5001 AND ITEM = 1");
    // The second item receives a user and a date but no position and no time, so it carries a
    // stamp and still counts as undecided.
    suporte::executar(
        "UPDATE COMPRA_SCPRA_ARQPEDIDO SET CF_PSCPRA = 1, DT_PSCPRA = '2026-12-18', QTDE = 2 "
        "WHERE NR_SCPRA = 5001 AND ITEM = 2");
    const ItensSolicitacaoOrdem i = BUSCAR_ITENS_SOLICITACAO_ORDEM("5001", "706");
    ASSERT_EQ(i.linhas.size(), 2u);
    // The two stamps are built separately. The supervisor's has a time and shows it to the minute,
    // while the purchasing one has none and ends at the date, with no trailing hyphen.
    EXPECT_EQ(i.linhas[0].celulas, (QStringList{"5001", "1", "PC-601", "96001", "PLACA FONTE 12V", "4,5", "APROVADO",
                                                "APROVADA", "USUARIO DEMO-18/12/2026-14:07", "EM COTAÇÃO",
                                                "USUARIO DEMO-19/12/2026", "SCPRA AGUARDANDO ANALISE DO SUPERVISOR"}));
    EXPECT_EQ(i.linhas[1].celulas[8], "USUARIO DEMO-18/12/2026") << "a decision without its time";
    EXPECT_EQ(i.linhas[1].celulas[10], "");
    EXPECT_EQ(i.ITEMS, 2);
    // 4.5 + 2 = 6.5, so fractional quantities are summed without rounding.
    EXPECT_EQ(i.QTDE, d("6.5"));
    EXPECT_EQ(i.TAMANHO_AJUDA, 8);
    EXPECT_TRUE(
        i.AJUDA.startsWith("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE "
                           "ENCERRAR"));
    // This value has three states: absent when the question does not apply, false while an item
    // lacks a decision, and true once both are decided. Its presence must be checked before it is
    // read.
    ASSERT_TRUE(i.CONCLUIR.has_value());
    EXPECT_FALSE(*i.CONCLUIR) << "the second item is not decided";
    EXPECT_FALSE(i.ENCERRAR);
    // A rejection is a decision too, so this completes the request just as an approval would.
    suporte::executar(
        "UPDATE COMPRA_SCPRA_ARQPEDIDO SET POSICAO_SCPRA = 'REPROVADA' WHERE NR_SCPRA = 5001 AND ITEM = 2");
    EXPECT_TRUE(*BUSCAR_ITENS_SOLICITACAO_ORDEM("5001", "706").CONCLUIR);
    // The same items under 705 offer closing instead, and the question of concluding is absent
    // rather than false.
    const ItensSolicitacaoOrdem r = BUSCAR_ITENS_SOLICITACAO_ORDEM("5001", "705");
    EXPECT_TRUE(r.ENCERRAR);
    EXPECT_FALSE(r.CONCLUIR.has_value());

    // A request without items yields zero totals and the other help size, 10 instead of 8. Neither
    // concluding nor closing is offered, although 706 is the process that offered concluding
    // above.
    const ItensSolicitacaoOrdem nenhum = BUSCAR_ITENS_SOLICITACAO_ORDEM("5004", "706");
    EXPECT_TRUE(nenhum.linhas.empty());
    EXPECT_EQ(nenhum.ITEMS, 0);
    EXPECT_EQ(nenhum.TAMANHO_AJUDA, 10);
    EXPECT_FALSE(nenhum.CONCLUIR.has_value());
    EXPECT_FALSE(nenhum.ENCERRAR);
}

}  // namespace
