/*
 * Builds the help line in two parts, a sentence chosen by the exact, case-sensitive context and a
 * shared ending that asks for the document's number.
 */
#include "ajuda_modo.h"

namespace services {

QString AJUDA_MODO_MENU(const QString& CONTEXTO, const DocumentoDosModos& d)
{
    const QString sigla = QString::fromUtf8(d.sigla);
    const QString informe = QStringLiteral(" E INFORME O ") + QString::fromUtf8(d.numero);
    QString modo;
    if (CONTEXTO == QLatin1String("ESTORNAR"))
        modo = QStringLiteral("MODO ESTORNAR %1: SELECIONE O PROCESSO DE ESTORNO NA LISTA").arg(sigla);
    else if (CONTEXTO == QLatin1String("REIMPRIMIR"))
        modo = QStringLiteral("MODO REIMPRIMIR %1: SELECIONE NA LISTA A REIMPRESSÃO %2")
                   .arg(sigla, QString::fromUtf8(d.reimpressao));
    else if (CONTEXTO == QLatin1String("REPARO"))
        modo = QStringLiteral("MODO MANUTENÇÃO %1: SELECIONE O PROCESSO DE MANUTENÇÃO NA LISTA").arg(sigla);
    else
        return {};
    // A null trabalho stops here, otherwise the line would end in "PARA , SAIA". With ESTORNAR,
    // "RMX" and "PROTOCOLO RMX" it reads "MODO ESTORNAR RMX: SELECIONE O PROCESSO DE ESTORNO NA
    // LISTA E INFORME O PROTOCOLO RMX".
    if (!d.trabalho) return modo + informe;
    return modo + informe +
           QStringLiteral(" - PARA %1, SAIA E ABRA O %2 DE NOVO PELO MENU").arg(QString::fromUtf8(d.trabalho), sigla);
}

}  // namespace services
