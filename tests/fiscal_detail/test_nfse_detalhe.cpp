// The service invoices' detail screens as the fiscal document search opens them: the own NFS-e
// by its pre-invoice number with its pages, billing records, billed items, instalments and
// payments; the supplier's NFS-e by its entry number with its payable, payments, duplicates and
// the external repair it pays; the messages of what is not found, and the reloads.

#include "docfiscal.h"

#include "support/oficina_nfse.h"

#include "fiscal_detail/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal_detail/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"

#include "fiscal/nfse_detalhe.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;
using fiscal_detail::FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;

namespace {

const QString NADA = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");

QStringList visiveis(const Abas& a)
{
    QStringList r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << a.TabCaption(i);
    return r;
}

// Every text the record load writes has its control on the screen (none is lost on the way).
void todosOsControles(const Form& t, const fiscal::RotulosNFe& rotulos)
{
    EXPECT_GT(rotulos.size(), 40);
    for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it)
        EXPECT_TRUE(t.temControle(it.key())) << it.key().toStdString();
}

QStringList botoesVisiveis(const Form& t)
{
    QStringList r;
    for (const char* b : {"BTDANFE", "BTXML", "BTPDF", "BTAJUDA", "BTCANCELAR", "BtSair"})
        if (t.temControle(QString::fromLatin1(b)) && t.visivel(QString::fromLatin1(b))) r << QString::fromLatin1(b);
    return r;
}

class NfseDetalhe : public docfiscal::Teste {
protected:
    void SetUp() override
    {
        docfiscal::Teste::SetUp();
        oficina::carregarNfse();
    }

    // Opens an own invoice by its pre-invoice number from the search; `tela` runs on the screen
    // while it is shown, then the user leaves it.
    void propria(const char* pr, const std::function<void(FISCAL_SUBFRMNFSe_PROPRIO_DETALHE&)>& tela)
    {
        telas.aoAbrir("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", [&tela](Form& f) {
            tela(static_cast<FISCAL_SUBFRMNFSe_PROPRIO_DETALHE&>(f));
            suporte::clicar(f, "BtSair");
        });
        docfiscal::FISCAL_FRMDETALHE_DOCFISCAL& busca = abrir();
        suporte::escolherTexto(busca, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
        suporte::escolherTexto(busca, "CMBTIPODOC", "NR PRNFSe");
        numero(busca, QString::fromLatin1(pr));
    }

    // Opens a supplier's invoice by its entry number from the search.
    void terceiro(const char* lcdf, const std::function<void(FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE&)>& tela)
    {
        telas.aoAbrir("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", [&tela](Form& f) {
            tela(static_cast<FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE&>(f));
            suporte::clicar(f, "BtSair");
        });
        docfiscal::FISCAL_FRMDETALHE_DOCFISCAL& busca = abrir();
        suporte::escolherTexto(busca, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
        suporte::escolherTexto(busca, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
        suporte::escolherTexto(busca, "CMBTIPODOC", "NR LCDF");
        numero(busca, QString::fromLatin1(lcdf));
    }
};

TEST_F(NfseDetalhe, TheOwnInvoiceShowsItsPagesRecordAndGrids)
{
    bool aberta = false;
    propria("81", [&](FISCAL_SUBFRMNFSe_PROPRIO_DETALHE& t) {
        aberta = true;
        EXPECT_EQ(t.windowTitle(), "CONSULTA - NOTA FISCAL");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");  // the search's word lands after the load
        EXPECT_EQ(t.LBLCFS->text(), "467");
        EXPECT_EQ(t.LBLPRC->text(), "93010");
        EXPECT_EQ(visiveis(*t.TABGERAL),
                  (QStringList{"Nota Fiscal ", "PRNFSe", "Dest-Emi", "Detalhe nFat", "Fat-Fiscal", "Financeiro"}));
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
        EXPECT_EQ(visiveis(*t.TABNOTASERV),
                  (QStringList{"NFSe", QStringLiteral("Descrição do Serviço"), QStringLiteral("VL.Serviço")}));
        EXPECT_EQ(t.TABNOTASERV->Tab(), 0);
        EXPECT_EQ(visiveis(*t.TABFIN), (QStringList{"Faturamento", "Receita/Fatura", "Detalhe Pagamento", "info"}));
        EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTAJUDA", "BTCANCELAR", "BtSair"}));
        const std::pair<const char*, const char*> rotulos[] = {
            {"LBLPR_NFSe", "81"},
            {"LBLNR_NFSe", "345"},
            {"LBLRPS", "61"},
            {"LBLNR_NFFAT", "000000123"},
            {"LBLvTotServ", "1.234,50"},
            {"LBLvTotFat", "1.234,50"},
            {"LBLSIGLA_VDA", "R$"},
            {"LBLSIGLA_SERV", "R$"},
            {"LBLvTroco", "1234.50"},
            {"LBLTPAR", "4"},
            {"LBLSTATUS_MERIDANO", "NFSE EMITIDA"},
            {"LBLFC_DT_HR_EM", "SUP ANA - 01/12/2026 - 10:11:12"},
        };
        for (auto [n, v] : rotulos) EXPECT_EQ(t.legenda(n), QString::fromUtf8(v)) << n;
        // the display combos show the code tables' texts, which are in no list of theirs
        EXPECT_EQ(t.CMBTIPO_RPS->text(), "RPS-MISTO");
        EXPECT_EQ(t.CMBTIPO_RPS->ListCount(), 0);
        EXPECT_EQ(t.CMBNATUREZANFSE->text(), "TRIBUTACAO NO MUNICIPIO");
        EXPECT_EQ(t.TXTDESCRICAO_SERVICO->text(), "TROCA DE TELA D'AGUA");
        fiscal::RotulosNFe l;
        fiscal::MOSTRAR_REGISTRO_NFSE_PROPRIA(*fiscal::LER_NFSE_PROPRIA(QStringLiteral("81")), l);
        todosOsControles(t, l);
        EXPECT_TRUE(t.TXTDESCRICAO_SERVICO->isReadOnly());
        // four instalments: the instalment frame
        EXPECT_TRUE(t.visivel("FRAOPFI_PARCELA"));
        EXPECT_FALSE(t.visivel("FRAOPFI_VENCTO"));
        // the billing records: the live link only
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDFATURAMENTO, 1), QStringList{"900"});
        EXPECT_EQ(t.LBLITENSELECIONADOS_fat->text(), "Foram selecionados >> 1 Items");
        EXPECT_TRUE(t.visivel("LBLITENSELECIONADOS_fat"));
        // the billed items, as on the outgoing NF-e's screen
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 0), QStringList{"5001"});
        EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 1), "7001");
        EXPECT_EQ(t.GRIDRELDADOS->BackColorBkg(), 0x80C0FF);  // light orange beyond the cells
        // the own invoice shows its customer's codes
        EXPECT_FALSE(t.rotulo(QStringLiteral("LBLCRS"))->isHidden());
        // the instalments with an empty row between them; the cancelled one absent
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDFATURA, 0), (QStringList{"001", "", "002", "", "003", "", "004"}));
        EXPECT_EQ(t.GRIDFATURA->TextMatrix(1, 3), "15/01/2027");
        EXPECT_EQ(t.GRIDFATURA->TextMatrix(1, 4), "411.50");
        EXPECT_EQ(t.GRIDFATURA->TextMatrix(7, 6), "7705");
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDINFOPag, 0), (QStringList{"15", "", "15", "", "15", "", "15"}));

        // Cancelar reads the search's number again: the same invoice, no grid doubled
        t.definirLegenda("LBLNR_NFSe", "X");
        suporte::clicar(t, "BTCANCELAR");
        EXPECT_EQ(t.legenda("LBLNR_NFSe"), "345");
        EXPECT_EQ(t.GRIDFATURAMENTO->Rows(), 2);
        EXPECT_EQ(t.GRIDFATURA->Rows(), 8);
        EXPECT_EQ(t.GRIDRELDADOS->Rows(), 2);
        EXPECT_EQ(t.TABGERAL->Tab(), 0);
    });
    EXPECT_TRUE(aberta);
}

TEST_F(NfseDetalhe, WhatIsNotFoundIsSaidAndCancelReadsTheSearchAgain)
{
    // a cancelled invoice: its message before the screen shows, the key "0"
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "));
    propria("99", [this](FISCAL_SUBFRMNFSe_PROPRIO_DETALHE& t) {
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPR_NFSe->text(), "0");
        EXPECT_EQ(t.legenda("LBLNR_NFSe"), "");
        EXPECT_EQ(visiveis(*t.TABGERAL).size(), 6);
        EXPECT_TRUE(t.visivel("FRAOPFI_VENCTO"));  // nothing loaded: one instalment
        EXPECT_EQ(t.GRIDFATURA->Rows(), 1);
        // the number on display is read again ("0"); Cancelar takes the search's 99 again
        mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "));
        t.GRIDDADOS_Click();
        mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "));
        suporte::clicar(t, "BTCANCELAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPR_NFSe->text(), "0");
    });

    // a billing document without a live link: the billing grid's message, its headers only
    mensagens.esperar(NADA, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    propria("82", [this](FISCAL_SUBFRMNFSe_PROPRIO_DETALHE& t) {
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda("LBLNR_NFSe"), "346");
        EXPECT_EQ(t.GRIDFATURAMENTO->Rows(), 1);
        EXPECT_EQ(t.GRIDFATURAMENTO->Cols(), 27);
        EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS_fat"));
        EXPECT_EQ(t.legenda("LBLTPAR"), "1");
        EXPECT_EQ(t.legenda("LBLvTroco"), "0.00");
    });
}

TEST_F(NfseDetalhe, TheSupplierInvoiceShowsItsPayableAndTheRepairItPays)
{
    bool aberta = false;
    // the external-repair grid warns once for the missing record
    mensagens.esperar(NADA, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    terceiro("92", [&](FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE& t) {
        aberta = true;
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLCFS->text(), "468");
        EXPECT_EQ(t.LBLNR_LCDF->text(), "92");
        EXPECT_EQ(visiveis(*t.TABGERAL), (QStringList{"Nota Fiscal", "Emit-Dest", "Detalhe nLDesp", "Financeiro"}));
        EXPECT_EQ(t.TABGERAL->Tab(), 3);
        EXPECT_EQ(t.TABNOTASERV->Tab(), 0);
        EXPECT_EQ(botoesVisiveis(t), (QStringList{"BTCANCELAR", "BtSair"}));
        const std::pair<const char*, const char*> rotulos[] = {
            {"LBLTIPO_RS_Emit", "FORNECEDOR"},
            {"LBLEMITENTE", "OFICINA BETA"},
            {"LBLFCDTHR_EMISSAO", "SUP ANA - 01/12/2026-10:11:12"},
            {"LBLvLIQUIDO", "1.410,00"},
            {"LBLNR_DESPESA", "920"},
            {"LBLvDESPESA", "1.500,00"},
            {"LBLSTATUS_MERIDANO", "NFSE RECEBIDA"},
        };
        for (auto [n, v] : rotulos) EXPECT_EQ(t.legenda(n), QString::fromUtf8(v)) << n;
        // the values page's and the entry's heading lines; the supplier's codes stay hidden
        const std::pair<const char*, const char*> titulos[] = {
            {"LBLMRETENCOES",
             "           CSSL          %pCSLL                      PIS/PASEP         %PIS       "
             "              COFINS     %COFINS"},
            {"LBLMOUTRAS_RETENCOES", "OUTRAS RETENÇOES"},
            {"LBLMBC_IRRF", "BASE CALCULO IRRF -IMPOSTO RETIDO"},
            {"LBLMBC_INSS", "BASE CALCULO -INSS -PREVIDENCIA"},
            {"LBLMCTRLE", "             CTRLE          NR CTRLE"},
        };
        for (auto [n, v] : titulos) EXPECT_EQ(t.legenda(n), QString::fromUtf8(v)) << n;
        for (const char* n : {"LBLIDtRS", "LBLCRS", "LBLCMZ"})
            EXPECT_TRUE(t.rotulo(QString::fromLatin1(n))->isHidden()) << n;
        fiscal::RotulosNFe l;
        fiscal::MOSTRAR_REGISTRO_NFSE_TERCEIRO(*fiscal::LER_NFSE_TERCEIRO(QStringLiteral("92")), l);
        todosOsControles(t, l);
        // payments two rows apart, the duplicate paid with two cards once
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDINFOPag, 1), (QStringList{"750,00", "", "700,00"}));
        // the payable's duplicates, the cancelled one too, shown
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDDUPLICATA, 0), (QStringList{"000007201", "000007202", "000007203"}));
        EXPECT_TRUE(t.visivel("GRIDDUPLICATA"));
        // "Detalhe nLDesp": the record of service order 5001; the cancelled relation ignored
        EXPECT_EQ(docfiscal::Teste::coluna(*t.GRIDRELDADOS, 1), QStringList{"5001"});

        // Cancelar: the same record again, "Financeiro" in front
        suporte::escolherAba(t, "TABGERAL", 0);
        mensagens.esperar(NADA, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        suporte::clicar(t, "BTCANCELAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.TABGERAL->Tab(), 3);
        EXPECT_EQ(t.GRIDDUPLICATA->Rows(), 4);
        EXPECT_EQ(t.GRIDINFOPag->Rows(), 4);
        EXPECT_EQ(t.GRIDRELDADOS->Rows(), 2);
    });
    EXPECT_TRUE(aberta);
}

TEST_F(NfseDetalhe, ASupplierKeyThatIsNoNumberFindsNothingSilently)
{
    // the search hands over a key that is no whole number
    docfiscal::FISCAL_FRMDETALHE_DOCFISCAL& busca = abrir();
    busca.LBLNR_LCDF->setText(QStringLiteral("12A"));
    G_CONTEXTO = QStringLiteral("DETALHE NFe-NFSe TERCEIRO");
    Form& t = Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"));
    EXPECT_TRUE(mensagens.mostradas().empty());
    EXPECT_EQ(t.legenda("LBLNR_LCDF"), "12A");
    for (const char* n : {"LBLEMITENTE", "LBLNR_DESPESA", "LBLvLIQUIDO", "LBLSTATUS_MERIDANO", "LBLFCDTHR_EMISSAO"})
        EXPECT_EQ(t.legenda(n), "") << n;
    auto& d = static_cast<FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE&>(t);
    EXPECT_EQ(d.GRIDINFOPag->Rows(), 1);
    EXPECT_EQ(d.GRIDRELDADOS->Rows(), 1);
    suporte::clicar(t, "BtSair");
}

// A runtime error in a step of either screen reaches the error report under that step's own code
// and name, while the screen is still loading from the search.
TEST_F(NfseDetalhe, AFailingStepReportsItsOwnCode)
{
    struct Caso {
        const char* tabela;
        bool propria;
        const char* codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {"fiscal_arqlf_nfse_proprio_rps", true, "T-0467-00012", "MOSTRAR_DADOS"},
        {"derec_rmx", true, "T069021", "CARREGAR_GRIDFAT"},
        {"fatlog_arqrelfat_serv", true, "T-0467-00023", "CARREGAR_GRIDARQRELFAT"},
        {"fin_opfi_receita_crpc_cadastro_cartao", true, "T-0467-00025", "CARREGAR_GRIDFATURA_NFe"},
        {"adm_estatistica", false, "T-0468-0012", "MOSTRAR_DADOS"},
        {"fin_despesa_duplicata", false, "T-0468-00032", "CARREGAR_GRIDDUPLICATA"},
        {"os_ctrlepf_ztrccsf", false, "T-0468-00035", "CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QLatin1String(c.tabela)));
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        const auto nada = [](auto&) { ADD_FAILURE() << "the screen opened"; };
        if (c.propria) EXPECT_THROW(propria("81", nada), plataforma::ProgramaEncerrado) << c.codigo;
        else EXPECT_THROW(terceiro("92", nada), plataforma::ProgramaEncerrado) << c.codigo;
        suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QLatin1String(c.tabela)));
        Registro::descarregarTudo();
    }
}

}  // namespace
