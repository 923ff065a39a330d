#pragma once
// Screens by name, for code that must not depend on a screen's class (procedure modules, other
// areas): whether a screen is loaded, its single instance (loaded when it is not, its Form_Load
// running, as reading a control of a screen that is not loaded did), and a control's caption.

#include <QString>

namespace plataforma::ui {

class Form;

// The party side a screen asks a dialog for, where it chooses both customers and suppliers (the
// branch picker's hand-over; abrirDialogo in ui.h).
enum class LadoParte { Cliente, Fornecedor };

// The loaded screen of that name; nullptr when it is not loaded (nothing is loaded).
Form* telaCarregada(const QString& nomeTela);
// The single instance of the screen of that name, loaded when it is not.
Form& telaPorNome(const QString& nomeTela);
// A control's caption or text; an unknown control throws std::logic_error.
QString legendaDe(const Form& tela, const QString& controle);
bool temControle(const Form& tela, const QString& controle);

}  // namespace plataforma::ui
