// The goods-in ticket's load of an order, the photos, the stage strip, the search (key kinds, the
// number field's filter, Enter) and the workflow grid's layout.

#include "DEREC_FRMFICHA_ENTRADA.h"
#include "fotos_produto.h"

#include "service/bench/bancada_fluxo.h"
#include "service/codigos.h"
#include "services/status_fluxo.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The low byte holds red, as 0xFF shows. 12648384 is 0xC0FFC0, which reads as the same light green
// in either byte order.
constexpr long long COR_VERMELHO = 0xFF;
constexpr long long COR_VERDE_CLARO = 12648384;

using Texto = ficha::OsFicha::Texto;

// The text a control shows for a member: its text, "" for Null.
QString texto(const Texto& v)
{
    // Null and a stored empty text look the same on the screen after this, so a caller that must
    // tell them apart has to test the optional itself, as codigoComTexto does.
    return v.value_or(QString());
}

// A code with its text: both empty when the code is Null.
void codigoComTexto(QLabel* codigo, QLabel* textoCodigo, const Texto& c, const Texto& t)
{
    // The code decides for both labels: with a Null code and the text "ABC" both end up empty, so
    // a description never stands without its code.
    codigo->setText(texto(c));
    textoCodigo->setText(c ? texto(t) : QString());
}

// An option button set from code, or both of its group cleared.
void escolher(Opcao* marcar, std::initializer_list<Opcao*> grupo)
{
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted
    // around each change. With marcar null, every button of the group ends unchecked.
    for (Opcao* o : grupo) {
        o->setAutoExclusive(false);
        o->setChecked(o == marcar);
        o->setAutoExclusive(true);
    }
}

}  // namespace

// Loads the order whose number stands in LBLOS and spreads it over the labels, the boxes and the
// options. Some later steps read labels filled by earlier ones, so the order of the blocks
// matters.
void DEREC_FRMFICHA_ENTRADA::MOSTRAR_DADOS()
{
    trapFicha("00012", "MOSTRAR_DADOS", [this] {
        // Without an order number there is nothing to load, and the controls stay as they are.
        if (LBLOS->text().isEmpty()) return;
        const std::optional<ficha::OsFicha> lido =
            ficha::LER_OS_FICHA_ENTRADA(plataforma::regras::inteiro(LBLOS->text()).value_or(0));
        // An order that is not found leaves before the first control is written, so no half-filled
        // ticket results.
        if (!lido) {
            RECUSAR_OS_AUSENTE();
            return;
        }
        const ficha::OsFicha& os = *lido;
        // every control takes the order's value (empty for Null), so nothing of a unit shown
        // before is shown, checked or saved with this one
        const std::pair<QLabel*, const Texto ficha::OsFicha::*> rotulos[] = {
            {LBLOS, &ficha::OsFicha::NR_OS},
            {LBLRMR, &ficha::OsFicha::RMR},
            {LBLNR_NFE, &ficha::OsFicha::NR_DF},
            {LBLCODPROD, &ficha::OsFicha::CODPROD},
            {LBLcPROD, &ficha::OsFicha::CODIGO},
            {LBLPARTN, &ficha::OsFicha::PARTN},
            {LBLTIPOEQUIPA, &ficha::OsFicha::EQP},
            {LBLNOMEPRODUTO, &ficha::OsFicha::NOME_PRODUTO},
            {LBLPN_CLIENTE, &ficha::OsFicha::PN_CLIENTE},
            {LBLCTRLINTERNO, &ficha::OsFicha::CTRL_INTERNO},
            {LBLSERIE, &ficha::OsFicha::SERIE_PECA},
            {LBLSERIAL_CLIENTE, &ficha::OsFicha::SERIAL_CLIENTE},
            {LBLDM, &ficha::OsFicha::DM},
            {LBLSITITEM, &ficha::OsFicha::SIT_ITEM},
            {LBLCRS, &ficha::OsFicha::CRS},
            {LBLCMZ, &ficha::OsFicha::CMZ},
            {LBLCLIENTE, &ficha::OsFicha::RAZAO_SOCIAL},
            {LBLIBM, &ficha::OsFicha::IBM},
            {LBLHORAENTRADA, &ficha::OsFicha::HR_EM},
            {LBLFUNCIONARIO_RCBTO, &ficha::OsFicha::USUARIO_OS},
            {LBLNRFENTRADA, &ficha::OsFicha::NRFE},
            {LBLCODCLASSPROD, &ficha::OsFicha::CLPROD},
            {LBLCODIGODEFEITO, &ficha::OsFicha::CDEF},
        };
        // Runs before the lines that read labels back: the billing flag needs LBLCMZ and the item
        // colour needs LBLSITITEM.
        for (const auto& [rotulo, membro] : rotulos) rotulo->setText(texto(os.*membro));
        // Kept in a member and not in a control. The inquiry screen allows a change only while it
        // is "E", so it must be renewed with each order loaded.
        situacaoRegistroOs = texto(os.SIT_REG_OS);
        LBLDT_NFE->setText(os.DT_DF);
        LBLDATAENTRADA->setText(os.DT_EM);
        codigoComTexto(LBLcSetor, LBLSETOR, os.cSetor, os.NOME_SETOR);
        codigoComTexto(LBLCCSP, LBLNOMECCSP, os.CCSP, os.NOME_CCSP);
        codigoComTexto(LBLCS, LBLCONTASERVICO, os.CS, os.NOME_SERVICO);
        codigoComTexto(LBLSPROD, LBLSTATUS_PRODUTO, os.S_PROD, os.SITPROD);
        codigoComTexto(LBLSITOS, LBLSTATUSOS, os.SIT_OS, os.SITOS);
        codigoComTexto(LBLSPS, LBLSTATUSMERIDANO, os.SPS, os.STATUS_MERIDANO);
        LBLTIPO_RS->setText(QStringLiteral("CLIENTE"));
        // Compares the code just written to LBLCMZ with the constant; a different code gives
        // "NÃO".
        LBLCOBRA->setText(plataforma::Codigo::lido(LBLCMZ->text()) == CMZ_COBRA_FICHA_CLIENTE ? QStringLiteral("SIM")
                                                                                              : QStringLiteral("NÃO"));

        // the ticket
        const QString tipo = texto(os.CDI_TIPO);
        // The two marks and the two options come from the same word: "BOA" puts an X in the first
        // label, empties the second and selects OPTBOA.
        LBLCDI_BOA->setText(tipo == QLatin1String("BOA") ? QStringLiteral("X") : QString());
        LBLCDI_RUIM->setText(tipo == QLatin1String("RUIM") ? QStringLiteral("X") : QString());
        // a condition not stored selects neither option
        escolher(tipo == QLatin1String("BOA")    ? OPTBOA
                 : tipo == QLatin1String("RUIM") ? OPTRUIM
                                                 : nullptr,
                 {OPTBOA, OPTRUIM});
        const std::pair<QLineEdit*, const Texto ficha::OsFicha::*> caixas[] = {
            {TXTREF, &ficha::OsFicha::CDI_REF},
            {TXTFIL, &ficha::OsFicha::CDI_FIL},
            {TXTMATRICULAIBM, &ficha::OsFicha::CDI_MATR},
            {TXTDEFEITOIBM, &ficha::OsFicha::DEFEITO_IBM},
            {TXTOBSERVENTRADA, &ficha::OsFicha::OBS_FENTRADA},
            {TXT52S, &ficha::OsFicha::IBM_52S},
            {TXTFILIALITAUTEC, &ficha::OsFicha::FILIAL_CLI},
            {TXTCLIITAUTEC, &ficha::OsFicha::CLIENTE_CLI},
            {TXTDEFEITOMENCIONADO, &ficha::OsFicha::OBS_DEFMENCIONADO},
        };
        for (const auto& [caixa, membro] : caixas) caixa->setText(texto(os.*membro));
        // Only an exact "S" ticks the box; Null or another letter unticks it, which also removes a
        // tick left by the order shown before.
        CHKRECEBIDA->setValue(texto(os.CDI_RECPCAO) == QLatin1String("S"));
        CHKDIVERGENTE->setValue(texto(os.CDI_DIVID) == QLatin1String("S"));
        const QString tdm = texto(os.TDM);
        // One letter feeds both the check boxes and the options: "I" ticks CHKINTERMITENTE and
        // selects OPTINTERMITENTE, while a value other than "S" or "I" clears all four.
        CHKINTERMITENTE->setValue(tdm == QLatin1String("I"));
        CHKSOLIDO->setValue(tdm == QLatin1String("S"));
        escolher(tdm == QLatin1String("S")   ? OPTFIXO
                 : tdm == QLatin1String("I") ? OPTINTERMITENTE
                                             : nullptr,
                 {OPTFIXO, OPTINTERMITENTE});
        CMBTIPOSERV->setTextValue(texto(os.TP_SERV));
        CMBDEFEITO->setTextValue(texto(os.NOME_DEFEITO));
        // A masked box without a value takes its own empty mask and not "". The inquiry's save
        // check compares against textoVazio to see that no delivery date was given.
        MSKDATAENTREGA->setTextValue(os.DT_PASV.value_or(MSKDATAENTREGA->textoVazio()));
        MSKBOD->setTextValue(os.BOD.value_or(MSKBOD->textoVazio()));
        MSKLCD->setTextValue(os.LCD.value_or(MSKLCD->textoVazio()));
        // the new serials are typed by the clerk; the checklist is answered anew
        TXTSERIE->clear();
        TXTSERIAL_CLIENTE->clear();
        for (Combo* c : CMBE) c->Clear();

        const QString item = LBLSITITEM->text();
        if (item == QLatin1String("DIVERGENTE")) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (item == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);

        // days since the invoice came in (today when it has no date)
        LBLDIAS->setText(QString::number(os.DIAS_DESDE_NF));
        // The strip is drawn from LBLSPS and LBLSTATUSMERIDANO, so this has to follow the
        // codigoComTexto call that fills them.
        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
    });
}

void DEREC_FRMFICHA_ENTRADA::MOSTRAR_STATUS()
{
    // A stage code that does not read as a whole number is passed on as 0.
    services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO,
                                   plataforma::regras::inteiro(LBLSPS->text()).value_or(0));
}

void DEREC_FRMFICHA_ENTRADA::MOSTRAR_FOTO()
{
    trapFicha("00026", "MOSTRAR_FOTO", [this] {
        // The product is taken from LBLCODPROD, so the order has to be loaded before its photos
        // are asked for.
        MOSTRAR_FOTOS_PRODUTO(LBLCODPROD->text(), *PCTPRODUTO, *PCTPRODUTOA);
        TABGERAL->setTabVisible(ABA_FOTO, true);
        FRAFOTO->setVisible(true);
    });
}

// ---------------------------------------------------------------------------------------------
// The search

void DEREC_FRMFICHA_ENTRADA::escolherModo(const char* ctrl, const char* ajuda, const char* legenda, long long cor)
{
    // Switches the search to one kind of key. The caption written to LBLMOSTRAOS is more than
    // display: modoNumero derives the kind from it, so a caption changed here must still be known
    // to MODO_DA_LEGENDA.
    LBLCTRL->setText(QString::fromLatin1(ctrl));
    // A null help text leaves the help line as it was.
    if (ajuda) LBLAJUDA->setText(QString::fromUtf8(ajuda));
    LBLMOSTRAOS->setText(QString::fromUtf8(legenda));
    LBLMOSTRAOS->setBackColor(cor);
    TXTNUMERO->setVisible(true);
    // Emptied so that a number typed for one kind of key is not searched as another.
    TXTNUMERO->clear();
    if (acao() != QLatin1String("INICIAR")) SetFocus(TXTNUMERO);
}

void DEREC_FRMFICHA_ENTRADA::OPTSERIE_Click()
{
    trapFicha("00033", "OPTSERIE_Click", [this] {
        escolherModo("SERIE", "INFORME O NUMERO DE SERIE DO PRODUTO E TECLE ENTER", "NUMERO DE SERIE", 16777152);
    });
}

void DEREC_FRMFICHA_ENTRADA::OPTCTRLI_Click()
{
    trapFicha("00034", "OPTCTRLI_Click", [this] {
        escolherModo("CTRLI", "INFORME O NUMERO DO CTRL INTERNO PXXXXXX , TECLE ENTER", "CONTROLE INTERNO", 12648384);
    });
}

void DEREC_FRMFICHA_ENTRADA::OPTOS_Click()
{
    trapFicha("00035", "OPTOS_Click", [this] {
        escolherModo("OS", "INFORME O NUMERO DA ORDEM DE SERVIÇO E E TECLE ENTER", "ORDEM DE SERVIÇO", 12648447);
    });
}

ModoNumero DEREC_FRMFICHA_ENTRADA::modoNumero() const
{
    return MODO_DA_LEGENDA(LBLMOSTRAOS->text());
}

void DEREC_FRMFICHA_ENTRADA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trapFicha("00036", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        // KeyAscii is captured by reference so that the filter can change the key the caller goes
        // on with. A true result starts the search.
        if (FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, modoNumero())) pesquisar();
    });
}

void DEREC_FRMFICHA_ENTRADA::pesquisar()
{
    // numeroDigitado and not TXTNUMERO is asked, because the inquiry screen takes a serial from
    // another box.
    if (!NUMERO_INFORMADO(numeroDigitado(), modoNumero())) return;
    escolherRegistro([this] { CONSISTE(); });
}

void DEREC_FRMFICHA_ENTRADA::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trapFicha("00041", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS, fluxoTodoAEsquerda); });
}

}  // namespace service
