/*
 * Gathers the money totals of a pre-note and the volume groups of its transport for display. The
 * totals have two sources giving the same structure: the staged lines, where the database sums the
 * amounts and the code derives the taxes and the note value, and the stored header, whose values
 * are taken as they are with nothing recomputed. The volumes are read as texts, one entry per
 * group, and their cells and the grid's columns share one order. All the functions here only read,
 * and keep nothing between calls.
 */
#include "prenota_remessa.h"

#include "services/meridano.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// A sum without GROUP BY answers one row even when no line matches, with Null in each column, so a
// work id without lines gives zero totals.
TotaisPrenota SOMAR_TOTAIS_PRENOTA(long long IDRMX)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT SUM(vProd) AS vProd, SUM(vFrete) AS vFrete, SUM(vSeguro) AS vSeguro, SUM(vDesc) AS vDesc, "
            "SUM(vOutros) AS vOutros, SUM(vBC_ICMS) AS vBCICMS, SUM(vICMS) AS vICMS, SUM(vBC_IST) AS vBCIST, "
            "SUM(vIST) AS vIST, SUM(vDesonICMS) AS vICMSDeson, SUM(vBC_PIS) AS vBCPis, SUM(vPIS) AS vPis, "
            "SUM(vPISST) AS vPisST, SUM(vBC_COFINS) AS vBCCofins, SUM(vCOFINS) AS vCofins, "
            "SUM(vCOFINSST) AS vCofinsST, SUM(vIPI) AS vIPI FROM zxtemp_rmx_ctrlepf "
            "WHERE IDrmx = ? AND (SIT_REG IS NULL OR SIT_REG <> 'X')"),
        {IDRMX});
    TotaisPrenota t;
    // This list and the column names below are paired by position, 17 each. A new total needs an
    // entry at the same place in both, and an alias of that name in the query; the names are the
    // aliases, not the table's columns (vBC_ICMS is read as vBCICMS).
    Decimal TotaisPrenota::*const somados[] = {
        &TotaisPrenota::vProd,   &TotaisPrenota::vFrete,     &TotaisPrenota::vSeguro, &TotaisPrenota::vDesc,
        &TotaisPrenota::vOutros, &TotaisPrenota::vBCICMS,    &TotaisPrenota::vICMS,   &TotaisPrenota::vBCIST,
        &TotaisPrenota::vIST,    &TotaisPrenota::vICMSDeson, &TotaisPrenota::vBCPis,  &TotaisPrenota::vPis,
        &TotaisPrenota::vPisST,  &TotaisPrenota::vBCCofins,  &TotaisPrenota::vCofins, &TotaisPrenota::vCofinsST,
        &TotaisPrenota::vIPI};
    const char* const colunas[] = {"vProd",  "vFrete",    "vSeguro", "vDesc",      "vOutros", "vBCICMS",
                                   "vICMS",  "vBCIST",    "vIST",    "vICMSDeson", "vBCPis",  "vPis",
                                   "vPisST", "vBCCofins", "vCofins", "vCofinsST",  "vIPI"};
    for (std::size_t i = 0; i < std::size(somados); ++i)
        if (!rs.eof()) t.*somados[i] = rs[colunas[i]].decimal();
    t.vIImport = Decimal(0);
    // With IPI 10, ICMS-ST 5, COFINS 7.60, ICMS 18 and PIS 1.65 this gives 42.25. It has to follow
    // the loop, which fills the amounts.
    t.vTrib = t.vIPI + t.vIST + t.vCofins + t.vICMS + t.vPis;
    t.vAbtTrib = t.vICMSDeson;
    // Products 100, ICMS-ST 5, freight 10, insurance 1, other costs 2 and discount 8 give 110.
    t.vNF = t.vProd + t.vIST + t.vFrete + t.vSeguro + t.vOutros - t.vDesc;
    return t;
}

TotaisPrenota LER_TOTAIS_PRENOTA(long long NR_FISCAL)
{
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT * FROM FISCAL_ARQLF WHERE NR_FISCAL = ?"), {NR_FISCAL});
    TotaisPrenota t;
    // An unknown number is no error: the caller gets the totals as constructed.
    if (rs.eof()) return t;
    for (const CampoTotal& c : CAMPOS_TOTAIS_PRENOTA())
        if (*c.coluna) t.*c.valor = rs[c.coluna].decimal();
    return t;
}

namespace {

// The live volume groups of the transport row IDTRANSP (FISCAL_ARQLF_TRANSP_VOL), by key.
Recordset LER_VOLUMES_TRANSPORTE(long long IDTRANSP)
{
    // Here only 'E' counts as live, so a row with a Null status is left out, unlike in the staged
    // lines.
    return services::consultarMeridano(
        QStringLiteral("SELECT * FROM FISCAL_ARQLF_TRANSP_VOL WHERE SIT_REG = 'E' AND IDtransp = ? ORDER BY IDvolume"),
        {IDTRANSP});
}

}  // namespace

QStringList VolumeTransporte::celulas() const
{
    // Same order as COLUNAS_VOLUMES_TRANSPORTE, which heads these cells.
    return {IDvolume, IDtransp, QTD_VOL, ESPECIE_VOL, MARCA, nVOL, PESO_LIQUIDO, PESO_BRUTO};
}

std::vector<VolumeTransporte> VOLUMES_TRANSPORTE(long long IDTRANSP)
{
    std::vector<VolumeTransporte> volumes;
    for (Recordset rs = LER_VOLUMES_TRANSPORTE(IDTRANSP); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // The values fill the structure by position, so they must follow the order in which its
        // members are declared.
        volumes.push_back({t("IDvolume"), t("IDtransp"), rs["QTD_VOL"].ehNulo() ? QStringLiteral("0,00") : t("QTD_VOL"),
                           t("ESPECIE_VOL"), t("MARCA"), t("nVOL"), t("PESO_LIQUIDO"), t("PESO_BRUTO")});
    }
    return volumes;
}

std::span<const services::grade::Coluna> COLUNAS_VOLUMES_TRANSPORTE()
{
    // Static because the span returned only points at the array, which must outlive the call.
    static const services::grade::Coluna colunas[] = {
        {"ID-VOL", 1300, 4}, {"ID Transp", 1300, 4}, {"QTDE", 1300, 4},         {"ESPECIE", 1300, 4},
        {"MARCA", 1300, 4},  {"NUMERO", 1300, 4},    {"PESO LIQUIDO", 1300, 4}, {"PESO BRUTO", 1300, 4},
    };
    return colunas;
}

}  // namespace external_repair
