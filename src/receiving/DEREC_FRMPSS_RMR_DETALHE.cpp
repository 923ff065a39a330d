// The receipt protocol inquiry: its life cycle through the action words, the number entry and
// its check against the process gate, the grid clicks, the search and what each state shows.

#include "DEREC_FRMPSS_RMR_DETALHE.h"
#include "codigos.h"

#include "comum.h"
#include "paineis_pesquisa.h"
#include "passos_rmr.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/portoes.h"
#include "services/protocolo_rmr.h"

#include "core/consultas.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// Process key that the INICIAR branch of MOSTRAR_OBJETOS looks up to preselect an entry in CMBSEL
// before running CMBSEL_Click.
constexpr long long PROCESSO_CONSULTA = 5300;

// Exact, case-sensitive match: "sel" or "SEL " is not "SEL". The word is read as Latin-1, so it
// must stay plain ASCII. An accented literal in a UTF-8 source would not equal the label's text.
bool eh(const QLabel* r, const char* texto)
{
    return r->text() == QLatin1String(texto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void DEREC_FRMPSS_RMR_DETALHE::Form_Load()
{
    trap("D-0557-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // Set before the first state is entered, so whatever that state opens already finds the
        // screen's name in the global.
        G_FORM_ATUAL = QStringLiteral("DETALHE RMR");
        irPara("INICIAR");
    });
}

void DEREC_FRMPSS_RMR_DETALHE::INICIAR_TELA()
{
    trap("D-0144-00002", "INICIAR_TELA", [this] { prepararTela({"SEL", "SEL_ENVIO"}); });
}

void DEREC_FRMPSS_RMR_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("D-0557-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_RMR_DETALHE.valor()); });
}

void DEREC_FRMPSS_RMR_DETALHE::LIMPAR_CAMPOS()
{
    // LBLRMR and LBLnENVIO are left alone: they hold the chosen protocol and sending numbers, and
    // the INFORMAR branch of MOSTRAR_OBJETOS empties them. LBLIDtRMR is emptied here although
    // MOSTRAR_OBJETOS branches on it, so it has to be filled again between the two calls.
    trap("D-0144-00003", "LIMPAR_CAMPOS", [this] {
        for (CaixaTexto* t : {TXTNUMERO, TXTOBS_EVP, TXTOBS_RNCP, TXTNR_NFE}) t->clear();
        for (Rotulo* r : {LBLcSetor, LBLCRS, LBLCMZ, LBLIDtRS, LBLIDtRMR}) r->clear();
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CARREGAR_COMBO()
{
    trap("D-0144-00004", "CARREGAR_COMBO", [this] {
        // The lists serve the search page only, so the other states leave them, and what the user
        // picked in them, untouched.
        if (!eh(LBLPROCESSO, "INFORMAR")) return;
        paineis.oferecerTipos({"CLIENTE", "EMPRESA"}, "CLIENTE");
        listaFixa(*CMBORDENAR,
                  {"Rmr", "Data de Emissão", "Data da NF Entrada", "Nr da NF Entrada", "Razão Social", "Nr Protocolo"},
                  "Nr Protocolo");
        paineis.oferecerColunas({"Data Emissão", "Data NFE"}, "Data Emissão");
    });
}

void DEREC_FRMPSS_RMR_DETALHE::MOSTRAR_BOTOES()
{
    trap("D-0144-00005", "MOSTRAR_BOTOES", [this] {
        // BTPESQUISAR stays hidden in every state; ATUALIZAR_PESQUISA brings it back once a search
        // condition changes. BTCANCELAR ends up visible here for SEL, SEL_ENVIO and FECHAR.
        for (Botao* b : {BTCANCELAR, BtSair, BTPESQUISAR}) b->hide();
        BtSair->show();
        if (!eh(LBLPROCESSO, "INFORMAR") && !eh(LBLPROCESSO, "INICIAR")) BTCANCELAR->show();
    });
}

void DEREC_FRMPSS_RMR_DETALHE::MOSTRAR_OBJETOS()
{
    // Hides the pages and frames first, then opens what the word in LBLPROCESSO calls for. The
    // branches read LBLIDF_EM, LBLIDtRMR, LBLTE and RECUSA_REGISTRADA, so the protocol's data must
    // be in place before this runs. With old values it would open the pages of the previous
    // protocol.
    trap("D-0144-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // every state starts from nothing shown
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRASTATUS_MERIDANO, FRADADOS}) w->hide();
        CMBSEL->setEnabled(true);
        // Hiding the strip alone is not enough: its pages keep their own visibility, so a goods
        // return page opened for one protocol would reappear with the next.
        for (Abas* abas : {TABGERAL, TABPRENOTA, TABFISCAL}) {
            abas->hide();
            for (int k = 0; k < abas->Tabs(); ++k) abas->setTabVisible(k, false);
        }
        for (Moldura* m : {FRAPRENOTA_RMR,
                           FRAPRENOTA_RMERC,
                           FRAPRENOTA_PRENOTAFISCAL,
                           FRAPRENOTA_NFE,
                           FRAFISCAL_XML,
                           FRAFISCAL_REGNFE,
                           FRAPRENOTA_ESCRITAFISCAL,
                           FRAPRENOTA_TRANSPORTE,
                           FRADESTINATARIO,
                           FRADADOSPRODUTO,
                           FRAENVIO,
                           FRAENVIO_DETALHE,
                           FRALIBERACAO,
                           FRAPRENOTA_DESTINO,
                           FRADADOS_RMX_RECUSA,
                           FRARECUSA,
                           FRARESULTADO,
                           FRAPESQUISA,
                           FRARAZAOSOCIAL,
                           FRAMOSTRARRS,
                           FRAPRODUTO,
                           FRAPRODUTO_SELECIONADO,
                           FRARELESTOQUE,
                           FRADevMerc,
                           FRAESTATISTICA,
                           FRADATAS})
            m->hide();
        paineis.LBLTIPORS->hide();
        FRACONTROLE->show();

        // Pages common to SEL, FECHAR and SEL_ENVIO. Only the first fiscal page is opened here;
        // each branch decides on the second one itself.
        const auto protocolo = [this] {
            FRASTATUS_MERIDANO->show();
            TABGERAL->show();
            mostrarAba(TABGERAL, 0,
                       {TABPRENOTA, FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_NFE,
                        FRAPRENOTA_ESCRITAFISCAL, FRAPRENOTA_TRANSPORTE, TABFISCAL, FRAFISCAL_XML});
            for (int k = 0; k < TABPRENOTA->Tabs(); ++k) TABPRENOTA->setTabVisible(k, true);
            TABFISCAL->setTabVisible(0, true);
            mostrarAba(TABGERAL, 1, {FRADESTINATARIO});
            mostrarAba(TABGERAL, 2, {FRADADOSPRODUTO});
        };

        if (eh(LBLPROCESSO, "INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            LBLAJUDA->show();
            FRADADOS->show();
            // CMBSEL_Click stays last in this branch. It hands INFORMAR on as the next state, and
            // anything done after it could overwrite what that state has just shown.
            CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PROCESSO_CONSULTA));
            CMBSEL_Click();
        } else if (eh(LBLPROCESSO, "INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(
                QStringLiteral("De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou "
                               "Utilize a ABA PESQUISA ,INFORME O NUMERO TECLE ENTER") +
                comum::AJUDA_FILTRO_PESQUISAR);
            LBLAJUDA->show();
            // GRIDPOSICAO_Click leaves "ENVIO" in this label. Without going back to "RMR",
            // CONSISTE would return early and let the next typed number through unchecked.
            LBLMSELECAO->setText(QStringLiteral("RMR"));
            for (Rotulo* r : {LBLIDtRMR, LBLnENVIO, LBLRMR, LBLcSetor, LBLCRS, LBLIDtRS}) r->clear();
            TXTNUMERO->clear();
            CMBRAZAOSOCIAL->setTextValue({});
            TABGERAL->show();
            mostrarAba(TABGERAL, 6, {FRARESULTADO});
            mostrarAba(TABGERAL, 7, {FRAPESQUISA, FRAPRODUTO});
            paineis.mostrarEntrada();
            painel.OPTTIPO_SERVICO_Click();
            painel.OPTBUSCA_PNCLIENTE_Click();
            FRACONTROLE->show();
            TXTNUMERO->clear();
            setTabIndex(TXTNUMERO, 0);
            TABGERAL->setTab(7);
            SetFocus(TXTNUMERO);
        } else if (eh(LBLPROCESSO, "SEL") || eh(LBLPROCESSO, "FECHAR")) {
            protocolo();
            // In SEL and FECHAR the second fiscal page depends on the issuer code being
            // EMISSAO_PROPRIA, while SEL_ENVIO opens it for every protocol.
            if (plataforma::Codigo::lido(LBLIDF_EM->text()) == EMISSAO_PROPRIA) {
                TABFISCAL->setTabVisible(1, true);
                FRAFISCAL_REGNFE->show();
            }
            TABFISCAL->setTab(0);
            TABPRENOTA->setTab(0);
            mostrarAba(TABGERAL, 3, {FRAENVIO});
            CARREGAR_GRIDRMR_POSICAO();
            // The items come from one of two loaders: acquisitions use CARREGAR_GRIDLFPEDIDO, and
            // every other type uses CARREGAR_GRIDRELRMR.
            if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_AQUISICAO) CARREGAR_GRIDLFPEDIDO();
            else CARREGAR_GRIDRELRMR();
            // The type decides whether the stock page opens, and LBLTE whether its grid is loaded:
            // with TE_COMPRA_RELACAO_FIXA the page is shown without a load here.
            if (TIPO_COM_RELACAO_ESTOQUE(LBLIDtRMR->text())) {
                mostrarAba(TABGERAL, 8, {FRARELESTOQUE});
                if (plataforma::Codigo::lido(LBLTE->text()) != TE_COMPRA_RELACAO_FIXA) CARREGAR_GRIDRELESTOQUE();
            }
            if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA)
                mostrarAba(TABGERAL, 9, {FRADevMerc});
            // Coming back from a sending lands on page 3, the list of sendings it was picked from;
            // a newly chosen protocol starts on page 0.
            TABGERAL->setTab(eh(LBLPROCESSO, "FECHAR") ? 3 : 0);
        } else if (eh(LBLPROCESSO, "SEL_ENVIO")) {
            // the nested strips keep the page they had in front
            protocolo();
            TABFISCAL->setTabVisible(1, true);
            FRAFISCAL_REGNFE->show();
            // Page 3 carries FRAENVIO in SEL and FRAENVIO_DETALHE here. They can share it because
            // both frames were hidden at the start. This branch loads no grid.
            mostrarAba(TABGERAL, 3, {FRAENVIO_DETALHE});
            mostrarAba(TABGERAL, 4, {FRALIBERACAO, FRAPRENOTA_DESTINO});
            if (RECUSA_REGISTRADA == QLatin1String("SIM")) mostrarAba(TABGERAL, 5, {FRARECUSA});
            if (TIPO_COM_RELACAO_ESTOQUE(LBLIDtRMR->text())) mostrarAba(TABGERAL, 8, {FRARELESTOQUE});
            // Wider than in SEL: a sending opens page 9 for the IDtRMR_ESTOQUE type as well as for
            // goods returns.
            if (plataforma::umDe(plataforma::Codigo::lido(LBLIDtRMR->text()),
                                 {IDtRMR_ESTOQUE, IDtRMR_DEVOLUCAO_MERCADORIA}))
                mostrarAba(TABGERAL, 9, {FRADevMerc});
            mostrarAba(TABGERAL, 10, {FRAESTATISTICA});
            TABGERAL->setTab(3);
        }
    });
}

void DEREC_FRMPSS_RMR_DETALHE::CONSISTE()
{
    // The result goes out through G_VER: empty means go on, "VER" means stop. It is cleared first
    // so that an earlier refusal does not block this check.
    trap("D-0144-00007", "CONSISTE", [this] {
        G_VER.clear();
        // Outside SEL, or with a sending selected, this returns with G_VER empty, which counts as
        // passed. LBLPROCESSO must therefore already read "SEL" when the check is run.
        if (!eh(LBLPROCESSO, "SEL") || !eh(LBLMSELECAO, "RMR")) return;
        if (TXTNUMERO->text().isEmpty()) {
            G_VER = QStringLiteral("VER");
            return;
        }
        // The label takes the number before the gate is asked, so it keeps a refused number too.
        LBLRMR->setText(TXTNUMERO->text());
        // a number that cannot be a protocol is one the gate does not find, without asking it
        const auto rmr = numeroDigitado(LBLRMR->text());
        const bool passa =
            rmr ? services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), *rmr) : services::AVISAR_RMR_NAO_LOCALIZADO();
        if (!passa) G_VER = QStringLiteral("VER");
    });
}

// ---------------------------------------------------------------------------------------------
// Events

void DEREC_FRMPSS_RMR_DETALHE::CMBSEL_Click()
{
    trap("D-0144-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

void DEREC_FRMPSS_RMR_DETALHE::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void DEREC_FRMPSS_RMR_DETALHE::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // Enter runs the choice with CONSISTE as its check. Otherwise only backspace and digits get
    // through: "7" (55) is kept, "-" (45) becomes 0 and is dropped. A string of digits can still
    // be too long for a key, so CONSISTE converts it again.
    trap("D-0144-00015", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            escolherRegistro([this] { CONSISTE(); });
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

std::optional<long long> DEREC_FRMPSS_RMR_DETALHE::numeroDaLinha(const std::vector<LinhaNumerada>& linhas,
                                                                 const Grade& grade)
{
    // Uses the row under the mouse, not the grid's current row. Rows() counts the title row, so
    // with a title and three lines the valid rows are 0 to 3, and a click giving 4 yields nothing.
    const int linha = grade.MouseRow();
    if (linha >= grade.Rows()) return std::nullopt;
    const LinhaNumerada* mostrada = services::grade::linhaMostrada(linhas, linha);
    if (!mostrada) return std::nullopt;
    return services::portoes::inteiro32(mostrada->numero);
}

void DEREC_FRMPSS_RMR_DETALHE::GRIDDADOS_Click()
{
    trap("D-0144-00012", "GRIDDADOS_Click", [this] {
        // the title row, or a row without a protocol number, opens nothing
        if (LBLPSE->text().isEmpty()) return;
        const auto rmr = numeroDaLinha(listaMostrada, *GRIDDADOS);
        if (!rmr) return;
        // A clicked row follows the same path as a typed number, Enter included, so it passes the
        // same gate. The key sits in a variable because the handler takes it by reference and sets
        // it to 0.
        TXTNUMERO->setText(QString::number(*rmr));
        int enter = 13;
        TXTNUMERO_KeyPress(enter);
    });
}

void DEREC_FRMPSS_RMR_DETALHE::GRIDPOSICAO_Click()
{
    // Goes straight to SEL_ENVIO without CONSISTE, since the rows are sendings of the protocol
    // already on screen. Label and number are written before irPara, so the new state finds them
    // set.
    trap("D-0144-00013", "GRIDPOSICAO_Click", [this] {
        const auto envio = numeroDaLinha(enviosMostrados, *GRIDPOSICAO);
        if (!envio) return;
        LBLMSELECAO->setText(QStringLiteral("ENVIO"));
        LBLnENVIO->setText(QString::number(*envio));
        irPara("SEL_ENVIO");
    });
}

void DEREC_FRMPSS_RMR_DETALHE::BTFECHAR_Click()
{
    trap("D-0144-00100", "BTFECHAR_Click", [this] { irPara("FECHAR"); });
}

void DEREC_FRMPSS_RMR_DETALHE::BTCANCELAR_Click()
{
    // INICIAR preselects the process and runs CMBSEL_Click again, so cancelling repeats the
    // opening sequence.
    trap("D-0144-00101", "BTCancelar_Click ", [this] { irPara("INICIAR"); });
}

void DEREC_FRMPSS_RMR_DETALHE::BtSair_Click()
{
    trap("D-0144-00102", "BtSair_Click ", [this] { Unload(); });
}

void DEREC_FRMPSS_RMR_DETALHE::BTAJUDA_Click()
{
    trap("D-0144-00100", "BTAJUDA_Click ", [] { plataforma::ui::avisarNaoDisponivel(); });
}

// ---------------------------------------------------------------------------------------------
// Search

void DEREC_FRMPSS_RMR_DETALHE::BTPESQUISAR_Click()
{
    trap("D-0144-00051", "BTPESQUISAR_Click", [this] {
        // the protocol list reads the date filter: an incomplete or wrong one stops the search
        paineis.CONSISTE_TEMPO();
        if (G_VER == QLatin1String("VER")) return;
        CARREGAR_GRIDRMR();
        // Page 6 holds the results. The search button then goes away until ATUALIZAR_PESQUISA
        // offers it again for a changed condition.
        TABGERAL->setTab(6);
        BTPESQUISAR->hide();
    });
}

void DEREC_FRMPSS_RMR_DETALHE::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("D-0144-05060", "TXTNR_NFE_KeyPress", [&] {
        // Enter is let through but starts nothing here, unlike in TXTNUMERO.
        if (KeyAscii == 8 || KeyAscii == 13 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR_DETALHE::TXTPARTNUMBER_KeyPress(int& KeyAscii)
{
    // Enter is consumed and reloads the item grid. Letters pass, as a part number need not be
    // numeric; only comma and period are dropped.
    trap("D-0144-00053", "TXTPARTNUMBER_KeyPress", [&] {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            CARREGAR_GRIDRELRMR();
            return;
        }
        if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR_DETALHE::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00093", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        // MOSTRAR_BOTOES leaves the cancel button hidden in INFORMAR, so it has to be shown here
        // along with the search button.
        BTCANCELAR->show();
    });
}

}  // namespace receiving
