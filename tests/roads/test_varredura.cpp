// The sweep's own checks, on a table of the test's own: each kind of outcome a rule may not
// give is named, with how many combinations gave it and the first of them.

#include "varredura.h"

#include <gtest/gtest.h>

namespace {

using estradas::varredura::Desfecho;
using estradas::varredura::Varredura;

// Each row has one trait under test, and the cases below answer with its status number, so editing
// a row changes the fault they expect. Rows 60 and 80 both carry an end of no kind, but only 80
// passes, because TELA_A (8) also waits for it. Status 99 must stay absent.
const QString TABELA = QStringLiteral(
    "| record | tables |\n|---|---|\n| test record | TESTE_T |\n| other record | OUTRA_T |\n\n"
    "| status | record | text | written by | waited for by | family program | gap |\n"
    "|---|---|---|---|---|---|---|\n"
    "| 10 | test record | — | — | TELA_A (7) | receiving program [receber_unidade] | — |\n"
    "| 20 | test record | — | TELA_A (7) < 10 | end (shipped): the unit leaves | — | — |\n"
    "| 30 | test record | — | TELA_A (7) < 10 | — | — | stranded: nothing takes it on |\n"
    "| 40 | other record | — | TELA_A (7) < 10 | TELA_A (8) | — | — |\n"
    "| 50 | test record | — | — | TELA_A (8) | — | unwritten: nothing writes it |\n"
    "| 60 | test record | — | TELA_A (7) < 10 | end: the unit leaves | — | — |\n"
    "| 70 | test record | — | TELA_A (7) < 10 | end (closed): nothing of this program moves it on | — | — |\n"
    "| 80 | test record | — | TELA_A (7) < 10 | TELA_A (8); end: the unit leaves | — | — |\n");

TEST(Varredura, EachOutcomeARuleMayNotGiveIsNamed)
{
    struct Caso {
        std::optional<long long> antes;
        Desfecho desfecho;
        // Only the start is held, since the sweep adds its count and first case after the fault.
        const char* falta;  // the start of the fault after "the rule ", or nullptr for none
    };
    // Status 40 has a row, but for "other record", while the sweep is built for "test record", so
    // it counts as no row. A refusal of blanks alone counts as none. Row 20 is sound from 10, so
    // answering 20 from 20 isolates the fault of standing still.
    const Caso casos[] = {
        {10, {20, {}}, nullptr},
        {10, {std::nullopt, QStringLiteral("NÃO HÁ PRÓXIMO STATUS: LEVE AO SUPERVISOR")}, nullptr},
        {std::nullopt, {20, {}}, nullptr},
        {10, {std::nullopt, {}}, "answers neither a next status nor a refusal"},
        {10, {std::nullopt, QStringLiteral("  ")}, "answers neither a next status nor a refusal"},
        {20, {20, {}}, "answers 20, the status the record stands at"},
        {10, {99, {}}, "answers 99: no row of it"},
        {10, {40, {}}, "answers 40: no row of it"},
        {10, {30, {}}, "answers 30 (test record): nothing takes it on"},
        {10, {50, {}}, "answers 50 (test record): the row says nothing of this program writes it"},
        {10, {60, {}}, "answers 60 (test record): its end is no end: an end of no kind"},
        {10, {70, {}}, "answers 70 (test record): its end is no end: the end says that nothing moves the unit on"},
        {10, {80, {}}, nullptr},
        {10, {20, QStringLiteral("E AINDA RECUSA")}, "answers both the status 20"},
    };
    for (const Caso& c : casos) {
        // A new sweep for each entry keeps one entry's faults and case count out of the next.
        Varredura v(QStringLiteral("the rule"), {QStringLiteral("test record")},
                    estradas::tabela::lerTabela(TABELA));
        v.conferir(QStringLiteral("case one"), c.antes, c.desfecho);
        // The same outcome under a second name must join the first fault: one entry, "2 of 2
        // cases", still naming case one.
        v.conferir(QStringLiteral("case two"), c.antes, c.desfecho);
        const QStringList faltas = v.faltas();
        if (!c.falta) {
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
            continue;
        }
        // Asserted because faltas[0] is read next; a failure here ends the test and leaves later
        // entries unchecked.
        ASSERT_EQ(faltas.size(), 1) << c.falta << "\n" << faltas.join('\n').toStdString();
        EXPECT_TRUE(faltas[0].startsWith(QStringLiteral("the rule ") + QLatin1String(c.falta)))
            << faltas[0].toStdString();
        EXPECT_TRUE(faltas[0].endsWith(QStringLiteral("(2 of 2 cases; first: case one)"))) << faltas[0].toStdString();
    }
}

TEST(Varredura, EveryCombinationOfTheDomainsOnce)
{
    QStringList vistos;
    estradas::varredura::combinar({{"1", "2"}, {"a"}, {"x", "y", "z"}},
                                  [&](const QStringList& c) { vistos << c.join(""); });
    // The comparison fixes the order too: 2 x 1 x 3 gives six, with the last domain changing
    // fastest.
    EXPECT_EQ(vistos, (QStringList{"1ax", "1ay", "1az", "2ax", "2ay", "2az"}));
    // Without this the six earlier strings would fail the emptiness check.
    vistos.clear();
    estradas::varredura::combinar({{"1", "2"}, {}}, [&](const QStringList& c) { vistos << c.join(""); });
    EXPECT_TRUE(vistos.isEmpty()) << "an empty domain gives no combination";
}

}  // namespace
