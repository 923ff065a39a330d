// The receipt protocol gates: sends to the sectors with their ageing, refused protocols,
// releases, the fiscal entry, note, audit, reprint and reversal rules, the send gate, and the
// item summaries and lookups.

#include "support/caixa.h"
#include "support/suporte.h"

#include "services/protocolo_rmr.h"

#include <optional>

using namespace services;
using plataforma::Valor;
using namespace plataforma::ui;
using suporte::Caixa;

namespace {

// Builds the box title from the code a gate reports, so a case names just that code, as in
// titulo("180"). The not-found box has its own fixed title instead, held in AUSENCIA.
const auto titulo = suporte::tituloErro;

const QString AUSENCIA = QStringLiteral("MERIDANO 18 - AUSENCIA DE INFORMAÇÃO");

// Each test starts from the type, status and limit rows seeded here. The helpers then write
// protocols and entries by direct SQL, so a test can put a protocol in any state without passing
// the gates that would lead there. Protocol 20 is usually the one tested, and 10 the older one
// that may block it.
class ProtocoloRmr : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base set-up runs before the inserts below add to it. Types 6 and 99 are deliberately
        // not among the types: a later test needs them to have no row.
        suporte::Teste::SetUp();
        // types: the destinations each may be sent to (the status table's columns)
        suporte::executar(
            "INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, LABO, ESTQ, CTRLQ, CTRLP, FERR) VALUES "
            "(1, 'GERAL', 'S', 'N', 'N', 'S', 'S'), (2, 'GARANTIA', 'N', 'N', 'S', 'N', 'N'), "
            "(3, 'CTRLEPF', 'S', 'N', 'S', 'N', 'N'), (4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N'), "
            "(5, 'MATERIAL', 'N', 'S', 'S', 'N', 'N'), (7, 'CTRLP', 'S', 'N', 'N', 'S', 'S'), "
            "(13, 'QUALIDADE', 'N', 'N', 'S', 'S', 'N')");
        // REPLACE overwrites a status that already has a row and inserts it otherwise, so a name
        // set here wins over an earlier one. The expected boxes print these names, so changing one
        // breaks the texts that quote it.
        suporte::executar(
            "REPLACE INTO ztr_status (SPS, STATUS) VALUES (21, 'NOTA'), (30, 'RECUSADO'), "
            "(42, 'AGUARDA CQ'), (48, 'AGUARDA ENTRADA'), (110, 'ESTOQUE'), (200, 'LABORATORIO'), "
            "(350, 'CTRLP'), (550, 'FISCAL'), (560, 'ESTORNO')");
        // The age limit is stored as text and is exclusive: with '2', a wait of 2 days passes and
        // one of 3 is refused. The send gate test raises it to 3.
        suporte::executar("INSERT INTO CONFMRD_DEREC (DIAS_RMR, cRSS, SIT_REG) VALUES ('2', 1, 'E')");
    }

    // The defaults give a live protocol dated the 17th, the day the tests treat as today. Mind the
    // order: here the status comes after type and goods, while estado takes it first. The
    // arguments are all plain integers, so the compiler won't notice a swap.
    static void rmr(long long nr, long long tipo, long long rmerc, long long sps, const char* data = "2026-12-17",
                    const Valor& sitReg = "E")
    {
        suporte::executar(
            "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, SIT_REG, DT_EM) VALUES (?, ?, ?, ?, ?, ?)",
            {nr, tipo, rmerc, sps, sitReg, data});
    }
    // Moves an existing protocol to another state and leaves its date and record state alone. Zero
    // stands for NULL in the three values, so estado(20, 0, 6, 1) clears the status; a real zero
    // can't be stored this way.
    static void estado(long long nr, long long sps, long long tipo, long long rmerc)
    {
        suporte::executar(
            "UPDATE DEREC_RMR SET SPS = ?, IDtRMR = ?, IDtRMERC = ? WHERE RMR = ?",
            {sps ? Valor(sps) : Valor(), tipo ? Valor(tipo) : Valor(), rmerc ? Valor(rmerc) : Valor(), nr});
    }
    // The protocol's fiscal entry.
    static void entrada(long long rmr, long long nrFiscal, const Valor& ofe, const Valor& idfEm)
    {
        // OFE and IDF_EM vary because the fiscal rules test them; both accept a null Valor. The
        // fixed '5915' is what the nature-of-operation lookup is later expected to return.
        suporte::executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, OFE, IDF_EM, CNOP, CRS, SIT_REG) VALUES (?, ?, ?, '5915', 100, 'E')",
            {nrFiscal, ofe, idfEm});
        // The link row ties the protocol to the entry, and both rows are written live. Tests that
        // need a cancelled one write or change it themselves.
        suporte::executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (?, ?, 'E')",
                          {rmr, nrFiscal});
    }

    // The gates answer true exactly when they show no box.
    void processo(const QString& pse, long long nr, const std::optional<Caixa>& caixa, bool ver = false)
    {
        // An empty caixa means the gate must pass: the expected result is then true, and with a
        // box it is false. Both the answer and the box are thus checked in one call, and ver goes
        // on unchanged.
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_RMR_PROCESSO(pse, nr); }, caixa, ver),
                  !caixa);
    }
    // The number here is a send (nENVIO), not a protocol: in the send gate test, envio("186", 7)
    // is about send 7, which belongs to protocol 20.
    void envio(const QString& pse, long long nEnvio, const std::optional<Caixa>& caixa, bool ver = false)
    {
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_RMR_ENVIO(pse, nEnvio); }, caixa, ver),
                  !caixa);
    }
};

// Only a record state of 'E' counts as found. A number with no row (19), a reversed row (20) and a
// row with a null state (21) must all end in the same box.
TEST_F(ProtocoloRmr, ProtocolNotFoundOrReversed)
{
    rmr(20, 1, 1, 49, "2026-12-17", "X");
    rmr(21, 1, 1, 49, "2026-12-17", Valor());  // no record state
    for (long long nr : {19LL, 20LL, 21LL})
        processo("176", nr, Caixa{"PROTOCOLO RMR NÃO LOCALIZADO", INFORMACAO, AUSENCIA}, true);
    rmr(22, 1, 1, 49);
    processo("999", 22, std::nullopt);  // a code no rule names
    processo("112", 22, std::nullopt);
}

// The age is the difference between the date of the protocol being sent and that of the older
// pending one, and it must exceed the limit to refuse.
TEST_F(ProtocoloRmr, SendsWaitForOlderPendingProtocols)
{
    // The box names the protocol that blocks, 10, not the one being sent. The odd spacing belongs
    // to the expected text and must be kept.
    const Caixa pendente{
        "Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO ,Libere o "
        "PROTOCOLO RMR Nr >>>> 10  Para Poder Prosseguir Liberando os Demais ",
        INFORMACAO, titulo("999999")};
    rmr(20, 4, 1, 42);  // dated today, waits for quality control
    // Protocol 10 stands at 40, a status that counts as pending for this send. From the 14th to
    // the 17th is 3 days, above the limit of 2.
    rmr(10, 4, 1, 40, "2026-12-14");
    processo("178", 20, pendente);  // 3 days before this one, limit 2
    // One day of waiting is within the limit; the next step does the same with both protocols on
    // one date, an age of 0.
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = '2026-12-16' WHERE RMR = 10");
    processo("178", 20, std::nullopt);
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = '2026-12-17' WHERE RMR = 10");
    processo("178", 20, std::nullopt);
    // the days count to this protocol's own date, not to today
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = '2026-12-01' WHERE RMR = 10");
    // From the 1st to the 3rd is 2 days, so it passes, and moving protocol 20 to the 4th makes it
    // 3 and refuses. Counted to the 17th, both would be 16 days and the first would fail too.
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = '2026-12-03' WHERE RMR = 20");
    processo("178", 20, std::nullopt);
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = '2026-12-04' WHERE RMR = 20");
    processo("178", 20, pendente);
    // a pending protocol without a date has no age
    suporte::executar("UPDATE DEREC_RMR SET DT_EM = NULL WHERE RMR = 10");
    processo("178", 20, std::nullopt);
}

// The send is checked against the material type and against the status it must have reached. The
// steps below change one of them at a time, so each box can be traced to a single cause.
TEST_F(ProtocoloRmr, SendsNeedTheDestinationAndTheStatusOfTheType)
{
    const auto naoApto = [](const QString& status) {
        return Caixa{"ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> " + status + "-",
                     INFORMACAO, titulo("999999")};
    };
    // Type 2 has LABO and ESTQ at 'N' and CTRLQ at 'S'. The laboratory and stock sends are refused
    // with a box about the material, while 178 passes at the same status 48.
    rmr(20, 2, 1, 48);
    processo("176", 20,
             Caixa{"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA",
                   INFORMACAO, titulo("999999")});
    processo("180", 20,
             Caixa{"ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA", INFORMACAO,
                   titulo("999999")});
    processo("178", 20, std::nullopt);
    // Type 13 takes both CTRLQ and CTRLP, so the status makes the difference: 42 lets 178 through
    // but stops 179, which passes once the protocol moves to 43.
    estado(20, 42, 13, 1);
    processo("178", 20, std::nullopt);
    processo("179", 20, naoApto("AGUARDA CQ"));
    estado(20, 43, 13, 1);
    processo("179", 20, std::nullopt);
    estado(20, 41, 6, 1);  // a type without a row: its flags are empty, its status decides
    processo("178", 20, naoApto("ESTOQUE AGUARDANDO ENVIO"));
    estado(20, 0, 6, 1);  // no status: nothing to compare
    processo("178", 20, std::nullopt);
    // The status is still 41, which has just refused type 6, so the pass here comes from the type
    // and not from the status.
    estado(20, 41, 99, 1);  // a type the status table does not list
    processo("177", 20, std::nullopt);
}

// One live item still at status 30 is enough to hold back the whole protocol for 176 and 179, even
// though the protocol itself stands at 49.
TEST_F(ProtocoloRmr, SendsToTheSectorsRefuseItemsWaitingForTheirRefusal)
{
    const Caixa recusado{
        "Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de Envio-Este RMR Deve ser Recebido "
        "a Sua Recusa,Por Favor Receba Antes o Protocolo Recusado",
        INFORMACAO, titulo("199")};
    // The refused item 1 is neither the first stored nor the lowest numbered. A check that read
    // just the first stored row, or that took the reversed item 0 as the first, would see 49 and
    // wrongly pass.
    rmr(20, 1, 1, 49);
    suporte::executar(
        "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SPS, SIT_REG) VALUES (20, 2, 49, 'E'), (20, 1, 30, 'E'), "
        "(20, 0, 49, 'X')");
    processo("176", 20, recusado);
    processo("179", 20, recusado);
    processo("180", 20, std::nullopt);  // no items check
    // Moving item 1 from 30 to 49 is the only change, so the pass that follows shows that this
    // item alone caused the refusal.
    suporte::executar("UPDATE DEREC_RMR_RELDADOS SET SPS = 49 WHERE ITEM = 1");
    processo("176", 20, std::nullopt);
}

TEST_F(ProtocoloRmr, RefusedProtocolIsReceivedBackFromStatus30)
{
    rmr(20, 1, 1, 30);
    processo("182", 20, std::nullopt);
    // Status 31 has no name to print, so the box ends with an empty name between the arrow and the
    // closing dash.
    estado(20, 31, 1, 1);
    processo("182", 20,
             Caixa{"ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> -",
                   INFORMACAO, titulo("999999")});
}

// Releases measure age between positions (DT_ERMR), not between protocol dates. The protocol's own
// positions never block it, and two conditions must hold: the gap exceeds the limit and the oldest
// position is from before today.
TEST_F(ProtocoloRmr, ReleasesWaitForOlderPositionsOfOtherProtocols)
{
    rmr(10, 4, 1, 421);
    // Protocol 20 is already at 110, the status this release needs, so the age of protocol 10's
    // position is the only thing that can stop it. From the 10th to the 15th is 5 days, above 2.
    rmr(20, 4, 1, 110);
    // protocol 10's position waits at 421 since the 10th; protocol 20's pending position is of the 15th
    suporte::executar(
        "INSERT INTO DEREC_RMR_POSICAO (nENVIO, RMR, SPS, SIT_REG, DT_ERMR, SIT_RMR) VALUES "
        "(1, 10, 421, 'E', '2026-12-10', 'P'), (2, 20, 421, 'E', '2026-12-15', 'P')");
    const Caixa pendente{
        "POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RMR "
        "NR >> 10 EMISSAO 10/12/2026  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS",
        INFORMACAO, titulo("999999")};
    processo("189", 20, pendente);
    processo("189", 10,
             Caixa{"ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR O STATUS -> "
                   "ENVIADO AO CTRLQ-",
                   INFORMACAO, titulo("999999")});  // its own: no age, but not at 110
    // The gap shrinks from 5 days to 2, from the 10th to the 12th, by moving the protocol's own
    // position and leaving the blocking one where it was.
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET DT_ERMR = '2026-12-12' WHERE nENVIO = 2");
    processo("189", 20, std::nullopt);  // 2 days: not above the limit
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET DT_ERMR = '2026-12-17' WHERE nENVIO = 1");
    // The gap from the 17th to the 20th is 3 days, above the limit, yet the release passes. This
    // separates the two conditions: a position dated today doesn't block, whatever the gap.
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET DT_ERMR = '2026-12-20' WHERE nENVIO = 2");
    processo("189", 20, std::nullopt);  // the oldest position is of today

    // production-control material is refused before its status is read
    estado(20, 110, 7, 1);
    processo("189", 20,
             Caixa{"ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE A OPÇÃO === "
                   "RC01-ENVIAR MATERIAL P/CTRLP ==="});
    processo("190", 20, std::nullopt);  // no position waits at 110
}

// A table of single checks on protocol 20 and fiscal entry 700. Many rows come in pairs that
// differ in one value, so that each limit is seen from both sides.
TEST_F(ProtocoloRmr, FiscalEntryNoteAuditReprintAndReversalRules)
{
    rmr(20, 1, 1, 550);
    entrada(20, 700, 20, 0);
    const QString semEntrada = "ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,";
    const QString statusEntrada = semEntrada + "POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
    // The status name appears twice in this text. Status 20 has no name, so its two cases pass an
    // empty string and the box shows blanks in both places.
    const auto notaStatus = [](const QString& s) {
        return Caixa{"O Status do Processo Atual (STATUS)>>" + s +
                         "  Não Se Refere ao Status Deste Processo Selecionado, "
                         "Por Favor Verifique o Status do RMR >> " +
                         s + "- ",
                     EXCLAMACAO, titulo("003 - Usuario")};
    };
    const QString verifique = ",POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ";
    struct Caso {
        // The code is kept as UTF-8 bytes and turned into a QString in the loop. The numbers
        // follow the order of estado, so a 0 in a row reaches the table as NULL.
        const char* pse;
        long long sps, tipo, rmerc;
        Valor ofe, idfEm;
        std::optional<Caixa> caixa;
        bool ver;
    };
    const Valor nulo;
    // For goods 1, code 107 tests the OFE before the status: 21 is refused for the OFE, while a
    // null OFE goes on to fail on status 551. IDF_EM shows a similar split: 9383 refuses 1, 9382
    // refuses 0 but accepts null, and 9377 refuses 0. Neighbouring statuses mark limits, as with
    // 9045, which refuses 560 and accepts 561. Where a status has no name, the expected text
    // simply stops after the arrow.
    const Caso casos[] = {
        {"107", 550, 1, 1, 20, 0, std::nullopt, false},
        {"107", 550, 1, 1, 21, 0,
         Caixa{
             "Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação Informada no "
             "RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE -Informada PROCESSO OFE => 21 ",
             INFORMACAO, titulo("164")},
         false},
        {"107", 551, 1, 1, nulo, 0,  // no OFE passes its test
         Caixa{"Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado RMR => 20 "
               "Verifique o Seu Status >> ",
               INFORMACAO, titulo("165")},
         false},
        {"107", 552, 1, 2, 25, 0, std::nullopt, false},
        {"107", 1, 1, 2, 25, 0, std::nullopt, false},
        {"107", 553, 1, 2, 25, 0, Caixa{statusEntrada}, false},
        {"107", 552, 1, 2, 20, 0,
         Caixa{semEntrada +
               "POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => 20"},
         false},
        {"107", 551, 1, 3, 20, 0,
         Caixa{semEntrada +
               "O PROCESSO DELA FOI LANÇADO COMO  GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A "
               "NOTA FOR DE RECOM ,SOLICITE A CORREÇÃO DO PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR "
               "VERIFIQUE O STATUS DO PROCESSO => "},
         false},
        {"108", 0, 1, 0, 20, 0,
         Caixa{semEntrada + "POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO"},
         false},
        {"108", 551, 1, 3, 20, 0, std::nullopt, false},
        {"108", 553, 1, 3, 20, 0, std::nullopt, false},
        {"108", 550, 1, 3, 20, 0, Caixa{statusEntrada + "FISCAL"}, false},
        {"109", 1, 1, 5, 20, 0, std::nullopt, false},
        {"110", 1, 1, 4, 20, 0, std::nullopt, false},
        {"111", 38, 1, 7, 20, 0,
         Caixa{semEntrada + "POIS A MESMA JA FOI ENTRADA COM O RMR > 20 Por Favor Verifique o Status Do Processo => "
                            "AGUARDANDO ENVIO ESTOQUE"},
         false},
        {"111", 554, 1, 7, 20, 0, std::nullopt, false},
        {"111", 554, 1, 5, 20, 0,
         Caixa{semEntrada +
               "POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO-"
               "VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU "
               "E >>5"},
         false},
        {"192", 20, 2, 1, 20, 0, notaStatus(""), true},
        {"193", 20, 3, 1, 20, 0, notaStatus(""), true},
        {"192", 21, 2, 1, 20, 0, std::nullopt, false},
        {"192", 21, 3, 1, 20, 0,
         Caixa{"Voce Esta Informando Uma Nota de CTRLEPF no Processo de GARANTIA Esta Não Se Refere a este Processo "
               "Selecionado, Por Favor Verifique o Processo Selecionado ",
               EXCLAMACAO, titulo("99999 - Usuario")},
         true},
        {"193", 21, 5, 1, 20, 0,
         Caixa{"Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo Selecionado, Por Favor Verifique o "
               "Processo "
               "Selecionado ",
               EXCLAMACAO, titulo("99999 - Usuario")},
         true},
        {"195", 560, 1, 1, 20, 0, std::nullopt, false},
        {"200", 1, 4, 1, 20, 0,
         Caixa{"O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique a Nota Fiscal( RMR)",
               EXCLAMACAO, titulo("003 - Usuario")},
         true},
        {"784", 103, 1, 1, 20, 0,
         Caixa{
             "Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => 20 Verifique o Seu "
             "Status >> ",
             INFORMACAO, titulo("178")},
         false},
        {"1191", 440, 1, 8, 20, 0, std::nullopt, false},
        {"1191", 440, 1, 3, 20, 0, Caixa{"Este Processo não se Refere a Aquisição de Mercadoria"}, false},
        {"1191", 441, 1, 0, 20, 0, Caixa{"ESTE RMR NÃO ESTA APTO A SER AUDITADO " + verifique + "LIBERADO PELO CTRLQ"},
         false},
        {"9045", 560, 1, 1, 20, 0,
         Caixa{"ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>ESTORNO"}, false},
        {"9045", 561, 1, 1, 20, 0, std::nullopt, false},
        {"9052", 1, 1, 7, 20, 0,
         Caixa{"ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA "}, false},
        {"9052", 1, 1, 8, 20, 0, std::nullopt, false},
        {"9032", 47, 1, 1, 20, 0,
         Caixa{"ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA " + verifique + "CTRLEPF RETORNO AGUARDA ENVIO"}, false},
        {"9032", 47, 1, 2, 20, 0, std::nullopt, false},
        {"9376", 553, 1, 7, 20, 0, Caixa{"ESTA RMR ,NÃO PODE SER ESTORNADA " + verifique}, false},
        {"9376", 553, 1, 1, 20, 0, std::nullopt, false},
        {"9400", 350, 5, 1, 20, 0,
         Caixa{"ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> RC02-ENVIAR "
               "MATERIAL "
               "ESTOQUE ==="},
         false},
        {"9400", 351, 1, 1, 20, 0,
         Caixa{"ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO CTRLP-> POR FAVOR VERIFIQUE O STATUS DO "
               "PROCESSO  -> RECEBER RMR GARANTIA",
               INFORMACAO, titulo("999999")},
         false},
        {"9383", 1, 1, 1, 20, 1,
         Caixa{"ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC " + verifique},
         false},
        {"9383", 1, 1, 1, 20, 0, std::nullopt, false},
        {"9382", 1, 1, 1, 20, 0,
         Caixa{"ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE " + verifique},
         false},
        {"9382", 1, 1, 1, 20, nulo, std::nullopt, false},
        {"9377", 560, 1, 1, 20, 0, Caixa{"ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  " + verifique + "ESTORNO"},
         false},
        {"9377", 560, 1, 1, 20, 1, std::nullopt, false},
        {"9377", 571, 1, 1, 20, 1,
         Caixa{"Este RMR Não Pode Ser Estornado,Por Favor Verifique o Status do Processo ,POR FAVOR VERIFIQUE O STATUS "
               "DO "
               "PROCESSO => NFE AGUARDA REGISTRO"},
         false},
        {"9377", 549, 1, 1, 20, 1,
         Caixa{"Este RMR Não Pode Ser Estornado,Por Favor Verifique o Status do Processo ,POR FAVOR VERIFIQUE O STATUS "
               "DO "
               "PROCESSO => "},
         false},
    };
    for (const Caso& c : casos) {
        // The rows share one protocol, so a failure would not show which case it came from; this
        // adds the code, status, type and goods to the message.
        SCOPED_TRACE(testing::Message() << c.pse << " status " << c.sps << " type " << c.tipo << " goods " << c.rmerc);
        // This and the update below rewrite every value the table varies, so no row depends on the
        // one before it and rows can be added or reordered freely.
        estado(20, c.sps, c.tipo, c.rmerc);
        suporte::executar("UPDATE FISCAL_ARQLF SET OFE = ?, IDF_EM = ? WHERE NR_FISCAL = 700", {c.ofe, c.idfEm});
        processo(QString::fromUtf8(c.pse), 20, c.caixa, c.ver);
    }
}

// Protocol 20 has two fiscal links. Code 107 refuses goods 1 with OFE 21, as the table above
// shows, so a pass proves that the live entry 700 was read and not the reversed entry 600.
TEST_F(ProtocoloRmr, TheLiveFiscalLinkDecides)
{
    rmr(20, 1, 1, 550);
    // a cancelled link to an entry with the wrong OFE, stored first
    suporte::executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, OFE, SIT_REG) VALUES (600, 21, 'X')");
    suporte::executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (20, 600, 'X')");
    entrada(20, 700, 20, 0);
    processo("107", 20, std::nullopt);
}

// The send gate first looks for older waiting sends of other protocols, then checks the send's own
// status and type. The status comes from the send row: send 9 is at 31 while its protocol is at
// 200, and the box shows the empty name of 31, not LABORATORIO.
TEST_F(ProtocoloRmr, SendGate)
{
    rmr(10, 1, 1, 200);
    rmr(20, 1, 1, 200);
    rmr(30, 2, 1, 200);
    // With a limit of 3, send 6 of the 14th is exactly at the limit on the 17th. Reversed send 5,
    // of the 1st, would be 16 days old if it counted.
    suporte::executar("UPDATE CONFMRD_DEREC SET DIAS_RMR = '3'");
    suporte::executar(
        "INSERT INTO DEREC_RMR_POSICAO (nENVIO, RMR, SPS, SIT_REG, DT_EVP) VALUES "
        "(5, 10, 200, 'X', '2026-12-01'), (6, 10, 200, 'E', '2026-12-14'), (7, 20, 200, 'E', '2026-12-17'), "
        "(8, 30, 200, 'E', '2026-12-17'), (9, 20, 31, 'E', '2026-12-17'), (11, 20, 30, 'X', '2026-12-17')");
    envio("186", 7, std::nullopt);  // send 6 waits 3 days: not above 3 (the reversed send 5 does not wait)
    envio("186", 6, std::nullopt);  // its own protocol's send never refuses for age
    // One day earlier makes the wait 4 days, above 3. The box must then give the age, the waiting
    // send, its protocol and its date.
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET DT_EVP = '2026-12-13' WHERE nENVIO = 6");
    envio("186", 7,
          Caixa{"Por Favor Verifique ,Existe ENVIO DE RMR Pendente de Dias Anteriores Aguardando a Liberação a "
                ">>> 4 Dias,Libere O ENVIO >> 6  do RMR Nr >> 10 Emissão 13/12/2026  Para Poder Prosseguir "
                "Liberar os Demais",
                INFORMACAO, titulo("180")});
    envio("181", 7, std::nullopt);  // no rule of its own
    // Clears the age again. Without it send 6 would still be 4 days old, and the cases below could
    // meet the age box before the status and type checks they are about.
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET DT_EVP = '2026-12-17' WHERE nENVIO = 6");

    // the laboratory flag of protocol 30's type is not "S": the message without leading blanks
    envio("186", 8,
          Caixa{"Por Favor Verifique ,O ENVIO >> 8  do RMR Nr >> 30Por Favor Verifique o Status do "
                "ProcessoLABORATORIOUtilize o Processo Correto",
                INFORMACAO, titulo("180")});
    // a send at 200 released by production control: the message with leading blanks
    envio("185", 7,
          Caixa{"Por Favor Verifique ,O ENVIO >> 7  do RMR Nr >> 20 Por Favor Verifique o Status do "
                "ProcessoLABORATORIO  Utilize o Processo Correto",
                INFORMACAO, titulo("180")});
    // Protocol 20's send at 31 is not at the status this code releases. With no name for 31, the
    // two parts of the sentence run together.
    envio("182", 9,
          Caixa{"Por Favor Verifique ,O ENVIO >> 9  do RMR Nr >> 20Por Favor Verifique o Status do "
                "ProcessoUtilize o Processo Correto",
                INFORMACAO, titulo("180")});
    // A reversed send gets the same box as send 99, which does not exist.
    envio("182", 11, Caixa{"PROTOCOLO RMR NÃO LOCALIZADO", INFORMACAO, AUSENCIA}, true);  // reversed
    envio("186", 99, Caixa{"PROTOCOLO RMR NÃO LOCALIZADO", INFORMACAO, AUSENCIA}, true);
}

// The tool room releases what the receiving desk sent it: by its own option (299, a type it takes)
// or by the laboratory's, routed to the tool room (353, a type the laboratory takes).
TEST_F(ProtocoloRmr, TheToolRoomReleasesItsOwnSendsAndTheLaboratorysRoutedToIt)
{
    // Type 1 has both LABO and FERR at 'S', type 3 only LABO. Crossing the two types with sends at
    // 299 and 353 shows which flag each route looks at. Both protocols stay at 49, so the answers
    // come from the send rows.
    rmr(10, 1, 1, 49);
    rmr(30, 3, 1, 49);
    // Every send is dated the 17th, which gives an age of 0 and keeps the age rule out of these
    // cases.
    suporte::executar(
        "INSERT INTO DEREC_RMR_POSICAO (nENVIO, RMR, SPS, SIT_REG, DT_EVP) VALUES "
        "(1, 10, 299, 'E', '2026-12-17'), (2, 10, 353, 'E', '2026-12-17'), (3, 30, 353, 'E', '2026-12-17'), "
        "(4, 30, 299, 'E', '2026-12-17'), (5, 10, 200, 'E', '2026-12-17')");
    // The box exists in two spellings that differ in blanks alone, and espacos selects which. Send
    // 4 expects the tight one and send 5 the spaced one, so the two texts can't be merged.
    const auto errado = [](long long n, long long rmr, const char* status, bool espacos) {
        return Caixa{QStringLiteral("Por Favor Verifique ,O ENVIO >> %1  do RMR Nr >> %2%3Por Favor Verifique o Status "
                                    "do Processo%4%5Utilize o Processo Correto")
                         .arg(n)
                         .arg(rmr)
                         .arg(espacos ? QStringLiteral(" ") : QString(), QString::fromUtf8(status),
                              espacos ? QStringLiteral("  ") : QString()),
                     INFORMACAO, titulo("180")};
    };
    envio("187", 1, std::nullopt);
    envio("187", 2, std::nullopt);
    envio("187", 3, std::nullopt);  // a type-3 return the laboratory's option sent there
    envio("187", 4, errado(4, 30, "ENVIADO A FERRAMENTARIA", false));  // the tool room's own option takes no type 3
    envio("187", 5, errado(5, 10, "LABORATORIO", true));
}

TEST_F(ProtocoloRmr, ItemSummariesPurchaseTypeAndNatureOfOperation)
{
    // A live item at 20 makes both summaries "N". Items at 300 or 353 count as processed but not
    // finished, while 421 and 999 count as both. A null status or a reversed item holds nothing
    // back, and protocol 6, with no items, answers "S" twice.
    suporte::executar(
        "INSERT INTO DEREC_RMR_RELDADOS (RMR, SPS, SIT_REG) VALUES "
        "(1, 421, 'E'), (1, 999, 'E'), (2, 421, 'E'), (2, 300, 'E'), (3, NULL, 'E'), (3, 999, 'E'), "
        "(4, 999, 'E'), (4, 20, 'X'), (5, 20, 'E'), (7, 353, 'E'), (7, 999, 'E')");
    struct Caso {
        long long rmr;
        const char* finalizados;
        const char* processados;
    } casos[] = {{1, "S", "S"},
                 {2, "N", "S"},
                 {3, "S", "S"},
                 {4, "S", "S"},
                 {5, "N", "N"},
                 {6, "S", "S"},
                 // an item the laboratory's option routed to the tool room is sent
                 {7, "N", "S"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rmr);
        EXPECT_EQ(VERIFICAR_ITENS_RMR_FINALIZADOS(c.rmr), c.finalizados);
        EXPECT_EQ(VERIFICAR_ITENS_RMR_PROCESSADOS(c.rmr), c.processados);
    }

    // For protocol 2 the purchase with nCPRA 3 is stored before the one with nCPRA 2. The expected
    // answer 4 belongs to nCPRA 2, so "first" means the lowest number and not the first row
    // stored.
    suporte::executar(
        "INSERT INTO COMPRA (RMR, TE, SIT_REG, nCPRA) VALUES (1, 7, 'X', 1), (2, 3, 'E', 3), (2, 4, 'E', 2), "
        "(3, NULL, 'E', 4)");
    EXPECT_EQ(BUSCAR_TIPO_COMPRA_RMR(1), 0);  // only a reversed purchase
    EXPECT_EQ(BUSCAR_TIPO_COMPRA_RMR(2), 4);  // the first purchase
    // Type 0 is the common answer when there is nothing to report: a reversed purchase, a null
    // type and no purchase at all can't be told apart by the caller.
    EXPECT_EQ(BUSCAR_TIPO_COMPRA_RMR(3), 0);
    EXPECT_EQ(BUSCAR_TIPO_COMPRA_RMR(9), 0);

    // No protocol row is written in this test; the lookup needs just the link and the fiscal
    // entry.
    entrada(1, 700, 20, 0);
    entrada(2, 701, 20, 0);
    // Only the entry is reversed and its link stays live, so the lookup must also check the state
    // of the entry itself.
    suporte::executar("UPDATE FISCAL_ARQLF SET SIT_REG = 'X' WHERE NR_FISCAL = 701");
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_RMR("1"), "5915");
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_RMR("2"), "");  // its entry is not live
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_RMR("9"), "");
    // The argument is text and must be a number as a whole. This one begins with 1, which has a
    // live entry, yet it finds nothing: neither its leading digit nor the condition after it is
    // used.
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_RMR("1 OR 1=1"), "");
    EXPECT_TRUE(G_CONEXAO.nada());
}

}  // namespace
