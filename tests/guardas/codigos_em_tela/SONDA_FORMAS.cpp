/*
 * Puts codes through many spellings of a comparison or a write: literal on either side, converted
 * number, list, helper function and label text. The results gather in r with |=, so each line runs
 * whatever the ones before gave.
 */
#include "platform/regras.h"
#include "platform/texto.h"

// Each statement below is one more form of a bare code the check refuses.
struct SondaControle {
    void setText(const QString& t) { texto = t; }
    QString text() const { return texto; }
    QString texto;
};
bool eh(const SondaControle& c, const char* t) { return c.text() == QLatin1String(t); }
void definirLegenda(const QString&, const QString&) {}

bool sondaFormas(const QString& t, SondaControle& LBLX)
{
    using plataforma::regras::inteiro;
    bool r = false;
    r |= QLatin1String("3") == t;
    r |= u"12" != t;
    r |= 6 == t.toInt();
    r |= t.toLongLong() != 0;
    r |= inteiro(LBLX.text()) == 43;
    r |= 3 == inteiro(t);
    // An empty result becomes 0, which differs from 7 and so counts as true.
    r |= inteiro(t).value_or(0) != 7;
    r |= plataforma::texto::umDe(t,
                                 {"4", "12"});
    r |= eh(LBLX, "46");
    LBLX.setText(QString::number(90));
    // Replaces the "90" set just before; the literal is written only when r is true.
    LBLX.setText(r ? QStringLiteral("10") : t);
    definirLegenda(QStringLiteral("LBLTpNf"), QStringLiteral("1"));
    return r;
}
