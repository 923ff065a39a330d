/*
 * Answers the freight dialog's questions from the texts it hands over; the carrier look-up is the
 * only part that queries the database. Label texts become numbers through CODIGO_FRETE, on which
 * both modality rules rest, and amount texts become decimals through lerValor, which the total and
 * the check of a typed amount share. The key rules return a verdict for the dialog to apply. The
 * context and trap tables are built once and handed out by reference, so pointers and references
 * to their rows stay valid.
 */
#include "frete.h"

#include "services/codigos.h"
#include "services/meridano.h"
#include "services/conversoes.h"

#include "platform/db.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <QRegularExpression>

#include <stdexcept>
#include <string>

namespace dialogs {

using plataforma::Decimal;
using plataforma::db::Recordset;

const std::vector<ChamadorFrete>& CHAMADORES_FRETE()
{
    // Two contexts address the same screen and differ in mostraCodigo, so a row is found by its
    // context and not by its screen.
    static const std::vector<ChamadorFrete> linhas = {
        {"CTRL EPF -ENVIO", "CTRLEPROD_FRMCTRLEPF_ENVIO", true, true, true},
        {"FATLOG-RMX-SERV", "FATLOG_FRMFATSERV_RMX", true, true, false},
        {"RMX-CTRLEPROD", "FATLOG_FRMFATSERV_RMX", true, true, true},
        {"REMESSA CTRLEPF", "CTRLEPROD_FRMCTRLEPF_REMESSA", false, false, false},
    };
    return linhas;
}

const ChamadorFrete* CHAMADOR_FRETE(const QString& contexto)
{
    for (const ChamadorFrete& c : CHAMADORES_FRETE())
        if (contexto == QString::fromUtf8(c.contexto)) return &c;
    return nullptr;
}

std::optional<TransportadoraFrete> BUSCAR_TRANSPORTADORA_FRETE(const QString& RAZAO_SOCIAL)
{
    // A Null SIT_REG counts as 'E', so a carrier without a status is found too.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT CRS, FFRETE FROM SIS_RS_TRANSPORTADORA "
                                                   "WHERE RAZAO_SOCIAL = ? AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1"),
                                    {RAZAO_SOCIAL});
    if (rs.eof()) return std::nullopt;
    TransportadoraFrete t;
    t.CRS = rs["CRS"].textoBruto();
    // A Null setting stays an empty optional, which the caller can tell from a setting stored as
    // empty text.
    if (!rs["FFRETE"].ehNulo()) t.FFRETE = rs["FFRETE"].textoBruto();
    return t;
}

std::optional<long long> CODIGO_FRETE(const QString& rotulo)
{
    return plataforma::regras::inteiro(rotulo);
}

bool FRETE_ENTRE_TRANSPORTADORA_E_CLIENTE(const QString& LBLMODFRETE, const QString& LBLcFRETE)
{
    const auto modalidade = CODIGO_FRETE(LBLMODFRETE);
    const auto pagador = CODIGO_FRETE(LBLcFRETE);
    // A payer label that is empty or no number counts as a payer other than 5: "1" with "" gives
    // true, "1" with "5" false, and a modality other than 1 false.
    return modalidade && *modalidade == services::MODFRETE_DESTINATARIO.valor() &&
           !(pagador && *pagador == services::FRETE_TRANSPORTADORA.valor());
}

std::optional<QString> EXPLICAR_MODALIDADE(const QString& LBLMODFRETE, const QString& LBLcFRETE)
{
    const auto modalidade = CODIGO_FRETE(LBLMODFRETE);
    if (!modalidade) return std::nullopt;
    if (*modalidade == services::MODFRETE_EMITENTE.valor())
        return QStringLiteral(
            "0-POR CONTA DO EMITENTE  - NESTE TIPO DE OPERAÇÃO A EMPRESA PAGA O TRANSPORTE DA "
            "MERCADORIA ATE O CLIENTE");
    if (*modalidade != services::MODFRETE_DESTINATARIO.valor()) return std::nullopt;
    // Only modality 1 is left at this point, so a false answer here can only mean payer 5.
    if (!FRETE_ENTRE_TRANSPORTADORA_E_CLIENTE(LBLMODFRETE, LBLcFRETE))
        return QStringLiteral(
            "1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O VALOR DO TRANSPORTE E INCLUSO NA "
            "NOTA FISCAL");
    return QStringLiteral(
        "1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O TRANSPORTE DA MERCADORIA E POR "
        "CONTA DO CLIENTE E O ACERTO DO TRANSPORTE E FEITO ENTRE TRANSPORTADORA E CLIENTE");
}

namespace {

Decimal lerValor(const QString& texto)
{
    // An empty box is 0 without asking the conversion, which otherwise works on a copy so that the
    // caller's text stays as it was.
    if (texto.isEmpty()) return Decimal();
    QString t = texto;
    return services::CONVERTER_MOEDA_NUMERO(t);
}

QString moeda(const Decimal& v)
{
    return plataforma::texto::formatar(v, QStringLiteral("##,###,##0.00"));
}

constexpr int ENTER = 13;
constexpr int VIRGULA = 44;

bool digitoOuVirgula(int tecla)
{
    return tecla == VIRGULA || (tecla >= '0' && tecla <= '9');
}

}  // namespace

ValoresFrete CALCULAR_VALORES_FRETE(const QString& frete, const QString& segurado, const QString& seguro,
                                    const QString& entrega)
{
    ValoresFrete v;
    v.VL_FRETE = lerValor(frete);
    v.VL_SEGURADO = lerValor(segurado);
    v.VL_SEGURO = lerValor(seguro);
    v.VL_ENTREGA = lerValor(entrega);
    // With 100 freight, 5000 insured value, 20 insurance and 10 delivery the total is 130. The
    // decimals are added, not the formatted texts, so rounding for display does not enter the sum.
    v.VL_TOTAL = v.VL_FRETE + v.VL_SEGURO + v.VL_ENTREGA;
    v.TXTFRETE = moeda(v.VL_FRETE);
    v.TXTSEGURADO = moeda(v.VL_SEGURADO);
    v.TXTSEGURO = moeda(v.VL_SEGURO);
    v.TXTENTREGA = moeda(v.VL_ENTREGA);
    v.LBLVLTRANSPORTE = moeda(v.VL_TOTAL);
    return v;
}

namespace {

// What the reading of an amount box may hold: digits and commas as the keys let in (read as the
// digits typed, in cents), or a paste of an amount in the Brazilian form ("." grouping thousands
// in threes, one "," before the cents).
bool formaDoValorFrete(const QString& t)
{
    bool algarismo = false, outro = false;
    for (const QChar c : t) {
        // Digits and commas alone are accepted in any order, so "1234,56" passes; a lone "," has
        // no digit and goes on to the pattern, which refuses it.
        if (c >= u'0' && c <= u'9') algarismo = true;
        else if (c != u',') outro = true;
    }
    if (algarismo && !outro) return true;
    // "1.234,56" matches; "12.34" and "1234.567" do not, since the first group holds at most three
    // digits and each point must bring exactly three.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]+)?$"));
    return forma.match(t).hasMatch();
}

}  // namespace

bool VALOR_FRETE_LEGIVEL(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    // longer than any amount a freight column holds
    if (t.size() > 30 || !formaDoValorFrete(t)) return false;
    // what it reads as is an amount the amounts' columns hold (vFrete: DECIMAL(19,4)), by the
    // typed-amount rule of every money box
    return plataforma::regras::valorDigitado(moeda(lerValor(t)), plataforma::regras::colunaDecimal(19, 4))
        .has_value();
}

TeclaValor TECLA_FRETE(const QString& texto, int tecla, int& virgulas)
{
    // The first key into an empty box passes whatever it is and restarts the count; a comma typed
    // there is not counted.
    if (texto.isEmpty()) {
        virgulas = 0;
        return {};
    }
    if (tecla == VIRGULA) ++virgulas;
    // Tested after the current key is counted: with one comma counted, the next makes 2 and
    // empties the box. The count stays there until a call finds the box empty and sets it back to
    // 0.
    if (virgulas >= 2) return {DestinoTecla::VirgulaDupla, true};
    if (tecla == ENTER) return {DestinoTecla::Enter, false};
    return {digitoOuVirgula(tecla) ? DestinoTecla::Passa : DestinoTecla::Descarta, false};
}

TeclaValor TECLA_VALOR(const QString& texto, int tecla)
{
    if (texto.isEmpty()) return {};
    // The flag goes with each verdict below, so the box is emptied for a digit, for Enter and for
    // a discarded key alike.
    const bool esvaziar = texto == QLatin1String(",") || texto == QLatin1String(",,");
    if (tecla == ENTER) return {DestinoTecla::Enter, esvaziar};
    return {digitoOuVirgula(tecla) ? DestinoTecla::Passa : DestinoTecla::Descarta, esvaziar};
}

const std::vector<ArmadilhaFrete>& ARMADILHAS_FRETE()
{
    // The stored names are data apart from the look-up names: some end in a blank and some differ
    // from the procedure, so neither column can be derived from the other. F-0265-00004 and
    // F-0265-00005 occur twice, so a code does not identify a procedure.
    static const std::vector<ArmadilhaFrete> linhas = {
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
    return linhas;
}

const ArmadilhaFrete& ARMADILHA_FRETE(const char* procedimento)
{
    for (const ArmadilhaFrete& a : ARMADILHAS_FRETE())
        if (qstrcmp(a.procedimento, procedimento) == 0) return a;
    // Reached when no row matched exactly, case included; a procedure that reports through this
    // table needs its row there first.
    throw std::logic_error(std::string("freight dialog procedure without a trap: ") + procedimento);
}

}  // namespace dialogs
