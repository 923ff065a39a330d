// The records of an internal transfer: a new one inserted with its own number, a stored one
// updated by the step, the guarded step, and the kind of control of each item.

#include "support/oficina.h"
#include "support/suporte.h"

#include "support/outra_estacao.h"

#include "receiving/registros_rme.h"

#include "core/passo_guardado.h"

using namespace receiving;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

// Turns each row into one string, its fields joined by '|' and a Null written as "-", so a stored
// empty text (nothing between the bars) stays distinct from Null. Rows keep the query's order, so
// a check of several different rows needs an ORDER BY.
QStringList linhas(const QString& sql, const plataforma::Parametros& valores = {})
{
    QStringList r;
    for (auto rs = consultar(sql, valores); !rs.eof(); rs.moveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.colunas().size(); ++i) campos << (rs.campo(i).ehNulo() ? "-" : rs.campo(i).texto());
        r << campos.join('|');
    }
    return r;
}

// The serial and the internal control derive from the order number: "4301" gives SN-4301 and
// P004301. CTRL stays empty, so the kind of control is worked out from the process and the
// transfer type, and an empty quantity is stored as 1.
ItemRme item(const char* os, const char* qtde = "")
{
    ItemRme i;
    i.CODIGO = "PN-T1";
    i.PN_CLIENTE = "PN-T1";
    i.QTDE = qtde;
    i.NR_CTRL = os;
    i.SERIE = QStringLiteral("SN-%1").arg(os);
    i.CTRLI = QStringLiteral("P00%1").arg(os);
    i.CODPROD = "10";
    return i;
}

// A new transfer as the screen holds it for its send.
TransferenciaRme nova(const char* prc, const char* pse, const char* tipo, const char* sps)
{
    TransferenciaRme t;
    t.PRC = prc;
    t.PSE = pse;
    // This text stands where a stored transfer carries its number. RME_NOVA reads it in gravar to
    // tell an insertion from an update.
    t.RME = "Novo";
    t.SPS_NEW = sps;
    t.IDtRME = tipo;
    t.IDtPSS = "28";
    t.IDtENVIO = "1";
    t.IDtENTREGA = "2";
    t.QTDE = "2";
    t.dPSS = "10";
    t.cDepto = "4";
    t.cSetor = "21";
    t.OBS_ENVIO = "CUIDADO";
    // One item without a quantity and one with 2, so a single send covers both the default of 1
    // and a given value.
    t.itens = {item("4301", ""), item("4302", "2")};
    return t;
}

// The three writers in order, as the release runs them; answers the transfer's number.
long long gravar(const TransferenciaRme& t)
{
    long long rme = 0;
    // PASSO_RME runs the writers only when its guard accepts the status the screen showed. When it
    // refuses, the lambda never runs and rme stays 0.
    const bool gravado = PASSO_RME(t, [&] {
        const bool inserida = RME_NOVA(t.RME);
        // The header goes first because it answers the number under which the items and the
        // position are stored. The other two writers also need inserida, since for a stored
        // transfer the items are not inserted again.
        rme = GRAVAR_DEREC_RME(t);
        GRAVAR_DEREC_RME_RELDADOS(t, rme, inserida);
        GRAVAR_DEREC_RME_POSICAO(t, rme, inserida);
    });
    // A refused step answers -1, which no transfer number can be mistaken for, so callers check
    // for a value above 0.
    return gravado ? rme : -1;
}

// The stored transfer 4101 (at 289) as the laboratory shows it for its receipt.
TransferenciaRme recebimento()
{
    TransferenciaRme t;
    t.PRC = "97606";
    t.PSE = "225";
    t.RME = "4101";
    // SPS is the status the screen showed, which the guard compares with the stored one; SPS_NEW
    // is the status the step writes. A test that runs a second step has to move SPS on to what the
    // first one stored.
    t.SPS = "289";
    t.SPS_NEW = "999";
    t.SIT_LDP = "1";
    t.OBS_LDP = "RECEBIDO OK";
    t.itens = {item("4301"), item("4302")};
    return t;
}

using RegistrosRme = oficina::Teste;

TEST_F(RegistrosRme, ANewTransferGetsItsOwnNumberItsItemsAndItsSend)
{
    for (const auto& [prc, pse, tipo, sps] : {std::tuple{"97601", "209", "5", "289"}, {"97606", "227", "10", "439"}}) {
        SCOPED_TRACE(pse);
        const long long rme = gravar(nova(prc, pse, tipo, sps));
        // The new number has to lie above 4106, so it cannot fall on a transfer already stored,
        // such as 4101.
        ASSERT_GT(rme, 4106);
        EXPECT_EQ(
            linhas("SELECT IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG "
                   "FROM DEREC_RME WHERE RME = ?",
                   {rme}),
            QStringList{QStringLiteral("%1|28|1|2|2|CUIDADO|7|17/12/2026|10:00:00|%2|E").arg(tipo, sps)});
        // Items are numbered from 1 in list order and take the transfer's new status. The first
        // had no quantity and reads back 1, the second keeps its 2.
        EXPECT_EQ(
            linhas("SELECT ITEM, NR_DF, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, QTD_VOL, "
                   "SIT_ITEM, SPS, SIT_REG FROM DEREC_RME_RELDADOS WHERE RME = ? ORDER BY ITEM",
                   {rme}),
            (QStringList{QStringLiteral("1|-|OS|4301|1|10|PN-T1|P004301|SN-4301|-|-|%1|E").arg(sps),
                         QStringLiteral("2|-|OS|4302|2|10|PN-T1|P004302|SN-4302|-|-|%1|E").arg(sps)}));
        // The send's remark is stored twice, as OBSERVACAO in the header and as OBS_EVP here,
        // beside the sender's user and time. CF_LDP stays Null because nobody has received the
        // transfer yet.
        EXPECT_EQ(
            linhas("SELECT IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, OBS_EVP, CF_LDP, SPS, "
                   "SIT_REG FROM DEREC_RME_POSICAO WHERE RME = ?",
                   {rme}),
            QStringList{QStringLiteral("2|1|10|4|21|7|17/12/2026|10:00:00|CUIDADO|-|%1|E").arg(sps)});
    }
}

TEST_F(RegistrosRme, EmptyFieldsAreStoredAsNullAndAGridWithoutRowsGivesNoItems)
{
    TransferenciaRme t = nova("97601", "209", "5", "");
    t.IDtPSS.clear();
    t.OBS_ENVIO.clear();
    t.cSetor.clear();
    // A blank item is still an item: it is stored with kind OS and quantity 1, and its other
    // fields as Null. Only an empty list, further down, stores no item.
    t.itens = {ItemRme{}};
    const long long rme = gravar(t);
    EXPECT_EQ(linhas("SELECT IDtPSS, OBSERVACAO, SPS FROM DEREC_RME WHERE RME = ?", {rme}), QStringList{"-|-|-"});
    EXPECT_EQ(
        linhas("SELECT CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, SERIE_PECA FROM DEREC_RME_RELDADOS WHERE RME = ?",
               {rme}),
        QStringList{"OS|-|1|-|-|-"});
    EXPECT_EQ(linhas("SELECT cSetor, OBS_EVP, SPS FROM DEREC_RME_POSICAO WHERE RME = ?", {rme}), QStringList{"-|-|-"});

    t.itens.clear();
    // Without items the transfer still gets its header and its one position row.
    const long long semItens = gravar(t);
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = ?", {semItens}), 0);
    EXPECT_EQ(contar("DEREC_RME_POSICAO", "RME = ?", {semItens}), 1);
}

TEST_F(RegistrosRme, TwoWorkstationsCreatingAtOnceGetTwoNumbersEachWithItsItems)
{
    // Declared outside the block because the other station's lambda writes it by reference and it
    // is read again after that station is destroyed.
    long long outro = 0;
    {
        // The other station calls the writers directly, without the guard, and passes true for the
        // insertion itself. Its item 4303 differs from this station's 4301 and 4302, so items
        // stored under the wrong number would show in either list.
        suporte::OutraEstacao estacao([&] {
            TransferenciaRme t = nova("97601", "209", "5", "289");
            t.itens = {item("4303")};
            outro = GRAVAR_DEREC_RME(t);
            GRAVAR_DEREC_RME_RELDADOS(t, outro, true);
            GRAVAR_DEREC_RME_POSICAO(t, outro, true);
        });
        const long long este = gravar(nova("97601", "209", "5", "289"));
        ASSERT_GT(este, 0);
        EXPECT_NE(este, outro);
        EXPECT_EQ(linhas("SELECT NR_CTRL FROM DEREC_RME_RELDADOS WHERE RME = ? ORDER BY ITEM", {este}),
                  (QStringList{"4301", "4302"}));
    }
    EXPECT_EQ(linhas("SELECT NR_CTRL FROM DEREC_RME_RELDADOS WHERE RME = ? ORDER BY ITEM", {outro}),
              QStringList{"4303"});
}

TEST_F(RegistrosRme, AStoredTransferIsUpdatedByTheStepAndNeverGetsItsItemsAgain)
{
    ASSERT_GT(gravar(recebimento()), 0);
    EXPECT_EQ(linhas("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), QStringList{"999"});
    EXPECT_EQ(linhas("SELECT ITEM, SPS FROM DEREC_RME_RELDADOS WHERE RME = 4101 ORDER BY ITEM"),
              (QStringList{"1|999", "2|999"}));
    // The receipt fills its own columns and leaves the send's remark, URGENTE, as it was stored.
    EXPECT_EQ(
        linhas("SELECT SIT_LDP, CF_LDP, DT_LDP, HR_LDP, OBS_LDP, OBS_EVP, SPS FROM DEREC_RME_POSICAO WHERE RME = 4101"),
        QStringList{"1|7|17/12/2026|10:00:00|RECEBIDO OK|URGENTE|999"});

    // a later step with an empty observation keeps the one stored
    plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(11, 30, 0)));
    TransferenciaRme t = recebimento();
    // The first step left the transfer at 999. With the 289 that recebimento gives, the guard
    // would refuse this second step.
    t.SPS = "999";
    t.OBS_LDP.clear();
    ASSERT_GT(gravar(t), 0);
    // The new time proves that the second step did write, while the remark of the first one
    // survived the empty field.
    EXPECT_EQ(linhas("SELECT OBS_LDP, HR_LDP FROM DEREC_RME_POSICAO WHERE RME = 4101"),
              QStringList{"RECEBIDO OK|11:30:00"});
    // Both steps carried two items, yet the counts stay at two items and one position, so neither
    // step inserted anything.
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = 4101"), 2);
    EXPECT_EQ(contar("DEREC_RME_POSICAO", "RME = 4101"), 1);
}

TEST_F(RegistrosRme, AnEmptyNextStatusLeavesEveryStatusAsItIs)
{
    TransferenciaRme t = recebimento();
    t.SPS_NEW.clear();
    ASSERT_GT(gravar(t), 0);
    EXPECT_EQ(linhas("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), QStringList{"289"});
    EXPECT_EQ(linhas("SELECT SPS FROM DEREC_RME_RELDADOS WHERE RME = 4101"), (QStringList{"289", "289"}));
    // The step still records its receipt, SIT_LDP 1, although the status stays at 289.
    EXPECT_EQ(linhas("SELECT SPS, SIT_LDP FROM DEREC_RME_POSICAO WHERE RME = 4101"), QStringList{"289|1"});
}

TEST_F(RegistrosRme, TheStepColumnsOfEachModeAndProcess)
{
    // The four fields after pse are the positions given on the screen, and an empty one means that
    // none was given. The process and the procedure together choose the columns written: 212 fills
    // the LNCP columns under 97601 but only the status under 97602.
    struct Caso {
        const char *nome, *prc, *pse, *rpp, *ldp, *lncp, *srncp;
        const char* colunas;  // the columns read back
        const char* esperado;
    };
    // The order of this list fixes the order of the fields in each expected text. In "packaging
    // receipt, position 1", 7, 1 and OBS RPP are the first three columns, eleven Nulls follow, and
    // 500 is SPS.
    const char* todas =
        "CF_RPP, SIT_RPP, OBS_RPP, CF_EPP, OBS_EPP, CF_LDP, SIT_LDP, OBS_LDP, CF_RNCP, sRNCP, OBS_RNCP, "
        "DT_LNCP, SIT_LNCP, OBS_LNCP, SPS";
    const Caso casos[] = {
        {"production control, receipt of a refusal", "97601", "212", "", "", "1", "", todas,
         "-|-|-|-|-|-|-|-|-|-|-|17/12/2026|1|OBS LNCP|500"},
        // packing's receipt (EB01) keeps who received the transfer and the position given
        {"packaging receipt, position 1", "97602", "213", "1", "", "", "", todas,
         "7|1|OBS RPP|-|-|-|-|-|-|-|-|-|-|-|500"},
        // or its refusal: who refused it, when, and its remark
        {"packaging receipt, position 2: the refusal", "97602", "213", "2", "", "", "", todas,
         "-|2|-|-|-|-|-|-|7|-|OBS RNCP|-|-|-|500"},
        {"packaging forward", "97602", "214", "", "", "", "", todas, "-|-|-|7|OBS EPP|-|-|-|-|-|-|-|-|-|500"},
        {"packaging volumes", "97602", "215", "", "", "", "", todas, "-|-|-|7|OBS EPP|-|-|-|-|-|-|-|-|-|500"},
        {"no packaging process 212", "97602", "212", "1", "", "", "", todas, "-|-|-|-|-|-|-|-|-|-|-|-|-|-|500"},
        // every department's receipt of a refused transfer keeps when, its position and its remark,
        // and leaves the refusal's stamp and remark as the refusal wrote them
        {"packaging's receipt of a refusal", "97602", "216", "", "", "2", "", todas,
         "-|-|-|-|-|-|-|-|-|-|-|17/12/2026|2|OBS LNCP|500"},
        {"quality control's receipt of a refusal", "97605", "5959", "", "2", "1", "1", todas,
         "-|-|-|-|-|-|-|-|-|-|-|17/12/2026|1|OBS LNCP|500"},
        {"the laboratory's receipt of a refusal", "97606", "230", "", "", "2", "", todas,
         "-|-|-|-|-|-|-|-|-|-|-|17/12/2026|2|OBS LNCP|500"},
        {"destination refuses", "97604", "221", "", "2", "", "1", todas, "-|-|-|-|-|-|2|-|7|1|OBS RNCP|-|-|-|500"},
        // production control's receipt keeps the refusal's reason and remark beside its stamp
        {"production control refuses", "97601", "206", "", "2", "", "1", todas,
         "-|-|-|-|-|7|2|OBS LDP|7|1|OBS RNCP|-|-|-|500"},
        {"detail writes no step", "97902", "5310", "1", "1", "1", "1", todas, "-|-|-|-|-|-|-|-|-|-|-|-|-|-|500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share transfer 4101, so what the previous one wrote has to be cleared, or its
        // values would show up in this row. The status goes back to 289 here and in the header
        // because each case leaves 500 behind, which no longer matches the 289 the screen claims.
        executar(
            "UPDATE DEREC_RME_POSICAO SET CF_RPP = NULL, SIT_RPP = NULL, OBS_RPP = NULL, CF_EPP = NULL, OBS_EPP = "
            "NULL, "
            "CF_LDP = NULL, SIT_LDP = NULL, OBS_LDP = NULL, CF_RNCP = NULL, sRNCP = NULL, OBS_RNCP = NULL, "
            "DT_LNCP = NULL, SIT_LNCP = NULL, OBS_LNCP = NULL, SPS = 289 WHERE RME = 4101");
        executar("UPDATE DEREC_RME SET SPS = 289 WHERE RME = 4101");
        TransferenciaRme t;
        t.PRC = c.prc;
        t.PSE = c.pse;
        t.RME = "4101";
        t.SPS = "289";
        t.SPS_NEW = "500";
        t.SIT_RPP = c.rpp;
        t.SIT_LDP = c.ldp;
        t.SIT_LNCP = c.lncp;
        t.sRNCP = c.srncp;
        // Every case carries all five remarks, whether or not its process takes them. A remark
        // written to a column that the process should leave alone then appears in the row read
        // back.
        for (auto [campo, texto] : {std::pair{&TransferenciaRme::OBS_RPP, "OBS RPP"},
                                    {&TransferenciaRme::OBS_EPP, "OBS EPP"},
                                    {&TransferenciaRme::OBS_LDP, "OBS LDP"},
                                    {&TransferenciaRme::OBS_RNCP, "OBS RNCP"},
                                    {&TransferenciaRme::OBS_LNCP, "OBS LNCP"}})
            t.*campo = texto;
        ASSERT_GT(gravar(t), 0);
        EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM DEREC_RME_POSICAO WHERE RME = 4101").arg(c.colunas)),
                  QStringList{c.esperado});
    }
}

TEST_F(RegistrosRme, QualityControlGivesAStoredTransferAPositionOnlyWhenItHasNone)
{
    // Only the header is inserted, so the transfer starts with neither items nor a position.
    executar("INSERT INTO DEREC_RME (RME, IDtRME, SPS, SIT_REG) VALUES (4107, 6, 451, 'E')");
    TransferenciaRme t;
    t.PRC = "97605";
    t.PSE = "5951";
    t.RME = "4107";
    t.SPS = "451";
    t.SPS_NEW = "350";
    t.dPSS = "2";
    t.itens = {item("4301")};
    ASSERT_GT(gravar(t), 0);
    EXPECT_EQ(linhas("SELECT SPS FROM DEREC_RME WHERE RME = 4107"), QStringList{"350"});
    // The step carried an item, but the header was already stored, so no item is inserted. The
    // missing position is created, with the sender's stamp.
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = 4107"), 0);
    EXPECT_EQ(linhas("SELECT dPSS, CF_EVP, DT_EVP, SPS FROM DEREC_RME_POSICAO WHERE RME = 4107"),
              QStringList{"2|7|17/12/2026|350"});
    t.SPS = "350";
    t.SPS_NEW = "451";
    t.SIT_LDP = "1";
    ASSERT_GT(gravar(t), 0);
    // A single row comes back, so the second step updated the position created by the first
    // instead of adding another.
    EXPECT_EQ(linhas("SELECT SIT_LDP, SPS FROM DEREC_RME_POSICAO WHERE RME = 4107"), QStringList{"1|451"});
}

TEST_F(RegistrosRme, AStepOnATransferAnotherWorkstationMovedWritesNothing)
{
    TransferenciaRme t = recebimento();
    t.SPS = "451";  // the screen showed it before another workstation moved it to 289
    // The warning has to be announced before the step that raises it.
    mensagens.esperar(core::MSG_STATUS_ALTERADO, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(gravar(t), -1);
    EXPECT_EQ(linhas("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), QStringList{"289"});
    // SIT_LDP is still Null, so the refused receipt left the position untouched as well as the
    // status.
    EXPECT_EQ(linhas("SELECT SPS, SIT_LDP FROM DEREC_RME_POSICAO WHERE RME = 4101"), QStringList{"289|-"});
}

// A new transfer takes each unit by its live position only: a unit on a later trip has the closed
// position of its earlier one beside it, stored first, whatever status that one closed at.
TEST_F(RegistrosRme, ANewTransferGuardsEachUnitByItsLivePosition)
{
    const struct {
        const char* nome;
        // A fechada of 0 means that the unit has no closed position, and no such row is inserted.
        int fechada, viva;  // the closed position's status (stored first), the live one's
        bool gravado;
    } casos[] = {
        {"the closed one at another status, the live one where the list found it", 999, 330, true},
        {"the closed one where the list found it, the live one moved on", 330, 289, false},
        {"a unit on its first trip, where the list found it", 0, 330, true},
        {"a unit on its first trip, moved on", 0, 289, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM os_arquivo_posicao WHERE NR_OS = 4301");
        // The closed row goes in before the live one, so a guard that took the first row found
        // would fail the first two cases: it would refuse 999 beside a live 330, and accept 330
        // beside a live 289.
        if (c.fechada)
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (4301, 4900, ?, 9, 'F')",
                     {c.fechada});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, SIT_REG) VALUES (4301, 5001, ?, 1, 'E')",
                 {c.viva});
        TransferenciaRme t = nova("97601", "209", "5", "289");
        t.itens = {item("4301")};
        // Names the table and key column in which the guard looks up each unit, and the status,
        // 330, at which the list found it.
        t.ORIGEM = {QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), {330}};
        if (!c.gravado)
            mensagens.esperar(core::MSG_STATUS_ALTERADO, plataforma::ui::OK_SOMENTE | plataforma::ui::EXCLAMACAO,
                              QStringLiteral("ATENÇÃO"));
        // The lambda only notes that it ran. No writer is called, so no case leaves a transfer
        // behind for the next one.
        bool escreveu = false;
        EXPECT_EQ(PASSO_RME(t, [&] { escreveu = true; }), c.gravado);
        EXPECT_EQ(escreveu, c.gravado);
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST(ControleItemRme, TheKindAndNumberOfEachItemsControl)
{
    ItemRme i;
    // The code and the control number differ on purpose, so the result shows which one was taken:
    // under 97605, type 14 answers the code 7101, while type 6 answers 4301.
    i.CODIGO = "7101";
    i.NR_CTRL = "4301";
    // The type "014" gives the same kind as "14", so a leading zero does not matter. Under 97605,
    // type 2 has no control, and both its kind and its number are empty.
    const struct {
        const char *prc, *tipo, *ctrl, *nr;
    } casos[] = {{"97601", "5", "OS", "4301"},
                 {"97601", "14", "IDPROD", "4301"},
                 {"97606", "014", "IDPROD", "4301"},
                 {"97605", "6", "IDPROD", "4301"},
                 {"97605", "2", "", ""},
                 {"97605", "14", "IDPROD", "7101"},
                 {"97605", "27", "OS", "4301"},
                 {"97602", "1", "OS", "4301"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.prc) + " " + c.tipo);
        const ControleItemRme r = CONTROLE_ITEM_RME(c.prc, c.tipo, i);
        EXPECT_EQ(r.CTRL.texto(), c.ctrl);
        EXPECT_EQ(r.NR_CTRL.texto(), c.nr);
    }
    // The first case gives OS for this same process and type, so the IDPROD answered here can only
    // come from the item itself.
    i.CTRL = "IDPROD";  // a stored item keeps its own kind
    EXPECT_EQ(CTRL_ITEM_RME("97601", "5", i), "IDPROD");
}

}  // namespace
