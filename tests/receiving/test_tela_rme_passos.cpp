// The writes of a step on the internal transfer screen, in one guarded step: a new transfer sent
// by production control and by the laboratory, the laboratory's receipt of a stored one with its
// effects on the orders, a transfer another workstation moved, and the abort.

#include "tela_rme.h"

#include "services/grades_itens.h"

#include "core/passo_guardado.h"

using namespace tela_rme;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

// Reads the first column of the first row as text and keeps the two empty outcomes apart: "(none)"
// means no row matched, "-" means the row exists but the value is NULL. MySQL's CONCAT gives NULL
// as soon as one part is NULL, so a joined query that answers "-" has at least one unfilled
// column.
QString valor(const QString& sql, const plataforma::Parametros& valores = {})
{
    const auto rs = consultar(sql, valores);
    return rs.eof() ? QStringLiteral("(none)") : (rs.campo(0).ehNulo() ? QStringLiteral("-") : rs.campo(0).texto());
}

QString posicaoOs(long long os)
{
    return valor("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {os});
}

// The header, items and position of the step, as the release writes them.
bool gravar(DEREC_FRMPSS_RME& t, const std::function<void()>& depois = {})
{
    // The result is that of the guarded step: true when it went through, false when it was turned
    // down, as when the stored status has changed since the transfer was loaded.
    return t.PASSO_GUARDADO([&] {
        t.GRAVAR_DEREC_RME();
        t.GRAVAR_DEREC_RME_RELDADOS();
        t.GRAVAR_DEREC_RME_POSICAO();
        // The extra writes run inside the same guarded step and after the transfer's own three, so
        // they may change the screen's next status without altering what was just stored for the
        // transfer.
        if (depois) depois();
    });
}

TEST_F(TelaRme, ANewTransferIsInsertedAndShowsItsOwnNumber)
{
    const struct {
        const char *menu, *pse, *tipo, *protocolo, *destino, *sps;
    } casos[] = {{"MNU_RME_CTRLP", "209", "5", "28", "10", "289"},
                 {"MNU_RME_LABORATORIO", "227", "10", "26", "2", "439"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pse);
        DEREC_FRMPSS_RME& t = abrir(c.menu);
        // the screen as the confirmation of the marked material leaves it; the item grid holds the
        // copy of the marked rows
        t.LBLPROCESSO->setText("CONCLUIR");
        t.LBLPSE->setText(c.pse);
        // There is no number yet; after the step the same label must hold the one given to the
        // transfer, which the queries below use as their key.
        t.LBLRME->setText("Novo");
        t.LBLIDtRME->setText(c.tipo);
        t.LBLIDtPSS->setText(c.protocolo);
        t.LBLIDtENTREGA->setText("2");
        t.LBLIDtENVIO->setText("1");
        t.LBLdPSS->setText(c.destino);
        t.LBLcDepto->setText("4");
        t.LBLcSetor->setText("21");
        t.TXTOBS_ENVIO->setText("PRIORIDADE");
        services::AJUSTAR_GRADE_ITENS(*t.GRIDRELDADOS, "AB", "RME-S-ITEM");
        std::vector<receiving::LinhaMaterialRme> itens(2);
        // Grid rows count from 1 and the vector from 0, hence l - 1: l = 1 fills itens[0] with
        // order 4301, serial SN-4301 and control P004301.
        for (int l = 1; l <= 2; ++l) {
            const QString os = QString::number(4300 + l);
            receiving::LinhaMaterialRme& i = itens[static_cast<size_t>(l - 1)];
            i.CODIGO = "PN-T1";
            i.NR_CTRL = os;
            i.SERIE = "SN-" + os;
            i.CTRLI = "P00" + os;
            i.CODPROD = "10";
        }
        mostrarItens(t, itens);
        // Works out the next status from the labels set above, so it has to run before the step
        // that stores it: type 5 towards destination 10 gives 289.
        t.ATUALIZAR_STATUS_MERIDANO();
        EXPECT_EQ(t.LBLSPS_NEW->text(), c.sps);
        ASSERT_TRUE(gravar(t));
        const long long rme = t.LBLRME->text().toLongLong();
        EXPECT_GT(rme, 4106);
        EXPECT_EQ(
            valor("SELECT CONCAT(IDtRME, '|', IDtPSS, '|', SPS, '|', OBSERVACAO) FROM DEREC_RME WHERE RME = ?", {rme}),
            QStringLiteral("%1|%2|%3|PRIORIDADE").arg(c.tipo, c.protocolo, c.sps));
        // Each entry reads item:control:order:quantity. The cast drops decimals from the quantity,
        // and the ordering inside GROUP_CONCAT keeps the expected text stable.
        EXPECT_EQ(
            valor("SELECT GROUP_CONCAT(CONCAT(ITEM, ':', CTRL, ':', NR_CTRL, ':', CAST(QTDE AS SIGNED)) ORDER BY ITEM) "
                  "FROM DEREC_RME_RELDADOS WHERE RME = ?",
                  {rme}),
            "1:OS:4301:1,2:OS:4302:1");
        EXPECT_EQ(t.CONTADOR_ITENS, 2);
        EXPECT_EQ(valor("SELECT CONCAT(dPSS, '|', CF_EVP, '|', DT_EVP, '|', HR_EVP, '|', SPS) FROM DEREC_RME_POSICAO "
                        "WHERE RME = ?",
                        {rme}),
                  QStringLiteral("%1|7|2026-12-17|10:00:00|%2").arg(c.destino, c.sps));
        clicar(t, "BtSair");
    }
}

// One step computes two statuses in turn: 999 closes the transfer, its items and its position,
// then 201 goes to both orders.
TEST_F(TelaRme, TheLaboratorysReceiptMovesTheTransferAndItsOrdersInOneStep)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4101");
    EXPECT_EQ(t.LBLSPS_NEW->text(), "") << "a transfer in hand starts with no next status";
    // the position given at the destination (its list's handler gives the code)
    t.LBLSIT_LDP->setText("1");
    suporte::escolherAba(t, "TABGERAL", 6);
    // Typed in lower case on purpose: the stored remark is expected in capitals.
    digitar(t, "TXTOBS_LDP", "recebido");
    t.ATUALIZAR_STATUS_MERIDANO();
    EXPECT_EQ(t.LBLSPS_NEW->text(), "999");
    ASSERT_TRUE(gravar(t, [&] {
        // Switching the process label makes the next calculation yield the orders' status instead
        // of the transfer's. Done before the step, it would replace the 999 that the transfer's
        // rows must receive.
        t.LBLPROCESSO->setText("AT.ESPECIFICO");
        t.ATUALIZAR_STATUS_MERIDANO();
        t.GRAVAR_OS_ARQUIVO_POSICAO();
    }));
    EXPECT_EQ(t.LBLSPS_NEW->text(), "201");
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), "999");
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(SPS) FROM DEREC_RME_RELDADOS WHERE RME = 4101"), "999,999");
    EXPECT_EQ(
        valor("SELECT CONCAT(SIT_LDP, '|', CF_LDP, '|', OBS_LDP, '|', SPS) FROM DEREC_RME_POSICAO WHERE RME = 4101"),
        "1|7|RECEBIDO|999");
    EXPECT_EQ(posicaoOs(4301), "201");
    EXPECT_EQ(posicaoOs(4302), "201");
    // The order label is left on the last item handled, 4302.
    EXPECT_EQ(t.LBLOS->text(), "4302");
}

TEST_F(TelaRme, AStepOnATransferAnotherWorkstationMovedWritesNothing)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4101");
    t.LBLSIT_LDP->setText("1");
    t.ATUALIZAR_STATUS_MERIDANO();
    // Moves the stored status from 289 to 290 behind the open screen, which still holds what it
    // loaded.
    executar("UPDATE DEREC_RME SET SPS = 290 WHERE RME = 4101");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(gravar(t, [&] {
        t.LBLPROCESSO->setText("AT.ESPECIFICO");
        t.ATUALIZAR_STATUS_MERIDANO();
        t.GRAVAR_OS_ARQUIVO_POSICAO();
    }));
    // 290 is the other workstation's value, so it must survive; the position and the order stay at
    // 289.
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME WHERE RME = 4101"), "290");
    EXPECT_EQ(valor("SELECT SPS FROM DEREC_RME_POSICAO WHERE RME = 4101"), "289");
    EXPECT_EQ(posicaoOs(4301), "289");
}

TEST_F(TelaRme, TheEffectsTouchOnlyServiceOrdersAndNeedANextStatus)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4101");
    // Called while the next status label is still empty, so the order must keep 289.
    t.GRAVAR_OS_ARQUIVO_POSICAO();  // no next status yet
    EXPECT_EQ(posicaoOs(4301), "289");

    // a stock item whose key is an order's number
    clicar(t, "BTCANCELAR");
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    numero(t, "4103");
    t.LBLPROCESSO->setText("AT.ESPECIFICO");
    t.ATUALIZAR_STATUS_MERIDANO();
    // With 207 computed, the unchanged order below can't be put down to a missing status: the item
    // is skipped because it isn't a service order, though its key matches 4301.
    EXPECT_EQ(t.LBLSPS_NEW->text(), "207");
    t.GRAVAR_OS_ARQUIVO_POSICAO();
    EXPECT_EQ(posicaoOs(4301), "289");
}

// The abort deletes the header and items, returns order 4303 to 360 and clears the transfer number
// from its availability row, but leaves the position row in place.
TEST_F(TelaRme, TheAbortOfATypeOneTransfer)
{
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_EMBALAGEM");
    processo(t, "EB01-RECEBER RME NA EMBALAGEM");
    numero(t, "4102");
    t.ABORTAR_RME();
    EXPECT_EQ(t.LBLIDtRME->text(), "1");
    EXPECT_EQ(posicaoOs(4303), "360");
    EXPECT_EQ(valor("SELECT CONCAT(SRE, '|', RME) FROM OS_DISPONIVEL WHERE NR_OS = 4303"), "S|0");
    EXPECT_EQ(contar("DEREC_RME", "RME = 4102"), 0);
    EXPECT_EQ(contar("DEREC_RME_RELDADOS", "RME = 4102"), 0);
    EXPECT_EQ(contar("DEREC_RME_POSICAO", "RME = 4102"), 1);
}

}  // namespace
