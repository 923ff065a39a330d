#pragma once
// What the step gates share: their message titles, the day limits of the receiving ageing
// rules, whole numbers and digit keys typed, and the age of a dated row.

#include "platform/regras.h"
#include "platform/valor.h"

#include <QDate>
#include <QString>

#include <optional>

namespace services::portoes {

inline const QString TITULO_VER_PROCESSO =
    QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-VER PROCESSO");
inline const QString TITULO_AUSENCIA = QStringLiteral("MERIDANO 18 - AUSENCIA DE INFORMAÇÃO");

// "Erro de Validação - Anote o Erro .: " followed by the rule's number.
QString tituloErro(const QString& numero);

// "<document> NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO …": a protocol or
// external-repair document that does not exist or is not live.
QString naoLocalizado(const QString& documento);

// A day limit of the receiving ageing rules read from the first row of CONFMRD_DEREC, whatever
// its company ("CONFMRD"; the connection is closed again): 0 when there is no row or no value.
long long diasPrimeiraLinhaDerec(const QString& campo);

// A protocol number typed or pasted: a whole number (plataforma::regras::inteiro) that fits 32 bits, the
// stored protocol keys; nothing otherwise.
std::optional<long long> inteiro32(const QString& texto);

// A key number typed: the whole text (blanks around it aside) is digits, no sign, and the value lies
// in [minimo, maximo] (by default a 32-bit key from 0); nothing otherwise.
std::optional<long long> NUMERO_DIGITADO(const QString& texto, long long minimo = 0, long long maximo = 2147483647);

// Whole days from a stored date to another day; nothing when the value holds no date.
std::optional<long long> diasDesde(const plataforma::Valor& data, const QDate& ate);

// A date value as "dd/mm/yyyy" ("" when it holds none).
QString textoData(const plataforma::Valor& data);

}  // namespace services::portoes
