/*
 * Supports the number field of the order screens in two steps. While the user types, one of the
 * two key filters edits KeyAscii in place, where 0 drops the key, and answers true on Enter. The
 * screen then checks the field with NUMERO_INFORMADO, which warns according to the mode. The
 * CHAVES table ties a mode to its gate text, caption and colour for the lookups in both
 * directions.
 */
#include "busca_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

namespace service {

bool FILTRAR_TECLA_NUMERO(int& KeyAscii, int& CONTADOR_P, ModoNumero modo)
{
    const bool serie = modo == ModoNumero::SERIE;
    if (KeyAscii == 13) return true;
    if (KeyAscii == 8) {
        CONTADOR_P = 0;
    } else if (KeyAscii == ',' || KeyAscii == '.') {
        // Tested ahead of the mode, so the serial mode loses these two keys as well.
        KeyAscii = 0;
    } else if (KeyAscii >= '0' && KeyAscii <= '9') {
    } else if (KeyAscii == 'P') {
        ++CONTADOR_P;
        // In the CTRLI mode the keys P, 1, P give counts 1 and 2: the first P passes and the
        // second becomes 0. Dropped letters are counted too.
        if (!serie && !(modo == ModoNumero::CTRLI && CONTADOR_P == 1)) KeyAscii = 0;
    } else if (!serie) {
        KeyAscii = 0;
    }
    return false;
}

bool FILTRAR_TECLA_CHAVE_OS(int& KeyAscii, ModoNumero modo)
{
    if (KeyAscii == 13) return true;
    const bool passa =
        KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9') || (KeyAscii == 'P' && modo == ModoNumero::CTRLI);
    if (!passa) KeyAscii = 0;
    return false;
}

void AVISAR_NUMERO_AUSENTE(ModoNumero modo)
{
    switch (modo) {
        case ModoNumero::OS:
            plataforma::ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
            break;
        case ModoNumero::CTRLI:
            plataforma::ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"));
            break;
        case ModoNumero::SERIE:
            plataforma::ui::mensagem(QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"));
            break;
        case ModoNumero::OUTRO:
            break;
    }
}

void RECUSAR_OS_AUSENTE()
{
    plataforma::ui::mensagem(
        QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
    G_VER = QStringLiteral("VER");
}

bool NUMERO_INFORMADO(const QString& numero, ModoNumero modo)
{
    if (!numero.isEmpty()) return true;
    AVISAR_NUMERO_AUSENTE(modo);
    return false;
}

ModoNumero MODO_DA_LEGENDA(const QString& legenda)
{
    // The match is exact, so a difference in case or accent gives OUTRO, for which no empty-field
    // message exists.
    if (legenda == QStringLiteral("ORDEM DE SERVIÇO")) return ModoNumero::OS;
    if (legenda == QLatin1String("CONTROLE INTERNO")) return ModoNumero::CTRLI;
    if (legenda == QLatin1String("NUMERO DE SERIE")) return ModoNumero::SERIE;
    return ModoNumero::OUTRO;
}

namespace {

// OUTRO has no row, which is why CHAVE_OS can answer null.
const ChaveOs CHAVES[] = {
    {ModoNumero::OS, "OS", "ORDEM DE SERVIÇO", 0xC0FFFF},
    {ModoNumero::CTRLI, "CTRLI", "CTRL INTERNO", 0xC0FFC0},
    {ModoNumero::SERIE, "SERIE", "NUMERO DE SERIE", 0xFFFFC0},
};

}  // namespace

const ChaveOs* CHAVE_OS(ModoNumero modo)
{
    for (const ChaveOs& c : CHAVES)
        if (c.modo == modo) return &c;
    return nullptr;
}

ModoNumero MODO_CHAVE_OS(const QString& ctrl)
{
    for (const ChaveOs& c : CHAVES)
        if (ctrl == QLatin1String(c.ctrl)) return c.modo;
    return ModoNumero::OUTRO;
}

}  // namespace service
