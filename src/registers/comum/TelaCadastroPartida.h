#pragma once
// A register whose start is the frame's own three steps, each in the register's trap
// <prefixo>-00000 (Form_Load), -00001 (IDENTIFICAR_FORMULARIO) and -00002 (INICIAR_TELA): it
// loads under its logical name, identifies itself by its form code and is prepared by the frame;
// and whose alter, cancel and exit buttons are the frame's too.

#include "registers/comum/TelaCadastro.h"

namespace registers {

// What sets the start of one such register apart.
struct PartidaCadastro {
    const char* prefixo;     // of the traps, "K-0545"
    long long formulario;    // LBLCFS
    const char* nomeLogico;  // G_FORM_ATUAL
    // The trap of IDENTIFICAR_FORMULARIO where it is not <prefixo>-00001.
    const char* codigoIdentificacao = nullptr;
};

class TelaCadastroPartida : public TelaCadastro {
    Q_OBJECT
public:
    TelaCadastroPartida(const QString& nomeTela, const PartidaCadastro& partida);

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    // The buttons of such a register, each in its trap <prefixo>-00104 "BtAlterar_Click" (the
    // record shown altered), -00101 "BTCancelar_Click" (the screen started again) and -00102
    // "BtSair_Click" (the screen closed).
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    // The save, in the trap <prefixo>-00103 "BtSalvar_Click": the register's checks, its writer,
    // and the screen started again unless one of them refused (G_VER "VER").
    void BtSalvar_Click();

    // Those buttons' clicks wired to them (`alterar` may be null: a register without it).
    void ligarBotoes(Botao* salvar, Botao* alterar, Botao* cancelar, Botao* sair);

    // The register's checks and its writer, which the save runs.
    virtual void CONSISTE() = 0;
    virtual void GRAVAR() = 0;

private:
    // The trap code of a step by its sequence number.
    QByteArray codigo(int numero) const;

    PartidaCadastro partida_;
};

}  // namespace registers
