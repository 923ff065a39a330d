// The single fields of the product register: possession, scale and traceability flags, the
// product label, the key filters and the manufacturer's CNPJ.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "registers/codigos.h"

#include "core/consultas.h"
#include "services/documentos.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

// The possession code looked up from the list's text goes to LBLCODPOSSE, which the save reads as
// CPOSSE. The six third-party controls are hidden first on each pick, so moving away from
// CPOSSE_TERCEIRO takes them off the screen.
void KORVANTE_FRMCADASTRO_PRODUTO::CMBCODPOSE_Click()
{
    trap("K-0075-00039", "CMBCODPOSE_Click", [this] {
        if (CMBCODPOSE->text().isEmpty()) return;
        const std::initializer_list<QWidget*> terceiro{LBL36, LBL37, LBL38, TXTCNPJ_POSSE, TXTIE_POSSE, TXTUF_POSSE};
        for (QWidget* w : terceiro) w->hide();
        LBLCODPOSSE->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBCODPOSE, "FISCALZTR_SPED_CODPOSSE", "NOME_POSSE", "CPOSSE")));
        if (plataforma::Codigo::lido(LBLCODPOSSE->text()) == CPOSSE_TERCEIRO) {
            for (QWidget* w : terceiro) w->show();
            focar(TXTCNPJ_POSSE);
        }
    });
}

// The texts are compared whole, so they must stay equal to the captions CARREGAR_COMBO puts in the
// list; another text leaves the flag as it was.
void KORVANTE_FRMCADASTRO_PRODUTO::CMBESCALA_Click()
{
    trap("E027066", "CMBESCALA_Click", [this] {
        const QString t = CMBESCALA->text();
        if (t == QLatin1String("PRODUZIDO EM ESCALA RELEVANTE")) LBLindEscala->setText("S");
        else if (t == QStringLiteral("PRODUZIDO EM ESCALA NÃO RELEVANTE")) LBLindEscala->setText("N");
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBRASTRO_Click()
{
    trap("E027066", "CMBRASTRO_Click", [this] {
        const QString t = CMBRASTRO->text();
        if (t == QLatin1String("PRODUTO SEM RASTREABLIDADE")) LBLRastro->setText("N");
        else if (t == QLatin1String("PRODUTO RASTREADO")) LBLRastro->setText("S");
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::OPTETQ_NORMAL_Click()
{
    trap("K-0075-00060", "OPTETQ_NORMAL_Click", [this] {
        CMBTIPOETIQUETA->hide();
        TXTQTDE_ETQ->clear();
        TXTQTDE_ETQ->hide();
        LBLMQTDE_ETQ->hide();
    });
}

// The kind is set and locked to BATERIA, so the quantity is the only entry left to the user. It
// starts empty, and CONSISTE refuses the save until it is filled.
void KORVANTE_FRMCADASTRO_PRODUTO::OPTETQ_ESPECIAL_Click()
{
    trap("K-0075-00061", "OPTETQ_ESPECIAL_Click", [this] {
        CMBTIPOETIQUETA->show();
        CMBTIPOETIQUETA->setTextValue("BATERIA");
        CMBTIPOETIQUETA->setEnabled(false);
        TXTQTDE_ETQ->clear();
        TXTQTDE_ETQ->show();
        LBLMQTDE_ETQ->show();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTvPRODUTO_KeyPress(int& KeyAscii)
{
    trap("K-0075-00058", "TXTvPRODUTO_KeyPress", [&] {
        // Enter (13), backspace (8), digits and the comma pass, so "12,50" can be typed while a
        // point becomes 0. Keys are judged one by one; the whole number is checked in CONSISTE.
        const bool passa = KeyAscii == 13 || KeyAscii == 8 || KeyAscii == ',' || (KeyAscii >= '0' && KeyAscii <= '9');
        if (!passa) KeyAscii = 0;
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::TXTQTDE_ETQ_KeyPress(int& KeyAscii)
{
    trap("K-0075-00059", "TXTQTDE_ETQ_KeyPress ", [&] {
        const bool passa = KeyAscii == 13 || KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9');
        if (!passa) KeyAscii = 0;
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::MSKCNPJFab_LostFocus()
{
    trap("S093063", "MSKCNPJFab_LostFocus", [this] {
        // An untouched mask is recognised by its own empty text, not by an empty string.
        if (MSKCNPJFab->text() == MSKCNPJFab->textoVazio()) return;
        QString cnpj = MSKCNPJFab->text();
        if (services::VALIDAR_CNPJ(cnpj)) return;
        mensagem(
            QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                           "VERIFIQUE O NUMERO INFORMADO"));
        // Back at the empty text, the next loss of focus returns early instead of repeating the
        // message.
        MSKCNPJFab->setTextValue(MSKCNPJFab->textoVazio());
        focar(MSKCNPJFab);
    });
}

}  // namespace registers
