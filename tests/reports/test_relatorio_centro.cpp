// The report centre's rules that need no screen: the modes, the grouping keys and the search and
// print routings, each as a table of cases.

#include "reports/relatorio_centro.h"

#include <gtest/gtest.h>

using namespace reports;

namespace {

// Two lookups are checked in one test: the opener's text to its mode, and the procedure number to
// its group. The number is an integer in the mode and a text for the group, so the same procedure
// stands as 90425 in casos and as "90425" in grupos.
TEST(RelatorioCentro, EachOpenerTextChoosesItsModeAndAnUnknownTextNone)
{
    // Two opener texts may share a mode: CSTA CHAMADO and CONSULTAR SERVICO both give 90302 with
    // the same caption and title.
    const std::tuple<const char*, long long, const char*, const char*> casos[] = {
        {"RELATORIO SERVICO", 90425, "Relatorio de Serviço", "RELATORIOS DE SERVIÇO"},
        {"RELATORIO PECA SERVICO", 90410, "Relatorio de Pecas usadas no Serviço", "RELATORIO DE PEÇAS DO SERVIÇO"},
        {"RELATORIO TECNICO", 90420, "Relatorio Técnico", "RELATORIO TÉCNICO"},
        {"RELATORIO DO TECNICO", 90415, "Relatorio do Técnico", "RELATORIO DO TÉCNICO"},
        {"CSTA CHAMADO", 90302, "Consultar Serviço", "CONSULTA DE SERVIÇO"},
        {"CONSULTAR SERVICO", 90302, "Consultar Serviço", "CONSULTA DE SERVIÇO"},
        {"CSTA TECNICO", 90310, "Consultar Técnica", "CONSULTA TÉCNICA"},
        {"CSTA DO TECNICO", 90320, "Consultar do Técnico", "CONSULTA DO TÉCNICO"},
        {"ESTATISTICA", 90501, "Estatística de Serviço", "ESTATISTICA DE SERVIÇO"},
    };
    for (const auto& [texto, prc, legenda, titulo] : casos) {
        SCOPED_TRACE(texto);
        const auto m = MODO_RELATORIO(QString::fromUtf8(texto));
        // An assertion that ends the test is needed here, since the lines below read through the
        // optional and an empty one has nothing to read. The cases after a failing one are then
        // not run.
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->prc, prc);
        EXPECT_EQ(QString::fromUtf8(m->legenda), QString::fromUtf8(legenda));
        EXPECT_EQ(QString::fromUtf8(m->titulo), QString::fromUtf8(titulo));
    }
    // compared exactly: another case, a trailing blank or the accented spelling is no mode
    for (const char* texto : {"relatorio servico", "RELATORIO SERVICO ", "RELATORIO SERVIÇO", "", "SUPERVISOR"})
        EXPECT_FALSE(MODO_RELATORIO(QString::fromUtf8(texto)).has_value()) << texto;

    // Having a mode says nothing about the group: 90415, 90310 and 90320 each have a mode above
    // and still fall into Outro, as does an empty text. 90430 is grouped with the reports although
    // no opener text in casos leads to it.
    const std::pair<const char*, GrupoProcedimento> grupos[] = {
        {"90425", GrupoProcedimento::Relatorio}, {"90430", GrupoProcedimento::Relatorio},
        {"90410", GrupoProcedimento::Relatorio}, {"90420", GrupoProcedimento::Relatorio},
        {"90302", GrupoProcedimento::Consulta},  {"90501", GrupoProcedimento::Consulta},
        {"90415", GrupoProcedimento::Outro},     {"90310", GrupoProcedimento::Outro},
        {"90320", GrupoProcedimento::Outro},     {"", GrupoProcedimento::Outro}};
    for (const auto& [prc, grupo] : grupos) EXPECT_EQ(GRUPO_PROCEDIMENTO(prc), grupo) << prc;
}

// Each case runs IDENTIFICAR_RELATORIO once on a fresh state and compares both keys. The report
// key is rebuilt from the filters that are set, or is GERAL when none is; the synthetic key is
// built from the boxes, and only when sintetico is true.
TEST(RelatorioCentro, TheKeysFollowTheTablesOrderWhateverIsSetAndTheSyntheticKeyOnlyWithItsOption)
{
    struct Caso {
        const char* nome;
        FiltrosChave filtros;
        bool sintetico;
        AgrupamentoSintetico caixas;
        const char* chave;
        const char* sinteticoEsperado;
    };
    FiltrosChave razaoProduto;
    razaoProduto.LBLCODPROD = "88010";
    razaoProduto.LBLCRS = "100";
    FiltrosChave tudo;
    for (QString* f : {&tudo.LBLCRS, &tudo.LBLCCSP, &tudo.TXTNR_NFE, &tudo.LBLNR_OCC, &tudo.LBLCODPROD, &tudo.LBLEQP,
                       &tudo.LBLcSetor, &tudo.LBLSPS})
        *f = " ";  // blanks count as set
    // PRODUTO_EQP stands here without PRODUTO and gives +EQP, not +PRODUTO. The same boxes also go
    // into a case with sintetico false, where they must leave no trace in either key.
    AgrupamentoSintetico dataEqp;
    dataEqp.PRODUTO_EQP = true;
    dataEqp.DATA = true;
    AgrupamentoSintetico todas;
    for (bool* b : {&todas.DATA, &todas.RAZAO, &todas.PRODUTO, &todas.PRODUTO_EQP, &todas.NOTAENTRADA, &todas.SETOR,
                    &todas.SITITEM, &todas.CCSP, &todas.NFFAT, &todas.NFS, &todas.OCC, &todas.STATUS})
        *b = true;
    // The two keys name the same things differently in places: the note is NOTA in the report key
    // and NFE in the synthetic one, and the status is STATUS in the first and SPS in the second.
    const Caso casos[] = {
        {"nothing set", {}, false, {}, "GERAL", "ANTES"},
        {"product set before the party", razaoProduto, false, dataEqp, "+RAZAO+PRODUTO", "ANTES"},
        {"every filter, blanks", tudo, false, {}, "+RAZAO+CCSP+NOTA+OCC+PRODUTO+EQP+SETOR+STATUS", "ANTES"},
        {"synthetic, no box", {}, true, {}, "GERAL", ""},
        {"synthetic, date and equipment", {}, true, dataEqp, "GERAL", "+DATA+EQP"},
        {"synthetic, every box", razaoProduto, true, todas, "+RAZAO+PRODUTO",
         "+DATA+RAZAO+PRODUTO+EQP+NFE+SETOR+SITITEM+CCSP+NFFAT+NFS+OCC+SPS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoRelatorio e;
        // Both keys start with leftovers so that an untouched key can be told from a rewritten
        // one. PENDENTE DE SAIDA must vanish in every case, even when no filter is set; ANTES must
        // survive without the synthetic option and become empty with the option on and no box
        // ticked.
        e.CHAVE_RELATORIO = "PENDENTE DE SAIDA";
        e.CHAVE_SINTETICO = "ANTES";
        IDENTIFICAR_RELATORIO(e, c.filtros, c.sintetico, c.caixas);
        EXPECT_EQ(e.CHAVE_RELATORIO, QString::fromUtf8(c.chave));
        EXPECT_EQ(e.CHAVE_SINTETICO, QString::fromUtf8(c.sinteticoEsperado));
    }
}

// The three answers of ROTA_PESQUISA are checked separately. The procedure lists are compared
// whole, so a missing name, an extra one or a changed order fails the case.
TEST(RelatorioCentro, TheSearchRunsTheFirstMatchingRowsProceduresAndSaysWhatFollows)
{
    struct Caso {
        const char* prc;
        const char* pse;
        const char* crel;
        const char* opcao;
        QStringList procedimentos;
        bool mensagem;
        bool ocultar;
    };
    const QString servico = QStringLiteral("CARREGAR_GRIDRELATORIO_SERVIÇO");
    // The message and the hiding of the search do not follow from the procedures. 90425/7251 shows
    // the message both with option B01, which runs a procedure, and with B02, which runs none;
    // 90425/7258 shows it and keeps the search offered. What a crel runs also depends on its pse:
    // 75 runs RELATORIO_PRODUCAOMENSAL under 7250 and nothing under 7253, where 371 runs it.
    const Caso casos[] = {
        {"90425", "7250", "75", "", {"RELATORIO_PRODUCAOMENSAL"}, false, true},
        {"90425",
         "7250",
         "76",
         "",
         {"GERAR_RELATORIO_ENTROUMES", "GRAVAR_RELATORIO_SERV_ENTROUMES", servico},
         false,
         true},
        {"90425", "7250", "77", "", {"GERAR_RELATORIO_06", "GRAVAR_RELATORIO_SERV_SAIUMES", servico}, false, true},
        {"90425", "7250", "78", "", {"GERAR_RELATORIO_07", "GRAVAR_RELATORIO_SERV_PREVISAO", servico}, false, true},
        {"90425", "7250", "79", "", {"GERAR_RELATORIO_08", "GRAVAR_RELATORIO_SERV_PENDTE", servico}, false, true},
        {"90425", "7250", "80", "", {}, false, true},
        {"90425", "7250", "81", "", {}, false, true},
        {"90425", "7251", "", "B01-CUSTO MEDIO POR PARTNUMBER", {"GERAR_RELATORIO_CONSUMO_TOTAL_PECA"}, true, true},
        {"90425", "7251", "", "B02-OUTRA", {}, true, true},
        {"90425", "7252", "45", "", {"CARREGAR_RELATORIO_PDCIASERVICO"}, false, true},
        {"90425", "7253", "371", "", {"RELATORIO_PRODUCAOMENSAL"}, false, true},
        {"90425", "7253", "75", "", {}, false, true},
        {"90425", "7254", "11", "", {"GERAR_RELATORIO_CONSUMO_GERAL_PECA"}, true, true},
        {"90425", "7254", "88", "", {"GERAR_RELATORIO_CONSUMO_TOTAL_PECA"}, true, true},
        {"90425", "7254", "12", "", {}, true, true},
        {"90425", "7255", "", "F01-VALOR DE SERVIÇO A FATURAR", {"GERAR_RELATORIO_FINANCEIRO"}, true, true},
        {"90425", "7255", "", "F02", {}, true, true},
        {"90425", "7256", "", "", {"CARREGAR_GRIDGARANTIA_SERVICO"}, false, true},
        {"90425", "7257", "", "", {}, true, true},
        {"90425", "7258", "", "", {}, true, false},
        {"90425", "7259", "", "", {}, true, true},
        {"90425", "7260", "", "G04-RELATORIO DEFEITO - ENTRADA", {"RELATORIO_DEFEITO"}, true, true},
        {"90425", "7260", "", "G05", {}, true, true},
        {"90425", "9999", "75", "", {}, false, true},
        {"90302", "675", "", "", {"CARREGAR_GRIDPDCIA_SERVICO_1"}, false, true},
        {"90302", "7250", "75", "", {}, false, true},
        {"90420", "7670", "", "", {"CARREGAR_GRIDFICHATECNICA"}, false, true},
        {"90420", "7250", "75", "", {}, false, true},
        {"90410", "7250", "75", "", {}, false, true},
        // the statistics: no search yet, and the search says so and stays offered
        {"90501", "7262", "", "", {}, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4").arg(c.prc, c.pse, c.crel, QString::fromUtf8(c.opcao)).toStdString());
        const RotaPesquisa r = ROTA_PESQUISA(c.prc, c.pse, c.crel, QString::fromUtf8(c.opcao));
        EXPECT_EQ(r.procedimentos, c.procedimentos);
        EXPECT_EQ(r.mensagemReestruturacao, c.mensagem);
        EXPECT_EQ(r.ocultarPesquisa, c.ocultar);
    }
}

// ROTA_IMPRESSAO answers with one printout name, and an empty text means that nothing matches. Its
// last argument has the form of the report key that IDENTIFICAR_RELATORIO builds, so the parts and
// their order must agree between the two.
TEST(RelatorioCentro, ThePrintRunsThePrintoutOfTheFirstMatchingRowOrNone)
{
    struct Caso {
        const char* prc;
        const char* pse;
        const char* crel;
        const char* variante;
        bool sintetico;
        const char* chave;
        const char* impresso;
    };
    // The key has to match whole: +RAZAO+PRODUTO prints RELATORIO_GVSERV_RSPROD, while
    // +RAZAO+PRODUTO+SETOR prints nothing. The synthetic option counts in some rows only:
    // 90425/7252 gives RELATORIO_PDCIAFISCAL_GERAL_RSPROD for crel 46 with it, but
    // RELATORIO_PDCIAFISCAL_NF for 46 without it and for 45 with it.
    const Caso casos[] = {
        {"90420", "7256", "", "PADRÃO", false, "+RAZAO", "DOC_IMPR_50"},
        {"90302", "7250", "75", "FATURAMENTO", false, "GERAL", "RELATORIO_PDCIAFISCAL_NF"},
        {"90425", "7250", "75", "FATURAMENTO", false, "GERAL", "RELATORIO_PDCIAFISCAL_GERAL_NFSAIDA"},
        {"90425", "7250", "75", "PADRÃO", true, "GERAL", "RELATORIO_PDCIAFISCAL_GERAL_TECNICO"},
        {"90425", "7250", "76", "FATURAMENTO", false, "GERAL", ""},
        {"90425", "7251", "75", "PADRÃO", false, "GERAL", ""},
        {"90425", "7252", "46", "PADRÃO", true, "GERAL", "RELATORIO_PDCIAFISCAL_GERAL_RSPROD"},
        {"90425", "7252", "46", "PADRÃO", false, "GERAL", "RELATORIO_PDCIAFISCAL_NF"},
        {"90425", "7252", "45", "PADRÃO", true, "GERAL", "RELATORIO_PDCIAFISCAL_NF"},
        {"90425", "7253", "371", "PADRÃO", false, "GERAL", ""},
        {"90425", "7256", "", "PADRÃO", false, "+RAZAO", "RELATORIO_GVSERV_RS"},
        {"90425", "7256", "", "PADRÃO", false, "+RAZAO+NOTA", "RELATORIO_GVSERV_RSNF"},
        {"90425", "7256", "", "PADRÃO", false, "+RAZAO+PRODUTO", "RELATORIO_GVSERV_RSPROD"},
        {"90425", "7256", "", "PADRÃO", false, "+RAZAO+NOTA+PRODUTO", "RELATORIO_GVSERV_RSNFPROD"},
        {"90425", "7256", "", "PADRÃO", false, "+NOTA", "RELATORIO_GVSERV_NF"},
        {"90425", "7256", "", "PADRÃO", false, "+NOTA+PRODUTO", "RELATORIO_GVSERV_NFPROD"},
        {"90425", "7256", "", "PADRÃO", false, "+PRODUTO", "RELATORIO_GVSERV_PROD"},
        {"90425", "7256", "", "PADRÃO", false, "+RAZAO+PRODUTO+SETOR", ""},
        {"90425", "7256", "", "PADRÃO", false, "GERAL", ""},
        {"90425", "7256", "", "FATURAMENTO", false, "+RAZAO", ""},
        {"90410", "7256", "", "PADRÃO", false, "+PRODUTO", "RELATORIO_GVSERV_PROD"},
        {"90425", "9999", "", "PADRÃO", false, "+RAZAO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4/%5")
                         .arg(c.prc, c.pse, c.crel, QString::fromUtf8(c.variante), c.chave)
                         .toStdString());
        EXPECT_EQ(ROTA_IMPRESSAO(c.prc, c.pse, c.crel, QString::fromUtf8(c.variante), c.sintetico, c.chave),
                  QString::fromUtf8(c.impresso));
    }
}

// An export is named after the report it holds, or else the process chosen.
TEST(RelatorioCentro, AnExportIsNamedAfterTheReportOrTheProcessChosen)
{
    struct Caso {
        const char* relatorio;
        const char* processo;
        const char* titulo;
    };
    // A text of blanks counts as empty, and the process is trimmed: two blanks and " CONSULTA DO
    // TECNICO " give CONSULTA DO TECNICO. With both empty a fixed title is used. The slash in the
    // first title is kept as it is.
    const Caso casos[] = {
        {"A01-PRODUÇÃO MENSAL/PERIODO", "A-PRODUÇÃO", "A01-PRODUÇÃO MENSAL/PERIODO"},
        {"", "CONSULTAR SERVIÇO", "CONSULTAR SERVIÇO"},
        {"  ", " CONSULTA DO TECNICO ", "CONSULTA DO TECNICO"},
        {"", "", "RELATORIO DE SERVIÇO"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TITULO_EXPORTACAO(QString::fromUtf8(c.relatorio), QString::fromUtf8(c.processo)),
                  QString::fromUtf8(c.titulo))
            << c.relatorio << " / " << c.processo;
}

}  // namespace
