#pragma once
// The connection opener by logical database name and the password scramble.

#include <QString>

#include <optional>

namespace plataforma::db {
struct ParametrosConexao;
}

namespace core {

// Reads the connection file of the logical name (under the installation folder), fills
// G_BANCO_SERVIDOR, G_BANCO_USUARIO, G_BANCO_SENHA, G_BANCO_NOME and G_LINHA, and puts a new
// open connection into G_CONEXAO. Failure is reported only by G_CONEXAO_ABERTA = false. An
// unknown name or an unreadable file leaves G_CONEXAO as it was; when the server refuses or
// cannot be reached, G_CONEXAO is "nothing" and keeps the server's reason, which a statement
// run on it anyway names in its runtime error.
void ABRIR_CONEXAO(const QString& NOME);

// Closes G_CONEXAO and releases it (sets it to nothing).
void FECHAR_CONEXAO();
// Whether G_CONEXAO is open, and was opened on the logical name NOME (the last ABRIR_CONEXAO,
// not closed since).
bool CONEXAO_ABERTA_EM(const QString& NOME);

// The shared connection opened on a logical database for the length of a scope: closed and
// released when the scope ends, also when a statement failed.
class ConexaoDoEscopo {
public:
    explicit ConexaoDoEscopo(const QString& nome) { ABRIR_CONEXAO(nome); }
    ~ConexaoDoEscopo()
    {
        try {
            FECHAR_CONEXAO();
        } catch (...) {
        }
    }
    ConexaoDoEscopo(const ConexaoDoEscopo&) = delete;
    ConexaoDoEscopo& operator=(const ConexaoDoEscopo&) = delete;
};

// The connection file of a logical name ("MERIDANO18.INI" …); empty for an unknown name.
QString ARQUIVO_CONEXAO(const QString& NOME);
// What ABRIR_CONEXAO would open the logical name with, read from its file now; nothing for an
// unknown name or an unreadable file. The shared connection and the G_BANCO_* values stay as
// they are.
std::optional<plataforma::db::ParametrosConexao> PARAMETROS_CONEXAO(const QString& NOME);

// The reversible scramble of passwords, shared with the family's other programs: trims the
// caller's text and returns the scrambled (or, applied again, the plain) text of the same
// length.
QString EMBARALHAR_SENHA(QString& TEXTO);

}  // namespace core
