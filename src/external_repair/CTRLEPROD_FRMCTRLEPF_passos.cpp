// The external-repair screen: the entry fields, the repair position and the terms, the check,
// the status rule, the writers, the saves and the step buttons, the screens it opens and the
// reversal of a step.

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "codigos.h"
#include "ctrlepf.h"
#include "estornos_ctrlepf.h"
#include "manutencao_ctrlepf.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/contratos.h"
#include "services/conversoes.h"
#include "services/datas.h"
#include "services/interno.h"
#include "services/portao_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

bool digito(int k)
{
    return k >= '0' && k <= '9';
}

// Digits and Backspace pass; Enter moves to `proximo` (nothing for none) or is dropped.
void teclaDigitos(Form& tela, int& k, QWidget* proximo, bool enterPassa = false)
{
    // The key is edited in place: leaving k alone lets it through and setting it to 0 drops it. 8
    // is Backspace and 13 is Enter.
    if (digito(k) || k == 8) return;
    if (k == 13) {
        if (proximo) tela.SetFocus(proximo);
        // With enterPassa the Enter stays in k for the control to handle; otherwise it is consumed
        // after the focus has moved.
        if (!enterPassa) k = 0;
        return;
    }
    k = 0;
}

// Free text: comma and full stop dropped; Enter dropped, moves on, or (a new line) passes.
enum class Enter { Descartar, Avancar, NovaLinha };
void teclaTexto(Form& tela, int& k, Enter enter, QWidget* proximo = nullptr)
{
    if (k == ',' || k == '.') {
        k = 0;
        return;
    }
    if (k != 13) return;
    // Leaves 13 in k, so a box of several lines receives its line break.
    if (enter == Enter::NovaLinha) return;
    // Avancar without a target behaves like Descartar: the Enter is simply dropped.
    if (enter == Enter::Avancar && proximo) tela.SetFocus(proximo);
    k = 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Entry fields

void CTRLEPROD_FRMCTRLEPF::sairDaData(MascaraEdicao* campo, bool segunda, bool lancamento)
{
    const QString t = campo->text();
    // An untouched mask is accepted, so the user may leave the field without a date. Whether a
    // date is required is decided later, in CONSISTE.
    if (t == DATA_VAZIA) return;
    const bool valida = lancamento ? services::VALIDAR_DATA_LANCAMENTO(t) : services::VALIDAR_DATA(t);
    if (valida) return;
    // `segunda` only decides whether this method shows a message; the invalid date is wiped and
    // the cursor put back at the start in either case.
    if (segunda) ui::mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    campo->setTextValue(DATA_VAZIA);
    campo->setCursorPosition(0);
}

// Same rule as for dates, but with no message from here: an invalid hour returns to the empty
// mask, and an empty one is left alone.
void CTRLEPROD_FRMCTRLEPF::sairDaHora(MascaraEdicao* campo)
{
    const QString t = campo->text();
    if (t == HORA_VAZIA) return;
    if (services::VALIDAR_HORA(t)) return;
    campo->setTextValue(HORA_VAZIA);
    campo->setCursorPosition(0);
}

// Wires the entry fields from two tables, one for key presses and one for leaving the field. Each
// row names the control, its error code, the handler name to report and the rule to run, so a new
// field needs a row and no handler of its own.
void CTRLEPROD_FRMCTRLEPF::ligarCampos()
{
    struct Chave {
        Eventos* campo;
        const char* codigo;
        const char* nome;
        std::function<void(int&)> regra;
    };
    // The target passed to teclaDigitos or teclaTexto sets the Enter path. In the customer's
    // answer it goes from TXTCLIENTEINFORMOU to MSKDT_PCLI, then MSKHR_PCLI, then TXTDOCUMENTO.
    const Chave chaves[] = {
        {MSKDT_ORCA, "Y-0089-00034", "MSKDT_ORCA_KeyPress", [this](int& k) { teclaDigitos(*this, k, MSKHR_ORCA); }},
        {MSKHR_ORCA, "Y-0089-00091", "MSKHR_ORCA_KeyPress", [this](int& k) { teclaDigitos(*this, k, nullptr, true); }},
        {MSKDTVALIDA, "Y-0089-00039", "MSKDTVALIDA_KeyPress",
         [this](int& k) { teclaDigitos(*this, k, nullptr, true); }},
        {TXTOBSORCAMENTO, "Y-0089-00056", "TXTOBSORCAMENTO_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::Descartar); }},
        {TXTvORCA, "Y-0089-00058", "TXTvORCA_KeyPress", [this](int& k) { services::teclaDinheiro(k, TXTvORCA->text()); }},
        {TXTvDESCONTO, "Y-0089-00049", "TXTvDESCONTO_KeyPress",
         [this](int& k) { services::teclaDinheiro(k, TXTvDESCONTO->text()); }},
        {TXTvFrete, "Y-0089-00051", "TXTvFrete_KeyPress", [this](int& k) { services::teclaDinheiro(k, TXTvFrete->text()); }},
        {TXTvOUTROS, "Y-0089-00059", "TXTvOUTROS_KeyPress", [this](int& k) { services::teclaDinheiro(k, TXTvOUTROS->text()); }},
        {TXTvDESC, "Y-0089-00057", "TXTvDESC_KeyPress", [this](int& k) { services::teclaDinheiro(k, TXTvDESC->text()); }},
        {TXTDESCRICAO_SERVOFICINA, "Y-0089-00099", "TXTDESCRICAO_SERVOFICINA_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::Descartar); }},
        {TXTFORNECEDOR_INFORMOU, "Y-0089-00054", "TXTFORNECEDOR_INFORMOU_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::Descartar); }},
        {MSKDT_POS, "Y-0089-00037", "MSKDT_POS_KeyPress", [this](int& k) { teclaDigitos(*this, k, MSKHR_POS); }},
        {TXTCLIENTEINFORMOU, "Y-0089-00088", "TXTCLIENTEINFORMOU_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::Avancar, MSKDT_PCLI); }},
        {MSKDT_PCLI, "Y-0089-00035", "MSKDT_PCLI_KeyPress", [this](int& k) { teclaDigitos(*this, k, MSKHR_PCLI); }},
        {MSKHR_PCLI, "Y-0089-00089", "MSKHR_PCLI_KeyPress", [this](int& k) { teclaDigitos(*this, k, TXTDOCUMENTO); }},
        {MSKDT_INFO, "Y-0089-00095", "MSKDT_INFO_KeyPress",
         [this](int& k) { teclaDigitos(*this, k, TXTFORINFORMOU_PREVISAO); }},
        {TXTFORINFORMOU_PREVISAO, "Y-0089-00061", "TXTFORINFORMOU_PREVISAO_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::Avancar, TXTOBS_PREVFOR); }},
        {TXTOBS_PREVFOR, "Y-0089-00055", "TXTOBS_PREVFOR_KeyPress",
         [this](int& k) { teclaTexto(*this, k, Enter::NovaLinha); }},
        {MSKDT_PRTF, "Y-0089-00053", "MSKDT_PRTF_KeyPress", [this](int& k) { teclaDigitos(*this, k, nullptr, true); }},
        {MSKDTPRAZO, "Y-0089-00084", "MSKDTPRAZO_KeyPress", [this](int& k) { teclaDigitos(*this, k, nullptr, true); }},
    };
    for (const Chave& c : chaves) {
        const char* codigo = c.codigo;
        const char* nome = c.nome;
        // Copied because the table is local and gone once this method returns, while the handler
        // lives on with the control. The two texts are string literals, so copying their pointers
        // is enough.
        auto regra = c.regra;
        c.campo->KeyPress = [this, codigo, nome, regra](int& k) { trap(codigo, nome, [&] { regra(k); }); };
    }

    struct Saida {
        Eventos* campo;
        const char* codigo;
        const char* nome;
        std::function<void()> regra;
    };
    // MSKDT_PRTF is the one date checked by the posting-date rule. MSKDT_ORCA and MSKDTVALIDA are
    // reset without a message from sairDaData; the other dates show one.
    const Saida saidas[] = {
        {MSKDT_ORCA, "Y-0089-00033", "MSKDT_ORCA_LostFocus", [this] { sairDaData(MSKDT_ORCA, false); }},
        {MSKHR_ORCA, "Y-0089-00098", "MSKHR_ORCA_LostFocus", [this] { sairDaHora(MSKHR_ORCA); }},
        {MSKDT_POS, "Y-0089-00038", "MSKDT_POS_LostFocus", [this] { sairDaData(MSKDT_POS, true); }},
        {MSKDT_PCLI, "Y-0089-00036", "MSKDT_PCLI_LostFocus", [this] { sairDaData(MSKDT_PCLI, true); }},
        {MSKHR_PCLI, "Y-0089-00090", "MSKHR_PCLI_LostFocus", [this] { sairDaHora(MSKHR_PCLI); }},
        {MSKDT_INFO, "Y-0089-00096", "MSKDT_INFO_LostFocus", [this] { sairDaData(MSKDT_INFO, true); }},
        {MSKDT_PRTF, "Y-0089-00097", "MSKDT_PRTF_LostFocus", [this] { sairDaData(MSKDT_PRTF, true, true); }},
        {MSKDTPRAZO, "Y-0089-00020", "MSKDTPRAZO_LostFocus ", [this] { sairDaData(MSKDTPRAZO, true); }},
        {MSKDTVALIDA, "Y-0089-00040", "MSKDTVALIDA_LostFocus", [this] { sairDaData(MSKDTVALIDA, false); }},
        {TXTvDESCONTO, "Y-0089-00050", "TXTvDESCONTO_LostFocus", [this] { RECALCULAR_VALORES_ORCAMENTO(); }},
        {TXTvFrete, "Y-0089-00052", "TXTvFrete_LostFocus", [this] { RECALCULAR_VALORES_ORCAMENTO(); }},
        {TXTvOUTROS, "Y-0089-00060", "TXTvOUTROS_LostFocus", [this] { RECALCULAR_VALORES_ORCAMENTO(); }},
        {TXTvDESC, "Y-0089-00048", "TXTvDESC_LostFocus", [this] { RECALCULAR_VALORES_ORCAMENTO(); }},
    };
    for (const Saida& s : saidas) {
        const char* codigo = s.codigo;
        const char* nome = s.nome;
        auto regra = s.regra;
        s.campo->LostFocus = [this, codigo, nome, regra] { trap(codigo, nome, regra); };
    }
    // The button that saves the forecast is brought up by a change of this text, not by the other
    // forecast fields.
    TXTOBS_PREVFOR->Change = [this] {
        trap("Y-0089-00047", "TXTOBS_PREVFOR_Change", [this] { BtPrevisao->setVisible(true); });
    };
}

// Recomputes the quotation from the figures on the screen and writes the result back. If a figure
// is not numeric it stops before changing anything, so the typed values stay for correction.
void CTRLEPROD_FRMCTRLEPF::RECALCULAR_VALORES_ORCAMENTO()
{
    trap("Y-0089-00087", "RECALCULAR_VALORES_ORCAMENTO", [this] {
        if (!valoresNumericos()) return;
        // The namespace is spelled out because the member has the same name and would hide the
        // free function that does the calculation.
        const ValoresOrcamento v = external_repair::RECALCULAR_VALORES_ORCAMENTO(
            LBLcCSF->text(), TXTvORCA->text(), LBLvSERV->text(), TXTvDESCONTO->text(), TXTvFrete->text(),
            TXTvOUTROS->text(), TXTvDESC->text());
        // The results replace the inputs, so the fields show the figures in the form the
        // calculation returns them. TXTvORCA is only read; LBLvTerz and LBLvFATURA are only
        // written.
        LBLvSERV->setText(v.vSERV);
        TXTvDESCONTO->setText(v.vDESCONTO);
        LBLvTerz->setText(v.vTERZ);
        TXTvFrete->setText(v.vFRETE);
        TXTvOUTROS->setText(v.vOUTROS);
        TXTvDESC->setText(v.vDESC);
        LBLvFATURA->setText(v.vFATURA);
    });
}

// An empty quotation value triggers no recalculation, so the other figures stay as they were. The
// discount, freight and other-cost fields recalculate on leaving even when empty.
void CTRLEPROD_FRMCTRLEPF::TXTvORCA_LostFocus()
{
    trap("Y-0089-00074", "TXTvORCA_LostFocus", [this] {
        if (!TXTvORCA->text().isEmpty()) RECALCULAR_VALORES_ORCAMENTO();
    });
}

// Opens the pages that the chosen repair position needs. The contract position shows only the
// expenses page; a sent quotation shows the customer's answer, the quotation and the expenses;
// other positions show none of them.
void CTRLEPROD_FRMCTRLEPF::CMBPOSICAO_REPARO_Click()
{
    trap("Y-0089-00073", "CMBPOSICAO_REPARO_Click", [this] {
        if (!codigoDaEscolha(*CMBPOSICAO_REPARO, LBLsREP, "os_ctrlepf_ztrposreparo", "POSICAO_REPARO", "sREP")) return;
        // These pages are hidden first, so none opened for an earlier choice stays visible under
        // the new one.
        TABGERAL->setTabVisible(ABA_POSICAO_ORCA, false);
        FRAPOSICAOCLIENTE->setVisible(false);
        TABFORNECEDOR->setTabVisible(FOR_ORCAMENTO, false);
        TABFORNECEDOR->setTabVisible(FOR_DESPESAS, false);
        const QString posicao = LBLsREP->text();
        if (plataforma::Codigo::lido(posicao) == POSICAO_REPARO_CONTRATO) {
            // The contract value is looked up by the codes in LBLcFor and LBLCODPROD; a label that
            // holds no number is passed as 0.
            const Decimal contrato =
                services::BUSCAR_VALOR_CONTRATO_CLIENTE(plataforma::regras::inteiro(LBLcFor->text()).value_or(0),
                                                        plataforma::regras::inteiro(LBLCODPROD->text()).value_or(0));
            // Must be written before the recalculation, which reads the service value from this
            // label.
            LBLvSERV->setText(texto::formatar(contrato, QStringLiteral("###,###,##0.00")));
            RECALCULAR_VALORES_ORCAMENTO();
            mostrarAbaFornecedor(FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ);
        } else if (plataforma::Codigo::lido(posicao) == POSICAO_ORCAMENTO_ENVIADO) {
            mostrarAba(TABGERAL, ABA_POSICAO_ORCA, {FRAPOSICAOCLIENTE});
            services::CARREGAR_COMBO_TABELA(*CMBSITUACAO_ORCA, QStringLiteral("os_ctrlepf_sitorca"),
                                            QStringLiteral("SITUACAO_ORCA"));
            // Preselects waiting for the customer. The code is written straight from the constant
            // on the next line, so the status rule gets it without a table lookup.
            CMBSITUACAO_ORCA->setTextValue(QStringLiteral("AGUARDAR POSIÇÃO DO CLIENTE"));
            LBLSITORCA->setText(SITUACAO_AGUARDA_CLIENTE.texto());
            mostrarAbaFornecedor(FOR_ORCAMENTO, FRAFORNECEDOR_ORCA);
            mostrarAbaFornecedor(FOR_DESPESAS, FRAFORNECEDOR_DESPESASTERZ);
            // Selects the position page again after the other two supplier pages have been opened,
            // so the user goes on from there.
            TABFORNECEDOR->setTab(FOR_POSICAO);
        }
        // Reached for each position with a code, whichever branch was taken above.
        abrirValorOrcamento();
        BtSalvar->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF::CMBPRAZO_Click()
{
    trap("Y-0089-00083", "CMBPRAZO_Click", [this] { escolherPrazo(); });
}

// Turns the chosen term into a number of days and an expiry date. If DIAS_DO_PRAZO gives 30,
// LBLPRZORCA holds "30" and the date box shows the day thirty days after today.
void CTRLEPROD_FRMCTRLEPF::CMBPRAZOVAL_Click()
{
    trap("Y-0089-00019", "CMBPRAZOVAL_Click", [this] {
        const QString prazo = CMBPRAZOVAL->text();
        if (prazo.isEmpty()) return;
        const long long dias = DIAS_DO_PRAZO(prazo);
        LBLPRZORCA->setText(QString::number(dias));
        MSKDTVALIDA->setTextValue(plataforma::regras::hoje().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        // Locked, so the date cannot be edited away from the term that is stored with it.
        MSKDTVALIDA->setEnabled(false);
    });
}

// Keeps the code of the chosen situation in LBLSITORCA, where the check, the status rule and the
// writer read it. prepararPosicaoCliente also calls this directly after setting the text.
void CTRLEPROD_FRMCTRLEPF::CMBSITUACAO_ORCA_Click()
{
    trap("Y-0089-00028", "CMBSITUACAO_ORCA_Click", [this] {
        if (!codigoDaEscolha(*CMBSITUACAO_ORCA, LBLSITORCA, "os_ctrlepf_sitorca", "SITUACAO_ORCA", "SIT_ORCA")) return;
        setTabIndex(TXTCLIENTEINFORMOU, 0);
    });
}

void CTRLEPROD_FRMCTRLEPF::CMBMEIO_INFO_Click()
{
    trap("Y-0089-00094", "CMBMEIO_INFO_Click",
         [this] { codigoDaEscolha(*CMBMEIO_INFO, LBLcMinfo, "ztr_meioinfo", "MEIO_INFO", "cMinfo"); });
}

// ---------------------------------------------------------------------------------------------
// Check

void CTRLEPROD_FRMCTRLEPF::CONSISTE()
{
    trap("Y-0089-00007", "CONSISTE", [this] {
        // G_VER carries the outcome to the caller: empty when the check passes, VER when it does
        // not. It is cleared first so that an earlier refusal does not block this run.
        G_VER.clear();
        if (acaoEh("SEL")) {
            // Emptied before the lookup, so a failed search cannot leave the previous order on the
            // screen as if it were the one found.
            LBLOS->setText(QString());
            QString numero = TXTNUMERO->text();
            const long long os =
                services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), LBLMOSTRAOS->text(), numero);
            LBLOS->setText(QString::number(os > 0 ? os : 0));
            // An order that was not found is refused at once; only an order that was found goes on
            // to the reversal check, which needs its number.
            if (os <= 0) G_VER = QStringLiteral("VER");
            // a reversal is checked as the maintenance screen checks it
            else if (processoDeEstorno() && !VERIFICAR_ESTORNO_CTRLEPF(LBLPSE->text(), os, 0))
                G_VER = QStringLiteral("VER");
            return;
        }
        if (passoDaPosicao()) {
            // the supplier's step asks only what its pages show and it stores: the customer's answer
            // (who authorised it, when) is asked and stored by the customer's own step
            if (!consistirPosicaoFornecedor(false, "LBLvFATURA")) return;
        } else if (acaoEh("POSICAO FORNECEDOR")) {
            // The fields are tested one by one and the first that is missing ends the check, with
            // its message and the control to go to. The user therefore corrects one field per
            // attempt.
            if (TXTOBS_PREVFOR->text().isEmpty())
                return recusar(QStringLiteral("Por Favor Informe a Previsão Tecnica do Fornecedor !"), TXTOBS_PREVFOR);
            if (!DATA_PREENCHIDA(MSKDT_PRTF->text()))
                return recusar(QStringLiteral("FAVOR INFORMAR A DATA POSIÇÃO TECNICA DO FORNECEDOR"), MSKDT_PRTF);
            if (TXTFORINFORMOU_PREVISAO->text().isEmpty())
                return recusar(QStringLiteral("Por Favor Informe o Nome do Funcionario do Fornecedor Que Informou a "
                                              "Previsão Tecnica do Fornecedor !"),
                               TXTFORINFORMOU_PREVISAO);
            if (!DATA_PREENCHIDA(MSKDT_INFO->text()))
                return recusar(QStringLiteral("FAVOR INFORMAR A DATA INFORMAÇÃO  TECNICA DO FORNECEDOR"), MSKDT_INFO);
            if (CMBMEIO_INFO->text().isEmpty())
                return recusar(QStringLiteral("Por Favor Informe o Meio de INFORMAÇÃO !"), CMBMEIO_INFO);
        } else if (acaoEh("POSICAO CLIENTE")) {
            // The wording follows the situation code: the approved code asks who authorised the
            // approval, and any other code asks who authorised the rejection.
            if (TXTCLIENTEINFORMOU->text().isEmpty())
                return recusar(plataforma::Codigo::lido(LBLSITORCA->text()) == SITUACAO_ORCAMENTO_APROVADO
                                   ? QStringLiteral("Por Favor Informe O Mome da Pessoa Que AUTORIZOU A APROVAÇÃO DO "
                                                    "ORÇAMENTO !")
                                   : QStringLiteral("Por Favor Informe O Mome da Pessoa Que AUTORIZOU A REPROVAÇÃO DO "
                                                    "ORÇAMENTO !"),
                               TXTCLIENTEINFORMOU);
            if (!DATA_PREENCHIDA(MSKDT_PCLI->text()))
                return recusar(QStringLiteral("FAVOR INFORMAR A DATA POSIÇÃO DO CLIENTE"), MSKDT_PCLI);
            if (!HORA_PREENCHIDA(MSKHR_PCLI->text()))
                return recusar(QStringLiteral("FAVOR INFORMAR A HORA DE POSIÇÃO DO CLIENTE"), MSKHR_PCLI);
        }
        // a step the status rule moves nowhere is refused before anything is written
        if (passoDaPosicao() || acaoEh("POSICAO CLIENTE")) {
            // The same rule that ATUALIZAR_STATUS_MERIDANO applies when saving is run here only
            // for its refusal; the status it returns is not kept.
            const ProximoStatus proximo = external_repair::ATUALIZAR_STATUS_MERIDANO(
                acao(), LBLsREP->text(), CMBSITUACAO_ORCA->text(), LBLSITORCA->text());
            if (proximo.recusado())
                recusar(proximo.recusa, acaoEh("POSICAO CLIENTE") ? CMBSITUACAO_ORCA : CMBPOSICAO_REPARO);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Status rule and writers

void CTRLEPROD_FRMCTRLEPF::ATUALIZAR_STATUS_MERIDANO()
{
    trap("Y-0089-00077", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // Qualified for the same reason as in RECALCULAR_VALORES_ORCAMENTO: an unqualified call
        // would find this member and not the rule.
        const ProximoStatus novo = external_repair::ATUALIZAR_STATUS_MERIDANO(
            acao(), LBLsREP->text(), CMBSITUACAO_ORCA->text(), LBLSITORCA->text());
        // When the rule gives no new status, LBLSPS_NEW keeps its content. BtSalvar_Click calls
        // this before the writers because both of them store that label.
        if (!novo.SPS.isEmpty()) LBLSPS_NEW->setText(novo.SPS);
    });
}

// Gathers the whole step from the screen and hands it to the free function of the same name. Apart
// from the order number, the fields set here travel as the text shown, so converting them is left
// to that function.
void CTRLEPROD_FRMCTRLEPF::GRAVAR_OS_CTRLEPF()
{
    trap("Y-0089-00068", "GRAVAR_OS_CTRLEPF", [this] {
        PassoCtrlepf p;
        p.PROCESSO = acao();
        p.NR_OS = numeroOs();
        p.sREP = LBLsREP->text();
        p.FORNECEDOR_INFORMOU = TXTFORNECEDOR_INFORMOU->text();
        p.DT_POS = MSKDT_POS->text();
        p.HR_POS = MSKHR_POS->text();
        p.PrzE = LBLPrzE->text();
        p.DT_PRZ = MSKDTPRAZO->text();
        p.SIT_ORCA = LBLSITORCA->text();
        p.DT_ORCA = MSKDT_ORCA->text();
        p.HR_ORCA = MSKHR_ORCA->text();
        p.PRZ_ORCA = LBLPRZORCA->text();
        p.DT_VAL = MSKDTVALIDA->text();
        p.OBSORCAMENTO = TXTOBSORCAMENTO->text();
        p.vSERV = LBLvSERV->text();
        // Adds the remaining quotation amounts to the same record; the service value was already
        // taken on the line above.
        valoresDoOrcamento(p);
        p.DESCRICAO_SERVOFICINA = TXTDESCRICAO_SERVOFICINA->text();
        p.CLIENTE_INFORMOU = TXTCLIENTEINFORMOU->text();
        p.DT_PCLI = MSKDT_PCLI->text();
        p.HR_PCLI = MSKHR_PCLI->text();
        p.DOCUMENTO = TXTDOCUMENTO->text();
        p.SPS_NEW = LBLSPS_NEW->text();
        external_repair::GRAVAR_OS_CTRLEPF(p);
    });
}

// Second half of a save: gives the order the status held in LBLSPS_NEW. It runs inside gravarPasso
// together with GRAVAR_OS_CTRLEPF, so record and order position are stored as one step.
void CTRLEPROD_FRMCTRLEPF::GRAVAR_OS_ARQUIVO_POSICAO()
{
    trap("Y-0089-00011", "GRAVAR_OS_ARQUIVO_POSICAO",
         [this] { external_repair::GRAVAR_OS_ARQUIVO_POSICAO(numeroOs(), LBLSPS_NEW->text()); });
}

void CTRLEPROD_FRMCTRLEPF::GRAVAR_OS_CTRLEPF_PREVTEC()
{
    trap("Y-0089-00093", "GRAVAR_OS_CTRLEPF_PREVTEC", [this] {
        PrevisaoFornecedor p;
        // Forecasts are tied to the external-repair record, not to the service order. A label
        // without a number gives 0.
        p.NR_CTRLEPF = plataforma::regras::inteiro(LBLNR_CTRLEPF->text()).value_or(0);
        p.DT_INFO = MSKDT_INFO->text();
        p.FORNECEDOR_INFO = TXTFORINFORMOU_PREVISAO->text();
        p.cMinfo = LBLcMinfo->text();
        p.DT_PRTF = MSKDT_PRTF->text();
        p.OBS_PRTF = TXTOBS_PREVFOR->text();
        // Shows the number that the writer returns for the forecast.
        LBLNR_PRTF->setText(QString::number(external_repair::GRAVAR_OS_CTRLEPF_PREVTEC(p)));
    });
}

// Runs the given writers as one guarded step and returns whether it was committed. Callers show
// their success message only on true, so new writes that belong to a step go inside the lambda.
bool CTRLEPROD_FRMCTRLEPF::gravarPasso(const std::function<void()>& escritores)
{
    return core::PASSO_GUARDADO([&] {
        // Comes before the writers, within the same step. It requires the order to have the status
        // this screen loaded into LBLSPS: if the screen shows 5 and someone else has moved the
        // order to 6, the two no longer match. An empty label is compared as an empty Valor, not
        // as an empty text.
        core::EXIGIR_STATUS(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), numeroOs(),
                            QStringLiteral("SPS"), LBLSPS->text().isEmpty() ? Valor() : Valor(LBLSPS->text()));
        escritores();
    });
}

// ---------------------------------------------------------------------------------------------
// Steps and saves

void CTRLEPROD_FRMCTRLEPF::BTPOSICAOREP_Click()
{
    trap("Y-0089-00013", "BTPOSICAOREP_Click", [this] { irPara("POSICAO REPARO"); });
}

void CTRLEPROD_FRMCTRLEPF::BtOrcamento_Click()
{
    trap("Y-0089-00014", "BtOrcamento_Click", [this] { irPara("ORCAMENTO"); });
}

void CTRLEPROD_FRMCTRLEPF::BTPOSRMA_Click()
{
    trap("Y-0089-00092", "BTPOSRMA_Click", [this] { irPara("POSICAO FORRMA"); });
}

void CTRLEPROD_FRMCTRLEPF::BtConcluir_Click()
{
    trap("Y-0089-00021", "BtConcluir_Click", [this] { irPara("CONCLUIR"); });
}

void CTRLEPROD_FRMCTRLEPF::BTPOSICAOFOR_Click()
{
    trap("Y-0089-00079", "BTPOSICAOFOR_Click", [this] { irPara("POSICAO FORNECEDOR"); });
}

// Shared start of approval and rejection: switches the action to the customer's step, selects the
// situation, opens the customer page and fills in the date and time. The callers adjust the codes
// afterwards, because the lookup in here writes LBLSITORCA.
void CTRLEPROD_FRMCTRLEPF::prepararPosicaoCliente(const QString& situacao)
{
    // Read once, so that the date, the hour and the stamp below agree even if midnight passes in
    // between.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    LBLPROCESSO->setText(QStringLiteral("POSICAO CLIENTE"));
    CMBSITUACAO_ORCA->setEnabled(true);
    CMBSITUACAO_ORCA->setTextValue(situacao);
    // Called directly to fetch the code that belongs to the text just set.
    CMBSITUACAO_ORCA_Click();
    mostrarAba(TABGERAL, ABA_POSICAO_ORCA, {FRAPOSICAOCLIENTE});
    MSKDT_PCLI->setTextValue(momento.dataTexto());
    MSKHR_PCLI->setTextValue(momento.horaTexto());
    LBLFCDTHR_IPCLI->setText(carimbo(momento));
    BtSalvar->setVisible(true);
    BTAPROVAR->setVisible(false);
    BtReprov->setVisible(false);
    TABGERAL->setTab(ABA_POSICAO_ORCA);
    mostrarAjudaDaUnidade();
}

// Prepares the customer's step, then replaces the code found by the lookup. Done the other way
// round, the lookup would overwrite the approved code.
void CTRLEPROD_FRMCTRLEPF::BTAPROVAR_Click()
{
    trap("Y-0089-00008", "BTAPROVAR_Click", [this] {
        prepararPosicaoCliente(QStringLiteral("APROVAR ORÇAMENTO"));
        // an approval is situation 1, whatever code the table gives its text
        LBLSITORCA->setText(SITUACAO_ORCAMENTO_APROVADO.texto());
        CMBSITUACAO_ORCA->setTextValue(QStringLiteral("ORÇAMENTO APROVADO"));
        // Locks the combo, so another choice cannot replace the code set above.
        CMBSITUACAO_ORCA->setEnabled(false);
    });
}

// A rejection changes the repair position as well as the situation, and the status rule reads
// both. The situation keeps the code found for its text, and the combo stays open for another
// choice.
void CTRLEPROD_FRMCTRLEPF::BtReprov_Click()
{
    trap("Y-0089-00016", "BtReprov_Click", [this] {
        prepararPosicaoCliente(QStringLiteral("ORÇAMENTO REPROVADO  S/CONSERTO"));
        LBLsREP->setText(POSICAO_REPROVADO.texto());
    });
}

// Checks, works out the next status, writes the record and the order position in one step, and
// reports the result. Nothing is written when the check fails.
void CTRLEPROD_FRMCTRLEPF::BtSalvar_Click()
{
    trap("Y-0089-00103", "BtSalvar_Click", [this] {
        if (!salvamentoConsistido(BtSalvar, BTCANCELAR)) return;
        // Has to come before the writers, which both read the new status from the screen.
        ATUALIZAR_STATUS_MERIDANO();
        const bool gravado = gravarPasso([this] {
            GRAVAR_OS_CTRLEPF();
            GRAVAR_OS_ARQUIVO_POSICAO();
        });
        // what was saved, once it is committed
        if (gravado)
            ui::mensagem(MSG_PASSO_GRAVADO(acao(), LBLSITORCA->text(), LBLNR_CTRLEPF->text(), LBLOS->text(),
                                           LBLSPS_NEW->text().isEmpty() ? LBLSPS->text() : LBLSPS_NEW->text()));
        // Reached whether or not the step was committed; only the message above depends on that.
        // The message names the old status when the rule gave no new one.
        irPara("INICIAR");
    });
}

// Stores a supplier forecast without touching the order's status. That is why it goes through
// neither gravarPasso nor the status rule, and why its message shows the current LBLSPS.
void CTRLEPROD_FRMCTRLEPF::BtPrevisao_Click()
{
    trap("Y-0089-00015", "BtPrevisao_Click", [this] {
        CONSISTE();
        // The forecast is not written after a refused check, and the entered fields stay on the
        // screen.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_OS_CTRLEPF_PREVTEC();
        ui::mensagem(MSG_PASSO_GRAVADO(acao(), QString(), LBLNR_CTRLEPF->text(), LBLOS->text(), LBLSPS->text()));
        BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Other screens

void CTRLEPROD_FRMCTRLEPF::abrirTela(const char* codigo, const char* nome, const char* tela, const char* contexto)
{
    // The two texts are captured as pointers, which works because the callers pass string
    // literals.
    trap(codigo, nome, [tela, contexto] {
        // The context tells the opened screen which use is wanted, so it is set before the screen
        // is created or shown. A null context leaves the earlier value of G_CONTEXTO in place.
        if (contexto) G_CONTEXTO = QString::fromLatin1(contexto);
        Registro::telaPorNome(QString::fromLatin1(tela)).Show(true);
    });
}

void CTRLEPROD_FRMCTRLEPF::BTREMESSA_Click()
{
    trap("Y-0089-00005", "BTREMESSA_Click", [this] {
        // Clears the step selection first, so that no step is still selected when the remittance
        // screen is opened.
        CMBSEL->setTextValue(QString());
        abrirTela("Y-0089-00005", "BTREMESSA_Click", "CTRLEPROD_FRMCTRLEPF_REMESSA", "REMESSA CTRLEPF");
    });
}

void CTRLEPROD_FRMCTRLEPF::BTRELATORIO_Click()
{
    abrirTela("Y-0089-00029", "BTRELATORIO_Click", "CTRLEPROD_FRMCTRLEPF_CSTRELEST", "RELATORIO CTRLEPF");
}

// Opens the same screen as BTRELATORIO_Click; the context text alone tells the consultation from
// the report.
void CTRLEPROD_FRMCTRLEPF::BTCONSULTAR_Click()
{
    abrirTela("Y-0089-00100", "BTCONSULTAR_Click", "CTRLEPROD_FRMCTRLEPF_CSTRELEST", "CSTA CTRLEPF");
}

void CTRLEPROD_FRMCTRLEPF::BtEnvio_Click()
{
    abrirTela("Y-0089-00101", "BtEnvio_Click", "CTRLEPROD_FRMCTRLEPF_ENVIO", "ENVIO");
}

// The one caller here that passes no context, so the detail screen finds whatever G_CONTEXTO
// already held.
void CTRLEPROD_FRMCTRLEPF::BTDETALHE_CTRLEPF_Click()
{
    abrirTela("Y-0089-00081", "BTDETALHE_CTRLEPF_Click", "CTRLEPROD_FRMCTRLEPF_DETALHE", nullptr);
}

// Goes through the selection combo and does not open a screen directly: it looks up the selection
// text of the maintenance process, puts it in CMBSEL and runs that combo's handler, as if the user
// had picked it.
void CTRLEPROD_FRMCTRLEPF::BTMANUTENCAO_Click()
{
    trap("Y-0089-00003", "BTMANUTENÇÃO_Click", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_MANUTENCAO.valor()));
        CMBSEL_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Reversal

void CTRLEPROD_FRMCTRLEPF::CMBJUSTIFICATIVA_Click()
{
    trap("Y-0304-00019", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        // The code of the chosen reason is kept in the member CES until BTESTORNAR_Click writes it
        // into the reversal record.
        CES = core::BUSCAR_CODIGO_POR_TEXTO(CMBJUSTIFICATIVA->text(), QStringLiteral("ZTR_ESTORNO"),
                                            QStringLiteral("STATUS"), QStringLiteral("CES"));
    });
}

// Reverses a step in a fixed order: check the entries, find the status to return to, find the
// document concerned, then write the reversal record and undo the process in one guarded step.
void CTRLEPROD_FRMCTRLEPF::BTESTORNAR_Click()
{
    trap("Y-0304-00011", "BTESTORNAR_Click", [this] {
        if (!estornoConsistido()) return;
        const QString pse = LBLPSE->text();
        // The status to return to depends on the process and on the status caption shown. A
        // refusal ends here, before anything is written, and leaves the screen open with its
        // entries.
        const ProximoStatus volta = STATUS_DO_ESTORNO(pse, legenda(QStringLiteral("LBLSPS_TERZ")));
        if (volta.recusado()) {
            ui::mensagem(volta.recusa);
            return;
        }
        // Set before the guarded step, because estornarProcesso takes its target status from this
        // label.
        LBLSPS_NEW->setText(volta.SPS);
        // Receives both the dispatch number and the external-repair number; the process code
        // decides which document the reversal is recorded against.
        const DocumentoEstorno documento = DOCUMENTO_DO_ESTORNO(pse, LBLNR_ENVIO->text(), LBLNR_CTRLEPF->text());
        // The record of the reversal and the reversal itself share one step, so a failure that
        // undoes the step leaves neither of them stored. The status check in gravarPasso applies
        // here as it does to a save.
        const bool estornado = gravarPasso([&] {
            trap("Y-0454-00042", "GRAVAR_REG_ESTORNO", [&] {
                GRAVAR_REG_ESTORNO(pse, documento, QString::number(CES), TXTJUSTIFICATIVA->text(), numeroOs(), 0,
                                   {"Y-0454-00043", "Y-0454-00044"});
            });
            estornarProcesso(pse, numeroOs(), 0, LBLSPS_NEW->text());
        });
        if (estornado) ui::mensagem(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"), OK_SOMENTE);
        // The screen is reset whether or not the step was committed; only the success message
        // depends on the result.
        BTCANCELAR_Click();
    });
}

}  // namespace external_repair
