#pragma once
// The service-order position screen (form 599): the user chooses a position process, types an
// order's internal control number (or its number or serial) and presses Enter; an order the gate
// admits and that has a live technical report is shown with its stage strip, its order and report
// pages (by process) and the print button for its no-repair report. A click on a unit of the
// candidate grid runs the process's action on it (the pending return items of a no-repair unit,
// opening the unit, the restriction names of a return without repair). Nothing is recorded.

#include "service/technical/TelaLaudoOs.h"

namespace service {

class KORVANTE_FRMPOSICAOOS : public TelaLaudoOs {
    Q_OBJECT
public:
    KORVANTE_FRMPOSICAOOS();

    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void TXTNUMERO_KeyPress(int& KeyAscii) override;
    void GRIDDADOS_Click() override;
    void AJUSTAR_GRIDPENDENTE();
    void CARREGAR_GRIDPENDENTE();
    // The candidate list of the chosen process (no screen step runs it).
    void CARREGAR_GRIDOS();
    // The units below the candidate grid's caption row, kept for the clicks on them.
    void mostrarCandidatos(std::vector<LinhaCandidato> unidades);
    // The restriction process's next status into LBLSPS_NEW (no screen step runs it).
    void ATUALIZAR_STATUS_MERIDANO();

    Botao *BtSalvar, *BTASSOCIAR;
    // the pending return items of the unit chosen under process 324
    Moldura* FRAPENDENTE;
    plataforma::ui::Grade* GRIDPENDENTE;
    Rotulo *LBLPN_PENDENTE, *LBLTIPO_RS_PENDENTE;
    // the restriction names of a return without repair
    plataforma::ui::Combo* LSTRESTRICAO;
    Rotulo* LBLSPS_NEW;

protected:
    Paginas paginasDoProcesso(const QString& pse) const override;
    bool imprimeNoProcesso(const QString&) const override { return true; }
    bool imprimeSerialCliente() const override { return false; }

private:
    void relacionarPendencia(int linha);
    void marcarEmissao(int linha);
    void abrirParaAcao(const char* acao);
    void relacionarDevolucao(int linha);
    // The unit's mark put, or taken off when it carries it; whether the unit is marked now.
    bool marcar(int linha, const QString& marca);
    bool marcando_ = false;
    bool mostrado_ = false;  // the last record display found its order  // the candidate list of process 322 is loaded:
                             // a click marks its units
};

}  // namespace service
