/*
 * Loads the rows for goods-in tickets, the defect register and the technical library. Orders 1011
 * and 1013 are created here, while 1001, receipts 900 and 902, and customers 100 and 200 are only
 * referred to by number. Order 1013 is the fullest case, with product, position, fiscal document,
 * ticket and customer-specific row all tied by repeated ids. The library hangs on equipment type,
 * maker, model code and software code.
 */
#include "oficina_ficha.h"

#include "suporte.h"

namespace oficina {

void carregarFicha()
{
    using suporte::executar;

    // the defect register
    executar(
        "INSERT INTO osztr_equipamento (EQP, NOME_EQP) VALUES (1, 'IMPRESSORA'), (2, 'MICROCOMPUTADOR'), "
        "(3, 'NOTEBOOK')");
    // These are exactly the classes that the three defects below refer to.
    executar("INSERT INTO sis_produto_servico_classeprod (CLPROD) VALUES (2), (6), (7)");
    // Defect 5 is the only one for type 3 and is retired, so a list of live defects for that type
    // comes out empty.
    executar(
        "INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES "
        "(1, 'NAO IMPRIME', 1, 2, 'E'), (2, 'TELA AZUL', 2, 6, 'E'), (5, 'SEM VIDEO', 3, 7, 'X')");

    // tickets
    executar(
        "INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, OBS_FENTRADA, TP_SERV, PRAZO_AGSERV, TDM, CDEF, "
        "OBS_DEFMENCIONADO, SIT_REG) VALUES "
        "(9001, 900, 1001, 'CAIXA AMASSADA', 'NORMAL', 'NORMAL', 'I', 1, 'NAO IMPRIME NADA', 'E')");
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
        "SIT_REG, CRS, DT_EM) VALUES (1011, 900, 10, 'P004721', 'SN-DUP', 'SC-1011', 19, 'N', 'OK', 'E', 100, "
        "'2026-12-02')");
    // An order's status lives in this table and not in OS, so each order created here needs its
    // own position row.
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (1011, 900, 599, 'E')");

    // the flagged customer's printer
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, DESCRICAO_PRODUTO, NOME_PRODUTO, SIT_REG) VALUES "
        "(13, 'IMP-T13', 'IMP-T13', 'IMPRESSORA JATO T13', 'IMPRESSORA JATO T13', 'E')");
    // Type 1 with class 2 is the same pair that defect 1 carries, so that defect fits this printer
    // on both counts.
    executar("INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, PM, SIT_REG) VALUES (13, 1, 2, 'N', 'E')");
    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
        "SIT_REG, CRS, CUS, DT_EM, HR_EM) VALUES (1013, 902, 13, 'P004723', 'SN-IBM13', 'SC-1013', 19, 'N', 'OK', "
        "'E', 200, 7, '2026-12-15', '09:15:00')");
    executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (1013, 902, 201, 'E')");
    // Links order 1013 to receipt 902 and document 5930, the same pair the next insert stores. CRS
    // 200 and CMZ 1 differ, which shows up code that confuses the two.
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, "
        "CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES (1013, 5930, 200, 1, 1, 13, 19, 'SN-IBM13', 'P004723', "
        "'OK', 902, 'E')");
    executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (902, 5930, 'E')");
    executar(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES "
        "(5930, 1, 200, 1, '2026-12-10', 'E')");
    // NR_FISCAL 5930 is the internal key and NR_DF 4321 the number on the document itself.
    executar(
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(5930, 4321, '2026-12-10', 'E')");
    // Only this scheduled ticket has DT_PASV; the 'NORMAL' ticket 9001 leaves it unset.
    executar(
        "INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, TP_SERV, PRAZO_AGSERV, DT_PASV, SIT_REG) VALUES "
        "(9002, 902, 1013, 'AGENDADO', 'AGENDADO', '2026-12-24', 'E')");
    // Keyed by the ticket number, not the order. Ticket 9001 has no such row, so a reader must
    // accept its absence. The year/month values are plain text, not dates.
    executar(
        "INSERT INTO os_fichaentrada_ibm (NRFE, IBM_52S, CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, CDI_RECPCAO, "
        "CDI_DIVID, FILIAL_CLI, DEFEITO_IBM, BOD, LCD, SIT_REG) VALUES "
        "(9002, 'XXX7654321BRXXXXXXC', 'BOA', 'R-1', 'F-1', 'M-1', 'S', 'N', 'F-1', 'D-1', '2024/05', '2025/01', "
        "'E')");

    // makers, models and the library
    executar("INSERT INTO estoque_fabr (CFABR, FABRICANTE) VALUES (1, 'FABRICANTE NORTE'), (2, 'FABRICANTE SUL')");
    // The pair (1, 2) is there twice, so a maker list for type 1 shows maker 2 twice unless
    // duplicates are removed. Type 2 has no maker.
    executar("INSERT INTO estoque_fabr_eqpto (EQP, CFABR) VALUES (3, 1), (3, 2), (1, 2), (1, 2)");
    executar(
        "INSERT INTO OS_PRODUTO (C_PROD, NOME_PRODUTO, EQP, CFABR, FOTO) VALUES "
        "('10', 'PLACA DE SERVICO T1', 3, 1, 'PLACA_T1.png'), ('20', 'NOTEBOOK N20', 3, 1, NULL), "
        "('21', 'NOTEBOOK S21', 3, 2, NULL)");
    // CODIGO_MODELO matches C_PROD in OS_PRODUTO. MNIVEL2 is NULL in record 7 and 'N' in record 8,
    // so both forms turn up when it is read.
    executar(
        "INSERT INTO doctecnico (NR_DOC, INFORMACAO, EQP, CFABR, CODIGO, CODIGO_MODELO, DATA_CADASTRO, ESQUEMA, "
        "MNIVEL1, MNIVEL2, MUSER, OBSERVACAO, PASTA) VALUES "
        "(7, 'OBSERVAÇOES', 3, 1, '20', '20', '2026-11-30', 'S', 'N', NULL, 'S', "
        "'TROCAR A BATERIA ANTES DO TESTE', 'N20'), "
        "(8, 'OBSERVAÇOES', 3, 2, '21', '21', '2026-11-30', 'N', 'N', 'N', 'N', 'MODELO S21', 'S21')");
    executar(
        "INSERT INTO bittecnica (NOME, DOCUMENTO, CODIGO_MODELO) VALUES ('BIT 001', 'AJUSTAR A TENSAO DA FONTE', "
        "'20')");
    // Like the technical bit above, this tip belongs to model 20, and model 21 has neither.
    executar("INSERT INTO dicatecnica (NOME, CODIGO_MODELO) VALUES ('DICA 001', '20')");
    // SW-02 has no observation and gets no tip or defect below, which makes it the empty case of
    // the software library.
    executar(
        "INSERT INTO docsoftware (CODIGO_SOFTWARE, DATA_CADASTRO, SIT_REG, OBSERVACAO) VALUES "
        "('SW-01', '2026-11-30', 'E', 'SISTEMA DE TESTE'), ('SW-02', '2026-11-30', 'E', NULL)");
    executar(
        "INSERT INTO dicasoftware (CODIGO_SOFTWARE, NOME, DOCUMENTO, DATA_CADASTRO) VALUES "
        "('SW-01', 'REINSTALAR', 'REINSTALAR O PACOTE DE DRIVERS', '2026-11-30')");
    executar(
        "INSERT INTO defeitosolucaosoft (CODIGO_SOFTWARE, NOME, DOCUMENTO, DATA_CADASTRO) VALUES "
        "('SW-01', 'NAO INICIA', 'RESTAURAR A CONFIGURACAO', '2026-11-30')");
}

}  // namespace oficina
