#pragma once
// How the service screens write a loaded record into their controls: a value or a record's member
// into a label or a text box, as the value's own text (dates "dd/mm/yyyy"), with what the control
// takes when it is Null (empty, a default text, or nothing at all: the control keeps what it
// showed), and a screen's map of a record's members to controls written in one call.

#include "platform/controles.h"
#include "platform/regras.h"
#include "platform/valor.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>
#include <optional>

namespace service::carga {

// The whole number a label holds; 0 for an empty label or one holding text.
inline long long numeroOuZero(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

// What a control takes when its column is Null.
enum class SeNulo { Vazio, Mantem };

inline void encher(QLabel* rotulo, const plataforma::Valor& v, SeNulo regra = SeNulo::Vazio)
{
    if (!v.ehNulo()) rotulo->setText(v.texto());
    else if (regra == SeNulo::Vazio) rotulo->clear();
}

inline void encher(QLabel* rotulo, const plataforma::Valor& v, const char* padrao)
{
    rotulo->setText(v.ehNulo() ? QString::fromUtf8(padrao) : v.texto());
}

inline void encher(QLineEdit* caixa, const plataforma::Valor& v)
{
    caixa->setText(v.ehNulo() ? QString() : v.texto());
}

// The same for a record's member: nothing stands for Null.
inline void encher(QLabel* rotulo, const std::optional<QString>& v, SeNulo regra = SeNulo::Vazio)
{
    if (v) rotulo->setText(*v);
    else if (regra == SeNulo::Vazio) rotulo->clear();
}

inline void encher(QLabel* rotulo, const std::optional<QString>& v, const char* padrao)
{
    rotulo->setText(v ? *v : QString::fromUtf8(padrao));
}

inline void encher(QLineEdit* caixa, const std::optional<QString>& v)
{
    caixa->setText(v.value_or(QString()));
}

inline void encher(QLabel* rotulo, const std::optional<long long>& v)
{
    if (v) rotulo->setText(QString::number(*v));
    else rotulo->clear();
}

// The text of a code member: its label is written only with a code, and emptied without one.
inline void encherTextoDoCodigo(const std::optional<QString>& codigo, const std::optional<QString>& texto,
                                QLabel* rotuloTexto)
{
    if (!codigo) rotuloTexto->clear();
    else encher(rotuloTexto, texto);
}

// A code member with its text: the text's label is written only with a code, and emptied with it.
inline void encherCodigoETexto(const std::optional<QString>& codigo, QLabel* rotuloCodigo,
                               const std::optional<QString>& texto, QLabel* rotuloTexto)
{
    encher(rotuloCodigo, codigo);
    encherTextoDoCodigo(codigo, texto, rotuloTexto);
}

// A row of a screen's map of a record's text members to its labels and text boxes.
template <class R>
struct CampoDe {
    std::optional<QString> R::*membro;
    QWidget* controle;
    const char* padrao = "";
};

// Writes every member of the map into its control.
template <class R>
void encher(const R& registro, std::initializer_list<CampoDe<R>> mapa)
{
    for (const CampoDe<R>& c : mapa) {
        const std::optional<QString>& v = registro.*(c.membro);
        if (auto* caixa = qobject_cast<QLineEdit*>(c.controle)) encher(caixa, v);
        else encher(static_cast<QLabel*>(c.controle), v, c.padrao);
    }
}

// The item situation's colour for the situation `t` the label shows: "DIVERGENTE" red, "OK" light
// green; any other text restores the label's own colour when one is given, else leaves the colour
// as it is. True for a divergent item.
inline bool marcarSituacaoItem(plataforma::ui::Rotulo* item, const QString& t,
                               std::optional<long long> corPropria = std::nullopt)
{
    const bool divergente = t == QLatin1String("DIVERGENTE");
    if (divergente) item->setBackColor(255);
    else if (t == QLatin1String("OK")) item->setBackColor(12648384);
    else if (corPropria) item->setBackColor(*corPropria);
    return divergente;
}
// The same for the situation the label holds.
inline bool marcarSituacaoItem(plataforma::ui::Rotulo* item, std::optional<long long> corPropria = std::nullopt)
{
    return marcarSituacaoItem(item, item->text(), corPropria);
}

}  // namespace service::carga
