// The budget's rules and records on their procedures: the next status of each step, the texts a
// step leaves, the budget and its position kept once per order, the order's position as the
// budget's steps stamp it, and the budget's parts list.

#include "orcamento_teste.h"

#include "service/parts/grades_pecas.h"
#include "service/budget/orcamento_tecnico.h"

#include "platform/grade.h"

using namespace plataforma;
using namespace suporte;
using namespace service;

namespace {

// Supplies the orders, the parts, a fixed clock and a session with a user, on which the stamps and
// descriptions checked below depend.
class OrcamentoRegistros : public orcamento::Teste {};

TEST_F(OrcamentoRegistros, TheNextStatusOfEachStep)
{
    struct Caso {
        const char* acao;
        const char* pOTec;
        const char* sts;
        // Empty when the step has no next status, which differs from a status of zero.
        std::optional<long long> proximo;
    };
    // Only ORCATEC looks at pOTec: 5, 6 and 9 have their own status, and whatever else, even an
    // empty or unknown code, falls to 260. FINALIZAR needs sts 24 to reach 400. The lower-case row
    // shows that action names match exactly, and the RETIRAR row that codes valid elsewhere give
    // an unlisted action nothing.
    const Caso casos[] = {
        {"INICIAR_ORCA", "", "", 210},
        {"REINICIAR_ORCA", "", "", 210},
        {"INICIAR_REPARO", "", "", 230},
        {"REINICIAR_REPARO", "", "", 230},
        {"PARAR ORCATEC", "", "", 213},
        {"PARAR REPARORCA", "", "", 223},
        {"ORCATEC", "5", "", 264},
        {"ORCATEC", "6", "", 239},
        {"ORCATEC", "9", "", 240},
        {"ORCATEC", "7", "", 260},
        {"ORCATEC", "", "", 260},
        {"ORCATEC", "X", "", 260},
        {"FINALIZAR", "", "24", 400},
        {"FINALIZAR", "", "23", std::nullopt},
        {"FINALIZAR", "", "", std::nullopt},
        {"RETIRAR", "9", "24", std::nullopt},
        {"parar orcatec", "", "", std::nullopt},
        {"SEL", "", "", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PROXIMO_STATUS_ORCAMENTO({c.acao, c.pOTec, c.sts}), c.proximo)
            << c.acao << " " << c.pOTec << " " << c.sts;
}

TEST_F(OrcamentoRegistros, TheCommentsAndNotesOfEachStep)
{
    // Only the first start of a budget has this comment; the other steps tried below return
    // nothing.
    EXPECT_EQ(COMENTARIO_NOVO_FLUXO_ORCAMENTO("INICIAR_ORCA"), QStringLiteral("TECNICO INICIANDO O ORÇAMENTO"));
    for (const char* acao : {"REINICIAR_ORCA", "INICIAR_REPARO", "ORCATEC", "FINALIZAR", "PARAR ORCATEC"})
        EXPECT_FALSE(COMENTARIO_NOVO_FLUXO_ORCAMENTO(acao)) << acao;

    struct Comentario {
        const char* acao;
        const char* cs;
        const char* texto;  // nullptr: the stored comment stays
    };
    // For FINALIZAR the cs value decides: 1 gives the audit text, while 2 or an empty value gives
    // none. The last three rows share one text, which has nothing particular to those steps.
    const Comentario comentarios[] = {
        {"ORCATEC", "1", "ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR"},
        {"FINALIZAR", "1", "AUDITAR ORÇAMENTO PRONTO"},
        {"FINALIZAR", "2", nullptr},
        {"FINALIZAR", "", nullptr},
        {"PARAR ORCATEC", "1", "OS-AGUARDA O REINICIO DO ORÇAMENTO TECNICO"},
        {"REINICIAR_ORCA", "1", "ORÇAMENTO -TECNICO EFETUANDO O ORÇAMENTO"},
        {"INICIAR_ORCA", "1", "AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR"},
        {"INICIAR_REPARO", "1", "AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR"},
        {"PARAR REPARORCA", "1", "AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR"},
    };
    for (const Comentario& c : comentarios) {
        const auto r = COMENTARIO_FLUXO_ORCAMENTO(c.acao, c.cs);
        // Compares presence first and stops the test on a mismatch, so the text is read only from
        // a result that exists.
        ASSERT_EQ(r.has_value(), c.texto != nullptr) << c.acao << " " << c.cs;
        if (r) {
            EXPECT_EQ(r->COMENTARIO, QString::fromUtf8(c.texto)) << c.acao;
        }
    }

    struct Nota {
        const char* acao;
        const char* spr;
        const char* ccsp;
        const char* status;  // nullptr: no note
    };
    // A note needs both FINALIZAR and spr 1. Then ccsp chooses the text: 30 waits for the end of
    // the repair, while 7 and an empty value both go to CTRLQ. An spr of 10 leaves no note on a
    // repair's start or pause.
    const Nota notas[] = {
        {"FINALIZAR", "1", "30", "AGUARDANDO TERMINO DO REPARO"},
        {"FINALIZAR", "1", "7", "AGUARDA CTRLQ"},
        {"FINALIZAR", "1", "", "AGUARDA CTRLQ"},
        {"FINALIZAR", "3", "7", nullptr},
        {"FINALIZAR", "", "7", nullptr},
        {"ORCATEC", "1", "7", nullptr},
        {"INICIAR_REPARO", "10", "7", nullptr},
        {"PARAR REPARORCA", "10", "7", nullptr},
    };
    for (const Nota& n : notas) {
        const auto r = TEXTOS_INFOSERVICE_ORCAMENTO(n.acao, n.spr, n.ccsp);
        ASSERT_EQ(r.has_value(), n.status != nullptr) << n.acao << " " << n.spr << " " << n.ccsp;
        if (r) {
            EXPECT_EQ(r->STATUS_INFO, QString::fromUtf8(n.status));
        }
    }
    // Reading the result without a check is sound here because the first row of the table has
    // already asserted that these arguments give a note.
    EXPECT_EQ(TEXTOS_INFOSERVICE_ORCAMENTO("FINALIZAR", "1", "30")->INFORMACAO, "UNIDADE OIP -LIBERADA");
}

TEST_F(OrcamentoRegistros, TheBudgetIsKeptOncePerOrder)
{
    // One record goes through three saves, and a field not set again keeps its last value. That is
    // why OUTRO, ignored by the second save, is stored by the third.
    OrcamentoOs o;
    o.PROCESSO = "FINALIZAR";
    o.NR_OS = "5403";
    o.DEFEITO_TECNICO = "";
    o.DETALHE_TECNICO = "DETALHE";
    o.DESCRICAO_SERVTEC = "SERVICO";
    o.pOTec = "7";
    // An untouched time mask counts as no time and is stored as null.
    o.HR_TPRV = "__:__";
    o.DIVERGE = false;
    o.OBS_DIVERGE = "NOTA QUE NAO VALE";
    o.SPS_NEW = "400";
    GRAVAR_OS_ORCA(o);
    auto b = linha("SELECT * FROM os_orca WHERE NR_OS = 5403");
    EXPECT_TRUE(b["DEFEITO_TECNICO"].ehNulo());
    EXPECT_TRUE(b["HR_TPRV"].ehNulo());
    EXPECT_TRUE(b["OBS_Diverge"].ehNulo()) << "a note without divergence";
    EXPECT_TRUE(b["SPS"].ehNulo()) << "a new budget carries no status";
    // The form has one description, and the save copies it to this column as well as to
    // DESCRICAO_SERVTEC.
    EXPECT_EQ(b["DESCRICAO_SERVICO"].texto(), "SERVICO");

    // a finish on a budget only stores the status; a budget made ready again takes the findings
    o.DETALHE_TECNICO = "OUTRO";
    GRAVAR_OS_ORCA(o);
    b = linha("SELECT * FROM os_orca WHERE NR_OS = 5403");
    EXPECT_EQ(b["SPS"].inteiro(), 400);
    EXPECT_EQ(b["DETALHE_TECNICO"].texto(), "DETALHE");
    // Filled directly in the table because the record has no such fields; the next save must
    // update the row without clearing them.
    executar("UPDATE os_orca SET vSERV = 80, CF_ETEC = 8 WHERE NR_OS = 5403");
    o.PROCESSO = "ORCATEC";
    o.DEFEITO_TECNICO = "DEFEITO NOVO";
    o.pOTec = "5";
    o.HR_TPRV = "01:15";
    o.DIVERGE = true;
    o.OBS_DIVERGE = "";
    o.SPS_NEW = "264";
    GRAVAR_OS_ORCA(o);
    // Still one row after three saves: the later ones update by order number and do not insert.
    EXPECT_EQ(contar("os_orca", "NR_OS = 5403"), 1);
    b = linha("SELECT * FROM os_orca WHERE NR_OS = 5403");
    EXPECT_EQ(b["SPS"].inteiro(), 264);
    EXPECT_EQ(b["DEFEITO_TECNICO"].texto(), "DEFEITO NOVO");
    EXPECT_EQ(b["DETALHE_TECNICO"].texto(), "OUTRO");
    EXPECT_EQ(b["pOTec"].inteiro(), 5);
    EXPECT_EQ(b["HR_TPRV"].texto(), "01:15");
    EXPECT_EQ(b["Diverge"].texto(), "S");
    EXPECT_TRUE(b["OBS_Diverge"].ehNulo()) << "divergent with an empty note";
    EXPECT_EQ(b["vSERV"].decimal(), Decimal(80)) << "the supervisor's columns stay";
    EXPECT_EQ(b["CF_ETEC"].inteiro(), 8);
}

TEST_F(OrcamentoRegistros, ALongServiceDescriptionIsStoredWholeInBothColumns)
{
    // the description box has no length limit: a long one, with quotes and accents, is the
    // budget's as typed in both description columns, on the first save and on a later one
    const QString longa = QStringLiteral("TROCA DO CAPACITOR C12 'ESTUFADO' E REVISÃO DA FONTE; ").repeated(8);
    // The text has 54 characters and is repeated 8 times, giving 432. The check keeps the test
    // meaningful if someone shortens the text.
    ASSERT_GT(longa.size(), 300);
    OrcamentoOs o;
    o.PROCESSO = "ORCATEC";
    o.NR_OS = "5404";
    o.DEFEITO_TECNICO = "NAO LIGA";
    o.pOTec = "7";
    o.HR_TPRV = "__:__";
    o.SPS_NEW = "260";
    // The second text differs only in its last three characters, so an update that cut the end off
    // would be noticed.
    for (const QString& descricao : {longa, longa + QStringLiteral("FIM")}) {
        o.DESCRICAO_SERVTEC = descricao;
        GRAVAR_OS_ORCA(o);
        const auto b = linha("SELECT * FROM os_orca WHERE NR_OS = 5404");
        EXPECT_EQ(b["DESCRICAO_SERVTEC"].texto(), descricao);
        EXPECT_EQ(b["DESCRICAO_SERVICO"].texto(), descricao);
    }
}

TEST_F(OrcamentoRegistros, TheBudgetPositionStampsEachStep)
{
    struct Caso {
        const char* acao;
        const char* coluna;
    };
    // Starting and restarting share a stamp, for the budget (ITOR) and for the repair (TECROA)
    // alike; making the budget ready and finishing the repair have their own.
    const Caso casos[] = {{"ORCATEC", "FTOR"},     {"INICIAR_REPARO", "TECROA"}, {"REINICIAR_REPARO", "TECROA"},
                          {"FINALIZAR", "TECFOR"}, {"REINICIAR_ORCA", "ITOR"},   {"INICIAR_ORCA", "ITOR"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        // All cases use the same row, so the stamps are cleared each time; otherwise one left by
        // an earlier step would pass for the current one. The situation is set to 5 because a new
        // position gets 1, which makes an unwanted reset visible.
        executar(
            "UPDATE os_orca_posicao SET CF_ITOR = NULL, DT_ITOR = NULL, HR_ITOR = NULL, CF_FTOR = NULL, "
            "DT_FTOR = NULL, CF_TECROA = NULL, DT_TECROA = NULL, CF_TECFOR = NULL, DT_TECFOR = NULL, "
            "SIT_ORCA = 5 WHERE NR_OS = 5420");
        GRAVAR_OS_ORCA_POSICAO(c.acao, "5420");
        auto p = linha("SELECT * FROM os_orca_posicao WHERE NR_OS = 5420");
        for (const char* coluna : {"ITOR", "FTOR", "TECROA", "TECFOR"}) {
            // Compares the characters, since comparing the two pointers would not be reliable. The
            // step's own date and user must be filled and the other three pairs must stay null.
            const bool esta = qstrcmp(coluna, c.coluna) == 0;
            EXPECT_EQ(p[QStringLiteral("DT_%1").arg(coluna)].ehNulo(), !esta) << coluna;
            EXPECT_EQ(p[QStringLiteral("CF_%1").arg(coluna)].ehNulo(), !esta) << coluna;
        }
        EXPECT_EQ(p["SIT_ORCA"].inteiro(), 5) << "an update leaves the situation";
    }

    // an order without a position gets one with the start's stamp, and the step's own
    GRAVAR_OS_ORCA_POSICAO("ORCATEC", "5403");
    auto p = linha("SELECT * FROM os_orca_posicao WHERE NR_OS = 5403");
    EXPECT_EQ(p["SIT_ORCA"].inteiro(), 1);
    EXPECT_EQ(p["HR_ITOR"].texto(), "10:00:00");
    EXPECT_EQ(p["HR_FTOR"].texto(), "10:00:00");

    // without a user the user columns are left alone
    core::Sessao s = core::SESSAO();
    s.CUS.clear();
    core::DEFINIR_SESSAO(s);
    // The user column starts with a value and the date starts null: afterwards the kept 8 shows
    // the user was not overwritten, and the filled date shows the step did run.
    executar("UPDATE os_orca_posicao SET CF_TECFOR = 8, DT_TECFOR = NULL WHERE NR_OS = 5403");
    GRAVAR_OS_ORCA_POSICAO("FINALIZAR", "5403");
    p = linha("SELECT * FROM os_orca_posicao WHERE NR_OS = 5403");
    EXPECT_EQ(p["CF_TECFOR"].inteiro(), 8);
    EXPECT_EQ(p["DT_TECFOR"].texto(), "17/12/2026");
}

TEST_F(OrcamentoRegistros, TheOrdersPositionByTheBudgetsSteps)
{
    struct Caso {
        const char* acao;
        const char* sps;
        const char* carimbo;  // the stamp set ("" none)
        bool tecnico;         // product in repair and the technician
    };
    // The stamp depends on the status as well as the action: INICIAR_REPARO stamps ITEC from 220
    // but nothing from 230, although both set the product and the technician. ORCATEC and
    // INICIAR_ORCA change the status without a stamp.
    const Caso casos[] = {
        {"INICIAR_REPARO", "220", "ITEC", true},
        {"REINICIAR_REPARO", "223", "RTEC", true},
        {"INICIAR_REPARO", "230", "", true},
        {"PARAR ORCATEC", "210", "PTEC", false},
        {"PARAR REPARORCA", "230", "PTEC", false},
        {"FINALIZAR", "230", "FTEC", false},
        {"ORCATEC", "210", "", false},
        {"INICIAR_ORCA", "203", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.acao, c.sps).toStdString());
        // The stored status is reset to 0 in each pass while the record carries the case's own, so
        // the stamp chosen can only follow from the record.
        executar(
            "UPDATE os_arquivo_posicao SET SPS = 0, S_PROD = NULL, CF_TEC = NULL, CF_ITEC = NULL, DT_ITEC = NULL, "
            "CF_RTEC = NULL, DT_RTEC = NULL, CF_PTEC = NULL, DT_PTEC = NULL, CF_FTEC = NULL, DT_FTEC = NULL, "
            "SIT_OS = NULL WHERE NR_OS = 5420");
        PosicaoOs p;
        p.PROCESSO = c.acao;
        p.NR_OS = "5420";
        p.SPS = c.sps;
        // A number the status rules above never return, so finding it in the row shows that the
        // save stores what the caller passes and does not work it out again.
        p.SPS_NEW = "999";
        p.CODTEC = "7";
        p.ORCAMENTO = true;
        GRAVAR_OS_ARQUIVO_POSICAO(p);
        auto r = linha("SELECT * FROM os_arquivo_posicao WHERE NR_OS = 5420");
        EXPECT_EQ(r["SPS"].inteiro(), 999);
        for (const char* carimbo : {"ITEC", "RTEC", "PTEC", "FTEC"}) {
            const bool esta = qstrcmp(carimbo, c.carimbo) == 0;
            EXPECT_EQ(r[QStringLiteral("DT_%1").arg(carimbo)].ehNulo(), !esta) << carimbo;
            EXPECT_EQ(r[QStringLiteral("CF_%1").arg(carimbo)].ehNulo(), !esta) << carimbo;
        }
        // Product and technician go together: both are set for the three repair starts and both
        // stay null for the other steps.
        EXPECT_EQ(r["S_PROD"].ehNulo(), !c.tecnico);
        EXPECT_EQ(r["CF_TEC"].ehNulo(), !c.tecnico);
        EXPECT_TRUE(r["SIT_OS"].ehNulo());
    }
}

TEST_F(OrcamentoRegistros, TheBudgetsPartsList)
{
    // Six rows go in and four should show. The items are inserted out of order to prove the
    // sorting, item 5 is left out for its SIT_REG of X, and the last row belongs to another order.
    // PC-999 is a code without a description and with null amounts.
    executar(
        "INSERT INTO os_orca_arqrelpeca (ITEM, NR_OS, CODIGO, QTDE, vUNITARIO, vTOTAL, TC, SIT_REG) VALUES "
        "(2, 5420, 'PC-502', 1, 1234.5, 1234.5, 'E', 'E'), (1, 5420, 'PC-501', 2, 10, 20, 'E', 'E'), "
        "(3, 5420, 'PC-501', 1, 0, 0, 'E', 'E'), (4, 5420, 'PC-999', NULL, NULL, NULL, 'E', 'E'), "
        "(5, 5420, 'PC-501', 9, 10, 90, 'E', 'X'), (1, 5430, 'PC-501', 1, 10, 10, 'E', 'E')");
    ui::ModeloGrade g;
    CARREGAR_GRADE_ORCA_ARQRELPECA(g, 5420);
    // Four parts and the caption row. A wrong size stops the test before the cells are read.
    ASSERT_EQ(g.Rows(), 5);
    ASSERT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("DESCRIÇÃO DA PEÇA"));
    // Amounts have a comma for decimals and a point for thousands, so 1234.5 becomes 1.234,50. A
    // zero is shown as 0,00 but a null as an empty cell, and a part without a description keeps
    // its line.
    const QStringList esperado[4] = {
        {"PC-501", "PECA 501", "2", "10,00", "20,00"},
        {"PC-502", "PECA 502", "1", "1.234,50", "1.234,50"},
        {"PC-501", "PECA 501", "1", "0,00", "0,00"},
        {"PC-999", "", "", "", ""},
    };
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(g.TextMatrix(l + 1, c), esperado[l][c]) << l << "," << c;
    // Loads into the grid that still holds the four parts, so the single row also shows that a
    // load discards the earlier content.
    CARREGAR_GRADE_ORCA_ARQRELPECA(g, 5403);
    EXPECT_EQ(g.Rows(), 1) << "a budget without parts: the caption row alone";
}

}  // namespace
