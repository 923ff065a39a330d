#pragma once
// What the receipt protocol screen shows of a protocol or a sending: its header, goods receipt,
// fiscal entry document, transport, XML entry and sending, the issuer and recipient of the entry
// document, and the goods return of a type-12 protocol. Each reader opens and closes the shared
// "MERIDANO" connection and answers a record of named fields, each in its null form; none
// writes. The screens that show a protocol write each field into its control.

#include "platform/valor.h"

#include <QString>

#include <optional>

namespace receiving {

// Who and when: the name, the separator, the date "dd/mm/yyyy", the separator, the time
// "hh:mm:ss"; the name alone without a date, name and date without a time, nothing without a name.
QString LEGENDA_NOME_DATA_HORA(const plataforma::Valor& nome, const plataforma::Valor& data,
                               const plataforma::Valor& hora, const QString& separador);

// A stored date as "dd/mm/yyyy" and a stored time as "hh:mm:ss"; empty when Null.
QString TEXTO_DATA(const plataforma::Valor& data);
QString TEXTO_HORA(const plataforma::Valor& hora);

// The sending of a protocol shown in the sending mode: its number, each code with its text (the
// code and the text empty when the code is Null), who sent it and when (name - date - time, as
// LEGENDA_NOME_DATA_HORA) and its note; who released it and when, and whether its refusal is
// registered with user, date and time.
struct EnvioRmr {
    QString nENVIO;
    QString IDtENTREGA, TIPO_ENTREGA;  // delivery
    QString IDtENVIO, TIPO_ENVIO;      // sending kind
    QString dPSS, DESTINO_PSS;         // destination
    QString cSetor, NOME_SETOR;
    QString cDepto, NOME_DEPTO;
    QString FC_EVP;                // sent by, date and time
    QString OBS_EVP;               // the sending's note
    QString SIT_LDP, POSICAO_LDP;  // the release's position
    QString FC_LDP;                // released by, date and time
    bool recusaRegistrada = false;
};

// The refusal of a sending: the release's note, who refused it and when, its note and its reason.
struct RecusaRmr {
    QString OBS_LDP;
    QString FC_RNCP;
    QString OBS_RNCP;
    QString sRNCP, RECUSA;
};

// What the protocol display shows of a protocol or sending, each field in its null form: a code
// as stored and its text; a type, status, kind, freight mode or transport code without a value
// reads "0", its text empty. A field the reader may leave out is optional: the screen then keeps
// what it shows there.
struct DadosRmr {
    // the issuer code of the protocol's live entry document (the lowest number first): empty
    // without one, "99" when Null; then, the protocol being found, the document's own code
    QString IDF_EM;
    bool encontrado = false;  // the protocol (or sending) exists; nothing else is read without it
    QString RMR;
    QString IDtRMR, TIPO_RMR;
    QString IDtPSS, TIPO_PROTOCOLO;
    std::optional<QString> QTDEITENS;  // left out when Null
    QString FC_EM;                     // issued by, date and time
    QString SPS, STATUS;
    // the goods receipt: type, situation, date and time (left out without a date)
    QString IDtRMERC, TIPO_RMERC;
    QString SitRMERC, SITUACAO_RMERC;
    std::optional<QString> DT_HR_EM_RMERC;
    // the entry document, its pre-note and nature of operation
    QString NR_FISCAL;
    QString PRNF, NOME_PRENOTA;
    QString IDtPRNF, TIPO_PRENOTA;
    QString CNOP, NATUREZA_OPERACAO;
    // transport
    QString IDtransp;
    QString MODFRETE, MODALIDADE_FRETE;
    QString cFRETE, NOME_FRETE;
    QString cTP, TRANSPORTADORA;
    // a party's NF-e (issued by the party): its number "000000000" and, with a number, its date
    std::optional<QString> NR_NFE, DT_NFE;
    // the XML entry and who entered it (name-date-time)
    QString VNRXML, FC_XML;
    // the fiscal book fields
    QString TpNf;
    QString IDENTIFICAO_EMISSOR;
    QString OFE, OPERACAO_ESPECIFICA;
    QString TLDF, LDF;
    QString IDtOFE, TIPO_OFE;
    QString IDsitdf, SITUACAODOCFISCAL;
    QString DT_LDF, DT_VDF;
    std::optional<QString> DATA_EMISSAO, HORA_EMISSAO;  // an own issue's NF-e
    // who registered an own issue's NF-e, and when ("NAME-dd/mm/yyyy-hh:mm:ss")
    std::optional<QString> FC_RNF;
    QString dSaiEnt, hSaiEnt;
    QString IDmDF, MDF, MODELO_FISCAL;
    // the party: its type, code ("0" without a type or code) and headquarters ("0" likewise)
    QString IDtRS, CRS, CMZ;
    std::optional<EnvioRmr> envio;    // the sending mode
    std::optional<RecusaRmr> recusa;  // the sending mode with its refusal asked for
};

// The protocol RMR (or, with `envio`, its sending nENVIO). Its live fiscal entry document
// decides the issuer code (the lowest live document number); the refusal group is read with
// `recusa` in the sending mode. Only the issuer code when the protocol or sending is not found.
DadosRmr LER_DADOS_RMR(long long RMR, long long nENVIO, bool envio, bool recusa);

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
