#pragma once
// The shipment billing tests start from the screen's catalogue (procedures 97701 and 97799 with
// their processes), the main window of technician 7 and a small set of shipment rows:
//   customers 300 "CLIENTE ALFA S/A" (a company with its CNPJ, billing type 2, fiscal operation 3,
//   full-invoice rule "F", registration status 825) and 320 "CLIENTE BLOQUEADO LTDA" (status 820, not billable); the own
//   company 1 "OFICINA MODELO"; department 4 "EXPEDIÇÃO" with sectors "EXPEDIÇÃO A" and "B";
//   the incoming NF-e 1234 of customer 300 of 01/12/2026 (fiscal record 900, nature 19);
//   units released for shipping at position 450 on that invoice: 6001 (account 19, order OC-A),
//   6002 (account 19, two order items: OC-A first), 6003 (account 26, order OC-A) and 6004
//   (account 19, without an order); each unit has return status 1 and its return-note item.

#include "support/suporte.h"

#include "billing/telas.h"
#include "core/telas.h"

#include <gtest/gtest.h>

namespace rmx {

inline const char* const ENVIO = "1220-ENVIAR MATERIAL PARA EMBALAGEM";
inline const char* const RECUSADO = "1221-RMX RECUSADO";

inline void carregar()
{
    using suporte::executar;
    executar("INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (10, 'EMPRESA', 'E')");
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SPS, CLASSE, CNPJ, SIT_REG) VALUES "
        "(300, 1, 1, 'CLIENTE ALFA S/A', 825, 'J', '12.345.678/0001-90', 'E'), "
        "(320, 1, 1, 'CLIENTE BLOQUEADO LTDA', 820, 'J', '98.765.432/0001-10', 'E')");
    executar("INSERT INTO sis_rs_cliente_fiscal (cRS, TENF) VALUES (300, 'F')");
    executar("INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (300, 3, 2)");
    executar(
        "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, EaSis, SIT_REG) VALUES "
        "(1, 10, 1, 'OFICINA MODELO LTDA', 'OFICINA MODELO', 'N', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES "
        "(4, 'EXPEDIÇÃO', 'S', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES "
        "(41, 'EXPEDIÇÃO A', 4, 'E'), (42, 'EXPEDIÇÃO B', 4, 'E')");
    executar("INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG) VALUES ('OK', 'E'), ('DIVERGENTE', 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, IDF_EM, TLDF, SIT_REG) VALUES "
        "(900, 1, 300, 55, 1, 19, 1, 0, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (900, 1234, '2026-12-01', "
        "'E')");
    executar("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (10, 'T1', 'NOTEBOOK')");
    executar("INSERT INTO fin_occ (NR_OCC, OCC) VALUES (71, 'OC-A'), (72, 'OC-B')");
    struct U {
        int os;
        int ccsp;
    };
    for (const U& u : {U{6001, 19}, U{6002, 19}, U{6003, 26}, U{6004, 19}}) {
        executar(
            "INSERT INTO OS_DISPONIVEL (NR_OS, IDtRS, CRS, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, NR_NFE, "
            "SIT_ITEM, SRE, SIT_REG) VALUES (?, 1, 300, ?, 10, 'PN-T1', ?, 1234, 'OK', 'S', 'E')",
            {u.os, u.ccsp, QStringLiteral("P00%1").arg(u.os)});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV) VALUES (?, 450, 1)", {u.os});
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, IDpRnf, NR_NFE, DT_NFE) VALUES (?, 1, ?, 1234, "
            "'2026-12-01')",
            {u.os, u.os + 100});
    }
    executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, ITEM) VALUES (71, 6001, 1), (72, 6002, 2), "
        "(71, 6002, 1), (71, 6003, 1)");
}

class Teste : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        billing::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        carregar();
        suporte::janelaPrincipal(QStringLiteral("7"));
    }
};

}  // namespace rmx
