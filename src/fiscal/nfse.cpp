/*
 * Decides whether a service-invoice step may go on by reading one row with the invoice and its
 * status; a refusal shows its message and answers false, except that an empty direction is refused
 * silently. Two gates look the document up by key and share one status rule, differing only in the
 * statement they hand to it. The third splits on the model: 99 is searched in the service-invoice
 * tables here, any other through the consulta helpers. Both of its branches pass their rows
 * through the shared G_CONSULTA and empty it again before judging them.
 */
#include "nfse.h"

#include "consulta_documento.h"

#include "services/meridano.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

namespace fiscal {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;
namespace portoes = services::portoes;

namespace {

// The status text is joined straight on, hence the trailing blank.
const QString VERIFIQUE_STATUS = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> ");

// Null belongs to no list, so a caller that lets an empty status pass has to test for it
// separately.
bool em(const Valor& v, std::initializer_list<long long> lista)
{
    if (v.ehNulo()) return false;
    for (long long n : lista)
        if (v.inteiro() == n) return true;
    return false;
}

// The answer is false whatever button is pressed, so a check can show its message and leave in one
// return.
bool recusar(const QString& texto, int estilo = ui::OK_SOMENTE, const QString& titulo = {})
{
    ui::mensagem(texto, estilo, titulo);
    return false;
}

// The status rule shared by the own and received invoices; an empty status never refuses.
bool statusNfse(const QString& sql, long long pse, long long numero)
{
    // Both statements carry a single placeholder and must return the columns SPS and STATUS, which
    // are read by name here.
    const Recordset rs = services::consultarMeridano(sql, {numero});
    if (rs.eof()) return recusar(QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"));
    const Valor& sps = rs["SPS"];
    const QString st = rs["STATUS"].texto();
    // This has to come before the switch: em() answers false for Null, so 1522, 1532 and 1531
    // would otherwise refuse an invoice without a status.
    if (sps.ehNulo()) return true;
    // A process with no case here passes with any status, so a new restricted process needs its
    // own case.
    switch (pse) {
        case 1522:
            if (em(sps, {512, 528, 999})) return true;
            return recusar(
                VERIFIQUE_STATUS + st +
                    QStringLiteral(
                        " <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO PARA A EMISSAO DA NOTA FISCAL NO "
                        "SEU MUNICIPIO,UTILIZE A OPÇÃO DE INFORMAR "),
                ui::INFORMACAO);
        case 1532:
            if (em(sps, {512})) return true;
            return recusar(VERIFIQUE_STATUS + st, ui::INFORMACAO, portoes::TITULO_VER_PROCESSO);
        case 3065:
            // The one inverted test: status 512 lets 1532 go on and stops 3065, while 528 does the
            // opposite.
            if (!em(sps, {512})) return true;
            return recusar(VERIFIQUE_STATUS + st, ui::INFORMACAO, portoes::TITULO_VER_PROCESSO);
        case 1531:
            if (em(sps, {1512})) return true;
            return recusar(
                QStringLiteral(
                    "POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> ") +
                    st,
                ui::INFORMACAO, portoes::TITULO_VER_PROCESSO);
    }
    return true;
}

const QString NAO_INFORMADA = QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais ");

// Process 1532 turns the search round: finding no row is its success and finding one its refusal.
bool servico(const QString& emissao, long long numero, long long pse)
{
    QString sql;
    // The emission text picks the table. Both statements return the same six columns, so the
    // checks below need not know which one ran.
    if (emissao == QStringLiteral("EMISSÃO PROPRIA") || emissao == QStringLiteral("DOCUMENTO FISCAL - PROPRIO"))
        sql = QStringLiteral(
            "SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, F1.St_NFSe, F1.SPS, Z.STATUS "
            "FROM fiscal_arqlf_nfse_proprio F "
            "LEFT JOIN fiscal_arqlf_nfse F1 ON F1.PR_NFSe = F.PR_NFSe "
            "LEFT JOIN ztr_status Z ON Z.SPS = F1.SPS "
            "WHERE F.SIT_REG = 'E' AND F.NR_NFSe = ? ORDER BY F.PR_NFSe LIMIT 1");
    else if (emissao == QStringLiteral("EMISSÃO TERCEIRO") || emissao == QStringLiteral("DOCUMENTO FISCAL - TERCEIROS"))
        sql = QStringLiteral(
            "SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, NULL AS St_NFSe, NULL AS SPS, NULL AS STATUS "
            "FROM fiscal_arqlf_nfse_terceiro F WHERE F.SIT_REG = 'E' AND F.NR_NFSe = ? "
            "ORDER BY F.PR_NFSe LIMIT 1");
    else return pse == 1532 ? true : recusar(NAO_INFORMADA);  // nothing can be on file under another emission

    G_CONSULTA = services::consultarMeridano(sql, {numero});
    const Recordset rs = G_CONSULTA;
    // Emptied before the first return below, so no answer leaves the shared recordset set; the row
    // is read through rs from here on.
    G_CONSULTA = Recordset();
    if (rs.eof()) return pse == 1532 ? true : recusar(NAO_INFORMADA);
    if (pse == 1532) return recusar(QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais "));
    // The received statement gives Null for St_NFSe and SPS, so both tests let it through and
    // being on file is enough.
    if (pse == 9248) {
        if (em(rs["St_NFSe"], {2}))
            return recusar(QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::INFORMACAO,
                           portoes::tituloErro(QStringLiteral("174")));
        // Null is tested apart because em() would count it as a mismatch: 528 or no status passes,
        // 512 is refused.
        if (!rs["SPS"].ehNulo() && !em(rs["SPS"], {528}))
            return recusar(
                QStringLiteral("Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o Status do "
                               "Processo >>>>  ") +
                    rs["STATUS"].texto() + QStringLiteral(" >>>> Status Invalido "),
                ui::INFORMACAO, portoes::tituloErro(QStringLiteral("175")));
    }
    return true;
}

bool nfe(const QString& emissao, long long modelo, const QString& direcaoTexto, long long numero, long long pse)
{
    const auto tabela = consulta::tabelaEmissao(emissao, consulta::Lista::Processo);
    if (!tabela) return recusar(consulta::DOCUMENTO_NAO_LOCALIZADO);
    QString condicoes;
    // The values follow the order of the placeholders: number, model, then the direction. A
    // direction the list does not know adds neither condition nor value, so the search is not
    // narrowed by it.
    Parametros valores{numero, modelo};
    if (const auto tp = consulta::direcao(direcaoTexto, consulta::Lista::Processo)) {
        condicoes = QStringLiteral(" AND F.tpNf = ?");
        valores.push_back(*tp);
    }
    G_CONSULTA = consulta::documentos(*tabela, condicoes, valores);
    const Recordset rs = G_CONSULTA;
    G_CONSULTA = Recordset();
    if (rs.eof()) return recusar(consulta::DOCUMENTO_NAO_LOCALIZADO);
    const Valor& sps = rs["SPS"];
    // The limit itself passes: 530 may be blocked, 531 may not, and a Null status passes.
    if (pse == 883 && !sps.ehNulo() && sps.inteiro() > 530)
        return recusar(QStringLiteral("Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada "), ui::INFORMACAO,
                       portoes::tituloErro(QStringLiteral("????")));
    if (pse == 884 && !sps.ehNulo() && sps.inteiro() != 504)
        return recusar(QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::INFORMACAO,
                       portoes::tituloErro(QStringLiteral("174")));
    return true;
}

}  // namespace

bool VERIFICAR_STATUS_NFSE_PROPRIA(long long PSE, long long PR_NFSe)
{
    return statusNfse(QStringLiteral("SELECT N.nFat, N.IDF_EM, N.SPS, Z.STATUS FROM fiscal_arqlf_nfse N "
                                     "LEFT JOIN ztr_status Z ON Z.SPS = N.SPS WHERE N.PR_NFSe = ? LIMIT 1"),
                      PSE, PR_NFSe);
}

bool VERIFICAR_STATUS_NFSE_TERCEIRO(long long PSE, long long NR_LCDF)
{
    return statusNfse(
        QStringLiteral("SELECT N.NR_DESPESA, N.IDF_EM, N.SPS, Z.STATUS FROM fiscal_arqlf_nfseter_terceiro N "
                       "LEFT JOIN ztr_status Z ON Z.SPS = N.SPS WHERE N.NR_LCDF = ? LIMIT 1"),
        PSE, NR_LCDF);
}

bool VALIDAR_NFSE_PROCESSO(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NUMERO,
                           long long PSE)
{
    // Tested before the model, so it also stops model 99, whose search makes no use of the
    // direction.
    if (DIRECAO.isEmpty()) return false;
    if (IDmDF == 99) return servico(EMISSAO, NUMERO, PSE);
    return nfe(EMISSAO, IDmDF, DIRECAO, NUMERO, PSE);
}

}  // namespace fiscal
