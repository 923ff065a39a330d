/*
 * Packs a row's cells into a single malloc block and reads them back from it. MontagemLinha
 * gathers characters and running ends, and tirar hands them to montar, which lays out the block
 * that the returned LinhaGrade owns and frees. Reads go through Leitura, which finds the block's
 * parts from its header each time. A block is not edited in place: definir, cortar and sobrepor
 * build a new row and move it over the old one.
 */
#include "linha_grade.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace plataforma::ui {

namespace {

constexpr uint16_t LARGA = 1;     // two bytes a character
constexpr uint16_t FINS_32 = 2;   // the cells' ends in four bytes

struct Cabecalho {
    uint16_t celulas;
    uint16_t marcas;
};

char* alocar(size_t bytes)
{
    auto* p = static_cast<char*>(std::malloc(bytes));
    if (!p) throw std::bad_alloc();
    return p;
}

// The block of a row: its header, its cells' ends and its characters.
char* montar(const uint32_t* fins, size_t celulas, const void* caracteres, bool largo)
{
    // No cells means no block, so a block that exists has at least one cell and its last end can
    // be read.
    if (celulas == 0) return nullptr;
    const uint32_t total = fins[celulas - 1];
    // Ends are running totals, so the last is the largest and decides the width for all: 65535
    // characters still fit two bytes, 65536 need four.
    const bool fins32 = total > 0xFFFF;
    const size_t tamanhoFim = fins32 ? 4 : 2;
    // Cells "AB", "" and "C" have ends 2, 2, 3: the text starts at 4 + 3 * 2 = 10 and the block
    // takes 13 bytes.
    const size_t inicioTexto = sizeof(Cabecalho) + celulas * tamanhoFim;
    const size_t bytes = inicioTexto + static_cast<size_t>(total) * (largo ? 2 : 1);
    char* bloco = alocar(bytes);
    const Cabecalho c{static_cast<uint16_t>(celulas),
                      static_cast<uint16_t>((largo ? LARGA : 0) | (fins32 ? FINS_32 : 0))};
    std::memcpy(bloco, &c, sizeof c);
    char* f = bloco + sizeof(Cabecalho);
    if (fins32) {
        std::memcpy(f, fins, celulas * 4);
    } else {
        for (size_t i = 0; i < celulas; ++i) {
            const auto v = static_cast<uint16_t>(fins[i]);
            std::memcpy(f + i * 2, &v, 2);
        }
    }
    if (total > 0) std::memcpy(bloco + inicioTexto, caracteres, static_cast<size_t>(total) * (largo ? 2 : 1));
    return bloco;
}

}  // namespace

// Where a row's parts stand in its block.
struct LinhaGrade::Leitura {
    explicit Leitura(const char* b) : bloco(b)
    {
        std::memcpy(&c, b, sizeof c);
        fins = b + sizeof(Cabecalho);
        texto = fins + static_cast<size_t>(c.celulas) * ((c.marcas & FINS_32) ? 4 : 2);
    }
    uint32_t fim(int i) const
    {
        // The end before cell 0 is 0, so a cell's start is fim(i - 1) without a special case for
        // the first.
        if (i < 0) return 0;
        if (c.marcas & FINS_32) {
            uint32_t v;
            std::memcpy(&v, fins + static_cast<size_t>(i) * 4, 4);
            return v;
        }
        uint16_t v;
        // Copied out with memcpy, as the block is plain bytes and no uint16_t object is assumed to
        // stand there.
        std::memcpy(&v, fins + static_cast<size_t>(i) * 2, 2);
        return v;
    }
    bool largo() const { return c.marcas & LARGA; }
    QString celula(int i) const
    {
        const uint32_t a = fim(i - 1), b = fim(i);
        if (b == a) return {};
        if (largo()) {
            QString r(static_cast<qsizetype>(b - a), Qt::Uninitialized);
            std::memcpy(r.data(), texto + static_cast<size_t>(a) * 2, static_cast<size_t>(b - a) * 2);
            return r;
        }
        return QString::fromLatin1(texto + a, static_cast<qsizetype>(b - a));
    }
    size_t bytes() const
    {
        // The size is not stored: it is the offset of the text plus the last end times the
        // character width.
        return static_cast<size_t>(texto - bloco) + static_cast<size_t>(fim(c.celulas - 1)) * (largo() ? 2 : 1);
    }
    const char* bloco;
    Cabecalho c;
    const char* fins;
    const char* texto;
};

LinhaGrade::LinhaGrade(const QStringList& textos)
{
    MontagemLinha m;
    for (const QString& t : textos) m << t;
    *this = m.tirar();
}

LinhaGrade::LinhaGrade(const LinhaGrade& outra)
{
    if (!outra.bloco_) return;
    const size_t n = outra.bytes();
    bloco_ = alocar(n);
    std::memcpy(bloco_, outra.bloco_, n);
    celulas_ = outra.celulas_;
}

LinhaGrade& LinhaGrade::operator=(const LinhaGrade& outra)
{
    // The copy is complete before this row's block is given up, so a failed allocation leaves the
    // row as it was.
    if (this != &outra) *this = LinhaGrade(outra);
    return *this;
}

LinhaGrade& LinhaGrade::operator=(LinhaGrade&& outra) noexcept
{
    if (this != &outra) {
        // The old block goes first, then ownership passes; the source is emptied so that its
        // destructor does not free the same block.
        std::free(bloco_);
        bloco_ = outra.bloco_;
        celulas_ = outra.celulas_;
        outra.bloco_ = nullptr;
        outra.celulas_ = 0;
    }
    return *this;
}

LinhaGrade::~LinhaGrade()
{
    std::free(bloco_);
}

size_t LinhaGrade::bytes() const
{
    return bloco_ ? Leitura(bloco_).bytes() : 0;
}

QString LinhaGrade::texto(int i) const
{
    if (!bloco_ || i < 0) return {};
    const Leitura l(bloco_);
    if (i >= l.c.celulas) return {};
    return l.celula(i);
}

bool LinhaGrade::celulaVazia(int i) const
{
    if (!bloco_ || i < 0) return true;
    const Leitura l(bloco_);
    // Two equal neighbouring ends mean no characters, so emptiness is told without building a
    // string.
    return i >= l.c.celulas || l.fim(i) == l.fim(i - 1);
}

LinhaGrade::Vista LinhaGrade::vista(int i) const
{
    Vista v;
    if (!bloco_ || i < 0) return v;
    const Leitura l(bloco_);
    if (i >= l.c.celulas) return v;
    const uint32_t a = l.fim(i - 1), b = l.fim(i);
    v.tamanho = b - a;
    // The header and the ends take an even number of bytes, so two-byte text starts aligned for
    // char16_t. The offset a counts characters, not bytes.
    if (l.largo()) v.utf16 = reinterpret_cast<const char16_t*>(l.texto) + a;
    else v.latin1 = l.texto + a;
    return v;
}

QStringList LinhaGrade::textos() const
{
    QStringList r;
    if (!bloco_) return r;
    const Leitura l(bloco_);
    r.reserve(l.c.celulas);
    for (int i = 0; i < l.c.celulas; ++i) r << l.celula(i);
    return r;
}

void LinhaGrade::definir(int i, QStringView t)
{
    if (i < 0) return;
    // Setting cell 5 of a row of 3 gives 6 cells, with 3 and 4 added empty. The width is chosen
    // afresh, so replacing the only cell beyond Latin-1 brings the row back to one byte a
    // character.
    const int n = std::max(size(), i + 1);
    MontagemLinha m;
    for (int k = 0; k < n; ++k) {
        if (k == i) m << t;
        else m << texto(k);
    }
    *this = m.tirar();
}

void LinhaGrade::cortar(int n)
{
    if (size() <= n) return;
    if (n <= 0) {
        *this = LinhaGrade();
        return;
    }
    MontagemLinha m;
    for (int k = 0; k < n; ++k) m << texto(k);
    *this = m.tirar();
}

void LinhaGrade::sobrepor(const LinhaGrade& outra)
{
    const int n = outra.size();
    // With no cells of this row left past the other's, a plain copy does. Otherwise empty cells of
    // the other row also replace the ones here.
    if (n >= size()) {
        *this = outra;
        return;
    }
    MontagemLinha m;
    for (int k = 0; k < size(); ++k) m << (k < n ? outra.texto(k) : texto(k));
    *this = m.tirar();
}

bool LinhaGrade::operator==(const LinhaGrade& outra) const
{
    // Compared by text, not by block: a row with extra empty cells at its end equals the shorter
    // one, and character width does not matter.
    const int n = std::max(size(), outra.size());
    for (int i = 0; i < n; ++i)
        if (texto(i) != outra.texto(i)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------

void MontagemLinha::alargar()
{
    largo16_.resize(estreito_.size());  // Latin-1 is the first 256 code points
    // Through unsigned char, since a signed char would turn 0xE9 into 0xFFE9. The ends already
    // noted stay right, as they count characters.
    for (size_t i = 0; i < estreito_.size(); ++i) largo16_[i] = static_cast<unsigned char>(estreito_[i]);
    estreito_.clear();
    largo_ = true;
}

MontagemLinha& MontagemLinha::operator<<(QStringView t)
{
    const char16_t* c = t.utf16();
    const qsizetype n = t.size();
    if (!largo_) {
        const size_t antes = estreito_.size();
        estreito_.resize(antes + static_cast<size_t>(n));
        char* d = estreito_.data() + antes;
        char16_t maior = 0;
        for (qsizetype i = 0; i < n; ++i) {
            // The OR of the units passes 0xFF exactly when one of them does, so copying and
            // checking take one pass. With "ab" held and U+20AC arriving, the byte just written is
            // dropped, "ab" is widened, and the unit is appended below, ending at 3.
            maior |= c[i];
            d[i] = static_cast<char>(c[i]);
        }
        if (maior > 0xFF) {
            estreito_.resize(antes);
            alargar();
        }
    }
    if (largo_) largo16_.append(c, static_cast<size_t>(n));
    fins_.push_back(static_cast<uint32_t>(largo_ ? largo16_.size() : estreito_.size()));
    return *this;
}

MontagemLinha& MontagemLinha::operator<<(QLatin1StringView t)
{
    if (largo_) {
        for (const char ch : t) largo16_.push_back(static_cast<unsigned char>(ch));
    } else {
        estreito_.append(t.data(), static_cast<size_t>(t.size()));
    }
    // Noted for an empty text too: the repeated end is what makes it a cell.
    fins_.push_back(static_cast<uint32_t>(largo_ ? largo16_.size() : estreito_.size()));
    return *this;
}

void MontagemLinha::acrescentarUtf8(const char* dados, size_t tamanho)
{
    // ASCII as it stands; anything else through the decoder
    size_t i = 0;
    while (i < tamanho && static_cast<unsigned char>(dados[i]) < 0x80) ++i;
    // ASCII bytes are the same in Latin-1, so they skip decoding; an empty text also ends here, as
    // an empty cell.
    if (i == tamanho) {
        *this << QLatin1StringView(dados, static_cast<qsizetype>(tamanho));
        return;
    }
    *this << QString::fromUtf8(dados, static_cast<qsizetype>(tamanho));
}

LinhaGrade MontagemLinha::tirar()
{
    LinhaGrade r;
    r.bloco_ = largo_ ? montar(fins_.data(), fins_.size(), largo16_.data(), true)
                      : montar(fins_.data(), fins_.size(), estreito_.data(), false);
    r.celulas_ = r.bloco_ ? static_cast<uint16_t>(fins_.size()) : 0;  // as its header keeps it
    estreito_.clear();
    largo16_.clear();
    fins_.clear();
    // Back to one byte, or the next row would be built wide because of this one.
    largo_ = false;
    return r;
}

}  // namespace plataforma::ui
