#pragma once
// A control of the service screens created with its caption (a frame's title).

#include <QGroupBox>
#include <QString>

#include <type_traits>

namespace service {

template <class T>
T* legendado(T* controle, const char* legenda)
{
    if constexpr (std::is_base_of_v<QGroupBox, T>) controle->setTitle(QString::fromUtf8(legenda));
    else controle->setText(QString::fromUtf8(legenda));
    return controle;
}

}  // namespace service
