/*
 * Checks dates, times and periods typed into masks, where "_" marks a place not filled, and tells
 * the user the first thing wrong. Each check cuts fixed positions out of the text and stops at its
 * first refusal, which shows the message and gives false. The year comes last because it needs a
 * lookup in MERIDANO_ANOS, so a well-formed date of an unregistered year is refused too. The
 * checks against today run the full date check first and then compare year, month and day in that
 * order. The period check only compares its two dates and does not validate them.
 */
#include "datas.h"

#include "interno.h"
#include "services/meridano.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "platform/mensagem.h"

namespace services {

using interno::parte;
using interno::soDigitos;
using plataforma::Decimal;
using plataforma::regras::hojeTexto;
using plataforma::texto::numeroInicial;

namespace {

const QString DIA_INVALIDO = QStringLiteral("O DIA INFORMADO NÃO E VALIDO ");
// For a day from 01 to 31 that the month does not have, such as 31/04; the text above is for a day
// that is none in any month.
const QString DIA_INVALIDO_DATA = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
const QString MES_INVALIDO = QStringLiteral("O MES INFORMADO NÃO E VALIDO ");
const QString ANO_INVALIDO = QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
const QString ANO_AUSENTE = QStringLiteral("POR FAVOR INFORMAR O ANO");
const QString ANO_NAO_CADASTRADO = QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO");
const QString ANO_FUTURO = QStringLiteral("O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO");
const QString MES_FUTURO = QStringLiteral("O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA");
const QString DIA_FUTURO =
    QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA");
// A launch date before today is refused for what it is, a year or a month before the current one.
const QString ANO_ARQUIVO = QStringLiteral("O ANO INFORMADO E MENOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO");
const QString MES_ARQUIVO = QStringLiteral("O MES INFORMADO E MENOR QUE O MES ATUAL");
const QString DIA_ARQUIVO =
    QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA");
const QString HORA_MINUTO_INVALIDA = QStringLiteral("A HORA INFORMADO NÃO E VALIDO ");
const QString HORA_INVALIDA = QStringLiteral("A HORA INFORMADO NÃO E VALIDA ");
const QString MINUTO_INVALIDO = QStringLiteral("O MINUTO INFORMADO NÃO E VALIDO ");
const QString PERIODO_ANO = QStringLiteral("O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL ");
const QString PERIODO_MES = QStringLiteral(
    "O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES "
    "FINAL ");
const QString PERIODO_DIA = QStringLiteral("O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL ");
const QString TITULO_PERIODO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

// Always false, so a check can show its message and refuse in one return statement.
bool recusar(const QString& texto, int estilo = plataforma::ui::OK_SOMENTE, const QString& titulo = {})
{
    plataforma::ui::mensagem(texto, estilo, titulo);
    return false;
}

// A day typed in full, 01 to 31.
bool diaValido(const QString& dia)
{
    return soDigitos(dia, 2) && dia != QLatin1String("00") && dia.toInt() <= 31;
}

// A month typed in full, 01 to 12.
bool mesValido(const QString& mes)
{
    return soDigitos(mes, 2) && mes != QLatin1String("00") && mes.toInt() <= 12;
}

bool bissexto(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

// The days of the month (the month already checked). February has 29 days in a leap year,
// and also when the year is not known (not typed yet, or not part of the text): the year's
// own test comes after this one.
bool diasDoMes(const QString& dia, const QString& mes, const QString& ano)
{
    // The starting value serves 04, 06, 09 and 11; the lines below change it for the other months.
    // 29/02/2023 meets a limit of 28 and is refused, 29/02/2024 passes.
    int limite = 30;
    if (mes == QLatin1String("02")) limite = soDigitos(ano, 4) && !bissexto(ano.toInt()) ? 28 : 29;
    else if (QStringList{"01", "03", "05", "07", "08", "10", "12"}.contains(mes)) limite = 31;
    if (dia.toInt() > limite) return recusar(DIA_INVALIDO_DATA);
    return true;
}

// The year must be registered in MERIDANO_ANOS.
bool anoCadastrado(const QString& ano)
{
    const auto rs = services::consultarMeridano(QStringLiteral("SELECT ANO FROM MERIDANO_ANOS WHERE ANO = ?"), {ano});
    if (rs.eof()) return recusar(ANO_NAO_CADASTRADO);
    return true;
}

// The year "0000" or partly typed is not valid; "____" (nothing typed) is refused as missing
// when `exigir` is set, else it reaches the lookup, where no such year exists.
bool anoValido(const QString& ano, bool exigir)
{
    // "0000" is four digits and would pass the digit test below, so it is refused first.
    if (ano == QLatin1String("0000")) return recusar(ANO_INVALIDO);
    // Has to stand before the next test, which lets "____" through.
    if (exigir && ano == QLatin1String("____")) return recusar(ANO_AUSENTE);
    if (!soDigitos(ano, 4) && ano != QLatin1String("____")) return recusar(ANO_INVALIDO);
    return anoCadastrado(ano);
}

// Reads "dd/mm/yyyy" at positions 1, 4 and 7; the separators are not looked at. The month is
// checked before diasDoMes, which relies on it.
bool dataValida(const QString& data)
{
    const QString dia = parte(data, 1, 2), mes = parte(data, 4, 2), ano = parte(data, 7, 4);
    if (!diaValido(dia)) return recusar(DIA_INVALIDO);
    if (!mesValido(mes)) return recusar(MES_INVALIDO);
    if (!diasDoMes(dia, mes, ano)) return false;
    return anoValido(ano, true);
}

// -1, 0 or 1 as the part of `data` stands to the same part of today, by number value.
int comparar(const QString& data, const QString& hoje, int inicio, int quantos)
{
    // Compared as numbers, not as texts; the caller picks the part by its start position and
    // length.
    const Decimal a = numeroInicial(parte(data, inicio, quantos));
    const Decimal b = numeroInicial(parte(hoje, inicio, quantos));
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// Only reorders the parts, "05/03/2025" to "2025-03-05", and checks nothing: an unfilled mask
// keeps its underscores, so the date has to be validated first.
QString CONVERTER_DATA_SQL(const QString& DATA)
{
    return parte(DATA, 7, 4) + '-' + parte(DATA, 4, 2) + '-' + parte(DATA, 1, 2);
}

bool VALIDAR_DATA(const QString& DATA)
{
    return dataValida(DATA);
}

bool VALIDAR_DATA_NAO_FUTURA(const QString& DATA)
{
    if (!dataValida(DATA)) return false;
    const QString hoje = plataforma::regras::hojeTexto();
    // Today's date ends here, before G_ANO is set; G_ANO takes the current year only for a valid
    // date other than today.
    if (DATA == hoje) return true;
    G_ANO = parte(hoje, 7, 4);
    // The first part that differs decides. With today 10/03/2025, 25/02/2025 passes on its month
    // although its day is higher, and 05/04/2025 is refused on its month.
    if (int c = comparar(DATA, hoje, 7, 4)) return c < 0 ? true : recusar(ANO_FUTURO);
    if (int c = comparar(DATA, hoje, 4, 2)) return c < 0 ? true : recusar(MES_FUTURO);
    // Reached only when year and month are the current ones, so the day alone decides.
    if (comparar(DATA, hoje, 1, 2) > 0) return recusar(DIA_FUTURO);
    return true;
}

bool VALIDAR_DATA_LANCAMENTO(const QString& DATA)
{
    if (!dataValida(DATA)) return false;
    const QString hoje = plataforma::regras::hojeTexto();
    if (DATA == hoje) return true;
    G_ANO = parte(hoje, 7, 4);
    // The same order with the signs turned round: with today 10/03/2025, 01/04/2025 passes on its
    // month and 28/02/2025 is refused on it.
    if (int c = comparar(DATA, hoje, 7, 4)) return c > 0 ? true : recusar(ANO_ARQUIVO);
    if (int c = comparar(DATA, hoje, 4, 2)) return c > 0 ? true : recusar(MES_ARQUIVO);
    if (comparar(DATA, hoje, 1, 2) < 0) return recusar(DIA_ARQUIVO);
    return true;
}

bool VALIDAR_MES_ANO(const QString& MES_ANO)
{
    const QString mes = parte(MES_ANO, 1, 2);
    if (mes > QLatin1String("12") || !mesValido(mes)) return recusar(MES_INVALIDO);
    // In "mm/yyyy" the year begins at position 4, not 7 as in a full date.
    return anoValido(parte(MES_ANO, 4, 4), true);
}

bool VALIDAR_DIA_MES(const QString& DIA_MES)
{
    const QString dia = parte(DIA_MES, 1, 2), mes = parte(DIA_MES, 4, 2);
    // Only "00" and texts that are not two digits are refused here. A day such as 45 goes on to
    // diasDoMes, which refuses it with the message about the date.
    if (!soDigitos(dia, 2) || dia == QLatin1String("00")) return recusar(DIA_INVALIDO);
    if (!mesValido(mes)) return recusar(MES_INVALIDO);
    // The text has no year, so an empty one is passed and February gets 29 days: "29/02" passes,
    // "30/02" does not.
    return diasDoMes(dia, mes, {});
}

bool VALIDAR_ANO(const QString& ANO)
{
    // Only the first four characters are read; anything after them is ignored.
    return anoValido(parte(ANO, 1, 4), true);
}

bool VALIDAR_DIA_ANO(const QString& DIA_ANO)
{
    if (!diaValido(parte(DIA_ANO, 1, 2))) return recusar(DIA_INVALIDO);
    // With false, a year not typed is not refused as missing but goes to the lookup as "____".
    // There is no month here, so any day up to 31 will do.
    return anoValido(parte(DIA_ANO, 4, 4), false);
}

bool VALIDAR_HORA_MINUTO(const QString& HORA)
{
    const QString hora = parte(HORA, 1, 2), minuto = parte(HORA, 4, 2);
    // Hours run from 01 to 24 and "00" is refused. The text comparison with "24" orders two-digit
    // hours correctly; the digit test catches the other texts.
    if (hora > QLatin1String("24") || hora == QLatin1String("__") || hora == QLatin1String("00") || !soDigitos(hora, 2))
        return recusar(HORA_MINUTO_INVALIDA);
    if (minuto > QLatin1String("59") || !soDigitos(minuto, 2)) return recusar(MINUTO_INVALIDO);
    return true;
}

bool VALIDAR_HORA(const QString& HORA)
{
    const QString hora = parte(HORA, 1, 2), minuto = parte(HORA, 4, 2);
    // Unlike VALIDAR_HORA_MINUTO, this check takes "00", so hours run from 00 to 24.
    if (!soDigitos(hora, 2) || hora.toInt() > 24) return recusar(HORA_INVALIDA);
    if (!soDigitos(minuto, 2) || minuto.toInt() > 59) return recusar(MINUTO_INVALIDO);
    return true;
}

bool VALIDAR_PERIODO(const QString& DATA_INICIAL, const QString& DATA_FINAL)
{
    using plataforma::ui::INFORMACAO;
    // The first part that differs settles the period: 28/02/2025 to 01/03/2025 is accepted on the
    // month, and the days are not compared.
    if (int c = comparar(DATA_INICIAL, DATA_FINAL, 7, 4))
        return c < 0 ? true : recusar(PERIODO_ANO, INFORMACAO, TITULO_PERIODO);
    if (int c = comparar(DATA_INICIAL, DATA_FINAL, 4, 2))
        return c < 0 ? true : recusar(PERIODO_MES, INFORMACAO, TITULO_PERIODO);
    // Only a later starting day is refused, so a period that begins and ends on the same day is
    // valid.
    if (comparar(DATA_INICIAL, DATA_FINAL, 1, 2) > 0) return recusar(PERIODO_DIA, INFORMACAO, TITULO_PERIODO);
    return true;
}

}  // namespace services
