// The pop-up menu of the registers behind the classification lists, and the NCM button.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

void KORVANTE_FRMCADASTRO_PRODUTO::criarMenu()
{
    MNU_FRMCADEQUIPAMENTO = menuSuspenso("MNU_FRMCADEQUIPAMENTO", "GERAL");
    auto item = [this](const char* nome, const char* legenda, ItemMenu* pai,
                       void (KORVANTE_FRMCADASTRO_PRODUTO::*handler)() = nullptr) {
        ItemMenu* m = menu(nome, QString::fromUtf8(legenda), pai);
        if (handler) m->Click = [this, handler] { (this->*handler)(); };
        return m;
    };
    ItemMenu* pesquisa = item("MNU_FRMCADEQUIP_PESQUISA", "CADASTRO PESQUISA PRODUTO", MNU_FRMCADEQUIPAMENTO);
    item("MNU_FRMCADEQUIP_FABRICANTE", "FABRICANTE", pesquisa,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_FABRICANTE_Click);
    item("MNUCADMARCA", "MARCA", pesquisa, &KORVANTE_FRMCADASTRO_PRODUTO::MNUCADMARCA_Click);
    item("MNU_FRMCADEQUIP_EQUIPAMENTO", "EQUIPAMENTO-COMODITES", pesquisa,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_EQUIPAMENTO_Click);
    item("MNU_FRMCADEQUIP_CLASSEPROD", "CLASSE PRODUTO-SUBCOMODITES", pesquisa,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_CLASSEPROD_Click);
    item("MNURELMARCAEQPTO", "RELAÇÃO MARCA/EQUIPAMENTO", pesquisa,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNURELMARCAEQPTO_Click);
    item("MNU_FRMCADEQUIP_MODELO", "MODELO", pesquisa);
    ItemMenu* partnumber = item("MNU_FRMCADEQUIPPARTNUMBER", "CADASTRO PARTNUMBER", MNU_FRMCADEQUIPAMENTO);
    item("MNU_FRMCADEQUIP_PARTN", "PARTN", partnumber, &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_PARTN_Click);
    item("MNUCADFAMILIA", "PARTN-FAMILIA", partnumber, &KORVANTE_FRMCADASTRO_PRODUTO::MNUCADFAMILIA_Click);
    item("MNURELPNCLIENTEFAMILIA", "RELAÇÃO PN CLIENTE-FAMILIA", partnumber,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNURELPNCLIENTEFAMILIA_Click);
    item("MNU_FRMCADEQUIP_PNCLIENTE", "PN CLIENTE", partnumber,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_PNCLIENTE_Click);
    item("MNU_FRMCADEQUIP_RELCSTA", "CONSULTA DETALHADA TABELA EQUIPAMENTO", MNU_FRMCADEQUIPAMENTO,
         &KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_RELCSTA_Click);
}

void KORVANTE_FRMCADASTRO_PRODUTO::Form_MouseUp(int Button, int Shift, int X, int Y)
{
    (void)Shift, (void)X, (void)Y;
    if (Button == 2) PopupMenu(MNU_FRMCADEQUIPAMENTO);
}

namespace {
void mostrarCadastro(const char* tela)
{
    Registro::telaPorNome(QString::fromUtf8(tela)).Show(true);
}
}  // namespace

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_FABRICANTE_Click()
{
    trap("K-0075-00009", "MNU_FRMCADEQUIP_FABRICANTE_Click", [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_FABRICANTE"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNUCADMARCA_Click()
{
    trap("K-0075-00010", "MNU_FRMCADEQUIP_RELCSTA_Click", [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_MARCA"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_EQUIPAMENTO_Click()
{
    trap("K-0075-00009", "MNU_FRMCADEQUIP_FABRICANTE_Click", [] { mostrarCadastro("KORVANTE_FRMCADASTRO_EQPTO"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_CLASSEPROD_Click()
{
    trap("K-0075-00009", "MNU_FRMCADEQUIP_FABRICANTE_Click",
         [] { mostrarCadastro("KORVANTE_FRMCADASTRO_EQPTO_CLASSE"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNURELMARCAEQPTO_Click()
{
    trap("K-0075-00010", "MNURELMARCAEQPTO_Click ", [] { mostrarCadastro("KORVANTE_FRMCADASTRO_RELEQP_MARCA"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_PARTN_Click()
{
    trap("K-0075-00062", "MNU_FRMCADEQUIP_PARTN_Click", [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_PARTN"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNUCADFAMILIA_Click()
{
    trap("K-0075-00011", "MNUCADFAMILIA_Click", [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_FAMILIA"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNURELPNCLIENTEFAMILIA_Click()
{
    trap("K-0075-00011", "MNURELPNCLIENTEFAMILIA_Click ",
         [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_PNCLIENTE_Click()
{
    trap("K-0075-00063", "MNU_FRMCADEQUIP_PNCLIENTE_Click",
         [] { mostrarCadastro("ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MNU_FRMCADEQUIP_RELCSTA_Click()
{
    // the detailed equipment-table inquiry has nothing behind it
}

void KORVANTE_FRMCADASTRO_PRODUTO::BTCLASSEFISCAL_Click()
{
    trap("K-0075-00030", "BTCLASSEFISCAL_Click", [this] {
        // the context stays for the next opening of this register; the picker writes its choice
        // back into this screen
        G_CONTEXTO = QStringLiteral("CADASTRO EQUIPAMENTO");
        abrirDialogo(*this, "FISCAL_SUBFRMCLASSEFISCAL");
    });
}

}  // namespace registers
