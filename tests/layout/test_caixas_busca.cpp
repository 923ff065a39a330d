// The search boxes of the program, found by walking every screen as a user does (percurso.h): in
// each state the walk reaches, and after each option of the box's own frame chosen, every box that
// limits what is typed gets a key typed and its search started (Enter, leaving the box, the
// search button); the statement the search runs is followed, by the value the key became, to the
// column it is compared with (tools/leitura_sql reads the statement). No box may be shorter than
// what it must find: a box compared with a text column types as many characters as the column
// holds, one compared with a column of numbers or long texts as many as the longest value the
// installation and the demo hold there.

#include "areas.h"
#include "percurso.h"
#include "respostas.h"

#include "leitura_sql.h"

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/db.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// Columns whose values have a fixed form shorter than the column: a box that takes the whole
// form finds every value.
const struct {
    const char* coluna;  // TABLE.COLUMN, upper case
    int caracteres;
    const char* porque;
} FORMAS_FIXAS[] = {
    {"OS.CTRL_INTERNO", 7, "an internal control number is \"P\" and six digits"},
    {"FISCALZTR_NCM.NCM", 8, "a fiscal classification (NCM) is eight digits"},
};

// Boxes whose text a statement compares though they search for nothing.
const struct {
    const char* caixa;  // SCREEN.BOX
    const char* porque;
} NAO_SAO_BUSCAS[] = {
    {"ESTOQUE_FRMCADASTRO_FABRICANTE.TXTNOMEFORN",
     "the name of the manufacturer being registered, as long as the register's field (60); leaving the "
     "box checks that no other manufacturer has that name"},
};

// A column of the schema as information_schema gives it, with the longest value it holds.
struct Coluna {
    QString tabela, coluna, tipo;
    long long comprimento = 0;  // the characters a text column holds; 0 for others
    long long maisLongo = 0;    // the longest value held, in characters
    bool texto() const { return comprimento > 0 && comprimento < 65535; }
    bool medida() const
    {
        static const std::set<QString> semMedida{"date", "datetime", "timestamp", "time", "year"};
        return !semMedida.count(tipo);
    }
    // what a box compared with it must let the user type
    long long exigido() const
    {
        for (const auto& f : FORMAS_FIXAS)
            if (tabela + QLatin1Char('.') + coluna.toUpper() == QLatin1String(f.coluna)) return f.caracteres;
        return texto() ? comprimento : maisLongo;
    }
    QString descricao() const
    {
        return tabela + QLatin1Char('.') + coluna + QLatin1Char(' ') + tipo +
               (texto() ? QStringLiteral("(%1)").arg(comprimento) : QString()) +
               QStringLiteral(", longest held %1").arg(maisLongo);
    }
};

std::optional<Coluna> lerColuna(const QString& tabela, const QString& coluna)
{
    static std::map<QString, std::optional<Coluna>> lidas;
    const QString chave = tabela.toUpper() + QLatin1Char('.') + coluna.toUpper();
    if (const auto i = lidas.find(chave); i != lidas.end()) return i->second;
    std::optional<Coluna> r;
    const auto rs = suporte::consultar(
        QStringLiteral(
            "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
            "WHERE TABLE_SCHEMA = DATABASE() AND LOWER(TABLE_NAME) = LOWER(?) AND LOWER(COLUMN_NAME) = "
            "LOWER(?)"),
        {tabela, coluna});
    if (!rs.eof()) {
        Coluna c;
        c.tabela = rs["TABLE_NAME"].texto().toUpper();
        c.coluna = rs["COLUMN_NAME"].texto();
        c.tipo = rs["DATA_TYPE"].texto().toLower();
        c.comprimento =
            rs["CHARACTER_MAXIMUM_LENGTH"].ehNulo() ? 0 : rs["CHARACTER_MAXIMUM_LENGTH"].texto().toLongLong();
        // identifiers read from information_schema, checked as such
        const auto m = suporte::consultar(QStringLiteral("SELECT MAX(CHAR_LENGTH(%1)) AS N FROM %2")
                                              .arg(db::identificador(c.coluna), db::identificador(c.tabela)));
        c.maisLongo = m.eof() || m["N"].ehNulo() ? 0 : m["N"].texto().toLongLong();
        r = c;
    }
    lidas[chave] = r;
    return r;
}

// Which table of the SELECT a compared column is of: by its alias or name, the only table, or the
// one table of the list that has such a column.
std::optional<Coluna> colunaComparada(const leitura_sql::Consulta& q, const leitura_sql::Comparacao& m)
{
    if (m.coluna.startsWith(QLatin1Char('%'))) return std::nullopt;
    std::vector<QString> candidatas;
    for (const leitura_sql::Tabela& t : q.tabelas) {
        if (t.dada()) continue;
        if (m.tabela.isEmpty() || t.apelido == m.tabela || (t.apelido.isEmpty() && t.nome == m.tabela))
            candidatas.push_back(t.nome);
    }
    std::vector<Coluna> achadas;
    for (const QString& t : candidatas)
        if (const auto c = lerColuna(t, m.coluna)) achadas.push_back(*c);
    if (achadas.size() == 1) return achadas.front();
    return std::nullopt;
}

// What a box's search ran with the key typed: each column a bound value made of the key was
// compared with, and the statements that bound the key where no column could be read.
struct Busca {
    std::vector<Coluna> colunas;
    QStringList semColuna;
};

// Whether a value bound to a statement was made of the key the user typed (as typed, upper case,
// as a number, or with signs around it for a partial match).
bool feitoDaChave(const Valor& v, const QString& chave)
{
    if (v.ehNulo() || chave.isEmpty()) return false;
    const QString t = v.texto().trimmed().toUpper();
    const QString k = chave.trimmed().toUpper();
    if (t == k) return true;
    return k.size() >= 4 && t.contains(k) && t.size() <= k.size() + 2;
}

Busca seguir(const std::vector<std::pair<QString, Parametros>>& comandos, const QString& chave)
{
    Busca b;
    for (const auto& [sql, valores] : comandos) {
        std::set<int> daChave;
        for (int i = 0; i < static_cast<int>(valores.size()); ++i)
            if (feitoDaChave(valores[i], chave)) daChave.insert(i);
        if (daChave.empty()) continue;
        bool lida = false;
        for (const leitura_sql::Consulta& q : leitura_sql::lerConsultas(sql))
            for (const leitura_sql::Comparacao& m : q.comparacoes) {
                if (!daChave.count(m.valor)) continue;
                if (const auto c = colunaComparada(q, m)) {
                    b.colunas.push_back(*c);
                    lida = true;
                }
            }
        if (!lida && sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            b.semColuna << sql.simplified();
    }
    return b;
}

class PercursoBuscas : public layout::Percurso {
public:
    explicit PercursoBuscas(suporte::AnfitriaoTeste& telas) : layout::Percurso(telas) {}

    struct Achado {
        QString caixa;  // screen.box
        QString estado;
        int limite = 0;
        Coluna coluna;
    };
    std::vector<Achado> curtas;                        // boxes shorter than their column
    std::map<QString, std::set<QString>> verificadas;  // screen.box: each column its search compared with
    std::set<QString> limitadas;                       // every box with a limit that a key was typed into
    std::set<QString> existentes;                      // every box with a limit of the screens walked
    std::map<QString, QStringList> semColuna;          // screen.box: statements the key reached, column unread

protected:
    // every box with a limit the walked screens hold, shown or not
    void ver(Form& t, const QString& nome, const QString&) override
    {
        for (auto* c : t.findChildren<CaixaTexto*>())
            if (c->window() == &t && !c->objectName().isEmpty() && c->caracteresDigitaveis() > 0)
                existentes.insert(nome + QLatin1Char('.') + c->objectName());
    }

    // What the user does before typing: nothing, choose an option (what the box of its frame
    // searches for), bring a tab page forward (its boxes shown), or pick an entry of a list (a
    // search mode that shows its own box).
    struct Escolha {
        enum Tipo { NADA, OPCAO, ABA, LISTA } tipo = NADA;
        QString controle;
        int indice = -1;  // the tab's page, the list's entry
        QString nome() const
        {
            switch (tipo) {
                case OPCAO:
                    return controle;
                case ABA:
                    return QStringLiteral("aba %1[%2]").arg(controle).arg(indice);
                case LISTA:
                    return QStringLiteral("%1[%2]").arg(controle).arg(indice);
                default:
                    return QString();
            }
        }
    };
    static std::vector<Escolha> escolhasDe(Form& t)
    {
        std::vector<Escolha> r{{}};
        std::set<QString> vistas;
        const auto alcancavel = [&](QWidget* w) {
            return w->window() == &t && !w->objectName().isEmpty() && w->isVisibleTo(&t) && w->isEnabled() &&
                   vistas.insert(w->objectName()).second;
        };
        for (auto* o : t.findChildren<Opcao*>())
            if (alcancavel(o)) r.push_back({Escolha::OPCAO, o->objectName()});
        for (auto* a : t.findChildren<Abas*>()) {
            if (!alcancavel(a)) continue;
            for (int i = 0; i < a->Tabs(); ++i)
                if (i != a->Tab() && a->TabVisible(i) && a->isTabEnabled(i))
                    r.push_back({Escolha::ABA, a->objectName(), i});
        }
        // the process list is the walk's own; a long list (parties, products) chooses no mode
        for (auto* c : t.findChildren<Combo*>()) {
            if (c->objectName() == QLatin1String("CMBSEL") || c->count() > 40 || !alcancavel(c)) continue;
            for (int i = 0; i < c->count(); ++i)
                if (i != c->currentIndex()) r.push_back({Escolha::LISTA, c->objectName(), i});
        }
        return r;
    }
    // The boxes that limit what is typed, shown after the choice: in the option's frame, on the
    // tab's page, or, for a list's entry, those the entry showed or limited anew (`antes`: the
    // boxes of the state before it).
    static QStringList caixasDe(Form& t, const Escolha& e, const std::map<QString, int>& antes)
    {
        QWidget* onde = &t;
        if (e.tipo == Escolha::OPCAO) {
            auto* o = t.findChild<Opcao*>(e.controle);
            onde = o ? o->parentWidget() : nullptr;
        } else if (e.tipo == Escolha::ABA) {
            auto* a = t.findChild<Abas*>(e.controle);
            onde = a ? a->widget(e.indice) : nullptr;
        }
        QStringList r;
        if (!onde) return r;
        for (const auto& [nome, limite] : limitadasDe(*onde, t)) {
            const auto a = antes.find(nome);
            if (e.tipo == Escolha::LISTA && a != antes.end() && a->second == limite) continue;
            r << nome;
        }
        return r;
    }
    // The boxes of `onde` the user can type into that limit what is typed, with their limit.
    static std::map<QString, int> limitadasDe(QWidget& onde, Form& t)
    {
        std::map<QString, int> r;
        for (auto* c : onde.findChildren<CaixaTexto*>())
            if (c->window() == &t && !c->objectName().isEmpty() && c->isVisibleTo(&t) && c->isEnabled() &&
                !c->isReadOnly() && c->caracteresDigitaveis() > 0)
                r.emplace(c->objectName(), c->caracteresDigitaveis());
        return r;
    }
    static bool escolher(Form& t, const Escolha& e)
    {
        if (e.tipo == Escolha::NADA) return true;
        if (!t.temControle(e.controle)) return false;
        auto* w = qobject_cast<QWidget*>(t.objeto(e.controle));
        if (!w || !w->isVisibleTo(&t) || !w->isEnabled()) return false;
        if (e.tipo == Escolha::OPCAO) suporte::clicar(t, e.controle);
        else if (e.tipo == Escolha::ABA) suporte::escolherAba(t, e.controle, e.indice);
        else suporte::escolher(t, e.controle, e.indice);
        QApplication::processEvents();
        return t.carregada();
    }
    // The keys a user may type: letters and digits, and digits alone (a number's search refuses
    // letters), as many as the box takes up to forty; and a number of six digits (a search that
    // reads a shorter number than the box takes: the box is still measured by its column).
    static QStringList chaves(int caracteres)
    {
        const int n = std::min(40, caracteres);
        return {QStringLiteral("QZ7W5K3Y1X8V6T4R2P9N7M5J3H1G8F6D4B2L9C8A").left(n),
                QStringLiteral("1975318642975318642975318642975318642975").left(n), QStringLiteral("197531").left(n)};
    }
    static bool botaoDeBusca(QAbstractButton& b)
    {
        static const QRegularExpression NOME(QStringLiteral("^BT_?(PESQUIS|CONSULT|BUSCA|LOCALIZ|FILTR|PROCUR)"),
                                             QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression LEGENDA(QStringLiteral("^(PESQUIS|CONSULT|BUSCA|LOCALIZ|FILTRA|PROCURA)"),
                                                QRegularExpression::CaseInsensitiveOption);
        return NOME.match(b.objectName()).hasMatch() ||
               LEGENDA.match(b.text().remove(QLatin1Char('&')).trimmed()).hasMatch();
    }

public:
    // The boxes with a limit that no state the walk reaches shows (a frame a search mode or a
    // record shows, a page a report chosen brings): each revealed on the screen's first state, its
    // frames and tab pages brought forward, and its search followed all the same.
    void buscarOcultas()
    {
        for (const QString& quem : existentes) {
            if (limitadas.count(quem)) continue;
            const QString nome = quem.section(QLatin1Char('.'), 0, 0);
            const QString nomeCaixa = quem.section(QLatin1Char('.'), 1);
            const auto p = primeiros_.find(nome);
            if (p == primeiros_.end()) continue;
            const Reabrir reabrir = p->second.second;
            reveladas.insert(quem);
            // nothing chosen, then each option of the frames the box stands in (what it searches for)
            QStringList opcoes{QString()};
            try {
                Form* t = reabrir();
                auto* c = t ? t->findChild<CaixaTexto*>(nomeCaixa) : nullptr;
                if (!c) continue;
                for (auto* o : t->findChildren<Opcao*>())
                    if (!o->objectName().isEmpty() && o->parentWidget() && o->parentWidget()->isAncestorOf(c))
                        opcoes << o->objectName();
            } catch (const std::exception&) {
                descartarPendente();
                continue;
            }
            opcoes.removeDuplicates();
            for (const QString& opcao : opcoes) {
                const QString aqui = p->second.first + QStringLiteral(", shown by the sweep") +
                                     (opcao.isEmpty() ? QString() : QStringLiteral(", ") + opcao);
                if (buscar(nome, nomeCaixa, aqui, [&]() -> Form* {
                        Form* t = reabrir();
                        auto* c = t ? t->findChild<CaixaTexto*>(nomeCaixa) : nullptr;
                        if (!c) return nullptr;
                        if (!opcao.isEmpty()) {
                            auto* o = t->findChild<Opcao*>(opcao);
                            revelar(*t, o);
                            suporte::clicar(*t, opcao);
                        }
                        revelar(*t, c);
                        return t->carregada() ? t : nullptr;
                    }))
                    continue;
            }
        }
    }
    std::set<QString> reveladas;  // the boxes the sweep showed itself

protected:
    void alcancado(const QString& nome, const QString& estado, const Reabrir& reabrir) override
    {
        primeiros_.emplace(nome, std::make_pair(estado, reabrir));
        std::vector<Escolha> escolhas;
        std::map<QString, int> antes;
        try {
            Form* t = reabrir();
            if (!t) return;
            escolhas = escolhasDe(*t);
            antes = limitadasDe(*t, *t);
        } catch (const std::exception&) {
            descartarPendente();
            return;
        }
        for (const Escolha& e : escolhas) {
            // a choice that showed no box of its own is not tried again in the screen's later
            // states (an option, a page or an entry shows the same frames whatever the process)
            const QString escolha = nome + QLatin1Char('/') + e.nome();
            if (e.tipo != Escolha::NADA && semCaixas_.count(escolha)) continue;
            QStringList caixas;
            try {
                Form* t = reabrir();
                if (!t || !escolher(*t, e)) continue;
                caixas = caixasDe(*t, e, antes);
                if (caixas.isEmpty()) semCaixas_.insert(escolha);
            } catch (const std::exception&) {
                descartarPendente();
                continue;
            }
            for (const QString& nomeCaixa : caixas) {
                const QString quem = nome + QLatin1Char('.') + nomeCaixa;
                const QString caminho = quem + QLatin1Char('/') + e.nome();
                // a box followed to its column once is done; one whose key reaches no statement is
                // tried in a few states (a search may need a process chosen first)
                if (resolvidos_.count(caminho) || ++tentativas_[caminho] > 4) continue;
                const QString aqui = estado + (e.tipo == Escolha::NADA ? QString() : QStringLiteral(", ") + e.nome());
                if (buscar(nome, nomeCaixa, aqui, [&]() -> Form* {
                        Form* t = reabrir();
                        return t && escolher(*t, e) ? t : nullptr;
                    }))
                    resolvidos_.insert(caminho);
            }
        }
    }

private:
    // Whether the box's search was followed to a column.
    bool buscar(const QString& nome, const QString& nomeCaixa, const QString& estado,
                const std::function<Form*()>& abrir)
    {
        const QString quem = nome + QLatin1Char('.') + nomeCaixa;
        std::vector<std::pair<QString, Parametros>> comandos;
        const auto anterior = db::definirObservadorValores(
            [&](const QString& sql, const Parametros& valores) { comandos.emplace_back(sql, valores); });
        int limite = 0;
        Busca b;
        // each key on a fresh screen, until the search it starts is followed to a column
        for (int k = 0; b.colunas.empty(); ++k) {
            try {
                Form* t = abrir();
                auto* caixa = t ? t->findChild<CaixaTexto*>(nomeCaixa) : nullptr;
                if (!caixa || !caixa->isVisibleTo(t) || !caixa->isEnabled()) break;
                limite = caixa->caracteresDigitaveis();
                const QStringList possiveis = chaves(limite);
                if (k >= possiveis.size()) break;
                limitadas.insert(quem);
                caixa->clear();
                suporte::digitar(*t, nomeCaixa, possiveis[k]);
                // what the box took of the key (a key filter drops what it refuses, the screen
                // upper-cases)
                const QString chave = caixa->text();
                if (chave.size() != possiveis[k].size()) continue;
                // the ways a search starts, in turn, until one ran a statement with the key
                const std::vector<std::function<void(Form&)>> partidas{
                    [&](Form& f) { suporte::teclar(f, nomeCaixa, 13); }, [&](Form& f) { suporte::sairDoCampo(f); },
                    [&](Form& f) {
                        for (auto* botao : f.findChildren<QAbstractButton*>()) {
                            if (botao->window() != &f || !botao->isVisibleTo(&f) || !botao->isEnabled() ||
                                !botaoDeBusca(*botao))
                                continue;
                            suporte::clicar(f, botao->objectName());
                            if (!seguir(comandos, chave).colunas.empty() || !Registro::porNome(nome)) return;
                        }
                    }};
                for (const auto& partida : partidas) {
                    comandos.clear();
                    Form* f = Registro::porNome(nome);
                    if (!f || !f->carregada()) break;
                    // the box as the key left it (an answered message may have emptied it)
                    if (auto* c = f->findChild<CaixaTexto*>(nomeCaixa); !c || c->text() != chave) break;
                    partida(*f);
                    b = seguir(comandos, chave);
                    if (!b.colunas.empty()) break;
                    if (!b.semColuna.isEmpty()) semColuna[quem] << b.semColuna;
                }
            } catch (const std::exception&) {
                descartarPendente();
            }
        }
        db::definirObservadorValores(anterior);
        for (const Coluna& c : b.colunas) {
            verificadas[quem].insert(c.descricao());
            const bool busca = std::none_of(std::begin(NAO_SAO_BUSCAS), std::end(NAO_SAO_BUSCAS),
                                            [&](const auto& n) { return quem == QLatin1String(n.caixa); });
            if (busca && c.medida() && limite < c.exigido()) curtas.push_back({quem, estado, limite, c});
        }
        return !b.colunas.empty();
    }

    // A control and the frames and tab pages it stands in, shown and enabled.
    static void revelar(Form& t, QWidget* w)
    {
        std::vector<QWidget*> cadeia;
        for (QWidget* x = w; x && x != &t; x = x->parentWidget()) cadeia.push_back(x);
        for (auto i = cadeia.rbegin(); i != cadeia.rend(); ++i) {
            QWidget* x = *i;
            QWidget* pilha = x->parentWidget();
            if (auto* abas = qobject_cast<Abas*>(pilha ? pilha->parentWidget() : nullptr)) {
                const int pagina = abas->indexOf(x);
                if (pagina >= 0) {
                    abas->setTabVisible(pagina, true);
                    abas->setTabEnabled(pagina, true);
                    abas->setTab(pagina);
                }
            }
            x->setEnabled(true);
            x->show();
        }
        ui::relancarPendente();
        QApplication::processEvents();
    }

    std::map<QString, std::pair<QString, Reabrir>> primeiros_;  // each screen's first state
    std::set<QString> resolvidos_;
    std::set<QString> semCaixas_;
    std::map<QString, int> tentativas_;
};

class CaixasDeBusca : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaixasDeBusca, NoSearchBoxIsShorterThanWhatItMustFind)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    PercursoBuscas percurso(telas);
    percurso.percorrerArea(area);
    percurso.buscarOcultas();
    QStringList curtas;
    std::set<QString> caixasCurtas;
    for (const auto& a : percurso.curtas) {
        if (!caixasCurtas.insert(a.caixa + a.coluna.descricao()).second) continue;
        curtas << QStringLiteral("%1 (%2): types %3 characters, compared with %4")
                      .arg(a.caixa, a.estado)
                      .arg(a.limite)
                      .arg(a.coluna.descricao());
    }
    std::printf("area %s: %zu boxes with a typing limit, %zu followed to the column they search, %zu shorter\n",
                GetParam(), percurso.limitadas.size(), percurso.verificadas.size(), static_cast<size_t>(curtas.size()));
    for (const auto& [caixa, colunas] : percurso.verificadas)
        for (const QString& c : colunas) std::printf("  %s -> %s\n", qPrintable(caixa), qPrintable(c));
    for (const QString& caixa : percurso.reveladas)
        std::printf("  %s: shown in no state the walk reaches%s\n", qPrintable(caixa),
                    percurso.verificadas.count(caixa) ? ", revealed and followed" : "");
    for (const QString& caixa : percurso.limitadas)
        if (!percurso.verificadas.count(caixa)) std::printf("  %s: its key reached no search\n", qPrintable(caixa));
    for (const auto& [caixa, sqls] : percurso.semColuna)
        if (!percurso.verificadas.count(caixa))
            std::printf("  %s: the key reached %s, no column read\n", qPrintable(caixa),
                        qPrintable(sqls.value(0).left(300)));
    EXPECT_TRUE(curtas.isEmpty()) << curtas.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Areas, CaixasDeBusca, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
