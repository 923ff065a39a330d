#pragma once
// The option-and-number block of the parts screens that find a service order: three option
// buttons choose the key kind (the order's number, its internal control number or its serial), the
// number box takes the key and a label names the kind in its colour. A screen derives from it,
// creates the block inside its process frame and wires the handlers in its own traps.

#include "TelaDeProcessos.h"

#include "service/busca_os.h"

namespace service {

class TelaChaveOs : public TelaDeProcessos {
    Q_OBJECT
public:
    using TelaDeProcessos::TelaDeProcessos;

    plataforma::ui::Moldura* FRACONTROLE = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Opcao *OPTOS = nullptr, *OPTCTRLI = nullptr, *OPTSERIE = nullptr;
    plataforma::ui::Botao* BTDETALHADO = nullptr;
    plataforma::ui::Rotulo* LBLMOSTRAOS = nullptr;
    plataforma::ui::Rotulo* LBLCTRL = nullptr;  // the key kind handed to the gate: "OS", "CTRLI", "SERIE"

    // The key kind of the block's caption ("OS", "CTRLI", "SERIE").
    static QString textoChave(ModoNumero modo);

protected:
    // The block inside `pai` at the given place (twips), the internal control number chosen.
    void criarQuadroChaveOs(QWidget* pai, int esquerda, int topo);
    // The key kind into LBLCTRL and its name and colour into LBLMOSTRAOS.
    void escolherChave(ModoNumero modo);
    ModoNumero modoChave() const;
    // The key filter of the number box. True when Enter was pressed with a number typed; Enter on
    // an empty box tells the user which number is missing.
    bool filtrarTeclaNumero(int& KeyAscii);
};

}  // namespace service
