#pragma once
// What the print buttons of the NF-e detail screens share: the screen's captions by name for the
// sheets, and the printer dialog that prints a sheet once per copy chosen.

#include "fiscal/nfe_proprio_saida.h"

#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/ui.h"

#include <functional>

namespace fiscal_detail {

// Every label's caption of the screen, by its name.
inline fiscal::RotulosNFe rotulosDaTela(const plataforma::ui::Form& tela)
{
    fiscal::RotulosNFe rotulos;
    for (const QString& n : tela.nomesControles())
        if (n.startsWith(QLatin1String("LBL"))) rotulos[n] = tela.legenda(n);
    return rotulos;
}

// The printer dialog; OK prints the sheet once per copy (each copy a print job of its own) and
// then says so once. Cancel prints and says nothing.
inline void imprimirCopias(const std::function<void()>& folha)
{
    const auto escolha = plataforma::impressao::dialogoImpressora();
    if (!escolha) return;
    for (int copia = 1; copia <= escolha->copias; ++copia) folha();
    plataforma::ui::mensagem(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"));
}

// The fiscal-book sheet: once, without a dialog, on the workstation's report printer (the current
// printer when the workstation has none), then its message.
inline void imprimirFicha(const std::function<void()>& folha)
{
    const QString impressora =
        services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), core::SESSAO().ccumrd());
    if (impressora != QLatin1String("INDISPONIVEL")) services::SELECIONAR_IMPRESSORA(impressora);
    folha();
    plataforma::ui::mensagem(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"));
}

}  // namespace fiscal_detail
