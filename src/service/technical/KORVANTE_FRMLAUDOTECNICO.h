#pragma once
// The supervisor desk's technical report viewer (form 461): opened by the desk's "LAUDO TECNICO"
// with the context "SUPERVICOR TECNICO", it shows the report of the desk's current order — the
// four damage marks, the reason for a return without repair and the technician's observation —
// read only, and writes nothing back.

#include "platform/controles.h"
#include "platform/ui.h"

namespace service {

class KORVANTE_FRMLAUDOTECNICO : public plataforma::ui::Form {
    Q_OBJECT
public:
    KORVANTE_FRMLAUDOTECNICO();

    void Form_Load() override;
    void MOSTRAR_DADOS();
    void BTSAIR_Click();

    plataforma::ui::Rotulo *LBLCFS, *LBLENTRFORN, *LBLOS, *LBLPSE, *LBLPRC;
    plataforma::ui::Moldura* FRALAUDO;
    plataforma::ui::Marcador *CHK1, *CHK2, *CHK3, *CHK4;
    plataforma::ui::Combo* CMBSEMCONSERTO;
    plataforma::ui::CaixaTexto* TXTLAUDO;
    plataforma::ui::Botao* BTSAIR;
};

}  // namespace service
