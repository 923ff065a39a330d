// The demo installation's fiscal lookups: the demo user finds the demo's own NF-e by its number
// and by the filters, the received one with the issuer of others, and opens the party detail of
// the own company from the detail screen.

#include "support/suporte.h"

#include "fiscal_detail/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal_detail/telas.h"

#include "dialogs/telas.h"

#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

#include "platform/controle_grade.h"
#include "platform/globais.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextEdit>

#include <map>
#include <tuple>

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

    // The search for a note by its number: of the kind given (by "NR DF"), of the issuer given
    // (null: the search's own choice), opened with Enter.
    void procurarNota(const char* tipo, const char* emissor, const char* numero)
    {
        FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
        if (tipo) {
            suporte::escolherTexto(t, "CMBTIPO_NF", tipo);
            suporte::escolherTexto(t, "CMBTIPODOC", "NR DF");
        }
        if (emissor) suporte::escolherTexto(t, "CMBIDENTIFICAO_EMISSOR", QString::fromUtf8(emissor));
        suporte::digitar(t, "TXTNUMERO", numero);
        suporte::teclar(t, "TXTNUMERO", 13);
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
    std::map<QString, QString> rotulos;
    int unidades = 0, duplicatas = 0, itens = 0;
    telas.aoAbrir("FISCAL_SUBFRMNFe_TERCEIRO", [&](Form& nota) {
        terceiro = nota.legenda("LBLNR_FISCAL");
        for (const char* r : {"LBLSTATUS_MERIDANO", "LBLRMR", "LBLFC_DT_HR_XML", "LBLEMITENTE", "LBLTIPO_OPFI"})
            rotulos[QString::fromLatin1(r)] = nota.legenda(QString::fromLatin1(r));
        const auto linhas = [&nota](const char* g) {
            return static_cast<Grade*>(nota.controle(QString::fromLatin1(g)))->Rows() - 1;
        };
        unidades = linhas("GRIDRELDADOS");
        duplicatas = linhas("GRIDPAGAMENTO");
        itens = linhas("GRIDPEDIDO");
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& v = abrir();
    suporte::escolherTexto(v, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    suporte::digitar(v, "TXTNUMERO", "8712");
    suporte::teclar(v, "TXTNUMERO", 13);
    EXPECT_EQ(terceiro, "87102");
    // the whole note: its receipt, XML entry, units, items and payable
    EXPECT_EQ(rotulos["LBLSTATUS_MERIDANO"], "NOTA RECEBIDA");
    EXPECT_EQ(rotulos["LBLRMR"], "87201");
    EXPECT_EQ(rotulos["LBLFC_DT_HR_XML"], "USUARIO DEMO-15/12/2026-15:10:00");
    EXPECT_EQ(rotulos["LBLEMITENTE"], "FORNECEDOR FISCAL DEMO LTDA");
    EXPECT_EQ(rotulos["LBLTIPO_OPFI"], "PARCELADO");
    EXPECT_EQ(unidades, 3);
    EXPECT_EQ(itens, 2);
    EXPECT_EQ(duplicatas, 3);
}

// The party detail of each side of the demo's own NF-e shows the party's main address on its
// address page: postal code, street line, district, city and state of the address tables.
TEST_F(DocFiscalDemo, TheDemoNfePartiesShowTheirMainAddress)
{
    using Endereco = std::map<QString, QString>;
    std::map<QString, Endereco> enderecos;
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [&](Form& nota) {
        suporte::escolherAba(nota, "TABGERAL", 2);  // "Dest Emit"
        for (const char* botao : {"BTEMITENTE", "BTDESTINATARIO"}) {
            suporte::clicar(nota, botao);
            Form& razao = Registro::telaPorNome("FISCAL_SUBFRMDETALHE_RAZAO");
            Endereco& e = enderecos[razao.legenda("LBLRAZAO_SOCIAL")];
            for (const char* r : {"LBLCEP", "LBLENDERECO", "TXTNUMERO", "LBLBAIRRO", "LBLCIDADE", "LBLUF", "LBLPAIS"})
                e[QString::fromLatin1(r)] = razao.legenda(QString::fromLatin1(r));
            suporte::clicar(razao, "BTSAIR");
        }
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    suporte::digitar(t, "TXTNUMERO", "8711");
    suporte::teclar(t, "TXTNUMERO", 13);

    const std::map<QString, Endereco> esperados{
        {"OFICINA MODELO LTDA",
         {{"LBLCEP", "01001-000"}, {"LBLENDERECO", "RUA RUA DA SE"}, {"TXTNUMERO", "100"}, {"LBLBAIRRO", "CENTRO"},
          {"LBLCIDADE", "SAO PAULO"}, {"LBLUF", "SP"}, {"LBLPAIS", "BRASIL"}}},
        {"CLIENTE FISCAL DEMO LTDA",
         {{"LBLCEP", "13025-000"}, {"LBLENDERECO", "AVENIDA AV JULIO DE MESQUITA"}, {"TXTNUMERO", "450"},
          {"LBLBAIRRO", "CAMBUI"}, {"LBLCIDADE", "CAMPINAS"}, {"LBLUF", "SP"}, {"LBLPAIS", "BRASIL"}}},
    };
    EXPECT_EQ(enderecos, esperados);
}

// A detail closed, the search takes the next number at once: its number box has the keyboard (the
// first Enter used to go nowhere, as the typing did).
TEST_F(DocFiscalDemo, AfterADetailClosesTheNumberBoxHasTheKeyboard)
{
    int aberturas = 0;
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [&](Form& nota) {
        ++aberturas;
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    t.show();
    t.activateWindow();
    QApplication::setActiveWindow(&t);
    t.TXTNUMERO->setFocus();
    ASSERT_TRUE(t.TXTNUMERO->hasFocus());
    suporte::digitar(t, "TXTNUMERO", "8711");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(t.TXTNUMERO->isVisible());
    EXPECT_TRUE(t.TXTNUMERO->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), t.TXTNUMERO);
}

TEST_F(DocFiscalDemo, TheDemoServiceInvoicesOpenWithTheirGrids)
{
    // the own NFS-e by its number: its pages, billing records and instalments
    QString nfse, faturamento, parcelas;
    telas.aoAbrir("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", [&](Form& nota) {
        nfse = nota.legenda("LBLNR_NFSe");
        const auto& g = *nota.controleComo<Grade>(QStringLiteral("GRIDFATURAMENTO"));
        faturamento = g.Rows() > 1 ? g.TextMatrix(1, 1) : QString();
        const auto& f = *nota.controleComo<Grade>(QStringLiteral("GRIDFATURA"));
        parcelas = f.Rows() > 3 ? f.TextMatrix(1, 0) + "," + f.TextMatrix(3, 0) : QString();
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    suporte::escolherTexto(t, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    suporte::digitar(t, "TXTNUMERO", "8721");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(nfse, "8721");
    EXPECT_EQ(faturamento, "87211");
    EXPECT_EQ(parcelas, "001,002");

    // the supplier's by its entry number: its payable and the external repair it pays
    QString fornecedor, despesa, reparo;
    telas.aoAbrir("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", [&](Form& nota) {
        fornecedor = nota.legenda("LBLEMITENTE");
        despesa = nota.legenda("LBLNR_DESPESA");
        const auto& g = *nota.controleComo<Grade>(QStringLiteral("GRIDRELDADOS"));
        reparo = g.Rows() > 1 ? g.TextMatrix(1, 1) : QString();
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    suporte::escolherTexto(u, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    suporte::escolherTexto(u, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    suporte::escolherTexto(u, "CMBTIPODOC", "NR LCDF");
    suporte::digitar(u, "TXTNUMERO", "87230");
    suporte::teclar(u, "TXTNUMERO", 13);
    EXPECT_EQ(fornecedor, "FORNECEDOR FISCAL DEMO LTDA");
    EXPECT_EQ(despesa, "87240");
    EXPECT_EQ(reparo, "88963");
}

// The demo user reaches the own NF-e lookup by number from the menu and finds the demo's NF-e with
// its items, shipped units and instalments.
TEST_F(DocFiscalDemo, TheDemoNfeIsFoundByNumberFromTheFiscalDocumentMenu)
{
    suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_DOCFISCAL_CTE_PROPRIO"));
    Form& t = *Registro::porNome("FISCAL_FRMCTe_PROPRIO_DETALHE");
    suporte::escolherTexto(t, "CMBSEL", QStringLiteral("NFe"));
    suporte::digitar(t, "TXTNUMERO", "8711");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.legenda("LBLNR_DF"), "008711");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "CLIENTE FISCAL DEMO LTDA");
    EXPECT_EQ(t.legenda("LBLITEM"), "2");
    EXPECT_EQ(t.legenda("LBLQTDEITEM"), "3");
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "1.250,00");
    const auto& relacao = *t.controleComo<Grade>(QStringLiteral("GRIDRELDADOS"));
    EXPECT_EQ(relacao.Rows(), 4);
    EXPECT_EQ(relacao.TextMatrix(2, 9), "P005102");
    EXPECT_EQ(t.controleComo<Grade>(QStringLiteral("GRIDFATURA"))->Rows(), 3);
}

// What a user sees empty on a detail screen: each value label, combo, text box and grid on
// display (its own flag on, every frame around it shown, on a tab the screen shows) that holds
// nothing. Captions are the labels with a fixed text: they are never empty.
QStringList emBranco(const Form& t)
{
    const auto naTela = [&t](const QWidget* w) {
        for (; w && w != &t; w = w->parentWidget()) {
            const QWidget* pai = w->parentWidget();
            if (auto* pilha = qobject_cast<const QStackedWidget*>(pai)) {
                const auto* abas = qobject_cast<const Abas*>(pilha->parentWidget());
                if (!abas || !abas->TabVisible(pilha->indexOf(const_cast<QWidget*>(w)))) return false;
                continue;
            }
            if (w->isHidden()) return false;
        }
        return true;
    };
    QStringList r;
    for (const QString& nome : t.nomesControles()) {
        const QObject* o = t.objeto(nome);
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || !naTela(w)) continue;
        bool vazio = false;
        if (auto* g = qobject_cast<const Grade*>(o)) vazio = g->Rows() < 2;
        else if (auto* l = qobject_cast<const QLabel*>(o)) vazio = l->text().trimmed().isEmpty();
        else if (auto* c = qobject_cast<const QComboBox*>(o)) vazio = c->currentText().trimmed().isEmpty();
        else if (auto* x = qobject_cast<const QTextEdit*>(o)) vazio = x->toPlainText().trimmed().isEmpty();
        else if (auto* x = qobject_cast<const QPlainTextEdit*>(o)) vazio = x->toPlainText().trimmed().isEmpty();
        if (vazio) r << nome;
    }
    r.sort();
    return r;
}

// Each NFS-e of the demo, own and supplier's, shows every tab the screen shows with data: no
// label, combo, description or grid on display stays empty but those no column of the invoice
// feeds (the construction-work combos, which the load always empties; the parties' type texts;
// on the supplier's screen the retention combo, the entry's control, date and remark, the INSS
// rate and the recipient, the company itself). The ISS base and rate, the expense entry with its
// type and model, and the IRPJ rate show what the invoice holds.
TEST_F(DocFiscalDemo, TheDemoServiceInvoicesFillEveryFieldAndTabTheirDetailsShow)
{
    std::map<QString, QString> rotulos;
    const auto ler = [&rotulos](const Form& nota, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes) rotulos[QString::fromLatin1(n)] = nota.legenda(QString::fromLatin1(n));
    };
    QStringList propria, terceiro;
    telas.aoAbrir("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", [&](Form& nota) {
        propria = emBranco(nota);
        ler(nota, {"LBLvTotBC_Iss", "LBLpISS", "LBLvPag"});
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& t = abrir();
    suporte::escolherTexto(t, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    suporte::digitar(t, "TXTNUMERO", "8721");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(propria,
              (QStringList{"CMBARTE", "CMBOBRA", "CMBOBRA_CADE", "LBLEMITENTE", "LBLTIPO_RS_Dest", "LBLTIPO_RS_Emit"}))
        << propria.join(' ').toStdString();
    EXPECT_EQ(rotulos["LBLvTotBC_Iss"], "1.250,00");
    EXPECT_EQ(rotulos["LBLpISS"], "5,00");
    EXPECT_EQ(rotulos["LBLvPag"], "625,00");

    telas.aoAbrir("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", [&](Form& nota) {
        terceiro = emBranco(nota);
        ler(nota, {"LBLnLctoDesp", "LBLTIPO_DEPESA", "LBLMODELO_NF", "LBLpIRPJ", "LBLOCF", "LBLNOME_CCSP", "LBLRPS",
                   "CMBNATUREZANFSE"});
        suporte::clicar(nota, "BtSair");
    });
    FISCAL_FRMDETALHE_DOCFISCAL& u = abrir();
    suporte::escolherTexto(u, "CMBIDENTIFICAO_EMISSOR", QStringLiteral("1-Emissão de Terceiros"));
    suporte::escolherTexto(u, "CMBMODELOFISCAL", QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    suporte::escolherTexto(u, "CMBTIPODOC", "NR LCDF");
    suporte::digitar(u, "TXTNUMERO", "87230");
    suporte::teclar(u, "TXTNUMERO", 13);
    EXPECT_EQ(terceiro,
              (QStringList{"CMBARTE", "CMBOBRA", "CMBOBRA_CADE", "CMBRETER_FONTE", "LBLCTRLE", "LBLDATA_NFFATURA",
                           "LBLDESTINATARIO", "LBLNR_CTRLE", "LBLOBSERVACAO", "LBLTIPO_RS_Dest", "LBLpINSS"}))
        << terceiro.join(' ').toStdString();
    EXPECT_EQ(rotulos["LBLnLctoDesp"], "87230");
    EXPECT_EQ(rotulos["LBLTIPO_DEPESA"], "SERVICO DE TERCEIROS");
    EXPECT_EQ(rotulos["LBLMODELO_NF"], QStringLiteral("NFSe-Nota Fiscal de Serviço"));
    EXPECT_EQ(rotulos["LBLpIRPJ"], "1,50");
    EXPECT_EQ(rotulos["LBLOCF"], "OCF-87250 REPARO EXTERNO");
    EXPECT_EQ(rotulos["LBLNOME_CCSP"], "REPARO EXTERNO DE PLACAS");
    EXPECT_EQ(rotulos["LBLRPS"], "T8723");
    EXPECT_EQ(rotulos["CMBNATUREZANFSE"], "TRIBUTACAO FORA DO MUNICIPIO");
}

// The demo's NF-e fill the fields their details show: the outgoing 8711 its print format,
// presence, issue steps, exit date, freight modality and numbered volumes; the received 8712 its
// emission and versions; the own inbound 8713 its pre-note and freight modality.
TEST_F(DocFiscalDemo, TheDemoNfesFillTheFieldsTheirDetailsShow)
{
    struct Caso {
        const char* tela;
        const char* tipo;
        const char* emissor;
        const char* numero;
        std::vector<std::pair<const char*, const char*>> rotulos;  // nullptr: any text but empty
        const char* volumes;                                       // the volume grid, nullptr: not read
        int linhasVolumes;
        struct Celula {
            const char* grade;
            int linha, coluna;
            const char* texto;
        };
        std::vector<Celula> celulas = {};
        // labels the user sees on a page of TABGERAL, by its caption
        std::vector<std::pair<const char*, const char*>> naPagina = {};
    };
    const Caso casos[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA",
         nullptr,
         nullptr,
         "8711",
         {{"LBLTIPO_IMPRESSAO", "1-DANFE normal, retrato"},
          {"LBLINDICADOR_PRESENCA", "0-Não se aplica"},
          {"LBLNFe_EMITIDAPOR", "DEMO FISCAL-16/12/2026-10:20:00"},
          {"LBLNFe_LIBERADAPOR", "DEMO FISCAL-16/12/2026-10:40:00"},
          {"LBLNFe_REGISTRADAPOR", "DEMO FISCAL-16/12/2026-11:05:00"},
          {"LBLHORA_EMISSAO", "10:20:00"},
          {"LBLdSaiEnt", "16/12/2026"},
          {"LBLMODALIDADE_FRETE", "POR CONTA DO EMITENTE"},
          {"LBLnAEF", "87101"}},
         "GRIDESPECIEVOL",
         4,
         // the customer's note it references, and its items as the fiscal book booked them
         {{"GRIDRefDF", 1, 1, "NFe"},
          {"GRIDRefDF", 1, 8, "8713"},
          {"GRIDRELNOTA_ARQSF", 1, 2, "5916"},
          {"GRIDRELNOTA_ARQSF", 2, 4, "NOTEBOOK Z"}}},
        {"FISCAL_SUBFRMNFe_TERCEIRO",
         nullptr,
         "1-Emissão de Terceiros",
         "8712",
         {{"LBLdhEmi", nullptr},
          {"LBLVERSAO", "4.00"},
          {"LBLverProc", "EMISSOR FORNECEDOR 2.1"},
          {"LBLINDICADOR_PRESENCA", "1-Operação presencial"},
          // the payable's operation, term and instalments on its payment page
          {"LBLOPERACAO_FINANCEIRA", "BOLETO BANCARIO"},
          {"LBLPRAZO_OPFI", "30/60/90"},
          {"LBLTPAR", "3"},
          // its transport group, on the transport page
          {"LBLMODALIDADE_FRETE", "POR CONTA DO DESTINATARIO"},
          {"LBLNOME_FRETE", "FOB"},
          {"LBLTRANSPORTADORA", "TRANSPORTADORA FISCAL DEMO LTDA"},
          {"LBLinfAdCpl", "REMESSA DE MATERIAL PARA CONSERTO - NF 8712"},
          // who booked it, and its entry on the receipt protocol
          {"LBLFC_DT_HR_EM_RMR", "USUARIO DEMO - 15/12/2026 - 14:00:00"},
          {"LBLDT_HR_EM_RMERC", "15/12/2026 - 15:20:00"},
          {"LBLOBSERV_RMERC", "NOTA CONFERIDA COM O MATERIAL RECEBIDO"}},
         nullptr,
         0,
         // the duplicates name the payable's supplier and their operation
         {{"GRIDPAGAMENTO", 1, 2, "FORNECEDOR FISCAL DEMO LTDA"},
          {"GRIDPAGAMENTO", 3, 2, "FORNECEDOR FISCAL DEMO LTDA"},
          {"GRIDPAGAMENTO", 1, 11, "BOLETO BANCARIO"},
          {"GRIDPAGAMENTO", 1, 12, "NF 8712"}},
         {{"Transporte", "LBLMODALIDADE_FRETE"}, {"Transporte", "LBLNOME_FRETE"}, {"Transporte", "LBLTRANSPORTADORA"}}},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA",
         "0-Entrada",
         nullptr,
         "8713",
         {{"LBLPRNF", "1"},
          {"LBLNOME_PRENOTA", "PRENOTA DE SERVIÇO"},
          {"LBLIDtPRNF", "1"},
          {"LBLTIPO_PRENOTA", "ENTRADA PARA REPARO"},
          {"LBLTIPO_IMPRESSAO", "1-DANFE normal, retrato"},
          {"LBLMODALIDADE_FRETE", "POR CONTA DO EMITENTE"}},
         nullptr,
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        std::map<QString, QString> lidos;
        QStringList celulas, escondidos;
        int linhas = -1;
        telas.aoAbrir(c.tela, [&](Form& nota) {
            for (const auto& [r, v] : c.rotulos) lidos[QString::fromLatin1(r)] = nota.legenda(QString::fromLatin1(r));
            if (c.volumes) linhas = static_cast<Grade*>(nota.controle(QString::fromLatin1(c.volumes)))->Rows();
            auto* abas = nota.controleComo<Abas>(QStringLiteral("TABGERAL"));
            for (const auto& [pagina, rotulo] : c.naPagina) {
                for (int a = 0; a < abas->Tabs(); ++a)
                    if (abas->TabCaption(a) == QString::fromUtf8(pagina)) suporte::escolherAba(nota, "TABGERAL", a);
                if (!nota.controle(QString::fromLatin1(rotulo))->isVisibleTo(&nota)) escondidos << QString::fromLatin1(rotulo);
            }
            for (const auto& cel : c.celulas) {
                auto* g = static_cast<Grade*>(nota.controle(QString::fromLatin1(cel.grade)));
                celulas << (cel.linha < g->Rows() ? g->TextMatrix(cel.linha, cel.coluna) : QStringLiteral("(no row)"));
            }
            suporte::clicar(nota, "BtSair");
        });
        procurarNota(c.tipo, c.emissor, c.numero);
        for (const auto& [r, v] : c.rotulos) {
            const QString lido = lidos[QString::fromLatin1(r)];
            if (v) {
                EXPECT_EQ(lido, QString::fromUtf8(v)) << r;
            } else {
                EXPECT_FALSE(lido.isEmpty()) << r;
            }
        }
        if (c.volumes) {
            EXPECT_EQ(linhas, c.linhasVolumes);
        }
        EXPECT_TRUE(escondidos.isEmpty()) << escondidos.join(QLatin1Char(' ')).toStdString() << " not on their page";
        for (size_t i = 0; i < c.celulas.size(); ++i)
            EXPECT_EQ(celulas.value(static_cast<int>(i)), QString::fromUtf8(c.celulas[i].texto))
                << c.celulas[i].grade << " " << c.celulas[i].linha << "," << c.celulas[i].coluna;
    }
}

// The own outgoing NF-e 8711 of the demo shows its items on "Produto(s)": the note's item grid
// (RelNota) with the item's own code, description, classification, values with a decimal point,
// CFOP and ICMS; the shipment note's grid (ArqPedido) with the product register's code and name,
// the customer part number each item was billed under (not the register's first, PN-100), the
// Brazilian amounts and the quantity total; the dispatch grid of its shipment protocol 87410.
TEST_F(DocFiscalDemo, TheDemoOutgoingNfeShowsItsItemsInEachItemGrid)
{
    struct Celula {
        const char* grade;
        int linha, coluna;
        const char* texto;
    };
    const Celula esperadas[] = {
        {"GRIDRELNOTA", 1, 2, "NB-100"},    {"GRIDRELNOTA", 1, 3, "NOTEBOOK X"}, {"GRIDRELNOTA", 1, 5, "2"},
        {"GRIDRELNOTA", 1, 9, "84713012"},  {"GRIDRELNOTA", 1, 10, "400.0000"},  {"GRIDRELNOTA", 1, 11, "800.00"},
        {"GRIDRELNOTA", 1, 18, "800.0000"}, {"GRIDRELNOTA", 1, 21, "5501"},      {"GRIDRELNOTA", 1, 30, "SEM GTIN"},
        {"GRIDRELNOTA", 1, 35, "5916"},     {"GRIDRELNOTA", 1, 38, "00"},        {"GRIDRELNOTA", 1, 42, "800.00"},
        {"GRIDRELNOTA", 1, 43, "18.00"},    {"GRIDRELNOTA", 1, 44, "144.00"},    {"GRIDRELNOTA", 2, 3, "NOTEBOOK Z"},
        {"GRIDRELNOTA", 2, 44, "81.00"},    {"GRIDPEDIDO", 1, 2, "NB-100"},      {"GRIDPEDIDO", 1, 3, "NOTEBOOK X"},
        {"GRIDPEDIDO", 1, 4, "PN-NB100"},   {"GRIDPEDIDO", 2, 4, "PN-NB300"},    {"GRIDRELNOTA", 1, 4, "PN-NB100"},
        {"GRIDPEDIDO", 1, 9, "84713012"},   {"GRIDPEDIDO", 1, 11, "800,00"},     {"GRIDPEDIDO", 2, 10, "450,0000"},
        {"GRIDPEDIDO", 2, 35, "5916"},      {"GRIDRELDADOS", 3, 2, "NB-300"},    {"GRIDRELDADOS", 3, 7, "5103"},
    };
    std::map<std::tuple<QString, int, int>, QString> lidas;
    std::map<QString, int> linhas;
    QString quantidade, itens;
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", [&](Form& nota) {
        suporte::escolherAba(nota, "TABGERAL", 3);  // "Produto(s)"
        for (const char* nome : {"GRIDRELNOTA", "GRIDPEDIDO", "GRIDRELDADOS"}) {
            const auto* g = static_cast<Grade*>(nota.controle(QString::fromLatin1(nome)));
            linhas[QString::fromLatin1(nome)] = g->Rows();
            for (const Celula& c : esperadas)
                if (QLatin1String(c.grade) == QLatin1String(nome) && c.linha < g->Rows() && c.coluna < g->Cols())
                    lidas[{QString::fromLatin1(nome), c.linha, c.coluna}] = g->TextMatrix(c.linha, c.coluna);
        }
        quantidade = nota.legenda("LBLQTDEITEM");
        itens = nota.legenda("LBLITEM");
        suporte::clicar(nota, "BtSair");
    });
    procurarNota(nullptr, nullptr, "8711");
    EXPECT_EQ(linhas["GRIDRELNOTA"], 3);
    EXPECT_EQ(linhas["GRIDPEDIDO"], 3);
    EXPECT_EQ(linhas["GRIDRELDADOS"], 4);
    EXPECT_EQ(quantidade, "3");
    EXPECT_EQ(itens, "2");
    for (const Celula& c : esperadas) {
        const QString lida = lidas[std::make_tuple(QString::fromLatin1(c.grade), c.linha, c.coluna)];
        EXPECT_EQ(lida, QString::fromUtf8(c.texto)) << c.grade << " " << c.linha << "," << c.coluna;
    }
}

// The demo user reaches the CT-e third-party and NFC-e details from the same menu: each shows a
// document of its own model by its number (the CT-e 8751, the NFC-e 8761), and a document the
// customer issued stands with the customer as issuer and the company as recipient on the NFC-e
// third-party detail.
TEST_F(DocFiscalDemo, TheCteAndNfceDetailsShowTheDemoDocumentsFromTheFiscalDocumentMenu)
{
    struct Caso {
        const char* menu;
        const char* tela;
        const char* numero;
        const char* emitente;
        const char* destinatario;
        const char* itens;
    };
    const Caso casos[] = {
        {"MNU_DOCFISCAL_CTE_TERCEIRO", "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "8751", "OFICINA MODELO LTDA",
         "CLIENTE FISCAL DEMO LTDA", "2"},
        {"MNU_DOCFISCAL_NFCE_PROPRIO", "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "8761", "OFICINA MODELO LTDA",
         "CLIENTE FISCAL DEMO LTDA", "2"},
        {"MNU_DOCFISCAL_NFCE_TERCEIRO", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "8761", "OFICINA MODELO LTDA",
         "CLIENTE FISCAL DEMO LTDA", "2"},
        {"MNU_DOCFISCAL_NFCE_TERCEIRO", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "8721", "CLIENTE FISCAL DEMO LTDA",
         "OFICINA MODELO LTDA", "2"},
    };
    for (const Caso& c : casos) {
        suporte::clicar(tela<core::ABERTURA>(), QString::fromLatin1(c.menu));
        Form& t = *Registro::porNome(QString::fromLatin1(c.tela));
        // the demo's catalogue names each screen's procedure: its menu caption
        EXPECT_EQ(t.legenda("LBLSELECAO"), G_CONTEXTO_RECEBIDO) << c.tela;
        suporte::digitar(t, "TXTNUMERO", QString::fromLatin1(c.numero));
        suporte::teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.legenda("LBLNR_DF"), QStringLiteral("00") + QString::fromLatin1(c.numero)) << c.tela;
        EXPECT_EQ(t.legenda("LBLEMITENTE"), QString::fromLatin1(c.emitente)) << c.tela << " " << c.numero;
        EXPECT_EQ(t.legenda("LBLDESTINATARIO"), QString::fromLatin1(c.destinatario)) << c.tela << " " << c.numero;
        EXPECT_EQ(t.legenda("LBLITEM"), QString::fromLatin1(c.itens)) << c.tela << " " << c.numero;
        suporte::clicar(t, "BtSair");
    }
    // the demo's CT-e and NFC-e documents, each with its emission, version, model, additional
    // data, carrier and items
    struct Documento {
        const char* menu;
        const char* tela;
        const char* numero;
        const char* modelo;
        const char* itens;
        const char *presenca, *cNF, *cDV;  // the presence indicator, the key's code and digit
    };
    const Documento documentos[] = {
        {"MNU_DOCFISCAL_CTE_TERCEIRO", "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "8752", "57", "1", "0-Não se aplica", "8752",
         "3"},
        {"MNU_DOCFISCAL_CTE_TERCEIRO", "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "8751", "57", "2", "0-Não se aplica", "8751",
         "2"},
        {"MNU_DOCFISCAL_NFCE_PROPRIO", "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "8761", "65", "2", "1-Operação presencial",
         "8761", "4"},
        {"MNU_DOCFISCAL_NFCE_TERCEIRO", "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "8762", "65", "1", "1-Operação presencial",
         "8762", "5"},
    };
    for (const Documento& d : documentos) {
        suporte::clicar(tela<core::ABERTURA>(), QString::fromLatin1(d.menu));
        Form& t = *Registro::porNome(QString::fromLatin1(d.tela));
        // the carrier's CT-e is a received document: found under the third party's emission
        if (QLatin1String(d.numero) == QLatin1String("8752"))
            suporte::escolherTexto(t, "CMBOPCAO", QStringLiteral("EMISSÃO TERCEIRO"));
        suporte::digitar(t, "TXTNUMERO", QString::fromLatin1(d.numero));
        suporte::teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.legenda("LBLNR_DF"), QStringLiteral("00") + QString::fromLatin1(d.numero)) << d.tela;
        EXPECT_EQ(t.legenda("LBLIDmDF"), QString::fromLatin1(d.modelo)) << d.tela;
        EXPECT_FALSE(t.legenda("LBLVERSAO").isEmpty()) << d.tela;
        EXPECT_FALSE(t.legenda("LBLinfAdCpl").isEmpty()) << d.tela;
        EXPECT_EQ(t.legenda("LBLITEM"), QString::fromLatin1(d.itens)) << d.tela;
        EXPECT_EQ(t.legenda("LBLINDICADOR_PRESENCA"), QString::fromUtf8(d.presenca)) << d.tela;
        EXPECT_EQ(t.legenda("LBLcNF"), QString::fromLatin1(d.cNF)) << d.tela;
        EXPECT_EQ(t.legenda("LBLcDV"), QString::fromLatin1(d.cDV)) << d.tela;
        suporte::clicar(t, "BtSair");
    }

    // the shipped units of the protocol on the CT-e third-party detail
    suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_DOCFISCAL_CTE_TERCEIRO"));
    Form& t = *Registro::porNome(QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE"));
    EXPECT_EQ(t.legenda("LBLMOSTRAOS"), "INFORME O CTe E TECLE ENTER");
    suporte::digitar(t, "TXTNUMERO", "8751");
    suporte::teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.controleComo<Grade>(QStringLiteral("GRIDRELDADOS"))->Rows(), 4);
    EXPECT_EQ(t.legenda("LBLvRECEITA"), "350,00");
    suporte::clicar(t, "BtSair");
    // an NF-e is not a CT-e: the CT-e screen does not show it
    suporte::clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_DOCFISCAL_CTE_TERCEIRO"));
    Form& u = *Registro::porNome(QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE"));
    mensagens.esperar(QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "));
    suporte::digitar(u, "TXTNUMERO", "8711");
    suporte::teclar(u, "TXTNUMERO", 13);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_NE(u.legenda("LBLNR_DF"), "008711");
}

}  // namespace

TEST_F(DocFiscalDemo, TheDemoInboundNfeOpensItsDetail)
{
    QString nrFiscal, itens, duplicatas;
    QStringList ffd;
    impressoras.instalar({"LASER"});
    telas.aoAbrir("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", [&](Form& nota) {
        nrFiscal = nota.legenda("LBLNR_FISCAL");
        itens = nota.legenda("LBLITEM");
        duplicatas = QString::number(static_cast<Grade*>(nota.controle("GRIDPAGAMENTO"))->Rows() - 1);
        // its FFD sheet, as the demo user prints it
        impressoras.responderDialogo("LASER", 1);
        mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
        suporte::clicar(nota, "BTFFD");
        for (const auto& p : impressoras.ultimo().paginas)
            for (int l = 0; l < p.linhas(); ++l) ffd << p.texto(l);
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
    EXPECT_EQ(ffd.filter(QStringLiteral("Nr Fiscal .:87103        RMR .: 87130")).size(), 1);
    EXPECT_EQ(ffd.filter(QStringLiteral("ANO/MES 26/12             CFOP .: 2915")).size(), 1);
    // the code and the name each in its own column
    EXPECT_EQ(ffd.filter(QStringLiteral("0:1 | 6:DEMO-8713 | 20:PLACA MAE DEMO | 90:2")).size(), 1);
}

namespace {

// The demo's three NF-e details print their product report, FFD and FAEF as a user prints them:
// each value whole in its column, amounts and dates in the Brazilian form, the note dated, the
// own inbound note's items listed, no stray character after the signature lines.
TEST_F(DocFiscalDemo, TheDemoNfeSheetsPrintEveryValueWholeInTheBrazilianForm)
{
    struct Caso {
        const char* tela;
        const char* tipo;
        const char* emissor;
        const char* numero;
        std::vector<const char*> rprod, ffd, faef;
    };
    const Caso casos[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA",
         nullptr,
         nullptr,
         "8711",
         {"0:Nota Fiscal : 000008711-16/12/2026", "6:005101 | 15:NOTEBOOK X | 73:PN-NB100 | 93:P005101 | 103:SN-5101"},
         {">>> 008711  -  16/12/2026", "0:1 | 12:8721-1 | 35:15/01/2027 | 50:625,00",
          "0:1 | 6:NB-100 | 20:NOTEBOOK X | 90:2 | 100:84713012 | 112:400,0000 | 127:800,00"},
         // (the landscape header's program name stands clear of the date)
         {"125:MERIDANO18 | 150:", "160:Total Produto.:1.250,00 | 190:Total NF.:1.250,00",
          "27:NB-100 | 50:NOTEBOOK X | 100:2 | 110:UN | 120:400,0000 | 130:800,00 | 140:2",
          "170:84713012 | 182:5916 | 190:00 | 196:800,00", "286:800,00 | 298:800,00"}},
        {"FISCAL_SUBFRMNFe_TERCEIRO",
         nullptr,
         "1-Emissão de Terceiros",
         "8712",
         {"103:SN-NB100-01 | 120:CLI-0001 | 136:COM DEFEITO", "136:SEM BATERIA"},
         {">>> 008712  -  15/12/2026", "6:NB-100 | 20:NOTEBOOK X | 90:2"},
         {"Total Produto.:300,00", "115:200,00 | 131:200,00 | 147:12,00 | 159:24,00"}},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA",
         "0-Entrada",
         nullptr,
         "8713",
         {"0:Nota Fiscal : 000008713-17/12/2026", "0: 1  | 15:PLACA MAE DEMO"},
         {"6:DEMO-8713 | 20:PLACA MAE DEMO | 90:2 | 112:240,0000 | 127:480,00"},
         {"Total Produto.:480,00", "120:240,0000 | 130:480,00"}},
    };
    impressoras.instalar({"LASER"});
    for (const Caso& c : casos) {
        std::map<QString, QStringList> folhas;
        telas.aoAbrir(c.tela, [&](Form& nota) {
            for (const char* b : {"BTRPROD", "BTFFD", "BTFEF"}) {
                impressoras.limpar();
                impressoras.instalar({"LASER"});
                if (QLatin1String(b) == QLatin1String("BTFEF")) {
                    mensagens.esperar(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"));
                } else {
                    impressoras.responderDialogo("LASER", 1);
                    mensagens.esperar(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
                }
                suporte::clicar(nota, b);
                ASSERT_EQ(impressoras.documentos().size(), 1u) << c.numero << " " << b;
                for (const auto& p : impressoras.ultimo().paginas)
                    for (int l = 0; l <= p.linhas(); ++l) folhas[QString::fromLatin1(b)] << p.texto(l);
            }
            suporte::clicar(nota, "BtSair");
        });
        procurarNota(c.tipo, c.emissor, c.numero);
        const auto procurar = [&](const char* folha, const std::vector<const char*>& esperados) {
            const QString todas = folhas[QString::fromLatin1(folha)].join(QLatin1Char('\n'));
            for (const char* e : esperados)
                EXPECT_TRUE(todas.contains(QString::fromUtf8(e))) << c.numero << " " << folha << ": " << e << "\n"
                                                                  << todas.toStdString();
            // no date in the ISO form, no stray quote
            EXPECT_FALSE(todas.contains(QRegularExpression(QStringLiteral("\\b20\\d\\d-\\d\\d-\\d\\d\\b"))))
                << c.numero << " " << folha;
            EXPECT_FALSE(todas.contains(QLatin1Char('"'))) << c.numero << " " << folha;
        };
        procurar("BTRPROD", c.rprod);
        procurar("BTFFD", c.ffd);
        procurar("BTFEF", c.faef);
        EXPECT_TRUE(mensagens.consumido());
    }
}

// A button whose work belongs to another program says so: never a click that does nothing, and
// never a button without a caption (the transport button of 8712 and 8713 was a blank square).
// The item's detail too, once an item is picked (Detalhar on 8713 said nothing).
TEST_F(DocFiscalDemo, TheButtonsOfAnotherProgramsWorkSayTheFunctionIsNotInThisVersion)
{
    struct Caso {
        const char* tela;
        const char* tipo;
        const char* emissor;
        const char* numero;
        std::vector<const char*> botoes;
        const char* soComFuncao;  // the one button that shows only for a document that has its function
    };
    const Caso casos[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", nullptr, nullptr, "8711", {"BTDANFE", "BTPDF", "BTXML", "BTTRANSPORTE"},
         nullptr},
        {"FISCAL_SUBFRMNFe_TERCEIRO", nullptr, "1-Emissão de Terceiros", "8712", {"BTDANFE", "BTPDF", "BTTRANSPORTE"},
         nullptr},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "0-Entrada", nullptr, "8713",
         {"BTDANFE", "BTPDF", "BTCTRLES", "BTTRANSPORTE"}, "BTCTRLES"},
    };
    for (const Caso& c : casos) {
        telas.aoAbrir(c.tela, [&](Form& nota) {
            auto* abas = nota.controleComo<Abas>(QStringLiteral("TABGERAL"));
            for (const char* b : c.botoes) {
                // a button on a page (transport, receipt control) is pressed on its page
                for (int a = 0; a < abas->Tabs(); ++a)
                    if (abas->TabVisible(a) && abas->pagina(a)->isAncestorOf(nota.controle(QString::fromLatin1(b))))
                        suporte::escolherAba(nota, "TABGERAL", a);
                if (!nota.visivel(QString::fromLatin1(b))) {
                    // the screen shows every other button of the list with the document
                    EXPECT_TRUE(c.soComFuncao && QLatin1String(b) == QLatin1String(c.soComFuncao))
                        << c.numero << " " << b << " is hidden";
                    continue;
                }
                // a button says what it is for: no blank square
                EXPECT_FALSE(nota.legenda(QString::fromLatin1(b)).trimmed().isEmpty()) << c.numero << " " << b;
                mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
                suporte::clicar(nota, b);
                EXPECT_TRUE(mensagens.consumido()) << c.numero << " " << b;
            }
            // an item of the note picked on its page, its detail asked for
            auto* itens = nota.controleComo<Grade>(QStringLiteral("GRIDPEDIDO"));
            for (int a = 0; a < abas->Tabs(); ++a)
                if (abas->pagina(a)->isAncestorOf(itens)) suporte::escolherAba(nota, "TABGERAL", a);
            for (int r = 1; r < itens->Rows() && nota.legenda(QStringLiteral("LBLIDpRNF")).isEmpty(); ++r)
                suporte::clicarGrade(nota, "GRIDPEDIDO", r, 1);
            EXPECT_FALSE(nota.legenda(QStringLiteral("LBLIDpRNF")).isEmpty()) << c.numero << ": no item to pick";
            mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
            suporte::clicar(nota, "BTDETALHAR");
            EXPECT_TRUE(mensagens.consumido()) << c.numero << " BTDETALHAR";
            suporte::clicar(nota, "BtSair");
        });
        procurarNota(c.tipo, c.emissor, c.numero);
    }
}

}  // namespace
