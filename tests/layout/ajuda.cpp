#include "ajuda.h"

#include "platform/controles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <set>

namespace layout {

namespace {

const QString FIM = QStringLiteral("|");    // a sign that ends a phrase (",", "-", ":" …), as a word
const QString PONTO = QStringLiteral(".");  // the end of a sentence

// Words that only lead to the name ("TECLE O BOTAO NOTA FISCAL", "TECLE NO BOTAO DE ESTOQUE").
const std::set<QString> ANTES_DO_NOME{"O", "A", "NO", "NA", "EM", "SOBRE", "BOTAO", "DE", "DA", "DO"};
// Presses of a key, of a place or of a message box's answer rather than of a control of the
// window, and a button the help does not name ("TECLE O BOTAO DA OPCAO DESEJADA").
const std::set<QString> TECLAS{"ENTER", "ESC",  "TAB",   "F1",      "F2",    "F3",    "F4",  "F5",       "F6",   "F7",
                               "F8",    "F9",   "F10",   "F11",     "F12",   "SIM",   "NAO", "QUALQUER", "ESTE", "ESTA",
                               "ESSE",  "ESSA", "LABEL", "LEGENDA", "DUPLO", "OPCAO", "UMA", "UM"};
// Words that end the name a help gives ("TECLE ALTERAR ITEM PARA …", "TECLE REPROVAR A SOLICITACAO").
const std::set<QString> DEPOIS_DO_NOME{"PARA", "E",  "OU", "SE", "QUE", "CASO", "APOS", "DEPOIS", "TECLE", "A",
                                       "O",    "AS", "OS", "AO", "DO",  "DA",   "DE",   "NO",     "NA",    "COM"};

// What the user does before the press a help puts after it ("INFORME OS DADOS E TECLE SALVAR",
// "APOS FEITO ISTO TECLE PESQUISAR").
const std::set<QString> PASSOS{"INFORME", "INFORMAR", "SELECIONE", "SELECIONAR", "DIGITE",    "ESCOLHA",
                               "UTILIZE", "MARQUE",   "PREENCHA",  "ACEITE",     "VERIFIQUE", "ALTERE"};
// Of those, the steps that are a choice of the user's among what the screen offers (an entry, an
// option, a row), not a text typed: the press after one is offered by some state of the process
// that the walk's choices reach.
const std::set<QString> ESCOLHAS{"SELECIONE", "SELECIONAR", "ESCOLHA", "UTILIZE", "MARQUE"};

// Help lines kept as they stand though they name what the screen does not offer at that moment,
// each with why: the screen, the help label and the name it gives.
struct Admitida {
    const char* tela;
    const char* nome;  // "LBLAJUDA > CONCLUIR"
};
const Admitida ADMITIDAS[] = {
    // the remittance's pre-note ("SEL") shows the one help of its conclusion and of its
    // maintenance (the reprint and the reversal of a remittance): Concluir shows once the delivery
    // kind is chosen
    {"CTRLEPROD_FRMCTRLEPF_REMESSA", "LBLAJUDA > CONCLUIR"},
    // the dispatch step ("INFORME O FORNECEDOR - TECLE SALVAR …") names Salvar, which shows once
    // the supplier is chosen: the step the help asks first, written apart by its dash
    {"CTRLEPROD_FRMCTRLEPF_ENVIO", "LBLAJUDA > SALVAR"},
    // a transfer's or a sending's release names the destination's answers: Liberar shows once
    // "LIBERADO" is chosen on the Destino page, Recusar once "NÃO CONFORME" and a reason are; the
    // walk, one step from the list's row and choosing lists only on the page in front, does not
    // reach them
    {"DEREC_FRMPSS_RME", "LBLAJUDA > LIBERAR"},
    {"DEREC_FRMPSS_RMR", "LBLAJUDA > LIBERAR"},
    {"DEREC_FRMPSS_RMR", "LBLAJUDA > RECUSAR"},
};

// The buttons that are no step of the work: the way out, the help, the step back.
const std::set<QString> FORA_DO_TRABALHO{"SAIR", "VOLTAR", "FECHAR", "RETORNAR", "AJUDA", "CANCELAR"};

bool admitida(const QString& tela, const QString& nome)
{
    return std::any_of(std::begin(ADMITIDAS), std::end(ADMITIDAS), [&](const Admitida& a) {
        return tela == QLatin1String(a.tela) && nome == QString::fromUtf8(a.nome);
    });
}

bool ehTecle(const QString& p)
{
    return p == QLatin1String("TECLE");
}
bool ehSinal(const QString& p)
{
    return p == FIM || p == PONTO;
}

}  // namespace

QStringList palavrasAjuda(const QString& texto)
{
    QString t;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && i + 1 < texto.size() && texto[i + 1] != QLatin1Char('&')) continue;
        t += texto[i];
    }
    t = t.normalized(QString::NormalizationForm_D);
    QStringList r;
    QString palavra;
    const auto fechar = [&] {
        if (!palavra.isEmpty()) r << palavra;
        palavra.clear();
    };
    for (const QChar c : t) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isLetterOrNumber()) {
            palavra += c.toUpper();
            continue;
        }
        fechar();
        const QString sinal = c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') ? PONTO
                              : QStringLiteral(",-;:()/>").contains(c)                                ? FIM
                                                                                                      : QString();
        if (sinal.isEmpty()) continue;
        if (!r.isEmpty() && ehSinal(r.last())) {
            if (sinal == PONTO) r.last() = PONTO;
        } else {
            r << sinal;
        }
    }
    fechar();
    return r;
}

std::vector<NomeAjuda> nomesDaAjuda(const QString& texto, const QStringList& legendas)
{
    std::vector<QStringList> conhecidas;
    for (const QString& l : legendas)
        if (QStringList p = palavrasAjuda(l); !p.isEmpty()) conhecidas.push_back(std::move(p));
    // a name the window has a control of: its caption, or the first words of it ("ENCERRAR" for
    // "Encerrar Pedido")
    const auto conhecido = [&](const QStringList& nome) {
        return std::any_of(conhecidas.begin(), conhecidas.end(), [&](const QStringList& c) {
            return c.size() >= nome.size() && c.mid(0, nome.size()) == nome;
        });
    };
    const QStringList p = palavrasAjuda(texto);
    // the name the words from `i` on give: up to the first word or sign that ends it
    const auto nomeEm = [&](qsizetype i) {
        qsizetype fim = i;
        while (fim < p.size() && fim - i < 5 && !ehSinal(p[fim]) && !DEPOIS_DO_NOME.count(p[fim])) ++fim;
        return p.mid(i, fim - i);
    };
    // the press at `i` comes after a step the same clause asks first: "<step> … E TECLE", or
    // "APOS …  TECLE" (the clause runs back to a sign, an "OU" or an earlier press)
    // the step before the press at `i` (its verb, or APOS/DEPOIS), empty where there is none
    const auto passoAntes = [&](qsizetype i) -> QString {
        const bool aposE = i > 0 && p[i - 1] == QLatin1String("E");
        for (qsizetype k = i - 1; k >= 0 && !ehSinal(p[k]) && !ehTecle(p[k]) && p[k] != QLatin1String("OU"); --k)
            if (p[k] == QLatin1String("APOS") || p[k] == QLatin1String("DEPOIS") || (aposE && PASSOS.count(p[k])))
                return p[k];
        return {};
    };
    std::vector<NomeAjuda> r;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (!ehTecle(p[i])) continue;
        qsizetype j = i + 1;
        while (j < p.size() && ANTES_DO_NOME.count(p[j])) ++j;
        if (j >= p.size() || ehSinal(p[j]) || TECLAS.count(p[j]) || DEPOIS_DO_NOME.count(p[j])) continue;
        const QStringList nome = nomeEm(j);
        const QString passo = passoAntes(i);
        r.push_back({nome.join(QLatin1Char(' ')), conhecido(nome), !passo.isEmpty(), ESCOLHAS.count(passo) > 0});
        // "TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR": another control after an
        // "OU" of the same sentence, where the words after it name one of the window
        for (j += nome.size(); j < p.size() && !ehTecle(p[j]) && p[j] != PONTO; ++j) {
            if (p[j] != QLatin1String("OU")) continue;
            qsizetype k = j + 1;
            while (k < p.size() && p[k] == FIM) ++k;
            if (k >= p.size() || ehTecle(p[k])) break;
            if (const QStringList outro = nomeEm(k); !outro.isEmpty() && conhecido(outro))
                r.push_back({outro.join(QLatin1Char(' ')), true});
        }
        i = j - 1;
    }
    return r;
}

namespace {

// A control a help line may name, with what the user finds of it at that moment.
struct Nomeavel {
    QString legenda;
    QString controle;
    QString impede;  // empty: it can be pressed
};

QString impedimento(const QWidget& w, QWidget& janela)
{
    if (!w.isVisibleTo(&janela)) return QStringLiteral("oculto");
    if (!w.isEnabled()) return QStringLiteral("desabilitado");
    return {};
}

std::vector<Nomeavel> nomeaveis(QWidget& janela)
{
    std::vector<Nomeavel> r;
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->window() != &janela || qobject_cast<QTabBar*>(b->parentWidget())) continue;
        QString legenda = b->text();
        // a button with a picture only is named by its name ("BTAPAGADOR": "APAGADOR")
        if (palavrasAjuda(legenda).isEmpty()) {
            legenda = b->objectName();
            for (const char* antes : {"BTN", "BT", "CMD"})
                if (legenda.startsWith(QLatin1String(antes), Qt::CaseInsensitive)) {
                    legenda = legenda.mid(static_cast<qsizetype>(qstrlen(antes)));
                    break;
                }
            legenda.replace(QLatin1Char('_'), QLatin1Char(' '));
        }
        r.push_back({legenda, nomeControle(*b), impedimento(*b, janela)});
    }
    for (QTabWidget* a : janela.findChildren<QTabWidget*>()) {
        if (a->window() != &janela) continue;
        for (int i = 0; i < a->count(); ++i) {
            QString impede = impedimento(*a, janela);
            if (impede.isEmpty() && !a->isTabVisible(i)) impede = QStringLiteral("aba oculta");
            if (impede.isEmpty() && !a->isTabEnabled(i)) impede = QStringLiteral("aba desabilitada");
            r.push_back({a->tabText(i), nomeControle(*a) + QStringLiteral("[aba %1]").arg(i), impede});
        }
    }
    return r;
}

}  // namespace

namespace {

// What the window waits for the user to do, besides leaving, asking for help or stepping back: the
// buttons of the work, and the boxes that take a typed entry.
QStringList passosDoTrabalho(QWidget& janela)
{
    QStringList passos;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->window() != &janela || !w->isVisibleTo(&janela) || !w->isEnabled()) continue;
        if (qobject_cast<plataforma::ui::Botao*>(w)) {
            const QString nome = palavrasAjuda(static_cast<QAbstractButton*>(w)->text()).join(QLatin1Char(' '));
            if (!nome.isEmpty() && !FORA_DO_TRABALHO.count(nome)) passos << nome;
        } else if (auto* caixa = qobject_cast<QLineEdit*>(w); caixa && !caixa->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget())) {
            passos << nomeControle(*w);
        }
    }
    return passos;
}

// Whether a label of the window in sight tells the user what to do (another line of the screen's
// own, as the number frame's "INFORME O NUMERO … TECLE ENTER").
bool instrucaoEmVista(QWidget& janela)
{
    static const std::set<QString> VERBOS{"TECLE", "INFORME", "DIGITE", "SELECIONE", "ESCOLHA", "UTILIZE", "CLIQUE"};
    const auto instrui = [](const QString& texto) {
        const QStringList palavras = palavrasAjuda(texto);
        return std::any_of(palavras.begin(), palavras.end(), [](const QString& p) { return VERBOS.count(p) > 0; });
    };
    for (QLabel* l : janela.findChildren<QLabel*>())
        if (l->window() == &janela && l->isVisibleTo(&janela) && instrui(l->text())) return true;
    // a frame's caption that says what to type ("GRID DIRETO -DIGITE DADOS -TECLE ENTER")
    for (QGroupBox* m : janela.findChildren<QGroupBox*>())
        if (m->window() == &janela && m->isVisibleTo(&janela) && instrui(m->title())) return true;
    return false;
}

}  // namespace

QStringList pressionaveis(QWidget& janela)
{
    QStringList r;
    for (const Nomeavel& c : nomeaveis(janela))
        if (c.impede.isEmpty()) r << palavrasAjuda(c.legenda).join(QLatin1Char(' '));
    return r;
}

std::vector<Achado> verificarAjuda(QWidget& janela, const QString& tela, const QString& estado,
                                   std::vector<Achado>* depoisDeUmPasso)
{
    std::vector<Achado> r;
    std::vector<Nomeavel> controles;
    bool lidos = false;
    for (QLabel* l : janela.findChildren<QLabel*>()) {
        if (l->window() != &janela) continue;
        if (l->objectName() == QLatin1String("LBLAJUDA")) {
            // the help line that says nothing (hidden, or empty) where the window waits for the
            // user's step and no other line of it says what to do
            const bool calada = !l->isVisibleTo(&janela) || palavrasAjuda(l->text()).isEmpty();
            if (calada && !instrucaoEmVista(janela))
                if (const QStringList passos = passosDoTrabalho(janela); !passos.isEmpty())
                    r.push_back({AJUDA, tela, nomeControle(*l) + QStringLiteral(" > (vazia)"),
                                 QStringLiteral("the help line says nothing where the screen waits for ") +
                                     passos.join(", ") +
                                     (l->parentWidget() && l->parentWidget() != &janela &&
                                              !l->parentWidget()->isVisibleTo(&janela)
                                          ? QStringLiteral(" (its frame %1 hidden)").arg(l->parentWidget()->objectName())
                                          : QString()),
                                 estado});
        }
        if (!l->isVisibleTo(&janela)) continue;
        QString texto = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto))) {
            QTextDocument d;
            d.setHtml(texto);
            texto = d.toPlainText();
        }
        if (!palavrasAjuda(texto).contains(QStringLiteral("TECLE"))) continue;
        if (!lidos) {
            controles = nomeaveis(janela);
            lidos = true;
        }
        QStringList legendas;
        for (const Nomeavel& c : controles) legendas << c.legenda;
        std::set<QString> vistos;
        for (const NomeAjuda& n : nomesDaAjuda(texto, legendas)) {
            if (!vistos.insert(n.nome).second) continue;
            const QString controle = nomeControle(*l) + QStringLiteral(" > ") + n.nome;
            if (admitida(tela, controle)) continue;
            // the controls of that caption, else those whose caption begins with the name
            const QStringList nome = n.nome.split(QLatin1Char(' '));
            std::vector<const Nomeavel*> iguais, comecam;
            for (const Nomeavel& c : controles) {
                const QStringList legenda = palavrasAjuda(c.legenda);
                if (legenda == nome) iguais.push_back(&c);
                else if (legenda.size() > nome.size() && legenda.mid(0, nome.size()) == nome) comecam.push_back(&c);
            }
            QStringList impedem;
            bool pode = false;
            for (const Nomeavel* c : iguais.empty() ? comecam : iguais) {
                if (c->impede.isEmpty()) pode = true;
                else impedem << c->controle + QLatin1Char(' ') + c->impede;
            }
            // a press after a step of the user's names a control the screen shows once that step
            // is done: the window holds it (a walk checks that some state of the step's process
            // offers it)
            if (pode) continue;
            if (n.depois && n.conhecido) {
                if (depoisDeUmPasso && n.escolha)
                    depoisDeUmPasso->push_back({AJUDA, tela, controle,
                                                QStringLiteral("\"%1\": ").arg(texto.simplified().left(80)) +
                                                    impedem.join(QStringLiteral(", ")),
                                                estado});
                continue;
            }
            const QString detalhe = n.conhecido ? impedem.join(QStringLiteral(", "))
                                                : QStringLiteral("nenhum controle da janela se chama assim");
            r.push_back(
                {AJUDA, tela, controle, QStringLiteral("\"%1\": ").arg(texto.simplified().left(80)) + detalhe, estado});
        }
    }
    return r;
}

}  // namespace layout
