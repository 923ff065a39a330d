#pragma once
// The desk's rows for the internal mail, on top of the installation's: today is 16/12/2026 and
// user 11 "SUP ANA" is logged in. Users 11, 12 "TEC BRUNO" and 13 "TEC CARLA" (inactive); the
// mail form 111 in the process catalogue with its processes 4890, 4891 and 45; customers 300
// "ALFA COMERCIO LTDA" (head office, class J) and 301 its branch "ALFA CAMPINAS", 302 "BETA
// ALFA SERVICOS" (a person) and 303 cancelled; supplier 400 "ALFA PECAS" whose TELEFONE and FONE
// differ; the cities CAMPINAS (state and area code through its state and area-code rows) and
// SANTA BÁRBARA D'OESTE (its own state, no area code); the postal code 13000-000 in Campinas.

#include "support/suporte.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

namespace correio_teste {

class Correio : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        using suporte::executar;
        plataforma::sistema::definirRelogio(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
        G_DATA_HOJE_ISO = QStringLiteral("2026-12-16");
        core::Sessao s;
        s.CUS = QStringLiteral("11");
        s.USUARIO = QStringLiteral("SUP ANA");
        s.CMS = QStringLiteral("11");
        core::DEFINIR_SESSAO(s);
        executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES "
            "(11, 'SUP ANA', 1, 3, 0, 'E'), (12, 'TEC BRUNO', 1, 3, 0, 'E'), (13, 'TEC CARLA', 1, 3, 0, 'X')");
        executar(
            "INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E')");
        executar("INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (3, 'MATRIZ'), (4, 'FILIAL')");
        executar("INSERT INTO ztr_uf (cUF, UF, ESTADO, cPAIS) VALUES (35, 'SP', 'SAO PAULO', 1058)");
        executar(
            "INSERT INTO ztr_cidade (cMun, CIDADE, UF, DDD, cUF, SIT_REG) VALUES "
            "(3509502, 'CAMPINAS', NULL, NULL, 35, 'E'), (3545803, 'SANTA BÁRBARA D''OESTE', 'SP', NULL, NULL, 'E')");
        executar("INSERT INTO ztr_cidade_ddd (cMun, DDD) VALUES (3509502, '19')");
        executar("INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun) VALUES (7, 'CENTRO', 3509502)");
        executar(
            "INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, cBAIRRO) VALUES (70, '13000-000', 'RUA BARAO DE JAGUARA', 7)");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, CNPJ, CPF, IE, RG, "
            "TELEFONE, CONTATO_PRINCIPAL, IDcep, SIT_REG) VALUES "
            "(300, 1, 3, 300, 'ALFA COMERCIO LTDA', NULL, 'J', '11.111.111/0001-11', NULL, '111.111', NULL, "
            "'3232.1000', 'RITA', 70, 'E'), "
            "(301, 1, 4, 300, 'ALFA COMERCIO LTDA', 'ALFA CAMPINAS', 'J', '11.111.111/0002-22', NULL, '222.222', "
            "NULL, '3232.2000', 'JOSE', 70, 'E'), "
            "(302, 1, 3, 302, 'BETA ALFA SERVICOS', NULL, 'F', NULL, '123.456.789-00', NULL, '12.345', "
            "'3232.3000', NULL, NULL, 'E'), "
            "(303, 1, 3, 303, 'ALFA CANCELADA', NULL, 'J', '33.333.333/0001-33', NULL, NULL, NULL, "
            "'3232.1000', NULL, NULL, 'X')");
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, TELEFONE, FONE, "
            "SIT_REG) VALUES (400, 4, 3, 'ALFA PECAS', 'J', '44.444.444/0001-44', '444', '3232.1000', '4040.4040', "
            "'E')");
    }

    // A message of the mailbox; answers its number.
    static long long mensagem(long long destino, long long sps, const char* prioridade, const char* assunto,
                              const char* emitente = "SUP ANA", const char* situacao = "E")
    {
        const long long sMsg = QString::fromUtf8(prioridade) == QLatin1String("1-NORMAL")    ? 1
                               : QString::fromUtf8(prioridade) == QLatin1String("2-URGENTE") ? 2
                                                                                             : 9;
        suporte::executar(
            "INSERT INTO sis_correio (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, "
            "sMSG, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, 1, 'TEC BRUNO', ?, ?, 'TEXTO', ?, 12, "
            "'2026-12-15', '08:00:00', ?, ?)",
            {destino, emitente, assunto, sMsg, sps == 0 ? plataforma::Valor() : plataforma::Valor(sps), situacao});
        return suporte::consultar("SELECT MAX(NR_MSG) AS N FROM sis_correio")["N"].inteiro();
    }
};

}  // namespace correio_teste
