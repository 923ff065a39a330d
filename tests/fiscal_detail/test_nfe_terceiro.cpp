// The received NF-e detail as the fiscal document search opens it: the identification, receipt
// and totals the note's record fills, the pages its status, payable and write-off kind select,
// the issuer panel for each kind of party, and the item selection.

#include "docfiscal.h"

#include "fiscal_detail/FISCAL_SUBFRMNFe_TERCEIRO.h"

#include "services/grades_nota.h"

#include "core/sessao.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/impressao.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_SUBFRMNFe_TERCEIRO;

namespace {

// What the user saw on the detail screen before leaving it.
struct Vista {
    QString titulo;
    QStringList paginas, paginasNota, paginasPrenota, paginasFinanceiro;
    std::map<QString, QString> rotulos;
    QString emissao;
    bool emissaoHabilitada = true;
    std::map<QString, bool> molduras;  // shown frames of the payment and order pages
    int colunasItensNota = 0;          // the shared item layout has many; an untouched grid two
    bool largurasDoLeiaute = true;     // every column of the item grid as wide as the shared layout makes it
    QStringList botoes;
    QStringList itens, pns;  // the item grid's numbers and customer part numbers
    QStringList duplicatas, notas, cfmo, razoes;
    QStringList ordens, fornecedores;  // the order list of a write-off of kind 3
    QStringList unidades;              // the receipt protocol's units: service order / item
};

QStringList visiveis(const Abas& a)
{
    QStringList r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << a.TabCaption(i);
    return r;
}

class NfeTerceiro : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        docfiscal::Teste::SetUp();
        // the company name the main window shows
        core::Sessao sessao = core::SESSAO();
        sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
        core::DEFINIR_SESSAO(sessao);
        using suporte::executar;
        executar("INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (6, 'TRANSPORTADORA', 'E')");
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES "
            "(402, 4, 1, 'OFICINA BETA', 'J', 'E')");
        executar(
            "INSERT INTO sis_rs_transportadora (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(600, 6, 1, 'TRANSPORTES GAMA', 'E')");
        executar("INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (7, 'REC JOSE'), (8, 'SUP ANA')");
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (556, 'NOTA RECEBIDA', 'E'), "
            "(554, 'NOTA EM DIGITACAO', 'E')");
        // 610 the received note with its payable in instalments; 611 a purchase of write-off kind 3;
        // 612 status 554; 613 issued by a carrier; 614 with no party type
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, DT_EM, HR_EM, CUS, "
            "tpEmis, tpAmb, vTotNF, vTotPROD, SPS, SIT_REG) VALUES "
            "(610, 1, 1, 55, 4, 402, 402, '2026-12-02', '08:00:00', 7, '1', '1', 1500, 1500, 556, 'E'), "
            "(611, 1, 1, 55, 4, 402, 402, '2026-12-03', NULL, NULL, '1', '1', 200, 200, 556, 'E'), "
            "(612, 1, 1, 55, 4, 402, 402, '2026-12-04', NULL, NULL, '1', '1', 300, 300, 554, 'E'), "
            "(613, 1, 1, 55, 6, 600, 600, '2026-12-05', NULL, NULL, '1', '1', 400, 400, 556, 'E'), "
            "(614, 1, 1, 55, NULL, 402, 402, '2026-12-06', NULL, NULL, '1', '1', 500, 500, 556, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
            "(610, 4567, '2026-12-01', 9610, 'E'), (611, 4568, '2026-12-03', 9611, 'E'), "
            "(612, 4569, '2026-12-04', 9612, 'E'), (613, 4570, '2026-12-05', 9613, 'E'), "
            "(614, 4571, '2026-12-06', 9614, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF) VALUES "
            "(9610, '35261211222333000181550010000045671000045670', '0', '00004567')");
        executar(
            "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (3001, 610, 'E'), "
            "(3002, 611, 'E')");
        executar(
            "INSERT INTO fiscal_arqxml_entrada (VNRXML, RMR, CUS, DT_EM, HR_EM) VALUES "
            "(81, 3001, 8, '2026-12-02', '09:15:00')");
        executar("INSERT INTO compra (RMR, NR_DESPESA, SIT_REG) VALUES (3001, 901, 'E'), (3002, 902, 'E')");
        executar("INSERT INTO compra_rmerc_bxocf (RMR, IDbxOCF) VALUES (3002, 3)");
        executar(
            "INSERT INTO fin_despesa (NR_DESPESA, nLDesp, fOpfi, CFMO, SIT_REG) VALUES "
            "(901, 71, '2', 1, 'E'), (902, 72, NULL, NULL, 'E')");
        executar(
            "INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DF, DT_DF, DOCUMENTO) VALUES "
            "(71, 4567, '2026-12-01', 'NF 4567'), (72, 4568, NULL, 'NF 4568')");
        // four duplicates of the payable (one cancelled), which has two order links
        executar("INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIGLA) VALUES (1, 'REAL', 1, 'R$')");
        executar(
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, "
            "fOPFI, SIT_REG) VALUES (7103, 901, 3, '2027-02-01', 1, 375, '2', 'E'), "
            "(7101, 901, 1, '2026-12-31', 1, 375, '2', 'E'), (7102, 901, 2, '2027-01-15', 1, 375, '2', 'E'), "
            "(7104, 901, 4, '2027-03-01', 1, 375, '2', 'X')");
        // the goods receipt of 611 holds three lines of order 124
        executar("INSERT INTO fin_ocf (NR_OCF, OCF, CRS, vOCF, SIT_REG) VALUES (124, 'OC-124', 402, 900, 'E')");
        executar(
            "INSERT INTO compra_rmerc_arqpedido (RMR, NR_OCF, ITEM, SIT_REG) VALUES (3002, 124, 1, 'E'), "
            "(3002, 124, 2, 'E'), (3002, 124, 3, 'X')");
        executar("INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (901, 124), (901, 125)");
        executar("INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES ('2', 'A PRAZO', '2', 'E')");
        // items 1 (a product with two customer part numbers), 2 and 10 of quantities 2, 1 and 5
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO) VALUES (801, 'P-801', 'TELA LCD'), "
            "(802, 'P-802', 'BATERIA')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (801, 'PN-A', 'E'), "
            "(801, 'PN-B', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, qCom, vProd) VALUES "
            "(610, '10', '802', 5, 50), (610, '2', '802', 1, 10), (610, '1', '801', 2, 300)");
        executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('2', 'PARCELADO', 'E')");
        // the customer units received under protocol 3001, one of them cancelled
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, SIT_REG) VALUES (3001, 1, 'E')");
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIAL_CLIENTE) VALUES (4711, 802, 'CI-1', 'SC-1'), "
            "(4712, 802, 'CI-2', 'SC-2'), (4713, 802, 'CI-3', 'SC-3'), (4714, 801, 'CI-4', 'SC-4')");
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, nENVIO, ITEM, SUBITEM, NR_OS, SIT_REG) VALUES "
            "(3001, 51, 1, '0', 4711, 'E'), (3001, 51, 2, '0', 4712, 'E'), (3001, 51, 3, '0', 4713, 'E'), "
            "(3001, 51, 4, '0', 4714, 'X')");
    }

    // Opens the received note of that NF-e number from the search and keeps what its screen showed.
    Vista ver(const char* nrDf, const std::function<void(FISCAL_SUBFRMNFe_TERCEIRO&)>& alem = {})
    {
        Vista v;
        telas.aoAbrir("FISCAL_SUBFRMNFe_TERCEIRO", [&v, &alem](Form& f) {
            auto& t = static_cast<FISCAL_SUBFRMNFe_TERCEIRO&>(f);
            v.titulo = t.windowTitle();
            v.paginas = visiveis(*t.TABGERAL);
            v.paginasNota = visiveis(*t.TABDADOS);
            v.paginasPrenota = visiveis(*t.TABPRENOTA);
            if (!t.TABFIN->isHidden()) v.paginasFinanceiro = visiveis(*t.TABFIN);
            for (const QString& c : t.nomesControles())
                if (c.startsWith(QLatin1String("LBL"))) v.rotulos[c] = t.legenda(c);
            v.emissao = t.CMBTIPODE_EMISSAONFe->text();
            v.emissaoHabilitada = t.CMBTIPODE_EMISSAONFe->isEnabled();
            for (const char* m : {"FRAOPFI_PARCELA", "FRAOPFI_VENCTO", "FRAFIN_OCF", "FRAFIN_OCF_SEL"})
                v.molduras[m] = !t.molduras.at(m)->isHidden();
            v.colunasItensNota = t.GRIDRELNOTA->Cols();
            if (v.colunasItensNota > 2) {
                Grade leiaute;
                services::CARREGAR_GRADE_ITENS_NOTA(leiaute, t.LBLNR_FISCAL->text().toLongLong());
                for (int c = 0; c < leiaute.Cols(); ++c)
                    if (leiaute.ColWidth(c) != t.GRIDRELNOTA->ColWidth(c)) v.largurasDoLeiaute = false;
            }
            v.itens = docfiscal::Teste::coluna(*t.GRIDPEDIDO, 0);
            v.pns = docfiscal::Teste::coluna(*t.GRIDPEDIDO, 3);
            if (t.GRIDOCF->Cols() == 14) {
                v.ordens = docfiscal::Teste::coluna(*t.GRIDOCF, 0);
                v.fornecedores = docfiscal::Teste::coluna(*t.GRIDOCF, 2);
            }
            if (t.GRIDPAGAMENTO->Cols() == 16) {
                v.duplicatas = docfiscal::Teste::coluna(*t.GRIDPAGAMENTO, 0);
                v.razoes = docfiscal::Teste::coluna(*t.GRIDPAGAMENTO, 2);
                v.cfmo = docfiscal::Teste::coluna(*t.GRIDPAGAMENTO, 6);
                v.notas = docfiscal::Teste::coluna(*t.GRIDPAGAMENTO, 8);
            }
            for (int l = 1; t.GRIDRELDADOS->Cols() == 14 && l < t.GRIDRELDADOS->Rows(); ++l)
                v.unidades << t.GRIDRELDADOS->TextMatrix(l, 3) + "/" + t.GRIDRELDADOS->TextMatrix(l, 1);
            for (Botao* b : {t.BTRPROD, t.BTFEF, t.BTFFD, t.BTPDF, t.BTDANFE, t.BTAJUDA, t.BtSair})
                if (!b->isHidden()) v.botoes << b->objectName();
            if (alem) alem(t);
            suporte::clicar(t, "BtSair");
        });
        docfiscal::FISCAL_FRMDETALHE_DOCFISCAL& busca = abrir();
        suporte::escolherTexto(busca, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
        numero(busca, QString::fromLatin1(nrDf));
        return v;
    }
};

TEST_F(NfeTerceiro, TheReceivedNoteShowsItsIdentificationReceiptPartiesAndTotals)
{
    suporte::executar("UPDATE fin_despesa SET cMO = 1, vDESPESA = 1500 WHERE NR_DESPESA = 901");
    suporte::executar("UPDATE fin_despesa_arqldesp SET vTotServ = 1234.5 WHERE nLDesp = 71");
    suporte::executar("UPDATE fiscal_arqlf SET vTotBCPis = 1500, vTotPis = 9.75 WHERE NR_FISCAL = 610");
    const Vista v = ver("4567");
    EXPECT_EQ(v.titulo, QStringLiteral("CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS"));
    EXPECT_EQ(v.rotulos.at("LBLCFS"), "463");
    EXPECT_EQ(v.rotulos.at("LBLPRC"), "93010");
    EXPECT_EQ(v.rotulos.at("LBLNR_FISCAL"), "610");
    EXPECT_EQ(v.rotulos.at("LBLNR_DF"), "004567");
    EXPECT_EQ(v.rotulos.at("LBLDT_DF"), "01/12/2026");
    EXPECT_EQ(v.rotulos.at("LBLCHAVE"), "35261211222333000181550010000045671000045670");
    EXPECT_EQ(v.emissao, QStringLiteral("1-Emissão normal"));
    EXPECT_FALSE(v.emissaoHabilitada);
    EXPECT_EQ(v.rotulos.at("LBLTIPO_NF"), "1-Saida");
    EXPECT_EQ(v.rotulos.at("LBLAMBIENTE"), QStringLiteral(" 1-PRODUÇÃO"));
    EXPECT_EQ(v.rotulos.at("LBLIDENTIFICA_EMITENTE"), "1- Terceiros");
    EXPECT_EQ(v.rotulos.at("LBLRMR"), "3001");
    EXPECT_EQ(v.rotulos.at("LBLFC_DT_HR_EM_RMR"), "REC JOSE - 02/12/2026 - 08:00:00");
    EXPECT_EQ(v.rotulos.at("LBLFC_DT_HR_XML"), "SUP ANA-02/12/2026-09:15:00");
    EXPECT_EQ(v.rotulos.at("LBLSTATUS_MERIDANO"), "NOTA RECEBIDA");
    // the side rule: the supplier issued it, the company received it under the main window's name
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Emit"), "FORNECEDOR");
    EXPECT_EQ(v.rotulos.at("LBLEMITENTE"), "OFICINA BETA");
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Dest"), "EMPRESA");
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), core::SESSAO().EMPRESA);
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), "OFICINA MODELO LTDA");
    EXPECT_EQ(v.rotulos.at("LBLvTotNF"), "1.500,00");
    EXPECT_EQ(v.rotulos.at("LBLvDesc"), "0.00");
    EXPECT_EQ(v.rotulos.at("LBLCFMO"), "1,0000");
    // the payable's values: Null amounts "0,00", the discount and change "0.00", the paid value empty
    const std::pair<const char*, const char*> valores[] = {
        {"LBLvTotServ", "1.234,50"},  {"LBLvTotVda", "0,00"},
        {"LBLvTotFat", "0,00"},       {"LBLvTotValor", "1.500,00"},
        {"LBLvLiq", "1.500,00"},      {"LBLvPag", ""},
        {"LBLvOrig", "0,00"},         {"LBLvTroco", "0.00"},
        {"LBLSIGLA_SERV", "R$"},      {"LBLcMO", "1"},
        {"LBLvTotBCPIS", "1.500,00"}, {"LBLvTotPIS", "9,75"},
        {"LBLvTotIIMPORT", "0,00"},   {"LBLvTotFCPSTRet", "0,00"},
    };
    for (auto [rotulo, texto] : valores) EXPECT_EQ(v.rotulos.at(rotulo), texto) << rotulo;
    // the payable's duplicates, each once, the cancelled one too
    EXPECT_EQ(v.duplicatas, QStringList({"000007101", "000007102", "000007103", "000007104"}));
    EXPECT_EQ(v.notas, QStringList(4, "000004567 - 01/12/2026"));
    EXPECT_EQ(v.cfmo, QStringList(4, "1,000"));
    EXPECT_EQ(v.razoes, QStringList(4, ""));  // the payable names no party
    // the items by number, one row per customer part number; the counters count items
    EXPECT_EQ(v.itens, QStringList({"1", "1", "2", "10"}));
    EXPECT_EQ(v.pns, QStringList({"PN-A", "PN-B", "", ""}));
    EXPECT_EQ(v.rotulos.at("LBLITEM"), "3");
    EXPECT_EQ(v.rotulos.at("LBLQTDEITEM"), "8");
    // the protocol's live units, the cancelled one left out
    EXPECT_EQ(v.unidades, QStringList({"4711/001", "4712/002", "4713/003"}));
    EXPECT_EQ(v.botoes, QStringList({"BTRPROD", "BTFEF", "BTFFD", "BTPDF", "BTDANFE", "BTAJUDA", "BtSair"}));
}

// The pages and frames by the note's status, payable, payment type and write-off kind.
TEST_F(NfeTerceiro, ThePagesFollowTheStatusPayableAndWriteOff)
{
    const QStringList todas = {"Nota Fiscal",  "PreNota",    "Emit-Dest",  "Produto(s)",
                               "Total Fiscal", "Financeiro", "Transporte", "Dados Ad"};
    const QStringList financeiro = {QStringLiteral("Lançamento Despesa"), "Valores ", "Pagamento", "Detalhe Pagamento",
                                    "OCF"};
    struct Caso {
        const char* nrDf;
        QStringList paginas, paginasNota, paginasPrenota, paginasFinanceiro;
        bool parcela, ocf;
    };
    const Caso casos[] = {
        // a payable in instalments, no write-off kind: the instalment frame and the single order
        {"4567",
         todas,
         {"NFe", "Referencia de Documentos Fiscais", "CCe"},
         {"Prenota Fiscal", "RMR", "RMERC", "Entrada Fiscal XML", "ArqLF", "ArqSF"},
         financeiro,
         true,
         false},
        // write-off kind 3 and no payment form: the order list and the due date
        {"4568",
         todas,
         {"NFe", "Referencia de Documentos Fiscais", "CCe"},
         {"Prenota Fiscal", "RMR", "RMERC", "Entrada Fiscal XML", "ArqLF", "ArqSF"},
         financeiro,
         false,
         true},
        // status 554: identification only, nothing loaded
        {"4569",
         {"Nota Fiscal", "PreNota", "Emit-Dest"},
         {"NFe"},
         {"Prenota Fiscal", "RMR", "RMERC"},
         {},
         false,
         false},
        // no payable: the "Financeiro" page shows nothing
        {"4570",
         todas,
         {"NFe", "Referencia de Documentos Fiscais", "CCe"},
         {"Prenota Fiscal", "RMR", "RMERC", "Entrada Fiscal XML", "ArqLF", "ArqSF"},
         {},
         false,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nrDf);
        const Vista v = ver(c.nrDf);
        EXPECT_EQ(v.paginas, c.paginas);
        EXPECT_EQ(v.paginasNota, c.paginasNota);
        EXPECT_EQ(v.paginasPrenota, c.paginasPrenota);
        EXPECT_EQ(v.paginasFinanceiro, c.paginasFinanceiro);
        // write-off kind 3 fills the order list it shows: an order on each of its lines
        if (c.ocf) {
            EXPECT_EQ(v.ordens, QStringList(3, "124"));
            EXPECT_EQ(v.fornecedores, QStringList(3, "OFICINA BETA"));
        }
        if (!c.paginasFinanceiro.isEmpty()) {
            EXPECT_EQ(v.molduras.at("FRAOPFI_PARCELA"), c.parcela);
            EXPECT_EQ(v.molduras.at("FRAOPFI_VENCTO"), !c.parcela);
            EXPECT_EQ(v.molduras.at("FRAFIN_OCF"), c.ocf);
            EXPECT_EQ(v.molduras.at("FRAFIN_OCF_SEL"), !c.ocf);
        }
        // the note's item grid is loaded with its pages only
        EXPECT_EQ(v.colunasItensNota > 2, c.paginas.size() > 3);
        EXPECT_TRUE(v.largurasDoLeiaute) << "the grid keeps the layout's widths";
    }
}

TEST_F(NfeTerceiro, ThePartyPanelReadsTheTableOfThePartyType)
{
    // a carrier, known to the party-type map
    Vista v = ver("4570");
    EXPECT_EQ(v.rotulos.at("LBLEMITENTE"), "TRANSPORTES GAMA");
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Emit"), "TRANSPORTADORA");
    // no party type: one message, no statement, no error report
    mensagens.esperar(QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !"));
    v = ver("4571");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(v.rotulos.at("LBLIDtRS"), "0");
    EXPECT_EQ(v.rotulos.at("LBLEMITENTE"), "");
    // the company's side is filled all the same, under the main window's name
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Dest"), "EMPRESA");
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), "OFICINA MODELO LTDA");
}

TEST_F(NfeTerceiro, TheIssuerAndAddresseeButtonsOpenThePartyDetailAndAnnulClearsTheSelection)
{
    for (const char* botao : {"BTDESTINATARIO", "BTEMITENTE"}) {
        telas.aoAbrir("FISCAL_SUBFRMDETALHE_RAZAO", [](Form& d) { suporte::clicar(d, "BTSAIR"); });
        ver("4567", [botao](FISCAL_SUBFRMNFe_TERCEIRO& t) {
            suporte::escolherAba(t, "TABGERAL", 2);
            suporte::clicar(t, QString::fromLatin1(botao));
        });
        EXPECT_EQ(telas.aberturas().back().tela, "FISCAL_SUBFRMDETALHE_RAZAO");
        EXPECT_EQ(telas.aberturas().back().contexto, QString::fromLatin1(botao) == "BTDESTINATARIO"
                                                         ? "DESTINATARIO-NFe TERCEIRO-DESTINATARIO"
                                                         : "EMITENTE-NFe TERCEIRO-EMITENTE");
    }
    ver("4567", [this](FISCAL_SUBFRMNFe_TERCEIRO& t) {
        suporte::escolherAba(t, "TABGERAL", 3);
        EXPECT_TRUE(t.molduras.at("FRAPRODUTOSEL")->isHidden());
        suporte::clicarGrade(t, "GRIDPEDIDO", 3, 2);
        EXPECT_FALSE(t.molduras.at("FRAPRODUTOSEL")->isHidden());
        EXPECT_EQ(t.legenda("LBLITEMSEL"), "2");
        EXPECT_EQ(t.legenda("LBLCODIGOSEL"), "P-802");
        EXPECT_EQ(t.legenda("LBLNOMEPRODUTOSEL"), "BATERIA");
        EXPECT_FALSE(t.legenda("LBLIDpRNF").isEmpty());
        // the item's detail keeps the screen's name as its context and says it is not in this version
        mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
        suporte::clicar(t, "BTDETALHAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_CONTEXTO, "DETALHE NFe TERCEIRO");
        suporte::clicar(t, "BTANULARSEL");
        EXPECT_EQ(t.legenda("LBLITEMSEL"), "");
        EXPECT_EQ(t.legenda("LBLCODIGOSEL"), "");
        EXPECT_TRUE(t.molduras.at("FRAPRODUTOSEL")->isHidden());
    });
}

// The three sheets of the note from its print buttons: the FFD and the product report once per
// copy chosen in the dialog, the FAEF once on the workstation's report printer; a cancelled dialog
// prints nothing.
TEST_F(NfeTerceiro, ThePrintButtonsPrintTheNotesSheets)
{
    suporte::executar(
        "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) "
        "VALUES (3, 'E', 'HP_RELATORIO')");
    impressoras.instalar({"LASER", "HP_RELATORIO"}, "LASER");
    const auto linhas = [this](size_t doc) {
        QStringList r;
        for (const auto& p : impressoras.documentos().at(doc).paginas)
            for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    };
    const auto com = [](const QStringList& ls, const QString& t) { return ls.filter(t).size(); };
    ver("4567", [&](FISCAL_SUBFRMNFe_TERCEIRO& t) {
        EXPECT_EQ(t.BTRPROD->toolTip(), "IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
        EXPECT_EQ(t.BTFFD->toolTip() + t.BTFEF->toolTip(), "");
        for (const char* b : {"BTFFD", "BTRPROD"}) {
            impressoras.cancelarDialogo();
            suporte::clicar(t, QString::fromLatin1(b));
        }
        EXPECT_TRUE(impressoras.documentos().empty());

        impressoras.responderDialogo("LASER", 2);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(t, "BTFFD");
        EXPECT_TRUE(mensagens.consumido());
        ASSERT_EQ(impressoras.documentos().size(), 2u);
        for (size_t d = 0; d < 2; ++d) {
            EXPECT_TRUE(impressoras.documentos()[d].encerrado);
            const QStringList l = linhas(d);
            EXPECT_EQ(com(l, QStringLiteral("0:   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> 004567  -  ")), 1);
            EXPECT_EQ(com(l, QStringLiteral("0:DPS-012-FFD-TERCEIRO")), 1);
            EXPECT_EQ(com(l, QStringLiteral("20:BATERIA")), 2);  // items 2 and 10
        }

        impressoras.limpar();
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(t, "BTRPROD");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        QStringList l = linhas(0);
        EXPECT_EQ(com(l, QStringLiteral("Cliente >>.:OFICINA BETA")), 1);
        EXPECT_EQ(com(l, QStringLiteral("6:004713")), 1);
        EXPECT_EQ(com(l, QStringLiteral("6:004714")), 0);

        impressoras.limpar();
        impressoras.instalar({"LASER", "HP_RELATORIO"}, "LASER");
        mensagens.esperar(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"));
        suporte::clicar(t, "BTFEF");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        EXPECT_EQ(impressoras.ultimo().impressora, "HP_RELATORIO");
        l = linhas(0);
        EXPECT_EQ(com(l, QStringLiteral("RMR .: 3001")), 1);
        EXPECT_EQ(com(l, QStringLiteral("40:CREDITO")), 1);
        EXPECT_EQ(com(l, QStringLiteral("0:Entrada do Arquivo XML Por .:SUP ANA-02/12/2026-09:15:00")), 1);
        EXPECT_EQ(com(l, QStringLiteral("0:FarlfDet02")), 1);
    });
}

}  // namespace

namespace {

// A failure while the note loads or prints ends in the error report under the code and the name
// of the step it happened in, as the screen stores them, trailing blanks included (the steps it
// shares with the payables and purchasing screens keep their codes).
TEST_F(NfeTerceiro, AFailingStepIsReportedUnderItsOwnCodeAndName)
{
    const auto paginas = [](Grade& g, int colunas) {
        g.setCols(colunas);
        g.setRows(81);
        for (int l = 1; l <= 80; ++l) g.setTextMatrix(l, 1, QStringLiteral("P-%1").arg(l));
    };
    struct Caso {
        const char* nrDf;
        const char* codigo;
        const char* nome;
        const char* tabela;  // missing while the step runs
        const char* botao;   // nullptr: the failure comes while the note loads
        std::function<void(FISCAL_SUBFRMNFe_TERCEIRO&)> preparar;
    };
    const Caso casos[] = {
        {"4567", "T-0463-00012", "MOSTRAR_DADOS", "fiscal_arqxml_entrada", nullptr, {}},
        {"4567", "T-0463-00013", "MOSTRAR_RAZAO", "sis_rs_idcadastro", nullptr, {}},
        {"4567", "T-0463-00020", "CARREGAR_GRIDPEDIDO", "fiscalztr_sped_tipoitem", nullptr, {}},
        {"4567", "D-0144-00029", "CARREGAR_GRIDRELRMR", "derec_rmr_reldados", nullptr, {}},
        {"4567", "F-0247-00019", "CARREGAR_GRIDPAGAMENTO", "fin_despesa_duplicata", nullptr, {}},
        {"4568", "T-0039-00119", "CARREGAR_GRIDFIN_OCF_RELACAO", "compra_rmerc_arqpedido", nullptr, {}},
        {"4567", "T-0463-00512", "BTRPROD_Click", nullptr, "BTRPROD",
         [this](FISCAL_SUBFRMNFe_TERCEIRO&) { impressoras.falharDialogo(); }},
        {"4567", "T-0463-00908", "RELATORIO_RELPROD", nullptr, "BTRPROD",
         [this, paginas](FISCAL_SUBFRMNFe_TERCEIRO& t) {
             paginas(*t.GRIDRELDADOS, 14);
             impressoras.responderDialogo("LASER", 1);
             impressoras.falharNovaPagina();
         }},
        {"4567", "T-0463-00513", "BTFFD_Click ", nullptr, "BTFFD",
         [this](FISCAL_SUBFRMNFe_TERCEIRO&) { impressoras.falharDialogo(); }},
        {"4567", "T-0463-00906", "DOCIMPR_FFD_TERCEIRO", nullptr, "BTFFD",
         [this, paginas](FISCAL_SUBFRMNFe_TERCEIRO& t) {
             paginas(*t.GRIDPEDIDO, 25);
             impressoras.responderDialogo("LASER", 1);
             impressoras.falharNovaPagina();
         }},
        {"4567", "T-0463-00516", "BTFEF_Click", "meridano_computador_printer", "BTFEF", {}},
        // the help dialog that fails to open
        {"4567", "T-0463-00100", "BTAJUDA_Click", nullptr, "BTAJUDA",
         [this](FISCAL_SUBFRMNFe_TERCEIRO&) {
             telas.aoAbrir("SIS_FRMAJUDA", [](Form&) { throw ErroExecucao(5, QStringLiteral("sem ajuda")); });
         }},
        {"4567", "T-0463-00907", "DOCIMPR_AEF_DETALHADO ", "fiscal_arqlf_relnota", "BTFEF", {}},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // the job a failure left unfinished goes with the program it ended
        impressao::Printer().reiniciar();
        impressoras.limpar();
        impressoras.instalar({"LASER"});
        const QString tabela = QString::fromLatin1(c.tabela ? c.tabela : "");
        const auto esconder = [&tabela] {
            if (!tabela.isEmpty()) suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(tabela));
        };
        if (!c.botao) {
            esconder();
            mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
            EXPECT_THROW(ver(c.nrDf), plataforma::ProgramaEncerrado);
        } else {
            ver(c.nrDf, [&](FISCAL_SUBFRMNFe_TERCEIRO& t) {
                if (c.preparar) c.preparar(t);
                esconder();
                mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
                EXPECT_THROW(suporte::clicar(t, QString::fromLatin1(c.botao)), plataforma::ProgramaEncerrado);
            });
        }
        if (!tabela.isEmpty()) suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(tabela));
        EXPECT_TRUE(mensagens.consumido());
        Registro::descarregarTudo();
    }
}

}  // namespace

namespace {

// The buttons drawn in colour in the design keep their colours: the party buttons cyan, the
// item's detail and the transport button a light violet (RGB 192, 192, 255). The style shades a
// button's face, so the face is read by its hue.
TEST_F(NfeTerceiro, TheColouredButtonsKeepTheirColours)
{
    std::map<QString, QColor> cores;
    ver("4567", [&cores](FISCAL_SUBFRMNFe_TERCEIRO& t) {
        for (const char* b : {"BTEMITENTE", "BTDESTINATARIO", "BTDETALHAR", "BTTRANSPORTE", "BTANULARSEL"}) {
            QWidget* w = t.controle(QString::fromLatin1(b));
            const QImage imagem = w->grab().toImage();
            // beside the caption, inside the border
            cores[QString::fromLatin1(b)] = imagem.pixelColor(imagem.width() / 10 + 2, imagem.height() / 2);
        }
    });
    for (const char* b : {"BTEMITENTE", "BTDESTINATARIO"}) EXPECT_EQ(cores.at(b).hue(), QColor(0, 255, 255).hue()) << b;
    for (const char* b : {"BTDETALHAR", "BTTRANSPORTE"}) EXPECT_EQ(cores.at(b).hue(), QColor(192, 192, 255).hue()) << b;
    // the annul button has no colour of its own
    EXPECT_EQ(cores.at("BTANULARSEL").hue(), -1);
}

// The item grid is pink, RGB (255, 192, 255), where no cell of it stands; the grid of the
// receipt's units below it keeps the grids' own colour.
TEST_F(NfeTerceiro, TheItemGridIsPinkWhereNoCellStands)
{
    long long itens = 0, unidades = 0;
    ver("4567", [&](FISCAL_SUBFRMNFe_TERCEIRO& t) {
        itens = t.GRIDPEDIDO->BackColorBkg();
        unidades = t.GRIDRELDADOS->BackColorBkg();
    });
    EXPECT_EQ(itens, 0xFFC0FF);
    EXPECT_EQ(unidades, plataforma::ui::Grade().BackColorBkg());
}

}  // namespace
