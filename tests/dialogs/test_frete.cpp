// The freight dialog's rules: the amounts and their total, the keys of the amount boxes, the
// modality's explanation, the carrier looked up, the openers' table and the trap table; the
// dialog's amount boxes refusing what is no number.

#include "dialogs/FINANCEIRO_SUBFRMFRETE.h"
#include "dialogs/frete.h"
#include "dialogs/telas.h"

#include "platform/regras.h"
#include "support/suporte.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace dialogs;
using suporte::executar;

namespace {

TEST(FreteValores, TheTotalAddsFreightInsuranceAndDeliveryExactly)
{
    // The first four texts are what the boxes hold, the other three what is shown after the
    // calculation, always with two decimals. In the first row 10,42 + 1,00 + 0,58 gives 12,00.
    const struct {
        const char *frete, *segurado, *seguro, *entrega;
        const char *txtFrete, *txtSegurado, *total;
    } casos[] = {
        {"10,42", "", "1,00", "0,58", "10,42", "0,00", "12,00"},
        {"", "1.000,00", "", "", "0,00", "1.000,00", "0,00"},  // the insured value is not added
        {"1.234,56", "", "", "", "1.234,56", "0,00", "1.234,56"},
        {"0,10", "", "0,20", "", "0,10", "0,00", "0,30"},  // no binary rounding: 0,1 + 0,2
        {"A", "", "", "", "0,00", "0,00", "0,00"},         // a letter first in the box reads as nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.frete);
        const ValoresFrete v = CALCULAR_VALORES_FRETE(c.frete, c.segurado, c.seguro, c.entrega);
        EXPECT_EQ(v.TXTFRETE, c.txtFrete);
        EXPECT_EQ(v.TXTSEGURADO, c.txtSegurado);
        EXPECT_EQ(v.LBLVLTRANSPORTE, c.total);
    }
    // Besides the texts, the result carries the amounts as decimals. The thousands point and the
    // decimal comma are resolved here, so "1.234,56" equals 1234.56.
    EXPECT_EQ(CALCULAR_VALORES_FRETE("1.234,56", "", "", "").VL_FRETE, plataforma::Decimal::dePonto("1234.56"));
}

TEST(FreteValores, AnAmountBoxHoldsNothingOrDigitsWithCommasAndPoints)
{
    // Points may only separate groups of three digits and the comma starts the decimals, hence
    // "1.234.567,8" passes and "1.2.3,4" does not. Blank text passes because an empty box counts
    // as zero. The limit comes from nineteen digits less four decimals: fifteen nines pass,
    // sixteen do not.
    const std::pair<const char*, bool> casos[] = {
        {"", true},
        {"  ", true},
        {"10,42", true},
        {"1.234,56", true},
        {"0,0010,42", true},  // typed after the 0,00 shown: read as its digits in cents, as typed
        {"A12", false},
        {"12a", false},
        {"0,001a", false},
        {"-5", false},
        {"1 2", false},
        {",", false},
        {"R$ 10", false},
        // a paste goes through the same rule: another shape is no amount
        {"1.2.3,4,5", false},
        {"1.2.3,4", false},
        {"10.5", false},
        {"1,234.56", false},
        {"1.234.567,8", true},
        // no more than the freight columns hold (DECIMAL(19,4)): fifteen whole digits
        {"999.999.999.999.999,99", true},
        {"999999999999999", true},
        {"9999999999999999", false},
        {"99999999999999999999", false},
        {"99.999.999.999.999.999.999,00", false},
        {"1e3", false},
    };
    for (const auto& [texto, legivel] : casos)
        EXPECT_EQ(VALOR_FRETE_LEGIVEL(QString::fromUtf8(texto)), legivel) << texto;
    // Typing 10,42 behind the 0,00 shown gives two commas. The digits are then read as cents:
    // 0001042 is 1042 cents, or 10.42.
    EXPECT_EQ(CALCULAR_VALORES_FRETE("0,0010,42", "", "", "").VL_FRETE, plataforma::Decimal::dePonto("10.42"));
}

TEST(FreteTeclas, TheFreightBoxRefusesASecondCommaAndTheOthersEmptyALoneComma)
{
    // the freight box, key by key from an empty box
    const struct {
        // teclas is typed one character at a time and ultima is what should become of the last key
        // only; the keys before it just build up the state.
        const char* nome;
        const char* teclas;
        DestinoTecla ultima;
    } frete[] = {
        {"10,4 then a comma", "10,4,", DestinoTecla::VirgulaDupla},
        {"a comma in the empty box is not counted", ",5,", DestinoTecla::Passa},
        {"a letter after the first key", "1a", DestinoTecla::Descarta},
        {"Backspace in a filled box", "1\b", DestinoTecla::Descarta},
        {"Enter", "12\r", DestinoTecla::Enter},
    };
    for (const auto& c : frete) {
        SCOPED_TRACE(c.nome);
        QString texto;
        // The comma count lives outside the key loop because TECLA_FRETE carries it from one key
        // to the next, and it starts at zero for each case. In ",5," the first comma meets an
        // empty box and is not counted, so the second one still passes.
        int virgulas = 0;
        TeclaValor t;
        for (const char* k = c.teclas; *k; ++k) {
            t = TECLA_FRETE(texto, *k, virgulas);
            // Only a key that passes joins the text, as it would in the box, so the next call sees
            // what the user would see. For "10,4," the text is "10,4" when the second comma is
            // refused.
            if (t.destino == DestinoTecla::Passa) texto += QLatin1Char(*k);
        }
        EXPECT_EQ(t.destino, c.ultima);
    }

    // The other boxes keep no comma count: TECLA_VALOR decides from the text and the key alone.
    // esvaziar is a separate answer, asking for the box to be emptied, and it can come with a key
    // that passes or with Enter.
    const struct {
        const char* texto;
        int tecla;
        DestinoTecla destino;
        bool esvaziar;
    } outras[] = {
        {"", 'x', DestinoTecla::Passa, false},  // the first key is not filtered
        {",", '5', DestinoTecla::Passa, true},  // a lone comma then 5 becomes 5
        {",,", 13, DestinoTecla::Enter, true},    {"1,,", '5', DestinoTecla::Passa, false},  // stays as typed
        {"12", 8, DestinoTecla::Descarta, false}, {"12", 'x', DestinoTecla::Descarta, false},
    };
    for (const auto& c : outras) {
        SCOPED_TRACE(c.texto);
        const TeclaValor t = TECLA_VALOR(c.texto, c.tecla);
        EXPECT_EQ(t.destino, c.destino);
        EXPECT_EQ(t.esvaziar, c.esvaziar);
    }
}

TEST(FreteModalidade, TheExplanationFollowsTheModalityAndThePayer)
{
    const QString emitente = QStringLiteral(
        "0-POR CONTA DO EMITENTE  - NESTE TIPO DE OPERAÇÃO A EMPRESA PAGA O TRANSPORTE DA MERCADORIA ATE O CLIENTE");
    // The payer matters for modality 1, where "5" and "2" give different texts. An empty optional
    // means there is no explanation at all, which is not the same as an empty text.
    const struct {
        const char *modalidade, *pagador;
        std::optional<QString> explicacao;
    } casos[] = {
        {"0", "7", emitente},
        {"1", "5",
         QStringLiteral("1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O VALOR DO TRANSPORTE E INCLUSO NA NOTA "
                        "FISCAL")},
        {"1", "2",
         QStringLiteral(
             "1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O TRANSPORTE DA MERCADORIA E POR CONTA DO "
             "CLIENTE E O ACERTO DO TRANSPORTE E FEITO ENTRE TRANSPORTADORA E CLIENTE")},
        {"2", "5", std::nullopt},
        {"", "5", std::nullopt},   // an empty label takes no branch
        {"X", "5", std::nullopt},  // nor a non-number
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modalidade) + "/" + c.pagador);
        EXPECT_EQ(EXPLICAR_MODALIDADE(c.modalidade, c.pagador), c.explicacao);
    }
}

TEST(FreteChamadores, OnlyThisProgramsScreensAreAddressed)
{
    // The key is the context text, not the screen: FATLOG_FRMFATSERV_RMX appears under two
    // contexts, and only one of them shows the code.
    const struct {
        const char *contexto, *tela;
        bool copia, mostraCodigo;
    } casos[] = {
        {"CTRL EPF -ENVIO", "CTRLEPROD_FRMCTRLEPF_ENVIO", true, true},
        {"FATLOG-RMX-SERV", "FATLOG_FRMFATSERV_RMX", true, false},
        {"RMX-CTRLEPROD", "FATLOG_FRMFATSERV_RMX", true, true},
        {"REMESSA CTRLEPF", "CTRLEPROD_FRMCTRLEPF_REMESSA", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contexto);
        const ChamadorFrete* r = CHAMADOR_FRETE(c.contexto);
        // Ends the test when the context is not found, since the lines below read through the
        // pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->tela, c.tela);
        EXPECT_EQ(r->copiaNaAbertura, c.copia);
        EXPECT_EQ(r->mostraCodigo, c.mostraCodigo);
    }
    // An unknown context gives a null pointer, which callers must check. The match is
    // case-sensitive: "ctrl epf -envio" is not found though its capitals are.
    for (const char* outro : {"PEDIDO VENDA", "COMPRA", "ctrl epf -envio", ""})
        EXPECT_EQ(CHAMADOR_FRETE(outro), nullptr) << outro;
}

TEST(FreteArmadilhas, EachProcedureReportsItsOwnCodeAndName)
{
    // The procedure is the only unique key. Codes repeat, as F-0265-00004 does for CARREGAR_COMBO
    // and BtCancel_Click, and so does the name "BtConfirmar_Click ". The trailing spaces are part
    // of the text compared, so trimming them here or in the table makes the test fail.
    const std::vector<std::array<const char*, 3>> esperadas = {
        {"Form_Load", "F-0265-00000", "Form_Load"},
        {"IDENTIFICAR_FORMULARIO", "F-0265-00001", "IDENTIFICAR_FORMULARIO"},
        {"INICIAR_TELA", "F-0265-00002", "INICIAR_TELA "},
        {"LIMPAR_CAMPOS", "F-0265-00003", "LIMPAR_CAMPOS"},
        {"CARREGAR_COMBO", "F-0265-00004", "CARREGAR_COMBO"},
        {"MOSTRAR_BOTOES", "F-0265-00005", "MOSTRAR_BOTOES"},
        {"MOSTRAR_OBJETOS", "F-0265-00006", "MOSTRAR_OBJETOS"},
        {"CONSISTE", "F-0265-00007", "CONSISTE"},
        {"BtCancel_Click", "F-0265-00004", "BtCancel_Click "},
        {"BtConfirmar_Click", "F-0265-00008", "BtConfirmar_Click "},
        {"ATUALIZAR_TELA_CHAMADORA", "F-0265-00005", "BtConfirmar_Click "},
        {"CMBTRANSPORTADORA_Click", "F-0265-00009", "CMBTRANSPORTADORA_Click "},
        {"MOSTRAR_VALOR", "F-0265-00010", "MOSTRAR_VALOR"},
        {"TXTENTREGA_KeyPress", "F-0265-00013", "TXTENTREGA_KeyPress "},
        {"TXTENTREGA_LostFocus", "F-0265-00014", "TXTENTREGA_LostFocus "},
        {"TXTFRETE_KeyPress", "F-0265-00015", "TXTFRETE_KeyPress "},
        {"TXTFRETE_LostFocus", "F-0265-00016", "TXTFRETE_LostFocus "},
        {"TXTSEGURADO_KeyPress", "F-0265-00017", "TXTSEGURADO_KeyPress "},
        {"TXTSEGURADO_LostFocus", "F-0265-00018", "TXTSEGURADO_LostFocus "},
        {"TXTSEGURO_KeyPress", "F-0265-00019", "TXTSEGURO_KeyPress "},
        {"TXTSEGURO_LostFocus", "F-0265-00020", "TXTSEGURO_LostFocus "},
        {"CMBNOME_FRETE_Click", "F-0265-00023", "CMBNOME_FRETE_Click"},
        {"CMBPOSICAO_Click", "F-0265-00027", "CMBPOSICAO_Click "},
        {"CMBTIPO_OPFI_Click", "F-0265-00028", "CMBTIPO_OPFI_Click "},
        {"CMBFORMA_OPFI_Click", "F-0265-00029", "CMBFORMA_OPFI_Click "},
        {"CMBPRAZO_OPFI_Click", "F-0265-00030", "CMBPRAZO_OPFI_Click "},
        {"CMBPARCELA_Click", "F-0265-00031", "CMBPARCELA_Click"},
        {"CMBOPERACAO_FINANCEIRA_Click", "F-0265-00032", "CMBOPERACAO_FINANCEIRAV_Click "},
    };
    // The loop below only shows that the expected rows exist; the equal size is what reveals an
    // extra entry in the table.
    ASSERT_EQ(ARMADILHAS_FRETE().size(), esperadas.size());
    for (const auto& [procedimento, codigo, nome] : esperadas) {
        SCOPED_TRACE(procedimento);
        const ArmadilhaFrete& a = ARMADILHA_FRETE(procedimento);
        EXPECT_STREQ(a.codigo, codigo);
        EXPECT_STREQ(a.nome, nome);
    }
    // An unknown procedure throws, unlike CHAMADOR_FRETE, which answers with null.
    EXPECT_THROW(ARMADILHA_FRETE("BtSair_Click"), std::logic_error);
}

// The carrier lookup reads rows from the database, so these tests need suporte::Teste, while the
// tests above work on plain values.
class FreteTransportadora : public suporte::Teste {};

TEST_F(FreteTransportadora, TheCarrierIsFoundByItsWholeNameBound)
{
    // The doubled quote is how SQL writes the single one in O'REILLY. The second carrier has a
    // NULL FFRETE, to tell a missing value from "S".
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, FFRETE, cFRETE, SIT_REG) VALUES "
        "(40, 'TRANSLOG LTDA', 'S', 5, 'E'), (41, 'O''REILLY FRETES', NULL, 5, 'E')");
    const auto translog = BUSCAR_TRANSPORTADORA_FRETE(QStringLiteral("TRANSLOG LTDA"));
    ASSERT_TRUE(translog);
    EXPECT_EQ(translog->CRS, "40");
    EXPECT_EQ(translog->FFRETE, QStringLiteral("S"));
    const auto aspas = BUSCAR_TRANSPORTADORA_FRETE(QStringLiteral("O'REILLY FRETES"));
    ASSERT_TRUE(aspas);
    EXPECT_EQ(aspas->CRS, "41");
    // NULL comes back as an empty optional rather than as an empty text.
    EXPECT_FALSE(aspas->FFRETE);
    // The beginning of a name is not enough: the carrier is stored as "TRANSLOG LTDA".
    EXPECT_FALSE(BUSCAR_TRANSPORTADORA_FRETE(QStringLiteral("TRANSLOG")));
    // Bound as a value, this is only a name that no row has. As part of the statement's text its
    // quotes would end the string and turn the rest into a condition.
    EXPECT_FALSE(BUSCAR_TRANSPORTADORA_FRETE(QStringLiteral("X' OR '1'='1")));
}

// An amount box holding something that is no number ("A" is let in as the first key, a text can
// be pasted) is told with the value message when it is left and at Confirmar, keeps its text and
// the focus, and counts for nothing: it is never read as its digits nor shown as 0,00.
class FreteTela : public suporte::Teste {
protected:
    void SetUp() override
    {
        // Overriding SetUp hides the base one, so it is called explicitly, before the database is
        // used below.
        Teste::SetUp();
        // The dialog is created from its name, which only works once the screens are registered.
        dialogs::REGISTRAR_TELAS();
        executar(
            "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, FFRETE, cFRETE, SIT_REG) VALUES "
            "(41, 'RAPIDO SUL', NULL, 5, 'E')");
    }
};

TEST_F(FreteTela, AnAmountThatIsNoNumberIsRefusedNeverReadAsItsDigitsOrZero)
{
    using plataforma::ui::INFORMACAO;
    using plataforma::ui::OK_SOMENTE;
    using plataforma::ui::Registro;
    // telaPorNome returns the general screen type, and the cast gives access to the dialog's own
    // boxes and to VL_TOTAL. It loads the dialog when needed, whereas porNome, used further down,
    // just tells whether it is there.
    auto& f = static_cast<FINANCEIRO_SUBFRMFRETE&>(Registro::telaPorNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")));
    f.Show(true);
    // The opener's part is played by hand: both labels are set before INICIAR_TELA runs, and the 5
    // matches the cFRETE of the carrier inserted in SetUp.
    f.LBLMODFRETE->setText(QStringLiteral("2"));
    f.LBLcFRETE->setText(QStringLiteral("5"));
    f.INICIAR_TELA();
    suporte::escolherTexto(f, QStringLiteral("CMBTRANSPORTADORA"), QStringLiteral("RAPIDO SUL"));
    const QString atencao = QStringLiteral("ATENÇAO");

    // A letter is let in only as the first key, so the box has to be empty before "A12" is typed.
    f.TXTFRETE->clear();
    suporte::digitar(f, QStringLiteral("TXTFRETE"), QStringLiteral("A12"));
    EXPECT_EQ(f.TXTFRETE->text(), "A12");
    // The message appears while the field is being left, so it must be announced before that step.
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, atencao);
    suporte::sairDoCampo(f);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(f.TXTFRETE->text(), "A12");
    EXPECT_EQ(f.controleComFoco(), f.TXTFRETE);
    // The total stays at zero: had the box been read as its digits, it would show 12,00.
    EXPECT_EQ(f.LBLVLTRANSPORTE->text(), "0,00");

    f.TXTFRETE->setText(QStringLiteral("10,42"));
    suporte::colar(f, QStringLiteral("TXTSEGURO"), QStringLiteral("1a"));  // onto the 0,00 shown
    // What the box holds after the paste is taken as it is. The test asks that the refusal leaves
    // it alone, not how the paste joins the text shown.
    const QString colado = f.TXTSEGURO->text();
    // leaving the box for the button, then the check of Confirmar: each refuses
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, atencao);
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, atencao);
    // One click sets off two checks, because moving to the button leaves the field first.
    suporte::clicar(f, QStringLiteral("BtConfirmar"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(f.controleComFoco(), f.TXTSEGURO);
    EXPECT_EQ(f.TXTSEGURO->text(), colado);
    EXPECT_NE(Registro::porNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")), nullptr) << "Confirmar closed the dialog";

    f.TXTSEGURO->setText(QStringLiteral("1,00"));
    suporte::sairDoCampo(f);
    // 10,42 + 1,00 gives 11,42. The freight was set without leaving its box, so the sum is made
    // from what all the boxes hold when one is left.
    EXPECT_EQ(f.LBLVLTRANSPORTE->text(), "11,42");
    EXPECT_EQ(f.VL_TOTAL, plataforma::Decimal::dePonto("11.42"));

    // twenty nines: more than the freight's column holds, refused as it stands
    f.TXTFRETE->clear();
    // TXTFRETE lets digits through whatever their number, so the size is checked only when the box
    // is left.
    suporte::digitar(f, QStringLiteral("TXTFRETE"), QStringLiteral("99999999999999999999"));
    const QString noves = f.TXTFRETE->text();
    mensagens.esperar(plataforma::regras::VALOR_INVALIDO, OK_SOMENTE | INFORMACAO, atencao);
    suporte::sairDoCampo(f);
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(f.TXTFRETE->text(), noves);
    EXPECT_EQ(f.controleComFoco(), f.TXTFRETE);
    // A refused amount does not touch the total: it keeps the last accepted sum, 11.42, instead of
    // dropping to 1.00.
    EXPECT_EQ(f.VL_TOTAL, plataforma::Decimal::dePonto("11.42"));
}

}  // namespace

namespace {

// On the installation's rows alone the sub-form names its procedure and its process: the
// lookups' "NÃO OBTIDO-STR" and "SEM PSE" never reach the user.
class FreteInstalacao : public suporte::Teste {
protected:
    // No carrier is inserted here, in contrast to FreteTela, so what the labels show comes from
    // the installation's rows.
    void SetUp() override
    {
        Teste::SetUp();
        dialogs::REGISTRAR_TELAS();
    }
};

TEST_F(FreteInstalacao, TheSubFormNamesItsProcedureAndItsProcess)
{
    using plataforma::ui::Registro;
    auto& f = static_cast<FINANCEIRO_SUBFRMFRETE&>(Registro::telaPorNome(QStringLiteral("FINANCEIRO_SUBFRMFRETE")));
    // Showing the dialog is enough to fill these labels; INICIAR_TELA is not called by the test.
    f.Show(true);
    EXPECT_EQ(f.LBLCFS->text(), "265");
    EXPECT_EQ(f.LBLSELECAO->text(), "FINANCEIRO FRETE");
    // These texts depend on the installation's rows and must change with them. LBLSEL joins the
    // code also shown in LBLPSE with its description: 1030, a hyphen, then INFORMAR FRETE.
    EXPECT_EQ(f.LBLPRC->text(), "98265");
    EXPECT_EQ(f.LBLPSE->text(), "1030");
    EXPECT_EQ(f.LBLSEL->text(), "1030-INFORMAR FRETE");
}

}  // namespace
