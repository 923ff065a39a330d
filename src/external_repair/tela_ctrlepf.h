#pragma once
// What the screens that show an external-repair record share as screens: captions with their
// framed value labels laid on a grid of columns and lines, and the record's remittance tab with
// its four pages (the remittance and its shipment protocol, the remittance invoice, the exit
// control, the exit control's protocol).

#include "service/tela_bancada.h"

#include "platform/controles.h"

#include <QStringList>

namespace external_repair {

class TelaCtrlepf : public service::TelaBancada {
    Q_OBJECT
public:
    using TelaBancada::TelaBancada;

protected:
    static constexpr int LARGURA_COLUNA = 2880;
    static constexpr int ALTURA_LINHA = 600;

    // A caption and its framed value label on a frame, at a column and line of its grid (moved
    // right by `deslocamento` twips); no caption when `legenda` is nullptr.
    plataforma::ui::Rotulo* campo(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha,
                                  int largura = 2760, int deslocamento = 0);

    // The tab control TABREMESSA on `pagina`, `altura` twips high, its pages under `legendas`.
    plataforma::ui::Abas* criarAbasRemessa(QWidget* pagina, const QStringList& legendas, int altura);
};

}  // namespace external_repair
