// The fiscal party detail as the NF-e detail screens open it from their issuer and addressee
// buttons: the party of the document, or the installation's own company, with its documents,
// ICMS indicator, addresses and the registration status strip.

#include "docfiscal.h"

#include "dialogs/FISCAL_SUBFRMDETALHE_RAZAO.h"

#include "services/status_fluxo.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using dialogs::FISCAL_SUBFRMDETALHE_RAZAO;
using docfiscal::FISCAL_FRMDETALHE_DOCFISCAL;

namespace {

constexpr long long VERDE = services::COR_ESTAGIO_A, VERMELHO = services::COR_ESTAGIO_E;

class DetalheRazao : public docfiscal::Teste {
protected:
    // The own outgoing NF-e 567 found by the search; on its detail screen the document's party
    // (as that screen's record shows it) and then the button pressed.
    FISCAL_SUBFRMDETALHE_RAZAO& pelaNotaDeSaida(const char* botao, const QString& crs, const QString& idtrs)
    {
        telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [botao, crs, idtrs](Form& nota) {
            nota.definirLegenda("LBLCRS", crs);
            nota.definirLegenda("LBLIDtRS", idtrs);
            nota.definirLegenda("LBLNR_DF", "1234");
            suporte::escolherAba(nota, "TABGERAL", 2);  // "Dest Emit", where the two buttons are
            suporte::clicar(nota, QString::fromLatin1(botao));
        });
        numero(abrir(), "1234");
        return static_cast<FISCAL_SUBFRMDETALHE_RAZAO&>(*Registro::porNome("FISCAL_SUBFRMDETALHE_RAZAO"));
    }
    static std::vector<long long> faixa(const FISCAL_SUBFRMDETALHE_RAZAO& d)
    {
        std::vector<long long> r;
        for (const Rotulo* l : {d.LBLMS_RESTRICAO, d.LBLMS_BASICO, d.LBLMS_FISCAL, d.LBLMS_FIN, d.LBLMS_SERVICO,
                                d.LBLMS_COMERCIO, d.LBLMS_MARKETING, d.LBLMS_RELACIONAMENTO})
            r.push_back(l->BackColor());
        return r;
    }
};

TEST_F(DetalheRazao, TheAddresseeOfAnOwnOutgoingNfeIsTheCustomerOfTheDocument)
{
    FISCAL_SUBFRMDETALHE_RAZAO& d = pelaNotaDeSaida("BTDESTINATARIO", "300", "1");
    EXPECT_EQ(telas.aberturas().back().tela, "FISCAL_SUBFRMDETALHE_RAZAO");
    EXPECT_EQ(telas.aberturas().back().contexto, "DESTINATARIO-NFe PROPRIO-SAIDA");
    EXPECT_EQ(d.windowTitle(), "DADOS DA RAZAO SOCIAL");
    EXPECT_EQ(d.LBLENTRFORM->text(), "DESTINATARIO-NFe PROPRIO-SAIDA");
    EXPECT_EQ(d.LBLCFS->text(), "346");
    EXPECT_EQ(d.LBLPRC->text(), "34601");
    // the document it belongs to
    EXPECT_TRUE(d.visivel("LBLNR_FISCAL"));
    EXPECT_EQ(d.LBLNR_FISCAL->text(), "567");
    EXPECT_EQ(d.LBLNR_DF->text(), "1234");
    // identity and documents of a company
    EXPECT_EQ(d.LBLCRS->text(), "300");
    EXPECT_EQ(d.LBLIDtRS->text(), "1");
    EXPECT_EQ(d.LBLTIPO_RS->text(), "CLIENTE");
    EXPECT_EQ(d.LBLRAZAO_SOCIAL->text(), "CLIENTE ALFA S/A");
    EXPECT_EQ(d.LBLCMZ->text(), "300");
    EXPECT_EQ(d.CMBCLASSE->text(), "PESSOA JURIDICA");
    EXPECT_EQ(d.LBLMCPFCNPJ->text(), "CNPJ:");
    EXPECT_EQ(d.legenda("MSKCNPJ"), "12.345.678/0001-95");
    EXPECT_EQ(d.legenda("TXTIE"), "123.456.789.110");
    EXPECT_TRUE(d.OPTIE->Value());
    EXPECT_FALSE(d.visivel("MSKCPF"));
    EXPECT_EQ(d.CMBINDICADORIE->text(), "1-CONTRIBUINTE DO ICMS");
    EXPECT_EQ(d.LBLCODIDIE->text(), "1");
    // main address, and the customer's own delivery address
    EXPECT_EQ(d.LBLENDERECO->text(), "RUA DOMINGOS DE MORAIS");
    EXPECT_EQ(d.legenda("LBLCIDADE"), "SAO PAULO");
    EXPECT_EQ(d.legenda("LBLUF"), "SP");
    EXPECT_EQ(d.legenda("TXTNUMERO"), "200");
    EXPECT_EQ(d.legenda("CMBCOMPLEMENTO"), "SALA");
    EXPECT_EQ(d.LBLCADASTROENTREGA->text(), "N");
    EXPECT_EQ(d.legenda("LBLCIDADE_EE"), "RIO DE JANEIRO");
    EXPECT_EQ(d.LBLENDERECO_EE->text(), "AVENIDA RIO BRANCO");
    EXPECT_EQ(d.legenda("TXTNUMERO_EE"), "900");
    EXPECT_EQ(d.legenda("MSKCNPJ_EE"), "12.345.678/0002-76");
    EXPECT_TRUE(d.OPTISENTO_EE->Value());
    EXPECT_EQ(G_CEP, "20040-000");
    // the condominium code 0 of the delivery block is written
    EXPECT_EQ(d.LBLCODCONDOMINIO->text(), "0");
    // billing at the main address: its tab hidden, the delivery tab shown
    EXPECT_EQ(d.LBLCADASTROFATURA->text(), "S");
    EXPECT_EQ(d.CHKEND_FATIGUAL->Value(), 1);
    EXPECT_EQ(d.CHKEND_ENTREGAIGUAL->Value(), 0);
    EXPECT_TRUE(d.TABCADENDERECO->TabVisible(0));
    EXPECT_TRUE(d.TABCADENDERECO->TabVisible(1));
    EXPECT_FALSE(d.TABCADENDERECO->TabVisible(2));
    EXPECT_EQ(d.legenda("LblDtCadastro"), "15/03/2020");
    EXPECT_EQ(d.legenda("MSKNIVER"), "__/__/____");
    // status 825: six sectors passed, marketing and relationship ahead
    EXPECT_EQ(d.LBLSPS->text(), "825");
    EXPECT_EQ(d.LBLSTATUSMERIDANO->text(), "CADASTRO ATIVO E CONFERIDO");
    EXPECT_EQ(d.LBLSTATUSPARADO->text(), "CADASTRO ATIVO");
    EXPECT_EQ(faixa(d), (std::vector<long long>{VERDE, VERDE, VERDE, VERDE, VERDE, VERDE, VERMELHO, VERMELHO}));
    EXPECT_EQ(d.TABGERAL->Tab(), 0);

    // ticking the billing box by hand shows the tab again; the main tab stays
    suporte::escolherAba(d, "TABGERAL", 1);
    suporte::clicar(d, "CHKEND_FATIGUAL");
    EXPECT_TRUE(d.TABCADENDERECO->TabVisible(2));
    EXPECT_TRUE(d.TABCADENDERECO->TabVisible(0));
    suporte::clicar(d, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("FISCAL_SUBFRMDETALHE_RAZAO"));
}

TEST_F(DetalheRazao, TheIssuerOfAnOwnOutgoingNfeIsTheOwnCompany)
{
    FISCAL_SUBFRMDETALHE_RAZAO& d = pelaNotaDeSaida("BTEMITENTE", "300", "1");
    EXPECT_EQ(telas.aberturas().back().contexto, "EMITENTE-NFe PROPRIO-SAIDA");
    EXPECT_EQ(d.LBLCRS->text(), "1");
    EXPECT_EQ(d.LBLIDtRS->text(), "10");
    EXPECT_EQ(d.LBLRAZAO_SOCIAL->text(), "OFICINA MODELO LTDA");
    EXPECT_EQ(d.LBLCADASTRO->text(), "MATRIZ");
    EXPECT_EQ(d.LBLCMZ->text(), "");
    EXPECT_EQ(d.legenda("MSKCNPJ"), "11.222.333/0001-81");
    // no indicator step for an own company
    EXPECT_EQ(d.CMBINDICADORIE->text(), "");
    EXPECT_EQ(d.LBLNR_FISCAL->text(), "567");
    // delivery and billing at the main address
    EXPECT_EQ(d.CHKEND_ENTREGAIGUAL->Value(), 1);
    EXPECT_FALSE(d.TABCADENDERECO->TabVisible(1));
    EXPECT_FALSE(d.TABCADENDERECO->TabVisible(2));
    // status 824: every sector passed
    EXPECT_EQ(faixa(d), std::vector<long long>(8, VERDE));
}

TEST_F(DetalheRazao, ATypeWithoutAPartyTableOrAnUnknownMarkerShowsNothing)
{
    // a party type this detail has no table for: nothing read, no error report
    FISCAL_SUBFRMDETALHE_RAZAO& d = pelaNotaDeSaida("BTDESTINATARIO", "300", "100");
    EXPECT_EQ(d.LBLRAZAO_SOCIAL->text(), "");
    EXPECT_EQ(d.LBLCRS->text(), "300");
    EXPECT_EQ(d.LBLIDtRS->text(), "100");
    EXPECT_EQ(d.LBLSTATUSMERIDANO->text(), "");
    // no status: seven sectors red, marketing as designed
    EXPECT_EQ(faixa(d), (std::vector<long long>{VERMELHO, VERMELHO, VERMELHO, VERMELHO, VERMELHO, VERMELHO,
                                                FISCAL_SUBFRMDETALHE_RAZAO::COR_DESENHO, VERMELHO}));
    suporte::clicar(d, "BTSAIR");

    // a marker no caller uses: no party, no numbers, the strip as designed
    G_CONTEXTO = QStringLiteral("OUTRA TELA");
    auto& e = static_cast<FISCAL_SUBFRMDETALHE_RAZAO&>(Registro::telaPorNome("FISCAL_SUBFRMDETALHE_RAZAO"));
    EXPECT_EQ(e.LBLCRS->text(), "");
    EXPECT_FALSE(e.visivel("LBLNR_FISCAL"));
    EXPECT_EQ(faixa(e), std::vector<long long>(8, FISCAL_SUBFRMDETALHE_RAZAO::COR_DESENHO));
}

TEST_F(DetalheRazao, TheIssuerOfAReceivedNfeMayBeAPersonWithItsDocuments)
{
    // a received NF-e's issuer, a natural person of the employees' table
    telas.aoAbrir("FISCAL_SUBFRMNFe_TERCEIRO", [](Form& nota) {
        nota.definirLegenda("LBLCRS", "500");
        nota.definirLegenda("LBLIDtRS", "3");
        suporte::escolherAba(nota, "TABGERAL", 2);  // the "Emit-Dest" page holds the button
        suporte::clicar(nota, "BTEMITENTE");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    suporte::escolherTexto(t, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    numero(t, "5555");
    auto& d = static_cast<FISCAL_SUBFRMDETALHE_RAZAO&>(*Registro::porNome("FISCAL_SUBFRMDETALHE_RAZAO"));
    EXPECT_EQ(telas.aberturas().back().contexto, "EMITENTE-NFe TERCEIRO-EMITENTE");
    EXPECT_EQ(d.LBLNR_FISCAL->text(), "592");
    EXPECT_EQ(d.LBLRAZAO_SOCIAL->text(), "JOAO FUNCIONARIO");
    EXPECT_EQ(d.CMBCLASSE->text(), "PESSOA FISICA");
    EXPECT_EQ(d.LBLMCPFCNPJ->text(), "CPF:");
    EXPECT_EQ(d.LBLMRGIE->text(), "R.G.:");
    EXPECT_EQ(d.legenda("MSKCPF"), "529.982.247-25");
    EXPECT_EQ(d.legenda("TXTRG"), "12.345.678-9");
    EXPECT_FALSE(d.visivel("MSKCNPJ"));
    EXPECT_FALSE(d.visivel("OPTISENTO"));
    // a person gets the exempt indicator; no indicator step for employees
    EXPECT_EQ(d.CMBINDICADORIE->text(), "2-CONTRIBUINTE ISENTO DO ICMS");
    EXPECT_EQ(d.LBLCODIDIE->text(), "2");
}

}  // namespace
