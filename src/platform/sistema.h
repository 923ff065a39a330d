#pragma once
// What the program asks of the workstation: today and now, the computer name, the settings
// store, starting another program, the program's version, the installation folder, and
// the end of the program. Tests set the clock and the computer name.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace plataforma::sistema {

// Now, from the clock (the system's, or the one a test set).
QDateTime agora();
QDate hoje();
// Tests: a fixed clock; an invalid value goes back to the system clock.
void definirRelogio(const QDateTime& instante);
// Tests: moves the fixed clock on.
void avancarRelogio(qint64 segundos);
// Tests: each reading of the fixed clock moves it on by that many seconds after it (0, and every
// definirRelogio, keep it standing): two readings of one moment show apart.
void definirPassoDoRelogio(qint64 segundos);

// The workstation's name as the family stores it: at most 15 characters, upper case. The
// setting TALVEXO_COMPUTADOR (environment) names it explicitly; tests set it.
QString nomeComputador();
void definirNomeComputador(const QString& nome);  // empty: back to the real one

// The installation folder (the family's "c:\kaldo\"): environment variable KALDO_DIR, by
// default ~/kaldo. caminho("Aplicativo\\RENOVADR18.EXE") joins a sub-path written with "\"
// or "/" using the native separator.
QString pastaInstalacao();
QString caminho(const QString& subcaminho);

// The bytes of a small file such as a connection file, as they stand now; nothing when it cannot
// be read. A file this thread read before is not read again while nothing about it changed: the
// same device, inode, size and modification and change times, both older than that reading by
// more than the file system's timestamp grain (a file written just before or after it is read
// again, so a change always shows on the next call).
std::optional<QByteArray> lerArquivoAtual(const QString& caminho);

// The file NOME below the folder PASTA, for a name that comes from outside the program (typed,
// or stored by another program): its path, or nothing when the name is empty or would lead out
// of the folder (no folder, an absolute path, a drive, ".." past the folder). "\" and "/" both separate.
std::optional<QString> arquivoNaPasta(const QString& pasta, const QString& nome);

// The per-user settings store, under the program's title.
QVariant lerConfiguracao(const QString& secao, const QString& chave, const QVariant& padrao = {});
void gravarConfiguracao(const QString& secao, const QString& chave, const QVariant& valor);

// Starts a program in a normal window without waiting (no shell). Throws runtime error 53
// when the file does not exist or cannot be started.
void iniciarPrograma(const QString& caminho);
// Tests: replace what iniciarPrograma does.
void definirIniciador(std::function<void(const QString&)> iniciador);

// A document being written for the user into the temporary folder (TMPDIR, else /tmp): its name
// "TALVEXO18-XXXXXX.<extensao>", which no file bears, and the empty file "<name>.part" beside it,
// where it is written. Only the part exists until the document is whole (a crash meanwhile
// leaves no file under the document's name that looks whole); darNome then gives it its name,
// kept after the program ends. Runtime error 75 when the folder does not exist or the file
// cannot be created.
struct ArquivoParcial {
    QString nome, parte;
};
ArquivoParcial novoArquivoParcial(const QString& extensao, const QString& prefixo = QStringLiteral("TALVEXO18"));
// The whole document's part takes its name; false (nothing renamed) when it cannot, or another
// file took that name meanwhile.
bool darNome(const ArquivoParcial& arquivo);

// Opens a document (a PDF, a workbook) for the user with the desktop's program for its kind,
// without waiting for that program or for the desktop's opener. The program is started once the
// action that handed the document over has shown its boxes (the program back waiting for the
// user, no box on the screen), so its window never comes up over a box of the program, the
// printout's success that speaks of it included; a program that ends (encerrarPrograma) starts
// what it still holds. False when it could not be handed over (no file); an opener that cannot be
// started, or finds no program for it, has the user told. Tests record the documents as they are
// handed over instead.
bool abrirDocumento(const QString& caminho);
void definirAbridorDocumentos(std::function<bool(const QString&)> abridor);
// Whether a document's program was started a moment ago: its window may still be coming up, over
// a box the program shows meanwhile (the box keeps itself above it, ui.cpp). VISOR_CHEGANDO_MS is
// that moment: a viewer of a busy workstation maps its window within a few seconds.
inline constexpr qint64 VISOR_CHEGANDO_MS = 10000;
bool visorChegando();
// A document written for the user (a printout as a PDF, an exported workbook) handed over: opened
// as abrirDocumento does; when it cannot be opened the file is kept and the user is told where
// it was written (a message box naming it), never left to believe it opened. False then; when
// the opener finds no program for it only later (it ends in failure), the user is told then.
bool entregarDocumento(const QString& caminho);
// The text of that message for a file.
QString avisoDocumentoNaoAberto(const QString& caminho);

// The program's version (from the build).
int versaoMajor();
int versaoMinor();
int versaoRevisao();
QString versaoTexto();
// Tests: pretend to be another version (all zero: back to the build's).
void definirVersao(int major, int minor, int revisao);
// The comments text of the program's version information (from the build).
QString versaoComentario();

// Whole seconds since the workstation was switched on (time spent suspended included), and
// since this program started.
qint64 segundosLigado();
qint64 segundosExecutando();

// Work done outside the database that running an action again would do again: a screen shown, a
// document printed or handed over, a program started, a pop-up menu asked. Each is counted as it
// starts; the error trap compares the counts before and after a failed attempt.
void marcarEfeitoExterno();
long long efeitosExternos();

// Ends the program at once (also from inside nested modal windows): releases the database
// and exits. Tests replace it by an exception (ProgramaEncerrado).
[[noreturn]] void encerrarPrograma();
void definirEncerramento(std::function<void()> encerrar);

}  // namespace plataforma::sistema
