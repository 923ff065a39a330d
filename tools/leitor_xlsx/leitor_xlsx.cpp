/*
 * Reads .xlsx workbooks without a spreadsheet library: the zip container is mapped and its
 * directory indexed, members are inflated with zlib, and the XML is picked apart with regular
 * expressions and byte scans, not parsed as a tree. lerXlsx inflates one sheet whole, cuts it to
 * the rows asked for and joins each cell with the shared strings and styles it points to by
 * position. contarLinhasXlsx takes the sheets block by block instead, keeping only the unscanned
 * tail, so its memory does not grow with the sheet's text. Damage found in the container or a
 * missing sheet ends in a std::runtime_error.
 */
#include "leitor_xlsx.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace suporte {

namespace {

// Being noreturn, it can stand as the last word of a failed check: the code after a call may rely
// on the condition having held.
[[noreturn]] void falha(const std::string& motivo)
{
    throw std::runtime_error("not a readable workbook: " + motivo);
}

// Little-endian read of up to 8 bytes, checked against the file's size first; a huge 64-bit offset
// that turned negative in a cast is caught too. The bytes 50 4B 03 04 give 0x04034b50.
quint64 le(const uchar* b, qint64 tamanho, qint64 i, int bytes)
{
    if (i < 0 || i + bytes > tamanho) falha("truncated");
    quint64 v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | b[i + k];
    return v;
}

// A zip archive, mapped: its members by name, where each one's data starts and how it is stored.
class Arquivo {
public:
    // The order is fixed: the size is needed for the mapping, and the directory is read through
    // the mapping. The pointer stays valid because f_ lives as long as the object.
    explicit Arquivo(const QString& caminho) : f_(caminho)
    {
        if (!f_.open(QIODevice::ReadOnly)) falha("cannot read " + caminho.toStdString());
        n_ = f_.size();
        b_ = f_.map(0, n_);
        if (!b_) falha("cannot map " + caminho.toStdString());
        diretorio();
    }

    bool tem(const QString& nome) const { return membros_.count(nome) > 0; }

    // The member inflated whole ("" when the archive has none of that name).
    QByteArray ler(const QString& nome) const
    {
        QByteArray r;
        inflar(nome, [&r](const char* dados, size_t n) { r.append(dados, static_cast<qsizetype>(n)); });
        return r;
    }

    // The member inflated a block at a time, each handed to `bloco` (nothing when none of that name).
    template <class F>
    void inflar(const QString& nome, F&& bloco) const
    {
        const auto it = membros_.find(nome);
        if (it == membros_.end()) return;
        const Membro& m = it->second;
        // The data follow the 30 fixed bytes of the local entry, its name and its extra field. The
        // two lengths are read from the local entry because its extra field may differ from the
        // central one: an entry at 1000 with lengths 18 and 20 has its data at 1068.
        const qint64 dados = m.local + 30 + static_cast<qint64>(le(b_, n_, m.local + 26, 2)) +
                             static_cast<qint64>(le(b_, n_, m.local + 28, 2));
        if (le(b_, n_, m.local, 4) != 0x04034b50 || dados > n_) falha("bad local entry");
        // Method 0 is stored as it is: the mapped bytes are handed over in a single block without
        // a copy.
        if (m.metodo == 0) {
            if (dados + static_cast<qint64>(m.comprimido) > n_) falha("truncated");
            bloco(reinterpret_cast<const char*>(b_ + dados), static_cast<size_t>(m.comprimido));
            return;
        }
        if (m.metodo != 8) falha("unknown compression");
        z_stream z{};
        // Negative window bits ask for raw deflate, since a zip member carries no zlib header or
        // checksum around its data.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) falha("zlib");
        // Each call of `bloco` gets at most this 1 MiB, and the buffer is reused, so the receiver
        // must take what it needs before returning.
        std::vector<char> saida(1 << 20);
        qint64 lido = dados;
        int e = Z_OK;
        while (e != Z_STREAM_END) {
            if (z.avail_in == 0) {
                const qint64 resto = n_ - lido;
                if (resto <= 0) break;
                z.next_in = const_cast<Bytef*>(b_ + lido);
                // zlib counts its input in 32 bits, so a large rest is fed in slices of at most 1
                // GiB. The slice may run past the member, because the deflate stream marks its own
                // end.
                z.avail_in = static_cast<uInt>(std::min<qint64>(resto, 1 << 30));
                lido += z.avail_in;
            }
            z.next_out = reinterpret_cast<Bytef*>(saida.data());
            z.avail_out = static_cast<uInt>(saida.size());
            e = inflate(&z, Z_NO_FLUSH);
            if (e != Z_OK && e != Z_STREAM_END) break;
            bloco(saida.data(), saida.size() - z.avail_out);
        }
        // Released before the check that may throw. Input that ran out leaves the loop with a
        // status other than Z_STREAM_END, and so fails in that check.
        inflateEnd(&z);
        if (e != Z_STREAM_END) falha("bad deflate data in " + nome.toStdString());
    }

private:
    // The defaults are overwritten from the central directory; `local` is the offset of the
    // member's local entry, not of its data.
    struct Membro {
        quint16 metodo = 0;
        quint64 comprimido = 0;
        qint64 local = 0;
    };

    void diretorio()
    {
        // the end record, and for a big archive the 64-bit one it points to
        qint64 fim = -1;
        // The end record has 22 fixed bytes and a comment of up to 65535, so it is looked for
        // backwards over that range. A file shorter than 22 bytes never enters the loop and fails
        // below.
        for (qint64 i = n_ - 22; i >= 0 && i >= n_ - 22 - 65535; --i)
            if (le(b_, n_, i, 4) == 0x06054b50) {
                fim = i;
                break;
            }
        if (fim < 0) falha("no central directory");
        quint64 total = le(b_, n_, fim + 10, 2);
        qint64 p = static_cast<qint64>(le(b_, n_, fim + 16, 4));
        // The 64-bit locator takes the 20 bytes right before the end record and holds the offset
        // of the big record, whose count and directory position then replace the short ones.
        if (fim >= 20 && le(b_, n_, fim - 20, 4) == 0x07064b50) {
            const auto fim64 = static_cast<qint64>(le(b_, n_, fim - 20 + 8, 8));
            if (le(b_, n_, fim64, 4) != 0x06064b50) falha("bad 64-bit end record");
            total = le(b_, n_, fim64 + 32, 8);
            p = static_cast<qint64>(le(b_, n_, fim64 + 48, 8));
        }
        for (quint64 k = 0; k < total; ++k) {
            if (le(b_, n_, p, 4) != 0x02014b50) falha("bad central entry");
            Membro m;
            m.metodo = static_cast<quint16>(le(b_, n_, p + 10, 2));
            m.comprimido = le(b_, n_, p + 20, 4);
            // Kept only to walk the 64-bit extra field correctly: the uncompressed size comes
            // first there when present, and has to be stepped over to reach the other two.
            quint64 tamanho = le(b_, n_, p + 24, 4);
            const auto nome = static_cast<qint64>(le(b_, n_, p + 28, 2));
            const auto extra = static_cast<qint64>(le(b_, n_, p + 30, 2));
            const auto comentario = static_cast<qint64>(le(b_, n_, p + 32, 2));
            quint64 local = le(b_, n_, p + 42, 4);
            // The name is taken straight from the mapping without going through le(), so its range
            // is checked here.
            if (p + 46 + nome > n_) falha("truncated");
            const QString arquivo = QString::fromUtf8(reinterpret_cast<const char*>(b_ + p + 46), nome);
            // the 64-bit sizes and offset of the extra field, each present when its field is full
            for (qint64 x = p + 46 + nome; x + 4 <= p + 46 + nome + extra;) {
                const quint64 id = le(b_, n_, x, 2), tam = le(b_, n_, x + 2, 2);
                if (id == 1) {
                    qint64 v = x + 4;
                    const auto proximo = [&] {
                        const quint64 r = le(b_, n_, v, 8);
                        v += 8;
                        return r;
                    };
                    // These three follow the order in which the values are stored. If both sizes
                    // are full and the offset is not, two values are read and the 32-bit offset
                    // stands.
                    if (tamanho == 0xFFFFFFFF) tamanho = proximo();
                    if (m.comprimido == 0xFFFFFFFF) m.comprimido = proximo();
                    if (local == 0xFFFFFFFF) local = proximo();
                }
                // Moves on by the item's declared length, however much of it was read. The step is
                // at least 4, so the loop ends.
                x += 4 + static_cast<qint64>(tam);
            }
            m.local = static_cast<qint64>(local);
            // When a name occurs twice, the later entry replaces the earlier one.
            membros_[arquivo] = m;
            p += 46 + nome + extra + comentario;
        }
    }

    QFile f_;
    const uchar* b_ = nullptr;
    qint64 n_ = 0;
    std::map<QString, Membro> membros_;
};

// Each row tag of a sheet's text, `<row r="N" …>`, handed to `linha` with its number and where the
// tag starts in `texto`, from `desde` on; where the scan stopped (a tag cut at the text's end stays
// for the next block).
template <class F>
size_t linhasDoTexto(const char* texto, size_t n, size_t desde, F&& linha)
{
    // The space belongs to the mark: it keeps tags such as <rowBreaks> out.
    static const QByteArrayMatcher marca("<row ");
    size_t pos = desde;
    for (;;) {
        const qsizetype i = marca.indexIn(texto, static_cast<qsizetype>(n), static_cast<qsizetype>(pos));
        // The last four bytes may be the start of a mark cut by the block's end, so they are left
        // for the next scan: with 100 bytes and no mark after 10 the scan stops at 96. A whole
        // mark has five bytes, so none is counted twice.
        if (i < 0) return n >= 4 && n - 4 > pos ? n - 4 : pos;
        const char* fimTag = static_cast<const char*>(std::memchr(texto + i, '>', n - static_cast<size_t>(i)));
        if (!fimTag) return static_cast<size_t>(i);
        const QByteArrayView tag(texto + i, fimTag - (texto + i));
        const qsizetype r = tag.indexOf(QByteArrayView(" r=\""));
        long long numero = 0;
        // A row without a number is handed over as 0.
        if (r >= 0)
            for (qsizetype k = r + 4; k < tag.size() && tag[k] >= '0' && tag[k] <= '9'; ++k)
                numero = numero * 10 + (tag[k] - '0');
        // A false from `linha` stops the scan at the start of that tag, not after it.
        if (!linha(numero, static_cast<size_t>(i))) return static_cast<size_t>(i);
        pos = static_cast<size_t>(fimTag - texto) + 1;
    }
}

QString desfazerXml(QString t)
{
    t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    // The ampersand goes last: "&amp;lt;" has to end as "&lt;", and done first it would turn into
    // "<".
    return t.replace("&amp;", "&");
}

// A string with mixed formatting is split into several runs, and their texts are joined: runs "AB"
// and "C" give "ABC". The pattern also takes a <t> with attributes, such as one that preserves
// spaces.
QString textoDe(const QString& xml)
{
    static const QRegularExpression reT(R"(<t(?:\s[^>]*)?>(.*?)</t>)", QRegularExpression::DotMatchesEverythingOption);
    QString r;
    for (auto it = reT.globalMatch(xml); it.hasNext();) r += desfazerXml(it.next().captured(1));
    return r;
}

QString atributo(const QString& tag, const QString& nome)
{
    // each name's expression made once (a sheet of a million cells reads three of each cell)
    static std::map<QString, QRegularExpression> expressoes;
    auto it = expressoes.find(nome);
    if (it == expressoes.end())
        it = expressoes.emplace(nome, QRegularExpression(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(nome))).first;
    // An attribute that is absent gives a null string, which the callers' toInt() turns into 0.
    auto m = it->second.match(tag);
    return m.hasMatch() ? m.captured(1) : QString();
}

QStringList nomesDasFolhas(const Arquivo& zip)
{
    // The names come in workbook order; callers take the one at a sheet's number minus 1.
    QStringList r;
    static const QRegularExpression reFolha(R"(<sheet\s[^>]*>)");
    for (auto it = reFolha.globalMatch(QString::fromUtf8(zip.ler(QStringLiteral("xl/workbook.xml")))); it.hasNext();)
        r << desfazerXml(atributo(it.next().captured(0), "name"));
    return r;
}

}  // namespace

QString FolhaXlsx::texto(const QString& referencia) const
{
    auto it = celulas.find(referencia);
    // A cell that is not in the sheet reads the same as an empty one.
    return it == celulas.end() ? QString() : it->second.texto;
}

// Rows and the sheet number count from 1. A desdeLinha of 1 or less starts at the first row, and
// an ateLinha of 0 or less reads to the end.
FolhaXlsx lerXlsx(const QString& caminho, int numero, int desdeLinha, int ateLinha)
{
    const Arquivo zip(caminho);
    auto membro = [&](const char* nome) { return QString::fromUtf8(zip.ler(QString::fromLatin1(nome))); };
    const QString nomeFolha = QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero);
    if (!zip.tem(nomeFolha)) falha("no worksheet " + std::to_string(numero));
    const QByteArray bytes = zip.ler(nomeFolha);
    // the columns' widths stand before the rows; the rows are read from the first one asked for on,
    // up to the first one past the last asked for
    const qsizetype linhas = std::max<qsizetype>(0, bytes.indexOf("<sheetData"));
    size_t inicio = static_cast<size_t>(linhas), fim = static_cast<size_t>(bytes.size());
    if (desdeLinha > 1 || ateLinha > 0) {
        // Relies on rows standing in rising order. Asked for 3 to 5 of rows 1, 2, 4 and 7, the
        // text kept runs from the tag of row 4 to that of row 7. With rows 1, 2 and 7 both ends
        // fall on row 7 and nothing is kept.
        bool achou = desdeLinha <= 1;
        linhasDoTexto(bytes.constData(), static_cast<size_t>(bytes.size()), static_cast<size_t>(linhas),
                      [&](long long n, size_t onde) {
                          if (!achou && n >= desdeLinha) {
                              inicio = onde;
                              achou = true;
                          }
                          if (ateLinha > 0 && n > ateLinha) {
                              fim = onde;
                              return false;
                          }
                          return true;
                      });
        // No row reached the first one asked for, so the range is made empty.
        if (!achou) inicio = fim;
        fim = std::max(inicio, fim);
    }
    const QString cabeca = QString::fromUtf8(bytes.constData(), linhas);
    const QString folha = QString::fromUtf8(bytes.constData() + inicio, static_cast<qsizetype>(fim - inicio));

    // Cells refer to these strings by position, so an entry with no text still has to take its
    // place in the list.
    QStringList compartilhadas;
    static const QRegularExpression reSi(R"(<si>(.*?)</si>)", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reSi.globalMatch(membro("xl/sharedStrings.xml")); it.hasNext();)
        compartilhadas << textoDe(it.next().captured(1));

    // styles: fonts, borders, and the cell formats that point to them
    const QString estilos = membro("xl/styles.xml");
    struct FonteXlsx {
        QString nome;
        bool negrito = false;
    };
    // Fonts, borders and formats are likewise found by position, so each list keeps the order of
    // the styles text.
    std::vector<FonteXlsx> fontes;
    static const QRegularExpression reFonte(R"(<font>(.*?)</font>)", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reFonte.globalMatch(estilos); it.hasNext();) {
        const QString corpo = it.next().captured(1);
        static const QRegularExpression reNome(R"(<name val="([^"]*)\")");
        fontes.push_back({reNome.match(corpo).captured(1), corpo.contains("<b/>")});
    }
    std::vector<bool> bordas;
    // The second form is a border with no content; it captures nothing and counts as no border,
    // yet keeps its index. One side with a style is enough for true.
    static const QRegularExpression reBorda(R"(<border(?:\s[^>]*)?>(.*?)</border>|<border(?:\s[^>]*)?/>)",
                                            QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reBorda.globalMatch(estilos); it.hasNext();)
        bordas.push_back(it.next().captured(1).contains("style="));
    // number formats: the workbook's own, and the built-in ones a writer may point to
    std::map<int, QString> codigos = {{0, ""}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "mm-dd-yy"}};
    static const QRegularExpression reNumFmt(R"(<numFmt\s[^>]*>)");
    for (auto it = reNumFmt.globalMatch(estilos); it.hasNext();) {
        const QString tag = it.next().captured(0);
        // A code defined by the workbook replaces a built-in one of the same number.
        codigos[atributo(tag, "numFmtId").toInt()] = desfazerXml(atributo(tag, "formatCode"));
    }
    struct FormatoXlsx {
        int fonte, borda;
        QString numero;
    };
    std::vector<FormatoXlsx> formatos;
    const qsizetype xfs = estilos.indexOf("<cellXfs");
    static const QRegularExpression reXf(R"(<xf\s[^>]*>)");
    // Limited to cellXfs because the named styles have <xf> tags of their own, which would shift
    // the positions the cells point to. A number format not in the table gives an empty code.
    for (auto it = reXf.globalMatch(estilos.mid(xfs, estilos.indexOf("</cellXfs>") - xfs)); it.hasNext();) {
        const QString tag = it.next().captured(0);
        formatos.push_back({atributo(tag, "fontId").toInt(), atributo(tag, "borderId").toInt(),
                            codigos[atributo(tag, "numFmtId").toInt()]});
    }

    FolhaXlsx r;
    // The self-closed form is tried before the body, so a blank styled cell such as <c r="B2"
    // s="3"/> does not swallow the cell after it.
    static const QRegularExpression reCelula(R"(<c\s([^>]*?)(?:/>|>(.*?)</c>))",
                                             QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reCelula.globalMatch(folha); it.hasNext();) {
        const auto c = it.next();
        const QString atributos = c.captured(1);
        const QString referencia = atributo(atributos, "r");
        const QString corpo = c.captured(2);
        CelulaXlsx cel;
        const QString tipo = atributo(atributos, "t");
        static const QRegularExpression reV(R"(<v>(.*?)</v>)");
        const QString v = reV.match(corpo).captured(1);
        // For type "s" the value is an index: 2 takes the third shared string, and an index out of
        // range gives empty text. An inline string has its text in the cell's own body, and the
        // remaining types show the value as it is written.
        if (tipo == "s") cel.texto = compartilhadas.value(v.toInt());
        else if (tipo == "inlineStr") cel.texto = textoDe(corpo);
        else cel.texto = desfazerXml(v);
        // A cell with a style but no value is not a number, though its type is empty too.
        cel.numero = (tipo.isEmpty() || tipo == "n") && !v.isEmpty();
        // A cell without the attribute gets 0, the first format. An index outside the lists leaves
        // the cell's defaults.
        const int s = atributo(atributos, "s").toInt();
        if (s >= 0 && s < static_cast<int>(formatos.size())) {
            const auto& [fonte, borda, numero] = formatos[static_cast<size_t>(s)];
            cel.formato = numero;
            if (fonte >= 0 && fonte < static_cast<int>(fontes.size())) {
                cel.fonte = fontes[static_cast<size_t>(fonte)].nome;
                cel.negrito = fontes[static_cast<size_t>(fonte)].negrito;
            }
            cel.borda = borda >= 0 && borda < static_cast<int>(bordas.size()) && bordas[static_cast<size_t>(borda)];
        }
        r.celulas[referencia] = cel;
    }
    r.nomes = nomesDasFolhas(zip);
    // Empty when the workbook lists fewer sheets than the number asks for.
    r.nome = r.nomes.value(numero - 1);
    static const QRegularExpression reCol(R"(<col\s[^>]*>)");
    for (auto it = reCol.globalMatch(cabeca); it.hasNext();) {
        const QString tag = it.next().captured(0);
        const int de = atributo(tag, "min").toInt();
        const int ate = atributo(tag, "max").toInt();
        // One tag covers a range of columns: min 2, max 4 and width 12.5 set the widths of columns
        // 2, 3 and 4.
        for (int c = de; c <= ate; ++c) r.larguras[c] = atributo(tag, "width").toDouble();
    }
    return r;
}

std::vector<LinhasFolhaXlsx> contarLinhasXlsx(const QString& caminho)
{
    const Arquivo zip(caminho);
    const QStringList nomes = nomesDasFolhas(zip);
    std::vector<LinhasFolhaXlsx> r;
    // Sheets are tried as 1, 2, 3 and so on, and the first missing number ends the count.
    for (int numero = 1;; ++numero) {
        const QString membro = QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero);
        if (!zip.tem(membro)) break;
        LinhasFolhaXlsx folha;
        folha.nome = nomes.value(numero - 1);
        std::string resto;  // the text of the last block not scanned yet (a tag cut at its end)
        zip.inflar(membro, [&](const char* dados, size_t n) {
            resto.append(dados, n);
            // The scan starts at 0 because the text already dealt with has been erased. A block
            // ending in <row r="12 keeps that piece, and the next block completes it.
            const size_t parou = linhasDoTexto(resto.data(), resto.size(), 0, [&](long long linha, size_t) {
                ++folha.linhas;
                // Rows that follow one another extend the last stretch: 1, 2, 3, 7, 8 give (1, 3)
                // and (7, 8), with a count of 5.
                if (!folha.trechos.empty() && folha.trechos.back().second + 1 == linha) folha.trechos.back().second = linha;
                else folha.trechos.emplace_back(linha, linha);
                return true;
            });
            resto.erase(0, parou);
        });
        r.push_back(std::move(folha));
    }
    if (r.empty()) falha("no worksheet");
    return r;
}

}  // namespace suporte
