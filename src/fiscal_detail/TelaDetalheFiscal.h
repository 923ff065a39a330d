#pragma once
// What the fiscal document detail screens build their pages with: frames kept by name, field
// labels (or display combos) under their captions in rows, hidden code labels, and the labels
// read and written by name.

#include "platform/controles.h"
#include "platform/ui.h"

#include <map>

namespace fiscal_detail {

class TelaDetalheFiscal : public plataforma::ui::Form {
    Q_OBJECT
public:
    // A label of the screen by name.
    plataforma::ui::Rotulo* rotulo(const QString& nome) const;

    std::map<QString, plataforma::ui::Moldura*> molduras;

protected:
    using Form::Form;

    // A frame under its name and caption.
    plataforma::ui::Moldura* moldura(const char* nome, QWidget* pai, int x, int y, int l, int a, const char* legenda);
    // Field labels (or display combos, for a CMB name) under their captions, `colunas` to a row,
    // from `topo` down; a caption label is named LBLM and the field's name after its prefix.
    void campos(QWidget* pai, int topo, std::initializer_list<std::pair<const char*, const char*>> lista,
                int colunas = 3);
    void ocultos(QWidget* pai, std::initializer_list<const char*> nomes);

    QString texto(const char* nome) const;
    void mostrar(const char* moldura);
    void ocultar(std::initializer_list<const char*> nomes);
};

}  // namespace fiscal_detail
