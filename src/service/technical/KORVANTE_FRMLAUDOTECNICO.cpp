/*
 * Shows the technical report of one order, taking the order number from a label on another screen
 * and not from a parameter. Form_Load stores the context and then calls MOSTRAR_DADOS, which
 * fetches the number, reads the report and copies it into the controls. Nothing is written back to
 * storage.
 */
#include "KORVANTE_FRMLAUDOTECNICO.h"

#include "service/codigos.h"

#include "laudo_tecnico.h"
#include "service/comum/legendado.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// Creates the controls only; the data arrives in Form_Load. The marks, the reason and the
// observation are children of FRALAUDO so that one call can disable them together, while BTSAIR
// sits outside the frame and stays usable.
KORVANTE_FRMLAUDOTECNICO::KORVANTE_FRMLAUDOTECNICO() : Form(QStringLiteral("KORVANTE_FRMLAUDOTECNICO"))
{
    setWindowTitle(QStringLiteral("LAUDO TECNICO"));
    setFixedSize(px(7800), px(5400));
    LBLCFS = criarOculto<Rotulo>("LBLCFS");
    LBLENTRFORN = criarOculto<Rotulo>("LBLENTRFORN");
    LBLPSE = criarOculto<Rotulo>("LBLPSE");
    LBLPRC = criarOculto<Rotulo>("LBLPRC");
    legendado(criar<Rotulo>("LBLMOS", 120, 120, 600, 285), "OS");
    LBLOS = criar<Rotulo>("LBLOS", 720, 120, 1500, 285);
    LBLOS->setFrameShape(QFrame::Box);

    FRALAUDO = legendado(criar<Moldura>("FRALAUDO", 120, 480, 7560, 4140), "LAUDO TECNICO");
    CHK1 = legendado(criar<Marcador>("CHK1", 120, 300, 3500, 285, FRALAUDO), "Peça(s) Ausente(s)");
    CHK2 = legendado(criar<Marcador>("CHK2", 3840, 300, 3500, 285, FRALAUDO), "Quebrado(s)");
    CHK3 = legendado(criar<Marcador>("CHK3", 120, 600, 3500, 285, FRALAUDO), "Carbonizado");
    CHK4 = legendado(criar<Marcador>("CHK4", 3840, 600, 3500, 285, FRALAUDO), "Varias avarias");
    legendado(criar<Rotulo>("LBLMSEMCONSERTO", 120, 1020, 7200, 240, FRALAUDO), "MOTIVO DEVOLUÇÃO SEM CONSERTO");
    CMBSEMCONSERTO = criar<Combo>("CMBSEMCONSERTO", 120, 1260, 7200, 330, FRALAUDO);
    legendado(criar<Rotulo>("LBLMLAUDO", 120, 1740, 7200, 240, FRALAUDO), "OBSERVAÇÃO DO TECNICO");
    TXTLAUDO = criar<CaixaTexto>("TXTLAUDO", 120, 1980, 7200, 2000, FRALAUDO);

    BTSAIR = legendado(criar<Botao>("BTSAIR", 6480, 4740, 1200, 480), "&Sair");
    BTSAIR->Click = [this] { BTSAIR_Click(); };
}

void KORVANTE_FRMLAUDOTECNICO::Form_Load()
{
    trap("K-0461-00000", "Form_Load", [this] {
        G_FORM_ATUAL = QStringLiteral("LAUDO TECNICO");
        LBLCFS->setText(CFS_LAUDO_TECNICO.texto());
        // Must come before MOSTRAR_DADOS, which decides from this label where to get the order
        // number.
        LBLENTRFORN->setText(G_CONTEXTO);
        MOSTRAR_DADOS();
    });
}

void KORVANTE_FRMLAUDOTECNICO::MOSTRAR_DADOS()
{
    trap("K-0461-00012", "MOSTRAR_DADOS", [this] {
        // The text has to match the caller's context letter for letter, spelling included; with
        // another context LBLOS keeps what it already holds.
        if (LBLENTRFORN->text() == QLatin1String("SUPERVICOR TECNICO"))
            LBLOS->setText(legendaDe(telaPorNome(QStringLiteral("KORVANTE_FRMSTECNICO")), QStringLiteral("LBLOS")));
        if (LBLOS->text().isEmpty()) return;
        // the desk holds an order number; anything else finds no report
        const auto nrOs = plataforma::regras::inteiro(LBLOS->text());
        // Text that gives no integer skips the read and is treated like an order without a report:
        // the fields stay as they were.
        const std::optional<LaudoTecnico> laudo = nrOs ? LER_LAUDO_TECNICO(*nrOs) : std::nullopt;
        if (laudo) {
            using L = LaudoTecnico;
            LBLOS->setText(laudo->NR_OS.value_or(QString()));
            // Pairs each check box with a pointer to its member in LaudoTecnico, so one loop can
            // fill all four.
            const std::array<std::pair<Marcador*, std::optional<QString> L::*>, 4> marcas = {
                std::pair{CHK1, &L::CHK1}, {CHK2, &L::CHK2}, {CHK3, &L::CHK3}, {CHK4, &L::CHK4}};
            for (auto [marcador, campo] : marcas) {
                const std::optional<QString>& v = (*laudo).*campo;
                // Only S ticks the box and any other stored value clears it; a null leaves the box
                // untouched.
                if (v) marcador->setValue(*v == QLatin1String("S") ? 1 : 0);
            }
            // A null reason or observation becomes empty text.
            CMBSEMCONSERTO->setTextValue(laudo->DETALHE.value_or(QString()));
            TXTLAUDO->setText(laudo->OBSERVACAO.value_or(QString()));
        }
        FRALAUDO->setEnabled(false);
    });
}

void KORVANTE_FRMLAUDOTECNICO::BTSAIR_Click()
{
    trap("K-0461-00102", "BtSair_Click", [this] { Unload(); });
}

}  // namespace service
