/*
 * Three checks on a service order, each resting on the first row of one query. The first two show
 * their own message when they refuse, so a caller just stops on false; the third shows nothing and
 * gives back a kind, changed or not.
 */
#include "verificacoes_os.h"

#include "services/meridano.h"

#include "interno.h"
#include "portoes.h"

#include "platform/db.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace services {

namespace ui = plataforma::ui;
using plataforma::db::Recordset;

bool VALIDAR_CTRL_INTERNO(const QString& CTRL_INTERNO)
{
    // The rewritten value, not the typed one, is tested, searched for and shown. Other lengths
    // skip the rewrite and fail the size test below.
    const QString c = CTRL_INTERNO.size() == 7
                          ? plataforma::texto::formatarTexto(CTRL_INTERNO, QStringLiteral("P000000"))
                          : CTRL_INTERNO;
    if (c.size() != 7 || !c.startsWith('P') || !interno::soDigitos(c.mid(1), 6)) {
        ui::mensagem(QStringLiteral("FAVOR VERIFICAR O TAMANHO DO CTRL INTERNO NÃO ESTA CORRETO"));
        return false;
    }
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_OS FROM OS WHERE SIT_REG = 'E' AND CTRL_INTERNO = ?"), {c});
    if (rs.eof()) return true;
    ui::mensagem(QStringLiteral("CTRL INTERNO REPIDITO - ") + c + QStringLiteral("- FAVOR VERIFICAR "), ui::INFORMACAO,
                 QStringLiteral("Atenção !"));
    return false;
}

bool VERIFICAR_CHECKLIST_OS(long long NR_OS)
{
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT CHK FROM os_arquivo_posicao WHERE NR_OS = ?"), {NR_OS});
    if (rs.eof()) return true;
    // A position row whose CHK is null counts as a checklist not done, unlike an order without a
    // row.
    if (!rs["CHK"].ehNulo() && rs["CHK"].texto() == QStringLiteral("OK")) return true;
    ui::mensagem(QStringLiteral("FAVOR FAZER O PROCESSO DE CHECKLIST ,ITEM OBRIGATORIO PARA ESTE PARTNUMBER"));
    return false;
}

QString DEFINIR_TIPO_CTRLS_SERIE(const QString& TIPO, const QString& SERIE)
{
    // the newest live external-repair record of the serial decides
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT E.NR_CTRLEPF, E.DT_NFR, O.SERIE_PECA, O.CTRL_INTERNO FROM OS_CTRLEPF E "
                       "LEFT JOIN OS O ON O.NR_OS = E.NR_OS WHERE E.SIT_REG <> 'X' AND O.SERIE_PECA = ? "
                       "ORDER BY E.NR_CTRLEPF DESC LIMIT 1"),
        {SERIE});
    if (rs.eof()) return TIPO;
    const auto dias = portoes::diasDesde(rs["DT_NFR"], plataforma::regras::hoje());
    // A return 89 days old still changes the kind; at 90 days, or without a usable date, the kind
    // given is kept.
    if (!dias || *dias >= 90) return TIPO;
    if (TIPO == QStringLiteral("TERZ")) return QStringLiteral("GTER");
    if (TIPO == QStringLiteral("RMA")) return QStringLiteral("GRMA");
    return TIPO;
}

}  // namespace services
