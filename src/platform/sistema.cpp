#include "sistema.h"
#include "db.h"
#include "erro.h"
#include "mensagem.h"
#include "versao.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plataforma::sistema {

namespace {
QDateTime g_relogio;
qint64 g_passoRelogio = 0;
QString g_computador;
std::function<void(const QString&)> g_iniciador;
std::function<void()> g_encerrar;
std::function<bool(const QString&)> g_abridor;
}  // namespace

QDateTime agora()
{
    if (g_relogio.isValid()) {
        const QDateTime lido = g_relogio;
        g_relogio = g_relogio.addSecs(g_passoRelogio);
        return lido;
    }
    QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

QDate hoje()
{
    return agora().date();
}

void definirRelogio(const QDateTime& instante)
{
    g_relogio = instante;
    g_passoRelogio = 0;
}

void definirPassoDoRelogio(qint64 segundos)
{
    g_passoRelogio = segundos;
}

void avancarRelogio(qint64 segundos)
{
    if (g_relogio.isValid()) g_relogio = g_relogio.addSecs(segundos);
}

QString nomeComputador()
{
    QString nome = g_computador;
    if (nome.isEmpty()) nome = qEnvironmentVariable("TALVEXO_COMPUTADOR");
    if (nome.isEmpty()) nome = QSysInfo::machineHostName().section('.', 0, 0);
    return nome.toUpper().left(15);
}

void definirNomeComputador(const QString& nome)
{
    g_computador = nome;
}

QString pastaInstalacao()
{
    // asked before every database operation: a set folder is worked out again only when the
    // setting changes
    thread_local QByteArray ultimoValor;
    thread_local QString ultimaPasta;
    const char* valor = std::getenv("KALDO_DIR");
    if (valor == nullptr || *valor == '\0') return QDir::cleanPath(QDir::home().filePath("kaldo"));
    if (ultimoValor.isEmpty() || QByteArrayView(ultimoValor) != QByteArrayView(valor)) {
        ultimoValor = QByteArray(valor);
        ultimaPasta = QDir::cleanPath(QFile::decodeName(ultimoValor));
    }
    return ultimaPasta;
}

QString caminho(const QString& subcaminho)
{
    QString s = subcaminho;
    s.replace('\\', '/');
    int i = 0;
    while (i < s.size() && s[i] == '/') ++i;
    return QDir::toNativeSeparators(pastaInstalacao() + '/' + s.mid(i));
}

namespace {

// One state of a file as stat gives it; times in nanoseconds since the epoch.
struct EstadoArquivo {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    long long modificado = 0, alterado = 0;
    bool operator==(const EstadoArquivo&) const = default;
};

long long nanos(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// File times come from a coarse clock (a few milliseconds); a file whose times are this much
// older than a reading cannot have changed unseen before that reading ended.
constexpr long long GRAO_TEMPO_ARQUIVO_NS = 100'000'000LL;

}  // namespace

std::optional<QByteArray> lerArquivoAtual(const QString& caminho)
{
    struct Lido {
        EstadoArquivo estado;
        long long lidoEm = 0;
        QByteArray bytes;
    };
    thread_local std::map<QString, Lido> lidos;

    timespec agora{};
    ::clock_gettime(CLOCK_REALTIME, &agora);
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st {};
    if (::stat(nome.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        lidos.erase(caminho);
        return std::nullopt;
    }
    const EstadoArquivo estado{st.st_dev, st.st_ino, st.st_size, nanos(st.st_mtim), nanos(st.st_ctim)};
    if (const auto it = lidos.find(caminho); it != lidos.end() && it->second.estado == estado &&
                                             estado.modificado < it->second.lidoEm - GRAO_TEMPO_ARQUIVO_NS &&
                                             estado.alterado < it->second.lidoEm - GRAO_TEMPO_ARQUIVO_NS)
        return it->second.bytes;

    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        lidos.erase(caminho);
        return std::nullopt;
    }
    QByteArray bytes;
    char bloco[4096];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            lidos.erase(caminho);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(bloco, static_cast<qsizetype>(n));
    }
    ::close(fd);
    // the state seen before the reading: a change during it shows as another state next time
    lidos[caminho] = Lido{estado, nanos(agora), bytes};
    return bytes;
}

std::optional<QString> arquivoNaPasta(const QString& pasta, const QString& nome)
{
    QString n = nome;
    n.replace('\\', '/');
    if (pasta.trimmed().isEmpty() || n.trimmed().isEmpty() || n.startsWith('/') || n.contains(':') ||
        QDir::isAbsolutePath(n))
        return std::nullopt;
    const QString base = QDir::cleanPath(pasta);
    const QString alvo = QDir::cleanPath(base + '/' + n);
    if (!alvo.startsWith(base + '/') || alvo.size() <= base.size() + 1) return std::nullopt;
    return QDir::toNativeSeparators(alvo);
}

QVariant lerConfiguracao(const QString& secao, const QString& chave, const QVariant& padrao)
{
    QSettings s("MERIDANO", "TALVEXO18");
    return s.value(secao + '/' + chave, padrao);
}

void gravarConfiguracao(const QString& secao, const QString& chave, const QVariant& valor)
{
    QSettings s("MERIDANO", "TALVEXO18");
    s.setValue(secao + '/' + chave, valor);
}

namespace {
thread_local long long t_efeitos = 0;
}

void marcarEfeitoExterno()
{
    ++t_efeitos;
}

long long efeitosExternos()
{
    return t_efeitos;
}

void iniciarPrograma(const QString& caminho)
{
    marcarEfeitoExterno();
    if (g_iniciador) {
        g_iniciador(caminho);
        return;
    }
    QFileInfo fi(caminho);
    if (!fi.exists() || !QProcess::startDetached(caminho, {}, fi.absolutePath()))
        throw ErroExecucao(53, "File not found: " + caminho);
}

void definirIniciador(std::function<void(const QString&)> iniciador)
{
    g_iniciador = std::move(iniciador);
}

ArquivoParcial novoArquivoParcial(const QString& extensao, const QString& prefixo)
{
    const QString pasta = QDir::tempPath();  // empty when the folder does not exist
    // a part whose name a document already bears (one of an earlier part, long since whole) is
    // given up for another
    for (int tentativa = 0; !pasta.isEmpty() && tentativa < 100; ++tentativa) {
        QTemporaryFile arquivo(QDir(pasta).filePath(prefixo + QStringLiteral("-XXXXXX.") + extensao +
                                                    QStringLiteral(".part")));
        arquivo.setAutoRemove(false);
        if (!arquivo.open()) break;
        ArquivoParcial a{arquivo.fileName().chopped(5), arquivo.fileName()};
        if (!QFileInfo::exists(a.nome)) return a;
        arquivo.setAutoRemove(true);
    }
    throw ErroExecucao(75, QStringLiteral("Path/File access error: cannot create a file in the temporary folder ") +
                               qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")));
}

bool darNome(const ArquivoParcial& arquivo)
{
    const QByteArray parte = QFile::encodeName(arquivo.parte), nome = QFile::encodeName(arquivo.nome);
    // never over a file that took the name meanwhile
    if (::renameat2(AT_FDCWD, parte.constData(), AT_FDCWD, nome.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // a file system that cannot rename so: a hard link fails where the name exists
    if (::link(parte.constData(), nome.constData()) != 0) return false;
    ::unlink(parte.constData());
    return true;
}

namespace {

// The desktop's opener, started without a shell; false when it cannot be started. The program
// goes on at once: the opener ends soon when it has handed the file to a program or found none,
// and on a plain desktop it stays on running the program itself for as long as the document is
// open, so waiting for it would hold the program. `falhou` is told when it ends in failure within
// moments (it found no program for the file); one that ends later ran the viewer, which the user
// closed, and its end says nothing about the opening. It is left to end on its own.
bool abrirComAbridor(const QString& abridor, const QString& arquivo, std::function<void()> falhou)
{
    auto* processo = new QProcess;
    processo->setProgram(abridor);
    processo->setArguments({arquivo});
    processo->setStandardOutputFile(QProcess::nullDevice());
    processo->setStandardErrorFile(QProcess::nullDevice());
    // an opener that found no program answers within moments; one that ends later ran the viewer
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    QObject::connect(
        processo, &QProcess::finished, processo,
        [processo, relogio, falhou = std::move(falhou)](int codigo, QProcess::ExitStatus estado) {
            constexpr qint64 RESPOSTA_MS = 3000;
            processo->deleteLater();
            if ((estado != QProcess::NormalExit || codigo != 0) && relogio->elapsed() < RESPOSTA_MS && falhou) falhou();
        });
    processo->start();
    if (!processo->waitForStarted(5000)) {
        delete processo;
        return false;
    }
    return true;
}

// When the last viewer was started: its window comes up some moments later, over whatever the
// program shows then.
QElapsedTimer g_visorIniciado;

bool abrirAgora(const QString& arquivo, std::function<void()> falhou)
{
    g_visorIniciado.start();
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!abridor.isEmpty()) return abrirComAbridor(abridor, arquivo, std::move(falhou));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

// Documents handed over whose viewer is not started yet, in the order handed over.
struct Pendente {
    QString arquivo;
    std::function<void()> falhou;
};
std::vector<Pendente> g_pendentes;
bool g_aberturaAgendada = false;

void abrirPendentes()
{
    g_aberturaAgendada = false;
    auto pendentes = std::move(g_pendentes);
    g_pendentes.clear();
    for (Pendente& p : pendentes)
        if (!abrirAgora(p.arquivo, p.falhou) && p.falhou) p.falhou();
}

// The viewer's window comes up over whatever the program shows when it starts (on a display
// without a window manager it hides a box whole, under one it takes the front and the keyboard):
// it is started once the action that printed has shown its boxes, questions and the printout's
// success alike, when the program is back waiting for the user with no message box on the screen
// (a box's own wait runs the program's timers too, and between two boxes of one action the
// program does not wait at all).
void agendarAbertura(int ms = 0)
{
    if (g_aberturaAgendada) return;
    g_aberturaAgendada = true;
    QTimer::singleShot(ms, QCoreApplication::instance(), [] {
        g_aberturaAgendada = false;
        // looked at again while the box waits, or a statement (the action is not over)
        if (ui::caixaNaTela() || db::esperandoResposta()) agendarAbertura(50);
        else abrirPendentes();
    });
}

// Opens the file with the desktop's program; `falhou` is told when that turns out to fail later.
bool abrir(const QString& caminho, std::function<void()> falhou)
{
    if (g_abridor) return g_abridor(caminho);
    if (!QFileInfo(caminho).isFile()) return false;
    const QString arquivo = QFileInfo(caminho).absoluteFilePath();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return abrirAgora(arquivo, std::move(falhou));
    g_pendentes.push_back({arquivo, std::move(falhou)});
    agendarAbertura();
    return true;
}

}  // namespace

bool abrirDocumento(const QString& caminho)
{
    marcarEfeitoExterno();
    return abrir(caminho, nullptr);
}

bool visorChegando()
{
    return g_visorIniciado.isValid() && g_visorIniciado.elapsed() < VISOR_CHEGANDO_MS;
}

bool entregarDocumento(const QString& caminho)
{
    const auto avisar = [caminho] { ui::mensagem(avisoDocumentoNaoAberto(caminho), ui::OK_SOMENTE + ui::EXCLAMACAO); };
    marcarEfeitoExterno();
    if (abrir(caminho, avisar)) return true;
    avisar();
    return false;
}

QString avisoDocumentoNaoAberto(const QString& caminho)
{
    return QStringLiteral("O ARQUIVO FOI GRAVADO EM ") + QDir::toNativeSeparators(caminho) +
           QStringLiteral(" , MAS NENHUM PROGRAMA DESTA ESTAÇÃO PÔDE ABRI-LO. ABRA O ARQUIVO POR OUTRO PROGRAMA.");
}

void definirAbridorDocumentos(std::function<bool(const QString&)> abridor)
{
    g_abridor = std::move(abridor);
}

namespace {
int g_versao[3] = {0, 0, 0};
bool versaoDefinida()
{
    return g_versao[0] || g_versao[1] || g_versao[2];
}
}  // namespace

int versaoMajor()
{
    return versaoDefinida() ? g_versao[0] : TALVEXO_VERSAO_MAJOR;
}
int versaoMinor()
{
    return versaoDefinida() ? g_versao[1] : TALVEXO_VERSAO_MINOR;
}
int versaoRevisao()
{
    return versaoDefinida() ? g_versao[2] : TALVEXO_VERSAO_REVISAO;
}
QString versaoTexto()
{
    return QStringLiteral("%1.%2.%3").arg(versaoMajor()).arg(versaoMinor()).arg(versaoRevisao());
}

void definirVersao(int major, int minor, int revisao)
{
    g_versao[0] = major;
    g_versao[1] = minor;
    g_versao[2] = revisao;
}

QString versaoComentario()
{
    return QString::fromUtf8(TALVEXO_VERSAO_COMENTARIO);
}

namespace {
// Taken when the program is loaded, before main() runs.
const std::chrono::steady_clock::time_point g_partida = std::chrono::steady_clock::now();
}  // namespace

qint64 segundosLigado()
{
    timespec t{};
    if (::clock_gettime(CLOCK_BOOTTIME, &t) != 0) return 0;
    return static_cast<qint64>(t.tv_sec);
}

qint64 segundosExecutando()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - g_partida).count();
}

void encerrarPrograma()
{
    if (g_encerrar) g_encerrar();  // tests throw from here
    abrirPendentes();  // what the user was handed still opens
    db::liberarTudo();
    std::fflush(nullptr);
    ::_exit(0);
}

void definirEncerramento(std::function<void()> encerrar)
{
    g_encerrar = std::move(encerrar);
}

}  // namespace plataforma::sistema
