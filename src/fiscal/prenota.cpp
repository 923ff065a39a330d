/*
 * Decides whether a pre-note may go through a process step, and writes the new statuses once a
 * step is done. The check loads the pre-note with its linked records in one row, then runs the
 * waiting-list test, the step's status rule, the reversal test and, for outgoing notes about to be
 * issued, the item quantities; the first refusal shows its message and ends the check. The update
 * functions group their statements under one unit of work and commit at the end. All statements
 * pass through the shared G_SQL, so each text is set immediately before it is run.
 */
#include "prenota.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/sessao.h"

#include "services/interno.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <QString>

#include <map>
#include <optional>
#include <stdexcept>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
namespace ui = plataforma::ui;
namespace portoes = services::portoes;

namespace {

// A refusal: a numbered box (information icon, "Erro de Validação …" title) or, without a
// number, a plain one.
struct Recusa {
    QString texto;
    // Empty selects the plain message box; a number selects the titled one in recusar.
    QString numero = {};
};

// The pre-note with its protocol link, NF-e record, transport volume (packing type 1 first:
// the one whose count must match the items) and status text.
const QString CONSULTA_PRENOTA = QStringLiteral(
    "SELECT F.NR_FISCAL, F.SPS, F.SIT_REG, F.DT_EM AS DTE, F.tpNF, F.QTD_IPRNF, F.OFE, F.IDF_EM, F.IDsitdf, "
    "%1 AS RMX, N.NR_DF, N.%2 AS DT_NFE, T.IDTransp, V.IDtEMB, V.QTD_VOL, Z.STATUS "
    "FROM FISCAL_ARQLF F "
    "LEFT JOIN %3 L ON L.NR_FISCAL = F.NR_FISCAL "
    "LEFT JOIN %4 N ON N.NR_FISCAL = F.NR_FISCAL "
    "LEFT JOIN fiscal_arqlf_transp T ON T.NR_FISCAL = F.NR_FISCAL "
    "LEFT JOIN fiscal_arqlf_transp_vol V ON V.IDtransp = T.IDTransp "
    "LEFT JOIN ztr_status Z ON Z.SPS = F.SPS "
    "WHERE F.SIT_REG <> 'X' AND F.NR_FISCAL = ? AND F.tpNF = ? AND F.IDmDF = ? "
    "ORDER BY (V.IDtEMB = 1) DESC, (L.SIT_REG = 'E') DESC, (N.SIT_REG = 'E') DESC, T.IDTransp, V.IDvolume");

// Reads the first row of the joined query only. Its ORDER BY therefore decides which link, NF-e
// record and transport volume the rules see when there are several.
struct Prenota {
    Recordset rs;
    const Valor& operator[](const char* campo) const { return rs[campo]; }
    QString st() const { return rs["STATUS"].texto(); }
    // comparisons with the status; an empty status meets none of them
    bool status(long long s) const { return !rs["SPS"].ehNulo() && rs["SPS"].inteiro() == s; }
    // Strictly above, so statusAcima(510) begins at 511.
    bool statusAcima(long long s) const { return !rs["SPS"].ehNulo() && rs["SPS"].inteiro() > s; }
    bool statusAbaixo(long long s) const { return !rs["SPS"].ehNulo() && rs["SPS"].inteiro() < s; }
    // True for a known status outside the list. With {115, 514}, status 510 gives true and 514
    // gives false.
    bool statusFora(std::initializer_list<long long> l) const
    {
        // Null answers false, so a rule built on this test alone lets a pre-note without a status
        // pass.
        if (rs["SPS"].ehNulo()) return false;
        for (long long s : l)
            if (rs["SPS"].inteiro() == s) return false;
        return true;
    }
    // the NF-e number with nine digits, "-" and its date (each empty without an NF-e record)
    QString nfe() const
    {
        const Valor& nr = rs["NR_DF"];
        const QString numero =
            nr.ehNulo() ? QString() : plataforma::texto::formatar(nr.decimal(), QStringLiteral("000000000"));
        return numero + QStringLiteral("-") + portoes::textoData(rs["DT_NFE"]);
    }
};

// A Null never counts as different, so a missing value does not cause a refusal.
bool diferente(const Valor& v, long long n)
{
    return !v.ehNulo() && v.inteiro() != n;
}

// Both fragments end ready for the status text, which the rules append directly after them.
const QString VERIFIQUE = QStringLiteral(",POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
const QString VERIFIQUE_SEPARADA = QStringLiteral(",POR FAVOR VERIFIQUE O STATUS DO PROCESSO SPS >> ");

// Rule of the emission step. The status is judged first, then the transport volume, then the
// specific operation, and the first failure is the one reported.
std::optional<Recusa> emissao(const Prenota& p, long long tpNF)
{
    const QString jaEmitida = QStringLiteral(
                                  "Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi "
                                  "Emitida NFe >> ") +
                              p.nfe() + QStringLiteral(" Por Favor Verifique o Status Do Processo => ") + p.st();
    const QString naoApta =
        QStringLiteral(
            "Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do Processo => ") +
        p.st();
    // An outgoing note must stand at 510. Status 515 is reported as already issued (124), status
    // 505 as not ready (125).
    if (tpNF == 1 && p.statusFora({510})) return p.statusAcima(510) ? Recusa{jaEmitida, "124"} : Recusa{naoApta, "125"};
    // An incoming note must stand at 509, but counts as already issued only above 517: 512 gives
    // 127 and 518 gives 126.
    if (tpNF == 0 && p.statusFora({509})) return p.statusAcima(517) ? Recusa{jaEmitida, "126"} : Recusa{naoApta, "127"};
    const Valor &tipoEmb = p["IDtEMB"], &volumes = p["QTD_VOL"], &itens = p["QTD_IPRNF"];
    // Compared only for packing type 1 and when both counts are present. The query sorts that type
    // first, so a pre-note with several volume rows is judged by it. Three volumes against five
    // items refuse; a Null on either side skips the test.
    if (!tipoEmb.ehNulo() && tipoEmb.inteiro() == 1 && !volumes.ehNulo() && !itens.ehNulo() &&
        volumes.decimal() != itens.decimal())
        return Recusa{
            QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL "
                           "VOLUME INFORMADO ") +
            volumes.texto() + QStringLiteral(" NÃO CONFERE COM VOLUME DE ITEMS DA NOTA ") + itens.texto() +
            QStringLiteral(" ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS DADOS DE TRANSPORTE")};
    // Unlike most fields here, a missing OFE refuses by itself.
    if (p["OFE"].ehNulo())
        return Recusa{
            QStringLiteral("OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO "
                           "SUPERVISOR DO SISTEMA")};
    return std::nullopt;
}

// Maps a process number to its status condition. A number without a case has no rule and passes.
std::optional<Recusa> regra(long long pse, const Prenota& p, long long tpNF)
{
    const QString st = p.st();
    switch (pse) {
        case 315:
        case 316:
            // Accepts up to and including 510, and a Null status as well.
            if (p.statusAcima(510))
                return Recusa{QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ") + VERIFIQUE + st};
            break;
        case 395:
        case 396:
            // Null is tested by name because the comparison helpers all answer false for it. The
            // accepted range is 515 to 529, both ends included.
            if (p["SPS"].ehNulo() || p.statusAbaixo(515) || p.statusAcima(529))
                return Recusa{QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ") + VERIFIQUE + st};
            break;
        case 493:
            // Only 502 may be separated. 509 and 510 are picked out for a message saying the
            // separation is already done; any other status gets the general one.
            if (p.statusFora({502})) {
                if (p.status(509) || p.status(510))
                    return Recusa{QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ") +
                                  VERIFIQUE_SEPARADA + st +
                                  QStringLiteral(" FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO")};
                return Recusa{QStringLiteral("ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA ") + VERIFIQUE + st};
            }
            break;
        case 494:
            // Must come before the next test: 518 is also above 514 and would otherwise receive
            // the general message.
            if (p.status(518))
                return Recusa{QStringLiteral("ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ") +
                              VERIFIQUE_SEPARADA + st + QStringLiteral(" FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO")};
            if (p.statusAcima(514))
                return Recusa{QStringLiteral("ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO ") +
                              VERIFIQUE + st};
            // Reached with a status of at most 514 or none. A note number already linked at this
            // stage contradicts the status, so it refuses on its own; with a Null status it does
            // not.
            if (!p["SPS"].ehNulo() && !p["NR_DF"].ehNulo())
                return Recusa{
                    QStringLiteral("POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA "
                                   "APRESENTADO UMA NOTA RELACIONADA A ELA ,INFORME ESTA MENSAGEM AO SUPERVISOR DO "
                                   "SISTEMA > ") +
                    st};
            break;
        case 881:
            if (p.statusFora({510}))
                return Recusa{QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ") + VERIFIQUE + st};
            break;
        case 882:
            if (p.statusFora({503}))
                return Recusa{QStringLiteral("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA ") + VERIFIQUE +
                              st};
            break;
        case 887:
            // 540 itself can still be cancelled; the refusal starts at 541.
            if (p.statusAcima(540))
                return Recusa{QStringLiteral("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ") + VERIFIQUE + st};
            break;
        case 894:
            // The one case that needs the direction passed by the caller, because outgoing and
            // incoming notes are issued from different statuses.
            return emissao(p, tpNF);
        case 895:
            // 505 and above pass, and so does a Null status.
            if (p.statusAbaixo(505))
                return Recusa{
                    QStringLiteral(
                        "ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO") +
                    VERIFIQUE + st};
            break;
        case 1510:
            if (p.statusFora({115, 514}))
                return Recusa{QStringLiteral(
                                  "ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O STATUS "
                                  "PROCESSO => ") +
                              st};
            break;
        case 1512:
            if (p.status(900))
                return Recusa{
                    QStringLiteral(
                        "ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE "
                        "O STATUS PROCESSO => ") +
                    st};
            break;
        case 9924:
            if (p.statusFora({510}))
                return Recusa{
                    QStringLiteral(
                        "ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA "
                        "FOI EMITIDA NFe >> ") +
                    p.nfe() + QStringLiteral(" UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ") + st};
            break;
        case 9930:
            if (p.statusFora({509, 510, 470}))
                return Recusa{
                    QStringLiteral("ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E "
                                   "ADICIONAIS -POR FAVOR VERIFIQUE O STATUS PROCESSO => ") +
                    st};
            break;
        case 9932:
        case 9934:
            // Both values must differ for a refusal: tpNF 0 with IDF_EM 0 is refused, while tpNF 0
            // with IDF_EM 1 passes. A Null in either column also passes.
            if (diferente(p["tpNF"], 1) && diferente(p["IDF_EM"], 1))
                return Recusa{
                    QStringLiteral("ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A "
                                   "UMA PRENOTA DE ENTRADA ,A NOTA FISCAL JA FOI EMITIDA NFe >> ") +
                    p.nfe() + QStringLiteral(" UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ") + st};
            break;
        case 9933:
            // Mirror of the previous case for the opposite direction: tpNF 1 with IDF_EM 0 is
            // refused, and IDF_EM 1 passes whatever the direction.
            if (diferente(p["tpNF"], 0) && diferente(p["IDF_EM"], 1))
                return Recusa{
                    QStringLiteral("ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A "
                                   "UMA PRENOTA DE SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO")};
            break;
        case 9935:
            // Refuses only a known situation other than 3; a Null one passes.
            if (diferente(p["IDsitdf"], 3))
                return Recusa{
                    QStringLiteral("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR "
                                   "VERIFIQUE  A NFe DIGITADA >> ") +
                    p.nfe()};
            break;
    }
    return std::nullopt;
}

// The oldest live pre-note waiting for the step refuses when more than the day limit lies
// between its date and the checked pre-note's (a pending pre-note of today, or without a date,
// never refuses).
std::optional<Recusa> pendentes(long long pse, const Prenota& p, long long limite)
{
    G_SQL = QStringLiteral(
        "SELECT NR_FISCAL, DT_EM FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND SPS = ? "
        "ORDER BY NR_FISCAL LIMIT 1");
    // Step 493 waits at status 502. The only other step that calls this, 894, uses 510 for either
    // direction. One row is enough, the lowest fiscal number.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {pse == 493 ? 502 : 510});
    if (rs.eof()) return std::nullopt;
    const QDate desde = rs["DT_EM"].data();
    const QDate hoje = plataforma::regras::hoje();
    if (!desde.isValid() || desde == hoje) return std::nullopt;
    // The wait is measured up to the checked pre-note's own date and not up to today, unless it
    // has none.
    const QDate referencia = p["DTE"].ehNulo() ? hoje : p["DTE"].data();
    // From 1 March to 11 March gives 10: a limit of 10 passes and a limit of 9 refuses. When the
    // checked pre-note is itself the oldest pending one the distance is 0, so with a limit of zero
    // or more it can proceed and free the others. A pending one dated later gives a negative
    // count.
    const long long dias = desde.daysTo(referencia);
    if (dias <= limite) return std::nullopt;
    const bool separacao = pse == 493;
    return Recusa{
        QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") + QString::number(dias) +
            (separacao ? QStringLiteral(" Dias - Por Favor Expedição,Separe Esta Prenota - NR_FISCAL  NR >>>> ")
                       : QStringLiteral(" Dias - Por Favor Fiscal,Emita a Nota Fiscal Desta Prenota - NR_FISCAL  "
                                        "NR >>>> ")) +
            rs["NR_FISCAL"].texto() +
            (separacao ? QStringLiteral(" Libere a, Para a Liberação das Demais ")
                       : QStringLiteral(" Libere a, Para a Liberação Das Demais ")),
        separacao ? QStringLiteral("122") : QStringLiteral("123")};
}

// A product code as the whole number it holds ("011" shows as 11); a code that is none, as stored.
QString codigoProduto(const Valor& v)
{
    // Used for the message only; the queries bind the stored code unchanged.
    const auto n = plataforma::regras::inteiro(v.texto());
    return n ? QString::number(*n) : v.texto();
}

// Every ordinary item of the pre-note must carry exactly the quantity that the live items of
// its shipment protocol hold for the product (sums and comparison exact).
std::optional<Recusa> quantidades(const Prenota& p)
{
    // Items are read in IDpRNF order, so the mismatch reported is the first one in that order.
    G_SQL = QStringLiteral(
        "SELECT qCom, CODPROD, OP_CTRL FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'E' AND NR_FISCAL = ? "
        "ORDER BY IDpRNF");
    Recordset itens = G_CONEXAO.consultar(G_SQL, {p["NR_FISCAL"]});
    for (; !itens.eof(); itens.moveNext()) {
        const QString operacao = itens["OP_CTRL"].texto();
        // Supplies, services and items marked DevMerc are left out of the comparison with the
        // shipment protocol.
        if (operacao == QStringLiteral("INSUMO") || operacao == QStringLiteral("SERVIÇO") ||
            operacao == QStringLiteral("DevMerc"))
            continue;
        G_SQL = QStringLiteral(
            "SELECT SUM(QTDE) AS QTDE FROM DEREC_RMX_RELDADOS WHERE RMX = ? AND CODPROD = ? "
            "AND SIT_REG = 'E'");
        // One sum per item, over the live rows of the same protocol and product. Each item line is
        // compared by itself with that sum: a qCom of 10 passes when the protocol rows add up to
        // 10, for example 4 and 6.
        const Decimal soma = G_CONEXAO.consultar(G_SQL, {p["RMX"].inteiro(), itens["CODPROD"]})["QTDE"].decimal();
        const Valor& qCom = itens["qCom"];
        // An item without a quantity is skipped, not refused.
        if (qCom.ehNulo() || qCom.decimal() == soma) continue;
        return Recusa{
            QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX "
                           "Reldados ,CODPROD >>") +
                codigoProduto(itens["CODPROD"]) + QStringLiteral(" Qtde Relnota >> ") +
                plataforma::texto::textoNumero(qCom.decimal()) + QStringLiteral("  QTDE RELRMX >") +
                plataforma::texto::textoNumero(soma) +
                QStringLiteral("  Por Favor Informe ao Supervisor do Sistema o Erro de Validação Ocorrido ERRO 128 "),
            QStringLiteral("128")};
    }
    return std::nullopt;
}

// Always answers false, so a caller can show the message and leave the check in a single return
// statement.
bool recusar(const Recusa& r)
{
    if (r.numero.isEmpty()) ui::mensagem(r.texto);
    else ui::mensagem(r.texto, ui::INFORMACAO, portoes::tituloErro(r.numero));
    return false;
}

}  // namespace

// Answers true only when every test passed; otherwise one message has already been shown. IDF_EM
// selects the set of tables, and tpNF and IDmDF must match the stored pre-note or it counts as not
// found.
bool VALIDAR_PRENOTA_PROCESSO(long long PSE, long long NR_FISCAL, long long IDF_EM, long long tpNF, long long IDmDF)
{
    const bool pendencia = PSE == 493 || PSE == 894;
    // The day limit is read before the connection below is opened, and only for the two steps with
    // a waiting list. The 0 given to the others is never compared.
    const long long limite = pendencia
                                 ? core::BUSCAR_CONFIGURACAO_NUMERO(QStringLiteral("confmrd_derec"),
                                                                    QStringLiteral("DIAS_PRNF"), core::SESSAO().crss())
                                 : 0;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const bool proprio = IDF_EM == 0;
    // Fills the four places of the query. An own document takes the shipment protocol number and
    // the DT_EM of its NF-e; any other issuer takes 0 as protocol and DT_DF, under the same column
    // aliases, so the rules read both alike.
    G_SQL = CONSULTA_PRENOTA.arg(
        proprio ? QStringLiteral("L.RMX") : QStringLiteral("0"),
        proprio ? QStringLiteral("DT_EM") : QStringLiteral("DT_DF"),
        proprio ? QStringLiteral("fiscal_arqlf_arqsaida") : QStringLiteral("fiscal_arqlf_arqentrada"),
        proprio ? QStringLiteral("fiscal_arqlf_nfe_proprio") : QStringLiteral("fiscal_arqlf_nfe_terceiro"));
    const Prenota p{G_CONEXAO.consultar(G_SQL, {NR_FISCAL, tpNF, IDmDF})};
    // Nothing below may read the row before this test. Documents marked 'X' are excluded by the
    // query and end here as not found.
    if (p.rs.eof())
        return recusar(
            {QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero "
                            "Digitado Esta Correto "),
             QStringLiteral("119")});
    // The pre-note exists but belongs to the other issuer. The text follows the stored issuer and
    // so tells the user which option to choose. A stored Null passes.
    if (diferente(p["IDF_EM"], IDF_EM))
        return recusar(
            {QStringLiteral("Esta Prenota  (NR_FISCAL).: ") + p["NR_FISCAL"].texto() +
                 (p["IDF_EM"].inteiro() == 0
                      ? QStringLiteral("  Refere se a NF de Emissão Propria,Por Favor Utilize a Opção Correta  de "
                                       "Seleção de Dados ")
                      : QStringLiteral("  Refere se a NF de Emissão Terceiro,Por Favor Utilize a Opção Correta  de "
                                       "Seleção de Dados ")),
             QStringLiteral("120")});
    // Comes before the step's own rule, so an overdue pending pre-note is reported even when this
    // one's status would also refuse.
    if (pendencia)
        if (const auto r = pendentes(PSE, p, limite)) return recusar(*r);
    if (const auto r = regra(PSE, p, tpNF)) return recusar(*r);
    const QString sitReg = p["SIT_REG"].texto();
    // Tested after the step's rule: a reversed pre-note whose status already fails that rule gets
    // the step's message instead of this one.
    if (sitReg == QStringLiteral("Z") || sitReg == QStringLiteral("X"))
        return recusar({QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ") + VERIFIQUE + p.st(), {}});
    // Left to the end because it runs one query per item. Incoming notes are not compared.
    if (PSE == 894 && tpNF == 1)
        if (const auto r = quantidades(p)) return recusar(*r);
    return true;
}

namespace {

// The statuses each step gives the protocol's stock books, its fiscal document and its items.
struct StatusLivros {
    // Three values because one step can give the book a status different from that of the document
    // and its items, as step 183 does with 203 and 582.
    long long livro, documento, itens;
};
// Single source for both functions below, so a step that the first reports as known is one the
// second accepts. A new step needs its entry only here.
const std::map<long long, StatusLivros>& statusDosLivros()
{
    static const std::map<long long, StatusLivros> PASSOS{
        {177, {110, 110, 110}}, {178, {421, 421, 421}},  {183, {203, 582, 582}}, {189, {440, 440, 440}},
        {190, {104, 104, 104}}, {1161, {128, 128, 128}}, {1163, {128, 128, 128}}};
    return PASSOS;
}

}  // namespace

// Lets a caller ask first, since the update throws for a step outside the table.
bool LIVROS_ESTOQUE_COM_STATUS_RMR(long long PSE)
{
    return statusDosLivros().count(PSE) > 0;
}

// Moves a receipt protocol's stock book, fiscal document and items to the step's statuses. The
// step must be in the table and TIPO_LIVRO must lie between 0 and 5; 0 means there is no book to
// update.
void ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR(long long RMR, long long TIPO_LIVRO, long long PSE)
{
    const auto& PASSOS = statusDosLivros();
    // Indexed directly by the book type, so the order is part of the meaning. Position 0 is null
    // and must never reach the SQL.
    static const char* const LIVROS[] = {nullptr,
                                         "fiscal_lfrelestqvda",
                                         "fiscal_lfrelestqconsumo",
                                         "fiscal_lfrelestqserv",
                                         "fiscal_lfrelestqativo",
                                         "fiscal_lfrelestqmprima"};
    const auto passo = PASSOS.find(PSE);
    // Checked before the unit of work begins, so a wrong call throws without having touched the
    // database. The range test also protects the array index.
    if (passo == PASSOS.end() || TIPO_LIVRO < 0 || TIPO_LIVRO > 5)
        throw std::logic_error("ATUALIZAR_STATUS_LIVROS_ESTOQUE_RMR: no status for process " + std::to_string(PSE) +
                               " and book type " + std::to_string(TIPO_LIVRO));

    // Each normal way out below calls commit; an exception leaves the function without reaching
    // it.
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the protocol's document: the live link first
    G_SQL = QStringLiteral(
        "SELECT NR_FISCAL FROM fiscal_arqlf_arqentrada WHERE RMR = ? "
        "ORDER BY (SIT_REG = 'E') DESC, NR_FISCAL LIMIT 1");
    const Recordset link = G_CONEXAO.consultar(G_SQL, {RMR});
    // The book is updated whether or not a document was found, and only its live rows change.
    if (TIPO_LIVRO > 0) {
        G_SQL = QStringLiteral("UPDATE %1 SET SPS = ? WHERE RMR = ? AND SIT_REG = 'E'").arg(LIVROS[TIPO_LIVRO]);
        G_CONEXAO.executar(G_SQL, {passo->second.livro, RMR});
    }
    // a protocol without a fiscal document has no document status to set
    if (link.eof() || link["NR_FISCAL"].ehNulo()) {
        // The commit is needed on this early exit too, because the book update above may already
        // have run.
        unidade.commit();
        return;
    }
    const long long documento = link["NR_FISCAL"].inteiro();
    G_SQL = QStringLiteral("UPDATE FISCAL_ARQLF SET SPS = ? WHERE NR_FISCAL = ?");
    G_CONEXAO.executar(G_SQL, {passo->second.documento, documento});
    // Step 178 changes the items only for book type 1. With type 3 it sets book and document to
    // 421 and leaves the items alone; the other steps change them for every type.
    if (PSE != 178 || TIPO_LIVRO == 1) {
        G_SQL = QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET SPS = ? WHERE NR_FISCAL = ? AND SIT_REG = 'E'");
        G_CONEXAO.executar(G_SQL, {passo->second.itens, documento});
    }
    unidade.commit();
}

// Gives the document and its live items the same status, taken as passed without any check of the
// status they had.
void ATUALIZAR_STATUS_DOCUMENTO_FISCAL(long long NR_FISCAL, long long /*PSE*/, long long SPS)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("UPDATE FISCAL_ARQLF SET SPS = ? WHERE NR_FISCAL = ?");
    G_CONEXAO.executar(G_SQL, {SPS, NR_FISCAL});
    // its live items: one cancelled before stays as it was
    G_SQL = QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET SPS = ? WHERE NR_FISCAL = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {SPS, NR_FISCAL});
    // Both updates take effect together, so header and items do not end with different statuses
    // when the second one throws.
    unidade.commit();
}

}  // namespace fiscal
