#pragma once
// The technical report screen: the user chooses a process (form 274: 1120, 1121, 1122) and the
// kind of report, types the order's number, internal control number or serial and presses
// Enter; an order with a live report is loaded with its data and report (1121 with the order,
// information and report tabs, 1122 with the order and report tabs and the print button). The
// screen writes no row; it prints the no-repair report, one document per copy asked in the
// printer dialog.

#include "TelaLaudoOs.h"

namespace service {

class KORVANTE_FRMLAUDO_TECNICO : public TelaLaudoOs {
    Q_OBJECT
public:
    KORVANTE_FRMLAUDO_TECNICO();

    void MOSTRAR_DADOS() override;
    void TXTNUMERO_KeyPress(int& KeyAscii) override;
    void GRIDDADOS_Click() override;

protected:
    Paginas paginasDoProcesso(const QString& pse) const override;
    bool imprimeNoProcesso(const QString& pse) const override;
    bool imprimeSerialCliente() const override { return true; }
};

}  // namespace service
