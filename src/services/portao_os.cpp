/*
 * Decides whether a service order may enter a given process, telling the user why when it may not.
 * VALIDAR_OS_PROCESSO turns the typed key into an SQL condition, reads the first matching row into
 * an Os record and runs the tests that regras() holds for the process, in order, until one refuses
 * or admits. The table is built once by montarRegras from small factories that pair a condition
 * with a message style and text. Processes 347 and 348 first pass an ageing check that looks at
 * other waiting orders. Refusals show a message and set the global G_VER, while G_SQL and
 * G_CONEXAO are the shared globals through which the main lookup runs.
 */
#include "portao_os.h"

#include "services/meridano.h"

#include "contratos.h"
#include "interno.h"
#include "consultas_gerais.h"
#include "portoes.h"
#include "passos_posteriores.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;

namespace {

// Shown both when the query returns nothing and when the key could not be turned into a condition,
// so an unknown key kind and an order hidden by the status filter give the user the same answer.
const QString NAO_LOCALIZADA = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");

// ---------------------------------------------------------------------------------------------
// The service-order record

struct Os {
    // The fields stay Valor instead of plain numbers because the lookup uses left joins: a missing
    // joined row leaves its columns empty, and the tests must tell empty from 0. The tests check
    // ehNulo() first, or rely on an earlier condition that did.
    Valor nrOs, sps, status, sitItem, ccsp, cs, pseOld, cCSF, crs, cmz, tfop, codprod, codprodDiv, cFamProd, chklist,
        stdev;
};

// Names read here must match the aliases in CONSULTA_OS: CRS_RETORNO, CMZ_RETORNO and PSE_OLD are
// renamed columns of the joined tables. A new field needs both the column in the SELECT and a line
// here. It reads the current row, so the caller must have ruled out eof() before.
Os lerOs(const Recordset& rs)
{
    Os o;
    o.nrOs = rs["NR_OS"];
    o.sps = rs["SPS"];
    o.status = rs["STATUS"];
    o.sitItem = rs["SIT_ITEM"];
    o.ccsp = rs["CCSP"];
    o.cs = rs["CS"];
    o.pseOld = rs["PSE_OLD"];
    o.cCSF = rs["cCSF"];
    o.crs = rs["CRS_RETORNO"];
    o.cmz = rs["CMZ_RETORNO"];
    o.tfop = rs["TFOP"];
    o.codprod = rs["CODPROD"];
    o.codprodDiv = rs["CODPROD_DIV"];
    o.cFamProd = rs["cFamProd"];
    o.chklist = rs["CHKLIST"];
    o.stdev = rs["StDEV"];
    return o;
}

// The lookup: all joins are left joins; where a joined table multiplies the rows, live rows
// come first, then the lowest key, so the first row is always the same one.
const QString CONSULTA_OS = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.SIT_REG, "
    "A1.CCSP AS CCSP_ESTATISTICA, A2.CS, A3.NR_CTRLEPF AS NR_CTRLEPF_EPF, A3.sREP, A3.cCSF, A4.CODPROD_DIV, "
    "A4.DT_RSTR, A5.PSE AS PSE_OLD, B.SPS, B.StDEV, C.CTRLEPF, C.NR_CTRLEPF, P.cFamProd, K.CHKLIST, F.CRS AS CRS_RETORNO, "
    "F.CMZ AS CMZ_RETORNO, F.IDtRS AS IDtRS_RETORNO, S.TFOP, S.TPL_OCC, S.cTFC, Z.STATUS "
    "FROM OS A "
    "LEFT JOIN adm_estatistica A1 ON A1.CCSP = A.CCSP "
    "LEFT JOIN OSZTR_CONTA A2 ON A2.CCSP = A.CCSP "
    "LEFT JOIN OS_CTRLEPF A3 ON A3.NR_OS = A.NR_OS "
    "LEFT JOIN os_arquivo_restricao A4 ON A4.NR_OS = A.NR_OS "
    "LEFT JOIN os_disponivel A5 ON A5.NR_OS = A.NR_OS "
    "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
    "LEFT JOIN OS_ARQUIVO_SERVICO C ON C.NR_OS = A.NR_OS "
    "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
    "LEFT JOIN SIS_PRODUTO_PNCLIENTE K ON K.CODPROD = A.CODPROD "
    "LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS "
    "LEFT JOIN sis_rs_cliente_financeiro_fatserv S ON S.cRS = F.cRS "
    "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
    "WHERE %1 "
    "ORDER BY (A.SIT_REG = 'E') DESC, A.NR_OS, (A2.SIT_REG = 'E') DESC, (A3.SIT_REG = 'E') DESC, A3.NR_CTRLEPF, "
    "(A4.SIT_REG = 'E') DESC, A4.RSTR, (A5.SIT_REG = 'E') DESC, (B.SIT_REG = 'E') DESC, (C.SIT_REG = 'E') DESC, "
    "(K.SIT_REG = 'E') DESC, K.cPNCLIENTE, (F.SIT_REG = 'E') DESC, F.NR_FISCAL");

// From this status on an order is closed, but for the internal production orders the bench hands
// to production control, which wait for its sends, and a unit refused back to the expedition with
// its transfer (648), which waits for the expedition's receipt of refused transfers.
constexpr long long STATUS_OS_ENCERRADA = 600;
// Used in two places that must agree: OS_ABERTA_NO_STATUS tests it in memory, and
// VALIDAR_OS_PROCESSO binds one SQL marker for each entry. Adding a status here changes both.
const std::vector<long long> ENCERRADAS_ABERTAS{648, 910, 911};

// Processes that also find closed, cancelled and finished orders.
bool veEncerradas(long long pse)
{
    // A listed process drops the SIT_REG filter as well as the status filter. Process 192 depends
    // on this: its rule refuses whatever is below 600, so with the filter on it could hardly find
    // an order it accepts. It is also the way an order without a position row, whose status is
    // empty, can reach the tests, since the filter's comparison with NULL does not hold.
    static const std::vector<long long> lista{0, 192, 486, 487, 488, 1456, 4495, 6415, 6955, 8400, 8471, 8472, 9657};
    return std::find(lista.begin(), lista.end(), pse) != lista.end();
}

// Processes that register a new internal control number: finding nothing is what they need.
bool registraControle(long long pse)
{
    // The same numbers have a rule in montarRegras that refuses any order found. The two work as a
    // pair: a number already in use is refused, and an unused one makes VALIDAR_OS_PROCESSO return
    // -1. A process added here needs its refusal there as well.
    return (pse >= 233 && pse <= 247) || pse == 777 || pse == 778;
}

// The condition holds exactly one "?" marker and valor is what gets bound to it.
// VALIDAR_OS_PROCESSO binds this value first and the status values after it, so a condition with
// two markers would shift the others.
struct Chave {
    QString condicao;
    Valor valor;
};

// The key condition of a key kind; nothing for an unknown kind or a number that a numeric
// kind cannot take. The internal-control kinds rewrite the caller's number.
std::optional<Chave> chave(const QString& tipo, QString& numero)
{
    // Numeric kinds bind a real number, so text that does not parse gives no key at all instead of
    // a query comparing a number column with arbitrary text.
    const auto inteiro = [&](const QString& condicao) -> std::optional<Chave> {
        const auto n = plataforma::regras::inteiro(numero);
        if (!n) return std::nullopt;
        return Chave{condicao, Valor(*n)};
    };
    // More than one spelling of the kind is accepted, and the comparison is exact: other letter
    // case or an extra space falls through to the end and yields no key.
    if (tipo == QStringLiteral("OS") || tipo == QStringLiteral("ORDEM DE SERVIÇO") ||
        tipo == QStringLiteral("ORDEN DE SERVIÇO"))
        return inteiro(QStringLiteral("A.NR_OS = ?"));
    // Because numero is a reference, the rewritten form reaches the caller too: typing "274"
    // searches for "P000274" and leaves that in the caller's variable. A number already starting
    // with "P" is left as it was typed.
    if (tipo == QStringLiteral("CTRLI") || tipo == QStringLiteral("CONTROLE INTERNO")) {
        // a whole number becomes "P" and six digits; anything else (a pasted "274.01") is
        // looked up as typed, so it finds nothing
        if (!numero.startsWith('P') && plataforma::regras::inteiro(numero))
            numero = plataforma::texto::formatarTexto(numero, QStringLiteral("P000000"));
        return Chave{QStringLiteral("A.CTRL_INTERNO = ?"), Valor(numero)};
    }
    if (tipo == QStringLiteral("SERIE") || tipo == QStringLiteral("NUMERO DE SERIE"))
        return Chave{QStringLiteral("A.SERIE_PECA = ?"), Valor(numero)};
    if (tipo == QStringLiteral("SERIAL")) return Chave{QStringLiteral("A.SERIAL_CLIENTE = ?"), Valor(numero)};
    // The condition falls on a left-joined table, so orders with no row there drop out, although
    // the join itself would keep them. The key is matched against the external control number, not
    // against the order number, and the validated result is still the order's own number.
    if (tipo == QStringLiteral("TERCERIZAÇÃO")) return inteiro(QStringLiteral("C.CTRLS = 'TERZ' AND C.NR_CTRLEPF = ?"));
    if (tipo == QStringLiteral("RMA")) return inteiro(QStringLiteral("C.CTRLS = 'RMA' AND C.NR_CTRLEPF = ?"));
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The rules: per process, tests run in order; the first that holds refuses with its message
// (or, where the row says so, admits). A comparison with an empty value never holds.

using Condicao = std::function<bool(const Os&)>;
using Texto = std::function<QString(const Os&)>;

// The style picks the icon and title of the message box in recusar. Admite is different in kind:
// it is no message but an early end of the scan, letting the order through before the remaining
// tests are tried.
enum class Estilo { Simples, VerProcesso, Titulado, Aviso003, Admite };

// The condition and the text are both given the same record, so the text can quote the values that
// made the condition hold. The title matters just for Titulado and Aviso003. An Admite test
// carries an empty texto, and calling that would throw, so such a test must not reach recusar.
struct Teste {
    Condicao vale;
    Estilo estilo;
    Texto texto;
    QString titulo;
};

bool contem(const std::vector<long long>& lista, long long v)
{
    return std::find(lista.begin(), lista.end(), v) != lista.end();
}

// The list is copied into the closure, because the rules live in a static table long after the
// braces that wrote the list are gone.
Condicao statusEm(std::vector<long long> lista)
{
    return [lista](const Os& o) { return !o.sps.ehNulo() && contem(lista, o.sps.inteiro()); };
}
// Not the plain opposite of statusEm: with an empty status both are false. A rule built on
// statusFora alone therefore lets an order without a status pass, and one that must refuse it
// needs its own test.
Condicao statusFora(std::vector<long long> lista)
{
    return [lista](const Os& o) { return !o.sps.ehNulo() && !contem(lista, o.sps.inteiro()); };
}
// Strictly greater: statusAcima(596) holds at 597 but not at 596. Together with statusAbaixo,
// which is strict as well, it describes ranges by their inclusive ends, as in process 318, where
// below 452 or above 458 leaves 452 to 458 admitted.
Condicao statusAcima(long long n)
{
    return [n](const Os& o) { return !o.sps.ehNulo() && o.sps.inteiro() > n; };
}
Condicao statusAbaixo(long long n)
{
    return [n](const Os& o) { return !o.sps.ehNulo() && o.sps.inteiro() < n; };
}
// A text value is one of the list / none of it (an empty value is neither).
bool textoEm(const Valor& v, const QStringList& lista)
{
    // Codes are compared as text, so the lists hold strings such as "19" even for numeric columns,
    // and the match is exact.
    return !v.ehNulo() && lista.contains(v.texto());
}
// An empty value gives false, so a refusal written with textoFora lets it pass. Where an empty
// value must be refused, the rules negate textoEm instead, as process 9305 does for the class and
// 9601 for the account.
bool textoFora(const Valor& v, const QStringList& lista)
{
    return !v.ehNulo() && !lista.contains(v.texto());
}
// Closes a list of Admite tests, turning it into a list of what is allowed: whatever no earlier
// test has admitted is refused here. Tests placed after it would not be reached.
const Condicao SEMPRE = [](const Os&) { return true; };

Texto so(const QString& t)
{
    return [t](const Os&) { return t; };
}
// Appends the status description from the joined status table, not the number, and adds no
// separator. The text passed in must therefore end with its own, such as ">> " or "> ".
Texto comStatus(const QString& t)
{
    return [t](const Os& o) { return t + o.status.texto(); };
}
Texto comOs(const QString& t)
{
    return [t](const Os& o) { return t + o.nrOs.texto(); };
}
// The order number goes between the two pieces and the status description at the end, so depois
// has to bring its own leading space.
Texto osEStatus(const QString& antes, const QString& depois)
{
    return [antes, depois](const Os& o) { return antes + o.nrOs.texto() + depois + o.status.texto(); };
}

Teste simples(Condicao c, Texto t)
{
    return {std::move(c), Estilo::Simples, std::move(t), {}};
}
// Two overloads share this name. A Texto is used as it is, while a plain QString takes the second
// one, which adds the status description. Wrap a text in so() when the status must not follow it.
Teste verProcesso(Condicao c, Texto t)
{
    return {std::move(c), Estilo::VerProcesso, std::move(t), {}};
}
// The VER PROCESSO style with the status text directly behind the rule's text.
Teste verProcesso(Condicao c, const QString& t)
{
    return verProcesso(std::move(c), comStatus(t));
}
// The title is composed once, when the table is built, and not at each refusal, so it cannot
// depend on the order. Here numero is the error number shown in the title, not the order's.
Teste titulado(Condicao c, const QString& numero, Texto t)
{
    return {std::move(c), Estilo::Titulado, std::move(t), portoes::tituloErro(numero)};
}
// Quotes the status description twice because its wording has two slots for it. Both come from the
// order that was found: the message does not say which status the process expects.
Teste aviso003(Condicao c)
{
    return {std::move(c), Estilo::Aviso003,
            [](const Os& o) {
                const QString s = o.status.texto();
                return QStringLiteral("O Status do Processo Atual (STATUS)>>") + s +
                       QStringLiteral(
                           "  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o "
                           "Status da - OS>> ") +
                       s + QStringLiteral("- ");
            },
            portoes::tituloErro(QStringLiteral("003 - Usuario"))};
}
// Text and title stay empty on purpose, since VALIDAR_OS_PROCESSO leaves the loop before asking
// for them.
Teste admite(Condicao c)
{
    return {std::move(c), Estilo::Admite, {}, {}};
}

// --- texts shared by several processes

const QString CTRL_PENDENTE = QStringLiteral(
    "ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM ESTE "
    "NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> ");
const QString NAO_EMBALADA =
    QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ");
const QString GARANTIA_RESTRICAO = QStringLiteral(
    "Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor Verifique o Status Do "
    "Processo >> ");
// Used through osEStatus together with the next constant, giving "... OS>> ", the order number, "
// POR FAVOR VERIFIQUE O STATUS > " and the status description.
const QString SEM_ORCAMENTO = QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR ORÇAMENTO OS>> ");
const QString VERIFIQUE_STATUS = QStringLiteral(" POR FAVOR VERIFIQUE O STATUS > ");
const QString SEM_ESTORNO = QStringLiteral(
    "ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA O ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");
const QString RESTRICAO_SEM_ESTORNO =
    QStringLiteral("ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > ");
const QString VEM_INFORMAR =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE INFORMAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > ");
const QString VEM_ESTORNAR =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE ESTORNAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > ");
const QString SUPERVISOR_SEM_ESTORNO =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> ");
const QString ORCAMENTO_ESTORNO_STATUS =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O STATUS > ");
const QString NAO_E_ORCAMENTO =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE ESTORNO");
const QString AUDITORIA_NAO_APTA =
    QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> ");

// --- the audits: the billing value of the order must be registered

// The value check applies to the order's account and class (an empty one skips it).
bool cobraValor(const Os& o)
{
    // Returning false for an empty account has a second job: semValor reads o.ccsp without
    // checking it, so each audit test has to call cobraValor first and rely on && to stop there.
    // For example, class "4" skips the value checks with any account, while class "3" with account
    // "19" goes through them.
    if (o.cs.ehNulo() || o.ccsp.ehNulo()) return false;
    return !textoEm(o.cs, {"4", "5", "7", "9", "10", "17"}) && !textoEm(o.ccsp, {"8", "519"});
}

// No service value registered for the customer, its code and the product. Without a
// return-note item (no customer) or without a product nothing can be registered either.
bool semValor(const Os& o, const Valor& cmz, const Valor& produto)
{
    // An incomplete key counts as no value and so leads to a refusal, not to a lookup with made-up
    // numbers. Only cmz may be missing, and it is then passed as 0.
    if (o.crs.ehNulo() || produto.ehNulo() || o.nrOs.ehNulo()) return true;
    const Valor v = BUSCAR_VALOR_SERVICO(o.crs.inteiro(), cmz.ehNulo() ? 0 : cmz.inteiro(), o.ccsp.inteiro(),
                                         produto.inteiro(), o.nrOs.inteiro());
    // The lookup signals a missing registration with the text "0", so a value of exactly "0"
    // counts as not registered.
    return v.texto() == QStringLiteral("0");
}

// Decides which product the audit prices: the divergent code when this holds, the order's own
// product otherwise.
bool divergente(const Os& o)
{
    return !o.sitItem.ehNulo() && o.sitItem.texto() == QStringLiteral("DIVERGENTE");
}

// The order of the tests matters. Status comes first, so a unit at the wrong step is refused
// without any value lookup. The value tests then split on whether cmz is empty, and each relies on
// the ones before it. The check-list test comes last, so a unit lacking both a value and the right
// kind of audit is told about the value first.
std::vector<Teste> auditoriaPorLote()
{
    return {
        verProcesso(statusEm({450}),
                    [](const Os& o) {
                        return QStringLiteral("Status do Processo->> ") + o.status.texto() +
                               QStringLiteral(", Por Favor Verifique Ordem de Serviço ja Foi Auditada");
                    }),
        verProcesso(statusFora({400, 401, 402, 403, 404, 405, 406, 413, 416, 449}),
                    [](const Os& o) {
                        // Reading the status without a null check is fine here, because statusFora
                        // held and that requires a status. Units at 425 to 428 are the ones
                        // process 1189 audits, so their message points to that audit; others get
                        // the general text.
                        const bool retorno = contem({425, 426, 427, 428}, o.sps.inteiro());
                        return (retorno ? QStringLiteral("Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO "
                                                         "DE CTRLEPF-ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER "
                                                         "AUDITORIA POR FAVOR VERIFIQUE O STATUS >> ")
                                        : AUDITORIA_NAO_APTA) +
                               o.status.texto();
                    }),
        verProcesso([](const Os& o) { return cobraValor(o) && o.cmz.ehNulo() && semValor(o, Valor(), o.codprod); },
                    so(QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A "
                                      "REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> "))),
        simples(
            [](const Os& o) {
                // The missing family is reported before the value lookup for this branch runs. It
                // concerns tfop "2" alone, and an empty tfop, as when the order has no return-note
                // row, does not trigger it.
                return cobraValor(o) && !o.cmz.ehNulo() && textoEm(o.tfop, {"2"}) && o.cFamProd.ehNulo();
            },
            so(QStringLiteral("O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO "
                              "PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA"))),
        verProcesso(
            [](const Os& o) { return cobraValor(o) && !o.cmz.ehNulo() && divergente(o) && o.codprodDiv.ehNulo(); },
            so(QStringLiteral("ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR "
                              "VERIFIQUE OS PSE >> RESTRIÇÃO "))),
        verProcesso(
            [](const Os& o) {
                // A divergent item is priced by codprodDiv, which cannot be empty at this point
                // because the test before it refuses that case. Without that earlier test,
                // semValor would answer true and the user would read about a missing contract
                // value instead of the missing product code.
                return cobraValor(o) && !o.cmz.ehNulo() && semValor(o, o.cmz, divergente(o) ? o.codprodDiv : o.codprod);
            },
            so(QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM "
                              "RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> CADASTRO "
                              "VALORES CONTRATO "))),
        verProcesso(
            [](const Os& o) { return textoEm(o.chklist, {"S"}); },
            so(QStringLiteral("ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE "
                              "AUDITORIA POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST "
                              "INDIVIDUAL ,POR FAVOR UTILIZE O PROCESSO DE AUDITAR INDIVIDUAL "))),
    };
}

// A later step found beside the order refuses the reversal, with what acted and what to undo first:
// the first reader that finds one names it, after what the reversal undoes (`oQue`, the order's
// number following it).
using Leitor = std::optional<posteriores::Posterior> (*)(long long);
// The order of the readers sets which later step is named when several have acted, so the one to
// be undone first belongs first. The readers are called once for the condition and again for the
// text. They are plain function pointers taking the order number, so a lambda with captures cannot
// be passed.
Teste depoisDoPasso(std::vector<Leitor> leitores, QString oQue = QStringLiteral("ORDEM DE SERVIÇO NR >>>> "))
{
    const auto achar = [leitores](const Os& o) -> std::optional<posteriores::Posterior> {
        // Without an order number there is nothing to look up, so the test does not hold and the
        // scan goes on to the next one.
        if (o.nrOs.ehNulo()) return std::nullopt;
        for (const Leitor l : leitores)
            if (auto p = l(o.nrOs.inteiro())) return p;
        return std::nullopt;
    };
    return {[achar](const Os& o) { return achar(o).has_value(); }, Estilo::VerProcesso,
            [achar, oQue](const Os& o) {
                // The text repeats the search instead of sharing a result, as condition and text
                // are separate closures. The empty default covers the second search finding
                // nothing, where value() would throw.
                return posteriores::MENSAGEM_RECUSA(oQue + o.nrOs.texto(),
                                                    achar(o).value_or(posteriores::Posterior{}));
            },
            {}};
}

// The refusal of a reversal whose step left the unit at `deixou`, once the unit has gone on from
// there: where it goes on now, and that nothing was written.
Texto seguiuAdiante(const QString& passo, long long deixou, std::optional<long long> ou = std::nullopt)
{
    // It names the status or statuses where the reversal would still work, for example 262 OU 450
    // for the warranty denial, and then the way on from the present one. It reads o.sps unchecked,
    // so it belongs with conditions such as statusFora that hold only when there is a status.
    return [passo, deixou, ou](const Os& o) {
        const QString deixado = STATUS_COM_TEXTO(deixou) + (ou ? QStringLiteral(" OU ") + STATUS_COM_TEXTO(*ou) : QString());
        return QStringLiteral("ORDEM DE SERVIÇO NR >>>> ") + o.nrOs.texto() + QStringLiteral(" - NÃO PODE SER ESTORNADA ") +
               passo + QStringLiteral(": O ESTORNO SÓ DESFAZ A DECISÃO ENQUANTO A UNIDADE ESTÁ NO STATUS EM QUE ELA A "
                                      "DEIXOU (") +
               deixado + QStringLiteral(") - ") + posteriores::SEGUE_PELO_PROCESSO(o.sps.inteiro()) +
               QStringLiteral(" - NADA FOI GRAVADO - STATUS >> ") + o.status.texto();
    };
}

// Builds the whole table, keyed by process number. Within a process the position of a test carries
// meaning: narrower cases with a better message stand before the general one that would also catch
// them. If the tests run out without a refusal the order is admitted, so a process with no entry
// accepts any order the lookup finds.
std::map<long long, std::vector<Teste>> montarRegras()
{
    std::map<long long, std::vector<Teste>> r;

    // --- forward steps
    r[175] = {
        simples(statusEm({350}),
                [](const Os& o) {
                    return QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , ") + o.status.texto() +
                           QStringLiteral("ESTA UNIDADE ESTA NO CTRLP AGUARDA O RECEBIMENTO DO PROTOCOLO RMR ");
                }),
        simples(statusEm({203, 210, 213, 220, 223, 230, 237}),
                so(QStringLiteral("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO "))),
        simples(statusAbaixo(201),
                [](const Os& o) {
                    return QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , ") + o.status.texto() +
                           QStringLiteral(" ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO");
                }),
        simples(
            [](const Os& o) {
                // Only a filled situation other than these two is refused; an empty one goes on to
                // the next test.
                return textoFora(o.sitItem, {"OK", "DIVERGENTE"});
            },
            so(QStringLiteral("POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO "
                              "TECNICO"))),
        // the unit the supervisor's support answer released (266) goes back to the bench
        simples([](const Os& o) { return statusAcima(235)(o) && !statusEm({266})(o); },
                [](const Os& o) {
                    return QStringLiteral(
                               "POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , ") +
                           o.status.texto() +
                           QStringLiteral(" ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO");
                }),
    };
    // Status 590 is below 600 too, so it has to be tested first or the user would get the general
    // 003 warning instead of the hint about the expedition.
    r[192] = {
        titulado(
            statusEm({590}), QStringLiteral("202 - Usuario"),
            comStatus(QStringLiteral("A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o "
                                     "Ctrle de Saida - POR FAVOR VERIFIQUE O STATUS >> "))),
        aviso003(statusAbaixo(600)),
    };
    r[198] = {verProcesso(statusFora({330}),
                          QStringLiteral("ORDEM DE SERVIÇO - LIBERAR RESTRIÇÃO - POR FAVOR VERIFIQUE O STATUS >> "))};
    // Finding any order is reason enough to refuse, because these processes need a number not yet
    // in use. The accepted outcome is the -1 that VALIDAR_OS_PROCESSO returns when the lookup is
    // empty.
    for (long long p = 233; p <= 247; ++p) r[p] = {simples(SEMPRE, comOs(CTRL_PENDENTE))};
    r[777] = r[778] = {simples(SEMPRE, comOs(CTRL_PENDENTE))};
    r[318] = {titulado([](const Os& o) { return statusAbaixo(452)(o) || statusAcima(458)(o); }, "172",
                       comStatus(NAO_EMBALADA))};
    r[321] = {titulado(statusAcima(60), "172", comStatus(NAO_EMBALADA))};
    // Three conditions add up: a status from the list, then account 19 or 26, then item situation
    // OK. The last two let empty values through, since textoFora does not hold for them.
    r[322] = {
        titulado(statusFora({49, 200, 201, 209, 221, 231, 234, 301}), "162",
                 comStatus(QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Restrição, "
                                          "Por Favor Verifique o Status Do Processo >> "))),
        titulado(
            [](const Os& o) {
                return textoFora(o.ccsp, {"19", "26"});
            },
            "9999999999999", comStatus(GARANTIA_RESTRICAO)),
        titulado([](const Os& o) { return textoFora(o.sitItem, {"OK"}); }, "9999999999999",
                 comStatus(GARANTIA_RESTRICAO)),
    };
    r[330] = {
        titulado(
            statusFora({306}), "1111111111111",
            comStatus(QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Informar ao "
                                     "Cliente, Por Favor Verifique o Status Do Processo >> "))),
        titulado([](const Os& o) { return textoFora(o.ccsp, {"19"}); }, "9999999999999", comStatus(GARANTIA_RESTRICAO)),
    };
    // Pairs of process and the single status at which it may act. The entries for 347 and 348 (328
    // and 329) must match the statuses venEmDia binds in its query; otherwise the ageing check
    // would watch a different queue from the one the process works on.
    const std::pair<long long, long long> posicoes[] = {{328, 323}, {329, 324}, {331, 307}, {332, 308}, {333, 309},
                                                        {334, 302}, {335, 303}, {336, 304}, {337, 305}, {338, 310},
                                                        {339, 311}, {340, 312}, {347, 328}, {348, 329}};
    for (const auto& [processo, status] : posicoes) r[processo] = {aviso003(statusFora({status}))};
    r[486] = {simples(statusAcima(600), so(QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA")))};
    r[493] = {
        titulado(statusFora({383, 502}), "173",
                 osEStatus(QStringLiteral("Esta Ordem de Serviço -> OS >> "),
                           QStringLiteral(" Não pode Ser Separada,Por Favor Verifique o Status do Processo  > ")))};
    r[501] = {verProcesso([](const Os& o) { return statusAbaixo(271)(o) || statusAcima(298)(o); },
                          QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> "))};
    r[637] = {simples(statusFora({203, 210, 213, 220, 223, 230, 237}), osEStatus(SEM_ORCAMENTO, VERIFIQUE_STATUS))};
    // the technician's budget of a board swap (264) is the supervisor's to price, as any budget
    // finished for the customer (260)
    r[638] = {simples(statusFora({203, 260, 264}), osEStatus(SEM_ORCAMENTO, VERIFIQUE_STATUS))};
    r[652] = {
        verProcesso(statusFora({384, 385, 388, 389}),
                    QStringLiteral("ORDEM DE SERVIÇO - TERCERIZAÇÃO VERIFICAR ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL "
                                   "PARA MANUTENÇÃO DE POSIÇÃO  - POR FAVOR VERIFIQUE O STATUS >> "))};
    r[654] = r[659] = {simples(statusFora({387, 390, 399}), comStatus(SEM_ESTORNO))};
    r[657] = {simples(statusFora({382}), comStatus(SEM_ESTORNO))};
    r[1054] = {simples(statusAcima(250),
                       osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA ALTERAR O SEU "
                                                "CTRLINTERNO OU SERIE - OS>> "),
                                 VERIFIQUE_STATUS))};
    r[1456] = {simples(statusAbaixo(230),
                       comOs(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O "
                                            "PROCESSO CORRETO,MAIORES DETALHES VERIFIQUE A OS>> ")))};
    r[1500] = {simples(statusAcima(230), comOs(CTRL_PENDENTE))};
    r[2069] = {verProcesso(statusFora({265}), QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR POSIÇÃO OS -SUPORTE "
                                                             "TECNICO - POR FAVOR VERIFIQUE O STATUS >> "))};
    // the bench's finishes without repair whose report the supervisor releases: the report (250),
    // the unit without repair (415) and the diagnoses, of a swap (247) and the plain one (248);
    // and a unit released for shipping that the shipment billing cannot bill as it stands: the
    // pre-note rule names no pre-note for its account, item situation and return status
    r[2071] = {verProcesso(
        [](const Os& o) {
            // At 450 the status alone does not decide. The unit passes only if the pre-note rule
            // says no pre-note exists for its account, item situation and return status, with an
            // empty account or return status passed as 0. The return keeps 450 away from the
            // status list below, which would refuse it outright.
            if (statusEm({450})(o))
                return !SEM_PRENOTA_DE_RETORNO(o.ccsp.ehNulo() ? 0 : o.ccsp.inteiro(), o.sitItem.texto(),
                                               o.stdev.ehNulo() ? 0 : o.stdev.inteiro());
            return statusFora({247, 248, 250, 415})(o);
        },
        QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> "))};
    // the refusal names the statuses the outsourcing takes as well as the unit's own
    r[2072] = {titulado(statusFora({201, 202, 221, 224, 244, 245, 330}), "171", [](const Os& o) {
        return QStringLiteral("Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta "
                              "Disponivel para Tercerizar- Por Favor Verifique o Status >> ") +
               o.status.texto() +
               QStringLiteral(" - TERCERIZA SOMENTE ORDEM DE SERVIÇO NOS STATUS 201-AGUARDANDO TECNICO, 202, 221, "
                              "224, 244, 245-LAUDO TECNICO LANÇADO OU 330");
    })};
    r[2079] = {
        verProcesso(statusFora({244}), QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR CTRLEPF -TESTES COM DEFEITO "
                                                      "- POR FAVOR VERIFIQUE O STATUS >> "))};
    r[2300] = {
        simples(statusAcima(596), so(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO"))),
        simples(statusEm({430}), so(QStringLiteral("ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - "
                                                   "UTILIZE A ISNPEÇÃO VISUAL NA ANALISE DE FALHA"))),
    };
    // The first test refuses nothing the second would let through; it is there so that a closed
    // order is told that it is closed.
    r[2305] = {
        simples(statusAcima(596), so(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES"))),
        simples(
            statusFora({201, 315, 316, 317, 318}),
            comStatus(QStringLiteral("ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O "
                                     "STATUS > "))),
    };
    r[4495] = {
        verProcesso(statusAbaixo(300),
                    QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA PRONTA ,PORTANTO NÃO E POSSIVEL HAVER UMA RELAÇÃO "
                                   "DESTA COM ALGUMA PRENOTA -POR FAVOR VERIFIQUE O STATUS  >> "))};

    // --- reversals and reprints
    r[9305] = {
        simples(statusFora({201, 431, 450}),
                osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR A MANUTENÇAÕ DO "
                                         "PROCESSO DE QUALIDADE - OS>> "),
                          VERIFIQUE_STATUS)),
        // the class must be "10": a missing class refuses too
        simples([](const Os& o) { return !textoEm(o.cs, {"10"}); },
                so(QStringLiteral("Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por Favor "
                                  "Utilize o Processo Correto P/Estornar - Analise de Falha"))),
        simples([](const Os& o) { return textoEm(o.pseOld, {"2070"}); },
                so(QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor "
                                  "Utilize o Processo Correto P/Estornar - Analise de Falha"))),
    };
    // Counterpart of 9305, which takes class "10" alone. At 450, a class "10" unit whose previous
    // process was 204 is sent there, while one with 2070 is turned away by 9305 and accepted here.
    r[9310] = {
        simples(statusFora({450}), osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR O "
                                                            "ESTORNO DO PROCESSO DE QUALIDADE - OS>> "),
                                             VERIFIQUE_STATUS)),
        simples([](const Os& o) { return textoEm(o.cs, {"10"}) && textoEm(o.pseOld, {"204"}); },
                so(QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Amalise de Falha, Por Favor Utilize "
                                  "o Processo Correto P/Estornar - Analise de Falha"))),
    };
    r[9320] = {simples(statusFora({475, 499}),
                       osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA O  ESTORNO DA "
                                                "EMBALAGEM - OS>> "),
                                 VERIFIQUE_STATUS))};
    // Status 450 is in the general list below, but the first test narrows it: there, a filled
    // account must be 19, 319 or 519. For example, account 26 at 450 is refused, while account 26
    // at 306 passes.
    r[9342] = {
        simples(
            [](const Os& o) {
                return statusEm({450})(o) && textoFora(o.ccsp, {"19", "319", "519"});
            },
            comStatus(RESTRICAO_SEM_ESTORNO)),
        simples(statusFora({450, 201, 278, 300, 301, 302, 304, 306, 307, 308, 309, 310, 330, 400, 405}),
                comStatus(RESTRICAO_SEM_ESTORNO)),
    };
    r[9348] = {simples(statusFora({319, 320, 321, 322}), comStatus(VEM_INFORMAR))};
    r[9349] = {simples(statusFora({319, 320, 321, 322, 360}), comStatus(VEM_INFORMAR))};
    r[9350] = {simples(statusFora({315}), comStatus(VEM_ESTORNAR))};
    r[9351] = {simples(statusFora({518}), comStatus(VEM_ESTORNAR))};
    r[9357] = {
        simples(statusFora({319, 320, 321, 322}),
                osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A SOLICITAÇÃO DO VEM "
                                         "- OS>> "),
                          VERIFIQUE_STATUS))};
    r[9358] = {
        simples(statusFora({360}),
                osEStatus(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM "
                                         "- OS>> "),
                          VERIFIQUE_STATUS))};
    r[9359] = {simples(statusAcima(596),
                       so(QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN")))};
    // --- the service order's reversals: each undoes its step only while no later step has acted on
    // the unit or its records since (read from the records: services/passos_posteriores.h)
    r[9600] = {
        depoisDoPasso({posteriores::ENVIO_DA_OS, posteriores::REPARO_EXTERNO_DA_OS, posteriores::ORCAMENTO_DECIDIDO}),
        admite([](const Os& o) {
            // Covers 203 to 229 inclusive plus the six listed statuses. The test for later steps
            // stands before it, so a fitting status does not save a unit that has already moved
            // on. What remains is refused: 402 and 403 with a pointer to the supervisor's
            // reversal, which takes them, and the rest by the closing test.
            return (statusAcima(202)(o) && !statusAcima(229)(o)) || statusEm({232, 244, 250, 262, 400, 417})(o);
        }),
        verProcesso(
            statusEm({402, 403}),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE "
                           "UTILIZE O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> ")),
        verProcesso(SEMPRE, QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> ")),
    };
    // the report's position is the desk's return without repair of an account-19 unit: account 519
    // at 257, where the laboratory's send takes it; at any later status the unit has gone on
    r[9601] = {
        verProcesso([](const Os& o) { return o.ccsp.ehNulo(); }, SUPERVISOR_SEM_ESTORNO),
        titulado([](const Os& o) { return textoEm(o.ccsp, {"716"}); }, "158",
                 comStatus(QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno "
                                          "Correto -Estorno de Posição de Garantia - Status Meridano >> "))),
        titulado([](const Os& o) { return !textoEm(o.ccsp, {"519"}); }, "159",
                 comStatus(QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada , Status Meridano "
                                          ">> "))),
        depoisDoPasso({posteriores::ENVIO_DA_OS, posteriores::REPARO_EXTERNO_DA_OS}),
        verProcesso(statusFora({257}), seguiuAdiante(QStringLiteral("A POSIÇÃO DO LAUDO TECNICO"), 257)),
    };
    // An empty account passes only at 402 or 403, and only if no later step is found. With an
    // account, 318 and 360 are admitted next. Account 716 must then be at 262 or 450 and account
    // 416 at 402. So 416 at 402 is admitted, while 716 at 400 is refused with the way on. The
    // Admite for empty accounts must stay above the one that compares with 416, which reads the
    // account unchecked. Account 519 gets its own message because process 9601 handles it.
    r[9602] = {
        verProcesso(
            [](const Os& o) {
                return o.ccsp.ehNulo() && !statusEm({402, 403})(o);
            },
            SUPERVISOR_SEM_ESTORNO),
        depoisDoPasso({posteriores::ENVIO_DA_OS, posteriores::REPARO_EXTERNO_DA_OS}),
        admite([](const Os& o) { return o.ccsp.ehNulo(); }),
        admite(statusEm({318, 360})),
        // the warranty's position is the desk's denial (716: released for shipping, or kept in the
        // warranty queue) or its "no defect" (416, waiting for quality control): at any later
        // status the unit has gone on
        verProcesso([](const Os& o) { return textoEm(o.ccsp, {"716"}) && statusFora({262, 450})(o); },
                    seguiuAdiante(QStringLiteral("A POSIÇÃO DE GARANTIA"), 262, 450)),
        verProcesso([](const Os& o) { return !o.ccsp.ehNulo() && o.ccsp.inteiro() == 416 && statusFora({402})(o); },
                    seguiuAdiante(QStringLiteral("A POSIÇÃO DE GARANTIA"), 402)),
        admite([](const Os& o) { return textoEm(o.ccsp, {"716"}) || o.ccsp.inteiro() == 416; }),
        verProcesso(
            [](const Os& o) { return textoEm(o.ccsp, {"519"}); },
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO "
                           "DE LAUDO TECNICO >> ")),
        verProcesso(SEMPRE, SUPERVISOR_SEM_ESTORNO),
    };
    // the technician's budget is reversed while it is his and no one has decided on it yet: in
    // progress or stopped, finished, or priced by the supervisor and waiting for the customer
    r[9603] = {depoisDoPasso({posteriores::ORCAMENTO_DECIDIDO, posteriores::ENVIO_DA_OS, posteriores::REPARO_EXTERNO_DA_OS}),
               verProcesso(statusFora({210, 213, 239, 240, 260, 264, 374}),
                           QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADO O ORÇAMENTO TECNICO >> "))};
    r[9604] = {
        verProcesso(statusFora({230, 238, 239, 240}),
                    QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O ORÇAMENTO SUPERVISOR TECNICO >> "))};
    // Status is tested before the records here, unlike 9600, so the readers run only for a unit at
    // 380 and any other one gets the plain status message.
    r[9606] = {verProcesso(statusFora({380}), QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A "
                                                             "TERCERIZAÇÃO >> ")),
               depoisDoPasso({posteriores::REPARO_EXTERNO_ADIANTE, posteriores::ENVIO_DA_OS})};
    // the outsourcing's position gives the unit back by the repair position of a trip that is over:
    // never while its record is still on the external road (with the supplier, no return registered)
    r[9607] = {verProcesso(statusFora({302, 308, 310}), QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A "
                                                                       "POSIÇÃO DA TERCERIZAÇÃO >> ")),
               depoisDoPasso({posteriores::REPARO_EXTERNO_DA_OS, posteriores::ENVIO_DA_OS})};
    // Refuses units at the given statuses whose cCSF is filled and differs from "3"; an empty one
    // passes. The list is captured by copy because the closure outlives this call.
    const auto naoOrcamento = [](std::vector<long long> statuses) {
        return simples([statuses](const Os& o) { return statusEm(statuses)(o) && textoFora(o.cCSF, {"3"}); },
                       so(NAO_E_ORCAMENTO));
    };
    // 388 is refused first with the instruction to reverse the customer's position beforehand,
    // which is process 9660. After the second test only 385 and 387 are left, and these are the
    // statuses the last test looks at.
    r[9658] = {
        simples(statusEm({388}), so(QStringLiteral("ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O "
                                                   "ORÇAMENTO PRIMEIRO ESTORNE A POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE "
                                                   "A ESTE PROCESSO"))),
        simples(statusFora({385, 387, 388}), comStatus(ORCAMENTO_ESTORNO_STATUS)),
        naoOrcamento({385, 387}),
    };
    // The reverse of 9658: 385 has no customer position to undo, so it is sent to the other
    // process. The later-step test must come before the status test, or a unit moved on by the
    // supplier would get the bare status message. In the end 388 and 389 can pass.
    r[9660] = {
        simples(statusEm({385}),
                so(QStringLiteral("ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O "
                                  "ORÇAMENTO UTILIZE O PROCESSO CORRETO"))),
        // what the supplier gave after the customer's decision (no repair, under repair …) or its
        // return note leaves the order at a status of its own: named with its way on, not as a
        // bare status
        depoisDoPasso({posteriores::DEPOIS_DA_POSICAO_DO_CLIENTE},
                      QStringLiteral("POSIÇÃO DO CLIENTE DA ORDEM DE SERVIÇO NR >>>> ")),
        simples(statusFora({385, 388, 389}), comStatus(ORCAMENTO_ESTORNO_STATUS)),
        naoOrcamento({388, 389}),
    };

    // --- audits
    r[1186] = r[1187] = auditoriaPorLote();
    // Mirror of the batch audit: 400 to 403 belong there, so their message points to the other
    // process. Status 449 is accepted by both audits.
    r[1189] = {verProcesso(statusFora({425, 426, 427, 428, 449}), [](const Os& o) {
        const bool lote = contem({400, 401, 402, 403}, o.sps.inteiro());
        return (lote ? QStringLiteral("POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER "
                                      "AUDITORIA POR FAVOR VERIFIQUE O STATUS >> ")
                     : AUDITORIA_NAO_APTA) +
               o.status.texto();
    })};
    return r;
}

// Built on the first call and then shared. Delaying it lets the text constants above be
// initialised before the table copies them, and callers may keep references into it because it is
// not changed afterwards.
const std::map<long long, std::vector<Teste>>& regras()
{
    static const auto r = montarRegras();
    return r;
}

// The text is composed before the style is looked at, so passing an Admite test would fail on its
// empty function even though the switch has a case for it.
void recusar(const Teste& t, const Os& o)
{
    const QString texto = t.texto(o);
    switch (t.estilo) {
        case Estilo::Simples:
            ui::mensagem(texto);
            break;
        case Estilo::VerProcesso:
            ui::mensagem(texto, ui::INFORMACAO, portoes::TITULO_VER_PROCESSO);
            break;
        case Estilo::Titulado:
            ui::mensagem(texto, ui::INFORMACAO, t.titulo);
            break;
        case Estilo::Aviso003:
            ui::mensagem(texto, ui::EXCLAMACAO, t.titulo);
            break;
        case Estilo::Admite:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// VEN ageing: while another order waits at the step longer than the configured days, counted
// from the NF-e of its return, the step is refused. Waiting rows go oldest first; a row without
// an NF-e date has no age. The order's own overdue row, met first, ends the scan.
bool venEmDia(long long pse, const QString& numero)
{
    // Stays 0 when the configuration table has no row, which is the strictest setting: any waiting
    // order at least one day old then counts as overdue.
    long long limite = 0;
    {
        // The inner block limits this connection to the one query, so it is released before the
        // Meridano query below.
        core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
        G_SQL = QStringLiteral("SELECT Dias_Svem, Dias_Ivem FROM confmrd_ctrlprod LIMIT 1");
        const Recordset rs = G_CONEXAO.consultar(G_SQL);
        if (!rs.eof())
            limite = rs.campo(pse == 347 ? QStringLiteral("Dias_Svem") : QStringLiteral("Dias_Ivem")).inteiro();
    }
    // Rows without a date are sorted last, so they cannot hide an overdue one. The bound status is
    // the step's own queue, 328 for process 347 and 329 for 348.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, A.NR_FISCAL, B.SPS, F.DT_EM, F.NR_DF FROM fiscal_lfrelretorno A "
                       "INNER JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
                       "LEFT JOIN fiscal_arqlf_nfe_proprio F ON F.NR_FISCAL = A.NR_FISCAL "
                       "WHERE A.SIT_REG = 'E' AND B.SPS = ? ORDER BY F.DT_EM IS NULL, F.DT_EM, A.NR_OS"),
        {pse == 347 ? 328 : 329});
    const QDate hoje = plataforma::regras::hoje();
    // Text that is not a whole number leaves this empty, and then no row can count as the caller's
    // own: any overdue order refuses the step.
    const auto proprio = plataforma::regras::inteiro(numero);
    for (; !rs.eof(); rs.moveNext()) {
        const auto idade = portoes::diasDesde(rs["DT_EM"], hoje);
        // The limit itself is still in time: with a limit of 5 days, a row aged 5 is skipped and
        // one aged 6 stops the scan.
        if (!idade || *idade <= limite) continue;
        // Lets the oldest overdue order be worked off, without which the queue would block itself.
        // With a limit of 5 and orders 100 (10 days) and 200 (8 days) waiting, asking for 100
        // passes, while asking for 200 is refused with a message naming 100.
        if (proprio && !rs["NR_OS"].ehNulo() && rs["NR_OS"].inteiro() == *proprio) return true;
        const QString passo =
            pse == 347 ? QStringLiteral("Aguardando o Solicitar o VEN") : QStringLiteral("Aguardando o Informar VEN");
        ui::mensagem(
            QStringLiteral("Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores ") + passo +
                QStringLiteral(" ,Libere o PROTOCOLO Nr >>>> ") + rs["NR_OS"].texto() + QStringLiteral("  NF ") +
                rs["NR_DF"].texto() + QStringLiteral("-") + portoes::textoData(rs["DT_EM"]) +
                QStringLiteral("  Para Poder Prosseguir Liberando os Demais "),
            ui::INFORMACAO,
            portoes::tituloErro(pse == 347 ? QStringLiteral("000205-Usuario") : QStringLiteral("000206-Usuario")));
        return false;
    }
    return true;
}

}  // namespace

// Repeats in memory the status part of the filter in VALIDAR_OS_PROCESSO, so a change to one must
// be made to the other. 599 is open, 600 is not, and 648 is open as an exception.
bool OS_ABERTA_NO_STATUS(long long SPS)
{
    return SPS < STATUS_OS_ENCERRADA || contem(ENCERRADAS_ABERTAS, SPS);
}

// The numbers come out in ascending order without repeats, because they are the keys of a
// std::map.
std::vector<long long> PROCESSOS_COM_PORTAO()
{
    std::vector<long long> processos;
    for (const auto& [pse, testes] : regras()) processos.push_back(pse);
    return processos;
}

// False means there are no tests for the process, not that it is refused: VALIDAR_OS_PROCESSO
// still looks the order up and accepts it if found.
bool PROCESSO_TEM_PORTAO(long long PSE)
{
    return regras().count(PSE) > 0;
}

// Returns the order's number when admitted, 0 when refused, and -1 when a registering process
// found nothing, which is its success. Callers must tell -1 from 0, as neither is an order. On 0 a
// message has been shown and G_VER is "VER"; the other results leave G_VER untouched. NUMERO may
// come back rewritten.
long long VALIDAR_OS_PROCESSO(long long PSE, const QString& TIPO_CHAVE, QString& NUMERO)
{
    // Runs before the key is built, so it sees NUMERO as the caller passed it. A refusal here has
    // already shown its message, and the order itself is not looked up.
    if ((PSE == 347 || PSE == 348) && !venEmDia(PSE, NUMERO)) {
        G_VER = QStringLiteral("VER");
        return 0;
    }

    const auto ch = chave(TIPO_CHAVE, NUMERO);
    // Opened at function level, not in a block, so it lasts through the tests, some of which look
    // up further records.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    Recordset rs;
    if (ch) {
        QString condicao = ch->condicao;
        // Values are bound by position: the key first, then the 600 limit, then one for each
        // exception, in the order their markers appear in the condition.
        plataforma::Parametros valores{ch->valor};
        if (!veEncerradas(PSE)) {
            valores.push_back(STATUS_OS_ENCERRADA);
            QStringList marcas;
            for (long long sps : ENCERRADAS_ABERTAS) {
                marcas << QStringLiteral("?");
                valores.push_back(sps);
            }
            // The inner %1 is filled with the markers here, before the finished condition goes
            // into the %1 of CONSULTA_OS. With three exceptions the end reads "B.SPS < ? OR B.SPS
            // IN (?, ?, ?)".
            condicao += QStringLiteral(" AND A.SIT_REG = 'E' AND (B.SPS < ? OR B.SPS IN (%1))").arg(marcas.join(", "));
        }
        G_SQL = CONSULTA_OS.arg(condicao);
        rs = G_CONEXAO.consultar(G_SQL, valores);
    }
    // Also reached when there was no key: the query is then skipped and the untouched Recordset is
    // taken to be at its end.
    if (rs.eof()) {
        if (registraControle(PSE)) return -1;
        ui::mensagem(NAO_LOCALIZADA, ui::INFORMACAO);
        G_VER = QStringLiteral("VER");
        return 0;
    }

    // Only the first row is used. The joins can return several for one order, and a serial number
    // can match several orders; the ORDER BY decides which comes first.
    const Os os = lerOs(rs);
    const auto regra = regras().find(PSE);
    if (regra != regras().end()) {
        for (const Teste& t : regra->second) {
            if (!t.vale(os)) continue;
            // Leaves the loop without a message, so the tests after it are skipped and the order
            // number is returned as for an order that no test refused.
            if (t.estilo == Estilo::Admite) break;
            recusar(t, os);
            G_VER = QStringLiteral("VER");
            return 0;
        }
    }
    return os.nrOs.inteiro();
}

}  // namespace services
