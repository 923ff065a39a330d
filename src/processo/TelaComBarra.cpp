/*
 * Upper-cases typed keys and builds the row of action buttons, which a layout places, so hiding
 * one closes its gap unless reservarNaBarra() has reserved its room.
 */
#include "TelaComBarra.h"

#include "platform/cp1252.h"

#include <QHBoxLayout>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace processo {

// Changes the key through the reference before the control receives it; it runs only while
// keyPreview is on.
void TelaComBarra::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

QList<Botao*> TelaComBarra::criarBarra(std::initializer_list<BotaoBarra> botoes)
{
    auto* barra = new QWidget(this);
    barra->setGeometry(px(120), px(8400), px(11760), px(480));
    auto* fileira = new QHBoxLayout(barra);
    fileira->setContentsMargins(0, 0, 0, 0);
    fileira->setSpacing(px(60));
    QList<Botao*> daBarra;
    for (const BotaoBarra& b : botoes) {
        // Zero sizes make criar skip setGeometry, leaving place and size to the row's layout.
        Botao* botao = criar<Botao>(QString::fromUtf8(b.nome), 0, 0, 0, 0, barra);
        botao->setText(QString::fromUtf8(b.legenda));
        if (b.dica) botao->setToolTip(QString::fromUtf8(b.dica));
        // the buttons take the bar's height: a caption the row squeezes wraps onto a second line
        botao->setSizePolicy(botao->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        fileira->addWidget(botao);
        if (b.membro) *b.membro = botao;
        else botao->setVisible(false);
        barra_ << botao;
        // help is never hidden
        if (qstrcmp(b.nome, "BTAJUDA") != 0) daBarra << botao;
    }
    return daBarra;
}

// Rewrites the policy of each button, help included, so an earlier reservation ends here. Call it
// after criarBarra(), which fills barra_.
void TelaComBarra::reservarNaBarra(std::initializer_list<Botao*> botoes)
{
    for (Botao* b : barra_) {
        QSizePolicy politica = b->sizePolicy();
        politica.setRetainSizeWhenHidden(std::find(botoes.begin(), botoes.end(), b) != botoes.end());
        b->setSizePolicy(politica);
    }
}

}  // namespace processo
