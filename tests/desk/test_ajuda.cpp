// The help dialog's and the documentation browser's rules at their procedures: the help topic,
// the status lookup, the process and forms lists with their filters, the count by documentation
// status and its shares, the grouping code and the list it chooses, and the printed lists and
// the choice sheet as they come off the printer.

#include "ajuda_teste.h"

#include "desk/ajuda.h"
#include "desk/capas_documentacao.h"
#include "desk/documentacao.h"
#include "desk/impressos_documentacao.h"

#include "platform/grade.h"
#include "platform/impressao.h"

using namespace desk;
using namespace suporte;
using plataforma::Valor;

namespace {

// Checks the help and documentation procedures in two halves: first the lookups, filters and
// counts read from the database, then the printed lists and the choice sheet read back from a test
// printer. For a printed list, the selection gives a grouping code, the code with the mode and
// report type gives a list, and that list is printed from a grid filled here. Pages are compared
// as lines of column and text, so a shifted column fails as surely as a wrong value. The printer
// is installed before each test, after the base setup.
class AjudaProc : public ajuda_teste::Ajuda {
protected:
    void SetUp() override
    {
        ajuda_teste::Ajuda::SetUp();
        impressoras.instalar({QStringLiteral("LASER-DEREC")});
    }

    // The lines of a page as "column:text" runs.
    static QStringList linhas(const ImpressorasTeste::Pagina& p)
    {
        // An empty printed line stays in the result as an empty string, so the indexes used in the
        // tests are true line positions on the page.
        QStringList r;
        for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    }
};

// A value with the members given ({&T::CAMPO, "valor"}), the others empty.
template <class T>
T com(std::initializer_list<std::pair<QString T::*, const char*>> campos)
{
    // Value initialisation leaves the members that are not listed empty, which the filters and
    // selections read as a choice not made. The pointers to members let a case name just the
    // fields it is about.
    T r{};
    for (const auto& [campo, valor] : campos) r.*campo = QString::fromUtf8(valor);
    return r;
}
using F = FiltroProcessos;
using S = SelecaoDocumentacao;

QStringList processos(const std::vector<LinhaProcesso>& l)
{
    QStringList r;
    for (const LinhaProcesso& x : l) r << x.PSE;
    return r;
}

TEST_F(AjudaProc, TheTopicFollowsTheContextReceivedExactly)
{
    const QString geral =
        QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
    // A null text marks a context that falls back to the general message. The blanks inside the
    // expected texts are part of them, as the comparison is exact.
    const std::pair<const char*, const char*> casos[] = {
        {"RECEITAS", "AJUDA CONTROLE RECEITA"},
        {"CADASTRO CLIENTE", "AJUDA CADASTRO CLIENTE"},
        {"DEREC", "AJUDA DEREC "},
        {"CONTAS A PAGAR", " AJUDA CONTAS A PAGAR "},
        {"TERCERIZACAO", "AJUDA TERCERIZAÇÃO  "},
        {"ORÇAMENTO", "AJUDA ORÇAMENTO"},
        // letter case and blanks count; anything else is the general text
        {"receitas", nullptr},
        {"DEREC ", nullptr},
        {"", nullptr},
        {"CORREIO", nullptr},
    };
    for (const auto& [contexto, texto] : casos)
        EXPECT_EQ(TEXTO_AJUDA(QString::fromUtf8(contexto)), texto ? QString::fromUtf8(texto) : geral) << contexto;
}

TEST_F(AjudaProc, AStatusIsReadWithItsExitProcessWhateverItsSituation)
{
    const auto emReparo = BUSCAR_STATUS_SPS(250);
    // The result is checked before it is dereferenced, because a code that is not in the table
    // gives an empty one.
    ASSERT_TRUE(emReparo);
    EXPECT_EQ(emReparo->SPS, "250");
    EXPECT_EQ(emReparo->STATUS, "EM REPARO");
    EXPECT_EQ(emReparo->IDsps, "6");
    EXPECT_EQ(emReparo->DETALHE, "O TECNICO REPARA O EQUIPAMENTO");
    EXPECT_EQ(emReparo->OUT_PSE, "7001");
    EXPECT_EQ(emReparo->PROCESSO, "REPARAR EQUIPAMENTO");
    // an exit process that is in no process row: the code without a name
    const auto fornecedor = BUSCAR_STATUS_SPS(251);
    ASSERT_TRUE(fornecedor);
    EXPECT_EQ(fornecedor->OUT_PSE, "7002");
    EXPECT_EQ(fornecedor->PROCESSO, "");
    // an inactive status is found by its code; one without exit process shows none
    ASSERT_TRUE(BUSCAR_STATUS_SPS(252));
    EXPECT_EQ(BUSCAR_STATUS_SPS(252)->STATUS, "REPARO ANTIGO");
    EXPECT_EQ(BUSCAR_STATUS_SPS(253)->OUT_PSE, "");
    EXPECT_FALSE(BUSCAR_STATUS_SPS(998));
    EXPECT_FALSE(BUSCAR_STATUS_SPS(0));
}

TEST_F(AjudaProc, SharesAreExactRoundedHalfAwayFromZeroAndShownTheBrazilianWay)
{
    struct Caso {
        long long parte, total;
        const char* texto;
    };
    // The share is parte × 100 / total with two decimals and a comma. 1 of 800 is 0.125, a tie
    // that goes up to 0,13; 1 of 1600 is 0.0625 and goes down to 0,06. A total of 0 must give 0,00
    // without dividing.
    const Caso casos[] = {
        {2, 3, "66,67"},
        {1, 3, "33,33"},
        {2, 8, "25,00"},
        {1, 8, "12,50"},
        {3, 3, "100,00"},
        {1, 6, "16,67"},
        {1, 800, "0,13"},
        {1, 1600, "0,06"},
        {0, 7, "0,00"},
        // no process at all: the shares show nothing divided
        {0, 0, "0,00"},
        // counts past 32 bits
        {2'000'000'000'000LL, 3'000'000'000'000LL, "66,67"},
    };
    for (const Caso& c : casos) EXPECT_EQ(PARTE_DO_TOTAL(c.parte, c.total), c.texto) << c.parte << "/" << c.total;
}

TEST_F(AjudaProc, EveryStatusCodeFallsInOneBucket)
{
    struct Caso {
        Valor idpse;
        int bucket;
    };  // 0: no status
    // Codes 1 to 11 have a bucket of their own. Null, 0, 12, a negative number and text that is no
    // number all go to semStatus, while the text 7 counts as the number 7.
    const Caso casos[] = {{Valor(1), 1},  {Valor(11), 11}, {Valor(7), 7},   {Valor(), 0},   {Valor(0), 0},
                          {Valor(12), 0}, {Valor(-1), 0},  {Valor("7"), 7}, {Valor("X"), 0}};
    for (const Caso& c : casos) {
        // A fresh count for each case, so the total of 1 and the single filled bucket belong to
        // this one value.
        EstatisticaProcessos e;
        e.contar(c.idpse);
        EXPECT_EQ(e.total, 1);
        for (size_t k = 1; k <= 11; ++k)
            EXPECT_EQ(e.porStatus[k], c.bucket == int(k) ? 1 : 0) << c.idpse.texto().toStdString() << " " << k;
        EXPECT_EQ(e.semStatus, c.bucket == 0 ? 1 : 0) << c.idpse.texto().toStdString();
    }
}

TEST_F(AjudaProc, TheCountCoversEveryActiveProcessOnce)
{
    const EstatisticaProcessos e = CONTAR_STATUS_PROCESSOS();
    // The expected numbers come from separate queries on the same table, so this comparison still
    // holds when rows are added to the test data. The fixed numbers below do depend on that data.
    EXPECT_EQ(e.total, contar("meridano_doc_pse_processo", "SIT_REG = 'E'"));
    for (long long k = 1; k <= 11; ++k)
        EXPECT_EQ(e.porStatus[static_cast<size_t>(k)],
                  contar("meridano_doc_pse_processo", "SIT_REG = 'E' AND IDPSE = ?", {k}))
            << k;
    EXPECT_EQ(e.porStatus[1], 2);
    EXPECT_EQ(e.porStatus[11], 5);
    EXPECT_EQ(e.semStatus, 3);  // two without a status, one with code 12

    // 1, 1 and 11 active, a 5 inactive: 2 of 3 and 1 of 3
    executar("DELETE FROM meridano_doc_pse_processo");
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, IDPSE, SIT_REG) VALUES (1, 1, 'E'), (2, 1, 'E'), "
        "(3, 11, 'E'), (4, 5, 'X')");
    const EstatisticaProcessos tres = CONTAR_STATUS_PROCESSOS();
    EXPECT_EQ(tres.total, 3);
    EXPECT_EQ(PARTE_DO_TOTAL(tres.porStatus[1], tres.total), "66,67");
    EXPECT_EQ(PARTE_DO_TOTAL(tres.porStatus[11], tres.total), "33,33");
    EXPECT_EQ(PARTE_DO_TOTAL(tres.porStatus[5], tres.total), "0,00");
    executar("DELETE FROM meridano_doc_pse_processo");
    EXPECT_EQ(CONTAR_STATUS_PROCESSOS().total, 0);
}

TEST_F(AjudaProc, TheProcessListNarrowsByEachChoiceAndKeepsProcessesWithoutTheirRows)
{
    // a process whose procedure has no row: listed with the columns of the missing rows empty
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1500, 999, 'ORFAO', 'E')");
    struct Caso {
        const char* nome;
        FiltroProcessos filtro;
        QStringList esperados;
    };
    // Every process expected without a filter, in number order, including the 1500 inserted above.
    const QStringList todos{"1001", "1002", "1003", "1011", "1012", "1500", "7001", "9000", "9976", "9989", "9994"};
    // An empty member means no restriction, whereas a 0 or a text that is no number matches
    // nothing. A code that cannot be used must therefore not widen the list to all processes. Two
    // choices are combined: subject 2 and status 11 leave 1011 and 7001.
    const Caso casos[] = {
        {"nothing", {}, todos},
        {"subject", com<F>({{&F::AST, "2"}}), {"1001", "1002", "1003", "1011", "1012", "7001"}},
        {"topic", com<F>({{&F::TOP, "20"}}), {"1001", "1002", "1003"}},
        {"procedure", com<F>({{&F::PRC, "100"}}), {"1001", "1002", "1003"}},
        {"process", com<F>({{&F::PSE, "1002"}}), {"1002"}},
        {"form", com<F>({{&F::CFS, "142"}}), {"1011", "1012", "7001"}},
        {"module", com<F>({{&F::CMS, "1"}}), {"9000", "9976", "9989", "9994"}},
        {"status", com<F>({{&F::IDPSE, "1"}}), {"1001", "1002"}},
        {"subject and status", com<F>({{&F::AST, "2"}, {&F::IDPSE, "11"}}), {"1011", "7001"}},
        {"a code that is no number", com<F>({{&F::AST, "2 OR 1=1"}}), {}},
        {"a lookup that found nothing", com<F>({{&F::TOP, "0"}}), {}},
        {"by caption",
         com<F>({{&F::ordem, "NOME"}}),
         {"1011", "9976", "9994", "1012", "1003", "1500", "9000", "1001", "7001", "9989", "1002"}},
        {"any other order: by number", com<F>({{&F::ordem, "ALGO"}}), todos},
    };
    for (const Caso& c : casos) EXPECT_EQ(processos(CARREGAR_PROCESSOS_DOC(c.filtro)), c.esperados) << c.nome;

    // One complete row, compared as a single list so that a value landing in the wrong member
    // shows up at once.
    const auto linhas = CARREGAR_PROCESSOS_DOC(com<F>({{&F::PSE, "1001"}}));
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaProcesso& l = linhas[0];
    EXPECT_EQ(QStringList({l.PSE, l.SEL, l.PRC, l.NOME_PROCEDIMENTO, l.TOP, l.NOME_TOPICO, l.AST, l.ASSUNTO, l.CFS,
                           l.FORMULARIO, l.DATA_REVISAO, l.CMS, l.NOME_MODULO, l.IDPSE, l.NR_DSIC, l.STATUS_PROCESSO}),
              QStringList({"1001", "REPARAR", "100", "BANCADA TECNICA", "20", "BANCADA", "2", "SERVIÇO", "141", "RME",
                           "01/10/2026", "11", "SERVIÇO", "1", "55", "00%-IT-PROCESSO NOVO"}));
    // Process 1500 names procedure 999, which has no row. Its own code is kept, but the topic and
    // subject, which are reached through the procedure, are empty along with the names.
    const LinhaProcesso orfao = CARREGAR_PROCESSOS_DOC(com<F>({{&F::PSE, "1500"}})).at(0);
    EXPECT_EQ(QStringList({orfao.PRC, orfao.NOME_PROCEDIMENTO, orfao.TOP, orfao.AST, orfao.CFS, orfao.CMS, orfao.IDPSE,
                           orfao.STATUS_PROCESSO}),
              QStringList({"999", "", "", "", "", "", "", ""}));
    // a code outside the status table: shown, its text empty
    const LinhaProcesso doze = CARREGAR_PROCESSOS_DOC(com<F>({{&F::PSE, "1012"}})).at(0);
    EXPECT_EQ(doze.IDPSE, "12");
    EXPECT_EQ(doze.STATUS_PROCESSO, "");
    EXPECT_EQ(doze.DATA_REVISAO, "");
}

TEST_F(AjudaProc, TheFormsListNarrowsByFormAndModuleInFormOrder)
{
    auto codigos = [](const std::vector<LinhaFormulario>& l) {
        QStringList r;
        for (const auto& f : l) r << f.CFS;
        return r;
    };
    // Without a filter the forms come in ascending number order, which the indexes used further
    // down rely on.
    EXPECT_EQ(codigos(CARREGAR_FORMULARIOS_DOC({})), QStringList({"12", "135", "141", "142", "777"}));
    EXPECT_EQ(codigos(CARREGAR_FORMULARIOS_DOC(com<FiltroFormularios>({{&FiltroFormularios::CMS, "11"}}))),
              QStringList({"141", "142"}));
    EXPECT_EQ(codigos(CARREGAR_FORMULARIOS_DOC(
                  com<FiltroFormularios>({{&FiltroFormularios::CFS, "141"}, {&FiltroFormularios::CMS, "11"}}))),
              QStringList({"141"}));
    // As with the processes, a module code that is no number gives an empty list and not all the
    // forms.
    EXPECT_EQ(codigos(CARREGAR_FORMULARIOS_DOC(com<FiltroFormularios>({{&FiltroFormularios::CMS, "x"}}))),
              QStringList());

    const auto todos = CARREGAR_FORMULARIOS_DOC({});
    // Index 2 is form 141 in the order checked above; 3 is form 142 and 4 is form 777.
    const LinhaFormulario& rme = todos[2];
    EXPECT_EQ(QStringList({rme.CFS, rme.FORMULARIO, rme.DATA_REVISAO, rme.FORMULARIO_VB, rme.CMS, rme.NOME_MODULO,
                           rme.REV18, rme.REV19, rme.REV20, rme.REV21, rme.REV22, rme.STATUS}),
              QStringList({"141", "RME", "01/10/2026", "DEREC_FRMPSS_RME", "11", "SERVIÇO", "S", "OK", "", "", "T",
                           "EM REPARO"}));
    // without its module and status rows
    EXPECT_EQ(todos[4].NOME_MODULO, "");
    EXPECT_EQ(todos[4].STATUS, "");
    EXPECT_EQ(todos[3].DATA_REVISAO, "");
}

// ---------------------------------------------------------------------------------------------
// The printed lists

SelecaoDocumentacao base()
{
    SelecaoDocumentacao s;
    s.LBLPSE = QStringLiteral("9994");
    s.CMBSEL = QStringLiteral("CONSULTA PROCESSOS");
    s.CMBRELATORIO = QStringLiteral("PADRÃO");
    s.CMBORDENAR = QStringLiteral("CODIGO");
    s.LBLITENSELECIONADOS = QStringLiteral("Foram selecionados >> 41 Items");
    return s;
}

TEST_F(AjudaProc, TheGroupingCodeFollowsTheChoicesInUse)
{
    struct Caso {
        const char* nome;
        SelecaoDocumentacao s;
        const char* codigo;
    };
    // Each level counts only when the one above it is chosen: topic needs the subject code,
    // procedure the topic, process the procedure, and form the module. Module and status stand on
    // their own. Every part but AST brings its own plus sign, so a code without a subject starts
    // with one, as in +CMS+CFS.
    const Caso casos[] = {
        {"nothing", {}, ""},
        {"subject", com<S>({{&S::LBLLAST, "2"}}), "AST"},
        {"topic", com<S>({{&S::LBLLAST, "2"}, {&S::CMBDOC_TOPICO, "BANCADA"}}), "AST+TOP"},
        {"procedure", com<S>({{&S::LBLLAST, "2"}, {&S::CMBDOC_TOPICO, "B"}, {&S::CMBDOC_PROCEDIMENTO, "P"}}),
         "AST+TOP+PRC"},
        {"process",
         com<S>(
             {{&S::LBLLAST, "2"}, {&S::CMBDOC_TOPICO, "B"}, {&S::CMBDOC_PROCEDIMENTO, "P"}, {&S::CMBPROCESSOS, "R"}}),
         "AST+TOP+PRC+PSE"},
        {"a process without a procedure",
         com<S>({{&S::LBLLAST, "2"}, {&S::CMBDOC_TOPICO, "B"}, {&S::CMBPROCESSOS, "R"}}), "AST+TOP"},
        {"a topic without a subject code", com<S>({{&S::CMBDOC_TOPICO, "B"}}), ""},
        {"subject and module", com<S>({{&S::LBLLAST, "2"}, {&S::LBLCODCMS, "11"}}), "AST+CMS"},
        {"module and form", com<S>({{&S::LBLCODCMS, "11"}, {&S::LBLCODCFS, "141"}}), "+CMS+CFS"},
        {"a form without a module", com<S>({{&S::LBLCODCFS, "141"}}), ""},
        {"module and status", com<S>({{&S::LBLCODCMS, "11"}, {&S::LBLSTATUS_PSE, "1"}}), "+CMS+SPSE"},
        {"status", com<S>({{&S::LBLSTATUS_PSE, "1"}}), "+SPSE"},
        {"everything",
         com<S>({{&S::LBLLAST, "2"},
                 {&S::CMBDOC_TOPICO, "B"},
                 {&S::LBLCODCMS, "11"},
                 {&S::LBLCODCFS, "141"},
                 {&S::LBLSTATUS_PSE, "1"}}),
         "AST+TOP+CMS+CFS+SPSE"},
    };
    for (const Caso& c : casos) EXPECT_EQ(CODIGO_AGRUPAMENTO_DOC(c.s), c.codigo) << c.nome;
}

TEST_F(AjudaProc, TheListOfAModeGroupingAndReportType)
{
    struct Caso {
        const char* modo;
        const char* codigo;
        const char* tipo;
        ListaDoc lista;
    };
    // Mode 9976 prints the forms list whatever the other two values are. In mode 9994 the grouping
    // code has to match a list exactly; a combination without a list of its own, such as AST+CMS,
    // falls back to the general one.
    const Caso casos[] = {
        {"9976", "AST", "PADRÃO", ListaDoc::Formularios},
        {"9976", "", "ESTATISTICA", ListaDoc::Formularios},
        {"9994", "", "PADRÃO", ListaDoc::Geral},
        {"9994", "AST", "PADRÃO", ListaDoc::Assunto},
        {"9994", "AST+SPSE", "PADRÃO", ListaDoc::AssuntoStatus},
        {"9994", "+CMS", "PADRÃO", ListaDoc::Modulo},
        {"9994", "AST+TOP", "PADRÃO", ListaDoc::AssuntoTopico},
        {"9994", "AST+TOP+PRC", "PADRÃO", ListaDoc::Procedimento},
        {"9994", "AST+TOP+PRC+PSE", "PADRÃO", ListaDoc::Processo},
        {"9994", "AST+CMS", "PADRÃO", ListaDoc::Geral},
        {"9994", "+CMS+SPSE", "PADRÃO", ListaDoc::Geral},
        // the statistics report type prints the general list whatever the grouping
        {"9994", "AST", "ESTATISTICA", ListaDoc::Geral},
        {"9994", "AST+TOP+PRC", "ESTATISTICA", ListaDoc::Geral},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LISTA_DA_SELECAO(c.modo, c.codigo, QString::fromUtf8(c.tipo)), c.lista) << c.modo << " " << c.codigo;
}

// A grid of the process layout with `n` rows: PSE 1..n, the other columns named by column and row.
void gradeProcessos(plataforma::ui::ModeloGrade& g, int n)
{
    g.setCols(16);
    g.setRows(n + 1);
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < 16; ++c) g.setTextMatrix(r, c, QStringLiteral("C%1R%2").arg(c).arg(r));
    // This second pass has to follow the first, since it overwrites some of the cells just filled:
    // the process number in column 0 and short values in columns 10 to 12.
    for (int r = 1; r <= n; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        // the columns printed side by side in the general list's last block: short values
        g.setTextMatrix(r, 10, QStringLiteral("R%1").arg(r));
        g.setTextMatrix(r, 11, QStringLiteral("M%1").arg(r));
        g.setTextMatrix(r, 12, QStringLiteral("NOME%1").arg(r));
    }
}

TEST_F(AjudaProc, TheGeneralListBreaksItsPageAfterRowFortyAndPrintsItsLastBlockOneLinePerRow)
{
    plataforma::ui::ModeloGrade g;
    // One row more than the first page takes, so that the page break and the second page's heading
    // can be seen.
    gradeProcessos(g, 41);
    // A caption made only of digits is printed padded to six places, 12 becoming 000012, while 1A
    // is printed as it is.
    g.setTextMatrix(1, 1, QStringLiteral("12"));  // a caption of digits only
    g.setTextMatrix(2, 1, QStringLiteral("1A"));
    g.setTextMatrix(3, 1, QString());  // an empty caption: the row is not printed
    // Both texts are too long for their columns. The module's has 16 columns, from 210 to 226, and
    // is cut to 14 characters and the mark, which leaves one column blank before the next value.
    g.setTextMatrix(4, 12, QStringLiteral("MODULO MUITO LONGO DEMAIS"));
    g.setTextMatrix(4, 15, QStringLiteral("STATUS DE NOME MUITO LONGO"));
    IMPRIMIR_LISTA_DOC(ListaDoc::Geral, base(), QString(), g);
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.documentos()[0];
    EXPECT_EQ(d.impressora, "LASER-DEREC");
    ASSERT_EQ(d.paginas.size(), 2u);
    EXPECT_EQ(d.paginas[0].formato.orientacao, plataforma::impressao::PAISAGEM);
    EXPECT_EQ(d.paginas[0].formato.papel, plataforma::impressao::PAPEL_A4);
    const QStringList p1 = linhas(d.paginas[0]);
    // The heading starts with the company and the date and time of printing; the index steps over
    // the lines between the parts that are checked.
    EXPECT_EQ(p1[0], "0:OFICINA MODELO LTDA | 135:MERIDANO18 | 150:16/12/2026  09:30:00");
    EXPECT_EQ(p1[2], "15:CONSULTA PROCESSOS");
    EXPECT_EQ(p1[4], QString::fromUtf8("0:CONSULTA PROCESSOS    Relatorio .: PADRÃO- - Ordenadas Por .: CODIGO | "
                                       "175:Foram selecionados >> 41 Items"));
    // "FORMULARIO" would fill the ten columns up to "REVISAO" and read as one word with it: it is
    // cut short, with the cut's mark; "REVISAO" is cut before "CMS"
    EXPECT_EQ(p1[6], QStringLiteral("0:PSE | 6:PROCESSO | 46:PRC | 52:PROCEDIMENTO | 92:TOP | 98:TOPICO | 138:AST | "
                                    "144:ASSUNTO | 184:CFS | 190:FORMULAR… | 200:REV… | 205:CMS | 210:MODULO | "
                                    "226:SPSE | 232:STATUS PROCESSO"));
    EXPECT_EQ(p1[8],
              "0:1 | 6:000012 | 46:C2R1 | 52:C3R1 | 92:C4R1 | 98:C5R1 | 138:C6R1 | 144:C7R1 | 184:C8R1 | "
              "190:C9R1 | 200:R1 | 205:M1 | 210:NOME1 | 226:C13R1 | 232:C15R1");
    EXPECT_TRUE(p1[9].startsWith("0:2 | 6:1A |")) << p1[9].toStdString();
    // row 3 skipped; the cuts of row 4
    EXPECT_TRUE(p1[10].startsWith("0:4 |")) << p1[10].toStdString();
    EXPECT_TRUE(p1[10].endsWith("210:MODULO MUITO L… | 226:C13R4 | 232:STATUS DE NOME MUITO…")) << p1[10].toStdString();
    // rows 1 to 40 on the first page (39 printed), then its footer
    EXPECT_TRUE(p1[8 + 38].startsWith("0:40 |")) << p1[8 + 38].toStdString();
    EXPECT_EQ(p1.mid(p1.size() - 1), QStringList({"0:PDCIAFISCALRS | 30:Versão.:1.01 | 195:Pág .: 1 "}));
    const QStringList p2 = linhas(d.paginas[1]);
    // A following page goes straight to a ruled line and the column titles, without the company
    // and selection lines, so its first row stands at index 3.
    EXPECT_TRUE(p2[0].startsWith("1:-.--.-")) << p2[0].toStdString();
    EXPECT_TRUE(p2[1].startsWith("0:PSE | 6:PROCESSO")) << p2[1].toStdString();
    EXPECT_TRUE(p2[3].startsWith("0:41 |")) << p2[3].toStdString();
    EXPECT_EQ(p2.last(), "0:PDCIAFISCALRS | 30:Versão.:1.01 | 195:Pág .: 2 ");
}

TEST_F(AjudaProc, TheModuleAndStatusListPrintsSmallerAndBreaksAtItsOwnLimit)
{
    plataforma::ui::ModeloGrade g;
    // One row more than the 57 this list puts on a page.
    gradeProcessos(g, 58);
    SelecaoDocumentacao s = base();
    s.CMBMODULOMERIDANO = QStringLiteral("SERVIÇO");
    s.LBLCODCMS = QStringLiteral("11");
    s.CMBSTATUS_PROCESSO = QStringLiteral("00%-IT-PROCESSO NOVO");
    s.LBLSTATUS_PSE = QStringLiteral("1");
    const QString codigo = CODIGO_AGRUPAMENTO_DOC(s);
    // Asserted because the list printed next is chosen by this code; a different code would make
    // the checks after it meaningless.
    ASSERT_EQ(codigo, "+CMS+SPSE");
    IMPRIMIR_LISTA_DOC(LISTA_DA_SELECAO(s.LBLPSE, codigo, s.CMBRELATORIO), s, codigo, g);
    const auto& d = impressoras.ultimo();
    ASSERT_EQ(d.paginas.size(), 2u);
    const auto& p = d.paginas[0];
    const QStringList l = linhas(p);
    EXPECT_EQ(l[4], QString::fromUtf8("1:MODULO .:SERVIÇO"));
    EXPECT_EQ(l[5], QString::fromUtf8("1:STATUS DO PROCESSO .:00%-IT-PROCESSO NOVO"));
    // The list is printed in smaller type than its title, 8 points for the title and 6 for the
    // rows, and the row is checked separately below.
    EXPECT_EQ(p.linha(6).at(0).fonte.tamanho, 8);  // the title line
    EXPECT_TRUE(l[6].startsWith(
        QString::fromUtf8("0:CONSULTA PROCESSOS    Relatorio .: PADRÃO-+CMS+SPSE - Ordenadas Por .: CODIGO")));
    EXPECT_EQ(l[8],
              "0:PSE | 6:PROCESSO | 86:PRC | 92:PROCEDIMENTO | 172:TOP | 180:AST | 188:CFS | 196:FORMULARIO | "
              "260:REVISAO | 275:DSIC");
    EXPECT_EQ(p.linha(10).at(0).fonte.tamanho, 6);
    // The cell names show which grid columns this list leaves out: after C4 comes C6 and then C8,
    // so the topic, subject and form codes are printed and the topic and subject names are not.
    // The last value is taken from column 14.
    EXPECT_EQ(l[10],
              "0:1 | 6:C1R1 | 86:C2R1 | 92:C3R1 | 172:C4R1 | 180:C6R1 | 188:C8R1 | 196:C9R1 | 260:R1 | 275:C14R1");
    // 57 rows on the first page, the break's footer "CSTAPRC", the closing one "PDCIAFISCALRS"
    EXPECT_TRUE(l[10 + 56].startsWith("0:57 |")) << l[10 + 56].toStdString();
    EXPECT_EQ(l.last(), "0:CSTAPRC | 30:Versão.:1.01 | 195:Pág .: 1 ");
    EXPECT_TRUE(linhas(d.paginas[1])[3].startsWith("0:58 |"));
    EXPECT_EQ(linhas(d.paginas[1]).last(), "0:PDCIAFISCALRS | 30:Versão.:1.01 | 195:Pág .: 2 ");
}

TEST_F(AjudaProc, TheProcedureListsHeadingsJoinCodesAndNamesAndItsStatusColumnTheText)
{
    plataforma::ui::ModeloGrade g;
    gradeProcessos(g, 2);
    SelecaoDocumentacao s = base();
    s.CMBDOC_AST = QStringLiteral("SERVIÇO");
    s.LBLLAST = QStringLiteral("2");
    s.CMBDOC_TOPICO = QStringLiteral("BANCADA");
    s.LBLTOP = QStringLiteral("20");
    s.CMBDOC_PROCEDIMENTO = QStringLiteral("BANCADA TECNICA");
    s.LBLPRC = QStringLiteral("100");
    const QString codigo = CODIGO_AGRUPAMENTO_DOC(s);
    IMPRIMIR_LISTA_DOC(LISTA_DA_SELECAO(s.LBLPSE, codigo, s.CMBRELATORIO), s, codigo, g);
    const QStringList l = linhas(impressoras.ultimo().paginas[0]);
    // The headings start at index 4 in every list that has them, one line for each level chosen.
    EXPECT_EQ(l.mid(4, 3), QStringList({QString::fromUtf8("1:ASSUNTO .:2-SERVIÇO"), "1:TOPICO .:20-BANCADA",
                                        "1:PROCEDIMENTO .:100-BANCADA TECNICA"}));
    // Each heading pushes the column titles down by one line: index 6 with none, 7 with one, 8
    // with two and 9 with these three. The first row follows two lines below the titles, here at
    // index 11.
    EXPECT_EQ(l[9], "0:PSE | 7:PROCESSO | 86:CFS | 92:REVISAO | 104:CMS | 110:SPSE");
    // The value under SPSE comes from grid column 15, which holds the status text in the process
    // layout.
    EXPECT_EQ(l[11], "0:1 | 7:C1R1 | 86:C8R1 | 92:R1 | 104:M1 | 110:C15R1");
    EXPECT_EQ(l.last(), "0:RELPSE | 30:Versão.:1.01 | 195:Pág .: 1 ");
}

TEST_F(AjudaProc, TheFormsListEndsWithItsLegend)
{
    plataforma::ui::ModeloGrade g;
    g.setCols(12);
    g.setRows(2);
    // One form in the twelve columns of the forms layout, with nothing in the two cells for REV20
    // and REV21.
    const QStringList celulas{"141", "RME", "01/10/2026", "DEREC_FRMPSS_RME", "11", "SERVIÇO", "S", "OK",
                              "",    "",    "T",          "EM REPARO"};
    for (int c = 0; c < 12; ++c) g.setTextMatrix(1, c, celulas[c]);
    SelecaoDocumentacao s = base();
    s.LBLPSE = QStringLiteral("9976");
    s.CMBMODULO_CFS = QStringLiteral("SERVIÇO");
    s.LBLCODCMS = QStringLiteral("11");
    IMPRIMIR_LISTA_DOC(ListaDoc::Formularios, s, QStringLiteral("+CMS"), g);
    const QStringList l = linhas(impressoras.ultimo().paginas[0]);
    // This list joins the module's code and name in the heading, where the module and status list
    // prints the name alone.
    EXPECT_EQ(l[4], QString::fromUtf8("1:MODULO .:11-SERVIÇO"));
    EXPECT_EQ(l[7],
              "0:CFS | 8:FORMULARIO | 90:DT.REVISAO | 105:NOME FORMULARIO | 170:CMS | 176:MODULO | 225:REV18 | "
              "235:REV19 | 245:REV20 | 255:REV21 | 265:REV22");
    // An empty cell prints nothing at all, so the line goes from column 235 straight to 265. The
    // status in the grid's last column has no place in this list.
    EXPECT_EQ(l[9], QString::fromUtf8("0:141 | 8:RME | 90:01/10/2026 | 105:DEREC_FRMPSS_RME | 170:11 | 176:SERVIÇO | "
                                      "225:S | 235:OK | 265:T"));
    // The legend follows the last row directly, so its index moves with the number of rows
    // printed.
    EXPECT_EQ(l[10], QString::fromUtf8("1:REV18-IMPLANTAR REV19-IMPLANTADO REV20-CODIGO ERRO REV21-DOCUMENTAÇÃO "
                                       "REV22-TESTER"));
    EXPECT_EQ(l.last(), "0:RELPSE | 30:Versão.:1.01 | 195:Pág .: 1 ");
}

TEST_F(AjudaProc, TheChoiceSheetPrintsTheTreesFourBlocksOnOnePortraitSheet)
{
    // The eight values are four pairs of code and name, in the order subject, topic, procedure and
    // process. The last pair is empty to show that its block is printed all the same.
    IMPRIMIR_CAPA_PROCESSO({"2", QString::fromUtf8("SERVIÇO"), "20", "BANCADA", "100", "BANCADA TECNICA", "", ""});
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& d = impressoras.ultimo();
    ASSERT_EQ(d.paginas.size(), 1u);
    EXPECT_EQ(d.paginas[0].formato.orientacao, plataforma::impressao::RETRATO);
    EXPECT_EQ(d.paginas[0].formato.papel, plataforma::impressao::PAPEL_A4);
    const auto& p = d.paginas[0];
    const QStringList l = linhas(p);
    ASSERT_GE(l.size(), 30);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "15:MERIDANO 18");
    EXPECT_EQ(p.linha(1).at(0).fonte.tamanho, 26);
    EXPECT_TRUE(p.linha(1).at(0).fonte.negrito);
    EXPECT_EQ(l[2], "");
    EXPECT_TRUE(l[3].startsWith("1:---")) << l[3].toStdString();
    EXPECT_EQ(l[4], "25: DPSE-PROCESSOS DO SISTEMA MERIDANO");
    EXPECT_TRUE(l[5].startsWith("1:---"));
    EXPECT_EQ(l[6], "");
    // subject at 18 points with four empty lines after it
    EXPECT_TRUE(l[7].startsWith("1:---"));
    // A block is a ruled line, the code, the name, another ruled line and then empty lines. With
    // four empty lines a block takes eight lines, which puts the codes at 8, 16 and 24; the fifth
    // empty line after the procedure moves the process code to 33.
    EXPECT_EQ(l[8], "0:AST | 6:2");
    // The type gets smaller down the sheet, 18 points for the subject and 16 for the topic.
    EXPECT_EQ(p.linha(8).at(0).fonte.tamanho, 18);
    EXPECT_EQ(l[9], QString::fromUtf8("0:SERVIÇO"));
    EXPECT_TRUE(l[10].startsWith("1:---"));
    EXPECT_EQ(l.mid(11, 4), QStringList({"", "", "", ""}));
    EXPECT_EQ(l[16], "0:TOP | 6:20");
    EXPECT_EQ(p.linha(16).at(0).fonte.tamanho, 16);
    EXPECT_EQ(l[24], "0:PRC | 6:100");
    EXPECT_EQ(l[25], "0:BANCADA TECNICA");
    // five empty lines, then the process block with its empty code and name
    EXPECT_EQ(l.mid(27, 5), QStringList({"", "", "", "", ""}));
    // With an empty code only the label is left on the line, as an empty text leaves no run at
    // column 6.
    EXPECT_EQ(l[33], "0:PSE");
    EXPECT_TRUE(l.last().startsWith("1:---"));
    // The document must also have been closed, not just have its page filled.
    EXPECT_TRUE(d.encerrado);
}

}  // namespace
