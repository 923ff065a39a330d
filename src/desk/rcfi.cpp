#include "rcfi.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;

namespace desk {

QStringList BUSCAR_ASSUNTOS_MODULO(long long CMS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_DOC"));
    G_SQL = "SELECT A.ASSUNTO FROM meridano_doc_ast A INNER JOIN meridano18_modulo_ast M ON M.AST = A.AST "
            "WHERE A.SIT_REG = 'E' AND M.CMS = ? ORDER BY A.ASSUNTO";
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, {CMS});
    QStringList assuntos;
    for (; !rs.eof(); rs.moveNext())
        if (!rs.campo("ASSUNTO").ehNulo()) assuntos << rs.campo("ASSUNTO").texto();
    return assuntos;
}

long long GRAVAR_RCFI_LOG(const RcfiLog& rcfi)
{
    const QDateTime agora = sistema::agora();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = "INSERT INTO MERIDANO_RCFI (IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, "
            "SPS, SIT_REG) VALUES (4, ?, ?, ?, ?, 'LOG ABERTO', ?, ?, ?, ?, 970, 'E')";
    G_CONEXAO.executar(G_SQL, {Valor(rcfi.CMS).inteiro(), Valor(rcfi.CFS).inteiro(), plataforma::regras::codigoOuNulo(rcfi.PSE), rcfi.PRI,
                               plataforma::regras::textoOuNulo(rcfi.DETALHE), plataforma::regras::codigoOuNulo(rcfi.CUS),
                               agora.date(), agora.time()});
    return G_CONEXAO.ultimoIdInserido();
}

}  // namespace desk
