// What a shipment prints after the fact: the label run's plan over the units, the product status
// labels, the customer 52S and battery labels, the sending protocol and the remittance reprint
// with their page arithmetic, the stored items of a shown protocol and the reprint of its labels
// and sheet.

#include "rmx_teste.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "billing/etiquetas_rmx.h"
#include "billing/folhas_rmx.h"
#include "billing/itens_rmx.h"

#include "core/ABERTURA.h"
#include "services/grades_itens.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/impressao.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using namespace billing;

namespace {

using Documento = ImpressorasTeste::Documento;

// Every line of a document as "column:text | …", its pages separated by "#".
QStringList linhas(const Documento& d)
{
    // Pages are joined without losing their borders: the "#" entry goes in before the second page
    // and later ones, so a document of one page has none. A test finds a page break by looking for
    // an entry that is exactly "#".
    QStringList r;
    for (std::size_t p = 0; p < d.paginas.size(); ++p) {
        if (p) r << QStringLiteral("#");
        // The bound is inclusive and row 0 is read too. Printed labels start at row 1 and leave
        // the cursor on an empty row after the last one, so the list of a normal label begins and
        // ends with an empty string.
        for (int l = 0; l <= d.paginas[p].linhas(); ++l) r << d.paginas[p].texto(l);
    }
    return r;
}

QString tudo(const Documento& d)
{
    // With "/" between rows, a test can demand a whole row or two adjacent rows: "/2:NOTEBOOK/"
    // matches only when the name stands alone on its row at column 2. A slash inside a printed
    // text, as in a date or "S/CONSERTO", is not escaped and looks the same as a row border.
    return linhas(d).join(QLatin1Char('/'));
}

// The texts a document drew in the barcode font.
QStringList barras(const Documento& d)
{
    // The font name alone decides, so the same text drawn in a normal font is not counted. The
    // result keeps duplicates in drawing order, which lets tests check that a code was drawn
    // twice.
    QStringList r;
    for (const auto& p : d.paginas)
        for (const auto& t : p.trechos)
            if (t.fonte.nome == impressao::FONTE_CODIGO_BARRAS) r << t.texto;
    return r;
}

// What kind of label a document of the label run is.
QString tipo(const Documento& d)
{
    // Kinds are told apart by a text that only that label carries. The star in "*52S" matters: the
    // fixture's customer is named "CLIENTE 52S", and a product label showing that name must not
    // pass for a 52S label. Anything unrecognised becomes "?", which then breaks the expected
    // sequence visibly.
    const QString t = tudo(d);
    if (t.contains(QStringLiteral("Data da Primeira Carga"))) return QStringLiteral("BAT");
    if (t.contains(QStringLiteral("BORN-ON"))) return QStringLiteral("BOD");
    if (t.contains(QStringLiteral("*52S"))) return QStringLiteral("52S");
    if (t.contains(QStringLiteral("NF.: "))) return QStringLiteral("PRODUTO");
    return QStringLiteral("?");
}

// A 52S customer's units 6201 (a notebook) and 6202, 6203 (batteries of product 11, charge period
// 8 months, born-on 2023/05 on their goods-in tickets), each with its checklist line (part number
// XY12345, year 23, week 05, type C, sequences 0001 to 0003); the workstation's printers.
class ImpressaoRmx : public rmx::Teste {
protected:
    void SetUp() override
    {
        rmx::Teste::SetUp();
        impressoras.instalar({QStringLiteral("LASER-DEREC"), QStringLiteral("ZEBRA-EXP")});
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, DEVICE_ETIQUETA, DEVICE_RELATORIO, SIT_REG) VALUES "
            "(3, 'ZEBRA-EXP', 'LASER-DEREC', 'E')");
        // Order 6204 is marked 'X' instead of 'E'. It is otherwise furnished like the other
        // batteries, with a ticket and a born-on month below, so an empty result for it can only
        // come from the mark.
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SIT_REG) VALUES (6201, 10, 'P006201', 'E'), "
            "(6202, 11, 'P006202', 'E'), (6203, 11, 'P006203', 'E'), (6204, 11, 'P006204', 'X')");
        // Product 10 gets no row here, which leaves notebook 6201 without a label kind and without
        // a charge period. The period is stored as text.
        executar("INSERT INTO SIS_PRODUTO_SERVICO (CODPROD, ETQ_PROD, PRZ_CARGA) VALUES (11, 'BATERY', '8')");
        executar("INSERT INTO OS_FICHAENTRADA (NRFE, NR_OS) VALUES (1, 6202), (2, 6203), (3, 6204)");
        executar("INSERT INTO OS_FICHAENTRADA_IBM (NRFE, BOD) VALUES (1, '2023/05'), (2, '2023/05'), (3, '2023/05')");
        // The three live lines cover the three states of PN_DIVERGE: NULL, filled and empty
        // string. The extra 'X' line of 6203 has values found nowhere else, so picking it up by
        // mistake would show at once as OLD or 9999 in an identifier.
        executar(
            "INSERT INTO CHKLIST_DETALHE (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, PN_DIVERGE, ANO, WEK, TP, SEQ) VALUES "
            "('OS', 6201, 'E', 'XY12345', NULL, '23', '05', 'C', '0001'), "
            "('OS', 6202, 'E', 'XY12345', 'QR54321', '23', '05', 'C', '0002'), "
            "('OS', 6203, 'E', 'XY12345', '', '23', '05', 'C', '0003'), "
            "('OS', 6203, 'X', 'OLD', '', '99', '99', 'Z', '9999')");
    }

    // The documents printed so far dropped; the workstation keeps its printers.
    void novosDocumentos(double altura = 0)
    {
        // The printers are installed again after the clear, and the page size is set last so that
        // it applies to what is printed next. With the default height of 0 the page size is not
        // touched.
        impressoras.limpar();
        impressoras.instalar({QStringLiteral("LASER-DEREC"), QStringLiteral("ZEBRA-EXP")});
        if (altura > 0) impressoras.definirPagina(11906, altura);
    }

    billing::FATLOG_FRMFATSERV_RMX& abrir()
    {
        // The screen is opened the way a user does it, by its menu entry, and then fetched from
        // the registry by name. The cast is unchecked, so the name and the class must stay in
        // step.
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        return static_cast<FATLOG_FRMFATSERV_RMX&>(*Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    }

    // The screen with a shipment of those three units in its unit grid, as a confirmation copies
    // them from the material list (column 35 the product's label kind).
    FATLOG_FRMFATSERV_RMX& comUnidades()
    {
        FATLOG_FRMFATSERV_RMX& t = abrir();
        // The grid gets the column layout of the shipment items before any unit is shown in it;
        // the column numbers used below belong to that layout.
        services::AJUSTAR_GRADE_ITENS(*t.GRIDRELDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S-ITEM"));
        const char* const ordens[] = {"6201", "6202", "6203"};
        LinhasRmx unidades;
        // Rows count from 1 like those of the grid and of the label plan, hence the l - 1 into the
        // array. Row 1 is the notebook, rows 2 and 3 the batteries.
        for (int l = 1; l <= 3; ++l) {
            const QString os = QString::fromLatin1(ordens[l - 1]);
            LinhaRmx u;
            u.definir(1, QStringLiteral("4321"));
            u.definir(3, l == 1 ? QStringLiteral("NOTEBOOK") : QStringLiteral("BATERIA"));
            u.definir(4, QStringLiteral("XY12345"));
            u.definir(7, os);
            // Gives "P006201" for order 6201, the same control number that SetUp stored for it in
            // OS.
            u.definir(9, QStringLiteral("P00") + os);
            // Columns 34 and 35 carry the two values the label plan looks at: the "SIM" mark,
            // without which a unit gets no label, and the label kind, where only the exact
            // "BATERY" makes a battery.
            u.definir(34, QStringLiteral("SIM"));
            u.definir(35, l == 1 ? QString() : QStringLiteral("BATERY"));
            unidades.push_back(u);
        }
        t.mostrarUnidadesDoEnvio(unidades);
        // With "S" the customer is one that gets 52S labels. Together with the situation "OK" set
        // below, it leads the label run through product, 52S and battery labels.
        t.LBLIBM->setText(QStringLiteral("S"));
        t.LBLRMX->setText(QStringLiteral("700"));
        t.CMBSITITEM->setTextValue(QStringLiteral("OK"));
        t.V.ETIQUETA_RAZAO = QStringLiteral("CLIENTE 52S");
        // The label tests expect their documents on ZEBRA-EXP, so it is made the current printer
        // before any of them prints.
        impressao::definirImpressoraAtual(QStringLiteral("ZEBRA-EXP"));
        return t;
    }
};

// ---------------------------------------------------------------------------------------------
// The label run

// A plan as "row:label" steps, "?" for the battery question and the battery pass after it.
QString plano(const PlanoEtiquetasRmx& p)
{
    // Indexed by the enum's numeric value, so the eight names must follow the declaration order of
    // EtiquetaRmx. A new or moved enumerator needs the same change here, otherwise the plans read
    // wrongly or the index runs past the array.
    static const char* const NOMES[] = {"ok", "semgar", "restr", "divok", "divbad", "52s", "bat", "bod"};
    QStringList r;
    for (const PassoEtiquetaRmx& s : p.primeira)
        r << QStringLiteral("%1:%2").arg(s.linha).arg(QLatin1String(NOMES[static_cast<int>(s.etiqueta)]));
    // The "?" stands between the two passes, as the question does in the run. A plan for one
    // battery under "OK" thus reads "1:ok 1:52s 1:52s 1:52s ? 1:bat 1:bod".
    if (p.perguntarBateria) r << QStringLiteral("?");
    for (const PassoEtiquetaRmx& s : p.bateria)
        r << QStringLiteral("%1:%2").arg(s.linha).arg(QLatin1String(NOMES[static_cast<int>(s.etiqueta)]));
    return r.join(QLatin1Char(' '));
}

// The plan is computed from plain values, so this test needs neither database nor screen and can
// try combinations that would be slow to set up there. The printing itself is checked in the next
// test, on the screen's own run.
TEST(EtiquetasRmxPlano, EachUnitGetsTheLabelsOfTheSituationAndTheLastOneTestedDecidesTheBatteryPass)
{
    // n is an ordinary unit and b a battery; both carry the mark that lets them have labels.
    const LinhaEtiquetaRmx n{QStringLiteral("SIM"), QString()};
    const LinhaEtiquetaRmx b{QStringLiteral("SIM"), QStringLiteral("BATERY")};
    // The three texts are the item situation, the StDev code and the 52S customer flag. An empty
    // esperado means a plan with no step and no battery question.
    struct Caso {
        const char* situacao;
        const char* stdev;
        const char* ibm;
        std::vector<LinhaEtiquetaRmx> linhas;
        const char* esperado;
    };
    // For a 52S customer under "OK", a unit gets its product label and one 52S label, and a
    // battery two more 52S labels, three in all. A divergent unit with StDev 7 follows the same
    // count, while with StDev 8 it loses the first 52S label and a battery keeps just the two. The
    // battery pass is decided once for the whole shipment: {b, b, n} ends on a unit that is no
    // battery and has no pass, though {n, b, b} has one for rows 2 and 3.
    const Caso casos[] = {
        {"OK", "1", "", {b}, "1:ok"},
        {"OK", "1", "S", {n}, "1:ok 1:52s"},
        {"OK", "1", "S", {b}, "1:ok 1:52s 1:52s 1:52s ? 1:bat 1:bod"},
        {"SEM GARANTIA", "12", "S", {b}, "1:semgar"},
        {"S/CONSERTO", "9", "S", {b}, "1:restr"},
        {"SEM REPARO", "11", "", {n}, "1:restr"},
        {"S/C REPARO", "6", "S", {n}, "1:restr"},
        {"DIVERGENTE", "7", "", {b}, "1:divok"},
        {"DIVERGENTE", "7", "S", {n}, "1:divok 1:52s"},
        {"DIVERGENTE", "7", "S", {b}, "1:divok 1:52s 1:52s 1:52s ? 1:bat 1:bod"},
        {"DIVERGENTE", "8", "S", {n}, "1:divbad"},
        {"DIVERGENTE", "8", "S", {b}, "1:divbad 1:52s 1:52s ? 1:bat 1:bod"},
        // a divergent unit of another status: no product label, yet a battery's two 52S labels
        {"DIVERGENTE", "5", "S", {b}, "1:52s 1:52s ? 1:bat 1:bod"},
        {"DIVERGENTE", "5", "", {b}, ""},
        {"divergente", "7", "S", {b}, ""},
        {"OUTRO", "1", "S", {b}, ""},
        // the last unit that reaches the battery test decides: rows 1, 2 batteries and 3 not
        {"OK", "1", "S", {b, b, n}, "1:ok 1:52s 1:52s 1:52s 2:ok 2:52s 2:52s 2:52s 3:ok 3:52s"},
        {"OK",
         "1",
         "S",
         {n, b, b},
         "1:ok 1:52s 2:ok 2:52s 2:52s 2:52s 3:ok 3:52s 3:52s 3:52s ? 2:bat 2:bod 3:bat 3:bod"},
        // a situation that skips the battery test keeps the mark of the rows before
        {"OK", "1", "S", {b, {QString(), QStringLiteral("BATERY")}}, "1:ok 1:52s 1:52s 1:52s ? 1:bat 1:bod"},
        // marks and kinds compared exactly; no unit, nothing
        {"OK",
         "1",
         "S",
         {{QStringLiteral("SIM "), QStringLiteral("BATERY")}, {QStringLiteral("SIM"), QStringLiteral("Batery")}},
         "2:ok 2:52s"},
        {"OK", "1", "S", {}, ""},
    };
    for (const Caso& c : casos) {
        // Many rows share a single assertion, so the trace names the inputs and the expected plan
        // of the row that failed.
        SCOPED_TRACE(std::string(c.situacao) + " " + c.stdev + " " + c.ibm + " -> " + c.esperado);
        EXPECT_EQ(plano(PLANO_ETIQUETAS_RMX(c.linhas, QString::fromLatin1(c.situacao), QString::fromLatin1(c.stdev),
                                            QString::fromLatin1(c.ibm))),
                  QString::fromLatin1(c.esperado));
    }
}

// Runs the same shipment twice, once per answer to the battery question, and reads the order of
// the printed documents. The first pass must be identical in both runs, because the question comes
// only after it.
TEST_F(ImpressaoRmx, ABatteryShipmentPrintsItsFirstPassAndAfterAYesTheBatteryLabels)
{
    for (const int resposta : {RESP_SIM, RESP_NAO}) {
        SCOPED_TRACE(resposta == RESP_SIM ? "yes" : "no");
        // Without dropping the documents of the first answer, the fixed indexes used below would
        // point into the earlier run.
        novosDocumentos();
        FATLOG_FRMFATSERV_RMX& t = comUnidades();
        // The answer is queued before the run starts, since the question is asked and answered
        // inside IMPRESSAO_ETIQUETA.
        mensagens.esperar(PERGUNTA_BATERIA_RMX, SIM_NAO, TITULO_ETIQUETA_RMX, resposta);
        t.IMPRESSAO_ETIQUETA();
        // Shows that the question was really asked; a run that skipped it would leave the queued
        // answer unused.
        EXPECT_TRUE(mensagens.consumido());
        QStringList tipos;
        for (const Documento& d : impressoras.documentos()) {
            EXPECT_EQ(d.impressora, "ZEBRA-EXP");
            // Labels are separate documents of one page each, not pages of one long document, so
            // the position in the document list equals the position in the run.
            EXPECT_EQ(d.paginas.size(), 1u);
            tipos << tipo(d);
        }
        // The notebook gives two documents, each battery four, ten in total. A yes adds three
        // battery labels and one born-on sheet for each of the two batteries, which makes
        // eighteen.
        QString esperado = QStringLiteral("PRODUTO 52S PRODUTO 52S 52S 52S PRODUTO 52S 52S 52S");
        if (resposta == RESP_SIM) esperado += QStringLiteral(" BAT BAT BAT BOD BAT BAT BAT BOD");
        EXPECT_EQ(tipos.join(QLatin1Char(' ')), esperado);
        // row 1's 52S identifier, twice on its one label
        EXPECT_EQ(barras(impressoras.documentos()[1]), QStringList({QStringLiteral("*52SXY12345BRCE2305C0001*"),
                                                                    QStringLiteral("*52SXY12345BRCE2305C0001*")}));
        // Documents 0 and 1 belong to row 1, 2 to 5 to row 2 and 6 to 9 to row 3, so index 7 is
        // the first 52S label of order 6203. Its sequence 0003 also proves that the dead checklist
        // line with 9999 was passed over.
        EXPECT_EQ(barras(impressoras.documentos()[7]).value(0), "*52SXY12345BRCE2305C0003*");
        // the battery label of row 2: its born-on month and the last day of its use
        if (resposta == RESP_SIM) {
            // The ten documents of the first pass take indexes 0 to 9, so index 10 exists only
            // after a yes. The period of 8 months counts May itself, so use ends in December and
            // not in January.
            EXPECT_EQ(tudo(impressoras.documentos()[10]),
                      QStringLiteral("/2: Data da Primeira Carga(BoD)/8:01 MAIO 2023//2:Usar Até a Data (Inclusive): "
                                     "/8:31 DEZEMBRO 2023/"));
        }
        // The screen is closed so that the next answer starts with a newly opened one.
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

// ---------------------------------------------------------------------------------------------
// Product labels

TEST_F(ImpressaoRmx, AProductLabelShowsTheUnitsSerialPartNumberAndStatusByItsKind)
{
    // Holds what the cases have in common; the serials and the control number are set per case.
    // PN_DIVERGE is filled here for all of them, although only the label of a repaired divergent
    // unit is expected to show it.
    UnidadeEtiquetaRmx base;
    base.NFE = QStringLiteral("4321");
    base.NOME_PRODUTO = QStringLiteral("NOTEBOOK");
    base.PN_CLIENTE = QStringLiteral("XY12345");
    base.CTRLI = QStringLiteral("P6201");
    base.PN_DIVERGE = QStringLiteral("QR54321");
    // Fragments are checked in both directions: contem must appear in the joined rows and
    // naoContem must not. The second list catches a label that prints the right value and the
    // rejected one beside it.
    struct Caso {
        const char* nome;
        EtiquetaRmx tipo;
        const char* serie;
        const char* serialCliente;
        const char* ctrli;
        const char* situacao;
        bool ibm;
        std::vector<const char*> contem;
        std::vector<const char*> naoContem;
    };
    // Where the kind of label shows a serial, the customer's one goes before the unit's own, so
    // "SC-1" is printed and "S-1" is not. Without a customer serial the unit's own is used, unless
    // it begins with "P": "P123" then leaves no serial line at all. The situation word also
    // depends on the customer, as "SEM REPARO" prints as "CANCEL" for a 52S customer and unchanged
    // for another.
    const Caso casos[] = {
        {"the customer's serial wins",
         EtiquetaRmx::ProdutoRestricao,
         "S-1",
         "SC-1",
         "P6201",
         "S/CONSERTO",
         false,
         {"/4:Serial Cliente .: SC-1/2:RMX  | 8:700 | 17:NF.:  | 23:4321 | 33:PN CLIENTE.:  | 49:XY12345//2:NOTEBOOK/",
          "21:S/CONSERTO"},
         {"Nr Serie"}},
        {"a serial number", EtiquetaRmx::ProdutoOk, "S-9", "", "P6201", "OK", false, {"/4:Nr Serie .: S-9/"}, {}},
        {"a serial beginning with P is none",
         EtiquetaRmx::ProdutoOk,
         "P123",
         "",
         "P6201",
         "OK",
         false,
         {},
         {"Nr Serie", "P123"}},
        {"the 52S word of SEM REPARO",
         EtiquetaRmx::ProdutoRestricao,
         "",
         "",
         "P6201",
         "SEM REPARO",
         true,
         {"/21:CANCEL"},
         {"SEM REPARO"}},
        {"SEM REPARO for another customer",
         EtiquetaRmx::ProdutoRestricao,
         "",
         "",
         "P6201",
         "SEM REPARO",
         false,
         {"/21:SEM REPARO"},
         {}},
        {"the OK label has no status line",
         EtiquetaRmx::ProdutoOk,
         "",
         "",
         "P6201",
         "OK",
         true,
         {"/2:*P6201* | 18:XY12345/"},
         {"GOOD"}},
        {"no warranty",
         EtiquetaRmx::ProdutoSemGarantia,
         "",
         "",
         "P6201",
         "SEM GARANTIA",
         true,
         {"/4:RMX  | 10:700 | 19:NF.:  | 25:4321 | 35:PN CLIENTE.:  | 51:XY12345", "/28:GARANTIA NEGADA-SEM REPARO/"},
         {}},
        {"divergent repaired: the correct part number",
         EtiquetaRmx::ProdutoDivergenteOk,
         "S-1",
         "SC-1",
         "P6201",
         "DIVERGENTE",
         true,
         {"49:XY12345//40:PN CORRETO /", "18:QR54321", "/25:DIVERGENTE GOOD"},
         {"NOTEBOOK", "Serial"}},
        {"divergent repaired, another customer",
         EtiquetaRmx::ProdutoDivergenteOk,
         "",
         "",
         "P6201",
         "DIVERGENTE",
         false,
         {"/25:DIVERGENTE REPARADA"},
         {}},
        {"divergent not repaired",
         EtiquetaRmx::ProdutoDivergenteBad,
         "",
         "",
         "P6201",
         "DIVERGENTE",
         true,
         {"/2:NOTEBOOK/", "18:XY12345", "/25:DIVERGENTE SEM REPARO"},
         {}},
        {"no control number", EtiquetaRmx::ProdutoOk, "", "", "", "OK", false, {"14:**", "2:** | 18:XY12345"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novosDocumentos();
        // A fresh copy per case keeps the values of one case from reaching the next.
        UnidadeEtiquetaRmx u = base;
        u.SERIE = QString::fromLatin1(c.serie);
        u.SERIAL_CLIENTE = QString::fromLatin1(c.serialCliente);
        u.CTRLI = QString::fromLatin1(c.ctrli);
        // The braces give, in order, the customer text of the first line, the shipment number, the
        // item situation and the 52S customer flag. They come from the caller, so this function
        // can be tested without the screen.
        IMPRIMIR_ETIQUETA_PRODUTO_RMX(
            c.tipo, u, {QStringLiteral("CLIENTE 52S"), QStringLiteral("700"), QString::fromLatin1(c.situacao), c.ibm});
        // Stops the test here when nothing was printed, because the next lines read the last
        // document.
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        const Documento& d = impressoras.ultimo();
        const QString texto = tudo(d);
        for (const char* s : c.contem)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
        for (const char* s : c.naoContem)
            EXPECT_FALSE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
        // the control number twice as a barcode, or "**" as text in its place
        EXPECT_EQ(barras(d).size(), u.CTRLI.isEmpty() ? 0 : 2);
    }
    // the status word in heavy type
    novosDocumentos();
    IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoRestricao, base,
                                  {QString(), QStringLiteral("700"), QStringLiteral("SEM REPARO"), true});
    // A reference into the recorded document, to be used only until the next novosDocumentos,
    // which drops that document. The checks on it therefore come before the OK label is printed.
    const auto& pagina = impressoras.ultimo().paginas.at(0);
    // The row at linhas() is the empty one where the cursor stopped, so the status word, the last
    // thing printed, is one row above.
    const auto status = pagina.linha(pagina.linhas() - 1).at(0);
    EXPECT_EQ(status.texto, "CANCEL");
    EXPECT_EQ(status.fonte.nome, "Arial Black");
    EXPECT_EQ(status.fonte.tamanho, 14);
    EXPECT_TRUE(status.fonte.negrito);
    // an empty label text leaves the barcode alone on the first line
    EXPECT_EQ(pagina.texto(1), "14:*P6201*");
    // the OK label ends with the part number
    novosDocumentos();
    IMPRIMIR_ETIQUETA_PRODUTO_RMX(EtiquetaRmx::ProdutoOk, base,
                                  {QString(), QStringLiteral("700"), QStringLiteral("OK"), true});
    // Comparing the end of the text, and not just its content, proves that no status row follows
    // the part number on the OK label.
    EXPECT_TRUE(tudo(impressoras.ultimo()).endsWith(QStringLiteral("/2:*P6201* | 18:XY12345/")));
}

// ---------------------------------------------------------------------------------------------
// 52S and battery labels

TEST_F(ImpressaoRmx, The52SIdentifierTakesTheDivergentPartNumberOnlyForADivergentUnit)
{
    // barras is the complete code expected, including the star at either end. The label draws it
    // twice.
    struct Caso {
        const char* os;
        const char* situacao;
        const char* barras;
    };
    // The identifier is put together from the checklist line: "52S", the part number, the fixed
    // "BRCE", then year, week, type and sequence. For order 6201 that is 52S + XY12345 + BRCE + 23
    // + 05 + C + 0001. Only the exact word "DIVERGENTE" switches to PN_DIVERGE, and an empty one
    // becomes "DESCONHECIDO". When no live line is found the variable parts are empty and
    // "52SBRCE" remains.
    const Caso casos[] = {
        {"6201", "OK", "*52SXY12345BRCE2305C0001*"},
        {"6202", "DIVERGENTE", "*52SQR54321BRCE2305C0002*"},
        {"6203", "DIVERGENTE", "*52SDESCONHECIDOBRCE2305C0003*"},  // no divergent part number recorded
        {"6202", "divergente", "*52SXY12345BRCE2305C0002*"},
        {"6204", "OK", "*52SBRCE*"},  // no live checklist line
        {"", "OK", "*52SBRCE*"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.os) + " " + c.situacao);
        novosDocumentos();
        IMPRIMIR_ETIQUETA_52S_RMX(QString::fromLatin1(c.os), QString::fromLatin1(c.situacao));
        // A label is printed even for an order without a checklist line or for an empty order
        // number; the missing data does not suppress it.
        ASSERT_EQ(impressoras.documentos().size(), 1u);
        EXPECT_EQ(barras(impressoras.ultimo()),
                  QStringList({QString::fromLatin1(c.barras), QString::fromLatin1(c.barras)}));
    }
}

// Checks the two date texts first on plain values, then the reading of those values from the
// unit's records, and last the two printouts made from them.
TEST_F(ImpressaoRmx, ABatterysDatesFollowItsBornOnMonthAndChargePeriod)
{
    // carga is the first day of the born-on month and uso the last day of use, both written with
    // the month's name in Portuguese.
    struct Caso {
        const char* bod;
        long long prazo;
        const char* carga;
        const char* uso;
    };
    // A period of 8 counts the born-on month as the first, so it adds seven: month 5 gives 12,
    // December, and month 6 gives 13, January of the next year. The periods 12 and 24 add their
    // full number and end in the same month one or two years on. The day is the last one of the
    // month reached, 29 or 28 in February. An empty born-on month gives two empty texts.
    const Caso casos[] = {
        {"2023/05", 8, "01 MAIO 2023", "31 DEZEMBRO 2023"},
        {"2023/06", 8, "01 JUNHO 2023", "31 JANEIRO 2024"},
        {"2023/07", 8, "01 JULHO 2023", "29 FEVEREIRO 2024"},  // the leap year's last day
        {"2022/07", 8, "01 JULHO 2022", "28 FEVEREIRO 2023"},
        {"2023/05", 12, "01 MAIO 2023", "31 MAIO 2024"},
        {"2023/05", 24, "01 MAIO 2023", "31 MAIO 2025"},
        {"2023/04", 6, "01 ABRIL 2023", "30 ABRIL 2023"},  // another period keeps the month
        {"", 8, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bod) + " " + std::to_string(c.prazo));
        const BateriaRmx b{QString::fromLatin1(c.bod), c.prazo};
        // The expected text goes through fromUtf8 because month names may carry accents, which
        // fromLatin1 would turn into two wrong characters.
        EXPECT_EQ(TEXTO_CARGA_BATERIA_RMX(b), QString::fromUtf8(c.carga));
        EXPECT_EQ(TEXTO_USO_BATERIA_RMX(b), QString::fromUtf8(c.uso));
    }
    // as the unit's records give them: an empty period is 8 months; an order no longer live has none
    executar("UPDATE SIS_PRODUTO_SERVICO SET PRZ_CARGA = NULL");
    // The charge period has just been cleared in the table, so the 8 read here is the default and
    // not the value that SetUp stored.
    EXPECT_EQ(LER_BATERIA_RMX(QStringLiteral("6202")).BOD, "2023/05");
    EXPECT_EQ(LER_BATERIA_RMX(QStringLiteral("6202")).PRZ_CARGA, 8);
    EXPECT_EQ(LER_BATERIA_RMX(QStringLiteral("6204")).BOD, "");
    // Order 6201 is live but has no goods-in ticket, so this empty month has another cause than
    // that of 6204, which has a ticket and is not live.
    EXPECT_EQ(LER_BATERIA_RMX(QStringLiteral("6201")).BOD, "");

    // three copies of the label, then the born-on sheet of six cells
    IMPRIMIR_ETIQUETA_BATERIA_RMX(QStringLiteral("6204"));
    // The count of three needs no novosDocumentos before it, since the calls above only computed
    // or read values. The copies are separate documents.
    ASSERT_EQ(impressoras.documentos().size(), 3u);
    // Without data the captions are still printed, with empty rows where the dates would stand.
    for (const Documento& d : impressoras.documentos())
        EXPECT_EQ(tudo(d), QStringLiteral("/2: Data da Primeira Carga(BoD)///2:Usar Até a Data (Inclusive): /"));
    novosDocumentos();
    IMPRIMIR_ETIQUETA_BATERIA_BOD_RMX(QStringLiteral("6203"));
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    // This sheet is compared by rows and not as one joined text, because it is a drawn table whose
    // spaces are part of the layout.
    const QStringList l = linhas(impressoras.ultimo());
    const QString regua = QStringLiteral("2:") + QString(107, QLatin1Char('-'));
    const QString b = QStringLiteral("BORN-ON 2023/05");
    // Row 0 and two blank rows come before the first ruler, then three cells side by side and the
    // closing ruler.
    EXPECT_EQ(l.mid(0, 7),
              QStringList({"", "", "", regua, "2:|    " + b + "   |   " + b + "   |   " + b + "   |", regua, ""}));
    // The other three of the six cells. Their first cell has four spaces after the month where the
    // row above has three, so the two rows are different strings and have to be checked apart.
    EXPECT_TRUE(l.contains("2:|    " + b + "    |   " + b + "   |   " + b + "   |"));
}

// ---------------------------------------------------------------------------------------------
// The protocol sheets

FolhaEnvioRmx folha700(int unidades)
{
    // Builds a sheet with as many units as asked, numbered from order 6101 upwards, so the page
    // arithmetic can be tried at its limits without database rows.
    FolhaEnvioRmx f;
    f.RMX = QStringLiteral("700");
    f.DESTINATARIO = QStringLiteral("CLIENTE ALFA S/A");
    // Stays "2" whatever the number of units, because the sheet prints this caption as its total
    // and does not count the rows.
    f.QTD_IPRNF = QStringLiteral("2");
    f.NR_NFE = QStringLiteral("4321");
    f.DT_NFE = QStringLiteral("10/12/2026");
    f.TIPO_RMX = QStringLiteral("CLIENTE");
    f.NR_FISCAL = QStringLiteral("950");
    f.StDev = QStringLiteral("1");
    f.FC_DT_HR_EM_RMX = QStringLiteral("ANA - 10/12/2026 - 09:15:00");
    for (int i = 0; i < unidades; ++i) {
        QStringList l;
        // Creates the 37 columns, 0 to 36, before single ones are filled by index; assigning to a
        // column that is not there would be out of range.
        for (int c = 0; c < 37; ++c) l << QString();
        // The invoice number in column 1 decides whether the unit is printed at all, so it must be
        // filled for a normal unit.
        l[1] = QStringLiteral("4321");
        l[3] = QStringLiteral("NOTEBOOK");
        l[4] = QStringLiteral("XY12345");
        l[7] = QString::number(6101 + i);
        l[8] = QStringLiteral("S-") + QString::number(i + 1);
        l[9] = QStringLiteral("P00") + QString::number(6101 + i);
        l[13] = QStringLiteral("OK");
        f.linhas.push_back({l});
    }
    return f;
}

// The page footers of a document, as "text page".
QStringList rodapes(const Documento& d)
{
    // A footer is recognised by its version text. There is one per page, so the length of the
    // result is also the number of pages.
    QStringList r;
    for (const QString& l : linhas(d))
        if (l.contains(QStringLiteral("Versão.:1.01"))) {
            // Keeps the row's first text and drops the column number before its colon. The page
            // number is whatever follows "Pág .:", so the result reads like "REL_RMX_ENVIO_SERV
            // 1".
            const QString texto = l.section(QStringLiteral(" | "), 0, 0).section(QLatin1Char(':'), 1);
            r << texto + QLatin1Char(' ') + l.section(QStringLiteral("Pág .:"), 1).trimmed();
        }
    return r;
}

TEST_F(ImpressaoRmx, TheSendingProtocolListsTheUnitsAndPlacesItsClosingBlockByTheLineCount)
{
    // a tall sheet: the line count alone breaks the pages
    novosDocumentos(60000);
    RELATORIO_REL_RMX_ENVIO_SERV(folha700(2));
    const QString texto = tudo(impressoras.ultimo());
    // Numbers are padded with zeros on paper: invoice 4321 comes out with nine digits and order
    // 6101 with six. The unit's row is checked with its column positions, so a shifted column
    // fails as well.
    for (const char* s :
         {"RMX - SERVIÇO -  >>>>>>  700", "Cliente >>.:CLIENTE ALFA S/A", "Nota Fiscal : 000004321-10/12/2026",
          "Tipo de RMX >>.:CLIENTE", "Nr Fiscal .:", "12:950", "StDev >>.:1-DEVOLUÇÃO MATERIAL REPARADO (GOOD-OK) ",
          "RMX .:700  Cliente .:CLIENTE ALFA S/A    Qtde Items .: 2",
          "1: 1  | 6:006101 | 15:NOTEBOOK | 65:XY12345 | 85:P006101 | 95:S-1 | 122:OK | 142:------",
          "20:Total De Items >> 2", "Certifique A SITUAÇÃO DO PRODUTO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    EXPECT_EQ(rodapes(impressoras.ultimo()), QStringList{QStringLiteral("REL_RMX_ENVIO_SERV 1")});

    struct Caso {
        int unidades;
        QStringList rodapes;
    };
    // The first footer tells why its page ended. Up to 56 units, list and closing block fit on one
    // page. From 57 to 66 the units still fit but the closing block moves to page 2, and the first
    // footer reads RMX_ENVIO_SERV. With 67 the list itself breaks and the first footer reads
    // RMX_ENVIO. The cases sit on both sides of the two limits.
    const Caso casos[] = {
        {56, {QStringLiteral("REL_RMX_ENVIO_SERV 1")}},
        {57, {QStringLiteral("RMX_ENVIO_SERV 1"), QStringLiteral("REL_RMX_ENVIO_SERV 2")}},
        {66, {QStringLiteral("RMX_ENVIO_SERV 1"), QStringLiteral("REL_RMX_ENVIO_SERV 2")}},
        {67, {QStringLiteral("RMX_ENVIO 1"), QStringLiteral("REL_RMX_ENVIO_SERV 2")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidades);
        // The tall page is set again for each case, as the clearing of the documents comes first
        // in that helper. On a normal height the sheet could break before the line count does.
        novosDocumentos(60000);
        RELATORIO_REL_RMX_ENVIO_SERV(folha700(c.unidades));
        const Documento& d = impressoras.ultimo();
        EXPECT_EQ(rodapes(d), c.rodapes);
        // the 67th unit opens the second page under the column headings again
        if (c.unidades == 67) {
            const QStringList l = linhas(d);
            const int quebra = static_cast<int>(l.indexOf(QStringLiteral("#")));
            // indexOf gives -1 when there is no second page; stopping here keeps the reads after
            // it from using a meaningless position.
            ASSERT_GT(quebra, 0);
            // The entry right after "#" is the empty row 0 of the new page. The headings follow at
            // +2, their rule at +3 and the first unit at +4.
            EXPECT_TRUE(l[quebra + 2].startsWith(QStringLiteral("1:Item"))) << l[quebra + 2].toStdString();
            EXPECT_TRUE(l[quebra + 3].startsWith(QStringLiteral("1:---"))) << l[quebra + 3].toStdString();
            EXPECT_TRUE(l[quebra + 4].startsWith(QStringLiteral("1: 67 "))) << l[quebra + 4].toStdString();
            const auto linha66 =
                std::find_if(l.begin(), l.end(), [](const QString& x) { return x.startsWith("1: 66 "); });
            // If unit 66 were missing, the search would return the end of the list, which lies
            // beyond the break, and this check would fail as it does for a unit on the wrong page.
            EXPECT_LT(linha66 - l.begin(), quebra);
        }
    }

    // a unit without an invoice is numbered, not printed; both totals are the caption's
    novosDocumentos(60000);
    FolhaEnvioRmx f = folha700(3);
    // Index 1 is the second unit, order 6102, since this list counts from 0.
    f.linhas[1].definir(1, QString());
    // A value that is neither the number of rows, 3, nor the number of printed units, 2, so the
    // two totals checked below can only come from this caption.
    f.QTD_IPRNF = QStringLiteral("9");
    RELATORIO_REL_RMX_ENVIO_SERV(f);
    const QString t2 = tudo(impressoras.ultimo());
    EXPECT_TRUE(t2.contains(QStringLiteral("1: 1  | 6:006101")));
    EXPECT_FALSE(t2.contains(QStringLiteral("006102")));
    // The third unit keeps number 3 although just two are printed, so the numbers on paper still
    // agree with the rows of the grid.
    EXPECT_TRUE(t2.contains(QStringLiteral("1: 3  | 6:006103")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Qtde Items .: 9")));
    EXPECT_TRUE(t2.contains(QStringLiteral("Total De Items >> 9")));
}

TEST(FolhasRmx, TheFiscalTextAndTheReturnTypeLineByTheirRules)
{
    struct Caso {
        const char* tfc;
        const char* ordem;
        const char* fatura;
        const char* texto;
    };
    // The purchase order is shown for "FOC" only, while the billing number is shown for both kinds
    // whenever it is filled. An empty part is left out with its caption, so the shortest text is
    // the fiscal number alone.
    const Caso casos[] = {
        {"FOC", "OC-A", "62", "950   NR FAT.: 62  ORDEM DE COMPRA .: OC-A"},
        {"FOC", "OC-A", "", "950   ORDEM DE COMPRA .: OC-A"},
        {"FOC", "", "62", "950   NR FAT.: 62"},
        {"FAP", "OC-A", "62", "950   NR FAT.: 62"},
        {"FAP", "OC-A", "", "950"},
    };
    for (const Caso& c : casos) {
        // Starts from an empty sheet, which shows that the text depends on no more than the four
        // fields set here.
        FolhaEnvioRmx f;
        f.NR_FISCAL = QStringLiteral("950");
        f.TFC = QString::fromLatin1(c.tfc);
        f.ORDEMCOMPRA = QString::fromLatin1(c.ordem);
        f.NR_FAT = QString::fromLatin1(c.fatura);
        EXPECT_EQ(TEXTO_NR_FISCAL_RMX(f), QString::fromLatin1(c.texto)) << c.tfc << c.ordem << c.fatura;
    }
    EXPECT_EQ(LINHA_STDEV_RMX(QStringLiteral("10")),
              QStringLiteral("StDev >>.:10-DEVOLUÇÃO MATERIAL S/CONSERTO (BAD-CLI) "));
    // The character between GOOD and GAR is the dash U+2013 and not a hyphen. It is written by its
    // code because the two look alike in the source, and the comparison would fail with the wrong
    // one.
    EXPECT_EQ(
        LINHA_STDEV_RMX(QStringLiteral("4")),
        QStringLiteral("StDev >>.:4-DEVOLUÇÃO MATERIAL EM GARANTIA -(GOOD") + QChar(0x2013) + QStringLiteral("GAR) "));
    EXPECT_EQ(LINHA_STDEV_RMX(QStringLiteral("12")),
              QStringLiteral("StDev >>.:12-DEVOLUÇÃO MATERIAL-GARANTIA NEGADA-(SEM GARANTIA)"));
    // The code is compared as text, neither trimmed nor read as a number: "010" and " 10" are not
    // "10". Codes outside 1 to 12 give an empty line.
    for (const char* s : {"010", " 10", "", "0", "13"}) EXPECT_EQ(LINHA_STDEV_RMX(QString::fromLatin1(s)), "") << s;
}

// A name, a part number and an item situation longer than their columns: each is cut at its
// column, and the cut marked, on the sending protocol and on the remittance's short layout.
TEST_F(ImpressaoRmx, ATooLongValueIsCutAtItsColumnWithTheMark)
{
    // The lengths are chosen beyond the columns: the name has 48 characters for 37 places, the
    // part number 31 for 25, and the situation "DIVERGENTE DE PN" 16 for 12.
    const QString nome = QStringLiteral("NOTEBOOK EMPRESARIAL QUATORZE POLEGADAS COM DOCA");
    const QString pn = QStringLiteral("PN-CLIENTE-XY-1234567890-ABCDEF");
    FolhaEnvioRmx f = folha700(1);
    f.linhas[0].definir(3, nome);
    f.linhas[0].definir(4, pn);
    f.linhas[0].definir(13, QStringLiteral("DIVERGENTE DE PN"));
    RELATORIO_REL_RMX_ENVIO_SERV(f);
    // Looks up the row in the last document at the time of the call, so the same helper serves
    // both sheets. It returns an empty string when no row contains the key.
    const auto linhaDe = [this](const char* os) {
        for (const QString& l : linhas(impressoras.ultimo()))
            if (l.contains(QString::fromLatin1(os))) return l;
        return QString();
    };
    const QString linha = linhaDe("6:006101");
    // The arguments are the printed row, the column, the full value and the column's width. An
    // empty result means that the cut and its mark are as they should be, and any other text would
    // say what was found.
    EXPECT_EQ(corteSemMarca(linha, 15, nome, 37), QString());
    EXPECT_EQ(corteSemMarca(linha, 65, pn, 25), QString());
    EXPECT_EQ(corteSemMarca(linha, 122, QStringLiteral("DIVERGENTE DE PN"), 12), QString());

    novosDocumentos();
    FolhaEnvioRmx r;
    r.RMX = QStringLiteral("730");
    r.TIPO_RMX = QStringLiteral("REMESSA");
    // The remittance uses a short row of eight cells in place of the 37 columns: the name and part
    // number are still in cells 3 and 4, but order, control number and serial move to 5, 6 and 7.
    r.linhas.push_back({{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10"), nome, pn,
                         QStringLiteral("6260"), QStringLiteral("P006260"), QStringLiteral("SN-0")}});
    DOCIMPR_RMX_RMT(r);
    const QString curta = linhaDe("6:006260");
    EXPECT_EQ(corteSemMarca(curta, 15, nome, 37), QString());
    EXPECT_EQ(corteSemMarca(curta, 65, pn, 25), QString());
}

TEST_F(ImpressaoRmx, TheRemittanceReprintListsTheShortLayoutsUnitsWithTheirPacking)
{
    FolhaEnvioRmx f;
    f.RMX = QStringLiteral("730");
    f.DESTINATARIO = QStringLiteral("OFICINA BETA");
    // The caption is printed as the total volume of this sheet, see "Qtde de Volume Total >> 3"
    // below, while QTD_VOL gives the grouped volume.
    f.QTD_IPRNF = QStringLiteral("3");
    f.TIPO_RMX = QStringLiteral("REMESSA");
    f.NR_FISCAL = QStringLiteral("960");
    f.IDtEMB = QStringLiteral("2");
    f.TIPO_EMB = QStringLiteral("02-AGRUPADA");
    f.QTD_VOL = QStringLiteral("1");
    for (int i = 0; i < 3; ++i)
        f.linhas.push_back({{QString::number(i + 1), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("MODULO"),
                             QStringLiteral("PN-B1"), QString::number(6260 + i),
                             QStringLiteral("P00626") + QString::number(i), QStringLiteral("SN-") + QString::number(i)}});
    DOCIMPR_RMX_RMT(f);
    const QString texto = tudo(impressoras.ultimo());
    // Some fragments run across a "/" on purpose: they show that unit 2 follows unit 1 directly
    // and that the closing text comes right after the last unit. Control number and serial stand
    // at columns 93 and 103 here, not at 85 and 95 as on the sending protocol.
    for (const char* s : {"RMX - REMESSA P/FORNECEDOR -  >>>>>>  730", "Fornecedor >>.:OFICINA BETA", "Nr Fiscal .:960",
                          "1: 1  | 6:006260 | 15:MODULO | 65:PN-B1 | 93:P006260 | 103:SN-0/1: 2  | 6:006261",
                          "1: 3  | 6:006262 | 15:MODULO | 65:PN-B1 | 93:P006262 | 103:SN-2/1:Conferir",
                          "Tipo de Embalagem >>.:02-AGRUPADA", "Qtde de Volume Total >> 3",
                          "Qtde de Volume Agrupado>> 1", "Certifique se o Produto esta Correto"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    // These two texts belong to the sending protocol; their absence shows that the remittance has
    // its own closing block and heading.
    EXPECT_FALSE(texto.contains(QStringLiteral("Total De Items")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Nota Fiscal :")));
    EXPECT_EQ(rodapes(impressoras.ultimo()), QStringList{QStringLiteral("DIP-0010-RMX_RMT 1")});

    novosDocumentos();
    // Only the packing kind changes; TIPO_EMB keeps its text. The packing line must vanish because
    // of the kind and not for want of a text to print.
    f.IDtEMB = QStringLiteral("1");
    DOCIMPR_RMX_RMT(f);
    EXPECT_FALSE(tudo(impressoras.ultimo()).contains(QStringLiteral("Tipo de Embalagem")));
}

// ---------------------------------------------------------------------------------------------
// A shown protocol: its stored items and its reprints

// Protocol 700 of customer 300 (kind 1, status 470), concluded with pre-invoice 950 and billing
// 62: two units (6101, 6102) and two stored items, the first of product 7001 (two customer part
// numbers in the register, quantity 2), the second of a product not in the register.
class ReimpressaoRmx : public ImpressaoRmx {
protected:
    void SetUp() override
    {
        ImpressaoRmx::SetUp();
        executar("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'ANA')");
        executar("INSERT INTO DEREC_RMX_IDTIPO (IDtRMX, TIPO_RMX) VALUES (1, 'CLIENTE')");
        executar(
            "INSERT INTO DEREC_RMX (RMX, IDtRMX, DT_EM, HR_EM, CUS, SPS, SIT_REG) VALUES "
            "(700, 1, '2026-12-10', '09:15:00', 7, 470, 'E')");
        // This row ties protocol 700 to pre-invoice 950, and the row of fatlog_fatfiscal further
        // down ties 950 to billing 62. The protocol itself stores neither number.
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (700, 950, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, PRNF, OFE, IDtRS, CRS, CNOP, vTotProd, vTotNF, SPS, SIT_REG) "
            "VALUES (950, 7, '35', 1, 300, 16, 300, 300, 470, 'E')");
        executar("INSERT INTO fatlog_fatfiscal (NR_FISCAL, NR_FAT) VALUES (950, 62)");
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
            "(6101, 7001, 'P006101', 'SN-1', 'E'), (6102, 7001, 'P006102', 'SN-2', 'E')");
        executar(
            "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, OS_ADECLI, OS_UTIL, NR_NFE, DT_NFE, CODPROD, PN_CLIENTE, "
            "SIT_ITEM, SPS, SIT_REG) VALUES (700, 1, 6101, 6101, 4321, '2026-12-10', 7001, 'XY12345', 'OK', 470, 'E'), "
            "(700, 2, 6102, 6102, 4321, '2026-12-10', 7001, 'XY12345', 'OK', 470, 'E')");
        executar("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (7001, 'NB-100', 'NOTEBOOK 100')");
        // Two part numbers for one product are there to expose a join on this register, which
        // would list the first stored item twice.
        executar("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (7001, 'PN-A'), (7001, 'PN-B')");
        // The second item has no unit price and no product value, and its product 7999 is not in
        // the register, so it must still be listed with empty cells. The row of protocol 701 must
        // not appear when 700 is shown.
        executar(
            "INSERT INTO DEREC_RMX_ARQPEDIDO (RMX, Item, CODPROD, PN_CLIENTE, qCom, vUnCom, vProd, vNF, CFOP) VALUES "
            "(700, '1', '7001', 'XY12345', 2, 12.5, 1234.5, 1234.5, '5916'), "
            "(700, '2', '7999', 'ZZ-9', 1, NULL, NULL, 10, '5916'), (701, '1', '7001', 'XY12345', 5, 1, 5, 5, '5916')");
    }

    FATLOG_FRMFATSERV_RMX& mostrar(const char* processo)
    {
        // Follows the user's path to a stored protocol: the reprint entry of the menu, the process
        // chosen in the list, then the protocol number confirmed with Enter. The process has to be
        // chosen first, as it decides what the reprint button will print.
        FATLOG_FRMFATSERV_RMX& t = abrir();
        menus.escolher(QStringLiteral("MNU_RMX"), QStringLiteral("MNU_RMX_REIMPRIMIR"));
        clicarFundo(t, 2);
        escolherTexto(t, QStringLiteral("CMBSEL"), QString::fromUtf8(processo));
        digitar(t, QStringLiteral("TXTRMX"), QStringLiteral("700"));
        teclar(t, QStringLiteral("TXTRMX"), 13);
        return t;
    }
};

TEST_F(ReimpressaoRmx, AShownProtocolListsItsStoredItemsOneRowEach)
{
    FATLOG_FRMFATSERV_RMX& t = mostrar("3382-REIMPRIMIR ETIQUETAS RMX");
    // Three rows are the heading and the two stored items; a fourth would mean that the two
    // registered part numbers had doubled the first item.
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 0), "1");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 2), "NB-100");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), "XY12345");  // the item's own part number
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 5), "2");
    // Prices show four decimals and values two, with a decimal comma and a point for thousands:
    // 12.5 becomes "12,5000" and 1234.5 becomes "1.234,50".
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 10), "12,5000");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 11), "1.234,50");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(2, 0), "2");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(2, 2), "");  // a product not in the register
    // A missing value leaves the cell empty and is not shown as zero.
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(2, 11), "");
    EXPECT_EQ(t.legenda("LBLITEMS"), "2");
    // The sum of the quantities, 2 + 1, whereas LBLITEMS above counts the rows.
    EXPECT_EQ(t.legenda("LBLQTD_IPRNF"), "3");

    // items in number order, item 10 after 9; a quantity of none adds nothing
    executar(
        "INSERT INTO DEREC_RMX_ARQPEDIDO (RMX, Item, CODPROD, qCom) VALUES (702, '10', '7001', 1), "
        "(702, '9', '7001', 2.5), (702, '1', '7001', NULL)");
    const ItensProtocoloRmx i = LER_ITENS_PROTOCOLO_RMX(702);
    ASSERT_EQ(i.linhas.size(), 3u);
    // The three numbers joined give 1, 9, 10. The column holds text, and an order by text would
    // put 10 before 9 and give "1109".
    EXPECT_EQ(i.linhas[0].celula(0) + i.linhas[1].celula(0) + i.linhas[2].celula(0), "1910");
    EXPECT_EQ(i.unidades, 3);  // 2,5 rounds to the even 2, then 2 + 1
}

TEST_F(ReimpressaoRmx, TheReprintPrintsTheLabelsOrTheSheetOfTheShownProtocolOnItsRolesPrinter)
{
    // Messages are matched against the whole text, so these strings repeat the screen's wording
    // letter by letter, spelling included.
    const QString etiquetas = QStringLiteral(
        "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE "
        "ETIQUETA - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA");
    const QString protocolo = QStringLiteral(
        "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
        "IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
        "PROTOCOLO RMX");
    const QString tituloProtocolo = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");

    // the labels: one product label per unit on the label printer
    {
        FATLOG_FRMFATSERV_RMX& t = mostrar("3382-REIMPRIMIR ETIQUETAS RMX");
        ASSERT_TRUE(t.BTREIMPRIMIR->isVisibleTo(&t));
        // Two messages are queued in the order in which they appear: the question, then the report
        // of success after the printing.
        mensagens.esperar(etiquetas, SIM_NAO, TITULO_ETIQUETA_RMX, RESP_SIM);
        mensagens.esperar(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
        clicar(t, QStringLiteral("BTREIMPRIMIR"));
        EXPECT_TRUE(mensagens.consumido());
        // Two units give two documents; this protocol's customer gets no 52S labels, so the
        // product labels are all there is.
        ASSERT_EQ(impressoras.documentos().size(), 2u);
        for (const Documento& d : impressoras.documentos()) EXPECT_EQ(d.impressora, "ZEBRA-EXP");
        EXPECT_TRUE(tudo(impressoras.documentos()[0]).contains(QStringLiteral("8:700 | 17:NF.:  | 23:4321")))
            << tudo(impressoras.documentos()[0]).toStdString();
        EXPECT_EQ(barras(impressoras.documentos()[1]).value(0), "*P006102*");
        // The screen returns to its starting state after a reprint, ready for another process.
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        EXPECT_EQ(t.legenda("LBLSEMANA"), "");  // the printer's name is not kept in a label of the shipment
        clicar(t, QStringLiteral("BTSAIR"));
    }
    // the sheet on the report printer; No prints nothing
    for (const int resposta : {RESP_SIM, RESP_NAO}) {
        novosDocumentos();
        FATLOG_FRMFATSERV_RMX& t = mostrar("3381-REIMPRIMIR PROTOCOLO RMX");
        mensagens.esperar(protocolo, SIM_NAO, tituloProtocolo, resposta);
        // The success message is expected only after a yes. After a no the queue holds just the
        // question.
        if (resposta == RESP_SIM) mensagens.esperar(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
        clicar(t, QStringLiteral("BTREIMPRIMIR"));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.legenda("LBLPROCESSO"), "INICIAR");
        // The button disappears after either answer, so the protocol has to be shown again before
        // it can be reprinted.
        EXPECT_FALSE(t.BTREIMPRIMIR->isVisibleTo(&t));
        if (resposta == RESP_SIM) {
            ASSERT_EQ(impressoras.documentos().size(), 1u);
            EXPECT_EQ(impressoras.ultimo().impressora, "LASER-DEREC");
            const QString texto = tudo(impressoras.ultimo());
            EXPECT_TRUE(texto.contains(QStringLiteral("RMX - SERVIÇO -  >>>>>>  700"))) << texto.toStdString();
            // The total is the quantity of the stored items, 2 + 1, and not the two units listed
            // on the sheet.
            EXPECT_TRUE(texto.contains(QStringLiteral("Qtde Items .: 3")));
            EXPECT_TRUE(texto.contains(QStringLiteral("6:006101")));
        } else {
            EXPECT_TRUE(impressoras.documentos().empty());
        }
        clicar(t, QStringLiteral("BTSAIR"));
    }
    // a remittance's sheet for kind 3; a kind without a sheet reports nothing
    for (const char* tipo : {"3", "5"}) {
        novosDocumentos();
        FATLOG_FRMFATSERV_RMX& t = mostrar("3381-REIMPRIMIR PROTOCOLO RMX");
        // The kind is overwritten in the label of the shown screen while the database still says
        // 1, which proves that the reprint picks its sheet by what the screen holds.
        t.LBLIDtRMX->setText(QString::fromLatin1(tipo));
        mensagens.esperar(protocolo, SIM_NAO, tituloProtocolo, RESP_SIM);
        if (QLatin1String(tipo) == QLatin1String("3"))
            mensagens.esperar(QStringLiteral("RELATORIO REIMPRESSO COM SUCESSO"));
        clicar(t, QStringLiteral("BTREIMPRIMIR"));
        // For kind 5 no second message was queued, so the question is the only one expected: it is
        // asked as usual, and the missing sheet passes without a report.
        EXPECT_TRUE(mensagens.consumido()) << tipo;
        if (QLatin1String(tipo) == QLatin1String("3")) {
            ASSERT_EQ(impressoras.documentos().size(), 1u);
            EXPECT_TRUE(
                tudo(impressoras.ultimo()).contains(QStringLiteral("RMX - REMESSA P/FORNECEDOR -  >>>>>>  700")));
        } else {
            EXPECT_TRUE(impressoras.documentos().empty());
        }
        clicar(t, QStringLiteral("BTSAIR"));
    }
}

// Every printout shows the busy notice from its first output to its end: each label and the
// protocol of a shipment tell it once each, and none stays on once the printing has ended (also
// when a document fails).
TEST_F(ImpressaoRmx, EachPrintoutTellsTheBusyNoticeFromItsFirstOutputToItsEnd)
{
    QStringList avisos;
    // The handler is global and writes to a local list, so it must be removed before the test
    // ends, which the last line does. "+" marks the notice going on and "-" going off.
    db::definirAvisoEspera([&avisos](bool ocupado) { avisos << (ocupado ? "+" : "-"); });
    FATLOG_FRMFATSERV_RMX& t = comUnidades();
    avisos.clear();  // the screen's start: its reads and its usage row, each busy as every statement is
    // This situation gives one label per unit and no battery question, so no answer needs to be
    // queued for the run.
    t.CMBSITITEM->setTextValue(QStringLiteral("SEM GARANTIA"));
    t.IMPRESSAO_ETIQUETA();
    EXPECT_EQ(avisos.join(QString()), "+-");  // the labels of the units, one batch, keep it up together
    avisos.clear();
    t.RELATORIO_REL_RMX_ENVIO_SERV();
    // The list was emptied in between, so this "+-" belongs to the sheet alone. An extra pair
    // would mean that the notice went off and on again during the printing.
    EXPECT_EQ(avisos.join(QString()), "+-");
    avisos.clear();
    // a document that fails on a new page still ends the notice
    impressoras.falharNovaPagina();
    // The remaining checks drive the printer object directly, because the failure has to come at
    // one exact point, the change of page.
    auto& p = impressao::Printer();
    p.Print({"A"});
    EXPECT_THROW(p.NewPage(), plataforma::ErroExecucao);
    // Ending the document after the failure must not throw, and it is this call that completes the
    // pair: the text printed before switched the notice on.
    EXPECT_NO_THROW(p.EndDoc());
    EXPECT_EQ(avisos.join(QString()), "+-");
    // The simulated failure stays on until it is taken back, so it is switched off before the test
    // ends.
    impressoras.falharNovaPagina(false);
    db::definirAvisoEspera(nullptr);
}

}  // namespace
