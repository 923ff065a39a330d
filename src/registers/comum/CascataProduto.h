#pragma once
// The classification cascade of the screens that pick a service product's classification
// (the product register, the registry inquiry): manufacturer → brand → equipment type → product
// class, and the model group under them. Each level is a group of a caption label, its combo and
// the label holding the chosen entry's code. A choice empties and hides every group under it,
// then offers the next level's entries; a brand and a class are looked up among the entries of
// the level above (the chosen manufacturer's brands, the chosen type's classes).

#include "platform/controles.h"

namespace registers {

// A code label from its combo: the code of the combo's text in the table, whatever the row's
// status, "0" when no row has that name; nothing while the combo's text is empty.
void codigoPorTexto(plataforma::ui::Combo* combo, const char* tabela, const char* campoTexto, const char* campoCodigo,
                    plataforma::ui::Rotulo* rotulo);

class CascataProduto {
public:
    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;

    enum class Nivel { Marca, Equipamento, Classe, Modelo };

    struct Grupo {
        Rotulo* titulo = nullptr;
        Combo* combo = nullptr;
        Rotulo* codigo = nullptr;
    };

    Combo* CMBFABRICANTE = nullptr;
    Rotulo *LBLcFABR = nullptr, *LBLIDF = nullptr;
    Grupo marca, equipamento, classe, modelo;

    // Empties the group (combo text and code) and hides its three controls.
    void ocultar(Nivel nivel);
    void mostrar(Nivel nivel);

    // Each runs for a combo whose text is not empty (the caller checks), as the user's choice.
    // The manufacturer: its active row's code and identifier, then its active brands.
    void escolherFabricante();
    // The brand among the manufacturer's ("0" when it is not one of them), then its equipment types.
    void escolherMarca();
    // The active equipment type of that name, then its active classes.
    void escolherEquipamento();
    // The class among the type's ("0" when it is not one of them); the model group emptied and hidden.
    void escolherClasse();

private:
    Grupo& grupo(Nivel nivel);
};

}  // namespace registers
