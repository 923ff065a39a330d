#pragma once
// The transport panel a shipment screen and the dispatch screen fill the same way: the freight
// modality, the exit kind with its freight accounts and collection, and the packing with its
// volume count. The screen looks each choice's code up itself (its own code table rule) and
// keeps its trap codes; these steps only move the panel's controls.

#include "platform/controles.h"

#include <QString>

#include <initializer_list>

namespace plataforma::ui {
class Form;
}

namespace dialogs {

// The carrier block of a transport already on the screen (a modality code written), shown as the
// shipment, dispatch and remittance screens show it. The modality without freight
// (services::MODFRETE_SEM_FRETE, the customer collects) hides the freight account and shows
// "RETIRA NO LOCAL" as the carrier, without its code, and answers true; any other shows the block
// with its account and carrier, and the collection for the collection exit (CTRLS_COLETA).
struct BlocoTransportadora {
    QWidget* moldura;                            // FRATRANSPORTADORA
    QWidget* conta;                              // the freight account (a list, or its caption)
    QWidget* legendaConta;                       // LBLMFRETE
    plataforma::ui::Rotulo* nomeTransportadora;  // LBLTRANSPORTADORA
    QWidget* codigoTransportadora;               // LBLcTP
    QWidget* coleta;                             // FRACOLETA
};
bool MOSTRAR_TRANSPORTADORA(const BlocoTransportadora& bloco, const QString& modalidade, const QString& saida);

struct PainelTransporte {
    plataforma::ui::Moldura* transportadora;       // FRATRANSPORTADORA
    plataforma::ui::Moldura* coleta;               // FRACOLETA
    plataforma::ui::Rotulo* modalidade;            // LBLMODFRETE, the modality's code
    plataforma::ui::Rotulo* contaFrete;            // LBLcFRETE, the freight account's code
    plataforma::ui::Rotulo* saida;                 // LBLIDtCTRLS, the exit kind's code
    plataforma::ui::Rotulo* nomeTransportadora;    // LBLTRANSPORTADORA
    plataforma::ui::Rotulo* codigoTransportadora;  // LBLcTP
    plataforma::ui::Rotulo* legendaConta;          // LBLMFRETE
    plataforma::ui::Rotulo* tipoColeta;            // LBLTTCM, the collection's code
    plataforma::ui::Rotulo* embalagem;             // LBLIDtEMB, the packing's code
    plataforma::ui::Combo* contas;                 // CMBNOME_FRETE
    plataforma::ui::Combo* saidas;                 // CMBTIPO_CTRLS
    plataforma::ui::Combo* coletas;                // CMBTIPO_COLETA
    plataforma::ui::CaixaTexto* volumes;           // TXTQTD_VOL

    // The exit and account lists these steps fill show no entry chosen.
    // A modality chosen, of code `codigo`: the carrier block starts again. The modality without
    // freight (the customer collects) names the exit CTRLS_CLIENTE_RETIRA and the carrier
    // "CLIENTE RETIRA" and answers true, the exit list left to the screen; any other code offers
    // the delivery and collection exits and the freight accounts of sis_transporte_frete.
    bool escolherModalidade(const QString& codigo) const;
    // An exit kind chosen, of code `codigo`: the carrier and the collection start again; the
    // delivery exit offers the own and third-party transports, the collection exit the third-party
    // transport and the carrier and opens the collection with its kinds.
    void escolherSaida(const QString& codigo) const;
    // The packing's code written: the normal packing (EMBALAGEM_NORMAL) is one volume per unit
    // (`unidades`); any other opens the volume count, empty and focused.
    void pedirVolumes(plataforma::ui::Form& tela, const QString& unidades) const;
    // The carrier block shown for the modality and exit written (MOSTRAR_TRANSPORTADORA).
    bool mostrarTransportadora() const;

private:
    void preencher(plataforma::ui::Combo& lista, std::initializer_list<const char*> entradas) const;
};

// The volume count box takes its whole text as typed over when the user enters it (a click on the
// box not yet focused, Tab, or the focus given by a step): a count written by the packing ("1" for
// one unit) is replaced by the number typed, not added to.
void selecionarAoEntrar(plataforma::ui::CaixaTexto* caixa);

}  // namespace dialogs
