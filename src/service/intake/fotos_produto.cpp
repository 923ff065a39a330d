/*
 * Fills two picture boxes with a product's two photos. One lookup returns both entries, and entry
 * i goes to box i.
 */
#include "fotos_produto.h"

#include "ficha_entrada.h"

#include "platform/mensagem.h"

namespace service {

void MOSTRAR_FOTOS_PRODUTO(const QString& CODPROD, plataforma::ui::Figura& primeira, plataforma::ui::Figura& segunda)
{
    const auto fotos = ficha::BUSCAR_FOTOS_PRODUTO(CODPROD);
    plataforma::ui::Figura* caixas[2] = {&primeira, &segunda};
    for (size_t i = 0; i < 2; ++i) {
        plataforma::ui::Figura* caixa = caixas[i];
        const ficha::FotoProduto& foto = fotos[i];
        // Turns true when carregarImagem succeeds and no other way, so a failed load ends in the
        // same setVisible(false) as a missing photo.
        bool mostrada = false;
        if (foto.caminho && foto.existe) {
            mostrada = caixa->carregarImagem(*foto.caminho);
            if (!mostrada)
                plataforma::ui::mensagem(QStringLiteral("NÃO FOI POSSÍVEL ABRIR A FOTO DO PRODUTO: ") + *foto.caminho);
        } else {
            // no photo, or its file is missing: the box is not shown
            caixa->limparImagem();
        }
        caixa->setVisible(mostrada);
    }
}

}  // namespace service
