#include "relatorio_erro.h"

#include "acesso.h"
#include "auxiliar.h"
#include "conexao.h"
#include "consultas.h"
#include "log_sessao.h"
#include "sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/mensagem.h"
#include "platform/telas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <functional>
#include <vector>

namespace core {

using auxiliar::numeroDoTexto;
using plataforma::ui::Form;

namespace {

constexpr long long MODULO = 11;       // this program's module number
constexpr long long SPS_ABERTO = 975;  // an error row still open
const QString CODIGO_SEM_NOME = QStringLiteral("999999");

bool g_emAndamento = false;
// The report's own work with the database and the file of kept errors, from its start until the
// error is recorded or kept: the kept errors are not recorded from the event loop meanwhile. Once
// its boxes stand, they are (the user may leave a box open long after the server answers).
bool g_gravando = false;

// The values of the session the error is logged with.
struct SessaoErro {
    long long cus = 0;
    QString usuario;
    long long cms = MODULO;
    long long cCumrd = 0;
    QString computador;
    bool fecharSessao = false;
};

void avisar(const QString& texto)
{
    std::fprintf(stderr, "TALVEXO18: %s\n", texto.toLocal8Bit().constData());
    std::fflush(stderr);
}

// The user stopped a wait of the report's own for the database (its bar's Cancelar): the rest of
// the report asks the database nothing more, and the error is kept at the workstation.
bool g_desistiu = false;

// Runs one step of the report; a failure is written to standard error and the report goes on.
bool tentar(const char* passo, const std::function<void()>& corpo)
{
    if (g_desistiu) return false;
    try {
        corpo();
        return true;
    } catch (const plataforma::db::EsperaCancelada&) {
        avisar(QStringLiteral("error report: %1 given up by the user").arg(QLatin1String(passo)));
        g_desistiu = true;
        return false;
    } catch (const plataforma::Escape&) {
        throw;
    } catch (const std::exception& e) {
        avisar(QStringLiteral("error report: %1 failed: %2").arg(QLatin1String(passo), QString::fromUtf8(e.what())));
        return false;
    }
}

QString rotulo(const Form* tela, const QString& nome)
{
    if (!tela || !plataforma::ui::temControle(*tela, nome)) return {};
    return plataforma::ui::legendaDe(*tela, nome);
}

const QString NAO_IDENTIFICADO = QStringLiteral("NÃO IDENTIFICADO");

// The user's name from the register; when the register cannot be read (the database did not
// answer), the name the session holds, else "NÃO IDENTIFICADO".
QString nomeUsuario(long long cus, const QString& daSessao = {})
{
    QString nome = daSessao.trimmed().isEmpty() ? NAO_IDENTIFICADO : daSessao;
    tentar("reading the user's name", [&] { nome = BUSCAR_NOME_USUARIO(cus); });
    return nome;
}

bool faseInicial(const QString& prc)
{
    for (int i = 1; i <= 20; ++i)
        if (prc == QStringLiteral("997%1").arg(i, 2, 10, QLatin1Char('0'))) return true;
    return false;
}

SessaoErro sessaoDoLogin(const QString& prc)
{
    // The login window's labels, when it is loaded; reading them never loads a screen.
    const Form* login = plataforma::ui::telaCarregada(QStringLiteral("ABERTURA_SENHA"));
    SessaoErro s;
    const QString cus = rotulo(login, QStringLiteral("LBLCUS"));
    if (!cus.isEmpty()) {
        s.cus = numeroDoTexto(cus);
        s.usuario = nomeUsuario(s.cus);
    } else {
        s.usuario = QStringLiteral("SENHA-NAO ID");
    }
    s.cms = numeroDoTexto(prc.mid(3, 2));
    s.cCumrd = numeroDoTexto(rotulo(login, QStringLiteral("LBLcCUMRD")));
    s.computador = rotulo(login, QStringLiteral("LBLCOMPUTADOR"));
    if (s.computador.isEmpty()) s.computador = plataforma::sistema::nomeComputador();
    return s;
}

SessaoErro sessaoDaJanelaPrincipal()
{
    const core::Sessao& a = SESSAO();  // the main window is loaded: the caller checked
    SessaoErro s;
    if (!a.CUS.isEmpty()) {
        s.cus = a.cus();
        s.usuario = nomeUsuario(s.cus, a.USUARIO);
        s.fecharSessao = true;
    } else {
        s.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    s.cms = a.cms();
    s.cCumrd = a.ccumrd();
    s.computador = a.COMPUTADOR;
    if (s.computador.isEmpty()) s.computador = QStringLiteral("NÃO IDENTIFICADO");
    return s;
}

// A screen the login opened before the main window (password change, session release): no
// session labels exist yet and no session row was opened.
SessaoErro sessaoAntesDaJanelaPrincipal()
{
    SessaoErro s;
    if (!G_CUS.trimmed().isEmpty()) {
        s.cus = numeroDoTexto(G_CUS);
        s.usuario = nomeUsuario(s.cus);
    } else {
        s.usuario = QStringLiteral("USUARIO-NAO ID");
    }
    s.computador = plataforma::sistema::nomeComputador();
    tentar("reading the workstation's code", [&] {
        s.cCumrd = BUSCAR_CODIGO_POR_TEXTO(s.computador, QStringLiteral("MERIDANO_COMPUTADOR"),
                                           QStringLiteral("COMPUTADOR"), QStringLiteral("cCUMRD"));
    });
    return s;
}

// One occurrence of an error as the log records it.
struct Ocorrencia {
    QString codigo, pse, prc, erro, computador, usuario, data, hora;
    long long cms = MODULO, cus = 0, cCumrd = 0;

    QJsonObject json() const
    {
        return {{"COD_ERRO", codigo}, {"PSE", pse},    {"PRC", prc},       {"ERRO", erro},
                {"CMS", cms},         {"CUS", cus},    {"cCUMRD", cCumrd}, {"COMPUTADOR", computador},
                {"USUARIO", usuario}, {"DT_EM", data}, {"HR_EM", hora}};
    }
    static Ocorrencia de(const QJsonObject& o)
    {
        Ocorrencia r;
        r.codigo = o["COD_ERRO"].toString();
        r.pse = o["PSE"].toString();
        r.prc = o["PRC"].toString();
        r.erro = o["ERRO"].toString();
        r.cms = o["CMS"].toInteger();
        r.cus = o["CUS"].toInteger();
        r.cCumrd = o["cCUMRD"].toInteger();
        r.computador = o["COMPUTADOR"].toString();
        r.usuario = o["USUARIO"].toString();
        r.data = o["DT_EM"].toString();
        r.hora = o["HR_EM"].toString();
        return r;
    }
};

// What the log's ERRO holds: the procedure's name and, for a database error, the server's own
// number and message beside it (the statement and its values never).
QString textoDoErro(const plataforma::ErroExecucao* erro)
{
    const auto* banco = dynamic_cast<const plataforma::ErroBanco*>(erro);
    if (!banco) return G_PROCEDIMENTO;
    return QStringLiteral("%1 - ERRO %2: %3")
        .arg(G_PROCEDIMENTO)
        .arg(banco->numero())
        .arg(banco->descricao())
        .left(2000);
}

// Counts the error in the error log and answers the number of its row.
long long gravarErro(const Ocorrencia& o)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    plataforma::db::UnidadeTrabalho unidade;  // the count and its detail row, or neither
    long long nrErro = 0;
    if (o.codigo != CODIGO_SEM_NOME) {
        G_SQL = QStringLiteral(
            "SELECT NR_ERRO FROM MERIDANO_ERRO WHERE COD_ERRO = ? AND SIT_REG = 'E' AND SPS = ? LIMIT 1");
        const plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL, {o.codigo, SPS_ABERTO});
        if (!rs.eof()) {
            const long long candidato = rs.campo(QStringLiteral("NR_ERRO")).inteiro();
            // Counted in the database itself, so two workstations reporting at once both count;
            // a row the browser closed meanwhile is left alone and a new one is opened.
            G_SQL = QStringLiteral(
                "UPDATE MERIDANO_ERRO SET QTDE = QTDE + 1 WHERE NR_ERRO = ? AND SIT_REG = 'E' AND SPS = ?");
            if (G_CONEXAO.executar(G_SQL, {candidato, SPS_ABERTO}) > 0) nrErro = candidato;
        }
    }
    if (nrErro == 0) {
        G_SQL = QStringLiteral(
            "INSERT INTO MERIDANO_ERRO (COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(
            G_SQL, {o.codigo, o.pse.isEmpty() ? QStringLiteral("1") : o.pse,
                    o.prc.isEmpty() ? QStringLiteral("1") : o.prc, o.cms, o.erro, o.cus, o.data, o.hora, SPS_ABERTO});
        nrErro = G_CONEXAO.ultimoIdInserido();
    }
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_ERRO_RELDETALHE (NR_ERRO, cCUMRD, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {nrErro, o.cCumrd, o.computador, o.cus, o.usuario, o.data, o.hora});
    unidade.commit();
    return nrErro;
}

// The errors that could not be recorded, kept in the installation folder until they can be.
QString arquivoPendentes()
{
    return QDir(plataforma::sistema::pastaInstalacao()).filePath(ARQUIVO_ERROS_NAO_REGISTRADOS);
}

// What the file holds: the errors it keeps, oldest first, and any line that reads as none (a
// damaged line), kept as it stands so that nothing in it is lost.
struct Pendentes {
    std::vector<Ocorrencia> ocorrencias;
    std::vector<QByteArray> danificadas;
};

Pendentes lerPendentes()
{
    Pendentes r;
    QFile f(arquivoPendentes());
    if (!f.open(QIODevice::ReadOnly)) return r;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine().trimmed();
        if (linha.isEmpty()) continue;
        const QJsonDocument d = QJsonDocument::fromJson(linha);
        if (d.isObject() && !d.object()["COD_ERRO"].toString().isEmpty())
            r.ocorrencias.push_back(Ocorrencia::de(d.object()));
        else r.danificadas.push_back(linha);
    }
    if (!r.danificadas.empty())
        avisar(QStringLiteral("error report: %1 damaged line(s) left in ").arg(r.danificadas.size()) +
               arquivoPendentes());
    return r;
}

bool escreverPendentes(const Pendentes& pendentes)
{
    if (pendentes.ocorrencias.empty() && pendentes.danificadas.empty())
        return !QFile::exists(arquivoPendentes()) || QFile::remove(arquivoPendentes());
    QDir().mkpath(plataforma::sistema::pastaInstalacao());
    QSaveFile f(arquivoPendentes());
    // readable by its owner only, as every file of the installation folder
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    for (const QByteArray& linha : pendentes.danificadas) f.write(linha + '\n');
    for (const Ocorrencia& o : pendentes.ocorrencias)
        f.write(QJsonDocument(o.json()).toJson(QJsonDocument::Compact) + '\n');
    return f.commit();
}

// After a read or a save the server did not answer in time, nothing written or a save in doubt:
// the user is told in one box what happened to it and to its error, that the screen stays open, and
// the action ends there (the trap lets it pass, the handler's boundary ends it quietly). A save in
// doubt is followed: once the server answered, another box tells what became of it.
[[noreturn]] void voltarATela(const QString& texto,
                              const std::shared_ptr<const plataforma::db::GravacaoEmDuvida>& duvida = nullptr,
                              const QString& dados = {}, bool registrado = false)
{
    using namespace plataforma::ui;
    mensagem(texto, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    if (duvida && duvida->destino() == plataforma::db::DestinoGravacao::Pendente)
        duvida->aoSaber([dados, registrado](plataforma::db::DestinoGravacao destino) {
            mensagem(MENSAGEM_DESTINO_GRAVACAO(destino, dados, registrado),
                     OK_SOMENTE | (destino == plataforma::db::DestinoGravacao::Gravada ? INFORMACAO : EXCLAMACAO),
                     QStringLiteral("ATENÇÃO"));
        });
    throw plataforma::AcaoInterrompida("the database server did not answer a read or a save in time");
}

// The one box of an action the server could not serve (it did not answer, or its connection was
// lost or refused): nothing written; a save in doubt whose end the server tells later; or a save
// whose end is known already (its session lost under its commit).
QString caixaDoSilencio(const plataforma::db::ServidorIndisponivel& silencio, const QString& dados, bool registrado)
{
    if (const auto& duvida = silencio.duvida()) {
        if (duvida->destino() == plataforma::db::DestinoGravacao::Pendente)
            return MENSAGEM_GRAVACAO_EM_DUVIDA(silencio.motivo(), dados, registrado);
        return MENSAGEM_GRAVACAO_PERDIDA(silencio.motivo(), duvida->destino(), dados, registrado);
    }
    return MENSAGEM_ACAO_INTERROMPIDA(silencio.motivo(), dados, registrado);
}

// The errors kept at the workstation are recorded as soon as the database answers again, not only
// at the next error: once a statement got its answer, at the next turn of the event loop (outside
// the statement and the handler that sent it), outside any unit of work and long read. A turn that
// comes while one is still in hand (a long search's rows arriving while the window answers: its
// session's opening was the answer) tries again shortly after, until that work is over; waiting for
// the next statement left the error unrecorded until the user opened another screen.
constexpr int ESPERA_TRABALHO_MS = 100;
bool g_registroAgendado = false;
void vigiarErrosGuardados();

void registrarAposResposta()
{
    g_registroAgendado = false;
    if (plataforma::db::esperandoResposta()) {
        // a turn the program makes while a statement waits for the server: at the next one after it
        g_registroAgendado = true;
        plataforma::db::depoisDaEspera(registrarAposResposta);
        return;
    }
    if (g_gravando || plataforma::db::UnidadeTrabalho::aberta() || plataforma::db::lendoAosPoucos()) {
        g_registroAgendado = true;
        QTimer::singleShot(ESPERA_TRABALHO_MS, QCoreApplication::instance(), registrarAposResposta);
        return;
    }
    plataforma::db::definirAvisoResposta(nullptr);  // its own statements answer too
    // a handler still running under a modal window keeps its shared connection and statement
    const plataforma::db::Conexao conexao = G_CONEXAO;
    const QString sql = G_SQL;
    const plataforma::Parametros valores = G_SQL_VALORES;
    REGISTRAR_ERROS_GUARDADOS();
    G_CONEXAO = conexao;
    G_SQL = sql;
    G_SQL_VALORES = valores;
}

// The kept errors recorded at the next turn of the event loop (once).
void agendarRegistro()
{
    if (g_registroAgendado || !QCoreApplication::instance()) return;
    g_registroAgendado = true;
    QTimer::singleShot(0, QCoreApplication::instance(), registrarAposResposta);
}

void vigiarErrosGuardados()
{
    plataforma::db::definirAvisoResposta(agendarRegistro);
}

// The errors kept at the workstation whose record's commit the server had not answered when it was
// given up on (a save in doubt): the server may still write that record, so the recording of the
// kept errors leaves them out until it tells what became of it. Written: the kept one goes, so the
// error is counted once; not written, or not known: it is recorded with the others (an error
// counted twice is better than one lost).
std::vector<QJsonObject> g_registrosEmDuvida;

bool registroEmDuvida(const QJsonObject& guardado)
{
    return std::find(g_registrosEmDuvida.begin(), g_registrosEmDuvida.end(), guardado) != g_registrosEmDuvida.end();
}

void seguirRegistro(const QJsonObject& guardado, const std::shared_ptr<const plataforma::db::GravacaoEmDuvida>& duvida)
{
    g_registrosEmDuvida.push_back(guardado);
    duvida->aoSaber([guardado](plataforma::db::DestinoGravacao destino) {
        const auto e = std::find(g_registrosEmDuvida.begin(), g_registrosEmDuvida.end(), guardado);
        if (e != g_registrosEmDuvida.end()) g_registrosEmDuvida.erase(e);
        if (destino != plataforma::db::DestinoGravacao::Gravada) {
            agendarRegistro();
            return;
        }
        Pendentes pendentes = lerPendentes();
        auto& kept = pendentes.ocorrencias;
        const auto o = std::find_if(kept.begin(), kept.end(), [&](const Ocorrencia& k) { return k.json() == guardado; });
        if (o == kept.end()) return;
        kept.erase(o);
        if (!escreverPendentes(pendentes))
            avisar(QStringLiteral("error report: could not rewrite ") + arquivoPendentes());
    });
}

// Records `o` (kept at the workstation as `guardado`) in the error log as gravarErro does: whether it
// was recorded, and its number. A record whose commit is in doubt is followed as seguirRegistro says.
bool registrar(const char* passo, const Ocorrencia& o, const QJsonObject& guardado, long long* nrErro = nullptr)
{
    std::shared_ptr<const plataforma::db::GravacaoEmDuvida> duvida;
    const bool registrado = tentar(passo, [&] {
        // the user may stop waiting for the record (the error is then kept, and followed until the
        // server tells what became of a record it may still write)
        const plataforma::db::EsperaDesistivel desistivel;
        try {
            const long long nr = gravarErro(o);
            if (nrErro) *nrErro = nr;
        } catch (const plataforma::db::ServidorSemResposta& e) {
            duvida = e.duvida();
            throw;
        }
    });
    if (!registrado && duvida) seguirRegistro(guardado, duvida);
    return registrado;
}

}  // namespace

bool TENTAR_ERROS_GUARDADOS()
{
    const QFileInfo arquivo(arquivoPendentes());
    if (!arquivo.exists() || arquivo.size() == 0) return false;
    if (const auto parametros = PARAMETROS_CONEXAO(QStringLiteral("MERIDANO_DOC")))
        plataforma::db::perguntarSeResponde(*parametros, [](bool responde) {
            if (responde) agendarRegistro();
        });
    return true;
}

int REGISTRAR_ERROS_GUARDADOS()
{
    Pendentes pendentes = lerPendentes();
    std::vector<Ocorrencia>& kept = pendentes.ocorrencias;
    if (kept.empty()) return 0;
    int gravados = 0;
    bool parou = false;
    std::vector<Ocorrencia> restantes;
    for (const Ocorrencia& guardada : kept) {
        const QJsonObject comoGuardada = guardada.json();
        if (parou || registroEmDuvida(comoGuardada)) {
            restantes.push_back(guardada);
            continue;
        }
        // a user the register could not name when the error was kept is named now
        Ocorrencia o = guardada;
        if (o.usuario == NAO_IDENTIFICADO && o.cus != 0) o.usuario = nomeUsuario(o.cus);
        if (registrar("recording an error kept earlier", o, comoGuardada)) {
            ++gravados;
        } else {
            parou = true;
            restantes.push_back(guardada);
        }
    }
    // what could not be recorded yet waits for the database's next answer
    if (parou) vigiarErrosGuardados();
    if (gravados == 0) return 0;
    kept = std::move(restantes);
    if (!escreverPendentes(pendentes)) avisar(QStringLiteral("error report: could not rewrite ") + arquivoPendentes());
    return gravados;
}

namespace {

// What the report made of one error: recorded (its number), or kept at the workstation.
struct ErroRegistrado {
    bool registrado = false;
    long long nr = 0;
    // "<nr> CODIGO <code> -<name>" once recorded, "CODIGO <code> -<name>" while kept
    QString dados;
};

// The session the error is logged with, the errors kept earlier, and the error itself recorded or
// kept at the workstation; the user's session row closed first unless the program goes on
// (`continua`).
ErroRegistrado registrarOcorrencia(const QString& PSE, const QString& PRC, const plataforma::ErroExecucao* erro,
                                   bool continua)
{
    if (G_COD_ERRO.isEmpty()) G_COD_ERRO = CODIGO_SEM_NOME;
    if (erro)
        avisar(QStringLiteral("runtime error %1 in %2 (code %3): %4")
                   .arg(erro->numero())
                   .arg(G_PROCEDIMENTO, G_COD_ERRO, erro->descricao()));
    else avisar(QStringLiteral("runtime error in %1 (code %2)").arg(G_PROCEDIMENTO, G_COD_ERRO));

    SessaoErro sessao;
    if (faseInicial(PRC)) {
        sessao = sessaoDoLogin(PRC);
    } else if (plataforma::ui::telaCarregada(QStringLiteral("ABERTURA"))) {
        sessao = sessaoDaJanelaPrincipal();
    } else {
        sessao = sessaoAntesDaJanelaPrincipal();
    }
    // (a close the server cannot take now is kept at the workstation and done at the next login)
    if (sessao.fecharSessao && !continua)
        tentar("closing the session row",
               [&] { FECHAR_LOG_USUARIO(QStringLiteral("MERIDANO"), sessao.cus, sessao.computador); });

    Ocorrencia ocorrencia;
    {
        const QDateTime agora = plataforma::sistema::agora();
        ocorrencia.codigo = G_COD_ERRO;
        ocorrencia.pse = PSE;
        ocorrencia.prc = PRC;
        ocorrencia.erro = textoDoErro(erro);
        ocorrencia.cms = sessao.cms;
        ocorrencia.cus = sessao.cus;
        ocorrencia.cCumrd = sessao.cCumrd;
        ocorrencia.computador = sessao.computador;
        ocorrencia.usuario = sessao.usuario;
        ocorrencia.data = auxiliar::dataIso(agora);
        ocorrencia.hora = auxiliar::horaTexto(agora);
    }
    if (!g_desistiu) REGISTRAR_ERROS_GUARDADOS();
    ErroRegistrado r;
    r.registrado = registrar("writing the error log", ocorrencia, ocorrencia.json(), &r.nr);
    FECHAR_CONEXAO();
    if (r.registrado) {
        r.dados =
            QString::number(r.nr) + QStringLiteral(" CODIGO ") + G_COD_ERRO + QStringLiteral(" -") + G_PROCEDIMENTO;
        return r;
    }
    // kept at this workstation: the next report that reaches the database records it
    Pendentes pendentes = lerPendentes();
    pendentes.ocorrencias.push_back(ocorrencia);
    if (!escreverPendentes(pendentes))
        avisar(QStringLiteral("error report: could not keep the error in ") + arquivoPendentes());
    vigiarErrosGuardados();
    r.dados = QStringLiteral("CODIGO ") + G_COD_ERRO + QStringLiteral(" -") + G_PROCEDIMENTO;
    return r;
}

// The report's start and end: nothing half done left open, and an error inside the report itself
// ends the program.
struct EmAndamento {
    EmAndamento()
    {
        plataforma::db::UnidadeTrabalho::desfazerTudo();
        if (g_emAndamento) plataforma::sistema::encerrarPrograma();  // an error inside the report itself
        g_emAndamento = true;
        g_gravando = true;
        g_desistiu = false;
    }
    ~EmAndamento() { g_emAndamento = g_gravando = g_desistiu = false; }
    EmAndamento(const EmAndamento&) = delete;
    EmAndamento& operator=(const EmAndamento&) = delete;
};

}  // namespace

void REGISTRAR_ERRO(const QString& PSE, const QString& PRC, const plataforma::ErroExecucao* erro)
{
    using namespace plataforma::ui;

    // What was half done is undone before anything else.
    const EmAndamento andamento;

    // an action the server could not serve (it did not answer in time, its connection was lost or
    // refused) that left nothing written (a save's unit rolled back), or a save whose end is known or
    // told once the server answers: the user reads the error and goes on with the screen, whose
    // session stays open
    const auto* silencio = dynamic_cast<const plataforma::db::ServidorIndisponivel*>(erro);
    const bool continua = silencio && (silencio->nadaGravado() || silencio->duvida());

    const ErroRegistrado r = registrarOcorrencia(PSE, PRC, erro, continua);
    g_gravando = false;  // from here on the database's answer records a kept error, whatever box stands
    if (continua) voltarATela(caixaDoSilencio(*silencio, r.dados, r.registrado), silencio->duvida(), r.dados, r.registrado);
    if (!r.registrado) {
        // a server that did not answer, or took no connection, is named as such (it never answered the
        // report either)
        mensagem(silencio ? MENSAGEM_ERRO_NAO_REGISTRADO_1(r.dados, silencio->motivo())
                          : MENSAGEM_ERRO_NAO_REGISTRADO_1(r.dados),
                 OK_SOMENTE | CRITICO, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO"));
        mensagem(MENSAGEM_ERRO_NAO_REGISTRADO_2(r.dados), OK_SOMENTE | CRITICO,
                 QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
        plataforma::sistema::encerrarPrograma();
    }
    const QString& dados = r.dados;
    mensagem(QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + dados + QString(51, QLatin1Char('#')) +
                 QStringLiteral(" ERRO DE SISTEMA ") + QString(46, QLatin1Char('#')) + QString(10, QLatin1Char('!')) +
                 QString(39, QLatin1Char('?')) + QStringLiteral("!"),
             OK_SOMENTE | CRITICO, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO"));
    mensagem(QStringLiteral("O SISTEMA MERIDANO VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + dados +
                 QStringLiteral("- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                                "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                                "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA MERIDANO !"),
             OK_SOMENTE | CRITICO, QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
    plataforma::sistema::encerrarPrograma();
}

std::function<void(plataforma::db::DestinoGravacao)> REGISTRAR_ERRO_EM_DUVIDA(
    const QString& PSE, const QString& PRC, const plataforma::db::ServidorSemResposta& erro)
{
    using namespace plataforma::ui;
    // the report's own record in doubt is followed by the report itself
    if (g_emAndamento) return {};
    ErroRegistrado r;
    {
        const EmAndamento andamento;
        r = registrarOcorrencia(PSE, PRC, &erro, true);
    }
    mensagem(MENSAGEM_GRAVACAO_EM_ESPERA(erro.motivo(), r.dados, r.registrado), OK_SOMENTE | EXCLAMACAO,
             QStringLiteral("ATENÇÃO"));
    return [r](plataforma::db::DestinoGravacao destino) {
        mensagem(MENSAGEM_DESTINO_GRAVACAO(destino, r.dados, r.registrado),
                 OK_SOMENTE | (destino == plataforma::db::DestinoGravacao::Gravada ? INFORMACAO : EXCLAMACAO),
                 QStringLiteral("ATENÇÃO"));
    };
}

QString MENSAGEM_ERRO_NAO_REGISTRADO_1(const QString& dados, const QString& motivo)
{
    return QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -") + dados +
           QStringLiteral(" - O ERRO NÃO PÔDE SER REGISTRADO NO SISTEMA (") + motivo + QStringLiteral(")");
}

QString MENSAGEM_ACAO_INTERROMPIDA(const QString& motivo, const QString& dados, bool registrado)
{
    const QString leitura =
        QStringLiteral("A AÇÃO FOI INTERROMPIDA (") + motivo +
        QStringLiteral("). NADA FOI GRAVADO. A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO");
    if (registrado)
        return leitura + QStringLiteral(". O ERRO -NR >> ") + dados + QStringLiteral(" FOI REGISTRADO NO SISTEMA.");
    return leitura + QStringLiteral(" QUANDO O BANCO DE DADOS VOLTAR A RESPONDER. O ERRO -") + dados +
           QStringLiteral(" FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE RESPONDER.");
}

namespace {

// The error as the boxes name it: its number once recorded, its code and name while kept.
QString referenciaDoErro(const QString& dados, bool registrado)
{
    return (registrado ? QStringLiteral("ERRO -NR >> ") : QStringLiteral("ERRO -")) + dados;
}

// The error named after a box's words ("… O "), and where it stands: recorded, or kept here.
QString comOErro(const QString& texto, const QString& dados, bool registrado)
{
    return texto + referenciaDoErro(dados, registrado) +
           (registrado ? QStringLiteral(" FOI REGISTRADO NO SISTEMA.")
                       : QStringLiteral(" FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE ELE "
                                        "RESPONDER."));
}

}  // namespace

QString MENSAGEM_GRAVACAO_EM_DUVIDA(const QString& motivo, const QString& dados, bool registrado)
{
    const QString duvida =
        QStringLiteral("A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (") + motivo +
        QStringLiteral("). AINDA NÃO SE SABE SE ELA FOI FEITA: O SISTEMA AVISARÁ ASSIM QUE O SERVIDOR RESPONDER. A "
                       "TELA CONTINUA ABERTA: CONFIRA SE A GRAVAÇÃO FOI FEITA ANTES DE FAZER A AÇÃO DE NOVO. O ");
    return comOErro(duvida, dados, registrado);
}

QString MENSAGEM_GRAVACAO_EM_ESPERA(const QString& motivo, const QString& dados, bool registrado)
{
    const QString espera =
        QStringLiteral("A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (") + motivo +
        QStringLiteral("). AINDA NÃO SE SABE SE ELA FOI FEITA: A TELA AGUARDA A RESPOSTA DO SERVIDOR, SEM GRAVAR DE "
                       "NOVO, E MOSTRARÁ O QUE FOI GRAVADO. O ");
    return comOErro(espera, dados, registrado);
}

QString MENSAGEM_GRAVACAO_PERDIDA(const QString& motivo, plataforma::db::DestinoGravacao destino, const QString& dados,
                                  bool registrado)
{
    const QString parte = destino == plataforma::db::DestinoGravacao::EmParte
                              ? QStringLiteral("ELA FOI FEITA SÓ EM PARTE")
                              : QStringLiteral("NÃO SE SABE SE ELA FOI FEITA");
    const QString perdida = QStringLiteral("A GRAVAÇÃO NO BANCO DE DADOS FICOU SEM RESPOSTA (") + motivo +
                            QStringLiteral("): ") + parte +
                            QStringLiteral(". A TELA CONTINUA ABERTA: CONFIRA O QUE FOI GRAVADO ANTES DE FAZER A AÇÃO "
                                           "DE NOVO. O ");
    return comOErro(perdida, dados, registrado);
}

QString MENSAGEM_DESTINO_GRAVACAO(plataforma::db::DestinoGravacao destino, const QString& dados, bool registrado)
{
    using plataforma::db::DestinoGravacao;
    const QString gravacao =
        QStringLiteral("A GRAVAÇÃO QUE FICOU SEM RESPOSTA (") + referenciaDoErro(dados, registrado) + QStringLiteral(")");
    const QString respondeu = QStringLiteral("O SERVIDOR DE BANCO DE DADOS RESPONDEU: ") + gravacao;
    switch (destino) {
        case DestinoGravacao::Gravada:
            return respondeu + QStringLiteral(" FOI FEITA. NÃO É PRECISO FAZER A AÇÃO DE NOVO.");
        case DestinoGravacao::NaoGravada:
            return respondeu + QStringLiteral(" NÃO FOI FEITA: NADA FOI GRAVADO. A AÇÃO PODE SER FEITA DE NOVO.");
        case DestinoGravacao::EmParte:
            return respondeu +
                   QStringLiteral(" FOI FEITA SÓ EM PARTE. CONFIRA O QUE FOI GRAVADO ANTES DE FAZER A AÇÃO DE NOVO.");
        default:
            return QStringLiteral("A SESSÃO DO SERVIDOR DE BANCO DE DADOS TERMINOU SEM RESPOSTA: NÃO SE SABE SE ") +
                   gravacao + QStringLiteral(" FOI FEITA. CONFIRA ANTES DE FAZER A AÇÃO DE NOVO.");
    }
}

QString MENSAGEM_ERRO_NAO_REGISTRADO_2(const QString& dados)
{
    return QStringLiteral("O SISTEMA MERIDANO NÃO CONSEGUIU REGISTRAR ESTE ERRO !! ANOTE O ERRO -") + dados +
           QStringLiteral(
               "- ELE FICOU GUARDADO NESTA ESTAÇÃO E SERÁ REGISTRADO NO SISTEMA ASSIM QUE O BANCO DE DADOS "
               "VOLTAR A RESPONDER ,PARA MAIORES DETALHES INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA "
               "MERIDANO !");
}

}  // namespace core
