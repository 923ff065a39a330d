// What a release writes beyond the transfer's own rows, driven with the screen's state: the
// stock's receipt (the central-stock movement and its link to the transfer), quality control's
// send (the status of the items' inspection rows) and the reversal's log row.

#include "tela_rme.h"

#include "services/grades_itens.h"

using namespace tela_rme;
using suporte::consultar;
using suporte::contar;
using suporte::executar;

namespace {

// The values of a row as "a|b|…" ("-" for Null); "(none)" without a row.
QString linhaDe(const QString& sql, const plataforma::Parametros& valores = {})
{
    const auto rs = consultar(sql, valores);
    // A missing row gives text of its own, so a comparison with an expected status or row fails
    // instead of passing as an empty value.
    if (rs.eof()) return QStringLiteral("(none)");
    QStringList r;
    // Just the first row of the result is read, so a test that must rule out a second row counts
    // the rows as well.
    for (int c = 0; c < rs.colunas().size(); ++c)
        r << (rs.campo(c).ehNulo() ? QStringLiteral("-") : rs.campo(c).texto());
    return r.join('|');
}

// The two helpers open the screen and fill the fields a release reads, but call no GRAVAR method.
// The test makes those calls itself, so it can change a field or write other rows in between.
class LiberacaoRme : public TelaRme {
protected:
    void SetUp() override
    {
        TelaRme::SetUp();
        // Set after the base set-up, so this value stands whatever that set-up leaves in the
        // global.
        G_CRS_EMPRESA = "1";
    }

    // The stock's receipt of a transfer of audited stock items, as the release leaves the screen.
    DEREC_FRMPSS_RME& estoque(const char* rme)
    {
        DEREC_FRMPSS_RME& t = abrir();
        t.LBLPRC->setText("97604");
        t.LBLPSE->setText("221");
        t.LBLRME->setText(rme);
        t.LBLIDtRME->setText("6");
        t.LBLSPS_NEW->setText("145");
        return t;
    }

    // Quality control's send of the stock items in the item grid.
    DEREC_FRMPSS_RME& ctrlq(const QStringList& idprods, const char* pse = "5952")
    {
        DEREC_FRMPSS_RME& t = abrir();
        t.LBLPRC->setText("97605");
        t.LBLPSE->setText(pse);
        t.LBLSPS_NEW->setText("999");
        // The grid gets its columns before mostrarItens puts the rows in. An empty idprods leaves
        // a grid without item rows, which is a case of its own below.
        services::AJUSTAR_GRADE_ITENS(*t.GRIDRELDADOS, "AB", "RME-S-ITEM");
        std::vector<receiving::LinhaMaterialRme> itens;
        for (const QString& idprod : idprods) {
            receiving::LinhaMaterialRme i;
            i.CTRL = "IDPROD";
            i.NR_CTRL = idprod;
            itens.push_back(i);
        }
        mostrarItens(t, itens);
        return t;
    }

    static QString statusCtrlq(long long nrIcq, long long item)
    {
        return linhaDe("SELECT SPS FROM ctrlqp_arquivo_ctrlq_detalhe WHERE NR_ICQ = ? AND ITEM = ?", {nrIcq, item});
    }
};

TEST_F(LiberacaoRme, TheStocksReceiptWritesOneMovementLinkedToItsTransfer)
{
    DEREC_FRMPSS_RME& t = estoque("4121");
    // the party of the search panel, and its class, which the movement's key leaves alone
    t.LBLIDtRS->setText("1");
    t.LBLCRS->setText("7300");
    t.LBLIDcRS->setText("3");
    t.GRAVAR_ESTOQUE_CENTRAL();
    // The movement comes first because the link row carries its key, which IDESTQ holds after both
    // calls.
    t.GRAVAR_ESTOQUE_CENTRAL_SAIDA();
    EXPECT_EQ(t.LBLIDcRS->text(), "3");

    // Asserted, since the key read next comes from whichever row is found first.
    ASSERT_EQ(contar("estoque_central", "CTRL = 'RME'"), 1);
    const QString chave = linhaDe("SELECT IDestq FROM estoque_central WHERE CTRL = 'RME'");
    EXPECT_EQ(t.IDESTQ, chave.toLongLong());
    // Party 1, class 7300, transfer 4121 and status 145 come from the screen's labels. The exact
    // date and time need the tests to run on a fixed clock.
    EXPECT_EQ(linhaDe("SELECT cMIOE, NR_FISCAL, TE, CE, IDtRS, CRS, cMZ, CTRL, NR_CTRL, PEDIDO_CLIENTE, CF_CPRA, CUS, "
                      "DT_EM, HR_EM, SPS, SIT_REG FROM estoque_central WHERE IDestq = ?",
                      {t.IDESTQ}),
              "7|-|1|1|1|7300|-|RME|4121|-|-|7|17/12/2026|10:00:00|145|E");
    EXPECT_EQ(linhaDe("SELECT IDestq, RMR, RME, SIT_REG FROM estoque_central_entrada WHERE RME = 4121"),
              chave + "|-|4121|E");
}

TEST_F(LiberacaoRme, TwoReceiptsLinkEachMovementToItsOwnTransfer)
{
    // before any party was chosen: no party on the movement
    for (const char* rme : {"4121", "4122"}) {
        DEREC_FRMPSS_RME& t = estoque(rme);
        // With the next status empty, the movement's SPS is expected to be Null, so no " status"
        // is added below.
        t.LBLSPS_NEW->clear();
        t.GRAVAR_ESTOQUE_CENTRAL();
        // another movement written meanwhile by another workstation does not take the link
        executar("INSERT INTO estoque_central (cMIOE, CTRL, NR_CTRL, SIT_REG) VALUES (3, 'STP', 1, 'E')");
        // A link taken from the newest movement would join the STP row, and the first entry would
        // read "4121>1" instead of "4121>4121".
        t.GRAVAR_ESTOQUE_CENTRAL_SAIDA();
        clicar(t, "BtSair");
    }
    // The inner join drops a link whose movement does not exist, and a second link would add an
    // entry, so the list comparison catches both.
    const auto rs = consultar(
        "SELECT L.RME, M.NR_CTRL, M.IDtRS, M.CRS, M.SPS FROM estoque_central_entrada L "
        "JOIN estoque_central M ON M.IDestq = L.IDestq WHERE L.RME IN (4121, 4122) ORDER BY L.RME");
    QStringList ligacoes;
    for (auto r = rs; !r.eof(); r.moveNext())
        ligacoes << r["RME"].texto() + ">" + r["NR_CTRL"].texto() +
                        (r["IDtRS"].ehNulo() && r["CRS"].ehNulo() ? "" : " party") +
                        (r["SPS"].ehNulo() ? "" : " status");
    EXPECT_EQ(ligacoes, (QStringList{"4121>4121", "4122>4122"}));
}

TEST_F(LiberacaoRme, QualityControlsSendClosesTheItemsLiveInspectionRows)
{
    DEREC_FRMPSS_RME& t = ctrlq({"77", "78"});
    t.GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE();
    EXPECT_EQ(statusCtrlq(7701, 1), "999");
    EXPECT_EQ(statusCtrlq(7701, 2), "999");
    EXPECT_EQ(statusCtrlq(7701, 3), "431") << "an item not sent";
    EXPECT_EQ(statusCtrlq(7601, 1), "441") << "a cancelled row keeps its status";
    // The label is left at the last item of the grid, not the first.
    EXPECT_EQ(t.LBLIDPROD->text(), "78");
}

TEST_F(LiberacaoRme, QualityControlsSendSkipsItemsWithoutAStockItem)
{
    // status77 is expected of inspection row 7701/1 and status79 of 7701/3, the rows of stock
    // items 77 and 79.
    const struct {
        const char* caso;
        QStringList itens;
        const char* pse;
        const char* proximo;
        QString status77, status79;
    } casos[] = {
        {"no item rows", {}, "5952", "999", "441", "431"},
        {"an empty, 0 or unknown stock item", {"", "0", "X", "99999"}, "5952", "999", "441", "431"},
        {"process 5954", {"79"}, "5954", "999", "441", "999"},
        {"no next status changes no status", {"77"}, "5952", "", "441", "431"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database. Without this reset, the 999 that the process 5954 case
        // gives item 3 would still be there when the last case expects 431.
        executar("UPDATE ctrlqp_arquivo_ctrlq_detalhe SET SPS = 441 WHERE NR_ICQ = 7701 AND ITEM IN (1, 2)");
        executar("UPDATE ctrlqp_arquivo_ctrlq_detalhe SET SPS = 431 WHERE NR_ICQ = 7701 AND ITEM = 3");
        DEREC_FRMPSS_RME& t = ctrlq(c.itens, c.pse);
        // Replaces the 999 set by ctrlq, and must come before the send that uses it.
        t.LBLSPS_NEW->setText(c.proximo);
        t.GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE();
        EXPECT_EQ(statusCtrlq(7701, 1), c.status77);
        EXPECT_EQ(statusCtrlq(7701, 3), c.status79);
        EXPECT_EQ(statusCtrlq(7601, 1), "441");
        clicar(t, "BtSair");
    }
}

TEST_F(LiberacaoRme, TheReversalLogsTheTransferWithItsReasonAndJustification)
{
    DEREC_FRMPSS_RME& t = abrir();
    t.LBLPRC->setText("97699");
    t.LBLPSE->setText("9440");
    t.LBLRME->setText("4121");
    t.CMBJUSTIFICATIVA->setTextValue("RME LIBERADO INDEVIDAMENTE");
    t.TXTJUSTIFICATIVA->setText("ENVIADO AO SETOR ERRADO");
    t.GRAVAR_REG_ESTORNO();
    EXPECT_EQ(linhaDe("SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG FROM SIS_REG_ESTORNO "
                      "WHERE CTRL = 'RME'"),
              "9440|RME|4121|40|ENVIADO AO SETOR ERRADO|7|17/12/2026|10:00:00|E");
    // The comparison above sees one row, so this count is what shows that the reversal is logged
    // once.
    EXPECT_EQ(contar("SIS_REG_ESTORNO", "CTRL = 'RME'"), 1);
}

}  // namespace
