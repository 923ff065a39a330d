/*
 * Splits the text that DESCREVER_STATUS_FLUXO gives for a status: characters 0 to 17 are the stage
 * letters, and the caption starts at 18. Letter n colours cell n, so the caller's vector must
 * follow the order of ESTAGIOS_FLUXO.
 */
#include "faixa_status.h"

#include "services/status_fluxo.h"

namespace service {

const char* const ESTAGIOS_FLUXO[18] = {
    "LBLMS_RECBTO",        "LBLMS_RMR",           "LBLMS_CTRLP_RMR",         "LBLMS_CTRLP_INSP",
    "LBLMS_TECNICO",       "LBLMS_STEC",          "LBLMS_CTRLQ",             "LBLMS_CTRLP_RME",
    "LBLMS_RME",           "LBLMS_EMBALAGEM_RME", "LBLMS_EMBALAGEM_EMBALAR", "LBLMS_EMBALAGEM_ENVIARRME",
    "LBLMS_EXPEDICAO",     "LBLMS_NF_EMISSAO",    "LBLMS_NF_REGISTRO",       "LBLMS_NF_LIBERAR",
    "LBLMS_CTRLSAIDA_COL_ENTREGA", "LBLMS_NF_CTRLSAIDA",
};

void PINTAR_FAIXA_STATUS(const std::vector<plataforma::ui::Rotulo*>& ESTAGIOS, plataforma::ui::Rotulo& PARADO,
                         plataforma::ui::Rotulo& STATUS_MERIDANO, long long SPS)
{
    // Colours are 0xBBGGRR: 33023 is 0x0080FF, that is red 255 and green 128.
    constexpr long long VERMELHO = 0xFF, VERDE = 0xC000, LARANJA = 33023;
    const QString t = services::DESCREVER_STATUS_FLUXO(SPS);
    for (size_t n = 0; n < 18 && n < ESTAGIOS.size() && static_cast<int>(n) < t.size(); ++n) {
        const QChar letra = t[static_cast<int>(n)];
        if (letra == QLatin1Char('E')) ESTAGIOS[n]->setBackColor(VERMELHO);
        else if (letra == QLatin1Char('A')) ESTAGIOS[n]->setBackColor(VERDE);
        else if (letra == QLatin1Char('L')) ESTAGIOS[n]->setBackColor(LARANJA);
    }
    PARADO.setText(t.mid(18, 40));
    // Measures the text already in the label, so the caller sets the status text before this call.
    STATUS_MERIDANO.setFontSize(STATUS_MERIDANO.text().size() < 55 ? 10 : 8);
    if (PARADO.text().size() > 20) PARADO.setFontSize(8);
}

}  // namespace service
