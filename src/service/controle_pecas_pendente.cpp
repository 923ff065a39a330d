/*
 * Builds a small pending screen with two buttons and registers a factory for it. A click looks its
 * target up by name in Registro at that moment, so the targets may be registered after this screen
 * is built.
 */
#include "controle_pecas_pendente.h"

#include "platform/globais.h"

using namespace plataforma::ui;

namespace service {

namespace {

core::DescricaoTelaPendente descricao(const char* nome, const char* formulario)
{
    core::DescricaoTelaPendente d;
    d.nome = QString::fromLatin1(nome);
    d.formulario = QString::fromUtf8(formulario);
    return d;
}

}  // namespace

KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE::KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE()
    : core::TelaPendente(descricao("KORVANTE_FRMCTRLE_PECA_SUPERVISOR", "CTRL PECA SUPERVISOR"))
{
    BTOUTRASSAIDAS = criar<Botao>("BTOUTRASSAIDAS", 2880, 1560, 2400, 480);
    BTOUTRASSAIDAS->setText(QStringLiteral("Estoque Outra Saida"));
    BTOUTRASSAIDAS->Click = [this] { BTOUTRASSAIDAS_Click(); };
    BTREPAROPEDIDO = criar<Botao>("BTREPAROPEDIDO", 360, 1560, 2400, 480);
    BTREPAROPEDIDO->setText(QStringLiteral("Manutenção Pedido"));
    BTREPAROPEDIDO->Click = [this] { BTREPAROPEDIDO_Click(); };
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE::BTREPAROPEDIDO_Click()
{
    trap("K-0305-00060", "BTREPAROPEDIDO_Click", [] {
        // The context is a global, set before Show so that it is in place while the opened screen
        // loads.
        G_CONTEXTO = QStringLiteral("SUPERVISOR TECNICO");
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO")).Show(true);
    });
}

void KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE::BTOUTRASSAIDAS_Click()
{
    trap("K-0305-00058", "BTOUTRASSAIDAS_Click",
         [] { Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS")).Show(true); });
}

void REGISTRAR_TELAS_PENDENTES_CONTROLE_PECAS()
{
    // A factory already present is kept, so a call made after the real screen was registered
    // changes nothing.
    if (!Registro::temFabrica(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR")))
        Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR"),
                                   [] { return new KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE; });
}

}  // namespace service
