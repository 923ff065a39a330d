// The stock books of the receipt protocols whose sheets and relation the tests print: the sales
// book of the purchase 5007 (three live rows, one of a product the register lacks, and a
// cancelled one), the service book of 5007, 5005 and 5012 and the sales book of 5005; and the
// customer's NF-e 1234 as the fiscal book holds it (model 55, outgoing for the customer).

#include "oficina.h"
#include "suporte.h"

namespace oficina {

void carregarFolhasRmr()
{
    using suporte::executar;
    executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
        "(57001, 5007, 2, 5502, 'P057001', 'SE-57001', 'E'), (57002, 5007, 3, 99901, 'P057002', 'SE-57002', 'E'), "
        "(57003, 5007, 4, 5501, 'P057003', 'SE-57003', 'X'), (57004, 5005, 1, 5502, 'P057004', 'SE-57004', 'E')");
    executar(
        "INSERT INTO FISCAL_LFRELESTQSERV (IDPROD, RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
        "(57101, 5007, 1, 5503, 'P057101', 'SE-57101', 'E'), (57102, 5012, 1, 5501, 'P057102', 'SE-57102', 'E'), "
        "(57103, 5005, 1, 5501, 'P057103', 'SE-57103', 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDmDF, tpNF, IDtRS, CRS, CMZ, SIT_REG) VALUES "
        "(59001, 1, 55, 1, 1, 300, 300, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (59001, 1234, '2024-03-10', "
        "'E')");
}

}  // namespace oficina
