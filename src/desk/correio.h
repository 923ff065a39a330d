#pragma once
// The internal mail: the mailbox of a user, one message as the mail screen shows it, the writer
// of SIS_CORREIO, the status each action gives a message and the read/archive log
// SIS_CORREIO_ARQPOSICAO. Statuses: 925 new, 926 read, 928 archived; a deleted message keeps its
// row with SIT_REG 'X'.

#include "codigos.h"

#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace desk {

// The status an action word gives the message ("INCLUIR" 925, "LER" 926, "ARQUIVAR" 928); none
// for any other word, which keeps the status the screen held.
std::optional<long long> STATUS_DA_ACAO(const QString& ACAO);

// The views of the mailbox and its sort orders, in the order the screen lists them.
QStringList VISOES_CORREIO();
QStringList ORDENS_CORREIO();

// What the mailbox lists: the user's live messages (none while the user code is empty), only the
// message NR_MSG while the screen holds one, filtered by the view and sorted by the order.
struct FiltroCaixaCorreio {
    QString CUS;     // the logged-in user's code
    QString NR_MSG;  // the message the screen holds, or empty
    QString visao;
    QString ordem;
};

// One row of the mailbox grid, as shown. Its sender (EMITENTE) is the message's writer: the row's
// NOME_EMITENTE holds the recipient's name as the writer saw it, the reader's own in a mailbox.
struct LinhaCorreio {
    QString STATUS_MSG, EMITENTE, DT_EM, HR_EM, ASSUNTO, SITUACAO, NOME_REDATOR, NR_MSG;
    // STATUS, EMITENTE, DATA EMISSÃO, HORA, ASSUNTO, SITUACÃO, REDATOR, MSG
    QStringList celulas() const;
};
std::vector<LinhaCorreio> CARREGAR_CAIXA_CORREIO(const FiltroCaixaCorreio& filtro);

// The background of a mailbox row by its priority text (red + 256 green + 65536 blue).
long long COR_PRIORIDADE(const QString& STATUS_MSG);
// The texts of the view's message line: with rows found, and with none (empty: keep the text).
QString AVISO_CAIXA_COM_MENSAGENS(const QString& visao);
QString AVISO_CAIXA_VAZIA(const QString& visao);

// A message as the header page shows it (Null rules applied).
struct MensagemCorreio {
    QString NR_MSG, cUS_Dest, IDtREMT, TIPO_REMETENTE, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, NUMERO,
        COMPLEMENTO, sMSG, STATUS_MSG, EMISSAO;
    QString NOME_DEST;      // the recipient's user name; empty when no user has that code
    plataforma::Valor SPS;  // the status the message stood at when it was read
};
// The live message of that number; none when it is gone.
std::optional<MensagemCorreio> BUSCAR_MENSAGEM_CORREIO(long long NR_MSG);

// A new message as the screen holds it; empty texts are stored as Null (the recipient as 0).
struct NovaMensagem {
    QString cUS_Dest, TIPO_REMETENTE, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, NUMERO, COMPLEMENTO, sMSG,
        CUS, SPS;
    QDate DT_EM;
    QTime HR_EM;
};
// Inserts the message; answers its number.
long long INCLUIR_SIS_CORREIO(const NovaMensagem& m);
// What a saved message tells the writer: its number, its recipient and the status it was stored
// with, by its code and text ("MENSAGEM Nº 7 SALVA PARA TEC BRUNO - STATUS 925-MENSAGEM NÃO LIDA").
QString AVISO_MENSAGEM_SALVA(long long NR_MSG, const QString& DESTINATARIO, const QString& SPS);
// The live message of that number moves to SPS (when given) and stays live, or is marked
// deleted ('X') with its status left alone. Answers the rows changed.
long long ATUALIZAR_SIS_CORREIO(long long NR_MSG, std::optional<long long> SPS, bool excluir);

// The read/archive log of a message for the action word: without a live row, one is inserted with
// the day and time as the first logging; "ARQUIVAR" sets the archiving day and time, also on the
// row it inserts (a message archived before it was read keeps its archiving moment).
void GRAVAR_SIS_CORREIO_ARQPOSICAO(long long NR_MSG, const QString& ACAO, const QDate& dia, const QTime& hora);

// The state and area code of a city by its name (the city's own columns, else its state's row
// and its area-code row); Null where neither has one. None when no city has that name.
struct UfDdd {
    plataforma::Valor UF, DDD;
};
std::optional<UfDdd> BUSCAR_UF_DDD_CIDADE(const QString& CIDADE);

}  // namespace desk
