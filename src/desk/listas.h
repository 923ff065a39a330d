#pragma once
// A pick list a desk screen fills itself: the entries given and none of them chosen, so the
// list's own handler runs only on the user's pick (a refilled list would otherwise show its first
// entry as if the user had chosen it).

#include "platform/controles.h"

#include <QStringList>

namespace desk {

inline void encher(plataforma::ui::Combo* c, const QStringList& itens)
{
    c->Clear();
    for (const QString& i : itens) c->AddItem(i);
    c->setListIndex(-1);
}

}  // namespace desk
