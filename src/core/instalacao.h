#pragma once
// The installation's own values, kept in the one active row of meridano18_instalacao
// ("CONFMRD"): the company key with which configuration rows are read, the company's name and
// identification code, its own party code, the default currency and the caption marquee.

#include <QString>

namespace core {

struct DadosInstalacao {
    QString cRSS = QStringLiteral("0");
    QString EMPRESA;
    QString CODEMPRESA;
    QString CRS_EMPRESA;
    QString MOEDA_PADRAO;
    QString LETREIRO = QStringLiteral("N");
    QString MENSAGEM_LETREIRO;
};

// The active row; the defaults above when there is none.
DadosInstalacao LER_DADOS_INSTALACAO();

}  // namespace core
