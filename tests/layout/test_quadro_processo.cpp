// The screens on the process-screen frame, as the forms registry builds them: each holds its
// process controls (the process frame, the list, the help line, the action word and the identity
// labels) in the frame's own members. A screen that declares one of them again hides the frame's,
// which then stays empty, and the frame's start, identity and process choice run on nothing.

#include "areas.h"
#include "respostas.h"

#include "support/suporte.h"

#include "platform/globais.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

#include <QWidget>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class QuadroProcesso : public layout::TesteCauteloso {};

TEST_F(QuadroProcesso, EveryFrameScreenHoldsItsProcessControlsInTheFramesMembers)
{
    int naMoldura = 0;
    for (const char* area : layout::AREAS) {
        for (const QString& nome : layout::telasDaArea(QString::fromLatin1(area))) {
            SCOPED_TRACE(nome.toStdString());
            Registro::descarregarTudo();
            resetarGlobais();
            suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                     QStringLiteral("DEMO01"));
            // a screen that refuses to load without its opener's context is left to the walk of
            // the layout check, which opens it from its menu
            Form* t = nullptr;
            try {
                t = &Registro::telaPorNome(nome);
                ui::relancarPendente();
            } catch (const std::exception&) {
                continue;
            }
            const auto* q = dynamic_cast<const processo::TelaProcesso*>(t);
            if (!q) continue;
            ++naMoldura;
            // the frame starts, identifies and chooses by the action word
            EXPECT_NE(q->LBLPROCESSO, nullptr);
            const std::pair<const char*, const QWidget*> membros[] = {
                {"FRAOPCAO", q->FRAOPCAO},       {"CMBSEL", q->CMBSEL}, {"LBLAJUDA", q->LBLAJUDA},
                {"LBLPROCESSO", q->LBLPROCESSO}, {"LBLCFS", q->LBLCFS}, {"LBLSELECAO", q->LBLSELECAO},
                {"LBLPRC", q->LBLPRC},           {"LBLPSE", q->LBLPSE}};
            for (const auto& [controle, membro] : membros) {
                const auto achados = t->findChildren<QWidget*>(QString::fromLatin1(controle));
                if (achados.isEmpty()) continue;
                EXPECT_TRUE(achados.contains(const_cast<QWidget*>(membro)))
                    << controle << " is on the screen but not in the frame's member";
            }
        }
    }
    Registro::descarregarTudo();
    // the benches, the registers, the receiving, service and external-repair screens, the stock
    // windows and the dialogs with a form identity
    EXPECT_GT(naMoldura, 60);
}

}  // namespace
