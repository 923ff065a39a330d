#include "registros_comum.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "services/consultas_gerais.h"
#include "services/portoes.h"

#include "platform/globais.h"
#include "platform/regras.h"


namespace service::registros {

using plataforma::Parametros;
using plataforma::Valor;

bool em(const QString& t, std::initializer_list<long long> lista)
{
    const auto v = plataforma::regras::inteiro(t);
    if (!v) return false;
    for (long long n : lista)
        if (*v == n) return true;
    return false;
}

void travarOs(const Valor& nrOs)
{
    G_SQL = QStringLiteral("SELECT NR_OS FROM OS WHERE NR_OS = ? FOR UPDATE");
    G_CONEXAO.consultar(G_SQL, {nrOs});
    // read only, to guard what the writer then inserts: certified as a write
    core::CERTIFICAR_LINHA(QStringLiteral("OS"), {nrOs});
}

bool existeComTrava(const char* tabela, const Valor& nrOs, bool soVivas)
{
    travarOs(nrOs);
    const QString t = QLatin1String(tabela);
    const QString vivas = soVivas ? QStringLiteral(" AND SIT_REG = 'E'") : QString();
    G_SQL = t == QLatin1String("FLUXO_TRABALHO")
                ? QStringLiteral("SELECT 1 FROM FLUXO_TRABALHO WHERE NR_CTRL = ? AND CTRL = 'OS'%1 LIMIT 1").arg(vivas)
                : QStringLiteral("SELECT 1 FROM %1 WHERE NR_OS = ?%2 LIMIT 1").arg(t, vivas);
    return !G_CONEXAO.consultar(G_SQL, {nrOs}).eof();
}

void Atribuicoes::atualizar(const char* tabela, const char* condicao, const Valor& chave) const
{
    G_SQL = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(QLatin1String(tabela), colunas.join(QStringLiteral(", ")), QLatin1String(condicao));
    Parametros todos = valores;
    todos.push_back(chave);
    G_CONEXAO.executar(G_SQL, todos);
}

QString mensagemOsGravada(const QString& NR_OS, const char* feito, const QString& SPS_NOVO, const QString& SPS_ANTERIOR)
{
    const QString sps = SPS_NOVO.isEmpty() ? SPS_ANTERIOR : SPS_NOVO;
    const auto codigo = plataforma::regras::inteiro(sps);
    const QString texto = codigo ? services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), *codigo) : QString();
    return QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 %2 COM SUCESSO - STATUS >> %3-%4")
        .arg(NR_OS, QString::fromUtf8(feito), sps, texto);
}

}  // namespace service::registros
