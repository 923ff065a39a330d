/*
 * Encrypts and decrypts stored secrets with OpenSSL's AES-256-GCM under a key read from the
 * installation's key file. The caller gets the key from chaveInstalacao or criarChave and hands it
 * to cifrar and decifrar, which keep no state between calls. Failures while encrypting or creating
 * a key throw, while an unusable key file or an encrypted value that does not open gives nullopt.
 */
#include "cifra.h"

#include "sistema.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace plataforma::cifra {

namespace {

// These sizes are part of the stored format: changing one makes values already saved unreadable.
constexpr int TAMANHO_CHAVE = 32;
constexpr int TAMANHO_NONCE = 12;
constexpr int TAMANHO_TAG = 16;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Contexto novoContexto()
{
    Contexto c(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!c) throw std::runtime_error("cipher context unavailable");
    return c;
}

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

unsigned char* bytes(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}

}  // namespace

QString arquivoChave()
{
    return sistema::lerConfiguracao(QStringLiteral("Seguranca"), QStringLiteral("ArquivoChave"),
                                    sistema::caminho(QStringLiteral("segredos.chave")))
        .toString();
}

std::optional<QByteArray> chaveInstalacao()
{
    QFile f(arquivoChave());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Asking for one byte more than a key exposes a longer file: 33 bytes come back and the size
    // test refuses it.
    const QByteArray chave = f.read(TAMANHO_CHAVE + 1);
    if (chave.size() != TAMANHO_CHAVE) return std::nullopt;
    return chave;
}

QByteArray criarChave(const QString& arquivo)
{
    QByteArray chave(TAMANHO_CHAVE, '\0');
    if (RAND_bytes(bytes(chave), TAMANHO_CHAVE) != 1) throw std::runtime_error("no random bytes for a key");
    const auto soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile f(arquivo);
    // The permissions are set before the key is written; setPermissions covers a file that already
    // existed. Truncate replaces any earlier key, and values encrypted under that one no longer
    // open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, soDono) || !f.setPermissions(soDono) ||
        f.write(chave) != TAMANHO_CHAVE)
        throw std::runtime_error("cannot write the key file");
    return chave;
}

bool cifrado(const QString& guardado)
{
    return guardado.startsWith(PREFIXO);
}

QString cifrar(const QString& segredo, const QByteArray& chave)
{
    if (chave.size() != TAMANHO_CHAVE) throw std::invalid_argument("the key is not 32 bytes long");
    const QByteArray claro = segredo.toUtf8();
    // GCM must never use a nonce twice under one key, so each call draws a new one and stores it
    // with the value.
    QByteArray nonce(TAMANHO_NONCE, '\0');
    if (RAND_bytes(bytes(nonce), TAMANHO_NONCE) != 1) throw std::runtime_error("no random bytes for a nonce");
    QByteArray cifrado(claro.size(), '\0');
    QByteArray tag(TAMANHO_TAG, '\0');
    Contexto c = novoContexto();
    int n = 0;
    int total = 0;
    if (EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, bytes(chave), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(c.get(), bytes(cifrado), &n, bytes(claro), claro.size()) != 1)
        throw std::runtime_error("encryption failed");
    total = n;
    if (EVP_EncryptFinal_ex(c.get(), bytes(cifrado) + total, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, TAMANHO_TAG, bytes(tag)) != 1)
        throw std::runtime_error("encryption failed");
    cifrado.truncate(total + n);
    // decifrar cuts the parts by position, so this order must stay. A 3-byte secret gives 12 + 3 +
    // 16 = 31 bytes, or 44 base64 characters after the prefix.
    return PREFIXO + QString::fromLatin1((nonce + cifrado + tag).toBase64());
}

std::optional<QString> decifrar(const QString& guardado, const QByteArray& chave)
{
    // Tested before the key, so a value kept in the clear is returned even when there is no usable
    // key.
    if (!cifrado(guardado)) return guardado;
    if (chave.size() != TAMANHO_CHAVE) return std::nullopt;
    const auto decodificado = QByteArray::fromBase64Encoding(guardado.mid(PREFIXO.size()).toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
    // Exactly 28 bytes is accepted: a nonce and a tag around an empty secret.
    if (!decodificado || decodificado.decoded.size() < TAMANHO_NONCE + TAMANHO_TAG) return std::nullopt;
    const QByteArray& d = decodificado.decoded;
    const QByteArray nonce = d.left(TAMANHO_NONCE);
    QByteArray tag = d.right(TAMANHO_TAG);
    const QByteArray cifrado = d.mid(TAMANHO_NONCE, d.size() - TAMANHO_NONCE - TAMANHO_TAG);
    QByteArray claro(cifrado.size(), '\0');
    Contexto c = novoContexto();
    int n = 0;
    int total = 0;
    if (EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, bytes(chave), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(c.get(), bytes(claro), &n, bytes(cifrado), cifrado.size()) != 1)
        return std::nullopt;
    total = n;
    // The tag must be set before the final call, which verifies it. Until that succeeds the bytes
    // in claro are unverified and must not be returned.
    if (EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, TAMANHO_TAG, bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(c.get(), bytes(claro) + total, &n) != 1)
        return std::nullopt;
    claro.truncate(total + n);
    return QString::fromUtf8(claro);
}

}  // namespace plataforma::cifra
