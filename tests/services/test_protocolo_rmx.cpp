// The shipment protocol gate with its ageing, the existence checks of the external-repair
// documents and the shipment work identifier, on the workshop's protocols.

#include "support/caixa.h"
#include "support/oficina.h"
#include "support/suporte.h"

#include "services/protocolo_rmx.h"

#include <optional>

using namespace services;
using namespace plataforma::ui;
using suporte::Caixa;

namespace {

// Expected box for a protocol that has no row or is no longer live. The comparison takes the text
// as written, so its odd spacing and trailing blank must match what the gate shows.
const QString RMX_NAO_LOCALIZADO = QStringLiteral(
    "RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
    "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");

// Each test shapes the workshop's rows 3001 and 3002 with SQL and then runs the gate through
// processo(). The clock stands at 17/12/2026 10:00:00, and the expected ages are worked out from
// dates near that day. Changes made in a test carry on to its later steps, so the order of
// statements matters.
class ProtocoloRmx : public oficina::Teste {
protected:
    static QString st(long long sps) { return oficina::textoStatus(sps); }
    // Changes type and status only. The creation date stays as it was, so an age gap set earlier
    // in a test still holds after this call. The values are bound in the order of the
    // placeholders, which puts the protocol number last.
    static void rmx(long long nr, long long tipo, long long sps)
    {
        suporte::executar("UPDATE DEREC_RMX SET IDtRMX = ?, SPS = ? WHERE RMX = ?", {tipo, sps, nr});
    }
    // One argument fixes both expectations: with a box the gate must show exactly that box and
    // return false, and with nullopt it must return true. A refusal without a message, or a
    // message on a passing protocol, therefore fails.
    void processo(long long pse, long long nr, const std::optional<Caixa>& caixa)
    {
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_RMX_PROCESSO(pse, nr); }, caixa, false),
                  !caixa);
    }
    // The error number goes only into the title. Most refusals share 176; the reversal rows that
    // send the user to another reversal process pass 999 instead.
    static Caixa recusa(const QString& texto, const char* numero = "176")
    {
        return Caixa{texto, INFORMACAO, suporte::tituloErro(numero)};
    }
};

// A protocol is held back when an older one still waits at the same step. With the workshop's
// configured limit a gap of three days blocks, while gaps of two, one and zero days pass.
TEST_F(ProtocoloRmx, ReceivingAtPackingWaitsForOlderProtocols)
{
    // 3001 (14/12) is the oldest at 470; the checked 3002 is of today
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-14' WHERE RMX = 3001");
    // From 14/12 to 17/12 is 3 days. The message carries that number and names 3001, the protocol
    // to be released first, not the one that was checked.
    processo(
        1226, oficina::RMX_HOJE,
        recusa("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA 3 DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - RMX  NR "
               ">>>> 3001 LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "));
    processo(1226, oficina::RMX_EMBALAGEM, std::nullopt);  // the oldest itself
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-16' WHERE RMX = 3001");
    processo(1226, oficina::RMX_HOJE, std::nullopt);  // a day before
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-17' WHERE RMX = 3001");
    processo(1226, oficina::RMX_HOJE, std::nullopt);  // the oldest is of today
    // the days count between the two creation dates, not to today
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-01' WHERE RMX = 3001");
    // The gap is now 2 days, which passes, although 3001 is 16 days old by the standing clock.
    // Measuring the age against today would refuse here.
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-03' WHERE RMX = 3002");
    processo(1226, oficina::RMX_HOJE, std::nullopt);
    // a pending protocol without a date has no age
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = NULL WHERE RMX = 3001");
    processo(1226, oficina::RMX_HOJE, std::nullopt);
}

// Steps 1227, 1222 and 1224 each have their own waiting status and their own wording, so both
// protocols are moved along before each call. 3001 keeps its 14/12 date until the last block,
// which is why the first three refusals all report 3 days.
TEST_F(ProtocoloRmx, AgeingOfTheOtherSteps)
{
    // 1227 looks at the protocols at 474 while the step needs 475
    suporte::executar("UPDATE DEREC_RMX SET SPS = 474 WHERE RMX = 3001");
    rmx(3002, 1, 475);
    processo(
        1227, 3002,
        recusa("POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA 3 DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO - RMX  NR "
               ">>>> 3001 LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "));
    // checked protocol older than the pending one: negative days
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-01' WHERE RMX = 3002");
    // From 14/12 back to 01/12 is -13 days. The sign has to be kept: an absolute difference of 13
    // would refuse the older protocol because of a newer one.
    processo(1227, 3002, std::nullopt);
    rmx(3001, 1, 480);
    rmx(3002, 1, 480);
    // Brings 3002 back to 17/12. With the 01/12 left by the previous check the gap would still be
    // negative and the next two refusals would not appear.
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-17' WHERE RMX = 3002");
    processo(
        1222, 3002,
        recusa(
            "POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA 3 DIAS - POR "
            "FAVOR ENVIE PRIMEIRO ESTE RMX  NR >>>> 3001 LOGO APOS, O SISTEMA LIBERA OS DEMAIS "));
    rmx(3001, 1, 501);
    rmx(3002, 1, 501);
    processo(1224, 3002,
             recusa("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA 3 DIAS - POR FAVOR RECEBA "
                    "PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> 3001 LOGO APOS , O SISTEMA LIBERA OS DEMAIS "));
    processo(1225, 3002, std::nullopt);  // no ageing
    // without a configured limit (0) one day already blocks
    suporte::executar("DELETE FROM CONFMRD_DEREC");
    // One day, 16/12 to 17/12, is the same gap that passes in the first test while a limit is
    // configured. Here it must block and the message must read 1 DIAS.
    suporte::executar("UPDATE DEREC_RMX SET DT_EM = '2026-12-16' WHERE RMX = 3001");
    processo(1224, 3002,
             recusa("POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA 1 DIAS - POR FAVOR RECEBA "
                    "PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> 3001 LOGO APOS , O SISTEMA LIBERA OS DEMAIS "));
}

// Every row gives a process, a type and a status, and expects either a pass or one exact box. Many
// rows come in pairs that differ in a single value, which shows whether the type or the status
// decides.
TEST_F(ProtocoloRmx, TypeAndStatusRules)
{
    // The lambdas need no capture because recusa() and st() are static members of the fixture.
    const auto status = [](long long sps) {
        return recusa("RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS " + st(sps));
    };
    const auto estoque = [](long long sps) {
        return recusa(
            "RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS " +
            st(sps));
    };
    // These rows go in before casos is built, since the st() calls in its expected texts run while
    // the array is initialised.
    suporte::executar("REPLACE INTO ztr_status (SPS, STATUS) VALUES (115, 'S115'), (473, 'S473'), (601, 'S601')");
    suporte::executar("UPDATE DEREC_RMX SET SPS = 999 WHERE RMX = 3001");  // nothing older waits
    struct Caso {
        long long pse, tipo, sps;
        std::optional<Caixa> caixa;
    };
    // When both type and status are wrong, the text shows which test ran first. Process 1226 takes
    // type 1 at 470; type 2 at 470 gets the stock text, but type 5 at 475 gets the plain status
    // text, so there the status is judged before the type. Processes 9236 and 9665 mirror each
    // other: 9236 sends type 3 to the CTRLEPF reversal, while 9665 takes type 3 at 502 and refuses
    // type 1 at the same status.
    const Caso casos[] = {
        {1220, 9, 999, std::nullopt},  // no rule of its own
        {1228, 9, 999, std::nullopt},
        {1226, 2, 470, estoque(470)},
        {1226, 5, 475, status(475)},
        {1227, 3, 475, std::nullopt},
        {1788, 1, 470, recusa("RMX Não e Válido, Por Favor Verifique o Status >>> " + st(470))},
        {1788, 1, 115, std::nullopt},
        {9232, 5, 502, estoque(502)},
        {9232, 1, 502, std::nullopt},
        {9233, 1, 470, std::nullopt},
        {9233, 2, 470, estoque(470)},
        {1221, 1, 473, std::nullopt},
        {1222, 1, 515, std::nullopt},
        {2860, 1, 475,
         recusa("RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS " + st(475))},
        {2861, 1, 470, recusa("RMX NÃO E UM RMX DE ESTOQUE ")},
        {2861, 5, 600, std::nullopt},
        {2861, 5, 601, status(601)},
        {3381, 5, 999, recusa("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE ")},
        // a remittance's protocol: the remittance's own reprint, by the menu path to it
        {3382, 3, 470,
         recusa("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA (SUPERVISOR › CTRL EPF › "
                "Remessa CTRLEPF › REIMPRIMIR › 9664-REIMPRIMIR ETIQUETAS)")},
        {3381, 3, 470,
         recusa("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA (SUPERVISOR › CTRL EPF › "
                "Remessa CTRLEPF › REIMPRIMIR › 9663-REIMPRIMIR PROTOCOLO RMX)")},
        {3381, 4, 470, recusa("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE EMISSÃO ")},
        {3381, 2, 600, std::nullopt},
        {9236, 3, 470,
         recusa("Processo de Estorno Invalido,Utilize o Processo de ESTORNO DO CTREPF,Pois Este RMX Trata de "
                "CTRLEPF ",
                "999")},
        {9236, 3, 473, status(473)},  // the status test comes first
        // the shipment's reversal takes what the shipment itself leaves; the statuses of packing,
        // the expedition and the fiscal program are theirs
        {9236, 1, 470, std::nullopt},
        {9236, 1, 501, std::nullopt},
        {9236, 1, 474, status(474)},
        // packing's own status tells its receipt
        {9236, 1, 475,
         recusa("O ESTORNO DO PROTOCOLO RMX NR >>>> 3002 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO SEGUINTE TOCOU: O "
                "PROTOCOLO RMX NR >>>> 3002 (475-" +
                st(475) +
                ") JÁ FOI RECEBIDO PELA EMBALAGEM - PEÇA PRIMEIRO À EMBALAGEM O ESTORNO DO RECEBIMENTO DO PROTOCOLO - "
                "NADA FOI GRAVADO")},
        {9236, 5, 502, status(502)},
        {9236, 1, 510, status(510)},
        {9236, 1, 511, status(511)},
        {9665, 1, 502,
         recusa("Processo de Estorno Invalido,Utilize Outro Processo de ESTORNO ,Pois Este RMX Não se Trata de "
                "CTRLEPF ",
                "999")},
        {9665, 3, 502, std::nullopt},
        {9663, 5, 470,
         recusa("PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX DO SISTEMA "
                "DE ESTOQUE ")},
        {9664, 3, 601, status(601)},
        {9850, 1, 470, status(470)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " type " << c.tipo << " status " << c.sps);
        // All rows reuse protocol 3002. Type and status are both overwritten before each call, so
        // no row depends on the one before it.
        rmx(3002, c.tipo, c.sps);
        processo(c.pse, 3002, c.caixa);
    }
}

// A shipment protocol that a later step acted on is refused by the shipment's reversals whatever
// its status says, naming that step and what is undone first; each record in turn, on a protocol
// at 470 that its conclusion left.
TEST_F(ProtocoloRmx, TheShipmentsReversalRefusesAProtocolALaterStepActedOn)
{
    using suporte::executar;
    rmx(3002, 1, 470);
    // Only the shipment's own columns are filled, which is the state the reversal accepts. The row
    // must exist beforehand, because most cases below are UPDATEs on it, and an UPDATE that
    // matches no row changes nothing without failing.
    executar("INSERT INTO derec_rmx_posicao (RMX, DT_EVP, CF_EVP, SPS, SIT_REG) VALUES (3002, '2026-12-16', 1, 470, 'E')");
    // Links the protocol to pre-note 9502. The NF-e row inserted below carries only that number
    // and no RMX, so it can be traced to 3002 only through this record.
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (3002, 9502, 'E')");
    // the protocol at its status, what acted and what is undone first
    const auto recusado = [](const char* passo, const char* primeiro) {
        // The protocol number appears twice because the sentence names both the protocol being
        // reversed and the one that was touched, here the same. Both placeholders are filled by a
        // single arg() call.
        return Caixa{QStringLiteral("O ESTORNO DO PROTOCOLO RMX NR >>>> 3002 - O ESTORNO SÓ DESFAZ O QUE NENHUM PASSO "
                                    "SEGUINTE TOCOU: O PROTOCOLO RMX NR >>>> 3002 (470-AGUARDA EMBALAGEM) %1 - %2 - "
                                    "NADA FOI GRAVADO")
                         .arg(QString::fromUtf8(passo), QString::fromUtf8(primeiro)),
                     INFORMACAO, suporte::tituloErro("176")};
    };
    // Each row pairs a write with the statement that takes it back, so the cases run one after
    // another on the same protocol. The last row is settled rather than erased: DT_LNCP is set
    // while DT_RRNC stays, and the refusal must still stop.
    const struct {
        const char* caso;
        const char* registro;  // what the later step wrote
        const char* desfeito;  // the same undone
        const char *passo, *desfazer;
    } casos[] = {
        {"packing received it", "UPDATE derec_rmx_posicao SET DT_RPP = '2026-12-17', CF_RPP = 4 WHERE RMX = 3002",
         "UPDATE derec_rmx_posicao SET DT_RPP = NULL, CF_RPP = NULL WHERE RMX = 3002",
         "JÁ FOI RECEBIDO PELA EMBALAGEM", "PEÇA PRIMEIRO À EMBALAGEM O ESTORNO DO RECEBIMENTO DO PROTOCOLO"},
        {"packing sent it to expedition", "UPDATE derec_rmx_posicao SET CF_EPP = 4 WHERE RMX = 3002",
         "UPDATE derec_rmx_posicao SET CF_EPP = NULL WHERE RMX = 3002",
         "JÁ FOI ENVIADO PELA EMBALAGEM PARA A EXPEDIÇÃO", "PEÇA PRIMEIRO À EMBALAGEM O ESTORNO DO ENVIO PARA A EXPEDIÇÃO"},
        {"the expedition received it", "UPDATE derec_rmx_posicao SET DT_LDP = '2026-12-17' WHERE RMX = 3002",
         "UPDATE derec_rmx_posicao SET DT_LDP = NULL WHERE RMX = 3002", "JÁ FOI RECEBIDO NA EXPEDIÇÃO EM 17/12/2026",
         "PEÇA PRIMEIRO À EXPEDIÇÃO O ESTORNO DO RECEBIMENTO DO PROTOCOLO"},
        {"an expedition step of the family", "UPDATE derec_rmx_posicao SET CF_FRMX = 4 WHERE RMX = 3002",
         "UPDATE derec_rmx_posicao SET CF_FRMX = NULL WHERE RMX = 3002", "JÁ TEM UM PASSO DA EXPEDIÇÃO REGISTRADO",
         "PEÇA PRIMEIRO À EXPEDIÇÃO O ESTORNO DESSE PASSO DO PROTOCOLO"},
        {"the NF-e issued from its pre-note",
         "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (9502, 77001, 'E')",
         "UPDATE fiscal_arqlf_nfe_proprio SET SIT_REG = 'X' WHERE NR_FISCAL = 9502",
         "JÁ TEM A NF-e NR 77001 EMITIDA DA PRENOTA FISCAL NR 9502", "CANCELE PRIMEIRO A NF-e NO FISCAL"},
        {"packing refused it, unsettled", "UPDATE DEREC_RMX SET DT_RRNC = '2026-12-17' WHERE RMX = 3002",
         "UPDATE derec_rmx_posicao SET DT_LNCP = '2026-12-17' WHERE RMX = 3002",  // the resend settled it
         "FOI RECUSADO PELA EMBALAGEM EM 17/12/2026", "RECEBA-O DE VOLTA OU REENVIE-O PRIMEIRO PELA 1221-RMX RECUSADO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QString::fromUtf8(c.registro));
        // Both reversals are tried while the record is in place, and they must give the same box.
        for (const long long pse : {9236LL, 9233LL}) processo(pse, 3002, recusado(c.passo, c.desfazer));
        executar(QString::fromUtf8(c.desfeito));
        // Passing again shows that this one record caused the refusal and that nothing is left
        // over to disturb the next case.
        processo(9236, 3002, std::nullopt);
    }
    // a position row closed before names nothing
    executar("UPDATE DEREC_RMX SET DT_RRNC = NULL WHERE RMX = 3002");
    // DT_RPP alone is refused in the first case above. Closing the row in the same UPDATE must
    // make the gate ignore that date.
    executar("UPDATE derec_rmx_posicao SET DT_RPP = '2026-12-17', SIT_REG = 'X' WHERE RMX = 3002");
    processo(9236, 3002, std::nullopt);
}

TEST_F(ProtocoloRmx, ProtocolNotFoundOrNotLive)
{
    suporte::executar("UPDATE DEREC_RMX SET SIT_REG = 'F' WHERE RMX = 3004");
    // A row that exists but is at 'F' and a number with no row give the same box, and it has no
    // title, unlike the refusals made by recusa().
    processo(1228, 3004, Caixa{RMX_NAO_LOCALIZADO, INFORMACAO});
    processo(1228, 9999, Caixa{RMX_NAO_LOCALIZADO, INFORMACAO});
}

TEST_F(ProtocoloRmx, ExistenceOfExternalRepairDocuments)
{
    suporte::executar("INSERT INTO OS_CTRLEPF_RMT (NR_RMT, SIT_REG) VALUES (61, 'E'), (62, 'F')");
    suporte::executar("INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, SPS, SIT_REG) VALUES (71, 380, 'E'), (72, 380, 'X')");
    // The status that counts as existing differs by document: 'F' hides remittance 62, yet CTRLEPF
    // 81 at 'F' is still found. Only 'X' hides a CTRLEPF here.
    suporte::executar("INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, SIT_REG) VALUES (81, 1002, 'F'), (82, 1003, 'X')");
    // Only the leading document name varies; with "RMX" the result equals RMX_NAO_LOCALIZADO.
    const auto texto = [](const char* documento) {
        return QString::fromUtf8(documento) +
               " NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO "
               "ESTA "
               "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ";
    };
    // The four checks share one signature, so a plain function pointer lets a single loop run them
    // all.
    struct Caso {
        bool (*verificar)(long long);
        long long numero;
        const char* documento;  // nullptr: found
    } casos[] = {
        {VERIFICAR_EXISTENCIA_RMX, 3001, nullptr},   {VERIFICAR_EXISTENCIA_RMX, 9999, "RMX"},
        {VERIFICAR_EXISTENCIA_RMT, 61, nullptr},     {VERIFICAR_EXISTENCIA_RMT, 62, "RMT"},
        {VERIFICAR_EXISTENCIA_ENVIO, 71, nullptr},   {VERIFICAR_EXISTENCIA_ENVIO, 72, "ENVIO"},
        {VERIFICAR_EXISTENCIA_CTRLEPF, 81, nullptr}, {VERIFICAR_EXISTENCIA_CTRLEPF, 82, "CTRLEPF"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // The explicit optional gives both branches of the conditional a common type; a bare Caixa
        // and nullopt have none.
        const auto caixa = c.documento ? std::optional<Caixa>(Caixa{texto(c.documento), INFORMACAO}) : std::nullopt;
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return c.verificar(c.numero); }, caixa, false),
                  !c.documento);
    }
}

TEST_F(ProtocoloRmx, EachWorkIdentifierIsTheKeyOfItsOwnRow)
{
    // the clock stands still: both calls fall in the same second with equal values
    const long long a = GRAVAR_ID_RMX_TEMP(11, 12, 3, 1, 100, 7, 5501, "10/12/2026");
    // Same arguments, same second: a search for the new row by its values could return either one.
    // The identifier has to belong to the row that this call inserted.
    const long long b = GRAVAR_ID_RMX_TEMP(11, 12, 3, 1, 100, 7, 5501, "10/12/2026");
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(G_CONEXAO.nada());
    auto rs = suporte::consultar("SELECT * FROM zxtemp_rmx_id WHERE IDrmx = ?", {b});
    // Stops the test when the row is missing, since the reads below need a current record.
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["nLOG"].inteiro(), 11);
    EXPECT_EQ(rs["nLOGRMX"].inteiro(), 12);
    EXPECT_EQ(rs["cCUMRD"].inteiro(), 3);
    EXPECT_EQ(rs["crs"].inteiro(), 100);
    EXPECT_EQ(rs["NR_DF"].inteiro(), 5501);
    EXPECT_EQ(rs["DT_DF"].texto(), "10/12/2026");
    // Creation date and time come from the standing clock, not from an argument, and are stored as
    // text in day/month/year form.
    EXPECT_EQ(rs["DT_EM"].texto(), "17/12/2026");
    EXPECT_EQ(rs["HR_EM"].texto(), "10:00:00");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    // a date box that holds no date stores no date
    const long long c = GRAVAR_ID_RMX_TEMP(11, 12, 3, 1, 100, 7, 5501, "__/__/____");
    // The column must be null, not an empty text or the bare mask.
    EXPECT_TRUE(suporte::consultar("SELECT DT_DF FROM zxtemp_rmx_id WHERE IDrmx = ?", {c})["DT_DF"].ehNulo());
}

}  // namespace
