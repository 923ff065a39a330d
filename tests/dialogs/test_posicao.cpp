// Where the shared dialogs stand when they open: centred over the screen that opens them, wherever
// that screen stands.

#include "comum.h"

#include "platform/globais.h"

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace testes;

namespace {

class PosicaoDialogos : public Dialogos {};

TEST_F(PosicaoDialogos, EachOpensCentredOverItsOpener)
{
    struct Caso {
        const char* dialogo;
        const char* abridora;
        std::function<void(TelaAbridora&)> abrir;
    };
    const Caso casos[] = {
        // the branch picker, from a party combo landed on a headquarters
        {"SIS_SUBFRMFILIAL", "DEREC_FRMPSS_RMR",
         [](TelaAbridora& a) { a.escolherMatriz("GRUPO QUINHENTOS SA", "500", "1", "500"); }},
        // the NCM picker, from the product register
        {"FISCAL_SUBFRMCLASSEFISCAL", "DEREC_FRMPSS_RMR",
         [](TelaAbridora&) {
             G_CONTEXTO = QStringLiteral("CADASTRO EQUIPAMENTO");
             Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMCLASSEFISCAL")).Show(true);
         }},
        // the party detail, from the fiscal document screen
        {"FISCAL_SUBFRMDETALHE_RAZAO", "FISCAL_FRMDETALHE_DOCFISCAL",
         [](TelaAbridora&) { Registro::telaPorNome(QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO")).Show(true); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dialogo);
        TelaAbridora& a = abridora(QString::fromLatin1(c.abridora));
        a.resize(700, 500);
        a.show();
        a.move(40, 30);
        c.abrir(a);
        const Form* d = Registro::porNome(QString::fromLatin1(c.dialogo));
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->frameGeometry().center().x(), a.frameGeometry().center().x(), 3);
        EXPECT_NEAR(d->frameGeometry().center().y(), a.frameGeometry().center().y(), 3);
        Registro::descarregarTudo();
    }
}

}  // namespace
