#pragma once
// The process manual's rows, on top of the desk's help rows (ajuda_teste.h): form 145 with its
// options 9991 "DOCUMENTAÇÃO DOS PROCESSOS", 9992 "ATUALIZAÇÃO DOS FORMULARIOS" and 9990
// "ETIQUETAS"; a topic "GERAL" under subject 1 (11, procedure 110 "PROC GERAL SISTEMA") and
// another under subject 2 (22, procedure 220 "PROC GERAL SERVIÇO"); process 1001 "REPARAR"
// linked to report 45 "PENDENCIA DE REPARO" (print definitions "RESUMO" R45-A, grouped by
// customer, and "ANALITICO" R45-B) and to report 99, which the catalogue lacks; process 1003
// linked to report 46 (its own "RESUMO", R46-A); process 1002 without reports. The forms of
// module 7 ("OK", "ok", none) and of module 18 ("OK", "OK " and none), module 7's inactive form
// and a form of module 19; module 7 "CTRLQ"; three courses. The workstation (3) prints reports on
// "LASER-DEREC" and labels on "ZEBRA-EXP"; the workstation's printers are "PDF-GERAL" (its
// default) and those two.

#include "ajuda_teste.h"

namespace manual_teste {

class Manual : public ajuda_teste::Ajuda {
protected:
    void SetUp() override
    {
        ajuda_teste::Ajuda::SetUp();
        using suporte::executar;
        // the reports with their print definitions are the fixture's alone, in place of the
        // installation's
        for (const char* tabela :
             {"meridano_doc_relatorio", "meridano_doc_relatorio_pse", "meridano_doc_relatorio_rps"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG) VALUES "
            "(98145, 'MANUAL DE PROCESSOS', 145, 10, 11, 'E'), (110, 'PROC GERAL SISTEMA', 12, 11, 11, 'E'), "
            "(220, 'PROC GERAL SERVIÇO', 141, 22, 11, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, IDPSE, SIT_REG) VALUES "
            "(9991, 98145, 'DOCUMENTAÇÃO DOS PROCESSOS', 'ARVORE', 11, 'E'), "
            "(9992, 98145, 'ATUALIZAÇÃO DOS FORMULARIOS', 'FORMULARIOS', 11, 'E'), "
            "(9990, 98145, 'ETIQUETAS', 'ETIQUETAS', 11, 'E'), "
            "(2201, 220, 'GERAL DO SERVIÇO', 'GERAL', 1, 'E')");
        executar(
            "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
            "(11, 'GERAL', 1, 'E'), (22, 'GERAL', 2, 'E')");
        executar(
            "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
            "(45, 'PENDENCIA DE REPARO', 'E'), (46, 'PENDENCIA FISCAL ENTRADA', 'E')");
        executar(
            "INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (1001, 99, 'E'), (1001, 45, 'E'), "
            "(1003, 46, 'E'), (1002, 45, 'X')");
        executar(
            "INSERT INTO meridano_doc_relatorio_rps (cREL, dRS, PRINT, NOME_REL, AGRUPADA_POR, SIT_REG) VALUES "
            "(45, 'R45-B', 'ANALITICO', 'PENDENCIA ANALITICA', NULL, 'E'), "
            "(45, 'R45-A', 'RESUMO', 'RESUMO DO REPARO', 'CLIENTE', 'E'), "
            "(45, 'R45-X', 'ANTIGO', 'ANTIGO', NULL, 'X'), "
            "(46, 'R46-A', 'RESUMO', 'RESUMO FISCAL', NULL, 'E')");
        executar("INSERT INTO meridano18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (7, 'CTRLQ', 'E')");
        executar(
            "INSERT INTO meridano18_formulario (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES "
            "(701, 'CTRLQ A', 7, 'OK', 'E'), (702, 'CTRLQ B', 7, 'ok', 'E'), (703, 'CTRLQ C', 7, NULL, 'E'), "
            "(704, 'CTRLQ ANTIGO', 7, 'OK', 'X'), (1801, 'RH A', 18, 'OK', 'E'), (1802, 'RH B', 18, 'OK ', 'E'), "
            "(1803, 'RH C', 18, NULL, 'E'), (1901, 'OUTRO', 19, 'OK', 'E')");
        executar(
            "INSERT INTO meridano_documento_cursos_afsd (TITULO, DETALHE, CMS, SIT_REG) VALUES "
            "('AFSD-2', 'BANCADA TECNICA', 11, 'E'), ('AFSD-1', 'ATENDIMENTO', 11, 'E'), "
            "('AFSD-9', 'ANTIGO', 11, 'X')");
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO) VALUES "
            "(3, 'E', 'ZEBRA-EXP', 'LASER-DEREC')");
        impressoras.instalar({QStringLiteral("PDF-GERAL"), QStringLiteral("LASER-DEREC"), QStringLiteral("ZEBRA-EXP")});
    }
};

}  // namespace manual_teste
