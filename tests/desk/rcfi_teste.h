#pragma once
// The desk's rows for the failure reports, on top of the installation's: today is 16/12/2026.
// Users 11 "SUP ANA" (access level 5, the support team) and 12 "TEC BRUNO" (level 1, of the
// employee party 700 "EQUIPE TECNICA"); the module 11 "SERVIÇO" with the subjects 1 "ORDEM DE
// SERVIÇO" and 2 "CADASTROS" (subject 3 "ESTOQUE" belongs to module 12 only); the topics 10
// "ABERTURA" and 11 "FECHAMENTO" of subject 1 and the gathering topic 975 "GERAL" of subject 2,
// which gathers procedure 102 for subject 2 and procedure 101 for subject 1 through the link
// table; the procedures 101 "ABRIR OS" (topic 10: processes 5001 "ABRIR OS BALCAO" and 5002 "ABRIR
// OS CAMPO"), 102 "CONSULTAR OS" (topic 11: process 5003 "CONSULTAR OS NUMERO") and 103 "SEM
// PROCESSO" (topic 10, without processes); the forms 224 (processes 2020 "SOLICITAR RCFI", 2021
// "CONSULTAR RCFI", 2022 "POSICIONAR RCFI") and 483 (2023 "RCFI LOG"); the report types, technical
// positions, solutions and justifications; and the reports:
//   87  type 1, user 12, process 5001, "SUPER ALTA", 10/12/2026 14:05:09, open (970)
//   88  type 2, user 11, process 5003, 20/11/2026, open
//   89  type 1, user 11, process 5003, 01/12/2026, concluded (999) on 05/12/2026
//   90  type 4, user 12, no process, 03/12/2025, open
//   91  type 1, user 12, cancelled (SIT_REG 'X')
//   92  type 3, user 12, process 5002, 03/12/2026, open

#include "support/suporte.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

namespace rcfi_teste {

class Rcfi : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        using suporte::executar;
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        G_DATA_HOJE = QStringLiteral("16/12/2026");
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
        executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES "
            "(11, 'SUP ANA', 1, 3, 0, 'E'), (12, 'TEC BRUNO', 700, 3, 0, 'E')");
        executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SERV) VALUES "
            "(11, 'ana', 'X', 5, '2026-12-10', 'E', 'S'), (12, 'bruno', 'X', 1, '2026-12-10', 'E', 'S')");
        // A failure report is placed in the modules and the documentation tree: here they hold the
        // fixture's rows alone, in place of the installation's, and so do the procedures and processes
        // it names.
        for (const char* tabela : {"meridano18_modulo", "meridano_doc_ast", "meridano18_modulo_ast",
                                   "meridano_doc_ast_topico", "meridano18_formulario", "ztr_status_relderec"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar("DELETE FROM meridano_doc_ast_procedimento WHERE PRC IN (98224, 98483)");
        executar("DELETE FROM meridano_doc_pse_processo WHERE PRC IN (98224, 98483)");
        executar(
            "INSERT INTO meridano18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (11, 'SERVIÇO', 'E'), "
            "(12, 'ESTOQUE', 'E')");
        executar(
            "INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'ORDEM DE SERVIÇO', 'E'), "
            "(2, 'CADASTROS', 'E'), (3, 'ESTOQUE', 'E')");
        executar("INSERT INTO meridano18_modulo_ast (CMS, AST) VALUES (11, 1), (11, 2), (12, 3)");
        executar(
            "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
            "(10, 'ABERTURA', 1, 'E'), (11, 'FECHAMENTO', 1, 'E'), (975, 'GERAL', 2, 'E')");
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG) VALUES "
            "(101, 'ABRIR OS', 30, 10, 11, 'E'), (102, 'CONSULTAR OS', 31, 11, 11, 'E'), "
            "(103, 'SEM PROCESSO', 32, 10, 11, 'E'), (98224, 'RELATORIO RCFI', 224, NULL, 11, 'E'), "
            "(98483, 'LIBERAÇÃO DE LOG', 483, NULL, 11, 'E')");
        executar(
            "INSERT INTO meridano18_modulo_ast_top_prc (PRC, CMS, AST, TOP) VALUES (102, 11, 2, 975), "
            "(101, 11, 1, 975)");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(5001, 101, 'ABRIR OS BALCAO', 'E'), (5002, 101, 'ABRIR OS CAMPO', 'E'), "
            "(5003, 102, 'CONSULTAR OS NUMERO', 'E'), (2020, 98224, 'SOLICITAR RCFI', 'E'), "
            "(2021, 98224, 'CONSULTAR RCFI', 'E'), (2022, 98224, 'POSICIONAR RCFI', 'E'), "
            "(2023, 98483, 'RCFI LOG', 'E')");
        executar(
            "INSERT INTO meridano18_formulario (CFS, CMS, FORMULARIO, SIT_REG) VALUES "
            "(30, 11, 'ABERTURA DE OS', 'E'), (31, 11, 'CONSULTA DE OS', 'E')");
        executar(
            "INSERT INTO meridano_rcfi_idtipo (IDtRCFI, TIPO_RCFI, SEL_USER, SIT_REG) VALUES "
            "(1, 'CORRIGIR', 'S', 'E'), (2, 'IMPLANTAR', 'S', 'E'), (3, 'ORIENTAR', 'S', 'E'), "
            "(4, 'LOG ABERTO', 'N', 'E')");
        executar(
            "INSERT INTO meridano_rcfi_postecsis (pTecSis, POSICAO_TECNICA, SIT_REG) VALUES "
            "(1, 'RESOLVIDO', 'E'), (2, 'EM DESENVOLVIMENTO', 'E'), (3, 'ORIENTADO', 'E'), (4, 'EM ANALISE', 'E')");
        executar(
            "INSERT INTO meridano_rcfi_soltecsis (pTecSis, sTecSis, SOLUCAO_TECNICA, SIT_REG) VALUES "
            "(1, 10, 'CORRIGIDO NA VERSAO', 'E'), (2, 20, 'PROGRAMADO PARA A VERSAO', 'E'), "
            "(2, 21, 'RECUSADO', 'E'), (4, 40, 'AGUARDANDO', 'E')");
        executar(
            "INSERT INTO meridano_rcfi_justificativa (sTecSis, jRCFI, JUSTIFICATIVA_RCFI, SIT_REG) VALUES "
            "(10, '100', 'ERRO CONFIRMADO', 'E'), (20, '200', 'MELHORIA ACEITA', 'E'), "
            "(20, '201', 'PEDIDO DE VARIOS USUARIOS', 'E'), (21, '210', 'FORA DO ESCOPO', 'E')");
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (970, 'RCFI REGISTRADA', 'E'), "
            "(971, 'RCFI EM DESENVOLVIMENTO', 'E'), (972, 'RCFI ORIENTADA', 'E'), (999, 'RCFI CONCLUIDA', 'E')");
        executar(
            "INSERT INTO ztr_status_relderec (STATUS, SPS, SIT_REG) VALUES ('RCFI REGISTRADA', 970, 'E'), "
            "('RCFI CONCLUIDA', 999, 'E')");
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E'), ('2025', 'E'), ('2026', 'E')");
        executar(
            "INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (3, 'FUNCIONARIO', 'E'), "
            "(13, 'CONVIDADO', 'E')");
        executar(
            "INSERT INTO sis_rs_funcionario (cRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(700, 'EQUIPE TECNICA', 3, 1, 'E'), (1, 'SUPORTE MERIDANO', 3, 1, 'E')");
        executar(
            "INSERT INTO sis_rs_convidado (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(800, 'VISITANTE ALFA', 13, 1, 'E')");
        executar(
            "INSERT INTO MERIDANO_RCFI (RCFI, IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, "
            "HR_EM, SPS, SIT_REG, pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO) VALUES "
            "(87, 1, 11, 224, 5001, 'SUPER ALTA', 'TELA TRAVOU', 'AO ABRIR A OS', 12, '2026-12-10', '14:05:09', 970, "
            "'E', NULL, NULL, NULL, NULL, NULL), "
            "(88, 2, 11, 224, 5003, 'MEDIA', 'NOVO FILTRO', 'POR CLIENTE', 11, '2026-11-20', '08:00:00', 970, 'E', "
            "NULL, NULL, NULL, NULL, NULL), "
            "(89, 1, 11, 224, 5003, 'ALTA', 'ERRO DE DATA', 'DATA ERRADA', 11, '2026-12-01', '10:00:00', 999, 'E', "
            "1, 10, '100', '2026-12-05', 'CORRIGIDO'), "
            "(90, 4, 11, 483, NULL, 'BAIXA', 'LOG ABERTO', 'FALTOU LUZ', 12, '2025-12-03', '07:30:00', 970, 'E', "
            "NULL, NULL, NULL, NULL, NULL), "
            "(91, 1, 11, 224, 5001, 'BAIXA', 'CANCELADO', 'X', 12, '2026-12-02', '09:00:00', 970, 'X', NULL, NULL, "
            "NULL, NULL, NULL), "
            "(92, 3, 11, 224, 5002, 'BAIXA', 'COMO FAZER', 'DUVIDA', 12, '2026-12-03', '11:00:00', 970, 'E', NULL, "
            "NULL, NULL, NULL, NULL)");
        entrar(12);
    }

    // The session of that user, as the main window would have filled it.
    static void entrar(long long cus)
    {
        core::Sessao s;
        s.CUS = QString::number(cus);
        s.USUARIO = cus == 11 ? QStringLiteral("SUP ANA") : QStringLiteral("TEC BRUNO");
        s.CMS = QStringLiteral("11");
        s.NASHA = cus == 11 ? QStringLiteral("5") : QStringLiteral("1");
        core::DEFINIR_SESSAO(s);
    }
};

}  // namespace rcfi_teste
