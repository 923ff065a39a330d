// The internal mail's rules at the procedures: the mailbox views and orders, the message writer,
// the read/archive log, the city and postal-code lookups and the party search.

#include "correio_teste.h"

#include "desk/correio.h"
#include "desk/pesquisa_razao.h"

#include "services/cep.h"

using namespace desk;
using namespace suporte;
using plataforma::Valor;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. The rows
// they look up without inserting them, such as party 301 or postal code 13000-000, come from that
// fixture.
class CorreioProc : public correio_teste::Correio {};

// Reduces the rows to their message numbers in the order received, so one comparison checks both
// which messages a view lists and how they are sorted.
QStringList numeros(const std::vector<LinhaCorreio>& linhas)
{
    QStringList r;
    for (const LinhaCorreio& l : linhas) r << l.NR_MSG;
    return r;
}

TEST_F(CorreioProc, TheStatusOfEachActionWord)
{
    struct Caso {
        const char* acao;
        std::optional<long long> sps;
    };
    // INCLUIR, LER and ARQUIVAR each move a message to a status. EXCLUIR has none, because a
    // deletion is marked in SIT_REG and leaves SPS alone, and a word with no status answers
    // nullopt rather than 0.
    const Caso casos[] = {{"INCLUIR", 925},          {"LER", 926},          {"ARQUIVAR", 928},
                          {"EXCLUIR", std::nullopt}, {"SEL", std::nullopt}, {"", std::nullopt}};
    for (const Caso& c : casos) EXPECT_EQ(STATUS_DA_ACAO(c.acao), c.sps) << c.acao;
}

TEST_F(CorreioProc, TheMailboxListsTheUsersLiveMessagesOfTheViewInTheOrderChosen)
{
    // The writers' names are out of step with the insertion order and the subjects. By NOME the
    // order is BIA, CAIO, DORA, ZECA, so lida, arquivada, semStatus, nova; by subject nova would
    // come second, and by number first. A wrong sort column therefore shows.
    const QString nova = QString::number(mensagem(11, 925, "1-NORMAL", "B NOVA", "ZECA"));
    const QString lida = QString::number(mensagem(11, 926, "2-URGENTE", "A LIDA", "BIA"));
    const QString arquivada = QString::number(mensagem(11, 928, "3-SUPER URGENTE", "C ARQ", "CAIO"));
    const QString semStatus = QString::number(mensagem(11, 0, "1-NORMAL", "D SEM", "DORA"));
    // These two must stay out of every list: one is deleted (SIT_REG X), the other belongs to user
    // 12. Both are written by ANA, so under NOME either would come first if it slipped in.
    mensagem(11, 925, "1-NORMAL", "EXCLUIDA", "ANA", "X");
    mensagem(12, 925, "1-NORMAL", "DE OUTRO", "ANA");
    struct Caso {
        const char* visao;
        const char* ordem;
        QString nr;
        QStringList esperadas;
    };
    // An empty nr lists the whole view. The pending view leaves semStatus out because in SQL a
    // comparison of Null with 928 is not true, not even "different from"; only 926 (BIA) and 925
    // (ZECA) remain.
    const Caso casos[] = {
        {"MENSAGEM MOVAS", "NOME", {}, {nova}},
        {"MENSAGEM LIDAS", "NOME", {}, {lida}},
        {"MENSAGEM ARQUIVADAS", "NOME", {}, {arquivada}},
        // pending: every status but 928; Null is no status at all
        {"MENSAGEM PENDENTE", "NOME", {}, {lida, nova}},
        {"TODAS MENSAGEM", "NOME", {}, {lida, arquivada, semStatus, nova}},
        {"SELECIONAR MENSAGEM", "NOME", {}, {lida, arquivada, semStatus, nova}},
        // the message the screen holds: only it, and only when the view takes it
        {"TODAS MENSAGEM", "NOME", lida, {lida}},
        {"MENSAGEM MOVAS", "NOME", lida, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.visao) + " / " + c.ordem + " / " + c.nr.toStdString());
        // The filter's fields are, in order, the user, the message held, the view and the sort
        // order. The user is text, so an empty or non-numeric one can reach the procedure.
        EXPECT_EQ(numeros(CARREGAR_CAIXA_CORREIO({"11", c.nr, c.visao, c.ordem})), c.esperadas);
    }
    // without a user there is no mailbox, not everybody's mail
    EXPECT_TRUE(CARREGAR_CAIXA_CORREIO({"", {}, "TODAS MENSAGEM", "NOME"}).empty());
    // A user code that is not a plain number gives an empty mailbox. If the text became part of
    // the condition, its OR would list the messages of all users.
    EXPECT_TRUE(CARREGAR_CAIXA_CORREIO({"11 OR 1=1", {}, "TODAS MENSAGEM", "NOME"}).empty());
}

// A mailbox row shows who wrote the message as its sender, never the reader's own name that the
// row's NOME_EMITENTE (the recipient label the writer saw) holds.
TEST_F(CorreioProc, AMailboxRowShowsItsPositionAndIsPaintedByItsPriority)
{
    // Status 928 is given on purpose: the archived message still reads "MSG LIDA" in SITUACAO,
    // while STATUS_MSG carries the priority text and not the status code.
    mensagem(11, 928, "2-URGENTE", "ARQUIVADA");
    const auto linhas = CARREGAR_CAIXA_CORREIO({"11", {}, "TODAS MENSAGEM", "NOME"});
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaCorreio& l = linhas[0];
    EXPECT_EQ(QStringList({l.STATUS_MSG, l.EMITENTE, l.DT_EM, l.HR_EM, l.ASSUNTO, l.SITUACAO, l.NOME_REDATOR}),
              QStringList({"2-URGENTE", "TEC BRUNO", "15/12/2026", "08:00:00", "ARQUIVADA", "MSG LIDA", "TEC BRUNO"}));
    // Packs a colour with red in the lowest byte, then green, then blue. Pure green is 256 * 255 =
    // 65280, and rgb(128, 255, 255) is 128 + 65280 + 16711680 = 16777088. Swapping red and blue
    // would give another number.
    auto rgb = [](long long r, long long g, long long b) { return r + 256 * g + 65536 * b; };
    struct Caso {
        const char* texto;
        long long cor;
    };
    // The three known priority texts have their own colours; an empty text and an unknown one such
    // as "4-OUTRA" share the fallback, which differs from the super urgent colour only in green
    // and blue (192 against 128).
    const Caso casos[] = {{"1-NORMAL", rgb(0, 255, 0)},
                          {"2-URGENTE", rgb(128, 255, 255)},
                          {"3-SUPER URGENTE", rgb(255, 128, 128)},
                          {"", rgb(255, 192, 192)},
                          {"4-OUTRA", rgb(255, 192, 192)}};
    for (const Caso& c : casos) EXPECT_EQ(COR_PRIORIDADE(c.texto), c.cor) << c.texto;
}

TEST_F(CorreioProc, ASavedMessageIsToldByNumberRecipientAndStatus)
{
    struct Caso {
        const char* sps;
        const char* aviso;
    };
    // The status part is looked up by code: 925 gains its description after a hyphen, an unknown
    // code stands alone, and an empty one leaves the sentence ending in "STATUS " with its
    // trailing blank.
    const Caso casos[] = {
        {"925", "MENSAGEM Nº 7 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA"},
        {"99999", "MENSAGEM Nº 7 SALVA PARA TEC BRUNO - STATUS 99999"},  // a code without its text
        {"", "MENSAGEM Nº 7 SALVA PARA TEC BRUNO - STATUS "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AVISO_MENSAGEM_SALVA(7, "TEC BRUNO", QString::fromUtf8(c.sps)), QString::fromUtf8(c.aviso)) << c.sps;
}

TEST_F(CorreioProc, ANewMessageKeepsEveryCharacterAndStoresEmptyFieldsAsNull)
{
    NovaMensagem m;
    m.cUS_Dest = "12";
    m.TIPO_REMETENTE = "USUARIO SELECIONADO";
    m.NOME_REDATOR = "SUP ANA";
    m.NOME_EMITENTE = "TEC BRUNO";
    // The subject and the text hold characters with a meaning in SQL literals or LIKE patterns: a
    // quote, backslashes, % and _. They must come back unchanged, so they may be neither escaped
    // twice nor stripped. The doubled backslashes are C++ notation for single ones.
    m.ASSUNTO = "CLIENTE D'AVILA";
    m.TEXTO = "C:\\PASTA\\ARQ 100% _OK_";
    m.sMSG = "2";
    m.CUS = "11";
    m.SPS = "925";
    m.DT_EM = QDate(2026, 12, 16);
    m.HR_EM = QTime(9, 30, 5);
    // The insert answers the number of the new message, which is the key used to read the row
    // back.
    const long long nr = INCLUIR_SIS_CORREIO(m);
    auto rs = consultar("SELECT * FROM sis_correio WHERE NR_MSG = ?", {nr});
    EXPECT_EQ(rs["cUS_Dest"].inteiro(), 12);
    // IDtREMT is not set on the message: the writer derives 1 from the sender type "USUARIO
    // SELECIONADO". A type it does not know gives Null, as the second message shows.
    EXPECT_EQ(rs["IDtREMT"].inteiro(), 1);
    EXPECT_EQ(rs["ASSUNTO"].texto(), "CLIENTE D'AVILA");
    EXPECT_EQ(rs["TEXTO"].texto(), "C:\\PASTA\\ARQ 100% _OK_");
    // The raw text is compared so that the stored ISO form is checked, not the day/month/year form
    // that mailbox rows display.
    EXPECT_EQ(rs["DT_EM"].textoBruto(), "2026-12-16");
    EXPECT_EQ(rs["HR_EM"].texto(), "09:30:05");
    EXPECT_EQ(rs["SPS"].inteiro(), 925);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // The address fields were left unset above and must be stored as Null, not as empty text or 0.
    for (const char* nulo : {"IDcep", "NUMERO", "COMPLEMENTO"}) EXPECT_TRUE(rs[nulo].ehNulo()) << nulo;

    // nothing chosen: no recipient is 0, an unknown sender type and every empty text Null
    NovaMensagem vazia;
    vazia.TIPO_REMETENTE = "OUTRO";
    vazia.DT_EM = QDate(2026, 12, 16);
    vazia.HR_EM = QTime(9, 0);
    rs = consultar("SELECT * FROM sis_correio WHERE NR_MSG = ?", {INCLUIR_SIS_CORREIO(vazia)});
    // The recipient is the exception among the unset fields: it becomes 0, while the codes and
    // texts below become Null.
    EXPECT_EQ(rs["cUS_Dest"].inteiro(), 0);
    for (const char* nulo : {"IDtREMT", "NOME_REDATOR", "NOME_EMITENTE", "ASSUNTO", "TEXTO", "sMSG", "CUS", "SPS"})
        EXPECT_TRUE(rs[nulo].ehNulo()) << nulo;
}

TEST_F(CorreioProc, StatusUpdatesTouchOnlyTheLiveMessageAndADeletionMovesNoStatus)
{
    // The message starts as archived (928) and goes back to read (926), so the update does not
    // insist on statuses moving forward. The second message is there to show that only the given
    // number is touched.
    const long long nr = mensagem(11, 928, "1-NORMAL", "M");
    const long long outra = mensagem(11, 925, "1-NORMAL", "OUTRA");
    // The result is the number of rows changed: 1 for a live message, 0 once it is deleted.
    EXPECT_EQ(ATUALIZAR_SIS_CORREIO(nr, 926, false), 1);
    EXPECT_EQ(consultar("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr})["SPS"].inteiro(), 926);
    // A deletion passes no status and sets the flag. SPS must keep its 926 while SIT_REG turns to
    // X, so the row still tells how far the message had got.
    EXPECT_EQ(ATUALIZAR_SIS_CORREIO(nr, std::nullopt, true), 1);
    auto rs = consultar("SELECT SPS, SIT_REG FROM sis_correio WHERE NR_MSG = ?", {nr});
    EXPECT_EQ(rs["SPS"].inteiro(), 926);
    EXPECT_EQ(rs["SIT_REG"].texto(), "X");
    // a deleted message is never changed again
    EXPECT_EQ(ATUALIZAR_SIS_CORREIO(nr, 928, true), 0);
    EXPECT_EQ(consultar("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {nr})["SPS"].inteiro(), 926);
    EXPECT_EQ(consultar("SELECT SPS FROM sis_correio WHERE NR_MSG = ?", {outra})["SPS"].inteiro(), 925);
}

TEST_F(CorreioProc, TheLogKeepsTheFirstReadingAndTheLastArchiving)
{
    // Condenses the log of one message into "rows:fields". The count shows that later events
    // update the one row instead of adding another. IFNULL is needed because CONCAT_WS skips Null
    // arguments, and an unarchived row would otherwise lose its places without a trace.
    auto log = [](long long nr) {
        auto rs = consultar(
            "SELECT COUNT(*) AS N, MAX(CONCAT_WS('|', DT_LER, HR_LER, IFNULL(DT_ARQ, '-'), "
            "IFNULL(HR_ARQ, '-'), SIT_REG)) AS L FROM sis_correio_arqposicao WHERE NR_MSG = ?",
            {nr});
        return rs["N"].texto() + ":" + rs["L"].texto();
    };
    const QDate dia(2026, 12, 16);
    GRAVAR_SIS_CORREIO_ARQPOSICAO(57, "LER", dia, QTime(9, 0, 0));
    EXPECT_EQ(log(57), "1:2026-12-16|09:00:00|-|-|E");
    // A second reading five minutes later changes nothing: 09:00:00 stays as the first reading.
    GRAVAR_SIS_CORREIO_ARQPOSICAO(57, "LER", dia, QTime(9, 5, 0));
    EXPECT_EQ(log(57), "1:2026-12-16|09:00:00|-|-|E");
    GRAVAR_SIS_CORREIO_ARQPOSICAO(57, "ARQUIVAR", dia, QTime(9, 10, 0));
    EXPECT_EQ(log(57), "1:2026-12-16|09:00:00|2026-12-16|09:10:00|E");
    // Archiving works the other way round: the later moment replaces the earlier, from 09:10 on
    // the 16th to 08:00 on the 17th, and the reading columns stay as they were.
    GRAVAR_SIS_CORREIO_ARQPOSICAO(57, "ARQUIVAR", QDate(2026, 12, 17), QTime(8, 0, 0));
    EXPECT_EQ(log(57), "1:2026-12-16|09:00:00|2026-12-17|08:00:00|E");
    // reading an archived message keeps the archiving time
    GRAVAR_SIS_CORREIO_ARQPOSICAO(57, "LER", QDate(2026, 12, 17), QTime(9, 0, 0));
    EXPECT_EQ(log(57), "1:2026-12-16|09:00:00|2026-12-17|08:00:00|E");
    // archived without a reading: the archiving moment is the first logging and the archiving
    GRAVAR_SIS_CORREIO_ARQPOSICAO(58, "ARQUIVAR", dia, QTime(11, 0, 0));
    EXPECT_EQ(log(58), "1:2026-12-16|11:00:00|2026-12-16|11:00:00|E");
    // and a reading after it keeps both
    GRAVAR_SIS_CORREIO_ARQPOSICAO(58, "LER", dia, QTime(11, 30, 0));
    EXPECT_EQ(log(58), "1:2026-12-16|11:00:00|2026-12-16|11:00:00|E");
}

TEST_F(CorreioProc, ACityGivesItsStateAndAreaCodeInEitherShape)
{
    struct Caso {
        const char* cidade;
        bool achada;
        const char* uf;
        const char* ddd;
    };
    // A nullptr stands for a Null column, not for a missing city. The last case shows that the
    // start of a longer city name is not enough to match it.
    const Caso casos[] = {
        {"CAMPINAS", true, "SP", "19"},                  // through its state and area-code rows
        {"SANTA BÁRBARA D'OESTE", true, "SP", nullptr},  // its own columns, no area code
        {"SANTA BARBARA", false, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cidade);
        const auto r = BUSCAR_UF_DDD_CIDADE(QString::fromUtf8(c.cidade));
        // Stops the test on a mismatch, so past this point r is empty only where no city was
        // expected; the next line skips those before r is dereferenced.
        ASSERT_EQ(r.has_value(), c.achada);
        if (!r) continue;
        // Null is turned into a visible marker so that it cannot pass for an empty text in the
        // comparison.
        EXPECT_EQ(r->UF.ehNulo() ? QString("<null>") : r->UF.texto(), c.uf ? c.uf : "<null>");
        EXPECT_EQ(r->DDD.ehNulo() ? QString("<null>") : r->DDD.texto(), c.ddd ? c.ddd : "<null>");
    }
}

TEST_F(CorreioProc, APostalCodeGivesItsAddress)
{
    const auto e = services::BUSCAR_ENDERECO_CEP("13000-000");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->IDcep.inteiro(), 70);
    EXPECT_EQ(QStringList({e->CEP, e->ENDERECO, e->BAIRRO, e->CIDADE, e->UF, e->DDD}),
              QStringList({"13000-000", "RUA BARAO DE JAGUARA", "CENTRO", "CAMPINAS", "SP", "19"}));
    // Neither a code next to a known one, nor an empty text, nor an unfilled input mask with a
    // stray quote finds an address; the underscores must not work as wildcards.
    for (const char* nenhum : {"13000-001", "", "_____-___'"})
        EXPECT_FALSE(services::BUSCAR_ENDERECO_CEP(nenhum)) << nenhum;
}

TEST_F(CorreioProc, ThePartySearchFindsByNameDocumentAndTheTableOwnTelephone)
{
    // Joins the first cell of each row, the party code, in result order. The expected strings thus
    // fix the order as well, and an empty string means nothing was found.
    auto codigos = [](const FiltroRazao& f) {
        QStringList r;
        for (const RazaoEncontrada& l : PESQUISAR_RAZAO(f)) r << l.celulas[0];
        return r.join(',');
    };
    // This builder and the two after it fill in just the fields of one kind of search, leaving the
    // rest of the filter at its defaults.
    auto nome = [](const char* tipo, CasamentoNome c, const char* texto) {
        FiltroRazao f;
        f.tipoRazao = tipo;
        f.pesquisa = PesquisaRazao::Nome;
        f.casamento = c;
        f.nome = QString::fromUtf8(texto);
        return f;
    };
    auto documento = [](const char* tipo, const char* texto) {
        FiltroRazao f;
        f.tipoRazao = "CLIENTE";
        f.pesquisa = PesquisaRazao::Documento;
        f.tipoDocumento = tipo;
        f.documento = texto;
        return f;
    };
    auto fone = [](const char* tipo, const char* texto) {
        FiltroRazao f;
        f.tipoRazao = tipo;
        f.pesquisa = PesquisaRazao::Telefone;
        f.telefone = texto;
        return f;
    };
    struct Caso {
        const char* nome;
        FiltroRazao filtro;
        const char* codigos;
    };
    // Party 302 tells the name matches apart: it contains ALFA but neither begins with it nor ends
    // in LTDA. The cancelled party 303, ALFA CANCELADA, is absent from all the lists, even the one
    // without a match option.
    const Caso casos[] = {
        {"contains", nome("CLIENTE", CasamentoNome::Contem, "ALFA"), "300,301,302"},
        {"begins", nome("CLIENTE", CasamentoNome::Comeca, "ALFA"), "300,301"},
        {"ends", nome("CLIENTE", CasamentoNome::Termina, "LTDA"), "300,301"},
        {"no match option: every active party", nome("CLIENTE", CasamentoNome::Nenhum, "ZZZ"), "300,301,302"},
        {"a typed % stays a wildcard", nome("CLIENTE", CasamentoNome::Comeca, "A%LTDA"), "300,301"},
        {"a typed _ stays a wildcard", nome("CLIENTE", CasamentoNome::Comeca, "BET_"), "302"},
        {"a quote is only text", nome("CLIENTE", CasamentoNome::Contem, "' OR '1'='1"), ""},
        {"supplier", nome("FORNECEDOR", CasamentoNome::Contem, "ALFA"), "400"},
        {"no table for the type", nome("FABRICANTE", CasamentoNome::Contem, "ALFA"), ""},
        {"CNPJ as typed", documento("CNPJ", "11.111.111/0002-22"), "301"},
        {"CPF as typed", documento("CPF", "123.456.789-00"), "302"},
        {"RG", documento("RG", "12.345"), "302"},
        {"IE", documento("IE", "111.111"), "300"},
        {"customer phone is TELEFONE", fone("CLIENTE", "3232.1000"), "300"},
        {"supplier phone is FONE", fone("FORNECEDOR", "4040.4040"), "400"},
        {"not the supplier's TELEFONE", fone("FORNECEDOR", "3232.1000"), ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(codigos(c.filtro), c.codigos) << c.nome;

    const auto linhas = PESQUISAR_RAZAO(nome("CLIENTE", CasamentoNome::Comeca, "ALFA"));
    // Checked with ASSERT because the next lines index the second row.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1].CRS, 301);
    // The cells are display texts built from several columns: the last one joins both documents as
    // "CNPJ -> ...-IE -> ...".
    EXPECT_EQ(linhas[1].celulas,
              QStringList({"301", "ALFA CAMPINAS", "CLIENTE", "19-3232.2000", "JOSE", "CAMPINAS - CENTRO",
                           "SAO PAULO-SP", "CNPJ -> 11.111.111/0002-22-IE -> 222.222"}));
}

// A CNPJ or CPF is kept by the family's programs with its mask or as bare digits: typed either
// way it finds the party stored either way, on the column's index.
TEST_F(CorreioProc, ADocumentIsFoundWhetherItIsStoredWithItsMaskOrAsDigits)
{
    // These parties hold their documents as bare digits, beside the fixture's 301 and 302, which
    // hold them masked. Both storage forms are needed to cover the four combinations of stored and
    // typed.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, CPF, SIT_REG) VALUES "
        "(310, 1, 3, 310, 'GAMA DIGITOS SA', 'J', '22222222000122', NULL, 'E'), "
        "(311, 1, 3, 311, 'DELTA DIGITOS', 'F', NULL, '98765432100', 'E')");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, CNPJ, SIT_REG) VALUES "
        "(410, 4, 3, 'GAMA PECAS', 'J', '55555555000155', 'E')");
    auto codigos = [](const char* tipoRazao, const char* tipo, const char* texto) {
        FiltroRazao f;
        f.tipoRazao = tipoRazao;
        f.pesquisa = PesquisaRazao::Documento;
        f.tipoDocumento = tipo;
        f.documento = QString::fromUtf8(texto);
        QStringList r;
        for (const RazaoEncontrada& l : PESQUISAR_RAZAO(f)) r << l.celulas[0];
        return r.join(',');
    };
    // A CNPJ has 14 digits and a CPF 11, and a typed text counts only when complete: 13 digits, a
    // half-filled mask or a trailing letter find nothing. The RG has no second form, so "12345"
    // does not find the "12.345" of party 302.
    const struct {
        const char* nome;
        const char *tipoRazao, *tipo, *texto, *codigos;
    } casos[] = {
        {"stored masked, typed masked", "CLIENTE", "CNPJ", "11.111.111/0002-22", "301"},
        {"stored masked, typed as digits", "CLIENTE", "CNPJ", "11111111000222", "301"},
        {"stored as digits, typed masked", "CLIENTE", "CNPJ", "22.222.222/0001-22", "310"},
        {"stored as digits, typed as digits", "CLIENTE", "CNPJ", "22222222000122", "310"},
        {"a supplier stored as digits", "FORNECEDOR", "CNPJ", "55.555.555/0001-55", "410"},
        {"a CPF stored masked, typed as digits", "CLIENTE", "CPF", "12345678900", "302"},
        {"a CPF stored as digits, typed masked", "CLIENTE", "CPF", "987.654.321-00", "311"},
        {"a CNPJ with a digit short is not another", "CLIENTE", "CNPJ", "2222222200012", ""},
        {"the mask half typed finds nothing", "CLIENTE", "CNPJ", "22.222.222/____-__", ""},
        {"letters among the digits are no CNPJ", "CLIENTE", "CNPJ", "22222222000122X", ""},
        {"a CPF's digits are no CNPJ", "CLIENTE", "CNPJ", "98765432100", ""},
        {"the RG stays as typed", "CLIENTE", "RG", "12345", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(codigos(c.tipoRazao, c.tipo, c.texto), c.codigos) << c.nome;

    // the forms are compared on the bare column: the search reads the index, not the table
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, SIT_REG) "
        "SELECT 1000 + seq, 1, 3, 1000 + seq, CONCAT('CLIENTE ', seq), 'J', LPAD(seq, 14, '0'), 'E' "
        "FROM seq_1_to_3000");
    // Refreshes the statistics the optimizer chooses by, now that 3000 more customers (CRS 1001 to
    // 4000, each with its own CNPJ) are in the table. With a handful of rows a full scan can be
    // the cheaper plan, and the check below would prove nothing.
    executar("ANALYZE TABLE sis_rs_cliente");
    // Collects the values for the placeholders of the condition built next, so the same list has
    // to go along with the query that contains that condition.
    plataforma::Parametros valores;
    const QString condicao =
        registers::CONDICAO_DOCUMENTO(QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), "22.222.222/0001-22", valores);
    const auto plano = consultar("EXPLAIN SELECT A.CRS FROM sis_rs_cliente A WHERE A.SIT_REG = 'E'" + condicao, valores);
    // The key column of EXPLAIN names the index chosen. Wrapping the CNPJ column in a function to
    // strip its mask would keep this index from being used; on failure the access type is printed.
    EXPECT_EQ(plano["key"].texto(), "ix_sis_rs_cliente_cnpj") << plano["type"].texto().toStdString();
}

TEST_F(CorreioProc, ThePartyShownIsReadWhateverItsState)
{
    // The search leaves 303 out as cancelled, but reading a party by its code must still give its
    // name.
    const auto cancelada = BUSCAR_RAZAO_CORREIO("1", 303);
    ASSERT_TRUE(cancelada);
    EXPECT_EQ(cancelada->nome, "ALFA CANCELADA");
    const auto filial = BUSCAR_RAZAO_CORREIO("1", 301);
    ASSERT_TRUE(filial);
    EXPECT_EQ(filial->nome, "ALFA CAMPINAS");
    EXPECT_EQ(filial->cidade, "CAMPINAS");
    EXPECT_EQ(filial->ddd, "19");
    EXPECT_EQ(filial->cnpjCpf, "11.111.111/0002-22");
    EXPECT_EQ(BUSCAR_RAZAO_CORREIO("4", 400)->nome, "ALFA PECAS");
    // The type picks the table and the code is looked up there alone: 300 is a customer, so type
    // 4, the suppliers, does not have it.
    EXPECT_FALSE(BUSCAR_RAZAO_CORREIO("4", 300));
    // A type with no party table gives an empty result instead of falling back to another table.
    EXPECT_FALSE(BUSCAR_RAZAO_CORREIO("90", 300));
}

}  // namespace
