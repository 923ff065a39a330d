#pragma once
// The users' internal failure reports (MERIDANO_RCFI): the writers of both screens that file them
// (the failure report screen and the session-release screen), the status a conclusion gives, one
// report as the screen shows it, the documentation tree the reports are placed in, the list of
// reports and its search conditions, the party a search is narrowed to, and the blank sheet.
//
// A report is born at 970; a conclusion with technical position 1 closes it at 999, 2 at 971,
// 3 at 972; any other position keeps its status. Every value is bound.

#include "codigos.h"

#include "platform/valor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace desk {

// ---------------------------------------------------------------------------------------------
// The documentation tree

// The subjects of the module's documentation (meridano_doc_ast through meridano18_modulo_ast),
// in alphabetical order; subjects without a text are left out.
QStringList BUSCAR_ASSUNTOS_MODULO(long long CMS);
// The topics of a subject (active, in alphabetical order, without the Null names).
QStringList BUSCAR_TOPICOS_ASSUNTO(const QString& AST);
// The procedures a topic offers (active, in alphabetical order, without the Null names): those
// whose own topic it is; for the gathering topics 975, 976 and 977 those tied to the topic (and to
// the subject, when one is given) by the link table meridano18_modulo_ast_top_prc instead, once
// for each link row.
QStringList BUSCAR_PROCEDIMENTOS_TOPICO(const QString& TOP, const QString& AST);

// ---------------------------------------------------------------------------------------------
// Filing and concluding

// The priority words, as the screens' option buttons store them.
inline const QString PRI_BAIXA = QStringLiteral("BAIXA");
inline const QString PRI_MEDIA = QStringLiteral("MEDIA");
inline const QString PRI_ALTA = QStringLiteral("ALTA");
inline const QString PRI_SUPERALTA = QStringLiteral("SUPER ALTA");

// What "POSICIONAR RCFI" says to a user who is not of the support team, whose step it is.
inline const QString MSG_POSICIONAR_SO_SUPORTE = QStringLiteral(
    "O POSICIONAMENTO DE RCFI E FEITO PELO SUPORTE DO SISTEMA: ESTE USUARIO NÃO TEM ESSE NIVEL DE ACESSO");

// A new report as a screen holds it: codes as decimal texts, "" written as Null; a code that is
// no whole number is refused (ValorRecusado), never stored as 0 or Null.
struct NovoRcfi {
    QString IDtRCFI;
    QString CMS;
    QString CFS;
    QString PSE;
    QString PRI;
    QString TITULO;
    QString DETALHE;
    QString CUS;
    QDate DT_EM;
    QTime HR_EM;
};
// Files the report at 970 and answers its number, the key the database gave this insert.
long long INCLUIR_RCFI(const NovoRcfi& rcfi);

// A report of a session left open, as the session-release screen's captions hold it.
struct RcfiLog {
    QString CMS;
    QString CFS;
    QString PSE;      // "" is written as Null
    QString PRI;      // "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QString DETALHE;  // "" is written as Null
    QString CUS;      // "" is written as Null
};
// Files the report (kind 4, title "LOG ABERTO", today and now of the workstation) through
// INCLUIR_RCFI and answers its protocol number.
long long GRAVAR_RCFI_LOG(const RcfiLog& rcfi);

// The status an action word gives the report: "SOLICITAR" 970; "CONCLUIR" by the technical
// position (1: 999, 2: 971, 3: 972); none for any other word or position, which keeps the status
// the screen holds.
std::optional<long long> STATUS_RCFI(const QString& PROCESSO, const QString& pTecSis);

// The answer of the support team as the screen holds it. Only what is not empty is written; the
// closing date "dd/mm/yyyy" ("__/__/____" is empty) must be a real date.
struct ConclusaoRcfi {
    QString RCFI;
    QString pTecSis;
    QString sTecSis;
    QString jRCFI;
    QString DT_FIM;
    QString SOLUCAO;
    QString DESENVOLVEDOR;
    QString SPS;
};
// Writes the answer into the active report; answers the rows changed (0: no active report).
long long CONCLUIR_RCFI(const ConclusaoRcfi& conclusao);
// The internal message that tells the report's writer of its answer: to the user who filed the
// report, from the user answering (name and code), subject "RCFI Nº <n> - <title>", the text the
// status, the answer and the developer; a new message of normal priority. Answers its number,
// 0 when the report has no writer.
long long AVISAR_USUARIO_RCFI(const QString& RCFI, const QString& NOME_REDATOR, const QString& CUS, const QDate& dia,
                              const QTime& hora);

// ---------------------------------------------------------------------------------------------
// One report

// Whether a report of that number exists, active or not (a number that is no whole number: no).
bool EXISTE_RCFI(const QString& RCFI);

// The active report as the screen shows it: each code with its text (a Null code empties both),
// the module code the report's own and the names reached through its process.
struct RcfiMostrado {
    plataforma::Valor IDtRCFI, TIPO_RCFI;
    plataforma::Valor CMS, NOME_MODULO;
    plataforma::Valor CFS;
    plataforma::Valor AST, ASSUNTO;
    plataforma::Valor TOP, NOME_TOPICO;
    plataforma::Valor PRC, NOME_PROCEDIMENTO;
    plataforma::Valor PSE, SEL;
    QString requisitante;  // "NOME - dd/mm/yyyy - hh:mm:ss" (shorter where a part is missing)
    plataforma::Valor PRI, TITULO_RCFI, DETALHE_RCFI;
    plataforma::Valor pTecSis, POSICAO_TECNICA;
    plataforma::Valor sTecSis, SOLUCAO_TECNICA;
    plataforma::Valor jRCFI, JUSTIFICATIVA_RCFI;
    plataforma::Valor DT_FIM, SOLUCAO, DESENVOLVEDOR;
    plataforma::Valor SPS, STATUS;
};
std::optional<RcfiMostrado> BUSCAR_RCFI(const QString& RCFI);

// ---------------------------------------------------------------------------------------------
// The list

// The type options over the list (the positioning list narrows by them).
enum class TipoListaRcfi { Todos, Usuario, Ces };
enum class SubtipoUsuarioRcfi { Corrigir, Implementar, Orientar, Todos };

// A choice of the search: the text the screen shows and the code of its label; it narrows the
// search only while both are there.
struct EscolhaRcfi {
    QString texto;
    QString codigo;
    bool escolhida() const { return !texto.isEmpty() && !codigo.isEmpty(); }
};

struct FiltroRcfi {
    bool posicionar = false;  // the open reports (970) of the chosen type; else the search
    TipoListaRcfi tipo = TipoListaRcfi::Usuario;
    SubtipoUsuarioRcfi subtipo = SubtipoUsuarioRcfi::Corrigir;
    // the search
    EscolhaRcfi assunto, topico, procedimento;
    EscolhaRcfi razao;                  // the party (its code): the reports of the users of that party
    EscolhaRcfi status;                 // the status code
    QString colunaData;                 // "Data Emissão" (DT_EM); "Data Fechamento", "Data Posição" (DT_FIM)
    QString tipoData;                   // "ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"
    QString data, dataInicio, dataFim;  // as typed, in the kind's mask
};

// The list's 13 columns, in order.
inline constexpr int COLUNAS_LISTA_RCFI = 13;
// One row of the list: the report's number, and the row as the list shows it (13 cells).
struct LinhaRcfi {
    QString RCFI;
    QStringList celulas;
};
std::vector<LinhaRcfi> LISTAR_RCFI(const FiltroRcfi& filtro);

// ---------------------------------------------------------------------------------------------
// The party of a search

struct ParteRcfi {
    QString CRS, IDtRS, IDcRS, RAZAO_SOCIAL;
};
// The first active party of the kind ("FUNCIONARIO", "CONVIDADO") that is not a branch (a party
// without a class is none) and has that name; none when there is none (or for another kind).
std::optional<ParteRcfi> BUSCAR_PARTE_RCFI(const QString& TIPO, const QString& RAZAO_SOCIAL);

// ---------------------------------------------------------------------------------------------
// The blank sheet

// Two blank report forms on one portrait page, divided by a cut line, on the current printer.
void RELATORIO_RCFI_OFF();

}  // namespace desk
