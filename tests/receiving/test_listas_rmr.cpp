// The protocol and sending lists of the receipt protocol screen, on the workshop's protocols.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/listas_rmr.h"

using namespace receiving;

namespace {

// Fixture for both lists. Its helpers reduce a list to one column, build a filter that sets just
// the option, and add protocols in bulk, so each test states only what differs from the workshop's
// data.
class ListasRmr : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // The loading comes before the UPDATE, which changes only rows that already exist.
        oficina::carregar();
        // the protocols of the workshop are old: none is held back for its age
        suporte::executar("UPDATE confmrd_derec SET DIAS_RMR = '900'");
    }

    // Keeps the order of the list, so a comparison with the result checks the sorting as well as
    // the content.
    static QStringList coluna(const ListaRmr& lista, int c)
    {
        QStringList r;
        for (const LinhaNumerada& l : lista.linhas) r << l.celulas()[c];
        return r;
    }
    static FiltroListaRmr opcao(const char* pse)
    {
        FiltroListaRmr f;
        f.PSE = pse;
        return f;
    }
    // Numbers run from primeiro to primeiro + quantos - 1, joined into a single INSERT: (10000,
    // 950, ...) gives 10000 to 10949. quantos must be at least 1, since an empty VALUES is no
    // valid statement.
    static void protocolos(long long primeiro, long long quantos, long long tipo, long long sps)
    {
        QStringList valores;
        for (long long n = primeiro; n < primeiro + quantos; ++n)
            valores << QStringLiteral("(%1, %2, %3, 'E', '2024-06-01')").arg(n).arg(tipo).arg(sps);
        suporte::executar("INSERT INTO DEREC_RMR (RMR, IDtRMR, SPS, SIT_REG, DT_EM) VALUES " + valores.join(", "));
    }
};

TEST_F(ListasRmr, ProtocolsWaitingToBeSentWithTheirEntryDocument)
{
    const ListaRmr lista = LISTAR_PROTOCOLOS_RMR(opcao("176"));
    // ASSERT rather than EXPECT: the lines below index the rows and must not run on a shorter
    // list.
    ASSERT_EQ(lista.linhas.size(), 2u);
    EXPECT_EQ(lista.linhas[0].celulas(),
              (QStringList{"5001", "10/03/2024", "09:15:00", "CLIENTE TESTE LTDA", "1234", "SERVIÇO", "3", "3",
                           "RMERC DE SERVIÇO", "DEMO", "AGUARDANDO ENVIO"}));
    EXPECT_EQ(lista.linhas[1].celulas()[0], "5002");
    EXPECT_EQ(lista.linhas[1].celulas()[3], "CLIENTE CEM LTDA");
}

TEST_F(ListasRmr, EachSendingOptionListsTheTypesItsDestinationTakes)
{
    protocolos(6000, 1, 2, 48);   // quality control only
    protocolos(6001, 1, 4, 41);   // stock and quality control
    protocolos(6002, 1, 15, 40);  // tool room only
    protocolos(6003, 1, 16, 45);  // a type without a row
    // A protocol may belong to several options: 6001 is expected under 177, 178 and 9236, while
    // 6003 shows up under 9236 alone.
    const std::pair<const char*, QStringList> casos[] = {
        {"176", {"5001", "5002"}},
        {"177", {"6001"}},
        {"178", {"5020", "5021", "6000", "6001"}},
        {"179", {"5001", "5002"}},
        {"180", {"5001", "5002", "6002"}},
        {"9236", {"5001", "5002", "5020", "5021", "6000", "6001", "6002", "6003"}},
    };
    for (const auto& [pse, rmrs] : casos) EXPECT_EQ(coluna(LISTAR_PROTOCOLOS_RMR(opcao(pse)), 0), rmrs) << pse;
}

TEST_F(ListasRmr, TheListStopsAt900Protocols)
{
    // With 5001 and 5002 there are 952 candidates. The cut keeps those two and the first 898 new
    // ones, so the last is 10000 + 897 = 10897. The order is numeric: as text, 10000 would come
    // before 5001.
    protocolos(10000, 950, 1, 49);
    const ListaRmr lista = LISTAR_PROTOCOLOS_RMR(opcao("176"));
    ASSERT_EQ(lista.linhas.size(), 900u);
    EXPECT_EQ(lista.linhas.front().numero, "5001");
    EXPECT_EQ(lista.linhas.back().numero, "10897");
}

TEST_F(ListasRmr, ProtocolFiltersAreBoundAndACodeThatIsNoNumberMatchesNothing)
{
    FiltroListaRmr f = opcao("176");
    f.NR_NFE = "1235";
    EXPECT_EQ(coluna(LISTAR_PROTOCOLOS_RMR(f), 0), QStringList{"5002"});
    // Were this text pasted into the statement, the OR would match every row; as a bound value it
    // matches none.
    f.NR_NFE = "1235' OR '1'='1";
    EXPECT_TRUE(LISTAR_PROTOCOLOS_RMR(f).linhas.empty());
    // Eleven digits do not fit a 32-bit integer; the list must come back empty instead of failing.
    f.NR_NFE = "99999999999";
    EXPECT_TRUE(LISTAR_PROTOCOLOS_RMR(f).linhas.empty());
    f = opcao("176");
    f.razaoEscolhida = true;
    f.IDtRS = "1";
    f.CRS = "300";
    EXPECT_EQ(coluna(LISTAR_PROTOCOLOS_RMR(f), 0), QStringList{"5001"});
    // IDtRS and CRS keep their values here and just the flag changes, so the second row returns
    // because of the flag.
    f.razaoEscolhida = false;  // no party shown: the codes left in the labels do not filter
    EXPECT_EQ(LISTAR_PROTOCOLOS_RMR(f).linhas.size(), 2u);
    f = opcao("176");
    f.IDtRMR = "1";
    EXPECT_EQ(LISTAR_PROTOCOLOS_RMR(f).linhas.size(), 2u);
    f.IDtRMR = "2";
    EXPECT_TRUE(LISTAR_PROTOCOLOS_RMR(f).linhas.empty());
}

TEST_F(ListasRmr, EachReleaseOptionListsTheSendingsWaitingAtItsDestination)
{
    // Sending 1 answers to three options, 186, 9410 and 9411.
    const std::pair<const char*, QStringList> casos[] = {
        {"182", {"6"}},
        {"185", {"2"}},
        {"186", {"1"}},
        {"187", {"3"}},
        {"189", {"4"}},
        {"190", {"5"}},
        {"9410", {"1"}},
        {"9411", {"1"}},
        {"9401", {"1", "2", "3", "4", "5", "6"}},  // every active sending, not the cancelled one
    };
    for (const auto& [pse, envios] : casos) EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(opcao(pse)), 0), envios) << pse;

    const ListaRmr lista = LISTAR_ENVIOS_RMR(opcao("186"));
    EXPECT_EQ(lista.linhas[0].celulas(),
              (QStringList{"1", "5001", "11/03/2024", "09:30:00", "10-LABORATORIO / LAB NOTEBOOK", "CLIENTE TESTE LTDA",
                           "1234", "SERVIÇO", "1"}));
    EXPECT_EQ(lista.total, 1);
    // a destination without a sector keeps its separator
    EXPECT_EQ(LISTAR_ENVIOS_RMR(opcao("187")).linhas[0].celulas()[4], "11-FERRAMENTARIA / ");
    // the laboratory's send routed to the tool room waits for the tool room's release
    suporte::executar("UPDATE derec_rmr_posicao SET SPS = 353 WHERE nENVIO = 1");
    // The position's status alone moves the sending: 1 joins 3 under 187 and leaves 186 empty.
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(opcao("187")), 0), (QStringList{"1", "3"}));
    EXPECT_TRUE(LISTAR_ENVIOS_RMR(opcao("186")).linhas.empty());
}

TEST_F(ListasRmr, SendingDateFilters)
{
    FiltroListaRmr f = opcao("9401");
    f.filtroData = QStringLiteral("Data Emissão");
    // The lambda holds f by reference, so a later change of filtroData applies to the next call.
    // The default dates are the untouched masks of the period boxes.
    auto listar = [&](const char* tipo, const char* data, const char* inicio = "__/__/____",
                      const char* fim = "__/__/____") {
        f.tipoData = tipo;
        f.data = data;
        f.dataInicio = inicio;
        f.dataFim = fim;
        return coluna(LISTAR_ENVIOS_RMR(f), 0);
    };
    const QStringList todos{"1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(listar("MES/ANO", "03/2024"), QStringList{"1"});
    EXPECT_EQ(listar("MES/ANO", "__/____"), todos);          // untouched: no condition
    EXPECT_EQ(listar("MES/ANO", "13/2024"), QStringList{});  // no real month: nothing
    EXPECT_EQ(listar("DIA/MES/ANO", "20/02/2024"), QStringList{"5"});
    EXPECT_EQ(listar("DIA/MES/ANO", "31/02/2024"), QStringList{});
    EXPECT_EQ(listar("ANO", "2024"), (QStringList{"1", "2", "3", "4", "5"}));
    // Sending 3 comes in through April: the month filter 03/2024 above found just sending 1.
    EXPECT_EQ(listar("PERIODO", "", "01/03/2024", "30/04/2024"), (QStringList{"1", "3"}));
    EXPECT_EQ(listar("PERIODO", "", "01/03/2024", "__/__/____"), todos);  // a box left empty: no condition
    // A box half filled is not an empty one: "3_/04/2024" is taken as an invalid date and matches
    // nothing.
    EXPECT_EQ(listar("PERIODO", "", "01/03/2024", "3_/04/2024"), QStringList{});
    f.filtroData = "Data NFE";
    // The column matters: sending 1 was issued on 11/03/2024 but its document is dated 10/03/2024.
    EXPECT_EQ(listar("DIA/MES/ANO", "10/03/2024"), QStringList{"1"});
    f.filtroData = "";
    EXPECT_EQ(listar("DIA/MES/ANO", "10/03/2024"), todos);  // no date column chosen
}

TEST_F(ListasRmr, SendingFiltersAndOrder)
{
    FiltroListaRmr f = opcao("9401");
    // Here the party type filters before razaoEscolhida is set; the flag is needed for the party's
    // code.
    f.IDtRS = "1";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{"1"});  // the only sending with a customer's document
    f.razaoEscolhida = true;
    f.CRS = "100";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{});
    // CRS still holds 100, which matched nothing above; with matrizFilial set, CMZ is compared in
    // its place.
    f.matrizFilial = true;  // the headquarters decides instead
    f.CMZ = "300";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{"1"});

    f = opcao("9401");
    f.cSetor = "7";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), (QStringList{"5", "6"}));
    f.cSetor = "TODOS";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{});
    f = opcao("9401");
    f.DT_NFE = "10/03/2024";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{"1"});
    f.DT_NFE = "99/03/2024";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{});

    // the product of a live item of the sending: a service order's unit or a stock item
    f = opcao("9401");
    f.CODPROD = "5502";
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), (QStringList{"5", "6"}));
    // Cancelling the items of sending 6 takes it out of the product search, though the sending
    // itself is untouched.
    suporte::executar("UPDATE DEREC_RMR_RELDADOS SET SIT_REG = 'X' WHERE nENVIO = 6");
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), QStringList{"5"});

    f = opcao("9401");
    f.ordem = QStringLiteral("Data de Emissão");
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 0), (QStringList{"6", "2", "5", "1", "3", "4"}));
    f.ordem = QStringLiteral("Razão Social");  // the protocol number, as the family's lists do
    // Column 1 is the protocol number, where the check above reads column 0, the sending's own
    // number.
    EXPECT_EQ(coluna(LISTAR_ENVIOS_RMR(f), 1), (QStringList{"5001", "5005", "5006", "5007", "5008", "5012"}));
}

}  // namespace
