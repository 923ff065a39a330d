// The process manual's rules at its procedures: the documentation tree level by level with the
// codes of its entries, the reports of a process and their print definitions, the update
// level of the forms per module, and the cover sheets, lists, catalogues and labels as they come
// off the printer.

#include "manual_teste.h"

#include "desk/capas_documentacao.h"
#include "desk/impressos_manual.h"
#include "desk/manual_processo.h"

#include "platform/impressao.h"

using namespace desk;
using namespace suporte;
using plataforma::impressao::Printer;

namespace {

// Checks the process manual's queries and printed sheets against the rows its base fixture
// provides. The helpers turn both kinds of result into lists of strings, query entries as
// "code:name" and captured page lines as "column:text" pieces joined by " | ", so that content,
// order and position are compared together. A print test runs a procedure and then reads
// impressoras.ultimo(), which has to be asked again after a further print. SERVICO is the path
// through the tree that several of the print tests share.
class ManualProc : public manual_teste::Manual {
protected:
    static QStringList linhas(const ImpressorasTeste::Pagina& p)
    {
        QStringList r;
        for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    }
    static QStringList itens(const std::vector<ItemDoc>& l)
    {
        // An entry without a code shows as 0 before the colon, so "0:" stands for one that has
        // neither a code nor a name.
        QStringList r;
        for (const ItemDoc& i : l) r << QStringLiteral("%1:%2").arg(i.codigo).arg(i.nome);
        return r;
    }
    // True only where the rule is the first piece of its line. A rule that shares its line with an
    // earlier caption, such as "0:TOPICOS | 1:---", does not count, and the rule's length is not
    // looked at.
    static bool regra(const QString& linha) { return linha.startsWith(QLatin1String("1:---")); }
};

// Code and name in pairs, from the top of the tree down: subject 2, topic 20, procedure 100,
// process 1001. The codes are text here, while the list functions take them as numbers.
const EscolhaArvore SERVICO{"2",   QStringLiteral("SERVIÇO"), "20",   "BANCADA",
                            "100", "BANCADA TECNICA",         "1001", "REPARAR"};

TEST_F(ManualProc, EachLevelOfTheTreeListsTheLiveEntriesOfTheChosenParentWithTheirCodes)
{
    // The lists are in name order, not code order: SERVIÇO (2) stands before SISTEMA (1), and
    // further down 1003 ENCERRAR stands before 1001 REPARAR.
    EXPECT_EQ(itens(ASSUNTOS_DOC()), QStringList({QStringLiteral("2:SERVIÇO"), "1:SISTEMA"}));
    // the subject's own "GERAL", not its namesake under subject 1
    EXPECT_EQ(itens(TOPICOS_DO_ASSUNTO(2)), QStringList({"20:BANCADA", "21:CONSULTAS", "22:GERAL"}));
    EXPECT_EQ(itens(PROCEDIMENTOS_DO_TOPICO(22)), QStringList({QStringLiteral("220:PROC GERAL SERVIÇO")}));
    EXPECT_EQ(itens(PROCEDIMENTOS_DO_TOPICO(11)), QStringList({"110:PROC GERAL SISTEMA"}));
    EXPECT_EQ(itens(PROCESSOS_DO_PROCEDIMENTO(100)), QStringList({"1003:ENCERRAR", "1001:REPARAR", "1002:TESTAR"}));
    // A parent code of 0 gives an empty list, not the entries of all parents.
    EXPECT_TRUE(TOPICOS_DO_ASSUNTO(0).empty());
}

TEST_F(ManualProc, AProcessesReportsAndAReportsPrintDefinitionsAreReadWithinTheirParent)
{
    // a link without a catalogue row keeps its place, with an empty name and no code
    EXPECT_EQ(itens(RELATORIOS_DO_PROCESSO(1001)), QStringList({"45:PENDENCIA DE REPARO", "0:"}));
    EXPECT_TRUE(RELATORIOS_DO_PROCESSO(1002).empty()) << "its only link is inactive";
    // From here on report 46 is cancelled. Process 1003 keeps its entry with the name, but the
    // code falls to 0.
    executar("UPDATE meridano_doc_relatorio SET SIT_REG = 'X' WHERE cREL = 46");
    EXPECT_EQ(itens(RELATORIOS_DO_PROCESSO(1003)), QStringList({"0:PENDENCIA FISCAL ENTRADA"}));

    EXPECT_EQ(ESPECIFICACOES_DO_RELATORIO(45), (std::vector<QString>{"RESUMO", "ANALITICO"}));
    struct Caso {
        long long cREL;
        const char* print;
        std::optional<QString> dRS;
    };
    // Both the report and the print name must match: ANALITICO belongs to report 45, so asking for
    // it under 46 finds nothing. R46-A is still found although report 46 was cancelled above.
    const Caso casos[] = {{45, "RESUMO", QStringLiteral("R45-A")},
                          {46, "RESUMO", QStringLiteral("R46-A")},
                          {45, "ANTIGO", std::nullopt},
                          {46, "ANALITICO", std::nullopt},
                          {0, "RESUMO", std::nullopt}};
    for (const Caso& c : casos) EXPECT_EQ(BUSCAR_ESPECIFICACAO(c.cREL, c.print), c.dRS) << c.cREL << " " << c.print;
}

TEST_F(ManualProc, TheUpdateLevelCountsTheLiveFormsOfModulesOneToEighteen)
{
    // The index is the module number itself, so modules 1 to 18 need a slot 18. The four modules
    // with forms checked below make up the total: 3 + 3 + 2 + 2 = 10.
    const EstatisticaMeridano18 e = ESTATISTICA_MERIDANO18();
    EXPECT_EQ(e.totalFormularios, 10);
    EXPECT_EQ(e.totalAtualizados, 4);
    EXPECT_EQ(e.formularios[7], 3);
    EXPECT_EQ(e.atualizados[7], 1);  // "ok" and none do not count
    EXPECT_EQ(e.formularios[18], 3);
    EXPECT_EQ(e.atualizados[18], 1);  // "OK " does not count
    EXPECT_EQ(e.formularios[11], 2);
    EXPECT_EQ(e.formularios[1], 2);
    EXPECT_EQ(e.formularios[5], 0);
    struct Caso {
        long long parte, divisor;
        const char* texto;
    };
    // Two decimals with a comma, rounded: 2/3 is 66.666... and gives "66,67". A divisor of 0 gives
    // "0,00" instead of a division by zero.
    const Caso casos[] = {{1, 3, "33,33"},  {2, 3, "66,67"}, {1, 8, "12,50"},  {3, 8, "37,50"},
                          {3, 10, "30,00"}, {0, 0, "0,00"},  {4, 10, "40,00"}, {10, 10, "100,00"}};
    for (const Caso& c : casos)
        EXPECT_EQ(PERCENTUAL_MERIDANO18(c.parte, c.divisor), c.texto) << c.parte << "/" << c.divisor;
    EXPECT_EQ(NOMES_MODULOS().at(7), "CTRLQ");
}

TEST_F(ManualProc, TheSubjectSheetListsItsTopicsBetweenRules)
{
    IMPRIMIR_CAPA_ASSUNTO(SERVICO);
    const auto& d = impressoras.ultimo();
    EXPECT_EQ(d.impressora, "PDF-GERAL");
    ASSERT_EQ(d.paginas.size(), 1u);
    EXPECT_EQ(d.paginas[0].formato.orientacao, plataforma::impressao::RETRATO);
    const QStringList l = linhas(d.paginas[0]);
    EXPECT_EQ(l[1], "15:MERIDANO 18");
    EXPECT_EQ(l[4], "25: AST-ASSUNTOS DO SISTEMA MERIDANO");
    EXPECT_EQ(l[8], "0:AST | 6:2");
    EXPECT_EQ(l[9], QString::fromUtf8("0:SERVIÇO"));
    EXPECT_TRUE(regra(l[10]));
    EXPECT_EQ(l[11], "");  // two empty prints: the rule's end and one empty line
    EXPECT_TRUE(regra(l[12]));
    EXPECT_EQ(l[13], "0:TOPICOS");
    EXPECT_EQ(l.mid(14),
              QStringList({"0:20 | 6:BANCADA", l[15], "0:21 | 6:CONSULTAS", l[17], "0:22 | 6:GERAL", l[19]}));
    for (int i : {15, 17, 19}) EXPECT_TRUE(regra(l[i])) << i;
    // the closing rule is the last row's rule: one rule, not two on one line
    EXPECT_EQ(d.paginas[0].linha(19).size(), 1u);

    // no topics: the closing rule stands on the line of the open "TOPICOS"
    IMPRIMIR_CAPA_ASSUNTO({"0", "NENHUM", "", "", "", "", "", ""});
    const QStringList v = linhas(impressoras.ultimo().paginas[0]);
    // Either order of the two pieces is accepted, because caption and rule share one line. The
    // next check makes sure the caption is really on it.
    EXPECT_TRUE(v.last().startsWith("0:TOPICOS | 1:---") || v.last().startsWith("1:---")) << v.last().toStdString();
    EXPECT_TRUE(v.last().contains("TOPICOS"));
}

TEST_F(ManualProc, TheProcedureSheetPrintsLongCaptionsSmallerAndSkipsThoseWithout)
{
    // The two lengths stand on either side of the limit: 50 characters still print at 16 points,
    // 51 drop to 14.
    const QString cinquentaUm = QString(51, QLatin1Char('A'));
    const QString cinquenta = QString(50, QLatin1Char('B'));
    // One row for each case of the list: a caption over the limit, one exactly at it, a missing
    // caption and a missing code.
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1201, 130, ?, 'E'), "
        "(1202, 130, ?, 'E'), (1203, 130, NULL, 'E'), (NULL, 130, 'SEM CODIGO', 'E')",
        {cinquentaUm, cinquenta});
    IMPRIMIR_CAPA_PROCEDIMENTO({"2", "S", "20", "B", "130", cinquentaUm, "", ""});
    const auto& p = impressoras.ultimo().paginas.at(0);
    const QStringList l = linhas(p);
    EXPECT_EQ(l[4], "25: DPRC-PROCEDIMENTOS DO SISTEMA MERIDANO");
    // the procedure's own name of 51 characters at 14 points, its block at 16
    const int nome = static_cast<int>(l.indexOf("0:" + cinquentaUm));
    // indexOf gives -1 for a line that is not there, so the test must stop here before nome - 1 is
    // used as an index.
    ASSERT_GT(nome, 0);
    EXPECT_EQ(p.linha(nome).at(0).fonte.tamanho, 14);
    EXPECT_EQ(p.linha(nome - 1).at(0).fonte.tamanho, 16);
    EXPECT_EQ(l[nome - 1], "0:PRC | 6:130");
    // the list: a row without its code prints its caption alone, one without a caption nothing
    const int primeira = static_cast<int>(l.indexOf("0:1201 | 8:" + cinquentaUm));
    ASSERT_GT(primeira, 0);
    EXPECT_EQ(p.linha(primeira).at(1).fonte.tamanho, 14);
    EXPECT_EQ(l[primeira + 1], "0:1202 | 8:" + cinquenta);
    EXPECT_EQ(p.linha(primeira + 1).at(0).fonte.tamanho, 14) << "the code at the size the previous caption left";
    EXPECT_EQ(p.linha(primeira + 1).at(1).fonte.tamanho, 16);
    // in process order: the one without a code first, its caption alone at column 8
    EXPECT_EQ(l[primeira - 1], "8:SEM CODIGO");
    EXPECT_TRUE(regra(l[primeira - 2]));
    EXPECT_FALSE(l.join("\n").contains("1203"));
    EXPECT_TRUE(regra(l.last()));
}

TEST_F(ManualProc, TheSubjectListBreaksAtItsNinetySixthRowAndItsFooterCountsThePages)
{
    // 94 new subjects, codes 103 to 196, join the two of the fixture and make 96 rows. The first
    // page holds 95, so the last one, 196, is alone on the second.
    for (int i = 3; i <= 96; ++i)
        executar(
            "INSERT INTO meridano_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA, SIT_REG) VALUES (?, ?, 'L', 'F', 'P', "
            "'E')",
            {100 + i, QStringLiteral("ASSUNTO %1").arg(i)});
    IMPRIMIR_LISTA_ASSUNTOS();
    const auto& d = impressoras.ultimo();
    ASSERT_EQ(d.paginas.size(), 2u);
    const auto& p1 = d.paginas[0];
    EXPECT_EQ(p1.linha(0).size(), 0u);
    EXPECT_EQ(p1.texto(2), "0:AST | 10:LAST | 20:ASSUNTO | 120:FAIXA | 135:PASTA");
    EXPECT_TRUE(p1.linha(2).at(0).fonte.negrito);
    EXPECT_EQ(p1.linha(2).at(0).fonte.tamanho, 7);
    // Empty columns print no piece at all, so a subject without LAST, FAIXA and PASTA leaves just
    // its code and name.
    EXPECT_EQ(p1.texto(4), "0:1 | 20:SISTEMA");
    // Four lines above the rows and 95 rows fill the page's 99 lines. The footer is not among them
    // and is looked for on the last page.
    EXPECT_EQ(p1.linhas(), 4 + 95);
    const QStringList l2 = linhas(d.paginas[1]);
    EXPECT_EQ(l2[0], "0:AST | 10:LAST | 20:ASSUNTO | 120:FAIXA | 135:PASTA");
    EXPECT_EQ(l2[1], "0:196 | 10:L | 20:ASSUNTO 96 | 120:F | 135:P");
    EXPECT_EQ(l2.last(), QString::fromUtf8("0:DPS-001-AST-GERAL | 30:Versão.:1.05-17/04/2020 | 130:Pág .: 2 "));
}

TEST_F(ManualProc, TheCourseListIsInDetailOrderWithItsFirstPagesOwnHeading)
{
    IMPRIMIR_LISTA_CURSOS();
    const QStringList l = linhas(impressoras.ultimo().paginas.at(0));
    EXPECT_EQ(l[2], "0:TITULO | 10:DETALHE | 110:CMS");
    EXPECT_EQ(l.mid(4, 2),
              QStringList({"0:AFSD-1 | 15:ATENDIMENTO | 110:11", "0:AFSD-2 | 15:BANCADA TECNICA | 110:11"}));
    EXPECT_EQ(l.last(), QString::fromUtf8("0:DPS-002-AFSDI-GERAL | 30:Versão.:1.01-14/08/2020 | 130:Pág .: 1 "));
}

TEST_F(ManualProc, TheCataloguesListTheProcessesReportsAndTheReportsPrintDefinitions)
{
    IMPRIMIR_CATALOGO_RELATORIOS(SERVICO);
    QStringList l = linhas(impressoras.ultimo().paginas.at(0));
    EXPECT_EQ(l[4], "25: RELATORIOS MERIDANO");
    // the title's rule, two empty prints (the rule's end and one empty line), the subject's block
    EXPECT_TRUE(regra(l[5]));
    EXPECT_EQ(l[6], "");
    EXPECT_TRUE(regra(l[7]));
    const int primeira = static_cast<int>(l.indexOf("0:45 | 8:PENDENCIA DE REPARO"));
    ASSERT_GT(primeira, 0);
    // The second report linked to process 1001 has no catalogue row. The tree query shows it as
    // "0:", but the catalogue prints the link's own code, 99, without a caption.
    EXPECT_EQ(l[primeira + 1], "0:99");
    EXPECT_TRUE(regra(l[primeira + 2]));

    IMPRIMIR_CATALOGO_ESPECIFICACOES(SERVICO, "45", "PENDENCIA DE REPARO");
    l = linhas(impressoras.ultimo().paginas.at(0));
    EXPECT_EQ(l[4], "25: RPS-RELATORIOS MERIDANO");
    const int titulo = static_cast<int>(l.indexOf("0:RELATORIO - 45 - PENDENCIA DE REPARO"));
    ASSERT_GT(titulo, 0);
    // The caption joins the print name and its descriptions with "-  ". R45-B has one description
    // fewer and ends without a separator.
    EXPECT_EQ(l.mid(titulo + 2, 2), QStringList({"0:R45-A | 8:RESUMO-  RESUMO DO REPARO-  CLIENTE",
                                                 "0:R45-B | 8:ANALITICO-  PENDENCIA ANALITICA"}));
    EXPECT_TRUE(regra(l.last()));
}

TEST_F(ManualProc, TheLabelsPrintWhatWasTypedOnTheLabelPrintersOwnPage)
{
    // a report before: the label keeps nothing of its paper or orientation
    IMPRIMIR_CAPA_PROCESSO(SERVICO);
    IMPRIMIR_ETIQUETA_PASTA(QStringLiteral("PASTA 12"), QStringLiteral("001/010"));
    const auto& p = impressoras.ultimo().paginas.at(0);
    EXPECT_EQ(p.formato.orientacao, 0);
    EXPECT_EQ(p.formato.papel, 0);
    EXPECT_EQ(linhas(p), QStringList({"", "2:PASTA 12", "", "10:001/010"}));
    EXPECT_EQ(p.linha(1).at(0).fonte.tamanho, 76);
    EXPECT_TRUE(p.linha(1).at(0).fonte.negrito);
    EXPECT_EQ(p.linha(3).at(0).fonte.tamanho, 24);

    struct Caso {
        int n;
        double pontos;
    };
    // The cases sit on both sides of each change of size: 39 letters print at 12 points, 40 to 46
    // at 10, and 47 at 9.
    for (const Caso& c : {Caso{39, 12}, Caso{40, 10}, Caso{46, 10}, Caso{47, 9}})
        EXPECT_EQ(TAMANHO_NOME_ASF(QString(c.n, QLatin1Char('N'))), c.pontos) << c.n;
    IMPRIMIR_ETIQUETA_ASF(QStringLiteral("ASF-7"), QString(47, QLatin1Char('N')), QStringLiteral("DETALHE DA ASF"));
    const auto& a = impressoras.ultimo().paginas.at(0);
    EXPECT_EQ(linhas(a),
              QStringList({"", "2:ASF-7", "", "2:" + QString(47, QLatin1Char('N')), "", "2:DETALHE DA ASF"}));
    EXPECT_EQ(a.linha(1).at(0).fonte.tamanho, 46);
    EXPECT_EQ(a.linha(3).at(0).fonte.tamanho, 9);
    EXPECT_EQ(a.linha(5).at(0).fonte.tamanho, 12);
}

}  // namespace
