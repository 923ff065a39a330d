// The freight dialog over the shipment billing screen: the screen's modality and payer copied in,
// the carrier handed back (only its name shown), the cancel that leaves the screen alone, the
// checks of a confirmation and the typed amounts.

#include "rmx_teste.h"

#include "billing/FATLOG_FRMFATSERV_RMX.h"
#include "dialogs/FINANCEIRO_SUBFRMFRETE.h"
#include "dialogs/telas.h"

#include "core/ABERTURA.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using billing::FATLOG_FRMFATSERV_RMX;
using dialogs::FINANCEIRO_SUBFRMFRETE;

namespace {

// Seeds payers, carriers and payment terms, then drives the shipment screen and its dialog through
// their controls. A test calls abrir to get the open dialog and reads what came back through
// tela_; a test that needs another way in, such as a foreign context, sets tela_ itself.
class FreteRmx : public rmx::Teste {
protected:
    void SetUp() override
    {
        rmx::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
        // Payer 5 has both carriers inserted below and payer 7 has none. The refusal test needs
        // payer 7 to list nothing, so a carrier for 7 belongs in the test that wants it, not here.
        executar(
            "INSERT INTO sis_transporte_frete (cFRETE, NOME_FRETE, SIT_REG) VALUES (5, '05-TRANSPORTADORA', 'E'), "
            "(7, '07-SEM TRANSPORTADORA', 'E')");
        // Inserted with TRANSLOG first, while the dialog is expected to list RAPIDO SUL first, so
        // the rows also show that the list does not follow insertion or code order. Only TRANSLOG
        // has FFRETE filled, which the first test reads back in LBLFFRETE.
        executar(
            "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, FFRETE, cFRETE, SIT_REG) VALUES "
            "(40, 'TRANSLOG LTDA', 'S', 5, 'E'), (41, 'RAPIDO SUL', NULL, 5, 'E')");
        executar(
            "INSERT INTO finztr_opfi_tipo (OPSEL, TIPO_OPFI, SPS, tOPFI, SIT_REG) VALUES "
            "('P_PA', 'BOLETO PARCELADO', 760, '9', 'E')");
        // Two terms with different tPAR: choosing PARCELADO starts at 2 instalments, so the list
        // must hold 30/60 and leave 30/60/90 out. With a single row the filter would go untested.
        executar(
            "INSERT INTO finztr_opfi_prazo_fatura (PRAZO_OPFI, pOpfi, tPAR, SIT_REG) VALUES "
            "('30/60', 11, '2', 'E'), ('30/60/90', 12, '3', 'E')");
        // The payment type picked in CMBTIPO_OPFI. It has no OPSEL, and the tests expect
        // CMBOPERACAO_FINANCEIRA to offer BOLETO PARCELADO alone, so this row must not turn up
        // there.
        executar("INSERT INTO FINZTR_OPFI_TIPO (TIPO_OPFI, tOPFI, SIT_REG) VALUES ('PARCELADO', '3', 'E')");
    }

    // The shipment screen with its freight chosen, and the dialog opened as its payer's click does.
    FINANCEIRO_SUBFRMFRETE& abrir(const char* modalidade, const char* codigoModalidade, const char* pagador,
                                  const char* codigoPagador)
    {
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
        tela_ = static_cast<FATLOG_FRMFATSERV_RMX*>(Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
        // Text and code are separate controls and the caller must pass a matching pair, such as
        // "05-TRANSPORTADORA" with "5". Each code is written after its combo's text, so the value
        // given is the one that stands when the dialog opens.
        tela_->CMBMODALIDADE_FRETE->setTextValue(QString::fromUtf8(modalidade));
        tela_->LBLMODFRETE->setText(QString::fromLatin1(codigoModalidade));
        tela_->CMBNOME_FRETE->setTextValue(QString::fromUtf8(pagador));
        tela_->LBLcFRETE->setText(QString::fromLatin1(codigoPagador));
        // Must come before the dialog opens: it copies the modality and payer only under a context
        // it knows, and under "PEDIDO VENDA" it starts empty. It is set on every call because
        // choosing "GERAR DESPESA" changes G_CONTEXTO to "TRANSPORTE".
        G_CONTEXTO = tela_->LBLFORMULARIO->text();
        abrirDialogo(*tela_, QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
        auto* f = static_cast<FINANCEIRO_SUBFRMFRETE*>(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")));
        // Thrown rather than asserted: the function returns a reference, so it needs a dialog to
        // return, and the fatal ASSERT macros of GoogleTest work only in functions returning void.
        if (!f) throw FalhaTeste("the freight dialog is not open");
        return *f;
    }

    // Not owned: it points at the screen found in the registry, is null until a test opens that
    // screen, and is looked up again at each abrir.
    FATLOG_FRMFATSERV_RMX* tela_ = nullptr;
};

TEST_F(FreteRmx, TheCarrierComesBackShowingOnlyItsNameAndCancelLeavesTheScreenAlone)
{
    FINANCEIRO_SUBFRMFRETE& f = abrir("0-POR CONTA DO EMITENTE", "0", "05-TRANSPORTADORA", "5");
    EXPECT_EQ(tela_->LBLFORMULARIO->text(), "FATLOG-RMX-SERV");
    EXPECT_EQ(f.windowTitle(), "TRANSPORTE");
    EXPECT_EQ(f.LBLENTRFORM->text(), "FATLOG-RMX-SERV");
    EXPECT_EQ(G_FORM_ATUAL, "FRETE");
    EXPECT_EQ(f.LBLCFS->text(), "265");
    EXPECT_EQ(f.LBLPSE->text(), "1030");
    EXPECT_EQ(f.CMBMODALIDADE_FRETE->text(), "0-POR CONTA DO EMITENTE");
    EXPECT_EQ(f.LBLcFRETE->text(), "5");
    EXPECT_EQ(itensCombo(f, QStringLiteral("CMBTRANSPORTADORA")), (QStringList{"RAPIDO SUL", "TRANSLOG LTDA"}));
    EXPECT_EQ(itensCombo(f, QStringLiteral("CMBPOSICAO")), (QStringList{"GERAR DESPESA", "GERAR CONTROLE"}));
    EXPECT_EQ(f.CMBPOSICAO->text(), "GERAR CONTROLE");
    for (const char* oculto : {"FRAVALORES", "FRAPAG", "FRAMSG"}) EXPECT_FALSE(f.visivel(oculto)) << oculto;
    for (const char* visto : {"FRAFRETE", "FRAPOSICAO", "FRATRANSPORTADORA", "LBLAJUDA"})
        EXPECT_TRUE(f.visivel(visto)) << visto;

    // Both labels are hidden first, so their state after the confirmation is the dialog's doing:
    // the name is shown again while the code, though filled with 40, stays hidden.
    tela_->LBLcTP->hide();
    tela_->LBLTRANSPORTADORA->hide();
    escolherTexto(f, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("TRANSLOG LTDA"));
    EXPECT_EQ(f.LBLcTP->text(), "40");
    EXPECT_EQ(f.LBLFFRETE->text(), "S");
    clicar(f, QStringLiteral("BtConfirmar"));
    EXPECT_EQ(tela_->LBLTRANSPORTADORA->text(), "TRANSLOG LTDA");
    EXPECT_EQ(tela_->LBLcTP->text(), "40");
    EXPECT_TRUE(tela_->visivel(QStringLiteral("LBLTRANSPORTADORA")));
    EXPECT_FALSE(tela_->visivel(QStringLiteral("LBLcTP")));

    // cancelled after a pick: the screen keeps what it had
    FINANCEIRO_SUBFRMFRETE& g = abrir("0-POR CONTA DO EMITENTE", "0", "05-TRANSPORTADORA", "5");
    // The screen still holds carrier 40 from the confirmation above, yet the new dialog starts
    // without one: the modality and payer are copied in, the earlier carrier is not.
    EXPECT_TRUE(g.LBLcTP->text().isEmpty());
    escolherTexto(g, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("RAPIDO SUL"));
    clicar(g, QStringLiteral("BtCancel"));
    EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr);
    // RAPIDO SUL is carrier 41, so finding TRANSLOG and 40 here shows that the cancelled pick
    // never reached the screen.
    EXPECT_EQ(tela_->LBLTRANSPORTADORA->text(), "TRANSLOG LTDA");
    EXPECT_EQ(tela_->LBLcTP->text(), "40");
    EXPECT_EQ(tela_->LBLcFRETE->text(), "5");
}

TEST_F(FreteRmx, AConfirmationIsRefusedUntilItsEntriesAreComplete)
{
    const QString atencao = QStringLiteral("ATENÇAO");
    // a payer without carriers: an empty list, and modality 0 asks for the carrier
    {
        FINANCEIRO_SUBFRMFRETE& f = abrir("0-POR CONTA DO EMITENTE", "0", "07-SEM TRANSPORTADORA", "7");
        EXPECT_TRUE(itensCombo(f, QStringLiteral("CMBTRANSPORTADORA")).isEmpty());
        // The expected message is registered before the click that raises it, and consumido() at
        // the end of the test checks that none was left over.
        mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR A TRANSPORTADORA !"), OK_SOMENTE | INFORMACAO, atencao);
        clicar(f, QStringLiteral("BtConfirmar"));
        EXPECT_EQ(G_VER, "VER");
        EXPECT_EQ(f.controleComFoco(), f.CMBTRANSPORTADORA);
        // a typed name that is no carrier leaves the code empty: still refused
        f.CMBTRANSPORTADORA->setTextValue(QStringLiteral("TRANSPORTADORA DIGITADA"));
        mensagens.esperar(QStringLiteral("POR FAVOR INFORMAR A TRANSPORTADORA !"), OK_SOMENTE | INFORMACAO, atencao);
        clicar(f, QStringLiteral("BtConfirmar"));
        // Closes the refused dialog, so that the next abrir starts from a fresh one with another
        // modality and payer.
        clicar(f, QStringLiteral("BtCancel"));
    }

    // modality 2 and "GERAR DESPESA": the payment entries in order
    FINANCEIRO_SUBFRMFRETE& f = abrir("2-POR CONTA DE TERCEIROS", "2", "05-TRANSPORTADORA", "5");
    escolherTexto(f, QStringLiteral("CMBPOSICAO"), QStringLiteral("GERAR DESPESA"));
    EXPECT_TRUE(f.visivel(QStringLiteral("FRAPAG")));
    EXPECT_EQ(G_CONTEXTO, "TRANSPORTE");
    EXPECT_EQ(telas.aberturas().back().tela, "FINANCEIRO_SUBFRMFRETE");  // nothing further opened
    // One row per check, in the order the dialog makes them: the message, the control that gets
    // the focus, and the entry that satisfies the check so the next press stops at the following
    // one. Reordering the rows breaks the test, as each relies on the corrections before it.
    const struct {
        const char* mensagem;
        const char* foco;
        std::function<void()> corrigir;
    } passos[] = {
        {"FAVOR INFORMAR O TIPO DE PAGAMENTO !", "CMBTIPO_OPFI",
         [&] { escolherTexto(f, QStringLiteral("CMBTIPO_OPFI"), QStringLiteral("PARCELADO")); }},
        {"FAVOR INFORMAR A FORMA DE PAGAMENTO !", "CMBFORMA_OPFI", [&] {}},
        {"FAVOR INFORMAR O PAGAMENTO !", "CMBOPERACAO_FINANCEIRA",
         [&] { escolherTexto(f, QStringLiteral("CMBOPERACAO_FINANCEIRA"), QStringLiteral("BOLETO PARCELADO")); }},
        {"FAVOR INFORMAR A DATA DO VENCIMENTO !", "MSKDT_VCTO",
         [&] { digitar(f, QStringLiteral("MSKDT_VCTO"), QStringLiteral("12")); }},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.mensagem);
        // Choosing PARCELADO in the row before fills CMBFORMA_OPFI and disables it, so this
        // refusal cannot be reached here. The row only keeps the place of the check in the
        // sequence.
        if (QLatin1String(p.foco) == QLatin1String("CMBFORMA_OPFI")) continue;  // PARCELADO fills the form itself
        mensagens.esperar(QString::fromUtf8(p.mensagem), OK_SOMENTE | INFORMACAO, atencao);
        clicar(f, QStringLiteral("BtConfirmar"));
        EXPECT_EQ(f.controleComFoco(), f.controle(QString::fromLatin1(p.foco)));
        EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), &f);
        p.corrigir();
        if (QLatin1String(p.foco) == QLatin1String("CMBTIPO_OPFI")) {
            EXPECT_TRUE(f.visivel(QStringLiteral("FRAOPFI_PARCELA")));
            EXPECT_EQ(f.CMBPARCELA->text(), "2 PARCELA");
            EXPECT_EQ(f.LBLTpar->text(), "2");
            EXPECT_EQ(itensCombo(f, QStringLiteral("CMBPRAZO_OPFI")), QStringList{"30/60"});
            EXPECT_EQ(f.CMBFORMA_OPFI->text(), "PARCELADO");
            EXPECT_FALSE(f.CMBFORMA_OPFI->isEnabled());
            EXPECT_EQ(itensCombo(f, QStringLiteral("CMBOPERACAO_FINANCEIRA")), QStringList{"BOLETO PARCELADO"});
        }
    }
    // a partly typed due date is a date typed: the dialog passes and hands back no carrier
    EXPECT_EQ(f.MSKDT_VCTO->text(), "12/__/____");
    // The loop pressed confirm three times, each refused; this fourth press passes. No carrier was
    // ever chosen, which modality 2 allows even with payer 5, whose list is not empty.
    clicar(f, QStringLiteral("BtConfirmar"));
    EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr);
    EXPECT_TRUE(tela_->LBLTRANSPORTADORA->text().isEmpty());
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(FreteRmx, AnUnknownContextCopiesNothingAndAModalityOutsideZeroAndOneNeedsNoCarrier)
{
    // opened under another program's context (the shipment screen open beside it): nothing
    // copied, nothing listed, the modality required
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    tela_ = static_cast<FATLOG_FRMFATSERV_RMX*>(Registro::porNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    // Filled on purpose: were they empty, the empty labels in the dialog would not show that the
    // unknown context stopped the copy.
    tela_->LBLMODFRETE->setText(QStringLiteral("0"));
    tela_->LBLcFRETE->setText(QStringLiteral("5"));
    G_CONTEXTO = QStringLiteral("PEDIDO VENDA");
    // Opened directly instead of through abrir, which would replace the foreign context with the
    // shipment screen's own.
    auto* f = &tela<FINANCEIRO_SUBFRMFRETE>();
    EXPECT_EQ(f->LBLENTRFORM->text(), "PEDIDO VENDA");
    EXPECT_TRUE(f->LBLMODFRETE->text().isEmpty());
    EXPECT_TRUE(f->LBLcFRETE->text().isEmpty());
    EXPECT_TRUE(itensCombo(*f, QStringLiteral("CMBTRANSPORTADORA")).isEmpty());
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Modalidade de Frete !! não Foi Informado * "
                                     "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO,
                      QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(*f, QStringLiteral("BtConfirmar"));
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), f);
    clicar(*f, QStringLiteral("BtCancel"));
    EXPECT_EQ(tela_->LBLcFRETE->text(), "5");

    // modality 9 and "GERAR CONTROLE": confirmed without a carrier, the empty carrier handed back
    tela_->LBLTRANSPORTADORA->setText(QStringLiteral("ANTERIOR"));
    FINANCEIRO_SUBFRMFRETE& g = abrir("9-SEM FRETE", "9", "05-TRANSPORTADORA", "5");
    EXPECT_EQ(g.CMBPOSICAO->text(), "GERAR CONTROLE");
    clicar(g, QStringLiteral("BtConfirmar"));
    EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr);
    EXPECT_TRUE(tela_->LBLTRANSPORTADORA->text().isEmpty());
    EXPECT_TRUE(tela_->LBLcTP->text().isEmpty());
    EXPECT_TRUE(mensagens.consumido());
}

// Freight the carrier settles with the customer (modality 1, a payer other than 5) bills nothing
// and costs the company nothing: no amount is asked and no expense offered, the carrier still
// comes back. Terms that bill or pay the freight keep the amounts.
TEST_F(FreteRmx, FreightTheCarrierSettlesWithTheCustomerAsksNoAmount)
{
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, cFRETE, SIT_REG) VALUES (42, 'TRANSCLIENTE', 7, 'E')");
    // The first row hides the amounts; the second changes only the payer and the third only the
    // modality, and both bring them back. So neither modality 1 nor a payer other than 5 is enough
    // alone. The last field is the expected state of both FRAVALORES and FRAPOSICAO.
    const struct {
        const char *modalidade, *codigo, *pagador, *codigoPagador, *transportadora;
        bool valores;
    } casos[] = {
        {"1-POR CONTA DO DESTINATARIO", "1", "07-SEM TRANSPORTADORA", "7", "TRANSCLIENTE", false},
        {"1-POR CONTA DO DESTINATARIO", "1", "05-TRANSPORTADORA", "5", "RAPIDO SUL", true},
        {"2-POR CONTA DE TERCEIROS", "2", "07-SEM TRANSPORTADORA", "7", "TRANSCLIENTE", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.codigoPagador);
        FINANCEIRO_SUBFRMFRETE& f = abrir(c.modalidade, c.codigo, c.pagador, c.codigoPagador);
        escolherTexto(f, QStringLiteral("CMBTRANSPORTADORA"), QString::fromLatin1(c.transportadora));
        // Checked after the carrier is picked, because the amounts are hidden on opening whatever
        // the terms, and reading them earlier would make the first row pass for the wrong reason.
        EXPECT_EQ(f.visivel(QStringLiteral("FRAVALORES")), c.valores);
        EXPECT_EQ(f.FRAPOSICAO->isEnabled(), c.valores);
        EXPECT_EQ(f.CMBPOSICAO->text(), "GERAR CONTROLE");
        EXPECT_TRUE(f.visivel(QStringLiteral("FRAMSG")));
        // Where the amounts are shown they are left untouched, and the confirmation still passes
        // without a message: under "GERAR CONTROLE" they are not required.
        clicar(f, QStringLiteral("BtConfirmar"));
        EXPECT_EQ(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr);
        EXPECT_EQ(tela_->LBLTRANSPORTADORA->text(), QString::fromLatin1(c.transportadora));
    }
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(FreteRmx, TheAmountsTypedGiveTheTotalAndASecondCommaIsRefused)
{
    FINANCEIRO_SUBFRMFRETE& f = abrir("2-POR CONTA DE TERCEIROS", "2", "05-TRANSPORTADORA", "5");
    escolherTexto(f, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("RAPIDO SUL"));
    EXPECT_TRUE(f.visivel(QStringLiteral("FRAVALORES")));
    EXPECT_TRUE(f.FRAVALORES->isEnabled());
    EXPECT_FALSE(f.visivel(QStringLiteral("LBLAJUDA")));
    digitar(f, QStringLiteral("TXTFRETE"), QStringLiteral("10,42"));
    digitar(f, QStringLiteral("TXTSEGURO"), QStringLiteral("1,00"));
    digitar(f, QStringLiteral("TXTENTREGA"), QStringLiteral("0,58"));
    sairDoCampo(f);
    // 10,42 + 1,00 + 0,58 = 12,00, read once the last box has been left. The label holds the text
    // with a comma, VL_TOTAL the same sum as a decimal, and the box nobody typed in counts as
    // 0,00.
    EXPECT_EQ(f.LBLVLTRANSPORTE->text(), "12,00");
    EXPECT_EQ(f.VL_TOTAL, Decimal::dePonto("12.00"));
    EXPECT_EQ(f.TXTSEGURADO->text(), "0,00");
    // Enter in TXTSEGURO moves on to TXTENTREGA and brings up the payment frame, although the
    // position was never changed to "GERAR DESPESA".
    teclar(f, QStringLiteral("TXTSEGURO"), 13);
    EXPECT_TRUE(f.visivel(QStringLiteral("FRAPAG")));
    EXPECT_EQ(f.controleComFoco(), f.TXTENTREGA);
    teclar(f, QStringLiteral("TXTSEGURO"), 8);  // Backspace is swallowed in a filled box
    EXPECT_EQ(f.TXTSEGURO->text(), "1,00");

    // Emptied directly, since Backspace does nothing in a filled box and digitar adds to the text
    // already there.
    f.TXTFRETE->clear();
    digitar(f, QStringLiteral("TXTFRETE"), QStringLiteral("10,4"));
    mensagens.esperar(QStringLiteral("ATENÇÃO VOCE DIGITOU ,, O CORRETO E EX 10,42 "));
    // Added to "10,4", this is the second comma. The refusal empties the whole box instead of
    // dropping the extra character, and keeps the focus there so the amount is typed again from
    // the start.
    digitar(f, QStringLiteral("TXTFRETE"), QStringLiteral(","));
    EXPECT_TRUE(f.TXTFRETE->text().isEmpty());
    EXPECT_EQ(f.controleComFoco(), f.TXTFRETE);
    EXPECT_TRUE(mensagens.consumido());
}

}  // namespace
