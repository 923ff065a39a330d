// The internal transfer protocol gate: its oldest-pending forms and the process rules with their
// step messages, on the workshop's protocols.

#include "support/caixa.h"
#include "support/oficina.h"
#include "support/suporte.h"

#include "services/transferencia_rme.h"

#include <optional>

using namespace services;
using namespace plataforma::ui;
using plataforma::Valor;
using suporte::Caixa;

namespace {

// The tests run VALIDAR_RME_PROCESSO on rows written straight into DEREC_RME and compare both its
// result and the box it shows. A case sets a protocol's status, type, date or SIT_REG and then
// goes through processo, where an expected box stands for a refusal and no box for a pass. Rows
// and updates stay in place for the rest of a test and count in its later oldest-pending checks,
// so the order of the statements is part of the scenario.
class TransferenciaRme : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        oficina::textosDeStatus();
    }
    // Expected messages take the status wording from here, so they follow whatever text is stored
    // for the code.
    static QString st(long long sps) { return oficina::textoStatus(sps); }
    // A further protocol of the given type and status, emitted on the given day.
    static void rme(long long nr, long long tipo, long long sps, const char* data, const Valor& sitReg = "E")
    {
        // Only the protocol's own row is written. The receipt check also reads derec_rme_posicao,
        // so a test of it has to add that row itself.
        suporte::executar("INSERT INTO DEREC_RME (RME, IDtRME, SPS, DT_EM, SIT_REG) VALUES (?, ?, ?, ?, ?)",
                          {nr, tipo, sps, data, sitReg});
    }
    // The type is written on every call: leaving it out sets IDtRME to 2, whatever the protocol
    // had before.
    static void status(long long nr, long long sps, long long tipo = 2)
    {
        suporte::executar("UPDATE DEREC_RME SET SPS = ?, IDtRME = ? WHERE RME = ?", {sps, tipo, nr});
    }
    // The expected result is derived from the box: std::nullopt expects true, a box expects false.
    // A refusal without a message therefore cannot be written as a case here.
    void processo(long long pse, long long nr, const std::optional<Caixa>& caixa, bool ver = false)
    {
        EXPECT_EQ(suporte::passarPortao(
                      mensagens, [&] { return VALIDAR_RME_PROCESSO(pse, nr); }, caixa, ver),
                  !caixa);
    }
    // The usual refusal: an information box under the title of error 999999. Boxes with another
    // icon or title are spelled out as a Caixa where they are expected.
    static Caixa recusa(const QString& texto) { return Caixa{texto, INFORMACAO, suporte::tituloErro("999999")}; }
};

TEST_F(TransferenciaRme, ProtocolNotFoundOrNotActive)
{
    const Caixa naoLocalizado{
        "RME NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
        "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ",
        INFORMACAO};
    // Process 206 accepts even status 777 in ProcessRules, so the X alone explains this refusal.
    // Number 9999 has no row at all and gets the same text.
    rme(4009, 2, 451, "2026-12-17", "X");
    processo(206, 4009, naoLocalizado);
    processo(206, 9999, naoLocalizado);
    processo(206, oficina::RME_EMBALAGEM, std::nullopt);
}

TEST_F(TransferenciaRme, ReleaseWaitsForTheOldestProtocolAwaitingPacking)
{
    // 4001 waits at 451 since 13/12 (4 days, limit 3)
    const Caixa pendente = recusa(
        "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE "
        "O RME NR >> 4001 EMISSAO 13/12/2026  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS");
    rme(4005, 2, 490, "2026-12-15");
    rme(4006, 2, 490, "2026-12-13");
    // Status 490 is accepted by process 1, as 4006 shows, so 4005 is held by its date alone: 15/12
    // is later than the 13/12 of the pending 4001.
    processo(1, 4005, pendente);
    processo(1, 4006, std::nullopt);  // emitted on the oldest one's day
    // the oldest itself passes the check, and its rule refuses status 451
    processo(
        1, oficina::RME_EMBALAGEM,
        recusa(
            "RME AGUARDA RECEBIMENTO POR PARTE DA EMBALAGEM -FAVOR AGUARDAR OS PROCEDIMENTOS DE EMBALAGEM PARA DEPOIS "
            "RECEBER NA EXPEDIÇÃO -  , FAVOR VERIFICAR O SEU STATUS >> " +
            st(451)));
    // 14/12 is still earlier than 4005's 15/12, so it is the age that lets 4005 pass, not the
    // comparison of days.
    suporte::executar("UPDATE DEREC_RME SET DT_EM = '2026-12-14' WHERE RME = 4001");  // exactly 3 days: not old
    processo(1, 4005, std::nullopt);
    suporte::executar("DELETE FROM CONFMRD_DEREC");  // no limit: any earlier day is old
    // The same dates passed just before, so a missing limit makes the check stricter and does not
    // switch it off. The message carries the stored date, hence 14/12 in place of 13/12.
    processo(1, 4005,
             Caixa{QString(pendente.texto).replace("13/12", "14/12"), INFORMACAO, suporte::tituloErro("999999")});
    suporte::executar("UPDATE DEREC_RME SET DT_EM = NULL WHERE RME = 4001");  // no date: no age
    processo(1, 4005, std::nullopt);
}

TEST_F(TransferenciaRme, ForwardingAndReceiptWaitForYesterdaysProtocols)
{
    // forwarding: the oldest protocol at 497 emitted yesterday blocks the others' days
    rme(4011, 2, 497, "2026-12-16");
    rme(4012, 2, 497, "2026-12-17");
    // If reversed rows counted, the message below would name 4010 of 01/12 instead of 4011.
    rme(4010, 2, 497, "2026-12-01", "X");  // reversed: waits for nothing
    const Caixa encaminhar = recusa(
        "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO PARA "
        "EXPEDIÇÃO ,LIBERE O MAIS ANTIGO RME  NR >> 4011 EMISSAO 16/12/2026  PARA PODER "
        "PROSSEGUIR ENCAMINHAR OS DEMAIS A EXPEDIÇÃO");
    processo(214, 4012, encaminhar);
    processo(214, 4011, std::nullopt);
    suporte::executar("UPDATE DEREC_RME SET DT_EM = '2026-12-17' WHERE RME = 4011");
    processo(214, 4012, std::nullopt);  // the oldest is of today

    // receipt: 4002 was released to the expedition yesterday
    rme(4013, 4, 500, "2026-12-17");
    // Receipt compares the release dates of active positions: 4013, released on 17/12, has to wait
    // for the one released on 16/12.
    suporte::executar("INSERT INTO derec_rme_posicao (RME, DT_LRME, SIT_REG) VALUES (4013, '2026-12-17', 'E')");
    processo(
        219, 4013,
        recusa(
            "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO O RECEBIMENTO DA EXPEDIÇÃO ,LIBERE "
            "O MAIS ANTIGO RME  NR >> 4002 EMISSAO 16/12/2026  PARA PODER PROSSEGUIR RECEBENDO OS DEMAIS"));
    processo(219, oficina::RME_EXPEDICAO, std::nullopt);
    // Only the position is reversed. With X in DEREC_RME the protocol would be refused as not
    // found instead.
    suporte::executar("UPDATE derec_rme_posicao SET SIT_REG = 'X' WHERE RME = 4013");
    processo(219, 4013, std::nullopt);  // no active position: nothing to compare

    // packing: ageing by the limit, reversed ones skipped
    rme(4014, 2, 289, "2026-12-12");
    rme(4015, 2, 289, "2026-12-17");
    processo(
        225, 4015,
        recusa(
            "POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO PARA EXPEDIÇÃO ,LIBERE O "
            "MAIS ANTIGO RME  NR >> 4014 EMISSAO 12/12/2026  PARA PODER PROSSEGUIR ENCAMINHAR OS DEMAIS A "
            "EXPEDIÇÃO"));
    suporte::executar("UPDATE DEREC_RME SET SIT_REG = 'X' WHERE RME = 4014");
    processo(225, 4015, std::nullopt);
}

TEST_F(TransferenciaRme, StepMessagesNameTheStampsUsers)
{
    // This name hides the fixture's rme() helper inside the test.
    const long long rme = oficina::RME_EXPEDICAO;
    processo(
        213, rme,
        recusa(
            "POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENVIADO P/EXPEDIÇÃO >> TECNICO SETE  DATA -> 16/12/2026 HORA "
            "DE ENVIO -> 11:20:00 SITUAÇÃO DO RME  >> AGUARDA A EXPEDIÇÃO RECEBER, FAVOR VERIFICAR O SEU STATUS >> "
            "ENVIADO EXPEDICAO"));
    // The earlier stamps stay on the row; the status picks which one is quoted. At 452 it is the
    // packing receipt of 09:10, no longer the sending of 11:20.
    status(rme, 452);
    processo(
        219, rme,
        recusa(
            "POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI RECEBIDO PELA EMBALAGEM >> TECNICO OITO  DATA -> 16/12/2026 "
            "HORA DE RECEPÇÃO -> 09:10:00 SITUAÇÃO DO RME  >> AGUARDA O PROCESSO DE EMBALAGEM  , FAVOR VERIFICAR O SEU "
            "STATUS >> " +
            st(452)));
    // a finish stamp without a user shows no name
    suporte::executar("UPDATE DEREC_RME SET DT_FRME = '2026-12-17', HR_FRME = '09:00:00' WHERE RME = ?", {rme});
    // The gap between >> and DATA is where the user's name would stand.
    const QString encerrado =
        "POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO >>   DATA -> 17/12/2026 HORA DE "
        "ENCERRAMENTO -> 09:00:00 SITUAÇÃO DO RME  >> RME FINALIZADO, FAVOR VERIFICAR O SEU STATUS >> ";
    for (long long s : {905LL, 990LL}) {
        status(rme, s);
        processo(219, rme, recusa(encerrado + st(s)));
    }
    // The finish stamp is still on the row, yet 460 gets the general refusal, so a stamp alone
    // does not close a protocol. This box has neither the icon nor the title that recusa gives.
    status(rme, 460);
    processo(219, rme,
             Caixa{"POR FAVOR VERIFIQUE !!!!!! ESTE RME NÃO ESTA APTO A SER RECEBIDO PELA EXPEDIÇÃO -VER STATUS " +
                   st(460)});
}

TEST_F(TransferenciaRme, ProcessRules)
{
    // One arg() call fills both %1 marks, since QString::arg replaces every occurrence of the
    // lowest numbered marker.
    const QString aviso =
        "O Status do Processo Atual (STATUS)>>%1  Não Se Refere ao Status Deste Processo Selecionado, Por "
        "Favor Verifique o Status da - OS>> %1- ";
    const auto embalagem = [](long long s) {
        return Caixa{"Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> " + st(s),
                     INFORMACAO, suporte::tituloErro("172")};
    };
    struct Caso {
        long long pse, sps, tipo;
        std::optional<Caixa> caixa;
        bool ver;
    };
    // Otherwise the oldest-pending check of process 1 could answer before the rule under test.
    status(oficina::RME_EMBALAGEM, 490);  // nothing waits for packing
    // Neighbouring rows mark the borders: 212 passes at 349 and refuses 350, 9420 passes at 290
    // and refuses 291, while 225 refuses that same 290. For process 800 the type decides as well:
    // 144 is refused with type 4 and passes with type 6.
    const Caso casos[] = {
        {206, 777, 2, std::nullopt, false},
        {215, 777, 2, std::nullopt, false},
        {216, 777, 2, std::nullopt, false},
        {212, 349, 2, std::nullopt, false},
        {212, 350, 2, Caixa{aviso.arg(st(350)), EXCLAMACAO, suporte::tituloErro("003 - Usuario")}, true},
        {1, 120, 2, std::nullopt, false},
        {1, 905, 2, recusa("RME NÃO CONFORME - PROCESSO JA ENCERRADO"), false},
        {1, 358, 2,
         recusa(
             "ESTE RME FOI RECUSADO PELA EMBALAGEM ,ESTA CANCELADO NO SISTEMA,POR FAVOR VERIFIQUE O STATUS DO RME -"),
         false},
        {213, 451, 2, std::nullopt, false},
        {213, 464, 2,
         recusa("ESTE RME AGURADA INFORMAR VOLUME -EMBALAGEM - AGUARDA INFORMAR A QTDE VOLUME , FAVOR VERIFICAR O SEU "
                "STATUS >> " +
                st(464)),
         false},
        {213, 300, 2,
         recusa("POR FAVOR VERIFIQUE O STATUS DO RME - RME NÃO ESTA APTO A SER LIBERADO PELA EMBALAGEM , FAVOR "
                "VERIFICAR O SEU STATUS >> " +
                st(300)),
         false},
        {214, 499, 2, std::nullopt, false},  // packing told its volumes: it forwards it
        {214, 125, 2, recusa("RME JA FOI ENVIADO PARA ESTOQUE  , FAVOR VERIFICAR O SEU STATUS >> " + st(125)), false},
        {214, 999, 2, recusa("RME JA ENCERRADO"), false},
        {214, 300, 2, recusa("RME NÃO E VALIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> " + st(300)), false},
        {219, 451, 2, recusa("POR FAVOR VERIFIQUE ,E RME AGUARDA A EMBALAGEM LIBERAR"), false},
        {9420, 290, 2, std::nullopt, false},
        {9420, 291, 2, embalagem(291), true},
        {225, 290, 2, embalagem(290), true},
        {785, 104, 2, std::nullopt, false},
        {785, 999, 2, recusa("RME Ja Encerrado"), false},
        {785, 105, 2, recusa("RME Não e Valido Por Favor Verifique o Status do Processo " + st(105)), false},
        {800, 144, 4,
         recusa("RME NÃO E VALIDO , ESTE RME REFERE AO RME COM DESTINO AO ESTOQUE ,POR FAVOR UTILIZE A OPÇÃO => "
                "EQ04-RECEBER MATERIAL DA EMBALAGEM ->POR FAVOR VERIFIQUE O STATUS " +
                st(144)),
         false},
        {800, 145, 2, recusa("RME NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS " + st(145)), false},
        {800, 144, 6, std::nullopt, false},
        {7777, 1, 2, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "process " << c.pse << " status " << c.sps << " type " << c.tipo);
        // Status and type of one protocol are overwritten for each case, so no rows pile up that a
        // later case could find pending.
        status(oficina::RME_ESTOQUE, c.sps, c.tipo);
        processo(c.pse, oficina::RME_ESTOQUE, c.caixa, c.ver);
    }
    // an empty status refuses no rule, but the stock's receipt tells a protocol of another type first
    suporte::executar("UPDATE DEREC_RME SET SPS = NULL, IDtRME = 4 WHERE RME = ?", {oficina::RME_ESTOQUE});
    // The text ends right after STATUS because an empty status has no wording to add.
    processo(800, oficina::RME_ESTOQUE,
             recusa("RME NÃO E VALIDO , ESTE RME REFERE AO RME COM DESTINO AO ESTOQUE ,POR FAVOR UTILIZE A OPÇÃO => "
                    "EQ04-RECEBER MATERIAL DA EMBALAGEM ->POR FAVOR VERIFIQUE O STATUS "));
    // Empty is not treated like an unlisted status: 300 is refused by this same process.
    processo(213, oficina::RME_ESTOQUE, std::nullopt);
    suporte::executar("UPDATE DEREC_RME SET IDtRME = 2 WHERE RME = ?", {oficina::RME_ESTOQUE});
    // With type 2 the type message no longer applies, and the empty status passes where 145 was
    // refused.
    processo(800, oficina::RME_ESTOQUE, std::nullopt);
}

}  // namespace
