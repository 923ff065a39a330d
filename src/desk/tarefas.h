#pragma once
// The task manager's procedures: a task (a row of SIS_GERSERV) handed by one user to another,
// with its priority, kind, action, catalogue task (SIS_TAREFA) and text; its status 850 new,
// 851 read, 852 archived; the lists of a user's tasks by view and order; one task as the screen
// shows it, with the party it concerns; the lists that build a new task step by step; and the
// rows of the task sheets for the print table.
//
// The recipient's code is the employee's CF and the lists select on the logged-in user's code
// equal to it. A new task's number is the highest plus one, taken under the numbering lock
// inside the insert's unit of work; a deleted task's number is taken again. The task code of
// SIS_TAREFA is a text column: it is bound and compared as text.

#include "codigos.h"

#include "imprcorreio.h"

#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace desk {

// The status an action word writes ("INCLUIR" 850, "LER" 851, "ARQUIVAR" 852); none for any other.
std::optional<long long> STATUS_DA_ACAO_TAREFA(const QString& ACAO);

// ---------------------------------------------------------------------------------------------
// The writer

// A new task as the screen holds it. Empty texts are stored as Null; CF must be a whole number
// (the recipient's code) or empty.
struct NovaTarefa {
    QString STATUS;         // "IMEDIATO", "NORMAL", "URGENTE" or empty
    QString NOME_REDATOR;   // the logged-in user, also stored as the issuer
    QString NOME_USUARIO;   // the recipient's name
    QString CF;             // the recipient's code
    QString TP_SERV, ACAO;  // kind of task and action
    QString CODIGO_TAREFA;  // catalogue code, as text
    QString TEXTO;
    QDate DT_EM;
    QTime HORA;
};
// Inserts the task at 850 under the next number, in its own unit of work; answers the number. A
// number stored meanwhile by a writer outside the lock is a runtime error (the table's key).
long long INCLUIR_GERSERV(const NovaTarefa& tarefa);

// "LER" or "ARQUIVAR" on a task, as a guarded step: written only while the task still stands at
// the status the screen showed (SPS_MOSTRADO); otherwise the user is told and nothing is
// written. Answers whether it was written.
bool GRAVAR_STATUS_GERSERV(long long NR_GERSERV, const QString& ACAO, const plataforma::Valor& SPS_MOSTRADO);

// Removes the task; answers the rows removed.
long long EXCLUIR_GERSERV(long long NR_GERSERV);

// ---------------------------------------------------------------------------------------------
// The lists

// The views and the sort orders, in the order the screen lists them.
QStringList VISOES_GERSERV();
QStringList ORDENS_GERSERV();
// The view a new list starts at.
QString VISAO_GERSERV_PADRAO();

struct FiltroTarefas {
    QString CF;     // the logged-in user's code (no code: no task)
    QString visao;  // one of VISOES_GERSERV (another text: every task of the user)
    QString ordem;  // one of ORDENS_GERSERV (another text: the database's order)
};

// One task of a list, as its eight columns show it, and the status it stood at.
struct LinhaTarefa {
    QString STATUS, NOME_EMITENTE, DT_EM, HORA, ACAO, SITUACAO, NOME_REDATOR, NR_GERSERV;
    plataforma::Valor SPS;
    plataforma::Valor dataEmissao, horaEmissao;  // DT_EM and HORA as stored
    QStringList celulas() const;
};
std::vector<LinhaTarefa> CARREGAR_LISTA_GERSERV(const FiltroTarefas& filtro);

// The status line's text after a list: with tasks found, and with none (empty: the line keeps
// its text).
QString AVISO_LISTA_COM_TAREFAS(const QString& visao);
QString AVISO_LISTA_VAZIA(const QString& visao);

// Which of the buttons VER, EXCLUIR and ARQUIVAR a double click on a row of that view shows
// (true) or hides (false); none: the button is left as it is.
struct BotoesDaVisao {
    std::optional<bool> ver, excluir, arquivar;
};
BotoesDaVisao BOTOES_DA_VISAO(const QString& visao);

// ---------------------------------------------------------------------------------------------
// One task shown

// The task as its controls take it. An empty text empties its control; none leaves it as it
// was.
struct TarefaMostrada {
    long long NR_GERSERV = 0;
    plataforma::Valor SPS;  // the status it stands at now
    QString STATUS;         // the priority word; another text (or none) changes no option
    QString NOME_REDATOR, DT_EM, HORA, CF, NOME_USUARIO, TP_SERV, ACAO, CODIGO_TAREFA;
    std::optional<QString> NOME_TAREFA;  // the catalogue's name of the code, whatever its SIT_REG
    std::optional<QString> TEXTO;        // only a text that is not empty
    // The party: a registered one (TIPO_RS a kind other than "NOVO") or a contact typed by hand.
    bool parteRegistrada = false;
    QString TIPO_RS, ESPECIE_RS, RAZAO_SOCIAL, CRS;
    std::optional<QString> CONTATO, FAX, FONE, CEP;
    QString ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, EMAIL, DDD;
    // Whether the task names a party or a contact at all (a task of this program does not).
    bool temParte = false;
};
std::optional<TarefaMostrada> BUSCAR_GERSERV(long long NR_GERSERV);

// The address of a registered party in its register, by its kind: a customer or a supplier by
// its code, an employee by its name, a manufacturer by its name (FABRICANTE: only its e-mail), a
// carrier by its name. A Null column is an empty text; `temCelular` false: the register keeps no
// mobile number (the label keeps its text), `soEmail`: only the e-mail is read. None when no
// row is found or the kind has no register.
struct EnderecoParte {
    QString ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, CELULAR, UF, EMAIL, DDD, CEP;
    bool temCelular = true;
    bool soEmail = false;
};
std::optional<EnderecoParte> BUSCAR_RAZAO_GERSERV(const QString& TIPO, const QString& CRS, const QString& NOME);

// ---------------------------------------------------------------------------------------------
// A new task, step by step

// The party kinds of the recipient, the kinds of task and the task party kinds, as listed.
QStringList TIPOS_PRESTADOR_GERSERV();
QStringList TIPOS_SERVICO_GERSERV();
QStringList TIPOS_RAZAO_GERSERV();
// The actions of a kind of task ("OUTROS" for any other kind that is not empty; nothing for none).
QStringList ACOES_DO_TIPO_SERVICO(const QString& TP_SERV);
// The objects of an external action (nothing for another action).
QStringList OBJETOS_DA_ACAO(const QString& ACAO);

// The code (CF) of the first employee of that name, whatever its SIT_REG; an empty text for a
// Null code; none when no employee has the name.
std::optional<QString> BUSCAR_CF_FUNCIONARIO(const QString& NOME_FUNCIONARIO);
// The code of the first catalogue task of that name, as text; "0" when none (or a Null code).
QString BUSCAR_CODIGO_TAREFA(const QString& NOME_TAREFA);

// ---------------------------------------------------------------------------------------------
// The task sheets

// The print rows of the tasks a list shows, in its order: number, priority, issuer, date and
// time written, action, "E" for a new task, writer.
std::vector<LinhaImprCorreio> LINHAS_IMPRESSAO_LISTA(const std::vector<LinhaTarefa>& linhas);

// The print row of the task on screen: its number and priority, the writer (the logged-in user),
// the day and time of printing, the recipient's code and name, the action and the text.
struct TarefaImpressa {
    long long NR_GERSERV = 0;
    QString STATUS, NOME_REDATOR, CF, ACAO, TEXTO, NOME_USUARIO;
    QDate dia;
    QTime hora;
};
LinhaImprCorreio LINHA_IMPRESSAO_TAREFA(const TarefaImpressa& tarefa);

}  // namespace desk
