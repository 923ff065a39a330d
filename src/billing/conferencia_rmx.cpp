/*
 * Decides whether units may go out for billing, at three moments: when the marked units are
 * confirmed, when the customer's invoice is read again, and when the send is concluded. Checks run
 * in a fixed order and the first that fails gives the refusal, so moving one changes which message
 * the user sees. RECHECAR_NOTA_ENTRADA also fills in codes such as PRNF and OFE, the kind of
 * values RECUSA_CONCLUSAO_ENVIO later takes as input. Queries go through the global G_SQL and
 * G_CONEXAO while a ConexaoDoEscopo is alive, and G_SQL is overwritten by each one. The small
 * builders at the top give refusals their icon and title.
 */
#include "conferencia_rmx.h"
#include "itens_rmx.h"
#include "nomes_rmx.h"

#include "core/conexao.h"
#include "services/consultas_gerais.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/valor.h"
#include "platform/texto.h"

namespace billing {

using namespace plataforma::ui;

using plataforma::texto::umDe;

namespace {

// Cell positions inside a LinhaRmx: the mark, the order number and the internal control number.
// They must follow the column layout of the list, since cells are read by position.
constexpr int C_MARCA = 0, C_NR_OS = 7, C_CTRLI = 9;

// A unit of the list as a refusal names it.
QString nome(const LinhaRmx& linha)
{
    // Both values go in one arg call, which replaces them in a single pass, so a "%2" inside the
    // order number would stay as plain text.
    return QStringLiteral("%1 (CTRL INTERNO >> %2)").arg(linha.celula(C_NR_OS), linha.celula(C_CTRLI));
}

// " - A(S) ORDEM(NS) DE SERVIÇO NR >> … ,NADA FOI GRAVADO" of the marked units, where the list is known.
QString dasMarcadas(const ConfirmacaoRmx& c)
{
    // Goes through the rows in list order and takes those whose mark cell is exactly "SIM"; other
    // text there counts as unmarked.
    QStringList marcadas;
    for (const LinhaRmx& l : c.linhas)
        if (l.celula(C_MARCA) == QLatin1String("SIM")) marcadas << nome(l);
    // With no rows, or none marked, the suffix is empty, so callers can append it to their message
    // without a test.
    return marcadas.isEmpty() ? QString()
                              : QStringLiteral(" - A(S) ORDEM(NS) DE SERVIÇO NR >> %1 ,NADA FOI GRAVADO")
                                    .arg(marcadas.join(QStringLiteral(", ")));
}

}  // namespace

// The number is joined to the title as text, so "181" gives a title ending in ".: 181". Used for
// faults in the data or the selection; recusaLogica has the same shape with the critical icon.
RecusaRmx recusaValidacao(const char* numero, const QString& texto)
{
    return {texto, OK_SOMENTE | INFORMACAO,
            QStringLiteral("Erro de Validação - Anote o Erro .: ") + QLatin1String(numero)};
}

// Takes the number as Latin-1 text ending in a null character, as recusaValidacao does, so it must
// be a valid literal and not a null pointer.
RecusaRmx recusaLogica(const char* numero, const QString& texto)
{
    return {texto, OK_SOMENTE | CRITICO,
            QStringLiteral("Erro de Logica do Sistema - Anote o Erro .: ") + QLatin1String(numero)};
}

// Leaves the title as an empty QString, which is how the refusal says it has no title of its own.
RecusaRmx recusaSimples(const QString& texto)
{
    return {texto, OK_SOMENTE, QString()};
}

// Looks up each order on its own and collects those that already have a live RMX on a row with SRE
// 'P'. The result is the complete message, or an empty string when none was sent, so callers test
// it with isEmpty and wrap it with recusaEnviadas. An empty list of orders also gives an empty
// string.
QString RECUSA_UNIDADES_ENVIADAS(const QStringList& ordens)
{
    QStringList enviadas;
    {
        // The connection object lives only in this block, so it is gone before the message is
        // built and before a caller opens its own.
        core::ConexaoDoEscopo conexao(MERIDANO);
        for (const QString& os : ordens) {
            // The descending order with a limit of 1 picks the highest RMX when an order has more
            // than one, so each order appears once in the message with one protocol.
            G_SQL = QStringLiteral(
                "SELECT RMX FROM OS_DISPONIVEL WHERE SIT_REG = 'E' AND NR_OS = ? AND SRE = 'P' AND RMX IS NOT NULL "
                "ORDER BY RMX DESC LIMIT 1");
            const Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(os)});
            if (!rs.eof()) enviadas << QStringLiteral("%1 (RMX %2)").arg(os.trimmed(), rs["RMX"].textoBruto());
        }
    }
    if (enviadas.isEmpty()) return {};
    return QStringLiteral(
               "A(S) ORDEM(NS) DE SERVIÇO NR >> %1 JÁ FOI(RAM) ENVIADA(S) PARA A EMBALAGEM EM OUTRA ESTAÇÃO NO(S) "
               "PROTOCOLO(S) RMX INDICADO(S) ,NADA FOI GRAVADO NESTA ESTAÇÃO: TECLE CANCELAR E SELECIONE AS UNIDADES "
               "DE NOVO")
        .arg(enviadas.join(QStringLiteral(", ")));
}

// Wraps the text of RECUSA_UNIDADES_ENVIADAS with an exclamation icon. It carries no error number,
// because another station having shipped first is something the user solves by selecting again.
RecusaRmx recusaEnviadas(const QString& texto)
{
    return {texto, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO")};
}

// Text that is not a number becomes zero, so a caller testing zero() treats a blank amount and a
// real "0,00" alike. RECUSA_CONCLUSAO_ENVIO relies on this to refuse both.
Decimal valorMoeda(const QString& texto)
{
    return plataforma::regras::numero(texto).value_or(Decimal());
}

// Lets empty code labels reach functions that take numbers: "716" gives 716, while "" and "ABC"
// both give 0.
long long codigoOuZero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

// ---------------------------------------------------------------------------------------------
// Confirmation

std::optional<RecusaRmx> RECUSA_TIPO_FATURAMENTO(const ConfirmacaoRmx& c)
{
    // This exemption comes before the test for a missing billing type, so a party of type "10"
    // passes even when TFC_CLIENTE is 0.
    if (c.IDtRS == QLatin1String("10")) return std::nullopt;
    if (c.TFC_CLIENTE == 0)
        return recusaValidacao("181", QStringLiteral("Cadastro do Cliente ,Esta sem o Tipo de Faturamento Cadastrado,"
                                                     "Por Favor Verifique o Cadatro do Cliente "));
    // Only type 2 goes on to the purchase order question; other nonzero types are accepted here.
    if (c.TFC_CLIENTE != 2) return std::nullopt;
    // The two customer groups differ in both result and account. With IBM "S", a "DIVERGENTE" unit
    // on account 316 needs an order; without it, the same unit does not, because only "OK" units
    // are asked and 316 is exempt. Account 37 is exempt in both groups.
    const bool ibm = c.IBM == QLatin1String("S");
    const bool exigeOrdem = ibm ? (umDe(c.SIT_ITEM, {"DIVERGENTE", "OK"}) && !umDe(c.CCSP, {"26", "37"}))
                                : (!umDe(c.CCSP, {"316", "416", "37"}) && c.SIT_ITEM == QLatin1String("OK"));
    // the order is the one the choice of material took from the marked units: none is asked of
    // units the choice takes none of
    ContextoEscolha escolha = c.escolha;
    // The context is a copy because the confirmation is const. These three fields are overwritten
    // with the confirmation's own values so that ESCOLHA_TOMA_ORDEM_DE_COMPRA judges the same
    // customer and result as the tests above.
    escolha.TFC_CLIENTE = c.TFC_CLIENTE;
    escolha.SIT_ITEM = c.SIT_ITEM;
    escolha.LBLIBM = c.IBM;
    // Refuses only when all three hold: the rule asks for an order, none was chosen, and the
    // choice of material would take one. Without the last condition the user could be asked for an
    // order the marked units cannot supply.
    if (exigeOrdem && c.NR_OCC.isEmpty() && ESCOLHA_TOMA_ORDEM_DE_COMPRA(escolha, c.CCSP))
        return recusaValidacao("182",
                               QStringLiteral("A Ordem de Compra OCC-Não Foi Selecionada,Por Favor Verifique o "
                                              "Lastro Da Ordem de Serviço") +
                                   dasMarcadas(c) +
                                   QStringLiteral(" ,ASSOCIE A ORDEM DE COMPRA DO CLIENTE A(S) ORDEM(NS) DE SERVIÇO "
                                                  "(LASTRO) E MARQUE-A(S) DE NOVO"));
    return std::nullopt;
}

// Runs the code checks first, for units that are not "OK", and then the full-invoice rule for
// customers with TENF_CLIENTE "F". Within that rule, units still in work are reported before units
// left unmarked, since marking more would not help while the invoice is waiting.
std::optional<RecusaRmx> RECUSA_UNIDADES_MARCADAS(const ConfirmacaoRmx& c)
{
    // Units with result "OK" skip both codes, so an empty StDev or RSTR does not stop them here.
    if (c.SIT_ITEM != QLatin1String("OK")) {
        if (c.StDev.isEmpty())
            return recusaLogica("193", QStringLiteral("Não Foi Localizado o STdEV , Por Favor Informe ao Supervisor do "
                                                      "Sistema") +
                                           dasMarcadas(c));
        // Account 716 needs a return status like the others but may go without a restriction.
        if (c.CCSP != QLatin1String("716") && c.RSTR.isEmpty())
            return recusaLogica("194", QStringLiteral("Não Foi Localizado o RSTR , Por Favor Informe ao Supervisor do "
                                                      "Sistema") +
                                           dasMarcadas(c));
    }
    // Customers without the full-invoice rule end here, as do the three exempt accounts. Note that
    // 716 is exempt from this rule and from the RSTR test, while 316 and 416 are exempt from this
    // rule only.
    if (c.TENF_CLIENTE != QLatin1String("F") || umDe(c.CCSP, {"316", "416", "716"})) return std::nullopt;
    // Common opening of the three 195 refusals below; each adds its own detail, except the count
    // comparison, which has no units to name.
    const QString notaCheia = QStringLiteral(
        "A Seleção de Item,Para Esta Razão Social Deve Incluir Todos os Items da Nota Fiscal (F=NOTA CHEIA) , Por "
        "Favor "
        "Verifique os Items Selecionados  e Faça a Seleção Correta");
    // a unit of the invoice still in work: the invoice waits for it, whatever is marked
    if (!c.naoLiberadas.empty()) {
        // Each unit is listed with its status, so the user can see where it stands and not only
        // that it is missing.
        QStringList nomes;
        for (const UnidadeNaoLiberada& u : c.naoLiberadas)
            nomes << QStringLiteral("%1 (CTRL INTERNO >> %2 - STATUS >> %3)").arg(u.NR_OS, u.CTRL_INTERNO, u.STATUS);
        return recusaValidacao(
            "195", notaCheia + QStringLiteral(" - A(S) ORDEM(NS) DE SERVIÇO NR >> %1 ,DA CONTA DE SERVIÇO >> %2 E DO "
                                              "STATUS DE DEVOLUÇÃO >> %3 DAS MARCADAS ,AINDA NÃO FOI(RAM) LIBERADA(S) "
                                              "PARA EXPEDIÇÃO: A NOTA SEGUE INTEIRA QUANDO TODAS AS SUAS UNIDADES "
                                              "ESTIVEREM LIBERADAS ,NADA FOI GRAVADO")
                                   .arg(nomes.join(QStringLiteral(", ")), c.CCSP, c.StDev));
    }
    // Without rows the units cannot be named, so only the counts are compared. A listed quantity
    // of "5" with 4 marked is refused and with 5 marked passes. A quantity that is not a number
    // never equals the count, so it is refused as well.
    if (c.linhas.empty()) {
        if (plataforma::regras::inteiro(c.QTDE_LISTADA) != std::optional<long long>(c.marcados))
            return recusaValidacao("195", notaCheia);
        return std::nullopt;
    }
    // the units that can leave in the marked units' protocol: those the choice of material lets be
    // marked with them
    QStringList faltam, naoListadas;
    // The loop does not look at the mark itself: each row for which PODE_SEGUIR_COM_AS_MARCADAS
    // answers true is reported as missing. That function must therefore answer false for rows
    // already marked, or a complete selection would be refused.
    for (size_t i = 0; i < c.linhas.size(); ++i) {
        if (!PODE_SEGUIR_COM_AS_MARCADAS(c.linhas, static_cast<int>(i), c.escolha)) continue;
        faltam << nome(c.linhas[i]);
        // The hint about filters is gathered only when a search narrowed the list. With listadas
        // unset, the user can find the missing units on screen and needs no such advice.
        if (c.listadas && !c.listadas->contains(c.linhas[i].celula(C_NR_OS)))
            naoListadas << c.linhas[i].celula(C_NR_OS);
    }
    // Nothing missing means the rest of the invoice, if there is any, cannot travel with the
    // marked units, so this selection may leave in its own protocol.
    if (faltam.isEmpty()) return std::nullopt;
    QString texto = notaCheia + QStringLiteral(
                                    " - FALTAM NA SELEÇÃO A(S) ORDEM(NS) DE SERVIÇO NR >> %1 ,DA CONTA DE SERVIÇO >> %2 "
                                    "E DO STATUS DE DEVOLUÇÃO >> %3 DAS MARCADAS ,POR FAVOR MARQUE-A(S) TAMBEM: AS "
                                    "UNIDADES DA NOTA QUE NÃO PODEM SEGUIR COM AS MARCADAS (OUTRA CONTA, OUTRO STATUS "
                                    "DE DEVOLUÇÃO, OUTRO PRODUTO OU OUTRA ORDEM DE COMPRA) SEGUEM EM SEU PROPRIO "
                                    "PROTOCOLO RMX")
                                    .arg(faltam.join(QStringLiteral(", ")), c.CCSP, c.StDev);
    // Added after the list of missing units: the user is told to mark them, and here why some
    // cannot be found yet. The same order number may appear in both parts.
    if (!naoListadas.isEmpty())
        texto += QStringLiteral(" - A PESQUISA NÃO LISTA A(S) ORDEM(NS) DE SERVIÇO NR >> %1: LIMPE OS FILTROS DA "
                                "PESQUISA E PESQUISE DE NOVO PARA MARCÁ-LA(S)")
                     .arg(naoListadas.join(QStringLiteral(", ")));
    return recusaValidacao("195", texto);
}

// Only builds the text; the decision that no pre-note exists was taken by the caller, here
// RECHECAR_NOTA_ENTRADA when the code comes out as 0. The codes are shown as received, while the
// test for the supervisor's queue uses their numeric form.
RecusaRmx RECUSA_SEM_PRENOTA(const QString& CCSP, const QString& SIT_ITEM, const QString& StDev, const QString& CNOP,
                             const std::vector<UnidadeMarcada>& unidades)
{
    QStringList nomes;
    for (const UnidadeMarcada& u : unidades)
        nomes << QStringLiteral("%1 (CTRL INTERNO >> %2)").arg(u.NR_OS, u.CTRL_INTERNO);
    QString texto = QStringLiteral("O Sistema Não Conseguiu Obter Corretamente o Codigo da PRNF,Por Favor Informe ao "
                                   "Supervisor do Sistema - A CONTA DE SERVIÇO >> %1 NA SITUAÇÃO >> %2 COM O STATUS DE "
                                   "DEVOLUÇÃO >> %3 (NATUREZA DA NOTA DE ENTRADA >> %4) NÃO TEM PRENOTA DE RETORNO: "
                                   "A(S) ORDEM(NS) DE SERVIÇO NR >> %5 NÃO PODE(M) SER FATURADA(S) ,NADA FOI GRAVADO")
                        .arg(CCSP, SIT_ITEM, StDev, CNOP, nomes.join(QStringLiteral(", ")));
    // whatever its entry invoice, the unit has no pre-note as it stands: the supervisor's report
    // queue lists it and decides its account and return status (on another entry nature the same
    // unit would have one, and only the system's supervisor can tell)
    if (services::SEM_PRENOTA_DE_RETORNO(codigoOuZero(CCSP), SIT_ITEM, codigoOuZero(StDev)))
        texto += QStringLiteral(" ,O SUPERVISOR TECNICO DECIDE A CONTA E O STATUS DE DEVOLUÇÃO DA UNIDADE NA FILA >> "
                                "2071-STEC LIBERAR LAUDO (SUPERVISOR › STEC LIBERAR LAUDO)");
    return recusaLogica("184", texto);
}

// ---------------------------------------------------------------------------------------------
// The valuation

std::vector<UnidadeValorada> VALORACAO_DAS_UNIDADES(const std::vector<UnidadeMarcada>& unidades)
{
    // The order numbers are gathered first so that all units are valued in a single call.
    QStringList ordens;
    for (const UnidadeMarcada& u : unidades) ordens << u.NR_OS;
    // The answers are matched to the units by index below, so the call has to give one entry for
    // each order, in the same order. Dropping or sorting entries would give a unit the value of
    // another.
    const std::vector<FaturamentoUnidade> faturamentos = FATURAMENTO_DAS_UNIDADES(ordens, false);
    std::vector<UnidadeValorada> r;
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        const auto& valores = faturamentos[i].valores;
        // A missing valuation stays empty instead of turning into 0. The refusals that name units
        // test for this absence, so a unit valued at 0 counts as valued there and is left to the
        // checks on totals.
        r.push_back({unidades[i].NR_OS, unidades[i].CTRL_INTERNO,
                     valores ? std::optional<Decimal>(valores->vFat) : std::nullopt});
    }
    return r;
}

// Compares the codes as text, so "07" does not match "7". With OFE "10" and StDev "1", PRNF "7"
// bills the service and PRNF "3" does not. An empty OFE would count as different from "30", which
// is why RECUSA_CONCLUSAO_ENVIO refuses empty codes before asking.
bool PRENOTA_COBRA_SERVICO(const QString& OFE, const QString& PRNF, const QString& StDev)
{
    return OFE != QLatin1String("30") && umDe(PRNF, {"7", "4"}) && umDe(StDev, {"7", "1"});
}

namespace {

// The refusal that names each unit whose service is not valued; nothing when every one is.
std::optional<RecusaRmx> recusaUnidadesSemValor(const std::vector<UnidadeValorada>& unidades)
{
    // Gathers all unvalued units before refusing, so the user can request them together and does
    // not meet them one by one.
    QStringList faltam;
    for (const UnidadeValorada& u : unidades)
        if (!u.vFat) faltam << QStringLiteral("%1 (CTRL INTERNO >> %2)").arg(u.NR_OS, u.CTRL_INTERNO);
    if (faltam.isEmpty()) return std::nullopt;
    return recusaSimples(
        QStringLiteral("O Sistema Não Obteve o Valor da Receita - A(S) ORDEM(NS) DE SERVIÇO NR >> %1 NÃO TEM O "
                       "SERVIÇO VALORADO: FALTA A VALORAÇÃO DO SERVIÇO PELO FATURAMENTO DE SERVIÇOS ,NADA FOI GRAVADO "
                       ",POR FAVOR SOLICITE A VALORAÇÃO AO FATURAMENTO DE SERVIÇOS E TECLE CONCLUIR DE NOVO: O VALOR "
                       "É LIDO OUTRA VEZ")
            .arg(faltam.join(QStringLiteral(", "))));
}

}  // namespace

// The test on the pre-note comes first, so missing values are tolerated when it bills no service.
// RECUSA_CONCLUSAO_ENVIO can still refuse them later for a pre-note of kind 4 with a total of
// zero.
std::optional<RecusaRmx> RECUSA_SEM_VALORACAO(const QString& OFE, const QString& PRNF, const QString& StDev,
                                              const std::vector<UnidadeValorada>& unidades)
{
    if (!PRENOTA_COBRA_SERVICO(OFE, PRNF, StDev)) return std::nullopt;
    return recusaUnidadesSemValor(unidades);
}

// ---------------------------------------------------------------------------------------------
// The incoming invoice

namespace {

// Shared text of the 196 refusals; the argument is the name of the field that is missing from the
// fiscal record.
QString textoRegistro(const QString& campo, long long nrFiscal)
{
    return QStringLiteral(
               "Não Foi Localizado o %1-Não Esta Cadastrado no Arql_Relnota NR FISCAL >>%2,Por Favor "
               "Informe ao Supervisor do Sistema")
        .arg(campo)
        .arg(nrFiscal);
}

// The parts orders of the marked units; nothing when they pass.
std::optional<RecusaRmx> pedidosInsumo(const std::vector<UnidadeMarcada>& marcadas, bool obrigatorio,
                                       ResultadoRecheque& r)
{
    // When parts are optional the answer starts as "NÃO" and turns to "SIM" at the first order
    // found. When they are mandatory it stays unset until all units pass, so a refusal in that
    // mode leaves it empty.
    if (!obrigatorio) r.TEM_PEDIDO_INSUMO = QStringLiteral("NÃO");
    for (const UnidadeMarcada& u : marcadas) {
        const QString os = u.NR_OS, ctrl = u.CTRL_INTERNO;
        G_SQL = QStringLiteral("SELECT OSVDA, SPS FROM OSVDA WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY OSVDA LIMIT 1");
        // Uses the connection opened by RECHECAR_NOTA_ENTRADA, so this function must run inside
        // that scope.
        const Recordset pedido = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(os)});
        if (pedido.eof()) {
            // A unit without a parts order is normal in optional mode and the next one is checked;
            // in mandatory mode the first such unit ends the check with 189.
            if (!obrigatorio) continue;
            return recusaValidacao("189", QStringLiteral("Não Foi Localizado o Pedido OSVDA para OS >> ") + os +
                                              QStringLiteral(" CTRLI > ") + ctrl +
                                              QStringLiteral(" * Informação Obrigatoria,Por Favor Informe a "
                                                             "Informação Solicitada"));
        }
        const long long osvda = plataforma::regras::inteiroOuZero(pedido["OSVDA"]);
        const QString nrPedido = QString::number(osvda);
        // Status 999 is the one accepted as closed. An order with status 505, for example, is
        // refused with 192 in optional mode and 190 in mandatory mode.
        const bool encerrado = plataforma::regras::inteiroOuZero(pedido["SPS"]) == 999;
        if (!obrigatorio) {
            r.TEM_PEDIDO_INSUMO = QStringLiteral("SIM");
            if (!encerrado)
                return recusaValidacao(
                    "192", QStringLiteral("O Pedido OSVDA->") + nrPedido + QStringLiteral(" - OS >> ") + os +
                               QStringLiteral(" CTRLI > ") + ctrl +
                               QStringLiteral(" Apresentou falha o seu Status Indica que o mesmo Não "
                                              "esta Encerrado,Por Favor Verifique o Pedido de "
                                              "Insumo da OS"));
        } else if (!encerrado) {
            return recusaValidacao("190", QStringLiteral("O Pedido OSVDA.:") + nrPedido + QStringLiteral(" da OS >> ") +
                                              os + QStringLiteral(" CTRLI > ") + ctrl +
                                              QStringLiteral("  Apresentou falha o seu Status Indica que o mesmo Não "
                                                             "esta Encerrado, Por Favor Verifique o Pedido de Insumo "
                                                             "da OS"));
        }
        // An order row whose number reads as 0 has no items to look up, so the item checks are
        // skipped for it.
        if (osvda == 0) continue;
        G_SQL =
            QStringLiteral("SELECT SPS FROM OSVDA_ARQPEDIDO WHERE SIT_REG = 'E' AND OSVDA = ? ORDER BY ITEM LIMIT 1");
        const Recordset itens = G_CONEXAO.consultar(G_SQL, {osvda});
        // An order with no live item rows is refused in both modes, even when its own status is
        // 999.
        if (itens.eof())
            return recusaLogica("191", QStringLiteral("O Pedido Informado Não Possui Arquivo de Pedido OSVDA_ARQPEDIDO "
                                                      "-OSVDA >> ") +
                                           nrPedido + QStringLiteral(" CTRLI > ") + ctrl +
                                           QStringLiteral("  Pedido Sem Arqpedido,Por Favor Informe ao Supervisor do "
                                                          "Sistema"));
        // The status of the item row, the first by ITEM, matters in mandatory mode only; optional
        // parts need just the row to exist.
        if (obrigatorio && plataforma::regras::inteiroOuZero(itens["SPS"]) != 999)
            return recusaValidacao("192", QStringLiteral("O Pedido OSVDA->") + nrPedido + QStringLiteral(" - OS >> ") +
                                              os + QStringLiteral(" CTRLI > ") + ctrl +
                                              QStringLiteral(" Apresentou falha o seu Status Indica que o mesmo Não "
                                                             "esta Encerrado,Por Favor Verifique o Pedido de Insumo "
                                                             "da OS"));
    }
    // Reached only after each unit passed, so "SIM" here means that the mandatory orders were
    // checked.
    if (obrigatorio) r.TEM_PEDIDO_INSUMO = QStringLiteral("SIM");
    return std::nullopt;
}

}  // namespace

// Fills the result step by step and returns at the first refusal, so fields after that point stay
// unset and a caller must test each optional before reading it. The order goes from the fiscal
// record to its codes, then the pre-note code, and last the production data, which only some
// pre-notes need.
ResultadoRecheque RECHECAR_NOTA_ENTRADA(const RechequeNota& e)
{
    ResultadoRecheque r;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the entry book's reading of a customer's NF-e: model 55, booked on entry, issued by the
    // customer; the lowest fiscal record when two hold the number
    G_SQL = QStringLiteral(
        "SELECT A.DT_DF, A.NR_DF, F.NR_FISCAL, F.CNOP, F.OFE, F.CFOP, F1.RMR, C.CHAVE, C.cDV "
        "FROM FISCAL_ARQLF_NFe_TERCEIRO A "
        "JOIN FISCAL_ARQLF F ON F.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_arqentrada F1 ON F1.NR_FISCAL = A.NR_FISCAL "
        "LEFT JOIN fiscal_arqlf_nfe_terceiro_chave C ON C.IDdDFe = A.IDdDFe "
        "WHERE A.NR_DF = ? AND F.IDtRS = ? AND F.CRS = ? AND A.SIT_REG = 'E' "
        "AND F.IDmDF = 55 AND F.TLDF = 0 AND F.IDF_EM = 1 "
        "ORDER BY F.NR_FISCAL, F1.RMR LIMIT 1");
    // The three keys are bound in the order of the question marks: invoice number, IDtRS, CRS. The
    // receipt and access key tables are left joined, so a missing one gives null columns and its
    // own handling below, while a missing fiscal record gives no row at all and refusal 186.
    const Recordset nota = G_CONEXAO.consultar(
        G_SQL, {plataforma::regras::chaveDeBusca(e.NR_NFE), plataforma::regras::chaveDeBusca(e.IDtRS),
                plataforma::regras::chaveDeBusca(e.CRS)});
    if (nota.eof()) {
        r.recusa =
            recusaLogica("186", QStringLiteral("Não Foi Localizado o Registro Relnota .Por Algum Erro ocorrido na "
                                               "Recepção da NF do Cliente , Por Favor Informe ao Supervisor do "
                                               "Sistema"));
        return r;
    }
    const long long nrFiscal = plataforma::regras::inteiroOuZero(nota["NR_FISCAL"]);
    r.DT_NFE = services::portoes::textoData(nota["DT_DF"]);
    r.NR_FISCAL_ENTRADA = nrFiscal;
    // no receipt protocol: 0, which no production order holds
    r.RMR_ENTRADA = plataforma::regras::inteiroOuZero(nota["RMR"]);
    // CFOP is only checked for presence; its value is not kept in the result.
    if (nota["CFOP"].ehNulo()) {
        r.recusa = recusaLogica("196", textoRegistro(QStringLiteral("CFOP"), nrFiscal));
        return r;
    }
    if (nota["CNOP"].ehNulo()) {
        r.recusa = recusaLogica("196", textoRegistro(QStringLiteral("cNOP"), nrFiscal));
        return r;
    }
    // Stored before the test for zero, so after a 196 refusal the result tells the two cases
    // apart: CNOP holds "0" when the record has a zero and stays unset when it is null.
    r.CNOP = nota["CNOP"].textoBruto();
    if (plataforma::regras::inteiroOuZero(nota["CNOP"]) == 0) {
        r.recusa = recusaLogica("196", textoRegistro(QStringLiteral("cNOP"), nrFiscal));
        return r;
    }
    if (nota["CHAVE"].ehNulo()) {
        r.recusa = recusaLogica("197", QStringLiteral("Não Foi Localizado a CHAVE DE ACESSO -Não Esta Cadastrado no "
                                                      "Arql_LFNFe_Terceiros NR FISCAL >>%1,Por Favor Informe ao "
                                                      "Supervisor do Sistema")
                                           .arg(nrFiscal));
        return r;
    }
    if (nota["cDV"].ehNulo()) {
        r.recusa = recusaLogica("198", QStringLiteral("Não Foi Localizado o cDV-Não Esta Cadastrado no "
                                                      "Arql_LFNFe_Terceiro NR FISCAL >>%1,Por Favor Informe ao "
                                                      "Supervisor do Sistema")
                                           .arg(nrFiscal));
        return r;
    }
    // Combines the units' codes with the nature of operation just read, which is why CNOP has to
    // be accepted first. Codes that are not numbers go in as 0.
    const int prnf = services::BUSCAR_CODIGO_RESULTADO_REPARO(codigoOuZero(e.CCSP), e.SIT_ITEM, codigoOuZero(e.StDev),
                                                              codigoOuZero(*r.CNOP));
    // Set before the test, so a refusal with 184 leaves PRNF as "0" and not unset.
    r.PRNF = QString::number(prnf);
    // no rule gave a pre-note code: the pre-note cannot be built
    if (prnf == 0) {
        r.recusa = RECUSA_SEM_PRENOTA(e.CCSP, e.SIT_ITEM, e.StDev, *r.CNOP, e.marcadas);
        return r;
    }
    // A null and a "0" are both refused, but only the "0" is kept in the result. This comes after
    // the pre-note code, so an invoice lacking both is refused with 184 and not 185.
    if (nota["OFE"].ehNulo() || nota["OFE"].textoBruto() == QLatin1String("0")) {
        if (!nota["OFE"].ehNulo()) r.OFE = nota["OFE"].textoBruto();
        r.recusa =
            recusaLogica("185", QStringLiteral("Não Foi Localizado a OFE .Por Algum Erro ocorrido na Recepção da "
                                               "NF do Cliente Não foi gerado ,desta maneira sem este codigo o "
                                               "sistema não consegue identificar a operação de saida, -> O NR "
                                               "FISCAL >>> %1 Por Favor Informe ao Supervisor do Sistema")
                                    .arg(nrFiscal));
        return r;
    }
    r.OFE = nota["OFE"].textoBruto();

    // All three conditions must hold: for an IBM "S" customer, LSTR "37" is refused on any account
    // other than 26.
    if (e.IBM == QLatin1String("S") && e.CCSP != QLatin1String("26") && e.LSTR == QLatin1String("37")) {
        r.recusa =
            recusaValidacao("187", QStringLiteral("O Lastro  Nota Fiscal de Entrada não Foi Informado * Parametro "
                                                  "Obrigatorio,Por Favor Informe o Parametro Solicitada"));
        return r;
    }

    // PRNF and OFE were both filled above, so they can be read here. When this is false, for
    // instance with PRNF "3", the re-check ends without a refusal and the production order and
    // parts fields stay unset.
    const bool comReceita = umDe(*r.PRNF, {"7", "4"}) && *r.OFE != QLatin1String("20") && umDe(e.StDev, {"7", "1"});
    if (!comReceita) return r;
    if (e.CODPROD.isEmpty()) {
        r.recusa = recusaSimples(QStringLiteral("SISTEMA NÃO OBTEVE O CODIGO DO PRODUTO"));
        return r;
    }
    const plataforma::Valor codprod = plataforma::regras::chaveDeBusca(e.CODPROD);
    G_SQL = QStringLiteral(
        "SELECT NR_OP FROM ind_op_arq_reparo WHERE SIT_REG = 'E' AND RMR = ? AND CODPROD = ? "
        "ORDER BY NR_OP LIMIT 1");
    // Looks for the order by receipt protocol and product together. An invoice with no receipt has
    // protocol 0, so it finds nothing and ends in refusal 188.
    const Recordset op = G_CONEXAO.consultar(G_SQL, {*r.RMR_ENTRADA, codprod});
    if (op.eof() || op["NR_OP"].ehNulo()) {
        // Records 0 instead of leaving the field unset, which shows that the search was made and
        // found no order.
        r.NR_OP_REPARO = 0;
        r.recusa = recusaValidacao("188", QStringLiteral("A Ordem de Produção não Foi Informado * Informação "
                                                         "Obrigatoria,Por Favor Informe a Informação Solicitada"));
        return r;
    }
    r.NR_OP_REPARO = plataforma::regras::inteiroOuZero(op["NR_OP"]);
    G_SQL = QStringLiteral(
        "SELECT NR_FTR, TMPO FROM sis_produto_fichareparo WHERE SIT_REG = 'E' AND CODPROD = ? "
        "ORDER BY NR_FTR LIMIT 1");
    const Recordset ficha = G_CONEXAO.consultar(G_SQL, {codprod});
    // Built once because a missing sheet and a sheet without a number give the same message.
    const auto semFicha =
        recusaValidacao("118", QStringLiteral("Não Foi Localizado a Ficha de Reparo * Informação "
                                              "Obrigatoria,Por Favor Informe a Informação Solicitada"));
    if (ficha.eof()) {
        r.recusa = semFicha;
        return r;
    }
    if (ficha["NR_FTR"].ehNulo()) {
        // The production order found above is reset to 0 in this case, whereas a missing sheet row
        // leaves it as read.
        r.NR_OP_REPARO = 0;
        r.recusa = semFicha;
        return r;
    }
    // The sheet's TMPO decides the mode: exactly "S" makes a closed parts order mandatory for each
    // marked unit. The result is passed along so that pedidosInsumo can write TEM_PEDIDO_INSUMO in
    // it.
    r.recusa = pedidosInsumo(e.marcadas, ficha["TMPO"].textoBruto() == QLatin1String("S"), r);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Conclusion

std::optional<RecusaRmx> RECUSA_CONCLUSAO_ENVIO(const ConclusaoEnvio& c)
{
    // The two codes come first because the checks on valuation and totals below depend on them.
    if (c.OFE.isEmpty())
        return recusaSimples(QStringLiteral("Sistema não Obteve o OFE -INFORME AO SUPERVISOR DO SISTEMA"));
    if (c.PRNF.isEmpty())
        return recusaSimples(
            QStringLiteral("Sistema não Obteve o !! XXX !! -Informação importante para o processo .sem "
                           "esta informação o sistema não pode prosseguir.por algum motivo o sistema "
                           "nao a obteve-erro 02"));
    // Runs before the test on the revenue total so that units without a value are named; the
    // general message of the next check is left for the case where all are valued and the total is
    // still zero.
    if (const auto r = RECUSA_SEM_VALORACAO(c.OFE, c.PRNF, c.StDev, c.valoracao)) return r;
    if (PRENOTA_COBRA_SERVICO(c.OFE, c.PRNF, c.StDev) && valorMoeda(c.vRECEITA).zero())
        return recusaSimples(QStringLiteral("O Sistema Não Obteve o Valor da Receita"));
    const auto erroFaturamento = recusaSimples(QStringLiteral(
        "HOUVE ERROS NA GERAÇÃO DO FATURAMENTO ,ABORTE O PROCESSO E COMUNIQUE AO SUPERVISOR DO SISTEMA"));
    // a pre-note without items is a fault of its staging: nothing may be written from it
    const auto itens = plataforma::regras::inteiro(c.QTD_IPRNF);
    // Covers an empty or unreadable quantity as well as 0, and lets the comparison with the ledger
    // count below read the number directly.
    if (!itens || *itens == 0) return erroFaturamento;

    // units another workstation shipped since they were listed are named as such
    if (const QString enviadas = RECUSA_UNIDADES_ENVIADAS(c.ordens); !enviadas.isEmpty())
        return recusaEnviadas(enviadas);
    // Counts the orders that have a live ledger row. The query takes one row for each order, so
    // three orders give at most 3 however many rows each has.
    long long livro = 0;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        for (const QString& os : c.ordens) {
            G_SQL = QStringLiteral(
                "SELECT NR_OS, CTRL_INTERNO, SIT_FAT, SPS FROM FISCAL_LFRELRETORNO "
                "WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY ITEM LIMIT 1");
            const Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(os)});
            // An order without a ledger row is not refused here; it is just not counted. With
            // three orders, one lacking its row, and a pre-note of 3 items, the count is 2 and the
            // comparison below refuses with 116.
            if (rs.eof()) continue;
            ++livro;
            // A row whose status is not 505 stops at once with 117, so a wrong status is reported
            // ahead of a wrong count.
            if (plataforma::regras::inteiroOuZero(rs["SPS"]) != 505) {
                // what the line holds, and what it lacks named as such
                const QString ctrl = rs["CTRL_INTERNO"].textoBruto().trimmed();
                const QString status = rs["SPS"].textoBruto().trimmed();
                return recusaValidacao(
                    "117", QStringLiteral("O Status do Registro Fiscal esta em uma posição diferente da Situação "
                                          "Experada ,Sua Regra de Emissão Foi Violata,Existe Arquivo Fiscal com Status "
                                          "Diferente do Esperado, na Ordem de Serviço >> NR OS >> ") +
                               rs["NR_OS"].textoBruto() + QStringLiteral(" CTRL INTERNO ->  ") +
                               (ctrl.isEmpty() ? QStringLiteral("(A LINHA FISCAL NÃO TEM CTRL INTERNO)") : ctrl) +
                               QStringLiteral("              STATUS -> ") +
                               (status.isEmpty() ? QStringLiteral("(A LINHA FISCAL NÃO TEM STATUS, O ESPERADO É %1)")
                                                       .arg(services::STATUS_COM_TEXTO(505))
                                                 : services::STATUS_COM_TEXTO(status)) +
                               QStringLiteral(" Informe ao Supervisor do Sistema"));
            }
        }
    }
    if (livro != *itens) {
        RecusaRmx r = recusaValidacao(
            "116", QStringLiteral("A Quantidade de Item(s) Do Livro Fiscal >> .: %1  e Diferente da Quantidade de "
                                  "Item(s) do Pedido Gerado >> .: %2 Portanto a Um Erro de Seleção de Registros "
                                  "Fiscais - Informe O Erro ao Supervisor do Sistema ")
                       .arg(livro)
                       .arg(c.QTD_IPRNF));
        // Replaces the title set by recusaValidacao, which has a space before the number; this one
        // is shown without it.
        r.titulo = QStringLiteral("Erro de Validação - Anote o Erro .:116");
        return r;
    }
    // a divergent unit's pre-note bills its value: a total of 0 where a unit is not valued names it
    if (c.PRNF == QLatin1String("4") && valorMoeda(c.vTotFat).zero()) {
        // Unvalued units can still be present here when PRENOTA_COBRA_SERVICO was false, for
        // example with return status 2, because the earlier check lets those through. If all are
        // valued and the total is zero, the general billing error is given.
        if (auto r = recusaUnidadesSemValor(c.valoracao)) return r;
        return erroFaturamento;
    }
    return std::nullopt;
}

// Keeps the order of the list, which carries over to the messages naming these units. With
// soMarcadas true, a list with no marks gives an empty vector.
std::vector<UnidadeMarcada> UNIDADES_DA_LISTA(const LinhasRmx& linhas, bool soMarcadas)
{
    using namespace coluna_unidade;
    std::vector<UnidadeMarcada> r;
    for (const LinhaRmx& l : linhas)
        if (!soMarcadas || MARCADA(l)) r.push_back({l.celula(NR_OS), l.celula(CTRLI)});
    return r;
}

}  // namespace billing
