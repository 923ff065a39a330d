/*
 * Puts the literal "9" into a label-like struct whose setText simply stores the text.
 */
#include <QString>

struct SondaRotulo {
    void setText(const QString& t) { texto = t; }
    QString texto;
};

void sondaEscreve(SondaRotulo& LBLSITORCA) { LBLSITORCA.setText(QStringLiteral("9")); }
