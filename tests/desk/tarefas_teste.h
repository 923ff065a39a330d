#pragma once
// The desk's rows for the task manager, on top of the mail's (today 16/12/2026, user 11 "SUP ANA"
// logged in at workstation ESTACAO01): the task manager's form 222 with its process; the
// employees "SUP ANA" (CF 11), "BRUNO LIMA" (CF 12, with an address) and "CARLOS DIAS" (no code);
// the task catalogue 1 "CONFERIR ESTOQUE", 2 "LIMPEZA", 3 "RETIRAR PEDIDO DE COMPRA" and the
// cancelled 9 "ANTIGA"; tasks 1-3 of CF 12 at 850, 851 and 852; the supplier 400's address in the
// family's supplier table, the carrier "TRANS RAPIDO" and the manufacturer "ACME" (e-mail, mobile
// and a site password).

#include "correio_teste.h"

namespace tarefas_teste {

class Tarefas : public correio_teste::Correio {
protected:
    void SetUp() override
    {
        correio_teste::Correio::SetUp();
        using suporte::executar;
        core::Sessao s = core::SESSAO();
        s.COMPUTADOR = QStringLiteral("ESTACAO01");
        core::DEFINIR_SESSAO(s);
        executar(
            "INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, FONE, "
            "CELULAR, EMAIL, DDD, CEP, SIT_REG) VALUES "
            "('SUP ANA', 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
            "('BRUNO LIMA', 12, 'RUA DAS FLORES', '10', 'CENTRO', 'CAMPINAS', 'SP', '3232.5000', '99999.1111', "
            "'BRUNO@OFICINA.COM', '19', '13000-000', 'E'), "
            "('CARLOS DIAS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
            "('ANTIGO', 14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X')");
        executar(
            "INSERT INTO sis_tarefa (COD_TAREFA, NOME_TAREFA, SIT_REG) VALUES ('1', 'CONFERIR ESTOQUE', 'E'), "
            "('2', 'LIMPEZA', 'E'), ('3', 'RETIRAR PEDIDO DE COMPRA', 'E'), ('9', 'ANTIGA', 'X')");
        executar(
            "INSERT INTO fornecedor (CRS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, CELULAR, UF, "
            "EMAIL, DDD, CEP) VALUES (400, 'AV DAS PECAS', '400', 'GALPAO 2', 'DISTRITO', '4040.4041', "
            "'CAMPINAS', '4040.4040', '98888.4040', 'SP', 'PECAS@ALFA.COM', '19', '13000-000')");
        executar(
            "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, FONE, CELULAR, "
            "UF, EMAIL, DDD, CEP, SIT_REG) VALUES (500, 'TRANS RAPIDO', 'RODOVIA 1', 'KM 5', 'INDUSTRIAL', "
            "'CAMPINAS', '3030.5050', '97777.5050', 'SP', 'FRETE@RAPIDO.COM', '19', '13001-000', 'E')");
        executar(
            "INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, LOGIN, SENHA, EMAIL, CELULAR, SIT_REG) "
            "VALUES (70, 'ACME', 'AC', 'acme', 'SEGREDO', 'SUPORTE@ACME.COM', '96666.7070', 'E')");
        tarefa(1, 850, "URGENTE", "LIMPAR A BANCADA");
        tarefa(2, 851, "NORMAL", "CONFERIR AS PECAS");
        tarefa(3, 852, "IMEDIATO", "TAREFA ANTIGA");
    }

    // A task of CF 12 written by SUP ANA on 15/12/2026.
    static void tarefa(long long nr, long long sps, const char* status, const char* texto, long long cf = 12,
                       const char* emitente = "SUP ANA", const char* hora = "08:00:00")
    {
        suporte::executar(
            "INSERT INTO sis_gerserv (NR_GERSERV, STATUS, NOME_REDATOR, NOME_EMITENTE, NOME_USUARIO, CF, "
            "DT_EM, HORA, TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, SPS) VALUES (?, ?, 'SUP ANA', ?, "
            "'BRUNO LIMA', ?, '2026-12-15', ?, 'INTERNO', 'SERVIÇO INTERNO', '2', ?, ?)",
            {nr, status, emitente, cf, hora, texto, sps});
    }

    // The session of another logged-in user.
    static void entrarComo(const char* cus, const char* nome)
    {
        core::Sessao s = core::SESSAO();
        s.CUS = QString::fromLatin1(cus);
        s.USUARIO = QString::fromLatin1(nome);
        core::DEFINIR_SESSAO(s);
    }
};

}  // namespace tarefas_teste
