// The fixed texts of the screens as a user reads them: captions of frames, check boxes and
// labels, and the tool tips of buttons, on the screens as the forms registry builds them. Every
// reversal frame carries the same warning, acknowledgement and button hint.

#include "areas.h"
#include "respostas.h"

#include "support/suporte.h"

#include "platform/globais.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

enum class Texto { Legenda, Dica };

struct CasoTexto {
    const char* tela;
    const char* controle;
    Texto qual;
    const char* esperado;
};

const char* const AVISO =
    "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
    ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
    "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR";
const char* const CIENCIA = "LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO";
const char* const DICA = "ESTORNA O DOCUMENTO SELECIONADO";

const CasoTexto CASOS[] = {
    {"DEREC_FRMPSS_RMR_CMER", "FRAESTORNAR", Texto::Legenda, "JUSTIFICATIVA"},
    {"DEREC_FRMPSS_RMR_CMER", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"DEREC_FRMPSS_RMR_CMER", "LBLMSGESTORNO", Texto::Legenda, AVISO},
    {"DEREC_FRMPSS_RMR_CMER", "BTESTORNAR", Texto::Dica, DICA},
    {"KORVANTE_FRMCMER_SERVICO", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"KORVANTE_FRMCMER_SERVICO", "LBLMSGESTORNO", Texto::Legenda, AVISO},
    {"KORVANTE_FRMCMER_SERVICO", "BTESTORNAR", Texto::Dica, DICA},
    {"CTRLEPROD_FRMCTRLEPF", "FRAESTORNAR", Texto::Legenda, "JUSTIFICATIVA"},
    {"CTRLEPROD_FRMCTRLEPF", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"CTRLEPROD_FRMCTRLEPF", "LBLMSGESTORNO", Texto::Legenda, AVISO},
    {"CTRLEPROD_FRMCTRLEPF_CMER", "FRAESTORNAR", Texto::Legenda, "JUSTIFICATIVA"},
    {"CTRLEPROD_FRMCTRLEPF_CMER", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"CTRLEPROD_FRMCTRLEPF_ENVIO", "FRAESTORNAR", Texto::Legenda, "JUSTIFICATIVA"},
    {"CTRLEPROD_FRMCTRLEPF_ENVIO", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"CTRLEPROD_FRMCTRLEPF_ENVIO", "LBLMSGESTORNO", Texto::Legenda, AVISO},
    {"CTRLEPROD_FRMCTRLEPF_ENVIO", "BTESTORNAR", Texto::Dica, DICA},
    {"CTRLEPROD_FRMCTRLEPF_REMESSA", "FRAESTORNAR", Texto::Legenda, "JUSTIFICATIVA"},
    {"CTRLEPROD_FRMCTRLEPF_REMESSA", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"CTRLEPROD_FRMCTRLEPF_REMESSA", "LBLMSGESTORNO", Texto::Legenda, AVISO},
    {"CTRLEPROD_FRMCTRLEPF_REMESSA", "BTESTORNAR", Texto::Dica, DICA},
    {"DEREC_FRMPSS_RME", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"DEREC_FRMPSS_RMR", "CHKESTORNO", Texto::Legenda, CIENCIA},
    {"FATLOG_FRMFATSERV_RMX", "CHKESTORNO", Texto::Legenda, CIENCIA},
};

// What the user reads on a control: a frame's title, a label's or a button's caption, or the hint.
QString texto(const QWidget& w, Texto qual)
{
    if (qual == Texto::Dica) return w.toolTip();
    if (const auto* f = qobject_cast<const QGroupBox*>(&w)) return f->title();
    if (const auto* r = qobject_cast<const QLabel*>(&w)) return r->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    return QStringLiteral("<no text on this kind of control>");
}

// The boxes a screen shows while it loads on the demo rows ("nothing found" and the like) are
// answered with OK, No or Cancel: the texts read here do not depend on them.

class Legendas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        layout::telasDaArea(QStringLiteral("core"));  // registers every area's screens
        ui::definirProvedorMensagens(&respostas_);
    }
    layout::RespostasCautelosas respostas_;
};

TEST_F(Legendas, EveryReversalFrameReadsAsItsScreenDescribesIt)
{
    for (const CasoTexto& c : CASOS) {
        SCOPED_TRACE(std::string(c.tela) + "." + c.controle);
        Registro::descarregarTudo();
        resetarGlobais();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        Form& t = Registro::telaPorNome(QString::fromLatin1(c.tela));
        ui::relancarPendente();
        const auto* w = t.findChild<QWidget*>(QString::fromLatin1(c.controle));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(texto(*w, c.qual), QString::fromUtf8(c.esperado));
    }
    Registro::descarregarTudo();
}

}  // namespace
