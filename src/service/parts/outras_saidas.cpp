/*
 * Identifies a stock exit by its screen caption, reads the service order it belongs to, and takes
 * the exit to its stored documents. A temporary order closes into a stock movement plus a parts
 * sale, or is aborted with its picks given back; both run as one guarded step that first demands
 * the order still be open. The other exits get a numbered ESTOQUE_OSPE header, which is later
 * totalled and expanded into one row per unit. The grid loader reads either family back, choosing
 * the tables by the same caption. The SQL run here directly goes through the globals G_SQL and
 * G_CONEXAO, inside a ConexaoDoEscopo.
 */
#include "outras_saidas.h"

#include "nomes_pecas.h"

#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"

#include "documentos_pecas.h"
#include "service/comum/valores_gravacao.h"

#include "services/colunas_equipamento.h"
#include "services/estoque.h"
#include "services/estoque_central.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/meridano.h"
#include "services/numeracao.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/mensagem.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"

#include <array>

namespace service {

using gravacao::codigo;
using gravacao::usuario;

namespace {

// Pairs a caption with its kind. The caption itself is the key callers hand in, so changing a text
// here changes what TIPO_SAIDA recognises, and with it the header's kind, the closing state and
// the grid's query.
struct Legenda {
    const char* texto;
    TipoSaida tipo;
};
const Legenda LEGENDAS[] = {
    {"01-OSVDA OFF-CTRLI ENCERRADO", TipoSaida::OSVDA},
    {"02-SIPG-SOLICITAÇÃO INTERNA PEÇA GERENTE", TipoSaida::SIPG},
    {"03-DESCARTE - PEÇA COM DEFEITO", TipoSaida::DESCARTE},
    {"04-STP-OFF-CTRLI ENCERRADO", TipoSaida::STP},
};

// The temporary order must still be open: the guarded step's first statement.
void exigirPedidoAberto(long long PedServ)
{
    // Runs inside the caller's PASSO_GUARDADO, ahead of every read and write, so that an order
    // already closed or aborted elsewhere is not processed twice.
    core::EXIGIR_STATUS(QStringLiteral("ZXTEMP_OSVDA"), QStringLiteral("PedServ"), PedServ, QStringLiteral("SPS"),
                        STATUS_PEDIDO_ABERTO.valor());
}

}  // namespace

// Compares the whole caption, number prefix and accents included: "03-DESCARTE - PEÇA COM DEFEITO"
// gives DESCARTE, while "DESCARTE" alone gives OUTRO. The table's texts are UTF-8 bytes, hence
// fromUtf8 before comparing.
TipoSaida TIPO_SAIDA(const QString& legenda)
{
    for (const Legenda& l : LEGENDAS)
        if (legenda == QString::fromUtf8(l.texto)) return l.tipo;
    return TipoSaida::OUTRO;
}

// Every process is offered except the internal request one.
bool SAIDA_OFERECIDA(long long PSE)
{
    return PSE != PROCESSO_SAIDA_SIPG.valor();
}

// ---------------------------------------------------------------------------------------------
// The service order

RetiradaOs VERIFICAR_RETIRADA_OS(const QString& NR_OS)
{
    // The left join keeps a service order that has no position row, and the ordering prefers a
    // live position to a closed one, so LIMIT 1 falls back to a closed row only when no live one
    // exists. The service order itself must be live.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, B.SPS FROM OS A LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS "
                       "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' ORDER BY (B.SIT_REG = 'E') DESC LIMIT 1"),
        {codigo(NR_OS)});
    if (rs.eof()) return RetiradaOs::NAO_LOCALIZADA;
    const Valor& sps = rs["SPS"];
    // Null is tested before the number is read: an order without a position, or with one that has
    // no status, is released. Only 201 and 211 send the user to the technician's page.
    if (!sps.ehNulo() && (sps.inteiro() == 201 || sps.inteiro() == 211)) return RetiradaOs::PAGINA_TECNICO;
    return RetiradaOs::LIBERADA;
}

std::optional<OsSaida> DADOS_OS_SAIDA(long long NR_OS)
{
    // Several of the joined tables can hold more than one row for the same order, which would
    // multiply the result. The ORDER BY puts live rows first, table by table, then the lowest key,
    // and LIMIT 1 keeps that single combination. A new join that can match several rows needs its
    // own place in this ordering, or the row chosen becomes arbitrary.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.DT_EM, A.HR_EM, A1.NRFE, B.SIT_OS, B.S_PROD, B.CF_TEC, B1.SITUACAO AS SITPROD, B2.SITUACAO AS SITOS, "
            "C.IDtRS, C.CRS, C.CMZ, NF.NR_DF, NF.DT_DF, C1.RAZAO_SOCIAL, C1A.IBM, C1B.ZUZIV, RT.PN_DIVERGE, "
            "D.NOME_CCSP, "
            "D1.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, P.cSetor, F.NOME_SETOR, G.CTRLEPF, G.NR_CTRLEPF, ") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("K.EQP")) + QStringLiteral(" AS EQP, "
            "J.PN_CLIENTE, L.PARTN, U.NOME AS USUARIO_OS "
            "FROM OS A "
            "LEFT JOIN os_fichaentrada A1 ON A1.NR_OS = A.NR_OS "
            "LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN osztr_sitproduto B1 ON B1.S_PROD = B.S_PROD "
            "LEFT JOIN osztr_sitos B2 ON B2.SIT_OS = B.SIT_OS "
            "LEFT JOIN fiscal_ARQLF_ARQENTRADA EF ON EF.RMR = A.RMR "
            "LEFT JOIN fiscal_ARQLF C ON C.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN fiscal_ARQLF_NFe_TERCEIRO NF ON NF.NR_FISCAL = EF.NR_FISCAL "
            "LEFT JOIN SIS_RS_CLIENTE C1 ON C1.CRS = C.CRS "
            "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM C1A ON C1A.CRS = C.CRS "
            "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_ZUZIV C1B ON C1B.CRS = C.CRS "
            "LEFT JOIN OS_ARQUIVO_RESTRICAO RT ON RT.NR_OS = A.NR_OS "
            "LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP "
            "LEFT JOIN osztr_servico D1 ON D1.CS = D.CS "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor F ON F.cSetor = P.cSetor "
            "LEFT JOIN OS_ARQUIVO_SERVICO G ON G.NR_OS = A.NR_OS "
            "LEFT JOIN SIS_PRODUTO_SERVICO K ON K.CODPROD = A.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN sis_produto_partn L ON L.cPARTN = J.cPARTN "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
            "WHERE A.NR_OS = ? AND A.SIT_REG = 'E' "
            "ORDER BY (B.SIT_REG = 'E') DESC, (EF.SIT_REG = 'E') DESC, EF.NR_FISCAL, (C1.SIT_REG = 'E') DESC, C1.CMZ, "
            "(RT.SIT_REG = 'E') DESC, RT.RSTR, (G.SIT_REG = 'E') DESC, (J.SIT_REG = 'E') DESC, J.cPNCLIENTE LIMIT 1"),
        {NR_OS});
    using O = OsSaida;
    // Columns are matched to members by name, so each name listed here must also be selected above
    // under that exact name or alias.
    std::optional<O> o = lido::registroOs<O>(rs, {
                                                     {"NR_DF", &O::NR_DF},
                                                     {"CCSP", &O::CCSP},
                                                     {"USUARIO_OS", &O::USUARIO_OS},
                                                     {"CF_TEC", &O::CF_TEC},
                                                     {"SITPROD", &O::SITPROD},
                                                     {"SITOS", &O::SITOS},
                                                     {"CTRLEPF", &O::CTRLEPF},
                                                     {"NR_CTRLEPF", &O::NR_CTRLEPF},
                                                     {"ZUZIV", &O::ZUZIV},
                                                     {"PN_DIVERGE", &O::PN_DIVERGE},
                                                     {"IDtRS", &O::IDtRS},
                                                 });
    // Leaves before the direct reads below, which need a current row in rs.
    if (!o) return o;
    using services::grade::Forma;
    o->DT_DF = services::grade::texto(rs["DT_DF"], Forma::DATA);
    o->DT_EM = services::grade::texto(rs["DT_EM"], Forma::DATA);
    o->HR_EM = services::grade::texto(rs["HR_EM"], Forma::HORA);
    o->nCCSP = lido::inteiro(rs["CCSP"]);
    // The issue date is kept twice: DT_EM as display text, ENTRADA as a date value that can be
    // compared or computed with.
    o->ENTRADA = rs["DT_EM"].data();
    return o;
}

// ---------------------------------------------------------------------------------------------
// The temporary order and its close

std::optional<SaidaEncerrada> ENCERRAR_PEDIDO_SAIDA(long long PedServ, const QString& cVDA)
{
    SaidaEncerrada r;
    // The step's result decides what the caller gets: r is filled while the step runs, but its
    // movement and sale numbers are handed out only when the step reports success. Otherwise the
    // caller receives nullopt and no numbers.
    const bool gravado = core::PASSO_GUARDADO([&] {
        exigirPedidoAberto(PedServ);
        Recordset pedido;
        {
            core::ConexaoDoEscopo conexao(MERIDANO);
            // The technician comes from the service order's position, a live one first. COALESCE
            // stands outside the subquery so that it covers both a position without a technician
            // and no position row at all: either way CF_TEC is 0, not Null.
            G_SQL = QStringLiteral(
                "SELECT H.NR_OS, COALESCE((SELECT B.CF_TEC FROM OS_ARQUIVO_POSICAO B WHERE B.NR_OS = H.NR_OS "
                "ORDER BY (B.SIT_REG = 'E') DESC LIMIT 1), 0) AS CF_TEC "
                "FROM ZXTEMP_OSVDA H WHERE H.PedServ = ?");
            pedido = G_CONEXAO.consultar(G_SQL, {PedServ});
        }
        const QString tecnico = pedido["CF_TEC"].texto();
        // the movement first (it learns the sale's number at the close), its link, then the sale;
        // a writer that fails is reported under its own code, by which support finds it
        r.IDestq = plataforma::passoComCodigo("K088065", "GRAVAR_ESTOQUE_CENTRAL", [&] {
            return GRAVAR_MOVIMENTO_TECNICO(QStringLiteral("OSVDA"), pedido["CF_TEC"], Valor(),
                                            SPS_PEDIDO_GRAVADO.valor());
        });
        plataforma::passoComCodigo("K088096", "GRAVAR_ESTOQUE_CENTRAL_SAIDA ", [&] {
            services::GRAVAR_ESTOQUE_CENTRAL_SAIDA(r.IDestq, QStringLiteral("cVDA"), codigo(cVDA));
        });
        const QString movimento = QString::number(r.IDestq);
        r.OSVDA = plataforma::passoComCodigo("K088018", "GRAVAR_OSVDA", [&] {
            // The sale carries the movement's number as text, which is why the movement has to be
            // written before it.
            return GRAVAR_OSVDA({pedido["NR_OS"].texto(), movimento, tecnico, SPS_PEDIDO_GRAVADO.texto()});
        });
        plataforma::passoComCodigo("K373021", "GRAVAR_OSVDA_ARQPEDIDO", [&] {
            COPIAR_ITENS_ZXTEMP_OSVDA(PedServ, DocumentoPecas::VENDA_OS, r.OSVDA, SPS_PEDIDO_GRAVADO.valor(), true);
        });
        // the header's totals are those of the items just written with it, whatever the grid
        // showed when it was last loaded
        plataforma::passoComCodigo("K088018", "GRAVAR_OSVDA", [&] { TOTALIZAR_OSVDA(r.OSVDA); });
        // Comes last because it stamps the temporary order with both the movement's and the sale's
        // numbers, and because the items had to be copied out of that order first.
        ENCERRAR_ZXTEMP_OSVDA(PedServ, movimento, cVDA, QString::number(r.OSVDA));
    });
    if (!gravado) return std::nullopt;
    return r;
}

bool ABORTAR_PEDIDO_SAIDA(long long PedServ)
{
    // Counts the items whose counters could not be given back. A failure does not stop the loop or
    // the deletion; it is only reported once the step is over.
    int falhas = 0;
    const bool abortado = core::PASSO_GUARDADO([&] {
        exigirPedidoAberto(PedServ);
        // what the picks took into the counters is given back first, as the bench's abort does
        for (const ItemPedidoTemp& item : ITENS_VIGENTES_ZXTEMP_OSVDA(PedServ)) {
            // An item without a quantity has nothing to give back, and its Null must not be read
            // as a decimal.
            if (item.QTDE.ehNulo()) continue;
            if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(
                    QStringLiteral("ESTORNAR_PEDIDO"), QStringLiteral("3"), item.CODPROD.inteiro(), item.QTDE.decimal(),
                    TIPO_VENDA_OS.valor(), TIPO_VENDA_OS.valor(), QStringLiteral("S/N"), QStringLiteral("S/N"), 0,
                    QStringLiteral("CTRL"), 0))
                ++falhas;
        }
        core::ConexaoDoEscopo conexao(MERIDANO);
        // Deleted only after the loop above, which reads these very rows to know what to give
        // back. Items go before their header.
        G_SQL = QStringLiteral("DELETE FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {PedServ});
        G_SQL = QStringLiteral("DELETE FROM ZXTEMP_OSVDA WHERE PedServ = ?");
        G_CONEXAO.executar(G_SQL, {PedServ});
    });
    // Shown outside the guarded step, so that no message box waits on the user while it is under
    // way. There is one message per failed item: two failures show it twice.
    for (int i = 0; i < falhas; ++i)
        plataforma::ui::mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO PROCESSO DE ATUALIZACAO DO ESTOQUE"));
    return abortado;
}

// ---------------------------------------------------------------------------------------------
// The exit orders

long long GRAVAR_ESTOQUE_OSPE(const QString& legenda)
{
    // Read once, so that the date and the time written to the header belong to the same instant
    // even around midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const TipoSaida tipo = TIPO_SAIDA(legenda);
    // Only the internal request and the discard name their kind in the header; any other caption
    // stores Null.
    const Valor tipoOspe = tipo == TipoSaida::SIPG       ? Valor(QStringLiteral("SIPG"))
                           : tipo == TipoSaida::DESCARTE ? Valor(QStringLiteral("DESCARTE"))
                                                         : Valor();
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The number is taken in the same unit of work as the insert that uses it, and the commit
    // follows both.
    const long long numero = G_CONEXAO.proximoNumero(QStringLiteral("ESTOQUE_OSPE"), QStringLiteral("NR_OSPE"));
    G_SQL = QStringLiteral(
        "INSERT INTO ESTOQUE_OSPE (NR_OSPE, TIPO_OSPE, DT_EM, HR_EM, CF_VDA, SPS, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(
        G_SQL, {numero, tipoOspe, momento.dataIso(), momento.horaTexto(), usuario(), SPS_PEDIDO_GRAVADO.valor()});
    unidade.commit();
    return numero;
}

void ENCERRAR_ESTOQUE_OSPE(long long NR_OSPE, const QString& legenda)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // No filter on SIT_REG: items already closed by ENCERRAR_ESTOQUE_OSPE_PEDIDO still count in
    // the total, so the order of the two calls does not change it.
    G_SQL = QStringLiteral("SELECT QTDE, VCPECA FROM ESTOQUE_OSPE_PEDIDO WHERE NR_OSPE = ?");
    Decimal total;
    // A line lacking its quantity or its unit value is left out of the sum. An order without items
    // therefore totals 0.
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_OSPE}); !rs.eof(); rs.moveNext())
        if (!rs["QTDE"].ehNulo() && !rs["VCPECA"].ehNulo()) total += rs["QTDE"].decimal() * rs["VCPECA"].decimal();
    // A discard is finished with its total and closes at once ('F'); the other kinds receive the
    // total and keep their state.
    G_SQL = TIPO_SAIDA(legenda) == TipoSaida::DESCARTE
                ? QStringLiteral("UPDATE ESTOQUE_OSPE SET VtotCPECA = ?, SIT_REG = 'F' WHERE NR_OSPE = ?")
                : QStringLiteral("UPDATE ESTOQUE_OSPE SET VtotCPECA = ? WHERE NR_OSPE = ?");
    // Rounded once, on the sum, so that line roundings do not add up: 3 pieces at 1.23456 make
    // 3.70368, stored as 3.7037.
    G_CONEXAO.executar(G_SQL, {total.arredondado(4), NR_OSPE});
    unidade.commit();
}

// Expands each item into unit rows of quantity 1, numbered by SUBITEM from 1. It can be run again
// for the same order: live rows are deleted and rebuilt, and rows in another state are kept and
// not duplicated. Returns false, after a message, when the order has no items.
bool GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(long long NR_OSPE, const QString& legenda)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const TipoSaida tipo = TIPO_SAIDA(legenda);
    UnidadeTrabalho unidade;
    Recordset itens;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // written again from the items; a unit's row closed before stays as it closed
        G_SQL = QStringLiteral("DELETE FROM ESTOQUE_OSPE_PEDIDO_RELDADOS WHERE NR_OSPE = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {NR_OSPE});
        G_SQL = QStringLiteral(
            "SELECT ITEM, C_PECA, CODPROD, QTDE, SPS FROM ESTOQUE_OSPE_PEDIDO WHERE NR_OSPE = ? "
            "ORDER BY ITEM");
        itens = G_CONEXAO.consultar(G_SQL, {NR_OSPE});
    }
    if (itens.eof()) {
        // The deletion above is committed even here, so an order left without items keeps no live
        // unit rows. The commit precedes the message so that the unit of work is not held open
        // while the user reads it.
        unidade.commit();
        plataforma::ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO"));
        return false;
    }
    core::ConexaoDoEscopo conexao(MERIDANO);
    const QString dir = momento.dataTexto() + QStringLiteral("-") + momento.horaTexto();
    for (; !itens.eof(); itens.moveNext()) {
        const Valor& qtde = itens["QTDE"];
        // Whole units only: 2.7 gives 2 rows, while Null or anything below 1 gives none.
        const long long unidades = qtde.ehNulo() ? 0 : qtde.decimal().paraInteiro(plataforma::Arredondamento::Truncar);
        // The state the unit rows are born in decides what a second run does. Internal request
        // rows start live ('E') and are replaced; discard rows start closed ('F'), so the delete
        // passes them by and the NOT EXISTS below keeps them from being inserted again.
        const Valor situacao = tipo == TipoSaida::SIPG       ? Valor(QStringLiteral("E"))
                               : tipo == TipoSaida::DESCARTE ? Valor(QStringLiteral("F"))
                                                             : Valor();
        for (long long n = 1; n <= unidades; ++n) {
            // Inserts only when that unit has no row yet. If unit 2 of 3 was closed earlier, a new
            // run writes units 1 and 3 and leaves 2 alone. ITEM is compared with <=> because a
            // plain = never matches Null, and an item without a number would be duplicated on each
            // run.
            G_SQL = QStringLiteral(
                "INSERT INTO ESTOQUE_OSPE_PEDIDO_RELDADOS (NR_OSPE, ITEM, SUBITEM, C_PECA, CODPROD, "
                "QTDE, SPS, SIT_REG, DIR) SELECT ?, ?, ?, ?, ?, 1, ?, ?, ? FROM DUAL WHERE NOT EXISTS "
                "(SELECT 1 FROM ESTOQUE_OSPE_PEDIDO_RELDADOS R "
                "WHERE R.NR_OSPE = ? AND R.ITEM <=> ? AND R.SUBITEM = ?)");
            const QString subitem = QString::number(n);
            // The values follow the placeholders: first the new row's, then order, item and unit
            // again for the NOT EXISTS. Only an internal request's units inherit the item's
            // status.
            G_CONEXAO.executar(G_SQL, {NR_OSPE, itens["ITEM"], subitem, itens["C_PECA"], itens["CODPROD"],
                                       tipo == TipoSaida::SIPG ? itens["SPS"] : Valor(), situacao, dir, NR_OSPE,
                                       itens["ITEM"], subitem});
        }
    }
    unidade.commit();
    return true;
}

void ENCERRAR_ESTOQUE_OSPE_PEDIDO(long long NR_OSPE, const QString& C_PECA)
{
    // Closes by part code, not by item number: when the same part stands on several lines of the
    // order, all of them close together.
    services::executarMeridano(
        QStringLiteral("UPDATE ESTOQUE_OSPE_PEDIDO SET SIT_REG = 'F' WHERE NR_OSPE = ? AND C_PECA = ?"),
        {NR_OSPE, C_PECA});
}

long long GERAR_ITEM(long long OSVDA)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    return services::BUSCAR_PROXIMO_ITEM(QStringLiteral("OSVDA"), OSVDA, 0);
}

// ---------------------------------------------------------------------------------------------
// The exit order grid

namespace {

// The eleven columns stand in the same order as CAMPOS_PEDIDO_SAIDA below; adding, removing or
// moving one here calls for the same change there.
const grade::Coluna COLUNAS_PEDIDO_SAIDA[] = {
    {"PEDIDO", 1000, grade::CENTRO},
    {"ITEM", 500, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"Vl.UNITÁRIO", 1200, 7},
    {"Vl.TOTAL", 1200, 7},
    {"uCOM", 500, grade::CENTRO},
    {"GARANTIA", 1500, grade::CENTRO},
    {"SITUAÇÃO", 1500, grade::CENTRO},
    {"STP", 1000, grade::CENTRO},
};

// These names are the aliases of the queries in CARREGAR_GRADE_PEDIDO_SAIDA, so both of its
// SELECTs must return every one of them, as Null where a kind has no such value.
const grade::Campo CAMPOS_PEDIDO_SAIDA[] = {
    {"PEDIDO", grade::Forma::LIDO},  {"ITEM", grade::Forma::LIDO},   {"C_PECA", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO}, {"QTDE", grade::Forma::LIDO},   {"VCPECA", grade::Forma::VALOR},
    {"VTOTAL", grade::Forma::VALOR}, {"UCOM", grade::Forma::LIDO},   {"GARANTIA", grade::Forma::LIDO},
    {"STATUS", grade::Forma::LIDO},  {"NR_STP", grade::Forma::LIDO},
};

}  // namespace

void AJUSTAR_GRADE_PEDIDO_SAIDA(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(std::size(COLUNAS_PEDIDO_SAIDA)));
    grade::disporColunas(GRADE, COLUNAS_PEDIDO_SAIDA, false);
}

// Lays the grid out anew, then appends one line per item and returns how many. NUMERO is a sale
// number for the OSVDA and STP captions and an ESTOQUE_OSPE number for the other two.
long long CARREGAR_GRADE_PEDIDO_SAIDA(ModeloGrade& GRADE, const QString& legenda, long long NUMERO)
{
    AJUSTAR_GRADE_PEDIDO_SAIDA(GRADE);
    const TipoSaida tipo = TIPO_SAIDA(legenda);
    // the columns the kinds leave empty are selected as Null
    const QString consulta =
        tipo == TipoSaida::OSVDA || tipo == TipoSaida::STP
            ? QStringLiteral(
                  "SELECT %1 AS PEDIDO, A.ITEM, A.C_PECA, A.CODPROD, A.QTDE, A.vCPECA AS VCPECA, "
                  "A.vCPECA * A.QTDE AS VTOTAL, NULL AS UCOM, NULL AS GARANTIA, %2 AS STATUS, %3 AS NR_STP "
                  "FROM OSVDA_ARQPEDIDO A LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS WHERE A.OSVDA = ? "
                  "ORDER BY A.ITEM, A.IDpOSVDA")
                  .arg(
                      tipo == TipoSaida::OSVDA ? QStringLiteral("A.OSVDA") : QStringLiteral("NULL"),
                      tipo == TipoSaida::OSVDA ? QStringLiteral("Z.STATUS") : QStringLiteral("NULL"),
                      tipo == TipoSaida::OSVDA
                          ? QStringLiteral("(SELECT S.NR_STP FROM OSVDA_STP_ARQPEDIDO_RELDADOS R INNER JOIN "
                                           "OSVDA_STP_ARQPEDIDO S ON S.IDpSTP = R.IDpSTP WHERE R.IDpOSVDA = A.IDpOSVDA "
                                           "ORDER BY R.SIT_REG <=> 'E' DESC, R.IDpSTP LIMIT 1)")
                          : QStringLiteral("NULL"))
        : tipo == TipoSaida::SIPG || tipo == TipoSaida::DESCARTE
            ? QStringLiteral(
                  "SELECT A.NR_OSPE AS PEDIDO, A.ITEM, A.C_PECA, A.CODPROD, A.QTDE, A.VCPECA, "
                  "A.VCPECA * A.QTDE AS VTOTAL, NULL AS UCOM, NULL AS GARANTIA, Z.STATUS, NULL AS NR_STP "
                  "FROM ESTOQUE_OSPE_PEDIDO A LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
                  "WHERE A.NR_OSPE = ? ORDER BY A.ITEM")
            : QString();
    // An unknown caption leaves the grid laid out but empty, and no connection is opened.
    if (consulta.isEmpty()) return 0;
    long long linhas = 0;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = consulta;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NUMERO}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_PEDIDO_SAIDA);
        ++linhas;
    }
    return linhas;
}

}  // namespace service
