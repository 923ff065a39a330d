/*
 * Records parts a technician holds as written off against the parts sale of a service order, and
 * supplies the lookups before it and the message after it. ITEM_STP_DESCARTE reads the request
 * item without a lock, so GRAVAR_DESCARTE reads it again under one before it writes. The key
 * GRAVAR_DESCARTE hands back is what DESCREVER_DESCARTE needs, so the message comes after the
 * commit. Statements travel in the shared G_SQL, which the next query overwrites.
 */
#include "acesso_descarte.h"

#include "documentos_pecas.h"
#include "documentos_pecas_leitura.h"

#include "service/codigos.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/texto.h"
#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/meridano.h"
#include "services/interno.h"
#include "services/numeracao.h"

namespace service {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");
}  // namespace

std::optional<long long> VENDA_PECAS_OS(long long NR_OS)
{
    // primeiroValor gets just the connection and the parameters; the statement reaches it through
    // G_SQL, so nothing may set G_SQL between these two statements.
    G_SQL = QStringLiteral("SELECT OSVDA FROM OSVDA WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY OSVDA DESC LIMIT 1");
    const std::optional<Valor> venda = services::interno::primeiroValor(MERIDANO, {NR_OS});
    if (!venda) return std::nullopt;
    return venda->inteiro();
}

// COUNT(*) yields a row even when nothing matches, so N is read without an eof test and a sale
// with no live item answers 0.
long long ITENS_VIVOS_DA_VENDA(long long OSVDA)
{
    return services::consultarMeridano(
               QStringLiteral("SELECT COUNT(*) AS N FROM OSVDA_ARQPEDIDO WHERE OSVDA = ? AND SIT_REG = 'E'"), {OSVDA})
        ["N"]
            .inteiro();
}

std::optional<ItemStpDescarte> ITEM_STP_DESCARTE(long long IDpSTP)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL =
        QStringLiteral("SELECT NR_STP, CODPROD, QTD_SALDO FROM OSVDA_STP_ARQPEDIDO WHERE IDpSTP = ? AND SIT_REG = 'E'");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {IDpSTP});
    if (rs.eof()) return std::nullopt;
    ItemStpDescarte i;
    i.NR_STP = rs["NR_STP"].texto();
    if (!rs["CODPROD"].ehNulo()) i.CODPROD = rs["CODPROD"].texto();
    // A Null balance stays empty here so the window can tell it from zero, while GRAVAR_DESCARTE
    // replaces it with a default Decimal for its comparison.
    if (!rs["QTD_SALDO"].ehNulo()) i.QTD_SALDO = rs["QTD_SALDO"].decimal();
    return i;
}

ResultadoDescarte GRAVAR_DESCARTE(const Descarte& d, long long* IDpOSVDA, QString* recusa)
{
    // Declared outside the connection block so that it also spans the stock movement and the
    // closings; a return before commit() leaves the write-off uncommitted.
    plataforma::db::UnidadeTrabalho unidade;
    // Kept outside the block because the part and the request number are still read from it after
    // the connection scope has ended.
    Recordset item;
    long long chave = 0;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // FOR UPDATE holds the row until the transaction ends, so two write-offs of one item
        // cannot both pass the balance test on the same balance.
        G_SQL = QStringLiteral(
            "SELECT NR_STP, CODPROD, QTD_SALDO, SPS FROM OSVDA_STP_ARQPEDIDO "
            "WHERE IDpSTP = ? AND SIT_REG = 'E' FOR UPDATE");
        item = G_CONEXAO.consultar(G_SQL, {d.IDpSTP});
        const DestinoItemPecas destino = DESTINO_DO_ITEM_STP(PSE_ACESSO_DESCARTE.valor(), item, d.QTDE);
        if (!destino.recusa.isEmpty()) {
            if (recusa) *recusa = destino.recusa;
            return ResultadoDescarte::RECUSADO;
        }
        // what the technician still holds of the item, as it stands now
        const plataforma::Decimal saldo = item["QTD_SALDO"].ehNulo() ? plataforma::Decimal() : item["QTD_SALDO"].decimal();
        // An equal balance passes: with 3 held, a quantity of 3 goes on and 4 answers SEM_SALDO.
        if (saldo < d.QTDE) {
            if (recusa) *recusa = services::MSG_SALDO_ITEM_INSUFICIENTE(d.QTDE, saldo);
            return ResultadoDescarte::SEM_SALDO;
        }

        chave = plataforma::passoComCodigo("K-0597-00024", "GRAVAR_OSVDA_ARQPEDIDO", [&] {
            const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("OSVDA"), d.OSVDA, 0);
            // The sale item is born fully consumed: a quantity of 2 is stored as QTDE 2, QTD_DEV
            // 0, QTD_SPE 2, QTD_BAIXA 2 and QTD_SALDO 0.
            G_SQL = QStringLiteral(
                "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
                "QTD_SALDO, vCPECA, SPS, SIT_REG) VALUES (?, ?, ?, ?, 0, ?, ?, 0, ?, ?, 'E')");
            G_CONEXAO.executar(G_SQL, {d.OSVDA, numero, item["CODPROD"], d.QTDE, d.QTDE, d.QTDE, d.vCPECA, d.SPS});
            // Must follow the INSERT directly, before another insert on this connection; the key
            // goes into the link row and out through IDpOSVDA.
            return G_CONEXAO.ultimoIdInserido();
        });
    }
    const long long nrStp = item["NR_STP"].ehNulo() ? 0 : item["NR_STP"].inteiro();
    // the stock movement is the confirm step's own; each writer after it fails under its own code
    const bool movido = plataforma::passoComCodigo("K-0597-00111", "BTCONFIRMAR_Click", [&] {
        return services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("BAIXAR_STP"), d.TE, item["CODPROD"].inteiro(),
                                                    d.QTDE, d.cVDA, 0, QStringLiteral("S/N"), QStringLiteral("S/N"),
                                                    d.OSVDA, QStringLiteral("STP"), nrStp);
    });
    // The sale item is already inserted at this point, so this return relies on the missing commit
    // to keep it from staying.
    if (!movido) return ResultadoDescarte::ESTOQUE_RECUSADO;
    // The balance is lowered before ENCERRAR_ITEM_STP runs, since closing depends on whether the
    // item is spent.
    plataforma::passoComCodigo("K-0597-00013", "GRAVAR_OSVDA_STP_ARQPEDIDO", [&] { BAIXAR_ITEM_STP(d.IDpSTP, d.QTDE); });
    plataforma::passoComCodigo("K-0597-00014", "GRAVAR_OSVDA_STP_ARQPEDIDO_RELDADOS",
                               [&] { GRAVAR_LIGACAO_STP_OSVDA(d.IDpSTP, d.QTDE, chave, d.SPS); });
    plataforma::passoComCodigo("K-0597-00805", "GRAVAR_STP",
                               [&] { ENCERRAR_ITEM_STP(d.IDpSTP, PSE_ACESSO_DESCARTE.valor()); });
    unidade.commit();
    // Set after the commit, so on a refusal the caller's variable keeps its former value.
    if (IDpOSVDA) *IDpOSVDA = chave;
    return ResultadoDescarte::GRAVADO;
}

QString DESCREVER_DESCARTE(long long IDpOSVDA, long long IDpSTP)
{
    const auto status = [](const Valor& sps) {
        // A Null status is shown and looked up as code 0.
        const long long codigo = sps.ehNulo() ? 0 : sps.inteiro();
        return QStringLiteral("%1-%2").arg(codigo).arg(services::BUSCAR_DESCRICAO_STATUS(MERIDANO, codigo));
    };
    const Recordset venda = services::consultarMeridano(
        QStringLiteral("SELECT A.OSVDA, H.NR_OS, A.ITEM, A.CODPROD, A.QTDE, A.SPS FROM OSVDA_ARQPEDIDO A "
                       "LEFT JOIN OSVDA H ON H.OSVDA = A.OSVDA WHERE A.IDpOSVDA = ?"),
        {IDpOSVDA});
    // Without the sale item the answer is an empty text, whereas a missing request item further
    // down only drops the second half.
    if (venda.eof()) return {};
    // One arg() call with several strings replaces the markers in a single pass, so a percent sign
    // inside a part description is not taken for a marker.
    QString texto = QStringLiteral("DESCARTE GRAVADO COM SUCESSO NO PEDIDO DE PEÇAS NR >>>> %1 DA ORDEM DE SERVIÇO %2 "
                                   "- ITEM %3 >> %4 - STATUS >> %5")
                        .arg(venda["OSVDA"].texto(), venda["NR_OS"].texto(), venda["ITEM"].texto(),
                             DESCREVER_PECA(venda["CODPROD"].inteiro(), venda["QTDE"].decimal()), status(venda["SPS"]));
    // There is no condition on SIT_REG, so the request item is described whatever state the
    // write-off left it in.
    const Recordset item = services::consultarMeridano(
        QStringLiteral("SELECT I.NR_STP, I.ITEM, I.QTD_SALDO, I.SPS, S.SPS AS SPS_STP FROM OSVDA_STP_ARQPEDIDO I "
                       "LEFT JOIN OSVDA_STP S ON S.NR_STP = I.NR_STP WHERE I.IDpSTP = ?"),
        {IDpSTP});
    if (item.eof()) return texto;
    return texto + QStringLiteral(" ; PEDIDO STP NR >> %1 (STATUS >> %2) ITEM %3 - COM O TECNICO >> %4 PCS - STATUS >> %5")
                       .arg(item["NR_STP"].texto(), status(item["SPS_STP"]), item["ITEM"].texto(),
                            plataforma::texto::textoNumero(item["QTD_SALDO"].decimal()), status(item["SPS"]));
}

}  // namespace service
