/*
 * Takes the user from the party, through the incoming invoice, to the list of material and the
 * units chosen from it, and also fills the grids of protocols, workflow rows and stored items. The
 * labels are the shared state: the choice of party and invoice fills them, and filtroMaterial and
 * contextoEscolha gather them for the search and the click. Each grid has a vector of rows behind
 * it (dados_, unidades_, itens_), where grid row r is element r - 1. escreverLista writes both
 * together, and the click handlers read the vector, so neither may be changed alone.
 */
#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "escolha_material.h"
#include "remessa_rmx.h"
#include "fiscal/codigos.h"

#include "core/consultas.h"
#include "fiscal/documentos_fiscais.h"
#include "services/datas.h"
#include "services/documentos.h"
#include "services/grades_itens.h"
#include "services/portoes_cadastro.h"
#include "services/razao_social.h"
#include "services/consultas_gerais.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// The text of the date box when nothing is typed. It is compared as a whole, so it must match the
// box's input mask character for character.
const QString DATA_VAZIA = QStringLiteral("__/__/____");
constexpr int ESQUERDA = 1;
constexpr int CENTRO = 4;

bool digito(int k)
{
    return k >= '0' && k <= '9';
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The party

void FATLOG_FRMFATSERV_RMX::CMBTIPORAZAO_Click()
{
    // no trap of its own: an error reaches the trap of the procedure that ran it
    if (CMBTIPORAZAO->text().isEmpty()) return;
    // The type's code goes into the label first, because the choice of the kind of shipment below
    // reads it from there.
    LBLIDtRS->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"))));
    services::CARREGAR_COMBO_RAZAO_SOCIAL(*CMBRAZAOSOCIAL, CMBTIPORAZAO->text());
    // A type that is neither customer nor company leaves LBLIDtRMX as it was. The label matters
    // later: leaving the invoice box lists the material at once only for a customer.
    if (plataforma::Codigo::lido(LBLIDtRS->text()) == services::IDTRS_CLIENTE) LBLIDtRMX->setText(RMX_CLIENTE.texto());
    else if (plataforma::Codigo::lido(LBLIDtRS->text()) == services::IDTRS_EMPRESA)
        LBLIDtRMX->setText(RMX_EMPRESA.texto());
}

void FATLOG_FRMFATSERV_RMX::CMBTIPORAZAO_KeyPress(int& KeyAscii)
{
    // A key code set to 0 is dropped, so the type can be picked from the list but not typed.
    trap("L-0243-00010", "CMBTIPORAZAO_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void FATLOG_FRMFATSERV_RMX::LBLTIPORS_Click()
{
    trap("L-0243-00012", "LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// Must run before the new party is read, since it would wipe that party's values too.
void FATLOG_FRMFATSERV_RMX::esquecerRazao()
{
    V.esquecerRazao();
    // the IBM flag and the freight defaults belong to the party they were read from
    for (Rotulo* r : {LBLIBM, LBLMODFRETE, LBLcFRETE, LBLIDtCTRLS, LBLcTP, LBLTTCM, LBLTRANSPORTADORA, LBLIDtEMB})
        r->clear();
}

void FATLOG_FRMFATSERV_RMX::esvaziarMaterial()
{
    V.CONTADOR_ITENS = 0;
    V.QTDE_SELECIONADA = 0;
    // Without this, typing the same invoice again could be taken for one already listed and skip
    // the search.
    notaListada_.clear();
    services::AJUSTAR_GRADE_ITENS(*GRIDDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S"));
    dados_.clear();
    LBLQTDEMBALA->setText(QStringLiteral("0"));
    LBLQTDE_SEL->setText(QStringLiteral("0"));
    // With the rows gone no unit is marked, so there is nothing to confirm.
    BTCONFIRMAR->hide();
}

// Reads the chosen party into the labels and V, then checks it. The display switches to the chosen
// party only after all the checks; a customer who fails one is sent back to the choice by
// LBLRAZAOSOCIAL_Click, which clears the party code.
void FATLOG_FRMFATSERV_RMX::CMBRAZAOSOCIAL_Click()
{
    trap("L-0243-00013", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBRAZAOSOCIAL->text().isEmpty()) {
            SetFocus(CMBRAZAOSOCIAL);
            return;
        }
        // nothing of the party chosen before is carried into this one, nor its list
        esquecerRazao();
        esvaziarMaterial();
        // The type's text is held here because it decides both the lookup and, further down,
        // whether a customer's configuration is read.
        const QString tipo = CMBTIPORAZAO->text();
        if (const auto r = LER_RAZAO_SOCIAL(tipo, CMBRAZAOSOCIAL->text())) {
            LBLCRS->setText(r->CRS);
            LBLIDtRS->setText(r->IDtRS);
            V.IDcRS_RAZAO = r->IDcRS;
            V.ETIQUETA_RAZAO = r->ETIQUETA;
            // A party without this code keeps the one already on the screen.
            if (!r->CMZ.isEmpty()) LBLCMZ->setText(r->CMZ);
            LBLMATRIZ->setText(r->RAZAO_SOCIAL);
            // A company is shown by its FANTASIA, any other party by its RAZAO_SOCIAL; LBLMATRIZ
            // gets the RAZAO_SOCIAL in both cases.
            LBLRAZAOSOCIAL->setText(plataforma::Codigo::lido(r->IDtRS) == services::IDTRS_EMPRESA ? r->FANTASIA
                                                                                                  : r->RAZAO_SOCIAL);
        }
        // The party is the head office here, so the branch dialog opens. Both globals are set
        // before it to tell it which form and process it is opened from.
        if (V.IDcRS_RAZAO == services::IDCRS_MATRIZ.valor()) {
            G_CONTEXTO = LBLFORMULARIO->text();
            G_PROCESSO = LBLPROCESSO->text();
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"));
        }
        // Without a party code the checks below would run on 0, which is what toLongLong makes of
        // an empty text.
        if (LBLCRS->text().isEmpty()) return;
        if (tipo == QLatin1String("CLIENTE")) {
            const long long crs = LBLCRS->text().toLongLong();
            // When no configuration is found the three values stay as esquecerRazao left them, not
            // as the earlier customer had them.
            if (const auto c = LER_CONFIGURACAO_CLIENTE(crs, V.IDcRS_RAZAO, LBLCMZ->text().toLongLong())) {
                V.TENF_CLIENTE = c->TENF;
                V.TFC_CLIENTE = c->TFC;
                V.OPFISCAL_CLIENTE = c->OPFISCAL;
            }
            LBLIBM->setText(services::BUSCAR_FLAG_CLIENTE_ESPECIFICO(crs));
        }
        // The && keeps the registration check from running for parties that are not customers.
        if (plataforma::Codigo::lido(LBLIDtRS->text()) == services::IDTRS_CLIENTE &&
            !services::VERIFICAR_CADASTRO_CLIENTE_FATURAMENTO(LBLCRS->text().toLongLong())) {
            LBLRAZAOSOCIAL_Click();
            return;
        }
        // a customer the pre-note could name without its CNPJ/CPF and IE is not taken
        if (plataforma::Codigo::lido(LBLIDtRS->text()) == services::IDTRS_CLIENTE) {
            // An empty text means the customer is accepted; otherwise the text is itself the
            // message shown.
            if (const QString recusa = RECUSA_DOCUMENTO_DESTINATARIO(LBLCRS->text().toLongLong()); !recusa.isEmpty()) {
                mensagem(recusa, OK_SOMENTE | INFORMACAO, QStringLiteral("Atenção !"));
                LBLRAZAOSOCIAL_Click();
                return;
            }
        }
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BTCANCELAR->show();
        LBLRAZAOSOCIAL->setFontSize(TAMANHO_FONTE_RAZAO(LBLRAZAOSOCIAL->text()));
        ATUALIZAR_PESQUISA();
        if (TXTNR_NFE->text().isEmpty()) setTabIndex(TXTNR_NFE, 0);
    });
}

// Goes back to choosing a party. Only the code and the name are cleared here; the other party
// values and the material list go when the next party is picked.
void FATLOG_FRMFATSERV_RMX::LBLRAZAOSOCIAL_Click()
{
    trap("L-0243-00014", "LBLRAZAOSOCIAL_Click", [this] {
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLCRS->clear();
        LBLRAZAOSOCIAL->clear();
        // Run last to fill the list of parties again for the type still selected.
        CMBTIPORAZAO_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// The incoming invoice

void FATLOG_FRMFATSERV_RMX::TXTNR_NFE_KeyPress(int& KeyAscii)
{
    trap("T-0681-05060", "TXTNR_NFE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) {
            // Enter lists the invoice's units as leaving the box does
            KeyAscii = 0;
            // Runs the same search as leaving the box. The later loss of focus then finds the
            // invoice already listed and does not search twice.
            TXTNR_NFE_LostFocus();
            return;
        }
        // 8 is the backspace, let through so that a digit can be corrected.
        if (!digito(KeyAscii) && KeyAscii != 8) KeyAscii = 0;
    });
}

void FATLOG_FRMFATSERV_RMX::TXTNR_NFE_LostFocus()
{
    trap("L-0243-05061", "TXTNR_NFE_LostFocus", [this] {
        if (TXTNR_NFE->text().isEmpty()) return;
        // the incoming invoice lists the units of a send: the refused protocols' list (and the
        // invoice of the protocol shown, which the redraw moves the focus past) searches nothing
        if (plataforma::Processo::lido(LBLPSE->text()) != PSE_ENVIAR_EMBALAGEM) return;
        // the invoice already listed (by Enter, then leaving the box) keeps its list and marks
        if (TXTNR_NFE->text() == notaListada_ && GRIDDADOS->Rows() > 1) return;
        // another invoice: the units listed for the earlier one are gone
        esvaziarMaterial();
        const QString tipo = CMBTIPORAZAO->text();
        // a pasted text that is no number of a stored invoice is an invoice that is not there
        const auto numero = numeroDigitado(TXTNR_NFE->text());
        if (tipo != QLatin1String("TODOS")) {
            const QString naoLocalizado = QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");
            // With a type and a party known the document is sought for that party; otherwise it is
            // sought by its number alone.
            if (!tipo.isEmpty() && !LBLCRS->text().isEmpty()) {
                if (!numero) mensagem(naoLocalizado);
                // The order of the test matters: *numero may be read only when a number is there,
                // and the || stops before it when there is none.
                if (!numero ||
                    !fiscal::LOCALIZAR_DOCUMENTO_FISCAL(fiscal::EMISSAO_TERCEIROS.texto(), fiscal::MODELO_NFE.valor(),
                                                        fiscal::TPNF_SAIDA.texto(), *numero,
                                                        LBLIDtRS->text().toLongLong(), LBLCRS->text().toLongLong())) {
                    TXTNR_NFE->clear();
                    return;
                }
            } else if (!numero || !fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(fiscal::EMISSAO_TERCEIROS.texto(),
                                                                           fiscal::MODELO_NFE.valor(),
                                                                           fiscal::TPNF_SAIDA.texto(), *numero)) {
                mensagem(naoLocalizado);
                TXTNR_NFE->clear();
                return;
            }
        }
        EXIBIR_TELA_NFE();
        // For a customer the material is listed at once. For any other kind the search button is
        // shown and the user starts the search.
        if (plataforma::Codigo::lido(LBLIDtRMX->text()) == RMX_CLIENTE) CARREGAR_GRIDMATERIAL();
        else BTPESQUISAR->show();
        // Noted at the end because esvaziarMaterial cleared it above. Leaving the box again with
        // the same number then returns early, as long as the grid still has a row below its
        // heading.
        notaListada_ = TXTNR_NFE->text();
    });
}

void FATLOG_FRMFATSERV_RMX::EXIBIR_TELA_NFE()
{
    trap("T-0681-05066", "EXIBIR_TELA_NFE", [this] {
        if (TXTNR_NFE->text().isEmpty()) return;
        // A text that is no number skips the search and ends in the same message as an invoice not
        // found.
        const auto numero = numeroDigitado(TXTNR_NFE->text());
        const auto nota = numero
                              ? BUSCAR_NOTA_ENTRADA(*numero, LBLIDtRS->text().toLongLong(), LBLCRS->text().toLongLong())
                              : std::nullopt;
        if (!nota) {
            mensagem(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL DE ENTRADA"),
                     OK_SOMENTE | INFORMACAO);
            // The number and date labels are cleared with the box, so no invoice shown earlier
            // remains as if it were the one typed.
            TXTNR_NFE->clear();
            LBLNR_NFE->clear();
            LBLDT_NFE->clear();
            return;
        }
        LBLNR_NFE->setText(nota->NR_DF);
        LBLDT_NFE->setText(nota->DT_DF);
        // Built from the two labels just set, so it must follow them.
        LBLDF->setText(LBLNR_NFE->text() + QStringLiteral("-") + LBLDT_NFE->text());
        LBLCNOP->setText(nota->CNOP);
        // The entry frame gives way to the frame of the chosen invoice; LBLDF_Click swaps them
        // back.
        FRANOTAENTRADA->hide();
        FRANOTAENTRADA_SELECIONADA->show();
    });
}

void FATLOG_FRMFATSERV_RMX::MSKDT_NFE_KeyPress(int& KeyAscii)
{
    trap("T-0681-05063", "MSKDT_NFE_KeyPress ", [this, &KeyAscii] {
        // Enter only offers the search again; the date itself is checked when the box is left.
        if (KeyAscii == 13) ATUALIZAR_PESQUISA();
        else if (!digito(KeyAscii) && KeyAscii != 8) KeyAscii = 0;
    });
}

void FATLOG_FRMFATSERV_RMX::MSKDT_NFE_LostFocus()
{
    trap("T-0681-05064", "MSKDT_NFE_LostFocus", [this] {
        // An untouched date box is not an error, so it is left without a check.
        if (MSKDT_NFE->text() == DATA_VAZIA) return;
        if (services::VALIDAR_DATA(MSKDT_NFE->text())) {
            ATUALIZAR_PESQUISA();
            return;
        }
        // The refused date is replaced by the empty mask before the focus returns. Leaving the box
        // again then passes the first test, so the user is not held in it.
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        SetFocus(MSKDT_NFE);
    });
}

void FATLOG_FRMFATSERV_RMX::LBLMDOCTERCEIRO_Click()
{
    trap("T-0681-05062", "LBLMDOCTERCEIRO_Click", [this] {
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        TXTNR_NFE->clear();
        ATUALIZAR_PESQUISA();
        SetFocus(TXTNR_NFE);
    });
}

void FATLOG_FRMFATSERV_RMX::LBLDF_Click()
{
    // Undoes the swap of frames made by EXIBIR_TELA_NFE and empties both entry boxes for another
    // invoice.
    trap("T-0681-05065", "LBLDF_Click", [this] {
        FRANOTAENTRADA_SELECIONADA->hide();
        FRANOTAENTRADA->show();
        TXTNR_NFE->clear();
        MSKDT_NFE->setTextValue(DATA_VAZIA);
        LBLDF->clear();
    });
}

// ---------------------------------------------------------------------------------------------
// The material list and its search

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDMATERIAL()
{
    // Runs the search with the present filters and replaces the whole list, so marks set before
    // are lost and the selected count goes back to 0.
    trap("L-0243-00046", "CARREGAR_GRIDMATERIAL", [this] {
        V.CONTADOR_ITENS = 0;
        services::AJUSTAR_GRADE_ITENS(*GRIDDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S"));
        // Cleared with the grid, so a click can't reach a row of the earlier list.
        dados_.clear();
        LinhasRmx linhas = LISTAR_MATERIAL(filtroMaterial());
        // Taken before the rows are moved into escreverLista, as the vector can't be relied on
        // afterwards.
        const bool achou = !linhas.empty();
        escreverLista(*GRIDDADOS, dados_, std::move(linhas), V.CONTADOR_ITENS);
        if (achou) {
            // The result tab is shown only when there are rows; in the other branch the same call
            // with false takes it away.
            pagina(*TABGERAL, ABA_RESULTADO, {FRARESULTADO});
            BTPESQUISAR->show();
            TABGERAL->setTab(ABA_RESULTADO);
        } else {
            mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
            pagina(*TABGERAL, ABA_RESULTADO, {FRARESULTADO}, false);
        }
        LBLQTDEMBALA->setText(QString::number(V.CONTADOR_ITENS));
        LBLQTDE_SEL->setText(QStringLiteral("0"));
        V.QTDE_SELECIONADA = 0;
    });
}

// Tells the user that the filters have changed: the search is offered and the additional data tab
// hidden, but nothing is queried here.
void FATLOG_FRMFATSERV_RMX::ATUALIZAR_PESQUISA()
{
    trap("D-0147-00503", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        TABGERAL->setTabVisible(ABA_DADOS_AD, false);
    });
}

void FATLOG_FRMFATSERV_RMX::BTPESQUISAR_Click()
{
    trap("L-0243-00510", "BTPESQUISAR_Click", [this] {
        // the search stays offered: the filters may change and the list be searched again
        CARREGAR_GRIDMATERIAL();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBORDENAR_Click()
{
    trap("F-0248-00500", "CMBORDENAR_Click", [this] {
        // Clearing the box by LBLMORDENAR_Click leaves an empty text, which asks for no new
        // search.
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void FATLOG_FRMFATSERV_RMX::LBLMORDENAR_Click()
{
    trap("F-0248-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue(QString());
        SetFocus(CMBORDENAR);
    });
}

void FATLOG_FRMFATSERV_RMX::CMBSITITEM_Click()
{
    trap("L-0243-00008", "CMBSITITEM_Click", [this] {
        if (CMBSITITEM->text().isEmpty()) return;
        // the list is of one incoming invoice: until it is typed the situation waits for it, and
        // the invoice's entry searches with the situation chosen
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM && TXTNR_NFE->text().isEmpty()) {
            ATUALIZAR_PESQUISA();
            if (TXTNR_NFE->isVisibleTo(this)) SetFocus(TXTNR_NFE);
            return;
        }
        CARREGAR_GRIDMATERIAL();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBNOME_DEPTO_Click()
{
    trap("D-0144-00596", "CMBNOME_DEPTO_Click", [this] {
        if (CMBNOME_DEPTO->text().isEmpty()) return;
        // Works on three controls at once: the department, the sectors that go with it and the
        // label of the department's code.
        escolherDepartamento(*CMBNOME_DEPTO, *CMBNOME_SETOR, *LBLcDepto);
        // a sector of the department left behind no longer filters the list
        LBLcSetor->clear();
        ATUALIZAR_PESQUISA();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBNOME_SETOR_Click()
{
    trap("D-0144-00598", "CMBNOME_SETOR_Click", [this] {
        if (CMBNOME_SETOR->text().isEmpty()) return;
        // The code found goes into LBLcSetor, which is what filtroMaterial reads; the sector's
        // name alone filters nothing.
        LBLcSetor->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBNOME_SETOR, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"),
                                          QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"))));
        ATUALIZAR_PESQUISA();
    });
}

void FATLOG_FRMFATSERV_RMX::CMBNOME_SETOR_KeyPress(int& KeyAscii)
{
    trap("D-0147-00064", "CMBNOME_SETOR_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void FATLOG_FRMFATSERV_RMX::LBLMSETOR_Click()
{
    trap("D-0144-00599", "LBLMSETOR_Click", [this] {
        CMBNOME_SETOR->setTextValue(QString());
        // The box and the code behind it are cleared together; with the code left, the list would
        // still be filtered by a sector no longer shown.
        LBLcSetor->clear();
    });
}

void FATLOG_FRMFATSERV_RMX::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("L-0243-00038", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) {
            // The number is put into its stored form first, because filtroMaterial reads it from
            // the box.
            TXTNUMERO->setText(FORMATAR_CTRL_INTERNO(TXTNUMERO->text()));
            CARREGAR_GRIDMATERIAL();
        } else if (KeyAscii == ',' || KeyAscii == '.') {
            KeyAscii = 0;
        }
    });
}

void FATLOG_FRMFATSERV_RMX::TXTSERIE_KeyPress(int& KeyAscii)
{
    trap("L-0243-00052", "TXTSERIE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) CARREGAR_GRIDMATERIAL();
        else if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
    });
}

void FATLOG_FRMFATSERV_RMX::TXTPN_CLIENTE_KeyPress(int& KeyAscii)
{
    trap("L-0243-00039", "TXTPN_CLIENTE_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 13) {
            // Enter looks up the product code for the typed part number before the search. The
            // filter uses the part number as typed; the code in LBLCODPROD serves the choice of
            // material and the billing definition.
            LBLCODPROD->setText(QString::number(
                core::BUSCAR_CODIGO_POR_TEXTO(TXTPN_CLIENTE, QStringLiteral("SIS_PRODUTO_PNCLIENTE"),
                                              QStringLiteral("PN_CLIENTE"), QStringLiteral("CODPROD"))));
            CARREGAR_GRIDMATERIAL();
        } else if (KeyAscii == ',') {
            // Only the comma is dropped here; a point is accepted, unlike in the number and serial
            // boxes.
            KeyAscii = 0;
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The choice of material

void FATLOG_FRMFATSERV_RMX::GRIDDADOS_Click()
{
    // The same grid serves two lists. In the process of refused protocols a click opens the
    // protocol of the row; otherwise it marks or unmarks a unit.
    trap("L-0243-00022", "GRIDDADOS_Click", [this] {
        // a click on the heading row chooses nothing
        if (GRIDDADOS->MouseRow() == 0) return;
        const int linha = GRIDDADOS->Row();
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMX_RECUSADO) {
            // Cell 0 is the RMX column set up by AJUSTAR_GRIDRMX. A row outside the list gives an
            // empty number.
            TXTRMX->setText(linha >= 1 && linha <= static_cast<int>(dados_.size())
                                ? dados_[static_cast<size_t>(linha - 1)].celula(0)
                                : QString());
            CONSISTE();
            if (G_VER != QLatin1String("VER")) INICIAR_TELA();
            return;
        }
        const ContextoEscolha contexto = contextoEscolha();
        // Carries the labels in and out of ESCOLHER_MATERIAL, filled by position in the order of
        // EstadoEscolha. The context above is only read, while the values in e are written back
        // below.
        EstadoEscolha e{LBLCCSP->text(),      LBLCODPROD->text(),     LBLIDpRNF->text(),
                        LBLStDev->text(),     LBLORDEMCOMPRA->text(), LBLNR_OCC->text(),
                        LBLLSTR->text(),      LBLRSTR->text(),        LBLVEMIBM->text(),
                        LBLCODIGOSEL->text(), TXTPN_CLIENTE->text(),  BTCONFIRMAR->isVisibleTo(this)};
        // Row 1 of the grid is element 0 of dados_, hence linha - 1.
        const ResultadoEscolha r = ESCOLHER_MATERIAL(dados_, linha - 1, contexto, e);
        // Only the mark's cell is written again, taken from the row after the choice, so the grid
        // agrees with dados_ without loading the list anew.
        if (linha >= 1 && linha <= static_cast<int>(dados_.size()))
            GRIDDADOS->setTextMatrix(linha, coluna_unidade::MARCA,
                                     dados_[static_cast<size_t>(linha - 1)].celula(coluna_unidade::MARCA));
        LBLCCSP->setText(e.LBLCCSP);
        LBLCODPROD->setText(e.LBLCODPROD);
        LBLIDpRNF->setText(e.LBLIDpRNF);
        LBLStDev->setText(e.LBLStDev);
        LBLORDEMCOMPRA->setText(e.LBLORDEMCOMPRA);
        LBLNR_OCC->setText(e.LBLNR_OCC);
        LBLLSTR->setText(e.LBLLSTR);
        LBLRSTR->setText(e.LBLRSTR);
        LBLVEMIBM->setText(e.LBLVEMIBM);
        LBLCODIGOSEL->setText(e.LBLCODIGOSEL);
        TXTPN_CLIENTE->setText(e.TXTPN_CLIENTE);
        BTCONFIRMAR->setVisible(e.BTCONFIRMAR);
        // A click that did not count leaves the selected count as it stands.
        if (r.contou) {
            V.QTDE_SELECIONADA = r.marcados;
            LBLQTDE_SEL->setText(QString::number(r.marcados));
        }
        // Shown last, when the labels and the mark already reflect the result.
        if (!r.mensagem.isEmpty()) mensagem(r.mensagem);
    });
}

FiltroMaterial FATLOG_FRMFATSERV_RMX::filtroMaterial() const
{
    // The values go in as the text on the screen, with IDcRS the only one taken from V. A filter
    // added to the screen has no effect until it is copied here.
    FiltroMaterial f;
    f.IDtRMX = LBLIDtRMX->text();
    f.IDtRS = LBLIDtRS->text();
    f.CRS = LBLCRS->text();
    f.CMZ = LBLCMZ->text();
    f.IDcRS = V.IDcRS_RAZAO;
    f.cSetor = LBLcSetor->text();
    f.PN_CLIENTE = TXTPN_CLIENTE->text();
    f.CTRL_INTERNO = TXTNUMERO->text();
    f.SERIE_PECA = TXTSERIE->text();
    f.NR_NFE = TXTNR_NFE->text();
    f.SIT_ITEM = CMBSITITEM->text();
    f.ORDENAR = CMBORDENAR->text();
    return f;
}

ContextoEscolha FATLOG_FRMFATSERV_RMX::contextoEscolha() const
{
    // Filled by position: the order must follow the fields of ContextoEscolha.
    return {LBLPSE->text(),     LBLPROCESSO->text(), LBLCRS->text(), TXTNR_NFE->text(),
            CMBSITITEM->text(), LBLIBM->text(),      V.TFC_CLIENTE,  V.OPFISCAL_CLIENTE};
}

void FATLOG_FRMFATSERV_RMX::GRIDPEDIDO_Click()
{
    trap("L-0243-00011", "GRIDPEDIDO_Click", [this] {
        if (GRIDPEDIDO->MouseRow() == 0) return;
        const int r = GRIDPEDIDO->Row();
        FRAPRODUTOSEL->show();
        // A row outside the list gives an empty item, so itens_ is never read beyond its end.
        const LinhaRmx item =
            r >= 1 && r <= static_cast<int>(itens_.size()) ? itens_[static_cast<size_t>(r - 1)] : LinhaRmx();
        LBLITEMSEL->setText(item.celula(coluna_item_nota::ITEM));
        // This label is also read by the billing definition and the additional texts, so a click
        // on an item changes the product they see.
        LBLCODPROD->setText(item.celula(coluna_item_nota::CODPROD));
        LBLCODIGOSEL->setText(item.celula(coluna_item_nota::CODIGO));
        LBLNOMEPRODUTOSEL->setText(item.celula(coluna_item_nota::NOME_PRODUTO));
    });
}

void FATLOG_FRMFATSERV_RMX::GRIDRELDADOS_Click()
{
    trap("L-0243-00032", "GRIDRELDADOS_Click", [this] {
        if (GRIDRELDADOS->MouseRow() == 0) return;
        // the short unit layout has no label marks: a click there changes nothing
        if (GRIDRELDADOS->Cols() <= coluna_unidade::ETIQUETA) return;
        // The row is checked against unidades_, since the grid can hold rows that have no unit
        // behind them.
        const int r = GRIDRELDADOS->Row();
        if (r >= 1 && r <= static_cast<int>(unidades_.size())) {
            LinhaRmx& u = unidades_[static_cast<size_t>(r - 1)];
            // Each click turns the mark over: an empty cell becomes MARCA_SIM and a marked one
            // empty. The stored row is changed first and the grid copies it.
            u.definir(coluna_unidade::ETIQUETA, u.celula(coluna_unidade::ETIQUETA).isEmpty() ? MARCA_SIM : QString());
            GRIDRELDADOS->setTextMatrix(r, coluna_unidade::ETIQUETA, u.celula(coluna_unidade::ETIQUETA));
        }
        mostrarMarcas();
        // the reprint button is the reprints' own: in a send or a reversal the marks choose the
        // labels, and a "Reimprimir" there would only throw the work in hand away
        const auto pse = plataforma::Processo::lido(LBLPSE->text());
        if (pse == PSE_REIMPRIMIR_PROTOCOLO_RMX || pse == PSE_REIMPRIMIR_ETIQUETAS_RMX)
            BTREIMPRIMIR->setVisible(std::any_of(unidades_.begin(), unidades_.end(), COM_ETIQUETA));
    });
}

void FATLOG_FRMFATSERV_RMX::BTDETALHAR_Click()
{
    // the detail of an incoming-note item has no screen in this version: the button stays hidden
}

void FATLOG_FRMFATSERV_RMX::BTANULARSEL_Click()
{
    // Clears the item's three labels and hides their frame. LBLCODPROD, set by the same click,
    // keeps its value.
    trap("L-0243-00023", "BTANULARSEL_Click", [this] {
        LBLITEMSEL->clear();
        LBLCODIGOSEL->clear();
        LBLNOMEPRODUTOSEL->clear();
        FRAPRODUTOSEL->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// Protocol and workflow lists, unit grids

void FATLOG_FRMFATSERV_RMX::AJUSTAR_GRIDRMX()
{
    trap("L-0243-00044", "AJUSTAR_GRIDRMX", [this] {
        V.CONTADOR_ITENS = 0;
        V.QTDE_ITENS_NOTA = 0;
        dados_.clear();
        // The columns must stand in the order of the cells that LISTAR_RMX_RECUSADOS returns, with
        // RMX first, as the click handler takes the protocol from cell 0.
        ajustarColunas(*GRIDDADOS, {{"RMX", 1000, CENTRO},
                                    {"EMISSÃO", 4000, ESQUERDA},
                                    {"TIPO DE RMX", 3500, ESQUERDA},
                                    {"RECUSA", 4000, ESQUERDA},
                                    {"QTDE ITENS", 1200, ESQUERDA},
                                    {"TIPO ENTREGA", 2500, ESQUERDA}});
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDRME()
{
    trap("L-0243-00043", "CARREGAR_GRIDRME", [this] {
        // Has to come first: it clears the old rows and sets the counter to 0, where escreverLista
        // begins to write.
        AJUSTAR_GRIDRMX();
        // what waits for the decision is listed: a click on a row opens its protocol; the count
        // under the list is of the protocols it lists, none of them marked
        escreverLista(*GRIDDADOS, dados_, LISTAR_RMX_RECUSADOS(), V.CONTADOR_ITENS);
        LBLQTDEMBALA->setText(QString::number(V.CONTADOR_ITENS));
        LBLQTDE_SEL->setText(QStringLiteral("0"));
    });
}

void FATLOG_FRMFATSERV_RMX::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("L-0243-00055", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        dados_.clear();
        ajustarColunas(*GRIDDADOS, {{"RME", 900, ESQUERDA},
                                    {"COMENTARIO", 4000, ESQUERDA},
                                    {"TEMPO", 700, ESQUERDA},
                                    {"STATUS DO PROCESSO MERIDANO", 8000, ESQUERDA}});
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("L-0243-00056", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        // one row per workflow row, its status's text in the last column
        LinhasRmx linhas;
        for (const auto& sps : LISTAR_STATUS_FLUXO_TRABALHO()) {
            LinhaRmx l;
            // Index 3 is the fourth column, the status; the first three stay blank. A missing
            // status or a 0 is not looked up and gives an empty text.
            l.definir(
                3, sps && *sps != 0 ? services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), *sps) : QString());
            linhas.push_back(std::move(l));
        }
        // A counter of its own, so V.CONTADOR_ITENS is not touched by this list.
        long long contador = 0;
        // The current row is kept and set again after the list is written, so the selection does
        // not move.
        const int linha = GRIDDADOS->Row();
        escreverLista(*GRIDDADOS, dados_, std::move(linhas), contador);
        GRIDDADOS->setRow(linha);
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDRELDADOS_SELECIONADOS()
{
    trap("L-0243-00063", "CARREGAR_GRIDRELDADOS_SELECIONADOS", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDRELDADOS, QStringLiteral("AB"), QStringLiteral("RMX-S-ITEM"));
        // With the counter at 0 escreverLista drops the units shown before, so no separate clear
        // of unidades_ is needed.
        V.CONTADOR_ITENS = 0;
        // one row for each marked unit, none more
        escreverLista(*GRIDRELDADOS, unidades_, UNIDADES_ESCOLHIDAS(dados_), V.CONTADOR_ITENS);
        // Must follow the writing of the rows, since the colours are taken from unidades_.
        mostrarMarcas();
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO()
{
    trap("L-0243-00091", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO", [this] {
        services::AJUSTAR_GRADE_ITENS(*GRIDRELDADOS, QStringLiteral("AB"), QStringLiteral("RELRMX"));
        // Emptied before the protocol is checked, so the early return leaves no units of another
        // protocol.
        unidades_.clear();
        V.CONTADOR_ITENS = 0;
        // a protocol that is not a number has no items to show
        const auto rmx = numeroDigitado(LBLRMX->text());
        if (!rmx) return;
        mostrarUnidades(LISTAR_UNIDADES_RMX_SERVICO(*rmx));
    });
}

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDDEREC_RMX_RELDADOS_NORMAL()
{
    trap("L-0243-00093", "CARREGAR_GRIDDEREC_RMX_RELDADOS_NORMAL", [this] {
        // Also empties unidades_ and resets the counter, which this method relies on and does not
        // repeat.
        AJUSTAR_GRIDRELDADOS_SERVICO();
        const auto rmx = numeroDigitado(LBLRMX->text());
        const auto tipo = numeroDigitado(LBLIDtRMX->text());
        // Both the protocol and its kind must be numbers; if either is not, the grid keeps its
        // headings only.
        if (!rmx || !tipo) return;
        mostrarUnidades(LISTAR_UNIDADES_RMX_NORMAL(*rmx, *tipo));
    });
}

// Shared by the two protocol lists. Callers must have cleared unidades_ and set V.CONTADOR_ITENS
// to 0, because the rows are added from that count on.
void FATLOG_FRMFATSERV_RMX::mostrarUnidades(LinhasRmx linhas)
{
    if (linhas.empty()) {
        mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        return;
    }
    escreverLista(*GRIDRELDADOS, unidades_, std::move(linhas), V.CONTADOR_ITENS);
    // Row 1 is the first unit, which exists because an empty list has already returned.
    GRIDRELDADOS->setRow(1);
    mostrarMarcas();
}

void FATLOG_FRMFATSERV_RMX::mostrarUnidadesDoEnvio(LinhasRmx linhas)
{
    // Starting at 0 replaces all units kept before, while V.CONTADOR_ITENS stays as it was.
    long long contador = 0;
    escreverLista(*GRIDRELDADOS, unidades_, std::move(linhas), contador);
}

// Writes rows to a grid and to the vector behind it, starting at contador. With 0 the list is
// replaced; with 3 and two new rows, the first three are kept and the vector ends with five.
// Callers set the counter beforehand and show it afterwards as the number of rows.
void FATLOG_FRMFATSERV_RMX::escreverLista(Grade& grade, LinhasRmx& guardadas, LinhasRmx linhas, long long& contador)
{
    // the rows kept are what the grid holds of them: its columns, from the row the count gives
    for (LinhaRmx& l : linhas)
        if (l.textos.size() > grade.Cols()) l.textos.resize(grade.Cols());
    // max keeps a negative count from turning into a huge size in the cast. Rows beyond the count
    // are cut off, and if there are fewer than the count, empty ones fill the gap.
    guardadas.resize(static_cast<size_t>(std::max(0LL, contador)));
    guardadas.insert(guardadas.end(), linhas.begin(), linhas.end());
    // Comes after the vector is sized, because the counter is passed by reference and must still
    // hold the starting row there.
    preencherLinhas(grade, services::grade::celulasDasLinhas(linhas), contador);
}

void FATLOG_FRMFATSERV_RMX::mostrarMarcas()
{
    // the label mark lies in a far column: the whole row shows it
    constexpr long long MARCADA = 0xC0FFFF;  // light yellow
    Grade& g = *GRIDRELDADOS;
    // A layout of 34 columns or fewer has no label mark to show, so nothing is coloured.
    if (g.Cols() <= 34) return;
    // The loop colours a cell by making it the current one, so the user's row and column are saved
    // here and set again at the end.
    const int linha = g.Row(), coluna = g.Col();
    // Starts below the fixed rows, so the headings keep their colour.
    for (int l = g.FixedRows(); l < g.Rows(); ++l) {
        const bool marcada =
            l >= 1 && l <= static_cast<int>(unidades_.size()) && COM_ETIQUETA(unidades_[static_cast<size_t>(l - 1)]);
        g.setRow(l);
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            g.setCol(c);
            // Unmarked rows are written too: this is what takes the yellow off a row whose mark
            // was just removed.
            g.setCellBackColor(marcada ? MARCADA : ModeloGrade::COR_PADRAO);
        }
    }
    g.setRow(linha);
    g.setCol(coluna);
}

void FATLOG_FRMFATSERV_RMX::AJUSTAR_GRIDRELDADOS_SERVICO()
{
    // Prepares the grid and the state behind it together: counter at 0, no units, then the 24
    // columns. The rows written later must have their cells in this column order.
    trap("L-0243-00062", "AJUSTAR_GRIDRELDADOS_SERVICO", [this] {
        V.CONTADOR_ITENS = 0;
        unidades_.clear();
        ajustarColunas(*GRIDRELDADOS, {{"ITEM", 900, CENTRO},           {"SUBITEM", 900, ESQUERDA},
                                       {"CODIGO", 900, ESQUERDA},       {"NOME DO PRODUTO", 3500, ESQUERDA},
                                       {"PN CLIENTE", 1400, ESQUERDA},  {"OSADECLI", 1200, CENTRO},
                                       {"CTRLI ADECLI", 1400, CENTRO},  {"SERIE ADECLI", 1500, CENTRO},
                                       {"OS-UTIL", 1200, CENTRO},       {"CTRLI UTIL", 1800, CENTRO},
                                       {"SERIE UTIL", 1800, CENTRO},    {"NR NFE", 800, CENTRO},
                                       {"DATA NFE", 1500, ESQUERDA},    {"VALOR NFE", 1500, ESQUERDA},
                                       {"IDpRNF", 800, CENTRO},         {"RMR", 800, CENTRO},
                                       {"SITUACAO ITEM", 1800, CENTRO}, {"CODPROD", 1800, CENTRO},
                                       {"PN DIVERGE", 1800, CENTRO},    {"ETQ PROD", 1000, CENTRO},
                                       {"PRINT", 900, CENTRO},          {"NCM", 1000, CENTRO},
                                       {"Orig", 900, CENTRO},           {"Serial Cliente", 3000, CENTRO}});
    });
}

// ---------------------------------------------------------------------------------------------
// The stored items of a shown protocol

void FATLOG_FRMFATSERV_RMX::CARREGAR_GRIDRELDADOS()
{
    trap("L-0243-00076", "CARREGAR_GRIDRELDADOS", [this] {
        // The grid and itens_ are emptied before the protocol is read, so neither early return
        // leaves items of another protocol to be clicked.
        services::AJUSTAR_GRADE_ITENS(*GRIDPEDIDO, QStringLiteral("AB"), QStringLiteral("RELNOTA"));
        itens_.clear();
        const auto rmx = numeroDigitado(LBLRMX->text());
        if (!rmx) return;
        ItensProtocoloRmx itens = LER_ITENS_PROTOCOLO_RMX(*rmx);
        // a protocol without items keeps the counts shown before
        if (itens.linhas.empty()) return;
        // A local counter is enough, as the number is only needed for LBLITEMS; V.CONTADOR_ITENS
        // is left alone.
        long long contador = 0;
        escreverLista(*GRIDPEDIDO, itens_, std::move(itens.linhas), contador);
        // Two different counts: the units come with the protocol's data, while LBLITEMS gets the
        // number of item rows written. Only the rows were moved out of itens, so its unit count
        // can still be read.
        LBLQTD_IPRNF->setText(QString::number(itens.unidades));
        LBLITEMS->setText(QString::number(contador));
    });
}

}  // namespace billing
