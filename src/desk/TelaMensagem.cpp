/*
 * Holds what two message screens share: their start, the entries of a new contact, the limit on
 * long texts and the display of a refused check. A derived screen creates its controls first,
 * since the methods here use TABGERAL, LBLFORMULARIO and the contact's entries without testing
 * them. carregarComo then records the opening state in globals and hands control to the state
 * "INICIAR". recusar works with any page layout, as it finds the control's page by ancestry and
 * not by a fixed index.
 */
#include "TelaMensagem.h"

#include "comum.h"
#include "correio.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

using namespace plataforma::ui;

namespace desk {

void TelaMensagem::carregarComo(const QString& nome)
{
    posicionar(0, 0, 12000, 9000);
    // Context and process are copied before irPara, so the copies hold the opening values even if
    // a later state changes the originals.
    G_CONTEXTO_RECEBIDO = G_CONTEXTO;
    G_PROCESSO_SALVO = G_PROCESSO;
    G_FORM_ATUAL = nome;
    LBLFORMULARIO->setText(G_FORM_ATUAL);
    irPara("INICIAR");
}

// Fills the pointers that mostrarUfDddDaCidade and limparContatoNovo use, so it has to run before
// either.
void TelaMensagem::criarContatoNovo(QWidget* pai, const LegendasContato& nomes)
{
    tabela<Rotulo>(pai, {{nullptr, nomes.contato, 120, 330, 1500, 285, "CONTATO .:"},
                         {nullptr, nomes.cep, 120, 750, 1500, 285, "CEP .:"},
                         {nullptr, "LBLMENDERECO_NOVO", 3100, 750, 1200, 285, "ENDEREÇO .:"},
                         {nullptr, "LBLMNUMERO_NOVO", 9500, 750, 500, 285, "Nº .:"},
                         {nullptr, "LBLMCOMPLEMENTO", 120, 1170, 1500, 285, "COMPL .:"},
                         {nullptr, "LBLMBAIRRO_NOVO", 4800, 1170, 1000, 285, "BAIRRO .:"},
                         {nullptr, "LBLMUF", 5800, 1590, 600, 285, "UF .:"},
                         {&LBLUF, "LBLUF", 6480, 1590, 800, 285},
                         {nullptr, "LBLMDDD", 7400, 1590, 700, 285, "DDD .:"},
                         {nullptr, nomes.fone, 120, 2010, 1500, 285, "FONE .:"},
                         {nullptr, nomes.fax, 3100, 2010, 700, 285, "FAX .:"},
                         {nullptr, "LBLMCEL", 5300, 2010, 1100, 285, "CELULAR .:"},
                         {nullptr, "LBLMEMAIL_NOVO", 7900, 2010, 900, 285, "E-MAIL .:"}});
    tabela<CaixaTexto>(pai, {{&TXTCONTATO, "TXTCONTATO", 1680, 300, 6000, 315},
                             {&TXTENDERECO, "TXTENDERECO", 4380, 720, 5000, 315},
                             {&TXTNUMERO, "TXTNUMERO", 10060, 720, 1300, 315},
                             {&TXTCOMPLEMENTO, "TXTCOMPLEMENTO", 1680, 1140, 3000, 315},
                             {&TXTBAIRRO, "TXTBAIRRO", 5880, 1140, 5480, 315},
                             {&TXTDDD, "TXTDDD", 8160, 1560, 700, 315},
                             {&TXTEMail, "TXTEMail", 8860, 1980, 2500, 315}});
    tabela<Combo>(pai, {{&CMBCIDADE, "CMBCIDADE", 1680, 1560, 4000, 315}});
    tabela<MascaraEdicao>(pai, {{&MSKCEP, "MSKCEP", 1680, 720, 1300, 315},
                                {&MSKTEL, "MSKTEL", 1680, 1980, 1300, 315},
                                {&MSKFAX, "MSKFAX", 3860, 1980, 1300, 315},
                                {&MSKCEL, "MSKCEL", 6480, 1980, 1300, 315}});
    MSKCEP->setMaskValue(QStringLiteral("#####-###"));
    for (MascaraEdicao* m : {MSKTEL, MSKFAX, MSKCEL}) m->setMaskValue(u(MASCARA_TEL));
    // stored texts: no more than their columns hold
    for (CaixaTexto* c : {TXTCONTATO, TXTENDERECO, TXTNUMERO, TXTCOMPLEMENTO, TXTBAIRRO, TXTDDD, TXTEMail})
        c->setMaxLength(LIMITE_VARCHAR);
}

void TelaMensagem::mostrarUfDddDaCidade()
{
    const auto cidade = BUSCAR_UF_DDD_CIDADE(CMBCIDADE->text());
    if (!cidade) return;
    // A null column leaves its field as it was, including an area code already typed.
    if (!cidade->UF.ehNulo()) LBLUF->setText(cidade->UF.texto());
    if (!cidade->DDD.ehNulo()) TXTDDD->setText(cidade->DDD.texto());
}

void TelaMensagem::limparContatoNovo()
{
    for (CaixaTexto* c : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO}) c->clear();
    // Only the text is emptied: clear() on a Qt combo box would remove the list of cities too.
    CMBCIDADE->setTextValue(QString());
    LBLUF->clear();
    for (MascaraEdicao* m : {MSKCEP, MSKTEL, MSKFAX, MSKCEL}) esvaziarMascara(m);
}

void TelaMensagem::limitarAoTexto(CaixaTextoMultilinha* caixa)
{
    caixa->setLimiteDigitacao(LIMITE_TEXTO);
    caixa->Change = [caixa] {
        // Once cut, the text no longer exceeds the limit, so a Change raised by setTextValue stops
        // here.
        if (caixa->text().size() > LIMITE_TEXTO) caixa->setTextValue(caixa->text().left(LIMITE_TEXTO));
    };
}

void TelaMensagem::recusar(const QString& texto, int estilo, const QString& titulo, QWidget* controle)
{
    mensagem(texto, estilo, titulo);
    // a control on a page out of sight: its page (and its frames) come forward first
    for (int aba = 0; aba < TABGERAL->Tabs(); ++aba) {
        // A control outside TABGERAL matches no page and just gets the focus. For one inside, the
        // tab is made visible before it is selected, and the hidden frames around the control are
        // shown before SetFocus, because Qt gives no focus to a widget that is out of sight.
        if (!TABGERAL->pagina(aba)->isAncestorOf(controle)) continue;
        TABGERAL->setTabVisible(aba, true);
        for (QWidget* w = controle->parentWidget(); w && w != TABGERAL->pagina(aba); w = w->parentWidget()) w->show();
        TABGERAL->setTab(aba);
    }
    SetFocus(controle);
    G_VER = QStringLiteral("VER");
}

}  // namespace desk
