/*
 * Puts the shared globals back to empty texts, zeros, false and default-constructed database
 * objects, so one test does not see what another left. A global added to the header needs a line
 * here too, or its value outlives the reset.
 */
#include "globais.h"

void resetarGlobais()
{
    G_CONEXAO = {};
    G_CONEXAO_ABERTA = false;
    G_SQL.clear();
    G_SQL_VALORES.clear();
    G_LINHA.clear();
    G_BANCO_SERVIDOR.clear();
    G_BANCO_USUARIO.clear();
    G_BANCO_SENHA.clear();
    G_BANCO_NOME.clear();
    G_CONSULTA = G_CONSULTA2 = G_CONSULTA3 = G_CONSULTA4 = G_CONSULTA5 = {};
    G_CUS.clear();
    G_DATA_HOJE.clear();
    G_DATA_HOJE_ISO.clear();
    G_OCIOSO.clear();
    G_CRS_EMPRESA.clear();
    G_EMPRESA.clear();
    G_MOEDA_PADRAO.clear();
    G_CFMP_PADRAO.clear();
    G_LETREIRO.clear();
    G_MENSAGEM_LETREIRO.clear();
    G_FORM_ATUAL.clear();
    G_CONTEXTO.clear();
    G_CONTEXTO_RECEBIDO.clear();
    G_PROCESSO.clear();
    G_PROCESSO_SALVO.clear();
    G_TOPICO_AJUDA.clear();
    G_VER.clear();
    // The one text whose start value is not empty: the dialog screen goes back to its default
    // name.
    G_FORM_AUTORIZACAO = FORM_AUTORIZACAO_PADRAO;
    G_NIVEL_AUTORIZACAO.clear();
    G_AUTORIZADO.clear();
    G_COD_ERRO.clear();
    G_PROCEDIMENTO.clear();
    G_DIA.clear();
    G_ANO.clear();
    G_MES.clear();
    G_MES_ANO.clear();
    G_MES_EXTENSO.clear();
    G_AUX_INTEIRO = 0;
    G_QTDE_LINHAS = 0;
    G_MODULO_FORM.clear();
    G_CODIGO_FORM.clear();
    G_CTRLQ.clear();
    G_CONTADOR = 0;
    G_CEP.clear();
    G_DIAS_DECORRIDOS = 0;
    G_CLASSE_RS.clear();
}
