// The internal mail's sender and contact address, and the party search.

#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "processo/linhas.h"
#include "services/grades.h"
#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmcorreio;

// ---------------------------------------------------------------------------------------------
// Sender and contact address

void SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click()
{
    // Turns the chosen sender type into its code, keeps the code in LBLIDtREMT and opens the page
    // where the user goes on: the text for a user, the party search for a party, the contact form
    // for a contact. With a code outside these three only LBLIDtREMT changes.
    trap("S-0111-00036", "CMBTIPO_REMETENTE_Click ", [this] {
        // With no text there is no type to look up, so the earlier code and pages stay.
        if (CMBTIPO_REMETENTE->text().isEmpty()) return;
        const long long tipo =
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_REMETENTE, "sis_correio_idremetente", "TIPO_REMETENTE", "IDtREMT");
        LBLIDtREMT->setText(QString::number(tipo));
        if (tipo == REMETENTE_USUARIO.valor()) {
            mostrarAba(TABGERAL, 2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            TABGERAL->setTab(2);
        } else if (tipo == REMETENTE_RAZAO.valor()) {
            // The text page is prepared along with the party page, although page 1 is the one
            // opened; the user reaches the text after picking the party.
            mostrarAba(TABGERAL, 2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            mostrarAba(TABGERAL, 1, {FRARAZAOSOCIAL, FRAOPCSTRAZAO});
            // Emptied before filling, or a second pass through here would list every type twice.
            CMBTIPORAZAO->Clear();
            for (const QString& t : TIPOS_RAZAO_PESQUISA()) CMBTIPORAZAO->AddItem(t);
            // No type is preselected, so LBLIDtRS is not written until the user picks one.
            CMBTIPORAZAO->setListIndex(-1);
            SELECIONAR_OPCAO_PESQUISA();
            TABGERAL->setTab(1);
        } else if (tipo == REMETENTE_CONTATO.valor()) {
            // The list of cities is filled before the contact page comes into view.
            services::CARREGAR_COMBO_TABELA(*CMBCIDADE, "ZTR_CIDADE", "CIDADE");
            mostrarAba(TABGERAL, 2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
            mostrarAba(TABGERAL, 4, {FRACONTATO});
            TABGERAL->setTab(4);
        }
    });
}

void SIS_FRMCORREIO::CMBCIDADE_Click()
{
    trap("S-0111-00028", "CMBCIDADE_Click", [this] { mostrarUfDddDaCidade(); });
}

void SIS_FRMCORREIO::MSKCEP_KeyPress(int& KeyAscii)
{
    trap("S-0111-00032", "MSKCEP_KeyPress", [this, &KeyAscii] {
        // Only Enter starts the lookup; other keys go on to the field untouched.
        if (KeyAscii != 13) return;
        // These globals are set on every Enter, even when the lookup then finds no address.
        G_CONTEXTO = QStringLiteral("CORREIO");
        G_CEP = MSKCEP->text();
        // the shared lookup; an unknown or empty code keeps the address as typed
        if (const auto e =
                services::BUSCAR_ENDERECO_CEP(MSKCEP->text() == MSKCEP->textoVazio() ? QString() : MSKCEP->text())) {
            TXTENDERECO->setText(e->ENDERECO);
            TXTBAIRRO->setText(e->BAIRRO);
            CMBCIDADE->setTextValue(e->CIDADE);
            // Written after the city, so that the state and area code of the address found prevail
            // over whatever the change of city puts there.
            LBLUF->setText(e->UF);
            // An address without an area code keeps the one already in the field.
            if (!e->DDD.isEmpty()) TXTDDD->setText(e->DDD);
            LBLIDcep->setText(e->IDcep.texto());
        }
        // Runs with or without an address found: the lookup brings no house number, so the user
        // has to type it in either case.
        TXTNUMERO->setEnabled(true);
        SetFocus(TXTNUMERO);
    });
}

// Undoes the choice of a recipient and offers the list again.
void SIS_FRMCORREIO::LBLDESTINATARIO_Click()
{
    trap("S-0111-00032", "LBLDESTINATARIO_Click", [this] {
        // The name, the list's text and LBLCUS are emptied together, so that LBLCUS does not
        // outlast the name it stands beside.
        LBLDESTINATARIO->clear();
        CMBDESTINATARIO->setTextValue(QString());
        LBLCUS->clear();
        // The two frames lie on the same spot, so one is hidden as the other is shown.
        FRAUSUARIO_SEL->hide();
        FRAUSUARIO->show();
        FRAANOTAR_MSG->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The party search

void SIS_FRMCORREIO::CMBTIPORAZAO_Click()
{
    trap("P029049", "CMBTIPORAZAO_Click", [this] {
        if (CMBTIPORAZAO->text().isEmpty()) return;
        // The code is kept for MOSTRAR_RAZAO, which reads the party with it. The search itself
        // filters by the text of the list, not by this code.
        LBLIDtRS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPORAZAO, "SIS_RS_IDTIPO", "TIPO_RS", "IDtRS")));
    });
}

// Puts the search panel in the state of the chosen option: everything that may overlap is hidden,
// the result grid is reset, and one input frame is shown. It also serves to bring the panel back
// after MOSTRAR_RAZAO has hidden it.
void SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA()
{
    trap("P029053", "SELECIONAR_OPCAO_PESQUISA", [this] {
        FRAOPCSTRAZAO->show();
        FRADOC->hide();
        FRAGRID->hide();
        FRATELEFONE->hide();
        GRIDRAZAO->show();
        AJUSTAR_GRIDSELRAZAO();
        if (OPTPESQ_NOME->Value()) {
            FRAGRID->show();
        } else if (OPTPESQFONE->Value()) {
            // Shown before CMBFONE_Click, which moves the focus into this frame.
            FRATELEFONE->show();
            CMBFONE->setTextValue(QStringLiteral("COMERCIAL"));
            // Called directly, so that the prompt, the mask and the grid are prepared whether or
            // not setting the text raises a click.
            CMBFONE_Click();
            // The search by phone stays on COMERCIAL: the list shows the kind but cannot be
            // changed.
            CMBFONE->setEnabled(false);
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            // Without this a second visit would leave eight entries in the list instead of four.
            CMBDOC->Clear();
            for (const char* d : {"CNPJ", "CPF", "RG", "IE"}) CMBDOC->AddItem(u(d));
            CMBDOC->setTextValue(QStringLiteral("CPF"));
            CMBDOC_Click();
            FRADOC->show();
        }
    });
}

void SIS_FRMCORREIO::CMBDOC_Click()
{
    trap("P029054", "CMBDOC_Click", [this] {
        const QString k = CMBDOC->text();
        if (k.isEmpty()) return;
        // The three inputs share one place, so all are hidden before the right one is shown.
        MSKCNPJ->hide();
        MSKCPF->hide();
        TXTDOC->hide();
        // The party shown so far does not belong to the search that starts now.
        LIMPAR_CLIENTE();
        // For CPF the prompt reads "INFORME O CPF E TECLE ENTER".
        LBLMDOC->setText("INFORME O " + k + " E TECLE ENTER");
        if (k == QLatin1String("CNPJ")) {
            MSKCNPJ->show();
            esvaziarMascara(MSKCNPJ);
            SetFocus(MSKCNPJ);
        } else if (k == QLatin1String("CPF")) {
            MSKCPF->show();
            MSKCPF->setEnabled(true);
            esvaziarMascara(MSKCPF);
            setTabIndex(MSKCPF, 0);  // first in the tab order, the focus left where it is
        } else {
            // RG and IE have no mask here and share the plain text box.
            TXTDOC->clear();
            TXTDOC->show();
            SetFocus(TXTDOC);
        }
    });
}

void SIS_FRMCORREIO::CMBFONE_Click()
{
    trap("P029055", "CMBFONE_Click", [this] {
        const QString k = CMBFONE->text();
        if (k.isEmpty()) return;
        // A number typed for another kind of phone, and the rows it found, are dropped before the
        // new prompt appears.
        esvaziarMascara(MSKFONE);
        AJUSTAR_GRIDSELRAZAO();
        if (k == QLatin1String("CELULAR")) {
            LBLMTEL->setText(QStringLiteral("INFORME O CELULAR E TECLE ENTER"));
            setTabIndex(MSKFONE, 0);
        } else if (k == QLatin1String("RESIDENCIAL")) {
            LBLMTEL->setText(QStringLiteral("INFORME O FONE RESIDENCIAL E TECLE ENTER"));
            SetFocus(MSKFONE);
        } else if (k == QLatin1String("COMERCIAL")) {
            LBLMTEL->setText(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
            SetFocus(MSKFONE);
        }
    });
}

void SIS_FRMCORREIO::AJUSTAR_GRIDSELRAZAO()
{
    trap("P029047", "AJUSTAR_GRIDSELRAZAO", [this] {
        // The test relies on CARREGAR_GRIDSELRAZAO leaving the current row on a data row: after a
        // search with results Row() is at least 1 and the reset goes on. A change that moved the
        // current row to the header would keep old rows on screen.
        if (GRIDRAZAO->Row() < 1 && GRIDRAZAO->Cols() == 8) return;  // already empty and titled
        // Emptied with the grid, since GRIDRAZAO_Click finds the party by its row.
        razoes_.clear();
        GRIDRAZAO->Clear();
        GRIDRAZAO->setCols(1);
        GRIDRAZAO->setRows(1);
        GRIDRAZAO->setFixedRows(1);
        GRIDRAZAO->setFixedCols(0);
        GRIDRAZAO->setCols(8);
        GRIDRAZAO->setRow(0);
        GRIDRAZAO->setCol(0);
        const services::grade::Coluna colunas[] = {
            {"CODIGO", 900, 4},     {"RAZÃO SOCIAL", 6000, 1},      {"TIPO RAZÃO", 1600, 4},
            {"TELEFONE", 1100, 4},  {"CONTATO PRINCIPAL", 2500, 1}, {"CIDADE-BAIRRO", 4000, 1},
            {"ESTADO/UF", 2100, 1}, {"DOCUMENTO", 4000, 1}};
        services::grade::disporColunas(*GRIDRAZAO, colunas, false);
        GRIDRAZAO->setCol(0);
    });
}

// Names the kind of search for CONSISTE_CADASTRO. The empty string also covers the search by name,
// which that method refuses; the name field goes straight to CARREGAR_GRIDSELRAZAO instead.
QString SIS_FRMCORREIO::tipoConsultaRazao() const
{
    if (OPTPESQFONE->Value()) return QStringLiteral("TELEFONE");
    if (OPTPESQ_DOCUMENTO->Value()) return QStringLiteral("DOCUMENTO");
    return {};
}

// Collects the filter from the visible inputs, runs the search and writes the rows. Only the
// fields of the chosen kind are filled; the party type goes along with every kind.
void SIS_FRMCORREIO::CARREGAR_GRIDSELRAZAO()
{
    trap("P029048", "CARREGAR_GRIDSELRAZAO", [this] {
        AJUSTAR_GRIDSELRAZAO();
        FiltroRazao f;
        f.tipoRazao = CMBTIPORAZAO->text();
        if (OPTPESQ_NOME->Value()) {
            f.pesquisa = PesquisaRazao::Nome;
            f.nome = TXTPESQUISA->text();
            // Typing SIL with OPTCOMECA marked gives nome "SIL" and casamento Comeca, so names
            // that start with it are asked for.
            f.casamento = OPTQQPARTE->Value()  ? CasamentoNome::Contem
                          : OPTCOMECA->Value() ? CasamentoNome::Comeca
                          : OPTFIM->Value()    ? CasamentoNome::Termina
                                               : CasamentoNome::Nenhum;
        } else if (OPTPESQFONE->Value()) {
            f.pesquisa = PesquisaRazao::Telefone;
            f.telefone = MSKFONE->text();
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            f.pesquisa = PesquisaRazao::Documento;
            f.tipoDocumento = CMBDOC->text();
            // Reads the same input that CMBDOC_Click shows for this kind; the two choices must
            // stay in step.
            f.documento = f.tipoDocumento == QLatin1String("CNPJ")  ? MSKCNPJ->text()
                          : f.tipoDocumento == QLatin1String("CPF") ? MSKCPF->text()
                                                                    : TXTDOC->text();
        }
        razoes_ = PESQUISAR_RAZAO(f);
        // The grid was already reset at the start, so only the header remains under the message.
        if (razoes_.empty()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
            return;
        }
        processo::escreverLinhas(*GRIDRAZAO, razoes_);
        // Besides showing the last row, this puts the current row below the header, which
        // AJUSTAR_GRIDSELRAZAO takes as the sign that there are rows to clear.
        GRIDRAZAO->setRow(GRIDRAZAO->Rows() - 1);
        GRIDRAZAO->show();
    });
}

// Checks that the phone or document was filled in. The answer comes back through G_VER: empty lets
// the search go on, "VER" stops it, so the caller must read it right after the call.
void SIS_FRMCORREIO::CONSISTE_CADASTRO()
{
    trap("P029060", "CONSISTE_CADASTRO", [this] {
        // Cleared first, or a refusal from an earlier key would block this one.
        G_VER.clear();
        const QString tipo = tipoConsultaRazao();
        // Shows the text, moves the focus if a field is given, and marks the refusal. It returns
        // nothing, which is why "return falha(...)" is allowed in the lambda below.
        auto falha = [this](const QString& texto, QWidget* foco) {
            mensagem(texto);
            if (foco) SetFocus(foco);
            G_VER = QStringLiteral("VER");
        };
        const QString fim = QStringLiteral(" OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
        if (tipo.isEmpty()) return falha(QStringLiteral("NÃO FOI SELECIONADO O TIPO DE CONSULTA"), nullptr);
        if (tipo == QLatin1String("TELEFONE")) {
            // A blank mask still has its own text, hence the comparison with textoVazio().
            if (MSKFONE->text() == MSKFONE->textoVazio()) falha("FAVOR INFORMAR O NUMERO DO TELEFONE" + fim, MSKFONE);
            return;
        }
        const QString k = CMBDOC->text();
        if (k == QLatin1String("CPF")) {
            if (MSKCPF->text() == MSKCPF->textoVazio()) falha("FAVOR INFORMAR O NUMERO DO CPF" + fim, MSKCPF);
        } else if (k == QLatin1String("CNPJ")) {
            if (MSKCNPJ->text() == MSKCNPJ->textoVazio()) falha("FAVOR INFORMAR O NUMERO DO CNPJ" + fim, MSKCNPJ);
        } else if (TXTDOC->text().isEmpty()) {
            TXTDOC->clear();
            if (k == QLatin1String("RG")) falha("FAVOR INFORMAR O NUMERO DO RG" + fim, TXTDOC);
            else if (k == QLatin1String("IE")) falha("FAVOR INFORMAR O NUMERO DA IE" + fim, TXTDOC);
            else {
                // For a document kind other than the four known ones there is no message to show,
                // but the search is refused all the same.
                SetFocus(TXTDOC);
                G_VER = QStringLiteral("VER");
            }
        }
    });
}

// Key filter and search trigger shared by the phone and document inputs.
void SIS_FRMCORREIO::ENTRADA_DOCUMENTO_KeyPress(QWidget* entrada, const char* codigo, const char* nome, int& KeyAscii)
{
    trap(codigo, nome, [this, entrada, &KeyAscii] {
        // The cast gives null when the input is not a QLineEdit; the empty test is then skipped
        // and the filter below applies.
        const auto* caixa = qobject_cast<QLineEdit*>(entrada);
        if (caixa && caixa->text().isEmpty()) return;
        // Backspace and digits reach the field unchanged.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        // Enter has to be remembered before the key is cleared. A letter A, 65, becomes 0 and ends
        // here; Enter, 13, becomes 0 too but goes on to the check and the search.
        const bool enter = KeyAscii == 13;
        KeyAscii = 0;
        if (!enter) return;
        CONSISTE_CADASTRO();
        if (G_VER == QLatin1String("VER")) return;
        // The previous party is cleared only once the new input has passed the check.
        LIMPAR_CLIENTE();
        CARREGAR_GRIDSELRAZAO();
    });
}

void SIS_FRMCORREIO::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("P029044", "TXTPESQUISA_KeyPress", [this, &KeyAscii] {
        // A comma is discarded, so it cannot be typed into the search text.
        if (KeyAscii == ',') {
            KeyAscii = 0;
            return;
        }
        // Enter searches in both modes, but only with some text; in an empty box the key passes on
        // unchanged.
        if (KeyAscii == 13 && !TXTPESQUISA->text().isEmpty()) {
            KeyAscii = 0;
            CARREGAR_GRIDSELRAZAO();
        }
    });
}

// In typing mode each change of the text runs a whole search. Emptying the box runs none and
// leaves the rows found before.
void SIS_FRMCORREIO::TXTPESQUISA_Change()
{
    trap("P029042", "TXTPESQUISA_Change", [this] {
        if (FRAGRID->title() == u(MODO_DIGITACAO) && !TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDSELRAZAO();
    });
}

// Switches between searching on Enter and searching while typing. The mode is kept nowhere but in
// the frame's title, so a title equal to neither text stays as it is.
void SIS_FRMCORREIO::LBLMNOMECLIENTE_Click()
{
    trap("P029064", "LBLMNOMECLIENTE_Click", [this] {
        if (FRAGRID->title() == u(MODO_ENTER)) FRAGRID->setTitle(u(MODO_DIGITACAO));
        else if (FRAGRID->title() == u(MODO_DIGITACAO)) FRAGRID->setTitle(u(MODO_ENTER));
    });
}

void SIS_FRMCORREIO::LBLLIMPARPESQUISA_Click()
{
    trap("P029045", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

// Drops the party's code together with its details, so that LBLCRS does not point to a party whose
// data has gone from the screen.
void SIS_FRMCORREIO::LIMPAR_CLIENTE()
{
    trap("P029056", "LIMPAR_CLIENTE", [this] {
        LBLCRS->clear();
        for (Rotulo* r : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLemail, LBLNUMERO,
                          LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
            r->clear();
    });
}

void SIS_FRMCORREIO::LBLRAZAOSOCIAL_Click()
{
    trap("P029043", "LBLRAZAOSOCIAL_Click ", [this] {
        // Set before the next call, which reads the options to decide which frame to show.
        OPTPESQ_NOME->setValue(true);
        SELECIONAR_OPCAO_PESQUISA();
        LIMPAR_CLIENTE();
        TXTPESQUISA->clear();
        irPara("SELECIONANDO RAZAO");
    });
}

// Takes the party of the clicked row, passes it through the registration check and shows its data.
void SIS_FRMCORREIO::GRIDRAZAO_Click()
{
    trap("P029057", "GRIDRAZAO_Click", [this] {
        if (GRIDRAZAO->Rows() < 2) return;
        // In a search by name with the text already emptied, rows may still be in the grid; a
        // click on them is ignored.
        if (OPTPESQ_NOME->Value() && TXTPESQUISA->text().isEmpty()) return;
        const RazaoEncontrada* razao = processo::linhaDaGrade(razoes_, GRIDRAZAO->Row());
        if (!razao) return;
        // Stored before the check because both the check and MOSTRAR_RAZAO read the code from this
        // label.
        LBLCRS->setText(QString::number(razao->CRS));
        if (!services::VERIFICAR_CADASTRO_FORNECEDOR_COMPRA(LBLCRS->text().toLongLong(), LBLPSE->text().toLongLong()))
            return;
        MOSTRAR_RAZAO();
        BTCANCELAR->show();
    });
}

// Reads the party by the type code and party code held in the hidden labels, so both must be
// written before the call.
void SIS_FRMCORREIO::MOSTRAR_RAZAO()
{
    trap("P029058", "MOSTRAR_RAZAO", [this] {
        const auto d = BUSCAR_RAZAO_CORREIO(LBLIDtRS->text(), LBLCRS->text().toLongLong());
        if (!d) {
            mensagem(QStringLiteral("NAO HA DADOS NA TABELA !"));
        } else {
            LBLTIPORAZAO->show();
            if (d->temTipo) LBLTIPORAZAO->setText(d->tipo);
            LBLRAZAOSOCIAL->setText(d->nome);
            LBLENDERECO->setText(d->endereco);
            LBLNUMERO->setText(d->numero);
            LBLCOMPLEMENTO->setText(d->complemento);
            LBLBAIRRO->setText(d->bairro);
            LBLCIDADE->setText(d->cidade);
            LBLTELEFONE->setText(d->telefone);
            LBLUF->setText(d->uf);
            LBLemail->setText(d->email);
            LBLddd->setText(d->ddd);
            LBLCEP->setText(d->cep);
            LBLCLASSE->setText(d->classe.texto());
            LBLCONTATO_PRINCIPAL->setText(d->contato);
            const QString classe = d->classe.textoBruto();
            // Three cases: a null class puts "0" in G_CLASSE_RS and hides both document labels; F
            // or J shows and fills them; another value only goes to G_CLASSE_RS and leaves the
            // labels as they were.
            if (d->classe.ehNulo()) {
                G_CLASSE_RS = QStringLiteral("0");
                LBLIERG->hide();
                LBLCNPJCPF->hide();
            } else {
                G_CLASSE_RS = classe;
                if (classe == QLatin1String("F") || classe == QLatin1String("J")) {
                    LBLIERG->show();
                    LBLCNPJCPF->show();
                    LBLIERG->setText(d->ieRg);
                    LBLCNPJCPF->setText(d->cnpjCpf);
                    // F goes to the CPF mask and J to the CNPJ mask.
                    MascaraEdicao* m = classe == QLatin1String("F") ? MSKCPF : MSKCNPJ;
                    // A party without a document gets the mask's blank text, the same value
                    // CONSISTE_CADASTRO recognises as not filled in.
                    m->setTextValue(d->cnpjCpf.isEmpty() ? m->textoVazio() : d->cnpjCpf);
                }
            }
        }
        // The search panel closes even when no data was found. The casts give the grid and the
        // frames one common type for the list.
        for (QWidget* w :
             {static_cast<QWidget*>(GRIDRAZAO), static_cast<QWidget*>(FRADOC), static_cast<QWidget*>(FRAGRID),
              static_cast<QWidget*>(FRATELEFONE), static_cast<QWidget*>(FRAOPCSTRAZAO)})
            w->hide();
    });
}

}  // namespace desk
