#pragma once
// The classification cascade of the screens that pick a service product's classification
// (the product register, the registry inquiry): manufacturer → brand → equipment type → product
// class, and the model group under them. Each level is a group of a caption label, its combo and
// the label holding the chosen entry's code. A choice empties and hides every group under it,
// then offers the next level's entries; a brand and a class are looked up among the entries of
// the level above (the chosen manufacturer's brands, the chosen type's classes).

#include "platform/controles.h"
#include "platform/ui.h"

#include <optional>

namespace registers {

// A fixed list, and the text shown afterwards (none: as the list left it).
void listaFixa(plataforma::ui::Combo& combo, std::initializer_list<const char*> itens, const char* texto = nullptr);

// The lists of a service product's data that its screens offer from the registers and code tables:
// the departments marked for service, part-number rules, manufacturers, models, equipment types,
// colours, photo yes/no, material return ("RESTRITO" shown), packings, goods origins, item types
// ("09 – Serviços" shown), possession kinds, tax and trade units ("PECA/PRODUTO" shown).
struct ListasProduto {
    plataforma::ui::Combo *CMBNOME_DEPTO, *CMBPARTN, *CMBFABRICANTE, *CMBMODELO, *CMBEQUIPAMENTO, *CMBCOR, *CMBFOTO,
        *CMBDEVOLUCAOMATERIAL, *CMBCAIXA, *CMBORIGEMPRODUTO, *CMBTIPOITEM, *CMBCODPOSE, *CMBUNIDADE_TRIB, *CMBUNIDADE;
    void carregar() const;
};

// The department chosen: its code (whatever the row's status, "0" when none has the name), the
// sector code emptied and the sector list refilled with that department's active sectors.
void escolherDepartamento(plataforma::ui::Combo* CMBNOME_DEPTO, plataforma::ui::Rotulo* LBLcDepto,
                          plataforma::ui::Combo* CMBNOME_SETOR, plataforma::ui::Rotulo* LBLcSetor);

// What a material-return rule allows: "NORMAL" returns by time, any other the same part.
QString textoDevolucao(const QString& regra);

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

// The whole cascade built into one frame of a screen, its controls under the names the screen
// knows them by (the product register and the registry inquiry inherit them): for the
// manufacturer, the brand, the equipment type, the class and the model, one under the other, a
// caption over its combo and the chosen entry's code beside the combo; `cascata` works them.
struct ControlesCascata {
    plataforma::ui::Rotulo *LBLMFABRICANTE = nullptr, *LBLMMARCA = nullptr, *LBLMEQP = nullptr, *LBLMCLASSE = nullptr,
                           *LBLMMODELO = nullptr;
    plataforma::ui::Combo *CMBFABRICANTE = nullptr, *CMBMARCA = nullptr, *CMBEQUIPAMENTO = nullptr,
                          *CMBCLASSE = nullptr, *CMBMODELO = nullptr;
    plataforma::ui::Rotulo *LBLcFABR = nullptr, *LBLIDF = nullptr, *LBLcMAR = nullptr, *LBLEQP = nullptr,
                           *LBLCLPROD = nullptr, *LBLcMODE = nullptr;
    CascataProduto cascata;

    // Where the groups stand inside the frame, in twips: the first caption at `topo`, each group
    // `passo` under the one before; captions and combos `largura` wide from the frame's left
    // (120), the code labels at `esquerdaCodigo`, `larguraCodigo` wide. LBLIDF, the
    // manufacturer's identifier, stands under the manufacturer's code at `topoIdf`, or is hidden.
    struct Leiaute {
        int topo, passo, largura, esquerdaCodigo, larguraCodigo;
        std::optional<int> topoIdf;
    };
    // The controls created inside `moldura` of `tela`, in the order above (the tab order), and
    // `cascata` set over them.
    void criarCascata(plataforma::ui::Form& tela, QWidget* moldura, const Leiaute& l);
};

}  // namespace registers
