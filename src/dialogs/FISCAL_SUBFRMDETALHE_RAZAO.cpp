// The fiscal party detail's frame: its controls, its start, the recognition of the screen that
// opened it, the registration status strip, the address check boxes and the exit.

#include "FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "codigos.h"

#include "services/consultas_gerais.h"
#include "services/status_fluxo.h"

#include "core/consultas.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

// The markers of the screens that open the detail: the screen whose labels it copies, whether
// the party shown is the installation's own company (type 10) rather than the caller's party,
// and the caller's label that holds the NF-e number (none: the numbers are not copied). The
// last five name callers this system does not have: they read the screen that handed itself
// over, when one did.
struct Chamador {
    // Compared with the text of LBLENTRFORM through fromUtf8, because some markers carry accented
    // letters. The match is exact, so spaces, hyphens and letter case all count.
    const char* marcador;
    // Never null: IDENTIFICAR_OUTROFORMULARIO reads its first character to choose between looking
    // the screen up by name and taking the opener that was handed over.
    const char* tela;
    // True takes code and type from the installation's own data (G_CRS_EMPRESA, IDTRS_EMPRESA);
    // false copies LBLCRS and LBLIDtRS from the caller.
    bool empresa;
    // The name differs by caller (LBLNR_DF or LBLNR_NFE), but the value lands in this screen's
    // LBLNR_DF either way. With null, the two number labels stay hidden as criarControles left
    // them.
    const char* rotuloNrDf;
};
// The company flag follows the direction of the document. On an own outgoing NF-e the company is
// the emitter, so the DESTINATARIO row has false and the EMITENTE row true; on an own incoming one
// the two are reversed. A new caller needs one row per party it can open.
const Chamador CHAMADORES[] = {
    {"DESTINATARIO-NFe PROPRIO-SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", false, "LBLNR_DF"},
    {"EMITENTE-NFe PROPRIO-SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", true, "LBLNR_DF"},
    {"DESTINATARIO-NFe PROPRIO-ENTRADA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", true, "LBLNR_DF"},
    {"EMITENTE-NFe PROPRIO-ENTRADA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", false, "LBLNR_DF"},
    {"DESTINATARIO-NFe TERCEIRO-DESTINATARIO", "FISCAL_SUBFRMNFe_TERCEIRO", true, "LBLNR_DF"},
    {"EMITENTE-NFe TERCEIRO-EMITENTE", "FISCAL_SUBFRMNFe_TERCEIRO", false, "LBLNR_DF"},
    {"RAZAO SOCIAL-LANÇAMENTO", "", false, nullptr},
    {"EMITENTE-CTRLP ENTRADA", "", false, "LBLNR_NFE"},
    {"DESTINATARIO-CTRLP ENTRADA", "", true, "LBLNR_NFE"},
    {"EMISSÃO DA NFe-Destinatario", "", false, "LBLNR_DF"},
    {"EMISSÃO DA NFe-Emitente", "", true, "LBLNR_DF"},
};

}  // namespace

FISCAL_SUBFRMDETALHE_RAZAO::FISCAL_SUBFRMDETALHE_RAZAO() : TelaProcesso(QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO"))
{
    setWindowTitle(QStringLiteral("DADOS DA RAZAO SOCIAL"));
    // Form_Load passes the same 11160 by 8400 to centralizar, so a change of size has to be made
    // in both places.
    setFixedSize(px(11160), px(8400));
    // Has to run before the handlers are attached: BTSAIR and the two check boxes get their
    // objects in here, and the lines below dereference them.
    criarControles();
    BTSAIR->Click = [this] { BtSair_Click(); };
    CHKEND_ENTREGAIGUAL->Click = [this] { CHKEND_ENTREGAIGUAL_Click(); };
    CHKEND_FATIGUAL->Click = [this] { CHKEND_FATIGUAL_Click(); };
}

// Builds the controls in two ways. Those needed at once are kept from criar or rotulo directly;
// those laid out in bulk by campos are created by name alone, and the ones the code needs are
// looked up by that name near the end. A lookup therefore has to come after the campos call that
// creates its control.
void FISCAL_SUBFRMDETALHE_RAZAO::criarControles()
{
    auto rotulo = [this](const char* nome, const QString& texto, int x, int y, int l, QWidget* pai = nullptr) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), x, y, l, 285, pai);
        r->setText(texto);
        return r;
    };
    // A value control under its caption ("LBLM" and the rest of its name).
    auto campo = [this](QWidget* pai, const char* nome, const char* legenda, int x, int y, int l) -> QWidget* {
        // The caption's name comes from the value's name without its three-letter prefix: "LBLCEP"
        // gives "LBLMCEP" and "TXTNUMERO" gives "LBLMNUMERO".
        const QString n = QString::fromLatin1(nome);
        QString m = QStringLiteral("LBLM") + n.mid(3);
        // Two values that differ only in prefix would share a caption name. CMBCOMPLEMENTO takes
        // "LBLMCOMPLEMENTO" first, so TXTCOMPLEMENTO gets "LBLMCOMPLEMENTO_". One underscore is
        // added once, so a third control with the same ending would collide again.
        if (temControle(m)) m += QStringLiteral("_");
        criar<Rotulo>(m, x, y, l, 240, pai)->setText(QString::fromUtf8(legenda));
        QWidget* w = nullptr;
        // The prefix decides the control's class, and the test is case-sensitive. Names such as
        // "LblDtCadastro" match none of the three and become framed labels, like the "LBL" ones.
        // The value sits 250 below the caption's top, which clears the caption's height of 240.
        if (n.startsWith(QLatin1String("TXT"))) {
            auto* t = criar<CaixaTexto>(n, x, y + 250, l, 315, pai);
            t->setReadOnly(true);
            w = t;
        } else if (n.startsWith(QLatin1String("CMB"))) {
            w = criar<Combo>(n, x, y + 250, l, 315, pai);
        } else if (n.startsWith(QLatin1String("MSK"))) {
            auto* m2 = criar<MascaraEdicao>(n, x, y + 250, l, 315, pai);
            m2->setReadOnly(true);
            w = m2;
        } else {
            auto* r = criar<Rotulo>(n, x, y + 250, l, 285, pai);
            r->setFrameShape(QFrame::StyledPanel);
            w = r;
        }
        return w;
    };
    // Value controls laid out three (or four) to a line from the top of a page.
    auto campos = [&](QWidget* pai, int y0, std::initializer_list<std::pair<const char*, const char*>> lista,
                      int porLinha = 3) {
        // Width of one column, of which 120 is left as the gap. Three to a line give 3480 and
        // controls 3360 wide; four give 2610 and controls 2490 wide.
        const int largura = 10440 / porLinha;
        int i = 0;
        for (auto [nome, legenda] : lista) {
            // The remainder picks the column and the quotient the row. With three to a line and y0
            // = 120, the fifth entry (i = 4) lands at x = 120 + 1 * 3480 = 3600 and y = 120 + 1 *
            // 600 = 720. Reordering a list therefore moves its fields on the page.
            campo(pai, nome, legenda, 120 + (i % porLinha) * largura, y0 + (i / porLinha) * 600, largura - 120);
            ++i;
        }
    };

    // --- the party and the document it belongs to
    rotulo("LBLMCRS", QStringLiteral("CODIGO .:"), 120, 120, 1000);
    LBLCRS = rotulo("LBLCRS", {}, 1140, 120, 1200);
    LBLRAZAO_SOCIAL = rotulo("LBLRAZAO_SOCIAL", {}, 2460, 120, 8580);
    LBLRAZAO_SOCIAL->setFontBold(true);
    rotulo("LBLMNR_FISCAL", QStringLiteral("NR FISCAL .:"), 120, 480, 1200);
    LBLNR_FISCAL = rotulo("LBLNR_FISCAL", {}, 1340, 480, 1500);
    rotulo("LBLMNR_DF", QStringLiteral("NOTA FISCAL .:"), 3000, 480, 1400);
    LBLNR_DF = rotulo("LBLNR_DF", {}, 4420, 480, 1500);
    // Both numbers start hidden; IDENTIFICAR_OUTROFORMULARIO shows them when the caller's row
    // names a label for the document number.
    LBLNR_FISCAL->hide();
    LBLNR_DF->hide();

    // --- the registration status and its strip of sectors
    LBLSTATUSMERIDANO = rotulo("LBLSTATUSMERIDANO", {}, 120, 840, 6000);
    LBLSTATUSPARADO = rotulo("LBLSTATUSPARADO", {}, 6240, 840, 4800);
    for (Rotulo* r : {LBLSTATUSMERIDANO, LBLSTATUSPARADO}) {
        r->setFontBold(true);
        r->setFontSize(9.75);
    }
    // Pairs the address of a member with its control name, so the loop can both create the label
    // and store it. The order must match setores, which is read with the same index, and the array
    // in MOSTRAR_STATUS_RAZAO.
    const std::pair<Rotulo**, const char*> faixa[] = {
        {&LBLMS_RESTRICAO, "LBLMS_RESTRICAO"}, {&LBLMS_BASICO, "LBLMS_BASICO"},
        {&LBLMS_FISCAL, "LBLMS_FISCAL"},       {&LBLMS_FIN, "LBLMS_FIN"},
        {&LBLMS_SERVICO, "LBLMS_SERVICO"},     {&LBLMS_COMERCIO, "LBLMS_COMERCIO"},
        {&LBLMS_MARKETING, "LBLMS_MARKETING"}, {&LBLMS_RELACIONAMENTO, "LBLMS_RELACIONAMENTO"}};
    const char* setores[] = {"RESTRIÇÃO", "BASICO",   "FISCAL",    "FINANCEIRO",
                             "SERVIÇO",   "COMERCIO", "MARKETING", "RELACIONAMENTO"};
    for (int i = 0; i < 8; ++i) {
        // Eight labels 1300 wide at steps of 1360: the last starts at 120 + 7 * 1360 = 9640 and
        // ends at 10940, inside the form's 11160. A ninth would not fit.
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(faixa[i].second), 120 + i * 1360, 1200, 1300, 240);
        r->setBackColor(COR_DESENHO);
        r->setToolTip(QString::fromUtf8(setores[i]));
        *faixa[i].first = r;
    }

    // --- the record on three tabs
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 10920, 6120);
    TABGERAL->criarAbas({QStringLiteral("Dados"), QStringLiteral("Endereço"), QStringLiteral("Outras Informaçoes")});
    QWidget* dados = TABGERAL->pagina(0);
    // Twelve fields make four rows, the last starting at 1920 and ending at 2455. The document
    // fields below begin at 2600, so a thirteenth entry, starting at 2520, would run into them.
    campos(dados, 120,
           {{"LBLIDcRS", "CODIGO CADASTRO"},
            {"LBLCADASTRO", "CADASTRO"},
            {"LBLTIPO_RS", "TIPO DE RAZAO SOCIAL"},
            {"LBLCMZ", "CODIGO MATRIZ"},
            {"LBLFANTASIA", "NOME FANTASIA"},
            {"LBLETIQUETA", "ETIQUETA"},
            {"CMBCLASSE", "CLASSE"},
            {"LBLemail", "E-MAIL"},
            {"LBLCONTATOPRINCIPAL", "CONTATO PRINCIPAL"},
            {"LBLTELEFONE", "TELEFONE"},
            {"LBLFAX", "FAX"},
            {"LBLCODIDIE", "CODIGO INDICADOR IE"}});
    // the documents: the company's or the person's in one place
    LBLMCPFCNPJ = rotulo("LBLMCPFCNPJ", QStringLiteral("CNPJ:"), 120, 2600, 3360, dados);
    // MSKCNPJ and MSKCPF occupy the same rectangle, as do TXTIE and TXTRG further down. Just one
    // of each pair may be visible at a time, and the captions LBLMCPFCNPJ and LBLMRGIE have to
    // agree with the pair shown.
    MSKCNPJ = criar<MascaraEdicao>("MSKCNPJ", 120, 2890, 3360, 315, dados);
    MSKCPF = criar<MascaraEdicao>("MSKCPF", 120, 2890, 3360, 315, dados);
    LBLMRGIE = rotulo("LBLMRGIE", QStringLiteral("I.ESTADUAL:"), 3600, 2600, 3360, dados);
    TXTIE = criar<CaixaTexto>("TXTIE", 3600, 2890, 3360, 315, dados);
    TXTRG = criar<CaixaTexto>("TXTRG", 3600, 2890, 3360, 315, dados);
    MSKCNPJ->setMaskValue(QStringLiteral("##.###.###/####-##"));
    MSKCPF->setMaskValue(QStringLiteral("###.###.###-##"));
    // The page starts in the company form, matching the initial captions "CNPJ:" and
    // "I.ESTADUAL:".
    MSKCPF->hide();
    TXTRG->hide();
    // The list's type is spelled out because its members are pointers to different classes;
    // without a common QLineEdit pointer type the braces could not be deduced.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{MSKCNPJ, MSKCPF, TXTIE, TXTRG}) e->setReadOnly(true);
    OPTISENTO = criar<Opcao>("OPTISENTO", 7080, 2700, 1600, 285, dados);
    OPTISENTO->setText(QStringLiteral("ISENTO"));
    OPTIE = criar<Opcao>("OPTIE", 8760, 2700, 1600, 285, dados);
    OPTIE->setText(QStringLiteral("I.E."));
    campo(dados, "CMBINDICADORIE", "INDICADOR IE DO DESTINATARIO", 120, 3360, 6840);
    // campo returns a plain QWidget pointer, so the typed pointer is fetched by name. The "CMB"
    // prefix is what makes this control a Combo and lets the lookup succeed.
    CMBINDICADORIE = findChild<Combo*>("CMBINDICADORIE");
    CMBCLASSE = findChild<Combo*>("CMBCLASSE");

    QWidget* enderecos = TABGERAL->pagina(1);
    CHKEND_ENTREGAIGUAL = criar<Marcador>("CHKEND_ENTREGAIGUAL", 120, 60, 10560, 285, enderecos);
    CHKEND_ENTREGAIGUAL->setText(QStringLiteral("ENDEREÇO DE ENTREGA IGUAL AO ENDEREÇO PRINCIPAL"));
    CHKEND_FATIGUAL = criar<Marcador>("CHKEND_FATIGUAL", 120, 360, 10560, 285, enderecos);
    CHKEND_FATIGUAL->setText(QStringLiteral("ENDEREÇO DE FATURAMENTO  IGUAL AO ENDEREÇO PRINCIPAL"));
    TABCADENDERECO = criar<Abas>("TABCADENDERECO", 120, 720, 10680, 4920, enderecos);
    // The positions matter: the check box handlers pass 1 for delivery and 2 for billing to
    // mostrarAbaEndereco, and position 0 is the main address that stays visible. Inserting a tab
    // before them means changing those numbers.
    TABCADENDERECO->criarAbas(
        {QStringLiteral("Principal"), QStringLiteral("Entrega e Retira"), QStringLiteral("Faturamento e Cobrança")});
    campos(TABCADENDERECO->pagina(0), 120,
           {{"LBLCEP", "CEP"},
            {"LBLIDcep", "CODIGO CEP"},
            {"LBLCLG", "CODIGO LOGRADOURO"},
            {"LBLCCE", "CODIGO COMPLEMENTO"},
            {"LBLcBAIRRO", "CODIGO BAIRRO"},
            {"LBLBAIRRO", "BAIRRO"},
            {"LBLREGIAOCIDADE", "REGIÃO"},
            {"LBLCMUN", "CODIGO MUNICIPIO"},
            {"LBLCIDADE", "CIDADE"},
            {"LBLCUF", "CODIGO UF"},
            {"LBLUF", "UF"},
            {"LBLESTADO", "ESTADO"},
            {"LBLCPAIS", "CODIGO PAIS"},
            {"LBLPAIS", "PAIS"},
            {"TXTNUMERO", "NUMERO"},
            {"CMBCOMPLEMENTO", "COMPLEMENTO"},
            {"TXTCOMPLEMENTO", "DESCR. COMPLEMENTO"}},
           4);
    // The seventeen fields above fill five rows of four at most, the last ending at 2520 + 250 +
    // 315 = 3085, just above this line at 3120.
    campo(TABCADENDERECO->pagina(0), "LBLENDERECO", "ENDEREÇO", 120, 3120, 10320);
    campos(TABCADENDERECO->pagina(1), 120,
           {{"LBLCEP_ENTREGARETIRA", "CEP"},
            {"LBLIDcep_EE", "CODIGO CEP"},
            {"LBLCLG_EE", "CODIGO LOGRADOURO"},
            {"LBLCCE_EE", "CODIGO COMPLEMENTO"},
            {"LBLcBAIRRO_EE", "CODIGO BAIRRO"},
            {"LBLBAIRRO_EE", "BAIRRO"},
            {"LBLcRegiao_EE", "CODIGO REGIÃO"},
            {"LBLREGIAOCIDADE_EE", "REGIÃO"},
            {"LBLcMUN_EE", "CODIGO MUNICIPIO"},
            {"LBLCIDADE_EE", "CIDADE"},
            {"LBLCUF_EE", "CODIGO UF"},
            {"LBLUF_EE", "UF"},
            {"LBLESTADO_EE", "ESTADO"},
            {"LBLCPAIS_EE", "CODIGO PAIS"},
            {"LBLPAIS_EE", "PAIS"},
            {"TXTNUMERO_EE", "NUMERO"},
            {"CMBCOMPLEMENTO_EE", "COMPLEMENTO"},
            {"TXTCOMPLEMENTO_EE", "DESCR. COMPLEMENTO"},
            {"MSKCNPJ_EE", "CNPJ"},
            {"TXTIE_EE", "I.ESTADUAL"}},
           4);
    // The twenty fields above fill their five rows completely; one more would start a sixth row at
    // 3120, on top of this address. The width is 6840 instead of the main page's 10320 to leave
    // room for the two option buttons, which start at 7080.
    campo(TABCADENDERECO->pagina(1), "LBLENDERECO_EE", "ENDEREÇO", 120, 3120, 6840);
    OPTISENTO_EE = criar<Opcao>("OPTISENTO_EE", 7080, 3390, 1600, 285, TABCADENDERECO->pagina(1));
    OPTISENTO_EE->setText(QStringLiteral("ISENTO"));
    OPTIE_EE = criar<Opcao>("OPTIE_EE", 8760, 3390, 1600, 285, TABCADENDERECO->pagina(1));
    OPTIE_EE->setText(QStringLiteral("I.E."));
    campos(TABCADENDERECO->pagina(2), 120,
           {{"LBLCEP_EF", "CEP"},
            {"LBLBAIRRO_EF", "BAIRRO"},
            {"LBLCIDADE_EF", "CIDADE"},
            {"LBLUF_EF", "UF"},
            {"LBLPAIS_EF", "PAIS"},
            {"LBLENDERECO_EF", "ENDEREÇO"}});

    QWidget* outras = TABGERAL->pagina(2);
    campos(outras, 120,
           {{"LblDtCadastro", "DATA DO CADASTRO"},
            {"LblDtAtualizacao", "DATA DA ATUALIZAÇÃO"},
            {"LBLIDeRS", "CODIGO ESPECIE"},
            {"LBLESPECIE", "ESPECIE"},
            {"MSKNIVER", "ANIVERSARIO"},
            {"LBLCODCONDOMINIO", "CODIGO CONDOMINIO"},
            {"LBLCLISUB", "SUBCLIENTE"},
            {"LBLCADASTROENTREGA", "ENTREGA NO PRINCIPAL"},
            {"LBLCADASTROFATURA", "FATURAMENTO NO PRINCIPAL"}});
    // The nine fields above take three rows and end at 1885. A fourth row would start at 1920 and
    // overlap this frame at 2040.
    auto* principal = criar<Moldura>("FRACLIENTEPRINCIPAL", 120, 2040, 10440, 900, outras);
    principal->setTitle(QStringLiteral("CLIENTE PRINCIPAL"));
    rotulo("LBLCRS_PRI", {}, 120, 360, 1500, principal);
    rotulo("LBLRAZAOPRINCIPAL", {}, 1740, 360, 8500, principal);

    // The first entry names std::pair so that the list has a type to deduce; the bare braces after
    // it take that type. Names must repeat the spelling used in the campos lists, small letters
    // included, because findChild compares exactly and returns null when nothing matches both name
    // and class.
    for (auto [membro, nome] : {std::pair{&LBLIDcRS, "LBLIDcRS"},
                                {&LBLCADASTRO, "LBLCADASTRO"},
                                {&LBLTIPO_RS, "LBLTIPO_RS"},
                                {&LBLCMZ, "LBLCMZ"},
                                {&LBLCLISUB, "LBLCLISUB"},
                                {&LBLFANTASIA, "LBLFANTASIA"},
                                {&LBLETIQUETA, "LBLETIQUETA"},
                                {&LBLCODIDIE, "LBLCODIDIE"},
                                {&LBLENDERECO, "LBLENDERECO"},
                                {&LBLENDERECO_EE, "LBLENDERECO_EE"},
                                {&LBLCADASTROENTREGA, "LBLCADASTROENTREGA"},
                                {&LBLCADASTROFATURA, "LBLCADASTROFATURA"},
                                {&LBLCODCONDOMINIO, "LBLCODCONDOMINIO"},
                                {&LBLCEP_ENTREGARETIRA, "LBLCEP_ENTREGARETIRA"},
                                {&LBLCCE_EE, "LBLCCE_EE"}})
        *membro = findChild<Rotulo*>(QString::fromLatin1(nome));
    for (auto [membro, nome] : {std::pair{&TXTNUMERO, "TXTNUMERO"},
                                {&TXTCOMPLEMENTO, "TXTCOMPLEMENTO"},
                                {&TXTNUMERO_EE, "TXTNUMERO_EE"},
                                {&TXTCOMPLEMENTO_EE, "TXTCOMPLEMENTO_EE"},
                                {&TXTIE_EE, "TXTIE_EE"}})
        *membro = findChild<CaixaTexto*>(QString::fromLatin1(nome));
    // The three lookups that follow depend on the prefix rule in campo: "CMB" yields a Combo and
    // "MSK" a MascaraEdicao. Renaming a control to another prefix would make its lookup return
    // null, and the masks set below would dereference it.
    CMBCOMPLEMENTO = findChild<Combo*>("CMBCOMPLEMENTO");
    CMBCOMPLEMENTO_EE = findChild<Combo*>("CMBCOMPLEMENTO_EE");
    MSKNIVER = findChild<MascaraEdicao*>("MSKNIVER");
    MSKNIVER->setMaskValue(QStringLiteral("##/##/####"));
    MSKCNPJ_EE = findChild<MascaraEdicao*>("MSKCNPJ_EE");
    MSKCNPJ_EE->setMaskValue(QStringLiteral("##.###.###/####-##"));

    BTSAIR = criar<Botao>("BTSAIR", 9720, 7800, 1320, 420);
    BTSAIR->setText(QStringLiteral("&Sair"));

    // These labels carry working values between the methods. LBLENTRFORM holds the opening
    // context, LBLIDtRS the type of the party and LBLSPS the number of the registration status,
    // with empty text meaning that there is none.
    ocultos(nullptr, {{&LBLENTRFORM, "LBLENTRFORM"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLIDtRS, "LBLIDtRS"},
                      {&LBLSPS, "LBLSPS"}});
    LBLFORMULARIO->setText(QStringLiteral("DETALHE RAZAO"));
}

// ---------------------------------------------------------------------------------------------
// Start

void FISCAL_SUBFRMDETALHE_RAZAO::Form_Load()
{
    trap("T-0346-00000", "Form_Load", [this] {
        // over the fiscal document screen that opens it
        centralizar(11160, 8400);
        // Keeps this screen's own copy of the opening context before the start step.
        // IDENTIFICAR_OUTROFORMULARIO compares this label, not the global, so a later change of
        // G_CONTEXTO does not alter which caller is recognised.
        LBLENTRFORM->setText(G_CONTEXTO);
        G_FORM_ATUAL = QStringLiteral("DETALHE RAZAO");
        irPara("INICIAR");
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::INICIAR_TELA()
{
    trap("T-0346-00002", "INICIAR_TELA", [this] {
        // The order matters: identification puts the party's code and type into LBLCRS and
        // LBLIDtRS, so it has to precede the showing of the data. MOSTRAR_OBJETOS comes last and
        // leaves the first tab in front.
        IDENTIFICAR_FORMULARIO();
        MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::IDENTIFICAR_FORMULARIO()
{
    trap("T-0346-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_DETALHE_RAZAO.valor());
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("T-0346-00008", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        const Chamador* chamador = nullptr;
        for (const Chamador& c : CHAMADORES)
            if (LBLENTRFORM->text() == QString::fromUtf8(c.marcador)) chamador = &c;
        // An unknown context is not an error: the party, type and number labels keep what they
        // had.
        if (!chamador) return;
        // the caller by its name, or (for callers of other systems) the screen that handed
        // itself over
        Form* tela = nullptr;
        // telaPorNome yields a reference, so this branch always leaves a screen to read. The null
        // test below concerns the other branch, where no screen may have handed itself over.
        if (*chamador->tela) tela = &Registro::telaPorNome(QString::fromLatin1(chamador->tela));
        else tela = entrega().abridor;
        if (!tela) return;
        // Opened with "EMITENTE-NFe PROPRIO-SAIDA", this takes the company's code and type and
        // reads nothing about the party from the caller. With "DESTINATARIO-NFe PROPRIO-SAIDA",
        // both are copied from the labels of FISCAL_SUBFRMNFe_PROPRIO_SAIDA, which must already be
        // filled by then.
        if (chamador->empresa) {
            LBLCRS->setText(G_CRS_EMPRESA);
            LBLIDtRS->setText(services::IDTRS_EMPRESA.texto());
        } else {
            LBLCRS->setText(tela->legenda(QStringLiteral("LBLCRS")));
            LBLIDtRS->setText(tela->legenda(QStringLiteral("LBLIDtRS")));
        }
        // "RAZAO SOCIAL-LANÇAMENTO" ends here, with code and type set and both numbers still
        // hidden.
        if (!chamador->rotuloNrDf) return;
        LBLNR_FISCAL->show();
        LBLNR_FISCAL->setText(tela->legenda(QStringLiteral("LBLNR_FISCAL")));
        LBLNR_DF->show();
        LBLNR_DF->setText(tela->legenda(QString::fromLatin1(chamador->rotuloNrDf)));
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_OBJETOS()
{
    trap("T-0346-00006", "MOSTRAR_OBJETOS", [this] {
        TABGERAL->show();
        TABGERAL->setTab(0);
    });
}

// ---------------------------------------------------------------------------------------------
// The registration status

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_STATUS_RAZAO()
{
    // no trap of its own: a failure is reported under the code its caller left
    Rotulo* const faixa[] = {LBLMS_RESTRICAO, LBLMS_BASICO,   LBLMS_FISCAL,    LBLMS_FIN,
                             LBLMS_SERVICO,   LBLMS_COMERCIO, LBLMS_MARKETING, LBLMS_RELACIONAMENTO};
    // The description is looked up only when there is a status, so empty text is never converted
    // to a number here. The second test of LBLSPS further down does the same for the strip.
    if (!LBLSPS->text().isEmpty())
        LBLSTATUSMERIDANO->setText(
            services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), Valor(LBLSPS->text()).inteiro()));
    // Puts the strip back to a base colour first, so that colours from a previously shown status
    // do not linger when the new status is empty. LBLMS_MARKETING is passed over and keeps its
    // current colour at this step.
    for (Rotulo* r : faixa)
        if (r != LBLMS_MARKETING) r->setBackColor(services::COR_ESTAGIO_E);
    if (LBLSPS->text().isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSMERIDANO->clear();
        return;
    }
    // The result is one text with fixed positions: the first 8 characters go to the strip of eight
    // labels, and up to 40 from position 8 on are the wording for LBLSTATUSPARADO. If it has no
    // more than 8 characters, the wording comes out empty.
    const QString estado = services::DESCREVER_STATUS_CADASTRO(Valor(LBLSPS->text()).inteiro());
    services::COLORIR_FAIXA_STATUS(faixa, estado.left(8));
    LBLSTATUSPARADO->setText(estado.mid(8, 40));
    // Long descriptions get a smaller font to fit the label: 54 characters still use size 10, 55
    // use size 8.
    LBLSTATUSMERIDANO->setFontSize(LBLSTATUSMERIDANO->text().size() >= 55 ? 8 : 10);
    if (LBLSTATUSPARADO->text().size() > 15) LBLSTATUSPARADO->setFontSize(8);
}

// ---------------------------------------------------------------------------------------------
// The address check boxes and the exit

void FISCAL_SUBFRMDETALHE_RAZAO::mostrarAbaEndereco(int aba, const Marcador& caixa)
{
    TABCADENDERECO->setTabVisible(0, true);
    // A ticked box (value 1) means the address equals the main one, so its own tab is hidden; any
    // other value shows it. Ticking CHKEND_ENTREGAIGUAL thus hides tab 1 and leaves tab 2 as it
    // was.
    TABCADENDERECO->setTabVisible(aba, caixa.Value() != 1);
}

void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_ENTREGAIGUAL_Click()
{
    trap("T-0346-00013", "CHKEND_ENTREGAIGUAL_Click", [this] { mostrarAbaEndereco(1, *CHKEND_ENTREGAIGUAL); });
}

void FISCAL_SUBFRMDETALHE_RAZAO::CHKEND_FATIGUAL_Click()
{
    trap("T-0346-00014", "CHKEND_FATIGUAL_Click", [this] { mostrarAbaEndereco(2, *CHKEND_FATIGUAL); });
}

void FISCAL_SUBFRMDETALHE_RAZAO::BtSair_Click()
{
    trap("T-0346-00010", "BtSair_Click", [this] { Unload(); });
}

}  // namespace dialogs
