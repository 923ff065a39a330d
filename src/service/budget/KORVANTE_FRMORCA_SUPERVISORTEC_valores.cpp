// The supervisor's budget: its check by action word, the calculation of the budget's values, the
// labour and discount boxes, and the delivery term with the chain of payment combos (type, form,
// operation, instalments, invoice term) and the due date.

#include "KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/codigos.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/datas.h"
#include "services/interno.h"
#include "services/portao_os.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The zeros force at least one digit before the point and two after it, so an amount of zero still
// shows. The parts and outsourcing labels written in this mask are read back as text by the next
// calculation.
const QString MASCARA_MOEDA = QStringLiteral("###,###,##0.00");
// What the budget's amounts hold (os_orca.vSERV, vDESC, vPECA, vFAT: DECIMAL(19,4)).
const regras::Coluna VALOR_ORCAMENTO = regras::colunaDecimal(19, 4);

using plataforma::regras::inteiroOuZero;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The check

void KORVANTE_FRMORCA_SUPERVISORTEC::CONSISTE()
{
    // The answer travels in G_VER: empty means the action may go on, "VER" that it was refused.
    // "SEL" only validates the order looked for, "CONCLUIR" runs the whole chain of checks, and
    // any other action word passes with G_VER empty.
    trap("K-0084-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (acao() == QLatin1String("SEL")) {
            // The previous order's number is dropped before the new one is validated. A result of
            // 0 stands for no usable order and is the refusal here.
            LBLOS->clear();
            QString numeroDigitado = TXTNUMERO->text();
            const long long os =
                services::VALIDAR_OS_PROCESSO(inteiroOuZero(LBLPSE->text()), LBLMOSTRAOS->text(), numeroDigitado);
            LBLOS->setText(QString::number(os));
            if (os == 0) G_VER = QStringLiteral("VER");
            return;
        }
        if (acao() != QLatin1String("CONCLUIR")) return;
        // This comes before the table because the discount check there calculates from the same
        // texts. It has already told the user and set G_VER when it answers false, so there is
        // nothing to add here.
        if (!valoresNumericos()) return;

        // the checks of a conclusion, in their order: the first that fails is told, and the focus
        // goes to its entry (none for the last)
        struct Verificacao {
            // Worked out for every row while the table is built, before the loop looks at the
            // first one. A condition must therefore be harmless to evaluate even when an earlier
            // row fails.
            bool falha;
            const char* mensagem;
            int estilo;
            const char* titulo;
            QWidget* foco;
        };
        const char* ATENCAO = "ATENÇÃO !";
        // Calculated afresh from the boxes as they stand, without touching calculo_ or a label, so
        // the check does not depend on when the last calculation ran.
        const bool descontoAcima = DESCONTO_ACIMA_DO_ORCAMENTO(CALCULAR_VALORES_ORCAMENTO(
            TXTVLMAOOBRA->text(), LBLVLTERCERIZACAO->text(), LBLvPECA->text(), TXTDESCONTO->text(), LBLVLOC->text()));
        // An empty discount passes valoresNumericos but fails here, so "no discount" has to be
        // entered as 0. The delivery term has two rows because the combo can show a text while
        // LBLPrzE, filled by CMBPRAZO_Click and stored by the conclusion, has no code yet. LBLvFat
        // gets its text from CALCULAR_ORCAMENTO, so an empty one means no total has been worked
        // out.
        const Verificacao verificacoes[] = {
            {TXTDEFEITO->text().isEmpty(), "FAVOR INFORMAR O DEFEITO DETECTADO PELO TECNICO", OK_SOMENTE, "",
             TXTDEFEITO},
            {TXTDESCRSERVICO->text().isEmpty(), "FAVOR INFORMAR A DESCRIÇÃO DO SERVIÇO", OK_SOMENTE, "",
             TXTDESCRSERVICO},
            {TXTVLMAOOBRA->text().isEmpty(), "FAVOR INFORMAR O VALOR DA MÃO DE OBRA", OK_SOMENTE, "", TXTVLMAOOBRA},
            {CMBPRAZO->text().isEmpty(), "FAVOR INFORMAR O PRAZO DE ENTREGA", OK_SOMENTE, "", CMBPRAZO},
            {LBLPrzE->text().isEmpty(), "FAVOR INFORMAR O PRAZO DE ENTREGA", OK_SOMENTE, "", CMBPRAZO},
            {TXTDESCONTO->text().isEmpty(), "FAVOR INFORMAR O VALOR DE DESCONTO", OK_SOMENTE, "", TXTDESCONTO},
            {descontoAcima, "O VALOR DO DESCONTO NÃO PODE SER MAIOR QUE O VALOR DO ORÇAMENTO", OK_SOMENTE, "",
             TXTDESCONTO},
            {CMBTIPO_OPFI->text().isEmpty(), "FAVOR INFORMAR O TIPO DE PAGAMENTO !", INFORMACAO, ATENCAO, CMBTIPO_OPFI},
            {CMBFORMA_OPFI->text().isEmpty(), "FAVOR INFORMAR A FORMA DE PAGAMENTO !", INFORMACAO, ATENCAO,
             CMBFORMA_OPFI},
            {CMBOPERACAO_FINANCEIRA->text().isEmpty(), "FAVOR INFORMAR A COBRANÇA !", INFORMACAO, ATENCAO,
             CMBOPERACAO_FINANCEIRA},
            {LBLvFat->text().isEmpty(), "FAVOR FINALIZAR O ORÇAMENTO !", INFORMACAO,
             "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO", nullptr},
        };
        for (const Verificacao& v : verificacoes) {
            if (!v.falha) continue;
            mensagem(QString::fromUtf8(v.mensagem), v.estilo, QString::fromUtf8(v.titulo));
            G_VER = QStringLiteral("VER");
            if (v.foco) SetFocus(v.foco);
            return;
        }
        // a due date typed by hand must be a real date
        if (MSKDT_VCTO->text() != MSKDT_VCTO->textoVazio() && !services::VALIDAR_DATA(MSKDT_VCTO->text())) {
            // The blank mask was let through by the condition, so a conclusion can go without a
            // due date; CMBTIPO_OPFI_Click blanks the box when it switches to instalments.
            G_VER = QStringLiteral("VER");
            SetFocus(MSKDT_VCTO);
            return;
        }
        // Both amounts come from labels that CALCULAR_ORCAMENTO writes, so this check sees the
        // calculated figures and not the labour box. The refusal itself says whether it is shown
        // as information or in the default box.
        if (const auto recusa = VERIFICAR_TERCEIRIZACAO(numero(LBLOS), LBLvSERV->text(), LBLVLTERCERIZACAO->text())) {
            if (recusa->INFORMACAO) mensagem(recusa->MENSAGEM, INFORMACAO, QStringLiteral("ATENÇÃO !"));
            else mensagem(recusa->MENSAGEM);
            G_VER = QStringLiteral("VER");
            return;
        }
        // a conclusion that would give the order no next status writes nothing
        if (const auto recusa = RECUSA_CONCLUSAO_SUPERVISOR(LBLCCSP->text(), LBLSPS->text())) {
            mensagem(*recusa);
            G_VER = QStringLiteral("VER");
            return;
        }
        // the supervisor's conclusion is another person's than the budget's technician
        if (const auto recusa = RECUSA_SUPERVISOR_ORCAMENTO(LBLOS->text(), core::SESSAO().cus())) {
            // the box the save's own refusal shows, whichever finds it first
            mensagem(*recusa, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            // The last check needs no return: reaching the end with G_VER still empty is what lets
            // the conclusion go on.
            G_VER = QStringLiteral("VER");
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Values

bool KORVANTE_FRMORCA_SUPERVISORTEC::valoresNumericos()
{
    // One refusal for both boxes and for the sums. It returns false so that a caller can tell the
    // user, mark G_VER, move the focus and leave in a single return.
    auto recusar = [this](CaixaTexto* caixa) {
        mensagem(regras::VALOR_INVALIDO, OK_SOMENTE, QString());
        G_VER = QStringLiteral("VER");
        SetFocus(caixa);
        return false;
    };
    // An empty box is accepted, so values can be calculated before everything is typed; CONSISTE
    // is what demands them. DECIMAL(19,4) leaves 19 - 4 = 15 digits before the point.
    for (CaixaTexto* caixa : {TXTVLMAOOBRA, TXTDESCONTO})
        if (!regras::vazioOuValor(caixa->text(), VALOR_ORCAMENTO)) return recusar(caixa);
    // the service and the total they make are stored as well: labour that takes them beyond the
    // column is refused at its box
    const ValoresOrcamento v = CALCULAR_VALORES_ORCAMENTO(TXTVLMAOOBRA->text(), LBLVLTERCERIZACAO->text(),
                                                          LBLvPECA->text(), TXTDESCONTO->text(), LBLVLOC->text());
    // Amounts that fit one by one can still make a sum that does not: 999999999999999 has 15
    // digits before the point, and 1 more makes 16. Parts and discount enter the total too, but
    // the focus goes to the labour in either case.
    if (!regras::cabe(v.SERVICO, VALOR_ORCAMENTO) || !regras::cabe(v.TOTAL, VALOR_ORCAMENTO))
        return recusar(TXTVLMAOOBRA);
    return true;
}

// Checks the boxes, calculates, keeps the result in calculo_ and spreads it over the visible and
// hidden labels. The hidden ones matter beyond display: CONSISTE reads LBLvSERV and LBLvFat, and
// the next calculation reads LBLvPECA.
void KORVANTE_FRMORCA_SUPERVISORTEC::CALCULAR_ORCAMENTO()
{
    trap("K-0084-00031", "CALCULAR_ORCAMENTO", [this] {
        // On a refusal calculo_ and the labels keep the figures of the last accepted calculation.
        if (!valoresNumericos()) return;
        // GRAVAR_OS_ORCA takes its amounts from this member and not from the formatted labels, so
        // a new amount to be stored has to pass through here.
        calculo_ = CALCULAR_VALORES_ORCAMENTO(TXTVLMAOOBRA->text(), LBLVLTERCERIZACAO->text(), LBLvPECA->text(),
                                              TXTDESCONTO->text(), LBLVLOC->text());
        auto mostrar = [](const Decimal& v, std::initializer_list<Rotulo*> rotulos) {
            for (Rotulo* r : rotulos) r->setText(texto::formatar(v, MASCARA_MOEDA));
        };
        mostrar(calculo_.MAO_OBRA, {LBLVLMAOOBRA});
        // This label is input as well as output: the next calculation reads it, and GRAVAR_OS_ORCA
        // sets vTERZ only when it is not empty.
        mostrar(calculo_.TERCEIRIZACAO, {LBLVLTERCERIZACAO});
        mostrar(calculo_.SERVICO, {LBLvSERV, LBLVLTOTSERVICO});
        mostrar(calculo_.PECAS, {LBLVLPECA, LBLvPECA});
        mostrar(calculo_.DESCONTO, {LBLvDesc, LBLvDESCONTO});
        mostrar(calculo_.TOTAL, {LBLVLTOTAL, LBLvFat});
        mostrar(calculo_.EXCEDENTE_OC, {LBLVLOCSURCHARGE});
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTVLMAOOBRA_KeyPress(int& KeyAscii)
{
    trap("K-0084-00029", "TXTVLMAOOBRA_KeyPress", [this, &KeyAscii] {
        // While the filter answers false the key goes on as the filter left it; true ends the
        // entry and lets the calculation run.
        if (!FILTRAR_TECLA_VALOR(KeyAscii, TXTVLMAOOBRA->text())) return;
        // Zero swallows the key, so it is not typed into the box.
        KeyAscii = 0;
        // CALCULAR_ORCAMENTO makes the same check but returns nothing. Without this one, a refused
        // amount would get the focus and lose it at once to the delivery term below.
        if (!valoresNumericos()) return;
        CALCULAR_ORCAMENTO();
        SetFocus(CMBPRAZO);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTVLMAOOBRA_LostFocus()
{
    // Covers leaving the box by Tab or mouse, where the key handler has calculated nothing.
    trap("K-0084-00030", "TXTVLMAOOBRA_LostFocus", [this] { CALCULAR_ORCAMENTO(); });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTDESCONTO_KeyPress(int& KeyAscii)
{
    trap("K-0084-00021", "TxtDesconto_KeyPress", [this, &KeyAscii] {
        if (!FILTRAR_TECLA_VALOR(KeyAscii, TXTDESCONTO->text())) return;
        KeyAscii = 0;
        // No separate check is needed here as in the labour box: no focus move follows, so a
        // refusal inside the calculation keeps the focus where it put it.
        CALCULAR_ORCAMENTO();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTDESCONTO_LostFocus()
{
    trap("K-0084-00022", "TxtDesconto_LostFocus", [this] {
        // an amount the budget cannot hold stays as typed, refused
        if (!valoresNumericos()) return;
        // This mask forces two digits before the point, so 5 becomes 05 with two decimals. An
        // empty box stays empty, which lets CONSISTE still ask for a discount. The calculation
        // runs after the rewriting, so it works on the amount the box shows.
        if (!TXTDESCONTO->text().isEmpty())
            TXTDESCONTO->setText(texto::formatarTexto(TXTDESCONTO->text(), QStringLiteral("###,###,#00.00")));
        CALCULAR_ORCAMENTO();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::TXTDESCRSERVTECNICO_Change()
{
    // Each change of the technician's text replaces the supervisor's description, including
    // anything typed there. MOSTRAR_DADOS makes the same copy itself, for loads where the text
    // does not change.
    trap("K-0084-00023", "TXTDESCRSERVTECNICO_Change",
         [this] { TXTDESCRSERVICO->setText(TXTDESCRSERVTECNICO->text()); });
}

// ---------------------------------------------------------------------------------------------
// Delivery term and payment terms

void KORVANTE_FRMORCA_SUPERVISORTEC::vencimentoEm(long long dias)
{
    // Calendar days are counted, weekends included, and 0 gives today. In the format MM is the
    // month; Qt reads mm as minutes.
    MSKDT_VCTO->setTextValue(plataforma::regras::hoje().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBPRAZO_Click()
{
    trap("K-0084-00047", "CMBPRAZO_Click", [this] {
        if (CMBPRAZO->text().isEmpty()) return;
        // The chosen term yields two things: the code PrzE, which the conclusion stores, and a
        // number of days, used only for the date shown.
        const PrazoEntrega prazo = LER_PRAZO_ENTREGA(CMBPRAZO->text());
        LBLPrzE->setText(QString::number(prazo.PrzE));
        MSKDTPRAZO->setTextValue(plataforma::regras::hoje().addDays(prazo.DIAS).toString(QStringLiteral("dd/MM/yyyy")));
        // The date follows from the combo alone, so it is not open to typing.
        MSKDTPRAZO->setEnabled(false);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBTIPO_OPFI_Click()
{
    trap("K-0084-00042", "CMBTIPO_OPFI_Click ", [this] {
        if (CMBTIPO_OPFI->text().isEmpty()) return;
        // the chain starts over: nothing chosen for an earlier type survives
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        // The codes in the labels go together with the combos' entries: GRAVAR_OS_ORCA stores the
        // labels, and a leftover code would be saved under the new type.
        CMBOPERACAO_FINANCEIRA->Clear();
        CMBFORMA_OPFI->Clear();
        CMBPRAZO_OPFI->Clear();
        for (Rotulo* r : {LBLOpfi, LBLfOpfi, LBLpOPFI}) r->clear();
        LBLTPAR->setText(TPAR_UMA_PARCELA.texto());
        // Back to the due date layout, whatever the earlier type showed; the instalment branch
        // further down swaps the two frames.
        FRAOPFI_PARCELA->setVisible(false);
        FRAOPFI_VENCTO->setVisible(true);
        FRAOPFI_VENCTO->setEnabled(true);
        // The type's code must be in its label before anything below runs: the rule, the filter of
        // the forms and the click handlers of form and operation all read it from there.
        LBLTOpfi->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBTIPO_OPFI, QStringLiteral("FINZTR_OPFI_TIPO"), QStringLiteral("TIPO_OPFI"), QStringLiteral("tOpfi"))));
        const RegraTipoPagamento regra = REGRA_TIPO_PAGAMENTO(inteiroOuZero(LBLTOpfi->text()));
        const QString tipo = CMBTIPO_OPFI->text();

        // the form: the type's forms to choose from, or the type itself
        CMBFORMA_OPFI->setEnabled(regra.FORMAS_DO_TIPO);
        if (regra.FORMAS_DO_TIPO)
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBFORMA_OPFI, QStringLiteral("FINZTR_OPFI_FORMA"),
                                                   QStringLiteral("FORMA_OPFI"), QStringLiteral("tOpfi"), *LBLTOpfi);
        else CMBFORMA_OPFI->setTextValue(tipo);

        // the operation
        using O = RegraTipoPagamento::Operacoes;
        // The rule picks one of two loaders, each with its own key; otherwise the operation simply
        // carries the type's text.
        if (regra.OPERACOES == O::FLAG)
            services::CARREGAR_COMBO_OPERACAO_FINANCEIRA(*CMBOPERACAO_FINANCEIRA, QStringLiteral("SELD"), regra.CHAVE);
        else if (regra.OPERACOES == O::TIPOS)
            services::CARREGAR_COMBO_TIPO_OPERACAO_FINANCEIRA(*CMBOPERACAO_FINANCEIRA, regra.CHAVE);
        else CMBOPERACAO_FINANCEIRA->setTextValue(tipo);
        CMBOPERACAO_FINANCEIRA->setEnabled(regra.OPERACAO_HABILITADA);

        // instalments instead of a due date
        if (regra.PARCELAS) {
            FRAOPFI_VENCTO->setVisible(false);
            FRAOPFI_PARCELA->setVisible(true);
            MSKDT_VCTO->setMaskValue(MSKDT_VCTO->Mask());
            LBLTPAR->clear();
            // Emptied first, or choosing an instalment type again would list 2 to 6 twice.
            CMBPARCELA->Clear();
            for (int n = 2; n <= 6; ++n) CMBPARCELA->AddItem(QStringLiteral("%1 PARCELA").arg(n));
            CMBPARCELA->setTextValue(QStringLiteral("2 PARCELA"));
            // Puts 2 in LBLTPAR, which was just cleared, and loads the invoice terms for two
            // instalments, so the frame opens with a consistent choice.
            CMBPARCELA_Click();
            CMBFORMA_OPFI->setEnabled(true);
        }

        // the due date
        if (regra.DIAS_VENCIMENTO) vencimentoEm(*regra.DIAS_VENCIMENTO);
        MSKDT_VCTO->setEnabled(regra.VENCIMENTO_HABILITADO);
        if (regra.MOLDURA_VENCIMENTO_FIXA) FRAOPFI_VENCTO->setEnabled(false);

        // Stands in for the user's click where the rule asks for it, turning the operation's text
        // into its code; it needs the combo filled above, since an empty text makes it return at
        // once.
        if (regra.CLIQUE_OPERACAO) CMBOPERACAO_FINANCEIRA_Click();
        if (regra.FORMAS_DO_TIPO) SetFocus(CMBFORMA_OPFI);
        mostrarSalvar();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBFORMA_OPFI_Click()
{
    trap("K-0084-000043", "CMBFORMA_OPFI_Click ", [this] {
        if (CMBFORMA_OPFI->text().isEmpty()) return;
        const long long forma = core::BUSCAR_CODIGO_POR_TEXTO(CMBFORMA_OPFI, QStringLiteral("FINZTR_OPFI_FORMA"),
                                                              QStringLiteral("FORMA_OPFI"), QStringLiteral("fOpfi"));
        LBLfOpfi->setText(QString::number(forma));
        // The form's code is kept for every type, but only for TOPFI_FATURADO does the form also
        // decide the invoice term's text and the due date.
        if (plataforma::Codigo::lido(LBLTOpfi->text()) != TOPFI_FATURADO) return;
        const long long dias = DIAS_FORMA_PAGAMENTO(forma, CMBFORMA_OPFI->text());
        CMBPRAZO_OPFI->setTextValue(CMBFORMA_OPFI->text());
        vencimentoEm(dias);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBOPERACAO_FINANCEIRA_Click()
{
    trap("K-0084-000045", "CMBOPERACAO_FINANCEIRAV_Click ", [this] {
        if (CMBOPERACAO_FINANCEIRA->text().isEmpty()) return;
        LBLOpfi->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBOPERACAO_FINANCEIRA, QStringLiteral("FINZTR_OPFI"), QStringLiteral("OPERACAO_FINANCEIRA"),
            QStringLiteral("Opfi"), core::Linhas::SemSituacao)));
        // Only TOPFI_PARCELADO goes on to the terms, reloaded here for the number of instalments
        // currently chosen.
        if (plataforma::Codigo::lido(LBLTOpfi->text()) != TOPFI_PARCELADO) return;
        CMBPRAZO_OPFI->setVisible(true);
        CMBPARCELA_Click();
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBPARCELA_Click()
{
    trap("K-0084-000046", "CMBPARCELA_Click", [this] {
        const QString parcela = CMBPARCELA->text();
        if (parcela.isEmpty()) return;
        // Matches the exact texts CMBTIPO_OPFI_Click adds, so "3 PARCELA" gives 3. Both loops must
        // keep the same wording and range: a text that matches none leaves the previous number in
        // the label.
        for (int n = 2; n <= 6; ++n)
            if (parcela == QStringLiteral("%1 PARCELA").arg(n)) LBLTPAR->setText(QString::number(n));
        // The number must already be in LBLTPAR, as it is the filter for the terms offered.
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBPRAZO_OPFI, QStringLiteral("FINZTR_OPFI_PRAZO_FATURA"),
                                               QStringLiteral("PRAZO_OPFI"), QStringLiteral("tPAR"), *LBLTPAR);
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::CMBPRAZO_OPFI_Click()
{
    trap("K-0084-000044", "CMBPRAZO_OPFI_Click ", [this] {
        if (CMBPRAZO_OPFI->text().isEmpty()) return;
        // The code is found by the term's text and kept in the label the conclusion stores as
        // pOPFI.
        LBLpOPFI->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBPRAZO_OPFI, QStringLiteral("FINZTR_OPFI_PRAZO_FATURA"),
                                                          QStringLiteral("PRAZO_OPFI"), QStringLiteral("pOpfi"))));
    });
}

void KORVANTE_FRMORCA_SUPERVISORTEC::MSKDT_VCTO_LostFocus()
{
    trap("K-0084-00050", "MSKDT_VCTO_LostFocus", [this] {
        // Cleared first so that a refusal from an earlier check is not taken for this one. A blank
        // date passes; an invalid one gets the focus back, and CONSISTE tests it again at the
        // conclusion.
        G_VER.clear();
        if (MSKDT_VCTO->text() == MSKDT_VCTO->textoVazio()) return;
        if (services::VALIDAR_DATA(MSKDT_VCTO->text())) return;
        G_VER = QStringLiteral("VER");
        SetFocus(MSKDT_VCTO);
    });
}

}  // namespace service
