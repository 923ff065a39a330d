#pragma once
// The contacts agenda: each user's contacts in SIS_AGENDA, numbered across all users and owned
// by the user who registered them (CF). A contact is only ever read, changed or deleted by its
// number together with its owner, so a user never reaches another user's contact.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace desk {

// The contact types as the agenda shows them, in its list's order, and their stored letters
// ("FAMILIAR" F, "PESSOAL" P, "PROFISSIONAL" T).
QStringList TIPOS_CONTATO();
// The letter of a type word; empty for any other text.
QString LETRA_TIPO_CONTATO(const QString& palavra);
// The word of a stored letter; empty for any other value.
QString PALAVRA_TIPO_CONTATO(const QString& letra);

// The empty texts of the agenda's masked boxes.
inline const QString CEP_VAZIO = QStringLiteral("_____-___");
inline const QString TELEFONE_VAZIO = QStringLiteral("____.____");

// A contact as the agenda's fields show it: the type as its word, the postal code and the three
// telephones with their masks ("_____-___", "____.____" where the row has none; a masked box with
// nothing typed is stored as Null). NUMERO is the house number typed beside an address the
// postal code gave; it is stored with the address (ENDERECO_COM_NUMERO), a read leaves it empty.
struct Contato {
    long long NR_CONTATO = 0;
    QString TIPO_CONTATO, APELIDO, RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD, teleFONE, CELULAR, FAX,
        BIP, EMAIL, NUMERO;
};

// The address as stored: the street, and ", " and the house number when one is typed.
QString ENDERECO_COM_NUMERO(const QString& endereco, const QString& numero);

// The longest text a column takes (VARCHAR(255)); the pager keeps its first 15 characters.
constexpr int LIMITE_TEXTO_AGENDA = 255;
constexpr int LIMITE_BIP = 15;

// One line of the contact list.
struct LinhaAgenda {
    QString APELIDO, teleFONE, CELULAR, EMAIL;
    long long NR_CONTATO = 0;
    // APELIDO, FONE, CELULAR, EMAIL, CONTATO
    QStringList celulas() const;
};
// The user's contacts whose nickname or name contains the text (taken as typed, "%" and "_"
// included), by nickname. None for an empty text.
std::vector<LinhaAgenda> PESQUISAR_AGENDA(long long CF, const QString& texto);

// The user's contact of that number; none when there is no such contact of that user.
std::optional<Contato> BUSCAR_CONTATO_AGENDA(long long NR_CONTATO, long long CF);

// A new contact of the user: its number is the highest stored number (of any owner) plus one, taken
// under the numbering lock in the insert's unit of work; DT_CADE is today as "dd/mm/yyyy". The
// area code, pager and e-mail are stored only when given (else Null). Answers the number.
long long INCLUIR_CONTATO_AGENDA(const Contato& c, long long CF, const QDate& hoje);
// The user's contact c.NR_CONTATO takes the fields; DT_ATUALIZACAO becomes today. An empty area
// code, pager or e-mail keeps the stored one. Answers the rows changed: 0 when the user has no
// contact of that number.
long long ALTERAR_CONTATO_AGENDA(const Contato& c, long long CF, const QDate& hoje);
// Deletes the user's contact of that number; answers the rows deleted.
long long EXCLUIR_CONTATO_AGENDA(long long NR_CONTATO, long long CF);

}  // namespace desk
