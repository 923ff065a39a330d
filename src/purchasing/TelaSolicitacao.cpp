/*
 * Builds the quantity box and the priority list that the purchase request screens share, fills
 * that list, and turns away a quantity the purchase rules refuse. FRASOLITACPRA has to be placed
 * by the screen first, as the controls are created on it.
 */
#include "TelaSolicitacao.h"

#include "purchasing/solicitacao.h"

#include "platform/mensagem.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

void TelaSolicitacao::criarQuantidadeEPrioridade()
{
    tabela<Rotulo>(FRASOLITACPRA, {{nullptr, "LBLMTXTQTDE", 120, 340, 2700, 285, "QTDE SCPRA .:"},
                                   {nullptr, "LBLMCMBSTATUS", 120, 840, 2700, 285, "STATUS DA SOLICITAÇÃO .:"}});
    tabela<CaixaTexto>(FRASOLITACPRA, {{&TXTQTDE, "TXTQTDE", 2880, 300, 1400, 315}});
    tabela<Combo>(FRASOLITACPRA, {{&CMBSTATUS, "CMBSTATUS", 2880, 800, 2300, 315}});
    CMBSTATUS->setEditable(false);
}

void TelaSolicitacao::carregarPrioridades(Combo* lista)
{
    lista->Clear();
    for (const char* p : {"NORMAL", "URGENTE", "URGENTISSIMO"}) lista->AddItem(QString::fromLatin1(p));
}

bool TelaSolicitacao::quantidadeRecusada()
{
    return quantidadeRecusada(*TXTQTDE);
}

bool TelaSolicitacao::quantidadeRecusada(CaixaTexto& caixa)
{
    // The rule answers with the reason as text, so an empty answer means the quantity is accepted
    // and nothing is shown.
    const QString recusa = RECUSA_QUANTIDADE_PEDIDA(caixa.text());
    if (recusa.isEmpty()) return false;
    mensagem(recusa, INFORMACAO, TITULO_AVISO);
    SetFocus(&caixa);
    return true;
}

}  // namespace purchasing
