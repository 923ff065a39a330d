// What the receipt protocol display reads: the who-and-when captions, a protocol with its entry
// document, the parties, the goods return, the items, the history and the release permission.

#include "support/oficina.h"
#include "support/suporte.h"

#include "receiving/exibicao_rmr.h"
#include "receiving/itens_rmr.h"

using namespace receiving;
using plataforma::Valor;

namespace {

class ExibicaoRmr : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        oficina::carregar();
        // the protocols of the workshop are old: none is held back for its age
        suporte::executar("UPDATE confmrd_derec SET DIAS_RMR = '900'");
    }
};

TEST(LegendaRmr, NameDateAndTime)
{
    const QDate d(2024, 3, 10);
    const QString t("09:15:00");
    EXPECT_EQ(LEGENDA_NOME_DATA_HORA("DEMO", d, t, " - "), "DEMO - 10/03/2024 - 09:15:00");
    EXPECT_EQ(LEGENDA_NOME_DATA_HORA("DEMO", d, t, "-"), "DEMO-10/03/2024-09:15:00");
    EXPECT_EQ(LEGENDA_NOME_DATA_HORA("DEMO", d, Valor(), " - "), "DEMO - 10/03/2024");
    EXPECT_EQ(LEGENDA_NOME_DATA_HORA("DEMO", Valor(), t, " - "), "DEMO");
    EXPECT_EQ(LEGENDA_NOME_DATA_HORA(Valor(), d, t, " - "), "");
}

TEST_F(ExibicaoRmr, AProtocolWithItsEntryDocument)
{
    DadosRmr d = LER_DADOS_RMR(5001, 0, false, false);
    ASSERT_TRUE(d.encontrado);
    const std::pair<const QString*, const char*> esperado[] = {{&d.RMR, "5001"},
                                                               {&d.IDtRMR, "1"},
                                                               {&d.TIPO_RMR, "SERVIÇO"},
                                                               {&d.TIPO_PROTOCOLO, "PROTOCOLO DE RECEBIMENTO"},
                                                               {&d.FC_EM, "DEMO - 10/03/2024 - 09:15:00"},
                                                               {&d.SPS, "49"},
                                                               {&d.STATUS, "AGUARDANDO ENVIO"},
                                                               {&d.TIPO_RMERC, "RMERC DE SERVIÇO"},
                                                               {&d.SitRMERC, "0"},
                                                               {&d.NR_FISCAL, "9001"},
                                                               {&d.NOME_PRENOTA, "PRENOTA DE SERVIÇO"},
                                                               {&d.NATUREZA_OPERACAO, "ENTRADA PARA CONSERTO"},
                                                               {&d.MODALIDADE_FRETE, "POR CONTA DO DESTINATARIO"},
                                                               {&d.NOME_FRETE, "FOB"},
                                                               {&d.TRANSPORTADORA, "TRANSPORTES RAPIDOS"},
                                                               {&d.VNRXML, "77"},
                                                               {&d.FC_XML, "DEMO-10/03/2024-09:20:00"},
                                                               {&d.IDF_EM, "1"},
                                                               {&d.IDENTIFICAO_EMISSOR, "EMISSAO DE TERCEIROS"},
                                                               {&d.OPERACAO_ESPECIFICA, "CONSERTO"},
                                                               {&d.TIPO_OFE, "SERVIÇO"},
                                                               {&d.LDF, "LIVRO DE ENTRADA"},
                                                               {&d.SITUACAODOCFISCAL, "DOCUMENTO REGULAR"},
                                                               {&d.MODELO_FISCAL, "NOTA FISCAL ELETRONICA"},
                                                               {&d.hSaiEnt, "08:30:00"},
                                                               {&d.IDtRS, "1"},
                                                               {&d.CRS, "300"},
                                                               {&d.CMZ, "300"}};
    for (auto [campo, texto] : esperado) EXPECT_EQ(*campo, QString::fromUtf8(texto)) << texto;
    // the fields read only when they hold something: the items, a party's NF-e, an own issue's date
    EXPECT_EQ(d.QTDEITENS, QString("3"));
    EXPECT_EQ(d.NR_NFE, QString("000001234"));
    EXPECT_EQ(d.DT_NFE, QString("10/03/2024"));
    EXPECT_FALSE(d.DATA_EMISSAO);
    EXPECT_FALSE(d.envio);
    EXPECT_FALSE(d.recusa);

    // own issue: the NF-e record of the centre's own documents; no party NF-e
    d = LER_DADOS_RMR(5020, 0, false, false);
    EXPECT_EQ(d.IDF_EM, "0");
    EXPECT_EQ(d.DATA_EMISSAO, QString("15/03/2024"));
    EXPECT_EQ(d.HORA_EMISSAO, QString("08:00:00"));
    EXPECT_FALSE(d.NR_NFE);
    // who registered it: the line of its registration, "-" between its parts
    EXPECT_EQ(d.FC_RNF, QString(""));
    suporte::executar(
        "UPDATE fiscal_arqlf_nfe_proprio N JOIN FISCAL_ARQLF_ARQENTRADA E ON E.NR_FISCAL = N.NR_FISCAL "
        "SET N.CF_RNF = (SELECT MIN(CUS) FROM sis_srs_usuario WHERE NOME = 'DEMO'), N.DT_RNF = '2024-03-16', "
        "N.HR_RNF = '10:05:00' WHERE E.RMR = 5020");
    EXPECT_EQ(LER_DADOS_RMR(5020, 0, false, false).FC_RNF, QString("DEMO-16/03/2024-10:05:00"));
    suporte::executar(
        "UPDATE fiscal_arqlf_nfe_proprio N JOIN FISCAL_ARQLF_ARQENTRADA E ON E.NR_FISCAL = N.NR_FISCAL "
        "SET N.HR_RNF = NULL WHERE E.RMR = 5020");
    EXPECT_EQ(LER_DADOS_RMR(5020, 0, false, false).FC_RNF, QString("DEMO-16/03/2024"));
    // another issuer's document has none
    EXPECT_FALSE(LER_DADOS_RMR(5001, 0, false, false).FC_RNF);
    // no fiscal link: every fiscal field in its null form
    d = LER_DADOS_RMR(5021, 0, false, false);
    EXPECT_EQ(d.IDF_EM, "");
    EXPECT_EQ(d.NR_FISCAL, "");
    EXPECT_EQ(d.IDtRS, "");
    EXPECT_EQ(d.CRS, "0");
    EXPECT_EQ(d.IDtransp, "0");
    // no such protocol: nothing read
    d = LER_DADOS_RMR(4999, 0, false, false);
    EXPECT_FALSE(d.encontrado);
    EXPECT_EQ(d.RMR, "");

    // of two entry documents, the live one with the lowest number
    suporte::executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, SIT_REG) VALUES (8999, 0, 1, 100, 'X'), "
        "(9000, 1, 1, 100, 'E')");
    suporte::executar(
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5001, 8999, 'E'), "
        "(5001, 9000, 'E')");
    d = LER_DADOS_RMR(5001, 0, false, false);
    EXPECT_EQ(d.NR_FISCAL, "9000");
    EXPECT_EQ(d.CRS, "100");
}

TEST_F(ExibicaoRmr, ASendingWithItsDestination)
{
    const DadosRmr d = LER_DADOS_RMR(5001, 1, true, false);
    ASSERT_TRUE(d.envio);
    const EnvioRmr& e = *d.envio;
    EXPECT_EQ(d.SPS, "200");
    EXPECT_EQ(d.STATUS, "ENVIADO AO LABORATORIO");
    // number, delivery, kind, destination, sector, department, stamp, release position
    const QStringList envio{e.nENVIO, e.TIPO_ENTREGA, e.TIPO_ENVIO, e.DESTINO_PSS, e.dPSS,    e.NOME_SETOR,
                            e.cSetor, e.NOME_DEPTO,   e.cDepto,     e.FC_EVP,      e.SIT_LDP, e.POSICAO_LDP};
    EXPECT_EQ(envio, (QStringList{"1", "2-ELEVADOR", "1-NORMAL", "10-LABORATORIO", "10", "LAB NOTEBOOK", "21",
                                  "LABORATORIO", "4", "DEMO - 11/03/2024 - 09:30:00", "", ""}));
    EXPECT_FALSE(d.recusa);  // the refusal only for option 182
}

TEST_F(ExibicaoRmr, IssuerAndRecipient)
{
    // what a reading gives: each field it names (a field it leaves out reads "-")
    const auto campos = [](const EmitenteDestinatario& e) {
        QStringList r;
        for (const auto& c : {e.TIPO_RS_EMIT, e.EMITENTE, e.TIPO_RS_DEST, e.DESTINATARIO, e.CMZ})
            r << c.value_or(QStringLiteral("-"));
        return r;
    };
    EmitenteDestinatario e = LER_EMITENTE_DESTINATARIO("1", "300", "1", "OFICINA MODELO LTDA");
    EXPECT_TRUE(e.encontrado);
    EXPECT_EQ(campos(e), (QStringList{"CLIENTE", "CLIENTE TESTE LTDA", "EMPRESA", "OFICINA MODELO LTDA", "-"}));
    EXPECT_FALSE(e.IDcRS);
    // own issue: the party receives, a branch by its branch name
    suporte::executar("INSERT INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO) VALUES (4, 'FILIAL')");
    suporte::executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(301, 1, 4, 300, 'CLIENTE TESTE LTDA', 'CLIENTE TESTE - CAMPINAS', 'E')");
    e = LER_EMITENTE_DESTINATARIO("1", "301", "0", "OFICINA MODELO LTDA");
    EXPECT_EQ(campos(e), (QStringList{"EMPRESA", "OFICINA MODELO LTDA", "CLIENTE", "CLIENTE TESTE - CAMPINAS", "300"}));
    EXPECT_EQ(e.IDcRS, 4);
    // no indicator, another party kind, a party not in its table
    const QStringList nada{"-", "-", "-", "-", "-"};
    e = LER_EMITENTE_DESTINATARIO("1", "300", "99", "X");
    EXPECT_EQ(campos(e), nada);
    EXPECT_TRUE(e.encontrado);
    e = LER_EMITENTE_DESTINATARIO("3", "300", "1", "X");
    EXPECT_EQ(campos(e), nada);
    EXPECT_TRUE(e.encontrado);
    EXPECT_FALSE(LER_EMITENTE_DESTINATARIO("4", "300", "1", "X").encontrado);
}

TEST_F(ExibicaoRmr, TheGoodsReturnOfAProtocol)
{
    DevMercRmr d = LER_DEVMERC(5012);
    EXPECT_EQ(d.nDevMerc, "1");
    EXPECT_EQ(d.TIPO_DEVMERC, QStringLiteral("DEVOLUÇÃO TOTAL"));
    EXPECT_EQ(d.MOTIVO_DevMerc, "PRODUTO COM DEFEITO");
    EXPECT_EQ(d.TE, "1");
    EXPECT_EQ(d.NOME_ESTOQUE, "ESTOQUE DE VENDA");
    // a reason without its text keeps its code; no live goods return empties the block
    suporte::executar("DELETE FROM devmerc_motivo");
    EXPECT_EQ(LER_DEVMERC(5012).mDevMerc, "2");
    EXPECT_EQ(LER_DEVMERC(5012).MOTIVO_DevMerc, "");
    suporte::executar("UPDATE devmerc SET SIT_REG = 'X'");
    d = LER_DEVMERC(5012);
    for (const QString& campo :
         {d.nDevMerc, d.IDeDevMerc, d.ESPECIE_DEVMERC, d.IDtDevMerc, d.TIPO_DEVMERC, d.mDevMerc, d.MOTIVO_DevMerc,
          d.Tp_Dev, d.TIPO_DEV, d.sEmbDevMerc, d.SITUACAO_EMBDevMerc, d.aDevMerc, d.ACAO_DevMerc, d.TE, d.NOME_ESTOQUE})
        EXPECT_EQ(campo, "");
}

TEST_F(ExibicaoRmr, ItemsOfTheSendingOrOfTheProtocolInTheOptionsStatus)
{
    FiltroItensRmr f;
    f.PSE = "176";
    f.PRC = "97501";
    f.IDtRMR = "1";
    f.RMR = "5001";
    auto itens = LISTAR_ITENS_RMR(f);
    ASSERT_EQ(itens.size(), 3u);  // item 4 went with sending 1
    EXPECT_EQ(itens[0].celulas(), (QStringList{"SIM", "001", "000", "5101", "P005101", "SN-5101", "LAB NOTEBOOK", "OK",
                                               "PN-100", "NB-100", "NOTEBOOK X", "", "SC-5101", "AGUARDANDO ENVIO"}));
    f.IDtRMR = "2";  // a type the option asks no status of: every live item
    EXPECT_EQ(LISTAR_ITENS_RMR(f).size(), 4u);
    f.IDtRMR = "1";
    f.partNumber = "PN-100";
    EXPECT_EQ(LISTAR_ITENS_RMR(f).size(), 2u);
    f.partNumber.clear();
    f.dPSS = "10";
    f.cSetor = "22";
    EXPECT_TRUE(LISTAR_ITENS_RMR(f).empty());
    f.nomeSetor = "TODOS";
    EXPECT_EQ(LISTAR_ITENS_RMR(f).size(), 3u);

    // a release lists the sending's items, showing the sending in the first column
    f = {};
    f.PSE = "189";
    f.PRC = "97504";
    f.IDtRMR = "5";
    f.RMR = "5007";
    f.nENVIO = "4";
    itens = LISTAR_ITENS_RMR(f);
    ASSERT_EQ(itens.size(), 1u);
    const QStringList celulas = itens[0].celulas();
    EXPECT_EQ(celulas[0], "4");
    EXPECT_EQ(celulas[3], "7002");  // the stock item
    EXPECT_EQ(itens[0].unidade, "7002");
    EXPECT_EQ(celulas[4], "P007002");
    EXPECT_EQ(celulas[7], "");
}

// A send to a laboratory sector that lists nothing says why when a unit's product has no sector.
TEST_F(ExibicaoRmr, AnEmptySendToASectorNamesAProductWithoutSector)
{
    const QString semItens = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
    const QString semSetor = semItens + QStringLiteral(
                                            " - O PRODUTO 5501-NB-100 NOTEBOOK X NÃO TEM SETOR NO CADASTRO DE "
                                            "PRODUTOS ,POR FAVOR ATUALIZE O SETOR DO PRODUTO PARA ENVIA-LO AO SETOR "
                                            "LAB DESKTOP");
    suporte::executar("UPDATE sis_produto SET cSetor = NULL WHERE CODPROD = 5501");
    const struct {
        const char* caso;
        const char *pse, *dPSS, *setor, *nome;
        QString mensagem;
    } casos[] = {
        {"laboratory sector chosen", "176", "10", "22", "LAB DESKTOP", semSetor},
        {"every sector", "176", "10", "22", "TODOS", semItens},
        {"no sector chosen", "176", "10", "", "", semItens},
        {"production control, no sector narrows", "176", "2", "22", "LAB DESKTOP", semItens},
        {"a release lists its sending", "186", "10", "22", "LAB DESKTOP", semItens},
    };
    for (const auto& c : casos) {
        FiltroItensRmr f;
        f.PSE = c.pse;
        f.PRC = "97501";
        f.IDtRMR = "1";
        f.RMR = "5001";
        f.dPSS = c.dPSS;
        f.cSetor = c.setor;
        f.nomeSetor = c.nome;
        EXPECT_EQ(MENSAGEM_SEM_ITENS_RMR(f), c.mensagem) << c.caso;
    }
    // every product with its sector: no cause to name
    suporte::executar("UPDATE sis_produto SET cSetor = 21 WHERE CODPROD = 5501");
    FiltroItensRmr f;
    f.PSE = "176";
    f.PRC = "97501";
    f.IDtRMR = "1";
    f.RMR = "5001";
    f.dPSS = "10";
    f.cSetor = "22";
    f.nomeSetor = "LAB DESKTOP";
    EXPECT_EQ(MENSAGEM_SEM_ITENS_RMR(f), semItens);
}

TEST_F(ExibicaoRmr, SendingHistoryAndEntryInvoiceItems)
{
    suporte::executar(
        "UPDATE DEREC_RMR_POSICAO SET QTDE = NULL, DT_LDP = '2024-03-12', HR_LDP = '10:00:00', CF_LDP = 2 "
        "WHERE nENVIO = 1");
    auto envios = LISTAR_ENVIOS_DO_RMR(5001);
    ASSERT_EQ(envios.size(), 1u);  // not the cancelled one
    EXPECT_EQ(envios[0].celulas(),
              (QStringList{"1", "5001", "10-LABORATORIO / LAB NOTEBOOK", "DEMO-11/03/2024 - 09:30:00", "1",
                           "2-ELEVADOR", "OPERADOR DOIS-12/03/2024 - 10:00:00", "ENVIADO AO LABORATORIO"}));
    suporte::executar("UPDATE DEREC_RMR_POSICAO SET HR_EVP = NULL, CF_LDP = 99 WHERE nENVIO = 1");
    envios = LISTAR_ENVIOS_DO_RMR(5001);
    EXPECT_EQ(envios[0].celulas()[3], "");
    EXPECT_EQ(envios[0].celulas()[6], "-12/03/2024 - 10:00:00");

    const auto itens = LISTAR_ITENS_NOTA_ENTRADA(5008);
    QStringList numeros;
    for (const ItemNotaEntrada& i : itens) numeros << i.ITEM;
    EXPECT_EQ(numeros, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(itens[0].celulas(), (QStringList{"1", "5502", "2", "DT-200", "DESKTOP Y", "PN-200"}));
    // an item of no situation: listed by the receipt, not by the dispatch maintenance (active ones)
    suporte::executar(
        "UPDATE FISCAL_ARQLF_RELNOTA SET SIT_REG = NULL WHERE ITEM = '2' AND NR_FISCAL IN "
        "(SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = 5008)");
    EXPECT_EQ(LISTAR_ITENS_NOTA_ENTRADA(5008).size(), 10u);
    QStringList ativos;
    for (const ItemNotaEntrada& i : LISTAR_ITENS_NOTA_ENTRADA(5008, true)) ativos << i.ITEM;
    EXPECT_EQ(ativos, (QStringList{"1", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST_F(ExibicaoRmr, TheSectorOfTheItemsWaitingToBeSent)
{
    auto s = VERIFICAR_SETOR_ITENS_RMR(5001, 49);
    EXPECT_EQ(s.veredito, "SIM");
    EXPECT_EQ(s.cSetor, "21");
    EXPECT_EQ(VERIFICAR_SETOR_ITENS_RMR(5002, 49).veredito, "NAO");
    EXPECT_EQ(VERIFICAR_SETOR_ITENS_RMR(5001, 36).veredito, "");  // none waits
    suporte::executar("UPDATE sis_produto SET cSetor = NULL WHERE CODPROD = 5501");
    EXPECT_EQ(VERIFICAR_SETOR_ITENS_RMR(5001, 49).veredito, "NAO");
}

// The release permission for each kind of user: the sector check reads the employee row of the
// user himself, whatever the access row's employee code holds; only his live access rows count,
// the strictest deciding, and a user with none (cancelled, deleted, never given) releases nothing.
TEST_F(ExibicaoRmr, ReleasePermission)
{
    const QString SEM = QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
    const QString SUPERVISOR = QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR -CTRLQ QUALIDADE -GARANTIA");
    const QString DEPARTAMENTO = QStringLiteral("USUARIO NÃO TEM A PERMISSÃO PARA LIBERAR RMR - DESTE DEPARTAMENTO");
    const QString FORA = MSG_ACESSO_RMR_FORA_DE_VIGOR;
    // beside the workshop's users 1 (unrestricted), 2 (restricted, no right) and 3 (restricted with
    // the right, employee of sector 8, not a supervisor):
    // 20 no access row, no employee row; 21 no access row, employee of sector 8; 22 no access row,
    // employee of sector 21; 23 restricted with the right, access row without an employee code,
    // employee of sector 8; 24 the same with the employee code of 22; 25 only a cancelled
    // unrestricted access row, employee of sector 8; 26 unrestricted, employee of sector 8;
    // 27 restricted with both rights, employee of sector 21; 28 only a cancelled restricted row
    // without the right, employee of sector 21; 29 a live unrestricted row and, after it, a live
    // restricted one without the right, employee of sector 21; 30 a live unrestricted row and a
    // cancelled restricted one with the right but not the supervisor's; 31 a live restricted row
    // with both rights and a cancelled one without the supervisor's; 32 only a cancelled
    // restricted row with the right but not the supervisor's; 33 a restricted row without the right
    // cancelled and replaced by a live unrestricted one, employee of sector 21; 34 an unrestricted
    // row cancelled and replaced by a live restricted one without the right, employee of sector 21
    suporte::executar(
        "INSERT INTO sisini_acesso (CUS, CF, NIVEL_ACESSO, P_LRMR, N_SUP, SIT_REG) VALUES "
        "(23, NULL, 'RESTRITO', 'S', 'N', 'E'), (24, 22, 'RESTRITO', 'S', 'N', 'E'), (25, 25, 'TOTAL', 'S', 'S', 'X'), "
        "(26, 26, 'TOTAL', 'S', 'S', 'E'), (27, 27, 'RESTRITO', 'S', 'S', 'E'), (28, 28, 'RESTRITO', 'N', 'N', 'X'), "
        "(29, 29, 'TOTAL', 'S', 'S', 'E'), (29, 29, 'RESTRITO', 'N', 'N', 'E'), (30, 30, 'TOTAL', 'S', 'S', 'E'), "
        "(30, 30, 'RESTRITO', 'S', 'N', 'X'), (31, 31, 'RESTRITO', 'S', 'S', 'E'), "
        "(31, 31, 'RESTRITO', 'S', 'N', 'X'), (32, 32, 'RESTRITO', 'S', 'N', 'X'), "
        "(33, 33, 'RESTRITO', 'N', 'N', 'X'), (33, 33, 'TOTAL', 'S', 'S', 'E'), "
        "(34, 34, 'TOTAL', 'S', 'S', 'X'), (34, 34, 'RESTRITO', 'N', 'N', 'E')");
    suporte::executar(
        "INSERT INTO sis_funcionario (CF, NOME_FUNCIONARIO, SETOR) VALUES (21, 'VINTE E UM', '8'), "
        "(22, 'VINTE E DOIS', '21'), (23, 'VINTE E TRES', '8'), (24, 'VINTE E QUATRO', '8'), "
        "(25, 'VINTE E CINCO', '8'), (26, 'VINTE E SEIS', '8'), (27, 'VINTE E SETE', '21'), "
        "(28, 'VINTE E OITO', '21'), (29, 'VINTE E NOVE', '21'), (30, 'TRINTA', '8'), (31, 'TRINTA E UM', '21'), "
        "(32, 'TRINTA E DOIS', '8'), (33, 'TRINTA E TRES', '21'), (34, 'TRINTA E QUATRO', '21')");
    // the sector of production control's sending as the screen reads it: the sending of 5008
    const long long envioCtrlp =
        suporte::consultar("SELECT nENVIO FROM DEREC_RMR_POSICAO WHERE RMR = 5008")["nENVIO"].inteiro();
    const DadosRmr ctrlp = LER_DADOS_RMR(5008, envioCtrlp, true, false);
    ASSERT_TRUE(ctrlp.envio);
    ASSERT_EQ(ctrlp.envio->NOME_DEPTO, QStringLiteral("CTRL PRODUÇÃO"));
    const QByteArray producao = ctrlp.envio->NOME_SETOR.toUtf8();
    ASSERT_EQ(producao, "CTRL PRODUCAO");
    struct Caso {
        long long cus;
        const char* setor;
        QString recusa;
        const char* codigo;
    };
    const Caso casos[] = {
        {1, "LAB NOTEBOOK", "", "21"},
        {2, "LAB NOTEBOOK", SEM, "21"},  // the right off
        {2, "CTRL QUALIDADE", SEM, "antes"},
        {3, "CTRL QUALIDADE", SUPERVISOR, "antes"},  // the supervisor's right off
        {27, "CTRL QUALIDADE", "", "antes"},
        {3, "LAB NOTEBOOK", DEPARTAMENTO, "21"},  // another sector
        {3, "SETOR NENHUM", DEPARTAMENTO, "0"},   // a sector not registered
        {27, "LAB NOTEBOOK", "", "21"},           // his own sector
        {20, "LAB NOTEBOOK", FORA, "antes"},      // no access row: no live account
        {20, "CTRL QUALIDADE", FORA, "antes"},
        {21, "LAB NOTEBOOK", FORA, "antes"},      // no access row, another sector
        {22, "LAB NOTEBOOK", FORA, "antes"},      // no access row, his own sector
        {23, "LAB NOTEBOOK", DEPARTAMENTO, "21"},  // the access row names no employee
        {24, "LAB NOTEBOOK", DEPARTAMENTO, "21"},  // the access row names another employee
        {25, "LAB NOTEBOOK", FORA, "antes"},       // only a cancelled unrestricted row: no live account
        {28, "LAB NOTEBOOK", FORA, "antes"},       // only a cancelled restricted row: no freer
        {28, "CTRL QUALIDADE", FORA, "antes"},
        {32, "CTRL QUALIDADE", FORA, "antes"},
        {29, "LAB NOTEBOOK", SEM, "21"},  // two live rows: the restricted one
        {29, "CTRL QUALIDADE", SEM, "antes"},
        {30, "CTRL QUALIDADE", "", "antes"},  // a cancelled restricted row beside counts no more
        {30, "LAB NOTEBOOK", "", "21"},
        {31, "CTRL QUALIDADE", "", "antes"},  // the live restricted row grants both rights
        {33, "LAB NOTEBOOK", "", "21"},       // replaced by an unrestricted row: as his menus
        {33, "CTRL QUALIDADE", "", "antes"},
        {34, "LAB NOTEBOOK", SEM, "21"},      // replaced by a restricted row
        {34, "CTRL QUALIDADE", SEM, "antes"},
        {26, "LAB NOTEBOOK", "", "21"},               // unrestricted: his sector is not asked
        {21, producao.constData(), FORA, "antes"},    // production control takes anyone with an account
        {26, producao.constData(), "", "51"},
        {3, producao.constData(), "", "51"},
        {23, producao.constData(), "", "51"},
        {2, producao.constData(), SEM, "51"},
    };
    for (const Caso& c : casos) {
        QString setor = "antes";
        EXPECT_EQ(VERIFICAR_ACESSO_LIBERACAO_RMR(c.cus, QString::fromUtf8(c.setor), setor), c.recusa)
            << c.cus << " " << c.setor;
        EXPECT_EQ(setor, c.codigo) << c.cus << " " << c.setor;
    }
    // the employee of the sector releases to it, with a live access row
    suporte::executar("UPDATE sis_funcionario SET SETOR = '21' WHERE CF IN (3, 21)");
    for (const auto& [cus, recusa] : {std::pair<long long, QString>{3, ""}, {21, FORA}}) {
        QString setor;
        EXPECT_EQ(VERIFICAR_ACESSO_LIBERACAO_RMR(cus, "LAB NOTEBOOK", setor), recusa) << cus;
    }
}

}  // namespace
