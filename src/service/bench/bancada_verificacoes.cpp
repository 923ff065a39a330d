/*
 * Answers the bench's questions to the database with short parameterised queries. A check that
 * fails goes through recusar, which shows the numbered message and yields false; a lookup that
 * finds no row returns nullopt and shows nothing. The checks put their SQL in the global G_SQL and
 * run it on the global G_CONEXAO while a ConexaoDoEscopo is alive, whereas the two single-row
 * lookups go through consultarMeridano. Codes pass through chaveDeBusca before they are bound;
 * names are bound as they come.
 */
#include "bancada_verificacoes.h"

#include "services/interno.h"
#include "services/meridano.h"
#include "services/protocolo_rmr.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

namespace service {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;
namespace ui = plataforma::ui;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

QString tituloErro(const char* numero)
{
    return QStringLiteral("Erro de Validação - Anote o Erro .: ") + QLatin1String(numero);
}

bool recusar(const char* numero, const QString& texto)
{
    // The false it returns lets a caller show the message and set its answer in one expression.
    ui::mensagem(texto, ui::INFORMACAO, tituloErro(numero));
    return false;
}

}  // namespace

ResultadoOrdemProducao VERIFICAR_ORDEM_PRODUCAO_REPARO(const EntradaOrdemProducao& e)
{
    ResultadoOrdemProducao r;
    if (!(e.STS == plataforma::SituacaoServico{1})) return r;
    // Read before the other gates, so cNOP_ENTRADA is filled for a situation 1 even when the unit
    // passes without further checks; for another situation it stays empty.
    r.cNOP_ENTRADA = services::BUSCAR_NATUREZA_OPERACAO_RMR(e.RMR);
    if (*r.cNOP_ENTRADA == QLatin1String("3")) return r;
    if (e.IDtOpFiscal != QLatin1String("3") && e.IDtOpFiscal != QLatin1String("4")) return r;
    // Leaving here means the unit passes, as passa starts true. Type "3" with account 20 stops at
    // this line and passes; type "3" with account 19 and a product goes on to the queries.
    if (e.CODPROD.isEmpty() || !(e.CCSP == plataforma::Conta{19})) return r;

    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        QStringLiteral("SELECT NR_OP FROM ind_op_arq_reparo WHERE SIT_REG = 'E' AND RMR = ? AND CODPROD = ? LIMIT 1");
    const Recordset op = G_CONEXAO.consultar(
        G_SQL, {plataforma::regras::chaveDeBusca(e.RMR), plataforma::regras::chaveDeBusca(e.CODPROD)});
    // A row whose NR_OP is Null counts as no production order and is refused like a missing row.
    if (op.eof() || op["NR_OP"].ehNulo()) {
        r.passa = recusar("110", QStringLiteral("Não Foi Localizado a Ordem de Produção (OP) ,Por Favor Informe ao "
                                                "Supervisor Tecnico "));
        return r;
    }
    G_SQL = QStringLiteral("SELECT TMPO FROM sis_produto_fichareparo WHERE SIT_REG = 'E' AND CODPROD = ? LIMIT 1");
    const Recordset ficha = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(e.CODPROD_FICHA)});
    if (ficha.eof()) {
        r.passa =
            recusar("118", QStringLiteral("Não Foi Localizado a Ficha de Reparo ,Por Favor Solicite ao Supervisor "
                                          "Técnico o Cadastro da Ficha de Reparo para Prosseguir com o Faturamento "));
        return r;
    }
    // Reached only with both the production order and the sheet found, so the technician reads one
    // message at a time: 110 first, then 118, then 108.
    if (ficha["TMPO"].texto() == QLatin1String("S")) {
        G_SQL = QStringLiteral("SELECT OSVDA FROM OSVDA WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1");
        if (G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(e.NR_OS)}).eof())
            r.passa =
                recusar("108", QStringLiteral("Não Foi Localizado o Pedido de Venda OSVDA ,Partnumber Com Troca "
                                              "Obrigatoria ,Não Tem  Pedido de Insumo Obrigatorio,Realize o Pedido "
                                              "do Item Para Poder encerrar Esta OS"));
    }
    return r;
}

bool VERIFICAR_OIP_DUPLICADA(const QString& NR_OS, const QString& CODPROD_OIP)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The links are not filtered on SIT_REG, only sorted by it: <=> gives 1 or 0 even for Null, so
    // a live link comes first. With links to 10 (not live) and 12 (live), the message names 12.
    G_SQL = QStringLiteral(
        "SELECT A1.NR_OS, A1.CTRL_INTERNO, A1.CODPROD FROM OS_REL_OIP A INNER JOIN OS A1 ON A1.NR_OS = A.NR_OIP "
        "LEFT JOIN SIS_PRODUTO B ON B.CODPROD = A1.CODPROD "
        "WHERE A.NR_OS = ? AND A1.CODPROD = ? ORDER BY A.SIT_REG <=> 'E' DESC, A.NR_OIP LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(
        G_SQL, {plataforma::regras::chaveDeBusca(NR_OS), plataforma::regras::chaveDeBusca(CODPROD_OIP)});
    if (rs.eof()) return true;
    return recusar("206", QStringLiteral("Ja Existe Uma Ordem de Serviço OS>>") + rs["NR_OS"].texto() +
                              QStringLiteral(" CTRLINTERNO ->") + rs["CTRL_INTERNO"].texto() +
                              QStringLiteral(" Aberta ,Por Favor Verifique  !"));
}

void CARREGAR_COMBO_PRODUTO_OIP(ui::Combo& COMBO, const QString& CODPROD)
{
    services::interno::preencherCombo(
        COMBO, MERIDANO,
        QStringLiteral(
            "SELECT B.NOME_PRODUTO, A.CPROD_OIP FROM SIS_PRODUTO_SERVICO_OIP A "
            "LEFT JOIN SIS_PRODUTO B ON B.CODPROD = A.CPROD_OIP WHERE A.CODPROD = ? ORDER BY B.NOME_PRODUTO"),
        {plataforma::regras::chaveDeBusca(CODPROD)}, services::interno::Vazio::Calado);
}

std::optional<SituacaoServico> BUSCAR_SITUACAO_SERVICO(const QString& NOME_STS, const QString& CCSP)
{
    // COALESCE makes a status row with a Null SIT_REG count as live.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT STS, SPR FROM OSZTR_STS WHERE NOME_STS = ? AND CCSP = ? AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1"),
        {NOME_STS, plataforma::regras::chaveDeBusca(CCSP)});
    if (rs.eof()) return std::nullopt;
    return SituacaoServico{rs["STS"], rs["SPR"]};
}

std::optional<ProdutoOip> BUSCAR_PRODUTO_OIP(const QString& NOME)
{
    // The LEFT JOIN keeps a product that has no customer part number; its PN_CLIENTE is then Null,
    // and the product is still found.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NOME_PRODUTO, A.CODPROD, C.PN_CLIENTE FROM SIS_PRODUTO A "
                       "LEFT JOIN sis_produto_pncliente C ON C.CODPROD = A.CODPROD "
                       "WHERE A.SIT_REG = 'E' AND A.NOME_PRODUTO = ? ORDER BY A.CODPROD, C.cPNCLIENTE LIMIT 1"),
        {NOME});
    if (rs.eof()) return std::nullopt;
    return ProdutoOip{rs["CODPROD"], rs["PN_CLIENTE"]};
}

}  // namespace service
