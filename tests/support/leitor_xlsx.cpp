/*
 * Unpacks a zip archive in memory and picks cells, styles, names and widths out of its XML with
 * regular expressions. lerXlsx first has membros inflate the archive, then reads the shared
 * strings and style tables, and only then walks the cells, which refer to those tables by
 * position. The vectors must therefore keep one entry per XML element, in document order. A
 * missing worksheet ends in falha, while other absent members read as empty text.
 */
#include "leitor_xlsx.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace suporte {

namespace {

[[noreturn]] void falha(const std::string& motivo)
{
    throw std::runtime_error("not a readable workbook: " + motivo);
}

// Offsets come from the file, so the bounds are checked before the bytes are touched. Bytes are
// little-endian: 50 4B 01 02 reads as 0x02014b50. The top byte is widened first because shifting
// an int by 24 could reach the sign bit.
quint32 le32(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 4 > b.size()) falha("truncated");
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + i);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
}

quint16 le16(const QByteArray& b, qsizetype i)
{
    if (i < 0 || i + 2 > b.size()) falha("truncated");
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + i);
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

// The members of a zip archive by name, inflated.
std::map<QString, QByteArray> membros(const QByteArray& zip)
{
    // Searched from the end because this record follows the members, whose data may contain the
    // same four bytes.
    qsizetype fimCentral = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fimCentral < 0) falha("no central directory");
    const quint16 total = le16(zip, fimCentral + 10);
    qsizetype p = le32(zip, fimCentral + 16);
    std::map<QString, QByteArray> r;
    for (int n = 0; n < total; ++n) {
        if (le32(zip, p) != 0x02014b50) falha("bad central entry");
        const quint16 metodo = le16(zip, p + 10);
        const quint32 comprimido = le32(zip, p + 20);
        const quint32 tamanho = le32(zip, p + 24);
        const quint16 nome = le16(zip, p + 28);
        const quint16 extra = le16(zip, p + 30);
        const quint16 comentario = le16(zip, p + 32);
        const quint32 local = le32(zip, p + 42);
        const QString arquivo = QString::fromUtf8(zip.mid(p + 46, nome));
        p += 46 + nome + extra + comentario;

        // The local header's extra field may differ in length from the central one, so both
        // lengths are read again here. For xl/styles.xml (13 bytes) without an extra field, the
        // data starts 43 bytes after the header's start.
        const qsizetype dados = local + 30 + le16(zip, local + 26) + le16(zip, local + 28);
        const QByteArray bruto = zip.mid(dados, comprimido);
        if (metodo == 0) {
            r[arquivo] = bruto;
            continue;
        }
        if (metodo != 8) falha("unknown compression");
        QByteArray saida(static_cast<qsizetype>(tamanho), '\0');
        z_stream z{};
        // Negative window bits select raw deflate, since zip members carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) falha("zlib");
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bruto.constData()));
        z.avail_in = static_cast<uInt>(bruto.size());
        z.next_out = reinterpret_cast<Bytef*>(saida.data());
        z.avail_out = static_cast<uInt>(saida.size());
        // One call must finish the stream: the buffer has exactly the declared size, so a member
        // that is cut short or inflates to more does not reach Z_STREAM_END. The state is released
        // before the check because falha throws.
        const int e = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        if (e != Z_STREAM_END) falha("bad deflate data in " + arquivo.toStdString());
        r[arquivo] = saida;
    }
    return r;
}

// The ampersand goes last so that an escaped entity is undone only once: &amp;lt; becomes &lt; and
// stays so.
QString desfazerXml(QString t)
{
    t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return t.replace("&amp;", "&");
}

QString textoDe(const QString& xml)
{
    static const QRegularExpression reT(R"(<t(?:\s[^>]*)?>(.*?)</t>)", QRegularExpression::DotMatchesEverythingOption);
    QString r;
    for (auto it = reT.globalMatch(xml); it.hasNext();) r += desfazerXml(it.next().captured(1));
    return r;
}

// An absent attribute reads as empty text, which toInt turns into 0. The word boundary keeps s
// from matching the end of spans. The name enters the pattern unescaped, so it must hold no
// special characters.
QString atributo(const QString& tag, const QString& nome)
{
    // each name's expression made once (a sheet of a million cells reads three of each cell)
    static std::map<QString, QRegularExpression> expressoes;
    auto it = expressoes.find(nome);
    if (it == expressoes.end())
        it = expressoes.emplace(nome, QRegularExpression(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(nome))).first;
    auto m = it->second.match(tag);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

QString FolhaXlsx::texto(const QString& referencia) const
{
    auto it = celulas.find(referencia);
    return it == celulas.end() ? QString() : it->second.texto;
}

FolhaXlsx lerXlsx(const QString& caminho, int numero, int desdeLinha)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falha("cannot read " + caminho.toStdString());
    const auto m = membros(f.readAll());
    auto membro = [&](const char* nome) {
        auto it = m.find(QString::fromLatin1(nome));
        return it == m.end() ? QString() : QString::fromUtf8(it->second);
    };
    const QString folha = membro(QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero).toLatin1().constData());
    if (folha.isEmpty()) falha("no worksheet " + std::to_string(numero));

    QStringList compartilhadas;
    static const QRegularExpression reSi(R"(<si>(.*?)</si>)", QRegularExpression::DotMatchesEverythingOption);
    // An entry without text still adds an empty string, which keeps the later positions right.
    for (auto it = reSi.globalMatch(membro("xl/sharedStrings.xml")); it.hasNext();)
        compartilhadas << textoDe(it.next().captured(1));

    // styles: fonts, borders, and the cell formats that point to them
    const QString estilos = membro("xl/styles.xml");
    struct FonteXlsx {
        QString nome;
        bool negrito = false;
    };
    std::vector<FonteXlsx> fontes;
    static const QRegularExpression reFonte(R"(<font>(.*?)</font>)", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reFonte.globalMatch(estilos); it.hasNext();) {
        const QString corpo = it.next().captured(1);
        static const QRegularExpression reNome(R"(<name val="([^"]*)\")");
        fontes.push_back({reNome.match(corpo).captured(1), corpo.contains("<b/>")});
    }
    std::vector<bool> bordas;
    static const QRegularExpression reBorda(R"(<border(?:\s[^>]*)?>(.*?)</border>|<border(?:\s[^>]*)?/>)",
                                            QRegularExpression::DotMatchesEverythingOption);
    // A bare border element without content adds false, so the later borders keep their index.
    for (auto it = reBorda.globalMatch(estilos); it.hasNext();)
        bordas.push_back(it.next().captured(1).contains("style="));
    // number formats: the workbook's own, and the built-in ones a writer may point to
    std::map<int, QString> codigos = {{0, ""}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {14, "mm-dd-yy"}};
    static const QRegularExpression reNumFmt(R"(<numFmt\s[^>]*>)");
    for (auto it = reNumFmt.globalMatch(estilos); it.hasNext();) {
        const QString tag = it.next().captured(0);
        codigos[atributo(tag, "numFmtId").toInt()] = desfazerXml(atributo(tag, "formatCode"));
    }
    struct FormatoXlsx {
        int fonte, borda;
        QString numero;
    };
    std::vector<FormatoXlsx> formatos;
    // Limited to the cellXfs block: cellStyleXfs holds xf elements too, and counting them would
    // shift the positions that cells refer to.
    const qsizetype xfs = estilos.indexOf("<cellXfs");
    static const QRegularExpression reXf(R"(<xf\s[^>]*>)");
    for (auto it = reXf.globalMatch(estilos.mid(xfs, estilos.indexOf("</cellXfs>") - xfs)); it.hasNext();) {
        const QString tag = it.next().captured(0);
        // An id that codigos lacks is inserted with an empty code, so id 9 reads like General.
        formatos.push_back({atributo(tag, "fontId").toInt(), atributo(tag, "borderId").toInt(),
                            codigos[atributo(tag, "numFmtId").toInt()]});
    }

    FolhaXlsx r;
    // Without the self-closing alternative, an empty styled cell would run on to a later cell's
    // closing tag and take its value.
    static const QRegularExpression reCelula(R"(<c\s([^>]*?)(?:/>|>(.*?)</c>))",
                                             QRegularExpression::DotMatchesEverythingOption);
    for (auto it = reCelula.globalMatch(folha); it.hasNext();) {
        const auto c = it.next();
        const QString atributos = c.captured(1);
        const QString referencia = atributo(atributos, "r");
        if (desdeLinha > 1) {
            // The row follows the column letters: for AB12, d stops at 2 and the row is 12.
            qsizetype d = 0;
            while (d < referencia.size() && referencia[d].isLetter()) ++d;
            if (referencia.mid(d).toInt() < desdeLinha) continue;
        }
        const QString corpo = c.captured(2);
        CelulaXlsx cel;
        const QString tipo = atributo(atributos, "t");
        static const QRegularExpression reV(R"(<v>(.*?)</v>)");
        const QString v = reV.match(corpo).captured(1);
        // A shared string cell holds a position and an inline one its own text; other types,
        // formula strings included, keep the text in v.
        if (tipo == "s") cel.texto = compartilhadas.value(v.toInt());
        else if (tipo == "inlineStr") cel.texto = textoDe(corpo);
        else cel.texto = desfazerXml(v);
        // An empty cell that only has a style is not a number.
        cel.numero = (tipo.isEmpty() || tipo == "n") && !v.isEmpty();
        // A cell without the attribute gets 0, the first format; positions outside the tables
        // leave the defaults.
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
    static const QRegularExpression reFolha(R"(<sheet\s[^>]*>)");
    for (auto it = reFolha.globalMatch(membro("xl/workbook.xml")); it.hasNext();)
        r.nomes << desfazerXml(atributo(it.next().captured(0), "name"));
    // Taken by position, so the name fits the cells read only while sheetN.xml is the Nth sheet
    // listed.
    r.nome = r.nomes.value(numero - 1);
    static const QRegularExpression reCol(R"(<col\s[^>]*>)");
    for (auto it = reCol.globalMatch(folha); it.hasNext();) {
        const QString tag = it.next().captured(0);
        const int de = atributo(tag, "min").toInt();
        const int ate = atributo(tag, "max").toInt();
        // One element covers a range: min 2, max 4 and width 12.5 set columns 2, 3 and 4.
        for (int c = de; c <= ate; ++c) r.larguras[c] = atributo(tag, "width").toDouble();
    }
    return r;
}

}  // namespace suporte
