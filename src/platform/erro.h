#pragma once
// Runtime errors and the few exceptions that must travel past the error trap.

#include <QString>
#include <exception>
#include <string>

namespace plataforma {

// A runtime error: what the error trap of a screen procedure catches and reports.
class ErroExecucao : public std::exception {
public:
    ErroExecucao(long numero, QString descricao)
        : numero_(numero), descricao_(std::move(descricao)), utf8_(descricao_.toStdString())
    {
    }
    long numero() const { return numero_; }
    const QString& descricao() const { return descricao_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    long numero_;
    QString descricao_;
    std::string utf8_;
};

// A database error (connection or statement); its number is the server's.
class ErroBanco : public ErroExecucao {
public:
    using ErroExecucao::ErroExecucao;
};

// Exceptions that no error trap may swallow: the end of the program as tests see it, and a
// test's own failure raised inside a screen (an unscripted message box, for one).
class Escape : public std::exception {
public:
    explicit Escape(std::string motivo) : motivo_(std::move(motivo)) {}
    const char* what() const noexcept override { return motivo_.c_str(); }

private:
    std::string motivo_;
};

// An action the platform stopped after telling the user why (a printout whose file could not be
// written whole): the error traps let it pass, the handler's boundary ends it quietly, and what
// the action had written in its unit of work is rolled back on the way. Never an error report,
// never the program's end.
class AcaoInterrompida : public Escape {
public:
    using Escape::Escape;
};

class ProgramaEncerrado : public Escape {
public:
    ProgramaEncerrado() : Escape("program ended") {}
};

}  // namespace plataforma
