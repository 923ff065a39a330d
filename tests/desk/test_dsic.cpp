// The correction register's rules at its procedures: the error summary and the occurrence view
// under their filters and orders, the error and the request as their pages show them, the status
// a position gives a request, the guarded links of an error to its request, the writers, and the
// two printouts.

#include "dsic_teste.h"

#include "desk/dsic.h"
#include "desk/impressos_dsic.h"

#include "core/passo_guardado.h"

#include "platform/db.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace suporte;

namespace {

using dsic_teste::Dsic;

// The rows' error numbers are kept in row order and repeats are not merged, so one comparison
// checks which rows a filter lets through, their order, and how many times an error appears.
QStringList numeros(const std::vector<desk::LinhaErro>& linhas)
{
    QStringList r;
    for (const auto& l : linhas) r << l.NR_ERRO;
    return r;
}

// The expected lists are read together: errors 5, 6 and 8 are what an unfiltered call gives, so a
// case with fewer numbers shows what its filter removed, and a case with the same three in another
// sequence shows its order.
TEST_F(Dsic, TheSummaryListsTheLiveErrorsNotClosedUnderEachFilterAndOrder)
{
    struct Caso {
        const char* nome;
        desk::FiltroErros filtro;
        QStringList esperados;
    };
    // The order is set before the case's own lambda runs, so a case that says nothing gets the
    // date order and a case that sets ORDEM overrides it.
    auto f = [](auto preencher) {
        desk::FiltroErros r;
        r.ORDEM = QStringLiteral("DATA EMISSAO");
        preencher(r);
        return r;
    };
    const Caso casos[] = {
        {"no filter: by the first occurrence's date, the closed one left out", f([](auto&) {}), {"5", "6", "8"}},
        {"module", f([](auto& r) { r.CMS = "11"; }), {"5", "6"}},
        {"form (reached through the error's process)", f([](auto& r) { r.CFS = "111"; }), {"5"}},
        {"user of the first occurrence", f([](auto& r) { r.CUS = "12"; }), {"5"}},
        {"a user code that is no number matches nothing", f([](auto& r) { r.CUS = "12a"; }), {}},
        {"the procedure's name, exactly", f([](auto& r) { r.ERRO = "GRAVAR_BANCADA"; }), {"6"}},
        {"an error code is no name", f([](auto& r) { r.ERRO = "K-0088-00004"; }), {}},
        {"the date takes no part", f([](auto& r) { r.DATA = "01/12/2026"; }), {"5", "6", "8"}},
        {"order by code", f([](auto& r) { r.ORDEM = "ERRO"; }), {"8", "6", "5"}},
        {"order USUARIO by the user code", f([](auto& r) { r.ORDEM = "USUARIO"; }), {"6", "5", "8"}},
        {"order by form (none first)", f([](auto& r) { r.ORDEM = "FORMULARIO"; }), {"8", "6", "5"}},
    };
    // EXPECT and not ASSERT: a failing case prints its name and the remaining cases still run.
    for (const Caso& c : casos) EXPECT_EQ(numeros(desk::CARREGAR_RESUMO_ERROS(c.filtro)), c.esperados) << c.nome;

    // the cells of a documented error, and of one whose process is not documented
    const auto linhas = desk::CARREGAR_RESUMO_ERROS(f([](auto&) {}));
    // The size has to be settled first, because the next checks index rows 0 and 2 directly.
    ASSERT_EQ(linhas.size(), 3u);
    // Thirteen cells in a fixed sequence: number, code, name, date, time, quantity, module, form,
    // process, procedure, topic, subject, status. The printed error list is fed rows laid out the
    // same way, so moving a cell here also shifts the columns on paper.
    EXPECT_EQ(linhas[0].celulas,
              (QStringList{"5", "S-0479-00052", "CARREGAR_GRIDERRO", "01/12/2026", "08:15:00", "3",
                           QStringLiteral("SERVIÇO"), "CORREIO INTERNO", "4890-CONSULTAR MENSAGENS",
                           "98111-CORREIO INTERNO", "0102-CORREIO", "0001-SISTEMA MERIDANO", "975-ERRO DE SISTEMA"}));
    // An error whose process has no documentation keeps its row. Its module is still given, while
    // the five cells from form to subject come out as empty text, so the status stays at the
    // thirteenth place.
    EXPECT_EQ(linhas[2].celulas, (QStringList{"8", "D-0144-00003", "INICIAR_TELA", "10/12/2026", "16:00:00", "1",
                                              "DEREC", "", "", "", "", "", "975-ERRO DE SISTEMA"}));
}

// Here a row is an occurrence and not an error, so an error number can repeat. The date also
// filters, which it does not do in the summary, and error 7, closed and absent from the summary,
// is listed.
TEST_F(Dsic, TheOccurrenceViewListsLiveOccurrencesOfClosedErrorsTooUnderTheirOwnUserAndDay)
{
    struct Caso {
        const char* nome;
        desk::FiltroErros filtro;
        QStringList esperados;
    };
    // No order is preset here, unlike in the summary's test. The cases that leave ORDEM empty
    // expect a single row or equal numbers, so none of them depends on a default order.
    auto f = [](auto preencher) {
        desk::FiltroErros r;
        preencher(r);
        return r;
    };
    const Caso casos[] = {
        {"the day of the occurrence, a closed error's included",
         f([](auto& r) {
             r.DATA = "02/12/2026";
             r.ORDEM = "ERRO";
         }),
         {"7", "5"}},
        {"the occurrence's user", f([](auto& r) { r.CUS = "12"; }), {"5", "5"}},
        {"the error's name; an occurrence not live is left out", f([](auto& r) { r.ERRO = "INICIAR_TELA"; }), {"8"}},
        {"the error's module", f([](auto& r) { r.CMS = "10"; }), {"8"}},
        {"the error's form", f([](auto& r) { r.CFS = "88"; }), {"6"}},
    };
    // The user filter is where repeats matter: user 12 has two occurrences of error 5, so the
    // expected list is 5 twice and not once.
    for (const Caso& c : casos) EXPECT_EQ(numeros(desk::CARREGAR_OCORRENCIAS_ERROS(c.filtro)), c.esperados) << c.nome;

    // one error's occurrences: the user cell needs a user code
    const auto doErro = desk::CARREGAR_OCORRENCIAS_DO_ERRO(QStringLiteral("5"));
    ASSERT_EQ(doErro.size(), 3u);
    QStringList usuarios, computadores;
    // The cells of an occurrence row are laid out differently from those of the summary: here 3 is
    // the form, 6 the user, 7 the workstation and 8 the process, while cell 3 of a summary row is
    // the date.
    for (const auto& l : doErro) {
        usuarios << l.celulas[6];
        computadores << l.celulas[7];
        EXPECT_EQ(l.celulas[8], "4890-CONSULTAR MENSAGENS");
        EXPECT_EQ(l.celulas[3], "CORREIO INTERNO");
    }
    // Both lists are sorted before comparing, so the check does not rest on the order in which the
    // occurrences arrive. The blank user of the occurrence without a user code sorts to the front.
    usuarios.sort();
    computadores.sort();
    EXPECT_EQ(usuarios, (QStringList{"", "12-TEC BRUNO", "12-TEC BRUNO"}));
    EXPECT_EQ(computadores, (QStringList{"ESTACAO01", "ESTACAO02", "ESTACAO03"}));
    EXPECT_TRUE(desk::CARREGAR_OCORRENCIAS_DO_ERRO(QStringLiteral("99")).empty());
    // "USUARIO" orders by the occurrence's user name: "SEM USUARIO" before "TEC BRUNO"
    desk::FiltroErros porUsuario;
    porUsuario.ERRO = QStringLiteral("CARREGAR_GRIDERRO");
    porUsuario.ORDEM = QStringLiteral("USUARIO");
    // The workstation identifies the row, since the three occurrences share one error number. The
    // one at the front is the occurrence without a user: its name takes part in the order even
    // though its user cell is blank.
    EXPECT_EQ(desk::CARREGAR_OCORRENCIAS_ERROS(porUsuario).front().celulas[7], "ESTACAO03");
    // An empty error number means no restriction and not an empty answer: six rows come back,
    // against three for error 5 and none for the unknown 99. A caller that wants nothing for a
    // blank field must not make the call.
    EXPECT_EQ(desk::CARREGAR_OCORRENCIAS_DO_ERRO(QString()).size(), 6u);
}

TEST_F(Dsic, TheRequestShowsItsFirstLinkedErrorByNumberAndItsDocumentation)
{
    // a second error linked to request 12, with a lower number
    executar(
        "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, ERRO, QTDE, SPS, SIT_REG, NR_DSIC) VALUES "
        "(3, 'X-1', 'OUTRO', 1, 976, 'E', 12)");
    // Read after the insert, so that request 12 has two linked errors, 6 and 3. Error 3 was added
    // last, and its being shown proves that the lowest number decides and not the order of
    // insertion.
    const auto s = desk::BUSCAR_SOLICITACAO_DSIC(QStringLiteral("12"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NR_ERRO.texto(), "3");
    // The inserted error 3 was given neither module nor process, yet the module, form, procedure
    // and topic are filled: they follow the request's own documentation and not the error shown
    // beside it.
    EXPECT_EQ(s->CMS.texto(), "11");
    EXPECT_EQ(s->NOME_MODULO.texto(), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(s->FORMULARIO.texto(), "BANCADA TECNICA");
    EXPECT_EQ(s->PRC.texto(), "88101");
    EXPECT_EQ(s->NOME_TOPICO.texto(), "BANCADA");
    EXPECT_EQ(s->ASSUNTO.texto(), QStringLiteral("SERVIÇO"));
    EXPECT_EQ(s->SEL.texto(), "BANCADA DO TECNICO");
    EXPECT_EQ(s->STATUS_PROCESSO.texto(), "60%-AGUARDA TESTES");
    EXPECT_EQ(s->STATUS.texto(), "947-DSIC-URGENTE");
    EXPECT_EQ(s->SPS.texto(), "947");

    // a request of no live row, or no number, is not shown; the number lookup sees any row
    executar("UPDATE meridano_dsic SET SIT_REG = 'X' WHERE NR_DSIC = 13");
    EXPECT_FALSE(desk::BUSCAR_SOLICITACAO_DSIC(QStringLiteral("13")));
    // A malformed number gives an empty answer and no exception, so a page can pass on what was
    // typed.
    EXPECT_FALSE(desk::BUSCAR_SOLICITACAO_DSIC(QStringLiteral("1x")));
    // ASSERT, because the next line dereferences the result. Request 13 has just been given
    // SIT_REG 'X', and the lookup by number still finds it while the page's lookup does not.
    ASSERT_TRUE(desk::BUSCAR_DSIC_NUMERO(QStringLiteral("13")));
    EXPECT_EQ(desk::BUSCAR_DSIC_NUMERO(QStringLiteral("13"))->IDtDSIC.texto(), "3");
    // A decimal comma makes the text no number at all: it is not shortened to 12, which would
    // bring up an existing request.
    EXPECT_FALSE(desk::BUSCAR_DSIC_NUMERO(QStringLiteral("12,5")));
    // the live request of a process and kind
    EXPECT_EQ(desk::BUSCAR_DSIC_PROCESSO(QStringLiteral("8801"), QStringLiteral("1")), 12);
    // The kind is part of the match: the same process that answers 12 for kind 1 has no live
    // request of kind 3.
    EXPECT_FALSE(desk::BUSCAR_DSIC_PROCESSO(QStringLiteral("8801"), QStringLiteral("3")));

    // the error page's error, closed ones too, with the procedure reached through its process
    const auto e = desk::BUSCAR_ERRO_DSIC(QStringLiteral("7"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->STATUS.texto(), "ENCERRADO");
    EXPECT_EQ(e->CFS.texto(), "111");
    EXPECT_EQ(e->NOME_PROCEDIMENTO.texto(), "CORREIO INTERNO");
    // Error 8 points at process 9999, which has no documentation. The error is still returned with
    // its process number, and the fields that come through the documentation are null here, where
    // the summary shows empty text.
    const auto semDoc = desk::BUSCAR_ERRO_DSIC(QStringLiteral("8"));
    ASSERT_TRUE(semDoc);
    EXPECT_EQ(semDoc->PSE.texto(), "9999");
    EXPECT_TRUE(semDoc->SEL.ehNulo());
    EXPECT_TRUE(semDoc->PRC.ehNulo());
    EXPECT_FALSE(desk::BUSCAR_ERRO_DSIC(QStringLiteral("99")));
}

// The status is worked out from the position's type and priority texts alone. The request's
// current status is not an argument, so a lower choice brings it down: BAIXA gives 946 even for a
// request standing at 949.
TEST_F(Dsic, APositionSetsThePriorityChosenAtThatMomentHigherOrLower)
{
    struct Caso {
        const char* tipo;
        const char* prioridade;
        std::optional<long long> esperado;
    };
    // the same choices on requests standing at 946, 949 or closed: the status follows the choice
    const Caso casos[] = {
        {"ADICIONAR POSIÇÃO DSIC", "BAIXA", 946},
        {"ADICIONAR POSIÇÃO DSIC", "MEDIA", 947},
        {"ADICIONAR POSIÇÃO DSIC", "ALTA", 948},
        {"ADICIONAR POSIÇÃO DSIC", "SUPER ALTA", 949},
        {"ENCERRAR POSIÇÃO DSIC", "BAIXA", 999},
        {"", "ALTA", std::nullopt},
    };
    // The texts go through fromUtf8 because the types contain accented letters, and the procedure
    // has to receive the exact text. Closing gives 999 whatever the priority, and an empty type
    // gives no status, the value that leaves a request's status alone when it is updated.
    for (const Caso& c : casos)
        EXPECT_EQ(desk::STATUS_DA_POSICAO(QString::fromUtf8(c.tipo), QString::fromUtf8(c.prioridade)), c.esperado)
            << c.tipo << " " << c.prioridade;
    // The reverse direction covers the four priority statuses: 948 gives back ALTA, while the
    // closing status 999 carries no priority and so has no answer.
    EXPECT_EQ(desk::PRIORIDADE_DO_STATUS(Valor(948)), QStringLiteral("ALTA"));
    EXPECT_FALSE(desk::PRIORIDADE_DO_STATUS(Valor(999)));
    // The kind is recognised from its full text, abbreviation and description together. The
    // abbreviation alone gives no kind, so callers must pass the whole text.
    EXPECT_EQ(desk::TIPO_DSIC_DO_TEXTO(QStringLiteral("RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA")), "2");
    EXPECT_FALSE(desk::TIPO_DSIC_DO_TEXTO(QStringLiteral("RCFI")));
}

TEST_F(Dsic, ANewRequestStoresItsValuesWithEmptyOnesAsNullAndAnswersItsOwnKey)
{
    // The module and the details are left unset on purpose: they are the fields read back below to
    // see that an empty value is stored as null and not as empty text or zero.
    desk::NovaDsic d;
    d.IDtDSIC = "3";
    d.PSE = "7004";
    d.PRC = "88101";
    d.TITULO = "PDS-ENVIAR";
    d.CUS = "11";
    d.SPS = 948;
    d.DT_EM = QDate(2026, 12, 16);
    d.HR_EM = QTime(9, 30, 5);
    const long long nr = desk::INCLUIR_MERIDANO_DSIC(d);
    // The answer is the new row's own number, the next after the existing 12 and 13. The row is
    // then read back by that key, so a wrong answer would also fail the checks that follow.
    EXPECT_EQ(nr, 14);
    const auto rs = consultar("SELECT * FROM meridano_dsic WHERE NR_DSIC = ?", {nr});
    EXPECT_EQ(rs["IDtDSIC"].inteiro(), 3);
    EXPECT_TRUE(rs["CMS"].ehNulo());
    EXPECT_TRUE(rs["DESCRICAO_DSIC"].ehNulo());
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(rs["HR_EM"].texto(), "09:30:05");
    EXPECT_EQ(rs["SPS"].inteiro(), 948);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");

    // a code that is no number is refused, never stored as something else
    d.PSE = "70O4";
    // The process code has the letter O in place of a zero. Everything else in the structure is
    // unchanged from the insert that succeeded, so the refusal can come from this field alone.
    EXPECT_THROW(desk::INCLUIR_MERIDANO_DSIC(d), ErroExecucao);
    // Requests 12 and 13 plus the 14 stored above: the refused insert left no row behind.
    EXPECT_EQ(contar("meridano_dsic"), 3);
}

// The guarded writes take the status the page had loaded. If the row has moved on, the surrounding
// step answers false, shows the message and keeps nothing of what was written inside it.
TEST_F(Dsic, LinkingAndClosingAnErrorWriteOnlyWhileItStandsAtTheStatusLoaded)
{
    // linked: 975 → 976 with the request's number
    EXPECT_TRUE(core::PASSO_GUARDADO([] { desk::VINCULAR_ERRO_DSIC(5, Valor("975"), 14); }));
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', NR_DSIC) FROM meridano_erro WHERE NR_ERRO = 5"), "976/14");

    // another workstation closed error 6 after it was shown at 976: nothing is written, the
    // user is told
    executar("UPDATE meridano_erro SET SPS = 999 WHERE NR_ERRO = 6");
    // The message is announced before the step runs, since the step itself shows it when the guard
    // fails.
    mensagens.esperar(core::MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    // The order inside the step matters to the test. The request's update comes first and its
    // guard holds, as 12 stands at 947; the error's closing then fails, because error 6 is at 999
    // and not 976. The first write therefore has to be undone with the second.
    EXPECT_FALSE(core::PASSO_GUARDADO([] {
        desk::ATUALIZAR_MERIDANO_DSIC(12, Valor("947"), QStringLiteral("NOVO DETALHE"), 999);
        desk::ENCERRAR_ERRO_DSIC(6, Valor("976"));
    }));
    // Had the first write survived, this would read 999/NOVO DETALHE. A request closed while its
    // error was refused is the half-done state the step prevents.
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', DESCRICAO_DSIC) FROM meridano_dsic WHERE NR_DSIC = 12"),
              "947/A BANCADA NAO GRAVA");

    // the request moved meanwhile: its position is not written either
    mensagens.esperar(core::MSG_STATUS_ALTERADO, ui::OK_SOMENTE | ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    // The guard compares for equality and does not rank: request 12 stands at 947, so a page that
    // loaded 946 is refused and 948 is not written.
    EXPECT_FALSE(core::PASSO_GUARDADO([] { desk::ATUALIZAR_MERIDANO_DSIC(12, Valor("946"), QString(), 948); }));
    EXPECT_EQ(valor("SELECT SPS FROM meridano_dsic WHERE NR_DSIC = 12"), "947");

    // an empty details text keeps the stored one; no status leaves the status
    EXPECT_TRUE(core::PASSO_GUARDADO([] { desk::ATUALIZAR_MERIDANO_DSIC(12, Valor("947"), QString(), std::nullopt); }));
    // The step succeeded although it had neither text nor status to change. An empty text
    // therefore cannot be used to erase the stored details.
    EXPECT_EQ(valor("SELECT CONCAT(SPS, '/', DESCRICAO_DSIC) FROM meridano_dsic WHERE NR_DSIC = 12"),
              "947/A BANCADA NAO GRAVA");
}

TEST_F(Dsic, TheProcessStatusIsWrittenWithTheDayAsADateAndItsCodeOnlyWhenGiven)
{
    // Without a code the date is still written. Process 8801 keeps its stored code 7 and process
    // 7004 takes 11, and both get the new day.
    desk::ATUALIZAR_STATUS_PROCESSO(8801, std::nullopt, QDate(2026, 12, 16));
    desk::ATUALIZAR_STATUS_PROCESSO(7004, 11, QDate(2026, 12, 16));
    const auto rs =
        consultar("SELECT PSE, IDPSE, DATA FROM meridano_doc_pse_processo WHERE PSE IN (8801, 7004) ORDER BY PSE");
    // The rows are ordered by process, so the first is 7004 and the second 8801, the reverse of
    // the order in which they were written.
    EXPECT_EQ(rs["IDPSE"].inteiro(), 11);
    EXPECT_EQ(rs["DATA"].data(), QDate(2026, 12, 16));
    // The result set is const and advancing moves its cursor, so the second row is reached through
    // a copy.
    auto segundo = rs;
    segundo.moveNext();
    EXPECT_EQ(segundo["IDPSE"].inteiro(), 7);
    EXPECT_EQ(segundo["DATA"].data(), QDate(2026, 12, 16));

    desk::INCLUIR_POSICAO_DSIC(12, QStringLiteral("EM ANALISE"), QStringLiteral("11"), QDate(2026, 12, 16),
                               QTime(9, 30));
    EXPECT_EQ(valor("SELECT CONCAT(NR_DSIC, '/', POSICAO_DSIC, '/', CUS, '/', DT_EM, '/', HR_EM, '/', SIT_REG) "
                    "FROM meridano_dsic_pds_arqposicao"),
              "12/EM ANALISE/11/2026-12-16/09:30:00/E");
    // the users' lookups see active users only
    EXPECT_EQ(desk::BUSCAR_CODIGO_USUARIO_ATIVO(QStringLiteral("TEC BRUNO")), "12");
    // A name that belongs to no active user gives empty text, while the lookup by code below gives
    // no value at all. Callers have to test the two differently.
    EXPECT_EQ(desk::BUSCAR_CODIGO_USUARIO_ATIVO(QStringLiteral("TEC CARLA")), "");
    EXPECT_FALSE(desk::BUSCAR_NOME_USUARIO_ATIVO(QStringLiteral("13")));
    // An empty last part adds no trailing dash.
    EXPECT_EQ(desk::LINHA_AUTOR(QStringLiteral("SUP ANA"), QStringLiteral("16/12/2026"), QString()),
              "SUP ANA-16/12/2026");
}

// ---------------------------------------------------------------------------------------------
// The printouts

class ImpressosDsic : public Dsic {
protected:
    // This replaces the base fixture's SetUp, so that one has to be called explicitly, and first.
    // The printer is then installed for the print procedures to write to.
    void SetUp() override
    {
        Dsic::SetUp();
        impressoras.instalar({QStringLiteral("HP")});
    }
    // Every line of a page, "column:text" runs.
    static QStringList linhas(const ImpressorasTeste::Pagina& p)
    {
        QStringList r;
        // A page line's position in the list is its line number on the page, so the tests can
        // index the second line or take the last one as the foot of the page.
        for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
        return r;
    }
    // Looks for a fragment inside any line, where contains on the list wants a whole line. It
    // suits absences, and rows of which only one run matters.
    static bool tem(const QStringList& l, const QString& trecho)
    {
        for (const QString& s : l)
            if (s.contains(trecho)) return true;
        return false;
    }
};

TEST_F(ImpressosDsic, TheRequestDocumentPrintsTheLinesOfItsKind)
{
    // One structure holds data for both the error lines and the implementation lines, so a line
    // missing from a kind is missing because of the kind and not for lack of a value. The
    // procedure and form are left unset, to show that their lines disappear.
    desk::DocumentoDsic d;
    d.EMPRESA = "OFICINA MODELO LTDA";
    d.NR_DSIC = "14";
    d.NR_ERRO = "5";
    d.ERRO = "CARREGAR_GRIDERRO";
    d.TITULO = "PDS-ENVIAR PEÇAS";
    d.STATUS_PDS = "00%-PROCESSO NOVO";
    d.PRIORIDADE = "ALTA";
    d.ASSUNTO = "SISTEMA MERIDANO";
    d.TOP = "102";
    d.TOPICO = "CORREIO";
    d.PSE = "4890";
    d.PROCESSO = "CONSULTAR MENSAGENS";
    d.CMS = "11";
    d.MODULO = QStringLiteral("SERVIÇO");
    d.DETALHE = "PRIMEIRA LINHA\nSEGUNDA LINHA";
    struct Caso {
        const char* tipo;
        QStringList presentes, ausentes;
    };
    // The texts that must be present are whole lines, starting column and trailing spaces
    // included; those that must be absent are fragments. Kind 1 is headed by the error's number,
    // kind 3 by the request's, and kind 2 prints neither heading nor details, even though the
    // details are filled.
    const Caso casos[] = {
        {"1",
         {QStringLiteral("0:CORREÇOES DE ERROS DO SISTEMA MERIDANO - NR ERRO >> 5"), "0:ERRO >> CARREGAR_GRIDERRO",
          "0:DETALHES DO ERRO  ", "0:PRIMEIRA LINHA", "0:SEGUNDA LINHA"},
         {"PDS >> ", "STATUS PROCESSO"}},
        {"3",
         {QStringLiteral("0:IMPLANTAÇÃO DO SISTEMA MERIDANO - NR DSIC >> 14"),
          QStringLiteral("0:PDS >> PDS-ENVIAR PEÇAS"), "0:STATUS PROCESSO >> 00%-PROCESSO NOVO",
          QStringLiteral("0:DETALHES DA IMPLANTAÇÃO  "), "0:SEGUNDA LINHA"},
         {"NR ERRO", "DETALHES DO ERRO"}},
        {"2", {}, {"NR ERRO", "NR DSIC >>", "DETALHES", "PRIMEIRA LINHA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        d.IDtDSIC = QString::fromLatin1(c.tipo);
        // The printer collects documents, so it is emptied before each case; otherwise the count
        // of one below would fail from the second kind on.
        impressoras.limpar();
        desk::IMPRIMIR_DOCUMENTO_DSIC(d);
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const auto& doc = impressoras.ultimo();
        ASSERT_EQ(doc.paginas.size(), 1u);
        EXPECT_EQ(doc.paginas[0].formato.orientacao, impressao::RETRATO);
        // The header line expected below holds a fixed date and time, so the test depends on the
        // clock standing at 16/12/2026 09:30:00.
        const QStringList l = linhas(doc.paginas[0]);
        // the common lines: header, title with the number, priority, documentation, module, the
        // observation line; a documentation line without its text is left out
        for (const QString& comum :
             {QStringLiteral("0:OFICINA MODELO LTDA | 80:MERIDANO18 | 98:16/12/2026  09:30:00"),
              QStringLiteral("5:DSIC-SISTEMA MERIDANO18  | 58:14"), QStringLiteral("0:PRIORIDADE-> ALTA"),
              QStringLiteral("0:ASSUNTO .:SISTEMA MERIDANO"), QStringLiteral("0:TÓPICO .:102 - CORREIO"),
              QStringLiteral("0:PROCESSO .:4890-CONSULTAR MENSAGENS"),
              QStringLiteral("0:MODULO DO SISTEMA .:11-SERVIÇO"),
              QStringLiteral("0:SISTEMA MERIDANO - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES ")})
            EXPECT_TRUE(l.contains(comum)) << comum.toStdString() << "\n" << l.join("\n").toStdString();
        EXPECT_FALSE(tem(l, "PROCEDIMENTO .:"));
        EXPECT_FALSE(tem(l, "FORMULARIO DO SISTEMA"));
        for (const QString& p : c.presentes)
            EXPECT_TRUE(l.contains(p)) << p.toStdString() << "\n" << l.join("\n").toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(tem(l, a)) << a.toStdString();
    }
    // the details in regular type under a bold heading
    d.IDtDSIC = "1";
    impressoras.limpar();
    desk::IMPRIMIR_DOCUMENTO_DSIC(d);
    // Fonts do not appear in the joined lines, so the single runs are examined. A run that is
    // absent is passed over here; that these texts are printed is checked by the kind 1 case
    // above. The heading is matched by its beginning because it ends with the error's number.
    for (const auto& t : impressoras.ultimo().paginas[0].trechos) {
        if (t.texto == QLatin1String("DETALHES DO ERRO  ")) {
            EXPECT_TRUE(t.fonte.negrito);
        }
        if (t.texto == QLatin1String("PRIMEIRA LINHA")) {
            EXPECT_FALSE(t.fonte.negrito);
        }
        if (t.texto.startsWith(QStringLiteral("CORREÇOES"))) {
            EXPECT_EQ(t.fonte.tamanho, 14);
        }
    }
}

// A row whose cells are all longer than their columns, in each column set: every cut cell ends in
// the cut's mark, the subject's code kept to three places and the mark.
TEST_F(ImpressosDsic, TheErrorListCutsEachCellLongerThanItsColumnWithTheMark)
{
    // The lengths are chosen to overflow both column sets: this name has 41 characters for 30
    // places, the module 41 for 25, the form 57 for 40 and the process 84 for 60 or 40.
    const QString erro = QStringLiteral("CARREGAR_GRIDERRO_COM_UM_NOME_MUITO_LONGO");
    const QString modulo = QStringLiteral("SERVIÇO DE ASSISTENCIA TECNICA AUTORIZADA");
    const QString formulario = QStringLiteral("CORREIO INTERNO DO SISTEMA COM O NOME DO FORMULARIO LONGO");
    const QString processo =
        QStringLiteral("4890-CONSULTAR MENSAGENS DO CORREIO INTERNO COM UM NOME DE PROCESSO AINDA MAIS LONGO");
    struct Caso {
        const char* selecao;
        int modulo, formulario, processo, tamanhoProcesso;
    };
    // The two selections differ in where module, form and process start and in how much of the
    // process is kept. The error's name at column 30 and the subject at 305 are the same in both.
    for (const Caso& c : {Caso{"GERAL", 125, 150, 200, 60}, Caso{"+MODULO", 130, 180, 230, 40}}) {
        SCOPED_TRACE(c.selecao);
        desk::ListaErros l;
        l.EMPRESA = "OFICINA MODELO LTDA";
        l.SELECAO_RELATORIO = c.selecao;
        l.linhas.push_back({"1",
                            {"1", "S-0479-00001", erro, "01/12/2026", "08:15:00", "3", modulo, formulario, processo,
                             "98111-CORREIO INTERNO", "0102-CORREIO", "123456-SISTEMA MERIDANO", "975"}});
        impressoras.limpar();
        desk::RELATORIO_CONSULTA_ERROS(l);
        QString linha;
        // The row is found by its code at column 10. If it were not printed, the line would stay
        // empty and the checks below would have no cell to find.
        for (const QString& t : linhas(impressoras.ultimo().paginas[0]))
            if (t.contains(QStringLiteral("10:S-0479-00001"))) linha = t;
        // The helper answers a text, and an empty one is the pass, so a failure shows that text in
        // the test's output.
        EXPECT_EQ(suporte::corteSemMarca(linha, 30, erro, 30), QString());
        EXPECT_EQ(suporte::corteSemMarca(linha, c.modulo, modulo, 25), QString());
        EXPECT_EQ(suporte::corteSemMarca(linha, c.formulario, formulario, 40), QString());
        EXPECT_EQ(suporte::corteSemMarca(linha, c.processo, processo, c.tamanhoProcesso), QString());
        EXPECT_EQ(suporte::corteSemMarca(linha, 305, QStringLiteral("123456"), 3), QString());
    }
}

TEST_F(ImpressosDsic, TheErrorListBreaksItsPageAfterSixtyRowsAndChoosesItsColumnsByTheFilters)
{
    desk::ListaErros l;
    l.EMPRESA = "OFICINA MODELO LTDA";
    l.MODULO = QStringLiteral("SERVIÇO");
    l.CONTAGEM = "Foram selecionados >> 61 Items";
    l.SELECAO_RELATORIO = "GERAL";
    // One row more than a page holds. The codes are padded to five digits, as in S-0479-00007, so
    // each is unique and a search for row 61 cannot match another row.
    for (int i = 1; i <= 61; ++i)
        l.linhas.push_back({QString::number(i),
                            {QString::number(i), QStringLiteral("S-0479-%1").arg(i, 5, 10, QLatin1Char('0')),
                             "CARREGAR_GRIDERRO_COM_UM_NOME_MUITO_LONGO", "01/12/2026", "08:15:00", "3",
                             QStringLiteral("SERVIÇO"), "CORREIO INTERNO", "4890-CONSULTAR MENSAGENS",
                             "98111-CORREIO INTERNO", "0102-CORREIO", "0001-SISTEMA MERIDANO", "975"}});
    desk::RELATORIO_CONSULTA_ERROS(l);
    const auto& doc = impressoras.ultimo();
    ASSERT_EQ(doc.paginas.size(), 2u);
    EXPECT_EQ(doc.paginas[0].formato.orientacao, impressao::PAISAGEM);
    const QStringList p1 = linhas(doc.paginas[0]), p2 = linhas(doc.paginas[1]);
    EXPECT_TRUE(p1.contains(QStringLiteral("15:CONSULTA DE ERROS -SISTEMA MERIDANO"))) << p1.join("\n").toStdString();
    EXPECT_TRUE(p1.contains(QStringLiteral("0:SERVIÇO")));
    EXPECT_TRUE(p1.contains(QStringLiteral("0:Foram selecionados >> 61 Items")));
    // the second column set: date at 90, the process cut to 60, the procedure and topic by their
    // whole codes, the subject's to 4
    EXPECT_TRUE(
        p1.contains(QStringLiteral("0:Nr | 10:CODIGO | 30:ERRO | 90:DATA | 105:HORA | 125:MODULO | 150:FORMULARIO | "
                                   "200:PROCESSO | 285:PRC | 295:TOP | 305:AST")))
        << p1.join("\n").toStdString();
    EXPECT_TRUE(
        p1.contains(QStringLiteral("0:60 | 10:S-0479-00060 | 30:CARREGAR_GRIDERRO_COM_UM_NOME_… | 90:01/12/2026 | "
                                   "105:08:15:00 | 125:SERVIÇO | 150:CORREIO INTERNO | 200:4890-CONSULTAR MENSAGENS | "
                                   "285:98111 | 295:0102 | 305:0001")))
        << p1.join("\n").toStdString();
    EXPECT_FALSE(tem(p1, "10:S-0479-00061"));
    // page 1 ends with its footer, row 61 opens page 2 under the column headings
    const qsizetype rodape = p1.indexOf(QRegularExpression(QStringLiteral("^0:0051-RDPDFISCALRSNF .*195:Pág .: 1 $")));
    // A missing footer fails here too: indexOf would answer -1, which is never the index of the
    // last line.
    EXPECT_EQ(rodape, p1.size() - 1) << p1.join("\n").toStdString();
    // The headings are on the second line of the page, index 1. The report's title belongs to the
    // first page and is not repeated, so a continuation page starts its rows sooner.
    EXPECT_TRUE(p2[1].startsWith(QLatin1String("0:Nr | 10:CODIGO"))) << p2.join("\n").toStdString();
    EXPECT_TRUE(tem(p2, "10:S-0479-00061"));
    EXPECT_FALSE(tem(p2, "CONSULTA DE ERROS"));
    EXPECT_TRUE(p2.last().contains(QStringLiteral("195:Pág .: 2 ")));

    // the module filter alone takes the first column set
    l.SELECAO_RELATORIO = "+MODULO";
    // One row is enough to see the headings, and the printer is emptied so that the last document
    // is the new one.
    l.linhas.resize(1);
    impressoras.limpar();
    desk::RELATORIO_CONSULTA_ERROS(l);
    const QStringList m = linhas(impressoras.ultimo().paginas[0]);
    EXPECT_TRUE(tem(m, QStringLiteral("100:DATA | 115:HORA | 130:MODULO | 180:FORMULARIO | 230:PROCESSO")))
        << m.join("\n").toStdString();

    struct Caso {
        const char *cms, *cfs, *cus, *esperado;
    };
    // The name is built in the fixed order module, form, user, from the codes that are not empty,
    // and is GERAL when all three are. The report chooses its columns by this text, so a change in
    // the wording has to be made in both procedures.
    for (const Caso& c :
         {Caso{"", "", "", "GERAL"}, Caso{"11", "", "", "+MODULO"}, Caso{"11", "", "12", "+MODULO+USUARIO"},
          Caso{"11", "88", "12", "+MODULO+FORMULARIO+USUARIO"}, Caso{"", "88", "", "+FORMULARIO"}})
        EXPECT_EQ(desk::IDENTIFICAR_RELATORIO(c.cms, c.cfs, c.cus), c.esperado);
}

}  // namespace
