/*
 * Gathers range and prefix tests of codes into one bool; |= does not short-circuit, so every line
 * runs and LBLPSE must not be null.
 */
#include "platform/regras.h"

struct SondaRotulo {
    QString text() const { return texto; }
    QString texto;
};

bool sondaFaixas(const QString& t, const SondaRotulo* LBLPSE)
{
    using plataforma::regras::inteiro;
    bool r = false;
    r |= t.toLongLong() > 200;
    r |= LBLPSE->text().toInt() >= 220;
    r |= 230 < t.toLongLong();
    r |= inteiro(LBLPSE->text()) <= 221;
    // An empty optional orders below every number, so an empty result makes this test true.
    r |= 221 > inteiro(t);
    r |= plataforma::regras::inteiroOuZero(t) < 300;
    r |= t.startsWith(QLatin1String("22"));
    r |= LBLPSE->text().endsWith(u"1");
    return r;
}
