#include "registros_comum.h"

#include "core/conexao.h"
#include "services/consultas_gerais.h"
#include "services/portoes.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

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

void GRAVAR_OS_DISPONIVEL(const DisponivelOs& d)
{
    using namespace gravacao;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const Valor nrOs = codigo(d.NR_OS);
    travarOs(nrOs);
    G_SQL = QStringLiteral("SELECT 1 FROM OS_DISPONIVEL WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1");
    if (!G_CONEXAO.consultar(G_SQL, {nrOs}).eof()) return;
    const bool devolve = d.DM == QLatin1String("R");
    const bool pps = d.SIT_ITEM == QLatin1String("OK") ||
                     (d.SIT_ITEM == QLatin1String("DIVERGENTE") && d.StDev == QLatin1String("7"));
    const QDate nota = QDate::fromString(d.DT_NFE, QStringLiteral("dd/MM/yyyy"));
    G_SQL = QStringLiteral(
        "INSERT INTO OS_DISPONIVEL (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, OCC, CS, CCSP, CODPROD, PN_CLIENTE, "
        "QTDE, CTRL_INTERNO, SERIE_PECA, IBM_52S, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, "
        "SEXP, OS_AS, SIT_FAT, PPS, PSE, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, 1, ?, ?, NULL, ?, ?, "
        "'E', ?, ?, ?, ?, 'S', 'N', 'S', 'E', ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {nrOs,
                               codigo(d.RMR),
                               codigo(d.NR_NFE),
                               nota.isValid() ? Valor(nota.toString(QStringLiteral("yyyy-MM-dd"))) : Valor(),
                               codigo(d.IDtRS),
                               codigo(d.CRS),
                               codigo(d.CMZ),
                               codigo(d.CS),
                               codigo(d.CCSP),
                               codigo(d.CODPROD),
                               texto(d.PN_CLIENTE),
                               texto(d.CTRL_INTERNO),
                               texto(d.SERIE),
                               hoje(),
                               agora(),
                               codigo(d.SITOS),
                               texto(d.DM),
                               texto(d.SIT_ITEM),
                               em(d.CCSP, {15}) ? QStringLiteral("S") : QStringLiteral("N"),
                               devolve ? nrOs : Valor(),
                               devolve ? QStringLiteral("R") : QStringLiteral("E"),
                               pps ? QStringLiteral("S") : QStringLiteral("N"),
                               codigo(d.PSE)});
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
