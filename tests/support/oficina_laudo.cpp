
#include "oficina_laudo.h"

#include "suporte.h"

namespace oficina {

void carregarLaudo()
{
    using suporte::executar;
    executar("INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
             "(27401, 'LAUDO TECNICO', 274, 11, 'E')");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
             "(1120, 27401, 'CADASTRAR LAUDO', 'E'), (1121, 27401, 'CONSULTAR LAUDO', 'E'), "
             "(1122, 27401, 'IMPRIMIR LAUDO', 'E')");
}

void carregarLaudoOrdens()
{
    using suporte::executar;
    executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (27490, 27491, 'E')");
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES "
             "(27491, 1, 100, 1, '2026-12-06', 'E')");
    executar("INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
             "(27491, 27455, '2026-12-06', 'E')");
    struct Ordem {
        long long nr, rmr;
        const char* item;
        const char* entrada;
    };
    const Ordem ordens[] = {
        {27401, 27490, "OK", "2026-12-07"},
        {27402, 27490, "OK", "2026-12-08"},
        {27403, 27495, "S/C REPARO", "2026-12-15"},
        {27404, 27495, "OK", "2026-12-09"},
    };
    for (const Ordem& o : ordens) {
        executar("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
                 "DT_EM, HR_EM, SIT_REG) VALUES (?, ?, 10, ?, ?, ?, 19, 'N', ?, 8, ?, '08:30:00', 'E')",
                 {o.nr, o.rmr, QStringLiteral("P0%1").arg(o.nr), QStringLiteral("SN-L%1").arg(o.nr),
                  QStringLiteral("SC-L%1").arg(o.nr), o.item, o.entrada});
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, SIT_REG) "
                 "VALUES (?, ?, 2, 3, 240, 7, 'E')",
                 {o.nr, o.rmr});
    }
    // the last order keeps no technician on its position
    executar("UPDATE os_arquivo_posicao SET CF_TEC = NULL WHERE NR_OS = 27403");
    executar("INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, "
             "SIT_REG) VALUES "
             "(27401, 7, '2026-12-10', '16:45:00', 'S', 'N', 'N', 'N', 'SEM PECA DE REPOSICAO', "
             "'PLACA PRINCIPAL OXIDADA, COMPONENTES FORA DE LINHA', 'E'), "
             "(27403, 8, '2026-12-16', '09:10:00', 'N', 'N', 'S', 'N', 'MAU USO', 'CARCACA CARBONIZADA', 'E'), "
             "(27404, 7, '2026-12-11', '10:00:00', 'N', 'N', 'N', 'N', 'MAU USO', 'LAUDO CANCELADO', 'X')");
}

}  // namespace oficina
