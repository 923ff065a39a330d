// The pre-note step gate on the workshop's pre-note 5001, and the status writers of a receipt
// protocol's fiscal rows.

#include "support/caixa.h"
#include "support/oficina.h"
#include "support/suporte.h"

#include "fiscal/prenota.h"

#include <optional>
#include <stdexcept>

using namespace fiscal;
using namespace plataforma::ui;
using suporte::Caixa;

namespace {

// Drives the pre-note gate for one process at a time and checks whether it lets the step go on or
// refuses with a given message box. The tests change rows of pre-note 5001 or its neighbours with
// plain SQL, then call processo with the process number and the box expected. Changes pile up
// within a test, so many steps rely on the state left by the one before. Dates are counted from a
// test day of 17/12/2026. The second fixture, further down, covers the writers that move the
// status and reads the rows back as one text.
class Prenota : public oficina::Teste {
protected:
    static QString st(long long sps) { return oficina::textoStatus(sps); }
    // Writes the status straight to the header, so a case can begin at any step without passing
    // through the processes that lead there.
    static void status(long long sps)
    {
        suporte::executar("UPDATE FISCAL_ARQLF SET SPS = ? WHERE NR_FISCAL = 5001", {sps});
    }
    // Pre-note 5001 as the fiscal search passes it: own, exit, model 55.
    void processo(long long pse, const std::optional<Caixa>& caixa, long long idfEm = 0, long long tpNF = 1,
                  long long modelo = 55)
    {
        // One optional box states both expectations: none means the gate returns true without a
        // message, a box means it returns false after showing that box.
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_PRENOTA_PROCESSO(pse, oficina::PRENOTA, idfEm, tpNF, modelo); },
                      caixa, false),
                  !caixa);
    }
    // Builds the box of a refusal that carries an error number in its title. Refusals without a
    // number are written as a plain Caixa with the text alone.
    static Caixa numerada(const QString& texto, const char* numero)
    {
        return Caixa{texto, INFORMACAO, suporte::tituloErro(numero)};
    }
};

// Takes the product code, the quantity on the note and the quantity on the shipment, in that
// order. Blanks and commas belong to the message and are compared exactly.
const QString RELNOTA = QStringLiteral(
    "Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX Reldados ,CODPROD >>%1 "
    "Qtde "
    "Relnota >> %2  QTDE RELRMX >%3  Por Favor Informe ao Supervisor do Sistema o Erro de Validação Ocorrido ERRO "
    "128 ");

TEST_F(Prenota, EmissionChecksTheItemQuantitiesExactly)
{
    processo(894, std::nullopt);  // 0,4 + 0,4 against 0,8 and 2 against 2; the service item is not counted
    // Item 3 now ships 2,4 against 2 on the note, so a difference in the fraction alone must
    // refuse.
    suporte::executar("UPDATE DEREC_RMX_RELDADOS SET QTDE = 2.4 WHERE RMX = 3001 AND ITEM = 3");
    processo(894, numerada(RELNOTA.arg("11", "2", "2,4"), "128"));
    // the product code shows as the whole number it holds
    suporte::executar("UPDATE FISCAL_ARQLF_RELNOTA SET CODPROD = '011' WHERE NR_FISCAL = 5001 AND CODPROD = '11'");
    processo(894, numerada(RELNOTA.arg("11", "2", "2,4"), "128"));
    // Item 3 is made equal again, so that the next refusal can come only from product 10.
    suporte::executar("UPDATE DEREC_RMX_RELDADOS SET QTDE = 2 WHERE RMX = 3001 AND ITEM = 3");
    suporte::executar("UPDATE DEREC_RMX_RELDADOS SET SIT_REG = 'X' WHERE RMX = 3001 AND ITEM = 2");
    // Quantities are summed per product over live rows: with item 2 cancelled, 0,4 of the 0,8 on
    // the note remain.
    processo(894, numerada(RELNOTA.arg("10", "0,8", "0,4"), "128"));
    // an entry note has no quantity check
    suporte::executar("UPDATE FISCAL_ARQLF SET tpNF = 0, SPS = 509 WHERE NR_FISCAL = 5001");
    // Item 2 is still cancelled, so the quantities still differ. The call passes because an entry
    // note skips the comparison, and its direction argument must be 0 to match the changed row.
    processo(894, std::nullopt, 0, 0);
}

TEST_F(Prenota, NotFoundAndEmissionSide)
{
    // Shared by the cases where the number exists but the search does not accept it: wrong
    // direction, wrong model, or a row marked X.
    const Caixa naoLocalizada = numerada(
        "Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero "
        "Digitado Esta Correto ",
        "119");
    processo(9270, naoLocalizada, 0, 0);      // another operation type
    processo(9270, naoLocalizada, 0, 1, 65);  // another model
    // Here the pre-note is found, but the caller asks for a received document while 5001 is an own
    // one. That has its own message and number.
    processo(9270,
             numerada("Esta Prenota  (NR_FISCAL).: 5001  Refere se a NF de Emissão Propria,Por Favor Utilize a Opção "
                      "Correta  de Seleção de Dados ",
                      "120"),
             1);
    // A row marked X counts as not found, while one marked Z is found and refused as reversed,
    // with its status in the message.
    suporte::executar("UPDATE FISCAL_ARQLF SET SIT_REG = 'X' WHERE NR_FISCAL = 5001");
    processo(9270, naoLocalizada);
    suporte::executar("UPDATE FISCAL_ARQLF SET SIT_REG = 'Z' WHERE NR_FISCAL = 5001");
    processo(9270, Caixa{"ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => " + st(510)});
}

TEST_F(Prenota, EmissionWaitsForOlderPreNotes)
{
    // pre-note 5000 waits for emission since 15/12: 2 days before 5001 (limit 1)
    suporte::executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, tpNF, IDF_EM, IDmDF, DT_EM, SPS, SIT_REG) VALUES "
        "(5000, 0, 1, 65, '2026-12-15', 510, 'E')");
    // Pre-note 5000 differs from 5001 in direction, issuer and model, so the search for pending
    // ones looks beyond documents of the same kind.
    const Caixa pendente = numerada(
        "Por Favor Verifique ,Existe Prenotas Pendentes ha 2 Dias - Por Favor Fiscal,Emita a Nota "
        "Fiscal Desta Prenota - NR_FISCAL  NR >>>> 5000 Libere a, Para a Liberação Das Demais ",
        "123");
    processo(894, pendente);
    // The wait must exceed the limit to refuse: 2 days against a limit of 2 passes, while 2
    // against 1 was refused.
    suporte::executar("UPDATE CONFMRD_DEREC SET DIAS_PRNF = '2'");
    processo(894, std::nullopt);
    // With no configuration row there is no tolerance left: a single day of waiting, from 16/12 to
    // 17/12, already refuses.
    suporte::executar("DELETE FROM CONFMRD_DEREC");
    suporte::executar("UPDATE FISCAL_ARQLF SET DT_EM = '2026-12-16' WHERE NR_FISCAL = 5000");
    // Only the day count differs from the earlier box, so its text is reused with that part
    // replaced.
    processo(894, numerada(QString(pendente.texto).replace("ha 2 Dias", "ha 1 Dias"), "123"));
    // a pending pre-note of today never refuses
    suporte::executar("UPDATE FISCAL_ARQLF SET DT_EM = '2026-12-17' WHERE NR_FISCAL = 5000");
    processo(894, std::nullopt);
    // separation looks at the pre-notes at 502
    suporte::executar("UPDATE FISCAL_ARQLF SET SPS = 502, DT_EM = '2026-12-10' WHERE NR_FISCAL IN (5000, 5001)");
    processo(493, std::nullopt);                                                       // the same day
    suporte::executar("UPDATE FISCAL_ARQLF SET DT_EM = NULL WHERE NR_FISCAL = 5001");  // reference: today
    // Both pre-notes wait at 502, but 5001 has lost its date, so the wait of 5000 is counted from
    // 10/12 to today, 17/12: 7 days. Separation has its own wording and error number.
    processo(493, numerada("Por Favor Verifique ,Existe Prenotas Pendentes ha 7 Dias - Por Favor Expedição,Separe Esta "
                           "Prenota - NR_FISCAL  NR >>>> 5000 Libere a, Para a Liberação das Demais ",
                           "122"));
}

TEST_F(Prenota, EmissionStatusVolumesAndSpecificOperation)
{
    // The NF-e record supplies the number and date shown in the refusal at 511, where 123 is
    // padded to 000000123.
    suporte::executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
        "(5001, 123, '2026-12-17', 'E')");
    // REPLACE overwrites texts that may already exist for these codes, so the message endings are
    // known exactly.
    suporte::executar("REPLACE INTO ztr_status (SPS, STATUS) VALUES (505, 'S505'), (511, 'S511')");
    status(511);
    processo(894,
             numerada("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi Emitida NFe >> "
                      "000000123-17/12/2026 Por Favor Verifique o Status Do Processo => S511",
                      "124"));
    // The NF-e record is still there, but at 505 the gate uses the general refusal, without number
    // or date.
    status(505);
    processo(894, numerada("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do "
                           "Processo => S505",
                           "125"));
    // Back at the status that allows emission, the gate goes on to the volume check. The NF-e
    // record does not stop emission here, unlike separation process 494.
    status(510);
    // the volume row of packing type 1 decides, whatever row is stored first
    suporte::executar("UPDATE fiscal_arqlf_transp_vol SET QTD_VOL = 3 WHERE IDtEMB = 1");
    processo(894,
             Caixa{"PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME "
                   "INFORMADO 3 NÃO CONFERE COM VOLUME DE ITEMS DA NOTA 2 ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS "
                   "DADOS DE TRANSPORTE"});
    // The update has no WHERE, so no volume row of type 1 is left and there is nothing to compare.
    // The 3 against 2 that refused before no longer counts.
    suporte::executar("UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 2");
    processo(894, std::nullopt);
    // Volumes no longer refuse, so the empty OFE is the one condition left that can.
    suporte::executar("UPDATE FISCAL_ARQLF SET OFE = NULL WHERE NR_FISCAL = 5001");
    processo(894, Caixa{"OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO SUPERVISOR DO "
                        "SISTEMA"});
    suporte::executar("UPDATE FISCAL_ARQLF SET OFE = 0 WHERE NR_FISCAL = 5001");
    processo(894, std::nullopt);  // only an empty OFE refuses
}

TEST_F(Prenota, ProcessRules)
{
    // Short texts such as S504 tie each expected message to the status that produced it.
    suporte::executar(
        "REPLACE INTO ztr_status (SPS, STATUS) VALUES (115, 'S115'), (504, 'S504'), (509, 'S509'), "
        "(514, 'S514'), (518, 'S518'), (541, 'S541'), (900, 'S900'), (511, 'S511')");
    // Common ending of many refusals; the status text follows it directly.
    const QString verifique = ",POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
    suporte::executar("UPDATE FISCAL_ARQLF SET IDsitdf = 1 WHERE NR_FISCAL = 5001");  // not cancelled
    struct Caso {
        long long pse, sps;
        std::optional<Caixa> caixa;
    };
    // Each case pairs a process with a status and the box it must show, if any. Several processes
    // appear twice, once passing and once refused, or with two different refusals: 493 says
    // already separated at 509 but not separable at 504. Where a message quotes the NF-e, its
    // number and date are empty because 5001 has no NF-e record yet, which leaves the lone dash
    // after NFe >>.
    const Caso casos[] = {
        {315, 510, std::nullopt},
        {316, 511, Caixa{"ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME " + verifique + "S511"}},
        {395, 515, std::nullopt},
        {396, 514, Caixa{"ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA " + verifique + "S514"}},
        {493, 509,
         Caixa{"ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O STATUS DO "
               "PROCESSO SPS >> S509 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"}},
        {493, 504, Caixa{"ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA " + verifique + "S504"}},
        {494, 518,
         Caixa{"ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR VERIFIQUE O STATUS DO "
               "PROCESSO SPS >> S518 FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO"}},
        {494, 510, std::nullopt},  // no NF-e record
        {881, 510, std::nullopt},
        {882, 510, Caixa{"ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA " + verifique + st(510)}},
        {887, 541, Caixa{"ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA " + verifique + "S541"}},
        {895, 504,
         Caixa{"ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO" + verifique +
               "S504"}},
        {895, 505, std::nullopt},
        {1510, 115, std::nullopt},
        {1512, 900,
         Caixa{"ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE O STATUS "
               "PROCESSO => S900"}},
        {9924, 509,
         Caixa{"ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA FOI EMITIDA "
               "NFe >> - UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => S509"}},
        {9930, 470, std::nullopt},
        {9933, 510,
         Caixa{"ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE "
               "SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO"}},
        {9932, 510, std::nullopt},
        {9935, 510,
         Caixa{"ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  A NFe "
               "DIGITADA >> -"}},
        {9270, 999, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " status " << c.sps);
        // The status is written anew for each case, so the order of the table does not matter.
        status(c.sps);
        processo(c.pse, c.caixa);
    }
    // the register refuses an empty status; an NF-e number keeps the separation
    suporte::executar("UPDATE FISCAL_ARQLF SET SPS = NULL WHERE NR_FISCAL = 5001");
    // With no status there is no text to append, so the message ends right after the arrow.
    processo(395, Caixa{"ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA " + verifique});
    // The status returns to 510 before the NF-e record is added. The same process and status
    // passed in the table, so the new record alone causes the refusal.
    status(510);
    suporte::executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
        "(5001, 77, '2026-12-17', 'E')");
    processo(494,
             Caixa{"POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA APRESENTADO UMA "
                   "NOTA RELACIONADA A ELA ,INFORME ESTA MENSAGEM AO SUPERVISOR DO SISTEMA > " +
                   st(510)});
    // The table had 9935 refused with IDsitdf 1. With 3 the note counts as cancelled and the
    // process goes on.
    suporte::executar("UPDATE FISCAL_ARQLF SET IDsitdf = 3 WHERE NR_FISCAL = 5001");
    processo(9935, std::nullopt);
}

// Covers the writers that move a receipt protocol's rows to the status of a step. Live and
// cancelled rows lie side by side, so a test sees both what has to change and what has to stay.
class StatusFiscal : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // protocol 20: a cancelled link to document 600 stored before the live one to 601
        suporte::executar(
            "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (20, 600, 'X'), (20, 601, 'E')");
        // Both documents start at status 1, as do the items and books below, so a changed value
        // stands out in the text estado returns.
        suporte::executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (600, 1, 'X'), (601, 1, 'E')");
        suporte::executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, SPS, SIT_REG) VALUES "
            "(600, '1', 1, 'X'), (601, '1', 1, 'E'), (601, '2', 1, 'X')");
        // The three stock books get the same rows: protocol 20 live, protocol 20 cancelled,
        // protocol 21 live. The last one shows whether a write strays to another protocol.
        for (const char* livro : {"fiscal_lfrelestqvda", "fiscal_lfrelestqconsumo", "fiscal_lfrelestqserv"})
            suporte::executar(QStringLiteral("INSERT INTO %1 (RMR, SPS, SIT_REG) VALUES (20, 1, 'E'), (20, 1, 'X'), "
                                             "(21, 1, 'E')")
                                  .arg(livro));
    }
    // Writes the statuses of the five tables as one text, with commas between rows and bars
    // between tables. The ORDER BY clauses fix the positions: within a protocol the live E comes
    // before the cancelled X, and document 600 comes before 601.
    static QString estado()
    {
        QStringList r;
        for (const char* sql : {"SELECT SPS FROM fiscal_lfrelestqvda ORDER BY RMR, SIT_REG",
                                "SELECT SPS FROM fiscal_lfrelestqconsumo ORDER BY RMR, SIT_REG",
                                "SELECT SPS FROM fiscal_lfrelestqserv ORDER BY RMR, SIT_REG",
                                "SELECT SPS FROM FISCAL_ARQLF ORDER BY NR_FISCAL",
                                "SELECT SPS FROM FISCAL_ARQLF_RELNOTA ORDER BY NR_FISCAL, Item"}) {
            QStringList linha;
            for (auto rs = suporte::consultar(sql); !rs.eof(); rs.moveNext()) linha << rs["SPS"].texto();
            r << linha.join(',');
        }
        return r.join(" | ");
    }
};

TEST_F(StatusFiscal, TheProtocolsRowsFollowItsStep)
{
    // Process and book together choose which tables change and to what. Process 183 with book 3
    // writes 203 to the service book but 582 to document and items. Process 178 moves the items
    // only with book 1; with book 2 it changes the book and the document, and with book 0 the
    // document alone. Document 600 stays at 1, as its link is cancelled.
    struct Caso {
        long long pse, livro;
        // sale, consumption, service books (RMR 20 E, X; RMR 21) | documents | items (601's 2 cancelled)
        const char* estado;
    } casos[] = {
        {183, 3, "1,1,1 | 1,1,1 | 203,1,1 | 1,582 | 1,582,1"},  {178, 2, "1,1,1 | 421,1,1 | 1,1,1 | 1,421 | 1,1,1"},
        {178, 0, "1,1,1 | 1,1,1 | 1,1,1 | 1,421 | 1,1,1"},      {178, 1, "421,1,1 | 1,1,1 | 1,1,1 | 1,421 | 1,421,1"},
        {1163, 1, "128,1,1 | 1,1,1 | 1,1,1 | 1,128 | 1,128,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " book " << c.livro);
        // The five tables go back to 1 before each case, cancelled rows included, because the
        // expected text shows untouched rows as 1.
        for (const char* t : {"fiscal_lfrelestqvda", "fiscal_lfrelestqconsumo", "fiscal_lfrelestqserv", "FISCAL_ARQLF",
                              "FISCAL_ARQLF_RELNOTA"})
            suporte::executar(QStringLiteral("UPDATE %1 SET SPS = 1").arg(t));
        ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(20, c.livro, c.pse);
        EXPECT_EQ(estado(), c.estado);
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

TEST_F(StatusFiscal, AProcessOrBookOutsideTheTableChangesNothing)
{
    const QString antes = estado();
    // An unknown process and an unknown book both throw. The comparison with the text saved before
    // shows that nothing was written before the exception.
    EXPECT_THROW(ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(20, 1, 999), std::logic_error);
    EXPECT_THROW(ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(20, 6, 183), std::logic_error);
    EXPECT_EQ(estado(), antes);
    // a protocol without a fiscal link changes only its books
    ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(21, 1, 190);
    // The third value of the sales book is protocol 21's row, now 104. Documents and items keep 1
    // because no link leads to them from this protocol.
    EXPECT_EQ(estado(), "1,1,104 | 1,1,1 | 1,1,1 | 1,1 | 1,1,1");
}

TEST_F(StatusFiscal, DocumentStatusOnHeaderAndEveryLiveItem)
{
    // This writer is given a document, not a protocol, so the books stay at 1 while header 601 and
    // its live item move to 505.
    ATUALIZAR_STATUS_DOCUMENTO_FISCAL(601, 1220, 505);
    EXPECT_EQ(estado(), "1,1,1 | 1,1,1 | 1,1,1 | 1,505 | 1,505,1") << "the cancelled item keeps its status";
}

}  // namespace
