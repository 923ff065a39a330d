#pragma once
// Test harness: a schema of its own on the private server for each test executable, INI files
// in a temporary installation folder, scripted message boxes, a recording screen host, a set
// clock and computer name, and clean tables for every test.

#include "impressao_teste.h"
#include "progresso_teste.h"
#include "leitor_xlsx.h"

#include "platform/controles.h"
#include "platform/grade.h"
#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include <ostream>

// A colour in a failing comparison, as colours are written: "#rrggbb", "#aarrggbb" when not opaque.
inline void PrintTo(const QColor& cor, std::ostream* os)
{
    *os << cor.name(cor.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(", ").toStdString() << ']';
}

namespace suporte {

using plataforma::ui::Form;

// What the test executable was given by the test command.
struct Servidor {
    QString socket;
    int porta = 0;
    QString usuario;
    QString senha;
};
const Servidor& servidor();
// This executable's schema and installation folder.
QString schema();
QString pastaInstalacao();
// The parameters of this executable's schema (through the socket).
plataforma::db::ParametrosConexao parametros();
// An admin connection to this executable's schema (for fixtures and checks).
plataforma::db::Conexao conexao();

// Writes one connection file with the lines at their columns, the folder line last.
// Empty values leave their line out.
void escreverIni(const QString& arquivo, const QString& servidorValor, const QString& usuario,
                 const QString& senhaPlana, const QString& banco, const QString& pastaFinal);
// The standard files of the installation, all naming this executable's schema.
void escreverInisPadrao();

// Runs a statement on this executable's schema (fixture rows); the table is reset after the test.
long long executar(const QString& sql, const plataforma::Parametros& valores = {});
plataforma::db::Recordset consultar(const QString& sql, const plataforma::Parametros& valores = {});
// The server's own bookkeeping (its process list, a killed statement's row) catches up a moment
// after the client has its answer: whether `condicao` holds within `ms` milliseconds, asked again
// every few milliseconds. Never a measure of speed: a generous wait for what must happen.
bool ateQue(const std::function<bool()>& condicao, int ms = 5000);
// The key the next row inserted into a table will get from its AUTO_INCREMENT, as text (the
// number a screen's message names before the test can read it back).
QString proximaChave(const QString& tabela);
// Number of rows of a table (optionally with a condition).
long long contar(const QString& tabela, const QString& condicao = {}, const plataforma::Parametros& valores = {});

// A grid exported by its screen's Exportar, checked in the workbook written: the title in row 1
// and every row of the grid, its heading included, from row 3 on, one sheet, and nothing under
// them (no legend).
::testing::AssertionResult gradeInteiraNaPlanilha(const plataforma::ui::ModeloGrade& grade, const QString& caminho);

// A list longer than one sheet at a screen's own Exportar: the grid as the screen's search left it
// (its columns, their widths and headings, the rows it listed) grown to LINHAS rows, the size a
// user met. The rows on either side of the first sheet's end and the last row are marked in the
// first and the last column the export takes; the others stay empty, cells of the list still.
class ListaLonga {
public:
    static constexpr int LINHAS = 1200000;
    static constexpr int LINHAS_FOLHA = 1048576;  // a sheet's rows
    explicit ListaLonga(plataforma::ui::ModeloGrade& grade);
    // The workbook that export wrote, read back: every row of the grid once, counted in the file;
    // the first sheet the title and then the grid's rows from its row 3 to its last row, the rest
    // on a second sheet (named after the first) under the grid's heading, nothing under them; the
    // heading, the search's first row and the marked rows in their places, column for column.
    ::testing::AssertionResult naPlanilha(const QString& caminho) const;
    // The export pressed at the screen's own button over the grown grid: the one workbook it opened
    // (one more in `abertos`), read back whole as above, and its first sheet's first four rows (the
    // title, the heading and the search's first row) left in `inicio` for the case's own checks. The
    // workbook is removed.
    ::testing::AssertionResult exportadaPeloBotao(Form& tela, const std::vector<QString>& abertos, FolhaXlsx& inicio,
                                                  const QString& botao = QStringLiteral("BTEXCEL")) const;

private:
    const plataforma::ui::ModeloGrade& grade_;
    std::vector<int> colunas_;  // the grid's columns the export takes (the visible ones)
    int cabecalho_ = 1;         // the heading rows each sheet repeats
    int naPrimeira_ = 0;        // the grid's rows on the first sheet
};

// A test's failure raised from inside a screen.
class FalhaTeste : public plataforma::Escape {
public:
    using Escape::Escape;
};

// What watches the tests' windows on a real display (none by default): the tests' screen host
// shows every screen for real and hands it to the watcher before the test's handler works on it;
// the script below builds and shows every box as the user meets it and hands it over before it
// answers. The window is on the display, mapped, as the watcher is called; it is hidden again
// once the watcher is done with a box.
using Olheiro = std::function<void(QWidget& janela, const QString& que)>;
void definirOlheiro(Olheiro olheiro);

// Scripted message boxes: every box shown must be the next one expected (text, buttons and
// icon, title compared exactly); the script answers it. An unscripted box fails the test.
class RoteiroMensagens : public plataforma::ui::ProvedorMensagens {
public:
    // `titulo` empty means the application's own title is expected.
    void esperar(const QString& texto, int estilo = plataforma::ui::OK_SOMENTE, const QString& titulo = {},
                 int resposta = -1);
    // The two boxes of the error report for error row NR, procedure code CODIGO and name NOME.
    void esperarRelatorioErro(long long nr, const QString& codigo, const QString& nome);
    int mostrar(const plataforma::ui::CaixaMensagem& caixa) override;
    const std::vector<plataforma::ui::CaixaMensagem>& mostradas() const { return mostradas_; }
    bool consumido() const { return proxima_ >= esperadas_.size(); }
    void limpar();

private:
    struct Esperada {
        plataforma::ui::CaixaMensagem caixa;
        int resposta;
    };
    std::vector<Esperada> esperadas_;
    size_t proxima_ = 0;
    std::vector<plataforma::ui::CaixaMensagem> mostradas_;
};

// The boxes as a user meets them, each recorded and answered OK (a question Yes, where the user
// answers as a careful user does: `simAsPerguntas`), with what the test does while each stands
// (`aoMostrar`, given the box's number from 0): the action goes on behind them as it would.
class CaixasVistas : public plataforma::ui::ProvedorMensagens {
public:
    explicit CaixasVistas(bool simAsPerguntas = false) : simAsPerguntas_(simAsPerguntas) {}
    std::function<void(size_t numero, const plataforma::ui::CaixaMensagem& caixa)> aoMostrar;
    std::vector<plataforma::ui::CaixaMensagem> vistas;
    int mostrar(const plataforma::ui::CaixaMensagem& c) override
    {
        vistas.push_back(c);
        if (aoMostrar) aoMostrar(vistas.size() - 1, c);
        return simAsPerguntas_ && (c.estilo & 0x0F) == plataforma::ui::SIM_NAO ? plataforma::ui::RESP_SIM
                                                                               : plataforma::ui::RESP_OK;
    }
    QStringList textos() const
    {
        QStringList t;
        for (const plataforma::ui::CaixaMensagem& c : vistas) t << c.texto;
        return t;
    }

private:
    bool simAsPerguntas_;
};

// The screen host of the tests: records every screen shown, with the context it was shown
// with, and runs the test's handler for it instead of waiting.
class AnfitriaoTeste : public plataforma::ui::AnfitriaoTelas {
public:
    struct Abertura {
        QString tela;
        QString contexto;
        QString processo;
        QString ocioso;
        bool modal = true;
    };
    void mostrar(Form& tela, bool modal) override;
    void aoAbrir(const QString& tela, std::function<void(Form&)> acao) { acoes_[tela] = std::move(acao); }
    // The product lookup, each time a screen opens it: `nome` typed in its name search, Enter,
    // the first product listed chosen and confirmed.
    void escolherProdutoNaConsulta(const QString& nome);
    const std::vector<Abertura>& aberturas() const { return aberturas_; }
    void limpar();

private:
    std::vector<Abertura> aberturas_;
    std::map<QString, std::function<void(Form&)>> acoes_;
};

// The pop-up menu host of the tests: records every pop-up menu shown and chooses the item the
// test named for it (an item that is hidden, disabled or not in that menu fails the test); a
// menu without a choice closes with nothing chosen.
class AnfitriaoMenusTeste : public plataforma::ui::AnfitriaoMenus {
public:
    void mostrar(Form& tela, plataforma::ui::ItemMenu& menu) override;
    void escolher(const QString& menu, const QString& item) { escolhas_[menu] = item; }
    const std::vector<QString>& mostrados() const { return mostrados_; }
    void limpar();

private:
    std::vector<QString> mostrados_;
    std::map<QString, QString> escolhas_;
};

// Base fixture: a clean schema state for every test.
class Teste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RoteiroMensagens mensagens;
    AnfitriaoTeste telas;
    AnfitriaoMenusTeste menus;
    std::vector<QString> programasIniciados;
    // The printers (none installed until a test installs some) and the documents opened for
    // the user (PDFs, workbooks); `abrirDocumentos` false makes every open fail.
    ImpressorasTeste impressoras;
    std::vector<QString> documentosAbertos;
    bool abrirDocumentos = true;
    // The progress of long work (an export, a printout): every step recorded; a test may stop the
    // work at one as Cancelar does.
    ProgressoTeste progresso;

    // One case of a table of cases, run apart from the others: a case that stops on an exception (a
    // box the script did not expect, a check of the harness, an error of the program) fails under
    // its own name and the table goes on with the next case, from an empty script of boxes with no
    // unit of work left open and no failure of a handler kept for the next. (Without it, the first
    // case that stopped so ended the whole test: the cases after it never ran.)
    void caso(const std::string& nome, const std::function<void()>& corpo);

private:
    plataforma::ui::Registro::Fabricas fabricasAntes_;
};

// The main window as its start would have left it for this session: placed without running its
// start, its session filled and shown in its labels.
void janelaPrincipal(const QString& cus, const QString& nrLog = QStringLiteral("0"),
                     const QString& ccumrd = QStringLiteral("3"),
                     const QString& computador = QStringLiteral("ESTACAO01"));

// The demo installation's rows (db/demo/*.sql, in the order the demo loads them) on top of the
// installation's; a statement that fails names its file and fails the test.
void carregarDemo();

// What a user does to a screen.
void clicar(Form& tela, const QString& controle);
void digitar(Form& tela, const QString& controle, const QString& texto);
void teclar(Form& tela, const QString& controle, int codigoTecla);  // 13 Enter, 8 Backspace
// Text pasted into a text box at its cursor, as Ctrl+V does: no key reaches the box's KeyPress.
void colar(Form& tela, const QString& controle, const QString& texto);
// A number box filled as a user would: typed when the keys can give it (digits and commas),
// pasted otherwise ("12a", a number with blanks or a sign), since its keys let nothing else in.
void informarNumero(Form& tela, const QString& controle, const QString& texto);
void escolher(Form& tela, const QString& combo, int indice);
// The user chooses the item of that text (a combo without it fails the test); the items a combo lists.
void escolherTexto(Form& tela, const QString& combo, const QString& texto);
QStringList itensCombo(Form& tela, const QString& combo);
// A click on a cell of a grid (Row and Col become that cell unless it is fixed; Click runs).
void clicarGrade(Form& tela, const QString& grade, int linha, int coluna);
// A user's click (press and release) on the grid's empty area just under its last row; a grid
// whose rows leave no empty area fails the test.
void clicarForaDasLinhas(Form& tela, const QString& grade);
// A double click on a cell of a grid: the click, then DblClick.
void duploCliqueGrade(Form& tela, const QString& grade, int linha, int coluna);
void sairDoCampo(Form& tela);
// A click on a day of a month calendar (the day becomes its date; DateClick runs).
void clicarData(Form& tela, const QString& calendario, const QDate& data);
// The user chooses a tab of a tab control (a hidden or disabled tab fails the test).
void escolherAba(Form& tela, const QString& abas, int aba);
// A mouse button released over the window's own background, off every control (1 left, 2 right).
void clicarFundo(Form& tela, int botao);
// The Alt keys that two buttons the screen shows now both mark ("S: BtSalvar and BtSair"): the key
// reaches only one of them (Qt moves the focus between them instead of pressing either).
QStringList teclasRepetidas(Form& tela);

}  // namespace suporte
