#pragma once
// The NCM classifications of FISCALZTR_NCM (the goods code a fiscal document carries per item),
// as the NCM picker finds them: by the code exactly as typed, or by part of the description.
// Each reader opens and closes the shared "MERIDANO" connection; the typed text is bound.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fiscal {

struct ClasseFiscal {
    QString NCM;
    QString NOME_CLASSEFISCAL;  // empty when Null
    QString EX;                 // the EX-TIPI, empty when Null
    // Its cells in a classification list: code, name, EX-TIPI and genre (GENERO_NCM).
    QStringList celulas() const;
};

// The classification whose code is exactly NCM (no zeros added); of several rows of one code
// (its EX-TIPI exceptions) the one without EX-TIPI, then the lowest. Nothing when none.
std::optional<ClasseFiscal> BUSCAR_CLASSE_FISCAL(const QString& NCM);

// Where the typed text stands in the description: anywhere, at its start, at its end; Todas:
// no condition.
enum class PosicaoTexto { QualquerParte, Comeco, Fim, Todas };

// The classifications whose description holds the text where the option says, in description
// order (then by code). A typed "%" or "_" is a character to find, not a wildcard.
std::vector<ClasseFiscal> LISTAR_CLASSES_FISCAIS(const QString& TEXTO, PosicaoTexto posicao);

// The genre of a code as the picker shows it: its first two characters as a number ("01" gives
// "1", "84" gives "84"). The caller hands the two characters over as they stand.
QString GENERO_NCM(const QString& NCM);

}  // namespace fiscal
