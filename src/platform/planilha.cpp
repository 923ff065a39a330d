#include "planilha.h"

#include "erro.h"
#include "grade.h"
#include "progresso.h"
#include "sistema.h"

#include <QDate>
#include <QFile>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace plataforma::planilha {

namespace {

[[noreturn]] void erroArquivo(const QString& detalhe)
{
    throw ErroExecucao(75, QStringLiteral("Path/File access error: ") + detalhe);
}

// Fitted widths: the longest text of the column plus a little room, within sensible bounds.
constexpr double LARGURA_MINIMA = 4;
constexpr double LARGURA_MAXIMA = 80;
constexpr double FOLGA_LARGURA = 2;

constexpr int DIGITOS_EXATOS = 15;  // what a workbook's number keeps exactly

// What one sheet holds.
constexpr int LINHAS_FOLHA = 1048576;
constexpr int COLUNAS_FOLHA = 16384;

[[noreturn]] void foraDaFolha()
{
    throw ErroExecucao(1004, QStringLiteral("Application-defined or object-defined error"));
}

// The first day the workbook counts its dates from (its day 0).
const QDate INICIO_DATAS(1899, 12, 30);

// The name of the workbook's sheet `n` (from 0): the report's, and for a further sheet the same
// followed by its number ("RELATORIO DEREC (2)"), within the 31 characters a sheet's name takes.
QString nomeFolha(const QString& nome, int n = 0)
{
    QString r;
    for (QChar c : nome.trimmed())
        if (!QStringLiteral("[]:*?/\\").contains(c)) r += c;
    const QString numero = n > 0 ? QStringLiteral(" (%1)").arg(n + 1) : QString();
    r = r.left(31 - numero.size()).trimmed();
    return (r.isEmpty() ? QStringLiteral("Planilha1") : r) + numero;
}

// Where a grid's table stands in the workbook: its rows from the sheet's row `primeiraLinha` on,
// as many as the first sheet holds, then the rest on further sheets, each beginning with the
// table's heading rows (so every sheet reads, sorts and sums on its own); its legend a row apart
// under its last row (at the top of one more sheet when the last one is full).
struct PosicaoTabela {
    int primeiraLinha = 1, cabecalho = 0, linhas = 0;
    int naPrimeira = 0;  // grid rows on the first sheet
    int porFolha = 1;    // grid rows under the headings on each further sheet
    int folhaLegenda = 0, linhaLegenda = 0;  // 0: no legend

    int folhas() const
    {
        const int resto = linhas - naPrimeira;
        return 1 + (resto > 0 ? (resto + porFolha - 1) / porFolha : 0);
    }
    // The grid's row at that sheet's row (both from 1; the grid's from 0), or -1.
    int linhaDaGrade(int folha, int linha) const
    {
        if (folha == 0) {
            const int r = linha - primeiraLinha;
            return r >= 0 && r < naPrimeira ? r : -1;
        }
        if (folha >= folhas()) return -1;
        if (linha <= cabecalho) return linha - 1;
        const long long r = naPrimeira + static_cast<long long>(folha - 1) * porFolha + (linha - cabecalho - 1);
        return r < linhas ? static_cast<int>(r) : -1;
    }
    // The last row the table (and its legend) takes on that sheet; 0: none.
    size_t ultimaLinha(int folha) const
    {
        size_t u = 0;
        if (folha == 0) u = naPrimeira > 0 ? static_cast<size_t>(primeiraLinha + naPrimeira - 1) : 0;
        else if (folha < folhas()) u = static_cast<size_t>(cabecalho + std::min<long long>(porFolha, linhas - naPrimeira - static_cast<long long>(folha - 1) * porFolha));
        if (linhaLegenda > 0 && folha == folhaLegenda) u = std::max(u, static_cast<size_t>(linhaLegenda));
        return u;
    }
};

PosicaoTabela posicaoDe(const TabelaDaGrade& t)
{
    PosicaoTabela p;
    p.primeiraLinha = t.primeiraLinha;
    p.linhas = t.grade->Rows();
    p.cabecalho = std::clamp(t.cabecalho, 0, p.linhas);
    p.naPrimeira = std::min(p.linhas, LINHAS_FOLHA - t.primeiraLinha + 1);
    p.porFolha = LINHAS_FOLHA - p.cabecalho;
    if (t.legenda.isEmpty()) return p;
    p.folhaLegenda = p.folhas() - 1;
    const size_t ultima = p.ultimaLinha(p.folhaLegenda);
    p.linhaLegenda = static_cast<int>(ultima) + 2;
    if (p.linhaLegenda > LINHAS_FOLHA) {
        ++p.folhaLegenda;
        p.linhaLegenda = 1;
    }
    return p;
}

QString nomeArquivo(const QString& nome)
{
    QString r;
    for (QChar c : nome.trimmed()) r += QStringLiteral("\\/:*?\"<>|").contains(c) || c < QChar(32) ? QChar('_') : c;
    r = r.left(60).trimmed();
    return r.isEmpty() ? QStringLiteral("TALVEXO18") : r;
}

// ---------------------------------------------------------------------------------------------
// What a text is: one reading for the texts the program writes into cells and for a grid's cells
// read where the grid keeps them (one or two bytes a character).

bool branco(char16_t c)
{
    return QChar(c).isSpace();
}

// A text without the blanks around it, as QString::trimmed leaves it.
template <class C>
std::pair<const C*, const C*> aparado(const C* p, size_t n)
{
    const C* a = p;
    const C* b = p + n;
    while (a < b && branco(static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(*a)))) ++a;
    while (b > a && branco(static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(b[-1])))) --b;
    return {a, b};
}

bool digito(char16_t c)
{
    return c >= '0' && c <= '9';
}

// A text's kind, as a workbook takes it, and for a number where its decimals start and whether it
// groups its thousands.
struct Leitura {
    TipoCelula tipo = TipoCelula::Texto;
    bool agrupado = false;
    qsizetype casas = 0;
};

// A number of the Brazilian form: "-", then digits in groups of three after a first one of one to
// three ("1.234.567") or digits without groups, then "," and at least one digit. A code with leading
// zeros ("00123") and a number of more than 15 digits (a key) stay text. A date "dd/mm/yyyy" of the
// calendar.
template <class C>
Leitura ler(const C* inicio, size_t n)
{
    Leitura r;
    const auto [a, b] = aparado(inicio, n);
    const auto u = [](C c) { return static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(c)); };
    const qsizetype tamanho = b - a;
    if (tamanho == 0) return r;
    const C* p = a;
    if (u(*p) == '-') ++p;
    const C* inteiros = p;
    while (p < b && digito(u(*p))) ++p;
    qsizetype primeiros = p - inteiros, digitosInteiros = primeiros;
    bool grupos = false, numero = primeiros > 0;
    if (numero && p < b && u(*p) == '.') {
        numero = primeiros <= 3;
        while (numero && p < b && u(*p) == '.') {
            const C* g = p + 1;
            int k = 0;
            while (g < b && k < 4 && digito(u(*g))) ++g, ++k;
            if (k != 3) numero = false;
            p = g;
            digitosInteiros += 3;
            grupos = true;
        }
    }
    qsizetype decimais = 0;
    if (numero && p < b && u(*p) == ',') {
        const C* d = ++p;
        while (p < b && digito(u(*p))) ++p;
        decimais = p - d;
        numero = decimais > 0;
    }
    if (numero && p == b) {
        const bool codigo = digitosInteiros > 1 && u(*inteiros) == '0';
        if (codigo || digitosInteiros + decimais > DIGITOS_EXATOS) return r;
        r.tipo = TipoCelula::Numero;
        r.agrupado = grupos;
        for (const C* v = a; v < b; ++v)
            if (u(*v) == ',') r.casas = b - v - 1;
        return r;
    }
    // "dd/mm/yyyy"
    if (tamanho != 10 || u(a[2]) != '/' || u(a[5]) != '/') return r;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!digito(u(a[i]))) return r;
    const auto num = [&](int i, int k) {
        int v = 0;
        for (int j = i; j < i + k; ++j) v = v * 10 + (u(a[j]) - '0');
        return v;
    };
    if (QDate(num(6, 4), num(3, 2), num(0, 2)).isValid()) r.tipo = TipoCelula::Data;
    return r;
}

Leitura ler(const QString& t)
{
    return ler(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<size_t>(t.size()));
}

// The value of a number's text of the Brazilian form (read by ler: its blanks around, "." grouping,
// "," before the decimals).
template <class C>
double valorNumero(const C* inicio, size_t n)
{
    const auto [a, b] = aparado(inicio, n);
    char pontos[64];
    size_t k = 0;
    for (const C* p = a; p < b && k < sizeof pontos; ++p) {
        const auto c = static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(*p));
        if (c == '.') continue;
        pontos[k++] = c == ',' ? '.' : static_cast<char>(c);
    }
    double v = 0;
    std::from_chars(pontos, pontos + k, v);
    return v;
}

// A date's text "dd/mm/yyyy" (read by ler) as the workbook counts days.
template <class C>
double valorData(const C* inicio, size_t n)
{
    const auto [a, b] = aparado(inicio, n);
    const auto num = [&](int i, int k) {
        int v = 0;
        for (int j = i; j < i + k; ++j) v = v * 10 + (static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(a[j])) - '0');
        return v;
    };
    (void)b;
    return static_cast<double>(INICIO_DATAS.daysTo(QDate(num(6, 4), num(3, 2), num(0, 2))));
}

// A cell's text as UTF-8, ended by a zero (what the writer takes), appended to `destino`.
void utf8(const ui::LinhaGrade::Vista& v, std::string& destino)
{
    if (v.latin1) {
        for (size_t i = 0; i < v.tamanho; ++i) {
            const auto c = static_cast<unsigned char>(v.latin1[i]);
            if (c < 0x80) {
                destino.push_back(static_cast<char>(c));
            } else {
                destino.push_back(static_cast<char>(0xC0 | (c >> 6)));
                destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
    } else if (v.utf16) {
        destino += QStringView(v.utf16, static_cast<qsizetype>(v.tamanho)).toUtf8().toStdString();
    }
    destino.push_back('\0');
}

// Whether a grid's text is blanks only (or nothing).
bool emBranco(const ui::LinhaGrade::Vista& v)
{
    return v.latin1 ? aparado(v.latin1, v.tamanho).first == v.latin1 + v.tamanho
                    : aparado(v.utf16, v.tamanho).first == v.utf16 + v.tamanho;
}

// A grid cell with its replacement (TabelaDaGrade::trocas) applied.
ui::LinhaGrade::Vista trocada(const ui::LinhaGrade::Vista& v, const TabelaDaGrade& t)
{
    for (const auto& [de, para] : t.trocas) {
        if (static_cast<size_t>(de.size()) != v.tamanho) continue;
        bool igual = true;
        for (size_t i = 0; i < v.tamanho && igual; ++i) {
            const char16_t c = v.latin1 ? static_cast<unsigned char>(v.latin1[i]) : v.utf16[i];
            igual = c == de[static_cast<qsizetype>(i)].unicode();
        }
        if (!igual) continue;
        ui::LinhaGrade::Vista r;
        r.utf16 = reinterpret_cast<const char16_t*>(para.utf16());
        r.tamanho = static_cast<size_t>(para.size());
        return r;
    }
    return v;
}

Leitura ler(const ui::LinhaGrade::Vista& v)
{
    return v.latin1 ? ler(v.latin1, v.tamanho) : ler(v.utf16, v.tamanho);
}

// ---------------------------------------------------------------------------------------------
// The writing: the program's thread reads the cells (the grid's and the ones written) row after row
// and hands them over in batches to a thread of its own that writes them with libxlsxwriter, in
// its constant-memory mode (each row goes to the file as the next one starts: a list of a million
// rows would hold gigabytes of cells otherwise), and then closes the workbook, which compresses
// the sheet into the file. The program's thread meanwhile serves the windows and the bar.

// One format of cells: each combination in use is made once.
struct Estilo {
    QString fonte;
    bool negrito = false, borda = false;
    QString numero;
    bool operator==(const Estilo&) const = default;
};

enum class Tipo : uint8_t { Texto, Numero, Branco };

struct CelulaPronta {
    uint32_t linha;   // from 0
    uint32_t texto;   // where its UTF-8 text starts in the batch's bytes
    uint16_t coluna;
    uint16_t estilo;  // 0: none; else estilos[estilo - 1]
    uint16_t folha;   // the workbook's sheet, from 0
    Tipo tipo;
    double numero;
};

struct Lote {
    std::vector<CelulaPronta> celulas;
    std::string bytes;
};

// What the two threads share.
struct Escrita {
    std::mutex m;
    std::condition_variable cv;
    std::deque<Lote> lotes;
    bool fimDasCelulas = false;
    bool terminou = false;
    std::atomic<bool> parar{false};
    std::atomic<long long> compactados{0};  // the bytes the close has compressed so far
    lxw_error erro = LXW_NO_ERROR;
};

// The workbook being closed on this thread (the compression's hook below reads it).
thread_local Escrita* t_fechando = nullptr;

constexpr size_t LOTES_NA_FILA = 4;
constexpr size_t CELULAS_POR_LOTE = 16384;

struct Folha {
    QByteArray caminho;
    std::vector<QByteArray> nomes;  // the sheets', in order (empty: the writer's own)
    bool zip64 = false;
    std::vector<Estilo> estilos;
    std::vector<double> larguras;  // [column - 1]; 0: the default width
};

void escreverNaLinha(Escrita& e, const Folha& f)
{
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    opcoes.use_zip64 = f.zip64 ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* pasta = workbook_new_opt(f.caminho.constData(), &opcoes);
    lxw_error erro = pasta ? LXW_NO_ERROR : LXW_ERROR_CREATING_XLSX_FILE;
    // the sheets, each added when its first cell comes (every sheet's rows go in order, one sheet
    // after the other), with the widths
    std::vector<lxw_worksheet*> folhas;
    const auto folha = [&](uint16_t n) -> lxw_worksheet* {
        while (folhas.size() <= n && erro == LXW_NO_ERROR) {
            const QByteArray& nome = folhas.size() < f.nomes.size() ? f.nomes[folhas.size()] : QByteArray();
            lxw_worksheet* nova = workbook_add_worksheet(pasta, nome.isEmpty() ? nullptr : nome.constData());
            if (!nova) nova = workbook_add_worksheet(pasta, nullptr);
            if (!nova) {
                erro = LXW_ERROR_MEMORY_MALLOC_FAILED;
                return nullptr;
            }
            for (size_t c = 0; c < f.larguras.size() && erro == LXW_NO_ERROR; ++c)
                if (f.larguras[c] > 0)
                    erro = worksheet_set_column(nova, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                                f.larguras[c], nullptr);
            folhas.push_back(nova);
        }
        return n < folhas.size() ? folhas[n] : nullptr;
    };
    std::vector<lxw_format*> formatos;
    if (pasta) {
        for (const Estilo& s : f.estilos) {
            lxw_format* x = workbook_add_format(pasta);
            if (!s.fonte.isEmpty()) format_set_font_name(x, s.fonte.toUtf8().constData());
            if (s.negrito) format_set_bold(x);
            if (s.borda) format_set_border(x, LXW_BORDER_THIN);
            if (!s.numero.isEmpty()) format_set_num_format(x, s.numero.toUtf8().constData());
            formatos.push_back(x);
        }
        folha(0);  // a workbook of no cell still has its sheet
    }
    for (;;) {
        Lote lote;
        {
            std::unique_lock<std::mutex> trava(e.m);
            e.cv.wait(trava, [&] { return !e.lotes.empty() || e.fimDasCelulas || e.parar; });
            if (e.parar || (e.lotes.empty() && e.fimDasCelulas)) break;
            lote = std::move(e.lotes.front());
            e.lotes.pop_front();
        }
        e.cv.notify_all();  // room in the queue
        for (size_t i = 0; i < lote.celulas.size() && erro == LXW_NO_ERROR; ++i) {
            if ((i & 1023) == 0 && e.parar) break;
            const CelulaPronta& c = lote.celulas[i];
            lxw_format* x = c.estilo ? formatos[c.estilo - 1] : nullptr;
            lxw_worksheet* w = c.folha < folhas.size() ? folhas[c.folha] : folha(c.folha);
            if (!w) break;
            switch (c.tipo) {
                case Tipo::Branco:
                    erro = worksheet_write_blank(w, c.linha, c.coluna, x);
                    break;
                case Tipo::Numero:
                    erro = worksheet_write_number(w, c.linha, c.coluna, c.numero, x);
                    break;
                case Tipo::Texto:
                    erro = worksheet_write_string(w, c.linha, c.coluna, lote.bytes.data() + c.texto, x);
                    break;
            }
        }
    }
    if (pasta) {
        // a stop asked meanwhile fails the compression at its next block: the close frees what the
        // workbook holds and answers at once
        t_fechando = &e;
        const lxw_error fechamento = workbook_close(pasta);
        t_fechando = nullptr;
        if (erro == LXW_NO_ERROR) erro = fechamento;
    }
    const std::lock_guard<std::mutex> trava(e.m);
    e.erro = e.parar ? LXW_ERROR_ZIP_FILE_OPERATION : erro;
    e.terminou = true;
    e.cv.notify_all();
}

}  // namespace

TipoCelula tipoDoTexto(const QString& texto)
{
    return ler(texto).tipo;
}

void Planilha::tiparColunas(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna)
{
    for (int c = primeiraColuna; c <= ultimaColuna; ++c) {
        bool preenchida = false, numeros = true, datas = true, agrupada = false;
        qsizetype casas = 0;
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            const QString& t = em(l, c).texto;
            const Leitura r = ler(t);
            if (t.trimmed().isEmpty()) continue;
            preenchida = true;
            numeros = numeros && r.tipo == TipoCelula::Numero;
            datas = datas && r.tipo == TipoCelula::Data;
            agrupada = agrupada || r.agrupado;
            casas = std::max(casas, r.casas);
        }
        if (!preenchida || !(numeros || datas)) continue;
        const QString formato = datas ? QStringLiteral("dd/mm/yyyy")
                                      : (agrupada ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                                            (casas > 0 ? QStringLiteral(".") + QString(casas, QChar('0')) : QString());
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            Celula& cel = em(l, c);
            if (cel.texto.trimmed().isEmpty()) continue;
            cel.tipo = datas ? TipoCelula::Data : TipoCelula::Numero;
            cel.formato = formato;
        }
    }
}

void Planilha::definirNome(const QString& nome)
{
    nome_ = nome;
}

Celula& Planilha::em(int linha, int coluna)
{
    if (linha < 1 || coluna < 1 || linha > LINHAS_FOLHA || coluna > COLUNAS_FOLHA) foraDaFolha();
    if (linhas_.size() < static_cast<size_t>(linha)) linhas_.resize(static_cast<size_t>(linha));
    std::vector<Celula>& l = linhas_[static_cast<size_t>(linha - 1)];
    if (l.size() < static_cast<size_t>(coluna)) l.resize(static_cast<size_t>(coluna));
    return l[static_cast<size_t>(coluna - 1)];
}

void Planilha::escrever(int linha, int coluna, const QString& texto)
{
    em(linha, coluna).texto = texto;
}

void Planilha::definirFonte(int linha, int coluna, const QString& nome, bool negrito)
{
    Celula& c = em(linha, coluna);
    c.fonte = nome;
    c.negrito = negrito;
}

void Planilha::formatarTabela(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna)
{
    for (int c = primeiraColuna; c <= ultimaColuna; ++c) {
        double maior = 0;
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            Celula& cel = em(l, c);
            cel.borda = true;
            if (l == primeiraLinha) cel.negrito = true;
            maior = std::max(maior, static_cast<double>(cel.texto.size()));
        }
        definirLargura(c, std::clamp(maior + FOLGA_LARGURA, LARGURA_MINIMA, LARGURA_MAXIMA));
    }
}

void Planilha::definirLargura(int coluna, double caracteres)
{
    if (coluna < 1 || coluna > COLUNAS_FOLHA) foraDaFolha();
    if (larguras_.size() < static_cast<size_t>(coluna)) larguras_.resize(static_cast<size_t>(coluna));
    larguras_[static_cast<size_t>(coluna - 1)] = caracteres;
}

void Planilha::escreverGrade(TabelaDaGrade t)
{
    // the rows past the first sheet go on into further sheets; its headings must stand on it
    const int cabecalho = t.grade ? std::min(std::max(t.cabecalho, 0), t.grade->Rows()) : 0;
    if (!t.grade || t.primeiraLinha < 1 || t.primeiraLinha + cabecalho - 1 > LINHAS_FOLHA || cabecalho >= LINHAS_FOLHA ||
        t.colunas.size() > static_cast<size_t>(COLUNAS_FOLHA))
        foraDaFolha();
    grades_.push_back(std::move(t));
}

Celula Planilha::celula(int linha, int coluna) const
{
    if (linha < 1 || coluna < 1 || static_cast<size_t>(linha) > linhas_.size()) return {};
    const std::vector<Celula>& l = linhas_[static_cast<size_t>(linha - 1)];
    return static_cast<size_t>(coluna) > l.size() ? Celula() : l[static_cast<size_t>(coluna - 1)];
}

double Planilha::largura(int coluna) const
{
    return coluna < 1 || static_cast<size_t>(coluna) > larguras_.size() ? 0
                                                                        : larguras_[static_cast<size_t>(coluna - 1)];
}

QString Planilha::salvar() const
{
    const sistema::ArquivoParcial arquivo =
        sistema::novoArquivoParcial(QStringLiteral("xlsx"), nomeArquivo(nome_));
    // whatever stops the writing before the file is whole (Cancelar, a failure) leaves nothing
    bool inteira = false;
    const auto sobra = qScopeGuard([&] {
        if (!inteira) QFile::remove(arquivo.parte);
    });

    // the bar: the grids' cells read (a tenth), written (four tenths) and compressed into the file
    progresso::Trabalho trabalho(QStringLiteral("GRAVANDO A PLANILHA"), 1000);
    long long celulasDasGrades = 0;
    for (const TabelaDaGrade& t : grades_) celulasDasGrades += static_cast<long long>(t.grade->Rows()) * t.colunas.size();
    const long long passos = std::max(1LL, celulasDasGrades);

    // each grid's table: its columns' widths and kinds, from every cell under the headings
    struct ColunaGrade {
        size_t maior = 0;
        bool preenchida = false, numeros = true, datas = true, agrupada = false;
        qsizetype casas = 0;
        uint16_t estilo = 0;  // the cells under the headings
        TipoCelula tipo = TipoCelula::Texto;
    };
    std::vector<std::vector<ColunaGrade>> colunasGrade(grades_.size());
    long long lidas = 0;
    for (size_t g = 0; g < grades_.size(); ++g) {
        const TabelaDaGrade& t = grades_[g];
        std::vector<ColunaGrade>& cols = colunasGrade[g];
        cols.resize(t.colunas.size());
        const int linhas = t.grade->Rows();
        for (int l = 0; l < linhas; ++l) {
            const ui::LinhaGrade& linha = t.grade->textosDaLinha(l);
            for (size_t k = 0; k < cols.size(); ++k) {
                const ui::LinhaGrade::Vista v = trocada(linha.vista(t.colunas[k]), t);
                ColunaGrade& c = cols[k];
                c.maior = std::max(c.maior, v.tamanho);
                if (l < t.cabecalho || v.tamanho == 0) continue;
                const Leitura r = ler(v);
                if (r.tipo == TipoCelula::Texto) {
                    if (emBranco(v)) continue;
                }
                c.preenchida = true;
                c.numeros = c.numeros && r.tipo == TipoCelula::Numero;
                c.datas = c.datas && r.tipo == TipoCelula::Data;
                c.agrupada = c.agrupada || r.agrupado;
                c.casas = std::max(c.casas, r.casas);
            }
            lidas += static_cast<long long>(cols.size());
            trabalho.avancar(lidas * 100 / passos);
        }
    }

    // where each grid's rows stand: the first sheet's rows, then further sheets, each with the
    // table's heading rows at its top
    std::vector<PosicaoTabela> posicoes;
    for (const TabelaDaGrade& t : grades_) posicoes.push_back(posicaoDe(t));
    // the sheets every grid's rows take, and its legend (on one more when the last is full)
    size_t nFolhas = 1;
    for (const PosicaoTabela& p : posicoes)
        nFolhas = std::max({nFolhas, static_cast<size_t>(p.folhas()), static_cast<size_t>(p.folhaLegenda) + 1});

    // the formats in use and the widths
    Folha folha;
    folha.caminho = QFile::encodeName(arquivo.parte);
    for (size_t n = 0; n < nFolhas; ++n)
        folha.nomes.push_back(nome_.isEmpty() ? QByteArray() : nomeFolha(nome_, static_cast<int>(n)).toUtf8());
    folha.larguras = larguras_;
    const auto estiloDe = [&folha](const Estilo& e) -> uint16_t {
        if (e == Estilo()) return 0;
        const auto it = std::find(folha.estilos.begin(), folha.estilos.end(), e);
        if (it != folha.estilos.end()) return static_cast<uint16_t>(it - folha.estilos.begin() + 1);
        folha.estilos.push_back(e);
        return static_cast<uint16_t>(folha.estilos.size());
    };
    uint16_t estiloCabecalho = 0, estiloBorda = 0;
    for (size_t g = 0; g < grades_.size(); ++g) {
        estiloCabecalho = estiloDe({QString(), true, true, QString()});
        estiloBorda = estiloDe({QString(), false, true, QString()});
        for (size_t k = 0; k < colunasGrade[g].size(); ++k) {
            ColunaGrade& c = colunasGrade[g][k];
            if (folha.larguras.size() < k + 1) folha.larguras.resize(k + 1);
            folha.larguras[k] =
                std::clamp(static_cast<double>(c.maior) + FOLGA_LARGURA, LARGURA_MINIMA, LARGURA_MAXIMA);
            if (!c.preenchida || !(c.numeros || c.datas)) {
                c.estilo = estiloBorda;
                continue;
            }
            c.tipo = c.datas ? TipoCelula::Data : TipoCelula::Numero;
            const QString formato =
                c.datas ? QStringLiteral("dd/mm/yyyy")
                        : (c.agrupada ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                              (c.casas > 0 ? QStringLiteral(".") + QString(c.casas, QChar('0')) : QString());
            c.estilo = estiloDe({QString(), false, true, formato});
        }
    }
    std::vector<std::vector<uint16_t>> estilosEscritos(linhas_.size());
    for (size_t l = 0; l < linhas_.size(); ++l)
        for (const Celula& c : linhas_[l]) estilosEscritos[l].push_back(estiloDe({c.fonte, c.negrito, c.borda, c.formato}));
    // past 4 GB of sheet the zip needs its 64-bit records (a cell takes some 60 bytes of it)
    folha.zip64 = celulasDasGrades * 60 > 3'500'000'000LL;

    Escrita escrita;
    std::thread escritor(escreverNaLinha, std::ref(escrita), std::cref(folha));
    bool acabou = false;
    // on every way out the writing thread is over before what it shares goes; a stop (Cancelar) or a
    // failure leaves no file behind
    const auto fim = qScopeGuard([&] {
        if (!acabou) {
            escrita.parar = true;
            escrita.cv.notify_all();
        }
        if (escritor.joinable()) escritor.join();
    });
    const auto entregar = [&](Lote&& lote) {
        std::unique_lock<std::mutex> trava(escrita.m);
        while (escrita.lotes.size() >= LOTES_NA_FILA && !escrita.terminou) {
            escrita.cv.wait_for(trava, std::chrono::milliseconds(10));
            trava.unlock();
            trabalho.avancar(trabalho.feitos());
            trava.lock();
        }
        escrita.lotes.push_back(std::move(lote));
        trava.unlock();
        escrita.cv.notify_all();
    };

    // the rows in order (the writer takes them so), sheet after sheet, each grid's cells then the
    // ones written there
    Lote lote;
    long long escritas = 0, bytesFolha = 0;
    uint16_t folhaAtual = 0;
    const auto celula = [&](uint32_t l, uint16_t c, Tipo tipo, uint16_t estilo, double numero) -> CelulaPronta& {
        lote.celulas.push_back({l, static_cast<uint32_t>(lote.bytes.size()), c, estilo, folhaAtual, tipo, numero});
        bytesFolha += 40;
        return lote.celulas.back();
    };
    const auto texto = [&](const ui::LinhaGrade::Vista& v) {
        const size_t antes = lote.bytes.size();
        utf8(v, lote.bytes);
        bytesFolha += static_cast<long long>(lote.bytes.size() - antes);
    };
    for (size_t n = 0; n < nFolhas; ++n) {
        folhaAtual = static_cast<uint16_t>(n);
        size_t ultimaLinha = n == 0 ? linhas_.size() : 0;
        for (const PosicaoTabela& p : posicoes) ultimaLinha = std::max(ultimaLinha, p.ultimaLinha(static_cast<int>(n)));
        for (size_t linha = 1; linha <= ultimaLinha; ++linha) {
            const auto l0 = static_cast<uint32_t>(linha - 1);
            for (size_t g = 0; g < grades_.size(); ++g) {
                const TabelaDaGrade& t = grades_[g];
                const PosicaoTabela& p = posicoes[g];
                if (static_cast<int>(n) == p.folhaLegenda && static_cast<int>(linha) == p.linhaLegenda) {
                    celula(l0, 0, Tipo::Texto, 0, 0);
                    const QString& legenda = t.legenda;
                    ui::LinhaGrade::Vista v;
                    v.utf16 = reinterpret_cast<const char16_t*>(legenda.utf16());
                    v.tamanho = static_cast<size_t>(legenda.size());
                    texto(v);
                }
                const int r = p.linhaDaGrade(static_cast<int>(n), static_cast<int>(linha));
                if (r < 0) continue;
                const ui::LinhaGrade& textos = t.grade->textosDaLinha(r);
                for (size_t k = 0; k < t.colunas.size(); ++k) {
                    const ColunaGrade& c = colunasGrade[g][k];
                    const ui::LinhaGrade::Vista v = trocada(textos.vista(t.colunas[k]), t);
                    const auto col = static_cast<uint16_t>(k);
                    if (r == 0 || r < t.cabecalho) {
                        const uint16_t estilo = r == 0 ? estiloCabecalho : estiloBorda;
                        if (v.tamanho == 0) {
                            celula(l0, col, Tipo::Branco, estilo, 0);
                            continue;
                        }
                        celula(l0, col, Tipo::Texto, estilo, 0);
                        utf8(v, lote.bytes);
                        continue;
                    }
                    if (v.tamanho == 0) {
                        celula(l0, col, Tipo::Branco, estiloBorda, 0);
                        continue;
                    }
                    if (c.tipo != TipoCelula::Texto) {
                        if (!emBranco(v)) {
                            const double x = c.tipo == TipoCelula::Numero
                                                 ? (v.latin1 ? valorNumero(v.latin1, v.tamanho) : valorNumero(v.utf16, v.tamanho))
                                                 : (v.latin1 ? valorData(v.latin1, v.tamanho) : valorData(v.utf16, v.tamanho));
                            celula(l0, col, Tipo::Numero, c.estilo, x);
                            continue;
                        }
                    }
                    celula(l0, col, Tipo::Texto, estiloBorda, 0);
                    texto(v);
                }
                escritas += static_cast<long long>(t.colunas.size());
            }
            if (n == 0 && linha <= linhas_.size()) {
                const std::vector<Celula>& cels = linhas_[linha - 1];
                for (size_t k = 0; k < cels.size(); ++k) {
                    const Celula& c = cels[k];
                    const uint16_t estilo = estilosEscritos[linha - 1][k];
                    const auto col = static_cast<uint16_t>(k);
                    if (c.texto.isEmpty()) {
                        if (estilo) celula(l0, col, Tipo::Branco, estilo, 0);
                    } else if (c.tipo == TipoCelula::Numero) {
                        celula(l0, col, Tipo::Numero, estilo, valorNumero(reinterpret_cast<const char16_t*>(c.texto.utf16()),
                                                                          static_cast<size_t>(c.texto.size())));
                    } else if (c.tipo == TipoCelula::Data) {
                        celula(l0, col, Tipo::Numero, estilo, valorData(reinterpret_cast<const char16_t*>(c.texto.utf16()),
                                                                        static_cast<size_t>(c.texto.size())));
                    } else {
                        celula(l0, col, Tipo::Texto, estilo, 0);
                        lote.bytes += c.texto.toStdString();
                        lote.bytes.push_back('\0');
                    }
                }
            }
            if (lote.celulas.size() >= CELULAS_POR_LOTE) {
                entregar(std::move(lote));
                lote = Lote();
            }
            // (the heading rows of further sheets are cells beyond the grids' own)
            trabalho.avancar(100 + std::min(passos, escritas) * 400 / passos);
        }
    }
    entregar(std::move(lote));
    {
        const std::lock_guard<std::mutex> trava(escrita.m);
        escrita.fimDasCelulas = true;
    }
    escrita.cv.notify_all();

    // the close: the sheet compressed into the file
    for (;;) {
        trabalho.avancar(std::min(999LL, 500 + escrita.compactados * 500 / std::max(1LL, bytesFolha)));
        std::unique_lock<std::mutex> trava(escrita.m);
        if (escrita.cv.wait_for(trava, std::chrono::milliseconds(10), [&] { return escrita.terminou; })) break;
    }
    acabou = true;
    escritor.join();
    const lxw_error erro = escrita.erro;
    if (erro != LXW_NO_ERROR)
        erroArquivo(QStringLiteral("cannot write %1 (%2)").arg(arquivo.nome, QString::fromUtf8(lxw_strerror(erro))));
    // whole: it takes its name
    if (!sistema::darNome(arquivo)) erroArquivo(QStringLiteral("cannot write ") + arquivo.nome);
    inteira = true;
    trabalho.avancar(1000);
    return arquivo.nome;
}

QString Planilha::abrirParaUsuario() const
{
    const QString caminho = salvar();
    sistema::entregarDocumento(caminho);
    return caminho;
}

}  // namespace plataforma::planilha

// The compression of a workbook's close goes through the zip library libxlsxwriter is linked with,
// a block of 16 kB a call: the call is taken here on its way, so that the close of a long sheet
// tells how far it has got and stops at the user's Cancelar (a failed block makes the close free
// what it holds and answer at once) instead of compressing on for tens of seconds.
extern "C" int zipWriteInFileInZip(void* arquivo, const void* dados, unsigned int tamanho)
{
    using Escrever = int (*)(void*, const void*, unsigned int);
    static const auto real = reinterpret_cast<Escrever>(dlsym(RTLD_NEXT, "zipWriteInFileInZip"));
    if (plataforma::planilha::t_fechando) {
        if (plataforma::planilha::t_fechando->parar) return -1;  // ZIP_ERRNO
        plataforma::planilha::t_fechando->compactados += tamanho;
    }
    return real ? real(arquivo, dados, tamanho) : -1;
}
