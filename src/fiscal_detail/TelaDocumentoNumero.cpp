/*
 * Runs the cycle of a number-driven document screen: enter a number, check it, show the document,
 * go back. The action word in LBLPROCESSO ("INICIAR" or "SEL") and the process code in LBLPSE
 * decide which bands, tabs and buttons MOSTRAR_OBJETOS and MOSTRAR_BOTOES leave visible, while
 * LBLNR_DF carries the number every read starts from. A derived screen hands in its profile, calls
 * criarFaixas, builds its own pages and then calls concluirControles, which looks the finished
 * controls up by name. Each step runs through passo, so its errors are reported under the
 * profile's code for that step. CONSISTE tells its caller about a refusal through the global
 * G_VER.
 */
#include "TelaDocumentoNumero.h"
#include "codigos.h"
#include "sem_acao.h"
#include "rotulos_nfe.h"

#include "fiscal/codigos.h"
#include "fiscal/documentos_fiscais.h"
#include "fiscal/regras_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "services/portoes.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/passo_codigo.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Logical name under which the search screen is found in Registro; its LBLNR_DF supplies the
// number when this screen is opened from elsewhere.
const QString DA_BUSCA = QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL");

// Meant for control names in plain ASCII. Accented profile texts such as the prompt go through
// fromUtf8 instead, because Latin-1 decoding would turn each accented UTF-8 letter into two
// characters.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// A layout step of the screen as the loaders report it (none: under the loader's own step).
fiscal::PassoDeAjuste ajusteDe(const Passo& p)
{
    return {p.codigo, p.nome};
}

}  // namespace

fiscal::MapaRotulos mapaDocumentoNumero(std::initializer_list<std::pair<const char*, const char*>> proprios)
{
    // Each pair goes from the engine's label name to the name this screen uses. An empty target
    // marks a value with no label here.
    fiscal::MapaRotulos m{
        {QStringLiteral("LBLModDocFiscal"), QStringLiteral("LBLMODELO_FISCAL")},
        {QStringLiteral("LBLNATUREZAOP"), QStringLiteral("LBLNATUREZA_OPERACAO")},
        {QStringLiteral("LBLUTC"), QStringLiteral("LBLdhEmi")},
        {QStringLiteral("LBLFORMATOIMPDANFE"), QStringLiteral("LBLTIPO_IMPRESSAO")},
        {QStringLiteral("LBLTPEMISSAO"), QStringLiteral("CMBTIPODE_EMISSAONFe")},
        {QStringLiteral("LBLAMBIENTENFe"), QStringLiteral("LBLAMBIENTE")},
        {QStringLiteral("LBLNOMEFINALIDADE"), QStringLiteral("LBLNOME_FINNFe")},
        {QStringLiteral("LBLINDICA_PRESENCA"), QStringLiteral("LBLINDICADOR_PRESENCA")},
        {QStringLiteral("LBLRMX_EMITIDOPOR"), QStringLiteral("LBLFC_DT_HR_EM_RMX")},
        {QStringLiteral("LBLSTATUSMERIDANO"), QStringLiteral("LBLSTATUS_MERIDANO")},
        {QStringLiteral("CMBFRETE"), QStringLiteral("LBLNOME_FRETE")},
        {QStringLiteral("CMBTIPO_COLETA"), QStringLiteral("LBLTIPO_COLETA")},
        {QStringLiteral("LBLTPRS_EMITENTE"), QStringLiteral("LBLTIPO_RS_EMIT")},
        {QStringLiteral("LBLTPRS_DESTINATARIO"), QStringLiteral("LBLTIPO_RS_Dest")},
        {QStringLiteral("LBLcUFE"), QString()},
        {QStringLiteral("LBLAAMM"), QString()},
    };
    // Assigned after the defaults, so a screen's pair with the same key replaces the default:
    // {"CMBFRETE", "X"} sends that text to X instead of LBLNOME_FRETE. With a key repeated in the
    // list, the last pair wins.
    for (auto [de, para] : proprios) m[L(de)] = L(para);
    return m;
}

TelaDocumentoNumero::TelaDocumentoNumero(const QString& nomeTela, PerfilDocumento perfil)
    : TelaDetalheFiscal(nomeTela), perfil_(std::move(perfil))
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL"));
    setFixedSize(px(12000), px(9000));
}

// Has to run before concluirControles, which wires TXTNUMERO, and before any step that touches the
// state labels, since those pointers are set here.
void TelaDocumentoNumero::criarFaixas()
{
    // the window's two rules across its width: along the top edge and under the button row
    if (perfil_.reguas) criarReguas({{"Line1", 0}, {"Line2", 1080}});

    // the entry band: the emission kind and the number
    FRAOPCAO = moldura("FRAOPCAO", this, 120, 1200, 11655, 1335, "");
    auto* emissao = criar<Rotulo>(QStringLiteral("LBLMEMISSAO"), 120, 240, 3600, 240, FRAOPCAO);
    emissao->setText(QStringLiteral("EMISSÃO"));
    CMBOPCAO = criar<Combo>(QStringLiteral("CMBOPCAO"), 120, 540, 3600, 315, FRAOPCAO);
    // Only the listed texts can be chosen; CONSISTE passes the chosen text straight to the lookup.
    CMBOPCAO->setEditable(false);
    auto* pesquisa =
        moldura("FRAPESQUISA", FRAOPCAO, 3840, 60, 4560, 1200, "INFORME O NUMERO DA NOTA FISCAL E TECLE ENTER");
    auto* mostra = criar<Rotulo>(QStringLiteral("LBLMOSTRAOS"), 120, 300, 4320, 240, pesquisa);
    mostra->setText(QString::fromUtf8(perfil_.pedido));
    TXTNUMERO = criar<CaixaTexto>(QStringLiteral("TXTNUMERO"), 120, 660, 2400, 315, pesquisa);
    // Ten characters still allow numbers beyond 32 bits, such as 9999999999 against a maximum of
    // 2147483647, so the range is checked again in CONSISTE and MOSTRAR_DADOS.
    TXTNUMERO->setLimiteDigitacao(10);

    // the status frame in the same place, with the screen's state labels
    auto* status = moldura("FRASTATUS_MERIDANO", this, 120, 1200, 11655, 1335, "");
    auto* titulo = criar<Rotulo>(QStringLiteral("LBLMSTATUS_MERIDANO"), 120, 240, 6000, 240, status);
    titulo->setText(QStringLiteral("SPS-STATUS DO PROCESSO MERIDANO"));
    auto* texto = criar<Rotulo>(QStringLiteral("LBLSTATUS_MERIDANO"), 120, 540, 11400, 420, status);
    texto->setBackColor(0x80FF80);
    texto->setFontBold(true);
    texto->setFontSize(12);
    // These hidden labels hold the screen's state as text; the steps write it with setText and
    // read it back, so they must exist even though the user does not see them.
    criarOculto<Rotulo>(QStringLiteral("LBLSPS"), status);
    LBLPSE = criarOculto<Rotulo>(QStringLiteral("LBLPSE"), status);
    LBLPRC = criarOculto<Rotulo>(QStringLiteral("LBLPRC"), status);
    LBLCFS = criarOculto<Rotulo>(QStringLiteral("LBLCFS"), status);
    LBLSELECAO = criarOculto<Rotulo>(QStringLiteral("LBLSELECAO"), status);
    LBLPROCESSO = criarOculto<Rotulo>(QStringLiteral("LBLPROCESSO"), status);
    LBLFORMULARIO = criarOculto<Rotulo>(QStringLiteral("LBLFORMULARIO"), status);
}

// Dereferences what it looks up, so BtSair, BtCancelar, BTANULARSEL and BTDETALHAR must already be
// built. Only the printout, party and transport buttons are tested with temControle first.
void TelaDocumentoNumero::concluirControles(Grade* itens, const QStringList& entradas)
{
    itens_ = itens;
    LBLNR_DF = rotulo(QStringLiteral("LBLNR_DF"));
    BtSair = controleComo<Botao>(QStringLiteral("BtSair"));
    BtCancelar = controleComo<Botao>(QStringLiteral("BtCancelar"));
    BTDANFE = controleComo<Botao>(QStringLiteral("BTDANFE"));
    BTXML = controleComo<Botao>(QStringLiteral("BTXML"));
    BTPDF = controleComo<Botao>(QStringLiteral("BTPDF"));
    BtSair->Click = [this] { BtSair_Click(); };
    BtCancelar->Click = [this] { BtCancelar_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    // the NF-e's printout, file and PDF belong to the program that issues it; the party and
    // transport details are other screens: these buttons say they are not here
    for (const char* n : {"BTDANFE", "BTXML", "BTPDF", "BTEMITENTE", "BTDESTINATARIO", "BTTRANSPORTE"})
        if (temControle(L(n))) semAcaoNestaVersao({controleComo<Botao>(L(n))});
    const CodigosDocumento& c = perfil_.codigos;
    // A step without a trap code in the profile counts as absent on that screen: the grid gets no
    // click handler here, and the two buttons below get an empty one.
    if (c.GRIDPEDIDO_Click.codigo) itens_->Click = [this] { GRIDPEDIDO_Click(); };
    if (c.BTANULARSEL_Click.codigo)
        controleComo<Botao>(QStringLiteral("BTANULARSEL"))->Click = [this] { BTANULARSEL_Click(); };
    else controleComo<Botao>(QStringLiteral("BTANULARSEL"))->Click = [] {};
    if (c.BTDETALHAR_Click.codigo)
        controleComo<Botao>(QStringLiteral("BTDETALHAR"))->Click = [this] { BTDETALHAR_Click(); };
    else controleComo<Botao>(QStringLiteral("BTDETALHAR"))->Click = [] {};
    // The first list keeps the screen's state out of what a display clears. LBLNR_DF matters most:
    // MOSTRAR_DADOS clears these labels and then reads the number from it. CMBOPCAO stays out so
    // the emission chosen survives a display.
    dados_ = rotulosEmBranco(
        {"LBLPROCESSO", "LBLFORMULARIO", "LBLSELECAO", "LBLCFS", "LBLPRC", "LBLPSE", "LBLNR_DF", "LBLMOSTRAOS"},
        QStringList{QStringLiteral("CMBOPCAO")} + entradas);
}

void TelaDocumentoNumero::passo(const Passo& p, const std::function<void()>& corpo)
{
    // Only the code pointer decides. With a null code the body runs without a trap of its own, so
    // an exception reaches whatever trap encloses the call. A return inside a body leaves that
    // body only, not the steps of the caller.
    if (p.codigo) trap(p.codigo, p.nome, corpo);
    else corpo();
}

void TelaDocumentoNumero::documentoEscolhido()
{
    LBLPROCESSO->setText(QStringLiteral("SEL"));
    // A profile without a process code leaves LBLPSE as it was. The text written here is what
    // MOSTRAR_BOTOES parses back with Processo::lido.
    if (perfil_.processoDocumento) LBLPSE->setText(perfil_.processoDocumento->texto());
}

void TelaDocumentoNumero::Form_Load()
{
    passo(perfil_.codigos.Form_Load, [this] {
        move(0, 0);
        // IDENTIFICAR_OUTROFORMULARIO compares this name with the context copied on the next line
        // to choose between entry and direct display, so both are set before irPara starts the
        // screen.
        G_FORM_ATUAL = QString::fromUtf8(perfil_.nome);
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        G_OCIOSO = QStringLiteral("NAO");
        AJUSTAR_GRIDFISCAL_ERM();
        irPara("INICIAR");
    });
}

void TelaDocumentoNumero::INICIAR_TELA()
{
    // Also called by TXTNUMERO_KeyPress after a number is accepted, with LBLPROCESSO, LBLPSE and
    // LBLNR_DF already set for the document.
    passo(perfil_.codigos.INICIAR_TELA, [this] { prepararTela(); });
}

void TelaDocumentoNumero::IDENTIFICAR_FORMULARIO()
{
    passo(perfil_.codigos.IDENTIFICAR_FORMULARIO, [this] {
        identificarFormulario(perfil_.cfs.valor());
        // Virtual, so a screen can take its number from another source while the step still runs
        // under this trap.
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

// Opened with another screen's context: the document the fiscal document search holds.
void TelaDocumentoNumero::IDENTIFICAR_OUTROFORMULARIO()
{
    // Opened under its own name there is no document yet: only the action word is set, and
    // LBLNR_DF is left alone.
    if (G_CONTEXTO_RECEBIDO == G_FORM_ATUAL) {
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        return;
    }
    documentoEscolhido();
    // The number comes over as text and does not pass through CONSISTE on this path; MOSTRAR_DADOS
    // makes its own whole-number check before reading.
    LBLNR_DF->setText(Registro::telaPorNome(DA_BUSCA).legenda(QStringLiteral("LBLNR_DF")));
}

void TelaDocumentoNumero::LIMPAR_CAMPOS()
{
    passo(perfil_.codigos.LIMPAR_CAMPOS, [this] {
        TXTNUMERO->setText(QString());
        // Only labels named in the profile's list are emptied, so a label added to a screen has to
        // be added there too if this step is to clear it.
        for (const char* n : perfil_.limpar) definirLegenda(L(n), QString());
    });
}

// The emission kinds the number is looked up under, own issue first.
void TelaDocumentoNumero::CARREGAR_COMBO()
{
    passo(perfil_.codigos.CARREGAR_COMBO, [this] {
        // Refilling selects the first kind again, so it is limited to the entry state; during
        // "SEL" the user's choice stays.
        if (!emAcao("INICIAR")) return;
        // Without this the two kinds would be added again on every return to the entry state.
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem(QStringLiteral("EMISSÃO PROPRIA"));
        CMBOPCAO->AddItem(QStringLiteral("EMISSÃO TERCEIRO"));
        CMBOPCAO->setTextValue(QStringLiteral("EMISSÃO PROPRIA"));
    });
}

void TelaDocumentoNumero::MOSTRAR_BOTOES()
{
    passo(perfil_.codigos.MOSTRAR_BOTOES, [this] {
        // Everything is hidden first and then shown by state, so no button of the previous state
        // stays behind. "INICIAR" ends with BtSair alone; other words add BtCancelar.
        for (Botao* b : {BtSair, BtCancelar, BTDANFE, BTXML, BTPDF}) b->hide();
        for (const char* n : perfil_.botoesDocumento) controleComo<Botao>(L(n))->hide();
        BtSair->show();
        if (emAcao("INICIAR")) return;
        BtCancelar->show();
        // Both conditions are needed: a document shown under another process code gets only BtSair
        // and BtCancelar.
        if (emAcao("SEL") && plataforma::Processo::lido(LBLPSE->text()) == PSE_DOCUMENTO)
            for (const char* n : perfil_.botoesDocumento) controleComo<Botao>(L(n))->show();
    });
}

void TelaDocumentoNumero::MOSTRAR_OBJETOS()
{
    passo(perfil_.codigos.MOSTRAR_OBJETOS, [this] {
        MOSTRAR_BOTOES();
        TABGERAL->hide();
        // Pages and frames start hidden on every pass, so a frame shown for one document's
        // direction does not remain for the next.
        for (int a : perfil_.abasOcultas) TABGERAL->setTabVisible(a, false);
        for (const char* q : perfil_.quadrosOcultos) ocultar({q});
        ocultar({"FRAOPCAO", "FRASTATUS_MERIDANO"});
        if (emAcao("INICIAR")) {
            mostrar("FRAOPCAO");
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->setFocus();
            return;
        }
        // Any other action word ends here, with the tabs, the entry band and the status frame all
        // hidden.
        if (!emAcao("SEL")) return;

        TABGERAL->show();
        // Page 0 is shown whatever the profile's hidden list says, because it is the page brought
        // to the front below.
        TABGERAL->setTabVisible(0, true);
        // Read from the label on screen, so the header must have been written by MOSTRAR_DADOS
        // before this step.
        const auto tpNF = plataforma::Codigo::lido(texto("LBLtpNF"));
        const bool saida = tpNF == fiscal::TPNF_SAIDA, entrada = tpNF == fiscal::TPNF_ENTRADA;
        if (perfil_.quadroSaida && saida) mostrar(perfil_.quadroSaida);
        if (perfil_.quadroEntrada && entrada) mostrar(perfil_.quadroEntrada);
        // Zero is a valid page, hence the test against -1 by sign. Pages are set both ways: with
        // tpNF "1" abaSaida appears and abaEntrada disappears, and a value matching neither code
        // hides both.
        if (perfil_.abaSaida >= 0) TABPRENOTA->setTabVisible(perfil_.abaSaida, saida);
        if (perfil_.abaEntrada >= 0) TABPRENOTA->setTabVisible(perfil_.abaEntrada, entrada);
        for (int a : perfil_.abasDocumento) TABGERAL->setTabVisible(a, true);
        // The two relations share GRIDRELDADOS, so at most one is loaded. For any other type the
        // grid stays as MOSTRAR_DADOS cleared it.
        const fiscal::RelacaoProtocolo relacao = fiscal::RELACAO_DO_RMX(texto("LBLIDtRMX"));
        if (relacao == fiscal::RelacaoProtocolo::Servico) CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
        else if (relacao == fiscal::RelacaoProtocolo::Comercio) CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
        for (const char* q : perfil_.quadrosDocumento) mostrar(q);
        if (perfil_.statusNoDocumento) mostrar("FRASTATUS_MERIDANO");
        TABGERAL->setTab(0);
        // TABDADOS and TABPRENOTA are used without a null test, so a derived screen must assign
        // both, even when its profile has no direction pages.
        TABDADOS->setTab(0);
        TABPRENOTA->setTab(0);
    });
}

// The document of LBLNR_DF on a clean screen: the header of the screen's own model (the one its
// lookup finds, not another model's document of the same number), then its parties and items. A
// number that is no whole number of 32 bits reads nothing.
void TelaDocumentoNumero::MOSTRAR_DADOS()
{
    passo(perfil_.codigos.MOSTRAR_DADOS, [this] {
        // Leaves before the clearing, so under this process an empty number keeps what the screen
        // already shows.
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_GERAR_TXT && LBLNR_DF->text().isEmpty()) return;
        // Cleared before the number is checked: an invalid number or a missing header leaves
        // blanks, not the previous document's values.
        limparDocumento(dados_, {itens_, GRIDRELDADOS});
        if (!services::portoes::inteiro32(LBLNR_DF->text())) return;
        if (const auto registro = fiscal::LER_CABECALHO_DOCUMENTO(LBLNR_DF->text(), perfil_.modelo.valor())) {
            fiscal::RotulosDocumento rotulos;
            // The engine fills rotulos under its own label names; escrever then uses the profile's
            // map to put each value on this screen's label.
            fiscal::MOSTRAR_CABECALHO_DOCUMENTO(*registro, rotulos, true);
            escrever(rotulos, perfil_.mapa);
        }
        // Parties and items are called even when no header was found; only an invalid number stops
        // them.
        MOSTRAR_RAZAO();
        CARREGAR_GRIDPEDIDO();
    });
}

void TelaDocumentoNumero::MOSTRAR_RAZAO()
{
    passo(perfil_.codigos.MOSTRAR_RAZAO, [this] { mostrarPartes(perfil_.mapa, perfil_.partes); });
}

// The number typed, looked up among the outgoing documents of the screen's model and the emission
// chosen.
void TelaDocumentoNumero::CONSISTE()
{
    passo(perfil_.codigos.CONSISTE, [this] {
        // Cleared first, or a refusal left from an earlier check would reject a good number.
        G_VER.clear();
        if (TXTNUMERO->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"));
            G_VER = QStringLiteral("VER");
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->setText(QString());
            TXTNUMERO->setFocus();
            return;
        }
        // Outside "SEL" a filled entry passes without a lookup, which is why TXTNUMERO_KeyPress
        // sets the action word before calling.
        if (!emAcao("SEL")) return;
        // Ten typed digits can overflow: 2147483647 is accepted, 2147483648 gives no value and is
        // answered with the not-found message.
        const auto n = services::portoes::inteiro32(LBLNR_DF->text());
        if (!n) {
            mensagem(fiscal::consulta::DOCUMENTO_NAO_LOCALIZADO);
            G_VER = QStringLiteral("VER");
            return;
        }
        // the screen's own model: a CT-e screen finds CT-e, an NFC-e screen NFC-e
        if (!fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(CMBOPCAO->text(), perfil_.modelo.valor(), QStringLiteral("SAIDA"),
                                                     *n))
            G_VER = QStringLiteral("VER");
    });
}

void TelaDocumentoNumero::AJUSTAR_GRIDFISCAL_ERM()
{
    // Null when the transport page was built without the collection grid; Form_Load calls this on
    // every screen.
    if (!GRIDFISCAL_ERM) return;
    passo(perfil_.codigos.AJUSTAR_GRIDFISCAL_ERM, [this] { fiscal::AJUSTAR_GRADE_COLETA(*GRIDFISCAL_ERM); });
}

void TelaDocumentoNumero::AJUSTAR_GRIDPEDIDO()
{
    passo(perfil_.codigos.AJUSTAR_GRIDPEDIDO, [this] { fiscal::AJUSTAR_GRADE_ITENS_DOCUMENTO(*itens_); });
}

void TelaDocumentoNumero::CARREGAR_GRIDPEDIDO()
{
    passo(perfil_.codigos.CARREGAR_GRIDPEDIDO, [this] {
        // Only the code and name of the layout step are passed on; AJUSTAR_GRIDPEDIDO itself is
        // not called here.
        carregarItens(*itens_, {perfil_.codigos.AJUSTAR_GRIDPEDIDO.codigo, perfil_.codigos.AJUSTAR_GRIDPEDIDO.nome});
    });
}

void TelaDocumentoNumero::AJUSTAR_GRIDRELDADOS_COMERCIO()
{
    passo(perfil_.codigos.AJUSTAR_GRIDRELDADOS_COMERCIO,
          [this] { fiscal::AJUSTAR_GRADE_ITENS_COMERCIO(*GRIDRELDADOS); });
}

// A relation loader lays its grid out first: a layout that fails is reported as the layout
// step's, under the screen's code for it.
void TelaDocumentoNumero::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO()
{
    passo(perfil_.codigos.CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO, [this] {
        // LBLRMX is read from the screen, so the document must be displayed before the relation is
        // loaded.
        fiscal::CARREGAR_GRADE_ITENS_COMERCIO(*GRIDRELDADOS, texto("LBLRMX"),
                                              ajusteDe(perfil_.codigos.AJUSTAR_GRIDRELDADOS_COMERCIO));
    });
}

void TelaDocumentoNumero::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO()
{
    passo(perfil_.codigos.CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO, [this] {
        fiscal::CARREGAR_GRADE_RELACAO_SERVICO(*GRIDRELDADOS, texto("LBLRMX"),
                                               ajusteDe(perfil_.codigos.AJUSTAR_GRIDRELDADOS_SERVICO));
    });
}

void TelaDocumentoNumero::AJUSTAR_GRIDRELDADOS_SERVICO()
{
    passo(perfil_.codigos.AJUSTAR_GRIDRELDADOS_SERVICO,
          [this] { fiscal::AJUSTAR_GRADE_RELACAO_SERVICO(*GRIDRELDADOS); });
}

// Digits make the number; Enter checks it and shows the document. A number refused leaves the
// entry band as it was.
void TelaDocumentoNumero::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // Captures by reference because the body changes the caller's key code.
    passo(perfil_.codigos.TXTNUMERO_KeyPress, [&] {
        if (KeyAscii == 13) {
            // The order matters: CONSISTE reads the number from LBLNR_DF and skips its lookup
            // unless the action word is already "SEL". A refusal then puts the action word back
            // and empties LBLPSE.
            LBLNR_DF->setText(TXTNUMERO->text());
            documentoEscolhido();
            CONSISTE();
            if (G_VER == QLatin1String("VER")) {
                LBLPROCESSO->setText(QStringLiteral("INICIAR"));
                LBLPSE->setText(QString());
                return;
            }
            INICIAR_TELA();
            return;
        }
        // Backspace (8) and the digits 48 to 57 pass unchanged; any other key is zeroed and
        // dropped, so "A" (65) or a minus sign (45) does not get into the number.
        if (KeyAscii == 8 || (KeyAscii >= 48 && KeyAscii <= 57)) return;
        KeyAscii = 0;
    });
}

void TelaDocumentoNumero::GRIDPEDIDO_Click()
{
    // Wired by concluirControles only when the profile gives this step a code, so a click on the
    // grid always runs under a trap.
    passo(perfil_.codigos.GRIDPEDIDO_Click, [this] { selecionarItem(*itens_); });
}

void TelaDocumentoNumero::BTANULARSEL_Click()
{
    passo(perfil_.codigos.BTANULARSEL_Click, [this] { anularSelecao(); });
}

void TelaDocumentoNumero::BTDETALHAR_Click()
{
    passo(perfil_.codigos.BTDETALHAR_Click, [this] { detalharItem(); });
}

void TelaDocumentoNumero::BtCancelar_Click()
{
    passo(perfil_.codigos.BtCancelar_Click, [this] {
        // The same call that ends Form_Load, so cancelling goes back through the screen's normal
        // start.
        irPara("INICIAR");
    });
}

void TelaDocumentoNumero::BtSair_Click()
{
    passo(perfil_.codigos.BtSair_Click, [this] { Unload(); });
}

}  // namespace fiscal_detail
