/*
 * Turns the texts of the supervisor's budget into amounts, terms and payment rules, decides
 * whether the budget may be concluded, and writes the conclusion. The value, term and payment-type
 * rules work on their arguments alone, while the outsourcing check, the supervisor's gate and the
 * writers go to the database. Checks answer an empty optional when the step may go on and the
 * refusal otherwise. The stamp read from OS_ORCA is meant to come back with the conclusion, where
 * it is compared before the first write. The two writers are separate: one fills the budget row,
 * the other stamps the supervisor on its position row and asks the gate again.
 */
#include "orcamento_supervisor.h"

#include "service/comum/registros_comum.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/conexao.h"
#include "core/sessao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "services/consultas_gerais.h"
#include "services/meridano.h"
#include "services/conversoes.h"
#include "services/datas.h"
#include "services/portoes.h"

namespace service {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the supervisor's budget", "PROXIMO_STATUS_SUPERVISOR", {"service order"});

using plataforma::Decimal;
using namespace escrita;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// A budget amount: empty is 0; a text that is no number is refused, never read by its digits.
Decimal moeda(const QString& t)
{
    // The check has to come before the conversion: the exception stops the whole calculation, so
    // no amount is worked out from a text that was refused.
    if (!plataforma::regras::vazioOuNumero(t)) throw plataforma::regras::ValorRecusado(t);
    QString copia = t;
    return services::CONVERTER_MOEDA_NUMERO(copia);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Values

ValoresOrcamento CALCULAR_VALORES_ORCAMENTO(const QString& MAO_OBRA, const QString& TERCEIRIZACAO, const QString& PECAS,
                                            const QString& DESCONTO, const QString& VALOR_OC)
{
    // With labour 100, outsourcing 50, parts 30, discount 20 and VALOR_OC 150, the service is 150,
    // the subtotal 180, the total 160 and the excess 30. Nothing is clamped, so a discount above
    // the subtotal gives a negative total.
    ValoresOrcamento v;
    v.MAO_OBRA = moeda(MAO_OBRA);
    v.TERCEIRIZACAO = moeda(TERCEIRIZACAO);
    v.SERVICO = v.MAO_OBRA + v.TERCEIRIZACAO;
    v.PECAS = moeda(PECAS);
    v.DESCONTO = moeda(DESCONTO);
    const Decimal subtotal = v.SERVICO + v.PECAS;
    v.TOTAL = subtotal - v.DESCONTO;
    // The excess is measured on the subtotal before the discount. It is negative when VALOR_OC
    // covers more than the budget, and equals the whole subtotal when VALOR_OC is empty.
    v.EXCEDENTE_OC = subtotal - (VALOR_OC.isEmpty() ? Decimal() : moeda(VALOR_OC));
    return v;
}

// The comparison is strict: a discount equal to services plus parts is accepted and leaves a total
// of 0.
bool DESCONTO_ACIMA_DO_ORCAMENTO(const ValoresOrcamento& v)
{
    return v.DESCONTO > v.SERVICO + v.PECAS;
}

// Answers true on Enter alone, leaving the key as it came. Digits, Backspace (8) and a first comma
// pass; any other key is set to 0. With "12,5" already in the field, another comma becomes 0, and
// so does a minus sign or a point.
bool FILTRAR_TECLA_VALOR(int& KeyAscii, const QString& TEXTO)
{
    if (KeyAscii == 13) return true;
    const bool digito = KeyAscii >= '0' && KeyAscii <= '9';
    const bool virgula = KeyAscii == ',' && !TEXTO.contains(QLatin1Char(','));
    if (!digito && !virgula && KeyAscii != 8) KeyAscii = 0;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Delivery term

PrazoEntrega LER_PRAZO_ENTREGA(const QString& PRAZO_ENTREGA)
{
    // The one term whose two results differ; every other text gives the same number twice.
    if (PRAZO_ENTREGA == QLatin1String("IMEDIATO")) return {999, 0};
    // The position of "DIAS" tells a two-digit term from the rest. "30 DIAS" has it at index 3, so
    // two characters are read and give 30; "120 DIAS" does not, so three are read and give 120.
    const bool dias = PRAZO_ENTREGA.mid(3, 4) == QLatin1String("DIAS");
    const QString inicio = PRAZO_ENTREGA.left(dias ? 2 : 3);
    qsizetype n = 0;
    while (n < inicio.size() && inicio[n].isDigit()) ++n;
    // Reading stops at the first character that is no digit, so "5 DIAS" takes "5 D" and gives 5.
    // A text that is empty or begins with a letter gives 0.
    const long long d = n == 0 ? 0 : inicio.left(n).toLongLong();
    return {d, d};
}

// ---------------------------------------------------------------------------------------------
// Payment types

RegraTipoPagamento REGRA_TIPO_PAGAMENTO(long long tOpfi)
{
    using O = RegraTipoPagamento::Operacoes;
    // Members a case does not name keep the defaults of RegraTipoPagamento, so changing a default
    // there changes the types that leave it out here.
    switch (tOpfi) {
        case 1:
            return {.FORMAS_DO_TIPO = true, .OPERACOES = O::FLAG, .CHAVE = QStringLiteral("P_AP")};
        case 2:
            return {.OPERACOES = O::FLAG,
                    .CHAVE = QStringLiteral("P_AV"),
                    .DIAS_VENCIMENTO = 0,
                    .MOLDURA_VENCIMENTO_FIXA = true};
        case 3:
            return {.OPERACOES = O::TIPOS, .CHAVE = QStringLiteral("P_PA"), .PARCELAS = true};
        // Both types fix the due date themselves, 30 days for type 4 and 7 for type 8, and so lock
        // the due-date field.
        case 4:
        case 8:
            return {.OPERACOES = O::TEXTO_DO_TIPO,
                    .OPERACAO_HABILITADA = false,
                    .DIAS_VENCIMENTO = tOpfi == 4 ? 30 : 7,
                    .VENCIMENTO_HABILITADO = false};
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 17:
            return {.OPERACOES = O::TEXTO_DO_TIPO,
                    .OPERACAO_HABILITADA = false,
                    .CLIQUE_OPERACAO = true,
                    .DIAS_VENCIMENTO = 0};
        case 16:
            return {.OPERACOES = O::FLAG,
                    .CHAVE = QStringLiteral("P_DP"),
                    .DIAS_VENCIMENTO = 0,
                    .VENCIMENTO_HABILITADO = false};
        // Any number without a case of its own, such as 0 or 11, takes this rule instead of being
        // refused.
        default:
            return {.OPERACOES = O::TIPOS, .CHAVE = QStringLiteral("P_DF"), .DIAS_VENCIMENTO = 0};
    }
}

long long DIAS_FORMA_PAGAMENTO(long long fOpfi, const QString& FORMA_OPFI)
{
    // Form 1366 is answered without a lookup. The caller cannot tell this 0 from that of a term
    // not found, a null one or one stored as 0.
    if (fOpfi == 1366) return 0;
    const services::ValorConsulta dias = services::BUSCAR_DIAS_PRAZO(FORMA_OPFI);
    if (!dias || dias->ehNulo()) return 0;
    return dias->inteiro();
}

// ---------------------------------------------------------------------------------------------
// The conclusion

std::optional<long long> PROXIMO_STATUS_SUPERVISOR(const QString& CCSP)
{
    // the budget the technician finished for the customer goes to the customer, whatever the
    // order's account (the budgets of accounts 7 and 13 as those of any other)
    if (!plataforma::regras::inteiro(CCSP)) return std::nullopt;
    return 374;
}

// Asks the same rule that gives the next status, so a conclusion is refused exactly when there is
// no status to move the order to.
std::optional<QString> RECUSA_CONCLUSAO_SUPERVISOR(const QString& CCSP, const QString& SPS)
{
    if (PROXIMO_STATUS_SUPERVISOR(CCSP)) return std::nullopt;
    return QStringLiteral(
               "ESTA ORDEM DE SERVIÇO NÃO TEM CONTA DE SERVIÇO (CCSP >> %1 ,STATUS >> %2): O ORÇAMENTO NÃO PODE SER "
               "CONCLUIDO ,NADA FOI GRAVADO ,POR FAVOR INFORME A CONTA DE SERVIÇO DA ORDEM NO RECEBIMENTO (DEREC) E "
               "CONCLUA O ORÇAMENTO DE NOVO")
        .arg(CCSP.isEmpty() ? QStringLiteral("NENHUMA") : CCSP, services::STATUS_COM_TEXTO(SPS));
}

std::optional<RecusaTerceirizacao> VERIFICAR_TERCEIRIZACAO(long long NR_OS, const QString& SERVICO,
                                                           const QString& TERCEIRIZACAO)
{
    const Decimal terceirizacao = moeda(TERCEIRIZACAO);
    // No outsourcing means nothing to compare or look up, so even a service value of 0 passes
    // here.
    if (terceirizacao.zero()) return std::nullopt;
    // The limit itself is refused: for outsourcing of 1000, a service of 200 is turned down and
    // 200.01 goes on to the next check.
    if (moeda(SERVICO) <= terceirizacao * Decimal::dePonto(QStringLiteral("0.2")))
        return RecusaTerceirizacao{QStringLiteral("O Valor de Serviço não Poderá ser Menor ou \r"
                                                  "Igual a 20% do Vl. da Tercerização !"),
                                   true};
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The highest NR_CTRLEPF among the rows marked 'E' decides alone. An older one still at 387
    // does not hold the budget, nor does an order without such rows or with a null SPS.
    G_SQL = QStringLiteral(
        "SELECT SPS FROM OS_CTRLEPF WHERE NR_OS = ? AND SIT_REG = 'E' "
        "ORDER BY NR_CTRLEPF DESC LIMIT 1");
    const auto rs = G_CONEXAO.consultar(G_SQL, {NR_OS});
    if (!rs.eof() && !rs["SPS"].ehNulo() && rs["SPS"].inteiro() == 387)
        return RecusaTerceirizacao{QStringLiteral("FAVOR PROVIDENCIAR O TERMINO DO ORÇAMENTO DA TERCERIZAÇÃO PARA "
                                                  "PROSSEGUIR COM O ORÇAMENTO"),
                                   false};
    return std::nullopt;
}

// Table, column and key must stay the same as in the check made by GRAVAR_OS_ORCA_SUPERVISOR, or
// the stamps compared would be of different things.
QString CARIMBO_ORCAMENTO(const QString& NR_OS)
{
    return core::CARIMBO_REGISTRO(QStringLiteral("OS_ORCA"), QStringLiteral("NR_OS"), codigo(NR_OS));
}

// Creates the row when the order has none, then runs the same update in both cases, so values and
// terms are written in one place. Insert and update share one unit of work, committed at the end.
void GRAVAR_OS_ORCA_SUPERVISOR(const ConclusaoOrcamento& c)
{
    const Valor nrOs = codigo(c.NR_OS);
    UnidadeTrabalho unidade;
    // first, while nothing is written: the budget still as the screen read it
    if (c.CARIMBO) core::EXIGIR_CARIMBO(QStringLiteral("OS_ORCA"), QStringLiteral("NR_OS"), nrOs, *c.CARIMBO);
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The technician's texts and hours go in with a new row alone; a row that already exists keeps
    // its own, as the update below does not name those columns.
    if (!existeComTrava("OS_ORCA", nrOs)) {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        // "__:__" is the input mask left unfilled, stored as null.
        const Valor horas = c.HR_TPRV == QLatin1String("__:__") ? Valor() : texto(c.HR_TPRV);
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ORCA (NR_OS, CF_ETEC, DT_ETEC, HR_ETEC, OTEC, DEFEITO_TECNICO, "
            "DETALHE_TECNICO, DESCRICAO_SERVTEC, HR_TPRV, SIT_TECNICO, DESCRICAO_SERVICO, SIT_ORCA, "
            "CUS, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, ?, ?, 'SIM', ?, ?, ?, ?, NULL, ?, 'E', ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {nrOs, usuario(), momento.dataIso(), momento.horaTexto(), texto(c.DEFEITO_TECNICO),
                                   texto(c.DETALHE_TECNICO), texto(c.DESCRICAO_SERVTEC), horas,
                                   texto(c.DESCRICAO_SERVICO), usuario(), momento.dataIso(), momento.horaTexto()});
    }
    // the values and the terms of this conclusion; every payment column is written, so no code of
    // an earlier choice survives one the chosen type does not set
    Atribuicoes a;
    a.add("vSERV", c.vSERV);
    a.add("vDESC", c.vDESC);
    // Without a value for vTERZ the column is left as it stands, unlike the payment columns, which
    // are always overwritten.
    if (c.vTERZ) a.add("vTERZ", *c.vTERZ);
    a.add("vPECA", c.vPECA);
    a.add("vFAT", c.vFAT);
    a.add("PrzE", codigo(c.PrzE));
    a.add("fOPFI", codigo(c.fOPFI));
    a.add("OPFI", codigo(c.OPFI));
    a.add("pOPFI", codigo(c.pOPFI));
    a.add("Tpar", codigo(c.Tpar));
    // An empty text and an untouched mask both mean no due date; they are caught here so that the
    // mask never reaches the date conversion.
    const bool semVencimento = c.DT_VCTO.isEmpty() || c.DT_VCTO == QLatin1String("__/__/____");
    a.add("DT_VCTO", semVencimento ? Valor() : Valor(services::CONVERTER_DATA_SQL(c.DT_VCTO)));
    a.literal("SIT_REG = 'E'");
    a.atualizar("OS_ORCA", "NR_OS = ?", nrOs);
    unidade.commit();
}

// Two conditions in order: the user's access level, then that the user is not the technician of
// this budget. The second holds however high the level is.
std::optional<QString> RECUSA_SUPERVISOR_ORCAMENTO(const QString& NR_OS, long long CUS)
{
    const QString passo = QStringLiteral("A CONCLUSÃO DO ORÇAMENTO DA OS %1 PELO SUPERVISOR TECNICO").arg(NR_OS);
    if (const QString nivel = core::RECUSA_NIVEL_ACESSO(CUS, 2, passo); !nivel.isEmpty()) return nivel;
    const Valor nrOs = codigo(NR_OS);
    if (nrOs.ehNulo()) return std::nullopt;
    // whoever began or ended the technician's budget, as its position stands now (the technician's
    // steps alone stamp them; a budget the supervisor's save created names him in its own row)
    const plataforma::db::Recordset tecnicos = services::consultarMeridano(
        QStringLiteral("SELECT P.CF_ITOR AS CF FROM OS_ORCA_POSICAO P WHERE P.NR_OS = ? AND P.SIT_REG = 'E' UNION ALL "
                       "SELECT P.CF_FTOR FROM OS_ORCA_POSICAO P WHERE P.NR_OS = ? AND P.SIT_REG = 'E'"),
        {nrOs, nrOs});
    // If user 12 began the budget and user 40 ended it, both are refused. A null means that step
    // was never stamped and is passed over.
    for (plataforma::db::Recordset rs = tecnicos; !rs.eof(); rs.moveNext()) {
        if (rs["CF"].ehNulo()) continue;
        const long long tecnico = rs["CF"].inteiro();
        if (!core::MESMA_PESSOA(CUS, tecnico)) continue;
        return QStringLiteral("O ORÇAMENTO DA OS %1 FOI FEITO PELO TECNICO %2-%3: %4 CABE A OUTRA PESSOA QUE NÃO O "
                              "TECNICO DO ORÇAMENTO: NADA FOI GRAVADO")
            .arg(NR_OS)
            .arg(tecnico)
            .arg(core::BUSCAR_NOME_USUARIO(tecnico))
            .arg(passo);
    }
    return std::nullopt;
}

void GRAVAR_OS_ORCA_POSICAO_SUPERVISOR(const QString& NR_OS)
{
    // the supervisor's gate, asked again where his stamp is written (before the shared connection
    // is opened for the writes: the gate's readers open and close it themselves)
    if (const auto recusa = RECUSA_SUPERVISOR_ORCAMENTO(NR_OS, core::SESSAO().cus())) throw core::StatusAlterado(*recusa);
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const Valor nrOs = codigo(NR_OS);
    core::ConexaoDoEscopo conexao(MERIDANO);
    UnidadeTrabalho unidade;
    // Neither branch touches CF_ITOR or CF_FTOR, which the gate reads, so the technician stays
    // known after the supervisor's stamp. A repeated conclusion replaces the earlier supervisor,
    // date and time.
    if (!existeComTrava("OS_ORCA_POSICAO", nrOs)) {
        G_SQL = QStringLiteral(
            "INSERT INTO OS_ORCA_POSICAO (NR_OS, SIT_ORCA, CF_STEC, DT_ORCA, HR_ORCA, SIT_REG) "
            "VALUES (?, 1, ?, ?, ?, 'E')");
        G_CONEXAO.executar(G_SQL, {nrOs, usuario(), momento.dataIso(), momento.horaTexto()});
    } else {
        G_SQL = QStringLiteral(
            "UPDATE OS_ORCA_POSICAO SET CF_STEC = ?, DT_ORCA = ?, HR_ORCA = ?, SIT_ORCA = 1 "
            "WHERE NR_OS = ?");
        G_CONEXAO.executar(G_SQL, {usuario(), momento.dataIso(), momento.horaTexto(), nrOs});
    }
    unidade.commit();
}

}  // namespace service
