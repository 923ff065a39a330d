#pragma once
// What the receipt protocol screen shows of a protocol or a sending: its header, goods receipt,
// fiscal entry document, transport, XML entry and sending, the issuer and recipient of the entry
// document, and the goods return of a type-12 protocol. Each reader opens and closes the shared
// "MERIDANO" connection and answers the captions of the controls it fills, by control name,
// with the null forms of each field; none writes. The screens that show a protocol (this one,
// the dispatch maintenance) write the captions into their controls of the same names.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace receiving {

// Control name → caption.
using Legendas = std::map<QString, QString>;

// Who and when: the name, the separator, the date "dd/mm/yyyy", the separator, the time
// "hh:mm:ss"; the name alone without a date, name and date without a time, nothing without a name.
QString LEGENDA_NOME_DATA_HORA(const plataforma::Valor& nome, const plataforma::Valor& data,
                               const plataforma::Valor& hora, const QString& separador);

// A stored date as "dd/mm/yyyy" and a stored time as "hh:mm:ss"; empty when Null.
QString TEXTO_DATA(const plataforma::Valor& data);
QString TEXTO_HORA(const plataforma::Valor& hora);

// Every control the protocol display and its two blocks fill, emptied before a display so that
// nothing of the protocol shown before stays.
const QStringList& CONTROLES_DADOS_RMR();

// What the sending mode tells besides the captions, for a screen that shows more of it: who
// released it and when (name - date - time, as LEGENDA_NOME_DATA_HORA) and whether its refusal
// is registered with user, date and time.
struct DetalheEnvio {
    QString liberacao;
    bool recusaRegistrada = false;
};

// The protocol RMR (or, with `envio`, its sending nENVIO). Its live fiscal entry document
// decides the issuer code (the lowest live document number); the refusal group is read for
// option 182 in the sending mode. Nothing when the protocol or sending is not found.
// `detalhe`, when given, receives the sending's release and refusal stamp (sending mode).
Legendas LER_DADOS_RMR(long long RMR, long long nENVIO, bool envio, bool recusa, DetalheEnvio* detalhe = nullptr);

// A party type that has a party table (customer 1, supplier 4, company 10, foreign supplier 28),
// its text as it stands.
bool TIPO_DE_PARTE_COM_CADASTRO(const QString& IDtRS);

// The issuer and recipient of the entry document: one side the own company (EMPRESA), the other
// the party CRS of type IDtRS (1, 4, 10, 28; no query for another type), by IDF_EM ("0" own
// issue, "1" the party's). A field the reader does not give (no side named, a Null code) is left
// out, and the screen keeps what it shows there.
struct EmitenteDestinatario {
    bool encontrado = true;  // false when the party is not in its table
    std::optional<QString> TIPO_RS_EMIT, EMITENTE, TIPO_RS_DEST, DESTINATARIO;
    std::optional<QString> CMZ;      // the recipient party's headquarters
    std::optional<long long> IDcRS;  // the recipient party's registration kind
};
EmitenteDestinatario LER_EMITENTE_DESTINATARIO(const QString& IDtRS, const QString& CRS, const QString& IDF_EM,
                                               const QString& EMPRESA);

// The active goods return linked to protocol RMR (its first row): its number and each code with
// its text (both empty when the code is Null); every field empty without one.
struct DevMercRmr {
    QString nDevMerc;
    QString IDeDevMerc, ESPECIE_DEVMERC;       // kind
    QString IDtDevMerc, TIPO_DEVMERC;          // type
    QString mDevMerc, MOTIVO_DevMerc;          // reason
    QString Tp_Dev, TIPO_DEV;                  // return kind
    QString sEmbDevMerc, SITUACAO_EMBDevMerc;  // packaging
    QString aDevMerc, ACAO_DevMerc;            // action
    QString TE, NOME_ESTOQUE;                  // stock
};
DevMercRmr LER_DEVMERC(long long RMR);

}  // namespace receiving
