#include "conexao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <optional>

namespace core {

using plataforma::db::Conexao;
using plataforma::db::ParametrosConexao;

QString ARQUIVO_CONEXAO(const QString& NOME)
{
    // Names are compared exactly: "meridano" is not "MERIDANO".
    static const std::pair<const char*, const char*> TABELA[] = {
        {"MERIDANO", "MERIDANO18.INI"},           {"MERIDANO_LOG", "MERIDANO18_LOG.INI"},
        {"IMPRESSAO", "MERIDANO18_IMPR.INI"},     {"CEP", "MERIDANO18_CEP.INI"},
        {"MERIDANO18_CEP", "MERIDANO18_CEP.INI"}, {"MERIDANO_DOC", "MERIDANO18_DOC.INI"},
        {"MERIDANO_IMPR", "MERIDANO18_IMPR.INI"}, {"MERIDANO_CONFMRD", "MERIDANO18_CONFMRD.INI"},
        {"CONFMRD", "MERIDANO18_CONFMRD.INI"},    {"MERIDANO_SPED", "MERIDANO18_SPED.INI"},
        {"MERIDANO_ZTR", "MERIDANO18_ZTR.INI"},   {"FINANCEIRO", "FINANCEIRO.INI"},
    };
    for (const auto& [nome, arquivo] : TABELA)
        if (NOME == QLatin1String(nome)) return QString::fromLatin1(arquivo);
    return {};
}

namespace {

// What one connection file set: each value its lines gave (a value without a line stays as it
// was) and the last line.
struct LidoDoArquivo {
    QByteArray bytes;
    std::optional<QString> servidor, usuario, senha, banco, linha;
};

// Reads the file into the four values and G_LINHA. False when the file cannot be read or a
// "Senha" or "Banco" line is too short to hold its value. The file is looked at every time (read
// again whenever it may have changed); the same text as the last one read whole is not
// interpreted again.
bool lerArquivo(const QString& caminho)
{
    const std::optional<QByteArray> lidos = plataforma::sistema::lerArquivoAtual(caminho);
    if (!lidos) return false;
    const QByteArray& bytes = *lidos;

    thread_local std::optional<LidoDoArquivo> ultimo;
    if (ultimo && ultimo->bytes == bytes) {
        if (ultimo->servidor) G_BANCO_SERVIDOR = *ultimo->servidor;
        if (ultimo->usuario) G_BANCO_USUARIO = *ultimo->usuario;
        if (ultimo->senha) G_BANCO_SENHA = *ultimo->senha;
        if (ultimo->banco) G_BANCO_NOME = *ultimo->banco;
        if (ultimo->linha) G_LINHA = *ultimo->linha;
        return true;
    }
    ultimo.reset();
    LidoDoArquivo lido;
    lido.bytes = bytes;

    // The family writes these files in its single-byte code page; only 0x80-0x9F differ from
    // Latin-1.
    QString texto = QString::fromLatin1(bytes);
    for (QChar& ch : texto)
        if (ch.unicode() >= 0x80 && ch.unicode() < 0xA0) ch = plataforma::cp1252::caractere(ch.unicode());

    // Line by line; a line end after the last line does not make another line.
    const int n = texto.size();
    for (int inicio = 0; inicio < n;) {
        int fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0) fim = n;
        QStringView linha = QStringView(texto).mid(inicio, fim - inicio);
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        inicio = fim + 1;
        G_LINHA = linha.toString();
        lido.linha = G_LINHA;
        if (linha.startsWith(QLatin1String("Senha"))) {
            if (linha.size() < 7) return false;
            QString valor = linha.mid(7).trimmed().toString();
            G_BANCO_SENHA = EMBARALHAR_SENHA(valor);
            lido.senha = G_BANCO_SENHA;
        } else if (linha.startsWith(QLatin1String("usuario"))) {
            G_BANCO_USUARIO = linha.mid(8).trimmed().toString();
            lido.usuario = G_BANCO_USUARIO;
        } else if (linha.startsWith(QLatin1String("Banco"))) {
            if (linha.size() < 7) return false;
            G_BANCO_NOME = linha.mid(7).trimmed().toString();
            lido.banco = G_BANCO_NOME;
        } else if (linha.startsWith(QLatin1String("Servidor"))) {
            G_BANCO_SERVIDOR = linha.mid(11).trimmed().toString();
            lido.servidor = G_BANCO_SERVIDOR;
        }
    }
    ultimo = std::move(lido);
    return true;
}

}  // namespace

namespace {

// The logical name the shared connection was opened on; empty once it is closed.
QString nomeAberto;

}  // namespace

bool CONEXAO_ABERTA_EM(const QString& NOME)
{
    return !nomeAberto.isEmpty() && nomeAberto == NOME && G_CONEXAO.aberta();
}

void ABRIR_CONEXAO(const QString& NOME)
{
    // An unknown name or an unreadable file leaves the shared connection as it was.
    const QString arquivo = ARQUIVO_CONEXAO(NOME);
    if (arquivo.isEmpty() || !lerArquivo(plataforma::sistema::caminho(arquivo))) {
        G_CONEXAO_ABERTA = false;
        return;
    }
    // A failed open leaves it "nothing", keeping the server's reason: a statement run on it
    // anyway is a runtime error that names it.
    G_CONEXAO = Conexao();
    G_CONEXAO_ABERTA = true;
    nomeAberto = NOME;
    try {
        G_CONEXAO = Conexao::abrir(ParametrosConexao{G_BANCO_SERVIDOR, G_BANCO_USUARIO, G_BANCO_SENHA, G_BANCO_NOME});
    } catch (const plataforma::ErroExecucao& e) {
        G_CONEXAO = Conexao::falha(QStringLiteral("%1 (error %2)").arg(e.descricao()).arg(e.numero()), &e);
        G_CONEXAO_ABERTA = false;
    }
}

std::optional<ParametrosConexao> PARAMETROS_CONEXAO(const QString& NOME)
{
    const QString arquivo = ARQUIVO_CONEXAO(NOME);
    if (arquivo.isEmpty()) return std::nullopt;
    const QString servidor = G_BANCO_SERVIDOR, usuario = G_BANCO_USUARIO, senha = G_BANCO_SENHA, banco = G_BANCO_NOME,
                  linha = G_LINHA;
    std::optional<ParametrosConexao> p;
    if (lerArquivo(plataforma::sistema::caminho(arquivo)))
        p = ParametrosConexao{G_BANCO_SERVIDOR, G_BANCO_USUARIO, G_BANCO_SENHA, G_BANCO_NOME};
    G_BANCO_SERVIDOR = servidor;
    G_BANCO_USUARIO = usuario;
    G_BANCO_SENHA = senha;
    G_BANCO_NOME = banco;
    G_LINHA = linha;
    return p;
}

void FECHAR_CONEXAO()
{
    G_CONEXAO.fechar();
    G_CONEXAO = Conexao();
    nomeAberto.clear();
}

// The scramble reflects each character within its block of the code page, by an amount that
// depends only on its position i (1-based):
//   "!".."~" (33..126, 94 codes):      c' = 33 + ((k94(i) - (c - 33)) mod 94),  k94(i) = 7i + 3
//   0xA1..0xFF (95 codes):             c' = 161 + ((k95(i) - (c - 161)) mod 95), k95(i) = 11i + 5
// Every other code (blank, control codes, 0x7F..0xA0) stays as it is. A reflection is its own
// inverse, so the same routine scrambles and unscrambles; blanks stay blanks, so trimming a
// scrambled text never loses a character, and no line break can appear in a connection file.
QString EMBARALHAR_SENHA(QString& TEXTO)
{
    TEXTO = TEXTO.trimmed();
    QString resultado;
    resultado.reserve(TEXTO.size());
    for (int i = 1; i <= TEXTO.size(); ++i) {
        const QChar ch = TEXTO[i - 1];
        int c = plataforma::cp1252::codigo(ch);
        if (c >= 33 && c <= 126) {
            c = 33 + (((7 * i + 3) - (c - 33)) % 94 + 94) % 94;
        } else if (c >= 0xA1 && c <= 0xFF) {
            c = 0xA1 + (((11 * i + 5) - (c - 0xA1)) % 95 + 95) % 95;
        } else {
            resultado += ch;  // outside the code page or left as it is
            continue;
        }
        resultado += plataforma::cp1252::caractere(c);
    }
    return resultado;
}

}  // namespace core
