#include "ui.h"
#include "controles.h"
#include "cp1252.h"
#include "db.h"
#include "db_barra.h"
#include "globais.h"
#include "impressao.h"
#include "passo_codigo.h"
#include "pilha_janelas.h"
#include "presenca.h"
#include "sistema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>

namespace plataforma::ui {

// ---------------------------------------------------------------------------------------------
// Message boxes

namespace {
ProvedorMensagens* g_provedor = nullptr;
constexpr int INTERVALO_ACIMA_DO_VISOR_MS = 150;

// A message box placed over the window that raised it once it has its final size (a long text is
// wrapped as the box shows), whole on the screen.
class CaixaPosicionada : public QMessageBox {
public:
    explicit CaixaPosicionada(QWidget* dono) : QMessageBox(dono), dono_(dono) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        const QScreen* tela = dono_ && dono_->screen() ? dono_->screen() : QGuiApplication::primaryScreen();
        const QRect area = tela ? tela->availableGeometry() : QRect();
        if (area.isValid()) move(posicaoCaixa(dono_ ? dono_->frameGeometry() : QRect(), frameGeometry().size(), area));
    }

private:
    QPointer<QWidget> dono_;
};

// A box shown while a document's viewer may still be coming up (started just before the box, by
// an action a moment earlier) is raised again over the viewer's window as long as that may
// happen: on a display without a window manager a window mapped later stands over every other,
// and the program would wait for an answer no one sees.
void manterAcimaDoVisor(QDialog& caixa)
{
    if (!sistema::visorChegando()) return;
    auto* relogio = new QTimer(&caixa);
    QObject::connect(relogio, &QTimer::timeout, &caixa, [&caixa, relogio] {
        if (!sistema::visorChegando()) relogio->stop();
        if (caixa.isVisible()) elevarAcimaDeTodas(caixa);
    });
    relogio->start(INTERVALO_ACIMA_DO_VISOR_MS);
}

int caixaReal(const CaixaMensagem& c)
{
    const std::unique_ptr<QDialog> dialogo = montarCaixa(c);
    auto* box = static_cast<QMessageBox*>(dialogo.get());
    manterAcimaDoVisor(*box);
    box->exec();
    QAbstractButton* clicado = box->clickedButton();
    const QMessageBox::ButtonRole papel = clicado ? box->buttonRole(clicado) : QMessageBox::InvalidRole;
    switch (c.botoes()) {
        case SIM_NAO:
            return papel == QMessageBox::YesRole ? RESP_SIM : RESP_NAO;
        case OK_CANCELAR:
            return papel == QMessageBox::AcceptRole ? RESP_OK : RESP_CANCELAR;
        default:
            return RESP_OK;
    }
}
}  // namespace

std::unique_ptr<QDialog> montarCaixa(const CaixaMensagem& c)
{
    auto box = std::make_unique<CaixaPosicionada>(Form::janelaAtual());
    box->setWindowTitle(c.titulo);
    box->setText(c.texto);
    switch (c.icone()) {
        case CRITICO:
            box->setIcon(QMessageBox::Critical);
            break;
        case EXCLAMACAO:
            box->setIcon(QMessageBox::Warning);
            break;
        case INFORMACAO:
            box->setIcon(QMessageBox::Information);
            break;
        default:
            box->setIcon(QMessageBox::NoIcon);
            break;
    }
    switch (c.botoes()) {
        case SIM_NAO: {
            auto* sim = box->addButton("&Sim", QMessageBox::YesRole);
            box->addButton("&Não", QMessageBox::NoRole);
            box->setDefaultButton(qobject_cast<QPushButton*>(sim));
            break;
        }
        case OK_CANCELAR:
            box->addButton("OK", QMessageBox::AcceptRole);
            box->addButton("Cancelar", QMessageBox::RejectRole);
            break;
        default:
            box->addButton("OK", QMessageBox::AcceptRole);
            break;
    }
    return box;
}

QPoint posicaoCaixa(const QRect& janela, const QSize& caixa, const QRect& area)
{
    const QRect base = janela.isValid() ? janela : area;
    QPoint p(base.x() + (base.width() - caixa.width()) / 2, base.y() + (base.height() - caixa.height()) / 2);
    if (!area.isValid()) return p;
    p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.left() + area.width() - caixa.width())));
    p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.top() + area.height() - caixa.height())));
    return p;
}

namespace {
int g_caixasNaTela = 0;

// A box of an attempt of an action and the user's answer to it.
struct CaixaRespondida {
    CaixaMensagem caixa;
    int resposta;
    bool mesma(const CaixaMensagem& c) const
    {
        return caixa.texto == c.texto && caixa.estilo == c.estilo && caixa.titulo == c.titulo;
    }
};
// The attempts under way (innermost last), each with the boxes it showed and what it answers
// again: an action run again after a lock conflict is given the answers of its failed attempt.
struct Diario {
    std::vector<CaixaRespondida> mostradas;
    std::deque<CaixaRespondida> repetir;
};
std::vector<Diario*> g_diarios;

// The answer an attempt run again gives to the box, as the user gave it in the attempt before; a
// box that is not the one that came next there ends the answers given again.
std::optional<int> respostaRepetida(const CaixaMensagem& c)
{
    std::optional<int> resposta;
    for (auto it = g_diarios.rbegin(); it != g_diarios.rend(); ++it) {
        std::deque<CaixaRespondida>& r = (*it)->repetir;
        if (r.empty()) continue;
        if (!r.front().mesma(c)) {
            r.clear();
            continue;
        }
        if (!resposta) resposta = r.front().resposta;
        r.pop_front();
    }
    return resposta;
}
}  // namespace

int mensagem(const QString& texto, int estilo, const QString& titulo)
{
    CaixaMensagem c{texto, estilo, titulo.isEmpty() ? TITULO_APLICACAO : titulo};
    std::optional<int> resposta = respostaRepetida(c);
    if (!resposta) {
        // what the user is told of a printout stands on its whole file; the document it speaks
        // of comes up once the box is answered (sistema::abrirDocumento)
        impressao::antesDoUsuario();
        ++g_caixasNaTela;
        const auto fim = qScopeGuard([] { --g_caixasNaTela; });
        resposta = g_provedor ? g_provedor->mostrar(c) : caixaReal(c);
    }
    for (Diario* d : g_diarios) d->mostradas.push_back({c, *resposta});
    return *resposta;
}

QString MSG_CONFLITO_NADA_GRAVADO(int tentativas, const QString& codigo, const QString& procedimento)
{
    return QStringLiteral("OUTRA ESTAÇÃO ESTAVA GRAVANDO OS MESMOS REGISTROS AO MESMO TEMPO. ") +
           (tentativas > 1 ? QStringLiteral("ESTA AÇÃO FOI TENTADA %1 VEZES E NADA DELA FOI GRAVADO").arg(tentativas)
                           : QStringLiteral("NADA DESTA AÇÃO FOI GRAVADO")) +
           QStringLiteral(" (%1 - %2). A TELA CONTINUA ABERTA: A AÇÃO PODE SER FEITA DE NOVO.").arg(codigo, procedimento);
}

QString MSG_VALOR_NAO_CABE(bool texto, const QString& coluna, bool nadaGravado, const QString& codigo,
                           const QString& procedimento)
{
    const QString valor = coluna.isEmpty()
                              ? QStringLiteral("UM VALOR INFORMADO NÃO CABE NO CAMPO DA TABELA.")
                              : (texto ? QStringLiteral("O TEXTO INFORMADO PARA %1 TEM MAIS CARACTERES DO QUE O CAMPO ACEITA.")
                                       : QStringLiteral("O NUMERO INFORMADO PARA %1 ESTÁ FORA DO QUE O CAMPO ACEITA."))
                                    .arg(coluna.toUpper());
    return valor +
           (nadaGravado ? QStringLiteral(" NADA DESTA AÇÃO FOI GRAVADO (%1 - %2). A TELA CONTINUA ABERTA: CORRIJA O "
                                         "VALOR E FAÇA DE NOVO.")
                        : QStringLiteral(" A GRAVAÇÃO DE %1 - %2 NÃO FOI FEITA E NADA DELA FICOU GRAVADO; O QUE ESTA "
                                         "AÇÃO JÁ TINHA GRAVADO ANTES DELA FICOU GRAVADO. A TELA CONTINUA ABERTA: "
                                         "CONFIRA OS DADOS ANTES DE FAZER DE NOVO O QUE FALTOU."))
               .arg(codigo, procedimento);
}

QString MSG_CONFLITO_PARTE_GRAVADA(const QString& codigo, const QString& procedimento)
{
    return QStringLiteral(
               "OUTRA ESTAÇÃO ESTAVA GRAVANDO OS MESMOS REGISTROS AO MESMO TEMPO. A GRAVAÇÃO DE %1 - %2 NÃO FOI "
               "FEITA E NADA DELA FICOU GRAVADO; O QUE ESTA AÇÃO JÁ TINHA GRAVADO ANTES DELA FICOU GRAVADO. A TELA "
               "CONTINUA ABERTA: CONFIRA OS DADOS ANTES DE FAZER DE NOVO O QUE FALTOU.")
        .arg(codigo, procedimento);
}

bool caixaNaTela()
{
    return g_caixasNaTela > 0;
}

void avisarNaoDisponivel()
{
    mensagem(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
}

void definirProvedorMensagens(ProvedorMensagens* provedor)
{
    g_provedor = provedor;
}

// ---------------------------------------------------------------------------------------------
// Busy cursor

void mostrarEsperaNasLeituras(bool mostrar)
{
    if (!mostrar) {
        db::definirAvisoEspera(nullptr);
        db::definirMostradorEspera(nullptr);
        return;
    }
    // a statement the server does not answer soon: the windows held, its bar, Cancelar
    db::definirMostradorEspera(&barraEspera());
    db::definirAvisoEspera([](bool ocupado) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        if (ocupado) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    });
}

// ---------------------------------------------------------------------------------------------
// Boundary and trap

namespace {
std::exception_ptr g_pendente;
RelatorErro g_relator;
RelatorDuvida g_relatorDuvida;

// The traps open on this thread, the innermost last: the screen, the code and the name a save given
// up on inside their action is reported under.
struct TrapAberto {
    Form* tela;
    QString codigo, procedimento;
};
thread_local std::vector<TrapAberto> t_traps;
struct NoTrap {
    NoTrap(Form* tela, const QString& codigo, const QString& procedimento)
    {
        t_traps.push_back({tela, codigo, procedimento});
    }
    ~NoTrap() { t_traps.pop_back(); }
    NoTrap(const NoTrap&) = delete;
    NoTrap& operator=(const NoTrap&) = delete;
};

// How often an action another workstation's locks failed runs in all: a deadlock is over as soon
// as the other transaction ends, and a number taken by another's commit is followed by the next, so
// it runs up to four times; a lock waited for until the wait ran out has already waited long (five
// sixths of the server's wait), so it runs once more.
int tentativasPara(const db::ConflitoBloqueio& c)
{
    return c.impasse() || c.numeroTomado() ? 4 : 2;
}

// One attempt of an action: what it started from and the boxes it showed.
class Tentativa {
public:
    explicit Tentativa(std::deque<CaixaRespondida> repetir)
        : gravacoes_(db::gravacoesConfirmadas()), efeitos_(sistema::efeitosExternos())
    {
        diario_.repetir = std::move(repetir);
        g_diarios.push_back(&diario_);
    }
    ~Tentativa() { std::erase(g_diarios, &diario_); }
    Tentativa(const Tentativa&) = delete;
    Tentativa& operator=(const Tentativa&) = delete;
    // Whether the database kept nothing of the attempt (no unit committed, no statement outside one).
    bool nadaGravado() const { return db::gravacoesConfirmadas() == gravacoes_; }
    // Whether it did nothing a run again would repeat: nothing kept, nothing outside the database.
    bool semEfeitos() const { return nadaGravado() && sistema::efeitosExternos() == efeitos_; }
    std::deque<CaixaRespondida> respostas() const
    {
        return {diario_.mostradas.begin(), diario_.mostradas.end()};
    }

private:
    long long gravacoes_;
    long long efeitos_;
    Diario diario_;
};

// Runs an action's body; when another workstation's lock stood in the way of its database work
// and the attempt left nothing behind (its unit of work rolled back whole: nothing committed or
// written before in it, no screen shown, nothing printed, handed over or started), the body runs
// again from its start, the boxes the user answered in the failed attempt answered alike without
// being shown again, a bounded number of times. When it still fails, or it could not run again,
// the user is told what was not saved and the action stops there (AcaoInterrompida: the screen
// stays, the program goes on).
void executarRetentando(const QString& codigo, const QString& procedimento, const std::function<void()>& corpo)
{
    std::deque<CaixaRespondida> respostas;
    for (int tentativa = 1;; ++tentativa) {
        Tentativa t(std::move(respostas));
        try {
            corpo();
            return;
        } catch (const db::ConflitoBloqueio& c) {
            // what was not saved: the innermost step the conflict came through
            const std::optional<CodigoDoPasso> passo = retirarCodigoDoPasso();
            db::UnidadeTrabalho::desfazerTudo();
            std::fprintf(stderr, "TALVEXO18: lock conflict in %s (attempt %d): %s\n",
                         (passo ? passo->procedimento : procedimento).toLocal8Bit().constData(), tentativa, c.what());
            if (t.semEfeitos() && tentativa < tentativasPara(c)) {
                respostas = t.respostas();
                // the other workstation's transaction is given a moment to end
                QThread::msleep(static_cast<unsigned long>(60 * tentativa + QRandomGenerator::global()->bounded(60)));
                continue;
            }
            const QString onde = passo ? passo->codigo : codigo;
            const QString nome = passo ? passo->procedimento : procedimento;
            mensagem(t.nadaGravado() ? MSG_CONFLITO_NADA_GRAVADO(tentativa, onde, nome)
                                     : MSG_CONFLITO_PARTE_GRAVADA(onde, nome),
                     OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            throw AcaoInterrompida("a lock conflict the action could not get past");
        } catch (const db::ValorNaoCabe& v) {
            // a value typed that its column cannot hold: running again would fail alike; the unit
            // is undone, the user told which value and what was kept, and the screen stays
            const std::optional<CodigoDoPasso> passo = retirarCodigoDoPasso();
            db::UnidadeTrabalho::desfazerTudo();
            std::fprintf(stderr, "TALVEXO18: a value its column cannot hold in %s: %s\n",
                         (passo ? passo->procedimento : procedimento).toLocal8Bit().constData(), v.what());
            mensagem(MSG_VALOR_NAO_CABE(v.texto(), v.coluna(), t.nadaGravado(), passo ? passo->codigo : codigo,
                                        passo ? passo->procedimento : procedimento),
                     OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            throw AcaoInterrompida("a value its column cannot hold");
        } catch (const db::EsperaCancelada&) {
            // the user stopped waiting for the server: what the action wrote is undone (its
            // sessions already ended on the server) and the screen stays
            db::UnidadeTrabalho::desfazerTudo();
            mensagem(db::mensagemEsperaCancelada(), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            throw AcaoInterrompida("the user stopped waiting for the database server");
        }
    }
}

}  // namespace

namespace {

// An error that escaped a handler without a trap of its own goes to the error report, as a
// trapped one does (code "999999"); without a report installed (tests of the platform), it is
// kept for the test.
// Answers whether the report ended the action itself, the program going on (AcaoInterrompida).
bool relatarNaFronteira(const ErroExecucao& erro)
{
    std::fprintf(stderr, "TALVEXO18: error outside a trap: %s\n", erro.what());
    if (!g_relator) {
        if (!g_pendente) g_pendente = std::make_exception_ptr(erro);
        return false;
    }
    G_COD_ERRO.clear();
    G_PROCEDIMENTO.clear();
    try {
        g_relator(nullptr, erro);
    } catch (const AcaoInterrompida&) {
        return true;  // the report told the user and the program goes on
    } catch (...) {
        if (!g_pendente) g_pendente = std::current_exception();
    }
    return false;
}

}  // namespace

namespace {
bool g_interrompida = false;
}

bool ultimaAcaoInterrompida()
{
    return g_interrompida;
}

namespace {
RetencaoLeitura* g_retencao = nullptr;
}  // namespace

void definirRetencaoLeitura(RetencaoLeitura* retencao)
{
    g_retencao = retencao;
}

bool segurarDuranteLeitura(QObject* controle, const std::function<void()>& manipulador)
{
    return g_retencao && g_retencao->segurar(controle, manipulador);
}

bool segurarEventoDuranteLeitura(QObject* alvo, QEvent* evento)
{
    return g_retencao && g_retencao->segurarEvento(alvo, evento);
}

bool pararLeituraAoFechar(QObject* tela)
{
    return g_retencao && g_retencao->pararAoFechar(tela);
}

void filtrarAplicacao(QObject*& filtro, const std::function<QObject*()>& fazer)
{
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (filtro || !aplicacao) return;
    filtro = fazer();
    filtro->setParent(aplicacao);
    aplicacao->installEventFilter(filtro);
}

bool fronteira(const std::function<void()>& corpo)
{
    g_interrompida = false;
    const NoTrap noTrap(nullptr, QString(), QString());
    try {
        // a lock conflict of a unit of work that no trap of the handler stands outside of
        if (db::UnidadeTrabalho::aberta()) corpo();
        else executarRetentando(QStringLiteral("999999"), QString(), corpo);
        g_interrompida = false;
        return true;
    } catch (const AcaoInterrompida&) {
        // the user was told; the handler ends here
        g_interrompida = true;
        return false;
    } catch (const Escape&) {
        if (!g_pendente) g_pendente = std::current_exception();
    } catch (const ErroExecucao& e) {
        g_interrompida = relatarNaFronteira(e);
        return false;
    } catch (const std::exception& e) {
        relatarNaFronteira(ErroExecucao(-1, QString::fromUtf8(e.what())));
    } catch (...) {
        relatarNaFronteira(ErroExecucao(-1, QStringLiteral("unknown error")));
    }
    g_interrompida = false;
    return false;
}

void relancarPendente()
{
    if (g_pendente) {
        auto p = g_pendente;
        g_pendente = nullptr;
        std::rethrow_exception(p);
    }
}

bool temPendente()
{
    return static_cast<bool>(g_pendente);
}

void definirRelatorErro(RelatorErro relator)
{
    g_relator = std::move(relator);
}

void definirRelatorDuvida(RelatorDuvida relator)
{
    g_relatorDuvida = std::move(relator);
    if (!g_relatorDuvida) {
        db::definirAcompanhamentoDuvida(nullptr);
        return;
    }
    db::definirAcompanhamentoDuvida([](const db::ServidorSemResposta& erro) -> std::function<void(db::DestinoGravacao)> {
        // a save outside any action (no trap open) is left to its caller
        if (t_traps.empty() || !g_relatorDuvida) return {};
        const TrapAberto aberto = t_traps.back();
        G_COD_ERRO = aberto.codigo;
        G_PROCEDIMENTO = aberto.procedimento;
        return g_relatorDuvida(aberto.tela, erro);
    });
}

void relatarErro(Form* tela, const ErroExecucao& erro)
{
    if (!g_relator) throw erro;
    g_relator(tela, erro);
}

namespace {

// The code and name a failure is reported under: the trap's own, or those of the step inside it
// that marked the failure (platform/passo_codigo.h). Called in the catch block.
void reportarSob(const QString& codigo, const QString& procedimento)
{
    std::optional<CodigoDoPasso> passo = retirarCodigoDoPasso();
    G_COD_ERRO = passo ? passo->codigo : codigo;
    G_PROCEDIMENTO = passo ? passo->procedimento : procedimento;
}

}  // namespace

void trap(Form* tela, const QString& codigo, const QString& procedimento, const std::function<void()>& corpo)
{
    // A trap inside a unit of work lets a lock conflict go on to the trap outside the unit: the
    // unit fails whole, and that trap runs its action again from the start.
    const bool dentroDeUnidade = db::UnidadeTrabalho::aberta();
    const NoTrap noTrap(tela, codigo, procedimento);
    try {
        if (dentroDeUnidade) corpo();
        else executarRetentando(codigo, procedimento, corpo);
    } catch (const Escape&) {
        throw;
    } catch (const db::ConflitoBloqueio&) {
        if (!dentroDeUnidade) throw;  // (executarRetentando ends every conflict it is given)
        marcarFalhaDoPasso(codigo.toUtf8().constData(), procedimento.toUtf8().constData());
        throw;
    } catch (const db::ValorNaoCabe&) {
        // inside a unit of work the value fails the unit whole: the trap outside it tells the user
        if (!dentroDeUnidade) throw;
        marcarFalhaDoPasso(codigo.toUtf8().constData(), procedimento.toUtf8().constData());
        throw;
    } catch (const ErroExecucao& e) {
        reportarSob(codigo, procedimento);
        relatarErro(tela, e);
    } catch (const std::exception& e) {
        reportarSob(codigo, procedimento);
        relatarErro(tela, ErroExecucao(-1, QString::fromUtf8(e.what())));
    }
}

namespace {
int cursoresEspera = 0;
}

CursorEspera::CursorEspera()
{
    ++cursoresEspera;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    --cursoresEspera;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}

int CursorEspera::ativos()
{
    return cursoresEspera;
}

// ---------------------------------------------------------------------------------------------
// Registry

namespace {
struct Entrada {
    std::type_index tipo;
    Form* tela;
};
std::vector<Entrada>& entradas()
{
    static std::vector<Entrada> e;
    return e;
}
}  // namespace

Form* Registro::encontrar(std::type_index tipo)
{
    for (auto& e : entradas())
        if (e.tipo == tipo) return e.tela;
    return nullptr;
}

void Registro::entradasAdicionar(std::type_index tipo, Form* f)
{
    entradas().push_back({tipo, f});
}

namespace {
// The hand-over of the dialog that abrirDialogo is loading.
const Entrega* g_entregaAoCarregar = nullptr;
}  // namespace

void Registro::carregar(std::type_index tipo, Form* f)
{
    // only the dialog being opened takes the hand-over, not a screen its Form_Load loads
    if (g_entregaAoCarregar) {
        f->entrega_ = *g_entregaAoCarregar;
        g_entregaAoCarregar = nullptr;
    }
    entradas().push_back({tipo, f});
    try {
        f->Form_Load();
    } catch (...) {
        remover(f);
        delete f;
        throw;
    }
}

void Registro::remover(Form* f)
{
    auto& e = entradas();
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it->tela == f) {
            e.erase(it);
            return;
        }
}

Form* Registro::porNome(const QString& nomeTela)
{
    for (auto& e : entradas())
        if (e.tela->nomeTela() == nomeTela) return e.tela;
    return nullptr;
}

namespace {
std::map<QString, Registro::Fabrica>& fabricas()
{
    static std::map<QString, Registro::Fabrica> f;
    return f;
}
}  // namespace

Form* telaCarregada(const QString& nomeTela)
{
    return Registro::porNome(nomeTela);
}

Form& telaPorNome(const QString& nomeTela)
{
    return Registro::telaPorNome(nomeTela);
}

QString legendaDe(const Form& tela, const QString& controle)
{
    return tela.legenda(controle);
}

bool temControle(const Form& tela, const QString& controle)
{
    return tela.temControle(controle);
}

void Registro::registrarFabrica(const QString& nomeTela, Fabrica fabrica)
{
    fabricas()[nomeTela] = std::move(fabrica);
}

Registro::Fabricas Registro::fabricasAtuais()
{
    return fabricas();
}

void Registro::restaurarFabricas(Fabricas anteriores)
{
    fabricas() = std::move(anteriores);
}

bool Registro::temFabrica(const QString& nomeTela)
{
    return fabricas().count(nomeTela) > 0;
}

QStringList Registro::nomesFabricas()
{
    QStringList r;
    for (const auto& [nome, fabrica] : fabricas()) r << nome;
    return r;
}

Form& Registro::telaPorNome(const QString& nomeTela)
{
    if (Form* f = porNome(nomeTela)) return *f;
    auto it = fabricas().find(nomeTela);
    if (it == fabricas().end()) throw std::logic_error("no screen named " + nomeTela.toStdString());
    Form* f = it->second();
    carregar(typeid(*f), f);
    return *f;
}

bool Registro::carregada(const Form* f)
{
    for (auto& e : entradas())
        if (e.tela == f) return true;
    return false;
}

std::vector<Form*> Registro::carregadas()
{
    std::vector<Form*> r;
    for (auto& e : entradas()) r.push_back(e.tela);
    return r;
}

void Registro::descarregarTudo()
{
    auto e = std::move(entradas());
    entradas().clear();
    for (auto it = e.rbegin(); it != e.rend(); ++it) delete it->tela;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------------------------
// Opening a dialog over its opener

void abrirDialogo(Form& abridor, const QString& nomeDialogo, LadoParte lado)
{
    // an opener without a form caption hands over the context it set itself
    const QString contexto = abridor.temControle(QStringLiteral("LBLFORMULARIO"))
                                 ? abridor.legenda(QStringLiteral("LBLFORMULARIO"))
                                 : G_CONTEXTO;
    const Entrega entrega{&abridor, contexto, lado};
    G_CONTEXTO = entrega.contexto;
    QPointer<Form> dialogo = Registro::porNome(nomeDialogo);
    if (dialogo) {
        dialogo->entrega_ = entrega;
    } else {
        g_entregaAoCarregar = &entrega;
        try {
            dialogo = &Registro::telaPorNome(nomeDialogo);
        } catch (...) {
            g_entregaAoCarregar = nullptr;
            throw;
        }
        g_entregaAoCarregar = nullptr;
    }
    if (!dialogo || !dialogo->carregada()) return;
    dialogo->aoAbrir();
    if (!dialogo || !dialogo->carregada()) return;
    dialogo->Show(true);
}

void Form::chamar(const QString& metodo)
{
    const QByteArray assinatura = QMetaObject::normalizedSignature((metodo + QStringLiteral("()")).toUtf8());
    if (metaObject()->indexOfMethod(assinatura.constData()) < 0)
        throw std::logic_error("no public method " + metodo.toStdString() + " on " + nomeTela_.toStdString());
    QMetaObject::invokeMethod(this, metodo.toUtf8().constData(), Qt::DirectConnection);
}

// ---------------------------------------------------------------------------------------------
// Screen host

namespace {
AnfitriaoTelas* g_anfitriao = nullptr;
}

void definirAnfitriao(AnfitriaoTelas* anfitriao)
{
    g_anfitriao = anfitriao;
}

// ---------------------------------------------------------------------------------------------
// Form

Form::Form(const QString& nomeTela, QWidget* pai) : QDialog(pai), nomeTela_(nomeTela)
{
    setObjectName(nomeTela);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
}

namespace {
std::vector<QPointer<Form>> g_mostradas;  // the screens on screen, the last shown last
}

Form::~Form()
{
    Registro::remover(this);
}

void Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    std::erase_if(g_mostradas, [this](const QPointer<Form>& f) { return !f || f == this; });
    g_mostradas.emplace_back(this);
    // Over every window of the program, as the user expects of the window just opened. A screen
    // shown again stays loaded, and so keeps its window: mapped anew it would take the place in the
    // window stack it had when it was first shown, under every window opened since (the
    // purchase-request window over its stock lookup), where nothing of it can be seen or clicked
    // until the window over it moves (a window server without a window manager raises nothing).
    raise();
    // drawn at once: a window server without a compositor shows nothing until the first paint
    update();
}

void Form::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    std::erase_if(g_mostradas, [this](const QPointer<Form>& f) { return !f || f == this; });
}

QWidget* Form::janelaAtual()
{
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible() && !qobject_cast<QMessageBox*>(w)) return w;
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible()) return w;
    for (auto it = g_mostradas.rbegin(); it != g_mostradas.rend(); ++it)
        if (*it && (*it)->isVisible()) return *it;
    return nullptr;
}

void Form::Show(bool modal)
{
    sistema::marcarEfeitoExterno();
    seguraUsuario_ = !G_OCIOSO.isEmpty() && G_OCIOSO != QLatin1String("SIM");
    if (g_anfitriao) {
        g_anfitriao->mostrar(*this, modal);
        return;
    }
    if (modal) {
        setModal(true);
        exec();
    } else {
        setModal(false);
        show();
    }
}

void Form::Hide()
{
    hide();
    devolverOciosidade();
}

void Form::Unload()
{
    if (descarregando_) return;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel) return;
    descarregando_ = true;
    Registro::remover(this);
    hide();
    devolverOciosidade();
    deleteLater();
}

void Form::devolverOciosidade()
{
    if (!seguraUsuario_) return;
    seguraUsuario_ = false;
    for (const Form* f : Registro::carregadas())
        if (f != this && f->seguraUsuario_) return;
    G_OCIOSO = QStringLiteral("SIM");
    registrarEntrada();
}

bool Form::carregada() const
{
    return Registro::carregada(this);
}

ItemMenu* Form::menu(const QString& nome, const QString& legenda, ItemMenu* pai)
{
    auto* item = new ItemMenu(this);
    item->setObjectName(nome);
    item->setText(legenda);
    if (pai) {
        pai->submenu()->addAction(item);
    } else {
        if (!barra_) {
            barra_ = new QWidget(this);
            barra_->setObjectName("BarraMenus");
        }
        itensBarra_.push_back(item);
        // an item shown or hidden, or its caption changed, lays the rows out again
        connect(item, &QAction::changed, this, [this] { ajustarBarraMenus(); });
        ajustarBarraMenus();
    }
    registrarControle(item);
    return item;
}

void Form::ajustarBarraMenus()
{
    if (!barra_ || ajustandoBarra_) return;
    ajustandoBarra_ = true;
    // the items in order, each row taking as many as the window's width holds
    std::vector<QMenuBar*> linhas;
    for (QObject* o : barra_->children())
        if (auto* m = qobject_cast<QMenuBar*>(o)) linhas.push_back(m);
    for (QMenuBar* m : linhas) m->clear();
    auto linha = [&](size_t i) {
        while (linhas.size() <= i) {
            auto* m = new QMenuBar(barra_);
            m->setObjectName(QStringLiteral("BarraMenus%1").arg(linhas.size() + 1));
            m->setNativeMenuBar(false);
            linhas.push_back(m);
        }
        return linhas[i];
    };
    size_t atual = 0;
    for (ItemMenu* item : itensBarra_) {
        QMenuBar* m = linha(atual);
        m->addAction(item);
        if (m->actions().size() > 1 && m->sizeHint().width() > width()) {
            m->removeAction(item);
            linha(++atual)->addAction(item);
        }
    }
    int altura = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        QMenuBar* m = linhas[i];
        const bool usada = i <= atual;
        m->setVisible(usada);
        if (!usada) continue;
        const int h = m->sizeHint().height();
        m->setGeometry(0, altura, width(), h);
        altura += h;
    }
    barra_->setGeometry(0, 0, width(), altura);
    barra_->raise();
    // the controls stand under the bar, and the window grows by it
    const int delta = altura - alturaBarra_;
    if (delta != 0) {
        alturaBarra_ = altura;
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == barra_ || w->isWindow()) continue;
            w->move(w->x(), w->y() + delta);
        }
        if (minimumSize() == maximumSize() && maximumHeight() < QWIDGETSIZE_MAX)
            setFixedSize(width(), height() + delta);
        else resize(width(), height() + delta);
    }
    ajustandoBarra_ = false;
}

void Form::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (barra_ && barra_->width() != width()) ajustarBarraMenus();
}

ItemMenu* Form::menuSuspenso(const QString& nome, const QString& legenda)
{
    auto* item = new ItemMenu(this);
    item->setObjectName(nome);
    item->setText(legenda);
    registrarControle(item);
    return item;
}

namespace {
AnfitriaoMenus* g_anfitriaoMenus = nullptr;
}  // namespace

void definirAnfitriaoMenus(AnfitriaoMenus* anfitriao)
{
    g_anfitriaoMenus = anfitriao;
}

void Form::PopupMenu(ItemMenu* menu)
{
    if (!menu) return;
    sistema::marcarEfeitoExterno();
    if (g_anfitriaoMenus) {
        g_anfitriaoMenus->mostrar(*this, *menu);
        return;
    }
    menu->submenu()->exec(QCursor::pos());
}

int Form::TabIndex(const QString& nome) const
{
    const QWidget* c = controle(nome);
    for (size_t i = 0; i < ordemTab_.size(); ++i)
        if (ordemTab_[i] == c) return static_cast<int>(i);
    return -1;
}

void Form::setTabIndex(QWidget* c, int indice)
{
    auto it = std::find(ordemTab_.begin(), ordemTab_.end(), c);
    if (it == ordemTab_.end()) throw std::logic_error("not a control of " + nomeTela_.toStdString());
    ordemTab_.erase(it);
    indice = std::clamp(indice, 0, static_cast<int>(ordemTab_.size()));
    ordemTab_.insert(ordemTab_.begin() + indice, c);
    // the keyboard follows the same order
    for (size_t i = 0; i + 1 < ordemTab_.size(); ++i) QWidget::setTabOrder(ordemTab_[i], ordemTab_[i + 1]);
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    QDialog::mouseReleaseEvent(e);
    const int botao = e->button() == Qt::LeftButton     ? 1
                      : e->button() == Qt::RightButton  ? 2
                      : e->button() == Qt::MiddleButton ? 4
                                                        : 0;
    if (!botao) return;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPoint p = e->position().toPoint();
    fronteira([&] { Form_MouseUp(botao, shift, p.x() * TWIPS_POR_PIXEL, p.y() * TWIPS_POR_PIXEL); });
}

void Form::registrarControle(QObject* controle)
{
    const QString nome = controle->objectName();
    if (controles_.count(nome)) throw std::logic_error("control named twice: " + nome.toStdString());
    controles_[nome] = controle;
    if (auto* w = qobject_cast<QWidget*>(controle)) {
        ordemTab_.push_back(w);
        w->installEventFilter(this);
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) cb->lineEdit()->installEventFilter(this);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
    }
}

QObject* Form::objeto(const QString& nome) const
{
    auto it = controles_.find(nome);
    if (it == controles_.end())
        throw std::logic_error("no control " + nome.toStdString() + " on " + nomeTela_.toStdString());
    return it->second;
}

QWidget* Form::controle(const QString& nome) const
{
    QWidget* w = qobject_cast<QWidget*>(objeto(nome));
    if (!w) throw std::logic_error("not a visible control: " + nome.toStdString());
    return w;
}

QString Form::legenda(const QString& nome) const
{
    QObject* o = objeto(nome);
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* t = qobject_cast<QLineEdit*>(o)) return t->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(o)) return t->toPlainText();
    if (auto* c = qobject_cast<Combo*>(o)) return c->text();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* w = qobject_cast<QWidget*>(o)) return w->windowTitle();
    return o->property("text").toString();
}

void Form::definirLegenda(const QString& nome, const QString& valor)
{
    QObject* o = objeto(nome);
    if (auto* l = qobject_cast<QLabel*>(o)) l->setText(valor);
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(valor);
    else if (auto* t = qobject_cast<QLineEdit*>(o)) t->setText(valor);
    else if (auto* m = qobject_cast<CaixaTextoMultilinha*>(o)) m->setTextValue(valor);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(o)) t->setPlainText(valor);
    else if (auto* c = qobject_cast<Combo*>(o)) c->setTextValue(valor);
    else if (auto* g = qobject_cast<QGroupBox*>(o)) g->setTitle(valor);
    else o->setProperty("text", valor);
}

bool Form::visivel(const QString& nome) const
{
    QObject* o = objeto(nome);
    if (auto* w = qobject_cast<QWidget*>(o)) return !w->isHidden();
    return o->property("visible").toBool();
}

void Form::definirVisivel(const QString& nome, bool v)
{
    QObject* o = objeto(nome);
    if (auto* w = qobject_cast<QWidget*>(o)) w->setVisible(v);
    else o->setProperty("visible", v);
}

bool Form::habilitado(const QString& nome) const
{
    QObject* o = objeto(nome);
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    return o->property("enabled").toBool();
}

bool Form::marcado(const QString& nome) const
{
    if (auto* b = qobject_cast<QAbstractButton*>(objeto(nome))) return b->isChecked();
    throw std::logic_error("not an option or check box: " + nome.toStdString());
}

bool Form::temControle(const QString& nome) const
{
    return controles_.count(nome) > 0;
}

QStringList Form::nomesControles() const
{
    QStringList r;
    for (auto& [n, o] : controles_) r << n;
    return r;
}

void Form::posicionar(int esquerda, int topo, int largura, int altura)
{
    move(px(esquerda), px(topo));
    // the inside of the window under its menu bar keeps the size given
    resize(px(largura), px(altura) + alturaBarra_);
}

void Form::centralizar(int largura, int altura)
{
    resize(px(largura), px(altura) + alturaBarra_);
    QWidget* abridor = janelaAtual();
    if (abridor == this) abridor = nullptr;
    const QScreen* tela = abridor && abridor->screen() ? abridor->screen()
                          : screen()                   ? screen()
                                                       : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const QRect base = abridor ? abridor->frameGeometry() : area;
    const int x = base.x() + (base.width() - width()) / 2;
    const int y = base.y() + (base.height() - height()) / 2;
    move(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width())),
         std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - height())));
}

void Form::seguirConsistencia(QLineEdit* campo)
{
    if (G_VER != QLatin1String("VER")) {
        INICIAR_TELA();
    } else {
        campo->clear();
        SetFocus(campo);
    }
}

void Form::SetFocus(QWidget* c)
{
    if (!c || c->isHidden() || !c->isEnabled()) return;
    for (QWidget* p = c->parentWidget(); p && p != this; p = p->parentWidget())
        if (p->isHidden() || !p->isEnabled()) return;
    c->setFocus();
    moverFoco(c);
}

void Form::moverFoco(QWidget* novo)
{
    QWidget* antigo = foco_;
    if (antigo == novo) return;
    foco_ = novo;
    if (emLostFocus_) return;
    auto* ev = dynamic_cast<Eventos*>(antigo);
    if (!ev || !ev->LostFocus) return;
    emLostFocus_ = true;
    fronteira(ev->LostFocus);
    emLostFocus_ = false;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // Enter never presses a button by itself, and Esc does not close the screen.
    if (segurarEventoDuranteLeitura(this, e)) return;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

void Form::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (pararLeituraAoFechar(this)) {
        QTimer::singleShot(0, this, [this] {
            db::depoisDaEspera([tela = QPointer<Form>(this)] {
                if (tela && tela->carregada()) tela->fecharPelaCaixa();
            });
        });
        return;
    }
    fecharPelaCaixa();
}

namespace {

// A caption or a name as the exits are told apart: upper case, no accents, no "&" of an Alt key.
QString palavraDeSaida(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char('&'));
    t = t.normalized(QString::NormalizationForm_D);
    QString r;
    for (const QChar c : t)
        if (c.category() != QChar::Mark_NonSpacing) r += c.toUpper();
    return r.simplified();
}

enum class Saida { NENHUMA, SAIR, CANCELAR };

// What a button of a screen is to its close box: the exit, the step back, or neither.
Saida saidaDoBotao(const QPushButton& b)
{
    static const QStringList SAIR{"SAIR", "VOLTAR", "FECHAR", "RETORNAR"};
    const QString legenda = palavraDeSaida(b.text());
    QString nome = palavraDeSaida(b.objectName());
    for (const char* antes : {"BTN", "BT", "CMD"})
        if (nome.startsWith(QLatin1String(antes))) {
            nome = nome.mid(static_cast<qsizetype>(qstrlen(antes)));
            break;
        }
    if (SAIR.contains(legenda) || SAIR.contains(nome)) return Saida::SAIR;
    if (legenda == QLatin1String("CANCELAR") || nome == QLatin1String("CANCELAR") || nome == QLatin1String("CANCELA"))
        return Saida::CANCELAR;
    return Saida::NENHUMA;
}

}  // namespace

Botao* Form::botaoDaCaixaDeFechar() const
{
    Botao* cancelar = nullptr;
    for (QWidget* w : ordemTab_) {
        auto* b = qobject_cast<Botao*>(w);
        if (!b || !b->Click || !b->isVisibleTo(this) || !b->isEnabled()) continue;
        const Saida s = saidaDoBotao(*b);
        if (s == Saida::SAIR) return b;
        if (s == Saida::CANCELAR && !cancelar) cancelar = b;
    }
    return cancelar;
}

void Form::fecharPelaCaixa()
{
    QPointer<Form> tela(this);
    // pressed as the user presses it: the focus goes to it (the LostFocus of the control that had
    // it runs first), then its Click
    const auto pressionar = [&tela](Botao* b) {
        tela->moverFoco(b);
        if (tela && b->isVisibleTo(tela) && b->isEnabled()) b->click();
    };
    Botao* b = botaoDaCaixaDeFechar();
    if (!b) {
        fronteira([this] { Unload(); });
        return;
    }
    const bool cancelar = saidaDoBotao(*b) == Saida::CANCELAR;
    pressionar(b);
    // "Cancelar" steps back out of what was under way; where that leaves the screen's exit in
    // sight, the close box goes on out through it
    if (!cancelar || !tela || !tela->carregada() || tela->isHidden()) return;
    if (Botao* sair = tela->botaoDaCaixaDeFechar(); sair && saidaDoBotao(*sair) == Saida::SAIR) pressionar(sair);
}

namespace {

Eventos* eventosDe(QObject* alvo)
{
    if (auto* ev = dynamic_cast<Eventos*>(alvo)) return ev;
    // the editor inside an editable combo
    if (auto* le = qobject_cast<QLineEdit*>(alvo))
        if (auto* cb = qobject_cast<QComboBox*>(le->parent())) return dynamic_cast<Eventos*>(cb);
    return nullptr;
}

int codigoDaTecla(const QKeyEvent* k)
{
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return -1;
        default:
            break;
    }
    const QString t = k->text();
    if (t.size() != 1) return -1;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return -1;
    return cp1252::codigo(t[0]);
}

thread_local bool t_repassando = false;

void entregar(QObject* alvo, int codigo)
{
    QWidget* w = qobject_cast<QWidget*>(alvo);
    if (!w) return;
    t_repassando = true;
    if (codigo == 13 || codigo == 8) {
        QKeyEvent ev(QEvent::KeyPress, codigo == 13 ? Qt::Key_Return : Qt::Key_Backspace, Qt::NoModifier,
                     codigo == 13 ? QStringLiteral("\r") : QStringLiteral("\b"));
        QCoreApplication::sendEvent(w, &ev);
    } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->insert(QString(cp1252::caractere(codigo)));
    } else if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) {
        cb->lineEdit()->insert(QString(cp1252::caractere(codigo)));
    } else {
        QChar ch = cp1252::caractere(codigo);
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &ev);
    }
    t_repassando = false;
}

}  // namespace

bool Form::eventFilter(QObject* alvo, QEvent* e)
{
    // while this screen's search brings its rows, a key waits for them (Esc stops the search)
    if (e->type() == QEvent::KeyPress && !t_repassando && segurarEventoDuranteLeitura(alvo, e)) return true;
    if (e->type() == QEvent::KeyPress && !t_repassando) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int original = codigoDaTecla(k);
        if (original < 0) return QDialog::eventFilter(alvo, e);
        int codigo = original;
        Eventos* ev = eventosDe(alvo);
        // A key whose handler failed goes no further.
        const bool concluido = fronteira([&] {
            if (keyPreview) Form_KeyPress(codigo);
            if (codigo != 0 && ev && ev->KeyPress) ev->KeyPress(codigo);
        });
        if (!concluido || codigo == 0) return true;
        // a box at its typing limit takes no further character (editing keys still work)
        if (codigo >= 32 && ev && ev->limiteAtingido()) return true;
        if (codigo == original) return false;
        QObject* destino = alvo;
        if (auto* le = qobject_cast<QLineEdit*>(alvo); le && qobject_cast<QComboBox*>(le->parent()))
            destino = le->parent();
        entregar(destino, codigo);
        return true;
    }
    if (e->type() == QEvent::InputMethod && !t_repassando) {
        // Accented characters composed by the input method reach the filter here.
        auto* im = static_cast<QInputMethodEvent*>(e);
        const QString entrada = im->commitString();
        if (!entrada.isEmpty()) {
            Eventos* ev = eventosDe(alvo);
            QString saida;
            fronteira([&] {
                for (QChar ch : entrada) {
                    int codigo = cp1252::codigo(ch);
                    if (codigo < 0) {
                        saida += ch;
                        continue;
                    }
                    if (keyPreview) Form_KeyPress(codigo);
                    if (codigo != 0 && ev && ev->KeyPress) ev->KeyPress(codigo);
                    if (codigo != 0) saida += cp1252::caractere(codigo);
                }
            });
            if (saida != entrada) {
                im->setCommitString(saida);
            }
        }
        return QDialog::eventFilter(alvo, e);
    }
    if (e->type() == QEvent::FocusIn) {
        if (auto* w = qobject_cast<QWidget*>(alvo)) {
            QWidget* c = w;
            if (auto* cb = qobject_cast<QComboBox*>(w->parent())) c = cb;
            if (controles_.count(c->objectName()) && controles_.at(c->objectName()) == c) moverFoco(c);
        }
    }
    return QDialog::eventFilter(alvo, e);
}

}  // namespace plataforma::ui
