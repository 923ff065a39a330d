/*
 * Keeps the OS_DISPONIVEL row of a service order from its insertion to its deletion. A step fills
 * a DisponivelOs itself or gets one from DISPONIVEL_DA_ORDEM, and GRAVAR_OS_DISPONIVEL turns it
 * into the row. A later decision goes through REDECIDIR_OS_DISPONIVEL, which works out the derived
 * columns with the same three helper tests and writes them through ALTERAR. The changing
 * statements repeat the SIT_REG 'E' condition themselves, so callers pass only the key.
 */
#include "disponibilidade_os.h"

#include "services/consultas_gerais.h"
#include "services/meridano.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

namespace services::disponibilidade_os {

using plataforma::Valor;

long long ALTERAR(const Valor& NR_OS, const Atribuicoes& a)
{
    // The condition's single placeholder takes NR_OS, handed over after the assignments; a
    // condition with more placeholders would need more values here.
    return ATUALIZAR_REGISTROS("os_disponivel", "SIT_REG = 'E' AND NR_OS = ?", a, NR_OS);
}

long long ALTERAR_DO_PROTOCOLO_RMX(const Valor& RMX, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_disponivel", "SIT_REG = 'E' AND RMX = ?", a, RMX);
}

long long MUDAR_STATUS(const Valor& NR_OS, const Valor& SPS)
{
    // The values bind in the order of the SQL text, status first and order second, the reverse of
    // the parameter order.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_disponivel SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"), {SPS, NR_OS});
}

long long EXCLUIR(const Valor& NR_OS)
{
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM os_disponivel WHERE NR_OS = ? AND SIT_REG = 'E'"),
                                    {NR_OS});
}

}  // namespace services::disponibilidade_os

namespace services {


using plataforma::Valor;

namespace {

bool conta15(const QString& CCSP)
{
    // A CCSP that is empty or no number yields no integer, which compares unequal to 15, so the
    // answer is false and PE becomes 'N'.
    return plataforma::regras::inteiro(CCSP) == 15;
}

// A unit that goes back to its customer (return mark "R").
bool devolvida(const DisponivelOs& d)
{
    return d.DM == QLatin1String("R");
}

// The repaired unit's service billing: an item OK, or divergent and repaired (return status 7).
bool comServico(const DisponivelOs& d)
{
    // For example, "DIVERGENTE" with status "7" gives PPS 'S', while "DIVERGENTE" with any other
    // status, or an empty SIT_ITEM, gives 'N'.
    return d.SIT_ITEM == QLatin1String("OK") ||
           (d.SIT_ITEM == QLatin1String("DIVERGENTE") && d.StDev == QLatin1String("7"));
}

}  // namespace

void GRAVAR_OS_DISPONIVEL(const DisponivelOs& d)
{
    // Taken once, so that DT_DISPO and HR_DISPO come from the same reading of the clock.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    using plataforma::regras::codigoOuNulo;
    using plataforma::regras::textoOuNulo;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const Valor nrOs = codigoOuNulo(d.NR_OS);
    // under the order's lock: two steps never write the unit's availability twice
    G_SQL = QStringLiteral("SELECT NR_OS FROM OS WHERE NR_OS = ? FOR UPDATE");
    G_CONEXAO.consultar(G_SQL, {nrOs});
    core::CERTIFICAR_LINHA(QStringLiteral("OS"), {nrOs});
    // The search must come after the lock: two callers searching first could both find no row and
    // both insert one.
    G_SQL = QStringLiteral("SELECT 1 FROM OS_DISPONIVEL WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1");
    // A live row already there stays as it is, even when d carries other values; changing it is
    // the work of REDECIDIR_OS_DISPONIVEL. A row that is no longer live does not stop a new one.
    if (!G_CONEXAO.consultar(G_SQL, {nrOs}).eof()) return;
    const bool devolve = devolvida(d);
    const bool pps = comServico(d);
    // "05/03/2024" is stored as "2024-03-05"; an empty or impossible date fails to parse and is
    // stored as null instead of stopping the release.
    const QDate nota = QDate::fromString(d.DT_NFE, QStringLiteral("dd/MM/yyyy"));
    // The 23 placeholders are matched to the list below by position alone. OCC, QTDE, IBM_52S,
    // SDISP, the four flags from S_EMB to SEXP and SIT_REG are literals in the text, so a column
    // added or moved here needs the same change in the list.
    G_SQL = QStringLiteral(
        "INSERT INTO OS_DISPONIVEL (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, OCC, CS, CCSP, CODPROD, PN_CLIENTE, "
        "QTDE, CTRL_INTERNO, SERIE_PECA, IBM_52S, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, "
        "SEXP, OS_AS, SIT_FAT, PPS, PSE, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, 1, ?, ?, NULL, ?, ?, "
        "'E', ?, ?, ?, ?, 'S', 'N', 'S', 'E', ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {nrOs,
                               codigoOuNulo(d.RMR),
                               codigoOuNulo(d.NR_NFE),
                               nota.isValid() ? Valor(nota.toString(QStringLiteral("yyyy-MM-dd"))) : Valor(),
                               codigoOuNulo(d.IDtRS),
                               codigoOuNulo(d.CRS),
                               codigoOuNulo(d.CMZ),
                               codigoOuNulo(d.CS),
                               codigoOuNulo(d.CCSP),
                               codigoOuNulo(d.CODPROD),
                               textoOuNulo(d.PN_CLIENTE),
                               textoOuNulo(d.CTRL_INTERNO),
                               textoOuNulo(d.SERIE),
                               momento.dataIso(),
                               momento.horaTexto(),
                               codigoOuNulo(d.SITOS),
                               textoOuNulo(d.DM),
                               textoOuNulo(d.SIT_ITEM),
                               conta15(d.CCSP) ? QStringLiteral("S") : QStringLiteral("N"),
                               devolve ? nrOs : Valor(),
                               devolve ? QStringLiteral("R") : QStringLiteral("E"),
                               pps ? QStringLiteral("S") : QStringLiteral("N"),
                               codigoOuNulo(d.PSE)});
}

// Assigns only the nine columns that follow from a decision. The note, party, product, release
// date and time, and PSE keep what the insertion wrote, and StDev counts only through PPS. The
// derived values must stay in step with GRAVAR_OS_DISPONIVEL, or a redecided unit would differ
// from one released that way at once.
long long REDECIDIR_OS_DISPONIVEL(const DisponivelOs& d)
{
    using plataforma::regras::codigoOuNulo;
    using plataforma::regras::textoOuNulo;
    const Valor nrOs = codigoOuNulo(d.NR_OS);
    const bool devolve = devolvida(d);
    Atribuicoes a;
    a.add("CS", codigoOuNulo(d.CS));
    a.add("CCSP", codigoOuNulo(d.CCSP));
    a.add("SIT_OS", codigoOuNulo(d.SITOS));
    a.add("DM", textoOuNulo(d.DM));
    a.add("SIT_ITEM", textoOuNulo(d.SIT_ITEM));
    a.add("PE", conta15(d.CCSP) ? QStringLiteral("S") : QStringLiteral("N"));
    // OS_AS and SIT_FAT are assigned in both cases: order 1200 with mark "R" gets 1200 and 'R',
    // and a later decision without the mark puts SIT_FAT back to 'E'.
    a.add("OS_AS", devolve ? nrOs : Valor());
    a.add("SIT_FAT", devolve ? QStringLiteral("R") : QStringLiteral("E"));
    a.add("PPS", comServico(d) ? QStringLiteral("S") : QStringLiteral("N"));
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    return disponibilidade_os::ALTERAR(nrOs, a);
}

std::optional<DisponivelOs> DISPONIVEL_DA_ORDEM(long long NR_OS)
{
    // The live conditions on position and account stand in the joins, not in the WHERE, so an
    // order lacking either is still found, with those fields null. The MIN subquery keeps one
    // return line when the order has several. DT_NFE is formatted as day/month/year because
    // GRAVAR_OS_DISPONIVEL parses exactly that form.
    const plataforma::db::Recordset rs = consultarMeridano(
        QStringLiteral(
            "SELECT O.NR_OS, O.RMR, O.CCSP, O.CODPROD, O.CTRL_INTERNO, O.SERIE_PECA, O.DM, O.SIT_ITEM, P.SIT_OS, "
            "P.StDEV, L.NR_NFE, DATE_FORMAT(L.DT_NFE, '%d/%m/%Y') AS DT_NFE, L.IDtRS, L.CRS, L.CMZ, L.PN_CLIENTE, C.CS "
            "FROM OS O "
            "LEFT JOIN OS_ARQUIVO_POSICAO P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E' "
            "LEFT JOIN FISCAL_LFRELRETORNO L ON L.IDRNF = (SELECT MIN(L2.IDRNF) FROM FISCAL_LFRELRETORNO L2 "
            "                                              WHERE L2.NR_OS = O.NR_OS AND L2.SIT_REG = 'E') "
            "LEFT JOIN OSZTR_CONTA C ON C.CCSP = O.CCSP AND C.SIT_REG = 'E' "
            "WHERE O.NR_OS = ? AND O.SIT_REG = 'E' LIMIT 1"),
        {NR_OS});
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* campo) { return rs[QLatin1String(campo)].textoBruto(); };
    // Filled by position, in the order DisponivelOs declares its fields. They are all QString, so
    // a field moved in the struct would still compile and shift values into the wrong columns.
    return DisponivelOs{t("NR_OS"),   t("RMR"),     t("NR_NFE"),       t("DT_NFE"),     t("IDtRS"),    t("CRS"),
                        t("CMZ"),     t("CS"),      t("CCSP"),         t("CODPROD"),    t("PN_CLIENTE"), t("CTRL_INTERNO"),
                        t("SERIE_PECA"), t("SIT_OS"), t("DM"),         t("SIT_ITEM"),   t("StDEV"),
                        QString::number(BUSCAR_PSE_SAIDA_STATUS(450))};
}

}  // namespace services
