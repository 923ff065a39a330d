/*
 * Answers whether a repair or a parts request may go on, by querying the orders, requests and open
 * withdrawals and showing a message on refusal. Some checks put their text in the shared G_SQL and
 * run it through the interno helpers, so whatever a caller had left in G_SQL is lost; the others
 * pass their text straight to consultarMeridano. Refusals end in recusar, whose false can be
 * returned directly as the check's answer. The pending-order check looks at the recorded orders
 * first and then at the temporary ones listed by RETIRADAS_EM_ABERTO_OS.
 */
#include "estoque_os.h"

#include "services/meridano.h"

#include "consultas_gerais.h"
#include "interno.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace services {

using interno::existe;
using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::ui::INFORMACAO;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// The constant false lets a yes/no check refuse in one return statement; callers that answer
// something else, or have more to do after the message, ignore it.
bool recusar(const QString& texto, const QString& titulo)
{
    plataforma::ui::mensagem(texto, plataforma::ui::OK_SOMENTE | INFORMACAO, titulo);
    return false;
}

// The number goes only into the window title, where it tells apart the five refusals of
// VERIFICAR_FICHA_REPARO (111 to 115).
bool recusarFicha(int erro, const char* texto)
{
    return recusar(QString::fromUtf8(texto), QStringLiteral("Erro de Validação - Anote o Erro .: %1").arg(erro));
}

}  // namespace

Decimal BUSCAR_QTDE_PEDIDO_OS(long long NR_OS, long long CODPROD)
{
    Decimal total;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT I.QTDE FROM OSVDA_ARQPEDIDO I INNER JOIN OSVDA H ON H.OSVDA = I.OSVDA "
                       "WHERE H.SIT_REG = 'E' AND H.NR_OS = ? AND I.CODPROD = ?"),
        {NR_OS, CODPROD});
    // The rows are added here instead of with SUM because each quantity passes through
    // numeroDoTexto first; items of 2 and 1 give 3.
    for (; !rs.eof(); rs.moveNext()) total += interno::numeroDoTexto(rs.campo(0));
    return total;
}

bool VERIFICAR_FICHA_REPARO(long long CODPROD, long long CODPROD_SERV)
{
    // Held for the whole check: the lookups below name no connection, unlike the calls elsewhere
    // that pass MERIDANO. G_SQL is refilled before each lookup, so a text and the call that runs
    // it must stay together.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT NR_FTR FROM sis_produto_fichareparo WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    // The sheet is looked up by the product under repair (CODPROD_SERV), while the later lookups
    // use the part (CODPROD); swapping the two would test the wrong product.
    const auto ficha = interno::primeiroValor(plataforma::Parametros{CODPROD_SERV});
    // A sheet row whose number is blank counts as no sheet, since the next query needs NR_FTR to
    // find the parts listed on it.
    if (!ficha || ficha->textoBruto().trimmed().isEmpty())
        return recusarFicha(111, "O Produto Não Possui Ficha de Reparo - Informe Ao Supervisor Técnico");
    G_SQL = QStringLiteral(
        "SELECT 1 FROM sis_produto_fichareparo_reldados "
        "WHERE SIT_REG = 'E' AND CODPROD = ? AND NR_FTR = ? LIMIT 1");
    if (!existe({CODPROD, *ficha}))
        return recusarFicha(112,
                            "O Produto Solicitado Não Possui Cadastro na Ficha de Reparo - Informe Ao Supervisor "
                            "Técnico");
    G_SQL =
        QStringLiteral("SELECT 1 FROM sis_produto_fichareparo_relcodigo WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    if (!existe({CODPROD}))
        return recusarFicha(113,
                            "O Produto Não Possui Cadastro de Insumo Relacionado ao Produto de Serviço - Informe "
                            "Ao Supervisor Técnico");
    G_SQL = QStringLiteral("SELECT vAQCPRA FROM sis_produto_estoque_valor WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    const auto custo = interno::primeiroValor(plataforma::Parametros{CODPROD});
    // No row and a row with a Null cost are separate refusals. This test has to come first,
    // because the next one dereferences custo.
    if (!custo)
        return recusarFicha(114,
                            "O Produto Não Possui Cadastro de Valor de Aquisição no Sistema - Informe Ao "
                            "Supervisor Técnico");
    if (custo->ehNulo())
        return recusarFicha(115,
                            "O Produto Possui de Valor de Aquisição Nulo no Sistema - Informe Ao Supervisor "
                            "Técnico");
    return true;
}

long long BUSCAR_PRODUTO_POR_PN_CLIENTE(const QString& PN)
{
    // The comparison sorts false before true, so live links lead, and a link with a Null state
    // counts as live. With product 5 on a cancelled link and product 9 on a live one, 9 is
    // answered; between two live links the lower CODPROD wins.
    G_SQL = QStringLiteral(
        "SELECT P.CODPROD FROM sis_produto P INNER JOIN sis_produto_pncliente N ON N.CODPROD = P.CODPROD "
        "WHERE P.SIT_REG = 'E' AND P.TC = 'S' AND N.PN_CLIENTE = ? "
        "ORDER BY COALESCE(N.SIT_REG, 'E') <> 'E', P.CODPROD LIMIT 1");  // the live part number first
    const auto produto = interno::primeiroValor(MERIDANO, {PN});
    if (produto) return produto->inteiro();
    recusar(QStringLiteral("O PN CLIENTE Divergente Informado Não Possui Cadastro"),
            QStringLiteral("Aviso ao Usuario do Sistema"));
    return 0;
}

bool VERIFICAR_STP_PENDENTE(const QString& CODPROD, long long CUS)
{
    // The conditions on H discard items without a header despite the LEFT JOIN, and a Null SPS or
    // SIT_REG in the header does not satisfy "<>", so such a request does not refuse. The lowest
    // IDpSTP is the one named in the message.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT I.NR_STP, I.ITEM, I.CODPROD, I.QTDE, H.CUS, H.DT_EM, H.HR_EM "
                       "FROM OSVDA_STP_ARQPEDIDO I LEFT JOIN OSVDA_STP H ON H.NR_STP = I.NR_STP "
                       "WHERE H.SIT_REG <> 'X' AND I.CODPROD = ? AND H.CUS = ? AND H.SPS <> 999 "
                       "ORDER BY I.IDpSTP LIMIT 1"),
        {plataforma::regras::chaveDeBusca(CODPROD), CUS});
    if (rs.eof()) return true;
    return recusar(
        QStringLiteral("O SISTEMA DETECTOU QUE VOCE POSSUI UM PEDIDO DE STP ,QUE AINDA NÃO FOI RETIRADO COM A "
                       "QTDE DE ") +
            rs.campo("QTDE").texto() +
            QStringLiteral(" EM PROCESSO DE STP ,POR FAVOR RETIRE AS PEÇAS PELO PEDIDO STP ,UTILIZE SUAS "
                           "PEÇAS EM STP ,PARA DEPOIS SOLICITAR NOVO PEDIDO-POR FAVOR VERIFIQUE A SITUAÇÃO DO "
                           "PEDIDO -> ") +
            rs.campo("NR_STP").texto(),
        QStringLiteral("Erro de Validação - Anote o Erro .: 999999"));
}

// The limit is a date, today less the term, and only earlier requests refuse. With a term of 5 on
// 20 March the limit is 15 March: a request of the 15th still passes, one of the 14th refuses. A
// Null QTD_SALDO counts as parts still held.
bool VERIFICAR_PRAZO_STP(const QString& CUS)
{
    const long long prazo = BUSCAR_CONFIGURACAO_GERAL(QStringLiteral("CONFMRD_REVKORVANTE"), QStringLiteral("PRZ_STP"));
    // any part held longer than the term refuses, the oldest one named: a live item delivered to
    // him (112) of which something is still his; a request the central stock has not delivered yet
    // (120) puts no part in his hands, and nothing of it could be given back
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT I.NR_STP, I.CODPROD, I.QTD_SALDO FROM OSVDA_STP_ARQPEDIDO I "
                       "LEFT JOIN OSVDA_STP H ON H.NR_STP = I.NR_STP "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = I.CODPROD "
                       "WHERE H.SIT_REG = 'E' AND H.CUS = ? AND I.SIT_REG = 'E' AND I.SPS = 112 "
                       "AND (I.QTD_SALDO IS NULL OR I.QTD_SALDO > 0) AND H.DT_EM < ? "
                       "ORDER BY H.DT_EM, P.NOME_PRODUTO, I.IDpSTP LIMIT 1"),
        {plataforma::regras::chaveDeBusca(CUS), plataforma::regras::hoje().addDays(-prazo)});
    if (rs.eof()) return true;
    const QString produto = rs.campo("CODPROD").texto();
    return recusar(
        QStringLiteral("O PEDIDO NÃO PODE SER REALIZADO ,POIS EXISTE PEÇAS EM SEU PODER ,A UM TEMPO MAIOR DO "
                       "QUE O PERMITIDO ,POR FAVOR FAÇA O PROCESSO DE DEVOLUÇÃO DAS PEÇAS DO PEDIDO ") +
            rs.campo("NR_STP").texto() + QStringLiteral(" |||||||-QTDE  ") + rs.campo("QTD_SALDO").texto() +
            QStringLiteral(" - ") + produto + QStringLiteral(" - ") + produto +
            QStringLiteral(" ||||||| APOS A DEVOLUÇÃO OU O CONSUMO DESTE ITEM ,O SISTEMA LHE IRA PERMITIR "
                           "RETIRAR NOVAS PEÇAS EM SEU NOME ,PORTANTO E MUITO IMPORTANTE ,PEDIDOS DE STP "
                           "PODEM FICAR NO MAXIMO DE ") +
            QString::number(prazo) + QStringLiteral(" DIAS COM O TECNICO !!!!!!!!!!!!!!!!"),
        QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
}

bool VERIFICAR_PEDIDO_PENDENTE_OS(long long PSE, long long NR_OS)
{
    // Rows are chosen by service order alone, with no SIT_REG filter, so the decision rests on the
    // two SPS values. The query starts from the items, so an order without items gives no row
    // here.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT I.OSVDA, I.SPS AS STATUSVDA, H.NR_OS, H.SPS, S.STATUS FROM OSVDA_ARQPEDIDO I "
                       "LEFT JOIN OSVDA H ON H.OSVDA = I.OSVDA LEFT JOIN ztr_status S ON S.SPS = I.SPS "
                       "WHERE H.NR_OS = ? ORDER BY I.IDpOSVDA"),
        {NR_OS});
    for (; !rs.eof(); rs.moveNext()) {
        // a status that holds no value is none of the statuses that let the repair go on
        const auto status = [&](const char* campo) {
            // The -1 matches none of the codes tested below, so a Null order status makes the row
            // pending.
            const Valor& v = rs.campo(QLatin1String(campo));
            return v.ehNulo() ? -1LL : v.inteiro();
        };
        const long long pedido = status("SPS"), item = status("STATUSVDA");
        // a part the technician returned to stock (121) is no longer his, and one written off
        // against the sale (999, the bench's DESCARTE) is settled: neither holds anything
        const bool liquidado = item == 121 || item == 999;
        // An order outside 131 and 999 is pending whatever its items say. With the order in 131
        // and the item in 131, PSE 10 refuses and another PSE passes; with the order in 999 and
        // the item in 129 the outcome is the same. An item in 121 under an order in 131 passes for
        // both.
        const bool pendente = (pedido != 131 && pedido != 999) ||
                              (!liquidado && (PSE == 10 || (item != 131 && pedido != 999)));
        if (pendente)
            return recusar(QStringLiteral("Por Favor Verifique ,Existe Solicitação de Pedido NR >> ") +
                               rs.campo("OSVDA").texto() +
                               QStringLiteral(" -> Pendente Seu no Estoque ,Que Não Foi Retirado ,Retire o Pedido do "
                                              "Estoque para prosseguir com o Reparo do Produto,Caso Ja Tenha Retirado "
                                              "Solicite ao Estoque a Baixa do Pedido "),
                           QStringLiteral("Erro de Validação-Anote o Erro.: 109 - Usuario"));
    }
    // EXCETO keeps its default, so a withdrawal the calling bench itself has open refuses too. The
    // list is ordered by PedServ, so front() is the lowest number.
    const std::vector<RetiradaAberta> abertas = RETIRADAS_EM_ABERTO_OS(NR_OS);
    if (!abertas.empty())
        return recusar(QStringLiteral("Por Favor Verifique ,Existe Retirada de Peças NR >> ") +
                           QString::number(abertas.front().PedServ) +
                           QStringLiteral(" Que Não Foi Encerrada ,Tecle Retirar para Encerrar o Pedido ou Devolver as "
                                          "Peças antes de prosseguir com o Reparo do Produto"),
                       QStringLiteral("Erro de Validação-Anote o Erro.: 109 - Usuario"));
    return true;
}

std::vector<RetiradaAberta> RETIRADAS_EM_ABERTO_OS(long long NR_OS, long long EXCETO)
{
    std::vector<RetiradaAberta> abertas;
    // An item with NR_STP Null or 0 is enough to list the withdrawal; an item of request 45 counts
    // only while a live unit in 639 carries this PedServ in NR_CTRLS. DA_REQUISICAO looks just for
    // a live item with a request number, so it is also true for a withdrawal that mixes both
    // kinds.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT Z.PedServ, Z.CUS, EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I WHERE I.PedServ = Z.PedServ "
            "AND I.SIT_REG = 'E' AND COALESCE(I.NR_STP, 0) <> 0) AS DA_REQUISICAO FROM ZXTEMP_OSVDA Z "
            "WHERE Z.NR_OS = ? AND Z.IDtVDA = 9 AND Z.SPS = 129 AND Z.SIT_REG = 'E' AND Z.PedServ <> ? AND ("
            "EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I WHERE I.PedServ = Z.PedServ AND I.SIT_REG = 'E' "
            "AND COALESCE(I.NR_STP, 0) = 0) OR "
            "EXISTS (SELECT 1 FROM ZXTEMP_OSVDA_ARQPEDIDO I INNER JOIN FISCAL_LFRELESTQSERV F "
            "ON F.NR_STP = I.NR_STP AND F.CODPROD = I.CODPROD AND F.NR_CTRLS = I.PedServ "
            "WHERE I.PedServ = Z.PedServ AND I.SIT_REG = 'E' AND I.NR_STP <> 0 AND F.SPS = 639 AND F.SIT_REG = 'E')) "
            "ORDER BY Z.PedServ"),
        {NR_OS, EXCETO});
    for (Recordset r = rs; !r.eof(); r.moveNext()) {
        RetiradaAberta a;
        a.PedServ = r["PedServ"].inteiro();
        // A Null user becomes 0, so 0 here means that no opener is recorded.
        a.CUS = r["CUS"].ehNulo() ? 0 : r["CUS"].inteiro();
        a.daRequisicao = r["DA_REQUISICAO"].inteiro() != 0;
        QStringList pecas;
        // Runs once per withdrawal, on its own recordset, so the outer position is untouched. An
        // item missing from SIS_PRODUTO still appears, with CODPROD as its code and an empty name.
        // The three texts go into a single arg call, so a "%1" inside a product name is not
        // replaced.
        for (Recordset i = services::consultarMeridano(
                 QStringLiteral("SELECT COALESCE(NULLIF(P.CODIGO, ''), I.CODPROD) AS CODIGO, "
                                "COALESCE(NULLIF(P.NOME_PRODUTO, ''), P.DESCRICAO_PRODUTO, '') AS NOME, I.QTDE "
                                "FROM ZXTEMP_OSVDA_ARQPEDIDO I LEFT JOIN SIS_PRODUTO P ON P.CODPROD = I.CODPROD "
                                "WHERE I.PedServ = ? AND I.SIT_REG = 'E' ORDER BY I.ITEM, I.IDpPedServ"),
                 {a.PedServ});
             !i.eof(); i.moveNext())
            pecas << QStringLiteral("%1 %2 (%3 PCS)")
                         .arg(i["CODIGO"].texto(), i["NOME"].texto(),
                              plataforma::texto::textoNumero(i["QTDE"].decimal()));
        a.pecas = pecas.join(QStringLiteral(" ; "));
        abertas.push_back(a);
    }
    return abertas;
}

bool VERIFICAR_QTDE_STP_DISPONIVEL(long long CODPROD, const Decimal& QTDE, long long NR_STP)
{
    // Each row is one unit, so the count is the quantity: a request for 3 needs three rows in 112.
    G_SQL = QStringLiteral(
        "SELECT COUNT(*) FROM FISCAL_LFRELESTQSERV "
        "WHERE SIT_REG = 'E' AND CODPROD = ? AND NR_STP = ? AND SPS = 112");
    const long long disponivel = interno::primeiroValor(MERIDANO, {CODPROD, NR_STP}).value_or(Valor(0)).inteiro();
    // Compared as Decimal so that a fraction is not cut off: for a QTDE of 2.5, 2 units refuse and
    // 3 pass.
    if (Decimal(disponivel) >= QTDE) return true;
    recusar(QStringLiteral("A Qtde de Peça Solicitada Em STP   (( ") + plataforma::texto::textoNumero(QTDE) +
                QStringLiteral(" )) E Maior que a Quantidade Disponivel Em Estoque(( ") + QString::number(disponivel) +
                QStringLiteral(
                    " ))Por Favor Verifique a Quantidade Solicitada ,ou Verifique se O Estoque Ja Disponibilizou "
                    "o Seu Pedido Emitido ,Caso o Produto Apareca no Seu Saldo Disponivel-Informe ao Supervisor "
                    "do Sistema"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 201"));
    // Success leaves G_VER untouched, so a caller that reads it afterwards has to clear it before
    // the call.
    G_VER = QStringLiteral("VER");
    return false;
}

}  // namespace services
