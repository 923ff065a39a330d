/*
 * Carries parts between stock, technician and service order as rows of the MERIDANO database. A
 * temporary order gathers items, COPIAR_ITENS_ZXTEMP_OSVDA turns them into a parts sale or a parts
 * request, and the pairs it returns drive the settling of the request items they came from.
 * Statuses (SPS) and the live mark SIT_REG = 'E' hold the state, and DESTINO_ITEM_PECAS decides
 * the next status of a part in a technician's hands. The EXIGIR functions lock what they check, so
 * they belong in the caller's unit of work, ahead of its writes. Most writers open no unit of work
 * themselves.
 */
#include "documentos_pecas.h"
#include "documentos_pecas_leitura.h"

#include "service/codigos.h"
#include "service/comum/valores_gravacao.h"

#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/estoque_central.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/itens_stp.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/consultas.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"

#include <QStringList>
#include "platform/regras_status.h"
#include "platform/texto.h"

namespace service {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("what becomes of a technician's part", "DESTINO_ITEM_PECAS", {"parts request item", "parts order"});

using gravacao::codigo;
using gravacao::texto;
using gravacao::usuario;
using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::NovaLinha;
using plataforma::db::Recordset;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// Shared query behind the two public readers. Without soVigentes the cancelled rows come too. Rows
// with the same ITEM are ordered by their key, so the order is the same at each reading. Apart
// from the key, the columns stay as Valor, which lets a caller still tell a Null quantity from
// zero.
std::vector<ItemPedidoTemp> itensTemp(long long PedServ, bool soVigentes)
{
    // G_CONEXAO is used through this scope object, so it must be created before the first
    // statement and outlive the recordset loop. G_SQL is shared as well, which is why its text is
    // set right before it is run.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
                "SELECT IDpPedServ, ITEM, CODPROD, QTDE, NR_STP, IDpSTP FROM ZXTEMP_OSVDA_ARQPEDIDO "
                "WHERE PedServ = ?%1 ORDER BY ITEM, IDpPedServ")
                .arg(soVigentes ? QStringLiteral(" AND SIT_REG = 'E'") : QString());
    std::vector<ItemPedidoTemp> itens;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PedServ}); !rs.eof(); rs.moveNext())
        itens.push_back(
            {rs["IDpPedServ"].inteiro(), rs["ITEM"], rs["CODPROD"], rs["QTDE"], rs["NR_STP"], rs["IDpSTP"]});
    return itens;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Temporary parts order

long long GRAVAR_ZXTEMP_OSVDA(const QString& NR_OS, long long IDtVDA, const QString& CUS)
{
    // The clock is read once, so that DT_EM and HR_EM belong to the same instant. Two readings
    // around midnight could pair one day's date with the other day's time.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // The sale type is bound twice, to IDtVDA and to CVDA. The row starts at 129 and 'E', the pair
    // that EXCLUIR_ZXTEMP_OSVDA and RETIRADA_SEM_PECAS look for.
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO ZXTEMP_OSVDA (NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, 129, 'E')"),
        {codigo(NR_OS), IDtVDA, IDtVDA, codigo(CUS), momento.dataIso(), momento.horaTexto()});
}

// Ties the central-stock movement to the document that came of the order, then closes the order
// and its live items. Up to four updates run with no unit of work opened here, so the caller has
// to provide one if they are to stand or fall together.
void ENCERRAR_ZXTEMP_OSVDA(long long PedServ, const QString& IDestq, const QString& cVDA, const QString& OSVDA)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Valor movimento = codigo(IDestq);
    // The comparison is on text: "9" gives "OSVDA", and whatever else arrives, an empty string
    // included, gives "STP".
    const QString ctrl = cVDA == QLatin1String("9") ? QStringLiteral("OSVDA") : QStringLiteral("STP");
    // Without a sale number only the kind of document is written and NR_CTRL keeps what it had.
    // With one, the movement's live exit rows receive the number too, in nOSVDA.
    if (OSVDA.isEmpty()) {
        G_SQL = QStringLiteral("UPDATE ESTOQUE_CENTRAL SET CTRL = ?, SIT_REG = 'E' WHERE IDestq = ?");
        G_CONEXAO.executar(G_SQL, {ctrl, movimento});
    } else {
        G_SQL = QStringLiteral("UPDATE ESTOQUE_CENTRAL SET CTRL = ?, NR_CTRL = ?, SIT_REG = 'E' WHERE IDestq = ?");
        G_CONEXAO.executar(G_SQL, {ctrl, codigo(OSVDA), movimento});
        G_SQL = QStringLiteral("UPDATE ESTOQUE_CENTRAL_SAIDA SET nOSVDA = ? WHERE IDestq = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {codigo(OSVDA), movimento});
    }
    G_SQL = QStringLiteral("UPDATE ZXTEMP_OSVDA SET SPS = 999 WHERE PedServ = ?");
    G_CONEXAO.executar(G_SQL, {PedServ});
    G_SQL = QStringLiteral("UPDATE ZXTEMP_OSVDA_ARQPEDIDO SET SPS = 999 WHERE PedServ = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {PedServ});
}

std::vector<ItemPedidoTemp> ITENS_ZXTEMP_OSVDA(long long PedServ)
{
    return itensTemp(PedServ, false);
}

// The header keeps its status here. A reader that must know whether the order was concluded
// therefore has to look at the items as well, as EXIGIR_PEDIDO_STP_EM_CONSTRUCAO does.
void ENCERRAR_ITENS_ZXTEMP_OSVDA(long long PedServ)
{
    services::executarMeridano(
        QStringLiteral("UPDATE ZXTEMP_OSVDA_ARQPEDIDO SET SPS = 999 WHERE PedServ = ? AND SIT_REG = 'E'"), {PedServ});
}

std::vector<ItemPedidoTemp> ITENS_VIGENTES_ZXTEMP_OSVDA(long long PedServ)
{
    return itensTemp(PedServ, true);
}

// Removes the rows for good instead of marking them cancelled. That is why the EXIGIR functions
// read a missing header as an order aborted elsewhere.
void EXCLUIR_ZXTEMP_OSVDA(long long PedServ, bool todosOsItens)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // this order alone: another workstation's open order of the same unit is its own
    G_SQL = QStringLiteral("DELETE FROM ZXTEMP_OSVDA WHERE PedServ = ? AND SPS = 129 AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {PedServ});
    G_SQL =
        todosOsItens
            ? QStringLiteral("DELETE FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND SIT_REG = 'E'")
            : QStringLiteral("DELETE FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND SPS = 129 AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {PedServ});
}

namespace {

// A withdrawal another workstation ended first: what became of it there, and that this one wrote
// nothing.
QString retiradaDeOutraEstacao(long long PedServ, const QString& NR_OS, const char* oQueFoiFeito)
{
    // The number is filled in first and the two texts together in one call. A percent sign
    // followed by a digit inside NR_OS is thus left as text and not taken for a further
    // placeholder.
    return QStringLiteral("A RETIRADA DE PEÇAS NR >> %1 DA OS %2 JÁ FOI %3. NADA FOI GRAVADO NESTA ESTAÇÃO.")
        .arg(PedServ)
        .arg(NR_OS, QString::fromUtf8(oQueFoiFeito));
}

}  // namespace

QString MSG_RETIRADA_ENCERRADA(long long PedServ, const QString& NR_OS)
{
    return retiradaDeOutraEstacao(
        PedServ, NR_OS, "ENCERRADA EM OUTRA ESTAÇÃO: SUAS PEÇAS JÁ ESTÃO NA VENDA DE PEÇAS DA ORDEM DE SERVIÇO");
}

QString MSG_RETIRADA_ABORTADA(long long PedServ, const QString& NR_OS)
{
    return retiradaDeOutraEstacao(PedServ, NR_OS,
                                  "ABORTADA EM OUTRA ESTAÇÃO: SUAS PEÇAS JÁ VOLTARAM DE ONDE VIERAM");
}

// Lets a step of the withdrawal go on only while the order is open, and throws
// core::StatusAlterado otherwise. It must come before the step's own writes and in the same unit
// of work, since the row locks it takes last only until that transaction ends.
void EXIGIR_RETIRADA_ABERTA(long long PedServ, const QString& NR_OS)
{
    const Recordset cabecalho = services::consultarMeridano(
        QStringLiteral("SELECT SPS FROM ZXTEMP_OSVDA WHERE PedServ = ? FOR UPDATE"), {PedServ});
    // The two outcomes are told apart by the row itself: an abort deletes the header, while a
    // close leaves it with another status. The test for a missing row has to come first, because
    // the status can only be read from a row that exists.
    if (cabecalho.eof()) throw core::StatusAlterado(MSG_RETIRADA_ABORTADA(PedServ, NR_OS));
    if (plataforma::regras::inteiroOuZero(cabecalho["SPS"]) != STATUS_PEDIDO_ABERTO.valor())
        throw core::StatusAlterado(MSG_RETIRADA_ENCERRADA(PedServ, NR_OS));
    // the header and the units are read to check them: the header's check is certified as a write
    // (every step of the withdrawal checks it)
    core::CERTIFICAR_LINHA(QStringLiteral("ZXTEMP_OSVDA"), {PedServ});
    // the close of a withdrawal from the requests leaves its order open: its units tell (locked,
    // so that a close still writing them is waited for)
    const Recordset daRequisicao = services::consultarMeridano(
        QStringLiteral("SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND SIT_REG = 'E' "
                       "AND COALESCE(NR_STP, 0) <> 0 LIMIT 1"),
        {PedServ});
    // With no live item taken from a request, the header's status has already settled the question
    // and no units need checking.
    if (daRequisicao.eof()) return;
    // Looks for units still delivered under the request and bound to this withdrawal through
    // NR_CTRLS. One such unit is enough to prove the withdrawal open; when none is left, another
    // station has closed it. The locking read waits for a close in progress and then sees what it
    // committed.
    const Recordset presas = services::consultarMeridano(
        QStringLiteral("SELECT F.IDPROD FROM ZXTEMP_OSVDA_ARQPEDIDO I INNER JOIN FISCAL_LFRELESTQSERV F "
                       "ON F.NR_STP = I.NR_STP AND F.CODPROD = I.CODPROD AND F.NR_CTRLS = I.PedServ "
                       "WHERE I.PedServ = ? AND I.SIT_REG = 'E' AND I.NR_STP <> 0 AND F.SPS = ? AND F.SIT_REG = 'E' "
                       "FOR UPDATE"),
        {PedServ, static_cast<long long>(services::UNIDADE_ENTREGUE)});
    if (presas.eof()) throw core::StatusAlterado(MSG_RETIRADA_ENCERRADA(PedServ, NR_OS));
}

// ---------------------------------------------------------------------------------------------
// The parts request screen's temporary order

namespace {

QString pedidoStpDeOutraEstacao(long long PedServ, const char* oQueFoiFeito)
{
    return QStringLiteral("O PEDIDO STP DO PEDIDO TEMPORARIO NR >> %1 JÁ FOI %2. NADA FOI GRAVADO NESTA ESTAÇÃO.")
        .arg(PedServ)
        .arg(QString::fromUtf8(oQueFoiFeito));
}

}  // namespace

QString MSG_PEDIDO_STP_CONCLUIDO(long long PedServ)
{
    return pedidoStpDeOutraEstacao(PedServ,
                                   "CONCLUIDO EM OUTRA ESTAÇÃO: SUAS PEÇAS JÁ ESTÃO NO PEDIDO STP GRAVADO, QUE A OPÇÃO "
                                   "PEÇAS EM MEU PODER LISTA QUANDO O ESTOQUE CENTRAL AS ENTREGAR");
}

QString MSG_PEDIDO_STP_ABORTADO(long long PedServ)
{
    return pedidoStpDeOutraEstacao(PedServ, "ABORTADO EM OUTRA ESTAÇÃO: AS PEÇAS ESCOLHIDAS JÁ VOLTARAM AO ESTOQUE");
}

// Guards each step that changes a parts request under construction. A header that is deleted or no
// longer live counts as aborted; one with another status, or whose live items are all closed,
// counts as concluded. As with the withdrawal's check, the locks protect the caller only within
// its own unit of work.
void EXIGIR_PEDIDO_STP_EM_CONSTRUCAO(long long PedServ)
{
    const Recordset cabecalho = services::consultarMeridano(
        QStringLiteral("SELECT SPS FROM ZXTEMP_OSVDA WHERE PedServ = ? AND SIT_REG = 'E' FOR UPDATE"), {PedServ});
    if (cabecalho.eof()) throw core::StatusAlterado(MSG_PEDIDO_STP_ABORTADO(PedServ));
    if (plataforma::regras::inteiroOuZero(cabecalho["SPS"]) != STATUS_PEDIDO_ABERTO.valor())
        throw core::StatusAlterado(MSG_PEDIDO_STP_CONCLUIDO(PedServ));
    // read to check it, with its items: the header's check is certified as a write
    core::CERTIFICAR_LINHA(QStringLiteral("ZXTEMP_OSVDA"), {PedServ});
    // a conclusion closes every item it took into the request
    long long itens = 0, fechados = 0;
    for (Recordset i = services::consultarMeridano(
             QStringLiteral("SELECT SPS FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND SIT_REG = 'E' FOR UPDATE"),
             {PedServ});
         !i.eof(); i.moveNext()) {
        ++itens;
        // The comparison adds 1 for a closed item and 0 for an open one.
        fechados += plataforma::regras::inteiroOuZero(i["SPS"]) == SPS_ENCERRADO.valor();
    }
    // Three items with two closed pass; three out of three throw. The test on itens keeps an order
    // that has no items yet from being taken for a concluded one, since 0 equals 0.
    if (itens > 0 && fechados == itens) throw core::StatusAlterado(MSG_PEDIDO_STP_CONCLUIDO(PedServ));
}

namespace {

// The one place where the lock's name is built; order 57 gives "zxtemp_osvda.stp.57".
// SEGURAR_PEDIDO_STP and PEDIDO_STP_DEIXADO must use the same text, or an order being edited on
// another station would look abandoned.
QString chaveDoPedidoStp(long long PedServ)
{
    return QStringLiteral("zxtemp_osvda.stp.%1").arg(PedServ);
}

// The lock of a request being built, on a logical connection kept for it.
struct PedidoStpSeguro {
    plataforma::db::Conexao conexao;
    ~PedidoStpSeguro()
    {
        // An exception that escapes a destructor ends the program, so a failure to close the
        // connection is swallowed here.
        try {
            conexao.fechar();
        } catch (...) {
        }
    }
};

}  // namespace

// Takes the order's named lock and returns its owner. The caller keeps the pointer for as long as
// the request is being built: when the last copy goes, the PedidoStpSeguro destructor closes the
// connection, even though the pointer's type is void.
std::shared_ptr<void> SEGURAR_PEDIDO_STP(long long PedServ)
{
    const auto parametros = core::PARAMETROS_CONEXAO(QStringLiteral("MERIDANO"));
    // Without connection parameters the answer is an empty pointer and no lock has been taken, so
    // a caller that depends on the lock has to test the result.
    if (!parametros) return {};
    auto seguro = std::make_shared<PedidoStpSeguro>();
    seguro->conexao = plataforma::db::Conexao::abrir(*parametros);
    seguro->conexao.bloquear(chaveDoPedidoStp(PedServ));
    return seguro;
}

// Finds a request the user began and left unfinished, in two steps. The query lists his open
// orders of the request type that have no service order, at least one live item not closed and no
// live item closed. The lock test then picks the lowest PedServ that is not held elsewhere. An
// order with one closed item among three is left out.
std::optional<PedidoStpDeixado> PEDIDO_STP_DEIXADO(long long CUS)
{
    // The null-safe comparison makes an item with a Null status count as not closed. With a plain
    // comparison the result would be unknown, and an order made up of such items would not be
    // offered.
    const Recordset r = services::consultarMeridano(
        QStringLiteral("SELECT H.PedServ, H.DT_EM FROM ZXTEMP_OSVDA H WHERE H.CUS = ? AND H.IDtVDA = ? "
                       "AND COALESCE(H.NR_OS, 0) = 0 AND H.SPS = ? AND H.SIT_REG = 'E' "
                       "AND EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I WHERE I.PedServ = H.PedServ "
                       "AND I.SIT_REG = 'E' AND NOT (I.SPS <=> ?)) "
                       "AND NOT EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I WHERE I.PedServ = H.PedServ "
                       "AND I.SIT_REG = 'E' AND I.SPS <=> ?) ORDER BY H.PedServ"),
        {CUS, TIPO_PEDIDO_STP.valor(), STATUS_PEDIDO_ABERTO.valor(), SPS_ENCERRADO.valor(), SPS_ENCERRADO.valor()});
    // the first that no other workstation's request screen holds
    std::optional<long long> deixado;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // This only asks about the lock. The order found is not held for the caller until
        // SEGURAR_PEDIDO_STP is called, and another station may take it in between.
        for (Recordset rs = r; !rs.eof() && !deixado; rs.moveNext())
            if (!G_CONEXAO.bloqueadoPorOutra(chaveDoPedidoStp(rs["PedServ"].inteiro())))
                deixado = rs["PedServ"].inteiro();
    }
    if (!deixado) return std::nullopt;
    const Recordset linha = services::consultarMeridano(
        QStringLiteral("SELECT PedServ, DT_EM FROM ZXTEMP_OSVDA WHERE PedServ = ?"), {*deixado});
    PedidoStpDeixado d;
    d.PedServ = *deixado;
    d.DT_EM = linha["DT_EM"].texto();
    QStringList pecas;
    for (const ItemPedidoTemp& item : ITENS_VIGENTES_ZXTEMP_OSVDA(d.PedServ))
        pecas << DESCREVER_PECA(item.CODPROD.inteiro(), item.QTDE.decimal());
    d.pecas = pecas.join(QStringLiteral(" ; "));
    return d;
}

QString MSG_PEDIDO_STP_RETOMADO(const PedidoStpDeixado& d)
{
    return QStringLiteral(
               "O PEDIDO STP INICIADO EM %1 NO PEDIDO TEMPORARIO NR >> %2 NÃO FOI CONCLUIDO NEM ABORTADO >> %3 ,ELE "
               "FOI RETOMADO NESTA TELA: INCLUA MAIS PEÇAS SE DESEJAR, DEPOIS TECLE CONCLUIR PARA GRAVAR O PEDIDO OU "
               "ABORTAR PARA DEVOLVER AS PEÇAS AO ESTOQUE")
        .arg(d.DT_EM)
        .arg(d.PedServ)
        .arg(d.pecas);
}

// ---------------------------------------------------------------------------------------------
// Copying a temporary order into a document

bool RETIRADA_SEM_PECAS(long long PedServ)
{
    // True only for an order that exists, is live, stands at 129 and has no live item. A closed or
    // missing order answers false as well, so false does not prove that the order has parts.
    return !services::consultarMeridano(
                QStringLiteral("SELECT 1 FROM ZXTEMP_OSVDA H WHERE H.PedServ = ? AND H.SPS = 129 AND H.SIT_REG = 'E' "
                               "AND NOT EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I WHERE I.PedServ = H.PedServ "
                               "AND I.SIT_REG = 'E')"),
                {PedServ})
                .eof();
}

QString MSG_RETIRADA_SEM_PECAS(long long PedServ, bool DESCARTE_GRAVADO)
{
    return QStringLiteral(
               "NENHUMA PEÇA FOI RETIRADA NO PEDIDO TEMPORARIO NR >>>> %1 ,NENHUM PEDIDO DE PEÇAS FOI GRAVADO E O "
               "PEDIDO TEMPORARIO FOI ENCERRADO")
               .arg(PedServ) +
           (DESCARTE_GRAVADO ? QStringLiteral(" - O DESCARTE DESTA RETIRADA JA ESTAVA GRAVADO NO PEDIDO DE PEÇAS DA "
                                              "ORDEM DE SERVIÇO")
                             : QString());
}

// Builds the help line from the buttons in use. Stock, request and close give "TECLE ESTOQUE OU
// STP PARA RETIRAR, ENCERRAR PEDIDO PARA GRAVAR OU ABORTAR PARA DESISTIR"; with no button set,
// only "TECLE ABORTAR PARA DESISTIR" is left.
QString AJUDA_RETIRADA(const BotoesRetirada& botoes)
{
    QStringList passos;
    QStringList picks;
    if (botoes.estoque) picks << QStringLiteral("ESTOQUE");
    if (botoes.stp) picks << QStringLiteral("STP");
    // one line under the bench's pages, all four buttons named in it: the words kept short
    if (!picks.isEmpty()) passos << picks.join(QStringLiteral(" OU ")) + QStringLiteral(" PARA RETIRAR");
    if (botoes.descarte) passos << QStringLiteral("DESCARTE PARA DESCARTAR");
    if (botoes.encerrar) passos << QStringLiteral("ENCERRAR PEDIDO PARA GRAVAR");
    const QString abortar = QStringLiteral("ABORTAR PARA DESISTIR");
    if (passos.isEmpty()) return QStringLiteral("TECLE ") + abortar;
    return QStringLiteral("TECLE ") + passos.join(QStringLiteral(", ")) + QStringLiteral(" OU ") + abortar;
}

QString MSG_ABORTAR_SEM_PECAS(long long PedServ, bool DESCARTE_GRAVADO)
{
    // The discard is recorded in the service order's parts sale and not in the temporary order, so
    // deleting the latter leaves it in place. The suffix tells the user so.
    return QStringLiteral("ATENÇÃO O PEDIDO TEMPORARIO NR >>>> %1 NÃO TEM PEÇAS RETIRADAS E SERÁ EXCLUIDO").arg(PedServ) +
           (DESCARTE_GRAVADO ? QStringLiteral(" - O DESCARTE DESTA RETIRADA, GRAVADO NO PEDIDO DE PEÇAS DA ORDEM DE "
                                              "SERVIÇO, CONTINUA GRAVADO")
                             : QString());
}

// Copies the items one by one into the sale or the request numbered DOCUMENTO, which must have its
// number by then. It returns each origin item with the key of its copy, in item order. A failure
// halfway leaves the earlier copies written unless the caller's unit of work rolls them back.
std::vector<ItemCopiado> COPIAR_ITENS_ZXTEMP_OSVDA(long long PedServ, DocumentoPecas destino, const Valor& DOCUMENTO,
                                                   const Valor& SPS, bool soVigentes)
{
    // This flag selects the target table, the name of its document column and whether the price
    // columns are written.
    const bool venda = destino == DocumentoPecas::VENDA_OS;
    std::vector<ItemCopiado> copiados;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
                "SELECT IDpPedServ, ITEM, CODPROD, QTDE, NR_STP, IDpSTP, vCPECA, vUnCom "
                "FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ?%1 ORDER BY ITEM, IDpPedServ")
                .arg(soVigentes ? QStringLiteral(" AND SIT_REG = 'E'") : QString());
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PedServ}); !rs.eof(); rs.moveNext()) {
        NovaLinha linha(venda ? QStringLiteral("OSVDA_ARQPEDIDO") : QStringLiteral("OSVDA_STP_ARQPEDIDO"));
        linha[venda ? QStringLiteral("OSVDA") : QStringLiteral("NR_STP")] = DOCUMENTO;
        linha["ITEM"] = rs["ITEM"];
        linha["CODPROD"] = rs["CODPROD"];
        linha["QTDE"] = rs["QTDE"];
        // The counters start at zero and not Null, because in SQL adding to a Null gives Null
        // again.
        for (const char* c : {"QTD_DEV", "QTD_SPE", "QTD_BAIXA", "QTD_SALDO"}) linha[QLatin1String(c)] = 0;
        // Only the sale's rows take the prices; TOTALIZAR_OSVDA later multiplies them by QTDE.
        if (venda) {
            linha["vCPECA"] = rs["vCPECA"];
            linha["vUnCom"] = rs["vUnCom"];
        }
        linha["SPS"] = SPS;
        linha["SIT_REG"] = "E";
        ItemCopiado item;
        // The new row does not store NR_STP or IDpSTP. This pair keeps the way back to the request
        // item, which LIQUIDAR_ITENS_STP needs.
        item.origem = {rs["IDpPedServ"].inteiro(), rs["ITEM"], rs["CODPROD"], rs["QTDE"], rs["NR_STP"], rs["IDpSTP"]};
        item.chave = linha.gravar(G_CONEXAO);
        copiados.push_back(item);
    }
    return copiados;
}

// ---------------------------------------------------------------------------------------------
// The service order's parts sale

QString DESCREVER_VENDA_PECAS(long long OSVDA)
{
    // The message is built from the rows as stored, so it is called after the sale and its items
    // are written. A sale that is not found gives an empty text.
    const Recordset venda =
        services::consultarMeridano(QStringLiteral("SELECT NR_OS, SPS FROM OSVDA WHERE OSVDA = ?"), {OSVDA});
    if (venda.eof()) return {};
    QStringList pecas;
    // A part without a code shows its CODPROD, and one without a product name shows its
    // description or nothing. The left join keeps an item in the list even when its product row is
    // missing.
    for (Recordset i = services::consultarMeridano(
             QStringLiteral("SELECT COALESCE(NULLIF(P.CODIGO, ''), I.CODPROD) AS CODIGO, "
                            "COALESCE(NULLIF(P.NOME_PRODUTO, ''), P.DESCRICAO_PRODUTO, '') AS NOME, I.QTDE "
                            "FROM OSVDA_ARQPEDIDO I LEFT JOIN SIS_PRODUTO P ON P.CODPROD = I.CODPROD "
                            "WHERE I.OSVDA = ? ORDER BY I.ITEM, I.IDpOSVDA"),
             {OSVDA});
         !i.eof(); i.moveNext())
        pecas << QStringLiteral("%1 %2 (%3 PCS)")
                     .arg(i["CODIGO"].texto(), i["NOME"].texto(), plataforma::texto::textoNumero(i["QTDE"].decimal()));
    const long long sps = venda["SPS"].ehNulo() ? 0 : venda["SPS"].inteiro();
    return QStringLiteral(
               "PEDIDO DE PEÇAS NR >>>> %1 GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO %2 - STATUS >> %3-%4 "
               ">> %5")
        .arg(OSVDA)
        .arg(venda["NR_OS"].texto())
        .arg(sps)
        .arg(services::BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), sps), pecas.join(QStringLiteral(" ; ")));
}

QString NOMEAR_PECA(long long CODPROD)
{
    const Recordset p = services::consultarMeridano(
        QStringLiteral("SELECT COALESCE(NULLIF(CODIGO, ''), CODPROD) AS CODIGO, "
                       "COALESCE(NULLIF(NOME_PRODUTO, ''), DESCRICAO_PRODUTO, '') AS NOME FROM SIS_PRODUTO "
                       "WHERE CODPROD = ?"),
        {CODPROD});
    // An unknown part is named by its number alone, so part 812 gives "812 " with an empty name.
    // Inside this function the local variable hides the codigo() conversion used elsewhere in the
    // file.
    const QString codigo = p.eof() ? QString::number(CODPROD) : p["CODIGO"].texto();
    const QString nome = p.eof() ? QString() : p["NOME"].texto();
    return QStringLiteral("%1 %2").arg(codigo, nome);
}

QString DESCREVER_PECA(long long CODPROD, const Decimal& QTDE)
{
    return QStringLiteral("%1 (%2 PCS)").arg(NOMEAR_PECA(CODPROD), plataforma::texto::textoNumero(QTDE));
}

long long GRAVAR_OSVDA(const VendaPecasOs& v, const Valor& vTotCPECA, const Valor& vTotPROD)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO OSVDA (NR_OS, IDtVDA, CVDA, IDestq, vTotCPECA, vTotPROD, CUS, DT_EM, HR_EM, "
                       "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {codigo(v.NR_OS), TIPO_VENDA_OS.valor(), TIPO_VENDA_OS.valor(), codigo(v.IDestq), vTotCPECA, vTotPROD,
         codigo(v.CUS), momento.dataIso(), momento.horaTexto(), codigo(v.SPS)});
}

// Recomputes both totals from the live items, so it has to run after the last change to them. Two
// parts at 10.50 and one at 4.25 give 25.25. A sale without live items gets 0 and not Null, and an
// item without a price adds nothing to the sum.
void TOTALIZAR_OSVDA(long long OSVDA)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "UPDATE OSVDA SET "
        "vTotCPECA = (SELECT ROUND(COALESCE(SUM(I.QTDE * I.vCPECA), 0), 4) FROM OSVDA_ARQPEDIDO I "
        " WHERE I.OSVDA = ? AND I.SIT_REG = 'E'), "
        "vTotPROD = (SELECT ROUND(COALESCE(SUM(I.QTDE * I.vUnCom), 0), 4) FROM OSVDA_ARQPEDIDO I "
        " WHERE I.OSVDA = ? AND I.SIT_REG = 'E') "
        "WHERE OSVDA = ?");
    // The same number is bound three times: once for each subquery and once for the sale being
    // updated.
    G_CONEXAO.executar(G_SQL, {OSVDA, OSVDA, OSVDA});
}

void ENCERRAR_OSVDA_OS(const QString& NR_OS)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the items given back (121) and the sales and items closed before stay as they closed
    G_SQL = QStringLiteral(
        "UPDATE OSVDA_ARQPEDIDO I INNER JOIN OSVDA H ON H.OSVDA = I.OSVDA SET I.SPS = ? "
        "WHERE H.NR_OS = ? AND H.SIT_REG = 'E' AND I.SIT_REG = 'E' AND (I.SPS IS NULL OR I.SPS NOT IN (?, ?))");
    // The order is the new status, the service order, then the two statuses left alone. The query
    // tests for Null separately because NOT IN gives unknown for a Null status, and such an item
    // would otherwise stay open.
    G_CONEXAO.executar(G_SQL,
                       {SPS_ENCERRADO.valor(), codigo(NR_OS), SPS_PECA_DEVOLVIDA.valor(), SPS_ENCERRADO.valor()});
    G_SQL = QStringLiteral("UPDATE OSVDA SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E' AND (SPS IS NULL OR SPS <> ?)");
    G_CONEXAO.executar(G_SQL, {SPS_ENCERRADO.valor(), codigo(NR_OS), SPS_ENCERRADO.valor()});
}

// ---------------------------------------------------------------------------------------------
// The technician's parts request

long long GRAVAR_OSVDA_STP(const QString& OBSERVACAO, const QString& SPS)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO OSVDA_STP (IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
        {TIPO_PEDIDO_STP.valor(), texto(OBSERVACAO), usuario(), momento.dataIso(), momento.horaTexto(), codigo(SPS)});
}

// GRAVAR_OSVDA_STP inserts the request without its movement, and this second step ties the two
// once the movement has its number. A cancelled request is not touched.
void GRAVAR_IDESTQ_OSVDA_STP(long long NR_STP, const QString& IDestq)
{
    services::executarMeridano(QStringLiteral("UPDATE OSVDA_STP SET IDestq = ? WHERE NR_STP = ? AND SIT_REG = 'E'"),
                               {codigo(IDestq), NR_STP});
}

QString MSG_STP_GRAVADO(long long NR_STP, long long SPS)
{
    const QString status = QString::number(SPS);
    return QStringLiteral(
               "SOLICITAÇÃO DE PEÇA NR STP >> %1 GRAVADA - STATUS %2 %3 - O ESTOQUE CENTRAL ENTREGA AS "
               "PEÇAS, QUE A OPÇÃO PEÇAS EM MEU PODER LISTA")
        .arg(QString::number(NR_STP), status,
             core::BUSCAR_TEXTO_POR_CODIGO(status, QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                                           QStringLiteral("STATUS")));
}

// ---------------------------------------------------------------------------------------------
// What becomes of a part a technician holds

std::optional<long long> STATUS_EM_PODER_DO_TECNICO(long long PSE)
{
    // Gives each process the single status in which an item counts as the technician's. A code not
    // listed here gets nothing, and DESTINO_ITEM_PECAS then refuses it, so a new process has to be
    // added here first.
    if (PSE == PSE_DEVOLUCAO_VENDA_OS.valor()) return SPS_PECA_RETIRADA.valor();
    if (PSE == PSE_DEVOLUCAO_STP.valor() || PSE == PSE_ACESSO_STP.valor() || PSE == PSE_ACESSO_DESCARTE.valor())
        return SPS_PECA_COM_TECNICO.valor();
    return std::nullopt;
}

QString STATUS_COM_TEXTO(long long SPS)
{
    const QString codigo = QString::number(SPS);
    return codigo + QLatin1Char(' ') +
           core::BUSCAR_TEXTO_POR_CODIGO(codigo, QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                                         QStringLiteral("STATUS"));
}

// Decides and writes nothing. The answer takes one of three forms: a refusal with its text, no new
// status with the flag true (the item stays with him), or the closing status. The order of the
// tests matters: the process first, then whether the item exists, then its status, and only then
// the quantity.
DestinoItemPecas DESTINO_ITEM_PECAS(long long PSE, std::optional<long long> SPS, bool esgota, bool baixado)
{
    const std::optional<long long> aberto = STATUS_EM_PODER_DO_TECNICO(PSE);
    if (!aberto)
        return {std::nullopt, false,
                QStringLiteral("O PROCESSO %1 NÃO MOVE PEÇAS EM PODER DO TECNICO - NADA FOI GRAVADO - ESCOLHA UMA DAS "
                               "OPÇÕES DA TELA OU VERIFIQUE COM O SEU SUPERVISOR")
                    .arg(PSE)};
    if (!SPS)
        return {std::nullopt, false,
                QStringLiteral("A PEÇA ESCOLHIDA NÃO ESTÁ MAIS EM PODER DO TECNICO: O ITEM FOI CANCELADO OU NÃO EXISTE "
                               "- NADA FOI GRAVADO - ESCOLHA OUTRA PEÇA DA LISTA OU VERIFIQUE COM O SEU SUPERVISOR")};
    if (*SPS != *aberto)
        return {std::nullopt, false,
                QStringLiteral("A PEÇA ESCOLHIDA NÃO ESTÁ EM PODER DO TECNICO: O ITEM ESTÁ NO STATUS %1 - NADA FOI "
                               "GRAVADO - ESCOLHA OUTRA PEÇA DA LISTA OU VERIFIQUE COM O SEU SUPERVISOR")
                    .arg(STATUS_COM_TEXTO(*SPS))};
    // what he still holds stays his: the item is closed only once nothing of it is left with him
    if (!esgota) return {std::nullopt, true, {}};
    // all of it back in the stock, or settled: some of it went to a unit, the rest (if any) back
    const bool devolucao = PSE == PSE_DEVOLUCAO_VENDA_OS.valor() || PSE == PSE_DEVOLUCAO_STP.valor();
    // For example, a request item of 5 with 3 used and 2 given back closes as SPS_ENCERRADO,
    // because part of it was settled. With all 5 given back it becomes SPS_PECA_DEVOLVIDA. A sale
    // item given back in full is always SPS_PECA_DEVOLVIDA, whatever baixado says.
    if (devolucao && (PSE == PSE_DEVOLUCAO_VENDA_OS.valor() || !baixado))
        return {SPS_PECA_DEVOLVIDA.valor(), false, {}};
    return {SPS_ENCERRADO.valor(), false, {}};
}

DestinoItemPecas DESTINO_DO_ITEM_STP(long long PSE, const Recordset& item, const Decimal& QTDE)
{
    // An empty recordset has no fields to read, so this case goes first; it yields the refusal for
    // an item that no longer exists.
    if (item.eof()) return DESTINO_ITEM_PECAS(PSE, std::nullopt, false, true);
    const std::optional<long long> sps =
        item["SPS"].ehNulo() ? std::nullopt : std::optional<long long>(item["SPS"].inteiro());
    // Compares the quantity about to be taken with the balance before it is lowered: with 3 left,
    // taking 2 keeps the item open and taking 3 exhausts it. A Null balance is never exhausted.
    // The last argument is true because taking the quantity is itself a settlement.
    return DESTINO_ITEM_PECAS(PSE, sps, !item["QTD_SALDO"].ehNulo() && QTDE >= item["QTD_SALDO"].decimal(), true);
}

// ---------------------------------------------------------------------------------------------
// Settling request items

void BAIXAR_ITEM_STP(const Valor& IDpSTP, const Decimal& QTDE)
{
    services::itens_stp::BAIXAR(IDpSTP, QTDE, SPS_PECA_COM_TECNICO.valor());
}

void GRAVAR_LIGACAO_STP_OSVDA(const Valor& IDpSTP, const Valor& QTDE, const Valor& IDpOSVDA, const Valor& SPS)
{
    // One row joins a request item to the sale item it became. QTDE is bound twice, as the
    // quantity and as QTD_SPE, while the returned quantity starts at zero.
    services::executarMeridano(
        QStringLiteral("INSERT INTO OSVDA_STP_ARQPEDIDO_RELDADOS (IDpSTP, QTDE, QTD_DEV, QTD_SPE, IDpOSVDA, SPS, "
                       "SIT_REG) VALUES (?, ?, 0, ?, ?, ?, 'E')"),
        {IDpSTP, QTDE, QTDE, IDpOSVDA, SPS});
}

// Closes a request item that has nothing left, then its request if that was the last one open. It
// judges by the stored balance, so it must be called after BAIXAR_ITEM_STP. The row lock keeps the
// balance from changing between the check and the new status, within the caller's unit of work.
void ENCERRAR_ITEM_STP(const Valor& IDpSTP, long long PSE)
{
    const Recordset item =
        services::consultarMeridano(QStringLiteral("SELECT NR_STP, SPS, QTD_SALDO, QTD_BAIXA FROM OSVDA_STP_ARQPEDIDO "
                                                   "WHERE IDpSTP = ? AND SIT_REG = 'E' FOR UPDATE"),
                                    {IDpSTP});
    if (item.eof()) return;
    // an item left open is written nothing: the check is certified as a write
    core::CERTIFICAR_LINHA(QStringLiteral("OSVDA_STP_ARQPEDIDO"), {IDpSTP});
    // a Null balance never closes, nor an item a return under way still gives back part of
    if (!item["QTD_SALDO"].ehNulo() && item["QTD_SALDO"].decimal() <= Decimal() && !item["SPS"].ehNulo() &&
        !DEVOLUCAO_EM_ANDAMENTO(QStringLiteral("IDpSTP"), IDpSTP)) {
        // Tells an item settled at least in part from one that was only given back; for a request
        // return this decides between SPS_ENCERRADO and SPS_PECA_DEVOLVIDA.
        const bool baixado = !item["QTD_BAIXA"].ehNulo() && item["QTD_BAIXA"].decimal() > Decimal();
        const DestinoItemPecas d = DESTINO_ITEM_PECAS(PSE, item["SPS"].inteiro(), true, baixado);
        // An item that already left the technician's status is refused by the rule and brings no
        // new status, so calling this again does not change it.
        if (d.SPS)
            services::itens_stp::MUDAR_STATUS(IDpSTP, *d.SPS, item["SPS"]);
    }
    // Called even when the item stayed open, because the statement there checks all the items of
    // the request itself.
    ENCERRAR_PEDIDO_STP(item["NR_STP"]);
}

// A return is under way while it is live and has no central-stock movement yet. CTRL holds the
// name of the origin item's key column, such as "IDpSTP", and NR_CTRL its value; both are compared
// because a sale item and a request item may have the same number. EXCETO_NR_DEV leaves out the
// return that the caller is working on.
bool DEVOLUCAO_EM_ANDAMENTO(const QString& CTRL, const Valor& CHAVE, long long EXCETO_NR_DEV)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT 1 FROM ESTOQUE_DEV_ARQPEDIDO I INNER JOIN ESTOQUE_DEV D ON D.NR_DEV = I.NR_DEV "
        "WHERE I.CTRL = ? AND I.NR_CTRL = ? AND I.SIT_REG = 'E' AND D.SIT_REG = 'E' AND D.IDestq IS NULL "
        "AND D.NR_DEV <> ? LIMIT 1");
    return !G_CONEXAO.consultar(G_SQL, {CTRL, CHAVE, EXCETO_NR_DEV}).eof();
}

void ENCERRAR_PEDIDO_STP(const Valor& NR_STP)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The check and the close are one statement. Items at SPS_PECA_DEVOLVIDA and SPS_ENCERRADO let
    // the request close, while one with any other status, or a Null one, keeps it open. A request
    // with no live items closes too, and one already closed is not written again.
    G_SQL = QStringLiteral(
        "UPDATE OSVDA_STP SET SPS = ? WHERE NR_STP = ? AND SIT_REG = 'E' AND (SPS IS NULL OR SPS <> ?) AND NOT EXISTS "
        "(SELECT 1 FROM OSVDA_STP_ARQPEDIDO I WHERE I.NR_STP = ? AND I.SIT_REG = 'E' "
        "AND (I.SPS IS NULL OR I.SPS NOT IN (?, ?)))");
    G_CONEXAO.executar(G_SQL, {SPS_ENCERRADO.valor(), NR_STP, SPS_ENCERRADO.valor(), NR_STP, SPS_PECA_DEVOLVIDA.valor(),
                               SPS_ENCERRADO.valor()});
}

void LIQUIDAR_ITENS_STP(const std::vector<ItemCopiado>& itens, const Valor& SPS)
{
    // The order of the three calls matters, since the last one reads the balance the first has
    // lowered. When two rows take 2 and 3 from the same item with a balance of 5, the first leaves
    // it open with 3 and the second closes it. A row with a Null quantity lowers nothing but is
    // still linked and checked.
    for (const ItemCopiado& i : itens) {
        const ItemPedidoTemp& t = i.origem;
        if (!t.QTDE.ehNulo()) BAIXAR_ITEM_STP(t.IDpSTP, t.QTDE.decimal());
        GRAVAR_LIGACAO_STP_OSVDA(t.IDpSTP, t.QTDE, i.chave, SPS);
        ENCERRAR_ITEM_STP(t.IDpSTP, PSE_ACESSO_STP.valor());
    }
}

bool BAIXAR_ESTOQUE_ITENS_STP(long long PedServ, const std::vector<ItemPedidoTemp>& itens, long long OSVDA)
{
    for (const ItemPedidoTemp& t : itens) {
        const bool baixou = services::MOVIMENTAR_ESTOQUE_PRODUTO(
            QStringLiteral("BAIXAR_OSVDASTP"), QStringLiteral("3"), t.CODPROD.inteiro(), t.QTDE.decimal(), 10, 1,
            QStringLiteral("S/N"), QStringLiteral("S/N"), OSVDA, QStringLiteral("STP"), t.NR_STP.inteiro(), PedServ);
        // Stops at the first item that cannot be moved. The items before it have already been
        // moved, so on false the caller must roll back its unit of work. An empty list answers
        // true.
        if (!baixou) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The central-stock journal

namespace {

// What differs between the two documents in the journal: the movement code, the document kind and
// the column of the exit row that receives its number.
struct DadosDocumentoEstoque {
    long long cMIOE;
    const char* CTRL;
    const char* colunaSaida;
};

DadosDocumentoEstoque dados(DocumentoEstoque d)
{
    // Whatever is not PEDIDO_STP gets the sale's values, so a new kind of document needs its own
    // case here.
    return d == DocumentoEstoque::PEDIDO_STP ? DadosDocumentoEstoque{51, "STP", "nSTP"}
                                             : DadosDocumentoEstoque{50, "OSVDA", "nOSVDA"};
}

}  // namespace

long long GRAVAR_ESTOQUE_CENTRAL(DocumentoEstoque documento, const QString& CRS, const QString& NR_CTRL)
{
    const DadosDocumentoEstoque d = dados(documento);
    // The call goes to the namespace services, not to this file's service; without the qualifier
    // the name would mean this very function.
    return services::GRAVAR_ESTOQUE_CENTRAL(
        {d.cMIOE, Valor(), 3, 3, codigo(CRS), Valor(), QString::fromLatin1(d.CTRL), codigo(NR_CTRL), 100});
}

void GRAVAR_ESTOQUE_CENTRAL_SAIDA(DocumentoEstoque documento, const QString& IDestq, const QString& NR_CTRL)
{
    // A column name cannot be bound like a value, so it is taken from the fixed literals in
    // dados() and not from the caller's input.
    services::GRAVAR_ESTOQUE_CENTRAL_SAIDA(codigo(IDestq), QLatin1String(dados(documento).colunaSaida),
                                           codigo(NR_CTRL));
}

long long GRAVAR_MOVIMENTO_TECNICO(const QString& CTRL, const Valor& CRS, const Valor& NR_CTRL, long long SPS)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return services::inserirMeridano(
        QStringLiteral("INSERT INTO ESTOQUE_CENTRAL (IDtRS, CRS, CTRL, NR_CTRL, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                       "VALUES (3, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {CRS, CTRL, NR_CTRL, usuario(), momento.dataIso(), momento.horaTexto(), SPS});
}

// ---------------------------------------------------------------------------------------------
// The urgent purchase request for an awaited part

namespace {

QString registroEntrada()
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    return momento.dataTexto() + QStringLiteral("-") + momento.horaTexto();
}

}  // namespace

// Answers the new request's number, or 0 after telling the user that it could not be written. The
// caller must test for 0 before adding items under that number.
long long GRAVAR_ESTOQUE_SCPRA(const QString& NR_OS, const QString& CODTEC)
{
    long long numero = 0;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        numero = G_CONEXAO.proximoNumero(QStringLiteral("ESTOQUE_SCPRA"), QStringLiteral("NR_SCPRA"));
        G_SQL = QStringLiteral("SELECT 1 FROM ESTOQUE_SCPRA WHERE NR_SCPRA = ?");
        // The number is looked up again before the insert; if a request already has it, nothing is
        // written. The inner block ends first, so the connection is released before the message is
        // shown.
        if (G_CONEXAO.consultar(G_SQL, {numero}).eof()) {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            G_SQL = QStringLiteral(
                "INSERT INTO ESTOQUE_SCPRA (NR_SCPRA, TIPO_SCPRA, DT_EM, HR_EM, CF_EM, STATUS_PEDIDO, "
                "TE, JUSTIFICATIVA, NR_OS, SIT_SCPRA, SIT_CPRA, SIT_OCF, SIT_REG, DIR) VALUES "
                "(?, ?, ?, ?, ?, 'URGENTE', 3, ?, ?, 'I', 'E', 'E', 'E', ?)");
            G_CONEXAO.executar(
                G_SQL, {numero, QStringLiteral("OS-AG.PEÇA"), momento.dataIso(), momento.horaTexto(), codigo(CODTEC),
                        QStringLiteral("ORDEM DE SERVIÇO AGUARDA PEÇA"), codigo(NR_OS), registroEntrada()});
            return numero;
        }
    }
    plataforma::ui::mensagem(QStringLiteral("ERRO AO GRAVAR SOLICITACAO DE COMPRA"));
    return 0;
}

// Copies the parts of a sale into the purchase request. The items are read first on a connection
// of their own, and the writes then run in one unit of work, so a failure on a later part does not
// leave the request half filled.
void GRAVAR_ESTOQUE_SCPRA_PEDIDO(long long NR_SCPRA, const QString& OSVDA)
{
    Recordset itens;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // The stock and price data come from subqueries because a join would repeat an item for
        // each stock row of its part. The comparison in their ORDER BY gives 1 for a live row, so
        // that row comes first and another one serves only when no live row exists.
        G_SQL = QStringLiteral(
            "SELECT A.IDpOSVDA, A.QTDE, A.vCPECA, P.CODIGO, P.NOME_PRODUTO, "
            "(SELECT E.CG FROM SIS_PRODUTO_ESTOQUE E WHERE E.CODPROD = A.CODPROD "
            " ORDER BY E.SIT_REG <=> 'E' DESC LIMIT 1) AS CG, "
            "(SELECT E.CT_VAL FROM SIS_PRODUTO_ESTOQUE E WHERE E.CODPROD = A.CODPROD "
            " ORDER BY E.SIT_REG <=> 'E' DESC LIMIT 1) AS CT_VAL, "
            "(SELECT V.CFMO FROM SIS_PRODUTO_ESTOQUE_VALOR V WHERE V.CODPROD = A.CODPROD "
            " ORDER BY V.SIT_REG <=> 'E' DESC LIMIT 1) AS CFMO, "
            "(SELECT M.MOEDA_ORIGINAL FROM SIS_PRODUTO_ESTOQUE_VALOR V INNER JOIN FIN_MOEDA M ON M.cMO = V.cMO "
            " WHERE V.CODPROD = A.CODPROD ORDER BY V.SIT_REG <=> 'E' DESC LIMIT 1) AS MOEDA_ORIGINAL "
            "FROM OSVDA_ARQPEDIDO A LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
            "WHERE A.OSVDA = ? ORDER BY A.ITEM, A.IDpOSVDA");
        itens = G_CONEXAO.consultar(G_SQL, {codigo(OSVDA)});
    }
    if (itens.eof()) {
        plataforma::ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO"));
        return;
    }
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // a purchase request's item for the same part waits, then finds this one open
    G_CONEXAO.bloquear(services::TRAVA_SOLICITACAO_SERVICO);
    // Taken once before the loop, so that all the rows written by this call carry the same stamp.
    const QString dir = registroEntrada();
    long long item = 0;
    for (; !itens.eof(); itens.moveNext()) {
        const Valor& qtde = itens["QTDE"];
        const QString ctVal = itens["CT_VAL"].ehNulo() ? QStringLiteral("N") : itens["CT_VAL"].texto();
        // Chooses between one row with the whole quantity and one row per unit. With QTDE 4, CG
        // "11" and CT_VAL Null or "N", there is one row with QTD_SCPRA 4; with CT_VAL "S" or
        // another CG there are four rows of 1.
        const bool umaLinha = ctVal != QLatin1String("S") && itens["CG"].texto().trimmed() == QLatin1String("11");
        G_SQL = QStringLiteral(
            "SELECT NR_SCPRA FROM ESTOQUE_SCPRA_PEDIDO WHERE C_PECA <=> ? AND NR_SCPRA = ? AND SIT_REG = 'E'");
        if (!G_CONEXAO.consultar(G_SQL, {itens["CODIGO"], NR_SCPRA}).eof()) {
            // the part is listed already: its first row takes this item's quantity
            G_SQL = QStringLiteral(
                "UPDATE ESTOQUE_SCPRA_PEDIDO SET QTDE = ? WHERE C_PECA <=> ? AND NR_SCPRA = ? AND SIT_REG = 'E' "
                "ORDER BY ITEM LIMIT 1");
            G_CONEXAO.executar(G_SQL, {qtde, itens["CODIGO"], NR_SCPRA});
            continue;
        }
        // For rows per unit the quantity is cut to its whole part, so a Null quantity or one below
        // 1 writes no row.
        const long long linhas =
            umaLinha ? 1 : (qtde.ehNulo() ? 0 : qtde.decimal().paraInteiro(plataforma::Arredondamento::Truncar));
        for (long long n = 0; n < linhas; ++n) {
            NovaLinha linha(QStringLiteral("ESTOQUE_SCPRA_PEDIDO"));
            linha["NR_SCPRA"] = NR_SCPRA;
            // The counter runs across all the parts and advances only when a row is inserted, so
            // parts that were already listed leave no gap in the numbering.
            linha["ITEM"] = ++item;
            linha["C_PECA"] = itens["CODIGO"];
            linha["NOME_PECA"] = itens["NOME_PRODUTO"];
            linha["CG"] = codigo(itens["CG"].texto());
            linha["QTD_SCPRA"] = umaLinha ? qtde : Valor(1);
            linha["vPECA"] = itens["vCPECA"];
            linha["MOEDA_ORIGINAL"] = itens["MOEDA_ORIGINAL"];
            linha["CFMO"] = itens["CFMO"];
            linha["SIT_SCPRA"] = "I";
            linha["SIT_OCF"] = "E";
            linha["SIT_REG"] = "E";
            linha["DIR"] = dir;
            linha.gravar(G_CONEXAO);
        }
    }
    // The rows stand only once this is reached; an exception in the loop leaves the function
    // without committing them.
    unidade.commit();
}

}  // namespace service
