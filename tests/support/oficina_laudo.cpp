
/*
 * Fills the tables for technical reports and for production sheets in two independent sets. Each
 * set is a lambda handed to suporte::nivel under its own name, so its inserts run when that
 * function calls it. Small local tables list what differs from order to order, and the loops bind
 * those values into one shared statement.
 */
#include "oficina_laudo.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarLaudo()
{
    using suporte::executar;
}

void carregarFichasProducao()
{
    suporte::nivel(QStringLiteral("fichasProducao"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO sis_funcionario (COD_FUNCIONARIO, CF, NOME_FUNCIONARIO, C_TEC, STATUS) VALUES "
            "('T07', 7, 'TECNICO SETE', 'S', 'A'), ('T09', 9, 'TECNICO NOVE', 'S', 'I')");
        executar("INSERT INTO os_produto (C_PROD, NOME_PRODUTO) VALUES ('PRD-274', 'NOTEBOOK LAUDO')");
        struct Candidata {
            long long nr;
            const char* codigo;
            const char* tecnico;  // nullptr: none
            const char* serie;
            const char* sprod;
            const char* sitReg;
        };
        // The first row is the plain case. 27414 departs from it, apart from the serial, just in
        // S_PROD, and 27415 just in SIT_REG, so each tests one condition. 27411 and 27412 share a
        // serial, so a search by serial finds two orders.
        const Candidata candidatas[] = {
            {27411, "PRD-274", "T07", "SN-FP-1", "1", "E"},   {27412, "PRD-999", "T09", "SN-FP-1", "1", "E"},
            {27413, "PRD-274", nullptr, "SN-FP-3", "2", "E"}, {27414, "PRD-274", "T07", "SN-FP-4", "P", "E"},
            {27415, "PRD-274", "T07", "SN-FP-5", "1", "F"},
        };
        // The values are bound by position, in the order of the question marks. Both branches of
        // the conditional must be a Valor; order 27413 takes the empty one for its missing
        // technician.
        for (const Candidata& c : candidatas)
            executar(
                "INSERT INTO OS (NR_OS, RAZAO_SOCIAL, CRS, TIPO_RS, CODIGO, CODIGO_TECNICO, SERIE_PECA, DT_EM, CCSP, "
                "NR_NFE, S_PROD, SI, SIT_REG) VALUES (?, 'CLIENTE CEM LTDA', 100, 'CLIENTE', ?, ?, ?, '2026-12-07', "
                "19, "
                "1234, ?, 'N', ?)",
                {c.nr, c.codigo, c.tecnico ? plataforma::Valor(c.tecnico) : plataforma::Valor(), c.serie, c.sprod,
                 c.sitReg});
        // Orders 27421 to 27423 get no OS row here; the sheets carry customer, product and serial
        // themselves. The numbers jump from 2 to 7, so the highest number plus one is 8, while the
        // row count plus one is 4.
        executar(
            "INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PRODUTO, DT_EM, DIAS, "
            "CF_TEC, SIT_FICHA, SIT_REG) VALUES "
            "(1, 27421, 'CLIENTE CEM LTDA', 'NOTEBOOK LAUDO', 'SN-FS-1', '2026-12-01', 3, 8, 'A', 'E'), "
            "(2, 27422, 'CLIENTE CEM LTDA', 'NOTEBOOK LAUDO', 'SN-FS-2', '2026-12-02', 4, 7, 'F', 'E'), "
            "(7, 27423, 'CLIENTE CEM LTDA', 'NOTEBOOK LAUDO', 'SN-FS-7', '2026-12-03', 5, 7, 'A', 'E')");
    });
}

void carregarLaudoOrdens()
{
    suporte::nivel(QStringLiteral("laudoOrdens"), [] {
        using suporte::executar;
        // Protocol 27490 leads to document 27491, and from there to customer 100 and NF-e 27455.
        // Protocol 27495 gets no such rows, so its two orders drop out of any inner join along
        // this path.
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (27490, 27491, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES "
            "(27491, 1, 100, 1, '2026-12-06', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(27491, 27455, '2026-12-06', 'E')");
        struct Ordem {
            long long nr, rmr;
            const char* item;
            const char* entrada;
        };
        // Entry dates do not follow the order numbers: by date the sequence is 27401, 27402,
        // 27404, 27403.
        const Ordem ordens[] = {
            {27401, 27490, "OK", "2026-12-07"},
            {27402, 27490, "OK", "2026-12-08"},
            {27403, 27495, "S/C REPARO", "2026-12-15"},
            {27404, 27495, "OK", "2026-12-09"},
        };
        for (const Ordem& o : ordens) {
            // Control number and serials are built from the order number: 27401 gives P027401,
            // SN-L27401 and SC-L27401.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "CUS, "
                "DT_EM, HR_EM, SIT_REG) VALUES (?, ?, 10, ?, ?, ?, 19, 'N', ?, 8, ?, '08:30:00', 'E')",
                {o.nr, o.rmr, QStringLiteral("P0%1").arg(o.nr), QStringLiteral("SN-L%1").arg(o.nr),
                 QStringLiteral("SC-L%1").arg(o.nr), o.item, o.entrada});
            // Every position starts with technician 7. The update that clears 27403 must come
            // after the loop, when its row exists.
            executar(
                "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, SIT_REG) "
                "VALUES (?, ?, 2, 3, 240, 7, 'E')",
                {o.nr, o.rmr});
        }
        // the last order keeps no technician on its position
        executar("UPDATE os_arquivo_posicao SET CF_TEC = NULL WHERE NR_OS = 27403");
        // Order 27403 has a report by technician 8 but no technician on its position, so the name
        // can come from the report alone. For 27404 the one report is cancelled; with SIT_REG
        // filtered, the order looks just like 27402, which has none.
        executar(
            "INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, "
            "SIT_REG) VALUES "
            "(27401, 7, '2026-12-10', '16:45:00', 'S', 'N', 'N', 'N', 'SEM PECA DE REPOSICAO', "
            "'PLACA PRINCIPAL OXIDADA, COMPONENTES FORA DE LINHA', 'E'), "
            "(27403, 8, '2026-12-16', '09:10:00', 'N', 'N', 'S', 'N', 'MAU USO', 'CARCACA CARBONIZADA', 'E'), "
            "(27404, 7, '2026-12-11', '10:00:00', 'N', 'N', 'N', 'N', 'MAU USO', 'LAUDO CANCELADO', 'X')");
    });
}

}  // namespace oficina
