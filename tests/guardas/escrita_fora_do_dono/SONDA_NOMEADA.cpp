/*
 * Returns three write statements that name their table outright: plain, in backquotes, and in
 * mixed case after a lower-case verb.
 */
#include <QString>

QString sondaPosicao() { return QStringLiteral("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ?"); }
QString sondaDisponivel() { return QStringLiteral("DELETE FROM `OS_DISPONIVEL` WHERE NR_OS = ?"); }
QString sondaEnvio() { return QStringLiteral("update Os_Ctrlepf_Envio set SPS = 1 where NR_ENVIO = ?"); }
