#pragma once
// One row of a grid's texts kept in one block of memory: the cells' ends and their characters,
// one byte a character when every character of the row is Latin-1 (what the program's texts
// are), two bytes otherwise. A list of strings keeps a string of its own for every cell (its
// header, its allocation and the list's entry: 70 bytes for a cell of a few characters); here a
// cell costs its characters and two bytes, and the row one allocation.
//
// Rows are made with MontagemLinha (cell by cell, the block made once at the end) or from a list
// of texts; a row without cells reads as empty cells.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma::ui {

class LinhaGrade {
public:
    LinhaGrade() = default;
    explicit LinhaGrade(const QStringList& textos);
    LinhaGrade(const LinhaGrade& outra);
    LinhaGrade& operator=(const LinhaGrade& outra);
    LinhaGrade(LinhaGrade&& outra) noexcept : bloco_(outra.bloco_), celulas_(outra.celulas_)
    {
        outra.bloco_ = nullptr;
        outra.celulas_ = 0;
    }
    LinhaGrade& operator=(LinhaGrade&& outra) noexcept;
    ~LinhaGrade();

    // The cells it holds (a cell past them is empty).
    int size() const { return celulas_; }
    bool vazia() const { return bloco_ == nullptr; }
    // The text of cell i ("" past the row's cells).
    QString texto(int i) const;
    QString operator[](int i) const { return texto(i); }
    bool celulaVazia(int i) const;
    // Cell i as the row keeps it, without a copy: its characters one byte each (Latin-1) or two
    // (UTF-16), valid while the row is not changed. Past the row's cells: an empty one.
    struct Vista {
        const char* latin1 = nullptr;
        const char16_t* utf16 = nullptr;
        size_t tamanho = 0;  // characters
    };
    Vista vista(int i) const;
    QStringList textos() const;
    // The row with cell i holding `texto` (cells added empty up to it).
    void definir(int i, QStringView texto);
    // The row cut to its first n cells.
    void cortar(int n);
    // The cells of `outra` from 0 on over this row's (this row's cells past them kept).
    void sobrepor(const LinhaGrade& outra);

    // The bytes its block takes (what the row costs beyond its handle).
    size_t bytes() const;

    bool operator==(const LinhaGrade& outra) const;

private:
    friend class MontagemLinha;
    // [cells: 2 bytes][flags: 2 bytes][ends: 2 or 4 bytes a cell][characters: 1 or 2 bytes each]
    char* bloco_ = nullptr;
    // the cells its block holds, beside the block: a grid taking rows over or cutting them to its
    // width reads their sizes without reaching into each block
    int celulas_ = 0;
    struct Leitura;
};

// Builds rows cell by cell: the characters gathered one byte a character while they are Latin-1
// (two once a character is not), the row's block made once when it is taken.
class MontagemLinha {
public:
    MontagemLinha& operator<<(QStringView texto);
    MontagemLinha& operator<<(const QString& texto) { return *this << QStringView(texto); }
    MontagemLinha& operator<<(QLatin1StringView texto);
    MontagemLinha& operator<<(const char* texto) { return *this << QLatin1StringView(texto); }
    // A cell of UTF-8 text as a server sends it.
    void acrescentarUtf8(const char* dados, size_t tamanho);
    int size() const { return static_cast<int>(fins_.size()); }
    // The row made of the cells given, and the builder empty for the next one.
    LinhaGrade tirar();

private:
    void alargar();
    bool largo_ = false;
    std::string estreito_;     // Latin-1, while every character is
    std::u16string largo16_;   // UTF-16, once one is not
    std::vector<uint32_t> fins_;   // where each cell ends, in characters
};

}  // namespace plataforma::ui
