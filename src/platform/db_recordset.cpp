// Recordsets, and the rows and columns of a result read by position.

#include "db_interno.h"
#include "texto.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <iterator>
#include <limits>
#include <type_traits>

namespace plataforma::db {

// ---------------------------------------------------------------------------------------------
// Recordset

namespace {

// A character of a name as the case-blind comparison sees it (ASCII without a table).
inline char32_t semCaixa(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

}  // namespace

namespace {

// A UTF-8 name of ASCII alone (every literal name in the program) is read as Latin-1.
QAnyStringView semUtf8(QAnyStringView s)
{
    return s.visit([&s](auto v) -> QAnyStringView {
        if constexpr (std::is_same_v<decltype(v), QStringView> || std::is_same_v<decltype(v), QLatin1StringView>) {
            return s;
        } else {
            for (const auto c : v)
                if (static_cast<unsigned char>(c) >= 0x80) return s;
            return QLatin1StringView(reinterpret_cast<const char*>(v.data()), v.size());
        }
    });
}

template <typename C>
char32_t codigo(C c)
{
    if constexpr (std::is_same_v<C, QChar> || std::is_same_v<C, QLatin1Char>) return c.unicode();
    else return static_cast<unsigned char>(c);
}

}  // namespace

size_t Recordset::SemCaixa::operator()(QAnyStringView s) const
{
    size_t h = 1469598103934665603ull;
    bool utf8 = false;  // a UTF-8 text beyond ASCII: hashed as the same text in UTF-16
    semUtf8(s).visit([&](auto v) {
        if constexpr (std::is_same_v<decltype(v), QStringView> || std::is_same_v<decltype(v), QLatin1StringView>) {
            for (const auto c : v) h = (h ^ semCaixa(codigo(c))) * 1099511628211ull;
        } else {
            utf8 = true;
        }
    });
    return utf8 ? (*this)(QAnyStringView(s.toString())) : h;
}

bool Recordset::SemCaixa::operator()(QAnyStringView a, QAnyStringView b) const
{
    return semUtf8(a).visit([&](auto x) {
        return semUtf8(b).visit([&](auto y) {
            using X = decltype(x);
            using Y = decltype(y);
            constexpr bool simples = (std::is_same_v<X, QStringView> || std::is_same_v<X, QLatin1StringView>)&&(
                std::is_same_v<Y, QStringView> || std::is_same_v<Y, QLatin1StringView>);
            if constexpr (simples) {
                // one character for one: case folding keeps the length
                if (x.size() != y.size()) return false;
                for (qsizetype i = 0; i < x.size(); ++i)
                    if (semCaixa(codigo(x[i])) != semCaixa(codigo(y[i]))) return false;
                return true;
            } else {
                return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
            }
        });
    });
}

Recordset::Recordset(QStringList colunas, std::vector<std::vector<Valor>> linhas) : colunas_(std::move(colunas))
{
    std::vector<Valor> celulas;
    celulas.reserve(linhas.size() * static_cast<size_t>(colunas_.size()));
    for (auto& linha : linhas) {
        linha.resize(static_cast<size_t>(colunas_.size()));
        std::move(linha.begin(), linha.end(), std::back_inserter(celulas));
    }
    *this = Recordset(colunas_, std::move(celulas));
}

Recordset::Recordset(QStringList colunas, std::vector<Valor> celulas)
    : Recordset(std::move(colunas), std::move(celulas), nullptr)
{
    // a result without rows has no field to read (a name asked of it is looked up along the
    // columns)
    if (linhas_ > 0) indice_ = indiceDe(colunas_);
}

Recordset::Recordset(QStringList colunas, std::vector<Valor> celulas, std::shared_ptr<const Indice> indice)
    : colunas_(std::move(colunas)), indice_(std::move(indice)), celulas_(std::move(celulas))
{
    linhas_ = colunas_.isEmpty() ? 0 : static_cast<long>(celulas_.size() / static_cast<size_t>(colunas_.size()));
}

std::shared_ptr<const Recordset::Indice> Recordset::indiceDe(const QStringList& colunas)
{
    // a few columns are found faster by looking along them than through a table
    if (colunas.size() <= COLUNAS_SEM_INDICE) return nullptr;
    auto indice = std::make_shared<Indice>();
    indice->reserve(static_cast<size_t>(colunas.size()));
    for (int i = 0; i < colunas.size(); ++i) indice->emplace(colunas[i], i);  // the first of two names stays
    return indice;
}

void Recordset::moveNext()
{
    if (eof()) throw ErroExecucao(3021, "Either BOF or EOF is True, or the current record has been deleted");
    ++pos_;
}

Recordset::Lembrados::Entrada* Recordset::Lembrados::conjunto(const void* dado)
{
    if (!tabela_) tabela_ = std::make_unique<std::array<Entrada, 2 * CONJUNTOS>>();
    // names side by side in memory land in different sets
    const auto h = static_cast<quint64>(reinterpret_cast<quintptr>(dado)) * 0x9E3779B97F4A7C15ull;
    return tabela_->data() + 2 * ((h >> 32) % CONJUNTOS);
}

int Recordset::indice(QAnyStringView nome) const
{
    Lembrados::Entrada* e = lembrados_.conjunto(nome.data());
    for (int k = 0; k < 2; ++k) {
        if (e[k].dado != nome.data() || e[k].tamanho != nome.size() || e[k].coluna < 0) continue;
        const QString& coluna = colunas_[e[k].coluna];
        if (QAnyStringView::equal(coluna, nome) || SemCaixa()(coluna, nome)) return e[k].coluna;
    }
    const int i = procurar(nome);
    if (i >= 0 && nome.size() <= std::numeric_limits<qint32>::max()) {
        e[1] = e[0];  // the newest first
        e[0] = {nome.data(), static_cast<qint32>(nome.size()), i};
    }
    return i;
}

int Recordset::procurar(QAnyStringView nome) const
{
    return procurar(colunas_, indice_.get(), nome);
}

int Recordset::procurar(const QStringList& colunas, const Indice* indice, QAnyStringView nome)
{
    if (!indice) {
        for (int i = 0; i < colunas.size(); ++i)
            if (SemCaixa()(colunas[i], nome)) return i;
        return -1;
    }
    const auto it = indice->find(nome);
    return it == indice->end() ? -1 : it->second;
}

int ColunasLidas::operator[](QAnyStringView nome) const
{
    const int i = Recordset::procurar(nomes_, indice_, nome);
    if (i < 0) throw ErroExecucao(3265, "Item cannot be found in the collection: " + nome.toString());
    return i;
}

// A row as the server sent it: each field's bytes (the text protocol's form) and the kind of value
// the Qt driver makes of its column, so that a field reads as that driver would give it.
namespace {

// What the Qt driver makes of a field it reads through the text protocol: its text read as the
// column's kind (the precise numbers as their text).
QVariant variantBruto(const char* dados, int32_t tamanho, QMetaType::Type tipo)
{
    if (tamanho < 0) return QVariant(QMetaType(tipo));
    if (tipo == QMetaType::QByteArray) return QVariant(QByteArray(dados, tamanho));
    QString val = QString::fromUtf8(dados, tamanho);
    switch (tipo) {
        case QMetaType::LongLong:
            return QVariant(val.toLongLong());
        case QMetaType::ULongLong:
            return QVariant(val.toULongLong());
        case QMetaType::Char:
        case QMetaType::Short:
        case QMetaType::Int:
            return QVariant(val.toInt());
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
            return QVariant(val.toUInt());
        case QMetaType::QDate:
            return QVariant(QDate::fromString(val, Qt::ISODate));
        case QMetaType::QDateTime:
            if (val.isEmpty()) return QVariant(QDateTime());
            if (val.size() == 14)  // a TIMESTAMP as yyyyMMddhhmmss
                val.insert(4, u'-').insert(7, u'-').insert(10, u'T').insert(13, u':').insert(16, u':');
            return QVariant(QDateTime::fromString(val, Qt::ISODate));
        default:
            return QVariant(val);  // texts, times, and the precise numbers as their text
    }
}

}  // namespace

QVariant LinhaLida::campo(int coluna) const
{
    if (coluna < 0 || static_cast<size_t>(coluna) >= decimais_.size())
        throw ErroExecucao(3265, "Item cannot be found in the collection");
    if (bruta_)
        return variantBruto(bruta_->bytes + bruta_->inicio[coluna], bruta_->tamanho[coluna],
                            (*bruta_->tipos)[static_cast<size_t>(coluna)]);
    return q_->value(coluna);
}

bool LinhaLida::nulo(int coluna) const
{
    if (bruta_) {
        if (coluna < 0 || static_cast<size_t>(coluna) >= decimais_.size())
            throw ErroExecucao(3265, "Item cannot be found in the collection");
        return bruta_->tamanho[coluna] < 0;
    }
    return campo(coluna).isNull();
}

Valor LinhaLida::valor(int coluna) const
{
    return Valor::deVariant(campo(coluna), decimais_[static_cast<size_t>(coluna)]);
}

QString LinhaLida::texto(int coluna) const
{
    // a text as it came, without a value made on the way
    if (bruta_ && coluna >= 0 && static_cast<size_t>(coluna) < decimais_.size() &&
        (*bruta_->tipos)[static_cast<size_t>(coluna)] == QMetaType::QString && !decimais_[static_cast<size_t>(coluna)]) {
        const int32_t n = bruta_->tamanho[coluna];
        return n < 0 ? QString() : QString::fromUtf8(bruta_->bytes + bruta_->inicio[coluna], n);
    }
    const QVariant v = campo(coluna);
    if (v.isNull()) return {};
    // the kinds a list's cells come from, without a value made on the way; any other as its value
    switch (v.typeId()) {
        case QMetaType::QString:
            if (!decimais_[static_cast<size_t>(coluna)]) return v.toString();
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
            return QString::number(v.toLongLong());
        case QMetaType::QDate:
            if (const QDate d = v.toDate(); d.isValid()) return texto::data(d);
            return {};
        default:
            break;
    }
    return Valor::deVariant(v, decimais_[static_cast<size_t>(coluna)]).texto();
}

const Valor& Recordset::campo(QAnyStringView nome) const
{
    int i = indice(nome);
    if (i < 0) throw ErroExecucao(3265, "Item cannot be found in the collection: " + nome.toString());
    return campo(i);
}

const Valor& Recordset::campo(int i) const
{
    if (eof() || bof()) throw ErroExecucao(3021, "Either BOF or EOF is True, or the current record has been deleted");
    if (i < 0 || i >= colunas_.size()) throw ErroExecucao(3265, "Item cannot be found in the collection");
    return celulas_[static_cast<size_t>(pos_) * static_cast<size_t>(colunas_.size()) + static_cast<size_t>(i)];
}

}  // namespace plataforma::db
