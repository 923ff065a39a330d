#include <QString>

// an owned table joined after another, its column set through its alias
QString sondaJuncao()
{
    return QStringLiteral("UPDATE FATLOG_FATFISCAL_RELFAT L JOIN FATLOG_FATFISCAL F ON F.NR_FAT = L.NR_FAT "
                          "JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS "
                          "SET L.SIT_REG = 'X', P.SPS = 450 WHERE F.NR_FISCAL = ?");
}
// a work table first
QString sondaTrabalho()
{
    return QStringLiteral("UPDATE zxtemp_rmx_ctrlepf t JOIN os_ctrlepf c ON c.NR_OS = t.NR_OS SET c.SPS = t.SPS");
}
// the rows of an alias deleted
QString sondaApelido() { return QStringLiteral("DELETE d FROM OS_DISPONIVEL d WHERE d.NR_OS = ? AND d.SIT_REG = 'F'"); }
// an unqualified column of a statement over two tables
QString sondaSemApelido()
{
    return QStringLiteral("UPDATE zxtemp_rmx t JOIN os_ctrlepf_envio e ON e.NR_ENVIO = t.NR_ENVIO SET SPS = 3");
}
