/*
 * Builds a small launcher panel and registers screens by name, so that callers reach them through
 * Registro without knowing their classes. Each panel button sets G_CONTEXTO and then shows its
 * target screen, which must already be registered under the name asked for. The two registration
 * functions fill one description per screen and hand it to the pending-screen registry; the panel
 * itself gets a factory instead, because it has buttons of its own.
 */
#include "bancada_telas_pendentes.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

// The description is filled by a lambda called in place, because the base class is constructed
// before the body runs and needs it complete. The buttons are created afterwards, on the finished
// base.
KORVANTE_FRMCTRLE_TECNICO_PENDENTE::KORVANTE_FRMCTRLE_TECNICO_PENDENTE()
    : core::TelaPendente([] {
          core::DescricaoTelaPendente d;
          d.nome = QStringLiteral("KORVANTE_FRMCTRLE_TECNICO");
          d.formulario = QStringLiteral("CTRLE DO TECNICO");
          return d;
      }())
{
    BTSTP = criar<Botao>("BTSTP", 1800, 1560, 1560, 480);
    BTSTP->setText(QStringLiteral("STP"));
    BTSTP->Click = [this] { BTSTP_Click(); };
    BtDevolver = criar<Botao>("BtDevolver", 3480, 1560, 1560, 480);
    BtDevolver->setText(QStringLiteral("&Devolver"));
    BtDevolver->Click = [this] { BtDevolver_Click(); };
    BTREPAROPEDIDO = criar<Botao>("BTREPAROPEDIDO", 5160, 1560, 1920, 480);
    BTREPAROPEDIDO->setText(QStringLiteral("Manutenção Pedido"));
    BTREPAROPEDIDO->Click = [this] { BTREPAROPEDIDO_Click(); };
}

void KORVANTE_FRMCTRLE_TECNICO_PENDENTE::BTREPAROPEDIDO_Click()
{
    // The context is written before the screen is looked up and shown, so it is already in place
    // when that screen opens.
    trap("K-0163-00007", "BTREPAROPEDIDO_Click", [] {
        G_CONTEXTO = QStringLiteral("TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_TECNICO")).Show(true);
    });
}

void KORVANTE_FRMCTRLE_TECNICO_PENDENTE::BtDevolver_Click()
{
    trap("", "BtDevolver_Click", [] {
        G_CONTEXTO = QStringLiteral("CTRL TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO")).Show(true);
    });
}

void KORVANTE_FRMCTRLE_TECNICO_PENDENTE::BTSTP_Click()
{
    trap("", "BTSTP_Click", [] {
        G_CONTEXTO = QStringLiteral("TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMSTPECA")).Show(true);
    });
}

void REGISTRAR_TELAS_PENDENTES_BANCADA()
{
    // Both texts are read as UTF-8 since captions carry accents, as in "LAUDO TÉCNICO"; Latin-1
    // would split each accented letter in two.
    auto pendente = [](const char* nome, const char* formulario) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromUtf8(nome);
        d.formulario = QString::fromUtf8(formulario);
        return d;
    };
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMLAUDO_TECNICO", "LAUDO TÉCNICO");
        d.codigoFormulario = QStringLiteral("274");
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    {
        core::DescricaoTelaPendente d = pendente("KORVANTE_FRMFPRODUCAO_TECNICA", "FICHA PRODUCAO TECNICA");
        d.guardaContexto = true;
        d.rotuloContexto = QStringLiteral("LBLOUTROFORM");
        d.identidades = {{QStringLiteral("PRODUCAO TECNICO"), QStringLiteral("17302"),
                          QStringLiteral("CTRLE DO TECNICO-PRODUÇÃO")}};
        // its repair-sheet register is real already
        d.menus = {{QStringLiteral("MNU_CADFICHAREPARO"), QStringLiteral("CADASTRO FICHA DE REPARO"),
                    QStringLiteral("KORVANTE_FRMCADASTRO_FICHADEREPARO"), QStringLiteral("K-0326-00070")}};
        core::REGISTRAR_TELA_PENDENTE(d);
    }
    // A factory already registered under this name is kept, so the panel only fills a gap and this
    // function must run after any registration meant to win.
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                                   [] { return new KORVANTE_FRMCTRLE_TECNICO_PENDENTE; });
}

void REGISTRAR_TELAS_PENDENTES_MESA()
{
    struct Pendente {
        const char* nome;
        const char* formulario;
        const char* rotuloContexto;  // the label that keeps the received context (nullptr: none)
    };
    static const Pendente PENDENTES[] = {
        {"KORVANTE_FRMLAUDOTECNICO", "LAUDO TECNICO OS", "LBLENTRFORN"},
        {"KORVANTE_FRMCTRLE_PECA_SUPERVISOR", "CTRL PECA SUPERVISOR", nullptr},
        {"KORVANTE_FRMCSTA_FICHAENTRADA", "CONSULTA FICHA ENTRADA", nullptr},
        {"CTRLEPROD_FRMCTRLEPF", "CTRLEPF", "LBLOUTROFORM"},
        {"KORVANTE_FRMCMER_SERVICO", "CMER SERVIÇO", "LBLCMER"},
    };
    // Every entry keeps its received context; the label is named only where the table has one.
    // "CTRLEPF" gets LBLOUTROFORM, while "CTRL PECA SUPERVISOR" leaves rotuloContexto at its
    // default.
    for (const Pendente& p : PENDENTES) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromLatin1(p.nome);
        d.formulario = QString::fromUtf8(p.formulario);
        d.guardaContexto = true;
        if (p.rotuloContexto) d.rotuloContexto = QString::fromLatin1(p.rotuloContexto);
        core::REGISTRAR_TELA_PENDENTE(d);
    }
}

}  // namespace service
