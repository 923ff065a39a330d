#pragma once
// Screens that open the pick dialogs, as the neighbouring screens do: each carries its own
// LBLFORMULARIO caption and the controls the dialogs read and write.

#include "platform/controles.h"
#include "platform/ui.h"

#include <QStringList>

namespace testes {

class TelaAbridora : public plataforma::ui::Form {
    Q_OBJECT
public:
    // `comTipoEscolha`: the screen has LBLTIPOCST_RS (the shipment billing screen has not).
    TelaAbridora(const QString& nome, const QString& formulario, bool comTipoEscolha = true);

    // The product search button: opens the product lookup over this screen.
    void BTCSTPRODUTO_Click();
    // The party combo landed on a headquarters: its labels are filled from the party's row, then
    // the branch picker opens over this screen.
    void escolherMatriz(const QString& nome, const QString& crs, const QString& idtrs, const QString& cmz,
                        plataforma::ui::LadoParte lado = plataforma::ui::LadoParte::Cliente);
    // Opens the branch picker over this screen with the party labels as they stand.
    void abrirFilial(plataforma::ui::LadoParte lado = plataforma::ui::LadoParte::Cliente);

    // The family choices of the family registers; records what the screen held when it ran.
    Q_INVOKABLE void CARREGAR_FAMILIA();
    // as the report screens do: the search offered again
    Q_INVOKABLE void ATUALIZAR_PESQUISA() { BTPESQUISAR->show(); }
    // as the report centre does with a product chosen: the search offered again
    Q_INVOKABLE void PRODUTO_ESCOLHIDO() { BTPESQUISAR->show(); }
    QStringList familiasCarregadas;

    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLPROCESSO;
    plataforma::ui::Rotulo* LBLTE;
    plataforma::ui::Moldura* FRATIPO;
    plataforma::ui::Opcao* OPTTIPO_COMERCIO;
    plataforma::ui::Opcao* OPTTIPO_SERVICO;
    plataforma::ui::Moldura* FRAPRODUTO;
    plataforma::ui::Botao* BTCSTPRODUTO;
    plataforma::ui::Moldura* FRAPRODUTO_SELECIONADO;
    plataforma::ui::Rotulo* LBLCODIGO;
    plataforma::ui::Rotulo* LBLCODPROD;
    plataforma::ui::Rotulo* LBLPRODUTO;
    plataforma::ui::Rotulo* LBLPNCLIENTE;
    plataforma::ui::Rotulo* LBLcPARTN;
    plataforma::ui::Botao* BTPESQUISAR;
    plataforma::ui::Botao* BtSalvar;
    plataforma::ui::Moldura* FRAFAMILIA;
    plataforma::ui::Combo* CMBRAZAOSOCIAL;
    plataforma::ui::Rotulo* LBLCRS;
    plataforma::ui::Rotulo* LBLIDtRS;
    plataforma::ui::Rotulo* LBLCMZ;
    plataforma::ui::Rotulo* LBLMATRIZ;
    plataforma::ui::Rotulo* LBLRAZAOSOCIAL;
    plataforma::ui::Rotulo* LBLTIPOCST_RS = nullptr;
};

// Registers the openers of the neighbouring screens under their own names.
void REGISTRAR_ABRIDORAS();

}  // namespace testes
