// The own inbound NF-e detail as the fiscal document search opens it: the identification, issue
// steps, pre-note, receipt, payable, purchase and transport the note's record fills, the pages
// they select, its grids, the issuer and recipient, and the item selection.

#include "docfiscal.h"

#include "fiscal_detail/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"

#include "core/sessao.h"

#include "platform/erro.h"
#include "platform/globais.h"

#include <QRegularExpression>

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_SUBFRMNFe_PROPRIO_ENTRADA;

namespace {

QStringList visiveis(const Abas& a)
{
    QStringList r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << a.TabCaption(i);
    return r;
}

// What the user saw on the detail screen before leaving it.
struct Vista {
    QString titulo;
    QStringList paginas, paginasPrenota;
    std::map<QString, QString> rotulos;
    std::map<QString, bool> molduras;
    QStringList botoes;
    long long fundo = 0;
    QStringList itens, pns, totais, unitarios;
    QStringList livro, livroProduto, duplicatas, indices, ocf, rmerc, volumes;
    QString cabecalhoVolumes;
    bool rmercHabilitada = false;
};

class NfeProprioEntrada : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        docfiscal::Teste::SetUp();
        // the company name the main window shows
        core::Sessao sessao = core::SESSAO();
        sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
        core::DEFINIR_SESSAO(sessao);
        using suporte::executar;
        executar("INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (71, 'SUP ANA'), (72, 'JOSE'), (73, 'REC LIA')");
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (572, 'NOTA REGISTRADA', 'E'), "
            "(699, 'NOTA REJEITADA', 'E')");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
            "(7301, 1, 2, 'CLIENTE MATRIZ', 'FILIAL NORTE', 'E')");
        executar("INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (2, 'FILIAL')");
        // 6568: the inbound note 1240 with a purchase, a payable and a transport of modality 0;
        // 6569: the outgoing NF-e numbered 1240 on another series; 6570: inbound 1241, rejected,
        // without a purchase, modality 9 and an unknown party type
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, serie, CFOP, nAEF, "
            "DT_EM, HR_EM, CUS, tpEmis, tpAmb, vTotNF, vTotPROD, vTotICMSUF_Rem, vTotICMSUF_Remet, SPS, "
            "SIT_REG) VALUES "
            "(6568, 0, 0, 55, 1, 7301, 7301, 1, '1949', 880, '2026-12-10', '08:00:00', 73, '1', '2', "
            "1234.5, 1234.5, 7.5, 3, 572, 'E'), "
            "(6569, 1, 0, 55, 1, 7301, 7301, 2, '5949', NULL, '2026-12-11', NULL, NULL, '1', '1', 10, 10, "
            "NULL, NULL, 572, 'E'), "
            "(6570, 0, 0, 55, NULL, NULL, NULL, 1, NULL, NULL, '2026-12-12', NULL, NULL, '1', '1', NULL, NULL, "
            "NULL, 4, 699, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, CUS, DT_EM, HR_EM, CF_LNF, DT_LNF, "
            "SIT_REG) VALUES (6568, 1240, 71, '2026-12-10', '08:00:00', 72, '2026-12-10', 'E'), "
            "(6569, 1240, 72, '2026-12-11', NULL, NULL, NULL, 'E'), (6570, 1241, NULL, NULL, NULL, NULL, NULL, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE) VALUES "
            "(1240, '35261211222333000181550010000012401000012400')");
        executar("INSERT INTO fiscal_arqsf_aef (nAEF, AAMM) VALUES (880, '2612')");
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (345, 6568, 'E')");
        executar("INSERT INTO derec_rmr (RMR, IDtRMR, CUS, SIT_REG) VALUES (345, 1, 73, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, ORDEM_COMPRA, ITEM, SIT_REG) VALUES (6568, '45', 7, 'E')");
        // purchase 77 with its payable 901 (cash: due-date frame), three duplicates, two order links
        executar("INSERT INTO compra (RMR, nCPRA, NR_DESPESA, SIT_REG) VALUES (345, 77, 901, 'E')");
        executar("INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIGLA) VALUES (1, 'REAL', '5.25', 'R$')");
        executar("INSERT INTO fin_despesa (NR_DESPESA, nLDesp, fOpfi, cMO, SIT_REG) VALUES (901, 71, '1', 1, 'E')");
        executar("INSERT INTO fin_despesa_arqldesp (nLDesp, DOCUMENTO) VALUES (71, 'NF 1240')");
        executar("INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES ('1', 'A VISTA', '1', 'E')");
        executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('1', 'A VISTA', 'E')");
        executar(
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, cMO, vDUPLICATA, SIT_REG) "
            "VALUES (125, 901, 3, 1, 10, 'E'), (123, 901, 1, 1, 10, 'E'), (124, 901, 2, 1, 10, 'E')");
        executar("INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (901, 31), (901, 32)");
        // the goods receipt: two live items and a cancelled one
        executar(
            "INSERT INTO compra_rmerc_arqpedido (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, SIT_REG) "
            "VALUES (345, 31, 2, 811, 1, 5, 5, 'E'), (345, 31, 1, 811, 2, 5, 10, 'E'), "
            "(345, 31, 3, 811, 1, 5, 5, 'X')");
        // transport of modality 0 with control type 5 and packing type 2: three numbered volumes
        executar("INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete) VALUES (17, 6568, 0), (18, 6570, 9)");
        executar(
            "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDvolume, IDtEMB, QTD_VOL) VALUES (17, 170, 2, 3), "
            "(18, 180, 1, 1)");
        executar(
            "INSERT INTO FISCAL_ARQLF_TRANSP_VOL_LACRES (IDvolume, IDlacre, NR_LACRE, SIT_REG) VALUES "
            "(170, 1, 501, 'E'), (170, 2, 502, 'E'), (170, 3, 503, 'E'), (170, 4, 504, 'X')");
        executar("INSERT INTO fiscal_arqlf_transp_ctrlr (IDTransp, IDtCTRLR, TTCM, SIT_REG) VALUES (17, 5, NULL, 'E')");
        executar("INSERT INTO derec_ctrlr_idtipo (IDtCTRLR, TIPO_CTRLR, SIT_REG) VALUES (5, 'COLETA', 'E')");
        // items 1 (a product with two part numbers, the cancelled one first by name), 2 and 10
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO) VALUES (811, 'P-811', 'PLACA'), "
            "(812, 'P-812', 'CABO')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (811, 'PN-A', 'X'), "
            "(811, 'PN-B', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, qCom, vUnCom, vProd, IDpRnf) VALUES "
            "(6568, '10', '812', 2.5, 1, 2.5, 93), (6568, '2', '812', 3, 1, 3, 92), "
            "(6568, '1', '811', 2, 0.125, 1234.5, 91)");
        // fiscal-book entries: two live, one cancelled; one without a booked product
        executar(
            "INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRnf, SIT_REG) VALUES (6568, 91, 'E'), "
            "(6568, 99, 'E'), (6568, 92, 'X')");
    }

    Vista ver(const char* nrDf, const std::function<void(FISCAL_SUBFRMNFe_PROPRIO_ENTRADA&)>& alem = {})
    {
        Vista v;
        telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", [&v, &alem](Form& f) {
            auto& t = static_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA&>(f);
            v.titulo = t.windowTitle();
            v.paginas = visiveis(*t.TABGERAL);
            v.paginasPrenota = visiveis(*t.TABPRENOTA);
            for (const QString& c : t.nomesControles())
                if (c.startsWith(QLatin1String("LBL"))) v.rotulos[c] = t.legenda(c);
            for (auto& [nome, m] : t.molduras) v.molduras[nome] = !m->isHidden();
            for (Botao* b : {t.BTRPROD, t.BTFEF, t.BTFFD, t.BTPDF, t.BTDANFE, t.BTAJUDA, t.BtSair})
                if (!b->isHidden()) v.botoes << b->objectName();
            v.fundo = t.corFundoNFe();
            // a column of a grid, none when the grid was never laid out that wide
            struct C {
                static QStringList coluna(const Grade& g, int c)
                {
                    return c < g.Cols() ? docfiscal::Teste::coluna(g, c) : QStringList();
                }
            };
            v.itens = C::coluna(*t.GRIDPEDIDO, 0);
            v.pns = C::coluna(*t.GRIDPEDIDO, 3);
            v.unitarios = C::coluna(*t.GRIDPEDIDO, 9);
            v.totais = C::coluna(*t.GRIDPEDIDO, 11);
            v.livro = C::coluna(*t.GRIDRELNOTA_ARQSF, 0);
            for (int c = 0; c < t.GRIDRELNOTA_ARQSF->Cols(); ++c) v.livroProduto << C::coluna(*t.GRIDRELNOTA_ARQSF, c);
            v.duplicatas = C::coluna(*t.GRIDPAGAMENTO, 0);
            v.indices = C::coluna(*t.GRIDPAGAMENTO, 6);
            v.rmerc = C::coluna(*t.GRIDRMERC, 0);
            v.rmercHabilitada = t.GRIDRMERC->isEnabled();
            v.volumes = C::coluna(*t.GRIDESPECIEVOL, 0);
            v.cabecalhoVolumes = t.GRIDESPECIEVOL->TextMatrix(0, 0);
            if (alem) alem(t);
            suporte::clicar(t, "BtSair");
        });
        docfiscal::FISCAL_FRMDETALHE_DOCFISCAL& busca = abrir();
        suporte::escolherTexto(busca, "CMBTIPO_NF", "0-Entrada");
        suporte::escolherTexto(busca, "CMBTIPODOC", "NR DF");
        numero(busca, QString::fromLatin1(nrDf));
        return v;
    }
};

}  // namespace

TEST_F(NfeProprioEntrada, TheInboundNoteShowsItsIdentificationStepsPartiesAndGrids)
{
    const Vista v = ver("1240");
    EXPECT_EQ(v.titulo, QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA"));
    EXPECT_EQ(v.rotulos.at("LBLPSE"), "879");
    EXPECT_EQ(v.botoes, QStringList({"BTRPROD", "BTFEF", "BTFFD", "BTPDF", "BTDANFE", "BTAJUDA", "BtSair"}));
    // the inbound note, never the outgoing NF-e of the same number
    EXPECT_EQ(v.rotulos.at("LBLNR_FISCAL"), "6568");
    EXPECT_EQ(v.rotulos.at("LBLNR_DF"), "001240");
    EXPECT_EQ(v.rotulos.at("LBLAMBIENTE"), QStringLiteral(" 2-HOMOLOGAÇÃO"));
    EXPECT_EQ(v.rotulos.at("LBLCHAVE"), "35261211222333000181550010000012401000012400");
    EXPECT_EQ(v.rotulos.at("LBLNFe_EMITIDAPOR"), "SUP ANA-10/12/2026-08:00:00");
    EXPECT_EQ(v.rotulos.at("LBLNFe_LIBERADAPOR"), "JOSE-10/12/2026");
    EXPECT_EQ(v.rotulos.at("LBLNFe_REGISTRADAPOR"), "");
    EXPECT_EQ(v.rotulos.at("LBLFC_DT_HR_EM_RMR"), "REC LIA - 10/12/2026 - 08:00:00");
    EXPECT_EQ(v.rotulos.at("LBLOCF"), "45 - ITEM 007");
    EXPECT_EQ(v.rotulos.at("LBLnCPRA"), "77");
    EXPECT_EQ(v.rotulos.at("LBLvTotICMSUF_Rem"), "7,50");
    EXPECT_EQ(v.rotulos.at("LBLvTotNF"), "1.234,50");
    // the branch of the customer issued it; the company received it
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Emit"), "CLIENTE");
    EXPECT_EQ(v.rotulos.at("LBLEMITENTE"), "FILIAL NORTE");
    EXPECT_EQ(v.rotulos.at("LBLTIPO_RS_Dest"), "EMPRESA");
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), core::SESSAO().EMPRESA);
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), "OFICINA MODELO LTDA");
    EXPECT_EQ(v.paginas, QStringList({"Nota Fiscal", "PreNota", "Emit Dest", "Produto(s)", "Total Fiscal", "Financeiro",
                                      "Compra", "Transporte", "Dados AD", "Ctrl R"}));
    EXPECT_EQ(v.paginasPrenota, QStringList({"Prenota Fiscal", "RMR", "RMERC", "ArqLF", "ArqSF"}));
    EXPECT_TRUE(v.molduras.at("FRAOPFI_VENCTO"));
    EXPECT_FALSE(v.molduras.at("FRAOPFI_PARCELA"));
    // items in item order, one row each with its live part number; the quantity an exact sum
    EXPECT_EQ(v.itens, QStringList({"1", "2", "10"}));
    EXPECT_EQ(v.pns, QStringList({"PN-B", "", ""}));
    EXPECT_EQ(v.totais.value(0), "1.234,50");
    EXPECT_EQ(v.unitarios.value(0), "0,1250");
    EXPECT_EQ(v.rotulos.at("LBLITEM"), "3");
    EXPECT_EQ(v.rotulos.at("LBLQTDEITEM"), "7,5");
    // the live fiscal-book entries numbered; the duplicates once each in number order
    EXPECT_EQ(v.livro, QStringList({"1", "2"}));
    EXPECT_TRUE(v.livroProduto.contains(QStringLiteral("NÃO LOCALIZADO ")));
    EXPECT_EQ(v.duplicatas, QStringList({"000000123", "000000124", "000000125"}));
    EXPECT_EQ(v.indices, QStringList(3, "5,250"));
    EXPECT_EQ(v.rmerc, QStringList({"1", "2"}));
    EXPECT_TRUE(v.rmercHabilitada);
    // modality 0, control type 5, packing type 2: carrier and pickup frames, the numbered volumes
    EXPECT_TRUE(v.molduras.at("FRATRANSPORTADORA"));
    EXPECT_TRUE(v.molduras.at("FRACOLETA"));
    EXPECT_EQ(v.cabecalhoVolumes, "ITEM");
    EXPECT_EQ(v.volumes, QStringList({"1", "2", "3"}));
}

TEST_F(NfeProprioEntrada, ARejectedNoteWithoutPurchaseOrTransportShowsItsRedFrameOnly)
{
    const Vista v = ver("1241");
    EXPECT_EQ(v.fundo, 0x0000FF);
    EXPECT_FALSE(v.paginas.contains("Compra"));
    EXPECT_FALSE(v.paginas.contains("Financeiro"));
    EXPECT_EQ(v.rotulos.at("LBLnCPRA"), "0");
    // modality 9: the modality labels only, no volume query
    EXPECT_FALSE(v.molduras.at("FRATRANSPORTADORA"));
    EXPECT_EQ(v.cabecalhoVolumes, "");  // the volume grid never laid out
    // an unknown party type reads nothing; the recipient is still the company
    EXPECT_EQ(v.rotulos.at("LBLEMITENTE"), "");
    EXPECT_EQ(v.rotulos.at("LBLDESTINATARIO"), core::SESSAO().EMPRESA);
    // the sender's ICMS falls back on the second column
    EXPECT_EQ(v.rotulos.at("LBLvTotICMSUF_Rem"), "4,00");
}

TEST_F(NfeProprioEntrada, TheItemSelectionAndThePartyButtons)
{
    QStringList contextos;
    telas.aoAbrir("FISCAL_SUBFRMDETALHE_RAZAO", [&contextos](Form& f) {
        contextos << G_CONTEXTO;
        f.Unload();
    });
    QString idp, item, depoisItem, depoisIdp;
    bool aberta = false, fechada = true, tituloSeleciona = true;
    ver("1240", [&](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        t.TABGERAL->setTab(3);
        t.GRIDPEDIDO->setRow(2);
        t.GRIDPEDIDO_Click();
        idp = t.legenda("LBLIDpRNF");
        item = t.legenda("LBLITEMSEL");
        aberta = !t.molduras.at("FRAPRODUTOSEL")->isHidden();
        suporte::clicar(t, "BTANULARSEL");
        depoisItem = t.legenda("LBLITEMSEL");
        depoisIdp = t.legenda("LBLIDpRNF");
        fechada = t.molduras.at("FRAPRODUTOSEL")->isHidden();
        // the title row holds no item: a click on it selects nothing
        t.GRIDPEDIDO->setRow(0);
        t.GRIDPEDIDO_Click();
        tituloSeleciona = !t.molduras.at("FRAPRODUTOSEL")->isHidden();
        t.TABGERAL->setTab(2);
        suporte::clicar(t, "BTEMITENTE");
        suporte::clicar(t, "BTDESTINATARIO");
    });
    EXPECT_EQ(idp, "92");
    EXPECT_EQ(item, "2");
    EXPECT_TRUE(aberta);
    EXPECT_EQ(depoisItem, "");
    EXPECT_EQ(depoisIdp, "92");
    EXPECT_TRUE(fechada);
    EXPECT_FALSE(tituloSeleciona);
    EXPECT_EQ(contextos, QStringList({"EMITENTE-NFe PROPRIO-ENTRADA", "DESTINATARIO-NFe PROPRIO-ENTRADA"}));
}

// The item page's box and counts and the grids' colours as the screen is designed.
TEST_F(NfeProprioEntrada, TheItemPageAndTheGridsTakeTheirDesignedLook)
{
    ver("1240", [](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        const struct {
            const Grade* grade;
            long long fundo, fora;
        } grades[] = {
            {t.GRIDPEDIDO, t.GRIDPEDIDO->BackColor(), 0xFFC0FF},      // light violet
            {t.GRIDRELDADOS, t.GRIDRELDADOS->BackColor(), 0x00FF00},  // green
            {t.GRIDOCF, t.GRIDOCF->BackColor(), 0x808080},
            {t.GRIDRELPCFOR, 0xC0FFFF, 0x80000010},  // light yellow cells
        };
        for (const auto& g : grades) {
            EXPECT_EQ(g.grade->BackColor(), g.fundo) << g.grade->objectName().toStdString();
            EXPECT_EQ(g.grade->BackColorBkg(), g.fora) << g.grade->objectName().toStdString();
        }
        const struct {
            const char* rotulo;
            long long fundo;
            bool negrito;
        } rotulos[] = {
            {"LBLMITEMSEL", 0xE0E0E0, true},   {"LBLMITEM", 0xE0E0E0, false},   {"LBLITEM", 0xE0E0E0, true},
            {"LBLMQTDEITEM", 0xE0E0E0, false}, {"LBLQTDEITEM", 0x00FFFF, true},
        };
        for (const auto& r : rotulos) {
            const Rotulo* l = t.rotulo(QString::fromLatin1(r.rotulo));
            EXPECT_EQ(l->BackColor(), r.fundo) << r.rotulo;
            EXPECT_EQ(l->FontBold(), r.negrito) << r.rotulo;
        }
        EXPECT_EQ(t.legenda("LBLMITEMSEL"), "ITEM SELECIONADO");
        EXPECT_TRUE(t.rotulo(QStringLiteral("LBLITEMSEL"))->FontBold());
    });
}

// The receipt protocol's live items in the related-data grid, by protocol type: the service
// order's unit for the service types, the stock book's for 8 and 12; the unit's situation and
// customer serial for the service types other than 5.
TEST_F(NfeProprioEntrada, TheReceiptProtocolItemsByProtocolType)
{
    using suporte::executar;
    // item 7 of service order 9001 (a product with two part-number rows), item 1234 a stock
    // item 55 without an order, and a cancelled item
    executar(
        "INSERT INTO derec_rmr_reldados (RMR, nENVIO, ITEM, SUBITEM, NR_OS, IDprod, SPS, OBSERVACAO, SIT_REG) "
        "VALUES (345, 3, 7, '0', 9001, NULL, 572, 'RISCADO', 'E'), (345, 4, 1234, '1', NULL, 55, 699, NULL, 'E'), "
        "(345, 5, 8, '0', 9002, NULL, 572, NULL, 'X')");
    executar(
        "INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_ITEM, SERIAL_CLIENTE) VALUES "
        "(9001, 811, 'CI-1', 'S-1', 'BOM', 'SC-1'), (9002, 811, 'CI-2', 'S-2', 'BOM', 'SC-2')");
    executar(
        "INSERT INTO fiscal_lfrelestqvda (IDPROD, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES (55, 812, 'CI-55', "
        "'S-55')");
    executar("UPDATE fin_despesa_duplicata SET vPAG = 10 WHERE NR_DUPLICATA = 123");

    struct Caso {
        const char* tipo;
        const char* cabecalho;
        bool estoque;   // the units read from the stock book
        bool situacao;  // situation and customer serial shown
    };
    const Caso casos[] = {
        {"1", "OS", false, true}, {"", "OS", false, true},       {"5", "OS", false, false},
        {"8", "OS", true, false}, {"12", "IDPROD", true, false},
    };
    struct Visto {
        QString cabecalho;
        std::vector<QStringList> linhas;
        long long contadas;
    };
    std::vector<Visto> vistos;
    QStringList pagamento, coleta;
    long long semRmr = -1;
    int colunasSemRmr = 0;
    ver("1240", [&](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        pagamento = docfiscal::Teste::coluna(*t.GRIDINFOPag, 1);
        for (const Caso& c : casos) {
            t.definirLegenda(QStringLiteral("LBLIDtRMR"), QString::fromLatin1(c.tipo));
            t.CARREGAR_GRIDRELRMR();
            Visto v{t.GRIDRELDADOS->TextMatrix(0, 3), {}, G_QTDE_LINHAS};
            for (int r = 1; r < t.GRIDRELDADOS->Rows(); ++r) {
                QStringList l;
                for (int col = 0; col < t.GRIDRELDADOS->Cols(); ++col) l << t.GRIDRELDADOS->TextMatrix(r, col);
                v.linhas.push_back(l);
            }
            vistos.push_back(v);
        }
        // without a protocol: the header alone, no query and no message
        t.definirLegenda(QStringLiteral("LBLRMR"), QString());
        t.CARREGAR_GRIDRELRMR();
        semRmr = G_QTDE_LINHAS;
        colunasSemRmr = t.GRIDRELDADOS->Cols();
        EXPECT_EQ(t.GRIDRELDADOS->Rows(), 1);
        t.AJUSTAR_GRIDFISCAL_ERM();
        for (int col = 0; col < t.GRIDPAGAMENTO->Cols(); ++col) coleta << t.GRIDPAGAMENTO->TextMatrix(0, col);
    });
    ASSERT_EQ(vistos.size(), std::size(casos));
    for (size_t i = 0; i < vistos.size(); ++i) {
        const Caso& c = casos[i];
        const Visto& v = vistos[i];
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(v.cabecalho, c.cabecalho);
        // the stock item first (no order), then the order's item, once per part number of its
        // product when the unit is read from the order
        const size_t esperadas = c.estoque ? 2u : 3u;
        ASSERT_EQ(v.linhas.size(), esperadas);
        EXPECT_EQ(v.contadas, static_cast<long long>(esperadas));
        const QStringList& avulso = v.linhas[0];
        EXPECT_EQ(avulso.mid(0, 4), QStringList({"4", "1234", "001", "55"}));
        EXPECT_EQ(avulso[4], c.estoque ? "CI-55" : "");
        EXPECT_EQ(avulso[13], "NOTA REJEITADA");
        for (size_t r = 1; r < v.linhas.size(); ++r) {
            const QStringList& l = v.linhas[r];
            EXPECT_EQ(l.mid(0, 4), QStringList({"3", "007", "000", "9001"}));
            EXPECT_EQ(l[4], c.estoque ? "" : "CI-1");
            EXPECT_EQ(l[7], c.situacao ? "BOM" : "");
            EXPECT_EQ(l[12], c.situacao ? "SC-1" : "");
            EXPECT_EQ(l[11], "RISCADO");
        }
        if (!c.estoque) {
            EXPECT_NE(v.linhas[1][8], v.linhas[2][8]);
            EXPECT_EQ(v.linhas[1][9], "P-811");
        }
    }
    EXPECT_EQ(semRmr, 0);
    EXPECT_EQ(colunasSemRmr, 14);
    EXPECT_TRUE(mensagens.mostradas().empty());
    // the payable's payments: one row per live duplicate, an empty row between two
    EXPECT_EQ(pagamento, QStringList({"10,00", "", "", "", ""}));
    // the pickup list's layout
    EXPECT_EQ(coleta.size(), 16);
    EXPECT_EQ(coleta.value(3), "PROTOCOLO COLETA ");
    EXPECT_EQ(coleta.value(15), "STATUS COLETA");
}

// A protocol without live items says so and keeps the header row.
TEST_F(NfeProprioEntrada, AReceiptProtocolWithoutItemsSaysSo)
{
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    int linhas = 0;
    ver("1240", [&](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        t.CARREGAR_GRIDRELRMR();
        linhas = t.GRIDRELDADOS->Rows();
    });
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(G_QTDE_LINHAS, 0);
}

TEST_F(NfeProprioEntrada, OpenedUnderItsOwnNameItShowsOnlyItsExit)
{
    G_CONTEXTO = QStringLiteral("DETALHE NFe PROPRIO-ENTRADA");
    auto& t = static_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA&>(
        Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
    EXPECT_EQ(visiveis(*t.TABGERAL), QStringList());
    EXPECT_TRUE(t.BTFFD->isHidden());
    EXPECT_FALSE(t.BtSair->isHidden());
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "");
    t.Unload();
}

// The receipt control's button stands on the "Ctrl R" page, not in the button row: a note from
// status 572 on shows the page and the button on it, which says the function is another
// program's; a note below 572 shows neither.
TEST_F(NfeProprioEntrada, TheReceiptControlButtonStandsOnItsPage)
{
    suporte::executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, serie, SPS, SIT_REG) VALUES "
        "(6571, 0, 0, 55, 1, 540, 'E')");
    suporte::executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (6571, 1242, 'E')");
    struct Caso {
        const char* numero;
        bool pagina;
    };
    for (const Caso c : {Caso{"1240", true}, Caso{"1242", false}}) {
        bool naPagina = false, alcancavel = false, noInicio = true;
        QString legenda;
        const Vista v = ver(c.numero, [&](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
            naPagina = t.molduras.at(QStringLiteral("FRACONTROLE"))->isAncestorOf(t.BTCTRLES);
            // the first page in front: the button is not in sight until its page is chosen
            noInicio = t.BTCTRLES->isVisibleTo(&t);
            if (!t.TABGERAL->TabVisible(9)) return;
            suporte::escolherAba(t, "TABGERAL", 9);
            alcancavel = t.BTCTRLES->isVisibleTo(&t);
            legenda = t.legenda(QStringLiteral("BTCTRLES"));
            mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
            suporte::clicar(t, "BTCTRLES");
            EXPECT_TRUE(mensagens.consumido()) << c.numero;
        });
        EXPECT_TRUE(naPagina) << c.numero;
        EXPECT_FALSE(noInicio) << c.numero;
        EXPECT_EQ(v.paginas.contains(QStringLiteral("Ctrl R")), c.pagina) << c.numero;
        EXPECT_EQ(alcancavel, c.pagina) << c.numero;
        if (c.pagina) {
            EXPECT_EQ(legenda, QStringLiteral("Ctrl R"));
        }
    }
}

namespace {

// Every line of every page of a printed document, as "column:text" runs.
QStringList linhas(const suporte::ImpressorasTeste::Documento& d)
{
    QStringList r;
    for (const auto& p : d.paginas)
        for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

bool contem(const QStringList& linhas, const QString& trecho)
{
    for (const QString& l : linhas)
        if (l.contains(trecho)) return true;
    return false;
}

}  // namespace

// FFD with two copies, then the FAEF on the next page number, the product report, and a cancel
// in any printer dialog that prints and says nothing.
TEST_F(NfeProprioEntrada, TheSheetsPrintTheNoteAndACancelPrintsNothing)
{
    // the taxes of the two live fiscal-book entries, summed exactly (0,105 and 0,2 make 0,31);
    // the cancelled entry's are left out
    suporte::executar(
        "UPDATE fiscal_arqsf_relnota SET VL_ICMS = 12.34, VL_IPI = 1.1, VL_PIS = 0.105, "
        "VL_COFINS = 2.3456 WHERE IDpRnf = 91");
    suporte::executar("UPDATE fiscal_arqsf_relnota SET VL_ICMS = 1000, VL_PIS = 0.2, VL_COFINS = 1 WHERE IDpRnf = 99");
    suporte::executar("UPDATE fiscal_arqsf_relnota SET VL_ICMS = 5000 WHERE IDpRnf = 92");
    impressoras.instalar({"LASER"});
    ver("1240", [this](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        for (const char* b : {"BTFFD", "BTRPROD"}) {
            impressoras.cancelarDialogo();
            suporte::clicar(t, b);
        }
        EXPECT_TRUE(impressoras.documentos().empty());

        impressoras.responderDialogo("LASER", 2);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(t, "BTFFD");
        EXPECT_TRUE(mensagens.consumido());
        ASSERT_EQ(impressoras.documentos().size(), 2u);
        for (const auto& d : impressoras.documentos()) {
            const QStringList l = linhas(d);
            EXPECT_TRUE(d.encerrado);
            EXPECT_TRUE(contem(l, QStringLiteral("FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> 001240  -  ")));
            EXPECT_TRUE(contem(l, QStringLiteral("Nr Fiscal .:6568        RMR .: 345")));
            EXPECT_TRUE(contem(l, QStringLiteral("ORDEM DE COMPRA .: 45 - ITEM 007")));
            EXPECT_TRUE(contem(l, QStringLiteral("ANO/MES 26/12             CFOP .: 1949")));
            // the three items by their inbound grid columns, item 2 once, the item key last
            EXPECT_TRUE(contem(l, QStringLiteral("0:1 | 6:P-811 | 20:PLACA")));
            EXPECT_EQ(l.filter(QStringLiteral("0:2 | 6:P-812 | 20:CABO")).size(), 1);
            EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("\\| 142:9[123]"))).size(), 3);
            // each copy numbers its pages from 1
            const QStringList rodape = l.filter(QStringLiteral("0:DPS-011-FFD-PROPRIO"));
            ASSERT_EQ(rodape.size(), 1);
            EXPECT_TRUE(rodape[0].contains(QStringLiteral("Pág .: 1"))) << rodape[0].toStdString();
        }
        EXPECT_EQ(t.paginaFolhas(), 1);

        // the FAEF goes to the workstation's report printer, without a dialog
        impressoras.limpar();
        impressoras.instalar({"LASER", "HP_RELATORIO"}, "LASER");
        suporte::executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) "
            "VALUES (3, 'E', 'HP_RELATORIO')");
        mensagens.esperar(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"));
        suporte::clicar(t, "BTFEF");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        EXPECT_EQ(impressoras.ultimo().impressora, "HP_RELATORIO");
        EXPECT_EQ(impressoras.dialogosMostrados(), 0);
        const QStringList faef = linhas(impressoras.ultimo());
        EXPECT_EQ(impressoras.ultimo().paginas.front().formato.orientacao, impressao::PAISAGEM);
        EXPECT_TRUE(contem(faef, QStringLiteral("Nr Fiscal .:6568        RMR .: 345")));
        // the header's totals: an amount in its Brazilian form, a Null total its zero text
        EXPECT_TRUE(contem(faef, QStringLiteral("Total NF.:1.234,50")));
        for (const char* zero : {"0:Frete.:0,00", "Seguro.:0,00", "BC ICM.:0,00", "FCPDest.:0,00"})
            EXPECT_TRUE(contem(faef, QString::fromUtf8(zero))) << zero;
        EXPECT_TRUE(contem(faef, QStringLiteral("IRemet.:7,50")));
        // the note's items, and its live fiscal-book entries only
        for (const char* item : {"| 7:91", "| 7:92", "| 7:93", "| 6:91", "| 6:99"})
            EXPECT_TRUE(contem(faef, QString::fromLatin1(item))) << item;
        EXPECT_FALSE(contem(faef, QStringLiteral("| 6:92")));
        EXPECT_TRUE(contem(faef, QStringLiteral("AAMM .:26/12")));
        EXPECT_TRUE(contem(faef, QStringLiteral("40:CREDITO")));
        EXPECT_EQ(
            faef.filter(QStringLiteral("0:ICMS .: ")),
            QStringList({"0:ICMS .:  | 10:1.012,34 | 35:IPI .: 1,10 | 70:PIS .: 0,31 | 105:COFINS .:  | 117:3,35"}));
        for (const char* assinatura : {"0:Emitido Por .:SUP ANA-10/12/2026-08:00:00",
                                       "0:Departamento Fiscal - Visto : ", "0:Contabilidade Fiscal - Visto : "})
            EXPECT_TRUE(contem(faef, QString::fromUtf8(assinatura))) << assinatura;
        // its page follows the FFD's
        const QStringList rodape = faef.filter(QStringLiteral("0:FarlfDet01"));
        ASSERT_EQ(rodape.size(), 1);
        EXPECT_TRUE(rodape[0].contains(QStringLiteral("Pág .: 2"))) << rodape[0].toStdString();
        EXPECT_EQ(t.paginaFolhas(), 2);

        // the product report: the header ends with the fiscal number; the related-data grid
        // holds no rows, so it lists the note's items, each with its customer part number under
        // "PN CLIENTE", and the closing footer follows on page 1
        impressoras.limpar();
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(t, "BTRPROD");
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const QStringList rprod = linhas(impressoras.ultimo());
        EXPECT_EQ(impressoras.ultimo().paginas.size(), 1u);
        EXPECT_TRUE(contem(rprod, QStringLiteral("0:Nota Fiscal : 000001240-")));
        EXPECT_TRUE(rprod.contains(QStringLiteral("0:Nr Fiscal .: | 15:6568")));
        EXPECT_FALSE(contem(rprod, QStringLiteral("RMR .:")));
        EXPECT_TRUE(contem(rprod, QStringLiteral("0:Item | 6:OS | 15:Nome do Produto")));
        EXPECT_TRUE(contem(rprod, QStringLiteral("15:PLACA | 73:PN-B"))) << rprod.join('\n').toStdString();
        const QStringList fim = rprod.filter(QStringLiteral("0:RELPROD"));
        ASSERT_EQ(fim.size(), 1);
        EXPECT_TRUE(fim[0].contains(QStringLiteral("Pág .: 1")));
    });
}

// A failure while the note loads or prints ends in the error report under the code and the name
// of the step it happened in, as the screen stores them (the steps it shares with other screens
// keep their codes; the FFD's button carries the product report's name).
TEST_F(NfeProprioEntrada, AFailingStepIsReportedUnderItsOwnCodeAndName)
{
    using Tela = FISCAL_SUBFRMNFe_PROPRIO_ENTRADA;
    // a related-data grid and an item grid longer than a page, so that the sheet starts a new page
    const auto paginas = [](Grade& g, int colunas) {
        g.setCols(colunas);
        g.setRows(81);
        for (int l = 1; l <= 80; ++l) g.setTextMatrix(l, 1, QStringLiteral("P-%1").arg(l));
    };
    struct Caso {
        const char* codigo;
        const char* nome;
        const char* tabela;  // missing while the step runs
        const char* botao;   // nullptr: the failure comes while the note loads
        std::function<void(Tela&)> preparar;
    };
    const Caso casos[] = {
        {"T-0056-000012", "MOSTRAR_DADOS", "derec_ctrlr_idtipo", nullptr, {}},
        {"T-0039-00101", "CARREGAR_GRIDRMERC_PEDIDO", "compra_rmerc_arqpedido", nullptr, {}},
        {"T-0759-00070", "CARREGAR_GRIDFISCAL_ARQSF", "fiscal_arqsf_relnota", nullptr, {}},
        {"T-0056-00801", "CARREGAR_GRIDPEDIDO", "fiscalztr_sped_tipoitem", nullptr, {}},
        {"F-0247-00019", "CARREGAR_GRIDDUPLICATA", "fin_despesa_duplicata", nullptr, {}},
        {"D149102", "CARREGAR_GRIDESPECIEVOL", "fiscal_arqlf_transp_vol_lacres", nullptr, {}},
        {"T-0056-000027", "BTRPROD_Click", nullptr, "BTRPROD", [this](Tela&) { impressoras.falharDialogo(); }},
        {"T-0056-000028", "RELATORIO_RELPROD", nullptr, "BTRPROD",
         [this, paginas](Tela& t) {
             paginas(*t.GRIDRELDADOS, 17);
             impressoras.responderDialogo("LASER", 1);
             impressoras.falharNovaPagina();
         }},
        {"T-0056-000041", "BTRPROD_Click", nullptr, "BTFFD", [this](Tela&) { impressoras.falharDialogo(); }},
        {"T-0056-000040", "DOCIMPR_FFD_PROPRIO", nullptr, "BTFFD",
         [this, paginas](Tela& t) {
             paginas(*t.GRIDPEDIDO, 25);
             impressoras.responderDialogo("LASER", 1);
             impressoras.falharNovaPagina();
         }},
        {"T-0056-000046", "RELATORIO_LFENTRADA_RAZAO_MATRIZ", "meridano_computador_printer", "BTFEF", {}},
        {"T-0056-000045", "DOCIMPR_AEF_DETALHADO", "fiscal_arqlf_relnota", "BTFEF", {}},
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
            EXPECT_THROW(ver("1240"), plataforma::ProgramaEncerrado);
        } else {
            ver("1240", [&](Tela& t) {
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

// A goods receipt whose order was written off by relation (kind 3) lists the supplier order once
// per receipt line, cancelled lines too, and leaves the single-order label alone; the purchase
// page lists the receipt's orders with their purchase orders.
TEST_F(NfeProprioEntrada, AWriteOffByRelationListsTheOrderOfEachReceiptLine)
{
    using suporte::executar;
    executar("INSERT INTO compra_rmerc_bxocf (RMR, IDbxOCF) VALUES (345, 3)");
    executar("INSERT INTO fin_ocf (NR_OCF, OCF, CRS, vOCF, SIT_REG) VALUES (31, 'OC-31', 7301, 15, 'E')");
    executar("INSERT INTO compra_rmerc (RMR, NR_OCF) VALUES (345, 31)");
    executar("INSERT INTO compra_pcfor_ocf (NR_PCFOR, NR_OCF) VALUES (88, 31)");
    executar("INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, TE) VALUES (88, 1, 2)");
    executar("INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (2, 'ESTOQUE DE PECAS')");
    QStringList ordens, pcfor;
    QString quadroPcfor;
    bool lista = false, unica = true;
    const Vista v = ver("1240", [&](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
        quadroPcfor = t.molduras.at("FRACOMPRA_PCFOR")->title();
        ordens = docfiscal::Teste::coluna(*t.GRIDOCF, 0);
        for (int c = 0; c < t.GRIDRELPCFOR->Cols(); ++c) pcfor << t.GRIDRELPCFOR->TextMatrix(1, c);
        lista = !t.molduras.at("FRAFIN_OCF")->isHidden();
        unica = !t.molduras.at("FRAFIN_OCF_SEL")->isHidden();
    });
    EXPECT_EQ(ordens, QStringList(3, "31"));
    EXPECT_TRUE(lista);
    EXPECT_FALSE(unica);
    EXPECT_EQ(v.rotulos.at("LBLOCF"), "");
    EXPECT_EQ(v.rotulos.at("LBLNR_PCFOR"), "88");
    EXPECT_EQ(pcfor, QStringList({"88", "31", "OC-31", "ESTOQUE DE PECAS"}));
    EXPECT_EQ(quadroPcfor, QStringLiteral("PCFOR -RELAÇÃO DE PEDIDOS DE FORNECEDORES"));
}

// The related-data grid by the goods-receipt type: an acquisition (7, 8) shows its 8-column
// layout without rows, a service receipt (1, 2) and any other type leave the grid as designed; the
// item-detail button without a selected item changes nothing.
TEST_F(NfeProprioEntrada, TheRelatedDataLayoutFollowsTheGoodsReceiptType)
{
    struct Caso {
        const char* tipo;
        bool aquisicao;
    };
    const Caso casos[] = {{"7", true}, {"8", true}, {"1", false}, {"2", false}, {"3", false}};
    const auto forma = [this](const char* tipo) {
        suporte::executar("UPDATE derec_rmr SET IDtRMERC = ? WHERE RMR = 345", {QString::fromLatin1(tipo).toInt()});
        std::tuple<int, int, QString> r;
        ver("1240", [&r](FISCAL_SUBFRMNFe_PROPRIO_ENTRADA& t) {
            r = {t.GRIDRELDADOS->Cols(), t.GRIDRELDADOS->Rows(), t.GRIDRELDADOS->TextMatrix(0, 1)};
            // (the button stands in the selection frame, hidden until a row is chosen)
            G_CONTEXTO = QStringLiteral("ANTES");
            t.BTDETALHAR_Click();
            EXPECT_EQ(G_CONTEXTO, "ANTES");
        });
        return r;
    };
    const auto desenho = forma("3");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto feito = forma(c.tipo);
        if (c.aquisicao) EXPECT_EQ(feito, std::make_tuple(8, 1, QStringLiteral("idRELRMR")));
        else EXPECT_EQ(feito, desenho);
    }
    EXPECT_NE(std::get<2>(desenho), "idRELRMR");
}

// Opened by another screen with a context that hands over no note: the screen stands at "SEL"
// with its process code and shows its pages empty, reading nothing.
TEST_F(NfeProprioEntrada, OpenedWithoutTheSearchsContextItReadsNothing)
{
    G_CONTEXTO = QStringLiteral("OUTRA TELA");
    auto& t = static_cast<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA&>(
        Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")));
    EXPECT_EQ(t.legenda("LBLPROCESSO"), "SEL");
    EXPECT_EQ(t.legenda("LBLPSE"), "879");
    EXPECT_EQ(t.legenda("LBLNR_DF"), "");
    EXPECT_EQ(t.legenda("LBLNR_FISCAL"), "");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "");  // the load's recipient step did not run
    EXPECT_TRUE(visiveis(*t.TABGERAL).contains("Nota Fiscal"));
    EXPECT_FALSE(t.BTFFD->isHidden());
    t.Unload();
}
