// The demo installation's fiscal lookups: the demo user finds the demo's own NF-e by its number
// and by the filters, the received one with the issuer of others, and opens the party detail of
// the own company from the detail screen.

#include "support/suporte.h"

#include "fiscal_detail/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal_detail/telas.h"

#include "dialogs/telas.h"

#include "desk/telas.h"

#include "core/telas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using fiscal_detail::FISCAL_FRMDETALHE_DOCFISCAL;

namespace {

class DocFiscalDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        fiscal_detail::REGISTRAR_TELAS();
        dialogs::REGISTRAR_TELAS();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        suporte::janelaPrincipal("1");
        G_CRS_EMPRESA = QStringLiteral("1");  // the main window reads it from the installation row
    }
    FISCAL_FRMDETALHE_DOCFISCAL& abrir()
    {
        suporte::clicar(Registro::telaPorNome(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO")), "BTNOTAFISCAL");
        return static_cast<FISCAL_FRMDETALHE_DOCFISCAL&>(*Registro::porNome("FISCAL_FRMDETALHE_DOCFISCAL"));
    }
};

TEST_F(DocFiscalDemo, TheDemoNfesCanBeFoundAndTheirPartiesShown)
{
    QString nrFiscal, razao;
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [&](Form& nota) {
        nrFiscal = nota.legenda("LBLNR_FISCAL");
        suporte::escolherAba(nota, "TABGERAL", 2);  // "Dest Emit"
        suporte::clicar(nota, "BTEMITENTE");
        razao = Registro::telaPorNome("FISCAL_SUBFRMDETALHE_RAZAO").legenda("LBLRAZAO_SOCIAL");
        suporte::clicar(Registro::telaPorNome("FISCAL_SUBFRMDETALHE_RAZAO"), "BTSAIR");
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    EXPECT_EQ(t.LBLNOME_PSE->text(), "6270-CONSULTA DOCUMENTO FISCAL");
    EXPECT_EQ(t.LBLIDmDF->text(), "55");
    suporte::digitar(t, "TXTNUMERO", "8711");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(nrFiscal, "87101");
    EXPECT_EQ(razao, "OFICINA MODELO LTDA");

    // the customer's documents of December
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    suporte::escolherAba(u, "TABGERAL", 1);
    suporte::escolherTexto(u, "CMBRAZAOSOCIAL", "CLIENTE FISCAL DEMO LTDA");
    suporte::escolherTexto(u, "CMBFILTRO", QStringLiteral("Data Emissão"));
    suporte::escolherTexto(u, "CMBDATA", "MES/ANO");
    suporte::digitar(u, "MSKDATA", "122026");
    suporte::clicar(u, "BTPESQUISAR");
    EXPECT_EQ(u.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(u.GRIDDADOS->TextMatrix(1, 0), "87101");
    EXPECT_EQ(u.GRIDDADOS->TextMatrix(1, 4), "000008711");

    // the received one
    QString terceiro;
    telas.aoAbrir("FISCAL_SUBFRMNFe_TERCEIRO", [&](Form& nota) {
        terceiro = nota.legenda("LBLNR_FISCAL");
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& v = abrir();
    suporte::escolherTexto(v, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    suporte::digitar(v, "TXTNUMERO", "8712");
    suporte::teclar(v, "TXTNUMERO", 13);
    EXPECT_EQ(terceiro, "87102");
}

}  // namespace

TEST_F(DocFiscalDemo, TheDemoInboundNfeOpensItsDetail)
{
    QString nrFiscal, itens, duplicatas;
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", [&](Form& nota) {
        nrFiscal = nota.legenda("LBLNR_FISCAL");
        itens = nota.legenda("LBLITEM");
        duplicatas = QString::number(static_cast<Grade*>(nota.controle("GRIDPAGAMENTO"))->Rows() - 1);
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    suporte::escolherTexto(t, "CMBTIPO_NF", "0-Entrada");
    suporte::escolherTexto(t, "CMBTIPODOC", "NR DF");
    suporte::digitar(t, "TXTNUMERO", "8713");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(nrFiscal, "87103");
    EXPECT_EQ(itens, "1");
    EXPECT_EQ(duplicatas, "2");
}
