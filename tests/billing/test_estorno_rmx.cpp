// The reversal of a concluded shipment protocol as the billing supervisor does it: the reason and
// justification required, the confirmation, then the reversal log, the cancelled pre-invoice, the
// protocol's rows gone, the units free for a new shipment and the billing, receivable, inputs and
// labour undone, all in one guarded step; and the undo writers' rules one by one.

#include "rmx_teste.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/estorno_rmx.h"

#include "core/ABERTURA.h"
#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/telas.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;

namespace {

const QString CONFIRMA = QStringLiteral(
    "CONFIRMA O ESTORNO DO PROTOCOLO RMX-> NR >>>>> 700 ATENÇÃO CONFIRA O NUMERO DO "
    "PROTOCOLO ");
const QString SUCESSO = QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");

// Protocol 700 of customer 300 (kind 1, status 470) with its two units 6101 and 6102 shipped:
// pre-invoice 950 (pre-note 7) with two items, billing 62 linked to the billed documents 51, 52
// (and a link to none), receivable 91 with two instalments, inputs record 30 with its item and
// detail, labour row 40 with its detail, the units' positions (474), availability and return
// ledger, the protocol's and the units' workflow rows; the reasons of process 9236.
class EstornoRmx : public rmx::Teste {
protected:
    void SetUp() override
    {
        rmx::Teste::SetUp();
        executar("INSERT INTO DEREC_RMX_IDTIPO (IDtRMX, TIPO_RMX) VALUES (1, 'CLIENTE'), (2, 'EMPRESA')");
        executar("REPLACE INTO ZTR_STATUS (SPS, STATUS, OUT_PSE, SIT_REG) VALUES (470, 'RMX EMITIDO', 1222, 'E')");
        executar(
            "INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES (30, 'ERRO NO FATURAMENTO', 9236, 'E'), "
            "(31, 'CLIENTE DESISTIU', 9236, 'E'), (15, 'ENVIO LANÇADO ERRADO', 9657, 'E')");
        executar(
            "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
            "(700, 1, '2026-12-10', '09:15:00', 7, 470, 'E')");
        executar("INSERT INTO DEREC_RMX_POSICAO (RMX, SPS, SIT_REG) VALUES (700, 470, 'E')");
        executar("INSERT INTO DEREC_RMX_SERV (RMX, StDEV, SIT_REG) VALUES (700, 1, 'E')");
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (700, 950, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, OFE, IDtRS, CRS, CNOP, SPS, SIT_REG) VALUES "
            "(950, 7, '35', 1, 300, 16, 470, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, Item, SPS, SIT_REG) VALUES "
            "(9501, 950, '1', 470, 'E'), (9502, 950, '2', 470, 'E')");
        executar("INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, SIT_REG) VALUES (80, 950, 'E')");
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SIT_REG) VALUES (6101, 10, 'P006101', 'E'), "
            "(6102, 10, 'P006102', 'E')");
        executar(
            "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, OS_UTIL, NR_NFE, CODPROD, PN_CLIENTE, SIT_ITEM, "
            "SPS, SIT_REG) VALUES (700, 1, 6101, 6101, 1234, 10, 'PN-T1', 'OK', 470, 'E'), "
            "(700, 2, 6102, 6102, 1234, 10, 'PN-T1', 'OK', 470, 'E')");
        executar("INSERT INTO DEREC_RMX_ARQPEDIDO (RMX, Item, CODPROD, qCom, SIT_REG) VALUES (700, '1', '10', 2, 'E')");
        for (const int os : {6101, 6102}) {
            executar(
                "INSERT INTO OS_DISPONIVEL (NR_OS, IDtRS, CRS, CODPROD, SDISP, SIT_OS, SIT_FAT, RMX, SRE, NR_FISCAL, "
                "SIT_REG) VALUES (?, 1, 300, 10, 'F', 9, 'P', 700, 'P', 950, 'E')",
                {os});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) VALUES (?, 474, 'E')", {os});
            executar(
                "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, NR_FISCAL, SIT_FAT, SPS, SIT_REG) VALUES "
                "(?, 1, 950, 'P', 474, 'E')",
                {os});
        }
        // a unit of the protocol the grid does not show, and a ledger row of the pre-invoice alone
        executar(
            "INSERT INTO OS_DISPONIVEL (NR_OS, SDISP, RMX, SRE, NR_FISCAL, SIT_REG) VALUES "
            "(6109, 'F', 700, 'P', 950, 'E')");
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, NR_FISCAL, SIT_FAT, SPS, SIT_REG) VALUES "
            "(6109, 1, 950, 'P', 474, 'E')");
        executar("INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, SIT_REG) VALUES (62, 950, 'E')");
        executar(
            "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (62, 51, 'E'), (62, 52, 'E'), "
            "(62, 0, 'E'), (62, 53, 'X')");
        executar(
            "INSERT INTO fatlog_arqrelfat (IDFat, SPS, SIT_REG) VALUES (51, 719, 'E'), (52, 719, 'E'), (53, 719, 'E')");
        executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (62, 81, 'E')");
        executar(
            "INSERT INTO fin_receita (NR_RECEITA, nFAT, NR_FISCAL, vRECEITA, SIT_REG) VALUES (91, 81, 950, 300, 'E')");
        executar("INSERT INTO fin_receita_fatura (NR_RECEITA, NR_PAR, SIT_REG) VALUES (91, 1, 'E'), (91, 2, 'E')");
        executar("INSERT INTO ind_insumos (NR_INS, NR_FISCAL, SIT_REG) VALUES (30, 950, 'E')");
        executar("INSERT INTO ind_insumos_arqpedido (NR_INS, Item, SIT_REG) VALUES (30, '3', 'E')");
        executar("INSERT INTO ind_insumos_arqpedido_detalhe (NR_INS, OSVDA, SIT_REG) VALUES (30, 8801, 'E')");
        executar("INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, SIT_REG) VALUES (40, 950, 'E')");
        executar("INSERT INTO ind_maodeobra_detalhe (NR_IMO, NR_OS, SIT_REG) VALUES (40, 6101, 'E')");
        executar(
            "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, SPS, SIT_REG) VALUES "
            "('RMX', 700, 'EMBALAGEM - RECEBER O PROTOCOLO RMX', 474, 'E'), ('OS', 6101, 'ENVIADO PARA EMBALAGEM', "
            "474, 'E'), ('OS', 6102, 'ENVIADO PARA EMBALAGEM', 474, 'E')");
    }

    FATLOG_FRMFATSERV_RMX& abrir()
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    // Protocol 700 shown under the reversal process, its page "Estornar" chosen.
    FATLOG_FRMFATSERV_RMX& mostrar()
    {
        FATLOG_FRMFATSERV_RMX& t = abrir();
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_ESTORNAR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("9236-ESTORNAR RMX"));
        digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("700"));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
        return t;
    }

    // The reason, the justification and the box, as the supervisor arms the reversal.
    void armar(FATLOG_FRMFATSERV_RMX& t)
    {
        escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ERRO NO FATURAMENTO"));
        digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("CLIENTE D'AVILA"));
        EXPECT_FALSE(t.BTESTORNAR->isVisibleTo(&t));
        clicar(t, QStringLiteral("CHKESTORNO"));
        EXPECT_TRUE(t.BTESTORNAR->isVisibleTo(&t));
    }

    // Every row the reversal touches, as one text: what "nothing written" compares.
    static QString estado()
    {
        QStringList r;
        const char* const consultas[] = {
            "SELECT COUNT(*) FROM DEREC_RMX",
            "SELECT COUNT(*) FROM DEREC_RMX_RELDADOS",
            "SELECT COUNT(*) FROM DEREC_RMX_ARQPEDIDO",
            "SELECT GROUP_CONCAT(SPS, SIT_REG) FROM FISCAL_ARQLF",
            "SELECT GROUP_CONCAT(SPS, SIT_REG ORDER BY IDpRNF) FROM FISCAL_ARQLF_RELNOTA",
            "SELECT GROUP_CONCAT(NR_OS, SPS ORDER BY NR_OS) FROM os_arquivo_posicao",
            "SELECT GROUP_CONCAT(NR_OS, SDISP, SRE, IFNULL(RMX, '-'), NR_FISCAL ORDER BY NR_OS) FROM OS_DISPONIVEL",
            "SELECT GROUP_CONCAT(NR_OS, SPS, NR_FISCAL ORDER BY NR_OS) FROM fiscal_lfrelretorno",
            "SELECT GROUP_CONCAT(IDFat, SPS ORDER BY IDFat) FROM fatlog_arqrelfat",
            "SELECT COUNT(*) FROM fatlog_fatfiscal",
            "SELECT COUNT(*) FROM fatlog_fatfiscal_relfat",
            "SELECT COUNT(*) FROM fin_receita",
            "SELECT COUNT(*) FROM fin_receita_fatura",
            "SELECT COUNT(*) FROM ind_insumos",
            "SELECT COUNT(*) FROM ind_insumos_arqpedido",
            "SELECT COUNT(*) FROM ind_insumos_arqpedido_detalhe",
            "SELECT COUNT(*) FROM ind_maodeobra",
            "SELECT COUNT(*) FROM ind_maodeobra_detalhe",
            "SELECT COUNT(*) FROM SIS_REG_ESTORNO",
            "SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE",
            "SELECT GROUP_CONCAT(SPS, SIT_REG) FROM DEREC_RMX_POSICAO",
            "SELECT GROUP_CONCAT(SIT_REG) FROM DEREC_RMX_SERV",
            "SELECT GROUP_CONCAT(SIT_REG) FROM fiscal_arqlf_arqsaida",
            "SELECT GROUP_CONCAT(NR_CTRL, SPS, IFNULL(PSE, '-'), SIT_REG ORDER BY CTRL, NR_CTRL) FROM FLUXO_TRABALHO"};
        for (const char* c : consultas) r << consultar(QString::fromLatin1(c)).campo(0).textoBruto();
        return r.join(QLatin1Char('|'));
    }
};

// A stock protocol (kind 5) shows its units in the short layout, which has no label marks: a click
// on a unit changes no cell and the reversal goes on as before.
TEST_F(EstornoRmx, AClickOnAUnitOfTheShortLayoutChangesNothing)
{
    executar("UPDATE DEREC_RMX SET IDtRMX = 5 WHERE RMX = 700");
    FATLOG_FRMFATSERV_RMX& t = mostrar();
    ASSERT_EQ(t.GRIDRELDADOS->Cols(), 24);
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 3);
    QStringList antes;
    for (int c = 0; c < t.GRIDRELDADOS->Cols(); ++c) antes << t.GRIDRELDADOS->TextMatrix(1, c);
    escolherAba(t, QStringLiteral("TABGERAL"), FATLOG_FRMFATSERV_RMX::ABA_PRODUTOS);
    clicarGrade(t, QStringLiteral("GRIDRELDADOS"), 1, 3);
    QStringList depois;
    for (int c = 0; c < t.GRIDRELDADOS->Cols(); ++c) depois << t.GRIDRELDADOS->TextMatrix(1, c);
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
}

TEST_F(EstornoRmx, TheReversalTakesTheProtocolBackAndFreesItsUnitsAndBilling)
{
    FATLOG_FRMFATSERV_RMX& t = mostrar();
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "950");
    EXPECT_EQ(t.legenda("LBLNR_FAT"), "62");
    EXPECT_EQ(t.legenda("LBLNR_RECEITA"), "91");
    ASSERT_EQ(t.GRIDRELDADOS->Rows(), 3);

    // a reason only from the list; without the justification nothing is written
    int tecla = 'A';
    t.CMBJUSTIFICATIVA_KeyPress(tecla);
    EXPECT_EQ(tecla, 0);
    escolherTexto(t, QStringLiteral("CMBJUSTIFICATIVA"), QStringLiteral("ERRO NO FATURAMENTO"));
    clicar(t, QStringLiteral("CHKESTORNO"));
    const QString antes = estado();
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Justificativa do Estorno !! não Foi Informado * "
                       "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
        EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "ESTORNAR");
    EXPECT_EQ(estado(), antes);

    digitar(t, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("CLIENTE D'AVILA"));
    mensagens.esperar(CONFIRMA, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(SUCESSO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");

    // the log, with the units the protocol carried
    db::Recordset r = consultar("SELECT * FROM SIS_REG_ESTORNO");
    ASSERT_EQ(r.recordCount(), 1);
    EXPECT_EQ(r["PSE"].inteiro(), 9236);
    EXPECT_EQ(r["CTRL"].textoBruto(), "RMX");
    EXPECT_EQ(r["NR_CTRL"].inteiro(), 700);
    EXPECT_EQ(r["CES"].inteiro(), 30);
    EXPECT_EQ(r["JUSTIFICATIVA"].textoBruto(), "CLIENTE D'AVILA");
    EXPECT_EQ(r["CUS"].inteiro(), 7);
    EXPECT_EQ(r["DT_EM"].textoBruto(), "2026-12-17");
    EXPECT_EQ(r["HR_EM"].textoBruto(), "10:00:00");
    EXPECT_EQ(consultar("SELECT GROUP_CONCAT(INFORMACAO ORDER BY INFORMACAO) AS I FROM SIS_REG_ESTORNO_DETALHE "
                        "WHERE NR_REGEST = ? AND TABELA = 'DEREC_RMX_RELDADOS' AND CAMPO = 'NR_OS'",
                        {r["NR_REGEST"].inteiro()})["I"]
                  .textoBruto(),
              "6101,6102");
    // the pre-invoice cancelled, the protocol's rows gone; its position, service row and the
    // pre-invoice's link cancelled with it (none is left live for a protocol that is gone), the
    // transport stays under the cancelled pre-invoice
    EXPECT_EQ(contar("FISCAL_ARQLF", "NR_FISCAL = 950 AND SPS = 900 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("FISCAL_ARQLF_RELNOTA", "NR_FISCAL = 950 AND SPS = 900 AND SIT_REG = 'X'"), 2);
    for (const char* tabela : {"DEREC_RMX", "DEREC_RMX_RELDADOS", "DEREC_RMX_ARQPEDIDO"})
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "RMX = 700"), 0) << tabela;
    for (const char* tabela : {"DEREC_RMX_POSICAO", "DEREC_RMX_SERV", "fiscal_arqlf_arqsaida"}) {
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "RMX = 700"), 1) << tabela;
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "RMX = 700 AND SIT_REG = 'E'"), 0) << tabela;
    }
    EXPECT_EQ(contar("DEREC_RMX_POSICAO", "RMX = 700 AND SPS = 900"), 1);
    EXPECT_EQ(contar("fiscal_arqlf_transp", "NR_FISCAL = 950"), 1);
    // the units free for a new shipment
    EXPECT_EQ(contar("os_arquivo_posicao", "NR_OS IN (6101, 6102) AND SPS = 450"), 2);
    EXPECT_EQ(contar("OS_DISPONIVEL",
                     "NR_OS > 6100 AND SDISP = 'E' AND SIT_OS = '7' AND SIT_FAT = 'E' AND RMX IS NULL AND SRE = 'S' "
                     "AND NR_FISCAL = 0"),
              3);
    EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS > 6100 AND NR_FISCAL = 0 AND SIT_FAT = 'E' AND SPS = 505"), 3);
    // the billing, receivable, inputs and labour gone; the billed documents at 714
    EXPECT_EQ(
        consultar("SELECT GROUP_CONCAT(IDFat, ':', SPS ORDER BY IDFat) AS F FROM fatlog_arqrelfat")["F"].textoBruto(),
        "51:714,52:714,53:719");
    for (const char* tabela :
         {"fatlog_fatfiscal", "fatlog_fatfiscal_relfat", "fin_receita", "fin_receita_fatura", "ind_insumos",
          "ind_insumos_arqpedido", "ind_insumos_arqpedido_detalhe", "ind_maodeobra", "ind_maodeobra_detalhe"})
        EXPECT_EQ(contar(QString::fromLatin1(tabela), "SIT_REG = 'E'"), 0) << tabela;
    // a link cancelled before stays as it was
    EXPECT_EQ(contar("fatlog_fatfiscal_relfat", "NR_FAT = 62 AND IDFat = 53 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("fatlog_faturamento_relfat", "NR_FAT = 62"), 1);
    // the protocol's workflow row closed by the reversal: no step waits for it any more; the
    // units' own rows back at 450 with them
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMX' AND NR_CTRL = 700"), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'RMX' AND NR_CTRL = 700 AND SPS = 900 AND PSE = 9236 AND SIT_REG = 'X'"),
              1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "CTRL = 'OS' AND NR_CTRL IN (6101, 6102) AND SPS = 450 AND SIT_REG = 'E'"), 2);
}

TEST_F(EstornoRmx, AReversalThatFailsOrFindsTheProtocolMovedWritesNothing)
{
    struct Caso {
        const char* nome;
        const char* antes;   // what happens to the protocol between its display and the reversal
        const char* falha;   // a trigger that makes a step fail
        const char* codigo;  // the error report's code and name
        const char* procedimento;
    };
    const Caso casos[] = {
        {"another workstation moved it on", "UPDATE DEREC_RMX SET SPS = 474 WHERE RMX = 700", nullptr, nullptr,
         nullptr},
        {"another workstation reversed it", "DELETE FROM DEREC_RMX WHERE RMX = 700", nullptr, nullptr, nullptr},
        {"the billing undo fails", nullptr,
         "CREATE TRIGGER falha_estorno BEFORE DELETE ON fatlog_fatfiscal FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha forçada'",
         "L566033", "ESTORNAR_FATLOG_FATURAMENTO"},
        // the reversal log's steps, each under its own code
        {"the log row fails", nullptr,
         "CREATE TRIGGER falha_estorno BEFORE INSERT ON sis_reg_estorno FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha forçada'",
         "Y-0454-00042", "GRAVAR_REG_ESTORNO"},
        {"a detail row of the log fails", nullptr,
         "CREATE TRIGGER falha_estorno BEFORE INSERT ON sis_reg_estorno_detalhe FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha forçada'",
         "Y-0454-00044", "GRAVAR_REG_ESTORNO"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long relatorio = 0;  // the error report's row of each failure
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FATLOG_FRMFATSERV_RMX& t = mostrar();
        armar(t);
        if (c.antes) executar(QString::fromLatin1(c.antes));
        if (c.falha) executar(QString::fromUtf8(c.falha));
        const QString antes = estado();
        mensagens.esperar(CONFIRMA, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
        if (c.codigo) {
            mensagens.esperarRelatorioErro(++relatorio, QString::fromLatin1(c.codigo),
                                           QString::fromLatin1(c.procedimento));
            EXPECT_THROW(clicar(t, QStringLiteral("BTESTORNAR")), ProgramaEncerrado);
            executar("DROP TRIGGER falha_estorno");
        } else {
            mensagens.esperar(core::MSG_STATUS_ALTERADO, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            clicar(t, QStringLiteral("BTESTORNAR"));
            EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        }
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(estado(), antes);
        if (!c.codigo) clicar(t, QStringLiteral("BTSAIR"));
        if (c.antes) {
            executar("DELETE FROM DEREC_RMX WHERE RMX = 700");
            executar("INSERT INTO DEREC_RMX (RMX, IDtRMX, CUS, SPS, SIT_REG) VALUES (700, 1, 7, 470, 'E')");
        }
    }
}

TEST_F(EstornoRmx, ANoOrAnotherKindReversesOnlyWhatItShould)
{
    // No: nothing, and the screen starts again without the reason and justification
    {
        FATLOG_FRMFATSERV_RMX& t = mostrar();
        armar(t);
        const QString antes = estado();
        mensagens.esperar(CONFIRMA, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_NAO);
        clicar(t, QStringLiteral("BTESTORNAR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_EQ(t.V.CODIGO_ESTORNO, 0);
        EXPECT_EQ(t.legenda("TXTJUSTIFICATIVA"), "");
        EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), "");
        clicar(t, QStringLiteral("BTSAIR"));
    }
    // an own company's protocol (kind 2): the common steps and the workflow row only
    executar("UPDATE DEREC_RMX SET IDtRMX = 2 WHERE RMX = 700");
    FATLOG_FRMFATSERV_RMX& t = mostrar();
    armar(t);
    mensagens.esperar(CONFIRMA, SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(SUCESSO);
    clicar(t, QStringLiteral("BTESTORNAR"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("DEREC_RMX", "RMX = 700"), 0);
    EXPECT_EQ(contar("FISCAL_ARQLF", "NR_FISCAL = 950 AND SIT_REG = 'X'"), 1);
    EXPECT_EQ(contar("SIS_REG_ESTORNO_DETALHE"), 2);
    EXPECT_EQ(contar("os_arquivo_posicao", "SPS = 474"), 2);
    EXPECT_EQ(contar("OS_DISPONIVEL", "RMX = 700"), 3);
    EXPECT_EQ(contar("fatlog_fatfiscal"), 1);
    EXPECT_EQ(contar("fin_receita"), 1);
    EXPECT_EQ(contar("ind_maodeobra"), 1);
    EXPECT_EQ(contar("FLUXO_TRABALHO", "NR_CTRL = 700 AND SPS = 900 AND SIT_REG = 'X'"), 1);
}

TEST_F(EstornoRmx, TheUndoWritersSkipWhatIsMissing)
{
    using namespace billing;
    db::UnidadeTrabalho unidade;
    // a billing without a receivable: the billing and its links go, the receivable stays
    billing::EstornoRmx e;
    e.RMX = 700;
    e.NR_FISCAL = 950;
    e.NR_FAT = 62;
    GRAVAR_FATLOG_ARQRELFAT(e.NR_FAT);
    ESTORNAR_FATLOG_FATURAMENTO(e);
    EXPECT_EQ(contar("fatlog_arqrelfat", "SPS = 714"), 2);
    EXPECT_EQ(contar("fatlog_fatfiscal"), 0);
    EXPECT_EQ(contar("fin_receita"), 1);
    EXPECT_EQ(contar("fin_receita_fatura"), 2);
    // no live inputs record: the inputs stay; the labour is still cleared
    executar("UPDATE ind_insumos SET SIT_REG = 'X'");
    ESTORNAR_IND_INSUMOS_MAODEOBRA(950);
    EXPECT_EQ(contar("ind_insumos"), 1);
    EXPECT_EQ(contar("ind_insumos_arqpedido"), 1);
    EXPECT_EQ(contar("ind_maodeobra"), 0);
    EXPECT_EQ(contar("ind_maodeobra_detalhe"), 0);
    // no unit rows: the availability of the protocol and the ledger of the pre-invoice still
    ESTORNAR_OS_DISPONIVEL(e);
    ESTORNAR_FISCAL_LFRELRETORNO(e);
    ESTORNAR_OS_ARQUIVO_POSICAO(e);
    EXPECT_EQ(contar("OS_DISPONIVEL", "NR_OS > 6100 AND RMX IS NULL AND SRE = 'S'"), 3);
    EXPECT_EQ(contar("fiscal_lfrelretorno", "NR_OS > 6100 AND SPS = 505 AND NR_FISCAL = 0"), 3);
    EXPECT_EQ(contar("os_arquivo_posicao", "SPS = 474"), 2);
    // no pre-invoice number: its ledger rows are not touched by number
    executar("UPDATE fiscal_lfrelretorno SET NR_FISCAL = 950, SPS = 474 WHERE NR_OS > 6100");
    e.NR_FISCAL = 0;
    ESTORNAR_FISCAL_LFRELRETORNO(e);
    EXPECT_EQ(contar("fiscal_lfrelretorno", "SPS = 474 AND NR_FISCAL = 950"), 3);
}

}  // namespace
