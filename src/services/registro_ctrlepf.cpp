/*
 * Writes the repair records, dispatches and remittances through single SQL statements, with the
 * row's situation tested in the WHERE clause instead of read beforehand. Column sets chosen by the
 * caller go through ATUALIZAR_REGISTROS, fixed ones through executarNaMeridanoAberta, whose values
 * stand in the order of the question marks. Zero rows therefore means that no row met the
 * condition, not only that the number is unknown. Records point to their dispatch and remittance
 * by NR_ENVIO and NR_RMT, so the order of calls matters: close or detach the records before
 * closing what holds them.
 */
#include "registro_ctrlepf.h"

#include "services/codigos.h"
#include "services/meridano.h"

namespace services::registro_ctrlepf {

using plataforma::Valor;

long long ALTERAR(const Valor& NR_OS, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_ctrlepf", "NR_OS = ? AND SIT_REG = 'E'", a, NR_OS);
}

long long ALTERAR_REGISTRO(long long NR_CTRLEPF, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_ctrlepf", "NR_CTRLEPF = ? AND SIT_REG = 'E'", a, NR_CTRLEPF);
}

// Clearing NR_ENVIO also takes the record out of reach of ALTERAR_DO_ENVIO and of the check in
// FECHAR_ENVIO, which both find records by that number.
long long TIRAR_DO_ENVIO(long long NR_CTRLEPF, const Valor& SPS)
{
    Atribuicoes a;
    a.literal(QStringLiteral("NR_ENVIO = NULL"));
    a.literal(QStringLiteral("cCSF = 0"));
    // A Null is skipped here because assigning it would erase the status the record must keep.
    if (!SPS.ehNulo()) a.add("SPS", SPS);
    a.literal(QStringLiteral("SIT_REG = 'E'"));
    return ALTERAR_REGISTRO(NR_CTRLEPF, a);
}

long long ALTERAR_DO_ENVIO(long long NR_ENVIO, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_ctrlepf", "SIT_REG = 'E' AND NR_ENVIO = ?", a, NR_ENVIO);
}

long long MUDAR_STATUS(const Valor& NR_OS, const Valor& SPS)
{
    return executarNaMeridanoAberta(QStringLiteral("UPDATE os_ctrlepf SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"),
                                    {SPS, NR_OS});
}

// The explicit IS NULL is needed because in SQL a Null situation never equals 'E', so MUDAR_STATUS
// passes such a record by.
long long MUDAR_STATUS_VIVO(long long NR_OS, long long SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf SET SPS = ? WHERE NR_OS = ? AND (SIT_REG = 'E' OR SIT_REG IS NULL)"),
        {SPS, NR_OS});
}

// Run this before FECHAR_ENVIO or FECHAR_REMESSA for the same trip: both count a record as
// travelling until its situation leaves 'E' or Null.
long long FECHAR(long long NR_OS, long long SPS)
{
    return executarNaMeridanoAberta(QStringLiteral("UPDATE os_ctrlepf SET SPS = ?, SIT_REG = 'F' WHERE NR_OS = ? AND "
                                                   "(SIT_REG = 'E' OR SIT_REG IS NULL)"),
                                    {SPS, NR_OS});
}

long long EXCLUIR(long long NR_OS)
{
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'"),
                                    {NR_OS});
}

// The highest IDrec among the record's live log rows wins: with live rows 4 and 9, the values of 9
// return. The join drops a record without such a row. SIT_PAG '9' and all seven amounts at zero
// identify an untouched refusal; one amount changed to 50, or Null, leaves the whole record alone.
long long RESTAURAR_VALORES_RECUSADOS(long long NR_OS)
{
    // the supplier's values the refusal zeroed, back from its log; each column is written with its
    // table's alias, so that the checks read which table the statement writes
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf AS C JOIN os_ctrlepf_recusa AS R ON R.IDrec = "
                       "(SELECT MAX(L.IDrec) FROM os_ctrlepf_recusa AS L WHERE L.NR_CTRLEPF = "
                       "C.NR_CTRLEPF AND L.SIT_REG = 'E') "
                       "SET C.vSERV = R.vSERV, C.vDESCONTO = R.vDESCONTO, C.vTERZ = R.vTERZ, C.vFRETE = R.vFRETE, "
                       "C.vOUTROS = R.vOUTROS, C.vDESC = R.vDESC, C.vFATURA = R.vFATURA, C.SIT_PAG = R.SIT_PAG "
                       "WHERE C.NR_OS = ? AND C.SIT_REG = 'E' AND C.SIT_PAG = '9' AND C.vSERV = 0 AND "
                       "C.vDESCONTO = 0 AND C.vTERZ = 0 AND C.vFRETE = 0 AND C.vOUTROS = 0 AND C.vDESC = 0 AND "
                       "C.vFATURA = 0"),
        {NR_OS});
}

long long MUDAR_STATUS_ENVIO(long long NR_ENVIO, const Valor& SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_envio SET SPS = ? WHERE NR_ENVIO = ? AND SIT_REG = 'E'"), {SPS, NR_ENVIO});
}

// The dispatches are found through the records' NR_RMT, whatever the situation of those records,
// so this must run before TIRAR_DA_REMESSA clears that number.
long long MUDAR_STATUS_ENVIOS_DA_REMESSA(long long NR_RMT, const Valor& SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_envio SET SPS = ? WHERE SIT_REG = 'E' AND NR_ENVIO IN "
                       "(SELECT NR_ENVIO FROM os_ctrlepf WHERE NR_RMT = ?)"),
        {SPS, NR_RMT});
}

long long ALTERAR_ENVIO(long long NR_ENVIO, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_ctrlepf_envio", "NR_ENVIO = ? AND SIT_REG = 'E'", a, NR_ENVIO);
}

long long EXCLUIR_ENVIO(long long NR_ENVIO)
{
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM os_ctrlepf_envio WHERE NR_ENVIO = ? AND SIT_REG = 'E'"),
                                    {NR_ENVIO});
}

// The lower bound sits in the WHERE clause, so the test and the subtraction are one statement: 3
// volumes become 2, while 0 or Null matches nothing and answers 0.
long long TIRAR_VOLUME_DO_ENVIO(long long NR_ENVIO)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_envio SET QTD_VOL = QTD_VOL - 1 WHERE NR_ENVIO = ? AND SIT_REG = 'E' AND "
                       "IDtEMB = ? AND QTD_VOL >= 1"),
        {NR_ENVIO, EMBALAGEM_NORMAL.valor()});
}

// NR_ENVIO is bound twice, for the dispatch and for the subquery. With one record at 'F' and
// another at 'E' nothing changes; once the second is closed or detached, the next call closes the
// dispatch. A dispatch that no record points to also passes the check.
long long FECHAR_ENVIO(long long NR_ENVIO, long long SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_envio SET SPS = ?, SIT_REG = 'F' WHERE NR_ENVIO = ? AND SIT_REG = 'E' AND "
                       "NOT EXISTS (SELECT 1 FROM os_ctrlepf C WHERE C.NR_ENVIO = ? AND "
                       "(C.SIT_REG = 'E' OR C.SIT_REG IS NULL))"),
        {SPS, NR_ENVIO, NR_ENVIO});
}

// Only the remittance row changes; its records keep their NR_RMT until TIRAR_DA_REMESSA. Once at
// 'X', the row is beyond the other remittance statements here, which ask for 'E'.
long long CANCELAR_REMESSA(long long NR_RMT)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_rmt SET SPS = 900, SIT_REG = 'X' WHERE NR_RMT = ? AND SIT_REG = 'E'"),
        {NR_RMT});
}

long long EXCLUIR_REMESSA(long long NR_RMT)
{
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM os_ctrlepf_rmt WHERE NR_RMT = ? AND SIT_REG = 'E'"),
                                    {NR_RMT});
}

// Closed records keep the number and date of the remittance they travelled in.
long long TIRAR_DA_REMESSA(long long NR_RMT)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf SET NR_RMT = NULL, DT_RMT = NULL WHERE NR_RMT = ? AND SIT_REG = 'E'"),
        {NR_RMT});
}

// Follows the same pattern as FECHAR_ENVIO, through NR_RMT: a record without situation still holds
// the remittance open, and an answer of 0 leaves its status unchanged too.
long long FECHAR_REMESSA(long long NR_RMT, long long SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_ctrlepf_rmt SET SPS = ?, SIT_REG = 'F' WHERE NR_RMT = ? AND SIT_REG = 'E' AND "
                       "NOT EXISTS (SELECT 1 FROM os_ctrlepf C WHERE C.NR_RMT = ? AND "
                       "(C.SIT_REG = 'E' OR C.SIT_REG IS NULL))"),
        {SPS, NR_RMT, NR_RMT});
}

}  // namespace services::registro_ctrlepf
