// The status chain: docs/status.md read together with the installation's rows (db/schema and
// db/install, no demo row) and with the sources. Each screen the table names is opened as its
// row of the screens table says (the main window's menu items clicked), and a step of a screen
// counts only for the processes that screen then offers. Each row's missing pieces must be the
// gaps the row names, no more and no fewer: a list waiting for a status that neither a step a
// screen offers nor a named program of the family writes, a status a record reaches that
// nothing takes on and no end of the road names, a process code its screen does not offer, a
// status written without its text, a family program without its stand-in step file. Every step
// of a road is a step of the table. The sources' literal statuses and the next-status rules'
// answers must have their rows, and the .dot pictures must be what scripts/status-dot.py draws
// from the tables. Last, the central stock's delivery of a parts request
// (db/familia/entregar_pecas.sql) played over the demo.

#include "support/familia.h"
#include "support/suporte.h"

#include "tabela_status.h"

#include "layout/respostas.h"
#include "telas_programa.h"

#include "processo/TelaProcesso.h"
#include "service/parts/KORVANTE_FRMSTPECA.h"
#include "service/telas.h"
#include "services/estoque_os.h"

#include "platform/controles.h"
#include "platform/globais.h"
#include "platform/regras_status.h"
#include "platform/ui.h"

#include <gtest/gtest-spi.h>

#include <QDirIterator>
#include <QMenu>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace estradas::tabela;

// What a screen takes its process list from once it is open: the form it identifies itself with
// (LBLCFS) and the procedure it shows (LBLPRC), each missing where the screen shows none. A screen
// opened in several ways has one identity for each.
struct Identidade {
    std::optional<long long> cfs, prc;
};
using IdentidadesDaTela = std::function<std::vector<Identidade>(const QString& tela)>;


// Whether the screen, opened as a user opens it, offers the process: a live catalogue row of the
// process under a live procedure of the screen's form, or under the procedure the screen shows.
bool telaOferece(const QString& tela, const QString& codigo, const IdentidadesDaTela& identidades)
{
    for (const Identidade& i : identidades(tela)) {
        const auto rs = suporte::consultar(
            QStringLiteral("SELECT COUNT(*) AS N FROM meridano_doc_pse_processo P WHERE P.PSE = ? AND P.SIT_REG = 'E' "
                           "AND EXISTS (SELECT 1 FROM meridano_doc_ast_procedimento A WHERE A.PRC = P.PRC AND "
                           "A.SIT_REG = 'E' AND (A.CFS = ? OR A.PRC = ?))"),
            {codigo.toLongLong(), i.cfs.value_or(-1), i.prc.value_or(-1)});
        if (rs["N"].inteiro() > 0) return true;
    }
    return false;
}

QString descreverIdentidades(const std::vector<Identidade>& ids)
{
    QStringList partes;
    for (const Identidade& i : ids)
        partes << QStringLiteral("form %1, procedure %2")
                      .arg(i.cfs ? QString::number(*i.cfs) : QStringLiteral("none"),
                           i.prc ? QString::number(*i.prc) : QStringLiteral("none"));
    return partes.isEmpty() ? QStringLiteral("never opened") : partes.join(QStringLiteral("; "));
}

// What the installation lacks for one row, by gap kind. A step of a screen counts only where the
// screen offers it: a step under processes of the catalogue counts when the screen's form offers
// at least one of them (each one it does not offer is a missing catalogue row all the same).
std::map<QString, QString> faltas(const Linha& l, const IdentidadesDaTela& identidades)
{
    std::map<QString, QString> f;
    QStringList semCatalogo;
    auto conta = [&](const Passo& p) {
        if (!p.doCatalogo) return true;
        bool algum = false;
        for (const QString& codigo : p.codigos) {
            if (telaOferece(p.tela, codigo, identidades)) {
                algum = true;
                continue;
            }
            const QString entrada = p.tela + " " + codigo + " (" + descreverIdentidades(identidades(p.tela)) + ")";
            if (!semCatalogo.contains(entrada)) semCatalogo << entrada;
        }
        return algum;
    };

    bool escrito = !l.familias.empty();
    for (const Passo& p : l.escritores) escrito = conta(p) || escrito;
    bool esperado = false, adiante = false;
    QStringList familias;
    for (const Passo& p : l.esperas) {
        if (!p.fim.isEmpty()) {
            adiante = levaAdiante(p) || adiante;
        } else if (!p.passoFamilia.isEmpty()) {
            adiante = true;
            familias << p.passoFamilia;
            // the family program's processes are the installation's catalogue's, offered by no
            // screen of this program
            for (const QString& codigo : p.codigos)
                if (suporte::contar(QStringLiteral("meridano_doc_pse_processo"),
                                    QStringLiteral("PSE = ? AND SIT_REG = 'E' AND PRC IN (SELECT A.PRC FROM "
                                                   "meridano_doc_ast_procedimento A WHERE A.SIT_REG = 'E')"),
                                    {codigo.toLongLong()}) == 0) {
                    const QString entrada = p.familia + " " + codigo + " (the family program's process)";
                    if (!semCatalogo.contains(entrada)) semCatalogo << entrada;
                }
        } else {
            esperado = true;
            adiante = conta(p) || adiante;
        }
    }

    if (esperado && !escrito)
        f["unwritten"] = QStringLiteral(
            "a list waits for it and neither a step of this program that a screen offers nor a program of "
            "the family writes it");
    if (escrito && !adiante)
        f["stranded"] = QStringLiteral(
            "a record reaches it and no step a screen offers, no program of the family takes it on, and "
            "no end of the road is named (\"end (<kind>): …\")");
    if (!semCatalogo.isEmpty())
        f["no-catalogue"] = QStringLiteral(
                                "no live catalogue row (meridano_doc_pse_processo) under a live procedure "
                                "(meridano_doc_ast_procedimento) of the screen's form or of the procedure it "
                                "shows, as the screens table opens it, for ") +
                            semCatalogo.join(", ");

    // a status someone means to write, a step of this program or a program of the family (whose
    // statuses this program's screens and messages show), has its text, whether or not a screen
    // offers the step yet: no gap of the table excuses it
    if ((!l.escritores.empty() || !l.familias.empty()) &&
        suporte::contar(QStringLiteral("ztr_status"), QStringLiteral("SPS = ?"), {l.status.toLongLong()}) == 0)
        f["no-text"] = QStringLiteral(
            "no ztr_status row in the installation (db/install): the screens and messages that name the status show "
            "its code alone");

    for (auto f = l.familias.rbegin(); f != l.familias.rend(); ++f) familias.prepend(f->passoFamilia);
    QStringList semPasso;
    for (const QString& passo : familias)
        if (!QFile::exists(RAIZ + "/db/familia/" + passo + ".sql")) semPasso << "db/familia/" + passo + ".sql";
    if (!semPasso.isEmpty()) f["no-stand-in"] = QStringLiteral("no ") + semPasso.join(", ");
    return f;
}

// The differences between what a row lacks and the gaps it names, and every end of the row that
// is no end.
QStringList conferir(const Linha& l, const IdentidadesDaTela& identidades)
{
    QStringList erros;
    // an end where the unit waits for ever takes nothing on
    for (const Passo& p : l.esperas)
        if (const QString r = fimFalso(p); !r.isEmpty()) erros << l.nome() + ": end: " + r;
    const auto f = faltas(l, identidades);
    for (const auto& [tipo, motivo] : f)
        if (!l.lacunas.count(tipo)) erros << l.nome() + ": " + tipo + ": " + motivo;
    for (const auto& [tipo, motivo] : l.lacunas)
        if (!f.count(tipo))
            erros << l.nome() + ": the gap \"" + tipo + "\" is closed now: take it out of docs/status.md";

    if (!l.texto.isEmpty()) {
        const auto rs =
            suporte::consultar(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = ?"), {l.status.toLongLong()});
        if (!rs.eof() && rs["STATUS"].texto() != l.texto)
            erros << l.nome() + ": the installation's text is \"" + rs["STATUS"].texto() + "\", the table's \"" +
                         l.texto + "\"";
    }
    return erros;
}

QString legenda(const QAction* a)
{
    return a->text().remove('&').trimmed();
}

class CadeiaStatus : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();
    }

    // The identities of each screen the table opens, read by opening it as its rows say (its boxes
    // answered as a careful user does); what cannot be opened so goes to `erros`.
    IdentidadesDaTela leitor(const Tabela& t, QStringList& erros)
    {
        return [this, &t, &erros](const QString& nome) {
            if (const auto f = identidades_.find(nome); f != identidades_.end()) return f->second;
            std::vector<Identidade>& ids = identidades_[nome];
            for (const Abertura& a : t.aberturas)
                if (a.tela == nome) {
                    try {
                        ids.push_back(abrir(a));
                    } catch (const std::exception& e) {
                        erros << QStringLiteral("line %1: %2 does not open from \"%3\": %4")
                                     .arg(a.numero)
                                     .arg(a.tela, a.caminho, QString::fromUtf8(e.what()));
                    }
                    plataforma::ui::Registro::descarregarTudo();
                    resetarGlobais();
                    plataforma::ui::definirProvedorMensagens(&mensagens);
                    telas.limpar();
                }
            if (ids.empty() && !std::any_of(t.aberturas.begin(), t.aberturas.end(),
                                            [&](const Abertura& a) { return a.tela == nome; }))
                erros << nome + ": no row in the screens table says how a user opens it";
            return ids;
        };
    }

private:
    // Opens the screen as the row says: the main window's menu items of the path's captions are
    // clicked; where the path goes on through the buttons of the screen they open, the screen is
    // loaded with the row's context, as those buttons do.
    Identidade abrir(const Abertura& a)
    {
        using plataforma::ui::ItemMenu;
        plataforma::ui::Registro::descarregarTudo();
        resetarGlobais();
        plataforma::ui::definirProvedorMensagens(&cautela_);
        telas.limpar();
        suporte::janelaPrincipal(QStringLiteral("1"));
        plataforma::ui::Form& principal = plataforma::ui::Registro::telaPorNome(QStringLiteral("ABERTURA"));

        const QStringList partes = a.caminho.split(SETA);
        const QList<ItemMenu*> itens = principal.findChildren<ItemMenu*>();
        std::set<const QAction*> deSubmenu;
        for (const ItemMenu* m : itens)
            if (m->menu())
                for (const QAction* f : m->menu()->actions()) deSubmenu.insert(f);
        QList<QAction*> nivel;
        for (ItemMenu* m : itens)
            if (!deSubmenu.count(m)) nivel << m;
        ItemMenu* folha = nullptr;
        qsizetype usadas = 0;
        for (const QString& parte : partes) {
            ItemMenu* achado = nullptr;
            for (QAction* x : nivel)
                if (legenda(x) == parte) achado = qobject_cast<ItemMenu*>(x);
            if (!achado) break;
            ++usadas;
            if (achado->menu() && !achado->menu()->actions().isEmpty()) {
                nivel = achado->menu()->actions();
                continue;
            }
            folha = achado;
            break;
        }
        if (!folha) throw suporte::FalhaTeste("no item of the main window's menus at the end of its first captions");
        suporte::clicar(principal, folha->objectName());
        if (telas.aberturas().empty()) throw suporte::FalhaTeste("the menu item opens no screen");
        const auto& aberta = telas.aberturas().front();
        if (usadas == partes.size()) {
            if (aberta.tela != a.tela)
                throw suporte::FalhaTeste(("the menu item opens " + aberta.tela).toStdString());
            if (!a.contexto.isEmpty() && aberta.contexto != a.contexto)
                throw suporte::FalhaTeste(("the menu item opens it in the context " + aberta.contexto).toStdString());
        } else {
            // a screen that opens itself again in another mode (its pop-up menu) starts afresh there
            if (aberta.tela == a.tela) {
                plataforma::ui::Registro::descarregarTudo();
                suporte::janelaPrincipal(QStringLiteral("1"));
            }
            G_CONTEXTO = a.contexto;
        }
        const auto* tela = dynamic_cast<const processo::TelaProcesso*>(&plataforma::ui::Registro::telaPorNome(a.tela));
        plataforma::ui::relancarPendente();
        Identidade i;
        auto numero = [](const plataforma::ui::Rotulo* r) -> std::optional<long long> {
            bool ok = false;
            const long long v = r ? r->text().toLongLong(&ok) : 0;
            return ok ? std::optional<long long>(v) : std::nullopt;
        };
        if (tela) {
            i.cfs = numero(tela->LBLCFS);
            i.prc = numero(tela->LBLPRC);
        }
        return i;
    }

    std::map<QString, std::vector<Identidade>> identidades_;
    layout::RespostasCautelosas cautela_;
};

TEST_F(CadeiaStatus, EachRowFindsInTheInstallationWhatItSaysItHas)
{
    const Tabela t = tabelaDoProjeto();
    QStringList erros;
    const IdentidadesDaTela identidades = leitor(t, erros);
    for (const Linha& l : t.linhas) erros << conferir(l, identidades);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The checks themselves, on rows of their own over installation rows a test adds.
TEST_F(CadeiaStatus, TheChecksNameWhatIsMissing)
{
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
        "(91001, 'PROCEDIMENTO DE TESTE', 901, 11, 'E'), (91002, 'PROCEDIMENTO INATIVO', 902, 11, 'X'), "
        "(91003, 'PROCEDIMENTO DE OUTRA TELA', 903, 11, 'E'), (91004, 'PROCEDIMENTO SEM FORMULARIO', NULL, 11, 'E')");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(91011, 91001, 'T01-PASSO', 'E'), (91012, 91002, 'T02-PASSO', 'E'), (91013, 91001, 'T03-PASSO', 'X'), "
        "(91014, 91003, 'T04-PASSO', 'E'), (91015, 91004, 'T05-PASSO', 'E')");
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (9101, 'STATUS DE TESTE', 'E')");
    // the test's screens: TELA_A on form 901, TELA_B on no form but showing procedure 91001, TELA_C
    // on neither
    const IdentidadesDaTela formularios = [](const QString& tela) -> std::vector<Identidade> {
        if (tela == QLatin1String("TELA_A")) return {{901, std::nullopt}};
        if (tela == QLatin1String("TELA_B")) return {{std::nullopt, 91001}};
        return {{std::nullopt, std::nullopt}};
    };

    const QString cabecalho = QStringLiteral(
        "| record | tables |\n|---|---|\n| test record | TESTE_T |\n\n"
        "| status | record | text | written by | waited for by | family program | gap "
        "|\n|---|---|---|---|---|---|---|\n");
    struct Caso {
        const char* linha;
        QStringList esperado;  // the start of each complaint, in order
    };
    const QString l7 = QStringLiteral("9101 (test record, line 7): ");
    const QString l7b = QStringLiteral("9102 (test record, line 7): ");
    const Caso casos[] = {
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | TELA_B (91011) | — | — |", {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A [77] | TELA_B (91011); end (closed): kept | — | — |", {}},
        // a process no live catalogue row offers
        {"| 9101 | test record | STATUS DE TESTE | TELA_A [77] | TELA_B (91012); end (closed): kept | — | — |",
         {l7 + "no-catalogue: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91013) | — | — | — |", {l7 + "no-catalogue: "}},
        // a live process the screen's form does not offer: another screen's, a procedure without a
        // form, a screen without a form; such a writer writes nothing and such a list takes nothing on
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91014) | TELA_B (91011) | — | — |",
         {l7 + "no-catalogue: ", l7 + "unwritten: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91015) | TELA_B (91011) | — | — |",
         {l7 + "no-catalogue: ", l7 + "unwritten: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_C (91011) | TELA_B (91011) | — | — |",
         {l7 + "no-catalogue: ", l7 + "unwritten: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A [77] | TELA_B (91014) | — | — |",
         {l7 + "no-catalogue: ", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011, 91014) | TELA_B (91011) | — | — |",
         {l7 + "no-catalogue: "}},
        // what becomes of a record that reaches the status
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | — | — | — |", {l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | — | — | receiving program [receber_unidade] | — |", {l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | — | — | stranded: nothing takes it on |", {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (family: the stock program): written off | — | — |",
         {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (shipped): sent to packing | — | — |", {}},
        // an end that is no end: of no kind, of a kind the table does not know, of a program the
        // README does not name, or whose text says that the unit waits there
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end: the unit leaves | — | — |",
         {l7 + "end: an end of no kind", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (family): kept | — | — |",
         {l7 + "end: \"family\" is no kind of end", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (scrapped): the unit leaves | — | — |",
         {l7 + "end: \"scrapped\" is no kind of end", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (family: the moon program): kept | — | — |",
         {l7 + "end: \"the moon program\" is no program of the family", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (closed): so nothing of this program moves it "
         "on | — | — |",
         {l7 + "end: the end says that nothing moves the unit on", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (shipped): no queue of the desk lists it | — | — |",
         {l7 + "end: the end says that nothing moves the unit on", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (closed): the order, which no screen offers | — | "
         "— |",
         {l7 + "end: the end says that nothing moves the unit on", l7 + "stranded: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | end (closed): the unit waits here | — | stranded: "
         "nothing takes it on |",
         {l7 + "end: the end says that nothing moves the unit on"}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | TELA_B (91011); end: kept | — | — |",
         {l7 + "end: an end of no kind"}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | stock program [entregar_pecas] | — | — |", {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | stock program [entregar_pecas] (91011) | — | — |",
         {}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | stock program [entregar_pecas] (91013) | — | — |",
         {l7 + "no-catalogue: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | stock program [passo_que_nao_existe] | — | — |",
         {l7 + "no-stand-in: "}},
        {"| 9101 | test record | STATUS DE TESTE | TELA_A (91011) | TELA_B (91011) | — | stranded: not yet |",
         {l7 + "the gap \"stranded\" is closed now"}},
        // the text, the writers and the family's stand-ins
        {"| 9102 | test record | — | TELA_A (91011) | TELA_B (91011) | — | — |", {l7b + "no-text: "}},
        {"| 9102 | test record | — | — | TELA_B (91011) | — | — |", {l7b + "unwritten: "}},
        {"| 9102 | test record | — | — | TELA_B (91011) | — | unwritten: nothing writes it |", {}},
        {"| 9101 | test record | — | — | TELA_B (91011) | stock program [entregar_pecas] | — |", {}},
        {"| 9101 | test record | — | — | TELA_B (91011) | stock program [passo_que_nao_existe] | — |",
         {l7 + "no-stand-in: "}},
        // a status a program of the family writes, which this program shows, has its text too
        {"| 9102 | test record | — | — | TELA_B (91011) | stock program [entregar_pecas] | — |", {l7b + "no-text: "}},
        {"| 9101 | test record | OUTRO TEXTO | TELA_A (91011) | TELA_B (91011) | — | — |",
         {l7 + "the installation's text is \"STATUS DE TESTE\""}},
    };
    for (const Caso& caso : casos) {
        const Tabela t = lerTabela(cabecalho + QString::fromUtf8(caso.linha) + "\n");
        ASSERT_TRUE(t.erros.isEmpty()) << caso.linha << "\n" << t.erros.join('\n').toStdString();
        ASSERT_EQ(t.linhas.size(), 1u);
        const QStringList erros = conferir(t.linhas[0], formularios);
        ASSERT_EQ(erros.size(), caso.esperado.size()) << caso.linha << "\n" << erros.join('\n').toStdString();
        for (qsizetype i = 0; i < erros.size(); ++i)
            EXPECT_TRUE(erros[i].startsWith(caso.esperado[i])) << caso.linha << "\n" << erros[i].toStdString();
    }

    // what the reader refuses
    const char* ruins[] = {
        "| 9101 | test record | — | tela minuscula (1) | — | — | — |",
        "| 9101 | other record | — | — | — | — | — |",
        "| 9101 | test record | — | — | — | a program without its step | — |",
        "| 9101 | test record | — | — | — | — | missing: a kind the test has not |",
        // a status written or shown without its text is no gap the table may name: its row is added
        "| 9101 | test record | — | TELA_A (91011) | TELA_B (91011) | — | no-text: not there yet |",
        "| 9101 | test record | — | TELA_A (1) < 9999 | — | — | — |",
        "| 9101 | test record | — | — | — |",
        "| 9101 | test record | — | end: written by a program | — | — | — |",
        "| 9101 | test record | — | — | end: | — | — |",
    };
    for (const char* ruim : ruins)
        EXPECT_FALSE(lerTabela(cabecalho + QString::fromUtf8(ruim) + "\n").erros.isEmpty()) << ruim;
}

// Each road of docs/status.md follows the table: every step moves its record from a status with a
// row to one whose row names the step among its writers, and its menu path starts where the
// screens table says its screen is opened.
QStringList conferirEstradas(const Tabela& t)
{
    QStringList erros;
    std::map<std::pair<QString, QString>, const Linha*> linhas;
    for (const Linha& l : t.linhas) linhas[{l.status, l.registro}] = &l;
    for (const Estrada& e : t.estradas) {
        if (e.passos.empty()) erros << e.titulo + ": a road without steps";
        for (const PassoEstrada& p : e.passos) {
            const QString onde = QStringLiteral("line %1 (%2): ").arg(p.numero).arg(e.titulo);
            if (!vazio(p.de) && !linhas.count({p.de, p.registro}))
                erros << onde + p.de + " has no row of the " + p.registro;
            const auto para = linhas.find({p.para, p.registro});
            if (para == linhas.end()) {
                erros << onde + p.para + " has no row of the " + p.registro;
                continue;
            }
            const Linha& l = *para->second;
            bool achado = std::any_of(l.familias.begin(), l.familias.end(), [&](const Passo& f) {
                return p.escritor == f.familia + " [" + f.passoFamilia + "]";
            });
            QStringList erroLeitura;
            const std::vector<Passo> escritor = lerPassos(p.escritor, p.numero, erroLeitura);
            if (!achado && erroLeitura.isEmpty() && escritor.size() == 1) {
                const Passo& q = escritor.front();
                for (const Passo& w : l.escritores) {
                    const bool codigos = std::all_of(q.codigos.begin(), q.codigos.end(),
                                                     [&](const QString& c) { return w.codigos.contains(c); });
                    const bool origem = vazio(p.de) || w.de.isEmpty() || w.de.contains(p.de);
                    if (w.tela == q.tela && w.doCatalogo == q.doCatalogo && codigos && origem) achado = true;
                }
                bool aberta = false, temLinha = false;
                for (const Abertura& a : t.aberturas)
                    if (a.tela == q.tela) {
                        temLinha = true;
                        aberta = aberta || p.caminho == a.caminho || p.caminho.startsWith(a.caminho + SETA);
                    }
                if (temLinha && !aberta)
                    erros << onde + "the menu path does not start where the screens table opens " + q.tela;
            }
            if (!achado)
                erros << onde + "\"" + p.escritor + "\" is not a writer of " + p.para + " (" + p.registro + ")" +
                             (vazio(p.de) ? QString() : " from " + p.de);
        }
    }
    return erros;
}

TEST(CadeiaStatusEstradas, EveryRoadStepIsAStepOfTheTable)
{
    const Tabela t = tabelaDoProjeto();
    EXPECT_FALSE(t.estradas.empty());
    const QStringList erros = conferirEstradas(t);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST(CadeiaStatusEstradas, TheRoadCheckNamesAStepTheTableDoesNotHave)
{
    const QString tabela = QStringLiteral(
        "| record | tables |\n|---|---|\n| test record | TESTE_T |\n\n"
        "| screen | opened from | context |\n|---|---|---|\n| TELA_A | MENU › TELA | — |\n\n"
        "| status | record | text | written by | waited for by | family program | gap |\n"
        "|---|---|---|---|---|---|---|\n"
        "| 1 | test record | — | — | TELA_A (7) | receiving program [receber_unidade] | — |\n"
        "| 2 | test record | — | TELA_A (7) < 1 | end (closed): kept | — | — |\n\n"
        "### A road\n\n"
        "| step | menu path | written by | record | from | to |\n|---|---|---|---|---|---|\n");
    struct Caso {
        const char* passo;
        QStringList erros;  // the start of each complaint after "line 18 (A road): "
    };
    const Caso casos[] = {
        {"| receive | receiving program | receiving program [receber_unidade] | test record | — | 1 |", {}},
        {"| send | MENU › TELA › Concluir | TELA_A (7) | test record | 1 | 2 |", {}},
        {"| send | MENU › TELA › Concluir | TELA_A (8) | test record | 1 | 2 |", {"\"TELA_A (8)\" is not a writer"}},
        {"| send | MENU › TELA › Concluir | TELA_A (7) | test record | 2 | 2 |", {"\"TELA_A (7)\" is not a writer"}},
        {"| send | OUTRO › TELA | TELA_A (7) | test record | 1 | 2 |", {"the menu path does not start"}},
        {"| send | MENU › TELA | TELA_A (7) | test record | 1 | 3 |", {"3 has no row"}},
        {"| send | MENU › TELA | TELA_A (7) | test record | 5 | 2 |", {"5 has no row", "\"TELA_A (7)\" is not a writer"}},
        {"| receive | stock | stock program [entregar_pecas] | test record | — | 1 |", {"\"stock program"}},
    };
    for (const Caso& c : casos) {
        const Tabela t = lerTabela(tabela + QString::fromUtf8(c.passo) + "\n");
        ASSERT_TRUE(t.erros.isEmpty()) << c.passo << "\n" << t.erros.join('\n').toStdString();
        const QStringList erros = conferirEstradas(t);
        ASSERT_EQ(erros.size(), c.erros.size()) << c.passo << "\n" << erros.join('\n').toStdString();
        for (qsizetype i = 0; i < erros.size(); ++i)
            EXPECT_TRUE(erros[i].startsWith(QStringLiteral("line 18 (A road): ") + c.erros[i])) << erros[i].toStdString();
    }
}

// A literal status that the sources set on a table of a record ("UPDATE OS SET SPS = 360").
struct StatusLiteral {
    QString arquivo, tabela, status, registro;
};

std::vector<StatusLiteral> statusLiteraisDasFontes(const Tabela& t)
{
    static const QRegularExpression ATUALIZACAO(
        QStringLiteral(R"(UPDATE\s+([A-Za-z_][A-Za-z0-9_]*)\s+(?:[A-Za-z]\s+)?SET\s+[^"]*?\bSPS\s*=\s*([0-9]+))"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<StatusLiteral> r;
    QDirIterator it(RAIZ + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString texto = lerArquivo(arquivo);
        for (auto m = ATUALIZACAO.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            const auto registro = t.registroDaTabela.find(a.captured(1).toUpper());
            if (registro == t.registroDaTabela.end()) continue;
            r.push_back({QString(arquivo).remove(RAIZ + "/"), a.captured(1), a.captured(2), registro->second});
        }
    }
    return r;
}

// A literal status that the sources set on a table of a record has its row.
TEST(CadeiaStatusCodigo, EveryLiteralStatusTheSourcesSetHasItsRow)
{
    const Tabela t = tabelaDoProjeto();
    std::set<std::pair<QString, QString>> linhas;
    for (const Linha& l : t.linhas) linhas.insert({l.status, l.registro});
    const std::vector<StatusLiteral> literais = statusLiteraisDasFontes(t);
    QStringList faltam;
    for (const StatusLiteral& s : literais)
        if (!linhas.count({s.status, s.registro}))
            faltam << QStringLiteral("%1 sets %2 on %3 (%4): no row of that status")
                          .arg(s.arquivo, s.status, s.tabela, s.registro);
    EXPECT_FALSE(literais.empty()) << "no statement of the sources sets a status of a record: the search is broken";
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// The named statuses of the sources (`inline constexpr plataforma::Status SPS_X{221};`), by name.
const std::map<QString, long long>& statusNomeados()
{
    static const std::map<QString, long long> nomes = [] {
        std::map<QString, long long> n;
        static const QRegularExpression DECLARACAO(
            QStringLiteral(R"x(constexpr\s+plataforma::Status\s+(SPS_[A-Z0-9_]+)\s*\{\s*(\d+)\s*\})x"));
        QDirIterator it(RAIZ + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            for (auto m = DECLARACAO.globalMatch(lerArquivo(it.next())); m.hasNext();) {
                const auto d = m.next();
                n[d.captured(1)] = d.captured(2).toLongLong();
            }
        return n;
    }();
    return nomes;
}

// The statuses a rule's source answers (`funcao` its body; empty: the whole text): the numbers it
// returns, the values of its tables, the branches of its conditions and the named statuses it
// gives (a status computed from another, as the bench's stop that adds 10, is not seen). Nothing
// when the text has no such function.
std::optional<std::set<long long>> respostasDoTexto(QString texto, const QString& funcao)
{
    if (!funcao.isEmpty()) {
        const auto inicio =
            QRegularExpression(QStringLiteral(R"x(\n[^\n]*\b%1\([^;{]*\)\s*\{)x").arg(QRegularExpression::escape(funcao)))
                .match(texto);
        if (!inicio.hasMatch()) return std::nullopt;
        texto = texto.mid(inicio.capturedStart(), texto.indexOf("\n}\n", inicio.capturedEnd()) - inicio.capturedStart());
    }
    static const QList<QRegularExpression> RESPOSTAS = {
        QRegularExpression(QStringLiteral(R"x(\bstatus\(([^;]*?)\)\s*[;:])x")),
        QRegularExpression(QStringLiteral(R"x(Decisao\{(\d+))x")),
        QRegularExpression(QStringLiteral(R"x(return (\d+);)x")),
        QRegularExpression(QStringLiteral(R"x(Status\((\d+)\))x")),
        QRegularExpression(QStringLiteral(R"x(\{"[^"]*",\s*(\d+)\})x")),
        QRegularExpression(QStringLiteral(R"x(\?\s*(?:Status\()?(\d+)\)?\s*:\s*(?:Status\()?(\d+))x")),
        QRegularExpression(QStringLiteral(R"x(QStringLiteral\("(\d+)"\))x")),
        QRegularExpression(QStringLiteral(R"x(\{"\d+",\s*"(\d+)"\})x")),
    };
    static const QRegularExpression NUMERO(QStringLiteral(R"x(\d+)x"));
    static const QRegularExpression NOMEADO(QStringLiteral(R"x(\b(SPS_[A-Z0-9_]+)\b)x"));
    std::set<long long> respostas;
    for (const QRegularExpression& padrao : RESPOSTAS)
        for (auto m = padrao.globalMatch(texto); m.hasNext();) {
            const auto a = m.next();
            for (int g = 1; g <= a.lastCapturedIndex(); ++g)
                for (auto n = NUMERO.globalMatch(a.captured(g)); n.hasNext();)
                    if (const long long v = n.next().captured().toLongLong(); v >= 30) respostas.insert(v);
        }
    for (auto m = NOMEADO.globalMatch(texto); m.hasNext();)
        if (const auto n = statusNomeados().find(m.next().captured(1)); n != statusNomeados().end())
            respostas.insert(n->second);
    return respostas;
}

// Every status a rule answers: those it lists, else those its source gives; nothing when the
// file has no such function.
std::optional<std::set<long long>> respostasDaRegra(const plataforma::regras_status::Regra& r)
{
    if (!r.respostas) return respostasDoTexto(lerArquivo(r.arquivo), r.funcao);
    std::set<long long> respostas;
    for (long long s : r.respostas()) respostas.insert(s);
    return respostas;
}

QString nomeDaRegra(const plataforma::regras_status::Regra& r)
{
    const QString arquivo = QString(r.arquivo).remove(RAIZ + "/");
    return QStringLiteral("%1 (%2%3)").arg(r.nome, arquivo, r.funcao.isEmpty() ? QString() : ", " + r.funcao);
}

// Each status the rule answers that has no row in the records its step writes, and a rule whose
// answers cannot be read, one line each.
QStringList respostasSemLinha(const plataforma::regras_status::Regra& r, const Tabela& t)
{
    std::set<std::pair<QString, QString>> linhas;
    for (const Linha& l : t.linhas) linhas.insert({l.status, l.registro});
    const QString nome = nomeDaRegra(r);
    const auto lidas = respostasDaRegra(r);
    if (!lidas) return {nome + QStringLiteral(": the file has no function ") + r.funcao};
    const std::set<long long>& respostas = *lidas;
    if (respostas.empty()) return {nome + QStringLiteral(": no status read from the rule")};
    QStringList faltam;
    for (const long long s : respostas) {
        bool tem = false;
        for (const QString& registro : r.registros) tem = tem || linhas.count({QString::number(s), registro});
        if (!tem) faltam << QStringLiteral("%1 answers %2: no row of it for %3").arg(nome).arg(s).arg(r.registros.join(", "));
    }
    return faltam;
}

// Every status a next-status rule answers has its row in one of the records the rule's step
// writes. The rules are those the program registered beside them (platform/regras_status.h).
TEST(CadeiaStatusCodigo, EveryStatusTheNextStatusRulesAnswerHasItsRow)
{
    const Tabela t = tabelaDoProjeto();
    const auto& regras = plataforma::regras_status::todas();
    EXPECT_GE(regras.size(), 7u) << "hardly any rule registered: the registry is broken";
    QStringList faltam;
    for (const auto& r : regras) faltam << respostasSemLinha(r, t);
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// The statuses the sources' code tables name or list: every named status (`SPS_X{221}`) and
// every status written as a typed code in a list or a comparison (`Status{217}`,
// `plataforma::Status{236}`, `Status(401)`), by the file that names it.
std::map<long long, QStringList> statusDasTabelasDeCodigos()
{
    std::map<long long, QStringList> r;
    for (const auto& [nome, sps] : statusNomeados()) r[sps] << nome;
    // and a status a writer sets as a literal assignment (`a.literal("SPS = 271")`)
    static const QRegularExpression TIPADO(
        QStringLiteral(R"x(\bStatus\s*[{(]\s*(\d+)\s*[})]|\bliteral\("SPS\s*=\s*(\d+)"\))x"));
    QDirIterator it(RAIZ + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        if (arquivo.endsWith(QLatin1String("/platform/codigo.h"))) continue;  // its examples
        for (auto m = TIPADO.globalMatch(lerArquivo(arquivo)); m.hasNext();) {
            const auto a = m.next();
            const long long sps = (a.captured(1).isEmpty() ? a.captured(2) : a.captured(1)).toLongLong();
            const QString nome = QString(arquivo).remove(RAIZ + "/");
            if (!r[sps].contains(nome)) r[sps] << nome;
        }
    }
    return r;
}

// Every status the program writes, a literal status its sources set on a record and every
// status a next-status rule answers, and every status its code tables name, list or compare, has
// its text in the installation (ztr_status of db/install): the screens and messages that name a
// status give its words, never its code alone ("(391)", "204-").
TEST_F(CadeiaStatus, EveryStatusTheProgramWritesHasItsText)
{
    const Tabela t = tabelaDoProjeto();
    std::map<long long, QStringList> escritores;
    for (const StatusLiteral& s : statusLiteraisDasFontes(t))
        escritores[s.status.toLongLong()] << QStringLiteral("%1 (%2)").arg(s.arquivo, s.tabela);
    for (const auto& r : plataforma::regras_status::todas())
        if (const auto respostas = respostasDaRegra(r))
            for (long long s : *respostas) escritores[s] << nomeDaRegra(r);
    EXPECT_GT(escritores.size(), 50u) << "hardly any status read from the sources: the search is broken";
    const auto tabelas = statusDasTabelasDeCodigos();
    EXPECT_GT(tabelas.size(), 60u) << "hardly any status read from the code tables: the search is broken";
    for (const auto& [sps, onde] : tabelas)
        if (sps > 0) escritores[sps] << onde;
    QStringList faltam;
    for (const auto& [sps, quem] : escritores)
        if (suporte::contar(QStringLiteral("ztr_status"), QStringLiteral("SPS = ?"), {sps}) == 0)
            faltam << QStringLiteral("%1 has no ztr_status row in the installation (db/install), and %2 writes it")
                          .arg(sps)
                          .arg(quem.join(QStringLiteral(", ")));
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// The rules the sources register are the rules the program's list holds (a file whose code nothing
// links would register nothing), each registered once, under a file of src/.
TEST(CadeiaStatusCodigo, EveryRuleTheSourcesRegisterIsInTheList)
{
    QStringList registrados;
    for (const auto& r : plataforma::regras_status::todas()) {
        const QString arquivo = QString(r.arquivo).remove(RAIZ + "/");
        EXPECT_TRUE(arquivo.startsWith(QLatin1String("src/")) && QFile::exists(r.arquivo)) << r.arquivo.toStdString();
        EXPECT_FALSE(registrados.contains(arquivo + ":" + r.funcao)) << arquivo.toStdString() << " registers "
                                                                      << r.funcao.toStdString() << " twice";
        registrados << arquivo + ":" + r.funcao;
    }
    static const QRegularExpression REGISTRO(QStringLiteral(R"x(^TALVEXO_REGRA_DE_STATUS(?:_LISTADA)?\()x"),
                                             QRegularExpression::MultilineOption);
    int vistos = 0;
    QDirIterator it(RAIZ + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        for (auto m = REGISTRO.globalMatch(lerArquivo(arquivo)); m.hasNext(); m.next()) {
            ++vistos;
            const QString nome = QString(arquivo).remove(RAIZ + "/");
            EXPECT_TRUE(std::any_of(registrados.begin(), registrados.end(),
                                    [&](const QString& r) { return r.startsWith(nome + ":"); }))
                << nome.toStdString() << " registers a rule that the list does not hold: nothing the tests link calls its code";
        }
    }
    EXPECT_EQ(vistos, static_cast<int>(registrados.size()));
}

// Every registered rule is run by a sweep under its own name: a sweep of tests/roads
// (test_varredura_*.cpp) that includes the header of the rule's file and names the rule as the
// registry names it, so that it evaluates that rule over its whole domain. A second rule
// registered in a file another sweep already covers needs a sweep of its own.
QStringList regrasSemVarredura(const std::vector<plataforma::regras_status::Regra>& regras,
                               const std::map<QString, QString>& varreduras)
{
    QStringList faltam;
    for (const auto& r : regras) {
        QString cabecalho = QString(r.arquivo).remove(RAIZ + "/src/");
        cabecalho.replace(QRegularExpression(QStringLiteral(R"(\.cpp$)")), QStringLiteral(".h"));
        const QString inclusao = QStringLiteral("#include \"%1\"").arg(cabecalho);
        const QString nome = QStringLiteral("\"%1\"").arg(r.nome);
        bool incluida = false, nomeada = false;
        for (const auto& [arquivo, texto] : varreduras) {
            if (!texto.contains(inclusao)) continue;
            incluida = true;
            nomeada = nomeada || texto.contains(nome);
        }
        if (!incluida)
            faltam << QStringLiteral("%1 (%2) has no sweep: write tests/roads/test_varredura_<rule>.cpp as docs/screens.md, "
                                     "\"Adding a next-status rule\", says")
                          .arg(r.nome, cabecalho);
        else if (!nomeada)
            faltam << QStringLiteral("%1 (%2%3) is run by no sweep under its own name: the sweeps that include %2 "
                                     "sweep other rules of it; its sweep names it %4")
                          .arg(r.nome, cabecalho, r.funcao.isEmpty() ? QString() : ", " + r.funcao, nome);
    }
    return faltam;
}

TEST(CadeiaStatusCodigo, EveryRegisteredRuleHasItsSweep)
{
    std::map<QString, QString> varreduras;
    QDirIterator it(RAIZ + "/tests/roads", {"test_varredura_*.cpp"}, QDir::Files);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        varreduras[arquivo] = lerArquivo(arquivo);
    }
    ASSERT_FALSE(varreduras.empty());
    const QStringList faltam = regrasSemVarredura(plataforma::regras_status::todas(), varreduras);
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join('\n').toStdString();
}

// The check over rules and sweeps of the test's own: a rule its file's sweep does not name, beside
// the one it names, is run by no sweep; a rule no sweep includes has none.
TEST(CadeiaStatusCodigo, ASecondRuleOfASweptFileNeedsASweepUnderItsName)
{
    const QString arquivo = RAIZ + QStringLiteral("/src/service/bench/bancada_status.cpp");
    const std::vector<plataforma::regras_status::Regra> regras = {
        {QStringLiteral("the bench's rule"), arquivo, {}, {QStringLiteral("service order")}, nullptr},
        {QStringLiteral("the bench's second rule"), arquivo, QStringLiteral("SEGUNDA"), {QStringLiteral("service order")},
         nullptr},
        {QStringLiteral("the unswept rule"), RAIZ + QStringLiteral("/src/service/bench/outra.cpp"), {},
         {QStringLiteral("service order")}, nullptr}};
    const std::map<QString, QString> varreduras = {
        {QStringLiteral("test_varredura_bancada.cpp"),
         QStringLiteral("#include \"service/bench/bancada_status.h\"\n"
                        "Varredura v(QStringLiteral(\"the bench's rule\"), {QStringLiteral(\"service order\")});\n")}};
    const QStringList faltam = regrasSemVarredura(regras, varreduras);
    ASSERT_EQ(faltam.size(), 2) << faltam.join('\n').toStdString();
    EXPECT_TRUE(faltam[0].startsWith(QStringLiteral("the bench's second rule (service/bench/bancada_status.h, SEGUNDA) is "
                                                    "run by no sweep under its own name")))
        << faltam[0].toStdString();
    EXPECT_TRUE(faltam[1].startsWith(QStringLiteral("the unswept rule (service/bench/outra.h) has no sweep")))
        << faltam[1].toStdString();
}

// The reading of a rule's answers, over texts of the test's own: the numbers and named statuses it
// gives, in its body only, and what a rule without its row or its function is told.
TEST(CadeiaStatusCodigo, TheRuleCheckNamesAnAnswerWithoutItsRow)
{
    const QString texto = QStringLiteral(
        "int antes() { return 9001; }\n"
        "std::optional<long long> PROXIMO(const Entrada& e)\n{\n"
        "    if (e.a) return 9101;\n"
        "    if (e.b) return e.c ? 9102 : 9103;\n"
        "    return SPS_TECNICO_PAROU.valor();\n}\n"
        "int depois() { return 9002; }\n");
    ASSERT_TRUE(statusNomeados().count(QStringLiteral("SPS_TECNICO_PAROU")));
    const long long parou = statusNomeados().at(QStringLiteral("SPS_TECNICO_PAROU"));
    EXPECT_EQ(respostasDoTexto(texto, QStringLiteral("PROXIMO")), (std::set<long long>{9101, 9102, 9103, parou}));
    EXPECT_EQ(respostasDoTexto(texto, QString()), (std::set<long long>{9001, 9002, 9101, 9102, 9103, parou}));
    EXPECT_FALSE(respostasDoTexto(texto, QStringLiteral("OUTRA")));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile f(pasta.filePath(QStringLiteral("regra.cpp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    f.close();
    const Tabela t = lerTabela(QStringLiteral(
        "| record | tables |\n|---|---|\n| test record | TESTE_T |\n\n"
        "| status | record | text | written by | waited for by | family program | gap |\n"
        "|---|---|---|---|---|---|---|\n"
        "| 9101 | test record | — | TELA_A [1] | end (closed): kept | — | — |\n"
        "| 9103 | test record | — | TELA_A [1] | end (closed): kept | — | — |\n"
        "| %1 | test record | — | TELA_A [1] | end (closed): kept | — | — |\n")
                                  .arg(parou));
    ASSERT_TRUE(t.erros.isEmpty()) << t.erros.join('\n').toStdString();
    const plataforma::regras_status::Regra regra{QStringLiteral("the test's rule"), f.fileName(), QStringLiteral("PROXIMO"),
                                                 {QStringLiteral("test record")}, nullptr};
    const QStringList faltam = respostasSemLinha(regra, t);
    ASSERT_EQ(faltam.size(), 1) << faltam.join('\n').toStdString();
    EXPECT_TRUE(faltam[0].startsWith(QStringLiteral("the test's rule (")) &&
                faltam[0].endsWith(QStringLiteral(", PROXIMO) answers 9102: no row of it for test record")))
        << faltam[0].toStdString();
    plataforma::regras_status::Regra semFuncao = regra;
    semFuncao.funcao = QStringLiteral("OUTRA");
    EXPECT_EQ(respostasSemLinha(semFuncao, t).value(0).section(": ", 1), QStringLiteral("the file has no function OUTRA"));
}

// docs/status.dot and each road's docs/roads/<road>.dot are what scripts/status-dot.py makes of
// the tables (its --check needs no Graphviz; the script itself writes the .dot and .svg files).
TEST(CadeiaStatusDesenho, ThePicturesAreWhatTheScriptMakesOfTheTables)
{
    const QByteArray comando = ("python3 '" + RAIZ + "/scripts/status-dot.py' --check 2>&1").toUtf8();
    FILE* saida = popen(comando.constData(), "r");
    ASSERT_NE(saida, nullptr);
    QByteArray texto;
    char bloco[4096];
    for (size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;) texto.append(bloco, static_cast<qsizetype>(n));
    EXPECT_EQ(pclose(saida), 0) << texto.toStdString();
}

// The central stock's delivery of a parts request (db/familia/entregar_pecas.sql): the request's
// items reach the technician's "PEÇAS EM MEU PODER" on the parts-request screen, and the units
// handed over are the ones the withdrawal against the request counts.
class EntregaPecas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        service::REGISTRAR_TELAS();
        suporte::janelaPrincipal(QStringLiteral("1"));
    }

    // The technician's parts in his keeping, as the parts-request screen lists them: request and
    // part code of each line.
    QStringList pecasEmMeuPoder()
    {
        G_CONTEXTO = QStringLiteral("TECNICO");
        plataforma::ui::Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTPECA")).Show(true);
        auto& s = plataforma::ui::tela<service::KORVANTE_FRMSTPECA>();
        suporte::escolherTexto(s, QStringLiteral("CMBSEL"), QStringLiteral("PEÇAS EM MEU PODER"));
        EXPECT_EQ(s.LBLPROCESSO->text(), "CONSULTAR");
        QStringList linhas;
        for (int l = 1; l < s.GRIDDADOS->Rows(); ++l)
            linhas << s.GRIDDADOS->TextMatrix(l, 3) + " " + s.GRIDDADOS->TextMatrix(l, 1);
        suporte::clicar(s, QStringLiteral("BTSAIR"));
        return linhas;
    }
};

TEST_F(EntregaPecas, ADeliveredRequestIsInTheTechniciansKeeping)
{
    // a request of the demo technician (user 1) concluded at 120: two fuses and one capacitor
    suporte::executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(88790, 10, 1, '2026-12-20', '10:00:00', 120, 'E')");
    suporte::executar(
        "INSERT INTO osvda_stp_arqpedido (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES (88790, 1, 88502, 2, 0, 0, 0, 0, 120, 'E'), "
        "(88790, 2, 88501, 1, 0, 0, 0, 0, 120, 'E')");
    const long long livresAntes = suporte::contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SPS = 105");
    const QStringList antes = pecasEmMeuPoder();
    EXPECT_FALSE(antes.join(',').contains("88790")) << antes.join(',').toStdString();
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "NR_STP = 88790"), 0);

    suporte::passoFamilia(QStringLiteral("entregar_pecas"), {{"STP", plataforma::Valor(88790)}});

    const QStringList depois = pecasEmMeuPoder();
    EXPECT_TRUE(depois.contains("88790 PC-88502")) << depois.join(',').toStdString();
    EXPECT_TRUE(depois.contains("88790 PC-88501")) << depois.join(',').toStdString();
    EXPECT_EQ(suporte::contar("osvda_stp_arqpedido",
                              "NR_STP = 88790 AND SPS = 112 AND QTD_SALDO = QTDE AND "
                              "QTD_SPE = QTDE"),
              2);
    EXPECT_EQ(suporte::contar("osvda_stp", "NR_STP = 88790 AND SPS = 120"), 1) << "the request stays open";
    EXPECT_TRUE(services::VERIFICAR_QTDE_STP_DISPONIVEL(88502, plataforma::Decimal(2), 88790));
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "CODPROD = 88502 AND SPS = 105"), livresAntes - 2);

    // delivered once: a second play finds nothing at 120, says so and hands out no more units
    EXPECT_TRUE(suporte::passoFamiliaRecusado(QStringLiteral("entregar_pecas"), {{"STP", plataforma::Valor(88790)}})
                    .contains(QStringLiteral("has no item waiting to be delivered")));
    EXPECT_EQ(suporte::contar("fiscal_lfrelestqserv", "NR_STP = 88790 AND SPS = 112"), 3);
}

}  // namespace
