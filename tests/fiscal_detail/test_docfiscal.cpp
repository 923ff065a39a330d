// The fiscal document search: opened from the forms launcher, a document found by a number of
// one of its kinds or by its access key opens its detail screen with the numbers handed over;
// a number shared by received documents, and the filters, list the documents to pick from.

#include "docfiscal.h"

#include "platform/erro.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using docfiscal::FISCAL_FRMDETALHE_DOCFISCAL;
using suporte::clicar;
using suporte::digitar;
using suporte::escolherAba;
using suporte::escolherTexto;
using suporte::itensCombo;
using suporte::sairDoCampo;

namespace {

const QString NAO_LOCALIZADO =
    QStringLiteral("Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!");
const QString PESQUISA = QStringLiteral("Pesquisa de Dados do Sistema");
const QString DOCUMENTO_NAO_LOCALIZADO = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString TITULO_DATAS = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

class DocFiscal : public docfiscal::Teste {
protected:
    int aberturasDaBusca() const
    {
        int n = 0;
        for (const auto& a : telas.aberturas()) n += a.tela == QLatin1String("FISCAL_FRMDETALHE_DOCFISCAL");
        return n;
    }
};

TEST_F(DocFiscal, TheLauncherOpensTheSearchAtItsStart)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "FISCAL_FRMDETALHE_DOCFISCAL");
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.windowTitle(), "CONSULTA - DOCUMENTO FISCAL");
    EXPECT_EQ(G_FORM_ATUAL, "DETALHE DOC FISCAL");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLSELECAO->text(), "CONSULTA DOCUMENTO FISCAL");
    EXPECT_EQ(t.LBLPRC->text(), "16601");
    EXPECT_EQ(t.LBLPSE->text(), "6270");
    EXPECT_EQ(t.LBLNOME_PSE->text(), "6270-CONSULTA DOCUMENTO FISCAL");
    EXPECT_EQ(t.LBLAJUDA->text(),
              QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));

    // model, issuer and direction of an own outgoing NF-e, searched by its number
    EXPECT_EQ(t.CMBMODELOFISCAL->text(), QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
    EXPECT_EQ(itensCombo(t, "CMBMODELOFISCAL"),
              (QStringList{QStringLiteral("NFSe-Nota Fiscal de Serviço"), QStringLiteral("Nota Fiscal Avulsa"),
                           QStringLiteral("Nota Fiscal Eletrônica-Nfe")}));
    EXPECT_EQ(t.CMBIDENTIFICAO_EMISSOR->text(), QStringLiteral("0-Emissão Propria"));
    EXPECT_EQ(t.CMBTIPO_NF->text(), "1-Saida");
    EXPECT_TRUE(t.visivel("CMBTIPO_NF"));
    EXPECT_EQ(t.CMBTIPODOC->text(), "NR DF");
    EXPECT_EQ(itensCombo(t, "CMBTIPODOC"), (QStringList{"Chave Acesso", "NR DF", "NR NFS", "NR FISCAL", "RMX"}));
    EXPECT_EQ(t.LBLIDmDF->text(), "55");
    EXPECT_EQ(t.LBLMDF->text(), "55");
    EXPECT_EQ(t.LBLIDF_EM->text(), "0");
    EXPECT_EQ(t.LBLTpNf->text(), "1");
    EXPECT_EQ(t.paineis.CMBTIPORAZAO->text(), "CLIENTE");

    // the filters' start
    EXPECT_EQ(t.CMBTIPODE_EMISSAONFe->text(), QStringLiteral("1-Emissão normal"));
    EXPECT_EQ(itensCombo(t, "CMBTIPODE_EMISSAONFe"),
              (QStringList{QStringLiteral("1-Emissão normal"), QStringLiteral("2-Contingência FS-IA")}));
    EXPECT_EQ(t.LBLtpEmis->text(), "1");
    EXPECT_EQ(t.CMBFINALIDADE->text(), "1-NF-e normal");
    EXPECT_EQ(itensCombo(t, "CMBNATUREZA_OPERACAO"), QStringList{"REMESSA PARA CONSERTO"});
    EXPECT_EQ(t.CMBTIPO_OPFE->text(), "TODOS");
    EXPECT_EQ(t.paineis.CMBFILTRO->text(), "Data Vencto");
    EXPECT_EQ(itensCombo(t, "CMBFILTRO"), (QStringList{QStringLiteral("Data Emissão"), "Data Vencto", "Data NFE"}));
    EXPECT_EQ(t.paineis.CMBDATA->text(), "");
    EXPECT_EQ(t.CMBORDENAR->text(), "Nr Nota Fiscal");

    // page 0 in front, the filters on page 1, no result page, no key box, no search button
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.TABGERAL->TabVisible(0));
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    EXPECT_FALSE(t.visivel("FRACHAVE_ACESSO"));
    EXPECT_TRUE(t.visivel("TXTNUMERO"));
    for (const char* b : {"BTSAIR", "BTAJUDA"}) EXPECT_TRUE(t.visivel(b)) << b;
    for (const char* b : {"BTPESQUISAR", "BTCANCELAR"}) EXPECT_FALSE(t.visivel(b)) << b;
    // help opens the help dialog on the installation's help processes
    clicar(t, "BTAJUDA");
    ASSERT_EQ(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");
}

TEST_F(DocFiscal, AnOwnNfeNumberOpensTheOutgoingDetailAndTheSearchStaysHidden)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    // letters, blanks and punctuation never reach the box
    digitar(t, "TXTNUMERO", "1a2 3,4.");
    EXPECT_EQ(t.TXTNUMERO->text(), "1234");
    suporte::teclar(t, "TXTNUMERO", 13);

    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].tela, "FISCAL_SUBFRMNFe_PROPRIO_SAIDA");
    EXPECT_EQ(abertos[0].contexto, "DETALHE NFe-NFe PROPRIA");
    EXPECT_EQ(abertos[0].rotulos["LBLNR_FISCAL"], "567");
    EXPECT_EQ(abertos[0].rotulos["LBLTpNf"], "1");
    EXPECT_EQ(abertos[0].rotulos["LBLPROCESSO"], "INICIAR");
    EXPECT_EQ(abertos[0].rotulos["LBLFORMULARIO"], "DETALHE NFe PROPRIO-SAIDA");
    EXPECT_EQ(t.LBLNR_DF->text(), "1234");
    // the detail closed: the search is back at its start, its numbers kept
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLNR_FISCAL->text(), "567");
    // the search stays loaded under the detail with its labels, for the user to go on from
    // when the detail closes (it is not hidden, which would end it)
    EXPECT_EQ(aberturasDaBusca(), 1);
    EXPECT_TRUE(Registro::porNome("FISCAL_FRMDETALHE_DOCFISCAL"));
    EXPECT_FALSE(t.isHidden() && t.testAttribute(Qt::WA_WState_ExplicitShowHide));

    // the launcher opens it again at its start; the numbers stay until the next search
    abrir();
    EXPECT_EQ(aberturasDaBusca(), 2);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    EXPECT_EQ(t.LBLNR_FISCAL->text(), "567");
    // Enter on an empty box does nothing
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(abertos.size(), 1u);
}

TEST_F(DocFiscal, AnInboundNfeFoundByItsKeyOpensTheInboundDetail)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherTexto(t, "CMBTIPODOC", "Chave Acesso");
    EXPECT_TRUE(t.visivel("FRACHAVE_ACESSO"));
    EXPECT_FALSE(t.visivel("TXTNUMERO"));
    // an unknown key: the message once, the key box emptied, nothing opens
    digitar(t, "TXTCHAVE_PESQUISA", "35261299999999999999550010000099991000099991");
    mensagens.esperar(NAO_LOCALIZADO, OK_SOMENTE | INFORMACAO, PESQUISA);
    suporte::teclar(t, "TXTCHAVE_PESQUISA", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.TXTCHAVE_PESQUISA->text(), "");
    EXPECT_TRUE(abertos.empty());

    // the key of an inbound NF-e opens the inbound detail on its NF-e number, although the
    // direction chosen is the outgoing one
    digitar(t, "TXTCHAVE_PESQUISA", oficina::CHAVE_580);
    suporte::teclar(t, "TXTCHAVE_PESQUISA", 13);
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].tela, "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
    EXPECT_EQ(abertos[0].contexto, "DETALHE NFe-NFe PROPRIA");
    EXPECT_EQ(abertos[0].rotulos["LBLNR_DF"], "002001");  // the number handed over, as the record shows it
    EXPECT_EQ(abertos[0].rotulos["LBLTpNf"], "0");
    EXPECT_EQ(abertos[0].rotulos["LBLPRC"], "93010");
}

TEST_F(DocFiscal, ASearchThatResolvesNoNumberOpensNothing)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    numero(t, "1234");
    ASSERT_EQ(abertos.size(), 1u);

    // a number no document carries: the lookup's message; the earlier search's numbers are gone
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    mensagens.esperar(DOCUMENTO_NAO_LOCALIZADO);
    numero(u, "9999");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(u.TXTNUMERO->text(), "9999");
    EXPECT_EQ(u.LBLNR_FISCAL->text(), "");
    EXPECT_EQ(u.LBLPROCESSO->text(), "SEL");
    // beyond 32 bits: not found as well, never an overflow
    u.TXTNUMERO->clear();
    mensagens.esperar(DOCUMENTO_NAO_LOCALIZADO);
    numero(u, "99999999999");
    EXPECT_TRUE(mensagens.consumido());

    // a kind typed that the search does not know resolves nothing: nothing opens
    u.TXTNUMERO->clear();
    u.CMBTIPODOC->lineEdit()->clear();
    digitar(u, "CMBTIPODOC", "XYZ");
    mensagens.esperar(NAO_LOCALIZADO, OK_SOMENTE | INFORMACAO, PESQUISA);
    numero(u, "1234");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(u.LBLNR_FISCAL->text(), "");
    EXPECT_EQ(abertos.size(), 1u);
}

TEST_F(DocFiscal, AReceivedNumberSharedByTwoSuppliersListsThemToPickFrom)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherTexto(t, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    EXPECT_EQ(t.LBLIDF_EM->text(), "1");
    EXPECT_EQ(t.CMBTIPO_NF->text(), "1-Saida");
    EXPECT_FALSE(t.habilitado("CMBTIPO_NF"));
    EXPECT_EQ(itensCombo(t, "CMBTIPODOC"), (QStringList{"NR DF", "NR NFE", "NR FISCAL", "Chave Acesso", "RMR"}));
    EXPECT_EQ(t.paineis.CMBTIPORAZAO->text(), "FORNECEDOR");

    numero(t, "4321");
    EXPECT_TRUE(abertos.empty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "DETALHADO+1");
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"590", "591"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 3), (QStringList{"FORNECEDOR UM LTDA", "FORNECEDOR DOIS LTDA"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 4), (QStringList{"000004321", "000004321"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram Selecionados 2 Items");
    EXPECT_EQ(t.LBLAJUDA->text(), "De Um Duplo Click No Item da GRID Que Deseja Que DETALHAR ");

    // a row picked opens the received NF-e's detail with that row's fiscal number
    suporte::clicarGrade(t, "GRIDDADOS", 2, 1);
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].tela, "FISCAL_SUBFRMNFe_TERCEIRO");
    EXPECT_EQ(abertos[0].contexto, "DETALHE NFe-NFe TERCEIRO");
    EXPECT_EQ(abertos[0].rotulos["LBLNR_FISCAL"], "591");
    EXPECT_EQ(abertos[0].rotulos["LBLIDmDF"], "55");
    EXPECT_EQ(abertos[0].rotulos["LBLIDF_EM"], "1");
    // the detail closed: the search starts again for the next document
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.CMBTIPODOC->text(), "NR DF");

    // the NF-e kind lists them too
    FISCAL_FRMDETALHE_DOCFISCAL& n = abrir();
    escolherTexto(n, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    escolherTexto(n, "CMBTIPODOC", "NR NFE");
    numero(n, "4321");
    EXPECT_EQ(n.LBLPROCESSO->text(), "DETALHADO+1");
    EXPECT_EQ(coluna(*n.GRIDDADOS, 0), (QStringList{"590", "591"}));
    EXPECT_EQ(abertos.size(), 1u);

    // a number of one received document opens it at once
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    escolherTexto(u, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    numero(u, "5555");
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[1].tela, "FISCAL_SUBFRMNFe_TERCEIRO");
    EXPECT_EQ(abertos[1].rotulos["LBLNR_FISCAL"], "592");
}

TEST_F(DocFiscal, ServiceInvoicesAndReceiptProtocolsResolveTheirOwnNumbers)
{
    // an own NFS-e by its number: the record number goes to the NFS-e detail
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherTexto(t, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    EXPECT_FALSE(t.visivel("CMBTIPO_NF"));
    EXPECT_EQ(itensCombo(t, "CMBTIPODOC"), (QStringList{"NR NFSe", "NR PRNFSe", "NR RECEITA"}));
    EXPECT_EQ(itensCombo(t, "CMBTIPORAZAO"), (QStringList{"CLIENTE", "FUNCIONARIO"}));
    // an employee is looked up in the employees' table
    escolherAba(t, "TABGERAL", 1);
    EXPECT_EQ(t.paineis.LBLTIPORS->text(), "TIPO RS : CLIENTE") << "the kind the model offers first";
    escolherTexto(t, "CMBTIPORAZAO", "FUNCIONARIO");
    escolherTexto(t, "CMBRAZAOSOCIAL", "JOAO FUNCIONARIO");
    EXPECT_EQ(t.LBLCRS->text(), "500");
    EXPECT_EQ(t.LBLIDtRS->text(), "3");
    // the chosen name hides the kind's combo: the kind is still told below it
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_TRUE(t.visivel("LBLTIPORS"));
    EXPECT_EQ(t.paineis.LBLTIPORS->text(), "TIPO RS : FUNCIONARIO");
    escolherAba(t, "TABGERAL", 0);
    numero(t, "7001");
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].tela, "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE");
    EXPECT_EQ(abertos[0].contexto, "DETALHE NFe-NFSe PROPRIA");
    EXPECT_EQ(abertos[0].rotulos["LBLPR_NFSe"], "700");

    // a number the service invoices do not hold: the status check's message, the box emptied
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    escolherTexto(u, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    mensagens.esperar(QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"));
    numero(u, "7002");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(u.TXTNUMERO->text(), "");
    EXPECT_EQ(abertos.size(), 1u);

    // an inbound NF-e by its receipt protocol: the inbound detail gets its NF-e number too
    FISCAL_FRMDETALHE_DOCFISCAL& v = abrir();
    escolherTexto(v, "CMBTIPO_NF", "0-Entrada");
    EXPECT_EQ(v.LBLTpNf->text(), "0");
    EXPECT_EQ(itensCombo(v, "CMBTIPODOC"), (QStringList{"NR DF", "NR FISCAL", "RMR"}));
    escolherTexto(v, "CMBTIPODOC", "RMR");
    numero(v, "6801");
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[1].tela, "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
    EXPECT_EQ(abertos[1].rotulos["LBLNR_DF"], "002001");
    EXPECT_EQ(v.LBLNR_FISCAL->text(), "580");
}

TEST_F(DocFiscal, ThePartyAndDateFiltersListACustomersDocumentsOfAMonth)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE ALFA S/A");
    EXPECT_TRUE(t.visivel("FRAMOSTRARRS"));
    EXPECT_FALSE(t.visivel("FRARAZAOSOCIAL"));
    EXPECT_EQ(t.LBLCRS->text(), "300");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // cancel: the start again, without the party
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(t.LBLCRS->text(), "");
    escolherAba(t, "TABGERAL", 1);
    EXPECT_FALSE(t.visivel("FRAMOSTRARRS"));
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE ALFA S/A");
    escolherTexto(t, "CMBFILTRO", QStringLiteral("Data Emissão"));
    escolherTexto(t, "CMBDATA", "MES/ANO");
    digitar(t, "MSKDATA", "122026");
    escolherTexto(t, "CMBORDENAR", "Nr Fiscal");
    clicar(t, "BTPESQUISAR");
    // the live documents of December of that customer, by fiscal number
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"567", "568"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "10/12/2026");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 2), "CLIENTE");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 6), "REMESSA PARA CONSERTO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 7), "1.500,50");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 8), "1.600,00");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 10), "CONSERTO");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 12), "DOCUMENTO REGULAR");
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 14), QStringLiteral("1-Emissão normal"));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 14), "TIPO EMISSAO DOCFISCAL");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram Selecionados 2 Items");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));

    // a month without documents
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLMDATA");
    digitar(t, "MSKDATA", "012026");
    mensagens.esperar(QStringLiteral("Não ocorreu Seleção de Dados !"), OK_SOMENTE | EXCLAMACAO,
                      QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_FALSE(t.TABGERAL->TabVisible(2));

    // a kind chosen again (here by the issuer) drops the party: no earlier party narrows the list
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    escolherTexto(t, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("0-Emissão Propria"));
    escolherAba(t, "TABGERAL", 1);
    EXPECT_FALSE(t.visivel("FRAMOSTRARRS"));
    EXPECT_EQ(t.LBLCRS->text(), "");
    digitar(t, "CMBRAZAOSOCIAL", "QUALQUER");  // a text typed, no party chosen: the type alone
    clicar(t, "LBLMDATA");
    digitar(t, "MSKDATA", "122026");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"567", "568", "572"}));
}

TEST_F(DocFiscal, AHeadquartersWithItsBranchesListsTheBranchesDocuments)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLMFORMADEEMI");  // any emission type
    EXPECT_EQ(t.LBLtpEmis->text(), "");
    // a headquarters hands over to the branch picker
    telas.aoAbrir("SIS_SUBFRMFILIAL", [](Form& f) {
        clicar(f, "OPTMATRIZFILIAL");
        clicar(f, "BtConfirma");
    });
    escolherTexto(t, "CMBRAZAOSOCIAL", "REDE MATRIZ SA");
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_SUBFRMFILIAL");
    EXPECT_EQ(telas.aberturas().back().contexto, "DETALHE DOC FISCAL");
    EXPECT_EQ(t.LBLTIPOCST_RS->text(), "MATRIZ + FILIAL");
    EXPECT_EQ(t.LBLCMZ->text(), "302");
    EXPECT_EQ(t.paineis.LBLRAZAOSOCIAL->text(), "REDE MATRIZ SA - MATRIZ E FILIAIS");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"574"});

    // another party chosen afterwards starts from no headquarters scope
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLRAZAOSOCIAL");
    escolherTexto(t, "CMBRAZAOSOCIAL", "CLIENTE BETA LTDA");
    EXPECT_EQ(t.LBLTIPOCST_RS->text(), "");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"572"});
}

TEST_F(DocFiscal, TheDateEntriesAreCheckedBeforeASearch)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherAba(t, "TABGERAL", 1);
    struct Caso {
        const char* modo;
        const char* digitado;
        const char* mensagem;
        const char* titulo;
    } casos[] = {
        {"DIA/ANO", "", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO",
         "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"},
        {"ANO", "", "FAVOR INFORMAR O ANO DA PESQUISA", "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"},
        {"DIA/MES", "3104", "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA", nullptr},
        {"ANO", "1999", "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        escolherTexto(t, "CMBDATA", c.modo);
        digitar(t, "MSKDATA", QString::fromLatin1(c.digitado));
        // leaving the box checks nothing in these modes
        sairDoCampo(t);
        if (c.titulo)
            mensagens.esperar(QString::fromUtf8(c.mensagem), OK_SOMENTE | INFORMACAO, QString::fromUtf8(c.titulo));
        else mensagens.esperar(QString::fromUtf8(c.mensagem));
        clicar(t, "BTPESQUISAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_FALSE(t.TABGERAL->TabVisible(2));
    }
    // a period's start left with a wrong date is refused and emptied
    escolherTexto(t, "CMBDATA", "PERIODO");
    digitar(t, "MSKDATAINICIO", "31022026");
    mensagens.esperar(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"));
    mensagens.esperar(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    sairDoCampo(t);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(t.paineis.MSKDATAINICIO->text(), "__/__/____");
    // a whole period of the due dates lists by its inclusive limits
    digitar(t, "MSKDATAINICIO", "09012027");
    digitar(t, "MSKDATAFIM", "10012027");
    sairDoCampo(t);
    escolherTexto(t, "CMBORDENAR", "Nr Fiscal");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"567", "572"}));
}

TEST_F(DocFiscal, TheCodeFiltersKeepTheirCodesAndClearThem)
{
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBNATUREZA_OPERACAO", "REMESSA PARA CONSERTO");
    EXPECT_EQ(t.LBLCNOP->text(), "5915");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    escolherTexto(t, "CMBDESTINO_OPERACAO", QStringLiteral("2-Operação interestadual"));
    EXPECT_EQ(t.LBLidDest->text(), "2");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"572"});

    // another purpose reloads the natures: the nature chosen before no longer narrows the search
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBFINALIDADE", QStringLiteral("4-Devolução de mercadoria"));
    EXPECT_EQ(t.LBLfinNFe->text(), "4");
    EXPECT_EQ(t.LBLCNOP->text(), "");
    EXPECT_EQ(itensCombo(t, "CMBNATUREZA_OPERACAO"), QStringList{"DEVOLUCAO DE COMPRA"});
    // without a purpose, a direction lists the natures of every purpose
    clicar(t, "LBLMFINALIDADE");
    EXPECT_EQ(t.LBLfinNFe->text(), "");
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBTIPO_NF", "1-Saida");
    EXPECT_EQ(itensCombo(t, "CMBNATUREZA_OPERACAO"), (QStringList{"DEVOLUCAO DE COMPRA", "REMESSA PARA CONSERTO"}));

    // the fiscal status's clear does not offer the search again; the others do
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBSTATUS_MERIDANO", "NF-e AUTORIZADA");
    EXPECT_EQ(t.LBLSPS->text(), "540");
    clicar(t, "BTPESQUISAR");
    escolherAba(t, "TABGERAL", 1);
    clicar(t, "LBLMSTATUS");
    EXPECT_EQ(t.LBLSPS->text(), "");
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    clicar(t, "LBLMDESTOP");
    EXPECT_EQ(t.LBLidDest->text(), "");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));

    // a specific-operation kind lists its operations; "TODOS" changes nothing
    escolherTexto(t, "CMBTIPO_OPFE", QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.LBLIDtOFE->text(), "2");
    EXPECT_EQ(itensCombo(t, "CMBOPERACAO_ESPECIFICA"), QStringList{"CONSERTO"});
    escolherTexto(t, "CMBOPERACAO_ESPECIFICA", "CONSERTO");
    EXPECT_EQ(t.LBLOFE->text(), "20");
    clicar(t, "LBLMOFE");
    EXPECT_EQ(t.LBLOFE->text(), "");
    EXPECT_EQ(t.CMBTIPO_OPFE->text(), "");
    // "Ordenar Por" empties the order
    clicar(t, "LBLMORDENAR");
    EXPECT_EQ(t.CMBORDENAR->text(), "");
}

}  // namespace

namespace {

// A code filter chosen from its list reports a failure under its own code and under its own
// name, the combo's name and "_Click" (the code table gone while it looks the text's code up).
TEST_F(DocFiscal, ACodeFilterReportsAFailureUnderItsOwnCodeAndName)
{
    struct Caso {
        const char* combo;
        const char* tabela;
        const char* codigo;
    };
    const Caso casos[] = {
        {"CMBTIPODE_EMISSAONFe", "fiscalztr_nfe_tpemis", "T-0166-05161"},
        {"CMBDESTINO_OPERACAO", "fiscalztr_nfe_iddest", "T-0166-05168"},
        {"CMBFINALIDADE", "fiscalztr_nfe_finalidade", "T-0166-05170"},
        {"CMBNOME_PRENOTA", "ztr_prenota", "T-0166-05172"},
        {"CMBOPERACAO_ESPECIFICA", "fiscalztr_ofe", "T-0166-05176"},
        {"CMBSITUACAO_DF", "fiscalztr_sitdf", "T-0166-05180"},
        {"CMBNATUREZA_OPERACAO", "fiscalztr_natoperacao", "T-0166-05182"},
        {"CMBSTATUS_MERIDANO", "ztr_status_fiscal", "T-0166-05999"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.combo);
        FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
        escolherAba(t, "TABGERAL", 1);
        ASSERT_GT(itensCombo(t, QString::fromLatin1(c.combo)).size(), 0);
        suporte::executar(QStringLiteral("RENAME TABLE %1 TO %1_fora").arg(QString::fromLatin1(c.tabela)));
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo),
                                       QString::fromLatin1(c.combo) + QStringLiteral("_Click"));
        EXPECT_THROW(suporte::escolher(t, QString::fromLatin1(c.combo), 0), plataforma::ProgramaEncerrado);
        suporte::executar(QStringLiteral("RENAME TABLE %1_fora TO %1").arg(QString::fromLatin1(c.tabela)));
        EXPECT_TRUE(mensagens.consumido());
        Registro::descarregarTudo();
    }
}

}  // namespace
