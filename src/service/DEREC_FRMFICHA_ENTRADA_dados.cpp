// The goods-in ticket's load of an order, the photos, the stage strip, the search (key kinds, the
// number field's filter, Enter) and the workflow grid's layout.

#include "DEREC_FRMFICHA_ENTRADA.h"
#include "fotos_produto.h"

#include "bancada_fluxo.h"
#include "services/status_fluxo.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "services/interno.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Colour numbers keep red in the lowest byte, so 0xFF is pure red and not blue.
constexpr long long COR_VERMELHO = 0xFF;
constexpr long long COR_VERDE_CLARO = 12648384;

// The text a control shows for a column: its text, "" for Null.
QString texto(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto();
}

// A code with its text: both empty when the code is Null.
void codigoComTexto(QLabel* codigo, QLabel* textoCodigo, const Valor& c, const Valor& t)
{
    codigo->setText(texto(c));
    textoCodigo->setText(c.ehNulo() ? QString() : texto(t));
}

// An option button set from code, or both of its group cleared.
void escolher(Opcao* marcar, std::initializer_list<Opcao*> grupo)
{
    for (Opcao* o : grupo) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so
        // exclusivity is lifted for the change and restored after it. With marcar null the whole
        // group ends unchecked.
        o->setAutoExclusive(false);
        o->setChecked(o == marcar);
        o->setAutoExclusive(true);
    }
}

}  // namespace

// Fills the ticket from the order whose number is in LBLOS; an empty number leaves the screen as
// it is. When no order is found it warns and sets G_VER to "VER", the same flag pesquisar() tests
// before going on.
void DEREC_FRMFICHA_ENTRADA::MOSTRAR_DADOS()
{
    trapFicha("00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        // A text that does not read as a whole number is looked up as order 0.
        const db::Recordset rs =
            ficha::CARREGAR_OS_FICHA_ENTRADA(plataforma::regras::inteiro(LBLOS->text()).value_or(0));
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }
        // every control takes the order's value (empty for Null), so nothing of a unit shown
        // before is shown, checked or saved with this one
        const std::pair<QLabel*, const char*> rotulos[] = {
            {LBLOS, "NR_OS"},          {LBLRMR, "RMR"},
            {LBLNR_NFE, "NR_DF"},      {LBLCODPROD, "CODPROD"},
            {LBLcPROD, "CODIGO"},      {LBLPARTN, "PARTN"},
            {LBLTIPOEQUIPA, "EQP"},    {LBLNOMEPRODUTO, "NOME_PRODUTO"},
            {LBLPN_CLIENTE, "PN_CLIENTE"}, {LBLCTRLINTERNO, "CTRL_INTERNO"},
            {LBLSERIE, "SERIE_PECA"},  {LBLSERIAL_CLIENTE, "SERIAL_CLIENTE"},
            {LBLDM, "DM"},             {LBLSITITEM, "SIT_ITEM"},
            {LBLCRS, "CRS"},           {LBLCMZ, "CMZ"},
            {LBLCLIENTE, "RAZAO_SOCIAL"}, {LBLIBM, "IBM"},
            {LBLHORAENTRADA, "HR_EM"}, {LBLFUNCIONARIO_RCBTO, "USUARIO_OS"},
            {LBLNRFENTRADA, "NRFE"},   {LBLCODCLASSPROD, "CLPROD"},
            {LBLCODIGODEFEITO, "CDEF"},
        };
        // This loop has to run before the steps below, which read LBLCMZ, LBLSITITEM and LBLSPS
        // back from the labels and not from the recordset.
        for (const auto& [rotulo, coluna] : rotulos) rotulo->setText(texto(rs[QString::fromLatin1(coluna)]));
        situacaoRegistroOs = texto(rs["SIT_REG_OS"]);
        LBLDT_NFE->setText(services::portoes::textoData(rs["DT_DF"]));
        LBLDATAENTRADA->setText(services::portoes::textoData(rs["DT_EM"]));
        codigoComTexto(LBLcSetor, LBLSETOR, rs["cSetor"], rs["NOME_SETOR"]);
        codigoComTexto(LBLCCSP, LBLNOMECCSP, rs["CCSP"], rs["NOME_CCSP"]);
        codigoComTexto(LBLCS, LBLCONTASERVICO, rs["CS"], rs["NOME_SERVICO"]);
        codigoComTexto(LBLSPROD, LBLSTATUS_PRODUTO, rs["S_PROD"], rs["SITPROD"]);
        codigoComTexto(LBLSITOS, LBLSTATUSOS, rs["SIT_OS"], rs["SITOS"]);
        codigoComTexto(LBLSPS, LBLSTATUSMERIDANO, rs["SPS"], rs["STATUS_MERIDANO"]);
        LBLTIPO_RS->setText(QStringLiteral("CLIENTE"));
        // Only a CMZ that reads as the number 1 gives "SIM"; an empty or unreadable one gives
        // "NÃO".
        LBLCOBRA->setText(plataforma::regras::inteiro(LBLCMZ->text()) == 1 ? QStringLiteral("SIM")
                                                                                  : QStringLiteral("NÃO"));

        // the ticket
        const QString tipo = texto(rs["CDI_TIPO"]);
        LBLCDI_BOA->setText(tipo == QLatin1String("BOA") ? QStringLiteral("X") : QString());
        LBLCDI_RUIM->setText(tipo == QLatin1String("RUIM") ? QStringLiteral("X") : QString());
        // OPTRUIM is the fallback of this pair: a blank type leaves both X labels empty and still
        // checks OPTRUIM. The TDM pair further down can end with neither button checked.
        escolher(tipo == QLatin1String("BOA") ? OPTBOA : OPTRUIM, {OPTBOA, OPTRUIM});
        const std::pair<QLineEdit*, const char*> caixas[] = {
            {TXTREF, "CDI_REF"},           {TXTFIL, "CDI_FIL"},
            {TXTMATRICULAIBM, "CDI_MATR"}, {TXTDEFEITOIBM, "DEFEITO_IBM"},
            {TXTOBSERVENTRADA, "OBS_FENTRADA"}, {TXT52S, "IBM_52S"},
            {TXTFILIALITAUTEC, "FILIAL_CLI"}, {TXTCLIITAUTEC, "CLIENTE_CLI"},
            {TXTDEFEITOMENCIONADO, "OBS_DEFMENCIONADO"},
        };
        for (const auto& [caixa, coluna] : caixas) caixa->setText(texto(rs[QString::fromLatin1(coluna)]));
        CHKRECEBIDA->setValue(texto(rs["CDI_RECPCAO"]) == QLatin1String("S"));
        CHKDIVERGENTE->setValue(texto(rs["CDI_DIVID"]) == QLatin1String("S"));
        const QString tdm = texto(rs["TDM"]);
        CHKINTERMITENTE->setValue(tdm == QLatin1String("I"));
        CHKSOLIDO->setValue(tdm == QLatin1String("S"));
        // "S" checks OPTFIXO, "I" checks OPTINTERMITENTE, and any other value, Null included,
        // passes nullptr and clears both.
        escolher(tdm == QLatin1String("S") ? OPTFIXO : tdm == QLatin1String("I") ? OPTINTERMITENTE : nullptr,
                 {OPTFIXO, OPTINTERMITENTE});
        CMBTIPOSERV->setTextValue(texto(rs["TP_SERV"]));
        CMBDEFEITO->setTextValue(texto(rs["NOME_DEFEITO"]));
        // A masked box is emptied with its own blank mask text, so a Null date looks like one
        // never typed. MSKBOD and MSKLCD follow the same rule.
        MSKDATAENTREGA->setTextValue(rs["DT_PASV"].ehNulo() ? MSKDATAENTREGA->textoVazio()
                                                            : services::portoes::textoData(rs["DT_PASV"]));
        MSKBOD->setTextValue(rs["BOD"].ehNulo() ? MSKBOD->textoVazio() : texto(rs["BOD"]));
        MSKLCD->setTextValue(rs["LCD"].ehNulo() ? MSKLCD->textoVazio() : texto(rs["LCD"]));
        // the new serials are typed by the clerk; the checklist is answered anew
        TXTSERIE->clear();
        TXTSERIAL_CLIENTE->clear();
        for (Combo* c : CMBE) c->Clear();

        const QString item = LBLSITITEM->text();
        if (item == QLatin1String("DIVERGENTE")) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (item == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);

        // days since the invoice came in (today when it has no date)
        LBLDIAS->setText(QString::number(
            services::portoes::diasDesde(rs["DT_DF"], plataforma::regras::hoje()).value_or(0)));
        // Kept to the end because MOSTRAR_STATUS() takes the code from LBLSPS and works on the
        // status label filled above; an order without a code does not touch the strip.
        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
    });
}

// Has no trap of its own: when MOSTRAR_DADOS() calls it, it runs inside that method's trap, under
// code 00012. An unreadable code is passed on as 0.
void DEREC_FRMFICHA_ENTRADA::MOSTRAR_STATUS()
{
    services::MOSTRAR_FAIXA_STATUS(LBLMS, LBLSTATUSPARADO, *LBLSTATUSMERIDANO,
                        plataforma::regras::inteiro(LBLSPS->text()).value_or(0));
}

// Takes the product from LBLCODPROD, so an order must have been loaded first. The pictures are
// filled before the tab and the frame are made visible.
void DEREC_FRMFICHA_ENTRADA::MOSTRAR_FOTO()
{
    trapFicha("00026", "MOSTRAR_FOTO", [this] {
        MOSTRAR_FOTOS_PRODUTO(LBLCODPROD->text(), *PCTPRODUTO, *PCTPRODUTOA);
        TABGERAL->setTabVisible(ABA_FOTO, true);
        FRAFOTO->setVisible(true);
    });
}

// ---------------------------------------------------------------------------------------------
// The search

void DEREC_FRMFICHA_ENTRADA::escolherModo(const char* ctrl, const char* ajuda, const char* legenda, long long cor)
{
    LBLCTRL->setText(QString::fromLatin1(ctrl));
    // A null ajuda keeps the help text already on screen.
    if (ajuda) LBLAJUDA->setText(QString::fromUtf8(ajuda));
    // This caption is also the search state: modoNumero() recognises the key kind by comparing its
    // text. A caption reworded in one of the option handlers must be reworded there too, or the
    // mode falls to OUTRO.
    LBLMOSTRAOS->setText(QString::fromUtf8(legenda));
    LBLMOSTRAOS->setBackColor(cor);
    TXTNUMERO->setVisible(true);
    // Emptied at each change of key kind, so a number typed as a serial is not searched as an
    // order.
    TXTNUMERO->clear();
    // While the screen is at its "INICIAR" step the focus is left where it is.
    if (acao() != QLatin1String("INICIAR")) SetFocus(TXTNUMERO);
}

// The three option handlers differ in the key, help, caption and colour they pass; the work is in
// escolherModo().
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

// Derives the key kind from the caption that escolherModo() last wrote, so no separate field has
// to be kept in step with the screen.
ModoNumero DEREC_FRMFICHA_ENTRADA::modoNumero() const
{
    const QString legenda = LBLMOSTRAOS->text();
    // The accented caption needs QStringLiteral; a QLatin1String would read its UTF-8 bytes as
    // separate characters and not match.
    if (legenda == QStringLiteral("ORDEM DE SERVIÇO")) return ModoNumero::OS;
    if (legenda == QLatin1String("CONTROLE INTERNO")) return ModoNumero::CTRLI;
    if (legenda == QLatin1String("NUMERO DE SERIE")) return ModoNumero::SERIE;
    return ModoNumero::OUTRO;
}

void DEREC_FRMFICHA_ENTRADA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // KeyAscii is captured by reference so that a change the filter makes to the key reaches the
    // caller.
    trapFicha("00036", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        // The search starts when the filter returns true; which keys it lets through depends on
        // the mode read from the caption at that moment.
        if (FILTRAR_TECLA_NUMERO(KeyAscii, CONTADOR_P, modoNumero())) pesquisar();
    });
}

// Checks for an empty number before anything changes, so a bare Enter gives a warning and leaves
// LBLPROCESSO alone. After that CONSISTE() decides through G_VER whether the screen is started
// with the order.
void DEREC_FRMFICHA_ENTRADA::pesquisar()
{
    if (numeroDigitado().isEmpty()) {
        AVISAR_NUMERO_AUSENTE(modoNumero());
        return;
    }
    // Set before CONSISTE() and INICIAR_TELA() so that both run with the "SEL" step in place.
    LBLPROCESSO->setText(QStringLiteral("SEL"));
    CONSISTE();
    if (G_VER != QLatin1String("VER")) INICIAR_TELA();
}

void DEREC_FRMFICHA_ENTRADA::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trapFicha("00041", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] { AJUSTAR_GRADE_FLUXO_TRABALHO(*GRIDDADOS); });
}

}  // namespace service
