/*
 * Copies the installation's active row into a plain struct, after the shared connection has been
 * released.
 */
#include "instalacao.h"

#include "conexao.h"
#include "platform/globais.h"

namespace core {

DadosInstalacao LER_DADOS_INSTALACAO()
{
    plataforma::db::Recordset rs;
    {
        ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
        G_SQL = "SELECT * FROM meridano18_instalacao WHERE SIT_REG = 'E'";
        rs = G_CONEXAO.consultar(G_SQL);
    }
    DadosInstalacao d;
    if (rs.eof()) return d;
    // A Null cRSS keeps the default "0"; the other fields take whatever the row gives, so their
    // defaults hold only without a row.
    if (!rs.campo("cRSS").ehNulo()) d.cRSS = rs.campo("cRSS").texto();
    d.EMPRESA = rs.campo("EMPRESA").texto();
    d.CODEMPRESA = rs.campo("CODEMPRESA").texto();
    d.CRS_EMPRESA = rs.campo("CRS_EMPRESA").texto();
    d.MOEDA_PADRAO = rs.campo("MOEDA_PADRAO").texto();
    d.LETREIRO = rs.campo("LETREIRO").texto();
    d.MENSAGEM_LETREIRO = rs.campo("MENSAGEM_LETREIRO").texto();
    return d;
}

}  // namespace core
