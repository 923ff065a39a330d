/*
 * Drives a read-only lookup screen as a small state machine whose state is the text of
 * LBLPROCESSO: INICIAR offers the processes, INFORMAR takes a number, SEL shows the document. The
 * steps pass data to each other through labels, chiefly LBLNR_DF for the number, LBLPSE for the
 * process and LBLRMX for the shipment, with receita_ and the global G_VER beside them.
 * MOSTRAR_DADOS empties and rewrites the labels and grids, and MOSTRAR_OBJETOS then reads those
 * labels to choose pages and fill the remaining grids, so the data step has to come first. Event
 * handlers mostly change the state and let the screen run its steps again.
 */
#include "FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "codigos.h"
#include "sem_acao.h"
#include "impressao_nfe.h"
#include "rotulos_nfe.h"

#include "fiscal/codigos.h"
#include "fiscal/documentos_fiscais.h"
#include "fiscal/regras_documento.h"
#include "fiscal/relatorio_produtos.h"

#include "services/consultas_gerais.h"
#include "services/grades.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// NOME is the logical name handed to the base class. DA_BUSCA is compared with the received
// context and decides whether the number is fetched from the search screen.
const QString NOME = QStringLiteral("DETALHE CTe PROPRIO");
const QString DA_BUSCA = QStringLiteral("DETALHE NFe-NFe PROPRIA");

// The item grid's layout, run on its own and as the first step of the item load.
constexpr fiscal::PassoDeAjuste AJUSTE_GRIDPEDIDO{"T-0469-00037", "AJUSTAR_GRIDPEDIDO"};

// The stage labels of the status panel by their position in the status strip.
constexpr std::pair<int, const char*> ETAPAS[] = {
    {13, "LBLMS_EXPEDICAO"},    {15, "LBLMS_NF_REGISTRO"},
    {16, "LBLMS_NF_LIBERAR"},   {17, "LBLMS_CTRLSAIDA_COL_ENTREGA"},
    {18, "LBLMS_NF_CTRLSAIDA"},
};

}  // namespace

FISCAL_FRMCTe_PROPRIO_DETALHE::FISCAL_FRMCTe_PROPRIO_DETALHE()
    : TelaDetalheFiscal(QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE"), {NOME, "T-0469-00000", "T-0469-00002"})
{
    setWindowTitle(QStringLiteral("CONSULTA - NOTA FISCAL"));
    setFixedSize(px(12000), px(9000));
    // The lines below dereference the control pointers, which have no initialiser in the class, so
    // the controls must exist before a handler is attached.
    criarControles();
    BtSair->Click = [this] { BtSair_Click(); };
    BtCancelar->Click = [this] { BtCancelar_Click(); };
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    BTANULARSEL->Click = [this] { BTANULARSEL_Click(); };
    BTDETALHAR->Click = [this] { BTDETALHAR_Click(); };
    BTRPROD->Click = [this] { BTRPROD_Click(); };
    // the NF-e's printout, file and PDF belong to the program that issues it; the party, protocol,
    // correction and process details are other screens: these buttons say they are not here
    for (const char* n :
         {"BTDANFE", "BTXML", "BTPDF", "BTEMITENTE", "BTDESTINATARIO", "BTCSTAR_RMX", "BTCARTACOREECAO", "BTPROCESSO"})
        semAcaoNestaVersao({controleComo<Botao>(QString::fromLatin1(n))});
}

// Picks the first state from the way the screen was opened. The base class's identification runs
// first because the comparison below uses the global form and context names.
void FISCAL_FRMCTe_PROPRIO_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("T-0469-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_CTE_PROPRIO.valor());
        if (G_FORM_ATUAL == G_CONTEXTO_RECEBIDO) {
            LBLPROCESSO->setText(QStringLiteral("INICIAR"));
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        // The number is copied from the search screen's label for this one context only. With
        // another context LBLNR_DF keeps the text it already has, and the empty check below
        // decides whether that is enough to show a document.
        if (G_CONTEXTO_RECEBIDO == DA_BUSCA)
            LBLNR_DF->setText(Registro::telaPorNome(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"))
                                  .legenda(QStringLiteral("LBLNR_DF")));
        // without a number there is no document to show: the screen offers its processes
        if (LBLNR_DF->text().isEmpty()) LBLPROCESSO->setText(QStringLiteral("INICIAR"));
    });
}

// LBLNR_DF is not in the list: it carries the requested number into MOSTRAR_DADOS, and clearing it
// here would make that step return without loading anything.
void FISCAL_FRMCTe_PROPRIO_DETALHE::LIMPAR_CAMPOS()
{
    trap("T-0469-00003", "LIMPAR_CAMPOS", [this] {
        TXTNUMERO->setText(QString());
        for (const char* n : {"LBLCRS", "LBLNFS", "LBLNATUREZAOP", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF",
                              "LBLDESTINATARIO", "LBLSERIE"})
            definirLegenda(QString::fromLatin1(n), QString());
    });
}

// The entry texts are also keys: CMBOPCAO_Click and MOSTRAR_DADOS compare them literally and
// CONSISTE passes the chosen one to the lookup. A changed spelling or accent here has to be
// changed there too.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_COMBO()
{
    trap("T-0469-00004", "CARREGAR_COMBO", [this] {
        if (!emAcao("INFORMAR")) return;
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem(QStringLiteral("EMISSÃO PROPRIA"));
        CMBOPCAO->AddItem(QStringLiteral("EMISSÃO TERCEIRO"));
        // the entry shown is the one in effect: its Click sets the emission kind
        CMBOPCAO->setListIndex(0);
    });
}

// Hides the whole set first and then shows what the state allows, so no button survives from the
// previous state. INICIAR keeps only the exit button.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_BOTOES()
{
    trap("T-0469-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtSair, BtCancelar, BTDANFE, BTXML, BTPDF, BTRPROD}) b->hide();
        BtSair->show();
        if (emAcao("INICIAR")) return;
        BtCancelar->show();
        // Printing and file buttons need both a shown document and the document process; in SEL
        // under another process only exit and cancel appear.
        if (emAcao("SEL") && plataforma::Processo::lido(LBLPSE->text()) == PSE_DOCUMENTO)
            for (Botao* b : {BTDANFE, BTXML, BTPDF, BTRPROD}) b->show();
    });
}

// Rebuilds the visible layout from nothing: everything is hidden, then one branch per state shows
// its own part and returns. A new frame or page has to join the hiding lists as well, or it stays
// on screen after the state changes.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_OBJETOS()
{
    trap("T-0469-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        ocultar({"FRAOPCAO", "FRAPESQUISA", "FRAMOSTRA"});
        CMBOPCAO->hide();
        LBLAJUDA->hide();
        for (Abas* t : {TABGERAL, TABNOTA, TABCTRL, TABDETALHES}) t->hide();
        for (int i = 0; i <= 5; ++i) TABGERAL->setTabVisible(i, false);
        for (int i = 0; i <= 4; ++i) TABNOTA->setTabVisible(i, false);
        for (int i = 0; i <= 2; ++i) TABCTRL->setTabVisible(i, false), TABDETALHES->setTabVisible(i, false);
        ocultar({"FRAEMISSAO", "FRAPRENOTA", "FRAPRENOTA_SAIDA", "FRAPRENOTA_ENTRADA", "FRARMR", "FRARMX",
                 "FRADETALHES", "FRACONTROLE", "FRAERM", "FRARESPONSAVEL", "FRAPRODUTOS", "FRAPRODUTOSEL",
                 "FRARAZAOSOCIAL", "FRAFISCAL", "FRAFINANCEIRO", "FRATRANSPORTE", "FRATRANSPORTADORA", "FRACOLETA",
                 "FRADADOSAD"});

        if (emAcao("INICIAR")) {
            mostrar("FRAOPCAO");
            LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
            LBLAJUDA->show();
            AJUSTAR_GRIDFISCAL_ERM();
            GRIDDADOS->show();
            // Only the top and the height change; the grid keeps its x position and width.
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            // Runs the combo's handler as if the user had clicked. When a process is already
            // chosen this moves the screen on to INFORMAR from inside this call, so nothing may be
            // laid out after it in this branch.
            CMBSEL_Click();
            return;
        }
        if (emAcao("INFORMAR")) {
            mostrar("FRAOPCAO");
            mostrar("FRAPESQUISA");
            CMBOPCAO->show();
            // The document process is recognised by its code in LBLPSE, before the combo's text is
            // looked at; the remaining processes are told apart by that text.
            if (plataforma::Processo::lido(LBLPSE->text()) == PSE_DOCUMENTO) {
                LBLMOSTRAOS->setText(QStringLiteral("INFORME A NFe E TECLE ENTER"));
                TXTNUMERO->setFocus();
                return;
            }
            // A process that matches none of these names still gets the entry band, but no
            // instruction text and no focus in the number box.
            const QString processo = CMBSEL->text();
            if (processo == QLatin1String("NFCe") || processo == QLatin1String("NFSe") ||
                processo == QLatin1String("CCENFe")) {
                mensagem(QStringLiteral("CONSULTA NÃO DISPONIVEL - NESTA VERSAO"));
            } else if (processo == QLatin1String("PRENOTA FISCAL")) {
                LBLMOSTRAOS->setText(QStringLiteral("INFORME A PRENOTA E TECLE ENTER"));
                TXTNUMERO->setFocus();
            }
            return;
        }
        // An unknown state stops here with the frames and tabs still hidden and only the buttons
        // set.
        if (!emAcao("SEL")) return;

        // the document: its tabs in the order they are shown, the relation of its shipment
        mostrar("FRAMOSTRA");
        GRIDDADOS->hide();
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        TABNOTA->show();
        TABNOTA->setTabVisible(0, true);
        mostrar("FRAEMISSAO");
        TABNOTA->setTabVisible(1, true);
        mostrar("FRAPRENOTA");
        // The direction comes from the label written by the data step. An outgoing document ends
        // with TABNOTA pages 0, 1, 3 and 4, an incoming one with 0, 1, 2 and 4; any other value
        // shows neither page 2 nor page 3.
        const QString tpNF = texto("LBLtpNF");
        if (plataforma::Codigo::lido(tpNF) == fiscal::TPNF_ENTRADA) {
            mostrar("FRAPRENOTA_ENTRADA");
            TABNOTA->setTabVisible(2, true);
            mostrar("FRARMR");
        } else if (plataforma::Codigo::lido(tpNF) == fiscal::TPNF_SAIDA) {
            mostrar("FRAPRENOTA_SAIDA");
            TABNOTA->setTabVisible(3, true);
            mostrar("FRARMX");
        }
        TABNOTA->setTabVisible(4, true);
        mostrar("FRADETALHES");
        TABGERAL->setTabVisible(1, true);
        TABCTRL->show();
        for (int i = 0; i <= 2; ++i) TABCTRL->setTabVisible(i, true);
        for (const char* f : {"FRACONTROLE", "FRAERM", "FRARESPONSAVEL"}) mostrar(f);
        TABGERAL->setTabVisible(2, true);
        mostrar("FRAPRODUTOS");
        // At most one relation is loaded, since both loaders fill GRIDRELDADOS. For any other
        // protocol type the grid stays as MOSTRAR_DADOS left it, which is empty.
        const fiscal::RelacaoProtocolo relacao = fiscal::RELACAO_DO_RMX(texto("LBLIDtRMX"));
        if (relacao == fiscal::RelacaoProtocolo::Servico) CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
        else if (relacao == fiscal::RelacaoProtocolo::Comercio) CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
        TABGERAL->setTabVisible(3, true);
        mostrar("FRARAZAOSOCIAL");
        TABGERAL->setTabVisible(4, true);
        mostrar("FRAFISCAL");
        TABGERAL->setTabVisible(5, true);
        mostrar("FRAFINANCEIRO");
        // Depends on receita_, set by MOSTRAR_DADOS. Running that step after this one would empty
        // GRIDFATURA again.
        CARREGAR_GRIDFATURA();
        TABDETALHES->show();
        TABDETALHES->setTabVisible(0, true);
        TABDETALHES->setTab(0);
        mostrar("FRATRANSPORTE");
        mostrar("FRADADOSAD");
        // The first pages are selected once their visibility is settled, so each display opens on
        // them whatever page the last document was left on.
        TABGERAL->setTab(0);
        TABNOTA->setTab(0);
    });
}

// Loads the header by number, writes its labels and keeps the receivable number for the instalment
// grid. The grids for the relation and the instalments are only emptied here; MOSTRAR_OBJETOS
// fills them.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_DADOS()
{
    trap("T-0469-00014", "MOSTRAR_DADOS", [this] {
        // This return comes before the clearing, so an empty number or the text-generation process
        // leaves the labels and grids untouched. It leaves only the lambda: MOSTRAR_STATUS below
        // is still called.
        if (LBLNR_DF->text().isEmpty() || plataforma::Processo::lido(LBLPSE->text()) == PSE_GERAR_TXT) return;
        // what a display writes starts empty: nothing of an earlier document stays under a new number
        limparDocumento(dados_, {GRIDPEDIDO, GRIDRELDADOS, GRIDFATURA});
        // Cleared before the lookup because a number that is not found never reaches the
        // assignment below, and the instalments would otherwise be loaded with the previous
        // document's receivable.
        receita_.clear();
        // the NF-e its lookup finds: a CT-e or an NFC-e of the same number is another document
        const auto registro = fiscal::LER_CABECALHO_DOCUMENTO(LBLNR_DF->text(), fiscal::MODELO_NFE.valor());
        if (registro) {
            fiscal::RotulosDocumento rotulos;
            // The last argument tells the header whether the document is of own issue, read from
            // the combo's text and not from LBLIDF_EM.
            fiscal::MOSTRAR_CABECALHO_DOCUMENTO(*registro, rotulos,
                                                CMBOPCAO->text() == QStringLiteral("EMISSÃO PROPRIA"));
            escrever(rotulos);
            receita_ = fiscal::RECEITA_DO_DOCUMENTO(*registro);
        }
        // The parties and the items are run even when no header was found; they then work from the
        // emptied labels.
        MOSTRAR_RAZAO();
        CARREGAR_GRIDRELDADOS();
    });
    MOSTRAR_STATUS();
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_RAZAO()
{
    trap("T-0469-00035", "MOSTRAR_RAZAO", [this] { mostrarPartes({}); });
}

// Run after each display: the status text, the stage labels coloured by the status strip and the
// waiting text, in the font sizes their lengths ask for.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_STATUS()
{
    trap("T-0469-00049", "MOSTRAR_STATUS", [this] {
        // Without a status strip there is nothing to describe or colour, so the status labels are
        // not touched.
        const QString sps = texto("LBLSPS");
        if (sps.isEmpty()) return;
        Rotulo* status = rotulo(QStringLiteral("LBLSTATUSMERIDANO"));
        // A strip that is not a whole number gets no description, but the stage labels are still
        // processed.
        const auto codigo = regras::inteiro(sps);
        if (codigo) status->setText(services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), *codigo));
        // The strip has 18 positions counted from 1, the array counts from 0: position 13 goes to
        // index 12 and position 18 to index 17, the last one. The 13 positions without a label on
        // this screen stay null, and a position above 18 in ETAPAS would write past the array.
        std::array<Rotulo*, 18> etapas{};
        for (auto [posicao, nome] : ETAPAS) etapas[posicao - 1] = rotulo(QString::fromLatin1(nome));
        services::MOSTRAR_FAIXA_STATUS(etapas, rotulo(QStringLiteral("LBLSTATUSPARADO")), *status, sps, QString());
        G_AUX_INTEIRO = status->text().size();
    });
}

// A number that is not a whole number of the lookup's range is not found, as an unknown one.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CONSISTE()
{
    trap("T-0469-00007", "CONSISTE", [this] {
        // G_VER is the result of the check: empty means the number was accepted, "VER" that it was
        // refused. It is reset first so that an earlier refusal does not block a good number.
        G_VER.clear();
        const auto n = services::portoes::inteiro32(LBLNR_DF->text());
        if (!n) {
            mensagem(fiscal::consulta::DOCUMENTO_NAO_LOCALIZADO);
            G_VER = QStringLiteral("VER");
            return;
        }
        if (!fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(CMBOPCAO->text(), fiscal::MODELO_NFE.valor(),
                                                     QStringLiteral("SAIDA"), *n))
            G_VER = QStringLiteral("VER");
    });
}

// GRIDDADOS is shared with the entry book and the receipt items, whose layout methods work on the
// same grid.
void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDFISCAL_ERM()
{
    trap("T-0469-00011", "AJUSTAR_GRIDFISCAL_ERM", [this] { fiscal::AJUSTAR_GRADE_COLETA(*GRIDDADOS); });
}

// Takes its code and name from the constant that CARREGAR_GRIDRELDADOS hands to carregarItens, so
// the layout step is identified alike on both paths.
void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDPEDIDO()
{
    trap(AJUSTE_GRIDPEDIDO.codigo, AJUSTE_GRIDPEDIDO.procedimento,
         [this] { fiscal::AJUSTAR_GRADE_ITENS_DOCUMENTO(*GRIDPEDIDO); });
}

// Fills GRIDPEDIDO with the document's items, despite its name; GRIDRELDADOS is filled by the two
// RELDADOS loaders below.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELDADOS()
{
    trap("T-0469-00038", "CARREGAR_GRIDRELDADOS",
         [this] { carregarItens(*GRIDPEDIDO, AJUSTE_GRIDPEDIDO); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDRELDADOS_SERVICO()
{
    trap("T-0469-00042", "AJUSTAR_GRIDRELDADOS_SERVICO",
         [this] { fiscal::AJUSTAR_GRADE_RELACAO_SERVICO(*GRIDRELDADOS); });
}

// Keyed by the shipment number in LBLRMX, so the header labels must have been written before it
// runs.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO()
{
    trap("T-0469-00041", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO",
         [this] { fiscal::CARREGAR_GRADE_RELACAO_SERVICO(*GRIDRELDADOS, texto("LBLRMX")); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDRELDADOS_COMERCIO()
{
    trap("T-0469-00039", "AJUSTAR_GRIDRELDADOS_COMERCIO",
         [this] { fiscal::AJUSTAR_GRADE_ITENS_COMERCIO(*GRIDRELDADOS); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO()
{
    trap("T-0469-00040", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO",
         [this] { fiscal::CARREGAR_GRADE_ITENS_COMERCIO(*GRIDRELDADOS, texto("LBLRMX")); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDFATURA()
{
    trap("T-0469-00028", "AJUSTAR_GRIDFATURA", [this] { fiscal::AJUSTAR_GRADE_FATURA_DOCUMENTO(*GRIDFATURA); });
}

// The instalments of the document's receivable, on "COBRANÇA".
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDFATURA()
{
    trap("T-0469-00029", "CARREGAR_GRIDFATURA",
         [this] { fiscal::CARREGAR_GRADE_FATURA_DOCUMENTO(*GRIDFATURA, receita_); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDRELPRENOTADETALHE()
{
    trap("T-0469-00018", "AJUSTAR_GRIDRELPRENOTADETALHE",
         [this] { fiscal::AJUSTAR_GRADE_PRENOTA_DETALHE(*GRIDRELPRENOTADETALHE); });
}

// The part numbers of stock parts follow the rule of the document's party.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELPRENOTADETALHE()
{
    trap("T-0469-00019", "CARREGAR_GRIDRELPRENOTADETALHE", [this] {
        fiscal::CARREGAR_GRADE_PRENOTA_DETALHE(*GRIDRELPRENOTADETALHE, texto("LBLNR_FISCAL"), texto("LBLPRNF"),
                                               texto("LBLCRS"));
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDCORPONF()
{
    trap("T-0469-00023", "AJUSTAR_GRIDCORPONF", [this] { fiscal::AJUSTAR_GRADE_CORPO_NF(*GRIDCORPONF); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDCORPONF()
{
    trap("T-0469-00022", "CARREGAR_GRIDCORPONF",
         [this] { fiscal::CARREGAR_GRADE_CORPO_NF(*GRIDCORPONF, texto("LBLNR_FISCAL")); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDLFENTRADA()
{
    trap("T-0469-00031", "AJUSTAR_GRIDLFENTRADA ", [this] { fiscal::AJUSTAR_GRADE_LIVRO_ENTRADA(*GRIDDADOS); });
}

// The entry book of the typed number; a list that finds something enables the grid.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDLFENTRADA()
{
    trap("T-0469-00030", "CARREGAR_GRIDLFENTRADA", [this] {
        // Zero rows leave the enabled state as it was; the grid is not disabled here.
        if (fiscal::CARREGAR_GRADE_LIVRO_ENTRADA(*GRIDDADOS, TXTNUMERO->text()) > 0) GRIDDADOS->setEnabled(true);
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::AJUSTAR_GRIDRELLFENTRADA()
{
    trap("T-0469-00033", "AJUSTAR_GRIDRELLFENTRADA", [this] { fiscal::AJUSTAR_GRADE_ITENS_ENTRADA(*GRIDDADOS); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELLFENTRADA()
{
    trap("T-0469-00032", "CARREGAR_GRIDRELLFENTRADA", [this] {
        if (fiscal::CARREGAR_GRADE_ITENS_ENTRADA(*GRIDDADOS, texto("LBLRMR")) > 0) GRIDDADOS->setEnabled(true);
    });
}

// The NF-e settings of the installation's company; nothing is written when it has none.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_DADOS_FISCAIS()
{
    trap("T-0469-00034", "MOSTRAR_DADOS_FISCAIS", [this] {
        const auto configuracao = fiscal::LER_CONFIGURACAO_FISCAL(core::SESSAO().crss());
        if (!configuracao) return;
        fiscal::RotulosDocumento rotulos;
        fiscal::MOSTRAR_CONFIGURACAO_FISCAL(*configuracao, rotulos);
        escrever(rotulos);
    });
}

// Reached by a click and also from MOSTRAR_OBJETOS on entering INICIAR. When the base step does
// not accept the choice the state stays as it is, which keeps the process list on screen.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CMBSEL_Click()
{
    trap("T-0469-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        irPara("INFORMAR");
    });
}

// Keeps LBLIDF_EM in step with the combo. A text that is neither of the two entries leaves the
// previous code in place.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CMBOPCAO_Click()
{
    trap("T-0469-00045", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text() == QStringLiteral("EMISSÃO PROPRIA")) LBLIDF_EM->setText(fiscal::EMISSAO_PROPRIA.texto());
        else if (CMBOPCAO->text() == QStringLiteral("EMISSÃO TERCEIRO"))
            LBLIDF_EM->setText(fiscal::EMISSAO_TERCEIROS.texto());
    });
}

// Filters the number box key by key. KeyAscii is a reference, and setting it to 0 drops the key.
void FISCAL_FRMCTe_PROPRIO_DETALHE::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("T-0469-00013", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            if (TXTNUMERO->text().isEmpty()) return;
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            // CONSISTE reads the number from LBLNR_DF, not from the box, so it has to be copied
            // before the check. The screen is rebuilt only when the check leaves G_VER without
            // "VER".
            LBLNR_DF->setText(TXTNUMERO->text());
            CONSISTE();
            if (G_VER != QLatin1String("VER")) INICIAR_TELA();
            return;
        }
        if (KeyAscii == 8) {
            contagemP_ = 0;
            return;
        }
        // One capital "P" passes: the first makes the count 1, the next makes it 2 and is dropped,
        // until a Backspace sets the count back to 0. A small "p" (112) is not covered here and
        // falls to the last rule.
        if (KeyAscii == 80) {
            ++contagemP_;
            if (contagemP_ != 1) KeyAscii = 0;
            return;
        }
        // Comma and full stop are dropped for every process, so a number cannot be typed with
        // separators.
        if (KeyAscii == 44 || KeyAscii == 46) {
            KeyAscii = 0;
            return;
        }
        if (KeyAscii >= 48 && KeyAscii <= 57) return;
        // Other characters pass only for these two processes. With "PRENOTA FISCAL" chosen, for
        // instance, an "A" (65) is dropped.
        const QString processo = CMBSEL->text();
        if (processo != QLatin1String("SERIE PECA") && processo != QLatin1String("IBM 52S")) KeyAscii = 0;
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::GRIDDADOS_Click()
{
    trap("T-0469-00012", "GRIDDADOS_Click", [this] {
        // The clicked row is not read: the document shown is the one whose number LBLNR_DF already
        // holds.
        if (LBLNR_DF->text().isEmpty()) return;  // no document yet
        irPara("SEL");
    });
}

// This handler and the next two add only their own trap code and name; the selection itself is
// handled by steps this class does not declare.
void FISCAL_FRMCTe_PROPRIO_DETALHE::GRIDPEDIDO_Click()
{
    trap("T-0469-00047", "GRIDPEDIDO_Click  ", [this] { selecionarItem(*GRIDPEDIDO); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BTANULARSEL_Click()
{
    trap("T-0469-00048", "BTANULARSEL_Click   ", [this] { anularSelecao(); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BTDETALHAR_Click()
{
    trap("T-0469-00046", "BTDETALHAR_Click", [this] { detalharItem(); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BTRPROD_Click()
{
    // The report is passed as a callback, so imprimirCopias decides when and how often it runs.
    trap("T-0469-00043", "BTRPROD_Click", [this] { imprimirCopias([this] { RELATORIO_RELPROD(); }); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::RELATORIO_RELPROD()
{
    // Prints from GRIDRELDADOS, the shipment's relation, and not from the item grid. What it holds
    // depends on the loader MOSTRAR_OBJETOS chose for the document.
    trap("T-0469-00044", "RELATORIO_RELPROD", [this] { imprimirRelatorioProdutos(*GRIDRELDADOS); });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BtCancelar_Click()
{
    trap("T-0469-00101", "BtCancelar_Click", [this] {
        // Only the state changes here; this handler does not clear LBLNR_DF or the displayed data
        // itself.
        irPara("INICIAR");
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BtSair_Click()
{
    trap("T-0469-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace fiscal_detail
