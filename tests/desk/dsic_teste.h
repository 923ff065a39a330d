#pragma once
// The desk's rows for the correction register, on top of the installation's: today is 16/12/2026
// and user 11 "SUP ANA" (access level 5) is logged in at OFICINA MODELO LTDA. Users 11, 12 "TEC
// BRUNO" and 13 "TEC CARLA" (inactive); modules 1 SISTEMA, 10 DEREC and 11 SERVIÇO with their
// forms; the register's procedure 98479 (form 479 of module 1) and its processes 5450 to 5457;
// a documentation tree (subject 2 SERVIÇO, topic 201 BANCADA, procedure 88101 BANCADA TECNICA of
// form 88 with its processes 8801 and 7004; subject 1, topic 102, procedure 98111 CORREIO of form
// 111 with process 4890) and the process statuses 1, 7 and 11.
//
// The error log: 5 "S-0479-00052" CARREGAR_GRIDERRO (open, 3 occurrences, user 12, the mail's
// process), 6 "K-0088-00004" GRAVAR_BANCADA (linked to request 12), 7 "S-0111-00025" (closed,
// its occurrence on 02/12/2026), 8 "D-0144-00003" INICIAR_TELA (open, module 10, an undocumented
// process 9999). Requests: 12 (CES of error 6, MEDIA 947, process 8801) and 13 (PDS of process
// 8801, closed); the next request is 14.

#include "support/suporte.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

namespace dsic_teste {

class Dsic : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        using suporte::executar;
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        G_DATA_HOJE = QStringLiteral("16/12/2026");
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
        core::Sessao s;
        s.CUS = QStringLiteral("11");
        s.USUARIO = QStringLiteral("SUP ANA");
        s.CMS = QStringLiteral("11");
        s.NASHA = QStringLiteral("5");
        s.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
        core::DEFINIR_SESSAO(s);
        executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES "
            "(11, 'SUP ANA', 1, 3, 0, 'E'), (12, 'TEC BRUNO', 1, 3, 0, 'E'), (13, 'TEC CARLA', 1, 3, 0, 'X')");
        // The correction register reads the modules, the forms registry and the documentation tree:
        // here they hold the fixture's rows alone, in place of the installation's, and so do the
        // procedures and processes it names.
        for (const char* tabela : {"meridano18_modulo", "meridano18_formulario", "meridano_doc_ast",
                                   "meridano_doc_ast_topico", "meridano_doc_pse_processo_status"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar("DELETE FROM meridano_doc_ast_procedimento WHERE PRC IN (98479, 98111, 88101)");
        executar("DELETE FROM meridano_doc_pse_processo WHERE PRC IN (98479, 88101) OR (PSE, PRC) IN ((4890, 98111))");
        executar(
            "INSERT INTO meridano18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES "
            "(1, 'SISTEMA', 'E'), (10, 'DEREC', 'E'), (11, 'SERVIÇO', 'E')");
        executar(
            "INSERT INTO meridano18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES "
            "(111, 'CORREIO INTERNO', 11, 'E'), (88, 'BANCADA TECNICA', 11, 'E'), (144, 'RMR ENVIO DEREC', 10, 'E')");
        executar(
            "INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'SISTEMA MERIDANO', 'E'), (2, 'SERVIÇO', "
            "'E')");
        executar(
            "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
            "(102, 'CORREIO', 1, 'E'), (201, 'BANCADA', 2, 'E')");
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, TOP, SIT_REG) VALUES "
            "(98479, 'CORREÇÕES DO SISTEMA', 479, 1, NULL, 'E'), (98111, 'CORREIO INTERNO', 111, 11, 102, 'E'), "
            "(88101, 'BANCADA TECNICA', 88, 11, 201, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES "
            "(5450, 98479, 'CES00-DOCUMENTAÇÃO', NULL, 'E'), (5451, 98479, 'CES01-CONSULTAR ERROS', NULL, 'E'), "
            "(5452, 98479, 'DSIC01-CONSULTAR PROTOCOLO', NULL, 'E'), (5453, 98479, 'DSIC02-CONSULTAR', NULL, 'E'), "
            "(5454, 98479, 'CES02-GERAR DSIC', NULL, 'E'), (5455, 98479, 'DSIC03-CONSULTAR', NULL, 'E'), "
            "(5456, 98479, 'DSIC04-REIMPRIMIR PROTOCOLO', NULL, 'E'), (5457, 98479, 'PDS01-GERAR DSIC', NULL, 'E'), "
            "(4890, 98111, 'CONSULTAR MENSAGENS', 11, 'E'), (8801, 88101, 'BANCADA DO TECNICO', 7, 'E'), "
            "(7004, 88101, 'PDS-ENVIAR PEÇAS AO TECNICO', 1, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES "
            "(1, '00%-PROCESSO NOVO', 'E'), (7, '60%-AGUARDA TESTES', 'E'), (11, '100%-DOCUMENTADO', 'E')");
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
            "(946, '946-DSIC-NORMAL', 'E'), (947, '947-DSIC-URGENTE', 'E'), (948, '948-DSIC-SUPER URGENTE', 'E'), "
            "(949, '949-DSIC-SUPER PRIORITARIO', 'E'), (975, '975-ERRO DE SISTEMA', 'E'), "
            "(976, '976-ERRO AGUARDA DIAGNOSTICO', 'E'), (999, 'ENCERRADO', 'E')");
        executar(
            "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG, "
            "NR_DSIC) VALUES "
            "(5, 'S-0479-00052', 4890, 98111, 11, 'CARREGAR_GRIDERRO', 3, 12, '2026-12-01', '08:15:00', 975, 'E', "
            "NULL), "
            "(6, 'K-0088-00004', 8801, 88101, 11, 'GRAVAR_BANCADA', 1, 11, '2026-12-05', '10:20:30', 976, 'E', 12), "
            "(7, 'S-0111-00025', 4890, 98111, 11, 'CARREGAR_GRIDCORREIO', 1, 11, '2026-11-20', '07:00:00', 999, 'E', "
            "13), "
            "(8, 'D-0144-00003', 9999, 14401, 10, 'INICIAR_TELA', 1, 13, '2026-12-10', '16:00:00', 975, 'E', NULL)");
        executar(
            "INSERT INTO meridano_erro_reldetalhe (NR_ERRO, cCUMRD, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) "
            "VALUES "
            "(5, 3, 'ESTACAO01', 12, 'TEC BRUNO', '2026-12-01', '08:15:00', 'E'), "
            "(5, 3, 'ESTACAO02', 12, 'TEC BRUNO', '2026-12-02', '09:00:00', 'E'), "
            "(5, 4, 'ESTACAO03', NULL, 'SEM USUARIO', '2026-12-03', '11:30:00', 'E'), "
            "(6, 3, 'ESTACAO01', 11, 'SUP ANA', '2026-12-05', '10:20:30', 'E'), "
            "(7, 3, 'ESTACAO01', 11, 'SUP ANA', '2026-12-02', '07:00:00', 'E'), "
            "(8, 3, 'ESTACAO01', 13, 'TEC CARLA', '2026-12-10', '16:00:00', 'E'), "
            "(8, 3, 'ESTACAO01', 13, 'TEC CARLA', '2026-12-11', '16:00:00', 'X')");
        executar(
            "INSERT INTO meridano_dsic (NR_DSIC, IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, "
            "HR_EM, SPS, SIT_REG) VALUES "
            "(12, 1, 8801, 88101, 11, 'K-0088-00004-GRAVAR_BANCADA', 'A BANCADA NAO GRAVA', 12, '2026-12-06', "
            "'10:00:00', 947, 'E'), "
            "(13, 3, 8801, 88101, NULL, 'BANCADA DO TECNICO', NULL, 11, '2026-11-21', '09:00:00', 999, 'E')");
    }

    // One column of the first row a statement reads.
    static QString valor(const QString& sql, const plataforma::Parametros& p = {})
    {
        return suporte::consultar(sql, p).campo(0).texto();
    }
};

}  // namespace dsic_teste
