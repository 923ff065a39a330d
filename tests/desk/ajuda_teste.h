#pragma once
// The desk's rows for the help dialog and the documentation browser, on top of the
// installation's: today is 16/12/2026 and user 11 "SUP ANA" (access level 5) is logged in; user
// 12 "TEC BRUNO" has level 1.
//
// - The help dialog's form 12 with its processes 9989 "STATUS DO SISTEMA" and 9000 "OUTRA
//   AJUDA"; the browser's form 135 with 9994 "CONSULTA PROCESSOS" and 9976 "CONSULTA
//   FORMULARIOS".
// - Status types "SERVIÇO" (6) and "SISTEMA" (14), and "TIPO ANTIGO" (3) inactive. Statuses 250
//   and 251 "EM REPARO" (type 6; exit processes 7001 "REPARAR EQUIPAMENTO" and 7002, which is in
//   no process row), 252 "REPARO ANTIGO" (type 6, inactive), 253 "AGUARDA PECA" (type 6, no exit
//   process), 900 "SISTEMA OK" (type 14).
// - The tree: subjects 1 "SISTEMA" and 2 "SERVIÇO" (3 inactive); topics 10 "AJUDA" (subject
//   1), 20 "BANCADA" and 21 "CONSULTAS" (subject 2); procedures 100 "BANCADA TECNICA" (topic 20,
//   form 141), 101 "ORDEM DE SERVIÇO" (topic 21, form 142) and the two above (topic 10). The
//   processes of 100: 1001 "REPARAR" and 1002 "TESTAR" (status 1), 1003 "ENCERRAR" (none), 1004
//   inactive; of 101: 1011 "123" (status 11), 1012 "CONSULTAR OS" (status 12, no such status).
// - Documentation statuses 1 "00%-IT-PROCESSO NOVO" and 11 "100%-HD-DOCUMENTADO"; modules 1
//   "SISTEMA" and 11 "SERVIÇO"; forms 141 "RME" (module 11, revised 01/10/2026, status 250) and
//   142 "RME DETALHE" (module 11, no revision date), 12 "AJUDA" and 135 "CONSULTA" (module 1), 777
//   "SEM MODULO" (module 40, status 7777), 778 inactive.

#include "support/suporte.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

namespace ajuda_teste {

class Ajuda : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        using suporte::executar;
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
        sessao(QStringLiteral("11"), QStringLiteral("SUP ANA"));
        executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES "
            "(11, 'SUP ANA', 1, 3, 0, 'E'), (12, 'TEC BRUNO', 1, 3, 0, 'E')");
        executar(
            "INSERT INTO sisini_acesso (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (11, 'ana', 5, 'E'), "
            "(12, 'bruno', 1, 'E')");
        executar(
            "INSERT INTO meridano18_instalacao (cRSS, EMPRESA, LETREIRO, SIT_REG) VALUES "
            "(1, 'OFICINA MODELO LTDA', 'N', 'E')");

        // The help reads the documentation tree, the forms registry, the modules and the status types:
        // here they hold the fixture's rows alone, in place of the installation's.
        for (const char* tabela : {"meridano_doc_ast", "meridano_doc_ast_topico", "meridano_doc_pse_processo_status",
                                   "meridano18_formulario", "meridano18_modulo", "ztr_status_idtipo"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(
            "INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'SISTEMA', 'E'), "
            "(2, 'SERVIÇO', 'E'), (3, 'ANTIGO', 'X')");
        executar(
            "INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
            "(10, 'AJUDA', 1, 'E'), (20, 'BANCADA', 2, 'E'), (21, 'CONSULTAS', 2, 'E')");
        // The help counts and lists every process of the catalogue and finds procedures by their
        // names: here the catalogue holds these procedures and processes alone, in place of the
        // installation's.
        executar("DELETE FROM meridano_doc_pse_processo");
        executar("DELETE FROM meridano_doc_ast_procedimento");
        executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG) VALUES "
            "(98012, 'AJUDA DO SISTEMA', 12, 10, 11, 'E'), (98135, 'CONSULTA DOS PROCESSOS', 135, 10, 11, 'E'), "
            "(100, 'BANCADA TECNICA', 141, 20, 11, 'E'), (101, 'ORDEM DE SERVIÇO', 142, 21, 11, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, IDPSE, NR_DSIC, SIT_REG) VALUES "
            "(9989, 98012, 'STATUS DO SISTEMA', 'CONSULTA DE STATUS', 11, NULL, 'E'), "
            "(9000, 98012, 'OUTRA AJUDA', 'OUTRA AJUDA', NULL, NULL, 'E'), "
            "(9994, 98135, 'CONSULTA PROCESSOS', 'CONSULTA DOS PROCESSOS', 11, NULL, 'E'), "
            "(9976, 98135, 'CONSULTA FORMULARIOS', 'CONSULTA DOS FORMULARIOS', 11, NULL, 'E'), "
            "(1001, 100, 'REPARAR', 'REPARAR O EQUIPAMENTO', 1, 55, 'E'), "
            "(1002, 100, 'TESTAR', 'TESTAR O EQUIPAMENTO', 1, NULL, 'E'), "
            "(1003, 100, 'ENCERRAR', 'ENCERRAR A ORDEM', NULL, NULL, 'E'), "
            "(1004, 100, 'ANTIGO', 'PROCESSO ANTIGO', 5, NULL, 'X'), "
            "(1011, 101, '123', 'CONSULTA NUMERADA', 11, NULL, 'E'), "
            "(1012, 101, 'CONSULTAR OS', 'CONSULTAR A ORDEM', 12, NULL, 'E'), "
            "(7001, 101, 'REPARO', 'REPARAR EQUIPAMENTO', 11, NULL, 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES "
            "(1, '00%-IT-PROCESSO NOVO', 'E'), (11, '100%-HD-DOCUMENTADO', 'E')");
        executar(
            "INSERT INTO meridano18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES (1, 'SISTEMA', 'E'), "
            "(11, 'SERVIÇO', 'E')");
        executar(
            "INSERT INTO meridano18_formulario (CFS, FORMULARIO, DATA_REVISAO, FORMULARIO_VB, CMS, MRD18, REV18, "
            "REV19, REV20, REV21, REV22, SPS, SIT_REG) VALUES "
            "(141, 'RME', '2026-10-01', 'DEREC_FRMPSS_RME', 11, 'S', 'S', 'OK', NULL, NULL, 'T', 250, 'E'), "
            "(142, 'RME DETALHE', NULL, 'DEREC_FRMPSS_RME_DETALHE', 11, NULL, 'S', NULL, NULL, NULL, NULL, NULL, 'E'), "
            "(12, 'AJUDA', '2026-09-01', 'SIS_FRMAJUDA', 1, NULL, NULL, 'OK', NULL, NULL, NULL, NULL, 'E'), "
            "(135, 'CONSULTA', NULL, 'SIS_FRMAJUDA_CSTA_PSEPRC', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
            "(777, 'SEM MODULO', NULL, 'X_FRM', 40, NULL, NULL, NULL, NULL, NULL, NULL, 7777, 'E'), "
            "(778, 'ANTIGO', NULL, 'Y_FRM', 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X')");

        // the installation's statuses are left without a type: the types list the fixture's alone
        executar("UPDATE ztr_status SET IDsps = NULL");
        executar(
            "INSERT INTO ztr_status_idtipo (NOME_TIPO, IDsps, SIT_REG) VALUES ('SERVIÇO', 6, 'E'), "
            "('SISTEMA', 14, 'E'), ('TIPO ANTIGO', 3, 'X')");
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, IDsps, DETALHE, OUT_PSE, SIT_REG) VALUES "
            "(250, 'EM REPARO', 6, 'O TECNICO REPARA O EQUIPAMENTO', 7001, 'E'), "
            "(251, 'EM REPARO', 6, 'REPARO NO FORNECEDOR', 7002, 'E'), "
            "(252, 'REPARO ANTIGO', 6, 'NAO SE USA MAIS', 7001, 'X'), "
            "(253, 'AGUARDA PECA', 6, NULL, NULL, 'E'), "
            "(900, 'SISTEMA OK', 14, 'TUDO CERTO', NULL, 'E')");
    }

    static void sessao(const QString& cus, const QString& nome)
    {
        core::Sessao s;
        s.CUS = cus;
        s.USUARIO = nome;
        s.CMS = QStringLiteral("11");
        s.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
        s.cCUMRD = QStringLiteral("3");
        core::DEFINIR_SESSAO(s);
    }
};

}  // namespace ajuda_teste
