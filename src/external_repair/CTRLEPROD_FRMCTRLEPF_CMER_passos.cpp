// The maintenance screen of external repair: the search kind and the number, the checks, the load
// of the dispatch or of the order with its record, the alteration, the item removal, the
// reversals and the reprint.

#include "CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "estornos_ctrlepf.h"
#include "manutencao_ctrlepf.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/texto.h"
#include "services/contratos.h"
#include "services/conversoes.h"
#include "services/portao_os.h"
#include "services/protocolo_rmx.h"
#include "services/relatorio.h"
#include "services/reparo_externo.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// The typed number as a 32-bit whole number; 0 (which no document has) beyond it.
long long numero32(const QString& texto)
{
    bool ok = false;
    const long long n = texto.toLongLong(&ok);
    // An empty or non-numeric text leaves ok false and also gives 0. "2147483647" passes as it is,
    // while "2147483648" becomes 0, so a number too long for the documents ends as "not found" in
    // the lookups.
    return ok && n <= std::numeric_limits<int>::max() ? n : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Search kind and number

void CTRLEPROD_FRMCTRLEPF_CMER::CMBOPCAO_Click()
{
    trap("Y-0304-00026", "CmbCONCLUIRTER_Click", [this] {
        // MOSTRAR_OBJETOS calls this handler even when no search kind is chosen; in that case
        // nothing may change.
        if (CMBOPCAO->text().isEmpty()) return;
        LBLAJUDA->setVisible(false);
        FRACONTROLE->setVisible(true);
        BTCANCELAR->setVisible(true);
        // CONSISTE passes this label to the order's validation as the kind of search, so it has to
        // follow the combo.
        LBLMOSTRAR->setText(CMBOPCAO->text());
        TXTNUMERO->setVisible(true);
        // A disabled Qt widget does not accept the focus, so the box is shown and enabled before
        // SetFocus.
        TXTNUMERO->setEnabled(true);
        SetFocus(TXTNUMERO);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::TXTNUMERO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0304-00031", KeyAscii, *TXTNUMERO);
}

void CTRLEPROD_FRMCTRLEPF_CMER::recusarSimples(const QString& texto, QWidget* foco)
{
    ui::mensagem(texto);
    // CONSISTE returns nothing, so the refusal travels in this global, which callers such as
    // BTEXLUIRITEM_Click read after the check. The focus moves after the message, once the box no
    // longer holds it.
    G_VER = QStringLiteral("VER");
    SetFocus(foco);
}

// Checks what the current action word needs and reports through G_VER: empty means accepted, "VER"
// refused. In SEL it does more than check, because it also writes the keys (LBLOS, LBLNR_ENVIO,
// LBLNR_CTRLEPF) that MOSTRAR_DADOS then loads from.
void CTRLEPROD_FRMCTRLEPF_CMER::CONSISTE()
{
    trap("Y-0304-00007", "CONSISTE", [this] {
        // G_VER is shared and keeps its value between calls; without this reset an earlier refusal
        // would block a valid entry.
        G_VER.clear();
        if (acaoEh("SEL")) {
            const QString opcao = CMBOPCAO->text();
            const long long numero = numero32(TXTNUMERO->text());
            long long os = 0;
            if (opcao == QStringLiteral("ORDEM DE SERVIÇO")) {
                // Emptied before the validation, so that the order of an earlier search cannot
                // remain if this one does not get through.
                LBLOS->setText(QString());
                QString texto = QString::number(numero);
                os = services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), LBLMOSTRAR->text(), texto);
                // A negative result is stored as 0: with os = -1 the label reads "0" and the next
                // test refuses the search. An accepted order is stored with its own number.
                LBLOS->setText(QString::number(std::max(os, 0LL)));
                if (os <= 0) {
                    G_VER = QStringLiteral("VER");
                    return;
                }
            } else if (opcao == QLatin1String("NR ENVIO")) {
                if (!services::VERIFICAR_EXISTENCIA_ENVIO(numero)) {
                    G_VER = QStringLiteral("VER");
                    return;
                }
                // Written only after the dispatch is known to exist. On this path os stays 0,
                // since a dispatch is not tied to one order.
                LBLNR_ENVIO->setText(QString::number(numero));
            } else if (opcao == QLatin1String("NR CTRLEPF")) {
                if (!services::VERIFICAR_EXISTENCIA_CTRLEPF(numero)) {
                    G_VER = QStringLiteral("VER");
                    return;
                }
                // MOSTRAR_DADOS reads this number back as registroBuscado, so a reprint can show
                // this very record.
                LBLNR_CTRLEPF->setText(QString::number(numero));
                // the record's order, through the order's gate like a search by order
                QString texto = QString::number(OS_DO_CTRLEPF(numero));
                // The kind is given as a literal because LBLMOSTRAR holds "NR CTRLEPF" on this
                // path, while the number being validated is already the order's.
                os = services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"),
                                                   texto);
                LBLOS->setText(QString::number(std::max(os, 0LL)));
                if (os <= 0) {
                    G_VER = QStringLiteral("VER");
                    return;
                }
            } else {
                // no search kind: no record is searched, and none is loaded with nothing in it
                return recusarSimples(QStringLiteral("POR FAVOR ESCOLHA O TIPO DE PESQUISA ANTES DE INFORMAR O "
                                                     "NUMERO - NENHUM REGISTRO FOI CARREGADO"),
                                      CMBOPCAO);
            }
            // a dispatch reversal found by order or record works on that record's own dispatch
            if (processoEh({PSE_ESTORNAR_ENVIO}) && opcao != QLatin1String("NR ENVIO")) {
                // An order can have more than one record. A search by record therefore asks for
                // that record's dispatch, while a search by order has only the order to go by.
                const long long envio =
                    opcao == QLatin1String("NR CTRLEPF") ? ENVIO_DO_CTRLEPF(numero) : ENVIO_DA_OS(os);
                if (!services::VERIFICAR_EXISTENCIA_ENVIO(envio)) {
                    G_VER = QStringLiteral("VER");
                    return;
                }
                // For this process LBLNR_ENVIO is the key of the load, and numeroEnvio() reads it
                // in the check right below, so it must be set by now.
                LBLNR_ENVIO->setText(QString::number(envio));
            }
            // This check comes last because it needs both the order and the dispatch number
            // settled by the branches above.
            if (!VERIFICAR_ESTORNO_CTRLEPF(LBLPSE->text(), os, numeroEnvio())) G_VER = QStringLiteral("VER");
        } else if (acaoEh("ESTORNAR")) {
            // Both the reason and the free-text justification are required, since both go into the
            // reversal's log. The first one missing gets the focus.
            if (CMBJUSTIFICATIVA->text().isEmpty())
                return recusarSimples(QStringLiteral("POR FAVOR INFORME O MOTIVO DO ESTORNO"), CMBJUSTIFICATIVA);
            if (TXTJUSTIFICATIVA->text().isEmpty())
                return recusarSimples(QStringLiteral("POR FAVOR INFORME A JUSTIFICATIVA DO ESTORNO"), TXTJUSTIFICATIVA);
        } else if (acaoEh("EXCLUIR ITEM")) {
            const QString opcao = CMBSEL->text();
            // For another process the check passes with G_VER empty. That removes nothing, because
            // BTEXLUIRITEM_Click tests the same two texts again before it writes. Both places must
            // change together if the catalogue's wording does.
            if (opcao != QLatin1String("M01-ALTERAR ENVIO") && opcao != QLatin1String("M02-ALTERAR REMESSA")) return;
            if (!services::VERIFICAR_EXCLUSAO_ITEM_REMESSA(opcao, LBLNR_RMT->text().toLongLong())) {
                G_VER = QStringLiteral("VER");
                return;
            }
            // the chosen record leaves only what no later step has acted on since
            if (const QString recusa = services::RECUSA_EXCLUSAO_ITEM(opcao, itemEscolhido.NR_CTRLEPF);
                !recusa.isEmpty())
                recusarSimples(recusa, GRIDRELENVIO);
        } else if (acaoEh("ALTERAR")) {
            consistirPosicaoFornecedor(true, "TXTvORCA");
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::ATUALIZAR_STATUS_MERIDANO()
{
    trap("Y-0304-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const ProximoStatus volta = STATUS_DO_ESTORNO(LBLPSE->text(), legenda(QStringLiteral("LBLSPS_TERZ")),
                                                      CTRLEPF_DO_ENVIO(numeroEnvio()));
        // An empty SPS leaves LBLSPS_NEW as it was. The label matters later, when BTESTORNAR_Click
        // hands it to estornarProcesso as the status to go back to.
        if (!volta.SPS.isEmpty()) LBLSPS_NEW->setText(volta.SPS);
    });
}

// ---------------------------------------------------------------------------------------------
// The load

void CTRLEPROD_FRMCTRLEPF_CMER::limparRegistro()
{
    // Controls are listed by name so that labels, text boxes and combos can be emptied in one
    // loop. Whatever a load fills should be listed here, or the value of an earlier record would
    // show beside the new one. LBLOS is left out because MOSTRAR_DADOS_CTRLEPF still needs it
    // through numeroOs().
    static const char* const rotulos[] = {
        "LBLRMR", "LBLNR_NFE", "LBLDT_NFE", "LBLHORAENTRADA", "LBLCODPROD", "LBLCODIGO", "LBLPARTN", "LBLTIPOEQUIPA",
        "LBLNOMEPRODUTO", "LBLPN_CLIENTE", "LBLcSetor", "LBLSETOR", "LBLCTRLINTERNO", "LBLSERIE", "LBLSERIAL_CLIENTE",
        "LBLCCSP", "LBLNOMECCSP", "LBLCS", "LBLCONTASERVICO", "LBLDM", "LBLSITITEM", "LBLCRS", "LBLCMZ", "LBLCOBRA",
        "LBLCLIENTE", "LBLFUNCIONARIO_RCBTO", "LBLSPROD", "LBLSTATUS_PRODUTO", "LBLSITOS", "LBLSTATUSOS",
        "LBLNRFENTRADA", "LBLDIAS", "LBLSPS", "LBLSPS_ENVIO", "LBLSTATUS_MERIDANO",
        // the record's sections
        "LBLNR_CTRLEPF", "LBLIDtCTRLEPF", "LBLTIPO_CTRLEPF", "LBLFCDTHR_CTRLEPF", "LBLcCSF", "LBLCONTA_SERFOR",
        "LBLSPS_TERZ", "LBLSTATUS_TERZ", "LBLNR_ENVIO", "LBLFCDTHR_CTRLEPF_ENVIO", "LBLcFor", "LBLFORNECEDOR",
        "LBLNR_OCF", "LBLOCF", "LBLNR_RMT", "LBLFCDTHR_CTRLEPF_REMESSA", "LBLRMX_RMT", "LBLNR_FISCAL_RMT",
        "LBLFCDTHR_RMXEMISSAO_REMESSA", "LBLFCDTHR_RMXEMBALAGEM_REMESSA", "LBLFCDTHR_RMXEMBALAEXP_REMESSA",
        "LBLFCDTHR_RMXEXPEDICAO_REMESSA", "LBLNOTA_REMESSA", "LBLFCDTHR_NOTAFISCALREMESSA",
        "LBLFCDTHR_REGISTRONF_REMESSA", "LBLFCDTHR_LIBERANF_REMESSA", "LBLNR_CTRLS_RMT", "LBLTIPO_CTRLS_RMT",
        "LBLFCDTHR_CTRLS_RMT", "LBLNR_ERM_RMT", "LBLFCDTHR_ERM_RMT", "LBLDTSAIDA_RMT", "LBLsREP", "LBLFCDTHR_IPFOR",
        "LBLvSERV", "LBLvTerz", "LBLvFATURA", "LBLSITORCA", "LBLFCDTHR_IPCLI", "LBLPrzE", "TXTFORNECEDOR_INFORMOU",
        "TXTOBSORCAMENTO", "TXTDESCRICAO_SERVOFICINA", "TXTvORCA", "TXTvDESCONTO", "TXTvFrete", "TXTvOUTROS",
        "TXTvDESC", "TXTCLIENTEINFORMOU", "TXTDOCUMENTO", "CMBPOSICAO_REPARO", "CMBPRAZO", "CMBPRAZOVAL",
        "CMBSITUACAO_ORCA"};
    for (const char* r : rotulos) definirLegenda(QString::fromLatin1(r), QString());
    for (const char* m : {"MSKDT_POS", "MSKHR_POS", "MSKDTPRAZO", "MSKDT_ORCA", "MSKHR_ORCA", "MSKDTVALIDA",
                          "MSKDT_PCLI", "MSKHR_PCLI"}) {
        auto* caixa = controleComo<MascaraEdicao>(QString::fromLatin1(m));
        // A masked box is emptied by giving it its own mask back, not an empty string, so the
        // placeholders stay in place for typing.
        caixa->setMaskValue(caixa->Mask());
    }
    // The date starts out editable for each new record, whatever the term chosen for the previous
    // one did to it.
    MSKDTPRAZO->setEnabled(true);
    itemEscolhido = {};
    // Without a stamp BtSalvar_Click passes an empty one, so a stamp read for one order is never
    // used to save another.
    carimboRegistro.reset();
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_DADOS()
{
    trap("Y-0304-00012", "MOSTRAR_DADOS", [this] {
        const bool envio = processoEh({PSE_ESTORNAR_ENVIO});
        // The dispatch reversal is loaded by dispatch and the other processes by order. The key is
        // copied to a local because LBLNR_ENVIO is about to be emptied.
        const QString chave = (envio ? LBLNR_ENVIO : LBLOS)->text();
        if (chave.isEmpty()) return;
        // the record searched by its number, which a reprint shows before the order's newest
        registroBuscado = CMBOPCAO->text() == QLatin1String("NR CTRLEPF") ? LBLNR_CTRLEPF->text().toLongLong() : 0;
        // Must come after the two reads above: it empties LBLNR_ENVIO and LBLNR_CTRLEPF, and
        // registroBuscado would otherwise always be 0.
        limparRegistro();
        if (envio) {
            // the dispatch reversal's load reads the dispatch itself: a failure is the load's
            LBLNR_ENVIO->setText(chave);
            mostrarDespacho();
            return;
        }
        // When the order cannot be shown, the record is not read either, so the fields stay as
        // limparRegistro left them.
        if (!exibirOrdem(chave.toLongLong())) return;
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0304-00034", "MOSTRAR_DADOS_CTRLEPF", [this] {
        // read before the record is shown: a change in between is refused at the save, not lost
        carimboRegistro = CARIMBO_CTRLEPF(numeroOs());
        // a reprint prints the record of a trip that is over too; every other process works on
        // the live record
        if (processoEh({PSE_REIMPRIMIR_PROTOCOLO_CTRLEPF, PSE_REIMPRIMIR_FICHA})) {
            // registroBuscado is 0 after a search by order. If no record comes back, nothing is
            // shown and the fields stay empty.
            if (const auto registro = REGISTRO_CTRLEPF_REIMPRESSO(numeroOs(), registroBuscado))
                mostrarRegistro(*registro, QStringLiteral("DIAS"));
        } else {
            exibirRegistro(numeroOs(), QStringLiteral("DIAS"));
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::MOSTRAR_ENVIO()
{
    // The same load as in mostrarDespacho, but under its own trap code. MOSTRAR_DADOS calls the
    // inner method directly so that a failure is reported under the load's code.
    trap("Y-0304-00038", "MOSTRAR_ENVIO", [this] { mostrarDespacho(); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::mostrarDespacho()
{
    if (LBLNR_ENVIO->text().isEmpty()) return;
    const std::optional<DespachoCtrlepf> despacho = DESPACHO_CTRLEPF(numeroEnvio());
    // A dispatch that is not found leaves the labels untouched.
    if (!despacho) return;
    LBLNR_ENVIO->setText(despacho->NR_ENVIO);
    LBLFCDTHR_CTRLEPF_ENVIO->setText(despacho->ENVIADO);
    LBLcFor->setText(despacho->FORNECEDOR.codigo);
    LBLFORNECEDOR->setText(despacho->FORNECEDOR.texto);
    LBLNR_OCF->setText(despacho->OCF.codigo);
    LBLOCF->setText(despacho->OCF.texto);
    // The reversal later requires the dispatch to have exactly this status still, so the label
    // must keep the value read here and not be reused for display.
    LBLSPS_ENVIO->setText(despacho->STATUS.codigo);
    LBLSTATUS_MERIDANO->setText(despacho->STATUS.texto);
}

void CTRLEPROD_FRMCTRLEPF_CMER::AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE()
{
    trap("Y-0304-00035", "AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE ", [this] { ajustarGradeEnvio(); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::CARREGAR_GRIDENVIO_DETALHE()
{
    trap("Y-0304-00036", "CARREGAR_GRIDENVIO_DETALHE", [this] {
        // The layout is set before the rows are written. GRIDRELENVIO_Click finds the unit by row
        // number, so the grid's rows and unidadesDoEnvio_ have to stay in the same order.
        AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE();
        escreverUnidadesDoEnvio(numeroEnvio());
    });
}

// ---------------------------------------------------------------------------------------------
// Alteration

void CTRLEPROD_FRMCTRLEPF_CMER::CMBPRAZO_Click()
{
    trap("Y-0304-00039", "CMBPRAZO_Click", [this] { escolherPrazo(); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::TXTvORCA_KeyPress(int& KeyAscii)
{
    trap("Y-0304-00029", "TXTvORCA_KeyPress", [&] { services::teclaDinheiro(KeyAscii, TXTvORCA->text()); });
}

void CTRLEPROD_FRMCTRLEPF_CMER::TXTvORCA_LostFocus()
{
    trap("Y-0304-00030", "TXTvORCA_LostFocus", [this] {
        // An empty or non-numeric entry stays as typed, so the user can correct it and no
        // conversion is tried on it.
        if (TXTvORCA->text().isEmpty() || !valoresNumericos()) return;
        // Rewrites the amount with at least one whole digit and two decimals, so that a typed 5
        // ends in two zeros after the decimal sign.
        TXTvORCA->setText(texto::formatar(VALOR_MONETARIO(TXTvORCA->text()), QStringLiteral("###,###,#0.00")));
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BtSalvar_Click()
{
    trap("Y-0304-00017", "BtSalvar_Click", [this] {
        // Nothing below runs unless the check passes; the screen then stays in ALTERAR with what
        // was typed.
        if (!salvamentoConsistido(BtSalvar, BTCANCELAR)) return;
        ATUALIZAR_STATUS_MERIDANO();
        trap("Y-0304-00040", "GRAVAR_OS_CTRLEPF", [this] {
            // This return leaves only the inner lambda. For another process nothing is written,
            // but the handler goes on and still takes the screen back to its start.
            if (!processoEh({PSE_ALTERAR_POSICAO})) return;
            PassoCtrlepf p;
            p.PROCESSO = QStringLiteral("ALTERAR");
            p.NR_OS = numeroOs();
            p.sREP = LBLsREP->text();
            // The rule for the position and the account decides which value is saved. If the
            // position takes the budget's value, the text typed in TXTvORCA goes in; otherwise
            // LBLvSERV is sent back as loaded, so the stored value is not replaced by a leftover
            // entry.
            p.vSERV = REGRA_POSICAO_FORNECEDOR(LBLsREP->text(), LBLcCSF->text()).valorDoOrcamento ? TXTvORCA->text()
                                                                                                  : LBLvSERV->text();
            valoresDoOrcamento(p);
            p.OBSORCAMENTO = TXTOBSORCAMENTO->text();
            p.FORNECEDOR_INFORMOU = TXTFORNECEDOR_INFORMOU->text();
            p.DT_POS = MSKDT_POS->text();
            p.HR_POS = MSKHR_POS->text();
            p.PrzE = LBLPrzE->text();
            p.DT_PRZ = MSKDTPRAZO->text();
            p.DESCRICAO_SERVOFICINA = TXTDESCRICAO_SERVOFICINA->text();
            // written only while the order's records stand as the load showed them; otherwise the
            // user is told so and nothing is written
            p.CARIMBO = carimboRegistro.value_or(QString());
            // The outcome of the step is not read here: the screen returns to its start whether
            // the alteration was written or refused.
            core::PASSO_GUARDADO([&] { GRAVAR_OS_CTRLEPF(p); });
        });
        irPara("INICIAR");
        BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Item removal

void CTRLEPROD_FRMCTRLEPF_CMER::GRIDRELENVIO_Click()
{
    trap("Y-0304-00028", "GRIDRELENVIO_Click", [this] {
        const int itens = static_cast<int>(unidadesDoEnvio_.size());
        const int linha = GRIDRELENVIO->Row();
        // a click on a grid without items, or on its header, chooses nothing
        if (itens < 1 || linha < 1 || linha > itens) return;
        // Row 0 is the header, so row 1 is element 0. With three units, row 3 reads element 2, and
        // row 4 has already been turned away by the range test above.
        const UnidadeDoEnvio& unidade = unidadesDoEnvio_[static_cast<std::size_t>(linha - 1)];
        ItemEnvio item;
        // A number that cannot be read becomes 0, the same value that means "nothing chosen" in
        // ItemEnvio.
        item.NR_CTRLEPF = plataforma::regras::inteiro(unidade.NR_CTRLEPF).value_or(0);
        item.PN_CLIENTE = unidade.PN_CLIENTE;
        item.NR_OS = plataforma::regras::inteiro(unidade.NR_OS).value_or(0);
        item.CODIGO = unidade.CODIGO;
        item.PRODUTO = unidade.NOME_PRODUTO;
        item.CTRL_INTERNO = unidade.CTRL_INTERNO;
        {
            // The exit control is not part of the grid's unit, so it is looked up by the record's
            // number.
            const CtrleDoCtrlepf ctrle = CTRLE_DO_CTRLEPF(item.NR_CTRLEPF);
            item.CTRLE = ctrle.CTRLE;
            item.NR_CTRLE = ctrle.NR_CTRLE;
        }
        // The last unit of a dispatch cannot be taken out, as that would leave a dispatch without
        // items; the user is sent to the reversal instead. The return comes before itemEscolhido
        // is set, so an earlier choice is not overwritten.
        if (itens == 1) {
            ui::mensagem(
                QStringLiteral("ESTE ITEM DO PEDIDO NÃO PODE SER EXCLUIDO , A SUA EXCLUSAO ,IMPLICA NA "
                               "EXCLUSAO DO PEDIDO , SE DESEJA EXCLUIR O PEDIDO ,UTLIZE O PROCESSO DE "
                               "ESTORNO"));
            return;
        }
        // Assigned only after all the refusals above, so the member never holds a half-filled
        // item.
        itemEscolhido = item;
        BTEXLUIRITEM->setVisible(true);
        // While an item is chosen, the ways on are removing it or dropping the choice with
        // BTANULAR, so the alteration is put out of reach.
        BtAlterar->setVisible(false);
        BTSAIR->setVisible(true);
        BTANULAR->setVisible(true);
        FRAENVIO->setVisible(false);
        // The two numbers fill %1 and %2 first. The four texts then go in with a single arg call,
        // which replaces %3 to %6 together, so a percent sign followed by a digit in a product
        // name is not taken for a marker.
        LBLITEM_ESCOLHIDO->setText(
            QStringLiteral(
                "NR CTRLEPF .: %1\nOS .: %2\nPN CLIENTE .: %3\nCODIGO .: %4\nPRODUTO .: %5\nCTRL INTERNO .: %6")
                .arg(item.NR_CTRLEPF)
                .arg(item.NR_OS)
                .arg(item.PN_CLIENTE, item.CODIGO, item.PRODUTO, item.CTRL_INTERNO));
        LBLITEM_ESCOLHIDO->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTEXLUIRITEM_Click()
{
    trap("Y-0304-00016", "BTEXLUIRITEM_Click", [this] {
        // CONSISTE picks its branch by the action word, so the word has to be set before the call.
        LBLPROCESSO->setText(QStringLiteral("EXCLUIR ITEM"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const QString opcao = CMBSEL->text();
        if (opcao == QLatin1String("M01-ALTERAR ENVIO") || opcao == QLatin1String("M02-ALTERAR REMESSA")) {
            // refused inside its unit of work, with nothing written, when a later step acted meanwhile
            services::ItemRetirado feito;
            // The message and the reload depend on the step having been stored. A refusal inside
            // it leaves the choice and the grid as they were.
            if (core::PASSO_GUARDADO([&] { feito = services::EXCLUIR_ENVIO_CTRLEPF(opcao, itemEscolhido.NR_CTRLEPF); })) {
                ui::mensagem(
                    MSG_ITEM_RETIRADO(opcao, itemEscolhido.NR_CTRLEPF, numeroEnvio(), itemEscolhido.NR_OS, feito));
                // the dispatch's units as they stand now: the unit taken out is no longer listed
                itemEscolhido = {};
                // Also rebuilds the list that GRIDRELENVIO_Click indexes, so that a click on the
                // shortened grid finds the right unit.
                CARREGAR_GRIDENVIO_DETALHE();
            }
        }
        LBLPROCESSO->setText(QStringLiteral("REPARO"));
        // Puts the buttons back as they were before an item was chosen, whether or not the removal
        // went through.
        BTANULAR_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTANULAR_Click()
{
    trap("Y-0304-00010", "BTANULAR_Click", [this] {
        BTANULAR->setVisible(false);
        BTSAIR->setVisible(true);
        BTEXLUIRITEM->setVisible(false);
        BtAlterar->setVisible(false);
        // For this process the item's label had taken the place of the dispatch frame, so the two
        // are swapped back. No data is touched.
        if (CMBSEL->text() == QLatin1String("M01-ALTERAR ENVIO")) {
            FRAENVIO->setVisible(true);
            LBLITEM_ESCOLHIDO->setVisible(false);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Reversal

void CTRLEPROD_FRMCTRLEPF_CMER::CMBJUSTIFICATIVA_Click()
{
    trap("Y-0304-00019", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        // Finds the CES of the ZTR_ESTORNO entry whose STATUS is the chosen text. The log receives
        // this code, so the combo must show the table's texts unchanged.
        LBLCES->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBJUSTIFICATIVA->text(), QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("CES"))));
    });
}

void CTRLEPROD_FRMCTRLEPF_CMER::BTESTORNAR_Click()
{
    trap("Y-0304-00011", "BTESTORNAR_Click", [this] {
        if (!estornoConsistido()) return;
        const QString pse = LBLPSE->text();
        // The status to return to is worked out before anything is written, so a reversal that is
        // not allowed ends here with its reason and the screen stays as it is.
        if (const ProximoStatus volta =
                STATUS_DO_ESTORNO(pse, legenda(QStringLiteral("LBLSPS_TERZ")), CTRLEPF_DO_ENVIO(numeroEnvio()));
            volta.recusado()) {
            ui::mensagem(volta.recusa);
            return;
        }
        const DocumentoEstorno documento = DOCUMENTO_DO_ESTORNO(pse, LBLNR_ENVIO->text(), LBLNR_CTRLEPF->text());
        LBLCTRLEESTORNO->setText(documento.CTRL);
        // A document without a number gives an empty label, not a zero that could be read as a
        // number.
        LBLNRCTRLESTORNO->setText(documento.NR_CTRL.ehNulo() ? QString() : documento.NR_CTRL.texto());
        LBLTABELA->setText(QStringLiteral("OS_CTRLEPF"));
        LBLCAMPO->setText(QStringLiteral("NR_CTRLEPF"));
        LBLINFORMACAO->setText(LBLNR_CTRLEPF->text());
        // Repeats the calculation above, this time to store the status in LBLSPS_NEW, which
        // estornarProcesso receives below.
        ATUALIZAR_STATUS_MERIDANO();
        const bool envio = plataforma::Processo::lido(pse) == PSE_ESTORNAR_ENVIO;
        // the log and the reversal are one unit, written only while the dispatch or the order still
        // stands where the search found it
        const bool estornado = core::PASSO_GUARDADO([&] {
            // The dispatch reversal compares the stored SPS of the dispatch with the one loaded in
            // LBLSPS_ENVIO; the other reversals compare that of the order with LBLSPS. An empty
            // LBLSPS is compared as a null value, because an order may have no status yet.
            if (envio)
                core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF_ENVIO"), QStringLiteral("NR_ENVIO"), numeroEnvio(),
                                    QStringLiteral("SPS"), Valor(LBLSPS_ENVIO->text()));
            else
                core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), numeroOs(),
                                    QStringLiteral("SPS"), LBLSPS->text().isEmpty() ? Valor() : Valor(LBLSPS->text()));
            // The log entry comes before the reversal, and its number is kept in LBLREGESTORNO.
            // Both happen inside the same guarded step.
            trap("Y-0304-00013", "GRAVAR_REG_ESTORNO", [&] {
                LBLREGESTORNO->setText(
                    QString::number(GRAVAR_REG_ESTORNO(pse, documento, LBLCES->text(), TXTJUSTIFICATIVA->text(),
                                                       numeroOs(), numeroEnvio(), {"Y-0304-00014", "Y-0304-00015"})));
            });
            // Runs in the same step as the status check and the log, so it must stay inside this
            // lambda: outside it, a log could remain without its reversal.
            estornarProcesso(pse, numeroOs(), numeroEnvio(), LBLSPS_NEW->text());
        });
        // The success message depends on the step's result, but the screen returns to its start in
        // both cases, so a further attempt begins with a new search and freshly read statuses.
        if (estornado) ui::mensagem(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Reprint

void CTRLEPROD_FRMCTRLEPF_CMER::BTREIMPRIMIR_Click()
{
    trap("Y-0304-00033", "BTREIMPRIMIR_Click", [this] {
        // Hidden at once so that a second click cannot start another reprint; the button comes
        // back when a new search shows it again.
        BTREIMPRIMIR->setVisible(false);
        LBLPRINTER->setText(
            services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), core::SESSAO().cCUMRD.toLongLong()));
        // The printer is selected before the question, so it is already set when the user
        // confirms.
        services::SELECIONAR_IMPRESSORA(LBLPRINTER->text());
        // MOSTRAR_BOTOES offers this button for two processes, so anything that is not the
        // protocol is the dispatch control sheet.
        const bool protocolo = processoEh({PSE_REIMPRIMIR_PROTOCOLO_CTRLEPF});
        const QString pergunta =
            protocolo ? QStringLiteral(
                            "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
                            "IMPRESSÃO DO PROTOCOLO CTRLEPF- APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                            "PROTOCOLO ")
                      : QStringLiteral(
                            "ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA PARA "
                            "IMPRESSÃO DO CONTROLE DE ENVIO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO "
                            "CONTROLE DE ENVIO");
        if (ui::mensagem(pergunta, SIM_NAO,
                         QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO "
                                        "PROTOCOLO")) == RESP_SIM) {
            // The sheet is filled from the labels on the screen, not from a new query. It prints
            // what the load has shown, so a field that limparRegistro emptied and the load did not
            // fill comes out blank.
            FolhaCtrlepf f;
            f.EMPRESA = core::SESSAO().EMPRESA;
            // Reads a control's text by its name. The names must match those the controls were
            // created with, since the compiler cannot check them.
            const auto l = [this](const char* nome) { return legenda(QString::fromLatin1(nome)); };
            f.NR_ENVIO = l("LBLNR_ENVIO");
            f.FORNECEDOR = l("LBLFORNECEDOR");
            f.NR_CTRLEPF = l("LBLNR_CTRLEPF");
            f.IDtCTRLEPF = l("LBLIDtCTRLEPF");
            f.TIPO_CTRLEPF = l("LBLTIPO_CTRLEPF");
            f.cCSF = l("LBLcCSF");
            f.CONTA_SERFOR = l("LBLCONTA_SERFOR");
            f.FCDTHR_CTRLEPF = l("LBLFCDTHR_CTRLEPF");
            f.OS = l("LBLOS");
            f.CLIENTE = l("LBLCLIENTE");
            f.CODIGO = l("LBLCODIGO");
            f.NOME_PRODUTO = l("LBLNOMEPRODUTO");
            f.PN_CLIENTE = l("LBLPN_CLIENTE");
            f.CTRL_INTERNO = l("LBLCTRLINTERNO");
            f.SERIE = l("LBLSERIE");
            f.SERIAL_CLIENTE = l("LBLSERIAL_CLIENTE");
            f.CCSP = l("LBLCCSP");
            f.NOME_CCSP = l("LBLNOMECCSP");
            f.SIT_ITEM = l("LBLSITITEM");
            if (protocolo) trap("Y-0304-00042", "RELATORIO_PROTOCOLO_CTRLEPF", [&] { RELATORIO_PROTOCOLO_CTRLEPF(f); });
            else trap("Y-0304-00041", "RELATORIO_ENVIO", [&] { RELATORIO_ENVIO(f); });
            ui::mensagem(
                QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!-Evite Reimpressão - Salve a Natureza!!!!!!"));
        }
        // Reached after a "no" as well as after a print, so either answer ends at the start of the
        // screen.
        BTCANCELAR_Click();
    });
}

}  // namespace external_repair
