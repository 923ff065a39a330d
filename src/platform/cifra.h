#pragma once
// The reversible cipher for secrets the program keeps for the user (the password of an outside
// portal): AES-256-GCM with a fresh 12-byte nonce per value. A stored secret reads
// "enc1:" + base64(nonce, ciphertext, tag); a value without that prefix is a secret kept in the
// clear by older programs, read as it stands.
//
// The key is the installation's: 32 bytes in the file the setting "Seguranca/ArquivoChave"
// names (by default "segredos.chave" in the installation folder, readable by its owner only).
// The program never carries a key of its own.

#include <QByteArray>
#include <QString>

#include <optional>

namespace plataforma::cifra {

inline const QString PREFIXO = QStringLiteral("enc1:");

// The file of the installation's key, as the setting names it.
QString arquivoChave();
// The installation's key; nothing when the file is missing, unreadable or not 32 bytes long.
std::optional<QByteArray> chaveInstalacao();
// Writes a new random key into the file (mode 0600), for an installation that has none.
QByteArray criarChave(const QString& arquivo);

// True when the stored value is in the cipher's form.
bool cifrado(const QString& guardado);
// The secret in the cipher's form.
QString cifrar(const QString& segredo, const QByteArray& chave);
// The secret of a stored value: a value in the cipher's form decrypted (nothing when the key
// does not open it or the value was changed), any other value as it stands.
std::optional<QString> decifrar(const QString& guardado, const QByteArray& chave);

}  // namespace plataforma::cifra
