/*
 * Checks the quantity box of a parts screen, looks up products, currencies and sales, fills the
 * sales grid and writes the two part records. The lookups place their text in the shared G_SQL
 * immediately before the call that runs it, so nothing that also sets G_SQL may come between the
 * two. Both writers open a unit of work before the connection and commit as their last step, so an
 * exception on the way leaves nothing written. Refusals of typed text come before any of that
 * starts.
 */
#include "pecas_stec.h"

#include "nomes_pecas.h"

#include "service/comum/valores_gravacao.h"

#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/numeracao.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/regras.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/texto.h"

namespace service {

namespace {

// Caption, width and alignment of each column. The position is the link to CAMPOS_VENDAS: a column
// added or moved here needs the same change there.
const grade::Coluna COLUNAS_VENDAS[] = {
    {"PEDIDO", 1000, grade::CENTRO}, {"ITEM", 500, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},  {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},    {"GARANTIA", 1500, grade::CENTRO},
    {"STP", 1000, grade::CENTRO},    {"STATUS", 7000, grade::ESQUERDA},
};

// The names must be those the SELECT of the grid answers with, including its alias STP for the
// sale's NR_STP.
const grade::Campo CAMPOS_VENDAS[] = {
    {"OSVDA", grade::Forma::LIDO},        {"ITEM", grade::Forma::LIDO},   {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO}, {"QTDE", grade::Forma::LIDO},   {"GARANTIA", grade::Forma::LIDO},
    {"STP", grade::Forma::LIDO},          {"STATUS", grade::Forma::LIDO},
};

}  // namespace

std::optional<long long> QTDE_INTEIRA(const QString& texto)
{
    const std::optional<Decimal> q = plataforma::texto::lerNumero(texto);
    // A value equals its own rounding only when it has no fraction: 2.5 rounds to a whole number
    // and differs, so it is refused, while 2.0 passes as 2. The minimum is tested first, which
    // also drops 0 and negatives.
    if (!q || *q < Decimal(1) || q->arredondado(0) != *q) return std::nullopt;
    return plataforma::texto::inteiro(texto);
}

// This only words the refusal and does not judge the text itself, so call it once the quantity has
// been refused. A box with nothing but spaces counts as empty; any other text is quoted untrimmed.
QString MSG_QTDE_PECA(const QString& digitado, bool inteira)
{
    if (digitado.trimmed().isEmpty()) return QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO");
    return (inteira ? QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO "
                                     "DE 1 EM DIANTE")
                    : QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE: INFORME UM NUMERO MAIOR QUE ZERO"))
        .arg(digitado);
}

std::optional<long long> BUSCAR_PRODUTO_ESTOQUE_PARTN(const QString& PN_CLIENTE, const QString& PARTN)
{
    // Rows with a Null product are filtered out because ascending order puts Null first, and LIMIT
    // 1 would then answer it in place of a real product.
    G_SQL = QStringLiteral(
        "SELECT CODPROD FROM SIS_ESTOQUE_PARTN WHERE PN_CLIENTE = ? AND PARTN = ? "
        "AND CODPROD IS NOT NULL ORDER BY CODPROD LIMIT 1");
    const std::optional<Valor> v = services::interno::primeiroValor(MERIDANO, {PN_CLIENTE, PARTN});
    if (!v) return std::nullopt;
    return v->inteiro();
}

MoedaPeca MOEDA_VENDA_PECA(long long CODPROD)
{
    // The null-safe comparison gives 1 for a live row and 0 for every other, Null status included,
    // so a live row wins and a row that is not live still serves when it is the sole one.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT MOEDA_VDA, CFMVDA FROM SIS_PRODUTO_ESTOQUE_VALOR WHERE CODPROD = ? "
                       "ORDER BY SIT_REG <=> 'E' DESC LIMIT 1"),
        {CODPROD});
    // A row without currency answers both fields Null, so CFMVDA never reaches the caller without
    // the currency it belongs to.
    if (rs.eof() || rs["MOEDA_VDA"].ehNulo()) return {};
    return {rs["MOEDA_VDA"], rs["CFMVDA"]};
}

Decimal INDICE_MOEDA(const QString& NOME_MOEDA)
{
    G_SQL = QStringLiteral("SELECT INDICE FROM FIN_MOEDA WHERE NOME_MOEDA = ? LIMIT 1");
    const std::optional<Valor> v = services::interno::primeiroValor(MERIDANO, {NOME_MOEDA});
    if (!v || v->ehNulo()) return Decimal(1);
    // A rate whose text cannot be read as a number also falls back to 1, which leaves a multiplied
    // price unchanged.
    return plataforma::texto::lerNumero(v->texto()).value_or(Decimal(1));
}

std::optional<long long> VENDA_VIVA_OS(long long NR_OS)
{
    // Newest means the highest sale number; no date is consulted.
    G_SQL = QStringLiteral("SELECT OSVDA FROM OSVDA WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY OSVDA DESC LIMIT 1");
    const std::optional<Valor> v = services::interno::primeiroValor(MERIDANO, {NR_OS});
    if (!v) return std::nullopt;
    return v->inteiro();
}

void AJUSTAR_GRADE_VENDAS_STEC(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(std::size(COLUNAS_VENDAS)), false);
    grade::disporColunas(GRADE, COLUNAS_VENDAS, false);
    GRADE.setRow(0);
    GRADE.setCol(0);
}

// Only the sale's own status is filtered: its items are listed whatever their SIT_REG. The joins
// are all left joins, so a missing product, guarantee or status leaves its cell empty instead of
// dropping the line.
long long CARREGAR_GRADE_VENDAS_STEC(ModeloGrade& GRADE, long long NR_OS, std::optional<long long> OSVDA)
{
    AJUSTAR_GRADE_VENDAS_STEC(GRADE);
    plataforma::Parametros valores{NR_OS};
    // the parts request a sale came from is the sale's own, the same on each of its items
    G_SQL = QStringLiteral(
        "SELECT A.OSVDA, B.ITEM, P.CODIGO, P.NOME_PRODUTO, B.QTDE, G.GARANTIA, A.NR_STP AS STP, "
        "Z.STATUS FROM OSVDA A LEFT JOIN OSVDA_ARQPEDIDO B ON B.OSVDA = A.OSVDA "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUE E ON E.CODPROD = B.CODPROD "
        "LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA G ON G.CG = E.CG "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE A.NR_OS = ? AND A.SIT_REG = 'E'");
    // The condition and its value are appended together because the placeholders are bound by
    // position: the service order first, then the sale.
    if (OSVDA) {
        G_SQL += QStringLiteral(" AND A.OSVDA = ?");
        valores.push_back(*OSVDA);
    }
    // The item number sorts before the sale, so several sales interleave: item 1 of sale 10, item
    // 1 of sale 11, then item 2 of sale 10.
    G_SQL += QStringLiteral(" ORDER BY B.ITEM, A.OSVDA, B.IDpOSVDA");
    Recordset rs;
    {
        // The inner block releases the connection as soon as the rows are fetched; the grid is
        // filled from the recordset afterwards.
        core::ConexaoDoEscopo conexao(MERIDANO);
        rs = G_CONEXAO.consultar(G_SQL, valores);
    }
    long long linhas = 0;
    for (; !rs.eof(); rs.moveNext(), ++linhas) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_VENDAS);
    }
    return linhas;
}

void GRAVAR_OS_ORCA_RELPECA(const PecaOrcamento& peca)
{
    // the quantity typed: a text that is no number is refused before a write, never read as its
    // leading digits; a number counts by its whole part as it always did
    if (!plataforma::regras::vazioOuNumero(peca.QTDE)) throw plataforma::regras::ValorRecusado(peca.QTDE);
    const Decimal qtde = plataforma::texto::numeroInicial(peca.QTDE);
    // The lock, the lookup and the write share this unit of work, so two workstations adding the
    // same part take turns instead of both finding no row.
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the part's live row of the budget: one closed before stays as it closed (the part certified
    // first: a part new to the budget has no row to lock)
    core::CERTIFICAR_LINHA(QStringLiteral("OS_ORCA_ARQRELPECA"), {peca.NR_OS, peca.CODIGO});
    G_SQL = QStringLiteral(
        "SELECT QTDE FROM OS_ORCA_ARQRELPECA WHERE CODIGO = ? AND NR_OS = ? AND SIT_REG = 'E' LIMIT 1 FOR UPDATE");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {peca.CODIGO, peca.NR_OS});
    if (rs.eof()) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        const Valor quantidade = peca.QTDE.isEmpty() ? Valor() : Valor(qtde);
        // A Null price leaves the total Null rather than zero; 3 units at 10.50 store 31.50.
        const Valor total = peca.vAQCPRA.ehNulo() ? Valor() : Valor(qtde * peca.vAQCPRA.decimal());
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ORCA_ARQRELPECA (ITEM, NR_OS, TC, CODIGO, QTDE, vUNITARIO, vTOTAL, "
            "SIT_REG, REGISTRO, DIR) VALUES (?, ?, 'E', ?, ?, ?, ?, 'E', 'ACESSO ESTOQUE', ?)");
        G_CONEXAO.executar(G_SQL, {peca.ITEM, peca.NR_OS, peca.CODIGO, quantidade, peca.vAQCPRA, total,
                                   momento.dataTexto() + QStringLiteral("-") + momento.horaTexto()});
    } else {
        // the first row found takes the quantity; its values stay those of its first addition
        G_SQL = QStringLiteral(
            "UPDATE OS_ORCA_ARQRELPECA SET QTDE = COALESCE(QTDE, 0) + ? WHERE CODIGO = ? AND "
            "NR_OS = ? AND SIT_REG = 'E' LIMIT 1");
        // The insert above stores a Null quantity for an empty box, and Null plus a number stays
        // Null; COALESCE makes such a row count from 0, so adding 2 gives 2.
        G_CONEXAO.executar(G_SQL, {qtde, peca.CODIGO, peca.NR_OS});
    }
    unidade.commit();
}

long long GRAVAR_OSVDA_ARQPEDIDO(const ItemVendaOs& item)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The number is taken inside the same unit of work as the insert, so the item is stored before
    // another writer can be given the same number.
    const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("OSVDA"), item.OSVDA, 0);
    G_SQL = QStringLiteral(
        "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, vCPECA, SPS, "
        "SIT_REG) VALUES (?, ?, ?, ?, 0, ?, ?, ?, 'E')");
    // The quantity is bound twice on purpose: QTD_SPE starts equal to QTDE, while QTD_DEV starts
    // at 0.
    G_CONEXAO.executar(G_SQL, {item.OSVDA, numero, item.CODPROD, item.QTDE, item.QTDE, item.vCPECA, item.SPS});
    // The key belongs to the last insert of this connection, so it has to be read before another
    // statement runs on it.
    const long long chave = G_CONEXAO.ultimoIdInserido();
    unidade.commit();
    return chave;
}

}  // namespace service
