/*
 * Runs the start, save, alter, cancel and exit steps of a register, each inside a trap whose code
 * joins the register's prefix and a step number. The save calls the derived class's CONSISTE and
 * GRAVAR and then reuses the cancel step; the global G_VER carries a refusal from either of them
 * back to it.
 */
#include "registers/comum/TelaCadastroPartida.h"

#include "platform/globais.h"
#include "processo/ligacoes.h"

namespace registers {

TelaCadastroPartida::TelaCadastroPartida(const QString& nomeTela, const PartidaCadastro& partida)
    : TelaCadastro(nomeTela), partida_(partida)
{
}

QByteArray TelaCadastroPartida::codigo(int numero) const
{
    // With prefixo "K-0545", step 103 gives "K-0545-00103"; a number of more than five digits
    // would not be cut.
    return QByteArray(partida_.prefixo) + '-' + QByteArray::number(numero).rightJustified(5, '0');
}

void TelaCadastroPartida::Form_Load()
{
    trap(codigo(0).constData(), "Form_Load", [this] { carregarComo(QString::fromUtf8(partida_.nomeLogico)); });
}

void TelaCadastroPartida::INICIAR_TELA()
{
    trap(codigo(2).constData(), "INICIAR_TELA", [this] { prepararTela(); });
}

void TelaCadastroPartida::IDENTIFICAR_FORMULARIO()
{
    // Held in a local so that the pointer from constData() stays valid while trap runs.
    const QByteArray c = partida_.codigoIdentificacao ? QByteArray(partida_.codigoIdentificacao) : codigo(1);
    trap(c.constData(), "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(partida_.formulario); });
}

void TelaCadastroPartida::ligarBotoes(Botao* salvar, Botao* alterar, Botao* cancelar, Botao* sair)
{
    using Tela = TelaCadastroPartida;
    processo::ligar(
        this, &plataforma::ui::Eventos::Click,
        {{salvar, &Tela::BtSalvar_Click}, {cancelar, &Tela::BTCANCELAR_Click}, {sair, &Tela::BTSAIR_Click}});
    if (alterar) processo::ligar(this, &plataforma::ui::Eventos::Click, {{alterar, &Tela::BtAlterar_Click}});
}

void TelaCadastroPartida::BtSalvar_Click()
{
    trap(codigo(103).constData(), "BtSalvar_Click", [this] {
        CONSISTE();
        // CONSISTE answers through G_VER, not a return value, so this test has to come before
        // GRAVAR or refused data would be written.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR();
        if (G_VER == QLatin1String("VER")) return;
        BTCANCELAR_Click();
    });
}

void TelaCadastroPartida::BtAlterar_Click()
{
    trap(codigo(104).constData(), "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void TelaCadastroPartida::BTCANCELAR_Click()
{
    trap(codigo(101).constData(), "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void TelaCadastroPartida::BTSAIR_Click()
{
    trap(codigo(102).constData(), "BtSair_Click", [this] { Unload(); });
}

}  // namespace registers
