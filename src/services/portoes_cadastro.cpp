#include "portoes_cadastro.h"

#include "interno.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/mensagem.h"

#include <QString>

namespace services {

using plataforma::db::Recordset;
using plataforma::ui::INFORMACAO;
using plataforma::ui::OK_SOMENTE;

namespace {

const QString ATENCAO = QStringLiteral("Atenção !");
const QString VERIFIQUE_STATUS = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");

enum class Caixa { Simples, Atencao, Informacao };

bool recusar(const QString& texto, Caixa caixa = Caixa::Simples)
{
    switch (caixa) {
        case Caixa::Simples:
            plataforma::ui::mensagem(texto);
            break;
        case Caixa::Atencao:
            plataforma::ui::mensagem(texto, OK_SOMENTE | INFORMACAO, ATENCAO);
            break;
        case Caixa::Informacao:
            plataforma::ui::mensagem(texto, OK_SOMENTE | INFORMACAO);
            break;
    }
    return false;
}

// The record's status code as text ("" when it holds none) and the status text.
struct Status {
    QString codigo;
    QString texto;
};

Status status(const Recordset& rs)
{
    return {rs.campo("SPS").textoBruto(), rs.campo("STATUS").texto()};
}

}  // namespace

bool VERIFICAR_CADASTRO_CLIENTE_FATURAMENTO(long long CRS)
{
    const Recordset rs = services::consultarMeridano(QStringLiteral("SELECT C.SPS, S.STATUS FROM sis_rs_cliente C "
                                                                    "LEFT JOIN ztr_status S ON S.SPS = C.SPS "
                                                                    "WHERE C.CRS = ? AND C.SIT_REG = 'E' LIMIT 1"),
                                                     {CRS});
    if (rs.eof()) return recusar(QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO CLIENTE NÃO FOI LOCALIZADO"));
    const Status s = status(rs);
    const struct {
        const char* codigo;
        const char* mensagem;
    } recusas[] = {
        {"820", "POR FAVOR PROVIDENCIE O CADASTRO FISCAL E FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM O FATURAMENTO "},
        {"821", "POR FAVOR PROVIDENCIE O CADASTRO FINANCEIRO DO CLIENTE PARA PROSSEGUIR COM O FATURAMENTO "},
        {"822", "CLIENTE COM RESTRIÇÃO FISCAL-AGUARDE A LIBERAÇÃO DO FISCAL PARA PODER PROSSEGUIR COM O FATURAMENTO "},
        {"831", "CLIENTE DESATIVADO,SOLICITE A ATIVAÇÃO DO MESMO PARA REALIZAR O FATURAMENTO "},
        {"832", "CLIENTE EXCLUIDO-FAVOR VERIFICAR COM O SEU SUPERVISOR  "},
    };
    for (const auto& r : recusas)
        if (s.codigo == QLatin1String(r.codigo)) return recusar(QString::fromUtf8(r.mensagem), Caixa::Atencao);
    if (s.codigo.isEmpty())
        return recusar(
            QStringLiteral("POR FAVOR ATUALIZE O CADASTRO DO CLIENTE POIS NÃO HA INFORMAÇÃO CADASTRAL "
                           "ATUALIZADA DO FISCAL E FINANCEIRO ,SOMENTE APOS ESTA ETAPA O SISTEMA LIBERA O CLIENTE "
                           "PARA O FATURAMENTO ->") +
            s.texto + QStringLiteral("E INFORME AO SUPERVISOR"));
    // compared as text, as the family always did: "8250" lies between "823" and "830"
    if (s.codigo >= QLatin1String("823") && s.codigo <= QLatin1String("830")) return true;
    return recusar(QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->") + s.texto +
                   QStringLiteral("E INFORME AO SUPERVISOR"));
}

bool VERIFICAR_CADASTRO_FORNECEDOR_COMPRA(long long CRS, long long PSE)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT F.SPS, S.STATUS FROM SIS_RS_FORNECEDOR_CPRA P "
                       "INNER JOIN SIS_RS_FORNECEDOR F ON F.CRS = P.CRS AND F.SIT_REG = 'E' "
                       "LEFT JOIN ztr_status S ON S.SPS = F.SPS WHERE P.CRS = ? LIMIT 1"),
        {CRS});
    if (rs.eof()) return true;
    const Status s = status(rs);
    const auto em = [&](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (s.codigo == QLatin1String(c)) return true;
        return false;
    };
    const QString supervisor = VERIFIQUE_STATUS + s.texto + QStringLiteral("<- INFORME AO SUPERVISOR");
    switch (PSE) {
        case 1330:
            return recusar(
                QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO "),
                Caixa::Atencao);
        case 1332:
            return em({"835", "840"}) || recusar(supervisor);
        case 1025:
            return em({"840"}) ||
                   recusar(supervisor + QStringLiteral("-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO."));
        case 1333:
            if (em({"840"})) return true;
            if (em({"837"}))
                return recusar(
                    QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR "
                                   "FAVOR VERIFIQUE O STATUS DO PROCESSO "),
                    Caixa::Atencao);
            return recusar(VERIFIQUE_STATUS + s.texto + QStringLiteral("E INFORME AO SUPERVISOR"));
        case 1334:
            return em({"837"}) ||
                   recusar(QStringLiteral(
                               "ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR "
                               "FAVOR VERIFIQUE O STATUS DO PROCESSO "),
                           Caixa::Atencao);
        case 152:
            return em({"840"}) || recusar(supervisor);
        default:
            return true;
    }
}

bool VERIFICAR_ORDEM_COMPRA_FORNECEDOR(long long NR_OCF, long long PSE)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT O.SIT_REG, P.SPS, S.STATUS FROM FIN_OCF O "
                       "LEFT JOIN COMPRA_PCFOR_OCF P ON P.NR_OCF = O.NR_OCF "
                       "LEFT JOIN ztr_status S ON S.SPS = P.SPS WHERE O.NR_OCF = ? LIMIT 1"),
        {NR_OCF});
    if (rs.eof()) return recusar(QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"));
    const Status s = status(rs);
    // every refusal ends with the status text and "<-", under the information icon
    const auto recusa = [&](const char* texto) {
        return recusar(QString::fromUtf8(texto) + s.texto + QStringLiteral("<-"), Caixa::Informacao);
    };
    const QString situacao = rs.campo("SIT_REG").texto();
    if (situacao == QLatin1String("X"))
        return recusa(
            "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO "
            "PROCESSO -> ");
    if (situacao == QLatin1String("Z"))
        return recusa(
            "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS "
            "DO PROCESSO -> ");
    const auto eh = [&](const char* codigo) { return s.codigo == QLatin1String(codigo); };
    switch (PSE) {
        case 1353:
            if (eh("770")) return true;
            if (eh("774"))
                return recusa(
                    "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO "
                    "ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");
            return recusa(
                "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,POR FAVOR VERIFIQUE O STATUS "
                "DO PROCESSO -> ");
        case 1354:
        case 1356:
            if (eh("770")) return true;
            if (eh("774"))
                return recusa(
                    "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO "
                    "PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");
            return recusa(
                "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,POR FAVOR VERIFIQUE O "
                "STATUS DO PROCESSO -> ");
        case 1359:
            if (eh("935"))
                return recusa(
                    "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA ESTA ENCERRADA ,POR FAVOR VERIFIQUE O STATUS DO "
                    "PROCESSO -> ");
            if (eh("776"))
                return recusa(
                    "POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,POR FAVOR VERIFIQUE O "
                    "STATUS DO PROCESSO -> ");
            return true;
        case 1357:
            if (eh("774")) return true;
            if (eh("554"))
                return recusa(
                    "POR FAVOR VERIFIQUE ,PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -POR FAVOR VERIFIQUE "
                    "O STATUS DO PROCESSO -> ");
            return recusa(
                "POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO "
                "PROCESSO -> ");
        default:
            return true;
    }
}

}  // namespace services
