#pragma once
// What the internal transfer screen shows of a stored transfer (RME): its header, the position
// row with the stamp of each step, the texts of its codes, and the situation of its first item.

#include "exibicao_rmr.h"

namespace receiving {

// The texts of a transfer's fields as its screen shows them: a code as stored (empty when Null)
// and its text (empty when the code is Null), a step's stamp as LEGENDA_NOME_DATA_HORA ("name -
// dd/mm/yyyy - hh:mm:ss").
struct DadosRme {
    bool encontrada = false;  // a live transfer of that number exists
    QString RME;
    QString IDtRME, TIPO_RME;        // the type (the type list keeps its text when IDtRME is empty)
    QString IDtPSS, TIPO_PROTOCOLO;  // the protocol type
    QString oPSS;                    // its origin
    QString RSTR_RI, RSTR_VEN, GAR;  // the restriction and warranty flags
    QString FC_EM;                   // the stamp
    QString nENVIO;
    QString FC_EVP;  // the send's stamp
    QString IDtENTREGA, TIPO_ENTREGA, IDtENVIO, TIPO_ENVIO;
    QString dPSS, DESTINO_PSS, cDepto, NOME_DEPTO, cSetor, NOME_SETOR;
    QString OBS_EVP;
    // the refusal: its stamp, the position of its receipt, observation and reason
    QString FC_RNCP, SIT_LNCP, POSICAO_PSS_LNCP, OBS_RNCP, sRNCP, RECUSA;
    // the passage's receipt, the packaging's and the destination's release
    QString FC_RPP, SIT_RPP, POSICAO_RPP, OBS_RPP;
    QString FC_EPP, OBS_EPP;
    QString FC_LDP, SIT_LDP, POSICAO_LDP, OBS_LDP;
    QString SPS, STATUS;
    QString SIT_ITEM;  // the situation of the first item of a type-1 transfer
    // a step after the send stamped the transfer (packing, its destination, a refusal or the
    // receipt of a refusal): its send is no longer the sender's to undo
    bool RECEBIDA = false;
};

// The live transfer RME with its position row (of several, the live one first). The refusal
// block (stamp, position of the refusal's receipt, observation and reason) is read when
// `recusa` holds, and left empty otherwise, so that no refusal of another transfer stays on
// screen. SIT_ITEM is empty for other types than 1, no item or no situation.
DadosRme LER_DADOS_RME(long long RME, bool recusa);

}  // namespace receiving
