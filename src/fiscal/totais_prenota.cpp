/*
 * Ties each pre-note total to the screen label that shows it and the header column that stores it.
 * Code that loops over the table reaches the amount through the member pointer, so one loop can
 * serve every total in a TotaisPrenota.
 */
#include "totais_prenota.h"

namespace fiscal {

const std::vector<CampoTotal>& CAMPOS_TOTAIS_PRENOTA()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Columns are spelled out because they can't be derived from the labels: LBLvTotPIS
    // goes with vTotPis. The last entry's empty column keeps that total out of the header.
    static const std::vector<CampoTotal> campos = {
        {"LBLvTotPROD", "vTotProd", &TotaisPrenota::vProd},
        {"LBLvTotNF", "vTotNF", &TotaisPrenota::vNF},
        {"LBLvTotFRETE", "vTotFRETE", &TotaisPrenota::vFrete},
        {"LBLvTotSEGURO", "vTotSEGURO", &TotaisPrenota::vSeguro},
        {"LBLvTotOUTROS", "vTotOUTROS", &TotaisPrenota::vOutros},
        {"LBLvTotDESC", "vTotDESC", &TotaisPrenota::vDesc},
        {"LBLvTotBCICMS", "vTotBCICMS", &TotaisPrenota::vBCICMS},
        {"LBLvTotICMS", "vTotICMS", &TotaisPrenota::vICMS},
        {"LBLvTotBCIST", "vTotBCIST", &TotaisPrenota::vBCIST},
        {"LBLvTotIST", "vTotIST", &TotaisPrenota::vIST},
        {"LBLvTotICMSDESON", "vTotICMSDESON", &TotaisPrenota::vICMSDeson},
        {"LBLvTotIPI", "vTotIPI", &TotaisPrenota::vIPI},
        {"LBLvTotBCPIS", "vTotBCPis", &TotaisPrenota::vBCPis},
        {"LBLvTotPIS", "vTotPis", &TotaisPrenota::vPis},
        {"LBLvTotPISST", "vTotPisST", &TotaisPrenota::vPisST},
        {"LBLvTotBCCOFINS", "vTotBCCofins", &TotaisPrenota::vBCCofins},
        {"LBLvTotCOFINS", "vTotCofins", &TotaisPrenota::vCofins},
        {"LBLvTotCOFINSST", "vTotCofinsST", &TotaisPrenota::vCofinsST},
        {"LBLvTotABTTRIB", "vTotABTTRIB", &TotaisPrenota::vAbtTrib},
        {"LBLvTotTRIB", "vTotTRIB", &TotaisPrenota::vTrib},
        {"LBLvTotIIMPORT", "", &TotaisPrenota::vIImport},
    };
    return campos;
}

}  // namespace fiscal
