#include "imprcorreio.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"

namespace desk {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

const char* const COLUNAS = "NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, CF, TEXTO, "
                            "NOME_USUARIO";

}  // namespace

void GRAVAR_IMPRCORREIO(const QString& COMPUTADOR, const std::vector<LinhaImprCorreio>& linhas)
{
    if (COMPUTADOR.trimmed().isEmpty())
        throw plataforma::ErroExecucao(5, QStringLiteral("the print table needs the workstation's name"));
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("DELETE FROM IMPRCORREIO WHERE COMPUTADOR = ?");
    G_CONEXAO.executar(G_SQL, {COMPUTADOR});
    G_SQL = QStringLiteral("INSERT INTO IMPRCORREIO (") + QString::fromLatin1(COLUNAS) +
            QStringLiteral(", COMPUTADOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const LinhaImprCorreio& l : linhas)
        G_CONEXAO.executar(G_SQL, {l.NR_MSG, l.STATUS, l.NOME_EMITENTE, l.DT_EM, l.HORA, l.ASSUNTO, l.SIT_SERV,
                                   l.NOME_REDATOR, l.CF, l.TEXTO, l.NOME_USUARIO, COMPUTADOR});
    unidade.commit();
}

std::vector<LinhaImprCorreio> LER_IMPRCORREIO(const QString& COMPUTADOR)
{
    std::vector<LinhaImprCorreio> r;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the table has no key: the rows come back in the order they were written
    G_SQL = QStringLiteral("SELECT ") + QString::fromLatin1(COLUNAS) +
            QStringLiteral(" FROM IMPRCORREIO WHERE COMPUTADOR = ?");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {COMPUTADOR}); !rs.eof(); rs.moveNext())
        r.push_back({rs["NR_MSG"], rs["STATUS"], rs["NOME_EMITENTE"], rs["DT_EM"], rs["HORA"], rs["ASSUNTO"],
                     rs["SIT_SERV"], rs["NOME_REDATOR"], rs["CF"], rs["TEXTO"], rs["NOME_USUARIO"]});
    return r;
}

}  // namespace desk
