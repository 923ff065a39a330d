/*
 * Writes what a protocol's send, or the decision on a refused one, leaves in the database, with
 * roughly one function per table and the same EnvioRmx passed to each. The process text in e.PSE
 * picks the branch, and e.receber() then separates goods taken back from goods sent again. The
 * functions share no variables and are tied together by e.RMX, so on a send the header insert has
 * to come first and the key it answers has to be in e.RMX before the row, service, position,
 * availability and workflow writers run. The workflow writer and the reversal log do not test for
 * the two processes, so their caller decides when they apply.
 */
#include "registros_rmx.h"
#include "estorno_rmx.h"
#include "nomes_rmx.h"

#include "services/fluxo_trabalho.h"
#include "services/meridano.h"
#include "services/disponibilidade_os.h"
#include "services/posicao_os.h"
#include "codigos.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "fiscal/item_fiscal.h"
#include "receiving/estorno_rmx.h"
#include "services/consultas_gerais.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

namespace billing {

namespace {

// A date typed "dd/mm/yyyy"; Null for the empty mask or any other text.
Valor dataDigitada(const QString& t)
{
    // QDate accepts only a real calendar date in exactly this pattern, so "31/02/2024" gives Null
    // just as the empty mask does. The month must be spelled "MM", since "mm" means minutes in Qt
    // patterns.
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? Valor(d) : Valor();
}

// The process is compared as exact text, so an empty or padded PSE is neither a send nor a
// decision, and the writers guarded by these two tests then do nothing.
bool envio(const EnvioRmx& e)
{
    return e.PSE == PSE_ENVIAR_EMBALAGEM.texto();
}
bool recusado(const EnvioRmx& e)
{
    return e.PSE == PSE_RMX_RECUSADO.texto();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The protocol

long long GRAVAR_DEREC_RMX(const EnvioRmx& e)
{
    if (envio(e)) {
        // The clock is read once, so DT_EM and HR_EM belong to the same instant even around
        // midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        const long long rmx = services::inserirMeridano(
            QStringLiteral(
                "INSERT INTO DEREC_RMX (IDtRMX, IDtPSS, QTD_I, QTD_TotI, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, "
                "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
            {regras::chaveDeBusca(e.IDtRMX), regras::chaveDeBusca(e.IDtPSS), regras::chaveDeBusca(e.ITEMS),
             regras::numeroOuNulo(e.QTD_IPRNF), regras::textoOuNulo(e.OBS_EM), e.CUS, momento.dataIso(),
             momento.horaTexto(), regras::chaveDeBusca(e.SPS_NEW)});
        // Has to follow the insert, because the copied items are filed under the key it has just
        // answered. The source is e.IDRMX, the work id, and not e.RMX; text that is no whole
        // number goes in as 0.
        fiscal::GRAVAR_ITENS_NOTA_FISCAL(QStringLiteral("derec_rmx_arqpedido"), 1, regras::inteiro(e.IDRMX).value_or(0),
                                         rmx, regras::inteiro(e.SPS_NEW).value_or(0));
        return rmx;
    }
    if (recusado(e)) {
        const bool comStatus = !e.SPS_NEW.isEmpty();
        Parametros v;
        // The values must be pushed in the order of the placeholders. With a status the text reads
        // "SET SPS = ?, SIT_REG = ? WHERE RMX = ?" and takes three values; without one the SPS
        // part and its value both drop out and two remain.
        if (comStatus) v.push_back(regras::chaveDeBusca(e.SPS_NEW));
        v.push_back(e.receber() ? QStringLiteral("X") : QStringLiteral("E"));
        v.push_back(regras::chaveDeBusca(e.RMX));
        services::inserirMeridano(QStringLiteral("UPDATE DEREC_RMX SET %1SIT_REG = ? WHERE RMX = ?")
                                      .arg(comStatus ? QStringLiteral("SPS = ?, ") : QString()),
                                  v);
    }
    return 0;
}

void GRAVAR_DEREC_RMX_RELDADOS(const EnvioRmx& e)
{
    if (envio(e)) {
        // Numbering follows the order of e.unidades and starts again at 1 on each call. The second
        // of three units gets ITEM 2, SUBITEM 2 and VOL_NF 2.
        long long item = 0;
        for (const UnidadeEnvio& u : e.unidades) {
            ++item;
            // One order number fills four columns because the readers differ:
            // LISTAR_UNIDADES_RMX_SERVICO takes OS_ADECLI and falls back to NR_OS, while
            // LISTAR_UNIDADES_RMX_NORMAL joins the order on OS_ADECLI alone.
            const Valor os = regras::chaveDeBusca(u.NR_OS);
            services::inserirMeridano(
                QStringLiteral(
                    "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, SUBITEM, nVDA, NR_NFE, DT_NFE, vNFe, IDpRnf, "
                    "OS_ADECLI, OS_UTIL, OS_SIS, NR_OS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, SIT_ITEM, NR_OCC, LSTR, "
                    "RE, "
                    "RMD, cEMS, DEVM, QTD_VOL, MARCA, ESPECIE_VOL, DIMENSAO_VOL, PESO_LIQUIDO, PESO_BRUTO, "
                    "VOL_TOTAL, VOL_NF, SPS, SIT_REG) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, "
                    "?, 2, 1, 11, 1, NULL, NULL, NULL, NULL, NULL, ?, ?, ?, 'E')"),
                {regras::chaveDeBusca(e.RMX),
                 item,
                 item,
                 regras::chaveDeBusca(e.NR_NFE_DIGITADO),
                 dataDigitada(e.DT_NFE_DIGITADA),
                 regras::numeroOuNulo(u.vNFE),
                 regras::chaveDeBusca(u.IDpRnf),
                 os,
                 os,
                 os,
                 os,
                 regras::chaveDeBusca(u.CODPROD),
                 regras::textoOuNulo(u.PN_CLIENTE),
                 regras::textoOuNulo(u.SIT_ITEM),
                 regras::chaveDeBusca(e.NR_OCC),
                 regras::textoOuNulo(e.LSTR),
                 e.TENF == QLatin1String("F") ? 1 : 2,
                 regras::chaveDeBusca(e.QTD_IPRNF),
                 item,
                 regras::chaveDeBusca(e.SPS_NEW)});
        }
        return;
    }
    if (!recusado(e)) return;
    if (e.receber()) {
        // The rows are removed, not marked 'X', so a step that reads the protocol's live unit
        // rows, as the header says the reversal log does, has to run before this one.
        services::inserirMeridano(QStringLiteral("DELETE FROM DEREC_RMX_RELDADOS WHERE RMX = ? AND SIT_REG = 'E'"),
                                  {regras::chaveDeBusca(e.RMX)});
    } else if (!e.SPS_NEW.isEmpty()) {
        // sent again: the units stay on the protocol, at its status
        services::inserirMeridano(
            QStringLiteral("UPDATE DEREC_RMX_RELDADOS SET SPS = ? WHERE RMX = ? AND SIT_REG = 'E'"),
            {regras::chaveDeBusca(e.SPS_NEW), regras::chaveDeBusca(e.RMX)});
    }
}

void GRAVAR_DEREC_RMX_SERV(const EnvioRmx& e)
{
    // A resend matches neither branch and so changes nothing here. On a receipt, an e.RMX that is
    // no whole number reverses nothing.
    if (envio(e))
        services::inserirMeridano(
            QStringLiteral("INSERT INTO DEREC_RMX_SERV (RMX, StDEV, SIT_ITEM, SIT_REG) VALUES (?, ?, ?, 'E')"),
            {regras::chaveDeBusca(e.RMX), regras::chaveDeBusca(e.StDev), regras::textoOuNulo(e.SIT_ITEM)});
    else if (recusado(e) && e.receber())
        // taken back: its service rows, its pre-note's link and any live position go as every
        // reversal of a protocol takes them; a protocol sent again keeps them live
        if (const auto rmx = regras::inteiro(e.RMX)) receiving::ESTORNAR_REGISTROS_PROTOCOLO_RMX(*rmx);
}

void GRAVAR_DEREC_RMX_POSICAO(const EnvioRmx& e)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    if (envio(e)) {
        services::inserirMeridano(
            QStringLiteral("INSERT INTO DEREC_RMX_POSICAO (RMX, IDtENTREGA, IDtENVIO, DT_EVP, HR_EVP, CF_EVP, "
                           "OBS_EVP, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
            {regras::chaveDeBusca(e.RMX), e.IDtENTREGA, e.urgente ? 2 : 1, momento.dataIso(), momento.horaTexto(),
             e.CUS, regras::textoOuNulo(e.OBS_EM), regras::chaveDeBusca(e.SPS_NEW)});
        return;
    }
    if (!recusado(e)) return;
    // The column text and the values grow in step, and each fragment ends in a comma because
    // SIT_REG always closes the list. With CUS 12 and no note, the SET reads DT_LNCP, HR_LNCP,
    // CF_LNCP, SIT_REG, and five values are bound, the last being the RMX.
    QString sets = QStringLiteral("DT_LNCP = ?, HR_LNCP = ?, ");
    Parametros v{momento.dataIso(), momento.horaTexto()};
    if (e.CUS) {
        sets += QStringLiteral("CF_LNCP = ?, ");
        v.push_back(e.CUS);
    }
    if (!e.OBS_RECUSA.isEmpty()) {
        sets += QStringLiteral("OBS_LNCP = ?, ");
        v.push_back(e.OBS_RECUSA);
    }
    v.push_back(e.receber() ? QStringLiteral("X") : QStringLiteral("E"));
    v.push_back(regras::chaveDeBusca(e.RMX));
    // Only a live position matches. On a receipt the reversal called by GRAVAR_DEREC_RMX_SERV also
    // cancels live positions, as the header describes it, so this update has to run before that
    // one or the refusal's date, user and note find no row.
    services::inserirMeridano(
        QStringLiteral("UPDATE DEREC_RMX_POSICAO SET %1SIT_REG = ? WHERE RMX = ? AND SIT_REG = 'E'").arg(sets), v);
}

// ---------------------------------------------------------------------------------------------
// The units

void GRAVAR_OS_ARQUIVO_POSICAO(const EnvioRmx& e)
{
    // e.receber() is not asked here: units taken back and units sent again both move to SPS_NEW.
    if ((!envio(e) && !recusado(e)) || e.SPS_NEW.isEmpty()) return;
    for (const UnidadeEnvio& u : e.unidades) {
        services::posicao_os::MUDAR_STATUS(regras::chaveDeBusca(u.NR_OS), regras::chaveDeBusca(e.SPS_NEW));
        // the unit's own workflow row goes with it
        services::fluxo_trabalho::MUDAR_STATUS_OS(regras::chaveDeBusca(u.NR_OS), regras::chaveDeBusca(e.SPS_NEW));
    }
}

// Units are checked and changed one at a time, so a failure on the third leaves the first two
// already altered; only the rollback of the caller's unit of work undoes them.
void GRAVAR_OS_DISPONIVEL(const EnvioRmx& e)
{
    for (const UnidadeEnvio& u : e.unidades) {
        const Valor os = regras::chaveDeBusca(u.NR_OS);
        if (envio(e)) {
            // a unit is shipped once: only while it is still released for billing
            core::EXIGIR_STATUS_DO_VIVO(QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS"), os, QStringLiteral("SRE"),
                                QStringLiteral("S"));
            // Comes after the status check because it moves SRE from 'S' to 'P'. The same order
            // listed twice in e.unidades therefore fails on its second pass.
            services::Atribuicoes a;
            a.literal(QStringLiteral("SIT_FAT = 'P'"));
            a.add("RMX", regras::chaveDeBusca(e.RMX));
            a.add("SE", e.urgente ? QStringLiteral("U") : QStringLiteral("N"));
            a.literal(QStringLiteral("SDISP = 'F'"));
            a.literal(QStringLiteral("SRE = 'P'"));
            services::disponibilidade_os::ALTERAR(os, a);
        } else if (recusado(e) && e.receber()) {
            // Undoes the send. SRE = 'S' is what lets LISTAR_MATERIAL offer the unit again, and
            // RMX = NULL cuts its tie to the refused protocol.
            services::Atribuicoes a;
            for (const char* c :
                 {"SDISP = 'E'", "SIT_OS = 7", "SIT_FAT = 'E'", "RMX = NULL", "SRE = 'S'", "NR_FISCAL = 0"})
                a.literal(QLatin1String(c));
            services::disponibilidade_os::ALTERAR(os, a);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The workflow row

void GRAVAR_FLUXO_TRABALHO(const EnvioRmx& e)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // a protocol taken back waits for nobody: its row closes at the protocol's own status (the
    // step's status is its units' by then)
    if (recusado(e) && e.receber()) {
        ENCERRAR_FLUXO_TRABALHO_RMX(regras::inteiro(e.RMX).value_or(0), PSE_RMX_RECUSADO.valor(),
                                    SPS_RMX_RECUSADO_RECEBIDO.valor(), QStringLiteral("PROTOCOLO RMX RECUSADO RECEBIDO"));
        return;
    }
    // Two different absences are kept apart: an empty SPS_NEW gives 999 without a lookup, while a
    // lookup that answers 0 is stored as Null.
    const long long seguinte =
        e.SPS_NEW.isEmpty() ? 999 : services::BUSCAR_PSE_SAIDA_STATUS(regras::inteiro(e.SPS_NEW).value_or(0));
    const Valor pse = seguinte ? Valor(seguinte) : Valor();
    // Only the existence of a live row matters, hence LIMIT 1: the update is addressed by document
    // and RMX, not by the NR_FLUXO read here. Without this test a second call would insert a
    // second live row for the protocol.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT NR_FLUXO FROM FLUXO_TRABALHO WHERE CTRL = 'RMX' AND "
                                                   "NR_CTRL = ? AND SIT_REG = 'E' LIMIT 1"),
                                    {regras::chaveDeBusca(e.RMX)});
    if (!rs.eof()) {
        // PSE is set in each update, even to Null, whereas SPS is left out when the rule gives
        // none, so the row keeps its earlier status.
        services::Atribuicoes a;
        if (e.PSE == QLatin1String("107")) a.add("COMENTARIO", QStringLiteral("FISCAL - LANÇAR ARQUIVO XML-RECOM SERVIÇO"));
        if (!e.SPS_NEW.isEmpty()) a.add("SPS", regras::chaveDeBusca(e.SPS_NEW));
        a.add("PSE", pse);
        services::fluxo_trabalho::ALTERAR(services::fluxo_trabalho::Documento::RMX, regras::chaveDeBusca(e.RMX), a);
        return;
    }
    services::inserirMeridano(
        QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PSE, "
                       "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES ('RMX', ?, 3, 0, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')"),
        {regras::chaveDeBusca(e.RMX), e.CFS,
         envio(e) ? Valor(QStringLiteral("EMBALAGEM - RECEBER O PROTOCOLO RMX")) : Valor(), pse, e.CUS,
         momento.dataIso(), momento.horaTexto(), regras::chaveDeBusca(e.SPS_NEW)});
}

// ---------------------------------------------------------------------------------------------
// The reversal log

long long GRAVAR_REG_ESTORNO(const EnvioRmx& e)
{
    // the reading of the protocol's service orders and each detail row under their own codes
    return receiving::GRAVAR_REG_ESTORNO_RMX(e.PSE, regras::chaveDeBusca(e.RMX), QString::number(e.CES),
                                             e.JUSTIFICATIVA,
                                             {"Y-0454-00043", "OBTER_DETALHE", "Y-0454-00044", "GRAVAR_REG_ESTORNO"});
}

}  // namespace billing
