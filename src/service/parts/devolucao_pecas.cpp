#include "devolucao_pecas.h"

#include "nomes_pecas.h"

#include "service/codigos.h"

#include "documentos_pecas.h"
#include "service/comum/valores_gravacao.h"

#include "services/grades.h"
#include "services/meridano.h"
#include "services/numeracao.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/passo_codigo.h"

#include <array>
#include <vector>

namespace service {

using gravacao::agora;
using gravacao::hoje;
using gravacao::texto;
using gravacao::usuario;

namespace {

// The sale items of the service orders may return what was issued and not yet returned (the bench
// writes their written-off quantity as 0); a request item its balance.
constexpr ProcessoDevolucao PROCESSOS[] = {
    {PSE_DEVOLUCAO_VENDA_OS, "OSVDA_ARQPEDIDO", "IDpOSVDA", "OSVDA", "OSVDA", 131, 9, "A.QTDE - IFNULL(A.QTD_DEV, 0)"},
    {1571, "OSVDA_STP_ARQPEDIDO", "IDpSTP", "OSVDA_STP", "NR_STP", 112, 10, "A.QTD_SALDO"},
};

const ProcessoDevolucao* processoDaChave(const QString& chave)
{
    for (const ProcessoDevolucao& p : PROCESSOS)
        if (chave == QLatin1String(p.chave)) return &p;
    return nullptr;
}

QString nome(const char* n)
{
    return plataforma::db::identificador(QString::fromLatin1(n));
}

// The origin item's returned quantity moved by QTDE (Null as 0) and its status moved from `de` to
// `para`, only while it is live at `de`; whether it was. A failure is reported under the move's own
// code, on a return and on an abort alike.
bool moverItemOrigem(const ProcessoDevolucao& p, const Valor& chave, const Decimal& qtde, long long de, long long para)
{
    return plataforma::passoComCodigo("K-0375-00028", "ATUALIZAR_PEDIDO_DEVOLUCAO", [&] {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
                    "UPDATE %1 SET QTD_DEV = IFNULL(QTD_DEV, 0) + ?, SPS = ?, SIT_REG = 'E' "
                    "WHERE %2 = ? AND SIT_REG = 'E' AND SPS = ?")
                    .arg(nome(p.tabela), nome(p.chave));
        return G_CONEXAO.executar(G_SQL, {qtde, para, chave, de}) > 0;
    });
}

constexpr std::array<grade::Coluna, 7> COLUNAS_ITENS{{
    {"IDpDEV", 1000, grade::CENTRO},
    {"ITEM", 500, grade::CENTRO},
    {"CODPROD", 900, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"STATUS", 7000, grade::ESQUERDA},
}};

constexpr std::array<grade::Campo, 7> CAMPOS_ITENS{{
    {"IDpDEV", grade::Forma::LIDO},
    {"ITEM", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},
    {"STATUS", grade::Forma::LIDO},
}};

}  // namespace

const ProcessoDevolucao* PROCESSO_DEVOLUCAO(long long PSE)
{
    for (const ProcessoDevolucao& p : PROCESSOS)
        if (p.PSE == PSE) return &p;
    return nullptr;
}

bool HA_ITENS_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CUS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
                "SELECT A.SPS FROM %1 A INNER JOIN %2 H ON H.%3 = A.%3 "
                "WHERE A.SIT_REG = 'E' AND A.SPS = ? AND H.CUS = ? LIMIT 1")
                .arg(nome(p.tabela), nome(p.documento), nome(p.numero));
    return !G_CONEXAO.consultar(G_SQL, {p.SPS_ABERTO, CUS}).eof();
}

std::optional<ItemDevolucao> ITEM_PARA_DEVOLUCAO(const ProcessoDevolucao& p, long long CHAVE)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CODPROD, P.CODIGO, P.NOME_PRODUTO, %1 AS BASE FROM %2 A "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD WHERE A.SIT_REG = 'E' AND A.%3 = ?")
            .arg(QLatin1String(p.base), nome(p.tabela), nome(p.chave)),
        {CHAVE});
    if (rs.eof()) return std::nullopt;
    ItemDevolucao i{rs["CODPROD"].texto(), rs["CODIGO"].texto(), rs["NOME_PRODUTO"].texto(), std::nullopt};
    if (!rs["BASE"].ehNulo()) i.BASE = rs["BASE"].decimal();
    return i;
}

std::optional<CabecalhoDevolucao> CABECALHO_DEVOLUCAO(long long NR_DEV)
{
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT D.DT_EM, D.HR_EM, U.NOME FROM ESTOQUE_DEV D "
                                                   "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = D.CUS WHERE D.NR_DEV = ?"),
                                    {NR_DEV});
    if (rs.eof()) return std::nullopt;
    using services::grade::Forma;
    return CabecalhoDevolucao{rs["NOME"].texto(), services::grade::texto(rs["DT_EM"], Forma::DATA),
                              services::grade::texto(rs["HR_EM"], Forma::HORA)};
}

long long GRAVAR_ESTOQUE_DEV(long long cVDA, const QString& OBSERVACAO)
{
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO ESTOQUE_DEV (cVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
        {cVDA, texto(OBSERVACAO), usuario(), hoje(), agora(), STATUS_DEVOLVIDO});
}

bool DEVOLVER_ITEM(const ProcessoDevolucao& p, long long NR_DEV, long long CHAVE, const Valor& CODPROD,
                   const Decimal& QTDE, long long* IDpDEV)
{
    UnidadeTrabalho unidade;
    if (!moverItemOrigem(p, CHAVE, QTDE, p.SPS_ABERTO, STATUS_DEVOLVIDO)) return false;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const long long item = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("DPST"), NR_DEV, 0);
    G_SQL = QStringLiteral(
        "INSERT INTO ESTOQUE_DEV_ARQPEDIDO (NR_DEV, ITEM, CTRL, NR_CTRL, CODPROD, QTDE, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {NR_DEV, item, QString::fromLatin1(p.chave), CHAVE, CODPROD, QTDE, STATUS_DEVOLVIDO});
    const long long chave = G_CONEXAO.ultimoIdInserido();
    unidade.commit();
    if (IDpDEV) *IDpDEV = chave;
    return true;
}

long long CONCLUIR_DEVOLUCAO(long long NR_DEV)
{
    UnidadeTrabalho unidade;
    const long long IDestq = GRAVAR_MOVIMENTO_TECNICO(QStringLiteral("DEV"), usuario(), NR_DEV, STATUS_DEVOLVIDO);
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("UPDATE ESTOQUE_DEV SET IDestq = ? WHERE NR_DEV = ?");
    G_CONEXAO.executar(G_SQL, {IDestq, NR_DEV});
    unidade.commit();
    return IDestq;
}

std::optional<long long> ABORTAR_DEVOLUCAO(long long NR_DEV)
{
    struct Item {
        Valor CTRL, NR_CTRL, QTDE;
    };
    UnidadeTrabalho unidade;
    std::vector<Item> itens;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
            "UPDATE ESTOQUE_DEV SET SIT_REG = 'X' WHERE NR_DEV = ? AND SIT_REG = 'E' AND IDestq IS NULL");
        if (G_CONEXAO.executar(G_SQL, {NR_DEV}) == 0) return std::nullopt;
        G_SQL = QStringLiteral(
            "SELECT CTRL, NR_CTRL, QTDE FROM ESTOQUE_DEV_ARQPEDIDO WHERE NR_DEV = ? AND SIT_REG = 'E' "
            "ORDER BY ITEM");
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_DEV}); !rs.eof(); rs.moveNext())
            itens.push_back({rs["CTRL"], rs["NR_CTRL"], rs["QTDE"]});
        G_SQL = QStringLiteral("UPDATE ESTOQUE_DEV_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_DEV = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {NR_DEV});
    }
    for (const Item& item : itens) {
        if (const ProcessoDevolucao* p = processoDaChave(item.CTRL.texto()))
            moverItemOrigem(*p, item.NR_CTRL, -(item.QTDE.ehNulo() ? Decimal() : item.QTDE.decimal()), STATUS_DEVOLVIDO,
                            p->SPS_ABERTO);
    }
    unidade.commit();
    return static_cast<long long>(itens.size());
}

namespace {

// A status with its text, as the messages name it.
QString status(long long SPS)
{
    const QString codigo = QString::number(SPS);
    return codigo + QLatin1Char(' ') +
           core::BUSCAR_TEXTO_POR_CODIGO(codigo, QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                                         QStringLiteral("STATUS"));
}

}  // namespace

QString MSG_DEVOLUCAO_CONCLUIDA(long long NR_DEV, long long IDestq)
{
    return QStringLiteral("DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO ESTOQUE CENTRAL NR >> %2 - STATUS %3")
        .arg(NR_DEV)
        .arg(IDestq)
        .arg(status(STATUS_DEVOLVIDO));
}

QString MSG_DEVOLUCAO_ABORTADA(long long NR_DEV, long long itens, const ProcessoDevolucao& p)
{
    const QString abortada = QStringLiteral("DEVOLUÇÃO NR >> %1 ABORTADA").arg(NR_DEV);
    if (itens == 0) return abortada;
    return abortada + QStringLiteral(" - AS PEÇAS VOLTARAM AO STATUS %1").arg(status(p.SPS_ABERTO));
}

void AJUSTAR_GRADE_ITENS_DEVOLUCAO(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_ITENS.size()));
    grade::disporColunas(GRADE, COLUNAS_ITENS, false);
    GRADE.setCol(0);
}

TotaisPedidoOs CARREGAR_GRADE_ITENS_DEVOLUCAO(ModeloGrade& GRADE, long long NR_DEV)
{
    AJUSTAR_GRADE_ITENS_DEVOLUCAO(GRADE);
    TotaisPedidoOs totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT B.IDpDEV, B.ITEM, B.CODPROD, P.CODIGO, P.NOME_PRODUTO, B.QTDE, Z.STATUS FROM ESTOQUE_DEV A "
        "LEFT JOIN ESTOQUE_DEV_ARQPEDIDO B ON B.NR_DEV = A.NR_DEV "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.NR_DEV = ? ORDER BY B.ITEM");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_DEV}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_ITENS);
        ++totais.linhas;
        if (!rs["QTDE"].ehNulo()) totais.quantidade += rs["QTDE"].decimal();
    }
    return totais;
}

}  // namespace service
