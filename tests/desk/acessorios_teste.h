#pragma once
// The desk's rows for the accessories and the HR desk, on top of the installation's: today is
// 16/12/2026 and user 11 "SUP ANA" is logged in; her party 501 is the employee "ANA SOUZA", user
// 12's party has no employee row. The forms 90 (agenda: processes 2001, 1066 and 2002), 98
// (calendar: 2153, 2152), 220 (diary: 2220), 97 (calculator) and 208 (HR desk: 3000, 3001) in the
// process catalogue. Contacts 1 "ZECA" (type P) and 2 "MARIA" / "ZELIA DA SILVA" (type T) of user
// 11, 3 "BIA" of user 11 and 7 "ZEZINHO" of user 12. Postal codes: 13000-000 ("NORMAL", RUA BARAO
// DE JAGUARA in CENTRO, REGIAO CENTRAL, CAMPINAS, SP, BRASIL) and 13000-001 ("ESPECIAL", number
// 100, complement SALA / CONJ 3) in the same district. Justification types 1 ATRASO, 2 FALTA and
// 3 OUTROS; the reasons TRANSITO (10) and OUTROS (11) of type 1, CONSULTA (20) of type 2 and
// OUTROS (30) of type 3; the years 2025 and 2026.

#include "support/suporte.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

namespace acessorios_teste {

class Acessorios : public suporte::Teste {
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
        core::DEFINIR_SESSAO(s);
        executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES "
            "(11, 'SUP ANA', 501, 3, 0, 'E'), (12, 'TEC BRUNO', 502, 3, 0, 'E')");
        executar("INSERT INTO sis_rs_funcionario (cRS, RAZAO_SOCIAL, SIT_REG) VALUES (501, 'ANA SOUZA', 'E')");
        // the accessories' processes of the fixture alone, in place of the installation's
        executar("DELETE FROM meridano_doc_pse_processo WHERE PRC IN (98090, 98098, 98220, 98208)");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(2001, 98090, 'PESQUISAR CONTATO', 'E'), (1066, 98090, 'INCLUIR CONTATO', 'E'), "
            "(2002, 98090, 'OUTRO DA AGENDA', 'E'), (2153, 98098, 'CALENDARIO DO MES', 'E'), "
            "(2152, 98098, 'DATA ATUAL', 'E'), (2220, 98220, 'COMPROMISSOS', 'E'), "
            "(3000, 98208, 'JUSTIFICATIVA DE ATRASO', 'E'), (3001, 98208, 'CONSULTA RH', 'E')");
        executar(
            "INSERT INTO sis_agenda (NR_CONTATO, CF, TIPO_CONTATO, APELIDO, RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, "
            "CIDADE, ESTADO, DDD, teleFONE, CELULAR, FAX, BIP, EMAIL, DT_CADE) VALUES "
            "(1, 11, 'P', 'ZECA', 'JOSE CARLOS', 'RUA A', '13000-000', 'CENTRO', 'CAMPINAS', 'SP', '19', "
            "'3232.1111', '9999.1111', NULL, 'BIP1', 'ZECA@X.COM', '01/02/2026'), "
            "(2, 11, 'T', 'MARIA', 'ZELIA DA SILVA', 'RUA B', '13000-001', 'CENTRO', 'CAMPINAS', 'SP', NULL, "
            "'3232.2222', NULL, NULL, NULL, NULL, '02/02/2026'), "
            "(3, 11, 'F', 'BIA', 'BEATRIZ', 'RUA C', NULL, 'CENTRO', 'CAMPINAS', 'SP', NULL, NULL, NULL, NULL, "
            "NULL, NULL, '03/02/2026'), "
            "(7, 12, 'F', 'ZEZINHO', 'JOSE DO BRUNO', 'RUA D', NULL, 'CENTRO', 'CAMPINAS', 'SP', NULL, NULL, "
            "NULL, NULL, NULL, NULL, '07/02/2026')");
        executar("INSERT INTO ztr_pais (cPAIS, PAIS) VALUES (1058, 'BRASIL')");
        executar("INSERT INTO ztr_uf (cUF, UF, ESTADO, cPAIS) VALUES (35, 'SP', 'SAO PAULO', 1058)");
        executar("INSERT INTO ztr_cidade (cMun, CIDADE, cUF, SIT_REG) VALUES (3509502, 'CAMPINAS', 35, 'E')");
        executar("INSERT INTO ztr_regiao (cREGIAO, REGIAO) VALUES (5, 'REGIAO CENTRAL')");
        executar("INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun, cREGIAO) VALUES (7, 'CENTRO', 3509502, 5)");
        executar("INSERT INTO ztr_logradouro (CLG, LOGRADOURO) VALUES (1, 'RUA')");
        executar("INSERT INTO ztr_complemento (CCE, NOME_CCE) VALUES (2, 'SALA')");
        executar(
            "INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, CLG, cBAIRRO, CCE, TIPO_CEP, NUMERO, COMPLEMENTO) VALUES "
            "(70, '13000-000', 'BARAO DE JAGUARA', 1, 7, NULL, 'NORMAL', NULL, NULL), "
            "(71, '13000-001', 'GLICERIO', 1, 7, 2, 'ESPECIAL', '100', 'CONJ 3')");
        executar(
            "INSERT INTO rh_justificativa_idtipo (IDtJRH, TIPO_JUSTIFICATIVA, SIT_REG) VALUES "
            "(1, 'ATRASO', 'E'), (2, 'FALTA', 'E'), (3, 'OUTROS', 'E')");
        executar(
            "INSERT INTO rh_justificativa_motivo (MotJRH, MOTIVO_JUSTIFICATIVA, IDtJRH, SIT_REG) VALUES "
            "('10', 'TRANSITO', 1, 'E'), ('11', 'OUTROS', 1, 'E'), ('20', 'CONSULTA', 2, 'E'), "
            "('30', 'OUTROS', 3, 'E')");
        executar("INSERT INTO meridano_anos (ANO, SIT_REG) VALUES ('2025', 'E'), ('2026', 'E')");
    }
};

}  // namespace acessorios_teste
