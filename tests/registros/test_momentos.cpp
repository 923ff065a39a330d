// A moment the program writes as a date and a time (a record's date and hour of one event, a
// "date - time" text) is one reading of the clock (plataforma::regras::momento()): never the date
// the program took at its start beside the clock's time, nor the clock read twice, which past
// midnight write the day before with the new day's time (or a date and a time a second apart
// across the day's change). The scan reads every function of src/ and fails on one that reads
// the start's date and the clock, or the clock twice, unless this list says why those readings
// are no moment of one event.

#include "escritas.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

// Functions that read the start's date and the clock for things that are no one moment, each
// with why.
const struct {
    const char* arquivo;
    const char* funcao;
    const char* porque;
} ADMITIDAS[] = {
    {"src/core/ABERTURA.cpp", "Form_Load",
     "the main window takes the day it starts on (G_DATA_HOJE) and shows the clock's time in its caption"},
};

// The readings a body makes: the date the program took at its start, the clock's date, and each
// reading of the clock's time (`sistema::agora()` gives a date and a time: one reading).
struct Leituras {
    int dataDoInicio = 0;
    int dataDoRelogio = 0;
    int hora = 0;
    // a date and a time from two readings, or from the start's date and the clock
    bool doisMomentos() const { return hora >= 2 || (hora >= 1 && (dataDoInicio > 0 || dataDoRelogio > 0)); }
};

Leituras leituras(const QString& codigo)
{
    static const QRegularExpression DATA(
        QStringLiteral(R"x(\bG_DATA_HOJE(?:_ISO)?\b|((?:\w+::)*)hoje(?:Iso|Texto)?\s*\(\s*\))x"));
    static const QRegularExpression HORA(QStringLiteral(R"x(((?:\w+::)*)agora(?:Texto)?\s*\(\s*\))x"));
    Leituras l;
    for (auto m = DATA.globalMatch(codigo); m.hasNext();) {
        const auto d = m.next();
        if (d.captured(1).endsWith(QLatin1String("sistema::"))) ++l.dataDoRelogio;
        else ++l.dataDoInicio;
    }
    for (auto m = HORA.globalMatch(codigo); m.hasNext();) {
        const auto r = m.next();
        // a member's `agora` is none of the clock's readers
        const qsizetype antes = r.capturedStart() - 1;
        if (antes >= 0 && (codigo[antes] == QLatin1Char('.') || codigo[antes] == QLatin1Char('>'))) continue;
        ++l.hora;
    }
    return l;
}

TEST(Momentos, ADateAndATimeOfOneMomentComeFromOneReadingOfTheClock)
{
    QStringList achados;
    std::set<QString> admitidasVistas;
    int lidas = 0;
    for (const registros::CorpoDeFuncao& f : registros::CORPOS_DAS_FUNCOES()) {
        if (f.arquivo.startsWith(QLatin1String("src/platform/"))) continue;  // the clock's own readers
        const Leituras l = leituras(f.codigo);
        if (l.hora == 0) continue;
        ++lidas;
        if (!l.doisMomentos()) continue;
        const auto admitida = std::find_if(std::begin(ADMITIDAS), std::end(ADMITIDAS), [&](const auto& a) {
            return f.arquivo == QLatin1String(a.arquivo) && f.funcao == QLatin1String(a.funcao);
        });
        if (admitida != std::end(ADMITIDAS)) {
            admitidasVistas.insert(f.arquivo + ':' + f.funcao);
            continue;
        }
        achados << QStringLiteral("%1:%2: %3 reads %4")
                       .arg(f.arquivo)
                       .arg(f.linha)
                       .arg(f.funcao, l.dataDoInicio    ? QStringLiteral("the start's date and the clock's time")
                                      : l.dataDoRelogio ? QStringLiteral("the clock's date and its time apart")
                                                        : QStringLiteral("the clock's time %1 times").arg(l.hora));
    }
    std::printf("functions that read the clock's time: %d\n", lidas);
    EXPECT_TRUE(achados.isEmpty()) << achados.size() << " functions:\n"
                                   << achados.join(QLatin1Char('\n')).toStdString();
    // an admitted function no longer there is taken off the list
    for (const auto& a : ADMITIDAS)
        EXPECT_TRUE(admitidasVistas.count(QString::fromLatin1(a.arquivo) + ':' + QLatin1String(a.funcao)))
            << a.arquivo << " " << a.funcao;
}

}  // namespace
