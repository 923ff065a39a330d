/*
 * Carries an order's data between the desk's state and the decision rules. TOMAR_OS and
 * TOMAR_HISTORICO fill the state, DECISAO_DO_ESTADO copies it into the form the rules take, and
 * ATUALIZAR_STATUS_DA_MESA copies their result back.
 */
#include "estado_mesa.h"

#include "services/verificacoes_os.h"

namespace service {

void TOMAR_OS(EstadoMesa& e, const OsMesa& os)
{
    const auto t = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    e.os = os;
    DecisaoMesa& d = e.decisao;
    d.NR_OS = t(os.NR_OS);
    d.RMR = t(os.RMR);
    d.NR_NFE = t(os.NR_NFE);
    d.DT_NFE = t(os.DT_NFE);
    d.IDtRS = t(os.IDtRS);
    d.CRS = t(os.CRS);
    d.CMZ = t(os.CMZ);
    d.CCSP = plataforma::Conta::lido(t(os.CCSP));
    // The service is kept only when the order has a CCSP; MOSTRAR_BOTOES shows no decision buttons
    // without it.
    d.CS = plataforma::Servico::lido(os.CCSP ? t(os.CS) : QString());
    d.CODPROD = t(os.CODPROD);
    d.PN_CLIENTE = t(os.PN_CLIENTE);
    d.CTRL_INTERNO = t(os.CTRL_INTERNO);
    d.SERIE = t(os.SERIE_PECA);
    d.IBM = os.IBM.value_or(QStringLiteral("N"));
    d.SPS = plataforma::Status::lido(t(os.SPS));
    d.SITOS = t(os.SIT_OS);
    d.SPROD = t(os.S_PROD);
    d.DM = t(os.DM);
    // nothing of a decision started on the previous order
    for (QString* campo : {&d.StDev, &d.CODSTEC, &d.CTRLS, &e.PROCESSOSTEC}) campo->clear();
    d.SPS_NEW = {};
    e.STS = os.STS.value_or(QStringLiteral("0"));
    e.TIPO_RS = QStringLiteral("CLIENTE");
}

// Unknown names are ignored, a repeated name leaves its last value, and an absent one leaves the
// field unchanged.
void TOMAR_HISTORICO(EstadoMesa& e, const std::vector<std::pair<QString, QString>>& historico)
{
    const std::pair<const char*, QString*> campos[] = {
        {"LBLNR_CTRLEPF", &e.NR_CTRLEPF}, {"LBLIDtCTRLEPF", &e.decisao.IDtCTRLEPF}, {"LBLNR_ENVIO", &e.NR_ENVIO}};
    for (const auto& [nome, texto] : historico)
        for (const auto& [campo, membro] : campos)
            if (nome == QLatin1String(campo)) *membro = texto;
}

Decisao DECISAO_DO_ESTADO(const EstadoMesa& e)
{
    const DecisaoMesa& t = e.decisao;
    Decisao d;
    d.PROCESSO = e.acao;
    d.PSE = t.PSE;
    d.PROCESSOSTEC = e.PROCESSOSTEC;
    d.CODSTEC = t.CODSTEC;
    d.IBM = t.IBM;
    d.SPS = t.SPS;
    d.SPS_NEW = t.SPS_NEW;
    d.SITOS = t.SITOS;
    d.SPROD = t.SPROD;
    d.StDev = t.StDev;
    d.DM = t.DM;
    d.CCSP = t.CCSP;
    d.SITITEM = t.SIT_ITEM;
    return d;
}

// Only the seven fields below come back; a change the rule made to another field of d would be
// lost.
void ATUALIZAR_STATUS_DA_MESA(EstadoMesa& e)
{
    Decisao d = DECISAO_DO_ESTADO(e);
    ATUALIZAR_STATUS_MERIDANO(d);
    DecisaoMesa& t = e.decisao;
    t.SPS_NEW = d.SPS_NEW;
    t.SITOS = d.SITOS;
    t.SPROD = d.SPROD;
    t.StDev = d.StDev;
    t.DM = d.DM;
    t.CCSP = d.CCSP;
    t.SIT_ITEM = d.SITITEM;
}

void PREPARAR_REGISTRO_EXTERNO(EstadoMesa& e, bool rma)
{
    DecisaoMesa& d = e.decisao;
    // CTRLS must be set first, because the next line derives the CTRLEPF type from it.
    d.CTRLS = services::DEFINIR_TIPO_CTRLS_SERIE(rma ? QStringLiteral("RMA") : QStringLiteral("TERZ"), d.SERIE);
    d.IDtCTRLEPF = TIPO_CTRLEPF_DA_TERCEIRIZACAO(rma, d.CTRLS);
    e.NR_ENVIO = QStringLiteral("0");
}

}  // namespace service
