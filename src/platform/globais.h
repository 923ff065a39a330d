#pragma once
// The program's module globals, shared by every screen and procedure, with the names the
// whole family's code uses. resetarGlobais() puts them back to their start values (tests).

#include "db.h"

#include <QString>

// Database
inline plataforma::db::Conexao G_CONEXAO;     // the one shared connection
inline bool G_CONEXAO_ABERTA = false;         // did the last open succeed
inline QString G_SQL;                         // statement text being built
inline plataforma::Parametros G_SQL_VALORES;  // the values of the "?" that builders append to G_SQL
inline QString G_LINHA;                       // last line read from a connection file
inline QString G_BANCO_SERVIDOR;
inline QString G_BANCO_USUARIO;
inline QString G_BANCO_SENHA;
inline QString G_BANCO_NOME;
inline plataforma::db::Recordset G_CONSULTA;
inline plataforma::db::Recordset G_CONSULTA2;
inline plataforma::db::Recordset G_CONSULTA3;
inline plataforma::db::Recordset G_CONSULTA4;
inline plataforma::db::Recordset G_CONSULTA5;

// Session
inline QString G_CUS;            // logged-in user code
inline QString G_DATA_HOJE;      // "dd/mm/yyyy", set when the main window starts
inline QString G_DATA_HOJE_ISO;  // "yyyy-mm-dd"
inline QString G_OCIOSO;         // idle flag of the main window: "SIM", "NAO" or "NÃO"
inline QString G_CRS_EMPRESA;
inline QString G_EMPRESA;
inline QString G_MOEDA_PADRAO;
inline QString G_CFMP_PADRAO;  // the code that goes with the default currency (nothing sets it)
inline QString G_LETREIRO;
inline QString G_MENSAGEM_LETREIRO;

// Hand-over between screens
inline QString G_FORM_ATUAL;
inline QString G_CONTEXTO;
inline QString G_CONTEXTO_RECEBIDO;
inline QString G_PROCESSO;
inline QString G_PROCESSO_SALVO;
inline QString G_TOPICO_AJUDA;  // help topic a screen names before it opens the help dialog

// The authorisation of a superior: the dialog screen that asks for it, the level a step asks
// ("SUPERVISOR"; empty: any user of the module), and the answer ("S" authorised, "N" refused).
inline const QString FORM_AUTORIZACAO_PADRAO = QStringLiteral("SIS_FRMAUTORIZACAO");
inline QString G_FORM_AUTORIZACAO = FORM_AUTORIZACAO_PADRAO;
inline QString G_NIVEL_AUTORIZACAO;
inline QString G_AUTORIZADO;

// Checks and errors
inline QString G_VER;           // "VER" after a failed check
inline QString G_COD_ERRO;      // error code of the running procedure ("K-0461-00012")
inline QString G_PROCEDIMENTO;  // its name

// Work values
inline QString G_DIA;
inline QString G_ANO;
inline QString G_MES;          // month, two digits
inline QString G_MES_ANO;      // G_MES followed by G_ANO
inline QString G_MES_EXTENSO;  // the month's name
inline long long G_AUX_INTEIRO = 0;
inline long long G_QTDE_LINHAS = 0;  // rows a grid loader wrote (the payment grid counts its payments)
inline QString G_CLASSE_RS;          // class of the party shown last: "F", "J" or "0" (none)
inline QString G_CEP;                // the postal code of the delivery address shown last

// The technician bench
inline QString G_MODULO_FORM;            // module number of the screen last loaded ("11")
inline QString G_CODIGO_FORM;            // its form code ("88")
inline QString G_CTRLQ;                  // the quality-control switch as the status rule read it last
inline long long G_CONTADOR = 0;         // row index of the loops over a parts grid
inline long long G_DIAS_DECORRIDOS = 0;  // days since the entry of the order shown

void resetarGlobais();
