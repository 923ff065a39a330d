#pragma once
// Database access as the screens use it: a connection opened from connection parameters,
// statements with bound values only, recordsets fully fetched when opened, database errors
// thrown as runtime errors, a re-entrant unit of work and safe document numbering.
//
// Physical connections are kept per thread and per parameter set and reused behind the
// logical open and close, so opening "for every operation" costs no reconnect.

#include "erro.h"
#include "valor.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QSqlQuery;

namespace plataforma::db {

struct ParametrosConexao {
    // "host", "host:port" or the path of a server socket (it contains a "/").
    QString servidor;
    QString usuario;
    QString senha;
    QString banco;
    bool operator==(const ParametrosConexao&) const = default;
};

class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList colunas, std::vector<std::vector<Valor>> linhas);
    // The rows one after the other, each as many fields as there are columns.
    Recordset(QStringList colunas, std::vector<Valor> celulas);

    bool eof() const { return pos_ >= linhas_ || linhas_ == 0; }
    bool bof() const { return pos_ < 0 || linhas_ == 0; }
    long recordCount() const { return linhas_; }
    void moveFirst() { pos_ = 0; }
    void moveLast() { pos_ = linhas_ - 1; }
    void moveNext();

    // A field of the current row by name, without regard to case (first of two same-named
    // columns wins). An unknown name or a read at EOF/BOF is runtime error 3265 / 3021. The
    // name is only looked at (a literal, a QString or a Latin-1 text alike), never copied.
    const Valor& campo(QAnyStringView nome) const;
    const Valor& operator[](QAnyStringView nome) const { return campo(nome); }
    const Valor& campo(int indice) const;
    bool temCampo(QAnyStringView nome) const { return indice(nome) >= 0; }
    const QStringList& colunas() const { return colunas_; }

    // The names of the columns without regard to case, resolved once per statement.
    struct SemCaixa {
        using is_transparent = void;
        size_t operator()(QAnyStringView s) const;
        bool operator()(QAnyStringView a, QAnyStringView b) const;
    };
    using Indice = std::unordered_map<QString, int, SemCaixa, SemCaixa>;
    // Up to this many columns a name is looked up along them; more get the table.
    static constexpr int COLUNAS_SEM_INDICE = 8;
    // The table of these column names; none for a few columns.
    static std::shared_ptr<const Indice> indiceDe(const QStringList& colunas);

private:
    friend class Conexao;  // percorrer() gives the rows one at a time in one recordset
    friend class ColunasLidas;
    // A result's columns as the connection read them, the table of their names made once for
    // every result with the same columns.
    Recordset(QStringList colunas, std::vector<Valor> celulas, std::shared_ptr<const Indice> indice);
    int indice(QAnyStringView nome) const;
    int procurar(QAnyStringView nome) const;
    // The position of the column of that name among `colunas` (through their table when they have
    // one); -1 when none is.
    static int procurar(const QStringList& colunas, const Indice* indice, QAnyStringView nome);
    // The columns found lately, by where their name stood (a literal, a name the caller keeps):
    // a loop that reads the same fields row after row looks each name up once per statement.
    // A hit is checked against the column's name, so a name that now stands where another
    // stood is looked up afresh. Made at the first lookup; a copy of the recordset starts
    // without it.
    class Lembrados {
    public:
        struct Entrada {
            const void* dado = nullptr;
            qint32 tamanho = -1;
            qint32 coluna = -1;
        };
        static constexpr size_t CONJUNTOS = 64;  // of two entries each
        Lembrados() = default;
        Lembrados(const Lembrados&) {}
        Lembrados& operator=(const Lembrados&)
        {
            tabela_.reset();
            return *this;
        }
        Lembrados(Lembrados&&) noexcept = default;
        Lembrados& operator=(Lembrados&&) noexcept = default;
        // The two entries where a name that stands at `dado` is kept.
        Entrada* conjunto(const void* dado);

    private:
        std::unique_ptr<std::array<Entrada, 2 * CONJUNTOS>> tabela_;
    };
    mutable Lembrados lembrados_;
    QStringList colunas_;
    std::shared_ptr<const Indice> indice_;  // shared by the copies of one recordset; none for a few columns
    std::vector<Valor> celulas_;            // row after row
    long linhas_ = 0;
    long pos_ = 0;
};

// How long the program waits for the database server's answer to a statement, a connection or
// its handshake: the setting "Banco/SegundosSemResposta" (whole seconds; 30 unless it holds a
// number from 1 up). A lock held by another workstation is waited for five sixths of it, so a
// lock wait ends as one (runtime error 1205) before the server could be taken for silent.
int segundosSemResposta();
QString mensagemSemResposta(int segundos);

// What became of a save the server did not answer within segundosSemResposta() once it had been
// sent: a unit of work's commit (the window's thread sends a row write outside any unit in a unit
// of its own, so there this is its commit), or another write outside any unit (a table made, a
// batch). The server may still carry it out: it is not stopped on the server (that would leave its
// end unknowable), and its session waits beside the program for the server's own answer.
enum class DestinoGravacao {
    Pendente,     // the server has not answered yet
    Gravada,      // it answered that it did it (the commit, or the write, returned)
    NaoGravada,   // it answered with an error of its own: nothing of the save was kept
    EmParte,      // a unit across several sessions kept some of them and not the others
    Desconhecido  // its session ended without an answer (the server restarted, or the session
                  // was ended from elsewhere): whether the server did it cannot be known
};

// A save the server had not answered when the program gave it up (ServidorSemResposta::duvida()).
// Told on the program's thread.
class GravacaoEmDuvida {
public:
    struct Estado;
    explicit GravacaoEmDuvida(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) {}
    DestinoGravacao destino() const;
    // `aviso` is told the destino once it is known: at the next turn of the event loop outside a
    // wait for the server (the user's next action in hand finishes first); one already known at the
    // next such turn.
    void aoSaber(std::function<void(DestinoGravacao)> aviso) const;
    const std::shared_ptr<Estado>& estado() const { return estado_; }

private:
    std::shared_ptr<Estado> estado_;
};

// The server could not serve the action: it did not answer within segundosSemResposta()
// (ServidorSemResposta), or the connection to it was lost or refused (ConexaoPerdida: the server
// killed, restarted or shutting down, the session killed, the server not taking connections). A
// database error that keeps the server's own number; what the user's box says of it is motivo()
// (the description, which the error log records, may add the server's own text).
class ServidorIndisponivel : public ErroBanco {
public:
    ServidorIndisponivel(long numero, const QString& descricao, const QString& motivo, bool leitura, bool nadaGravado,
                         std::shared_ptr<const GravacaoEmDuvida> duvida = {})
        : ErroBanco(numero, descricao), motivo_(motivo), leitura_(leitura), nadaGravado_(nadaGravado),
          duvida_(std::move(duvida))
    {
    }
    // What happened, in the user's words: "O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM 30
    // SEGUNDOS", "A CONEXÃO COM O SERVIDOR DE BANCO DE DADOS FOI PERDIDA".
    const QString& motivo() const { return motivo_; }
    // Whether it came to a read outside any unit of work (a search, a lookup).
    bool leitura() const { return leitura_; }
    // Whether what was given up on left nothing written: a read outside a unit of work, or a
    // statement of a unit before its commit (the unit rolled back; its sessions were given up, or
    // lost, so the server rolled back what it had of it). The user may read the error and go on:
    // the error report keeps the screen open. A commit, or a write outside a unit that is no row
    // write on the window's thread, the server may still have done.
    bool nadaGravado() const { return nadaGravado_; }
    // A save the server may have carried out, given up on or lost on the window's thread: what
    // became of it (told once known). Nothing when the error is of any other kind, or when the
    // client's own wait ended the call (off the window's thread), which leaves its end unknown for
    // good.
    const std::shared_ptr<const GravacaoEmDuvida>& duvida() const { return duvida_; }

private:
    QString motivo_;
    bool leitura_;
    bool nadaGravado_;
    std::shared_ptr<const GravacaoEmDuvida> duvida_;
};

// The server did not answer within segundosSemResposta() (frozen, or so busy it sends nothing):
// a database error (2013, "Lost connection") whose description says so, for the user's box. A
// statement given up on is stopped on the server (a save the server may still do is left to its
// answer instead: duvida()); when the server does not answer that either, it is silent, and it is
// not asked again until the program waits for the user: every statement and open on it meanwhile
// fails at once with this error, so an action (and the error report after it) waits for a silent
// server once. A server that answered the stop answers the rest of the action.
class ServidorSemResposta : public ServidorIndisponivel {
public:
    explicit ServidorSemResposta(int segundos, bool leitura = false)
        : ServidorSemResposta(segundos, leitura, leitura)
    {
    }
    ServidorSemResposta(int segundos, bool leitura, bool nadaGravado)
        : ServidorIndisponivel(2013, mensagemSemResposta(segundos), mensagemSemResposta(segundos), leitura,
                               nadaGravado),
          segundos_(segundos)
    {
    }
    // A save given up on that the server may still carry out: its destino is told once it answers.
    ServidorSemResposta(int segundos, std::shared_ptr<const GravacaoEmDuvida> duvida)
        : ServidorIndisponivel(2013, mensagemSemResposta(segundos), mensagemSemResposta(segundos), false, false,
                               std::move(duvida)),
          segundos_(segundos)
    {
    }
    // How long the server was waited for.
    int segundosEsperados() const { return segundos_; }

private:
    int segundos_;
};

// "A CONEXÃO COM O SERVIDOR DE BANCO DE DADOS FOI PERDIDA"; with `segundos`, a server that took
// no connection for so long: "O SERVIDOR DE BANCO DE DADOS NÃO ACEITOU A CONEXÃO EM n SEGUNDOS".
QString mensagemConexaoPerdida(int segundos = 0);

// The connection to the server was lost (the server killed or restarted, the session killed from
// elsewhere: client errors 2006, 2013, 2055, the server's 1927 and 1053), or the server took no
// connection while the program tried for segundosSemResposta() (2002, 2003: not running, not yet
// started again). The number is the client's or the server's own; the description adds the
// server's own text to motivo(). The program opens its connection again once the server takes one
// (Conexao::abrir and the check before a statement try for the setting's seconds, with the bar and
// Cancelar). A read outside a unit, or a statement of a unit before its commit, left nothing
// written (the server keeps nothing of a transaction whose session it lost); a commit lost with its
// session is a save whose end is not known (duvida(), Desconhecido).
class ConexaoPerdida : public ServidorIndisponivel {
public:
    ConexaoPerdida(long numero, const QString& textoDoServidor, bool leitura, bool nadaGravado,
                   std::shared_ptr<const GravacaoEmDuvida> duvida = {}, int segundos = 0)
        : ServidorIndisponivel(numero,
                               textoDoServidor.isEmpty()
                                   ? mensagemConexaoPerdida(segundos)
                                   : mensagemConexaoPerdida(segundos) + QStringLiteral(" (") + textoDoServidor +
                                         QLatin1Char(')'),
                               mensagemConexaoPerdida(segundos), leitura, nadaGravado, std::move(duvida)),
          segundos_(segundos), textoDoServidor_(textoDoServidor)
    {
    }
    // How long the program tried to open a connection (0: the connection was lost under a call).
    int segundosTentados() const { return segundos_; }
    // The client's or the server's own words.
    const QString& textoDoServidor() const { return textoDoServidor_; }

private:
    int segundos_;
    QString textoDoServidor_;
};

// The user stopped waiting for a server that had not answered (the bar's Cancelar, or Esc): the
// statement was given up on as at the wait's end (its session ended on the server, the unit of
// work it belonged to rolled back) and nothing was written. An AcaoInterrompida: every trap lets it
// pass; the trap outside any unit of work tells the user (mensagemEsperaCancelada) and the action
// ends there, the screen and the program going on.
class EsperaCancelada : public AcaoInterrompida {
public:
    EsperaCancelada() : AcaoInterrompida("the user stopped waiting for the database server") {}
};
// "A ESPERA PELO SERVIDOR DE BANCO DE DADOS FOI CANCELADA. NADA FOI GRAVADO. A TELA CONTINUA
// ABERTA: A AÇÃO PODE SER FEITA DE NOVO."
QString mensagemEsperaCancelada();
// What a wait is waiting on, as a session of the program's own beside the wait finds the statement
// on the server (its answer read every half second): nothing found (the server does not answer that
// session either), another session holds what the statement needs (a row, a named lock, the table),
// the server answers and the statement is still at work; or a connection the program tries to open
// again (the server lost, not taking connections).
enum class MotivoEspera { SemResposta, Bloqueio, Trabalhando, SemConexao };
// The bar's text: "O SERVIDOR DE BANCO DE DADOS AINDA NÃO RESPONDEU: n s", "O REGISTRO ESTÁ EM USO
// EM OUTRA ESTAÇÃO: AGUARDANDO A LIBERAÇÃO: n s", "O SERVIDOR DE BANCO DE DADOS RESPONDE E AINDA
// ESTÁ TRABALHANDO: n s", "SEM CONEXÃO COM O SERVIDOR DE BANCO DE DADOS: TENTANDO CONECTAR DE NOVO:
// n s".
QString textoEspera(int segundos, MotivoEspera motivo = MotivoEspera::SemResposta);
// What the bar says in place of Cancelar where giving up could leave the save done or not (a commit
// or a write outside a unit, once sent): "SEM CANCELAR: A GRAVAÇÃO JÁ FOI ENVIADA AO SERVIDOR".
QString textoSemCancelar();

// How a statement the window's thread waits for is shown (src/platform/db_espera.h tells the
// wait): the program's bar (db_barra.h) or a test's double. Everything runs on the window's
// thread, inside the statement's call.
class MostradorEspera {
public:
    virtual ~MostradorEspera() = default;
    // The window's thread begins to serve the windows while a statement waits (a few hundredths of
    // a second into it): until terminar() no window takes the user's input nor closes, save the
    // bar once it stands.
    virtual void comecar() = 0;
    // The statement has waited half a second: the bar on the window that asked says so, with
    // Cancelar when `cancelar` is given (a wait whose giving up leaves nothing written), which
    // calls it.
    virtual void mostrar(const std::function<void()>& cancelar) = 0;
    // The whole seconds it has waited, and what it waits on, each second (and as soon as what it
    // waits on is known) while the bar stands.
    virtual void atualizar(int segundos, MotivoEspera motivo) = 0;
    // The wait is over: the server answered (`respondeu`), or the wait was given up.
    virtual void terminar(bool respondeu) = 0;
    // A save the server may still carry out was given up on within an action (its first box told
    // the user): the action waits for the server's answer, serving the program's windows, until
    // `conhecido()` is true. The screen that asked takes no input meanwhile (its writing buttons
    // wait) nor closes; its bar says why there is no Cancelar; the other windows go on.
    virtual void aguardarDestino(const std::function<bool()>& conhecido) = 0;
};
// nullptr: none (the windows are served without a bar).
void definirMostradorEspera(MostradorEspera* mostrador);
// Whether a statement of this thread is waiting for the server while its windows are served.
bool esperandoResposta();
// What the program does at the next turn of the event loop (once it waits for the user: its
// timers, the work of an action's end) must not run while a statement waits: it hands the work
// here, which runs it now when none waits, else at the next turn after the outermost wait.
void depoisDaEspera(std::function<void()> trabalho);
// A save the server did not answer within segundosSemResposta() on the window's thread (a commit, or
// a write outside a unit that is no row write), inside a screen's action: the acompanhamento is told
// first (the program's error report records the error and tells the user that whether it was done
// is not known yet) and answers what to tell the user once the server answered, or nothing (inside
// the report itself, or outside any action: the save then fails as ServidorSemResposta carrying
// it). Told, the action waits where it stands for the server's answer (MostradorEspera::
// aguardarDestino): a save done returns as one answered at once, and the action goes on to show what
// it wrote; any other end is told, and the action stops there (AcaoInterrompida) with the screen as
// it stood. nullptr: none.
using AcompanhamentoDuvida = std::function<std::function<void(DestinoGravacao)>(const ServidorSemResposta& erro)>;
void definirAcompanhamentoDuvida(AcompanhamentoDuvida acompanhamento);

// Inside one, on this thread, a save the server may still carry out offers Cancelar while it waits
// too: pressing it gives the wait up as the wait's end does (ServidorSemResposta with the save in
// doubt). The error report's own record waits so: its error is kept at the workstation meanwhile and
// followed until the server tells what became of the record.
class EsperaDesistivel {
public:
    EsperaDesistivel();
    ~EsperaDesistivel();
    EsperaDesistivel(const EsperaDesistivel&) = delete;
    EsperaDesistivel& operator=(const EsperaDesistivel&) = delete;
};

// Whether the window's thread's calls to the server are sent from a thread beside it (true, the
// default) or by the window's thread itself, as a bare client sends them (a benchmark's floor).
// Answers the setting it replaces.
bool definirEsperaAoLado(bool aoLado);

// Another workstation's lock stood in a statement's way: a deadlock the server broke by rolling
// this workstation's transaction back (1213; on a cluster also a commit its certification refused,
// another node having committed a row the unit wrote), a lock waited for until the wait ran out
// (1205; a lock of bloquear() too), or a number proximoNumero drew that another workstation's commit
// took first (1062 on it: a cluster's nodes draw alone). No fault of the program: a moment's
// contention. A deadlock or a number taken inside a unit of work fails the unit whole: every later
// statement of that unit gets the same error at once and its commit() rolls back, so nothing of it
// runs on in the server's autocommit. The error trap runs the action again from its start
// (docs/platform.md, "Lock conflicts").
class ConflitoBloqueio : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
    bool impasse() const { return numero() == 1213; }
    bool numeroTomado() const { return numero() == 1062; }
};

// A value a statement writes that its column cannot hold: a text longer than the column (1406,
// "Data too long for column 'X' at row 1") or a number outside its range (1264, "Out of range value
// for column 'X' at row 1"). What the user typed, not the server, stands in the way: the error trap
// undoes the action's unit of work, tells the user which value did not fit and keeps the screen
// with what was typed, as it does for a lock conflict it cannot get past.
class ValorNaoCabe : public ErroBanco {
public:
    using ErroBanco::ErroBanco;
    bool texto() const { return numero() == 1406; }
    // The column the server names, empty when its text names none.
    QString coluna() const;
};

// What this thread has had the database keep since it started: each outermost unit of work
// committed and each writing statement run outside one. An action run again after one of them
// would do it twice.
long long gravacoesConfirmadas();

// The columns of a statement's result, told once before its rows: the position of a column by
// name, without regard to case (the first of two same-named columns).
class ColunasLidas {
public:
    // Runtime error 3265 for a name the result has not.
    int operator[](QAnyStringView nome) const;
    // -1 for a name the result has not (reading that position is runtime error 3265).
    int procurar(QAnyStringView nome) const { return Recordset::procurar(nomes_, indice_, nome); }
    int quantas() const { return static_cast<int>(nomes_.size()); }

private:
    friend class Conexao;
    ColunasLidas(const QStringList& nomes, const Recordset::Indice* indice) : nomes_(nomes), indice_(indice) {}
    const QStringList& nomes_;
    const Recordset::Indice* indice_;
};

// One row of a result read by position: a field is read from the driver when it is asked for
// (each time it is asked for; nothing converted that is not asked for), and only while the row
// is the current one.
class LinhaLida {
public:
    bool nulo(int coluna) const;
    // The field as a recordset's field would hold it.
    Valor valor(int coluna) const;
    // The field's text as Valor::texto shows it: a text column's text as it came, a whole number
    // in digits, a date "dd/mm/yyyy" (Null: ""), converted from no other kind on the way.
    QString texto(int coluna) const;

    struct Bruta;

private:
    friend class Conexao;
    LinhaLida(const QSqlQuery& q, const std::vector<char>& decimais) : q_(&q), decimais_(decimais) {}
    // a row as the server sent it (a long search read as it arrives)
    LinhaLida(const Bruta& bruta, const std::vector<char>& decimais) : bruta_(&bruta), decimais_(decimais) {}
    QVariant campo(int coluna) const;
    const QSqlQuery* q_ = nullptr;
    const Bruta* bruta_ = nullptr;
    const std::vector<char>& decimais_;
};

// How a long search read as its rows arrive (Conexao::lerAosPoucos) ended: every row read, or
// stopped by cancelarLeitura() with the rows read until then handed over.
enum class FimLeitura { Completa, Cancelada };

struct Fisica;

// A logical connection. A default-constructed one is "nothing": any statement on it is
// runtime error 91. After close() it is closed: any statement is runtime error 3704.
class Conexao {
public:
    Conexao() = default;

    // Opens (or reuses) the physical connection for these parameters; throws ErroBanco when
    // the server cannot be reached, the login is refused or the database does not exist.
    static Conexao abrir(const ParametrosConexao& p);
    // "Nothing" that keeps why it is nothing: a statement on it is runtime error 91 whose
    // description names the cause (the server's reason an open failed, say). An open the server did
    // not answer (`erro` a ServidorSemResposta) gives that error again instead, for each statement:
    // nothing was sent, so nothing was written, and the error report lets the user go on.
    static Conexao falha(const QString& causa, const ErroExecucao* erro = nullptr);

    bool nada() const;
    bool aberta() const;

    Recordset consultar(const QString& sql, const Parametros& valores = {}) const;
    // A reading statement whose rows are used as they come (a long report turned into its lines):
    // `linha` gets each row in turn as a recordset that holds that row alone (its fields by name
    // or position; moving in it is not for the caller), and no recordset of the whole result is
    // kept. Errors and the busy notice as consultar.
    void percorrer(const QString& sql, const Parametros& valores,
                   const std::function<void(const Recordset& linha)>& linha) const;
    // The same read by position: `colunas` is told the result's columns once, before the first
    // row (where a reader takes the positions of the fields it reads), then `linha` gets each row
    // in turn, its fields read when asked for. A long list made of some of a wide result's fields
    // converts those alone, and looks no name up per row.
    void percorrer(const QString& sql, const Parametros& valores,
                   const std::function<void(const ColunasLidas& colunas)>& colunas,
                   const std::function<void(const LinhaLida& linha)>& linha) const;
    // A long search read as its rows arrive, while the program goes on answering the user (a
    // screen's long list shows its first rows while the rest still comes): the explicit exception
    // to recordsets fully fetched when opened. The statement runs on a session of its own beside
    // this connection's (the same server, login, waits and isolation), and its rows are fetched as
    // the server sends them, none kept beyond the batch being handed over. `colunas` is told the
    // result's columns once, then `linha` gets each row (its fields read as percorrer's, the same
    // texts and values) and `lote` is told after each batch of rows that arrived: all on this
    // thread, between the program's events (input, painting), which run while the rows come.
    // cancelarLeitura() stops the statement on the server: the rows handed over until then stay
    // the caller's and the answer is FimLeitura::Cancelada. Errors as percorrer's (a statement
    // that sends nothing for segundosSemResposta() is stopped on the server and is a
    // ServidorSemResposta). Inside a unit of work it reads as percorrer on the unit's session,
    // `lote` told once at the end.
    FimLeitura lerAosPoucos(const QString& sql, const Parametros& valores,
                            const std::function<void(const ColunasLidas& colunas)>& colunas,
                            const std::function<void(const LinhaLida& linha)>& linha,
                            const std::function<void()>& lote) const;
    // Runs a statement; returns the rows it affected.
    long long executar(const QString& sql, const Parametros& valores = {}) const;
    // The key the last INSERT run through this connection got from AUTO_INCREMENT.
    long long ultimoIdInserido() const;

    // Next number "highest + 1" of a column (optionally within the rows that `filtro`, an SQL
    // condition written by the program, selects). Taken under a named lock that is held
    // until the unit of work ends, or until this logical connection closes when none is
    // open, so two workstations never get one number. A text column's numbers compare as
    // numbers.
    long long proximoNumero(const QString& tabela, const QString& coluna, const QString& filtro = {},
                            const Parametros& valores = {}) const;

    // A named server lock (one name per kind of number: "sis_produto.codigo"), taken for this
    // workstation and held until the unit of work ends, or until this logical connection closes
    // when none is open. Another workstation asking for the same name waits (five sixths of
    // segundosSemResposta(), then runtime error 1205). Inside a unit the key's row of
    // TALVEXO_TRAVA is written too: on a cluster, whose nodes keep their named locks each for
    // itself, the later of two commits that took the key is refused (a deadlock, run again).
    // proximoNumero takes the lock of its table this way.
    void bloquear(const QString& chave) const;
    // Inside a unit of work, the key's row of TALVEXO_TRAVA written in it, with no named lock: a
    // check that locked a row only to read it (a status it requires) is certified by a cluster as a
    // write, so the later of two such units on two nodes is refused (a deadlock, run again) as one
    // server makes the second wait for the first. Nothing outside a unit.
    void certificar(const QString& chave) const;
    // Whether the named lock of `chave` (as bloquear names it) is held now by another session than
    // this connection's: another workstation, or another program of this one. It waits for nothing.
    bool bloqueadoPorOutra(const QString& chave) const;

    // Logical close: the physical connection stays for the next open.
    void fechar();

    // Runs a script of statements separated by ";" at line ends (schema and data files).
    void executarScript(const QString& script) const;
    // Runs the statements in order in one round trip to the server; the first that fails stops
    // the rest and raises its error.
    void executarLote(const QStringList& comandos) const;

    QString banco() const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
    // The physical connection, checked after idling (`verificar`) as a statement on it needs.
    Fisica& fisica(bool verificar = true) const;
    void executarEmLote(const QStringList& comandos) const;
};

// A unit of work: re-entrant; while one is open, the statements of every logical connection
// run in one transaction per physical connection, committed together by the outermost
// commit(). Leaving the outermost scope without commit() rolls everything back.
class UnidadeTrabalho {
public:
    UnidadeTrabalho();
    ~UnidadeTrabalho();
    UnidadeTrabalho(const UnidadeTrabalho&) = delete;
    UnidadeTrabalho& operator=(const UnidadeTrabalho&) = delete;
    void commit();
    static bool aberta();
    // Rolls back whatever unit is open (the error report calls it before ending).
    static void desfazerTudo();

private:
    bool confirmada_ = false;
    bool encerrada_ = false;
};

// Checked identifier (table or column name written into statement text). Throws on anything
// but letters, digits and "_".
const QString& identificador(const QString& nome);

// Splits a script into its statements (";" at a line's end closes one; "--" lines are skipped).
QStringList dividirScript(const QString& script);

// Stops the long search this thread is reading (the innermost, when one reads inside another):
// its statement is stopped on the server (KILL QUERY) and no further row is handed over; the
// read then ends as FimLeitura::Cancelada. Nothing when none is being read.
void cancelarLeitura();
// Whether a long search is being read on this thread, and the rows it handed over so far.
bool lendoAosPoucos();
long long linhasLidas();
// Whether the reader of a long search is being told its columns, rows or batch now (what it sets
// off is the search's own doing, not the user's).
bool entregandoLinhas();

// Work that makes the user wait and need not come before the next long search's statement (the
// rows of the list that search replaces, freed): done on a thread of its own once the next long
// search read as its rows arrive (Conexao::lerAosPoucos) on this thread has sent its statement, so
// the server answers meanwhile, and over before that read returns; with no such read begun by
// the next turn of the event loop (or without an event loop), done then on this thread. The work
// touches nothing another thread uses.
void depoisDoProximoEnvio(std::function<void()> trabalho);

// Closes every physical connection of this thread (end of the program, tests).
void liberarTudo();
// The driver's name of the physical connection this thread holds for these parameters; empty
// when it holds none. A benchmark runs its bare floor on it: the same server session as the
// program, so both sides are served alike.
QString nomeConexaoFisica(const ParametrosConexao& p);

// Every statement text run is passed here first (tests record the tables they touch). Answers
// the observer it replaces.
std::function<void(const QString& sql)> definirObservador(std::function<void(const QString& sql)> observador);
// The same with the values bound to the statement's placeholders (the sweep of the search boxes
// follows a typed key to the column it is compared with). Answers the observer it replaces.
std::function<void(const QString& sql, const Parametros& valores)> definirObservadorValores(
    std::function<void(const QString& sql, const Parametros& valores)> observador);

// Told when a statement (a search, a report's or an export's rows, a lookup, a save's writes) or
// an open starts (true) and when it has ended or failed (false); nested ones tell only the
// outermost. The screens' layer shows the busy cursor with it (ui::mostrarEsperaNasLeituras).
void definirAvisoEspera(std::function<void(bool ocupado)> aviso);
// Told when a statement or an open (the outermost of nested ones) got its answer from the server:
// it ended without an error. The error report hears with it that a server which had not answered
// answers again. Runs inside the statement's call: it must send nothing to the database itself.
void definirAvisoResposta(std::function<void()> aviso);
// Asks, on a thread beside the program's, whether the server of these parameters answers: a session
// opened (its handshake waited for ten seconds at the most) and "SELECT 1", each waited for no
// longer than segundosSemResposta(), so that the program's window keeps answering however long a
// silent server keeps the question. `resposta` is told the answer on the program's thread, at a
// later turn of its event loop. One question at a time: false, and nothing asked, while the last
// one has no answer yet.
bool perguntarSeResponde(const ParametrosConexao& p, std::function<void(bool responde)> resposta);
// Tests: waits until the last question asked has its answer on its way to the program's thread.
void esperarPergunta();
// A kept connection that idled this long (1 s by default; 0: before every statement) is checked
// before its next statement and opened again when the server dropped it (also before the first
// statement a unit of work sends on it; never once its session holds part of an open unit or a
// named lock). Answers the setting it replaces.
int definirVerificacaoAposOcioso(int milissegundos);
// The same notice for other work the user waits on (a printout): raised (true) and lowered
// (false) in pairs by that work; nothing when no notice is installed. A read inside such work
// tells the notice again, nested.
void avisarEspera(bool ocupado);

}  // namespace plataforma::db
