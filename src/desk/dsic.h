#pragma once
// The correction register: the error log the error report fills (MERIDANO_ERRO, one row per open
// error code, and its occurrences in MERIDANO_ERRO_RELDETALHE), the correction requests (DSIC
// protocols, MERIDANO_DSIC) with their positions (MERIDANO_DSIC_PDS_ARQPOSICAO), the link of a
// request to the error it settles and the development status of a documented process.
//
// Error statuses: 975 open (the error report), 976 linked to a request, 999 closed with it.
// Request statuses: 946 to 949 the priorities "BAIXA", "MEDIA", "ALTA", "SUPER ALTA" while the
// request awaits a position, 999 closed. Kinds: 1 CES (correction of an error), 2 RCFI (internal
// failure report), 3 PDS (process in development).
//
// Every statement runs on the "MERIDANO_DOC" connection (the users' names on "MERIDANO"), each
// value bound. The readers answer the rows as the screen shows them, Null kept where the screen
// tells a Null from a value; the writers take the values the screen holds.

#include "codigos.h"

#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace desk {

// The kinds of request, as the kind list shows them, in its order (kind 1, 2, 3).
QStringList TIPOS_DSIC();
// The kind of a kind text ("1", "2", "3"); nothing for any other text.
std::optional<QString> TIPO_DSIC_DO_TEXTO(const QString& texto);

// The priorities in the order the screen tests its options, with their request statuses.
struct Prioridade {
    const char* nome;  // "BAIXA", "MEDIA", "ALTA", "SUPER ALTA"
    long long sps;     // 946 to 949
};
const std::vector<Prioridade>& PRIORIDADES();
// The priority of a stored request status; nothing for 999 or any other status.
std::optional<QString> PRIORIDADE_DO_STATUS(const plataforma::Valor& SPS);
// The status of a priority name (946 for an unknown one, as a new request's default).
long long STATUS_DA_PRIORIDADE(const QString& prioridade);

// The kinds of position, in the order the position list shows them.
inline const QString POSICAO_ADICIONAR = QStringLiteral("ADICIONAR POSIÇÃO DSIC");
inline const QString POSICAO_ENCERRAR = QStringLiteral("ENCERRAR POSIÇÃO DSIC");
// The request status a position gives: "ADICIONAR POSIÇÃO DSIC" the priority chosen at that
// moment, higher or lower than the one the request stands at (the options show the stored
// priority when the request is called up); "ENCERRAR POSIÇÃO DSIC" 999; any other kind none (the
// status is left as it is).
std::optional<long long> STATUS_DA_POSICAO(const QString& tipoPosicao, const QString& prioridade);

// ---------------------------------------------------------------------------------------------
// The error log

// The search filters of the error grids, as the screen holds them: the codes of the user, module
// and form chosen (empty: no condition), the error name typed, the masked emission date and the
// order word.
struct FiltroErros {
    QString CUS, CMS, CFS;
    QString ERRO;
    QString DATA = QStringLiteral("__/__/____");
    QString ORDEM;
};

// One row of the error grids: the error it is of, and its 13 cells as shown (the first its number).
struct LinhaErro {
    QString NR_ERRO;
    QStringList celulas;
};

// The summary: one row per live error not closed (status other than 999) with its count, under
// the user, error name, module and form filters (the date takes no part), in the order of the
// order word ("DATA EMISSAO" the first occurrence's date, "ERRO" the code, "USUARIO" the user
// code, "FORMULARIO" the form; any other word none). Cells: number, code, name, date, time,
// count, module, form, and process, procedure, topic and subject as code in four digits "-" name
// (empty without a name), status text.
std::vector<LinhaErro> CARREGAR_RESUMO_ERROS(const FiltroErros& filtro);
// The occurrence view: one row per live occurrence, of closed errors too, under every filter
// (the user and the date are the occurrence's; a date not typed, "__/__/____", none), ordered by
// the word ("USUARIO" the occurrence's user name). The caller has checked a typed date. Cells:
// number, date, time, form, name, code, user code "-" name (empty without a user code), computer,
// and process, procedure, topic and subject as code "-" name, status text.
std::vector<LinhaErro> CARREGAR_OCORRENCIAS_ERROS(const FiltroErros& filtro);
// The occurrences of one error (the number as the screen holds it; empty: every live
// occurrence), in the cells of the occurrence view, in the order the database gives them.
std::vector<LinhaErro> CARREGAR_OCORRENCIAS_DO_ERRO(const QString& NR_ERRO);

// One error as the error page shows it; each value Null where the row (or its documentation)
// has none.
struct ErroDsic {
    plataforma::Valor NR_ERRO, COD_ERRO, ERRO, QTDE, CUS, DT_EM, HR_EM, PSE, SEL, PRC, NOME_PROCEDIMENTO, CFS,
        FORMULARIO, TOP, NOME_TOPICO, AST, ASSUNTO, STATUS, SPS;
};
// The live error of that number (any status); nothing when there is none or the number is no
// number.
std::optional<ErroDsic> BUSCAR_ERRO_DSIC(const QString& NR_ERRO);

// The name of the active user of that code: nothing without such a user; the name may be Null.
std::optional<plataforma::Valor> BUSCAR_NOME_USUARIO_ATIVO(const QString& CUS);
// The code of the active user of that name; empty when there is none.
QString BUSCAR_CODIGO_USUARIO_ATIVO(const QString& NOME);
// The author line: the name, "-", the date box's text and, with a time, "-" and the time.
QString LINHA_AUTOR(const QString& nome, const QString& data, const QString& hora);

// ---------------------------------------------------------------------------------------------
// The requests

// The request of that number, live or not: its number and kind (Null when it has none).
struct ChaveDsic {
    long long NR_DSIC = 0;
    plataforma::Valor IDtDSIC;
};
std::optional<ChaveDsic> BUSCAR_DSIC_NUMERO(const QString& numero);

// The number of a live request of that process and kind; nothing when there is none.
std::optional<long long> BUSCAR_DSIC_PROCESSO(const QString& PSE, const QString& IDtDSIC);
// The same, under the lock of that process's requests, held until the caller's unit of work ends:
// a second workstation asking for it waits until the first has stored its request, then finds
// it. The check and the insert that follows it in one unit are thus one step for every
// workstation. Only inside a unit of work.
std::optional<long long> BLOQUEAR_DSIC_PROCESSO(const QString& PSE, const QString& IDtDSIC);

// One live request as its page shows it, with the first error linked to it (by error number) and
// its documentation; each value Null where there is none. CMS, CUS and PRC are the request's own.
struct SolicitacaoDsic {
    plataforma::Valor NR_ERRO, CMS, NOME_MODULO, CFS, FORMULARIO, DT_EM, HR_EM, CUS, AST, ASSUNTO, TOP, NOME_TOPICO,
        PRC, NOME_PROCEDIMENTO, PSE, SEL, TITULO_DSIC, DESCRICAO_DSIC, IDPSE, STATUS_PROCESSO, STATUS, SPS;
};
std::optional<SolicitacaoDsic> BUSCAR_SOLICITACAO_DSIC(const QString& NR_DSIC);

// The development status code of a status text; nothing when no active status has it.
std::optional<long long> BUSCAR_IDPSE_STATUS(const QString& STATUS_PROCESSO);

// A new request as the screen holds it; empty texts and codes are stored as Null.
struct NovaDsic {
    QString IDtDSIC, PSE, PRC, CMS, TITULO, DESCRICAO, CUS;
    long long SPS = 946;
    QDate DT_EM;
    QTime HR_EM;
};
// Inserts the request; answers its number (the key of this insert).
long long INCLUIR_MERIDANO_DSIC(const NovaDsic& d);
// The request moves on with a position: its details when the text is not empty, its status when
// one is given; SIT_REG 'E'. Written only while the request stands at the status the screen
// loaded (a guarded step: inside core::PASSO_GUARDADO).
void ATUALIZAR_MERIDANO_DSIC(long long NR_DSIC, const plataforma::Valor& spsCarregado, const QString& DESCRICAO,
                             std::optional<long long> SPS);
// The error is linked to the request (976, its number) or closed with it (999), only while it
// stands at the status the screen loaded (a guarded step: inside core::PASSO_GUARDADO).
void VINCULAR_ERRO_DSIC(long long NR_ERRO, const plataforma::Valor& spsCarregado, long long NR_DSIC);
void ENCERRAR_ERRO_DSIC(long long NR_ERRO, const plataforma::Valor& spsCarregado);
// One position of a request.
void INCLUIR_POSICAO_DSIC(long long NR_DSIC, const QString& POSICAO, const QString& CUS, const QDate& dia,
                          const QTime& hora);
// The development status of the process: its code when given, the day of the change; SIT_REG 'E'.
void ATUALIZAR_STATUS_PROCESSO(long long PSE, std::optional<long long> IDPSE, const QDate& dia);

}  // namespace desk
