#include "manutencao_pedidos.h"

#include "acesso_estoque_leitura.h"
#include "documentos_pecas.h"

#include "service/codigos.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "services/consultas_gerais.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/itens_stp.h"
#include "services/numeracao.h"
#include "services/pedidos_venda.h"

#include <algorithm>
#include <iterator>

#include <initializer_list>
#include <stdexcept>

namespace service {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// One mapping of the kinds to their tables; the screen, the lists and the writers all read it.
// A service order's parts sale and a technician's request take parts from the repair stock, as the
// stock access window picks them for the bench and the request screen; a direct sale is the sales
// program's document over the sale stock, and an exit order's units are allocated one by one by
// the other exits: the stock window adds nothing to either.
const TipoPedidoServico TIPOS[] = {
    {TIPO_VENDA_OS, "M09-VENDA REPARO", "OSVDA", "OSVDA", "OSVDA_ARQPEDIDO", true, "vCPECA", 120, true,
     "COALESCE(H.CF_VDA, H.CUS)", nullptr, "OSVDA_ARQPEDIDO_RELDADOS", "COALESCE(H.CF_TEC, H.CF_VDA, H.CUS)", true,
     "(SELECT T.TIPO_VDA FROM vendaztr_idtipo T WHERE T.cVDA = COALESCE(H.CVDA, H.IDtVDA) LIMIT 1)", true,
     "H.NR_OS"},
    {TIPO_PEDIDO_STP, "M10-VENDA STP", "OSVDA_STP", "NR_STP", "OSVDA_STP_ARQPEDIDO", false, nullptr, 120, true,
     "COALESCE(H.CF_VDA, H.CUS)", "TECNICO", nullptr, "COALESCE(H.CF_VDA, H.CUS)", true,
     "(SELECT T.TIPO_VDA FROM vendaztr_idtipo T WHERE T.IDtVDA = H.IDtVDA LIMIT 1)", true, nullptr},
    {TIPO_VENDA_DIRETA, "M01-VENDA DIRETA", "VENDA", "nVDA", "VENDA_PEDIDO", true, "vVDAMO", 115, false, "H.CF_VDA",
     nullptr, nullptr, nullptr, false, nullptr, false, nullptr},
    {TIPO_VENDA_OUTRAS_SAIDAS, "M99-OUTRAS SAIDAS", "ESTOQUE_OSPE", "NR_OSPE", "ESTOQUE_OSPE_PEDIDO", true, "VCPECA",
     120, false, "H.CF_VDA", "SUPERVISOR TECNICO", "ESTOQUE_OSPE_PEDIDO_RELDADOS", nullptr, false, "H.TIPO_OSPE", true,
     nullptr},
};

// The customer of the service order the header keeps (SQL over its order column): the party of the
// order's inbound document, as the stock windows show it.
QString clienteDaOs(const char* os)
{
    return QStringLiteral(
               "(SELECT CL.RAZAO_SOCIAL FROM OS O JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = O.RMR "
               "JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL JOIN SIS_RS_CLIENTE CL ON CL.CRS = F.CRS "
               "WHERE O.NR_OS = %1 ORDER BY E.SIT_REG <=> 'E' DESC LIMIT 1)")
        .arg(QString::fromLatin1(os));
}

QString nome(const char* identificador)
{
    return QString::fromLatin1(identificador);
}

// A kind's table whose statement a writer here builds: one of those it names (a table with an
// owner in services is written by the owner); any other is a programming error.
void exigirSemDono(const char* tabela, std::initializer_list<const char*> tabelas)
{
    for (const char* t : tabelas)
        if (QLatin1String(t) == QLatin1String(tabela)) return;
    throw std::logic_error("an order kind's table without its writer here");
}

// The live filter of a kind's item or link table whose rows are records (a live row, closed ones
// beside it): a writer here moves the live row only, and a row closed before stays as it closed.
QString vivos(const char* tabela)
{
    for (const char* t : {"OSVDA_ARQPEDIDO", "ESTOQUE_OSPE_PEDIDO", "ESTOQUE_OSPE_PEDIDO_RELDADOS"})
        if (QLatin1String(t) == QLatin1String(tabela)) return QStringLiteral(" AND SIT_REG = 'E'");
    return {};
}

// The item as the screen showed it against its live row, which stays locked until the unit of work
// ends: the refusal naming what another workstation changed, empty when it stands as shown.
QString recusaSeAlterado(const TipoPedidoServico& tipo, long long NUMERO, const ItemMostrado& i)
{
    const QString vivo = QLatin1String(tipo.itens) == QLatin1String("OSVDA_STP_ARQPEDIDO")
                             ? QStringLiteral(" AND SIT_REG = 'E'")
                             : vivos(tipo.itens);
    std::vector<core::ValorMostrado> campos{
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), i.QTDE},
        {QStringLiteral("SPS"), QStringLiteral("STATUS"), i.SPS, services::STATUS_LIDO_COM_TEXTO}};
    if (tipo.valor)
        campos.push_back({nome(tipo.valor), QStringLiteral("VALOR UNITARIO"), i.VALOR, [](const Valor& v) {
                              return v.ehNulo() ? QStringLiteral("VAZIO")
                                                : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
                          }});
    return core::RECUSA_SE_ALTERADO(
        QStringLiteral("O ITEM %1 DO PEDIDO NR >> %2 (%3)").arg(i.ITEM).arg(NUMERO).arg(NOMEAR_PECA(i.CODPROD)),
        nome(tipo.itens), QStringLiteral("%1 = ? AND CODPROD = ? AND ITEM = ?%2").arg(nome(tipo.chave), vivo),
        {NUMERO, i.CODPROD, i.ITEM}, campos);
}

// What the pick of a parts sale's or a request's item still waiting for its parts counted as
// ordered, given back: its fall, its deletion, the deletion of its order.
void devolverPedido(const TipoPedidoServico& tipo, long long NUMERO, long long CODPROD, const Decimal& QTDE)
{
    services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("ESTORNAR_PEDIDO"), QString::number(services::ESTOQUE_SERVICO),
                                         CODPROD, QTDE, tipo.codigo == TIPO_PEDIDO_STP ? 51 : tipo.codigo.valor(), 99,
                                         QStringLiteral("S/N"), QStringLiteral("S/N"), 999999, QStringLiteral("CTRL"),
                                         NUMERO);
}

bool aguardandoPecas(const Valor& SPS)
{
    return !SPS.ehNulo() && SPS.inteiro() == SPS_PEDIDO_GRAVADO.valor();
}

}  // namespace

const TipoPedidoServico* TIPO_PEDIDO_SERVICO(long long codigo)
{
    for (const TipoPedidoServico& t : TIPOS)
        if (t.codigo.valor() == codigo) return &t;
    return nullptr;
}

const TipoPedidoServico* TIPO_PEDIDO_POR_SELECAO(const QString& selecao)
{
    for (const TipoPedidoServico& t : TIPOS)
        if (selecao == QString::fromUtf8(t.selecao)) return &t;
    return nullptr;
}

std::vector<PedidoAberto> PEDIDOS_ABERTOS(const TipoPedidoServico& tipo, std::optional<long long> CUS, long long LIMITE,
                                          std::optional<long long> NR_OS)
{
    const QString vendedor = nome(tipo.vendedor);
    Parametros valores;
    QString cliente = QStringLiteral("CASE WHEN H.TIPO_RS IS NULL THEN %1 ELSE COALESCE(H.RAZAO_SOCIAL, '') END")
                          .arg(tipo.ordemServico ? QStringLiteral("COALESCE(%1, '')").arg(clienteDaOs(tipo.ordemServico))
                                                 : QStringLiteral("''"));
    if (tipo.cliente) {
        cliente = QStringLiteral("?");
        valores.emplace_back(QString::fromUtf8(tipo.cliente));
    }
    // the seller's name as the user register gives it: an empty name, or none for a code without a row
    G_SQL = QStringLiteral(
                "SELECT H.%1 AS NUMERO, H.DT_EM, %2 AS CLIENTE, "
                "CASE WHEN %3 IS NULL THEN '' ELSE COALESCE((SELECT COALESCE(U.NOME, '') FROM sis_srs_usuario U "
                "WHERE U.CUS = %3 LIMIT 1), ?) END AS VENDEDOR, "
                "COALESCE((SELECT Z.STATUS FROM ztr_status Z WHERE Z.SPS = H.SPS), '') AS STATUS "
                "FROM %4 H WHERE H.SPS = ?")
                .arg(nome(tipo.chave), cliente, vendedor, nome(tipo.tabela));
    valores.emplace_back(QStringLiteral("NÃO IDENTIFICADO"));
    valores.emplace_back(tipo.sps);
    if (tipo.doUsuario && CUS) {
        G_SQL += QStringLiteral(" AND %1 = ?").arg(vendedor);
        valores.emplace_back(*CUS);
    }
    if (NR_OS) {
        if (!tipo.ordemServico) throw std::logic_error("an order kind whose header keeps no service order");
        G_SQL += QStringLiteral(" AND %1 = ?").arg(nome(tipo.ordemServico));
        valores.emplace_back(*NR_OS);
    }
    G_SQL += QStringLiteral(" ORDER BY H.DT_EM, H.%1 LIMIT ?").arg(nome(tipo.chave));
    valores.emplace_back(LIMITE);
    core::ConexaoDoEscopo conexao(MERIDANO);
    std::vector<PedidoAberto> pedidos;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, valores); !rs.eof(); rs.moveNext()) {
        PedidoAberto p{std::nullopt, rs["DT_EM"].texto(), rs["CLIENTE"].texto(), rs["VENDEDOR"].texto(),
                       rs["STATUS"].texto()};
        if (!rs["NUMERO"].ehNulo()) p.NUMERO = rs["NUMERO"].decimal();
        pedidos.push_back(p);
    }
    return pedidos;
}

QString MSG_AUMENTO_SEM_SALDO(const Decimal& QTDE, const Decimal& AUMENTO, const Decimal& SALDO)
{
    return QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> %1 "
                          "PEDE MAIS %2 PCS E O SALDO DISPONIVEL E >> %3 ,POR FAVOR SOLICITE A QTDE CORRETA !!!!")
        .arg(plataforma::texto::textoNumero(QTDE), plataforma::texto::textoNumero(AUMENTO),
             plataforma::texto::textoNumero(SALDO < Decimal() ? Decimal() : SALDO));
}

bool ITENS_ALTERADOS(const std::vector<ItemPedidoServico>& antes, const std::vector<ItemPedidoServico>& depois)
{
    const auto igual = [](const ItemPedidoServico& a, const ItemPedidoServico& b) {
        return a.ITEM == b.ITEM && a.CODPROD == b.CODPROD && a.QUANTIDADE == b.QUANTIDADE && a.STATUS == b.STATUS;
    };
    return !std::equal(antes.begin(), antes.end(), depois.begin(), depois.end(), igual);
}

QString MSG_MANUTENCAO_ENCERRADA(long long NUMERO, bool alterado)
{
    return (alterado ? QStringLiteral("MANUTENÇÃO DO PEDIDO NR >> %1 ENCERRADA - AS ALTERAÇÕES JA ESTAVAM GRAVADAS E O "
                                      "PEDIDO CONTINUA EM ABERTO")
                     : QStringLiteral("MANUTENÇÃO DO PEDIDO NR >> %1 ENCERRADA - NENHUMA ALTERAÇÃO FOI GRAVADA E O "
                                      "PEDIDO CONTINUA EM ABERTO"))
        .arg(NUMERO);
}

std::vector<ItemPedidoServico> ITENS_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO)
{
    G_SQL = QStringLiteral(
                "SELECT I.ITEM, I.%1 AS NUMERO, %2 AS CODIGO, I.CODPROD, COALESCE(P.NOME_PRODUTO, '') AS NOME, "
                "I.QTDE, %3 AS VALOR, COALESCE(Z.STATUS, '') AS STATUS, I.SPS FROM %4 I "
                "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = I.CODPROD LEFT JOIN ztr_status Z ON Z.SPS = I.SPS "
                "WHERE I.%1 = ? ORDER BY I.ITEM")
                .arg(nome(tipo.chave),
                     tipo.comCodigoPeca ? QStringLiteral("COALESCE(NULLIF(I.C_PECA, ''), P.CODIGO)")
                                        : QStringLiteral("P.CODIGO"),
                     tipo.valor ? QStringLiteral("I.") + nome(tipo.valor) : QStringLiteral("NULL"), nome(tipo.itens));
    core::ConexaoDoEscopo conexao(MERIDANO);
    std::vector<ItemPedidoServico> itens;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NUMERO}); !rs.eof(); rs.moveNext()) {
        itens.push_back({rs["ITEM"].texto(), rs["NUMERO"].texto(), rs["CODIGO"].texto(), rs["CODPROD"].texto(),
                         rs["QTDE"].texto(), rs["STATUS"].texto(), rs["ITEM"].inteiro(), rs["CODPROD"].inteiro(),
                         rs["VALOR"].decimal(), rs["QTDE"].decimal(), rs["NOME"].texto()});
        itens.back().mostrado = {rs["ITEM"].inteiro(), rs["CODPROD"].inteiro(), rs["QTDE"], rs["SPS"], rs["VALOR"]};
    }
    return itens;
}

QString LinhaPedidoAberto::numero() const
{
    return pedido.NUMERO ? plataforma::texto::formatar(*pedido.NUMERO, QStringLiteral("000000000")) : QString();
}

QStringList LinhaPedidoAberto::celulas() const
{
    return {QString::number(ITEM), numero(), pedido.DT_EM, pedido.CLIENTE, pedido.VENDEDOR, pedido.STATUS};
}

QStringList LinhaItemPedido::celulas() const
{
    auto valor = [](const Decimal& v) { return plataforma::texto::formatar(v, QStringLiteral("###,###,##0.00")); };
    const ItemPedidoServico& i = item;
    return {i.ITEM,
            i.NUMERO,
            i.CODIGO,
            i.NOME,
            i.QTDE,
            comValor ? valor(i.VALOR) : QStringLiteral("0"),
            comValor ? valor(i.VALOR * i.QUANTIDADE) : QStringLiteral("0"),
            i.STATUS};
}

std::optional<ItemVendaDireta> ITEM_VENDA_DIRETA(long long nVDA, long long CODPROD, long long ITEM)
{
    G_SQL = QStringLiteral(
        "SELECT ITEM, C_PECA, NOME_PECA, QTDE FROM VENDA_PEDIDO WHERE nVDA = ? AND CODPROD = ? "
        "AND ITEM = ? LIMIT 1");
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {nVDA, CODPROD, ITEM});
    if (rs.eof()) return std::nullopt;
    return ItemVendaDireta{rs["ITEM"].texto(), rs["C_PECA"].texto(), rs["NOME_PECA"].texto(), rs["QTDE"].texto(),
                           rs["QTDE"]};
}

CabecalhoPedidoServico CABECALHO_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO)
{
    const QString os = tipo.ordemServico ? nome(tipo.ordemServico) : QStringLiteral("NULL");
    const QString tecnico = tipo.tecnico ? nome(tipo.tecnico) : QStringLiteral("NULL");
    G_SQL = QStringLiteral(
                "SELECT %1 AS NR_OS, %2 AS TECNICO, %3 AS HR_EM, %4 AS TIPO_VENDA, O.SERIE_PECA, O.CTRL_INTERNO, "
                "U.NOME AS NOME_TECNICO FROM %5 H LEFT JOIN OS O ON O.NR_OS = %1 "
                "LEFT JOIN sis_srs_usuario U ON U.CUS = %2 WHERE H.%6 = ? LIMIT 1")
                .arg(os, tecnico, tipo.comHora ? QStringLiteral("H.HR_EM") : QStringLiteral("NULL"),
                     tipo.tipoVenda ? nome(tipo.tipoVenda) : QStringLiteral("NULL"), nome(tipo.tabela),
                     nome(tipo.chave));
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Recordset h = G_CONEXAO.consultar(G_SQL, {NUMERO});
    CabecalhoPedidoServico c;
    if (!h.eof()) {
        if (!h["NR_OS"].ehNulo()) c.NR_OS = h["NR_OS"].inteiro();
        if (!h["TECNICO"].ehNulo()) c.tecnico = h["TECNICO"].inteiro();
        if (!h["HR_EM"].ehNulo()) c.HR_EM = h["HR_EM"].hora().toString(QStringLiteral("HH:mm:ss"));
        c.TIPO_VENDA = h["TIPO_VENDA"].texto();
        c.SERIE_PECA = h["SERIE_PECA"].texto();
        c.CTRL_INTERNO = h["CTRL_INTERNO"].texto();
        c.TECNICO = h["NOME_TECNICO"].texto();
    }
    return c;
}

ResultadoEscolha GRAVAR_ESCOLHA_PEDIDO_SERVICO(const EscolhaPeca& e, Decimal* SALDO)
{
    const TipoPedidoServico* tipo = TIPO_PEDIDO_SERVICO(e.cVDA);
    if (!tipo || !tipo->comEstoque) throw std::logic_error("a kind of order the stock window adds no parts to");
    const bool venda = tipo->codigo == TIPO_VENDA_OS;
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral("SELECT SPS FROM %1 WHERE %2 = ? AND SIT_REG = 'E' FOR UPDATE")
                    .arg(nome(tipo->tabela), nome(tipo->chave));
        const Recordset cabecalho = G_CONEXAO.consultar(G_SQL, {e.PedServ});
        if (cabecalho.eof() || cabecalho["SPS"].ehNulo() || cabecalho["SPS"].inteiro() != tipo->sps)
            return ResultadoEscolha::PEDIDO_FECHADO;
        // the header is read, not written: its status check certified as a write
        core::CERTIFICAR_LINHA(QString::fromLatin1(tipo->tabela), {e.PedServ});
        if (!SALDO_COBRE_ESCOLHA(e, SALDO)) return ResultadoEscolha::SALDO_INSUFICIENTE;

        // A sale's live item of the part still waiting for its parts (120) takes the quantity; one
        // given back or closed stays as it closed. A request gets an item of its own: a part its
        // technician still waits for on a request is refused before (the pending-request check).
        Recordset item;
        if (venda) {
            G_SQL = QStringLiteral(
                "SELECT IDpOSVDA FROM OSVDA_ARQPEDIDO WHERE OSVDA = ? AND CODPROD = ? AND SIT_REG = 'E' "
                "AND SPS = ? AND QTDE IS NOT NULL ORDER BY ITEM LIMIT 1 FOR UPDATE");
            item = G_CONEXAO.consultar(G_SQL, {e.PedServ, e.CODPROD, SPS_PEDIDO_GRAVADO.valor()});
        }
        if (venda && !item.eof()) {
            G_SQL = QStringLiteral("UPDATE OSVDA_ARQPEDIDO SET QTDE = QTDE + ? WHERE IDpOSVDA = ? AND SIT_REG = 'E'");
            G_CONEXAO.executar(G_SQL, {e.QTDE, item["IDpOSVDA"]});
        } else if (venda) {
            const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("OSVDA"), e.PedServ, 0);
            G_SQL = QStringLiteral(
                "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
                "vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, 'E')");
            G_CONEXAO.executar(G_SQL, {e.PedServ, numero, e.CODPROD, e.QTDE, e.vCPECA, e.vUnCom,
                                       SPS_PEDIDO_GRAVADO.valor()});
        } else {
            const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("OSVDA_STP"), e.PedServ, 0);
            G_SQL = QStringLiteral(
                "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
                "QTD_SALDO, SPS, SIT_REG) VALUES (?, ?, ?, ?, 0, 0, 0, 0, ?, 'E')");
            G_CONEXAO.executar(G_SQL, {e.PedServ, numero, e.CODPROD, e.QTDE, SPS_PEDIDO_GRAVADO.valor()});
        }
    }
    if (!CONTAR_ESCOLHA_COMO_PEDIDO(e)) return ResultadoEscolha::ESTOQUE_RECUSADO;
    // the sale's header totals follow its items, as the other exits' close sums them
    if (venda) TOTALIZAR_OSVDA(e.PedServ);
    unidade.commit();
    return ResultadoEscolha::GRAVADA;
}

DadosAlteracaoItem DADOS_ALTERACAO_ITEM(const TipoPedidoServico& tipo, long long NUMERO, long long CODPROD)
{
    DadosAlteracaoItem d;
    d.TE = tipo.codigo == TIPO_VENDA_DIRETA ? services::ESTOQUE_VENDA : services::ESTOQUE_SERVICO;
    d.saldo = services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QString::number(CODPROD));
    {
        const Recordset peca = DETALHE_PECA(CODPROD);
        if (!peca.eof()) {
            d.BSTP = peca["BSTP"].textoBruto();
            d.CPPN = peca["CPPN"].textoBruto();
        }
    }
    const CabecalhoPedidoServico cabecalho = CABECALHO_PEDIDO_SERVICO(tipo, NUMERO);
    d.NR_OS = cabecalho.NR_OS;
    d.tecnico = cabecalho.tecnico;
    if (d.NR_OS != 0) {
        const Recordset os = DADOS_OS_PECAS(d.NR_OS);
        if (!os.eof() && !os["CODPROD"].ehNulo()) d.produtoUnidade = os["CODPROD"].inteiro();
        d.solicitada = services::BUSCAR_QTDE_PEDIDO_OS(d.NR_OS, CODPROD);
    }
    d.permitida = QTDE_PERMITIDA_QES(CODPROD, d.produtoUnidade);
    return d;
}

QString ALTERAR_QTDE_ITEM_PEDIDO(const TipoPedidoServico& tipo, long long NUMERO, const ItemMostrado& ITEM,
                                 const Decimal& QTDE)
{
    const bool stp = tipo.codigo == TIPO_PEDIDO_STP;
    const bool doEstoque = stp || tipo.codigo == TIPO_VENDA_OS;
    const long long CODPROD = ITEM.CODPROD;
    plataforma::db::UnidadeTrabalho unidade;
    // the item as the screen showed it, held until the change commits, then the part's balance
    if (QString recusa = recusaSeAlterado(tipo, NUMERO, ITEM); !recusa.isEmpty()) {
        unidade.commit();  // nothing was written
        return recusa;
    }
    Decimal diferenca;  // what the change takes from the stock (a fall gives back)
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // an item still waiting for its parts counts as ordered: its change moves the counters
        if (doEstoque && aguardandoPecas(ITEM.SPS) && !ITEM.QTDE.ehNulo()) diferenca = QTDE - ITEM.QTDE.decimal();
        if (diferenca > Decimal()) {
            const Decimal saldo = services::SALDO_LIVRE_TRAVADO(CODPROD);
            if (diferenca > saldo) {
                unidade.commit();  // nothing was written
                // the quantity typed, the rise and the balance, as the change check names them
                return MSG_AUMENTO_SEM_SALDO(QTDE, diferenca, saldo);
            }
        }
        // of a service order's sale or a parts request, the live item only: one given back (121) or
        // closed (999) stays as it closed
        if (stp) {
            services::itens_stp::ALTERAR_QTDE(NUMERO, CODPROD, ITEM.ITEM, QTDE,
                                              {SPS_PECA_DEVOLVIDA.valor(), SPS_ENCERRADO.valor()});
        } else {
            // the other kinds' items (a request's are their owner's)
            exigirSemDono(tipo.itens, {"OSVDA_ARQPEDIDO", "VENDA_PEDIDO", "ESTOQUE_OSPE_PEDIDO"});
            const bool pecas = tipo.codigo == TIPO_VENDA_OS;
            G_SQL = QStringLiteral("UPDATE %1 SET QTDE = ? WHERE %2 = ? AND CODPROD = ? AND ITEM = ?%3%4")
                        .arg(nome(tipo.itens), nome(tipo.chave), vivos(tipo.itens),
                             pecas ? QStringLiteral(" AND (SPS IS NULL OR SPS NOT IN (%1, %2))")
                                         .arg(SPS_PECA_DEVOLVIDA.valor())
                                         .arg(SPS_ENCERRADO.valor())
                                   : QString());
            G_CONEXAO.executar(G_SQL, {QTDE, NUMERO, CODPROD, ITEM.ITEM});
        }
    }
    // the counters follow the item as the pick counted it: a rise ordered as a pick, a fall given
    // back as the abort gives a pick back
    if (diferenca > Decimal())
        services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("INCLUIR"), QString::number(services::ESTOQUE_SERVICO),
                                             CODPROD, diferenca, tipo.codigo.valor(), 99, QStringLiteral("99"),
                                             QStringLiteral("99"), 999999, QStringLiteral("CTRL"), NUMERO);
    else if (diferenca < Decimal())
        devolverPedido(tipo, NUMERO, CODPROD, Decimal() - diferenca);
    // a parts sale's header totals follow its items
    if (tipo.codigo == TIPO_VENDA_OS) TOTALIZAR_OSVDA(NUMERO);
    unidade.commit();
    return {};
}

QString EXCLUIR_ITEM_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO, const ItemMostrado& ITEM)
{
    if (tipo.codigo == TIPO_PEDIDO_STP) return EXCLUIR_ITEM_STP(NUMERO, ITEM.CODPROD, ITEM.ITEM, ITEM);
    plataforma::db::UnidadeTrabalho unidade;
    if (QString recusa = recusaSeAlterado(tipo, NUMERO, ITEM); !recusa.isEmpty()) {
        unidade.commit();  // nothing was written
        return recusa;
    }
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        for (const char* tabela : {tipo.itens, tipo.ligacoes}) {
            // the other kinds' items and links (a request's items are their owner's)
            if (!tabela) continue;
            exigirSemDono(tabela, {"OSVDA_ARQPEDIDO", "OSVDA_ARQPEDIDO_RELDADOS", "VENDA_PEDIDO",
                                   "ESTOQUE_OSPE_PEDIDO", "ESTOQUE_OSPE_PEDIDO_RELDADOS"});
            G_SQL = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND CODPROD = ? AND ITEM = ?%3")
                        .arg(nome(tabela), nome(tipo.chave), vivos(tabela));
            G_CONEXAO.executar(G_SQL, {NUMERO, ITEM.CODPROD, ITEM.ITEM});
        }
    }
    if (tipo.codigo == TIPO_VENDA_OS) {
        // what the pick of a sale's item still waiting for its parts counted as ordered comes back,
        // and the sale's header totals follow the items left
        if (aguardandoPecas(ITEM.SPS) && !ITEM.QTDE.ehNulo())
            devolverPedido(tipo, NUMERO, ITEM.CODPROD, ITEM.QTDE.decimal());
        TOTALIZAR_OSVDA(NUMERO);
    }
    unidade.commit();
    return {};
}

QString EXCLUIR_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO)
{
    if (tipo.codigo == TIPO_PEDIDO_STP) return EXCLUIR_PEDIDO_STP(NUMERO);
    plataforma::db::UnidadeTrabalho unidade;
    if (tipo.codigo == TIPO_VENDA_OS) {
        // what the picks of the items still waiting for their parts counted as ordered comes back
        const Recordset itens = services::consultarMeridano(
            QStringLiteral("SELECT CODPROD, QTDE FROM OSVDA_ARQPEDIDO WHERE OSVDA = ? AND SIT_REG = 'E' AND SPS = ? "
                           "AND QTDE IS NOT NULL ORDER BY ITEM FOR UPDATE"),
            {NUMERO, SPS_PEDIDO_GRAVADO.valor()});
        for (Recordset i = itens; !i.eof(); i.moveNext())
            devolverPedido(tipo, NUMERO, i["CODPROD"].inteiro(), i["QTDE"].decimal());
    }
    services::EXCLUIR_PEDIDO_VENDA(tipo.codigo.valor(), NUMERO);
    unidade.commit();
    return {};
}

namespace {

// The live items of the request (of one item, that part and item number, when ITEM), locked until
// the unit of work ends.
Recordset itensStp(long long NR_STP, std::optional<long long> ITEM, long long CODPROD, bool travar)
{
    QString sql = QStringLiteral(
        "SELECT I.ITEM, I.CODPROD, I.QTDE, I.SPS, COALESCE(I.QTD_SALDO, I.QTDE) AS COM_TECNICO, "
        "COALESCE(NULLIF(P.CODIGO, ''), I.CODPROD) AS CODIGO, COALESCE(NULLIF(P.NOME_PRODUTO, ''), "
        "P.DESCRICAO_PRODUTO, '') AS NOME "
        "FROM OSVDA_STP_ARQPEDIDO I LEFT JOIN SIS_PRODUTO P ON P.CODPROD = I.CODPROD "
        "WHERE I.NR_STP = ? AND I.SIT_REG = 'E'");
    Parametros valores{NR_STP};
    if (ITEM) {
        sql += QStringLiteral(" AND I.ITEM = ? AND I.CODPROD = ?");
        valores.emplace_back(*ITEM);
        valores.emplace_back(CODPROD);
    }
    sql += QStringLiteral(" ORDER BY I.ITEM");
    if (travar) sql += QStringLiteral(" FOR UPDATE");
    return services::consultarMeridano(sql, valores);
}

bool comTecnico(const Recordset& i)
{
    return !i["SPS"].ehNulo() && i["SPS"].inteiro() == SPS_PECA_COM_TECNICO.valor() &&
           i["COM_TECNICO"].decimal() > Decimal();
}

// An item the central stock has not delivered yet.
bool aguardando(const Recordset& i)
{
    return i["SPS"].ehNulo() || i["SPS"].inteiro() == SPS_PEDIDO_GRAVADO.valor();
}

// The request's units a withdrawal not yet closed holds (639, taken by a bench's temporary order
// still open), by withdrawal: "NR >> PedServ DA OS n >> code name (n PCS)", " ; " between them.
QStringList retiradasComUnidades(long long NR_STP, std::optional<long long> CODPROD)
{
    QString sql = QStringLiteral(
        "SELECT Z.PedServ, Z.NR_OS, COALESCE(NULLIF(P.CODIGO, ''), F.CODPROD) AS CODIGO, "
        "COALESCE(NULLIF(P.NOME_PRODUTO, ''), P.DESCRICAO_PRODUTO, '') AS NOME, COUNT(*) AS N "
        "FROM FISCAL_LFRELESTQSERV F INNER JOIN ZXTEMP_OSVDA Z ON Z.PedServ = F.NR_CTRLS AND Z.SPS = 129 "
        "AND Z.SIT_REG = 'E' LEFT JOIN SIS_PRODUTO P ON P.CODPROD = F.CODPROD "
        "WHERE F.NR_STP = ? AND F.SPS = ? AND F.SIT_REG = 'E' AND EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I "
        "WHERE I.PedServ = Z.PedServ AND I.NR_STP = F.NR_STP AND I.CODPROD = F.CODPROD AND I.SIT_REG = 'E')");
    Parametros valores{NR_STP, static_cast<long long>(services::UNIDADE_ENTREGUE)};
    if (CODPROD) {
        sql += QStringLiteral(" AND F.CODPROD = ?");
        valores.emplace_back(*CODPROD);
    }
    sql += QStringLiteral(" GROUP BY Z.PedServ, Z.NR_OS, F.CODPROD, P.CODIGO, P.NOME_PRODUTO, P.DESCRICAO_PRODUTO "
                          "ORDER BY Z.PedServ, F.CODPROD");
    QStringList retiradas;
    for (Recordset r = services::consultarMeridano(sql, valores); !r.eof(); r.moveNext())
        retiradas << QStringLiteral("NR >> %1 DA OS %2 >> %3 %4 (%5 PCS)")
                         .arg(r["PedServ"].texto(), r["NR_OS"].texto(), r["CODIGO"].texto(), r["NOME"].texto(),
                              r["N"].texto());
    return retiradas;
}

QString recusaStp(long long NR_STP, std::optional<long long> ITEM, Recordset itens)
{
    const QString oQue = ITEM ? QStringLiteral("O ITEM %1 DO PEDIDO STP %2").arg(*ITEM).arg(NR_STP)
                              : QStringLiteral("O PEDIDO STP %1").arg(NR_STP);
    const QString oQueCurto = ITEM ? QStringLiteral("O ITEM") : QStringLiteral("O PEDIDO");
    // parts a bench took into a withdrawal not closed yet are in that withdrawal, not with him
    std::optional<long long> codprod;
    if (ITEM)
        for (Recordset i = itens; !i.eof(); i.moveNext())
            if (i["ITEM"].inteiro() == *ITEM) codprod = i["CODPROD"].inteiro();
    if (const QStringList retiradas = retiradasComUnidades(NR_STP, codprod); !retiradas.isEmpty())
        return QStringLiteral("NÃO E POSSIVEL EXCLUIR ") + oQue +
               QStringLiteral(" ,AS PEÇAS ESTÃO NA RETIRADA DE PEÇAS ") + retiradas.join(QStringLiteral(" ; ")) +
               QStringLiteral(" ,QUE AINDA NÃO FOI ENCERRADA: NA BANCADA (RETIRAR PEÇA) ENCERRE O PEDIDO OU DEVOLVA "
                              "AS PEÇAS ANTES DE EXCLUIR ") +
               oQueCurto;
    QStringList pecas;
    for (; !itens.eof(); itens.moveNext())
        if (comTecnico(itens) && (!ITEM || itens["ITEM"].inteiro() == *ITEM))
            pecas << QStringLiteral("%1 %2 (%3 PCS)")
                         .arg(itens["CODIGO"].texto(), itens["NOME"].texto(),
                              plataforma::texto::textoNumero(itens["COM_TECNICO"].decimal()));
    if (pecas.isEmpty()) return {};
    return QStringLiteral("NÃO E POSSIVEL EXCLUIR ") + oQue +
           QStringLiteral(" ,AS PEÇAS ENTREGUES AO TECNICO AINDA ESTÃO COM ELE >> ") +
           pecas.join(QStringLiteral(" ; ")) +
           QStringLiteral(
               " ,DEVOLVA AS PEÇAS AO ESTOQUE (DEVOLVER PEÇA STP) OU RETIRE-AS PARA A ORDEM DE SERVIÇO ANTES "
               "DE EXCLUIR ") +
           oQueCurto;
}

// The waiting item goes, and what its pick counted comes off the part's counters, as the request
// screen's abort takes back its picks.
void excluirItemAguardando(long long NR_STP, const Recordset& item)
{
    services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("ESTORNAR_PEDIDO"), QString::number(services::ESTOQUE_SERVICO),
                                         item["CODPROD"].inteiro(), item["QTDE"].decimal(), 51, 99,
                                         QStringLiteral("S/N"), QStringLiteral("S/N"), 999999, QStringLiteral("STP"),
                                         NR_STP);
    services::itens_stp::EXCLUIR_ITEM(NR_STP, item["CODPROD"], item["ITEM"]);
}

}  // namespace

QString RECUSA_EXCLUSAO_STP(long long NR_STP, std::optional<long long> ITEM)
{
    return recusaStp(NR_STP, ITEM, itensStp(NR_STP, std::nullopt, 0, false));
}

QString EXCLUIR_PEDIDO_STP(long long NR_STP)
{
    plataforma::db::UnidadeTrabalho unidade;
    const Recordset itens = itensStp(NR_STP, std::nullopt, 0, true);
    if (QString recusa = recusaStp(NR_STP, std::nullopt, itens); !recusa.isEmpty()) {
        unidade.commit();  // nothing was written
        return recusa;
    }
    bool fechados = false;
    for (Recordset i = itens; !i.eof(); i.moveNext()) {
        if (aguardando(i)) excluirItemAguardando(NR_STP, i);
        else fechados = true;
    }
    if (fechados) ENCERRAR_PEDIDO_STP(Valor(NR_STP));
    else services::EXCLUIR_PEDIDO_VENDA(TIPO_PEDIDO_STP.valor(), NR_STP);
    unidade.commit();
    return {};
}

QString EXCLUIR_ITEM_STP(long long NR_STP, long long CODPROD, long long ITEM, const std::optional<ItemMostrado>& MOSTRADO)
{
    plataforma::db::UnidadeTrabalho unidade;
    if (MOSTRADO) {
        if (QString recusa = recusaSeAlterado(*TIPO_PEDIDO_SERVICO(TIPO_PEDIDO_STP.valor()), NR_STP, *MOSTRADO);
            !recusa.isEmpty()) {
            unidade.commit();  // nothing was written
            return recusa;
        }
    }
    const Recordset item = itensStp(NR_STP, ITEM, CODPROD, true);
    QString recusa;
    if (!item.eof()) {  // an item gone meanwhile: nothing to delete
        recusa = recusaStp(NR_STP, ITEM, item);
        if (recusa.isEmpty() && !aguardando(item))
            recusa = QStringLiteral("O ITEM %1 DO PEDIDO STP %2 JA FOI ENCERRADO ,NÃO PODE SER EXCLUIDO")
                         .arg(ITEM)
                         .arg(NR_STP);
        if (recusa.isEmpty()) excluirItemAguardando(NR_STP, item);
    }
    unidade.commit();
    return recusa;
}

void GRAVAR_ENCERRAMENTO_VENDA(long long nVDA, long long CUS, const QString& HOJE_ISO, const QString& DIR)
{
    G_SQL = QStringLiteral(
        "UPDATE VENDA SET SIT_REG = 'E', DT_AR = ?, CF_AR = ?, DIR = ? WHERE nVDA = ? AND SIT_REG = 'E'");
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_CONEXAO.executar(G_SQL, {HOJE_ISO, CUS, DIR, nVDA});
}

}  // namespace service
