// The fiscal document search's frame: start, identity, the first filling of its combos, what
// each action word shows, the dispatch to the detail screens, and the number kind, grid row,
// help, cancel and exit handlers.

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "codigos.h"
#include "sem_acao.h"

#include "fiscal/codigos.h"

#include "processo/linhas.h"
#include "services/combos.h"

#include "core/consultas.h"

#include "platform/globais.h"

#include <algorithm>
#include <optional>

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// The comparison is exact, including case and spaces, so a step word must be written the same
// wherever it is set and tested.
bool eh(const QLabel* r, const char* texto)
{
    return r->text() == QLatin1String(texto);
}

// The detail screen of each detail word (with the own NF-e's direction) and the context it
// is opened with.
struct Detalhe {
    // Rows are found by this word, compared in full with the text of LBLPROCESSO. Two rows may
    // share it if their directions differ.
    const char* palavra;
    std::optional<plataforma::Codigo> tpNF;  // nothing: any direction
    const char* contexto;
    const char* tela;
};
// Order matters twice. The context is taken from the first row of a word, so rows sharing a word
// must share the context, as the first two do. The screen is the first row that also fits the
// direction, so a row with std::nullopt placed above them would win for both directions.
const Detalhe DETALHES[] = {
    {"DETALHAR NFe PROPRIA", fiscal::TPNF_SAIDA, "DETALHE NFe-NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_SAIDA"},
    {"DETALHAR NFe PROPRIA", fiscal::TPNF_ENTRADA, "DETALHE NFe-NFe PROPRIA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"},
    {"DETALHAR NFe TERCEIRO", std::nullopt, "DETALHE NFe-NFe TERCEIRO", "FISCAL_SUBFRMNFe_TERCEIRO"},
    {"DETALHAR NFSe PROPRIA", std::nullopt, "DETALHE NFe-NFSe PROPRIA", "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"},
    {"DETALHAR NFSe TERCEIRO", std::nullopt, "DETALHE NFe-NFSe TERCEIRO", "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"},
};

}  // namespace

// The controls must already exist, since each handler is stored in the control itself. The
// KeyPress handlers receive the key by reference and can therefore change it. Some Click handlers
// are also called straight from CARREGAR_COMBO, so they must work without a user's click behind
// them.
void FISCAL_FRMDETALHE_DOCFISCAL::ligarEventos()
{
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTCANCELAR->Click = [this] { BtCancelar_Click(); };
    BTSAIR->Click = [this] { BtSair_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    CMBTIPODOC->Click = [this] { CMBTIPODOC_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    TXTCHAVE_PESQUISA->KeyPress = [this](int& k) { TXTCHAVE_PESQUISA_KeyPress(k); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    LBLMORDENAR->Click = [this] { LBLMORDENAR_Click(); };
    CMBGRID->KeyPress = [this](int& k) { CMBGRID_KeyPress(k); };
    CMBMODELOFISCAL->Click = [this] { CMBMODELOFISCAL_Click(); };
    CMBIDENTIFICAO_EMISSOR->Click = [this] { CMBIDENTIFICAO_EMISSOR_Click(); };
    CMBTIPO_NF->Click = [this] { CMBTIPO_NF_Click(); };
    CMBTIPO_OPFE->Click = [this] { CMBTIPO_OPFE_Click(); };
}

// ---------------------------------------------------------------------------------------------
// Start

void FISCAL_FRMDETALHE_DOCFISCAL::Form_Load()
{
    trap("T-0166-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("DETALHE DOC FISCAL");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // The received context is copied now because MOSTRAR_OBJETOS overwrites G_CONTEXTO each
        // time it finds a detail word. irPara comes last, once the form's name and context are in
        // place.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        G_OCIOSO = QStringLiteral("NAO");
        irPara("INICIAR");
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::INICIAR_TELA()
{
    // the search never shows a chosen record at the start
    trap("T-0166-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::IDENTIFICAR_FORMULARIO()
{
    trap("T-0166-00001", "IDENTIFICAR_FORMULARIO", [this] {
        // The form and selection codes are constants: the selection code is shown as text in
        // LBLPSE, and its numeric value fetches the name shown beside it.
        identificarFormulario(CFS_BUSCA_DOCUMENTO.valor());
        LBLPSE->setText(PSE_BUSCA_DOCUMENTO.texto());
        LBLNOME_PSE->setText(core::BUSCAR_SELECAO_POR_PSE(PSE_BUSCA_DOCUMENTO.valor()));
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::LIMPAR_CAMPOS()
{
    // Just the number box is emptied. The access key box is cleared in CMBTIPODOC_Click when that
    // kind is chosen, and the filters keep what the user picked.
    trap("T-0166-00003", "LIMPAR_CAMPOS", [this] { TXTNUMERO->clear(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_COMBO()
{
    trap("T-0166-00004", "CARREGAR_COMBO", [this] {
        // The combos are filled just while the step word is INICIAR. MOSTRAR_OBJETOS replaces that
        // word with INFORMAR, so this method has to run before it; afterwards it returns here and
        // the lists stay as they were.
        if (!eh(LBLPROCESSO, "INICIAR")) return;
        using services::CARREGAR_COMBO_TABELA;
        CMBTIPO_NF->Clear();
        CMBTIPO_NF->AddItem(QStringLiteral("0-Entrada"));
        CMBTIPO_NF->AddItem(QStringLiteral("1-Saida"));
        // The direction code is set before the document kinds are offered, because the fourth kind
        // depends on it. With TPNF_SAIDA just stored the list ends in RMX; for another direction
        // it would be RMR.
        LBLTpNf->setText(fiscal::TPNF_SAIDA.texto());
        CMBTIPO_NF->setTextValue(QStringLiteral("1-Saida"));

        oferecerTiposDocumento(
            {QStringLiteral("NR DF"), QStringLiteral("NR FISCAL"), QStringLiteral("Chave Acesso"),
             plataforma::Codigo::lido(LBLTpNf->text()) == fiscal::TPNF_SAIDA ? QStringLiteral("RMX")
                                                                             : QStringLiteral("RMR")},
            QStringLiteral("NR DF"));

        CARREGAR_COMBO_TABELA(*CMBTIPODE_EMISSAONFe, QStringLiteral("fiscalztr_nfe_tpemis"),
                              QStringLiteral("TIPODE_EMISSAONFe"));
        // The lookup receives the label, not a value, so the code must be in it first. The text
        // found then selects the matching item, which requires the combo to be loaded already. The
        // purpose combo below follows the same three steps.
        LBLtpEmis->setText(TPEMIS_NORMAL.texto());
        CMBTIPODE_EMISSAONFe->setTextValue(
            core::BUSCAR_TEXTO_POR_CODIGO(LBLtpEmis, QStringLiteral("fiscalztr_nfe_tpemis"), QStringLiteral("tpEmis"),
                                          QStringLiteral("TIPODE_EMISSAONFe")));
        CARREGAR_COMBO_TABELA(*CMBDESTINO_OPERACAO, QStringLiteral("fiscalztr_nfe_iddest"),
                              QStringLiteral("DESTINO_OPERACAO"));
        CMBFINALIDADE->Clear();
        CARREGAR_COMBO_TABELA(*CMBFINALIDADE, QStringLiteral("fiscalztr_nfe_finalidade"),
                              QStringLiteral("NOME_FINNFe"));
        LBLfinNFe->setText(FINNFE_NORMAL.texto());
        CMBFINALIDADE->setTextValue(core::BUSCAR_TEXTO_POR_CODIGO(LBLfinNFe, QStringLiteral("fiscalztr_nfe_finalidade"),
                                                                  QStringLiteral("finNFe"),
                                                                  QStringLiteral("NOME_FINNFe")));
        services::CARREGAR_COMBO_NATUREZA_OPERACAO(*CMBNATUREZA_OPERACAO, 1, 1);
        // Just the models whose SEL column holds S are offered, so the default chosen next must be
        // among them, spelled exactly as in the table.
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"),
                                              QStringLiteral("MODELO_FISCAL"), QStringLiteral("SEL"),
                                              QStringLiteral("S"));
        CMBMODELOFISCAL->setTextValue(QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
        // The handler is called by hand so that whatever depends on the model follows the default
        // just set. The issuer combo below is treated the same way; a changed default needs this
        // call after it, not before.
        CMBMODELOFISCAL_Click();
        CARREGAR_COMBO_TABELA(*CMBNOME_PRENOTA, QStringLiteral("ztr_prenota"), QStringLiteral("NOME_PRENOTA"));
        services::CARREGAR_COMBO_TODOS(*CMBTIPO_OPFE, QStringLiteral("fiscalztr_ofe_idtipo"),
                                       QStringLiteral("TIPO_OFE"));
        CARREGAR_COMBO_TABELA(*CMBOPERACAO_ESPECIFICA, QStringLiteral("fiscalztr_ofe"),
                              QStringLiteral("OPERACAO_ESPECIFICA"));
        // the date kinds: "Data Pagto" has no column of the document and is not offered
        paineis.oferecerColunas({"Data Emissão", "Data Vencto", "Data NFE"}, "Data Vencto");
        CARREGAR_COMBO_TABELA(*CMBSITUACAO_DF, QStringLiteral("fiscalztr_sitdf"), QStringLiteral("SITUACAO"));
        CARREGAR_COMBO_TABELA(*CMBIDENTIFICAO_EMISSOR, QStringLiteral("fiscalztr_idf_em"),
                              QStringLiteral("IDENTIFICAO_EMISSOR"));
        CMBIDENTIFICAO_EMISSOR->setTextValue(QStringLiteral("0-Emissão Propria"));
        CMBIDENTIFICAO_EMISSOR_Click();
        CARREGAR_COMBO_TABELA(*CMBSTATUS_MERIDANO, QStringLiteral("ztr_status_fiscal"), QStringLiteral("STATUS"));
        CMBORDENAR->Clear();
        // fromUtf8 is needed for the accent in "Razão Social"; fromLatin1 would turn it into two
        // characters. The default set below must equal one of these four texts.
        for (const char* o : {"Nr Fiscal", "Razão Social", "Data Nota Fiscal", "Nr Nota Fiscal"})
            CMBORDENAR->AddItem(QString::fromUtf8(o));
        CMBORDENAR->setTextValue(QStringLiteral("Nr Nota Fiscal"));
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::MOSTRAR_BOTOES()
{
    trap("T-0166-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        BTCANCELAR->hide();
        BTPESQUISAR->hide();
        // Cancel appears for any word except INICIAR. MOSTRAR_OBJETOS calls this method before it
        // changes INICIAR to INFORMAR, so the starting screen has no cancel button even though its
        // word is INFORMAR from then on.
        if (!eh(LBLPROCESSO, "INICIAR")) BTCANCELAR->show();
    });
}

// Everything is hidden first, then the step word decides. INICIAR shows the search and moves on to
// INFORMAR; a word found in DETALHES opens its screen and returns to INICIAR; with any other word
// the method ends with the panels still hidden.
void FISCAL_FRMDETALHE_DOCFISCAL::MOSTRAR_OBJETOS()
{
    trap("T-0166-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        TABGERAL->hide();
        TABGERAL->setTabVisible(0, false);
        FRADADOS->hide();
        FRACHAVE_ACESSO->hide();
        LBLAJUDA->hide();
        TABGERAL->setTabVisible(1, false);
        FRAFILTRAR_DETALHES->hide();
        paineis.FRARAZAOSOCIAL->hide();
        paineis.FRAMOSTRARRS->hide();
        TABGERAL->setTabVisible(2, false);
        FRARESULTADO->hide();

        if (eh(LBLPROCESSO, "INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
            LBLAJUDA->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            FRADADOS->show();
            TABGERAL->setTabVisible(1, true);
            FRAFILTRAR_DETALHES->show();
            paineis.FRARAZAOSOCIAL->show();
            // The first page is selected after its tab has been made visible again. The third tab
            // and FRARESULTADO stay hidden, as there is no result at the start.
            TABGERAL->setTab(0);
            setTabIndex(TXTNUMERO, 0);
            // the number box takes the keyboard again: hiding the pages above took it away
            SetFocus(TXTNUMERO);
            // The word changes last, after the tests that depend on INICIAR. From here on
            // CMBTIPODOC_Click moves the focus itself and CARREGAR_COMBO no longer refills the
            // lists.
            LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
            return;
        }

        // a detail word: the detail screen opens over the search, modally (an own NF-e's
        // direction chooses between two; another direction opens nothing). The search is not
        // hidden: hiding it would end it, and closing the detail would leave the user nowhere.
        const QString palavra = LBLPROCESSO->text();
        const auto mesmaPalavra = [&palavra](const Detalhe& d) { return palavra == QLatin1String(d.palavra); };
        const Detalhe* primeiro = std::find_if(std::begin(DETALHES), std::end(DETALHES), mesmaPalavra);
        if (primeiro == std::end(DETALHES)) return;
        // The context is set before the direction is checked, so it changes even when no row fits
        // and no screen opens.
        G_CONTEXTO = QString::fromUtf8(primeiro->contexto);
        // For "DETALHAR NFe PROPRIA" with TPNF_ENTRADA in LBLTpNf, the first row fails on
        // direction and the second gives FISCAL_SUBFRMNFe_PROPRIO_ENTRADA. For a row without a
        // direction the label is not read at all.
        const Detalhe* detalhe = std::find_if(std::begin(DETALHES), std::end(DETALHES), [&](const Detalhe& d) {
            return mesmaPalavra(d) && (!d.tpNF || plataforma::Codigo::lido(LBLTpNf->text()) == *d.tpNF);
        });
        if (detalhe == std::end(DETALHES)) return;
        Form& tela = Registro::telaPorNome(QString::fromLatin1(detalhe->tela));
        // The step word is handed over before Show, because a modal Show returns when the detail
        // is already closed.
        tela.definirLegenda(QStringLiteral("LBLPROCESSO"), QStringLiteral("INICIAR"));
        // The search may have been closed while the detail was open. The check after this asks the
        // registry by name, without using a member, and leaves before irPara would work on a form
        // that is gone.
        tela.Show(true);
        // the detail closed: the search is back at its start for the next document (its numbers
        // stay until the next search)
        if (!Registro::porNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"))) return;
        irPara("INICIAR");
    });
}

// ---------------------------------------------------------------------------------------------
// Events

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPODOC_Click()
{
    trap("T-0166-00519", "CMBTIPODOC_Click ", [this] {
        // An empty text means that no kind is chosen, and the boxes stay as they are.
        if (CMBTIPODOC->text().isEmpty()) return;
        FRACHAVE_ACESSO->hide();
        TXTNUMERO->show();
        if (CMBTIPODOC->text() == QLatin1String("Chave Acesso")) {
            FRACHAVE_ACESSO->show();
            TXTNUMERO->hide();
            TXTCHAVE_PESQUISA->clear();
            SetFocus(TXTCHAVE_PESQUISA);
            return;
        }
        // During INICIAR the box is just put first in the tab order, since MOSTRAR_OBJETOS gives
        // it the focus once the panels are visible. At any other step the focus moves at once.
        if (eh(LBLPROCESSO, "INICIAR")) setTabIndex(TXTNUMERO, 0);
        else SetFocus(TXTNUMERO);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::GRIDDADOS_Click()
{
    trap("T-0166-00836", "GRIDDADOS_Click", [this] {
        // the title row chooses nothing
        if (GRIDDADOS->MouseRow() == 0) return;
        // The row is turned into an entry of documentos_, so the list must keep the order in which
        // the grid shows it. A row without a document gives null and the click does nothing.
        const fiscal::DocumentoListado* documento = processo::linhaDaGrade(documentos_, GRIDDADOS->Row());
        if (!documento) return;
        // The click is replayed as a search by fiscal number: the kind is set to match the
        // NR_FISCAL written into the box, and SEL tells CONSISTE that the number comes from a
        // selection. All three must be in place before CONSISTE runs.
        CMBTIPODOC->setTextValue(QStringLiteral("NR FISCAL"));
        TXTNUMERO->setText(QString::number(documento->NR_FISCAL));
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        // Unless G_VER holds VER after the check, the screen is prepared again without a chosen
        // record.
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTAJUDA_Click()
{
    trap("T-0166-00100", "BTAJUDA_Click ", [] { abrirAjuda(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BtCancelar_Click()
{
    trap("T-0166-00101", "BtCancelar_Click", [this] {
        // Cancelling returns to the same starting step as Form_Load and as the closing of a detail
        // screen.
        irPara("INICIAR");
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BtSair_Click()
{
    trap("T-0166-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace fiscal_detail
