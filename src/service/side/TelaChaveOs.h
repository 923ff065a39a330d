#pragma once
// The option-and-number block of the parts screens that find a service order: three option
// buttons choose the key kind (the order's number, its internal control number or its serial), the
// number box takes the key and a label names the kind in its colour. A screen derives from it,
// creates the block inside its process frame and wires the handlers in its own traps.

#include "TelaDeProcessos.h"

#include "service/orders/busca_os.h"

namespace service {

// The controls of the option-and-number block, made by the screen's own factory `criar` (a
// callable taking a null pointer of the control's kind, its name, place and container, in twips)
// inside `pai` at the given place: the frame, the three key options (the internal control number
// chosen), the key's caption, the number box and the hidden key kind.
struct QuadroChaveOs {
    plataforma::ui::Moldura* FRACONTROLE = nullptr;
    plataforma::ui::Opcao *OPTOS = nullptr, *OPTCTRLI = nullptr, *OPTSERIE = nullptr;
    plataforma::ui::Rotulo* LBLMOSTRAOS = nullptr;
    plataforma::ui::CaixaTexto* TXTNUMERO = nullptr;
    plataforma::ui::Rotulo* LBLCTRL = nullptr;  // the key kind handed to the gate: "OS", "CTRLI", "SERIE"

    // The key kind into LBLCTRL and its name and colour into LBLMOSTRAOS.
    void escolherChave(ModoNumero modo);
    ModoNumero modoChave() const;
    // The key filter of the number box. True when Enter was pressed with a number typed; Enter on
    // an empty box tells the user which number is missing.
    bool filtrarTeclaNumero(int& KeyAscii);

    template <class Criar>
    static QuadroChaveOs montar(Criar criar, QWidget* pai, int esquerda, int topo)
    {
        using namespace plataforma::ui;
        QuadroChaveOs q;
        q.FRACONTROLE = criar(static_cast<Moldura*>(nullptr), "FRACONTROLE", esquerda, topo, 6600, 900, pai);
        q.OPTOS = criar(static_cast<Opcao*>(nullptr), "OPTOS", 120, 240, 900, 285, q.FRACONTROLE);
        q.OPTOS->setText(QStringLiteral("OS"));
        q.OPTCTRLI = criar(static_cast<Opcao*>(nullptr), "OPTCTRLI", 1080, 240, 1800, 285, q.FRACONTROLE);
        q.OPTCTRLI->setText(QStringLiteral("CTRL INTERNO"));
        q.OPTSERIE = criar(static_cast<Opcao*>(nullptr), "OPTSERIE", 2940, 240, 1500, 285, q.FRACONTROLE);
        q.OPTSERIE->setText(QStringLiteral("NR.SERIE"));
        q.LBLMOSTRAOS = criar(static_cast<Rotulo*>(nullptr), "LBLMOSTRAOS", 120, 540, 2400, 285, q.FRACONTROLE);
        q.TXTNUMERO = criar(static_cast<CaixaTexto*>(nullptr), "TXTNUMERO", 2580, 540, 2700, 315, q.FRACONTROLE);
        q.LBLCTRL = criar(static_cast<Rotulo*>(nullptr), "LBLCTRL", 0, 0, 0, 0, q.FRACONTROLE);
        q.LBLCTRL->hide();
        q.OPTCTRLI->setChecked(true);
        q.escolherChave(ModoNumero::CTRLI);
        return q;
    }
};

class TelaChaveOs : public TelaDeProcessos, public QuadroChaveOs {
    Q_OBJECT
public:
    using TelaDeProcessos::TelaDeProcessos;

    plataforma::ui::Botao* BTDETALHADO = nullptr;
    // The key kind of the block's caption ("OS", "CTRLI", "SERIE").
    static QString textoChave(ModoNumero modo);

protected:
    // The block inside `pai` at the given place (twips), the internal control number chosen.
    void criarQuadroChaveOs(QWidget* pai, int esquerda, int topo);
};

}  // namespace service
