#pragma once
// The error report in which every runtime error of a screen procedure ends: it counts the error
// in the error log (MERIDANO_ERRO, one row per open error code, and MERIDANO_ERRO_RELDETALHE,
// one row per occurrence), closes the user's session row outside the start-up phase, shows the
// two critical messages and ends the program. An action the database server could not serve
// (plataforma::db::ServidorIndisponivel: the server did not answer within the setting, or the
// connection to it was lost or refused) that left nothing written (nadaGravado: a read outside a
// unit of work, a statement of a unit before its commit, an open that found no server) is an error
// the user comes back from: it is counted (or kept) alike, the session row stays open (the next
// login is not refused), one box (MENSAGEM_ACAO_INTERROMPIDA) says what became of the action and of
// its error and that the screen stays open, and the action ends there (plataforma::AcaoInterrompida)
// with the program going on. A save whose end is known already (its session lost under its commit:
// MENSAGEM_GRAVACAO_PERDIDA) goes the same way. A save the server may still carry out inside an
// action is not reported here: REGISTRAR_ERRO_EM_DUVIDA records it and tells the user while the
// action waits for the server's answer.

#include "platform/erro.h"

#include <QString>

#include <functional>

namespace plataforma::db {
enum class DestinoGravacao;
class ServidorSemResposta;
}

namespace core {

// Reports the runtime error of the screen procedure whose code and name stand in G_COD_ERRO
// and G_PROCEDIMENTO (a read or a save that reached the read timeout: see above). PSE and PRC are the captions of the failing screen's LBLPSE and LBLPRC
// (empty when the screen has none). `erro`, when given, is written to standard error with the
// code and the name; a database error's own number and message also go to the log beside the
// procedure's name (ERRO). Never returns: the program ends, also when the report's own work
// fails. When the log cannot be written (the database unreachable), the error is kept in the
// installation folder (ARQUIVO_ERROS_NAO_REGISTRADOS, one line each, readable by its owner only)
// and the two messages say it could not be recorded (MENSAGEM_ERRO_NAO_REGISTRADO_1/2 with "CODIGO <code> -<name>");
// every later report first records the errors kept (REGISTRAR_ERROS_GUARDADOS).
[[noreturn]] void REGISTRAR_ERRO(const QString& PSE, const QString& PRC,
                                 const plataforma::ErroExecucao* erro = nullptr);

// A save the server did not answer within the setting inside a screen's action (a commit given up
// on that it may still carry out; plataforma::ui::definirRelatorDuvida): the error is counted (or
// kept) as REGISTRAR_ERRO counts it, the session row stays open, and one box
// (MENSAGEM_GRAVACAO_EM_ESPERA) tells the user that whether it was done is not known yet and that the
// screen waits for the server's answer. Answers what tells the user, once the server answered, what
// became of the save (MENSAGEM_DESTINO_GRAVACAO); nothing while the report itself runs (its own
// record in doubt is followed by the report).
std::function<void(plataforma::db::DestinoGravacao)> REGISTRAR_ERRO_EM_DUVIDA(
    const QString& PSE, const QString& PRC, const plataforma::db::ServidorSemResposta& erro);

// Records the errors kept in ARQUIVO_ERROS_NAO_REGISTRADOS into the error log, oldest first, each
// as the report records it, and takes the recorded ones out of the file (removed once empty).
// The first that cannot be recorded stops the run: it and the later ones stay in the file. One
// whose record the server had not answered when it was given up on (a commit in doubt) stays in the
// file, left out, until the server tells what became of that record: written, it leaves the file;
// otherwise it is recorded with the others (the next run, at the database's next answer). A
// damaged line is left in the file as it stands and named on standard error. Never throws on a
// database failure (it goes to standard error); answers how many were recorded. Run by every
// error report and by the main window's start once the user's session is open.
int REGISTRAR_ERROS_GUARDADOS();

// While errors are kept, asks whether the error log's database answers, without waiting for its
// answer (on a thread beside the program's: the window keeps answering however long a silent
// server keeps the question); once it answers, the kept errors are recorded at the next turn of the
// event loop, outside any unit of work and long read, as at the database's next answer to a
// statement. Answers whether errors are kept. The main window's timer runs it, so that the errors
// are recorded as soon as the database answers again, whatever the user does meanwhile.
bool TENTAR_ERROS_GUARDADOS();

inline const QString ARQUIVO_ERROS_NAO_REGISTRADOS = QStringLiteral("erros_nao_registrados.log");
// The first box names why: "SEM ACESSO AO BANCO DE DADOS" unless the server did not answer or took
// no connection (plataforma::db::ServidorIndisponivel), whose own words it gives.
QString MENSAGEM_ERRO_NAO_REGISTRADO_1(const QString& dados,
                                       const QString& motivo = QStringLiteral("SEM ACESSO AO BANCO DE DADOS"));
QString MENSAGEM_ERRO_NAO_REGISTRADO_2(const QString& dados);
// The one box of an action the server could not serve, with nothing written (exclamation,
// "ATENÇÃO"), in place of the two boxes of an error: "A AÇÃO FOI INTERROMPIDA (<motivo>). NADA FOI
// GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO", then, the error recorded, ". O
// ERRO -NR >> <nr> CODIGO <code> -<name> FOI REGISTRADO NO SISTEMA."; kept (`dados` "CODIGO <code>
// -<name>"), " QUANDO O BANCO DE DADOS VOLTAR A RESPONDER. O ERRO -<dados> FICOU GUARDADO NESTA
// ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE RESPONDER." The motivo names what the user can
// act on: the server did not answer in the setting's seconds, the connection was lost, the server
// took no connection in the setting's seconds.
QString MENSAGEM_ACAO_INTERROMPIDA(const QString& motivo, const QString& dados, bool registrado);
// The first box of a save the server did not answer within the setting inside an action, which then
// waits for the server's answer (exclamation, "ATENÇÃO"): "A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM
// RESPOSTA (<motivo>). AINDA NÃO SE SABE SE ELA FOI FEITA: A TELA AGUARDA A RESPOSTA DO SERVIDOR,
// SEM GRAVAR DE NOVO, E MOSTRARÁ O QUE FOI GRAVADO. O ERRO -NR >> <dados> FOI REGISTRADO NO
// SISTEMA." (kept: "… O ERRO -<dados> FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA
// ASSIM QUE ELE RESPONDER.").
QString MENSAGEM_GRAVACAO_EM_ESPERA(const QString& motivo, const QString& dados, bool registrado);
// The one box of a save whose session was lost under its commit (exclamation, "ATENÇÃO"): "A
// GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (<motivo>): NÃO SE SABE SE ELA FOI FEITA. A TELA
// CONTINUA ABERTA: CONFIRA O QUE FOI GRAVADO ANTES DE FAZER A AÇÃO DE NOVO. O ERRO …" (a unit that
// kept an earlier session's part: "… ELA FOI FEITA SÓ EM PARTE. …").
QString MENSAGEM_GRAVACAO_PERDIDA(const QString& motivo, plataforma::db::DestinoGravacao destino, const QString& dados,
                                  bool registrado);
// The one box of a save given up on that the server may still carry out (exclamation, "ATENÇÃO"):
// "A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (<motivo>). AINDA NÃO SE SABE SE ELA FOI FEITA:
// O SISTEMA AVISARÁ ASSIM QUE O SERVIDOR RESPONDER. A TELA CONTINUA ABERTA: CONFIRA SE A GRAVAÇÃO
// FOI FEITA ANTES DE FAZER A AÇÃO DE NOVO. O ERRO -NR >> <dados> FOI REGISTRADO NO SISTEMA." (kept:
// "… O ERRO -<dados> FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE
// RESPONDER.").
QString MENSAGEM_GRAVACAO_EM_DUVIDA(const QString& motivo, const QString& dados, bool registrado);
// What became of it, once the server answered ("ATENÇÃO"; information when it was written,
// exclamation otherwise): "O SERVIDOR DE BANCO DE DADOS RESPONDEU: A GRAVAÇÃO QUE FICOU SEM
// RESPOSTA (ERRO -NR >> <dados>) FOI FEITA. NÃO É PRECISO FAZER A AÇÃO DE NOVO." / "… NÃO FOI FEITA:
// NADA FOI GRAVADO. A AÇÃO PODE SER FEITA DE NOVO." / "… FOI FEITA SÓ EM PARTE. CONFIRA O QUE FOI
// GRAVADO ANTES DE FAZER A AÇÃO DE NOVO."; its session ended with no answer: "A SESSÃO DO SERVIDOR
// DE BANCO DE DADOS TERMINOU SEM RESPOSTA: NÃO SE SABE SE A GRAVAÇÃO QUE FICOU SEM RESPOSTA (…)
// FOI FEITA. CONFIRA ANTES DE FAZER A AÇÃO DE NOVO."
QString MENSAGEM_DESTINO_GRAVACAO(plataforma::db::DestinoGravacao destino, const QString& dados, bool registrado);

}  // namespace core
