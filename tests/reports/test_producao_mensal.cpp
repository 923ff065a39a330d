// The report centre's rules at the procedure: the report catalogue, the request check with the
// cost parameters, the production grid layouts and the monthly production statement over the
// demo's units of March 2024.

#include "support/suporte.h"

#include "reports/catalogo.h"
#include "reports/consiste.h"
#include "reports/periodo.h"
#include "reports/producao_mensal.h"

#include "platform/globais.h"

using namespace reports;

namespace {

// Each test in this fixture starts from the demo data loaded in SetUp, and the order, product and
// party numbers from 7101 up in the expectations refer to those rows. A test that needs another
// situation changes the tables itself before it calls the report, so a change to the demo can
// shift expected rows in several tests at once.
class ProducaoMensal : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so the base has to be called by hand, and it comes
        // before the demo load.
        suporte::Teste::SetUp();
        suporte::carregarDemo();
    }
    // Builds the request most tests start from: report 75, availability column, MES/ANO. The two
    // period bounds hold the untouched input mask rather than an empty string, just as the form
    // would send them. Tests copy the result and change only the fields they are about, so a new
    // default here reaches all of them.
    static FiltroProducao mesAno(const char* data, FormaRelatorio forma = FormaRelatorio::Analitica)
    {
        FiltroProducao f;
        f.cREL = QStringLiteral("75");
        f.forma = forma;
        f.colunaData = QStringLiteral("Data Dispo");
        f.tipoData = QStringLiteral("MES/ANO");
        f.data = QString::fromLatin1(data);
        f.dataInicio = f.dataFim = QStringLiteral("__/__/____");
        return f;
    }
    // Takes the row keys in the order the report returned them and keeps repeats, so a comparison
    // checks sorting and row multiplicity together. In the analytic form the key is the order
    // number; in the synthetic form it is the group's number, so this helper suits the analytic
    // form only.
    static QStringList ordens(const ResultadoProducao& r)
    {
        QStringList o;
        for (const LinhaProducao& l : r.linhas) o << l.chave;
        return o;
    }
};

// Walks a table of process, subprocess, report and option, and checks both the settings the
// catalogue gives and those it must leave absent. An absent setting means the screen keeps what it
// had, which differs from a setting that is present with the value false.
TEST(CatalogoRelatorio, EachReportsAnalyticSettings)
{
    // The optional flags have three states: true, false and nullopt. Report 78 expects
    // molduraDatas false, while report 81 expects it to be absent, and the test fails if the two
    // are confused.
    struct Caso {
        const char *prc, *pse, *crel, *opcao;
        std::optional<bool> molduraDatas;
        const char* colunaData;  // the date column shown (nullptr: the filter untouched)
        std::optional<bool> travado;
        const char* ordem;      // the ordering shown (nullptr: untouched)
        const char* variantes;  // the print layouts offered, "|"-separated (nullptr: untouched)
        const char* perfil;
        const char* inicioDescricao;  // nullptr: the description untouched
    };
    // The last row repeats the first row's subprocess and report under process 90410 and expects
    // nothing to be set, so the process takes part in the choice. Report 99 does the same for an
    // unlisted report under a known process.
    const Caso casos[] = {
        {"90425", "7250", "75", "", true, "Data Dispo", true, "Data", "PADRÃO|FATURAMENTO", nullptr,
         "RELATORIO PRODUÇÃO MENSAL - "},
        {"90425", "7250", "76", "", true, "RECEBIMENTO", true, nullptr, nullptr, nullptr,
         "RELATORIO O QUE ENTROU NO MES"},
        {"90425", "7250", "77", "", true, "NF SAIDA", false, nullptr, nullptr, nullptr, "RELATORIO O QUE SAIU NO MES"},
        {"90425", "7250", "78", "", false, nullptr, std::nullopt, nullptr, nullptr, nullptr,
         "RELATORIO PREVISAO DE SAIR"},
        {"90425", "7250", "81", "", std::nullopt, "Data Dispo", true, "Data", nullptr, nullptr,
         "RELATORIO PRODUÇÃO MENSAL - "},
        {"90425", "7250", "99", "", std::nullopt, nullptr, std::nullopt, nullptr, nullptr, nullptr, nullptr},
        {"90425", "7252", "46", "", true, "Data Emissão", true, "Data", "PADRÃO|ROZOZUZ", "AB",
         "RELATORIO PENDENCIA FISCAL - "},
        {"90425", "7252", "383", "", true, "Data Emissão", true, "Data", "PADRÃO|ROZOZUZ", "A",
         "RELATORIO PENDENCIA CTRLEP"},
        {"90425", "7253", "371", "", std::nullopt, "Data Dispo", true, "Data", "PADRÃO", nullptr, nullptr},
        {"90425", "7254", "", "E06-CONSUMO PEÇA MES/PERIODO", std::nullopt, nullptr, std::nullopt, nullptr, nullptr,
         nullptr, "RELATORIO CONSUMO PEÇA MES/PERIODO - "},
        {"90425", "7256", "", "", std::nullopt, "Data Emissão", std::nullopt, "ORDEM SERVIÇO", "PADRÃO", nullptr,
         nullptr},
        {"90420", "1", "", "", std::nullopt, "Data Reparo", true, "Data", "PADRÃO", nullptr,
         "RELATORIO PRODUÇÃO TÉCNICA - "},
        {"90302", "675", "", "", true, "Data Emissão", false, "Ordem de Serviço", nullptr, "A",
         "CONSULTA DE SERVIÇO - "},
        {"90410", "7250", "75", "", std::nullopt, nullptr, std::nullopt, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.prc) + " " + c.pse + " " + c.crel + " " + c.opcao);
        // The option is decoded as UTF-8 because it can carry accents, as in E06-CONSUMO PEÇA; a
        // Latin-1 reading would give a different string.
        const Catalogo k = CATALOGO_ANALITICO(c.prc, c.pse, c.crel, QString::fromUtf8(c.opcao));
        EXPECT_EQ(k.molduraDatas, c.molduraDatas);
        // Presence is compared first and on its own. An EXPECT does not stop the test, so the
        // guard that follows keeps a wrong absence from dereferencing an empty optional; the
        // blocks for the ordering, the layouts and the description work the same way.
        EXPECT_EQ(k.datas.has_value(), c.colunaData != nullptr);
        if (k.datas && c.colunaData) {
            EXPECT_EQ(k.datas->texto, QString::fromUtf8(c.colunaData));
            // The column shown must be one of those offered, otherwise the selection would start
            // on a value missing from its own list.
            EXPECT_TRUE(k.datas->colunas.contains(k.datas->texto));
            EXPECT_EQ(k.datas->travado, c.travado);
        }
        EXPECT_EQ(k.ordenar.has_value(), c.ordem != nullptr);
        if (k.ordenar && c.ordem) {
            EXPECT_EQ(k.ordenar->texto, QString::fromUtf8(c.ordem));
        }
        EXPECT_EQ(k.relatorio.has_value(), c.variantes != nullptr);
        if (k.relatorio && c.variantes) {
            EXPECT_EQ(k.relatorio->itens.join('|'), QString::fromUtf8(c.variantes));
            // Wherever layouts are offered here, PADRÃO is the one preselected, whether it is the
            // only entry or one of two.
            EXPECT_EQ(k.relatorio->texto, QString::fromUtf8("PADRÃO"));
        }
        // An absent profile and an empty one count as equal here, so this line does not tell them
        // apart.
        EXPECT_EQ(k.perfil.value_or(QString()), QString::fromLatin1(c.perfil ? c.perfil : ""));
        EXPECT_EQ(k.descricao.has_value(), c.inicioDescricao != nullptr);
        if (k.descricao && c.inicioDescricao) {
            // Only the beginning is compared; the text after it is left open by this test.
            EXPECT_TRUE(k.descricao->startsWith(QString::fromUtf8(c.inicioDescricao)));
        }
    }
    // the consultation reads the repair report; the warranty searches by customer part number
    EXPECT_EQ(CATALOGO_ANALITICO("90302", "675", "", "").cREL, QStringLiteral("45"));
    EXPECT_TRUE(CATALOGO_ANALITICO("90425", "6521", "", "").buscaPnCliente);
    // E99 under 7254 sets informacao and gives no description, in contrast to E06 in the table
    // above, which does get one.
    EXPECT_TRUE(CATALOGO_ANALITICO("90425", "7254", "", "E99").informacao);
    EXPECT_FALSE(CATALOGO_ANALITICO("90425", "7254", "", "E99").descricao.has_value());
}

// The synthetic form has its own catalogue, keyed by subprocess and report only. The cases show
// which parts depend on the report and which stay when the report is not one with its own lists.
TEST(CatalogoRelatorio, TheSyntheticSettingsByProcess)
{
    const CatalogoSintetico producao = CATALOGO_SINTETICO("7250", "75");
    ASSERT_TRUE(producao.aplicado);
    EXPECT_EQ(producao.datas.itens, QStringList{"Data Dispo"});
    EXPECT_EQ(producao.relatorio, (QStringList{QString::fromUtf8("PADRÃO"), "COMODITE"}));
    // The preselected layout is COMODITE although PADRÃO comes first in the list, so the selection
    // cannot be taken from the first entry.
    EXPECT_EQ(producao.relatorioTexto, QStringLiteral("COMODITE"));
    EXPECT_EQ(producao.ordenar.size(), 6);
    EXPECT_EQ(producao.ordenarTexto, QStringLiteral("TEMPO"));

    // For another report of the same subprocess both lists are empty, yet the ordering text is
    // still TEMPO. Code that uses the text must therefore not assume that it is found in the list.
    const CatalogoSintetico outro = CATALOGO_SINTETICO("7250", "76");
    EXPECT_TRUE(outro.datas.itens.isEmpty());
    EXPECT_TRUE(outro.ordenar.isEmpty());
    EXPECT_EQ(outro.ordenarTexto, QStringLiteral("TEMPO"));
    EXPECT_FALSE(outro.relatorioTexto.has_value());

    // Report 45 hides the ordering and shows the issue date, while report 46 of the same
    // subprocess gets no date columns.
    const CatalogoSintetico pendencia = CATALOGO_SINTETICO("7252", "45");
    EXPECT_TRUE(pendencia.ocultarOrdenar);
    EXPECT_EQ(pendencia.datas.texto, QString::fromUtf8("Data Emissão"));
    EXPECT_TRUE(CATALOGO_SINTETICO("7252", "46").datas.itens.isEmpty());
    EXPECT_FALSE(CATALOGO_SINTETICO("7256", "").aplicado);
}

// An empty optional means that the request is accepted; otherwise the refusal carries its form,
// its text and the field to focus. The cases mostly come in pairs, where the second supplies what
// the first lacked, and so pin the order in which the conditions are asked.
TEST_F(ProducaoMensal, TheRequestCheckOfEachReport)
{
    using R = std::optional<RecusaRelatorio>;
    // Most refusals are plain messages, and only some move the focus, hence the default. The
    // expected texts are compared exactly, including accents and the double space in the start
    // date message.
    const auto msg = [](const char* t, FocoRecusa foco = FocoRecusa::Nenhum) {
        return R(RecusaRelatorio{FormaRecusa::Mensagem, QString::fromUtf8(t), foco});
    };
    struct Caso {
        const char* nome;
        PedidoRelatorio p;
        R esperado;
    };
    // An untouched date field sends its mask, not an empty string, so the check has to recognise
    // these underscores as no date. The full date and the month have masks of different lengths.
    const QString vazio = QStringLiteral("__/__/____"), mesVazio = QStringLiteral("__/____");
    // Makes a request under process 90425 with both period bounds untouched. With no kind and no
    // date passed, it stands for a form on which only the report was chosen.
    auto pedido = [&](const char* pse, const char* opcao, const char* tipo = "", const QString& data = {}) {
        PedidoRelatorio p;
        p.PRC = QStringLiteral("90425");
        p.PSE = QString::fromLatin1(pse);
        p.OPCAO = QString::fromUtf8(opcao);
        p.tipoData = QString::fromLatin1(tipo);
        p.data = data;
        p.dataInicio = p.dataFim = vazio;
        return p;
    };
    PedidoRelatorio periodo = pedido("7250", "A01-PRODUÇÃO MENSAL/PERIODO", "PERIODO");
    // The copy adds only the start date, so the refusal moves from the start to the end of the
    // period. With both missing, the start is the one reported.
    PedidoRelatorio periodoFim = periodo;
    periodoFim.dataInicio = QStringLiteral("01/03/2024");
    PedidoRelatorio pendencia = pedido("7252", "");
    // The party is filled in so that the check passes the refusal for a missing party and reaches
    // the one for the missing date kind.
    PedidoRelatorio pendencia48 = pendencia;
    pendencia48.CRS = QStringLiteral("7101");
    pendencia48.cREL = QStringLiteral("48");
    PedidoRelatorio tecnico = pedido("7670", "");
    tecnico.PRC = QStringLiteral("90420");
    // With technician and code given, the list refusal no longer applies and the missing date kind
    // is reported instead.
    PedidoRelatorio tecnicoSemData = tecnico;
    tecnicoSemData.tecnico = QStringLiteral("TEC PRODUCAO");
    tecnicoSemData.codigoTecnico = QStringLiteral("7101");
    PedidoRelatorio garantia = pedido("7256", "");
    // A party alone is enough for the warranty search: this copy still has no date and is
    // accepted.
    PedidoRelatorio garantiaParte = garantia;
    garantiaParte.CRS = QStringLiteral("7101");
    PedidoRelatorio e08 = pedido("7254", "E08-CONSUMO TECNICO/PEÇA MES/PERIODO");
    // A technician's name with the code 0 is refused with a different message from the one given
    // when no technician was entered at all.
    PedidoRelatorio e08Lista = e08;
    e08Lista.tecnico = QStringLiteral("TEC PRODUCAO");
    e08Lista.codigoTecnico = QStringLiteral("0");
    const Caso casos[] = {
        {"A01 without a date kind", pedido("7250", "A01-PRODUÇÃO MENSAL/PERIODO"),
         msg("POR FAVOR DEFINA UM PERIODO DE PESQUISA")},
        {"A01 month untouched", pedido("7250", "A01-PRODUÇÃO MENSAL/PERIODO", "MES/ANO", mesVazio),
         msg("POR FAVOR DEFINA O MES E ANO QUE DESEJA PESQUISAR")},
        {"A01 month given", pedido("7250", "A01-PRODUÇÃO MENSAL/PERIODO", "MES/ANO", QStringLiteral("03/2024")), R()},
        {"A01 year: the date check follows",
         pedido("7250", "A01-PRODUÇÃO MENSAL/PERIODO", "ANO", QStringLiteral("____")), R()},
        {"A01 period without start", periodo, msg("POR FAVOR DEFINA A DATA DE INICIO QUE  DESEJA PESQUISAR")},
        {"A01 period without end", periodoFim, msg("POR FAVOR DEFINA A DATA FINAL QUE DESEJA PESQUISAR")},
        {"A02 a full date untouched", pedido("7250", "A02-PRODUÇÃO O QUE ENTROU NO MES", "DIA/MES/ANO", vazio),
         msg("POR FAVOR DEFINA O MES E ANO QUE DESEJA PESQUISAR")},
        {"A03 asks nothing", pedido("7250", "A03-PRODUÇÃO O QUE SAIU NO MES/PERIODO"), R()},
        {"A04 without a party", pedido("7250", "A04-PRODUÇÃO PREVISAO DE SAIR"),
         msg("POR FAVOR INFORME O CLIENTE QUE DESEJA SELECIONAR NA PESQUISA")},
        {"pendency without a party", pendencia,
         msg("Por Favor Informe a Razão Social - Relatorio de Pendencia e Obrigatorio")},
        {"pendency 48 without a date kind", pendencia48,
         R(RecusaRelatorio{FormaRecusa::AvisoCampo, QStringLiteral("Periodo de Pesquisa")})},
        {"E01 without a part", pedido("7254", "E01-CONSUMO GERAL PEÇAS"),
         msg("POR FAVOR DEFINA A PEÇA QUE DESEJA PESQUISAR", FocoRecusa::Peca)},
        {"E03 without a part number", pedido("7254", "E03-CONSUMO MEDIO PEÇAS POR PN_CLIENTE"),
         msg("POR FAVOR DEFINA O PARTNUMBER QUE DESEJA PESQUISAR", FocoRecusa::Partnumber)},
        {"E08 without the technician's list", e08,
         msg("POR FAVOR SELECIONE A OPÇAO DO TECNICO EM OUTRAS PESQUISA", FocoRecusa::Tecnico)},
        {"E08 with a name no user has", e08Lista,
         msg("POR FAVOR SELECIONE O TECNICO EM OUTRAS PESQUISA", FocoRecusa::Tecnico)},
        {"warranty without party or date", garantia,
         msg("SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA")},
        {"warranty with a party", garantiaParte, R()},
        {"technician list without technician", tecnico,
         R(RecusaRelatorio{FormaRecusa::AvisoLista, QString::fromUtf8("Nome do Técnico")})},
        {"technician list without a date kind", tecnicoSemData,
         R(RecusaRelatorio{FormaRecusa::AvisoCampo, QStringLiteral("Periodo de Tempo que Deseja Pesquisar")})},
        {"the budget report", pedido("7257", "H01-RELATORIO ORÇAMENTO"), R()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Comparing optionals covers both outcomes: an expected R() equals only an empty result,
        // so an unexpected refusal fails as surely as a missing one.
        EXPECT_EQ(CONSISTE_RELATORIO(c.p), c.esperado);
    }
}

// Checks which cost parameter is reported when one is Null or zero. A configuration row that does
// not exist is accepted without a message, whereas a row holding Null or zero is refused, so the
// cases must keep these two apart.
TEST_F(ProducaoMensal, TheCostParametersOfTheAverageCostReport)
{
    // P7101 has its hours as text with a decimal comma; P7102 has a row whose hours are Null.
    // P9999 gets no row here, which serves the case without configuration.
    suporte::executar("INSERT INTO os_produto (C_PROD, HTEC) VALUES ('P7101', '1,5'), ('P7102', NULL)");
    // For hora and indice, nullptr writes a row with Null and a dash writes no row at all. When
    // hora is a dash, lucro goes unused, because both values belong to the same row.
    struct Caso {
        const char* nome;
        const char* partnumber;
        const char* hora;    // VLHORATECNICA (nullptr Null; "-" no row of the table)
        const char* lucro;   // LC_SERV
        const char* indice;  // ICEF_SERV (nullptr Null; "-" no row)
        const char* inicio;  // the message's beginning, nullptr none
        const char* tabela;  // the table's spelling the message names
    };
    const Caso casos[] = {
        {"all set", "P7101", "80", "10", "1,2", nullptr, nullptr},
        {"no configuration rows", "P9999", "-", "-", "-", nullptr, nullptr},
        {"the product's hours Null", "P7102", "80", "10", "1,2", "O PARAMETRO HORA TECNICA", "OS_PRODUTO"},
        {"hour value Null", "P7101", nullptr, "10", "1,2", "O PARAMETRO VALOR DE HORA", "CONFMRDE_REVKORVANTE"},
        {"hour value zero", "P7101", "0", "10", "1,2", "O PARAMETRO VALOR DE HORA", "DE CONFMRD_REVKORVANTE"},
        {"profit Null", "P7101", "80", nullptr, "1,2", "O PARAMETRO LUCRO", "DE CONFMRD_REVKORVANTE"},
        {"profit zero", "P7101", "80", "0", "1,2", "O PARAMETRO LUCRO", "CONFMRDE_REVKORVANTE"},
        {"fiscal index zero", "P7101", "80", "10", "0", "O PARAMETRO INDICE", "CONFMRD_FISCAL"},
        {"fiscal index Null", "P7101", "80", "10", nullptr, "O PARAMETRO INDICE", "CONFMRD_FISCAL"},
    };
    // Turns nullptr into a Null value and passes other text as it stands, so 1,2 reaches the
    // database with its comma. The hour value goes through Decimal instead, which is why it is not
    // bound with this helper.
    auto valor = [](const char* v) { return v ? plataforma::Valor(QString::fromLatin1(v)) : plataforma::Valor(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both tables are emptied for each case; otherwise a row from the case before would
        // remain, and the cases without a row would test nothing.
        suporte::executar("DELETE FROM CONFMRD_REVKORVANTE");
        suporte::executar("DELETE FROM CONFMRD_FISCAL");
        // The null test comes first because qstrcmp is only meant to look for the dash: a nullptr
        // has to reach the insert and store Null.
        if (!c.hora || qstrcmp(c.hora, "-") != 0)
            suporte::executar("INSERT INTO CONFMRD_REVKORVANTE (cRSS, VLHORATECNICA, LC_SERV) VALUES (1, ?, ?)",
                              {c.hora ? plataforma::Valor(plataforma::Decimal::dePonto(c.hora)) : plataforma::Valor(),
                               valor(c.lucro)});
        if (!c.indice || qstrcmp(c.indice, "-") != 0)
            suporte::executar("INSERT INTO CONFMRD_FISCAL (cRSS, ICEF_SERV) VALUES (1, ?)", {valor(c.indice)});
        const auto r = CONSISTE_CUSTO(QString::fromLatin1(c.partnumber));
        ASSERT_EQ(r.has_value(), c.inicio != nullptr);
        if (r) {
            EXPECT_TRUE(r->startsWith(QString::fromLatin1(c.inicio))) << r->toStdString();
            // The table's spelling tells the Null branch from the zero branch. For the hour value,
            // Null names CONFMRDE_REVKORVANTE and zero names CONFMRD_REVKORVANTE; for the profit
            // it is the other way round. The message's beginning is the same in both, so it could
            // not show which branch answered.
            EXPECT_TRUE(r->contains(QString::fromLatin1(c.tabela))) << r->toStdString();
        }
    }
}

// The joins a summed search keeps: those its values, conditions or ordering read, and those the
// kept joins' conditions read in turn; an alias read only as the end of a longer name ("P" in
// "P1." or "XP.") does not count; a source in another shape keeps everything.
TEST(LeiauteProducao, TheSummedSearchKeepsTheJoinsItReads)
{
    // Four left joins, of which S depends on P through its condition on P.cSetor. Reading
    // S.NOME_SETOR must therefore keep P as well, or the remaining SQL would refer to an alias
    // that is no longer joined.
    const QString origem = QStringLiteral(
        "from os AS A LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD LEFT JOIN sis_produto_pncliente AS P1 ON "
        "P1.CODPROD=A.CODPROD LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor LEFT JOIN "
        "ZTR_STATUS AS Z ON Z.SPS=A.SPS");
    struct Caso {
        const char* lido;
        QStringList mantidas;
    };
    const Caso casos[] = {
        {"A.NR_OS", {}},
        {"P1.PN_CLIENTE, XP.NOME", {"P1"}},
        {"S.NOME_SETOR", {"P", "S"}},
        {"MIN(Z.STATUS) ORDER BY A.NR_OS", {"Z"}},
        {"(P.CODIGO),Z.STATUS", {"P", "Z"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lido);
        const QString r = reports::juncoesLidas(origem, QString::fromLatin1(c.lido));
        // Each alias is checked for presence and for absence, so a join kept needlessly fails too.
        // The blanks around the alias and the word ON keep P from matching inside the join of P1.
        for (const char* alias : {"P", "P1", "S", "Z"})
            EXPECT_EQ(r.contains(QStringLiteral(" AS %1 ON").arg(QLatin1String(alias))),
                      c.mantidas.contains(QLatin1String(alias)))
                << alias;
        EXPECT_TRUE(r.startsWith(QStringLiteral("from os AS A")));
    }
    // An inner JOIN also filters out orders without a product, so it matters even when nothing
    // reads P. The source must come back unchanged, character for character.
    const QString outra = QStringLiteral("from os AS A JOIN sis_produto AS P ON P.CODPROD=A.CODPROD");
    EXPECT_EQ(reports::juncoesLidas(outra, QStringLiteral("A.NR_OS")), outra);
}

// The analytic layout is a fixed list of 23 columns; the synthetic one starts with ITEM and QTDE
// and grows with the ticked blocks. The report fills its cells by position, so a column moved here
// also moves the cell indexes used in the tests below.
TEST(LeiauteProducao, TheAnalyticColumnsAndTheSyntheticBlocks)
{
    AgrupamentoSintetico nada;
    const auto analiticas = COLUNAS_PRODUCAO(FormaRelatorio::Analitica, nada, false);
    // An assertion rather than an expectation, since the lines after it index up to 22.
    ASSERT_EQ(analiticas.size(), 23u);
    EXPECT_STREQ(analiticas[0].titulo, "OS");
    EXPECT_EQ(analiticas[5].alinhamento, 4);
    EXPECT_STREQ(analiticas[22].titulo, "STATUS");
    EXPECT_EQ(analiticas[22].largura, 10000);
    EXPECT_TRUE(COLUNAS_PRODUCAO(FormaRelatorio::Nenhuma, nada, false).empty());

    // Joins the titles into one text, so that a single comparison covers their number, their names
    // and their order.
    auto titulos = [](const std::vector<ColunaProducao>& c) {
        QStringList t;
        for (const ColunaProducao& x : c) t << QString::fromUtf8(x.titulo);
        return t.join('|');
    };
    AgrupamentoSintetico dataParteProduto;
    dataParteProduto.DATA = dataParteProduto.RAZAO = dataParteProduto.PRODUTO = true;
    AgrupamentoSintetico setor;
    // One block can bring more than one column: SETOR also adds SITUAÇÃO DO ITEM.
    setor.SETOR = true;
    // These four boxes add no column of their own, so the layout stays at ITEM and QTDE.
    AgrupamentoSintetico situacao;
    situacao.SITITEM = situacao.OCC = situacao.NFFAT = situacao.NFS = true;
    // SITITEM is ticked together with SETOR here, and SITUAÇÃO DO ITEM must still appear once,
    // which gives 14 columns in all.
    AgrupamentoSintetico tudo;
    tudo.DATA = tudo.RAZAO = tudo.PRODUTO = tudo.PRODUTO_EQP = tudo.NOTAENTRADA = tudo.CCSP = tudo.SETOR = tudo.STATUS =
        tudo.SITITEM = true;
    const struct {
        AgrupamentoSintetico caixas;
        // With headquarters and branches taken together, the company column is titled FILIAL
        // instead of RAZÃO SOCIAL; the number and order of the columns do not change.
        bool matrizFilial;
        const char* esperado;
    } casos[] = {
        {nada, false, "ITEM|QTDE"},
        {dataParteProduto, true, "ITEM|QTDE|DATA|UF|FILIAL|CODIGO|DESCRICAO PRODUTO|PN CLIENTE"},
        {dataParteProduto, false, "ITEM|QTDE|DATA|UF|RAZÃO SOCIAL|CODIGO|DESCRICAO PRODUTO|PN CLIENTE"},
        {setor, false, "ITEM|QTDE|SETOR|SITUAÇÃO DO ITEM"},
        {situacao, false, "ITEM|QTDE"},
        {tudo, false,
         "ITEM|QTDE|DATA|UF|RAZÃO SOCIAL|CODIGO|DESCRICAO PRODUTO|PN CLIENTE|EQUIPAMENTO-COMODITY|NOTA ENTRADA|CCSP|"
         "SETOR|SITUAÇÃO DO ITEM|STATUS DO PROCESSO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(titulos(COLUNAS_PRODUCAO(FormaRelatorio::Sintetica, c.caixas, c.matrizFilial)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST_F(ProducaoMensal, TheAnalyticListHasOneRowPerJoinedCombination)
{
    const ResultadoProducao r = RELATORIO_PRODUCAOMENSAL(mesAno("03/2024"));
    // the cancelled order and the April one are out; the product with two part numbers twice
    ASSERT_EQ(ordens(r), (QStringList{"7101", "7102", "7103", "7103"}));
    const QStringList& primeira = r.linhas[0].celulas;
    ASSERT_EQ(primeira.size(), 23);
    EXPECT_EQ(primeira[1], "CLIENTE PRODUCAO LTDA");
    EXPECT_EQ(primeira[2], "TEC PRODUCAO");
    EXPECT_EQ(primeira[3], "P7101");
    EXPECT_EQ(primeira[5], "PN-7101");
    EXPECT_EQ(primeira[8], "10/03/2024");
    // The unit became available on 10/03/2024, so nine days put its entry on 01/03/2024.
    EXPECT_EQ(primeira[13], "9") << "SLA: days from the entry to the availability";
    EXPECT_EQ(primeira[15], "2024-03-10");
    EXPECT_EQ(primeira[16], "NOTEBOOK");
    EXPECT_EQ(primeira[17], QString::fromUtf8("PLACA MÃE"));
    // Note numbers are shown padded to nine digits, so note 555 reads 000000555; the filter on the
    // exit note further down is given the plain 555.
    EXPECT_EQ(primeira[18], "000000555 - 10/03/2024");
    EXPECT_EQ(primeira[19], "NFSF - 000000556 - 11/03/2024");
    EXPECT_EQ(primeira[20], "7111");
    EXPECT_EQ(primeira[22], QString::fromUtf8("SERVIÇO CONCLUIDO"));
    EXPECT_EQ(r.linhas[1].celulas[18], QString()) << "no exit note yet";
    // The two rows of order 7103 differ in their part number, and their relative order is not
    // fixed, so the numbers are sorted before they are compared.
    QStringList pns{r.linhas[2].celulas[5], r.linhas[3].celulas[5]};
    pns.sort();
    EXPECT_EQ(pns, (QStringList{"PN-7102A", "PN-7102B"}));
}

// The billing notes of an order's exit are read by their keys: each billing row of the order's
// fiscal note gives its own line, and the billing rows of other notes none, whether the month or a
// fortnight is asked.
TEST_F(ProducaoMensal, EachBillingRowOfTheExitNoteGivesItsLine)
{
    // a second billing note of the same exit (model 2), and a billing chain of a note no order has
    suporte::executar(
        "INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (7111, 7113, 'E'), "
        "(7119, 7119, 'E')");
    // Invoice 7113 hangs on the same billing number, 7111, as the exit of order 7101 and must add
    // a line to it. Invoice 7119 falls in March as well but belongs to a fiscal note without an
    // order, so it must not show up.
    suporte::executar(
        "INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, mDFat, NR_CTRLS, NR_ERM) VALUES "
        "(7113, 557, '2024-03-12', 2, 7113, 7114), (7119, 559, '2024-03-19', 1, 7119, 7120)");
    suporte::executar("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (7119, 7119)");
    // The fortnight ends on 15/03/2024, the day order 7103 became available, so its two rows
    // appear only if the end day is included. Both requests must then give the same five rows.
    FiltroProducao quinzena = mesAno("");
    quinzena.tipoData = QStringLiteral("PERIODO");
    quinzena.dataInicio = QStringLiteral("01/03/2024");
    quinzena.dataFim = QStringLiteral("15/03/2024");
    for (const FiltroProducao& f : {mesAno("03/2024"), quinzena}) {
        SCOPED_TRACE(f.tipoData.toStdString());
        const ResultadoProducao r = RELATORIO_PRODUCAOMENSAL(f);
        ASSERT_EQ(ordens(r), (QStringList{"7101", "7101", "7102", "7103", "7103"}));
        QStringList notas;
        // Joins the three billing cells of a row, so that a note paired with the numbers of
        // another one would be noticed.
        for (const LinhaProducao& l : r.linhas)
            notas << l.celulas[19] + " / " + l.celulas[20] + " / " + l.celulas[21];
        notas.sort();
        // The three blank entries are order 7102 and the two rows of 7103, which have no billing
        // note; they sort before the filled ones. Model 2 gives the prefix NFE, and the number 557
        // is padded to nine digits.
        EXPECT_EQ(notas, (QStringList{" /  / ", " /  / ", " /  / ", "NFE - 000000557 - 12/03/2024 / 7113 / 7114",
                                      "NFSF - 000000556 - 11/03/2024 / 7111 / 7112"}));
    }
}

TEST_F(ProducaoMensal, EveryDateKindAndTheFiltersNarrowTheAvailability)
{
    // Sets the date kind with its text. PERIODO takes its range from the two bounds and leaves the
    // text empty; the other kinds use the text and leave the bounds untouched.
    auto com = [&](const char* tipo, const char* data, const char* inicio = "__/__/____",
                   const char* fim = "__/__/____") {
        FiltroProducao f = mesAno(data);
        f.tipoData = QString::fromLatin1(tipo);
        f.dataInicio = QString::fromLatin1(inicio);
        f.dataFim = QString::fromLatin1(fim);
        return f;
    };
    FiltroProducao outraColuna = mesAno("03/2024");
    outraColuna.colunaData = QStringLiteral("RECEBIMENTO");
    FiltroProducao emissao = com("DIA/MES/ANO", "02/03/2024");
    emissao.colunaData = QString::fromUtf8("Data Emissão");
    FiltroProducao semPps = mesAno("04/2024");
    semPps.cREL = QStringLiteral("371");
    // 7102 is a product code here, not an order: it is the product of order 7103, whose two part
    // numbers give two rows.
    FiltroProducao produto = mesAno("03/2024");
    produto.CODPROD = QStringLiteral("7102");
    FiltroProducao parte = mesAno("03/2024");
    parte.razaoEscolhida = true;
    parte.IDtRS = QStringLiteral("1");
    parte.CRS = QStringLiteral("7102");
    FiltroProducao nota = mesAno("03/2024");
    nota.NR_NFE = QStringLiteral("4802");
    FiltroProducao saida = mesAno("03/2024");
    saida.DOC_FISCAL = QStringLiteral("555");
    // Text in a numeric code must yield no rows; ignoring the filter would list the whole month
    // instead.
    FiltroProducao textoNaoNumero = mesAno("03/2024");
    textoNaoNumero.cSetor = QStringLiteral("GERAL");
    // 7101 is an existing order number, but this field searches the customer's order, so nothing
    // may match.
    FiltroProducao ordem = mesAno("03/2024");
    ordem.NR_OCC = QStringLiteral("7101");
    // The pair kinds read their parts by position: DIA/ANO with 10/2024 means the 10th of any
    // month in 2024 and finds the two units of 10/03/2024. An impossible month such as 13/2024
    // gives an empty list.
    const struct {
        const char* nome;
        FiltroProducao f;
        QStringList ordens;
    } casos[] = {
        {"ANO", com("ANO", "2024"), {"7101", "7102", "7103", "7103"}},
        {"ANO without a row", com("ANO", "2023"), {}},
        {"DIA/MES/ANO", com("DIA/MES/ANO", "10/03/2024"), {"7101", "7102"}},
        {"DIA/MES", com("DIA/MES", "15/03"), {"7103", "7103"}},
        {"DIA/ANO", com("DIA/ANO", "10/2024"), {"7101", "7102"}},
        {"PERIODO", com("PERIODO", "", "11/03/2024", "02/04/2024"), {"7103", "7103"}},
        {"MES/ANO of April", mesAno("04/2024"), {}},
        {"a month that is no month", mesAno("13/2024"), {}},
        {"another date column: no date condition", outraColuna, {"7101", "7102", "7103", "7103"}},
        {"the order's entry date", emissao, {"7102"}},
        {"report 371 takes every availability flag", semPps, {"7104"}},
        {"product", produto, {"7103", "7103"}},
        {"a party without items in March", parte, {}},
        {"incoming note", nota, {"7103", "7103"}},
        {"own exit note", saida, {"7101"}},
        {"a code that is no number matches nothing", textoNaoNumero, {}},
        {"customer order", ordem, {}},
    };
    // Order 7104 is the April unit. With its flag at N, report 75 leaves it out, which is why it
    // is absent even when no date condition applies, while report 371 still takes it. The requests
    // above are only built before this line; they run after it.
    suporte::executar("UPDATE os_disponivel SET PPS = 'N' WHERE NR_OS = 7104");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ordens(RELATORIO_PRODUCAOMENSAL(c.f)), c.ordens);
    }
}

// The synthetic form counts orders, not joined rows. Order 7103 has two part numbers and now two
// return-note items, yet it must add exactly one to its group and to the total.
TEST_F(ProducaoMensal, TheSyntheticFormSumsEachOrderOnceByTheTickedBlocks)
{
    // a second return-note item of order 7103 multiplies no quantity
    suporte::executar(
        "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CODPROD, NR_NFE, SIT_REG) VALUES "
        "(7109, 7103, 1, 7101, 7102, 4802, 'E')");
    FiltroProducao f = mesAno("03/2024", FormaRelatorio::Sintetica);
    // Date and equipment put orders 7101 and 7102 together, both notebooks of 10/03/2024, and
    // leave 7103 alone as the monitor of 15/03/2024: quantities 2 and 1.
    f.caixas.DATA = f.caixas.PRODUTO_EQP = true;
    ResultadoProducao r = RELATORIO_PRODUCAOMENSAL(f);
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[0].celulas, (QStringList{"1", "2", "10/03/2024", "NOTEBOOK"}));
    EXPECT_EQ(r.linhas[1].celulas, (QStringList{"2", "1", "15/03/2024", "MONITOR"}));
    EXPECT_EQ(r.linhas[1].chave, "2") << "a group is keyed by its number";
    // The total adds the quantities, 2 and 1, and is not the number of groups.
    EXPECT_EQ(r.total, 3);

    // every block's columns filled, in the layout's order
    f.caixas = {};
    f.caixas.PRODUTO = f.caixas.RAZAO = f.caixas.SETOR = f.caixas.STATUS = true;
    r = RELATORIO_PRODUCAOMENSAL(f);
    ASSERT_EQ(r.linhas.size(), 2u);
    // The empty third cell is the UF column, which comes with the company block; it keeps its
    // place when there is no value, so that the later cells stay under their titles.
    EXPECT_EQ(r.linhas[0].celulas, (QStringList{"1", "2", "", "CLIENTE PRODUCAO LTDA", "P7101", "PLACA PRODUCAO", "PN-7101",
                                        "GERAL", "OK", QString::fromUtf8("SERVIÇO CONCLUIDO")}));
    EXPECT_EQ(r.linhas[1].celulas[1], "1");
    // The product has PN-7102A and PN-7102B. Showing one of them keeps the order in a single
    // group; grouping by part number would split it in two.
    EXPECT_EQ(r.linhas[1].celulas[6], "PN-7102A") << "one part number per product";

    // no block: one total row; a party filter through the order's items
    f.caixas = {};
    f.razaoEscolhida = true;
    f.CRS = QStringLiteral("7101");
    f.IDtRS = QStringLiteral("1");
    r = RELATORIO_PRODUCAOMENSAL(f);
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_EQ(r.linhas[0].celulas, (QStringList{"1", "3"}));

    // nothing matched: no row at all
    r = RELATORIO_PRODUCAOMENSAL(mesAno("01/2023", FormaRelatorio::Sintetica));
    // A bare SQL sum without grouping returns one row even when nothing matches, so the empty
    // result has to be brought about on purpose.
    EXPECT_TRUE(r.linhas.empty());
}

// The synthetic form joins the order's position and product only where a ticked block or a filter
// reads them; a second position row of an order repeats nothing it sums.
TEST_F(ProducaoMensal, TheSyntheticFormReadsThePositionAndProductWhereABlockOrAFilterAsks)
{
    // Moves the monitors' product to a sector of its own, so that a sector filter tells the
    // products apart: 7181 must give 2 units and 7182 must give 1.
    suporte::executar("UPDATE sis_produto SET cSetor = 7182 WHERE CODPROD = 7102");
    // Gives each of the three orders a second, identical position row. A plain join on the
    // position would then count 6 units instead of 3 when the status block is ticked.
    suporte::executar(
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPS, SIT_REG) SELECT NR_OS, SPS, SIT_REG "
        "FROM OS_ARQUIVO_POSICAO WHERE NR_OS BETWEEN 7101 AND 7103");
    // An empty sector means no filter, so the cases cover the product join and the position join
    // each alone, both together and neither.
    const auto soma = [&](const char* setor, bool status) {
        FiltroProducao f = mesAno("03/2024", FormaRelatorio::Sintetica);
        f.cSetor = QString::fromLatin1(setor);
        f.caixas.STATUS = status;
        return f;
    };
    const struct {
        const char* nome;
        FiltroProducao f;
        std::size_t linhas;
        long long total;
    } casos[] = {
        {"no block, no filter", soma("", false), 1, 3},
        {"no block, the sector of the notebooks' product", soma("7181", false), 1, 2},
        {"no block, the sector of the monitors' product", soma("7182", false), 1, 1},
        {"the process status block", soma("", true), 1, 3},
        {"the status block and a sector", soma("7182", true), 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoProducao r = RELATORIO_PRODUCAOMENSAL(c.f);
        EXPECT_EQ(r.linhas.size(), c.linhas);
        EXPECT_EQ(r.total, c.total);
    }
}

// Checks that the branches are included by the matrizFilial flag and not merely because a
// headquarters code is present in the request.
TEST_F(ProducaoMensal, AHeadquartersTakenWithItsBranchesCoversBoth)
{
    // The three updates make three kinds of item: the headquarters pointing to itself, its branch
    // 7103 pointing to headquarters 7102, and the headquarters with no CMZ at all. The last can
    // only be found through its own code, so a search on CMZ alone would lose order 7103.
    suporte::executar("UPDATE fiscal_lfrelretorno SET CRS = 7102, CMZ = 7102 WHERE IDRNF = 7101");
    suporte::executar("UPDATE fiscal_lfrelretorno SET CRS = 7103, CMZ = 7102 WHERE IDRNF = 7102");
    suporte::executar("UPDATE fiscal_lfrelretorno SET CRS = 7102, CMZ = NULL WHERE IDRNF = 7103");
    FiltroProducao f = mesAno("03/2024");
    f.razaoEscolhida = true;
    f.IDtRS = QStringLiteral("1");
    f.CRS = QStringLiteral("7102");
    f.CMZ = QStringLiteral("7102");
    f.matrizFilial = true;
    EXPECT_EQ(ordens(RELATORIO_PRODUCAOMENSAL(f)), (QStringList{"7101", "7102", "7103", "7103"}));
    // CMZ stays filled in and only the flag changes. The search then goes by the party's own code,
    // and order 7102 drops out because its item belongs to branch 7103.
    f.matrizFilial = false;
    EXPECT_EQ(ordens(RELATORIO_PRODUCAOMENSAL(f)), (QStringList{"7101", "7103", "7103"}));
}

}  // namespace
