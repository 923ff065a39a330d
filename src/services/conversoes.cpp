/*
 * Turns typed texts into exact numbers, minute counts and month captions, without database access.
 * The number readers first reshape the text and then take its leading number with numeroInicial.
 * Durations are the difference of two absolute minute counts, so dated texts may cross midnight or
 * a month's end. The month functions cut fixed positions, counted from 1, out of "yyyy/mm". Two
 * functions also leave a result in a global, G_AUX_INTEIRO or G_DIA.
 */
#include "conversoes.h"

#include "interno.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/texto.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <optional>

namespace services {

using interno::parte;
using interno::soDigitos;
using plataforma::Decimal;
using plataforma::texto::numeroInicial;

namespace {

// Indexed by month number minus 1. The texts are read with fromUtf8 because of the "Ç" in "MARÇO".
const char* const MESES[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                             "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Month "01".."12" as a number; 0 for any other text.
int numeroMes(const QString& mes)
{
    if (!soDigitos(mes, 2)) return 0;
    const int m = mes.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

// A text that is no month comes back as it is: "13" stays "13".
QString nomeMes(const QString& mes)
{
    const int m = numeroMes(mes);
    return m ? QString::fromUtf8(MESES[m - 1]) : mes;
}

// The month must already be checked, since any number not listed gives 31. February has 29 days in
// 2024 and 2000, 28 in 2025 and 1900.
int ultimoDia(int mes, long long ano)
{
    switch (mes) {
        case 2:
            return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0 ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

// The whole text must match one of the formats and the hour runs from 0 to 23, so "24:00" gives
// nothing.
std::optional<QTime> lerHora(const QString& t)
{
    for (const char* formato : {"H:mm:ss", "H:mm"}) {
        const QTime h = QTime::fromString(t, QString::fromLatin1(formato));
        if (h.isValid()) return h;
    }
    return std::nullopt;
}

// Leading zeros are optional in the first format; a day that does not exist, such as 31/04/2025,
// gives nothing.
std::optional<QDate> lerData(const QString& t)
{
    for (const char* formato : {"d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

// Minutes since a fixed origin of a time of day (on the platform's day zero, 30/12/1899) or
// of a date with a time; seconds are dropped.
long long minutoAbsoluto(const QString& texto)
{
    const QString t = texto.trimmed();
    std::optional<QDate> data;
    std::optional<QTime> hora = lerHora(t);
    if (hora) {
        data = QDate(1899, 12, 30);
    } else if ((data = lerData(t))) {
        hora = QTime(0, 0);
    } else {
        // date and time apart by a blank or a "T", or "dd/mm/yyyy-hh:mm:ss"
        int i = t.indexOf(QRegularExpression(QStringLiteral("[ T]")));
        // Index 10 is the place just after "dd/mm/yyyy". Looking for the first "-" instead would
        // cut a "yyyy-mm-dd" date after its year.
        if (i < 0 && t.size() > 10 && t[10] == '-') i = 10;
        if (i > 0) {
            data = lerData(t.left(i));
            hora = lerHora(t.mid(i + 1).trimmed());
        }
    }
    if (!data || !hora) throw plataforma::ErroExecucao(13, "Type mismatch");
    // A day has 1440 minutes. Seconds are dropped at each end, so 10:00:59 to 10:01:00 counts as 1
    // minute.
    return data->toJulianDay() * 1440 + hora->hour() * 60 + hora->minute();
}

}  // namespace

Decimal CONVERTER_TEXTO_NUMERO(const QString& TEXTO)
{
    QString t = TEXTO;
    t.replace(',', '.');
    return numeroInicial(t);
}

bool VERIFICAR_SEM_VIRGULA(const QString& TEXTO)
{
    return !TEXTO.contains(',');
}

void teclaDinheiro(int& KeyAscii, const QString& atual)
{
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == 8) return;
    if (KeyAscii == ',' && VERIFICAR_SEM_VIRGULA(atual)) return;
    KeyAscii = 0;
}

// The caller's text is rewritten first and the result is then read from it: "1.234,5" becomes
// "1.234,50", its digits "123450" and the value 1234.50. A text that does not read as a number is
// left alone, but its characters are still read.
Decimal CONVERTER_MOEDA_NUMERO(QString& TEXTO)
{
    if (auto n = plataforma::texto::lerNumero(TEXTO))
        TEXTO = plataforma::texto::formatar(*n, QStringLiteral("##,###,##0.00"));
    QString digitos;
    bool separador = false;
    for (QChar c : TEXTO) {
        if (c == ',' || c == '.') separador = true;
        else digitos += c;
    }
    const Decimal v = numeroInicial(digitos);
    // The scale grows by two so that the division by 100 loses no digit. The length test matters
    // only for texts the mask did not rewrite, as the mask always puts in a separator.
    if (separador || digitos.size() > 3) return v.dividido(Decimal(100), v.escala() + 2);
    return v;
}

QString CONVERTER_DECIMAL_PONTO(const QString& TEXTO)
{
    QString r;
    // The global itself is the loop counter, so nothing inside the loop may change it; after
    // "1.234,56" it holds 9.
    for (G_AUX_INTEIRO = 1; G_AUX_INTEIRO <= TEXTO.size(); ++G_AUX_INTEIRO) {
        const QChar c = TEXTO[G_AUX_INTEIRO - 1];
        if (c == '.') continue;
        r += c == ',' ? QChar('.') : c;
    }
    return r;
}

QString REMOVER_PONTUACAO(const QString& TEXTO)
{
    // Tested before the loop, which would drop only the "-" and leave eight underscores.
    if (TEXTO == QLatin1String("____-____")) return {};
    QString r;
    for (QChar c : TEXTO)
        if (c != '.' && c != ',' && c != '/' && c != '-' && c != ':') r += c;
    return r;
}

// Two bare times lie on the same day, so "23:00" to "01:00" gives -1320, not 120.
long long CALCULAR_MINUTOS_ENTRE(const QString& INICIO, const QString& FIM)
{
    return minutoAbsoluto(FIM) - minutoAbsoluto(INICIO);
}

QString FORMATAR_MINUTOS_HORAS(const QString& MINUTOS)
{
    long long total = CONVERTER_TEXTO_NUMERO(MINUTOS).paraInteiro(plataforma::Arredondamento::Truncar);
    const bool negativo = total < 0;
    // The sign is taken off first because division and remainder would both carry it: -135 has to
    // give "-2:15".
    if (negativo) total = -total;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(total / 60) + ':' +
           QStringLiteral("%1").arg(total % 60, 2, 10, QChar('0'));
}

QStringList NOMES_MESES()
{
    QStringList r;
    for (const char* m : MESES) r << QString::fromUtf8(m);
    return r;
}

QString DESCREVER_MES(const QString& ANO_MES)
{
    return QStringLiteral("01 ") + nomeMes(parte(ANO_MES, 6, 2)) + ' ' + parte(ANO_MES, 1, 4);
}

QString DESCREVER_MES_ULTIMO_DIA(const QString& ANO_MES, long long PRAZO)
{
    const QString mesTexto = parte(ANO_MES, 6, 2), anoTexto = parte(ANO_MES, 1, 4);
    int mes = numeroMes(mesTexto);
    // A text that is no year and month is shown with its parts as they stand and no day; for the
    // three known terms G_DIA is emptied, so no earlier day stays in it.
    if (!mes || !soDigitos(anoTexto, 4)) {
        // not a year and month: nothing to count from
        if (PRAZO == 8 || PRAZO == 12 || PRAZO == 24) G_DIA.clear();
        return ' ' + mesTexto + ' ' + anoTexto;
    }
    long long ano = anoTexto.toLongLong();
    const bool prazoConhecido = PRAZO == 8 || PRAZO == 12 || PRAZO == 24;
    if (PRAZO == 8) {
        // The first month counts as part of the term, so 7 are added: 03 gives 10 in the same
        // year, 11 gives 18 and so 06 of the next.
        mes += 7;
        if (mes > 12) {
            mes -= 12;
            ++ano;
        }
    } else if (PRAZO == 12) {
        ano += 1;
    } else if (PRAZO == 24) {
        ano += 2;
    }
    // Taken after the term is added, because the day depends on the final month and year: 2024/02
    // with 12 ends in 2025, on day 28 and not 29.
    const QString dia = QString::number(ultimoDia(mes, ano));
    if (prazoConhecido) G_DIA = dia;
    return dia + ' ' + QString::fromUtf8(MESES[mes - 1]) + ' ' + QString::number(ano);
}

}  // namespace services
